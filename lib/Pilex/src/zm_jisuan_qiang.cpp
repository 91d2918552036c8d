// The wall between the piles: conversion to a gravity wall, load cases and
// the checks of each case.
#include "pilex/zm_jisuan_qiang.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "murus/sketch.h"
#include "murus/slope_sections.h"
#include "pilex/capdesign.h"
#include "zm_book.h"
#include "zm_wall_as_drawn.h"

using pilex::Book;
using pilex::kZmDeg;
using pilex::kZmPi;

namespace {
// Serves both as the smallest divisor and as the tolerance for lengths and line crossings, so
// changing it moves safety factors as well as geometry.
constexpr float kTiny = 0.00001f;
// Raises a divisor to at least kTiny. It is not an absolute value: a negative argument also
// becomes 0.00001, so 100 / Floor(-5) gives about ten million rather than -20, and a check that
// compares such a quotient with a minimum passes.
float Floor(float v) { return v < kTiny ? kTiny : v; }
// The resistance in front goes to the wall as atan(Ex/Ey) as it comes, in the field the library
// reads in degrees: for a mostly level resultant a force that stays practically level and resists.
float Inclination(const CTYL_Res& r) { return std::atan(std::fabs(r.fEy) > 0.000001f ? r.fEx / r.fEy : 0.0f); }
}  // namespace

// ---------------------------------------------------------------- conversion

CZM_JiSuan_Qiang::CZM_JiSuan_Qiang() = default;
CZM_JiSuan_Qiang::~CZM_JiSuan_Qiang() = default;

namespace {
// The thickness comes in separately because callers cut layers at the wall top and base. The
// remaining soil values are copied unchanged.
void CopyLayer(const CZM_TuCengLayer& L, float thick, CDTQ_TuCeng& T) {
  T.m_fC = L.m_fC, T.m_fFai = L.m_fFai, T.m_fGama = L.m_fGama, T.m_fGamaF = L.m_fGamaF;
  T.m_fTiaoZheng = L.m_fTuYaXiShu, T.m_fFaiYouXiao = L.m_fFaiE, T.m_fHou = thick;
}
}  // namespace

// Fills the library's gravity wall from the item's data. Lengths on the wall are measured from its
// top, while soil layers are stacked from a level L1 + L2 below the top, and the water and slip
// lines start from a level L1 below it. Each block below converts from one of these levels, so
// mixing them shifts soil or water against the wall.
int CZM_JiSuan_Qiang::Get_ZhongLiDTQ(CDTQ_ZhongLi* w) {
  const CCapdesignData& d = *m_pData;
  const CZM_Qiang wall = pilex::WallAsDrawn(d.m_Qiang);
  const CZM_Qiang& q = wall;
  const CZM_Zhuang& z = d.m_Zhuang;
  const float L1 = z.m_fL1, L2 = z.m_fL2, H = q.m_fH;
  w->m_fH = H, w->m_fB_Ding = q.m_fDingKuan, w->m_fMianPo = q.m_fMianPo, w->m_fBeiPo = q.m_fBeiPo;
  w->m_fJiDiPoLv = q.m_fJiDiQingXie;
  w->m_fB1 = q.m_fB1, w->m_fH1 = q.m_fH1, w->m_bTaiJie = q.m_nTaiJie, w->m_fB2 = q.m_fB2, w->m_fH2 = q.m_fH2;
  w->m_fB3 = q.m_fB3, w->m_fH3 = q.m_fH3;
  w->m_bTaiJieMianPoTong = q.m_nTaiJiePoTong, w->m_fTaiJieMianPo = q.m_fTaiJiePo;
  w->m_fQiTi_Gama = q.m_fQiTiGama;
  w->m_fRongXu_Ya = q.m_fRongXu_Ya, w->m_fRongXu_Jian = q.m_fRongXu_Jian, w->m_fRongXu_La = q.m_fRongXu_La;
  w->m_fRongXu_WanLa = q.m_fRongXu_WanLa;
  w->m_nQiTiZhongLei = q.m_nQiTiLeiXing, w->m_nShaJiang = q.m_nShaJiang, w->m_nTieLuDengJi = q.m_nTieLuDj;
  w->m_fQiTiMoCa = q.m_fQiTiMoCa, w->m_fDiJiMoCa2 = q.m_fDiJiMoCa;
  w->m_bTuSun = q.m_nTuQi, w->m_fTuSun_BT1 = q.m_fBT1, w->m_fTuSun_BT = q.m_fBT, w->m_fTuSun_HT = q.m_fHT;
  w->m_fTuSun_Kp = q.m_fTuQi_BeiDong, w->m_fTuSun_LaYingLi = q.m_fTuQi_WanLa, w->m_fTuSun_JianYingLi = q.m_fTuQi_Jian;
  w->m_fDongShui_Mian = q.m_fDongShui[0], w->m_fDongShui_Bei = q.m_fDongShui[1];
  w->m_fFenDuanChang = q.m_fDuanChang;
  w->m_nQingFuKaiGuan = q.m_nFuLiQingFu;
  w->m_nJiDiKuanDu = q.m_nJiDiKuan;
  w->m_nCaiLiaoKaiGuan = q.m_nCaiLiaoFlag;
  w->m_fChengZaiLi = q.m_fChengZai, w->m_fJiDiMoCa = q.m_fJiDiMoCa, w->m_fFuLiXiShu = q.m_fFuLiXiShu;
  w->m_nDiJiTuLeiXing = q.m_nDiJiLeiXing, w->m_nKZ_PianXin = q.m_nDiZhenPianXin, w->m_fKZ_TiGao = q.m_fDiZhenChengZai;
  w->m_fDiZhenTiaoZheng = q.m_fDiZhenLi;
  w->m_fTiGao_Zhong = q.m_fTiGao[0], w->m_fTiGao_Zhi = q.m_fTiGao[1];
  w->m_fKZ_TiGao_Zhong = q.m_fTiGao[2], w->m_fKZ_TiGao_Zhi = q.m_fTiGao[3], w->m_fTiGao_PingJun = q.m_fTiGao[4];
  // Any nonzero foundation kind becomes 1, the value the later checks compare with to choose the
  // concrete slab.
  w->m_nJiChuLeiXing = q.m_nJiChu != 0 ? 1 : 0;
  CDTQJc_HNTDiBan& s = w->m_JcHNTDiBan;
  s.m_fXuanTiaoChang = q.m_fBanTiaoChu, s.m_fGenBuGao = q.m_fBanGenGao, s.m_fDuanTouGao = q.m_fBanDuanGao;
  s.m_fSunTouKuan = q.m_fSunKuan, s.m_fSunTouGao = q.m_fSunGao, s.m_fGama = q.m_fJiChuGama;
  s.m_fFy = q.m_fBanFy, s.m_fZhuLaYingLi = q.m_fBanZhuLa, s.m_fJianYingLi = q.m_fBanJian, s.m_fAs = q.m_fBanBaoHu;

  w->m_nType = DTQ_ZHONGLI, w->m_nBiaoZhun = BZ_TIELU, w->m_nJiSuanMuBiao = 0;
  w->m_nHuanJing = d.m_nDiQu, w->m_nLieDu = d.m_nLieDu, w->m_nGongLuDengJi = d.m_nDiZhenIndex;
  w->m_fQiangBei_Delta = d.m_fDelta, w->m_fHengPoJiao = d.m_fHengPoHou, w->m_fQiangDingBiaoGao = 0;
  // Levels given above the reference L1 below the wall top become levels relative to the top
  // itself, negative downward. With L1 = 6 and a water level of 4, the wall sees -2.
  if (w->IsJinShui()) {
    w->m_fShuiWei_Nei = d.m_fShuiXianY0 - L1, w->m_fShuiWei_Wai = d.m_fShuiWeiQian - L1;
  } else {
    // A level of -1000 lies far below the wall and stands for no water; Get_ShuiWei_PoLie returns
    // the same number when it finds none.
    w->m_fShuiWei_Nei = w->m_fShuiWei_Wai = -1000;
  }
  // Taken before the assignment below, which overwrites the whole seismic record including the
  // fields that have to be put back.
  const CDiZhenPara keep = w->m_DiZhen;
  w->m_DiZhen = d.m_DiZhen;
  // The wall keeps the standard its set was built for and its own railway coefficients of the
  // other soil kinds; only the first comes from the item.
  w->m_DiZhen.m_nHangYe = keep.m_nHangYe;
  std::copy(keep.m_fCz_TL + 1, keep.m_fCz_TL + 5, w->m_DiZhen.m_fCz_TL + 1);

  // Fill layers from the wall base up to the wall top, the uppermost first.
  const float o = L1 + L2, t = o - H;
  CDTQ_TuCeng rec[CDTQ_Base::kMaxTuCeng];
  int n = 0;
  float c = 0;
  // The counts come from the item's data, so they are limited to the array size before they drive
  // a loop.
  const int nt = std::clamp(d.m_nTuCengNum, 0, pilex::kZmMaxLayers);
  for (int i = 0; i < nt && n < CDTQ_Base::kMaxTuCeng; ++i) {
    const CZM_TuCengLayer& L = d.m_TuCeng[i];
    c += L.m_fHou;
    if (c < t) continue;
    const bool top = c >= o;
    // The layer that reaches the top is cut there, and the last one listed is stretched up to it
    // if the list ends too early. With o = 10, t = 6 and layers of 5, 3 and 4, the first ends at 5
    // and is skipped, the second is kept whole at 3, and the third gets 10 - (12 - 4) = 2.
    CopyLayer(L, (top || i == nt - 1) ? o - (c - L.m_fHou) : L.m_fHou, rec[n++]);
    if (top) break;
  }
  // The layers were collected from below upward, but the wall wants the uppermost first: 3, 2 from
  // the example becomes 2, 3. Entry 0 is read further down as the fill at the top.
  for (int k = 0; k < n; ++k) w->m_TuCeng[k] = rec[n - 1 - k];
  // The base lies below the zero level, so the front layers, listed downward, are appended after
  // the rear ones. p is the depth still to be filled.
  if (t < -0.000001f) {
    float p = H - o;
    const int nq = std::clamp(d.m_nQianGuNum, 0, pilex::kZmMaxLayers);
    for (int i = 0; i < nq && n < CDTQ_Base::kMaxTuCeng; ++i) {
      const CZM_TuCengLayer& L = d.m_QianGu[i];
      p -= L.m_fHou;
      if (p <= 0) {
        // p has already been reduced by this layer, so adding its thickness back gives the depth
        // that remained. For 1.5 to fill with layers of 1 and 2, the first is taken whole and the
        // second gives -1.5 + 2 = 0.5.
        CopyLayer(L, p + L.m_fHou, w->m_TuCeng[n++]);
        break;
      }
      // The last layer listed is stretched down to the base when the list is too short.
      CopyLayer(L, i == nq - 1 ? p + L.m_fHou : L.m_fHou, w->m_TuCeng[n++]);
    }
  }
  // The count is never below 1, because the lines that follow read layer 0 even when no layer was
  // found.
  w->m_nTuCengNum = std::max(n, 1);
  w->m_bFenCengTianTu = n >= 2 ? 1 : 0;
  w->m_fTianTu_Fai = w->m_TuCeng[0].m_fFai, w->m_fTianTu_Gama = w->m_TuCeng[0].m_fGama;
  w->m_fTianTu_GamaF = w->m_TuCeng[0].m_fGamaF, w->m_fTianTu_C = w->m_TuCeng[0].m_fC;

  // The soil under the base.
  const CZM_TuCengLayer* f = nullptr;
  // Looks for the soil the base rests on in the same two lists. With the base at or above the zero
  // level, the rear layers are summed upward; the small tolerance makes a base exactly on a
  // boundary take the layer that ends there, the one beneath it.
  if (H - o <= -0.000001f) {
    float s0 = 0;
    for (int i = 0; i < nt && !f; ++i)
      if ((s0 += d.m_TuCeng[i].m_fHou) > (o - H) - 0.000001f) f = &d.m_TuCeng[i];
    // A list that ends before reaching the base hands over its last layer; an empty one leaves f
    // null, and the wall then keeps the ground values it already had.
    if (!f && nt > 0) f = &d.m_TuCeng[nt - 1];
  } else {
    const int nq = std::clamp(d.m_nQianGuNum, 0, pilex::kZmMaxLayers);
    float s0 = 0;
    for (int i = 0; i < nq && !f; ++i)
      if ((s0 += d.m_QianGu[i].m_fHou) > (H - o) - 0.000001f) f = &d.m_QianGu[i];
    if (!f && nq > 0) f = &d.m_QianGu[nq - 1];
  }
  if (f) w->m_fDiJi_Fai = f->m_fFai, w->m_fDiJi_C = f->m_fC, w->m_fDiJi_Gama = f->m_fGama, w->m_fDiJi_GamaF = f->m_fGamaF;

  // Ground line behind the wall, its loads as soil columns of the top layer's weight.
  float s0 = q.m_fZhuangQiangJu + q.m_fDingKuan - (z.m_nJieMian == 1 ? z.m_fH : z.m_fD);
  int k = 0;
  // When the pile extends further back than the wall top, a level stretch fills the difference and
  // the ground line starts at the wall. A gap of 0.2, a top width of 0.5 and a pile depth of 1.5
  // give -0.8, hence a first segment of 0.8 and a start distance of 0.
  if (s0 < -0.000001f) {
    w->m_PoXian[k] = CPoMianXianDuan();
    w->m_PoXian[k].m_fDx = -s0, w->m_PoXian[k].m_fDy = 0, w->m_PoXian[k].m_nTuZhuNum = 0;
    ++k, s0 = 0;
  }
  // The loads are divided by this weight to turn them into soil heights, so a missing or zero
  // weight is replaced by 18.
  const float g = w->m_TuCeng[0].m_fGama > kTiny ? w->m_TuCeng[0].m_fGama : 18.0f;
  // The limit is lowered by k because the level stretch may already occupy one place in the array.
  for (int i = 0; i < std::clamp(d.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian - k); ++i, ++k) {
    const CHuaMianXianDuan& src = d.m_PoXian[i];
    CPoMianXianDuan& seg = w->m_PoXian[k];
    seg = CPoMianXianDuan();
    seg.m_fDx = src.m_fDx, seg.m_fDy = src.m_fDy;
    seg.m_nTuZhuNum = std::clamp(src.m_nFuJiaLiNum, 0, CPoMianXianDuan::kMaxTuZhu);
    for (int j = 0; j < seg.m_nTuZhuNum; ++j) {
      const CFuJiaLi& L = src.m_FuJiaLi[j];
      CHuanSuanTuZhu& col = seg.m_TuZhu[j];
      col.m_nLeiXing = 0;
      // A distributed load becomes a column with the height of its mean intensity: 20 and 16 on
      // soil of 18 give 36 / 36 = 1.0. Other kinds become a column 1 wide at the start of the
      // segment, so its weight equals the load.
      if (L.m_nLeiXing == 1)
        col.m_fJuLi = L.m_fDingWei, col.m_fB0 = L.m_fChangDu, col.m_fH0 = (L.m_fQ1 + L.m_fQ2) / (2 * g);
      else
        col.m_fJuLi = 0, col.m_fB0 = 1.0f, col.m_fH0 = L.m_fQ1 / g;
    }
  }
  w->m_nPoXianNum = k;
  w->m_fPoQiShiJuLi = s0, w->m_bPoQiQiangBei = 0, w->m_fPoQiShenDu = 0;
  return 1;
}

// Builds the wall, hands the calculator its inputs and runs all cases. The wall record is owned
// here and ends with this call; the calculator borrows it through a plain pointer while it works.
int CZM_JiSuan_Qiang::Cal_ZJQ(CRTF* rtf) {
  auto w = std::make_unique<CDTQ_ZhongLi>();
  Get_ZhongLiDTQ(w.get());
  if (m_pData->m_nBiaoZhun != 2) w->m_DiZhen.m_bGongLu2013 = 0;
  CZM_JiSuan_ZJQ& c = m_Calc;
  // Height of the slip line relative to the wall top, negative below it. It must be set before the
  // run, since the water pressure behind the wall is divided at this height.
  c.m_fHuaMianH = m_pData->m_fHuaXianY0 - m_pData->m_Zhuang.m_fL1;
  c.m_pData = m_pData;
  c.m_pRTF = rtf;
  c.JiSuan_ZJQ(w.get());
  return 1;
}

// ---------------------------------------------------------------- cases

CZM_JiSuan_ZJQ::CZM_JiSuan_ZJQ() {
  m_pData = nullptr;
  // Factors for water pressure and uplift. They start neutral and are replaced as soon as a case
  // reads its load table.
  m_fXiShu[8] = m_fXiShu[9] = 1.0f;
}

// Looks up a load by its number, 0 to 10, in the table for ordinary or seismic cases. The table
// depends on m_bDiZhen, so that flag must match the current case before the call.
const CLoadOne& CZM_JiSuan_ZJQ::Entry(int kind) const {
  return m_pData->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kQiang][m_bDiZhen ? 1 : 0][std::clamp(kind, 0, 10)];
}

// Numbers the cases so that the number itself carries their nature: 0 and 2 use the residual
// sliding thrust, 1 and 3 Coulomb earth pressure, and 2 and 3 are seismic. Other methods test
// these numbers directly. Either output pointer may be null; otherwise its array needs room for
// four entries.
int CZM_JiSuan_ZJQ::Get_GongKuang_ZJQ(CDTQ_Base* m, int* kinds, CString* names) {
  static const char* const plain[2] = {"剩余下滑力", "库仑土压力"};
  static const char* const quake[4] = {"剩余下滑力(一般)", "库仑土压力(一般)", "剩余下滑力(地震)", "库仑土压力(地震)"};
  const int n = m->IsDiZhen() ? 4 : 2;
  for (int i = 0; i < n; ++i) {
    const char* name = n == 4 ? quake[i] : plain[i];
    if (kinds) kinds[i] = i;
    if (names) names[i] = name;
    if (i < CDTQ_Base::kMaxZuHe) m->m_ZuHe[i].m_strZuHeMing.Format("%s", name);
  }
  return n;
}

int CZM_JiSuan_ZJQ::Out_KaoLvHeZai(CRTF* rtf, int kind) {
  if (!rtf) return 1;
  // Set before the first Entry call, which picks the load table by this flag.
  m_bDiZhen = kind > 1;
  Book(rtf, "   考虑的荷载:\n");
  // Loads that do not belong to the case. Thrust cases drop earth pressure (4 and 6), earth
  // pressure cases drop thrust (5 and 7), and ordinary cases also drop load 8, the seismic one.
  // The 0 in the seismic rows matches nothing, since the loop starts at 1.
  static const int skip[4][3] = {{4, 6, 8}, {5, 7, 8}, {4, 6, 0}, {5, 7, 0}};
  for (int k = 1; k <= 10; ++k) {
    const CLoadOne& e = Entry(k);
    if (!e.m_bCanYu) continue;
    const int* s = skip[std::clamp(kind, 0, 3)];
    if (k == s[0] || k == s[1] || k == s[2]) continue;
    auto replace = [](std::string t, const std::string& a, const std::string& b) {
      // The search resumes behind the inserted text. The seismic replacements contain the
      // character they look for, so restarting at the same place would never end.
      for (size_t p = t.find(a); p != std::string::npos; p = t.find(a, p + b.size())) t.replace(p, a.size(), b);
      return t;
    };
    std::string name = replace(e.m_strName.GetString(), "结构", "墙");
    if (kind > 1) name = replace(replace(name, "后", "后地震"), "前", "前地震");
    Book(rtf, "       %s,  ", name.c_str());
    Book(rtf, "\t调整系数 ＝ %.3f\n", e.m_fTiaoZheng);
  }
  Book(rtf, "\n");
  return 1;
}

// Puts all partial factors back to 1 and all loads back to active. A case writes some of these
// only under conditions, so without the reset a value from the previous case would remain.
int CZM_JiSuan_ZJQ::Reset_FenXiangXiShu() {
  m_fFX_QiangZhong = m_fFX_QiangZhong2 = m_fFX_TianTu = m_fFX_DingHeZai = m_fFX_PoMianHeZai = m_fFX_TuYaLi = 1;
  m_fFX_CheLiang = m_fFX_FuLi = m_fFX_ShuiYaLi = m_fFX_DiZhen = 1;
  m_bZH_QiangZhong = m_bZH_TianTu = m_bZH_DingHeZai = m_bZH_PoMianHeZai = m_bZH_TuYaLi = 1;
  m_bZH_CheLiang = m_bZH_FuLi = m_bZH_ShuiYaLi = m_bZH_DiZhen = 1;
  return 1;
}

// The wall is not consulted: the seismic flag follows from the case number alone, and the other
// two outputs are fixed.
int CZM_JiSuan_ZJQ::Get_JiSuanTiaoJian_ZJQ(CDTQ_ZhongLi*, int kind, int* seismic, int* second, int* third) {
  *third = 0, *seismic = kind > 1 ? 1 : 0, *second = 1;
  return 1;
}

// Runs all cases on one wall. Each case writes its checks to the report and draws into its own
// sketch, which is then merged into one drawing. The caller must have set m_pData, m_pRTF and
// m_fHuaMianH beforehand.
int CZM_JiSuan_ZJQ::JiSuan_ZJQ(CDTQ_ZhongLi* W) {
  m_pFile = nullptr;
  m_pZhongLi = W;
  // The back slope is stored as a ratio and becomes an angle here; the wall friction angle goes
  // from degrees to radians.
  m_fH1 = W->m_fH, m_fH2 = 0, m_fAlfa = std::atan(W->m_fBeiPo), m_fDelta = W->m_fQiangBei_Delta * kZmPi / 180;
  W->Check_XieTiaoXing();
  Set_RongXuYingLi(W);
  CRTF* rtf = m_pRTF;
  Book(rtf, "桩间墙验算\n");
  Book(rtf, "计算项目： %s\n", m_pData->m_strName.GetString());
  Book(rtf, "%s\n", std::string(72, '-').c_str());
  Book(rtf, "原始条件:\n");
  Book(rtf, "\n");
  int kinds[4] = {};
  CString names[4];
  const int n = Get_GongKuang_ZJQ(W, kinds, names);
  // Must be set before the cases run, because each of them copies the wall together with its table
  // of combinations.
  W->m_nZuHeNum = n;
  std::unique_ptr<CBase_SGT> drawing(NewMemDxf());
  drawing->New_MemDxf();
  drawing->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  drawing->Write_Tables();
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<CBase_SGT> sketch(NewMemDxf(drawing.get()));
    sketch->SetCurStyle("HZ");
    Book(rtf, "%s\n", std::string(69, '=').c_str());
    Book(rtf, "第 %d 种情况:  %s\n", i + 1, names[i].GetString());
    Out_KaoLvHeZai(rtf, kinds[i]);
    // Added passes this index to the library to select the combination whose added forces count.
    m_nCurGK = i;
    JiSuan_OneZuhe(sketch.get(), kinds[i], 1);
    // Both extents are taken before the caption is drawn and before the merge, so the caption is
    // placed by the sketch's content and the sketch by what earlier cases left in the drawing.
    const CFRect r = drawing->GetFRect(), s = sketch->GetFRect();
    // Saves the text settings so that the caption's style and colour do not stay with the sketch.
    sketch->Push_ENV();
    sketch->SetCurStyle("HZ");
    sketch->SetCurColor("3");
    sketch->Draw_Text(s.left + 3000, s.bottom + 200, 400, 0, names[i].GetString());
    sketch->Pop_ENV();
    // Each case goes below the lowest point of the drawing so far (the rectangle's top is its least y).
    drawing->InsertDxf(sketch.get(), r.left, r.top - 7000, 0, 1, 1);
  }
  const CString dxf = m_pData->GetDxfFileName(2);
  // Without a file name the drawing is discarded at the end of the method; the report is not
  // affected.
  if (!dxf.IsEmpty()) drawing->Write_MemDxf_To_File((G_strWorkPath + dxf).GetString());
  return 1;
}

// Turns the load table of one case into forces on the wall and then runs the checks. Earth
// pressure goes into the resultant fields m_fEa, m_fEx, m_fEy and m_fZy, whereas thrust enters as
// added forces and leaves those fields at zero.
int CZM_JiSuan_ZJQ::JiSuan_OneZuhe(CBase_SGT* c, int kind, int) {
  CDTQ_ZhongLi* W = m_pZhongLi;
  const CCapdesignData& d = *m_pData;
  const CZM_Qiang& q = d.m_Qiang;
  m_bDiZhen = kind > 1 ? 1 : 0;
  // The permissible stress factors are worked out on a copy, and the combinations are the part
  // brought back, so other changes made to the copy do not reach the wall shared by the cases.
  auto T = std::make_unique<CDTQ_ZhongLi>(*W);
  Reset_FenXiangXiShu();
  int seismic = 0, second = 0, third = 0;
  Get_JiSuanTiaoJian_ZJQ(T.get(), kind, &seismic, &second, &third);
  Set_RongXuXiShu(T.get(), seismic, 1, 0);
  W->m_nZuHeNum = T->m_nZuHeNum;
  std::copy(std::begin(T->m_ZuHe), std::end(T->m_ZuHe), std::begin(W->m_ZuHe));
  // First and last index of the thrust forces in the added force list. TaiDing_YanSuan uses them
  // to exchange these forces for those above the steps.
  m_nHuaPoLi0 = m_nHuaPoLi1 = 0;
  m_fEa = m_fEx = m_fEy = m_fZy = 0;
  m_bDiErPoLieMian = 0, m_fAlfa2_PoLie = 0;
  m_nFenBu = 0;
  int f = 0;
  // Appends one added force. x and y start at the top of the wall face with y upward, and the
  // angle is in degrees: 180 pushes toward the face, 270 down and 90 up. Forces beyond the array's
  // capacity are dropped.
  auto force = [&](float x, float y, float P, float angle) {
    if (f >= CDTQ_Base::kMaxWaiLi) return;
    CDTQ_WaiLi& w = W->m_WaiLi[f++];
    w = CDTQ_WaiLi();
    w.m_fX = x, w.m_fY = y, w.m_fP = P, w.m_fJiao = angle;
  };
  // Keeps a copy of the pressure diagram for the section at the step top, which needs the
  // resultant of its upper part. The clamp to 100 points matches the limit in Get_FenBu_HeLi.
  auto diagram = [&](const CTYL_Res& r) {
    m_nFenBu = std::clamp(r.n, 0, 100);
    std::copy(r.fh, r.fh + m_nFenBu, m_fFenBuZ);
    std::copy(r.fQ1, r.fQ1 + m_nFenBu, m_fFenBuQ1);
    std::copy(r.fQ2, r.fQ2 + m_nFenBu, m_fFenBuQ2);
  };
  const bool thrust = kind == 0 || kind == 2;
  const float H = W->m_fH, b = W->m_fB_Ding;
  // Horizontal distance from the top of the face to the toe. Subtracting it turns a lever measured
  // from the toe into an x from the face top: with H = 4, a face slope of 0.25 and no steps it is
  // 1, and a lever of 1.8 becomes x = 0.8.
  const float zt = H * W->m_fMianPo + (q.m_nTaiJie ? q.m_fB1 + q.m_fB2 : 0.0f);
  CRTF* rtf = m_pRTF;
  for (int k = 1; k <= 10; ++k) {
    const CLoadOne& e = Entry(k);
    const bool on = e.m_bCanYu != 0;
    const float fac = e.m_fTiaoZheng;
    switch (k) {
      // A load that is off gets the factor 0 as well as a cleared flag, so code reading either of
      // the two leaves it out.
      case 1: m_bZH_QiangZhong = on, m_fXiShu[0] = on ? fac : 0; break;
      case 8: m_bZH_DiZhen = on, m_fXiShu[7] = on ? fac : 0;
        if (on) m_fFX_DiZhen = fac;
        break;
      case 9: m_bZH_ShuiYaLi = on, m_fXiShu[8] = on ? fac : 0; break;
      case 10: m_bZH_FuLi = on, m_fXiShu[9] = on ? fac : 0; break;
      case 2:
      case 3:
        if (!on) break;
        for (int i = 0; i < std::clamp(q.m_nFuJiaLiNum, 0, pilex::kZmMaxLoads); ++i) {
          const CFuJiaLi_JieGou& L = q.m_FuJiaLi[i];
          // Loads 2 and 3 share one list; entries of kind 0 belong to load 2 and those of kind 1
          // to load 3.
          if (L.m_nLeiXing != k - 2) continue;
          if (L.m_nXingShi == 1) {
            // A moment (anticlockwise positive) as a couple of two vertical forces 1 m apart.
            const float M = L.m_fM * fac;
            force(L.m_fX + b - 0.5f, L.m_fY, M, 270);
            force(L.m_fX + b + 0.5f, L.m_fY, M, 90);
          } else {
            // The entered positions start at the back edge of the wall top, so the top width is
            // added to measure them from the face.
            force(L.m_fX + b, L.m_fY, L.m_fP * fac, L.m_fJiaoDu);
          }
        }
        break;
      case 4:
        if (thrust) break;
        if (kind == 3) Book(rtf, "  [墙后主动地震土压力]\n");
        if (!on) {
          m_bZH_TuYaLi = 0;
          break;
        }
        if (kind == 1) Book(rtf, "  [墙后主动土压力]\n");
        m_TuYaLi.m_pData = m_pData;
        m_TuYaLi.Cal_TYL_QB(rtf, nullptr, seismic, 0);
        {
          const CTYL_Res& r = m_TuYaLi.m_ResQB;
          // Forces take the load's factor, while the height of action is a length and does not.
          m_fEa = r.fEa * fac, m_fEx = r.fEx * fac, m_fEy = r.fEy * fac, m_fZy = r.fZy;
          m_fTuYaLiJiao = r.fAngle;
          m_bDiErPoLieMian = r.nDiErPoLie;
          // Where a second rupture plane forms, its angle replaces the first. The choice feeds the
          // soil wedge, the lever of Ey and the water level.
          m_fAlfa2_PoLie = r.nDiErPoLie ? r.fPoLieJiao2 : r.fPoLieJiao1;
          diagram(r);
          if (c) m_TuYaLi.Draw_TYL_QH(0, 0, c);
          m_fXiShu[3] = fac;
        }
        break;
      case 5:
        if (!thrust) break;
        if (!on) {
          m_bZH_TuYaLi = 0;
          break;
        }
        m_HuaPo.m_pData = m_pData;
        m_HuaPo.Cal_HuPoTuiLi_Qiang(rtf, seismic);
        {
          const CTYL_Res& r = m_HuaPo.m_ResQiangHou;
          m_fHuaPoJiao = r.fAngle;
          if (kind == 2) m_fTuYaLiJiao = 0;
          m_nHuaPoLi0 = f;
          // The result gives the height of action above the base and the list wants y from the
          // top: with H = 4 and 1.5 above the base, y is -2.5.
          force(0, -(H - r.fZy), r.fEx * fac, 180);
          force(r.fZx - zt, 0, r.fEy * fac, 270);
          diagram(r);
          if (c) m_HuaPo.Draw_HuPoTuiLi(0, 0, c);
          // Earth pressure that accompanies the thrust is added as two further forces and supplies
          // the rupture angle for this case.
          if (m_HuaPo.m_bTuYaLi) {
            const CTYL_Res& t = m_HuaPo.m_ResQiangTYL;
            m_fXiaTuYaLiJiao = t.fAngle;
            force(0, -(H - t.fZy), t.fEx * fac, 180);
            force(t.fZx - zt, 0, t.fEy * fac, 270);
            m_fAlfa2_PoLie = t.nDiErPoLie ? t.fPoLieJiao2 : t.fPoLieJiao1;
          }
          // The thrust forces are appended in one go, so this inclusive range covers them and
          // nothing else.
          m_nHuaPoLi1 = f - 1;
          m_fXiShu[4] = fac;
        }
        break;
      case 6:
        if (thrust || !on) break;
        m_TuYaLi.m_pData = m_pData;
        m_TuYaLi.Cal_TYL_QQ(rtf, seismic);
        {
          const CTYL_Res& r = m_TuYaLi.m_ResQQ;
          // The front record keeps no point of action: its height is the calculation's own.
          force(0, -(H - m_TuYaLi.m_fZy), r.fEa * fac, Inclination(r));
        }
        break;
      case 7:
        if (!thrust || !on) break;
        {
          const float x = H - d.m_Zhuang.m_fL1;
          m_HuaPo.m_pData = m_pData;
          m_HuaPo.Cal_HuPoTuiLi_QiangQian(rtf, x);
          const CTYL_Res& r = m_HuaPo.m_ResQiangQian;
          force(0, -((x + d.m_Zhuang.m_fL1) - r.fZy), r.fEa * fac, Inclination(r));
        }
        break;
      default: break;
    }
  }
  // Entries behind this count may still hold forces of an earlier case, so the count decides what
  // is valid.
  W->m_nWaiLiNum = f;
  m_bHuaPoTuiLi = thrust ? 1 : 0;
  // Must follow the load loop, which supplies the rupture angle, and precede the checks, which use
  // the level for water pressure and uplift.
  if (d.m_nDiQu == 1 || d.m_nDiQu == 3) W->m_fShuiWei_Nei = Get_ShuiWei_PoLie(m_fAlfa2_PoLie);
  YanSuan_ZJQ(kind, 0);
  return 1;
}

int CZM_JiSuan_ZJQ::Get_QiangJiaoDian(float* x, float* y) const {
  return pilex::WallAsDrawn(m_pData->m_Qiang).GetQiangJiaoDian(x, y);
}

// Follows the water line backward from the pile and returns the height at which it meets the
// rupture plane, which rises from point 5 of the outline at angle a from the vertical. Without
// such a meeting the highest point found so far is returned, and with no segments or too few
// outline points -1000.
float CZM_JiSuan_ZJQ::Get_ShuiWei_PoLie(float a) {
  const CCapdesignData& d = *m_pData;
  float x[11], y[11];
  const int n = Get_QiangJiaoDian(x, y);
  if (n < 7) return -1000;
  const CZM_Zhuang& z = d.m_Zhuang;
  const float s = x[5] - d.m_Qiang.m_fZhuangQiangJu - (z.m_nJieMian == 1 ? z.m_fH : z.m_fD);
  const float nb = m_pZhongLi->m_fBeiPo;
  const float Ax = s, Ay = y[5], A2x = s - 1000 * nb, A2y = y[5] + 1000 * nb;
  const float B2x = s + 1000 * std::sin(a), B2y = y[5] + 1000 * std::cos(a);
  float px = 0, py = d.m_fShuiXianY0 - z.m_fL1, v = -1000;
  for (int i = 0; i < std::clamp(d.m_nShuiXianNum, 0, pilex::kZmMaxSegments); ++i) {
    const float qx = px + d.m_ShuiXian[i].m_fDx, qy = py + d.m_ShuiXian[i].m_fDy;
    float ix = 0, iy = 0;
    if (JH_GetInterPoint_LineSection(px, py, qx, qy, Ax, Ay, A2x, A2y, ix, iy, kTiny) && iy > v) v = iy;
    // A meeting with the rupture plane counts when it is higher than everything found before, and
    // it ends the search at once.
    if (JH_GetInterPoint_LineSection(px, py, qx, qy, Ax, Ay, B2x, B2y, ix, iy, kTiny) && iy > v) return iy;
    if (qy > v) v = qy;
    px = qx, py = qy;
  }
  return v;
}

// Finds the friction angle of the soil at the bottom of the key, at depth H + HT. A bottom above
// the zero level of the layers is looked up in the rear list, a lower one in the front list. A
// list that ends early gives its last layer, and an empty one 30 degrees.
int CZM_JiSuan_ZJQ::Get_TuSun_Phi() {
  const CCapdesignData& d = *m_pData;
  const float dd = (d.m_Qiang.m_fH + d.m_Qiang.m_fHT) - (d.m_Zhuang.m_fL1 + d.m_Zhuang.m_fL2);
  const CZM_TuCengLayer* list = dd <= -0.000001f ? d.m_TuCeng : d.m_QianGu;
  const int n = std::clamp(dd <= -0.000001f ? d.m_nTuCengNum : d.m_nQianGuNum, 0, pilex::kZmMaxLayers);
  const float limit = std::fabs(dd) - 0.000001f;
  float c = 0;
  m_fTuSunPhi = n > 0 ? list[n - 1].m_fFai : 30.0f;
  for (int i = 0; i < n; ++i)
    if ((c += list[i].m_fHou) > limit) {
      m_fTuSunPhi = list[i].m_fFai;
      break;
    }
  return 1;
}

// ---------------------------------------------------------------- check sequence

int CZM_JiSuan_ZJQ::YanSuan_ZJQ(int kind, int stop) {
  CDTQ_ZhongLi* W = m_pZhongLi;
  auto T1 = std::make_unique<CDTQ_ZhongLi>(*W);
  auto T2 = std::make_unique<CDTQ_ZhongLi>(*W);
  m_bOK_HuaYi = m_bOK_QingFu = m_bOK_DiJi = m_bOK_JiChu = m_bOK_JieMian = 1;
  // This run writes the forces to the report; the checks repeat the calculation later with a null
  // report pointer.
  LiXi_JiSuan(T2.get(), nullptr, m_pRTF);
  Book(m_pRTF, "\n");
  // The soil columns of the calculated copy go back to the shared wall before the first fresh copy
  // is made, so the checks start from the same columns.
  for (int i = 0; i < std::min(20, CDTQ_Base::kMaxPoXian); ++i)
    std::copy(T2->m_PoXian[i].m_TuZhu, T2->m_PoXian[i].m_TuZhu + std::min(10, CPoMianXianDuan::kMaxTuZhu),
              W->m_PoXian[i].m_TuZhu);
  // The checks may change the wall they receive, as JieMian_YanSuan does by cutting it, so each
  // starts from a new copy. The pointer refers to one reused object: the next call overwrites what
  // the previous one returned.
  auto fresh = [&]() {
    *T1 = *W;
    return T1.get();
  };
  m_bOK_HuaYi = HuaYi_YanSuan(kind, fresh());
  if (stop && !m_bOK_HuaYi) return 0;
  m_bOK_QingFu = QingFu_YanSuan(kind, fresh());
  if (stop && !m_bOK_QingFu) return 0;
  m_bOK_DiJi = DiJi_YanSuan(fresh());
  if (stop && !m_bOK_DiJi) return 0;
  m_bOK_JiChu = JiChu_YanSuan(fresh());
  if (stop && !m_bOK_JiChu) return 0;
  Book(m_pRTF, "(五) 墙底截面强度验算\n");
  float x[11], y[11];
  const int n = fresh()->GetQiangJiaoDian(x, y);
  // Depth of outline point 5, the level from which the height Zy of the earth pressure is
  // measured. It is passed separately from the section's depth so that the two may differ.
  const float d = n > 5 ? -y[5] : W->m_fH;
  JieMian_YanSuan(fresh(), d, W->m_fH, 0);
  m_bOK_JieMian = m_bOK_JieMian && m_bJM_OK[0];
  if (W->Get_TaiJieNum() > 0) {
    // Runs last because it replaces the earth pressure resultants of the whole wall with those
    // above the steps, which the other checks must not see.
    TaiDing_YanSuan(kind);
    m_bOK_JieMian = m_bOK_JieMian && m_bJM_OK[1];
  }
  return (stop && !m_bOK_JieMian) ? 0 : 1;
}

// Checks the section where the steps begin. The stored pressure diagram is cut at that depth to
// obtain the forces on the upper part, and JieMian_YanSuan then judges the section with them.
int CZM_JiSuan_ZJQ::TaiDing_YanSuan(int kind) {
  CDTQ_ZhongLi* W = m_pZhongLi;
  CRTF* rtf = m_pRTF;
  Book(rtf, "(六) 台顶截面强度验算\n");
  auto T = std::make_unique<CDTQ_ZhongLi>(*W);
  // Depth of the step top below the wall top: with H = 4 and two steps of 0.5, m = 3.
  const float m = W->m_fH - W->m_fH1 - W->m_fH2;
  const bool thrust = kind == 0 || kind == 2;
  float E = 0, Zc = 0;
  m_bZH_TuYaLi = 1;
  if (!thrust) {
    Get_FenBu_HeLi(m_fFenBuZ, m_fFenBuQ1, m_fFenBuQ2, 0, m, &E, &Zc);
    // Zc is a depth from the wall top, while m_fZy is a height above the section, hence m - Zc.
    m_fEa = E, m_fEx = E * std::cos(m_fTuYaLiJiao), m_fEy = E * std::sin(m_fTuYaLiJiao), m_fZy = m - Zc;
    Book(rtf, "    扩展台阶以上的土压力：\n");
    Book(rtf, "       Ea= %.3f(kN), Ex= %.3f(kN), Ey= %.3f(kN)\n", m_fEa, m_fEx, m_fEy);
    Book(rtf, "       作用点距台顶截面距离 Zy= %.3f(m)\n", m_fZy);
  } else {
    m_fEa = m_fEx = m_fEy = 0, m_fZy = m;
    Book(rtf, "    扩展台阶以上的剩余下滑力：\n");
    // v is the depth of the slip line below the wall top. f is the load's factor, which the stored
    // diagram does not yet contain.
    const float v = m_pData->m_Zhuang.m_fL1 - m_pData->m_fHuaXianY0, f = m_fXiShu[4];
    const float b = W->m_fB_Ding, n = W->m_fBeiPo;
    // The thrust forces of the whole wall give way to those of the part above the steps; the
    // other added forces keep their places.
    CDTQ_WaiLi keep[CDTQ_Base::kMaxWaiLi];
    int k = 0;
    for (int i = 0; i < std::min(W->m_nWaiLiNum, CDTQ_Base::kMaxWaiLi); ++i)
      if (i < m_nHuaPoLi0 || i > m_nHuaPoLi1) keep[k++] = W->m_WaiLi[i];
    auto add = [&](float x, float y, float P, float angle) {
      if (k >= CDTQ_Base::kMaxWaiLi) return;
      keep[k] = CDTQ_WaiLi();
      keep[k].m_fX = x, keep[k].m_fY = y, keep[k].m_fP = P, keep[k].m_fJiao = angle;
      ++k;
    };
    // Adds the resultant of the diagram between two depths as a level and a vertical force. The
    // report shows the values without the load's factor; the forces receive it.
    auto part = [&](float z1, float z2, float angle, const char* title, const char* at) {
      float e = 0, zc = 0;
      Get_FenBu_HeLi(m_fFenBuZ, m_fFenBuQ1, m_fFenBuQ2, z1, z2, &e, &zc);
      const float ex = e * std::cos(angle), ey = e * std::sin(angle);
      Book(rtf, "%s", title);
      Book(rtf, "       Ea= %.3f(kN), Ex= %.3f(kN), Ey= %.3f(kN)\n", e, ex, ey);
      Book(rtf, at, zc);
      add(0, -zc, ex * f, 180);
      // The vertical part acts on the back face, which moves outward with depth: at zc = 2 with a
      // back slope of 0.1 and a top width of 0.5, x is 0.7.
      add(zc * n + b, 0, ey * f, 270);
    };
    // With the slip line above the step top, the diagram consists of thrust down to v and earth
    // pressure below it, each with its own inclination. Otherwise the upper part carries thrust
    // alone.
    if (m >= v) {
      part(0, v, m_fHuaPoJiao, "     滑坡推力部分\n", "       作用距墙顶距离 Zy= %.3f(m)\n");
      part(v, m, m_fXiaTuYaLiJiao, "     土压力部分\n", "       作用点距墙顶 Zy= %.3f(m)\n");
    } else {
      part(0, m, m_fHuaPoJiao, "     滑坡推力部分\n", "       作用点距墙顶距离 Zy= %.3f(m)\n");
    }
    std::copy(keep, keep + k, T->m_WaiLi);
    T->m_nWaiLiNum = k;
  }
  {
    // The forces of the part above the step top, shown before its strength: the wall cut there.
    auto P = std::make_unique<CDTQ_ZhongLi>(*T);
    CutAt(P.get(), m);
    // The height field holds the cut height during the next call and gets the whole height back
    // afterwards. That call also renews the soil weight on the wall top, which JieMian_YanSuan
    // reads from the fields.
    m_fH1 = m;
    LiXi_JiSuan(P.get(), nullptr, rtf);
    m_fH1 = T->m_fH;
  }
  Book(rtf, "  [强度验算]\n");
  return JieMian_YanSuan(T.get(), m, m, 1);
}

// Turns the wall into the part above depth hs, with a level underside and no key. It changes its
// argument for good, so callers hand in copies.
void CZM_JiSuan_ZJQ::CutAt(CDTQ_ZhongLi* m, float hs) {
  const float Wall = m->m_fH;
  // The steps disappear once the cut is at or above their top. With H = 4 and two steps of 0.5, a
  // cut at 3 removes them and a cut at 4 keeps them; the 0.001 absorbs rounding.
  if (m->m_bTaiJie && hs < Wall - (m->m_fH1 + m->m_fH2) + 0.001f) m->m_bTaiJie = 0;
  if (m->m_fB3 > 0.001f && hs < Wall - 0.001f) m->m_fH3 -= Wall - hs;
  m->m_fH = hs, m->m_fJiDiPoLv = 0;
  m->Check_XieTiaoXing();
  m->m_bTuSun = 0;
}

// Resultant and depth of action of the diagram between z1 and z2. q1 is the pressure just above a
// point and q2 just below, so a jump between layers is kept. Both outputs are zero when there is
// no diagram or no overlap; Zc is measured from the same origin as z.
int CZM_JiSuan_ZJQ::Get_FenBu_HeLi(const float* z, const float* q1, const float* q2, float z1, float z2, float* E,
                                   float* Zc) const {
  *E = 0, *Zc = 0;
  const int n = std::clamp(m_nFenBu, 0, 100);
  if (n < 2 || z2 <= z1) return 0;
  // The diagram clipped to [z1, z2], the ends interpolated, so that no part of it is lost.
  auto at = [&](float d, bool below) {
    for (int k = 0; k + 1 < n; ++k)
      if (d >= z[k] && d <= z[k + 1]) {
        // At a jump, the upper end of the range takes the value below it and the lower end the
        // value above it, so neither picks up pressure from outside the range.
        if (below && d == z[k]) return q2[k];
        if (!below && d == z[k + 1]) return q1[k + 1];
        const float l = z[k + 1] - z[k];
        return l > kTiny ? q2[k] + (q1[k + 1] - q2[k]) * (d - z[k]) / l : q2[k];
      }
    return 0.0f;
  };
  const float a = std::max(z1, z[0]), b = std::min(z2, z[n - 1]);
  if (b <= a) return 1;
  // Room for the 100 points of the diagram and the two interpolated ends.
  float pz[102], pa[102], pb[102];
  int c = 0;
  pz[c] = a, pa[c] = pb[c] = at(a, true), ++c;
  for (int k = 0; k < n; ++k)
    if (z[k] > a + kTiny && z[k] < b - kTiny) pz[c] = z[k], pa[c] = q1[k], pb[c] = q2[k], ++c;
  pz[c] = b, pa[c] = pb[c] = at(b, false), ++c;
  double area = 0, moment = 0;
  for (int j = 0; j + 1 < c; ++j) {
    const double d = pz[j + 1] - pz[j], u = pb[j], w = pa[j + 1];
    const double A = d * (u + w) / 2;
    // Centroid of a trapezoid from its upper edge. For a height of 2 with 10 above and 20 below,
    // the area is 30 and the centroid lies at 2 * (40 + 10) / 90 = 1.11. Where the two values
    // cancel, the division is skipped.
    const double cj = std::fabs(u + w) > 0.000001 ? d * (2 * w + u) / (3 * (u + w)) : 0.0;
    area += A, moment += (pz[j] + cj - z1) * A;
  }
  *E = static_cast<float>(area);
  *Zc = std::fabs(area) > 0.000001 ? static_cast<float>(moment / area) + z1 : 0.0f;
  return 1;
}

// ---------------------------------------------------------------- forces

int CZM_JiSuan_ZJQ::Get_PxPyXpYp_ZJQ(int side, int n, const float* x, const float* y, float L, float, float& X,
                                     float& Y, float& Xc, float& Yc) const {
  X = Y = Xc = Yc = 0;
  if (n < 2) return 1;
  const float lowest = *std::min_element(y, y + n);
  // A level under the lowest point is lifted to it, which leaves no wetted length and so no force.
  // A level at the wall top is then moved slightly below it.
  if (L < lowest) L = lowest;
  if (std::fabs(L) <= kTiny) L = -kTiny;
  const float S = m_fHuaMianH;
  float sx = 0, sy = 0, syx = 0, sxy = 0;
  for (int i = 0; i + 1 < n; ++i) {
    float x1 = x[i], y1 = y[i], x2 = x[i + 1], y2 = y[i + 1];
    float ix = 0, iy = 0;
    const bool cross = JH_GetInterPoint_LineSection(x1, y1, x2, y2, -1000, L, 1000, L, ix, iy, kTiny) != 0;
    if (cross) {
      // Keeps the wetted part of a segment that crosses the water level: the crossing replaces
      // whichever end lies higher.
      if (y2 < y1) x1 = ix, y1 = iy;
      else x2 = ix, y2 = iy;
      if (side == 1 && m_bHuaPoTuiLi) {
        // Behind the wall the water above the slip surface belongs to the slide, not to the wall.
        if (y[i + 1] < S + 0.000001f && iy > S) {
          const float t = std::fabs(y[i + 1] - iy) > kTiny ? (S - iy) / (y[i + 1] - iy) : 0.0f;
          // The segment now starts at the slip surface, but the pressure there still follows from
          // the full depth below the water level. With water at -1 and the slip surface at -2.5,
          // it starts with 15, not 0.
          x1 = ix + t * (x[i + 1] - ix), y1 = S, x2 = x[i + 1], y2 = y[i + 1];
        } else if (y[i + 1] > S) {
          continue;
        }
      }
    } else if (!(y2 < L)) {
      continue;
    }
    const float l = std::max(std::hypot(x2 - x1, y2 - y1), kTiny);
    // Water weighs 10 per unit of volume, so pressure is ten times the depth below the level.
    const float p1 = (L - y1) * 10, p2 = (L - y2) * 10;
    const float F = (p1 + p2) * l / 2;
    // Turning the segment's direction by a quarter circle clockwise gives the inward normal. Down
    // the back face this points toward the face, and up the front toward the back, so the order of
    // the outline points decides the sign.
    const float ang = std::atan2(y2 - y1, x2 - x1) - 1.5707964f;
    const float fx = F * std::cos(ang), fy = F * std::sin(ang);
    // Distance of the resultant from the segment's start, from a rectangle of p2 plus a triangle
    // of the difference. For a length of 3 rising from 0 to 30, F is 45 and the distance (135 -
    // 45) / 45 = 2.
    const float w = (l * p2 * l / 2 + l * l * (p1 - p2) / 2 / 3) / std::max(F, 0.0000001f);
    const float px = x1 + w / l * (x2 - x1), py = y1 + w / l * (y2 - y1);
    sx += fx, sy += fy, syx += fy * px, sxy += fx * py;
  }
  X = sx, Y = sy;
  // Dividing the summed moments by the summed force gives the one position that reproduces the
  // total moment.
  Xc = syx / (sy != 0 ? sy : kTiny);
  Yc = sxy / (sx != 0 ? sx : kTiny);
  return 1;
}

// Water forces on the front, back and underside of the wall, with positions measured from the top
// of the face. All twelve outputs are zero if the outline has fewer than seven points.
int CZM_JiSuan_ZJQ::Get_Force_Shui(CDTQ_Base* m, float& Xf, float& Yf, float& xf, float& yf, float& Xb, float& Yb,
                                   float& xb, float& yb, float& Xd, float& Yd, float& xd, float& yd) {
  float x[12], y[12];
  // One place of the arrays stays free for the first point, repeated behind the last to close the
  // outline.
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 11);
  Xf = Yf = xf = yf = Xb = Yb = xb = yb = Xd = Yd = xd = yd = 0;
  if (n < 7) return 1;
  x[n] = x[0], y[n] = y[0];
  const bool quake = m->IsDiZhen() && m_bDiZhen && m->m_nLieDu > 0;
  Get_PxPyXpYp_ZJQ(0, n - 5, x + 6, y + 6, m->m_fShuiWei_Wai, 1, Xf, Yf, xf, yf);
  // The seismic water coefficients act on the level components, while the vertical ones stay
  // hydrostatic.
  if (quake) Xf *= m->m_fDongShui_Mian;
  Get_PxPyXpYp_ZJQ(1, 4, x + 1, y + 1, m->m_fShuiWei_Nei, 1, Xb, Yb, xb, yb);
  if (quake) Xb *= m->m_fDongShui_Bei;
  // The bottom face from the back end (point 4) to the toe (point 6), or the slab's underside.
  float bx0 = x[4], by0 = y[4], bx1 = x[6], by1 = y[6];
  if (m->m_nJiChuLeiXing == 1) {
    float sx[20], sy[20];
    const auto* z = dynamic_cast<const CDTQ_ZhongLi*>(m);
    const int k = m->m_JcHNTDiBan.GetJiaoDian(x[4] - x[6], sx, sy, z ? z->m_fJiDiPoLv : 0.0f);
    // The slab's corners are given relative to the wall toe, so they are shifted to the outline's
    // origin.
    if (k >= 4) bx0 = sx[2] + x[6], by0 = sy[2] + y[6], bx1 = sx[3] + x[6], by1 = sy[3] + y[6];
  }
  // Uplift varies in a straight line from the rear level's pressure at the back end to the front
  // level's at the toe. A level below the underside gives 0 there, not suction.
  const float pb = std::max(0.0f, 10 * (m->m_fShuiWei_Nei - by0)), pf = std::max(0.0f, 10 * (m->m_fShuiWei_Wai - by1));
  const float l = std::max(std::hypot(bx1 - bx0, by1 - by0), kTiny), F = (pb + pf) * l / 2 * m->m_fFuLiXiShu;
  const float ang = std::atan2(by1 - by0, bx1 - bx0) - 1.5707964f;
  Xd = F * std::cos(ang), Yd = F * std::sin(ang);
  // Distance from the back end. With 30 at the back, 0 at the toe and a length of 3, it is 3 * 30
  // / 90 = 1.
  const float w = pb + pf > kTiny ? l * (pb + 2 * pf) / (3 * (pb + pf)) : l / 2;
  xd = bx0 + w / l * (bx1 - bx0), yd = by0 + w / l * (by1 - by0);
  return 1;
}

// Gives the calculator's fields short names. The members of Forces refer to the fields themselves,
// so writing through a const Forces still changes them, and what LiXi_JiSuan stores is what the
// checks read. The order here has to follow the declaration of Forces.
CZM_JiSuan_ZJQ::Forces CZM_JiSuan_ZJQ::Held() {
  return {m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fJiChu_A,   m_fJiChu_W,
          m_fJiChu_X,     m_fJiChu_Y,     m_fQiangDi_X1,  m_fQiangDi_Y1,  m_fQiangDi_X2, m_fQiangDi_Y2,
          m_fQiangDi_B,   m_fB_BeiDi,     m_fY_BeiDi,     m_ShuiMian[kPx], m_ShuiMian[kPy], m_ShuiMian[kXp],
          m_ShuiMian[kYp], m_ShuiBei[kPx], m_ShuiBei[kPy], m_ShuiBei[kXp], m_ShuiBei[kYp], m_ShuiDi[kPx],
          m_ShuiDi[kPy],  m_ShuiDi[kXp],  m_ShuiDi[kYp],  m_fG_DingTu,   m_fX_DingTu,   m_fY_DingTu,
          m_fDiZhen_Px,   m_fDiZhen_Xp,   m_fDiZhen_Yp};
}

// Works out weight, water, soil and seismic forces of one wall and leaves them in the fields that
// Held exposes. The checks call it first, because those fields hold whatever wall was calculated
// last.
int CZM_JiSuan_ZJQ::LiXi_JiSuan(CDTQ_ZhongLi* m, FILE*, CRTF* rtf) {
  const Forces F = Held();
  // Every value is formed afresh: a second call on the same wall gives the same values.
  for (float* v : {&F.A, &F.W, &F.Xc, &F.Yc, &F.Aj, &F.Wj, &F.xj, &F.yj, &F.x4, &F.y4, &F.x6, &F.y6, &F.B0, &F.a5,
                   &F.y5, &F.Ws, &F.xs, &F.ys, &F.Fe, &F.xe, &F.ye})
    *v = 0;
  for (float* g : {m_ShuiMian, m_ShuiBei, m_ShuiDi}) std::fill(g, g + 4, 0.0f);
  Get_JiSuanCanShu(m, F.A, F.W, F.Xc, F.Yc, F.Aj, F.Wj, F.xj, F.yj, F.x4, F.y4, F.x6, F.y6);
  // The slab's levers are taken from its own toe, b1 in front of the wall toe: its centroid is
  // wanted from the wall toe, not from the face top the library gives it from.
  F.xj -= F.x6;
  F.B0 = F.x4 - F.x6;
  if (m_bZH_QiangZhong) {
    Book(rtf, "  [墙身重力计算]\n");
    Book(rtf, "    墙身截面积 = %.3f(m^2~)  重量 = %.3f (kN)\n", F.A, F.W);
    Book(rtf, "    相对于墙左上顶点的重心位置Xc = %.3f(m)，Yc = %.3f (m)\n\n", F.Xc, F.Yc);
    // The report above shows the plain weight; the load's factor is applied afterwards for the
    // checks.
    F.W *= m_fXiShu[0];
  } else {
    F.W = 0;
  }
  if (m->IsJinShui()) {
    Get_Force_Shui(m, F.Xf, F.Yf, F.xf, F.yf, F.Xb, F.Yb, F.xb, F.yb, F.Xd, F.Yd, F.xd, F.yd);
    Book(rtf, "  [地下水作用力]\n");
    Book(rtf, "    地下水计算取水位线位置标高(相对于墙面顶点，向下为负，向上为正)： %.3f m\n", m->m_fShuiWei_Nei);
    Book(rtf, "    地下水作用力及合力作用点坐标(相对于墙面坡上角点)\n");
    Book(rtf, "                  X分力(kN)     Y分力(kN)     Xc(m)     Yc(m)\n");
    Book(rtf, "      墙面坡侧:   %10.2f %10.2f %10.2f %10.2f \n", F.Xf, F.Yf, F.xf, F.yf);
    Book(rtf, "      墙背坡侧:   %10.2f %10.2f %10.2f %10.2f \n", F.Xb, F.Yb, F.xb, F.yb);
    Book(rtf, m->m_nJiChuLeiXing == 1 ? "      整个基础:   %10.2f %10.2f %10.2f %10.2f \n"
                                      : "      墙 底 面:   %10.2f %10.2f %10.2f %10.2f \n",
         F.Xd, F.Yd, F.xd, F.yd);
    // Level components follow the water pressure load and vertical ones the uplift load, so either
    // can be switched off by itself.
    const float kx = m_bZH_ShuiYaLi ? m_fXiShu[8] : 0.0f, ky = m_bZH_FuLi ? m_fXiShu[9] : 0.0f;
    F.Xf *= kx, F.Xb *= kx, F.Xd *= kx, F.Yf *= ky, F.Yb *= ky, F.Yd *= ky;
  }
  // Soil resting on the wall top, and the wedge that moves with the wall behind a second rupture plane.
  const float b = m->m_fB_Ding, g = m->m_fTianTu_Gama, gf = m->m_fTianTu_GamaF;
  float a = 0, as = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Soil rests on the wall top only if the ground line starts behind the face side of the pile
  // gap, that is at a positive distance.
  if (m->m_fPoQiShiJuLi > 0.001f &&
      Get_AreaCenter_2LineSection_And_PoMianXian(m, m->m_fH, 0, 0, -1.5707964f,
                                                 m_bDiErPoLieMian ? -std::atan(m->m_fBeiPo) : 0.0f, a, as, x1, y1, x2,
                                                 y2)) {
    F.Ws = a * g, F.xs = x1 + b, F.ys = y1;
    if (F.Ws > 0.001f) {
      Book(rtf, "  [墙顶上的土重]\n");
      Book(rtf, "    墙顶上的土重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", F.Ws, F.xs, F.ys);
    }
  }
  if (m_bDiErPoLieMian &&
      Get_AreaCenter_2LineSection_And_PoMianXian(m, m->m_fH, F.x4 - b, F.y4, -std::atan(m->m_fBeiPo), -m_fAlfa2_PoLie, a,
                                                 as, x1, y1, x2, y2)) {
    // G1 is the wedge at full weight, and G2 takes off the difference to the submerged weight for
    // the part under water.
    const float G1 = a * g, G2 = as * (g - gf);
    if (G1 > 0.001f) {
      const float G = G1 - G2, xw = (G1 * (x1 + b) - G2 * (x2 + b)) / Floor(G), yw = (G1 * y1 - G2 * y2) / Floor(G);
      Book(rtf, "\n  [墙背与第二破裂面之间土楔重]\n");
      Book(rtf, "    墙背与第二破裂面之间土楔重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", G, xw, yw);
      const float sum = F.Ws + G;
      // Joins both soil weights into one force at their common centroid: 10 at x = 1 and 30 at x =
      // 2 give 40 at 1.75. The position must be formed before Ws is replaced by the sum.
      if (sum > kTiny) F.xs = (F.Ws * F.xs + G * xw) / sum, F.ys = (F.Ws * F.ys + G * yw) / sum;
      F.Ws = sum;
    }
  }
  if (m->IsDiZhen() && m_bDiZhen) {
    float V = 0;
    // The -1 asks for the whole wall, where the section check passes its depth instead.
    Get_Force_DiZhen(m, -1, F.Fe, V, F.xe, F.ye);
    Book(rtf, m->m_nJiChuLeiXing == 1 ? "    全墙(包括基础)地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n"
                                      : "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n",
         F.Fe, -F.ye);
    F.Fe = m_bZH_DiZhen ? F.Fe * m_fXiShu[7] : 0.0f;
  }
  return 1;
}

// ---------------------------------------------------------------- checks

void CZM_JiSuan_ZJQ::Verdict(bool ok, const char* fmt, ...) {
  if (!m_pRTF) return;
  char text[400];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  // The literal is split because digits directly after \x01 would be read as part of the
  // hexadecimal number. The code is 02 for a passed check and 06 for a failed one.
  m_pRTF->InsertText("\n%s%s%s~\n\n", m_nVerdictIndent == 6 ? "      " : "    ", ok ? "\x01" "02" : "\x01" "06", text);
}

// Collects the forces and moments of the added loads about the point x0, y0. Checks of the whole
// wall pass a very low limit, a section passes its own level.
void CZM_JiSuan_ZJQ::Added(CDTQ_ZhongLi* m, float x0, float y0, float lowest, float& H, float& V, float& Mres,
                           float& Mov) const {
  H = V = Mres = Mov = 0;
  m->GetFuJiaLi_HuaYi(m_nCurGK, H, V, lowest);
  // The first moment out is the overturning one.
  m->GetFuJiaLi_QingFu(m_nCurGK, x0, y0, Mov, Mres, lowest);
}

// Lever of Ey from the toe. The point of action moves along the back face, or along the second
// rupture plane if there is one: with a base of 2.0, a slope of 0.25 and Zy = 1.2 it is 1.7.
float CZM_JiSuan_ZJQ::Zx(CDTQ_ZhongLi* m, float Zy, bool) const {
  return m_fB_BeiDi - (m_bDiErPoLieMian ? std::tan(m_fAlfa2_PoLie) : m->m_fBeiPo) * Zy;
}

// Compares resisting with driving force along the base. One of four ways applies: a key, an
// inclined base, a level base or a slab. A key takes precedence over the inclination, and both are
// left aside when a slab is present.
int CZM_JiSuan_ZJQ::HuaYi_YanSuan(int kind, CDTQ_ZhongLi* m) {
  CRTF* rtf = m_pRTF;
  Book(rtf, "(一) 滑动稳定性验算\n");
  LiXi_JiSuan(m, nullptr, nullptr);
  const Forces F = Held();
  const float f = m->m_fJiDiMoCa;
  Book(rtf, "    基底摩擦系数   = %.3f\n", f);
  float H = 0, V = 0, Mres = 0, Mov = 0;
  Added(m, F.x6, F.y6, -10000000.0f, H, V, Mres, Mov);
  const float Ex = m_fEx, Ey = m_fEy, Zy = m_fZy;
  const float sumY = F.Yf + F.Yb + F.Yd, sumX = F.Xf + F.Xb + F.Xd;
  // Total level force toward the face, without any part carried by the base.
  const float Tb = Ex - sumX + F.Fe + H;
  float R = 0, T = Tb;
  bool inclined = false;
  if (m->m_nJiChuLeiXing == 0 && m->m_bTuSun) {
    Book(rtf, "    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n");
    const float Zw = F.Xc - F.x6, zx = Zx(m, Zy, false);
    // Moment about the toe, positive when it resists. It is needed here because the key's
    // resistance depends on how the base pressure is distributed.
    const float M = Zw * F.W + zx * Ey - Zy * Ex + (F.xs - F.x6) * F.Ws - ((F.xf - F.x6) * F.Yf + (F.xb - F.x6) * F.Yb +
                                                                          (F.xd - F.x6) * F.Yd) +
                    (F.yf - F.y6) * F.Xf + (F.yb - F.y6) * F.Xb + (F.yd - F.y6) * F.Xd - (F.ye - F.y6) * F.Fe + Mres -
                    Mov;
    const float N = F.W + Ey + F.Ws - sumY + V;
    const float B0 = F.B0, BT1 = m->m_fTuSun_BT1;
    const float Zn = N > kTiny ? M / N : 0.0f, e = B0 / 2 - Zn;
    Book(rtf, "    基础底面宽度   B  = %.3f (m)\n", B0);
    Book(rtf, "    墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    if (kind == 1 || kind == 3) {
      Book(rtf, "    Ey的力臂 Zx = %.3f (m)\n", zx);
      Book(rtf, "    Ex的力臂 Zy = %.3f (m)\n", Zy);
    }
    Book(rtf, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    Book(rtf, "    基础底面合力作用点距离墙趾点的距离 Zn = %.3f(m)\n", Zn);
    float s1 = 0, sk = 0, s2 = 0, B2 = 0;
    // With the resultant in the middle third the whole base is pressed. For N = 300, B0 = 3 and Zn
    // = 1.25, e is 0.25, the toe has 150 and the heel 50; at BT1 = 0.6 the pressure is 130, and B2
    // is 2.4.
    if (std::fabs(e) < B0 / 6) {
      s1 = N / B0 * (1 + 6 * e / B0), s2 = N / B0 * (1 - 6 * e / B0), sk = s1 + (s2 - s1) * BT1 / B0, B2 = B0 - BT1;
    } else if (e <= 0) {
      // The resultant lies toward the heel, so the toe lifts off and a triangle of length L, three
      // times the distance to the heel, remains.
      const float L = 3 * (B0 - Zn);
      s1 = 0, s2 = 2 * N / Floor(L), sk = B0 - L > BT1 ? 0.0f : s2 * (BT1 - (B0 - L)) / Floor(L), B2 = L - BT1;
    } else {
      const float L = 3 * Zn;
      s1 = 2 * N / Floor(L), s2 = 0, sk = s1 - s1 * BT1 / Floor(L), B2 = L - BT1;
    }
    Get_TuSun_Phi();
    const float t = std::tan((45 + m_fTuSunPhi / 2) * kZmPi / 180);
    // The passive pressure in front of the key is the mean base pressure ahead of it times tan²(45
    // + φ/2) and a reduction factor. For φ = 30 degrees the squared tangent is 3, so a mean of 140
    // gives 420 before the factor.
    const float sp = (s1 + sk) / 2 * t * t * m->m_fTuSun_Kp;
    Book(rtf, "     B2 = %.3f\n", B2);
    Book(rtf, "    基础底压应力: 墙趾=%.3f  凸榫前沿=%.3f 墙踵=%.3f(kPa)\n", s1, sk, s2);
    Book(rtf, "    凸榫前沿被动土压应力=%.3f(kPa)\n", sp);
    // The key's own strength is shown, but a weak key does not make the wall slide.
    YanSuan_TuSun_QiangDu(nullptr, sp, m->m_fTuSun_HT, m->m_fTuSun_BT, m->m_fTuSun_LaYingLi, m->m_fTuSun_JianYingLi);
    // Passive pressure acts over the key's height, and friction counts only over the pressed width
    // behind its front edge.
    R = m->m_fTuSun_HT * sp + (s2 + sk) / 2 * B2 * f;
  } else if (m->m_nJiChuLeiXing == 0 && m->m_fJiDiPoLv > kTiny) {
    const float al = std::atan(m->m_fJiDiPoLv);
    Book(rtf, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n");
    Book(rtf, "    基底倾斜角度 = %.3f (度)\n", al * kZmDeg);
    const float G = F.W + F.Ws - sumY + V;
    // Forces are resolved along and across the inclined base. The inclination adds part of the
    // driving force to the normal force, and the weight's tangential part Wt reduces the driving
    // one.
    const float Wn = G * std::cos(al), En = Ey * std::cos(al) + Tb * std::sin(al);
    const float Wt = G * std::sin(al), Et = Tb * std::cos(al) - Ey * std::sin(al);
    Book(rtf, "    Wn = %.3f(kN) En = %.3f(kN)  Wt = %.3f(kN) Et = %.3f(kN)\n", Wn, En, Wt, Et);
    R = (Wn + En) * f, T = Et - Wt;
    inclined = true;
  } else if (m->m_nJiChuLeiXing == 0) {
    R = (F.W + Ey + F.Ws - sumY + V) * f;
  } else {
    Book(rtf, "    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n");
    Book(rtf, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", F.Aj, F.Wj);
    R = (F.W + F.Wj + Ey + F.Ws - sumY + V) * f;
  }
  Book(rtf, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  // A wall nothing pushes toward its face gets the small divisor: a very large factor, and it passes.
  const float Kc = R / Floor(T);
  const bool ok = Kc > m_fKc;
  if (ok)
    Verdict(true, "滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  else
    Verdict(false, "滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
  // Below an inclined base the ground itself may slide horizontally: checked after the base.
  bool second = true;
  if (inclined) {
    // Weight of the soil triangle between the inclined base and a level line through its deep end,
    // which moves along in this second mode.
    const float Wg = 0.5f * (F.x4 - F.x6) * (F.y6 - F.y4) * m->m_fDiJi_Gama;
    const float R2 = (F.W + F.Ws + Ey + Wg - sumY + V) * m->m_fDiJiMoCa2;
    Book(rtf, "\t地基土摩擦系数 = %.3f\n", m->m_fDiJiMoCa2);
    Book(rtf, "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n", Tb, R2);
    const float Kc2 = R2 / Floor(Tb);
    second = Kc2 > m_fKc;
    if (second)
      Verdict(true, "地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f", Kc2, m_fKc);
    else
      Verdict(false, "地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f", Kc2, m_fKc);
  }
  return ok && second ? 1 : 0;
}

// Compares resisting and overturning moments about the toe of the wall, or of the slab, which lies
// b1 further forward and h lower.
int CZM_JiSuan_ZJQ::QingFu_YanSuan(int kind, CDTQ_ZhongLi* m) {
  CRTF* rtf = m_pRTF;
  Book(rtf, "(二) 倾覆稳定性验算\n");
  LiXi_JiSuan(m, nullptr, nullptr);
  const Forces F = Held();
  const float Ex = m_fEx, Ey = m_fEy, Zy = m_fZy;
  // D is the difference in level between the toe and outline point 5, where Zy starts, so Zy - D
  // is the lever about the toe.
  const float Zw = F.Xc - F.x6, zx = Zx(m, Zy, true), D = F.y6 - F.y5;
  if (m_bZH_QiangZhong) Book(rtf, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  if (kind == 1 || kind == 3) {
    Book(rtf, "    相对于墙趾点，Ey的力臂 Zx = %.3f (m)\n", zx);
    Book(rtf, "    相对于墙趾点，Ex的力臂 Zy = %.3f (m)\n", Zy - D);
  }
  float Mres = 0, Mov = 0, c = 0, r = 0;
  if (m->m_nJiChuLeiXing == 0) {
    Book(rtf, "    验算挡土墙绕墙趾的倾覆稳定性\n");
    Mres = Zw * F.W + zx * Ey + (F.xs - F.x6) * F.Ws;
    Mov = (Zy - D) * Ex;
  } else {
    const float b1 = m->m_JcHNTDiBan.m_fXuanTiaoChang, h = m->m_JcHNTDiBan.m_fGenBuGao;
    Book(rtf, "    基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n");
    Book(rtf, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", F.Aj, F.Wj);
    Book(rtf, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", b1 + F.xj);
    Mres = (Zw + b1) * F.W + (b1 + zx) * Ey + (b1 + F.xj) * F.Wj + (b1 + F.xs - F.x6) * F.Ws;
    Mov = (h + Zy) * Ex;
    c = b1, r = h;
  }
  // Offsets that turn coordinates from the face top into levers about the turning point. With the
  // toe at x = -1.2 and b1 = 0.5, c0 is 1.7, and a force at x = 0.3 has a lever of 2.0.
  const float c0 = c - F.x6, r0 = r - F.y6;
  const float My = (c0 + F.xf) * F.Yf + (c0 + F.xb) * F.Yb + (c0 + F.xd) * F.Yd;
  // The switch decides whether uplift moments raise the overturning side or lower the resisting
  // one. The net moment is equal but the factor is not: 600 against 200 with 100 from water gives
  // 2.0 the first way and 2.5 the second.
  if (m->m_nQingFuKaiGuan) Mov += My;
  else Mres -= My;
  Mov -= (r0 + F.yf) * F.Xf + (r0 + F.yb) * F.Xb + (r0 + F.yd) * F.Xd;
  Mov += (r0 + F.ye) * F.Fe;
  float H = 0, V = 0, Mr = 0, Mo = 0;
  Added(m, F.x6 - c, F.y6 - r, -10000000.0f, H, V, Mr, Mo);
  Mov += Mo, Mres += Mr;
  Book(rtf, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)", Mov, Mres);
  const float K0 = Mres / Floor(Mov);
  const bool ok = K0 > m_fK0;
  if (ok)
    Verdict(true, "倾覆验算满足: K0 = %.3f > %.3f", K0, m_fK0);
  else
    Verdict(false, "倾覆验算不满足: K0 = %.3f <= %.3f", K0, m_fK0);
  return ok ? 1 : 0;
}

// Finds where the resultant meets the base, derives the toe and heel pressures and checks
// eccentricity and bearing capacity. Both parts must pass for a result of 1, while m_bChengZai_OK
// records the bearing part alone.
int CZM_JiSuan_ZJQ::DiJi_YanSuan(CDTQ_ZhongLi* m) {
  CRTF* rtf = m_pRTF;
  Book(rtf, "(三) 地基应力及偏心距验算\n");
  LiXi_JiSuan(m, nullptr, nullptr);
  const Forces F = Held();
  const float Ex = m_fEx, Ey = m_fEy, Zy = m_fZy;
  const float Zw = F.Xc - F.x6, zx = Zx(m, Zy, true), D = F.y6 - F.y5;
  float M = 0, N = 0, B = 0, c = 0, r = 0;
  bool inclined = false;
  float Hh = 0, V = 0, Mr = 0, Mo = 0;
  if (m->m_nJiChuLeiXing == 0) {
    Book(rtf, "    基础为天然地基，验算墙底偏心距及压应力\n");
    M = Zw * F.W + zx * Ey - (Zy - D) * Ex + (F.xs - F.x6) * F.Ws;
    N = F.W + Ey + F.Ws;
    B = std::hypot(F.x4 - F.x6, F.y4 - F.y6);
    if (m->m_fJiDiPoLv > kTiny && !m->m_bTuSun) {
      inclined = true;
      Added(m, F.x6, F.y6, -10000000.0f, Hh, V, Mr, Mo);
      const float sumY = F.Yf + F.Yb + F.Yd;
      // Either the horizontal projection of the base is used with the vertical force, or its
      // sloping length with the force normal to it; width and force have to be changed together.
      if (m->m_nJiDiKuanDu == 1) {
        B = F.x4 - F.x6;
        Book(rtf, "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n");
        N = F.W + Ey + F.Ws - sumY + V;
      } else {
        Book(rtf, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
        const float al = std::atan(m->m_fJiDiPoLv);
        const float G = F.W + F.Ws - sumY + V, Th = Ex - (F.Xf + F.Xb + F.Xd) + F.Fe + Hh;
        N = G * std::cos(al) + Ey * std::cos(al) + Th * std::sin(al);
      }
      M += Mr - Mo;
    }
  } else {
    const float b1 = m->m_JcHNTDiBan.m_fXuanTiaoChang, h = m->m_JcHNTDiBan.m_fGenBuGao;
    Book(rtf, "    基础为钢筋混凝土底板，验算底板下的偏心距及基底压应力\n");
    Book(rtf, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", F.Aj, F.Wj);
    M = (Zw + b1) * F.W + (b1 + zx) * Ey - (h + Zy) * Ex + (b1 + F.xj) * F.Wj + (b1 + F.xs - F.x6) * F.Ws;
    N = F.W + F.Wj + Ey + F.Ws;
    B = b1 + F.B0;
    c = b1, r = h;
  }
  const float c0 = c - F.x6, r0 = r - F.y6;
  M -= (c0 + F.xf) * F.Yf + (c0 + F.xb) * F.Yb + (c0 + F.xd) * F.Yd;
  M += (r0 + F.yf) * F.Xf + (r0 + F.yb) * F.Xb + (r0 + F.yd) * F.Xd;
  M -= (r0 + F.ye) * F.Fe;
  // The inclined branch has already put water and added forces into N and M, so adding them here
  // again would count them twice.
  if (!inclined) {
    N -= F.Yf + F.Yb + F.Yd;
    Added(m, F.x6 - c, F.y6 - r, -10000000.0f, Hh, V, Mr, Mo);
    N += V;
    M += Mr - Mo;
  }
  Book(rtf, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  // Without a compressive resultant no base pressure can form: the check fails, it does not divide by 0.
  if (N <= kTiny) {
    Verdict(false, "作用于基底的竖向合力不大于0，无法形成基底压应力，偏心距验算不满足");
    return 0;
  }
  // A positive e means the resultant lies toward the toe, a negative one toward the heel.
  const float Zn = M / N, e = B / 2 - Zn;
  Write_B_e(0, nullptr, rtf, B, e);
  Book(rtf, "    基础底面合力作用点距离基础趾点的距离 Zn = %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) {
    Book(rtf, "\n      %s严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!~\n\n", "\x01" "06");
  }
  float st = 0, sh = 0;
  // Beyond the base the formulas are kept (the book says the result is meaningless), only a zero
  // lever is kept off the division.
  auto lever = [](float z) { return std::fabs(z) > kTiny ? z : kTiny; };
  if (std::fabs(e) < B / 6) {
    st = N / B * (1 + 6 * e / B), sh = N / B * (1 - 6 * e / B);
  } else if (e > 0) {
    // Past the middle third the pressure is a triangle three times as long as the distance to the
    // nearer edge: N = 300 and Zn = 0.8 give a toe pressure of 600 / 2.4 = 250.
    st = 2 * N / (3 * lever(Zn)), sh = 0;
  } else {
    sh = 2 * N / (3 * lever(B - Zn)), st = 0;
  }
  Book(rtf, "    基底压应力: 趾部=%.3f(kPa)  踵部=%.3f(kPa)\n", st, sh);
  const float hi = std::max(st, sh), lo = std::min(st, sh);
  if (lo > kTiny) Book(rtf, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", hi, lo, hi / lo);
  const float rho = m_fPianXin_JiDi;
  const bool ok = std::fabs(e) <= rho * B;
  if (ok)
    Verdict(true, "作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, rho, B, rho * B);
  else
    Verdict(false, "作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, rho, B, rho * B);
  // The pressures also meet the allowable bearing of the ground, raised at the toe, the heel
  // and on average by the factors of the case.
  const bool quake = m_bDiZhen != 0;
  const float fa = m->m_fChengZaiLi;
  // The seismic factors replace the ordinary ones, they do not multiply them.
  const float kToe = quake ? m->m_fKZ_TiGao_Zhi : m->m_fTiGao_Zhi, kHeel = quake ? m->m_fKZ_TiGao_Zhong : m->m_fTiGao_Zhong;
  const float kMean = quake ? m->m_fKZ_TiGao : m->m_fTiGao_PingJun;
  // A resultant beyond the base leaves the ground nothing it could bear: the pressures above are
  // those of a soil that pulls, and no allowable value makes them pass.
  if (std::fabs(e) > B / 2) {
    Verdict(false, "地基承载力验算不满足:  合力作用点超出基础范围，基底压应力没有意义");
    m_bChengZai_OK = 0;
    return 0;
  }
  // The average is the mean pressure over the base, the resultant over its width. Where the
  // pressure is a triangle over part of the base, half its peak, N / (3 Zn), is the larger value.
  const float mean = N / B;
  const bool toe = st <= kToe * fa, heel = sh <= kHeel * fa, avg = mean <= kMean * fa;
  Verdict(toe, toe ? "墙趾处地基承载力验算满足: 压应力=%.3f <= %.3f(kPa)" : "墙趾处地基承载力验算不满足: 压应力=%.3f > %.3f(kPa)",
          st, kToe * fa);
  Verdict(heel, heel ? "墙踵处地基承载力验算满足: 压应力=%.3f <= %.3f(kPa)" : "墙踵处地基承载力验算不满足: 压应力=%.3f > %.3f(kPa)",
          sh, kHeel * fa);
  Verdict(avg, avg ? "地基平均承载力验算满足: 压应力=%.3f <= %.3f(kPa)" : "地基平均承载力验算不满足: 压应力=%.3f > %.3f(kPa)",
          mean, kMean * fa);
  m_bChengZai_OK = toe && heel && avg;
  return ok && toe && heel && avg ? 1 : 0;
}

// Checks the cantilever of the slab in front of the wall for shear, principal tension and bending,
// and the width of its tenon. Natural ground has nothing to check and passes.
int CZM_JiSuan_ZJQ::JiChu_YanSuan(CDTQ_ZhongLi* m) {
  CRTF* rtf = m_pRTF;
  Book(rtf, "(四) 基础强度验算\n");
  LiXi_JiSuan(m, nullptr, nullptr);
  if (m->m_nJiChuLeiXing == 0) {
    Book(rtf, "    基础为天然地基，不作强度验算\n\n");
    return 1;
  }
  const Forces F = Held();
  const CDTQJc_HNTDiBan& s = m->m_JcHNTDiBan;
  const float b1 = s.m_fXuanTiaoChang, h = s.m_fGenBuGao;
  Book(rtf, "    基础为钢筋混凝土底板，需要作强度验算\n");
  Book(rtf, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", F.Aj, F.Wj);
  const float Ex = m_fEx, Ey = m_fEy, Zy = m_fZy, Zw = F.Xc - F.x6, zx = Zx(m, Zy, true);
  const float B = b1 + F.B0, c0 = b1 - F.x6, r0 = h - F.y6;
  float M = (Zw + b1) * F.W + (b1 + zx) * Ey - (h + Zy) * Ex + (b1 + F.xj) * F.Wj + (b1 + F.xs - F.x6) * F.Ws;
  float N = F.W + F.Wj + Ey + F.Ws;
  M -= (c0 + F.xf) * F.Yf + (c0 + F.xb) * F.Yb + (c0 + F.xd) * F.Yd;
  M += (r0 + F.yf) * F.Xf + (r0 + F.yb) * F.Xb + (r0 + F.yd) * F.Xd;
  M -= (r0 + F.ye) * F.Fe;
  N -= F.Yf + F.Yb + F.Yd;
  float Hh = 0, V = 0, Mr = 0, Mo = 0;
  Added(m, F.x6 - b1, F.y6 - h, -10000000.0f, Hh, V, Mr, Mo);
  N += V, M += Mr - Mo;
  if (N <= kTiny) {
    Verdict(false, "作用于底板的竖向合力不大于0，无法作强度验算");
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn;
  Write_B_e(0, nullptr, rtf, B, e);
  Book(rtf, "    基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) {
    Book(rtf, "\n      %s严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!~\n\n", "\x01" "06");
  }
  float st = 0, sh = 0, sb = 0;
  if (std::fabs(e) < B / 6) {
    // sb is the pressure under the wall toe, b1 behind the slab's edge, where the cantilever
    // begins. With 150 at the edge, 50 at the heel, B = 3 and b1 = 0.6 it is 130.
    st = N / B * (1 + 6 * e / B), sh = N / B * (1 - 6 * e / B), sb = st + (sh - st) * b1 / B;
  } else if (e <= 0) {
    const float L = 3 * (B - Zn);
    st = 0, sh = 2 * N / Floor(L), sb = B - L <= b1 ? (b1 - (B - L)) * sh / Floor(L) : 0.0f;
  } else {
    const float L = 3 * Zn;
    st = 2 * N / Floor(L), sh = 0, sb = st - st * b1 / Floor(L);
  }
  Book(rtf, "    基础底压应力: 趾部=%.3f(kPa)  踵部=%.3f(kPa)\n", st, sh);
  // Shear at the root of the cantilever, from the upward pressure on its length: (150 + 130) / 2 *
  // 0.6 = 84. The slab's own weight is not deducted.
  const float Q = (st + sb) / 2 * b1;
  // The slab's strength verdicts sit one step deeper than the foundation's.
  m_nVerdictIndent = 6;
  // The case raises the allowable shear and principal tension by its own factors.
  const float Qa = h * s.m_fJianYingLi * 1000 * m_fTiGao_Jian;
  // The cover is given in millimetres, hence the division by 1000; 0.87 is the share of the
  // effective depth taken as lever arm.
  const float Qt = (h - s.m_fAs / 1000) * 0.87f * s.m_fZhuLaYingLi * 1000 * m_fTiGao_La;
  const bool shear = Q <= Qa, tension = Q <= Qt;
  Verdict(shear, shear ? "剪应力验算满足: Q = %.3f(kN) <= h*[t] = %.3f(kN)" : "剪应力验算不满足: Q = %.3f(kN) > h*[t] = %.3f(kN)",
          Q, Qa);
  Verdict(tension, tension ? "主拉应力验算满足:   Q = %.3f(kN) <=  %.3f(kN)" : "主拉应力验算不满足: Q = %.3f(kN) >   %.3f(kN)",
          Q, Qt);
  // Moment at the root from a rectangle of st and a triangle of the difference. For 150, 130 and
  // 0.6 it is 27 - 1.2 = 25.8. The design value multiplies it by the slab's partial factor.
  const float Mk = st * b1 * b1 / 2 + (sb - st) * b1 * b1 / 6, Md = m_pData->m_Qiang.m_fBanXiShu * Mk;
  Book(rtf, "    钢筋混凝土底板配筋计算：\n");
  Book(rtf, "      弯矩标准值M = %.3f(kN·m)\n", Mk);
  Book(rtf, "      混凝土基础综合作用分项系数 k = %.3f\n", m_pData->m_Qiang.m_fBanXiShu);
  Book(rtf, "      弯矩设计值 M = %.3f(kN·m)\n", Md);
  const float z = (h - s.m_fAs / 1000) * 0.87f * s.m_fFy * 1000;
  if (Md >= 0 && z > kTiny) {
    Book(rtf, "      钢筋面积:   As = %.2f(mm^2~)\n", Md / z * 1000000);
    // Written to the item's own data, since m is a working copy. The factor converts square metres
    // to square millimetres.
    m_pData->m_Qiang.m_fBanAs = Md / z * 1000000;
  } else {
    pilex::BookColour(rtf, 6);
    Book(rtf, "      弯矩值异常，无法配筋!\n");
    pilex::BookColour(rtf, 0);
  }
  bool tenon = true;
  if (s.m_fSunTouKuan > 0.001f && s.m_fSunTouGao > 0.001f) {
    // Smallest tenon width that carries the level force in shear; the permissible stress is scaled
    // by 1000 to match forces in kN.
    const float bmin = (Ex + F.Fe) / Floor(s.m_fJianYingLi * 1000 * m_fTiGao_Jian);
    tenon = bmin <= s.m_fSunTouKuan;
    Verdict(tenon, tenon ? "凸榫宽度满足要求:   实际宽度=%.3f(m) >= %.3f(m)" : "凸榫宽度不满足要求:  实际宽度=%.3f(m) < %.3f(m)",
            s.m_fSunTouKuan, bmin);
  }
  // Verdict reads the indent from a field, so it has to be put back before the next check writes.
  m_nVerdictIndent = 4;
  Book(rtf, "\n");
  return shear && tension && tenon ? 1 : 0;
}

// Checks the wall body at depth hs for eccentricity, compression, tension and shear. It cuts m at
// that depth, so the caller's object is changed. d0 is the depth from which Zy is measured upward.
int CZM_JiSuan_ZJQ::JieMian_YanSuan(CDTQ_ZhongLi* m, float d0, float hs, int section) {
  const int slot = std::clamp(section, 0, kMaxJM - 1);
  // Marked as failed first, so that the early returns below leave a failure and not the result of
  // an earlier case.
  m_bJM_OK[slot] = 0;
  CRTF* rtf = m_pRTF;
  CutAt(m, hs);
  // These come from the last LiXi_JiSuan call, which must therefore have been made for the same
  // part of the wall.
  const float Ws = m_fG_DingTu, xs = m_fX_DingTu;
  float x[12], y[12];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 11);
  if (n < 7) return 0;
  const float A = std::fabs(area_poli(n, x, y));
  float xc = 0, yc = 0;
  centroid_poli(n, x, y, xc, yc);
  float W = m_bZH_QiangZhong ? A * m->m_fQiTi_Gama : 0.0f;
  const float B = x[4] - x[6], a = x[5] - x[6], Zw = xc - x[6], x6 = x[6], y6 = y[6];
  float Fe = 0, V0 = 0, xe = 0, ye = 0;
  if (m->IsDiZhen() && m_bDiZhen) {
    Get_Force_DiZhen(m, hs, Fe, V0, xe, ye);
    if (m_bZH_DiZhen) Book(rtf, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", Fe, -ye);
    else Book(rtf, "    地震力未参与组合\n"), Fe = 0;
  }
  struct {
    float Xf = 0, Yf = 0, xf = 0, yf = 0, Xb = 0, Yb = 0, xb = 0, yb = 0, Xd = 0, Yd = 0, xd = 0, yd = 0;
  } w;
  if (m->IsJinShui()) {
    // A section inside the wall has no slab beneath it, so the water routine is made to use the
    // section line itself.
    m->m_nJiChuLeiXing = 0;
    Get_Force_Shui(m, w.Xf, w.Yf, w.xf, w.yf, w.Xb, w.Yb, w.xb, w.yb, w.Xd, w.Yd, w.xd, w.yd);
    Book(rtf, "    地下水作用力及合力作用点坐标(相对于墙面坡上角点)\n");
    Book(rtf, "                  X分力(kN)     Y分力(kN)     Xc(m)     Yc(m)\n");
    Book(rtf, "      墙面坡侧:   %10.2f %10.2f %10.2f %10.2f \n", w.Xf, w.Yf, w.xf, w.yf);
    Book(rtf, "      墙背坡侧:   %10.2f %10.2f %10.2f %10.2f \n", w.Xb, w.Yb, w.xb, w.yb);
    // The section carries the side pressures only, both components as hydrostatic pressure.
    const float k = m_bZH_ShuiYaLi ? m_fXiShu[8] : 0.0f;
    w.Xf *= k, w.Yf *= k, w.Xb *= k, w.Yb *= k;
  }
  // d is how far the reference level of Zy lies below the section. With d0 = 4.3, hs = 4 and Zy =
  // 1.5, the lever above the section is 1.2.
  const float Ex = m_fEx, Ey = m_fEy, Zy = m_fZy, d = d0 - hs;
  float zx = a - m->m_fBeiPo * (Zy - d);
  if (m_bZH_QiangZhong) {
    Book(rtf, "    验算截面以上，墙身截面积 = %.3f(m2)  重量 = %.3f kN\n", A, W);
    Book(rtf, "    相对于验算截面外边缘，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  }
  if (!m_bHuaPoTuiLi) {
    Book(rtf, "    相对于验算截面外边缘，Ey的力臂 Zx = %.3f (m)\n", zx);
    Book(rtf, "    相对于验算截面外边缘，Ex的力臂 Zy = %.3f (m)\n", Zy - d);
  }
  if (m_bZH_QiangZhong) W *= m_fXiShu[0];
  Book(rtf, "    法向应力检算\n");
  if (m_bDiErPoLieMian) zx = a - std::tan(m_fAlfa2_PoLie) * Zy;
  // Moment about the outer edge of the section, positive when it presses the back side. ye is
  // negative downward, so hs + ye is the height of the seismic force above the section.
  float M = Zw * W + zx * Ey - (Zy - d) * Ex + (xs - x6) * Ws + (w.yf - y6) * w.Xf + (w.yb - y6) * w.Xb -
            (w.xf - x6) * w.Yf - (w.xb - x6) * w.Yb - (hs + ye) * Fe;
  float N = W + Ey + Ws - (w.Yf + w.Yb);
  float H = 0, V = 0, Mr = 0, Mo = 0;
  Added(m, x6, y6, -hs, H, V, Mr, Mo);
  N += V, M += Mr - Mo;
  if (N <= kTiny) {
    Verdict(false, "截面上竖向合力不大于0，截面验算不满足");
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn;
  Book(rtf, "      作用于验算截面的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  Book(rtf, "      相对于验算截面外边缘，合力作用力臂 Zn = %.3f(m)\n", Zn);
  Write_B_e(1, nullptr, rtf, B, e);
  // The section's verdicts sit one step deeper than the sliding ones.
  m_nVerdictIndent = 6;
  const float rs = m_fPianXin_JieMian;
  const bool ecc = std::fabs(e) <= rs * B;
  Verdict(ecc, ecc ? "截面上偏心距验算满足: e1= %.3f <= %.3f*%.3f = %.3f(m)" : "截面上偏心距验算不满足: e1= %.3f > %.3f*%.3f = %.3f(m)",
          e, rs, B, rs * B);
  // A straight-line distribution without the triangle used under the base, so a negative value is
  // tension: N = 100, B = 1 and e = 0.25 give 250 at the face and -50 at the back.
  const float s1 = N / B * (1 + 6 * e / B), s2 = N / B * (1 - 6 * e / B);
  Book(rtf, "      截面上压应力: 面坡=%.3f(kPa)  背坡=%.3f(kPa)\n", s1, s2);
  const float smax = std::max(s1, s2), smin = std::min(s1, s2);
  // Permissible stresses of the wall material, each raised by the factor of the current case.
  const float ya = m_fRongXu_Ya * m_fTiGao_Ya, la = m_fRongXu_4 * m_fTiGao_La, ja = m_fRongXu_Jian * m_fTiGao_Jian;
  // The section takes tension, so its linear stresses hold even with the resultant beyond it:
  // the tension check and the eccentricity check above decide such a section.
  const bool comp = smax <= ya;
  Verdict(comp, comp ? "压应力验算满足: 计算值= %.3f <= %.3f(kPa)" : "压应力验算不满足: 计算值= %.3f > %.3f(kPa)", smax, ya);
  bool tens = true;
  // A section pressed over its full width has no tension to report and keeps the initial pass.
  if (smin <= 0) {
    tens = -smin <= la;
    Verdict(tens, tens ? "拉应力验算满足: 计算值= %.3f <= %.3f(kPa)" : "拉应力验算不满足: 计算值= %.3f > %.3f(kPa)", -smin, la);
  }
  Book(rtf, "    切向应力检算\n");
  // Friction from the normal force is deducted before the rest is spread over the section. A
  // negative value means friction alone carries the level force, and the check passes.
  const float tau = (Ex + Fe - N * m->m_fQiTiMoCa + H) / B;
  const bool sh = tau <= ja;
  Verdict(sh, sh ? "剪应力验算满足: 计算值= %.3f <= %.3f(kPa)" : "剪应力验算不满足: 计算值= %.3f > %.3f(kPa)", tau, ja);
  m_nVerdictIndent = 4;
  m_bJM_OK[slot] = ecc && comp && tens && sh ? 1 : 0;
  return m_bJM_OK[slot];
}
