/*
 * Copies one slab section into a CJiSuan_LieFengPeiJin, runs it once and hands back its code,
 * result text, width and area.
 */
#include "slab_crack_calc.h"

#include <cstdio>

#include "calcore/CrackRein.h"

int SlabCrackSection(const SlabCrackInput& in, char* text, int size, float& width, float& area) {
  CJiSuan_LieFengPeiJin calc;
  calc.m_bDesign = in.revise;
  calc.m_nMemberKind = 1;
  calc.m_fWLim = in.limit;
  calc.m_nDMin = in.dMin;
  calc.m_nDMax = in.dMax;
  calc.m_nSMin = in.sMin;
  calc.m_nSMax = in.sMax;
  calc.m_fH = in.h;
  calc.m_fB = 1000;
  calc.m_nConcrete = in.concrete;
  calc.m_nLoadKind = 3;
  if (in.barKind) calc.m_nBarKind = in.barKind;
  calc.m_fC = in.cover;
  calc.m_fAs = in.as;
  calc.m_fAsC = in.asC;
  calc.m_fN = 0;
  calc.m_fM = in.M;
  // The buffer is also an input: its content on entry becomes the trial, so it must hold a
  // terminated string before the call.
  std::snprintf(calc.m_szTrial, sizeof calc.m_szTrial, "%s", text);
  calc.m_fAreq = in.required;
  const int code = calc.LieFengPeiJin();
  width = calc.m_fW;
  area = calc.m_fArea;
  std::snprintf(text, size, "%s", calc.m_szResult);
  return code;
}
