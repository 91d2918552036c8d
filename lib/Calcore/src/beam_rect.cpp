// Rectangular beam by the 2002 code: class, set-up and bending design with its
// calculation book.
#include <algorithm>
#include <cmath>

#include "beam_rect_book.h"
#include "calcore/BeamRect.h"
#include "calcore/JssItem.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"

// Looked up anew on each call. set_value, both bending designs and BookSum print the result in
// front of clause numbers.
const char* BeamCodeName2002() { return GF_GetGuiFanName(2002, 1, 1); }

PJ_BEAM_2002::PJ_BEAM_2002() : m_fVcSlab(0) {
  vsJian.SetVar("JianNiu.RTF.PanDuan", "剪扭计算方式判断", nullptr);
  this->vsJian.SetVar("JianNiu.RTF.Ast", "抗扭纵筋", nullptr);
  this->vsJian.SetVar("JianNiu.RTF.Asv", "抗剪扭箍筋", nullptr);
  // BeamBookMinRatio picks one of the first two texts by m_bSpan, and Bent_SJ reads the third for
  // the compression bars. The keys must therefore stay the same here and there.
  vsWan.SetVar("Wan.RTF.AsMinBentZ", "", nullptr);
  this->vsWan.SetVar("Wan.RTF.AsMinBentB", "", nullptr);
  this->vsWan.SetVar("Wan.RTF.AsMinBentYa", "", nullptr);
}

// These four overrides forward to the base class. The PJ_BEAM_OLD qualifier is essential: an
// unqualified call would dispatch back to the override and recurse without end.
int PJ_BEAM_2002::if_CJCX() { return PJ_BEAM_OLD::if_CJCX(); }
void PJ_BEAM_2002::Out_CJCX(FILE* f) { PJ_BEAM_OLD::Out_CJCX(f); }
int PJ_BEAM_2002::if_GZPJ() { return PJ_BEAM_OLD::if_GZPJ(); }
void PJ_BEAM_2002::Out_GZPJ(FILE* f) { PJ_BEAM_OLD::Out_GZPJ(f); }

// Stores the design options and looks up the material strengths by grade. Unusable input is
// reported through tell_error and replaced by a default, so the design goes on with substituted
// numbers instead of stopping. The as and as1 distances are in mm.
void PJ_BEAM_2002::Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                       BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ) {
  // Restarts the item numbers of the calculation book. The numbered headings below take their
  // number with g_nJssItem++, so the order of the calls is the order of numbering.
  g_nJssItem = 1;
  bCalAlways = bAlwaysCal;
  this->bMinPJ = bMinPJ;
  m_fas = static_cast<float>(as);
  m_fas1 = static_cast<float>(as1);
  m_nBeamType = nBeamType;
  if (m_fas <= 0 || m_fas1 <= 0) {
    tell_error(201, "配筋计算时 as 和 as' 错 !");
    // Both distances are replaced even if just one is bad: as=40 with as1=0 gives 35 and 35, not
    // 40 and 35.
    m_fas = m_fas1 = 35;
  }
  m_nSeismicGrade = nSeismicGrade;
  if (m_nSeismicGrade < 0 || m_nSeismicGrade > 4) {
    tell_error(210, "配筋计算时抗震等级错 !");
    m_nSeismicGrade = 0;
  }
  // The factors start neutral at 1. Where a seismic factor applies, Bent_DJ and Bent_SJ take m_fM
  // as already multiplied by m_fGamaREM.
  m_fGamaREM = m_fGamaREV = m_fGamaRET = 1;
  m_nConcrete = nConcrete;
  m_nBarGrade = nBarGrade;
  m_nStirrupGrade = nStirrupGrade;

  Con_Prop con;
  get_rc_property(nConcrete, &con);
  m_ffc = con.fc;
  m_fft = m_fft1 = con.ft;
  Rein_Prop bar;
  get_rein_property(nBarGrade, &bar);
  m_fEs = bar.Es;
  m_ffy = bar.fy;
  Rein_Prop stirrup;
  get_rein_property(nStirrupGrade, &stirrup);
  m_ffyv = stirrup.fy;
  if (m_ffc <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    m_ffc = 11.9f;
  }
  if (m_ffy <= 0 || m_ffyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    // Main bars and stirrups are reset together, so one unknown grade also discards the valid
    // strength of the other.
    m_ffy = m_ffyv = 300;
  }
  if (m_fEs <= 0) m_fEs = 200000;
  // Comes last, so that the derived limits are set up after the substitutions above.
  Re_Ini();
}

void PJ_BEAM_2002::Re_Ini() {
  CalXib2002();
  default_min_PJ();
  default_max_PJ();
}

// Takes the forces and section of one design case and derives the limits the bending design
// compares against: the balanced zone ratio m_fXib, the matching moment coefficient m_fAlphaSb and
// the minimum and maximum bar ratios. It also opens the book with the derivation of m_fXib, so it
// must run before Bent_DJ or Bent_SJ.
void PJ_BEAM_2002::set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) {
  PJ_BEAM_OLD::set_value(M, V, T, b, h, bSpan, zeta, bKangZhen);
  Asv = 0;

  const canshu c = GetCanShu(m_nConcrete, m_nBarGrade, m_ffc);
  m_fAlpha1 = c.alpha1;
  m_fBeta1 = c.beta1;
  m_fBetaC = c.beta_c;
  m_fEpsCu = c.eps_cu;
  // With beta1=0.8, fy=300, Es=200000 and a concrete strain of 0.0033 this is
  // 0.8/(1+300/660)=0.55.
  m_fXib = m_fBeta1 / (1 + m_ffy / (m_fEs * m_fEpsCu));

  const char* code = BeamCodeName2002();
  BookText("WAN", "　(%d)求相对界限受压区高度ξ`b~", g_nJssItem++);
  // Used for the book alone; the calculation takes its strain from GetCanShu. Grade 30 gives
  // 0.0035, so the book adds the line that cuts it to 0.0033, while grade 60 gives 0.0032 and
  // needs no cut.
  const float epsRaw = 0.0033f - (m_nConcrete - 50) * 0.00001f;
  BookText("WAN", "　　ε`cu~=0.0033-(f`cu,k~-50)×10^-5~=0.0033-(%d-50)×10^-5~=%.5f", m_nConcrete, epsRaw);
  if (epsRaw > 0.0033f) BookText("WAN", "　　ε`cu~>0.0033，取ε`cu~=%.5f", 0.0033);
  BookText("WAN", "　　按%s公式(7.1.4-1)", code);
  BookFormula("WAN", "greek(x)`b=(greek(b)`1)/(1+f`y/(E`s*greek(e)`cu))=%.2f/(1+%.0f/(%.0f**%.5f))=%.3f", m_fBeta1,
              m_ffy, m_fEs, m_fEpsCu, m_fXib);
  // m_bSpan==0 marks a beam end. There the zone ratio is capped at 0.25 for seismic grade 1 and at
  // 0.35 for grades 2 and 3; grades 0 and 4 keep the balanced value. The book prints the uncapped
  // value first and the cap after it.
  if (m_bSpan == 0) {
    if (m_nSeismicGrade == 1 && m_fXib > 0.25f) {
      m_fXib = 0.25f;
      BookText("WAN", "　　根据%s11.3.1-1，取ε`b~=%.3f", code, 0.25);
    } else if ((m_nSeismicGrade == 2 || m_nSeismicGrade == 3) && m_fXib > 0.35f) {
      m_fXib = 0.35f;
      BookText("WAN", "　　根据%s11.3.1-2，取ε`b~=%.3f", code, 0.35);
    }
  }
  // Must follow the cap, since this is the threshold both designs test. A ratio of 0.55 gives
  // 0.55*0.725=0.39875, a capped 0.25 only 0.21875.
  m_fAlphaSb = m_fXib * (1 - 0.5f * m_fXib);
  default_min_PJ();
  default_max_PJ();
}

// ---------------------------------------------------------------- bending

namespace {

// Result of one pass of RecomputeFor. Ms is the moment carried by the compression bars. As1 here
// is the tension steel balancing the concrete, not the compression steel As' that other functions
// call As1. alphaRaw may be negative and is kept beside the clamped alphaS because the book prints
// both steps.
struct Recompute {
  float Ms, alphaRaw, alphaS, ksai, As1;
  float As;  // the tension bars; about As' where TakenAboutAs1
};

}  // namespace

// Design with tension bars only. It solves the moment equation for the zone ratio ksai, turns that
// into a bar area, applies the minimum ratio, and then writes the book lines and the vsWan result
// entries. The message slots decide which texts appear: 0 section too weak, 1 above the maximum, 2
// raised to the minimum.
void PJ_BEAM_2002::Bent_DJ() {
  if (!IsNeedCalZongJin()) return;
  const float M = m_fM, b = m_fB, h = m_fH, h0 = m_fh0, a1 = m_fAlpha1, fc = m_ffc, fy = m_ffy;
  const char* code = BeamCodeName2002();

  BookText("WAN", "　(%d)单筋计算基本公式，按%s公式(7.2.1-1)", g_nJssItem++, code);
  if (m_bKangZhen) {
    BookFormula("WAN", "M**greek(g)`RE<=greek(a)`1*f`c*b*x*(h`0-x/2)");
    BookText("WAN", "　　考虑地震作用组合，按规范表11.1.6，承载力抗震调整系数γ`RE~=%.2f", m_fGamaREM);
    // m_fM already contains the seismic factor, so the book divides it out to show the original
    // moment. A stored 150 kN.m with a factor of 0.75 prints as 200×0.75=150.
    BookText("WAN", "　　以下计算中弯矩取值按 M=M×γ`RE~=%.2f×%.2f=%.2fkN.m", M / 1e6 / m_fGamaREM, m_fGamaREM,
             M / 1e6);
  } else {
    BookFormula("WAN", "M<=greek(a)`1*f`c*b*x*(h`0-x/2)");
  }
  BookText("WAN", "　(%d)求截面抵抗矩系数α`s~", g_nJssItem++);
  BookText("WAN", "　　h`0~=h-as=%.0f-%.0f=%.0fmm", h, m_fas, h0);
  // M is in N.mm and lengths are in mm, so the coefficient has no unit. M=150e6, alpha1=1,
  // fc=11.9, b=250 and h0=465 give about 0.233; ksai is then about 0.270, and with fy=300 the bars
  // come to about 1243 mm2.
  float alphaS = M / (a1 * fc * b * h0 * h0);
  BookFormula("WAN", "greek(a)`s=M/(a`1*f`c*b*mark(h,0,2))=%.2f**10^6/(%.2f**%.2f**%.0f**%.0f^2)=%.4f", M / 1e6, a1,
              fc, b, h0, alphaS);

  Ini_CJCX();
  const bool insufficient = alphaS >= m_fAlphaSb;
  if (insufficient) {
    SetMsg(0, "单筋不够: M/(a1*fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n", alphaS, m_fAlphaSb);
    // Capping keeps the square root below real and makes ksai come out as m_fXib: for 0.35 the cap
    // is 0.28875, and 1-sqrt(1-0.5775)=0.35. The bars are then those of the balanced section,
    // which do not carry the full M, hence the failure text in the book.
    alphaS = m_fAlphaSb;
  }
  const float ksai = 1 - std::sqrt(1 - 2 * alphaS);
  const float As0 = ksai * a1 * fc * b * h0 / fy;
  float As = As0;
  m_fAs1 = 0;
  const float rhoMin = RouMinLa();
  // As0 keeps the calculated area for the texts while As takes the minimum. The 1 mm2 margin
  // treats a near-equal area as minimum steel too: with a minimum of 250, a computed 250.5 is
  // flagged and set to 250.
  if (As < rhoMin * b * h + 1) {
    SetMsg(2, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * As0 / (b * h), 100 * rhoMin);
    As = rhoMin * b * h;
  }
  if (As > m_fRouMax * b * h - 1)
    SetMsg(1, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * As / (b * h), 100 * m_fRouMax);
  m_fAs = As;

  if (insufficient) {
    BookText("WAN", "　　α`s~=%.4f > α`smax~=ξ`b~(1-0.5ξ`b~)=%.4f", M / (a1 * fc * b * h0 * h0), m_fAlphaSb);
    BookText("WAN", "　　" kMarkFail "单筋不够!须配双筋!请调整计算条件!");
  } else {
    BookText("WAN", "　(%d)求相对受压区高度ξ", g_nJssItem++);
    BookFormula("WAN", "greek(x)=1-sqr(1-2*greek(a)`s)=1-sqr(1-2**%.4f)=%.3f", alphaS, ksai);
    BookText("WAN", "　(%d)求受拉钢筋面积As", g_nJssItem++);
    BookText("WAN", "　　As=ξα`1~f`c~bh`0~/f`y~=%.3f×%.2f×%.2f×%.0f×%.0f/%.0f=%.0fmm^2", ksai, a1, fc, b, h0, fy, As0);
    BookText("WAN_PJLV", "　(%d)配筋率验算", g_nJssItem++);
    BeamBookMinRatio(*this, As0, As, true);
    if (m_bMsg[1])
      BookText("WAN_PJLV", "　　　" kMarkFail "ρ=%.2f%% > ρ`max~=%.2f%% 配筋率超!", 100 * As / (b * h), 100 * m_fRouMax);
  }

  // The last argument is 1 because this design sets m_fAs1 to 0 and calculates no compression
  // bars.
  BeamSetBendVars(*this, ksai, m_fRouMax, m_bMsg[0], 1);
  const float pct0 = 100 * As0 / (b * h);
  // The order matters when several slots are set: the minimum-steel text wins over the
  // weak-section text, and that one over the maximum-ratio text.
  if (m_bMsg[2])
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2",
                   "As=ξa`1~f`c~bh`0~/f`y~=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", As0, pct0,
                   100 * rhoMin, As);
  else if (m_bMsg[0])
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　" kMarkFail "超ξ`b~ 超筋");
  else if (m_bMsg[1])
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2",
                   "　" kMarkFail "As=ξa`1~f`c~bh`0~/f`y~=%.0fmm^2~" kMarkFail "  ρ=%.2f%% > ρ`max~" kMarkFail
                   "=%.2f%% " kMarkFail "超筋~",
                   As0, pct0, 100 * m_fRouMax);
  else
    vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2",
                   "As=ξa`1~f`c~bh`0~/f`y~=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As0, 100 * rhoMin,
                   pct0, 100 * m_fRouMax);

  // The small tolerance keeps a ksai rebuilt through the square root from counting as above the
  // limit by rounding alone. Slot 0 selects the equals sign, since the capped case lands on the
  // limit.
  if (ksai <= m_fXib + 0.00001f)
    vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比",
                   m_bMsg[0] ? "ξ=x/h`0~=%.3f = ξ`b~=%.3f" : "ξ=x/h`0~=%.3f < ξ`b~=%.3f", ksai, m_fXib);
  else
    vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比",
                   "　" kMarkFail "ξ=x/h`0~" kMarkFail "=%.3f > ξ`b~" kMarkFail "=%.3f " kMarkFail "超筋~", ksai,
                   m_fXib);
}

// Writes the minimum-ratio check for the tension bars. As0 is the calculated area and As the one
// finally provided. Slot 2 must already be set, because it decides between the "raised to minimum"
// and the "ratio is enough" wording. Bent_DJ passes closing as true to get the final sentence,
// Bent_SJ passes false.
void BeamBookMinRatio(PJ_BEAM_2002& o, float As0, float As, bool closing) {
  const float b = o.m_fB, h = o.m_fH, rhoMin = o.RouMinLa();
  const CString V = o.vsWan[o.m_bSpan ? "Wan.RTF.AsMinBentZ" : "Wan.RTF.AsMinBentB"];
  if (o.m_bMsg[2]) {
    BookText("WAN_PJLV", "　　受拉钢筋最小配筋率:");
    BookText("WAN_PJLV", "　　　%s", V.GetString());
    // Chooses "=" instead of "<" when the calculated area already equals the minimum to within
    // 0.001 mm2.
    const char* fmt = std::fabs(As0 - rhoMin * b * h) < 0.001f
                          ? "　　As=%.0f = ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~，受拉钢筋按构造要求配筋As=%.0fmm^2~"
                          : "　　As=%.0f < ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~，受拉钢筋按构造要求配筋As=%.0fmm^2~";
    BookText("WAN_PJLV", fmt, As0, 100 * rhoMin, b, h, rhoMin * b * h, As, As);
  } else {
    BookText("WAN_PJLV", "　　受拉钢筋配筋率");
    BookText("WAN_PJLV", "　　　ρ=As/(bh)=%.0f/(%.0f×%.0f)=%.2f%% > %s", As, b, h, 100 * As / (b * h), V.GetString());
    if (closing) BookText("WAN_PJLV", "　　　配筋率满足要求");
  }
}

// Publishes the numbers and flags shared by both designs. Slots 1 and 2 are read here, so they
// must be final before the call. The flag for too much compression steel is written as 0 each
// time; a caller that finds an excess has to set it afterwards, as Bent_SJ does. rhoMaxShown is
// only displayed, not tested.
void BeamSetBendVars(PJ_BEAM_2002& o, float ksai, float rhoMaxShown, int bChaoJM, int bGouZaoYa) {
  o.vsWan.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 0);
  o.vsWan.SetVar("Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是", "%d", bGouZaoYa);
  o.vsWan.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", bChaoJM);
  o.vsWan.SetVar("Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超", "%d", o.m_bMsg[1]);
  o.vsWan.SetVar("Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是", "%d", o.m_bMsg[2]);
  o.vsWan.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", ksai);
  o.vsWan.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", o.m_fXib);
  o.vsWan.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", o.m_fH - o.m_fas);
  o.vsWan.SetVar("Wan.x", "受压区高度(mm)", "%.0f", (o.m_fH - o.m_fas) * ksai);
  o.vsWan.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", o.RouMinLa());
  o.vsWan.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", o.m_fRouMinYa);
  o.vsWan.SetVar("Wan.rou_max", "最大配筋率", "%.4f", rhoMaxShown);
}

namespace {

BarsBelowTwoAs TensionBarsFor(const PJ_BEAM_2002& o) {
  return TensionBarsBelowTwoAs(o.m_fM, o.m_ffy, o.m_fh0, o.m_fas1);
}

// Below 2 a's the sum of the concrete's bars and As' falls short of M about
// As' whenever the concrete carries part of M; where As' alone holds M (the
// concrete part is 0) the sum already does, and stands. Without compression
// bars there is nothing to take moments about: the single design stands.
bool TakenAboutAs1(const PJ_BEAM_2002& o, float ksai, float As1, float sum) {
  return TakenAboutCompressionBars(o.m_fM, o.m_ffy, o.m_fh0, o.m_fas1, As1, ksai * o.m_fh0, sum);
}

// The concrete part of the design with compression bars for a given As'.
Recompute RecomputeFor(const PJ_BEAM_2002& o, float As1) {
  // The compression bars take Ms and the concrete takes the rest. As'=500, fy=300, h0=465 and
  // a's=35 give Ms=64.5e6. For M=200e6, with alpha1=1, fc=11.9 and b=250, the remaining 135.5e6
  // gives alphaS of about 0.211, ksai of about 0.239 and about 1103 mm2 for the concrete part.
  Recompute r{};
  const float block = o.m_fAlpha1 * o.m_ffc * o.m_fB * o.m_fh0 * o.m_fh0;
  r.Ms = As1 * o.m_ffy * (o.m_fh0 - o.m_fas1);
  r.alphaRaw = (o.m_fM - r.Ms) / block;
  // Compression bars that carry more than M leave a negative remainder. It is clamped to 0, so the
  // zone ratio and the concrete's bars become 0 too.
  r.alphaS = std::max(r.alphaRaw, 0.0f);
  r.ksai = 1 - std::sqrt(1 - 2 * r.alphaS);
  r.As1 = r.ksai * o.m_fAlpha1 * o.m_ffc * o.m_fB * o.m_fh0 / o.m_ffy;
  r.As = TensionBarsWithCompressionBars(o.m_fM, o.m_ffy, o.m_fh0, o.m_fas1, As1, r.ksai * o.m_fh0, r.As1 + As1);
  return r;
}

// Prints the steps of RecomputeFor from its stored results. As1 must be the As' that r was made
// for, or the printed products will not match their results.
void BookRecompute(const PJ_BEAM_2002& o, float As1, const Recompute& r) {
  const float b = o.m_fB, h0 = o.m_fh0, a1 = o.m_fAlpha1, fc = o.m_ffc, fy = o.m_ffy;
  BookText("WAN", "　　M`s~=As'f`y~(h`0~-a`s~')=%.0f×%.2f×(%.0f-%.0f)=%.0f", As1, fy, h0, o.m_fas1, r.Ms);
  BookFormula("WAN", "greek(a)`s=(M-M`s)/(a`1*f`c*b*mark(h,0,2))=(%.0f-%.0f)/(%.2f**%.2f**%.0f**%.0f^2)=%.4f", o.m_fM,
              r.Ms, a1, fc, b, h0, r.alphaRaw);
  if (o.m_fM < r.Ms) BookText("WAN", "　　α`s~ < 0, 取α`s~=0");
  BookFormula("WAN", "greek(x)=1-sqr(1-2*a`s)=1-sqr(1-2**%.4f)=%.3f", r.alphaS, r.ksai);
  BookText("WAN", "　　A`s1~=ξα`1~f`c~bh`0~/f`y~=%.3f×%.2f×%.2f×%.0f×%.0f/%.2f=%.0fmm^2~", r.ksai, a1, fc, b, h0, fy,
           r.As1);
}

// The tension bars for the zone ratio ksai and As' with their book lines;
// aboutAs1: taken about the compression bars (TakenAboutAs1).
float BookSum(const PJ_BEAM_2002& o, float ksai, float As1Concrete, float As1, bool aboutAs1) {
  if (aboutAs1) {
    const BarsBelowTwoAs t = TensionBarsFor(o);
    BookBarsBelowTwoAs(t, ksai, o.m_fM, o.m_ffy, o.m_fh0, o.m_fas1, BeamCodeName2002(), "7.2.5");
    return t.As;
  }
  BookText("WAN", "　　A`s2~=As'f`y~'/f`y~=%.0f×%.2f/%.2f=%.0fmm^2~", As1, o.m_ffy, o.m_ffy, As1);
  BookText("WAN", "　　As=A`s1~+A`s2~=%.0f+%.0f=%.0fmm^2~", As1Concrete, As1, As1Concrete + As1);
  return As1Concrete + As1;
}

}  // namespace

// Design with tension and compression bars. It first finds the smallest As' that the moment asks
// for, raises it to the minimum ratio, and at beam ends raises it further until the seismic ratio
// As'/As holds. Each change of As' shifts moment away from the concrete, so ksai and As are worked
// out again after it. The ratio checks and result texts come last, on the final areas.
void PJ_BEAM_2002::Bent_SJ() {
  if (!IsNeedCalZongJin()) return;
  Ini_CJCX();
  const float M = m_fM, b = m_fB, h = m_fH, h0 = m_fh0, a1 = m_fAlpha1, fc = m_ffc, fy = m_ffy;
  const float bh = b * h;
  const char* code = BeamCodeName2002();

  BookText("WAN", "　(%d)双筋计算基本公式，按%s公式(7.2.1-1)", g_nJssItem++, code);
  if (m_bKangZhen) {
    BookFormula("WAN", "M**greek(g)`RE<=greek(a)`1*f`c*b*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
    BookText("WAN", "　　考虑地震作用组合，按规范表11.1.6，承载力抗震调整系数γ`RE~=%.2f", m_fGamaREM);
    BookText("WAN", "　　以下计算中弯矩取值按 M=M×γ`RE~=%.2f×%.2f=%.2fkN.m", M / 1e6 / m_fGamaREM, m_fGamaREM,
             M / 1e6);
  } else {
    BookFormula("WAN", "M<=greek(a)`1*f`c*b*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
  }
  BookText("WAN", "　(%d)求截面抵抗矩系数α`s~", g_nJssItem++);
  BookText("WAN", "　　h`0~=h-as=%.0f-%.0f=%.0fmm", h, m_fas, h0);
  const float block = a1 * fc * b * h0 * h0;
  float alphaS = M / block;
  BookFormula("WAN", "greek(a)`s=M/(a`1*f`c*b*mark(h,0,2))=%.2f**10^6/(%.2f**%.2f**%.0f**%.0f^2)=%.4f", M / 1e6, a1,
              fc, b, h0, alphaS);
  BookText("WAN", "　(%d)求受拉钢筋As及受压钢筋As'", g_nJssItem++);

  float ksai, AsC, As1;  // AsC: the bars balancing the concrete
  // Past the limit the concrete is held at m_fXib and As' takes the rest of the moment. With
  // fc=11.9, alpha1=1, b=250, h0=465, fy=300, a's=35 and a limit of 0.55, Mc is about 256.5e6;
  // M=300e6 then needs As' of about 337 mm2 beside about 2536 mm2 balancing the concrete.
  if (alphaS >= m_fAlphaSb) {
    const float Mc = block * m_fXib * (1 - 0.5f * m_fXib);
    AsC = m_fXib * a1 * fc * b * h0 / fy;
    As1 = (M - Mc) / (fy * (h0 - m_fas1));
    ksai = m_fXib;
    BookText("WAN", "　　α`s~ > α`smax~=ξ`b~(1-0.5ξ`b~)=%.4f", m_fAlphaSb);
    BookFormula("WAN", "M`c=a`1*f`c*b*mark(h,0,2)*greek(x)`b*(1-0.5*greek(x)`b)");
    BookText("WAN", "　　  =%.2f×%.2f×%.0f×%.0f^2~×%.3f×(1-0.5×%.3f)=%.0f", a1, fc, b, h0, m_fXib, m_fXib, Mc);
    BookText("WAN", "　　A`s1~=ξ`b~α`1~f`c~bh`0~/f`y~=%.3f×%.2f×%.2f×%.0f×%.0f/%.2f=%.0fmm^2~", m_fXib, a1, fc, b, h0,
             fy, AsC);
    BookFormula("WAN", "As'=(M-M`c)/(f`y*(h`0-mark(a,s,')))=(%.0f-%.0f)/(%.2f**(%.0f-%.0f))=%.0f*mm^2", M, Mc, fy, h0,
                m_fas1, As1);
  } else {
    alphaS = std::max(alphaS, 0.0f);
    ksai = 1 - std::sqrt(1 - 2 * alphaS);
    AsC = ksai * a1 * fc * b * h0 / fy;
    As1 = 0;
    BookText("WAN", "　　α`s~ < α`smax~=ξ`b~(1-0.5ξ`b~)=%.4f", m_fAlphaSb);
  }
  // Raising As' only lowers the concrete's share of the moment, so alphaS stays at or below the
  // limit and the square root in RecomputeFor stays real. ksai and AsC from the branch above are
  // out of date here and must be replaced together.
  if (m_fRouMinYa * bh > As1) {
    As1 = m_fRouMinYa * bh;
    SetMsg(3, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", 100 * m_fRouMinYa);
    const Recompute r = RecomputeFor(*this, As1);
    ksai = r.ksai;
    AsC = r.As1;
    BookText("WAN", "　　受压钢筋按构造配筋As'=ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~", 100 * m_fRouMinYa, b, h, As1);
    BookRecompute(*this, As1, r);
  } else {
    BookText("WAN", "　　As' > ρ`smin~bh=%.2f%%×%.0f×%.0f=%.0fmm^2~，满足构造配筋要求。", 100 * m_fRouMinYa, b, h,
             m_fRouMinYa * bh);
  }
  float As = BookSum(*this, ksai, AsC, As1, TakenAboutAs1(*this, ksai, As1, AsC + As1));

  // Applies to beam ends only. More As' also changes As, so the required ratio cannot be solved in
  // one step and is searched for.
  if (m_bSpan == 0 && !SeismicRatioOk(As1, As)) {
    const float As1Before = As1, AsBefore = As;
    // Computed before the loop so that last and lastAs1 match each other even if the search stops
    // at its first step.
    Recompute last = RecomputeFor(*this, As1);
    float lastAs1 = As1;  // the As' the last recomputation was made for
    int done = 0;
    for (int k = 0; k < 1001 && !done; ++k) {
      // The step changes As1 in place and is given the ratio test for the current pair. As1 may
      // therefore move on the pass that ends the search, while last, lastAs1 and As still belong
      // to the previous value.
      done = GrowBisectStep(&As1, SeismicRatioOk(As1, As), 0.5f, k);
      if (!done && k < 1000) {
        last = RecomputeFor(*this, As1);
        lastAs1 = As1;
        As = last.As;
      }
    }
    // A converged search keeps the As of its last pass: the As' it stops on
    // lies within the tolerance of the one that As was made for.
    if (!done) tell_error(201, "Can't Find value!");
    ksai = last.ksai;
    BookText("WAN", "　(%d)框架梁梁端截面底部和顶部受力钢筋面积比验算", g_nJssItem++);
    BookText("WAN", "　　(规范11.3.6规定面积比一级抗震不小于0.5, 二三级抗震不小于0.3)");
    if (m_nSeismicGrade == 1)
      BookText("WAN", "　　As'/As=%.0f/%.0f=%.2f < 0.5 (一级抗震), 重新调整配筋如下:", As1Before, AsBefore,
               As1Before / AsBefore);
    else
      BookText("WAN", "　　As'/As=%.0f/%.0f=%.2f < 0.3 (二三级抗震), 重新调整配筋如下:", As1Before, AsBefore,
               As1Before / AsBefore);
    BookText("WAN", "　　取As'=%.0fmm^2~", As1);
    BookRecompute(*this, lastAs1, last);
    // Called for its book lines only; the returned sum is dropped and As stays. Passing As-As1 as
    // the concrete part makes the printed sum add up to As. The choice of method uses lastAs1, the
    // value As was calculated with.
    BookSum(*this, last.ksai, As - As1, As1, TakenAboutAs1(*this, last.ksai, lastAs1, last.As1 + lastAs1));
    BookText("WAN", "　　As'/As=%.0f/%.0f=%.2f 满足要求!", As1, As, As1 / As);
  }

  // Kept before the minimum is applied, so the texts can show the calculated area next to the
  // provided one.
  const float As0 = As;
  const float rhoMin = RouMinLa();
  if (As < rhoMin * bh + 1) {
    SetMsg(2, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * As0 / bh, 100 * rhoMin);
    As = rhoMin * bh;
  }
  // Both upper checks use slot 1, so the texts below react to the warning ratio as well as to the
  // final maximum.
  if (As > m_fRouWarn * bh - 1) SetMsg(1, "抗弯拉筋配筋率偏大:      配筋率Us=%.2f%%\n", 100 * As / bh);
  if (As > m_fRouMaxEnd * bh - 1)
    SetMsg(1, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * As / bh, 100 * m_fRouMaxEnd);
  m_fAs = As;
  m_fAs1 = As1;

  BookText("WAN_PJLV", "　(%d)配筋率验算", g_nJssItem++);
  BeamBookMinRatio(*this, As0, As, false);
  if (As > m_fRouWarn * bh - 1)
    BookText("WAN_PJLV", "　　　" kMarkFail "ρ=%.2f%% > ρ`max~=%.2f%% 配筋率超!", 100 * As / bh, 2.5);
  const CString ya = vsWan["Wan.RTF.AsMinBentYa"];
  if (!m_bMsg[3]) {
    BookText("WAN_PJLV", "　　受压钢筋配筋率");
    BookText("WAN_PJLV", "　　　ρ=As1/(bh)=%.0f/(%.0f×%.0f)=%.2f%% > %s", As1, b, h, 100 * As1 / bh, ya.GetString());
  }
  if (As1 > m_fRouWarn * bh - 1)
    BookText("WAN_PJLV", "　　　" kMarkFail "ρ=%.2f%% > ρ`max~=%.2f%% 配筋率超!", 100 * As1 / bh, 2.5);

  // Must come before the As1 texts below, because it resets the flag for too much compression
  // steel that the last branch sets to 1.
  BeamSetBendVars(*this, ksai, m_fRouWarn, 0, m_bMsg[3]);
  const float pct0 = 100 * As0 / bh;
  if (m_bMsg[2])
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", As0,
                   pct0, 100 * rhoMin, As);
  else if (m_bMsg[1])
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　" kMarkFail "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", As0,
                   pct0, 2.5);
  else
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As0,
                   100 * rhoMin, pct0, 2.5);

  // Compares areas instead of reading slot 3: that slot was set before the seismic search, which
  // may since have raised As' above the minimum. Such an As' gets the normal range text.
  if (std::fabs(m_fRouMinYa * bh - As1) < 0.1f) {
    this->vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "As1=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As1=%.0fmm^2~",
                   As1, 100 * As1 / bh, 100 * m_fRouMinYa, As1);
  } else if (As1 / bh <= m_fRouMaxEnd + 0.00001f) {
    this->vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "As1=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As1,
                   100 * m_fRouMinYa, 100 * As1 / bh, 2.5);
  } else {
    this->vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "　" kMarkFail "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", As1,
                   100 * As1 / bh, 2.5);
    this->vsWan.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 1);
  }

  if (ksai <= m_fXib + 0.00001f)
    this->vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比",
                   std::fabs(ksai - m_fXib) < 0.00001f ? "ξ=x/h`0~=%.3f = ξ`b~=%.3f" : "ξ=x/h`0~=%.3f < ξ`b~=%.3f",
                   ksai, m_fXib);
  else
    this->vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "　" kMarkFail "ξ=x/h`0~=%.3f > ξ`b~=%.3f 超筋~", ksai,
                   m_fXib);
}
