// Rectangular and T-section beams by JTJ 023-85.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "codebook/highway.h"
#include "drawkit3d/messages.h"
#include "rebarc/HighwayBeam.h"
#include "report_marks.h"

namespace {
constexpr int kCode = 85;
// Ties every lookup in these methods to the 1985 edition, with the fallback given beside each
// name.
float Limit(const char* name, float fallback) { return codebook::HighwayLimit(kCode, name, fallback); }
}  // namespace

PJ_BEAM_GongLu::PJ_BEAM_GongLu()
    : m_fM(0), m_fV(0), m_fT(0), m_fM0(0), m_fV0(0), m_fT0(0), m_fB(0), m_fH(0), m_nC(0), m_ffc(0), m_fft(0),
      m_nBar(0), m_nD(0), m_fEs(0), m_ffs(0), m_ffsk(0), m_fas(0), m_nStirrup(0), m_ffsv(0), m_fh0(0), m_fXib(0),
      m_fAlphaSMax(0), m_fGamaC(1.25f), m_fGamaS(1.25f), m_fRou(0), m_fRouMin(0), m_fRouMax(0), m_fRouSvMin(0),
      m_fAs(0), m_fAs1(0), m_fAv(0) {}

PJ_BEAM_GongLu::~PJ_BEAM_GongLu() = default;

// Takes the edition as a parameter so that the Ini of the 2004 class can fill the same fields from
// its own tables. The strengths arrive raw; caps and replacements for zero values are left to each
// Ini.
void PJ_BEAM_GongLu::ReadMaterials(int code) {
  // The class is the code: its tables are read whatever edition the building
  // code of the process is set to.
  Con_Prop c;
  codebook::GetHighwayConcrete(code, m_nC, &c);
  m_ffc = c.fc;
  m_fft = c.ft;
  Rein_Prop r;
  codebook::GetHighwayRebar(code, m_nBar, &r);
  m_fEs = r.Es;
  m_ffs = r.fy;
  m_ffsk = r.fyk;
  Rein_Prop sv;
  codebook::GetHighwayRebar(code, m_nStirrup, &sv);
  m_ffsv = sv.fy;
}

// The order matters: strengths are read, capped, and replaced if not positive, and only then are
// the limits derived. Capping with min lets a zero pass through to the checks below it.
void PJ_BEAM_GongLu::Ini(int nC, int nBar, int nStirrup, int nD) {
  m_nC = nC;
  m_nBar = nBar;
  m_nStirrup = nStirrup;
  m_nD = nD;
  ReadMaterials(kCode);
  // Bars of 28 mm and up in grade 2 take their own strength, and the general cap on the next line
  // still applies to it.
  if (m_nBar == 2 && m_nD > 27) m_ffs = Limit("fs_ii_thick", 320);
  m_ffs = std::min(m_ffs, Limit("fs_max", 380));
  m_ffsv = std::min(m_ffsv, Limit("fsv_max", 340));
  if (m_ffc <= 0) {
    tell_error1(0, "配筋计算时混凝土抗压强度 fc = %.1f，错误! 程序按 fc=10 计算", m_ffc);
    m_ffc = 10;
  }
  if (m_ffs <= 0) {
    tell_error1(0, "配筋计算时纵筋抗拉强度 fy = %.1f，错误! 程序按310计算。", m_ffs);
    m_ffs = 310;
  }
  if (m_ffsv <= 0) {
    tell_error1(0, "配筋计算时箍筋抗拉强度 fy = %.1f，错误! 程序按310计算。", m_ffsv);
    m_ffsv = 310;
  }
  // Grades outside 1..5 have no balanced depth in the code; the deformed-bar
  // value is the cautious one.
  m_fXib = Limit(CStringFormat("xib.%d", m_nBar), Limit("xib.2", 0.55f));
  // Turns the balanced relative depth into the largest moment coefficient: 0.55 gives 0.55 * (1 -
  // 0.275) = 0.399. The expression peaks at 0.5 for a depth of 1, hence the cap.
  m_fAlphaSMax = std::min(m_fXib * (1 - 0.5f * m_fXib), 0.5f);
  default_min_PJ();
  default_max_PJ();
}

// Picks the minimum tension ratio by concrete band and bar type: C20 is still band 1, C40 still
// band 2. C25 with grade 2 bars looks up rho_min.2.deformed.
void PJ_BEAM_GongLu::default_min_PJ() {
  const int band = m_nC <= 20 ? 1 : (m_nC <= 40 ? 2 : 3);
  const bool plain = m_nBar == 1;
  m_fRouMin = Limit(CStringFormat("rho_min.%d.%s", band, plain ? "plain" : "deformed"), 0.002f);
  m_fRouSvMin = plain ? Limit("rho_sv_min.1", 0.0018f) : Limit("rho_sv_min.other", 0.0012f);
}

void PJ_BEAM_GongLu::default_max_PJ() {}

int PJ_BEAM_GongLu::CheckSeismicGrade(int grade) {
  if (grade >= 0 && grade <= 4) return grade;
  tell_error1(0, "抗震等级 = %d。错误! 程序按不抗震计算。", grade);
  return 0;
}

// Replaces unusable sizes with defaults and reports each one. The cover distance is settled first
// because h0 is computed from it. Afterwards m_fB and m_fh0 are positive, which the later
// divisions by their product rely on.
void PJ_BEAM_GongLu::CheckSection(float as, float b, float h) {
  if (as <= 0) {
    tell_error1(0, "受拉区钢筋合力点到边缘的距离 as = %.0f(mm)。错误! 程序取为35mm计算。", as);
    as = 35;
  }
  m_fas = as;
  m_fB = b;
  m_fH = h;
  m_fh0 = h - m_fas;
  if (m_fB <= 0) {
    tell_error1(0, "配筋计算时截面宽 = %.0f(mm)。错误! 程序取为200mm计算。", m_fB);
    m_fB = 200;
  }
  if (m_fH <= 0) {
    tell_error1(0, "配筋计算时截面高 = %.0f(mm)。错误! 程序取为500mm计算。", m_fH);
    m_fH = 500;
  }
  if (m_fh0 <= 0) {
    tell_error1(0, "配筋计算时h0 = %.0f(mm)。错误! 程序取为300mm计算。", m_fh0);
    m_fh0 = 300;
  }
}

// Starts a new calculation: signs are dropped, the maximum ratio goes from percent to a fraction
// (2.5 becomes 0.025), and earlier results are zeroed. Forces are in N and N·mm. Call it before
// Bent_DJ, and Bent_DJ before Sheer, which uses the steel ratio found there.
void PJ_BEAM_GongLu::set_value(float M, float V, float T, float b, float h, float as, float rouMaxPercent) {
  m_fM0 = m_fM = std::fabs(M);
  m_fV0 = m_fV = std::fabs(V);
  m_fT0 = m_fT = std::fabs(T);
  CheckSection(as, b, h);
  m_fRouMax = rouMaxPercent / 100;
  m_fAs = m_fAs1 = m_fAv = m_fRou = 0;
  m_fGamaC = Limit("gamma_c", 1.25f);
  m_fGamaS = Limit("gamma_s", 1.25f);
}

// Returns k*M / (f*b*h0^2), kept within 0 to 0.5. The upper bound keeps 1 - 2*alphaS from going
// negative under the callers' square roots; a quotient of 0.8 comes back as 0.5. A negative moment
// gives 0, and a vanishing denominator is replaced.
float PJ_BEAM_GongLu::GetAlphaS(float M, float f, float b, float h0, float k) {
  float den = f * b * h0 * h0;
  if (std::fabs(den) < 1e-6f) den = 1e-6f;
  return std::clamp(k * M / den, 0.0f, 0.5f);
}

namespace {

// Runs before the first branch of a bending design, so an early return cannot leave flags from the
// previous section standing.
void ClearBendingFlags(CVarStore& vs) {
  vs.SetVar("Wan.ChaoJM", "是否超截面 0－不超 1－超", "%d", 0);
  vs.SetVar("Wan.Chao_PJ", "是否超配筋0－不超 1－超", "%d", 0);
  vs.SetVar("Wan.ZongJin_La_GouZao", "纵向受拉钢筋是否构造配筋 0－否 1－是", "%d", 0);
}

}  // namespace

void PJ_BEAM_GongLu::Bent_DJ() {
  ClearBendingFlags(vsWan);
  const float alphaS = GetAlphaS(m_fM, m_ffc, m_fB, m_fh0, m_fGamaC);
  // On refusal no area is assigned, so m_fAs and m_fRou keep the zeros from set_value.
  if (alphaS >= m_fAlphaSMax) {
    this->vsWan.SetVar("Wan.ChaoJM", "是否超截面 0－不超 1－超", "%d", 1);
    this->vsWan.SetVar("Wan.RTF.As", "单筋不够",
                   REBARC_OVER "单筋不够: M*γ`c~/(R`a~*b*h`0~*h`0~)=%.4f>ξ`jg~(1-0.5ξ`jg~)=%.4f。需加大截面或提高砼强度。",
                   alphaS, m_fAlphaSMax);
    return;
  }
  // The bracket is the relative compression depth. With alphaS = 0.18 the root is 0.8 and the
  // depth 0.2; for fc = 11, b = 250, h0 = 400 and fs = 320 the area is 220000 / 320 = 687.5 mm2.
  m_fAs = (1 - std::sqrt(1 - 2 * alphaS)) * m_ffc * m_fB * m_fh0 / m_ffs;
  m_fAs1 = 0;
  const float asMin = m_fRouMin * m_fB * m_fh0;
  // An area less than 1 mm2 above the minimum counts as the minimum: with asMin = 300, a computed
  // 300.5 becomes 300 and is flagged as constructional.
  if (asMin + 1 > m_fAs) {
    m_fAs = asMin;
    this->vsWan.SetVar("Wan.ZongJin_La_GouZao", "纵向受拉钢筋是否构造配筋 0－否 1－是", "%d", 1);
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", "纵向受拉钢筋构造配筋：As = %.3f(mm^2~)", m_fAs);
  } else {
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", "纵向受拉钢筋：As = %.3f(mm^2~) > Asmin = %.3f(mm^2~)", m_fAs, asMin);
  }
  // Taken after the minimum has been applied, because Sheer must see the ratio of the steel
  // finally chosen.
  m_fRou = m_fAs / (m_fB * m_fh0);
  const float asMax = m_fRouMax * m_fB * m_fh0;
  // Exceeding the maximum only sets the flag and replaces the report text; the computed area stays
  // in m_fAs.
  if (m_fAs > asMax - 1) {
    this->vsWan.SetVar("Wan.Chao_PJ", "是否超配筋0－不超 1－超", "%d", 1);
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", REBARC_OVER "纵向受拉钢筋配筋超：As = %.3f(mm^2~) > Asmax = %.3f(mm^2~)",
                   m_fAs, asMax);
  }
}

// Works through three levels of shear: above the section limit it refuses, below the concrete
// share it gives minimum stirrups, and in between it computes them. m_fAv is an area per mm of
// beam length.
void PJ_BEAM_GongLu::Sheer() {
  const char* cap = "抗剪配筋";
  vsJian.SetVar("Jian_GuJin_GouZao", "箍筋是否构造配筋 0－否 1－是", "%d", 0);
  const float avMin = m_fRouSvMin * m_fB;
  const float rootC = std::sqrt(static_cast<float>(std::max(m_nC, 0)));
  // The coefficient expects b and h0 in cm and yields kN, so mm2 / 100 * 1000 leaves the factor
  // 10. C25 with b = 200 and h0 = 465 gives 237150 N.
  const float vu = Limit("v_section", 0.051f) * rootC * m_fB * m_fh0 * 10;
  if (m_fV > vu) {
    this->vsJian.SetVar("Jian.ChaoJM", "是否超截面 0－不超 1－超", "%d", 1);
    this->vsJian.SetVar("JianNiu.RTF.Av", cap, REBARC_OVER "抗剪截面不足：V = %.3f(kN) > 截面强度 0.051bh`0~√R= %.3f(kN)。",
                       m_fV / 1000, vu / 1000);
    return;
  }
  const float vc = Limit("v_concrete", 0.038f) * m_fft * m_fB * m_fh0 * 10;
  if (m_fV < vc) {
    m_fAv = avMin;
    this->vsJian.SetVar("Jian_GuJin_GouZao", "箍筋是否构造配筋 0－否 1－是", "%d", 1);
    this->vsJian.SetVar("JianNiu.RTF.Av", cap,
                       "V = %.3f(kN) < 0.038R`1~bh`0~ = %.3f(kN)。抗剪箍筋构造配筋：Av = %.3f(mm^2~/mm)。", m_fV / 1000,
                       vc / 1000, avMin);
    return;
  }
  // The ratio enters the shear formula in percent and is capped, so heavy tension steel stops
  // adding to the shear strength beyond p_max.
  const float P = std::min(100 * m_fRou, Limit("p_max", 3.5f));
  const float q = (m_fV / 1000) / (Limit("v_stirrup", 0.0349f) * m_fB * m_fh0 / 100);
  // The shear formula solved for the stirrup ratio, which sits under a square root there and so
  // brings in q squared. Multiplying by b turns the ratio into area per mm.
  const float av = q * q * m_fB / (rootC * (2 + P) * m_ffsv);
  if (av >= avMin) {
    m_fAv = av;
    this->vsJian.SetVar("JianNiu.RTF.Av", cap, "抗剪箍筋：Av = %.3f(mm^2~/mm) > Avmin = %.3f(mm^2~/mm)。", av, avMin);
  } else {
    m_fAv = avMin;
    this->vsJian.SetVar("Jian_GuJin_GouZao", "箍筋是否构造配筋 0－否 1－是", "%d", 1);
    this->vsJian.SetVar("JianNiu.RTF.Av", cap,
                       "计算箍筋面积：Av = %.3f(mm^2~/mm) < Av`min~ = %.3f(mm^2~/mm)。抗剪箍筋构造配筋：Av = %.3f(mm^2~/mm)。",
                       av, avMin, avMin);
  }
}

void PJ_BEAM_I_GongLu::set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1,
                                 float hf1, float as, float rouMaxPercent) {
  // The base call has to run too: it settles the web width and h0 and clears the old results.
  // Bending works with the flange given by bf1 and hf1.
  PJ_BEAM_GongLu::set_value(M, V, T, b, h, as, rouMaxPercent);
  m_fBf = bf;
  m_fHf = hf;
  m_fBf1 = bf1;
  m_fHf1 = hf1;
}

void PJ_BEAM_I_GongLu::Bent_DJ() {
  ClearBendingFlags(vsWan);
  const float flangeArm = m_fh0 - m_fHf1 / 2;
  auto insufficient = [&](const char* fmt, auto... values) {
    this->vsWan.SetVar("Wan.ChaoJM", "是否超截面 0－不超 1－超", "%d", 1);
    this->vsWan.SetVar("Wan.RTF.As", "单筋不够", fmt, values...);
  };
  // Compares the moment with what the whole flange can carry. Above that the compression zone
  // reaches into the web; otherwise the section behaves as a rectangle of width m_fBf1.
  if (m_fM > (1 / m_fGamaC) * m_ffc * m_fBf1 * m_fHf1 * flangeArm) {
    // A balanced depth that ends inside the flange rules out a compression zone reaching the web,
    // so this case stops here.
    if (m_fXib * m_fh0 <= m_fHf1) {
      insufficient(REBARC_OVER "第二类T形截面单筋不够: x`jg~ = %.3f(mm) <= h`f~^' = %.3f(mm)。需加大截面或提高砼强度。",
                   m_fXib * m_fh0, m_fHf1);
      return;
    }
    // The overhanging parts of the flange take their share of the moment first, and the web is
    // designed as a rectangle for the remainder.
    const float alphaS = GetAlphaS(m_fM - (1 / m_fGamaC) * m_ffc * (m_fBf1 - m_fB) * m_fHf1 * flangeArm, m_ffc, m_fB,
                                   m_fh0, m_fGamaC);
    if (alphaS >= m_fAlphaSMax) {
      insufficient(REBARC_OVER
                   "第二类T形截面单筋不够: M*γ`c~/(R`a~*b*h`0~*h`0~) = %.4f > ξ`jg~(1-0.5ξ`jg~) = %.4f。需加大截面或提高砼强度。",
                   alphaS, m_fAlphaSMax);
      return;
    }
    // First term balances the overhangs, second the web. With bf1 - b = 400, hf1 = 100, fc = 11
    // and fs = 320 the first is 1375 mm2.
    m_fAs = m_ffc * (m_fBf1 - m_fB) * m_fHf1 / m_ffs + (1 - std::sqrt(1 - 2 * alphaS)) * m_ffc * m_fB * m_fh0 / m_ffs;
  } else {
    const float alphaS = GetAlphaS(m_fM, m_ffc, m_fBf1, m_fh0, m_fGamaC);
    if (alphaS >= m_fAlphaSMax) {
      insufficient(REBARC_OVER
                   "第一类T形截面单筋不够: M*γ`c~/(R`a~*b`f~^'*h`0~*h`0~) = %.4f > ξ`jg~(1-0.5ξ`jg~)=%.4f。需加大截面或提高砼强度。",
                   alphaS, m_fAlphaSMax);
      return;
    }
    m_fAs = (1 - std::sqrt(1 - 2 * alphaS)) * m_ffc * m_fBf1 * m_fh0 / m_ffs;
  }
  m_fAs1 = 0;
  // Minimum and maximum areas are based on the web width, even where the strength came from the
  // flange width. Unlike the rectangular design, these comparisons have no 1 mm2 margin.
  const float asMin = m_fRouMin * m_fB * m_fh0;
  if (m_fAs >= asMin) {
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", "纵向受拉钢筋：As = %.3f(mm^2~) > Asmin = %.3f(mm^2~)", m_fAs, asMin);
  } else {
    m_fAs = asMin;
    this->vsWan.SetVar("Wan.ZongJin_La_GouZao", "纵向受拉钢筋是否构造配筋 0－否 1－是", "%d", 1);
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", "纵向受拉钢筋构造配筋：As = %.3f(mm^2~)", m_fAs);
  }
  m_fRou = m_fAs / (m_fB * m_fh0);
  const float asMax = m_fRouMax * m_fB * m_fh0;
  if (m_fAs > asMax) {
    this->vsWan.SetVar("Wan.Chao_PJ", "是否超配筋0－不超 1－超", "%d", 1);
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", REBARC_OVER "纵向受拉钢筋配筋超：As = %.3f(mm^2~) > Asmax = %.3f(mm^2~)",
                   m_fAs, asMax);
  }
}
