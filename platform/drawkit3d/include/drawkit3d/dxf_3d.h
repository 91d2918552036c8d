// The canvas with z: lines, wide lines, texts, circles and faces placed in
// space, for space-frame drawings. Coordinates are drawing units (the
// callers draw model metres times 1000); the 2-D pen state (colour, layer,
// line type, Push_ENV/Pop_ENV) is the canvas's.
#pragma once

#include "drawkit3d/base_sgt.h"

class CDXF_3D : public CBase_SGT {
 public:
  using CBase_SGT::Draw_Circle;
  using CBase_SGT::Draw_Line;
  using CBase_SGT::Draw_Pline;
  using CBase_SGT::Draw_Text;
  // p1, p2: three floats each. The width is not kept: R12 has no wide 3-D lines.
  void Draw_Line(const float* p1, const float* p2, float width = 1.0f);
  void Draw_Pline(const float* p1, const float* p2, float startWidth, float endWidth, float unused = 1.0f);
  DxfText* Draw_Text(float x, float y, float z, float height, float angle, const char* text);
  void Draw_Circle(float x, float y, float z, float r);
  // Four corners of three floats each (a triangle repeats the third).
  void Draw_3DFace(const float* p1, const float* p2, const float* p3, const float* p4);
};

// An empty in-memory 3-D drawing owned by the caller.
CDXF_3D* NewMem3DDxf();
