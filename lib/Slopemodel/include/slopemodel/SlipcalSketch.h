// Calculation sketches of the three slope kinds on a drawing canvas: 1 m of
// the model is 1000 drawing units, (dx, dy) is added to every point.
#pragma once

#include "drawkit3d/base_sgt.h"

class CSlipcalData;
class CSlipcalData_DengHou;
class CSlipcalData_QingXie;
class CSlipcalData_FuZa;

// Strokes of one hatch or arrow row at most: a segment of any length costs a
// bounded drawing, while every segment a slope can have (up to 3 km) keeps a
// stroke every 300 units.
inline constexpr int kMaxStrokesPerSegment = 10000;

int DrawPoMian(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
int DrawShuiWeiFuHao(CBase_SGT* c, float x, float y, float level, float height);
int DrawShuiXian(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
int DrawHuaMianXian(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
int DrawJinDai(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
int DrawTuCeng_DengHou(CSlipcalData_DengHou* d, CBase_SGT* c, float dx, float dy);
int DrawTuCeng_QingXie(CSlipcalData_QingXie* d, CBase_SGT* c, float dx, float dy);
int DrawTuCeng_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy);
int DrawQuYu(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy, int region);
// The parts of a line that lie below the polyline (xs, ys) (drawing units).
int DrawShuiPingXianInPo(float dx, float dy, CBase_SGT* c, int n, const float* xs, const float* ys, float x1, float x2,
                         float y);
int DrawXianInPo(float dx, float dy, CBase_SGT* c, int n, const float* xs, const float* ys, float x1, float y1,
                 float x2, float y2);

// The water line that the item selects and, when a drawdown needs it, the
// line before the drawdown as well.
int DrawWaterLines(CSlipcalData* d, CBase_SGT* c, float dx, float dy);

// The basic sketch of any kind of slope: ground, water, the given slip
// surface and the soil boundaries, without the overlays of the calculation
// (those need the slope program's engines and are drawn there).
int Draw_JianTu_Basic(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
