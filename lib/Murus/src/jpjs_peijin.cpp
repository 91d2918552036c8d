// Reinforcement of the concrete members of building-slope walls: the section
// data into the book, the bending, shear and crack designs of the section
// objects and their result paragraph.
#include <algorithm>
#include <cmath>

#include "calcore/CrossRecords.h"
#include "calcore/LieFen.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "murus/jpjs_base.h"
#include "rebarc/WallCheck.h"

namespace {
constexpr float kTol = 0.00001f;

// Runs the bending, shear and crack designs in turn on one section object. The set callback loads
// the bar grade and a single force with the other zeroed, so it must come before each JiSuan call.
// A force within kTol of zero skips its step, and its flag stays 0 so the result paragraph knows
// what ran.
template <class PJ, class SetData>
int Design(CJPDTQ_JiSuan_Base& j, PJ& sec, float Q, float M, float Mc, int barMain, int barShear, int outKind,
           float& As, float angle, SetData set) {
  int wan = 0, jian = 0, lie = 0;
  if (std::fabs(M) > kTol) {
    j.Out("\t截面弯矩：M = %.3f(kN-m)\n", M);
    set(barMain, M, 0.0f);
    sec.m_fAlfa = angle;
    sec.JiSuan_Wan();
    wan = 1;
  }
  if (std::fabs(Q) > kTol) {
    j.Out("\t截面剪力：Q = %.3f(kN)\n", Q);
    set(barShear, 0.0f, Q);
    sec.JiSuan_Jian();
    jian = 1;
  }
  if (std::fabs(Mc) > kTol) {
    j.Out("\t计算裂缝用截面弯矩：M' = %.3f(kN-m)\n", Mc);
    set(barMain, Mc, 0.0f);
    sec.JiSuan_LieFeng();
    lie = 1;
  }
  j.Out_PJ_Result(j.m_pRTF, &sec, 0, jian, wan, lie, outKind, angle);
  // The larger of the two areas the section holds goes back to the caller, so a shear step can
  // govern over bending.
  As = std::max(sec.m_fAsXie, sec.m_fAsWan);
  return 1;
}
}  // namespace

// Here as comes in metres and goes to Set_Data in millimetres: 0.05 becomes 50. A width of 1 m
// means a strip per metre and is not printed.
int CJPDTQ_JiSuan_Base::PeiJin(DTQ_PJ& sec, float as, float B, float H, float Q, float M, float, float Mc,
                               int concrete, int barMain, int barShear, int outKind, float& As, float angle) {
  if (std::fabs(B - 1) > kTol) Out("\t截面宽度：B = %.3f(m)\n", B);
  Out("\t截面高度：H' = %.3f(m)\n", H);
  return Design(*this, sec, Q, M, Mc, barMain, barShear, outKind, As, angle, [&](int bar, float m, float q) {
    sec.Set_Data(0, concrete, bar, B, H, m, q, as * 1000, 1.0f);
  });
}

int CJPDTQ_JiSuan_Base::PeiJin(DTQ_PJ_I& sec, float as, float B, float H, float BT, float HT, float Q, float M, float,
                               float Mc, int concrete, int barMain, int barShear, int outKind, float& As,
                               float angle) {
  if (std::fabs(B - 1) > kTol) Out("\tT形截面腹板厚度：B   = %.3f(m)\n", B);
  Out("\tT形截面高度：H  = %.3f(m)\n", H);
  Out("\tT形截面翼缘宽度：BT = %.3f(m)\n", BT);
  Out("\tT形截面翼缘厚度：HT = %.3f(m)\n", HT);
  return Design(*this, sec, Q, M, Mc, barMain, barShear, outKind, As, angle, [&](int bar, float m, float q) {
    sec.Set_Data(0, concrete, bar, B, H, BT, HT, m, q, as * 1000, 1.0f);
  });
}

// Shear capacity 0.7·βh·ft·b·h0 in kN, with b, h and as in metres. For h = 0.5, as = 0.05, b = 1
// and ft = 1.43, h0 is 450 mm, βh is 1 and the result is 450.45. βh falls below 1 once h0 passes
// 800 mm and stops falling at 2000 mm.
float CJPDTQ_JiSuan_Base::Vc(int grade, float b, float h, float as) {
  Con_Prop p;
  const float ft = get_rc_property(grade, &p) ? p.ft : 1.43f;
  const float h0 = std::max(h - as, 0.0f) * 1000;
  const float bh = std::pow(800 / std::clamp(h0, 800.0f, 2000.0f), 0.25f);
  return 0.7f * bh * ft * b * 1000 * h0 / 1000;
}

// Cover from the bar centre distance less half the diameter, held to 20–65: as = 50 with d = 20
// gives 40, while as = 25 with d = 16 gives 17 and is raised to 20.
float CJPDTQ_JiSuan_Base::LieFengCover(float as, float d) { return std::clamp(as - d / 2, 20.0f, 65.0f); }

// Returns 1 on every path, so a width of 0 can also mean that nothing was calculated. An unknown
// concrete or bar grade is reported and the work goes on with the default strengths set here.
int CJPDTQ_JiSuan_Base::LieFengJS(float As, float d, float as, float s1, float s2, float, float, float Mk,
                                  int concrete, int bar, float& w, float& r1, int& r2) {
  w = r1 = 0, r2 = 0;
  Con_Prop cp;
  float ftk = 1.54f;
  if (get_rc_property(concrete, &cp)) ftk = cp.ftk;
  else tell_error1(0, "混凝土标号 = %d。错误!", concrete);
  Rein_Prop rp;
  float Es = 210000, fyk = 235;
  if (get_rein_property(bar, &rp)) Es = rp.Es, fyk = rp.fyk;
  else tell_error1(0, "钢筋标号 = %d。错误!", bar);
  if (std::fabs(Mk) < 0.001f) return 1;
  // The crack rules exist for these editions only; another one is reported here instead of
  // stopping the calculation on a message box, and the section goes on without a width.
  static const int kEditions[] = {89, 96, 2002, 2008, 2010};
  if (std::find(std::begin(kEditions), std::end(kEditions), G_guifan) == std::end(kEditions)) {
    tell_error(1, "规范版本错误!");
    return 1;
  }
  cross_lf rec;
  rec.type = 1, rec.h = s2, rec.b = s1, rec.ftk = ftk, rec.c = LieFengCover(as, d), rec.d = d;
  rec.Es = Es, rec.fyk = fyk, rec.nu = GF_GetGangJinVi(G_guifan, bar, 0), rec.As = As, rec.l0 = 1000;
  rec.a_s = rec.a_s_c = as;
  CJsLieFen lf;
  w = lf.CalLieFeng(0, Mk, 3, &rec);
  r1 = lf.m_fStress, r2 = lf.m_bOverStress;
  return 1;
}
