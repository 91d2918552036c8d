// The improved Sarma (energy, upper-bound) calculation of a complex planar
// item: units on a polygonal surface with inclined interfaces, strengths
// reduced by a trial safety factor K, virtual velocities compatible with
// sliding on bases and interfaces. Lives for one calculation, filled from its
// complex item.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "complex_item.h"

inline constexpr int kMaxSarmaUnits = 20;

class CBase_SGT;

// The program's pictures of the energy terms, named by number in the notes of
// the energy tables: the safety factor's and the critical acceleration's.
inline constexpr int kEnergyPictureSafety = 293;
inline constexpr int kEnergyPictureKc = 295;
// Draws picture `number` on a fresh canvas; false for a number that is none of them.
bool DrawEnergyFormulaPicture(CBase_SGT& canvas, int number);
// A text book's picture blocks become drawings of their formulas, written into
// folder under base's name (listed in drawn); a number the program has no
// picture for becomes the note the report view leaves for it.
std::string ExpandEnergyFormulaPictures(std::string text, const std::string& folder, const std::string& base,
                                        std::vector<std::string>& drawn);

// The Newton iteration of the energy balance F(K, rows, file) with its
// restarts and its listing (the notes written by notes); the safety factor, or
// -1 when no trial met the tolerance by the last iteration.
float SolveBalanceByNewton(const std::function<double(float, int, FILE*)>& balance,
                           const std::function<void(FILE*)>& notes, FILE* fp);

struct CSarmaUnitLoad {
  virtual ~CSarmaUnitLoad() = default;
  float W = 26.0f, H = 7.3f, V = 9.1f;
};

struct CSarmaUnit {
  virtual ~CSarmaUnit() = default;
  float b = 1, v = 1, c = 1, phi = 1, u = 1;
  float delta = 1, cs = 1, phis = 1, us = 1, d = 1;
  float BaseAngle() const;
  float BaseLength() const { return GetVectorLength(b, v); }
};

class CRockSarmaItem : public CJsBaseData {
 public:
  CRockSarmaItem();
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;

  // 0, or -1 (reported) when the complex item has more units than this object holds.
  int TakeInput();
  int Report(FILE* book);

  // Energy terms for a trial K (units and sides counted from 0).
  float BaseDissipation(int i, float K) const;
  float SideDissipation(int i, float K) const;
  float VerticalWork(int i, float K) const;
  float HorizontalWork(int i, float K) const;
  float VelocityRatio(int i, float K) const;
  double EnergyBalance(float K, int rows, FILE* fp) const;
  double EnergyKc(float K, int rows, FILE* fp) const;
  // The safety factor, or -1 when the iteration or the search finds no root.
  float SolveByNewton(FILE* fp) const;
  float SolveByBisection(FILE* fp) const;
  int CalcKKcCurve();
  int CalcSafetyFactor(FILE* book);
  int CalcCriticalAcceleration(FILE* book);
  int WriteUnitParameters(FILE* fp) const;
  // Interface forces of the Sarma recursion at K; with a file, their table.
  void WriteInterfaceForces(float K, FILE* fp) const;
  // Terms of the recursion for unit i at K: the reduced cohesion of its left
  // and right sides and of its base, and the unit's coefficients.
  struct SideCohesion {
    double left = 0, right = 0;
  };
  struct SarmaCoefficients {
    double q = 0, a = 0, p = 0, e = 0;
  };
  SideCohesion GetSideCohesionTerms(int i, float K) const;
  double GetBaseCohesionTerm(int i, float K) const;
  SarmaCoefficients GetSarmaCoefficients(int i, float K) const;
  // The forces of every unit with the water of its base and left side.
  void WriteSarmaForceTable(const double* N, const double* T, const double* E, const double* X, FILE* fp) const;

  bool HorizontalSeismicActive() const;
  bool VerticalSeismicActive() const;
  float Kh() const { return m_fSeisImportance * m_fSeisAccel * m_fSeisFactor; }

 public:
  CString m_strCurveDxf;
  int m_nMethod = 0;
  int m_nTarget = 0;
  int m_nSolver = 1;
  int m_bWater = 0;
  int m_nWaterPosition = 0;
  float m_fGroundWaterDepth = 0;
  float m_fFrom = 0, m_fTo = 0, m_fStep = 0;
  float m_fGivenFs = 1.0f;
  float m_fSlopeHeight = 10.0f;
  int m_nSegCount = 0;
  float m_fSeisAccel = 0.1f;
  float m_fSeisFactor = 0.25f;
  float m_fSeisImportance = 1.0f;
  int m_bSeismic = 0;
  int m_nReserved = 0;
  int m_bVertSeismic = 0;
  float m_fVertSeisCoef = 0.008f;
  int m_nUnitCount = 2;
  CSarmaUnitLoad m_Loads[kMaxSarmaUnits];
  CSarmaUnit m_Units[kMaxSarmaUnits];
  CRockComplexItem* m_pComplex = nullptr;

 private:
  float Mobilised(float phi, float K) const;
  void WriteEnergyRow(int i, float K, double lambda, double A, double B, double C, double D, double H, double W,
                      FILE* fp) const;
  void WriteEnergyNotes(FILE* fp) const;
};
