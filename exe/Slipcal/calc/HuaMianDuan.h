// One slice of a slip surface as the slice records hold it: its four corners,
// the kind of its base, the strength on the base, the loads with their lever
// arms about the surface's moment centre and the forces a solution leaves.
#pragma once

class CBase_SGT;

namespace slipcal {

class CHuaMianDuan {
 public:
  virtual ~CHuaMianDuan() = default;

  // Base inclination (radians). A straight base is folded into (-pi, pi], an
  // arc base takes the mean of its ends' angles on the circle.
  float GetAlfa() const;
  // Base length (m): the chord for a straight base, the arc for an arc base.
  float GetBaseLength() const;
  // The top surcharge as one force: its magnitude and direction (radians).
  int GetResultant(float* magnitude, float* direction) const;
  // Nonzero when (x, y) lies inside the slice's outline, its corners scaled
  // by the given scale (a drawing's units against the slice's metres).
  int HitTest(float x, float y, float scale) const;
  // The slice and, unless outlineOnly, its forces as labelled arrows (the slice
  // query): weight, seismic force, base normal and pore force, mobilised shear
  // and reinforcement along the base, the interslice forces on both sides, the
  // top's surcharge and outside water. A point (x, y) goes to
  // (x0 + scale x, y0 + scale y).
  int Draw_TuTiaoLi(CBase_SGT* c, float x0, float y0, float scale, int colour, int outlineOnly) const;
  // One force: an arrow from (x1, y1) to (x2, y2) with its value ("%.3f") at the tail.
  static int DrawForceArrow(CBase_SGT* c, float x1, float y1, float x2, float y2, float textAngle, float value,
                            float height);

  float m_fTopX1 = 0.0f, m_fTopY1 = 8.0f;    // upper left corner, on the slope surface
  float m_fBaseX1 = 0.0f, m_fBaseY1 = 0.0f;  // lower left corner, on the slip surface
  float m_fTopX2 = 1.0f, m_fTopY2 = 8.5f;    // upper right corner
  float m_fBaseX2 = 1.0f, m_fBaseY2 = 0.5f;  // lower right corner
  int m_nBaseKind = 0;                       // 0 straight, 1 circular arc, 2 straight
  float m_fRadius = 10.0f;                   // of an arc base
  float m_fC = 10.0f;                        // cohesion on the base (kPa)
  float m_fFai = 25.0f;                      // friction angle on the base (radians)
  float m_fW = 20.0f;                        // weight (kN); after a drawdown, the weight after it
  float m_fW_BiLi = 0.0f;                    // arm of W about the centre: slice middle x minus centre x
  float m_fW_Before = 0.0f;                  // weight before a drawdown
  float m_fPx = 0.0f, m_fPy = 0.0f;          // top surcharge, horizontal and vertical (kN)
  float m_fPx_BiLi = 8.0f;                   // centre y minus the mean height of the slice top
  float m_fPy_BiLi = 0.0f;                   // slice middle x minus centre x
  float m_fTi = 0.0f;                        // surcharge's horizontal seismic force along an arc's tangent
  float m_fQv = 0.0f;                        // vertical seismic force of the weight
  float m_fQ = 0.0f;                         // horizontal seismic force of the weight
  float m_fQ_BiLi = 4.0f;                    // centre y minus the height Q acts at
  float m_fQv_BiLi = 0.0f;                   // slice middle x minus centre x
  float m_fU = 0.0f;                         // pore-water force on the base (kN)
  float m_fJ = 0.0f;                         // reinforcement force; after a solution J/K
  float m_fSx = 0.0f, m_fSy = 0.0f;          // hydrostatic force, horizontal and vertical
  float m_fSx_BiLi = 0.0f;                   // centre y minus the height of its line of action
  float m_fSy_BiLi = 0.0f;                   // its line of action's x minus centre x
  float m_fE1 = 0.0f, m_fE2 = 0.0f;          // interslice normal force, left and right side
  float m_fXc = 0.0f, m_fYc = 0.0f;          // the surface's moment centre, an arc base's centre too
  float m_fX1 = 0.0f, m_fX2 = 0.0f;          // interslice shear force, left and right side
  float m_fN = 0.0f;                         // normal force on the base
  float m_fN_BiLi = 0.0f;                    // base middle to the foot of the centre's perpendicular on the base line
  float m_fT = 0.0f;                         // mobilised shear force on the base
  float m_fT_BiLi = 0.0f;                    // distance of the centre from the base line
};

}  // namespace slipcal
