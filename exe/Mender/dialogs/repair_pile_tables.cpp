// The pile tables of a repair item.
#include "dialogs/RepairPileTables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogs/table_text.h"

using mender::kMaxLayers;
using mender::kMaxPileKinds;
using mender::kMaxRows;
using mender::kNotApplicable;

using mender::table_text::Format;
using mender::table_text::Number;
using mender::table_text::Whole;
using mender::table_text::WholeNumber;

namespace {
// Returns the position of an exactly equal text, or -1 for a null or unlisted one, so callers can
// leave the stored choice as it was.
int IndexOf(const std::vector<const char*>& texts, const char* text) {
  for (size_t i = 0; i < texts.size(); ++i)
    if (text && std::strcmp(texts[i], text) == 0) return static_cast<int>(i);
  return -1;
}
// An index shown from its list without repairing what is stored.
const char* Shown(int index, const std::vector<const char*>& texts) {
  // A stored 7 shows the last entry and -1 the first. The list must not be empty, since the upper
  // bound would then fall below the lower one.
  return texts[size_t(std::clamp(index, 0, static_cast<int>(texts.size()) - 1))];
}

// In this and the following lists an entry's position is the number stored in the item. Reordering
// or inserting entries would change the meaning of stored items and of the comparisons with fixed
// numbers below; new entries belong at the end.
const std::vector<const char*> kBottom = {"自由", "铰接", "固定"};
const std::vector<const char*> kMethod = {"M法", "C法", "K法"};
const std::vector<const char*> kShape = {"矩形", "三角形", "梯形"};
const std::vector<const char*> kMaterial = {"钢筋混凝土", "钢轨", "木桩", "钢桩"};
const std::vector<const char*> kSection = {"圆形", "方形", "其他"};
const std::vector<const char*> kGrade = {"C10", "C15", "C20", "C25", "C30", "C35",
                                         "C40", "C45", "C50", "C55", "C60"};
// Positions of 钢轨 in kMaterial and 圆形 in kSection; they must move with those lists.
constexpr int kRail = 1, kRound = 0;
}  // namespace

namespace mender {
// At most one of these three tests holds for an item, as they differ in the first number or in the
// check number. All three can be false, and the tables then treat the item as an ordinary
// calculation.
bool PileDesign(const CRepairItem& m) { return m.m_nJiSuanMuBiao == 1 && m.m_nSheJiMuBiao == 0; }
bool ThrustCheck(const CRepairItem& m) { return m.m_nJiSuanMuBiao == 0 && m.m_nYanSuanMuBiao == 1; }
bool ForceCheck(const CRepairItem& m) { return m.m_nJiSuanMuBiao == 0 && m.m_nYanSuanMuBiao == 2; }
}  // namespace mender

// ---------------------------------------------------------------- 抗滑桩

const char* CRepairPileTable::Name(int row) const {
  // Indexed directly by row, with an empty entry for the heading row 0. The same row numbers are
  // used by Value, Hint, ComboTexts, CanEdit and StoreEdit, so a new row has to be entered in all
  // of them.
  static constexpr const char* kNames[15] = {"",
                                             "第一排桩的定位坐标X(m)",
                                             "桩的间距(m)",
                                             "桩的排数",
                                             "桩的排距(m)",
                                             "嵌入段土层数(<=20)",
                                             "桩底支承条件",
                                             "计算方法",
                                             "初始弹性系数A(MN/m3)",
                                             "初始弹性系数A1(MN/m3)",
                                             "桩顶锚索水平刚度(MN/m)",
                                             "滑坡推力分布类型",
                                             "滑坡推力调整系数",
                                             "梯形荷载q1/q2(0-2.0)",
                                             "最小桩间距(m)"};
  return row >= 1 && row <= 14 ? kNames[row] : "";
}

// StoreEdit looks the chosen text up in this same list, so what is offered and what is accepted
// cannot differ. An empty list marks a row without choices.
std::vector<const char*> CRepairPileTable::ComboTexts(int row) const {
  switch (row) {
    case 6: return kBottom;
    case 7: return kMethod;
    case 11: return kShape;
    default: return {};
  }
}

// The tests before the switch decide which rows apply, and the switch then only formats. With
// piles, the design leaves rows 1 and 14, the thrust check row 1 alone, the internal-force check
// rows 1 to 13 less those closed by method or shape, and any other calculation rows 1 to 4. An
// item must be set before this is called.
CString CRepairPileTable::Value(int row) {
  CRepairItem& m = *m_pItem;
  if (!m.m_nYouZhuang) return kNotApplicable;
  const bool design = mender::PileDesign(m), force = mender::ForceCheck(m);
  // The spacing and rows are what the pile design searches; the thrust check has no piles to place.
  if (row >= 2 && row <= 4 && (design || mender::ThrustCheck(m))) return kNotApplicable;
  // The embedded part and the load shape feed only the internal-force analysis.
  if (row >= 5 && row <= 13 && !force) return kNotApplicable;
  // Method 2 is K法, for which neither A nor A1 applies.
  if ((row == 8 || row == 9) && m.m_nJiSuanFangFa == 2) return kNotApplicable;
  // The ratio q1/q2 has a meaning only for shape 2, the trapezoid.
  if (row == 13 && m.m_nTuiLiFenBu != 2) return kNotApplicable;
  if (row == 14 && !design) return kNotApplicable;
  switch (row) {
    case 1: return Format("%.3f", m.m_fZhuangX0);
    case 2: return Format("%.3f", m.m_fZhuangJianJu);
    case 3: return Whole(m.m_nZhuangPaiShu);
    case 4: return Format("%.3f", m.m_fZhuangPaiJu);
    case 5: return Whole(m.m_nTuCengNum);
    case 6: return Shown(m.m_nZhuangDi, kBottom);
    case 7: return Shown(m.m_nJiSuanFangFa, kMethod);
    case 8: return Format("%.3f", m.m_fA);
    case 9: return Format("%.3f", m.m_fA1);
    case 10: return Format("%.3f", m.m_fMaoSuoGangDu);
    case 11:
      // Unlike rows 6 and 7, which only show a limited index, this row writes the limited value
      // back to the item: a stored 5 becomes 2, the trapezoid, as soon as the row is shown.
      m.m_nTuiLiFenBu = std::clamp(m.m_nTuiLiFenBu, 0, 2);
      return kShape[size_t(m.m_nTuiLiFenBu)];
    case 12: return Format("%.3f", m.m_fTuiLiTiaoZheng);
    case 13: return Format("%.3f", m.m_fTiXingBi);
    case 14: return Format("%.3f", m.m_fMinJianJu);
    default: return "";
  }
}

const char* CRepairPileTable::Hint(int row) const {
  static constexpr const char* kFromSlip = "   滑面处弹性抗力系数，应根据滑面埋深\n以及土质情况而定。";
  switch (row) {
    case 6:
      return "    不同支承条件影响桩的内力及配筋\n依锚固程度采用不同的支承条件。\n    较常采用自由支承和铰支承。当\n"
             "锚固地层为土体、松软破裂岩石时，\n采用自由支承；当桩底岩层完整、较\n上部土体坚硬、但嵌入不深时，采用\n铰支承。";
    case 7: return "    采用不同的弹性计算方法，\n影响其内力结果";
    case 8:
    case 9: return kFromSlip;
    case 10: return "    该值影响桩的内力计算，\n范围0.1~50MN/m";
    case 11:
      return "    当滑体的上层和下层的滑动速度大体\n一致时，可假定为矩形。\n    对于软塑或流塑土，底部滑速往往大\n"
             "于上部，可假定为三角形。\n    介于二者之间时，可假定为梯形。\n";
    case 12: return "通过此值可调整滑坡推力的大小。";
    case 13: return "推力为梯形分布时，上面与下面分布推力的比值。";
    default: return "";
  }
}

int CRepairPileTable::CanEdit(int row, int col) {
  // The general rule is asked first and can only be narrowed here. In the internal-force check row
  // 3 still shows its number but is locked.
  if (!CRepairParamTable::CanEdit(row, col)) return 0;
  // The internal-force check works on one row of piles.
  return row == 3 && mender::ForceCheck(*m_pItem) ? 0 : 1;
}

// The result tells whether other tables depend on the change. The number of pile rows, the layer
// count and the method return nonzero, because the layer and row factor tables build their rows or
// columns from them; the remaining edits return 0.
int CRepairPileTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || !CanEdit(row, col)) return 0;
  CRepairItem& m = *m_pItem;
  // Spacings, the thrust factor and the minimum spacing take the value with negatives raised to 0,
  // so an entered -2 is stored as 0. The coordinate, A, A1 and the anchor stiffness keep their
  // sign.
  const float v = Number(text), positive = std::max(0.0f, v);
  switch (row) {
    case 1: m.m_fZhuangX0 = v; break;
    case 2: m.m_fZhuangJianJu = positive; break;
    // The upper limit keeps the count within the row factors, which are held for kMaxRows rows.
    case 3: m.m_nZhuangPaiShu = std::clamp(WholeNumber(text), 1, kMaxRows); return 1;
    case 4: m.m_fZhuangPaiJu = positive; break;
    case 5: {
      const int n = std::clamp(WholeNumber(text), 1, kMaxLayers);
      // Compared after limiting, so an entry that ends up at the present count causes no refresh
      // elsewhere.
      if (n == m.m_nTuCengNum) return 0;
      m.m_nTuCengNum = n;
      return 2;
    }
    case 6:
    case 7:
    case 11: {
      // A text that is not in the row's list leaves the item unchanged.
      const int at = IndexOf(ComboTexts(row), text);
      if (at < 0) return 0;
      (row == 6 ? m.m_nZhuangDi : row == 7 ? m.m_nJiSuanFangFa : m.m_nTuiLiFenBu) = at;
      // The method opens the layer table's coefficient column; the shape only this table's ratio row.
      return row == 7 ? 1 : 0;
    }
    case 8: m.m_fA = v; break;
    case 9: m.m_fA1 = v; break;
    case 10: m.m_fMaoSuoGangDu = v; break;
    case 12: m.m_fTuiLiTiaoZheng = positive; break;
    // Limited to the range given in the row's name: 3 is stored as 2.
    case 13: m.m_fTiXingBi = std::clamp(v, 0.0f, 2.0f); break;
    case 14: m.m_fMinJianJu = positive; break;
    default: break;
  }
  return 0;
}

// ---------------------------------------------------------------- layers

int CRepairSoilLayerTable::RowCount() const {
  // The layers serve only the internal-force check; with 0 rows, CellText and Editable also turn
  // away every data row.
  if (!m_pItem || !m_pItem->m_nYouZhuang || !mender::ForceCheck(*m_pItem)) return 0;
  // Limited again on reading, since the stored count may not have come through StoreEdit and the
  // layer arrays are indexed by row.
  return std::clamp(m_pItem->m_nTuCengNum, 0, kMaxLayers);
}

CString CRepairSoilLayerTable::CellText(int row, int col) const {
  static constexpr const char* kHead[7] = {"", "土层序号", "土层厚(m)", "重度(kN/m3)", "M(MN/m4)", "C(MN/m3.5)", "K(MN/m3)"};
  // Must come before the heading is fetched, as col indexes kHead directly.
  if (col < 1 || col > 6) return "";
  if (row == 0) return kHead[col];
  if (!m_pItem || row < 1 || row > RowCount()) return "";
  const CRepairItem& m = *m_pItem;
  const int i = row - 1;
  switch (col) {
    case 1: return Whole(row);
    case 2: return Format("%.3f", m.m_fTuCengHou[i]);
    case 3: return Format("%.2f", m.m_fTuCengGama[i]);
    // Just one of the three coefficient columns holds numbers, the one whose method is chosen.
    // With method 1, column 5 shows C while columns 4 and 6 show the not-applicable mark; values
    // stored for the other methods are kept.
    case 4: return m.m_nJiSuanFangFa == 0 ? Format("%.3f", m.m_fTuCengM[i]) : CString(kNotApplicable);
    case 5: return m.m_nJiSuanFangFa == 1 ? Format("%.3f", m.m_fTuCengC[i]) : CString(kNotApplicable);
    default: return m.m_nJiSuanFangFa == 2 ? Format("%.3f", m.m_fTuCengK[i]) : CString(kNotApplicable);
  }
}

int CRepairSoilLayerTable::Editable(int row, int col) const {
  if (row < 1 || row > RowCount() || col < 2 || col > 6) return 0;
  // The displayed text decides, so the rule for which coefficient applies lives in CellText alone.
  return CellText(row, col) == kNotApplicable ? 0 : 1;
}

CString CRepairSoilLayerTable::CellHint(int row, int col) const {
  if (row < 1) return "";
  if (col == 2) return "注意不能小于0";
  if (col != 4) return "";
  const std::string dashes(51, '-');
  // The text is joined in a temporary std::string, which lives until the returned CString has been
  // built from it.
  return ("                  不同土层地基的m参考值\n" + dashes + "\n    土类型                              m(MN/m4)\n" +
          dashes +
          "\n1.  流塑粘性土(IL >= 1)，淤泥           3~5\n2.  软塑粘性土(0.5<= IL <1)，粉砂       5~10\n"
          "3.  硬塑粘性土(0< IL < 0.5)，细砂中砂   10~20\n4.  半干硬粘性土，粗砂                  20~30\n"
          "5.  砾砂,角砾砂,砾石土,碎石土,卵石土    30~80\n6.  块石土、漂石土                      80~120\n")
      .c_str();
}

int CRepairSoilLayerTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || !CanEdit(row, col)) return 0;
  CRepairItem& m = *m_pItem;
  // Indexed by table column, so the order must match CellText. Columns 0 and 1 have no storage,
  // and CanEdit has to refuse them before the pointer is used. An edit in row 2, column 3 goes to
  // m_fTuCengGama[1].
  float* columns[7] = {nullptr, nullptr, m.m_fTuCengHou, m.m_fTuCengGama, m.m_fTuCengM, m.m_fTuCengC, m.m_fTuCengK};
  columns[col][row - 1] = Number(text);
  return 0;
}

// ---------------------------------------------------------------- row factors

int CRepairRowFactorTable::RowCount() const {
  if (!m_pItem || !m_pItem->m_nYouZhuang) return 0;
  const CRepairItem& m = *m_pItem;
  // The pile design chooses the number of rows, so every factor may be used.
  if (mender::PileDesign(m)) return kMaxRows;
  // Neither check uses these factors, so the table is empty for them. The order of the tests does
  // not matter, as no two of the three modes hold together.
  if (mender::ThrustCheck(m) || mender::ForceCheck(m)) return 0;
  // What remains shows one factor for each stored pile row, limited to the length of the factor
  // array.
  return std::clamp(m.m_nZhuangPaiShu, 0, kMaxRows);
}

CString CRepairRowFactorTable::CellText(int row, int col) const {
  if (row == 0) return col == 1 ? "桩排号" : col == 2 ? "承载力发挥系数" : "";
  if (!m_pItem || row < 1 || row > RowCount()) return "";
  return col == 1 ? Whole(row) : col == 2 ? Format("%.3f", m_pItem->m_fFaHuiXiShu[row - 1]) : CString();
}

int CRepairRowFactorTable::Editable(int row, int col) const { return row >= 1 && row <= RowCount() && col == 2; }

int CRepairRowFactorTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || !CanEdit(row, col)) return 0;
  // Table row 1 is array index 0. A negative factor is stored as 0.
  m_pItem->m_fFaHuiXiShu[row - 1] = std::max(0.0f, Number(text));
  return 0;
}

// ---------------------------------------------------------------- pile kinds

const char* CRepairPileKindCountTable::Name(int) const { return "自动设计时可选择的桩数"; }
CString CRepairPileKindCountTable::Value(int) { return Whole(m_pItem->m_nZhuangZhongNum); }
const char* CRepairPileKindCountTable::Hint(int) const { return "该参数限定为0~100个"; }
int CRepairPileKindCountTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || row != 1 || col != 2) return 0;
  // Zero is accepted here, unlike the pile rows and layers, and leaves the kind table without rows
  // during a pile design.
  m_pItem->m_nZhuangZhongNum = std::clamp(WholeNumber(text), 0, kMaxPileKinds);
  // Nonzero even when the number is the same, because the kind table takes its row count from it.
  return 1;
}

int CRepairPileKindTable::RowCount() const {
  if (!m_pItem) return 0;
  // Outside the pile design there is always exactly one row, the first kind, whatever count is
  // stored.
  return mender::PileDesign(*m_pItem) ? std::clamp(m_pItem->m_nZhuangZhongNum, 0, kMaxPileKinds) : 1;
}

std::vector<int> CRepairPileKindTable::Widths() const {
  // Eleven widths for columns 1 to 11 in the order of CellText; the one added below belongs to
  // column 12, the concrete grade.
  std::vector<int> w = {25, 68, 35, 61, 60, 61, 61, 61, 61, 61, 68};
  // Only the internal-force check designs the concrete section.
  if (m_pItem && mender::ForceCheck(*m_pItem)) w.push_back(67);
  return w;
}

std::vector<const char*> CRepairPileKindTable::ComboTexts(int, int col) const {
  switch (col) {
    case 2: return kMaterial;
    case 3: return kSection;
    case 12: return kGrade;
    default: return {};
  }
}

// Although const, this changes the item: the kind is reached through the item pointer and its
// three choices are limited in place. Editable calls it too, so merely asking whether a cell can
// be edited may mend a stored kind.
CString CRepairPileKindTable::CellText(int row, int col) const {
  static constexpr const char* kHead[13] = {"",        "桩材料",       "截面形状",       "尺寸参数1",
                                            "尺寸参数2", "桩长(m)",      "嵌入深度(m)",    "极限承载力(kN)",
                                            "材料造价(元/桩)", "施工造价(元/桩)", "施工工期(人天/桩)", "混凝土强度等级", ""};
  if (!m_pItem || col < 1 || col > ColumnCount()) return "";
  const bool design = mender::PileDesign(*m_pItem);
  // The headings are held one place lower than their columns, because the first column's heading
  // depends on the mode: column 2 takes kHead[1] and column 12 takes kHead[11].
  if (row == 0) return col == 1 ? (design ? "序号" : " ") : kHead[col - 1];
  if (row > RowCount()) return "";
  CRepairPile& p = m_pItem->m_Zhuang[row - 1];
  // The kind is mended to what it shows: the calculation then takes the pile the engineer sees.
  p.m_nCaiLiao = std::clamp(p.m_nCaiLiao, 0, static_cast<int>(kMaterial.size()) - 1);
  p.m_nJieMian = std::clamp(p.m_nJieMian, 0, static_cast<int>(kSection.size()) - 1);
  // The grade is limited even when its column is not shown. The list has eleven entries, so a
  // stored 20 becomes 10, which is C60.
  p.m_nHunNingTu = std::clamp(p.m_nHunNingTu, 0, static_cast<int>(kGrade.size()) - 1);
  const bool rail = p.m_nCaiLiao == kRail;
  switch (col) {
    case 1: return design ? Whole(row) : CString(" ");
    case 2: return Shown(p.m_nCaiLiao, kMaterial);
    // A rail is described by its type in the first size, so it has neither a section shape nor a
    // second size.
    case 3: return rail ? CString(kNotApplicable) : CString(Shown(p.m_nJieMian, kSection));
    case 4: return Format("%.3f", p.m_fChiCun1);
    // A round pile needs only its diameter; the square and other sections need both sizes.
    case 5: return rail || std::clamp(p.m_nJieMian, 0, 2) == kRound ? CString(kNotApplicable) : Format("%.3f", p.m_fChiCun2);
    case 6: return Format("%.3f", p.m_fZongChang);
    case 7: return Format("%.3f", p.m_fQianRu);
    case 8: return Format("%.3f", p.m_fChengZaiLi);
    case 9: return Format("%.3f", p.m_fCaiLiaoZaoJia);
    case 10: return Format("%.3f", p.m_fShiGongZaoJia);
    case 11: return Format("%.3f", p.m_fGongQi);
    default: return Shown(p.m_nHunNingTu, kGrade);
  }
}

int CRepairPileKindTable::Editable(int row, int col) const {
  if (row < 1 || row > RowCount() || col < 2 || col > ColumnCount()) return 0;
  // As in the layer table, the displayed mark decides, so changing the material or section opens
  // and closes cells without a separate rule.
  return CellText(row, col) == kNotApplicable ? 0 : 1;
}

CString CRepairPileKindTable::CellHint(int row, int col) const {
  if (!m_pItem || row < 1 || row > RowCount() || (col != 4 && col != 5)) return "";
  const CRepairPile& p = m_pItem->m_Zhuang[row - 1];
  // Limited in a local copy because it indexes the three-entry texts below; the hint itself does
  // not alter the kind.
  const int section = std::clamp(p.m_nJieMian, 0, 2);
  if (col == 4) {
    // For a rail the first size is a type number in kg/m, so this has to be tested before the
    // texts chosen by section.
    if (std::clamp(p.m_nCaiLiao, 0, 3) == kRail) return "注意：\n    此处为钢轨的型号，单位kg/m\n本软件接受的型号为 33, 38, 43, 50";
    static constexpr const char* kFirst[3] = {"此处为圆桩直径,单位为(cm)", "此处为方桩宽,单位为(cm)",
                                              "此处为桩惯性矩,单位为(cm4)"};
    return kFirst[section];
  }
  static constexpr const char* kSecond[3] = {"---", "此处为方桩高,单位为(cm)", "此处为桩截面宽,单位为(cm),计算土体抗力时使用。"};
  return kSecond[section];
}

int CRepairPileKindTable::StoreEdit(int row, int col, const char* text) {
  if (!m_pItem || !CanEdit(row, col)) return 0;
  CRepairPile& p = m_pItem->m_Zhuang[row - 1];
  // The choice columns must be finished before the pointer table below: columns 2 and 3 are null
  // there, and column 12 lies past its end.
  if (col == 2 || col == 3 || col == 12) {
    // An unlisted text is dropped and the earlier choice stays.
    const int at = IndexOf(ComboTexts(row, col), text);
    if (at < 0) return 0;
    (col == 2 ? p.m_nCaiLiao : col == 3 ? p.m_nJieMian : p.m_nHunNingTu) = at;
    return 0;  // the sizes that apply follow within the row itself
  }
  // Indexed by column as in CellText: 4 is the first size and 11 the working time. Columns 0 and 1
  // are null too and rely on CanEdit having refused them.
  float* reals[12] = {nullptr,          nullptr,           nullptr,          nullptr,
                      &p.m_fChiCun1,    &p.m_fChiCun2,     &p.m_fZongChang,  &p.m_fQianRu,
                      &p.m_fChengZaiLi, &p.m_fCaiLiaoZaoJia, &p.m_fShiGongZaoJia, &p.m_fGongQi};
  *reals[col] = Number(text);
  return 0;
}
