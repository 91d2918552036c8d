// The table-method item: one free beam of length 2l on an elastic half-space
// with its loads, base data and reinforcement parameters; its "*.DJL2" data
// file, the flexibility index t and characteristic length L, and the result
// arrays the table engine fills. Positions are metres from the beam's
// midpoint, right positive.
#pragma once

#include <memory>
#include <vector>

#include "calc/beam_records.h"
#include "drawkit3d/jsbasedata.h"

// Most loads and calculation segments a table-method beam may hold.
constexpr int kGuoMaxLoads = 1000;
constexpr int kGuoMinSegments = 2;
constexpr int kGuoMaxSegments = 1000;
// Most concentrated forces the distributed loads on the beam may be split into.
constexpr int kGuoMaxSplitRows = 200000;

class CBeamGuoSpan {
 public:
  CBeamGuoSpan() = default;
  CBeamGuoSpan(const CBeamGuoSpan& other) { *this = other; }
  // Everything, unitLength and the loads included.
  CBeamGuoSpan& operator=(const CBeamGuoSpan& other);

  int ClearLoads();
  // The values the item's copy carries: all but unitLength, and copies of the loads.
  void CopyFrom(const CBeamGuoSpan& other);
  // Points on the beam are brought onto it, edge loads onto its outside.
  int ClampLoadPositions();
  // The span line and the loads; 0 for a load count outside 0 ... kGuoMaxLoads
  // or a file that ends before its loads (with a message), the span unchanged.
  int Read(FILE* fp);
  int Write(FILE* fp) const;
  int SelfWeightPerMetre(float* out) const;

  int segmentCount = 20;
  float halfLength = 5.0f;         // l (m)
  float foundationModulus = 20.0f;  // E0 (MPa)
  float beamModulus = 2.0f;        // E (10^4 MPa)
  float height = 0.5f;
  float width = 1.0f;
  float unitLength = 0.05f;  // length one force of a split distributed load stands for (m)
  float unitWeight = 25.0f;
  int userT = 0;
  std::vector<std::unique_ptr<CBeamLoad>> loads;
};

struct GuoSectionValue {
  float p = 0, QL = 0, QR = 0, ML = 0, MR = 0;
};

struct GuoMaximum {
  float p = 0, Q = 0, M = 0;
};

class CBeamGuoItem : public CJsBaseData {
 public:
  static constexpr const char* kTag = "AQUAVERN_RUANJIAN_ELASTICGIRDERKIT_V11";

  CBeamGuoItem();
  CBeamGuoItem(const CBeamGuoItem& other) : CJsBaseData(other) { *this = other; }
  // The input of another item: adoptedT, base data, span (its own
  // unitLength kept), reinforcement parameters and characteristicLength.
  CBeamGuoItem& operator=(const CBeamGuoItem& other);

  // 1 when read; 0 for a missing, foreign or damaged file (reported), the
  // item then keeping what it held.
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  int Is_HNT_GangJin() override { return base.codeKind == 1 ? 1 : 0; }

  int ComputeFlexibility(float* out) const;
  float ComputeCharacteristicLength(float* out) const;
  // Input the calculation cannot take, reported: 1 when it can go on.
  int CheckInput() const;
  // The whole calculation: 0 on success, -1 on failure (reported).
  int Calculate();
  // Maintenance of the reaction tables in the program folder's new/
  // (CGuoTableCalc::PrepareReactionTables); no command calls it. 1.
  int PrepareReactionTables();

  // For the table engine.
  int BuildSections();
  void ClearResults();
  int CombinationFactor(float* out, int combination, int row) const;
  int UpdateMaxima(float p, float QL, float QR, float ML, float MR, GuoMaximum* record) const;
  int DiagramScale(float* out, int type, const GuoMaximum* record) const;
  int PrepareSketch();

  float minHeight = 0.000001f;
  int fixedSketchSizes = 0;
  float adoptedT = 10.0f;
  float characteristicLength = 0;
  CBeamGuoSpan span;
  CBeamBaseData base;
  CBeamReinforceData reinforcement;
  std::vector<float> sections;
  std::vector<std::vector<GuoSectionValue>> values;        // 0 self weight, 1 full dead, 2 full live, 3 + i load i
  std::vector<std::vector<GuoSectionValue>> coefficients;  // as values
  std::vector<std::vector<GuoSectionValue>> splitRows;     // one per force of the split distributed loads
  GuoMaximum maxima[3];  // design combination, characteristic combination, single loads

 private:
  int ReadBody(FILE* fp);
};
