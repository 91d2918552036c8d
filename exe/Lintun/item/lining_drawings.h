// The item's result drawings while a calculation runs: the composite result
// drawing and one drawing per diagram kind, each receiving a copy of every
// pass's figure beside the earlier ones.
#pragma once

#include <array>
#include <vector>

#include "drawkit3d/base_sgt.h"

class CLiningItem;
struct CLiningLoads;

namespace lining {

class CLiningSection;
struct LiningMember;

// The inner and outer faces of each member of a chain (section coordinates,
// m), each face cut or carried on to where it meets the same face of the next
// member, so the outline closes at every corner as the shape gives it.
std::vector<std::array<std::vector<std::array<double, 2>>, 2>> ChainFaces(const CLiningSection& sec,
                                                                         const std::vector<LiningMember>& chain,
                                                                         int n);

// A new in-memory drawing with the text style "HZ" current.
void PrepareDrawing(CBase_SGT& c);

struct ResultDrawings {
  static constexpr int kDiagrams = 8;  // seven kinds, then the deformed shape
  CBase_SGT result;
  CBase_SGT diagram[kDiagrams];
  ResultDrawings();
};

// The figures of one pass from the section's last run: each diagram with its
// title into its own drawing, the sketch, diagrams and deformed shape laid out
// as the run figure in the result drawing, and with seismic action the
// seismic diagrams beside it.
void DrawRunFigures(const CLiningItem& item, const CLiningSection& section, int pass, ResultDrawings& out);

// The pens the shapes' own drawings share: a radius told by an arrow from its
// centre (cut, with a break mark, where longer than the height given), a
// thickness between two points told by two arrows, the crown's grouting over
// its angle, a circular face whose thickness runs with the angle (face 1
// inner, 2 outer; angles in radians), and the sketch's dimension sizes (a
// state of their own in colour 4, popped by the caller). Section coordinates
// in metres times s; the dimension's points in drawing units.
namespace shapepen {
std::array<double, 2> RadiusArrow(CBase_SGT& c, double cx, double cy, double R, double angleDeg, double height,
                                  bool cutLong, float s, float T, bool textAside = false);
void ArrowDimension(CBase_SGT& c, float x1, float y1, float x2, float y2, double value, float f, float h, bool byFirst);
void CrownGrouting(CBase_SGT& c, const CLiningLoads& L, double face, double cy, double thetaDeg, double g, float s,
                   float T);
void TaperedFace(CBase_SGT& c, double cx, double cy, double R, double a0, double a1, double t0, double t1, int face,
                 float s);
void SketchSizes(CBase_SGT& c, float T);
}  // namespace shapepen

// The picture of the book that tells which face is inner and which outer: a
// lining wall between the rock and the cavity with its two layers of bars.
void DrawBarFacesPicture(CBase_SGT& c);

}  // namespace lining
