// The widening design dialog: the dam dialogs' frame with the two embankments
// of a widening cross-section, its treatment tab following the embankment
// being edited, and the widening calculation.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <memory>

#include "dialogs/WideningDialog.h"
#include "dialogs/MaterialChecks.h"
#include "dialogs/design_dialog_parts.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/calculation.h"
#include "framework/views.h"
#include "items/WideningData.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "settlement/WideningSettlement.h"
#include "stability/SlipCircle.h"

namespace {

void CreatePage(CSoftSoilPage& page, CSoftSoilData* item, CWnd* host) {
  page.m_pItem = item;
  page.m_pHost = host;
  if (!page.m_hWnd) page.Create(host);
  page.ShowWindow(SW_HIDE);
}

void Refresh(CSoftSoilPage& page) {
  if (page.m_hWnd) page.Refresh();
}

// Between circles of a search: queued events at most every 30 ms, so that 返回
// and Esc reach the dialog while it calculates.
void PollEvents() {
  static QElapsedTimer last;
  if (last.isValid() && last.elapsed() < 30) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  last.start();
}

}  // namespace

BEGIN_MESSAGE_MAP(CWideningDlg, CDamDesignDlg)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_TAB1, OnWideningTabChange)
ON_MESSAGE(WM_ITEMDATA_CHANGED, OnWideningPageChanged)
ON_COMMAND(CDamDesignDlg::IDC_READ, OnWideningRead)
ON_COMMAND(CDamDesignDlg::IDC_CALC, OnWideningCalculate)
END_MESSAGE_MAP()

CWideningDlg::CWideningDlg(CWnd* parent) : CDamDesignDlg(IDD, parent) {}

CSimpleDamData* CWideningDlg::Item() const { return m_pData; }

CSoftSoilPage* CWideningDlg::DamLayerPage() {
  if (m_pData && m_pData->m_nEmbankmentType != 0) return &m_PolygonPage;
  return &m_FillPage;
}

void CWideningDlg::FileTypes(CString& filter, CString& initialName, bool) const {
  filter = "软土地基堤坝数据文件(*.ZQXP)|*.ZQXP||";
  initialName = "*.ZQXP";
}

// A widened section may stand on sloping ground, and the saved file is named for that.
void CWideningDlg::SaveFileTypes(CString& filter, CString& initialName) const {
  filter = "斜坡地基堤坝数据文件(*.ZQXP)|*.ZQXP||";
  initialName = "*.ZQXP";
}

int CWideningDlg::LoadItem(const char* path) { return m_pData ? m_pData->LoadFile(path) : 0; }

CSettlementCalc* CWideningDlg::NewCalculation() const { return new CWideningSettlementCalc; }

int CWideningDlg::RunCalculation(CSettlementCalc* calc, FILE* fp) {
  auto* widening = dynamic_cast<CWideningSettlementBase*>(calc);
  return widening && m_pData ? widening->Calculate(m_pData, fp) : 0;
}

void CWideningDlg::BeforeSketch() {
  if (!m_pData) return;
  m_pData->FitSlopesToHeight();
  m_pData->CacheSurfaceNodes();
  // Once the new embankment's vacuum preloading has been seen, the old
  // embankment is shown with the new one's vacuum zone on it.
  if (m_pData->m_nOutlineMode == 1 && m_pData->m_NewEmbankment.m_bVacuum) m_pData->m_nSketchMode = 1;
}

int CWideningDlg::SketchWithWater() const { return m_pData && m_pData->m_nEmbankmentType > 1 ? 1 : 0; }

// The subgrade dialogs' menu, entry for entry: a widening has no mirror and no plots.
void CWideningDlg::BuildMenu() {
  AddMenuItems({{"读入数据文件", IDC_READ},
                {"数据存盘到文件", IDC_SAVE},
                {"查看计算图形结果", IDC_VIEW_DRAWING},
                {"查看计算报表结果", IDC_VIEW_REPORT},
                {"计算", IDC_CALC},
                {nullptr, 0},
                {"将此例题加入模板库", ID_ADD_TEMPLATE},
                {nullptr, 0},
                {"读入CORIX岩土数据", ID_SURVEY_IMPORT},
                {nullptr, 0},
                {"返回", IDC_RETURN}});
}

BOOL CWideningDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  BuildMenu();
  for (UINT id : std::initializer_list<UINT>{IDC_READ, IDC_SAVE, IDC_VIEW_DRAWING, IDC_VIEW_REPORT, IDC_PICTURE,
                                             ID_PLOT_INSTANT, ID_PLOT_STAGED})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  // The phreatic start is found on the cached outline, so the outline comes first;
  // otherwise each opening derives it from the previous opening's outline.
  if (m_pData) {
    BeforeSketch();
    m_pData->SetWaterLineStart();
  }
  CreateSketchWindow();
  RedrawSketch();
  m_Tab.SetMinTabWidth(10);
  CreateWideningPages();
  BuildLowerTabs();
  m_PictureButton.Invalidate();
  if (m_pData) {
    m_strDescription = m_pData->m_strName;
    m_nCalcTarget = m_pData->m_nCalcTarget;
  }
  UpdateData(FALSE);
  return TRUE;
}

// ---- pages -----------------------------------------------------------------------------

void CWideningDlg::BindLowerPages() {
  for (CSoftSoilPage* p : {static_cast<CSoftSoilPage*>(&m_FillPage), static_cast<CSoftSoilPage*>(&m_PolygonPage),
                           static_cast<CSoftSoilPage*>(&m_LocatingPage), static_cast<CSoftSoilPage*>(&m_ShallowPage),
                           static_cast<CSoftSoilPage*>(&m_CushionPage), static_cast<CSoftSoilPage*>(&m_BermPage),
                           static_cast<CSoftSoilPage*>(&m_ReinforcePage), static_cast<CSoftSoilPage*>(&m_PreloadPage),
                           static_cast<CSoftSoilPage*>(&m_DrainPage), static_cast<CSoftSoilPage*>(&m_GranularPage),
                           static_cast<CSoftSoilPage*>(&m_CementPage), static_cast<CSoftSoilPage*>(&m_RigidPage),
                           static_cast<CSoftSoilPage*>(&m_VacuumPage)})
    p->m_pItem = m_pData;
  m_FillPage.m_bWidening = 1;
}

void CWideningDlg::CreateWideningPages() {
  m_List1.Clear();
  m_BasicPage.m_pActiveItem = m_pData ? m_pData->ActiveItem() : nullptr;
  const struct {
    CSoftSoilPage* page;
    const char* caption;
  } first[] = {{&m_BasicPage, "基本"},     {&m_SlopePage, "坡线"},     {&m_SurchargePage, "超载"},
               {&m_StagePage, "施工"},     {&m_ParamPage[0], "参数1"}, {&m_ParamPage[1], "参数2"},
               {&m_ParamPage[2], "参数3"}, {&m_ParamPage[3], "参数4"}};
  for (const auto& p : first) CreatePage(*p.page, m_pData, this);
  for (const auto& p : first) AddPage(m_Tab, m_List1, p.page, p.caption);
  m_Tab.SetCurSel(0);
  ShowSelectedPage(m_Tab, m_List1);

  CreatePage(m_GroundPage, m_pData, this);
  BindLowerPages();
  m_FlyAshPage.m_pItem = m_EpsPage.m_pItem = m_FoamPage.m_pItem = m_pData;
  for (CSoftSoilPage* p :
       {static_cast<CSoftSoilPage*>(&m_FillPage), static_cast<CSoftSoilPage*>(&m_PolygonPage),
        static_cast<CSoftSoilPage*>(&m_LocatingPage), static_cast<CSoftSoilPage*>(&m_EpsPage),
        static_cast<CSoftSoilPage*>(&m_FoamPage), static_cast<CSoftSoilPage*>(&m_ShallowPage),
        static_cast<CSoftSoilPage*>(&m_CushionPage), static_cast<CSoftSoilPage*>(&m_FlyAshPage),
        static_cast<CSoftSoilPage*>(&m_BermPage), static_cast<CSoftSoilPage*>(&m_ReinforcePage),
        static_cast<CSoftSoilPage*>(&m_PreloadPage), static_cast<CSoftSoilPage*>(&m_DrainPage),
        static_cast<CSoftSoilPage*>(&m_GranularPage), static_cast<CSoftSoilPage*>(&m_CementPage),
        static_cast<CSoftSoilPage*>(&m_RigidPage), static_cast<CSoftSoilPage*>(&m_VacuumPage)})
    CreatePage(*p, p->m_pItem, this);
}

void CWideningDlg::BuildLowerTabs() {
  for (int i = 0; i < m_List2.m_nCount; ++i)
    if (m_List2.m_pPages[i]) m_List2.m_pPages[i]->ShowWindow(SW_HIDE);
  m_nLowerTabSel = m_Tab2.GetCurSel();
  m_Tab2.DeleteAllItems();
  m_List2.Clear();
  BindLowerPages();
  AddPage(m_Tab2, m_List2, &m_GroundPage, "控制");
  const char* group = nullptr;
  const char* soil = nullptr;
  EditedNames(group, soil);
  AddPage(m_Tab2, m_List2, DamLayerPage(), soil);
  ListTreatmentPages(1);
}

void CWideningDlg::ListTreatmentPages(int list) {
  if (!m_pData) return;
  const bool newCurrent = m_pData->m_nBuildForm == 0 && m_pData->m_nOutlineMode == 1;
  // The special embankment materials belong to the new embankment only.
  for (UINT id : {CSpecialFillPageBase::IDC_GROUP, CSpecialFillPageBase::IDC_EPS, CSpecialFillPageBase::IDC_FOAM})
    if (CWnd* w = m_FillPage.GetDlgItem(id)) w->ShowWindow(newCurrent ? SW_SHOW : SW_HIDE);
  if (CWnd* w = m_FillPage.GetDlgItem(CSpecialFillPageBase::IDC_FLYASH)) w->ShowWindow(SW_HIDE);

  CSoftSoilData* A = m_pData->ActiveItem();
  const struct {
    bool on;
    CSoftSoilPage* page;
    const char* caption;
  } rows[] = {{A->m_bEps && newCurrent, &m_EpsPage, "土工泡沫塑料"},
              {A->m_bFoamSoil && newCurrent, &m_FoamPage, "现浇泡沫轻质土"},
              {true, &m_LocatingPage, "地基土"},
              {A->m_bShallow != 0, &m_ShallowPage, "浅层处置"},
              {A->m_bCushion && !m_pData->IsEpsRoad(), &m_CushionPage, "砂垫层"},
              {A->m_bFlyAsh != 0, &m_FlyAshPage, "粉煤灰"},
              {A->m_bBerm != 0, &m_BermPage, "反压护道"},
              {A->m_bSurchargePreload != 0, &m_PreloadPage, "超载预压"},
              {A->m_bGeogrid != 0, &m_ReinforcePage, "水平加筋"},
              {A->m_bDrains != 0, &m_DrainPage, "竖向排水体"},
              {A->m_bGranular != 0, &m_GranularPage, "粒料桩"},
              {A->m_bCementSoil != 0, &m_CementPage, "加固土桩"},
              {A->m_bRigidPiles != 0, &m_RigidPage, "刚性桩"},
              {A->m_bVacuum != 0, &m_VacuumPage, "真空预压"}};
  for (const auto& r : rows) {
    if (!r.on) continue;
    if (list) AddPage(m_Tab2, m_List2, r.page, r.caption);
    if (r.page != &m_LocatingPage) Refresh(*r.page);
  }
  if (list) {
    if (m_nLowerTabSel < 0 || m_nLowerTabSel >= m_Tab2.GetItemCount()) m_nLowerTabSel = 0;
    m_Tab2.SetCurSel(m_nLowerTabSel);
    ShowSelectedPage(m_Tab2, m_List2);
  }
  NameEditedEmbankment();
}

void CWideningDlg::EditedNames(const char*& group, const char*& soil) const {
  group = "原路堤处理";
  soil = "原路堤土";
  if (!m_pData) return;
  if (m_pData->m_nBuildForm != 0) {
    group = "路堤处理";
    soil = "路堤土";
  } else if (m_pData->m_nOutlineMode != 0) {
    group = "新路堤处理";
    soil = "新路堤土";
  }
}

void CWideningDlg::NameEditedEmbankment() {
  const char* group = nullptr;
  const char* soil = nullptr;
  EditedNames(group, soil);
  if (m_BasicPage.m_hWnd) m_BasicPage.SetDlgItemText(CTreatmentPageBase::IDC_GROUP, group);
  m_Tab2.Invalidate();
}

void CWideningDlg::SyncSpecialFill() {
  if (!m_pData) return;
  CSoftSoilData* A = m_pData->ActiveItem();
  if (A != m_pData) A->m_nOutlineMode = 1;
  m_FillPage.m_pItem = m_EpsPage.m_pItem = m_FoamPage.m_pItem = A;
  // The boxes show the edited embankment's choice; a widening has no
  // sand-cushion rule of its own here.
  SyncExclusiveMaterialBoxes(m_BasicPage.m_bBox[kBoxReinforced], m_FillPage.m_bEps, m_FillPage.m_bFoam, *A);
  if (m_BasicPage.m_hWnd) m_BasicPage.UpdateData(FALSE);
  if (m_FillPage.m_hWnd) m_FillPage.UpdateData(FALSE);
  // The special-fill settings of the edited embankment are those of the section.
  if (A != m_pData) CSoftSoilData::CopyLightFillSettings(m_pData, A);
  const bool newCurrent = m_pData->m_nBuildForm == 0 && m_pData->m_nOutlineMode == 1;
  if (!(m_FillPage.m_bEpsRemoved && !m_FillPage.m_bEps) && A->m_bEps && newCurrent) {
    m_pData->BuildEpsStack();
    m_pData->ApplyNewEmbankmentStack();
    if (m_EpsPage.m_hWnd) m_EpsPage.WriteHeightLabel();
  }
  // Foamed-soil edits reach the fill layers now, not only when the item is read again.
  if (newCurrent && A->m_bFoamSoil) CSoftSoilData::ApplyFoamSoilToLayers(A);
  for (CSoftSoilPage* p : {static_cast<CSoftSoilPage*>(&m_FillPage), static_cast<CSoftSoilPage*>(&m_EpsPage),
                           static_cast<CSoftSoilPage*>(&m_FoamPage)})
    Refresh(*p);
}

// ---- messages ----------------------------------------------------------------------------

void CWideningDlg::OnWideningTabChange(NMHDR*, LRESULT* result) {
  ShowSelectedPage(m_Tab, m_List1);
  const int sel = m_Tab.GetCurSel();
  if ((sel == kWideSlope || sel == kWideParam1 || sel == kWideParam2) && sel < m_List1.m_nCount &&
      m_List1.m_pPages[sel])
    m_List1.m_pPages[sel]->Refresh();
  RedrawSketch();
  m_PictureButton.Invalidate();
  if (result) *result = 0;
}

LRESULT CWideningDlg::OnWideningPageChanged(WPARAM wp, LPARAM) {
  if (!m_pData) return 0;
  const WPARAM code = wp;
  if (code == kPageCodeTreatment) {
    BuildLowerTabs();
    Refresh(m_ParamPage[1]);
    Refresh(m_ParamPage[0]);
  }
  if (code == kPageCodeTreatment || code == 6)
    for (CSoftSoilPage* p : {static_cast<CSoftSoilPage*>(&m_BasicPage), static_cast<CSoftSoilPage*>(&m_PolygonPage),
                             static_cast<CSoftSoilPage*>(&m_StagePage), static_cast<CSoftSoilPage*>(&m_SlopePage),
                             static_cast<CSoftSoilPage*>(&m_ParamPage[3])})
      Refresh(*p);
  switch (code) {
    case 151:
      Refresh(m_LocatingPage);
      Refresh(m_ShallowPage);
      Refresh(m_ParamPage[3]);
      break;
    case 152:
      Refresh(m_PreloadPage);
      Refresh(m_StagePage);
      break;
    case kPageCodeVacuum:
      Refresh(m_VacuumPage);
      Refresh(m_StagePage);
      break;
    case kPageCodeDrain: Refresh(m_DrainPage); break;
    case kPageCodeShallow: Refresh(m_ParamPage[3]); break;
    case 161:
      Refresh(m_ParamPage[3]);
      ListTreatmentPages(0);
      break;
    case kPageCodeSlopeLine:
      m_pData->FitSlopesToHeight();
      Refresh(m_PolygonPage);
      break;
    case 1312:
      m_pData->FitSlopesToHeight();
      m_BasicPage.ShowWaterButton();
      for (CSoftSoilPage* p : {static_cast<CSoftSoilPage*>(&m_BasicPage), static_cast<CSoftSoilPage*>(&m_SlopePage),
                               static_cast<CSoftSoilPage*>(&m_FillPage), static_cast<CSoftSoilPage*>(&m_PolygonPage),
                               static_cast<CSoftSoilPage*>(&m_SurchargePage), static_cast<CSoftSoilPage*>(&m_StagePage)})
        Refresh(*p);
      m_SlopePage.Relabel();
      m_SurchargePage.Relabel();
      BuildLowerTabs();  // position 1 follows the embankment type
      break;
    case kPageCodeEmbankmentChoice:
      BuildLowerTabs();
      m_BasicPage.m_pActiveItem = m_pData->ActiveItem();
      for (CSoftSoilPage* p : {static_cast<CSoftSoilPage*>(&m_BasicPage), static_cast<CSoftSoilPage*>(&m_FillPage),
                               static_cast<CSoftSoilPage*>(&m_PolygonPage), static_cast<CSoftSoilPage*>(&m_SurchargePage),
                               static_cast<CSoftSoilPage*>(&m_StagePage), static_cast<CSoftSoilPage*>(&m_SlopePage)})
        Refresh(*p);
      m_SlopePage.Relabel();
      m_SurchargePage.Relabel();
      break;
    default: break;
  }
  if (code == 1 || code == kPageCodeTreatment || code == kPageCodeEmbankmentChoice) SyncSpecialFill();
  m_pData->SetWaterLineStart();
  m_pData->NormaliseWaterLine();
  m_PictureButton.Invalidate();
  RedrawSketch();
  return 0;
}

// ---- commands --------------------------------------------------------------------------------

void CWideningDlg::OnWideningRead() {
  if (!m_pData) return;
  CString filter, name;
  FileTypes(filter, name, true);
  CFileDialog dlg(TRUE, nullptr, name, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  const CString base = m_pData->m_strBaseName;
  if (!LoadItem(dlg.GetPathName())) return;
  m_pData->SetWaterLineStart();
  m_pData->NormaliseWaterLine();
  if (m_pData->m_NewEmbankment.m_bEps || m_pData->m_bEps) {
    m_pData->BuildEpsStack();
    m_pData->ApplyNewEmbankmentStack();
  }
  m_pData->SetResultFiles(base);
  m_strDescription = m_pData->m_strName;
  m_nCalcTarget = m_pData->m_nCalcTarget;
  UpdateData(FALSE);
  for (CSoftSoilPage* p :
       {static_cast<CSoftSoilPage*>(&m_BasicPage), static_cast<CSoftSoilPage*>(&m_SlopePage),
        static_cast<CSoftSoilPage*>(&m_SurchargePage), static_cast<CSoftSoilPage*>(&m_StagePage),
        static_cast<CSoftSoilPage*>(&m_ParamPage[0]), static_cast<CSoftSoilPage*>(&m_ParamPage[1]),
        static_cast<CSoftSoilPage*>(&m_ParamPage[2]), static_cast<CSoftSoilPage*>(&m_ParamPage[3]),
        static_cast<CSoftSoilPage*>(&m_GroundPage), static_cast<CSoftSoilPage*>(&m_PolygonPage),
        static_cast<CSoftSoilPage*>(&m_LocatingPage), static_cast<CSoftSoilPage*>(&m_FillPage),
        static_cast<CSoftSoilPage*>(&m_ShallowPage), static_cast<CSoftSoilPage*>(&m_CushionPage),
        static_cast<CSoftSoilPage*>(&m_FlyAshPage), static_cast<CSoftSoilPage*>(&m_EpsPage),
        static_cast<CSoftSoilPage*>(&m_FoamPage), static_cast<CSoftSoilPage*>(&m_PreloadPage),
        static_cast<CSoftSoilPage*>(&m_BermPage), static_cast<CSoftSoilPage*>(&m_ReinforcePage),
        static_cast<CSoftSoilPage*>(&m_DrainPage), static_cast<CSoftSoilPage*>(&m_GranularPage),
        static_cast<CSoftSoilPage*>(&m_CementPage), static_cast<CSoftSoilPage*>(&m_RigidPage),
        static_cast<CSoftSoilPage*>(&m_VacuumPage)})
    Refresh(*p);
  BuildLowerTabs();
  RedrawSketch();
  SendMessage(WM_ITEMDATA_CHANGED, 0, 0);
}

void CWideningDlg::OnWideningCalculate() {
  CWideningData* item = m_pData;
  if (!item || m_bCalculating) return;
  if (!UpdateData(TRUE)) return;
  item->m_strName = m_strDescription;
  struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  } wait;

  const int previousMode = item->m_nConsolPlotMode;
  item->m_nConsolPlotMode = 0;
  const CString base = item->m_strBaseName;
  item->SetResultFiles(base);
  m_nCloseAfterCalc = -1;
  CItemCalculation run;
  run.baseName = base;
  run.dialog = this;
  run.limits = [item] { return SoftSoilLimits(*item); };
  run.stoppedByPerson = [this] { return m_nCloseAfterCalc >= 0; };
  int r = 0;
  // The vacuum-zone switch is the live sketch's: what was on screen must not
  // change the result sketch (it would dimension the old embankment under the
  // completed new one) nor the drawings of the calculation's copies.
  struct SketchModeCleared {
    CWideningData* item;
    int kept;
    explicit SketchModeCleared(CWideningData* d) : item(d), kept(d->m_nSketchMode) { d->m_nSketchMode = 0; }
    ~SketchModeCleared() { item->m_nSketchMode = kept; }
  } sketchMode(item);
  const bool done = CalculateItemResults(run, [&] {
    design_dialog::WriteSketchFile(G_strWorkPath + item->GetDxfFileName(0), [&](CBase_SGT* canvas) {
      // The sketch shows the completed new embankment, whichever one is being edited.
      const int selector = item->m_nOutlineMode;
      item->m_nOutlineMode = 1;
      item->m_nActivePart = 2;
      item->DrawSketch(canvas, item->m_nEmbankmentType > 1 ? 1 : 0);
      item->m_nOutlineMode = selector;
    });
    CSaveFile book;
    FILE* fp = design_dialog::OpenBookFile(book, G_strWorkPath + item->GetRtfFileName(0));
    if (!fp) return false;
    std::unique_ptr<CSettlementCalc> calc(NewCalculation());
    m_bCalculating = true;
    LockInput(true);
    {
      void (*old)() = g_pfnStabilityPoll;
      g_pfnStabilityPoll = &PollEvents;
      r = RunCalculation(calc.get(), fp);
      g_pfnStabilityPoll = old;
    }
    LockInput(false);
    m_bCalculating = false;
    if (r != 1) return false;
    // The dam types get the book in dam wording.
    const bool dam = item->m_nEmbankmentType > 1;
    design_dialog::FinishBook(book, item->GetRtfFileName(0), [dam](const CString& path) {
      if (dam) ReplaceRoadTermsInReport(path);
    });
    return true;
  });
  if (done) m_strLastReport = design_dialog::ShowResults(item->GetRtfFileName(0), item->GetDxfFileName(0));
  if (!done) design_dialog::KeepPreviousResults(*item, previousMode);
  m_nLastCalcResult = done ? 1 : (r == 1 ? 0 : r);
  if (m_nCloseAfterCalc >= 0) {
    if (m_nCloseAfterCalc == IDOK) item->m_strName = m_strDescription;
    EndDialog(m_nCloseAfterCalc);
    return;
  }
  if (done) EndDialog(0);
}

int RunWideningDialog(CWideningData& item, CWnd* owner) {
  item.m_bStabilityResult = 0;
  CWideningDlg dlg(owner);
  dlg.m_pData = &item;
  return static_cast<int>(dlg.DoModal());
}
