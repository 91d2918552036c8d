// The sluice item's two grids and the energy-dissipator item's four.
#include <algorithm>
#include <span>

#include "canalworkengine/sluice.h"
#include "dissipator/EnergyDissipator.h"
#include "tables/CanalTables.h"

namespace {
// The order is the meaning of m_nWeirType in both sluice grids: 0 is a broad crest without a sill,
// 1 one with a sill, 2 the WES weir.
const char* const kCrests[] = {"未设底坎的宽顶堰", "有底坎的宽顶堰", "WES实用堰"};
const char* const kGates[] = {"平板闸门", "弧形闸门"};
const char* const kSluiceTargets[] = {"计算泄流能力", "计算闸门总净宽", "计算闸门开启高度"};
const char* const kOutflows[] = {"自由出流", "淹没出流"};
const char* const kModes[] = {"交互", "计算"};
const char* const kEdges[] = {"直角", "修圆"};
const char* const kSharp[] = {"锐缘在前", "锐缘在后"};
const char* const kPierShapes[] = {"1型", "2型", "3型", "3A型", "4型"};
const char* const kAbutmentKinds[] = {"混凝土非溢流坝段作为边墩", "不过水的土坝坝段作为边墩"};
}  // namespace

// ---- sluice ----------------------------------------------------------------------------

int CSluiceTable::ReSetCellData() {
  ClearEasyTable();
  CShuiZhaVOVData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 180, 360, -1};
  IniEasyTable(14, 0, columns, nullptr);
  AddReact(5, canal_tables::kSketch);
  AddReact(5, canal_tables::kRebuild);
  // These three flags decide which rows appear. The crest and gate are chosen in this grid, but
  // m_nFlowKind has no cell here: it is read as the item holds it.
  const bool wes = d->m_nWeirType == 2, orifice = d->m_nFlowKind == 1, radial = d->m_nGateType == 1;
  int row = 0;
  CETCell* c = Choice(row, "闸坎型式", &d->m_nWeirType, 3, kCrests);
  if (wes) c->SetTiShi("对于WES型实用堰的闸孔出流，只计算自由出流。");
  AddText(++row, 1, "闸门型式");
  c = AddCheck(row, 2, &d->m_nGateType, kGates);
  if (wes) c->SetTiShi("闸门落点恰在堰顶上。 \n");
  Choice(row, "计算目标", &d->m_nTarget, 3, kSluiceTargets);
  // The outflow state is a real choice in two cases: a radial gate's orifice flow over a broad
  // crest, and weir flow over a WES weir. In the other cases building the grid sets the state to
  // 1, submerged. CSluiceCoefTable then offers the submergence rows, except for a WES orifice.
  if ((!wes && orifice && radial) || (wes && !orifice))
    Choice(row, "出流状态", &d->m_nOutflowState, 2, kOutflows);
  else
    d->m_nOutflowState = 1;
  Tip(Limited(row, "判断水流状态的标准he/H", &d->m_fFlowCriterion, 0.001f, 1),
      d->m_nWeirType == 1 && radial ? "宽顶堰上弧形闸门的闸孔出流，\n其流量系数的查取是以0.8为\n判断孔流和堰流的分界点。"
                                    : "判断堰流还是孔流的分界点。 \n");
  Number(row, "上游水位(m)", &d->m_fUpLevel);
  Tip(Number(row, "下游水位(m)", &d->m_fDownLevel), "下游水位必须低于上游水位。\n");
  Tip(Number(row, "堰顶高程(m)", &d->m_fCrestLevel), "堰顶高程一定要大于堰底高程。");
  if (!(wes && orifice && radial))
    Tip(Number(row, "行进流速水头(m)", &d->m_fApproachHead), "请根据实际情况考虑行进流速的值，不考虑请填0。");
  // No opening at all would give a sluice without a discharge.
  auto openings = [&](const char* label, bool tip) {
    AddText(++row, 1, "%s", label);
    CETCell* n = AddInt(row, 2, &d->m_nOpenings);
    n->SetLimit(1, 1000);
    if (tip) n->SetTiShi("宜采用奇数，以便对称开启，防止偏流。");
  };
  // Each target leaves out the quantity it solves for: target 1 does not ask for the width of an
  // opening, target 2 not for the gate's lift, and the default, discharge capacity, not for the
  // discharge.
  switch (d->m_nTarget) {
    case 1:
      Limited(row, "闸门开启高度he(m)", &d->m_fE, 0.001f, 100);
      openings("设计闸孔数", false);
      Limited(row, "设计流量Q(m3/s)", &d->m_fQ, 0.001f, 1e10f);
      break;
    case 2:
      openings("闸孔数", false);
      Limited(row, "单孔净宽(m)", &d->m_fB, 0.001f, 100);
      Limited(row, "设计流量Q(m3/s)", &d->m_fQ, 0.001f, 1e10f);
      break;
    default:
      Limited(row, "闸门开启高度he(m)", &d->m_fE, 0.001f, 100);
      openings("闸孔数", true);
      Limited(row, "单孔净宽(m)", &d->m_fB, 0.001f, 100);
      break;
  }
  if (d->m_nWeirType == 0) AddNoSillRows(row);
  else if (d->m_nWeirType == 1) AddSillRows(row);
  else AddWesRows(row);
  SetHangNum(row);
  return 1;
}

// row comes in by reference, as in the other row builders, so the caller goes on numbering after
// the rows added here.
int CSluiceTable::AddNoSillRows(int& row) {
  Limited(row, "判断高淹没度的标准hs/H0", &m_pData->m_fHighSubmergence, 0.001f, 1);
  return 1;
}

int CSluiceTable::AddSillRows(int& row) {
  Tip(Number(row, "上游堰底高程(m)", &m_pData->m_fUpWeirBottom), "堰底高程一定要小于堰顶高程。");
  Tip(Number(row, "下游堰底高程(m)", &m_pData->m_fDownWeirBottom), "堰底高程一定要小于堰顶高程。");
  return 1;
}

// The WES weir asks for the same two bottoms as a sill.
int CSluiceTable::AddWesRows(int& row) { return CSluiceTable::AddSillRows(row); }

// The head is copied after IniData, so the design head takes m_fH as that call leaves it. Any edit
// in this grid therefore replaces a design head typed in the coefficient grid, which is why that
// row's tip asks for it to be confirmed again.
void CSluiceTable::AfterDataChange(int, int) {
  if (!m_pData) return;
  m_pData->IniData();
  // The design head follows the head over the crest until it is typed again.
  m_pData->m_fDesignHead = m_pData->m_fH;
}

namespace {
// A row that chooses between entering a coefficient and calculating it.
CETCell* ModeRow(CEasyTableWnd& t, int& row, const char* label, int* value) {
  // Shared by the coefficient blocks. The stored value follows kModes: 0 enters the coefficient by
  // hand, 1 calculates it, and the caller then adds the rows that choice needs.
  t.AddText(++row, 1, "%s", label);
  return t.AddCheck(row, 2, value, kModes);
}
}  // namespace

// Builds up to three blocks: discharge coefficient, contraction, and then either the sill
// correction or the submergence. Each block starts with a mode row and goes on with the value
// itself or with the inputs for its calculation. The crest, gate, flow kind and number of openings
// select those inputs.
int CSluiceCoefTable::ReSetCellData() {
  ClearEasyTable();
  CShuiZhaVOVData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 220, 372, -1};
  IniEasyTable(2, 0, columns, nullptr);
  AddReact(5, canal_tables::kSketch);
  AddReact(5, canal_tables::kRebuild);
  const int crest = d->m_nWeirType;
  const bool orifice = d->m_nFlowKind == 1, radial = d->m_nGateType == 1;
  const bool several = d->m_nOpenings > 1;
  int row = 0;
  // The discharge coefficient.
  ModeRow(*this, row, "流量系数", &d->m_nQCoefMode);
  // Mode 0 needs just the value. Otherwise the crest picks the builder, and that builder looks at
  // the flow kind and the gate.
  if (d->m_nQCoefMode == 0) Limited(row, "┕流量系数值", &d->m_fQCoef, 0.001f, 100, "%.5f");
  else if (crest == 0) AddNoSillDischargeRows(row);
  else if (crest == 1) AddSillDischargeRows(row);
  else AddWesDischargeRows(row);
  // The contraction coefficient: orifice flow under a radial gate (and any orifice flow
  // over a WES weir) has none to enter, so the calculation determines it.
  if ((orifice && radial) || (crest == 2 && orifice)) {
    // The mode is written into the item while the grid is being built, so the calculation branch
    // below is the one taken. For these cases its builders add nothing: AddBreastWallRows skips
    // the radial gate, AddSillOrificeRows is empty and AddWesContractionRows returns at once on
    // orifice flow. The block then has no row at all.
    d->m_nContractionMode = 1;
  } else {
    CETCell* c = ModeRow(*this, row, "收缩系数", &d->m_nContractionMode);
    if (crest == 0 && !orifice) c->SetTiShi("计算仅适用于一般常用的圆头型闸墩和圆弧形翼墙的情况。");
  }
  if (d->m_nContractionMode == 1) {
    if (crest == 0) AddNoSillContractionRows(row);
    else if (crest == 1) AddSillContractionRows(row);
    else AddWesContractionRows(row);
  } else if (crest != 2) {
    Limited(row, "┕收缩系数值", &d->m_fContraction, 1e-6f, 10, "%.5f");
  } else if (!several) {
    // The WES weir takes an abutment and a pier coefficient instead of one contraction.
    Limited(row, "┕边墩收缩系数值", &d->m_fAbutmentContraction, 1e-6f, 10, "%.5f");
  } else {
    Tip(Limited(row, "┝边墩收缩系数值", &d->m_fAbutmentContraction, 1e-6f, 10, "%.5f"),
        "相邻的混凝土非溢流坝段作为边墩，\n当来水方向正交于堰时，建议采用0.1。\n相邻的不过水的土坝坝段作为边墩，\n"
        "当来水方向正交于堰时，建议采用0.2。");
    // The pier's range reaches below zero, unlike the other coefficients here, because this one
    // can be negative on a WES weir in weir flow.
    Tip(Limited(row, "┕中墩收缩系数值", &d->m_fPierContraction, -10, 10, "%.5f"),
        "一般情况下，收缩系数为正值。\n但WES堰堰流的中墩收缩系数有可能为负值。");
  }
  // The sill-height correction, or the submergence.
  if (crest == 1 && radial && orifice && d->m_nOutflowState == 0) {
    const char* const where = "适用于有底坎宽顶堰上弧形闸门孔流自由出流时的计算。";
    ModeRow(*this, row, "考虑坎高影响的修正因数", &d->m_nCorrectionMode)->SetTiShi(where);
    // Here the calculation needs one input, the distance from the sill's front edge to where the
    // gate comes down. Mode 0 asks for the factor itself.
    if (d->m_nCorrectionMode != 0) Limited(row, "┕弧形闸门落点距坎首的距离L(m)", &d->m_fGateDropDistance, 0.001f, 1e6f);
    else Tip(Limited(row, "┕修正因数值", &d->m_fCorrection, 0.001f, 10, "%.5f"), where);
  } else if (!(crest == 2 && orifice) && d->m_nOutflowState == 1) {
    ModeRow(*this, row, "淹没系数", &d->m_nSubmergenceMode);
    if (d->m_nSubmergenceMode == 0) {
      CETCell* c = Limited(row, "┕淹没系数值", &d->m_fSubmergenceCoef, 0.001f, 1.5f, "%.5f");
      if (crest == 2) c->SetTiShi("堰因淹没影响而致的流量减少的百分数。");
    }
  }
  SetHangNum(row);
  return 1;
}

// Nothing is derived from an edit here, as the cells point straight at the item's fields. A design
// head typed in this grid thus stands until the next edit in CSluiceTable.
void CSluiceCoefTable::AfterDataChange(int, int) {}

// Weir flow over a crest without a sill has the fixed coefficient 0.385, so it is shown as a label
// and not asked for. Orifice flow needs one input: the lip angle under a radial gate, the velocity
// coefficient under a flat one.
int CSluiceCoefTable::AddNoSillDischargeRows(int& row) {
  CShuiZhaVOVData* d = m_pData;
  if (d->m_nFlowKind != 1) Label(row, "┕流量系数值", "0.385");
  else if (d->m_nGateType == 1) Tip(Limited(row, "┕弧门下唇切线与水平方向的夹角α(度)", &d->m_fLipAngle, 1e-6f, 1000), "夹角的单位为度。");
  else Tip(Limited(row, "┕孔流流速系数", &d->m_fOrificeVelocityCoef, 0.001f, 10, "%.5f"), "用于计算流量系数，可采用0.95~1.0");
  return 1;
}

// Three cases: weir flow needs the shape of the inlet edge, a flat gate the velocity coefficient,
// and a radial gate its radius and pivot height, whose ratio c/R selects the chart. A radius of 10
// m with a pivot at 5 m gives 0.5, one of the three ratios handled.
int CSluiceCoefTable::AddSillDischargeRows(int& row) {
  CShuiZhaVOVData* d = m_pData;
  if (d->m_nFlowKind != 1) {
    AddText(++row, 1, "┕进口边缘型式");
    AddCheck(row, 2, &d->m_nInletEdge, kEdges);
  } else if (d->m_nGateType != 1) {
    Tip(Limited(row, "┕孔流流速系数", &d->m_fOrificeVelocityCoef, 0.001f, 10, "%.5f"),
        "认为收缩断面发生在坎顶上距闸门(2~2.5)he的地方。\n闸门完全打开时的宽顶堰流，一般取为：0.85~0.95。\n"
        "闸门完全打开时的无坎跌水，一般取为：0.97~1.0。\n");
  } else {
    // The charts of the coefficient exist for three ratios c/R only.
    Tip(Limited(row, "┝弧形闸门的半径R(m)", &d->m_fGateRadius, 1e-6f, 1e6f),
        "因为只有c/R=0.1、0.5、0.9的情况可以查流量系数，\n所以，程序中只处理c/R=0.1、0.5、0.9的情况");
    Tip(Limited(row, "┕弧形闸门门轴的高度c(m)", &d->m_fTrunnionHeight, 1e-6f, 1e6f),
        "距离堰顶。\n因为只有c/R=0.1、0.5、0.9的情况可以查流量系数，\n所以，程序中只处理c/R=0.1、0.5、0.9的情况");
  }
  return 1;
}

// Weir flow asks for the design head and a flat gate for its edge. Orifice flow under a radial
// gate matches neither branch and adds no row.
int CSluiceCoefTable::AddWesDischargeRows(int& row) {
  CShuiZhaVOVData* d = m_pData;
  if (d->m_nFlowKind != 1) {
    Tip(Limited(row, "┕设计水头(不包括行进流速)Hd(m)", &d->m_fDesignHead, 1e-6f, 1e6f),
        "设计水头随堰上水深的改变而改变，当修改左侧水位后，请重新确定此值。");
  } else if (d->m_nGateType != 1) {
    // The branch sign in the label depends on what follows: with the sharp edge behind, value 1,
    // an angle row comes next, so this row may not carry the closing sign.
    AddText(++row, 1, d->m_nSharpEdge == 1 ? "┝平板闸门锐缘型式" : "┕平板闸门锐缘型式");
    AddCheck(row, 2, &d->m_nSharpEdge, kSharp);
    if (d->m_nSharpEdge == 1) Limited(row, "┕锐缘迎水面与水平方向的夹角θ(°)", &d->m_fEdgeAngle, 1e-6f, 1000);
  }
  return 1;
}

// Reached when the contraction is calculated. Orifice flow is sorted out first; the number of
// openings matters to weir flow alone, where a second opening brings in a middle pier.
int CSluiceCoefTable::AddNoSillContractionRows(int& row) {
  if (m_pData->m_nFlowKind == 1) return AddBreastWallRows(row);
  return m_pData->m_nOpenings > 1 ? AddNoSillMultiOpeningRows(row) : AddNoSillSingleOpeningRows(row);
}

int CSluiceCoefTable::AddNoSillSingleOpeningRows(int& row) {
  Tip(Limited(row, "┕上游河道宽度bs(m)", &m_pData->m_fUpstreamWidth, 0.001f, 1e6f), "指上游河道一半水深处的宽度。");
  return 1;
}

int CSluiceCoefTable::AddNoSillMultiOpeningRows(int& row) {
  Tip(Limited(row, "┝边墩厚度bb(m)", &m_pData->m_fAbutmentThickness, 0.001f, 1e6f), "指边闸墩顺水流向边缘线至\n上游河道水边线之间的距离。");
  Limited(row, "┕中墩厚度dz(m)", &m_pData->m_fPierThickness, 0.001f, 1e6f);
  return 1;
}

// A radial gate gets no row, so the breast wall's radius is asked for under a flat gate alone.
int CSluiceCoefTable::AddBreastWallRows(int& row) {
  if (m_pData->m_nGateType != 1) Limited(row, "┕胸墙底圆弧半径R(m)", &m_pData->m_fBreastWallRadius, 0.001f, 1e6f);
  return 1;
}

int CSluiceCoefTable::AddSillContractionRows(int& row) {
  if (m_pData->m_nFlowKind == 1) return AddSillOrificeRows(row);
  return m_pData->m_nOpenings > 1 ? AddSillMultiOpeningRows(row) : AddSillSingleOpeningRows(row);
}

namespace {
// Shared by the one-opening and the several-openings rows, which ask for the same k.
const char* const kPierShapeTip = "对于矩形的墩子，取k=0.19。\n对于圆弧形的墩子，取k=0.10。";
}

// The width goes into m_fUpstreamWidth, the field that the crest without a sill also uses, though
// there it is measured at half the river's depth. A width typed for one crest shows up under the
// other's label after the crest is changed.
int CSluiceCoefTable::AddSillSingleOpeningRows(int& row) {
  Tip(Limited(row, "┝反映墩子形状影响的系数", &m_pData->m_fPierShapeK, 1e-6f, 1, "%.5f"), kPierShapeTip);
  Limited(row, "┕堰上游距堰3H至4H处的宽度(m)", &m_pData->m_fUpstreamWidth, 1e-6f, 1e6f);
  return 1;
}

// The abutment and pier thicknesses are likewise the fields used without a sill. The distance from
// the abutment to the bank is asked for here alone.
int CSluiceCoefTable::AddSillMultiOpeningRows(int& row) {
  Tip(Limited(row, "┝反映墩子形状影响的系数", &m_pData->m_fPierShapeK, 1e-6f, 1, "%.5f"), kPierShapeTip);
  Limited(row, "┝边墩厚度(m)", &m_pData->m_fAbutmentThickness, 0.001f, 1e6f);
  Limited(row, "┝中墩厚度(m)", &m_pData->m_fPierThickness, 0.001f, 1e6f);
  Limited(row, "┕边墩距河岸的距离(m)", &m_pData->m_fBankDistance, 0.001f, 1e6f);
  return 1;
}

// The orifice under a sill takes its contraction from the discharge charts.
int CSluiceCoefTable::AddSillOrificeRows(int&) { return 1; }

// Orifice flow needs no inputs, so it returns first. In weir flow the pier's type appears with
// more than one opening, while the abutment's kind is asked for in either case.
int CSluiceCoefTable::AddWesContractionRows(int& row) {
  CShuiZhaVOVData* d = m_pData;
  if (d->m_nFlowKind == 1) return 1;
  if (d->m_nOpenings > 1)
    Tip(Choice(row, "┝中墩的型式", &d->m_nPierKind, 5, kPierShapes), "中墩形状参考《水工设计手册》图3-12-16(a)。");
  // Kind 0, a concrete dam section, also needs the abutment's radius. Kind 1, an earth dam
  // section, does not, so its choice row closes the branch.
  if (d->m_nAbutmentKind == 0) {
    Choice(row, "┝边墩的型式", &d->m_nAbutmentKind, 2, kAbutmentKinds);
    Limited(row, "┕边墩的半径R(m)", &d->m_fAbutmentRadius, 0.001f, 1e6f);
  } else {
    Choice(row, "┕边墩的型式", &d->m_nAbutmentKind, 2, kAbutmentKinds);
  }
  return 1;
}

// ---- energy dissipator -----------------------------------------------------------------

int CDissipatorTable::ReSetCellData() {
  ClearEasyTable();
  CEnergyDissipatorData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 200, 360, -1};
  static const char* const tips[] = {"底流消能，平底扩散式，\n水跃发生在平底上。", "又称为消力坎或消力墙。\n底流消能，平底扩散式，\n水跃发生在平底上。",
                                     "底流消能，平底扩散式，水跃发生在平底上。", "挑流消能"};
  IniEasyTable(1, 0, columns, nullptr);
  int row = 0;
  // The kind is clamped just for picking the tip, so a stored value outside 0 to 3 can't read past
  // the array. The switch below still sees the raw value and adds no further rows for it.
  Tip(Both(Choice(row, "消能工类型", &d->m_nKind, 4, G_strDissipatorKind)), tips[std::clamp(d->m_nKind, 0, 3)]);
  switch (d->m_nKind) {
    case 0:
      AddBasinRows(row);
      AddExcavatedBasinRows(row);
      break;
    case 1:
      AddBasinRows(row);
      AddSillBasinRows(row);
      break;
    case 2:
      AddBasinRows(row);
      AddCombinedBasinRows(row);
      break;
    case 3:
      AddSkiJumpRows(row);
      break;
    default: break;
  }
  SetHangNum(row);
  return 1;
}

namespace {
const char* const kSigmaTip = "一般取值1.05~1.10。";
const char* const kLengthTip = "包括前段的长度。";
}  // namespace

// The rows common to the three basin kinds. The target chosen here also steers the kind's own
// builder that runs next: with target 1 the basin's dimensions are typed in, with target 0 the
// slab rows appear instead.
int CDissipatorTable::AddBasinRows(int& row) {
  CEnergyDissipatorData& d = *m_pData;
  Rebuild(Choice(row, "计算目标", &d.m_nTarget, 2, G_strDissipatorTarget));
  AddText(++row, 1, "水位流量的组数");
  CETCell* c = Rebuild(AddInt(row, 2, &d.m_nGroupCount));
  // kMaxGroups is also the bound that the group grids apply before they index the per-group
  // arrays, so the limit and the arrays have to grow together.
  c->SetLimit(1, CEnergyDissipatorData::kMaxGroups);
  c->SetTiShi("要求至少有1组数据，至多有100组数据。");
  Number(row, "上游底部高程(m)", &d.m_fUpBottom);
  Number(row, "下游底部高程(m)", &d.m_fDownBottom);
  Limited(row, "消力池首端宽度(m)", &d.m_fBasinWidth1, 0.001f, 1000);
  Limited(row, "消力池末端宽度(m)", &d.m_fBasinWidth2, 0.001f, 1000);
  Limited(row, "水流的动能校正系数", &d.m_fAlpha, 1, 1000);
  return 1;
}

// m_fPhi2 is the velocity coefficient of the flow leaving the basin here, and that of the
// contracted section behind the sill in the other two basins. The field is one and the same, so a
// change of kind carries its value over.
int CDissipatorTable::AddExcavatedBasinRows(int& row) {
  CEnergyDissipatorData& d = *m_pData;
  Limited(row, "泄水建筑物下游收缩断面处流速系数", &d.m_fPhi, 0.001f, 1);
  Limited(row, "消力池出流流速系数", &d.m_fPhi2, 0.001f, 1);
  Tip(Limited(row, "水跃淹没系数", &d.m_fSigma, 1, 10), kSigmaTip);
  if (d.m_nTarget == 0) AddSlabRows(row);
  else if (d.m_nTarget == 1) AddBasinSizeRows(row);
  return 1;
}

int CDissipatorTable::AddSlabRows(int& row) {
  CEnergyDissipatorData& d = *m_pData;
  AddText(++row, 1, "是否计算消能工底板的厚度");
  Rebuild(AddCheck(row, 2, &d.m_nCalcSlab));
  // The thickness inputs appear when the slab is calculated; the two rows after them, for the
  // apron's length and the bed's permitted velocity, are asked for either way. The same flag adds
  // the uplift column to the printed group table.
  if (d.m_nCalcSlab == 1) {
    Tip(Limited(row, "消能工底板计算系数K1", &d.m_fK1, 0, 1), "用于计算抗冲厚度，可采用0.15~0.20。");
    Tip(Limited(row, "消能工底板安全系数K2", &d.m_fK2, 1, 10), "用于计算抗浮厚度，可采用1.1~1.3。");
    Limited(row, "消能工底板的饱和重度(kN/m^3~)", &d.m_fSlabGamma, 1, 1000);
    Limited(row, "脉动压强系数", &d.m_fPulseCoef, 0, 1);
  }
  Tip(Limited(row, "海漫长度计算系数Ks", &d.m_fKs, 0, 1000),
      "粉砂细砂  中砂粗砂粉质壤土  粉质粘土  坚硬粘土\n 14~13         12~11          10~9      8~7");
  Limited(row, "河床土质允许不冲流速(m/s)", &d.m_fAllowVelocity, 0.001f, 1000);
  return 1;
}

int CDissipatorTable::AddBasinSizeRows(int& row) {
  CEnergyDissipatorData& d = *m_pData;
  Limited(row, "消力池深度(m)", &d.m_fBasinDepth, 0, 1000);
  Tip(Limited(row, "消力池长度(m)", &d.m_fBasinLength, 0, 1000), kLengthTip);
  return 1;
}

// With target 1 the sill's height and the basin's length are known and come first. The slab rows
// close the list with target 0.
int CDissipatorTable::AddSillBasinRows(int& row) {
  CEnergyDissipatorData& d = *m_pData;
  if (d.m_nTarget == 1) {
    Limited(row, "消力坎坎高(m)", &d.m_fSillHeight, 0, 1000);
    Tip(Limited(row, "消力坎前池长(m)", &d.m_fBasinLength, 0, 1000), kLengthTip);
  }
  Limited(row, "泄水建筑物下游收缩断面处流速系数", &d.m_fPhi, 0.001f, 1);
  Limited(row, "消力坎后收缩断面处流速系数", &d.m_fPhi2, 0.001f, 1);
  Tip(Limited(row, "过坎水流的流量系数", &d.m_fSillM, 0.001f, 10), "一般取值0.42。");
  Tip(Limited(row, "水跃淹没系数", &d.m_fSigma, 1, 10), kSigmaTip);
  if (d.m_nTarget == 0) AddSlabRows(row);
  return 1;
}

int CDissipatorTable::AddCombinedBasinRows(int& row) {
  CEnergyDissipatorData& d = *m_pData;
  // The combined basin alone takes 0 for the contracted section's coefficient.
  Limited(row, "泄水建筑物下游收缩断面处流速系数", &d.m_fPhi, 0, 1);
  Limited(row, "坎后收缩断面处流速系数", &d.m_fPhi2, 0.001f, 1);
  Tip(Limited(row, "过坎水流的流量系数", &d.m_fSillM, 0.001f, 10), "一般取值0.42。");
  Tip(Limited(row, "水跃淹没系数", &d.m_fSigma, 1, 10), kSigmaTip);
  if (d.m_nTarget == 1) {
    // Both a depth and a sill height are asked for, since this basin is dug out and closed by a
    // sill. They share their fields with the excavated basin and the sill basin.
    Limited(row, "综合消力池深度(m)", &d.m_fBasinDepth, 0, 100);
    Limited(row, "综合消力池坎高(m)", &d.m_fSillHeight, 0, 100);
    Tip(Limited(row, "综合消力池长度(m)", &d.m_fBasinLength, 0, 1000), kLengthTip);
  } else {
    AddSlabRows(row);
  }
  return 1;
}

// The ski jump reuses the basins' fields with other meanings: m_fUpBottom is the top of the
// bucket's lip, m_fDownBottom the river bed downstream and m_fPhi the coefficient of the weir's
// face. Changing the kind therefore shows the old numbers under new labels.
int CDissipatorTable::AddSkiJumpRows(int& row) {
  CEnergyDissipatorData& d = *m_pData;
  AddText(++row, 1, "水位流量的组数");
  CETCell* c = Rebuild(AddInt(row, 2, &d.m_nGroupCount));
  c->SetLimit(1, CEnergyDissipatorData::kMaxGroups);
  c->SetTiShi("要求至少有1组数据，至多有100组数据。");
  Number(row, "挑流鼻坎顶部高程(m)", &d.m_fUpBottom);
  Tip(Limited(row, "鼻坎的挑角(度)", &d.m_fBucketAngle, 15, 45), "连续式鼻坎挑角的选择应根据具体情况而定。\n以小挑角为好，一般在15°~45°之间。");
  Number(row, "下游河床高程(m)", &d.m_fDownBottom);
  Limited(row, "堰面流速系数", &d.m_fPhi, 0.001f, 1);
  c = Tip(Limited(row, "基岩冲刷系数", &d.m_fScourK, 0, 2), "点击右侧按钮查阅参考数值。");
  c->SetButton(1, 20);
  // The slope is T/L', so the tip's rule that L' exceeds 2.5 times the depth means a slope below 1
  // / 2.5 = 0.4. The cell itself accepts 0 to 1.
  Tip(Limited(row, "许可的冲刷坑最大后坡", &d.m_fBackSlope, 0, 1),
      "冲刷坑后坡定义为：T/L'。\n其中：T为冲刷坑深度；\n      L'为冲刷坑最低点距坝趾的距离。\n\n根据规范：L'应大于2.5倍坑深。");
  return 1;
}

// One row per group, row r showing index r - 1 of four parallel arrays. The menu commands below
// rely on that same shift between hang and index.
int CDissipatorGroupTable::ReSetCellData() {
  SetRowName("组");
  UseRowName(TRUE);
  ClearEasyTable();
  CEnergyDissipatorData* d = m_pData;
  if (!d) return 1;
  // All five columns are built; which are shown (the uplift only where a slab
  // is calculated) is the page's, or the book's, choice of columns.
  int widths[] = {0, 40, 80, 80, 80, 80, -1};
  LieWid2LiePos(widths);
  // A count from a damaged file never reaches past the arrays.
  const int n = std::min(d->m_nGroupCount, CEnergyDissipatorData::kMaxGroups);
  if (n < 1) return 1;
  static const char* const titles[] = {"序号", "单宽流量\n(m3/s*m)", "上游水位\n(m)", "下游水位\n(m)", "扬压力\n(kPa)"};
  IniEasyTable(n, 0, widths, titles);
  SetTitleHeight(35);
  AddReact(5, canal_tables::kSketch);
  for (int i = 0; i < n; ++i) {
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    AddFloat(r, 2, &d->m_fUnitQ[i])->SetLimit(0.001f, 1e6f);
    CETCell* c = AddFloat(r, 3, &d->m_fUpLevels[i]);
    c->SetLimit(-1e6f, 1e6f);
    c->SetTiShi("指结构上游的闸前水位或库水位等。");
    AddFloat(r, 4, &d->m_fDownLevels[i])->SetLimit(-1e6f, 1e6f);
    AddFloat(r, 5, &d->m_fUplift[i])->SetLimit(0, 1e6f);
  }
  SetHangNum(n);
  return 1;
}

// Prints through a grid of its own bound to the item, so no open window is needed. The column
// lists end with -1, and their order is the order in which the columns are printed.
void PrintDissipatorGroupTable(FILE* fp, CEnergyDissipatorData& item) {
  CDissipatorGroupTable grid;
  grid.m_pData = &item;
  grid.InitialAllData();
  static const int kFour[] = {1, 2, 3, 4, -1};
  static const int kFive[] = {1, 2, 3, 4, 5, -1};
  // m_nCalcSlab may still be 1 from a basin chosen earlier, and the ski jump has no row to clear
  // it. The kind is therefore tested too, which keeps the uplift column out of a ski jump's table.
  grid.ReSetLieXu(item.m_nCalcSlab == 1 && item.m_nKind != 3 ? kFive : kFour);
  grid.OutPutTable(fp, 5, 90, 1);
}

// Copies one group over another across the four arrays. It checks neither the pointer nor the
// indices, so the callers do both first. A new column in the grid needs a line here and a place in
// m_clip.
void CDissipatorGroupTable::Move(int to, int from) {
  CEnergyDissipatorData& d = *m_pData;
  d.m_fUnitQ[to] = d.m_fUnitQ[from];
  d.m_fUpLevels[to] = d.m_fUpLevels[from];
  d.m_fDownLevels[to] = d.m_fDownLevels[from];
  d.m_fUplift[to] = d.m_fUplift[from];
}

// Appends a copy of the last group: with 3 groups, index 2 is copied to index 3 and the count
// becomes 4. An empty list is refused because there is no group to copy.
int CDissipatorGroupTable::DealMenuCmdAdd() {
  CEnergyDissipatorData* d = m_pData;
  if (!d || d->m_nGroupCount >= d->m_nMaxGroups || d->m_nGroupCount < 1) return 0;
  Move(d->m_nGroupCount, d->m_nGroupCount - 1);
  ++d->m_nGroupCount;
  Notify(canal_tables::kRebuild);
  return 1;
}

// Closes the gap from the front: deleting row 2 of 4 copies index 2 to 1, then 3 to 2, and leaves
// 3 groups. The last remaining group can't be deleted, which keeps the count at its minimum of 1.
int CDissipatorGroupTable::DealMenuCmdDel(int hang) {
  CEnergyDissipatorData* d = m_pData;
  if (!d || d->m_nGroupCount <= 1 || hang < 1 || hang > d->m_nGroupCount) return 0;
  for (int i = hang - 1; i + 1 < d->m_nGroupCount; ++i) Move(i, i + 1);
  --d->m_nGroupCount;
  Notify(canal_tables::kRebuild);
  return 1;
}

int CDissipatorGroupTable::DealMenuCmdIns(int hang) {
  CEnergyDissipatorData* d = m_pData;
  if (!d || d->m_nGroupCount >= d->m_nMaxGroups || hang < 1 || hang > d->m_nGroupCount) return 0;
  // Runs from the end backwards, so a group is moved on before it is overwritten. Groups A, B, C
  // with an insertion at row 2 become A, B, B, C: the new row starts as a copy of the one it
  // pushes down.
  for (int i = d->m_nGroupCount; i >= hang; --i) Move(i, i - 1);
  ++d->m_nGroupCount;
  Notify(canal_tables::kRebuild);
  return 1;
}

// Keeps the group's four values in m_clip in the order of the columns, the order that
// DealMenuCmdPaste reads back. The row is checked against the capacity of the arrays, not against
// the number of groups in use.
int CDissipatorGroupTable::DealMenuCmdCopy(int hang) {
  CEnergyDissipatorData* d = m_pData;
  if (!d || hang < 1 || hang > std::min(d->m_nMaxGroups, CEnergyDissipatorData::kMaxGroups)) return 0;
  const int i = hang - 1;
  m_clip[0] = d->m_fUnitQ[i];
  m_clip[1] = d->m_fUpLevels[i];
  m_clip[2] = d->m_fDownLevels[i];
  m_clip[3] = d->m_fUplift[i];
  Notify(canal_tables::kRebuild);
  return 1;
}

// Pasting adds a group and does not replace one: DealMenuCmdIns opens a row at hang, and the
// copied values then overwrite it. When the insertion is refused, by a full list for instance, no
// group is changed. Its success also vouches for m_pData, which is used unchecked below.
int CDissipatorGroupTable::DealMenuCmdPaste(int hang) {
  if (DealMenuCmdIns(hang) != 1) {
    Notify(canal_tables::kRebuild);
    return 0;
  }
  const int i = hang - 1;
  m_pData->m_fUnitQ[i] = m_clip[0];
  m_pData->m_fUpLevels[i] = m_clip[1];
  m_pData->m_fDownLevels[i] = m_clip[2];
  m_pData->m_fUplift[i] = m_clip[3];
  return 1;
}

int CJumpLengthTable::ReSetCellData() {
  ClearEasyTable();
  CEnergyDissipatorData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 180, 360, -1};
  static const char* const formulas[] = {"Lj=6.9(h″c-hc)", "Lj=(5.9~6.15)h″c", "Lj=9.4(Fr-1)hc"};
  static const char* const tips[] = {"公式默认采用6.9，用户可根据实际情况更改。", "即公式中5.9~6.15之间的任意数。\n适用于佛汝德数在4.5~15.5之间。",
                                     "公式默认采用9.4，用户可根据实际情况更改。"};
  IniEasyTable(1, 0, columns, nullptr);
  int row = 0;
  AddText(++row, 1, "是否计算消力池前段长度");
  Rebuild(AddCheck(row, 2, &d->m_nCalcFrontLength));
  // The front section's length is either typed in or worked out from the broad-crested weir ahead
  // of the basin. The second layout therefore asks for the weir's coefficients and crest level,
  // and leaves the velocity coefficient out when the front is a drop.
  if (d->m_nCalcFrontLength == 0) {
    Tip(Limited(row, "消力池前段长度(m)", &d->m_fFrontLength, 0, 1000),
        "对于曲线型实用堰长度为0。对于宽顶堰：\n前段若是斜坡，则为斜坡水平投影的长度；\n若是跌坎，则为跌坎壁到收缩断面的距离。");
  } else {
    CETCell* c = Both(Choice(row, "消力池前端型式", &d->m_nFrontType, 2, G_strBasinFrontType));
    if (d->m_nFrontType == 0) Limited(row, "宽顶堰的流速系数", &d->m_fFrontWeirPhi, 0, 1);
    else c->SetTiShi("前端为跌坎的消力池\n一般用在宽顶堰后，\n程序按宽顶堰计算。");
    Limited(row, "宽顶堰的流量系数", &d->m_fFrontWeirM, 0, 1);
    Number(row, "宽顶堰的堰顶高程(m)", &d->m_fFrontWeirCrest);
  }
  Rebuild(Choice(row, "选择计算自由水跃跃长的公式", &d->m_nJumpFormula, 3, formulas));
  // The three formulas share this one coefficient, and picking another formula here changes the
  // tip but not the number. A 6.9 left from the first formula would thus stand beside the second
  // one's tip of 5.9 to 6.15. The clamp keeps a stored index outside 0 to 2 from reading past the
  // tips.
  Tip(Limited(row, "自由水跃跃长计算系数", &d->m_fJumpCoef, 1, 1000), tips[std::clamp(d->m_nJumpFormula, 0, 2)]);
  Tip(Limited(row, "水跃长度校正系数", &d->m_fJumpCorrection, 0.001f, 1), "可采用0.7~0.8。");
  SetHangNum(row);
  return 1;
}

// Lists the slab's loads for the same groups as CDissipatorGroupTable. The uplift column edits the
// very same m_fUplift array, so a value entered in either grid counts for both.
int CBasinSlabTable::ReSetCellData() {
  SetRowName("组");
  UseRowName(TRUE);
  ClearEasyTable();
  CEnergyDissipatorData* d = m_pData;
  if (!d) return 1;
  int widths[] = {0, 40, 85, 85, 85, 85, -1};
  LieWid2LiePos(widths);
  const int n = std::min(d->m_nGroupCount, CEnergyDissipatorData::kMaxGroups);
  if (n < 1) return 1;
  static const char* const titles[] = {"序号", "单宽流量\n(m3/s.m)", "扬压力\n(kPa)", "水重\n(kPa)", "脉动压力\n(kPa)"};
  IniEasyTable(n, 0, widths, titles);
  SetTitleHeight(35);
  AddReact(5, canal_tables::kSketch);
  for (int i = 0; i < n; ++i) {
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    // The slab is calculated only for the groups whose jump needs a basin;
    // loads typed for the others would be read by nothing.
    if (d->m_nNeedDissipator[i] != 1) {
      AddText(r, 2, "不需要消能工");
      // The three load columns are filled with blank text, so such a row offers nothing to edit.
      for (int lie = 3; lie <= 5; ++lie) AddText(r, lie, "%s", "");
      continue;
    }
    // The discharge is shown as plain text: it belongs to the group grid and is here just to
    // identify the row.
    AddText(r, 2, "%.3f", d->m_fUnitQ[i]);
    AddFloat(r, 3, &d->m_fUplift[i])->SetLimit(0, 1e6f);
    AddFloat(r, 4, &d->m_fWaterWeight[i]);
    AddFloat(r, 5, &d->m_fPulsation[i]);
  }
  SetHangNum(n);
  return 1;
}
