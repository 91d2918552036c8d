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

// The sketch's dimension sizes the shapes' own sketches share: a state of
// their own in colour 4, popped by the caller.
namespace shapepen {
void SketchSizes(CBase_SGT& c, float T);
}  // namespace shapepen

// The picture of the book that tells which face is inner and which outer: a
// lining wall between the rock and the cavity with its two layers of bars.
void DrawBarFacesPicture(CBase_SGT& c);

}  // namespace lining
