// A soil column in the uniform-layer layout: layers above the origin level
// stacked upwards from y = 0, layers below it stacked downwards. The uniform
// data holds one for good; the inclined and complex data build one per x.
#pragma once

#include "slopemodel/SlipcalRecords.h"

class CSlipcalData;

namespace slipcal {

// Values a depth sum can add up (kind of SumTuCengValue).
enum SoilValue { kGamma = 0, kGammaSat = 1, kC = 2, kFai = 3, kRu = 4, kCWater = 5, kFaiWater = 6 };

struct SoilColumn {
  CWDTuCeng* up = nullptr;
  int nUp = 0;
  CWDTuCeng* lo = nullptr;
  int nLo = 0;

  // Index of the layer at distance d from the origin level (a depth when
  // lower); a point on an interface belongs to the layer farther out.
  int FindTuCeng(int lower, float d) const;
  // The layer holding height y, or nullptr for an empty table.
  CWDTuCeng* LayerAt(float y) const;
  // Sum of a value times thickness from the origin level to distance d.
  float SumTuCengValue(int lower, float d, int kind) const;
  // Weight (kN/m) of the column from (x, y) up to the surface; saturated when 1.
  float CalcTuZhuZhong(const CSlipcalData& s, float x, float y, int saturated, int upper) const;
  float GetTuZhuZhong(const CSlipcalData& s, float x, float y, int upper) const;
  // Cohesion (or vane strength) summed over the column from (x, y) to the surface (kN/m).
  float GetTuZhuNianJuLi(const CSlipcalData& s, float x, float y) const;
  float GetC_At(const CSlipcalData& s, float x, float y) const;
  float GetFai_At(const CSlipcalData& s, float x, float y) const;
  // Both of GetC_At and GetFai_At from one layer lookup.
  void Strength(const CSlipcalData& s, float x, float y, float* c, float* fai) const;
  // Weight (kN/m) of the soil over a slice corner (x, y), read at xs just
  // inside the slice on the upper (left) or lower (right) surface.
  float SideWeight(const CSlipcalData& s, float x, float y, float xs, int upper) const;
  // Weight of the slice whose base runs from (x1, y1) to (x2, y2) (kN/m).
  float SliceWeight(const CSlipcalData& s, float x1, float y1, float x2, float y2) const;
};

}  // namespace slipcal
