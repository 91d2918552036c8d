// The records the three beam methods share: one load, the item base data
// (code, factors, report options, sketch sizes), its extension for the
// beam-foundation interaction, and the reinforcement parameters with the
// extremes of the last design. Each reads and writes itself as comma lines
// of the item data files. Real values are single-precision, as stored.
#pragma once

#include <cstdio>

// Name tables the grids show and the reports print.
extern const char* const kBeamLoadClassNames[2];
extern const char* const kGuoLoadKindNames[7];
extern const char* const kBeamCodeNames[2];

// Longest line of an item data file, as the readers take it.
constexpr int kBeamLineSize = 290;

class CBeamLoad {
 public:
  // Reads one line "%d,%d,%f,%f,%f,%f"; a short line leaves the fields it
  // lacks. 1 when a line was read, 0 at the end of the file or without one.
  int Read(FILE* fp);
  int Write(FILE* fp) const;
  void CopyFrom(const CBeamLoad& other);

  int kind = 0;       // Guo: index into kGuoLoadKindNames; finite elements: 0 point, 1 distributed
  int loadClass = 0;  // 0 live, 1 dead
  float P1 = 100.0f;
  float P2 = 0.0f;
  float X1 = 5000.0f;
  float X2 = 0.0f;
  int beamLengthKind = 0;  // how the table engine took the beam for this load: 0 short, 1 long, 2 semi-infinite
  // Set by the finite-element calculation once the load is on an element, so
  // that a force on the node between two elements is taken once; not stored.
  int applied = 0;
};

class CBeamBaseData {
 public:
  CBeamBaseData() = default;
  CBeamBaseData(const CBeamBaseData&) = default;
  CBeamBaseData& operator=(const CBeamBaseData&) = default;
  virtual ~CBeamBaseData() = default;

  // The twelve lines; returns the integer after spacingFactor on the last
  // line (1 announces the item's extra line), 0 when it holds none, -1 when
  // the file ends before the twelve lines.
  int ReadBlock(FILE* fp);
  int WriteBlock(FILE* fp) const;
  void CopyFrom(const CBeamBaseData& other) { *this = other; }
  // Both values times the importance factor (gamma0, or K of the hydraulic code).
  int ApplyFactor(float* a, float* b) const;

  // Every sketch size in its order of derivation: the beam's length and
  // greatest height (m), its largest concentrated load and distributed
  // intensity, then the sizes that follow from them. 0.
  int DeriveSketchSizes(float L, float h, float maxConcentrated, float maxDistributed);
  // Sketch sizes, derived from the drawn beam.
  int SetSketchExtent(float L, float h);
  int SetBandHeight();
  int SetForceArrowLength();
  int SetLoadBandHeight();
  int SetTextOffset();
  int SetTextHeight();
  int SetArrowHeadSize();
  int SetMaxConcentratedLoad(float x);
  int SetMaxDistributedLoad(float x);
  int SetLoadArrowSpacing();
  int SetSupportSymbolSize();
  int SetDiagramMaxima(float a, float b, float c);
  int SetDiagramHeight0();
  int SetDiagramHeight1();
  int SetDiagramHeight2();
  // 1 when the diagram value b lies a text height or more from a or c.
  int ExceedsLabelGap(int kind, float a, float b, float c) const;

  int codeKind = 1;  // 0 hydraulic SL191-2008, 1 GB50010-2010
  float designSituationFactor = 1.0f;
  float structuralFactor = 1.2f;
  int reinforce = 1;
  int selfWeight = 1;
  float importanceFactor = 1.0f;
  float deadFactor = 1.2f;
  float liveFactor = 1.4f;
  float fullLiveLoad = 20.0f;
  float fullDeadLoad = 20.0f;
  float minElementLength = 1.0f;
  float drawScale = 1000.0f;
  int beamType = 0;  // not stored: how the table engine took the whole beam (0 short, 1 long)
  int reportKind = 0;
  float sketchLength = 1.0f;
  float sketchBeamHeight = 0;
  float bandHeight = 5.0f;
  float forceArrowLength = 0;
  float loadBandHeight = 0;
  float textOffset = 0;
  float textHeight = 0;
  float arrowHeadSize = 0;
  float maxConcentratedLoad = 1.0f;
  float maxDistributedLoad = 1.0f;
  float loadArrowSpacing = 0.2f;
  float supportSymbolSize = 0.3f;
  float diagramMax[3] = {0, 0, 0};
  float diagramHeight[3] = {0, 0, 0};
  float spacingFactor = 1.0f;
};

// Soil layers an interaction item can hold.
constexpr int kBeamMaxLayers = 50;

class CBeamInteractBaseData : public CBeamBaseData {
 public:
  // The base lines, then the interaction lines. A layer count outside
  // 1 ... 50 is refused with a message (0), the layers already held kept.
  int ReadBlock(FILE* fp);
  int WriteBlock(FILE* fp) const;
  void CopyFrom(const CBeamInteractBaseData& other) { *this = other; }

  float sketchTotalLength = 1.0f;
  float loadUnit = 0;  // r = h/32 of the load symbols, set by each sketch as it starts; not stored
  int layerCount = 1;
  int userMaterial = 0;
  int option2 = 0, option3 = 0;
  float beamUnitWeight = 25.0f;
  float beamModulus = 2.0f;  // 10^4 MPa
  float beamPoisson = 0.2f;
  float bedCoefficient = 1500.0f;
  float foundationModulus = 20.0f;
  float foundationPoisson = 0.2f;
  float layerEs[kBeamMaxLayers];
  float layerThickness[kBeamMaxLayers];
  int layerSoilKind[kBeamMaxLayers] = {};
  float compressionDepth = 5.0f;
  double distanceRatio = 0.02;

  CBeamInteractBaseData();
};

class CBeamReinforceData {
 public:
  int ResetResults();
  int Write(FILE* fp) const;
  // 1 when the line was read, 0 at the end of the file.
  int Read(FILE* fp);

  int stirrups = 1;
  int spareSwitch = 1;
  int arrangement = 1;  // 0 single, 1 double reinforcement
  int concreteGrade = 25;
  int mainBarGrade = 2;
  int stirrupGrade = 1;
  float stirrupSpacing = 100.0f;
  float adjustFactor = 1.0f;
  float cover = 70.0f;
  float maxLowerAs = 0;
  float maxUpperAs = 0;
  float maxAv = 0;
  int shearSectionOk = 1;
};
