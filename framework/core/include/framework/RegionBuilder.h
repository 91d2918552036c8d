// Closed regions from a heap of straight lines, as read from a drawing.
//
// Points closer than the tolerance become one numbered point, lines are cut
// where a point lies on them and where they cross, and every line is walked
// once in each direction, always taking the sharpest left turn. Bounded
// regions then come out counter-clockwise (positive area), the outer boundary
// of each connected drawing clockwise (negative area). TakeOuterLoop and
// TakeOuterLoopSplit take the outer boundaries out, hand the caller one or two
// runs of their points and number the remaining points.
//
// The builder knows nothing of soils or dams; its callers (the DXF imports of
// the dam dialog and of the seepage program) read m_aPoints and m_aLoops
// directly. Problems go to the message log at level 201 and the build goes on:
// "区域节点数超过1000 !" (a loop cut at 1000 points), "I J ... !" / "J I ... !"
// (a dead end whose way back was already walked: a broken drawing).
#pragma once

#include "mfc/collections.h"

// Most points a loop holds.
inline constexpr int kRegionLoopCapacity = 1000;
// Mark of a point not numbered yet.
inline constexpr int kRegionPointUnnumbered = -9999;

struct RegionLineRec {
  float x1 = 0, y1 = 0;  // start
  float x2 = 0, y2 = 0;  // end
  int p1 = 0, p2 = 0;    // 1-based numbers of the end points in m_aPoints; 0 before numbering
  int forward = 0;       // walked from start to end
  int backward = 0;      // walked from end to start
  // An arc between the ends, for drawings whose lines may bow; the imports
  // read straight lines only and leave both 0.
  int arc = 0;
  float sagitta = 0;
};

struct RegionPointRec {
  // kRegionPointUnnumbered, or the final node number given by TakeOuterLoop*:
  // 0, -1, -2, ... on the outer runs, 1, 2, ... inside.
  int mark = kRegionPointUnnumbered;
  float x = 0, y = 0;
};

struct RegionLoopRec {
  int count = 0;
  // 1-based point numbers in walking order; the first is not repeated at the end.
  int nodes[kRegionLoopCapacity] = {};
};

class CRegionBuilder {
 public:
  CRegionBuilder();
  virtual ~CRegionBuilder();

  // Appends a line, not yet numbered nor walked. 1.
  int AddLine(float x1, float y1, float x2, float y2);
  // Number of the first point closer than the tolerance to (x, y); otherwise
  // the point is appended (unnumbered) and the new count returned.
  int FindOrAddPoint(float x, float y);
  // The whole construction. Afterwards the first line starts at (0, 0) (every
  // coordinate moved with it), m_aPoints holds the merged points and m_aLoops
  // the loops without spikes. 1.
  int BuildRegions();
  // Removes every outer (clockwise) loop. On the one that holds point `start`
  // the `count` points from its last occurrence on are marked 0, -1, -2, ...
  // and their numbers appended to `nodes`; the points left in the other loops
  // are then numbered 1, 2, ... in the order they first appear. Returns one
  // more than the number of inner points numbered.
  int TakeOuterLoop(int start, int count, CArray<int>& nodes);
  // The same with two runs: the left run is numbered 0, -1, ..., the right run
  // continues the negative numbers after it.
  int TakeOuterLoopSplit(int leftStart, int leftCount, int rightStart, int rightCount, CArray<int>& leftNodes,
                         CArray<int>& rightNodes);

  CArray<RegionLineRec> m_aLines;
  float m_fTolerance;  // merge and cut tolerance, drawing units
  CArray<RegionPointRec> m_aPoints;
  CArray<RegionLoopRec> m_aLoops;

 protected:
  // The steps of BuildRegions, for a builder whose drawings need a step more
  // or the cuts in another order.
  void Shift();
  void NumberPoints();
  void CutAtPoints();
  void CutAtCrossings();
  // One cut of each kind, the first found in list order; whether one was made.
  bool CutOnceAtPoint();
  bool CutOnceAtCrossing();
  void RemoveDuplicates();
  void TraceLoops();
  void TraceLoop(int first, int forward);
  // The turn of the walk in degrees, from the routine's radians. A program's
  // builder may convert with its own constant: at a near tie the last float
  // bit decides which line the walk takes, and so how the regions come out.
  virtual float TurnInDegrees(float radians) const { return radians * 180 / 3.1415927f; }
  void CleanLoops();
  // Signed area of a loop over its points' coordinates.
  float LoopArea(const RegionLoopRec& loop) const;
  // Marks the count points of the loop from its last occurrence of `start`
  // with -(base + entries appended so far); appends their numbers.
  void TakeRun(const RegionLoopRec& loop, int start, int count, int base, CArray<int>& nodes);
  int NumberInnerPoints();
};
