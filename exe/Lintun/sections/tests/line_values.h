// Tests reach a shape's values by their place in its data lines, the order a
// hand-written file gives them in; the shapes themselves only have named fields.
#pragma once

#include <vector>

#include "sections/LiningShapes.h"

namespace lining_test {

// Maps a concrete lining shape to a flat, indexed list of its values, so a test can read or change
// one by its place. The constructor finds the shape's class by dynamic_cast and hands Bind a type
// number and the field addresses; the accessors then go through those addresses. Nothing is
// copied: a write lands in the section itself, and a later ReadParams on that section shows up
// here. The section must therefore outlive this object, and a clone needs a LineValues of its own.
class LineValues {
 public:
  // A null pointer or a class with no branch below binds nothing: the object then tests false,
  // with type -1 and no values.
  explicit LineValues(const lining::CLiningSection* section) {
    using namespace lining;
    // Constness is dropped so that one class serves both reading and SetValue. A section that was
    // itself defined const may only be read through it.
    auto* s = const_cast<CLiningSection*>(section);
    // The first cast that succeeds wins, so a shape derived from another one listed here would
    // have to be tested before its base.
    if (auto* w = dynamic_cast<CLiningArchWall*>(s)) {
      // The order is the contract with the tests, which use bare indices: here 0 is the floor half
      // width, 3 the wall height and 6 the crown half angle. Inserting a field shifts all those
      // after it.
      Bind(3, {&w->m_fFloorHalfWidth, &w->m_fFloorThick, &w->m_fFloorK, &w->m_fWallHeight, &w->m_fWallThick,
               &w->m_fWallK, &w->m_fCrownHalfAngle, &w->m_fSpringThick, &w->m_fCrownThick, &w->m_fCrownK});
    } else if (auto* w = dynamic_cast<CLiningArchWallFillet*>(s)) {
      Bind(4, {&w->m_fFloorHalfWidth, &w->m_fFloorThick, &w->m_fFloorK, &w->m_fFilletRadius, &w->m_fFilletK,
               &w->m_fWallHeight, &w->m_fWallThick, &w->m_fWallK, &w->m_fCrownHalfAngle, &w->m_fSpringThick,
               &w->m_fCrownThick, &w->m_fCrownK});
    } else if (auto* w = dynamic_cast<CLiningArchWallInvert*>(s)) {
      Bind(5, {&w->m_fInvertHalfWidth, &w->m_fInvertHalfAngle, &w->m_fInvertThick, &w->m_fInvertK, &w->m_fWallHeight,
               &w->m_fWallThick, &w->m_fWallK, &w->m_fCrownHalfAngle, &w->m_fSpringThick, &w->m_fCrownThick,
               &w->m_fCrownK});
    } else if (auto* h = dynamic_cast<CLiningHorseshoe*>(s)) {
      Bind(9, {&h->m_fInvertRadius, &h->m_fInvertHalfAngle, &h->m_fInvertThickness, &h->m_fInvertResistK,
               &h->m_fSideRadius, &h->m_fSideAngle, &h->m_fSideThickness, &h->m_fSideResistK, &h->m_fCrownHalfAngle,
               &h->m_fCrownThickness, &h->m_fCrownResistK});
    } else if (auto* h = dynamic_cast<CLiningHorseshoeFlat*>(s)) {
      // The floor's coefficient comes before its thickness here, the reverse of the horseshoe
      // above.
      Bind(8, {&h->m_fFloorResistK, &h->m_fFloorThickness, &h->m_fSideRadius, &h->m_fSideAngle, &h->m_fSideResistK,
               &h->m_fCrownRadius, &h->m_fCrownHalfAngle, &h->m_fCrownResistK, &h->m_fSideFootThickness,
               &h->m_fCrownFootThickness, &h->m_fCrownThickness});
    } else if (auto* w = dynamic_cast<CLiningThreeCentreWall*>(s)) {
      // Reserved fields hold places too: without m_fReserved1 at 5, m_fInvertThickness would move
      // from 6 to 5.
      Bind(6, {&w->m_fInvertRadius, &w->m_fInvertHalfAngle, &w->m_fInvertResistK, &w->m_fHalfWidth, &w->m_fBottomRise,
               &w->m_fReserved1, &w->m_fInvertThickness, &w->m_fReserved2, &w->m_fReserved3, &w->m_fWallHeight,
               &w->m_fWallThickness, &w->m_fWallResistK, &w->m_fTopRise, &w->m_fReserved4, &w->m_fCrownRadius,
               &w->m_fCrownHalfAngle, &w->m_fCrownResistK, &w->m_fSpringThickness, &w->m_fCrownThickness,
               &w->m_fReserved5});
    } else if (auto* m = dynamic_cast<CLiningThreeCentreMetro*>(s)) {
      Bind(7, {&m->m_fInvertRadius, &m->m_fInvertHalfAngle, &m->m_fInvertResistK, &m->m_fHalfWidth,
               &m->m_fInvertThickness, &m->m_fWallHeight, &m->m_fWallThickness, &m->m_fWallResistK,
               &m->m_fCrownRadius, &m->m_fCrownHalfAngle, &m->m_fCrownResistK, &m->m_fCrownThickness});
    } else if (auto* w = dynamic_cast<CLiningArchWallOpen*>(s)) {
      // Both support kinds (15, 16) precede both coefficients (17, 18), as in the data line
      // "1,2,340,350".
      Bind(2, {&w->m_bShapeSymmetric, &w->m_fHalfSpan, &w->m_fWallHeight, &w->m_fWallThick, &w->m_fWallK,
               &w->m_fRightWallHeight, &w->m_fRightWallThick, &w->m_fRightWallK, &w->m_fCrownHalfAngle,
               &w->m_fSpringThick, &w->m_fCrownThick, &w->m_fCrownK, &w->m_fRightCrownAngle, &w->m_fRightSpringThick,
               &w->m_fRightCrownK, &w->m_nSupport, &w->m_nRightSupport, &w->m_fSupportK, &w->m_fRightSupportK});
    } else if (auto* t = dynamic_cast<CLiningTransition*>(s)) {
      Bind(12, {&t->m_nVariant, &t->m_fFloorHalfWidth, &t->m_fFloorThickness, &t->m_fFloorResistK, &t->m_fWallHeight,
                &t->m_fWallThickness, &t->m_fWallResistK, &t->m_fRoofThickness, &t->m_fRoofResistK,
                &t->m_fFilletRadius, &t->m_fUpperFilletResistK, &t->m_fLowerFilletResistK});
    } else if (auto* o = dynamic_cast<CLiningHorseshoeOpen*>(s)) {
      Bind(10, {&o->symmetric, &o->leftSupportKind, &o->rightSupportKind, &o->leftSupportK, &o->rightSupportK,
                &o->sideRadius, &o->sideAngle, &o->sideK, &o->sideKRight, &o->crownRadius, &o->crownHalfAngle,
                &o->crownK, &o->crownKRight, &o->sideFootThickness, &o->crownSpringThickness, &o->crownTopThickness});
    } else if (auto* w = dynamic_cast<CLiningHighWallArch*>(s)) {
      // Places match those of CLiningHorseshoeOpen, so index 10 is the crown half angle in both.
      Bind(11, {&w->m_nSymmetric, &w->m_nLeftSupport, &w->m_nRightSupport, &w->m_fLeftSupportK, &w->m_fRightSupportK,
                &w->m_fSideRadius, &w->m_fSideAngle, &w->m_fSideK, &w->m_fRightSideK, &w->m_fCrownRadius,
                &w->m_fCrownHalfAngle, &w->m_fCrownK, &w->m_fRightCrownK, &w->m_fFootThickness,
                &w->m_fSpringingThickness, &w->m_fCrownThickness});
    }
  }
  explicit operator bool() const { return !m_refs.empty(); }
  int Type() const { return m_type; }
  size_t ValueCount() const { return m_refs.size(); }
  // The index is unchecked and must be below ValueCount().
  double Value(size_t i) const { return m_refs[i].f ? double(*m_refs[i].f) : double(*m_refs[i].d); }
  float V(size_t i) const { return float(Value(i)); }
  int I(size_t i) const { return int(Value(i)); }
  // Const because only the section changes, not the list of addresses. An integer field drops the
  // fraction: 1.9 is stored as 1.
  void SetValue(size_t i, double v) const {
    if (m_refs[i].f) *m_refs[i].f = float(v);
    else *m_refs[i].d = int(v);
  }

 private:
  // Exactly one pointer is set, and it tells the field's type. The constructors are implicit so
  // that a braced list can mix float and int addresses.
  struct Ref {
    Ref(float* p) : f(p) {}
    Ref(int* p) : d(p) {}
    float* f = nullptr;
    int* d = nullptr;
  };
  void Bind(int type, std::vector<Ref> refs) {
    m_type = type;
    m_refs = std::move(refs);
  }
  int m_type = -1;
  std::vector<Ref> m_refs;
};

}  // namespace lining_test
