// The energy-dissipator item "消能工": one dissipator below a spillway, sluice
// or weir, designed or checked for up to 100 groups of water levels and unit
// discharges; its item file (*.WQE), its input checks and the hydraulic-jump
// steps of the basins.
#pragma once

#include <cstdio>

#include "drawkit3d/jsbasedata.h"

class CBase_SGT;

class CEnergyDissipatorData : public CJsBaseData {
 public:
  static constexpr int kMaxGroups = 100;

  // Values one step of a basin calculation hands to the next, per group.
  struct Groups {
    float T[kMaxGroups] = {};      // upstream level above the downstream bottom
    float ht[kMaxGroups] = {};     // downstream depth
    float vhead[kMaxGroups] = {};  // velocity head of the approach flow
    float T0[kMaxGroups] = {};     // total head above the basin floor
    float hc[kMaxGroups] = {};     // contracted depth
    float hc2[kMaxGroups] = {};    // sequent depth
  };

  CEnergyDissipatorData();

  // 0 for a missing, foreign or damaged file (the item then unchanged).
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  virtual CEnergyDissipatorData& CopyFrom(const CEnergyDissipatorData& other);
  // 1 when the data may be calculated, -1 after the first failed check.
  int CheckInput();

  // The calculation: checks, then the book of the kind into the work folder.
  // 1 written; -1 refused input or the floor-load dialog cancelled; 0 when no
  // book could be written (no work folder, a file that cannot be written).
  int Calculate();
  int WriteBasinReport(FILE*& fp);
  // The sketch of the kind and front on the caller's canvas, written as the
  // item's drawing (with a work folder): 1, or -1 without a canvas or when
  // the file cannot be written.
  int DrawFromResource(CBase_SGT* canvas) const;
  const char* SketchName() const;
  int WriteSkiJumpReport(FILE* fp);
  void WriteConditions(FILE* fp);
  // The water-level and discharge groups: the program's group grid printed,
  // or plain columns where no program installed it (a calculation run alone).
  void WriteGroupTable(FILE* fp);

  // ---- jump formulas ----
  float VelocityHead(float q, float Ta) const;
  // 1 with hc set; -1 no root, 0 no root in the physical range (hc untouched).
  int ContractedDepth(float q, float phi, float T0, float& hc) const;
  int JumpTypeOf(float hc2, float ht, int& type) const;
  static int JumpTypeName(int type, char* buf);
  int ExitDrop(float q, float ht, float hc2, float& dz) const;
  float RequiredBasinDepth(float q, float hc2, float ht, float dz) const;
  float FroudeNumber(float q, float hc) const;
  int JumpLength(float q, float hc, float hc2, float& Lj, float& Fr) const;
  int FrontLength(float T0, float& Ls) const;
  int TotalLength(float Lj, float Ls, float& L) const;

  // ---- steps; each writes its part of the book ----
  // 1 far jumps to design for, 0 a group that cannot be judged, -1 no
  // dissipator needed.
  int CheckDissipatorNeed(FILE* fp, int& counter, Groups& g, int& design);
  int ChooseDesignDischarge(FILE* fp, const Groups& g, int& design);
  int CalcBasinDepth(FILE* fp, int& counter, Groups& g, int design);
  int CalcBasinLength(FILE* fp, int& counter, Groups& g);
  int CheckBasinDepth(FILE* fp, int& counter, Groups& g);
  int CheckBasinLength(FILE* fp, int& counter, Groups& g);
  void WriteJumpFormulas(FILE* fp);
  void WriteJumpTypeRule(FILE* fp);
  void WriteDepthFormulas(FILE* fp);
  void WriteLengthFormulas(FILE* fp);
  // The contracted depth of group i, or its failure row in the book (false).
  bool ContractedDepthRow(FILE* fp, int i, float q, float T0, float& hc) const;
  // T and ht of every group; T raised by `raise` (a basin formed below).
  void PrepareGroups(Groups& g, float raise) const;
  // The kind-0 sequences up to the basin length; 1, or the need step's 0/-1.
  int RunBasinDesign(FILE* fp, int& counter, Groups& g);
  // The need step of a design with its closing sentence when nothing is to
  // be designed: 1 with the design group, -1 no far jump, 0 data it cannot
  // judge. The sill basin's no-dissipator sentence ends its line.
  int DesignNeedStep(FILE* fp, int& counter, Groups& g, int& design, bool lineEnd);
  // The floor thickness (after the slab dialog) and the apron that end every
  // basin design: -1 when the dialog is cancelled.
  int FloorAndApron(FILE*& fp, int& counter, const Groups& g);
  int RunBasinCheck(FILE* fp, int& counter, Groups& g);

  // ---- floor and apron ----
  // The water weight and pulsating pressure of every far-jump group in the
  // designed basin; nothing written.
  int CalcSlabLoads(const Groups& g);
  int WaterWeight(float hc, float hc2, float L, float& W) const;
  int PulsatingPressure(float q, float hc, float& Pm) const;
  int ScourSlabThickness(float q, float dH, float& t) const;
  // -1 (t = 0) when the uplift needs no thickness.
  int UpliftSlabThickness(float U, float W, float Pm, float& t) const;
  // -1 outside the formula's range 1 <= sqrt(qs sqrt(dH)) <= 9 (La still computed).
  int ApronLength(float qs, float dH, float& La) const;
  // -1 (dm = 0) when the flow does not scour the bed.
  int ApronScourDepth(float qm, float ht, float& dm) const;
  int CalcSlabThickness(FILE* fp, int& counter);
  int CalcApron(FILE* fp, int& counter, const Groups& g);
  void WriteSlabFormulas(FILE* fp);
  void WriteApronFormulas(FILE* fp);
  // The program's floor-load dialog on this item: -1 when cancelled, else 1.
  int AskSlabLoads();

  // ---- sill basin ----
  int SillEnergyHead(float q, float hc2, float& E) const;
  int SillHead(float sigmaS, float q, float& H) const;
  // -1 (c kept) when the free-overflow sill would have no height.
  int FreeSillHeight(float q, float hc2, float& c) const;
  int SillSubmergence(float r, float& sigmaS) const;
  // Per group: 1 free overflow over the sill, 0 submerged.
  struct Sill {
    int free[kMaxGroups] = {};
    bool anyFree = false, anySubmerged = false;
  };
  int CalcFreeSillHeight(FILE* fp, int& counter, const Groups& g, int design);
  int ClassifySillOverflow(FILE* fp, int& counter, const Groups& g, Sill& s);
  int CheckSillOverflow(FILE* fp, int& counter, const Groups& g, Sill& s);
  int CheckSillConnection(FILE* fp, int& counter, const Groups& g, const Sill& s);
  int CalcSubmergedSillHeight(FILE* fp, int& counter, const Groups& g, const Sill& s);
  int CheckSillBasinLength(FILE* fp, int& counter, Groups& g);
  // 1, or the need step's 0/-1 (design).
  int RunSillDesign(FILE* fp, int& counter, Groups& g);
  int RunSillCheck(FILE* fp, int& counter, Groups& g);
  int WriteSillReport(FILE*& fp);

  // ---- combined basin ----
  // The sill height that marks a group whose sill would stand above the
  // upstream level.
  static constexpr float kInfeasibleSill = 999.0f;
  int CombinedHead(float q, float hc2, float sigmaS, float k, float& H1) const;
  int SillResidualHead(float q, float h, float H10, float& c) const;
  void WriteCombinedSillFormula(FILE* fp);
  // 1 with the design group's sill height; 0 when that group's sill is
  // infeasible (the design then ends).
  int CalcCombinedSillHeight(FILE* fp, int& counter, const Groups& g, int design);
  int CalcCombinedBasinDepth(FILE* fp, int& counter, Groups& g, int design);
  int CheckCombinedBasinJump(FILE* fp, int& counter, Groups& g);
  int CheckCombinedSillJump(FILE* fp, int& counter, const Groups& g);
  int CheckCombinedBasinLength(FILE* fp, int& counter, Groups& g);
  int RunCombinedDesign(FILE* fp, int& counter, Groups& g);
  int RunCombinedCheck(FILE* fp, int& counter, Groups& g);
  int WriteCombinedReport(FILE*& fp);

  // ---- continuous ski-jump bucket ----
  int SurfaceVelocity(float s, float& v1) const;
  int ThrowDistance(float v1, float theta, float h1, float h2, float& L) const;
  int EntryAngle(float theta, float v1, float hd, float h, float& beta) const;
  int ScourTailDistance(float T, float beta, float& dL) const;
  int PlungePoolDepth(float q, float H, float& tk) const;
  // Per-group results of the three steps, handed from one to the next.
  struct SkiJump {
    float T[kMaxGroups] = {};
    float Ltotal[kMaxGroups] = {};
  };
  int CalcScourDepth(FILE* fp, int& counter, SkiJump& s);
  int CalcThrowDistance(FILE* fp, int& counter, SkiJump& s);
  int CheckScourBackSlope(FILE* fp, int& counter, const SkiJump& s);

  // The trials of a basin depth stop after this many.
  static constexpr int kMaxTrials = 1000;
  static constexpr int kMaxDepthTrials = 100000;

  int m_nKind = 0;
  int m_nTarget = 0;
  int m_nGroupCount = 1;
  int m_nMaxGroups = kMaxGroups;
  float m_fUpLevels[kMaxGroups];
  float m_fUnitQ[kMaxGroups];
  float m_fDownLevels[kMaxGroups];
  float m_fUplift[kMaxGroups];
  float m_fWaterWeight[kMaxGroups];
  float m_fPulsation[kMaxGroups];
  float m_fUpBottom = 28.0f;
  float m_fDownBottom = 27.0f;
  float m_fAlpha = 1.0f;
  float m_fPhi = 0.95f;
  float m_fPhi2 = 0.95f;
  float m_fBasinWidth1 = 10.0f;
  float m_fBasinWidth2 = 10.0f;
  float m_fSigma = 1.05f;
  float m_fAllowVelocity = 1.0f;
  float m_fPosTol = 0.000001f;
  float m_fTol = 0.001f;
  int m_nJumpFormula = 0;
  float m_fJumpCoef = 6.9f;
  float m_fJumpCorrection = 0.75f;
  int m_nCalcFrontLength = 0;
  int m_nFrontType = 0;
  float m_fFrontLength = 0.0f;
  float m_fFrontWeirM = 0.95f;
  float m_fFrontWeirCrest = 29.0f;
  float m_fFrontWeirPhi = 0.95f;
  int m_nCalcSlab = 1;
  float m_fBasinDepth = 2.0f;
  float m_fSillHeight = 0.0f;
  float m_fBasinLength = 10.0f;
  float m_fSillPerGroup[kMaxGroups] = {};
  float m_fK1 = 0.2f;
  float m_fK2 = 1.3f;
  float m_fSlabGamma = 25.0f;
  float m_fPulseCoef = 0.05f;
  float m_fKs = 10.0f;
  float m_fSillM = 0.42f;
  float m_fDesignQ = 0;
  int m_nNeedDissipator[kMaxGroups];
  float m_fBucketAngle = 20.0f;
  float m_fScourK = 1.1f;
  float m_fBackSlope = 0.4f;
  float m_fG = 9.8f;

 public:
  // The item's own lines after the identifier; 0 for a damaged body.
  int LoadBody(FILE* fp);
};

// Option lists; the index is the stored value.
extern const char* const G_strDissipatorKind[4];
extern const char* const G_strDissipatorTarget[2];
extern const char* const kFloorOptions[2];
extern const char* const kFrontModes[2];
extern const char* const G_strBasinFrontType[2];
