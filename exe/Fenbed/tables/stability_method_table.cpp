// The stability and consolidation options of the calculation-method page. The
// rows follow the stability method, the earthquake switch, the consolidation
// choices and the consolidation-map switch, so those choices rebuild the grid.
#include "tables/MethodTables.h"

#include <algorithm>

namespace {

const char* const kMethodHints[7] = {
    "采用Φ=0法时，稳定计算时不考虑固结作用。\n",
    "采用改进的Φ=0法时，稳定计算考\n虑固结作用时，各种处置措施对计算结\n果有影响。",
    "采用总应力法时，当采用粒料桩或加固\n土桩，则计算结果考虑固结作用；其它\n处置措施的固结作用不考虑。\n",
    "采用有效固结应力法时，考虑固结作用时，\n计算结果受地下水位的影响。\n",
    "采用准Bishop法时，考虑固结作用；\n计算结果受地下水位的影响。",
    "采用简化Bishop法时，不考虑固结作用；\n计算结果受地下水位的影响。",
    "1. 采用Janbu普遍条分法时，不考虑固结作用；\n   计算结果受地下水位的影响。\n"
    "2. 采用Janbu普遍条分法时，在偶然情况下，\n   会受土条划分影响产生不合理的结果，\n   请自行判断采用。\n",
};

const char* const kStabilityCodes[] = {"0", "1", "2", "3", "4"};
const int kStrengthPictures[] = {kBmpStrengthFormula1, kBmpStrengthFormula2, kBmpStrengthFormula3};
const char* const kCorrection[] = {"改进的太沙基法", "改进的高木俊介法"};
const char* const kLoadIncrementWidening[] = {"附加应力比法", "填土面积*容重法"};

const char kHintImportance[] =
    "\n             公路工程抗震规范（JTG B02-2013）表3.2.2\n"
    "┌──────────────┬────────┬────────┐\n"
    "│      公路等级              │重点抗震工程    │一般工程        │\n"
    "├──────────────┼────────┼────────┤\n"
    "│高速公路、一级公路          │      1.7       │      1.3       │\n"
    "├──────────────┼────────┼────────┤\n"
    "│二级公路                    │      1.3       │      1.0       │\n"
    "├──────────────┼────────┼────────┤\n"
    "│三级公路                    │      1.0       │      0.8       │\n"
    "├──────────────┼────────┼────────┤\n"
    "│四级公路                    │      0.8       │      --        │\n"
    "└──────────────┴────────┴────────┘\n"
    "注: 公路行业可以参考上表取值, 其他行业请参照相关规定取值\n";

const char kHintAh[] =
    "                公路工程抗震规范（JTG B02-2013）表3.3.2               \n"
    "            地震基本烈度和设计基本地震动峰值加速度对应表              \n"
    "┌────────┬──────┬───────────┬───────────┬──────┐\n"
    "│  地震基本烈度  │     6      │          7           │          8           │     9      │\n"
    "├────────┼──────┼───────────┼───────────┼──────┤\n"
    "│ 水平向Ah       │  ≥0.05g   │    0.10g(0.15g)      │    0.20g(0.30g)      │  ≥0.4g    │\n"
    "├────────┼──────┼───────────┼───────────┼──────┤\n"
    "│ 竖向Av         │     0      │          0           │    0.10g(0.17g)      │   0.25g    │\n"
    "└────────┴──────┴───────────┴───────────┴──────┘\n";

const char kHintLoadIncrement[] =
    "    也就是多级加荷固结度修正时的荷载增量定义\n"
    "方法：第一种方法荷载增量定义为“填土高*容重”，\n"
    "第二种方法荷载增量定义为“填土面积*容重法”。\n这两种方法所得固结度有所不同。\n";
const char kHintLoadIncrementWidening[] =
    "    也就是多级加荷固结度修正时的荷载增量定义\n"
    "方法：第一种方法荷载增量定义为“当前附加应力增量”，\n"
    "第二种方法荷载增量定义为“填土面积*容重法”。\n这两种方法所得固结度有所不同。\n";

bool HasReinforcement(CSoftSoilData* d) {
  if (d->m_bGeogrid) return true;
  const WideningTableHooks* hooks = GetWideningTableHooks();
  if (d->IsWidening() && hooks && hooks->newEmbankment) {
    CSoftSoilData* other = hooks->newEmbankment(d);
    return other && other->m_bGeogrid;
  }
  return false;
}

}  // namespace

void CStabilityMethodTable::ApplyDrainEffectRule() {
  if (m_pData && m_pData->m_nStageCorrection == 1) m_pData->m_nDrainEffect = 2;
}

// Only a change of the two method rows resets the drain effect: the code
// method is offered only with the code average degree or the Takagi correction.
void CStabilityMethodTable::AfterDataChange(int hang, int lie) {
  (void)lie;
  CSoftSoilData* d = m_pData;
  if (!d) return;
  if (hang > 0 && hang == m_nCorrectionRow) d->m_nDrainEffect = 0;
  if (hang > 0 && hang == m_nConsolMethodRow && d->m_nStageCorrection == 0 && d->m_nConsolMethod != 1)
    d->m_nDrainEffect = 0;
  ApplyDrainEffectRule();
}

int CStabilityMethodTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  m_nCorrectionRow = m_nConsolMethodRow = 0;
  if (!d) return 1;
  static const int kPos[] = {0, 168, 308, -1};
  IniEasyTable(20, 0, kPos, nullptr);
  const bool road = d->IsRoadItem() != 0;
  int row = 0;
  CETCell* c = nullptr;

  ++row;
  Caption(row, "稳定计算采用方法");
  if (road) {
    if (d->m_nStabMethod == 4) d->m_nStabMethod = 5;
    c = AddInt(row, 2, &d->m_nStabMethod, G_strStabilityMethodRoad_N, G_strStabilityMethodRoad, nullptr,
               G_strStabilityCodesRoad);
    if (HasReinforcement(d)) c->SetState(ETCELL_STATE_DISABLE);
  } else {
    c = AddInt(row, 2, &d->m_nStabMethod, G_strStabilityMethod_N, G_strStabilityMethod, nullptr, kStabilityCodes);
  }
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshMethods, 0);
  c->AddReact(ETCELL_REACT_RESETCELL);
  const int method = d->m_nStabMethod;
  if (method >= 0 && method <= 6) c->SetTiShi(kMethodHints[method]);

  if (d->UsesConsolidationStrength()) {
    ++row;
    Caption(row, "是否考虑固结");
    AddCheck(row, 2, &d->m_bStabConsolidation, G_strYesNo);
  }
  if (method == 3) {
    ++row;
    Caption(row, "地基强度增量采用公式");
    AddInt(row, 2, &d->m_nStrengthFormula, 3, nullptr, kStrengthPictures)
        ->SetTiShi("堤身荷载引起地基土层部分固结而\n产生的强度增量。");
    ++row;
    Caption(row, "是否考虑固结引起C值的提高");
    AddCheck(row, 2, &d->m_bCohesionGain, G_strYesNo)
        ->SetTiShi("  如果考虑固结引起C值的提高，抗滑力上\n会增加一项Ui(Cgi-Cqi)Li。");
  }
  if (method >= 3) {
    ++row;
    Caption(row, "是否转为总应力法");
    CString hint = method == 3 ? "有效固结应力法计算的" : "有效应力法计算的";
    hint += "抗剪力不足时，\n是否转为总应力法计算。";
    AddCheck(row, 2, &d->m_bToTotalStress, G_strYesNo)->SetTiShi(hint);
  } else if (method == 1) {
    ++row;
    Caption(row, "是否转为Φ=0法");
    AddCheck(row, 2, &d->m_bToPhi0, G_strYesNo)->SetTiShi("改进Φ=0法计算的抗剪力不足时，\n是否转为Φ=0法计算。");
  }

  ++row;
  Caption(row, "稳定计算是否考虑地震力");
  c = AddCheck(row, 2, &d->m_bQuake, G_strYesNo);
  c->SetTiShi("    此参数表示在稳定计算时是否考虑地震力的作用。\n当考虑地震作用时，稳定安全系数容许值要减小0.1。");
  c->AddReact(ETCELL_REACT_RESETCELL);
  if (d->m_bQuake) {
    ++row;
    Caption(row, "├地震烈度");
    c = AddInt(row, 2, &d->m_nQuakeIntensity, G_strQuakeIntensity_N, G_strQuakeIntensity);
    c->SetTiShi("当考虑地震作用时，需要输入地震烈度(7,8,9度)。");
    // The Ah row below is bound to the value of the chosen intensity.
    c->AddReact(ETCELL_REACT_RESETCELL);
    ++row;
    Caption(row, "├地震作用综合影响系数");
    c = AddFloat(row, 2, &d->m_fQuakeFactor, "%.3f");
    c->SetLimit(0, 100000);
    c->SetTiShi("此参数影响滑动土体地震力的计算,\n一般取0.25。");
    ++row;
    Caption(row, "├地震作用重要性修正系数");
    c = AddFloat(row, 2, &d->m_fQuakeImportance, "%.3f");
    c->SetLimit(0, 100000);
    c->SetTiShi(kHintImportance);
    ++row;
    Caption(row, "└水平向Ah(g)");
    c = AddFloat(row, 2, &d->m_fQuakeAh[std::clamp(d->m_nQuakeIntensity, 0, 2)], "%.3f");
    c->SetLimit(0, 1000000);
    c->SetTiShi(kHintAh);
  }

  if (road) {
    ++row;
    m_nCorrectionRow = row;
    Caption(row, "平均固结度修正方法");
    AddInt(row, 2, &d->m_nStageCorrection, 2, kCorrection)
        ->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshStageCorrection, 0);
  }
  if (d->m_nStageCorrection == 0) {
    ++row;
    m_nConsolMethodRow = row;
    Caption(row, "固结度计算方法");
    c = AddInt(row, 2, &d->m_nConsolMethod, G_strConsolMethod_N, G_strConsolMethod);
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshMethods, 0);
    c->SetTiShi("    数值解法是本程序的独特方法，彻底解决\n多层土的一维固结度计算问题，可以得到任意\n"
                "时刻、任意深度处的固结度，与实际情况比较\n符合。\n    规范方法采用了平均固结度的概念，只能\n"
                "适合单层土的情况，对多层土的计算会出现较\n大的误差。\n    西南交大法也采用了平均固结度的概念，\n"
                "适用范围有限。\n");
  }

  ++row;
  Caption(row, "多级加荷固结度修正方法");
  if (d->IsWidening()) {
    c = AddInt(row, 2, &d->m_nLoadIncrement, 2, kLoadIncrementWidening);
    c->SetState(ETCELL_STATE_READONLY);
    c->SetTiShi(kHintLoadIncrementWidening);
  } else {
    c = AddInt(row, 2, &d->m_nLoadIncrement, G_strLoadIncrementMethod_N, G_strLoadIncrementMethod);
    if (d->IsComplexDam()) c->SetState(ETCELL_STATE_READONLY);
    c->SetTiShi(kHintLoadIncrement);
  }

  ++row;
  Caption(row, "竖向排水体、粒料桩的作用");
  int entries = 2;
  bool fixed = false;
  if (road) {
    if (d->m_nStageCorrection == 1) {
      d->m_nDrainEffect = 2;
      entries = 3;
      fixed = true;
    } else if (d->m_nConsolMethod == 1) {
      entries = 3;
    }
  }
  c = AddInt(row, 2, &d->m_nDrainEffect, entries, G_strDrainEffect);
  if (fixed) c->SetState(ETCELL_STATE_READONLY);
  c->SetTiShi("    Orvane方法认为竖向排水体、粒料桩对其下端的\n土层，起水平向排水砂层的作用，因此会减少其排水\n距离。\n"
              "    此参数将影响固结度的计算结果。\n");

  ++row;
  Caption(row, "地基土层底面");
  AddInt(row, 2, &d->m_bBaseDrains, G_strBaseDrainage_N, G_strBaseDrainage)
      ->SetTiShi("    当“地基土层”的下部为排水面时，\n按双向排水，否则按单向排水。");

  ++row;
  Caption(row, "固结度输出点距中线距离(m)");
  c = AddFloat(row, 2, &d->m_fConsolOutX, "%.3f");
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  c->SetTiShi("注意：\n    就是填土--时间--固结度曲线输出点位置。\n    中线左侧输入负值，中线右侧输入正值。\n"
              "当取0.0时，则输出路堤中线下土层的固结度。");
  ++row;
  Caption(row, "固结度输出点深度(m)");
  c = AddFloat(row, 2, &d->m_fConsolOutDepth, "%.3f");
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  c->SetTiShi("就是填土--时间--固结度曲线输出点深度。");

  ++row;
  Caption(row, "是否输出地基各点固结度图");
  c = AddCheck(row, 2, &d->m_bConsolMap, G_strYesNo);
  c->SetTiShi("    如果选择是，则输出用户给定时间下的\n地基中各点固结度图。");
  c->AddReact(ETCELL_REACT_RESETCELL);
  if (d->m_bConsolMap) {
    ++row;
    Caption(row, "├输出各点固结度的时间(月)");
    c = AddFloat(row, 2, &d->m_fConsolMapTime, "%.3f");
    const float low = d->m_bVacuum ? -(d->m_Vacuum.m_fDuration + d->m_Vacuum.m_fInterval) : 0.0f;
    c->SetLimit(low, 1000000);
    c->SetTiShi("用来确定输出时间：\n    输出地基各点固结度图所对应的时间。\n");
    ++row;
    Caption(row, "├输出点的距离间隔(m)");
    c = AddFloat(row, 2, &d->m_fConsolMapStep, "%.3f");
    c->SetLimit(0.1f, 1000);
    c->SetTiShi("用来确定输出点密度：\n    地基各点固结度图各输出点的水平与竖向距离间隔。\n");
    ++row;
    Caption(row, "├输出水平范围宽/堤底宽");
    c = AddFloat(row, 2, &d->m_fConsolMapWidth, "%.3f");
    c->SetLimit(0.1f, 100);
    c->SetTiShi("用来确定输出范围：\n    地基各点固结度图水平范围宽与堤底宽的比值。\n");
    ++row;
    Caption(row, "└输出竖向深度/堤底宽");
    c = AddFloat(row, 2, &d->m_fConsolMapDepth, "%.3f");
    c->SetLimit(0.1f, 100);
    c->SetTiShi("用来确定输出范围：\n    地基各点固结度图竖向深度与堤底宽的比值。\n");
  }
  SetHangNum(row);
  return 1;
}
