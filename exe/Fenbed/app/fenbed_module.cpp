/*
 * Fills the one settings object that the module framework runs the program from, and ties the
 * frame's commands to the five item types. OpsOf keeps one operations object for each data class,
 * and the settings' type table and the Fenbed...() accessors share it, so both reach the same item
 * data. The constructor of theApp asks for the settings before main runs; the function-local
 * statics let each piece come into being when it is first asked for. An item type is known by its
 * row in the table, counted from 0, and the frame's handlers pass that row to DispatchItem.
 */
#include "fenbed_module.h"

#include "dialogs/BackAnalysisDlg.h"
#include "dialogs/DamDialogs.h"
#include "dialogs/ShearStrengthDlg.h"
#include "dialogs/SubgradeDialogs.h"
#include "dialogs/WideningDialog.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "stability/ItemQuery.h"

// The widening item's answers to the input tables (tables/widening_hooks.cpp).
void InstallWideningTableHooks();

namespace {

template <class T>
std::shared_ptr<CItemTypeOpsOf<T>>& OpsOf() {
  // Made on the first call for T and kept until the program ends. Copies of this pointer share one
  // object, so a handler set later through OpsOf is also seen through the type table.
  static auto ops = std::make_shared<CItemTypeOpsOf<T>>();
  return ops;
}

// The widening item forgets its stability result before each dispatch.
class CWideningItemOps : public CItemTypeOpsOf<CWideningData> {
 public:
  void BeforeDispatch() override { Object().m_bStabilityResult = 0; }
};

// Has to stand before the first use of OpsOf<CWideningData>, because a template cannot be
// specialized after it has been instantiated. The pointer keeps the base type, so BeforeDispatch
// is reached as a virtual function.
template <>
std::shared_ptr<CItemTypeOpsOf<CWideningData>>& OpsOf<CWideningData>() {
  static std::shared_ptr<CItemTypeOpsOf<CWideningData>> ops = std::make_shared<CWideningItemOps>();
  return ops;
}

}  // namespace

CSoftSoilData& FenbedSimpleSubgrade() { return OpsOf<CSoftSoilData>()->Object(); }
CComplexSubgradeData& FenbedComplexSubgrade() { return OpsOf<CComplexSubgradeData>()->Object(); }
CSimpleDamData& FenbedSimpleDam() { return OpsOf<CSimpleDamData>()->Object(); }
CComplexDamData& FenbedComplexDam() { return OpsOf<CComplexDamData>()->Object(); }
CWideningData& FenbedWidening() { return OpsOf<CWideningData>()->Object(); }

CModuleSettings& FenbedSettings() {
  // The lambda runs once, on the first call, so the table hooks are installed once and later calls
  // return the finished object.
  static CModuleSettings s = [] {
    InstallWideningTableHooks();
    CModuleSettings m;
    m.programName = "Fenbed";
    m.itemPrefix = "ZQ";
    m.mainWndClass = "VR_QK40_FENBED_MAINWND";
    m.frameTitle = "Varnoth软土地基(%s)";
    // Opening a project names its folder in the title; a start on a folder
    // from the command line keeps the frame's own title.
    m.titleOnCommandLineStart = false;
    m.productTitle = "Varnoth岩土工程系列软件--";
    m.programTitle = "软土地基路堤设计";
    m.version = "6.5";
    m.helpFile = "Fenbed.chm";
    m.projectFile = "Fenbed.PRJ";
    m.backupFile = "Fenbed.BAK";
    m.projectHeader = "Varnoth Fenbed Project v1.0";
    m.templateIndex = "Fenbed.MB";
    m.templateHeader = "Varnoth Fenbed MoBan v1.0";
    m.templateFile = "Fenbed_%04d.DAT";
    m.defaultProjectName = "****工程软土路基设计";
    m.defaultProjectNumber = "990001";
    m.frameResource = 113;
    m.docString = 114;
    m.cmdOpenProject = 32818;
    m.cmdSelectItems = 32826;
    m.cmdSaveData = 32843;
    m.cmdCalcInfo = 32831;
    m.cmdTableTips = 32845;
    m.extraCommands.push_back({32849, "用反算法预测沉降或固结度", [](CWnd* frame) { RunBackAnalysisWindow(frame); }});
    // Hovering over a factor label previews its slip circle.
    m.drawItemQuery = [](CBase_SGT& canvas, int type, const char* file, float x, float y, float value) {
      return DrawItemQuery(type, file, &canvas, x, y, value);
    };
    // Equals the number of rows in the table below, so a new type changes both.
    m.typeCount = 5;
    // The order of the rows is the type number used elsewhere: command 32817 stands in row 2, and
    // OnSimpleDamItem dispatches 2.
    m.types = {
        {"简单软土地基路基设计", 32814, 1, OpsOf<CSoftSoilData>()},
        {"复杂软土地基路基设计", 32816, 2, OpsOf<CComplexSubgradeData>()},
        {"简单软土地基堤坝设计", 32817, 3, OpsOf<CSimpleDamData>()},
        {"复杂软土地基堤坝设计", 32835, 4, OpsOf<CComplexDamData>()},
        {"既有软土路堤拓宽设计", 32836, 5, OpsOf<CWideningData>()},
    };
    // The subgrade types' design dialogs.
    OpsOf<CSoftSoilData>()->designDialog = [](CJsBaseData& d, CWnd* owner) {
      // The cast is unchecked: each of these functions may be set only on the operations of the
      // class it casts to.
      return RunSimpleSubgradeDialog(static_cast<CSoftSoilData&>(d), owner);
    };
    OpsOf<CComplexSubgradeData>()->designDialog = [](CJsBaseData& d, CWnd* owner) {
      return RunComplexSubgradeDialog(static_cast<CComplexSubgradeData&>(d), owner);
    };
    // The dam types' design dialogs.
    OpsOf<CSimpleDamData>()->designDialog = [](CJsBaseData& d, CWnd* owner) {
      return RunSimpleDamDialog(static_cast<CSimpleDamData&>(d), owner);
    };
    OpsOf<CComplexDamData>()->designDialog = [](CJsBaseData& d, CWnd* owner) {
      return RunComplexDamDialog(static_cast<CComplexDamData&>(d), owner);
    };
    // The widening type's design dialog.
    OpsOf<CWideningData>()->designDialog = [](CJsBaseData& d, CWnd* owner) {
      return RunWideningDialog(static_cast<CWideningData&>(d), owner);
    };
    // Every type is an embankment on soft ground: one table of what it can have.
    auto limits = [](const CJsBaseData& d) { return SoftSoilLimits(static_cast<const CSoftSoilData&>(d)); };
    // One function serves all five, since the other four data classes derive from CSoftSoilData.
    OpsOf<CSoftSoilData>()->inputLimits = limits;
    OpsOf<CComplexSubgradeData>()->inputLimits = limits;
    OpsOf<CSimpleDamData>()->inputLimits = limits;
    OpsOf<CComplexDamData>()->inputLimits = limits;
    OpsOf<CWideningData>()->inputLimits = limits;
    return m;
  }();
  return s;
}

CFenbedApp::CFenbedApp() : CModuleApp("Fenbed") { SetModuleSettings(&FenbedSettings()); }

BOOL CFenbedApp::InitInstance() {
  // The site-investigation import asks its strength choices in the program's dialogs.
  InstallShearStrengthDialogs();
  // Comes last, because the framework's start already opens the project named on the command line.
  return CModuleApp::InitInstance();
}

BEGIN_MESSAGE_MAP(CMainFrame, CBaseMFrame)
  ON_COMMAND(32817, OnSimpleDamItem)
  ON_COMMAND(32835, OnComplexDamItem)
END_MESSAGE_MAP()

void CMainFrame::OnSimpleDamItem() { m_nLastDispatch = DispatchItem(2); }
// The number is the row in the settings' type table, not the command or the number stored in that
// row.
void CMainFrame::OnComplexDamItem() { m_nLastDispatch = DispatchItem(3); }

CFenbedApp theApp;
