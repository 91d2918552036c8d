/*
 * Fills the back analysis grids from the CFFXData record. Each ReSetCellData clears the grid,
 * leaves it empty when there is no record, sets up the columns, and gives the cells the addresses
 * of the record's own fields, so entries go there without a separate copying step. Values that do
 * not apply appear as "---" text instead of a bound cell. Because such cells and the number of
 * rows depend on other entries, the grids ask for a redraw of the sketch and a refresh of the
 * tables when they change.
 */
#include <algorithm>
#include <functional>

#include "capz/FfxDlg.h"
#include "table_cells.h"

using capz::Hinted;
using capz::Limited;

namespace {

// Registers both messages for the whole grid, the sketch before the tables; the surface pages and
// the dialog handle them.
void Reacts(CEasyTableWnd& t) {
  t.AddReact(5, capz::kSketchUpdate, 0, 0);
  t.AddReact(5, capz::kTableUpdate, 0, 0);
}

// A count and a start elevation in one row.
void CountRow(CFfxTable& t, const int* edges, const char* caption, int* count, int high, const char* hint,
              const char* startCaption, float* start, const char* startHint) {
  // One row of four cells: edges lists five positions and ends with -1, and the count accepts 1 to
  // high.
  t.IniEasyTable(1, 0, edges, nullptr);
  Reacts(t);
  t.AddText(1, 1, "%s", caption);
  Hinted(Limited(t.AddInt(1, 2, count), 1, float(high)), hint);
  t.AddText(1, 3, "%s", startCaption);
  Hinted(t.AddFloat(1, 4, start, "%.3f"), startHint);
  t.SetHangNum(1);
}

// Keeps the row loops inside the fixed segment arrays; a stored count of -3 gives no rows, and the
// record itself is not changed.
int Segments(int n) { return std::clamp(n, 0, pilex::kZmMaxSegments); }

}  // namespace

int CFfxJiBenTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CFFXData& d = *m_pData;
  static const int kEdges[] = {0, 180, 340, -1};
  static const char* const kTargets[] = {"已知C求FAI", "已知FAI求C", "反求C、FAI"};
  static const char* const kModels[] = {"KT模型", "R/K模型"};
  static const char* const kIntensity[] = {"不考虑地震", "地震烈度6度", "地震烈度7度", "地震烈度8度", "地震烈度9度"};
  IniEasyTable(0, 0, kEdges, nullptr);
  Reacts(*this);
  // Each caption steps row on and its value uses the same row, so an optional row only moves the
  // later ones down.
  int row = 0;
  AddText(++row, 1, "计算目标");
  AddInt(row, 2, &d.m_nMuBiao, 3, kTargets);
  AddText(++row, 1, "计算模型");
  AddInt(row, 2, &d.m_nMoXing, 2, kModels);
  AddText(++row, 1, "安全系数K");
  AddFloat(row, 2, &d.m_fK, "%.3f");
  AddText(++row, 1, "考虑动水压力和浮托力");
  AddCheck(row, 2, &d.m_nDongShui);
  AddText(++row, 1, "滑体土的孔隙度");
  // The porosity can be entered only while its switch above is on. The casts to void give both
  // branches one type, as the conditional operator requires.
  d.m_nDongShui ? (void)AddFloat(row, 2, &d.m_fKongXiDu, "%.3f") : (void)AddText(row, 2, "---");
  AddText(++row, 1, "考虑承压水的浮托力");
  AddCheck(row, 2, &d.m_nChengYaShui);
  AddText(++row, 1, "承压水水头高(m)");
  d.m_nChengYaShui ? (void)AddFloat(row, 2, &d.m_fChengYaShuiTou, "%.3f") : (void)AddText(row, 2, "---");
  AddText(++row, 1, "考虑坡面以上的静水压力");
  AddCheck(row, 2, &d.m_nJingShui);
  AddText(++row, 1, "地震烈度");
  AddInt(row, 2, &d.m_nLieDu, 5, kIntensity);
  AddText(++row, 1, "地震力计算综合影响系数");
  d.m_nLieDu ? (void)AddFloat(row, 2, &d.m_fZongHe, "%.3f") : (void)AddText(row, 2, "---");
  AddText(++row, 1, "地震力计算重要性修正系数");
  d.m_nLieDu ? (void)AddFloat(row, 2, &d.m_fZhongYao, "%.3f") : (void)AddText(row, 2, "---");
  AddText(++row, 1, "指定滑动边号");
  AddInt(row, 2, &d.m_nBianHao);
  // Two surfaces need two designated edges, so target 2 makes 15 rows and the others 14.
  if (d.m_nMuBiao == 2) {
    AddText(++row, 1, "指定第二滑动边号");
    AddInt(row, 2, &d.m_nBianHao2);
  }
  AddText(++row, 1, "最大的C值(kPa)");
  // An upper bound matters only for a strength being sought: target 0 knows the cohesion and
  // target 1 the friction angle, so that bound is closed.
  if (d.m_nMuBiao == 0) AddText(row, 2, "---");
  else Limited(AddFloat(row, 2, &d.m_fMaxC, "%.3f"), 0, 1000000);
  AddText(++row, 1, "最大的Φ值(度)");
  if (d.m_nMuBiao == 1) AddText(row, 2, "---");
  else Limited(AddFloat(row, 2, &d.m_fMaxFai, "%.3f"), 0, 89);
  SetHangNum(row);
  return 1;
}

int CFfxPoXianShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 80, 140, 220, 306, -1};
  CountRow(*this, kEdges, "坡面线段数", &S().m_nPoNum, pilex::kZmMaxSegments, "坡面线段数：1~100", "坡面起点标高(m)",
           &S().m_fPoY0, "坡面线竖向起点位置的高程");
  return 1;
}

int CFfxTuCengShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 60, 120, 220, 300, -1};
  // Layers are numbered upward, so this elevation is the bottom of layer 1; TakeOver sets it to
  // minus the sum of m_fL1 and m_fL2.
  CountRow(*this, kEdges, "土层数", &S().m_nTuCengNum, pilex::kFfxMaxLayers, "土层数：1~10", "土层起点标高(m)",
           &S().m_fTuCengY0, "土层起点位置的高程(土层号从下往上排列)");
  return 1;
}

int CFfxShuiXianShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 80, 120, 220, 280, -1};
  CountRow(*this, kEdges, "水面线段数", &S().m_nShuiNum, pilex::kZmMaxSegments, "水面线段数：1~20", "水面起点标高(m)",
           &S().m_fShuiY0, "水面线竖向起点位置的高程");
  return 1;
}

namespace {

void SlipCountRow(CFfxTable& t, int high) {
  static const int kEdges[] = {0, 90, 160, 250, 360, -1};
  CountRow(t, kEdges, "滑面线段数", &t.S().m_nHuaNum, high, "滑面线段数：1~20", "滑面起点标高(m)", &t.S().m_fHuaY0,
           "滑面线竖向起点位置的高程");
}

// The slip segments; `sought` tells whether the cohesion (0) or the friction
// angle (1) of a row is found by the search instead of entered.
void SlipRows(CFfxTable& t, const std::function<bool(int row, int strength)>& sought) {
  // These are column widths, which LieWid2LiePos turns into positions in place: 0, 32, 54, 54
  // becomes 0, 32, 86, 140. The array must not be static, or the next call would convert it a
  // second time.
  int edges[] = {0, 32, 54, 54, 54, 54, 58, 54, -1};
  CEasyTableWnd::LieWid2LiePos(edges);
  static const char* const kTitles[] = {"折线\n序号", "水平投\n影长(m)", "竖向投\n影长(m)", "坡线长\n(m)",
                                        "坡线仰\n角(度)", "滑面c\n(kPa)", "滑面f\n(度)"};
  t.IniEasyTable(0, 0, edges, kTitles);
  t.SetTitleHeight(35);
  Reacts(t);
  const int n = Segments(t.S().m_nHuaNum);
  for (int i = 0; i < n; ++i) {
    CHuaMianXianDuan& s = t.S().m_Hua[i];
    const int row = i + 1;
    // Fills the five geometry columns shared with the slope and water grids; the strengths follow
    // in columns 6 and 7.
    capz::AddSegmentRow(t, row, s);
    // Plain text has no field behind it, so a strength being sought cannot be typed in, and the
    // record's value stays as it is.
    if (sought(row, 0)) t.AddText(row, 6, "---");
    else t.AddFloat(row, 6, &s.m_fNianJuLi, "%.3f");
    if (sought(row, 1)) t.AddText(row, 7, "---");
    else t.AddFloat(row, 7, &s.m_fMoCaJiao, "%.3f");
  }
  t.SetHangNum(n);
}

}  // namespace

int CFfxHuaXianShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  // The count entry stops at 20 here, while the other slip count grid allows up to kZmMaxSegments.
  SlipCountRow(*this, 20);
  return 1;
}

int CFfxHuaXian2ShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  SlipCountRow(*this, pilex::kZmMaxSegments);
  return 1;
}

int CFfxPoXianTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  int edges[] = {0, 32, 54, 54, 54, 54, 58, -1};
  LieWid2LiePos(edges);
  static const char* const kTitles[] = {"折线\n序号", "水平投\n影长(m)", "竖向投\n影长(m)", "坡线长\n(m)",
                                        "坡线仰\n角(度)", "荷载数\n"};
  IniEasyTable(0, 0, edges, kTitles);
  SetTitleHeight(35);
  Reacts(*this);
  const int n = Segments(S().m_nPoNum);
  for (int i = 0; i < n; ++i) {
    CHuaMianXianDuan& s = S().m_Po[i];
    capz::AddSegmentRow(*this, i + 1, s);
    CETCell* loads = Hinted(Limited(AddInt(i + 1, 6, &s.m_nFuJiaLiNum), 0, 5), "坡线上荷载数：0~5");
    loads->SetSelectList("0,1,2,3,4,5");
    // A segment's load count changes how many rows the load grid needs, so this cell also asks for
    // a table refresh of its own.
    loads->AddReact(5, capz::kTableUpdate, 2, 0);
  }
  SetHangNum(n);
  return 1;
}

int CFfxShuiXianTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  int edges[] = {0, 40, 60, 60, 60, 60, -1};
  LieWid2LiePos(edges);
  static const char* const kTitles[] = {"折线\n序号", "水平投\n影长(m)", "竖向投\n影长(m)", "坡线长\n(m)",
                                        "坡线仰\n角(度)"};
  IniEasyTable(0, 0, edges, kTitles);
  SetTitleHeight(35);
  Reacts(*this);
  const int n = Segments(S().m_nShuiNum);
  // Water segments carry geometry only, so the shared columns are the whole row.
  for (int i = 0; i < n; ++i) capz::AddSegmentRow(*this, i + 1, S().m_Shui[i]);
  SetHangNum(n);
  return 1;
}

int CFfxHuaXianTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  // Each surface has its own designated edge; m_nType, set by Bind, picks it.
  const int edge = m_nType == 2 ? m_pData->m_nBianHao2 : m_pData->m_nBianHao;
  const int target = m_pData->m_nMuBiao;
  // The strength sought is found on the designated edge, not entered there.
  SlipRows(*this, [&](int row, int strength) {
    // Edge 0 marks both strengths on every row as sought. With edge 3 and target 0, row 3 shows
    // "---" for friction and takes a cohesion; with target 1 it is the other way round, and the
    // remaining rows take both.
    return edge == 0 || (row == edge && (strength == 0 ? target != 0 : target == 0));
  });
  return 1;
}

int CFfxHuaXian2TableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  // Nothing is marked as sought, so both strengths can be entered on every row.
  SlipRows(*this, [](int, int) { return false; });
  return 1;
}

int CFfxTuCengTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  int edges[] = {0, 60, 80, 80, 80, -1};
  LieWid2LiePos(edges);
  static const char* const kTitles[] = {"序号", "土层\n厚(m)", "重度\n(kN/m3)", "饱和重度\n(kN/m3)"};
  IniEasyTable(0, 0, edges, kTitles);
  SetTitleHeight(35);
  Reacts(*this);
  // The layer array has its own limit, so Segments would be the wrong clamp here.
  const int n = std::clamp(S().m_nTuCengNum, 0, pilex::kFfxMaxLayers);
  for (int i = 0; i < n; ++i) {
    CZM_FFX_TuCeng& t = S().m_TuCeng[i];
    AddText(i + 1, 1, " %d ", i + 1);
    AddFloat(i + 1, 2, &t.m_fHou, "%.3f");
    AddFloat(i + 1, 3, &t.m_fGama, "%.3f");
    AddFloat(i + 1, 4, &t.m_fGamaSat, "%.3f");
  }
  SetHangNum(n);
  return 1;
}

int CFfxPoXianHeZaiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  // These are positions already, not widths, so they go to IniEasyTable without conversion and can
  // be static.
  static const int kEdges[] = {0, 40, 90, 150, 200, 250, 306, -1};
  static const char* const kTitles[] = {"荷载\n序号", "荷载类型", "P1\n(kN,kN/m)", "P2\n(kN/m)", "X1(m)", "X2(m)"};
  IniEasyTable(0, 0, kEdges, kTitles);
  SetTitleHeight(35);
  Reacts(*this);
  // The rows are the loads of all slope segments together, so their number is known only once
  // AddSegmentLoads has placed them.
  SetHangNum(capz::AddSegmentLoads(*this, S().m_Po, Segments(S().m_nPoNum), true));
  return 1;
}

// Ties the nine grids of one slip surface to the record; surface is 1 or 2 and is kept in m_nType.
// A grid added to the struct has to join this list as well, or it gets neither record nor surface.
// A null record is allowed and leaves the grids empty.
void CFfxSurfaceGrids::Bind(CFFXData* d, int surface) {
  for (CFfxTable* t : std::initializer_list<CFfxTable*>{&poShu, &po, &poHeZai, &tuShu, &tu, &shuiShu, &shui, &huaShu, &hua}) {
    t->m_pData = d;
    t->m_nType = surface;
  }
}
