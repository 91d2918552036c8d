// The legend and column-method pictures, drawn as schematic figures.
#include "dialogs/LegendDlgs.h"

#include <algorithm>

#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

// The outline of the type's default wall with the names of its main dimensions.
template <class T>
int DrawOutline(CBase_SGT& c, const char* const* labels, int count) {
  T w;
  float x[CDTQ_Base::kMaxPoXian + 8], y[CDTQ_Base::kMaxPoXian + 8];
  const int n = std::clamp(w.GetQiangJiaoDian(x, y), 0, 100);
  if (n < 3) return 0;
  float lo = 0;
  for (int i = 0; i < n; ++i) x[i] *= 1000, y[i] *= 1000, lo = std::min(lo, y[i]);
  c.Draw_Pline(n, x, y, 0, 1);
  for (int i = 0; i < count; ++i) c.Draw_Text(x[1] + 1500, -400.0f - 700.0f * i, 350, 0, labels[i]);
  c.Draw_Text(x[0], lo - 900, 400, 0, "墙趾");
  return 1;
}

// One column of a model figure: the column, its supports and the pressure triangle.
void DrawColumn(CBase_SGT& c, float x0, const char* title, int anchors, bool springs) {
  const float h = 8000;
  c.Draw_Line(x0, 0, x0, -h);
  c.Draw_Line(x0, 0, x0 + 1500, -h * 0.6f);
  c.Draw_Line(x0 + 1500, -h * 0.6f, x0, -h * 0.6f);
  for (int i = 1; i <= anchors; ++i) {
    const float y = -h * 0.6f * i / (anchors + 1);
    c.Draw_Line(x0, y, x0 - 1200, y);
    if (springs) c.Draw_Circle(x0 - 1200, y, 150);
  }
  for (int i = 0; i < 5; ++i) c.Draw_Line(x0, -h * (0.65f + 0.07f * i), x0 - 500, -h * (0.65f + 0.07f * i) - 200);
  c.Draw_Text(x0 - 1500, -h - 900, 350, 0, title);
}

}  // namespace

void CPictureDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_strCaption;
  l.absolute = true;
  l.size = CSize(480, 420);
  l.Place(CtlKind::Frame, m_nFrame, "", CRect(0, 0, 480, 420));
}

BOOL CPictureDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_wndPicture, m_nFrame, 5);
  auto canvas = std::make_unique<CBase_SGT>();
  canvas->New_MemDxf();
  canvas->Write_Tables();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->SetCurStyle("HZ");
  canvas->SetCurColor(7);
  const int ok = Draw(*canvas);
  m_wndPicture.SetDxf(canvas.get());
  m_pPicture = std::move(canvas);
  if (m_wndPicture.m_hWnd) m_wndPicture.All();
  m_nDrawn += ok;
  return ok ? TRUE : FALSE;
}

int CLegendDlg::Draw(CBase_SGT& c) {
  static const char* const kGravity[] = {"H  墙身高", "B  墙顶宽", "1:m 面坡、背坡", "m:1 墙底坡度", "b1,h1,b2,h2 墙趾台阶"};
  static const char* const kBalance[] = {"H  墙身高", "H1 上墙高", "B1 衡重台宽", "1:m 上、下墙背坡"};
  static const char* const kCantilever[] = {"H  墙身高", "B  墙顶宽", "DL,DH,DH0 墙趾", "DL1,DH1,DH2 墙踵"};
  static const char* const kCounterfort[] = {"H  墙身高", "B  面板厚", "DL,DH0 墙趾", "DL1 墙踵", "扶壁间距、厚度"};
  static const char* const kColumns[] = {"H  嵌固点以上立柱高", "Hd 立柱嵌入深度", "锚杆(索)竖向间距", "立柱截面、中心距"};
  static const char* const kLattice[] = {"H  墙高", "1:m 坡度", "竖梁、平梁道数及间距", "锚杆(索)道数等于平梁道数"};
  switch (m_nTypeIndex) {
    case 0: return DrawOutline<CJPDTQ_ZhongLi>(c, kGravity, 5);
    case 1: return DrawOutline<CJPDTQ_HengZhong>(c, kBalance, 4);
    case 2: return DrawOutline<CJPDTQ_XuanBi>(c, kCantilever, 4);
    case 3: return DrawOutline<CJPDTQ_FuBi>(c, kCounterfort, 5);
    case 4: return DrawOutline<CJPDTQ_PaiZhuang>(c, kColumns, 4);
    case 5: return DrawOutline<CJPDTQ_BanLei>(c, kColumns, 4);
    case 6: return DrawOutline<CJPDTQ_GeGou>(c, kLattice, 4);
    default: return 0;
  }
}

int CColumnMethodDlg::Draw(CBase_SGT& c) {
  if (m_nTypeIndex != 4 && m_nTypeIndex != 5) return 0;
  DrawColumn(c, 0, "静力平衡法", 1, false);
  DrawColumn(c, 5000, "等值梁法", 2, false);
  DrawColumn(c, 10000, "连续梁法(刚性支座)", 2, false);
  DrawColumn(c, 15000, "连续梁法(弹性支座)", 2, true);
  DrawColumn(c, 20000, "弹性支点法", 2, true);
  return 1;
}
