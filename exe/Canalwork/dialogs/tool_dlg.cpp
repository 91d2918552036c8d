// The small dialogs the windows' buttons open: settings of one grid each, which
// edits the item directly, so "取消" keeps what was typed as the pages' grids
// do; and reference tables to read a value from.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/CanalCalcDlg.h"
#include "canalaides/coefficientdialogs.h"
#include "canalworkengine/siphon.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "tunnel/HydroTunnel.h"

namespace {

// One grid, "确定" and "取消"; the grid's rows come and go with the values that
// decide them. A picture above the grid, when the dialog has one, is drawn
// again with every rebuild, after the dialog's own update.
class CGridDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_GRID = 2036, IDC_PICTURE = 2037 };
  CGridDlg(UINT id, const char* caption, CCanalTable& table, int width, int height)
      : CDialog(id, nullptr), m_caption(caption), m_table(table), m_w(width), m_h(height) {}
  ~CGridDlg() override { m_view.SetDxf(nullptr); }

  void BuildLayout(CDialogLayout& l) override {
    l.caption = m_caption;
    l.absolute = true;
    l.size = CSize(m_w, m_h + m_nPictureHeight);
    if (m_nPictureHeight > 0) l.Place(CtlKind::Frame, IDC_PICTURE, "", CRect(10, 10, m_w - 10, m_nPictureHeight));
    l.Place(CtlKind::Frame, IDC_GRID, "", CRect(10, 10 + m_nPictureHeight, m_w - 10, m_h + m_nPictureHeight - 46));
    const int y = m_h + m_nPictureHeight;
    l.Place(CtlKind::Button, IDOK, "确定", CRect(m_w / 2 - 100, y - 38, m_w / 2 - 10, y - 12));
    l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(m_w / 2 + 10, y - 38, m_w / 2 + 100, y - 12));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (m_nPictureHeight > 0) {
      CreateDxfWnd(this, &m_view, IDC_PICTURE, SW_SHOW);
      DrawPicture();
    }
    CreateEasyTable(this, &m_table, IDC_GRID, 5);
    return TRUE;
  }
  LRESULT OnRebuild(WPARAM, LPARAM) {
    if (m_onRebuild) m_onRebuild();
    DrawPicture();
    m_table.UpdateTable();
    return 0;
  }
  void DrawPicture() {
    if (!m_drawPicture) return;
    std::unique_ptr<DXF> next = m_drawPicture();
    m_view.SetDxf(next.get());
    m_picture = std::move(next);
    if (m_view.m_hWnd) m_view.All();
  }
  const char* m_caption;
  CCanalTable& m_table;
  int m_w, m_h;
  int m_nPictureHeight = 0;
  std::function<std::unique_ptr<DXF>()> m_drawPicture;
  std::function<void()> m_onRebuild;
  std::unique_ptr<DXF> m_picture;
  CDxfWnd m_view;
};

BEGIN_MESSAGE_MAP(CGridDlg, CDialog)
ON_MESSAGE(canal_tables::kRebuild, OnRebuild)
END_MESSAGE_MAP()

}  // namespace

int RunTunnelToolDialog(CHydroTunnelData& data, int code) {
  if (!*CTunnelToolTable::Caption(code)) return IDCANCEL;
  CTunnelToolTable table(code);
  table.m_pData = &data;
  const bool wide = code == 600 || code == 100;
  CGridDlg dlg(3026, CTunnelToolTable::Caption(code), table, wide ? 400 : 260, code == 40 ? 300 : 190);
  return static_cast<int>(dlg.DoModal());
}

namespace {

// A reference picture to read a value from and type it into the grid;
// nothing is read back. The picture is drawn here, so it scales with the
// dialog like every sketch of the program.
class CPictureDlg : public CDialog {
 public:
  enum { IDC_PICTURE = 2051 };
  CPictureDlg(UINT id, const char* caption, std::unique_ptr<CBase_SGT> picture, bool withOk, int width, int height)
      : CDialog(id, nullptr), m_caption(caption), m_picture(std::move(picture)), m_bOk(withOk), m_w(width), m_h(height) {}
  ~CPictureDlg() override { m_view.SetDxf(nullptr); }
  void BuildLayout(CDialogLayout& l) override {
    l.caption = m_caption;
    l.absolute = true;
    l.size = CSize(m_w, m_h);
    l.Place(CtlKind::Frame, IDC_PICTURE, "", CRect(8, 8, m_w - 8, m_h - (m_bOk ? 46 : 8)));
    if (m_bOk) l.Place(CtlKind::Button, IDOK, "确定", CRect(m_w / 2 - 45, m_h - 38, m_w / 2 + 45, m_h - 12));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CreateDxfWnd(this, &m_view, IDC_PICTURE, SW_SHOW);
    m_view.SetDxf(m_picture.get());
    m_view.All();
    return TRUE;
  }
  const DXF* Picture() const { return m_picture.get(); }

 private:
  const char* m_caption;
  std::unique_ptr<CBase_SGT> m_picture;
  bool m_bOk;
  int m_w, m_h;
  CDxfWnd m_view;
};

std::unique_ptr<CBase_SGT> NewPicture() {
  auto c = std::make_unique<CBase_SGT>();
  c->New_MemDxf();
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->Add_Default_LineType();
  c->Write_Tables();
  c->SetCurStyle("HZ");
  // Arrow heads as large as the pictures' texts.
  c->m_fArrowLen = 1.5f;
  c->m_fArrowWidth = 0.6f;
  return c;
}

int ShowPicture(UINT id, const char* caption, std::unique_ptr<CBase_SGT> picture, bool withOk = true, int width = 620,
                int height = 420) {
  picture->Close();
  CPictureDlg dlg(id, caption, std::move(picture), withOk, width, height);
  return static_cast<int>(dlg.DoModal());
}

constexpr float kRow = 10, kText = 4;

// A ruled table from its top-left corner downwards, the first row its head;
// the bottom's y.
float DrawTable(CBase_SGT& c, float x, float y, const std::vector<float>& widths,
                const std::vector<std::vector<const char*>>& rows, float rowHeight = kRow) {
  float width = 0;
  for (float w : widths) width += w;
  const float bottom = y - rowHeight * static_cast<float>(rows.size());
  for (size_t r = 0; r <= rows.size(); ++r) c.Draw_Line(x, y - rowHeight * static_cast<float>(r), x + width, y - rowHeight * static_cast<float>(r));
  float cx = x;
  for (size_t k = 0; k <= widths.size(); ++k) {
    c.Draw_Line(cx, y, cx, bottom);
    if (k < widths.size()) cx += widths[k];
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    cx = x;
    for (size_t k = 0; k < widths.size() && k < rows[r].size(); ++k) {
      if (rows[r][k] && *rows[r][k])
        c.Draw_Text(cx + 2, y - rowHeight * static_cast<float>(r + 1) + (rowHeight - kText) / 2, kText, 0, rows[r][k]);
      cx += widths[k];
    }
  }
  return bottom;
}

// A pipe of diameter d from the wall at x to the right, centred at y: the
// entry's edge as the inlet form shapes it.
void InletSketch(CBase_SGT& c, int form, float x, float y) {
  const float r = 1.6f, len = 18, d = 2.2f;
  c.Push_ENV();
  c.SetCurColor("4");
  switch (form) {
    case 0:  // rounded, slightly or fully
    case 1: {
      const float a = form == 0 ? 0.8f : r;
      c.Draw_Line(x, y + d + a, x, y + 4.5f), c.Draw_Line(x, y - d - a, x, y - 4.5f);
      c.Draw_Arc(x + a, y + d + a, a, 180, 270), c.Draw_Arc(x + a, y - d - a, a, 90, 180);
      c.Draw_Line(x + a, y + d, x + len, y + d), c.Draw_Line(x + a, y - d, x + len, y - d);
      break;
    }
    case 3:  // chamfered
      c.Draw_Line(x, y + d + 1.2f, x, y + 4.5f), c.Draw_Line(x, y - d - 1.2f, x, y - 4.5f);
      c.Draw_Line(x, y + d + 1.2f, x + 1.2f, y + d), c.Draw_Line(x, y - d - 1.2f, x + 1.2f, y - d);
      c.Draw_Line(x + 1.2f, y + d, x + len, y + d), c.Draw_Line(x + 1.2f, y - d, x + len, y - d);
      break;
    case 4: {  // through the headwall at an angle beta to its normal
      const float t = std::tan(20.0f * 3.1415927f / 180.0f), l = 10, h = 1.6f;
      c.Draw_Line(x, y - 4.5f, x, y + 4.5f);
      c.Draw_Line(x, y + h, x + l, y + h - l * t), c.Draw_Line(x, y - h, x + l, y - h - l * t);
      c.SetCurLType("DASHED");
      c.Draw_Line(x, y, x + len, y);
      c.SetCurLType("CONTINUOUS");
      c.Draw_Text(x + l + 1, y - 3.2f, 3, 0, "β");
      break;
    }
    case 5:  // projecting into the pool
      c.Draw_Line(x, y + d + 0.5f, x, y + 4.5f), c.Draw_Line(x, y - d - 0.5f, x, y - 4.5f);
      c.Draw_Line(x - 6, y + d, x + len, y + d), c.Draw_Line(x - 6, y - d, x + len, y - d);
      c.Draw_Line(x - 6, y + d + 0.5f, x, y + d + 0.5f), c.Draw_Line(x - 6, y - d - 0.5f, x, y - d - 0.5f);
      break;
    default:  // square-edged
      c.Draw_Line(x, y + d, x, y + 4.5f), c.Draw_Line(x, y - d, x, y - 4.5f);
      c.Draw_Line(x, y + d, x + len, y + d), c.Draw_Line(x, y - d, x + len, y - d);
      break;
  }
  c.SetCurColor("3");
  c.DrawLineArrow(x - 8, y, x - 2, y);
  c.Pop_ENV();
}

}  // namespace

int RunRockScourDialog() {
  auto c = NewPicture();
  const float bottom = DrawTable(*c, 0, 0, {30, 28, 40, 24, 30, 24, 22},
                                 {{"岩基冲刷类型", "节理间距(cm)", "节理发育程度", "完整程度", "结构类型", "k范围", "k平均值"},
                                  {"难冲", ">150", "不发育，1~2组", "巨块状", "整体结构", "0.6~0.9", "0.8"},
                                  {"可冲", "50~150", "较发育，2~3组", "大块状", "块状结构", "0.9~1.2", "1.1"},
                                  {"较易冲", "20~50", "发育，3组以上", "块石碎石状", "层状或块状结构", "1.2~1.6", "1.4"},
                                  {"易冲", "<20", "很发育，杂乱", "碎石状", "碎裂结构", "1.6~2.0", "1.8"}});
  c->Draw_Text(0, bottom - 8, kText, 0, "适用于水舌入水角在30°~70°之间。");
  return ShowPicture(3039, "基岩冲刷系数k值", std::move(c), false, 700, 300);
}

int RunRoughnessHeightDialog() {
  auto c = NewPicture();
  const float bottom = DrawTable(*c, 0, 0, {80, 36},
                                 {{"材料及表面状况", "K(mm)"},
                                  {"玻璃、拉制的铜管、塑料管", "0.0015~0.01"},
                                  {"新的无缝钢管", "0.04~0.17"},
                                  {"镀锌钢管", "0.15"},
                                  {"铸铁管", "0.25~1.0"},
                                  {"旧的生锈钢管", "0.5~3.0"},
                                  {"木板", "0.2~1.0"},
                                  {"混凝土管、水泥砂浆抹面", "0.3~3.0"},
                                  {"混凝土衬砌渠道", "0.8~9.0"},
                                  {"浆砌块石", "6.0~17.0"},
                                  {"干砌块石", "25.0~45.0"},
                                  {"土渠", "5.0~50.0"}});
  c->Draw_Text(0, bottom - 8, kText, 0, "《水工设计手册》第一卷“基础理论”");
  return ShowPicture(3040, "各种材料的等值粗糙高度K", std::move(c), true, 480, 520);
}

int RunWaterViscosityDialog() {
  auto c = NewPicture();
  DrawTable(*c, 0, 0, {24, 56, 56},
            {{"温度(℃)", "动力粘滞系数μ(10^-3Pa·s)", "运动粘滞系数ν(10^-6m2/s)"},
             {"0", "1.787", "1.787"}, {"5", "1.519", "1.519"}, {"10", "1.307", "1.307"}, {"15", "1.139", "1.139"},
             {"20", "1.002", "1.004"}, {"25", "0.890", "0.893"}, {"30", "0.798", "0.801"}, {"40", "0.653", "0.658"},
             {"50", "0.547", "0.553"}, {"60", "0.466", "0.474"}, {"70", "0.404", "0.413"}, {"80", "0.354", "0.364"},
             {"90", "0.315", "0.326"}, {"100", "0.282", "0.294"}});
  return ShowPicture(3041, "水的动力粘滞系数和运动粘滞系数", std::move(c), true, 520, 560);
}

int RunPipeRoughnessDialog() {
  auto c = NewPicture();
  DrawTable(*c, 0, 0, {80, 36},
            {{"管道材料及状况", "n"},
             {"有机玻璃管、塑料管", "0.008~0.010"},
             {"新焊接钢管", "0.011~0.012"},
             {"旧钢管", "0.012~0.014"},
             {"新铸铁管", "0.012~0.013"},
             {"旧铸铁管", "0.014~0.015"},
             {"预应力钢筋混凝土管", "0.012~0.013"},
             {"混凝土管、钢筋混凝土管", "0.013~0.014"},
             {"水泥砂浆抹面", "0.012~0.013"},
             {"浆砌块石", "0.020~0.025"}});
  return ShowPicture(232, "粗糙系数n值", std::move(c), true, 480, 420);
}

namespace {

// The formulas the control velocity comes from: the sediment-carrying
// velocity and the fall velocity of the grains' class.
std::unique_ptr<DXF> SedimentFormulas(CDaoHongXiHydroData& data) {
  auto c = NewPicture();
  static const char* const kFall[3] = {"d≤0.1mm：ω0 = (γs - γw) / (1800μ) · d²",
                                       "0.1mm<d≤1.5mm：ω0 = 6.77 (γs - γw)/γw · d + (γs - γw)/(1.92γw) · (t/26 - 1)",
                                       "d>1.5mm：ω0 = 33.1 · sqrt((γs - γw)/(10γw) · d)"};
  const int grain = std::clamp(data.Get_W0id(), 1, 3);
  c->Draw_Text(0, 30, 4, 0, "有压管流挟沙流速计算公式:");
  c->Draw_Text(6, 22, 4, 0, "vnp = (ω0 · ρ^(1/6) · (4Q / (π d75²))^(1/4))^(1/1.25)");
  c->Draw_Text(0, 12, 4, 0, "泥沙沉速：");
  c->Draw_Text(6, 4, 4, 0, kFall[grain - 1]);
  c->Draw_Text(0, -6, 3.5f, 0, "    此为满足设计流量的不淤流速，若通过小流量时，仍产生淤积，则采用多管布置。");
  c->Close();
  return c;
}

}  // namespace

int RunSiphonSedimentDialog(CDaoHongXiHydroData& data) {
  // The non-silting velocity to compare the trial velocity with, from the grains carried.
  data.JiSuanVk();
  CSiphonSedimentTable table;
  table.m_pData = &data;
  CGridDlg dlg(3042, "控制流速计算", table, 420, 280);
  dlg.m_nPictureHeight = 130;
  dlg.m_drawPicture = [&data] { return SedimentFormulas(data); };
  dlg.m_onRebuild = [&data] { data.JiSuanVk(); };
  return static_cast<int>(dlg.DoModal());
}

int RunInletLossDialog() {
  const CoefficientDialog& d = kCoefficientDialogs[0];
  auto c = NewPicture();
  // The headwall stands in the second column; each row sketches its entry.
  const std::vector<std::vector<const char*>> rows{
      {"进口型式", "示意", "ξ"},
      {"进口修圆(稍加修圆)", "", "0.20~0.25"},
      {"进口修圆(完全修圆)", "", "0.05~0.10"},
      {"进口直角(锐缘)", "", "0.50"},
      {"进口切角", "", "0.25"},
      {"管身直接插入挡土墙", "", "0.5+0.3sinβ+0.2sin²β"},
      {"管身伸入水池", "", "0.80~1.00"}};
  const float rowHeight = 12;
  const float bottom = DrawTable(*c, 0, 0, {52, 40, 56}, rows, rowHeight);
  const int forms[] = {0, 1, 2, 3, 4, 5};
  for (int k = 0; k < 6; ++k) InletSketch(*c, forms[k], 52 + 14, -rowHeight * static_cast<float>(k + 1) - rowHeight / 2);
  c->Draw_Text(0, bottom - 8, kText, 0, "β为管轴与挡土墙法线的夹角；ξ对应管内流速水头，查得后填入表格。");
  return ShowPicture(static_cast<UINT>(d.templateId), d.caption, std::move(c));
}

int RunOutletLossDialog() {
  const CoefficientDialog& d = kCoefficientDialogs[1];
  auto c = NewPicture();
  const float rowHeight = 16;
  const float bottom =
      DrawTable(*c, 0, 0, {56, 52, 40}, {{"出口型式", "示意", "ξ"}, {"流入水池或水库(淹没出流)", "", "1.00"}, {"流入明渠", "", "(1-A/A2)²"}},
                rowHeight);
  c->SetCurColor("4");
  for (int k = 0; k < 2; ++k) {
    const float y = -rowHeight * static_cast<float>(k + 1) - rowHeight / 2, x = 60;
    c->Draw_Line(x, y + 2, x + 22, y + 2), c->Draw_Line(x, y - 2, x + 22, y - 2);
    // A pool takes the jet in wholly; a channel's section A2 receives it.
    const float h = k == 0 ? 6.5f : 4.0f;
    c->Draw_Line(x + 22, y + 2, x + 22, y + h), c->Draw_Line(x + 22, y - 2, x + 22, y - h);
    c->Draw_Line(x + 22, y + h, x + 44, y + h), c->Draw_Line(x + 22, y - h, x + 44, y - h);
    c->Draw_Text(x + 8, y - 1.2f, 3, 0, "A");
    if (k == 1) c->Draw_Text(x + 32, y - 1.2f, 3, 0, "A2");
  }
  c->SetCurColor("7");
  c->Draw_Text(0, bottom - 8, kText, 0, "A为管道出口断面面积，A2为下游渠道过水断面面积。");
  return ShowPicture(static_cast<UINT>(d.templateId), d.caption, std::move(c));
}

int RunMitreBendLossDialog() {
  auto c = NewPicture();
  // The legs meet at alpha; the flow turns through theta = 180 - alpha.
  const float pi = 3.1415927f, alpha = 120, theta = 180 - alpha, L = 40;
  const float ex = L * std::cos(-theta * pi / 180), ey = L * std::sin(-theta * pi / 180);
  // The pipe walls of both legs meet on the mitre joint.
  const float t = -theta * pi / 180, u2x = std::cos(t), u2y = std::sin(t), n2x = -u2y, n2y = u2x;
  for (float w : {-3.0f, 3.0f}) {
    // w (0, 1) + a (1, 0) = w n2 + b u2
    const float b = -w * (n2y - 1) / u2y;
    const float a = w * n2x + b * u2x;
    c->Draw_Line(-L, w, a, w);
    c->Draw_Line(a, w, w * n2x + L * u2x, w * n2y + L * u2y);
  }
  c->Push_ENV();
  c->SetCurLType("CENTER");
  c->Draw_Line(-L, 0, 0, 0);
  c->Draw_Line(0, 0, ex, ey);
  c->SetCurLType("DASHED");
  c->Draw_Line(0, 0, L * 0.6f, 0);
  c->Pop_ENV();
  c->Draw_Arc(0, 0, 12, 360 - theta, 360);
  c->Draw_Text(13, -6, 4, 0, "θ");
  c->Draw_Arc(0, 0, 8, 180, 180 + alpha);
  c->Draw_Text(-6, -12, 4, 0, "α");
  c->Draw_Text(-L, -30, 5, 0, "θ = 180° - α");
  c->Draw_Text(-L, -40, 5, 0, "ζ = 0.946 sin²(θ/2) + 2.05 sin⁴(θ/2)");
  return ShowPicture(2111, "折管局部阻力系数计算", std::move(c));
}

int RunCurvedBendLossDialog() {
  auto c = NewPicture();
  const float R = 20, D = 5, a = 60;
  for (int k = 0; k < 2; ++k) {
    // Counter-clockwise on the left (centre above), clockwise on the right (centre below).
    const float cx = k == 0 ? 0.0f : 70.0f, cy = k == 0 ? R : -R;
    const float a1 = k == 0 ? 270.0f : 90.0f - a, a2 = k == 0 ? 270.0f + a : 90.0f;
    for (float r : {R - D / 2, R + D / 2}) c->Draw_Arc(cx, cy, r, a1, a2);
    c->Push_ENV();
    c->SetCurLType("CENTER");
    c->Draw_Arc(cx, cy, R, a1, a2);
    c->Pop_ENV();
    const float mid = (k == 0 ? a2 : a1) * 3.1415927f / 180;
    c->DrawLineArrow(cx, cy, cx + R * std::cos(mid), cy + R * std::sin(mid));
    c->Draw_Text(cx + R * std::cos(mid) / 2 + 1, cy + R * std::sin(mid) / 2, 4, 0, "R");
    c->Draw_Line(cx, cy, cx, cy + (k == 0 ? -R : R));
    c->Draw_Text(cx + 1, cy + (k == 0 ? -6.0f : 3.0f), 4, 0, "α");
    c->Draw_Text(cx - 2, cy + (k == 0 ? -R - 5 : R + 4), 3.5f, 0, "D");
    c->Draw_Text(cx - 10, k == 0 ? -12.0f : -30.0f, 4, 0, k == 0 ? "逆时针方向" : "顺时针方向");
  }
  c->Draw_Text(-10, -42, 5, 0, "ζ = [0.131 + 0.1632 (D/R)^(7/2)] (α/90)^(1/2)");
  c->Draw_Text(-10, -52, 4, 0, "参考《水力计算手册》");
  return ShowPicture(3043, "折管局部阻力系数计算", std::move(c));
}

namespace {

// The trash-rack grid: its cells hold the entries, and each accepted one goes
// into the edit, which keeps the rows' limits and the part's copy.
class CTrashRackTable : public CCanalTable {
 public:
  explicit CTrashRackTable(CTrashRackEdit& edit) : m_edit(edit) {
    m_nShape = static_cast<int>(edit.Value(0));
    for (int i = 1; i < kTrashRackRows; ++i) m_fValues[i] = edit.Value(i);
  }
  int ReSetCellData() override {
    ClearEasyTable();
    static const int columns[] = {0, 180, 272, -1};
    IniEasyTable(1, 0, columns, nullptr);
    AddReact(5, canal_tables::kSketch);
    AddReact(5, canal_tables::kRebuild);
    static const char* const kShapes[] = {"形状1", "形状2", "形状3", "形状4", "形状5", "形状6", "形状7"};
    int row = 0;
    Choice(row, kTrashRackRowList[0].label, &m_nShape, 7, kShapes);
    for (int i = 1; i < kTrashRackRows; ++i) {
      const TrashRackRow& r = kTrashRackRowList[i];
      Limited(row, r.label, &m_fValues[i], r.low, r.high, r.format);
    }
    SetHangNum(row);
    return 1;
  }
  void AfterDataChange(int hang, int) override {
    const int i = hang - 1;
    if (i < 0 || i >= kTrashRackRows) return;
    unsigned notices[2] = {};
    m_edit.Enter(i, i == 0 ? static_cast<float>(m_nShape) : m_fValues[i], notices);
  }

 private:
  CTrashRackEdit& m_edit;
  int m_nShape = 0;
  float m_fValues[kTrashRackRows] = {};
};

}  // namespace

namespace {

// The seven bar shapes across the flow (from the left) with their shape
// factors, and the loss formula they enter.
std::unique_ptr<DXF> TrashRackShapes() {
  auto c = NewPicture();
  static const char* const kBeta[7] = {"β=2.42", "β=1.83", "β=1.67", "β=1.035", "β=0.92", "β=0.76", "β=1.79"};
  const float w = 2.0f, l = 10.0f, step = 14.0f;
  for (int k = 0; k < 7; ++k) {
    const float x = step * static_cast<float>(k), y = 0;  // the bar's upstream end at (x, y), running right
    const float r = w / 2;
    switch (k) {
      case 0:
        c->Draw_Rect_LB(l, w, x, y - r);
        break;
      case 1:  // rounded upstream face
        c->Draw_Arc(x + r, y, r, 90, 270);
        c->Draw_Line(x + r, y + r, x + l, y + r), c->Draw_Line(x + r, y - r, x + l, y - r), c->Draw_Line(x + l, y - r, x + l, y + r);
        break;
      case 2:  // rounded at both ends
        c->Draw_Arc(x + r, y, r, 90, 270), c->Draw_Arc(x + l - r, y, r, 270, 90);
        c->Draw_Line(x + r, y + r, x + l - r, y + r), c->Draw_Line(x + r, y - r, x + l - r, y - r);
        break;
      case 3:  // rounded front, tapering tail
        c->Draw_Arc(x + r, y, r, 90, 270);
        c->Draw_Line(x + r, y + r, x + l, y), c->Draw_Line(x + r, y - r, x + l, y);
        break;
      case 4:  // rounded front, straight then tapering tail
        c->Draw_Arc(x + r, y, r, 90, 270);
        c->Draw_Line(x + r, y + r, x + l / 2, y + r), c->Draw_Line(x + r, y - r, x + l / 2, y - r);
        c->Draw_Line(x + l / 2, y + r, x + l, y), c->Draw_Line(x + l / 2, y - r, x + l, y);
        break;
      case 5:  // streamlined both ends
        c->Draw_Line(x, y, x + l / 3, y + r), c->Draw_Line(x, y, x + l / 3, y - r);
        c->Draw_Line(x + l / 3, y + r, x + l, y), c->Draw_Line(x + l / 3, y - r, x + l, y);
        break;
      default:  // round bar
        c->Draw_Circle(x + r + 2, y, r + 1);
        break;
    }
    char n[8];
    std::snprintf(n, sizeof n, "%d", k + 1);
    c->Draw_Text(x + 3, y + 4, 3, 0, n);
    c->Draw_Text(x, y - 6, 2.6f, 0, kBeta[k]);
  }
  c->Push_ENV();
  c->SetCurColor("3");
  c->DrawLineArrow(-12, 0, -3, 0);
  c->Pop_ENV();
  c->Draw_Text(0, -16, 4, 0, "ξ = β (s/b)^(4/3) sin α");
  c->Draw_Text(0, -24, 3, 0, "s 栅条宽度，b 栅条间距，α 栅面与水平面的夹角");
  c->Close();
  return c;
}

}  // namespace

int RunTrashRackDialog(CLanWuShan& part) {
  CTrashRackEdit edit(part);
  CTrashRackTable table(edit);
  CGridDlg dlg(2114, "拦污栅", table, 420, 190);
  dlg.m_nPictureHeight = 170;
  dlg.m_drawPicture = [] { return TrashRackShapes(); };
  const int r = static_cast<int>(dlg.DoModal());
  // Only OK recomputes the coefficient and gives the part the edits; Cancel keeps it as it was.
  if (r == IDOK) edit.Ok();
  else edit.Cancel();
  return r;
}
