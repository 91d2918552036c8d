// Construction, outline, working water and phreatic line of the simple dam.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "items/SimpleDamData.h"

namespace {

constexpr float kEps = 0.00001f;
constexpr float kPi = 3.14159265f;
// The phreatic polyline of WaterLevel holds at most this many points.
constexpr int kMaxWaterPoints = 199;

void SetDamLayer(CFenbedTuCeng& layer, float thick) {
  layer.m_fThick = thick;
  CFenbedTuCengSample& s = layer.m_Sample;
  s.m_fGama = 18.0f;
  s.m_fGama1 = 20.0f;
  s.m_fC = 10.0f;
  s.m_fFai = 30.0f;
  s.m_fC1 = 10.0f;   // under water
  s.m_fFai1 = 25.0f;
}

}  // namespace

float SegmentAngleDegrees(float dx, float dy) {
  // The input tables take pi as 3.1415926735.
  if (std::fabs(dx) < kEps) return 90.0f;
  if (std::fabs(dy) < kEps) return 0.0f;
  return static_cast<float>(std::atan(dy / dx) * 180.0 / 3.1415926735);
}

CSimpleDamData::CSimpleDamData() {
  m_nItemType = kItemSimpleDam;
  m_fTopWidth = 20.0f;
  m_nBoreholeCount = 1;
  m_nStageCount = 2;
  m_fStageTime[0][0] = 0.0f;
  m_fStageTime[0][1] = 6.0f;
  m_fStageTime[1][0] = 10.0f;
  m_fStageTime[1][1] = 14.0f;
  m_fStageFill[0] = 16.0f;
  m_fStageFill[1] = 2.7f;
  m_nSurchargeCount = 1;
  m_aSurcharges[0].m_fOffset = 4.0f;
  m_aSurcharges[0].m_fWidth = 12.0f;
  m_aSurcharges[0].m_fValue = 80.0f;
  m_nEmbLayerCount = 3;
  SetDamLayer(m_aEmbLayers[0], 4.2f);
  SetDamLayer(m_aEmbLayers[1], 8.7f);
  SetDamLayer(m_aEmbLayers[2], 1.2f);
  SetDamLayer(m_aEmbLayers[3], 15.0f);

  const float left[3][2] = {{12.0f, 8.0f}, {6.0f, 0.0f}, {12.0f, 10.7f}};
  for (int i = 0; i < 3; ++i) {
    m_aLeftSlope[i].dx = left[i][0];
    m_aLeftSlope[i].dy = left[i][1];
  }
  m_aRightSlope[0].dx = 16.0f;
  m_aRightSlope[0].dy = 18.7f;
  const float phreatic[6][2] = {{8.0f, -0.5f}, {7.0f, -1.0f}, {6.0f, -1.0f},
                                {5.0f, -1.0f}, {4.0f, -1.0f}, {4.26f, -1.5f}};
  for (int i = 0; i < 6; ++i) m_aPhreatic[i] = PhreaticSegment(phreatic[i][0], phreatic[i][1]);
}

CSimpleDamData::CSimpleDamData(const CSimpleDamData& other) : CComplexSubgradeData(other) { CopyDam(other); }

CSimpleDamData& CSimpleDamData::operator=(const CSimpleDamData& other) {
  if (this != &other) {
    CComplexSubgradeData::operator=(other);
    CopyDam(other);
  }
  return *this;
}

CSimpleDamData::~CSimpleDamData() = default;

void CSimpleDamData::CopyDam(const CSimpleDamData& o) {
  m_bWorkingWater = o.m_bWorkingWater;
  m_nLeftSlopeCount = o.m_nLeftSlopeCount;
  m_nRightSlopeCount = o.m_nRightSlopeCount;
  std::copy(std::begin(o.m_aLeftSlope), std::end(o.m_aLeftSlope), std::begin(m_aLeftSlope));
  std::copy(std::begin(o.m_aRightSlope), std::end(o.m_aRightSlope), std::begin(m_aRightSlope));
  m_fLeftWaterLevel = o.m_fLeftWaterLevel;
  m_fRightWaterLevel = o.m_fRightWaterLevel;
  m_fFillMonths = o.m_fFillMonths;
  m_nPhreaticCount = o.m_nPhreaticCount;
  m_fPhreaticX0 = o.m_fPhreaticX0;
  m_fPhreaticY0 = o.m_fPhreaticY0;
  std::copy(std::begin(o.m_aPhreatic), std::end(o.m_aPhreatic), std::begin(m_aPhreatic));
  m_bPhreaticAutoSign = o.m_bPhreaticAutoSign;
  m_bHydrostatic = o.m_bHydrostatic;
}

CSoftSoilData* CSimpleDamData::MakeCalcCopy() {
  // Copied as it is built: a default item first would set up every default
  // only for the copy to overwrite it (a calculation copies items hundreds of times).
  return new CSimpleDamData(*this);
}

float CSimpleDamData::SlopeWidth() {
  float w = 0;
  for (int i = 0; i < std::clamp(m_nLeftSlopeCount, 0, kMaxSlopeSegments); ++i) w += m_aLeftSlope[i].dx;
  return w;
}

float CSimpleDamData::SlopeWidthRight() {
  float w = 0;
  for (int i = 0; i < std::clamp(m_nRightSlopeCount, 0, kMaxSlopeSegments); ++i) w += m_aRightSlope[i].dx;
  return w;
}

int CSimpleDamData::GetOutlinePoints(float* xs, float* ys, int /*mode*/) {
  const int nl = std::clamp(m_nLeftSlopeCount, 0, kMaxSlopeSegments);
  const int nr = std::clamp(m_nRightSlopeCount, 0, kMaxSlopeSegments);
  float x = 0, y = 0;
  int n = 0;
  xs[n] = x;
  ys[n++] = y;
  for (int i = 0; i < nl; ++i) {
    x += m_aLeftSlope[i].dx;
    y += m_aLeftSlope[i].dy;
    xs[n] = x;
    ys[n++] = y;
  }
  x += m_fTopWidth;
  xs[n] = x;
  ys[n++] = y;
  for (int i = nr - 1; i >= 0; --i) {
    x += m_aRightSlope[i].dx;
    y -= m_aRightSlope[i].dy;
    xs[n] = x;
    ys[n++] = y;
  }
  return n;
}

int CSimpleDamData::FitSlopesToHeight() {
  auto fit = [this](DamSlopeSegment* seg, int count) {
    count = std::clamp(count, 0, kMaxSlopeSegments);
    if (count == 0) return;
    float others = 0;
    for (int i = 0; i + 1 < count; ++i) others += seg[i].dy;
    seg[count - 1].dy = m_fEmbHeight - others;
  };
  fit(m_aLeftSlope, m_nLeftSlopeCount);
  fit(m_aRightSlope, m_nRightSlopeCount);
  return 1;
}

int CSimpleDamData::TruncateSegmentLists() {
  int cut = 0;
  if (m_nLeftSlopeCount >= 2) {
    m_nLeftSlopeCount = 1;
    cut = 1;
  }
  if (m_nRightSlopeCount >= 2) {
    m_nRightSlopeCount = 1;
    cut = 1;
  }
  return cut;
}

int CSimpleDamData::GetWaterLevels(float* x, float* level) {
  const float H = m_fEmbHeight;
  const float a = m_fLeftWaterLevel;
  const float b = m_fRightWaterLevel;
  float xl = 0, xr = 0;
  if (a > H) {
    level[0] = H;
    x[0] = SlopeWidth();
  } else if (a >= 0) {
    level[0] = a;
    OutlineCrossingsAt(a, xl, xr, 0);
    x[0] = xl;
  } else {
    level[0] = 0;
    x[0] = 0;
  }
  if (b > H) {
    level[1] = H;
    x[1] = SlopeWidth() + m_fTopWidth;
  } else if (b >= 0) {
    level[1] = b;
    OutlineCrossingsAt(b, xl, xr, 0);
    x[1] = xr;
  } else {
    level[1] = 0;
    x[1] = BaseWidth();
  }
  return 1;
}

int CSimpleDamData::SetWaterLineStart() {
  const float a = m_fLeftWaterLevel;
  m_fPhreaticY0 = a;
  if (a > m_fEmbHeight) {
    m_fPhreaticX0 = SlopeWidth();
  } else if (a >= 0) {
    float xl = 0, xr = 0;
    OutlineCrossingsAt(a, xl, xr, 0);
    m_fPhreaticX0 = xl;
  } else {
    m_fPhreaticX0 = 0;
  }
  return 1;
}

void CSimpleDamData::NormaliseWaterLine() {
  float x[2], y[2];
  GetWaterLevels(x, y);
  const int n = std::clamp(m_nPhreaticCount, 0, kMaxPhreaticSegments);
  if (m_bPhreaticAutoSign) {
    const float d = y[0] - y[1];
    if (d < -kEps)
      for (int i = 0; i < n; ++i) m_aPhreatic[i].dy = std::fabs(m_aPhreatic[i].dy);
    else if (d > kEps)
      for (int i = 0; i < n; ++i) m_aPhreatic[i].dy = -std::fabs(m_aPhreatic[i].dy);
  }
  if (n < 1) return;
  float sx = 0, sy = 0;
  for (int i = 0; i + 1 < n; ++i) {
    sx += m_aPhreatic[i].dx;
    sy += m_aPhreatic[i].dy;
  }
  m_aPhreatic[n - 1].dy = y[1] - y[0] - sy;
  m_aPhreatic[n - 1].dx = x[1] - x[0] - sx;
}

int CSimpleDamData::WaterLinePoints(float* xs, float* ys) {
  const int n = std::clamp(m_nPhreaticCount, 0, kMaxPhreaticSegments);
  float x = m_fPhreaticX0, y = m_fPhreaticY0;
  int k = 0;
  xs[k] = x - 300;
  ys[k++] = y;
  xs[k] = x;
  ys[k++] = y;
  for (int i = 0; i < n; ++i) {
    x += m_aPhreatic[i].dx;
    y += m_aPhreatic[i].dy;
    xs[k] = x;
    ys[k++] = y;
  }
  xs[k] = x + 300;
  ys[k++] = y;
  return k;
}

void CSimpleDamData::WorkingLevelEnds(float* x, float* level) {
  if (!m_bWaterLevelsKept) {
    GetWaterLevels(m_afKeptWaterX, m_afKeptWaterLevel);
    m_bWaterLevelsKept = m_bKeepWaterLevels;
  }
  x[0] = m_afKeptWaterX[0], x[1] = m_afKeptWaterX[1];
  level[0] = m_afKeptWaterLevel[0], level[1] = m_afKeptWaterLevel[1];
}

float CSimpleDamData::WaterLevel(float x) {
  if (!m_bWorkingWater) return CComplexSubgradeData::WaterLevel(x);
  float wx[2], wy[2];
  WorkingLevelEnds(wx, wy);
  if (x <= wx[0] - kEps) return wy[0];
  if (x >= wx[1] + kEps) return wy[1];

  // The phreatic polyline, extended far to both sides.
  float px[kMaxWaterPoints], py[kMaxWaterPoints];
  int np = 0;
  float cx = m_fPhreaticX0, cy = m_fPhreaticY0;
  px[np] = -1000;
  py[np++] = cy;
  px[np] = cx;
  py[np++] = cy;
  const int n = std::clamp(m_nPhreaticCount, 0, kMaxWaterPoints - 3);
  for (int i = 0; i < n; ++i) {
    cx += m_aPhreatic[i].dx;
    cy += m_aPhreatic[i].dy;
    px[np] = cx;
    py[np++] = cy;
  }
  px[np] = cx + 1000;
  py[np++] = cy;

  // A vertical step of the line gives its mid-height.
  for (int i = 0; i + 1 < np; ++i) {
    if (std::fabs(px[i + 1] - px[i]) >= kEps) continue;
    int j = i + 1;
    while (j + 1 < np && std::fabs(px[j + 1] - px[i]) < kEps) ++j;
    if (std::fabs(x - px[i]) < kEps) return (py[i] + py[j]) / 2;
    i = j - 1;
  }
  for (int i = 0; i < np; ++i)
    if (std::fabs(x - px[i]) < kEps) return py[i];
  for (int i = 0; i + 1 < np; ++i) {
    const float a = std::min(px[i], px[i + 1]), b = std::max(px[i], px[i + 1]);
    if (x >= a && x <= b && b - a >= kEps) return py[i] + (py[i + 1] - py[i]) * (x - px[i]) / (px[i + 1] - px[i]);
  }
  return 0;
}

int CSimpleDamData::CollectSliceBreakpoints(std::vector<float>& list, float xc, float yc, float R) {
  CComplexSubgradeData::CollectSliceBreakpoints(list, xc, yc, R);
  if (!m_bWorkingWater) return 1;
  float wx[2], wy[2];
  GetWaterLevels(wx, wy);
  InsertSortedUnique(list, wx[0]);
  InsertSortedUnique(list, wx[1]);
  // Each level also on the other side's slope.
  std::swap(m_fLeftWaterLevel, m_fRightWaterLevel);
  GetWaterLevels(wx, wy);
  std::swap(m_fLeftWaterLevel, m_fRightWaterLevel);
  InsertSortedUnique(list, wx[0]);
  InsertSortedUnique(list, wx[1]);

  float xs[kMaxPhreaticSegments + 3], ys[kMaxPhreaticSegments + 3];
  const int np = WaterLinePoints(xs, ys);
  const int nl = std::clamp(m_nEmbLayerCount, 0, kMaxSoilLayers);
  for (int i = 0; i + 1 < np; ++i) {
    float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    const int k = JH_GetInterPoint_LineSection_Arc(xs[i], ys[i], xs[i + 1], ys[i + 1], xc, yc, R, kPi, 2 * kPi, p1x,
                                                   p1y, p2x, p2y, kEps);
    if (k >= 1 && p1y < OutlineHeightAt(p1x, 0)) InsertSortedUnique(list, p1x);
    if (k >= 2 && p2y < OutlineHeightAt(p2x, 0)) InsertSortedUnique(list, p2x);
    float top = 0;
    for (int j = 0; j + 1 < nl; ++j) {
      top += m_aEmbLayers[j].m_fThick;
      float px = 0, py = 0;
      if (JH_GetInterPoint_LineSection(xs[i], ys[i], xs[i + 1], ys[i + 1], -500.0f, top, 500.0f, top, px, py, kEps))
        InsertSortedUnique(list, px);
    }
  }
  return 1;
}
