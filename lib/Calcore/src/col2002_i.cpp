// The 2002 I-section column with symmetric bars: one load case on the I area,
// the axial compression ratio, the axial design with the stability factor
// read by the radius of gyration, and the eccentric driver with the minimum
// and maximum ratios. The steps the 2010 class shares are in col_i_core.h.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calcore/Column2002I.h"
#include "calcore/VarStoreEx.h"
#include "col2002_i_book.h"
#include "col_i_core.h"

namespace {
int InTension2002(float N) { return N > 0 ? 1 : 0; }
float CompressionFactor2002(float n) { return n < 0.15f ? 0.75f : 0.8f; }

constexpr int kMajor = 2;  // the first number of the book's headings
constexpr int kRatioDecimals = 2;

const coli::LoadEdition<PJ_COLUMN_I_2002> kLoad{1, CompressionFactor2002, &PJ_COLUMN_I_2002::m_fRouMinLaN};
}  // namespace

PJ_COLUMN_I_2002::PJ_COLUMN_I_2002() : m_fBfLa(0), m_fHfLa(0), m_fBfYa(0), m_fHfYa(0) {}
PJ_COLUMN_I_2002::~PJ_COLUMN_I_2002() = default;

float PJ_COLUMN_I_2002::AreaI() const { return coli::AreaI(*this); }
float PJ_COLUMN_I_2002::InertiaX() const { return coli::InertiaX(*this); }
float PJ_COLUMN_I_2002::InertiaY() const { return coli::InertiaY(*this); }

void PJ_COLUMN_I_2002::Fail(const char* why) {
  m_nFailed = 1;
  std::snprintf(m_szFailed, sizeof m_szFailed, "%s", why);
}

void PJ_COLUMN_I_2002::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float bf,
                                 float hf, float bfc, float hfc, float l0_, COLUMN_TYPE type_, int bSeismic_) {
  coli::BeginLoadCase(*this, kLoad, bf, hf, bfc, hfc, bSeismic_);
  StoreLoadCase(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_);
  if (RefuseWithoutLength()) return;
  coli::FinishLoadCase(*this, kLoad, Mx_, Vx_, My_, Vy_, N_);
}

void PJ_COLUMN_I_2002::ZhouYaBi() {
  m_strRouVJiaMi.Empty();
  const float mu_max = colsetup::RatioLimit2002(*this);
  if (coli::RatioOpening(*this, mu_max, iSeisGrade, m_fRouVXiShu, InTension2002)) return;

  const float mu = std::fabs(N_in) / (fc * AreaI());
  n = mu;
  float rv = 0.004f;
  if (iSeisGrade >= 1 && iSeisGrade <= 3) {
    float lv = colsetup::StirrupLambda(mu, iSeisGrade);
    if (fc > GetCanShu_fc(60)) lv += mu >= 0.6f ? 0.03f : 0.02f;
    const float fcp = std::max(fc, GetCanShu_fc(35));
    const float fyvp = fyv > 360 ? 360.0f : fyv;
    rv = lv * fcp / fyvp;
    const float L = colsetup::StirrupBound(iSeisGrade);
    if (rv < L) rv = L;
  }

  coli::Heading("%d.%d 轴压比", kMajor);
  coli::AreaLine(*this);
  auto flag = [this](int k, const char* fmt, auto... v) { SetMsg(k, fmt, v...); };
  if (iSeisGrade != 0)
    coli::RatioJudged(*this, mu, mu_max, kRatioDecimals, flag);
  else
    coli::RatioLine(*this, mu, kRatioDecimals);
  coli::StirrupFloor(*this, rv, m_fRouVXiShu);
  if (iSeisGrade != 0 && mu > mu_max)
    coli::RatioReport(*this, 1, coli::kRatioExceeded, mu, mu_max, kRatioDecimals);
  else
    coli::RatioReport(*this, 0, iSeisGrade != 0 ? coli::kRatioMet : coli::kRatioPlain, mu, mu_max, kRatioDecimals);
}

void PJ_COLUMN_I_2002::Dan_ZhouLaYa(float, float, float l0_, float N_, float* As) {
  coli::AxialDesign(*this, coli::AxialEdition{InTension2002, "4.2.3-1", fy, "7.3.1"}, l0_, N_, As);
}

void PJ_COLUMN_I_2002::ZhouLaYa() {
  coli::AxialDriver(*this, [this](int k, const char* fmt, auto... v) { SetMsg(k, fmt, v...); });
}

void PJ_COLUMN_I_2002::PianLaYa() {
  const coli::EccentricEdition<PJ_COLUMN_I_2002> ed{kMajor, InTension2002, &PJ_COLUMN_I_2002::m_fRouMinLaN,
                                                    &PJ_COLUMN_I_2002::m_fRouMinAll3};
  coli::EccentricDriver(*this, ed, [this](int k, const char* fmt, auto... v) { SetMsg(k, fmt, v...); });
}

// ---------------------------------------------------------------- shared by the eccentric designs

namespace col2002i {

ISection::ISection(const PJ_COLUMN_I_2002& c, float b_, float h_)
    : ISection(c, b_, h_, c.m_fBfYa, c.m_fHfYa, c.m_fBfLa, c.m_fHfLa) {}

ISection::ISection(const PJ_COLUMN_2002& c, float b_, float h_, float bfc_, float hfc_, float bf_, float hf_)
    : b(b_), h(h_), h0(h_ - c.as), as(c.as), bfc(bfc_), hfc(hfc_), bf(bf_), hf(hf_) {
  A = b * h + (bfc - b) * hfc + (bf - b) * hf;
  A1 = b * h + 2 * (bfc - b) * hfc;
  const float dc = h / 2 - hfc / 2, dt = h / 2 - hf / 2;
  I = b * h * h * h / 12 + (bfc - b) * hfc * hfc * hfc / 12 + (bfc - b) * hfc * dc * dc + (bf - b) * hf * hf * hf / 12 +
      (bf - b) * hf * dt * dt;
  fc = c.fc;
  fy = c.fy;
  Es = c.Es;
  xib = c.xib;
  a1 = c.m_fAlpha1;
  b1 = c.m_fBeta1;
  ecu = c.m_fEpsCu;
  a1fc = a1 * fc;
  seis = c.bSeismic;
  gYa = c.gamma_RE;
  gLa = c.gamma_RE_t;
  fy2 = fy;
  ed2010 = 0;
}

void XibLines(const ISection& s, int k, int shortHead) {
  if (!s.ed2010 && shortHead)
    IBT("　  (%d)计算相对界限受压区高度ξ`b~《混凝土规范》式7.1.4-1", k);
  else if (!s.ed2010)
    IBT("　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式7.1.4-1: ", k);
  else if (shortHead)
    IBT("　  (%d)计算相对界限受压区高度ξ`b~《混凝土规范》式6.2.7-1", k);
  else
    IBT("　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式6.2.7-1: ", k);
  IBF("greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f", s.b1, 1.0, s.fy, s.Es,
      s.ecu, s.xib);
}

float Eta(const ISection& s, float l0, float ei, float i, float N0) {
  const float h = s.h, h0 = s.h0;
  if (l0 / i <= 17.5f) {
    IBF("l`0/i=%.0f/%.1f=%.2f < %.1f", l0, i, l0 / i, 17.5);
    IBT("　  根据《混凝土规范》式7.3.10-1, 取η=1.0");
    return 1;
  }
  IBT("　  偏心受压构件的截面曲率修正系数ζ`1~, 根据《混凝土规范》式7.3.10-2: ");
  const float aN0 = std::max(std::fabs(N0), 1.0f);  // a zero force gives no curvature reduction
  float z1 = 0.5f * s.fc * s.A1 / aN0;
  IBF("greek(z)`1=0.5*f`c*(b*h+2*(mark(b,f,')-b)*mark(h,f,'))/N=%.1f**%.1f**(%.0f**%.0f+%.1f**(%.0f-%.0f)**%.0f)/(%.2f**10^3)=%.4f",
      0.5, s.fc, s.b, h, 2.0, s.bfc, s.b, s.hfc, std::fabs(N0) / 1000, z1);
  if (z1 > 1) {
    IBT("　  ζ`1~=%.4f > 1.0, 取ζ`1~=1.0", z1);
    z1 = 1;
  }
  IBT("　  构件长细比对截面曲率的影响系数ζ`2~, 根据《混凝土规范》式7.3.10-3: ");
  float z2 = 1;
  if (l0 / h < 15) {
    IBT("　  l`0~/h=%.1f < %.1f, 取ζ`2~=%.1f", l0 / h, 15.0, 1.0);
  } else {
    z2 = 1.15f - 0.01f * l0 / h;
    IBF("greek(z)`2=1.15-0.01*(l`0/h)=%.2f-%.2f**(%.0f/%.0f)=%.4f", 1.15, 0.01, l0, h, z2);
  }
  IBT("　  偏心距增大系数η, 根据《混凝土规范》式7.3.10-1: ");
  const float eta = 1 + (l0 / h) * (l0 / h) * z1 * z2 / (1400 * ei / h0);
  IBF("greek(h)=1+1/(1400*(e`i/h`0))*(l`0/h)^2*greek(z)`1*greek(z)`2=%.0f+%.0f/(%.0f**(%.1f/%.0f))**(%.0f/%.0f)^2**%.4f**%.4f=%.4f",
      1.0, 1.0, 1400.0, ei, h0, l0, h, z1, z2, eta);
  return eta;
}

}  // namespace col2002i
