// The crack-controlled reinforcement run for one slab section. Kept in its own
// unit: the section calculators' header declares a calculation base of its own
// that cannot meet the slab's in one translation unit.
#pragma once

struct SlabCrackInput {
  int revise;
  float limit;
  int dMin, dMax, sMin, sMax;
  float h, cover, as, asC;
  int concrete;
  int barKind;  // 0 the calculator's default
  float M;      // N*mm
  float required;
};

// Returns the calculator's code; text (size bytes) receives the final bars.
int SlabCrackSection(const SlabCrackInput& in, char* text, int size, float& width, float& area);
