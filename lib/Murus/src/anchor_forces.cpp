// Design pulls of the tie rods and anchors that cross a slip surface, the
// height of the slope line and the depths of an inclined base.
// Forces kN per rod or anchor; lengths m; strengths kPa (bars) or MPa (highway materials).
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/numerics.h"
#include "murus/slope_sections.h"
#include "murus/walls.h"
#include "murus/wallio.h"

using murus::io::Clamp;

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kEps = 1e-5f;
}  // namespace

float CDTQ_Base::Get_XsY(float x0, float y0, float x, int flag) {
  std::vector<float> px{-1000, x0}, py{y0, y0};
  const int n = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  for (int i = 0; i < n && px.size() < 198; ++i)
    px.push_back(px.back() + m_PoXian[i].m_fDx), py.push_back(py.back() + m_PoXian[i].m_fDy);
  px.push_back(px.back() + 1000), py.push_back(py.back());
  // A vertical step of the slope: the height of its top or of its foot.
  for (size_t i = 0; i + 1 < px.size();) {
    size_t j = i;
    while (j + 1 < px.size() && std::fabs(px[j + 1] - px[i]) < kEps) ++j;
    if (j > i && std::fabs(x - px[i]) < kEps) return flag == 1 ? py[j] : py[i];
    i = j + 1;
  }
  for (size_t i = 0; i + 1 < px.size(); ++i) {
    if (x < px[i] - kEps || x > px[i + 1] + kEps) continue;
    if (std::fabs(x - px[i]) < kEps) return py[i];
    if (std::fabs(x - px[i + 1]) < kEps) return py[i + 1];
    return py[i] + (py[i + 1] - py[i]) * (x - px[i]) / (px[i + 1] - px[i]);
  }
  return 0;
}

namespace {
template <class W>
int DepthsOfInclinedBase(W& w, float* out, std::initializer_list<int> corners, int ref) {
  float x[20], y[20];
  w.GetQiangJiaoDian(x, y);
  int k = 0;
  for (int p : corners) out[k++] = (x[p] - x[ref]) * w.m_fJiDiPoLv;
  return k;
}
}  // namespace

int CDTQ_FuBi::GetDH_QingXie(float* out) { return DepthsOfInclinedBase(*this, out, {7, 2, 4}, 5); }
int CDTQ_XuanBi::GetDH_QingXie(float* out) { return DepthsOfInclinedBase(*this, out, {8, 9, 3, 2, 5}, 6); }

float CDTQ_MaoDingBan::Get_JinDai_Ti(int i, float, float, float, float) {
  if (i < 0 || i >= Clamp(m_nMaoGanNum, 0, kMaxLaGan)) return 0;
  const float dr = (m_fGangJinZhiJing - 2) / 1000;  // 2 mm taken off for corrosion
  const float T0 = kPi * dr * dr / 4 * m_fFy;
  float gx = 0, gy = 0, g = 0;
  if (GetJiaoDian_LineSection_PoMianXian(this, m_fMaoGanChang[i], -m_fMaoGanJuDing[i], 0, gx, gy)) g = gy;
  const float h1 = m_fMaoGanJuDing[i] + g, bp = m_fMaoDingBanKuan[i], hp = m_fMaoDingBanGao[i], hc = h1 + hp / 2;
  const float fai = m_fTianTu_Fai, gama = m_fTianTu_Gama;
  static const float kFaiK[15] = {20, 22, 23.5f, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 45};
  static const float kK[15] = {1.5f, 1.75f, 2.0f, 2.1f, 2.25f, 2.4f, 2.5f, 2.7f, 2.9f, 3.1f, 3.3f, 3.5f, 3.65f, 3.85f, 4.0f};
  static const float kFaiN[10] = {30, 31, 34, 35, 36.5f, 38.5f, 40, 40.8f, 42.8f, 45};
  static const float kN[10] = {18, 20, 30, 34, 40, 60, 70, 80, 100, 150};
  const float K = fai >= 45 ? 4.0f : std::fmax(liner_inter(kFaiK, kK, 15, fai), 0.1f);
  const float N = fai >= 45 ? 150.0f : std::fmax(liner_inter(kFaiN, kN, 10, fai), 3.0f);
  const float T1 = gama * 0.5f * h1 * h1 * K * bp;  // passive wedge in front of the plate
  const float T2 = N * gama * hc * bp * hp;          // bearing of the plate
  return std::min({T1, T2, T0});
}

float CDTQ_MaoGan::Get_JinDai_Ti(int i, float x1, float y1, float x2, float y2) {
  if (i < 0 || i >= Clamp(m_nMaoGanNum, 0, kMaxMaoGan)) return 0;
  const float L = get_dist(x1, y1, x2, y2);
  if (m_nBiaoZhun == BZ_GONGLU) {
    float Pd[2], Pd2, Pd3;
    GetPd(i, Pd, Pd2, Pd3, &x1, &y1);
    return std::min({Pd[0], Pd2, Pd3});
  }
  const float dr = (m_fGangJinZhiJing - 2) / 1000;
  float T = kPi * dr * dr / 4 * m_fFy;
  const float la = std::min(m_fMaoGuDuan[i], L);
  T = std::min(T, kPi * m_fGangJinZhiJing / 1000 * la * m_fC_GangJinShaJiang);
  T = std::min(T, kPi * m_fMaoKongZhiJing / 1000 * la * m_fC_ShaJiangYanShi);
  return T;
}

void CDTQ_MaoGan::GetPd(int i, float* Pd, float& Pd2, float& Pd3, const float* px, const float* py) {
  Pd[0] = Pd[1] = Pd2 = Pd3 = 0;
  if (i < 0 || i >= kMaxMaoGan) return;
  const CGangJin_GLHY& bar = m_MaoGan_GLHY.m_aGangJin[i];
  const int n = bar.GetNumber();
  const float d = bar.GetDiameter() / 1000;
  const float xi = n <= 1 ? 1.0f : (n == 2 ? 0.85f : 0.7f);
  const float la = m_fMaoGuDuan[i];
  Pd2 = n * kPi * la * d * m_fC_GangJinShaJiang * xi / m_fK2;
  const float As = bar.GetAs();
  Pd[0] = As * 0.001f * m_MaoGan_GLHY.m_fBiaoZhunZhi / m_fK1;
  Pd[1] = As * 0.001f * m_MaoGan_GLHY.m_fSheJiZhi / m_fK1;
  // Bond along the fill layers the bonded part crosses, the rest in the foundation soil.
  const float D = m_fMaoKongZhiJing / 1000, a = m_fMaoGanJiao[i] * kPi / 180, th = m_fHengPoJiao * kPi / 180;
  const float dep = m_fMaoGanJuDing[i], Lf = m_fZiYouDuan[i];
  float p1x = Lf * std::cos(a), p1y = -Lf * std::sin(a) - dep;
  const float p2x = (Lf + la) * std::cos(a), p2y = -(Lf + la) * std::sin(a) - dep;
  float used = 0, sum = 0;
  if (px && py && *py < p1y) {
    used = std::hypot(*px - p1x, *py - p1y);
    p1x = *px, p1y = *py;
  }
  float ex = p2x, ey = p2y;
  if (th >= kEps || a >= kEps) {
    const float den = std::tan(a) + std::tan(th);
    if (std::fabs(den) > 1e-9f) {
      const float cx = (m_fLeiZhuKuan * std::tan(th) + m_fH - dep) / den;
      const float cy = (cx - m_fLeiZhuKuan) * std::tan(th) - m_fH;
      if (cy >= p2y) ex = cx, ey = cy;
    }
  }
  auto part = [&](float lenV, float lenLevel) { return a < kEps ? lenLevel : lenV / std::sin(a); };
  if (ey <= p1y) {
    const int nl = m_bFenCengTianTu ? Clamp(m_nTuCengNum, 1, kMaxTuCeng) : 1;
    float top = 0;
    for (int k = 0; k < nl; ++k) {
      float bottom = k == nl - 1 ? -m_fH : top - m_TuCeng[k].m_fHou;
      if (!m_bFenCengTianTu) bottom = -m_fH;
      const float frb = m_bFenCengTianTu ? m_TuCeng[k].m_fFrb : m_fFrb_TianTu;
      float len = 0;
      bool stop = false;
      // A layer ending at or above the start of the bonded part holds none of it; one ending
      // exactly there is not the next layer down, or its whole thickness would count again.
      if (bottom >= p1y) {
        top = bottom;
        continue;
      }
      if (top >= p1y && bottom < p1y) {
        if (ey <= bottom) len = part(p1y - bottom, ex - p1x);
        else len = std::hypot(ex - p1x, ey - p1y), stop = true;
      } else {
        if (std::fabs(ey - top) < kEps) stop = true;
        else if (ey <= bottom) len = part(top - bottom, ex - p1x);
        else len = part(top - ey, ex - p1x), stop = true;
      }
      used += len;
      sum += len * kPi * D * frb / m_fK2;
      top = bottom;
      if (stop) break;
    }
    sum += std::fmax(la - used, 0.0f) * kPi * D * m_fFrb_DiJi / m_fK2;
  } else {
    sum = la * kPi * D * m_fFrb_DiJi / m_fK2;
  }
  Pd3 = sum;
}
