// Result of one rectangular slab calculation: moments and required areas
// per section, bars, service-check results. Everything starts at zero (or
// "none"), so that a summary or book asked for before a check ran reads no
// stale values.
#pragma once

class CJuXingBanData;

class CJuXingBanResult {
 public:
  CJuXingBanData* m_pData = nullptr;
  float m_fMx = 0, m_fMy = 0;
  float m_fAsX[2] = {0, 0}, m_fAsY[2] = {0, 0};  // {top face, bottom face}
  float m_fMSupport[4] = {0, 0, 0, 0};
  float m_fAsSupport[4][2] = {};
  float m_fMFreeStart[4] = {0, 0, 0, 0}, m_fMFreeMid[4] = {0, 0, 0, 0}, m_fMFreeEnd[4] = {0, 0, 0, 0};
  float m_fAsFreeStart[4] = {0, 0, 0, 0}, m_fAsFreeMid[4] = {0, 0, 0, 0}, m_fAsFreeEnd[4] = {0, 0, 0, 0};
  float m_fRhoMin = 0;
  float m_fMxPattern = 0, m_fMyPattern = 0;
  int m_bCalcOK = 0;
  // Section moments per case, in section order: left support, x mid-span,
  // right support, bottom support, y mid-span, top support.
  float m_fMQuasi[6] = {0, 0, 0, 0, 0, 0};
  float m_fMStandard[6] = {0, 0, 0, 0, 0, 0};
  float m_fMDesign[6] = {0, 0, 0, 0, 0, 0};
  float m_fMxElastic = 0, m_fMyElastic = 0, m_fMSupportElastic[4] = {0, 0, 0, 0};
  float m_fFreeEdgeMidMoment[4] = {0, 0, 0, 0};  // standard case
  int m_bDeflectionDone = 0;
  int m_bDeflectionValid = 0;
  float m_fDeflection = 0;
};
