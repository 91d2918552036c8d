#include "slipcal_module.h"

#include <memory>
#include <string>

#include "calc/SlipcalCalc.h"
#include "drawkit3d/globals.h"
#include "mfc/paths.h"
#include "dialogs/SlopeCalcDlg.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"

namespace {

// A slope item through the framework's item operations. Its readers take a
// file whole or not at all and say why; a refused file is then neither opened
// nor saved over by the framework.
template <class T>
class CSlopeItemOps : public CItemTypeOps {
 public:
  CJsBaseData* Data() override { return &Item(); }
  // Made on first use, not with the application object: the model's tables
  // are other translation units' statics.
  T& Item() {
    if (!m_item) m_item = std::make_unique<T>();
    return *m_item;
  }
  int LoadFile(const char* path) override {
    std::string p = path ? path : "";
    if (!Item().LoadData(p.data())) return 0;
    EndPicking();
    return 1;
  }
  int SaveFile(const char* path) override {
    std::string p = path ? path : "";
    return Item().SaveData(p.data());
  }
  // Result names come from the item's own base name, never from what a file
  // says: a copied item file must not show or overwrite another item's results.
  int SetResultFiles(const char* baseName) override { return Item().SetFileName(baseName ? baseName : ""); }
  void ResetToDefault() override { Item() = T(); }
  // The description names the item before its file is read: an item whose
  // file is gone must not open under the description of the item edited before.
  void BeforeDispatch() override {
    if (CBaseMFrame* frame = GetMainFrame()) Item().m_strTitle = frame->m_strItemTitle;
    EndPicking();
  }

 private:
  // The kind's one object carries the three-point picking from window to
  // window, but the item file does not: an item read or made over it would
  // otherwise open still picking for the item before, its clicks taken as that
  // item's points, its circle overwritten and "计算" held off. It stands as a
  // data file read leaves it.
  void EndPicking() {
    T& d = Item();
    d.m_nSanDianZhuangTai[0] = 0;
    d.m_nSanDianZhuangTai[1] = 3;
    d.m_nSanDianZhuangTai[2] = 3;
  }

  std::unique_ptr<T> m_item;
};

template <class T>
std::shared_ptr<CSlopeItemOps<T>>& OpsOf() {
  static auto ops = std::make_shared<CSlopeItemOps<T>>();
  return ops;
}

// The design dialog of a kind.
template <class T>
int RunKind(CJsBaseData& d, CWnd* owner, int kind) {
  return RunSlopeCalcDialog(static_cast<T&>(d), kind, owner);
}

}  // namespace

CSlipcalData_DengHou& G_DengHouData() { return OpsOf<CSlipcalData_DengHou>()->Item(); }
CSlipcalData_QingXie& G_QingXieData() { return OpsOf<CSlipcalData_QingXie>()->Item(); }
CSlipcalData_FuZa& G_FuZaData() { return OpsOf<CSlipcalData_FuZa>()->Item(); }

CModuleSettings& SlipcalSettings() {
  static CModuleSettings s = [] {
    CModuleSettings m;
    m.programName = "Slipcal";
    m.docTemplateString = "\nSlipcal\nSlipcal\n\n\nSlipcal.Document\nSlipcal Document";
    m.itemPrefix = "WD";
    m.mainWndClass = "VR_QK40_SLIPCAL_MAINWND";
    m.frameTitle = "边坡稳定(%s)";
    m.productTitle = "";
    m.programTitle = "边坡稳定分析系统";
    m.version = "6.5";
    m.aboutTitleId = 1170;
    m.aboutVersionId = 1171;
    m.aboutOkText = "确认";
    m.calcItemId = 1004;
    m.calcWithoutItemAdds = true;
    m.templateCancelAddsNothing = true;
    m.deleteSelectsPrevious = true;
    m.resultListTakesFirst = true;
    m.helpFile = "Slipcal.chm";
    m.projectFile = "Slipcal.PRJ";
    m.backupFile = "Slipcal.BAK";
    m.projectHeader = "Varnoth Slipcal Project v1.0";
    m.templateIndex = "Slipcal.MB";
    m.templateHeader = "Varnoth Slipcal MoBan v1.0";
    m.templateFile = "Slipcal_%04d.DAT";
    m.defaultProjectName = "****工程稳定计算";
    m.defaultProjectNumber = "990001";
    m.standardLabel = "选择行业：";
    // "GCXX.BOX" as this program has always written and read it.
    m.projectFieldBytes = 255;
    m.projectLineBytes = 289;
    // Its item files' lines as its item list has always read them: up to 289
    // bytes, a result entry's title, drawing and report.
    m.itemLineBytes = 289;
    m.queryEntryFieldFile = false;
    // This program's books are marked red by hand from the report view.
    m.reportRedTextCommand = 32844;
    // A stored template is named to the engineer as its window describes it.
    m.templateSavedNamesDescription = true;
    m.textScaleEditId = 1006;
    m.gotoLineEditId = 1006;
    m.reportSaveAsksForUnnamedBook = true;
    // 226 is this program's soil-column tolerance dialog.
    m.templateChoiceDialogId = 220;
    m.showDrawingNullTakesLast = true;
    m.drawingCopyEvenMargins = true;
    m.bookPicturesAsCopied = true;
    // Its report view wraps a book's lines at 1000 pixels of the control.
    m.reportFormatRect = CRect(5, 5, 1000, 1000);
    // Bar 116 as the resource sizes it, one row of 272 x 13 dialog units. A
    // combo's height there is its drop-down list's; the box itself keeps the row.
    // The controls stand edge to edge: the item list ends where "增" begins.
    m.itemBar = [] {
      CDialogLayout l;
      auto place = [&l](CtlKind kind, UINT id, const char* text, int x, int cx) {
        l.Place(kind, id, text, CDialogLayout::Dlu(x, 0, cx, 12));
      };
      place(CtlKind::ComboList, 32833, "", 1, 147);
      place(CtlKind::Button, 1002, "增", 148, 13);
      place(CtlKind::Button, 1003, "删", 161, 13);
      place(CtlKind::Button, 1004, "算", 174, 13);
      place(CtlKind::ComboList, 32832, "", 187, 85);
      const CRect bar = CDialogLayout::Dlu(0, 0, 272, 13);
      l.size = CSize(bar.Width(), bar.Height());
      return l;
    };
    // Hovering over a factor label draws its slip circle (centre in metres,
    // radius) from the item's own file: this program's calculations keep no
    // copy beside a drawing, so a file under the entry's name is none of the item's.
    m.drawItemQuery = [](CBase_SGT& canvas, int type, const char* file, float x, float y, float value) {
      const std::string path = file ? file : "";
      const size_t slash = path.rfind('/');
      const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
      std::string name = path.substr(folder.size());
      const size_t cut = name.rfind('_');
      if (cut != std::string::npos) name = name.substr(0, cut) + ".DAT";
      // The item's file as the folder holds it: one stored in other letters is still the item's.
      std::string item = paths::FindNoCase(folder.c_str(), name.c_str()).GetString();
      return slipcal::DrawSlipcalItemResult(type, item.data(), &canvas, x, y, value);
    };
    // An item's pore-pressure field goes with it into the template library and
    // from there, or from the item edited before, into a new item.
    SetCompanionFiles([](int type, const char* baseName) -> CString {
      if (baseName) return *baseName ? G_strWorkPath + baseName + "_SLC.DAT" : CString();
      const CModuleSettings& s = SlipcalSettings();
      if (type < 0 || type >= static_cast<int>(s.types.size()) || !s.types[type].ops) return CString();
      auto* d = dynamic_cast<CSlipcalData*>(s.types[type].ops->Data());
      return d ? d->PorePressureFieldPath() : CString();
    });
    m.typeCount = 3;
    m.calcItemsLabel = "本工程稳定计算项目选择";
    m.selectItemsText = "选择计算项目";
    m.types = {
        {"等厚土层土坡稳定计算", 32814, 1, OpsOf<CSlipcalData_DengHou>()},
        {"倾斜土层土坡稳定计算", 32816, 2, OpsOf<CSlipcalData_QingXie>()},
        {"复杂土层土坡稳定计算", 32817, 3, OpsOf<CSlipcalData_FuZa>()},
    };
    OpsOf<CSlipcalData_DengHou>()->designDialog = [](CJsBaseData& d, CWnd* owner) {
      return RunKind<CSlipcalData_DengHou>(d, owner, CSlopeCalcDlg::kDengHou);
    };
    OpsOf<CSlipcalData_QingXie>()->designDialog = [](CJsBaseData& d, CWnd* owner) {
      return RunKind<CSlipcalData_QingXie>(d, owner, CSlopeCalcDlg::kQingXie);
    };
    OpsOf<CSlipcalData_FuZa>()->designDialog = [](CJsBaseData& d, CWnd* owner) {
      return RunKind<CSlipcalData_FuZa>(d, owner, CSlopeCalcDlg::kFuZa);
    };
    auto limits = [](const CJsBaseData& d) { return slipcal::SlipcalLimits(static_cast<const CSlipcalData&>(d)); };
    OpsOf<CSlipcalData_DengHou>()->inputLimits = limits;
    OpsOf<CSlipcalData_QingXie>()->inputLimits = limits;
    OpsOf<CSlipcalData_FuZa>()->inputLimits = limits;
    return m;
  }();
  return s;
}

CMenuTable SlipcalHiddenMenu() {
  const CModuleSettings& m = SlipcalSettings();
  return {{"隐藏菜单",
           {{"清除视窗", ID_VIEW_CLEAR},
            {"等厚土层稳定计算", m.types[0].command},
            {"倾斜土层稳定计算", m.types[1].command},
            {"复杂土层稳定计算", m.types[2].command}}}};
}

CSlipcalApp::CSlipcalApp() : CModuleApp("Slipcal") { SetModuleSettings(&SlipcalSettings()); }

BOOL CSlipcalApp::InitInstance() {
  // Installed here, not with the application object: the question lives in
  // another library whose statics may not be built yet when theApp is.
  slipcal::g_AskReduceStep = slipcal::AskReduceStep;
  return CModuleApp::InitInstance();
}

BEGIN_MESSAGE_MAP(CMainFrame, CBaseMFrame)
  ON_COMMAND(32814, OnDengHouItem)
  ON_COMMAND(32816, OnQingXieItem)
  ON_COMMAND(32817, OnFuZaItem)
END_MESSAGE_MAP()

void CMainFrame::OnDengHouItem() { m_nLastDispatch = DispatchItem(0); }
void CMainFrame::OnQingXieItem() { m_nLastDispatch = DispatchItem(1); }
void CMainFrame::OnFuZaItem() { m_nLastDispatch = DispatchItem(2); }

CSlipcalApp theApp;
