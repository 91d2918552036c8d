// One calculation of an interaction item: the spans as line members of an
// easy input model, divided into beam elements and laid on one foundation
// element, solved; then span by span the settlement, reaction, moments and
// shears at the span's result positions, the governing values at both ends
// and over the span, the reinforcement, the result diagrams and both
// calculation books in the work folder.
#pragma once

#include <vector>

#include "calc/beam_easy_model.h"
#include "calc/beam_interact.h"

struct CBeamPointResult {
  float x = 0;        // m from the beam's left end
  float w = 0;        // vertical displacement, mm, upward positive (a settlement is negative)
  float p = 0;        // foundation reaction, kN/m, compression positive
  float moment[2] = {0, 0};  // left and right of the position, kN m, bottom tension positive
  float shear[2] = {0, 0};   // left and right, kN
};

struct CBeamSpanResult {
  std::vector<CBeamPointResult> points;
  // Left end, whole span, right end.
  float positiveMoment[3] = {0, 0, 0};
  float negativeMoment[3] = {0, 0, 0};
  float shear[3] = {0, 0, 0};
  // Reinforcement of the same three places (mm^2; stirrups within their
  // spacing) and its flags: a section too small for the moment with the
  // top or bottom in tension, tension steel above the greatest ratio (kept,
  // not shown), a section too small for the shear.
  int designed = 0;  // the places were designed
  float topAs[3] = {0, 0, 0};
  float bottomAs[3] = {0, 0, 0};
  float stirrupAs[3] = {0, 0, 0};
  int topShort[3] = {0, 0, 0};
  int bottomShort[3] = {0, 0, 0};
  int topOverRatio[3] = {0, 0, 0};
  int bottomOverRatio[3] = {0, 0, 0};
  int sectionFail[3] = {0, 0, 0};
};

class CBeamInteractResult {
 public:
  // 1 after a complete run: solved, collected, and with a work folder the
  // sketch, the diagrams and both books written; 0 after a message: no
  // spans, a span not longer than 0 or with loads off it, a foundation out
  // of range, a model that cannot be built or solved, a drawing or book
  // that cannot be written. A refused run leaves the last drawings and books.
  int Calculate(CBeamInteractItem& item);
  // The item's result positions rebuilt, then at each of them the
  // settlement, the moments and shears either side, and the governing
  // values of both ends and the whole span.
  void CollectSpanResults();
  // The governing moments and shear of span a's end at s (0 left, 1 right)
  // into place t, read just beside a couple or a force standing there.
  void CollectEndValues(int a, float s, int t);
  // The model's node reactions (compression negative) and, at every result
  // position, the reaction between its nodes, compression positive.
  void MapReactions();
  // The three places of every span whose section has a design shape, for
  // the span results times the importance factor (or K), when the item
  // asks for reinforcement. The item's greatest areas start again from 0
  // and its section check from 1: this method reports its areas place by
  // place, span by span. Run by Calculate.
  void DesignReinforcement();
  // The settlement, reaction, moment and shear diagrams and, with
  // reinforcement, the reinforcement diagram, top to bottom, into the
  // canvas; DrawResults writes them as the drawing of result entry 2 into
  // the work folder (nothing without one; 1 when written).
  void DrawDiagrams(const CBeamInteractItem& item, CBase_SGT& canvas) const;
  int DrawResults(const CBeamInteractItem& item) const;
  // The span results into a calculation book; detailed 1 writes the table
  // of every result position first and explains its columns. 1.
  int WriteResults(const CBeamInteractItem& item, CRTF& rtf, int detailed) const;
  void WritePointTables(CRTF& rtf) const;
  // The beam line at (x, y) with the item's support symbols. 1.
  int DrawBeamAxis(const CBeamInteractItem& item, float x, float y, CBase_SGT& canvas) const;
  // Each diagram with its labels and title, the beam's left end at the
  // canvas's origin; the reinforcement diagram reports 1.
  void DrawSettlementDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const;
  void DrawReactionDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const;
  void DrawMomentDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const;
  void DrawShearDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const;
  int DrawReinforcementDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const;
  // The ordinate scale of a diagram whose greatest magnitude is v: 1/v,
  // but 1 below a unit, so that small results are not blown up.
  static float ScaleFactor(float v);

  // A force (a point force, or an end of a partial linear load) or a
  // couple stands at the position s (fraction) of span a.
  int ForceStandsAt(int a, float s) const;
  int CoupleStandsAt(int a, float s) const;

  CBeamInteractItem* item = nullptr;
  // The item's models.
  CBeamEasyModel* model = nullptr;
  CFemDataEasy2D* input = nullptr;
  int spanCount = 0;
  int beamElementCount = 0;
  std::vector<CBeamSpanResult> spans;
  std::vector<float> nodeX;         // m, every model node from the left
  std::vector<float> nodeReaction;  // kN/m, in the model's sign: compression negative
  float greatestReaction = 0;
  float tolerance = 1e-6f;  // the smallest moment taken as positive
};
