// The pieces of the interaction item's drawings: its drawing sizes, the
// support symbol, the ground strip and the load symbols, shared by the
// sketches and the result diagrams.
#pragma once

#include "calc/beam_interact.h"

class CBase_SGT;

// Sizes derived from the beam: S drawing units a metre, T the beam's
// length and h the longest span's, t = h/40 texts, c = h/200 arrow heads,
// h/50 arrow spacing, u = h/100 supports, r = h/32 loads.
struct InteractDrawingSizes {
  float S = 1000, T = 1, h = 1, t = 0, c = 0, spacing = 0, u = 0, r = 0;
};
InteractDrawingSizes DeriveInteractDrawingSizes(CBeamInteractItem& item);

// Support code 0 free (nothing), 1 fixed, 2 hinged, with its ground line, u big.
void DrawInteractSupport(CBase_SGT& c, float x, float y, int code, float u);
// The ground from P1 to P2 with strokes every s below it.
void DrawGroundStrip(CBase_SGT& c, float x1, float y1, float x2, float y2, float s);
// How far the edge loads of a side (0 left, 1 right) reach beyond the end, drawing units.
float InteractEdgeExtent(const CBeamInteractItem& item, int side, float S);
// A new in-memory drawing with the text style the drawings use.
void NewInteractDrawing(CBase_SGT& c);
