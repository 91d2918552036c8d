// The cement-soil strength, ground-layer option and vacuum preloading tables.
#include "tables/OptionTables.h"

namespace {

const char kHintWaterDepth[] =
    "此参数对有效应力法稳定计算有影响。\n特别注意：此参数不影响固结度的结\n果，固结度永远按照饱和土计算。\n";
const int kMsPicture[] = {kBmpMsFormula};
const int kEpPicture[] = {kBmpEpFormula};

}  // namespace

// ---- cement-soil strength -------------------------------------------------------------

int CCementSoilStrengthTable::ReSetCellData() {
  if (m_nMode == 0) ReSetCellData_ChenJiang();
  else ReSetCellData_QiangDu();
  return 1;
}

int CCementSoilStrengthTable::ReSetCellData_ChenJiang() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kPos[] = {0, 130, 320, -1};
  IniEasyTable(7, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  Caption(1, "路堤中心高度H(m)");
  AddFloat(1, 2, &m_pData->m_fEmbHeight, "%.3f")->SetState(ETCELL_STATE_READONLY);
  Caption(2, "路堤填料容重γ(kN/m3)");
  CETCell* c = AddFloat(2, 2, &m_fGama, "%.3f");
  c->SetLimit(0, 100000);
  c->SetTiShi("默认值为路堤土层面积加权平均得到的平均容重!");
  Caption(3, "地基处理类型系数θ");
  AddFloat(3, 2, &m_pData->m_fMsTheta, "%.3f")->SetTiShi("用塑料排水板处理时取0.95~1.1，\n用水泥搅拌桩处理时取0.85，\n预压时取0.90。\n");
  Caption(4, "加载速率修正系数V");
  AddFloat(4, 2, &m_pData->m_fMsV, "%.3f")
      ->SetTiShi("加载速率在20~70mm/d之间时，取0.025；\n采用分期加载，速率小于20mm/d时取0.005；\n"
                 "采用快速加载，速率大于70mm/d时取0.05。\n");
  Caption(5, "地质因素修正系数Y");
  AddFloat(5, 2, &m_pData->m_fMsY, "%.3f")
      ->SetTiShi("当同时满足软土层不排水抗剪强度小于25kPa、\n软土层的厚度大于5m、硬壳层厚度小于2.5m\n"
                 "三个条件时，Y=0，其它情况下可取Y=-0.1。\n");
  Caption(6, "计算公式");
  AddInt(6, 2, &m_nFormula, 1, nullptr, kMsPicture)->SetState(ETCELL_STATE_READONLY);
  Caption(7, "沉降系数");
  AddFloat(7, 2, &m_fMs, "%.3f")->SetState(ETCELL_STATE_READONLY);
  SetHangNum(7);
  return 1;
}

int CCementSoilStrengthTable::ReSetCellData_QiangDu() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kPos[] = {0, 130, 320, -1};
  IniEasyTable(3, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  Caption(1, "无侧限抗压强度qu(kPa)");
  // The item keeps one strength value for qu of cement-soil piles and the EPS strength.
  AddFloat(1, 2, &m_pData->m_fEpsStrength, "%.3f")
      ->SetTiShi("钻取试验段加固土桩龄期为90d的原状试件，测得的无侧限抗压强度。\n");
  Caption(2, "计算公式");
  AddInt(2, 2, &m_nFormula, 1, nullptr, kEpPicture)->SetState(ETCELL_STATE_READONLY);
  Caption(3, "桩身压缩模量Ep(MPa)");
  AddFloat(3, 2, &m_fEp, "%.3f")->SetState(ETCELL_STATE_READONLY);
  SetHangNum(3);
  return 1;
}

// ---- ground layers ----------------------------------------------------------------------

int CLayerOptionTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) return 1;
  static const int kPos[] = {0, 120, 170, -1};
  IniEasyTable(3, 0, kPos, nullptr);
  const bool simple = d->IsSimpleSubgrade() || d->IsSimpleDam();
  int row = 1;
  Caption(row, "地基土层数");
  CETCell* c = AddInt(row, 2, &d->m_nGroundLayerCount);
  c->SetLimit(1, 50);
  c->SetTiShi("输入范围：1~50");
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  if (!simple) {
    ++row;
    Caption(row, "定位点数量");
    c = AddInt(row, 2, &d->m_nBoreholeCount);
    c->SetLimit(1, kMaxBoreholes);
    c->SetTiShi("    输入多个定位点可以模拟比较复杂的地\n基情况。如果是等厚土层，则只需要一个\n"
                "地位点。输入范围：1~5个。\n");
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  }
  ++row;
  Caption(row, "地下水埋深(m)");
  c = AddFloat(row, 2, &d->m_fWaterDepth, "%.3f");
  // Water may stand above the ground of a dam.
  const bool dam = simple ? d->IsSimpleDam() : d->IsComplexDam();
  c->SetLimit(dam ? -1000.0f : 0.0f, 1000);
  c->SetTiShi(kHintWaterDepth);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  SetHangNum(row);
  return 1;
}

// ---- vacuum preloading ---------------------------------------------------------------------

int CVacuumTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActive);
  ClearEasyTable();
  if (!d) return 1;
  VacuumRec& v = d->m_Vacuum;
  static const int kPos[] = {0, 220, 440, -1};
  IniEasyTable(6, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  Caption(1, "膜下真空压力q(kPa)");
  AddFloat(1, 2, &v.m_fPressure, "%.2f")->SetLimit(0, 1000000);
  Caption(2, "真空预压持续时间(月)");
  AddFloat(2, 2, &v.m_fDuration, "%.3f")->SetLimit(0, 1000000);
  Caption(3, "路堤填筑间隔时间(月)");
  AddFloat(3, 2, &v.m_fInterval, "%.3f")->SetLimit(0, 1000000);
  Caption(4, "堆载联合作用");
  AddCheck(4, 2, &v.m_bSurcharge, G_strYesNo)->AddReact(ETCELL_REACT_RESETCELL);
  Caption(5, "堆载强度(kPa)");
  CETCell* c = AddFloat(5, 2, &v.m_fSurchargeQ, "%.2f");
  c->SetLimit(0, 1000000);
  if (!v.m_bSurcharge) c->SetState(ETCELL_STATE_DISABLE);
  Caption(6, "沉降经验系数");
  AddFloat(6, 2, &v.m_fSettleFactor, "%.2f")->SetLimit(0.01f, 1000000);
  SetHangNum(6);
  return 1;
}
