// The back-analysis example: construction, the methods' example observations
// and the program's one example object.
#include <cstring>

#include "drawkit3d/base_sgt.h"
#include "settlement/BackAnalysisData.h"

CBackAnalysisData G_BackAnalysisData;

namespace {

struct Observation {
  float t, s, p;
};

// Settlement of an embankment observed over 160 days (hyperbola and Hoshino).
constexpr Observation kSettlementExample[] = {
    {0, 69.2f, 0}, {20, 72.8f, 0}, {50, 77.3f, 0}, {80, 80.3f, 0}, {160, 83.5f, 0}};
// Settlement rates (mm/d) under a load raised in four steps.
constexpr Observation kRateExample[] = {
    {16, 4.4f, 45},     {40, 2.6f, 70},     {78, 7.4f, 93.1f},  {88, 10.5f, 133.3f}, {103, 6.0f, 133.3f},
    {118, 3.9f, 133.3f}, {148, 2.9f, 133.3f}, {178, 1.0f, 133.3f}, {208, 0.8f, 133.3f}, {355, 0.5f, 133.3f}};
constexpr Observation kThreePointExample[] = {{0, 69.2f, 0}, {80, 80.3f, 0}, {160, 83.5f, 0}};
// Pore pressure (kPa) dissipating at a point under a drained embankment.
constexpr Observation kPorePressureExample[] = {{3, 57.6f, 0},  {6, 41.9f, 0},  {9, 31.9f, 0},  {12, 22.7f, 0},
                                                {15, 16.6f, 0}, {18, 12.2f, 0}, {21, 8.9f, 0},  {24, 6.5f, 0}};

template <size_t N>
void Take(CBackAnalysisData& d, const Observation (&obs)[N]) {
  d.m_nCount = static_cast<int>(N);
  for (size_t i = 0; i < N; ++i) {
    d.m_fT[i] = obs[i].t;
    d.m_fS[i] = obs[i].s;
    d.m_fP[i] = obs[i].p;
  }
}

}  // namespace

CBackAnalysisData::CBackAnalysisData() {
  m_nMethod = kHyperbola;
  m_nCount = 3;
  m_strExampleName = kDefaultName;
  ResetResults();
  SetDefaults();
}

CBackAnalysisData::~CBackAnalysisData() = default;

int CBackAnalysisData::SetFileName(CString) { return 1; }

void CBackAnalysisData::ResetResults() {
  if (m_nCount < 0) m_nCount = 0;
  if (m_nCount > kMaxObservations) m_nCount = kMaxObservations;
  m_nRegCount = m_nCount;
  std::memset(m_fX, 0, sizeof m_fX);
  std::memset(m_fY, 0, sizeof m_fY);
  std::memset(m_fT, 0, sizeof m_fT);
  std::memset(m_fS, 0, sizeof m_fS);
  std::memset(m_fP, 0, sizeof m_fP);
  m_fA = 1;
  m_fB = m_fErrMax = m_fErrMean = m_fErrStd = m_fSPred = m_fSFinal = m_fBeta = m_fM = 0;
  m_fAlpha = 0.81057f;
  m_nFitValid = 0;
  m_nLineFitted = 0;
}

void CBackAnalysisData::SetDefaults() {
  switch (m_nMethod) {
    case kSettlementRate:
      Take(*this, kRateExample);
      break;
    case kThreePoint:
      Take(*this, kThreePointExample);
      break;
    case kPorePressure:
      Take(*this, kPorePressureExample);
      break;
    default:
      Take(*this, kSettlementExample);
      break;
  }
  m_fDrawWidth = 1000;
  m_fDrawHeight = 1200;
  m_fSPred = 0;
  m_fTPred = 300;
  m_fSFinal = 0;
  m_fAlpha = 0.81057f;
  m_fBeta = 0;
  m_fM = 1.1f;
  m_fS0 = 0;
  m_fT0 = 0;
  m_fH = 0.3f;
  m_fN = 10;
  m_fDe = 2.0f;
  m_fCv = 0;
  m_fCh = 0;
  m_fChCv = 0;
}

CBase_SGT* NewBackAnalysisCanvas() {
  CBase_SGT* canvas = NewMemDxf();
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->Write_Tables();
  return canvas;
}
