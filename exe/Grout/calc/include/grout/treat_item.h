// The ground-treatment item: the foundation, the soil layers, the replacement
// cushion (method 0) and one object of every pile-type method (1 to 12), the
// cost and duration inputs and the drawing settings; its file "*.GQTX" and
// its calculation into a calculation book.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "drawkit3d/jsbasedata.h"
#include "grout/treat_soil.h"
#include "mfc/cstring.h"
#include "settlement/layer_defo.h"

class CTreatItem;
class CBase_SGT;

extern const char* const G_strMethodName[13];
extern const char* const G_strPileLayout[3];

// Colours of the verdict lines of the book (0x00BBGGRR).
inline constexpr unsigned kSatisfiedColour = 0xFF0000;
inline constexpr unsigned kFailedColour = 255;

class CTreatFoundation {
 public:
  int Read(FILE* fp);
  int Write(FILE* fp) const;
  int WriteParams(FILE* fp) const;
  int Check() const;
  // The footing with its column stub, (x, y) the ground point over its centre,
  // lengths times k.
  int DrawSymbol(CBase_SGT& d, float k, float x, float y) const;
  bool IsStrip() const { return m_nType == 0; }

  int m_nType = 1;  // 0 strip, 1 rectangle
  float m_fD = 1.5f, m_fB = 3.6f, m_fL = 2.4f;
  float m_fN = 620.0f, m_fMx = 16.0f, m_fMy = 0.0f;
  float m_fP = 80.0f, m_fPmax = 100.0f;
  int m_nPressureMode = 0;  // 0 computed from the loads, 1 entered
  float m_fGama = 20.0f;
  float m_fX0 = 0.0f, m_fY0 = 0.0f;
  float m_fLs = 10.0f;  // total strip length for the cost, m
  int m_nCount = 10;    // footings for the cost
};

class CTreatCushion {
 public:
  CTreatCushion() { InitAngleTable(); }
  void InitAngleTable();
  int Read(FILE* fp);
  int Write(FILE* fp) const;
  float GetDiffusionAngle(float z) const;
  int Check() const;
  int WriteParams(FILE* fp) const;
  int WriteResults(FILE* fp);
  void CheckUnderlyingLayers(FILE* fp, std::vector<float>* depth, std::vector<float>* pressure) const;
  CTreatSoilLayers BuildCushionLayers(int treated) const;
  void BuildSettlementLayers(settlement::soil_date_xy& list, int treated, int whole) const;
  float GetCushionBearing() const;
  // The calculation layers the cushion begins in (below the base depth) and
  // ends in (above its bottom depth), as layer indices; -1 where none.
  void GetReplacedLayerRange(int& top, int& bottom) const;
  // Pressure at the cushion bottom spread over B + 2 z tan(theta) (and L likewise).
  float BottomPressure(float netPressure) const;
  // The section (and with the plan flag the plan) with its ground point at
  // (x, y): the sketch's, or with the construction flag the sheet's at the
  // item's scale.
  int Draw(CBase_SGT& d, int plan, float x, float y, int construction);
  // The result drawings, each written to its file; 1 when written.
  int DrawStressDistribution(const char* path);
  int DrawSettlementCurve(const char* path);
  int DrawConstructionDrawing(const char* path);
  // The widths the drawings are scaled by (m); -1 without outputs.
  int GetPlanExtent(float* e1, float* e2) const;
  int GetDrawingExtent(float* e1, float* e2) const;

  CTreatItem* m_pItem = nullptr;
  int m_nClass = 0;  // 0 A, 1 B, 2 C
  float m_fEs = 10.0f, m_fZ = 1.8f;
  float m_fB1 = 6.6f, m_fB2 = 5.6f, m_fL1 = 5.4f, m_fL2 = 4.4f;
  std::array<float, 7> m_fAngles{};
  float m_fTheta = 20.0f;
  float m_fFak = 200.0f;
  float m_fUnitCost = 100.0f, m_fUnitTime = 1.0f, m_fCostFactor = 1.0f, m_fTimeFactor = 1.0f;
  float m_fDrawBase = 1000.0f, m_fDrawScale = 1.0f, m_fDrawText = 50.0f;
  // The horizontal range of the last section drawn (m): the stress drawing
  // places its labels at its left end.
  float m_fDrawLeft = 0.0f, m_fDrawRight = 0.0f;
};

class CTreatMethod {
 public:
  static constexpr int kLayers = CTreatSoilLayers::kRecords;

  CTreatMethod();
  virtual ~CTreatMethod() = default;
  virtual std::unique_ptr<CTreatMethod> Clone() const { return std::make_unique<CTreatMethod>(*this); }

  // Slots in their order.
  virtual int WriteParameters(FILE* fp);
  virtual int Reserved(int) { return 1; }
  virtual int WriteResults(FILE* fp);
  virtual float GetCompositeBearing(float z, int upper);
  virtual CTreatSoilLayers& BuildCompositeLayers(CTreatSoilLayers& out, int treated) const;
  virtual void GetSettlementSoil(settlement::soil_date_xy& out, int treated, int whole);
  virtual float GetModulusFactor(int layer);
  virtual int Check();
  virtual float GetSinglePileCapacity() { return 0.0f; }
  virtual float GetLayerModulusFactor(int layer, int baseLayer, float& fspk) { return GetModulusFactor(layer); }

  // The method's block of the item file; Read gives 0 when a line lacks a
  // value of its format (a damaged file).
  virtual int Read(FILE* fp);
  virtual int Write(FILE* fp) const;

  float GetReplacementRatio() const;
  float SpacingFromRatio(float m) const;
  void SpacingFromLayout(float m, float& h, float& v) const;
  CString WriteSpacing(float m, int store);
  int GetDrawSteps(float& cx, float& cy) const;
  float GetPileCount(int* cols, int* rows, float stripLength) const;
  virtual void GetCushionPlanSize(float& width, float& length) const;
  float GetSoilBearing(float z, int upper) const;
  float GetLayerSoilBearing(int layer) const;
  float GetCorrectedCompositeBearing(float z, int upper);
  void GetTreatedLayerRange(int& top, int& bottom) const;
  void GetNaturalAngles(float* values) const;
  void GetSoilBearings(float* values) const;
  void GetCompositeModuli(float* values);
  void InitCompositeAngles(float* values, int store);
  int HasTwoPileZones() const;
  int WriteLayerTable(FILE* fp);
  int CheckTreatedLayers(FILE* fp, std::vector<float>* depth, std::vector<float>* stress);
  // The section (and plan) of the piles with the ground point at (x0, y0): the
  // sketch's (sheetMode 0) or the sheet's at the item's scale (1).
  int DrawTreatment(CBase_SGT& d, int withPlan, float x0, float y0, int sheetMode);
  // The result drawings, each written to its file; 1 when written.
  int DrawStressDiagram(const char* path);
  int DrawSettlementCurves(const char* path);
  int DrawConstructionDrawing(const char* path);

  float Diameter() const { return m_nDiameter / 1000.0f; }
  float CushionThick() const { return m_nCushionThick / 1000.0f; }
  float TipDepth() const;

  CTreatItem* m_pItem = nullptr;
  int m_nLayout = 0;
  float m_fSpacing = 1.5f, m_fRowSpacing = 1.5f;
  int m_nDiameter = 300;
  float m_fLength = 5.0f;
  float m_fFpk = 200.0f, m_fReserved = 200.0f, m_fStressRatio = 2.5f;
  int m_nFormula = 0;
  int m_nCushionThick = 300, m_nCushionExtend = 300;
  float m_fEsFactor = 1.0f;
  float m_fSketchWidth = 1000.0f, m_fDrawScale = 1.0f, m_fTextHeight = 40.0f;
  float m_fDrawLeft = 0.0f, m_fDrawRight = 0.0f;
  float m_fK1 = 1.0f, m_fLambda1 = 1.0f, m_fLambda2 = 1.0f;
  float m_fPileCost = 100.0f, m_fPileHours = 1.0f, m_fPileCostFactor = 1.0f, m_fPileHoursFactor = 1.0f;
  float m_fCushionCost = 100.0f, m_fCushionHours = 1.0f, m_fCushionCostFactor = 1.0f, m_fCushionHoursFactor = 1.0f;
  int m_nRowsOutX = 1, m_nRowsOutY = 1;
  std::array<float, kLayers> m_fTheta{};
  std::array<float, kLayers> m_fRaise{};

 protected:
  // The frame of the parameter sections: title, layout, sizes and formula; the
  // value line of formula 0 is the caller's.
  void WriteFrameHead(FILE* fp, const char* title, int picture1, int picture0, const char* formulaText = "    承载力计算公式：");
  void WriteCushionLines(FILE* fp) const;
  void WriteRowLines(FILE* fp) const;
  float FormulaBearing(float fsk) const;
  // The parameter section of a granular or compaction column, with the
  // two cushion lines.
  int WriteGranularParameters(FILE* fp, const char* title, int picture1, int picture0);
};

// Granular and compaction columns (1, 2, 7, 8, 9): each method carries its own
// composite bearing and, but for the lime pile, its own modulus factor.
class CVibroMethod : public CTreatMethod {
 public:
  CVibroMethod();
  float GetCompositeBearing(float z, int upper) override;
  float GetModulusFactor(int layer) override;
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CVibroMethod>(*this); }
  int WriteParameters(FILE* fp) override { return WriteGranularParameters(fp, "\n\n[ 振冲法参数 ]\n\n", 293, 292); }
};

class CSandPileMethod : public CTreatMethod {
 public:
  CSandPileMethod();
  float GetCompositeBearing(float z, int upper) override;
  float GetModulusFactor(int layer) override;
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CSandPileMethod>(*this); }
  int WriteParameters(FILE* fp) override { return WriteGranularParameters(fp, "\n\n[ 砂石桩参数 ]\n\n", 293, 292); }
  int Read(FILE* fp) override;
  int Write(FILE* fp) const override;
  CString CalcSpacing(int store);

  int m_nGroundType = 0;
  float m_fEmax = 0.8f, m_fEmin = 0.6f, m_fE0 = 0.85f, m_fReserved2 = 0.75f, m_fDr1 = 0.8f, m_fXi = 1.0f;
};

class CLimePileMethod : public CTreatMethod {
 public:
  CLimePileMethod();
  float GetCompositeBearing(float z, int upper) override;
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CLimePileMethod>(*this); }
  int WriteParameters(FILE* fp) override;
  int Read(FILE* fp) override;
};

class CCompactionPileMethod : public CTreatMethod {
 public:
  CCompactionPileMethod();
  float GetCompositeBearing(float z, int upper) override;
  float GetModulusFactor(int layer) override;
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CCompactionPileMethod>(*this); }
  int WriteParameters(FILE* fp) override;
  int Read(FILE* fp) override;
  int Write(FILE* fp) const override;
  CString CalcSpacing(int store);

  float m_fRhoDmax = 20.0f, m_fRhoD = 18.0f, m_fEtaC = 0.95f;
};

class CColumnHammerMethod : public CTreatMethod {
 public:
  CColumnHammerMethod();
  float GetCompositeBearing(float z, int upper) override;
  float GetModulusFactor(int layer) override;
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CColumnHammerMethod>(*this); }
  int WriteParameters(FILE* fp) override { return WriteGranularParameters(fp, "\n\n[ 柱锤冲扩法参数 ]\n\n", 292, 292); }
};

class CCfgPileMethod : public CTreatMethod {
 public:
  CCfgPileMethod();
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CCfgPileMethod>(*this); }
  int WriteParameters(FILE* fp) override;
  float GetCompositeBearing(float z, int upper) override;
  float GetModulusFactor(int layer) override;
  float GetSinglePileCapacity() override;
  int Check() override;
  int Read(FILE* fp) override;
  int Write(FILE* fp) const override;

  // Soil resistance of one pile from its top to its tip (kN), and the summed
  // thickness of the layers strictly between the top and tip layers.
  float SoilResistance(float sideFactor, float& between) const;
  float StrengthBound() const;  // 1000 fcu Ap / (4 lambda)
  // The strength bound corrected for the base depth d (JGJ 79-2012 7.1.6-2), kN.
  float DepthCorrectedBound() const;
  // Ra as the composite bearing takes it: where the book checks the pile
  // body (CFG and jet-grouting piles) no more than the bounds allow, kN.
  float BearingCapacity() const;

  float m_fRa = 250.0f, m_fRuk = 300.0f, m_fGammaSp = 2.0f;
  int m_nCapacityBasis = 0, m_nDepthCorrection = 0;
  float m_fFspa = 5.0f, m_fFcu = 5.0f, m_fAlphaP = 1.0f;

 protected:
  int WriteBondedParameters(FILE* fp, const char* title);
};

class CRammedPileMethod : public CCfgPileMethod {
 public:
  CRammedPileMethod() { m_nFormula = 0; }
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CRammedPileMethod>(*this); }
  int WriteParameters(FILE* fp) override { return WriteBondedParameters(fp, "\n\n[ 夯实水泥土桩参数 ]\n\n"); }
};

class CMultiPileMethod : public CCfgPileMethod {
 public:
  CMultiPileMethod() = default;
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CMultiPileMethod>(*this); }
  int WriteParameters(FILE* fp) override;
  float GetCompositeBearing(float z, int upper) override;
  float GetModulusFactor(int layer) override;
  float GetLayerModulusFactor(int layer, int baseLayer, float& fspk) override;
  int Read(FILE* fp) override;
  int Write(FILE* fp) const override;
  void GetCushionPlanSize(float& width, float& length) const override;
  void SyncPileKinds();
  float GetPileRatio(int pile1) const;
  float GetLongPileBearing(float z, int upper);
  float ShortPileTip() const;
  bool TwoLengths() const;

  int m_nKind1 = 0, m_nMethod1 = 3, m_nDiameter1 = 200;
  float m_fLength1 = 2.0f, m_fRa1 = 150.0f, m_fLambdaP1 = 1.0f;
  int m_nKind2 = 0;
  float m_fLength2 = 2.0f;
  int m_nMethod2 = 3;
  float m_fPileCost1 = 100.0f, m_fPileHours1 = 1.0f, m_fPileCostFactor1 = 1.0f, m_fPileHoursFactor1 = 1.0f;
  int m_nFirstRow = 0;
  float m_fCount1 = 1.0f, m_fCount2 = 1.0f;
  int m_nCurrentPile = 0;

 private:
  float BondedBearing(float z, int upper, bool longZoneOnly);
};

class CMixingPileMethod : public CCfgPileMethod {
 public:
  CMixingPileMethod();
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CMixingPileMethod>(*this); }
  int WriteParameters(FILE* fp) override;
  void GetSettlementSoil(settlement::soil_date_xy& out, int treated, int whole) override;
  float GetModulusFactor(int layer) override { return CTreatMethod::GetModulusFactor(layer); }
  float GetSinglePileCapacity() override;
  int Read(FILE* fp) override;
  int Write(FILE* fp) const override;
  int GetStrengthKind() const;

  float m_fEta = 0.25f, m_fReserved3 = 20.0f;
  int m_nBelowTip = 1;
};

class CJetGroutMethod : public CMixingPileMethod {
 public:
  CJetGroutMethod();
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CJetGroutMethod>(*this); }
  int WriteParameters(FILE* fp) override;
};

class CMicroPileMethod : public CMixingPileMethod {
 public:
  CMicroPileMethod();
  std::unique_ptr<CTreatMethod> Clone() const override { return std::make_unique<CMicroPileMethod>(*this); }
  int WriteParameters(FILE* fp) override;
  float GetCompositeBearing(float z, int upper) override;
  float GetSinglePileCapacity() override;
  int Read(FILE* fp) override;
  int Write(FILE* fp) const override;
  int OnInputChanged() { return 1; }

  int m_nRigidCap = 0, m_nPileType = 0;
  float m_fSideFactor = 1.0f, m_fGroupLength = 5.0f, m_fGroupWidth = 4.0f, m_fCompressCoef = 0.25f;
};

class CTreatItem : public CJsBaseData {
 public:
  static constexpr const char* kTag = "GQTX_GJ_V30";

  CTreatItem();
  CTreatItem(const CTreatItem& other);
  CTreatItem& operator=(const CTreatItem& other);
  ~CTreatItem() override = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;

  void LinkMembers();
  CTreatMethod* GetMethod() const;
  CTreatMethod* MethodObject(int index) const;  // 1..12
  int PrepareLayers();
  int SyncLayerTreatment();
  // The composite moduli the current method derives (Es times zeta) for the
  // calculation layers of its treated range; an empty range without a method.
  struct CompositeModuli {
    int top = 0, bottom = -1;
    std::vector<float> values;  // MPa, by calculation layer
  };
  CompositeModuli DeriveCompositeModuli() const;
  // Whether the treated layers of `m` still hold its values (none typed over).
  bool HoldsCompositeModuli(const CompositeModuli& m) const;
  // Stores them in the treated calculation layers and carries them back to
  // the input layers; the number of layers set.
  int StoreCompositeModuli(const CompositeModuli& m);
  int FillCompositeModuli() { return StoreCompositeModuli(DeriveCompositeModuli()); }
  void GetLayerValues(float* values) const;
  int HasTwoPileZones() const;

  // Calculation road.
  int CheckInput();
  float GetTreatmentDepth() const;
  int WriteReportHead(FILE* fp, const char* sketch);
  int WriteResults(FILE* fp);
  void GetBasePressure(float& pk, float* pkmax = nullptr, float* pkmin = nullptr) const;
  void GetBaseAddedPressure(float p[4], float& width, float& length) const;
  int GetSettlementPoint(float& x0, float& y0) const;
  void BuildSettlementLayers(settlement::soil_date_xy& list, int treated, int whole);
  int ToSettlementLayers(const CTreatSoilLayers& set, settlement::soil_date_xy& list) const;
  float WriteSettlement(FILE* fp, std::vector<float>* depth, std::vector<float>* settle, int treated);
  float GetEquivalentModulus(const settlement::soil_date_xy& list) const;
  int CalcCompressionDepth();
  // Cost and duration.
  int WriteCostAndDuration(FILE* fp);
  int WriteCushionCost(FILE* fp);
  int WritePileCost(FILE* fp);
  int SplitPileCounts(float total);

  // Drawings: the calculation sketch and the three result drawings; 1 when written.
  int DrawSketch(const char* path);
  // The sketch on a canvas its caller has prepared (new drawing, style "HZ",
  // tables, the program's pens); 1. The input dialog shows it as it is edited.
  int DrawSketch(CBase_SGT& d);
  // The plan that names the foundation's and the layout's symbols.
  void DrawLayoutPicture(CBase_SGT& d);
  // The groundwater symbol at (x, y) with its level; 1.
  int DrawWaterLevelMark(CBase_SGT& d, float x, float y, float size, float value) const;
  // A cut through a vertical or horizontal line; -1 without a pen or a line.
  int DrawBreakLine(CBase_SGT* d, float x1, float y1, float x2, float y2, float e, float a, float t) const;
  // A view's title and its scale under a double line; -1 without a pen.
  int DrawViewTitle(CBase_SGT* d, float x, float y, const char* title, int scale, float h) const;

  // Writes the sketch (the one given, as it is shown, or drawn anew), the
  // calculation book and the three result drawings of the item into the
  // folder. The book is the report writer's text under the book's name, its
  // sketch and formula pictures as script blocks for the report view to put
  // in place. 0 on success, the input check's result when it refused (nothing
  // written), -2 when a file cannot be written.
  int Calculate(const char* workFolder, const CBase_SGT* shownSketch = nullptr);

  int m_nMethod = 0;
  int m_nTarget = 1;
  float m_fCostFactor = 1.0f, m_fTimeFactor = 1.0f;
  int m_bCost = 1;
  int m_nSheet = 1, m_nDrawScale = 100;
  float m_fDrawDepth = 20.0f;
  int m_nTabOrder = 0;
  float m_fStressScale = 1.0f, m_fSettleScale = 0.5f;
  CTreatSoilLayers m_SoilLayers;
  CTreatFoundation m_Foundation;
  CTreatCushion m_Cushion;
  std::array<std::unique_ptr<CTreatMethod>, 13> m_Methods;  // 1..12; 0 unused

  // The compressed-zone depth the current calculation uses (deepened to the
  // treatment depth where needed): kept here, not in the item's inputs, so a
  // calculation leaves the item's file as it was.
  float m_fCalcCompressDepth = 0.0f;

 private:
  void CopyFrom(const CTreatItem& other);
  int ReadBody(FILE* fp, int oldMethod);
};

// The program's pen sizes for a sketch (or, with sheet, a construction sheet in
// paper millimetres); a caller preparing a sketch canvas sets them after the tables.
void SetTreatPenSizes(CBase_SGT& d, bool sheet = false);

// The formula picture a book names by its number ("InsertBmp=" blocks), drawn
// on a new in-memory drawing; 0 when the program has no picture of that number.
int DrawTreatFormula(CBase_SGT& d, int picture);
