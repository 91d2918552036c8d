// Explicit finite differences for one-dimensional consolidation with Cv varying
// by layer. The depth is normalised by the total thickness, so every node
// coefficient is Cv / T2 and one stability limit covers the whole column.
#include <algorithm>
#include <cmath>
#include <vector>
#include <new>

#include "drawkit3d/messages.h"
#include "items/SoftSoilData.h"
#include "settlement/Consolidation.h"
#include "settlement/SoilColumn.h"

namespace {

constexpr float kThinPart = 0.00001f;  // thinner clipped parts are no solver layer
constexpr float kNoPressure = 0.0001f;  // a node loaded less has no degree

// The allowed steps, longest first; the first one strictly below the limit is taken.
constexpr float kSteps[] = {86400, 43200, 28800, 21600, 3600, 1800, 1200, 600, 300, 180,
                            120,   60,    30,    20,    10,   5,    3,    2,   1};

float* NewArray(int n) { return new (std::nothrow) float[n > 0 ? n : 1](); }

}  // namespace

CConsolidationSolver::CConsolidationSolver() {
  std::fill(std::begin(m_fThick), std::end(m_fThick), 5.0f);
  std::fill(std::begin(m_fCv), std::end(m_fCv), 1.5e-7f);
}

CConsolidationSolver::~CConsolidationSolver() {
  ReleaseWork();
  delete[] m_pU0;
}

void CConsolidationSolver::ReleaseWork() {
  delete[] m_pU;
  delete[] m_pUPrev;
  delete[] m_pC;
  delete[] m_pD;
  m_pU = m_pUPrev = m_pC = m_pD = nullptr;
}

int CConsolidationSolver::Prepare() {
  if (m_nNodes < 2) return 0;
  const int layers = std::clamp(m_nLayers, 0, kMaxLayers);
  m_fTotal = 0;
  for (int i = 0; i < layers; ++i) m_fTotal += m_fThick[i];
  delete[] m_pU0;
  m_pU0 = NewArray(m_nNodes);
  if (!m_pU0) return 0;
  m_fDZ = 1.0f / (m_nNodes - 1);
  m_fdz = m_fTotal / (m_nNodes - 1);
  m_fElapsed = 0;
  return 1;
}

float CConsolidationSolver::CvAtNode(int i) const {
  const int layers = std::clamp(m_nLayers, 1, kMaxLayers);
  const float z = i * m_fdz;
  float bottom = 0;
  for (int k = 0; k < layers; ++k) {
    bottom += m_fThick[k];
    if (bottom > z) return m_fCv[k];
  }
  return m_fCv[layers - 1];
}

int CConsolidationSolver::ChooseTimeStep() {
  ReleaseWork();
  if (!m_pU0 || m_nNodes < 2) return 0;
  m_pU = NewArray(m_nNodes);
  m_pUPrev = NewArray(m_nNodes);
  m_pC = NewArray(m_nNodes);
  m_pD = NewArray(m_nNodes);
  if (!m_pU || !m_pUPrev || !m_pC || !m_pD) {
    ReleaseWork();
    return 0;
  }
  const float T2 = m_fTotal * m_fTotal;
  float limit = 1e20f;
  for (int i = 0; i < m_nNodes; ++i) {
    m_pU[i] = 0;
    m_pUPrev[i] = m_pU0[i];
    // A column without thickness has no finite coefficient: the limit below catches it.
    m_pC[i] = T2 > 0 ? (CvAtNode(i) + CvAtNode(i + 1)) / 2 / T2 : 1e30f;
    m_pD[i] = 0;
    if (m_pC[i] < 1e-6f) m_pC[i] = 1e-6f;
    const float l = 0.5f * m_fDZ * m_fDZ / m_pC[i] * m_fUnitDivisor * m_fUnitDivisor;
    if (l < limit) limit = l;
  }
  m_fLimit = limit;
  if (limit < 1) {
    tell_error(0, "判别收敛的时间间隔小于1秒，可能是输入\n的土层太薄或固结系数太大，一般对计算结果无影响!");
    ReleaseWork();
    return 0;
  }
  m_fdt = 1;
  for (float s : kSteps)
    if (s < limit) {
      m_fdt = s;
      break;
    }
  tell_error1(0, "提示：固结度时间积分间隔为%.2f小时", m_fdt / 3600);
  return 1;
}

int CConsolidationSolver::Advance(int steps) {
  if (!m_pU || steps <= 0) return 1;
  const int n = m_nNodes;
  const double div = double(m_fUnitDivisor) * m_fUnitDivisor;
  const double dz2 = double(m_fDZ) * m_fDZ;
  // The node factors do not change within a call: formed once, each by the
  // expression of its node.
  std::vector<double> a(n, 0.0);
  bool unstable = false;
  for (int j = 1; j <= n - 2; ++j) {
    a[j] = m_fdt * m_pC[j] / dz2 / div;
    if (a[j] > 0.5) unstable = true;
  }
  const double aTop = m_pC[0] * m_fdt / dz2 / div, aBottom = m_pC[n - 1] * m_fdt / dz2 / div;
  if (unstable) tell_error(0, "警告: 时间间隔太大，不能保证收敛 !");
  // Each step writes the new pressures over the step before last and the two
  // arrays change places, so no step copies one into the other. A drained
  // face is not written before it is zeroed: on the first step the written
  // array still holds the zeros the set-up left there, as a separate array
  // of the new pressures would.
  const float* u0 = m_pU0;
  float* next = m_pU;
  float* prev = m_pUPrev;
  const auto capped = [u0](int j, float u) { return u > u0[j] ? u0[j] : u; };
  for (int s = 0; s < steps; ++s) {
    // The first step still sees the applied pressure at a drained face.
    if (m_fElapsed > 0.001) {
      if (m_bTopDrained) next[0] = prev[0] = 0;
      if (m_bBottomDrained) next[n - 1] = prev[n - 1] = 0;
    }
    for (int j = 1; j <= n - 2; ++j)
      next[j] = capped(j, float(a[j] * (prev[j - 1] + prev[j + 1]) + (1 - 2 * a[j]) * prev[j]));
    if (m_bTopDrained) next[0] = capped(0, next[0]);
    else next[0] = capped(0, float(2 * aTop * prev[1] + (1 - 2 * aTop) * prev[0]));
    if (m_bBottomDrained) next[n - 1] = capped(n - 1, next[n - 1]);
    else next[n - 1] = capped(n - 1, float(2 * aBottom * prev[n - 2] + (1 - 2 * aBottom) * prev[n - 1]));
    std::swap(next, prev);
    m_fElapsed += m_fdt;
  }
  // Both arrays end as the last step left them (the caller reads either).
  if (prev != m_pU) std::copy(prev, prev + n, m_pU);
  std::copy(m_pU, m_pU + n, m_pUPrev);
  for (int i = 0; i < n; ++i) {
    if (m_pU0[i] < kNoPressure) {
      m_pD[i] = 0;
      continue;
    }
    const float d = (m_pU0[i] - m_pU[i]) / m_pU0[i];
    m_pD[i] = d < 0 ? 0 : d;
  }
  return 1;
}

int LoadConsolidationSolver(CSoftSoilData* item, CConsolidationSolver* solver) {
  const int layers = std::min(item->m_nGroundLayerCount, CConsolidationSolver::kMaxLayers);
  if (layers <= 0) {
    tell_error(201, "超静水压力消散的土层数为 0, 不需要计算固结度");
    return 0;
  }
  if (item->CountConsolidationBlocks(0) > 1) {
    tell_error(201, "对不起，此功能暂不能考虑地基中有多个排水层的情况 !");
    return 0;
  }
  solver->m_nLayers = layers;
  for (int i = 0; i < layers; ++i) {
    solver->m_fThick[i] = item->m_aGroundLayers[i].m_fBoreThick[0];
    solver->m_fCv[i] = item->m_aGroundLayers[i].m_Sample.m_fCv;
  }
  solver->m_bTopDrained = 1;
  solver->m_bBottomDrained = item->m_bBaseDrains ? 1 : 0;
  return 1;
}

int ComputeNumericalDegreeCurves(CSoftSoilData* item, int months, float* curves[kSolverNodes], int block, float x) {
  if (!item->IsWidening()) x = item->CentreLineX();
  float top = 0, bottom = 0;
  int first = 0, last = 0, topDrained = 1, bottomDrained = 1;
  if (!item->BlockRange(block, x, top, bottom, first, last, topDrained, bottomDrained)) return 0;

  CConsolidationSolver solver;
  solver.m_bTopDrained = topDrained;
  solver.m_bBottomDrained = bottomDrained;
  solver.m_nLayers = 0;
  const CSoilColumn& column = G_CalcSoilColumn;
  float ztop = 0;
  for (int i = 0; i < column.m_nCount && solver.m_nLayers < CConsolidationSolver::kMaxLayers; ++i) {
    const float zbot = ztop + column[i].fThick;
    const float h = std::min(zbot, bottom) - std::max(ztop, top);
    if (h > kThinPart) {
      float cv = 0, ch = 0;
      item->ConsolidationCoefficientsAt((std::max(ztop, top) + std::min(zbot, bottom)) / 2, cv, ch);
      solver.m_fThick[solver.m_nLayers] = h;
      solver.m_fCv[solver.m_nLayers] = cv;
      ++solver.m_nLayers;
    }
    ztop = zbot;
  }
  if (solver.m_nLayers == 0) return 0;
  if (!solver.Prepare()) return 0;
  for (int q = 0; q < solver.m_nNodes; ++q) solver.m_pU0[q] = ComputeAdditionalStress(item, q * solver.m_fdz + top, x);
  if (!solver.ChooseTimeStep()) return 0;
  const int perMonth = int(86400 / solver.m_fdt * 30);
  for (int q = 0; q < months; ++q) {
    solver.Advance(perMonth);
    for (int k = 0; k < kSolverNodes && k < solver.m_nNodes; ++k)
      if (curves[k]) curves[k][q] = solver.m_pD[k];
  }
  return 1;
}
