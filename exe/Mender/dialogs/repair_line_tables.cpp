// The slip, water and slope line tables of a repair item.
#include "dialogs/RepairLineTables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "drawkit3d/geometry.h"
#include "dialogs/table_text.h"

using mender::kMaxForces;
using mender::kMaxSegments;
using mender::kNotApplicable;

using mender::table_text::Format;
using mender::table_text::Number;
using mender::table_text::Whole;
using mender::table_text::WholeNumber;

namespace {

// Shared by the water and slope count tables as the hint for their origin coordinate rows.
constexpr const char* kFromOrigin = "注意：\n     以滑面线的起始点为坐标原点。";
}  // namespace

CString CRepairListTable::CellHint(int, int) const { return ""; }

// ---------------------------------------------------------------- counts

const char* CRepairSlipCountTable::Name(int) const { return "滑面线段数"; }
// Value and the other count tables' Value read m_pItem directly, so they need an item attached
// before a value cell is drawn. StoreEdit does its own check.
CString CRepairSlipCountTable::Value(int) { return Whole(m_pItem->m_nHuaMianNum); }
const char* CRepairSlipCountTable::Hint(int) const { return "该参数限定为1~100个"; }
// The count is held within 1 to kMaxSegments, so an entered 0 is stored as 1. The non-zero return
// makes repair_grid::Notify send kDataChanged, because the table listing the segments takes its
// row count from this number. It is returned even when the count has not changed.
int CRepairSlipCountTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || row != 1 || col != 2) return 0;
  m_pItem->m_nHuaMianNum = std::clamp(WholeNumber(text), 1, kMaxSegments);
  return 1;
}

// Rows are numbered from 1, so the empty first name only fills index 0. Names, Value, Hint and
// StoreEdit share this row numbering and must be changed together.
const char* CRepairWaterCountTable::Name(int row) const {
  static constexpr const char* kNames[4] = {"", "水面线段数", "水面线起始点坐标X(m)", "水面线起始点坐标Y(m)"};
  return row >= 1 && row <= 3 ? kNames[row] : "";
}
CString CRepairWaterCountTable::Value(int row) {
  const CRepairItem& m = *m_pItem;
  switch (row) {
    case 1: return Whole(m.m_nShuiMianNum);
    case 2: return Format("%.3f", m.m_fShuiMianX0);
    case 3: return Format("%.3f", m.m_fShuiMianY0);
    default: return "";
  }
}
const char* CRepairWaterCountTable::Hint(int row) const {
  if (row == 1) return "     该参数最大为 100，软件假定\n首末两段两侧水面自动水平延伸，\n用户可以不必输入。";
  return row == 2 || row == 3 ? kFromOrigin : "";
}
// Only a changed segment count returns a neighbour code, since the count sets how many rows the
// water line table has. The start coordinates return 0: they alter the drawn line but no other
// table's rows, so the item notice alone is enough. Both may be negative.
int CRepairWaterCountTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || col != 2) return 0;
  CRepairItem& m = *m_pItem;
  switch (row) {
    case 1: {
      const int n = std::clamp(WholeNumber(text), 1, kMaxSegments);
      // Compared after clamping, so an entry that ends at the stored count, such as 0 when the
      // count is already 1, causes no refresh of the neighbour.
      if (n == m.m_nShuiMianNum) return 0;
      m.m_nShuiMianNum = n;
      return 2;
    }
    case 2: m.m_fShuiMianX0 = Number(text); return 0;
    case 3: m.m_fShuiMianY0 = Number(text); return 0;
    default: return 0;
  }
}

const char* CRepairSlopeCountTable::Name(int row) const {
  static constexpr const char* kNames[3] = {"", "坡面线段数", "坡面线起始点坐标X(m)"};
  return row >= 1 && row <= 2 ? kNames[row] : "";
}
CString CRepairSlopeCountTable::Value(int row) {
  if (row == 1) return Whole(m_pItem->m_nPoMianNum);
  return row == 2 ? Format("%.3f", m_pItem->m_fPoMianX0) : CString("");
}
const char* CRepairSlopeCountTable::Hint(int row) const {
  return row == 1 ? "该参数限定为1~100个" : row == 2 ? kFromOrigin : "";
}
// Works like the water table's StoreEdit, except that the start X is floored at 0: an entry of -5
// is stored as 0. Only a changed count returns a neighbour code.
int CRepairSlopeCountTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || col != 2) return 0;
  CRepairItem& m = *m_pItem;
  if (row == 1) {
    const int n = std::clamp(WholeNumber(text), 1, kMaxSegments);
    if (n == m.m_nPoMianNum) return 0;
    m.m_nPoMianNum = n;
    return 1;
  }
  if (row == 2) m.m_fPoMianX0 = std::max(0.0f, Number(text));
  return 0;
}

// ---------------------------------------------------------------- segments

CString CRepairSegmentTable::CellText(int row, int col) const {
  if (!m_pItem || col < 1 || col > ColumnCount() || row < 0 || row > RowCount()) return "";
  if (row == 0) return Heading(col);
  const CRepairSegment& s = Segments()[row - 1];
  switch (col) {
    case 1: return Whole(row);
    case 2: return Format("%.3f", s.m_fDx);
    case 3: return Format("%.3f", s.m_fDy);
    // Length and angle are worked out from the two projections at each draw and are not stored, so
    // they cannot disagree with them. Projections of 3 and 4 show a length of 5.000.
    case 4: return Format("%.3f", get_dist(0.0f, 0.0f, s.m_fDx, s.m_fDy));
    // The angle arrives in radians and is shown in degrees.
    case 5: return Format("%.2f", get_line_angle(0.0f, 0.0f, s.m_fDx, s.m_fDy) * 180 / 3.1415927);
    default: return Extra(s, col);
  }
}

// Only the projections can be typed in among the first five columns, as the number, length and
// angle are derived. Later columns are left to the derived class through ExtraEdit.
int CRepairSegmentTable::Editable(int row, int col) const {
  if (!m_pItem || row < 1 || row > RowCount()) return 0;
  if (col == 2 || col == 3) return 1;
  return col > 5 && col <= ColumnCount() ? ExtraEdit(row, col) : 0;
}

// CanEdit comes first, so that the row is known to be valid before it indexes the segment array. A
// projection returns 0 because no other table's rows depend on it; an extra column may return a
// neighbour code of its own.
int CRepairSegmentTable::StoreEdit(int row, int col, const char* text) {
  if (!CanEdit(row, col)) return 0;
  CRepairSegment& s = Segments()[row - 1];
  // A segment runs forwards: a horizontal projection is never below the table's least.
  if (col == 2) s.m_fDx = std::max(LeastDx(), Number(text));
  else if (col == 3) s.m_fDy = Number(text);
  else return StoreExtra(s, col, text);
  return 0;
}

// A null item gives no rows, and a stored count beyond kMaxSegments is cut to that limit, so the
// rows never run past it whatever number the item holds.
int CRepairSlipTable::RowCount() const { return m_pItem ? std::clamp(m_pItem->m_nHuaMianNum, 0, kMaxSegments) : 0; }
CRepairSegment* CRepairSlipTable::Segments() const { return m_pItem->m_HuaMian; }
CString CRepairSlipTable::Heading(int col) const {
  static constexpr const char* kHead[8] = {"", "折线序号", "水平投影长(m)", "竖向投影长(m)", "折线长(m)", "折线仰角(度)",
                                           "粘聚力(kPa)", "摩擦角(度)"};
  return col >= 1 && col <= 7 ? kHead[col] : "";
}
// Gives the strength column that the chosen check leaves open, or 0 when both are inputs. With
// m_nJiSuanMuBiao at 0, an m_nYanSuanMuBiao of 4 gives column 6 (cohesion) and 3 gives column 7
// (friction angle). Extra and ExtraEdit both ask it, so the open column shows kNotApplicable and
// refuses typing at the same time.
int CRepairSlipTable::Unknown() const {
  if (!m_pItem || m_pItem->m_nJiSuanMuBiao != 0) return 0;
  return m_pItem->m_nYanSuanMuBiao == 4 ? 6 : m_pItem->m_nYanSuanMuBiao == 3 ? 7 : 0;
}
CString CRepairSlipTable::Extra(const CRepairSegment& s, int col) const {
  // The 0 that means no open column cannot match here, since CellText passes only columns above 5.
  if (col == Unknown()) return kNotApplicable;
  return col == 6 ? Format("%.3f", s.m_fC) : col == 7 ? Format("%.3f", s.m_fPhi) : CString("");
}
int CRepairSlipTable::ExtraEdit(int, int col) const { return (col == 6 || col == 7) && col != Unknown(); }
// Any column but 6 is written to the friction angle, so this relies on StoreEdit having let
// through only the columns ExtraEdit accepts.
int CRepairSlipTable::StoreExtra(CRepairSegment& s, int col, const char* text) {
  (col == 6 ? s.m_fC : s.m_fPhi) = Number(text);
  return 0;
}
CString CRepairSlipTable::CellHint(int row, int col) const {
  if (row < 1 || row > RowCount()) return "";
  return col == 6 ? "输入该滑面段的粘聚力" : col == 7 ? "输入该滑面段的摩擦角" : "";
}

int CRepairWaterTable::RowCount() const { return m_pItem ? std::clamp(m_pItem->m_nShuiMianNum, 0, kMaxSegments) : 0; }
CRepairSegment* CRepairWaterTable::Segments() const { return m_pItem->m_ShuiMian; }
CString CRepairWaterTable::Heading(int col) const {
  static constexpr const char* kHead[6] = {"", "折线序号", "水平投影长(m)", "竖向投影长(m)", "折线长(m)", "折线仰角(度)"};
  return col >= 1 && col <= 5 ? kHead[col] : "";
}

int CRepairSlopeTable::RowCount() const { return m_pItem ? std::clamp(m_pItem->m_nPoMianNum, 0, kMaxSegments) : 0; }
CRepairSegment* CRepairSlopeTable::Segments() const { return m_pItem->m_PoMian; }
CString CRepairSlopeTable::Heading(int col) const {
  static constexpr const char* kHead[7] = {"", "折线序号", "水平投影长(m)", "竖向投影长(m)", "坡线长(m)", "坡线仰角(度)",
                                           "附加荷载数"};
  return col >= 1 && col <= 6 ? kHead[col] : "";
}
// Column 6 holds the number of loads on this slope segment, which decides how many rows
// CRepairForceTable gives it.
CString CRepairSlopeTable::Extra(const CRepairSegment& s, int col) const { return col == 6 ? Whole(s.m_nLiNum) : CString(""); }
// A changed load count returns a neighbour code, because it adds or removes rows in the force
// table. The count is clamped to 0 to kMaxForces, and 0 is a valid entry meaning a segment without
// loads.
int CRepairSlopeTable::StoreExtra(CRepairSegment& s, int, const char* text) {
  const int n = std::clamp(WholeNumber(text), 0, kMaxForces);
  if (n == s.m_nLiNum) return 0;
  s.m_nLiNum = n;
  return 2;
}

// ---------------------------------------------------------------- forces

int CRepairForceTable::RowCount() const {
  if (!m_pItem) return 0;
  int n = 0;
  for (int s = 0; s < std::clamp(m_pItem->m_nPoMianNum, 0, kMaxSegments); ++s)
    n += std::clamp(m_pItem->m_PoMian[s].m_nLiNum, 0, kMaxForces);
  return n;
}

// Turns a table row into a zero-based segment and load by walking the segments and counting the
// rows before each one. With 2, 0 and 3 loads, row 4 passes the first two segments with before at
// 2 and gives segment 2, force 4 - 2 - 1 = 1. On failure it returns false and leaves both outputs
// untouched.
bool CRepairForceTable::Locate(int row, int& segment, int& force) const {
  if (!m_pItem || row < 1) return false;
  int before = 0;
  for (int s = 0; s < std::clamp(m_pItem->m_nPoMianNum, 0, kMaxSegments); ++s) {
    const int n = std::clamp(m_pItem->m_PoMian[s].m_nLiNum, 0, kMaxForces);
    if (before + n >= row) {
      segment = s;
      force = row - before - 1;
      return true;
    }
    before += n;
  }
  return false;
}

// The heading is answered before Locate, which rejects rows below 1. It therefore appears even
// without an item.
CString CRepairForceTable::CellText(int row, int col) const {
  if (col < 1 || col > 4) return "";
  if (row == 0) {
    static constexpr const char* kHead[5] = {"", "力序号", "距离(m)", "X分量(kN)", "Y分量(kN)"};
    return kHead[col];
  }
  int s = 0, f = 0;
  if (!Locate(row, s, f)) return "无定义";
  const CRepairForce& p = m_pItem->m_PoMian[s].m_Li[f];
  switch (col) {
    case 1: {
      char buf[32];
      // Labels the load by segment and by place within it, both counted from 1: segment 2, force 1
      // reads "3-2".
      std::snprintf(buf, sizeof buf, "%d-%d", s + 1, f + 1);
      return buf;
    }
    case 2: return Format("%.3f", p.m_fJuLi);
    case 3: return Format("%.3f", p.m_fPx);
    default: return Format("%.3f", p.m_fPy);
  }
}

int CRepairForceTable::Editable(int row, int col) const {
  int s = 0, f = 0;
  return col >= 2 && col <= 4 && Locate(row, s, f) ? 1 : 0;
}

// The distance is floored at 0, while the two force components keep their sign. No table's rows
// depend on these values, so it returns 0.
int CRepairForceTable::StoreEdit(int row, int col, const char* text) {
  int s = 0, f = 0;
  if (col < 2 || col > 4 || !Locate(row, s, f)) return 0;
  CRepairForce& p = m_pItem->m_PoMian[s].m_Li[f];
  if (col == 2) p.m_fJuLi = std::max(0.0f, Number(text));
  else if (col == 3) p.m_fPx = Number(text);
  else p.m_fPy = Number(text);
  return 0;
}

// ---------------------------------------------------------------- berm and top cut

namespace {
// The two design modes exclude each other: both need m_nJiSuanMuBiao at 1, and m_nSheJiMuBiao then
// picks the berm with 1 or the top cut with 2.
bool BermDesign(const CRepairItem& m) { return m.m_nJiSuanMuBiao == 1 && m.m_nSheJiMuBiao == 1; }
bool CutDesign(const CRepairItem& m) { return m.m_nJiSuanMuBiao == 1 && m.m_nSheJiMuBiao == 2; }
}  // namespace

// The order of the texts is the meaning of m_nFanYaSheJi: 0 designs H and 1 designs X0. StoreEdit
// stores the position of the chosen text and Value indexes the list with it, so the entries must
// not be reordered alone.
std::vector<const char*> CRepairBermTable::ComboTexts(int row) const {
  if (row != 8) return {};
  return {"自动设计H", "自动设计X0"};
}

const char* CRepairBermTable::Name(int row) const {
  static constexpr const char* kNames[15] = {"",
                                             "反压码的定位坐标X(m)",
                                             "反压码高度(m)",
                                             "反压码坡度(1:xxx)",
                                             "反压码容重(kN/m3)",
                                             "反压码饱和容重(kN/m3)",
                                             "每方反压码的造价(元/方)",
                                             "每方反压码的工期(人天/方)",
                                             "反压码自动设计类型",
                                             "自动设计H的最小值(m)",
                                             "自动设计H的最大值(m)",
                                             "自动设计H的每步增量(m)",
                                             "自动设计X0的最小值(m)",
                                             "自动设计X0的最大值(m)",
                                             "自动设计X0的每步增量(m)"};
  return row >= 1 && row <= 14 ? kNames[row] : "";
}

// Shows a row only where the item's settings give it a use. Without a berm every row is
// kNotApplicable, and outside berm design so are rows 8 to 14. When H is designed, the fixed
// height in row 2 and the X0 range in rows 12 to 14 close; when X0 is designed, the fixed X0 in
// row 1 and the H range in rows 9 to 11 close.
CString CRepairBermTable::Value(int row) {
  CRepairItem& m = *m_pItem;
  if (!m.m_nYouFanYa) return kNotApplicable;
  const bool design = BermDesign(m);
  // Reading a value may write to the item here: the design type is brought into 0 to 1 before it
  // indexes the drop-down texts in row 8.
  m.m_nFanYaSheJi = std::clamp(m.m_nFanYaSheJi, 0, 1);
  const bool byH = design && m.m_nFanYaSheJi == 0, byX0 = design && m.m_nFanYaSheJi == 1;
  if (row >= 8 && !design) return kNotApplicable;
  if (row >= 9 && row <= 11 && byX0) return kNotApplicable;
  if (row >= 12 && byH) return kNotApplicable;
  switch (row) {
    // A fixed X0 is also closed when the item has m_nYouZhuang set, whatever the design mode.
    case 1: return m.m_nYouZhuang || byX0 ? CString(kNotApplicable) : Format("%.3f", m.m_fFanYaX0);
    case 2: return byH ? CString(kNotApplicable) : Format("%.3f", m.m_fFanYaH);
    case 3: return Format("%.3f", m.m_fFanYaPoDu);
    case 4: return Format("%.3f", m.m_fFanYaGama);
    case 5: return Format("%.3f", m.m_fFanYaGamaSat);
    case 6: return Format("%.3f", m.m_fFanYaZaoJia);
    case 7: return Format("%.3f", m.m_fFanYaGongQi);
    case 8: return ComboTexts(8)[size_t(m.m_nFanYaSheJi)];
    case 9: return Format("%.3f", m.m_FanYaH.m_fMin);
    case 10: return Format("%.3f", m.m_FanYaH.m_fMax);
    case 11: return Format("%.3f", m.m_FanYaH.m_fStep);
    case 12: return Format("%.3f", m.m_FanYaX0.m_fMin);
    case 13: return Format("%.3f", m.m_FanYaX0.m_fMax);
    case 14: return Format("%.3f", m.m_FanYaX0.m_fStep);
    default: return "";
  }
}

// The placement X and the design ranges are stored as typed, negatives included, while height,
// slope, unit weights, cost and labour are floored at 0. It returns 0 in every case.
int CRepairBermTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || !CanEdit(row, col)) return 0;
  CRepairItem& m = *m_pItem;
  const float v = Number(text), positive = std::max(0.0f, v);
  switch (row) {
    case 1: m.m_fFanYaX0 = v; break;
    case 2: m.m_fFanYaH = positive; break;
    case 3: m.m_fFanYaPoDu = positive; break;
    case 4: m.m_fFanYaGama = positive; break;
    case 5: m.m_fFanYaGamaSat = positive; break;
    case 6: m.m_fFanYaZaoJia = positive; break;
    case 7: m.m_fFanYaGongQi = positive; break;
    case 8: {
      // A text that is not in the list gives a negative index and leaves the design type as it
      // was.
      const int at = ComboIndex(8, text);
      if (at < 0) return 0;
      m.m_nFanYaSheJi = at;
      break;  // the design ranges and the placement open or close within this table alone
    }
    case 9: m.m_FanYaH.m_fMin = v; break;
    case 10: m.m_FanYaH.m_fMax = v; break;
    case 11: m.m_FanYaH.m_fStep = v; break;
    case 12: m.m_FanYaX0.m_fMin = v; break;
    case 13: m.m_FanYaX0.m_fMax = v; break;
    case 14: m.m_FanYaX0.m_fStep = v; break;
    default: break;
  }
  return 0;
}

const char* CRepairCutTable::Name(int row) const {
  static constexpr const char* kNames[8] = {"",
                                            "刷方减载起始定位坐标Y(m)",
                                            "刷方线的段数",
                                            "刷方的造价(元/方)",
                                            "刷方的工期(人天/方)",
                                            "最小的起始定位坐标Y(m)",
                                            "最大的起始定位坐标Y(m)",
                                            "Y坐标的变化步长(m)"};
  return row >= 1 && row <= 7 ? kNames[row] : "";
}

// In cut design the fixed starting Y in row 1 gives way to the range in rows 5 to 7; otherwise the
// range is closed and row 1 is open. The segment count, cost and labour show in both modes as long
// as the item has a cut.
CString CRepairCutTable::Value(int row) {
  const CRepairItem& m = *m_pItem;
  if (!m.m_nYouShuaFang) return kNotApplicable;
  const bool design = CutDesign(m);
  if (row >= 5 && !design) return kNotApplicable;
  switch (row) {
    case 1: return design ? CString(kNotApplicable) : Format("%.3f", m.m_fShuaFangY0);
    case 2: return Whole(m.m_nShuaFangNum);
    case 3: return Format("%.3f", m.m_fShuaFangZaoJia);
    case 4: return Format("%.3f", m.m_fShuaFangGongQi);
    case 5: return Format("%.3f", m.m_ShuaFangY.m_fMin);
    case 6: return Format("%.3f", m.m_ShuaFangY.m_fMax);
    case 7: return Format("%.3f", m.m_ShuaFangY.m_fStep);
    default: return "";
  }
}

// Only the segment count returns a neighbour code, as the cut line table takes its rows from it.
int CRepairCutTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || !CanEdit(row, col)) return 0;
  CRepairItem& m = *m_pItem;
  const float v = Number(text), positive = std::max(0.0f, v);
  switch (row) {
    case 1: m.m_fShuaFangY0 = positive; break;
    case 2: m.m_nShuaFangNum = std::clamp(WholeNumber(text), 1, mender::kMaxCutSegments); return 1;
    case 3: m.m_fShuaFangZaoJia = positive; break;
    case 4: m.m_fShuaFangGongQi = positive; break;
    case 5: m.m_ShuaFangY.m_fMin = v; break;
    case 6: m.m_ShuaFangY.m_fMax = v; break;
    // The step is kept at 0.1 or more, so an entry of 0 or a negative number still leaves a
    // positive step.
    case 7: m.m_ShuaFangY.m_fStep = std::max(0.1f, v); break;
    default: break;
  }
  return 0;
}

// Turning the cut off empties the table but leaves the segment count and the segments in the item,
// so the rows return when it is turned on again.
int CRepairCutLineTable::RowCount() const {
  if (!m_pItem || !m_pItem->m_nYouShuaFang) return 0;
  return std::clamp(m_pItem->m_nShuaFangNum, 0, mender::kMaxCutSegments);
}
CRepairSegment* CRepairCutLineTable::Segments() const { return m_pItem->m_ShuaFang; }
CString CRepairCutLineTable::Heading(int col) const {
  static constexpr const char* kHead[6] = {"", "折线序号", "水平投影长(m)", "竖向投影长(m)", "折线长(m)", "折线仰角(度)"};
  return col >= 1 && col <= 5 ? kHead[col] : "";
}
