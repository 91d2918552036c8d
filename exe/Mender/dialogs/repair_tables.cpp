// The control and basic parameter tables of a repair item.
#include "dialogs/RepairTables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mfc/msgbox.h"

using mender::kNotApplicable;

namespace {
// The buffer is large enough for every float: the greatest has 39 digits before the point, so
// sign, point, three decimals and the ending null still fit in 64. 0.25 becomes "0.250".
CString Real(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// An index member is repaired when it is shown: below 0 becomes 0, beyond the list its last entry.
CString Listed(int& member, const std::vector<const char*>& texts) {
  // The list must not be empty, since the upper bound would then be -1, below the lower one. The
  // reference points into the repair item, so merely showing a cell corrects the item: a stored 7
  // in a two-entry list becomes 1, and the second text is shown.
  member = std::clamp(member, 0, static_cast<int>(texts.size()) - 1);
  return texts[member];
}

// The position in a list is the number stored in the item, so 0 must stay "不采用" or "否" and 1 the
// opposite. Reordering the texts would change the meaning of stored items.
const std::vector<const char*> kUse = {"不采用", "采用"};
const std::vector<const char*> kYesNo = {"否", "是"};
}  // namespace

// The range checks here protect Name and Value, which index arrays and dereference the item
// without checks of their own. Row 0 lies inside the accepted range but has no text.
CString CRepairParamTable::GetHangLieString(int row, int col) {
  if (!m_pItem || row < 0 || row > RowCount() || col < 1 || col > ColumnCount()) return "";
  if (row == 0) return "";
  return col == 1 ? CString(Name(row)) : Value(row);
}

// Whether a cell is locked is read from its shown text, so the conditions under which a row does
// not apply are kept in Value alone. Asking therefore runs Value, with its correction of list
// members.
int CRepairParamTable::CanEdit(int row, int col) {
  if (!m_pItem || row < 1 || col != 2 || row > RowCount()) return 0;
  return GetHangLieString(row, col) == kNotApplicable ? 0 : 1;
}

// Hints depend on the row alone, so unlike the cell texts they are given without an item too.
CString CRepairParamTable::GetHangLieTiShi(int row, int col) {
  if (row < 1 || row > RowCount() || col < 1 || col > 2) return "";
  return Hint(row);
}

// The result is the number to store, so it must come from the same list that Value shows. The
// match is exact; a row without a list, or a text not in it, gives -1.
int CRepairParamTable::ComboIndex(int row, const char* text) const {
  const std::vector<const char*> texts = ComboTexts(row);
  for (size_t i = 0; i < texts.size(); ++i)
    if (std::strcmp(texts[i], text) == 0) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- 控制

const char* CRepairControlTable::Name(int row) const {
  // Rows count from 1, so entry 0 is a filler that lets the row be the index. The row is not
  // checked here.
  static constexpr const char* kNames[8] = {"", "计算类型", "自动设计目标", "验算校核目标", "是否采用桩",
                                            "是否采用反压码", "是否采用上部刷方减载", "滑坍边坡纵向长度(m)"};
  return kNames[row];
}

// An entry's position is the stored target, and other code compares with these numbers: in row 3,
// "已知C反算φ" is 3 and "已知φ反算C" is 4. An empty list marks a row whose value is typed as a number.
std::vector<const char*> CRepairControlTable::ComboTexts(int row) const {
  switch (row) {
    case 1: return {"验算校核", "自动设计"};
    case 2: return {"自动设计抗滑桩", "自动设计反压码", "自动设计刷方减载"};
    case 3: return {"计算抗滑桩安全系数", "计算滑坡推力", "计算抗滑桩桩身内力", "已知C反算φ", "已知φ反算C"};
    case 4:
    case 5:
    case 6: return kUse;
    default: return {};
  }
}

CString CRepairControlTable::Value(int row) {
  CRepairItem& m = *m_pItem;
  switch (row) {
    case 1: return Listed(m.m_nJiSuanMuBiao, ComboTexts(1));
    // Rows 2 and 3 exclude each other: calculation type 0 hides the design target, 1 hides the
    // check target. The hidden member keeps its stored number, so it reappears when the type is
    // switched back.
    case 2: return m.m_nJiSuanMuBiao == 0 ? CString(kNotApplicable) : Listed(m.m_nSheJiMuBiao, ComboTexts(2));
    case 3: return m.m_nJiSuanMuBiao == 1 ? CString(kNotApplicable) : Listed(m.m_nYanSuanMuBiao, ComboTexts(3));
    case 4: return Listed(m.m_nYouZhuang, kUse);
    case 5: return Listed(m.m_nYouFanYa, kUse);
    case 6: return Listed(m.m_nYouShuaFang, kUse);
    default: return Real(m.m_fZongXiangChangDu);
  }
}

const char* CRepairControlTable::Hint(int row) const {
  return row == 7 ? "发生滑坍的边坡长度，用来统计工程量。" : "";
}

int CRepairControlTable::CanEdit(int row, int col) {
  // The shared check comes first, as it refuses a missing item before m_pItem is dereferenced
  // below, and also drops the target row that does not apply.
  if (!CRepairParamTable::CanEdit(row, col)) return 0;
  const CRepairItem& m = *m_pItem;
  const bool design = m.m_nJiSuanMuBiao == 1;
  const int check = m.m_nYanSuanMuBiao, target = m.m_nSheJiMuBiao;
  // The flags the targets force stay as the targets set them.
  if (!design && check >= 3 && row >= 4 && row <= 6) return 0;
  // Piles are fixed when they are what is designed, or when their safety factor (0) or inner
  // forces (2) are checked. With check target 1, the slope thrust, the user still chooses whether
  // there are piles.
  if (row == 4 && ((design && target == 0) || (!design && (check == 0 || check == 2)))) return 0;
  if (row == 5 && design && target == 1) return 0;
  if (row == 6 && design && target == 2) return 0;
  return 1;
}

// Answers 1 after a store and 0 when the input is refused; a refused text leaves the item as it
// was.
int CRepairControlTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || !text || std::strcmp(text, kNotApplicable) == 0 || row < 1 || row > RowCount() || col != 2) return 0;
  CRepairItem& m = *m_pItem;
  if (row == 7) {
    // Text without a number reads as 0 and is raised to the smallest length, so "-5" and "abc"
    // both store 0.001.
    m.m_fZongXiangChangDu = std::max(static_cast<float>(std::atof(text)), 0.001f);
    return 1;
  }
  const int i = ComboIndex(row, text);
  if (i < 0) return 0;
  // The pointers stand in the order of rows 1 to 6, hence the index row - 1. Row 7 has already
  // returned, so the empty seventh entry is not reached.
  int* members[7] = {&m.m_nJiSuanMuBiao, &m.m_nSheJiMuBiao, &m.m_nYanSuanMuBiao, &m.m_nYouZhuang,
                     &m.m_nYouFanYa,     &m.m_nYouShuaFang};
  *members[row - 1] = i;
  // Rows 1 to 3 are the targets by which CanEdit locks the flags in rows 4 to 6, so the flags are
  // adjusted after a change there and not after a change to a flag itself.
  if (row <= 3) m.AdjustFlags();
  return 1;
}

// ---------------------------------------------------------------- 基本

const char* CRepairBasicTable::Name(int row) const {
  static constexpr const char* kNames[14] = {"",
                                             "滑体土重度(kN/m3)",
                                             "滑体土饱和重度(kN/m3)",
                                             "计算滑坡推力时的安全系数",
                                             "考虑动水压力和浮托力",
                                             "滑体土的孔隙度",
                                             "考虑承压水的浮托力",
                                             "承压水水头高(m)",
                                             "地震烈度",
                                             "地震力计算综合影响系数",
                                             "地震力计算重要性修正系数",
                                             "最大的φ值(度)",
                                             "最大的C值(kPa)",
                                             "考虑坡面以上的静水压力"};
  return kNames[row];
}

std::vector<const char*> CRepairBasicTable::ComboTexts(int row) const {
  switch (row) {
    case 4:
    case 6:
    case 13: return kYesNo;
    // "不考虑地震" has to stay first: Value takes 0 as no earthquake and then hides rows 9 and 10.
    case 8: return {"不考虑地震", "设计烈度7度", "设计烈度8度", "设计烈度9度"};
    default: return {};
  }
}

CString CRepairBasicTable::Value(int row) {
  CRepairItem& m = *m_pItem;
  const bool design = m.m_nJiSuanMuBiao == 1;
  switch (row) {
    case 1: return Real(m.m_fGama);
    case 2: return Real(m.m_fGamaSat);
    case 3: return Real(m.m_fAnQuanXiShu);
    case 4: return Listed(m.m_nDongShuiYaLi, kYesNo);
    // A parameter is shown just while the switch in the row above it is on. The shared CanEdit
    // locks it by the same text, and its number is kept for when the switch returns.
    case 5: return m.m_nDongShuiYaLi ? Real(m.m_fKongXiDu) : CString(kNotApplicable);
    case 6: return Listed(m.m_nChengYaShui, kYesNo);
    case 7: return m.m_nChengYaShui ? Real(m.m_fChengYaShuiTou) : CString(kNotApplicable);
    case 8: return Listed(m.m_nDiZhen, ComboTexts(8));
    case 9: return m.m_nDiZhen ? Real(m.m_fDiZhenZongHe) : CString(kNotApplicable);
    case 10: return m.m_nDiZhen ? Real(m.m_fDiZhenZhongYao) : CString(kNotApplicable);
    // The largest φ matters when φ is the unknown (check target 3), the largest C when C is (4).
    // In design mode neither row applies.
    case 11: return !design && m.m_nYanSuanMuBiao == 3 ? Real(m.m_fMaxPhi) : CString(kNotApplicable);
    case 12: return !design && m.m_nYanSuanMuBiao == 4 ? Real(m.m_fMaxC) : CString(kNotApplicable);
    default: return Listed(m.m_nJingShuiYaLi, kYesNo);
  }
}

const char* CRepairBasicTable::Hint(int row) const {
  switch (row) {
    case 1: return "    坡面线与滑动面之间土体的容重，\n有水位面时，水位面以上用此参数计\n算";
    case 2: return "    有水位面时，水位面以下用\n此参数计算";
    case 3:
      return "    抗滑安全系数；一般工程取1.1~1.2，\n重点工程1.25~1.3，考虑地震1.05~1.10；\n当荷载产生作用的方向与整体滑坡的方向\n相反时，K取1。";
    case 4: return "     此参数影响下滑力计算；动水压力作用\n于饱水面积重心，方向与水力坡度平行，浮\n托力方向垂直于滑面。";
    case 5: return "动水压力的计算参数。孔隙度小于1";
    case 6: return "    此参数影响下滑力计算；浮托力\n方向垂直于滑面。";
    case 8: return "    此参数设置表示稳定计算时是否\n考虑地震作用；考虑时，安全系数\n一般取1.05~1.1。";
    case 9: return "    地震力的计算参数；公路行业一\n般取0.25；铁路行业一般取0.2~0.25";
    case 10: return "    地震力的计算参数；公路行业一\n般取0.6~1.7。";
    case 13:
      return "此参数的意义是：\n    当水面高于坡面时，是否考虑坡面以上水的\n静止水压力作用。\n    当水面低于坡面时，此参数不起作用。";
    default: return "";
  }
}

// Answers 0 on every path, after a store as well, whereas the control table answers 1 once it has
// stored.
int CRepairBasicTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || !text || std::strcmp(text, kNotApplicable) == 0 || row < 1 || row > RowCount() || col != 2) return 0;
  CRepairItem& m = *m_pItem;
  if (!ComboTexts(row).empty()) {
    const int i = ComboIndex(row, text);
    if (i < 0) return 0;
    // The last branch takes every list row not named before it, which today is row 13. A new list
    // row needs its own branch, or it would write m_nJingShuiYaLi.
    int* member = row == 4 ? &m.m_nDongShuiYaLi : row == 6 ? &m.m_nChengYaShui : row == 8 ? &m.m_nDiZhen
                                                                                           : &m.m_nJingShuiYaLi;
    *member = i;
    return 0;
  }
  // The row is the index. The null entries are the filler 0 and the list rows 4, 6, 8 and 13, so a
  // row added to kNames must be added at the same place here.
  float* reals[14] = {nullptr,          &m.m_fGama,      &m.m_fGamaSat,        &m.m_fAnQuanXiShu, nullptr,
                      &m.m_fKongXiDu,   nullptr,         &m.m_fChengYaShuiTou, nullptr,           &m.m_fDiZhenZongHe,
                      &m.m_fDiZhenZhongYao, &m.m_fMaxPhi, &m.m_fMaxC,          nullptr};
  if (!reals[row]) return 0;
  // The test below is written as !(v > 0) so that it refuses NaN as well, which v <= 0 would let
  // through.
  const float v = static_cast<float>(std::atof(text));
  // K multiplies the driving forces: at 0 or below the thrust and every
  // factor derived from it would be meaningless, so the old value stays.
  if (row == 3 && !(v > 0)) {
    AfxMessageBox(CString(Name(3)) + "应大于0 !", MB_OK | MB_ICONWARNING);
    return 0;
  }
  *reals[row] = v;
  return 0;
}
