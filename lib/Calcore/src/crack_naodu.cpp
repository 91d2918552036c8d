// Stiffness and deflection by the 1989, 2002, 1996 and 2008 codes.
#include <cmath>

#include "calcore/NaoDu.h"
#include "crack_book.h"

using namespace crackbook;

namespace {
// Deflection coefficient of a support kind; kinds beyond 3 take 1/16.
float support_factor(int support) {
  switch (support) {
    case 0: return 1.0f / 4;
    case 1: return 5.0f / 48;
    case 2: return 0.077084f;
    default: return 1.0f / 16;
  }
}

void write_deflection_line(int support, float Mk, float l0, float B, float f) {
  switch (support) {
    case 0: NdFormula("f=M`k*mark(l,0,2)/(4*B)=%.0f**%.0f^2/(4**%.2f)=str(%.3f)*str(mm)", Mk, l0, B, f); break;
    case 1: NdFormula("f=5*M`k*mark(l,0,2)/(48*B)=5**%.0f**%.0f^2/(48**%.2f)=str(%.3f)*str(mm)", Mk, l0, B, f); break;
    case 2: NdFormula("f=0.077084*M`k*mark(l,0,2)/B=0.077084**%.0f**%.0f^2/%.2f=str(%.3f)*str(mm)", Mk, l0, B, f); break;
    default: NdFormula("f=M`k*mark(l,0,2)/(16*B)=%.0f**%.0f^2/(16**%.2f)=str(%.3f)*str(mm)", Mk, l0, B, f); break;
  }
}

// k*|M|*l0^2/B. A section without tension steel has no stiffness (B = 0) and
// no deflection can be formed from it: callers keep such sections away, and
// one that comes through gets no finite deflection that could pass a limit.
float deflection(int support, float M, float l0, float B) {
  return support_factor(support) * std::fabs(M) * l0 * l0 / B;
}

// gamma_f' with hf' limited to 0.2 h0; 0 for a rectangle.
float gamma_fc(const cross_nd* s, float h0) {
  if (s->type == 0) return 0;
  float hfc = s->hf_c;
  if (hfc > 0.2f * h0) hfc = 0.2 * h0;
  return (s->bf_c - s->b) * hfc / (s->b * h0);
}
}  // namespace

namespace crackstore {
float NaoDuSupportFactor(int support) { return support_factor(support); }
void NaoDuDeflectionLine(int support, float Mk, float l0, float B, float f) {
  write_deflection_line(support, Mk, l0, B, f);
}
float NaoDuDeflection(int support, float M, float l0, float B) { return deflection(support, M, l0, B); }
float NaoDuGammaFc(const cross_nd* s, float h0) { return gamma_fc(s, h0); }
}  // namespace crackstore

CJsNaoDu_OLD::CJsNaoDu_OLD()
    : m_fMk(0), m_fMq(0), m_fRouTe(0), m_fSigmaSk(0), m_fPsi(0), m_fTheta(0), m_fBs(0), m_fB(0), m_fF(0),
      m_bNoRouFloor(0), m_nItem(0) {}

void CJsNaoDu_OLD::GetNaoDuIndex() {
  m_nItem = 0;
  G_vsNewJss.GetIndex("NAODU_N1", m_nItem);
}

void CJsNaoDu_OLD::SetNaoDuIndex() {
  int v = 0;
  if (G_vsNewJss.GetIndex("NAODU_N1", v)) G_vsNewJss.SetIndex("NAODU_N1", m_nItem);
}

float CJsNaoDu_OLD::dqgd_gb(float M, cross_nd* s, bool code2002) {
  if (!s) return 0;
  const float h = s->h, b = s->b, As = s->As;
  const float h0 = h - s->a_s;
  const float rho = As / (b * h0);
  const float alphaE = s->Es / s->Ec;
  const float sigma = std::fabs(M) / (0.87 * h0 * As);
  const float ate = (s->type == 0 || s->type == 1) ? 0.5 * b * h : 0.5 * b * h + (s->bf - b) * s->hf;
  float rouTe = As / ate;
  if (rouTe < 0.01f && !(code2002 && m_bNoRouFloor)) rouTe = 0.01f;
  float psi;
  if (code2002 && std::fabs(sigma) < 0.00000001f)
    psi = 0.2f;
  else
    psi = 1.1 - 0.65 * s->ftk / (rouTe * sigma);
  const float low = code2002 ? 0.2f : 0.4f;
  if (psi < low) psi = low;
  if (psi > 1.0f) psi = 1.0f;
  const float gf = gamma_fc(s, h0);
  const float bs = s->Es * As * h0 * h0 / (1.15 * psi + 0.2 + 6 * alphaE * rho / (1 + 3.5 * gf));
  m_fBs = bs;
  m_fRouTe = rouTe;
  m_fPsi = psi;
  m_fSigmaSk = sigma;
  return bs;
}

float CJsNaoDu_OLD::dqgd(float M, cross_nd* s) { return dqgd_gb(M, s, false); }

float CJsNaoDu_2002::dqgd(float M, cross_nd* s) { return dqgd_gb(M, s, true); }

namespace {
float sg_bs(const cross_nd* s) {
  const float b = s->b, h0 = s->h - s->a_s;
  const float rho = s->As / (b * h0);
  const float alphaE = s->Es / s->Ec;
  const float gf = s->type == 0 ? 0.0f : (s->bf - b) * s->hf / (b * h0);
  const float gfc = gamma_fc(s, h0);
  return (0.025 + 0.28 * alphaE * rho) * (1 + 0.55 * gfc + 0.12 * gf) * s->Ec * b * h0 * h0 * h0;
}
}  // namespace

float CJsNaoDu_SG::dqgd(float, cross_nd* s) {
  if (!s) return 0;
  m_fBs = sg_bs(s);
  return m_fBs;
}

float CJsNaoDu_SG2008::dqgd(float, cross_nd* s) {
  if (!s) return 0;
  m_fBs = sg_bs(s);
  return m_fBs;
}

float CJsNaoDu_OLD::cqgd(float Mk, float Mq, cross_nd* s) {
  if (!s) return 0;
  const float b = s->b, h0 = s->h - s->a_s;
  const float rhoC = s->As_c / (b * h0);
  const float rho = s->As / (b * h0);
  if (std::fabs(rho) < 0.00001f) {
    m_fB = 0;
    return 0;
  }
  float theta = 1.6 + 0.4 * (rho - rhoC) / rho;
  if (theta > 2.0f) theta = 2.0f;
  if (theta < 1.6f) theta = 1.6f;
  if (s->type != 0 && s->bf_c == b && s->bf != b) s->type = 3;
  if (s->type == 3) theta = 1.2 * theta;
  m_fTheta = theta;
  const float bs = dqgd(Mk, s);
  const float B = std::fabs(Mk) * bs / (std::fabs(Mq) * (theta - 1) + std::fabs(Mk));
  m_fB = B;
  return B;
}

float CJsNaoDu_OLD::Cal(float Mk, float Mq, int support, cross_nd* s) {
  m_nItem = 0;
  G_vsNewJss.GetIndex("NAODU_N1", m_nItem);
  const float B = cqgd(Mk, Mq, s);
  NdText("　(%d)挠度f 计算：", ++m_nItem);
  const float l0 = s ? s->l0 : 0;
  const float f = deflection(support, Mk, l0, B);
  write_deflection_line(support, std::fabs(Mk), l0, B, f);
  m_fMk = Mk;
  m_fMq = Mq;
  m_fF = f;
  return f;
}

float CJsNaoDu_SG::Cal(float M, int support, cross_nd* s) {
  const float B = cqgd(M, M, s);
  const float f = deflection(support, M, s ? s->l0 : 0, B);
  m_fMq = M;
  m_fF3 = f;
  return f;
}

float CJsNaoDu_SG2008::Cal(float M, int support, cross_nd* s) {
  // Without tension steel there is no stiffness, whatever Bs an earlier call left.
  const float B = cqgd(M, M, s) != 0 ? 0.65f * m_fBs : 0.0f;
  const float f = deflection(support, M, s ? s->l0 : 0, B);
  m_fMq = M;
  m_fF3 = f;
  // This is the only deflection of the 2008 code, so it is also the one the
  // front end reports.
  m_fF = f;
  return f;
}
