// Symbols of a 3-D structural model drawn into a 3-D drawing: restraints of
// a node, loads at a node or along a member, and members as prisms of their
// section. Every symbol is drawn in a local system whose origin is the node
// (or the member start) and whose x axis is the symbol (or member) axis; the
// caller places that system. Lengths are drawing units (mm). Values within
// 1e-6 of zero count as zero.
#pragma once

#include <array>
#include <vector>

#include "calcore/FPoint.h"

class CDXF_3D;

// A dashed wide line from a to b with dashes of length `dash` and gaps of
// `gap`, beginning and ending with a dash. 0 drawn; -1 (nothing drawn) for a
// gap not above 0 or a dash below 0. A dash below half its gap rounds to
// dashes of no length (points along the line).
int dxf_dash_pline3d(CDXF_3D* dxf, CFPoint a, CFPoint b, float dash, float gap, float width);

class CDrawYueshu {
 public:
  CDrawYueshu() = default;
  CDrawYueshu(const CDrawYueshu&) = default;
  CDrawYueshu& operator=(const CDrawYueshu&) = default;
  virtual ~CDrawYueshu() = default;

  // Translational kinds: 0 free, 1 rigid, 2 spring, 3 prescribed displacement.
  // Rotational kinds: 0 free, 1 fixed, 2 elastic, 3 prescribed rotation. 1.
  int Draw_Yueshu(CDXF_3D* dxf, int uKind, int rKind, float uValue, float rValue);
  // flag: draw the dashed axis when the symbol itself has no shaft.
  int Draw_U_Yueshu(CDXF_3D* dxf, int kind, float value, int flag);
  int Draw_R_Yueshu(CDXF_3D* dxf, int kind, float value);

  float m_fLineWidth = 30;
  float m_fSpringAmp = 200;
  float m_fHalfSquare = 200;
  int m_nCircleSegs = 30;
  float m_fCircleR = 80;
  float m_fArrowLen = 300;
  float m_fArrowHalfW = 50;
  float m_fLength = 1500;
};

class CDrawHezai {
 public:
  CDrawHezai() = default;
  virtual ~CDrawHezai() = default;

  // Force components along local x, y, z, then the moments about them.
  virtual void Draw_Basic_Force(CDXF_3D* dxf, float Fx, float Fy, float Fz, float Mx, float My, float Mz);
  // Load along a member of length L with ramps of length h at both ends:
  // q1 start values, q2 end values (axial, then the two transverse components).
  virtual void Draw_Distribu(CDXF_3D* dxf, float h, float L, const float* q1, const float* q2);

  void Draw_Force(CDXF_3D* dxf, const float* F);
  void Draw_Moment(CDXF_3D* dxf, const float* M);

  float m_fLineWidth = 30;
  float m_fArrowLen = 300;
  float m_fArrowHalfW = 30;
  int m_nArcPoints = 20;
  float m_fArcR = 800;
  int m_nArcOffset = 50;
  float m_fDistStep = 30;  // below 500 counts as 500
  float m_fDistArrowLen = 300;
  float m_fDistArrowHalfW = 30;

 private:
  // The wings (-H, -+B, 0) of an arrow ending at the origin along +x for F > 0, (+H, -+B, 0) for F < 0.
  void Form_Arrow_p(float F, float wings[2][3]) const;
  // The half circle of a moment above its axis.
  void Form_Moment_p(std::vector<std::array<float, 3>>& arc) const;
  void DrawGMoment(CDXF_3D* dxf, const float* M, const std::vector<std::array<float, 3>>& arc, int head,
                   const float wings[2][3]);
  int Form_Basic_Point(float h, float L, float q1, float q2, float* xs, float* ys, float& closeX, float& closeY) const;
  void Draw_Distribu_Force1(CDXF_3D* dxf, float h, float L, float q1, float q2);
  void Draw_Distribu_Force2(CDXF_3D* dxf, float h, float L, float q1, float q2);
  void Draw_Distribu_Force3(CDXF_3D* dxf, float h, float L, float q1, float q2);
  void TransverseDiagram(CDXF_3D* dxf, float h, float L, float q1, float q2, const float* M);
  void Draw_Distribu_Arrow(CDXF_3D* dxf, float x, float y, const float* M);
};

// Members as prisms: one 3-D face per section edge, no end faces; the section
// lies in the local y-z plane.
class CDrawGanjian {
 public:
  // Any polygon; its vertices are first moved so that their centroid is the
  // origin (the caller's arrays change).
  void draw_any_Ganjian(CDXF_3D* dxf, int n, float* y, float* z, float L);
  void draw_Local_Ganjian(CDXF_3D* dxf, float b, float h, float L);
  void draw_Local_T_Ganjian(CDXF_3D* dxf, float tw, float H, float B, float tf, float L);
  void draw_Local_I_Ganjian(CDXF_3D* dxf, float tw, float H, float B1, float t1, float B2, float t2, float L);

 private:
  void Prism(CDXF_3D* dxf, int n, const float* y, const float* z, float L);
};
