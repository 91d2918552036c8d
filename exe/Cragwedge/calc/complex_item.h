// The complex planar sliding item: a rock mass on a polygonal sliding surface
// of up to 30 structural planes, cut into units by inner planes that rise from
// the corners of the surface to the ground. Analysed by the general method (a
// linear system) or Sarma's method for a safety factor, a critical
// acceleration coefficient or a k-kc curve; the improved Sarma method runs in
// CRockSarmaItem on this item's input.
#pragma once

#include <functional>
#include <vector>

#include "planar_base.h"

inline constexpr int kMaxUnits = 30;

struct CRockUnit {
  float fDx = 1.0f, fDy = 1.0f;  // projections of the base
  float fDelta = 0.0f;           // inner plane above the base's upper end, from the vertical, + into the rock
  float fC = 20.0f, fPhi = 20.0f;
  float fCi = 20.0f, fPhii = 20.0f;
  float fFissureDepth = 1.0f;
  float fWaterFactor = 1.0f;
  float fH = 0.0f, fV = 0.0f;  // external loads, kN/m
};

class CRockComplexItem : public CPlanarRockBase {
 public:
  CRockComplexItem();
  CRockComplexItem(const CRockComplexItem&) = default;
  CRockComplexItem& operator=(const CRockComplexItem&) = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;

  int IsNotAnchorDesign() const override { return 1; }
  int UsesAnchors() const override { return m_nMethod == 0 ? 1 : 0; }
  float GetSlipExitX() override;
  float GetAnchorInnerLength(int anchor) override;
  void DrawUnits(CBase_SGT* canvas) override;
  void DrawWater(CBase_SGT* canvas) override;
  void DrawLoads(CBase_SGT* canvas, float right) override;

  int FitLastUnitToSlope();
  // The rise of the last unit that ends the sliding surface on the ground, as
  // the unit grid shows it; the item keeps it so that the grid derives nothing new.
  float LastUnitRiseOnSlope() const;
  void EndLastUnitOnSlope();

  // Unit quantities.
  int GetUnitBoundaryPoints(int i, float& x0, float& y0, float& x1, float& y1, float& xt, float& yt) const;
  float GetInnerPlaneLength(int i) const;
  float GetUnitWeight(int i) const;
  float GetWaterHead(int i) const;
  float GetBaseWaterForce(int i) const;
  float GetSideWaterForce(int i) const;
  void GetUnitAnchorForces(int i, float& Rx, float& Ry);
  float VerticalSeismicForce(int i) const;
  float UnitAngle(int i) const { return GetVectorAngle(m_Units[i].fDx, m_Units[i].fDy); }
  float UnitLength(int i) const { return GetVectorLength(m_Units[i].fDx, m_Units[i].fDy); }

  // General method: kc for the trial factor k. ok is false when the system is singular.
  float GeneralKc(float k, int print, FILE* fp, bool* ok = nullptr);
  void AssembleGeneral(float k, double* A, double* b);
  void ExtractForces(const double* x, double* N, double* T, double* E, double* X) const;
  void WriteForceTable(const double* N, const double* T, const double* E, const double* X, FILE* fp) const;

  // Sarma method.
  float SarmaKc(float k, int print, FILE* fp);
  void SarmaUnitTerms(int i, float k, double& a, double& p, double& e, double& Q, double& R, double& S) const;
  void SideStrengthTerms(int i, float k, double& Sleft, double& Sright) const;
  double BaseStrengthTerm(int i, float k) const;

  // Drivers.
  float DesignSeismicCoefficient() const {
    return m_bSeismic ? m_fSeisAccel * m_fSeisFactor * m_fSeisImportance : 0.0f;
  }
  int CheckInput();
  int Report(FILE* book);
  int WriteIntermediate(FILE* fp);
  int SearchSafetyFactorGeneral(FILE* book);
  int SearchSafetyFactorSarma(FILE* book);
  int CriticalAccelerationGeneral(FILE* book);
  int CriticalAccelerationSarma(FILE* book);
  int KkcCurveGeneral(FILE* book);
  int KkcCurveSarma(FILE* book);
  int WriteInputEcho(FILE* book) const;
  void WriteUnitEcho(FILE* book) const;

  // The k-kc points of a curve: from, from + step, ... below to, then to.
  static std::vector<float> CurvePoints(float from, float to, float step);
  // Prepares the kc values of a k-kc curve for its drawing.
  static void PrepareCurveValues(std::vector<float>& kc);
  // Writes a k-kc curve drawing; 0, or -1 when it cannot be written.
  static int WriteKkcDrawing(const std::vector<float>& k, const std::vector<float>& kc, float kTo, const CString& path);

 public:
  float m_fGroundWaterDepth = 1.0f;
  int m_nMethod = 0;
  int m_nTarget = 0;
  int m_nIterScheme = 1;
  int m_nUnitCount = 5;
  CRockUnit m_Units[kMaxUnits];
  int m_bWater = 1;
  int m_bInnerWater = 1;
  float m_fFsFrom = 0.5f;
  float m_fFsTo = 10.0f;
  float m_fFsStep = 0.1f;
  float m_fGivenFs = 1.0f;

 private:
  // kc of a trial factor by one method; ok is false when it has none.
  using KcFunction = std::function<float(float k, int print, FILE* fp, bool* ok)>;
  KcFunction GeneralKcOf();
  KcFunction SarmaKcOf();
  // The course both methods' searches and curves share, with the method's kc.
  int SearchSafetyFactor(FILE* book, const KcFunction& kcOf, const char* resultLine);
  int KkcCurve(const KcFunction& kcOf);
};

// The force table of the books: per unit N, N - U, U, T, E, E - Pw, Pw and X,
// negative normal forces in red, and its notes.
void WriteUnitForceTable(FILE* fp, int n, const double* N, const double* T, const double* E, const double* X,
                         const double* U, const double* Pw);

// The notes of the unit-parameter table, up to the unit of its last line
// (the caller ends that line).
void WriteUnitParameterNotes(FILE* fp);

inline constexpr const char kComplexTag[] = "CRAGWEDGE_PP_GJ_V10";
