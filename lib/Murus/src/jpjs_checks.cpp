// The checks of a gravity-type building-slope wall in one combination:
// sliding (inclined base, shear key), overturning, base eccentricity and
// bearing, and the plain-concrete or masonry section of the body.
#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "drawkit3d/rtf.h"
#include "murus/jpdtq.h"
#include "murus/jpjs_zhongli.h"
#include "rebarc/WallCheck.h"

namespace {
constexpr float kTol = 0.00001f;
constexpr float kPi = 3.1415927f;

// The slab's outline runs from the wall toe along the wall base, then round the slab by its heel
// base corner, its toe base corner and the top of its toe end.
constexpr int kSlabHeelBase = 2, kSlabToeBase = 3;

// Slab toe base corner relative to the wall toe (dx in front, dy below). On an inclined base the
// top of the toe end can stand farther out than its base corner: the corner is taken by its place.
void SlabToe(CJPDTQ_Base* m, float B, float n, float& dx, float& dy) {
  // Both offsets stay 0 without a slab, so callers can add them unconditionally. The outline must
  // have at least four points before its corner at index 3 is read, and its coordinates are
  // negated because it is measured from the wall toe towards the heel and upwards.
  dx = dy = 0;
  if (m->m_nJiChuLeiXing != 1) return;
  float x[20], y[20];
  if (m->m_JcHNTDiBan.GetJiaoDian(B, x, y, n) <= kSlabToeBase) return;
  dx = -x[kSlabToeBase], dy = -y[kSlabToeBase];
}

// Gives the strength in N/mm²; callers multiply by 1000 to get kPa. A grade missing from the
// material table falls back to a fixed value, so the check still runs.
float Ft(int grade) {
  Con_Prop p;
  return get_rc_property(grade, &p) ? p.ft : 1.43f;
}
float Fc(int grade) {
  Con_Prop p;
  return get_rc_property(grade, &p) ? p.fc : 14.3f;
}
}  // namespace

// ---------------------------------------------------------------- sums

int CJPDTQ_JiSuan_ZhongLi::Get_W_and_M(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& H, int kind,
                                       int bz) {
  // Partial factors apply to design sums alone: kind must be 1 and bz 0. With bz set, or any other
  // kind, all factors are 1 and the sums are characteristic values.
  const bool design = kind == 1 && !bz;
  const float fW = design ? m_fFX_QiangZhong : 1, fE = design ? m_fFX_TuYaLi : 1, fS = design ? m_fFX_TianTu : 1;
  const float W = m_fQiangShen_W * fW, Wj = m_fJiChu_W * fW, Ex = m_fEx * fE, Ey = m_fEy * fE;
  const float Ws1 = m_fWs1 * fS, Ws2 = m_fWs2 * fS;
  float t = std::tan(m_fAlfa);
  // For these earth pressure methods the back's slope is left out, so Ey acts at the full base
  // width from the toe. For the others its arm shrinks by the slope times the height Zy.
  if (m_nTuYaLiFangFa == 1 || m_nTuYaLiFangFa == 2 || m_nTuYaLiFangFa == 4) t = 0;
  const float D = m_fQiangDi_Y2 - m_fQiangDi_Y1, Zy = m_fZy;
  // Moments are taken about the wall toe moved dx forward and dy down, restoring positive. Zy is
  // measured from the heel end of the base, which lies D below the toe, so Ex has the arm Zy - D +
  // dy: with Zy = 2, D = 0.3 and dy = 0.5 it is 2.2 m.
  M = (m_fQiangShen_X - m_fQiangDi_X2 + dx) * W + (dx + m_fQiangDi_B - t * Zy) * Ey - (Zy - D + dy) * Ex +
      (dx + m_fXs1 - m_fQiangDi_X2) * Ws1 + (dx + m_fAs2) * Ws2;
  // N, M and H are assigned here, not added to, so this sum must run before Get_W_and_M_FuJia,
  // which accumulates on top of it.
  N = W + Ey + Ws1 + Ws2;
  H = Ex;
  // The slab's centroid is measured from the wall toe, so its arm to the shifted point is dx plus
  // that distance.
  if (m->m_nJiChuLeiXing == 1) N += Wj, M += (dx + m_fJiChu_X) * Wj;
  return 1;
}

// Adds water, seismic force and extra loads to sums already begun by Get_W_and_M or
// Get_W_and_M_JieMian. dx and dy must be the same as in that first sum, or the moments would refer
// to two different points.
int CJPDTQ_JiSuan_ZhongLi::Get_W_and_M_FuJia(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& H,
                                             int withSeismic, int bz) {
  const bool design = withSeismic && !bz;
  const float fF = design ? m_fXiShu_MianShui : 1, fB = design ? m_fFX_ShuiYaLi : 1, fD = design ? m_fFX_FuLi : 1;
  const ShuiLi* g[4] = {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi, &m_ShuiDing};
  const float f[4] = {fF, fB, fD, fD};
  // Water components count positive upwards and towards the heel, so they are subtracted from N
  // and H. An uplift of 10 kN at 1.5 m behind the moment point lowers N by 10 and M by 15.
  for (int i = 0; i < 4; ++i) {
    const float X = (*g[i])[kPx] * f[i], Y = (*g[i])[kPy] * f[i];
    N -= Y;
    M -= (dx + (*g[i])[kXp] - m_fQiangDi_X2) * Y;
    M += (dy + (*g[i])[kYp] - m_fQiangDi_Y2) * X;
    H -= X;
  }
  // The withSeismic argument switches this force on, and its factor applies to design sums alone.
  // It pushes the way Ex does: it adds to H and takes from the restoring moment.
  const float F = withSeismic ? m_fDiZhen_Px * (design ? m_fFX_DiZhen : 1) : 0;
  M -= (dy + m_fDiZhen_Yp - m_fQiangDi_Y2) * F;
  H += F;
  float sx = 0, sy = 0, mr = 0, mo = 0;
  m->GetFuJiaLi_HuaYi(m_nCurGK, sx, sy, -100000, withSeismic, bz);
  // The extra loads need the moment point in wall coordinates, so the offsets are subtracted from
  // the toe's position instead of being added to an arm.
  m->GetFuJiaLi_QingFu(m_nCurGK, m_fQiangDi_X2 - dx, m_fQiangDi_Y2 - dy, mr, mo, -100000, withSeismic, bz);
  const float k = withSeismic ? m->m_fFuJiaLiXiShu : 1;
  H += sx * k, N += sy * k, M += (mr - mo) * k;
  return 1;
}

// Uses the arms of Get_W_and_M but keeps overturning and restoring moments apart, since the safety
// factor needs their ratio and not their difference. All loads enter without partial factors. Both
// results are assigned, so this runs before Get_M_QFKQF_FuJia.
int CJPDTQ_JiSuan_ZhongLi::Get_M_QFKQF(CJPDTQ_Base* m, float dx, float dy, float& Mov, float& Mres) {
  float t = std::tan(m_fAlfa);
  if (m_nTuYaLiFangFa == 1 || m_nTuYaLiFangFa == 2 || m_nTuYaLiFangFa == 4) t = 0;
  const float D = m_fQiangDi_Y2 - m_fQiangDi_Y1, Zy = m_fZy;
  Out("\t相对于墙趾点：\n");
  Out("\t墙身重力的力臂 = %.3f(m) Ey的力臂 = %.3f(m) Ex的力臂 = %.3f(m)\n", m_fQiangShen_X - m_fQiangDi_X2,
      m_fQiangDi_B - t * Zy, Zy - D);
  if (m->m_nType == 5 || m->m_nType == 6)
    Out("\t墙踵板上土重的力臂 = %.3f(m) 墙趾板上土重的力臂 = %.3f(m)\n", m_fXs1 - m_fQiangDi_X2, m_fAs2);
  if (m->m_nJiChuLeiXing == 1) {
    Out("\t基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n");
    Out("\t基础截面积 = %.3f(m^2~)  基础重量 Wj= %.3f(kN)\n", m_fJiChu_A, m_fJiChu_W);
    Out("\t基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + m_fJiChu_X);
    // With a slab the pivot is its own toe, so every vertical load gains dx of arm and Ex gains
    // dy. The slab's weight joins the restoring side.
    Mres = (m_fQiangShen_X - m_fQiangDi_X2 + dx) * m_fQiangShen_W + (m_fQiangDi_B - t * Zy + dx) * m_fEy +
           (dx + m_fJiChu_X) * m_fJiChu_W + (dx + m_fXs1 - m_fQiangDi_X2) * m_fWs1 + (dx + m_fAs2) * m_fWs2;
    Mov = (Zy - D + dy) * m_fEx;
  } else {
    Out("\t验算挡土墙绕墙趾的倾覆稳定性\n");
    Mres = (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + (m_fQiangDi_B - t * Zy) * m_fEy +
           (m_fXs1 - m_fQiangDi_X2) * m_fWs1 + m_fAs2 * m_fWs2;
    Mov = (Zy - D) * m_fEx;
  }
  return 1;
}

// Adds the remaining loads to both moments. a and b are the pivot's coordinates with the sign
// turned, so a load at height y has the arm b + y; that is why the extra loads receive -a and -b
// as the pivot.
int CJPDTQ_JiSuan_ZhongLi::Get_M_QFKQF_FuJia(CJPDTQ_Base* m, float a, float b, float& Mov, float& Mres) {
  float Mr = 0, Mo = 0;
  Cal_WanJu_ShuiYaLi(a, b, Mr, Mo);
  Mres += Mr, Mov += Mo;
  Mov += (b + m_fDiZhen_Yp) * m_fDiZhen_Px;
  float r = 0, o = 0;
  m->GetFuJiaLi_QingFu(m_nCurGK, -a, -b, r, o, -100000, 1, 1);
  Mres += r, Mov += o;
  return 1;
}

// ---------------------------------------------------------------- sliding

int CJPDTQ_JiSuan_ZhongLi::HuaYi_YanSuan(CJPDTQ_Base* m) {
  int n = 0;
  // Computes the forces for the current combination; the sums below read the members it leaves
  // behind, so it has to come first.
  LiXi_JiSuan(m, n, nullptr);
  const int s = std::clamp(m_nCurGK, 0, kGK - 1);
  float N, M, H;
  // Sliding uses characteristic values. Forces do not depend on the moment point, so the wall toe
  // serves, and M about it is what the shear key branch needs.
  Get_W_and_M(m, 0, 0, N, M, H, 1, 1);
  Get_W_and_M_FuJia(m, 0, 0, N, M, H, 1, 1);
  const float mu = m->m_fJiDiMoCa;
  Out("\t基底摩擦系数 = %.3f\n", mu);
  const float nb = m_fN3, a0 = std::atan(nb);
  // Starting values for a level base: the whole horizontal force against friction, which is held
  // at 0 if uplift exceeds the weight. A key design run, and a key that turns out not to work,
  // keep these values.
  float T = H, R = std::max(N * mu, 0.0f);
  const bool key = m->m_bTuSun != 0, design = key && m->m_nTuSunSheJi == 1;
  bool keyUsed = false;
  if (!key) {
    if (m->m_nJiChuLeiXing == 1) {
      Out("\t因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n");
      Out("\t基础截面积 = %.3f(m^2~)  基础重量 Wj= %.3f(kN)\n", m_fJiChu_A, m_fJiChu_W);
    }
    // Resolves the resultant along and across the inclined base. With N = 100, H = 40, slope 0.1
    // and friction 0.4, the sliding force falls from 40 to 39.8 - 9.95 = 29.85, and the resistance
    // rises from 40 to (99.5 + 3.98) × 0.4 = 41.4, so the factor grows from 1.0 to about 1.39. A
    // level base gives back the plain values.
    const float Nn = N * std::cos(a0), Hn = H * std::sin(a0), Nt = N * std::sin(a0), Ht = H * std::cos(a0);
    if (std::fabs(nb) > kTol) {
      Out("\t采用倾斜基底增强抗滑动稳定性,计算过程如下：\n");
      Out("\t基底倾斜角度 = %.3f (度)\n", a0 * 180 / kPi);
      Out("\t总竖向力 = %.3f(kN)，在基底面的法向分量 = %.3f(kN)，切向分量 = %.3f(kN) \n", N, Nn, Nt);
      Out("\t总水平力 = %.3f(kN)，在基底面的法向分量 = %.3f(kN)，切向分量 = %.3f(kN) \n", H, Hn, Ht);
    } else {
      Out("\t总竖向力 = %.3f(kN)，总水平力 = %.3f(kN)\n", N, H);
    }
    T = Ht - Nt, R = std::max((Nn + Hn) * mu, 0.0f);
  } else if (!design) {
    Out("\t采用防滑凸榫增强抗滑动稳定性,计算过程如下：\n");
    Out("\t基底宽度 = %.3f(m)\n", m_fQiangDi_B);
    const float xk = m->m_fTuSun_BT1;
    float sT, sH, sK, Lb, Lf;
    // Needs the pressure at toe, heel and the key's front face, plus the loaded lengths behind and
    // in front of that face. If no distribution can be found, the check ends as failed with no
    // results stored.
    if (!Get_JiDi_sigma123(N, M, m_fQiangDi_B, xk, sT, sH, sK, Lb, Lf)) return 0;
    const float e = m_fQiangDi_B / 2 - M / N;
    // A positive e means the resultant lies towards the toe. If the pressure has then dropped to 0
    // at the key's front, the loaded part ends before the key.
    if (std::fabs(sK) < kTol && e > 0) {
      Out("\t因为基底应力重分布之后，其分布范围完全在凸榫左侧，凸榫不起作用。\n");
      Out("\t按无凸榫情况计算抗滑移。\n");
      // This changes the wall object itself: later checks on it see a wall without a key.
      m->m_bTuSun = 0;
    } else {
      const float phi = m->m_fDiJi_Fai * kPi / 180, Kp = std::pow(std::tan(kPi / 4 + phi / 2), 2.0f);
      float r = 1;
      // When the toe has lifted, only the length Lf in front of the key carries pressure. Scaling
      // by Lf over the full distance spreads that triangle over the whole front stretch.
      if (std::fabs(sT) < kTol && sK > 0) r = Lf / std::max(xk, kTol);
      // Passive pressure comes from the mean base pressure in front of the key. With a friction
      // angle of 30° Kp is 3, so 200 and 100 kPa average 150 and, with an input factor of 0.5,
      // give 225 kPa.
      const float sp = Kp * r * (sT + sK) / 2 * m->m_fTuSun_Kp;
      Out("\t基础底压力: 墙趾=%.3f(kPa)  凸榫前沿=%.3f(kPa) 墙踵=%.3f(kPa)\n", sT, sK, sH);
      Out("\t凸榫前沿被动土压力=%.3f(kPa)\n", sp);
      YanSuan_TuSun_QiangDu(m, sp);
      // The soil in front of the key resists through passive pressure on the key's height, so
      // friction is counted just for the loaded base behind the key's front. Adding friction in
      // front as well would count that pressure twice.
      R = std::max(m->m_fTuSun_HT * sp + (sH + sK) / 2 * Lb * mu, 0.0f);
      keyUsed = true;
    }
  }
  (void)keyUsed;
  Out("\t滑移力 = %.3f(kN)  抗滑力 = %.3f(kN)\n", T, R);
  // R is never negative, so a negative K means the horizontal force points back into the soil. It
  // is then replaced by a huge factor that counts as satisfied. A factor equal to the limit fails.
  float K = std::fabs(T) < kTol ? R / kTol : R / T;
  bool ok;
  if (K < 0) {
    Out("\t\001" "06滑移力为负值，不计算抗滑移稳定安全系数！\n");
    K = 100000000, ok = true;
  } else if (K > m_fKc) {
    Out("\t\001" "02滑移验算满足: K`c~ =  %.3f > %.3f\n", K, m_fKc);
    ok = true;
  } else {
    Out("\t\001" "06滑移验算不满足: K`c~ = %.3f ≤ %.3f\n", K, m_fKc);
    ok = false;
  }
  // The verdict tested here is that of the wall without a key, because a design run skips both
  // branches above that would change T and R. A key is therefore sized just when plain friction
  // fails.
  if (m->m_bTuSun && design) {
    // The design is what the run was asked for: once it is recorded the run has done its work.
    m_bTuSunSheJiJieShu = 1;
    Out("\t凸榫设计结果：\n");
    if (ok) {
      Out("\t无凸榫时滑动稳定性验算已经满足要求，不需设置凸榫。\n");
      m_TuSun[s].SetState(0, 0, 0, 0, m_fQiangDi_B);
    } else {
      // The key is sized against the sliding force the check found too large: all four water
      // groups push, the uplift on an inclined base too.
      m_fShui_Px = m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx] + m_ShuiDing[kPx];
      float BT1, BT, HT;
      const int r = DesignTuSun(m, BT1, BT, HT, nullptr, N, M);
      if (r == 1) m_TuSun[s].SetState(1, 0, 0, 0, m_fQiangDi_B);
      else m_TuSun[s].SetState(r, BT1, BT, HT, m_fQiangDi_B);
    }
  }
  m_fHY_T[s] = T, m_fHY_R[s] = R, m_fHY_K[s] = K;
  Out("\n");
  bool ok2 = true;
  // Cleared before the second check so that a combination to which it does not apply leaves no
  // earlier result marked as valid.
  m_bHY2[s] = 0;
  // An inclined base may also slide horizontally through the soil, carrying the wedge beneath it
  // along. This check uses the full horizontal force, the wedge's added weight and the soil's own
  // friction factor.
  if (!key && std::fabs(nb) > kTol) {
    float Bg = m_fQiangDi_B, hg = m_fQiangDi_Y2 - m_fQiangDi_Y1;
    if (m->m_nJiChuLeiXing == 1) {
      // The wedge stands under the slab's base, not under its outermost corners.
      float x[20], y[20];
      if (m->m_JcHNTDiBan.GetJiaoDian(m_fQiangDi_B, x, y, nb) > kSlabToeBase)
        Bg = x[kSlabHeelBase] - x[kSlabToeBase], hg = std::fabs(y[kSlabToeBase] - y[kSlabHeelBase]);
    }
    // Water levels are elevations; subtracting the crest's elevation puts them in wall
    // coordinates. Water above the heel end at the back or above the toe end at the face makes the
    // wedge count with its submerged weight.
    const float wb = m->m_fShuiWei_Nei - m->m_fQiangDingBiaoGao, wf = m->m_fShuiWei_Wai - m->m_fQiangDingBiaoGao;
    const bool wet = m->IsJinShui() && (wb > m_fQiangDi_Y1 || wf > m_fQiangDi_Y2);
    // The wedge is a triangle of base width by drop: 3 m wide with a 0.3 m drop at 18 kN/m³ weighs
    // 8.1 kN.
    const float Wg = 0.5f * Bg * std::fabs(hg) * (wet ? m->m_fDiJi_GamaF : m->m_fDiJi_Gama);
    const float mu2 = m->m_fDiJiMoCa2, T2 = H, R2 = std::max((N + Wg) * mu2, 0.0f);
    Out("\t地基土摩擦系数 = %.3f\n", mu2);
    Out("\t地基土土楔重 = %.3f(kN)\n", Wg);
    Out("\t地基土层水平向: 滑移力 = %.3f(kN)  抗滑力 = %.3f(kN)\n", T2, R2);
    float K2 = std::fabs(T2) < kTol ? R2 / kTol : R2 / T2;
    if (K2 < 0) {
      Out("\t\001" "06滑移力为负值，不计算抗滑移稳定安全系数！\n");
      K2 = 100000000;
    } else if (K2 > m_fKc) {
      Out("\t\001" "02地基土层水平向: 滑移验算满足: K`c2~ =  %.3f > %.3f\n", K2, m_fKc);
    } else {
      Out("\t\001" "06地基土层水平向: 滑移验算不满足: K`c2~ = %.3f ≤ %.3f\n", K2, m_fKc);
      ok2 = false;
    }
    m_fHY2_T[s] = T2, m_fHY2_R[s] = R2, m_fHY2_K[s] = K2, m_bHY2[s] = 1;
  }
  Out("\n");
  return ok && ok2 ? 1 : 0;
}

// Checks the key as a cantilever of height hk and thickness bk under the uniform passive pressure
// sp. Returns 0 for a key without thickness and 1 once both checks are written, whatever their
// verdict; the outcome goes to the report.
int CJPDTQ_JiSuan_ZhongLi::YanSuan_TuSun_QiangDu(CJPDTQ_Base* m, float sp) {
  const float hk = m->m_fTuSun_HT * 1000, bk = m->m_fTuSun_BT * 1000, g0 = m->m_fZhongYaoXing;
  if (std::fabs(bk) < kTol) return 0;
  // Wall types 5 and 6 count as concrete without looking at a material setting; a gravity wall
  // does so when its material is 1. Other walls use the allowable stresses entered for the key.
  const bool concrete = m->m_nType == 5 || m->m_nType == 6 ||
                        (dynamic_cast<CJPDTQ_ZhongLi_Base*>(m) && static_cast<CJPDTQ_ZhongLi_Base*>(m)->m_nCaiLiao == 1);
  int grade = 30;
  if (auto* g = dynamic_cast<CJPDTQ_ZhongLi_Base*>(m)) grade = g->m_nHntGrade;
  if (auto* x = dynamic_cast<CJPDTQ_XuanBi_Base*>(m)) grade = x->m_nHntGrade;
  const float ab = (concrete ? 0.55f * Ft(grade) : m->m_fTuSun_LaYingLi) * 1000;
  const float av = (concrete ? 0.55f * Ft(grade) : m->m_fTuSun_JianYingLi) * 1000;
  Out("\n");
  Out("\t凸榫抗弯强度验算:\n");
  // A uniform load gives a moment of sp·h²/2 on a section modulus of b²/6, hence 3·sp·h²/b², and a
  // load factor of 1.25 makes it 3.75. With sp = 100 kPa and a 500 by 500 mm key this is 375 kPa;
  // the concrete branch divides it by 0.94 × 1.55, giving about 257.
  float sb = 3.75f * g0 * sp * hk * hk / (bk * bk);
  if (concrete) sb /= (0.7f + 120 / std::clamp(bk, 400.0f, 1600.0f)) * 1.55f;
  if (sb > ab) Out("\t\001" "06凸榫抗弯强度验算不满足：弯曲拉应力 = %.3f ＞ %.3f(kPa)\n", sb, ab);
  else Out("\t\001" "02凸榫抗弯强度验算满足：弯曲拉应力 = %.3f ≤ %.3f(kPa)\n", sb, ab);
  Out("\n");
  Out("\t凸榫抗剪强度验算:\n");
  float tau = 1.25f * g0 * sp * hk / bk;
  // The size factor is 1 up to 800 mm and falls for thicker keys until 2000 mm. For the same 500
  // mm key the stress is 125 / 0.7, about 179 kPa.
  if (concrete) tau = 1.25f * g0 * sp * hk / (std::pow(800 / std::clamp(bk, 800.0f, 2000.0f), 0.25f) * 0.7f * bk);
  if (tau > av) Out("\t\001" "06凸榫抗剪强度验算不满足：剪应力 = %.3f ＞ %.3f(kPa)\n", tau, av);
  else Out("\t\001" "02凸榫抗剪强度验算满足：剪应力 = %.3f ≤ %.3f(kPa)\n", tau, av);
  Out("\n");
  return 1;
}

// ---------------------------------------------------------------- overturning

int CJPDTQ_JiSuan_ZhongLi::QingFu_YanSuan(CJPDTQ_Base* m) {
  int n = 0;
  LiXi_JiSuan(m, n, nullptr);
  float dx, dy;
  // With a slab, the pivot moves to the slab's toe base corner; otherwise both offsets are 0 and
  // the wall tips about its own toe.
  SlabToe(m, m_fQiangDi_B, m_fN3, dx, dy);
  float Mov = 0, Mres = 0;
  Get_M_QFKQF(m, dx, dy, Mov, Mres);
  // The offsets are combined with the toe's coordinates so that adding a load's position yields
  // its arm directly.
  Get_M_QFKQF_FuJia(m, dx - m_fQiangDi_X2, dy - m_fQiangDi_Y2, Mov, Mres);
  Out("\t倾覆力矩 = %.3f(kN-m)  抗倾覆力矩 = %.3f(kN-m)", Mov, Mres);
  const float K = std::fabs(Mov) < kTol ? Mres / kTol : Mres / Mov;
  const bool ok = K > m_fK0;
  if (ok) Out("\n\t\001" "02倾覆验算满足: K`0~ = %.3f > %.3f\n\n", K, m_fK0);
  else Out("\n\t\001" "06倾覆验算不满足: K`0~ = %.3f ≤ %.3f\n\n", K, m_fK0);
  const int s = std::clamp(m_nCurGK, 0, kGK - 1);
  m_fQF_Mov[s] = Mov, m_fQF_Mres[s] = Mres, m_fQF_K[s] = K;
  return ok ? 1 : 0;
}

// ---------------------------------------------------------------- bearing

int CJPDTQ_JiSuan_ZhongLi::DiJi_YanSuan(CJPDTQ_Base* m) {
  int n = 0;
  LiXi_JiSuan(m, n, nullptr);
  const int s = std::clamp(m_nCurGK, 0, kGK - 1);
  const bool slab = m->m_nJiChuLeiXing == 1;
  float dx, dy;
  SlabToe(m, m_fQiangDi_B, m_fN3, dx, dy);
  float N, M, H;
  // Bearing compares characteristic pressures with the soil's capacity, so no partial factors
  // enter, while seismic and extra loads are still included.
  Get_W_and_M(m, dx, dy, N, M, H, 0, 1);
  Get_W_and_M_FuJia(m, dx, dy, N, M, H, 1, 1);
  Out("\t基础类型为%s，验算%s偏心距及压应力\n", slab ? "钢筋砼底板" : "天然地基", slab ? "底板下" : "墙底");
  if (slab) Out("\t基础截面积 = %.3f(m^2~)  基础重量 Wj= %.3f(kN)\n", m_fJiChu_A, m_fJiChu_W);
  // The width starts as the length along the base, which equals the horizontal width when the base
  // is level; the slab adds its projection at the toe.
  float B = std::hypot(m_fQiangDi_X1 - m_fQiangDi_X2, m_fQiangDi_Y1 - m_fQiangDi_Y2);
  if (slab) B += m->m_JcHNTDiBan.m_fXuanTiaoChang;
  float Nn = N;
  if (!m->m_bTuSun && std::fabs(m_fN3) > kTol) {
    // Two ways to treat an inclined base: its horizontal width with the vertical force, or its
    // sloping width with the force normal to it. Width and force must be switched together. The
    // moment about the toe serves both unchanged.
    if (m->m_nJiDiKuanDu) {
      B = m_fQiangDi_X1 - m_fQiangDi_X2 + (slab ? m->m_JcHNTDiBan.m_fXuanTiaoChang : 0);
      Out("\t取倾斜基底的水平投影宽度验算地基承载力和偏心距\n");
    } else {
      Out("\t取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
      const float a0 = std::atan(m_fN3);
      Nn = N * std::cos(a0) + H * std::sin(a0);
    }
  }
  m_fB_JiDi2 = B;
  // Without a downward resultant the base carries nothing: no lever arm, no pressure.
  if (!(Nn > kTol)) {
    Out("\t\001" "06严重不合理：基底竖向合力不大于0，无法验算地基承载力和偏心距!\n\n");
    m_fJD_e[s] = B, m_fJD_Toe[s] = m_fJD_Heel[s] = m_fJD_Avg[s] = m_fJD_Max[s] = 0;
    return 0;
  }
  // Zn is the resultant's distance from the toe, and a positive e lies on the toe side. With M =
  // 120, Nn = 100 and B = 3, Zn is 1.2 and e is 0.3 m.
  const float Zn = M / Nn, e = B / 2 - Zn;
  m_fJD_Zn = Zn;
  Out("\t相对于墙趾点：\n");
  Out("\t总竖向力(标准值) = %.3f(kN) 总弯矩(标准值) = %.3f(kN-m) 力臂 Zn = %.3f(m)\n", Nn, M, Zn);
  Write_B_e(3, nullptr, m_pRTF, B, e);
  const bool outside = std::fabs(e) > B / 2;
  if (outside) Out("\t\001" "06严重不合理：合力作用点超出基础范围，所得地基应力没有意义!\n");
  const float rho = m_fPianXin_JiDi;
  const bool okE = std::fabs(e) <= rho * B;
  if (okE)
    Out("\t\001" "02作用于基底的合力偏心距验算满足：e = %.3f ≤ %.3f×%.3f = %.3f(m)\n", std::fabs(e), rho, B, rho * B);
  else
    Out("\t\001" "06作用于基底的合力偏心距验算不满足:  e = %.3f > %.3f×%.3f = %.3f(m)\n", std::fabs(e), rho, B,
        rho * B);
  m_fJD_e[s] = e;
  Out("\n");
  // The eccentricity has been stored by now, but the pressures are set to 0 so that no values from
  // an earlier run remain.
  if (outside) {
    m_fJD_Toe[s] = m_fJD_Heel[s] = m_fJD_Avg[s] = m_fJD_Max[s] = 0;
    return 0;
  }
  float sT, sH, sX, Lb, Lf;
  Get_JiDi_sigma123(Nn, M, B, 0, sT, sH, sX, Lb, Lf);
  const float pAvg = Nn / B, pMax = std::max(sT, sH);
  Out("\t基底压力(标准值)：墙趾 = %.3f(kPa) 墙踵 = %.3f(kPa)\n", sT, sH);
  // The pressure triangle is three times as long as the resultant's distance from the nearer edge.
  // With B = 3, Zn = 0.8 loads 2.4 m and leaves 0.6 m; at the heel side Zn = 2.4 loads 1.8 m and
  // leaves 3 × 2.4 - 6 = 1.2 m.
  if (std::fabs(sT) < kTol || std::fabs(sH) < kTol) Out("\t基底压力为0的区域长度 = %.3f(m)\n", e > 0 ? B - 3 * Zn : 3 * Zn - 2 * B);
  const int okB = Out_BCF_Result(m, sT, sH, pAvg);
  m_fJD_Toe[s] = sT, m_fJD_Heel[s] = sH, m_fJD_Avg[s] = pAvg, m_fJD_Max[s] = pMax;
  return okE && okB ? 1 : 0;
}

// The mean pressure may reach the adjusted capacity and the larger edge pressure 1.2 times that;
// equality passes. With a capacity of 150 kPa and a factor of 1.3 the limits are 195 and 234 kPa.
// A factor of 1 changes just the wording of the report.
int CJPDTQ_JiSuan_ZhongLi::Out_BCF_Result(CJPDTQ_Base* m, float sToe, float sHeel, float pAvg) {
  const float za = m_fTiGao_PingJun, fa = m->m_fChengZaiLi, pMax = std::max(sToe, sHeel), zf = za * fa;
  const bool factor = std::fabs(za - 1) >= kTol;
  const bool okA = !(pAvg > zf), okM = !(pMax > 1.2f * zf);
  if (factor) {
    if (okA) Out("\t\001" "02地基平均承载力验算满足：p`k~=%.3f ≤ ζ`a~f`a~=%.3f×%.3f = %.3f(kPa)\n", pAvg, za, fa, zf);
    else Out("\t\001" "06地基平均承载力验算不满足：p`k~=%.3f > ζ`a~f`a~=%.3f×%.3f = %.3f(kPa)\n", pAvg, za, fa, zf);
    if (okM)
      Out("\t\001" "02基础边缘地基承载力验算满足：p`kmax~=%.3f ≤ 1.2ζ`a~f`a~=1.2×%.3f×%.3f = %.3f(kPa)\n", pMax, za, fa,
          1.2f * zf);
    else
      Out("\t\001" "06基础边缘地基承载力验算不满足：p`kmax~=%.3f > 1.2ζ`a~f`a~=1.2×%.3f×%.3f = %.3f(kPa)\n", pMax, za,
          fa, 1.2f * zf);
  } else {
    if (okA) Out("\t\001" "02地基平均承载力验算满足：p`k~=%.3f ≤ f`a~=%.3f(kPa)\n", pAvg, zf);
    else Out("\t\001" "06地基平均承载力验算不满足：p`k~=%.3f > f`a~=%.3f(kPa)\n", pAvg, zf);
    if (okM) Out("\t\001" "02基础边缘地基承载力验算满足：p`kmax~=%.3f ≤ 1.2f`a~=1.2×%.3f = %.3f(kPa)\n", pMax, zf, 1.2f * zf);
    else Out("\t\001" "06基础边缘地基承载力验算不满足：p`kmax~=%.3f > 1.2f`a~=1.2×%.3f = %.3f(kPa)\n", pMax, zf, 1.2f * zf);
  }
  Out("\n");
  return okA && okM ? 1 : 0;
}

int CJPDTQ_JiSuan_ZhongLi::JiChu_YanSuan(CJPDTQ_Base* m) {
  int n = 0;
  LiXi_JiSuan(m, n, nullptr);
  const int s = std::clamp(m_nCurGK, 0, kGK - 1);
  const CDTQJc_HNTDiBan& slab = m->m_JcHNTDiBan;
  Out("\t基础为钢筋混凝土底板，需要作强度验算\n");
  Out("\t基础截面积 = %.3f(m^2~)  基础重量 Wj= %.3f(kN)\n", m_fJiChu_A, m_fJiChu_W);
  float dx, dy;
  SlabToe(m, m_fQiangDi_B, m_fN3, dx, dy);
  float N, M, H;
  // The slab's strength is checked with design values, unlike its bearing check, so both sums take
  // partial factors here.
  Get_W_and_M(m, dx, dy, N, M, H, 1, 0);
  Get_W_and_M_FuJia(m, dx, dy, N, M, H, 1, 0);
  const float t = slab.m_fXuanTiaoChang, a0 = std::atan(m_fN3), ca = std::cos(a0);
  float Hk = H, B, Nn = N;
  if (std::fabs(m_fN3) > kTol) {
    Out("\t取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
    B = std::hypot(m_fQiangDi_X1 - m_fQiangDi_X2, m_fQiangDi_Y1 - m_fQiangDi_Y2) + t;
    Nn = N * ca + H * std::sin(a0), Hk = H * ca + N * std::sin(a0);
  } else {
    B = m_fQiangDi_B + dx;
  }
  if (!(Nn > kTol)) {
    Out("\t\001" "06严重不合理：基础底面竖向合力不大于0，无法验算基础强度!\n\n");
    return 0;
  }
  const float Zn = M / Nn, e = B / 2 - Zn;
  Write_B_e(3, nullptr, m_pRTF, B, e);
  Out("\t基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) {
    // No pressure stands under the slab's toe to design it for.
    Out("\t\001" "06严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
    m_fJC_As[s] = m_fJC_V[s] = m_fJC_Vu[s] = m_fJC_Vk[s] = m_fJC_Vuk[s] = 0;
    return 0;
  }
  float sT, sH, sR, Lb, Lf;
  // The third pressure is asked for at distance t from the toe, where the extension joins the
  // wall; that root is the section being designed.
  if (!Get_JiDi_sigma123(Nn, M, B, t, sT, sH, sR, Lb, Lf)) return 0;
  Out("\t基础底压力(设计值)：趾部=%.3f(kPa)  踵部=%.3f(kPa)  悬臂根部=%.3f(kPa)\n", sT, sH, sR);
  // Upward pressure on the extension as shear and moment at its root: toe pressure as a uniform
  // load, and the difference as a triangle with arm t/3. For 200 and 170 kPa over 0.6 m, V is 111
  // kN and the moment 36 - 1.8 = 34.2 kN·m.
  float V = (sT + sR) / 2 * t, Mr = sT * t * t / 2 + (sR - sT) * t * t / 6;
  // Loads pressing the toe extension down, as moments about its root (x = t from its end).
  auto down = [&](float p1, float p2, float f) {
    Mr -= ca * -TiXingWanJu(p1, 0, p2, t, t) * f;
    V -= ca * (p1 + p2) / 2 * t * f;
  };
  const float gc = slab.m_fGama;
  // The extension's own weight counts if the combination includes gravity. It varies from the
  // end's thickness to the root's thickness.
  if (m_bZH_QiangZhong) down(slab.m_fDuanTouGao * gc, slab.m_fGenBuGao * gc, m_fFX_QiangZhong);
  if (m_bZH_TianTu) {
    // Soil is deeper over the end than at the root by the difference in slab thickness. The burial
    // depth is held at 0 or more so that the soil surface never falls below the toe level.
    const float d = std::max(m->m_fMaiShen, 0.0f), step = slab.m_fGenBuGao - slab.m_fDuanTouGao;
    const float top = m_fQiangDi_Y2 + d;
    // The soil over the toe weighs submerged below the face-side water, dry above it.
    const float yf = m->IsJinShui() ? m->m_fShuiWei_Wai - m->m_fQiangDingBiaoGao : -1e30f;
    auto column = [&](float bottom) {
      // Without water the level is far below, so the clamp returns the bottom and the whole column
      // is dry. For 1 m of soil with water 0.4 m up, at 18 and 8 kN/m³, the result is 0.6 × 18 +
      // 0.4 × 8 = 14 kPa.
      const float w = std::clamp(yf, bottom, top);
      return (top - w) * m->m_fDiJi_Gama + (w - bottom) * m->m_fDiJi_GamaF;
    };
    down(column(m_fQiangDi_Y2 - step), column(m_fQiangDi_Y2), m_fFX_TianTu);
  }
  V = std::fabs(V);
  const float h = slab.m_fGenBuGao, as = slab.m_fAs / 1000;
  // Turns the concrete grade into a table index in steps of 5 from 15: grade 30 gives 3.
  const int idx = (slab.m_nHNT - 15) / 5;
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  const float g0 = m->m_fZhongYaoXing;
  Out("\t重要性系数γ`0~ = %.3f\n", g0);
  Out("\t\n");
  Out("\t混凝土底板基础悬臂端部强度验算：\n");
  // The importance factor is left out of seismic combinations, here and for the slab's key below.
  if (!quake) Mr *= g0, V *= g0;
  DTQ_PJ sec;
  sec.m_nKangZhen = quake ? 1 : 0, sec.m_fWLimit = -1, sec.m_bBan = 1;
  float As = 0;
  PeiJin(sec, as, 1, h, V, Mr, 0, 0, idx, slab.m_nGangJin, slab.m_nGangJin, 1, As, 0);
  m_fJC_As[s] = As, m_fJC_V[s] = V, m_fJC_Vu[s] = Vc(slab.m_nHNT, 1, h, as);
  // Reset first, because a slab without a key skips the block that fills them.
  m_fJC_Vk[s] = m_fJC_Vuk[s] = 0;
  if (slab.m_fSunTouKuan > 0.001f && slab.m_fSunTouGao > 0.001f) {
    Out("\t\n");
    Out("\t混凝土底板基础凸榫端部强度验算：\n");
    if (!quake) Hk *= g0;
    DTQ_PJ key;
    key.m_nKangZhen = sec.m_nKangZhen, key.m_fWLimit = -1, key.m_bBan = 1;
    float Ak = 0;
    PeiJin(key, as, 1, slab.m_fSunTouKuan, std::fabs(Hk), 0, 0, 0, idx, slab.m_nGangJin, slab.m_nGangJin, 1, Ak, 0);
    m_fJC_Vk[s] = std::fabs(Hk), m_fJC_Vuk[s] = Vc(slab.m_nHNT, 1, slab.m_fSunTouKuan, as);
  }
  Out("\n");
  return 1;
}

// ---------------------------------------------------------------- body section

float CJPDTQ_JiSuan_ZhongLi::SuTong_Phi(float l) {
  // Values for slenderness 4 to 28 in steps of 2; below 4 the factor is 1, and from 30 on it stays
  // at 0.44.
  static const float kPhi[13] = {0.98f, 0.96f, 0.91f, 0.86f, 0.82f, 0.77f, 0.72f,
                                 0.68f, 0.63f, 0.59f, 0.55f, 0.51f, 0.47f};
  if (l < 4) return 1.0f;
  if (l >= 30) return 0.44f;
  if (l <= 28) {
    const float u = (l - 4) / 2;
    // The small addition keeps a ratio that rounding left just under a table step from picking the
    // entry before it. A slenderness of 9 gives u = 2.5, halfway between 0.91 and 0.86, so 0.885.
    const int i = static_cast<int>(std::floor(u + kTol));
    // At 28 the index reaches the last entry, and interpolating with the next one would read past
    // the table.
    if (i >= 12) return kPhi[12] + (0.44f - kPhi[12]) * (l - 28) / 2;
    return kPhi[i] + (kPhi[i + 1] - kPhi[i]) * (u - i);
  }
  return kPhi[12] + (0.44f - kPhi[12]) * (l - 28) / 2;
}

// Combines slenderness and eccentricity for masonry. Up to a ratio of 3 only the relative
// eccentricity eB counts: 0.1 gives 1 / 1.12 = 0.893. Above that, slenderness is turned into an
// extra eccentricity: with alpha 0.0015, ratio 10 and eB = 0.1 it adds 0.112, and the factor drops
// to 0.65.
float CJPDTQ_JiSuan_ZhongLi::QiTi_Phi(float beta, float eB, float alpha) {
  float phi;
  if (beta <= 3) {
    phi = 1 / std::max(1 + 12 * eB * eB, kTol);
  } else {
    const float phi0 = 1 / std::max(1 + alpha * beta * beta, kTol);
    const float r = eB + std::sqrt(std::max((1 / phi0 - 1) / 12, 0.0f));
    phi = 1 / std::max(1 + 12 * r * r, kTol);
  }
  return std::clamp(phi, kTol, 1.0f);
}

// Checks a section at depth b by cutting the wall there and computing what is left as a wall of
// its own. The wall passed in is altered for good, including its height, steps, key, base type and
// loads, so the caller must not rely on its old shape afterwards. Other wall types return 0.
int CJPDTQ_JiSuan_ZhongLi::JieMian_YanSuan(CJPDTQ_Base* m, float a, float b, int s) {
  auto* g = dynamic_cast<CJPDTQ_ZhongLi_Base*>(m);
  if (!g) return 0;
  const int k = std::clamp(s, 0, kJM - 1), c = std::clamp(m_nCurGK, 0, kGK - 1);
  // The part above the section stands as a wall of its own on natural ground.
  if (g->m_bQiangZhiTaiJie && g->m_fH - g->m_fH1 - g->m_fH2 + 0.001f > b) g->m_bQiangZhiTaiJie = 0;
  // An enlargement the section cuts away entirely keeps a height below 0, which the outline
  // draws as none.
  if (g->m_fB3 > 0.001f && b < g->m_fH - 0.001f) g->m_fH3 -= g->m_fH - b;
  // The height is overwritten only after the steps and the enlargement above have been compared
  // with the full height.
  g->m_fH = b, g->m_fDiN2 = 0;
  g->Check_XieTiaoXing();
  g->m_bTuSun = 0, g->m_nJiChuLeiXing = 0;
  int n = 0;
  LiXi_JiSuan(m, n, m_pRTF);
  ++n;
  Out("  %d 截面验算\n", n);
  float N, M, H;
  Get_W_and_M_JieMian(m, 0, a - b, N, M, H, 1, 0);
  // These two water groups take no part in a section. They must be cleared after the force run
  // that fills them and before Get_W_and_M_FuJia adds up all four.
  ShuiLi_Clear({m_ShuiDi, m_ShuiDing});
  // Heights count from the crest downwards as negative, so loads below the cut are taken out of
  // this combination.
  for (int i = 0; i < std::min(m->m_nWaiLiNum, CDTQ_Base::kMaxWaiLi); ++i)
    if (m->m_WaiLi[i].m_fY < -b) m->m_WaiLi[i].m_bCanYu[c] = 0;
  Get_W_and_M_FuJia(m, 0, 0, N, M, H, 1, 0);
  const float B = m_fQiangDi_X1 - m_fQiangDi_X2;
  // A section without compression has no lever arm: it is reported as failing, not divided by 0.
  if (!(N > kTol) || !(B > kTol)) {
    Out("\t\001" "06截面上轴向力不大于0，截面验算不满足!\n\n");
    // The stored values make the failure visible to readers of the results: an eccentricity of the
    // full width, and an effect of 1 against a resistance of 0.
    m_fJM_H[k] = b, m_fJM_B[k] = B, m_fJM_e[k] = m_fJM_e_ZuHe[c][k] = B, m_fJM_Zn[k] = 0;
    m_fJM_NY[c][k] = m_fJM_VY[c][k] = 1, m_fJM_NR[c][k] = m_fJM_VR[c][k] = 0;
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn, ae = std::fabs(e);
  m_fJM_H[k] = b, m_fJM_B[k] = B, m_fJM_Zn[k] = Zn, m_fJM_e[k] = m_fJM_e_ZuHe[c][k] = e;
  Out("\t相对于截面趾点：\n");
  Out("\t总竖向力(设计值) = %.3f(kN) 总弯矩(设计值) = %.3f(kN-m) 力臂 Zn = %.3f(m)\n", N, M, Zn);
  Write_B_e(4, nullptr, m_pRTF, B, e);
  const float rs = m_fPianXin_JieMian;
  const bool okE = ae <= rs * B;
  if (okE) Out("\t\001" "02截面上偏心距验算满足：e = %.3f ≤ %.3f×%.3f = %.3f(m)\n\n", ae, rs, B, rs * B);
  else Out("\t\001" "06截面上偏心距验算不满足：e = %.3f > %.3f×%.3f = %.3f(m)\n\n", ae, rs, B, rs * B);
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  // Seismic combinations drop the importance factor; the resistance is divided by a seismic
  // adjustment instead.
  const float g0 = quake ? 1.0f : m->m_fZhongYaoXing;
  const bool okN = BodyCompression(g, N, ae, B, b, quake, g0, m_fJM_NY[c][k], m_fJM_NR[c][k]);
  const bool okV = BodyShear(g, N, H, B, quake, g0, m_fJM_VY[c][k], m_fJM_VR[c][k], nullptr);
  return okE && okN && okV ? 1 : 0;
}

bool CJPDTQ_JiSuan_ZhongLi::BodyCompression(CJPDTQ_ZhongLi_Base* g, float N, float ae, float B, float height,
                                            bool quake, float g0, float& S, float& R, bool upper) {
  if (!quake) Out("      \t重要性系数γ`0~ = %.3f\n", g0);
  float cap;
  const char* label;
  if (g->m_nCaiLiao == 1) {
    const float fcc = 0.85f * Fc(g->m_nHntGrade) * 1000;
    // The effective length is twice the height, as for a cantilever. The compressed zone is
    // centred on the load, so its width is B - 2·ae: 2 m with an eccentricity of 0.3 leaves 1.4 m,
    // and past half the width nothing is left.
    const float phi = SuTong_Phi(2 * height / std::max(B, kTol)), Ac = std::max(B - 2 * ae, 0.0f);
    Out("      \t验算截面上的轴向压力设计值N = %.3f(kN)\n", N);
    Out("      \t素混凝土构件的稳定系数φ = %.3f\n", phi);
    Out("      \t每沿米混凝土受压区面积A'`c~ = %.3f(m^2~)\n", Ac);
    Out("      \t素混凝土轴心抗压强度设计值f`cc~ = %.1f(kPa)\n", fcc);
    // The two orders of multiplication are equal in value and differ at most in float rounding.
    label = "φf`cc~A'`c~", cap = upper ? phi * Ac * fcc : phi * fcc * Ac;
  } else {
    const float f = g->m_fQiTi_f * 1000, beta = g->m_fGamaBeta * 2 * height / std::max(B, kTol);
    const float phi = QiTi_Phi(beta, ae / std::max(B, kTol), g->m_fAlphaSJ);
    Out("      \t验算截面上的轴向力设计值N = %.3f(kN)\n", N);
    Out("      \t高厚比和轴向力偏心距的影响系数φ = %.3f\n", phi);
    Out("      \t挡墙构件的计算截面每沿米面积A = %.3f(m^2~)\n", B);
    Out("      \t砌体抗压强度设计值f = %.3f(kPa)\n", f);
    label = "φfA", cap = upper ? phi * B * f : phi * f * B;
  }
  // The effect and resistance go back to the caller for its result tables; equality passes.
  R = cap / std::max(m_fTiGao_Ya, kTol), S = g0 * N;
  const bool ok = !(S > R);
  if (!quake) {
    if (ok) Out("      \001" "02\t受压承载力验算满足：γ`0~N = %.3f < %s = %.3f(kN)\n", S, label, R);
    else Out("      \001" "06\t受压承载力验算不满足：γ`0~N = %.3f > %s = %.3f(kN)\n", S, label, R);
  } else {
    if (ok) Out("      \001" "02\t受压承载力验算满足：N = %.3f < (%s)/γ`RE~ = %.3f(kN)\n", S, label, R);
    else Out("      \001" "06\t受压承载力验算不满足：N = %.3f > (%s)/γ`RE~ = %.3f(kN)\n", S, label, R);
  }
  Out("\n");
  return ok;
}

bool CJPDTQ_JiSuan_ZhongLi::BodyShear(CJPDTQ_ZhongLi_Base* g, float N, float V, float A, bool quake, float g0,
                                      float& S, float& R, float* friction, bool upper) {
  if (!quake) Out("      \t重要性系数γ`0~ = %.3f\n", g0);
  float cap;
  const char* label;
  Out("      \t验算截面上的剪力设计值V = %.3f(kN)\n", V);
  if (g->m_nCaiLiao == 1) {
    const float fcc = 0.85f * Fc(g->m_nHntGrade) * 1000;
    // The axial force helps in shear only up to 0.3·fcc·A; anything beyond that is ignored.
    const float fct = 0.55f * Ft(g->m_nHntGrade) * 1000, lim = 0.3f * fcc * A, Nu = lim > N ? N : lim;
    if (lim > N) Out("      \t轴向压力设计值N = %.3f(kN)\n", N);
    else Out("      \t轴向压力设计值N = 0.3f`cc~A = %.3f(kN)\n", lim);
    Out("      \t挡墙构件的计算截面每沿米面积A = %.3f(m^2~)\n", A);
    Out("      \t素混凝土轴心抗拉强度设计值f`ct~ = %.3f(kPa)\n", fct);
    Out("      \t计算截面的剪跨比λ = 1.5\n");
    // The shear span ratio is fixed at 1.5, so the divisor 2.5 is that ratio plus 1 and the
    // concrete term becomes 0.7·fct·A.
    cap = 1.75f / 2.5f * fct * A + g->m_fZhouLiXiShu * Nu;
    label = g->m_bJianZhouLi ? "1.75f`t~bh`0~/(λ+1) + 0.07N" : "1.75f`t~bh`0~/(λ+1)";
    if (friction) *friction = g->m_fZhouLiXiShu;
  } else {
    // Strength and area are held above 0 because the mean stress and the friction factor divide by
    // them.
    const float f = std::max(g->m_fQiTi_f * 1000, kTol), fv = g->m_fQiTi_fv * 1000, s0 = N / std::max(A, kTol);
    // Any unit kind but the first is block masonry, whatever number the file gave it.
    const bool block = g->m_nFlagA != 0;
    float mu, al;
    // The gravity factor in use selects the pair of coefficients. At a stress ratio of 0.2 and a
    // factor of 1.2 or less, mu is 0.26 - 0.0164 = 0.2436; with alpha 0.60 and a stress of 300
    // kPa, friction adds about 43.9 kPa to fv.
    if (m_fFX_QiangZhong > 1.2f) mu = 0.23f - 0.065f * s0 / f, al = block ? 0.66f : 0.64f;
    else mu = 0.26f - 0.082f * s0 / f, al = block ? 0.64f : 0.60f;
    Out("      \t修正系数α = %.3f\n", al);
    Out("      \t剪压符合受力影响系数μ = %.3f\n", mu);
    Out("      \t截面平均压应力设计值σ`0~ = %.3f(kPa)\n", s0);
    Out("      \t挡墙构件的计算截面每沿米面积A = %.3f(m^2~)\n", A);
    Out("      \t材料抗剪强度设计值f`v~ = %.3f(kPa)\n", fv);
    // Both forms agree because the mean stress is N / A; they differ in rounding.
    cap = upper ? al * mu * N + fv * A : (fv + al * mu * s0) * A;
    label = "(f`v~+αμσ`0~)A";
    // Hands back how much shear resistance each unit of axial force brings, before the seismic
    // adjustment; callers that do not need it pass null.
    if (friction) *friction = al * mu;
  }
  const float gre = std::max(m_fTiGao_Jian, kTol);
  R = cap / gre, S = g0 * V;
  const bool ok = !(S > R);
  if (!quake) {
    if (ok) Out("      \001" "02\t受剪承载力验算满足: γ`0~V = %.3f < %s = %.3f(kN)\n", S, label, R);
    else Out("      \001" "06\t受剪承载力验算不满足: γ`0~V = %.3f > %s = %.3f(kN)\n", S, label, R);
  } else {
    if (ok) Out("      \001" "02\t受剪承载力验算满足: V = %.3f < (%s)/γ`RE~ = %.3f/%.3f = %.3f(kN)\n", S, label, cap, gre, R);
    else Out("      \001" "06\t受剪承载力验算不满足: V = %.3f > (%s)/γ`RE~ = %.3f/%.3f = %.3f(kN)\n", S, label, cap, gre, R);
  }
  Out("\n");
  return ok;
}
