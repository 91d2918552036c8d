// The column shear designs that the 2002 and 2010 objects share: one
// direction with its axial force and the constructional stirrups of the
// densified zone, and both directions at once. ShearEdition carries what the
// editions do differently (clause texts, beta_c, the tension test, the
// section factor between h_w/b 4 and 6, the round section's square and a few
// book lines). Internal.
//
// Flags: set_value clears them once per load case, so a section found too
// small in x is still flagged after the y design (bChaoJM holds for either
// direction); the stirrup-minimum variable of each direction records that
// direction's own outcome.
#pragma once

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/Column.h"
#include "calcore/MemberBase.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace colshear {

struct ShearEdition {
  float betaC;
  int (*inTension)(float N);
  // Clauses the book names, each without and with the seismic combination:
  // the section limit, the stirrups under compression and under tension
  // (the tension one also in the lines that follow its formula).
  const char* sectionClause;
  const char* seismicSectionClause;
  const char* compressionClause;
  const char* seismicCompressionClause;
  const char* tensionClause;
  const char* seismicTensionClause;
  // 1: the section factor between h_w/b 4 and 6 comes from JH_GetLinePointY,
  // whose double interpolation may differ in the last bit from the float one.
  int lineBeta;
  // 1: the whole-section design writes its h0 line too.
  int roundH0Line;
  // 1: the whole-section lambda line spells out both shears.
  int roundLambdaOfComponents;
  // 1: a round column in tension under the column rules arrives as the
  // inscribed square, which the book and the minimum then follow.
  int inscribedRound;
  // The b of a round section in tension as the summaries state it ("1.414").
  const char* tensionRoundB;
  // The indent of the minimum's heading and result lines (the round
  // section's zero-shear heading and raised result keep two spaces).
  const char* minIndent;
  // Both directions: the clause of the section limits and that of the
  // capacities, each without and with the seismic combination, and the
  // section factor under the seismic combination (0.25 otherwise).
  const char* biaxialSectionClause;
  const char* seismicBiaxialSectionClause;
  const char* biaxialClause;
  const char* seismicBiaxialClause;
  float seismicBiaxialFactor;
  // 1: the section-limit summaries print the factor; 0: they hold "0.25"
  // as text (the stored format stays the edition's own).
  int biaxialFactorPrinted;
};

inline const char* const kT = "InsertText";
inline const char* const kF = "InsertFormula";
inline const char* const kJ = "JIAN";

enum Kind { kX, kY, kO };

// Flag k with its message (the objects' own SetMsg is not reachable here).
inline void Flag(PJ_COLUMN_OLD& c, int k, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
inline void Flag(PJ_COLUMN_OLD& c, int k, const char* fmt, ...) {
  if (k < 0 || k >= kColumnMsgCount) return;
  c.flags[k] = 1;
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(c.msg[k], kColumnMsgLen, fmt, ap);
  va_end(ap);
}

inline void Replace(std::string& s, const char* from, const char* to) {
  const size_t n = std::strlen(from);
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + std::strlen(to))) s.replace(p, n, to);
}

// The y and whole-section members of a line quoted in its x member.
inline std::string Member(const std::string& x, Kind k) {
  std::string s(x);
  if (k == kX) return s;
  if (k == kY) {
    Replace(s, "λ`x", "λ`y");
    Replace(s, "greek(l)`x", "greek(l)`y");
    Replace(s, "V`x", "V`y");
    Replace(s, "A`svx", "A`svy");
    Replace(s, "x方向", "y方向");
  } else {
    Replace(s, "λ`x~", "λ");
    Replace(s, "λ`x", "λ");
    Replace(s, "greek(l)`x", "greek(l)");
    Replace(s, "V`x", "V`c");
    Replace(s, "A`svx", "A`sv");
  }
  return s;
}

inline const char* Suffix(Kind k) { return k == kX ? "_X" : (k == kY ? "_Y" : "_O"); }

// Whether the driver passed a round section as its inscribed square: under the
// column rules (any non-zero m_bAnZhuJian, as the driver tests it) and in
// tension, where the edition takes it. Otherwise it is the equivalent square.
template <class C>
bool InscribedSquare(const C& c, const ShearEdition& ed) {
  return ed.inscribedRound && c.m_bAnZhuJian != 0 && c.N > 0;
}

// Constructional minimum of the stirrups; `governs` tells whether this
// direction's result was raised to it.
template <class C>
void Minimum(C& c, const ShearEdition& ed, float b, float h, Kind kind, const char* label, int zero, float* Asv,
             int& governs) {
  const float rho = c.rho_v_min;
  auto texts = [&c]() {
    if (!c.m_strRouVMin.IsEmpty()) G_vsNewJss.AddVar(kJ, kT, "%s", c.m_strRouVMin.GetString());
    if (!c.m_strC35.IsEmpty()) G_vsNewJss.AddVar(kJ, kT, "%s", c.m_strC35.GetString());
    if (!c.m_strRouVJiaMi.IsEmpty()) G_vsNewJss.AddVar(kJ, kT, "%s", c.m_strRouVJiaMi.GetString());
  };
  const char* zeroText = "　  剪力为零, 采用构造配筋: ";
  const char* minHead = "　  计算箍筋构造配筋A`svmin~/s:";
  const std::string minHeadEd = std::string(ed.minIndent) + "计算箍筋构造配筋A`svmin~/s:";
  const std::string resultX = std::string(ed.minIndent) + "故箍筋配筋量: A`svx~/s=%.3fmm^2~/mm";
  const std::string resultY = std::string(ed.minIndent) + "故箍筋配筋量: A`svy~/s=%.3fmm^2~/mm";
  const std::string resultO = std::string(ed.minIndent) + "故箍筋配筋量: A`sv~/s=%.3fmm^2~/mm";
  if (c.type == COLUMN_RECT) {
    const float b1 = b - 2 * (c.as - 10), h1 = h - 2 * (c.as - 10);
    const float Amin = rho * b * h / (b1 + h1);
    const char* aminF =
        "A`svmin/s=greek(r)`min*b*h/(b-2*(a`s-10)+h-2*(a`s-10))=%.4f**%.0f**%.0f/(%.0f-%.0f**(%.0f-%.0f)+%.0f-%.0f**(%.0f-"
        "%.0f))=%.3f*mm^2*str(/mm)";
    if (zero) {
      *Asv = Amin;
      governs = 1;
      std::snprintf(c.msg[3], kColumnMsgLen, "%s剪力为零, 采用构造配筋\n", label);
      G_vsNewJss.AddVar(kJ, kT, "%s", zeroText);
      texts();
      const std::string f = std::string(kind == kX ? "A`svx/s=" : "A`svy/s=") + aminF;
      G_vsNewJss.AddVar(kJ, kF, f.c_str(), rho, b, h, b, 2.0, c.as, 10.0, h, 2.0, c.as, 10.0, Amin);
      return;
    }
    texts();
    G_vsNewJss.AddVar(kJ, kT, "%s", minHeadEd.c_str());
    G_vsNewJss.AddVar(kJ, kF, aminF, rho, b, h, b, 2.0, c.as, 10.0, h, 2.0, c.as, 10.0, Amin);
    const float A = *Asv;
    const char* result = (kind == kX ? resultX : resultY).c_str();
    if (A >= Amin) {
      G_vsNewJss.AddVar(kJ, kF,
                        kind == kX ? "A`svx/(h*s)=%.3f/%.0f=%.3f%%>A`svmin/(h*s)=%.3f/%.0f=%.3f%%"
                                   : "A`svy/(b*s)=%.3f/%.0f=%.3f%%>A`svmin/(b*s)=%.3f/%.0f=%.3f%%",
                        A, b, 100 * A / b, Amin, b, 100 * Amin / b);
      G_vsNewJss.AddVar(kJ, kT, result, A);
    } else {
      governs = 1;
      std::snprintf(c.msg[3], kColumnMsgLen,
                    kind == kX ? "%s箍筋加密区构造配筋:   Av/(h*s)=%.3f%%   <   Av_min/(h*s)=%.3f%%\n"
                               : "%s箍筋加密区构造配筋:   Av/(b*s)=%.3f%%   <   Av_min/(b*s)=%.3f%%\n",
                    label, 100 * A / b, 100 * Amin / b);
      G_vsNewJss.AddVar(kJ, kF,
                        kind == kX ? "A`svx/(h*s)=%.3f/%.0f=%.3f%%<A`svmin/(h*s)=%.3f/%.0f=%.3f%%"
                                   : "A`svy/(b*s)=%.3f/%.0f=%.3f%%<A`svmin/(b*s)=%.3f/%.0f=%.3f%%",
                        A, b, 100 * A / b, Amin, b, 100 * Amin / b);
      G_vsNewJss.AddVar(kJ, kT, result, Amin);
      *Asv = Amin;
    }
    return;
  }
  // Round: the radius follows the square the driver actually passed (the
  // inscribed one only where the edition takes it).
  const bool inscribed = InscribedSquare(c, ed);
  const float r = inscribed ? b / std::sqrt(2.0f) : b / 1.76f;
  const float D = 2 * r;
  const float Amin = rho * r * r / (r - c.as);
  const char* aminF = "A`svmin/s=greek(r)`min*r^2/(r-a`s)=%.4f**%.0f**%.0f/(%.0f-%.0f)=%.3f*mm^2*str(/mm)";
  if (zero) {
    *Asv = Amin;
    governs = 1;
    std::snprintf(c.msg[3], kColumnMsgLen, "%s剪力为零, 采用构造配筋\n", label);
    G_vsNewJss.AddVar(kJ, kT, "%s", zeroText);
    texts();
    G_vsNewJss.AddVar(kJ, kT, "%s", minHead);
    G_vsNewJss.AddVar(kJ, kF, aminF, rho, r, r, r, c.as, Amin);
    G_vsNewJss.AddVar(kJ, kF, "A`sv/s=A`svmin/s=%.3f*mm^2*str(/mm)", Amin);
    return;
  }
  G_vsNewJss.AddVar(kJ, kT, "%s", minHeadEd.c_str());
  G_vsNewJss.AddVar(kJ, kF, aminF, rho, r, r, r, c.as, Amin);
  const float A = *Asv;
  if (A >= Amin) {
    if (inscribed)
      G_vsNewJss.AddVar(kJ, kF, "A`sv/(D*s)=%.3f%%>A`svmin/(D*s)=%.3f%%", 100 * A / D, 100 * Amin / D);
    else
      G_vsNewJss.AddVar(kJ, kF, "A`sv/(D*s)=%.3f/%.0f=%.3f%%>A`svmin/(D*s)=%.3f/%.0f=%.3f%%", A, D, 100 * A / D, Amin, D,
                        100 * Amin / D);
    G_vsNewJss.AddVar(kJ, kT, resultO.c_str(), A);
  } else {
    governs = 1;
    std::snprintf(c.msg[3], kColumnMsgLen, "%s箍筋加密区构造配筋:   Av/(D*s)=%.3f%%   <   Av_min/(D*s)=%.3f%%\n", label,
                  100 * A / D, 100 * Amin / D);
    if (inscribed)
      G_vsNewJss.AddVar(kJ, kF, "A`sv/(D*s)=%.3f%%<A`svmin/(D*s)=%.3f%%", 100 * A / D, 100 * Amin / D);
    else
      G_vsNewJss.AddVar(kJ, kF, "A`sv/(D*s)=%.3f/%.0f=%.3f%%<A`svmin/(D*s)=%.3f/%.0f=%.3f%%", A, D, 100 * A / D, Amin, D,
                        100 * Amin / D);
    G_vsNewJss.AddVar(kJ, kT, "　  故箍筋配筋量: A`sv~/s=%.3fmm^2~/mm", Amin);
    *Asv = Amin;
  }
}

// One direction: the label ("X向", "Y向", else the whole round section) picks
// the book's members.
template <class C>
void OneDirection(C& c, const ShearEdition& ed, float b_, float h_, float V_, float* Asv, const char* label) {
  if (!label) label = "";
  float dummy = 0;
  if (!Asv) Asv = &dummy;
  const Kind kind = std::strcmp(label, "X向") == 0 ? kX : (std::strcmp(label, "Y向") == 0 ? kY : kO);
  const float Vc0 = std::sqrt(c.Vx_in * c.Vx_in + c.Vy_in * c.Vy_in);
  int item = 1;
  const float h0 = h_ - c.as;
  const float V = std::fabs(V_);
  float Nf = c.N_in;
  const float g = c.gamma_RE_v;
  const float ft = c.ft, fc = c.fc, fyv = c.fyv;
  const float betaC = ed.betaC;
  const int bSeismic = c.bSeismic;

  const int rec = G_vsNewJss.IsNewJSS();
  int zero = 0, governs = 0;
  if (V <= 0.01f) {
    zero = 1;
    governs = 1;
    c.flags[3] = 1;
    G_vsNewJss.Disable();
  }
  if (kind != kO || ed.roundH0Line) G_vsNewJss.AddVar(kJ, kF, "h`0=h-a`s=%.0f-%.0f=%.0f*mm", h_, c.as, h0);

  float lam;
  if (kind == kX) {
    if (std::fabs(c.Vx_in) > 0.01f) {
      lam = std::fabs(c.My_in / c.Vx_in / h0);
      G_vsNewJss.AddVar(kJ, kF, "greek(l)`x=M/(Vh`0)=%.0f/(%.0f**%.0f)=%.2f", std::fabs(c.My_in), std::fabs(c.Vx_in), h0,
                        lam);
    } else {
      lam = 3;
      G_vsNewJss.AddVar(kJ, kT, "　  x方向剪力为零, 取λ`x~=3.0");
    }
  } else if (kind == kY) {
    if (std::fabs(c.Vy_in) > 0.01f) {
      lam = std::fabs(c.Mx_in / c.Vy_in / h0);
      G_vsNewJss.AddVar(kJ, kF, "greek(l)`y=M/(Vh`0)=%.0f/(%.0f**%.0f)=%.2f", std::fabs(c.Mx_in), std::fabs(c.Vy_in), h0,
                        lam);
    } else {
      lam = 3;
      G_vsNewJss.AddVar(kJ, kT, "　  y方向剪力为零, 取λ`y~=3.0");
    }
  } else {
    if (std::fabs(Vc0) > 0.01f) {
      lam = std::fabs(std::sqrt(c.Mx_in * c.Mx_in + c.My_in * c.My_in) / Vc0 / h0);
      if (ed.roundLambdaOfComponents)
        G_vsNewJss.AddVar(kJ, kF,
                          "greek(l)=sqr(mark(M,x,2)+mark(M,y,2))/(sqr(mark(V,x,2)+mark(V,y,2))*h`0)=sqr(%.0f^2+%.0f^2)/(sqr(%.0f^2+%.0f^2)**%.0f)=%.2f",
                          std::fabs(c.Mx_in), std::fabs(c.My_in), std::fabs(c.Vx_in), std::fabs(c.Vy_in), h0, lam);
      else
        G_vsNewJss.AddVar(kJ, kF, "greek(l)=sqr(mark(M,x,2)+mark(M,y,2))/(Vh`0)=sqr(%.0f^2+%.0f^2)/(%.0f**%.0f)=%.2f",
                          std::fabs(c.Mx_in), std::fabs(c.My_in), Vc0, h0, lam);
    } else {
      lam = 3;
      G_vsNewJss.AddVar(kJ, kT, "　  剪力为零, 取λ=3.0");
    }
  }
  if (lam < 1) {
    G_vsNewJss.AddVar(kJ, kT, Member("　  λ`x~=%.1f < 1.0, 取λ`x~=1.0", kind).c_str(), lam);
    lam = 1;
  }
  if (lam > 3) {
    G_vsNewJss.AddVar(kJ, kT, Member("　  λ`x~=%.1f > 3.0, 取λ`x~=3.0", kind).c_str(), lam);
    lam = 3;
  }
  const char* comb = (c.Vx > 0.0001f && c.Vy > 0.0001f) ? "=(V`x~^2~+V`y~^2~)^1/2~" : "";

  // Section check.
  float beta, limit;
  if (!bSeismic) {
    G_vsNewJss.AddVar(kJ, kT, "　  (%d)截面验算, 根据《混凝土规范》式%s: ", item++, ed.sectionClause);
    const float rho = h0 / b_;
    if (ed.lineBeta) VrJGFunEx::JH_GetLinePointY(4, 0.25f, 6, 0.2f, rho, beta, 0);
    if (rho <= 4) {
      if (!ed.lineBeta) beta = 0.25f;
      G_vsNewJss.AddVar(kJ, kT, "　  h`w~/b=%.1f ≤ 4, 受剪截面系数取0.25", rho);
    } else if (rho >= 6) {
      if (!ed.lineBeta) beta = 0.2f;
      G_vsNewJss.AddVar(kJ, kT, "　  h`w~/b=%.1f ≥ 6, 受剪截面系数取0.2", rho);
    } else {
      if (!ed.lineBeta) beta = 0.25f - (rho - 4) * 0.025f;
      G_vsNewJss.AddVar(kJ, kT, "　  4 < h`w~/b=%.1f < 6, 受剪截面系数经过插值计算应取%.2f", rho, beta);
    }
    const float cb = beta / g;
    limit = cb * betaC * fc * b_ * h0 + 1.0f;
  } else {
    G_vsNewJss.AddVar(kJ, kT, "　  (%d)截面验算, 根据《混凝土规范》式%s: ", item++, ed.seismicSectionClause);
    if (lam > 2) {
      beta = 0.2f;
      G_vsNewJss.AddVar(kJ, kT, "　  剪跨比λ=%.1f > 2, 受剪截面系数取0.2", lam);
    } else {
      beta = 0.15f;
      G_vsNewJss.AddVar(kJ, kT, "　  剪跨比λ=%.1f ≤ 2, 受剪截面系数取0.15", lam);
    }
    limit = beta / g * betaC * fc * b_ * h0;
  }
  const float cb = beta / g;
  const float V1 = V / g;
  const bool pass = V1 <= limit;
  if (!pass) Flag(c, 1, "%s抗剪截面尺寸不满足要求:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", label, V1 / 1000, limit / 1000);
  {
    const std::string name = std::string("Zhu.Jian.RTF.JieMian") + Suffix(kind);
    const char* cap = "柱截面尺寸是否不足";
    const std::string mark = pass ? "" : "　\x01" "06";
    const char* rel = pass ? "<" : ">";
    const char* tail = pass ? "截面满足" : "截面尺寸不满足要求!";
    if (!bSeismic) {
      if (kind == kO) {
        const std::string f = mark + "V`c~%s=%.2fkN " + rel + " %.2fβ`c~f`c~bh`0~=%.2fkN " + tail;
        c.vsJian.SetVar(name.c_str(), cap, f.c_str(), comb, V1 / 1000, cb * g, limit / 1000);
      } else {
        const std::string f = mark + Member("V`x~", kind) + "=%.2fkN " + rel + " %.2fβ`c~f`c~bh`0~=%.2fkN " + tail;
        c.vsJian.SetVar(name.c_str(), cap, f.c_str(), V1 / 1000, cb * g, limit / 1000);
      }
      const std::string F = Member("V`x", kind) + "=%.2f*kN " + rel +
                            " %.2f*greek(b)`c*f`c*b*h`0=%.2f**%.2f**%.1f**%.0f**%.0f=%.2f*kN";
      G_vsNewJss.AddVar(kJ, kF, F.c_str(), V / 1000, cb, cb, betaC, fc, b_, h0, limit / 1000);
    } else {
      if (kind == kO) {
        const std::string f = mark + "λ=%.2f, V`c~%s=%.2fkN " + rel + " %.2fβ`c~f`c~bh`0~/γ`RE~=%.2fkN " + tail;
        c.vsJian.SetVar(name.c_str(), cap, f.c_str(), lam, comb, V1 / 1000, beta, limit / 1000);
      } else {
        const std::string f =
            mark + "λ=%.2f, " + Member("V`x~", kind) + "=%.2fkN " + rel + " %.2fβ`c~f`c~bh`0~/γ`RE~=%.2fkN " + tail;
        c.vsJian.SetVar(name.c_str(), cap, f.c_str(), lam, V1 / 1000, beta, limit / 1000);
      }
      const std::string F = Member("V`x", kind) + "=%.2f*kN " + rel +
                            " (%.2f*greek(b)`c*f`c*b*h`0)/greek(g)`RE=(%.2f**%.2f**%.1f**%.0f**%.0f)/%.2f=%.2f*kN";
      G_vsNewJss.AddVar(kJ, kF, F.c_str(), V1 / 1000, beta, beta, betaC, fc, b_, h0, g, limit / 1000);
    }
    G_vsNewJss.AddVar(kJ, kT, "%s", pass ? "　  截面尺寸满足要求。" : "　  \x01" "06截面尺寸不满足要求!");
  }

  G_vsNewJss.AddVar(kJ, kT, "　  (%d)配筋计算", item++);
  const char* avName = kind == kX ? "Zhu.Jian.RTF.Avx" : (kind == kY ? "Zhu.Jian.RTF.Avy" : "Zhu.Jian.RTF.Av");
  const char* avCap = kind == kX ? "X向箍筋面积计算" : (kind == kY ? "Y向箍筋面积计算" : "圆箍筋面积计算");
  const float fyvh0 = fyv * h0;
  if (!ed.inTension(Nf)) {
    // Compression: the axial term counts up to 0.3 fc A.
    Nf = std::fabs(Nf);
    const float cap = 0.3f * fc * b_ * h_;
    char note[50] = "";
    if (Nf > cap) {
      G_vsNewJss.AddVar(kJ, kT, "　  N=%.2fkN > 0.3f`c~A=0.3×%.1f×%.0f×%.0f=%.2fkN, 取N=%.2fkN", Nf / 1000, fc, b_, h_,
                        cap / 1000, cap / 1000);
      Nf = cap;
      std::snprintf(note, sizeof note, "，N>0.3*fc*A，取N=0.3*fc*A=%.2fkN", Nf / 1000);
    }
    float Vc;
    if (!bSeismic) {
      Vc = 1.75f / (lam + 1) * ft * b_ * h0 + 0.07f * Nf;
      G_vsNewJss.AddVar(kJ, kT, "　  根据《混凝土规范》式%s: ", ed.compressionClause);
    } else {
      Vc = 1.05f / (lam + 1) * ft * b_ * h0 + 0.056f * Nf;
      G_vsNewJss.AddVar(kJ, kT, "　  根据《混凝土规范》式%s: ", ed.seismicCompressionClause);
    }
    *Asv = (V - Vc) / fyvh0;
    const float A = *Asv;
    if (!bSeismic) {
      if (kind == kX)
        c.vsJian.SetVar(avName, avCap, "Asvx/s=(V-(1.75/(λ+1)*ft*h*b`0~+0.07*N))/(fyv*b`0~)=%.0fmm^2~/m%s", A * 1000,
                             note);
      else if (kind == kY)
        c.vsJian.SetVar(avName, avCap, "Asvy/s=(V-(1.75/(λ+1)*ft*b*h`0~+0.07*N))/(fyv*h`0~)=%.0fmm^2~/m%s", A * 1000,
                             note);
      else
        c.vsJian.SetVar(
            avName, avCap,
            "Asv/s=(V-(1.75/(λ+1)*ft*b*h`0~+0.07*N))/(fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=1.6r=%.0f%s]", A * 1000,
            b_, h0, note);
      G_vsNewJss.AddVar(kJ, kF, "%s", Member("A`svx/s=(V-1.75/(greek(l)+1)*f`t*b*h`0-0.07*N)/(f`yv*h`0)", kind).c_str());
      G_vsNewJss.AddVar(kJ, kF, "=(%.0f-%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f-%.2f**%.2f**10^3)/(%.1f**%.0f)=%.3f*mm^2*str(/mm)",
                        V, 1.75, lam, 1.0, ft, b_, h0, 0.07, Nf / 1000, fyv, h0, A);
    } else {
      if (kind == kX)
        c.vsJian.SetVar(avName, avCap,
                             "Asvx/s=(V*γ`RE~-(1.05/(λ+1)*ft*h*b`0~+0.056*N))/(fyv*b`0~)=%.0fmm^2~/m%s", A * 1000, note);
      else if (kind == kY)
        c.vsJian.SetVar(avName, avCap,
                             "Asvy/s=(V*γ`RE~-(1.05/(λ+1)*ft*b*h`0~+0.056*N))/(fyv*h`0~)=%.0fmm^2~/m%s", A * 1000, note);
      else
        c.vsJian.SetVar(
            avName, avCap,
            "Asv/s=(V*γ`RE~-(1.05/(λ+1)*ft*b*h`0~+0.056*N))/(fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=1.6r=%.0f%s]",
            A * 1000, b_, h0, note);
      G_vsNewJss.AddVar(kJ, kF, "%s",
                        Member("A`svx/s=(V*greek(g)`RE-1.05/(greek(l)+1)*f`t*b*h`0-0.056*N)/(f`yv*h`0)", kind).c_str());
      G_vsNewJss.AddVar(kJ, kF,
                        "=(%.0f**%.2f-%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f-%.3f**%.2f**10^3)/(%.1f**%.0f)=%.3f*mm^2*str(/mm)",
                        V / g, g, 1.05, lam, 1.0, ft, b_, h0, 0.056, Nf / 1000, fyv, h0, A);
    }
  } else {
    // Tension: the concrete term may not go below zero, nor the stirrups
    // below 0.36 ft b / fyv.
    Nf = std::fabs(Nf);
    int neg = 0;
    const bool inscribed = kind == kO && InscribedSquare(c, ed);
    if (inscribed)
      G_vsNewJss.AddVar(kJ, kT, "　  对于圆形截面按内接方柱计算, 取b=h=1.414×r=%.0fmm, h`0~=%.0fmm", b_, h0);
    G_vsNewJss.AddVar(kJ, kT, "　  根据《混凝土规范》式%s: ", bSeismic == 1 ? ed.seismicTensionClause : ed.tensionClause);
    const float alpha = bSeismic ? 1.05f : 1.75f;
    float Vc = alpha / (lam + 1) * ft * b_ * h0 - 0.2f * Nf;
    const float VcBook = Vc;
    if (Vc < 0) {
      Vc = 0;
      neg = 1;
    }
    *Asv = (V - Vc) / fyvh0;
    const float Amin_t = 0.36f * ft * b_ / fyv;
    const bool minGov = Amin_t > *Asv;
    const char* first = "%.2f/(greek(l)`x+1)*f`t*b*h`0-0.2*N=%.2f/(%.2f+%.0f)**%.1f**%.0f**%.0f-%.1f**%.3f**10^3=%.0f";
    const std::string head = std::string(bSeismic ? "1.05" : "1.75") + Member(first + 4, kind);
    const std::string after = std::string("　  故式") + ed.tensionClause + "右边的计算值";
    if (neg) {
      G_vsNewJss.AddVar(kJ, kF, (head + "<0.0").c_str(), alpha, lam, 1.0, ft, b_, h0, 0.2, Nf / 1000, VcBook);
      G_vsNewJss.AddVar(kJ, kT, "%s", Member(after + "应该取为f`yv~A`svx~h`0~/s, 此时公式变为: ", kind).c_str());
      if (!bSeismic)
        G_vsNewJss.AddVar(kJ, kF, Member("A`svx/s=V/(f`yv*h`0)=%.0f/(%.1f**%.0f)=%.3f*mm^2*str(/mm)", kind).c_str(), V / g,
                          fyv, h0, *Asv);
      else
        G_vsNewJss.AddVar(kJ, kF,
                          Member("A`svx/s=V*greek(g)`RE/(f`yv*h`0)=%.0f/(%.1f**%.0f)=%.3f*mm^2*str(/mm)", kind).c_str(),
                          V, fyv, h0, *Asv);
    } else {
      G_vsNewJss.AddVar(kJ, kF, (head + ">0.0").c_str(), alpha, lam, 1.0, ft, b_, h0, 0.2, Nf / 1000, Vc);
      const bool shortEnd = kind == kX || (!bSeismic && minGov);
      const std::string t = Member(after + "大于f`yv~A`svx~h`0~/s, 此时", kind) + (shortEnd ? ": " : "公式变为: ");
      G_vsNewJss.AddVar(kJ, kT, "%s", t.c_str());
      G_vsNewJss.AddVar(kJ, kF, "%s",
                        Member(bSeismic ? "A`svx/s=(V*greek(g)`RE-1.05/(greek(l)`x+1)*f`t*b*h`0+0.2*N)/(f`yv*h`0)"
                                        : "A`svx/s=(V-1.75/(greek(l)`x+1)*f`t*b*h`0+0.2*N)/(f`yv*h`0)",
                               kind)
                            .c_str());
      G_vsNewJss.AddVar(kJ, kF, "=(%.0f-%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.2f**%.2f**10^3)/(%.1f**%.0f)=%.3f*mm^2*str(/mm)",
                        bSeismic ? V : V / g, alpha, lam, 1.0, ft, b_, h0, 0.2, Nf / 1000, fyv, h0, *Asv);
    }
    const float A = *Asv;
    const char* chk = "f`yv*(A`svx/s)*h`0=%.1f**%.3f**%.0f=%.0f%s0.36*f`t*b*h`0=%.2f**%.2f**%.0f**%.0f=%.0f";
    G_vsNewJss.AddVar(kJ, kF, Member(chk, kind).c_str(), fyv, A, h0, fyv * A * h0, minGov ? "<=" : ">", 0.36, ft, b_, h0,
                      0.36f * ft * b_ * h0);
    if (minGov) {
      G_vsNewJss.AddVar(kJ, kT, "　  因此取: ");
      G_vsNewJss.AddVar(kJ, kF, Member("A`svx/s=0.36*f`t*b/f`yv=%.2f**%.2f**%.0f/%.1f=%.3f*mm^2*str(/mm)", kind).c_str(),
                        0.36, ft, b_, fyv, Amin_t);
      *Asv = Amin_t;
    }
    const float As = *Asv;
    const char* mark = bSeismic ? "*γ`RE~" : "";
    const char* coef = bSeismic ? "1.05" : "1.75";
    const std::string roundB = std::string("[b=") + (inscribed ? ed.tensionRoundB : "1.76") + "r=%.0f";
    if (Amin_t + 0.0001f > As) {
      if (kind == kX)
        c.vsJian.SetVar(avName, avCap, "Asvx/s=0.36*ft*h/fyv=%.0fmm^2~/m", As * 1000);
      else if (kind == kY)
        c.vsJian.SetVar(avName, avCap, "Asvy/s=0.36*ft*b/fyv=%.0fmm^2~/m", As * 1000);
      else
        c.vsJian.SetVar(avName, avCap, ("Asv/s=0.36*ft*b/fyv=%.0fmm^2~/m，" + roundB + "]").c_str(), As * 1000, b_);
    } else if (!neg) {
      if (kind == kX)
        c.vsJian.SetVar(avName, avCap, "Asvx/s=(V%s-(%s/(λ+1)*ft*h*b`0~-0.2*N))/(fyv*b`0~)=%.0fmm^2~/m", mark, coef,
                             As * 1000);
      else if (kind == kY)
        c.vsJian.SetVar(avName, avCap, "Asvy=(V%s-(%s/(λ+1)*ft*b*h`0~-0.2*N))/(fyv*h`0~)=%.0fmm^2~/m", mark, coef,
                             As * 1000);
      else
        c.vsJian.SetVar(
            avName, avCap,
            ("Asv/s=(V%s-(%s/(λ+1)*ft*b*h`0~-0.2*N))/(fyv*h`0~)=%.0fmm^2~/m，" + roundB + "，h`0~=%.0f]").c_str(), mark,
            coef, As * 1000, b_, h0);
    } else {
      if (kind == kX)
        c.vsJian.SetVar(avName, avCap, "%s/(λ+1)*ft*h*b`0~-0.2*N < 0, Asvx/s=V%s/(fyv*b`0~)=%.0fmm^2~/m", coef, mark,
                             As * 1000);
      else if (kind == kY)
        c.vsJian.SetVar(avName, avCap, "%s/(λ+1)*ft*b*h`0~-0.2*N < 0, Asvy=V%s/(fyv*h`0~)=%.0fmm^2~/m", coef, mark,
                             As * 1000);
      else
        c.vsJian.SetVar(
            avName, avCap,
            ("%s/(λ+1)*ft*b*h`0~-0.2*N < 0, Asv/s=V%s/(fyv*h`0~)=%.0fmm^2~/m，" + roundB + "，h`0~=%.0f]").c_str(), coef,
            mark, As * 1000, b_, h0);
    }
  }

  G_vsNewJss.NewJSS(rec);
  Minimum(c, ed, b_, h_, kind, label, zero, Asv, governs);
  if (governs) c.flags[3] = 1;
  c.vsJian.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", c.flags[1] ? 1 : 0);
  c.vsJian.SetVar((std::string("Zhu.Jian.bGouZao") + Suffix(kind)).c_str(), "抗剪箍筋构造配筋", "%d", governs);
}

// Rectangular section with shear in both directions: the section limits of
// each direction and a stirrup search that keeps the ratio a : bRatio of the
// two uniaxial results.
template <class C>
void BothDirections(C& c, const ShearEdition& ed, float a, float bRatio) {
  c.Ini_CJCX();
  // A zero shear or a zero uniaxial result leaves the angle or the ratio
  // undefined; NaN limits would then read as a section too small.
  if (!(std::fabs(c.Vx) > 0.0001f) || !(std::fabs(c.Vy) > 0.0001f) || !(a > 0) || !(bRatio > 0)) {
    tell_error(0, "双向受剪计算要求两个方向的剪力及单向配箍结果均不为零!");
    return;
  }
  const float b = c.b, h = c.h, as = c.as, fc = c.fc, ft = c.ft, fyv = c.fyv;
  const float betaC = ed.betaC;
  const int bSeismic = c.bSeismic;
  float& Asv_x = c.Asv_x;
  float& Asv_y = c.Asv_y;
  int k = 1;
  const float b0 = b - as, h0 = h - as;
  const float b1 = b - 2 * (as - 10), h1 = h - 2 * (as - 10);
  const float aVx = std::fabs(c.Vx), aVy = std::fabs(c.Vy);
  const float theta = std::atan(aVy / aVx);
  const float g = c.gamma_RE_v;
  const float fac = bSeismic ? ed.seismicBiaxialFactor : 0.25f;
  const char* capClause = bSeismic ? ed.seismicBiaxialClause : ed.biaxialClause;
  const float Vxlim = fac * betaC * fc * h * b0 * std::cos(theta) / g;
  const float Vylim = fac * betaC * fc * b * h0 * std::sin(theta) / g;
  const char* suffix = bSeismic ? "/γ`RE~" : "";
  // The summary of one direction's limit: head up to the factor, the rest
  // after it.
  auto summary = [&](const char* name, const char* head, const char* rest, float V0, float lim) {
    const std::string f = std::string(head) + (ed.biaxialFactorPrinted ? "%.2f" : "0.25") + rest;
    if (ed.biaxialFactorPrinted)
      c.vsJian.SetVar(name, "柱截面尺寸是否不足", f.c_str(), V0 / 1000, fac, suffix, lim / 1000);
    else
      c.vsJian.SetVar(name, "柱截面尺寸是否不足", f.c_str(), V0 / 1000, suffix, lim / 1000);
  };
  G_vsNewJss.AddVar("JIAN", kT, "　  (%d)截面验算, 根据《混凝土规范》式%s: ", k++,
                    bSeismic ? ed.seismicBiaxialSectionClause : ed.biaxialSectionClause);
  G_vsNewJss.AddVar("JIAN", kT, "　  计算剪力V的作用方向与x轴的夹角θ: ");
  G_vsNewJss.AddVar("JIAN", kF, "greek(q)=arctan(V`y/V`x)=arctan(%.0f/%.0f)=%.3f", std::fabs(c.Vy_in),
                    std::fabs(c.Vx_in), theta);

  const float V0x = aVx / g;
  if (V0x <= Vxlim) {
    summary("Zhu.Jian.RTF.JieMian_X", "V`x~=%.2fkN < ", "β`c~f`c~hb`0~cosθ%s=%.2fkN 截面满足", V0x, Vxlim);
    if (bSeismic)
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`x=%.2f*kN<(%.2f*greek(b)`c*f`c*h*b`0*cos(greek(q)))/greek(g)`RE=(%.2f**%.1f**%.1f**%.0f**%.0f**%.3f)/%.2f=%.2f*kN",
                        V0x / 1000, fac, fac, betaC, fc, h, b0, std::cos(theta), g, Vxlim / 1000);
    else
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`x=%.2f*kN<%.2f*greek(b)`c*f`c*h*b`0*cos(greek(q))=%.2f**%.1f**%.1f**%.0f**%.0f**%.3f=%.2f*kN",
                        V0x / 1000, fac, fac, betaC, fc, h, b0, std::cos(theta), Vxlim / 1000);
    G_vsNewJss.AddVar("JIAN", kT, "　  x向截面尺寸满足要求。");
  } else {
    Flag(c, 1, "双向受剪x向抗剪截面尺寸不满足要求:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", V0x / 1000, Vxlim / 1000);
    summary("Zhu.Jian.RTF.JieMian_X", "　\x01" "06V`x~=%.2fkN > ", "β`c~f`c~hb`0~cosθ%s=%.2fkN 截面尺寸不满足要求!", V0x,
            Vxlim);
    if (bSeismic)
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`x=%.2f*kN>(%.2f*greek(b)`c*f`c*h*b`0*cos(greek(q)))/greek(g)`RE=(%.2f**%.1f**%.1f**%.0f**%.0f**%.3f)/%.2f=%.2f*kN",
                        V0x / 1000, fac, fac, betaC, fc, h, b0, std::cos(theta), g, Vxlim / 1000);
    else
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`x=%.2f*kN>%.2f*greek(b)`c*f`c*h*b`0*cos(greek(q))=%.2f**%.1f**%.1f**%.0f**%.0f**%.3f=%.2f*kN",
                        V0x / 1000, fac, fac, betaC, fc, h, b0, std::cos(theta), Vxlim / 1000);
    G_vsNewJss.AddVar("JIAN", kT, "　  \x01" "06双向受剪x向截面尺寸不满足要求!");
  }
  const float V0y = aVy / g;
  if (V0y <= Vylim) {
    summary("Zhu.Jian.RTF.JieMian_Y", "V`y~=%.2fkN < ", "β`c~f`c~bh`0~sinθ%s=%.2fkN 截面满足", V0y, Vylim);
    if (bSeismic)
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`y=%.2f*kN<(%.2f*greek(b)`c*f`c*b*h`0*sin(greek(q)))/greek(g)`RE=(%.2f**%.1f**%.1f**%.0f**%.0f**%.3f)/%.2f=%.2f*kN",
                        V0y / 1000, fac, fac, betaC, fc, b, h0, std::sin(theta), g, Vylim / 1000);
    else
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`y=%.2f*kN<%.2f*greek(b)`c*f`c*b*h`0*sin(greek(q))=%.2f**%.1f**%.1f**%.0f**%.0f**%.3f=%.2f*kN",
                        V0y / 1000, fac, fac, betaC, fc, b, h0, std::sin(theta), Vylim / 1000);
    G_vsNewJss.AddVar("JIAN", kT, "　  y向截面尺寸满足要求。");
  } else {
    // Appended to the x text within the slot (bounded).
    char prev[kColumnMsgLen];
    std::memcpy(prev, c.msg[1], sizeof prev);
    const int hadX = c.flags[1];
    Flag(c, 1, "%s双向受剪y向抗剪截面尺寸不满足要求:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", hadX ? prev : "",
         V0y / 1000, Vylim / 1000);
    summary("Zhu.Jian.RTF.JieMian_Y", "　\x01" "06V`y~=%.2fkN > ", "β`c~f`c~bh`0~sinθ%s=%.2fkN 截面尺寸不满足要求!", V0y,
            Vylim);
    if (bSeismic)
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`y=%.2f*kN>(%.2f*greek(b)`c*f`c*b*h`0*sin(greek(q)))/greek(g)`RE=(%.2f**%.1f**%.1f**%.0f**%.0f**%.3f)/%.2f=%.2f*kN",
                        V0y / 1000, fac, fac, betaC, fc, b, h0, std::sin(theta), g, Vylim / 1000);
    else
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`y=%.2f*kN>%.2f*greek(b)`c*f`c*b*h`0*sin(greek(q))=%.2f**%.1f**%.1f**%.0f**%.0f**%.3f=%.2f*kN",
                        V0y / 1000, fac, fac, betaC, fc, b, h0, std::sin(theta), Vylim / 1000);
    G_vsNewJss.AddVar("JIAN", kT, "　  \x01" "06双向受剪y向截面尺寸不满足要求!");
  }

  float lx = std::fabs(c.My_in) / (std::fabs(c.Vx_in) * b0);
  float ly = std::fabs(c.Mx_in) / (std::fabs(c.Vy_in) * h0);
  lx = lx < 1 ? 1 : lx > 3 ? 3 : lx;
  ly = ly < 1 ? 1 : ly > 3 ? 3 : ly;
  G_vsNewJss.AddVar("JIAN", kT, "　  (%d)配筋计算: ", k++);
  float Nw = std::fabs(c.N_in);
  const float Nlim = 0.3f * fc * b * h;
  if (Nw > Nlim) {
    G_vsNewJss.AddVar("JIAN", kT, "　  N=%.2fkN > 0.3f`c~A=%.1f×%.1f×%.0f=%.2fkN, 取N=%.2fkN", Nw / 1000, 0.3, fc, b * h,
                      Nlim / 1000, Nlim / 1000);
    Nw = Nlim;
  }
  const float Avmin = c.rho_v_min * b * h / (b1 + h1);
  const float ratio = bRatio / a;
  if (a < bRatio) {
    Asv_x = Avmin;
    Asv_y = ratio * Avmin;
  } else {
    Asv_y = Avmin;
    Asv_x = Avmin / ratio;
  }
  const float tanT = std::tan(theta);
  float Vux = 0, Vuy = 0, Vxu = 0, Vyu = 0;
  auto capacity = [&] {
    if (bSeismic) {
      Vux = (1.05f / (lx + 1) * ft * h * b0 + fyv * Asv_x * b0 + 0.056f * Nw) / g;
      Vuy = (1.05f / (ly + 1) * ft * b * h0 + fyv * Asv_y * h0 + 0.056f * Nw) / g;
    } else {
      Vux = 1.75f / (lx + 1) * ft * h * b0 + fyv * Asv_x * b0 + 0.07f * Nw;
      Vuy = 1.75f / (ly + 1) * ft * b * h0 + fyv * Asv_y * h0 + 0.07f * Nw;
    }
    Vxu = Vux / std::sqrt(1 + (Vux * tanT / Vuy) * (Vux * tanT / Vuy));
    Vyu = Vuy / std::sqrt(1 + (Vuy / (Vux * tanT)) * (Vuy / (Vux * tanT)));
  };
  int trials = 0;
  for (int step = 0;; ++step) {
    capacity();
    const int ok = aVx <= Vxu && aVy <= Vyu;
    const float before = Asv_x;
    const int done = GrowBisectStep(&Asv_x, ok, 0.01f, step);
    if (before != 0) Asv_y *= Asv_x / before;
    if (done) break;
    ++trials;
    if (step + 1 > 1000) {
      tell_error(201, "Can't Find value in Shuang_LaYaJian!");
      break;
    }
  }
  if (trials == 0) {
    const float A = b * h;
    if (Asv_x > Asv_y) {
      Flag(c, 3, "y向箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n", Asv_y * (b1 + h1) / A * 100);
      c.vsJian.SetVar("Zhu.Jian.bGouZao_Y", "抗剪箍筋构造配筋", "%d", 1);
      G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》%s, 经试算, y向箍筋构造配筋即可满足要求: ", capClause);
    } else if (Asv_x < Asv_y) {
      Flag(c, 3, "x向箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n", Asv_x * (b1 + h1) / A * 100);
      c.vsJian.SetVar("Zhu.Jian.bGouZao_X", "抗剪箍筋构造配筋", "%d", 1);
      G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》%s, 经试算, x向箍筋构造配筋即可满足要求: ", capClause);
    } else {
      Flag(c, 3, "箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n", Asv_x * (b1 + h1) / A * 100);
      c.vsJian.SetVar("Zhu.Jian.bGouZao_X", "抗剪箍筋构造配筋", "%d", 1);
      c.vsJian.SetVar("Zhu.Jian.bGouZao_Y", "抗剪箍筋构造配筋", "%d", 1);
      G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》%s, 经试算, x向和y向箍筋构造配筋即可满足要求: ", capClause);
    }
    G_vsNewJss.AddVar("JIAN", kF,
                      "A`vmin/s=greek(r)`min*b*h/(b-2*(a`s-10)+h-2*(a`s-10))=%.4f**%.0f**%.0f/(%.0f-%.0f**(%.0f-%.0f)+%.0f-%.0f**(%.0f-%.0f))=%.3f*mm^2*str(/mm)",
                      c.rho_v_min, b, h, b, 2.0, as, 10.0, h, 2.0, as, 10.0, Avmin);
    G_vsNewJss.AddVar("JIAN", kT, "　  双向受剪计算的箍筋需符合单向受剪计算出的箍筋比例, 此时: ");
    G_vsNewJss.AddVar("JIAN", kF, "A`svy/s=%.3f*mm^2*str(/mm)", Asv_y);
    G_vsNewJss.AddVar("JIAN", kF, "A`svx/s=%.2f**%.3f=%.3f*mm^2*str(/mm)", a / bRatio, Asv_y, Asv_x);
    G_vsNewJss.AddVar("JIAN", kT, "　  此时: ");
  } else {
    c.vsJian.SetVar("Zhu.Jian.bGouZao_X", "抗剪箍筋构造配筋", "%d", 0);
    c.vsJian.SetVar("Zhu.Jian.bGouZao_Y", "抗剪箍筋构造配筋", "%d", 0);
    G_vsNewJss.AddVar("JIAN", kT, "%s", "");
    G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》%s, 经试算取: ", capClause);
    G_vsNewJss.AddVar("JIAN", kF, "A`svx/s=%.3f*mm^2*str(/mm)", Asv_x);
    G_vsNewJss.AddVar("JIAN", kF, "A`svy/s=%.3f*mm^2*str(/mm)", Asv_y);
    G_vsNewJss.AddVar("JIAN", kT, "　  此时: ");
  }
  capacity();
  if (bSeismic) {
    G_vsNewJss.AddVar("JIAN", kF, "V`ux=(1.05/(greek(l)`x+1)*f`t*h*b`0+f`yv*A`svx*b`0/s+0.056*N)/greek(g)`RE");
    G_vsNewJss.AddVar("JIAN", kF, "=(%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.1f**%.3f**%.0f+%.3f**%.2f**10^3)/%.2f=%.0f*N", 1.05,
                      lx, 1.0, ft, h, b0, fyv, Asv_x, b0, 0.056, Nw / 1000, g, Vux);
    G_vsNewJss.AddVar("JIAN", kF, "V`uy=(1.05/(greek(l)`y+1)*f`t*b*h`0+f`yv*A`svy*h`0/s+0.056*N)/greek(g)`RE");
    G_vsNewJss.AddVar("JIAN", kF, "=(%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.1f**%.3f**%.0f+%.3f**%.2f**10^3)/%.2f=%.0f*N", 1.05,
                      ly, 1.0, ft, b, h0, fyv, Asv_y, h0, 0.056, Nw / 1000, g, Vuy);
  } else {
    G_vsNewJss.AddVar("JIAN", kF, "V`ux=1.75/(greek(l)`x+1)*f`t*h*b`0+f`yv*A`svx*b`0/s+0.07*N");
    G_vsNewJss.AddVar("JIAN", kF, "=%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.1f**%.3f**%.0f+%.2f**%.2f**10^3=%.0f*N", 1.75, lx,
                      1.0, ft, h, b0, fyv, Asv_x, b0, 0.07, Nw / 1000, Vux);
    G_vsNewJss.AddVar("JIAN", kF, "V`uy=1.75/(greek(l)`y+1)*f`t*b*h`0+f`yv*A`svy*h`0/s+0.07*N");
    G_vsNewJss.AddVar("JIAN", kF, "=%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.1f**%.3f**%.0f+%.2f**%.2f**10^3=%.0f*N", 1.75, ly,
                      1.0, ft, b, h0, fyv, Asv_y, h0, 0.07, Nw / 1000, Vuy);
  }
  G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》式%s-1和%s-2: ", capClause, capClause);
  // Each verdict follows its own final check, so a search that ran out of
  // steps does not read as satisfied.
  const int okX = aVx <= Vxu * 1.0001f, okY = aVy <= Vyu * 1.0001f;
  G_vsNewJss.AddVar("JIAN", kF,
                    "V`x=%.2f*kN%sV`ux/(sqr(1+(V`ux*tan(greek(q))/V`uy)^2))=%.0f/(sqr(%.0f+(%.0f**%.3f/%.0f)^2))=%.2f*kN",
                    aVx / 1000, okX ? "<" : ">", Vux, 1.0, Vux, tanT, Vuy, Vxu / 1000);
  G_vsNewJss.AddVar("JIAN", kT, okX ? "　  x方向受剪承载力满足要求!" : "　  \x01" "06x方向受剪承载力不满足要求!");
  G_vsNewJss.AddVar("JIAN", kF,
                    "V`y=%.2f*kN%sV`uy/(sqr(1+(V`uy/(V`ux*tan(greek(q))))^2))=%.0f/(sqr(%.0f+(%.0f/(%.0f**%.3f))^2))=%.2f*kN",
                    aVy / 1000, okY ? "<" : ">", Vuy, 1.0, Vuy, Vux, tanT, Vyu / 1000);
  G_vsNewJss.AddVar("JIAN", kT, okY ? "　  y方向受剪承载力满足要求!" : "　  \x01" "06y方向受剪承载力不满足要求!");
  c.vsJian.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", c.flags[1] ? 1 : 0);
}

}  // namespace colshear
