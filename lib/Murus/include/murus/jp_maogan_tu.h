// What the anchored walls' result diagrams read besides the engines' stage
// arrays: the envelope rows of a combination, and the value range the curves
// of a diagram share.
#pragma once

#include <initializer_list>
#include <vector>

// One envelope entry: a height, four shears and four moments.
struct JP_EnvelopeRow {
  float h = 0;
  float V[4] = {}, M[4] = {};
};

// Symmetric value range of the series (at least -1..1 when `unit`), widened by a tenth.
void JP_CurveRange(std::initializer_list<const std::vector<float>*> series, bool unit, float& lo, float& hi);
