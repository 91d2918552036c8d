// The slip-circle search and bearing-capacity option tables.
#include "tables/SearchTables.h"

namespace {

// Formula pictures.
enum : int {
  kBmpBearingCheck = 325,       // p <= gammaR [fa]
  kBmpCompositeRa = 307,        // fsp,k = m Ra/Ap + beta (1 - m) fs,k
  kBmpCompositeRatio = 324,     // fspk = [m n + beta (1 - m)] fsk
  kBmpGranularFpk = 292,        // fsp,k = m fp,k + (1 - m) fs,k
  kBmpGranularRatio = 293,      // fsp,k = [1 + m (n - 1)] fs,k
  kBmpDepthCorrection = 285,    // [fa] = [fa0] + gamma2 (h - h0)
};
const int kBearingPicture[] = {kBmpBearingCheck};
const int kCorrectionPicture[] = {kBmpDepthCorrection};
const int kPilePictures[] = {kBmpCompositeRa, kBmpCompositeRatio};
const int kGranularPictures[] = {kBmpGranularFpk, kBmpGranularRatio};

constexpr float kHuge = 1e10f;

const char* const kSlideDirections[] = {"向左滑动", "向右滑动", "左右滑动"};

const char kHintBetaPipe[] = "桩间土承载力折减系数β，取0.75~0.90。";

}  // namespace

// ---- slip-circle search ------------------------------------------------------------------

int CSlideDirectionTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) return 1;
  static const int kPos[] = {0, 140, 300, -1};
  IniEasyTable(15, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  const int M = d->m_nStabTarget;
  int row = 1;
  Caption(row, "稳定计算目标");
  AddInt(row, 2, &d->m_nStabTarget, G_strSearchMode_N, G_strSearchMode)->AddReact(ETCELL_REACT_RESETCELL);
  if (d->IsWidening()) {
    Caption(++row, "圆弧滑动方向");
    AddInt(row, 2, &d->m_nSlideDir, 3, kSlideDirections)
        ->SetTiShi("注意：选择“左右滑动”时，\n程序自动取下滑力为正的方向为滑动方向。");
  }
  auto real = [&](const char* caption, float* value, bool enabled) {
    Caption(++row, caption);
    CETCell* c = AddFloat(row, 2, value, "%.3f");
    if (!enabled) c->SetState(ETCELL_STATE_DISABLE);
    return c;
  };
  real("圆心X坐标(m)", &d->m_fCentreX, M > 1);
  real("圆心Y坐标(m)", &d->m_fCentreY, M > 1);
  real("半径(m)", &d->m_fRadius, M == 2);
  real("搜索范围最小X(m)", &d->m_fMinX, M == 1);
  real("搜索范围最大X(m)", &d->m_fMaxX, M == 1);
  real("搜索范围最小Y(m)", &d->m_fMinY, M == 1);
  real("搜索范围最大Y(m)", &d->m_fMaxY, M == 1);
  real("条分法的土条宽度(m)", &d->m_fSliceWidth, true)->SetLimit(0.001f, 100000);
  real("搜索时的圆心步长(m)", &d->m_fCentreStep, M <= 1);
  real("搜索时的半径步长(m)", &d->m_fRadiusStep, M != 2);
  real("搜索范围最小半径R(m)", &d->m_fMinRadius, M == 3);
  real("搜索范围最大半径R(m)", &d->m_fMaxRadius, M == 3);
  Caption(++row, "步长加密搜索的次数");
  CETCell* c = AddInt(row, 2, &d->m_nStabOption1);
  if (M > 1) c->SetState(ETCELL_STATE_DISABLE);
  SetHangNum(row);
  return 1;
}

// ---- bearing capacity ----------------------------------------------------------------------

int CBearingConsolidationTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) return 1;
  static const int kPos[] = {0, 140, 335, -1};
  IniEasyTable(10, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  if (d->IsWidening()) return BuildWideningSet(d);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  return BuildItemSet(d);
}

namespace {

// Rows 1 to 4, shared by both cell sets; the last row built.
int CommonRows(CInputEasyTable* t, CSoftSoilData* d, int* picture) {
  t->AddText(1, 1, "%s", "地基承载力考虑固结提高");
  if (d->UsesConsolidationStrength()) {
    t->AddCheck(1, 2, &d->m_nBearingOption, G_strYesNo)
        ->SetTiShi("改进Φ=0法和有效固结应力法，考虑固结对地基承载力的提高时，\n"
                   "仅考虑天然地基土（包括排水固结、换填土）固结对承载力的提高，\n"
                   "桩间土的地基承载力提高由“桩间土承载力提高系数”确定。");
  } else {
    t->AddText(1, 2, "%s", "不能考虑固结提高");
  }
  t->AddText(2, 1, "%s", "承载力验算公式");
  t->AddInt(2, 2, picture, 1, nullptr, kBearingPicture)->SetTiShi("p = pz + pcz");
  t->AddText(3, 1, "%s", "验算点xi(m)");
  t->AddFloat(3, 2, &d->m_fBearingX, "%.3f")
      ->SetTiShi("验算点的水平坐标xi，根据此点，判断承载力是否满足！\n位于原点左侧输入负值，位于原点右侧输入正值。");
  t->AddText(4, 1, "%s", "承载力抗力系数γR");
  CETCell* c = t->AddFloat(4, 2, &d->m_fGammaR, "%.2f");
  c->SetLimit(0, 100000);
  c->SetTiShi("承载力抗力系数γR，当基底承受轴心荷载时取1.0；\n当基底受偏心荷载时，可取1.2。");
  return 4;
}

}  // namespace

int CBearingConsolidationTable::FormulaRow(int row, const char* caption, CSoftSoilData* part, int widening) {
  Caption(row, caption);
  const int* pictures = part->m_bRigidPiles || part->m_bCementSoil ? kPilePictures
                        : part->m_bGranular                        ? kGranularPictures
                                                                   : nullptr;
  if (!pictures) {
    AddText(row, 2, "%s", "---");
    return 0;
  }
  CETCell* c = AddInt(row, 2, &part->m_nCompositeFormula, 2, nullptr, pictures);
  if (widening) c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshWideningFormula, 0);
  else c->AddReact(ETCELL_REACT_RESETCELL);
  return 1;
}

int CBearingConsolidationTable::BuildItemSet(CSoftSoilData* d) {
  int row = CommonRows(this, d, &m_nBearingPicture);
  const int formula = FormulaRow(++row, "复合地基计算公式", d, 0);
  const int F = d->m_nCompositeFormula;
  CETCell* c = nullptr;
  if (d->m_bRigidPiles) {
    RigidPileZoneRec& z = d->m_aRigidZones[0];
    if (F != 0) {
      Caption(++row, "桩土应力比n");
      AddFloat(row, 2, &z.m_fStressRatio, "%.2f");
    } else if (!d->IsRoadItem()) {
      Caption(++row, "单桩竖向承载力特征值Ra(kN)");
      c = AddFloat(row, 2, &z.m_fRa, "%.3f");
      c->SetLimit(0, kHuge);
      c->SetTiShi("请交互管桩单桩竖向承载力特征值Ra（kN）。");
    }
    Caption(++row, "桩间土承载力折减系数β");
    c = AddFloat(row, 2, &z.m_fBeta, "%.2f");
    c->SetLimit(0, kHuge);
    c->SetTiShi(kHintBetaPipe);
  } else if (d->m_bCementSoil) {
    CementSoilZoneRec& z = d->m_aCementZones[0];
    if (F != 0) {
      Caption(++row, "桩土应力比n");
      AddFloat(row, 2, &z.m_fStressRatio, "%.2f")->SetState(ETCELL_STATE_READONLY);
    } else if (!d->IsRoadItem()) {
      Caption(++row, "单桩承载力Ra(kN)");
      c = AddFloat(row, 2, &z.m_fRa, "%.3f");
      c->SetLimit(0, kHuge);
      c->SetTiShi("请交互加固土桩单桩承载力值Ra（kN）。");
    }
    Caption(++row, "桩间土承载力折减系数β");
    c = AddFloat(row, 2, &z.m_fBeta, "%.2f");
    c->SetLimit(0, kHuge);
    c->SetTiShi("桩间土承载力折减系数β，当不能考虑桩间软土的作用时，可取零；\n"
                "当桩端为硬土时，可取0.1~0.4；当桩端为软土时，可取0.5~1.0。\n");
  } else if (d->m_bGranular) {
    GranularZoneRec& z = d->m_aGranularZones[0];
    if (F == 1) {
      Caption(++row, "桩土应力比n");
      AddFloat(row, 2, &z.m_fStressRatio, "%.2f")->SetState(ETCELL_STATE_READONLY);
    } else {
      Caption(++row, "桩体承载力fpk(kPa)");
      c = AddFloat(row, 2, &z.m_fFpk, "%.2f");
      c->SetLimit(0, kHuge);
      c->SetTiShi("请交互粒料桩桩体承载力值fpk（kPa）。");
    }
  }
  Caption(++row, "桩间土承载力提高系数");
  c = AddFloat(row, 2, &d->m_fSoilRaise, "%.2f");
  c->SetTiShi("处理后的桩间土的承载力提高系数，\n宜按当地经验取值，如无经验时,可取1.0；\n用于计算复合地基计算公式中的fsk。");
  if (!formula) c->SetState(ETCELL_STATE_DISABLE);
  Caption(++row, "承载力修正公式");
  AddInt(row, 2, &m_nCorrectionPicture, 1, nullptr, kCorrectionPicture);
  Caption(++row, "基准深度h0(m)");
  AddFloat(row, 2, &d->m_fH0, "%.3f")->SetTiShi(" 公路、铁路软土地基中取0m，铁路小桥或涵洞软土地基中取3.0m。");
  SetHangNum(row);
  return 1;
}

int CBearingConsolidationTable::BuildWideningSet(CSoftSoilData* d) {
  int row = CommonRows(this, d, &m_nBearingPicture);
  const WideningTableHooks* hooks = GetWideningTableHooks();
  CSoftSoilData* added = hooks && hooks->newEmbankment ? hooks->newEmbankment(d) : nullptr;
  CSoftSoilData* parts[2] = {d, added ? added : d};
  static const char* const kCaptions[2] = {"原路复合地基计算公式", "新路复合地基计算公式"};
  int formulas = 0;
  for (int k = 0; k < 2; ++k) {
    CSoftSoilData* part = parts[k];
    formulas += FormulaRow(++row, kCaptions[k], part, 1);
    float* beta = nullptr;
    const char* hint = nullptr;
    if (part->m_bRigidPiles) {
      beta = &part->m_aRigidZones[0].m_fBeta;
      hint = kHintBetaPipe;
    } else if (part->m_bCementSoil) {
      beta = &part->m_aCementZones[0].m_fBeta;
      hint = "└桩间土承载力折减系数β，取0.75~0.90。";
    }
    if (!beta) continue;
    Caption(++row, "└桩间土承载力折减系数β");
    CETCell* c = AddFloat(row, 2, beta, "%.2f");
    c->SetLimit(0, kHuge);
    c->SetTiShi(hint);
  }
  Caption(++row, "桩间土承载力提高系数");
  CETCell* c = AddFloat(row, 2, &d->m_fSoilRaise, "%.2f");
  c->SetTiShi("处理后的桩间土的承载力提高系数，\n宜按当地经验取值，如无经验时,可取1.0；\n用于计算复合地基计算公式中的fsk。");
  if (!formulas) c->SetState(ETCELL_STATE_DISABLE);
  Caption(++row, "承载力修正公式");
  AddInt(row, 2, &m_nCorrectionPicture, 1, nullptr, kCorrectionPicture);
  Caption(++row, "基准深度h0(m)");
  AddFloat(row, 2, &d->m_fH0, "%.3f")->SetTiShi(" 公路、铁路软土地基中取0m，铁路小桥或涵洞软土地基中取3.0m。");
  SetHangNum(row);
  return 1;
}
