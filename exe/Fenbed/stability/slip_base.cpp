// The per-circle machinery of the slip-circle check: surface line,
// breakpoints, clipping of the surface against the circle, slices and the
// base sums of one circle, and the geogrid layers beyond the slip surface.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

// Computes the ratio of resisting to sliding effect for one trial circle. CircleFactor cuts the
// surface line at its breakpoints, clips each interval to the lower arc, lets SumSlices divide
// what remains into slices, and then adds the geogrid, seismic and outer-water parts. The force
// methods defined here contribute nothing by themselves, so the sums depend on the versions a
// calculation supplies. The slice number and the end-face resistance reach the slice method
// through members, which makes the order of steps in CircleFactor and SumSlices matter.
int g_bStopStability = 0;
void (*g_pfnStabilityPoll)() = nullptr;

namespace {

using namespace slice_constants;

// Angle at P between the rays towards A and towards B, folded into 0..pi.
float OpenAngle(float ax, float ay, float px, float py, float bx, float by) {
  float a = get_two_line_angle(ax, ay, px, py, bx, by);
  if (a > kPi) a = kTwoPi - a;
  return a;
}

}  // namespace

CSlipCircleBase::CSlipCircleBase()
    : m_pCanvas(nullptr),
      m_pReport(nullptr),
      m_nSlideDir(0),
      m_fSliceWidth(0.5f),
      m_fGridStep(1.0f),
      m_fRadiusStep(1.0f),
      m_fGridMinK(0),
      m_fGridMaxK(0),
      m_nTrials(0),
      m_afTrialR{},
      m_afTrialK{},
      m_nSurfPts(4),
      m_afSurfX{},
      m_afSurfY{},
      m_nReinf(0),
      m_afReinfX1{},
      m_afReinfY1{},
      m_afReinfX2{},
      m_afReinfY2{},
      m_afReinfTmax{},
      m_afReinfPull{},
      m_afReinfForce{},
      m_fSumW(0),
      m_fSumWy(0),
      m_fOutWaterH(0),
      m_fOutWaterV(0),
      m_fOutWaterMomH(0),
      m_fOutWaterMomV(0),
      m_fTotalSliding(0),
      m_fTotalResisting(0),
      m_fSoilSliding(0),
      m_fSoilResisting(0),
      m_fSeismicSliding(0),
      m_fSeismicResisting(0),
      m_fReinfResisting(0),
      m_fOutWaterSliding(0),
      m_fArcEndResistance(0),
      m_nSeisSlices(0),
      m_afSeisQ{},
      m_afSeisAmp{},
      m_afSeisLever{},
      m_fKs_Tem(0),
      m_nSliceTotal(0),
      m_pInterShear(nullptr),
      m_nSliceNo(-1),
      m_nIterMode(0),
      m_nSearchState(kSlipSearchFound),
      m_nInterShearCount(0) {
  // The default surface is level at 0 up to x = 0, rises to 10 at x = 20 and runs level from
  // there.
  const float x[4] = {-10000, 0, 20, 10000}, y[4] = {0, 0, 10, 10};
  for (int i = 0; i < 4; i++) {
    m_afSurfX[i] = x[i];
    m_afSurfY[i] = y[i];
  }
}

CSlipCircleBase::~CSlipCircleBase() {
  // This only moves the slice terms to the spare list, so it must come before the loop that
  // deletes that list; otherwise the terms still in use would leak.
  ClearSliceTerms();
  for (SlipSliceTerm* t : m_aSpareTerms) delete t;
  delete[] m_pInterShear;
  m_pInterShear = nullptr;
}

// ---- neutral per-slice physics -------------------------------------------------

float CSlipCircleBase::EndFaceResistance(float, float) { return 0; }

// Both outputs are set to 0 because SumSlices adds them without looking at the return value.
int CSlipCircleBase::SliceForces(float, float, float, float, float, float, float& sliding, float& resisting) {
  sliding = resisting = 0;
  return 1;
}

int CSlipCircleBase::SeismicForce(float, float, float, float& sliding, float& resisting) {
  sliding = resisting = 0;
  return 1;
}

float CSlipCircleBase::ReinforcementForce(int, float, float, float, float, float, float, float) { return 0; }

// Adds no points, so with this version the intervals are split at the surface points alone.
int CSlipCircleBase::AddBreakpoints(float, float, float) { return 1; }

int CSlipCircleBase::OuterWaterForce(float, float, float, float& sliding, float& resisting) {
  sliding = resisting = 0;
  return 1;
}

int CSlipCircleBase::IsCancelled() { return 0; }

CFRect CSlipCircleBase::ExcludedZone() { return CFRect(); }

int CSlipCircleBase::IsReady() { return 1; }

// ---- surface line and breakpoints -------------------------------------------------

int CSlipCircleBase::FindSurfaceSteps(int* first, int* last) const {
  // A count outside the arrays is cut back, here and wherever the surface is read. The two output
  // arrays need room for the steps found; kMaxSurfPts entries are enough.
  const int n = std::clamp(m_nSurfPts, 0, kMaxSurfPts);
  int steps = 0;
  for (int i = 0; i < n;) {
    int j = i;
    while (j + 1 < n && std::fabs(m_afSurfX[j + 1] - m_afSurfX[i]) < kEps) j++;
    // A step is stored as the first and last index of a run of points at the same x. For x = 0, 5,
    // 5, 10 the result is one step from 1 to 2.
    if (j > i) first[steps] = i, last[steps] = j, steps++;
    i = j + 1;
  }
  return steps;
}

// SurfaceHeightAt uses the steps kept here without comparing them with the points, so this has to
// run again after the surface line changes.
void CSlipCircleBase::KeepSurfaceSteps() {
  m_nKeptSurfSteps = FindSurfaceSteps(m_aKeptSurfStepFirst, m_aKeptSurfStepLast);
  const int n = std::clamp(m_nSurfPts, 0, kMaxSurfPts);
  float low = 0, size = 0;
  for (int i = 0; i < n; i++) {
    low = std::min(low, m_afSurfY[i]);
    size = std::max(size, std::fabs(m_afSurfY[i]));
  }
  // The floor lies a little below the lowest point, with a margin that grows with the coordinates
  // as float rounding does. Since low starts at 0, the floor is at most -0.01. A lowest point of
  // -5 and a largest height of 10 give -5.0101.
  m_fKeptSurfFloor = low - 0.01f - 0.00001f * size;
}

// Gives the surface height at x. At a vertical step, side 1 means the end that continues to the
// right and any other value the end reached from the left.
float CSlipCircleBase::SurfaceHeightAt(float x, int side) {
  const int n = std::clamp(m_nSurfPts, 0, kMaxSurfPts);
  // Vertical steps first: the side decides which end of the step is meant.
  int ownFirst[kMaxSurfPts], ownLast[kMaxSurfPts];
  const int* first = m_aKeptSurfStepFirst;
  const int* last = m_aKeptSurfStepLast;
  int steps = m_nKeptSurfSteps;
  // A negative count means that no steps are kept, so they are found afresh in local arrays for
  // this call.
  if (steps < 0) {
    steps = FindSurfaceSteps(ownFirst, ownLast);
    first = ownFirst;
    last = ownLast;
  }
  for (int k = 0; k < steps; k++) {
    const int i = first[k];
    if (std::fabs(x - m_afSurfX[i]) < kEps) return side == 1 ? m_afSurfY[last[k]] : m_afSurfY[i];
  }
  for (int i = 0; i + 1 < n; i++) {
    const float x1 = m_afSurfX[i], x2 = m_afSurfX[i + 1];
    if (std::fabs(x - x1) < kEps) return m_afSurfY[i];
    if (std::fabs(x - x2) < kEps) return m_afSurfY[i + 1];
    // On the default line x = 5 lies between (0, 0) and (20, 10) and gives 2.5.
    if (x > x1 && x < x2) return m_afSurfY[i] + (m_afSurfY[i + 1] - m_afSurfY[i]) * (x - x1) / (x2 - x1);
  }
  // Beyond the ends of the line the height is 0; nothing is extrapolated.
  return 0;
}

// Keeps the array ascending and free of points closer together than kEps, which the walk over
// neighbouring pairs in CircleFactor relies on. Returns 1 if x was added and 0 if it was already
// there.
int CSlipCircleBase::InsertBreakpoint(float x) {
  const int n = m_aBreakX.GetSize();
  int lo = 0, hi = n - 1;
  if (n > 5) {
    // Narrow the range by bisection; the scan below finishes the job.
    for (int step = 0; step < 10 && hi - lo > 1; step++) {
      // The loop keeps x between the values at lo and hi as far as both have been compared, so the
      // scans below can start at lo.
      const int mid = (lo + hi) / 2;
      const float v = m_aBreakX[mid];
      if (std::fabs(v - x) < kEps) return 0;
      if (v < x) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
  }
  for (int i = lo; i <= hi && i < n; i++)
    if (std::fabs(m_aBreakX[i] - x) < kEps) return 0;
  for (int i = lo; i < n; i++) {
    if (m_aBreakX[i] > x) {
      m_aBreakX.InsertAt(i, x);
      return 1;
    }
  }
  // Reached when the array is empty or x is greater than its last value.
  m_aBreakX.Add(x);
  return 1;
}

int CSlipCircleBase::RebuildBreakpoints(float xc, float yc, float R) {
  m_aBreakX.RemoveAll();
  const int n = std::clamp(m_nSurfPts, 0, kMaxSurfPts);
  for (int i = 0; i < n; i++) InsertBreakpoint(m_afSurfX[i]);
  AddBreakpoints(xc, yc, R);
  return m_aBreakX.GetSize();
}

// A segment that reaches across a side limit counts as beyond it as a whole. With xc = 0 and R =
// 10, one from 5 to 12 is dropped, so its inner part counts only if a breakpoint splits it at 10.
bool CSlipCircleBase::SegmentBeyondCircle(float xc, float R, float x1, float x2) {
  const float left = xc - R - 0.001f, right = xc + R + 0.001f;
  return x1 < left || x1 > right || x2 < left || x2 > right;
}

// Finds the part xa..xb of a surface segment that lies above the lower arc; a return of 0 means
// there is none and xa, xb must not be used. The ends are expected from left to right, as
// CircleFactor passes them.
int CSlipCircleBase::ClipSegmentToCircle(float xc, float yc, float R, float x1, float y1, float x2, float y2,
                                         float& xa, float& xb) {
  if (SegmentBeyondCircle(xc, R, x1, x2)) return 0;
  float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
  const float d1 = get_dist(x1, y1, xc, yc), d2 = get_dist(x2, y2, xc, yc);
  // A segment whose ends both lie well inside the circle lies inside it
  // whole and meets no arc (the crossings' tolerance is a hundredth of this
  // margin): most of a circle's segments are such, and need no crossing.
  const bool inside = d1 < R - 0.001f && d2 < R - 0.001f;
  const int n =
      inside ? 0 : JH_GetInterPoint_LineSection_Arc(x1, y1, x2, y2, xc, yc, R, kPi, kTwoPi, p1x, p1y, p2x, p2y, kEps);
  if (n <= 0) {
    // Without a crossing the segment is kept or dropped whole. Its x range is already known to fit
    // the circle, so one end inside the circle or above the centre's level is enough to place it
    // over the arc.
    if (y1 > yc - 0.0001f || y2 > yc - 0.0001f || d1 < R || d2 < R) {
      xa = x1;
      xb = x2;
    } else {
      return 0;
    }
  } else if (n == 1) {
    if (std::fabs(y1 - y2) > 0.0001f) {
      if (std::fabs(d1 - R) < 0.0001f) {
        // The segment starts on the arc itself. An angle of 90 degrees or more between it and the
        // radius means it leads out of the circle, so no part is kept.
        if (OpenAngle(x2, y2, p1x, p1y, xc, yc) >= kHalfPi) return 0;
        xa = p1x;
        xb = x2;
      } else if (std::fabs(d2 - R) < 0.0001f) {
        if (OpenAngle(x1, y1, p1x, p1y, xc, yc) >= kHalfPi) return 0;
        xa = x1;
        xb = p1x;
      } else if (d1 < R + 0.0001f) {
        xa = x1;
        xb = p1x;
      } else if (d2 < R + 0.0001f) {
        xa = p1x;
        xb = x2;
      } else {
        // A touching point: which side the sliding mass lies on follows the
        // angle at it between the segment and the radius.
        const float a = OpenAngle(x1, y1, p1x, p1y, xc, yc);
        if (std::fabs(a - kHalfPi) < 0.0001f) return 0;
        if (a > kHalfPi) {
          xa = p1x;
          xb = x2;
        } else {
          xa = x1;
          xb = p1x;
        }
      }
    } else {
      // A level segment that only touches the lowest point of the circle cuts off no soil.
      if (get_dist(p1x, p1y, xc, yc - R) < 0.0001f) return 0;
      if (d1 > d2) {
        xa = p1x;
        xb = x2;
      } else {
        xa = x1;
        xb = p1x;
      }
    }
  } else {
    // The crossing nearer the first end becomes xa, since the intersection routine's order is not
    // relied on; the part between the crossings is kept.
    if (get_dist(p1x, p1y, x1, y1) < get_dist(p2x, p2y, x1, y1)) {
      xa = p1x;
      xb = p2x;
    } else {
      xa = p2x;
      xb = p1x;
    }
  }
  // Rounding can put a crossing slightly outside the circle's width; the clamp keeps xa and xb in
  // the range the slices are cut from.
  xa = std::clamp(xa, xc - R, xc + R);
  xb = std::clamp(xb, xc - R, xc + R);
  return 1;
}

// Turns two x positions into angles from the vertical through the centre: with R = 10, a point 5
// to the right gives 30 degrees. Ratios next to -1 on the left and 1 on the right are set to a
// quarter turn, and the limits keep asin from receiving a value outside its range. R must not be
// 0.
void CSlipCircleBase::ArcAngleAt(float xLeft, float xRight, float xc, float R, float& theta1, float& theta2) {
  const float r1 = (xLeft - xc) / R, r2 = (xRight - xc) / R;
  theta1 = r1 < -0.99999f ? -kHalfPi : std::asin(std::min(r1, 1.0f));
  theta2 = r2 > 0.99999f ? kHalfPi : std::asin(std::max(r2, -1.0f));
}

// Nothing is deleted: the records wait in m_aSpareTerms for AppendSliceTerm, and pointers to them
// must not be used as live terms afterwards.
void CSlipCircleBase::ClearSliceTerms() {
  for (int i = 0; i < m_aSliceTerms.GetSize(); i++) m_aSpareTerms.push_back(m_aSliceTerms[i]);
  m_aSliceTerms.RemoveAll();
}

void CSlipCircleBase::ResetWeightSums() {
  m_fSumW = 0;
  m_fSumWy = 0;
  m_nSeisSlices = 0;
}

// ---- slices and the ordinary sum ----------------------------------------------------

int CSlipCircleBase::SumSlices(float xc, float yc, float R, float xa, float xb, float& sliding,
                               float& resisting) {
  sliding = resisting = 0;
  // Written with negations so that a NaN limit is refused as well; the sums are then 0.
  if (!(xa < xb) || !(xb > xc - R + kEps) || !(xa < xc + R - kEps)) return 0;
  const float w0 = m_fSliceWidth > kEps ? m_fSliceWidth : 0.5f;
  // Rounding up keeps the slices no wider than asked: 2.3 at a width of 0.5 gives 5 slices of
  // 0.46.
  const int n = std::max(1, static_cast<int>(std::ceil((xb - xa) / w0)));
  const float w = (xb - xa) / n;
  for (int i = 0; i < n; i++) {
    const float x = xa + i * w;
    // The last slice ends exactly at xb, whatever the rounding of the widths.
    const float xr = i == n - 1 ? xb : x + w;
    // CircleFactor starts the number at 0, so the first slice of a circle is 1 and the count runs
    // on across intervals.
    m_nSliceNo++;
    // The end-face resistance stays set for the first slice of the interval only; otherwise it
    // would be counted once per slice.
    if (i > 0) m_fArcEndResistance = 0;
    float s = 0, t = 0;
    SliceForces(xc, yc, R, x, xr, w, s, t);
    sliding += s;
    resisting += t;
  }
  m_nSliceTotal += n;
  return 1;
}

// Returns the factor for one circle and leaves its parts in members for later use. The slice terms
// and m_nSeisSlices are not cleared by this method itself.
float CSlipCircleBase::CircleFactor(float xc, float yc, float R) {
  m_nSliceTotal = 0;
  m_nSliceNo = 0;
  RebuildBreakpoints(xc, yc, R);
  m_fSumW = m_fSumWy = 0;
  m_fOutWaterH = m_fOutWaterV = m_fOutWaterMomH = m_fOutWaterMomV = 0;
  float S = 0, T = 0;
  for (int i = 0; i + 1 < m_aBreakX.GetSize(); i++) {
    const float xp = m_aBreakX[i], xq = m_aBreakX[i + 1];
    float xa = 0, xb = 0;
    // The left end takes the height to the right of a step and the right end the height to the
    // left of it, so a vertical step falls between two intervals and not into one of them.
    if (!ClipSegmentToCircle(xc, yc, R, xp, SurfaceHeightAt(xp, 1), xq, SurfaceHeightAt(xq, 0), xa, xb)) continue;
    // Each end face the interval reaches adds its cohesion once: the direct
    // methods add it here, the iterated ones on the interval's first slice
    // (an interval under the surface from side to side carries both).
    m_fArcEndResistance = 0;
    if (xa <= xc - R + kEps) {
      xa = xc - R;
      const float E = EndFaceResistance(xc - R, yc);
      m_fArcEndResistance += E;
      if (m_nIterMode == 0) T += E;
    }
    if (xb >= xc + R - kEps) {
      xb = xc + R;
      const float E = EndFaceResistance(xc + R, yc);
      m_fArcEndResistance += E;
      if (m_nIterMode == 0) T += E;
    }
    float s = 0, t = 0;
    SumSlices(xc, yc, R, xa, xb, s, t);
    S += s;
    T += t;
  }
  // The soil sums are stored before the other parts join S and T, so they hold slices and end
  // faces alone.
  m_fSoilSliding = S;
  m_fSoilResisting = T;
  m_fReinfResisting = ReinforcementResistance(xc, yc, R, 0, 0, 0);
  T += m_fReinfResisting;
  float a = 0, b = 0;
  SeismicForce(xc, yc, R, a, b);
  m_fSeismicSliding = a;
  m_fSeismicResisting = b;
  S += a;
  T += b;
  // Cleared so that the seismic values cannot be counted again if the next call leaves its outputs
  // alone.
  a = b = 0;
  OuterWaterForce(xc, yc, R, a, b);
  m_fOutWaterSliding = a;
  S += a;
  T += b;
  m_fTotalSliding = S;
  m_fTotalResisting = T;
  // Without a sliding effect the ratio has no meaning, so a fixed large value stands for it.
  // Otherwise S = 80 and T = 120 give 1.5.
  if (S <= kEps) return 10001.0f;
  if (T < kEps) return 0;
  return T / std::max(S, kEps);
}

// ---- geogrid layers -----------------------------------------------------------------

float CSlipCircleBase::ReinforcementResistance(float xc, float yc, float R, int draw, float dx, float dy) {
  // Asked to draw without a canvas, the method calculates instead. When it does draw, it returns 0
  // and leaves m_afReinfForce unchanged.
  const bool drawing = draw != 0 && m_pCanvas != nullptr;
  if (drawing) m_pCanvas->Push_ENV();
  const auto mm = [&](float x, float y, float& ox, float& oy) {
    ox = dx + 1000 * x;
    oy = dy + 1000 * y;
  };
  float total = 0;
  const int n = std::clamp(m_nReinf, 0, kMaxReinf);
  for (int i = 0; i < n; i++) {
    const float ax = m_afReinfX1[i], ay = m_afReinfY1[i], bx = m_afReinfX2[i], by = m_afReinfY2[i];
    // Parts from the crossing with the slip surface to the free end.
    float part[4][4];
    int parts = 0;
    const auto add = [&](float px, float py, float qx, float qy) {
      if (parts < 4) {
        part[parts][0] = px;
        part[parts][1] = py;
        part[parts][2] = qx;
        part[parts][3] = qy;
        parts++;
      }
    };
    float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    const int k = JH_GetInterPoint_LineSection_Arc(ax, ay, bx, by, xc, yc, R, kPi, kTwoPi, p1x, p1y, p2x, p2y, kEps);
    if (k == 1) {
      // With one crossing, the part normally runs to the end farther from the centre; slide
      // direction 1 swaps the distances and so picks the other end.
      float dA = get_dist(ax, ay, xc, yc), dB = get_dist(bx, by, xc, yc);
      if (m_nSlideDir == 1) std::swap(dA, dB);
      if (dA > dB) {
        add(p1x, p1y, ax, ay);
      } else {
        add(p1x, p1y, bx, by);
      }
    } else if (k >= 2) {
      // With two crossings both outer parts count, each crossing being joined to the end on its
      // own side so that the parts do not overlap.
      if (get_dist(p1x, p1y, ax, ay) >= get_dist(p2x, p2y, ax, ay)) {
        add(p1x, p1y, bx, by);
        add(p2x, p2y, ax, ay);
      } else {
        add(p1x, p1y, ax, ay);
        add(p2x, p2y, bx, by);
      }
    } else {
      float px = 0, py = 0;
      const float xl = xc - R, xr = xc + R;
      // A layer that misses the lower arc may still leave the sliding mass above the centre's
      // level, so it is cut with vertical lines rising from both sides of the circle.
      if (JH_GetInterPoint_LineSection_LineSection(ax, ay, bx, by, xl, yc, xl, yc + 1000, px, py, kEps) == 1) {
        if (xl > ax) {
          add(px, py, ax, ay);
        } else {
          add(px, py, bx, by);
        }
      }
      if (JH_GetInterPoint_LineSection_LineSection(ax, ay, bx, by, xr, yc, xr, yc + 1000, px, py, kEps) == 1) {
        if (xr >= ax) {
          add(px, py, bx, by);
        } else {
          add(px, py, ax, ay);
        }
      }
    }
    if (drawing) {
      float x1, y1, x2, y2;
      m_pCanvas->SetCurColor("7");
      mm(ax, ay, x1, y1);
      mm(bx, by, x2, y2);
      m_pCanvas->Draw_Line(x1, y1, x2, y2, 1);
      m_pCanvas->SetCurColor("2");
      for (int j = 0; j < parts; j++) {
        mm(part[j][0], part[j][1], x1, y1);
        mm(part[j][2], part[j][3], x2, y2);
        m_pCanvas->Draw_Line(x1, y1, x2, y2, 1);
      }
      // Skips the force calculation while drawing, so the stored forces remain those of the last
      // calculation.
      continue;
    }
    float f = 0;
    for (int j = 0; j < parts; j++)
      f += ReinforcementForce(i, xc, yc, R, part[j][0], part[j][1], part[j][2], part[j][3]);
    // A layer without a part beyond the surface stores 0, which replaces the force left by an
    // earlier circle.
    m_afReinfForce[i] = f;
    total += f;
  }
  if (drawing) {
    m_pCanvas->Pop_ENV();
    return 0;
  }
  return total;
}
