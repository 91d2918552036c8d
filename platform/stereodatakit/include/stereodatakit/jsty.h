// The calculation object of the stereographic data object: checks the wedge
// of planes A and B under the slope faces, finds coinciding planes, draws the
// projection of the data object's kind onto a net centred on the drawing
// origin, and reads net coordinates back from drawing points.
#pragma once

#include <vector>

#include "stereodatakit/projection.h"
#include "stereodatakit/vector.h"
#include "stereodatakit/wedge_ty.h"

class CBase_SGT;
class CChang;
class CDXF_3D;
class DXF;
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
  // Cohesion and water take the wedge's size from its height and the slope
  // face and top (the water at its greatest, the wedge full of it).
  // Written into the open book when one is given. 1 with the factor; 0 with a
  // message in the book when the planes form no wedge, or when cohesion or
  // water is asked for on a wedge that rests on one plane only. With a book it
  // also writes the book's second drawing, the wedge in space, into the work
  // folder (empty when the planes form no wedge).
  int Cal_SafetyFactor(float& fs, CRTF* book) const;

  // The statistics of the structural planes (kind 8): the pole density in per
  // cent of the poles within a cone of 1 per cent of the hemisphere around each
  // node of a mesh over the net. 1 with the field filled; 0 without planes.
  // It also writes the book's second drawing, the density contours on the
  // net with the poles, into the work folder.
  int Statistics(CChang* field, int reserved) const;
  // The number of planes in each dip-direction sector of the rose diagram
  // (360 / interval sectors from north, clockwise) and in each dip sector
  // (90 / interval sectors from the horizontal).
  std::vector<int> RoseDipDirections() const;
  std::vector<int> RoseDips() const;
  int RoseInterval() const;
  // The rose diagram's dip-direction sector under a drawing point: its first
  // direction in degrees, kept so that the next drawing marks it; -1 when the
  // point hits no sector.
  float WhichQX_MousePoint(float x, float y);

  // The wedge of planes A and B in space (metres, x east, y north, z up, the
  // toe at the origin): its faces on the slope face, the top, and planes A and
  // B, the top taken through the face's crest at the wedge's height. 1, or 0
  // when the planes form no wedge.
  int Draw_Wedge(CDXF_3D* dxf) const;
  // The corners of that wedge: toe, A-face-top, B-face-top, A-B-top.
  int WedgeCorners(SPoint3D* corners) const;

  float m_fRadius = 100.0f;  // radius of the net in drawing units
  int m_nHitSector = -1;     // the rose sector the last hit found

 protected:
  CStereoProjection Net() const;
  void DrawRose(CBase_SGT* canvas) const;
  int FillDensity(CChang* field) const;
  // Each calculation writes the second drawing anew, so that a book never shows
  // the drawing of an earlier run; nothing without a work folder.
  int WriteSecondDrawing(const DXF& drawing) const;
  CWedge_TYEXT* m_pData = nullptr;
};

// The space drawing as seen from azimuth (degrees clockwise from north) and
// elevation above the horizon, drawn into the plane drawing.
void ProjectSpaceDrawing(const DXF& space, DXF& plane, float azimuth = 135.0f, float elevation = 30.0f);

class CJsTYFactory {
 public:
  // A new calculation object for the mode (0 hosted, 1 stand-alone); the caller deletes it.
  static CWedge_JSTY_Base* GreatePtr_JSTY(int mode);
};
