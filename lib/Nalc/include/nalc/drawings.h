// Drawings of a soil-nail wall item: the calculation sketch and, per stage, the
// critical slip circle with its factor. Drawing units are mm of the wall.
#pragma once

#include <vector>

#include "nalc/classic.h"
#include "nalc/wall.h"

class DXF;
class CBase_SGT;

namespace nalc {

// The wall's section in millimetres at (ox, oy), as the stability check draws it under
// its circle: the ground hatched in front of the toe and behind the crest, the face, the
// layer bottoms across, the pile and the reinforced block.
void Draw_NeiBuSlipcalJianTu(CBase_SGT& d, const CTDQData& w, float ox, float oy);
// The calculation sketch: the base data's sketch (which sets the wall's drawing scale),
// the hatched ground, the sizes of the pit, its steps and layers, the water, the layer
// table, the surcharges and the nails' total length.
void DrawSketch(CBase_SGT& d, CTDQData& w);
// The nailed block of the external stability: its base from the toe and its back.
void Draw_WaiBuSlipcalTuShi(CBase_SGT& d, const CTDQData& w);
// Writes the sketch; 0 when the file cannot be written.
int Draw_JianTu(CTDQData& w, const char* path);
// A fresh canvas for a result drawing: its layers, the text style "HZ" and its tables.
void PrepareResultCanvas(CBase_SGT& d);
// The local pull-out picture of a stage in its cell: its rupture line and angle, each nail
// labelled (a design: the length it needs there and its design tension; a check: its
// pull-out factor, length and resistance) and the anchors with their bond.
void DrawLocalStage(CBase_SGT& d, const CTDQData& w, int c, float ox, float oy);
// The same picture with the rows the caller holds for the stage, nail i and anchor j at
// their index: what the step dialogs show of the stage they stand at, as a design
// (`design`: the length each nail needs and its design tension) or as a check.
void DrawLocalStage(CBase_SGT& d, const CTDQData& w, int c, float ox, float oy, bool design, const std::vector<StageNail>& nails,
                    const std::vector<StageNail>& anchors);
// Writes one drawing per stage circle, side by side: the stage, its circle (colour 2)
// and its factor.
struct StageCircle {
  int k;
  float x0, y0, R, K;
  const float* lengths = nullptr;  // the nails' lengths at the stage (count of them); their own when none
  int count = 0;
};
// Drawing units per metre, sketch size and text height of a result picture.
struct Sheet {
  float k, S, T;
};
// The result pictures: the sketch size and text height the engineer set, the scale such
// that the finished pit fills two thirds of the sketch size.
Sheet ResultSheet(const CTDQData& w);
// The base of the result pictures at (ox, oy) (drawing units): the finished pit with its
// depth, the face, the pile and the reinforced block, the layers and the pipes.
void DrawBasic(CBase_SGT& d, const CTDQData& w, float ox, float oy, const Sheet& g);
// The excavation level `depth` (m) below the wall top, from the pit side to the face.
void DrawLevelAt(CBase_SGT& d, const CTDQData& w, float depth, float ox, float oy, const Sheet& g);
// A label of the pictures on their text layer in colour 7.
void Label(CBase_SGT& d, float x, float y, float height, float angle, const char* text);
// One stage's stability picture at (ox, oy), on the result base (the finished pit, pile,
// layers and pipes) at the wall's drawing scale: the stage's level, its nails with their
// lengths, the anchors and pipes set by then and the circle from where it enters the
// ground to where it leaves, with its centre and radius. The classic wall stands a stage
// dug below the wall at the wall's foot; the composite wall (`composite`) at its depth.
void DrawStageCircle(CBase_SGT& d, const CTDQData& w, const StageCircle& c, float ox, float oy, bool composite = false);
// Every stage's picture in a cell of a grid, each cell named by its stage.
int DrawStabilityResult(const CTDQData& w, const StageCircle* circles, int count, const char* path, bool composite = false);

// A length as the sketches and result drawings label it, in whole millimetres: cut, never rounded up.
int MillimetreLabel(float metres);
// A nail's or a bond's length on the sheet and the pull-out labels, in mm: its whole
// centimetres and one more.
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
