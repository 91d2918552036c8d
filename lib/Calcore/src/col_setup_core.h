// The set-up and load-case steps that the 2002 and 2010 column objects
// share: the stress block with the balanced depth, the one-side minima, the
// factored forces of a load case, and the axial compression ratio with the
// stirrup minimum of the densified zone. Each edition keeps its own limits
// and minima; RatioEdition carries the rest of what differs (table row,
// raises of the stirrup factor, clause texts, heading number, digits of the
// ratio, exemptions). Internal.
#pragma once

#include <cmath>

#include "calcore/Column.h"
#include "calcore/MemberBase.h"
#include "calcore/VarStoreEx.h"
#include "codebook/codebook.h"
#include "col_msg_setter.h"
#include "drawkit3d/globals.h"
#include "mfc/cstring.h"

extern int G_nJssSection;

namespace colsetup {

// The edition's stress-block members, the balanced depth and the ratios.
template <class C>
void ReadStressBlock(C& c, float& alpha1, float& beta1, float& betaC, float& epsCu) {
  const canshu k = GetCanShu(c.iConGrade, c.iBarGrade, c.fc);
  alpha1 = k.alpha1;
  beta1 = k.beta1;
  betaC = k.beta_c;
  epsCu = k.eps_cu;
  c.xib = beta1 / (1 + c.fy / (c.Es * epsCu));
  c.alpha_sb = c.xib * (1 - 0.5f * c.xib);
  c.default_min_PJ();
  c.default_max_PJ();
}

// The minima of a face and of the stirrups, laN being the edition's
// one-side minimum of a member in tension.
template <class C>
void SideMinima(C& c, float& laN) {
  c.rho_min_t = 0.002f;
  laN = 0.45f * c.ft / c.fy;
  if (laN < 0.002f) laN = 0.002f;
  c.rho_min_side = 0.002f;
  c.rho_v_min = 0.004f;
}

// Only the ratio is wanted here; the book section is the caller's own
// ZhouYaBi call, so recording is held off.
template <class C>
void RatioQuietly(C& c) {
  const int rec = G_vsNewJss.IsNewJSS();
  G_vsNewJss.Disable();
  c.ZhouYaBi();
  G_vsNewJss.NewJSS(rec);
}

// The tension face takes its minimum from a factored tension of 0.001 N on.
inline int FactoredTension(float N) { return N >= 0.001f ? 1 : 0; }

// The forces of the load case with the edition's factors, the results
// cleared, and the minimum ratios reported; tensionSide tells from the
// factored N whether the tension face takes laN.
template <class C>
void FactorLoadCase(C& c, float Mx_, float Vx_, float My_, float Vy_, float N_, int (*tensionSide)(float N),
                    float laN) {
  c.Vx = Vx_ * c.gamma_RE_v;
  c.Vy = Vy_ * c.gamma_RE_v;
  const float g = IsShouLa(N_) ? c.gamma_RE_t : c.gamma_RE;
  c.Mx = Mx_ * g;
  c.My = My_ * g;
  c.N = N_ * g;
  c.n = 0;
  c.As_all = c.As_x = c.As_y = c.Asv_x = c.Asv_y = 0;
  c.Ini_CJCX();
  c.vsWan.SetVar("Zhu.Wan.rou_min_all", "全截面最小配筋率", "%.5f", c.rho_min);
  c.vsWan.SetVar("Zhu.Wan.rou_min_ya", "受压边最小配筋率", "%.5f", c.rho_min_side);
  c.vsWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", tensionSide(c.N) ? laN : c.rho_min_t);
}

// The least volumetric stirrup ratio of seismic grade row 1..3 (0.4 % for
// the others).
inline float StirrupBound(int row) { return row == 1 ? 0.008f : row == 2 ? 0.006f : 0.004f; }

// The stirrup characteristic value λv of the ratio mu for grade row 1..3.
inline float StirrupLambda(float mu, int row) {
  static const float kBound[8] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
  static const float kLv[9][3] = {{0.10f, 0.08f, 0.06f}, {0.11f, 0.09f, 0.07f}, {0.13f, 0.11f, 0.09f},
                                  {0.15f, 0.13f, 0.11f}, {0.17f, 0.15f, 0.13f}, {0.20f, 0.17f, 0.15f},
                                  {0.23f, 0.19f, 0.17f}, {0.23f, 0.22f, 0.20f}, {0.24f, 0.24f, 0.22f}};
  int band = 8;
  for (int i = 0; i < 8; ++i)
    if (mu <= kBound[i]) {
      band = i;
      break;
    }
  return kLv[band][row - 1];
}

// The clause a 2010 stirrup minimum of grade row `row` cites: for row 1 the
// concrete code by its name of the given form (the special grade adds the
// high-rise code's 3.10), else the concrete code's 11.4.17. The column object
// and the I section name the code in different forms.
inline CString StirrupClause2010(int seisGrade, int row, int form) {
  if (row != 1) return CString("《混凝土规范》11.4.17");
  const char* code = GF_GetGuiFanName(G_guifan, 1, form);
  CString extra;
  if (seisGrade == 5) extra.Format(",%s3.10", GF_GetGuiFanName(G_guifan, 4096, form));
  CString clause;
  clause.Format("%s11.4.17%s", code, extra.GetString());
  return clause;
}

// The book text of the stirrup minimum rv = lv*fcp/fyvp against its least
// value L, and rv raised to L where it falls short.
inline float StirrupMinimum(CString& text, const CString& clause, float lv, float fcp, float fyvp, float rv, float L) {
  if (rv >= L) {
    text.Format("　  根据%s: ρ`vmin~=λ`v~×f`c~/f`yv~=%.2f×%.2f/%.1f=%.2f%% ≥ %.1f%%", clause.GetString(), lv, fcp, fyvp,
                rv * 100, L * 100);
    return rv;
  }
  text.Format("　  根据%s: ρ`vmin~=λ`v~×f`c~/f`yv~=%.2f×%.2f/%.1f=%.2f%% < %.1f%%, 取ρ`vmin~=%.1f%%", clause.GetString(),
              lv, fcp, fyvp, rv * 100, L * 100, L * 100);
  return L;
}

// The note of stirrups that are not densified (factor below 1): rv is the
// reduced minimum.
template <class C>
void NotDensifiedNote(C& c, float rv, float densify) {
  if (densify < 0.99999f)
    c.m_strRouVJiaMi.Format("　  由于箍筋不加密, 故ρ`vmin~=%.1f%%×0.5=%.1f%%", rv / densify * 100, rv * 100);
}

// The 2002 limit of the axial compression ratio: by seismic grade, lowered
// for high-strength concrete and for a short shear span in either direction.
template <class C>
float RatioLimit2002(const C& c) {
  float mu_max = 0.95f;
  if (c.iSeisGrade == 1) mu_max = 0.7f;
  else if (c.iSeisGrade == 2) mu_max = 0.8f;
  else if (c.iSeisGrade == 3) mu_max = 0.9f;
  const float fc65 = GetCanShu_fc(65), fc70 = GetCanShu_fc(70);
  if (c.fc >= fc65 && c.fc <= fc70) mu_max -= 0.05f;
  else if (c.fc > fc70) mu_max -= 0.1f;
  const float lam1 = c.Mx_in / (c.Vy_in + 0.0001f) / (c.h - c.as);
  const float lam2 = c.My_in / (c.Vx_in + 0.0001f) / (c.b - c.as);
  if (lam1 <= 2 || lam2 <= 2) mu_max -= 0.05f;
  return mu_max;
}

// The 2010 limit of the ratio by grade row and structural system, lowered for
// concrete from C65 on; the shear-span reductions differ by section and are
// the caller's.
inline float RatioLimit2010(int row, int system, int conGrade) {
  float mu_max = 0.95f;
  if (row >= 1 && row <= 4) {
    static const float kFrame[4] = {0.65f, 0.75f, 0.85f, 0.90f};
    static const float kWall[4] = {0.75f, 0.85f, 0.90f, 0.95f};
    static const float kSupported[4] = {0.60f, 0.70f, 0.95f, 0.95f};
    if (system == 0)
      mu_max = kFrame[row - 1];
    else if (system >= 1 && system <= 4)
      mu_max = kWall[row - 1];
    else if (system == 5)
      mu_max = kSupported[row - 1];
  }
  if (conGrade == 65 || conGrade == 70)
    mu_max -= 0.05f;
  else if (conGrade >= 75)
    mu_max -= 0.1f;
  return mu_max;
}

template <class C>
struct RatioEdition {
  float muMax;    // the limit of the ratio
  int row;        // the seismic grade row of the tables
  float densify;  // the stirrup factor, 0.5 when not densified
  int major;      // the first number of the heading
  int digits;     // of the ratio in the book and the summaries
  // The edition's raises of the stirrup characteristic value.
  float (*raiseLambda)(const C& c, float lv, float mu);
  float (*fc35)();
  // The clause the stirrup minimum of the row cites; null: the concrete
  // code's 11.4.17.
  CString (*stirrupClause)(const C& c, int row);
  // 0: the ratio has no limit here, and the notes (null: none) say why.
  int judged;
  const char* notes[2];
  MsgSetter<C> setMsg;
};

template <class C>
void AxialRatio(C& c, const RatioEdition<C>& ed) {
  constexpr float kPi = 3.1415927f;
  c.Ini_CJCX();
  c.m_strRouVJiaMi.Empty();
  const float mu_max = ed.muMax;
  const int row = ed.row;
  const float fc = c.fc, b = c.b, h = c.h;
  c.n_max = mu_max;
  c.rho_v_min = 0.004f;
  G_nJssSection = 1;

  const int round = c.type != COLUMN_RECT;
  const float A = round ? kPi * b * b : b * h;
  auto areaLine = [&] {
    if (round)
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "A=greek(p)*D^2/4=%.4f**%.0f^2/%.0f=%.0f*mm^2", 3.1416, 2 * b,
                        4.0, A);
    else
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "A=b**h=%.0f**%.0f=%.0f*mm^2", b, h, b * h);
  };
  auto jiaMi = [&](float rv) { NotDensifiedNote(c, rv, ed.densify); };
  auto bound = [row] { return StirrupBound(row); };

  if (IsShouLa(c.N_in)) {
    c.n = 0;
    float rv = bound();
    rv *= ed.densify;
    c.rho_v_min = rv;
    jiaMi(rv);
    areaLine();
    return;
  }

  const float mu = std::fabs(c.N_in) / (fc * A);
  c.n = mu;
  float rv = 0.004f;
  if (row >= 1 && row <= 3) {
    const float lv = ed.raiseLambda(c, StirrupLambda(mu, row), mu);
    float fcp = fc;
    const float fc35 = ed.fc35();
    if (fc < fc35) {
      fcp = fc35;
      c.m_strC35 = "　  （上式中混凝土强度低于C35时, 按C35取值。）";
    }
    const float fyvp = c.fyv > 360 ? 360.0f : c.fyv;
    rv = lv * fcp / fyvp;
    const CString clause = ed.stirrupClause ? ed.stirrupClause(c, row) : CString("《混凝土规范》11.4.17");
    rv = StirrupMinimum(c.m_strRouVMin, clause, lv, fcp, fyvp, rv, bound());
  } else {
    rv = 0.004f;
    c.m_strRouVMin.Format("　  箍筋最小配筋率: %.2f%%", rv * 100);
  }

  G_vsNewJss.AddVar("LAYA", "InsertText", "%d.%d 轴压比", ed.major, G_nJssSection);
  ++G_nJssSection;
  const int d = ed.digits;
  const float aN = std::fabs(c.N_in) / 1000;
  if (!ed.judged) {
    areaLine();
    G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.*f", aN, fc, A, d, mu);
    for (const char* note : ed.notes)
      if (note) G_vsNewJss.AddVar("LAYA", "InsertText", "%s", note);
  } else if (c.iSeisGrade != 0) {
    if (mu > mu_max) {
      Message(c, ed.setMsg, 0, "轴压比超:           N/(A*fc)   >   最大轴压比=%.4f\n", mu_max);
      areaLine();
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.*f>greek(m)`max=%.2f",
                        aN, fc, A, d, mu, mu_max);
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  \x01" "06轴压比超限!");
    } else {
      areaLine();
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.*f<greek(m)`max=%.2f",
                        aN, fc, A, d, mu, mu_max);
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  轴压比满足要求。");
    }
  } else {
    areaLine();
    G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.*f", aN, fc, A, d, mu);
  }
  rv = (rv > 0.004f ? rv : 0.004f) * ed.densify;
  c.rho_v_min = rv;
  jiaMi(rv);
  // Only a ratio actually judged is reported as satisfied or exceeded (the
  // flag is set by the seismic judgement above alone).
  if (c.flags[0]) {
    c.vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 1);
    c.vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "　\x01" "06轴压比=N/(A*fc)=%.*f > 轴压比限值=%.2f 超限!",
                     d, mu, mu_max);
  } else if (ed.judged && c.iSeisGrade != 0) {
    c.vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 0);
    c.vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "轴压比=N/(A*fc)=%.*f < 轴压比限值=%.2f 满足。", d, mu,
                     mu_max);
  } else {
    c.vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 0);
    c.vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "轴压比=N/(A*fc)=%.*f", d, mu);
  }
}

}  // namespace colsetup
