// The Janbu iteration of one circle: the safety factor together with the
// interslice forces, whose relaxed shear differences the slice routines read.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/messages.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

constexpr float kDegToRad = 0.017453292f;
constexpr int kMaxPasses = 500;
// Golden-section weights of the relaxation, for the shear forces and the factor alike.
constexpr float kKeep = 0.382f;
constexpr float kTake = 0.618f;

}  // namespace

float CSlipCircleCalc::JanbuCircleFactor(float xc, float yc, float R) {
  SliceMemoScope slices(*this);
  FILE* report = m_pReport;
  m_pReport = nullptr;
  const int method = m_pItem ? m_pItem->m_nStabMethod : 6;
  m_nIterMode = 0;
  if (m_pItem) m_pItem->m_nStabMethod = 2;
  const float K0 = EvaluateCircle(xc, yc, R);
  m_fKs_Tem = K0;
  m_nIterMode = 2;
  if (m_pItem) m_pItem->m_nStabMethod = method;

  const int n = std::max(1, m_nSliceTotal);
  std::vector<float> T(n + 1, 0.0f), E(n + 1, 0.0f);
  delete[] m_pInterShear;
  m_pInterShear = new float[n + 1]();
  m_nInterShearCount = n;

  float K = K0;
  bool converged = false;
  for (int pass = 0; pass < kMaxPasses; pass++) {
    m_nSliceNo = -1;
    ComputeInterSliceForces(xc, yc, R, n, T.data(), E.data());
    for (int i = 0; i <= n; i++) m_pInterShear[i] = kKeep * m_pInterShear[i] + kTake * T[i];
    K = EvaluateCircle(xc, yc, R);
    if (0.01f * K > std::fabs(K - m_fKs_Tem)) {
      converged = true;
      break;
    }
    m_fKs_Tem = kKeep * m_fKs_Tem + kTake * K;
  }
  m_pReport = report;
  if (m_pReport) K = EvaluateCircle(xc, yc, R);

  delete[] m_pInterShear;
  m_pInterShear = nullptr;
  m_nInterShearCount = 0;
  if (!converged) tell_error(0, "注意：迭代500次仍未达到1/100的精度 !");
  return K;
}

int CSlipCircleCalc::ComputeInterSliceForces(float xc, float yc, float R, int n, float* T, float* E) {
  ColumnMemoScope memo(*this);
  StartSlicePass(1);
  ResetWeightSums();
  CircleBreakpoints(xc, yc, R);
  m_aJanbuSteps.assign(n + 1, JanbuSliceStep{});
  T[0] = E[0] = 0;
  int counter = 0;
  for (int i = 0; i + 1 < m_aBreakX.GetSize(); i++) {
    const float xp = m_aBreakX[i], xq = m_aBreakX[i + 1];
    const float y1 = m_pItem ? ItemOutlineHeightAt(xp, 1) : SurfaceHeightAt(xp, 1);
    const float y2 = m_pItem ? ItemOutlineHeightAt(xq, 0) : SurfaceHeightAt(xq, 0);
    float xa = 0, xb = 0;
    if (!ClipSegmentToCircle(xc, yc, R, xp, y1, xq, y2, xa, xb)) continue;
    InterSliceForcesOnInterval(xc, yc, R, xa, xb, n, T, E, counter, nullptr);
  }
  CloseLastBoundary(n, T, E);
  return 1;
}

int CSlipCircleCalc::InterSliceForcesOnInterval(float xc, float yc, float R, float xa, float xb, int n, float* T,
                                                float* E, int& counter, FILE*) {
  if (!(xa < xb) || !(xb > xc - R + kEps) || !(xa < xc + R - kEps)) return 0;
  const float w0 = m_fSliceWidth > kEps ? m_fSliceWidth : 0.5f;
  const int m = std::max(1, static_cast<int>(std::ceil((xb - xa) / w0)));
  const float b = (xb - xa) / m;
  for (int j = 0; j < m; j++) {
    const float xL = xa + j * b, xR = j == m - 1 ? xb : xL + b;
    float t1 = 0, t2 = 0;
    ArcAngleAt(xL, xR, xc, R, t1, t2);
    const float am = (t1 + t2) / 2, l = R * (t2 - t1);
    const float yL = yc + R * std::sin(t1 + kThreeHalfPi), yR = yc + R * std::sin(t2 + kThreeHalfPi);

    float Wo = 0, Wl = 0, U = 0, Ww = 0, Q = 0, A = 0;
    SliceWeights(xc, yc, R, t1 + kThreeHalfPi, t2 + kThreeHalfPi, Wo, Wl, U, Ww, Q, A);
    float W = Wo + Wl + Ww;
    float sa = 0, sb = 0;
    SeismicForce(xc, yc, R, sa, sb);
    m_fSeismicSliding = sa;
    m_fSeismicResisting = sb;
    if (m_pItem && m_pItem->m_bQuake) W += sa;

    // The base strength at the base midpoint (as the slice data take it, but
    // without weighing the slice a second time into the seismic sums).
    float c = 0, phiDeg = 0;
    const float pa = (t1 + t2) / 2 + kThreeHalfPi;
    const float px = xc + R * std::cos(pa), py = yc + R * std::sin(pa);
    if (SurfaceHeightAt(px, 1) >= py) {
      float mc = 0, Cg = 0, phig = 0, Uc = 0;
      m_bReadDegree = 0;  // the interslice forces need no degree
      BaseStrength(px, py, c, phiDeg, mc, Cg, phig, Uc);
      m_bReadDegree = 1;
    }
    const float phi = phiDeg * kDegToRad;

    const int s = j + counter + 1;
    const float ysL = m_pItem ? ItemOutlineHeightAt(xL, 1) : SurfaceHeightAt(xL, 1);
    const float ysR = m_pItem ? ItemOutlineHeightAt(xR, 0) : SurfaceHeightAt(xR, 0);
    const float hL = (ysL + 2 * yL) / 3 - yL, hR = (ysR + 2 * yR) / 3 - yR;
    const float dh = hR - hL;

    const float K = Bounded(m_fKs_Tem);
    const float ca = std::cos(am);
    const float ma = ca + std::sin(am) * std::tan(phi) / K;
    const float nn = 1 / Bounded(ca * ma) / K;
    const float Rs = c * l * ca + (W - U) * std::tan(phi);
    const float dE = nn * Rs - W * std::tan(am);
    if (s >= 1 && s <= n) {
      E[s] = E[s - 1] + dE;
      T[s] = (dh * E[s] + dE * hL) / b;
      m_aJanbuSteps[s] = {xR, b};
    }
  }
  counter += m;
  return 1;
}

// Both interslice forces vanish at the circle's last boundary. The shear that
// the pass leaves there is not set to 0 on the last slice alone: that would put
// a finite step on a slice however thin, whose normal force then falls below
// the friction threshold and makes the factor follow the slice width. The
// closing shear is taken off every boundary in proportion to its distance from
// the first, so the correction is spread evenly along the circle.
void CSlipCircleCalc::CloseLastBoundary(int n, float* T, float* E) {
  const float x0 = m_aJanbuSteps[1].x - m_aJanbuSteps[1].b;
  const float span = m_aJanbuSteps[n].x - x0;
  const float closing = m_aJanbuSteps[n].b > 0 ? T[n] : 0;  // 0 when the pass stopped short of n
  if (span > kEps)
    for (int s = 1; s < n; s++) T[s] -= closing * (m_aJanbuSteps[s].x - x0) / span;
  E[n] = T[n] = 0;
}
