#include "settlement/SoilColumn.h"

#include <cmath>
#include <new>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kOnLevel = 0.00001f;      // a level this close to a boundary lies on it
constexpr float kOnWater = 0.000001f;     // water-level comparisons of the self-weight sum
constexpr float kLeastCut = 0.0001f;      // thinnest layer a cut leaves
constexpr float kLeastKept = 0.001f;      // thinner layers are dropped by a split
constexpr float kWaterWeight = 10.0f;     // kN/m3

}  // namespace

CSoilColumn G_CalcSoilColumn;

CSoilColumn::~CSoilColumn() { ReleaseRecords(); }

void CSoilColumn::ReleaseRecords() {
  if (m_pLayers != m_inline.rec) delete[] m_pLayers;
  m_pLayers = nullptr;
}

int CSoilColumn::Prepare_Memery(int n) {
  ReleaseRecords();
  if (n <= 0) n = 1;
  if (n <= kInlineLayers) {
    for (int i = 0; i < n; i++) m_inline.rec[i] = SoilLayerRec();
    m_pLayers = m_inline.rec;
  } else {
    m_pLayers = new (std::nothrow) SoilLayerRec[n];
  }
  if (!m_pLayers) {
    m_nCount = 0;
    return 0;
  }
  m_nCount = n;
  return 1;
}

void CSoilColumn::free() {
  ReleaseRecords();
  m_nCount = 0;
}

float CSoilColumn::BottomElevation() const {
  float b = m_fTop;
  for (int i = 0; i < m_nCount; i++) b -= m_pLayers[i].fThick;
  return b;
}

int CSoilColumn::get_soil_layer_id(float z) const {
  float t = m_fTop;
  for (int i = 0; i < m_nCount; i++) {
    const float b = t - m_pLayers[i].fThick;
    if ((z > b && z < t) || std::fabs(z - t) < kOnLevel || std::fabs(z - b) < kOnLevel) return i;
    t = b;
  }
  return -1;
}

// The downward cut tests a layer's top before its bottom and keeps the bottom;
// the upward cut tests the bottom first and keeps the top. So a level on a
// boundary starts the lower part inside the layer above, and ends the upper
// part with that layer whole.
int CSoilColumn::CutLayer(float z, bool bottomFirst, float* bound) const {
  float t = m_fTop;
  for (int i = 0; i < m_nCount; i++) {
    const float b = t - m_pLayers[i].fThick;
    const bool onTop = std::fabs(z - t) < kOnLevel;
    const bool onBottom = std::fabs(z - b) < kOnLevel;
    if ((z > b && z < t) || (bottomFirst ? (onBottom || onTop) : (onTop || onBottom))) {
      *bound = bottomFirst ? t : b;
      return i;
    }
    t = b;
  }
  *bound = t;  // the bottom of the last layer
  return -1;
}

int CSoilColumn::CopyFrom(const CSoilColumn& src, int first, int count, const char* where) {
  m_nCount = count;
  ReleaseRecords();  // a destination that still holds inline records must not hand them to delete[]
  m_pLayers = count > 0 ? new (std::nothrow) SoilLayerRec[count] : nullptr;
  if (count > 0 && !m_pLayers) {
    tell_error(301, where);
    m_nCount = 0;  // no records to index, whatever the code says
    return 0;
  }
  for (int i = 0; i < count; i++) m_pLayers[i] = src.m_pLayers[first + i];
  return 1;
}

void CSoilColumn::get_soil_date_down_xy(CSoilColumn* dst, float z) const {
  float b = 0;
  int k = CutLayer(z, false, &b);
  if (k < 0) k = 0;
  dst->m_fTop = z;
  dst->m_fWater = m_fWater;
  dst->m_fLower = m_fLower;
  if (!dst->CopyFrom(*this, k, m_nCount - k, "Out of memery in get_soil_date_down")) return;
  if (dst->m_nCount > 0) {
    float h = z - b;
    if (h < kLeastCut) h = kLeastCut;
    dst->m_pLayers[0].fThick = h;
  }
}

void CSoilColumn::get_soil_date_up_xy(CSoilColumn* dst, float z) const {
  float t = 0;
  int k = CutLayer(z, true, &t);
  if (k < 0) k = m_nCount - 1;
  if (k < 0) {
    tell_error(301, "Error in get_soil_date_up");
    if (JS_ERROR_CODE) return;
  }
  dst->m_fTop = m_fTop;
  dst->m_fWater = m_fWater;
  dst->m_fLower = m_fLower;
  if (!dst->CopyFrom(*this, 0, k + 1, "Out of memery in get_soil_date_up")) return;
  if (dst->m_nCount > 0) {
    float h = t - z;
    if (h < kLeastCut) h = kLeastCut;
    dst->m_pLayers[dst->m_nCount - 1].fThick = h;
  }
}

float CSoilColumn::get_soil_grav(int flag) const {
  const float w = m_fWater;
  const int k = get_soil_layer_id(w);
  float sum = 0;
  float t = m_fTop;
  for (int i = 0; i < m_nCount; i++) {
    const SoilLayerRec& L = m_pLayers[i];
    const float b = t - L.fThick;
    const float wet = flag ? L.fGamaF + kWaterWeight : L.fGamaF;
    if (i == k) {
      sum += L.fGama * (t - w) + wet * (w - b);
    } else {
      // A layer of almost no thickness at the water level counts both ways.
      if (b >= w - kOnWater) sum += L.fGama * L.fThick;
      if (t <= w + kOnWater) sum += wet * L.fThick;
    }
    t = b;
  }
  return sum;
}

float CSoilColumn::get_soil_grav(float z, int flag) const {
  if (z >= m_fTop) return 0;
  CSoilColumn upper;
  const int before = JS_ERROR_CODE;
  get_soil_date_up_xy(&upper, z);
  if (JS_ERROR_CODE && JS_ERROR_CODE != before) return 0;
  if (upper.m_nCount == 0) return 0;
  return upper.get_soil_grav(flag);
}

int CSoilColumn::InsertLevel(const SoilLayerRec& rec, float z) {
  const float h = rec.fThick;
  CSoilColumn upper, lower;
  if (z < m_fTop) get_soil_date_up_xy(&upper, z);
  // Below the bottom there is nothing left to keep: a downward cut there
  // would hand back the whole column under the new layer.
  if (z - h >= BottomElevation() - kOnLevel) get_soil_date_down_xy(&lower, z - h);
  const float top = m_fTop, water = m_fWater, low = m_fLower;
  free();
  if (!Prepare_Memery(upper.m_nCount + lower.m_nCount + 1)) return 0;
  int n = 0;
  for (int i = 0; i < upper.m_nCount; i++) m_pLayers[n++] = upper.m_pLayers[i];
  m_pLayers[n++] = rec;
  for (int i = 0; i < lower.m_nCount; i++) m_pLayers[n++] = lower.m_pLayers[i];
  m_fTop = top;
  m_fWater = water;
  m_fLower = low;
  return upper.m_nCount;
}

int CSoilColumn::SplitAtLevel(float z) {
  if (z >= m_fTop) return 1;
  // A level under the column is no boundary of it; cutting there would
  // keep the deeper layers twice.
  if (m_nCount <= 0 || z < BottomElevation() - kOnLevel) return 1;
  CSoilColumn upper, lower;
  get_soil_date_up_xy(&upper, z);
  get_soil_date_down_xy(&lower, z);
  free();
  if (!Prepare_Memery(upper.m_nCount + lower.m_nCount)) return 1;
  int n = 0;
  for (const CSoilColumn* part : {&upper, &lower})
    for (int i = 0; i < part->m_nCount; i++)
      if (part->m_pLayers[i].fThick >= kLeastKept) m_pLayers[n++] = part->m_pLayers[i];
  m_nCount = n;
  return 1;
}

int CSoilColumn::LayerBounds(int n, float* zTop, float* zBottom) const {
  float bottom = m_fTop;
  float top = m_fTop;
  for (int i = 0; i < m_nCount; i++) {
    top = bottom;
    bottom -= m_pLayers[i].fThick;
    if (i == n) {
      *zTop = top;
      *zBottom = bottom;
      return 1;
    }
  }
  *zTop = bottom;
  *zBottom = bottom;
  return 0;
}
