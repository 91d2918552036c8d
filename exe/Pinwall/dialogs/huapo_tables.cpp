// The input grids of the landslide thrust dialog.
#include "dialogs/HuaPoTables.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"

namespace {

const int kFormWide[] = {0, 190, 330, -1};

using pinwall_tables::Fixed;
using pinwall_tables::Limited;

}  // namespace

CString CHuaPoTable::Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(""); }

void CHuaPoTable::Notify(int structure) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  if (structure != kNoStructure) parent->SendMessage(pinwall_tables::kTableUpdate, WPARAM(structure), 0);
  parent->SendMessage(pinwall_tables::kSketchUpdate, 0, 0);
}

// ---- calculation parameters ------------------------------------------------------------------

int CHuaPoCanShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CHuaPo& m = *m_pData;
  IniEasyTable(0, 0, kFormWide, nullptr);
  // The fourth goal (the factor alone) is the back analysis's, not offered here.
  static const char* const kTargets[] = {"按指定滑面计算推力", "自动搜索最危险滑面", "已知安全系数计算C,Φ"};
  static const char* const kMethods[] = {"KT法", "R/K法"};
  static const char* const kIntensities[] = {"不考虑地震", "设计烈度6度", "设计烈度7度", "设计烈度8度", "设计烈度9度"};
  static const char* const kVaried[] = {"改变Φ", "改变C"};
  const int goal = m.m_nMuBiao;
  // A row whose condition fails shows "---" and takes no input.
  auto row = [&](int hang, const char* caption, bool shown, const char* hint, const auto& cell) {
    AddText(hang, 1, "%s", caption);
    CETCell* c = shown ? cell() : AddText(hang, 2, "---");
    if (hint && c) c->SetTiShi(hint);
    if (hint)
      if (CETCell* t = GetCell(hang, 1)) t->SetTiShi(hint);
  };
  row(kTarget, "计算目标", true,
      "1.按指定滑面计算推力：\n    已知滑面和安全系数，计算滑坡的剩余下滑力；\n"
      "2.自动搜索最危险滑面：\n    滑面部分已知时，搜索推力最大的滑面；\n"
      "3.已知安全系数计算C,Φ：\n    滑面已知，由给定的安全系数反算滑面的强度参数。",
      [&] { return AddInt(kTarget, 2, &m.m_nMuBiao, 3, kTargets); });
  row(kMethod, "分析方法", true, nullptr, [&] { return AddInt(kMethod, 2, &m.m_nJiSuanFangFa, 2, kMethods); });
  row(kGamma, "滑体土重度(kN/m3)", true, "坡面线与滑面之间滑体土的重度，用于水位线以上部分",
      [&] { return Limited(AddFloat(kGamma, 2, &m.m_fHuaTiGama), 1, 100); });
  row(kGammaSat, "滑体土饱和重度(kN/m3)", true, "滑体土的饱和重度，用于水位线以下部分",
      [&] { return Limited(AddFloat(kGammaSat, 2, &m.m_fHuaTiGamaSat), 1, 100); });
  row(kSafety, "安全系数K", goal != 3,
      "安全系数K一般取1.1~1.2，重要工程取1.25~1.3，考虑地震时取1.05~1.10；\n"
      "抗滑的荷载取K=1，下滑的荷载取输入的K值",
      [&] { return Limited(AddFloat(kSafety, 2, &m.m_fAnQuanXiShu), 0.1f, 10); });
  row(kSeepage, "考虑动水压力和浮托力", true,
      "动水压力作用于饱水面积的形心，方向平行于水力坡度；\n浮托力垂直于滑面",
      [&] { return AddCheck(kSeepage, 2, &m.m_nDongShui); });
  row(kPorosity, "滑体土的孔隙度", m.m_nDongShui != 0, "动水压力的计算参数。孔隙度小于1",
      [&] { return Limited(AddFloat(kPorosity, 2, &m.m_fKongXiDu), 0, 1); });
  row(kUplift, "考虑承压水的浮托力", true, "承压水的浮托力垂直于滑面",
      [&] { return AddCheck(kUplift, 2, &m.m_nChengYaShui); });
  row(kUpliftHead, "承压水水头高(m)", m.m_nChengYaShui != 0, nullptr,
      [&] { return Limited(AddFloat(kUpliftHead, 2, &m.m_fChengYaShuiTou), 0, 1000); });
  const bool quake = m.m_nLieDu != 0;
  row(kIntensity, "地震烈度", true, "稳定计算是否考虑地震力；考虑地震时安全系数一般取1.05~1.1",
      [&] { return AddInt(kIntensity, 2, &m.m_nLieDu, 5, kIntensities); });
  row(kCombination, "地震力计算综合影响系数", quake, "地震力的计算参数，公路一般取0.25，铁路取0.2~0.25",
      [&] { return Limited(AddFloat(kCombination, 2, &m.m_fZongHeXiShu), 0, 10); });
  row(kImportance, "地震力计算重要性修正系数", quake,
      "重要性修正系数Ci (JTG B02-2013 表3.2.2)：\n"
      "    高速公路、一级公路：重点工程1.7，一般工程1.3\n"
      "    二级公路：重点工程1.3，一般工程1.0\n"
      "    三级公路：重点工程1.0，一般工程0.8\n"
      "    四级公路：0.8\n"
      "注: 公路行业可以参考上表取值, 其他行业请参照相关规定取值\n",
      [&] { return Limited(AddFloat(kImportance, 2, &m.m_fZhongYaoXiShu), 0, 10); });
  row(kKh, "地震力计算水平地震系数Kh", quake && m.m_nLieDu >= 1 && m.m_nLieDu <= 5,
      "水平地震系数Kh：\n    6度 0.05\n    7度 0.1 (0.15)\n    8度 0.2 (0.3)\n    9度 0.4",
      [&] { return Limited(AddFloat(kKh, 2, &m.m_fKh[m.m_nLieDu - 1]), 0, 10); });
  row(kSegment, goal == 2 ? "反算C,Φ的滑动边号" : "自动搜索时可动的滑动边号", goal == 1 || goal == 2,
      "    边号不大于滑面数。\n输入'0'可反算所有滑面的综合C、Φ值",
      [&] { return Limited(AddInt(kSegment, 2, &m.m_nBianHao), 0, float(m.m_nHuaMianNum)); });
  row(kPoints, "自动搜索可动边上点数(1~3)", goal == 1, "可动边按此点数分段搜索",
      [&] { return Limited(AddInt(kPoints, 2, &m.m_nDianShu), 1, 3); });
  row(kStep, "自动搜索时步长(m)", goal == 1, "步长影响计算结果，土条过宽误差较大，一般取0.5m",
      [&] { return Limited(AddFloat(kStep, 2, &m.m_fBuChang), 0, 1000000); });
  row(kBackWhat, "变化因素", goal == 2, nullptr, [&] { return AddInt(kBackWhat, 2, &m.m_nFanSuanC, 2, kVaried); });
  row(kMaxC, "最大的C值(kPa)", goal == 2 && m.m_nFanSuanC == 1, nullptr,
      [&] { return Limited(AddFloat(kMaxC, 2, &m.m_fMaxC), 0, 1000000); });
  row(kMaxFai, "最大的Φ值(度)", goal == 2 && m.m_nFanSuanC == 0, nullptr,
      [&] { return Limited(AddFloat(kMaxFai, 2, &m.m_fMaxFai), 0, 89); });
  row(kOutsideWater, "考虑坡面以上的静水压力", true,
      "水位线高于坡面线时，是否考虑坡面以上水体的静水压力；否则不起作用",
      [&] { return AddCheck(kOutsideWater, 2, &m.m_nJingShui); });
  // The switches open or close other rows: the cells are built again after each edit.
  AddReact(ETCELL_REACT_RESETCELL);
  SetHangNum(kOutsideWater);
  return 1;
}

void CHuaPoCanShuTableWnd::AfterDataChange(int hang, int) {
  // The target, the factor and the edge change which strength cells of the slip-surface grid take input.
  Notify(hang == kTarget || hang == kBackWhat || hang == kSegment ? 0 : kNoStructure);
}

// ---- slip surface segments -------------------------------------------------------------------

int CHuaMianXianTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 0;
  CHuaPo& m = *m_pData;
  static const int kCols[] = {0, 32, 86, 140, 185, 230, 281, 333, -1};
  static const char* const kTitles[] = {"折线\n序号",     "水平投\n影长(m)", "竖向投\n影长(m)", "折线长\n(m)",
                                        "折线仰\n角(度)", "粘聚力\n(kPa)",  "摩擦角\n(度)"};
  IniEasyTable(0, 0, kCols, kTitles);
  SetTitleHeight(35);
  const int n = std::clamp(m.m_nHuaMianNum, 0, pilex::kHuaPoMaxSegments);
  m_length.assign(size_t(n), 0.0f);
  m_angle.assign(size_t(n), 0.0f);
  // The back-analysed quantity is the calculation's output, not an input: on the
  // edge it is found for, or on every edge when it is found for them all (edge 0).
  const bool backC = m.m_nMuBiao == 2 && m.m_nFanSuanC == 1, backFai = m.m_nMuBiao == 2 && m.m_nFanSuanC == 0;
  for (int i = 0; i < n; ++i) {
    const bool backHere = m.m_nBianHao == 0 || m.m_nBianHao == i + 1;
    CHuaMianXianDuan& s = m.m_HuaMian[i];
    AddText(i + 1, kNo, "%d", i + 1);
    // A segment with no width has no slice to weigh: it is refused.
    Limited(AddFloat(i + 1, kDx, &s.m_fDx), 0.001f, 3.4e20f);
    AddFloat(i + 1, kDy, &s.m_fDy);
    m_length[size_t(i)] = get_dist(0.0f, 0.0f, s.m_fDx, s.m_fDy);
    // The drawing library's direction, from 0 up to a full turn: a descending segment reads above 270.
    m_angle[size_t(i)] = get_line_angle(0.0f, 0.0f, s.m_fDx, s.m_fDy) * 180 / 3.1415927f;
    Fixed(AddFloat(i + 1, kLength, &m_length[size_t(i)]));
    Fixed(AddFloat(i + 1, kAngle, &m_angle[size_t(i)], "%.3f"));
    // A rock's cohesion runs to many MPa: only a negative one is refused.
    CETCell* c = Limited(AddFloat(i + 1, kExtra1, &s.m_fNianJuLi), 0, 3.4e20f);
    CETCell* f = Limited(AddFloat(i + 1, kExtra2, &s.m_fMoCaJiao), 0, 89);
    if (backC && backHere) c->SetState(ETCELL_STATE_DISABLE);
    else c->SetTiShi("输入该滑面段的粘聚力");
    if (backFai && backHere) f->SetState(ETCELL_STATE_DISABLE);
    else f->SetTiShi("输入该滑面段的摩擦角");
  }
  // Length and angle follow the projections.
  AddReact(ETCELL_REACT_RESETCELL);
  SetHangNum(n);
  return 1;
}

void CHuaMianXianTableWnd::AfterDataChange(int hang, int lie) {
  const int n = m_pData ? std::clamp(m_pData->m_nHuaMianNum, 0, pilex::kHuaPoMaxSegments) : 0;
  if (m_bCarryStrength && hang >= 1 && hang <= n && (lie == kExtra1 || lie == kExtra2))
    for (int i = hang; i < n; ++i) {
      CHuaMianXianDuan* s = m_pData->m_HuaMian;
      if (lie == kExtra1) s[i].m_fNianJuLi = s[hang - 1].m_fNianJuLi;
      else s[i].m_fMoCaJiao = s[hang - 1].m_fMoCaJiao;
    }
  Notify(kNoStructure);
}
