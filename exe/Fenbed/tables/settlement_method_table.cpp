// The settlement method table of the calculation-method page. Which rows exist
// follows the item type, the treatments and the methods chosen, so the method
// choices rebuild the table.
#include "tables/MethodTables.h"

namespace {

const char kHintTreatedZone[] =
    "桩土应力比法:\n    参见《公路软基规范》(JTJ 017-96)第38页和\n    《公路路基设计规范》JTG D30-2004第72页。。\n"
    "复合模量Es法:\n    参见《地基处理概论》第11页和《公路路基设计规范》\n  JTG D30-2004第73页。\n"
    "复合地基桩身压缩量法(粒料桩、加固土桩):\n    参见《软土地基深层搅拌加固法技术规程》\n    (YBJ225-91)第4页。\n"
    "复合地基桩身压缩量法(刚性桩):\n    参见《公路桥涵地基与基础设计规范》\n    (JTG D63-2007)第150页。\n";
const char kHintTreatedZoneRigid[] =
    "刚性桩采用复合地基桩身压缩量法:\n    参见《公路桥涵地基与基础设计规范》\n    (JTG D63-2007)第150页。\n";
const char kHintTreatedZoneMixed[] =
    "存在2种处置桩或者有刚性桩，加固区按下面方法计算：\n粒料桩采用桩土应力比法：\n"
    "    参见《公路软基规范》(JTJ 017-96)第38页和\n    《公路路基设计规范》JTG D30-2004第72页。\n"
    "加固土土桩采用复合模量Es法：\n    参见《地基处理概论》第11页和《公路路基设计规范》\n  JTG D30-2004第72页。\n"
    "刚性桩采用复合地基桩身压缩量法：\n    参见《公路桥涵地基与基础设计规范》\n    (JTG D63-2007)第150页。\n";
const char kHintInstant[] = "    请注意：此参数只用来计算地基瞬时沉降。\n对其它计算无影响。";

// Rigid piles are always calculated by the pile-shaft compression; the one
// entry only names it and stores its place in this list.
const char* const kRigidOnly[] = {"复合地基桩身压缩量法"};
const char* const kWideningMixed[] = {"公路行业规范法"};
const char* const kPostRefStart[] = {"最后一级加载开始时", "最后一级加载结束时"};
const int kStPictures[] = {kBmpStFormulaTransport, kBmpStFormulaWater};

}  // namespace

int CSettlementMethodTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) return 1;
  static const int kPos[] = {0, 185, 320, -1};
  IniEasyTable(12, 0, kPos, nullptr);
  const bool widening = d->IsWidening() != 0;
  const bool piles = HasPileTreatment(d) != 0;
  const bool empirical = UsesEmpiricalSettlement(d) != 0;
  int row = 0;
  CETCell* c = nullptr;

  ++row;
  Caption(row, "地基总沉降计算方法");
  if (d->IsSimpleSubgrade() || d->IsSimpleDam() || widening || d->m_bRigidPiles || d->m_bVacuum) {
    AddText(row, 2, "%s", G_strTotalSettlementMethod[0])->SetState(ETCELL_STATE_READONLY);
  } else {
    c = AddInt(row, 2, TotalSettlementMethodOf(d), G_strTotalSettlementMethod_N, G_strTotalSettlementMethod);
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshMethods, 0);
    c->AddReact(ETCELL_REACT_RESETCELL);
    c->SetTiShi("经验系数法: S = mSc\n公式法:     S = Sd + Sc + Ss");
  }

  ++row;
  Caption(row, "主固结沉降计算方法");
  c = AddInt(row, 2, &d->m_nSettleMethod, G_strPrimarySettlementMethod_N, G_strPrimarySettlementMethod);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshMethods, 0);
  c->AddReact(ETCELL_REACT_RESETCELL);
  c->SetTiShi("请用户注意:\n    选用不同的计算方法时，所要求\n输入的土层参数不同。\n");

  ++row;
  Caption(row, "沉降计算的分层厚度(m)");
  c = AddFloat(row, 2, &d->m_fSliceThick, "%.3f");
  c->SetLimit(0.01f, 1000);
  c->SetTiShi("    请注意：分层厚度影响沉降计算结果。\n规范建议取0.5~1.0(m)");

  ++row;
  Caption(row, "分层沉降输出点距中线距离(m)");
  c = AddFloat(row, 2, &d->m_fSettleOutX, "%.3f");
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  c->SetTiShi("注意：\n    中线左侧输入负值，中线右侧输入正值。\n当取0.0时，则输出路堤中线下各层土的附加\n应力和沉降。");

  ++row;
  AddText(row, 1, "沉降压缩层厚度判断应力比%%");
  AddFloat(row, 2, &d->m_fStressRatio, "%.3f")
      ->SetTiShi("请用户注意:\n    修改此参数，可以调整压缩层厚度的大小\n当附加应力与自重应力的比值小于此数时，不\n"
                 "再考虑以下土层的压缩量。\n");

  ++row;
  Caption(row, "基底压力计算方法");
  c = AddInt(row, 2, &d->m_nBasePressure, G_strBasePressureMethod_N, G_strBasePressureMethod);
  if (d->IsComplexDam() || widening) c->SetState(ETCELL_STATE_READONLY);
  c->SetTiShi("    按多层土实际容重计算时，堤身各层取各层的容重\n及高度分别计算，然后叠加。\n"
              "    按土层平均容重计算时，堤身各层取平均容重及总\n高度直接计算。平均容重按堤身各层土面积加权平均计\n算得到。");

  ++row;
  Caption(row, "加固区主固结沉降计算方法");
  if (widening) {
    switch (WideningTreatmentMode(d)) {
      case 0:
        AddText(row, 2, "---");
        break;
      case 1:
        AddInt(row, 2, &d->m_nTreatedZoneMethod, G_strTreatedZoneMethod_N, G_strTreatedZoneMethod)
            ->SetTiShi(kHintTreatedZone);
        break;
      default:
        AddInt(row, 2, &d->m_nTreatedZoneMethod, 1, kWideningMixed)->SetTiShi(kHintTreatedZoneMixed);
        break;
    }
  } else {
    if (d->m_bRigidPiles) {
      c = AddInt(row, 2, &d->m_nTreatedZoneMethod, 1, kRigidOnly);
      c->SetTiShi(kHintTreatedZoneRigid);
    } else {
      c = AddInt(row, 2, &d->m_nTreatedZoneMethod, G_strTreatedZoneMethod_N, G_strTreatedZoneMethod);
      c->SetTiShi(kHintTreatedZone);
    }
    // The modulus caption below follows this choice.
    c->AddReact(ETCELL_REACT_RESETCELL);
    if (!piles) c->SetState(ETCELL_STATE_DISABLE);

    ++row;
    const char* caption = d->m_nTreatedZoneMethod == 1   ? "桩身压缩模量(MPa)"
                          : d->m_nTreatedZoneMethod == 2 ? "桩身变形模量(MPa)"
                                                         : "桩身弹性模量(MPa)";
    Caption(row, caption);
    c = AddFloat(row, 2, &d->m_fPileModulus, "%.3f");
    c->SetLimit(0, 1e10f);
    c->SetState(piles ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE);
    c->SetTiShi("此参数用来计算“加固区主固结沉降”。");
    if (d->IsRoadItem() && d->m_bCementSoil) c->SetButton(1, kButtonPileModulus);
  }

  if (empirical) {
    ++row;
    Caption(row, "沉降修正系数");
    c = AddFloat(row, 2, &d->m_fSettleFactor, "%.3f");
    c->SetLimit(0.01f, 100);
    c->SetTiShi("    沉降修正系数宜根据现场沉降观测资料确定\n也可以采用经验公式估算。");
    if (d->IsRoadItem()) c->SetButton(1, kButtonSettlementCoefficient);
    ++row;
    Caption(row, "任意时刻地基沉降量计算公式");
    AddInt(row, 2, &d->m_nSettleOption, 2, nullptr, kStPictures)
        ->SetTiShi("     St = (m-1+Ut)Sc(交通部)\n     St = mUtSc(水利部)\n\t 注意：这两种方法在固结度\n"
                   "较小时会有较大差别，请酌情选择。\n");
  } else {
    ++row;
    Caption(row, "瞬时沉降计算方法");
    AddInt(row, 2, &d->m_nImmediateMethod, G_strInstantSettlementMethod_N, G_strInstantSettlementMethod)
        ->SetTiShi("铁路路基手册法:\n    参见《铁路路基手册》(1995)第252页。\n公路软基规范法:\n"
                   "    参见《公路软基规范》(JTJ 017-96)第26页。\n");
  }

  ++row;
  Caption(row, "计算瞬时沉降地基土泊松比");
  c = AddFloat(row, 2, &d->m_fImmediatePoisson, "%.3f");
  c->SetLimit(0, 1);
  c->SetTiShi(kHintInstant);
  c->SetState(empirical ? ETCELL_STATE_DISABLE : ETCELL_STATE_NORMAL);
  ++row;
  Caption(row, "计算瞬时沉降地基弹性模量(MPa)");
  c = AddFloat(row, 2, &d->m_fImmediateE, "%.3f");
  // The formula method divides by it: no soil has a modulus of 0.
  c->SetLimit(0.001f, 1e10f);
  c->SetTiShi(kHintInstant);
  c->SetState(empirical ? ETCELL_STATE_DISABLE : ETCELL_STATE_NORMAL);

  ++row;
  Caption(row, "计算时考虑地基沉降引起的增高");
  c = AddInt(row, 2, &d->m_bRaiseForSettlement, G_strRaisedFill_N, G_strRaisedFill);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshRaisedFill, 0);
  c->SetTiShi("    地基发生沉降后，会使实际的填土高度增大\n如在此选择“考虑”，则在沉降、承载力和稳定\n"
              "计算时按增高后的高度计算，否则按原高度计算。\n注意：当采用EPS路堤时，增高量将被加到路床层中考虑。\n");

  if (d->IsSimpleSubgrade() || d->IsComplexSubgrade() || widening) {
    ++row;
    Caption(row, "工后基准期起算时间");
    AddInt(row, 2, &d->m_nPostRefStart, 2, kPostRefStart)->SetTiShi("最后一级加载通常为路面施工");
  }

  if (d->m_nSettleMethod == 1) {
    ++row;
    Caption(row, "压缩指数");
    AddInt(row, 2, &d->m_bCcColumn, G_strCompressionIndexSource_N, G_strCompressionIndexSource);
  }
  SetHangNum(row);
  return 1;
}
