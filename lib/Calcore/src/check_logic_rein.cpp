#include "calcore/CheckLogicRein.h"

#include "codebook/pen.h"
#include "drawkit3d/globals.h"

namespace {
constexpr int kSpacingMin = 50, kSpacingMax = 400;
}

int CCheckLogicRein::InitCheckD(int* grade, int* dMin, int* dMax, int* dMid) {
  m_pGangJinJiBie = grade, m_pDMin = dMin, m_pDMax = dMax, m_pDMid = dMid;
  return 1;
}

int CCheckLogicRein::InitCheckS(int* sMin, int* sMax) {
  m_pSMin = sMin, m_pSMax = sMax;
  return 1;
}

int CCheckLogicRein::InitHangLie(int row, int colMin, int colMax, int colMid) {
  m_nHang = row, m_nLieMin = colMin, m_nLieMax = colMax, m_nLieMid = colMid;
  return 1;
}

int CCheckLogicRein::SetMinMaxD(int& lo, int& hi, int grade) const {
  const int Dr = G_QkEnv.m_nMinRibbedD, Dp = G_QkEnv.m_nMaxPlainD;
  const bool old = G_guifan == 89 || G_guifan == 96;
  switch (grade) {
    case 1:
      lo = (old || G_guifan == 2010) ? 6 : 8;
      hi = Dp;
      break;
    case 2:
    case 3:
      lo = Dr;
      hi = old ? 40 : 50;
      break;
    case 4:
      lo = (G_guifan == 2010 || Dr > 8) ? Dr : 8;
      hi = G_guifan == 2010 ? 50 : 40;
      break;
    default:
      lo = Dr;
      hi = 50;
      break;
  }
  return 1;
}

int CCheckLogicRein::ResetLogicReinD(int row, int col) {
  if (!DiametersBound() || row != m_nHang) return 1;
  int lo, hi;
  SetMinMaxD(lo, hi, *m_pGangJinJiBie);
  int& dMin = *m_pDMin;
  int& dMax = *m_pDMax;
  if (col == m_nLieMin) {
    if (dMax < dMin) dMin = lo;
    if (m_pDMid && *m_pDMid < dMin) *m_pDMid = dMin;
  } else if (col == m_nLieMax) {
    if (dMax < dMin) dMax = hi;
    if (m_pDMid && dMax < *m_pDMid) *m_pDMid = dMax;
  } else if (col == m_nLieMid && m_pDMid) {
    if (dMax < *m_pDMid) *m_pDMid = dMax;
    if (*m_pDMid < dMin) *m_pDMid = dMin;
  }
  return 1;
}

int CCheckLogicRein::CheckLogicReinD() {
  if (!DiametersBound()) return 1;
  int lo, hi;
  const int grade = *m_pGangJinJiBie;
  SetMinMaxD(lo, hi, grade);
  int& dMin = *m_pDMin;
  int& dMax = *m_pDMax;
  const int Dr = G_QkEnv.m_nMinRibbedD, Dp = G_QkEnv.m_nMaxPlainD;
  if (grade == 1) {
    if (dMax > Dp) dMax = Dp;
    if (dMin > Dp) dMin = lo, dMax = hi;
  } else {
    if (dMax < Dr) dMax = Dr;
    if (dMin < Dr) dMin = lo, dMax = hi;
  }
  if (dMin < lo || dMin > hi) dMin = lo;
  if (dMax < lo || dMax > hi) dMax = hi;
  if (m_pDMid) {
    if (*m_pDMid > dMax) *m_pDMid = dMax;
    if (*m_pDMid < dMin) *m_pDMid = dMin;
  }
  return 1;
}

int CCheckLogicRein::ResetLogicReinS(int row, int col) {
  if (!m_pSMin || !m_pSMax || row != m_nHang) return 1;
  if (*m_pSMax < *m_pSMin) {
    if (col == m_nLieMin) *m_pSMin = kSpacingMin;
    else if (col == m_nLieMax) *m_pSMax = kSpacingMax;
  }
  return 1;
}

int CCheckLogicRein::CheckLogicReinS() {
  if (!m_pSMin || !m_pSMax) return 1;
  if (*m_pSMin < kSpacingMin || *m_pSMin > kSpacingMax) *m_pSMin = kSpacingMin;
  if (*m_pSMax < kSpacingMin || *m_pSMax > kSpacingMax) *m_pSMax = kSpacingMax;
  return 1;
}
