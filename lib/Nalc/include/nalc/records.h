// Value records of the soil-nail wall: bar sets, bar meshes, slope segments,
// surcharges, nails, anchors, grouted pipes and soil layers.
// Lengths m, angles degrees, bar and hole diameters mm, forces kN, pressures kPa,
// unit weights kN/m3. x grows from the face into the soil, y upward, origin at the toe.
#pragma once

#include <cstdio>

#include "mfc/cstring.h"

namespace nalc {
constexpr float kPi = 3.1415927f;
inline float DegToRad(float d) { return d * 0.017453292f; }

float DEGToRAD(float x);
float RADToDEG(float x);

class CGangJin_T {
 public:
  CGangJin_T() = default;
  CGangJin_T(int number, int diameter, int grade) : m_nNumber(number), m_nDiameter(diameter), m_nDegree(grade) {}
  int GetNumber() const { return m_nNumber; }
  int GetDiameter() const { return m_nDiameter; }
  int GetDegree() const { return m_nDegree; }
  // Takes each value only within its limits; a diameter the grade does not list
  // becomes the grade's largest. 1.
  int Set(int number, int grade, int diameter);
  int FindZhiJin(int d) const;
  CString GetString() const;
  int ResolveString(const char* text);
  float GetAs() const;            // mm2
  float GetTy(int design) const;  // kN, design (≠0) or characteristic strength
  float GetE() const;             // N/mm2
  int Load(FILE* fp);
  int Save(FILE* fp) const;
  bool operator==(const CGangJin_T&) const = default;

  int m_nNumber = 1;
  int m_nDiameter = 20;
  int m_nDegree = 2;
};

class CGuJin_TD {
 public:
  CGuJin_TD() = default;
  CGuJin_TD(int d, int grade, int spacing) : m_GangJin(1, d, grade), m_nJianJu(spacing) {}
  CGuJin_TD(const CGuJin_TD&) = default;
  CGuJin_TD& operator=(const CGuJin_TD&) = default;
  // The two texts hold the first two slots of the table; the destructor follows them.
  virtual CString GetString() const;
  virtual CString GetStringSGT() const;
  virtual ~CGuJin_TD() = default;
  int ResolveString(const char* text);
  int FindZhiJin(int d) const;
  float CalculateAS() const;  // mm2 per m
  int Load(FILE* fp);
  int Save(FILE* fp) const;
  bool operator==(const CGuJin_TD& o) const { return m_GangJin == o.m_GangJin && m_nJianJu == o.m_nJianJu; }

  CGangJin_T m_GangJin{1, 8, 0};
  int m_nJianJu = 200;  // mm
};

struct CPoXian {
  float m_fDx = 0, m_fDy = 1.0f, m_fX = 0, m_fY = 0;
  float Get_Alfa() const;
  bool operator==(const CPoXian&) const = default;
};

struct CLoad {
  int m_nType = 0;  // 0 uniform everywhere, 1 local uniform, 2/3 triangular
  float m_fValue = 15.0f, m_fDepth = 0, m_fDistance = 0, m_fWidth = 2.0f, m_fLength = 10.0f;
  int m_nForm = 1;
  bool operator==(const CLoad&) const = default;
};

struct CNailer {
  CNailer();
  void ClearTempVariables();
  float Get_ex(float L) const;
  float Get_ey(float L) const;
  void IncrementLength(float step, float maximum);
  static float GetYita(int code, float beta, float fai);
  bool operator==(const CNailer&) const = default;

  float m_fSpaceH = 1.0f, m_fSpaceV = 1.0f, m_fAngle = 15.0f;
  int m_nHoleDia = 80;
  float m_fLength = 1.0f;
  CGangJin_T m_GangJin;
  int m_nWork1 = 0;
  float m_fAs = 0;
  int m_nWork2 = 0;
  float m_fX = 0, m_fY = 0;
  float m_fCalLength = 1.0f;
  // Results of the calculations: tension, controlling condition, factors.
  float m_fRes1 = 0;
  int m_nRes2 = 1;
  float m_fRes3 = 0;
  int m_nRes4 = 1;
  float m_fRes5 = 1.0f, m_fRes6 = 0, m_fRes7 = 0, m_fRes8 = 0;
  // The length the overall stability design gave the nail (m); the design's working length
  // goes on changing in the other design steps.
  float m_fNeiBuLength = 0;
};

struct CMaoGan {
  float m_fSpaceH = 3.0f, m_fSpaceV = 4.0f, m_fAngle = 15.0f, m_fLength = 20.0f;
  int m_nHoleDia = 100;
  float m_fMaoGuLength = 5.0f, m_fTy = 100.0f, m_fTyk = 110.0f, m_fX = 0, m_fY = 0;
  CGangJin_T m_GangJin;
  float Get_ex() const;
  float Get_ey() const;
  float Get_mx() const;
  float Get_my() const;
  float GetTy(int design, int given) const;
  bool operator==(const CMaoGan&) const = default;
};

struct CHuaGuan {
  float m_fSpaceH = 1.0f, m_fSpaceL = 1.0f, m_fAngle = 90.0f;
  int m_nHoleDia = 100;
  float m_fLength = 5.0f, m_fXiShu = 1.0f, m_fTy = 100.0f, m_fX = 0, m_fY = 0;
  float Get_ex() const;
  float Get_ey() const;
  bool operator==(const CHuaGuan&) const = default;
};

struct CTuCeng {
  int m_nType = 1;
  float m_fHd = 20.0f, m_fGama = 18.0f, m_fGamaSat = 18.0f, m_fC = 10.0f, m_fFai = 15.0f;
  float m_fQsNail = 80.0f, m_fQsMaoGan = 120.0f, m_fMu = 0.25f, m_fE = 7.0f;
  int m_bHeSuan = 1;
  float Get_Ka() const;
  void SetDefaultShuiTuHeSuan();
  bool operator==(const CTuCeng&) const = default;
};

// A value with the two integers that say what it belongs to, ordered by the value alone, so that
// a sorted list puts the least first and records of equal value stay interchangeable.
struct CZhiMaoInfo {
  float m_fValue = 1.0f;
  int m_nIndex = 0, m_nKind = 1;
  bool operator<(const CZhiMaoInfo& o) const { return m_fValue < o.m_fValue; }
  bool operator==(const CZhiMaoInfo&) const = default;
};

// Names of the soil kinds, index 0..19.
const char* SoilKindName(int kind);

}  // namespace nalc
