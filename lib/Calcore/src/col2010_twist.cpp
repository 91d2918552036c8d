// The 2010 column with torsion: load case, the driver that decides whether
// the torque must be designed for, and the edition's shear and torsion
// steps (shared with the 2002 twin, with the 2010 clauses and rules).
#include <algorithm>
#include <cmath>

#include "calcore/Column2010Twist.h"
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
  m_fT = m_fT0 = std::fabs(T);
  m_bGouZaoYaoQiu = bGouZaoYaoQiu;
  m_fZeta = zeta;
  default_min_PJ_Niu();
}

void PJ_COLUMN_TWIST_2010::default_min_PJ_Niu() {
  PJ_COLUMN_2010::default_min_PJ();
  const int rec = G_vsNewJss.IsNewJSS();
  G_vsNewJss.Disable();
  PJ_COLUMN_2010::ZhouYaBi();
  G_vsNewJss.NewJSS(rec);
  twist::NiuMinimums(*this, Code2010(m_fBetaC2010));
}

void PJ_COLUMN_TWIST_2010::Dan_LaYaJianNiu(float b_, float h_, float, float V_, float, float T, float* Asv,
                                           const char* label) {
  twist::DanLaYaJianNiuImpl(*this, Code2010(m_fBetaC2010), b_, h_, V_, T, Asv, label, &m_fWt);
}

void PJ_COLUMN_TWIST_2010::LaYaJian_x() {
  if (type == COLUMN_RECT) {
    Dan_LaYaJianNiu(h, b, l0, Vx, N, m_fT, &Asv_x, "X向");
    return;
  }
  float bw, hw;
  twist::RoundRect(*this, Code2010(m_fBetaC2010), &bw, &hw);
  Dan_LaYaJianNiu(bw, hw, l0, Vx, N, m_fT, &Asv_x, "圆X向");
}

void PJ_COLUMN_TWIST_2010::LaYaJian_y() {
  if (type == COLUMN_RECT) {
    Dan_LaYaJianNiu(b, h, l0, Vy, N, m_fT, &Asv_y, "Y向");
    return;
  }
  float bw, hw;
  twist::RoundRect(*this, Code2010(m_fBetaC2010), &bw, &hw);
  Dan_LaYaJianNiu(bw, hw, l0, Vy, N, m_fT, &Asv_y, "圆Y向");
}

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
    m_vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断", "T=%.2fkN.m > %s, 需要考虑扭矩。", T6,
                   texts[1].GetString());
    G_vsNewJss.AddVar(kNiu, kF, "T=%.2f*str(kN.m)>%s", T6, texts[0].GetString());
    G_vsNewJss.AddVar(kNiu, kT, "　  需要考虑扭矩。");
  } else {
    G_vsNewJss.AddVar(kNiu, kF, "T=%.2f*str(kN.m)<=%s", T6, texts[0].GetString());
    G_vsNewJss.AddVar(kNiu, kT, "　  不需要考虑扭矩, 可仅按偏压和受剪进行计算, 详细计算内容如前所述。");
    m_vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断", "T=%.2fkN.m < %s, 不需要考虑扭矩。", T6,
                   texts[1].GetString());
  }
  return need;
}

void PJ_COLUMN_TWIST_2010::PlainShear(int bRound, const char* xHead, const char* yHead, int* pSub) {
  const int major = BookIndex() + 3;
  if (std::fabs(Vx) > 0.0001f && std::fabs(Vy) > 0.0001f && N < 0.0001f && !bRound) {
    Heading(kJ, xHead, major, (*pSub)++);
    PJ_COLUMN_2010::LaYaJian_x();
    Heading(kJ, yHead, major, (*pSub)++);
    PJ_COLUMN_2010::LaYaJian_y();
    Heading(kJ, "%d.%d xy双向受剪计算", major, (*pSub)++);
    PJ_COLUMN_2010::LaYaJian_xy(Asv_x, Asv_y);
    return;
  }
  Heading(kJ, xHead, major, (*pSub)++);
  PJ_COLUMN_2010::LaYaJian_x();
  if (!bRound) {
    Heading(kJ, yHead, major, (*pSub)++);
    PJ_COLUMN_2010::LaYaJian_y();
  } else {
    Asv_y = Asv_x;
  }
}

void PJ_COLUMN_TWIST_2010::PianLaYaJianNiu() {
  if (Refused()) return;  // load case refused by set_value (no length)
  As_all = As_x = As_y = Asv_x = Asv_y = m_fAst1 = m_fAstl = 0;
  const int n = BookIndex();
  Heading(kNiu, "%d.%d 确定计算方法", n + 4, 1);
  const int bRound = type != COLUMN_RECT;
  float A;
  if (!bRound) {
    const float bmin = std::min(b, h), bmax = std::max(b, h);
    m_fWt = bmin * bmin / 6 * (3 * bmax - bmin);
    A = b * h;
  } else {
    float bw, hw;
    twist::RoundRect(*this, Code2010(m_fBetaC2010), &bw, &hw);
    m_fWt = bw * bw / 6 * (3 * hw - bw);
    A = twist::kPi * b * b;
  }
  if (std::fabs(Mx) >= 0.01f && std::fabs(My) >= 0.01f && !bRound)
    PJ_COLUMN_SPY_2010::PianLaYa();
  else
    PJ_COLUMN_2010::PianLaYa();

  int sub = 1;
  if (TorsionNeeded(m_fWt, A, 0)) {
    if (!bRound) {
      Heading(kJ, "%d.%d 计算x向配筋", n + 3, sub++);
      LaYaJian_x();
      Heading(kJ, "%d.%d 计算y向配筋", n + 3, sub++);
      LaYaJian_y();
    } else {
      LaYaJian_x();
    }
    Heading(kNiu, "%d.%d 受扭计算", n + 4, 2);
    ShouNiu();
  } else {
    PlainShear(bRound, "%d.%d 计算x向配筋", "%d.%d 计算y向配筋", &sub);
  }
  DetailingMinimums(A, bRound);
  twist::Ast0Variable(*this, bRound);
}
