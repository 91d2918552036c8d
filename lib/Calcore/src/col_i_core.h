// The symmetric-bar I-section column steps that the 2002 and 2010 objects
// share: the I area and its second moments, the load case, pieces of the
// axial-ratio check, the axial design with its stability factor and the
// axial and eccentric drivers with their ratio limits. The two classes sit on
// different base chains, so the steps are templates on the object; small
// structs carry what the editions do differently (clauses, bar strengths,
// minimum-ratio members, the tension test, the first heading number, the
// order of the seismic factors). Internal.
//
// SetMsg is reachable only from the objects' members, so the steps that set a
// flag take the member's flag setter: a callable (int k, const char* fmt,
// values...) that forwards to SetMsg.
#pragma once

#include <algorithm>
#include <cmath>

#include "calcore/Column2002.h"
#include "calcore/VarStoreEx.h"
#include "col_setup_core.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

#define COLI_T(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define COLI_F(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

namespace coli {

// ---------------------------------------------------------------- section

template <class C>
float AreaI(const C& c) {
  return c.b * c.h + (c.m_fBfYa - c.b) * c.m_fHfYa + (c.m_fBfLa - c.b) * c.m_fHfLa;
}

template <class C>
float InertiaX(const C& c) {
  const float b = c.b, h = c.h, bfc = c.m_fBfYa, hfc = c.m_fHfYa, bf = c.m_fBfLa, hf = c.m_fHfLa;
  const float dc = h / 2 - hfc / 2, dt = h / 2 - hf / 2;
  return b * h * h * h / 12 + (bfc - b) * hfc * hfc * hfc / 12 + (bfc - b) * hfc * dc * dc + (bf - b) * hf * hf * hf / 12 +
         (bf - b) * hf * dt * dt;
}

template <class C>
float InertiaY(const C& c) {
  const float b = c.b, h = c.h;
  return b * b * b * (h - c.m_fHfLa - c.m_fHfYa) / 12 + c.m_fBfLa * c.m_fBfLa * c.m_fBfLa * c.m_fHfLa / 12 +
         c.m_fBfYa * c.m_fBfYa * c.m_fBfYa * c.m_fHfYa / 12;
}

// A "%d.%d" heading with the given first number and the running second one.
inline void Heading(const char* fmt, int major) {
  COLI_T(fmt, major, G_nJssSection);
  ++G_nJssSection;
}

// ---------------------------------------------------------------- load case

template <class C>
struct LoadEdition {
  // 1: the seismic tension and shear factors are set before the load case is
  // stored, so a refused case keeps them; 0: after the ratio is known.
  int seismicFactorsFirst;
  // γRE of a compressed member from the ratio. The editions write the test
  // each its own way, which parts them on a ratio that is not a number.
  float (*compressionFactor)(float n);
  float C::*rhoLaN;  // one-side minimum of a member in tension (reported)
};

// What a load case sets before the record stores it.
template <class C>
void BeginLoadCase(C& c, const LoadEdition<C>& ed, float bf, float hf, float bfc, float hfc, int bSeismic) {
  c.m_fBfLa = bf;
  c.m_fHfLa = hf;
  c.m_fBfYa = bfc;
  c.m_fHfYa = hfc;
  c.bSeismic = c.iSeisGrade == 0 ? 0 : bSeismic;
  if (ed.seismicFactorsFirst && c.bSeismic) {
    c.gamma_RE = 0.8f;
    c.gamma_RE_t = 0.85f;
    c.gamma_RE_v = 0.85f;
  } else {
    // Otherwise every case starts from the static factors: a static case
    // after a seismic one must not keep the seismic reductions.
    c.gamma_RE = c.gamma_RE_t = c.gamma_RE_v = 1.0f;
  }
}

// The rest of a stored (not refused) load case: the factors, which need the
// axial ratio, the factored forces and the cleared results. Both editions
// take the tension factor for N > 0 and report the tension face's minimum
// from 0.001 N on, as the 2002 column object does.
template <class C>
void FinishLoadCase(C& c, const LoadEdition<C>& ed, float Mx, float Vx, float My, float Vy, float N) {
  // The load case writes its ratio section into the recorded book, so a
  // design called straight after it opens with "2.1 轴压比".
  c.ZhouYaBi();
  if (c.bSeismic) {
    c.gamma_RE = ed.compressionFactor(c.n);
    if (!ed.seismicFactorsFirst) c.gamma_RE_t = c.gamma_RE_v = 0.85f;
  }
  colsetup::FactorLoadCase(c, Mx, Vx, My, Vy, N, colsetup::FactoredTension, c.*ed.rhoLaN);
}

// ---------------------------------------------------------------- axial compression ratio

template <class C>
void AreaLine(const C& c) {
  COLI_F("A=b*h+(mark(b,f,')-b)*mark(h,f,')+(b`f-b)*h`f=%.0f**%.0f+(%.0f-%.0f)**%.0f+(%.0f-%.0f)**%.0f=%.0f*mm^2", c.b, c.h,
         c.m_fBfYa, c.b, c.m_fHfYa, c.m_fBfLa, c.b, c.m_fHfLa, AreaI(c));
}

// The volumetric stirrup minimum rv (at least 0.4 %) times the factor of
// stirrups that are not densified, with the text that says so.
template <class C>
void StirrupFloor(C& c, float rv, float xishu) {
  rv = std::max(rv, 0.004f) * xishu;
  c.rho_v_min = rv;
  colsetup::NotDensifiedNote(c, rv, xishu);
}

// The opening of the ratio check once its limit is known; a member in
// tension has no ratio and only the seismic stirrup floor of its grade row g
// (the same forces always give the same value, whatever an earlier load case
// left in the field). 1 when the check is over.
template <class C>
int RatioOpening(C& c, float mu_max, int g, float xishu, int (*tension)(float N)) {
  c.n_max = mu_max;
  c.rho_v_min = 0.004f;
  G_nJssSection = 1;
  if (!tension(c.N_in)) return 0;
  c.n = 0;
  StirrupFloor(c, colsetup::StirrupBound(g), xishu);
  AreaLine(c);
  return 1;
}

// The ratio line without a limit; prec is the edition's number of decimals.
template <class C>
void RatioLine(const C& c, float mu, int prec) {
  COLI_F("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.*f", std::fabs(c.N_in) / 1000, c.fc, AreaI(c), prec, mu);
}

// The ratio judged against its limit (flag 0 when above).
template <class C, class Flag>
void RatioJudged(const C& c, float mu, float mu_max, int prec, const Flag& flag) {
  const float aN = std::fabs(c.N_in) / 1000, A = AreaI(c);
  if (mu > mu_max) {
    flag(0, "轴压比超:        N/(A*fc)=%.4f   >   最大轴压比=%.4f\n", mu, mu_max);
    COLI_F("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.*f>greek(m)`max=%.2f", aN, c.fc, A, prec, mu, mu_max);
    COLI_T("　  \x01" "06轴压比超限!");
  } else if (mu < mu_max) {
    COLI_F("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.*f<greek(m)`max=%.2f", aN, c.fc, A, prec, mu, mu_max);
    COLI_T("　  轴压比满足要求!");
  }
}

// The report variables of the ratio: its texts without a limit (the 2010
// one also indented), within it and beyond it.
enum RatioText { kRatioPlain, kRatioPlainIndented, kRatioMet, kRatioExceeded };

template <class C>
void RatioReport(C& c, int exceeded, RatioText text, float mu, float mu_max, int prec) {
  c.vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", exceeded);
  const char* name = "Zhu.Wan.RTF.ZhouYaBi";
  const char* cap = "轴压比是否超限";
  switch (text) {
    case kRatioPlain: c.vsWan.SetVar(name, cap, "轴压比=N/(A*fc)=%.*f", prec, mu); break;
    case kRatioPlainIndented: c.vsWan.SetVar(name, cap, "　轴压比=N/(A*fc)=%.*f", prec, mu); break;
    case kRatioMet: c.vsWan.SetVar(name, cap, "轴压比=N/(A*fc)=%.*f < 轴压比限值=%.2f 满足。", prec, mu, mu_max); break;
    case kRatioExceeded:
      c.vsWan.SetVar(name, cap, "　\x01" "06轴压比=N/(A*fc)=%.*f > 轴压比限值=%.2f 超限!", prec, mu, mu_max);
      break;
  }
}

// ---------------------------------------------------------------- axial design

struct AxialEdition {
  int (*tension)(float N);
  // The clause that caps the bar strength at 300 N/mm² in axial tension, or
  // null where the bars keep their own strength.
  const char* tensionCapClause;
  float fyc;                // bar strength in compression
  const char* phiClause;    // of the stability factors
};

// Total bar area of the axial design on the I area, the stability factor read
// by l0/i; b and h of the caller are not used.
template <class C>
void AxialDesign(C& c, const AxialEdition& ed, float l0, float N, float* As) {
  static const float kLamI[22] = {28,  35,  42,  48,  55,  62,  69,  76,  83,  90,  97,
                                  104, 111, 118, 125, 132, 139, 146, 153, 160, 167, 174};
  static const float kFaiI[22] = {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
                                  0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f};
  const float b = c.b, h = c.h, fc = c.fc;
  const int seis = c.bSeismic;
  float A_s = 0;
  if (ed.tension(N)) {
    const float fy0 = c.fy;
    if (ed.tensionCapClause && c.fy > 300) {
      COLI_T("　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表%s取f`y~=300N/mm^2~", c.fy, ed.tensionCapClause);
      c.fy = 300;
    }
    const float fy = c.fy;
    A_s = N / fy;
    if (seis)
      COLI_F("A`s=N*greek(g)`RE/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N / 1000, fy, A_s);
    else
      COLI_F("A`s=N/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N / c.gamma_RE_t / 1000, fy, A_s);
    c.fy = fy0;
    c.vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=N/fy=%.0fmm^2~", A_s);
  } else {
    int k = 1;
    const float aN = std::fabs(N);
    const float fyc = ed.fyc;
    const float A = AreaI(c), Ix = InertiaX(c), Iy = InertiaY(c);
    const float bfc = c.m_fBfYa, hfc = c.m_fHfYa, bft = c.m_fBfLa, hft = c.m_fHfLa;
    COLI_T("　  (%d)计算截面回转半径i: ", k++);
    COLI_F("I`x=(b*h^3)/12+((mark(b,f,')-b)*mark(h,f,')^3)/12+(mark(b,f,')-b)*mark(h,f,')*(h/2-mark(h,f,')/2)^2+(b`f-b)*mark(h,f,3)/12+(b`f-b)*h`f*(h/2-h`f/2)^2");
    COLI_F("=(%.0f**%.0f^3)/%.0f+((%.0f-%.0f)**%.0f^3)/%.0f+(%.0f-%.0f)**%.0f**(%.0f/%.0f-%.0f/%.0f)^2+(%.0f-%.0f)**%.0f^3/%.0f+(%.0f-%.0f)**%.0f**(%.0f/%.0f-%.0f/%.0f)^2",
           b, h, 12.0, bfc, b, hfc, 12.0, bfc, b, hfc, h, 2.0, hfc, 2.0, bft, b, hft, 12.0, bft, b, hft, h, 2.0, hft, 2.0);
    COLI_F("=%.3f**10^10*mm^4", Ix / 1e10f);
    const float ix = std::sqrt(Ix / A), iy = std::sqrt(Iy / A);
    COLI_F("i`x=sqr(I`x/A)=sqr(%.3f**10^10/%.0f)=%.1f*mm", Ix / 1e10f, A, ix);
    COLI_F("I`y=(b^3*(h-h`f-mark(h,f,'))/12+(mark(b,f,3)*h`f)/12+(mark(b,f,')^3*mark(h,f,'))/12)");
    COLI_F("=(%.0f^3**(%.0f-%.0f-%.0f)/%.0f+(%.0f^3**%.0f)/%.0f+(%.0f^3**%.0f)/%.0f)", b, h, hft, hfc, 12.0, bft, hft,
           12.0, bfc, hfc, 12.0);
    COLI_F("=%.3f**10^10*mm^4", Iy / 1e10f);
    COLI_F("i`y=sqr(I`x/A)=sqr(%.3f**10^10/%.0f)=%.1f*mm", Iy / 1e10f, A, iy);
    float i = std::min(ix, iy);
    COLI_T("　  截面回转半径i=min{i`x~, i`y~}, 取i=%.1fmm", i);

    COLI_T("　  (%d)计算稳定系数φ", k++);
    if (!(i >= 0.00001f)) i = 0.00001f;
    const float lam = l0 / i;
    float fai = 1;
    if (lam > 28) {
      fai = liner_inter(kLamI, kFaiI, 22, lam);
      COLI_F("l`0/i=%.0f/%.1f=%.1f", l0, i, lam);
      COLI_T("　  根据《混凝土规范》表%s插值计算构件的稳定系数φ=%.3f", ed.phiClause, fai);
    } else {
      COLI_F("l`0/i=%.0f/%.1f=%.1f<%.1f", l0, i, lam, 28.0);
      COLI_T("　  取稳定系数φ=%.3f", 1.0);
    }
    if (lam > 174) {
      tell_error(0, "长细比超出范围!");
      COLI_T("　  \x01" "06长细比为%.1f, 超出范围!", lam);
      c.vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 1);
    } else {
      c.vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
    }

    COLI_T("　  (%d)计算配筋", k++);
    const float shown = seis ? aN / 1000 : aN / c.gamma_RE / 1000;
    A_s = (aN / fai / 0.9f - fc * A) / fyc;
    c.vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/fy=%.0fmm^2~", A_s);
    COLI_F(seis ? "A`s=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2"
                : "A`s=(N/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2",
           shown, 0.9, fai, fc, A, fyc, A_s);
    if (A_s / A > 0.03f) {
      COLI_F("mark(A,s,')/A=%.0f/%.0f=%.1f%%>%.0f%%", A_s, A, 100 * A_s / A, 3.0);
      COLI_T("　  需要重新计算配筋: ");
      A_s = (aN / fai / 0.9f - fc * A) / (fyc - fc);
      c.vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/(fy-fc)=%.0fmm^2~", A_s);
      COLI_F(seis ? "A`s=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2"
                  : "A`s=(N/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2",
             shown, 0.9, fai, fc, A, fyc, fc, A_s);
    }
    c.vsWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
  }
  *As = std::max(A_s, 0.0f);
}

// The axial driver with its minimum and maximum on the I area (the rectangle
// b x h would understate the minimum of a flanged section).
template <class C, class Flag>
void AxialDriver(C& c, const Flag& flag) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  c.Ini_CJCX();
  const float A = AreaI(c);
  float A_s = 0;
  c.Dan_ZhouLaYa(c.b, c.h, c.l0, c.N, &A_s);
  if (A_s < A * c.rho_min_axial) {
    flag(3, "轴压纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", A_s / A * 100, c.rho_min_axial * 100);
    A_s = A * c.rho_min_axial;
  }
  if (A_s > A * c.rho_max)
    flag(2, "轴压纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", A_s / A * 100, c.rho_max * 100);
  c.As_all = A_s;
}

// ---------------------------------------------------------------- eccentric driver

template <class C>
struct EccentricEdition {
  int major;                // the book's section number
  int (*tension)(float N);  // which forces take the tension minimums
  float C::*rhoLaN;         // one-side minimum of a member in tension
  float C::*rhoAll3;        // whole-section minimum of a member in compression
};

// Eccentric and axial design over h, then the one-flange, whole-section and
// maximum ratios on the I area; the result is As_x (each flange).
template <class C, class Flag>
void EccentricDriver(C& c, const EccentricEdition<C>& ed, const Flag& flag) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  c.Ini_CJCX();
  c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const int tens = ed.tension(c.N);
  const float A = AreaI(c);
  float Az = 0;
  if (c.Mx != 0) {
    Heading(tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算", ed.major);
    float Ae = 0;
    c.ClearFailure();
    c.Dan_PianLaYa(c.b, c.h, c.l0, c.Mx, c.N, &Ae);
    const int failed = c.SectionFailed();
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算", ed.major);
    c.Dan_ZhouLaYa(c.b, c.h, c.l0, c.N, &Az);
    c.As_x = std::max(Ae, Az / 2);
    COLI_T("　  偏压计算配筋: x方向A`sx~=%.0fmm^2~", Ae);
    COLI_T("　  轴压计算配筋: x方向A`sx~=%.0fmm^2~", Az / 2);
    COLI_T("　  计算配筋结果: A`s~=%.0fmm^2~", c.As_x);
    if (failed) {
      // The eccentric design found no bars that carry the load: the area
      // below is that of the axial design and the minimums only.
      flag(2, "%s\n", c.FailureText());
      COLI_T("　  \x01" "06%s 偏心受力配筋无解, 以下配筋不满足承载力要求!", c.FailureText());
    }
  } else {
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算", ed.major);
    c.Dan_ZhouLaYa(c.b, c.h, c.l0, c.N, &Az);
    c.As_x = Az / 2;
    COLI_T("　  按照轴压计算的配筋: x方向A`sx~=%.0fmm^2~", c.As_x);
  }
  COLI_T("　  ");
  COLI_T("　  最终配筋面积: ");
  float& As_x = c.As_x;
  const float P = 2 * As_x;
  if (tens) {
    const float r = c.*ed.rhoLaN;
    if (A * r > As_x) {
      flag(3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 100 * As_x / A, 100 * r);
      COLI_T("　  x方向单边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", As_x, r, A, r * A, r * A);
      As_x = r * A;
      c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 1);
    } else {
      COLI_T("　  x方向单边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", As_x, r, A, r * A);
    }
    const float ra = c.rho_min;
    if (c.iSeisGrade != 0 && A * ra > P) {
      flag(4, "全截面纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 100 * P / A, 100 * ra);
      COLI_T("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", P, ra, A, ra * A,
             ra * A);
      // Half the whole-section minimum, but never below the one-flange
      // minimum just applied.
      As_x = std::max(As_x, ra * A / 2);
      c.vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
    } else {
      COLI_T("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", P, ra, A, ra * A);
    }
  } else {
    const float r = c.rho_min_side;
    if (As_x < A * r + 1) {
      flag(3, "单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 100 * As_x / A, 100 * r);
      COLI_T("　  x方向单边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~", As_x, r, A, r * A, r * A);
      As_x = r * A;
      c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 1);
    } else {
      COLI_T("　  x方向单边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", As_x, r, A, r * A);
    }
    const float ra = c.*ed.rhoAll3;
    if (A * ra > P) {
      flag(4, "全截面纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 100 * P / A, 100 * ra);
      COLI_T("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", P, ra, A, ra * A,
             ra * A);
      As_x = std::max(As_x, ra * A / 2);
      c.vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
    } else {
      COLI_T("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", P, ra, A, ra * A);
    }
  }
  const float T = 2 * As_x;
  if (A * c.rho_max < T) {
    // A failed eccentric design keeps its own text in slot 2.
    if (!c.flags[2]) flag(2, "全截面纵筋超筋 Us=%.3f%% > Us_max=%.3f%%\n", 100 * T / A, 100 * c.rho_max);
    COLI_T("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ > ρ`max~×A=%.2f×%.2f=%.0fmm^2~, \x01" "06超筋!", T, c.rho_max, A,
           c.rho_max * A);
    c.vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

}  // namespace coli
