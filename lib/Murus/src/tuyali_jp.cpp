// The building-slope Rankine engine: the two-step vertical slope of the code's
// appendix (a bench of width a at the wall top, then a vertical rise) and the
// band rule for uniform loads on the slope segments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "murus/jpdtq.h"
#include "murus/tuyali_jp.h"

namespace {
constexpr float kDeg = 0.017453292f;
constexpr float kEps = 0.00001f;
}  // namespace

int CJPDTQ_TuYaLi_LangKen::Get_fQ_ChaoZai_SG(CDTQ_Base* m) { return LoadPolylines(m, true); }

// A null model leaves the one already attached in place; otherwise the model receives its own copy
// of the parameters.
int CJPDTQ_TuYaLi_LangKen::SetPara(const CJPDTQ_TuYaLi_GongShiFa_Para& p, CJPDTQ_Base* model) {
  m_Para = p;
  if (model) m_pJPDTQ = model, model->m_GongShiFaPara = p;
  return 1;
}

// Finds the force on the wall, or takes it from pE, then fills the diagram and the resultant
// height Zy. Returns 0 without a valid two-step slope.
float CJPDTQ_TuYaLi_LangKen::Cal_TuYaLi_ErJieZhiPo(float& Zy, float* Y, float* PA, float* PB, const float* pE) {
  CJPDTQ_Base* m = m_pJPDTQ;
  if (!m || !m->m_bErJieZhiPoOK) return 0;
  const float H = m_Para.m_fH, Ht = m->GetPoGao() + H;
  SetPouFen(Ht);
  float E = 0;
  if (pE) {
    E = *pE;
  } else {
    const float th = m->m_fErJie_PLJ * kDeg, fai = m_Para.m_fFai * kDeg;
    const float a = m->m_fErJie_H1, ksi = m->m_fErJie_H2, eta = m->m_fErJie_B;
    // With th = 60 and fai = 30 degrees and no bench or eta term, this is tan 30 / tan 60 = 1/3,
    // the Rankine value for that soil.
    const float Ka = std::tan(th - fai) * (1 / std::tan(th) - 2 * a * ksi / Ht) -
                     std::cos(fai) * eta / (std::sin(th) * std::cos(th - fai));
    m_Para.m_fKa = Ka;
    if (Ka < 0) {
      m_Para.m_fKa = 0;
      tell_error1(1, "%s", "计算出错，请检查二阶直坡的破裂面是否小于岩土的内摩擦角！");
      return 0;
    }
    E = 0.5f * m_Para.m_fGama * Ht * Ht * Ka;
    m_fEa = m_fEx = E, m_fEy = 0;
  }
  std::vector<float> P, Q;
  if (!GetFenBuLi_ErJieZhiPo(P, Q, Y, PA, PB, E)) return E;
  // Splits the diagram at the bench depth into a triangle above and a trapezoid below, and weights
  // their centroids by area. Levels are negative downwards from the wall top, so adding H gives
  // the height above the base.
  if (P.size() == 4) {
    const float y0 = std::fabs(P[0]), y1 = std::fabs(P[1]), y3 = std::fabs(P[3]);
    const float lo = std::min(Q[1], Q[2]), hi = std::max(Q[1], Q[2]);
    const float A1 = 0.5f * (y1 - y0) * lo, z1 = -(y1 - (y1 - y0) / 3);
    const float A2 = 0.5f * (y3 - y1) * (hi + Q[3]);
    const float px[4] = {0, hi, Q[3], 0}, py[4] = {P[1], P[1], P[3], P[3]};
    float cx = 0, z2 = (P[1] + P[3]) / 2;
    centroid_poli(4, px, py, cx, z2);
    const float A = std::max(A1 + A2, kEps);
    Zy = (A1 * z1 + A2 * z2) / A + H;
  }
  // A plane through the heel cuts the resultant's lever to the heel's own level.
  if (m->m_nBianPoType == JP_YANZHI && m->m_bQiangBeiJGM &&
      std::fabs(std::fabs(m->m_QiangBeiJGM.m_fQiDian) - std::fabs(H)) < 0.001f) {
    float x[100], y[100];
    if (m->GetQiangJiaoDian(x, y) > 1) Zy += std::fabs(m->m_fZhongY - y[1]) - std::fabs(H);
  }
  return E;
}

int CJPDTQ_TuYaLi_LangKen::GetFenBuLi_ErJieZhiPo(std::vector<float>& P, std::vector<float>& Q, float* Y, float* PA,
                                                 float* PB, float E) {
  CJPDTQ_Base* m = m_pJPDTQ;
  if (!m || !m->m_bErJieZhiPoOK) return 0;
  P.assign(1, 0.0f), Q.assign(1, 0.0f);
  float angle;
  if (!m->GetErJieZhiPo_PLJ(angle)) return 0;
  const float H = m_Para.m_fH, Ht = m->GetPoGao() + H;
  const float t = std::tan(m->m_fErJie_PLJ * kDeg), a = m->m_fErJie_H1, ksi = m->m_fErJie_H2;
  const float d = a * t, D = Ht * (1 - ksi * ksi) - 2 * a * ksi * t;
  // The pressures are scaled so that their area equals E when H = (1 - ksi) * Ht. With Ht = 6, ksi
  // = 1/3, d = 1 and E = 14, D is 4.667 and the pressures are 1, 3 and 6: 0.5 + 0.5 * 3 * 9 = 14.
  const float p1 = 2 * a * t * E / (Ht * D), p2 = p1 + 2 * ksi * E / D, p3 = 2 * E / D;
  P.insert(P.end(), {-d, -d, -H}), Q.insert(Q.end(), {p1, p2, p3});

  std::vector<float> K, A, B;
  Find_KeyPoint(m, H, K);
  m_nKeyNum = static_cast<int>(K.size());
  size_t g = 0;
  while (g < K.size() && K[g] > kEps) A.push_back(0), B.push_back(0), ++g;
  for (size_t j = 0; j + 1 < P.size(); ++j)
    for (; g < K.size() && K[g] > P[j + 1] && K[g] <= P[j]; ++g) {
      // The two equal levels at the bench form an empty range, so the loop never divides by their
      // zero difference.
      const float v = Q[j] + (Q[j + 1] - Q[j]) * (K[g] - P[j]) / (P[j + 1] - P[j]);
      A.push_back(v), B.push_back(v);
    }
  // Points at the base are matched with a tolerance, because rounding can put them just outside
  // the last range.
  for (; g < K.size() && std::fabs(K[g] + H) < kEps; ++g) A.push_back(p3), B.push_back(p3);
  A.resize(K.size(), 0.0f), B.resize(K.size(), 0.0f);
  // The top and the bench are break levels of the diagram: the step at the bench is kept there.
  for (size_t j = 0; j + 2 < P.size(); ++j) {
    for (size_t i = 0; i + 1 < K.size(); ++i) {
      if (K[i + 1] <= P[j] && P[j] < K[i]) {
        // K, A and B are read by the same index, so the new level goes into each at the same place
        // and K stays in descending order.
        K.insert(K.begin() + i + 1, P[j]);
        A.insert(A.begin() + i + 1, std::min(Q[j], Q[j + 1]));
        B.insert(B.begin() + i + 1, std::max(Q[j], Q[j + 1]));
        ++m_nKeyNum;
        break;
      }
    }
  }
  // The copy writes at most kMaxKey entries to each output array, with depths turned positive
  // downwards.
  m_nKeyNum = std::min({m_nKeyNum, static_cast<int>(K.size()), kMaxKey});
  for (int i = 0; i < m_nKeyNum; ++i) Y[i] = -K[i], PA[i] = A[i], PB[i] = B[i];
  return 1;
}
