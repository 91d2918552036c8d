// The small dialogs the windows' buttons open: reference tables to read a
// value from, the siphon's control velocity and its trash rack's settings.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/CanalCalcDlg.h"
#include "canalaides/coefficientdialogs.h"
#include "canalaides/coefficientpictures.h"
#include "canalaides/gui/coefficientdlgs.h"
#include "canalworkengine/siphon.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"

namespace {

// A reference picture to read a value from and type it into the grid;
// nothing is read back. The picture is drawn here, so it scales with the
// dialog like every sketch of the program.
class CPictureDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_PICTURE = 2051, IDC_OK = 241 };
  CPictureDlg(UINT id, const char* caption, std::unique_ptr<CBase_SGT> picture, bool withOk, int width, int height)
      : CDialog(id, nullptr), m_caption(caption), m_picture(std::move(picture)), m_bOk(withOk), m_w(width), m_h(height) {}
  // A dialog whose resource gives its size and its picture's place.
  CPictureDlg(UINT id, const char* caption, std::unique_ptr<CBase_SGT> picture, const CRect& dialog, const CRect& place)
      : CPictureDlg(id, caption, std::move(picture), false, dialog.Width(), dialog.Height()) {
    m_place = place;
  }
  ~CPictureDlg() override { m_view.SetDxf(nullptr); }
  void BuildLayout(CDialogLayout& l) override {
    l.caption = m_caption;
    l.absolute = true;
    l.size = CSize(m_w, m_h);
    l.Place(CtlKind::Frame, IDC_PICTURE, "", m_place.IsRectEmpty() ? CRect(8, 8, m_w - 8, m_h - (m_bOk ? 46 : 8)) : m_place);
    if (m_bOk) l.Place(CtlKind::Button, IDC_OK, "确定", CRect(m_w / 2 - 45, m_h - 38, m_w / 2 + 45, m_h - 12));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CreateDxfWnd(this, &m_view, IDC_PICTURE, SW_SHOW);
    m_view.SetDxf(m_picture.get());
    m_view.All();
    return TRUE;
  }
  const DXF* Picture() const { return m_picture.get(); }
  void OnOkButton() { EndDialog(IDOK); }

 private:
  const char* m_caption;
  std::unique_ptr<CBase_SGT> m_picture;
  bool m_bOk;
  int m_w, m_h;
  CRect m_place;
  CDxfWnd m_view;
};

BEGIN_MESSAGE_MAP(CPictureDlg, CDialog)
ON_BN_CLICKED(CPictureDlg::IDC_OK, OnOkButton)
END_MESSAGE_MAP()

int ShowPicture(UINT id, const char* caption, std::unique_ptr<CBase_SGT> picture, bool withOk = true, int width = 620,
                int height = 420) {
  picture->Close();
  CPictureDlg dlg(id, caption, std::move(picture), withOk, width, height);
  return static_cast<int>(dlg.DoModal());
}

}  // namespace

int RunRockScourDialog() {
  auto c = NewReferencePicture();
  const float bottom =
      DrawReferenceTable(*c, 0, 0, {30, 32, 40, 28, 36, 68, 24, 22},
                         {{"岩基冲刷类型", "节理间距(cm)", "节理发育程度", "完整程度", "结构类型", "裂隙性质", "k范围", "k平均值"},
                          {"难冲", ">150", "不发育，1~2组", "巨块状", "整体结构", "多密闭，延展不长", "0.6~0.9", "0.8"},
                          {"可冲", "50~150", "较发育，2~3组", "大块状", "块状结构", "多密闭，部分微张，胶结好", "0.9~1.2", "1.1"},
                          {"较易冲", "20~50", "发育，3组以上", "块石碎石状", "层状或块状结构", "部分张开，黏土充填，胶结较差",
                           "1.2~1.6", "1.4"},
                          {"易冲", "<20", "很发育，杂乱", "碎石状", "碎裂结构", "多张开，黏土充填，胶结很差", "1.6~2.0", "1.8"}});
  c->Draw_Text(0, bottom - 8, kReferenceText, 0, "适用于水舌入水角在30°~70°之间。");
  c->Close();
  CPictureDlg dlg(3039, "基岩冲刷系数k值", std::move(c), CDialogLayout::Dlu(0, 0, 299, 196),
                  CDialogLayout::Dlu(7, 7, 285, 182));
  return static_cast<int>(dlg.DoModal());
}

int RunRoughnessHeightDialog() {
  CDlgK dlg;
  return static_cast<int>(dlg.DoModal());
}

int RunWaterViscosityDialog() {
  CDlgWaterMuNu dlg;
  return static_cast<int>(dlg.DoModal());
}

int RunPipeRoughnessDialog() {
  CDlgN dlg;
  return static_cast<int>(dlg.DoModal());
}

namespace {

// The formula of the sediment-carrying velocity.
std::unique_ptr<DXF> CarryingVelocityFormula() {
  auto c = NewReferencePicture();
  c->Draw_Text(0, 0, 4, 0, "vnp = (ω0 · ρ^(1/6) · (4Q / (π d75²))^(1/4))^(1/1.25)");
  c->Close();
  return c;
}

// The fall velocity's formula of the grains' class.
std::unique_ptr<DXF> FallVelocityFormula(CDaoHongXiHydroData& data) {
  auto c = NewReferencePicture();
  static const char* const kFall[3] = {"d≤0.1mm：ω0 = (γs - γw) / (1800μ) · d²",
                                       "0.1mm<d≤1.5mm：ω0 = 6.77 (γs - γw)/γw · d + (γs - γw)/(1.92γw) · (t/26 - 1)",
                                       "d>1.5mm：ω0 = 33.1 · sqrt((γs - γw)/(10γw) · d)"};
  const int grain = std::clamp(data.Get_W0id(), 1, 3);
  c->Draw_Text(0, 0, 4, 0, kFall[grain - 1]);
  c->Close();
  return c;
}

// The non-silting velocity to compare the trial velocity with, from the
// grains carried; only "确定" ends it, what was typed staying in the item.
class CControlVelocityDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_OK = 250, IDC_CARRYING = 247, IDC_GRID = 248, IDC_FALL = 249, };
  explicit CControlVelocityDlg(CDaoHongXiHydroData& data) : CDialog(206, nullptr), m_data(data) { m_table.m_pData = &data; }
  ~CControlVelocityDlg() override {
    m_carryingView.SetDxf(nullptr);
    m_fallView.SetDxf(nullptr);
  }
  void BuildLayout(CDialogLayout& l) override {
    l.caption = "控制流速计算";
    l.absolute = true;
    l.size = CSize(600, 470);
    l.Place(CtlKind::Static, IDC_STATIC, "有压管流挟沙流速计算公式:", CRect(10, 10, 590, 30));
    l.Place(CtlKind::Frame, IDC_CARRYING, "", CRect(10, 32, 590, 80));
    l.Place(CtlKind::Frame, IDC_FALL, "", CRect(10, 86, 590, 134));
    l.Place(CtlKind::Static, IDC_STATIC, "    此为满足设计流量的不淤流速，若通过小流量时，仍产生淤积，则采用多管布置。",
            CRect(10, 140, 590, 160));
    l.Place(CtlKind::Frame, IDC_GRID, "", CRect(10, 166, 590, 420));
    l.Place(CtlKind::Button, IDC_OK, "确定", CRect(255, 432, 345, 458));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CreateDxfWnd(this, &m_carryingView, IDC_CARRYING, SW_SHOW);
    Show(m_carryingView, m_carrying, CarryingVelocityFormula());
    CreateDxfWnd(this, &m_fallView, IDC_FALL, SW_SHOW);
    ShowFallFormula();
    m_data.JiSuanVk();
    CreateEasyTable(this, &m_table, IDC_GRID, 5);
    return TRUE;
  }
  void OnOkButton() { EndDialog(IDOK); }
  LRESULT OnRebuild(WPARAM, LPARAM) {
    ShowFallFormula();
    m_data.JiSuanVk();
    m_table.UpdateTable();
    return 0;
  }
  LRESULT OnCellButton(WPARAM, LPARAM code) {
    if (code == 10) RunWaterViscosityDialog();
    return 0;
  }

 private:
  static void Show(CDxfWnd& view, std::unique_ptr<DXF>& held, std::unique_ptr<DXF> next) {
    view.SetDxf(next.get());
    held = std::move(next);
    if (view.m_hWnd) view.All();
  }
  void ShowFallFormula() { Show(m_fallView, m_fall, FallVelocityFormula(m_data)); }

  CDaoHongXiHydroData& m_data;
  CSiphonSedimentTable m_table;
  CDxfWnd m_carryingView, m_fallView;
  std::unique_ptr<DXF> m_carrying, m_fall;
};

BEGIN_MESSAGE_MAP(CControlVelocityDlg, CDialog)
ON_BN_CLICKED(CControlVelocityDlg::IDC_OK, OnOkButton)
ON_MESSAGE(canal_tables::kRebuild, OnRebuild)
ON_MESSAGE(canal_tables::kCellButton, OnCellButton)
END_MESSAGE_MAP()

}  // namespace

int RunSiphonSedimentDialog(CDaoHongXiHydroData& data) {
  CControlVelocityDlg dlg(data);
  return static_cast<int>(dlg.DoModal());
}

int RunInletLossDialog() {
  CDlgJinShuiKou dlg;
  return static_cast<int>(dlg.DoModal());
}

int RunOutletLossDialog() {
  CDlgChuShuiKou dlg;
  return static_cast<int>(dlg.DoModal());
}

int RunMitreBendLossDialog() {
  auto c = NewReferencePicture();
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
  auto c = NewReferencePicture();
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

int RunTrashRackDialog(CLanWuShan& part, CWnd* parent) {
  // The dialog edits a copy; only OK gives the part the edits and the
  // recomputed coefficient, Cancel keeps it as it was.
  CLanWuShan local(part);
  CDlgLanWuShan dlg(parent);
  dlg.m_pLanWuShan = &local;
  const int r = static_cast<int>(dlg.DoModal());
  if (r == IDOK) part = local;
  return r;
}
