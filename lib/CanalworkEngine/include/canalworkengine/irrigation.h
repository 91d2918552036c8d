// The canal-system item: reaches between control points, the control depths,
// discharge and head changes at the points and the section types on both
// sides of each point, with the default longitudinal profile. Its file holds
// the identifier line and the base block only.
#pragma once

#include <cstdio>

#include "drawkit3d/jsbasedata.h"
#include "mfc/collections.h"

class CChannel {
 public:
  CChannel() = default;
  CChannel(const CChannel&) = default;
  CChannel& operator=(const CChannel&) = default;
  virtual ~CChannel() = default;
  float m_fValues[6] = {};
};

class CControlPoint {
 public:
  CControlPoint() = default;
  CControlPoint(const CControlPoint&) = default;
  CControlPoint& operator=(const CControlPoint&) = default;
  virtual ~CControlPoint() = default;
  float m_fValues[13] = {};
};

class CCrossSection {
 public:
  CCrossSection() = default;
  CCrossSection(const CCrossSection&) = default;
  CCrossSection& operator=(const CCrossSection&) = default;
  virtual ~CCrossSection() = default;
  float m_fValue = 0;
};

class CIrrigationEngineeringData : public CJsBaseData {
 public:
  static constexpr int kMaxReaches = 100;

  CIrrigationEngineeringData();
  CIrrigationEngineeringData(const CIrrigationEngineeringData&) = default;
  // Copies nothing: the target keeps its values.
  CIrrigationEngineeringData& operator=(const CIrrigationEngineeringData&) { return *this; }
  ~CIrrigationEngineeringData() override = default;

  // 0 for a missing file or another identifier, the item then unchanged.
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  virtual int SaveData(FILE* fp);
  virtual int LoadData(FILE* fp);

  // The text of a section type into buf; its first character. Another type
  // leaves buf.
  static char FormTypeCSString(int type, char* buf);

  int m_nReaches = 5;
  float m_fStartStation = 0;
  float m_fHeadElevation = 100.0f;
  int m_nReachType[kMaxReaches];
  float m_fSlope[kMaxReaches];
  float m_fLength[kMaxReaches];
  int m_nPoints = 6;
  int m_bControlDepth[kMaxReaches + 1] = {};
  int m_nControlDirection[kMaxReaches + 1] = {};
  float m_fUpDepth[kMaxReaches + 1];
  float m_fDownDepth[kMaxReaches + 1];
  float m_fReserved1[kMaxReaches + 1] = {};
  float m_fDischargeChange[kMaxReaches + 1] = {};
  float m_fReserved2[kMaxReaches + 1] = {};
  float m_fHeadChange[kMaxReaches + 1] = {};
  int m_bSectionChanges[kMaxReaches + 1] = {};
  int m_nUpSectionType[kMaxReaches + 1] = {};
  int m_nDownSectionType[kMaxReaches + 1] = {};
  CArray<CCrossSection, const CCrossSection&> m_CrossSections;
  int m_nCrossSections = 0;
  float m_fUpStation[kMaxReaches + 1] = {};
  float m_fDownStation[kMaxReaches + 1] = {};
  CArray<float, float> m_ProfileX;
  float m_fUpElevation[kMaxReaches + 1] = {};
  float m_fDownElevation[kMaxReaches + 1] = {};
  CArray<float, float> m_ProfileY;

 private:
  // The default profile's stations and bed elevations from the reaches.
  void BuildProfile();
};
