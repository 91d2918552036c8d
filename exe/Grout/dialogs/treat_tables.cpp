/*
 * Fills the input grids of the soil treatment dialog and ties their cells to the fields of a
 * CTreatItem. A ReSetCellData clears its grid, sets the columns, adds cells that are given the
 * addresses of fields, and ends by stating the number of rows; which rows appear depends on the
 * method, layout, formula and pile kinds. Edits send kSketchChanged or kDataChanged to the parent
 * window, while AfterDataChange brings dependent data into line, above all the calculated layers
 * derived from the input layers. The replacement ratio grid stands apart and works on its own pile
 * object.
 */
#include "dialogs/TreatTables.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogs/TreatPictures.h"

namespace {
// Where a list is given no value array, the position is the number stored: pressure mode 1 is 交互,
// which the foundation page tests for. Reordering such a list changes the meaning of stored data.
const char* const kYesNo[] = {"否", "是"};
const char* const kFoundationType[] = {"条形基础", "矩形基础"};
const char* const kPressureMode[] = {"计算", "交互"};
const char* const kSheets[] = {"A0", "A1", "A2", "A3", "A4"};
const char* const kTabOrders[] = {"地基处理-基础-土层", "基础-土层-地基处理"};
const char* const kFirstRows[] = {"桩1为第一排", "桩2为第一排"};
// The numbers stored for the offered methods; 7 and 10 are absent. The order must match
// MethodNames, since the two arrays are passed side by side with one count.
const char* const kMethodValues[] = {"0", "1", "2", "3", "4", "5", "6", "8", "9", "11", "12"};
const char* const kPileTypes[] = {"振冲桩", "砂石桩", "CFG桩", "夯实水泥土桩", "水泥土搅拌桩", "旋喷桩", "土或灰土挤密桩", "柱锤冲扩桩"};
// Stored numbers for kPileTypes, position by position. They part from the position after the
// sixth: the seventh name stores 8 and the eighth 9.
const char* const kPileTypeValues[] = {"1", "2", "3", "4", "5", "6", "8", "9"};
const char* const kKinds[] = {"粘结强度桩", "散体材料桩"};
const char* const kMicroTypes[] = {"树根桩", "预制桩", "注浆钢管桩"};
// The formula pictures of the pile pages, written out.
const char* const kGranularFormulas[] = {"fspk = m·fpk + (1-m)·fsk", "fspk = [1+m(n-1)]·fsk"};
// Both formula lists are indexed by m_nFormula. Here 0 works from the single pile's Ra and 1 from
// the stress ratio n, and the pages show the input row for the one in force.
const char* const kBondedFormulas[] = {"fspk = λ·m·Ra/Ap + β(1-m)·fsk", "fspk = [m·n + β(1-m)]·fsk"};
const char* const kBearingFormula[] = {"fa = fak + ηbγ(b-b0) + ηdγm(d-d0)"};

const char kNHint[] = "对粘性土可取2~4，对粉土或砂土可取1.5~3，\n原土强度低取大值，原土强度高取小值。";
const char kOverhangHint[] = "垫层超出最外层桩边的长度!";
const char kRaiseHint[] =
    "反映复合地基中桩间土在处理后的承载力的\n修正系数，一般大于1.0。处理后桩间土的\n承载力为该系数乘该层土的天然地基承载力。\n";

// The names of the offered methods, in the list's order.
const char* const* MethodNames() {
  // The array is static because the cells are handed a pointer to it; a local one would be gone
  // once this function returns.
  static const char* names[treat_tables::kOfferedCount];
  for (int i = 0; i < treat_tables::kOfferedCount; ++i) names[i] = G_strMethodName[treat_tables::kOfferedMethods[i]];
  return names;
}

// Per-method hints of the pile pages: description, diameter, spacing, length, β, cushion thickness.
struct PileHints {
  // A null field means the method has no hint for that row, and Hint then leaves the cell alone.
  const char* description;
  const char* diameter;
  const char* spacing;
  const char* length;
  const char* beta;
  const char* cushion;
};

// Covers the methods that BuildPile handles. Other numbers get a set of null pointers, so their
// rows simply have no hints.
PileHints HintsOf(int method) {
  switch (method) {
    case 1:
      return {"振冲法适用于处理砂土、粉土、粉质粘土、素\n填土和杂填土等地基。不加填料振冲加密适用\n于处理粉粒含量不大于10%的中砂、粗砂地基。\n",
              nullptr,
              "应根据上部结构荷载大小和场地土层的情况，\n并结合所采用的振冲器的功率大小综合考虑。\n30kW振冲器可采用1.3~2.0m；\n55kW振冲器可采用1.4~2.5m；\n75kW振冲器可采用1.6~3.0m；\n荷载大或粉质粘土时，宜取较小的间距；\n荷载小或砂土时，宜取较大的间距。\n",
              "当相对硬层埋深不大时，应按相对硬层埋深确定；\n当相对硬层埋深较大时，按建筑物地基变形允许值确定；\n在可液化地基中，桩长应按要求的抗震处理深度确定；\n桩长不宜小于4m。\n",
              nullptr,
              "在桩顶和基础之间宜铺设300~500mm厚的碎石垫层。\n"};
    case 2:
      return {"砂石桩法适用于挤密松散砂土、粉土、粘性土\n、素填土、杂填土等地基。对饱和粘土地基上\n变形控制不严的工程也可以采用砂石桩置换处\n理。砂石桩也可用于处理液化地基。",
              "可采用300~800mm，可根据地基土质情况和成桩设\n备等确定。对饱和粘性土地基宜选用较大的直径。\n",
              "应通过现场试验确定，\n对粉土和砂土地基，不宜大于砂石桩直径的4.5倍。\n对粘性土地基不宜大于砂石桩直径的3倍。初步设\n计时可按右侧的按钮计算。\n",
              "1 当松软土层厚度不大时，桩长宜通过松软土层。\n2 当松软土层厚度较大时，对按稳定性控制的工程，\n  砂石桩桩长应不小于最危险滑动面以下2m深度；\n  对按变形控制的工程，砂石桩桩长应满足处理后\n  地基变形量不超过建筑物的地基变形允许值并\n  满足软弱下卧层承载力的要求；\n3 对可液化的地基，应按现行国家标准《建筑抗\n  震设计规范》GB50011的有关规定采用；\n4 桩长不宜小于4m。",
              nullptr,
              "砂石桩顶部宜铺设一层厚度为300~500mm的砂石垫层。\n"};
    case 3:
      return {"水泥粉煤灰碎石桩适用于处理粘性土、粉土、\n砂土和正常固结的素填土等地基。对淤泥质土\n和地震区应通过现场试验和当地经验确定其适\n用性。",
              "宜取350~600mm。\n",
              "应根据设计要求的复合地基承载力、土性、\n施工工艺等确定，宜取3~5倍桩径。\n",
              nullptr,
              "宜按地区经验取值，如无经验时可取0.75~0.95，\n天然地基承载力较高时取大值。",
              "垫层厚度宜取桩径的40%~60%。\n"};
    case 4:
      return {"夯实水泥桩法适用于处理地下水位以上的粉\n土、素填土、杂填土和粘性土等地基。处理深\n度不宜超过10m。",
              "宜取300~600mm。可根据设计及所选用的成孔方法确定。\n",
              "宜取2~4倍桩径。",
              "当相对硬层的埋藏深度不大时，应按相对硬层埋藏深度确定；\n当相对硬层的埋藏深度较大时,应按建筑物地基的变形允许值确定。",
              "可取0.9~1.0。",
              "垫层厚度宜取100~300mm。\n"};
    case 5:
      return {"水泥土搅拌法分为湿法（或称深层搅拌法）和\n干法（或称粉体喷搅法）。适用于处理正常固\n结的淤泥和淤泥质土、粉土、饱和黄土、素填\n土、粘性土以及无流动地下水的饱和松散砂土\n等地基。对无工程经验的地区，必须通过现场\n试验确定其适用性和处理效果。",
              "不应小于500mm。\n",
              "1",
              "湿法的加固深度不宜大于20m；\n干法不宜大于15m。",
              "当桩端土未经的承载力大于桩侧土的承载力特征值的平\n均值时，可取0.1~0.4，差值大时取低值；\n当桩端土未经修正的承载力特征值小于或等于桩侧土的\n承载力特征值的平均值时，可取0.5~0.9，差值大或有\n褥垫层时取高值。\n",
              "垫层厚度宜取200~300mm。\n"};
    case 6:
      return {"旋喷桩法适用于处理淤泥、淤泥质土、流塑\n或软塑粘性土、粉土、砂土、黄土、素填土\n和碎石土等地基。",
              "不应小于500mm。\n",
              "不应小于3倍桩径。\n",
              nullptr,
              "可根据试验或类似土质条件工程经验确定，\n当无试验资料或经验时，可取0~0.5，\n承载力较低时取低值。",
              "垫层厚度宜取150~300mm。\n"};
    case 8:
      return {"土或灰土挤密桩适用于处理地下水位以上的\n湿陷性黄土、素填土、杂填土质土等地基。处\n理深度5~15m。当以消除地基土的湿陷性为主\n要目的时，宜采用土挤密法；当以提高地基土\n的承载力和水稳定为主要目的时，宜采用灰\n土挤密法。当地基土含水量大于24%、饱和度\n大于65%时不宜选用该方法。",
              "桩孔直径宜为300~450mm，并可根据所\n选用的成孔设备或成孔方法确定。\n",
              "桩孔之间的中心距离可为桩孔直径的\n2.0~2.5倍，也可按右边按钮计算。\n",
              "可处理地基的深度为5~15m。",
              nullptr,
              "宜铺设200~500mm的碎石垫层。\n"};
    case 9:
      return {"柱锤冲扩法适用于处理杂填土、粉土、粘性土\n、素填土和黄土等地基，对地下水位以下饱和\n松软土层，应通过现场试验确定其适用性。地\n基处理深度不宜超过6m，复合地基承载力特征\n值不宜超过160kPa。",
              "可取500~800mm。",
              "常用桩距为1.5~2.5m，或取桩径的2~3倍。\n",
              "处理深度可根据工程地质情况及设计要求确定。\n当相对硬层埋藏较浅的土层，应深达相对硬层；\n当相对硬层埋藏较深时，应按下卧层地基承载力\n及建筑物地基的变形允许值确定；\n对可液化地基，应按现行的国家标准《建筑抗震\n设计规范》GB 50011的有关规定确定。\n",
              nullptr,
              "在桩顶部应铺设200~300mm厚的砂石垫层。\n"};
    default:
      return {};
  }
}

// Returns the cell so that calls can be nested and a limit or state set at the end. A null cell or
// text is accepted here, but not by a SetLimit chained to the result.
CETCell* Hint(CETCell* c, const char* text) {
  if (c && text) c->SetTiShi(text);
  return c;
}

// The number is a picture id from HintPicture, and is passed through so the call can be chained
// like Hint.
CETCell* Picture(CETCell* c, int picture) {
  if (c) c->SetTiShi_BMP(picture);
  return c;
}

}  // namespace

std::vector<int> treat_tables::Columns(std::initializer_list<int> units) {
  // The layout's grids are 360 units wide; the pages give them 560 pixels, less room for a scroll bar.
  std::vector<int> out;
  // Borders are rounded, not widths, so rounding errors do not add up across a row. 536 is 560
  // less 24 for the scroll bar: unit 180 becomes 268, and unit 20 becomes 30.
  for (int u : units) out.push_back(static_cast<int>(std::lround(u * 536.0 / 360.0)));
  // The -1 marks the end of the borders; TitleWidths also stops at it.
  out.push_back(-1);
  return out;
}

// A position without a cell reads as an empty string, so callers can compare labels without
// testing for null.
CString CTreatTable::Text(int hang, int lie) {
  CETCell* cell = GetCell(hang, lie);
  return cell ? cell->GetText() : CString();
}

void CTreatTable::DrawTitle(CDC* pDC) {
  // A picture number of 0 means the grid has no merged heading.
  if (m_nTitlePicture) DrawBmpTitle(pDC, m_nTitlePicture);
  DrawBmpTitle(pDC, 0);
}

// Fills a cell that has no meaning for the current input with dashes and disables it.
void CTreatTable::NotApplicable(int hang, int lie) { AddText(hang, lie, "---")->SetState(ETCELL_STATE_DISABLE); }

void CTreatTable::Notify(bool rowsChanged) {
  // Without a window there is no parent to ask for, and the call does nothing.
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  // SendMessage returns after the parent has handled the message, so the data message is dealt
  // with before the sketch message goes out.
  if (rowsChanged) parent->SendMessage(treat_tables::kDataChanged, 0, 0);
  parent->SendMessage(treat_tables::kSketchChanged, 0, 0);
}

// For values that matter to the sketch as well as to dependent data; Sketch and Data attach just
// one of the two messages. Unlike Hint, these three need a cell that is not null.
CETCell* CTreatTable::Both(CETCell* c) {
  c->AddReact(ETCELL_REACT_MESSAGE, treat_tables::kSketchChanged);
  c->AddReact(ETCELL_REACT_MESSAGE, treat_tables::kDataChanged);
  return c;
}

CETCell* CTreatTable::Sketch(CETCell* c) {
  c->AddReact(ETCELL_REACT_MESSAGE, treat_tables::kSketchChanged);
  return c;
}

CETCell* CTreatTable::Data(CETCell* c) {
  c->AddReact(ETCELL_REACT_MESSAGE, treat_tables::kDataChanged);
  return c;
}

// ---- method page -------------------------------------------------------------------------------

int CTreatMethodTable::ReSetCellData() {
  // Clearing comes before the null test, so a page without an item ends up empty and keeps no
  // cells tied to a former one.
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatItem& item = *m_pItem;
  // The cushion has its data in the item itself, so it is handled before a method object is asked
  // for.
  if (item.m_nMethod == 0) {
    BuildCushion();
    return 1;
  }
  CTreatMethod* m = item.GetMethod();
  if (!m) return 1;
  // The method number decides the class behind the pointer. A new number with a class of its own
  // needs its branch here, or BuildPile would treat it as an ordinary pile method.
  if (item.m_nMethod == 11) BuildTwoPile(static_cast<CMultiPileMethod&>(*m));
  else if (item.m_nMethod == 12) BuildMicroPile(static_cast<CMicroPileMethod&>(*m));
  else BuildPile(*m);
  return 1;
}

// The nine rows are fixed and use literal numbers; a row put in between means renumbering the
// later ones and the final SetHangNum. The lengths are disabled when not needed instead of being
// left out.
void CTreatMethodTable::BuildCushion() {
  CTreatItem& item = *m_pItem;
  CTreatCushion& c = item.m_Cushion;
  const int picture = treat_pictures::HintPicture(item);
  m_cols = treat_tables::Columns({0, 180, 360});
  IniEasyTable(0, 0, m_cols.data(), nullptr);
  AddText(1, 1, "处理方法");
  // The method choice stays in row 1 on the pages of this table, because AfterDataChange
  // recognises it by that row.
  Hint(Both(AddInt(1, 2, &item.m_nMethod, treat_tables::kOfferedCount, MethodNames(), nullptr, kMethodValues)),
       "    将基础底面以下不太深的一定范围内的软\n弱土层挖去，然后以质地坚硬、强度较高、性\n能稳定、具有抗侵蚀的砂、碎石、卵石、素土\n、灰土、煤渣等材料分层填充，并同时以人工\n或机械方法分层压、夯、振动，使之达到要求\n的密实度，成为良好的人工地基。适于浅层地\n基处理。");
  AddText(2, 1, "顶面宽度B1(m)");
  Picture(Hint(Sketch(AddFloat(2, 2, &c.m_fB1)), "宜超过基础底边缘不小于300mm。"), picture)->SetLimit(0.001f, 1e6f);
  AddText(3, 1, "底面宽度B2(m)");
  Picture(Hint(Sketch(AddFloat(3, 2, &c.m_fB2)), "应满足应力扩散宽度的要求。"), picture)->SetLimit(0.001f, 1e6f);
  // The two lengths take input only for target 1 with a rectangular foundation; otherwise their
  // rows stay visible but disabled.
  const int lengths = item.m_nTarget == 1 && item.m_Foundation.m_nType == 1 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE;
  AddText(4, 1, "顶面长度L1(m)");
  CETCell* l1 = Picture(Hint(Sketch(AddFloat(4, 2, &c.m_fL1)), "宜超过基础底边缘不小于300mm。"), picture);
  l1->SetLimit(0.001f, 1e6f);
  l1->SetState(lengths);
  AddText(5, 1, "底面长度L2(m)");
  CETCell* l2 = Picture(Hint(Sketch(AddFloat(5, 2, &c.m_fL2)), "应满足应力扩散宽度的要求。"), picture);
  l2->SetLimit(0.001f, 1e6f);
  l2->SetState(lengths);
  AddText(6, 1, "厚度t(m)");
  Picture(Hint(Both(AddFloat(6, 2, &c.m_fZ)), "一般不宜小于0.5m，也不宜大于3.0m。"), picture)->SetLimit(0.001f, 1e6f);
  AddText(7, 1, "承载力特征值(kPa)");
  Hint(AddFloat(7, 2, &c.m_fFak, "%.1f"), "用于验算基础底面处的承载力。")->SetLimit(0.0f, 100000.0f);
  AddText(8, 1, "压缩模量(MPa)");
  Hint(Data(AddFloat(8, 2, &c.m_fEs)), "用于计算换填垫层部分的沉降。")->SetLimit(0.1f, 1e6f);
  AddText(9, 1, "压力扩散角θ(°)");
  // The limit stays below 90 degrees, where the tangent used for the spread has no value.
  Hint(Data(AddFloat(9, 2, &c.m_fTheta, "%.1f")), "可按右边按钮计算。")->SetLimit(0.0f, 89.99f);
  SetHangNum(9);
}

// Rows are counted as they are added, because layout, formula and method decide which exist.
// Method 5 with layout 0 and formula 0 fills 13 rows; method 1 with layout 2 and formula 0 fills
// 9, having no dy, λ, Ra, β or tip row but one for fpk. The object must be of the class that fits
// the item's method number, since the casts below are unchecked.
void CTreatMethodTable::BuildPile(CTreatMethod& m) {
  CTreatItem& item = *m_pItem;
  const int method = item.m_nMethod;
  const PileHints h = HintsOf(method);
  const int picture = treat_pictures::HintPicture(item);
  const bool granular = treat_tables::IsGranular(method);
  m_cols = treat_tables::Columns({0, 160, 360});
  IniEasyTable(0, 0, m_cols.data(), nullptr);
  int row = 1;
  AddText(row, 1, "处理方法");
  Hint(Both(AddInt(row, 2, &item.m_nMethod, treat_tables::kOfferedCount, MethodNames(), nullptr, kMethodValues)),
       h.description);
  AddText(++row, 1, "桩布置形式");
  Hint(Both(AddInt(row, 2, &m.m_nLayout, 3, G_strPileLayout)),
       method == 8 ? "为使桩间土均匀挤密，桩孔宜按等边三角形布置。" : nullptr);
  AddText(++row, 1, method == 8 ? "桩直径(mm)" : "桩直径d(mm)");
  CETCell* d = AddInt(row, 2, &m.m_nDiameter);
  if (method == 9) Sketch(d);
  else Both(d);
  Hint(d, h.diameter)->SetLimit(0.001f, 1e6f);
  // Layout 2 has a single spacing s, kept in m_fSpacing, and so no dy row follows.
  AddText(++row, 1, m.m_nLayout == 2 ? "桩间距s(m)" : "桩水平间距dx(m)");
  Picture(Hint(Both(AddFloat(row, 2, &m.m_fSpacing)), h.spacing ? h.spacing : "1"), picture)->SetLimit(0.1f, 1e6f);
  if (m.m_nLayout != 2) {
    AddText(++row, 1, "桩竖向间距dy(m)");
    Picture(Hint(Both(AddFloat(row, 2, &m.m_fRowSpacing)), h.spacing ? h.spacing : "1"), picture)->SetLimit(0.1f, 1e6f);
  }
  AddText(++row, 1, method == 8 ? "桩长度(m)" : "桩长度ZL(m)");
  Hint(Both(AddFloat(row, 2, &m.m_fLength)), h.length)->SetLimit(0.001f, 1e6f);
  AddText(++row, 1, "复合地基计算公式");
  // The formula is shown but cannot be changed in this cell; m_nFormula still decides which input
  // row comes next.
  Data(AddInt(row, 2, &m.m_nFormula, 2, granular ? kGranularFormulas : kBondedFormulas))->SetState(ETCELL_STATE_READONLY);
  if (granular) {
    if (m.m_nFormula == 0) {
      AddText(++row, 1, "桩体承载力特征值fpk(kPa)");
      CETCell* c = AddFloat(row, 2, &m.m_fFpk, "%.1f");
      if (method != 9) Data(c);
      c->SetLimit(0.001f, 1e6f);
    } else {
      AddText(++row, 1, "桩土应力比n");
      CETCell* c = Hint(AddFloat(row, 2, &m.m_fStressRatio), method == 8 ? "对粘性土可取3~4。" : kNHint);
      if (method != 9) Data(c);
      // The ratio has to exceed 1 for the piles to add anything: with n = 1 the second formula
      // gives [1 + m(1 - 1)]·fsk, which is just fsk.
      c->SetLimit(1.001f, 1e6f);
    }
  } else {
    // Valid because the methods that are not granular and reach this page carry the bonded pile
    // fields. A new method of another class must not fall into this branch.
    auto& cfg = static_cast<CCfgPileMethod&>(m);
    AddText(++row, 1, "单桩承载力折减系数λ");
    Hint(Data(AddFloat(row, 2, &cfg.m_fLambda1)), "可根据试验或类似土质条件工程经验确定。")->SetLimit(0.001f, 1e6f);
    // Formula 0 needs the single pile's capacity, the other one the stress ratio; one of the two
    // rows is shown.
    if (m.m_nFormula == 0) {
      AddText(++row, 1, "单桩承载力特征值Ra(kN)");
      Hint(Data(AddFloat(row, 2, &cfg.m_fRa)), method == 5 ? "可按右边按钮计算。\n" : nullptr)->SetLimit(0.001f, 1e10f);
    } else {
      AddText(++row, 1, "桩土应力比n");
      Hint(Data(AddFloat(row, 2, &cfg.m_fStressRatio)), kNHint)->SetLimit(1.001f, 1e6f);
    }
    AddText(++row, 1, "桩间土承载力折减系数β");
    Hint(Data(AddFloat(row, 2, &cfg.m_fLambda2)), h.beta)->SetLimit(0.001f, 1e6f);
  }
  AddText(++row, 1, "垫层厚度t(mm)");
  // Cushion thickness and overhang are entered in millimetres, while the spacings and lengths
  // above are in metres.
  Picture(Hint(Both(AddInt(row, 2, &m.m_nCushionThick)), h.cushion), picture)->SetLimit(0.0f, 1e6f);
  AddText(++row, 1, "垫层外伸长度C(mm)");
  Picture(Hint(Sketch(AddInt(row, 2, &m.m_nCushionExtend)), kOverhangHint), picture)->SetLimit(0.0f, 1e6f);
  if (method == 5) {
    // The mixing piles' settlement may count the soil below the tips as treated or not.
    auto& mix = static_cast<CMixingPileMethod&>(m);
    AddText(++row, 1, "桩端以下土层计入沉降");
    Data(AddInt(row, 2, &mix.m_nBelowTip, 2, kYesNo));
  }
  // The counter holds the last row added, so it is also the row count.
  SetHangNum(row);
}

void CTreatMethodTable::BeginRebuiltPage() {
  // The two pages that start here add their cells without Both, Sketch or Data, since the table as
  // a whole carries the two messages.
  m_cols = treat_tables::Columns({0, 160, 360});
  IniEasyTable(0, 0, m_cols.data(), nullptr);
  // Every edit rebuilds the page: rows come and go with the kinds, layouts and types.
  AddReact(ETCELL_REACT_MESSAGE, treat_tables::kSketchChanged);
  AddReact(ETCELL_REACT_MESSAGE, treat_tables::kDataChanged);
}

// Rows 1 to 4 hold method, layout and spacings, and pile 1 begins at row 5, a position
// TwoPileRules relies on. With two bonded kinds the page has 19 rows; with one granular kind it
// has 17.
void CTreatMethodTable::BuildTwoPile(CMultiPileMethod& m) {
  CTreatItem& item = *m_pItem;
  BeginRebuiltPage();
  const int picture = treat_pictures::HintPicture(item);
  // Kind 0 is bonded, 1 granular. Two bonded piles have a length each; otherwise a single common
  // length is entered further down.
  const bool bothBonded = m.m_nKind1 == 0 && m.m_nKind2 == 0;
  int row = 1;
  AddText(row, 1, "处理方法");
  AddInt(row, 2, &item.m_nMethod, treat_tables::kOfferedCount, MethodNames(), nullptr, kMethodValues);
  AddText(++row, 1, "布置形式");
  AddInt(row, 2, &m.m_nLayout, 3, G_strPileLayout);
  const char* caption = m.m_nLayout == 1 ? "             桩矩形布置形式" : "             桩三角形布置形式";
  AddText(++row, 1, "水平间距(m)");
  Picture(Hint(AddFloat(row, 2, &m.m_fSpacing), caption), picture)->SetLimit(0.1f, 1e6f);
  AddText(++row, 1, "竖向间距(m)");
  CETCell* dy = Picture(Hint(AddFloat(row, 2, &m.m_fRowSpacing), caption), picture);
  dy->SetLimit(0.1f, 1e6f);
  // The dy row is disabled here, not dropped as in BuildPile, which keeps the first pile's type at
  // row 5 for each layout.
  if (m.m_nLayout == 2) dy->SetState(ETCELL_STATE_DISABLE);
  auto pile = [&](int n, int* type, int* kind, int* diameter, float* length, float* lambda, float* ra, int otherKind,
                  int buttonBase) {
    // Adds the rows of one pile through the shared row counter. A bonded pile takes 6 rows when
    // both are bonded and 5 otherwise, and a granular one takes 5, so the second pile starts at
    // row 11 or 10.
    AddText(++row, 1, n == 1 ? "桩型1" : "桩型2");
    AddInt(row, 2, type, 8, kPileTypes, nullptr, kPileTypeValues);
    AddText(++row, 1, "  类型");
    CETCell* k = AddInt(row, 2, kind, 2, kKinds);
    // While the other pile is granular this one's kind is locked, so the user cannot make both
    // granular.
    if (otherKind == 1) k->SetState(ETCELL_STATE_READONLY);
    AddText(++row, 1, "  桩直径(mm)");
    AddInt(row, 2, diameter)->SetLimit(0.0f, 100000.0f);
    if (bothBonded) {
      AddText(++row, 1, "  桩长度(m)");
      AddFloat(row, 2, length)->SetLimit(0.0f, 100000.0f);
    }
    if (*kind == 0) {
      AddText(++row, 1, n == 1 ? "  单桩承载力发挥系数λ1" : "  单桩承载力发挥系数λ2");
      AddFloat(row, 2, lambda)->SetLimit(0.0f, 100000.0f);
      AddText(++row, 1, n == 1 ? "  单桩承载力特征值Ra1(kN)" : "  单桩承载力特征值Ra2(kN)");
      CETCell* c = AddFloat(row, 2, ra);
      c->SetLimit(0.0f, 100000.0f);
      // Types 3, 5 and 6 get a button beside Ra, numbered from buttonBase: 1 to 3 for the first
      // pile and 4 to 6 for the second. Other types have none.
      if (*type == 3) c->SetButton(1, buttonBase);
      else if (*type == 5) c->SetButton(1, buttonBase + 1);
      else if (*type == 6) c->SetButton(1, buttonBase + 2);
    } else {
      AddText(++row, 1, "  桩土应力比n");
      // The ratio n and β live in single fields shared by the two piles, which works because at
      // most one of them is granular.
      Hint(AddFloat(row, 2, &m.m_fStressRatio), "仅散体材料桩加固处理形成复合地基的桩土应力比!")->SetLimit(0.0f, 100000.0f);
      AddText(++row, 1, "  复合地基承载力发挥系数β");
      Hint(AddFloat(row, 2, &m.m_fLambda2), "仅散体材料桩加固处理形成复合地基的承载力发挥系数!")->SetLimit(0.0f, 100000.0f);
    }
  };
  pile(1, &m.m_nMethod1, &m.m_nKind1, &m.m_nDiameter1, &m.m_fLength1, &m.m_fLambdaP1, &m.m_fRa1, m.m_nKind2, 1);
  // The second pile uses the fields that the single-pile pages also bind: m_nDiameter, m_fLambda1
  // and m_fRa. Mind the names: m_fLambdaP1 belongs to pile 1, m_fLambda1 to pile 2.
  pile(2, &m.m_nMethod2, &m.m_nKind2, &m.m_nDiameter, &m.m_fLength2, &m.m_fLambda1, &m.m_fRa, m.m_nKind1, 4);
  // The β row appears once in either case: a granular pile has already added it to its own block,
  // so just the bonded pair needs it here.
  if (!bothBonded) {
    AddText(++row, 1, "桩长度(m)");
    Hint(AddFloat(row, 2, &m.m_fLength), "两种桩的长度相等!")->SetLimit(0.0f, 100000.0f);
  } else {
    AddText(++row, 1, "桩间土承载力发挥系数β");
    Hint(AddFloat(row, 2, &m.m_fLambda2), "桩间土承载力发挥系数，无经验时可取0.9~1.0!")->SetLimit(0.0f, 100000.0f);
  }
  AddText(++row, 1, "垫层厚度t(mm)");
  Picture(Hint(AddInt(row, 2, &m.m_nCushionThick), "在桩顶和基础之间宜铺设300~500mm厚的碎石垫层。\n"), picture)->SetLimit(0.0f, 1e6f);
  AddText(++row, 1, "垫层外伸长度C(mm)");
  Picture(Hint(AddInt(row, 2, &m.m_nCushionExtend), kOverhangHint), picture)->SetLimit(0.0f, 1e6f);
  SetHangNum(row);
}

void CTreatMethodTable::BuildMicroPile(CMicroPileMethod& m) {
  CTreatItem& item = *m_pItem;
  BeginRebuiltPage();
  const int picture = treat_pictures::HintPicture(item);
  int row = 1;
  AddText(row, 1, "处理方法");
  AddInt(row, 2, &item.m_nMethod, treat_tables::kOfferedCount, MethodNames(), nullptr, kMethodValues);
  AddText(++row, 1, "桩型分类");
  AddInt(row, 2, &m.m_nPileType, 3, kMicroTypes);
  // Without a rigid cap the page asks for the layout and the composite ground formula's values;
  // with one it asks for the pile group's outline and settlement factors. The composite page has
  // 13 rows with dy and 12 for layout 2, the rigid cap page 12.
  if (m.m_nRigidCap == 0) {
    AddText(++row, 1, "桩布置形式");
    AddInt(row, 2, &m.m_nLayout, 3, G_strPileLayout);
    AddText(++row, 1, "桩直径d(mm)");
    AddInt(row, 2, &m.m_nDiameter)->SetLimit(0.001f, 1e6f);
    AddText(++row, 1, m.m_nLayout == 2 ? "桩间距s(m)" : "桩水平间距dx(m)");
    Picture(Hint(AddFloat(row, 2, &m.m_fSpacing), "1"), picture)->SetLimit(0.1f, 1e6f);
    // As on the ordinary pile page, layout 2 has one spacing and the dy row is left out.
    if (m.m_nLayout != 2) {
      AddText(++row, 1, "桩竖向间距dy(m)");
      Picture(Hint(AddFloat(row, 2, &m.m_fRowSpacing), "1"), picture)->SetLimit(0.1f, 1e6f);
    }
    AddText(++row, 1, "桩长度ZL(m)");
    AddFloat(row, 2, &m.m_fLength)->SetLimit(0.001f, 1e6f);
    AddText(++row, 1, "复合地基计算公式");
    AddInt(row, 2, &m.m_nFormula, 2, kBondedFormulas)->SetState(ETCELL_STATE_READONLY);
    AddText(++row, 1, "单桩承载力折减系数λ");
    AddFloat(row, 2, &m.m_fLambda1)->SetLimit(0.001f, 1e6f);
    // The formula cell above is read-only, so the choice between Ra and n follows the value
    // already stored.
    if (m.m_nFormula == 0) {
      AddText(++row, 1, "单桩承载力特征值Ra(kN)");
      CETCell* ra = AddFloat(row, 2, &m.m_fRa, "%.1f");
      ra->SetLimit(0.001f, 1e10f);
      ra->SetButton(1, 1153);
    } else {
      AddText(++row, 1, "桩土应力比n");
      AddFloat(row, 2, &m.m_fStressRatio)->SetLimit(1.001f, 1e6f);
    }
    AddText(++row, 1, "桩间土承载力折减系数β");
    AddFloat(row, 2, &m.m_fLambda2)->SetLimit(0.001f, 1e6f);
    AddText(++row, 1, "垫层厚度t(mm)");
    Hint(AddInt(row, 2, &m.m_nCushionThick), "垫层厚度宜取100~150mm，\n")->SetLimit(0.0f, 1e6f);
  } else {
    // This branch has no layout row; one spacing D describes the group.
    AddText(++row, 1, "桩直径d(mm)");
    AddInt(row, 2, &m.m_nDiameter)->SetLimit(0.001f, 1e6f);
    AddText(++row, 1, "桩间距D(m)");
    AddFloat(row, 2, &m.m_fSpacing)->SetLimit(0.1f, 1e6f);
    AddText(++row, 1, "桩长度ZL(m)");
    AddFloat(row, 2, &m.m_fLength)->SetLimit(0.001f, 1e6f);
    AddText(++row, 1, "桩群外缘矩形底面长(m)");
    AddFloat(row, 2, &m.m_fGroupLength)->SetLimit(0.001f, 1e6f);
    AddText(++row, 1, "桩群外缘矩形底面宽(m)");
    AddFloat(row, 2, &m.m_fGroupWidth)->SetLimit(0.001f, 1e6f);
    AddText(++row, 1, "桩身压缩系数");
    AddFloat(row, 2, &m.m_fCompressCoef)->SetLimit(0.001f, 1e6f);
    AddText(++row, 1, "桩侧摩阻力发挥系数");
    AddFloat(row, 2, &m.m_fSideFactor)->SetLimit(0.001f, 1e6f);
    AddText(++row, 1, "单桩承载力特征值Ra(kN)");
    AddFloat(row, 2, &m.m_fRa, "%.1f")->SetLimit(0.001f, 1e10f);
    AddText(++row, 1, "垫层厚度t(mm)");
    Hint(AddInt(row, 2, &m.m_nCushionThick), "垫层厚度宜取桩径的40%~60%。\n")->SetLimit(0.0f, 1e6f);
  }
  AddText(++row, 1, "垫层外伸长度C(mm)");
  AddInt(row, 2, &m.m_nCushionExtend)->SetLimit(0.0f, 1e6f);
  SetHangNum(row);
}

void CTreatMethodTable::TwoPileRules(int hang) {
  // Reads the two-pile object by its number; the caller has checked that method 11 is chosen.
  auto& m = static_cast<CMultiPileMethod&>(*m_pItem->MethodObject(11));
  // Taken before the rules below change a kind, because the length test that follows needs the
  // state the edit left behind.
  const bool bothBonded = m.m_nKind1 == 0 && m.m_nKind2 == 0;
  // The rows as they were built: an edit of a kind moves the rows below it only at the rebuild.
  const std::string label = Text(hang, 1).GetString();
  // Row 5 is the first pile's type. A granular type makes the kind granular unless the second pile
  // already is, in which case this one becomes bonded: with kind 2 at 1, choosing type 1 here
  // gives kind 1 the value 0. A type that is not granular is set to bonded.
  if (hang == 5) {
    if (treat_tables::IsGranular(m.m_nMethod1)) m.m_nKind1 = m.m_nKind2 == 1 ? 0 : 1;
    else m.m_nKind1 = 0;
  }
  // The shorter pile's tip splits a layer.
  if (bothBonded && label == "  桩长度(m)") m_pItem->PrepareLayers();
  // The second pile starts at row 10 or 11 depending on the kinds, so its type row is found by
  // label and not by number.
  if (label == "桩型2") {
    if (treat_tables::IsGranular(m.m_nMethod2)) m.m_nKind2 = m.m_nKind1 == 1 ? 0 : 1;
    else m.m_nKind2 = 0;
  }
  // Runs after each edit of the two-pile page, once the kinds are final.
  m.SyncPileKinds();
}

void CTreatMethodTable::AfterDataChange(int hang, int) {
  if (!m_pItem) return;
  // Choosing the two-pile method settles its kinds too: the common length the
  // treated depth is taken from must agree with the two lengths.
  if (m_pItem->m_nMethod == 11) TwoPileRules(hang);
  // A new method changes the treated depth, so the calculated layers are rebuilt. This has to
  // follow the two-pile rules, which settle the kinds that depth depends on.
  if (hang == 1) m_pItem->PrepareLayers();
}

// ---- treated-zone layers ---------------------------------------------------------------------

int CCompositeLayerTable::ReSetCellData() {
  // One class serves three grids: a read-only one for the cushion, one for piles of equal length,
  // and one that tells the joint zone from the long pile zone. Rows stand for calculated layers
  // within the treated depth.
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatItem& item = *m_pItem;
  CTreatSoilLayers& S = item.m_SoilLayers;
  // Fills the angles of the untreated soil, shown in column 7 and indexed by calculated layer, not
  // by row.
  item.GetLayerValues(m_fAngle.data());
  // Starts as an empty range, so the tests below end the work if no layer is reported.
  int top = 0, bottom = -1;
  if (item.m_nMethod == 0) {
    static const char* const kTitles[] = {"土层",           "原土\nfak(kPa)", "提高\n系数",     "换填垫层\n(kPa)",
                                          "原土\nEs(MPa)", "换填垫层\nEs(MPa)", "原土\nθ(°)", "换填垫层\nθ(°)"};
    m_cols = treat_tables::Columns({0, 20, 70, 120, 170, 220, 270, 315, 360});
    IniEasyTable(0, 0, m_cols.data(), kTitles);
    m_nTitlePicture = treat_pictures::kCushionLayerTitle;
    m_nTitleHeight = treat_pictures::kTitlePictureHeight;
    const CTreatCushion& c = item.m_Cushion;
    c.GetReplacedLayerRange(top, bottom);
    // With no replaced layer the grid keeps its headings and gets no rows.
    if (top < 0 || bottom < top) return 1;
    // Rows count from 1 while layers count from 0 at the top of the range: with top = 2, row 1
    // shows layer 3.
    for (int i = top, row = 1; i <= bottom; ++i, ++row) {
      const CTreatSoilLayer& l = S.m_CalcLayers[i];
      AddText(row, 1, "%d", i + 1);
      AddText(row, 2, "%.1f", l.m_fFak)->SetState(ETCELL_STATE_READONLY);
      // A replaced layer has no raise factor. The cushion's own values in this grid are read-only
      // because they are entered on the method page.
      AddText(row, 3, "---")->SetState(ETCELL_STATE_READONLY);
      AddText(row, 4, "%.1f", c.m_fFak)->SetState(ETCELL_STATE_READONLY);
      AddText(row, 5, "%.3f", l.m_fEs)->SetState(ETCELL_STATE_READONLY);
      AddText(row, 6, "%.3f", c.m_fEs)->SetState(ETCELL_STATE_READONLY);
      AddText(row, 7, "%.1f", m_fAngle[i])->SetState(ETCELL_STATE_READONLY);
      AddText(row, 8, "%.1f", c.m_fTheta)->SetState(ETCELL_STATE_READONLY);
    }
    SetHangNum(bottom - top + 1);
    return 1;
  }
  CTreatMethod* m = item.GetMethod();
  if (!m) return 1;
  // Two zones exist only when the two piles of method 11 differ in length.
  const bool twoZones = item.m_nMethod == 11 && static_cast<CMultiPileMethod*>(m)->TwoLengths();
  m->GetTreatedLayerRange(top, bottom);
  if (top < 0 || bottom < top) return 1;
  // Fetched before the rows are built, since column 4 reads the array by layer index.
  m->GetSoilBearings(m_fSoilBearing.data());
  // The results go to a scratch array; column 8 below is tied to the method's own m_fTheta. The
  // second argument tells the call whether the grid has been edited.
  m->InitCompositeAngles(m_fScratch.data(), m_bEdited ? 1 : 0);
  if (twoZones) {
    static const char* const kTitles[] = {"土 层",          "原土\nfak(kPa)", "系数",          "桩间土\n(kPa)",
                                          "原土\nEs(MPa)", "复合\nEs(MPa)", "原土\nθ(°)", "复合\nθ(°)"};
    // The first column is wider than in the other grids because its label carries the zone name.
    // TitleWidths holds the same borders for the heading picture.
    m_cols = treat_tables::Columns({0, 58, 102, 149, 193, 234, 275, 318, 360});
    IniEasyTable(0, 0, m_cols.data(), kTitles);
    m_nTitlePicture = treat_pictures::kTwoZoneLayerTitle;
  } else {
    static const char* const kTitles[] = {"土层",           "原土\nfak(kPa)", "提高\n系数",     "桩间土\nfs,k(kPa)",
                                          "原土\nEs(MPa)", "复合地基\nEs(MPa)", "原土\nθ(°)", "复合\nθ(°)"};
    m_cols = treat_tables::Columns({0, 20, 70, 120, 170, 220, 270, 315, 360});
    IniEasyTable(0, 0, m_cols.data(), kTitles);
    m_nTitlePicture = treat_pictures::kCompositeLayerTitle;
  }
  m_nTitleHeight = treat_pictures::kTitlePictureHeight;
  for (int i = top, row = 1; i <= bottom; ++i, ++row) {
    CTreatSoilLayer& l = S.m_CalcLayers[i];
    // While a layer's index equals its input layer's, it lies in the joint zone; the split at the
    // shorter tip makes the index run ahead. If layer 2 is split, calculated layer 3 still has
    // source 2 and is shown as 3(长桩区).
    const bool joint = l.m_nSource == i;
    if (!twoZones) AddText(row, 1, "%d", l.m_nSource + 1);
    else if (joint) AddText(row, 1, "%d(联合区)", l.m_nSource + 1);
    else AddText(row, 1, "%d(长桩区)", l.m_nSource + 1);
    AddText(row, 2, "%.1f", l.m_fFak)->SetState(ETCELL_STATE_READONLY);
    // The factor is kept in the method by layer index and sends a data message, as the soil
    // bearing shown beside it depends on it.
    Hint(Data(AddFloat(row, 3, &m->m_fRaise[i])), kRaiseHint)->SetLimit(0.001f, 1000.0f);
    AddText(row, 4, "%.1f", m_fSoilBearing[i])->SetState(ETCELL_STATE_READONLY);
    AddText(row, 5, "%.3f", l.m_fEs)->SetState(ETCELL_STATE_READONLY);
    const char* hintE = !twoZones ? "复合地基该土层的压缩模量Es，\n可按右上边按钮计算。\n"
                        : joint   ? "长短桩联合加固区复合地基的压缩模量Es，\n可按右上边按钮计算。\n"
                                  : "长桩单独加固区复合地基的压缩模量Es，\n可按右上边按钮计算。\n";
    const char* hintT = !twoZones ? "复合地基该土层的压力扩散角，用于计算复合地\n基中及下卧层附加压力，可按右下边按钮计算。\n"
                        : joint   ? "长短桩联合加固区复合地基的压力扩散角，\n可按右下边按钮计算。\n"
                                  : "长桩单独加固区复合地基的压力扩散角，\n可按右下边按钮计算。\n";
    // This cell writes into a calculated layer, which the next rebuild would overwrite;
    // AfterDataChange carries the value back for that reason.
    Hint(AddFloat(row, 6, &l.m_fEsp), hintE)->SetLimit(0.001f, 1e6f);
    AddText(row, 7, "%.1f", m_fAngle[i])->SetState(ETCELL_STATE_READONLY);
    Hint(AddFloat(row, 8, &m->m_fTheta[i], "%.1f"), hintT)->SetLimit(0.0f, 89.9f);
  }
  SetHangNum(bottom - top + 1);
  return 1;
}

// Column 6 is the one input tied to a calculated layer. The raise factor and the angle are stored
// in the method's own arrays and need no such step.
void CCompositeLayerTable::AfterDataChange(int, int lie) {
  // The calculation rebuilds its layers from the input layers: the modulus must be there.
  if (lie == 6 && m_pItem) m_pItem->SyncLayerTreatment();
}

int CPileLayerResistTable::ReSetCellData() {
  // Lists the layers a pile passes through, with the thickness it crosses in each. For D = 1.5, a
  // cushion of 0.3 and a length of 10, the pile runs from 1.8 to 11.8; with a layer border at 5
  // the rows show 3.2 and 6.8, which add up to the length.
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatItem& item = *m_pItem;
  CTreatMethod* m = item.GetMethod();
  if (!m) return 1;
  CTreatSoilLayers& S = item.m_SoilLayers;
  // Column widths 20, 40, 90 and 100 units, widened to the capacity dialog's grid.
  m_cols = {0, 22, 67, 168, 280, -1};
  static const char* const kTitles[] = {"层号", "厚度\n(m)", "桩的侧阻力\n特征值(kPa)", "桩的端阻力\n特征值(kPa)"};
  IniEasyTable(0, 0, m_cols.data(), kTitles);
  // The pile's top lies below the foundation base by the cushion's thickness.
  const float z1 = item.m_Foundation.m_fD + m->CushionThick();
  float length = m->m_fLength;
  if (item.m_nMethod == 11) {
    // For the two-pile method m_nCurrentPile tells which pile is being worked on: 0 the first,
    // anything else the second.
    const auto& multi = static_cast<const CMultiPileMethod&>(*m);
    length = multi.m_nCurrentPile == 0 ? multi.m_fLength1 : multi.m_fLength2;
  }
  const float z2 = z1 + length;
  const int first = S.Get_TuCeng_id(z1, 0), last = S.Get_TuCeng_id(z2, 1);
  // Without layers between top and tip the grid has headings but no rows.
  if (first < 0 || last < first) return 1;
  float a = 0, b = 0;
  S.GetLayerDepths(first, a, b);
  // The smaller depth counts, so a pile that ends within its first layer gets its own length and
  // not the rest of the layer.
  m_fFirstThick = std::min(b, z2) - z1;
  S.GetLayerDepths(last, a, b);
  m_fLastThick = z2 - a;
  bool fixed = false;
  // Both method 3 and the two-pile method read the capacity basis from the object of method 3.
  // Basis 1 makes the resistances read-only.
  if (item.m_nMethod == 3 || item.m_nMethod == 11)
    fixed = static_cast<const CCfgPileMethod&>(*item.MethodObject(3)).m_nCapacityBasis == 1;
  for (int i = first, row = 1; i <= last; ++i, ++row) {
    CTreatSoilLayer& l = S.m_CalcLayers[i];
    AddText(row, 1, "%d", l.m_nSource + 1);
    // The first layer is tested before the last, because a pile within one layer is both, and
    // m_fLastThick would then be measured from the layer's top and not the pile's.
    const float h = i == first ? m_fFirstThick : i == last ? m_fLastThick : l.m_fThick;
    AddText(row, 2, "%.3f", h)->SetState(ETCELL_STATE_READONLY);
    CETCell* qs = AddFloat(row, 3, &l.m_fQsi, "%.1f");
    qs->SetLimit(0.0f, 1e10f);
    if (fixed) qs->SetState(ETCELL_STATE_READONLY);
    // Only the tip bears on its layer; the others keep their value, shown but not applicable.
    CETCell* qp = AddFloat(row, 4, &l.m_fQp, "%.1f");
    qp->SetLimit(0.0f, 1e10f);
    // The disabled state of the upper layers wins over the read-only one, which is left for the
    // tip's layer.
    if (i != last) qp->SetState(ETCELL_STATE_DISABLE);
    else if (fixed) qp->SetState(ETCELL_STATE_READONLY);
  }
  SetHangNum(last - first + 1);
  return 1;
}

// ---- foundation page ----------------------------------------------------------------------------

int CTreatFoundationTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatFoundation& f = m_pItem->m_Foundation;
  // These two flags drive the cell states below. A strip has no length, My or Y0 to enter; with
  // entered pressures p and pMax take input, and the forces and the unit weight they would be
  // computed from do not.
  const bool strip = f.IsStrip(), entered = f.m_nPressureMode == 1;
  m_cols = treat_tables::Columns({0, 170, 360});
  IniEasyTable(0, 0, m_cols.data(), nullptr);
  // Returns the cell so that a hint or limit can still be chained to it.
  auto state = [](CETCell* c, bool on) {
    c->SetState(on ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE);
    return c;
  };
  AddText(1, 1, "基础类型");
  Both(AddInt(1, 2, &f.m_nType, 2, kFoundationType));
  AddText(2, 1, "埋深D(m)");
  Hint(Sketch(AddFloat(2, 2, &f.m_fD)),
       "此埋深有两个用途：\n(1) 承载力深度修正。\n(2) 计算基础自重及土重，也就是(F+G)/A中的G。")
      ->SetLimit(0.0f, 100000.0f);
  AddText(3, 1, "宽度B(m)");
  Both(AddFloat(3, 2, &f.m_fB))->SetLimit(0.1f, 100000.0f);
  AddText(4, 1, "长度L(m)");
  state(Sketch(AddFloat(4, 2, &f.m_fL)), !strip)->SetLimit(0.1f, 100000.0f);
  AddText(5, 1, "交互或计算基底压力");
  CETCell* mode = Data(AddInt(5, 2, &f.m_nPressureMode, 2, kPressureMode));
  // The mode decides which of the later rows take input, so changing it has to refresh more than
  // its own cell.
  mode->AddReact(ETCELL_REACT_REPAINT);
  AddText(6, 1, "轴力N(kN)");
  Hint(state(AddFloat(6, 2, &f.m_fN, "%.1f"), !entered), "不包含基础自重及其上面的土重。\n")->SetLimit(0.0f, 1e10f);
  AddText(7, 1, "弯矩Mx(kN.m)");
  state(AddFloat(7, 2, &f.m_fMx, "%.1f"), !entered);
  AddText(8, 1, "弯矩My(kN.m)");
  // Needs both conditions: computed pressures and a rectangular foundation.
  state(AddFloat(8, 2, &f.m_fMy, "%.1f"), !entered && !strip);
  AddText(9, 1, "基底压力平均值p(kPa)");
  Hint(state(AddFloat(9, 2, &f.m_fP, "%.1f"), entered), "注意: 请输入全压力值")->SetLimit(0.0f, 1e10f);
  AddText(10, 1, "基底压力最大值pMax(kPa)");
  Hint(state(AddFloat(10, 2, &f.m_fPmax, "%.1f"), entered), "注意: 请输入全压力值")->SetLimit(0.0f, 1e10f);
  AddText(11, 1, "基础覆土容重(kN/m3)");
  Hint(state(AddFloat(11, 2, &f.m_fGama, "%.1f"), !entered),
       "基础埋深范围内基础自重及土重的\n平均重度，一般取20。用于计算基\n础自重及土重,也就是(F+G)/A中的\nG。地下水位以下取饱和重度-10(\n浮重度)。")
      ->SetLimit(0.0f, 10000.0f);
  const char* point = "注意：\n     本软件可计算任意点的沉降，\n坐标原点为基础中心。";
  AddText(12, 1, "沉降点坐标X0(m)");
  Hint(AddFloat(12, 2, &f.m_fX0), point);
  AddText(13, 1, "沉降点坐标Y0(m)");
  Hint(state(AddFloat(13, 2, &f.m_fY0), !strip), point);
  SetHangNum(13);
  return 1;
}

// ---- soil page -------------------------------------------------------------------------------------

int CTreatSoilTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  m_cols = treat_tables::Columns({0, 100, 355});
  IniEasyTable(0, 0, m_cols.data(), nullptr);
  // The rows are named by constants that the button and change handling can share; kD0 must stay
  // the last one because it also serves as the row count.
  AddText(kLayers, 1, "土层数");
  // The upper limit comes from kMaxInput, while the hint states its range as text, so the two have
  // to be changed together.
  Hint(Both(AddInt(kLayers, 2, &S.m_nLayers)), "土层数为1-50。\n从地表开始向下编号。")
      ->SetLimit(1.0f, static_cast<float>(CTreatSoilLayers::kMaxInput));
  AddText(kGround, 1, "地面标高(m)");
  Both(AddFloat(kGround, 2, &S.m_fGroundElev));
  AddText(kWater, 1, "地下水埋深(m)");
  Both(AddFloat(kWater, 2, &S.m_fWaterDepth))->SetLimit(0.0f, 100000.0f);
  AddText(kPsi, 1, "沉降经验系数");
  Both(AddFloat(kPsi, 2, &S.m_fPsiS));
  AddText(kCompress, 1, "压缩层底深度(m)");
  Hint(Both(AddFloat(kCompress, 2, &S.m_fCompressDepth)),
       "注意“压缩层底深度”为压缩层底到地面\n的距离；验算时，可用右边的按钮计算，\n软件按用户给定值计算。")
      ->SetLimit(1.0f, 100000.0f);
  AddText(kFormula, 1, "承载力公式");
  Both(AddInt(kFormula, 2, &S.m_nBearingFormula, 1, kBearingFormula));
  AddText(kB0, 1, "b0(m)");
  Both(AddFloat(kB0, 2, &S.m_fB0))->SetState(ETCELL_STATE_READONLY);
  AddText(kD0, 1, "d0(m)");
  // The depth d0 may not exceed the foundation's depth, which keeps d - d0 in the formula from
  // going negative: at D = 1.5 the range is 0 to 1.5. The inner maximum keeps the range valid
  // should D be below zero.
  Hint(Both(AddFloat(kD0, 2, &S.m_fD0)),
       "b0为承载力修正公式中的基准宽度;\nd0为承载力修正公式中的基准深度,\n建筑地基基础设计规范中取0.5m。")
      ->SetLimit(0.0f, std::max(m_pItem->m_Foundation.m_fD, 0.0f));
  SetHangNum(kD0);
  return 1;
}

void CTreatSoilTable::AfterDataChange(int hang, int) {
  // A new layer count makes the calculated layers out of date, so they are prepared again.
  if (hang == kLayers && m_pItem) m_pItem->PrepareLayers();
}

int CTreatLayerTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  // The rows are the input layers in m_Layers, one for one, not the split layers used by the
  // calculation. Row r stands for index r - 1.
  CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  static const char* const kTitles[] = {"层号", "土类型", "厚度(m)", "天然重度\n(kN/m³)", "饱和重度\n(kN/m³)"};
  m_cols = treat_tables::Columns({0, 20, 100, 190, 275, 355});
  IniEasyTable(0, 0, m_cols.data(), kTitles);
  for (int i = 0; i < S.m_nLayers; ++i) {
    const int r = i + 1;
    CTreatSoilLayer& l = S.m_Layers[i];
    AddText(r, 1, "%d", r);
    AddInt(r, 2, &l.m_nType, 17, G_strTuLeiXing);
    Both(AddFloat(r, 3, &l.m_fThick))->SetLimit(0.001f, 100000.0f);
    AddFloat(r, 4, &l.m_fGama, "%.1f")->SetLimit(0.0f, 1e6f);
    CETCell* sat = AddFloat(r, 5, &l.m_fGamaSat, "%.1f");
    sat->SetLimit(0.0f, 1e6f);
    // A layer above the water table has no use for a saturated weight; the value is kept but
    // cannot be edited.
    if (S.IsInputLayerAboveWater(i)) sat->SetState(ETCELL_STATE_DISABLE);
  }
  SetHangNum(S.m_nLayers);
  return 1;
}

void CTreatLayerTable::AfterDataChange(int, int) {
  // The edit went into the input layers, so the calculated ones must be prepared again whichever
  // column was changed.
  if (m_pItem) m_pItem->PrepareLayers();
}

int CTreatLayerBearingTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  // Shows further properties of the same input layers as CTreatLayerTable, with the same column
  // borders, so the two grids line up.
  CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  static const char* const kTitles[] = {"层号", "承载力\n(kPa)", "修正系数\nηb", "修正系数\nηd", "压缩模量\nEs(MPa)"};
  m_cols = treat_tables::Columns({0, 20, 100, 190, 275, 355});
  IniEasyTable(0, 0, m_cols.data(), kTitles);
  for (int i = 0; i < S.m_nLayers; ++i) {
    const int r = i + 1;
    CTreatSoilLayer& l = S.m_Layers[i];
    AddText(r, 1, "%d", r);
    Hint(Data(AddFloat(r, 2, &l.m_fFak, "%.1f")), "特征值。")->SetLimit(1.0f, 1e10f);
    CETCell* b = AddFloat(r, 3, &l.m_fEtaB);
    b->SetLimit(0.0f, 10.0f);
    // The width factor is displayed for reference and cannot be changed here.
    b->SetState(ETCELL_STATE_READONLY);
    AddFloat(r, 4, &l.m_fEtaD)->SetLimit(0.0f, 10.0f);
    Data(AddFloat(r, 5, &l.m_fEs))->SetLimit(0.1f, 1000.0f);
  }
  SetHangNum(S.m_nLayers);
  return 1;
}

void CTreatLayerBearingTable::AfterDataChange(int, int) {
  // Bearing and modulus are also carried by the calculated layers, which are therefore rebuilt
  // after an edit.
  if (m_pItem) m_pItem->PrepareLayers();
}

// ---- cost and drawing settings -------------------------------------------------------------------

int CTreatCostTable::CountRow(int row) {
  // Quantities are scaled by length for a strip and by number for rectangular foundations. A strip
  // must be at least as long as it is wide, so its lower limit is B.
  CTreatFoundation& f = m_pItem->m_Foundation;
  CETCell* c = nullptr;
  if (f.IsStrip()) {
    AddText(row, 1, "条基计算的总长(m)");
    c = AddFloat(row, 2, &f.m_fLs);
    c->SetLimit(f.m_fB, 10000.0f);
  } else {
    AddText(row, 1, "矩基的计算个数");
    c = AddInt(row, 2, &f.m_nCount);
    c->SetLimit(1.0f, 10000.0f);
  }
  c->SetTiShi("用于工程量和造价统计。");
  return row;
}

int CTreatCostTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  m_cols = treat_tables::Columns({0, 180, 360});
  IniEasyTable(0, 0, m_cols.data(), nullptr);
  // The rows are built first and their states set afterwards in one pass, so the two builders need
  // not look at the cost flag.
  if (m_pItem->m_nMethod == 0) BuildCushionRows();
  else BuildPileRows();
  // The flag decides which rows take input.
  const int state = m_pItem->m_bCost == 1 ? ETCELL_STATE_NORMAL : ETCELL_STATE_READONLY;
  // Starts at row 2: row 1 is the flag itself, and locking it would leave no way to turn the
  // estimate on again. Cells that hold no value are skipped.
  for (int r = 2; r <= GetHangNum(); ++r)
    if (CETCell* c = GetCell(r, 2); c && c->IsValueCell()) c->SetState(state);
  return 1;
}

void CTreatCostTable::BuildCushionRows() {
  CTreatItem& item = *m_pItem;
  CTreatCushion& c = item.m_Cushion;
  AddText(1, 1, "是否计算工程造价及工期");
  // Changing the flag resets the grid, which runs the state pass again.
  AddInt(1, 2, &item.m_bCost, 2, kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
  CountRow(2);
  AddText(3, 1, "换填垫层的单位造价(元/m3)");
  AddFloat(3, 2, &c.m_fUnitCost, "%.2f")->SetLimit(0.0f, 1e10f);
  AddText(4, 1, "换填垫层单位造价调整系数");
  AddFloat(4, 2, &c.m_fCostFactor)->SetLimit(0.0f, 1e10f);
  AddText(5, 1, "换填垫层的单位工期(人.天/m3)");
  AddFloat(5, 2, &c.m_fUnitTime)->SetLimit(0.0f, 1e10f);
  AddText(6, 1, "换填垫层单位工期调整系数");
  AddFloat(6, 2, &c.m_fTimeFactor)->SetLimit(0.0f, 1e10f);
  AddText(7, 1, "总造价调整系数");
  AddFloat(7, 2, &item.m_fCostFactor)->SetLimit(0.0f, 1000.0f);
  AddText(8, 1, "总工期调整系数");
  AddFloat(8, 2, &item.m_fTimeFactor)->SetLimit(0.0f, 1000.0f);
  SetHangNum(8);
}

void CTreatCostTable::BuildPileRows() {
  CTreatItem& item = *m_pItem;
  CTreatMethod* m = item.GetMethod();
  if (!m) return;
  // Set on the table as a whole, so the cells below need no message of their own.
  AddReact(ETCELL_REACT_MESSAGE, treat_tables::kSketchChanged);
  AddReact(ETCELL_REACT_MESSAGE, treat_tables::kDataChanged);
  int row = 1;
  AddText(row, 1, "是否计算工程造价及工期");
  AddInt(row, 2, &item.m_bCost, 2, kYesNo)->AddReact(ETCELL_REACT_RESETCELL);
  CountRow(++row);
  // Adds the usual group of four rows: a cost, its factor, a working time and its factor. The row
  // counter is shared with the caller, so groups can follow one another.
  auto four = [&](const char* cost, float* c, const char* cf, float* cfv, const char* time, float* t, const char* tf, float* tfv) {
    // The caption goes through "%s" because this form of AddText takes a format; a percent sign in
    // a caption would otherwise be read as one.
    AddText(++row, 1, "%s", cost);
    AddFloat(row, 2, c, "%.2f")->SetLimit(0.0f, 1e10f);
    AddText(++row, 1, "%s", cf);
    AddFloat(row, 2, cfv)->SetLimit(0.0f, 1e10f);
    AddText(++row, 1, "%s", time);
    AddFloat(row, 2, t)->SetLimit(0.0f, 1e10f);
    AddText(++row, 1, "%s", tf);
    AddFloat(row, 2, tfv)->SetLimit(0.0f, 1e10f);
  };
  if (item.m_nMethod == 11) {
    // Two pile types need two groups. The first uses the fields ending in 1, the second those that
    // a single pile type uses.
    auto& multi = static_cast<CMultiPileMethod&>(*m);
    four("桩1造价(元/根)", &multi.m_fPileCost1, "桩1造价调整系数", &multi.m_fPileCostFactor1, "桩1工期(人.天/根)",
         &multi.m_fPileHours1, "桩1工期调整系数", &multi.m_fPileHoursFactor1);
    four("桩2造价(元/根)", &m->m_fPileCost, "桩2造价调整系数", &m->m_fPileCostFactor, "桩2工期(人.天/根)", &m->m_fPileHours,
         "桩2工期调整系数", &m->m_fPileHoursFactor);
  } else {
    four("单桩造价(元/根)", &m->m_fPileCost, "单桩造价调整系数", &m->m_fPileCostFactor, "单桩工期(人.天/根)", &m->m_fPileHours,
         "单桩工期调整系数", &m->m_fPileHoursFactor);
  }
  // Without a cushion there is nothing to price, so its four rows are left out: a single pile type
  // then has 8 rows instead of 12.
  if (m->m_nCushionThick > 0)
    four("单位体积垫层造价(元/m3)", &m->m_fCushionCost, "垫层造价调整系数", &m->m_fCushionCostFactor,
         "单位体积垫层工期(人.天/m3)", &m->m_fCushionHours, "垫层工期调整系数", &m->m_fCushionHoursFactor);
  AddText(++row, 1, "总造价调整系数");
  AddFloat(row, 2, &item.m_fCostFactor)->SetLimit(0.0f, 1000.0f);
  AddText(++row, 1, "总工期调整系数");
  AddFloat(row, 2, &item.m_fTimeFactor)->SetLimit(0.0f, 1000.0f);
  SetHangNum(row);
}

int CTreatDrawingTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatItem& item = *m_pItem;
  m_cols = treat_tables::Columns({0, 180, 360});
  IniEasyTable(0, 0, m_cols.data(), nullptr);
  AddText(1, 1, "施工图图幅");
  Both(AddInt(1, 2, &item.m_nSheet, 5, kSheets));
  AddText(2, 1, "施工图比例1：");
  Both(AddInt(2, 2, &item.m_nDrawScale))->SetLimit(1.0f, 1e10f);
  AddText(3, 1, "土层深度绘制范围(m)");
  Hint(Both(AddFloat(3, 2, &item.m_fDrawDepth)), "仅用于绘图，不影响计算。")->SetLimit(1.0f, 1e10f);
  AddText(4, 1, "应力绘图比例");
  Hint(Both(AddFloat(4, 2, &item.m_fStressScale)), "用于改变基础底压力分布曲线的绘图比例")->SetLimit(0.001f, 1e10f);
  AddText(5, 1, "沉降绘图比例");
  Hint(Both(AddFloat(5, 2, &item.m_fSettleScale)), "用于改变沉降分布曲线的绘图比例")->SetLimit(0.001f, 1e10f);
  // The first five rows are common; from here the count depends on the method. The cushion ends at
  // 6 rows, most pile methods at 9, and a staggered two-pile layout at 10.
  int row = 5;
  if (item.m_nMethod != 0) {
    if (CTreatMethod* m = item.GetMethod()) {
      // Which pile forms the first row is asked for in layouts other than the rectangular grid,
      // layout 1.
      if (item.m_nMethod == 11 && m->m_nLayout != 1) {
        auto& multi = static_cast<CMultiPileMethod&>(*m);
        AddText(++row, 1, "平面布置形式");
        Hint(Both(AddInt(row, 2, &multi.m_nFirstRow, 2, kFirstRows)), "如左侧平面示意图，最下面一排为第一排!");
      }
      // The rows outside the foundation count in the cost estimate's piles, not only in the sketch.
      AddText(++row, 1, "基础边缘外桩的排数(横向)");
      Both(AddInt(row, 2, &m->m_nRowsOutX))->SetLimit(0.0f, 100.0f);
      AddText(++row, 1, "基础边缘外桩的排数(竖向)");
      Both(AddInt(row, 2, &m->m_nRowsOutY))->SetLimit(0.0f, 100.0f);
      AddText(++row, 1, "垫层超出桩外的距离(mm)");
      CETCell* c = Hint(Both(AddInt(row, 2, &m->m_nCushionExtend)), "仅用于画图和工程量计算中。");
      c->SetLimit(0.0f, 1e10f);
      // The overhang is entered on the method page; here it is shown for reference.
      c->SetState(ETCELL_STATE_READONLY);
    }
  }
  AddText(++row, 1, "参数选项卡交互顺序");
  Hint(Both(AddInt(row, 2, &item.m_nTabOrder, 2, kTabOrders)), "用于改变界面参数交互设置，下次启动该对话框时改变生效。");
  SetHangNum(row);
  return 1;
}

// ---- replacement ratio ------------------------------------------------------------------------

CReplacementRatioTable::CReplacementRatioTable() {
  // Starts from the pile object's own values, so the ratio shown at first agrees with the diameter
  // and spacings beside it.
  m_nLayout = m_pile.m_nLayout;
  m_nDiameter = m_pile.m_nDiameter;
  m_fDx = m_pile.m_fSpacing;
  m_fDy = m_pile.m_fRowSpacing;
  m_fRatio = m_pile.GetReplacementRatio();
}

int CReplacementRatioTable::ReSetCellData() {
  ClearEasyTable();
  static const char* const kTargets[] = {"给定桩参数，求m", "给定m，求桩参数"};
  // These borders are pixels and bypass Columns, so they carry their own closing -1.
  static const int kCols[] = {0, 150, 375, -1};
  IniEasyTable(0, 0, kCols, nullptr);
  AddText(1, 1, "计算目标");
  CETCell* t = AddInt(1, 2, &m_nTarget, 2, kTargets);
  // In these expressions V is the chosen target, R makes a cell read-only and E editable. They
  // must agree with the states set at the end of this method, which cover the grid when it is
  // first built.
  for (int r = 3; r <= 5; ++r) t->AddReact(ETCELL_REACT_SETSTATE, r, 2, "V == 1 ? R : E");
  t->AddReact(ETCELL_REACT_SETSTATE, 6, 2, "V == 0 ? R : E");
  AddText(2, 1, "桩布置形式");
  CETCell* layout = AddInt(2, 2, &m_nLayout, 3, G_strPileLayout);
  // A new layout changes the computed spacings or the ratio, so the cells holding them are
  // redrawn.
  for (int r = 3; r <= 6; ++r) layout->AddReact(ETCELL_REACT_REPAINT_CELL, r, 2);
  AddText(3, 1, "桩直径d(mm)");
  AddInt(3, 2, &m_nDiameter)->SetLimit(0.001f, 1e6f);
  AddText(4, 1, "桩水平间距dx(m)");
  AddFloat(4, 2, &m_fDx)->SetLimit(0.001f, 1e6f);
  AddText(5, 1, "桩竖向间距dy(m)");
  AddFloat(5, 2, &m_fDy)->SetLimit(0.001f, 1e6f);
  AddText(6, 1, "桩土置换率");
  // The ratio is the share of the ground taken by piles and must stay below 1.
  AddFloat(6, 2, &m_fRatio)->SetLimit(0.0f, 0.999f);
  // The states follow the target whenever the grid is built.
  const bool given = m_nTarget == 0;
  for (int r = 3; r <= 5; ++r) GetCell(r, 2)->SetState(given ? ETCELL_STATE_NORMAL : ETCELL_STATE_READONLY);
  GetCell(6, 2)->SetState(given ? ETCELL_STATE_READONLY : ETCELL_STATE_NORMAL);
  SetHangNum(6);
  return 1;
}

void CReplacementRatioTable::AfterDataChange(int hang, int lie) {
  // Column 2 holds the inputs; the captions need no handling.
  if (lie != 2) return;
  // Target 0 goes from the pile's values to the ratio: the edited value is copied into m_pile,
  // which then computes m.
  if (m_nTarget == 0) {
    if (hang == 2) m_pile.m_nLayout = m_nLayout;
    else if (hang == 3) m_pile.m_nDiameter = m_nDiameter;
    else if (hang == 4) {
      m_pile.m_fSpacing = m_fDx;
      m_pile.m_fRowSpacing = m_fDy;
    } else if (hang == 5) {
      m_pile.m_fRowSpacing = m_fDy;
    } else {
      // Changing the target alone, or a row that is not an input here, calculates nothing.
      return;
    }
    m_fRatio = m_pile.GetReplacementRatio();
  } else {
    if (hang == 2) m_pile.m_nLayout = m_nLayout;
    else if (hang != 6) return;
    // Works back from the ratio to dx and dy, using the layout and diameter held by m_pile.
    m_pile.SpacingFromLayout(m_fRatio, m_fDx, m_fDy);
  }
  // The results changed behind the cells that show them, so the grid is redrawn.
  Invalidate();
}
