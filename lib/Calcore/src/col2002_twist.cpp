// The 2002 column with torsion: load case, detailing minimums of members in
// torsion, the driver that decides whether the torque must be designed for,
// and the torsion stirrups and longitudinal bars.
#include <algorithm>
#include <cmath>

#include "calcore/Column2002Twist.h"
#include "calcore/VarStoreEx.h"
#include "col_twist_core.h"
#include "drawkit3d/messages.h"

namespace {
using twist::Heading;
using twist::kF;
using twist::kJ;
using twist::kNiu;
using twist::kNoTorque;
using twist::kT;
twist::TwistCode Code2002(float betaC) { return {0, betaC}; }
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
  m_fT = m_fT0 = std::fabs(T);
  m_fAst1 = m_fAstl = 0;
  m_bGouZaoYaoQiu = bGouZaoYaoQiu;
  m_fZeta = zeta;
  default_min_PJ_Niu();
}

void PJ_COLUMN_TWIST_2002::default_min_PJ_Niu() {
  default_min_PJ();
  const int rec = G_vsNewJss.IsNewJSS();
  G_vsNewJss.Disable();
  ZhouYaBi();
  G_vsNewJss.NewJSS(rec);
  twist::NiuMinimums(*this, Code2002(m_fBetaC));
}

void PJ_COLUMN_TWIST_2002::RoundRect(float* bw, float* hw) const { twist::RoundRect(*this, Code2002(m_fBetaC), bw, hw); }

void PJ_COLUMN_TWIST_2002::LaYaJian_x() {
  if (type == COLUMN_RECT) {
    Dan_LaYaJianNiu(h, b, l0, Vx, N, m_fT, &Asv_x, "X向");
    return;
  }
  float bw, hw;
  RoundRect(&bw, &hw);
  Dan_LaYaJianNiu(bw, hw, l0, Vx, N, m_fT, &Asv_x, "圆X向");
}

void PJ_COLUMN_TWIST_2002::LaYaJian_y() {
  if (type == COLUMN_RECT) {
    Dan_LaYaJianNiu(b, h, l0, Vy, N, m_fT, &Asv_y, "Y向");
    return;
  }
  float bw, hw;
  RoundRect(&bw, &hw);
  Dan_LaYaJianNiu(bw, hw, l0, Vy, N, m_fT, &Asv_y, "圆Y向");
}

int PJ_COLUMN_TWIST_2002::TorsionNeeded(float Wt, float A, int nDigitsN) {
  // The axial force as given (not reduced by gamma_RE); compression raises
  // the limit.
  const float Tlim = (0.175f * ft - 0.035f * N_in / A) * Wt;
  const int need = m_fT >= Tlim && m_fT > kNoTorque;
  const float T6 = m_fT / 1e6f, L6 = Tlim / 1e6f;
  if (need) {
    m_vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断",
                   "T=%.2fkN.m > (0.175f`t~+0.035N/A)W`t~=%.2fkN.m, 需要考虑扭矩。", T6, L6);
    G_vsNewJss.AddVar(kNiu, kF,
                      "T=%.2f*str(kN.m)>(0.175*f`t+0.035*N/A)*W`t=(%.3f**%.2f+%.3f**%.0f**10^3/%.0f)**%.0f=%.2f*str(kN.m)",
                      T6, 0.175, ft, 0.035, -N_in / 1e3f, A, Wt, L6);
    G_vsNewJss.AddVar(kNiu, kT, "　  需要考虑扭矩。");
  } else {
    // "<" also stands for a torque too small to design for in heavy tension,
    // where the limit itself is negative.
    G_vsNewJss.AddVar(kNiu, kF,
                      nDigitsN == 2 ? "T=%.2f*str(kN.m)<(0.175*f`t+0.035*N/A)*W`t=(%.3f**%.2f+%.3f**%.2f**10^3/%.0f)**%.0f="
                                      "%.2f*str(kN.m)"
                                    : "T=%.2f*str(kN.m)<(0.175*f`t+0.035*N/A)*W`t=(%.3f**%.2f+%.3f**%.0f**10^3/%.0f)**%.0f="
                                      "%.2f*str(kN.m)",
                      T6, 0.175, ft, 0.035, -N_in / 1e3f, A, Wt, L6);
    G_vsNewJss.AddVar(kNiu, kT, "　  不需要考虑扭矩, 可仅按偏压和受剪进行计算, 详细计算内容如前所述。");
    m_vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断",
                   "T=%.2fkN.m < (0.175f`t~+0.035N/A)W`t~=%.2fkN.m, 不需要考虑扭矩。", T6, L6);
  }
  return need;
}

void PJ_COLUMN_TWIST_2002::PlainShear(int bRound, const char* xHead, const char* yHead) {
  if (std::fabs(Vx) > 0.0001f && std::fabs(Vy) > 0.0001f && N < 0.0001f && !bRound) {
    Heading(kJ, xHead, 3, 1);
    PJ_COLUMN_2002::LaYaJian_x();
    Heading(kJ, yHead, 3, 2);
    PJ_COLUMN_2002::LaYaJian_y();
    Heading(kJ, "%d.%d xy双向受剪计算", 3, 3);
    LaYaJian_xy(Asv_x, Asv_y);
    return;
  }
  Heading(kJ, xHead, 3, 1);
  PJ_COLUMN_2002::LaYaJian_x();
  if (!bRound) {
    Heading(kJ, yHead, 3, 2);
    PJ_COLUMN_2002::LaYaJian_y();
  } else {
    Asv_y = Asv_x;
  }
}

void PJ_COLUMN_TWIST_2002::DetailingMinimums(float A, int bRound) {
  twist::DetailingMinimums(*this, Code2002(m_fBetaC), A, bRound);
}

void PJ_COLUMN_TWIST_2002::PianLaYaJianNiu() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  As_all = As_x = As_y = Asv_x = Asv_y = m_fAst1 = m_fAstl = 0;
  Heading(kNiu, "%d.%d 确定计算方法", 4, 1);
  const int bRound = type != COLUMN_RECT;
  float A;
  if (!bRound) {
    const float bmin = std::min(b, h), bmax = std::max(b, h);
    m_fWt = bmin * bmin / 6 * (3 * bmax - bmin);
    A = b * h;
  } else {
    float bw, hw;
    RoundRect(&bw, &hw);
    m_fWt = bw * bw / 6 * (3 * hw - bw);
    A = twist::kPi * b * b;
  }
  if (std::fabs(Mx) >= 0.01f && std::fabs(My) >= 0.01f && !bRound)
    PJ_COLUMN_SPY_2002::PianLaYa();
  else
    PJ_COLUMN_2002::PianLaYa();

  if (TorsionNeeded(m_fWt, A, 2)) {
    if (!bRound) {
      Heading(kJ, "%d.%d 计算x向配筋", 3, 1);
      LaYaJian_x();
      Heading(kJ, "%d.%d 计算y向配筋", 3, 2);
      LaYaJian_y();
    } else {
      LaYaJian_x();
    }
    Heading(kNiu, "%d.%d 受扭计算", 4, 2);
    ShouNiu();
  } else {
    PlainShear(bRound, "%d.%d 计算x向配筋", "%d.%d 计算y向配筋");
  }
  DetailingMinimums(A, bRound);

  twist::Ast0Variable(*this, bRound);
}

void PJ_COLUMN_TWIST_2002::ShouNiu() { twist::ShouNiu(*this, Code2002(m_fBetaC)); }
