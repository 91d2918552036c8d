// The widened cross-section: ground line, old surface, outlines of the two
// embankments and of the whole, stored outline polygons, section limits,
// level intersections, slope closure, the joined node numbering, the
// calculation point of the widened part and the working water levels.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "items/WideningData.h"

namespace {

constexpr float kEps = 0.00001f;
constexpr float kLevelTol = 0.0001f;
constexpr float kCrossTol = 0.001f;
// Room of the polylines built here: the ground line, an outline and the margins.
constexpr int kMaxPolyline = kMaxOutlinePoints + kMaxGroundSegments + 8;

int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

float OwnBottomWidth(CComplexDamData& e) { return e.SlopeWidth() + e.SlopeWidthRight() + e.m_fTopWidth; }

// Crossings of a level with a stored polygon whose first P points are the
// outline (nl left segments): the left slope from the toe up, the right
// slope from the toe back, then (right side missing) the ground part from its
// end backwards. 1 when both sides were found.
int PolygonCrossings(const float* xs, const float* ys, int count, int nl, int P, float level, float& xl,
                     float& xr) {
  if (P < 2 || count < P) return 0;
  const float ax = xs[0] - 10.0f, bx = xs[P - 1] + 10.0f;
  xl = ax;
  xr = bx;
  auto hit = [&](int i, int j, float& out) {
    if (std::fabs(level - ys[i]) <= kLevelTol) {
      out = xs[i];
      return true;
    }
    if (std::fabs(level - ys[j]) <= kLevelTol) {
      out = xs[j];
      return true;
    }
    float x, y;
    if (JH_GetInterPoint_LineSection_LineSection(xs[i], ys[i], xs[j], ys[j], ax, level, bx, level, x, y,
                                                 kCrossTol)) {
      out = x;
      return true;
    }
    return false;
  };
  bool left = false, right = false;
  for (int i = 0; i < nl && i + 1 < P && !left; ++i) left = hit(i, i + 1, xl);
  for (int j = P - 1; j > nl + 1 && !right; --j) right = hit(j, j - 1, xr);
  if (left && !right && count > P) {
    // The ground part: from the right toe over the stored ground points, then
    // closed through the origin unless the last point stands right above or
    // below the left toe.
    float gx[kMaxSurfaceNodes + 3], gy[kMaxSurfaceNodes + 3];
    int n = 0;
    for (int i = P - 1; i < count && n < kMaxSurfaceNodes; ++i) {
      gx[n] = xs[i];
      gy[n++] = ys[i];
    }
    const bool closedAtToe = std::fabs(xs[count - 1] - xs[0]) <= kEps && std::fabs(ys[count - 1] - ys[0]) > kEps;
    if (!closedAtToe) {
      gx[n] = 0;
      gy[n++] = 0;
    }
    gx[n] = xs[0];
    gy[n++] = ys[0];
    for (int k = n - 1; k > 0 && !right; --k) {
      if (std::fabs(level - gy[k]) <= kLevelTol) {
        xr = gx[k];
        right = true;
      } else if (std::fabs(level - gy[k - 1]) <= kLevelTol) {
        xr = gx[k - 1];
        right = true;
      } else {
        float x, y;
        if (JH_GetInterPoint_LineSection_LineSection(gx[k], gy[k], gx[k - 1], gy[k - 1], ax, level, bx, level, x,
                                                     y, kCrossTol)) {
          xr = x;
          right = true;
        }
      }
    }
  }
  return left && right ? 1 : 0;
}

}  // namespace

float CWideningData::PolylineAt(const float* xs, const float* ys, int n, float x, int flag) {
  // Vertical steps first: a run of vertices at one abscissa.
  for (int i = 0; i < n;) {
    int j = i;
    // Each vertex is compared with the one before it, so a run may drift by more
    // than the tolerance from its first vertex and still be one step.
    while (j + 1 < n && std::fabs(xs[j + 1] - xs[j]) <= kEps) ++j;
    if (j > i && std::fabs(x - xs[i]) <= kEps) return flag ? ys[j] : ys[i];
    i = j + 1;
  }
  for (int i = 0; i + 1 < n; ++i) {
    if (std::fabs(x - xs[i]) <= kEps) return ys[i];
    if (std::fabs(x - xs[i + 1]) <= kEps) return ys[i + 1];
    if (xs[i] <= x && x <= xs[i + 1]) {
      const float dx = xs[i + 1] - xs[i];
      if (std::fabs(dx) <= kEps) return ys[i];
      return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / dx;
    }
  }
  return 0;
}

float CWideningData::GroundElevationAt(float x, int flag) {
  if (x < kEps) return 0;
  if (x >= GroundLineLength() - kEps) return GroundLineRise();
  float xs[kMaxGroundSegments + 1], ys[kMaxGroundSegments + 1];
  const int n = Clamp(m_nGroundSegs, 0, kMaxGroundSegments);
  xs[0] = ys[0] = 0;
  for (int i = 0; i < n; ++i) {
    xs[i + 1] = xs[i] + m_GroundLine[i].dx;
    ys[i + 1] = ys[i] - m_GroundLine[i].dy;
  }
  return PolylineAt(xs, ys, n + 1, x, flag);
}

float CWideningData::OldSurfaceElevation(float x, int flag) {
  float xs[kMaxPolyline], ys[kMaxPolyline];
  int n = 0;
  xs[n] = -1000.0f;
  ys[n++] = 0;
  xs[n] = 0;
  ys[n++] = 0;
  const int segs = Clamp(m_nGroundSegs, 0, kMaxGroundSegments);
  float gx[kMaxGroundSegments + 1], gy[kMaxGroundSegments + 1];
  gx[0] = gy[0] = 0;
  for (int i = 0; i < segs; ++i) {
    gx[i + 1] = gx[i] + m_GroundLine[i].dx;
    gy[i + 1] = gy[i] - m_GroundLine[i].dy;
  }
  for (int i = 0; i <= segs; ++i)
    if (gx[i] < m_fLeftOffset) {
      xs[n] = gx[i];
      ys[n++] = gy[i];
    }
  float ox[kMaxOutlinePoints], oy[kMaxOutlinePoints];
  const int saved = m_nOutlineMode;
  const int no = GetOutlinePoints(ox, oy, 0);
  m_nOutlineMode = saved;
  for (int i = 0; i < no && n < kMaxPolyline - segs - 2; ++i) {
    xs[n] = ox[i];
    ys[n++] = oy[i];
  }
  // The origin counts as a ground vertex too: an old embankment wholly left of
  // it is followed by the ground from (0, 0), not by a chord to vertex 1.
  const float lastX = xs[n - 1];
  for (int i = 0; i <= segs; ++i)
    if (gx[i] > lastX) {
      xs[n] = gx[i];
      ys[n++] = gy[i];
    }
  xs[n] = xs[n - 1] + 1000.0f;
  ys[n] = ys[n - 1];
  ++n;
  return PolylineAt(xs, ys, n, x, flag);
}

int CWideningData::GetOutlinePoints(float* xs, float* ys, int mode) {
  auto single = [this](int which, float* px, float* py) {
    CComplexDamData& e = Embankment(which);
    const float x0 = StartX(which);
    const float y0 = which == 0 ? GroundElevationAt(x0, 1) : OldSurfaceElevation(x0, 0);
    const int nl = Clamp(e.m_nLeftSlopeCount, 0, kMaxSlopeSegments);
    const int nr = Clamp(e.m_nRightSlopeCount, 0, kMaxSlopeSegments);
    float x = x0, y = y0;
    int n = 0;
    px[n] = x;
    py[n++] = y;
    for (int i = 0; i < nl; ++i) {
      x += e.m_aLeftSlope[i].dx;
      y += e.m_aLeftSlope[i].dy;
      px[n] = x;
      py[n++] = y;
    }
    x += e.m_fTopWidth;
    px[n] = x;
    py[n++] = y;
    for (int i = nr - 1; i >= 0; --i) {
      x += e.m_aRightSlope[i].dx;
      y -= e.m_aRightSlope[i].dy;
      px[n] = x;
      py[n++] = y;
    }
    return n;
  };
  if (mode == 0 || mode == 1) return single(mode, xs, ys);

  const float Hn = m_NewEmbankment.m_fEmbHeight;
  if (Hn >= m_fEmbHeight) return single(1, xs, ys);
  float ox[kMaxOutlinePoints], oy[kMaxOutlinePoints], nx[kMaxOutlinePoints], ny[kMaxOutlinePoints];
  const int no = single(0, ox, oy), nn = single(1, nx, ny);
  // The level of the new crest on the old embankment: on its stored polygon
  // when that is built, else on its live outline.
  const int nl = Clamp(m_nLeftSlopeCount, 0, kMaxSlopeSegments);
  float xl, xr;
  if (m_nSurfNodeCount >= no)
    PolygonCrossings(m_fSurfNodeX, m_fSurfNodeY, Clamp(m_nSurfNodeCount, 0, kMaxSurfaceNodes), nl, no, Hn, xl, xr);
  else
    PolygonCrossings(ox, oy, no, nl, no, Hn, xl, xr);
  int n = 0;
  int i = 0;
  for (; i < nn; ++i) {
    if (nx[i] > xl) {
      xs[n] = xl;
      ys[n++] = Hn;
      break;
    }
    xs[n] = nx[i];
    ys[n++] = ny[i];
  }
  for (int k = 0; k < no; ++k) {
    if (ox[k] <= xl) continue;
    if (ox[k] > xr) {
      xs[n] = xr;
      ys[n++] = Hn;
      break;
    }
    xs[n] = ox[k];
    ys[n++] = oy[k];
  }
  for (int k = 0; k < nn; ++k)
    if (nx[k] > xr) {
      xs[n] = nx[k];
      ys[n++] = ny[k];
    }
  return n;
}

int CWideningData::ComputeSectionLimits(float& a, float& b, float& c, float& d) {
  auto store = [this](int which, float& lo, float& hi) {
    CComplexDamData& e = Embankment(which);
    float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
    const int n = std::min(GetOutlinePoints(xs, ys, which), kMaxSurfaceNodes);
    std::copy(xs, xs + n, e.m_fSurfNodeX);
    std::copy(ys, ys + n, e.m_fSurfNodeY);
    e.m_nSurfNodeCount = n;
    lo = std::min(xs[0], xs[n - 1]);
    hi = std::max(xs[0], xs[n - 1]);
  };
  float L1, R1;
  store(0, L1, R1);
  if (m_nBuildForm == 1) {
    a = L1;
    b = c = d = R1;
  } else {
    float L2, R2;
    store(1, L2, R2);
    if (L1 <= L2 && R2 <= R1) {
      a = b = L1;
      c = d = R1;
    } else if (L2 >= R1) {
      a = b = L1;
      c = L2;
      d = R2;
    } else if (R2 <= L1) {
      a = L2;
      b = R2;
      c = d = R1;
    } else if (L1 <= L2 && L2 <= R1) {
      a = b = L1;
      c = R1;
      d = R2;
    } else if (L1 <= R2 && R2 <= R1) {
      a = L2;
      b = L1;
      c = d = R1;
    } else {
      a = L2;
      b = L1;
      c = R1;
      d = R2;
    }
    m_fSectionWidth = d - a;
  }
  m_fSectionX[0] = a;
  m_fSectionX[1] = b;
  m_fSectionX[2] = c;
  m_fSectionX[3] = d;
  return 1;
}

int CWideningData::CloseOutlineOnGround(int which) {
  CComplexDamData& e = Embankment(which);
  const float x0 = StartX(which), W = OwnBottomWidth(e), L = GroundLineLength();
  if (L < x0 || x0 + W < 0) return 1;
  const int segs = Clamp(m_nGroundSegs, 0, kMaxGroundSegments);
  float gx[kMaxGroundSegments + 1], gy[kMaxGroundSegments + 1];
  gx[0] = gy[0] = 0;
  for (int i = 0; i < segs; ++i) {
    gx[i + 1] = gx[i] + m_GroundLine[i].dx;
    gy[i + 1] = gy[i] - m_GroundLine[i].dy;
  }
  int& n = e.m_nSurfNodeCount;
  n = Clamp(n, 0, kMaxSurfaceNodes);
  for (int k = segs; k >= 1 && n < kMaxSurfaceNodes; --k) {
    if (gx[k] > x0 && gx[k] < x0 + W) {
      e.m_fSurfNodeX[n] = gx[k];
      e.m_fSurfNodeY[n++] = k == segs ? GroundElevationAt(L, 1) : gy[k];
    }
  }
  if (x0 < 0 && segs > 1 && n < kMaxSurfaceNodes) {
    e.m_fSurfNodeX[n] = 0;
    e.m_fSurfNodeY[n++] = 0;
  }
  return 1;
}

int CWideningData::CacheSurfaceNodes() {
  float a, b, c, d;
  ComputeSectionLimits(a, b, c, d);
  CloseOutlineOnGround(0);
  if (m_nBuildForm == 0) CloseOutlineOnGround(1);
  return 1;
}

int CWideningData::OutlineCrossingsAt(float y, float& xl, float& xr, int side, CBase_SGT* canvas, float dx,
                                      float dy) {
  const CComplexDamData& e = side > 0 ? m_NewEmbankment : *this;
  const int nl = Clamp(e.m_nLeftSlopeCount, 0, kMaxSlopeSegments);
  const int nr = Clamp(e.m_nRightSlopeCount, 0, kMaxSlopeSegments);
  const int P = nl + nr + 2;
  const int count = Clamp(e.m_nSurfNodeCount, 0, kMaxSurfaceNodes);
  if (count < P) return 0;
  const int found = PolygonCrossings(e.m_fSurfNodeX, e.m_fSurfNodeY, count, nl, P, y, xl, xr);
  if (found && canvas) {
    canvas->SetCurColor(1);
    canvas->Draw_Line(dx + 1000.0f * xl, dy + 1000.0f * y, dx + 1000.0f * xr, dy + 1000.0f * y);
  }
  return found;
}

int CWideningData::FitSlopesToHeight() {
  auto others = [](const DamSlopeSegment* seg, int count) {
    float s = 0;
    for (int i = 0; i + 1 < count; ++i) s += seg[i].dy;
    return s;
  };
  auto fit = [&](CComplexDamData& e, float leftBase, float rightBase) {
    const int nl = Clamp(e.m_nLeftSlopeCount, 0, kMaxSlopeSegments);
    const int nr = Clamp(e.m_nRightSlopeCount, 0, kMaxSlopeSegments);
    if (nl > 0) e.m_aLeftSlope[nl - 1].dy = e.m_fEmbHeight - (leftBase + others(e.m_aLeftSlope, nl));
    if (nr > 0) e.m_aRightSlope[nr - 1].dy = e.m_fEmbHeight - (rightBase + others(e.m_aRightSlope, nr));
  };
  const float x0 = m_fLeftOffset;
  fit(*this, GroundElevationAt(x0, 1), GroundElevationAt(x0 + OwnBottomWidth(*this), 0));
  fit(m_NewEmbankment, OldSurfaceElevation(m_fNewStartX, 0),
      OldSurfaceElevation(m_fNewStartX + OwnBottomWidth(m_NewEmbankment), 0));
  return 1;
}

int CWideningData::MatchSlopePoints(int* numbers) {
  const int oldCount = Clamp(m_nSurfNodeCount, 0, kMaxSurfaceNodes);
  const int newCount = Clamp(m_NewEmbankment.m_nSurfNodeCount, 0, kMaxSurfaceNodes);
  int shared = 0, k = 0;
  for (int i = 0; i < newCount; ++i) {
    int match = -1;
    for (int j = 0; j < oldCount; ++j)
      if (std::fabs(m_NewEmbankment.m_fSurfNodeX[i] - m_fSurfNodeX[j]) <= kLevelTol &&
          std::fabs(m_NewEmbankment.m_fSurfNodeY[i] - m_fSurfNodeY[j]) <= kLevelTol)
        match = j;
    if (match >= 0) {
      numbers[i] = -match;
      ++shared;
    } else {
      numbers[i] = -(oldCount + k++);
    }
  }
  return shared;
}

int CWideningData::NewRegionNodeXY(int n, float* x, float* y) {
  *x = *y = 0;
  const int oldCount = Clamp(m_nSurfNodeCount, 0, kMaxSurfaceNodes);
  if (n > 0) return m_NewEmbankment.GetNodeXY(n - Clamp(m_nNodeCount, 0, kMaxDamNodes), x, y);
  if (-oldCount < n) return GetNodeXY(n, x, y);
  int numbers[kMaxSurfaceNodes];
  MatchSlopePoints(numbers);
  const int newCount = Clamp(m_NewEmbankment.m_nSurfNodeCount, 0, kMaxSurfaceNodes);
  for (int i = 0; i < newCount; ++i)
    if (numbers[i] == n) {
      *x = m_NewEmbankment.m_fSurfNodeX[i];
      *y = m_NewEmbankment.m_fSurfNodeY[i];
      return 1;
    }
  return 0;
}

float CWideningData::WideningPartX() {
  CComplexDamData& o = *this;
  CComplexDamData& e = m_NewEmbankment;
  const float x0 = m_fLeftOffset;
  const float Lc = x0 + o.SlopeWidth(), Rt = x0 + OwnBottomWidth(o), Rc = Lc + o.m_fTopWidth;
  const float Lc2 = m_fNewStartX + e.SlopeWidth(), Rc2 = Lc2 + e.m_fTopWidth;
  const float Rt2 = m_fNewStartX + OwnBottomWidth(e);
  if (std::fabs(Lc - Lc2) <= std::fabs(Rc - Rc2)) return Rc2 > Rt ? (Rt + Rc2) / 2 : (Rt + Rt2) / 2;
  return x0 - Lc2 > kEps ? (Lc2 + x0) / 2 : (x0 + m_fNewStartX) / 2;
}

int CWideningData::GetWaterLevels(float* x, float* level) {
  if (m_nBuildForm == 1) return CComplexDamData::GetWaterLevels(x, level);
  const float H = m_fEmbHeight, x0 = m_fLeftOffset;
  const float leftW = SlopeWidth();
  float xl, xr;
  const float wl = m_fLeftWaterLevel;
  if (wl > H) {
    level[0] = H;
    x[0] = x0 + leftW;
  } else if (H - LeftRiseSum() <= wl) {
    level[0] = wl;
    x[0] = x0;
    if (OutlineCrossingsAt(wl, xl, xr, 1)) x[0] = xl;
  } else {
    level[0] = H - LeftRiseSum();
    x[0] = x0;
  }
  const float wr = m_fRightWaterLevel;
  if (wr > H) {
    level[1] = H;
    x[1] = x0 + leftW + m_fTopWidth;
  } else if (H - RightRiseSum() <= wr) {
    level[1] = wr;
    x[1] = x0 + BaseWidth();
    if (OutlineCrossingsAt(wr, xl, xr, 1)) x[1] = xr;
  } else {
    level[1] = H - RightRiseSum();
    x[1] = x0 + BaseWidth();
  }
  return 1;
}

int CWideningData::SetWaterLineStart() {
  m_fPhreaticY0 = m_fLeftWaterLevel;
  if (m_nOutlineMode == 0) {
    const float H = m_fEmbHeight, x0 = m_fLeftOffset, level = m_fPhreaticY0;
    float rise = 0;
    for (int i = 0; i < Clamp(m_nLeftSlopeCount, 0, kMaxSlopeSegments); ++i) rise += m_aLeftSlope[i].dy;
    float xl, xr;
    if (level > H)
      m_fPhreaticX0 = x0 + SlopeWidth();
    else if (level < H - rise)
      m_fPhreaticX0 = x0;
    else if (OutlineCrossingsAt(level, xl, xr, 0))
      m_fPhreaticX0 = xl;
  }
  return 1;
}
