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

// A verdict of the sliding check. The semi-gravity wall's report document takes of that check only a
// factor that fails or cannot be formed (failure), set apart in its red mark-up; its other verdicts
// stay in the book alone. The other walls' documents take every verdict line.
void SlideLine(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, bool ok, bool failure, const char* fmt, ...)
    __attribute__((format(printf, 6, 7)));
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
}  // namespace

void CDTQ_JiSuan_QiangTi::Out_GK_Title(int k, CDTQ_Base& m) const {
  if (!m_pFile) return;
  fprintf_stored(m_pFile, "%s\n", std::string(69, '=').c_str());
  fprintf_stored(m_pFile, "第 %d 种情况:  %s\n", k + 1, m_strGK[std::clamp(k, 0, kMaxGK - 1)].GetString());
  Out_ZuHeTiaoJian(m_pFile, m, k);
}

void CDTQ_JiSuan_QiangTi::Set_FuJiaLi(CDTQ_Base* m) {
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  m_fFj_X = a.Xa, m_fFj_Y = a.Ya, m_fFj_M = a.Mr - a.Mo;
}

int CDTQ_JiSuan_QiangTi::HuaYi_Common(CDTQ_Base* m, float mu, bool muWritten) {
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

void CDTQ_JiSuan_QiangTi::NegativeSliding(const CDTQ_Base* m, FILE* f) {
  // The relief-shelf wall's report sets this line apart in its own mark-up, as the balance-weight
  // wall's does; the other walls' reports take it as any other verdict line.
  if (m->m_nType == DTQ_XIEHEBAN)
    murus::calc::MarkedFailure(*this, f, "    滑移力为负值，不计算抗滑移稳定安全系数！");
  else
    SlideLine(*this, *m, f, false, true, "    滑移力为负值，不计算抗滑移稳定安全系数！");
}

int CDTQ_JiSuan_QiangTi::HuaYi_Result(CDTQ_Base* m, float T, float R, float ER, float ET) {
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
    SlideLine(*this, *m, f, true, false, "    滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  } else {
    ok = 0;
    SlideLine(*this, *m, f, false, true, "    滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
  }
  // The relief-shelf wall's record keeps the factor's verdict, as the balance-weight wall's; a
  // failed equation fails the check through the return value.
  const int okFactor = ok;
  // A wall on a shear key is held by the key's own check: the equations are for walls without one.
  if (IsOut_WDFangCheng(m)) {
    if (f) fprintf_stored(f, "    滑动稳定方程验算：");
    if (ER - ET > 1e-5f) {
      SlideLine(*this, *m, f, true, false, "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0", ER - ET);
    } else {
      ok = 0;
      SlideLine(*this, *m, f, false, false, "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0", ER - ET);
    }
  }
  m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiFC[k] = ER - ET;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_bHuaYi_GK[k] = m->m_nType == DTQ_XIEHEBAN ? okFactor : ok;
  return ok;
}

int CDTQ_JiSuan_QiangTi::QingFu_Common(CDTQ_Base* m) {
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

int CDTQ_JiSuan_QiangTi::QingFu_Result(CDTQ_Base* m, float Mo, float Mr, float ER, float ET) {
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

void CDTQ_JiSuan_QiangTi::Get_NM(float& N, float& M) const {
  const QuanTuYa Th = Get_QuanTuYa();
  N = m_fQiangShen_W + Th.Ey + m_fW_Tu + m_fW_Tu2;
  M = (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + Th.Zx * Th.Ey - Th.Zy * Th.Ex +
      (m_fX_Tu - m_fQiangDi_X2) * m_fW_Tu + m_fZ_Tu2 * m_fW_Tu2;
  Add_NM_FuJia(N, M);
}

void CDTQ_JiSuan_QiangTi::Get_NM_TuSun(CDTQ_Base*, float& N, float& M) { Get_NM(N, M); }

void CDTQ_JiSuan_QiangTi::Add_NM_FuJia(float& N, float& M) const {
  // The earthquake of this combination, at its own height above the toe.
  M -= m_fDiZhen_Px * DiZhen_Zs();
  // Water: a force toward the fill or down on the wall holds it, toward the face or up lifts it.
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi}) {
    N -= (*w)[kPy];
    M += (*w)[kPx] * ((*w)[kYp] - m_fQiangDi_Y2) - (*w)[kPy] * ((*w)[kXp] - m_fQiangDi_X2);
  }
  N += m_fFj_Y, M += m_fFj_M;
}

void CDTQ_JiSuan_QiangTi::Get_NTM_SheJi(CDTQ_Base* m, float& N, float& T, float& M) const {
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

float CDTQ_JiSuan_QiangTi::ShuiPx() const { return m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx]; }
float CDTQ_JiSuan_QiangTi::ShuiPy() const { return m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy]; }

float CDTQ_JiSuan_QiangTi::ShuiPx_PingHua(const CDTQ_Base* m) const {
  return m->m_nType == DTQ_FUBI ? m_ShuiMian[kPx] + m_ShuiBei[kPx] : ShuiPx();
}

float CDTQ_JiSuan_QiangTi::ShuiPx_PingHua_SheJi(const CDTQ_Base* m) const {
  const float faces = m_fFX_ShuiYaLi * (m_ShuiMian[kPx] + m_ShuiBei[kPx]);
  return m->m_nType == DTQ_FUBI ? faces : faces + m_fFX_FuLi * m_ShuiDi[kPx];
}

float CDTQ_JiSuan_QiangTi::FX_DiShui_Px(const CDTQ_Base* m) const {
  return m->m_nType == DTQ_FUBI ? m_fFX_ShuiYaLi : m_fFX_FuLi;
}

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

int CDTQ_JiSuan_QiangTi::ChengZai_YanSuan(CDTQ_Base* m, float sToe, float sHeel, float sMean) {
  return Murus_ChengZai_YanSuan(*this, m, m_pFile, sToe, sHeel, sMean);
}

int CDTQ_JiSuan_QiangTi::DiJi_Common(CDTQ_Base* m, int behindFree) {
  float N, M;
  Get_NM(N, M);
  return DiJi_NM(m, behindFree, m_fQiangDi_B, N, M);
}

int CDTQ_JiSuan_QiangTi::DiJi_NM(CDTQ_Base* m, int behindFree, float B, float N, float M, int normal) {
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

int CDTQ_JiSuan_QiangTi::HuaYi_QingXie(CDTQ_Base* m, float mu, float mu2, float n, float Ws, bool muWritten) {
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
    fprintf_stored(f, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n    基底倾斜角度 = %.3f (度)\n", a0 * 180 / kPi);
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


int CDTQ_JiSuan_QiangTi::DiJi_QingXie(CDTQ_Base* m, float n, float drop) {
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

Murus_WenDingZuHe CDTQ_JiSuan_QiangTi::WenDingZuHe(CDTQ_Base* m, float n, bool slidingOnly) {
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

int CDTQ_JiSuan_QiangTi::Out_Worst_DiJi(CDTQ_Base* m, FILE* fp, bool replacedFill) {
  const int n = std::clamp(m_nGK, 0, static_cast<int>(kMaxGK));
  if (!fp || !m || !Check_GongKuangShu(n)) return 0;
  return Murus_Out_Worst_DiJi(*this, m, fp, n, m_strGK, m_fE_XiShu, replacedFill ? m_fRongXu_HuanTian : nullptr);
}

int CDTQ_JiSuan_QiangTi::Out_Result_Worst(CDTQ_Base* m, FILE* fp, float n, bool slidingOnly) {
  return Murus_Out_Worst_WenDing(*this, m, fp, WenDingZuHe(m, n, slidingOnly));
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
  if (!j.Check_GongKuangShu(n)) return 0;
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
  if (!j.Check_GongKuangShu(n)) return 0;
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
  if (!j.Check_GongKuangShu(n)) return 0;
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

int CDTQ_JiSuan_QiangTi::HuaYi_TuSun(CDTQ_Base* m, float mu) {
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
    SlideLine(*this, *m, f, true, false, "    滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  } else {
    ok = 0;
    SlideLine(*this, *m, f, false, true, "    滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
  }
  m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiFC[k] = ER - ET;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_fTuSun_pp = sp;
  // The key that breaks fails the sliding with it.
  m_bHuaYi_GK[k] = ok && m_bTuSunQiangDu_OK;
  return m_bHuaYi_GK[k];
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

int CDTQ_JiSuan_QiangTi::HuaYi_MaoZhuang(CDTQ_Base* m, float mu) {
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

int CDTQ_JiSuan_QiangTi::QingFu_MaoZhuang(CDTQ_Base* m) {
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

int CDTQ_JiSuan_QiangTi::DiJi_MaoZhuang(CDTQ_Base* m) {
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

void CDTQ_JiSuan_QiangTi::Set_JiChu(CDTQ_Base* m, float n, float factor) {
  m_Jc = Murus_JiChuTi();
  if (m->m_nJiChuLeiXing == 1 || m->m_nJiChuLeiXing == 2) Murus_JiChu_Ti(*m, m_fQiangDi_B, n, m_Jc);
  m_Jc.W *= factor;
}

int CDTQ_JiSuan_QiangTi::HuaYi_TaiJie(CDTQ_Base*) {
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (m_pFile) fprintf_stored(m_pFile, "    因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性\n\n");
  m_fHuaYi_ZuHe[0][k] = m_fHuaYi_ZuHe[1][k] = 0, m_fHuaYi_ZuHe[2][k] = 1e8f, m_fHuaYiFC[k] = 1e8f, m_bHuaYi_GK[k] = 1;
  m_fHuaYi_JiSuan[0] = m_fHuaYi_JiSuan[1] = 0, m_fHuaYi_JiSuan[2] = 1e8f;
  return 1;
}

int CDTQ_JiSuan_QiangTi::DiJi_JiChu(CDTQ_Base* m, float n) {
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

int CDTQ_JiSuan_QiangTi::JiChu_YanSuan(CDTQ_Base* m, float n) {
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

float CDTQ_JiSuan_QiangTi::DiZhenLi_JiChu(CDTQ_Base* m, float W, float xw, float yw, float Wtu, float xtu, float ytu,
                                          float Ht, float& xs, float& ys, Murus_DiZhenXiang* terms,
                                          float* Wjc) const {
  const float Wj = m->m_nJiChuLeiXing == 1 ? m_Jc.A * m->m_JcHNTDiBan.m_fGama : 0.0f, Wb = W + Wj;
  if (Wjc) *Wjc = 0;
  if (!(Wj > 0) || !(Wb > 1e-6f)) return Murus_DiZhenLi(m, W, xw, yw, Wtu, xtu, ytu, Ht, xs, ys, terms);
  if (Wjc) *Wjc = Wj;
  const float xb = (W * xw + Wj * (m_fQiangDi_X2 + m_Jc.xj)) / Wb, yb = (W * yw + Wj * (m_fQiangDi_Y2 + m_Jc.yj)) / Wb;
  return Murus_DiZhenLi(m, Wb, xb, yb, Wtu, xtu, ytu, Ht + m_Jc.dy, xs, ys, terms);
}

int CDTQ_JiSuan_QiangTi::HuaYi_JiChuLeiXing(CDTQ_Base* m, float mu, float mu2, float n, float drop) {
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

int CDTQ_JiSuan_QiangTi::QingFu_JiChuLeiXing(CDTQ_Base* m) {
  return m->m_nJiChuLeiXing == 4 ? QingFu_MaoZhuang(m) : QingFu_Common(m);
}

int CDTQ_JiSuan_QiangTi::DiJi_JiChuLeiXing(CDTQ_Base* m, float n, float drop) {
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

int CDTQ_JiSuan_QiangTi::DiJi_PianXin(CDTQ_Base* m, float B, float N, float M) {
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
    SlideLine(j, *m, f, false, false, "    基底压应力达不到凸榫前沿，凸榫不起作用，凸榫设计失败！");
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

void CDTQ_JiSuan_QiangTi::Shui_Row(const float* x, const float* y, std::initializer_list<int> idx, float level,
                                   ShuiLi& w) {
  float px[12], py[12];
  int n = 0;
  for (int i : idx)
    if (n < 12) px[n] = x[i], py[n] = y[i], ++n;
  Get_PxPyXpYp(n, px, py, level, 1.0f, w[kPx], w[kPy], w[kXp], w[kYp]);
  if (std::fabs(w[kPx]) < 1e-5f && std::fabs(w[kPy]) < 1e-5f) w[kXp] = w[kYp] = 0;
}

void CDTQ_JiSuan_QiangTi::Shui_Di(float* x, float* y, float hf, float hb, float factor) {
  ShuiLi& u = m_ShuiDi;
  Get_PxPyXpYp_JiChu(2, x, y, 0, hf, hb, factor, u[kPx], u[kPy], u[kXp], u[kYp]);
  if (std::fabs(u[kPx]) < 1e-5f && std::fabs(u[kPy]) < 1e-5f) u[kXp] = u[kYp] = 0;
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

void CDTQ_JiSuan_QiangTi::Out_Shui(FILE* f, const CDTQ_Base* m) {
  Murus_Out_ShuiLi(f, *this, m);
  // A combination without water pressure or uplift drops that row.
  if (!m_bZH_ShuiYaLi) ShuiLi_Clear({m_ShuiMian, m_ShuiBei});
  if (!m_bZH_FuLi) ShuiLi_Clear({m_ShuiDi});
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
