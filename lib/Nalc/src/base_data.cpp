#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "nalc/wall.h"

namespace nalc {

namespace {
constexpr float kTol = 0.00001f;
}

CBaseData::CBaseData() {
  m_PoXian[0].m_fDx = 1.76f;
  m_PoXian[0].m_fDy = 10.0f;
  m_fStep[0] = 1.2f;
  for (int i = 1; i < 9; ++i) m_fStep[i] = 1.0f;
  m_fStep[9] = 0.5f;
  m_JiaGuTu.m_fHd = 2.0f;
  m_JiaGuTu.m_fC = 20.0f;
  m_JiaGuTu.m_fFai = 35.0f;
  UpdateInvariants();
}

int CBaseData::SetFileName(CString name) {
  m_strName = name;
  return 1;
}

void CBaseData::UpdateInvariants() {
  UpdatePoXianData();
  ValidateKaiWaStep();
  const float h = GetNailerQiangDepth();
  m_TuCengData.SetDMBG(h);
  m_TuCengData.SetDXSBG(h - m_fWaterDepthIn, h - m_fWaterDepthOut);
  Calculate_PoDianZuoBiao();
  Calculate_NailerZuoBiao();
}

void CBaseData::UpdatePoXianData() {
  m_nPoXianNum = std::clamp(m_nPoXianNum, 1, 10);
  float others = 0;
  for (int i = 0; i + 1 < m_nPoXianNum; ++i) others += m_PoXian[i].m_fDy;
  m_PoXian[m_nPoXianNum - 1].m_fDy = GetNailerQiangDepth() - others;
}

void CBaseData::Calculate_PoDianZuoBiao() {
  float x = 0, y = 0;
  for (int i = 0; i < m_nPoXianNum; ++i) {
    m_PoXian[i].m_fX = x;
    m_PoXian[i].m_fY = y;
    x += m_PoXian[i].m_fDx;
    y += m_PoXian[i].m_fDy;
  }
}

void CBaseData::Calculate_NailerZuoBiao() {
  const float h = GetNailerQiangDepth();
  float y = h;
  for (int i = 0; i < m_nNailerNum; ++i) {
    y -= m_Nailer[i].m_fSpaceV;
    m_Nailer[i].m_fX = Get_YsX(y, 1);
    m_Nailer[i].m_fY = y;
  }
  float x = Get_YsX(h, 0);
  for (int i = 0; i < m_nHuaGuanTopNum; ++i) {
    x += m_HuaGuanTop[i].m_fSpaceH;
    m_HuaGuanTop[i].m_fX = x;
    m_HuaGuanTop[i].m_fY = h;
  }
  x = 0;
  for (int i = 0; i < m_nHuaGuanInNum; ++i) {
    x -= m_HuaGuanIn[i].m_fSpaceH;
    m_HuaGuanIn[i].m_fX = x;
    m_HuaGuanIn[i].m_fY = h - m_fDigDepth;
  }
  y = h;
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    y -= m_MaoGan[i].m_fSpaceV;
    m_MaoGan[i].m_fX = Get_YsX(y, 1);
    m_MaoGan[i].m_fY = y;
  }
}

float CBaseData::Get_YsX(float y, int outer) const {
  constexpr float tol = 0.0001f;
  if (y < 0.00001f) return 0;
  float x = 0, y0 = 0;
  for (int i = 0; i < m_nPoXianNum; ++i) {
    const CPoXian& s = m_PoXian[i];
    if (std::fabs(s.m_fDy) < tol && std::fabs(y0 - y) < tol) {
      // A bench at this height: its inner end, or the outer end of the run.
      if (!outer) return x;
      int j = i;
      float xe = x;
      while (j < m_nPoXianNum && std::fabs(m_PoXian[j].m_fDy) < tol) xe += m_PoXian[j++].m_fDx;
      return xe;
    }
    const float y1 = y0 + s.m_fDy;
    if (std::fabs(y - y0) < tol) return x;
    const bool benchNext = i + 1 < m_nPoXianNum && std::fabs(m_PoXian[i + 1].m_fDy) < tol;
    if (std::fabs(y - y1) < tol && !benchNext) return x + s.m_fDx;
    if (y0 < y && y < y1) return s.m_fDy < 0.00001f ? x + s.m_fDx : x + s.m_fDx * (y - y0) / s.m_fDy;
    x += s.m_fDx;
    y0 = y1;
  }
  return 0;
}

float CBaseData::Get_XsY(float x, int upper) const {
  const float h = GetNailerQiangDepth();
  if (x < -0.001f || (std::fabs(x) < 0.001f && !upper)) return h - m_fDigDepth;
  float x0 = 0, y0 = 0;
  for (int i = 0; i < m_nPoXianNum; ++i) {
    const CPoXian& s = m_PoXian[i];
    const float x1 = x0 + s.m_fDx, y1 = y0 + s.m_fDy;
    if (std::fabs(s.m_fDx) < kTol && std::fabs(x - x0) < kTol) {
      if (!upper) return y0;
      float ye = y1;  // the top of the vertical run
      for (int j = i + 1; j < m_nPoXianNum && std::fabs(m_PoXian[j].m_fDx) < kTol; ++j) ye += m_PoXian[j].m_fDy;
      return ye;
    }
    if (x >= x0 - kTol && x <= x1 + kTol && s.m_fDx > kTol) return y0 + s.m_fDy * std::clamp((x - x0) / s.m_fDx, 0.0f, 1.0f);
    x0 = x1;
    y0 = y1;
  }
  return h;
}

float CBaseData::GetPoWidth() const {
  int first = -1, last = -1;
  for (int i = 0; i < m_nPoXianNum; ++i)
    if (m_PoXian[i].m_fDy > 0.001f) {
      if (first < 0) first = i;
      last = i;
    }
  float w = 0;
  for (int i = first; i >= 0 && i <= last; ++i) w += m_PoXian[i].m_fDx;
  return w;
}

int CBaseData::GetPoXianID(float y, int next) const {
  for (int i = m_nPoXianNum - 1; i >= 0; --i) {
    const float y0 = m_PoXian[i].m_fY, y1 = y0 + m_PoXian[i].m_fDy;
    if (y0 + kTol < y && y < y1 - kTol) return i;
    if (std::fabs(y - y0) <= kTol || std::fabs(y - y1) <= kTol) {
      // At a joint or a bench level: the segment above with `next`, else below.
      const bool atTop = std::fabs(y - y1) <= kTol;
      if (next) return (atTop && i + 1 < m_nPoXianNum) ? i + 1 : i;
      if (!atTop && i > 0) return i - 1;
      return i;
    }
  }
  tell_error(301, "查询坡线id时出错！");
  return -1;
}

float CBaseData::GetNailerQiangBetaAt(float y) const {
  const int i = GetPoXianID(y, 1);
  return i < 0 ? 90.0f : m_PoXian[i].Get_Alfa();
}

float CBaseData::GetNailerQiangBeta(int row) const { return GetNailerQiangBetaAt(m_Nailer[row].m_fY); }

int CBaseData::ValidateKaiWaStep() {
  m_nStepNum = std::clamp(m_nStepNum, 1, 50);
  const float h = GetNailerQiangDepth();
  float sum = 0;
  int n = 0;
  for (; n < m_nStepNum; ++n) {
    if (sum + m_fStep[n] >= h - 0.0001f) break;
    sum += m_fStep[n];
  }
  if (n >= m_nStepNum) {
    n = m_nStepNum - 1;
    sum -= m_fStep[n];
  }
  m_fStep[n] = h - sum;  // the last step reaches the pit bottom exactly
  m_nStepNum = n + 1;
  return 1;
}

float CBaseData::GetGongKuangDigDepth(int i) const {
  if (i < 0) return 0;
  if (i >= m_nStepNum) return GetNailerQiangDepth();
  float d = 0;
  for (int j = 0; j < i; ++j) d += m_fStep[j];
  return d;
}

int CBaseData::GetNumNailer(float depth) const {
  float z = 0;
  int n = 0;
  for (; n < m_nNailerNum; ++n) {
    z += m_Nailer[n].m_fSpaceV;
    if (z > depth - 0.0001f) break;
  }
  return n;
}

int CBaseData::GetNumMaoGan(float depth) const {
  float z = 0;
  int n = 0;
  for (; n < m_nMaoGanNum; ++n) {
    z += m_MaoGan[n].m_fSpaceV;
    if (z > depth - 0.0001f) break;
  }
  return n;
}

int CBaseData::GetGongKuangNailer(int i) const {
  if (i <= 1) return 0;
  if (i > m_nStepNum) return m_nNailerNum;
  return GetNumNailer(GetGongKuangDigDepth(i - 1));
}

int CBaseData::GetGongKuangMaoGan(int i) const {
  if (i <= 1) return 0;
  if (i > m_nStepNum) return m_nMaoGanNum;
  return GetNumMaoGan(GetGongKuangDigDepth(i - 1));
}

int CBaseData::GetNumGongKuang(int finalFlag) const {
  int n = m_nStepNum;
  if (!finalFlag && (m_nHuaGuanInNum > 0 || m_bJiaGu)) ++n;
  if (m_nNailerNum == 0) return n;
  return GetGongKuangNailer(n) == GetGongKuangNailer(n + 1) ? n : n + 1;
}

int CBaseData::Add_One_Item(std::vector<float>& list, float value) {
  for (float v : list)
    if (std::fabs(v - value) < 0.00001f) return 0;
  auto it = std::find_if(list.begin(), list.end(), [value](float v) { return v > value; });
  list.insert(it, value);
  return 1;
}

// Refuses input that would divide by zero or describe no wall; the message names the field.
int CBaseData::ValidateData() {
  auto refuse = [](const char* text) {
    tell_error(200, text);
    return 0;
  };
  if (m_fDigDepth <= 0) return refuse("基坑深度必须大于0！");
  if (m_bWithPile && m_fPileTopDepth <= 0) return refuse("桩顶深度必须大于0！");
  for (int i = 0; i < m_TuCengData.m_nNum; ++i) {
    const CTuCeng& t = m_TuCengData.m_TuCeng[i];
    if (t.m_fHd <= 0) return refuse("土层厚度必须大于0！");
    if (t.m_fMu >= 1.0f || t.m_fMu < 0) return refuse("土层泊松比必须在0和1之间！");
    if (t.m_fQsNail <= 0) return refuse("钉土摩阻力必须大于0！");
  }
  for (int i = 0; i < m_nNailerNum; ++i) {
    const CNailer& n = m_Nailer[i];
    if (n.m_fSpaceH <= 0 || n.m_fSpaceV <= 0) return refuse("土钉间距必须大于0！");
    if (n.m_nHoleDia <= 0) return refuse("土钉孔径必须大于0！");
    if (n.m_fLength <= 0) return refuse("土钉长度必须大于0！");
  }
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    const CMaoGan& m = m_MaoGan[i];
    if (m.m_fSpaceH <= 0 || m.m_fSpaceV <= 0) return refuse("锚杆间距必须大于0！");
    if (m.m_nHoleDia <= 0 || m.m_fMaoGuLength <= 0) return refuse("锚杆孔径和锚固段长度必须大于0！");
  }
  float top = 0;
  for (int i = 0; i < m_nNailerNum; ++i) top += m_Nailer[i].m_fSpaceV;
  if (top > GetNailerQiangDepth() + 0.0001f) return refuse("土钉竖向间距之和超过土钉墙高度！");
  UpdateInvariants();
  return 1;
}

}  // namespace nalc
