// The table method's calculation: for every section of the beam and every
// load separately the soil reaction p, the shears QL, QR and moments ML, MR
// just left and right of the section, from the coefficient tables, into
// the item's result rows (0 self weight, 1 full dead load, 2 full live load,
// 3 + k load k). Sign conventions: p positive in compression, M positive
// with the lower fibre in tension, Q as the integral of (p - load) from the
// left end (a downward force makes it drop by the force).
#pragma once

#include "calc/guo_item.h"
#include "calc/guo_tables.h"

class CGuoTableCalc {
 public:
  explicit CGuoTableCalc(CBeamGuoItem* item) : m_pItem(item) {}
  virtual ~CGuoTableCalc() = default;

  // 1, or -1 when the tables cannot be read (reported).
  int Calculate(float t);
  // The combined values at section i: combination 0 design, 1 characteristic.
  GuoSectionValue Combined(int combination, size_t section) const;
  // Fills the item's maxima: design, characteristic, single loads.
  void UpdateAllMaxima();

  // Element k of a distributed load split into forces of length e: its
  // resultant and the distance of the resultant from the load's start; 0
  // (and zeros) for a length or e below the tolerance.
  static int SplitDistributedLoad(int k, float q1, float q2, float length, float e, float* F, float* c);

 private:
  void UniformLoads(float t);
  void SingleLoads(float t);
  void EdgeLoads(float t);
  // The finite-beam force or couple rule for one load point xP and one
  // block at section x; atLoad set for the jump block at the load.
  float FiniteRule(bool couple, int block, float x, float xP, float t, bool& atLoad) const;
  void PointLoad(size_t row, int kind, float P, float xP, float t, int method);
  void DistributedOnBeam(size_t row, const CBeamLoad& load, float t, bool finite);
  float Blend(const float (*lower)[21], const float (*upper)[21], float s, float a, float d) const;

  CBeamGuoItem* m_pItem;
  std::shared_ptr<const GuoTables> m_tables;  // held while the loads are evaluated
  const GuoTables* m_pTables = nullptr;
  int m_nLower = 0, m_nUpper = 1;
  float m_fWeight = 0;
  static constexpr float kEps = 0.000005f;
};
