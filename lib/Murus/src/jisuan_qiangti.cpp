// Sliding, overturning and base checks of a wall acting as one body.
#include "murus/jisuan_qiangti.h"
#include "murus/jisuan_banzhongli.h"
#include "wall_calc.h"

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <string>
#include <utility>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/tuyali.h"

namespace {
constexpr float kPi = 3.1415927f;
}  // namespace

namespace murus::calc {
void SlideLine(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, bool ok, bool failure, const char* fmt, ...) {
  char line[sizeof j.m_szLine];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(line, sizeof line, fmt, ap);
  va_end(ap);
  if (m.m_nType != DTQ_BANZHONGLI) return j.CheckLine(f, ok, "%s", line);
  if (failure) return murus::calc::MarkedFailure(j, f, "%s", line);
  j.ColourLine(f, ok, "%s", line);
}
}  // namespace murus::calc

int Murus_ChengZai_YanSuan(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* book, float sToe, float sHeel, float sMean) {
  const int k = std::clamp(j.m_nCurGK, 0, CDTQ_JiSuan::kMaxGK - 1);
  const float fa = m->m_nJiChuLeiXing == 3 ? m->m_JcHuanTianTu.m_fChengZaiLi : m->m_fChengZaiLi;
  j.m_fRongXu_QiangZhi[k] = fa * j.m_fTiGao_QiangZhi, j.m_fRongXu_QiangZhong[k] = fa * j.m_fTiGao_QiangZhong;
  j.m_fRongXu_PingJun[k] = fa * j.m_fTiGao_PingJun;
  const int ok = CDTQ_JiSuan::PressuresStandOnTheBase(sToe, sHeel, sMean) && sToe <= j.m_fRongXu_QiangZhi[k] &&
                 sHeel <= j.m_fRongXu_QiangZhong[k] && sMean <= j.m_fRongXu_PingJun[k];
  // The book lines come from the shared writer; the verdict does not depend on them.
  if (book) j.Out_BCF_Result(m, book, sToe, sHeel, sMean);
  j.m_bChengZai_OK = ok;
  return ok;
}

float Murus_DiZhenLi(CDTQ_Base* m, float W, float xw, float yw, float Wtu, float xtu, float ytu, float Ht, float& xs,
                     float& ys, Murus_DiZhenXiang* terms) {
  xs = ys = 0;
  if (!m || !m->IsDiZhen() || m->m_nLieDu <= 0) return 0;
  const float G = std::max(W + Wtu, 1e-5f);
  xs = (Wtu * xtu + W * xw) / G, ys = (Wtu * ytu + W * yw) / G;
  const CDiZhenPara& d = m->m_DiZhen;
  const float Ci = m->m_nBiaoZhun == BZ_GONGLU ? d.ZhongYao_GL(m->m_nGongLuDengJi) : d.m_fZhongYao;
  const float Cz = m->m_nBiaoZhun == BZ_TIELU ? d.Cz_TL(m->m_nDiJiTuLeiXing) : d.m_fCz;
  const float hi = Ht + ys;
  // The highway seismic rules give the coefficient directly, the design acceleration, and leave a
  // mass at the base undistributed.
  const bool given = d.m_bGongLu2013 != 0;
  const float Kh = given ? d.m_fJSD : d.GetKh();
  const float psi = given && hi < 1e-5f ? 1.0f : d.Get_FenBuXiShu(hi, Ht, 0, -1);
  if (terms) *terms = {G, hi, Ci, Cz, Kh, psi};
  return Ci * Cz * Kh * psi * G * m->m_fDiZhenTiaoZheng;
}

void Murus_Out_Worst_Heading(FILE* fp) {
  if (!fp) return;
  const std::string rule(49, '=');
  fprintf_stored(fp, "\n%s\n    各组合最不利结果\n%s\n\n", rule.c_str(), rule.c_str());
}

namespace {
// A combination governs only when it is below the start value and every one before it: of equal
// values the first combination governs, and with none below the start value the first is named.
template <class F>
int Least(int n, float start, F value) {
  int w = 0;
  for (int i = 0; i < n; ++i)
    if (value(i) < start) start = value(i), w = i;
  return w;
}

bool Equations(const CDTQ_Base* m, const Murus_WenDingZuHe& d) {
  return m->m_nBiaoZhun == BZ_GONGLU && d.HuaYiFC && d.QingFuFC && !(d.keyHidesEquations && m->m_bTuSun);
}

// Each combination is held to the [Kc] and [K0] its record took when its factors were set.
const CDTQ_HeZaiZuHe& Record(const CDTQ_Base* m, int i) { return m->m_ZuHe[std::clamp(i, 0, CDTQ_Base::kMaxZuHe - 1)]; }
}  // namespace

bool Murus_Out_Worst_SlidingOnly(const CDTQ_Base& m, const Murus_WenDingZuHe& d) {
  return d.slidingOnly || (m.m_bTuSun && m.m_nTuSunSheJi);
}

int Murus_Out_Worst_HuaYi(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* fp, const Murus_WenDingZuHe& d) {
  if (!fp || !m) return 0;
  const int n = std::clamp(d.n, 0, static_cast<int>(CDTQ_JiSuan::kMaxGK));
  if (n <= 0) return 0;
  const bool gl = Equations(m, d);
  auto KcReq = [&](int i) { return Record(m, i).m_fXiShuA; };
  // The factor shown is the kept margin over the governing combination's own requirement, added back.
  auto sliding = [&](const float* K, const float* T, const float* R, bool lineEnd, const char* pass, const char* fail) {
    const int c = Least(n, 1e8f, [&](int i) { return K[i] - KcReq(i); });
    const float Kc = (K[c] - KcReq(c)) + KcReq(c);
    fprintf_stored(fp, "\n    安全系数最不利为：组合%d(%s)\n", c + 1, d.names[c].GetString());
    fprintf_stored(fp, lineEnd ? "    抗滑力 = %.3f(kN),滑移力 = %.3f(kN)。\n" : "    抗滑力 = %.3f(kN),滑移力 = %.3f(kN)。",
                   R[c], T[c]);
    if (Kc <= KcReq(c)) j.CheckLine(fp, false, fail, Kc, KcReq(c));
    else if (T[c] < 0) j.CheckLine(fp, false, "    滑移力为负值，不计算抗滑移稳定安全系数！\n");
    else j.CheckLine(fp, true, pass, Kc, KcReq(c));
  };
  fprintf_stored(fp, "(一) 滑移验算\n");
  // Steps cut into rock do not slide: their sliding section is this line alone.
  if (d.steppedNoSliding) fprintf_stored(fp, "    因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性\n\n");
  if (!d.steppedNoSliding) {
    sliding(d.Kc, d.T, d.R, d.lineEnds, "    滑移验算满足: Kc =  %.3f > %.3f\n", "    滑移验算不满足: Kc = %.3f <= %.3f\n");
    if (gl) {
      const int b = Least(n, 100000.0f, [&](int i) { return d.HuaYiFC[i]; });
      fprintf_stored(
          fp, d.lineEnds ? "\n    滑动稳定方程验算最不利为：组合%d(%s)\n" : "    滑动稳定方程验算最不利为：组合%d(%s)",
          b + 1, d.names[b].GetString());
      if (d.HuaYiFC[b] > 0.00001f) j.CheckLine(fp, true, "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0\n", d.HuaYiFC[b]);
      else j.CheckLine(fp, false, "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0\n", d.HuaYiFC[b]);
    }
    if (d.T2 && d.R2 && d.Kc2)
      sliding(d.Kc2, d.T2, d.R2, true, "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f\n",
              "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f\n");
  }
  // Sizing the key, the governing key closes the sliding section.
  if (m->m_bTuSun && m->m_nTuSunSheJi) Murus_Out_Worst_TuSun(j, fp);
  return 1;
}

int Murus_Out_Worst_QingFu(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* fp, const Murus_WenDingZuHe& d) {
  if (!fp || !m) return 0;
  const int n = std::clamp(d.n, 0, static_cast<int>(CDTQ_JiSuan::kMaxGK));
  if (n <= 0) return 0;
  auto K0Req = [&](int i) { return Record(m, i).m_fXiShuB; };
  const int o = Least(n, 100000.0f, [&](int i) { return d.K0[i] - K0Req(i); });
  const float K0 = (d.K0[o] - K0Req(o)) + K0Req(o);
  fprintf_stored(fp, "(二) 倾覆验算\n\n    安全系数最不利为：组合%d(%s)\n", o + 1, d.names[o].GetString());
  fprintf_stored(fp, "    抗倾覆力矩 = %.3f(kN-M),倾覆力矩 = %.3f(kN-m)。", d.Mr[o], d.Mo[o]);
  if (K0 > K0Req(o)) j.CheckLine(fp, true, "    倾覆验算满足: K0 = %.3f > %.3f\n", K0, K0Req(o));
  else j.CheckLine(fp, false, "    倾覆验算不满足: K0 = %.3f <= %.3f\n", K0, K0Req(o));
  if (Equations(m, d)) {
    const int b = Least(n, 100000.0f, [&](int i) { return d.QingFuFC[i]; });
    fprintf_stored(fp, "    倾覆稳定方程验算最不利为：组合%d(%s)", b + 1, d.names[b].GetString());
    if (d.QingFuFC[b] > 0.00001f) j.CheckLine(fp, true, "    倾覆稳定方程满足: 方程值 = %.3f(kN-m) > 0.0\n", d.QingFuFC[b]);
    else j.CheckLine(fp, false, "    倾覆稳定方程不满足: 方程值 = %.3f(kN-m) <= 0.0\n", d.QingFuFC[b]);
  }
  return 1;
}

int Murus_Out_Worst_WenDing(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* fp, const Murus_WenDingZuHe& d) {
  if (!fp) return 0;
  const int n = std::clamp(d.n, 0, static_cast<int>(CDTQ_JiSuan::kMaxGK));
  if (n <= 0) return 0;
  if (d.heading) Murus_Out_Worst_Heading(fp);
  Murus_Out_Worst_HuaYi(j, m, fp, d);
  // Sizing the key, or asked for the key alone, the wall was checked for sliding alone: the
  // records of overturning and the base hold nothing any combination calculated.
  if (Murus_Out_Worst_SlidingOnly(*m, d)) return 1;
  Murus_Out_Worst_QingFu(j, m, fp, d);
  return Murus_Out_Worst_DiJi(j, m, fp, n, d.names, d.eRatio, d.paHuanTian);
}

int Murus_Out_Worst_DiJi(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* fp, int n, const CString* names, const float* r,
                         const float* paHuanTian) {
  if (!fp) return 0;
  // The allowed eccentricity ratio each combination was checked with is in that combination's working
  // copy of the wall, not in the wall the closing part is given: the checks keep it for it.
  auto worst = [&](auto excess) {
    int w = 0;
    float best = -100000;
    for (int i = 0; i < n; ++i)
      if (excess(i) > best) best = excess(i), w = i;
    return w;
  };
  const float B = j.m_fB_JiDi;
  const float* e = j.m_fPianXinJu;
  const int we = worst([&](int i) { return std::fabs(e[i]) - r[i] * B; });
  fprintf_stored(fp, "(三) 地基验算\n");
  fprintf_stored(fp, "\n    作用于基底的合力偏心距验算最不利为：组合%d(%s)\n", we + 1, names[we].GetString());
  const float ae = std::fabs(e[we]), re = r[we];
  if (re * B >= ae) j.CheckLine(fp, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)\n", ae, re, B, re * B);
  else j.CheckLine(fp, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)\n", ae, re, B, re * B);
  // Steps on rock and piles carry the load of a wall on them: the soil's bearing is not checked.
  if (m->m_nJiChuLeiXing != 2 && m->m_nJiChuLeiXing != 4) {
    struct {
      const char* head;
      const float *p, *a;
      const char *yes, *no;
    } rows[] = {{"\n    墙趾处地基承载力验算最不利为：组合%d(%s)\n", j.m_fYingLi_QiangZhi, j.m_fRongXu_QiangZhi,
                 "    墙趾处地基承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", "    墙趾处地基承载力验算不满足:  压应力=%.3f > %.3f(kPa)\n"},
                {"\n    墙踵处地基承载力验算最不利为：组合%d(%s)\n", j.m_fYingLi_QiangZhong, j.m_fRongXu_QiangZhong,
                 "    墙踵处地基承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", "    墙踵处地基承载力验算不满足:  压应力=%.3f > %.3f(kPa)\n"},
                {"\n\t地基平均承载力验算最不利为：组合%d(%s)\n", j.m_fYingLi_PingJun, j.m_fRongXu_PingJun,
                 "    地基平均承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", "    地基平均承载力验算不满足:  压应力=%.3f > %.3f(kPa)\n"}};
    bool all = true;
    for (const auto& row : rows) {
      // A case whose pressures are negative has its resultant outside the base: it is the worst of all.
      const int w = worst([&](int i) { return row.p[i] < 0 ? 1e30f : row.p[i] - row.a[i]; });
      fprintf_stored(fp, row.head, w + 1, names[w].GetString());
      const bool ok = row.p[w] >= 0 && row.p[w] <= row.a[w];
      if (row.p[w] < 0) j.CheckLine(fp, false, "    合力作用点超出基础范围，基底压应力为负值，地基承载力验算不满足\n");
      else j.CheckLine(fp, ok, ok ? row.yes : row.no, row.p[w], row.a[w]);
      all = all && ok;
    }
    j.m_bChengZai_OK = all ? 1 : 0;
  }
  if (paHuanTian && m->m_nJiChuLeiXing == 3) {
    auto allowed = [&](int i) { return paHuanTian[i]; };
    const int w = worst([&](int i) { return j.m_fYingLi_HuanTian[i] - allowed(i); });
    fprintf_stored(fp, "\n    换填土基础下地基承载力验算最不利为：组合%d(%s)\n", w + 1, names[w].GetString());
    const float p = j.m_fYingLi_HuanTian[w], a = allowed(w);
    if (p <= a) j.CheckLine(fp, true, "    换填土基础下地基承载力验算满足:  扩散后压应力=%.3f <= %.3f(kPa)\n", p, a);
    else j.CheckLine(fp, false, "    换填土基础下地基承载力验算不满足:  扩散后压应力=%.3f > %.3f(kPa)\n", p, a);
  }
  return 1;
}

float Murus_MaoZhuang_Ng(const CDTQ_Base& m, FILE* f, float A, float Wj) {
  const CDTQJc_MaoZhuang& p = m.m_JcMaoZhuang;
  // Bars lose 2 mm to corrosion; the rows share the wall's length by their spacing.
  const float d = (p.m_fGangJinZhiJing - 2) / 1000;
  const float Ag = kPi * d * d / 4 * p.m_nPaiShu / std::max(p.m_fZongXiangJianJu, 1e-5f), Ng = Ag * p.m_fRongXuJian;
  if (f) {
    fprintf_stored(f, "    因墙下基础为锚桩式基础，所以需要验算基础底面的滑移稳定性\n");
    fprintf_stored(f, "    单位长度内锚杆截面积 Ag = %.3f(mm2) 锚杆增加的抗滑力 Ng=%.3f(kN)\n", Ag * 1e6f, Ng);
    if (A > 0) fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", A, Wj);
  }
  return Ng;
}

float Murus_MaoZhuang_Mmao(const CDTQ_Base& m, FILE* f, float B, float A, float Wj, float xj) {
  const CDTQJc_MaoZhuang& p = m.m_JcMaoZhuang;
  const float d = (p.m_fGangJinZhiJing - 2) / 1000, Tb = kPi * d * d / 4 * p.m_fRongXuLa;
  const float Ts = kPi * p.m_fMaoKongZhiJing / 1000 * p.m_fYouXiaoShenDu * p.m_fRongXuJian_KongBi, P = std::min(Tb, Ts);
  const int rows = std::clamp(p.m_nPaiShu, 0, CDTQJc_MaoZhuang::kMax);
  const float an = rows > 0 ? p.m_fJuBianYuan[rows - 1] : 0;
  // The rows pull in proportion to their distance from the cap's toe, the last at full force; a row
  // farther from the toe than the wall's base is wide, under the base's heel end, is left out, on
  // the safe side.
  float Mmao = 0;
  if (an > 0.001f)
    for (int i = 0; i < rows; ++i)
      if (p.m_fJuBianYuan[i] < B) Mmao += P * p.m_fJuBianYuan[i] * p.m_fJuBianYuan[i] / (an * std::max(p.m_fZongXiangJianJu, 1e-5f));
  if (f) {
    fprintf_stored(f, "    基础为锚桩式基础，验算挡土墙绕基础趾点的倾覆稳定性\n");
    fprintf_stored(f, "    单根锚杆的设计抗拔力 = %.3f(kN)(孔壁抗剪%.3f(kN) 钢筋抗拉%.3f(kN))\n", P, Ts, Tb);
    fprintf_stored(f, "    单位长度内锚杆的抗倾覆力矩Mmao=%.3f(kN-m)\n", Mmao);
    if (A > 0) {
      fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", A, Wj);
      fprintf_stored(f, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", p.m_fJinBian + xj);
    }
  }
  return Mmao;
}

float Murus_MaoZhuang_W(const CDTQ_JiSuan& j, const CDTQ_Base& m, float B0, float& xj, float* area) {
  float A = 0, y = 0;
  xj = 0;
  m.m_JcMaoZhuang.GetJiHeCanShu(B0, A, xj, y);
  if (area) *area = std::fabs(A);
  // The cap weighs what the wall's weight does in the combination, unfactored: the checks take it
  // as it is and the stability equations weigh it themselves.
  return std::fabs(A) * m.m_JcMaoZhuang.m_fGama * j.m_bZH_QiangZhong;
}

int Murus_HuanTianTu_YanSuan(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* f, float N, float xt, float yt, float xh, float yh,
                             float& p, float& pa) {
  const CDTQJc_HuanTianTu& t = m->m_JcHuanTianTu;
  const float hf = t.m_fH, d1 = hf + (yt - yh), tn = std::tan(t.m_fKuoSanJiao * 3.1415927f / 180);
  // The base's load spreads through the fill at its spreading angle, down to the soil below it.
  const float Bs = (xh - xt) + tn * hf + tn * d1;
  p = N / std::max(Bs, 1e-5f) + std::max(d1, hf) * t.m_fGama;
  pa = m->m_fChengZaiLi * j.m_fTiGao_PingJun;
  const int ok = p <= pa;
  if (ok) j.CheckLine(f, true, "    换填土基础下地基承载力验算满足:  扩散后压应力=%.3f <= %.3f(kPa)", p, pa);
  else j.CheckLine(f, false, "    换填土基础下地基承载力验算不满足:  扩散后压应力=%.3f > %.3f(kPa)", p, pa);
  j.m_fYingLi_HuanTian[std::clamp(j.m_nCurGK, 0, CDTQ_JiSuan::kMaxGK - 1)] = p;
  return ok;
}

float Murus_JiDi_MoCa2(const CDTQ_Base& m) {
  return m.m_nJiChuLeiXing == 3 ? m.m_JcHuanTianTu.m_fMoCaXiShu : m.m_fDiJiMoCa2;
}

float Murus_JiDi_Gama(const CDTQ_Base& m) { return m.m_nJiChuLeiXing == 3 ? m.m_JcHuanTianTu.m_fGama : m.m_fDiJi_Gama; }

const char* Murus_JiChu_Text(const CDTQ_Base& m) {
  if (m.m_nJiChuLeiXing == 4) return "    基础为锚桩式基础，不作强度验算\n\n";
  if (m.m_nJiChuLeiXing == 2) return "    基础为台阶式基础，不作强度验算\n\n";
  return m.m_nJiChuLeiXing == 3 ? "    基础为换填土基础，不作强度验算\n\n" : "    基础为天然地基，不作强度验算\n\n";
}

int Murus_TuSun_SheJi(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* f, int okWithout, float Kc, float N, float M, float B,
                      float Ex, float Es, float Px) {
  const int k = std::clamp(j.m_nCurGK, 0, CDTQ_JiSuan::kMaxGK - 1);
  j.m_nHuaYiNum = std::max(j.m_nHuaYiNum, k + 1);
  CTuSunDesign& r = j.m_TuSun[k];
  // The record holds the base width a key was sized on: a combination that needs no key, or whose
  // key could not be sized, keeps none.
  if (f) fprintf_stored(f, "    凸榫设计结果：\n");
  if (okWithout) {
    if (f) fprintf_stored(f, "    无凸榫时滑动稳定性验算已经满足要求，不需设置凸榫。\n");
    r.SetState(0, 0, 0, 0, 0);
    return 0;
  }
  if (Kc >= 1e8f) {
    if (f) fprintf_stored(f, "    无凸榫时下滑力为负值，无法设计凸榫。\n");
    r.SetState(1, 0, 0, 0, 0);
    return 1;
  }
  // The design reads the base and the thrust from the calculation base; a shelf wall keeps its upper
  // and lower thrust there apart, and the checks after the design still need them so.
  struct KeepThrust {
    CDTQ_JiSuan& j;
    const float Ex, ExLower;
    ~KeepThrust() { j.m_fEx = Ex, j.m_fEx_XiaQiang = ExLower; }
  } keep{j, j.m_fEx, j.m_fEx_XiaQiang};
  j.m_fQiangDi_B = B, j.m_fEx = Ex, j.m_fEx_XiaQiang = 0, j.m_fShui_Px = Px, j.m_fDiZhen_Px = Es;
  float BT1 = 0, BT = 0, HT = 0;
  // The sizing is silent: whether its key holds is known only below.
  int s = j.DesignTuSun(m, BT1, BT, HT, nullptr, N, M);
  if (s == 1) {
    // Its own reason into the book.
    if (f) j.DesignTuSun(m, BT1, BT, HT, f, N, M);
    r.SetState(1, 0, 0, 0, 0);
    return 1;
  }
  if (s != 2 && s != 3) return s;
  // A key sized where the base pressure does not reach it holds nothing; the key is accepted only
  // when the sliding check with it, as a given key, passes.
  const float k1 = m->m_fTuSun_BT1, k2 = m->m_fTuSun_BT, k3 = m->m_fTuSun_HT, pp = j.m_fTuSun_pp;
  const int strength = j.m_bTuSunQiangDu_OK;
  m->m_fTuSun_BT1 = BT1, m->m_fTuSun_BT = BT, m->m_fTuSun_HT = HT;
  float R = 0, Rd = 0, sp = 0;
  const int acts = Murus_TuSun(j, m, nullptr, N, M, B, m->m_fJiDiMoCa, R, Rd, sp);
  const float T = Ex + Es - Px;
  const bool holds = acts > 0 && j.m_bTuSunQiangDu_OK && (T <= 0 || R / T > j.m_fKc);
  m->m_fTuSun_BT1 = k1, m->m_fTuSun_BT = k2, m->m_fTuSun_HT = k3;
  j.m_fTuSun_pp = holds ? pp : 0, j.m_bTuSunQiangDu_OK = strength;
  if (!holds) {
    r.SetState(1, 0, 0, 0, 0);
    murus::calc::SlideLine(j, *m, f, false, false, "    基底压应力达不到凸榫前沿，凸榫不起作用，凸榫设计失败！");
    return 1;
  }
  r.SetState(s, BT1, BT, HT, B);
  if (f) {
    if (s == 2) fprintf_stored(f, "    注意：基底宽度不够，凸榫后沿离墙踵太近，会使墙背主动土压力增大！\n");
    fprintf_stored(f, "    凸榫设计成功：BT1=%5.3f(m) BT=%5.3f(m) HT=%5.3f(m).\n\n", BT1, BT, HT);
  }
  return s;
}

void Murus_Out_Worst_TuSun(CDTQ_JiSuan& j, FILE* f) {
  const int s = j.Out_Worst_Result_TuSun();
  if (!f) return;
  const CTuSunDesign& w = j.m_TuSun_Worst;
  fprintf_stored(f, "\n    凸榫设计结果：\n");
  if (s == 0) {
    fprintf_stored(f, "    无凸榫时滑动稳定性验算已经满足要求，不需设置凸榫。\n");
  } else if (s == 1) {
    j.CheckLine(f, false, "    凸榫设计失败！");
  } else {
    if (s == 2) fprintf_stored(f, "    注意：基底宽度不够，凸榫后沿离墙踵太近，会使墙背主动土压力增大！\n");
    fprintf_stored(f, "    凸榫设计成功：BT1=%5.3f(m) BT=%5.3f(m) HT=%5.3f(m).\n", w.m_fBT1, w.m_fBT, w.m_fHT);
  }
}

void Murus_ShuiLi_Add(CDTQ_JiSuan::ShuiLi& to, const CDTQ_JiSuan::ShuiLi& s) {
  if (s[kPx] == 0 && s[kPy] == 0) return;
  const float Px = to[kPx] + s[kPx], Py = to[kPy] + s[kPy];
  to[kYp] = (to[kPx] * to[kYp] + s[kPx] * s[kYp]) / murus::calc::Safe(Px);
  to[kXp] = (to[kPy] * to[kXp] + s[kPy] * s[kXp]) / murus::calc::Safe(Py);
  to[kPx] = Px, to[kPy] = Py;
}

void Murus_Shui_PoQi(CDTQ_JiSuan& j, CDTQ_Base& m, float b, std::initializer_list<std::pair<float, float>> corners,
                     CDTQ_JiSuan::ShuiLi& back) {
  const float d = m.m_fPoQiShenDu, hf = murus::ShuiWei_Wai(m);
  if (!(m.m_bPoQiQiangBei && d > 0 && hf > 0)) return;
  float sx[8], sy[8];
  int n = 0;
  for (const auto& c : corners)
    if (n < 7) sx[n] = c.first, sy[n] = c.second, ++n;
  sx[n] = b + m.Get_X0Po(d), sy[n] = -d, ++n;
  CDTQ_JiSuan::ShuiLi w = {};
  j.Get_PxPyXpYp(n, sx, sy, hf, 1.0f, w[kPx], w[kPy], w[kXp], w[kYp]);
  Murus_ShuiLi_Add(back, w);
}

void Murus_DongShui(const CDTQ_JiSuan& j, const CDTQ_Base& m, CDTQ_JiSuan::ShuiLi& face, CDTQ_JiSuan::ShuiLi& back) {
  if (!(m.IsDiZhen() && j.m_bDiZhen && m.m_nLieDu > 0)) return;
  face[kPx] *= m.m_fDongShui_Mian, back[kPx] *= m.m_fDongShui_Bei;
}

void Murus_ShuiDing(CDTQ_JiSuan& j, float hf, float wf, float xf, float hb, float wb, float xb) {
  Murus_ShuiDing(j.m_ShuiDing, hf, wf, xf, hb, wb, xb);
}

void Murus_ShuiDing(CDTQ_JiSuan::ShuiLi& t, float hf, float wf, float xf, float hb, float wb, float xb) {
  CDTQ_JiSuan::ShuiLi_Clear({t});
  const float Pf = hf > 0 && wf > 0 ? -hf * wf * 10 : 0.0f, Pb = hb > 0 && wb > 0 ? -hb * wb * 10 : 0.0f;
  t[kPy] = Pf + Pb;
  if (std::fabs(t[kPy]) >= 1e-5f) t[kXp] = (Pb * xb + Pf * xf) / murus::calc::Safe(t[kPy]);
}

void Murus_Out_ShuiLi(FILE* f, CDTQ_JiSuan& j, const CDTQ_Base* m) {
  if (f) {
    fprintf_stored(f, "    地下水作用力及合力作用点坐标(相对于墙面坡上角点)\n");
    fprintf_stored(f, "                  X分力(kN)     Y分力(kN)     Xc(m)     Yc(m)\n");
    const CDTQ_JiSuan::ShuiLi* rows[4] = {&j.m_ShuiMian, &j.m_ShuiBei, &j.m_ShuiDi, &j.m_ShuiDing};
    // Under a foundation the base row is the water under the whole foundation.
    const bool footing = m && m->m_nJiChuLeiXing != 0 && m->m_nJiChuLeiXing != 3;
    const char* names[4] = {"      墙面坡侧:   ", "      墙背坡侧:   ", footing ? "      整个基础:   " : "      墙 底 面:   ",
                            "      墙 顶 面:   "};
    const int n = m && m->m_nBiaoZhun == BZ_SHUILI ? 4 : 3;
    for (int i = 0; i < n; ++i)
      fprintf_stored(f, "%s%10.2f %10.2f %10.2f %10.2f \n", names[i], (*rows[i])[kPx], (*rows[i])[kPy], (*rows[i])[kXp],
                     (*rows[i])[kYp]);
  }
  // The water standing on the top bears on the wall as the uplift does, and goes with it.
  Murus_ShuiLi_Add(j.m_ShuiDi, j.m_ShuiDing);
  CDTQ_JiSuan::ShuiLi_Clear({j.m_ShuiDing});
}

int Murus_TuSun(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* f, float N, float M, float B, float mu, float& R, float& Rd,
                float& sp) {
  R = Rd = sp = 0;
  const float BT1 = m->m_fTuSun_BT1, BT = m->m_fTuSun_BT, HT = m->m_fTuSun_HT;
  float st, sh, sk, b1, b2;
  if (!j.Get_JiDi_sigma123(N, M, B, BT1, st, sh, sk, b1, b2)) return -1;
  const float e = B / 2 - M / N;
  if (!(std::fabs(sk) >= 1e-5f || e <= 0)) {
    // The redistributed base pressure does not reach the key: it holds nothing.
    // The report is told as well why the key is left out.
    if (f) j.Put(f, "    因为基底应力重分布之后，其分布范围完全在凸榫左侧，凸榫不起作用。\n    按无凸榫情况计算抗滑移。\n");
    return 0;
  }
  // The key bears on the replaced fill where there is one.
  const float faiDeg = m->m_nJiChuLeiXing == 3 ? m->m_JcHuanTianTu.m_fFai : m->m_fDiJi_Fai;
  const float fai = faiDeg * kPi / 180, Kp = std::pow(std::tan(kPi / 4 + fai / 2), 2.0f);
  const float r = std::fabs(st) < 1e-5f && sk > 0 ? b2 / std::max(BT1, 1e-5f) : 1.0f;
  sp = (st + sk) / 2 * r * Kp * m->m_fTuSun_Kp;
  if (f) {
    fprintf_stored(f, "    基础底压应力: 墙趾=%.3f  凸榫前沿=%.3f 墙踵=%.3f(kPa)\n", st, sk, sh);
    fprintf_stored(f, "    凸榫前沿被动土压应力=%.3f(kPa)\n", sp);
  }
  j.YanSuan_TuSun_QiangDu(f, sp, HT, BT, m->m_fTuSun_LaYingLi, m->m_fTuSun_JianYingLi);
  R = std::max(0.0f, (sh + sk) / 2 * b1 * mu + HT * sp);
  Rd = (sh + sk) * 0.55f * b1 * mu + 0.3f * HT * sp;
  return 1;
}

void Murus_JieMian_JiXian(CDTQ_JiSuan& j, FILE* f, const CDTQ_Base& c, float Nd, float ed, float e, float B, float h,
                          Murus_JiXian& r, const char* failQ) {
  r = Murus_JiXian();
  if (f) fprintf_stored(f, "[极限状态法]: \n");
  const float g0 = c.m_fZhongYaoXing, Ra = c.m_fJiXian_Ya * 1000, fcd = c.m_fSheJi_Ya * 1000;
  const float ak = Get_alfak(ed, B), bs = 2 * h / B;
  // Slender members lose capacity to bending out of their plane; a stocky one gains nothing.
  const float den = std::max(1 + c.m_fAlphaS * bs * (bs - 3) * (1 + 16 * (e / B) * (e / B)), 1e-5f);
  const float psi = std::min(1 / den, 1.0f);
  if (f) {
    fprintf_stored(f, "      \t重要性系数γ0 = %.3f\n      \t验算截面上的轴向力组合设计值Nd = %.3f(kN)\n", g0, Nd);
    fprintf_stored(f, "      \t轴心力偏心影响系数αk = %.3f\n      \t挡墙构件的计算截面每沿米面积A = %.3f(m2)\n", ak, B);
    if (c.m_bSheJiZhi) fprintf_stored(f, "      \t材料抗压强度设计值fcd = %.3f(kPa)\n", fcd);
    else fprintf_stored(f, "      \t材料抗压极限强度Ra = %.3f(kPa)\n      \t圬工构件或材料的抗力分项系数γf = %.3f\n", Ra,
                        c.m_fKangLiXiShu);
    fprintf_stored(f, "      \t偏心受压构件在弯曲平面内的纵向弯曲系数Ψk = %.3f\n", psi);
  }
  if (ak < 1e-5f) j.CheckLine(f, false, "      \t不合理：轴心力偏心影响系数αk<0，所得结果将没有意义!");
  const float gf = std::fabs(c.m_fKangLiXiShu) < 1e-5f ? 1e-5f : c.m_fKangLiXiShu;
  r.S = g0 * Nd, r.R = c.m_bSheJiZhi ? ak * B * fcd : ak * B * Ra / gf;
  if (f) fprintf_stored(f, "\n      \t计算强度时:\n");
  r.okQ = r.S <= r.R;
  if (r.okQ) j.CheckLine(f, true, "      \t强度验算满足: 计算值= %.3f <= %.3f(kN)", r.S, r.R);
  else j.CheckLine(f, false, failQ ? failQ : "       \t强度验算不满足: 计算值= %.3f > %.3f(kN)", r.S, r.R);
  if (f) fprintf_stored(f, "      \t计算稳定时:\n");
  r.RPsi = r.R * psi;
  r.okW = r.S <= r.RPsi;
  if (r.okW) j.CheckLine(f, true, "      \t稳定验算满足: 计算值= %.3f <= %.3f(kN)", r.S, r.RPsi);
  else j.CheckLine(f, false, "      \t稳定验算不满足: 计算值= %.3f > %.3f(kN)", r.S, r.RPsi);
}

void Murus_JieMian_JiXian_NM(CDTQ_JiSuan& j, FILE* f, const CDTQ_Base& c, float N, float M, float dN, float dM, float B,
                             float e, float h, Murus_JiXian& r, const char* failQ) {
  const float Nd = j.m_fZuHeXiShu * (N + dN), Md = j.m_fZuHeXiShu * (M + dM);
  const float ed = B / 2 - Md / (std::fabs(Nd) < 1e-5f ? 1e-5f : Nd);
  Murus_JieMian_JiXian(j, f, c, Nd, ed, e, B, h, r, failQ);
}
