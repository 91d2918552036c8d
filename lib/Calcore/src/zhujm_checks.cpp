// Input checks, candidate bar lists and detailing rules of the column
// section calculation.
#include <algorithm>
#include <cmath>

#include "bar_lists.h"
#include "calcore/ZhuJMJiSuan.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

// Vets the column input and supplies the limits from which bars and stirrups are chosen. The two
// Check methods stop at the first refusal, report it and return 0, while warnings are reported and
// still return 1. SetZJList and SetGJList then turn the minimum diameters and maximum spacing
// worked out further down into candidate lists held by the object. All of it reads the shared
// m_pData, and two methods also write to it: CheckDataBase may switch on symmetric bars, and
// GetPeiJinFangXiang stores the main direction.
constexpr float kPresent = 0.0001f;

// Shear-span ratio M / (V h0) of one direction (kN*m, kN, mm); the sign of
// the forces does not matter, and a direction without shear or without an
// effective depth has none (-1).
float ShearSpan(float M, float V, float size, float as) {
  // With M = 200, V = 100, size 500 and as 40, h0 is 460 and the ratio 200 * 1000 / 100 / 460 =
  // 4.35. The factor 1000 brings kN*m to kN*mm.
  const float h0 = size - as;
  if (std::fabs(V) <= kPresent || h0 <= 0) return -1;
  return std::fabs(M) * 1000 / std::fabs(V) / h0;
}

// The same as the input checks have always reckoned it, in metres.
float ShearSpanM(float M, float V, float size, float as) {
  const float h0 = size / 1000 - as / 1000;
  if (std::fabs(V) <= kPresent || h0 <= 0) return -1;
  return std::fabs(M) / (std::fabs(V) * h0);
}

// Limits the code warnings to these two editions; the refusals in CheckDataBase apply under any
// edition.
bool WarnsByCode(const CZhuJMData& d) { return d.m_nGuiFan == 2002 || d.m_nGuiFan == 2010; }

}  // namespace

// Returns 0 for input that cannot be calculated and 1 otherwise. It has to run before the design
// reads m_bDuiCheng, which it may change.
int CZhuJMJiSuan::CheckDataBase() {
  if (!m_pData) return 0;
  CZhuJMData& d = *m_pData;
  for (float v : {d.m_fH, d.m_fB, d.m_fBf, d.m_fBf1, d.m_fHf, d.m_fHf1, d.m_fDh, d.m_fDh1}) {
    if (v < 0) {
      tell_error(0, "截面尺寸<0错误!");
      return 0;
    }
  }
  // Flanges and haunches together may fill the depth but not exceed it, and both flanges must be
  // strictly wider than the web.
  if (d.m_nJMType == 1 &&
      (d.m_fHf + d.m_fDh + d.m_fHf1 + d.m_fDh1 > d.m_fH || d.m_fB >= d.m_fBf || d.m_fB >= d.m_fBf1)) {
    tell_error(0, "截面尺寸错误!");
    return 0;
  }
  // A section too small for its cover has no effective depth: every area,
  // ratio and spacing derived from it would divide by zero, so it is refused
  // rather than designed.
  const float c = d.m_fBaoHuCeng;
  // Leaves at least 6 mm between the covers: a cover of 25 refuses a side below 56.
  if (2 * c + 6 > d.m_fH || 2 * c + 6 > d.m_fB) {
    tell_error(0, "截面尺寸太小错误!");
    return 0;
  }
  const char* code = GF_GetGuiFanName(G_guifan, 1, 3);
  if (d.m_nZhuType == 1 && WarnsByCode(d)) {
    if (d.m_nJMType == 0) {
      const float lx = ShearSpanM(d.m_fMy, d.m_fVx, d.m_fB, d.m_fasZuo);
      // The lower bound filters out the -1 that stands for a direction without shear, which would
      // otherwise count as a short column.
      if (lx >= 0 && lx < 2) tell_error1(0, "注意:框架柱X向剪跨比λ=%.2f < 2 不宜!(%s 第11.4.11条)", lx, code);
      const float ly = ShearSpanM(d.m_fMx, d.m_fVy, d.m_fH, d.m_fasXia);
      if (ly >= 0 && ly < 2) tell_error1(0, "注意:框架柱Y向剪跨比λ=%.2f < 2 不宜!(%s 第11.4.11条)", ly, code);
      if (d.m_fB / d.m_fH > 3)
        tell_error1(0, "注意:框架柱高宽比b/h=%.2f > 3 不宜!(%s 第11.4.11条)", d.m_fB / d.m_fH, code);
      if (d.m_fH / d.m_fB > 3)
        tell_error1(0, "注意:框架柱高宽比h/b=%.2f > 3 不宜!(%s 第11.4.11条)", d.m_fH / d.m_fB, code);
    } else {
      const float l = ShearSpanM(d.m_fMx, d.m_fVy, d.m_fH, d.m_fasXia);
      if (l >= 0 && l < 2) tell_error1(0, "注意:框架柱剪跨比λ=%.2f < 2 不宜!(%s 第11.4.11条)", l, code);
    }
    if (d.m_nKangZhen == 1 && d.m_nHNTDengJi < 30)
      tell_error1(0, "注意:框架柱一级抗震，混凝土强度等级不应低于C30 (%s 第11.2.1条)", code);
  }
  // Independent of the column type, so a first-grade frame column below C20 receives both strength
  // warnings.
  if (d.m_nKangZhen > 0 && WarnsByCode(d) && d.m_nHNTDengJi < 20)
    tell_error1(0, "注意:混凝土强度等级不应低于C20 (%s 第11.2.1条)", code);
  // Biaxial tension is calculated with symmetric bars only, so the input itself is changed and the
  // user told; later steps see the new setting.
  if (d.m_fN < -kPresent && std::fabs(d.m_fMy) > kPresent && std::fabs(d.m_fMx) > kPresent && d.m_bDuiCheng == 0) {
    d.m_bDuiCheng = 1;
    tell_error(0, "注意:双偏拉采用对称配筋计算");
  }
  if (std::fabs(d.m_fT) > 0.001f && d.m_nJMType != 0 && d.m_nJMType != 2)
    tell_error(0, "注意:拉/压弯剪抗扭计算，只能采用矩形和圆形截面");
  return 1;
}

// Checks the diameter and spacing ranges before selection. The else-if chain reports just the
// first fault, so correcting one may reveal the next.
int CZhuJMJiSuan::CheckDataForXuanJin() {
  if (!m_pData) return 0;
  const CZhuJMData& d = *m_pData;
  const char* fault = nullptr;
  // Requires min <= chosen <= max: a range of 16 to 25 with 28 chosen is refused.
  if (d.m_nZJMinD > d.m_nZJMaxD || d.m_nZJMinD > d.m_nZJD || d.m_nZJD > d.m_nZJMaxD)
    fault = "纵筋直径范围错误!";
  else if (d.m_nGJMinD > d.m_nGJMaxD || d.m_nGJMinD > d.m_nGJD || d.m_nGJD > d.m_nGJMaxD)
    fault = "箍筋直径范围错误!";
  else if (d.m_nGJMinS > d.m_nGJMaxS)
    fault = "箍筋间距范围错误!";
  else if ((d.m_nZJJiBie >= 2 && d.m_nZJMinD < G_QkEnv.m_nMinRibbedD) ||
           (d.m_nZJJiBie == 1 && d.m_nZJMaxD > G_QkEnv.m_nMaxPlainD))
    fault = "纵筋直径范围不符合总设置要求!";
  else if ((d.m_nGJJiBie >= 2 && d.m_nGJMinD < G_QkEnv.m_nMinRibbedD) ||
           (d.m_nGJJiBie == 1 && d.m_nGJMaxD > G_QkEnv.m_nMaxPlainD))
    fault = "箍筋直径范围不符合总设置要求!";
  if (!fault) return 1;
  tell_error(0, fault);
  return 0;
}

int CZhuJMJiSuan::SetZJList() {
  if (!m_pData) return 0;
  CZhuJMData& d = *m_pData;
  // The detailing minimum and the user's range go in together. An empty list is an error here even
  // for frame data, unlike the spacings in SetGJList.
  if (!calcore_lists::BuildDiameterList(d.m_nZJJiBie, Get_ZJ_GouZaoMinD(), d.m_nZJMinD, d.m_nZJMaxD,
                                        d.m_bFrameData != 0, false, m_arZJD, d, calcore_lists::TooSmall::Stop))
    return 0;
  if (m_arZJD.GetSize() == 0) {
    tell_error(0, "纵筋直径范围不合适!");
    return 0;
  }
  return 1;
}

// Called without a scheme, it fills both stirrup lists. With one, it only rebuilds the diameters
// for the chosen bar size dZJ and keeps the spacings of the earlier call.
int CZhuJMJiSuan::SetGJList(bool fromScheme, int dZJ) {
  if (!m_pData) return 0;
  CZhuJMData& d = *m_pData;
  const bool frame = d.m_bFrameData != 0;
  if (!calcore_lists::BuildDiameterList(d.m_nGJJiBie, Get_GJ_GouZaoMinD(fromScheme ? dZJ : 0), d.m_nGJMinD,
                                        d.m_nGJMaxD, frame, true, m_arGJD, d))
    return 0;
  if (!fromScheme) {
    // Get_GJ_GouZaoMaxS writes up to 100 bytes into its note, so this buffer must not be made
    // smaller.
    char note[100] = "";
    calcore_lists::BuildSpacingList(Get_GJ_GouZaoMaxS(0, note), d.m_nGJMinS, d.m_nGJMaxS, frame, true, m_arGJS, d);
    if (m_arGJD.GetSize() == 0) {
      tell_error(0, "箍筋直径范围不合适!");
      return 0;
    }
  }
  if (m_arGJS.GetSize() == 0) {
    if (!frame) {
      tell_error(0, "箍筋间距范围不合适!");
      return 0;
    }
    // Frame data carries on without a fitting spacing, using the user's maximum as the only
    // candidate.
    m_arGJS.Add(d.m_nGJMaxS);
  }
  return 1;
}

int CZhuJMJiSuan::Get_GJ_GouZaoMinD(int dZJ) const {
  int dmin = G_guifan <= 96 ? 6 : 8;
  // Order matters, since the second test overrides the first: bars of 36 need 10, bars of 50 need
  // 12. A dZJ of 0 leaves the base value.
  if (dZJ > 32) dmin = 10;
  if (dZJ > 40) dmin = 12;
  if (!m_pData) return dmin;
  const CZhuJMData& d = *m_pData;
  if (d.m_nZhuType == 1) {
    if (d.m_nKangZhen == 1 && d.m_bJiaMi == 1) dmin = std::max(dmin, 10);
  } else if (d.m_nZhuType == 2) {
    const int I = d.m_nLieDu, S = d.m_nChangDi, Z = d.m_nBuWei;
    const bool softSite = S == 3 || S == 4, firmSite = S == 1 || S == 2;
    // Combinations not listed below leave 0, and the maximum then keeps the general value. For I =
    // 8, S = 3 and Z = 3 the result is 12; for I = 7, S = 2 and Z = 1 it is 8.
    int least = 0;
    if ((I == 6 || I == 7) && firmSite)
      least = Z == 0 ? 6 : 8;
    else if ((I == 7 && softSite) || (I == 8 && firmSite))
      least = (Z == 0 || Z == 2) ? 8 : 10;
    else if ((I == 8 && softSite) || I == 9)
      least = Z == 3 ? 12 : 10;
    dmin = std::max(dmin, least);
  }
  return dmin;
}

// Starts from 400 and lowers the limit rule by rule. `note` may be null; otherwise it must hold
// 100 bytes, and it is written only when a bar-diameter rule governs the densified zone.
int CZhuJMJiSuan::Get_GJ_GouZaoMaxS(int bFromBars, char* note, int dminBars, float rho) const {
  if (!m_pData) return 0;
  const CZhuJMData& d = *m_pData;
  // While the bars are unknown, 50 is large enough that no multiple of it governs: 6 * 50 is
  // already above the 100 of the densified zone.
  const int dmin = bFromBars ? dminBars : 50;
  int s = 400;
  int least = std::min(static_cast<int>(d.m_fB), static_cast<int>(d.m_fH));
  // An I-section is judged by its flange widths and depth, not by its thin web.
  if (d.m_nJMType == 1)
    least = std::min({static_cast<int>(d.m_fBf), static_cast<int>(d.m_fBf1), static_cast<int>(d.m_fH)});
  s = std::min(s, least);
  if (bFromBars) s = std::min(s, 15 * dmin);
  // Heavily reinforced columns (more than 3 % of bars over the whole
  // section) hold their bars with closer stirrups.
  if (rho > 0.03f) {
    s = std::min(s, 200);
    s = std::min(s, 10 * dmin);
  }
  const int grade = d.m_nKangZhen;
  if (d.m_nZhuType == 1 && bFromBars) {
    if (grade == 1 || grade == 2) s = std::min(s, 10 * dmin);
    if (grade == 3 || grade == 4) s = std::min(s, 15 * dmin);
  }
  if (d.m_nZhuType == 1 && d.m_bJiaMi == 1) {
    if (grade == 1 || grade == 2) {
      s = std::min(s, 100);
      const int k = grade == 1 ? 6 : 8;
      // Grade 1 with 14 mm bars gives 84, which replaces 100 and is explained in the note; with 20
      // mm bars 120 does not govern and 100 stays.
      if (k * dmin < s) {
        s = k * dmin;
        if (note)
          snprintf(note, 100, "%s",
                   grade == 1 ? "(框架柱一级抗震，加密区箍筋最大间距=6倍最小纵筋直径)"
                              : "(框架柱二级抗震，加密区箍筋最大间距=8倍最小纵筋直径)");
      }
    } else if (grade == 3 || grade == 4) {
      s = std::min(static_cast<int>(d.m_fH / 4), 150);
      if (8 * dmin < s) {
        s = 8 * dmin;
        if (note) snprintf(note, 100, "%s", "(框架柱三四级抗震，加密区箍筋最大间距=8倍最小纵筋直径)");
      }
    }
    // Short columns (shear span 2 or less) are densified throughout; the
    // ratio takes magnitudes, and a direction without shear does not count.
    const float lx = ShearSpan(d.m_fMy, d.m_fVx, d.m_fB, d.m_fasZuo);
    const float ly = ShearSpan(d.m_fMx, d.m_fVy, d.m_fH, d.m_fasShang);
    float lambda = -1;
    if (lx >= 0) lambda = lx;
    // Takes the smaller of the ratios that exist. With lx = -1 and ly = 1.8, lambda is 1.8 and the
    // spacing is held to 100; with neither, the rule is skipped.
    if (ly >= 0 && (lambda < 0 || ly < lambda)) lambda = ly;
    if (lambda >= 0 && lambda <= 2) s = std::min(s, 100);
  }
  if ((d.m_nZhuType == 2 || d.m_nZhuType == 3) && d.m_bJiaMi == 1) s = std::min(s, 100);
  return s;
}

// Stores the main direction in the data, 1 for the top and bottom faces and 0 for left and right.
// The return value is no direction; it is 1 in each case.
int CZhuJMJiSuan::GetPeiJinFangXiang() {
  if (!m_pData) return 1;
  CZhuJMData& d = *m_pData;
  int dir = 1;
  const bool wide = d.m_fB + kPresent >= d.m_fH;
  if (d.m_nZhuType == 4) {
    dir = wide ? 1 : 0;
  } else if (d.m_nJMType == 0) {
    const float mx = std::fabs(d.m_fMx), my = std::fabs(d.m_fMy);
    // The larger moment decides and a tie goes to 1: Mx = 50 with My = 80 gives 0. Without
    // moments, frame data or a section at least as wide as deep gives 1.
    if (mx >= kPresent || my >= kPresent)
      dir = my - mx >= kPresent ? 0 : 1;
    else
      dir = (d.m_bFrameData == 1 || wide) ? 1 : 0;
  }
  d.m_nFangXiang = dir;
  return 1;
}

int CZhuJMJiSuan::IsSPY() {
  if (!m_pData) return 0;
  const CZhuJMData& d = *m_pData;
  // Biaxial compression needs a rectangle, both moments and a positive axial force; tension is
  // negative in this data.
  return d.m_nJMType == 0 && std::fabs(d.m_fMx) > 0.001f && std::fabs(d.m_fMy) > 0.001f && d.m_fN > 0 ? 1 : 0;
}

int CZhuJMJiSuan::CalColumnGZ(CZhuJMResult& r) const {
  if (!m_pData) return 0;
  const CZhuJMData& d = *m_pData;
  // Constructional columns carry 0.8 % (types 0 and 1) or 0.6 % of bars.
  const float rho = (d.m_nGZType == 0 || d.m_nGZType == 1) ? 0.008f : 0.006f;
  // A 400 by 400 section at 0.8 % gets 1280 mm2.
  r.m_fAsAll = d.m_fB * d.m_fH * rho;
  return 1;
}
