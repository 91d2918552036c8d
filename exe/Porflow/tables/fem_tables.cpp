/*
 * Fills the grids that edit one finite-element seepage record. Most grids rebuild themselves in
 * ReSetCellData, binding cells to the record's own members so that an edit goes straight into the
 * data; the callback grids format text on request in CellText and parse it back in DealChangeData.
 * The grids share the record through m_pItem, and a count or type edited in one decides the rows
 * or columns of another, which is why changes are announced with reload and redraw messages. A
 * builder must clear the grid, initialise it and only then add cells.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/textfile.h"
#include "tables/PorflowTables.h"

namespace porflow_gui {

namespace {

// Marks a cell that does not apply. CanEdit compares the shown text with it and DealChangeData
// ignores it as input, so this text is also what locks a cell.
const char* const kDash = "---";

// The position in each of these lists is the stored value, so the order is fixed by the tests in
// the code: m_nType == 1 means unsteady flow.
const char* const kSteadyTexts[] = {"稳定渗流", "不稳定渗流"};
const char* const kYesNo[] = {"否", "是"};
const char* const kTimeTexts[] = {"不随时间变化", "随时间变化"};
// Index 0 is a known head, 1 a known flow and 2 a possible seepage point. The Applies functions
// below test these numbers directly.
const char* const kPointKinds[] = {"已知水头", "已知流量", "可能的浸出点"};
const char* const kFaceKinds[] = {"已知水头", "已知流量", "可能的浸出面"};
// m_nSoilType stores the position in this list. A name added in the middle would give existing
// records another soil, and the count of 9 passed to AddInt has to follow the length.
const char* const kSoilNames[] = {"圆砾", "角砾", "砾砂", "粗砂", "中砂", "细砂", "粉砂", "粉土", "粘土"};
const char* const kInitMethods[] = {"由原始水面线计算", "取稳定渗流的结果", "读压力水头场文件"};

const char* const kLevelTip =
    "注意：\n    此水位只是用来自动计算%s水面线与\n坡面线的交点坐标，无其他用处。边界条件\n仍需手工指定。\n";

CString LevelTip(const char* side) {
  CString s;
  s.Format(kLevelTip, side);
  return s;
}

// Column borders from widths, as the cell-list grid takes them.
std::vector<int> Positions(std::initializer_list<int> widths) {
  // Borders are running sums that start at 0 and end with -1 as terminator: widths 145 and 145
  // give 0, 145, 290, -1.
  std::vector<int> p{0};
  for (int w : widths) p.push_back(p.back() + w);
  p.push_back(-1);
  return p;
}

}  // namespace

// ---- the two families --------------------------------------------------------------

void CPorflowEasyTable::ReactOnEveryChange() {
  // Both messages are wanted because one edited value can change what is drawn as well as how many
  // rows or columns a grid has. The builders call this after IniEasyTable and before the first
  // cell.
  AddReact(ETCELL_REACT_MESSAGE, WM_GRID_REDRAW, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_GRID_RELOAD, 0, 0);
}

void CPorflowEasyTable::NotifyRows() {
  SendToParent(WM_GRID_RELOAD, 444, 0);
  SendToParent(WM_GRID_REDRAW, 444, 0);
}

// Row 0 holds titles and column 1 labels or numbers, so neither opens. For the rest the displayed
// text decides, which keeps CellText the single place that says whether a cell applies.
int CPorflowCallbackTable::CanEdit(int hang, int lie) {
  if (hang < 1 || lie <= 1) return 0;
  return GetHangLieString(hang, lie) != kDash;
}

// These checks let CellText dereference m_pItem and index with hang - 1 or lie - 1 without testing
// again. Row 0 passes, so a CellText has to deal with the title row itself.
CString CPorflowCallbackTable::GetHangLieString(int hang, int lie) {
  if (hang > m_nHangNum || hang < 0) return "";
  if (lie < 1 || lie > GetLieNum()) return "无定义";
  if (!m_pItem) return "";
  return CellText(hang, lie);
}

// Unlike the cell text, tips are refused for row 0. The column is not checked here, so a CellTip
// has to test lie itself.
CString CPorflowCallbackTable::GetHangLieTiShi(int hang, int lie) {
  if (hang < 1 || hang > m_nHangNum || !m_pItem) return "";
  return CellTip(hang, lie);
}

CString CPorflowCallbackTable::CellTip(int, int) { return ""; }

// ---- slope line -------------------------------------------------------------------

int CTabPoMianCanShu::ReSetCellData() {
  // Clearing comes before the record test: when there is no record, no cell is left pointing into
  // the previous one. The other builders keep the same order.
  ClearEasyTable();
  if (!m_pItem) return 1;
  CPorflowData_YXY& d = *m_pItem;
  const std::vector<int> pos = Positions({145, 145});
  // Six rows: analysis type, segment count, and four water levels that the loop below puts in rows
  // 3 to 6.
  IniEasyTable(6, 0, pos.data(), nullptr);
  ReactOnEveryChange();
  AddText(1, 1, "分析类型");
  AddCheck(1, 2, &d.m_nType, kSteadyTexts);
  AddText(2, 1, "坡面线段数");
  CETCell* c = AddInt(2, 2, &d.m_nSegment);
  // Zero is allowed. The slope may be left out and its points entered as additional nodes instead.
  c->SetLimit(0, kPorflowMaxSegments);
  c->SetTiShi(
      "注意：\n    坡面数据主要用来确定坡面节点的坐标，\n也是为了与“Varnoth边坡稳定分析软件”数据相\n"
      "兼容。如果不考虑数据兼容问题，坡面段数也\n可输为零，而将坡面节点坐标按附加节点输入，\n"
      "直接交互其坐标。\n    坡面线段数最多为100个。\n    无论哪种方式，渗流分析结果均不变。");
  struct Level {
    const char* label;
    float* value;
    const char* side;
  } levels[4] = {{"左侧水位(m)", &d.m_fLeftLevel, "左侧"},
                 {"右侧水位(m)", &d.m_fRightLevel, "右侧"},
                 {"左侧第二水位(m)", &d.m_fLeftLevel2, "左侧"},
                 {"右侧第二水位(m)", &d.m_fRightLevel2, "右侧"}};
  for (int i = 0; i < 4; ++i) {
    AddText(3 + i, 1, "%s", levels[i].label);
    AddFloat(3 + i, 2, levels[i].value, "%.3f")->SetTiShi(LevelTip(levels[i].side));
  }
  return 1;
}

// One row for each slope segment, and a cleared grid when there are none. The two derived columns
// are worked out again at each rebuild, so they follow an edit of the projections only after a
// reload. Their buffers are static and therefore common to all grids of this class.
int CTabPoMianXian_YXY::ReSetCellData() {
  // Length and angle are shown, never stored: buffers the cells point into.
  static float lengths[kPorflowMaxSegments], angles[kPorflowMaxSegments];
  ClearEasyTable();
  if (!m_pItem || m_pItem->m_nSegment < 1) return 1;
  CPorflowData_YXY& d = *m_pItem;
  // The count is cut to the size of the static buffers, which are indexed by row below.
  const int n = std::min(d.m_nSegment, kPorflowMaxSegments);
  static const char* const titles[] = {"折线\n序号", "水平投影长\n(m)", "竖向投影长\n(m)", "坡面线长\n(m)",
                                       "坡面线仰角\n(度)"};
  const std::vector<int> pos = Positions({40, 80, 80, 80, 80});
  IniEasyTable(n, 0, pos.data(), titles);
  m_nTitleHeight = 50;
  ReactOnEveryChange();
  for (int i = 1; i <= n; ++i) {
    // Rows count from 1 and the array from 0, so row 1 edits m_Segment[0].
    CYXYPoXian& s = d.m_Segment[i - 1];
    // Only the two projections are stored. Horizontal 3 and vertical 4 show a length of 5.000 and
    // an angle of 53.130 degrees; the factor turns radians into degrees.
    lengths[i - 1] = get_dist(0.0f, 0.0f, s.m_fDx, s.m_fDy);
    angles[i - 1] = get_line_angle(0.0f, 0.0f, s.m_fDx, s.m_fDy) * 180.0f / 3.1415927f;
    AddText(i, 1, "%d", i);
    CETCell* h = AddFloat(i, 2, &s.m_fDx, "%.3f");
    // A horizontal projection of at least 0 keeps the line from running backwards. The vertical
    // one is left free so that a local descent can be modelled.
    h->SetLimit(0, 1000000);
    h->SetTiShi("要求此值 >= 0.0");
    AddFloat(i, 3, &s.m_fDy, "%.3f")->SetTiShi("    此值没有限制，例如：可以 < 0.0\n来模拟局部下坡的情况。\n");
    // Read-only because typing here would change the display buffer and not the segment.
    AddFloat(i, 4, &lengths[i - 1], "%.3f")->SetState(ETCELL_STATE_READONLY);
    AddFloat(i, 5, &angles[i - 1], "%.3f")->SetState(ETCELL_STATE_READONLY);
  }
  return 1;
}

// ---- nodes --------------------------------------------------------------------------

int CTabJieDianShu_YXY::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  const std::vector<int> pos = Positions({150, 150});
  IniEasyTable(2, 0, pos.data(), nullptr);
  ReactOnEveryChange();
  AddText(1, 1, "除坡面上点外的节点数");
  CETCell* c = AddInt(1, 2, &m_pItem->m_nNode);
  // m_nNode counts only the additional nodes, numbered from 1 upwards. Slope nodes are numbered 0,
  // -1, -2 and so on by the program and are not entered here.
  c->SetLimit(0, kPorflowMaxNodes);
  c->SetTiShi(
      "注意：\n   坡面上点程序已经自动编号为0,-1,-2....\n此处只需要输入除坡面上的点以外的点，最多为200个。\n");
  AddText(2, 1, "是否开启捕捉功能");
  AddCheck(2, 2, &m_pItem->m_nSnap)->SetTiShi("如果开启此功能，拾取附加点时，如果\n点靠近边界，将会捕捉到边界。");
  return 1;
}

// Lists the generated nodes first and the additional ones after them. With 7 generated and 3
// additional nodes, rows 1 to 7 carry the numbers 0 to -6 and rows 8 to 10 the numbers 1 to 3.
// Zone corners and boundary items refer to these numbers, not to the row.
int CTabJieDian_YXY::ReSetCellData() {
  // The cells keep pointers to these coordinates after the method returns, so the buffers must be
  // static. The clamp on s keeps the row index inside them.
  static float xs[2 * kPorflowMaxNodes], ys[2 * kPorflowMaxNodes];
  ClearEasyTable();
  if (!m_pItem) return 1;
  CPorflowData_YXY& d = *m_pItem;
  const int s = std::clamp(d.GetNodeCountWithExtra(), 0, 2 * kPorflowMaxNodes);
  const int m = std::clamp(d.m_nNode, 0, kPorflowMaxNodes);
  if (s + m < 1) return 1;
  static const char* const titles[] = {"节点\n序号", "节点\n编号", "坐标X(m)", "坐标Y(m)", "注释"};
  const std::vector<int> pos = Positions({40, 40, 60, 60, 180});
  IniEasyTable(s + m, 0, pos.data(), titles);
  m_nTitleHeight = 50;
  ReactOnEveryChange();
  // A slope of n segments has n + 1 nodes, so the water-level crossings start at row n + 2. With n
  // = 3, rows 1 to 4 are slope nodes and row 5 is the left crossing.
  const int n = d.m_nSegment;
  for (int r = 1; r <= s + m; ++r) {
    AddText(r, 1, "%d", r);
    if (r <= s) {
      const int no = -(r - 1);
      AddText(r, 2, "%d", no);
      // The coordinates are filled in before the cells are bound, and before the notes below read
      // the height to tell a crossing with the slope from one with the border line.
      d.GetPoXianPoint(no, xs[r - 1], ys[r - 1]);
      AddFloat(r, 3, &xs[r - 1], "%.3f")->SetState(ETCELL_STATE_READONLY);
      AddFloat(r, 4, &ys[r - 1], "%.3f")->SetState(ETCELL_STATE_READONLY);
      // The notes go by row position, so with fewer crossings they follow the rows there are.
      if (r == n + 2) AddText(r, 5, "左侧水面与坡面交点");
      else if (r == n + 3) AddText(r, 5, ys[r - 1] > 0 ? "右侧水面与坡面交点" : "右侧水面与边界线交点");
      else if (r == n + 4) AddText(r, 5, "左侧水面2与坡面交点");
      else if (r == n + 5) AddText(r, 5, ys[r - 1] > 0 ? "右侧水面2与坡面交点" : "右侧水面2与边界线交点");
      else AddText(r, 5, "坡面节点 %d", no);
    } else {
      // Past the generated rows the numbering restarts at 1. These cells point into m_Node itself,
      // so they can be edited or picked with the mouse.
      const int k = r - s;
      AddText(r, 2, "%d", k);
      for (int c = 3; c <= 4; ++c) {
        CETCell* cell = AddFloat(r, c, c == 3 ? &d.m_Node[k - 1].m_fx : &d.m_Node[k - 1].m_fy, "%.3f");
        cell->SetButton(1, PICK_COORDINATE);
        cell->SetTiShi("点击右侧按钮可用鼠标在上方图中拾取坐标点");
      }
      AddText(r, 5, "附加节点 %d", k);
    }
  }
  SetHangNum(s + m);
  return 1;
}

// ---- soil zones -----------------------------------------------------------------------

int CTabQuYuShu_YXY::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  const std::vector<int> pos = Positions({150, 150});
  IniEasyTable(1, 0, pos.data(), nullptr);
  ReactOnEveryChange();
  AddText(1, 1, "不同土性区域数");
  CETCell* c = AddInt(1, 2, &m_pItem->m_nRegion);
  // At least one region is required, since an analysis needs some soil to work on.
  c->SetLimit(1, kPorflowMaxRegions);
  c->SetTiShi(
      "注意：\n1. 本软件提供了模拟任意复杂土层的渗流分析功能。\n   要求将所有土层划分为若干个多边形区域。每个区\n"
      "   域的土性不同。\n2. 每个区域至少3条边，且只需逆时针顺序输入顶点号，\n   软件自动封闭首末节点。\n"
      "3. 软件严格不允许土层重叠，不能自动处理透镜体。\n4. 对于不透水的物体，也需要定义为一个域，其渗透\n"
      "   系数定义为0即可。\n5. 不同区域的边不可交叉，软件将做自动检查。\n6. 最多有100个区域。\n");
  SetHangNum(1);
  return 1;
}

// Writes the corner numbers in stored order with a comma after each, the last one included:
// corners 0, -1, 5 become "0,-1,5,". The clamp keeps a wrong count from reading past m_nNode.
std::string ZoneCornerText(const CYXYTuCeng& zone) {
  std::string s;
  for (int j = 0; j < std::clamp(zone.m_nCorner, 0, kPorflowMaxCorners); ++j)
    s += std::to_string(zone.m_nNode[j]) + ",";
  return s;
}

// The reverse of ZoneCornerText; zone counts from 0. Blank text returns early, so emptying the
// cell keeps the corners the zone had.
void ReadZoneCorners(CPorflowData_YXY& item, int zone, const char* text) {
  if (zone < 0 || zone >= kPorflowMaxRegions || !text || !*text) return;
  CYXYTuCeng& z = item.m_Region[zone];
  const std::string work = text;
  const int len = static_cast<int>(work.size());
  int pos = 0, j = 0;
  for (int k = 0; k < kPorflowMaxCorners; ++k) {
    const CString unit = read_one_unit_from_string(work.c_str(), pos);
    // Numbers are forced into the range from the last slope node to the last additional node. With
    // 4 segments and 6 additional nodes, -9 becomes -4 and 12 becomes 6. The generated water-level
    // crossings lie below -m_nSegment and so cannot be corners. Text that is no number counts as
    // 0, the first slope node.
    z.m_nNode[j++] = std::clamp(std::atoi(unit.GetString()), -item.m_nSegment, item.m_nNode);
    if (pos >= len) break;
  }
  // The count is set last, from what was written. Entries of a formerly longer list stay in the
  // array but are no longer used.
  z.m_nCorner = j;
}

// One row for each soil zone. The analysis type decides the columns: six for steady flow, nine for
// unsteady flow, so the titles, the widths and the cells added per row have to change together.
int CTabTuCeng_YXY::ReSetCellData() {
  SetRowName("土层区");
  UseRowName(TRUE);
  ClearEasyTable();
  if (!m_pItem || m_pItem->m_nRegion < 1) return 1;
  CPorflowData_YXY& d = *m_pItem;
  const int n = std::min(d.m_nRegion, kPorflowMaxRegions);
  const bool unsteady = d.m_nType == 1;
  static const char* const steadyTitles[] = {"区\n号", "土名", "Kx\n(m/d)", "Ky\n(m/d)", "α\n(°)",
                                             "本区域边界节点编号\n(请按逆时针顺序输入)"};
  static const char* const unsteadyTitles[] = {"区\n号",   "土名",          "Kx\n(m/d)",
                                               "Ky\n(m/d)", "α\n(°)",       "边界节点编号\n(逆时针顺序输入)",
                                               "孔隙\n率",  "饱和度\n最小值", "单位储存量\n(0.001/m)"};
  const std::vector<int> pos =
      unsteady ? Positions({30, 40, 50, 50, 40, 120, 40, 40, 60}) : Positions({30, 40, 60, 60, 60, 170});
  if (unsteady) IniEasyTable(n, 0, pos.data(), unsteadyTitles);
  else IniEasyTable(n, 0, pos.data(), steadyTitles);
  m_nTitleHeight = 30;
  ReactOnEveryChange();
  for (int i = 1; i <= n; ++i) {
    CYXYTuCeng& z = d.m_Region[i - 1];
    AddText(i, 1, "%d", i);
    AddInt(i, 2, &z.m_nSoilType, 9, kSoilNames);
    AddFloat(i, 3, &z.m_fKx, "%g")->SetLimit(0, 1000000);
    AddFloat(i, 4, &z.m_fKy, "%g")->SetLimit(0, 1000000);
    CETCell* a = AddFloat(i, 5, &z.m_fAngle, "%g");
    a->SetLimit(0, 360);
    a->SetTiShi("渗透系数角(度)");
    const std::string text = ZoneCornerText(z);
    // The corners are a number array, so the cell edits this text copy. It is refreshed from the
    // record at each rebuild, and AfterDataChange carries an edit back.
    std::snprintf(m_szCorners[i - 1], kTextBytes, "%s", text.c_str());
    CETCell* c = AddChar(i, 6, m_szCorners[i - 1], kTextBytes);
    c->SetButton(1, PICK_ZONE_CORNERS);
    c->SetTiShi(
        "输入区域时注意：\n1. 输入节点编号，而不是节点序号。\n2. 按逆时针顺序输入节点编号。\n"
        "3. 同一区域节点编号不可重复。\n4. 一个区域至少3个节点，最多300个节点。\n5. 点击右侧按钮可从上方图中选取围域点。\n");
    // Porosity, minimum saturation and storage have a column only in unsteady flow. Adding them
    // otherwise would go past the six columns set up above.
    if (!unsteady) continue;
    // Fractions of the soil's volume and of its pores.
    AddFloat(i, 7, &z.m_fPorosity, "%.3f")->SetLimit(0, 1);
    CETCell* s = AddFloat(i, 8, &z.m_fMinSaturation, "%.3f");
    s->SetLimit(0, 1);
    s->SetTiShi("也就是土层饱和度所能达到的最小值。");
    // Typed in thousandths per metre, as the title says: 1.3 stands for 0.0013 1/m.
    CETCell* ss = AddFloat(i, 9, &z.m_fStorage, "%.5f");
    ss->SetLimit(0, 1000000);
    ss->SetTiShi(
        "各种岩土的单位储存量Ss(1/m *0.001)\n----------------------------------\n塑性软粘土        20  ~ 2.6\n"
        "坚韧粘土          2.6 ~ 1.3\n中等硬粘土        1.3 ~ 0.69\n松砂              1.0 ~ 0.49\n"
        "密实砂            0.2 ~ 0.13\n密实砂质砾        0.1 ~ 0.049\n裂隙节理的岩体    0.069 ~ 0.0033\n"
        "较完整的岩体         < 0.0033\n----------------------------------\n");
  }
  SetHangNum(n);
  return 1;
}

// Only the corner column needs this step, because the other cells write into the record by
// themselves. The row test uses the same limit as the builder, so m_szCorners is indexed only
// where a row exists.
void CTabTuCeng_YXY::AfterDataChange(int hang, int lie) {
  if (lie != 6 || !m_pItem || hang < 1 || hang > std::min(m_pItem->m_nRegion, kPorflowMaxRegions)) return;
  ReadZoneCorners(*m_pItem, hang - 1, m_szCorners[hang - 1]);
}


// ---- boundary counts ------------------------------------------------------------------

void CTabDianBianJieShu::InitialAllData() {
  SetLieWidth({160, 130});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = 1;
}

// No test for "---" is needed, because the count cell never shows it.
int CTabDianBianJieShu::CanEdit(int hang, int lie) { return hang == 1 && lie == 2; }

// Returns a reference so that the shared text and edit code can read and write whichever count the
// table stands for. The caller must have checked m_pItem.
int& CTabDianBianJieShu::Count() { return m_pItem->m_nPoint; }
int& CTabMianBianJieShu::Count() { return m_pItem->m_nFace; }

CString CTabDianBianJieShu::CellText(int hang, int lie) {
  if (hang == 0) return "无定义";
  if (lie == 1) return Label();
  CString s;
  s.Format("%d", Count());
  return s;
}

CString CTabDianBianJieShu::CellTip(int hang, int lie) {
  if (hang != 1 || lie != 2) return "";
  return "注意：\n   1. 不能多于100项。\n   2. 多个节点的边界条件可在一个项中描述。\n";
}

CString CTabMianBianJieShu::CellTip(int hang, int lie) {
  if (hang != 1 || lie != 2) return "";
  return "注意：\n   1. 所有边界面条件均应包括在内。\n   2. 不能多于100项。\n";
}

void CTabDianBianJieShu::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || str == kDash || lie >= 3 || hang > 1) return;
  if (hang == 1 && lie == 2) {
    // Out-of-range input is corrected without a message: 250 becomes 100, and text without a
    // number becomes 0.
    Count() = std::clamp(std::atoi(str.GetString()), 0, 100);
    // The count decides how many rows the list of items has, so a reload goes out before the
    // redraw.
    SendToParent(WM_GRID_RELOAD, 1, 0);
  }
  SendToParent(WM_GRID_REDRAW, 0, 0);
}

// ---- boundary items -------------------------------------------------------------------

bool PointTimeApplies(int type, const CYXYDianBianJie& p) { return type == 1 && p.m_nKind != 2; }
// Steady flow shows a value for a known head or flow, kinds 0 and 1. Unsteady flow also requires
// that the value does not vary with time, since a curve replaces it then: kind 1 with m_nTime set
// gives false and the cell shows "---".
bool PointValueApplies(int type, const CYXYDianBianJie& p) {
  return type == 1 ? !(p.m_nKind > 1 || p.m_nTime) : p.m_nKind <= 1;
}
bool FaceTimeApplies(int type, const CYXYMianBianJie& f) { return type == 1 && f.m_nKind != 2 && f.m_nKind != 3; }
// Differs from points in one case: in unsteady flow a known head that varies with time keeps its
// two values, because they are the heads at the initial moment. Kind 0 with m_nTime set gives
// true, kind 1 with it set gives false.
bool FaceValueApplies(int type, const CYXYMianBianJie& f) {
  return type == 1 ? !(f.m_nKind > 1 || (f.m_nTime && f.m_nKind != 0)) : f.m_nKind <= 1;
}

int CTabDianBianJie::ReSetCellData() {
  SetRowName("边界点");
  UseRowName(TRUE);
  ClearEasyTable();
  if (!m_pItem || m_pItem->m_nPoint < 1) return 1;
  CPorflowData_YXY& d = *m_pItem;
  const int n = std::min(d.m_nPoint, kPorflowMaxPoints);
  static const char* const titles[] = {"序号", "节点编号", "类型", "随时间变化", "取值"};
  const std::vector<int> pos = Positions({50, 200, 90, 90, 90});
  IniEasyTable(n, 0, pos.data(), titles);
  m_nTitleHeight = 30;
  ReactOnEveryChange();
  for (int i = 1; i <= n; ++i) {
    CYXYDianBianJie& p = d.m_Point[i - 1];
    AddText(i, 1, "%d", i);
    // The node list is edited as text in the record itself. It may mix single numbers and ranges:
    // "-1,3,5~8" means nodes -1, 3, 5, 6, 7 and 8.
    CETCell* nodes = AddChar(i, 2, p.m_szNodes, kPorflowMaxText + 1);
    nodes->SetButton(1, PICK_POINT_NODES);
    nodes->SetTiShi(
        "注意：\n  1. 请输入节点的编号，而非节点序号。\n  2. 如输入-1,3,5~8 则代表-1,3,5,6,7,8号节点。\n"
        "  3. 如果某一个节点被输入两次，则以后输入的为准。\n  4. 如果在面边界输入时涉及到了某个节点，而此处\n"
        "     又输入了这一节点，则以此处输入为准。\n  5. 点击右侧小按钮，可从图上拾取节点。");
    AddInt(i, 3, &p.m_nKind, 3, kPointKinds)
        ->SetTiShi(
            "注意：\n  1. 此处的流量为节点流量。\n  2. 指定某一个节点为浸出面后，软件计算时会自动\n"
            "     调整此节点的压力水头为 0，也就是其水头等于\n     节点高程 Z 。\n");
    // Where time variation does not apply only the display changes; m_nTime keeps its value. In
    // steady flow PointValueApplies ignores it, so a leftover flag does not hide the value.
    if (PointTimeApplies(d.m_nType, p))
      AddCheck(i, 4, &p.m_nTime, kTimeTexts)->SetTiShi("    如果随时间变化，则需要点右侧按钮\n输入变化曲线。");
    else
      AddText(i, 4, "%s", kDash);
    if (PointValueApplies(d.m_nType, p)) {
      // One member serves both kinds: a total head in metres for kind 0, otherwise a nodal flow in
      // cubic metres a day, positive when flowing in.
      CETCell* v = AddFloat(i, 5, &p.m_fValue, "%.5f");
      if (p.m_nKind == 0) v->SetTiShi("请输入此节点的总水头值，单位(m)");
      else v->SetTiShi("    请输入此节点的流量值，单位(m3/天)，\n当流入时输入正值，流出时输入负值。");
    } else {
      AddText(i, 5, "%s", kDash);
    }
  }
  SetHangNum(n);
  return 1;
}


int CTabMianBianJie::ReSetCellData() {
  SetRowName("边界面");
  UseRowName(TRUE);
  ClearEasyTable();
  if (!m_pItem || m_pItem->m_nFace < 1) return 1;
  CPorflowData_YXY& d = *m_pItem;
  const int n = std::min(d.m_nFace, kPorflowMaxFaces);
  static const char* const titles[] = {"序号", "始节点\n编号", "末节点\n编号", "类型", "随时间变化", "始端取值",
                                       "末端取值"};
  const std::vector<int> pos = Positions({50, 60, 60, 90, 90, 90, 90});
  IniEasyTable(n, 0, pos.data(), titles);
  m_nTitleHeight = 30;
  ReactOnEveryChange();
  for (int i = 1; i <= n; ++i) {
    CYXYMianBianJie& f = d.m_Face[i - 1];
    AddText(i, 1, "%d", i);
    // The order of the two nodes matters, because the start and end values in columns 6 and 7
    // belong to them. Between the ends the value is interpolated linearly: heads of 10 and 6 give
    // 8 halfway.
    for (int c = 2; c <= 3; ++c) {
      CETCell* node = AddInt(i, c, c == 2 ? &f.m_nStart : &f.m_nEnd);
      node->SetButton(1, PICK_FACE_NODES);
      node->SetTiShi("注意：\n    此边中间不能跨过其他边 !");
    }
    AddInt(i, 4, &f.m_nKind, 3, kFaceKinds)
        ->SetTiShi(
            "注意：\n  1. 此处的流量为截面流量。\n  2. 指定某一个截面为浸出面后，软件计算时会自动\n"
            "     调整此面上的压力水头为 0，也就是其水头等于\n     各点高程 Z 。\n");
    if (FaceTimeApplies(d.m_nType, f))
      AddCheck(i, 5, &f.m_nTime, kTimeTexts)->SetTiShi("    如果随时间变化，则需要点右侧按钮\n输入变化曲线。");
    else
      AddText(i, 5, "%s", kDash);
    // Stays empty for kinds above 1. That is harmless, as FaceValueApplies is false for them and
    // the value cells become "---".
    CString tip;
    if (f.m_nKind == 0)
      tip = CString("注意：\n") +
            (d.m_nType == 1 ? "    请输入(初始时刻)始节点的总水头值(m)\n" : "    请输入始节点的总水头值，单位(m)\n") +
            "    线边界中间点总水头计算方法：根\n据始末点总水头，按线性插值计算。";
    else if (f.m_nKind == 1)
      tip = "注意：\n    请输入始节点的流量值，单位(m3/天/m)，\n当流入时输入正值，流出时输入负值。\n"
            "    线边界中间点流量计算方法：根据始末\n点流量，按线性插值计算。";
    for (int c = 6; c <= 7; ++c) {
      if (FaceValueApplies(d.m_nType, f))
        AddFloat(i, c, c == 6 ? &f.m_fStart : &f.m_fEnd, "%.5f")->SetTiShi(tip);
      else
        AddText(i, c, "%s", kDash);
    }
  }
  SetHangNum(n);
  return 1;
}


// ---- calculation parameters ---------------------------------------------------------

int CTabJiSuanCanShu_YXY::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CPorflowData_YXY& d = *m_pItem;
  const std::vector<int> pos = Positions({150, 120});
  IniEasyTable(3, 0, pos.data(), nullptr);
  ReactOnEveryChange();
  // Counts the rows as they are added, since the later ones depend on choices. The total is 3 in
  // steady flow; in unsteady flow it is 8, 5 or 6 for initial method 0, 1 or 2. SetHangNum at the
  // end must get this final count.
  int r = 0;
  AddText(++r, 1, "有限元网格剖分长度(m)");
  CETCell* c = AddFloat(r, 2, &d.m_fMeshLength, "%.3f");
  c->SetLimit(0.2f, 1000);
  c->SetTiShi(
      "注意：\n    此参数影响计算精度与分析速度，取\n较小值时精度增加而速度降低，一般情况\n下取1~5米。\n"
      "    如果剖分长度取得太大，精度将降低，\n甚至于迭代将不能收敛。\n");
  AddText(++r, 1, "最大的迭代次数");
  c = AddInt(r, 2, &d.m_nMaxIter);
  c->SetLimit(1, 10000);
  c->SetTiShi(
      "注意：\n    当迭代次数超过此数时，即使未达到要求的\n收敛精度，程序也将退出迭代。\n"
      "    一般情况下取1~30，如果未达到收敛精度，\n程序将提示用户。\n    由于渗流问题的复杂性，并不是迭代次数越\n"
      "多越好，曾出现过当各区域土的渗透系数相差巨\n大时，迭代次数越多结果误差越大的情况。因此\n"
      "需要通过试的方法为每个工程找到一个合适的迭\n代次数。\n");
  // The text is used as a format, so the doubled sign shows a single per cent sign.
  AddText(++r, 1, "迭代收敛判断误差(%%)");
  c = AddFloat(r, 2, &d.m_fTolerance, "%.3f");
  c->SetLimit(0.001f, 100);
  c->SetTiShi("    这里的收敛精度是指两次迭代所计算出的\n水头之差值占总水头的百分比。");
  if (d.m_nType == 1) {
    AddText(++r, 1, "非稳定流分析时间分段数");
    c = AddInt(r, 2, &d.m_nTimeSegment);
    c->SetLimit(1, kPorflowMaxTimeSegments);
    c->SetTiShi("    非稳定渗流分析时，用户需要指定计算\n时间的分段情况。");
    AddText(++r, 1, "初始压力水头的计算方法");
    AddInt(r, 2, &d.m_nInitMethod, 3, kInitMethods)
        ->SetTiShi(
            "    不稳定流分析时，必需指定初始压力水头，\n我们提供了三种方法供用户选择：\n 1.由原始水面线计算:\n"
            "   用户直接输入原始水面线，任意点的初始压力\n   水头近似等于此点的浸水深度。\n 2.取稳定渗流的结果:\n"
            "   软件先按原始状态作稳定流分析，分析的结果\n   作为不稳定流分析的初始条件。\n 3.读压力水头场文件:\n"
            "   读入指定的压力水头场文件作为不稳定流分析\n   的初始条件。\n");
    // Method 0 asks for the original water line and method 2 for a file name. Method 1 takes the
    // result of a steady analysis and needs no further input.
    if (d.m_nInitMethod == 0) {
      AddText(++r, 1, "初始水面线段数");
      c = AddInt(r, 2, &d.m_nInitSegment);
      // With 0 segments the initial pressure head is taken as zero.
      c->SetLimit(0, kPorflowMaxSegments);
      c->SetTiShi("注意：\n    如果此数填零，则初始压力水头按零考虑。\n");
      AddText(++r, 1, "初始水面线起点X(m)");
      AddFloat(r, 2, &d.m_fInitX, "%.3f");
      AddText(++r, 1, "初始水面线起点Y(m)");
      AddFloat(r, 2, &d.m_fInitY, "%.3f");
    } else if (d.m_nInitMethod == 2) {
      AddText(++r, 1, "初始压力水头场数据文件名");
      AddChar(r, 2, d.m_szInitField, kPorflowMaxText + 1)
          ->SetTiShi(
              "注意：\n    请输入本软件生成的“Varnoth边坡稳定”接口\n文件的名称，软件将自动读取其中的压力水头场。\n"
              "    此文件必须放置在用户的工作目录下，此处\n输入不需要加文件扩展名，如：\n"
              "    flow          表示输入文件为flow.vrjq\n    flow.dat      为错误的写法。\n"
              "    d:\\flow.vrjq 也为错误的写法。\n");
    }
  }
  SetHangNum(r);
  return 1;
}

void CTabShiJianDuan::InitialAllData() {
  SetLieWidth({54, 66, 42, 78});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  // Steady flow has no time segments, so the table is empty then. The upper limit matters because
  // each row indexes m_Time directly.
  m_nHangNum = m_pItem && m_pItem->m_nType == 1 ? std::clamp(m_pItem->m_nTimeSegment, 0, kPorflowTimeSlots) : 0;
}

// The accumulated time in column 4 is computed, so only the step and the repeat count open.
int CTabShiJianDuan::CanEdit(int hang, int lie) {
  return (lie == 2 || lie == 3) && CPorflowCallbackTable::CanEdit(hang, lie);
}

CString CTabShiJianDuan::CellText(int hang, int lie) {
  // The title row has to return before m_Time is touched, since row 0 would give index -1.
  if (hang == 0) {
    static const char* const titles[] = {"时间增量\n段号", "时间增量\n(天)", "重复\n次数", "累计时间\n(天)"};
    return titles[lie - 1];
  }
  CString s;
  const CYXYShiJianDuan& t = m_pItem->m_Time[hang - 1];
  switch (lie) {
    case 1: s.Format("   %d", hang); break;
    case 2: s.Format("%.3f", t.m_fStep); break;
    case 3: s.Format("%d", t.m_nRepeat); break;
    default: s.Format("%.3f", m_pItem->GetLeiJiShiJian(hang - 1)); break;
  }
  return s;
}

void CTabShiJianDuan::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || str == kDash || hang < 1 || hang > m_nHangNum) return;
  CYXYShiJianDuan& t = m_pItem->m_Time[hang - 1];
  // Too small a value is raised, not refused: a step of 0 or unreadable text becomes 0.001 days,
  // and a repeat count below 1 becomes 1. Time therefore always advances.
  if (lie == 2) t.m_fStep = std::max(static_cast<float>(std::atof(str.GetString())), 0.001f);
  else if (lie == 3) t.m_nRepeat = std::max(std::atoi(str.GetString()), 1);
  else return;
  // A changed step or repeat count shifts the accumulated time of this row and later ones, so the
  // whole column is redrawn. The table may be edited before its window exists.
  if (m_hWnd) InvalidateLie(4);
}

void CTabChuShiShuiMian::InitialAllData() {
  SetLieWidth({54, 66, 65});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  // Rows exist only under the conditions that make the parameter grid ask for the segment count:
  // unsteady flow with initial method 0.
  const bool shown = m_pItem && m_pItem->m_nType == 1 && m_pItem->m_nInitMethod == 0;
  m_nHangNum = shown ? std::clamp(m_pItem->m_nInitSegment, 0, kPorflowMaxSegments) : 0;
}

CString CTabChuShiShuiMian::CellText(int hang, int lie) {
  if (hang == 0) {
    static const char* const titles[] = {"初始水\n面线号", "水平投影\n长(m)", "竖向投影\n长(m)"};
    return titles[lie - 1];
  }
  const CYXYPoXian& s = m_pItem->m_InitSegment[hang - 1];
  CString t;
  if (lie == 1) t.Format("   %d", hang);
  else t.Format("%.3f", lie == 2 ? s.m_fDx : s.m_fDy);
  return t;
}

void CTabChuShiShuiMian::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || str == kDash || hang < 1 || hang > m_nHangNum) return;
  CYXYPoXian& s = m_pItem->m_InitSegment[hang - 1];
  const float v = static_cast<float>(std::atof(str.GetString()));
  // A negative horizontal length becomes 0, while the vertical one may have either sign, as on the
  // slope line.
  if (lie == 2) s.m_fDx = std::max(v, 0.0f);
  else if (lie == 3) s.m_fDy = v;
  else return;
  // A redraw is enough here, because no row count depends on these lengths.
  SendToParent(WM_GRID_REDRAW, 0, 0);
}

// ---- outputs --------------------------------------------------------------------------

int CTabShuChu_YXY::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CPorflowData_YXY& d = *m_pItem;
  const std::vector<int> pos = Positions({160, 120});
  IniEasyTable(3, 0, pos.data(), nullptr);
  ReactOnEveryChange();
  // Three rows are always present. Flux adds one, the value curve four and unsteady flow one, so
  // the grid has between 3 and 9 rows.
  int r = 0;
  AddText(++r, 1, "是否做流量计算");
  AddCheck(r, 2, &d.m_nFlux, kYesNo);
  if (d.m_nFlux) {
    AddText(++r, 1, "流量计算截面的点数");
    CETCell* c = AddInt(r, 2, &d.m_nFluxPoint);
    // A section needs two points before it has a left and a right side.
    c->SetLimit(2, kPorflowMaxFluxPoints);
    c->SetTiShi("    就是流量计算截面上的点数。软件计算的是\n从截面左侧流向右侧的流量。");
  }
  AddText(++r, 1, "是否画给定截面的数值曲线");
  AddCheck(r, 2, &d.m_nCurve, kYesNo);
  if (d.m_nCurve == 1) {
    const char* labels[4] = {"数值曲线截面起点坐标X(m)", "数值曲线截面起点坐标Y(m)", "数值曲线截面终点坐标X(m)",
                             "数值曲线截面终点坐标Y(m)"};
    float* values[4] = {&d.m_fCurveX1, &d.m_fCurveY1, &d.m_fCurveX2, &d.m_fCurveY2};
    for (int i = 0; i < 4; ++i) {
      AddText(++r, 1, "%s", labels[i]);
      AddFloat(r, 2, values[i], "%.3f");
    }
  }
  AddText(++r, 1, "“Varnoth边坡稳定”接口文件");
  AddChar(r, 2, d.m_szInterface, sizeof d.m_szInterface)
      ->SetTiShi(
          "注意：\n    通过此文件，可以向“Varnoth边坡稳定”\n分析软件传递:\n  1. 坡面线、节点、土层信息。\n"
          "  2. 浸润线。\n  3. 孔隙水压力场。\n    如果文件名字为空，则不生成输出文件。\n"
          "生成的文件放置在用户的工作目录下，不需要\n加文件扩展名，如：\n    flow          表示输出文件为flow.vrjq\n"
          "    flow.dat      为错误的写法。\n    d:\\flow.dat  也为错误的写法。\n    另外，本文件也用作非稳定渗流分析的初始\n"
          "压力水头场文件。\n");
  if (d.m_nType == 1) {
    AddText(++r, 1, "输出接口文件的时间增量步");
    CETCell* c = AddInt(r, 2, &d.m_nInterfaceStep);
    // The upper limit follows the number of time segments, with 0 for the initial moment. The
    // inner max keeps the limit from falling below the lower one.
    c->SetLimit(0, static_cast<float>(std::max(d.m_nTimeSegment, 0)));
    c->SetTiShi("注意：\n    输入范围：0 ~ 时间分段数，输入0 则代表初始时刻。");
  }
  SetHangNum(r);
  return 1;
}

int CTabLiuLiangJieMian::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem || m_pItem->m_nFluxPoint < 0) return 1;
  CPorflowData_YXY& d = *m_pItem;
  // Without flux calculation the grid keeps its titles but has no rows; the stored points are
  // untouched.
  const int n = d.m_nFlux ? std::min(d.m_nFluxPoint, kPorflowMaxFluxPoints) : 0;
  static const char* const titles[] = {"流量截\n面点号", "X坐标\n(m)", "Y坐标\n(m)"};
  const std::vector<int> pos = Positions({50, 78, 78});
  IniEasyTable(n, 0, pos.data(), titles);
  m_nTitleHeight = 40;
  ReactOnEveryChange();
  const char* tip =
      "注意：\n    输入点的顺序决定了流量的方向。在计算\n简图中用箭头表示，请注意放大查看。如果计\n"
      "算流量为负数，请将点反序输入即可。";
  for (int i = 1; i <= n; ++i) {
    AddText(i, 1, "%d", i);
    // The order of the points gives the flow its sign. Entering the same points in reverse turns a
    // flow of -5 into 5.
    AddFloat(i, 2, &d.m_fFluxX[i - 1], "%.3f")->SetTiShi(tip);
    AddFloat(i, 3, &d.m_fFluxY[i - 1], "%.3f")->SetTiShi(tip);
  }
  SetHangNum(n);
  return 1;
}

}  // namespace porflow_gui
