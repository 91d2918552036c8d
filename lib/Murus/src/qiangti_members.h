// The sliding, overturning and base checks of the walls that act as one body on their base,
// defined for the class QIANGTI_CALC names: the relief-shelf calculation compiles them as its own
// operations (jisuan_xieheban.cpp), over the members that jisuan_qiangti.inc gives it; the
// semi-gravity and counterfort walls write their own. No include guard: it is read once per class.
#ifndef QIANGTI_CALC
#error "QIANGTI_CALC names the wall calculation these operations belong to"
#endif

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>
#include <utility>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_qiangti.h"
#include "murus/tuyali.h"
#include "wall_calc.h"

void QIANGTI_CALC::Out_GK_Title(int k, CDTQ_Base& m) const {
  if (!m_pFile) return;
  fprintf_stored(m_pFile, "%s\n", std::string(69, '=').c_str());
  fprintf_stored(m_pFile, "第 %d 种情况:  %s\n", k + 1, m_strGK[std::clamp(k, 0, kMaxGK - 1)].GetString());
  Out_ZuHeTiaoJian(m_pFile, m, k);
}

void QIANGTI_CALC::Set_FuJiaLi(CDTQ_Base* m) {
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  m_fFj_X = a.Xa, m_fFj_Y = a.Ya, m_fFj_M = a.Mr - a.Mo;
}

int QIANGTI_CALC::HuaYi_Common(CDTQ_Base* m, float mu, bool muWritten) {
  const QuanTuYa Th = Get_QuanTuYa();
  FILE* f = m_pFile;
  if (f && !muWritten) fprintf_stored(f, "    基底摩擦系数   = %.3f\n", mu);
  const float G = m_fQiangShen_W + m_fW_Tu + m_fW_Tu2 + m_Jc.W;
  // The friction is that of the whole normal force: an added load holds down a wall the water
  // lifts before any resistance is left; only the sum is kept from going below nothing.
  float R = (G + Th.Ey - ShuiPy()) * mu, T = Th.Ex + m_fDiZhen_Px - ShuiPx_PingHua(m);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  murus::calc::SlideWithAdded(a, mu, T, R);
  const float gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi;
  const float ER =
      (m_fFX_TuYaLi * Th.Ey + 1.1f * G - gw * (m_ShuiMian[kPy] + m_ShuiBei[kPy]) - gu * m_ShuiDi[kPy] + a.Yd) * mu;
  const float ET = m_fFX_TuYaLi * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px - ShuiPx_PingHua_SheJi(m) + a.Xd;
  return HuaYi_Result(m, T, R, ER, ET);
}

void QIANGTI_CALC::NegativeSliding(const CDTQ_Base* m, FILE* f) {
  // The relief-shelf wall's report sets this line apart in its own mark-up, as the balance-weight
  // wall's does; the other walls' reports take it as any other verdict line.
  if (m->m_nType == DTQ_XIEHEBAN)
    murus::calc::MarkedFailure(*this, f, "    滑移力为负值，不计算抗滑移稳定安全系数！");
  else
    murus::calc::SlideLine(*this, *m, f, false, true, "    滑移力为负值，不计算抗滑移稳定安全系数！");
}

int QIANGTI_CALC::HuaYi_Result(CDTQ_Base* m, float T, float R, float ER, float ET) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (f) fprintf_stored(f, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  float Kc = R / NotTiny(T);
  int ok;
  if (Kc < 0) {
    Kc = 1e8f, ok = 1;
    NegativeSliding(m, f);
  } else if (Kc > m_fKc) {
    ok = 1;
    murus::calc::SlideLine(*this, *m, f, true, false, "    滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  } else {
    ok = 0;
    murus::calc::SlideLine(*this, *m, f, false, true, "    滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
  }
  // The relief-shelf wall's record keeps the factor's verdict, as the balance-weight wall's; a
  // failed equation fails the check through the return value.
  const int okFactor = ok;
  // A wall on a shear key is held by the key's own check: the equations are for walls without one.
  if (IsOut_WDFangCheng(m)) {
    if (f) fprintf_stored(f, "    滑动稳定方程验算：");
    if (ER - ET > 1e-5f) {
      murus::calc::SlideLine(*this, *m, f, true, false, "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0", ER - ET);
    } else {
      ok = 0;
      murus::calc::SlideLine(*this, *m, f, false, false, "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0", ER - ET);
    }
  }
  m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiFC[k] = ER - ET;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_bHuaYi_GK[k] = m->m_nType == DTQ_XIEHEBAN ? okFactor : ok;
  return ok;
}

int QIANGTI_CALC::QingFu_Common(CDTQ_Base* m) {
  const QuanTuYa Th = Get_QuanTuYa();
  FILE* f = m_pFile;
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zt = m_fX_Tu - m_fQiangDi_X2;
  // On a slab or on steps the wall turns about the block's toe, dx in front of and dy below its own.
  const int t = m->m_nJiChuLeiXing;
  const bool block = m_Jc.A > 0;
  const float dx = m_Jc.dx, dy = m_Jc.dy;
  if (f) {
    if (m_bQingFu_ZwOnly) {
      fprintf_stored(f, "    相对于墙趾,墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    } else {
      fprintf_stored(f, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
      // The counterfort wall carries soil on its heel and toe plates: their levers join the wall's.
      if (m->m_nType == DTQ_FUBI) {
        if (m_fW_Tu > 1e-5f) fprintf_stored(f, "    相对于墙趾点，墙踵上土重的力臂 Zw1 = %.3f (m)\n", Zt);
        if (m_fW_Tu2 > 1e-5f) fprintf_stored(f, "    相对于墙趾点，墙趾上土重的力臂 Zw2 = %.3f (m)\n", m_fZ_Tu2);
      }
      fprintf_stored(f, "    相对于墙趾点，Ey的力臂 Zx = %.3f (m)\n", Th.Zx);
      fprintf_stored(f, "    相对于墙趾点，Ex的力臂 Zy = %.3f (m)\n", Th.Zy);
    }
    if (!block) {
      fprintf_stored(f, "    验算挡土墙绕墙趾的倾覆稳定性\n");
    } else {
      fprintf_stored(f, t == 1 ? "    基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n"
                               : "    基础为台阶式基础，验算挡土墙绕基础趾点的倾覆稳定性\n");
      fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
      fprintf_stored(f, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + m_Jc.xj);
    }
  }
  // The steps are held down by their anchors into the rock.
  const float Mmao = block && t == 2 ? Murus_TaiJie_Mmao(*m, f, m_fQiangDi_B, dx, dy) : 0.0f;
  const float Ms =
      (Zw + dx) * m_fQiangShen_W + (Zt + dx) * m_fW_Tu + (m_fZ_Tu2 + dx) * m_fW_Tu2 + (dx + m_Jc.xj) * m_Jc.W;
  float Mr = Ms + (Th.Zx + dx) * Th.Ey + Mmao, Mo = (Th.Zy + dy) * Th.Ex;
  float ER = 0.8f * Ms + m_fFX_TuYaLi * Th.Ey * (Th.Zx + dx) + Mmao, ET = m_fFX_TuYaLi * Mo;
  // A moment at the top overturns or holds the wall by its sign.
  Mo += m_fDiZhen_Px * (DiZhen_Zs() + dy), ET += m_fFX_DiZhen * m_fDiZhen_Px * (DiZhen_Zs() + dy);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2 - dx, m_fQiangDi_Y2 - dy);
  Mr += a.Mr, Mo += a.Mo, ER += a.Mrd, ET += a.Mod;
  // Each water component on the side its moment turns the wall.
  for (int i = 0; i < 3; ++i) {
    const ShuiLi& w = i == 0 ? m_ShuiMian : i == 1 ? m_ShuiBei : m_ShuiDi;
    const float gx = i == 2 ? FX_DiShui_Px(m) : m_fFX_ShuiYaLi, gy = i == 2 ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    for (const auto& [v, g] : {std::pair{w[kPx] * (w[kYp] - m_fQiangDi_Y2 + dy), gx},
                               std::pair{-w[kPy] * (w[kXp] - m_fQiangDi_X2 + dx), gy}}) {
      if (v > 0) Mr += v, ER += g * v;
      else Mo -= v, ET -= g * v;
    }
  }
  if (m_fMt > 1e-6f) Mo += m_fMt, ET += m_fMt;
  else Mr -= m_fMt, ER -= m_fMt;
  return QingFu_Result(m, Mo, Mr, ER, ET);
}

int QIANGTI_CALC::QingFu_Result(CDTQ_Base* m, float Mo, float Mr, float ER, float ET) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (f) fprintf_stored(f, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)", Mo, Mr);
  const float K0 = Mr / NotTiny(Mo);
  int ok = K0 > m_fK0;
  if (ok) CheckLine(f, true, "    倾覆验算满足: K0 = %.3f > %.3f", K0, m_fK0);
  else CheckLine(f, false, "    倾覆验算不满足: K0 = %.3f <= %.3f", K0, m_fK0);
  if (IsOut_WDFangCheng(m)) {
    if (f) fprintf_stored(f, "    倾覆稳定方程验算：");
    if (ER - ET > 1e-5f) {
      CheckLine(f, true, "    倾覆稳定方程满足: 方程值 = %.3f(kN-m) > 0.0", ER - ET);
    } else {
      ok = 0;
      CheckLine(f, false, "    倾覆稳定方程不满足: 方程值 = %.3f(kN-m) <= 0.0", ER - ET);
    }
  }
  m_fQingFu_ZuHe[0][k] = Mo, m_fQingFu_ZuHe[1][k] = Mr, m_fQingFu_ZuHe[2][k] = K0, m_fQingFuFC[k] = ER - ET;
  m_fQingFu_JiSuan[0] = Mo, m_fQingFu_JiSuan[1] = Mr, m_fQingFu_JiSuan[2] = K0;
  return ok;
}

void QIANGTI_CALC::Get_NM(float& N, float& M) const {
  const QuanTuYa Th = Get_QuanTuYa();
  N = m_fQiangShen_W + Th.Ey + m_fW_Tu + m_fW_Tu2;
  M = (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + Th.Zx * Th.Ey - Th.Zy * Th.Ex +
      (m_fX_Tu - m_fQiangDi_X2) * m_fW_Tu + m_fZ_Tu2 * m_fW_Tu2;
  Add_NM_FuJia(N, M);
}

void QIANGTI_CALC::Add_NM_FuJia(float& N, float& M) const {
  // The earthquake of this combination, at its own height above the toe.
  M -= m_fDiZhen_Px * DiZhen_Zs();
  // Water: a force toward the fill or down on the wall holds it, toward the face or up lifts it.
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi}) {
    N -= (*w)[kPy];
    M += (*w)[kPx] * ((*w)[kYp] - m_fQiangDi_Y2) - (*w)[kPy] * ((*w)[kXp] - m_fQiangDi_X2);
  }
  N += m_fFj_Y, M += m_fFj_M;
}

void QIANGTI_CALC::Get_NTM_SheJi(CDTQ_Base* m, float& N, float& T, float& M) const {
  const QuanTuYa Th = Get_QuanTuYa();
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gT = m_fFX_TianTu, gE = m_fFX_DiZhen;
  N = gG * m_fQiangShen_W + gQ * Th.Ey + gT * (m_fW_Tu + m_fW_Tu2);
  T = gQ * Th.Ex + gE * m_fDiZhen_Px;
  M = gG * (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + gQ * (Th.Zx * Th.Ey - Th.Zy * Th.Ex) +
      gT * ((m_fX_Tu - m_fQiangDi_X2) * m_fW_Tu + m_fZ_Tu2 * m_fW_Tu2) - gE * m_fDiZhen_Px * DiZhen_Zs();
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi}) {
    const float g = w == &m_ShuiDi ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    N -= g * (*w)[kPy], T -= g * (*w)[kPx];
    M += g * ((*w)[kPx] * ((*w)[kYp] - m_fQiangDi_Y2) - (*w)[kPy] * ((*w)[kXp] - m_fQiangDi_X2));
  }
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  N += a.Yd, T += a.Xd, M += a.Mrd - a.Mod;
}

float QIANGTI_CALC::ShuiPx() const { return m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx]; }

float QIANGTI_CALC::ShuiPy() const { return m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy]; }

float QIANGTI_CALC::ShuiPx_PingHua(const CDTQ_Base* m) const {
  return m->m_nType == DTQ_FUBI ? m_ShuiMian[kPx] + m_ShuiBei[kPx] : ShuiPx();
}

float QIANGTI_CALC::ShuiPx_PingHua_SheJi(const CDTQ_Base* m) const {
  const float faces = m_fFX_ShuiYaLi * (m_ShuiMian[kPx] + m_ShuiBei[kPx]);
  return m->m_nType == DTQ_FUBI ? faces : faces + m_fFX_FuLi * m_ShuiDi[kPx];
}

float QIANGTI_CALC::FX_DiShui_Px(const CDTQ_Base* m) const {
  return m->m_nType == DTQ_FUBI ? m_fFX_ShuiYaLi : m_fFX_FuLi;
}

int QIANGTI_CALC::ChengZai_YanSuan(CDTQ_Base* m, float sToe, float sHeel, float sMean) {
  return Murus_ChengZai_YanSuan(*this, m, m_pFile, sToe, sHeel, sMean);
}

int QIANGTI_CALC::DiJi_Common(CDTQ_Base* m, int behindFree) {
  float N, M;
  Get_NM(N, M);
  return DiJi_NM(m, behindFree, m_fQiangDi_B, N, M);
}

int QIANGTI_CALC::DiJi_NM(CDTQ_Base* m, int behindFree, float B, float N, float M, int normal) {
  FILE* f = m_pFile;
  M -= m_fMt;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (!(N > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("基底宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算地基应力，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn;
  // The relief-shelf wall writes its base as the balance-weight wall does: the force by one name,
  // the lever with its own spacing, the ratio toe to heel.
  const bool shelf = m->m_nType == DTQ_XIEHEBAN;
  if (shelf) normal = kVertical;
  if (f) {
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    if (normal == kNormalNoted) fprintf_stored(f, "    基底倾斜时上述数据指基础底的总法向力");
    Write_B_e(0, f, nullptr, B, e);
    fprintf_stored(f, shelf ? "    基础底面合力作用点距离基础趾点的距离 Zn =  %.3f(m)\n" : "    基础底面合力作用点距离基础趾点的距离 Zn = %.3f(m)\n",
                   Zn);
  }
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  float sT, sH;
  if (std::fabs(e) < B / 6) sT = N / B * (1 + 6 * e / B), sH = N / B * (1 - 6 * e / B);
  else if (e > 0) sT = 2 * N / (3 * NotTiny(Zn)), sH = 0;
  else sT = 0, sH = 2 * N / (3 * NotTiny(B - Zn));
  if (f) {
    fprintf_stored(f, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", sT, sH);
    const float lo = std::min(sT, sH), hi = std::max(sT, sH);
    if (shelf && sH > 1e-5f) fprintf_stored(f, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", sT, sH, sT / sH);
    else if (!shelf && lo > 1e-5f) fprintf_stored(f, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", hi, lo, hi / lo);
  }
  const float lim = m_fPianXin_JiDi * B;
  const int okE = behindFree ? !(e > lim) : std::fabs(e) <= lim;
  if (okE) CheckLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  else CheckLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  const int okC = ChengZai_YanSuan(m, sT, sH, N / B);
  m_fN[k] = N, m_fM[k] = M, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH, m_fYingLi_PingJun[k] = N / B;
  m_fYingLi_Max[k] = std::max(sT, sH);
  return okE && okC;
}

int QIANGTI_CALC::HuaYi_QingXie(CDTQ_Base* m, float mu, float mu2, float n, float Ws, bool muWritten) {
  const QuanTuYa Th = Get_QuanTuYa();
  if (std::fabs(n) <= 1e-5f) return HuaYi_Common(m, mu, muWritten);
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  // An inclined base: forces normal to and along it.
  if (f && !muWritten) fprintf_stored(f, "    基底摩擦系数   = %.3f\n", mu);
  const float a0 = std::atan(n), c = std::cos(a0), s = std::sin(a0);
  const float G = m_fQiangShen_W + m_fW_Tu + m_fW_Tu2 + m_Jc.W, gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi;
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  const float N = G - ShuiPy() + ad.Y, Nd = 1.1f * G - gw * (m_ShuiMian[kPy] + m_ShuiBei[kPy]) - gu * m_ShuiDi[kPy] + ad.Yd;
  const float Hx = Th.Ex + m_fDiZhen_Px - ShuiPx() + ad.X;
  const float Hd = m_fFX_TuYaLi * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px - gw * (m_ShuiMian[kPx] + m_ShuiBei[kPx]) -
                   FX_DiShui_Px(m) * m_ShuiDi[kPx] + ad.Xd;
  const float Wn = c * N, Wt = s * N, En = c * Th.Ey + s * Hx, Et = c * Hx - s * Th.Ey;
  const bool sepEp = m->m_nBiaoZhun == BZ_TIELU || m->m_nBiaoZhun == BZ_GONGLU;
  // The relief-shelf wall's report repeats the base's components, as the balance-weight wall's does.
  CRTF* const report = m->m_nType == DTQ_XIEHEBAN ? m_pRTF : nullptr;
  if (f) {
    fprintf_stored(f, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n    基底倾斜角度 = %.3f (度)\n", a0 * 180 / murus::calc::kPi);
    const char* line = sepEp ? "    Wn = %.3f(kN) En = %.3f(kN) Wt = %.3f(kN) Et = %.3f(kN)\n"
                             : "    Wn = %.3f(kN) En = %.3f(kN)  Wt = %.3f(kN) Et = %.3f(kN)\n";
    fprintf_stored(f, line, Wn, En, Wt, Et);
    if (report) report->InsertText(line, Wn, En, Wt, Et);
  }
  // A passive force in front, normal to and along the base.
  const float Epn = ad.Epx * s + ad.Epy * c, Ept = ad.Epx * c - ad.Epy * s;
  if (f && (std::fabs(Epn) > 1e-5f || std::fabs(Ept) > 1e-5f)) {
    fprintf_stored(f, "    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
    if (report) report->InsertText("    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
  }
  const float R = std::max(0.0f, std::max(0.0f, (Wn + En + Epn) * mu) - Ept), T = Et - Wt;
  const float yE = m_fFX_TuYaLi * Th.Ey;
  float Rd = (c * Nd + c * yE + s * Hd) * mu, Td = (c * Hd - s * yE) - s * Nd;
  if (c > 1e-5f) Rd /= c, Td /= c;
  // The same verdict as a level base, with the inclined base's forces and design equation.
  const int ok = HuaYi_Result(m, T, R, Rd, Td);
  // The base may also slide with the wedge of foundation soil down to the heel level.
  // The added forces' vertical parts count before the resistance is floored.
  float T2 = Th.Ex + m_fDiZhen_Px - ShuiPx(), R2 = (G + Th.Ey + Ws - ShuiPy()) * mu2;
  murus::calc::SlideWithAdded(ad, mu2, T2, R2);
  if (f) {
    // The relief-shelf wall's book follows the balance-weight wall's, which sets this line off by a tab.
    const char* indent = m->m_nType == DTQ_XIEHEBAN ? "\t  " : "    ";
    fprintf_stored(f, m->m_nJiChuLeiXing == 3 ? "%s换填土摩擦系数 = %.3f\n" : "%s地基土摩擦系数 = %.3f\n", indent, mu2);
    // The counterfort wall's book closes the forces' line before the verdict's.
    fprintf_stored(f, m->m_nType == DTQ_FUBI ? "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n"
                                             : "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)",
                   T2, R2);
  }
  float Kc2 = R2 / NotTiny(T2);
  int ok2 = 1;
  if (Kc2 < 0) {
    Kc2 = 1e8f;
    NegativeSliding(m, f);
  } else if (Kc2 > m_fKc) {
    CheckLine(f, true, "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f", Kc2, m_fKc);
  } else {
    ok2 = 0;
    if (m->m_nType == DTQ_XIEHEBAN)
      murus::calc::MarkedFailure(*this, f, "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f", Kc2, m_fKc);
    else
      CheckLine(f, false, "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f", Kc2, m_fKc);
  }
  m_fHuaYi_DiJiTu_ZuHe[0][k] = T2, m_fHuaYi_DiJiTu_ZuHe[1][k] = R2, m_fHuaYi_DiJiTu_ZuHe[2][k] = Kc2, m_bTuCeng_HuaYi = 1;
  m_fHuaYi_DiJiTu_JiSuan[0] = T2, m_fHuaYi_DiJiTu_JiSuan[1] = R2, m_fHuaYi_DiJiTu_JiSuan[2] = Kc2;
  // The counterfort and relief-shelf walls keep the base's own sliding verdict per combination;
  // the soil plane's has its factor beside it and fails the check through the return value.
  if (m->m_nType != DTQ_FUBI && m->m_nType != DTQ_XIEHEBAN) m_bHuaYi_GK[k] = ok && ok2;
  return ok && ok2;
}

int QIANGTI_CALC::DiJi_QingXie(CDTQ_Base* m, float n, float drop) {
  const QuanTuYa Th = Get_QuanTuYa();
  float N, M;
  Get_NM(N, M);
  // The base bears along its own length; a key makes the wall stand on it as on a level base, and
  // the projection switch checks its plan width under the vertical force.
  float Bf = std::hypot(m_fQiangDi_B, drop);
  const bool inclined = std::fabs(n) > 1e-5f && !m->m_bTuSun, plan = inclined && m->m_nJiDiKuanDu != 0;
  if (plan) {
    Bf = m_fQiangDi_B;
    if (m_pFile) fprintf_stored(m_pFile, "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n");
  } else if (inclined) {
    const float a0 = std::atan(n);
    N = std::cos(a0) * (m_fQiangShen_W + m_fW_Tu + m_fW_Tu2 - ShuiPy() + m_fFj_Y) + std::cos(a0) * Th.Ey +
        std::sin(a0) * ShuiPingLi();
    if (m_pFile) fprintf_stored(m_pFile, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
  }
  return DiJi_NM(m, 0, Bf, N, M, inclined && !plan ? kNormalNoted : kVertical);
}

Murus_WenDingZuHe QIANGTI_CALC::WenDingZuHe(CDTQ_Base* m, float n, bool slidingOnly) {
  Murus_WenDingZuHe d;
  d.n = m_nGK, d.names = m_strGK;
  d.T = m_fHuaYi_ZuHe[0], d.R = m_fHuaYi_ZuHe[1], d.Kc = m_fHuaYi_ZuHe[2], d.HuaYiFC = m_fHuaYiFC;
  d.Mo = m_fQingFu_ZuHe[0], d.Mr = m_fQingFu_ZuHe[1], d.K0 = m_fQingFu_ZuHe[2], d.QingFuFC = m_fQingFuFC;
  // Every wall on a replaced fill has the soil under it checked in each combination: a failure
  // there must not vanish from the closing part.
  d.eRatio = m_fE_XiShu, d.paHuanTian = m_fRongXu_HuanTian;
  // The level plane through the foundation soil under an inclined base slides where no key holds
  // the wall; the relief-shelf wall checks it only on natural ground, a slab or a replaced fill.
  // A wall on piles or steps never checks it: no plane is shown that no combination checked.
  const int t = m->m_nJiChuLeiXing;
  const bool soilPlane = (m->m_nType == DTQ_FUBI || (m->m_nType == DTQ_XIEHEBAN && (t == 0 || t == 1 || t == 3))) &&
                         !m->m_bTuSun && std::fabs(n) > 0.00001f;
  if (soilPlane && m_bTuCeng_HuaYi) d.T2 = m_fHuaYi_DiJiTu_ZuHe[0], d.R2 = m_fHuaYi_DiJiTu_ZuHe[1], d.Kc2 = m_fHuaYi_DiJiTu_ZuHe[2];
  d.steppedNoSliding = m->m_nType == DTQ_XIEHEBAN && m->m_nJiChuLeiXing == 2;
  d.lineEnds = m->m_nType == DTQ_FUBI;
  d.slidingOnly = slidingOnly;
  return d;
}

int QIANGTI_CALC::Out_Worst_DiJi(CDTQ_Base* m, FILE* fp, bool replacedFill) {
  const int n = std::clamp(m_nGK, 0, static_cast<int>(kMaxGK));
  if (!fp || !m || !Check_GongKuangShu(n)) return 0;
  return Murus_Out_Worst_DiJi(*this, m, fp, n, m_strGK, m_fE_XiShu, replacedFill ? m_fRongXu_HuanTian : nullptr);
}

int QIANGTI_CALC::Out_Result_Worst(CDTQ_Base* m, FILE* fp, float n, bool slidingOnly) {
  return Murus_Out_Worst_WenDing(*this, m, fp, WenDingZuHe(m, n, slidingOnly));
}

int QIANGTI_CALC::HuaYi_TuSun(CDTQ_Base* m, float mu) {
  const QuanTuYa Th = Get_QuanTuYa();
  FILE* f = m_pFile;
  m_bTuSunQiangDu_OK = 1;
  if (!m->m_bTuSun) return HuaYi_Common(m, mu);
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  float N, M;
  Get_NM_TuSun(m, N, M);
  // The friction heads the section whichever way the key is taken.
  if (f) fprintf_stored(f, "    基底摩擦系数   = %.3f\n", mu);
  if (m->m_nTuSunSheJi) {
    // The key is to be sized: the wall slides without it, and the key takes what friction cannot.
    if (f) fprintf_stored(f, "    无凸榫时滑动稳定性验算：\n");
    const int ok = HuaYi_Common(m, mu, true);
    Murus_TuSun_SheJi(*this, m, f, ok, m_fHuaYi_ZuHe[2][k], N, M, m_fQiangDi_B, Th.Ex, m_fDiZhen_Px, ShuiPx_PingHua(m));
    return ok;
  }
  const float B = m_fQiangDi_B;
  // A moment on the wall's top shifts the base pressures the key stands in.
  M -= m_fMt;
  if (f) {
    fprintf_stored(f, "    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n");
    fprintf_stored(f, "    基础底面宽度   B  = %.3f (m)\n    墙身重力的力臂 Zw = %.3f (m)\n", B, m_fQiangShen_X - m_fQiangDi_X2);
    if (!m_bQingFu_ZwOnly) fprintf_stored(f, "    Ey的力臂 Zx = %.3f (m)\n    Ex的力臂 Zy = %.3f (m)\n", Th.Zx, Th.Zy);
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    fprintf_stored(f, "    基础底面合力作用点距离墙趾点的距离 Zn = %.3f(m)\n", M / NotTiny(N));
  }
  float R, ER, sp;
  const int acts = Murus_TuSun(*this, m, f, N, M, B, mu, R, ER, sp);
  if (acts < 0) return 0;
  if (!acts) {
    m->m_bTuSun = 0;
    return HuaYi_Common(m, mu, true);
  }
  float T = Th.Ex + m_fDiZhen_Px - ShuiPx_PingHua(m);
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  // The key's pressures already hold the added forces' vertical parts.
  murus::calc::SlideWithAdded(ad, mu, T, R, true);
  const float ET = m_fFX_TuYaLi * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px - m_fFX_ShuiYaLi * (m_ShuiMian[kPx] + m_ShuiBei[kPx]) + ad.Xd;
  if (f) fprintf_stored(f, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  float Kc = R / NotTiny(T);
  int ok;
  if (Kc < 0) {
    Kc = 1e8f, ok = 1;
    NegativeSliding(m, f);
  } else if (Kc > m_fKc) {
    ok = 1;
    murus::calc::SlideLine(*this, *m, f, true, false, "    滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  } else {
    ok = 0;
    murus::calc::SlideLine(*this, *m, f, false, true, "    滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
  }
  m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiFC[k] = ER - ET;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_fTuSun_pp = sp;
  // The key that breaks fails the sliding with it.
  m_bHuaYi_GK[k] = ok && m_bTuSunQiangDu_OK;
  return m_bHuaYi_GK[k];
}

int QIANGTI_CALC::HuaYi_MaoZhuang(CDTQ_Base* m, float mu) {
  const QuanTuYa Th = Get_QuanTuYa();
  float xj;
  float A;
  const float Wj = Murus_MaoZhuang_W(*this, *m, m_fQiangDi_B, xj, &A);
  if (m_pFile) fprintf_stored(m_pFile, "    基底摩擦系数   = %.3f\n", mu);
  const float Ng = Murus_MaoZhuang_Ng(*m, m_pFile, A, Wj), G = m_fQiangShen_W + m_fW_Tu + m_fW_Tu2 + Wj;
  // As on a level base, the added loads' normal part counts before the resistance is floored.
  float R = (G + Th.Ey - ShuiPy()) * mu, T = Th.Ex + m_fDiZhen_Px - ShuiPx() - Ng;
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  murus::calc::SlideWithAdded(ad, mu, T, R);
  const float gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi;
  const float ER =
      (1.1f * G + m_fFX_TuYaLi * Th.Ey - gw * (m_ShuiMian[kPy] + m_ShuiBei[kPy]) - gu * m_ShuiDi[kPy] + ad.Yd) * mu + 1.1f * Ng;
  const float ET =
      m_fFX_TuYaLi * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px - gw * (m_ShuiMian[kPx] + m_ShuiBei[kPx]) - gu * m_ShuiDi[kPx] + ad.Xd;
  return HuaYi_Result(m, T, R, ER, ET);
}

int QIANGTI_CALC::QingFu_MaoZhuang(CDTQ_Base* m) {
  const QuanTuYa Th = Get_QuanTuYa();
  const CDTQJc_MaoZhuang& p = m->m_JcMaoZhuang;
  // The wall turns about the cap's toe, dx in front of and dy below its own.
  const float dx = p.m_fJinBian, dy = p.m_fGao;
  float xj, A;
  const float Wj = Murus_MaoZhuang_W(*this, *m, m_fQiangDi_B, xj, &A),
              Mmao = Murus_MaoZhuang_Mmao(*m, m_pFile, m_fQiangDi_B, A, Wj, xj);
  const float Ms = (m_fQiangShen_X - m_fQiangDi_X2 + dx) * m_fQiangShen_W + (m_fX_Tu - m_fQiangDi_X2 + dx) * m_fW_Tu +
                   (m_fZ_Tu2 + dx) * m_fW_Tu2 + (dx + xj) * Wj;
  float Mr = Ms + (Th.Zx + dx) * Th.Ey + Mmao, Mo = (Th.Zy + dy) * Th.Ex + m_fDiZhen_Px * (DiZhen_Zs() + dy);
  float ER = 0.8f * Ms + m_fFX_TuYaLi * Th.Ey * (Th.Zx + dx) + Mmao,
        ET = m_fFX_TuYaLi * (Th.Zy + dy) * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px * (DiZhen_Zs() + dy);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2 - dx, m_fQiangDi_Y2 - dy);
  Mr += a.Mr, Mo += a.Mo, ER += a.Mrd, ET += a.Mod;
  for (int i = 0; i < 3; ++i) {
    const ShuiLi& w = i == 0 ? m_ShuiMian : i == 1 ? m_ShuiBei : m_ShuiDi;
    const float gx = i == 2 ? FX_DiShui_Px(m) : m_fFX_ShuiYaLi, gy = i == 2 ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    for (const auto& [v, g] : {std::pair{w[kPx] * (w[kYp] - m_fQiangDi_Y2 + dy), gx},
                               std::pair{-w[kPy] * (w[kXp] - m_fQiangDi_X2 + dx), gy}}) {
      if (v > 0) Mr += v, ER += g * v;
      else Mo -= v, ET -= g * v;
    }
  }
  if (m_fMt > 1e-6f) Mo += m_fMt, ET += m_fMt;
  else Mr -= m_fMt, ER -= m_fMt;
  return QingFu_Result(m, Mo, Mr, ER, ET);
}

int QIANGTI_CALC::DiJi_MaoZhuang(CDTQ_Base* m) {
  FILE* f = m_pFile;
  const CDTQJc_MaoZhuang& p = m->m_JcMaoZhuang;
  const float c = p.m_fJinBian, b = p.m_fGao;
  float xj, N, M;
  const float Wj = Murus_MaoZhuang_W(*this, *m, m_fQiangDi_B, xj);
  Get_NM(N, M);
  // Moments about the cap's toe, c in front of and b below the wall's toe.
  M += c * N + (c + xj) * Wj - b * ShuiPingLi(), N += Wj;
  if (f) fprintf_stored(f, "    基础为锚桩式基础，只验算基础底的偏心距\n");
  return DiJi_PianXin(m, c + m_fQiangDi_B, N, M);
}

void QIANGTI_CALC::Set_JiChu(CDTQ_Base* m, float n, float factor) {
  m_Jc = Murus_JiChuTi();
  if (m->m_nJiChuLeiXing == 1 || m->m_nJiChuLeiXing == 2) Murus_JiChu_Ti(*m, m_fQiangDi_B, n, m_Jc);
  m_Jc.W *= factor;
}

int QIANGTI_CALC::HuaYi_TaiJie(CDTQ_Base*) {
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (m_pFile) fprintf_stored(m_pFile, "    因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性\n\n");
  m_fHuaYi_ZuHe[0][k] = m_fHuaYi_ZuHe[1][k] = 0, m_fHuaYi_ZuHe[2][k] = 1e8f, m_fHuaYiFC[k] = 1e8f, m_bHuaYi_GK[k] = 1;
  m_fHuaYi_JiSuan[0] = m_fHuaYi_JiSuan[1] = 0, m_fHuaYi_JiSuan[2] = 1e8f;
  return 1;
}

int QIANGTI_CALC::DiJi_JiChu(CDTQ_Base* m, float n) {
  FILE* f = m_pFile;
  const int t = m->m_nJiChuLeiXing;
  const bool plan = m->m_nJiDiKuanDu != 0 && std::fabs(n) > 1e-5f;
  float N, M;
  Get_NM(N, M);
  float T = ShuiPingLi();
  Murus_JiChu_NM(m_Jc, n, !plan, N, T, M);
  if (f) {
    fprintf_stored(f, t == 2 ? "    基础为台阶式基础，只验算基础底的偏心距\n" : "    基础类型为钢筋砼底板，验算底板下偏心距及压应力\n");
    fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
    if (t == 2) fprintf_stored(f, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", m_Jc.dx + m_Jc.xj);
    if (t == 1 && std::fabs(n) > 1e-5f)
      fprintf_stored(f, plan ? "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n" : "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
  }
  if (t != 2)
    // On its plan the relief-shelf wall's slab is the wall's own base width, as the balance-weight wall's.
    return DiJi_NM(m, 0, plan ? m_fQiangDi_B + (m->m_nType == DTQ_XIEHEBAN ? 0 : m_Jc.dx) : m_Jc.B, N, M);
  const int ok = DiJi_PianXin(m, m_Jc.B, N, M);
  if (!m_strError.IsEmpty()) return 0;
  return Murus_TaiJie_KuanDu(*this, *m, f, m_fQiangDi_B, m_fZn[std::clamp(m_nCurGK, 0, kMaxGK - 1)]) && ok;
}

int QIANGTI_CALC::JiChu_YanSuan(CDTQ_Base* m, float n) {
  float N, M;
  Get_NM(N, M);
  // The wall-top moment moves the resultant the bearing check takes, but the slab is designed for the
  // wall's own forces on it.
  if (m->m_nBiaoZhun != BZ_GONGLU || m->m_nJiChuLeiXing != 1)
    return Murus_JiChu_YanSuan(*this, *m, m_pFile, m_Jc, n, N, ShuiPingLi(), M, m_DiBan);
  // The highway code designs the slab's bars for the factored forces; its pressures, toe shear and
  // key stay with the characteristic ones.
  float Nd, Td, Md;
  Get_NTM_SheJi(m, Nd, Td, Md);
  Murus_JiChuTi d = m_Jc;
  d.W *= m_fFX_QiangZhong;
  return Murus_JiChu_YanSuan(*this, *m, m_pFile, m_Jc, n, N, ShuiPingLi(), M, d, Nd, Td, Md, m_DiBan);
}

float QIANGTI_CALC::DiZhenLi_JiChu(CDTQ_Base* m, float W, float xw, float yw, float Wtu, float xtu, float ytu,
                                          float Ht, float& xs, float& ys, Murus_DiZhenXiang* terms,
                                          float* Wjc) const {
  const float Wj = m->m_nJiChuLeiXing == 1 ? m_Jc.A * m->m_JcHNTDiBan.m_fGama : 0.0f, Wb = W + Wj;
  if (Wjc) *Wjc = 0;
  if (!(Wj > 0) || !(Wb > 1e-6f)) return Murus_DiZhenLi(m, W, xw, yw, Wtu, xtu, ytu, Ht, xs, ys, terms);
  if (Wjc) *Wjc = Wj;
  const float xb = (W * xw + Wj * (m_fQiangDi_X2 + m_Jc.xj)) / Wb, yb = (W * yw + Wj * (m_fQiangDi_Y2 + m_Jc.yj)) / Wb;
  return Murus_DiZhenLi(m, Wb, xb, yb, Wtu, xtu, ytu, Ht + m_Jc.dy, xs, ys, terms);
}

int QIANGTI_CALC::HuaYi_JiChuLeiXing(CDTQ_Base* m, float mu, float mu2, float n, float drop) {
  const int t = m->m_nJiChuLeiXing;
  if (t == 4) return HuaYi_MaoZhuang(m, mu);
  if (t == 2) return HuaYi_TaiJie(m);
  // A given key decides the sliding whatever the base slope.
  if (m->m_bTuSun) return HuaYi_TuSun(m, mu);
  float dx = m_fQiangDi_B, dy = drop;
  // The relief-shelf wall names its friction before the slab it slides on.
  const bool muFirst = m->m_nType == DTQ_XIEHEBAN;
  if (muFirst && m_pFile) fprintf_stored(m_pFile, "    基底摩擦系数   = %.3f\n", mu);
  if (t == 1) {
    // A slab slides with the wall; under an inclined one the soil wedge lies below its bottom.
    if (m_pFile) {
      Put(m_pFile, "    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n");
      Put(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
    }
    Murus_JiChu_Wedge(*m, m_fQiangDi_B, n, dx, dy);
  }
  // Under water at either corner of the base the wedge weighs with its buoyant unit weight.
  float gs = Murus_JiDi_Gama(*m);
  if (m->IsJinShui() && (m_fQiangDi_Y2 - drop < murus::ShuiWei_Nei(*m) || m_fQiangDi_Y2 < murus::ShuiWei_Wai(*m)))
    gs = m->m_fDiJi_GamaF;
  return HuaYi_QingXie(m, mu, mu2, n, dx * 0.5f * dy * gs, muFirst);
}

int QIANGTI_CALC::QingFu_JiChuLeiXing(CDTQ_Base* m) {
  return m->m_nJiChuLeiXing == 4 ? QingFu_MaoZhuang(m) : QingFu_Common(m);
}

int QIANGTI_CALC::DiJi_JiChuLeiXing(CDTQ_Base* m, float n, float drop) {
  const int t = m->m_nJiChuLeiXing;
  if (t == 4 || t == 1 || t == 2) {
    if (m_pFile) fprintf_stored(m_pFile, "(三) 地基应力及偏心距验算\n");
    return t == 4 ? DiJi_MaoZhuang(m) : DiJi_JiChu(m, n);
  }
  const bool fill = t == 3;
  if (m_pFile)
    fprintf_stored(m_pFile, fill                             ? "(三) 地基应力及偏心距验算\n    基础类型为换填土式，验算墙底偏心距及压应力\n"
                            : m->m_nType == DTQ_XIEHEBAN ? "(三) 地基应力及偏心距验算\n    基础类型为天然地基，验算墙底偏心距及压应力\n"
                                                         : "(三) 地基应力及偏心距验算\n    基础为天然地基，验算墙底偏心距及压应力\n");
  int ok = DiJi_QingXie(m, n, drop);
  if (fill && m_strError.IsEmpty()) {
    const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
    float p, pa;
    const int holds = Murus_HuanTianTu_YanSuan(*this, m, m_pFile, m_fN[k], m_fQiangDi_X2, m_fQiangDi_Y2,
                                               m_fQiangDi_X2 + m_fQiangDi_B, m_fQiangDi_Y2 - drop, p, pa);
    m_fRongXu_HuanTian[k] = pa;
    ok = ok && holds;
  }
  return ok;
}

int QIANGTI_CALC::DiJi_PianXin(CDTQ_Base* m, float B, float N, float M) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  M -= m_fMt;
  if (!(N > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("基础底面宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算地基应力，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn, lim = m_fPianXin_JiDi * B;
  if (f) {
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    Write_B_e(0, f, nullptr, B, e);
    fprintf_stored(f, "    基础底面合力作用点距离基础趾点的距离 Zn =  %.3f(m)\n", Zn);
  }
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  const int okE = std::fabs(e) <= lim;
  if (okE) CheckLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  else CheckLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  // Piles or rock carry the load: the soil's bearing is not checked.
  m_fN[k] = N, m_fM[k] = M, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  return okE;
}

void QIANGTI_CALC::Shui_Row(const float* x, const float* y, std::initializer_list<int> idx, float level,
                                   ShuiLi& w) {
  float px[12], py[12];
  int n = 0;
  for (int i : idx)
    if (n < 12) px[n] = x[i], py[n] = y[i], ++n;
  Get_PxPyXpYp(n, px, py, level, 1.0f, w[kPx], w[kPy], w[kXp], w[kYp]);
  if (std::fabs(w[kPx]) < 1e-5f && std::fabs(w[kPy]) < 1e-5f) w[kXp] = w[kYp] = 0;
}

void QIANGTI_CALC::Shui_Di(float* x, float* y, float hf, float hb, float factor) {
  ShuiLi& u = m_ShuiDi;
  Get_PxPyXpYp_JiChu(2, x, y, 0, hf, hb, factor, u[kPx], u[kPy], u[kXp], u[kYp]);
  if (std::fabs(u[kPx]) < 1e-5f && std::fabs(u[kPy]) < 1e-5f) u[kXp] = u[kYp] = 0;
}

void QIANGTI_CALC::Out_Shui(FILE* f, const CDTQ_Base* m) {
  Murus_Out_ShuiLi(f, *this, m);
  // A combination without water pressure or uplift drops that row.
  if (!m_bZH_ShuiYaLi) ShuiLi_Clear({m_ShuiMian, m_ShuiBei});
  if (!m_bZH_FuLi) ShuiLi_Clear({m_ShuiDi});
}
