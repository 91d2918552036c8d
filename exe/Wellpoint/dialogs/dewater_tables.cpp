/*
 * Builds and serves the grids of a dewatering dialog, which show and edit one shared CDewaterItem
 * through m_pItem. Two kinds of grid are at work: the cell tables rebuild their rows in
 * ReSetCellData and hand the addresses of item fields to the cells, while the fixed-row grids
 * format text on request in GetHangLieString and parse it back in DealChangeData. After an edit
 * the parent is told by message, with kRebuild ahead of kDataChanged where the set of rows may
 * have changed. Choices such as the design code, water type and boundary decide which rows exist,
 * so a rebuild must follow when one of them changes. Rows and columns count from 1, whereas the
 * item's arrays count from 0.
 */
#include "dialogs/DewaterTables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "mfc/msgbox.h"

using namespace wellpoint;
using namespace wellpoint_gui;

namespace {
// Column edges from left to right, closed by -1: column 1 runs from 0 to 140 and column 2 from 140
// to 300.
const int kFormWide[] = {0, 140, 300, -1};
// Hands back the cell it was given, so a tip or a button can be chained onto the same expression.
// A null cell gets no limit and comes back as null.
CETCell* Limited(CETCell* c, float low, float high) {
  if (c) c->SetLimit(low, high);
  return c;
}
// The code list shows the newest edition first; the item stores the code's number.
const char* const kCodes[] = {"《建筑基坑规程》(2012)", "《建筑基坑规程》(99)", "《黄土基坑规程》(2009)", "《北京基坑规程》(2007)"};
// Paired with kCodes by position: the first name stands for 3, the second for 0. The two arrays
// must be reordered together, or a name would select another code's number.
const char* const kCodeValues[] = {"3", "0", "1", "2"};
}  // namespace

// Asks for the cell first, so a position the current rows don't have reads as an empty string.
CString CDewaterTable::Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(""); }

// One choice can restrict another, so the model rules are applied again after an edit, whichever
// cell it was in.
void CDewaterTable::AfterDataChange(int, int) {
  if (m_pItem) m_pItem->ApplyModelRules();
}

// The rebuild is registered ahead of the data change, the same order Notify and NotifyRows use.
// The ReSetCellData methods call this after IniEasyTable, on a table they have just cleared.
void CDewaterTable::ReactToEveryEdit() {
  AddReact(ETCELL_REACT_MESSAGE, kRebuild, 1, 0);
  AddReact(ETCELL_REACT_MESSAGE, kDataChanged, 0, 0);
}

// The three tables of the settlement factor the engineer chooses from, in the
// frames their codes print them in.
constexpr const char* kSettlementFactorTables =
    "           《建筑地基基础设计规范》GB 50007—2011               \n"
    "                   表5.3.5    沉降计算经验系数                  \n"
    "    ┌────────────┬─────┬─────┬─────┬─────┬─────┐\n"
    "    │   Ē(MPa)   │ 2.5 │ 4.0 │ 7.0 │15.0 │20.0 │\n"
    "    ├────────────┼─────┼─────┼─────┼─────┼─────┤\n"
    "    │  Po≥fak    │ 1.4 │ 1.3 │ 1.0 │ 0.4 │ 0.2 │\n"
    "    ├────────────┼─────┼─────┼─────┼─────┼─────┤\n"
    "    │Po≤0.75fak  │ 1.1 │ 1.0 │ 0.7 │ 0.4 │ 0.2 │\n"
    "    └────────────┴─────┴─────┴─────┴─────┴─────┘\n"
    "           《湿陷性黄土地区建筑规范》GB 50025—2004             \n"
    "                   表5.6.2    沉降计算经验系数                  \n"
    "    ┌──────┬────┬────┬────┬─────┬────┬─────┬────┬─────┐\n"
    "    │Ē(MPa)│3.30│5.00│7.50│10.00│12.5│15.00│17.5│20.00│\n"
    "    ├──────┼────┼────┼────┼─────┼────┼─────┼────┼─────┤\n"
    "    │  ψs  │1.80│1.22│0.82│0.62 │0.50│0.40 │0.35│0.30 │\n"
    "    └──────┴────┴────┴────┴─────┴────┴─────┴────┴─────┘\n"
    "    《北京地区建筑地基基础勘察设计规范》DBJ 11—501—2009       \n"
    "              表7.4.7-1    多层建筑沉降计算经验系数φs          \n"
    "    ┌───────────────┬─────┬─────┬─────┬─────┬─────┐\n"
    "    │ 当量Es(MPa)   │  5  │ 10  │ 15  │ 20  │ 25  │\n"
    "    ├───────────────┼─────┼─────┼─────┼─────┼─────┤\n"
    "    │      φs       │ 1.5 │ 1.0 │ 0.7 │ 0.5 │ 0.3 │\n"
    "    └───────────────┴─────┴─────┴─────┴─────┴─────┘";

// Lays the form out anew from the item's present state. Each optional row is added only when its
// condition holds, so a row number has no fixed meaning and the same parameter can stand in
// different rows after a choice changes. With no item the table is left empty and the result is
// still 1.
int CDewaterParamTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CDewaterItem& m = *m_pItem;
  // Has to come before the rows are chosen: the conditions below read the fields these rules may
  // alter.
  m.ApplyModelRules();
  IniEasyTable(0, 0, kFormWide, nullptr);
  ReactToEveryEdit();
  const bool code3 = m.m_nGuiFan == kJGJ120_2012, beijing = m.m_nGuiFan == kDB11_489_2007;
  int r = 0;
  // Moves on to the next row, while number and the AddInt calls write into the row r already
  // points at. A label must therefore come before its value: the first label makes r 1, and the
  // code list then lands in row 1, column 2.
  auto label = [&](const char* text) { AddText(++r, 1, "%s", text); };
  // The default lower limit of 0.0001 keeps zero and negative numbers out of the ordinary
  // parameters.
  auto number = [&](float* v, float low = 0.0001f, float high = 10000) { return Limited(AddFloat(r, 2, v), low, high); };

  label("采用规范");
  AddInt(r, 2, &m.m_nGuiFan, 4, kCodes, nullptr, kCodeValues)
      ->SetTiShi("《建筑基坑支护技术规程》(JGJ 120-2012)\n简称：《建筑基坑规程》(2012)\n《建筑基坑支护技术规程》(JGJ 120-99)\n简称：《建筑基坑规程》(99)\n《湿陷性黄土地区建筑基坑工程安全技术规程》(JGJ167-2009)\n简称：《黄土基坑规程》(2009)\n北京市地方标准《建筑基坑支护技术规程》(DB11/489-2007)\n简称：《北京基坑规程》(2007)");
  // Pit shape and flow condition are offered under the Beijing code alone, and the pit length only
  // for shape 1, the linear pit.
  if (beijing) {
    static const char* const kShapes[] = {"非线形", "线形"};
    static const char* const kFlows[] = {"稳定流", "非稳定流"};
    label("基坑形状");
    AddInt(r, 2, &m.m_nShape, 2, kShapes);
    if (m.m_nShape == 1) {
      label("基坑长度L (m)");
      number(&m.m_fPitLength);
    }
    label("水流流动条件");
    AddInt(r, 2, &m.m_nFlow, 2, kFlows);
  }
  static const char* const kWaters[] = {"承压水", "潜水", "承压--潜水"};
  static const char* const kWells[] = {"非完整井", "完整井"};
  static const char* const kBoundaries[] = {"基坑远离边界", "岸边降水", "基坑在两地表水体间", "基坑靠近隔水边界"};
  // True for a linear pit or for unsteady flow. Either one narrows the three choices that follow:
  // water type, well type and boundary.
  const bool restricted = m.m_nShape == 1 || m.m_nFlow == 1;
  label("地下水类型");
  // Passing 2 instead of 3 hides the mixed confined and phreatic type. This works because that
  // type is the last entry of kWaters, so it must stay last.
  AddInt(r, 2, &m.m_nWaterType, restricted ? 2 : 3, kWaters);
  label("降水井类型");
  // Where only the complete well applies, the cell is plain text and isn't tied to m_nWellType.
  // The rows further down still go by the stored field, not by the text shown here.
  if (restricted || (code3 && m.m_nWaterType == kConfinedPhreatic))
    AddText(r, 2, "完整井");
  else
    AddInt(r, 2, &m.m_nWellType, 2, kWells);
  label("边界条件");
  if (restricted || code3)
    AddText(r, 2, "基坑远离边界");
  else
    AddInt(r, 2, &m.m_nBoundary, 4, kBoundaries);
  // Asked for one combination only: phreatic water, an incomplete well (0) and dewatering at a
  // river bank (1).
  if (m.m_nWaterType == kPhreatic && m.m_nWellType == 0 && m.m_nBoundary == 1) {
    static const char* const kThick[] = {"含水层厚度不大", "含水层厚度很大"};
    label("含水层厚度特点");
    AddInt(r, 2, &m.m_nThickAquifer, 2, kThick);
  }
  label("地下水埋深 (m)");
  number(&m.m_fDw);
  label(code3 ? "水位设计降深s`d~ (m)" : "水位降深S (m)");
  number(&m.m_fSd)->SetTiShi("基坑地下水位的设计降深，用于基坑涌水量计算");
  label("过滤管半径r`s~ (m)");
  number(&m.m_fRw);
  // The working length of the filter is wanted for an incomplete well, so a complete one (1) skips
  // this row.
  if (m.m_nWellType == 0) {
    label("过滤器工作长度L (m)");
    number(&m.m_fL);
  }
  // All three branches edit the same m_fH; only its label and tip change. It is the aquifer
  // thickness for phreatic water under the 2012 code, the initial head for that code's other water
  // types, and the water head under the remaining codes.
  if (code3 && m.m_nWaterType == kPhreatic) {
    label("潜水含水层厚度H (m)");
    number(&m.m_fH);
  } else if (code3) {
    label("初始水头H`0~ (m)");
    number(&m.m_fH)->SetTiShi("承压水含水层的初始水头H`0~");
  } else {
    label("水头高度H (m)");
    number(&m.m_fH);
  }
  if (m.m_nWaterType != kPhreatic) {
    label("含水层厚度M (m)");
    number(&m.m_fM);
  }
  label("渗透系数k (m/d)");
  number(&m.m_fK);
  // m_fB1 serves three boundaries under different labels: the distance to one bank (1), to the
  // first of two banks (2) or to the impervious boundary (3). Boundary 2 alone needs the second
  // distance m_fB2 as well, and boundary 0 needs neither.
  if (m.m_nBoundary == 1 || m.m_nBoundary == 2 || m.m_nBoundary == 3) {
    label(m.m_nBoundary == 1 ? "距河岸边距离b (m)" : m.m_nBoundary == 2 ? "距河岸边距离b1 (m)" : "距隔水边界距离b (m)");
    number(&m.m_fB1);
  }
  if (m.m_nBoundary == 2) {
    label("距河岸边距离b2 (m)");
    number(&m.m_fB2);
  }
  static const char* const kRModes[] = {"用户交互", "按规程计算"};
  label("影响半径R");
  AddInt(r, 2, &m.m_nRMode, 2, kRModes);
  // Mode 0 takes a typed radius. In mode 1 the radius is calculated, and only the 2012 code then
  // needs a further input, the drawdown in the well; the other codes add no row here.
  if (m.m_nRMode == 0) {
    label("降水影响半径(m)");
    number(&m.m_fR);
  } else if (code3) {
    label("井水位降深s`w~ (m)");
    number(&m.m_fSw)->SetTiShi("用于影响半径计算");
  }
  label("单井出水量q (m3/d)");
  CETCell* q = number(&m.m_fQWell);
  // The yield button appears under the Beijing code for purely confined or purely phreatic water,
  // not for the mixed type.
  if (beijing && (m.m_nWaterType == kConfined || m.m_nWaterType == kPhreatic)) q->SetButton(1, kWellYieldButton);
  // Unsteady flow under the Beijing code with a complete well and an unmixed water type. It
  // governs two separate groups of rows: the total inflow, which also needs boundary 0 or 1, and
  // further down the aquifer coefficient and pumping time, which don't. With boundary 2, for
  // example, only the second group appears.
  const bool unsteadyModel = beijing && m.m_nFlow == 1 && m.m_nWellType == 1 && m.m_nWaterType != kConfinedPhreatic;
  if (unsteadyModel && (m.m_nBoundary == 0 || m.m_nBoundary == 1)) {
    label("基坑总涌水量Q (m3/d)");
    CETCell* c = number(&m.m_fQTotal);
    c->SetButton(1, kSteadyInflowButton);
    c->SetTiShi("点击右侧按钮按照稳定流的计算公式计算。");
  }
  label("降深计算");
  // The order of the tests matters: unsteady Beijing flow leaves the value blank, the 2012 code
  // shows its one formula as fixed text, and only the remaining cases let the user choose.
  if (beijing && m.m_nFlow == 1) {
    AddText(r, 2, "%s", "");
  } else if (code3) {
    AddText(r, 2, "《建筑基坑规程》(2012)");
  } else {
    static const char* const kFormulas[] = {"规程99", "基坑工程手册"};
    AddInt(r, 2, &m.m_nDrawdownFormula, 2, kFormulas);
  }
  if (unsteadyModel) {
    label("含水层导水系数a (m2/d)");
    number(&m.m_fTrans);
    label("抽水时间t (d)");
    number(&m.m_fTime);
  }
  // Not static, unlike the other lists here, because its first entry depends on the code in force
  // at this rebuild. A static array would keep the name chosen on the first call.
  const char* const kMethods[] = {code3 ? "《建筑基坑规程》(2012)" : "岩土工程勘察规范", "建筑地基基础设计规范2011"};
  label("沉降计算");
  AddInt(r, 2, &m.m_nSettleMethod, 2, kMethods);
  if (m.m_nSettleMethod == 1) {
    label("沉降影响半径(m)");
    // The settlement radius is asked for with method 1 only, and its upper limit is 100 rather
    // than the form's usual 10000.
    number(&m.m_fRs, 0.01f, 100);
  }
  label("沉降经验系数");
  number(&m.m_fPsi, 0.0001f, 100)
      ->SetTiShi(kSettlementFactorTables);
  return 1;
}

// Gives each layer one row and closes with a row for the incompressible layer beneath. With 3
// layers, rows 1 to 3 can be edited and row 4 is plain text.
int CSoilLayerTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CDewaterItem& m = *m_pItem;
  static const char* const kTitles[] = {"土层号", "地层厚度\n(m)", "压缩模量\n(MPa)", "计算参数"};
  const int wide[] = {0, 40, 120, 200, 270, -1};
  IniEasyTable(0, 0, wide, kTitles);
  ReactToEveryEdit();
  SetTitleHeight(40);
  // The calculation parameter counts only for the 2012 code with settlement method 0; otherwise
  // column 4 holds dashes in place of an editable cell.
  const bool coef = m.m_nGuiFan == kJGJ120_2012 && m.m_nSettleMethod == 0;
  // The stored count is clamped before it serves as an index, so a count outside the range can't
  // lead the loop past the end of m_Layers.
  const int n = std::clamp(m.m_nLayers, 0, CDewaterItem::kMaxLayers);
  for (int i = 0; i < n; ++i) {
    AddText(i + 1, 1, "%d", i + 1);
    Limited(AddFloat(i + 1, 2, &m.m_Layers[i].fThick), 0.001f, 10000);
    Limited(AddFloat(i + 1, 3, &m.m_Layers[i].fEs), 0.001f, 10000);
    if (coef)
      Limited(AddFloat(i + 1, 4, &m.m_Layers[i].fCoef), 0.001f, 1)
          ->SetTiShi("根据《建筑基坑规程》(2012)条文7.5.2规定，此参数应按地\n下水渗流分析确定，缺乏分析时，也可根据当地工程经验取值");
    else
      AddText(i + 1, 4, "--------");
  }
  // With no layers at all, n + 1 is 1 and this closing row is the only one.
  AddText(n + 1, 1, "--");
  AddText(n + 1, 2, "--------");
  AddText(n + 1, 3, "不可压缩层");
  AddText(n + 1, 4, "--------");
  return 1;
}

// Lists the wells with their coordinates and pumping rates. The last title and its tip change with
// the code, because the rate feeds a different drawdown calculation under the 2012 code than under
// the others.
int CWellTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CDewaterItem& m = *m_pItem;
  const char* const titles[] = {"点号", "坐标X(m)", "坐标Y(m)",
                                m.m_nGuiFan == kJGJ120_2012 ? "抽水量(m^3~/d)" : "抽水量(m^3~/d)\n仅《手册》法用"};
  const int pos[] = {0, 47, 128, 205, 300, -1};
  IniEasyTable(0, 0, pos, titles);
  // Two lines tall under every code, so the rows stand where they stood when the code changes.
  SetTitleHeight(36);
  ReactToEveryEdit();
  const int n = std::clamp(m.m_nWells, 0, CDewaterItem::kMaxWells);
  for (int i = 0; i < n; ++i) {
    AddText(i + 1, 1, " %d ", i + 1);
    // Coordinates may be negative, unlike the other limited values in these tables. The pumping
    // rate below starts at 0, so a well that isn't pumping can be entered.
    Limited(AddFloat(i + 1, 2, &m.m_Wells[i].x), -1e7f, 1e7f);
    Limited(AddFloat(i + 1, 3, &m.m_Wells[i].y), -1e7f, 1e7f);
    Limited(AddFloat(i + 1, 4, &m.m_Wells[i].q), 0, 1e7f)
        ->SetTiShi(m.m_nGuiFan == kJGJ120_2012 ? "交互单井抽水量用于《建筑基坑规程》(2012)降深计算"
                                              : "交互单井抽水量用于《基坑工程手册》降深计算");
  }
  return 1;
}

// The parent gets the row, counted from 1, before the base method applies the model rules. The
// window handle is tested first because GetParent needs an existing window.
void CWellTable::AfterDataChange(int hang, int lie) {
  // The well clicked becomes the current one of the plan.
  if (m_hWnd && GetParent()) GetParent()->SendMessage(kCurrentWell, hang, 0);
  CDewaterTable::AfterDataChange(hang, lie);
}

// Tells the parent about changes made through the row menu. SendMessage returns only after the
// parent has handled the message, so the rebuild is finished before the data change is announced.
// kRowCommand in the first argument sets these messages apart from those of a cell edit.
void CWellTable::NotifyRows() {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  parent->SendMessage(kRebuild, kRowCommand, 0);
  parent->SendMessage(kDataChanged, kRowCommand, 0);
}

// The row menu keeps to 50 wells; the count cell and the file allow up to 1000.
constexpr int kRowMenuWells = 50;

// Only the count is raised here; the record that comes into view isn't reset. After the last of 3
// wells is deleted, for instance, its values still lie in the third slot and adding a well uses
// that slot again. Returns 0 when nothing was added.
int CWellTable::DealMenuCmdAdd() {
  if (!m_pItem || m_pItem->m_nWells >= kRowMenuWells) return 0;
  ++m_pItem->m_nWells;
  UpdateTable();
  NotifyRows();
  return 1;
}

// Refuses to remove the last remaining well, so the menu never empties the list. The records
// behind the row move down by one: with 4 wells and row 2, indexes 2 and 3 are copied to 1 and 2
// and the count becomes 3.
int CWellTable::DealMenuCmdDel(int row) {
  CDewaterItem* m = m_pItem;
  if (!m || m->m_nWells <= 1 || row < 1 || row > m->m_nWells) return 0;
  std::copy(m->m_Wells.begin() + row, m->m_Wells.begin() + m->m_nWells, m->m_Wells.begin() + row - 1);
  --m->m_nWells;
  UpdateTable();
  NotifyRows();
  return 1;
}

// Opens a row in front of the given one. With 3 wells and row 2, indexes 1 and 2 move to 2 and 3,
// so the new row 2 starts as a duplicate of the old well 2, which is now row 3.
int CWellTable::DealMenuCmdIns(int row) {
  CDewaterItem* m = m_pItem;
  if (!m || m->m_nWells >= kRowMenuWells || row < 1 || row > m->m_nWells) return 0;
  // The copy runs from the back because the target overlaps the source one place higher; a forward
  // copy would repeat the first record over the rest. The count is raised only afterwards, since
  // both end positions here are worked out from the old one.
  std::copy_backward(m->m_Wells.begin() + row - 1, m->m_Wells.begin() + m->m_nWells,
                     m->m_Wells.begin() + m->m_nWells + 1);
  ++m->m_nWells;
  UpdateTable();
  NotifyRows();
  return 1;
}

// Keeps a copy of the record itself, so later edits or deletions don't alter what will be pasted.
// The item is unchanged, hence no message to the parent.
int CWellTable::DealMenuCmdCopy(int row) {
  if (!m_pItem || row < 1 || row > m_pItem->m_nWells) return 0;
  m_copied = m_pItem->m_Wells[row - 1];
  return 1;
}

// Pasting is an insertion followed by an overwrite, so the limits of DealMenuCmdIns apply: nothing
// is pasted when the list has 50 wells or more, or when the row doesn't exist.
int CWellTable::DealMenuCmdPaste(int row) {
  if (!DealMenuCmdIns(row)) {
    UpdateTable();
    return 0;
  }
  m_pItem->m_Wells[row - 1] = m_copied;
  UpdateTable();
  // The insertion has already sent its messages, but at that moment the row still held the
  // duplicate. This second data change announces the pasted values; the number of rows is the
  // same, so no rebuild is sent.
  if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->SendMessage(kDataChanged, kRowCommand, 0);
  return 1;
}

// ---- fixed-row grids ---------------------------------------------------------------

void CDewaterFixedTable::Notify(bool rows) {
  // Pass true when a count was changed, so that the parent rebuilds before it hears of the new
  // data. A changed length needs the second message alone.
  if (rows) SendToParent(kRebuild, 1, 0);
  SendToParent(kDataChanged, 0, 0);
}

CString CDewaterFixedTable::CountText(int v) {
  CString s;
  s.Format("%d", v);
  return s;
}

// Rounds for display only: a field holding 1.23456 shows as 1.235 and keeps its own value until
// text is taken back from the cell.
CString CDewaterFixedTable::LengthText(float v) {
  CString s;
  s.Format("%.3f", v);
  return s;
}

// Any text yields a usable count, without a warning. With a limit of 1000, “1500” becomes 1000,
// while “0”, “-4” and “abc” all become 1.
void CDewaterFixedTable::TakeCount(int& field, const CString& text, int high) {
  field = std::clamp(std::atoi(text.GetString()), 1, high);
}

// Stores the number and returns true, or warns, leaves the field alone and returns false; callers
// send their message only on true. The row and column serve just to name the field in the warning.
// Negative values are accepted, and text that doesn't begin with a number is read as 0.
bool CDewaterFixedTable::TakeLength(float& field, const CString& text, int hang, int lie) {
  const float v = static_cast<float>(std::atof(text.GetString()));
  // A number too large for the item's float would be kept as infinity and
  // spoil every sum drawn or calculated from it.
  if (!std::isfinite(v)) {
    AfxMessageBox("“" + GetFieldName(hang, lie) + "”的值“" + text + "”超出数的范围，未被采用，原值保留 !",
                  MB_OK | MB_ICONWARNING);
    return false;
  }
  field = v;
  return true;
}

namespace {
// The label and value grids: a label column of 101 and a value column of 169, no title.
void CountLayout(CTableWnd& t, int rows) {
  t.SetLieWidth({101, 169});
  // The tables using this layout draw nothing in DrawTitle, so the title strip is kept to a height
  // of 1.
  t.SetTitleHeight(1);
  t.SetHangHeight(20);
  t.SetHangNum(rows);
}
// The outline point grids: number, x and y under the title picture 206.
void PointLayout(CTableWnd& t, int rows) {
  t.SetLieWidth({47, 110, 113});
  t.SetTitleHeight(36);
  t.SetHangHeight(20);
  t.SetHangNum(rows);
}
constexpr int kPointTitle = 206, kRangeTitle = 178;
const char* const kPointHeads[] = {"点号", "坐标X(m)", "坐标Y(m)"};
// A cell of the range that the grid gives no meaning.
const char kUndefined[] = "无定义";

// Rules out the title row (0), the first column with its labels or point numbers, and cells whose
// text is “---”. The text comes from the table's own GetHangLieString, so what a cell shows also
// decides whether it can be edited.
bool Editable(CTableWnd& t, int hang, int lie) {
  return hang != 0 && lie != 1 && t.GetHangLieString(hang, lie) != "---";
}
}  // namespace

// -- layer count
void CLayerCountTable::InitialAllData() { CountLayout(*this, 1); }
// This grid has typed values only: no cell uses a drop-down list, so the combo methods return 0,
// null and an empty string. The other fixed-row grids do the same.
int CLayerCountTable::UseCombo(int, int) { return 0; }
void CLayerCountTable::DrawTitle(CDC*) {}
int CLayerCountTable::CanEdit(int hang, int lie) { return Editable(*this, hang, lie); }
// Column 1 is the label and column 2 the current count. Positions outside the single row, or a
// missing item, give an empty string.
CString CLayerCountTable::GetHangLieString(int hang, int lie) {
  if (!m_pItem || lie < 1 || lie > 2 || hang < 1 || hang > 1) return "";
  return lie == 1 ? CString("沉降计算土层数") : CountText(m_pItem->m_nLayers);
}
void CLayerCountTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || hang != 1 || lie != 2) return;
  TakeCount(m_pItem->m_nLayers, str, CDewaterItem::kMaxLayers);
  // True because the soil layer table has one row for each layer and must be rebuilt to the new
  // count.
  Notify(true);
}
CComboBox* CLayerCountTable::GetComboPtr(int, int) { return nullptr; }
CString CLayerCountTable::GetComboText(int, int, int) { return ""; }

// -- pit point count
void CPitPointCountTable::InitialAllData() { CountLayout(*this, 1); }
int CPitPointCountTable::UseCombo(int, int) { return 0; }
void CPitPointCountTable::DrawTitle(CDC*) {}
int CPitPointCountTable::CanEdit(int hang, int lie) { return Editable(*this, hang, lie); }
CString CPitPointCountTable::GetHangLieString(int hang, int lie) {
  if (!m_pItem || lie < 1 || lie > 2 || hang < 1 || hang > 1) return "";
  return lie == 1 ? CString("基坑轮廓线点数") : CountText(m_pItem->m_nPitPoints);
}
void CPitPointCountTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || hang != 1 || lie != 2) return;
  // CPitPointTable takes its number of rows from this field, so the rebuild announced next is what
  // brings the point grid into line.
  TakeCount(m_pItem->m_nPitPoints, str, CDewaterItem::kMaxPitPoints);
  Notify(true);
}
CComboBox* CPitPointCountTable::GetComboPtr(int, int) { return nullptr; }
CString CPitPointCountTable::GetComboText(int, int, int) { return ""; }

// -- well count
void CWellCountTable::InitialAllData() { CountLayout(*this, 1); }
int CWellCountTable::UseCombo(int, int) { return 0; }
void CWellCountTable::DrawTitle(CDC*) {}
int CWellCountTable::CanEdit(int hang, int lie) { return Editable(*this, hang, lie); }
CString CWellCountTable::GetHangLieString(int hang, int lie) {
  if (!m_pItem || lie < 1 || lie > 2 || hang < 1 || hang > 1) return "";
  return lie == 1 ? CString("井点数") : CountText(m_pItem->m_nWells);
}
void CWellCountTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || hang != 1 || lie != 2) return;
  // The limit here is the full capacity, not that of the row menu. A count of 60 is accepted, and
  // the menu then refuses to add or insert until fewer than 50 wells remain.
  TakeCount(m_pItem->m_nWells, str, CDewaterItem::kMaxWells);
  Notify(true);
}
CComboBox* CWellCountTable::GetComboPtr(int, int) { return nullptr; }
CString CWellCountTable::GetComboText(int, int, int) { return ""; }

// -- building and observation section
void CBuildingSectionTable::InitialAllData() { CountLayout(*this, 6); }
int CBuildingSectionTable::UseCombo(int, int) { return 0; }
void CBuildingSectionTable::DrawTitle(CDC*) {}
int CBuildingSectionTable::CanEdit(int hang, int lie) { return Editable(*this, hang, lie); }
CString CBuildingSectionTable::GetHangLieString(int hang, int lie) {
  if (!m_pItem || lie < 1 || lie > 2 || hang < 1 || hang > 6) return "";
  CDewaterItem& m = *m_pItem;
  if (lie == 1) {
    static const char* const kLabels[] = {"建筑物轮廓线点数", "建筑物底板埋深(m)", "观察剖面始点X(m)",
                                          "观察剖面始点Y(m)", "观察剖面终点X(m)", "观察剖面终点Y(m)"};
    return kLabels[hang - 1];
  }
  switch (hang) {
    case 1: return CountText(m.m_nBuildingPoints);
    case 2: return LengthText(m.m_fBaseDepth);
    case 3: return LengthText(m.m_fSectX1);
    case 4: return LengthText(m.m_fSectY1);
    case 5: return LengthText(m.m_fSectX2);
    case 6: return LengthText(m.m_fSectY2);
    default: return kUndefined;
  }
}
void CBuildingSectionTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || lie != 2) return;
  CDewaterItem& m = *m_pItem;
  // The order must follow rows 2 to 6 of GetHangLieString, as the row picks the pointer by hang -
  // 2. Row 4 gives index 2, the Y of the section's start point.
  float* lengths[] = {&m.m_fBaseDepth, &m.m_fSectX1, &m.m_fSectY1, &m.m_fSectX2, &m.m_fSectY2};
  if (hang == 1) {
    TakeCount(m.m_nBuildingPoints, str, CDewaterItem::kMaxBuildingPoints);
    Notify(true);
  } else if (hang >= 2 && hang <= 6 && TakeLength(*lengths[hang - 2], str, hang, lie)) {
    Notify(false);
  }
}
CComboBox* CBuildingSectionTable::GetComboPtr(int, int) { return nullptr; }
CString CBuildingSectionTable::GetComboText(int, int, int) { return ""; }

// -- pit outline points
void CPitPointTable::InitialAllData() {
  // The number of rows is fixed at this moment from the clamped count. Reading and editing check
  // against GetHangNum, which keeps their index inside m_PitPoints. Without an item there are no
  // point rows.
  PointLayout(*this, m_pItem ? std::clamp(m_pItem->m_nPitPoints, 0, CDewaterItem::kMaxPitPoints) : 0);
}
int CPitPointTable::UseCombo(int, int) { return 0; }
void CPitPointTable::DrawTitle(CDC* pDC) {
  DrawBmpTitle(pDC, kPointTitle);
  DrawBmpTitle(pDC, 0);
}
int CPitPointTable::CanEdit(int hang, int lie) { return Editable(*this, hang, lie); }
CString CPitPointTable::GetHangLieString(int hang, int lie) {
  if (lie < 1 || lie > 3) return "";
  // Answered before the item is looked at, so the headings appear even when no item is attached.
  if (hang == 0) return kPointHeads[lie - 1];
  if (!m_pItem || hang < 1 || hang > GetHangNum()) return "";
  const PlanPointRec& p = m_pItem->m_PitPoints[hang - 1];
  return lie == 1 ? CountText(hang) : LengthText(lie == 2 ? p.x : p.y);
}
void CPitPointTable::DealChangeData(int hang, int lie, CString str) {
  // Column 1 is the running number of the point and can't be changed; only columns 2 (X) and 3 (Y)
  // reach the record.
  if (!m_pItem || hang < 1 || hang > GetHangNum() || lie < 2 || lie > 3) return;
  PlanPointRec& p = m_pItem->m_PitPoints[hang - 1];
  if (TakeLength(lie == 2 ? p.x : p.y, str, hang, lie)) Notify(false);
}
CComboBox* CPitPointTable::GetComboPtr(int, int) { return nullptr; }
CString CPitPointTable::GetComboText(int, int, int) { return ""; }

// -- building outline points
void CBuildingPointTable::InitialAllData() {
  // Works like the pit outline, but the count comes from row 1 of the building section table,
  // whose edits ask for the rebuild.
  PointLayout(*this, m_pItem ? std::clamp(m_pItem->m_nBuildingPoints, 0, CDewaterItem::kMaxBuildingPoints) : 0);
}
int CBuildingPointTable::UseCombo(int, int) { return 0; }
void CBuildingPointTable::DrawTitle(CDC* pDC) {
  DrawBmpTitle(pDC, kPointTitle);
  DrawBmpTitle(pDC, 0);
}
int CBuildingPointTable::CanEdit(int hang, int lie) { return Editable(*this, hang, lie); }
CString CBuildingPointTable::GetHangLieString(int hang, int lie) {
  if (lie < 1 || lie > 3) return "";
  if (hang == 0) return kPointHeads[lie - 1];
  if (!m_pItem || hang < 1 || hang > GetHangNum()) return "";
  const PlanPointRec& p = m_pItem->m_BuildingPoints[hang - 1];
  return lie == 1 ? CountText(hang) : LengthText(lie == 2 ? p.x : p.y);
}
void CBuildingPointTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || hang < 1 || hang > GetHangNum() || lie < 2 || lie > 3) return;
  PlanPointRec& p = m_pItem->m_BuildingPoints[hang - 1];
  if (TakeLength(lie == 2 ? p.x : p.y, str, hang, lie)) Notify(false);
}
CComboBox* CBuildingPointTable::GetComboPtr(int, int) { return nullptr; }
CString CBuildingPointTable::GetComboText(int, int, int) { return ""; }

// -- recharge line and drawdown range
void CRangeTable::InitialAllData() {
  SetLieWidth({157, 130});
  SetTitleHeight(37);
  SetHangHeight(20);
  // The ten rows are fixed: 1 to 4 hold the ends of the recharge line, 5 to 8 two corners of the
  // drawdown range, 9 and 10 its grid divisions. CanEdit and DealChangeData depend on this order.
  SetHangNum(10);
}
int CRangeTable::UseCombo(int, int) { return 0; }
void CRangeTable::DrawTitle(CDC* pDC) {
  DrawBmpTitle(pDC, kRangeTitle);
  DrawBmpTitle(pDC, 0);
}
int CRangeTable::CanEdit(int hang, int lie) {
  if (!Editable(*this, hang, lie)) return 0;
  if (hang > 4) return 1;
  // The recharge line only matters for the river-bank model it belongs to.
  const CDewaterItem* m = m_pItem;
  // Needs a complete well (1), the river-bank boundary (1) and an unmixed water type. Otherwise
  // rows 1 to 4 still show their values but can't be edited, and the same holds with no item.
  return m && m->m_nWellType == 1 && m->m_nBoundary == 1 && (m->m_nWaterType == kConfined || m->m_nWaterType == kPhreatic);
}
CString CRangeTable::GetHangLieString(int hang, int lie) {
  if (lie < 1 || lie > 2) return "";
  if (hang == 0) return lie == 1 ? "参数名称" : "参数值";
  if (!m_pItem || hang < 1 || hang > 10) return "";
  CDewaterItem& m = *m_pItem;
  if (lie == 1) {
    static const char* const kLabels[] = {
        "线性补给边界始点X(m)",   "线性补给边界始点Y(m)",   "线性补给边界终点X(m)",     "线性补给边界终点Y(m)",
        "降深计算范围左下角X(m)", "降深计算范围左下角Y(m)", "降深计算范围右上角X(m)",   "降深计算范围右上角Y(m)",
        "降深计算范围分格数(水平)", "降深计算范围分格数(竖向)"};
    return kLabels[hang - 1];
  }
  switch (hang) {
    case 1: return LengthText(m.m_fLineX1);
    case 2: return LengthText(m.m_fLineY1);
    case 3: return LengthText(m.m_fLineX2);
    case 4: return LengthText(m.m_fLineY2);
    case 5: return LengthText(m.m_fXMin);
    case 6: return LengthText(m.m_fYMin);
    case 7: return LengthText(m.m_fXMax);
    case 8: return LengthText(m.m_fYMax);
    case 9: return CountText(m.m_nGridX);
    case 10: return CountText(m.m_nGridY);
    default: return kUndefined;
  }
}
void CRangeTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || lie != 2 || hang < 1 || hang > 10) return;
  CDewaterItem& m = *m_pItem;
  // The two grid counts are handled first and return, because the pointer array below covers only
  // rows 1 to 8. Row 7, for example, gives index 6, the right-hand X of the range.
  if (hang >= 9) {
    TakeCount(hang == 9 ? m.m_nGridX : m.m_nGridY, str, CDewaterItem::kMaxGrid);
    Notify(true);
    return;
  }
  float* lengths[] = {&m.m_fLineX1, &m.m_fLineY1, &m.m_fLineX2, &m.m_fLineY2,
                      &m.m_fXMin,   &m.m_fYMin,   &m.m_fXMax,   &m.m_fYMax};
  if (TakeLength(*lengths[hang - 1], str, hang, lie)) Notify(false);
}
CComboBox* CRangeTable::GetComboPtr(int, int) { return nullptr; }
CString CRangeTable::GetComboText(int, int, int) { return ""; }

// Shows the inputs for the chosen kind of well. A tube well (0) has its filter radius and length;
// a radial well needs the number of pipes for a linear pit, or the area each pipe controls for any
// other shape. Changing the kind replaces the rows through the rebuild set up by ReactToEveryEdit.
int CWellKindTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CDewaterItem& m = *m_pItem;
  const int pos[] = {0, 150, 270, -1};
  IniEasyTable(0, 0, pos, nullptr);
  ReactToEveryEdit();
  static const char* const kKinds[] = {"管井", "辐射井"};
  AddText(1, 1, "降水井种类");
  AddInt(1, 2, &m.m_nWellKind, 2, kKinds);
  if (m.m_nWellKind == 0) {
    AddText(2, 1, "过滤器半径(m)");
    // Plain text, not a cell tied to the field: the radius is entered in the parameter form and
    // only repeated here. The filter length in the next row is editable and is the same m_fL that
    // the form uses.
    AddText(2, 2, "%.3f", m.m_fRw);
    AddText(3, 1, "过滤器进水部分长度(m)");
    Limited(AddFloat(3, 2, &m.m_fL), 0, 10000);
  } else if (m.m_nShape == 1) {
    AddText(2, 1, "辐射管根数(n)");
    Limited(AddInt(2, 2, &m.m_nPipes), 0, 10000)
        ->SetTiShi("此参数用于计算线形基坑引用半径,参考《北京基坑规程》(2007)7.3.4章节");
  } else {
    AddText(2, 1, "辐射管控制面积A(m2)");
    Limited(AddFloat(2, 2, &m.m_fPipeArea), 0, 10000)
        ->SetTiShi("此参数用于计算非线形基坑的引用半径,参考《北京基坑规程》(2007)7.3.4章节");
  }
  return 1;
}
