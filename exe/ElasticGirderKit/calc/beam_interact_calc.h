// One calculation of an interaction item: the spans divided into beam
// elements on one foundation element of the item's model, solved, and the
// settlement, reaction, moments and shears collected at each span's result
// positions, and both calculation books written into the work folder.
// Diagrams and reinforcement are not made here.
#pragma once

#include <vector>

#include "calc/beam_interact.h"

// Division of a span of length L (m): the element length e starts as the
// item's minimum element length; e >= L gives one piece; k = int(L / e +
// 0.99) pieces of e (the last the rest), or n of L / n when k exceeds the
// maximum n; at least 5 of L / 5. 1, or 0 after a message for L or e not
// above 0 or n below 1, with n and e as they were.
int DivideInteractSpan(float L, int& n, float& e);

// Result positions of a span as fractions of its length, ascending, none
// closer than 1e-5: its load positions on the span, the division with at
// most 100 pieces, 0.5 and 1. 0 after a message for a span that cannot be
// divided.
int BuildResultPositions(const CBeamSpanEx& span, float minElementLength, std::vector<float>& positions);

// The reaction at abscissa x from reactions at ascending node abscissae,
// linear between nodes; 0 outside them.
float ReactionAt(const std::vector<float>& nodeX, const std::vector<float>& nodeP, float x);

struct CBeamPointResult {
  float x = 0;        // m from the beam's left end
  float w = 0;        // settlement, mm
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
  // 1 when solved and collected; 0 after a message: no spans, a span not
  // longer than 0 or with loads off it, a foundation out of range, a model
  // that cannot be built or solved.
  int Calculate(CBeamInteractItem& item);
  // The three places of every span whose section has a design shape, for
  // the span results times the importance factor (or K), when the item
  // asks for reinforcement; the item's greatest areas and section check
  // follow. Part of Calculate.
  void DesignReinforcement(CBeamInteractItem& item);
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

  std::vector<CBeamSpanResult> spans;
  std::vector<float> nodeX;         // m, every model node from the left
  std::vector<float> nodeReaction;  // kN/m, compression positive
  float greatestReaction = 0;
};
