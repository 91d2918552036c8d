// The per-case checks of a gravity wall on the calculation base: earth
// pressure, self-weight, water, sliding, overturning and base pressures.
#pragma once

#include "murus/jisuan.h"

class CDTQ_ZhongLi;

class CDTQ_GravityCaseLoop : public CDTQ_JiSuan {
 public:
  // Every load case of the wall; 0 with m_strError when a case cannot be calculated.
  int JiSuan(const CDTQ_ZhongLi& wall);

  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
  float m_fEa[kMaxGK] = {}, m_fEx[kMaxGK] = {}, m_fEy[kMaxGK] = {}, m_fZy[kMaxGK] = {};
  float m_fW[kMaxGK] = {}, m_fN[kMaxGK] = {}, m_fM[kMaxGK] = {};
  float m_fKc_GK[kMaxGK] = {}, m_fK0_GK[kMaxGK] = {};
};
