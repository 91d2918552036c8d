// The search for the most dangerous circle: over the radius for one centre,
// over a grid of centres, over rectangles of centres that move towards the
// least factor, and finer grids around the best centre.
//
// Every search ends by setting m_nSearchState, so that the stability run can
// tell a found circle from a cancelled search or one without any usable
// factor (those return the start values 10^10 / 10001 and a default circle,
// which must never be reported as a result).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/message_capture.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/parallel.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

constexpr float kNoFactor = 10000.0f;

}  // namespace

int CSlipCircleBase::SearchBounds(int first, int skip, float& xmin, float& xmax, float& ymin, float& ymax) {
  const int last = std::min(m_nSurfPts, kMaxSurfPts) - skip - 1;
  int used = 0;
  for (int i = std::max(first, 0); i <= last; i++) {
    const float x = std::max(m_afSurfX[i], 0.0f), y = m_afSurfY[i];
    if (used == 0) {
      xmin = xmax = x;
      ymin = ymax = y;
    } else {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
    used++;
  }
  if (used == 0) return 0;
  if (xmax - xmin < 2) {
    xmin -= 1;
    xmax += 1;
  }
  return 1;
}

float CSlipCircleBase::SearchRadius(float xc, float yc, float Rmin, float Rmax, float& R, int& flag) {
  m_nTrials = 0;
  float best = 1e10f, Rbest = Rmax;
  flag = -1;
  const float D = get_dist(xc, yc, 0.0f, 0.0f);
  float r = Rmax;
  int passes = 0;
  for (; passes < kMaxTrials && r > 1.0f && r >= Rmin; passes++) {
    const float K = CircleFactor(xc, yc, r);
    if (K < kNoFactor) {
      if (passes == 0) {
        best = K;
        Rbest = r;
        flag = 1;
      } else if (K < best) {
        best = K;
        Rbest = r;
        flag = -1;
      }
      m_afTrialR[kMaxTrials - 1 - m_nTrials] = r;
      m_afTrialK[kMaxTrials - 1 - m_nTrials] = K;
      m_nTrials++;
    }
    const float old = r;
    r -= m_fRadiusStep;
    // The circle through the origin (the left toe) is always among the trials.
    if (old > D && r < D) r = D;
  }
  if (passes == 1) flag = -1;
  if (flag == -1) {
    float h = m_fRadiusStep;
    for (int pass = 0; pass < 2; pass++) {
      const float start = Rbest - h / 2;
      h /= 10;
      for (int k = 1; k <= 11; k++) {
        const float rr = start + k * h;
        if (rr <= kEps) continue;
        const float K = CircleFactor(xc, yc, rr);
        if (K < kNoFactor && K < best) {
          best = K;
          Rbest = rr;
        }
      }
    }
  }
  R = m_nTrials > 0 ? Rbest : Rmax;
  m_nSearchState = best < kNoFactor ? kSlipSearchFound : kSlipSearchNone;
  return best;
}

CSlipCircleBase::CentreRadii CSlipCircleBase::SearchCentreRadii(float x, float y, float xEdge) {
  CentreRadii c;
  float Rmin = 1.0f, Rmax = get_dist(x, y, xEdge, 0.0f);
  const float span = Rmax - 1.0f;
  c.R = c.Rnone = Rmax;
  c.evaluated = 1;
  for (int grow = 0; grow < 100; grow++) {
    float r = 0;
    int flag = -1;
    const float k = SearchRadius(x, y, Rmin, Rmax, r, flag);
    if (k > kNoFactor) {
      if (!c.any) c.Rnone = r;
      break;
    }
    if (!c.any || k < c.K) {
      c.K = k;
      c.R = r;
    }
    c.any = 1;
    if (flag != 1) break;
    Rmin = Rmax;
    Rmax += 0.2f * span;
  }
  c.slideDir = m_nSlideDir;
  return c;
}

CSlipCircleBase* CSlipCircleBase::SearchWorker(int) { return nullptr; }

float CSlipCircleBase::SearchOneRectangle(float X1, float Y1, float X2, float Y2, float& xc, float& yc, float& R,
                                          int& dirX, int& dirY) {
  dirX = dirY = 0;
  float bxmin = 0, bxmax = 0, bymin = 0, bymax = 0;
  SearchBounds(1, 1, bxmin, bxmax, bymin, bymax);
  const float xEdge = std::max(bxmax, bymax);
  const float step = m_fGridStep > kEps ? m_fGridStep : 1.0f;
  const int nx = std::max(1, static_cast<int>((X2 - X1 + 0.0001f) / step));
  const int ny = std::max(1, static_cast<int>((Y2 - Y1 + 0.0001f) / step));
  const float sx = (X2 - X1) / nx, sy = (Y2 - Y1) / ny;
  if (m_pCanvas && !m_pCanvas->FindLayer("XS")) m_pCanvas->Add_Layer("XS", 7);

  float best = 10001.0f, maxK = 0;
  int bi = -1, bj = -1;
  float bx = xc, by = yc, bR = R;
  bool cancelled = false;
  int lastDir = -1;
  char line[128];
  // One centre's result, taken in the grid's order.
  const auto take = [&](int i, int j, float x, float y, const CentreRadii& c) {
    CMessageCapture::Replay(c.notes);
    if (c.evaluated) lastDir = c.slideDir;
    if (!c.any) {
      if (m_pCanvas) {
        std::snprintf(line, sizeof line, "(%.3f,%.3f)---%.3f K=%.3f", x, y, c.Rnone, c.K);
        tell_error(0, line);
      }
      return;
    }
    if (c.K <= best) {
      best = c.K;
      bi = i;
      bj = j;
      bx = x;
      by = y;
      bR = c.R;
    }
    maxK = std::max(maxK, c.K);
    if (m_pCanvas) {
      std::snprintf(line, sizeof line, "(%.3f,%.3f)---%.3f K=%.3f", x, y, c.R, c.K);
      tell_error(0, line);
      std::snprintf(line, sizeof line, "%.3f", c.K);
      m_pCanvas->Write_Text(1000 * x, 1000 * y, c.R, 1000 * 0.2f * m_fGridStep, 0, line, "STANDARD", "XS",
                            "BYLAYER", "BYLAYER");
    }
  };
  const auto inside = [&](float x, float y) { return SurfaceHeightAt(x, 1) < y && SurfaceHeightAt(x, 0) < y; };

  int threads = std::max(1, m_nSearchThreads);
  for (int w = 1; w < threads; w++)
    if (!SearchWorker(w)) threads = w;
  if (threads <= 1) {
    for (int i = 0; i <= nx && !cancelled; i++) {
      const float x = X1 + i * sx;
      for (int j = 0; j <= ny; j++) {
        if (IsCancelled()) {
          cancelled = true;
          break;
        }
        const float y = Y1 + j * sy;
        if (!inside(x, y)) continue;
        take(i, j, x, y, SearchCentreRadii(x, y, xEdge));
      }
    }
  } else {
    // The centres in the grid's order; every worker finds for its centres
    // what this object would, and the results are taken in that order, so the
    // search ends as the one-thread search does.
    struct Centre {
      int i, j;
      float x, y;
    };
    std::vector<Centre> centres;
    for (int i = 0; i <= nx; i++) {
      const float x = X1 + i * sx;
      for (int j = 0; j <= ny; j++) {
        const float y = Y1 + j * sy;
        if (inside(x, y)) centres.push_back({i, j, x, y});
      }
    }
    std::vector<CentreRadii> results(centres.size());
    std::vector<char> done(centres.size(), 0);
    // The threads take the centres with the most circles first (a centre's
    // radii reach from its farthest circle down), so that none is left with
    // a long centre when the others have finished: the results still go by
    // the grid's order.
    std::vector<int> order(centres.size());
    std::vector<float> reach(centres.size());
    for (size_t k = 0; k < centres.size(); k++) {
      order[k] = static_cast<int>(k);
      reach[k] = get_dist(centres[k].x, centres[k].y, xEdge, 0.0f);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return reach[a] > reach[b]; });
    m_bSearchStopSeen.store(false);
    ParallelParts(
        static_cast<int>(centres.size()), threads,
        [&](int n, int w) {
          const int k = order[static_cast<size_t>(n)];
          CSlipCircleBase* calc = w == 0 ? this : SearchWorker(w);
          CMessageCapture capture;
          results[k] = calc->SearchCentreRadii(centres[k].x, centres[k].y, xEdge);
          results[k].notes = capture.Take();
          done[k] = 1;
        },
        [&] { return IsCancelled() != 0; });
    for (size_t k = 0; k < centres.size() && !cancelled; k++) {
      if (!done[k]) {
        cancelled = true;
        break;
      }
      take(centres[k].i, centres[k].j, centres[k].x, centres[k].y, results[k]);
    }
    if (!cancelled && m_bSearchStopSeen.load()) cancelled = true;
    // The next circle starts from the direction the last one left, as after one thread.
    if (lastDir >= 0) m_nSlideDir = lastDir;
  }
  if (!cancelled) {
    if (bi == 0) dirX = -1;
    if (bi == nx) dirX = 1;
    if (bj == 0) dirY = -1;
    if (bj == ny) dirY = 1;
  }
  if (bi >= 0) {
    xc = bx;
    yc = by;
    R = bR;
  }
  m_fGridMinK = best;
  m_fGridMaxK = maxK;
  m_nSearchState = cancelled ? kSlipSearchCancelled : (bi >= 0 ? kSlipSearchFound : kSlipSearchNone);
  return best;
}

float CSlipCircleBase::SearchRectanglesFrom(float xmin, float xmax, float ymin, float ymax, float& xc, float& yc,
                                            float& R) {
  const float dx = xmax - xmin, dy = ymax - ymin;
  float X1 = xmin, X2 = xmin + dx, Y1 = ymax, Y2 = ymax + dy;
  float best = 10001.0f, bx = -5, by = 10, bR = 20, maxK = 0;
  int lastX = 0, lastY = 0;
  bool cancelled = false;
  // The best centre lies on its rectangle's edge and no rectangle beyond that
  // edge was searched (its lowest level reached, or its rectangles used up).
  bool bestOnEdge = false;
  char line[128];
  for (int i = 1; i <= 50; i++) {
    if (IsCancelled()) {
      cancelled = true;
      break;
    }
    std::snprintf(line, sizeof line, "Rect %d: X=%.3f->%.3f  Y=%.3f->%.3f\n", i, X1, X2, Y1, Y2);
    tell_error(0, line);
    float x = bx, y = by, r = bR;
    int dirX = 0, dirY = 0;
    const float K = SearchOneRectangle(X1, Y1, X2, Y2, x, y, r, dirX, dirY);
    if (m_nSearchState == kSlipSearchCancelled) cancelled = true;
    if (m_nSearchState == kSlipSearchFound && K <= best) {
      best = K;
      bx = x;
      by = y;
      bR = r;
      bestOnEdge = dirX != 0 || dirY != 0;
    }
    maxK = std::max(maxK, m_fGridMaxK);
    if (cancelled) break;
    if (dirX == 0 && dirY == 0) break;
    if (i > 1 && dirX == -lastX && dirY == -lastY) {
      bestOnEdge = false;  // the rectangle beyond was the one before
      break;
    }
    if (i == 50) break;
    if (dirX == 1) {
      X1 = X2;
      X2 = X2 + dx / 2;
    } else if (dirX == -1) {
      X2 = X1;
      X1 = X1 - dx / 2;
    }
    if (dirY == 1) {
      Y1 = Y2;
      Y2 = Y2 + dy / 2;
    } else if (dirY == -1) {
      Y2 = Y1;
      Y1 = std::max(Y1 - dy / 2, 1.0f);
      if (std::fabs(Y2 - Y1) < kEps) break;
    }
    lastX = dirX;
    lastY = dirY;
    bestOnEdge = false;  // the next rectangle lies beyond the edge
  }
  xc = bx;
  yc = by;
  R = bR;
  m_fGridMinK = best;
  m_fGridMaxK = maxK;
  m_nSearchState = cancelled ? kSlipSearchCancelled : (best < kNoFactor ? kSlipSearchFound : kSlipSearchNone);
  m_nBestOnEdge = !cancelled && bestOnEdge;
  return best;
}

float CSlipCircleBase::SearchRectangles(float& xc, float& yc, float& R) {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  if (!SearchBounds(1, 1, xmin, xmax, ymin, ymax)) {
    m_nSearchState = kSlipSearchNone;
    return 0;
  }
  if (xmax < ymax) xmax = ymax;
  if (xmax - xmin > 2 * ymax) xmax = xmin + 2 * ymax;
  return SearchRectanglesFrom(xmin, xmax, ymin, ymax, xc, yc, R);
}

float CSlipCircleBase::RefineCentre(float& xc, float& yc, float& R, int passes) {
  const float saved = m_fGridStep;
  float h = m_fGridStep, K = 10001.0f, maxK = 0;
  int state = kSlipSearchNone;
  for (int pass = 0; pass < passes; pass++) {
    m_fGridStep = h / 5;
    int dirX = 0, dirY = 0;
    K = SearchOneRectangle(xc - h, yc - h, xc + h, yc + h, xc, yc, R, dirX, dirY);
    maxK = std::max(maxK, m_fGridMaxK);
    state = m_nSearchState;
    if (state == kSlipSearchCancelled) break;
    h /= 5;
  }
  m_fGridStep = saved;
  m_fGridMaxK = maxK;
  m_nSearchState = state;
  return K;
}
