// The five calculation windows: their pages and grids, their sketches and
// their calculations.
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <tuple>

#include "canalworkengine/siphon.h"
#include "canalworkengine/sluice.h"
#include "channel/OpenChannel.h"
#include "codebook/pen.h"
#include "dialogs/CanalCalcDlg.h"
#include "dialogs/TunnelInfoPage.h"
#include "dialogs/SluicePage.h"
#include "dialogs/DissipatorPage.h"
#include "dialogs/item_run.h"
#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "services/HydroServices.h"
#include "tunnel/HydroTunnel.h"

namespace {

// A drawing with the text style the books and the sketch window expect.
std::unique_ptr<CPenSGT> NewPen() {
  auto pen = std::make_unique<CPenSGT>();
  pen->New_MemDxf();
  pen->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  pen->Write_Tables();
  pen->SetCurStyle("HZ");
  return pen;
}

// The plain drawing canvas of the sketches that draw no bars.
std::unique_ptr<CBase_SGT> NewCanvas() {
  auto canvas = std::make_unique<CBase_SGT>();
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->Write_Tables();
  canvas->SetCurStyle("HZ");
  return canvas;
}

template <class Canvas>
std::unique_ptr<DXF> Done(std::unique_ptr<Canvas> pen) {
  pen->Close();
  return pen;
}

// The sketch the window shows is the drawing its book embeds.
bool WriteSketch(const DXF* sketch, const CJsBaseData& item) {
  if (!sketch || G_strWorkPath.IsEmpty() || item.GetDxfFileName(0).IsEmpty()) return false;
  return sketch->Write_MemDxf_To_File(G_strWorkPath + item.GetDxfFileName(0)) == 1;
}

// The window's sketch is drawn as the calculation draws it, but with no work
// folder in force, so that drawing it writes nothing.
class SketchOnly {
 public:
  SketchOnly() : m_work(G_strWorkPath) { G_strWorkPath = ""; }
  ~SketchOnly() { G_strWorkPath = m_work; }
  SketchOnly(const SketchOnly&) = delete;
  SketchOnly& operator=(const SketchOnly&) = delete;

 private:
  CString m_work;
};

const char* const kStars = "**********************************************************************\n";
const char* const kDashes = "----------------------------------------------------------------------\n";

// The head of a book the window writes itself: title, sketch and the input tables.
void WriteBookHead(CRTF& rtf, const CJsBaseData& item, const char* sketchCaption,
                   const std::vector<CCanalTable*>& tables) {
  rtf.InsertText("\n%s", kStars);
  rtf.InsertText("计算项目：%s\n", item.m_strName.GetString());
  rtf.InsertText("%s", kStars);
  rtf.InsertText("\n");
  rtf.InsertText("%s", kDashes);
  rtf.InsertText("[ %s ]\n", sketchCaption);
  rtf.InsertText("%s", kDashes);
  rtf.InsertDXF(G_strWorkPath + item.GetDxfFileName(0), 120, 100);
  rtf.InsertText("\n");
  rtf.InsertText("%s", kDashes);
  rtf.InsertText("[ 计算条件 ]\n");
  rtf.InsertText("%s", kDashes);
  rtf.InsertText("\n[基本参数]\n");
  rtf.InsertText("\n");
  for (CCanalTable* t : tables) {
    t->ReSetCellData();
    rtf.InsertTable(t, 2, 120, 0, 1, 1);
    rtf.InsertText("\n");
  }
}

// A book the window writes as RTF itself: the head and what the item's
// calculation books into it. A run the calculation refuses leaves no book, so
// that the previous results stay.
int WriteRtfBook(CJsBaseData& item, const char* sketchCaption, const std::vector<CCanalTable*>& tables,
                 const std::function<int(CRTF&)>& calculate) {
  const std::string path = std::string(G_strWorkPath.GetString()) + item.GetRtfFileName(0).GetString();
  CRTF rtf;
  if (!rtf.Open(path.c_str())) return -1;
  WriteBookHead(rtf, item, sketchCaption, tables);
  const int r = calculate(rtf);
  const bool closed = rtf.Close() == 1;
  if (r == -1 || !closed) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return -1;
  }
  return r;
}

CRect R(int x, int y, int w, int h) { return CRect(x, y, x + w, y + h); }

// ---- channel ---------------------------------------------------------------------------

class CChannelCalcDlg : public CCanalCalcDlg {
 public:
  CChannelCalcDlg(COpenChannelData& d, CWnd* parent) : CCanalCalcDlg(1, d, parent), m_d(d) {}

 protected:
  bool ZoomsSketchAfterCalculation() const override { return false; }
  void CreatePages() override {
    for (CChannelTable* t : std::initializer_list<CChannelTable*>{&m_control, &m_section, &m_start, &m_end, &m_rough,
                                                                  &m_startRough, &m_endRough, &m_slopes, &m_coef,
                                                                  &m_chezy, &m_velocity})
      t->m_pData = &m_d;
    // The pages take the left half below the sketch; the section picture beside
    // them stays in sight on every page, since the geometry page is where its
    // names are typed.
    using L = CDialogLayout;
    AddPage("控制参数", {{&m_control, L::Dlu(6, 6, 170, 98), 206}});
    // The two ends of a reach share the place of the section or of its
    // roughness, one half each.
    const CRect sizes = L::Dlu(4, 5, 179, 66), roughness = L::Dlu(4, 76, 179, 44);
    AddPage("几何参数", {{&m_section, sizes, 207},
                         {&m_start, LeftHalf(sizes), 207, true},
                         {&m_end, RightHalf(sizes), 207, true},
                         {&m_slopes, L::Dlu(4, 74, 179, 34), 2065},
                         {&m_rough, roughness, 2053},
                         {&m_startRough, LeftHalf(roughness), 2053, true},
                         {&m_endRough, RightHalf(roughness), 2053, true}});
    AddPage("其它系数", {{&m_coef, L::Dlu(10, 10, 158, 33), 1002}, {&m_chezy, L::Dlu(10, 63, 165, 12), 210}});
    AddPage("冲淤流速", {{&m_velocity, L::Dlu(7, 7, 171, 33), 208}});
  }
  // The window's resource, in dialog units; the pages' rectangles are the
  // pages' own, inside the tab control's area (2 in, 30 down) as a page would lie.
  FramePlaces Places() const override {
    using L = CDialogLayout;
    return PlacesInUnits(L::Dlu(0, 0, 390, 267), L::Dlu(5, 0, 380, 107), L::Dlu(5, 113, 190, 132),
                         L::Dlu(5, 252, 34, 10), L::Dlu(42, 250, 130, 12), L::Dlu(239, 250, 40, 12),
                         L::Dlu(310, 250, 40, 12));
  }
  static CRect LeftHalf(const CRect& r) { return CRect(r.left, r.top, r.right - r.Width() / 2, r.bottom); }
  static CRect RightHalf(const CRect& r) { return CRect(r.left + r.Width() / 2, r.top, r.right, r.bottom); }
  bool GridShown(const CCanalTable* g) const override {
    const bool slopes = IsSlopeBySlopeCase(m_d), ends = IsNonPrismaticCase(m_d);
    if (g == &m_section) return !ends;
    if (g == &m_start || g == &m_end || g == &m_startRough || g == &m_endRough) return ends;
    if (g == &m_slopes) return slopes;
    if (g == &m_rough) return !slopes && !ends;
    return true;
  }
  // The look-ups beside the viscosity and roughness-height rows of the coefficient
  // page; the section picture beside the pages, the formula picture under the Chezy grid.
  void PlaceKindButtons(CDialogLayout& l) override {
    using L = CDialogLayout;
    l.Place(CtlKind::Button, IDC_LOOKUP_VISCOSITY, ">", PlaceRect(L::Dlu(168, 21, 6, 11)));
    l.Place(CtlKind::Button, IDC_LOOKUP_ROUGHNESS, ">", PlaceRect(L::Dlu(168, 32, 6, 11)));
    l.Place(CtlKind::Frame, IDC_SECTION_PICTURE, "", L::Dlu(197, 127, 186, 90));
    l.Place(CtlKind::Frame, IDC_FORMULA_PICTURE, "", PlaceRect(L::Dlu(10, 78, 165, 40)));
    l.Place(CtlKind::GroupBox, IDC_SECTION_FRAME, "", L::Dlu(195, 120, 190, 99));
    l.Place(CtlKind::GroupBox, IDC_COEF_FRAME, "", PlaceRect(L::Dlu(7, 0, 171, 50)));
    l.Place(CtlKind::GroupBox, IDC_CHEZY_FRAME, "谢才系数", PlaceRect(L::Dlu(7, 53, 171, 69)));
  }
  void CreateKindWindows() override {
    CreateDxfWnd(this, &m_sectionPicture, IDC_SECTION_PICTURE, SW_SHOW);
    CreateDxfWnd(this, &m_formulaPicture, IDC_FORMULA_PICTURE, SW_SHOW);
    // The group boxes lie beneath what they frame, so every cell and button still takes its clicks.
    for (UINT id : {UINT(IDC_SECTION_FRAME), UINT(IDC_COEF_FRAME), UINT(IDC_CHEZY_FRAME)})
      if (CWnd* box = GetDlgItem(id); box && box->m_hWnd) box->m_hWnd->lower();
    UpdatePictures();
  }
  int PictureId(int which) const override { return which == 0 ? m_nSectionPicture : m_nFormulaPicture; }
  void ShowKindButtons(int page) override {
    for (UINT id : {UINT(IDC_LOOKUP_VISCOSITY), UINT(IDC_LOOKUP_ROUGHNESS), UINT(IDC_COEF_FRAME), UINT(IDC_CHEZY_FRAME)})
      if (CWnd* b = GetDlgItem(id)) b->ShowWindow(page == 2 ? SW_SHOW : SW_HIDE);
    // The formula picture's frame goes with it, so that it lies over no other page's grids.
    for (auto [id, wnd, shown] : {std::tuple<UINT, CDxfWnd*, bool>{IDC_SECTION_PICTURE, &m_sectionPicture, true},
                                  std::tuple<UINT, CDxfWnd*, bool>{IDC_FORMULA_PICTURE, &m_formulaPicture, page == 2}}) {
      if (CWnd* frame = GetDlgItem(id)) frame->ShowWindow(shown ? SW_SHOW : SW_HIDE);
      if (wnd->m_hWnd) wnd->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
    // The viscosity is no input of a profile.
    if (CWnd* b = GetDlgItem(IDC_LOOKUP_VISCOSITY)) b->EnableWindow(m_d.m_nFlowKind != 1);
  }
  void Lookup(UINT id) override {
    if (id == IDC_LOOKUP_VISCOSITY) RunWaterViscosityDialog();
    else RunRoughnessHeightDialog();
  }
  void RebuildAll() override {
    for (int page = 0; page < PageCount(); ++page) RebuildPage(page);
    UpdatePictures();
  }
  // The picture of the section the options call for, with the names its grids use.
  static int SectionPicture(const COpenChannelData& d) { return d.GetTaskPictureId(); }
  // The Chezy formula in force: Manning wherever the options fix it, else by zone and formula.
  static int FormulaPicture(const COpenChannelData& d) {
    if (d.m_nWaterKind == 1 || (d.m_nFlowKind == 0 && d.m_nTarget == 5)) return 3017;
    return d.GetChezyFormulaPictureId();
  }
  void UpdatePictures() {
    m_nSectionPicture = SectionPicture(m_d);
    m_nFormulaPicture = FormulaPicture(m_d);
    m_sectionDrawing = DrawSectionPicture(m_nSectionPicture);
    m_formulaDrawing = DrawFormulaPicture(m_nFormulaPicture);
    m_sectionPicture.SetDxf(m_sectionDrawing.get());
    m_formulaPicture.SetDxf(m_formulaDrawing.get());
    if (m_sectionPicture.m_hWnd) m_sectionPicture.All();
    if (m_formulaPicture.m_hWnd) m_formulaPicture.All();
  }
  static std::unique_ptr<DXF> DrawSectionPicture(int id) {
    auto pen = NewPen();
    auto line = [&](std::initializer_list<float> xy) {
      const std::vector<float> p(xy);
      for (size_t i = 0; i + 3 < p.size(); i += 2) pen->Draw_Line(6, p[i], p[i + 1], p[i + 2], p[i + 3], false);
    };
    auto label = [&](float x, float y, const char* t) { pen->CBase_SGT::Draw_Text(x, y, 0.5f, 0, t); };
    switch (id) {
      case 3007:
        line({-12, 7, -9, 4, -7, 4, -4, 0, 4, 0, 7, 4, 9, 4, 12, 7});
        label(0, -1, "b"), label(-8.2f, 4.3f, "b1"), label(7.8f, 4.3f, "b2"), label(-5.8f, 2, "m1"), label(5.5f, 2, "m2");
        label(-11, 5.3f, "m3"), label(10.5f, 5.3f, "m4"), label(-8, 2.5f, "h1"), label(8, 2.5f, "h2"), label(12.5f, 3.5f, "H");
        label(0, 0.5f, "n"), label(-5, 0.8f, "n1"), label(4.5f, 0.8f, "n2"), label(-11, 6.3f, "n3"), label(11, 6.3f, "n4");
        label(-8, 3.5f, "n5"), label(8, 3.5f, "n6"), label(1, 5, "h0");
        break;
      case 3008:
        for (int i = -8; i < 8; ++i) {
          const float x1 = i * 0.5f, x2 = (i + 1) * 0.5f;
          line({x1, x1 * x1 / 4, x2, x2 * x2 / 4});
        }
        label(0, 4.3f, "b"), label(4.3f, 2, "H"), label(0, 2.5f, "h0"), label(0, -0.8f, "n");
        break;
      case 3010:
        line({-8, 4, -4.5f, 0.5f}), line({-3.5f, 0, 3.5f, 0}), line({4.5f, 0.5f, 8, 4});
        pen->Draw_Arc(6, -3.5f, 1.0f, 1.0f, 225, 270, false), pen->Draw_Arc(6, 3.5f, 1.0f, 1.0f, 270, 315, false);
        label(0, -1, "b1"), label(0, -2, "b"), label(6.5f, 2, "m"), label(8.5f, 2, "H"), label(0, 2.5f, "h0");
        label(0, 0.5f, "n"), label(-4.5f, -0.5f, "n1"), label(4.5f, -0.5f, "n2"), label(-7, 3, "n3"), label(7, 3, "n4");
        break;
      case 3011:
        line({-8, 4, -3, 1}), line({3, 1, 8, 4});
        pen->Draw_Arc(6, 0, 5.0f, 5.0f, 233, 307, false);
        label(0, 4.3f, "b"), label(6, 2, "m"), label(8.5f, 2, "H"), label(0, 2.5f, "h0"), label(0, -0.7f, "n");
        label(-6, 3, "n1"), label(6, 3.3f, "n2");
        break;
      case 3012:
        pen->Draw_Circle(6, 0, 3, 3, false);
        line({-2.6f, 1.5f, 2.6f, 1.5f});
        label(3.3f, 3, "d"), label(0, 0.8f, "h0"), label(0, -0.8f, "n");
        break;
      case 3029:
        line({-12, 7, -9, 4, -7, 4, -4, 0, 4, 0, 7, 4, 9, 4, 12, 7});
        label(-11, 5.5f, "h1 m1"), label(-6, 2, "h2 m2"), label(5, 2, "h3 m3"), label(10, 5.5f, "h4 m4");
        label(-8.5f, 4.3f, "b1"), label(0, -1, "b2"), label(8, 4.3f, "b3"), label(0, 0.5f, "n1 ~ n7");
        break;
      default:
        line({-8, 4, -4, 0, 4, 0, 8, 4});
        label(0, -1, "b"), label(-6.5f, 2, "m1"), label(6, 2, "m2"), label(8.5f, 2, "H"), label(0, 2.5f, "h0");
        label(0, 0.5f, "n"), label(-5, 0.8f, "n1"), label(4.5f, 0.8f, "n2");
        break;
    }
    return Done(std::move(pen));
  }
  static std::unique_ptr<DXF> DrawFormulaPicture(int id) {
    auto pen = NewPen();
    const char* text = "C = R^(1/6) / n";
    switch (id) {
      case 3013: text = "C = R^y / n,  y = 2.5√n - 0.13 - 0.75√R(√n - 0.10)"; break;
      case 213: text = "C = R^(1/5) / n"; break;
      case 3016: text = "C = 18 lg(12.2R / K)"; break;
      case 3015: text = "C = 18 lg(2.87 Re / C)"; break;
      case 3014: text = "C = -18 lg(C / (2.87 Re) + K / (12.2R))"; break;
      default: break;
    }
    pen->CBase_SGT::Draw_Text(0, 0, 1.0f, 0, text);
    return Done(std::move(pen));
  }
  // The page of a grid; -1 for none (the window's own notice after a file read).
  int PageOf(const CCanalTable* grid) const {
    for (size_t p = 0; p < m_pages.size(); ++p)
      for (const Slot& s : m_pages[p].places)
        if (s.grid == grid) return static_cast<int>(p);
    return -1;
  }
  // What the control page sets before a changed option reaches the window: a
  // sought size leaves the water depth at the section's depth, and a
  // non-prismatic reach keeps one section kind from end to end.
  void AdjustForControlPage() {
    if (m_d.m_nFlowKind == 0 && m_d.m_nTarget != 0) m_d.m_fH0 = m_d.m_fH;
    if (m_d.m_nFlowKind == 1 && m_d.m_nProfileKind == 1) m_d.m_nEndKind = m_d.m_nStartKind;
  }
  // What the geometry page derives from a changed value before the sketch: the
  // width-and-depth design ties the depth (a circle's water depth) to b and b/H.
  // A ratio of 0 leaves the depth as it is rather than storing an infinite one.
  void AdjustForGeometryPage() {
    if (m_d.m_nFlowKind != 0) return;
    const bool circle = m_d.m_nSectionKind == 1;
    if (m_d.m_nTarget == 4) {
      if (m_d.m_fBH == 0) return;
      if (circle) m_d.m_fH0 = m_d.m_fB / m_d.m_fBH;
      else m_d.m_fH = m_d.m_fB / m_d.m_fBH;
    } else if (m_d.m_nTarget != 0 && !circle) {
      m_d.m_fH0 = m_d.m_fH;
    }
  }
  // The sought size of an arc-shaped section starts inside its trial range, so
  // that the sketch can be drawn; the calculation replaces it.
  void ProvisionalValues() {
    if (m_d.m_nFlowKind != 0) return;
    const int t = m_d.m_nTarget, kind = m_d.m_nSectionKind;
    const bool arc = kind == 3 || kind == 4;
    float lo = 0, hi = 0;
    if (t == 2 && arc) {
      if (m_d.GetWidthTrialRange(lo, hi) == 1) m_d.m_fB = (lo + hi) / 2;
    } else if (t == 4 && arc) {
      if (m_d.GetWidthTrialRange(lo, hi) == 1) m_d.m_fB = (lo + hi) / 2;
      if (m_d.m_fBH != 0) m_d.m_fH = m_d.m_fB / m_d.m_fBH;
      m_d.m_fH0 = m_d.m_fH;
    } else if (t == 3 && (arc || kind == 0)) {
      if (m_d.GetDepthTrialRange(lo, hi) == 1) m_d.m_fH = (lo + hi) / 2;
      m_d.m_fH0 = m_d.m_fH;
    }
  }
  LRESULT OnTuNeedRedraw(WPARAM, LPARAM) override {
    switch (PageOf(CCanalTable::Committing())) {
      case 0: AdjustForControlPage(); break;
      case 1: AdjustForGeometryPage(); break;
      case 2:
      case 3: return 0;  // their values are not in the sketch
      default: break;
    }
    ProvisionalValues();
    RedrawSketch();
    return 0;
  }
  LRESULT OnTableNeedRedraw(WPARAM, LPARAM) override {
    const int page = PageOf(CCanalTable::Committing());
    // A geometry grid's rows change only its own page.
    if (page == 1) {
      RebuildPage(1);
      return 0;
    }
    if (page == 0 && m_d.m_nProfileKind == 1) m_d.m_nEndKind = m_d.m_nStartKind;
    RebuildAll();
    if (page >= 0) RebuildPage(page);
    return 0;
  }
  // A page's grids from the item; of the geometry page those in sight, the
  // segment count among them, whose count would otherwise outlive a file read.
  void RebuildPage(int page) {
    if (page == 2) {
      m_chezy.UpdateTable();
      m_coef.UpdateTable();
    } else {
      for (const Slot& s : m_pages[static_cast<size_t>(page)].places)
        if (page != 1 || GridShown(s.grid)) s.grid->UpdateTable();
    }
    ShowPage(m_nPage);
  }
  std::unique_ptr<DXF> DrawSketch() override {
    // Only the slope-by-slope section is drawn with the pen.
    if (IsSlopeBySlopeCase(m_d)) {
      auto pen = NewPen();
      m_d.m_pSection->m_fDepth = m_d.m_fH0;
      m_d.m_pSection->m_fDrawScale = m_d.m_fDrawScale;
      m_d.m_pSection->DrawSection(pen.get(), 0, 0);
      return Done(std::move(pen));
    }
    auto canvas = NewCanvas();
    m_d.DrawSectionSketch(canvas.get());
    return Done(std::move(canvas));
  }
  int Calculate() override {
    return RunItemCalculation(m_d, [this] {
      const int r = m_d.Calculate();
      // The discharge and slope tasks leave the section as it was given: their
      // result drawing is that section.
      if (r == 1 && !std::filesystem::exists(std::string(G_strWorkPath + m_d.GetDxfFileName(0)))) m_d.WriteResultDrawing();
      return r;
    });
  }

 public:
  COpenChannelData& m_d;
  CChannelControlTable m_control;
  CChannelSectionTable m_section;
  CStartSectionTable m_start;
  CEndSectionTable m_end;
  CSlopeSegmentTable m_slopes;
  CChannelRoughnessTable m_rough;
  CStartRoughnessTable m_startRough;
  CEndRoughnessTable m_endRough;
  CChannelCoefficientTable m_coef;
  CChezyFormulaTable m_chezy;
  CVelocityCheckTable m_velocity;
  CDxfWnd m_sectionPicture, m_formulaPicture;
  std::unique_ptr<DXF> m_sectionDrawing, m_formulaDrawing;
  int m_nSectionPicture = 0, m_nFormulaPicture = 0;
};

// ---- inverted siphon -------------------------------------------------------------------

class CSiphonCalcDlg : public CCanalCalcDlg {
 public:
  CSiphonCalcDlg(CDaoHongXiHydroData& d, CWnd* parent) : CCanalCalcDlg(0, d, parent), m_d(d) {}

 protected:
  void CreatePages() override {
    for (CSiphonTable* t : std::initializer_list<CSiphonTable*>{&m_flow, &m_friction, &m_transition, &m_count, &m_segments})
      t->m_pData = &m_d;
    AddPage("基本参数", {{&m_flow, R(0, 0, 385, 320), 206},
                         {&m_friction, R(395, 0, 385, 120), 205},
                         {&m_transition, R(395, 126, 385, 194), 2051}});
    AddPage("结构段信息", {{&m_count, R(0, 0, 330, 26), 2047}, {&m_segments, R(0, 32, 520, 160), 2042}});
  }
  bool CalculationTakesTitle() const override { return false; }
  bool ShowsDrawingAfterCalculation() const override { return true; }
  bool ExportRenewsResultNames() const override { return false; }

 public:
  // The rules a chain of segments must keep, under the segment grid.
  static constexpr UINT IDC_NOTES = 3043, IDC_NOTE_FIRST = 3044;
  static constexpr const char* kNotes[] = {
      "    1、第一段必须是进口、最后一段必须是出口。",
      "    2、两段相邻的不同角度的直线段之间必须用折管或弯管相连。",
      "    3、闸槽、拦污栅和其他结构没有在简图中显示。",
      "    4、计算水头损失时，采用管内平均流速。",
      "    5、没有的结构用“其他结构”模拟，可考虑沿程损失和局部损失。",
      "    6、整体坐标系x轴以水平向右为正，y轴以垂直向上为正。"};

 protected:
  void PlaceKindButtons(CDialogLayout& l) override {
    const int top = kPageTop + 198;
    l.Place(CtlKind::GroupBox, IDC_NOTES, "说明：", R(10, top, 560, 130));
    for (int i = 0; i < 6; ++i) l.Place(CtlKind::Static, IDC_NOTE_FIRST + i, kNotes[i], R(20, top + 18 + 18 * i, 540, 18));
  }
  void ShowKindButtons(int page) override {
    for (UINT id = IDC_NOTES; id < IDC_NOTE_FIRST + 6; ++id)
      if (CWnd* w = GetDlgItem(id)) w->ShowWindow(page == 1 ? SW_SHOW : SW_HIDE);
  }
  void CellButton(int code) override {
    if (CurrentPage() == 0) {
      if (code == 10) RunSiphonSedimentDialog(m_d);
      else if (code == 20) RunPipeRoughnessDialog();
      else if (code == 30) RunRoughnessHeightDialog();
      else if (code == 40) RunWaterViscosityDialog();
      // The flow grid shows the data as the dialog left it.
      m_flow.UpdateTable();
      return;
    }
    switch (code) {
      case 10: RunInletLossDialog(); break;
      case 20: RunMitreBendLossDialog(); break;
      case 30: RunCurvedBendLossDialog(); break;
      case 40: {
        // The segment of the row the grid stands on: its button made that row current.
        const int seg = SegmentOfRow(m_segments.GetCurHang());
        // Opened from the segment grid, so that its notices reach this window.
        if (seg >= 0) RunTrashRackDialog(m_d.m_LanWuShan[seg], &m_segments);
        break;
      }
      case 60: RunOutletLossDialog(); break;
      default: break;
    }
    m_segments.UpdateTable();
  }
  // The segment whose rows hold the row: a row at or after the last segment's first row is the last segment's.
  int SegmentOfRow(int row) const {
    const std::vector<int>& first = m_segments.m_first;
    if (first.empty() || row < first.front()) return -1;
    int seg = 0;
    while (seg + 1 < static_cast<int>(first.size()) && row >= first[static_cast<size_t>(seg) + 1]) ++seg;
    return seg;
  }
  std::unique_ptr<DXF> DrawSketch() override {
    auto pen = NewPen();
    {
      const SketchOnly shown;
      m_d.DrawJT(pen.get(), 0, m_d.m_fUpBedLevel);
    }
    return Done(std::move(pen));
  }
  int Calculate() override {
    return RunItemCalculation(
        m_d,
        [this] {
          CSiphonFlowTable flow;
          CSiphonTransitionTable transition;
          CSiphonFrictionTable friction;
          CSiphonSegmentTable segments;
          for (CSiphonTable* t : std::initializer_list<CSiphonTable*>{&flow, &transition, &friction, &segments}) t->m_pData = &m_d;
          if (!WriteSketch(Sketch(), m_d)) return -1;
          return WriteRtfBook(m_d, "计算简图", {&flow, &transition, &friction, &segments}, [this](CRTF& rtf) {
            m_d.m_pRTF = &rtf;
            const int r = m_d.JiSuan();
            m_d.m_pRTF = nullptr;
            // A book that could not be written whole is no result.
            return r == 1 ? 1 : -1;
          });
        },
        BookForm::kRtf);
  }

 public:
  CDaoHongXiHydroData& m_d;
  CSiphonFlowTable m_flow;
  CSiphonFrictionTable m_friction;
  CSiphonTransitionTable m_transition;
  CSiphonSegmentCountTable m_count;
  CSiphonSegmentTable m_segments;
};

// An item as its data file holds it; empty when it cannot be written.
std::string ItemBytes(CJsBaseData& d) {
  std::string folder = std::string(paths::TempFolder().GetString()) + "canalwork-item-XXXXXX";
  if (!mkdtemp(folder.data())) return {};
  std::string file = folder + "/item.DAT";
  std::string bytes;
  if (d.SaveData(file.data()) == 1) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return bytes;
}

// Opening a window settles values for its grids (a row that is not made takes
// its fixed value, an option forces a switch): a window left without an edit
// gives the item back as it came, so that its file keeps its bytes.
template <class Data>
class UneditedItem {
 public:
  explicit UneditedItem(Data& d) : m_d(d), m_came(d) {}
  // The item as the opened window shows it; nothing is given back without it.
  void Settled() { m_settled = ItemBytes(m_d); }
  void Leave() {
    if (!m_settled.empty() && ItemBytes(m_d) == m_settled) m_d = m_came;
  }

 private:
  Data& m_d;
  const Data m_came;
  std::string m_settled;
};

// ---- sluice ----------------------------------------------------------------------------

class CSluiceCalcDlg : public CCanalCalcDlg {
 public:
  CSluiceCalcDlg(CShuiZhaVOVData& d, CWnd* parent) : CCanalCalcDlg(2, d, parent), m_d(d), m_came(d) {}
  ~CSluiceCalcDlg() override { m_came.Leave(); }
  BOOL OnInitDialog() override {
    const BOOL done = CCanalCalcDlg::OnInitDialog();
    m_came.Settled();
    return done;
  }

 protected:
  void CreatePages() override {
    m_page.m_pData = &m_d;
    m_d.IniData();
    AddPage("基本信息", &m_page);
  }
  LRESULT OnTableNeedRedraw(WPARAM, LPARAM) override {
    m_d.IniData();
    m_page.UpdateTable();
    return 0;
  }
  bool CalculationTakesTitle() const override { return false; }
  bool ShowsDrawingAfterCalculation() const override { return true; }
  void BeforeSketch() override { m_d.IniData(); }
  std::unique_ptr<DXF> DrawSketch() override {
    auto pen = NewCanvas();
    {
      const SketchOnly shown;
      m_d.Draw_JianTu(pen.get());
    }
    return Done(std::move(pen));
  }
  int Calculate() override {
    LoadSluiceCharts();
    m_d.IniData();
    return RunItemCalculation(
        m_d,
        [this] {
          // The book embeds the sketch the window shows.
          if (!WriteSketch(Sketch(), m_d)) return -1;
          CSluiceTable main;
          CSluiceCoefTable coef;
          main.m_pData = coef.m_pData = &m_d;
          return WriteRtfBook(m_d, "水闸型式简图", {&main, &coef}, [this](CRTF& rtf) {
            m_d.m_pRtf = &rtf;
            const int r = m_d.JiSuan();
            m_d.m_pRtf = nullptr;
            // 0: a trial that did not settle, told in the book, which stays.
            return r;
          });
        },
        BookForm::kRtf);
  }

 public:
  CShuiZhaVOVData& m_d;
  CSluiceInfoPage m_page;

 private:
  UneditedItem<CShuiZhaVOVData> m_came;
};

// ---- tunnel ----------------------------------------------------------------------------

class CTunnelCalcDlg : public CCanalCalcDlg {
 public:
  CTunnelCalcDlg(CHydroTunnelData& d, CWnd* parent) : CCanalCalcDlg(3, d, parent), m_d(d) {}
  // Building the grids settles the segments and the gate; a window left
  // without an edit gives them back as the item came, so its file keeps its bytes.
  ~CTunnelCalcDlg() override {
    if (m_opened && !m_settled.empty() && ItemBytes(m_d) == m_settled) {
      m_d.m_Segments = m_opened->segments;
      m_d.m_nConsiderGate = m_opened->gate;
    }
  }
  BOOL OnInitDialog() override {
    m_opened = Opened{m_d.m_Segments, m_d.m_nConsiderGate};
    const BOOL done = CCanalCalcDlg::OnInitDialog();
    m_settled = ItemBytes(m_d);
    return done;
  }

 protected:
  void CreatePages() override {
    m_page.m_pData = &m_d;
    AddPage("基本信息", &m_page);
  }
  // The window's resource, in dialog units.
  FramePlaces Places() const override {
    using L = CDialogLayout;
    return PlacesInUnits(L::Dlu(0, 0, 400, 325), L::Dlu(5, 0, 387, 108), L::Dlu(5, 111, 387, 195),
                         L::Dlu(5, 310, 34, 10), L::Dlu(40, 308, 153, 12), L::Dlu(240, 308, 40, 12),
                         L::Dlu(289, 308, 40, 12));
  }
  std::unique_ptr<DXF> DrawSketch() override {
    auto pen = NewCanvas();
    {
      const SketchOnly shown;
      // A profile the segments cannot finish is shown as far as it was drawn.
      m_d.DrawFlowSketch(pen.get());
    }
    return Done(std::move(pen));
  }
  int Calculate() override {
    // The segments as the table shows them, also when the window was never opened.
    if (m_d.m_nFlowRegime == 0)
      for (CTunnelSegment& s : m_d.m_Segments) NormaliseTunnelSegment(s);
    // The head-line drawing belongs to pressure flow only: the names follow the flow state chosen.
    if (!m_d.m_strBaseName.IsEmpty()) {
      const CString name = m_d.m_strName, base = m_d.m_strBaseName;
      m_d.SetFileName(base);
      m_d.m_strName = name;
    }
    // The input check runs inside the calculation, after the item's limits:
    // what it refuses is then said in a box, also what it tells the log only.
    return RunItemCalculation(m_d, [this] {
      const int r = m_d.Calculate();
      if (r == -1) return -1;
      auto pen = NewPen();
      return m_d.DrawFlowSketch(pen.get()) == 1 ? r : -1;
    });
  }

 public:
  CHydroTunnelData& m_d;
  CTunnelInfoPage m_page;

 private:
  struct Opened {
    std::vector<CTunnelSegment> segments;
    int gate;
  };
  std::optional<Opened> m_opened;
  std::string m_settled;
};

// ---- energy dissipator -----------------------------------------------------------------

class CDissipatorCalcDlg : public CCanalCalcDlg {
 public:
  CDissipatorCalcDlg(CEnergyDissipatorData& d, CWnd* parent) : CCanalCalcDlg(4, d, parent), m_d(d), m_came(d) {}
  ~CDissipatorCalcDlg() override { m_came.Leave(); }
  BOOL OnInitDialog() override {
    const BOOL done = CCanalCalcDlg::OnInitDialog();
    m_came.Settled();
    return done;
  }

 protected:
  void CreatePages() override {
    m_page.m_pData = &m_d;
    // The item calculated without its window is calculated as its page opens
    // it: a check calculates no slab.
    if (m_d.m_nTarget == 1) m_d.m_nCalcSlab = 0;
    AddPage("基本信息", &m_page);
  }
  // The page is taller than the family's page area: the area grows to hold it,
  // and the title and the buttons move down with it.
  FramePlaces Places() const override {
    FramePlaces f = CCanalCalcDlg::Places();
    const CRect page = CDialogLayout::Dlu(0, 0, CDissipatorInfoPage::kUnitsWide, CDissipatorInfoPage::kUnitsHigh);
    const int grow = std::max(0, static_cast<int>(page.Height() - f.pages.Height()));
    f.pages.bottom += grow;
    for (CRect* r : {&f.label, &f.title, &f.calc, &f.back}) {
      r->top += grow;
      r->bottom += grow;
    }
    f.size.cy += grow;
    return f;
  }
  LRESULT OnTableNeedRedraw(WPARAM, LPARAM) override {
    m_page.UpdateTable();
    return 0;
  }
  void RebuildAll() override {
    m_page.UpdateTable();
    ShowPage(CurrentPage());
  }
  std::unique_ptr<DXF> DrawSketch() override {
    auto pen = NewCanvas();
    {
      const SketchOnly shown;
      m_d.DrawFromResource(pen.get());
    }
    return Done(std::move(pen));
  }
  int Calculate() override {
    // A cancelled slab dialog is the engineer's own stop: it ends the run
    // like a refusal but is not told as one.
    bool cancelled = false;
    const BasinSlabDialog asked = SetBasinSlabDialog({});
    SetBasinSlabDialog([&](CEnergyDissipatorData& item) {
      const int answer = asked ? asked(item) : IDOK;
      if (answer == IDCANCEL) cancelled = true;
      return answer;
    });
    const int r = RunItemCalculation(
        m_d,
        [this] {
          const int r = m_d.Calculate();
          if (r == -1) return -1;
          auto pen = NewPen();
          return m_d.DrawFromResource(pen.get()) == 1 ? r : -1;
        },
        BookForm::kScriptText, nullptr, [&cancelled] { return cancelled; });
    SetBasinSlabDialog(asked);
    return r;
  }

 public:
  CEnergyDissipatorData& m_d;
  CDissipatorInfoPage m_page;

 private:
  UneditedItem<CEnergyDissipatorData> m_came;
};

template <class Dlg, class Data>
int CalculateWith(CJsBaseData& data) {
  auto* d = dynamic_cast<Data*>(&data);
  if (!d) return -1;
  Dlg dlg(*d, nullptr);
  return dlg.CalculateWithoutWindow();
}

template <class Dlg, class Data>
int Run(CJsBaseData& data, CWnd* owner) {
  auto* d = dynamic_cast<Data*>(&data);
  if (!d) return IDCANCEL;
  Dlg dlg(*d, owner);
  return static_cast<int>(dlg.DoModal());
}

}  // namespace

int RunChannelWindow(CJsBaseData& data, CWnd* owner) { return Run<CChannelCalcDlg, COpenChannelData>(data, owner); }
int RunSiphonWindow(CJsBaseData& data, CWnd* owner) { return Run<CSiphonCalcDlg, CDaoHongXiHydroData>(data, owner); }
int RunSluiceWindow(CJsBaseData& data, CWnd* owner) { return Run<CSluiceCalcDlg, CShuiZhaVOVData>(data, owner); }
int RunTunnelWindow(CJsBaseData& data, CWnd* owner) { return Run<CTunnelCalcDlg, CHydroTunnelData>(data, owner); }
int RunDissipatorWindow(CJsBaseData& data, CWnd* owner) {
  return Run<CDissipatorCalcDlg, CEnergyDissipatorData>(data, owner);
}

int CalculateKindItem(int kind, CJsBaseData& data) {
  switch (kind) {
    case 0: return CalculateWith<CSiphonCalcDlg, CDaoHongXiHydroData>(data);
    case 1: return CalculateWith<CChannelCalcDlg, COpenChannelData>(data);
    case 2: return CalculateWith<CSluiceCalcDlg, CShuiZhaVOVData>(data);
    case 3: return CalculateWith<CTunnelCalcDlg, CHydroTunnelData>(data);
    case 4: return CalculateWith<CDissipatorCalcDlg, CEnergyDissipatorData>(data);
    default: return -1;
  }
}
