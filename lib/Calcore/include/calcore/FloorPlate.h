// Reinforcement of one rectangular floor-slab panel for one force direction:
// required areas of its two end sections and its span section from the beam
// section designer, construction and distribution minima, and a diameter and
// spacing for each of the six bar positions.
//
// Positions: 0 and 1 the top bars of the first and second end section of
// direction 0, 2 its span (bottom) bars; 3, 4 and 5 the same for direction 1.
// Direction 0 takes the forces per metre width; direction 1 takes them on
// the panel's whole x width, and its areas and bars then belong to that width.
#pragma once

#include "mfc/cstring.h"

class CFloorPlate {
 public:
  CFloorPlate();
  CFloorPlate(float lx, float ly, float h);
  CFloorPlate(const CFloorPlate&) = default;
  CFloorPlate& operator=(const CFloorPlate&) = default;
  virtual ~CFloorPlate() = default;

  void SetSize(float lx, float ly, float h);
  // First end, span, second end (kN*m); end moments hogging (negative).
  void SetMoment(float moment1, float moment2, float moment3);
  // Set the direction first: direction 1 scales the shears to the x width.
  void SetShear(float shear1, float shear2, float shear3);
  void SetForceDirection(int direction);
  void SetMaterialGrade(int steelGrade1, int steelGrade2, int concreteGrade);
  void SetAs(float cover);
  void SetFangDa(float factor);
  void SetSteelDistance(int minSpacing, int maxSpacing);
  void SetSteelDiameter(int minDiameter, int startDiameter, int maxDiameter);
  void SetCenterLoadFlag(bool on);
  void SetAboveSteelState(int s1, int s2, int s3, int s4);

  // 1 one-way (long / short side at least 2), 2 two-way.
  int TakeType();
  // The thickness against the span rules and the cover; a failed span rule
  // leaves msg empty, a failed cover rule leaves it alone.
  bool CheckThick(char* msg);
  // The whole design: 1 when the three sections were designed, else 0.
  int Compute();
  void ComputeForceSteel();
  void ComputeConstructSteel();
  // Bars for all six positions: 1, or -10 when a position has none. The
  // limits stay as tightened, so a later run starts from them.
  int SelectSteelSolution();
  bool SelectSteelSolution(float as, float width, int& dia, int& spacing);
  void UpDateDiameterAndDistance(int position);
  void UpDateDiameterAndDistanceEx();
  int FindDiaIndex(int dia) const;
  CString GetContrucString() const;
  float GetConstructSteel() const;
  static float GetSteelAreaFromString(const CString& text);
  bool GetUpSteelStatus(float length) const;
  void GetLastErrorMsg(char* buf) const;
  void OutPutSteelArea(FILE* file) const;
  void OutPutSteelArea() const {}
  int DrawSteel(void*) const { return 1; }
  void ResetData() {}
  // The width (mm) the areas of the force direction belong to.
  float DesignWidth() const;
  // The letter that opens a bar text of a grade index.
  static const char* GradeLetter(int grade);

  float m_fLx = 0;
  float m_fLy = 0;
  float m_fThick = 0;
  int m_nType = 2;
  float m_fMoment[3] = {0, 0, 0};
  float m_fShear[3] = {0, 0, 0};
  int m_nForceDirection = 0;
  float m_fAs[6] = {0, 0, 0, 0, 0, 0};
  CString m_strSteel[6];
  float m_fAsReal[6] = {0, 0, 0, 0, 0, 0};
  float m_fRatio[6] = {0, 0, 0, 0, 0, 0};
  int m_nSteelGrade1 = 1;
  int m_nSteelGrade2 = 1;
  int m_nConcreteGrade = 20;
  char m_szErrMsg[100] = {};
  int m_nAboveSteelState[4] = {0, 0, 0, 0};
  int m_nMinDistance = 70;
  int m_nMaxDistance = 300;
  int m_nMinDiameter = 6;
  int m_nMaxDiameter = 50;
  int m_nStartDiameter = 8;
  int m_nDiaList[14] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  bool m_bCenterLoad = false;
  float m_fCover = 15;
  float m_fFangDa = 1.0f;
  int m_nStatus[6] = {0, 0, 0, 0, 0, 0};
  int m_nLimitMode = 1;

 private:
  void SetMsg(const char* text);
  void GeneralLimits();
};
