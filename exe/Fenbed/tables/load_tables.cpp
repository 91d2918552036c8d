// The layer-count, surcharge and surcharge-preloading tables.
#include "tables/LoadTables.h"

namespace {

const char* const kSurchargeStress[] = {"直接法", "虚拟三角菱体法"};

const char kHintEmbLayersSimple[] = "要求路堤土层数 1~2层，第一层为路堤土层，\n如无路面，则此数填1层。";
const char kHintEmbLayers[] = "要求土层数 1~5层\n从下向上输入。";
const char kHintGeogridMethod[] =
    "筋带增加的抗滑力矩有两种假设：\n(1) 筋带力作用于切线方向: 假设在滑移处土工织物\n"
    "    产生相应于滑弧的弯曲，认为土工织物的拉力方\n    向切于滑弧。\n(2) 筋带力作用于筋带方向: 假设滑移时土工织物保\n"
    "    持原来铺设的水平方向。\n";
const char kHintSurchargeStress[] =
    "注意: \n    超载产生的地基附加应力，提供了以下\n两种考虑方法，计算结果略有差异。\n  1.直接法：\n"
    "      超载产生的地基附加应力按照矩形条\n      状荷载考虑。\n  2.虚拟三角菱体法:\n"
    "      按照《铁路路基手册》上的手算方法，\n      将超载等效为一个三角菱体与一个集\n      中荷载计算。";
const char kHintLoadWidth[] = "    对于铁路、公路荷载可点击右边的箭\n头自动计算车辆荷载。\n";

}  // namespace

int CEmbankmentLayerCountTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActive);
  ClearEasyTable();
  if (!d) return 1;
  if (m_nMode == 2) {
    static const int kPos[] = {0, 70, 120, 240, 400, -1};
    IniEasyTable(1, 0, kPos, nullptr);
  } else {
    static const int kPos[] = {0, 90, 160, -1};
    IniEasyTable(1, 0, kPos, nullptr);
  }
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshCounts, 0);
  if (m_nMode == 2) {
    Caption(1, "筋带层数");
    CETCell* c = AddInt(1, 2, &d->m_nGeogridCount);
    c->SetLimit(0, kMaxGeogrids);
    c->SetTiShi("要求筋带层数(0~20)层");
    AddText(1, 3, "筋带计算方法");
    AddInt(1, 4, &d->m_nGeogridMethod, G_strReinforcementMethod_N, G_strReinforcementMethod)->SetTiShi(kHintGeogridMethod);
  } else {
    Caption(1, "路堤土层数");
    CETCell* c = AddInt(1, 2, &d->m_nEmbLayerCount);
    if (d->IsSimpleSubgrade()) {
      c->SetLimit(1, 2);
      c->SetTiShi(kHintEmbLayersSimple);
    } else {
      c->SetLimit(1, 5);
      c->SetTiShi(kHintEmbLayers);
    }
    if (d->m_bEps) c->SetState(ETCELL_STATE_READONLY);
  }
  SetHangNum(1);
  return 1;
}

int CSurchargeCountTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearEasyTable();
  if (!d) return 1;
  static const int kPos[] = {0, 200, 300, -1};
  IniEasyTable(4, 0, kPos, nullptr);
  int row = 1;
  Caption(row, "超载个数");
  CETCell* c = AddInt(row, 2, &d->m_nSurchargeCount);
  c->SetLimit(0, kMaxSurcharges);
  c->SetTiShi("超载个数限定为0~5个，设定多个超载\n是为了满足双线铁路等情况。");
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, kRefreshCounts, 0);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshCounts, 0);

  ++row;
  Caption(row, "超载产生的地基附加应力");
  AddInt(row, 2, &d->m_nSurchargeStress, 2, kSurchargeStress)->SetTiShi(kHintSurchargeStress);

  ++row;
  Caption(row, "加载与路堤竣工的间隔时间(月)");
  c = AddFloat(row, 2, &d->m_fSurchargeInterval, "%.0f");
  c->SetLimit(0, 100000);
  CString hint = "注意：\n";
  // The new embankment is tagged as a widening item too; only the widening item
  // itself (the existing embankment) limits the interval to stability.
  hint += d == m_pData && d->IsWidening() ? "路堤竣工后可以隔一段时间后再施加超载,\n该间隔时间仅对稳定计算有影响。"
                          : "路堤竣工后可以隔一段时间后再施加超载,\n该间隔时间对固结度、沉降、稳定均有影响。";
  c->SetTiShi(hint);

  if (!m_pData->IsWidening() || WideningActiveIndex(m_pData) != 0) {
    ++row;
    Caption(row, "是否进行加载后的稳定计算");
    AddCheck(row, 2, &d->m_bStabAtSurcharge, G_strYesNo)->SetTiShi("选择[是]，程序将对加载后的稳定计算单独生成一个结果!");
  }
  SetHangNum(row);
  return 1;
}

int CSurchargeTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearEasyTable();
  if (!d) return 1;
  const int n = ClampCount(d->m_nSurchargeCount, 0, kMaxSurcharges);
  int pos[] = {0, 30, 50, 55, 55, 55, 55, -1};
  LieWid2LiePos(pos);
  static const char* const kTitles[] = {"超载\n序号",   "定位距\n离(m)",    "分布宽\n度(m)",
                                        "超载值\n(kPa)", "沉降计算\n是否考虑", "稳定计算\n是否考虑"};
  IniEasyTable(n, 0, pos, kTitles);
  m_nTitleHeight = 30;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  for (int i = 1; i <= n; ++i) {
    SurchargeRec& r = d->m_aSurcharges[i - 1];
    AddText(i, 1, "%d", i);
    AddFloat(i, 2, &r.m_fOffset, "%.3f")->SetTiShi("定位距离等于顶面边缘至荷载边缘的距离。");
    CETCell* c = AddFloat(i, 3, &r.m_fWidth, "%.3f");
    c->SetLimit(0, 100000);
    c->SetTiShi(kHintLoadWidth);
    AddFloat(i, 4, &r.m_fValue, "%.3f")->SetTiShi(kHintLoadWidth);
    AddCheck(i, 5, &r.m_bSettlement, G_strYesNo)->SetTiShi("在固结度、沉降和承载力计算中是否考虑超载的作用。");
    AddCheck(i, 6, &r.m_bStability, G_strYesNo)->SetTiShi("在稳定计算中是否考虑超载的作用。");
  }
  SetHangNum(n);
  return 1;
}

int CPreloadStageTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearEasyTable();
  if (!d) return 1;
  static const int kPos[] = {0, 220, 440, -1};
  IniEasyTable(7, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);

  const int stages = ClampCount(d->m_nStageCount, 1, kMaxStages);
  for (int i = 0; i < stages; ++i) m_strStages[i].Format("%d", i + 1);
  int row = 1;
  Caption(row, "第几级荷载结束后开始超载预压");
  AddInt(row, 2, &d->m_nPreloadStage, stages, m_strStages, nullptr, m_strStages)
      ->SetTiShi("注意：\n    本软件假定超载预压不影响最终沉降量，只影响\n前期沉降量，也就是影响固结度与沉降速率。\n"
                 "    本软件假定超载的施加、撤除均在瞬时完成。");
  ++row;
  Caption(row, "超载预压强度(kPa)");
  AddFloat(row, 2, &d->m_fPreloadQ, "%.3f");

  const WideningTableHooks* hooks = GetWideningTableHooks();
  const bool widening = m_pData->IsWidening() && hooks && hooks->preloadStart;
  if (!widening) {
    ++row;
    Caption(row, "超载预压宽度(m)");
    AddFloat(row, 2, &d->m_fPreloadWidth, "%.3f")->SetTiShi("注意：\n    本软件假定超载预压对称于路中线布置。\n");
  } else if (WideningActiveIndex(m_pData) == 0 || !hooks->leftPreloadStart || !hooks->leftPreloadWidth) {
    ++row;
    Caption(row, "超载预压起点位置(m)");
    AddFloat(row, 2, hooks->preloadStart(d), "%.3f");
    ++row;
    Caption(row, "超载预压宽度(m)");
    AddFloat(row, 2, &d->m_fPreloadWidth, "%.3f");
  } else {
    ++row;
    Caption(row, "左侧超载预压起点位置(m)");
    AddFloat(row, 2, hooks->leftPreloadStart(m_pData), "%.3f");
    ++row;
    Caption(row, "  └超载预压宽度(m)");
    AddFloat(row, 2, hooks->leftPreloadWidth(m_pData), "%.3f");
    ++row;
    Caption(row, "右侧超载预压起点位置(m)");
    AddFloat(row, 2, hooks->preloadStart(d), "%.3f");
    ++row;
    Caption(row, "  └超载预压宽度(m)");
    AddFloat(row, 2, &d->m_fPreloadWidth, "%.3f");
  }
  ++row;
  Caption(row, "超载预压持续时间(月)");
  AddFloat(row, 2, &d->m_fPreloadTime, "%.3f")->SetTiShi("注意：\n    预压时间不能超过下一级荷载的起始时间。\n");
  SetHangNum(row);
  return 1;
}
