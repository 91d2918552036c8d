// The gravity anti-slide wall and the prestressed-anchor wall: loads of a case,
// the stability checks and the masonry sections, the book and one drawing per
// case. Both walls do this work alike, so it is written once over either
// calculation, which holds its own data and results.
#include "pilex/khz_zhongli_jisuan.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "murus/slope_sections.h"
#include "murus/tuyali.h"
#include "pilex/khz_sketch.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kMm = 1000.0f;

// A floor for denominators, not an absolute value: -20 becomes 0.00001 as well. A ratio over a
// negative load therefore comes out as a huge positive number.
float Guard(float v) { return v < 0.00001f ? 0.00001f : v; }

// Allowable compression of railway masonry by kind and mortar grade (MPa).
const float kTieLuYa[6][4] = {{1.3f, 1.5f, 1.8f, 2.0f}, {1.6f, 1.8f, 2.1f, 2.3f}, {2.3f, 2.5f, 2.8f, 3.0f},
                              {3.8f, 4.0f, 4.4f, 4.7f}, {2.5f, 2.7f, 3.1f, 3.4f}, {3.2f, 3.4f, 3.8f, 4.1f}};
// One value per mortar grade, used for shear, tension and bending tension alike.
const float kTieLuJian[4] = {0.14f, 0.16f, 0.20f, 0.23f};
// Highway masonry: compression by kind, stone strength and mortar grade; the rest by mortar.
const float kGongLuYa[2][4][5] = {
    {{1.5f, 1.3f, 1.1f, 0.8f, 0.7f}, {1.3f, 1.2f, 1.0f, 0.7f, 0.6f}, {1.1f, 1.0f, 0.8f, 0.6f, 0.5f},
     {1.0f, 0.9f, 0.7f, 0.6f, 0.5f}},
    {{3.1f, 2.8f, 2.5f, 2.2f, 2.0f}, {2.6f, 2.4f, 2.1f, 1.8f, 1.7f}, {2.1f, 1.9f, 1.7f, 1.4f, 1.3f},
     {1.8f, 1.6f, 1.5f, 1.2f, 1.1f}}};
// The highway values fall as the mortar index rises, while the railway values rise with theirs, so
// index 0 stands at opposite ends of the two tables.
const float kGongLuJian[5] = {0.11f, 0.09f, 0.08f, 0.05f, 0.04f};
const float kGongLuWanLa[5] = {0.16f, 0.14f, 0.11f, 0.08f, 0.06f};
const float kGongLuLa[2][5] = {{0.11f, 0.09f, 0.08f, 0.06f, 0.06f}, {0.15f, 0.13f, 0.12f, 0.08f, 0.08f}};
}  // namespace

namespace pilex::masonry {

// J is one of the two wall calculations, M its wall model.
template <class M>
int JiChuJiaoDian(M* m, float B, float* x, float* y);
// These declarations are needed: SheJi, for one, calls YanSuan, whose body comes later, and the
// argument types live in the global namespace, so argument lookup alone would not find the
// templates here.
template <class M>
void JiChuCanShu(M* m, float B, float& A, float& W, float& xc, float& yc);
template <class M>
float JiChuGao(M* m);
template <class M>
void TurnPoint(M* m, float B, float& ox, float& oy);
template <class J>
int Set_RongXuYingLi(J& self, typename J::Model* m);
template <class M>
int Get_JiSuanCanShu(M* m, float& A, float& W, float& xW, float& yW, float& Aj, float& Wj, float& xj, float& yj, float& xh, float& yh, float& xt, float& yt);
template <class J>
int Get_Force_Shui(J& self, typename J::Model* m, float& Xf, float& Yf, float& xf, float& yf, float& Xb, float& Yb, float& xb, float& yb, float& Xd, float& Yd, float& xd, float& yd);
template <class J>
int Get_Force_DiZhen(J& self, typename J::Model* m, float h, float& Fe, float& Fy, float& xe, float& ye);
template <class J>
int Cal_TuYaLi(J& self, int code, float h, typename J::Model* m);
template <class J>
int LiXi_JiSuan(J& self, typename J::Model* m, FILE* fp);
template <class J>
float Zx(const J& self);
template <class J>
int HuaYi_YanSuan(J& self, typename J::Model* m);
template <class J>
int QingFu_YanSuan(J& self, typename J::Model* m);
template <class J>
int DiJi_YanSuan(J& self, typename J::Model* m);
template <class J>
int JiChu_YanSuan(J& self, typename J::Model* m);
template <class J>
int JieMian_YanSuan(J& self, typename J::Model* m, float hTop, float h, int level);
template <class J>
int Run(J& self, typename J::Model* m, const char* title);
template <class J>
int JiSuan_OneZuhe(J& self, int code, int final);
template <class J>
int SheJi(J& self, int code);
template <class J>
int Ini_JieMian(J& self);
template <class J>
int Cal_TaiJieChiCun(J& self);
template <class J>
float MaoGan_TaiJie(J& self, typename J::Model* m, float ox, float oy);
template <class J>
float MaoGan_MaoZhuang(J& self, typename J::Model* m);
template <class J>
void ToeStep(J& self, float s);
template <class J>
CString DimText(const J& self);
template <class J>
int Reset_ChiCun(J& self);
template <class J>
void WiderTop(J& self);
template <class J>
int Reset_ChiCun_HuaYi(J& self);
template <class J>
int Reset_ChiCun_QingFu(J& self);
template <class J>
int Reset_ChiCun_DiJi(J& self);
template <class J>
int Reset_ChiCun_JiChu(J& self);
template <class J>
int Reset_ChiCun_JieMian(J& self);
template <class J>
int Tell_ManZu(J& self);
template <class J>
int YanSuan(J& self, int code, int stop);
template <class J>
int Draw_TuYaLi_Tu(J& self, typename J::Model* m, int level, const char* title);
template <class J>
int Draw_TuiLi(J& self, typename J::Model* m);

template <class M>
bool Slab(const M* m) {
  return m->m_nJiChuLeiXing == 1;
}
// Types 1, 2 and 4 have a body with its own outline, area and weight. Types 0 and 3 have none, and
// the wall is then checked on its own base.
template <class M>
bool HasJiChu(const M* m) {
  return m->m_nJiChuLeiXing == 1 || m->m_nJiChuLeiXing == 2 || m->m_nJiChuLeiXing == 4;
}
// The anchored wall takes the soil on its top alone, because its m_fDingZai also holds the
// prestress, which is a force without mass. The gravity wall takes the whole top load, including
// the wedge in front of a second failure plane.
template <class J>
float SeismicTopLoad(const J& self) {
  return J::kYuYingLi ? self.m_fDingTu : self.m_fDingZai;
}
// The height of the toe above the heel, 0 on a level base. m_fZy is measured from the heel, so
// this is what has to come off to get the arm about the toe.
template <class J>
float Delta(const J& self) {
  return self.m_fYt - self.m_fYh;
}
// The water arrays hold the X force, the Y force and the x and y of their point, for face, back
// and base. A positive X points toward the back and so works against the thrust; a positive Y is
// uplift and reduces the weight.
template <class J>
float SumX(const J& self) {
  return self.m_fWf[0] + self.m_fWb[0] + self.m_fWd[0];
}
template <class J>
float SumY(const J& self) {
  return self.m_fWf[1] + self.m_fWb[1] + self.m_fWd[1];
}

// ---------------------------------------------------------------- foundations

template <class M>
int JiChuJiaoDian(M* m, float B, float* x, float* y) {
  // The corners come relative to the wall toe, not to the top corner of the face, so callers add
  // the toe coordinates. Types without a body return 0 points.
  switch (m->m_nJiChuLeiXing) {
    case 1: return m->m_JcHNTDiBan.GetJiaoDian(B, x, y, 0);
    case 2: return m->m_JcTaiJie.GetJiaoDian(B, x, y);
    case 4: return m->m_JcMaoZhuang.GetJiaoDian(B, x, y);
    default: return 0;
  }
}

template <class M>
void JiChuCanShu(M* m, float B, float& A, float& W, float& xc, float& yc) {
  // The outputs start at 0, which is the result for types 0 and 3, so callers can add the
  // foundation without asking for its type. The centroid is relative to the wall toe.
  A = W = xc = yc = 0;
  switch (m->m_nJiChuLeiXing) {
    case 1: m->m_JcHNTDiBan.GetJiHeCanShu(B, A, xc, yc, 0), W = A * m->m_JcHNTDiBan.m_fGama; break;
    case 2: m->m_JcTaiJie.GetJiHeCanShu(B, A, xc, yc), W = A * m->m_JcTaiJie.m_fGama; break;
    case 4: m->m_JcMaoZhuang.GetJiHeCanShu(B, A, xc, yc), W = A * m->m_JcMaoZhuang.m_fGama; break;
    default: break;
  }
}

template <class M>
float JiChuGao(M* m) {
  switch (m->m_nJiChuLeiXing) {
    case 1: return m->m_JcHNTDiBan.m_fGenBuGao;
    case 2: {
      // The step count is clamped to at least 1, so a count of 0 still takes the height of the
      // first step.
      float h = 0;
      for (int i = 0; i < std::clamp(m->m_JcTaiJie.m_nJieShu, 1, CDTQJc_TaiJie::kMax); ++i) h += m->m_JcTaiJie.m_fH[i];
      return h;
    }
    case 4: return m->m_JcMaoZhuang.m_fGao;
    default: return 0;
  }
}

// The toe of the foundation the wall turns about: its distance in front of and below the wall toe.
template <class M>
void TurnPoint(M* m, float B, float& ox, float& oy) {
  // Both distances are positive numbers. A slab with an overhang of 0.3 and a root depth of 0.35
  // gives ox = 0.3 and oy = 0.35; without a foundation body both stay 0 and the wall turns about
  // its own toe.
  ox = oy = 0;
  if (m->m_nJiChuLeiXing == 1) {
    ox = m->m_JcHNTDiBan.m_fXuanTiaoChang, oy = m->m_JcHNTDiBan.m_fGenBuGao;
  } else if (m->m_nJiChuLeiXing == 2) {
    float x[2 * CDTQJc_TaiJie::kMax + 4], y[2 * CDTQJc_TaiJie::kMax + 4];
    const int n = m->m_JcTaiJie.GetJiaoDian(B, x, y);
    // For the steps, the turning point is the last but one corner of their outline. Its
    // coordinates are negative there, so the signs are turned.
    if (n >= 2) ox = -x[n - 2], oy = -y[n - 2];
  } else if (m->m_nJiChuLeiXing == 4) {
    ox = m->m_JcMaoZhuang.m_fJinBian, oy = m->m_JcMaoZhuang.m_fGao;
  }
}

// ---------------------------------------------------------------- loads

template <class J>
int Set_RongXuYingLi(J& self, typename J::Model* m) {
  // The results are in kPa, like the stresses they are compared with: 1.3 in the tables becomes
  // 1300. The general and hydraulic standards take the entered values unchanged, and an unknown
  // standard leaves the members as they were.
  switch (m->m_nBiaoZhun) {
    case BZ_TONGYONG:
    case BZ_SHUILI:
      self.m_fYa = m->m_fYaYingLi, self.m_fJian = m->m_fJianYingLi, self.m_fLa = m->m_fLaYingLi, self.m_fWanLa = m->m_fWanLaYingLi;
      break;
    case BZ_TIELU: {
      // The indexes are clamped here as well, because a model need not have come through the range
      // check of the file reader.
      const int r = std::clamp(m->m_nQiTi_TL, 0, 5), c = std::clamp(m->m_nShaJiang_TL, 0, 3);
      self.m_fYa = kTieLuYa[r][c] * 1000;
      self.m_fJian = self.m_fLa = self.m_fWanLa = kTieLuJian[c] * 1000;
      break;
    }
    case BZ_GONGLU: {
      const int k = std::clamp(m->m_nQiTi_GL, 0, 1), r = std::clamp(m->m_nShiLiao_GL, 0, 3);
      const int c = std::clamp(m->m_nShaJiang_GL, 0, 4);
      self.m_fYa = kGongLuYa[k][r][c] * 1000;
      self.m_fJian = kGongLuJian[c] * 1000, self.m_fWanLa = kGongLuWanLa[c] * 1000, self.m_fLa = kGongLuLa[k][c] * 1000;
      break;
    }
    default:
      break;
  }
  return 1;
}

template <class M>
int Get_JiSuanCanShu(M* m, float& A, float& W, float& xW, float& yW, float& Aj, float& Wj, float& xj, float& yj, float& xh, float& yh, float& xt, float& yt) {
  // Two origins are in play: the wall's centroid, heel and toe are measured from the top front
  // corner, the foundation's centroid from the wall toe. That is why later sums use m_fXj without
  // subtracting m_fXt.
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  m->GetQiangJiHeCanShu(A, xW, yW);
  W = A * m->m_fGama;
  xh = x[2], yh = y[2], xt = x[3], yt = y[3];
  JiChuCanShu(m, xh - xt, Aj, Wj, xj, yj);
  return 1;
}

template <class J>
int Get_Force_Shui(J& self, typename J::Model* m, float& Xf, float& Yf, float& xf, float& yf, float& Xb, float& Yb, float& xb, float& yb, float& Xd, float& Yd, float& xd, float& yd) {
  // A dry site leaves with twelve zeros, so the sums in the checks need no test for water.
  Xf = Yf = xf = yf = Xb = Yb = xb = yb = Xd = Yd = xd = yd = 0;
  if (!m->IsJinShui()) return 1;
  float x[20], y[20];
  const int n = m->GetQiangJiaoDian(x, y);
  const float hf = murus::ShuiWei_Wai(*m), hb = murus::ShuiWei_Nei(*m);
  // The face from the toe up to the top corner of the face.
  float fx[20], fy[20];
  // The face is walked from the toe upward and the back from the top downward, which is the same
  // sense round the wall. Corners 1 and 2 belong to the back and are left out here.
  int k = 0;
  fx[k] = x[3], fy[k++] = y[3];
  for (int i = 4; i < n; ++i) fx[k] = x[i], fy[k++] = y[i];
  fx[k] = x[0], fy[k++] = y[0];
  self.Get_PxPyXpYp(k, fx, fy, hf, 1, Xf, Yf, xf, yf);
  float bx[2] = {x[1], x[2]}, by[2] = {y[1], y[2]};
  self.Get_PxPyXpYp(2, bx, by, hb, 1, Xb, Yb, xb, yb);
  // The earthquake's increase of the water's push belongs to the seismic case, as its force does: the
  // checks and sections run on copies that still carry the seismic site.
  if (m->IsDiZhen() && self.m_bDiZhen) Xf *= m->m_fDongShui_Mian, Xb *= m->m_fDongShui_Bei;
  if (HasJiChu(m)) {
    // Water round the foundation: its outline from the wall toe, closed, with the uplift under it.
    float jx[2 * CDTQJc_TaiJie::kMax + 6], jy[2 * CDTQJc_TaiJie::kMax + 6];
    const int nj = JiChuJiaoDian(m, x[2] - x[3], jx, jy);
    // The foundation outline is moved from the wall toe to the common origin and closed by
    // repeating its first corner; the two arrays leave room for that extra point.
    for (int i = 0; i < nj; ++i) jx[i] += x[3], jy[i] += y[3];
    jx[nj] = jx[0], jy[nj] = jy[0];
    self.Get_PxPyXpYp_JiChu(nj + 1, jx, jy, 2, hf, hb, m->m_fFuLiXiShu, Xd, Yd, xd, yd);
    return 1;
  }
  // Without a foundation body, only the wall's own base from heel to toe receives uplift.
  float dx[2] = {x[2], x[3]}, dy[2] = {y[2], y[3]};
  self.Get_PxPyXpYp_JiChu(2, dx, dy, 0, hf, hb, m->m_fFuLiXiShu, Xd, Yd, xd, yd);
  return 1;
}

template <class J>
int Get_Force_DiZhen(J& self, typename J::Model* m, float h, float& Fe, float& Fy, float& xe, float& ye) {
  // Fy stays 0, as the force taken here is horizontal.
  Fe = Fy = xe = ye = 0;
  if (m->m_nLieDu == 0) return 1;
  auto c = self.Copy(m);
  // A positive h cuts the wall at that depth and drops the foundation, for a section check; -1
  // takes the whole wall. The cut is made on a copy, so the caller's model keeps its height.
  if (h > 0) c->m_fH = h, c->m_nJiChuLeiXing = 0;
  float x[20], y[20], A, xc, yc;
  c->GetQiangJiaoDian(x, y);
  c->GetQiangJiHeCanShu(A, xc, yc);
  const float W = A * c->m_fGama;
  const float D = SeismicTopLoad(self), Dx = J::kYuYingLi ? self.m_fDingTuX : self.m_fDingZaiX, Dy = J::kYuYingLi ? self.m_fDingTuY : self.m_fDingZaiY;
  float Aj = 0, Wj = 0, xj = 0, yj = 0;
  JiChuCanShu(c.get(), x[2] - x[3], Aj, Wj, xj, yj);
  // Wall, foundation and top load act as one mass at their common centroid. The foundation's
  // centroid is shifted by the toe coordinates to the shared origin first. Guard keeps the
  // division defined when there is no weight.
  const float G = Guard(W + Wj + D);
  const float xG = (W * xc + Wj * (xj + x[3]) + D * Dx) / G, yG = (W * yc + Wj * (yj + y[3]) + D * Dy) / G;
  // The height comes from the full wall in m_pQiang even when a section is checked, so the
  // distribution still runs over the real height.
  const float Ht = self.m_pQiang->m_fH + JiChuGao(c.get());
  const CDiZhenPara& d = m->m_DiZhen;
  const float importance = m->m_nBiaoZhun == BZ_GONGLU ? d.ZhongYao_GL(m->m_nGongLuDengJi) : d.m_fZhongYao;
  const float combined = m->m_nBiaoZhun == BZ_TIELU ? d.Cz_TL(m->m_nDiJiTuLeiXing) : d.m_fCz;
  // Railway walls share the highway distribution over the height, which the set applies only to highway ones.
  CDiZhenPara rule = d;
  if (m->m_nBiaoZhun == BZ_TIELU) rule.m_bGongLu2013 = 1;
  // yG is negative, so Ht + yG is the height of the centroid above the bottom: Ht = 6 and yG =
  // -3.5 give 2.5 m.
  const float psi = rule.Get_FenBuXiShu(Ht + yG, Ht, 0, -1);
  Fe = importance * combined * d.GetKh() * psi * G * m->m_fDiZhenTiaoZheng;
  xe = xG, ye = yG;
  return 1;
}

template <class J>
int Cal_TuYaLi(J& self, int code, float h, typename J::Model* m) {
  // With h of 0 or more the passed model is cut to that height and its base levelled, so callers
  // hand over a copy. The results go into m_fE, m_fEx_, m_fEy, m_fZy and the plane angles, which
  // the following checks read; this must therefore run before them.
  if (h >= 0) m->m_fH = h, m->m_fDiPo = 0;
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  // The pressure is taken over the depth of the heel, which on an inclined base is more than m_fH.
  const float d = -y[2];
  self.Reset_h0_bDiZheng(code, m, d, 0, 0, 0);
  self.m_bDiErPoLieMian = 0;
  FILE* fp = self.m_pFile;
  if (code == 0) {
    if (fp) fprintf_stored(fp, "  [墙身所受滑坡推力]\n");
    // Case 0 uses the given thrust instead of an earth pressure. 100 kN at 30 degrees gives Ex =
    // 86.6 and Ey = 50. Its point is given from the top, so with d = 6 and m_fTuiLiH = 4 the
    // height above the heel is 2.
    const float b = m->m_fTuiLiJiao * kPi / 180;
    self.m_fE = m->m_fTuiLi, self.m_fEx_ = self.m_fE * std::cos(b), self.m_fEy = self.m_fE * std::sin(b);
    self.m_fSita1 = 0, self.m_fZy = d - m->m_fTuiLiH;
    if (fp)
      fprintf_stored(fp, "        Ea=%.3f Ex=%.3f Ey=%.3f(kN) 作用点距离墙底高度 =%.3f(m)\n", self.m_fE, self.m_fEx_, self.m_fEy, self.m_fZy);
    return 1;
  }
  if (fp) fprintf_stored(fp, "  [土压力计算] 计算高度为 %.3f(m)处的库仑主动土压力\n", d);
  const float alfa = std::atan(m->m_fBeiPo), delta = m->m_fQiangBei_Delta * kPi / 180;
  self.m_TuYaLi.m_bQuXian1 = 1;
  // The success counter is noted before the call, because an unchanged counter is how a failed
  // search is recognised below.
  const long before = self.m_TuYaLi.m_nChengGong;
  float s1 = 0, R = 0;
  const float E1 = self.m_TuYaLi.Js_TuYaLi1(m, d, 0, alfa, alfa, delta, s1, R);
  if (self.m_TuYaLi.m_nChengGong == before || !std::isfinite(E1) || E1 < 0) {
    // The text is left in m_strError for Run, which reports it and stops after this case.
    self.CDTQ_JiSuan::m_strError = "土压力计算失败：破裂面与坡面线不相交，无法形成破裂楔体，本工况停止计算。";
    return 0;
  }
  const float Ex1 = self.m_TuYaLi.m_fEx1, Ey1 = self.m_TuYaLi.m_fEy1;
  const float Zy1 = self.m_TuYaLi.Get_FenBuLi(m, d, 0, alfa, E1, alfa, s1);
  if (fp) {
    fprintf_stored(fp, "    按实际墙背计算得到:\n");
    fprintf_stored(fp, "        第1破裂角： %.3f(度)\n", s1 * 180 / kPi);
    fprintf_stored(fp, "        Ea=%.3f Ex=%.3f Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", E1, Ex1, Ey1, Zy1);
  }
  self.m_fE = E1, self.m_fEx_ = Ex1, self.m_fEy = Ey1, self.m_fZy = Zy1, self.m_fSita1 = s1, self.m_fSita2 = 0;
  // The limit is 2 degrees in radians, a back batter of about 0.035. For a steeper back the
  // single-plane result stands.
  if (alfa > 0.034906585f) {
    float a2 = 0, t1 = 0, R2 = 0;
    const float E2 = self.m_TuYaLi2.Js_TuYaLi2(m, d, 0, alfa, a2, t1, R2);
    // The second plane is accepted when it is steeper than the back: a batter of 0.5 is 26.6
    // degrees, so a plane at 20 degrees counts. Its thrust then replaces the first result as a
    // whole, and the flag tells LiXi_JiSuan, Zx and the section check to use it.
    if (a2 < alfa - 0.00001f && std::isfinite(E2) && E2 > 0) {
      self.m_bDiErPoLieMian = 1;
      const float Zy2 = self.m_TuYaLi2.Get_FenBuLi(m, d, 0, alfa, E2, a2, t1);
      self.m_fE = E2, self.m_fEx_ = self.m_TuYaLi2.m_fEx2, self.m_fEy = self.m_TuYaLi2.m_fEy2, self.m_fZy = Zy2, self.m_fSita1 = t1, self.m_fSita2 = a2;
      if (fp) {
        fprintf_stored(fp, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
        fprintf_stored(fp, "        第2破裂角=%.3f(度) 第1破裂角=%.3f(度)\n", a2 * 180 / kPi, t1 * 180 / kPi);
        fprintf_stored(fp, "        Ea=%.3f Ex=%.3f Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", E2, self.m_fEx_, self.m_fEy, Zy2);
      }
    } else if (fp) {
      fprintf_stored(fp, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
    }
  }
  return 1;
}

template <class J>
int LiXi_JiSuan(J& self, typename J::Model* m, FILE* fp) {
  // Weights, water, top load and earthquake are gathered into the members that the checks share.
  // Cal_TuYaLi has to come first, since the wedge further down depends on the second-plane flag
  // and angle.
  Get_JiSuanCanShu(m, self.m_fA, self.m_fW, self.m_fXw, self.m_fYw, self.m_fAj, self.m_fWj, self.m_fXj, self.m_fYj, self.m_fXh,
                   self.m_fYh, self.m_fXt, self.m_fYt);
  // The horizontal width, also for an inclined base; DiJi_YanSuan works out the sloping length
  // itself.
  self.m_fB = self.m_fXh - self.m_fXt;
  if (fp) fprintf_stored(fp, "    墙身截面积 = %.3f(m2)  重量 = %.3f kN\n", self.m_fA, self.m_fW);
  // Water on the wall acts whatever pushes it from behind, so every case of a submerged site has it.
  Get_Force_Shui(self, m, self.m_fWf[0], self.m_fWf[1], self.m_fWf[2], self.m_fWf[3], self.m_fWb[0], self.m_fWb[1], self.m_fWb[2],
                 self.m_fWb[3], self.m_fWd[0], self.m_fWd[1], self.m_fWd[2], self.m_fWd[3]);
  if (fp && m->IsJinShui()) {
    fprintf_stored(fp, "    地下水作用力及合力作用点坐标(相对于墙面坡上角点)\n");
    fprintf_stored(fp, "                  X分力(kN)     Y分力(kN)     Xc(m)     Yc(m)\n");
    fprintf_stored(fp, "      墙面坡侧:   %10.2f %10.2f %10.2f %10.2f \n", self.m_fWf[0], self.m_fWf[1], self.m_fWf[2], self.m_fWf[3]);
    fprintf_stored(fp, "      墙背坡侧:   %10.2f %10.2f %10.2f %10.2f \n", self.m_fWb[0], self.m_fWb[1], self.m_fWb[2], self.m_fWb[3]);
    fprintf_stored(fp, HasJiChu(m) ? "      整个基础:   %10.2f %10.2f %10.2f %10.2f \n"
                                   : "      墙 底 面:   %10.2f %10.2f %10.2f %10.2f \n",
                   self.m_fWd[0], self.m_fWd[1], self.m_fWd[2], self.m_fWd[3]);
  }
  // m_fDingTu is the soil on the top alone, m_fDingZai the whole vertical load beside the wall's
  // weight, and m_fTuXie the wedge at the back. They are cleared because the calculation object is
  // used again for each check.
  self.m_fDingZai = self.m_fDingZaiX = self.m_fDingZaiY = self.m_fDingTu = self.m_fDingTuX = self.m_fDingTuY = self.m_fTuXie = self.m_fTuXieX = self.m_fTuXieY = 0;
  const float alfa = std::atan(m->m_fBeiPo);
  if (m->m_fPoQiShiJuLi > 0.001f) {
    float A = 0, Aw = 0, xc = 0, yc = 0, xw = 0, yw = 0;
    Get_AreaCenter_2LineSection_And_PoMianXian(m, 0, 0, 0, -kPi / 2, -alfa, A, Aw, xc, yc, xw, yw);
    // The centroid comes back measured from the top back corner, so the top width is added to
    // reach the common origin.
    const float G = A * m->m_fTianTu_Gama;
    // The prestress is added to this soil, however little of it there is.
    if (J::kYuYingLi || G > 0.00001f) self.m_fDingTu = G, self.m_fDingTuX = xc + m->m_fDingKuan, self.m_fDingTuY = yc;
    if (fp && G > 0.001f)
      fprintf_stored(fp, "    墙顶上的土重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", G, self.m_fDingTuX, self.m_fDingTuY);
  }
  self.m_fDingZai = self.m_fDingTu, self.m_fDingZaiX = self.m_fDingTuX, self.m_fDingZaiY = self.m_fDingTuY;
  // TopLoad has to run before the wedge is added: for the anchored wall it sets m_fDingZai anew
  // from soil and prestress, and a wedge added earlier would be lost.
  self.TopLoad(m, fp);
  if (self.m_bDiErPoLieMian) {
    float A = 0, Aw = 0, xc = 0, yc = 0, xw = 0, yw = 0;
    // The heel is given relative to the top back corner, the origin of this area call.
    const float hx = self.m_fXh - m->m_fDingKuan, hy = self.m_fYh;
    // Both lines rise from the heel toward the face: the back and, steeper, the second plane.
    Get_AreaCenter_2LineSection_And_PoMianXian(m, 0, hx, hy, -alfa, -self.m_fSita2, A, Aw, xc, yc, xw, yw);
    const float g = m->m_fTianTu_Gama, gf = m->m_fTianTu_GamaF;
    // The part Aw below water weighs gf instead of g. With A = 2, Aw = 0.5, g = 19 and gf = 10 the
    // wedge weighs 38 - 4.5 = 33.5 kN.
    const float G = A * g - Aw * (g - gf);
    if (G > 0.00001f) {
      const float X = (A * g * xc - Aw * (g - gf) * xw) / G + m->m_fDingKuan, Y = (A * g * yc - Aw * (g - gf) * yw) / G;
      if (fp && A * g > 0.001f)
        fprintf_stored(fp, "    墙背与第二破裂面之间土楔重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", G, X, Y);
      const float S = self.m_fDingZai + G;
      // The centroid is averaged by weight before m_fDingZai takes its new value, as the old value
      // is still needed in the sum.
      if (S > 0.00001f) self.m_fDingZaiX = (self.m_fDingZai * self.m_fDingZaiX + G * X) / S, self.m_fDingZaiY = (self.m_fDingZai * self.m_fDingZaiY + G * Y) / S;
      self.m_fDingZai = S, self.m_fTuXie = G, self.m_fTuXieX = X, self.m_fTuXieY = Y;
    }
  }
  self.m_fFe = self.m_fXe = self.m_fYe = 0;
  // Both must hold: the site is seismic and the present load case includes the earthquake.
  if (m->IsDiZhen() && self.m_bDiZhen) {
    float Fy = 0;
    Get_Force_DiZhen(self, m, -1, self.m_fFe, Fy, self.m_fXe, self.m_fYe);
    if (fp)
      fprintf_stored(fp, HasJiChu(m) ? "    全墙(包括基础)地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n"
                                     : "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n",
                     self.m_fFe, -self.m_fYe);
  }
  return 1;
}

template <class J>
float Zx(const J& self) {
  // The arm of Ey about the toe. The plane the thrust acts on rises from the heel toward the face,
  // so its point lies n * Zy in front of the heel: B = 3, a batter of 0.25 and Zy = 2 give 2.5.
  const float n = self.m_bDiErPoLieMian ? std::tan(self.m_fSita2) : self.m_pQiang->m_fBeiPo;
  return self.m_fB - n * self.m_fZy;
}

// ---------------------------------------------------------------- stability

template <class J>
int HuaYi_YanSuan(J& self, typename J::Model* m) {
  FILE* fp = self.m_pFile;
  if (fp) fprintf_stored(fp, "(一) 滑动稳定性验算\n");
  // The loads are worked out again for this copy but not printed, as YanSuan has already written
  // them to the book.
  LiXi_JiSuan(self, m, nullptr);
  const float mu = m->m_fJiDiMoCa;
  if (fp) fprintf_stored(fp, "    基底摩擦系数   = %.3f\n", mu);
  const float W = self.m_fW, D = self.m_fDingZai, Ex = self.m_fEx_, Ey = self.m_fEy, Fe = self.m_fFe;
  const float Zw = self.m_fXw - self.m_fXt, zx = Zx(self);
  // DiJi_YanSuan reads this flag, so it must not survive from an earlier wall; the inclined-base
  // branch sets it again.
  self.m_bInclinedN = false;
  const CKHZ_ZhongLi* z = self.Key(m);
  const bool key = z != nullptr;
  if (key) {
    if (fp) fprintf_stored(fp, "    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n");
    const float t = -self.m_fYt, B = self.m_fB, bt1 = z->m_fBT1;
    // The moment about the toe, counted positive when it holds the wall. A key implies a level
    // base, so m_fZy, measured from the heel, serves here as the arm about the toe.
    const float M = Zw * W + zx * Ey - Ex * self.m_fZy + (self.m_fDingZaiX - self.m_fXt) * D + (t + self.m_fWf[3]) * self.m_fWf[0] -
                    ((self.m_fWf[2] - self.m_fXt) * self.m_fWf[1] + (self.m_fWb[2] - self.m_fXt) * self.m_fWb[1] + (self.m_fWd[2] - self.m_fXt) * self.m_fWd[1]) +
                    self.m_fWb[0] * (t + self.m_fWb[3]) + self.m_fWd[0] * (t + self.m_fWd[3]) - (t + self.m_fYe) * Fe;
    const float N = D + W + Ey - SumY(self), Zn = M / N, e = B / 2 - Zn;
    float st, sk, sh, c;
    if (std::fabs(e) < B / 6) {
      // st, sk and sh are the pressures at the toe, at the front of the key and at the heel, and c
      // is the pressed length behind that front. N = 300, B = 3, e = 0.3 and bt1 = 0.5 give 160,
      // 140 and 40 kPa with c = 2.5.
      st = N / B * (1 + 6 * e / B), sh = N / B * (1 - 6 * e / B), sk = st + bt1 * (sh - st) / B, c = B - bt1;
    } else if (e > 0) {
      // Beyond the middle third the base carries no tension, so the pressure is a triangle 3 * Zn
      // long from the toe. With B = 3, Zn = 0.8 and N = 300 it is 2.4 m long and st = 250.
      st = 2 * N / (3 * Zn), sh = 0, sk = st - bt1 * st / (3 * Zn), c = 3 * Zn - bt1;
    } else {
      const float L = 3 * (B - Zn);
      // The same triangle measured from the heel. The key front has no pressure when the unloaded
      // strip at the toe, B - L, is wider than bt1.
      st = 0, sh = 2 * N / L, c = L - bt1, sk = B - L > bt1 ? 0 : sh * (bt1 - (B - L)) / L;
    }
    const float phi = m->m_fDiJi_Fai * kPi / 180;
    // The passive pressure in front of the key is tan2(45 + phi/2) times the mean pressure between
    // toe and key front. With phi = 30 degrees the factor is 3, so a mean of 150 gives 450 kPa.
    const float sp = std::pow(std::tan(kPi / 4 + phi / 2), 2.0f) * (st + sk) / 2;
    if (fp) {
      fprintf_stored(fp, "    基础底面宽度   B  = %.3f (m)\n", B);
      fprintf_stored(fp, "    墙身重力的力臂 Zw = %.3f (m)\n", Zw);
      fprintf_stored(fp, "    Ey的力臂 Zx = %.3f (m)\n", zx);
      fprintf_stored(fp, "    Ex的力臂 Zy = %.3f (m)\n", self.m_fZy);
      fprintf_stored(fp, "    作用于基础底的总竖向力 = %.3f(kN) 总弯距=%.3f(kN-m)\n", N, M);
      fprintf_stored(fp, "    基础底面合力作用点距离墙趾点的距离 Zn = %.3f(m)\n", Zn);
      fprintf_stored(fp, "    基础底压应力: 墙趾=%.3f  凸榫前沿=%.3f 墙踵=%.3f(kPa)\n", st, sk, sh);
      fprintf_stored(fp, "    凸榫前沿被动土压力=%.3f(kPa)\n", sp);
    }
    // The ground in front of the key resists over the height of the key, and friction counts on
    // the base behind its front alone. 450 kPa on 0.5 m plus 0.4 * 90 * 2.5 gives 225 + 90 = 315
    // kN.
    self.m_fR = sp * z->m_fHT + mu * (sk + sh) / 2 * c;
    self.m_fT = Ex - SumX(self) + Fe;
  } else if (m->m_fDiPo > 0.00001f && m->m_nJiChuLeiXing == 0) {
    if (fp) fprintf_stored(fp, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n");
    const float a0 = std::atan(m->m_fDiPo);
    if (fp) fprintf_stored(fp, "    基底倾斜角度 = %.3f (度)\n", a0 * 180 / kPi);
    const float V = W + D - SumY(self), Hh = Ex - SumX(self) + Fe;
    // The vertical and horizontal loads are resolved along and across the base. A slope of 0.2
    // turns V = 300 into Wn = 294.2 and Wt = 58.8, and Wt works against sliding. m_fWn and m_fEn
    // are members because DiJi_YanSuan takes their sum as its normal force.
    self.m_fWn = V * std::cos(a0);
    const float Wt = V * std::sin(a0);
    self.m_fEn = Ey * std::cos(a0) + Hh * std::sin(a0);
    const float Et = Hh * std::cos(a0) - Ey * std::sin(a0);
    if (fp) fprintf_stored(fp, "    Wn = %.3f(kN) En = %.3f(kN)  Wt = %.3f(kN) Et = %.3f(kN)\n", self.m_fWn, self.m_fEn, Wt, Et);
    self.m_fR = mu * (self.m_fWn + self.m_fEn), self.m_fT = Et - Wt;
    self.m_bInclinedN = true;
  } else if (Slab(m)) {
    if (fp) {
      fprintf_stored(fp, "    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n");
      fprintf_stored(fp, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", self.m_fAj, self.m_fWj);
    }
    self.m_fR = mu * (W + self.m_fWj + Ey + D - SumY(self)), self.m_fT = Ex - SumX(self) + Fe;
  } else if (m->m_nJiChuLeiXing == 2) {
    if (fp) fprintf_stored(fp, "    因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性\n\n");
    // The check counts as passed without a factor; m_fT, m_fR and m_fKc_ keep what they held
    // before.
    return self.m_bHuaDong = 1;
  } else if (m->m_nJiChuLeiXing == 4) {
    const CDTQJc_MaoZhuang& j = m->m_JcMaoZhuang;
    if (fp) fprintf_stored(fp, "    因墙下基础为锚桩式基础，所以需要验算基础底面的滑移稳定性\n");
    // The diameter is given in mm and reduced by 2 mm: a 32 mm bar counts as 0.030 m, or 707 mm2.
    // Two rows at 1 m spacing then give 1414 mm2 per metre of wall.
    const float d = (j.m_fGangJinZhiJing - 2) / 1000, sp = std::max(j.m_fZongXiangJianJu, 0.00001f);
    const float Ag = kPi * d * d / 4 * std::clamp(j.m_nPaiShu, 0, CDTQJc_MaoZhuang::kMax) / sp, Ng = Ag * j.m_fRongXuJian;
    if (fp) {
      fprintf_stored(fp, "    单位长度内锚杆截面积 Ag = %.3f(mm2) 锚杆增加的竖向压力 Ng=%.3f(kN)\n", Ag * 1000000, Ng);
      if (self.m_fAj > 0) fprintf_stored(fp, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", self.m_fAj, self.m_fWj);
    }
    // The force of the bars acts as additional weight on the base and so enters through friction.
    self.m_fR = mu * (D + W + self.m_fWj + Ey + Ng - SumY(self)), self.m_fT = Ex - SumX(self) + Fe;
  } else {
    if (m->m_nJiChuLeiXing == 3 && fp) fprintf_stored(fp, "    因墙下换填土式基础，所以需要验算墙底的滑移稳定性\n");
    self.m_fR = mu * (W + Ey + D - SumY(self)), self.m_fT = Ex - SumX(self) + Fe;
  }
  if (fp) fprintf_stored(fp, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n", self.m_fT, self.m_fR);
  // A sliding force of nothing or less holds the wall: guarded, the factor comes out huge and passes.
  auto verdict = [&self](float T, float R, float& Kc, const char* along, const char* symbol) {
    // The comparison is strict: a factor exactly equal to the required one fails.
    Kc = R / Guard(T);
    const bool ok = Kc > self.m_fKc;
    if (ok) self.ColourLine(true, "    %s滑移验算满足: %s =  %.3f > %.3f\n", along, symbol, Kc, self.m_fKc);
    else self.ColourLine(false, "    %s滑移验算不满足: %s = %.3f <= %.3f\n", along, symbol, Kc, self.m_fKc);
    return ok;
  };
  const bool ok = verdict(self.m_fT, self.m_fR, self.m_fKc_, "", "Kc");
  bool ok2 = true;
  if (self.m_bInclinedN) {
    // An inclined base may also slide along a level plane through the soil, so the horizontal
    // forces are checked a second time, with the friction of the soil. The soil triangle between
    // that plane and the base helps: 3 m wide, 0.6 m high and 18 kN/m3 add 16.2 kN. Both checks
    // have to pass.
    self.m_fT2 = Ex - SumX(self) + Fe;
    self.m_fR2 = m->m_fMoCa_DiJi * (W + D + Ey + (self.m_fXh - self.m_fXt) * 0.5f * (self.m_fYt - self.m_fYh) * m->m_fDiJi_Gama - SumY(self));
    if (fp) {
      fprintf_stored(fp, "\t  地基土摩擦系数 = %.3f\n", m->m_fMoCa_DiJi);
      fprintf_stored(fp, "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n", self.m_fT2, self.m_fR2);
    }
    ok2 = verdict(self.m_fT2, self.m_fR2, self.m_fKc2, "地基土层水平向: ", "Kc2");
  }
  return self.m_bHuaDong = ok && ok2;
}

template <class J>
int QingFu_YanSuan(J& self, typename J::Model* m) {
  FILE* fp = self.m_pFile;
  if (fp) fprintf_stored(fp, "(二) 倾覆稳定性验算\n");
  LiXi_JiSuan(self, m, nullptr);
  // The height of the thrust is taken from the heel down to or up to the toe by Delta. On a base
  // falling 0.6 m toward the back, Zy = 2.4 becomes an arm of 1.8.
  const float Zw = self.m_fXw - self.m_fXt, zx = Zx(self), zy = self.m_fZy - Delta(self);
  if (fp) {
    fprintf_stored(fp, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(fp, "    相对于墙趾点，Ey的力臂 Zx = %.3f (m)\n", zx);
    fprintf_stored(fp, "    相对于墙趾点，Ex的力臂 Zy = %.3f (m)\n", zy);
  }
  float ox = 0, oy = 0;
  if (HasJiChu(m)) {
    TurnPoint(m, self.m_fB, ox, oy);
    static const char* kHead[5] = {"", "    基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n",
                                   "    基础为台阶式基础，验算挡土墙绕基础趾点的倾覆稳定性\n", "",
                                   "    基础为锚桩式基础，验算挡土墙绕基础趾点的倾覆稳定性\n"};
    const bool piles = m->m_nJiChuLeiXing == 4;
    auto block = [&] {
      if (!fp || (piles && !(self.m_fAj > 0))) return;
      fprintf_stored(fp, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", self.m_fAj, self.m_fWj);
      fprintf_stored(fp, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", ox + self.m_fXj);
    };
    if (fp) fprintf_stored(fp, "%s", kHead[m->m_nJiChuLeiXing]);
    // The anchor piles' pull-out comes before their block, the steps' anchors after theirs.
    if (!piles) block();
    // Anchors add a holding moment for the stepped and the anchor-pile foundation; a slab has
    // none.
    const float Mmao = m->m_nJiChuLeiXing == 2 ? MaoGan_TaiJie(self, m, ox, oy) : piles ? MaoGan_MaoZhuang(self, m) : 0;
    if (piles) block();
    // The arms are measured from the foundation toe, hence ox on each term. m_fXj already counts
    // from the wall toe and needs no m_fXt.
    self.m_fMr = (Zw + ox) * self.m_fW + (zx + ox) * self.m_fEy + (self.m_fXj + ox) * self.m_fWj + Mmao + (self.m_fDingZaiX - self.m_fXt + ox) * self.m_fDingZai;
    self.m_fMo = (oy + self.m_fZy) * self.m_fEx_;
  } else {
    if (fp) fprintf_stored(fp, "    验算挡土墙绕墙趾的倾覆稳定性\n");
    self.m_fMr = Zw * self.m_fW + zx * self.m_fEy + (self.m_fDingZaiX - self.m_fXt) * self.m_fDingZai;
    self.m_fMo = zy * self.m_fEx_;
  }
  // ox and oy now become shifts from the common origin to the turning point. With the wall toe at
  // (-1.5, -6), ox = 0.3 and oy = 0.35 turn into 1.8 and 6.35, so a force at x = -1 has an arm of
  // 0.8.
  ox -= self.m_fXt, oy -= self.m_fYt;
  // Uplift is taken off the holding moment, while water pushing toward the back is taken off the
  // overturning one. The two totals stay separate because their ratio is the result.
  self.m_fMr -= (ox + self.m_fWf[2]) * self.m_fWf[1] + (ox + self.m_fWb[2]) * self.m_fWb[1] + (ox + self.m_fWd[2]) * self.m_fWd[1];
  self.m_fMo -= (oy + self.m_fWf[3]) * self.m_fWf[0] + self.m_fWb[0] * (oy + self.m_fWb[3]) + self.m_fWd[0] * (oy + self.m_fWd[3]);
  self.m_fMo += (oy + self.m_fYe) * self.m_fFe;
  if (fp) fprintf_stored(fp, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)\n", self.m_fMo, self.m_fMr);
  // An overturning moment of 0 or less is raised to the floor of Guard, so the factor is huge and
  // the check passes.
  self.m_fK0_ = self.m_fMr / Guard(self.m_fMo);
  const bool ok = self.m_fK0_ > self.m_fK0;
  if (ok) self.ColourLine(true, "    倾覆验算满足: K0 = %.3f > %.3f\n", self.m_fK0_, self.m_fK0);
  else self.ColourLine(false, "    倾覆验算不满足: K0 = %.3f <= %.3f\n", self.m_fK0_, self.m_fK0);
  return self.m_bQingFu = ok;
}

template <class J>
int DiJi_YanSuan(J& self, typename J::Model* m) {
  FILE* fp = self.m_pFile;
  if (fp) fprintf_stored(fp, "(三) 地基应力及偏心距验算\n");
  // The inclined-base normal force comes from the sliding check of the same forces.
  {
    // The book is switched off for this call so that the sliding text does not appear twice, and
    // the sliding verdict is put back afterwards. HuaYi_YanSuan also runs LiXi_JiSuan, which is
    // why there is no such call in this method.
    FILE* keep = self.m_pFile;
    self.m_pFile = nullptr;
    const int huaDong = self.m_bHuaDong;
    HuaYi_YanSuan(self, m);
    self.m_bHuaDong = huaDong;
    self.m_pFile = keep;
  }
  const float Zw = self.m_fXw - self.m_fXt, zx = Zx(self);
  float M, N, ox = 0, oy = 0;
  if (m->m_nJiChuLeiXing == 3) {
    if (fp) fprintf_stored(fp, "    基础为换填土基础，验算墙底偏心距及基底压应力    (假定墙底面对换填土的偏心距及压应力已经满足)\n");
    // On replaced soil the check is made at the wall's own base, without a foundation weight or an
    // offset.
    M = Zw * self.m_fW + zx * self.m_fEy - self.m_fEx_ * self.m_fZy + (self.m_fDingZaiX - self.m_fXt) * self.m_fDingZai;
    N = self.m_fW + self.m_fEy + self.m_fDingZai;
    self.m_fBw = self.m_fB;
  } else if (HasJiChu(m)) {
    TurnPoint(m, self.m_fB, ox, oy);
    static const char* kHead[5] = {"", "    基础为钢筋混凝土底板，验算底板下的偏心距及基底压应力\n",
                                   "    基础为台阶式基础，只验算基础底的偏心距\n", "", "    基础为锚桩式基础，只验算基础底的偏心距\n"};
    if (fp) {
      fprintf_stored(fp, "%s", kHead[m->m_nJiChuLeiXing]);
      if (m->m_nJiChuLeiXing != 4) fprintf_stored(fp, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", self.m_fAj, self.m_fWj);
      if (m->m_nJiChuLeiXing == 2) fprintf_stored(fp, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", ox + self.m_fXj);
    }
    // Everything is taken about the foundation toe, and the width grows by the part in front of
    // the wall toe.
    M = (Zw + ox) * self.m_fW + (zx + ox) * self.m_fEy - (oy + self.m_fZy) * self.m_fEx_ + (self.m_fXj + ox) * self.m_fWj +
        (self.m_fDingZaiX - self.m_fXt + ox) * self.m_fDingZai;
    N = self.m_fW + self.m_fWj + self.m_fEy + self.m_fDingZai;
    self.m_fBw = ox + self.m_fB;
  } else {
    if (fp) fprintf_stored(fp, "    基础为天然基础，验算墙底偏心距及压应力\n");
    M = Zw * self.m_fW + zx * self.m_fEy - (self.m_fZy - Delta(self)) * self.m_fEx_ + (self.m_fDingZaiX - self.m_fXt) * self.m_fDingZai;
    // On an inclined base the normal force and the width are both taken along the slope: 3 m
    // across with a fall of 0.6 m is 3.059 m long.
    N = self.m_bInclinedN ? self.m_fWn + self.m_fEn : self.m_fW + self.m_fEy + self.m_fDingZai;
    self.m_fBw = std::hypot(self.m_fXh - self.m_fXt, self.m_fYh - self.m_fYt);
  }
  ox -= self.m_fXt, oy -= self.m_fYt;
  M -= (ox + self.m_fWf[2]) * self.m_fWf[1] + (ox + self.m_fWb[2]) * self.m_fWb[1] + (ox + self.m_fWd[2]) * self.m_fWd[1];
  M += (oy + self.m_fWf[3]) * self.m_fWf[0] + self.m_fWb[0] * (oy + self.m_fWb[3]) + self.m_fWd[0] * (oy + self.m_fWd[3]) - (oy + self.m_fYe) * self.m_fFe;
  // The inclined normal force already contains the uplift, through V in the sliding check;
  // subtracting it again would count it twice.
  if (!self.m_bInclinedN) N -= SumY(self);
  self.m_fN = N, self.m_fM = M;
  // A wall that does not press on its base has no base pressure to check.
  if (!(N > 0.00001f)) {
    self.ColourLine(false, "    作用于基础底的总竖向力 = %.3f(kN) 不大于0，无法验算地基应力!\n", N);
    return self.m_bDiJi = 0;
  }
  const float Bw = self.m_fBw;
  // Zn is the distance of the resultant from the toe, and e is positive when it lies toward the
  // toe. M = 360, N = 300 and Bw = 3 give Zn = 1.2 and e = 0.3.
  self.m_fZn = M / N, self.m_fE0 = Bw / 2 - self.m_fZn;
  if (fp) {
    fprintf_stored(fp, "    作用于基础底的总竖向力 = %.3f(kN) 总弯距=%.3f(kN-m)\n", N, M);
    self.Write_B_e(0, fp, nullptr, Bw, self.m_fE0);
    fprintf_stored(fp, "    基础底面合力作用点距离基础趾点的距离 Zn = %.3f(m)\n", self.m_fZn);
  }
  const float e = self.m_fE0;
  if (std::fabs(e) > Bw / 2) self.ColourLine(false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  if (std::fabs(e) < Bw / 6) {
    // Within the middle third the pressure is linear over the whole width, 160 and 40 kPa for N =
    // 300, Bw = 3 and e = 0.3. Outside it the next two branches use a triangle three times as long
    // as the resultant's distance from the nearer edge.
    self.m_fSigmaToe = N / Bw * (1 + 6 * e / Bw), self.m_fSigmaHeel = N / Bw * (1 - 6 * e / Bw);
  } else if (e > 0) {
    self.m_fSigmaToe = 2 * N / (3 * self.m_fZn), self.m_fSigmaHeel = 0;
  } else {
    self.m_fSigmaToe = 0, self.m_fSigmaHeel = 2 * N / (3 * (Bw - self.m_fZn));
  }
  const bool onlyE = m->m_nJiChuLeiXing == 2 || m->m_nJiChuLeiXing == 4;
  bool okW = true;
  if constexpr (!J::kYuYingLi) {
    if (m->m_nJiChuLeiXing == 2) {
      const CDTQJc_TaiJie& t = m->m_JcTaiJie;
      const float w = t.m_fB[std::clamp(t.m_nJieShu, 1, CDTQJc_TaiJie::kMax) - 1];
      // The distance is kept for Cal_TaiJieChiCun: when this width check fails in a design, 1.25
      // times it becomes the least width of the bottom step.
      self.m_fZn_TaiJie = self.m_fZn;
      okW = !(1.25f * self.m_fZn > w);
      if (okW) self.ColourLine(true, "    最下一阶台阶宽度验算满足:   宽度=%.3f >= 1.25*%.3f = %.3f\n", w, self.m_fZn, 1.25f * self.m_fZn);
      else self.ColourLine(false, "    最下一阶台阶宽度验算不满足:  宽度=%.3f < 1.25*%.3f = %.3f\n", w, self.m_fZn, 1.25f * self.m_fZn);
    }
    self.m_bTaiJieKuan = okW;
  }
  if (fp && !onlyE) fprintf_stored(fp, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", self.m_fSigmaToe, self.m_fSigmaHeel);
  // The limit is a share of the base width set for the load case. An eccentricity equal to it
  // passes, unlike a safety factor equal to its requirement.
  const float limit = self.m_fPianXin_JiDi * Bw;
  const bool okE = std::fabs(e) <= limit;
  if (okE) self.ColourLine(true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)\n", e, self.m_fPianXin_JiDi, Bw, limit);
  else self.ColourLine(false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)\n", e, self.m_fPianXin_JiDi, Bw, limit);
  // Stepped and anchor-pile foundations end here; the bearing capacity is not compared for them.
  if (onlyE) return self.m_bDiJi = okE && okW;
  // The allowable value is raised by the factor of the load case, and the larger edge pressure has
  // to stay within it.
  const float allow = m->m_fChengZaiLi * self.m_fTiGao_PingJun, smax = std::max(self.m_fSigmaToe, self.m_fSigmaHeel);
  // A resultant beyond the base gives pressures of a soil that would pull: no allowable value makes
  // them pass.
  if (std::fabs(e) > Bw / 2) {
    self.ColourLine(false, "    地基承载力验算不满足:  合力作用点超出基础范围，基底压应力没有意义\n");
    return self.m_bDiJi = 0;
  }
  const bool okS = !(smax > allow);
  if (okS) self.ColourLine(true, "    地基承载力验算满足:  最大压应力=%.3f <= %.3f(kPa)\n", smax, allow);
  else self.ColourLine(false, "    地基承载力验算不满足:  最大压应力=%.3f > %.3f(kPa)\n", smax, allow);
  return self.m_bDiJi = okE && okS;
}

template <class J>
int JiChu_YanSuan(J& self, typename J::Model* m) {
  FILE* fp = self.m_pFile;
  if (fp) fprintf_stored(fp, "(四) 基础强度验算\n");
  // The three partial verdicts are set before the early return, so a foundation without a strength
  // check does not carry failures from an earlier round into Reset_ChiCun_JiChu.
  self.m_bJiChuJian = self.m_bJiChuLa = self.m_bSunTou = 1;
  if (!Slab(m)) {
    static const char* kLine[5] = {"    基础为天然基础，不作强度验算\n\n", "", "    基础为台阶式基础，不作强度验算\n\n",
                                   "    基础为换填土基础，不作强度验算\n\n", "    基础为锚桩式基础，不作强度验算\n\n"};
    // The index is clamped to the five lines of the table.
    if (fp) fprintf_stored(fp, "%s", kLine[std::clamp(m->m_nJiChuLeiXing, 0, 4)]);
    return self.m_bJiChu = 1;
  }
  LiXi_JiSuan(self, m, nullptr);
  const CDTQJc_HNTDiBan& j = m->m_JcHNTDiBan;
  if (fp) {
    fprintf_stored(fp, "    基础为钢筋混凝土底板，需要作强度验算\n");
    fprintf_stored(fp, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", self.m_fAj, self.m_fWj);
  }
  const float c0 = j.m_fXuanTiaoChang, h = j.m_fGenBuGao, Bf = c0 + self.m_fB;
  // dx and dy carry points from the common origin to the toe of the slab, for the water and the
  // earthquake; the other arms start at the wall toe and just add the overhang c0.
  const float dx = c0 - self.m_fXt, dy = h - self.m_fYt, Zw = self.m_fXw - self.m_fXt, zx = Zx(self);
  const float M = (c0 + Zw) * self.m_fW + (c0 + zx) * self.m_fEy - (h + self.m_fZy) * self.m_fEx_ + (c0 + self.m_fXj) * self.m_fWj +
                  (c0 + self.m_fDingZaiX - self.m_fXt) * self.m_fDingZai + (dy + self.m_fWf[3]) * self.m_fWf[0] -
                  ((dx + self.m_fWf[2]) * self.m_fWf[1] + (dx + self.m_fWb[2]) * self.m_fWb[1] + (dx + self.m_fWd[2]) * self.m_fWd[1]) +
                  self.m_fWb[0] * (dy + self.m_fWb[3]) + self.m_fWd[0] * (dy + self.m_fWd[3]) - (dy + self.m_fYe) * self.m_fFe;
  const float N = self.m_fDingZai + self.m_fEy + self.m_fW + self.m_fWj - SumY(self);
  if (!(N > 0.00001f)) {
    self.ColourLine(false, "    作用于基础底的总竖向力 = %.3f(kN) 不大于0，无法验算底板强度!\n", N);
    return self.m_bJiChu = 0;
  }
  const float Zn = M / N, e = Bf / 2 - Zn;
  if (fp) {
    self.Write_B_e(0, fp, nullptr, Bf, e);
    fprintf_stored(fp, "    基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", Zn);
  }
  if (std::fabs(e) > Bf / 2) self.ColourLine(false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  float st, sh, sr;
  if (std::fabs(e) < Bf / 6) {
    // sr is the pressure under the root of the overhang, where the slab meets the wall toe. st =
    // 160, sh = 40, Bf = 3 and c0 = 0.5 give sr = 140.
    st = N / Bf * (1 + 6 * e / Bf), sh = N / Bf * (1 - 6 * e / Bf), sr = st + c0 * (sh - st) / Bf;
  } else if (e > 0) {
    st = 2 * N / (3 * Zn), sh = 0, sr = st - c0 * st / (3 * Zn);
  } else {
    const float L = 3 * (Bf - Zn);
    // With the resultant near the heel, the overhang has no pressure when it lies wholly within
    // the unloaded strip Bf - L.
    st = 0, sh = 2 * N / L, sr = Bf - L > c0 ? 0 : sh * (c0 - (Bf - L)) / L;
  }
  if (fp) fprintf_stored(fp, "    基础底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", st, sh);
  // The shear at the root is the pressure under the overhang: (160 + 140) / 2 * 0.5 = 75 kN. The
  // slab's own weight is not deducted.
  const float Q = (st + sr) / 2 * c0;
  const float Qv = h * j.m_fJianYingLi * 1000 * self.m_fTiGao_Jian;
  self.m_bJiChuJian = !(Q > Qv);
  if (self.m_bJiChuJian) self.ColourLine(true, "      剪应力验算满足: Q = %.3f(kN) <= h*[t] = %.3f(kN)\n", Q, Qv);
  else self.ColourLine(false, "      剪应力验算不满足: Q = %.3f(kN) > h*[t] = %.3f(kN)\n", Q, Qv);
  // The lever arm is 0.87 of the depth left above the bars, with m_fAs in mm: h = 0.5 and 50 mm
  // give 0.3915 m.
  const float z = 0.87f * (h - j.m_fAs / 1000), Qt = z * j.m_fZhuLaYingLi * 1000 * self.m_fTiGao_La;
  self.m_bJiChuLa = !(Q > Qt);
  if (self.m_bJiChuLa) self.ColourLine(true, "      主拉应力验算满足:   Q = %.3f(kN) <=  %.3f\n", Q, Qt);
  else self.ColourLine(false, "      主拉应力验算不满足: Q = %.3f(kN) >   %.3f\n", Q, Qt);
  // The moment at the root from the trapezoid of pressure: st = 160, sr = 140 and c0 = 0.5 give 20
  // - 0.83 = 19.17 kN-m. The bar area follows from it in mm2 per metre, or is 0 when the cover
  // leaves no lever arm.
  const float Mr = st * c0 * c0 / 2 + (sr - st) * c0 * c0 / 6;
  self.m_fDiBanAs = z > 0 ? Mr / (z * j.m_fFy * 1000) * 1000000 : 0;
  if (fp) fprintf_stored(fp, "      钢筋面积:   As = %.2f(mm2/m)\n", self.m_fDiBanAs);
  if (j.m_fSunTouKuan > 0.001f && j.m_fSunTouGao > 0.001f) {
    // The key under the slab has to carry the whole horizontal force in shear: 100 kN at an
    // allowable 0.5 MPa needs 0.2 m. Without a key the verdict stays at the 1 set above.
    const float need = (self.m_fEx_ + self.m_fFe) / (j.m_fJianYingLi * 1000 * self.m_fTiGao_Jian);
    self.m_bSunTou = !(j.m_fSunTouKuan < need);
    if (self.m_bSunTou) self.ColourLine(true, "      凸榫宽度满足要求:   实际宽度=%.3f(m) >= %.3f(m)\n", j.m_fSunTouKuan, need);
    else self.ColourLine(false, "      凸榫宽度不满足要求:  实际宽度=%.3f(m) < %.3f(m)\n", j.m_fSunTouKuan, need);
  }
  return self.m_bJiChu = self.m_bJiChuJian && self.m_bJiChuLa && self.m_bSunTou;
}

template <class J>
int JieMian_YanSuan(J& self, typename J::Model* m, float hTop, float h, int level) {
  FILE* fp = self.m_pFile;
  auto c = self.Copy(m);
  // A section at or above the top of the steps is cut from a plain wall. The extra 1 mm makes the
  // depth H - H1 - H2 itself count as above them despite rounding.
  if (c->m_nTaiJie && h < m->m_fH - m->m_fH1 - m->m_fH2 + 0.001f) c->m_nTaiJie = 0;
  c->m_fH = h, c->m_fDiPo = 0;
  self.KeyOff(c.get());
  // This comes after the height, slope and key are changed, so the copy is consistent, with unused
  // step dimensions cleared, before its outline is taken.
  self.CheckModel(c.get());
  float x[20], y[20], A, xc, yc;
  c->GetQiangJiaoDian(x, y);
  c->GetQiangJiHeCanShu(A, xc, yc);
  const float W = A * c->m_fGama, xt = x[3], yt = y[3], B = x[2] - x[3];
  float Fe = 0, xe = 0, ye = 0;
  if (m->IsDiZhen() && self.m_bDiZhen) {
    float Fy = 0;
    Get_Force_DiZhen(self, c.get(), h, Fe, Fy, xe, ye);
    if (fp) fprintf_stored(fp, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", Fe, -ye);
  }
  float wf[4] = {}, wb[4] = {};
  if (m->IsJinShui()) {
    // The foundation type is dropped so that the water routine does not look for a foundation
    // outline below the cut.
    c->m_nJiChuLeiXing = 0;
    // The section has no base below it: its base water is not kept.
    float wd[4] = {};
    Get_Force_Shui(self, c.get(), wf[0], wf[1], wf[2], wf[3], wb[0], wb[1], wb[2], wb[3], wd[0], wd[1], wd[2], wd[3]);
    if (fp) {
      fprintf_stored(fp, "    地下水作用力及合力作用点坐标(相对于墙面坡上角点)\n");
      fprintf_stored(fp, "                  X分力(kN)     Y分力(kN)     Xc(m)     Yc(m)\n");
      fprintf_stored(fp, "      墙面坡侧:   %10.2f %10.2f %10.2f %10.2f \n", wf[0], wf[1], wf[2], wf[3]);
      fprintf_stored(fp, "      墙背坡侧:   %10.2f %10.2f %10.2f %10.2f \n", wb[0], wb[1], wb[2], wb[3]);
    }
  }
  // hTop is the depth from which m_fZy was measured and h the depth of the section. For the wall
  // base with its heel at 6.6 and the toe at 6, dh is 0.6 and an arm of 2.4 becomes 1.8.
  const float dh = hTop - h, Zw = xc - xt, zy = self.m_fZy - dh;
  const float Zx = B - zy * m->m_fBeiPo;
  if (fp) {
    fprintf_stored(fp, "    验算截面以上，墙身截面积 = %.3f(m2)  重量 = %.3f kN\n", A, W);
    fprintf_stored(fp, "    相对于验算截面外边缘，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(fp, "    相对于验算截面外边缘，Ey的力臂 Zx = %.3f (m)\n", Zx);
    fprintf_stored(fp, "    相对于验算截面外边缘，Ex的力臂 Zy = %.3f (m)\n", zy);
    fprintf_stored(fp, "    法向应力检算\n");
  }
  float M, N;
  if (!self.m_bDiErPoLieMian) {
    // Without a second plane the load on top is the full m_fDingZai, which then contains no wedge.
    M = (self.m_fDingZaiX - xt) * self.m_fDingZai + Zx * self.m_fEy + W * Zw - zy * self.m_fEx_;
    N = W + self.m_fEy + self.m_fDingZai;
  } else {
    // The wedge behind the back is left out; the anchors' prestress still holds the section down.
    float top = self.m_fDingTu, topX = self.m_fDingTuX;
    if constexpr (J::kYuYingLi) top = self.m_fDingTuYuLa, topX = self.m_fDingTuYuLaX;
    // The thrust on the back itself is rebuilt from the horizontal part: with the wedge left out,
    // its vertical part is Ex times the back batter.
    const float Ey2 = self.m_fEx_ * m->m_fBeiPo;
    M = (topX - xt) * top + Ey2 * Zx + W * Zw - zy * self.m_fEx_;
    N = W + Ey2 + top;
  }
  const float tx = -xt, ty = -yt;
  // ye is negative, so h + ye is the height of the earthquake force above the section. The uplift
  // terms cover face and back, not the base.
  M += (ty + wf[3]) * wf[0] - (h + ye) * Fe - ((tx + wb[2]) * wb[1] + (tx + wf[2]) * wf[1]) + wb[0] * (ty + wb[3]);
  N -= wf[1] + wb[1];
  typename J::Section& s = self.m_JieMian[std::clamp(level, 0, 1)];
  // The result slot is emptied first, so a section that stops early does not show numbers from the
  // case before.
  s = typename J::Section{};
  s.h = h, s.B = B;
  if (!(N > 0.00001f) || !(B > 0.00001f)) {
    self.ColourLine(false, "      验算截面上的总竖向力 = %.3f(kN) 不大于0，截面验算不满足!\n", N);
    s.ok = false;
    return 0;
  }
  s.Zn = M / N, s.e = B / 2 - s.Zn;
  if (fp) {
    fprintf_stored(fp, "      作用于验算截面的总竖向力 = %.3f(kN) 总弯距=%.3f(kN-m)\n", N, M);
    fprintf_stored(fp, "      相对于验算截面外边缘，合力作用力臂 Zn = %.3f(m)\n", s.Zn);
    self.Write_B_e(1, fp, nullptr, B, s.e);
  }
  const float lim = self.m_fPianXin_JieMian * B;
  const bool okE = std::fabs(s.e) <= lim;
  if (okE) self.ColourLine(true, "      截面上偏心距验算满足: e1= %.3f <= %.3f*%.3f = %.3f(m)\n", s.e, self.m_fPianXin_JieMian, B, lim);
  else self.ColourLine(false, "      截面上偏心距验算不满足: e1= %.3f > %.3f*%.3f = %.3f(m)\n", s.e, self.m_fPianXin_JieMian, B, lim);
  // Unlike the base pressure, these stresses are not redistributed and one may be negative. N =
  // 300, B = 2 and e = 0.5 give 375 at the face and -75 at the back, which is a tension of 75 to
  // be checked below.
  s.s1 = (1 + 6 * s.e / B) * N / B, s.s2 = (1 - 6 * s.e / B) * N / B;
  if (fp) fprintf_stored(fp, "      截面上压应力: 面坡=%.3f  背坡=%.3f(kPa)\n", s.s1, s.s2);
  const float smax = std::max(s.s1, s.s2), smin = std::min(s.s1, s.s2);
  const float ya = self.m_fYa * self.m_fTiGao_Ya, la = self.m_fLa * self.m_fTiGao_La, jian = self.m_fJian * self.m_fTiGao_Jian;
  // The section takes tension, so its linear stresses hold even with the resultant beyond it:
  // the tension check and the eccentricity check decide such a section.
  const bool okC = smax <= ya;
  if (okC) self.ColourLine(true, "      压应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", smax, ya);
  else self.ColourLine(false, "      压应力验算不满足: 计算值= %.3f > %.3f(kPa)\n", smax, ya);
  bool okT = true;
  if (smin <= 0) {
    okT = -smin <= la;
    if (okT) self.ColourLine(true, "      拉应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", -smin, la);
    else self.ColourLine(false, "      拉应力验算不满足: 计算值= %.3f > %.3f(kPa)\n", -smin, la);
  }
  if (fp) fprintf_stored(fp, "    切向应力检算\n");
  // Friction from the normal force is taken off the shear first. Ex = 100, N = 300, a coefficient
  // of 0.4 and B = 2 give -10, and a negative value passes.
  s.tau = ((self.m_fEx_ + Fe) - N * m->m_fMoCa_WuGong) / B;
  const bool okV = s.tau <= jian;
  if (okV) self.ColourLine(true, "      剪应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", s.tau, jian);
  else self.ColourLine(false, "      剪应力验算不满足: 计算值= %.3f > %.3f(kPa)\n", s.tau, jian);
  s.ok = okE && okC && okT && okV;
  return s.ok;
}

// ---------------------------------------------------------------- run

template <class J>
int Run(J& self, typename J::Model* m, const char* title) {
  // The pointer is to the caller's wall, not to a copy: the consistency rules and the automatic
  // design change its dimensions, and the caller sees the result.
  self.m_pQiang = m;
  self.CheckModel(m);
  Set_RongXuYingLi(self, m);
  self.OpenBook(m->GetRtfFileName(0));
  FILE* fp = self.m_pFile;
  if (fp) {
    fprintf_stored(fp, "%s", title);
    fprintf_stored(fp, "计算项目： %s\n", m->m_strName.GetString());
  }
  CString bad;
  if (!(m->m_fH > 0.001f) || !(m->m_fDingKuan > 0.001f)) bad = "墙高和墙顶宽必须大于0。";
  else bad = self.CheckData(m);
  if (!bad.IsEmpty()) {
    // Bad data end the run before a load case is started, with the reason both in the message list
    // and in the book, which is then closed.
    tell_error(201, bad.GetString());
    self.ColourLine(false, "%s计算中止!\n", bad.GetString());
    self.CloseBook();
    return 0;
  }
  int codes[J::kMaxGK];
  CString names[J::kMaxGK];
  const int n = self.Get_GongKuang(m, codes, names);
  const bool design = m->m_nJiSuanMuBiao == 1;
  if (design) {
    // The design sizes the wall silently over all cases, each from where the earlier left it;
    // the book then checks what it reached, whether the design succeeded or not.
    self.m_pFile = nullptr;
    for (int i = 0; i < n; ++i) JiSuan_OneZuhe(self, codes[i], 0);
    self.m_pFile = fp;
  }
  if (fp) {
    fprintf_stored(fp, "------------------------------------------------------------------------\n");
    fprintf_stored(fp, "原始条件:\n");
    const CString sketch = m->GetDxfFileName(0);
    if (!sketch.IsEmpty()) pilex::Script(fp, CStringFormat("InsertDxf=%s", sketch.GetString()).GetString());
    self.Echo(m, fp);
  }
  int ok = 1;
  // The loop ends after the first case that cannot be calculated; its drawing is still finished
  // and saved. A check that merely fails does not stop the run.
  for (int i = 0; i < n && ok; ++i) {
    // Each case gets its own canvas. The Draw functions called from YanSuan use it through
    // m_pCanvas, so it has to exist, with its tables written, before the case is calculated.
    self.m_pCanvas = new CBase_SGT();
    self.m_pCanvas->New_MemDxf();
    self.m_pCanvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    self.m_pCanvas->Write_Tables();
    if (fp) {
      fprintf_stored(fp, "=====================================================================\n");
      fprintf_stored(fp, "第 %d 种情况:  %s\n", i + 1, names[i].GetString());
    }
    // In design mode the 1 asks for a plain check of the dimensions reached, otherwise the case
    // would be designed again.
    ok = JiSuan_OneZuhe(self, codes[i], design ? 1 : 0);
    if (!ok) {
      tell_error(201, self.CDTQ_JiSuan::m_strError.GetString());
      self.ColourLine(false, "%s计算中止!\n", self.CDTQ_JiSuan::m_strError.GetString());
    }
    const CString title = CStringFormat("第 %d 种情况: %s", i + 1, names[i].GetString());
    self.m_pCanvas->Push_ENV();
    self.m_pCanvas->SetCurColor("3");
    self.m_pCanvas->SetCurStyle("HZ");
    // The title is centred on x = 10000 by its length in GBK bytes, where a Chinese character
    // counts two and a Latin letter one. A title of 20 bytes is 7200 wide and starts at 6400.
    const float w = static_cast<float>(enc::Utf8ToGbk(title.GetString()).size());
    self.m_pCanvas->Draw_Text(10000 - w * 0.6f * 600 / 2, 7000, 600, 0, title.GetString());
    self.m_pCanvas->Pop_ENV();
    // Drawing 0 is the sketch, so case i takes name i + 1.
    const CString file = m->GetDxfFileName(i + 1);
    if (!file.IsEmpty() && paths::IsBareName(file.GetString()))
      self.m_pCanvas->Write_MemDxf_To_File((G_strWorkPath + file).GetString());
    self.m_pCanvas->Close();
    delete self.m_pCanvas;
    // The pointer is cleared because the Draw functions take null as the sign to draw nothing.
    self.m_pCanvas = nullptr;
  }
  self.CloseBook();
  return ok;
}

template <class J>
int JiSuan_OneZuhe(J& self, int code, int final) {
  auto copy = self.Copy(self.m_pQiang);
  int bDiZhen = 0, b2 = 1, b3 = 1;
  // The case code decides whether the earthquake counts and which raising factors apply. These go
  // into the calculation object, while the copy is dropped at the end. m_bDiZhen has to be set
  // before YanSuan, as the loads depend on it.
  self.Get_JiSuanTiaoJian(copy.get(), code, bDiZhen, b2, b3);
  self.Set_RongXuXiShu(copy.get(), bDiZhen, b2, b3);
  self.m_bDiZhen = bDiZhen;
  // A plain check runs through to the end and returns 0 only when the earth pressure cannot be
  // found.
  if (self.m_pQiang->m_nJiSuanMuBiao != 1 || final) return YanSuan(self, code, 0);
  if (!SheJi(self, code)) {
    // The wall keeps the dimensions the design reached: the book that follows shows what still fails.
    const char* why = "自动设计截面失败，请您手动设计 !";
    tell_error(201, why);
    tell_error(0, why);
  }
  // A failed design still returns 1, so the following cases are sized as well.
  return 1;
}

// ---------------------------------------------------------------- automatic design

template <class J>
int SheJi(J& self, int code) {
  typename J::Model* m = self.m_pQiang;
  // Case 0 starts from the smallest wall. The other cases go on from the dimensions reached so
  // far, so the wall can grow to suit them all; a run without case 0 starts from the entered
  // dimensions.
  if (code == 0) Ini_JieMian(self);
  // The step is counted in centimetres and multiplied by 0.01 where it is used, so 100 is 1 m.
  self.m_fSheJiBuChang = 100;
  tell_error(0, "=========================================");
  // Three passes with steps of 1 m, 0.1 m and 0.01 m, each at most 100 rounds.
  for (int pass = 0; pass < 3; ++pass) {
    tell_error(0, "-------------------------");
    bool ok = false;
    // A pass also ends without success once the top grows beyond about 10 m.
    for (int round = 0; round < 100 && m->m_fDingKuan <= 10.01f; ++round) {
      if (YanSuan(self, code, 1)) {
        ok = true;
        break;
      }
      Reset_ChiCun(self);
    }
    if (!ok) return 0;
    Tell_ManZu(self);
    if (pass < 2) {
      // After a success the top goes back by one step and the next pass approaches again more
      // finely. From 0.5 the first pass may succeed at 2.5 and go back to 1.5, the second at 2.2
      // and go back to 2.1, and the third ends at 2.14. The last pass does not go back, so the
      // wall left behind satisfies the case.
      m->m_fDingKuan = std::max(0.5f, m->m_fDingKuan - self.m_fSheJiBuChang * 0.01f);
      self.m_fSheJiBuChang /= 10;
    }
  }
  return 1;
}

template <class J>
int Ini_JieMian(J& self) {
  typename J::Model* m = self.m_pQiang;
  // The same 0.5 m is the lower limit of the top width in SheJi.
  m->m_fDingKuan = 0.5f;
  m->m_fB1 = m->m_fH1 = m->m_fB2 = m->m_fH2 = 0;
  // The anchored wall stands on no foundation.
  if constexpr (!J::kYuYingLi) {
    if (Slab(m)) {
      CDTQJc_HNTDiBan& j = m->m_JcHNTDiBan;
      j.m_fXuanTiaoChang = 0.3f, j.m_fGenBuGao = 0.35f, j.m_fDuanTouGao = 0.3f, j.m_fSunTouKuan = 0.1f, j.m_fSunTouGao = 0.1f;
    }
    if (m->m_nJiChuLeiXing == 2) {
      // With the width flag set and the step count at 0, Cal_TaiJieChiCun takes no minimum width
      // from an earlier foundation.
      self.m_bTaiJieKuan = 1;
      m->m_JcTaiJie.m_nJieShu = 0;
      Cal_TaiJieChiCun(self);
    }
  }
  return 1;
}

// ---------------------------------------------------------------- stepped foundation and anchors

template <class J>
int Cal_TaiJieChiCun(J& self) {
  typename J::Model* m = self.m_pQiang;
  CDTQJc_TaiJie& t = m->m_JcTaiJie;
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  const float B = x[2] - x[3];
  // The slope angle is kept between just above 0 and 89 degrees so that its tangent stays finite
  // and positive.
  const float beta = std::clamp(m->m_fHengPoJiao * kPi / 180, 0.00001f, 1.553343f);
  const float L = t.m_fD1 + t.m_fJinBian + B - t.m_fD2, nf = t.m_fJiXiongPoDu;
  // A ground slope steeper than the front batter never closes: the height is capped at 100 m.
  const float den = 1 - std::tan(beta) * nf;
  // The foundation widens by nf per metre of height, and on a slope each extra width asks for more
  // height, so Hf = tan(beta) * (L + nf * Hf) is solved for Hf. With 30 degrees, L = 4 and nf =
  // 0.25 this is 2.309 / 0.856 = 2.70 m.
  float Hf = den > 0.00001f ? std::min(std::tan(beta) * L / den, 100.0f) : 100.0f;
  float v = Hf * 1000 + 5;
  Hf = Engineering_mode(v, 100) / 1000;
  const float Wf = B + t.m_fJinBian + Hf * nf;
  float wmin = 1.5f;
  // The bottom step is at least 1.5 m wide, or 1.25 times the resultant distance that made the
  // last width check fail.
  if (!self.m_bTaiJieKuan && 1.25f * self.m_fZn_TaiJie > 1.5f) wmin = 1.25f * self.m_fZn_TaiJie;
  const int need = Hf <= 2.5f ? 1 : (Hf <= 5 ? 2 : 3);
  // As long as the number of steps stays the same, the bottom step does not get narrower than it
  // is, so a width gained in an earlier round is kept.
  if (t.m_nJieShu > 0 && need == t.m_nJieShu) wmin = std::max(wmin, t.m_fB[std::min(t.m_nJieShu, CDTQJc_TaiJie::kMax) - 1]);
  auto round = [](float value, float step) {
    float mm = value;
    return Engineering_mode(mm, step) / 1000;
  };
  // One step serves up to 2.5 m, or when the width leaves less than 0.5 m beyond the bottom step.
  // Two serve up to 5 m, or when less than 1 m is left; otherwise there are three.
  if (Hf <= 2.5f || wmin + 0.5f > Wf) {
    t.m_nJieShu = 1, t.m_fH[0] = Hf;
  } else if (Hf <= 5 || Wf < wmin + 1) {
    t.m_nJieShu = 2;
    t.m_fH[0] = t.m_fH[1] = round(Hf / 2 * 1000 + 5, 50);
    t.m_fB[0] = round(Wf / 2 * 1000, 10);
    // When half the width is too little for the bottom step, the upper one gives way: Wf = 2.8 and
    // wmin = 1.5 give 1.4, so the upper step becomes 1.3 and leaves 1.5.
    if (t.m_fB[0] < wmin) t.m_fB[0] = Wf - wmin;
  } else {
    t.m_nJieShu = 3;
    t.m_fH[0] = t.m_fH[1] = t.m_fH[2] = round(Hf / 3 * 1000 + 5, 50);
    float w = round(Wf / 3 * 1000, 10);
    if (w < wmin) w = round((Wf - wmin) / 2 * 1000, 10);
    t.m_fB[0] = t.m_fB[1] = w;
  }
  // The branches above set widths for the steps before the last and none for the last one; this
  // call is then given the wall's base width.
  t.Set_TaiJie_BH(B);
  const int anchors = std::clamp(t.m_nMaoGanNum, 0, CDTQJc_TaiJie::kMax);
  if (anchors > 0) {
    // The first anchor's distance below the top is repeated on the other steps. With 0.5 and steps
    // 2 m high the anchors lie at 0.5 and 2.5, and a third anchor on two steps is put at 104.
    const float d0 = t.m_fMaoGanJuJiDing[0];
    float above = 0;
    for (int i = 0; i < anchors; ++i) {
      // Anchors past the last step fall outside the foundation and no longer count.
      t.m_fMaoGanJuJiDing[i] = i < t.m_nJieShu ? d0 + above : above + 100;
      if (i < t.m_nJieShu) above += t.m_fH[i];
    }
  }
  return 1;
}

template <class J>
float MaoGan_TaiJie(J& self, typename J::Model* m, float ox, float oy) {
  CDTQJc_TaiJie& t = m->m_JcTaiJie;
  FILE* fp = self.m_pFile;
  if (fp) fprintf_stored(fp, "    各道锚杆的抗拔力计算:\n");
  float M = 0;
  bool head = false;
  for (int i = 0; i < std::clamp(t.m_nMaoGanNum, 0, CDTQJc_TaiJie::kMax); ++i) {
    const float d = (t.m_fGangJinZhiJing - 2) / 1000, La = t.m_fMaoGuChang[i];
    const float T1 = kPi * d * d / 4 * t.m_fFy;
    const float T2 = kPi * (t.m_fGangJinZhiJing / 1000) * La * t.m_fC_GangJinShaJiang;
    const float T3 = kPi * (t.m_fMaoKongZhiJing / 1000) * La * t.m_fC_ShaJiangYanShi;
    // The weakest of three decides: the bar with 2 mm taken off its diameter, the bond of bar to
    // mortar, and the bond of mortar to rock. The two bonds grow with the anchored length, the bar
    // strength does not.
    const float T = std::min({T1, T2, T3});
    if (fp && !head) {
      fprintf_stored(fp, "     锚杆  钢筋与砂浆 岩石与砂浆    钢筋抗   抗拔力     X向分力     X向力     Y向分力    Y向力\n");
      fprintf_stored(fp, "     道号  粘结力(kN) 粘结力(kN)   拉力(kN)   (kN)      (kN)       臂(m)     (kN)       臂(m)\n");
      head = true;
    }
    float x = 0, y = 0;
    // An anchor without a position on the foundation adds no moment and gets no line in the book.
    if (!t.GetMaoGanXY(self.m_fB, i, x, y)) continue;
    const float th = t.m_fMaoGanJiao[i] * kPi / 180, s = std::max(t.m_fShuiPingJianJu[i], 0.00001f);
    if (fp)
      fprintf_stored(fp, "      %d  %9.3f   %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f\n", i + 1, T2, T3, T1, T,
                     T * std::cos(th), y + oy, T * std::sin(th), x + ox);
    // The horizontal and vertical parts act with their own arms about the foundation toe, and the
    // spacing turns one anchor into a value per metre. T = 100 at 30 degrees with arms 1 and 2 and
    // a spacing of 2 gives (86.6 + 100) / 2 = 93.3.
    M += (T * std::cos(th) * (y + oy) + T * std::sin(th) * (x + ox)) / s;
  }
  if (fp && M > 0.0001f) fprintf_stored(fp, "    单位长度内锚杆提供的抵抗力矩 Mmao= %.3f(kN-m)\n", M);
  return M;
}

template <class J>
float MaoGan_MaoZhuang(J& self, typename J::Model* m) {
  const CDTQJc_MaoZhuang& j = m->m_JcMaoZhuang;
  const float d = (j.m_fGangJinZhiJing - 2) / 1000;
  const float Tbar = kPi * d * d / 4 * j.m_fRongXuLa;
  const float Thole = kPi * (j.m_fMaoKongZhiJing / 1000) * j.m_fYouXiaoShenDu * j.m_fRongXuJian_KongBi;
  // A pile holds no more than the weaker of its bar and the wall of its hole.
  const float T = std::min(Tbar, Thole);
  if (self.m_pFile) fprintf_stored(self.m_pFile, "    单根锚杆的设计抗拔力 = %.3f(kN)(孔壁抗剪%.3f 钢筋抗拉%.3f)\n", T, Thole, Tbar);
  const float s = std::max(j.m_fZongXiangJianJu, 0.00001f);
  const int rows = std::clamp(j.m_nPaiShu, 0, CDTQJc_MaoZhuang::kMax);
  // The last row is taken as the farthest from the edge. With T = 100, rows at 0.5 and 2 and a
  // spacing of 1, the moment is 12.5 + 200 = 212.5. No rows, or a last row at or beyond the base
  // width, give 0.
  const float l = rows > 0 ? j.m_fJuBianYuan[rows - 1] : 0;
  float M = 0;
  // The row forces grow with the distance from the edge, the last row carrying T.
  if (l > 0.001f && l < self.m_fB)
    for (int i = 0; i < rows; ++i) M += T * j.m_fJuBianYuan[i] * j.m_fJuBianYuan[i] / (l * s);
  if (self.m_pFile) fprintf_stored(self.m_pFile, "    单位长度内锚杆的抗倾覆力矩Mmao=%.3f(kN-m)\n", M);
  return M;
}

// The toe step grows first (to a tenth of the height), then the top.
template <class J>
void ToeStep(J& self, float s) {
  typename J::Model* m = self.m_pQiang;
  if (m->m_nTaiJie && m->m_fB1 < m->m_fH / 10 - 0.001f) {
    // The step starts at 0.2 m, grows by s and is cut off at a tenth of the height, its own height
    // following at 1.5 times the width. For H = 6 and s = 1 it goes from 0 to 0.2 and then to 0.6;
    // the next call widens the top.
    m->m_fB1 = m->m_fB1 >= 0.2f ? m->m_fB1 + s : 0.2f;
    m->m_fB1 = std::min(m->m_fB1, m->m_fH / 10);
    m->m_fH1 = 1.5f * m->m_fB1;
  } else {
    m->m_fDingKuan += s;
  }
}

template <class J>
CString DimText(const J& self) {
  const typename J::Model* m = self.m_pQiang;
  if (!J::kYuYingLi && m->m_nJiChuLeiXing == 0 && m->m_nTaiJie)
    return CStringFormat("顶宽=%.3f(台阶%.3f,%.3f)", m->m_fDingKuan, m->m_fB1, m->m_fH1);
  return CStringFormat("顶宽=%.3f", m->m_fDingKuan);
}

template <class J>
int Reset_ChiCun(J& self) {
  CString text = DimText(self) + " ";
  if (!self.m_bHuaDong) text += "滑移,";
  if (!self.m_bQingFu) text += "倾覆,";
  if (!self.m_bDiJi) text += "地基,";
  if constexpr (!J::kYuYingLi)
    if (!self.m_bJiChu) text += "基础,";
  if (!self.m_bJieMianOK) text += "截面,";
  text += "验算不满足 !";
  tell_error(0, text.GetString());
  // In a design YanSuan stops at the first failed stability or foundation check, with the later
  // verdicts still at 1, so a round usually changes one dimension and then checks anew.
  if (!self.m_bHuaDong) Reset_ChiCun_HuaYi(self);
  if (!self.m_bQingFu) Reset_ChiCun_QingFu(self);
  if (!self.m_bDiJi) Reset_ChiCun_DiJi(self);
  if constexpr (!J::kYuYingLi)
    if (!self.m_bJiChu) Reset_ChiCun_JiChu(self);
  if (!self.m_bJieMianOK) Reset_ChiCun_JieMian(self);
  return 1;
}

// A wider top, and on a stepped foundation the steps sized again for the wider base.
template <class J>
void WiderTop(J& self) {
  self.m_pQiang->m_fDingKuan += self.m_fSheJiBuChang * 0.01f;
  if constexpr (!J::kYuYingLi)
    if (self.m_pQiang->m_nJiChuLeiXing == 2) Cal_TaiJieChiCun(self);
}

template <class J>
int Reset_ChiCun_HuaYi(J& self) {
  WiderTop(self);
  return 1;
}

template <class J>
int Reset_ChiCun_QingFu(J& self) {
  const int type = self.m_pQiang->m_nJiChuLeiXing;
  // Types 0 and 3 may use the toe step, which lengthens the holding arm with less masonry than a
  // wider top. On the other foundations the top is widened instead.
  if (type == 0 || type == 3) ToeStep(self, self.m_fSheJiBuChang * 0.01f);
  else WiderTop(self);
  return 1;
}

template <class J>
int Reset_ChiCun_DiJi(J& self) {
  const int type = self.m_pQiang->m_nJiChuLeiXing;
  // Under a slab, a longer overhang widens the base without changing the wall.
  if (type == 1) self.m_pQiang->m_JcHNTDiBan.m_fXuanTiaoChang += self.m_fSheJiBuChang * 0.01f;
  else if (type == 0 || type == 3) ToeStep(self, self.m_fSheJiBuChang * 0.01f);
  else WiderTop(self);
  return 1;
}

template <class J>
int Reset_ChiCun_JiChu(J& self) {
  if (!Slab(self.m_pQiang)) return 1;
  const float s = self.m_fSheJiBuChang * 0.01f;
  CDTQJc_HNTDiBan& j = self.m_pQiang->m_JcHNTDiBan;
  // The key is kept as high as it is wide.
  if (!self.m_bSunTou) j.m_fSunTouKuan += s, j.m_fSunTouGao = j.m_fSunTouKuan;
  // A thicker slab helps its shear; principal tension alone is helped by its bars, not its depth.
  if (!self.m_bJiChuJian || self.m_bJiChuLa) j.m_fGenBuGao += s, j.m_fDuanTouGao += s;
  return 1;
}

template <class J>
int Reset_ChiCun_JieMian(J& self) {
  WiderTop(self);
  return 1;
}

template <class J>
int Tell_ManZu(J& self) {
  tell_error(0, (DimText(self) + ",验算满足 !").GetString());
  return 1;
}

template <class J>
int YanSuan(J& self, int code, int stop) {
  self.m_nGongKuang = code;
  // The verdicts start as passed, because a check that is not reached after an early return must
  // not make Reset_ChiCun enlarge something.
  self.m_bHuaDong = self.m_bQingFu = self.m_bDiJi = self.m_bJieMianOK = 1;
  if constexpr (!J::kYuYingLi) self.m_bJiChu = 1;
  auto P = self.Copy(self.m_pQiang);
  // A failed earth pressure returns 0 whether stop is set or not. Otherwise, with stop at 0, the
  // checks run to the end and the result is 1 even if some fail; with stop at 1 the result is the
  // verdict.
  if (!Cal_TuYaLi(self, code, -1, P.get())) return 0;
  if (code != 0) Draw_TuYaLi_Tu(self, P.get(), 0, "全墙的土压力");
  else Draw_TuiLi(self, P.get());
  // This call prints the loads; the checks repeat it silently on their own copies.
  LiXi_JiSuan(self, P.get(), self.m_pFile);
  auto C = self.Copy(self.m_pQiang);
  using Check = int (*)(J&, typename J::Model*);
  std::vector<Check> checks{&HuaYi_YanSuan<J>, &QingFu_YanSuan<J>, &DiJi_YanSuan<J>};
  // The anchored wall has no foundation to check.
  if constexpr (!J::kYuYingLi) checks.push_back(&JiChu_YanSuan<J>);
  for (Check k : checks) {
    // A fresh copy for each check keeps changes made by one from reaching the next. The thrust is
    // not recalculated, it stays in the members set by Cal_TuYaLi.
    C = self.Copy(self.m_pQiang);
    if (!k(self, C.get()) && stop) return 0;
  }
  // The anchored wall has no foundation, so its sections come one heading earlier.
  if (self.m_pFile) fprintf_stored(self.m_pFile, J::kYuYingLi ? "(四) 墙底截面强度验算\n" : "(五) 墙底截面强度验算\n");
  C = self.Copy(self.m_pQiang);
  float x[20], y[20];
  C->GetQiangJiaoDian(x, y);
  // The base section lies at the toe depth m_fH, while the thrust was measured from the heel at
  // -y[2]; on an inclined base the two differ.
  bool ok = JieMian_YanSuan(self, C.get(), -y[2], self.m_pQiang->m_fH, 0);
  if (self.m_pQiang->Get_TaiJieNum() > 0) {
    if (self.m_pFile) fprintf_stored(self.m_pFile, J::kYuYingLi ? "(五) 台顶截面强度验算\n" : "(六) 台顶截面强度验算\n");
    const float hs = self.m_pQiang->m_fH - self.m_pQiang->m_fH1 - self.m_pQiang->m_fH2;
    P = self.Copy(self.m_pQiang);
    // The thrust members are overwritten here with those of the part above the steps, so this
    // section has to stay the last check of the case.
    if (!Cal_TuYaLi(self, code, hs, P.get())) return 0;
    P->m_nTaiJie = 0;  // the part above the steps
    if (code != 0) Draw_TuYaLi_Tu(self, P.get(), 1, "扩展台阶以上的土压力");
    if (self.m_pFile) fprintf_stored(self.m_pFile, "  [强度验算]\n");
    C = self.Copy(self.m_pQiang);
    ok = JieMian_YanSuan(self, C.get(), hs, hs, 1) && ok;
  }
  self.m_bJieMianOK = ok;
  // Failed sections count toward the result in a design, and are merely recorded in m_bJieMianOK
  // in a plain check.
  return stop ? ok : 1;
}

template <class J>
int Draw_TuYaLi_Tu(J& self, typename J::Model* m, int level, const char* title) {
  CBase_SGT* c = self.m_pCanvas;
  // Without a canvas there is nothing to draw on, as in the design rounds.
  if (!c) return 0;
  const bool second = self.m_bDiErPoLieMian != 0;
  // The figure takes the pressure distribution from the calculator whose result was adopted in
  // Cal_TuYaLi.
  const CMurusTuYaLi& e = second ? static_cast<const CMurusTuYaLi&>(self.m_TuYaLi2) : self.m_TuYaLi;
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  pilex::EarthFigure f;
  f.model = m, f.h = -y[2], f.batter = m->m_fBeiPo, f.alfa = second ? self.m_fSita2 : std::atan(m->m_fBeiPo);
  f.sita = self.m_fSita1, f.E = self.m_fE, f.ze = self.m_fZy;
  // A second plane runs through the fill, so the fill's friction acts on it.
  f.delta = (second ? m->m_fTianTu_Fai : m->m_fQiangBei_Delta) * kPi / 180;
  // Level 1, the part above the steps, is drawn 8000 units below the figure of the whole wall.
  pilex::Draw_TuYaLi_Figure(c, e, second, -8000.0f * level, e.m_TYL_FenBu, f, title);
  return 1;
}

template <class J>
int Draw_TuiLi(J& self, typename J::Model* m) {
  CBase_SGT* c = self.m_pCanvas;
  if (!c) return 0;
  Draw_HoldfastQiang(m, c);
  // The thrust arrow points at the back, TuiLiH below the top, from the slide side.
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  // The point lies on the back at the depth of the thrust. A top width of 1, a batter of 0.25 and
  // a depth of 4 give (2000, -4000) in drawing units.
  const float px = (x[1] + m->m_fBeiPo * m->m_fTuiLiH) * kMm, py = (y[1] - m->m_fTuiLiH) * kMm;
  const float b = m->m_fTuiLiJiao * kPi / 180, L = m->m_fH * kMm / 3;
  c->Push_ENV();
  c->SetCurColor("1");
  // The shaft runs from the point away from the wall, a third of the wall height long, and two
  // strokes of 400 at 25 degrees to either side form the head.
  c->Draw_Pline(px, py, px + L * std::cos(b), py + L * std::sin(b), 50, 50);
  const float h1 = b + 25 * kPi / 180, h2 = b - 25 * kPi / 180;
  c->Draw_Pline(px, py, px + 400 * std::cos(h1), py + 400 * std::sin(h1), 50, 50);
  c->Draw_Pline(px, py, px + 400 * std::cos(h2), py + 400 * std::sin(h2), 50, 50);
  c->Draw_Text(px + 400 * std::cos(h2) + 40, py + 400 * std::sin(h2) - 40, 200, 0,
               CStringFormat("%.3f", m->m_fTuiLi).GetString());
  c->Draw_Dim_Points(px + 4000, py, px + 4000, 0, CStringFormat("%.3f", m->m_fTuiLiH).GetString(), 1, 1);
  c->Pop_ENV();
  return 1;
}

}  // namespace pilex::masonry

// ---------------------------------------------------------------- the two walls

int CKHZ_JiSuan_ZhongLi::JiSuan(CKHZ_ZhongLi* m) {
  if (!m) return 0;
  return pilex::masonry::Run(*this, m, "重力式抗滑挡土墙验算\n");
}
// The members of both classes pass on to the shared templates. The namespace has to be written
// out, because the plain name would find the member itself.
int CKHZ_JiSuan_ZhongLi::JiSuan_OneZuhe(int code, int final) { return pilex::masonry::JiSuan_OneZuhe(*this, code, final); }
int CKHZ_JiSuan_ZhongLi::YanSuan(int code, int stop) { return pilex::masonry::YanSuan(*this, code, stop); }
int CKHZ_JiSuan_ZhongLi::SheJi(int code) { return pilex::masonry::SheJi(*this, code); }
int CKHZ_JiSuan_ZhongLi::Ini_JieMian() { return pilex::masonry::Ini_JieMian(*this); }
int CKHZ_JiSuan_ZhongLi::Reset_ChiCun() { return pilex::masonry::Reset_ChiCun(*this); }
int CKHZ_JiSuan_ZhongLi::Reset_ChiCun_HuaYi() { return pilex::masonry::Reset_ChiCun_HuaYi(*this); }
int CKHZ_JiSuan_ZhongLi::Reset_ChiCun_QingFu() { return pilex::masonry::Reset_ChiCun_QingFu(*this); }
int CKHZ_JiSuan_ZhongLi::Reset_ChiCun_DiJi() { return pilex::masonry::Reset_ChiCun_DiJi(*this); }
int CKHZ_JiSuan_ZhongLi::Reset_ChiCun_JiChu() { return pilex::masonry::Reset_ChiCun_JiChu(*this); }
int CKHZ_JiSuan_ZhongLi::Reset_ChiCun_JieMian() { return pilex::masonry::Reset_ChiCun_JieMian(*this); }
int CKHZ_JiSuan_ZhongLi::Tell_ManZu() { return pilex::masonry::Tell_ManZu(*this); }
int CKHZ_JiSuan_ZhongLi::Cal_TaiJieChiCun() { return pilex::masonry::Cal_TaiJieChiCun(*this); }
int CKHZ_JiSuan_ZhongLi::Set_RongXuYingLi(CKHZ_ZhongLi* m) { return pilex::masonry::Set_RongXuYingLi(*this, m); }
int CKHZ_JiSuan_ZhongLi::Get_JiSuanCanShu(CKHZ_ZhongLi* m, float& A, float& W, float& xW, float& yW, float& Aj, float& Wj, float& xj, float& yj, float& xh, float& yh, float& xt, float& yt) {
  return pilex::masonry::Get_JiSuanCanShu(m, A, W, xW, yW, Aj, Wj, xj, yj, xh, yh, xt, yt);
}
int CKHZ_JiSuan_ZhongLi::Get_Force_Shui(CKHZ_ZhongLi* m, float& Xf, float& Yf, float& xf, float& yf, float& Xb, float& Yb, float& xb, float& yb, float& Xd, float& Yd, float& xd, float& yd) {
  return pilex::masonry::Get_Force_Shui(*this, m, Xf, Yf, xf, yf, Xb, Yb, xb, yb, Xd, Yd, xd, yd);
}
int CKHZ_JiSuan_ZhongLi::Get_Force_DiZhen(CKHZ_ZhongLi* m, float h, float& Fe, float& Fy, float& xe, float& ye) { return pilex::masonry::Get_Force_DiZhen(*this, m, h, Fe, Fy, xe, ye); }
int CKHZ_JiSuan_ZhongLi::Cal_TuYaLi(int code, float h, CKHZ_ZhongLi* m) { return pilex::masonry::Cal_TuYaLi(*this, code, h, m); }
int CKHZ_JiSuan_ZhongLi::LiXi_JiSuan(CKHZ_ZhongLi* m, FILE* fp) { return pilex::masonry::LiXi_JiSuan(*this, m, fp); }
int CKHZ_JiSuan_ZhongLi::HuaYi_YanSuan(CKHZ_ZhongLi* m) { return pilex::masonry::HuaYi_YanSuan(*this, m); }
int CKHZ_JiSuan_ZhongLi::QingFu_YanSuan(CKHZ_ZhongLi* m) { return pilex::masonry::QingFu_YanSuan(*this, m); }
int CKHZ_JiSuan_ZhongLi::DiJi_YanSuan(CKHZ_ZhongLi* m) { return pilex::masonry::DiJi_YanSuan(*this, m); }
int CKHZ_JiSuan_ZhongLi::JiChu_YanSuan(CKHZ_ZhongLi* m) { return pilex::masonry::JiChu_YanSuan(*this, m); }
int CKHZ_JiSuan_ZhongLi::JieMian_YanSuan(CKHZ_ZhongLi* m, float hTop, float h, int level) { return pilex::masonry::JieMian_YanSuan(*this, m, hTop, h, level); }
int CKHZ_JiSuan_ZhongLi::Draw_TuYaLi_Tu(CKHZ_ZhongLi* m, int level, const char* title) { return pilex::masonry::Draw_TuYaLi_Tu(*this, m, level, title); }
int CKHZ_JiSuan_ZhongLi::Draw_TuiLi(CKHZ_ZhongLi* m) { return pilex::masonry::Draw_TuiLi(*this, m); }

// The result is both the answer and the source of the key's dimensions: HuaYi_YanSuan takes its
// key branch when it is not null. A key counts on the natural foundation alone.
const CKHZ_ZhongLi* CKHZ_JiSuan_ZhongLi::Key(const CKHZ_ZhongLi* m) const {
  return m->m_nTuSun == 1 && m->m_nJiChuLeiXing == 0 ? m : nullptr;
}
// The checks cut, level and strip what they are given, so they work on copies made here, and the
// wall itself keeps its dimensions.
std::unique_ptr<CKHZ_ZhongLi> CKHZ_JiSuan_ZhongLi::Copy(const CKHZ_ZhongLi* m) const {
  return std::make_unique<CKHZ_ZhongLi>(*m);
}
// A section through the wall lies above the key, so the key's area must not enter its weight.
void CKHZ_JiSuan_ZhongLi::KeyOff(CKHZ_ZhongLi* m) const { m->m_nTuSun = 0; }
void CKHZ_JiSuan_ZhongLi::CheckModel(CKHZ_ZhongLi* m) const { m->Check_XieTiaoXing(); }
void CKHZ_JiSuan_ZhongLi::Echo(CKHZ_ZhongLi* m, FILE* fp) const { m->Out_TiaoJian(fp); }
// An empty text means the data can be used; otherwise Run prints the text and stops. The type
// range also protects the checks, which use the type as an index into tables of five lines.
CString CKHZ_JiSuan_ZhongLi::CheckData(CKHZ_ZhongLi* m) const {
  if (m->m_nJiChuLeiXing < 0 || m->m_nJiChuLeiXing > 4) return "基础类型错误。";
  if (m->m_nJiChuLeiXing == 4 && !(m->m_JcMaoZhuang.m_fZongXiangJianJu > 0)) return "锚桩纵向间距必须大于0。";
  if (pilex::masonry::Slab(m) && !(m->m_JcHNTDiBan.m_fGenBuGao > 0.001f && m->m_JcHNTDiBan.m_fXuanTiaoChang >= 0))
    return "钢筋混凝土底板的根部高度必须大于0。";
  return "";
}

int CKHZ_JiSuan_YuYingLi::JiSuan(CKHZ_YuYingLi* m) {
  if (!m) return 0;
  // The shared code asks for the foundation type in many places, so it is set to 0 in the caller's
  // wall before the run.
  m->m_nJiChuLeiXing = 0;
  return pilex::masonry::Run(*this, m, "垂直预应力锚杆式挡土墙验算\n");
}
int CKHZ_JiSuan_YuYingLi::JiSuan_OneZuhe(int code, int final) { return pilex::masonry::JiSuan_OneZuhe(*this, code, final); }
int CKHZ_JiSuan_YuYingLi::YanSuan(int code, int stop) { return pilex::masonry::YanSuan(*this, code, stop); }
int CKHZ_JiSuan_YuYingLi::SheJi(int code) { return pilex::masonry::SheJi(*this, code); }
int CKHZ_JiSuan_YuYingLi::Ini_JieMian() { return pilex::masonry::Ini_JieMian(*this); }
int CKHZ_JiSuan_YuYingLi::Reset_ChiCun() { return pilex::masonry::Reset_ChiCun(*this); }
int CKHZ_JiSuan_YuYingLi::Reset_ChiCun_HuaYi() { return pilex::masonry::Reset_ChiCun_HuaYi(*this); }
int CKHZ_JiSuan_YuYingLi::Reset_ChiCun_QingFu() { return pilex::masonry::Reset_ChiCun_QingFu(*this); }
int CKHZ_JiSuan_YuYingLi::Reset_ChiCun_DiJi() { return pilex::masonry::Reset_ChiCun_DiJi(*this); }
int CKHZ_JiSuan_YuYingLi::Reset_ChiCun_JieMian() { return pilex::masonry::Reset_ChiCun_JieMian(*this); }
int CKHZ_JiSuan_YuYingLi::Tell_ManZu() { return pilex::masonry::Tell_ManZu(*this); }
int CKHZ_JiSuan_YuYingLi::Set_RongXuYingLi(CKHZ_YuYingLi* m) { return pilex::masonry::Set_RongXuYingLi(*this, m); }
int CKHZ_JiSuan_YuYingLi::Get_JiSuanCanShu(CKHZ_YuYingLi* m, float& A, float& W, float& xW, float& yW, float& Aj, float& Wj, float& xj, float& yj, float& xh, float& yh, float& xt, float& yt) {
  return pilex::masonry::Get_JiSuanCanShu(m, A, W, xW, yW, Aj, Wj, xj, yj, xh, yh, xt, yt);
}
int CKHZ_JiSuan_YuYingLi::Get_Force_Shui(CKHZ_YuYingLi* m, float& Xf, float& Yf, float& xf, float& yf, float& Xb, float& Yb, float& xb, float& yb, float& Xd, float& Yd, float& xd, float& yd) {
  return pilex::masonry::Get_Force_Shui(*this, m, Xf, Yf, xf, yf, Xb, Yb, xb, yb, Xd, Yd, xd, yd);
}
int CKHZ_JiSuan_YuYingLi::Get_Force_DiZhen(CKHZ_YuYingLi* m, float h, float& Fe, float& Fy, float& xe, float& ye) { return pilex::masonry::Get_Force_DiZhen(*this, m, h, Fe, Fy, xe, ye); }
int CKHZ_JiSuan_YuYingLi::Cal_TuYaLi(int code, float h, CKHZ_YuYingLi* m) { return pilex::masonry::Cal_TuYaLi(*this, code, h, m); }
int CKHZ_JiSuan_YuYingLi::LiXi_JiSuan(CKHZ_YuYingLi* m, FILE* fp) { return pilex::masonry::LiXi_JiSuan(*this, m, fp); }
int CKHZ_JiSuan_YuYingLi::HuaYi_YanSuan(CKHZ_YuYingLi* m) { return pilex::masonry::HuaYi_YanSuan(*this, m); }
int CKHZ_JiSuan_YuYingLi::QingFu_YanSuan(CKHZ_YuYingLi* m) { return pilex::masonry::QingFu_YanSuan(*this, m); }
int CKHZ_JiSuan_YuYingLi::DiJi_YanSuan(CKHZ_YuYingLi* m) { return pilex::masonry::DiJi_YanSuan(*this, m); }
int CKHZ_JiSuan_YuYingLi::JieMian_YanSuan(CKHZ_YuYingLi* m, float hTop, float h, int level) { return pilex::masonry::JieMian_YanSuan(*this, m, hTop, h, level); }
int CKHZ_JiSuan_YuYingLi::Draw_TuYaLi_Tu(CKHZ_YuYingLi* m, int level, const char* title) { return pilex::masonry::Draw_TuYaLi_Tu(*this, m, level, title); }
int CKHZ_JiSuan_YuYingLi::Draw_TuiLi(CKHZ_YuYingLi* m) { return pilex::masonry::Draw_TuiLi(*this, m); }

std::unique_ptr<CKHZ_YuYingLi> CKHZ_JiSuan_YuYingLi::Copy(const CKHZ_YuYingLi* m) const {
  return std::make_unique<CKHZ_YuYingLi>(*m);
}
void CKHZ_JiSuan_YuYingLi::CheckModel(CKHZ_YuYingLi* m) const { m->Check_XieTiaoXing(); }
void CKHZ_JiSuan_YuYingLi::Echo(CKHZ_YuYingLi* m, FILE* fp) const { m->Out_TiaoJian(fp); }

CString CKHZ_JiSuan_YuYingLi::CheckData(CKHZ_YuYingLi* m) const {
  // A spacing of nothing would turn one anchor's prestress into an unbounded force per metre.
  if (!(m->m_fMaoGanJianJu > 0)) return "锚杆间距必须大于0。";
  // Written as a negated comparison, the test also rejects a value that is not a number.
  if (!(m->m_fYuLaLi >= 0)) return "锚杆有效预拉力不能为负。";
  return "";
}

void CKHZ_JiSuan_YuYingLi::TopLoad(CKHZ_YuYingLi* m, FILE* fp) {
  // The prestress of one anchor is spread over its spacing: 500 kN at 2.5 m is 200 kN per metre.
  // Its place is given from the top back corner, so a top width of 1 and a distance of 0.3 put it
  // at x = 0.7.
  const float P = m->m_fYuLaLi / std::max(m->m_fMaoGanJianJu, 0.00001f), xa = m->m_fDingKuan - m->m_fMaoGanDingWei;
  if (fp) fprintf_stored(fp, "    单位宽度内锚杆有效预拉力 = %.3f(kN) 力臂=%.3f(m)(相对于墙面坡上角点)\n", P, xa);
  const float G = m_fDingTu;
  // The floor keeps the next line from dividing by 0 when there is neither soil nor prestress.
  // With G = 20 at x = 1.5 and P = 200 at 0.7, the load is 220 at 0.773.
  m_fDingZai = std::max(P + G, 0.00001f);
  m_fDingZaiX = (G * m_fDingTuX + P * xa) / m_fDingZai;
  m_fDingZaiY = m_fDingTuY;
  // Soil and prestress are also kept apart from m_fDingZai, to which LiXi_JiSuan may add the wedge
  // afterwards. The section check needs the sum without the wedge when there is a second failure
  // plane.
  m_fDingTuYuLa = P + G < 0.00001f ? 0.0f : P + G;
  m_fDingTuYuLaX = m_fDingZaiX, m_fDingTuYuLaY = m_fDingZaiY;
}
