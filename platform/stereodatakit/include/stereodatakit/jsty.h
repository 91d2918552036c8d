// The calculation object of the stereographic data object: checks the wedge
// of planes A and B under the slope faces, finds coinciding planes, draws the
// projection of the data object's kind onto a net centred on the drawing
// origin, and reads net coordinates back from drawing points.
#pragma once

#include "stereodatakit/projection.h"
#include "stereodatakit/wedge_ty.h"

class CBase_SGT;
class CRTF;

class CWedge_JSTY_Base {
 public:
  virtual ~CWedge_JSTY_Base() = default;

  void SetData(CWedge_TYEXT* data) { m_pData = data; }
  CWedge_TYEXT* GetData() const { return m_pData; }

  // Draws the net and the kind's construction; 1, or 0 without data or canvas.
  virtual int Draw(CBase_SGT* canvas, int reserved);
  // 1 when planes A and B form a wedge that can slide out of the slope face:
  // they meet in a line that plunges out of the face, below the face's dip in
  // its direction and (with a slope top) above the top's.
  int Check_Wedge() const;
  // The number of pairs among planes A, B, the slope face and the slope top
  // (when present) that coincide; above 0 stops a wedge calculation.
  int IsMianChongHe() const;
  // Net coordinates of a drawing point in degrees: longitude from the centre
  // towards east, latitude towards north. 0 outside the net.
  int Cal_Point_JingWeiDu(float x, float y, float& longitude, float& latitude) const;
  // The factor of safety of the wedge of planes A and B sliding on their line of
  // intersection, by the normal forces that balance its weight on the two planes
  // (a plane that lifts off carries none, and the wedge slides on the other).
  // Written into the open book when one is given. 1 with the factor; 0 with a
  // message in the book when the planes form no wedge or when cohesion or water
  // is asked for, which need the wedge's size this object does not build.
  int Cal_SafetyFactor(float& fs, CRTF* book) const;

  float m_fRadius = 100.0f;  // radius of the net in drawing units

 protected:
  CStereoProjection Net() const;
  CWedge_TYEXT* m_pData = nullptr;
};

class CJsTYFactory {
 public:
  // A new calculation object for the mode (0 hosted, 1 stand-alone); the caller deletes it.
  static CWedge_JSTY_Base* GreatePtr_JSTY(int mode);
};
