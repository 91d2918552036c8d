// The grids of the lining input dialog.
#include "tables/LiningTables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

namespace {

const char* const kTypeNames[] = {"圆形", "拱形", "圆拱直墙形(无底板)", "圆拱直墙形", "圆拱直墙形(底圆角)",
                                  "圆拱直墙形(底拱)", "直墙三心圆拱形", "三心圆拱形(地铁)", "马蹄形(平底)",
                                  "马蹄形", "马蹄形(开口)", "高壁拱", "渐变段", "矩形"};
const char* const kSupportNames[] = {"铰接", "固接", "弹性"};
const char* const kYesNo[] = {"否", "是"};
const char* const kCodeNames[] = {"SL191-2008", "GB50010-2010"};
const char* const kLoadKindNames[] = {"永久荷载", "可变荷载", "偶然荷载"};
const char* const kCheckLevels[] = {"按位移", "按弹抗力"};

const int kTwoColumns[] = {0, 190, 330, -1};
const int kThreeColumns[] = {0, 150, 260, 370, -1};
const char* const kNameValue[] = {"参数", "数值"};

CETCell* Limited(CETCell* c, float low, float high) {
  c->SetLimit(low, high);
  return c;
}

// How a record shape's values pair up: the structure-symmetry flag, the left
// values that have a right-side twin, the support kind and coefficient.
struct RecordPairs {
  int symmetryFlag = -1, variantFlag = -1, supportKind = -1, supportK = -1;
  std::vector<std::pair<int, int>> pairs;
};

RecordPairs PairsOf(int type) {
  RecordPairs p;
  if (type == 2) {
    p.symmetryFlag = 0, p.supportKind = 15, p.supportK = 17;
    p.pairs = {{2, 5}, {3, 6}, {4, 7}, {8, 12}, {9, 13}, {11, 14}, {15, 16}, {17, 18}};
  } else if (type == 10 || type == 11) {
    p.symmetryFlag = 0, p.supportKind = 1, p.supportK = 3;
    p.pairs = {{1, 2}, {3, 4}, {7, 8}, {11, 12}};
  } else if (type == 12) {
    p.variantFlag = 0;
  }
  return p;
}

std::string Kinds(const lining::CLiningShapeRecord& s) {
  std::string kinds;
  for (const std::string& line : s.m_layout) kinds += line;
  kinds.resize(s.m_values.size(), 'f');
  return kinds;
}

}  // namespace

const char* lining_tables::SectionTypeName(int type) {
  return type >= 0 && type < CLiningItem::kSectionTypes ? kTypeNames[type] : "";
}

// ---- shared ---------------------------------------------------------------------

CString CLiningTable::Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(""); }

int CLiningTable::Rows() { return GetHangNum(); }

void CLiningTable::NotApplicable(int hang, int lie) { AddText(hang, lie, "---")->SetState(ETCELL_STATE_READONLY); }

void CLiningTable::Notify(bool rowsChanged) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  parent->SendMessage(lining_tables::kSketchChanged, 0, 0);
  if (rowsChanged) parent->SendMessage(lining_tables::kRowsChanged, 0, 0);
}

// ---- control --------------------------------------------------------------------

int CLiningControlTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kTwoColumns, kNameValue);
  CLiningItem& it = *m_pItem;
  lining::CLiningSection* sec = it.CurrentSection();
  AddText(1, 1, "截面类型");
  AddInt(1, 2, &it.m_nSectionType, CLiningItem::kSectionTypes, kTypeNames);
  AddText(2, 1, "每段计算的分段数");
  Limited(AddInt(2, 2, &it.m_nSegments), 1, float(CLiningItem::kMaxSegments));
  AddText(3, 1, "输出中间结果");
  AddCheck(3, 2, &it.m_bIntermediate, kYesNo);
  if (!sec) return 1;
  AddText(4, 1, "衬砌弹性模量(MPa)");
  Limited(AddFloat(4, 2, &sec->m_fE, "%.1f"), 1, 1e6f);
  AddText(5, 1, "最多试算次数");
  Limited(AddInt(5, 2, &sec->m_nIterMax), 1, 1e6f);
  AddText(6, 1, "弹抗区判别");
  AddInt(6, 2, &sec->m_nCheckLevel, 2, kCheckLevels);
  AddText(7, 1, "位移判别精度(mm)");
  Limited(AddFloat(7, 2, &sec->m_fDispTol, "%.4f"), 1e-6f, 1000);
  return 1;
}

void CLiningControlTable::AfterDataChange(int hang, int) {
  // A new type shows other parameters, loads and rows everywhere.
  Notify(hang == 1);
  if (hang == 1) UpdateTable();
}

// ---- section parameters -----------------------------------------------------------

int CLiningSectionTable::ReSetCellData() {
  ClearEasyTable();
  m_fValues.clear();
  m_nValues.clear();
  m_rowOfValue.clear();
  if (!m_pItem) return 1;
  static const char* const titles[] = {"截面参数", "左侧或对称", "右侧"};
  IniEasyTable(0, 0, kThreeColumns, titles);
  lining::CLiningSection* sec = m_pItem->CurrentSection();
  int row = 0;
  auto both = [&](const char* name, float* left, float* right, bool symmetric, float low, float high) {
    ++row;
    AddText(row, 1, "%s", name);
    Limited(AddFloat(row, 2, left, "%.3f"), low, high);
    if (!right || symmetric) NotApplicable(row, 3);
    else Limited(AddFloat(row, 3, right, "%.3f"), low, high);
  };
  if (auto* c = dynamic_cast<lining::CLiningCircle*>(sec)) {
    both("半径(m)", &c->m_fRadius, nullptr, true, 0.001f, 1000);
    both("衬砌厚度(m)", &c->m_fThickness, nullptr, true, 0.001f, 100);
    both("围岩弹抗系数(MN/m3)", &c->m_fResistK, nullptr, true, 0, 1e7f);
  } else if (auto* r = dynamic_cast<lining::CLiningRectangle*>(sec)) {
    both("底板半宽(m)", &r->m_fHalfWidth, nullptr, true, 0.001f, 1000);
    both("底板厚度(m)", &r->m_fFloorThickness, nullptr, true, 0.001f, 100);
    both("底板围岩弹抗系数(MN/m3)", &r->m_fFloorResistK, nullptr, true, 0, 1e7f);
    both("侧墙高度(m)", &r->m_fWallHeight, nullptr, true, 0.001f, 1000);
    both("侧墙厚度(m)", &r->m_fWallThickness, nullptr, true, 0.001f, 100);
    both("侧墙围岩弹抗系数(MN/m3)", &r->m_fWallResistK, nullptr, true, 0, 1e7f);
    both("顶板厚度(m)", &r->m_fRoofThickness, nullptr, true, 0.001f, 100);
    both("顶板围岩弹抗系数(MN/m3)", &r->m_fRoofResistK, nullptr, true, 0, 1e7f);
  } else if (auto* a = dynamic_cast<lining::CLiningArch*>(sec)) {
    const bool sym = a->m_nSymmetric != 0;
    ++row;
    AddText(row, 1, "结构对称");
    AddCheck(row, 2, &a->m_nSymmetric, kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
    NotApplicable(row, 3);
    both("拱圈半径(m)", &a->m_fRadius, nullptr, true, 0.001f, 1000);
    both("半中心角(度)", &a->m_fAngleLeft, &a->m_fAngleRight, sym, 0.001f, 180);
    both("拱脚厚度(m)", &a->m_fLeftFootThickness, &a->m_fRightFootThickness, sym, 0.001f, 100);
    both("拱顶厚度(m)", &a->m_fCrownThickness, nullptr, true, 0.001f, 100);
    both("围岩弹抗系数(MN/m3)", &a->m_fLeftResistK, &a->m_fRightResistK, sym, 0, 1e7f);
    ++row;
    AddText(row, 1, "支座类型");
    AddInt(row, 2, &a->m_nLeftSupport, 3, kSupportNames)->AddReact(ETCELL_REACT_RESETCELL);
    if (sym) NotApplicable(row, 3);
    else AddInt(row, 3, &a->m_nRightSupport, 3, kSupportNames)->AddReact(ETCELL_REACT_RESETCELL);
    // The support coefficient only acts on an elastic support.
    ++row;
    AddText(row, 1, "支座弹抗系数(MN/m3)");
    if (a->m_nLeftSupport == 2) Limited(AddFloat(row, 2, &a->m_fLeftSupportK, "%.3f"), 0, 1e7f);
    else NotApplicable(row, 2);
    if (!sym && a->m_nRightSupport == 2) Limited(AddFloat(row, 3, &a->m_fRightSupportK, "%.3f"), 0, 1e7f);
    else NotApplicable(row, 3);
  } else if (auto* s = dynamic_cast<lining::CLiningShapeRecord*>(sec)) {
    const size_t n = s->m_values.size();
    m_fValues.resize(n);
    m_nValues.resize(n);
    m_rowOfValue.assign(n, 0);
    const std::string kinds = Kinds(*s);
    for (size_t i = 0; i < n; ++i) {
      m_fValues[i] = float(s->m_values[i]);
      m_nValues[i] = int(std::lround(s->m_values[i]));
    }
    const RecordPairs pairs = PairsOf(s->m_nType);
    const bool sym = pairs.symmetryFlag < 0 || m_nValues[size_t(pairs.symmetryFlag)] != 0;
    std::vector<int> rightOf(n, -1), isRight(n, 0);
    for (auto [left, right] : pairs.pairs) {
      rightOf[size_t(left)] = right;
      isRight[size_t(right)] = 1;
    }
    auto supportKind = [&](size_t i) { return m_nValues[i]; };
    auto bind = [&](size_t i, int lie, bool applies) {
      if (!applies) {
        NotApplicable(row, lie);
        return;
      }
      m_rowOfValue[i] = row;
      const std::string& label = i < s->m_labels.size() ? s->m_labels[i] : std::string();
      if (kinds[i] == 'd') {
        if (int(i) == pairs.symmetryFlag) AddCheck(row, lie, &m_nValues[i], kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
        else if (int(i) == pairs.variantFlag) Limited(AddInt(row, lie, &m_nValues[i]), 0, 2);
        else AddInt(row, lie, &m_nValues[i], 3, kSupportNames)->AddReact(ETCELL_REACT_RESETCELL);
        return;
      }
      const std::string& named = label.empty() && i > 0 ? s->m_labels[i - 1] : label;
      const bool angle = named.size() > 3 && named.substr(named.size() - 3) == "度";
      const bool coefficient = named.find("弹抗") != std::string::npos;
      Limited(AddFloat(row, lie, &m_fValues[i], "%.3f"), coefficient ? 0 : 0.001f, angle ? 180 : 1e7f);
    };
    for (size_t i = 0; i < n; ++i) {
      if (isRight[i]) continue;
      std::string name;
      if (int(i) == pairs.symmetryFlag) name = "结构对称";
      else if (int(i) == pairs.variantFlag) name = "渐变段类型";
      else if (kinds[i] == 'd') name = "支座类型";
      else if (i < s->m_labels.size() && !s->m_labels[i].empty()) name = s->m_labels[i];
      // Values without a caption are derived by the shape, not entered.
      if (name.empty()) continue;
      const size_t bar = name.find('|');
      if (bar != std::string::npos) name = name.substr(0, bar) + "(" + name.substr(bar + 1) + ")";
      ++row;
      AddText(row, 1, "%s", name.c_str());
      // The support coefficient acts only on an elastic support.
      const bool supportK = int(i) == pairs.supportK;
      bind(i, 2, !supportK || supportKind(size_t(pairs.supportKind)) == 2);
      const int r = rightOf[i];
      if (r < 0 || sym) NotApplicable(row, 3);
      else bind(size_t(r), 3, !supportK || supportKind(size_t(pairs.supportKind + 1)) == 2);
    }
  }
  return 1;
}

// Both cells of a row write back only the value that was edited.
bool CLiningSectionTable::ValueChanged(const lining::CLiningShapeRecord& s, size_t i, char kind) const {
  return kind == 'd' ? m_nValues[i] != int(std::lround(s.m_values[i])) : m_fValues[i] != float(s.m_values[i]);
}

void CLiningSectionTable::AfterDataChange(int hang, int) {
  if (auto* s = dynamic_cast<lining::CLiningShapeRecord*>(m_pItem ? m_pItem->CurrentSection() : nullptr)) {
    const std::string kinds = Kinds(*s);
    for (size_t i = 0; i < m_rowOfValue.size() && i < s->m_values.size(); ++i)
      if (m_rowOfValue[i] == hang && ValueChanged(*s, i, kinds[i]))
        s->m_values[i] = kinds[i] == 'd' ? m_nValues[i] : m_fValues[i];
  }
  Notify(false);
}

// ---- rock pressures ------------------------------------------------------------------

int CLiningRockTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  static const char* const titles[] = {"山岩压力(kN/m)", "左侧或对称", "右侧"};
  IniEasyTable(0, 0, kThreeColumns, titles);
  CLiningLoads& l = m_pItem->m_Loads;
  lining::CLiningSection* sec = m_pItem->CurrentSection();
  const bool sym = l.m_bSymmetric != 0;
  const bool open = sec && sec->IsOpenSection();
  AddText(1, 1, "荷载对称");
  AddCheck(1, 2, &l.m_bSymmetric, kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
  NotApplicable(1, 3);
  struct Row {
    const char* name;
    float* left;
    float* right;
    bool bottom;
  };
  const Row rows[] = {{"顶部中点", &l.m_fTopMid, nullptr, false},
                      {"顶部两侧", &l.m_fTopSide, &l.m_fTopRight, false},
                      {"侧向上部", &l.m_fSideUpper, &l.m_fRightUpper, false},
                      {"侧向下部", &l.m_fSideLower, &l.m_fRightLower, false},
                      {"底部中点", &l.m_fBottomMid, nullptr, true},
                      {"底部两侧", &l.m_fBottomSide, &l.m_fBottomRight, true}};
  int row = 1;
  for (const Row& r : rows) {
    ++row;
    AddText(row, 1, "%s", r.name);
    // An open section has no bottom to carry rock pressure.
    if (r.bottom && open) {
      NotApplicable(row, 2);
      NotApplicable(row, 3);
      continue;
    }
    Limited(AddFloat(row, 2, r.left, "%.3f"), 0, 1e6f);
    if (!r.right || sym) NotApplicable(row, 3);
    else Limited(AddFloat(row, 3, r.right, "%.3f"), 0, 1e6f);
  }
  return 1;
}

void CLiningRockTable::AfterDataChange(int, int) { Notify(false); }

// ---- water, grouting, self weight ------------------------------------------------------

int CLiningWaterTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kTwoColumns, kNameValue);
  CLiningLoads& l = m_pItem->m_Loads;
  lining::CLiningSection* sec = m_pItem->CurrentSection();
  const bool crownArch = sec && sec->HasCrownArch();
  const bool otherGrout = !(sec && sec->HasNoOtherGrouting());
  int row = 0;
  auto value = [&](const char* name, float* v, float low, float high) {
    AddText(++row, 1, "%s", name);
    Limited(AddFloat(row, 2, v, "%.3f"), low, high);
  };
  value("内水压力水头(m)", &l.m_fInnerHead, 0, 10000);
  value("外水压力水头(m)", &l.m_fOuterHead, 0, 10000);
  value("外水压力折减系数β", &l.m_fBeta, 0, 1);
  value("顶部回填灌浆压力(kPa)", &l.m_fCrownGrout, 0, 1e5f);
  // The grouting range is an arc angle on a crown arch and a start on a flat roof.
  AddText(++row, 1, "顶拱灌浆范围(度)");
  if (crownArch) Limited(AddFloat(row, 2, &l.m_fGroutAngle, "%.3f"), 0, 180);
  else NotApplicable(row, 2);
  AddText(++row, 1, "顶板灌浆起点(m)");
  if (!crownArch) Limited(AddFloat(row, 2, &l.m_fRoofGroutStart, "%.3f"), 0, 1000);
  else NotApplicable(row, 2);
  AddText(++row, 1, "其余部位灌浆压力(kPa)");
  if (otherGrout) Limited(AddFloat(row, 2, &l.m_fOtherGrout, "%.3f"), 0, 1e5f);
  else NotApplicable(row, 2);
  AddText(++row, 1, "计入衬砌自重");
  AddCheck(row, 2, &l.m_bSelfWeight, kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
  AddText(++row, 1, "衬砌容重(kN/m3)");
  if (l.m_bSelfWeight) Limited(AddFloat(row, 2, &l.m_fUnitWeight, "%.3f"), 0.001f, 100);
  else NotApplicable(row, 2);
  return 1;
}

void CLiningWaterTable::AfterDataChange(int, int) { Notify(false); }

// ---- combination -------------------------------------------------------------------------

int CLiningCombTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  static const int pos[] = {0, 150, 250, 310, 400, -1};
  static const char* const titles[] = {"荷载", "荷载类型", "计入", "分项系数"};
  IniEasyTable(0, 0, pos, titles);
  CLiningDesignCode& code = m_pItem->m_Code;
  CLiningCombination& comb = m_pItem->m_Comb;
  AddText(1, 1, "设计规范");
  AddInt(1, 2, &code.m_nCode, 2, kCodeNames)->AddReact(ETCELL_REACT_RESETCELL);
  NotApplicable(1, 3);
  NotApplicable(1, 4);
  AddText(2, 1, code.m_nCode == 0 ? "安全系数K" : "结构重要性系数γ0");
  Limited(AddFloat(2, 2, &code.m_fGama0, "%.2f"), 0.5f, 5);
  NotApplicable(2, 3);
  NotApplicable(2, 4);
  for (int k = 0; k <= kLoadSeismic; ++k) {
    const int row = 3 + k;
    AddText(row, 1, "%s", LiningLoadKindName(k));
    CLiningCombinationLoad& load = comb.m_Loads[k];
    AddInt(row, 2, &load.m_nKind, 3, kLoadKindNames);
    // Seismic action exists only when the item takes it; the self weight follows its switch.
    const bool present = k == kLoadSeismic ? m_pItem->m_Seismic.m_bSeismic != 0
                         : k == kLoadSelfWeight ? m_pItem->m_Loads.m_bSelfWeight != 0 : true;
    if (!present) {
      NotApplicable(row, 2);
      NotApplicable(row, 3);
      NotApplicable(row, 4);
      continue;
    }
    AddCheck(row, 3, &load.m_bInclude, kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
    if (load.m_bInclude) Limited(AddFloat(row, 4, &load.m_fGamma, "%.2f"), 0, 10);
    else NotApplicable(row, 4);
  }
  return 1;
}

void CLiningCombTable::AfterDataChange(int hang, int) {
  if (hang == 1 && m_pItem) {
    // A bar grade the new code does not offer is brought into its range.
    CLiningReinforcement& r = m_pItem->m_Reinforcement;
    int low = 0, high = 0;
    CLiningRebarTable::ConcreteRange(m_pItem->m_Code.m_nCode, low, high);
    r.m_nConcrete = std::clamp(r.m_nConcrete, low, high);
    r.m_nBarGrade = std::clamp(r.m_nBarGrade, 1, CLiningRebarTable::BarGradeCount(m_pItem->m_Code.m_nCode));
    r.m_nTieGrade = std::clamp(r.m_nTieGrade, 1, CLiningRebarTable::BarGradeCount(m_pItem->m_Code.m_nCode));
  }
  Notify(hang == 1);
}

// ---- reinforcement ------------------------------------------------------------------------

void CLiningRebarTable::ConcreteRange(int code, int& low, int& high) {
  if (code == 0) low = 10, high = 60;
  else low = 15, high = 80;
}

int CLiningRebarTable::BarGradeCount(int code) { return code == 0 ? 4 : 8; }

int CLiningRebarTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kTwoColumns, kNameValue);
  CLiningReinforcement& r = m_pItem->m_Reinforcement;
  int low = 0, high = 0;
  ConcreteRange(m_pItem->m_Code.m_nCode, low, high);
  const int bars = BarGradeCount(m_pItem->m_Code.m_nCode);
  int row = 0;
  AddText(++row, 1, "混凝土强度等级(C)");
  Limited(AddInt(row, 2, &r.m_nConcrete), float(low), float(high));
  AddText(++row, 1, "受力钢筋级别");
  Limited(AddInt(row, 2, &r.m_nBarGrade), 1, float(bars));
  AddText(++row, 1, "对称配筋");
  AddCheck(row, 2, &r.m_bSymmetric, kYesNo);
  AddText(++row, 1, "钢筋合力点至边缘距离(mm)");
  Limited(AddFloat(row, 2, &r.m_fAs, "%.1f"), 1, 1000);
  AddText(++row, 1, "保护层厚度(mm)");
  Limited(AddFloat(row, 2, &r.m_fCover, "%.1f"), 1, 1000);
  AddText(++row, 1, "计算箍筋");
  AddCheck(row, 2, &r.m_bTieBars, kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
  AddText(++row, 1, "箍筋级别");
  if (r.m_bTieBars) Limited(AddInt(row, 2, &r.m_nTieGrade), 1, float(bars));
  else NotApplicable(row, 2);
  AddText(++row, 1, "箍筋间距(mm)");
  if (r.m_bTieBars) Limited(AddFloat(row, 2, &r.m_fTieSpacing, "%.1f"), 1, 10000);
  else NotApplicable(row, 2);
  AddText(++row, 1, "验算裂缝宽度");
  AddCheck(row, 2, &r.m_bCrack, kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
  AddText(++row, 1, "裂缝宽度限值(mm)");
  if (r.m_bCrack) Limited(AddFloat(row, 2, &r.m_fCrackLimit, "%.3f"), 0.01f, 10);
  else NotApplicable(row, 2);
  AddText(++row, 1, "配筋调整系数");
  Limited(AddFloat(row, 2, &r.m_fAdjust, "%.3f"), 0.1f, 10);
  return 1;
}

void CLiningRebarTable::AfterDataChange(int, int) { Notify(false); }

// ---- seismic ---------------------------------------------------------------------------------

int CLiningSeismicTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kTwoColumns, kNameValue);
  CLiningSeismic& s = m_pItem->m_Seismic;
  AddText(1, 1, "考虑地震作用");
  AddCheck(1, 2, &s.m_bSeismic, kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
  struct Row {
    const char* name;
    float* v;
    float low, high;
  };
  const Row rows[] = {{"等效半径r0(m)", &s.m_fR0, 0.001f, 1000},
                      {"水平地震加速度系数(g)", &s.m_fAh, 0.001f, 2},
                      {"场地特征周期Tg(s)", &s.m_fTg, 0.001f, 10},
                      {"纵波波速vp(m/s)", &s.m_fVp, 1, 1e5f},
                      {"横波波速vs(m/s)", &s.m_fVs, 1, 1e5f}};
  int row = 1;
  for (const Row& r : rows) {
    AddText(++row, 1, "%s", r.name);
    if (s.m_bSeismic) Limited(AddFloat(row, 2, r.v, "%.3f"), r.low, r.high);
    else NotApplicable(row, 2);
  }
  return 1;
}

void CLiningSeismicTable::AfterDataChange(int hang, int) { Notify(hang == 1); }

// ---- drawing scales ------------------------------------------------------------------------------

int CLiningScaleTable::ReSetCellData() {
  ClearEasyTable();
  lining::CLiningSection* sec = m_pItem ? m_pItem->CurrentSection() : nullptr;
  if (!sec) return 1;
  IniEasyTable(0, 0, kTwoColumns, kNameValue);
  static const char* const names[] = {"轴力图比例", "剪力图比例", "弯矩图比例", "轴向位移图比例",
                                      "法向位移图比例", "转角图比例", "弹抗力图比例"};
  for (int i = 0; i < 7; ++i) {
    AddText(i + 1, 1, "%s", names[i]);
    Limited(AddFloat(i + 1, 2, &sec->m_fDiagScale[i], "%.3f"), 0.0001f, 1e6f);
  }
  return 1;
}

void CLiningScaleTable::AfterDataChange(int, int) { Notify(false); }
