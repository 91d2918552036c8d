// Horizontal masonry sections of the relief-shelf wall: the foot of the upper
// wall, the wall base and the step top, each on a copy cut at its depth and
// loaded with the wall, the shelf and the fill above it.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_xieheban.h"
#include "murus/tuyali.h"
#include "murus/walls.h"
#include "wall_calc.h"

namespace {
constexpr float kPi = 3.1415927f;

// Weight of the wall and the shelf above a cut, and their centroid.
float BodyAbove(CDTQ_XieHeBan* c, float& A, float& xw, float& yw) {
  float Aq, xq, yq, Ab, xb, yb;
  c->GetQiangJiHeCanShu(Aq, xq, yq, Ab, xb, yb);
  const float Wq = Aq * c->m_fQiTi_Gama, Wb = Ab * c->m_fGama_XieHeBan, W = Wq + Wb;
  A = Aq + Ab;
  xw = W > 1e-6f ? (Wq * xq + Wb * xb) / W : xq, yw = W > 1e-6f ? (Wq * yq + Wb * yb) / W : yq;
  return W;
}
}  // namespace

float CDTQ_JiSuan_XieHeBan::SectionWater(CDTQ_XieHeBan* c, float ySec, float xEdge, float& N, float& M, float gw,
                                          float gu, FILE* table) {
  if (!c->IsJinShui()) return 0;
  float x[40], y[40];
  const int n = std::clamp(c->GetQiangJiaoDian(x, y), 0, 40);
  if (n < 11) return 0;
  float fx[40], fy[40];
  int nf = 0;
  for (int i = 10; i < n; ++i) fx[nf] = x[i], fy[nf] = y[i], ++nf;
  fx[nf] = x[0], fy[nf] = y[0], ++nf;
  ShuiLi face = {}, back = {};
  Get_PxPyXpYp(nf, fx, fy, murus::ShuiWei_Wai(*c), 1.0f, face[kPx], face[kPy], face[kXp], face[kYp]);
  float bx[8], by[8];
  for (int i = 1; i <= 8; ++i) bx[i - 1] = x[i], by[i - 1] = y[i];
  Get_PxPyXpYp(8, bx, by, murus::ShuiWei_Nei(*c), 1.0f, back[kPx], back[kPy], back[kXp], back[kYp]);
  FaceWaterOnBack(c, x, y, back, ySec > -c->m_fH_Shang - 1e-5f);
  Murus_DongShui(*this, *c, face, back);
  if (table) murus::calc::WaterTable(table, face, back, nullptr, nullptr, nullptr);
  if (!m_bZH_ShuiYaLi) return 0;
  // Water standing on the top weighs on the part above the section as the water on its faces does.
  ShuiLi top = {};
  const float b = c->m_fB_Ding, hf = murus::ShuiWei_Wai(*c);
  if (hf > 0) top[kPy] = -hf * b * 10, top[kXp] = b / 2;
  for (const ShuiLi* w : {&face, &back, &top}) {
    const float g = w == &top ? gu : gw;
    N -= g * (*w)[kPy], M += g * ((*w)[kPx] * ((*w)[kYp] - ySec) - (*w)[kPy] * ((*w)[kXp] - xEdge));
  }
  return face[kPx] + back[kPx];
}

float CDTQ_JiSuan_XieHeBan::SectionLoads(CDTQ_XieHeBan* c, float ySec, float xEdge, JMForces& p, FILE* table,
                                          float* Fhd) {
  const float wx = SectionWater(c, ySec, xEdge, p.N, p.M, 1, 1, table);
  SectionWater(c, ySec, xEdge, p.Nd, p.Md, m_fFX_ShuiYaLi, m_fFX_FuLi);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*c, m_nCurGK, xEdge, ySec, ySec);
  p.N += a.Ya, p.M += a.Mr - a.Mo, p.Nd += a.Yd, p.Md += a.Mrd - a.Mod;
  if (Fhd) *Fhd = a.Xd;
  return a.Xd - wx;
}

int CDTQ_JiSuan_XieHeBan::JM_Common(CDTQ_XieHeBan* c, int k, float B1, float e1, const JMForces& p, float tau,
                                    float Ex, bool oblique, float ExC, float ExD, const char* obliqueHead) {
  const float N = p.N;
  FILE* f = m_pFile;
  const int z = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  const float ya = m_fRY_Ya * m_fTiGao_Ya, la = m_fRY_La * m_fTiGao_La, jian = m_fRY_Jian * m_fTiGao_Jian;
  Murus_QiTiJieMian r;
  Murus_JieMian_YingLi(*this, f, B1, e1, N, tau, ya, la, jian, m_fPianXin_JieMian, r);
  m_bJM_PianXin[k] = r.okE, m_bJM_Ya[k] = r.okYa, m_bJM_La[k] = r.okLa, m_bJM_Jian[k] = r.okJian;
  m_fJM_Sigma1[k] = r.sF, m_fJM_Sigma2[k] = r.sB, m_fJM_Tau[k] = tau;
  m_fZuHe_JM_e[z][k] = e1, m_fZuHe_JM_Ya[z][k] = r.sMax, m_fZuHe_JM_La[z][k] = r.tension, m_fZuHe_JM_Jian[z][k] = tau;
  m_fZuHe_RY_Ya[z] = ya, m_fZuHe_RY_La[z] = la, m_fZuHe_RY_Jian[z] = jian, m_fZuHe_PianXin_JM[z] = m_fPianXin_JieMian;
  m_bJM_XieJian[k] = 1;
  if (oblique) {
    // The plane of least resistance through the face-side edge.
    if (f) fprintf_stored(f, "%s", obliqueHead);
    const float fm = c->m_fQiTiMoCa, ta = c->m_fMianPo, G0 = 0.5f * c->m_fQiTi_Gama * B1 * B1;
    const float C = ta * N + ExC - G0, D = ta * ExD - N, t0 = (fm * D + C) / (D - fm * C);
    const float tb = -t0 + std::sqrt(t0 * t0 + 1), cb = std::cos(std::atan(tb));
    const float tauB = cb * cb / B1 * ((1 - tb * ta) * ((1 + fm * tb) * Ex + (tb - fm) * N) + (tb - fm) * tb * G0);
    m_fJM_XieJian[k] = tauB, m_fZuHe_JM_XieJian[z][k] = tauB;
    m_bJM_XieJian[k] = tauB <= jian;
    if (m_bJM_XieJian[k]) CheckLine(f, true, "      斜剪应力验算满足: 计算值= %.3f <= %.3f(kPa)", tauB, jian);
    else CheckLine(f, false, "      斜剪应力验算不满足: 计算值= %.3f > %.3f(kPa)", tauB, jian);
  }
  // Outside the highway rules the allowable stresses decide: no other method vouches for the section.
  m_bJM_OK[k] = r.okE && r.okYa && r.okLa && r.okJian && m_bJM_XieJian[k];
  m_fZuHe_JM_S[z][k] = m_fZuHe_JM_R[z][k] = m_fZuHe_JM_RPsi[z][k] = 0;
  if (c->m_nBiaoZhun == BZ_GONGLU) {
    Murus_JiXian q;
    Murus_JieMian_JiXian_NM(*this, f, *c, p.Nd, p.Md, 0, 0, B1, e1, p.h, q,
                            "     \t强度验算不满足: 计算值= %.3f > %.3f(kN)");
    m_fZuHe_JM_S[z][k] = q.S, m_fZuHe_JM_R[z][k] = q.R, m_fZuHe_JM_RPsi[z][k] = q.RPsi;
    m_bJM_OK[k] = m_bJM_OK[k] || (q.okQ && q.okW);
  }
  m_bZuHe_JM[z][k] = m_bJM_OK[k];
  return m_bJM_OK[k];
}

int CDTQ_JiSuan_XieHeBan::JieMian_YanSuan_Shang(CDTQ_XieHeBan* c, int k) {
  FILE* f = m_pFile;
  const float H1 = c->m_fH_Shang, k1 = c->m_fBeiPo_Shang, fm = c->m_fQiTiMoCa;
  c->m_fH = H1, c->m_bTaiJie = 0, c->m_fJiDiPoLv = 0, c->m_bTuSun = 0, c->m_fB3 = c->m_fH3 = 0;
  c->m_fBan_h1 = c->m_fBan_h2 = 0;
  float x[40], y[40];
  if (std::clamp(c->GetQiangJiaoDian(x, y), 0, 40) < 11) return m_bJM_OK[k] = 0;
  float A, xw, yw;
  const float W = BodyAbove(c, A, xw, yw), Ws = W * m_bZH_QiangZhong;
  const float x10 = x[10], B1 = x[2] - x10;
  const float Ex1 = m_fEx, Ey = m_fTuYa_Shang, Zy1 = m_fZy, Zw = xw - x10, Zx = x[2] - k1 * Zy1 - x10;
  // The upper wall shakes by itself above its foot; the force is told before the forces it joins.
  float Es = 0, xs = 0, ys = 0;
  if (m_bDiZhen && c->IsDiZhen()) {
    Es = Murus_DiZhenLi(c, W, xw, yw, 0, 0, 0, H1, xs, ys);
    if (f) fprintf_stored(f, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", Es, -ys);
    if (!m_bZH_DiZhen) Es = 0;
  }
  if (f) {
    fprintf_stored(f, "    上墙重力       Ws = %.3f (kN)\n    上墙墙背处的   Ex = %.3f (kN)\n", Ws, Ex1);
    fprintf_stored(f, "    上墙墙背处的   Ey = %.3f (kN)\n", Ey);
    fprintf_stored(f, "    相对于上墙墙趾，上墙重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(f, "    相对于上墙墙趾，上墙Ex的力臂 Zy = %.3f (m)\n", Zy1);
    fprintf_stored(f, "    相对于上墙墙趾，上墙Ey的力臂 Zx = %.3f (m)\n", Zx);
    fprintf_stored(f, "\n[容许应力法]:\n    法向应力检算:\n");
  }
  // A moment at the top turning the wall toward its face adds to the overturning of every section.
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gE = m_fFX_DiZhen;
  JMForces p;
  p.h = H1, p.N = Ws + Ey, p.M = Zx * Ey + Zw * Ws - Zy1 * Ex1 - Es * (ys + H1) - m_fMt;
  p.Nd = gQ * Ey + gG * Ws, p.Md = gQ * (Zx * Ey - Zy1 * Ex1) + gG * Zw * Ws - gE * Es * (ys + H1) - m_fMt;
  float Fhd = 0;
  const float Hh = Ex1 + Es + SectionLoads(c, -H1, x10, p, nullptr, &Fhd);
  float Zn = 0, e1 = 0;
  if (!JM_HeLi(f, "上墙截面宽度B1", B1, p.N, p.M, nullptr, "      相对于上墙墙趾，合力作用力臂 Zn = %.3f(m)\n", Zn, e1))
    return m_bJM_OK[k] = 0;
  m_fJM_H[k] = H1, m_fJM_B[k] = B1, m_fJM_e[k] = e1, m_fJM_Zn[k] = Zn;
  // The plane of least resistance is set by the earth pressure; the earthquake and the added forces
  // then drive it, the water on the faces not.
  return JM_Common(c, k, B1, e1, p, (Hh - p.N * fm) / B1, Ex1 + Es + Fhd, true, Ex1, Ex1);
}

int CDTQ_JiSuan_XieHeBan::JieMian_YanSuan(CDTQ_XieHeBan* c, float yRef, float depth, int k) {
  FILE* f = m_pFile;
  const float H = c->m_fH, H1 = c->m_fH_Shang, fm = c->m_fQiTiMoCa;
  if (c->m_bTaiJie && depth < H - (c->m_fH1 + c->m_fH2) + 0.001f) c->m_bTaiJie = 0;
  if (c->m_fB3 > 0.001f && depth < H - 0.001f) c->m_fH3 -= H - depth;
  c->m_fH = depth, c->m_fJiDiPoLv = 0, c->m_bTuSun = 0;
  float x[40], y[40];
  if (std::clamp(c->GetQiangJiaoDian(x, y), 0, 40) < 11) return m_bJM_OK[k] = 0;
  float A, xw, yw;
  const float W = BodyAbove(c, A, xw, yw), Ws = W * m_bZH_QiangZhong;
  const float x10 = x[10], B1 = x[8] - x10, Zw = xw - x10, Ztu = m_fX_Tu - x10;
  if (f) {
    fprintf_stored(f, "    验算截面以上，墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", A, Ws);
    fprintf_stored(f, "    相对于验算截面外边缘，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(f, "    填料重量 = %.3f (kN)，相对于验算截面外边缘，填料重量的力臂 = %.3f (m)\n", m_fW_Tu, Ztu);
  }
  // The thrust levers are about the toe of the wall they were computed for.
  const float dz = yRef - depth, dx = m_fX10 - x10;
  float Ey = m_fEy, Ex = m_fEx;
  float M = Zw * Ws + (m_fXEy_Shang - x10) * m_fEy - (yRef - H1 + m_fZy - dz) * m_fEx + Ztu * m_fW_Tu;
  float Me = (m_fXEy_Shang - x10) * m_fEy - (yRef - H1 + m_fZy - dz) * m_fEx;
  for (const TuYa& t : m_TuYa_Xia) {
    const float m = (t.Zx + dx) * t.Ey - (t.Zy - dz) * t.Ex;
    Ey += t.Ey, Ex += t.Ex, M += m, Me += m;
  }
  // The part above the section shakes with the fill it carries.
  float Es = 0, xs = 0, ys = 0;
  if (m_bDiZhen && c->IsDiZhen()) {
    Es = Murus_DiZhenLi(c, W, xw, yw, m_fW_Tu, m_fX_Tu, m_fY_Tu, depth, xs, ys);
    if (f) fprintf_stored(f, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", Es, -ys);
    if (!m_bZH_DiZhen) Es = 0;
  }
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gT = m_fFX_TianTu, gE = m_fFX_DiZhen;
  JMForces p;
  p.h = depth, p.N = Ws + Ey + m_fW_Tu, p.M = M - Es * (ys + depth) - m_fMt;
  p.Nd = gG * Ws + gQ * Ey + gT * m_fW_Tu;
  p.Md = gG * Zw * Ws + gQ * Me + gT * Ztu * m_fW_Tu - gE * Es * (ys + depth) - m_fMt;
  // The seismic force and the water on the faces are told before the stresses they cause.
  const float Hh = Ex + Es + SectionLoads(c, -depth, x10, p, f);
  if (f) fprintf_stored(f, "\n[容许应力法]:\n    法向应力检算:\n");
  float Zn = 0, e1 = 0;
  if (!JM_HeLi(f, "验算截面宽度B1", B1, p.N, p.M, "      作用于截面总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", "      相对于验算截面外边缘，合力作用力臂 Zn = %.3f(m)\n", Zn, e1))
    return m_bJM_OK[k] = 0;
  m_fJM_H[k] = depth, m_fJM_B[k] = B1, m_fJM_e[k] = e1, m_fJM_Zn[k] = Zn;
  return JM_Common(c, k, B1, e1, p, (Hh - p.N * fm) / B1, Hh, false, 0, 0);
}

int CDTQ_JiSuan_XieHeBan::JieMian_YanSuan_XieHeBanDi(CDTQ_XieHeBan* c, int k) {
  FILE* f = m_pFile;
  const float H = c->m_fH, H1 = c->m_fH_Shang, h12 = c->m_fBan_h1 + c->m_fBan_h2, Hs = H1 + h12, fm = c->m_fQiTiMoCa;
  // The thrust just below the shelf end, its levers about the face at the section.
  const TuYa& t1 = m_TuYa_Xia[0];
  const float Zy1 = t1.Zy - (H - Hs), Zx1 = Hs * c->m_fMianPo + m_fX3;
  c->m_fH = Hs, c->m_bTaiJie = 0, c->m_fJiDiPoLv = 0, c->m_bTuSun = 0, c->m_fB3 = c->m_fH3 = 0;
  c->Check_XieTiaoXing();
  float x[40], y[40];
  if (std::clamp(c->GetQiangJiaoDian(x, y), 0, 40) < 11) return m_bJM_OK[k] = 0;
  float A, xw, yw;
  const float W = BodyAbove(c, A, xw, yw), Ws = W * m_bZH_QiangZhong;
  const float x10 = x[10], B = x[2] - x10 + (c->m_fBan_l2 - c->m_fBan_l1);
  const float Zy = m_fZy + h12, Zw = xw - x10, Zx = m_fXEy_Shang - x10, Ztu = m_fX_Tu - x10, Wtu = m_fW_Tu;
  const float Ex = m_fEx, Ey = m_fEy, Ex1 = t1.Ex, Ey1 = t1.Ey;
  // The wall and shelf above the section shake by themselves: the fill on the shelf is left out.
  // How strongly depends on where their mass stands in the whole wall, so its height is taken
  // above the wall's base.
  float Es = 0, xs = 0, ys = 0;
  if (m_bDiZhen && c->IsDiZhen()) {
    Es = Murus_DiZhenLi(c, W, xw, yw, 0, 0, 0, H, xs, ys);
    if (f) fprintf_stored(f, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", Es, -ys);
    if (!m_bZH_DiZhen) Es = 0;
  }
  if (f) {
    fprintf_stored(f, "    上墙和卸荷板总重力       Ws = %.3f (kN)\n    上墙墙背处的   Ex = %.3f (kN)\n", Ws, Ex);
    fprintf_stored(f, "    上墙墙背处的   Ey = %.3f (kN)\n    卸荷板端部处的 Ex1 = %.3f (kN)\n", Ey, Ex1);
    fprintf_stored(f, "    卸荷板端部处的 Ey1 = %.3f (kN)\n    卸荷板上填料重    Wtu = %.3f (kN)\n", Ey1, Wtu);
    fprintf_stored(f, "    相对于墙截面左侧端点，上墙和卸荷板总重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(f, "    相对于墙截面左侧端点，上墙Ex的力臂 Zy = %.3f (m)\n", Zy);
    fprintf_stored(f, "    相对于墙截面左侧端点，上墙Ey的力臂 Zx = %.3f (m)\n", Zx);
    fprintf_stored(f, "    相对于墙截面左侧端点，卸荷板端部处Ex1的力臂 Zy1 = %.3f (m)\n", Zy1);
    fprintf_stored(f, "    相对于墙截面左侧端点，卸荷板端部处Ey1的力臂 Zx1 = %.3f (m)\n", Zx1);
    fprintf_stored(f, "    相对于墙截面左侧端点，填料重Wtu的力臂 Ztu = %.3f (m)\n", Ztu);
    fprintf_stored(f, "\n[容许应力法]:\n    法向应力检算:\n");
  }
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gT = m_fFX_TianTu, gE = m_fFX_DiZhen;
  const float Me = Zx * Ey - Zy * Ex + Zx1 * Ey1 - Zy1 * Ex1;
  // The fill on the shelf presses the section in the design sums as it does in the allowable ones,
  // by its own factor.
  JMForces p;
  p.h = Hs, p.N = Ws + Ey + Ey1 + Wtu, p.M = Ws * Zw + Me + Ztu * Wtu - Es * (Hs + ys) - m_fMt;
  p.Nd = gG * Ws + gQ * (Ey + Ey1) + gT * Wtu;
  p.Md = gG * Ws * Zw + gQ * Me + gT * Ztu * Wtu - gE * Es * (Hs + ys) - m_fMt;
  const float Hh = Ex + Ex1 + Es + SectionLoads(c, -Hs, x10, p);
  float Zn = 0, e = 0;
  if (!JM_HeLi(f, "卸荷板底截面宽度B", B, p.N, p.M, nullptr, "      相对于上墙墙趾，合力作用力臂 Zn = %.3f(m)\n", Zn, e))
    return m_bJM_OK[k] = 0;
  m_fJM_H[k] = Hs, m_fJM_B[k] = B, m_fJM_e[k] = e, m_fJM_Zn[k] = Zn;
  // The plane of least resistance under the shelf is set by the two thrusts above it (the upper
  // wall's alone in the second term); all the horizontal forces then drive it.
  return JM_Common(c, k, B, e, p, (Hh - p.N * fm) / B, Hh, true, Ex + Ex1, Ex);
}

int CDTQ_JiSuan_XieHeBan::JieMian_YanSuan_Xie(CDTQ_XieHeBan* c, int k) {
  FILE* f = m_pFile;
  const int z = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  const float L = c->m_fXieHeBanChang, l1 = c->m_fBan_l1, l2 = c->m_fBan_l2, nu = c->m_fBeiPo_Shang;
  float x2, y2, F, d, M2;
  Get_V_Second(c, x2, y2, F, d, M2);
  const float a = -static_cast<float>(c->m_nZhiDian) / 1000;
  float l = L + l1 - l2 - a, dr = l / 2, dl = (L - l) / 2;
  if (f) fprintf_stored(f, "    卸荷板悬臂长度 l = %.3f(m)\n", l);
  if (l > L) {
    dr = L / 2 + (l - L), dl = 0, l = L;
    if (f) fprintf_stored(f, "   悬臂长度l > 卸荷板长L= %.3f(m)，取 l = %.3f(m)\n", L, L);
  }
  // The fill right of the support loads the cantilever, the fill left of it holds it back. Each
  // weighing leaves its part in the fill fields; the sections checked after this one take the
  // whole shelf's fill of the force analysis, so the fields are given back as they were found.
  const float W0 = m_fW_Tu, X0 = m_fX_Tu, Y0 = m_fY_Tu;
  const float Wr = Get_TuZhong(c, l, 1);
  const float Wl = Get_TuZhong(c, L, 0) - Get_TuZhong(c, l, 0);
  m_fW_Tu = W0, m_fX_Tu = X0, m_fY_Tu = Y0;
  const float Mqr = M2 + Wr * dr, Mql = Wl * dl;
  // The fixed end: the inclined section from the foot of the upper back at θ to the horizontal.
  const float th = std::atan(nu + std::sqrt(nu * nu + 1)), t = c->m_fBan_h1 + c->m_fBan_h2, g = a + l2;
  const float a1 = std::sin(th + std::atan2(t, g)) * std::hypot(t, g);
  const float psi = kPi - (kPi / 2 - std::atan(nu)) - th;
  const float S = l1 * std::cos(th) + l1 * std::sin(th) / std::tan(psi);
  const float mx = S / 2 * std::cos(th), my = S / 2 * std::sin(th);
  float px, py;
  float a2 = 1000000;
  if (JH_GetInterPoint_LineSection(mx, my, mx + 1000 * std::sin(th), my - 1000 * std::cos(th), g, 1000 - t, g,
                                   -t - 1000, px, py, 0.00001f))
    a2 = std::hypot(px - mx, py - my);
  if (!(a1 > 1e-5f) || !(S > 1e-5f)) {
    m_strError = "卸荷板嵌固端的几何尺寸不合理，无法验算斜截面，请检查输入数据。";
    tell_error(1, m_strError.GetString());
    return m_bJM_OK[k] = 0;
  }
  const float V1 = (Mqr - Mql) / a1, V2 = (Mqr - Mql) / std::max(a2, 1e-5f);
  if (f) {
    fprintf_stored(f, "  [卸荷板上受力]\n\t\t\t\t    F(kN)        d(m)     M2(kN-m)\n");
    fprintf_stored(f, "    卸荷板上土压力\t\t%10.3f %10.3f %10.3f\n", F, d, M2);
    fprintf_stored(f, "    卸荷板上支点右侧土体重\t%10.3f %10.3f %10.3f\n", Wr, dr, Wr * dr);
    fprintf_stored(f, "    ----------------------------------------------------------\n");
    fprintf_stored(f, "\t支点右侧总弯矩 M_qr = %.3f(kN-m)\n\n", Mqr);
    fprintf_stored(f, "\t\t\t\t    F(kN)        d(m)     M2(kN-m)\n");
    fprintf_stored(f, "    卸荷板上支点左侧土体重\t%10.3f %10.3f %10.3f\n", Wl, dl, Mql);
    fprintf_stored(f, "    ----------------------------------------------------------\n");
    fprintf_stored(f, "\t支点左侧总弯矩 M_ql = %.3f(kN-m)\n\n", Mql);
    fprintf_stored(f, "\t悬臂支点到嵌固端合力作用线的距离 a1 = %.3f(m)\n", a1);
    fprintf_stored(f, "     剪力 V1 = (M_qr-M_ql)/a1 = (%.3f-%.3f)/%.3f = %.3f(kN)\n", Mqr, Mql, a1, V1);
    fprintf_stored(f, "\t嵌固端斜截面的中垂线与悬臂支点垂线的交点间距离 a2 = %.3f(m)\n", a2);
    fprintf_stored(f, "     剪力 V2 = (M_qr-M_ql)/a2 = (%.3f-%.3f)/%.3f = %.3f(kN)\n\n", Mqr, Mql, a2, V2);
    fprintf_stored(f, "   [截面角度]\n    悬臂端根部的斜截面与水平面夹角 θ=%.3f(度)\n", th * 180 / kPi);
  }
  const float V = std::max(V1, V2), tau = V / S, jian = m_fRY_Jian * m_fTiGao_Jian;
  if (f) {
    fprintf_stored(f, "  [卸荷板根部斜截面计算]\n      剪力 V = max(V1, V2) = max(%.3f, %.3f) = %.3f(kN)\n", V1, V2, V);
    fprintf_stored(f, "           S = %.3f(m)\n", S);
  }
  m_bJM_XieJian[k] = tau <= jian;
  if (m_bJM_XieJian[k]) CheckLine(f, true, "      剪应力验算满足: 计算值= V/S = %.3f <= %.3f(kPa)", tau, jian);
  else CheckLine(f, false, "      剪应力验算不满足: 计算值= V/S = %.3f > %.3f(kPa)", tau, jian);
  m_fJM_H[k] = c->m_fH_Shang, m_fJM_B[k] = S, m_fJM_XieJian[k] = tau, m_fZuHe_JM_XieJian[z][k] = tau;
  m_fZuHe_RY_Jian[z] = jian;
  // Only the shear of the inclined section is checked here: it alone decides.
  m_bJM_OK[k] = m_bJM_XieJian[k], m_bZuHe_JM[z][k] = m_bJM_OK[k];
  return m_bJM_OK[k];
}

int CDTQ_JiSuan_XieHeBan::Out_Result_Worst_JiChu(FILE* fp) {
  if (!fp || !m_pDTQ) return 0;
  Murus_Out_Worst_DiBan(*this, fp, *m_pDTQ, m_nGK, m_strGK, m_DiBan);
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Out_Result_Worst_JieMian(FILE* fp) {
  CDTQ_XieHeBan* const m = m_pDTQ;
  if (!fp || !m) return 0;
  Murus_JieMianZuHe s;
  s.n = m_nGK, s.names = m_strGK, s.B = m_fJM_B;
  s.ya = m_fZuHe_RY_Ya, s.la = m_fZuHe_RY_La, s.jian = m_fZuHe_RY_Jian, s.rE = m_fZuHe_PianXin_JM;
  s.e = m_fZuHe_JM_e, s.sYa = m_fZuHe_JM_Ya, s.sLa = m_fZuHe_JM_La, s.tau = m_fZuHe_JM_Jian, s.xie = m_fZuHe_JM_XieJian;
  if (m->m_nBiaoZhun == BZ_GONGLU) s.S = m_fZuHe_JM_S, s.R = m_fZuHe_JM_R, s.RPsi = m_fZuHe_JM_RPsi;
  if (m->Get_TaiJieNum() > 0)
    return Murus_Out_Worst_JieMian(*this, fp, s,
                                   {{0, "(五) 上墙截面强度验算\n", true}, {1, "(六) 卸荷板底截面强度验算\n", false},
                                    {2, "(七) 卸荷板斜截面强度验算\n", true, true}, {3, "(八) 墙底截面强度验算\n", false}, {4, "(九) 台顶截面强度验算\n", false}});
  return Murus_Out_Worst_JieMian(*this, fp, s,
                                 {{0, "(五) 上墙截面强度验算\n", true}, {1, "(六) 卸荷板底截面强度验算\n", false},
                                  {2, "(七) 卸荷板斜截面强度验算\n", true, true}, {3, "(八) 墙底截面强度验算\n", false}});
}
