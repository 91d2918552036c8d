// The 2010 column with torsion: load case, the torque limit of the edition,
// and its shear and torsion steps (shared with the 2002 twin, with the 2010
// clauses and rules).
#include <cmath>

#include "calcore/Column2010Twist.h"
#include "calcore/VarStoreEx.h"
#include "col_twist_core.h"
#include "drawkit3d/messages.h"

namespace {
using twist::kF;
using twist::kNiu;
using twist::kNoTorque;

twist::TwistCode Code2010(float betaC) { return {1, betaC}; }

// n of the headings: the book's "ZHUJM_1" index, 0 without one.
int BookIndex() {
  int k = 0;
  G_vsNewJss.GetIndex("ZHUJM_1", k);
  return k;
}
}  // namespace

PJ_COLUMN_TWIST_2010::PJ_COLUMN_TWIST_2010()
    : m_fAst1(0), m_fAstl(0), m_fT(0), m_fT0(0), m_bGouZaoYaoQiu(0), m_fZeta(1.2f), m_fRouSvMin(0), m_fRouTlMin(0),
      m_fWt(0) {}

PJ_COLUMN_TWIST_2010::~PJ_COLUMN_TWIST_2010() = default;

void PJ_COLUMN_TWIST_2010::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float T, float b_, float h_,
                                     float l0_, float zeta, int bGouZaoYaoQiu, COLUMN_TYPE type_, int bSeismic_) {
  m_fAst1 = m_fAstl = 0;
  m_fAsX1 = m_fAsY1 = 0;
  // A length of 0 or less is refused by the base (nothing designed until a
  // load case with a length); the torque of the refused case is not kept.
  PJ_COLUMN_2010::set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  if (Refused()) {
    m_fT = m_fT0 = 0;
    return;
  }
  twist::StoreTorque(*this, T, zeta, bGouZaoYaoQiu);
}

void PJ_COLUMN_TWIST_2010::default_min_PJ_Niu() { twist::MinimumsNiu(*this, Code2010(m_fBetaC2010)); }

void PJ_COLUMN_TWIST_2010::Dan_LaYaJianNiu(float b_, float h_, float, float V_, float, float T, float* Asv,
                                           const char* label) {
  twist::DanLaYaJianNiuImpl(*this, Code2010(m_fBetaC2010), b_, h_, V_, T, Asv, label, &m_fWt);
}

void PJ_COLUMN_TWIST_2010::LaYaJian_x() { twist::ShearTorsion(*this, Code2010(m_fBetaC2010), 0); }

void PJ_COLUMN_TWIST_2010::LaYaJian_y() { twist::ShearTorsion(*this, Code2010(m_fBetaC2010), 1); }

void PJ_COLUMN_TWIST_2010::ShouNiu() { twist::ShouNiu(*this, Code2010(m_fBetaC2010)); }

void PJ_COLUMN_TWIST_2010::DetailingMinimums(float A, int bRound) {
  twist::DetailingMinimums(*this, Code2010(m_fBetaC2010), A, bRound);
}

int PJ_COLUMN_TWIST_2010::TorsionNeeded(float Wt, float A, int bSignedN) {
  // The axial force as given (not reduced by gamma_RE): a compression raises
  // the limit by its magnitude, a tension lowers it by 0.01 N/A.
  const int tension = IsShouLa(N_in);
  const float mag = std::fabs(N_in);
  const float Tlim = tension ? (0.175f * ft - 0.01f * mag / A) * Wt : (0.175f * ft + 0.035f * mag / A) * Wt;
  // (+ 0.0f: no "-0" in the book for a member without axial force.)
  const float shown = bSignedN ? (tension ? N_in : -N_in + 0.0f) : mag;
  const float T6 = m_fT / 1e6f, L6 = Tlim / 1e6f;
  CString texts[2];
  if (tension) {
    texts[0].Format("(0.175*f`t-0.01*N/A)*W`t=(0.175**%.2f-0.01**%.0f**10^3/%.0f)**%.0f=%.2f*str(kN.m)", ft,
                    shown / 1e3f, A, Wt, L6);
    texts[1].Format("(0.175f`t~-0.01N/A)W`t~=%.2fkN.m", L6);
  } else {
    texts[0].Format("(0.175*f`t+0.035*N/A)*W`t=(0.175**%.2f+0.035**%.0f**10^3/%.0f)**%.0f=%.2f*str(kN.m)", ft,
                    shown / 1e3f, A, Wt, L6);
    texts[1].Format("(0.175f`t~+0.035N/A)W`t~=%.2fkN.m", L6);
  }
  // A torque equal to the limit is no torsion; nor is a vanishing torque
  // under a tension that has driven the limit below zero (nothing to design).
  const int need = m_fT > Tlim && m_fT > kNoTorque;
  if (need) {
    vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断", "T=%.2fkN.m > %s, 需要考虑扭矩。", T6,
                   texts[1].GetString());
    G_vsNewJss.AddVar(kNiu, kF, "T=%.2f*str(kN.m)>%s", T6, texts[0].GetString());
  } else {
    G_vsNewJss.AddVar(kNiu, kF, "T=%.2f*str(kN.m)<=%s", T6, texts[0].GetString());
    vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断", "T=%.2fkN.m < %s, 不需要考虑扭矩。", T6,
                   texts[1].GetString());
  }
  twist::TorsionVerdict(need);
  return need;
}

void PJ_COLUMN_TWIST_2010::PlainShear(int bRound, const char* xHead, const char* yHead, int* pSub) {
  twist::PlainShear<PJ_COLUMN_2010>(*this, BookIndex() + 3, bRound, xHead, yHead, pSub, 0);
}

void PJ_COLUMN_TWIST_2010::PianLaYaJianNiu() {
  const twist::DriverEdition<PJ_COLUMN_TWIST_2010> d{
      Code2010(m_fBetaC2010), BookIndex,
      [](PJ_COLUMN_TWIST_2010& c, float Wt, float A) { return c.TorsionNeeded(Wt, A, 0); },
      [](PJ_COLUMN_TWIST_2010& c, int bRound, const char* x, const char* y, int* pSub) {
        c.PlainShear(bRound, x, y, pSub);
      }};
  twist::Drive<PJ_COLUMN_SPY_2010, PJ_COLUMN_2010>(*this, d);
}
