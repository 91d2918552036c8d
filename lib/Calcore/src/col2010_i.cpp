// The 2010 I-section column with symmetric bars: one load case on the I area,
// the axial compression ratio with the limits of the structural system, the
// axial design with the stability factor read by the radius of gyration and
// the compression bars at fy', and the eccentric driver with the minimum and
// maximum ratios. The steps the 2002 class shares are in col_i_core.h.
#include <cmath>
#include <cstdio>

#include "calcore/Column2010I.h"
#include "calcore/VarStoreEx.h"
#include "codebook/codebook.h"
#include "col2002_i_book.h"
#include "col2010_i_book.h"
#include "col_i_core.h"

namespace {
// The grade-1 rules serve the special grade 5.
int RowGrade(int g) { return g == 5 ? 1 : g; }
float CompressionFactor2010(float n) { return n >= 0.15f ? 0.8f : 0.75f; }

constexpr int kRatioDecimals = 3;

const coli::LoadEdition<PJ_COLUMN_I_2010> kLoad{0, CompressionFactor2010, &PJ_COLUMN_I_2010::m_fRouMinLaN_2010};
}  // namespace

namespace col2010i {

col2002i::ISection Section2010(const PJ_COLUMN_I_2010& c, float b, float h) {
  col2002i::ISection s(c, b, h, c.m_fBfYa, c.m_fHfYa, c.m_fBfLa, c.m_fHfLa);
  s.a1 = c.m_fAlpha1_2010;
  s.b1 = c.m_fBeta1_2010;
  s.ecu = c.m_fEpsCu_2010;
  s.a1fc = s.a1 * s.fc;
  s.fy2 = c.m_fFy2 > 0 ? c.m_fFy2 : c.fy;
  s.ed2010 = 1;
  return s;
}

void Heading(const char* fmt, int major) { coli::Heading(fmt, major); }

}  // namespace col2010i

PJ_COLUMN_I_2010::PJ_COLUMN_I_2010() : m_fBfLa(0), m_fHfLa(0), m_fBfYa(0), m_fHfYa(0) {}
PJ_COLUMN_I_2010::~PJ_COLUMN_I_2010() = default;

float PJ_COLUMN_I_2010::AreaI() const { return coli::AreaI(*this); }
float PJ_COLUMN_I_2010::InertiaX() const { return coli::InertiaX(*this); }
float PJ_COLUMN_I_2010::InertiaY() const { return coli::InertiaY(*this); }

void PJ_COLUMN_I_2010::Fail(const char* why) {
  m_nFailed = 1;
  std::snprintf(m_szFailed, sizeof m_szFailed, "%s", why);
}

void PJ_COLUMN_I_2010::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float bf,
                                 float hf, float bfc, float hfc, float l0_, COLUMN_TYPE type_, int bSeismic_) {
  coli::BeginLoadCase(*this, kLoad, bf, hf, bfc, hfc, bSeismic_);
  StoreLoadCase(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_);
  if (RefuseWithoutLength()) return;
  coli::FinishLoadCase(*this, kLoad, Mx_, Vx_, My_, Vy_, N_);
}

void PJ_COLUMN_I_2010::ZhouYaBi() {
  m_strRouVJiaMi.Empty();
  const int g = RowGrade(iSeisGrade);
  float mu_max = colsetup::RatioLimit2010(g, m_nJieGouTiXi2010, iConGrade);
  // The shear span by magnitudes: a moment given negative must not make a
  // column "short" and so exempt from its limit.
  const float lam = std::fabs(Mx_in) / (std::fabs(Vy_in) + 0.0001f) / (h - as);
  if (lam <= 2) mu_max -= 0.05f;
  if (coli::RatioOpening(*this, mu_max, g, m_fRouVXiShu2010, IsShouLa)) return;

  const float mu = std::fabs(N_in) / (fc * AreaI());
  n = mu;
  float rv = 0.004f;
  if (g >= 1 && g <= 3) {
    float lv = colsetup::StirrupLambda(mu, g);
    if (iConGrade > 60) lv += mu > 0.6f ? 0.03f : 0.02f;
    if (iSeisGrade == 5 && m_bKuangJiaZhu2010 == 1)
      lv += (m_nZhuWeiZhi2010 >= 0 && m_nZhuWeiZhi2010 <= 2) ? 0.02f : 0.03f;
    Con_Prop c35;
    float fcp = fc;
    if (get_rc_property(35, &c35) == 1 && fc < c35.fc) fcp = c35.fc;
    const float fyvp = fyv > 360 ? 360.0f : fyv;
    rv = lv * fcp / fyvp;
    // The I section cites the code by its number, the plain column by its title.
    rv = colsetup::StirrupMinimum(m_strRouVMin, colsetup::StirrupClause2010(iSeisGrade, g, 0), lv, fcp, fyvp, rv,
                                  colsetup::StirrupBound(g));
  } else if (g == 4) {
    rv = 0.004f;
    m_strRouVMin.Format("　  箍筋最小配筋率: %.2f%%", rv * 100);
  }

  coli::Heading("%d.%d 轴压比", Col2010_HeadingMajor());
  coli::AreaLine(*this);

  // Exemptions (seismic code table 6.3.6): short columns and the lower grades
  // of partially frame-supported walls have no limit. A column without
  // moment and shear tells nothing about its shear span: read as a ratio of
  // 0 it would exempt every axially loaded column.
  const int shortSpan = (Mx_in != 0 || Vy_in != 0) && lam <= 1.5f;
  const int wallExempt = m_nJieGouTiXi2010 == 5 && (iSeisGrade == 3 || iSeisGrade == 4);
  const int verdict = m_bKuangJiaZhu2010 == 1 && !shortSpan && !wallExempt;
  if (!verdict) {
    coli::RatioLine(*this, mu, kRatioDecimals);
    if (m_bKuangJiaZhu2010 == 1) {
      if (shortSpan) COLI_T("　  （根据《抗震规范》表6.3.6注2: 剪跨比小于1.5时没有轴压比限值!）");
      if (wallExempt) COLI_T("　  （根据《抗震规范》表6.3.6: 抗震等级为三四级的部分框支抗震墙时没有轴压比限值!）");
    }
  } else if (iSeisGrade != 0) {
    coli::RatioJudged(*this, mu, mu_max, kRatioDecimals,
                      [this](int k, const char* fmt, auto... v) { SetMsg(k, fmt, v...); });
  } else {
    coli::RatioLine(*this, mu, kRatioDecimals);
  }
  coli::StirrupFloor(*this, rv, m_fRouVXiShu2010);
  // Only a ratio actually judged is reported as satisfied or exceeded.
  if (iSeisGrade == 0)
    coli::RatioReport(*this, 0, coli::kRatioPlain, mu, mu_max, kRatioDecimals);
  else if (flags[0])
    coli::RatioReport(*this, 1, !shortSpan && !wallExempt ? coli::kRatioExceeded : coli::kRatioPlainIndented, mu,
                      mu_max, kRatioDecimals);
  else
    coli::RatioReport(*this, 0, verdict ? coli::kRatioMet : coli::kRatioPlain, mu, mu_max, kRatioDecimals);
}

void PJ_COLUMN_I_2010::Dan_ZhouLaYa(float, float, float l0_, float N_, float* As) {
  // The 2010 code keeps the bars' own strength in tension.
  coli::AxialDesign(*this, coli::AxialEdition{IsShouLa, nullptr, m_fFy2 > 0 ? m_fFy2 : fy, "6.2.15"}, l0_, N_, As);
}

void PJ_COLUMN_I_2010::ZhouLaYa() {
  coli::AxialDriver(*this, [this](int k, const char* fmt, auto... v) { SetMsg(k, fmt, v...); });
}

void PJ_COLUMN_I_2010::Dan_PianLaYa(float b_, float h_, float l0_, float M_, float N_, float* As) {
  ClearFailure();
  col2002i::SymmetricDesign(*this, col2010i::Section2010(*this, b_, h_), l0_, M_, N_, As,
                            [this](const char* why) { Fail(why); });
}

void PJ_COLUMN_I_2010::PianLaYa() {
  const coli::EccentricEdition<PJ_COLUMN_I_2010> ed{Col2010_HeadingMajor(), IsShouLa,
                                                    &PJ_COLUMN_I_2010::m_fRouMinLaN_2010,
                                                    &PJ_COLUMN_I_2010::m_fRouMinAll3_2010};
  coli::EccentricDriver(*this, ed, [this](int k, const char* fmt, auto... v) { SetMsg(k, fmt, v...); });
}
