// Rectangular beam by the 2010 code: class, set-up and the two bending
// designs with their calculation book.
#include <algorithm>
#include <cmath>

#include "calcore/Beam2010.h"
#include "calcore/JssItem.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

// Sizes the bars of a rectangular section in bending and writes each step of the calculation to
// the book while it works. Ini stores grades and cover distances, set_value then loads one load
// case, and after that Bent_DJ designs with tension bars alone or Bent_SJ with compression bars as
// well. Both designs read the section from the object's members, leave the areas in m_fAs and
// m_fAs1, raise flags in m_bMsg and report through vsWan. Book lines go to the global G_vsNewJss
// and take their item numbers from the global g_nJssItem, so the order of calls shows in the
// printed result.
#define B10Text(key, ...) G_vsNewJss.AddVar(key, "InsertText", __VA_ARGS__)
#define B10Formula(key, ...) G_vsNewJss.AddVar(key, "InsertFormula", __VA_ARGS__)

namespace {

// Message slots of the design: 0 section / single bars insufficient, 1 over-
// reinforced, 2 tension bars by the minimum, 3 compression bars by the
// minimum, 4 stirrups by the minimum.
constexpr int kMsgSection = 0;
constexpr int kMsgOver = 1;
constexpr int kMsgMinLa = 2;
constexpr int kMsgMinYa = 3;

// Takes both ratios in percent, so callers multiply by 100: an area of 200 mm² in a 250×500
// section is passed as 0.16.
const char kMinLaMsg[] = "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n";

}  // namespace

// Both branches write the same five keys and differ just in their order, so a flag added to one
// has to be added to the other. Wan.bChaoJinYa starts at 0 in either case; Bent_SJ overwrites it
// with 1 afterwards when the compression bars exceed their limit.
void SetBendFlagVars2010(PJ_BEAM_2010& o, bool withCompressionBars, int bChaoJM, int bChaoJin, int bGouZaoLa,
                         int bGouZaoYa) {
  CVarStore& vs = o.vsWan;
  if (withCompressionBars) {
    vs.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", bChaoJM);
    vs.SetVar("Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超", "%d", bChaoJin);
    vs.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 0);
    vs.SetVar("Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是", "%d", bGouZaoLa);
    vs.SetVar("Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是", "%d", bGouZaoYa);
    return;
  }
  vs.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 0);
  vs.SetVar("Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是", "%d", bGouZaoYa);
  vs.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", bChaoJM);
  vs.SetVar("Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超", "%d", bChaoJin);
  vs.SetVar("Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是", "%d", bGouZaoLa);
}

namespace {

// The flag variables and plain values both bending designs report, in the
// order of each design.
void SetBendVars(PJ_BEAM_2010& o, int bChaoJM, int bGouZaoYa, float ksai, float rhoMin, float rhoMax,
                 bool withCompressionBars) {
  // Reads the over-reinforced and tension-minimum flags from m_bMsg, so the design must have
  // finished its ratio checks before it calls this. Depths are rebuilt from h - as: with h=500,
  // as=35 and ksai=0.218 it reports h0=465 and x=101.
  CVarStore& vs = o.vsWan;
  SetBendFlagVars2010(o, withCompressionBars, bChaoJM, o.m_bMsg[kMsgOver], o.m_bMsg[kMsgMinLa], bGouZaoYa);
  vs.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", ksai);
  vs.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", o.m_fXib);
  vs.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", o.m_fH - o.m_fas);
  vs.SetVar("Wan.x", "受压区高度(mm)", "%.0f", (o.m_fH - o.m_fas) * ksai);
  vs.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", rhoMin);
  vs.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", o.m_fRouMinYa);
  vs.SetVar("Wan.rou_max", "最大配筋率", "%.4f", rhoMax);
}

// The text of the tension minimum of the section's position.
CString MinRatioText(const PJ_BEAM_2010& o) {
  // A non-zero m_bSpan selects the Z text, zero the B text. The keys must be spelled as in the
  // constructor.
  return o.vsWan[o.m_bSpan ? "Wan.RTF.AsMinBentZ" : "Wan.RTF.AsMinBentB"];
}

}  // namespace

// Enters the judgement and minimum-ratio keys before any design runs. The bending designs read the
// AsMinBent texts back by name, so renaming a key here means changing MinRatioText and Bent_SJ
// too.
PJ_BEAM_2010::PJ_BEAM_2010() : Vc_kN(0) {
  vsJian.SetVar("JianNiu.RTF.PanDuan", "剪扭计算方式判断", nullptr);
  this->vsJian.SetVar("JianNiu.RTF.Ast", "抗扭纵筋", nullptr);
  this->vsJian.SetVar("JianNiu.RTF.Asv", "抗剪扭箍筋", nullptr);
  vsWan.SetVar("Wan.RTF.AsMinBentZ", "", nullptr);
  this->vsWan.SetVar("Wan.RTF.AsMinBentB", "", nullptr);
  this->vsWan.SetVar("Wan.RTF.AsMinBentYa", "", nullptr);
}

int PJ_BEAM_2010::if_CJCX() { return PJ_BEAM_OLD::if_CJCX(); }
void PJ_BEAM_2010::Out_CJCX(FILE* f) { PJ_BEAM_OLD::Out_CJCX(f); }
int PJ_BEAM_2010::if_GZPJ() { return PJ_BEAM_OLD::if_GZPJ(); }
void PJ_BEAM_2010::Out_GZPJ(FILE* f) { PJ_BEAM_OLD::Out_GZPJ(f); }

// A rectangle has no flange to deduct, so the effective depth itself is returned.
float PJ_BEAM_2010::GetHw() { return m_fh0; }

// Stores the grades and distances that hold for all later load cases, so it has to run before
// set_value. It also restarts the book numbering at 1.
void PJ_BEAM_2010::Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                       BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ) {
  g_nJssItem = 1;
  bCalAlways = bAlwaysCal;
  this->bMinPJ = bMinPJ;
  m_fas = static_cast<float>(as);
  m_fas1 = static_cast<float>(as1);
  m_nBeamType = nBeamType;
  // One bad distance replaces both: as=40 with as1=0 gives 35 and 35, and the usable 40 is dropped
  // as well. This keeps h0 - as' from being worked out with a zero or negative cover distance.
  if (m_fas <= 0 || m_fas1 <= 0) {
    tell_error(201, "配筋计算时 as 和 as' 错 !");
    m_fas = m_fas1 = 35;
  }
  m_nSeismicGrade = nSeismicGrade;
  VrJGFunEx::CorrectIndex(m_nSeismicGrade, 0, 5, 1, "配筋计算时抗震等级错 !");
  m_fGamaREM = m_fGamaREV = m_fGamaRET = 1;
  m_nConcrete = nConcrete;
  m_nBarGrade = nBarGrade;
  m_nStirrupGrade = nStirrupGrade;
  // Takes no arguments, so the concrete and bar grades must already be in the members at this
  // point.
  ReadMaterials2010();
  Re_Ini();
}

// Loads one load case and opens its book with the derivation of ξb. The lines written here explain
// the limit; the designs themselves compare against m_fXib and m_fAlphaSb.
void PJ_BEAM_2010::set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) {
  PJ_BEAM_OLD::set_value(M, V, T, b, h, bSpan, zeta, bKangZhen);
  // The shear-torsion results of the flanged family live here as well; a new
  // case starts without them.
  Ast1 = Ast2 = Ast3 = Avt1 = Avt2 = Avt3 = Asv = 0;
  Re_Ini();

  const char* code = BeamCodeName2010();
  B10Text("WAN", "　(%d)求相对界限受压区高度ξ`b~", g_nJssItem++);
  // Worked out again just for the printed line: grade 50 gives 0.0033 and grade 80 gives 0.0030,
  // while grade 30 gives 0.0035 and so gets the extra line that caps it at 0.0033. The formula
  // below uses the member eps_cu.
  const float eps = 0.0033f - (m_nConcrete - 50) * 0.00001f;
  B10Text("WAN", "　　ε`cu~=0.0033-(f`cu,k~-50)×10^-5~=0.0033-(%d-50)×10^-5~=%.5f", m_nConcrete, eps);
  if (eps > 0.0033f) B10Text("WAN", "　　ε`cu~>0.0033，取ε`cu~=%.5f", 0.0033);
  B10Text("WAN", "　　按%s公式(6.2.7-1)", code);
  // For beta1=0.8, fy=360, Es=200000 and eps_cu=0.0033 this is 0.8/(1+360/660)=0.518.
  const float xibFormula = beta1 / (1 + m_ffy / (m_fEs * eps_cu));
  B10Formula("WAN", "greek(x)`b=(greek(b)`1)/(1+f`y/(E`s*greek(e)`cu))=%.2f/(1+%.0f/(%.0f**%.5f))=%.3f", beta1, m_ffy,
             m_fEs, eps_cu, xibFormula);
  // At a beam end (m_bSpan zero) the seismic grades tighten the limit. Grade 5 is the special
  // first grade and shares 0.25 with grade 1. A formula value already below the cap gets no line,
  // because the cap would change nothing.
  if (m_bSpan == 0) {
    if ((m_nSeismicGrade == 1 || m_nSeismicGrade == 5) && xibFormula > 0.25f)
      B10Text("WAN", "　　根据%s11.3.1-1，取ε`b~=%.3f", code, 0.25);
    else if ((m_nSeismicGrade == 2 || m_nSeismicGrade == 3) && xibFormula > 0.35f)
      B10Text("WAN", "　　根据%s11.3.1-2，取ε`b~=%.3f", code, 0.35);
  }
}

// ---------------------------------------------------------------- Bent_DJ

void PJ_BEAM_2010::Bent_DJ() {
  if (!IsNeedCalZongJin()) return;
  // Must come before the locals below are filled, since they are copies and would not follow a
  // later change of the members.
  Ini_PreCal();
  const float M = m_fM, b = m_fB, h = m_fH, h0 = m_fh0, a1 = alpha1, fc = m_ffc, fy = m_ffy;
  const char* code = BeamCodeName2010();

  B10Text("WAN", "　(%d)单筋计算基本公式，按%s公式(6.2.10-1)", g_nJssItem++, code);
  if (m_bKangZhen) {
    B10Formula("WAN", "M**greek(g)`RE<=greek(a)`1*f`c*b*x*(h`0-x/2)");
    B10Text("WAN", "　　考虑地震作用组合，按规范表11.1.6，承载力抗震调整系数γ`RE~=%.2f", m_fGamaREM);
    // m_fM already contains the seismic factor, so the line divides it out to show the original
    // moment: M=100 with a factor of 0.75 prints 133.33×0.75=100.00.
    B10Text("WAN", "　　以下计算中弯矩取值按 M=M×γ`RE~=%.2f×%.2f=%.2fkN.m", M / 1e6 / m_fGamaREM, m_fGamaREM,
            M / 1e6);
  } else {
    B10Formula("WAN", "M<=greek(a)`1*f`c*b*x*(h`0-x/2)");
  }
  B10Text("WAN", "　(%d)求截面抵抗矩系数α`s~", g_nJssItem++);
  // The literal is cut after \x02 because a hex escape takes in every hex digit that follows;
  // joined up, the digits 24 would become part of the character code.
  B10Text("WAN", "　　\x02" "24h`0~=h-as=\x02" "11%.0f-%.0f=%.0f\x02" "24mm", h, m_fas, h0);
  float alphaS = M / (a1 * fc * b * h0 * h0);
  B10Formula("WAN", "greek(a)`s=M/(a`1*f`c*b*mark(h,0,2))=%.2f**10^6/(%.2f**%.2f**%.0f**%.0f^2)=%.4f", M / 1e6, a1,
             fc, b, h0, alphaS);
  bool book = true;
  // The design goes on after this failure so that m_fAs and the report variables are still filled.
  // Capping α_s at ξb(1-0.5ξb) makes the root below come out as ξb itself and keeps its argument
  // from turning negative: for ξb=0.518 the cap is 0.3838, and 1-sqrt(1-0.7677) gives 0.518 back.
  if (alphaS >= m_fAlphaSb) {
    SetMsg(kMsgSection, "单筋不够: M/(a1*fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n", alphaS, m_fAlphaSb);
    B10Text("WAN", "　　α`s~=%.4f > α`smax~=ξ`b~(1-0.5ξ`b~)=%.4f", alphaS, m_fAlphaSb);
    B10Text("WAN", "　　\x01" "06单筋不够!须配双筋!请调整计算条件!");
    alphaS = m_fAlphaSb;
    book = false;
  }
  // The line store records nothing once the design has failed.
  auto text = [&](const char* key, auto... args) {
    if (book) G_vsNewJss.AddVar(key, "InsertText", args...);
  };
  auto formula = [&](const char* key, auto... args) {
    if (book) G_vsNewJss.AddVar(key, "InsertFormula", args...);
  };
  // Arguments are evaluated even when text() drops the line, so a plain g_nJssItem++ would use up
  // numbers for lines that do not appear in the book.
  auto step = [&]() { return book ? g_nJssItem++ : g_nJssItem; };

  const float ksai = 1 - std::sqrt(1 - 2 * alphaS);
  text("WAN", "　(%d)求相对受压区高度ξ", step());
  formula("WAN", "greek(x)=1-sqr(1-2*greek(a)`s)=1-sqr(1-2**%.4f)=%.3f", alphaS, ksai);
  float As = ksai * a1 * fc * b * h0 / fy;
  text("WAN", "　(%d)求受拉钢筋面积As", step());
  text("WAN", "　　As=ξα`1~f`c~bh`0~/f`y~=%.3f×%.2f×%.2f×%.0f×%.0f/%.0f=%.0fmm^2", ksai, a1, fc, b, h0, fy, As);
  m_fAs1 = 0;
  // The area before the minimum is applied; the report variables at the end quote it beside the
  // final one.
  const float As0 = As;

  const float rhoMin = RouMinOfPosition();
  const CString minText = MinRatioText(*this);
  text("WAN_PJLV", "　(%d)配筋率验算", step());
  const float Amin = rhoMin * b * h;
  // The margin of 1 mm² also treats an area just above the minimum as minimum: with 0.2% of
  // 250×500, that is 250 mm², a computed 250.6 is set to 250 and flagged.
  if (As < Amin + 1) {
    SetMsg(kMsgMinLa, kMinLaMsg, As / (b * h) * 100, rhoMin * 100);
    As = Amin;
    text("WAN_PJLV", "　　受拉钢筋最小配筋率:");
    text("WAN_PJLV", "　　　%s", minText.GetString());
    if (std::fabs(As0 - Amin) < 0.001f)
      text("WAN_PJLV", "　　As=%.0f = ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~，受拉钢筋按构造要求配筋As=%.0fmm^2~", As0,
           rhoMin * 100, b, h, As, As);
    else
      text("WAN_PJLV", "　　As=%.0f < ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~，受拉钢筋按构造要求配筋As=%.0fmm^2~", As0,
           rhoMin * 100, b, h, As, As);
  } else {
    text("WAN_PJLV", "　　受拉钢筋配筋率");
    text("WAN_PJLV", "　　　ρ=As/(bh)=%.0f/(%.0f×%.0f)=%.2f%% > %s", As, b, h, As / (b * h) * 100, minText.GetString());
    text("WAN_PJLV", "　　　配筋率满足要求");
  }
  // Raises the flag but leaves the area as computed; nothing is cut back to the maximum.
  if (As > m_fRouMax * b * h - 1) {
    SetMsg(kMsgOver, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", As / (b * h) * 100, m_fRouMax * 100);
    text("WAN_PJLV", "　　　\x01" "06ρ=%.2f%% > ρ`max~=%.2f%% 配筋率超!", As / (b * h) * 100, m_fRouMax * 100);
  }
  m_fAs = As;

  // The fixed 1 reports the compression side as reinforced by the minimum, because this design
  // computes no compression bars and has set m_fAs1 to 0.
  SetBendVars(*this, m_bMsg[kMsgSection], 1, ksai, rhoMin, m_fRouMax, false);
  const float r0 = As0 / (b * h) * 100;
  // Several flags can be set at once and the first match supplies the text, so the minimum goes
  // before the section failure and that before the over-reinforced case.
  if (m_bMsg[kMsgMinLa])
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=ξa`1~f`c~bh`0~/f`y~=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~",
                   As0, r0, rhoMin * 100, As);
  else if (m_bMsg[kMsgSection])
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　\x01" "06超ξ`b~ 超筋");
  else if (m_bMsg[kMsgOver])
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2",
                   "　\x01" "06As=ξa`1~f`c~bh`0~/f`y~=%.0fmm^2~\x01" "06  ρ=%.2f%% > ρ`max~\x01" "06=%.2f%% \x01" "06超筋~",
                   As0, r0, m_fRouMax * 100);
  else
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=ξa`1~f`c~bh`0~/f`y~=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%",
                   As0, rhoMin * 100, r0, m_fRouMax * 100);
  // ξ recovered from the capped α_s can differ from ξb in the last digits; the tolerance keeps
  // such a value from being reported as exceeding the limit.
  if (ksai <= m_fXib + 0.00001f)
    vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比",
                   m_bMsg[kMsgSection] ? "ξ=x/h`0~=%.3f = ξ`b~=%.3f" : "ξ=x/h`0~=%.3f < ξ`b~=%.3f", ksai, m_fXib);
  else
    vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比",
                   "　\x01" "06ξ=x/h`0~\x01" "06=%.3f > ξ`b~\x01" "06=%.3f \x01" "06超筋~", ksai, m_fXib);
}

// ---------------------------------------------------------------- Bent_SJ

float PJ_BEAM_2010::AsForCompression(float As1, float& ksai, float& Ms, float& alphaRaw) const {
  const float C = alpha1 * m_ffc, b = m_fB, h0 = m_fh0;
  Ms = As1 * fy_c * (h0 - m_fas1);
  alphaRaw = (m_fM - Ms) / (C * b * h0 * h0);
  // When the bars carry more than M, the remainder is negative; zero then gives ξ=0. The raw value
  // still goes back to the caller, which prints it before the correction.
  const float alphaS = std::max(alphaRaw, 0.0f);
  ksai = 1 - std::sqrt(1 - 2 * alphaS);
  const float sum = ksai * C * b * h0 / m_ffy + As1 * fy_c / m_ffy;
  return TensionBarsWithCompressionBars(m_fM, m_ffy, h0, m_fas1, As1, ksai * h0, sum);
}

// Designs both bar layers. It fixes As' first, from the moment beyond the ξb capacity or from the
// minimum ratio, then derives As, then enlarges As' at beam ends until the seismic area ratio
// holds. The ratio checks run last because they need the final pair of areas.
void PJ_BEAM_2010::Bent_SJ() {
  if (!IsNeedCalZongJin()) return;
  Ini_PreCal();
  const float M = m_fM, b = m_fB, h = m_fH, h0 = m_fh0, as1 = m_fas1, a1 = alpha1, fc = m_ffc, fy = m_ffy,
              fy1 = fy_c, xib = m_fXib;
  const char* code = BeamCodeName2010();

  B10Text("WAN", "　(%d)双筋计算基本公式，按%s公式(6.2.10-1)", g_nJssItem++, code);
  if (m_bKangZhen) {
    B10Formula("WAN", "M**greek(g)`RE<=greek(a)`1*f`c*b*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
    B10Text("WAN", "　　考虑地震作用组合，按规范表11.1.6，承载力抗震调整系数γ`RE~=%.2f", m_fGamaREM);
    B10Text("WAN", "　　以下计算中弯矩取值按 M=M×γ`RE~=%.2f×%.2f=%.2fkN.m", M / 1e6 / m_fGamaREM, m_fGamaREM,
            M / 1e6);
  } else {
    B10Formula("WAN", "M<=greek(a)`1*f`c*b*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
  }
  B10Text("WAN", "　(%d)求截面抵抗矩系数α`s~", g_nJssItem++);
  B10Text("WAN", "　　h`0~=h-as=%.0f-%.0f=%.0fmm", h, m_fas, h0);
  float alphaS = M / (a1 * fc * b * h0 * h0);
  B10Formula("WAN", "greek(a)`s=M/(a`1*f`c*b*mark(h,0,2))=%.2f**10^6/(%.2f**%.2f**%.0f**%.0f^2)=%.4f", M / 1e6, a1,
             fc, b, h0, alphaS);
  B10Text("WAN", "　(%d)求受拉钢筋As及受压钢筋As'", g_nJssItem++);

  float ksai, As1Part, As1;
  if (alphaS >= m_fAlphaSb) {
    // The concrete is used up to ξb and As' carries just the excess. With ξb=0.518, fc=14.3, b=250
    // and h0=465, Mc is 296.7 kN·m; for M=350 kN·m, As' is 53.3e6/(430×360)=344 mm², and the
    // concrete part of As is 2392 mm².
    const float Mc = a1 * fc * b * h0 * h0 * xib * (1 - 0.5f * xib);
    As1Part = xib * a1 * fc * b * h0 / fy;
    As1 = (M - Mc) / ((h0 - as1) * fy1);
    ksai = xib;
    B10Text("WAN", "　　α`s~ > α`smax~=ξ`b~(1-0.5ξ`b~)=%.4f", m_fAlphaSb);
    B10Formula("WAN", "M`c=a`1*f`c*b*mark(h,0,2)*greek(x)`b*(1-0.5*greek(x)`b)");
    B10Text("WAN", "　　  =%.2f×%.2f×%.0f×%.0f^2~×%.3f×(1-0.5×%.3f)=%.0f", a1, fc, b, h0, xib, xib, Mc);
    B10Text("WAN", "　　A`s1~=ξ`b~α`1~f`c~bh`0~/f`y~=%.3f×%.2f×%.2f×%.0f×%.0f/%.2f=%.0fmm^2~", xib, a1, fc, b, h0, fy,
            As1Part);
    B10Formula("WAN", "As'=(M-M`c)/(mark(f,y,')*(h`0-mark(a,s,')))=(%.0f-%.0f)/(%.2f**(%.0f-%.0f))=%.0f*mm^2", M, Mc,
               fy1, h0, as1, As1);
  } else {
    alphaS = std::max(alphaS, 0.0f);
    ksai = 1 - std::sqrt(1 - 2 * alphaS);
    As1Part = ksai * a1 * fc * b * h0 / fy;
    As1 = 0;
    B10Text("WAN", "　　α`s~ < α`smax~=ξ`b~(1-0.5ξ`b~)=%.4f", m_fAlphaSb);
  }

  const float A1min = m_fRouMinYa * b * h;
  // More compression steel than the moment asks for relieves the concrete, so ξ and the concrete
  // part must be worked out again with the larger As'. The area returned by AsForCompression is
  // not needed here; bookTensionBars settles it below.
  if (A1min > As1) {
    As1 = A1min;
    SetMsg(kMsgMinYa, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", m_fRouMinYa * 100);
    float Ms, alphaRaw;
    AsForCompression(As1, ksai, Ms, alphaRaw);
    As1Part = ksai * a1 * fc * b * h0 / fy;
    B10Text("WAN", "　　受压钢筋按构造配筋As'=ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~", m_fRouMinYa * 100, b, h, A1min);
    B10Text("WAN", "　　M`s~=As'f`y~'(h`0~-a`s~')=%.0f×%.2f×(%.0f-%.0f)=%.0f", As1, fy1, h0, as1, Ms);
    B10Formula("WAN", "greek(a)`s=(M-M`s)/(a`1*f`c*b*mark(h,0,2))=(%.0f-%.0f)/(%.2f**%.2f**%.0f**%.0f^2)=%.4f", M, Ms,
               a1, fc, b, h0, alphaRaw);
    if (M - Ms < 0) B10Text("WAN", "　　α`s~ < 0, 取α`s~=0");
    B10Formula("WAN", "greek(x)=1-sqr(1-2*a`s)=1-sqr(1-2**%.4f)=%.3f", std::max(alphaRaw, 0.0f), ksai);
    B10Text("WAN", "　　A`s1~=ξα`1~f`c~bh`0~/f`y~=%.3f×%.2f×%.2f×%.0f×%.0f/%.2f=%.0fmm^2~", ksai, a1, fc, b, h0, fy,
            As1Part);
  } else {
    B10Text("WAN", "　　As' > ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~，满足构造配筋要求。", m_fRouMinYa * 100, b, h, A1min);
  }
  float As2 = As1 * fy1 / fy;
  // The tension bars for the zone ratio ksai and As', with their book lines.
  // Moments are taken about As' only where there are compression bars to
  // count (without them the zone depth may be as small as it likes) and the
  // sum would not hold M (TakenAboutCompressionBars).
  auto aboutAs1 = [&](float concretePart) {
    return TakenAboutCompressionBars(M, fy, h0, as1, As1, ksai * h0, concretePart + As2);
  };
  // Both lambdas capture by reference and use As1, As2 and ksai as they stand at the call. As2
  // must therefore be refreshed whenever As1 changes, or the printed sum no longer matches. The
  // function returns the area as well as writing its lines.
  auto bookTensionBars = [&](float concretePart, bool about) {
    if (about) {
      const BarsBelowTwoAs t = TensionBarsBelowTwoAs(M, fy, h0, as1);
      BookBarsBelowTwoAs(t, ksai, M, fy, h0, as1, code, "6.2.14");
      return t.As;
    }
    B10Text("WAN", "　　A`s2~=As'f`y~'/f`y~=%.0f×%.2f/%.2f=%.0fmm^2~", As1, fy1, fy, As2);
    B10Text("WAN", "　　As=A`s1~+A`s2~=%.0f+%.0f=%.0fmm^2~", concretePart, As2, concretePart + As2);
    return concretePart + As2;
  };
  float As = bookTensionBars(As1Part, aboutAs1(As1Part));

  // Seismic beam end: enough compression bars for the area ratio of the
  // seismic grade, each trial redesigning the tension bars.
  if (m_bSpan == 0) {
    const float As1Before = As1, AsBefore = As;
    bool changed = false;
    float MsTrial = 0, alphaTrial = 0;
    for (int i = 0;; ++i) {
      // The ratio test gets the current pair, so As has to be redesigned after each move of As1.
      // Raising As1 also lowers ξ and hence the concrete part of As. If the search stops at once,
      // changed stays false and the first design stands without an extra book item.
      if (GrowBisectStep(&As1, SeismicRatioOk2010(As1, As), 0.5f, i)) break;
      // Stops a search that does not settle; the values of the last trial are then carried on into
      // the checks and the report.
      if (i >= 1000) {
        tell_error(201, "Can't Find value!");
        break;
      }
      changed = true;
      As = AsForCompression(As1, ksai, MsTrial, alphaTrial);
      // Keeps As2 paired with the As just computed, which lets the book split that As into its two
      // parts further down.
      As2 = As1 * fy1 / fy;
    }
    if (changed) {
      // As stays that of the last trial: the As' the search stops on is its
      // passing bound, within the tolerance of the one that As was made for.
      const float Ms = MsTrial, alphaRaw = alphaTrial;
      B10Text("WAN", "　(%d)框架梁梁端截面底部和顶部受力钢筋面积比验算", g_nJssItem++);
      B10Text("WAN", "　　(规范11.3.6规定面积比一级抗震不小于0.5, 二三级抗震不小于0.3)");
      if (m_nSeismicGrade == 1 || m_nSeismicGrade == 5)
        B10Text("WAN", "　　As'/As=%.0f/%.0f=%.2f < 0.5 (特一级、一级抗震), 重新调整配筋如下:", As1Before, AsBefore,
                As1Before / AsBefore);
      else
        B10Text("WAN", "　　As'/As=%.0f/%.0f=%.2f < 0.3 (二三级抗震), 重新调整配筋如下:", As1Before, AsBefore,
                As1Before / AsBefore);
      B10Text("WAN", "　　取As'=%.0fmm^2~", As1);
      B10Text("WAN", "　　M`s~=As'f`y~'(h`0~-a`s~')=%.0f×%.2f×(%.0f-%.0f)=%.0f", As1, fy1, h0, as1, Ms);
      B10Formula("WAN", "greek(a)`s=(M-M`s)/(a`1*f`c*b*mark(h,0,2))=(%.0f-%.0f)/(%.2f**%.2f**%.0f**%.0f^2)=%.4f", M,
                 Ms, a1, fc, b, h0, alphaRaw);
      if (M - Ms < 0) B10Text("WAN", "　　α`s~ < 0, 取α`s~=0");
      B10Formula("WAN", "greek(x)=1-sqr(1-2*a`s)=1-sqr(1-2**%.4f)=%.3f", std::max(alphaRaw, 0.0f), ksai);
      const float concretePart = ksai * a1 * fc * b * h0 / fy;
      const bool about = aboutAs1(concretePart);
      if (!about)
        B10Text("WAN", "　　A`s1~=ξα`1~f`c~bh`0~/f`y~=%.3f×%.2f×%.2f×%.0f×%.0f/%.2f=%.0fmm^2~", ksai, a1, fc, b, h0, fy,
                concretePart);
      // Called for its book lines; the returned area is dropped because As already holds the
      // result. Passing As - As2 makes the printed parts add up to exactly that As.
      bookTensionBars(As - As2, about);
      B10Text("WAN", "　　As'/As=%.0f/%.0f=%.2f 满足要求!", As1, As, As1 / As);
    }
  }

  // Taken after the seismic rework, so the report quotes the reworked area, not the first design.
  const float As0 = As;
  const float rhoMin = RouMinOfPosition();
  const CString minText = MinRatioText(*this);
  const float bh = b * h;
  B10Text("WAN_PJLV", "　(%d)配筋率验算", g_nJssItem++);
  const float Amin = rhoMin * bh;
  if (As < Amin + 1) {
    SetMsg(kMsgMinLa, kMinLaMsg, As / bh * 100, rhoMin * 100);
    As = Amin;
    B10Text("WAN_PJLV", "　　受拉钢筋最小配筋率:");
    B10Text("WAN_PJLV", "　　　%s", minText.GetString());
    if (std::fabs(As0 - Amin) < 0.001f)
      B10Text("WAN_PJLV", "　　As=%.0f = ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~，受拉钢筋按构造要求配筋As=%.0fmm^2~", As0,
              rhoMin * 100, b, h, As, As);
    else
      B10Text("WAN_PJLV", "　　As=%.0f < ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~，受拉钢筋按构造要求配筋As=%.0fmm^2~", As0,
              rhoMin * 100, b, h, As, As);
  } else {
    B10Text("WAN_PJLV", "　　受拉钢筋配筋率");
    B10Text("WAN_PJLV", "　　　ρ=As/(bh)=%.0f/(%.0f×%.0f)=%.2f%% > %s", As, b, h, As / bh * 100, minText.GetString());
  }
  const float warn = m_fRouWarn;
  if (As > warn * bh - 1) B10Text("WAN_PJLV", "　　　\x01" "06ρ=%.2f%% > ρ`max~=%.2f%% 配筋率超!", As / bh * 100, 2.5);
  // With As' set by the minimum, its ratio has already been explained above, so the comparison is
  // printed just for a computed As'.
  if (!m_bMsg[kMsgMinYa]) {
    B10Text("WAN_PJLV", "　　受压钢筋配筋率");
    B10Text("WAN_PJLV", "　　　ρ=As1/(bh)=%.0f/(%.0f×%.0f)=%.2f%% > %s", As1, b, h, As1 / bh * 100,
            vsWan["Wan.RTF.AsMinBentYa"].GetString());
  }
  if (As1 > warn * bh - 1) B10Text("WAN_PJLV", "　　　\x01" "06ρ=%.2f%% > ρ`max~=%.2f%% 配筋率超!", As1 / bh * 100, 2.5);
  // The warning ratio and the hard limit share one slot, so the flag alone does not tell which was
  // exceeded; the message text does.
  if (As > warn * bh - 1) SetMsg(kMsgOver, "抗弯拉筋配筋率偏大:      配筋率Us=%.2f%%\n", As / bh * 100);
  if (As > m_fRouMaxEnd * bh - 1)
    SetMsg(kMsgOver, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", As / bh * 100, m_fRouMaxEnd * 100);
  m_fAs = As;
  m_fAs1 = As1;

  // The section flag is passed as 0 because a moment beyond the ξb capacity is met here by
  // compression bars instead of failing the section.
  SetBendVars(*this, 0, m_bMsg[kMsgMinYa], ksai, rhoMin, 0.025f, true);
  const float r0 = As0 / bh * 100;
  if (m_bMsg[kMsgMinLa])
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", As0, r0,
                   rhoMin * 100, As);
  else if (m_bMsg[kMsgSection])
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　\x01" "06超ξ`b~ \x01" "06超筋");
  else if (m_bMsg[kMsgOver])
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　\x01" "06As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", As0, r0, 2.5);
  else
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As0,
                   rhoMin * 100, r0, 2.5);
  const float r1 = As1 / bh;
  // Compares the area itself and not the kMsgMinYa flag: the seismic search may have raised As'
  // above the minimum after that flag was set.
  if (std::fabs(m_fRouMinYa * bh - As1) < 0.1f) {
    vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "As1=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As1=%.0fmm^2~", As1,
                   r1 * 100, m_fRouMinYa * 100, As1);
  } else if (r1 <= m_fRouMaxEnd + 0.00001f) {
    vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "As1=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As1,
                   m_fRouMinYa * 100, r1 * 100, 2.5);
  } else {
    vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "　\x01" "06As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", As1,
                   r1 * 100, 2.5);
    // Has to follow SetBendVars, which writes this same key with 0.
    this->vsWan.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 1);
  }
  // The first branch picks out ξ equal to ξb within 0.00001, the normal result when As' was sized
  // from the excess moment, so that the text shows an equals sign.
  if (ksai <= xib + 0.00001f && std::fabs(ksai - xib) < 0.00001f)
    vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "ξ=x/h`0~=%.3f = ξ`b~=%.3f", ksai, xib);
  else if (ksai <= xib + 0.00001f)
    vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "ξ=x/h`0~=%.3f < ξ`b~=%.3f", ksai, xib);
  else
    vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "　\x01" "06ξ=x/h`0~=%.3f > ξ`b~=%.3f 超筋~", ksai, xib);
}
