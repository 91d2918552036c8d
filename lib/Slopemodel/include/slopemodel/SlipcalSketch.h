// Calculation sketches of the three slope kinds on a drawing canvas: 1 m of
// the model is 1000 drawing units, (dx, dy) is added to every point.
#pragma once

#include <functional>

#include "drawkit3d/base_sgt.h"

class CSlipcalData;
class CSlipcalData_DengHou;
class CSlipcalData_QingXie;
class CSlipcalData_FuZa;

// Strokes of one hatch or arrow row at most: a segment of any length costs a
// bounded drawing.
inline constexpr int kMaxStrokesPerSegment = 200;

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

// What the sketch overlays and the stored-result drawing ask of the slope
// calculation's engines. The calculation installs them; a drawing without
// them shows what the data alone can (search ranges, the strips).
struct CSlipcalEngineDrawing {
  // The slice engine's drawing of a circle: with its slices (whole 1) or only
  // the circle (0), offset (dx, dy) in drawing units.
  std::function<void(CSlipcalData& d, CBase_SGT* c, float dx, float dy, float cx, float cy, float r, int whole)>
      DrawCircle;
  // The strips' forces on a circle (the dummy circle (-10000, 10000, 0.1):
  // no surface, only the strips); for complex anchor design the engine's
  // anchor-design drawing.
  std::function<void(CSlipcalData& d, CBase_SGT* c, float dx, float dy, float cx, float cy, float r)> StripsOnCircle;
  // The residual-force engine: the slip line from the face point at height h
  // at angle a (degrees), 0 when it finds none; its drawing; the strips' forces on it.
  std::function<int(CSlipcalData& d, float h, float a, float* x1, float* y1, float* x2, float* y2)> SlipLine;
  std::function<void(CSlipcalData& d, CBase_SGT* c, float dx, float dy, float x1, float y1, float x2, float y2)>
      DrawLine;
  std::function<void(CSlipcalData& d, CBase_SGT* c, float dx, float dy, float x1, float y1, float x2, float y2)>
      StripsOnLine;
  // The polyline slip surface of complex data: its slices (or anchor design).
  std::function<void(CSlipcalData& d, CBase_SGT* c, float dx, float dy)> DrawPolyline;
};
extern CSlipcalEngineDrawing g_SlipcalEngines;

// Overlays by calculation target and slip-surface shape.
int DrawFuJia_DengHou(CSlipcalData_DengHou* d, CBase_SGT* c, float dx, float dy);
int DrawFuJia_QingXie(CSlipcalData_QingXie* d, CBase_SGT* c, float dx, float dy);
int DrawFuJia_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy);
int DrawYuanHu(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
int DrawZhiXian(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
int DrawZheXian_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy);
// A stored item's slip circle (x, y, r): kind 0 uniform, 1 inclined, 2
// complex, loaded from path and drawn by the slice engine. 1 in every case.
int DrawSlipcalItemResult(int kind, char* path, CBase_SGT* dxf, float x, float y, float r);

// The sketches: ground, soil, water, the given slip surface and the overlay.
int Draw_JianTu_DengHou(CSlipcalData_DengHou* d, CBase_SGT* c, float dx, float dy);
int Draw_JianTu_QingXie(CSlipcalData_QingXie* d, CBase_SGT* c, float dx, float dy);
int Draw_JianTu_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy);
