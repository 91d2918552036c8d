// The input grids of the landslide thrust dialog.
#include "dialogs/HuaPoTables.h"

#include <algorithm>
#include <cmath>

using pinwall_tables::Line;

namespace {

constexpr double kDegree = 3.14159265358979 / 180.0;
const int kFormWide[] = {0, 190, 330, -1};

using pinwall_tables::Fixed;
using pinwall_tables::Limited;

}  // namespace

HuaPoLine LineOf(CHuaPo& m, Line line) {
  switch (line) {
    case pinwall_tables::kGround: return {&m.m_nPoMianNum, &m.m_fPoMianY0, m.m_PoMian};
    case pinwall_tables::kWater: return {&m.m_nShuiMianNum, &m.m_fShuiMianY0, m.m_ShuiMian};
    default: return {&m.m_nHuaMianNum, &m.m_fHuaMianY0, m.m_HuaMian};
  }
}

CString CHuaPoTable::Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(""); }

void CHuaPoTable::Notify(bool rowsChanged) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  if (rowsChanged) parent->SendMessage(pinwall_tables::kTableUpdate, 0, 0);
  parent->SendMessage(pinwall_tables::kSketchUpdate, 0, 0);
}

// ---- calculation parameters ------------------------------------------------------------------

int CHuaPoCanShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CHuaPo& m = *m_pData;
  IniEasyTable(0, 0, kFormWide, nullptr);
  static const char* const kTargets[] = {"按指定滑面计算推力", "自动搜索最危险滑面", "反算C或Φ", "推力为零时的安全系数"};
  static const char* const kMethods[] = {"KT法", "R/K法"};
  static const char* const kYesNo[] = {"不考虑", "考虑"};
  static const char* const kIntensities[] = {"不考虑", "6度", "7度", "8度", "9度", "10度"};
  static const char* const kBack[] = {"反算Φ", "反算C"};
  AddText(kTarget, 1, "计算目标");
  AddInt(kTarget, 2, &m.m_nMuBiao, 4, kTargets);
  AddText(kMethod, 1, "分析方法");
  AddInt(kMethod, 2, &m.m_nJiSuanFangFa, 2, kMethods);
  AddText(kGamma, 1, "滑动体重度(kN/m3)");
  Limited(AddFloat(kGamma, 2, &m.m_fHuaTiGama), 1, 100);
  AddText(kGammaSat, 1, "滑动体饱和重度(kN/m3)");
  Limited(AddFloat(kGammaSat, 2, &m.m_fHuaTiGamaSat), 1, 100);
  AddText(kSafety, 1, "安全系数");
  Limited(AddFloat(kSafety, 2, &m.m_fAnQuanXiShu), 0.1f, 10);
  AddText(kSeepage, 1, "动水压力和浮托力");
  AddInt(kSeepage, 2, &m.m_nDongShui, 2, kYesNo);
  AddText(kPorosity, 1, "滑体土的孔隙度");
  Limited(AddFloat(kPorosity, 2, &m.m_fKongXiDu), 0, 1);
  AddText(kUplift, 1, "承压水的浮托力");
  AddInt(kUplift, 2, &m.m_nChengYaShui, 2, kYesNo);
  AddText(kUpliftHead, 1, "承压水水头高(m)");
  Limited(AddFloat(kUpliftHead, 2, &m.m_fChengYaShuiTou), 0, 1000);
  AddText(kOutsideWater, 1, "坡面外的静水压力");
  AddInt(kOutsideWater, 2, &m.m_nJingShui, 2, kYesNo);
  AddText(kIntensity, 1, "地震烈度");
  AddInt(kIntensity, 2, &m.m_nLieDu, 6, kIntensities);
  AddText(kCombination, 1, "地震力计算综合系数");
  Limited(AddFloat(kCombination, 2, &m.m_fZongHeXiShu), 0, 10);
  AddText(kImportance, 1, "地震力计算重要性系数");
  Limited(AddFloat(kImportance, 2, &m.m_fZhongYaoXiShu), 0, 10);
  // The search moves one segment's end; the back-analysis may take every segment (0).
  AddText(kSegment, 1, m.m_nMuBiao == 2 ? "反算的滑面段号(0为全部)" : "搜索时可动的滑面段号");
  Limited(AddInt(kSegment, 2, &m.m_nBianHao), m.m_nMuBiao == 2 ? 0.0f : 1.0f, float(m.m_nHuaMianNum));
  AddText(kPoints, 1, "自动搜索可动边上点数");
  Limited(AddInt(kPoints, 2, &m.m_nDianShu), 0, 3);
  AddText(kStep, 1, "搜索步长(m)");
  Limited(AddFloat(kStep, 2, &m.m_fBuChang), 0.01f, 100);
  AddText(kBackWhat, 1, "反算内容");
  AddInt(kBackWhat, 2, &m.m_nFanSuanC, 2, kBack);
  AddText(kMaxC, 1, "反算C的上限(kPa)");
  Limited(AddFloat(kMaxC, 2, &m.m_fMaxC), 0, 10000);
  AddText(kMaxFai, 1, "反算Φ的上限(度)");
  Limited(AddFloat(kMaxFai, 2, &m.m_fMaxFai), 0, 89);
  // What the target does not use takes no input.
  const bool search = m.m_nMuBiao == 1, back = m.m_nMuBiao == 2;
  for (int row : {int(kPoints), int(kStep)})
    if (!search) Fixed(GetCell(row, 2));
  if (!search && !back) Fixed(GetCell(kSegment, 2));
  for (int row : {int(kBackWhat), int(kMaxC), int(kMaxFai)})
    if (!back) Fixed(GetCell(row, 2));
  if (!m.m_nDongShui) Fixed(GetCell(kPorosity, 2));
  if (!m.m_nChengYaShui) Fixed(GetCell(kUpliftHead, 2));
  if (!m.m_nLieDu) Fixed(GetCell(kCombination, 2)), Fixed(GetCell(kImportance, 2));
  // The switches open or close other rows: the cells are built again after each edit.
  AddReact(ETCELL_REACT_RESETCELL);
  SetHangNum(kMaxFai);
  return 1;
}

void CHuaPoCanShuTableWnd::AfterDataChange(int hang, int) {
  // The target changes which strength columns of the slip-surface grid take input.
  Notify(hang == kTarget || hang == kBackWhat);
}

// ---- polyline header -------------------------------------------------------------------------

int CLineHeaderTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  HuaPoLine l = LineOf(*m_pData, m_line);
  IniEasyTable(0, 0, kFormWide, nullptr);
  static const char* const kCount[] = {"滑面线段数", "坡面线段数", "水面线段数"};
  static const char* const kStart[] = {"滑面线起始点标高(m)", "坡面线起始点标高(m)", "水面线起始点标高(m)"};
  AddText(1, 1, "%s", kCount[m_line]);
  Limited(AddInt(1, 2, l.count), 1, float(pilex::kHuaPoMaxSegments))->SetTiShi("线段数，取值范围1-100。");
  AddText(2, 1, "%s", kStart[m_line]);
  Limited(AddFloat(2, 2, l.y0), -10000, 10000);
  SetHangNum(2);
  return 1;
}

void CLineHeaderTableWnd::AfterDataChange(int hang, int) { Notify(hang == 1); }

// ---- polyline segments -----------------------------------------------------------------------

int CLineSegmentTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CHuaPo& m = *m_pData;
  HuaPoLine l = LineOf(m, m_line);
  static const int kCols[] = {0, 40, 110, 180, 250, 310, 390, 460, -1};
  static const char* const kSlipTitles[] = {"段号", "水平投影(m)", "竖直投影(m)", "长度(m)", "倾角(度)", "粘聚力(kPa)", "摩擦角(度)"};
  static const char* const kGroundTitles[] = {"段号", "水平投影(m)", "竖直投影(m)", "长度(m)", "倾角(度)", "附加力数"};
  static const char* const kWaterTitles[] = {"段号", "水平投影(m)", "竖直投影(m)", "长度(m)", "倾角(度)"};
  // The lines share the columns; a line with fewer quantities leaves the last captions blank.
  const ETTitles titles = m_line == pinwall_tables::kSlip     ? ETTitles(kSlipTitles)
                          : m_line == pinwall_tables::kGround ? ETTitles(kGroundTitles)
                                                              : ETTitles(kWaterTitles);
  IniEasyTable(0, 0, kCols, titles);
  const int n = std::clamp(*l.count, 0, pilex::kHuaPoMaxSegments);
  m_length.assign(size_t(n), 0.0f);
  m_angle.assign(size_t(n), 0.0f);
  // The back-analysed quantity is the calculation's output, not an input.
  const bool backC = m.m_nMuBiao == 2 && m.m_nFanSuanC == 1, backFai = m.m_nMuBiao == 2 && m.m_nFanSuanC == 0;
  for (int i = 0; i < n; ++i) {
    CHuaMianXianDuan& s = l.segments[i];
    AddText(i + 1, kNo, "%d", i + 1);
    Limited(AddFloat(i + 1, kDx, &s.m_fDx), 0, 10000);
    Limited(AddFloat(i + 1, kDy, &s.m_fDy), -10000, 10000);
    m_length[size_t(i)] = float(std::hypot(double(s.m_fDx), double(s.m_fDy)));
    m_angle[size_t(i)] = float(std::atan2(double(s.m_fDy), double(s.m_fDx)) / kDegree);
    Fixed(AddFloat(i + 1, kLength, &m_length[size_t(i)]));
    Fixed(AddFloat(i + 1, kAngle, &m_angle[size_t(i)], "%.2f"));
    if (m_line == pinwall_tables::kSlip) {
      CETCell* c = Limited(AddFloat(i + 1, kExtra1, &s.m_fNianJuLi), 0, 10000);
      CETCell* f = Limited(AddFloat(i + 1, kExtra2, &s.m_fMoCaJiao), 0, 89);
      if (backC) Fixed(c);
      if (backFai) Fixed(f);
    } else if (m_line == pinwall_tables::kGround) {
      Limited(AddInt(i + 1, kExtra1, &s.m_nFuJiaLiNum), 0, float(pilex::kHuaPoMaxLoads));
    }
  }
  // Length and angle follow the projections.
  AddReact(ETCELL_REACT_RESETCELL);
  SetHangNum(n);
  return 1;
}

void CLineSegmentTableWnd::AfterDataChange(int hang, int lie) {
  HuaPoLine l = LineOf(*m_pData, m_line);
  const int n = std::clamp(*l.count, 0, pilex::kHuaPoMaxSegments);
  if (m_line == pinwall_tables::kSlip && m_bCarryStrength && hang >= 1 && hang <= n && (lie == kExtra1 || lie == kExtra2))
    for (int i = hang; i < n; ++i) {
      if (lie == kExtra1) l.segments[i].m_fNianJuLi = l.segments[hang - 1].m_fNianJuLi;
      else l.segments[i].m_fMoCaJiao = l.segments[hang - 1].m_fMoCaJiao;
    }
  // A changed load count changes the rows of the load grid.
  Notify(m_line == pinwall_tables::kGround && lie == kExtra1);
}

// ---- added loads -----------------------------------------------------------------------------

int CHuaPoFuJiaLiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CHuaPo& m = *m_pData;
  static const int kCols[] = {0, 50, 100, 200, 290, 380, -1};
  static const char* const kTitles[] = {"坡面段号", "力号", "定位距离(m)", "水平力Px(kN)", "竖向力Py(kN)"};
  IniEasyTable(0, 0, kCols, kTitles);
  int row = 0;
  const int n = std::clamp(m.m_nPoMianNum, 0, pilex::kHuaPoMaxSegments);
  for (int i = 0; i < n; ++i) {
    CHuaMianXianDuan& s = m.m_PoMian[i];
    const int loads = std::clamp(s.m_nFuJiaLiNum, 0, pilex::kHuaPoMaxLoads);
    // A load must stand on its segment: its distance goes along the slope up to the segment's length.
    const float along = float(std::hypot(double(s.m_fDx), double(s.m_fDy)));
    for (int j = 0; j < loads; ++j) {
      ++row;
      AddText(row, 1, "%d", i + 1);
      AddText(row, 2, "%d", j + 1);
      Limited(AddFloat(row, 3, &s.m_FuJiaLi[j].m_fDingWei), 0, along);
      Limited(AddFloat(row, 4, &s.m_FuJiaLi[j].m_fPx), -1e6f, 1e6f);
      Limited(AddFloat(row, 5, &s.m_FuJiaLi[j].m_fPy), -1e6f, 1e6f);
    }
  }
  SetHangNum(row);
  return 1;
}

void CHuaPoFuJiaLiTableWnd::AfterDataChange(int, int) { Notify(false); }
