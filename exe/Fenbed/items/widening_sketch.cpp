// The calculation sketch of the widening item: the ground line, both
// embankments, their regions or fill-layer lines, the ground layers, the
// surcharges and dimensions, and the ground treatments of either embankment.
// Model lengths are metres; the canvas receives millimetres.
#include <algorithm>
#include <cmath>
#include <utility>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "items/WideningData.h"

namespace {

constexpr float kMm = 1000.0f;
constexpr float kSame = 0.00001f;
// Point and line patterns stop after this many rows, points or lines.
constexpr int kPatternLimit = 500;
// A spacing below a millimetre is no pile layout: its count of lines would
// freeze the dialog that draws the sketch while the value is typed.
constexpr float kMinSpacing = 0.001f;

int Clamp(int n, int hi) { return std::clamp(n, 0, hi); }

float LeftSlopeWidth(const CComplexDamData& e) {
  float w = 0;
  for (int i = 0; i < Clamp(e.m_nLeftSlopeCount, kMaxSlopeSegments); ++i) w += e.m_aLeftSlope[i].dx;
  return w;
}

float RightSlopeWidth(const CComplexDamData& e) {
  float w = 0;
  for (int i = 0; i < Clamp(e.m_nRightSlopeCount, kMaxSlopeSegments); ++i) w += e.m_aRightSlope[i].dx;
  return w;
}

float OwnBottomWidth(const CComplexDamData& e) { return LeftSlopeWidth(e) + e.m_fTopWidth + RightSlopeWidth(e); }

// Unit weight that turns a surcharge into a height: the first fill layer's, at least 0.001.
float FirstLayerUnitWeight(const CComplexDamData& e) {
  const float g = e.m_nEmbLayerCount > 0 ? e.m_aEmbLayers[0].m_Sample.m_fGama : 0;
  return std::max(g, 0.001f);
}

// Piles of one treatment block: zone after zone from the block start, a pile
// at the zone start and one every spacing, int(width / spacing) + 1 in all,
// each from the ground surface down by the zone's length.
template <class Zone>
void DrawPileBlock(CWideningData& d, CBase_SGT* canvas, float start, const Zone* zones, int count) {
  float x0 = start;
  for (int k = 0; k < Clamp(count, kMaxTreatmentZones); ++k) {
    const Zone& z = zones[k];
    if (z.m_fSpacing >= kMinSpacing && z.m_fWidth > 0) {
      const int n = static_cast<int>(z.m_fWidth / z.m_fSpacing) + 1;
      for (int i = 0; i < n; ++i) {
        const float x = x0 + i * z.m_fSpacing, top = d.GroundElevationAt(x, 0);
        canvas->Draw_Line(x * kMm, top * kMm, x * kMm, (top - z.m_fLength) * kMm);
      }
    }
    x0 += z.m_fWidth;
  }
}

// Horizontal pieces of the level y inside the new embankment but outside the
// old one (the widened parts); false when the new embankment has no width there.
bool WidenedPieces(CWideningData& d, float y, float (&a)[2], float (&b)[2], int& count) {
  float l0 = 0, r0 = 0, l1 = 0, r1 = 0;
  count = 0;
  if (!d.OutlineCrossingsAt(y, l1, r1, 1)) return false;
  if (!d.OutlineCrossingsAt(y, l0, r0, 0)) {
    a[0] = l1, b[0] = r1, count = 1;
    return true;
  }
  if (l1 < l0) a[count] = l1, b[count++] = l0;
  if (r0 < r1) a[count] = r0, b[count++] = r1;
  return true;
}

// A node number of the new embankment's regions that names a stored point of the old embankment.
bool IsOldStoredPoint(const CWideningData& d, int n) { return n <= 0 && n > -d.m_nSurfNodeCount; }

}  // namespace

int CWideningData::GetDrawingRange(float& left, float& right) {
  float l = 0;
  float r = m_fLeftOffset + OwnBottomWidth(*this);
  if (m_nBuildForm == 0) r = std::max(r, m_fNewStartX + OwnBottomWidth(m_NewEmbankment));
  r = std::max(r, GroundLineLength());
  for (int i = 0; i < Clamp(m_nBoreholeCount, kMaxBoreholes); ++i) {
    l = std::min(l, m_fBoreholeX[i]);
    r = std::max(r, m_fBoreholeX[i]);
  }
  left = (l - 10) * kMm;
  right = (r + 10) * kMm;
  return 1;
}

int CWideningData::DrawGround(CBase_SGT* canvas) {
  if (!canvas) return 0;
  float L = 0, R = 0;
  GetDrawingRange(L, R);
  const float l = L / kMm, r = R / kMm;
  if (m_nEmbankmentType <= 1) {
    // The subgrade types take the ground as one straight line across the range.
    canvas->Draw_Pline(L, GroundElevationAt(l, 1) * kMm, R, GroundElevationAt(r, 0) * kMm, 200, 200, 1.0f);
    return 1;
  }
  canvas->Draw_Pline(L, GroundElevationAt(l, 0) * kMm, 0, 0, 200, 200, 1.0f);
  float x = 0, y = 0;
  for (int i = 0; i < Clamp(m_nGroundSegs, kMaxGroundSegments); ++i) {
    const float nx = x + m_GroundLine[i].dx, ny = y - m_GroundLine[i].dy;
    canvas->Draw_Line(x * kMm, y * kMm, nx * kMm, ny * kMm);
    x = nx, y = ny;
  }
  canvas->Draw_Pline(x * kMm, y * kMm, std::max(R, x * kMm), y * kMm, 200, 200, 1.0f);
  return 1;
}

int CWideningData::DrawEmbankment(CBase_SGT* canvas) {
  if (!canvas) return 0;
  canvas->Push_ENV();
  const int active = m_nActivePart;
  m_nActivePart = 0;
  canvas->SetCurColor(m_nOutlineMode != 0 ? "8" : "7");
  canvas->MoveTo(m_fLeftOffset * kMm, GroundElevationAt(m_fLeftOffset, 1) * kMm);
  CSimpleDamData::DrawEmbankment(canvas);
  m_nActivePart = active;
  if (m_nBuildForm == 0 && m_nOutlineMode != 0) {
    canvas->SetCurColor("7");
    canvas->MoveTo(m_fNewStartX * kMm, OldSurfaceElevation(m_fNewStartX, 0) * kMm);
    m_NewEmbankment.CSimpleDamData::DrawEmbankment(canvas);
  }
  canvas->Pop_ENV();
  return 1;
}

int CWideningData::DrawEmbLayerBoundaries(CBase_SGT* canvas) {
  if (!canvas) return 0;
  if (m_nEmbankmentType >= 1) return DrawGeometry(canvas);
  float level = 0;
  for (int i = 0; i + 1 < Clamp(m_nEmbLayerCount, kMaxSoilLayers); ++i) {
    level += m_aEmbLayers[i].m_fThick;
    if (level >= m_fEmbHeight) break;
    float xl = 0, xr = 0;
    OutlineCrossingsAt(level, xl, xr, 0, canvas);
  }
  return 1;
}

int CWideningData::DrawSoilLayers(CBase_SGT* canvas) {
  if (!canvas) return 0;
  float L = 0, R = 0;
  GetDrawingRange(L, R);
  float bx[kMaxBoreholes] = {}, by[kMaxBoreholes] = {};
  int nb = 0;
  for (int k = 0; k < Clamp(m_nGroundLayerCount, kMaxSoilLayers); ++k) {
    nb = Clamp(GetLayerBottomsAtBoreholes(k, bx, by), kMaxBoreholes);
    if (nb == 0) continue;
    float xs[kMaxBoreholes + 2], ys[kMaxBoreholes + 2];
    int n = 0;
    xs[n] = std::min(L, bx[0] * kMm), ys[n++] = by[0] * kMm;
    for (int b = 0; b < nb; ++b) xs[n] = bx[b] * kMm, ys[n++] = by[b] * kMm;
    xs[n] = std::max(R, bx[nb - 1] * kMm), ys[n++] = by[nb - 1] * kMm;
    for (int i = 0; i + 1 < n; ++i)
      if (xs[i + 1] > xs[i]) canvas->Draw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  }
  if (nb > 1) {
    canvas->Push_ENV();
    canvas->SetCurColor("8");
    for (int b = 0; b < nb; ++b)
      canvas->Draw_Pline(bx[b] * kMm, GroundElevationAt(bx[b], 0) * kMm, bx[b] * kMm, by[b] * kMm, 450, 450, 1.0f);
    canvas->Pop_ENV();
  }
  return 1;
}

int CWideningData::DrawSurcharges(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const int which = m_nBuildForm == 1 || m_nOutlineMode == 0 ? 0 : 1;
  CComplexDamData& e = Embankment(which);
  canvas->Push_ENV();
  canvas->SetCurColor("1");
  const float g = FirstLayerUnitWeight(e), H = e.m_fEmbHeight;
  const float crest = StartX(which) + LeftSlopeWidth(e);
  for (int i = 0; i < Clamp(e.m_nSurchargeCount, kMaxSurcharges); ++i) {
    const SurchargeRec& s = e.m_aSurcharges[i];
    const float x = (crest + s.m_fOffset) * kMm, y = H * kMm, w = s.m_fWidth * kMm, h = s.m_fValue / g * kMm;
    canvas->Draw_Line(x, y, x, y + h);
    canvas->Draw_Line(x, y + h, x + w, y + h);
    canvas->Draw_Line(x + w, y + h, x + w, y);
  }
  canvas->Pop_ENV();
  return 1;
}

int CWideningData::DrawDimensions(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const int which = m_nOutlineMode != 0 && m_nSketchMode <= 0 && m_nBuildForm == 0 ? 1 : 0;
  CComplexDamData& e = Embankment(which);
  const float a = StartX(which), H = e.m_fEmbHeight, B = e.m_fTopWidth;
  const float left = LeftSlopeWidth(e), right = RightSlopeWidth(e), W = left + B + right;
  canvas->Push_ENV();
  DxfDimStyle& ds = canvas->m_DimStyle;
  ds[0] *= 6;
  ds[1] *= 5;
  ds[2] *= 5;
  ds[3] *= 5;
  CString text;
  auto dim = [&](float x1, float y1, float x2, float y2, float value, int side) {
    text.Format("%.3f", value);
    canvas->Draw_Dim_Points(x1 * kMm, y1 * kMm, x2 * kMm, y2 * kMm, text, side, 1);
  };
  dim(a + W + 5, 0, a + W + 5, H, H, 1);
  dim(a + left + B, H + 6, a + left, H + 6, B, 0);
  dim(a + left, H + 6, a, H + 6, left, 0);
  dim(a + W, H + 6, a + W - right, H + 6, right, 0);
  dim(a + W, H + 10, a, H + 10, W, 0);
  canvas->Pop_ENV();
  return 1;
}

int CWideningData::DrawTreatment(CBase_SGT* canvas, int which, int kind) {
  if (!canvas) return 0;
  CComplexDamData& e = Embankment(which);
  switch (kind) {
    case kZoneShallow: {
      // The thickness the engineer gives the treated layer; its borehole thicknesses are never edited.
      const float depth = e.m_ShallowLayer.m_fThick, step = 1.5f;
      const float* lim = m_fSectionX;
      auto line = [&](float x) {
        const float y = GroundElevationAt(x, 0);
        canvas->Draw_Line(x * kMm, y * kMm, x * kMm, (y - depth) * kMm);
      };
      if (which == 0) {
        // Under the old embankment; a single embankment on sloping ground spans the whole section.
        const float x0 = m_nBuildForm == 1 ? lim[0] : lim[1], x1 = m_nBuildForm == 1 ? lim[3] : lim[2];
        for (int i = 0; x0 + i * step < x1; ++i) line(x0 + i * step);
        return 1;
      }
      // Over the widened parts, from the old embankment outwards.
      if (lim[1] - lim[0] > kSame)
        for (int i = 0; lim[1] - i * step >= lim[0] - kSame; ++i) line(lim[1] - i * step);
      if (lim[3] - lim[2] > kSame)
        for (int i = 0; lim[2] + i * step <= lim[3] + kSame; ++i) line(lim[2] + i * step);
      return 1;
    }
    case kSketchCushion: {
      // The cushion top is an elevation, like every level of the widening item.
      const float t = e.m_fCushionThick;
      auto row = [&](float y, bool top) {
        float a[2], b[2];
        int n = 0;
        if (which == 0) {
          if (!OutlineCrossingsAt(y, a[0], b[0], 0)) return;
          n = 1;
        } else if (!WidenedPieces(*this, y, a, b, n)) {
          return;
        }
        for (int k = 0; k < n; ++k) {
          if (top) {
            canvas->Draw_Pline(a[k] * kMm, y * kMm, b[k] * kMm, y * kMm, 50, 50, 1.0f);
            continue;
          }
          const int j0 = static_cast<int>(std::ceil(a[k] - 1e-5f));
          const int j1 = std::min(static_cast<int>(std::floor(b[k] + 1e-5f)), j0 + kPatternLimit - 1);
          for (int j = j0; j <= j1; ++j) canvas->Draw_Point(j * kMm, y * kMm);
        }
      };
      if (t < m_fEmbHeight || which == 1) row(t, true);
      for (int i = 0; i < kPatternLimit && i <= t && i <= e.m_fEmbHeight; ++i) row(static_cast<float>(i), false);
      return 1;
    }
    case kSketchGeogrid: {
      for (int i = 0; i < Clamp(e.m_nGeogridCount, kMaxGeogrids); ++i) {
        const float y = e.m_fGridLevel[i];
        float l0 = 0, r0 = 0, l1 = 0, r1 = 0;
        const int f1 = OutlineCrossingsAt(y, l1, r1, which);
        auto grid = [&](float x1, float x2) {
          if (x2 > x1) canvas->Draw_Pline(x1 * kMm, y * kMm, x2 * kMm, y * kMm, 200, 200, 1.0f);
        };
        if (e.m_nGridExtent[i] == 2) {
          grid(e.m_fGridStart[i], e.m_fGridEnd[i]);
        } else if (!f1) {
          continue;
        } else if (e.m_nGridExtent[i] == 1) {
          grid(l1, l1 + e.m_fGridWidth[i]);
        } else if (which == 0 || !OutlineCrossingsAt(y, l0, r0, 0)) {
          grid(l1, r1);
        } else {
          grid(l1, l0);
          grid(r0, r1);
        }
      }
      return 1;
    }
    case kZoneDrain:
      DrawPileBlock(*this, canvas, e.m_fDrainStartX, e.m_aDrainZones, e.m_nDrainZones);
      return 1;
    case kZoneGranular:
      DrawPileBlock(*this, canvas, e.m_fGranularStartX, e.m_aGranularZones, e.m_nGranularZones);
      return 1;
    case kZoneCementSoil:
      DrawPileBlock(*this, canvas, e.m_fCementStartX, e.m_aCementZones, e.m_nCementZones);
      return 1;
    case kZoneRigidPile:
      DrawPileBlock(*this, canvas, e.m_fRigidStartX, e.m_aRigidZones, e.m_nRigidZones);
      return 1;
    default:
      return 0;
  }
}

int CWideningData::DrawNewRegion(CBase_SGT* canvas, int region) {
  if (!canvas || region < 0 || region >= Clamp(m_NewEmbankment.m_nRegionCount, kMaxDamRegions)) return 0;
  const DamRegionRec& r = m_NewEmbankment.m_aRegions[region];
  const int n = r.NodeCount();
  float xs[kMaxRegionNodes], ys[kMaxRegionNodes];
  for (int k = 0; k < n; ++k) {
    xs[k] = ys[k] = 0;
    NewRegionNodeXY(r.m_aNodes[k], &xs[k], &ys[k]);
  }
  canvas->Push_ENV();
  for (int k = 0; k < n; ++k) {
    const int j = (k + 1) % n;
    const bool old = IsOldStoredPoint(*this, r.m_aNodes[k]) && IsOldStoredPoint(*this, r.m_aNodes[j]);
    canvas->SetCurColor(m_nOutlineMode == 1 || old ? "3" : "8");
    canvas->Draw_Line(xs[k] * kMm, ys[k] * kMm, xs[j] * kMm, ys[j] * kMm, 1.0f);
  }
  if (n >= 3) {
    float cx = 0, cy = 0;
    centroid_poli(n, xs, ys, cx, cy);
    CString text;
    text.Format("%d", Clamp(m_nRegionCount, kMaxDamRegions) + region + 1);
    const float scale = canvas->m_fBiLiChi, size = canvas->m_fZhouFuSize;
    canvas->SetCurColor(m_nOutlineMode == 1 ? "2" : "8");
    canvas->SetBiLiChi(160);
    canvas->m_fZhouFuSize = size * 2;
    canvas->Draw_ZhouFu(cx * kMm, cy * kMm, cx * kMm, cy * kMm + 1, text);
    canvas->m_fZhouFuSize = size;
    canvas->SetBiLiChi(scale);
  }
  canvas->Pop_ENV();
  return 1;
}

int CWideningData::DrawRegions(CBase_SGT* canvas) {
  if (!canvas) return 0;
  CComplexDamData& e = m_NewEmbankment;
  canvas->Push_ENV();
  if (m_nEmbankmentType >= 1) {
    int numbers[kMaxSurfaceNodes] = {};
    MatchSlopePoints(numbers);
    CString text;
    canvas->SetCurColor("1");
    for (int i = 0; i < Clamp(e.m_nSurfNodeCount, kMaxSurfaceNodes); ++i) {
      const float x = e.m_fSurfNodeX[i] * kMm, y = e.m_fSurfNodeY[i] * kMm;
      canvas->Draw_Circle(x, y, 400);
      text.Format("%d", numbers[i]);
      canvas->Draw_Text(x + 250, y + 100, 600, 0, text);
    }
    canvas->SetCurColor("2");
    const int oldNodes = Clamp(m_nNodeCount, kMaxDamNodes);
    for (int k = 0; k < Clamp(e.m_nNodeCount, kMaxDamNodes); ++k) {
      const float x = e.m_aNodes[k].m_fX * kMm, y = e.m_aNodes[k].m_fY * kMm;
      canvas->Draw_Circle(x, y, 350);
      text.Format("%d", k + 1 + oldNodes);
      canvas->Draw_Text(x + 250, y + 100, 600, 0, text);
    }
    for (int r = 0; r < Clamp(e.m_nRegionCount, kMaxDamRegions); ++r) DrawNewRegion(canvas, r);
  } else {
    float level = 0;
    for (int i = 0; i + 1 < Clamp(e.m_nEmbLayerCount, kMaxSoilLayers); ++i) {
      level += e.m_aEmbLayers[i].m_fThick;
      if (level >= e.m_fEmbHeight) break;
      float l0 = 0, r0 = 0, l1 = 0, r1 = 0;
      const int f0 = OutlineCrossingsAt(level, l0, r0, 0), f1 = OutlineCrossingsAt(level, l1, r1, 1);
      auto chord = [&](float a, float b) { canvas->Draw_Line(a * kMm, level * kMm, b * kMm, level * kMm); };
      if (f0 && f1) {
        if (l1 < l0) chord(l1, l0);
        if (r0 < r1) chord(r0, r1);
      } else if (f0) {
        chord(l0, r0);
      } else if (f1) {
        chord(l1, r1);
      }
    }
  }
  canvas->Pop_ENV();
  return 1;
}

int CWideningData::DrawSketch(CBase_SGT* canvas, int withWater) {
  if (!canvas) return 0;
  canvas->Push_ENV();
  CacheSurfaceNodes();
  canvas->SetCurColor("7");
  DrawGround(canvas);
  CComplexDamData::DrawSketch(canvas, 0);
  if (m_bEps) {
    canvas->SetCurColor("7");
    DrawEmbLayerBoundaries(canvas);
  }
  if (withWater) {
    canvas->SetCurColor("5");
    // An existing embankment is widened against the new embankment's working water.
    const bool swap = m_nBuildForm == 0;
    if (swap) {
      std::swap(m_fLeftWaterLevel, m_NewEmbankment.m_fLeftWaterLevel);
      std::swap(m_fRightWaterLevel, m_NewEmbankment.m_fRightWaterLevel);
    }
    DrawWaterLines(canvas);
    if (swap) {
      std::swap(m_fLeftWaterLevel, m_NewEmbankment.m_fLeftWaterLevel);
      std::swap(m_fRightWaterLevel, m_NewEmbankment.m_fRightWaterLevel);
    }
  }
  if (m_nBuildForm == 1 || m_fEmbHeight < 0.0001f) {
    canvas->Pop_ENV();
    return 1;
  }
  const CComplexDamData& e = m_NewEmbankment;
  auto step = [&](const char* colour, int kind) {
    canvas->SetCurColor(colour);
    DrawTreatment(canvas, 1, kind);
  };
  if (m_nOutlineMode != 0) {
    if (!(m_nOutlineMode == 1 && m_bEps)) DrawRegions(canvas);
    if (e.m_bShallow) step("3", kZoneShallow);
    if (e.m_bCushion) step("2", kSketchCushion);
    if (e.m_bGeogrid) step("1", kSketchGeogrid);
    if (e.m_bDrains) step("4", kZoneDrain);
    if (e.m_bGranular) step("5", kZoneGranular);
    if (e.m_bCementSoil) step("6", kZoneCementSoil);
    if (e.m_bRigidPiles) step("3", kZoneRigidPile);
    if (e.m_bEps) {
      canvas->SetCurColor("3");
      DrawEpsStack(canvas);
    }
    if (e.m_bFoamSoil) {
      canvas->SetCurColor("3");
      DrawFoamSoil(canvas);
    }
  } else if (e.m_bVacuum && m_nSketchMode >= 1) {
    step("4", kZoneDrain);
  }
  canvas->Pop_ENV();
  return 1;
}
