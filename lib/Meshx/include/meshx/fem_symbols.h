// Drawing symbols of the finite-element drawings: supports, concentrated and
// distributed loads, internal-force diagrams. Positions, lengths, sizes and
// text heights are model metres (drawn ×1000 in millimetres); angles are
// radians. A symbol drawn at an angle is built in a temporary drawing with
// the target's pen and inserted rotated.
#pragma once

#include "mfc/collections.h"

class CBase_SGT;
class CDXF_3D;

int DrawFix(CBase_SGT* dxf, float x, float y, float size);
int DrawPin(CBase_SGT* dxf, float length);
int DrawRoundPin(CBase_SGT* dxf, float size);
int DrawSping(CBase_SGT* dxf, float length);
int DrawRoundSping(CBase_SGT* dxf, float size);
int DrawKnownDisp(CBase_SGT* dxf, float size);
// Restraint kind 0 free, 1 spring, 2 fixed, 3 given displacement; rotation: the symbol of a rotation.
int DrawYueShu(int kind, int rotation, CBase_SGT* dxf, float x, float y, float size, float angle);
int Draw3DYueShu(int kind, int rotation, CDXF_3D* dxf, float x, float y, float z, float size, float dx, float dy,
                 float dz);
// A force arrow of `length` (signed) or, with moment set, an arc of radius `length`; 0 for a zero value.
// The arc is the same for either sign; only the text shows it.
int DrawOne2DJiZhongLi(CBase_SGT* dxf, float x, float y, int moment, float value, float length, float height,
                       float angle);
int DrawOne3DJiZhongLi(int moment, float value, CDXF_3D* dxf, float length, float height, float x, float y, float z,
                       float dx, float dy, float dz);
int DrawSix3DJiZhongLi(const float* F, CDXF_3D* dxf, float scale, float height, float radius, float x, float y,
                       float z, const float* matrix);
int DrawXianLoad(CBase_SGT* dxf, const float* xs, const float* ys, float q1, float q2, float angle, float scale,
                 float spacing);
// Load from distance a1 to a2 along the line xs, ys (a1, a2 are distances from its first end).
int DrawOne2DXianLoad(CBase_SGT* dxf, const float* xs, const float* ys, float q1, float q2, float a1, float a2,
                      float angleOffset, float scale, float spacing, float height);
// The same load given by its start distance and its loaded length.
int DrawOne2DXianLoadByLength(CBase_SGT* dxf, const float* xs, const float* ys, float q1, float q2, float start,
                              float length, float angleOffset, float scale, float spacing, float height);
int DrawOne3DXianLoad(int direction, float q1, float q2, float a1, float a2, CDXF_3D* dxf, float scale,
                      float spacing, float height);
int DrawThree3DXianLoad(const float* xs, const float* ys, const float* zs, float roll, const float* q1,
                        const float* q2, float a1, float a2, CDXF_3D* dxf, float scale, float spacing, float height);
int DrawOne2DNeiLi(const double* xs, const double* ys, float f1, CBase_SGT* dxf, CArray<float, float>& pos,
                   CArray<float, float>& left, CArray<float, float>& right, float f2, float height);
int DrawOne2DNeiLiOnArc(const double* xs, const double* ys, double cx, double cy, float f1, CBase_SGT* dxf,
                        CArray<float, float>& frac, CArray<float, float>& left, CArray<float, float>& right,
                        float f2, float height);
