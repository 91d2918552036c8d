// The input tables of the soft-soil items: what every table of the family
// shares. A table is a small class on one of the two grids of Drawkit3D:
//   - CInputEasyTable (on CEasyTableWnd): the table declares its cells in
//     ReSetCellData, each bound by pointer straight into the item, so an
//     accepted edit is at once in the item the design dialog holds;
//   - CInputRowTable (on CTableWnd): the table answers the grid cell by cell
//     and stores the typed text itself in DealChangeData.
//
// Writing a new table:
//   1. Derive from CInputEasyTable (or CInputRowTable for a row grid), give the
//      class the name the dialogs use and, where it has cell sets, a public
//      m_nMode the host sets before creating the window.
//   2. In ReSetCellData: pick the data object (DataObject with the binding
//      rule the table follows), ClearEasyTable, IniEasyTable with the borders
//      (positions, or LieWid2LiePos over widths), the table-wide reactions
//      (AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0) and so on), then
//      row by row Caption(row, text) and the value cell with its limits, hint,
//      state, button and own reactions; build only the rows that apply and
//      finish with SetHangNum(rows built) and return 1.
//   3. Choice cells take the shared lists below; counts that size another
//      table send WM_TABLE_REFRESH so the page refreshes every table.
//   4. Never index an item array by a stored count without ClampCount.
//
// Choices made for the family:
// - A rebuild asked for while a change is being committed (a kind-4 reaction,
//   or the page calling UpdateTable on 0x1601 from inside the change) waits
//   until the change has ended: the value is stored, AfterDataChange has run
//   and every message has been sent; only then are the cells built again.
//   Other tables of the page rebuild at once.
// - A number typed into a limited cell outside its limits, a fraction typed
//   into an integer cell and text that is not a number are refused: the value
//   stays and the engineer is told the field and why. Nothing is silently
//   replaced by a limit.
// - Widening items: the widening item registers how
//   its active embankment, construction form, new-embankment item and
//   treatment mode are found (SetWideningTableHooks). Without hooks a
//   widening-type item binds to itself and shows the rows of its own values.
#pragma once

#include <algorithm>

#include "drawkit3d/gui/easytable.h"
#include "items/SoftSoilData.h"

// ---- messages and codes ---------------------------------------------------------
// WM_TABLE_CHANGED (0x1610), WM_TABLE_REFRESH (0x1601), WM_TABLE_CURROW (0x1611)
// and WM_TABLE_BUTTON (0x1617) come from the grid library. The codes in wParam
// of WM_TABLE_REFRESH that these tables send:
enum : WPARAM {
  kRefreshPage = 0,              // a count or value the page's tables depend on
  kRefreshCounts = 1,            // a count of the embankment or load pages
  kRefreshMethods = 151,         // a settlement, stability or consolidation method
  kRefreshRaisedFill = 152,      // the raised fill height option
  kRefreshStageCorrection = 223, // the average-consolidation correction method
};

// Cell-button codes (lParam of WM_TABLE_BUTTON).
inline constexpr int kButtonSettlementCoefficient = 201410301;
inline constexpr int kButtonPileModulus = 201410302;

// Picture resources the tables show.
enum : int {
  kBmpStFormulaTransport = 249,  // St = (m - 1 + Ut)Sc
  kBmpStFormulaWater = 250,      // St = mUtSc
  kBmpMsFormula = 270,
  kBmpEpFormula = 271,
  kBmpStrengthFormula1 = 246,
  kBmpStrengthFormula2 = 247,
  kBmpStrengthFormula3 = 248,
  kBmpTitleRate = 134,
  kBmpTitlePorePressure = 135,
  kBmpTitleSettlement = 194,
};

// The grey of values that do not apply.
inline constexpr COLORREF kGreyText = RGB(192, 192, 192);

// ---- shared choice lists ------------------------------------------------------------
// The value of a drop-down cell is the 0-based index of the chosen text unless the
// cell is given value texts.
#define FENBED_LIST(name, ...)                                \
  inline constexpr const char* const name[] = {__VA_ARGS__}; \
  inline constexpr int name##_N = static_cast<int>(sizeof(name) / sizeof(name[0]))

FENBED_LIST(G_strReinforcementMethod, "筋带力作用于切线方向", "筋带力作用于筋带方向");
FENBED_LIST(G_strTotalSettlementMethod, "经验系数法", "公式法");
FENBED_LIST(G_strPrimarySettlementMethod, "e-p曲线法", "e-lg(p)曲线法", "压缩模量法", "压缩系数法");
FENBED_LIST(G_strBasePressureMethod, "按多层土实际容重计算", "按土层平均容重计算");
FENBED_LIST(G_strTreatedZoneMethod, "桩土应力比法", "复合模量Es法", "复合地基桩身压缩量法");
FENBED_LIST(G_strPileLoadTransfer, "弹性理论传递法", "应力扩散角法", "等效实体法");
FENBED_LIST(G_strInstantSettlementMethod, "铁路路基手册法", "公路软基规范法");
FENBED_LIST(G_strCompressionIndexSource, "根据e-lgp曲线自动计算", "用户直接输入");
FENBED_LIST(G_strRaisedFill, "不考虑", "考虑");
FENBED_LIST(G_strBackAnalysisMethod, "双曲线法预测沉降", "沉降速率法预测沉降", "星野法预测沉降", "三点法预测沉降",
            "反算固结系数(孔隙水压力时程曲线)");
FENBED_LIST(G_strStabilityMethod, "Φ=0法", "改进的Φ=0法", "总应力法(瑞典条分法)", "有效固结应力法",
            "有效应力法(准Bishop法)");
FENBED_LIST(G_strStabilityMethodRoad, "Φ=0法", "改进总强度法", "总应力法(瑞典条分法)", "有效固结应力法",
            "简化Bishop法", "Janbu普遍条分法");
FENBED_LIST(G_strStabilityCodesRoad, "0", "1", "2", "3", "5", "6");
FENBED_LIST(G_strQuakeIntensity, "7度", "8度", "9度");
FENBED_LIST(G_strYesNo, "否", "是");
FENBED_LIST(G_strBaseDrainage, "不是排水层", "是排水层");
FENBED_LIST(G_strConsolMethodShort, "微分方程数值解法", "规范平均固结度法");
FENBED_LIST(G_strConsolMethod, "微分方程数值解法", "规范平均固结度法", "西南交大公式法");
FENBED_LIST(G_strLoadIncrementMethod, "填土高*容重法", "填土面积*容重法");
FENBED_LIST(G_strDrainEffect, "常规方法", "采用Orvane方法", "规范方法");
FENBED_LIST(G_strLayoutForm, "正方形", "等边三角形");
FENBED_LIST(G_strSearchMode, "自动搜索最危险滑裂面", "指定范围搜索最危险滑裂面", "给定圆心、半径计算安全系数",
            "给定圆心计算安全系数");
#undef FENBED_LIST

// ---- item values with more than one reading -------------------------------------------
// The total-settlement method (0 empirical coefficient, 1 formula S = Sd + Sc + Ss)
// is stored in the item's secondary-settlement switch: only the formula adds Ss.
inline int* TotalSettlementMethodOf(CSoftSoilData* item) { return &item->m_bSecondary; }
// The empirical coefficient applies: total method 0, vacuum preloading, rigid
// piles or a widening item.
int UsesEmpiricalSettlement(CSoftSoilData* item);
// Granular, cement-soil or rigid piles are switched on.
int HasPileTreatment(const CSoftSoilData* item);

inline int ClampCount(int n, int lo, int hi) { return std::clamp(n, lo, hi); }

// For the row grids whose sizes and test values have no upper limit: the
// number typed when it reads whole and is not negative, 0 for an emptied cell;
// otherwise the engineer is told why, naming field, and false comes back.
bool TakeTypedNonNegative(const CString& typed, const CString& field, double& out);

// ---- widening items --------------------------------------------------------------------
struct WideningTableHooks {
  // 0 the existing embankment, 1 the widened one.
  int (*activeEmbankment)(CSoftSoilData* widening) = nullptr;
  // 0 rebuilding an existing embankment, 1 a new embankment on sloping ground.
  int (*constructionForm)(CSoftSoilData* widening) = nullptr;
  CSoftSoilData* (*newEmbankment)(CSoftSoilData* widening) = nullptr;
  // 0 no pile treatment in either embankment, 1 one pile kind, 2 rigid piles or two kinds.
  int (*treatmentMode)(CSoftSoilData* widening) = nullptr;
  // Start position of the surcharge preloading of a data object (m).
  float* (*preloadStart)(CSoftSoilData* object) = nullptr;
  // The widening item's own left-side preloading start position and width (m).
  float* (*leftPreloadStart)(CSoftSoilData* widening) = nullptr;
  float* (*leftPreloadWidth)(CSoftSoilData* widening) = nullptr;
};
// Registers the hooks (null: none); the previous ones are returned.
const WideningTableHooks* SetWideningTableHooks(const WideningTableHooks* hooks);
const WideningTableHooks* GetWideningTableHooks();

enum TableBinding {
  kBindItem = 0,             // the item itself, for every item type
  kBindActive = 1,           // the new-embankment item when the active embankment is not 0
  kBindActiveRebuilt = 2,    // ... and only when the construction form is 0
};
// The object a table edits for item under rule.
CSoftSoilData* TableDataObject(CSoftSoilData* item, TableBinding rule);
// The widening item's active-embankment index (0 without hooks or for other items).
int WideningActiveIndex(CSoftSoilData* item);
// The widening item's treatment mode (0 without hooks or for other items).
int WideningTreatmentMode(CSoftSoilData* item);

// ---- the two bases ----------------------------------------------------------------------
class CInputEasyTable : public CEasyTableWnd {
 public:
  CSoftSoilData* m_pData = nullptr;  // the item; set by the host before the window is made

  // Waits for the end of a change under way (see above).
  void UpdateTable() override;

 protected:
  CSoftSoilData* DataObject(TableBinding rule) const { return TableDataObject(m_pData, rule); }
  // A caption cell in column 1 (the text is shown as it is).
  CETCell* Caption(int hang, const char* text) { return AddText(hang, 1, "%s", text); }
};

class CInputRowTable : public CTableWnd {
 public:
  void UpdateTable() override;

 protected:
  // Marks a change under way for the life of the scope; a rebuild asked for
  // meanwhile runs when the outermost scope ends.
  class CommitScope {
   public:
    explicit CommitScope(CInputRowTable* t) : m_t(t) { ++m_t->m_nCommitDepth; }
    ~CommitScope();
    CommitScope(const CommitScope&) = delete;
    CommitScope& operator=(const CommitScope&) = delete;

   private:
    CInputRowTable* m_t;
  };
  // Sends to the parent (nothing without one).
  LRESULT Notify(UINT message, WPARAM wp = 0, LPARAM lp = 0) { return SendToParent(message, wp, lp); }
};
