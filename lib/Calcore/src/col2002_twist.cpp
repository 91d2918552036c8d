// The 2002 column with torsion: load case, the torque limit of the edition,
// and its shear and torsion steps (shared with the 2010 twin, with the 2002
// clauses and rules).
#include <cmath>

#include "calcore/Column2002Twist.h"
#include "calcore/VarStoreEx.h"
#include "col_twist_core.h"
#include "drawkit3d/messages.h"

namespace {
using twist::kF;
using twist::kNiu;
using twist::kNoTorque;
twist::TwistCode Code2002(float betaC) { return {0, betaC}; }
// The 2002 headings are numbered from the start of the book.
int NoBookIndex() { return 0; }
}  // namespace

PJ_COLUMN_TWIST_2002::PJ_COLUMN_TWIST_2002()
    : m_fAst1(0), m_fAstl(0), m_fT(0), m_fT0(0), m_bGouZaoYaoQiu(0), m_fZeta(1.2f), m_fRouSvMin(0), m_fRouTlMin(0),
      m_fWt(0) {}

PJ_COLUMN_TWIST_2002::~PJ_COLUMN_TWIST_2002() = default;

void PJ_COLUMN_TWIST_2002::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float T, float b_, float h_,
                                     float l0_, float zeta, int bGouZaoYaoQiu, COLUMN_TYPE type_, int bSeismic_) {
  m_fAst1 = m_fAstl = 0;
  if (!(l0_ > 0)) {
    // No length, no slenderness: the load case is refused rather than
    // designed for an assumed length; PianLaYaJianNiu then does nothing.
    tell_error(210, "柱计算长度错误 !");
    Mx_in = Mx_;
    Vx_in = Vx_;
    My_in = My_;
    Vy_in = Vy_;
    N_in = N_;
    l0 = l0_;
    Mx = Vx = My = Vy = N = 0;
    m_fT = m_fT0 = 0;
    As_all = As_x = As_y = Asv_x = Asv_y = m_fAsX1 = m_fAsY1 = 0;
    Ini_CJCX();
    return;
  }
  PJ_COLUMN_2002::set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  m_fAst1 = m_fAstl = 0;
  twist::StoreTorque(*this, T, zeta, bGouZaoYaoQiu);
}

void PJ_COLUMN_TWIST_2002::default_min_PJ_Niu() { twist::MinimumsNiu(*this, Code2002(m_fBetaC)); }

void PJ_COLUMN_TWIST_2002::RoundRect(float* bw, float* hw) const { twist::RoundRect(*this, Code2002(m_fBetaC), bw, hw); }

void PJ_COLUMN_TWIST_2002::LaYaJian_x() { twist::ShearTorsion(*this, Code2002(m_fBetaC), 0); }

void PJ_COLUMN_TWIST_2002::LaYaJian_y() { twist::ShearTorsion(*this, Code2002(m_fBetaC), 1); }

int PJ_COLUMN_TWIST_2002::TorsionNeeded(float Wt, float A, int nDigitsN) {
  // The axial force as given (not reduced by gamma_RE); compression raises
  // the limit.
  const float Tlim = (0.175f * ft - 0.035f * N_in / A) * Wt;
  const int need = m_fT >= Tlim && m_fT > kNoTorque;
  const float T6 = m_fT / 1e6f, L6 = Tlim / 1e6f;
  if (need) {
    vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断",
                   "T=%.2fkN.m > (0.175f`t~+0.035N/A)W`t~=%.2fkN.m, 需要考虑扭矩。", T6, L6);
    G_vsNewJss.AddVar(kNiu, kF,
                      "T=%.2f*str(kN.m)>(0.175*f`t+0.035*N/A)*W`t=(%.3f**%.2f+%.3f**%.0f**10^3/%.0f)**%.0f=%.2f*str(kN.m)",
                      T6, 0.175, ft, 0.035, -N_in / 1e3f, A, Wt, L6);
  } else {
    // "<" also stands for a torque too small to design for in heavy tension,
    // where the limit itself is negative.
    G_vsNewJss.AddVar(kNiu, kF,
                      nDigitsN == 2 ? "T=%.2f*str(kN.m)<(0.175*f`t+0.035*N/A)*W`t=(%.3f**%.2f+%.3f**%.2f**10^3/%.0f)**%.0f="
                                      "%.2f*str(kN.m)"
                                    : "T=%.2f*str(kN.m)<(0.175*f`t+0.035*N/A)*W`t=(%.3f**%.2f+%.3f**%.0f**10^3/%.0f)**%.0f="
                                      "%.2f*str(kN.m)",
                      T6, 0.175, ft, 0.035, -N_in / 1e3f, A, Wt, L6);
    vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断",
                   "T=%.2fkN.m < (0.175f`t~+0.035N/A)W`t~=%.2fkN.m, 不需要考虑扭矩。", T6, L6);
  }
  twist::TorsionVerdict(need);
  return need;
}

void PJ_COLUMN_TWIST_2002::PlainShear(int bRound, const char* xHead, const char* yHead) {
  // The 2002 headings are numbered 3.1 on; the two-direction shear is the
  // object's own.
  int sub = 1;
  twist::PlainShear<PJ_COLUMN_2002>(*this, 3, bRound, xHead, yHead, &sub, 1);
}

void PJ_COLUMN_TWIST_2002::DetailingMinimums(float A, int bRound) {
  twist::DetailingMinimums(*this, Code2002(m_fBetaC), A, bRound);
}

void PJ_COLUMN_TWIST_2002::PianLaYaJianNiu() {
  const twist::DriverEdition<PJ_COLUMN_TWIST_2002> d{
      Code2002(m_fBetaC), NoBookIndex,
      [](PJ_COLUMN_TWIST_2002& c, float Wt, float A) { return c.TorsionNeeded(Wt, A, 2); },
      [](PJ_COLUMN_TWIST_2002& c, int bRound, const char* x, const char* y, int*) { c.PlainShear(bRound, x, y); }};
  twist::Drive<PJ_COLUMN_SPY_2002, PJ_COLUMN_2002>(*this, d);
}

void PJ_COLUMN_TWIST_2002::ShouNiu() { twist::ShouNiu(*this, Code2002(m_fBetaC)); }
