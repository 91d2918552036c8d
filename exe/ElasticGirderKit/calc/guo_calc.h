// The table method's calculation: for every section of the beam and every
// load separately the soil reaction p, the shears QL, QR and moments ML, MR
// just left and right of the section, from the coefficient tables, into
// the item's result rows (0 self weight, 1 full dead load, 2 full live load,
// 3 + k load k). Sign conventions: p positive in compression, M positive
// with the lower fibre in tension, Q as the integral of (p - load) from the
// left end (a downward force makes it drop by the force).
#pragma once

#include <string>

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
  // The tables the last calculation read (null before one, or when it failed).
  const GuoTables* Tables() const { return m_pTables; }

  // Maintenance, called by no command: the finite-beam reaction tables of the
  // program folder's new/ ("集中力.txt", "集中力偶.txt", "边荷载.txt"; rows of
  // 19 values at xi -0.9 ... 0.9) written with the end columns xi = -1 and 1
  // that the readers expect ("集中力--p新.txt", "集中力偶-p新.txt",
  // "边荷载-p新.txt"), each end from a parabola through its three nearest
  // values. Only the p blocks are written. 1.
  int PrepareReactionTables(const std::string& programFolder);
  // One file: the p blocks of the levels 0, 1, 2, 3, 5, 7, 10 (from 1 when
  // fromLevelZero is 0) found under "<word>t=<level>的p", rows rows each, the
  // row buffer taking `columns` (21) values. A missing source gives an empty
  // output; a missing level is skipped. 1; 0 when the output cannot be written.
  int ExtendReactionRows(const std::string& source, const std::string& output, const char* word, float* row,
                         int rows, int columns, int fromLevelZero);
  // The value at x of the parabola through the three points.
  static float FitParabola(float x1, float y1, float x2, float y2, float x3, float y3, float x);
  // Two more maintenance helpers beside it, called by no command: new/old.txt
  // of the program folder copied into new/new.txt as lines of source text
  // (a tab, out << " <line>" << endl), and the word "Test1" written into
  // new/new.txt. 1; 0 when new.txt cannot be written.
  static int QuoteOldText(const std::string& programFolder);
  static int WriteTestText(const std::string& programFolder);

  // Element k of a distributed load split into forces of length e: its
  // resultant and the distance of the resultant from the load's start: 1;
  // 0 (and zeros) for a length or e below the tolerance.
  static int SplitDistributedLoad(int k, float q1, float q2, float length, float e, float* F, float* c);

 private:
  // The table files this beam's loads read at flexibility t.
  void NeededTables(float t, bool* need) const;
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
