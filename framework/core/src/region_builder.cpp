// Closed regions from straight lines: merging, cutting, walking and cleaning.
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "framework/RegionBuilder.h"

namespace {

float Dist(float x1, float y1, float x2, float y2) { return get_dist(x1, y1, x2, y2); }

// The two lines join the same two points, in either direction.
bool SamePair(const RegionLineRec& a, const RegionLineRec& b) {
  // Compares point numbers, not coordinates, so it holds only after NumberPoints has run.
  return (a.p1 == b.p1 && a.p2 == b.p2) || (a.p1 == b.p2 && a.p2 == b.p1);
}

bool SharePoint(const RegionLineRec& a, const RegionLineRec& b) {
  return a.p1 == b.p1 || a.p1 == b.p2 || a.p2 == b.p1 || a.p2 == b.p2;
}

}  // namespace

// The tolerance is in drawing units and decides both when two ends are one point and when a line
// passes through a point.
CRegionBuilder::CRegionBuilder() : m_fTolerance(0.001f) {}

CRegionBuilder::~CRegionBuilder() {
  m_aLines.RemoveAll();
  m_aPoints.RemoveAll();
  m_aLoops.RemoveAll();
}

int CRegionBuilder::AddLine(float x1, float y1, float x2, float y2) {
  RegionLineRec line;
  line.x1 = x1;
  line.y1 = y1;
  line.x2 = x2;
  line.y2 = y2;
  m_aLines.Add(line);
  return 1;
}

// Point numbers start at 1, so point n stands at m_aPoints[n - 1]. The first point nearer than the
// tolerance is reused, and its coordinates stay as they were.
int CRegionBuilder::FindOrAddPoint(float x, float y) {
  for (int i = 0; i < m_aPoints.GetSize(); ++i)
    if (Dist(m_aPoints[i].x, m_aPoints[i].y, x, y) < m_fTolerance) return i + 1;
  RegionPointRec p;
  p.x = x;
  p.y = y;
  m_aPoints.Add(p);
  return m_aPoints.GetSize();
}

// The order matters. Cutting compares point numbers, and duplicates show only after cutting: lines
// from 0 to 10 and from 4 to 14 on one axis become 0-4, 4-10 and 4-10, 10-14, and one 4-10 must go
// before the walk. The result is 1 in every case and says nothing about how many loops were found.
int CRegionBuilder::BuildRegions() {
  Shift();
  NumberPoints();
  CutAtPoints();
  CutAtCrossings();
  RemoveDuplicates();
  TraceLoops();
  CleanLoops();
  return 1;
}

// Drawing coordinates can be large (survey grids); working next to the origin
// keeps the single-precision tolerance tests meaningful.
void CRegionBuilder::Shift() {
  if (m_aLines.IsEmpty()) return;
  // Copied before the loop, because its first pass sets this very start point to 0. The points are
  // numbered afterwards, so their coordinates are relative to this origin too.
  const float a = m_aLines[0].x1, b = m_aLines[0].y1;
  for (RegionLineRec& l : m_aLines) {
    l.x1 -= a;
    l.y1 -= b;
    l.x2 -= a;
    l.y2 -= b;
  }
}

void CRegionBuilder::NumberPoints() {
  for (RegionLineRec& l : m_aLines) {
    l.p1 = FindOrAddPoint(l.x1, l.y1);
    // The end takes the coordinates of its numbered point, so lines that share a number meet
    // exactly and not just within the tolerance.
    l.x1 = m_aPoints[l.p1 - 1].x;
    l.y1 = m_aPoints[l.p1 - 1].y;
    l.p2 = FindOrAddPoint(l.x2, l.y2);
    l.x2 = m_aPoints[l.p2 - 1].x;
    l.y2 = m_aPoints[l.p2 - 1].y;
  }
}

void CRegionBuilder::CutAtPoints() {
  while (CutOnceAtPoint()) {
  }
}

bool CRegionBuilder::CutOnceAtPoint() {
  const float tol = m_fTolerance;
  for (int k = 0; k < m_aPoints.GetSize(); ++k) {
    const int num = k + 1;
    const float px = m_aPoints[k].x, py = m_aPoints[k].y;
    for (int i = 0; i < m_aLines.GetSize(); ++i) {
      // A copy, because the line is removed below and both pieces are made from it.
      const RegionLineRec l = m_aLines[i];
      if (l.p1 == num || l.p2 == num) continue;
      // A cut this close to an end would leave a piece no longer than the tolerance.
      if (Dist(px, py, l.x1, l.y1) <= tol || Dist(px, py, l.x2, l.y2) <= tol) continue;
      if (!JH_TestPointIn_LineSection(px, py, l.x1, l.y1, l.x2, l.y2, tol / 2)) continue;
      m_aLines.RemoveAt(i);
      RegionLineRec a = l, b = l;
      a.x2 = px;
      a.y2 = py;
      a.p2 = num;
      b.x1 = px;
      b.y1 = py;
      b.p1 = num;
      m_aLines.Add(a);
      m_aLines.Add(b);
      return true;
    }
  }
  return false;
}

void CRegionBuilder::CutAtCrossings() {
  while (CutOnceAtCrossing()) {
  }
}

// Cuts only line A of a crossing pair, one cut a call. Diagonals 1-2 and 3-4 of a square first
// give 1-5 and 5-2; a later call cuts 3-4 at the same point 5, and from then on the pieces share a
// point and are passed over.
bool CRegionBuilder::CutOnceAtCrossing() {
  const float tol = m_fTolerance;
  for (int i = 0; i < m_aLines.GetSize(); ++i) {
    for (int j = 0; j < m_aLines.GetSize(); ++j) {
      // A is copied because its pieces are added while it is still needed, and adding may move the
      // array; B is not read after that.
      const RegionLineRec a = m_aLines[i];
      const RegionLineRec& b = m_aLines[j];
      if (i == j || SharePoint(a, b)) continue;
      if (Dist(a.x1, a.y1, b.x1, b.y1) < tol || Dist(a.x1, a.y1, b.x2, b.y2) < tol ||
          Dist(a.x2, a.y2, b.x1, b.y1) < tol || Dist(a.x2, a.y2, b.x2, b.y2) < tol)
        continue;
      float ix = 0, iy = 0;
      if (!JH_GetInterPoint_LineSection_LineSection(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, ix, iy, tol))
        continue;
      // The crossing is a point even when it lies at an end of A: B is cut
      // there in its own turn.
      const int n = FindOrAddPoint(ix, iy);
      if (Dist(ix, iy, a.x1, a.y1) <= tol || Dist(ix, iy, a.x2, a.y2) <= tol) continue;
      RegionLineRec first = a, second = a;
      first.x2 = ix;
      first.y2 = iy;
      first.p2 = n;
      second.x1 = ix;
      second.y1 = iy;
      second.p1 = n;
      m_aLines.Add(first);
      m_aLines.Add(second);
      // Removed after the pieces are added at the end, so index i still names the line that was
      // cut.
      m_aLines.RemoveAt(i);
      return true;
    }
  }
  return false;
}

void CRegionBuilder::RemoveDuplicates() {
  // A line whose two ends merged into one point joins nothing and would give
  // the turn rule a ray without a direction.
  for (int i = m_aLines.GetSize() - 1; i >= 0; --i)
    if (m_aLines[i].p1 == m_aLines[i].p2) m_aLines.RemoveAt(i);
  // One line is removed at a time and the scan starts again, as the indexes have moved. The
  // earliest line of a pair stays. Two lines between the same points would give the turn rule two
  // equal rays.
  bool removed = true;
  while (removed) {
    removed = false;
    for (int i = 0; i < m_aLines.GetSize() && !removed; ++i) {
      for (int j = 0; j < m_aLines.GetSize(); ++j) {
        if (j == i || !SamePair(m_aLines[i], m_aLines[j])) continue;
        m_aLines.RemoveAt(j);
        removed = true;
        break;
      }
    }
  }
}

// Each line is to be walked once in each direction, as it borders a region on either side. Every
// pass marks one free direction and walks a loop from it, until no line has a free direction left.
void CRegionBuilder::TraceLoops() {
  for (;;) {
    int first = -1;
    for (int i = 0; i < m_aLines.GetSize(); ++i) {
      if (!m_aLines[i].forward || !m_aLines[i].backward) {
        first = i;
        break;
      }
    }
    if (first < 0) return;
    const int forward = m_aLines[first].forward ? 0 : 1;
    if (forward)
      m_aLines[first].forward = 1;
    else
      m_aLines[first].backward = 1;
    TraceLoop(first, forward);
  }
}

void CRegionBuilder::TraceLoop(int first, int forward) {
  // A loop is about 4 kB; built in place at the end of the list.
  m_aLoops.Add(RegionLoopRec());
  RegionLoopRec& loop = m_aLoops[m_aLoops.GetSize() - 1];
  const int s = forward ? m_aLines[first].p1 : m_aLines[first].p2;
  loop.nodes[0] = s;
  loop.count = 1;
  int cur = first, dir = forward;
  for (;;) {
    const RegionLineRec& c = m_aLines[cur];
    // The walk came from p and stands at q, whose point number is v.
    const float px = dir ? c.x1 : c.x2, py = dir ? c.y1 : c.y2;
    const float qx = dir ? c.x2 : c.x1, qy = dir ? c.y2 : c.y1;
    const int v = dir ? c.p2 : c.p1;
    // Lies above a full circle of 360 degrees, so a turn within the circle beats it. Taking the
    // smallest turn at every point keeps the walk along the border of one region; equal turns keep
    // the earlier line.
    float best = 400.0f;
    int next = -1, nextDir = 1;
    for (int i = 0; i < m_aLines.GetSize(); ++i) {
      if (i == cur) continue;
      const RegionLineRec& l = m_aLines[i];
      if (!l.forward && l.p1 == v) {
        const float a = TurnInDegrees(get_two_line_angle(px, py, qx, qy, l.x2, l.y2));
        if (a < best) {
          best = a;
          next = i;
          nextDir = 1;
        }
      }
      if (!l.backward && l.p2 == v) {
        const float a = TurnInDegrees(get_two_line_angle(px, py, qx, qy, l.x1, l.y1));
        if (a < best) {
          best = a;
          next = i;
          nextDir = 0;
        }
      }
    }
    if (next < 0) {
      // Dead end: back along the same line.
      next = cur;
      nextDir = dir ? 0 : 1;
      const RegionLineRec& back = m_aLines[next];
      if (nextDir ? back.forward : back.backward) tell_error(201, nextDir ? "I J ... !" : "J I ... !");
    }
    RegionLineRec& n = m_aLines[next];
    if (nextDir)
      n.forward = 1;
    else
      n.backward = 1;
    // Tested before the node is stored, so the walk cannot write past the node array.
    if (loop.count + 1 > kRegionLoopCapacity) {
      tell_error(201, "区域节点数超过1000 !");
      return;
    }
    loop.nodes[loop.count++] = nextDir ? n.p1 : n.p2;
    if ((nextDir ? n.p2 : n.p1) == s) return;
    cur = next;
    dir = nextDir;
  }
}

// Takes out spurs, where the walk went to a dead end and came back. In 1 2 5 2 3 the nodes around
// 5 are equal, so 5 and the second 2 go, leaving 1 2 3. The scan then starts again, because a
// longer spur folds up from its tip: 1 2 5 6 5 2 3 first becomes 1 2 5 2 3.
void CRegionBuilder::CleanLoops() {
  for (RegionLoopRec& loop : m_aLoops) {
    bool found = true;
    while (found && loop.count > 2) {
      found = false;
      for (int j = 0; j + 2 < loop.count; ++j) {
        if (loop.nodes[j] != loop.nodes[j + 2]) continue;
        for (int k = j + 1; k + 2 < loop.count; ++k) loop.nodes[k] = loop.nodes[k + 2];
        loop.count -= 2;
        found = true;
        break;
      }
    }
  }
  // Fewer than three nodes enclose nothing. Going backwards keeps the indexes still to be visited
  // valid.
  for (int i = m_aLoops.GetSize() - 1; i >= 0; --i)
    if (m_aLoops[i].count < 3) m_aLoops.RemoveAt(i);
}

// The area carries a sign, and the callers tell the outer contour from the inner regions by it.
float CRegionBuilder::LoopArea(const RegionLoopRec& loop) const {
  std::vector<float> xs, ys;
  for (int k = 0; k < loop.count; ++k) {
    const int p = loop.nodes[k];
    if (p < 1 || p > m_aPoints.GetSize()) continue;
    xs.push_back(m_aPoints[p - 1].x);
    ys.push_back(m_aPoints[p - 1].y);
  }
  return area_poli(static_cast<int>(xs.size()), xs.data(), ys.data());
}

// Takes count nodes from start, going round past the end of the loop: from 4 7 9 2 with start 9
// and count 3 come 9, 2, 4. With base 0 and an empty list their marks are 0, -1, -2. A start that
// is not in the loop leaves everything unchanged.
void CRegionBuilder::TakeRun(const RegionLoopRec& loop, int start, int count, int base, CArray<int>& nodes) {
  int sp = -1;
  for (int k = 0; k < loop.count; ++k)
    if (loop.nodes[k] == start) sp = k;
  if (sp < 0 || loop.count <= 0) return;
  for (int i = 0; i < count; ++i) {
    const int p = loop.nodes[(sp + i) % loop.count];
    if (p >= 1 && p <= m_aPoints.GetSize()) m_aPoints[p - 1].mark = -(base + nodes.GetSize());
    nodes.Add(p);
  }
}

int CRegionBuilder::NumberInnerPoints() {
  // Begins at 1 because the runs on the outer contour hold 0 and the negative numbers. The value
  // returned is one past the last number given: three inner points get 1 to 3 and the result is 4.
  int k = 1;
  for (const RegionLoopRec& loop : m_aLoops) {
    for (int j = 0; j < loop.count; ++j) {
      const int p = loop.nodes[j];
      if (p < 1 || p > m_aPoints.GetSize()) continue;
      if (m_aPoints[p - 1].mark == kRegionPointUnnumbered) m_aPoints[p - 1].mark = k++;
    }
  }
  return k;
}

// Needs the loops of BuildRegions. Every loop of negative area is removed, whether or not it holds
// start, so only the other loops remain for numbering.
int CRegionBuilder::TakeOuterLoop(int start, int count, CArray<int>& nodes) {
  for (int i = 0; i < m_aLoops.GetSize();) {
    if (LoopArea(m_aLoops[i]) < 0) {
      TakeRun(m_aLoops[i], start, count, 0, nodes);
      m_aLoops.RemoveAt(i);
    } else {
      ++i;
    }
  }
  return NumberInnerPoints();
}

int CRegionBuilder::TakeOuterLoopSplit(int leftStart, int leftCount, int rightStart, int rightCount,
                                       CArray<int>& leftNodes, CArray<int>& rightNodes) {
  for (int i = 0; i < m_aLoops.GetSize();) {
    if (LoopArea(m_aLoops[i]) < 0) {
      TakeRun(m_aLoops[i], leftStart, leftCount, 0, leftNodes);
      // The left run must come first, as its length is the base here: after 4 left nodes the first
      // right node is marked -4. A point in both runs keeps the right mark.
      TakeRun(m_aLoops[i], rightStart, rightCount, leftNodes.GetSize(), rightNodes);
      m_aLoops.RemoveAt(i);
    } else {
      ++i;
    }
  }
  return NumberInnerPoints();
}
