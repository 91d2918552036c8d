// Rectangular and T-section beams by JTG D62-2004: bending 5.2.2 and 5.2.3,
// shear section limit 5.2.9, concrete share 5.2.10, stirrups 5.2.7, minimum
// ratios 9.1.12 and 9.3.13.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "codebook/highway.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "rebarc/HighwayBeam.h"
#include "report_marks.h"

namespace {
constexpr int kCode = 2004;
// A COLORREF holds its red component in the lowest byte, so this value is pure red.
constexpr COLORREF kRed = 0x0000FF;
float Limit(const char* name, float fallback) { return codebook::HighwayLimit(kCode, name, fallback); }

// Concrete band of the balanced-depth table: C50 and below, C55 and C60, above.
int XibBand(int C) { return C <= 50 ? 1 : (C <= 60 ? 2 : 3); }
}  // namespace

// m_bBan selects the concrete shear rule in Sheer: 0 for the ordinary check, 1 for the slab check.
// Neither Ini nor set_value resets it, so it carries over from one section to the next.
PJ_BEAM_GongLu2004::PJ_BEAM_GongLu2004() : m_fGama0(1.0f), m_fas1(0), m_fRouMinYa(0.002f), m_bBan(0) {
  ClearMessages();
}

// The slots have fixed meanings that the query methods depend on: 0 is an insufficient section, 1
// too much tension steel, 2 minimum tension steel, 3 minimum compression steel, 4 a minimum
// stirrup result.
void PJ_BEAM_GongLu2004::ClearMessages() {
  for (int k = 0; k < kGL2004MsgCount; ++k) {
    m_bMsg[k] = 0;
    m_szMsg[k][0] = '\0';
  }
}

// Writing to a slot replaces its text, so when bending and shear both fail in slot 0 the later one
// remains. Text longer than the slot is cut and still terminated.
void PJ_BEAM_GongLu2004::SetMsg(int k, const char* text) {
  m_bMsg[k] = 1;
  std::snprintf(m_szMsg[k], kGL2004MsgLen, "%s", text);
}

// A null file means no listing is wanted; the design methods pass f on without testing it and
// still fill the variables and messages.
void PJ_BEAM_GongLu2004::WriteLine(FILE* f, const char* text, bool limit) {
  if (!f) return;
  if (limit)
    VarnothScript_Text(f, CStringFormat("      %s\n", text), kRed, 1.0f);
  else
    fprintf_stored(f, "      %s\n", text);
}

// Slots 0 and 1 are the failures, and Out_CJCX prints the same two. A new failure slot has to be
// added to both.
int PJ_BEAM_GongLu2004::if_CJCX() { return m_bMsg[0] || m_bMsg[1]; }

void PJ_BEAM_GongLu2004::Out_CJCX(FILE* f) {
  for (int k = 0; k < 2; ++k)
    if (m_bMsg[k] && f) VarnothScript_Text(f, m_szMsg[k], kRed, 1.0f);
}

int PJ_BEAM_GongLu2004::if_GZPJ() { return m_bMsg[2] || m_bMsg[3] || m_bMsg[4]; }

// Prints the slots from 2 upwards, which report that minimum steel governs and are not failures.
void PJ_BEAM_GongLu2004::Out_GZPJ(FILE* f) {
  for (int k = 2; k < kGL2004MsgCount; ++k)
    if (m_bMsg[k] && f) fprintf_stored(f, "%s\n", m_szMsg[k]);
}

void PJ_BEAM_GongLu2004::Ini(int nC, int nBar, int nStirrup, int nD) {
  m_nC = nC;
  m_nBar = nBar;
  m_nStirrup = nStirrup;
  m_nD = nD;
  ReadMaterials(kCode);
  // The cap comes before the zero checks, and both come before default_min_PJ, which divides by
  // m_ffs.
  m_ffs = std::min(m_ffs, Limit("fsd_max", 330));
  // A grade missing from the tables leaves 0; replacing only negative values
  // would leave it there and divide by it later.
  if (m_ffc <= 0) {
    tell_error1(0, "配筋计算时混凝土抗压强度 fc = %.1f，错误! 程序按 fc=6.9 计算", m_ffc);
    m_ffc = 6.9f;
  }
  if (m_ffs <= 0) {
    tell_error1(0, "配筋计算时纵筋抗拉强度 fy = %.1f，错误! 程序按195计算。", m_ffs);
    m_ffs = 195;
  }
  if (m_ffsv <= 0) {
    tell_error1(0, "配筋计算时箍筋抗拉强度 fy = %.1f，错误! 程序按195计算。", m_ffsv);
    m_ffsv = 195;
  }
  // The key joins bar grade and concrete band: grade 2 with C55 looks up xib.2.2. A fallback of
  // 1.0 leads to the upper bound 0.5 for m_fAlphaSMax.
  m_fXib = Limit(CStringFormat("xib.%d.%d", m_nBar, XibBand(m_nC)), 1.0f);
  m_fAlphaSMax = std::min(m_fXib * (1 - 0.5f * m_fXib), 0.5f);
  default_min_PJ();
  default_max_PJ();
}

void PJ_BEAM_GongLu2004::default_min_PJ() {
  // The larger of a strength-based and a fixed ratio governs. With ft = 1.23 and fs = 280 the
  // first is 0.00198, so 0.002 holds; with ft = 1.39 it is 0.00223 and takes over.
  m_fRouMin = std::max(0.45f * m_fft / m_ffs, Limit("rho_min", 0.002f));
  m_fRouMinYa = Limit("rho_min_c", 0.002f);
  m_fRouSvMin = m_nBar == 1 ? Limit("rho_sv_min.1", 0.0018f) : Limit("rho_sv_min.other", 0.0012f);
}

void PJ_BEAM_GongLu2004::default_max_PJ() {}

float PJ_BEAM_GongLu2004::GetAlphaS(float M, float f, float b, float h0, float k) {
  return PJ_BEAM_GongLu::GetAlphaS(M, f, b, h0, k);
}

// The importance factor is multiplied in here, once. The stored forces are therefore design
// values, and the bending methods pass a factor of 1.0 to GetAlphaS.
void PJ_BEAM_GongLu2004::set_value(float M, float V, float T, float b, float h, float as, float rouMaxPercent,
                                   float gama0) {
  m_fGama0 = gama0;
  m_fM0 = m_fM = gama0 * std::fabs(M);
  m_fV0 = m_fV = gama0 * std::fabs(V);
  m_fT0 = m_fT = gama0 * std::fabs(T);
  CheckSection(as, b, h);
  m_fRouMax = rouMaxPercent / 100;
  m_fAs = m_fAs1 = m_fAv = m_fRou = 0;
  // Messages are cleared only at the start of a section. Bending and shear do not clear them, so
  // the results of both can be queried together afterwards.
  ClearMessages();
}

namespace {

void ClearBendingFlags(CVarStore& vs, const char* overCaption) {
  vs.SetVar("Wan.ChaoJM", "是否超截面 0－不超 1－超", "%d", 0);
  vs.SetVar("Wan.Chao_PJ", overCaption, "%d", 0);
  vs.SetVar("Wan.ZongJin_La_GouZao", "纵向受拉钢筋是否构造配筋 0－否 1－是", "%d", 0);
}

constexpr const char* kRectOverCaption = "是否超配筋 0－不超 1－超";
constexpr const char* kTOverCaption = "是否超配筋0－不超 1－超";

}  // namespace

// Reports a bending failure in every output at once. Each format must hold exactly one %s, which
// receives the detail: rtfFmt goes with marked-up text, fpFmt with plain text. No steel area is
// set, so callers return straight after it.
void PJ_BEAM_GongLu2004::Insufficient(FILE* f, const char* rtfFmt, const char* fpFmt, const char* detailRtf,
                                      const char* detailFp) {
  vsWan.SetVar("Wan.ChaoJM", "是否超截面 0－不超 1－超", "%d", 1);
  this->vsWan.SetVar("Wan.RTF.As", "单筋不够", rtfFmt, detailRtf);
  CString plain = CStringFormat(fpFmt, detailFp);
  // The finished text is passed as an argument and not as the format, so a percent sign in it
  // could not be read as a conversion.
  this->vsWan.SetVar("Wan.fp.As", "单筋不够", "%s", plain.GetString());
  WriteLine(f, plain, true);
  SetMsg(0, plain);
}

// Shared end of the bending designs. It expects m_fAs to hold the computed tension steel, raises
// it to the minimum, derives the ratio for Sheer and then tests the maximum. The allowance in mm2
// widens both tests: with 1, an area of 300.5 against a minimum of 300 becomes 300; with 0 it
// stays.
void PJ_BEAM_GongLu2004::FinishBending(FILE* f, float allowance) {
  const float asMin = m_fRouMin * m_fB * m_fh0;
  if (asMin + allowance > m_fAs) {
    vsWan.SetVar("Wan.ZongJin_La_GouZao", "纵向受拉钢筋是否构造配筋 0－否 1－是", "%d", 1);
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", "纵向受拉钢筋构造配筋：As = %.3f(mm^2~)", asMin);
    CString plain = CStringFormat("纵向受拉钢筋构造配筋：As = %.3f(mm2)", asMin);
    this->vsWan.SetVar("Wan.fp.As", "受拉侧配筋", "%s", plain.GetString());
    WriteLine(f, plain, false);
    SetMsg(2, plain);
    m_fAs = asMin;
  } else {
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", "纵向受拉钢筋：As = %.3f(mm^2~) > Asmin = %.3f(mm^2~)", m_fAs, asMin);
    CString plain = CStringFormat("纵向受拉钢筋：As = %.3f(mm2) > Asmin = %.3f(mm2)", m_fAs, asMin);
    this->vsWan.SetVar("Wan.fp.As", "受拉侧配筋", "%s", plain.GetString());
    WriteLine(f, plain, false);
  }
  m_fRou = m_fAs / (m_fB * m_fh0);
  const float asMax = m_fRouMax * m_fB * m_fh0;
  // Tested after the minimum is applied, so a minimum above the maximum is reported too. The
  // variables are overwritten, but the listing in f keeps the earlier line and gains this one.
  if (m_fAs > asMax - allowance) {
    // Only the cleared flag of the rectangular operations has the spaced caption.
    vsWan.SetVar("Wan.Chao_PJ", kTOverCaption, "%d", 1);
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", REBARC_OVER "纵向受拉钢筋配筋超：As = %.3f(mm^2~) > Asmax = %.3f(mm^2~)",
                   m_fAs, asMax);
    CString plain = CStringFormat("纵向受拉钢筋配筋超：As = %.3f(mm2) > Asmax = %.3f(mm2)", m_fAs, asMax);
    this->vsWan.SetVar("Wan.fp.As", "受拉侧配筋", "%s", plain.GetString());
    WriteLine(f, plain, true);
    SetMsg(1, plain);
  }
}

void PJ_BEAM_GongLu2004::Bent_DJ(FILE* f) {
  ClearBendingFlags(vsWan, kRectOverCaption);
  const float alphaS = GetAlphaS(m_fM, m_ffc, m_fB, m_fh0, 1.0f);
  // A moment exactly at the balanced limit is still accepted.
  if (alphaS > m_fAlphaSMax) {
    Insufficient(f, REBARC_OVER "单筋不够: %s需加大截面或提高砼强度。", "单筋不够: %s需加大截面或提高砼强度。",
                 CStringFormat("α`s~=%.4f > α`smax~=%.4f。", alphaS, m_fAlphaSMax),
                 CStringFormat("αs=%.4f > αsmax=%.4f。", alphaS, m_fAlphaSMax));
    return;
  }
  m_fAs = (1 - std::sqrt(1 - 2 * alphaS)) * m_ffc * m_fB * m_fh0 / m_ffs;
  m_fAs1 = 0;
  FinishBending(f, 1.0f);
}

// Design with compression steel. The concrete carries at most the balanced moment, and any excess
// goes to a couple of compression and tension steel. Until the two parts are added near the end,
// m_fAs holds only the steel that balances the concrete.
void PJ_BEAM_GongLu2004::Bent_SJ(FILE* f) {
  ClearBendingFlags(vsWan, kRectOverCaption);
  float alphaS = GetAlphaS(m_fM, m_ffc, m_fB, m_fh0, 1.0f);
  const float arm = m_fh0 - m_fas1;
  if (alphaS > m_fAlphaSMax) {
    const float mu1 = m_fAlphaSMax * m_ffc * m_fB * m_fh0 * m_fh0;
    m_fAs = m_ffc * m_fB * m_fh0 * m_fXib / m_ffs;
    // The excess moment divided by the lever arm between the two layers of steel and the strength.
    // An excess of 50e6 N·mm with arm = 430 and fs = 280 needs 415 mm2.
    m_fAs1 = (m_fM - mu1) / (arm * m_ffs);
  } else {
    m_fAs = (1 - std::sqrt(1 - 2 * alphaS)) * m_ffc * m_fB * m_fh0 / m_ffs;
    m_fAs1 = 0;
  }
  // The minimum for compression steel is based on the full height m_fH, whereas that for tension
  // steel uses m_fh0.
  const float as1Min = m_fRouMinYa * m_fB * m_fH;
  if (as1Min + 1 > m_fAs1) {
    m_fAs1 = as1Min;
    SetMsg(3, CStringFormat("纵向受压钢筋按构造配筋:  As = %.3f(mm2)", m_fAs1));
    // Raising the compression steel lets it carry more moment, so the concrete part is worked
    // again with what remains. If the steel covers the whole moment, GetAlphaS returns 0 and no
    // concrete-balancing steel is needed.
    alphaS = GetAlphaS(m_fM - m_fAs1 * m_ffs * arm, m_ffc, m_fB, m_fh0, 1.0f);
    m_fAs = (1 - std::sqrt(1 - 2 * alphaS)) * m_ffc * m_fB * m_fh0 / m_ffs;
  }
  // Tension steel must also balance the compression steel, and with the same strength on both
  // sides that takes an equal area.
  m_fAs += m_fAs1;
  FinishBending(f, 1.0f);
}

// Checks the section limit, then the concrete share for beams or slabs, and only then designs
// stirrups. It needs m_fRou from a bending design that has run since set_value; otherwise the
// tension steel contributes nothing.
void PJ_BEAM_GongLu2004::Sheer(FILE* f) {
  const char* cap = "抗剪配筋";
  // Keeps the marked-up variable, the plain variable and the listing in step, so each outcome is
  // written to all three.
  auto result = [&](const char* rtf, const CString& plain, bool limit) {
    vsJian.SetVar("JianNiu.RTF.Av", cap, "%s", rtf);
    this->vsJian.SetVar("JianNiu.fp.Av", cap, "%s", plain.GetString());
    WriteLine(f, plain, limit);
  };
  vsJian.SetVar("Jian_GuJin_GouZao", "箍筋是否构造配筋 0－否 1－是", "%d", 0);
  const float avMin = m_fRouSvMin * m_fB;
  const float rootC = std::sqrt(static_cast<float>(std::max(m_nC, 0)));
  // Each limit is worked left to right as the clause writes it, so a shear
  // equal to a limit computed that way meets the limit and not a neighbour.
  // Section limit: 0.51e-3 sqrt(fcu,k) b h0 in kN, so 0.51 sqrt(C) b h0 in N.
  const float vu = Limit("v_section", 0.51f) * rootC * m_fB * m_fh0;
  // A shear equal to the limit passes. C25 with b = 200 and h0 = 465 has a limit of 0.51 * 5 * 200
  // * 465 = 237150 N.
  if (m_fV > vu) {
    this->vsJian.SetVar("Jian.ChaoJM", "是否超截面 0－不超 1－超", "%d", 1);
    CString plain = CStringFormat("抗剪截面不足：剪力设计值 = %.3f(kN) > 截面强度 = %.3f(kN)。", m_fV / 1000, vu / 1000);
    result(CStringFormat(REBARC_OVER "抗剪截面不足：γ`0~V`d~ = %.3f(kN) > 截面强度 0.51x10^-3~√f`cu,k~bh`0~= %.3f(kN)。",
                         m_fV / 1000, vu / 1000),
           plain, true);
    SetMsg(0, plain);
    return;
  }
  const float vc = Limit("v_concrete", 0.5f) * m_fft * m_fB * m_fh0;
  // Below the concrete share minimum stirrups suffice; with ft = 1.23, b = 200 and h0 = 465 the
  // share is 57195 N. A shear equal to it goes on to the stirrup design.
  if (m_bBan == 0 && m_fV < vc) {
    m_fAv = avMin;
    this->vsJian.SetVar("Jian_GuJin_GouZao", "箍筋是否构造配筋 0－否 1－是", "%d", 1);
    CString plain = CStringFormat("剪力设计值 = %.3f(kN) < %.3f(kN)，可不进行斜截面抗剪承载力验算，箍筋取构造配筋：Av = %.3f(mm2/mm)。",
                                  m_fV / 1000, vc / 1000, avMin);
    result(CStringFormat("γ`0~V`d~ = %.3f(kN) < 0.50x10^-3~α`2~f`td~bh`0~ = %.3f(kN)。抗剪箍筋构造配筋：Av = %.3f(mm^2~/mm)。",
                         m_fV / 1000, vc / 1000, avMin),
           plain, false);
    SetMsg(4, plain);
    return;
  }
  // Slabs may use 1.25 times the concrete share. Both outcomes return, so the stirrup formula
  // below is never reached for a slab.
  if (m_bBan == 1) {
    const float vs = Limit("v_slab", 1.25f) * Limit("v_concrete", 0.5f) * m_fft * m_fB * m_fh0;
    if (m_fV >= vs) {
      this->vsJian.SetVar("Jian_GuJin_GouZao", "箍筋是否构造配筋 0－否 1－是", "%d", 0);
      result(CStringFormat(REBARC_OVER "混凝土抗剪不满足要求：γ`0~V`d~ = %.3f(kN) > 1.25x0.50x10^-3~α`2~f`td~bh`0~ = %.3f(kN)。",
                           m_fV / 1000, vs / 1000),
             CStringFormat("混凝土抗剪不满足要求：剪力设计值 = %.3f(kN) > 1.25×0.0005×ftd×b×h0 = %.3f(kN)。", m_fV / 1000,
                           vs / 1000),
             true);
      return;
    }
    m_fAv = avMin;
    this->vsJian.SetVar("Jian_GuJin_GouZao", "箍筋是否构造配筋 0－否 1－是", "%d", 1);
    CString plain = CStringFormat("剪力设计值 = %.3f(kN) < 1.25×0.0005×ftd×b×h0 = %.3f(kN)，混凝土抗剪满足要求。",
                                  m_fV / 1000, vs / 1000);
    result(CStringFormat("γ`0~V`d~ = %.3f(kN) < 1.25x0.50x10^-3~α`2~f`td~bh`0~ = %.3f(kN)。混凝土抗剪满足要求。",
                         m_fV / 1000, vs / 1000),
           plain, false);
    SetMsg(4, plain);
    return;
  }
  // alpha1 = alpha2 = 1 (simply supported, no prestress), alpha3 = 1.1 for a
  // compression flange of the 2004 code's 5.2.7.
  const float alpha1 = 1.0f, alpha2 = 1.0f, alpha3 = Limit("alpha3", 1.1f);
  const float P = std::min(100 * m_fRou, Limit("p_max", 2.5f));
  // With b and h0 in mm the coefficient yields kN, hence the division of the shear by 1000. For
  // 200 kN, b = 250 and h0 = 500, q = 200 / 61.875 = 3.23.
  const float q = (m_fV / 1000) / (alpha1 * alpha2 * alpha3 * Limit("v_stirrup", 0.00045f) * m_fB * m_fh0);
  // The stirrup formula solved for area per mm. Continuing with q = 3.23, C25, P = 1 and fsv =
  // 195, av = 10.45 * 250 / (5 * 2.6 * 195), about 1.03 mm2/mm.
  const float av = q * q * m_fB / (rootC * (2 + 0.6f * P) * m_ffsv);
  if (av >= avMin) {
    m_fAv = av;
    result(CStringFormat("抗剪箍筋面积：Av = %.3f(mm^2~/mm) > Avmin = %.3f(mm^2~/mm)。", av, avMin),
           CStringFormat("抗剪箍筋面积：Av = %.3f(mm2/mm) > Avmin = %.3f(mm2/mm)。", av, avMin), false);
  } else {
    m_fAv = avMin;
    this->vsJian.SetVar("Jian_GuJin_GouZao", "箍筋是否构造配筋 0－否 1－是", "%d", 1);
    CString plain = CStringFormat("计算箍筋面积：Av = %.3f(mm2/mm) < Avmin = %.3f(mm2/mm)。抗剪箍筋取构造配筋：Av = %.3f(mm2/mm)。",
                                  av, avMin, avMin);
    result(CStringFormat(
               "计算箍筋面积：Av = %.3f(mm^2~/mm) < Avmin = %.3f(mm^2~/mm)。抗剪箍筋构造配筋：Av = %.3f(mm^2~/mm)。", av,
               avMin, avMin),
           plain, false);
    SetMsg(4, plain);
  }
}

void PJ_BEAM_I_GongLu2004::set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1,
                                     float hf1, float as, float rouMaxPercent, float gama0) {
  // Factored forces, checked web sizes and cleared messages come from the base call; the flange
  // sizes are added to them.
  PJ_BEAM_GongLu2004::set_value(M, V, T, b, h, as, rouMaxPercent, gama0);
  m_fBf = bf;
  m_fHf = hf;
  m_fBf1 = bf1;
  m_fHf1 = hf1;
}

void PJ_BEAM_I_GongLu2004::Bent_DJ(FILE* f) {
  ClearBendingFlags(vsWan, kTOverCaption);
  const float flangeArm = m_fh0 - m_fHf1 / 2;
  const float mf = m_ffc * m_fBf1 * m_fHf1 * flangeArm;
  auto alphaTexts = [&](float alphaS, const char* rtf, const char* fp) {
    Insufficient(f, rtf, fp, CStringFormat("α`s~=%.4f > α`smax~=%.4f。", alphaS, m_fAlphaSMax),
                 CStringFormat("αs=%.4f > αsmax=%.4f。", alphaS, m_fAlphaSMax));
  };
  // At equality both branches agree: once the overhangs are deducted, the web part gives a
  // compression depth of exactly m_fHf1.
  if (m_fM >= mf) {
    // Here the compression zone must reach at least the bottom of the flange. A smaller balanced
    // depth cannot provide that, while an equal one still can.
    if (m_fXib * m_fh0 < m_fHf1) {
      Insufficient(f, REBARC_OVER "%s", "%s",
                   CStringFormat("第二类T形截面单筋不够: x`b~=%.3f(mm) < h`f~^'~=%.3f(mm)。需加大截面或提高砼强度。",
                                 m_fXib * m_fh0, m_fHf1),
                   CStringFormat("第二类T形截面单筋不够: xb=%.3f(mm) < hf'=%.3f(mm)。需加大截面或提高砼强度。", m_fXib * m_fh0,
                                 m_fHf1));
      return;
    }
    // Tension steel that balances the flange overhangs alone, without the web. With bf1 - b = 400,
    // hf1 = 100, fc = 11.5 and fs = 280 it is 1643 mm2.
    const float as1 = (m_fBf1 - m_fB) * m_fHf1 * m_ffc / m_ffs;
    const float alphaS =
        GetAlphaS(m_fM - m_ffc * (m_fBf1 - m_fB) * m_fHf1 * flangeArm, m_ffc, m_fB, m_fh0, 1.0f);
    if (alphaS > m_fAlphaSMax) {
      alphaTexts(alphaS, REBARC_OVER "第二类T形截面单筋不够: %s需加大截面或提高砼强度。",
                 "第二类T形截面单筋不够: %s需加大截面或提高砼强度。");
      return;
    }
    m_fAs = as1 + (1 - std::sqrt(1 - 2 * alphaS)) * m_ffc * m_fB * m_fh0 / m_ffs;
  } else {
    // The compression zone stays within the flange, so the full flange width takes the place of
    // the web width.
    const float alphaS = GetAlphaS(m_fM, m_ffc, m_fBf1, m_fh0, 1.0f);
    if (alphaS > m_fAlphaSMax) {
      alphaTexts(alphaS, REBARC_OVER "第一类T形截面单筋不够: %s需加大截面或提高砼强度。",
                 "第一类T形截面单筋不够: %s需加大截面或提高砼强度。");
      return;
    }
    m_fAs = (1 - std::sqrt(1 - 2 * alphaS)) * m_ffc * m_fBf1 * m_fh0 / m_ffs;
  }
  m_fAs1 = 0;
  // The T-section comparisons take no 1 mm2 allowance.
  FinishBending(f, 0.0f);
}
