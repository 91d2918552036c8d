#include "dialogs/TreatMainDlg.h"

#include <QWidget>
#include <algorithm>
#include <utility>

#include "dialogs/ToolDlgs.h"
#include "dialogs/TreatPictures.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/calculation.h"
#include "grout/treat_limits.h"
#include "framework/mainframe.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "mfc/msgbox.h"

namespace {
const char kFilter[] = "地基处理数据文件(*.GQTX)|*.GQTX||";
const std::pair<UINT, const char*> kButtonTips[] = {{CTreatMainDlg::IDC_SPACING, "用于计算桩间距。"},
                                                    {CTreatMainDlg::IDC_CAPACITY, "用于计算桩的承载力。"},
                                                    {CTreatMainDlg::IDC_COMPOSITE_ANGLE, "用于计算复合地基压力扩散角。"},
                                                    {CTreatMainDlg::IDC_COMPOSITE_MODULI, "用于计算复合地基的压缩模量。"},
                                                    {CTreatMainDlg::IDC_COMPRESS_DEPTH, "用于计算压缩层深度。"}};
}  // namespace

BEGIN_MESSAGE_MAP(CTreatMainDlg, CDialog)
ON_BN_CLICKED(CTreatMainDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CTreatMainDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CTreatMainDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CTreatMainDlg::IDC_SAVE, OnSaveData)
ON_BN_CLICKED(CTreatMainDlg::IDC_SHOW_DRAWING, OnShowDrawing)
ON_BN_CLICKED(CTreatMainDlg::IDC_SHOW_REPORT, OnShowReport)
ON_BN_CLICKED(CTreatMainDlg::IDC_TEMPLATE, OnSaveTemplate)
ON_BN_CLICKED(CTreatMainDlg::IDC_COMPOSITE_TOOL, OnCompositeTool)
ON_BN_CLICKED(CTreatMainDlg::IDC_CAPACITY, OnCapacity)
ON_BN_CLICKED(CTreatMainDlg::IDC_SPACING, OnSpacing)
ON_BN_CLICKED(CTreatMainDlg::IDC_CUSHION_ANGLE, OnCushionAngle)
ON_BN_CLICKED(CTreatMainDlg::IDC_COMPOSITE_ANGLE, OnCompositeAngles)
ON_BN_CLICKED(CTreatMainDlg::IDC_COMPOSITE_MODULI, OnCompositeModuli)
ON_BN_CLICKED(CTreatMainDlg::IDC_COMPRESS_DEPTH, OnCompressionDepth)
ON_BN_CLICKED(CTreatMainDlg::IDC_CORRECTION_TABLE, OnCorrectionTable)
ON_NOTIFY(TCN_SELCHANGE, CTreatMainDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
ON_MESSAGE(treat_tables::kSketchChanged, OnSketchChanged)
ON_MESSAGE(treat_tables::kCellButton, OnCellButton)
END_MESSAGE_MAP()

CTreatMainDlg::CTreatMainDlg(CTreatItem& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_base(baseName) {}

void CTreatMainDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "地基处理计算";
  l.absolute = true;
  l.size = CSize(1040, 632);
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CRect(12, 14, 60, 34));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(64, 12, 1028, 36));
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(12, 44, 400, 580));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(408, 44, 1028, 74));
  // 地基处理
  l.Place(CtlKind::Frame, IDC_METHOD_GRID, "", CRect(408, 78, 968, 370));
  l.Place(CtlKind::Frame, IDC_LAYER_GRID, "", CRect(408, 376, 968, 580));
  l.Place(CtlKind::Button, IDC_CUSHION_ANGLE, ">", CRect(974, 96, 1028, 122));
  l.Place(CtlKind::Button, IDC_SPACING, ">", CRect(974, 128, 1028, 154));
  l.Place(CtlKind::Button, IDC_CAPACITY, ">", CRect(974, 160, 1028, 186));
  l.Place(CtlKind::Button, IDC_COMPOSITE_MODULI, ">", CRect(974, 390, 1028, 416));
  l.Place(CtlKind::Button, IDC_COMPOSITE_ANGLE, ">", CRect(974, 540, 1028, 566));
  // 基础
  l.Place(CtlKind::Frame, IDC_FOUNDATION_GRID, "", CRect(408, 78, 1028, 380));
  l.Place(CtlKind::Frame, IDC_LAYOUT_PICTURE, "", CRect(408, 386, 1028, 580));
  // 土层
  l.Place(CtlKind::Frame, IDC_SOIL_GRID, "", CRect(408, 78, 968, 290));
  l.Place(CtlKind::Button, IDC_COMPRESS_DEPTH, ">", CRect(974, 170, 1028, 196));
  l.Place(CtlKind::Frame, IDC_SOIL_LAYERS, "", CRect(408, 294, 1028, 430));
  l.Place(CtlKind::Frame, IDC_SOIL_BEARING, "", CRect(408, 434, 1028, 550));
  l.Place(CtlKind::Button, IDC_CORRECTION_TABLE, "地基承载力修正系数表", CRect(408, 554, 640, 580));
  // 造价、工期及其它
  l.Place(CtlKind::Frame, IDC_COST_GRID, "", CRect(408, 78, 1028, 360));
  l.Place(CtlKind::Frame, IDC_DRAWING_GRID, "", CRect(408, 364, 1028, 580));
  // The menu reaches these; the buttons stay, out of sight, for the keyboard's and the scripts' sake.
  l.Place(CtlKind::Button, IDC_READ, "读数据", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_SAVE, "存数据", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_SHOW_DRAWING, "查简图", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_SHOW_REPORT, "查报表", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_TEMPLATE, "存模板", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_COMPOSITE_TOOL, "桩间距--置换率", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(844, 592, 934, 620));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(940, 592, 1028, 620));
}

void CTreatMainDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_NAME, m_strName);
}

std::vector<CTreatTable*> CTreatMainDlg::Grids(int kind) {
  switch (kind) {
    case 0: return {&m_tabMethod, &m_tabLayers};
    case 1: return {&m_tabFoundation};
    case 2: return {&m_tabSoil, &m_tabSoilLayers, &m_tabSoilBearing};
    case 3: return {&m_tabCost, &m_tabDrawing};
    default: return {};
  }
}

std::vector<UINT> CTreatMainDlg::Buttons(int kind) const {
  if (kind == 0) return {IDC_CAPACITY, IDC_SPACING, IDC_CUSHION_ANGLE, IDC_COMPOSITE_ANGLE, IDC_COMPOSITE_MODULI};
  if (kind == 2) return {IDC_COMPRESS_DEPTH, IDC_CORRECTION_TABLE};
  return {};
}

BOOL CTreatMainDlg::OnInitDialog() {
  m_strName = m_item.m_strName;
  CDialog::OnInitDialog();
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_SHOW_DRAWING, IDC_SHOW_REPORT, IDC_TEMPLATE, IDC_COMPOSITE_TOOL})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", IDC_READ},
                   {"数据存盘到文件", IDC_SAVE},
                   {"查看计算图形结果", IDC_SHOW_DRAWING},
                   {"查看计算报表结果", IDC_SHOW_REPORT},
                   {"计算", IDC_CALC},
                   {"桩间距--置换率计算", IDC_COMPOSITE_TOOL},
                   {"将此例题加入模板库", IDC_TEMPLATE},
                   {"返回", IDC_RETURN}}}});
  SetMenu(&menu);
  treat_pictures::InstallPictures();
  for (const auto& [id, tip] : kButtonTips)
    if (CWnd* w = GetDlgItem(id); w && w->m_hWnd) w->m_hWnd->setToolTip(QString::fromUtf8(tip));
  CreateDxfWnd(this, &m_sketchWnd, IDC_SKETCH, SW_SHOW);
  CreateDxfWnd(this, &m_layoutWnd, IDC_LAYOUT_PICTURE, SW_HIDE);
  // The two-pile method splits its layers by its own rule when it is edited.
  if (m_item.m_nMethod != 11) m_item.PrepareLayers();
  m_derivedModuli = m_item.DeriveCompositeModuli();
  m_kinds = m_item.m_nTabOrder == 1 ? std::array<int, kPages>{1, 2, 0, 3} : std::array<int, kPages>{0, 1, 2, 3};
  const UINT ids[kPages][3] = {{IDC_METHOD_GRID, IDC_LAYER_GRID, 0},
                               {IDC_FOUNDATION_GRID, 0, 0},
                               {IDC_SOIL_GRID, IDC_SOIL_LAYERS, IDC_SOIL_BEARING},
                               {IDC_COST_GRID, IDC_DRAWING_GRID, 0}};
  for (int kind = 0; kind < kPages; ++kind) {
    const std::vector<CTreatTable*> grids = Grids(kind);
    for (size_t g = 0; g < grids.size(); ++g) {
      grids[g]->m_pItem = &m_item;
      CreateEasyTable(this, grids[g], ids[kind][g], 5);
    }
  }
  for (int t = 0; t < kPages; ++t) m_tab.InsertItem(t, kPageNames[PageKind(t)]);
  m_tab.SetCurSel(0);
  ShowPage(0);
  RedrawSketch();
  UpdateLayoutPicture();
  return TRUE;
}

void CTreatMainDlg::ForceCompositeFormula() {
  CTreatMethod* m = m_item.GetMethod();
  if (!m) return;
  const int i = m_item.m_nMethod;
  if (treat_tables::IsGranular(i)) m->m_nFormula = 1;
  else if (i == 3 || i == 4 || i == 5 || i == 6 || i == 12) m->m_nFormula = 0;
}

void CTreatMainDlg::UpdateButtons() {
  ForceCompositeFormula();
  const int i = m_item.m_nMethod;
  const bool methodPage = PageKind(m_nPage) == 0, soilPage = PageKind(m_nPage) == 2;
  auto show = [&](UINT id, bool on) {
    if (CWnd* b = GetDlgItem(id)) b->ShowWindow(on ? SW_SHOW : SW_HIDE);
  };
  show(IDC_CUSHION_ANGLE, methodPage && i == 0);
  show(IDC_SPACING, methodPage && (i == 2 || i == 8));
  show(IDC_CAPACITY, methodPage && (i == 3 || i == 5 || i == 6));
  show(IDC_COMPOSITE_ANGLE, methodPage && i != 0);
  show(IDC_COMPOSITE_MODULI, methodPage && i != 0);
  show(IDC_COMPRESS_DEPTH, soilPage);
  show(IDC_CORRECTION_TABLE, soilPage);
  // The compressed zone is the engineer's own in a check.
  if (CWnd* b = GetDlgItem(IDC_COMPRESS_DEPTH)) b->EnableWindow(m_item.m_nTarget != 0);
}

void CTreatMainDlg::RunCapacity(int code, int pile) {
  CPileCapacityDlg dlg(m_item, code, this);
  dlg.m_nPile = pile;
  dlg.DoModal();
}

void CTreatMainDlg::OnCapacity() {
  const int m = m_item.m_nMethod;
  if (m != 3 && m != 5 && m != 6 && m != 12) return;
  RunCapacity(m, 0);
  OnDataChanged(0, 0);
}

void CTreatMainDlg::OnSpacing() {
  if (m_item.m_nMethod != 2 && m_item.m_nMethod != 8) return;
  CPileSpacingDlg dlg(m_item, this);
  dlg.DoModal();
  RedrawSketch();
  OnDataChanged(0, 0);
}

void CTreatMainDlg::OnCushionAngle() {
  if (m_item.m_nMethod != 0) return;
  CCushionAngleDlg dlg(m_item, this);
  dlg.DoModal();
  RefreshPages();
}

void CTreatMainDlg::OnCompositeAngles() {
  CTreatMethod* m = m_item.GetMethod();
  if (!m) return;
  std::array<float, CTreatSoilLayers::kRecords> angles{};
  m_tabLayers.m_bEdited = true;
  m->InitCompositeAngles(angles.data(), 1);
  int top = 0, bottom = -1;
  m->GetTreatedLayerRange(top, bottom);
  for (int i = std::max(top, 0); i <= bottom && i < CTreatMethod::kLayers; ++i) m->m_fTheta[static_cast<size_t>(i)] = angles[static_cast<size_t>(i)];
  m_tabLayers.UpdateTable();
}

void CTreatMainDlg::OnCompositeModuli() {
  if (!m_item.GetMethod()) return;
  m_tabLayers.m_bEdited = true;
  m_derivedModuli = m_item.DeriveCompositeModuli();
  m_item.StoreCompositeModuli(m_derivedModuli);
  m_tabLayers.UpdateTable();
}

void CTreatMainDlg::OnCompressionDepth() {
  if (m_item.m_nTarget == 0) return;
  m_item.PrepareLayers();
  m_item.CalcCompressionDepth();
  m_tabSoil.UpdateTable();
}

void CTreatMainDlg::OnCorrectionTable() {
  CBearingCorrectionDlg dlg(this);
  dlg.DoModal();
}

void CTreatMainDlg::OnCompositeTool() {
  CCompositeToolDlg dlg(this);
  dlg.DoModal();
}

LRESULT CTreatMainDlg::OnCellButton(WPARAM wp, LPARAM lp) {
  const int code = static_cast<int>(lp);
  if (code >= 1 && code <= 6 && m_item.m_nMethod == 11) {
    static const int kKinds[3] = {3, 5, 6};
    const int kind = kKinds[(code - 1) % 3], pile = code <= 3 ? 0 : 1;
    auto& multi = static_cast<CMultiPileMethod&>(*m_item.MethodObject(11));
    // The capacity is worked out on that kind's own object, with this pile's sizes.
    CTreatMethod& target = *m_item.MethodObject(kind);
    target.m_nDiameter = pile == 0 ? multi.m_nDiameter1 : multi.m_nDiameter;
    target.m_fLambda1 = pile == 0 ? multi.m_fLambdaP1 : multi.m_fLambda1;
    target.m_fLength = pile == 0 ? multi.m_fLength1 : multi.m_fLength2;
    target.m_nCushionThick = multi.m_nCushionThick;
    multi.m_nCurrentPile = pile;
    RunCapacity(kind, pile);
  } else if (code == 1153) {
    OnCapacity();
    return 0;
  } else {
    return 0;
  }
  (void)wp;
  OnDataChanged(0, 0);
  m_sketchWnd.SetFocus();
  m_tabMethod.Invalidate();
  return 0;
}

void CTreatMainDlg::ShowPage(int tab) {
  if (tab < 0 || tab >= kPages) return;
  m_nPage = tab;
  const int shown = PageKind(tab);
  for (int kind = 0; kind < kPages; ++kind) {
    for (CTreatTable* t : Grids(kind))
      if (t->m_hWnd) t->ShowWindow(kind == shown ? SW_SHOW : SW_HIDE);
    for (UINT id : Buttons(kind))
      if (CWnd* b = GetDlgItem(id)) b->ShowWindow(kind == shown ? SW_SHOW : SW_HIDE);
  }
  if (m_layoutWnd.m_hWnd) {
    // The picture fills its placeholder: the placeholder goes with it, or it would cover the other pages.
    m_layoutWnd.ShowWindow(shown == 1 ? SW_SHOW : SW_HIDE);
    if (QWidget* holder = m_layoutWnd.m_hWnd->parentWidget(); holder && holder != m_hWnd) holder->setVisible(shown == 1);
  }
  UpdateButtons();
}

void CTreatMainDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(m_tab.GetCurSel());
  for (CTreatTable* t : Grids(PageKind(m_nPage))) t->UpdateTable();
  UpdateButtons();
  RedrawSketch();
  if (result) *result = 0;
}

void CTreatMainDlg::RefreshPages() {
  for (int kind : {0, 2, 1, 3})
    for (CTreatTable* t : Grids(kind))
      if (t->m_hWnd) t->UpdateTable();
  UpdateButtons();
  UpdateLayoutPicture();
}

void CTreatMainDlg::UpdateLayoutPicture() {
  auto picture = std::make_unique<CBase_SGT>();
  m_item.DrawLayoutPicture(*picture);
  treat_pictures::DrawSectionBeside(m_item, *picture, 15.0f);
  m_layoutWnd.SetDxf(picture.get());
  m_pLayout = std::move(picture);
  if (m_layoutWnd.m_hWnd) m_layoutWnd.All();
}

LRESULT CTreatMainDlg::OnDataChanged(WPARAM, LPARAM) {
  m_tabLayers.m_bEdited = true;
  const CTreatItem::CompositeModuli now = m_item.DeriveCompositeModuli();
  if (m_item.HoldsCompositeModuli(m_derivedModuli)) m_item.StoreCompositeModuli(now);
  m_derivedModuli = now;
  RefreshPages();
  return 0;
}

LRESULT CTreatMainDlg::OnSketchChanged(WPARAM, LPARAM) {
  m_tabLayers.m_bEdited = true;
  RedrawSketch();
  return 0;
}

void CTreatMainDlg::RedrawSketch() {
  auto sketch = std::make_unique<CBase_SGT>();
  m_item.DrawSketch(*sketch);
  m_sketchWnd.SetDxf(sketch.get());
  m_pSketch = std::move(sketch);
  ++m_nSketches;
  if (m_sketchWnd.m_hWnd) m_sketchWnd.All();
}

void CTreatMainDlg::OnReturn() {
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  EndDialog(IDOK);
}

namespace {
CString AskFile(BOOL open, CWnd* owner) {
  CFileDialog dlg(open, nullptr, "*.GQTX", open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  kFilter, owner);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}
}  // namespace

void CTreatMainDlg::OnReadData() {
  const CString path = AskFile(TRUE, this);
  if (path.IsEmpty()) return;
  std::string p = path.GetString();
  if (!m_item.LoadData(p.data())) return;  // the item has said what it refused and kept its values
  m_item.LinkMembers();
  // The item's result files keep the names of the item being edited.
  if (!m_base.empty()) {
    const CString name = m_item.m_strName;
    m_item.SetFileName(m_base.c_str());
    m_item.m_strName = name;
  }
  m_strName = m_item.m_strName;
  UpdateData(FALSE);
  if (m_item.m_nMethod != 11) m_item.PrepareLayers();
  RefreshPages();
  RedrawSketch();
}

void CTreatMainDlg::OnSaveData() {
  // A cancelled chooser leaves the item as it was, description too.
  const CString path = AskFile(FALSE, this);
  if (path.IsEmpty()) return;
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  std::string p = path.GetString();
  const int saved = m_item.SaveData(p.data());
  if (!m_base.empty()) {
    const CString name = m_item.m_strName;
    m_item.SetFileName(m_base.c_str());
    m_item.m_strName = name;
  }
  if (!saved) AfxMessageBox("数据文件写不进 : " + path, MB_OK | MB_ICONWARNING);
}

// Looking at the results takes nothing typed into the dialog: only 返回, the
// saves and 计算 take the description.
void CTreatMainDlg::OnShowDrawing() {
  EndDialog(IDOK);
  ShowItemDrawing(&m_item);
}

void CTreatMainDlg::OnShowReport() {
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
  EndDialog(IDOK);
}

void CTreatMainDlg::OnSaveTemplate() {
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  if (CMainFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(0);
}

void CTreatMainDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  if (m_item.m_nMethod == 11) {
    auto& multi = static_cast<CMultiPileMethod&>(*m_item.MethodObject(11));
    multi.m_fLength = std::max(multi.m_fLength1, multi.m_fLength2);
  }
  if (!m_base.empty()) {
    const CString name = m_item.m_strName;
    m_item.SetFileName(m_base.c_str());
    m_item.m_strName = name;
  }
  tell_error(-8899, "");
  // The new book and drawings replace the item's previous ones only as a whole set.
  CItemCalculation calc;
  calc.baseName = m_base.empty() ? m_item.m_strName.GetString() : m_base.c_str();
  calc.dialog = this;
  calc.limits = [this] { return grout::TreatLimits(m_item); };
  if (!CalculateItemResults(calc, [this] { return m_item.Calculate(G_strWorkPath) == 0; })) return;
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
  if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_item.GetDxfFileName(0));
  EndDialog(0);
}

int RunTreatMainDialog(CTreatItem& item, const std::string& baseName, CWnd* owner) {
  CTreatMainDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
