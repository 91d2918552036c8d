// Outline with the borrow pit, ground column between boreholes, slicing
// breakpoints, sketch and the item at a fill height of the complex subgrade.
#include <algorithm>
#include <cstring>

#include "items/ComplexSubgradeData.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/numerics.h"

namespace {

constexpr float kEps = 0.00001f;
constexpr int kMaxOutline = kMaxOutlinePoints;
// The layer-bottom polylines run this far beyond the outer boreholes.
constexpr float kBoreholeExtension = 100.0f;
constexpr float kMinGroundThickness = 0.001f;

}  // namespace

CComplexSubgradeData::CComplexSubgradeData() {
  m_nItemType = 1;
  m_fEmbHeight = 18.7f;
  m_fTopWidth = 14.5f;
  m_fSlope = 1.5f;
  m_nBoreholeCount = 5;
  for (int i = 0; i < 5; ++i) m_fBoreholeX[i] = 20.0f * i;
  m_nEmbLayerCount = 1;
  m_nComplexReserved = 1;
  m_bRaiseForSettlement = 0;
}

CComplexSubgradeData::CComplexSubgradeData(const CComplexSubgradeData& other) : CSoftSoilData(other) {
  CopyOwn(other);
}

CComplexSubgradeData& CComplexSubgradeData::operator=(const CComplexSubgradeData& other) {
  if (this != &other) {
    CSoftSoilData::operator=(other);
    CopyOwn(other);
    KeepLayerLines(0);
    m_bLayerLinesFormed = 0;
  }
  return *this;
}

CComplexSubgradeData::~CComplexSubgradeData() = default;

void CComplexSubgradeData::CopyOwn(const CComplexSubgradeData& other) {
  m_bBorrowPit = other.m_bBorrowPit;
  m_fPitEdgeX = other.m_fPitEdgeX;
  m_fPitDepth = other.m_fPitDepth;
  m_fPitWidth = other.m_fPitWidth;
  m_fPitSlope = other.m_fPitSlope;
}

int CComplexSubgradeData::GetOutlinePoints(float* xs, float* ys, int mode) {
  if (!m_bBorrowPit) return CSoftSoilData::GetOutlinePoints(xs, ys, mode);
  const float e = PitSideExtent();
  const float xo = PitOuterEdgeX();
  xs[0] = xo;
  ys[0] = 0;
  xs[1] = xo + e;
  ys[1] = -m_fPitDepth;
  xs[2] = xo + e + m_fPitWidth;
  ys[2] = -m_fPitDepth;
  xs[3] = m_fPitEdgeX;
  ys[3] = 0;
  return 4 + CSoftSoilData::GetOutlinePoints(xs + 4, ys + 4, mode);
}

int CComplexSubgradeData::GetDrawingRange(float& left, float& right) {
  left = 0;
  right = BaseWidth();
  if (m_bBorrowPit) left = PitOuterEdgeX();
  const int n = std::clamp(m_nBoreholeCount, 0, 5);
  for (int i = 0; i < n; ++i) {
    left = std::min(left, m_fBoreholeX[i]);
    right = std::max(right, m_fBoreholeX[i]);
  }
  left = (left - 10) * 1000;
  right = (right + 10) * 1000;
  return 1;
}

int CComplexSubgradeData::DrawBorrowPit(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const float e = PitSideExtent();
  canvas->MoveTo(1000 * m_fPitEdgeX, 0);
  canvas->PlineTo_Relative(-1000 * e, -1000 * m_fPitDepth, 200, 200);
  canvas->PlineTo_Relative(-1000 * m_fPitWidth, 0, 200, 200);
  canvas->PlineTo_Relative(-1000 * e, 1000 * m_fPitDepth, 200, 200);
  return 1;
}

int CComplexSubgradeData::DrawSketch(CBase_SGT* canvas) {
  if (!canvas) return 0;
  canvas->Push_ENV();
  CSoftSoilData::DrawSketch(canvas);
  if (m_bBorrowPit) {
    canvas->SetCurColor("7");
    DrawBorrowPit(canvas);
  }
  canvas->Pop_ENV();
  return 1;
}

int CComplexSubgradeData::LayerBottomPolyline(int k, float* xs, float* ys) {
  const float *lx = xs, *ly = ys;
  const int m = LayerBottomLine(k, xs, ys, lx, ly);
  if (lx != xs) std::copy(lx, lx + m, xs), std::copy(ly, ly + m, ys);
  return m;
}

int CComplexSubgradeData::LayerBottomLine(int k, float* xs, float* ys, const float*& lx, const float*& ly) {
  lx = xs, ly = ys;
  if (!m_nKeepLayerLines) return LayerBottomPolylineNow(k, xs, ys);
  FormLayerLines();
  if (k < 0 || k >= m_nKeptBottoms) return LayerBottomPolylineNow(k, xs, ys);
  lx = m_aKeptBottomX[k], ly = m_aKeptBottomY[k];
  return m_aKeptBottomPoints[k];
}

void CComplexSubgradeData::FormLayerLines() {
  if (m_bLayerLinesChecked) return;
  m_bLayerLinesChecked = 1;
  // Everything the lines and their crossings are built from, bit for bit.
  float ox[kMaxOutline], oy[kMaxOutline];
  const int no = GetOutlinePoints(ox, oy, 0);
  const int layers = std::clamp(m_nGroundLayerCount, 0, kMaxSoilLayers);
  const int bores = std::clamp(m_nBoreholeCount, 0, kMaxBoreholes);
  std::vector<float> inputs = {float(layers), float(bores), float(no), m_fWaterDepth};
  inputs.insert(inputs.end(), m_fBoreholeX, m_fBoreholeX + bores);
  for (int b = 0; b < bores; ++b) inputs.push_back(GroundElevationAt(m_fBoreholeX[b], 1));
  for (int k = 0; k < layers; ++k)
    inputs.insert(inputs.end(), m_aGroundLayers[k].m_fBoreThick, m_aGroundLayers[k].m_fBoreThick + bores);
  inputs.insert(inputs.end(), ox, ox + std::max(no, 0));
  inputs.insert(inputs.end(), oy, oy + std::max(no, 0));
  if (m_bLayerLinesFormed && inputs.size() == m_aLayerLineInputs.size() &&
      std::memcmp(inputs.data(), m_aLayerLineInputs.data(), inputs.size() * sizeof(float)) == 0)
    return;
  m_aLayerLineInputs = std::move(inputs);
  m_nKeptBottoms = layers;
  for (int k = 0; k < m_nKeptBottoms; ++k)
    m_aKeptBottomPoints[k] = LayerBottomPolylineNow(k, m_aKeptBottomX[k], m_aKeptBottomY[k]);
  m_bLayerLinesFormed = 1;
  m_aKeptCrossings.clear();
  float px = 0, py = 0;
  for (int k = 0; k < m_nKeptBottoms; ++k) {
    const float *xs = m_aKeptBottomX[k], *ys = m_aKeptBottomY[k];
    for (int i = 0; i + 1 < m_aKeptBottomPoints[k]; ++i)
      for (int j = 0; j + 1 < no; ++j)
        if (JH_GetInterPoint_LineSection(xs[i], ys[i], xs[i + 1], ys[i + 1], ox[j], oy[j], ox[j + 1], oy[j + 1], px,
                                         py, kEps))
          m_aKeptCrossings.push_back(px);
  }
  const float yw = -m_fWaterDepth;
  for (int j = 0; j + 1 < no; ++j)
    if (JH_GetInterPoint_LineSection(-500.0f, yw, 500.0f, yw, ox[j], oy[j], ox[j + 1], oy[j + 1], px, py, kEps))
      m_aKeptCrossings.push_back(px);
  const int nb = std::clamp(m_nBoreholeCount, 0, 5);
  for (int b = 0; b < nb; ++b) m_aKeptCrossings.push_back(m_fBoreholeX[b]);
}

int CComplexSubgradeData::LayerBottomPolylineNow(int k, float* xs, float* ys) {
  float bx[5] = {}, by[5] = {};
  const int n = std::clamp(GetLayerBottomsAtBoreholes(k, bx, by), 0, 5);
  if (n == 0) return 0;
  xs[0] = bx[0] - kBoreholeExtension;
  ys[0] = by[0];
  for (int b = 0; b < n; ++b) {
    xs[b + 1] = bx[b];
    ys[b + 1] = by[b];
  }
  xs[n + 1] = bx[n - 1] + kBoreholeExtension;
  ys[n + 1] = by[n - 1];
  return n + 2;
}

int CComplexSubgradeData::ComposeGroundColumnAt(float x, CSoilColumn* column, GroundColumnFacts& facts,
                                                int withShallow) {
  // The layer thicknesses are interpolated between the boreholes.
  const int n = std::clamp(m_nGroundLayerCount, 0, kMaxSoilLayers);
  float thick[kMaxSoilLayers];  // the first n are set
  float above = 0;  // bottom elevation of the layer above (the ground surface first)
  for (int k = 0; k < n; ++k) {
    float xs[7], ys[7];
    const float *lx = xs, *ly = ys;
    const int m = LayerBottomLine(k, xs, ys, lx, ly);
    const float bottom = m > 0 ? liner_inter(lx, ly, m, x) : above - m_aGroundLayers[k].m_fBoreThick[0];
    thick[k] = std::max(above - bottom, kMinGroundThickness);
    above = bottom;
  }
  return ComposeLayeredGroundColumn(x, column, thick, facts, withShallow);
}

int CComplexSubgradeData::CollectSliceBreakpoints(std::vector<float>& list, float xc, float yc, float R) {
  CSoftSoilData::CollectSliceBreakpoints(list, xc, yc, R);
  if (m_nKeepLayerLines) {
    FormLayerLines();
    for (float x : m_aKeptCrossings) InsertSortedUnique(list, x);
    return 1;
  }
  float ox[kMaxOutline], oy[kMaxOutline];
  const int no = GetOutlinePoints(ox, oy, 0);
  float px = 0, py = 0;
  const int n = std::clamp(m_nGroundLayerCount, 0, kMaxSoilLayers);
  for (int k = 0; k < n; ++k) {
    float xs[7], ys[7];
    const int m = LayerBottomPolyline(k, xs, ys);
    for (int i = 0; i + 1 < m; ++i)
      for (int j = 0; j + 1 < no; ++j)
        if (JH_GetInterPoint_LineSection(xs[i], ys[i], xs[i + 1], ys[i + 1], ox[j], oy[j], ox[j + 1], oy[j + 1], px,
                                         py, kEps))
          InsertSortedUnique(list, px);
  }
  const float yw = -m_fWaterDepth;
  for (int j = 0; j + 1 < no; ++j)
    if (JH_GetInterPoint_LineSection(-500.0f, yw, 500.0f, yw, ox[j], oy[j], ox[j + 1], oy[j + 1], px, py, kEps))
      InsertSortedUnique(list, px);
  const int nb = std::clamp(m_nBoreholeCount, 0, 5);
  for (int b = 0; b < nb; ++b) InsertSortedUnique(list, m_fBoreholeX[b]);
  return 1;
}

CSoftSoilData* CComplexSubgradeData::MakeCalcCopy() {
  // Copied as it is built: a default item first would set up every default
  // only for the copy to overwrite it (a calculation copies items hundreds of times).
  return new CComplexSubgradeData(*this);
}

int MakeItemAtHeight_ComplexSubgrade(CSoftSoilData* item, CSoftSoilData* copy, float h, float s) {
  if (!item || !copy) return 0;
  // The simple-subgrade cut, except that the embankment layers keep their
  // number and those up to the one holding h grow with the settlement.
  MakeItemAtHeight_SimpleSubgrade(item, copy, h, s);
  const int n = std::clamp(item->m_nEmbLayerCount, 0, kMaxSoilLayers);
  copy->m_nEmbLayerCount = item->m_nEmbLayerCount;
  int top = -1;  // the layer whose height range holds h
  if (h >= 0) {
    float below = 0;
    for (int i = 0; i < n; ++i) {
      const float t = item->m_aEmbLayers[i].m_fThick;
      if (h <= below + t || i == n - 1) {
        top = i;
        break;
      }
      below += t;
    }
  }
  const float sEff = std::min(s, item->m_fEmbHeight);
  const float r = h > 0.000001f ? 1 + sEff / h : 1.0f;
  for (int i = 0; i < n; ++i)
    copy->m_aEmbLayers[i].m_fThick = item->m_aEmbLayers[i].m_fThick * (i <= top ? r : 1.0f);
  return 1;
}
