// Helpers shared by the wall editions. The 1989 and 2002 objects run one
// end-bar design and one shear design, each told its edition's values by a
// small struct; the 2010 object writes its calculation book between the steps,
// so it calls the formulas below one by one. Internal.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <functional>

#include "calcore/MemberBase.h"
#include "calcore/Wall.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"

namespace wall {

// Smallest area (within 0.5 mm2) that passes `ok`, grown by 20 % from `start`
// and then bisected. After 1000 trials without convergence reports "Can't Find
// value in PianLaYa!" and returns the last trial.
float SearchArea(float start, const std::function<bool(float)>& ok);

// Working axial force kept away from zero by `shift` (tension positive).
inline float ShiftAway(float N, float shift) { return N >= 0 ? N + shift : N - shift; }

// Axial compression ratio; a wall in tension has none.
inline float CompressionRatio(float N_in, float bw, float hw, float fc) {
  return N_in > 0 ? 0 : std::fabs(N_in) / (bw * hw * fc);
}

// The objects' SetMsg is protected: each edition hands the shared designs a
// setter of one finished text, and they format it here.
using MsgSet = std::function<void(int k, const char* text)>;

void Report(const MsgSet& set, int k, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
inline void Report(const MsgSet& set, int k, const char* fmt, ...) {
  char text[1024];  // as wide as SetMsg's own buffer, which then bounds it
  va_list args;
  va_start(args, fmt);
  vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  set(k, text);
}

// A fresh set-up, once the edition has checked the seismic grade: no
// reduction until a seismic load case asks for one.
inline void StoreGrades(PJ_WALL_OLD& w, int iConGrade, int iBarGrade, int iStirGrade, int iDistGrade) {
  w.gamma_RE = w.gamma_RE2 = w.gamma_RE_v = 1.0f;
  w.iConGrade = iConGrade;
  w.iBarGrade = iBarGrade;
  w.iStirGrade = iStirGrade;
  w.iDistGrade = iDistGrade;
}

// What the 1989 and 2002 set-ups differ in.
struct MaterialEdition {
  int maxSeisGrade;
  bool withFcm;      // the 1989 stress block reads fcm and checks it with fc
  float fcFallback;  // for an unknown concrete grade
  float fyFallback;  // for an unknown bar grade
};

// The 1989 and 2002 set-up up to the stress block, which stays the edition's.
inline void ReadMaterials(PJ_WALL_OLD& w, int iConGrade, int iBarGrade, int iStirGrade, int iDistGrade,
                          int iSeisGrade, const MaterialEdition& ed) {
  w.iSeisGrade = iSeisGrade;
  if (w.iSeisGrade < 0 || w.iSeisGrade > ed.maxSeisGrade) {
    tell_error(210, "配筋计算时抗震等级错 !");
    w.iSeisGrade = 0;
  }
  StoreGrades(w, iConGrade, iBarGrade, iStirGrade, iDistGrade);

  Con_Prop con;
  get_rc_property(w.iConGrade, &con);
  w.fc = con.fc;
  if (ed.withFcm) w.fcm = con.fcm;
  w.ft = con.ft;
  Rein_Prop bar, stir, dist;
  get_rein_property(w.iBarGrade, &bar);
  get_rein_property(w.iStirGrade, &stir);
  get_rein_property(w.iDistGrade, &dist);
  w.Es = bar.Es;
  w.fy = bar.fy;
  w.fyv = stir.fy;
  w.fyw = dist.fy;

  if (w.fc <= 0 || (ed.withFcm && w.fcm <= 0)) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    w.fc = ed.fcFallback;
    if (ed.withFcm) w.fcm = ed.fcFallback;
  }
  if (w.fy <= 0 || w.fyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    w.fy = w.fyv = ed.fyFallback;
  }
}

// The stress block of the 2002 and 2010 editions and its balanced depth.
template <class W>
void ReadStressBlock(W& w) {
  const canshu c = GetCanShu(w.iConGrade, w.iBarGrade, w.fc);
  w.alpha1 = c.alpha1;
  w.beta1 = c.beta1;
  w.beta_c = c.beta_c;
  w.eps_cu = c.eps_cu;
  w.xib = w.beta1 / (1 + w.fy / (w.Es * w.eps_cu));
  w.alpha_sb = w.xib * (1 - 0.5f * w.xib);
}

// ---- end bars of the concealed columns

// Bars of one concealed column of a wall in tension, the web bars Asw
// sharing the load; e0 the eccentricity of Nw.
inline float TensionArea(const PJ_WALL_OLD& w, float Nw, float e0, float Asw) {
  return SearchArea(226, [&](float a) {
    const float N0u = 2 * a * w.fy + Asw * w.fyw;
    const float Mwu = a * w.fy * (w.hw0 - w.as) + Asw * w.fyw * (w.hw0 - w.as) / 2;
    const float Nu = 1 / (1 / N0u + e0 / Mwu);
    return Nu >= Nw;
  });
}

// Depth of the compression zone under Nw (a magnitude), fcEff being the
// edition's block strength (fcm, or alpha1 fc).
inline float CompressionDepth(const PJ_WALL_OLD& w, float Nw, float Asw, float fcEff) {
  return (Nw + Asw * w.fyw) / (fcEff * w.bw + 1.5f * Asw * w.fyw / w.hw0);
}

struct LargeEccentricity {
  float Msw;  // moment of the web bars
  float Mc;   // moment of the compression zone
  float As;
};

// Large eccentricity with the zone depth x; fyBar is the strength the
// edition gives the end bars here.
inline LargeEccentricity LargeEccentricArea(const PJ_WALL_OLD& w, float Nw, float e, float x, float fcEff,
                                            float fyBar) {
  LargeEccentricity r;
  r.Msw = (w.hw0 - 1.5f * x) * (w.hw0 - 1.5f * x) * w.bw * w.fyw * w.rho_w / 2;
  r.Mc = fcEff * w.bw * x * (w.hw0 - x / 2);
  r.As = (Nw * e + r.Msw - r.Mc) / (fyBar * (w.hw0 - w.as));
  return r;
}

// Small eccentricity by trials from `start`; beta is the edition's depth
// factor of the stress block (0.8, or beta1).
inline float SmallEccentricArea(const PJ_WALL_OLD& w, float start, float Nw, float e, float fcEff, float beta) {
  return SearchArea(start, [&](float a) {
    const float T1 = a * w.fy;
    const float T2 = a * w.fy / (w.xib - beta);
    const float xs = (Nw * w.hw0 - beta * w.hw0 * T2 - T1 * w.hw0) / (fcEff * w.bw * w.hw0 - T2);
    const float Nu = (a * w.fy * (w.hw0 - w.as) + fcEff * w.bw * xs * (w.hw0 - xs / 2)) / e;
    return Nu >= Nw;
  });
}

// What the 1989 and 2002 end-bar designs differ in.
struct EndBarEdition {
  float Asw;         // web bars counted with the end bars
  float fcEff;       // block strength
  float beta;        // block depth factor
  float smallStart;  // first trial of the small-eccentricity search
  float Ac;          // area the ratios of the concealed column refer to
};

// The design axial force stays as set_value left it: the shear design must
// see its sign whatever ran before.
inline void EndBars(PJ_WALL_OLD& w, const EndBarEdition& ed, const MsgSet& set) {
  float Nw = ShiftAway(w.N, 1);
  const float e0 = std::fabs(w.M / Nw);
  const float e = e0 + w.hw0 - w.hw / 2;

  if (Nw >= 0) {
    w.As = TensionArea(w, Nw, e0, ed.Asw);
  } else {
    Nw = std::fabs(Nw);
    float x = CompressionDepth(w, Nw, ed.Asw, ed.fcEff);
    if (w.xib * w.hw0 > x) {
      x = std::max(x, 0.001f);
      w.As = LargeEccentricArea(w, Nw, e, x, ed.fcEff, w.fy).As;
    } else {
      w.As = SmallEccentricArea(w, ed.smallStart, Nw, e, ed.fcEff, ed.beta);
    }
  }

  const float Ac = ed.Ac;
  if (w.rho_min * Ac + 1 > w.As) {
    Report(set, 3, "暗柱纵筋配筋率小于构造配筋率 Usx=%.3f%% < Usx_min=%.3f%%\n", 100 * w.As / Ac,
           100 * w.rho_min);
    w.As = w.rho_min * Ac;
  }
  if (w.As_min + 1 > w.As) {
    Report(set, 4, "暗柱纵筋面积小于构造配筋面积 Usx=%.3f%% < Usx_min=%.3f%%\n", 100 * w.As / Ac,
           100 * w.As_min / Ac);
    w.As = w.As_min;
  }
  if (w.As > w.rho_max * Ac - 1)
    Report(set, 2, "暗柱纵筋超筋 Us=%.3f%% > Us_max=%.3f%%\n", 100 * w.As / Ac, 100 * w.rho_max);
  w.Asv = w.Asv_min;
}

// ---- horizontal bars

// Concrete share of the shear: `base` is the concrete term, nN the axial
// force term, which lowers the share in tension (never below zero) and
// raises it in compression.
inline float ConcreteShear(float base, float nN, bool tension, float lambda) {
  return tension ? std::max(0.0f, (base - nN) / (lambda - 0.5f)) : (base + nN) / (lambda - 0.5f);
}

// Horizontal bars per spacing for what the concrete leaves of Vw; a seismic
// section counts 0.8 of them.
inline float HorizontalBars(const PJ_WALL_OLD& w, float Vw, float Vc, bool seismic) {
  return (Vw - Vc) / (seismic ? 0.8f * w.fyv * w.hw0 : w.fyv * w.hw0);
}

// What the 1989 and 2002 shear designs differ in.
struct ShearEdition {
  float lambda;             // shear span ratio, before its bounds
  float c;                  // section coefficient, seismic reduction included
  float limit;              // the section's shear limit
  const char* sectionText;  // the message of a section too small: V, c and the limit in kN
  float strength;           // concrete strength of the concrete share (fc or ft)
  float kSeismic;           // its factor in a seismic case
  float kStatic;            // and in a static one
};

// The design moment and shear are kept as the magnitudes the design used (the
// shear 1 N up, so that the span ratio never divides by zero).
inline void StoreShearForces(PJ_WALL_OLD& w) {
  w.M = std::fabs(w.M);
  w.V = std::fabs(w.V) + 1;
}

inline void ShearBars(PJ_WALL_OLD& w, const ShearEdition& ed, const MsgSet& set) {
  const float Vw = w.V;
  if (std::fabs(w.V_in) > ed.limit) Report(set, 1, ed.sectionText, std::fabs(w.V_in) / 1000, ed.c, ed.limit / 1000);

  float lambda = ed.lambda;
  if (lambda < 1.5f) lambda = 1.5f;
  if (lambda > 2.2f) lambda = 2.2f;

  // A seismic case takes the axial term from the unreduced force.
  const bool seismic = w.bSeismic != 0;
  const float Nf = seismic ? w.N_in : w.N;
  const float nk = seismic ? 0.1f : 0.13f;
  const float base = (seismic ? ed.kSeismic : ed.kStatic) * ed.strength * w.bw * w.hw0;
  float Vc;
  if (w.N > 0)
    Vc = ConcreteShear(base, nk * Nf, true, lambda);
  else
    Vc = ConcreteShear(base, nk * std::min(std::fabs(Nf), 0.2f * w.fc * w.bw * w.hw), false, lambda);
  w.Ash = HorizontalBars(w, Vw, Vc, seismic);
  if (w.rho_sh_min * w.bw > w.Ash) {
    Report(set, 3, "抗剪分布筋构造配筋 Uv=%.2f%% < Uv_min=%.2f%%\n", 100 * w.Ash / w.bw, 100 * w.rho_sh_min);
    w.Ash = w.rho_sh_min * w.bw;
  }
}

}  // namespace wall
