// Drawings of a soil-nail wall item: the calculation sketch and, per stage, the
// critical slip circle with its factor. Drawing units are mm of the wall.
#pragma once

#include "nalc/wall.h"

class DXF;
class CBase_SGT;

namespace nalc {

// The wall at stage k (0: the finished wall): ground, layers, water, nails (colour 1),
// anchors (6) and, for a composite wall, its curtain (152) and micro-piles (212).
void DrawWall(DXF& dxf, const CTDQData& w, int k, float dx, float dy);
// The same without the reinforcement: the stage's ground, pit level, layers and water.
// Without `water` the outside water line is left to the caller.
void DrawGround(DXF& dxf, const CTDQData& w, int k, float dx, float dy, bool water = true);
// The calculation sketch: the section with its hatched ground, the sizes of the pit, its
// steps and layers, the water, the layer table, the surcharges and the reinforcement
// with the nails' lengths and their total.
void DrawSketch(CBase_SGT& d, const CTDQData& w);
// The surcharges as the sketch draws them, the uniform ones reaching xRight (m), in
// the current colour.
void DrawLoadsTo(CBase_SGT& d, const CTDQData& w, float xRight);
// The water in front of the face from xLeft and behind it up to xRight (m), each level
// with its mark and depth, in the current colour; a level twice the pit depth down or
// deeper is left out.
void DrawGroundWater(CBase_SGT& d, const CTDQData& w, float xLeft, float xRight);
// The nailed block of the external stability: its base from the toe and its back.
void Draw_WaiBuSlipcalTuShi(CBase_SGT& d, const CTDQData& w);
// The sketch with the given circle of stage k cut into its slices, the soil layers and
// the face steps, all down to the wall's height below the toe; 0 when not written.
void Draw_TuTiao(CBase_SGT& d, const CTDQData& w, int k);
int Draw_TuTiao(const CTDQData& w, int k, const char* path);
// Writes the sketch; 0 when the file cannot be written.
int Draw_JianTu(const CTDQData& w, const char* path);
// The local pull-out drawing: every stage in a cell of a grid with its rupture line and
// angle, each nail labelled (a design: the length it needs there and its design tension;
// a check: its pull-out factor, length and resistance) and the anchors with their bond.
int DrawLocalResult(const CTDQData& w, const char* path);
void DrawLocalStage(CBase_SGT& d, const CTDQData& w, int c, float ox, float oy);
// Writes one drawing per stage circle, side by side: the stage, its circle (colour 2)
// and its factor.
struct StageCircle {
  int k;
  float x0, y0, R, K;
  const float* lengths = nullptr;  // the nails' lengths at the stage (count of them); their own when none
  int count = 0;
};
// A label of the pictures on their text layer in colour 7.
void Label(CBase_SGT& d, float x, float y, float height, float angle, const char* text);
// One stage's stability picture at (ox, oy): the stage, its nails with their lengths, the
// anchors and pipes set by then and the circle from where it enters the ground to where
// it leaves, with its centre and radius. `basic`: on the classic wall's result base (the
// finished pit, pile, layers and pipes under the stage's level); else on the stage's ground.
void DrawStageCircle(CBase_SGT& d, const CTDQData& w, const StageCircle& c, float ox, float oy, bool basic = false);
int DrawStabilityResult(const CTDQData& w, const StageCircle* circles, int count, const char* path, bool basic = false);
// One work condition for the step dialogs, each into a fresh in-memory drawing: the
// wall dug to condition c with its rupture line and the lengths of its nails (count
// of them), or with its slip circle and factor.
void Draw_JuBuKangLa(DXF& d, const CTDQData& w, int c, const float* lengths, int count);
void Draw_NeiBuSlipcal(DXF& d, const CTDQData& w, const StageCircle& c);

// A length as the sketches and result drawings label it, in whole millimetres: cut, never rounded up.
int MillimetreLabel(float metres);
// A nail's length on the drawings, in mm: up to the next 10 mm only when there is a remainder.
int NailLabelLength(float metres);
// The construction sheet inside the frame of the chosen sheet size: the front elevation
// of the nail and anchor grid with its spacings, breaks and section mark; section 1-1 with
// the hatched ground, levels, sizes, face layer, nails with their bars, pipes, anchors and
// the mesh; the face detail with its mesh, reinforcing bar and nail; each view titled
// with its scale. Sheet millimetres.
void Draw_SGT(CBase_SGT& d, const CTDQData& w);
void Draw_SGT_LiMianTu(CBase_SGT& d, const CTDQData& w, float x0, float y0);
void Draw_SGT_PouMianTu(CBase_SGT& d, const CTDQData& w, float x0, float y0);
void Draw_SGT_XiangTu(CBase_SGT& d, const CTDQData& w, float x0, float y0);
int Draw_SGT(const CTDQData& w, const char* path);

}  // namespace nalc
