// Stiffness and deflection by GB 50010-2010, prestressed members included.
#include <cmath>

#include "calcore/NaoDu.h"
#include "crack_book.h"

using namespace crackbook;

namespace crackstore {
void NaoDuDeflectionLine(int support, float Mk, float l0, float B, float f);
float NaoDuDeflection(int support, float M, float l0, float B);
}  // namespace crackstore

namespace {
void empty_line() { NdText("%s", ""); }
}  // namespace

CJsNaoDu_2010::CJsNaoDu_2010() : m_fMcr(0), m_nItem(0) {}
CJsNaoDu_2010::~CJsNaoDu_2010() = default;

float CJsNaoDu_2010::GetGama(cross_nd* s) {
  const float b = s->b;
  float gm = 1.55f;
  if (s->type >= 1 && s->type <= 3) {
    const bool comp = std::fabs(s->bf_c - b) > 0.0001f;
    const bool tens = std::fabs(s->bf - b) > 0.0001f;
    const bool wide = s->bf / b > 2;
    if (!comp && !tens) gm = 1.55f;
    else if (comp && !tens) gm = 1.50f;
    else if (!comp && tens) gm = wide ? 1.40f : 1.50f;
    else gm = wide ? 1.35f : 1.45f;
  }
  float h = s->h;
  if (h < 400) h = 400;
  if (h > 1600) h = 1600;
  const float gamma = (0.7 + 120 / h) * gm;
  NdText("　   混凝土构件的截面抵抗矩塑性影响系数γ，根据《混凝土规范》7.2.4:");
  NdFormula("greek(g)=(0.7+120/h)*greek(g)`m=(0.7+120/%.0f)**%.2f=%.2f", h, gm, gamma);
  return gamma;
}

float CJsNaoDu_2010::dqgd(float M, cross_nd* s) {
  m_nItem = 0;
  G_vsNewJss.GetIndex("NAODU_N1", m_nItem);
  m_fMcr = 0;
  if (!s) return 0;
  const float h = s->h, b = s->b, As = s->As, as = s->a_s;
  const float h0 = h - as;
  const float rho = As / (b * h0);
  const float alphaE = s->Es / s->Ec;
  float hfc = s->hf_c;
  if (hfc > 0.2f * h0) hfc = 0.2 * h0;
  const float gfc = s->type == 0 ? 0.0f : (s->bf_c - b) * hfc / (b * h0);

  if (s->prestress == 1) {
    const float bs = 0.85 * s->Ec * s->I0;
    NdText("　(%d)预应力混凝土受弯要求不出现裂缝的构件短期刚度B`s~，根据《混凝土规范》式7.2.3-2: ", ++m_nItem);
    NdFormula("B`s=0.85*E`c*I`0=0.85**%.3f**%.0f=str(%E)*str(N.mm)^2", s->Ec, s->I0, bs);
    empty_line();
    m_fBs = bs;
    return bs;
  }
  if (s->prestress == 2) {
    NdText("　(%d)预应力混凝土受弯允许出现裂缝的构件短期刚度B`s~: ", ++m_nItem);
    const float gamma = GetGama(s);
    const float mcr = (s->sigma_pc + gamma * s->ftk) * s->W0;
    m_fMcr = mcr;
    // A moment below the cracking moment leaves the section uncracked: kcr
    // cannot exceed 1 (and Bs cannot exceed 0.85 Ec I0).
    float kcr = 1;
    if (std::fabs(M) > 0) kcr = mcr / M;
    if (kcr > 1) kcr = 1;
    NdText("　   构件正截面开裂弯矩M`cr~");
    NdFormula("M`str(cr)=(greek(s)`str(pc)+greek(g)*f`str(tk))*W`0=(%.2f+%.2f**%.2f)**str(%E)=str(%E)*str(N.mm)",
              s->sigma_pc, gamma, s->ftk, s->W0, mcr);
    NdFormula("k`str(cr)=M`str(cr)/M`k=str(%E)/str(%E)=%.2f", mcr, M, kcr);
    const float omega = (1 + 0.21 / (alphaE * rho)) * (1 + 0.45 * gfc) - 0.7;
    const float bs = 0.85 * s->Ec * s->I0 / (kcr + (1 - kcr) * omega);
    NdFormula("greek(w)=(1+0.21/(greek(a)`E*greek(r)))*(1+0.45*greek(g)`f)-0.7=(1+0.21/(%.3f**%.4f))**(1+0.45**%.2f)-0.7=%"
              ".2f",
              alphaE, rho, gfc, omega);
    NdFormula("B`s=0.85*E`c*I`0/(k`str(cr)+(1-k`str(cr))*greek(w))=0.85**%.3f**str(%E)/(%.3f+(1-%.3f)**%.3f)=str(%E)*str(N."
              "mm)^2",
              s->Ec, s->I0, kcr, kcr, omega, bs);
    empty_line();
    m_fBs = bs;
    return bs;
  }

  NdText("　(%d)截面有效高度：", ++m_nItem);
  NdFormula("h`0=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
  empty_line();
  const float sigma = std::fabs(M) / (0.87 * h0 * As);
  NdText("　(%d)计算构件纵向受拉钢筋的等效应力σ`sk~，根据《混凝土规范》式7.1.4-3计算：", ++m_nItem);
  if (s->use_mk)
    NdFormula("Greek(s)`str(sk)=M`k/(0.87*h`0*A`s)=%.2f/(0.87**%.0f**%.0f)=%.2f*str(N/mm)^2", std::fabs(M), h0, As, sigma);
  else
    NdFormula("Greek(s)`str(sk)=M`q/(0.87*h`0*A`s)=%.2f/(0.87**%.0f**%.0f)=%.2f*str(N/mm)^2", std::fabs(M), h0, As, sigma);
  if (s->fyk + 0.0001f < sigma)
    NdText("　   \x01"
           "06纵向受拉钢筋的等效应力σ`sk~= %.2f N/mm^2~ > %.2f N/mm^2",
           sigma, s->fyk);
  empty_line();
  NdText("　(%d)按有效受拉混凝土截面面积计算纵向受拉钢筋配筋率ρ`te~：", ++m_nItem);
  float ate;
  if (s->type == 2 || s->type == 3) {
    ate = 0.5 * b * h + (s->bf - b) * s->hf;
    if (M > 0)
      NdFormula("A`str(te)=0.5*b*h+(b`f-b)*h`f=0.5*%.0f*%.0f+(%.0f-%.0f)*%.0f=%.0f*mm^2", b, h, s->bf, b, s->hf, ate);
    else
      NdFormula("A`str(te)=0.5*b*h+(mark(b,f,')-b)*mark(h,f,')=0.5*%.0f*%.0f+(%.0f-%.0f)*%.0f=%.0f*mm^2", b, h, s->bf, b,
                s->hf, ate);
  } else {
    ate = 0.5 * b * h;
    NdFormula("A`str(te)=0.5*b*h=0.5**%.0f**%.0f=%.0f*mm^2", b, h, ate);
  }
  float rouTe = As / ate;
  NdFormula("greek(r)`str(te)=A`s/A`str(te)=%.0f/%.0f=%.2f%%", As, ate, 100 * rouTe);
  if (m_bNoRouFloor == 0 && rouTe < 0.01f) {
    NdText("　   因为ρ`te~=%.4f<=0.01, 取ρ`te~=0.01(《混凝土规范》7.1.2)", rouTe);
    rouTe = 0.01f;
  }
  empty_line();
  NdText("　(%d)裂缝间纵向受拉钢筋应变不均匀系数ψ，根据《混凝土规范》7.1.2计算：", ++m_nItem);
  float psi;
  if (s->repeated) {
    psi = 1;
    NdText("　   因为承受重复荷载，所以ψ取1.0");
  } else {
    if (std::fabs(sigma) >= 0.00000001f) {
      psi = 1.1 - 0.65 * s->ftk / (rouTe * sigma);
      NdFormula("greek(y)=1.1-0.65*f`str(tk)/(greek(r)`str(te)*greek(s)`str(sk))=1.1-0.65**%.3f/(%.5f**%.4f)=%.3f", s->ftk,
                rouTe, sigma, psi);
    } else {
      psi = 0.2f;
      NdText("　   纵向受拉钢筋等效应力为0，ψ取0.2");
    }
    if (psi < 0.2f) {
      NdText("　   ψ小于0.2，ψ取0.2");
      psi = 0.2f;
    }
    if (psi > 1) {
      NdText("　   ψ大于1.0，ψ取1.0");
      psi = 1;
    }
  }
  empty_line();
  NdText("　(%d)短期刚度B`s~，根据《混凝土规范》7.2.3 计算：", ++m_nItem);
  NdFormula("greek(r)=A`s/(b*h`0)=%.0f/(%.0f**%.0f)=%.3f", As, b, h0, rho);
  if (s->type == 0)
    NdFormula("mark(greek(g),f,')=0.0");
  else if (M > 0)
    NdFormula("mark(greek(g),f,')=(mark(b,f,')-b)*mark(h,f,')/(b*h`0)=(%.0f-%.0f)**%.0f/(%.0f**%.0f)=%.3f", s->bf_c, b, hfc,
              b, h0, gfc);
  else
    NdFormula("mark(greek(g),f,')=(b`f-b)*h`f/(b*h`0)=(%.0f-%.0f)**%.0f/(%.0f**%.0f)=%.3f", s->bf_c, b, hfc, b, h0, gfc);
  const float bs = s->Es * As * h0 * h0 / (1.15 * psi + 0.2 + 6 * alphaE * rho / (1 + 3.5 * gfc));
  // The line shows the factor 1.15 that the stiffness uses.
  NdFormula("B`s=(E`s*A`s*mark(h,0,2))/(1.15*greek(y)+0.2+(6*greek(a)`E*greek(r))/(1+3.5*mark(greek(g),f,')))=(%.0f**%.0f**%"
            ".0f^2)/(1.15**%.3f+0.2+(6**%.3f**%.3f)/(1`+3.5**%.3f))=str(%.6E)*str(N.mm)^2",
            s->Es, As, h0, psi, rho, alphaE, gfc, bs);
  empty_line();
  m_fBs = bs;
  m_fRouTe = rouTe;
  m_fPsi = psi;
  m_fSigmaSk = sigma;
  G_vsNewJss.SetIndex("NAODU_N1", m_nItem);
  return bs;
}

float CJsNaoDu_2010::cqgd(float Mk, float Mq, cross_nd* s) {
  empty_line();
  if (!s) return 0;
  if (s->use_mk == 0) Mk = Mq;
  const float bs = dqgd(Mk, s);
  NdText("　(%d)挠度增大的影响系数θ，根据《混凝土规范》7.2.5 计算：", ++m_nItem);
  float theta;
  if (s->prestress == 1 || s->prestress == 2) {
    theta = 2.0f;
    NdText("　   预应力混凝土受弯构件θ取2.0");
  } else {
    const float b = s->b, h0 = s->h - s->a_s;
    const float rhoC = s->As_c / (b * h0);
    const float rho = s->As / (b * h0);
    NdFormula("greek(r)^'=mark(A,s,')/(b*h`0)=%.0f/(%.0f**%.0f)=%.2f%%", s->As_c, b, h0, 100 * rhoC);
    if (std::fabs(rho) < 0.00001f) {
      m_fB = 0;
      return 0;
    }
    theta = 1.6 + 0.4 * (rho - rhoC) / rho;
    NdFormula("greek(q)=min(2.0, max(1.6, 1.6+0.4*(greek(r)-greek(r)^')/greek(r)))=min(2.0, max(1.6, 1.6+0.4**(%.2f-%.2f)/"
              "%.2f))=%.2f",
              100 * rho, 100 * rhoC, 100 * rho, theta);
    if (theta > 2.0f) theta = 2.0f;
    if (theta < 1.6f) theta = 1.6f;
    if (s->type != 0 && s->bf_c == b && s->bf != b) s->type = 3;
    if (s->type == 3) {
      theta = 1.2 * theta;
      NdText("　   翼缘在受拉区的倒T形截面，θ应增加20%%，θ=%.2f", theta);
    }
  }
  m_fTheta = theta;
  empty_line();
  const float B = std::fabs(Mk) * bs / (std::fabs(Mq) * (theta - 1) + std::fabs(Mk));
  m_fB = B;
  NdText("　(%d)长期作用影响刚度B，根据《混凝土规范》7.2.2 计算：", ++m_nItem);
  if (s->use_mk)
    NdFormula("B=M`k*B`s/(M`q*(greek(q)-1)+M`k)=%.0f**%.2f/(%.0f**(%.2f-1)+%.0f)=str(%.6E)*str(N.mm)^2", std::fabs(Mk), bs,
              std::fabs(Mq), theta, std::fabs(Mk), B);
  else
    NdFormula("B=B`s/greek(q)=%.2f/%.2f=str(%.6E)*str(N.mm)^2", bs, theta, B);
  empty_line();
  G_vsNewJss.SetIndex("NAODU_N1", m_nItem);
  return B;
}

float CJsNaoDu_2010::Cal(float Mk, float Mq, int support, cross_nd* s) {
  if (s && s->use_mk == 0) Mk = Mq;
  const float B = cqgd(Mk, Mq, s);
  NdText("　(%d)挠度f 计算：", ++m_nItem);
  const float l0 = s ? s->l0 : 0;
  const float f = crackstore::NaoDuDeflection(support, Mk, l0, B);
  crackstore::NaoDuDeflectionLine(support, std::fabs(Mk), l0, B, f);
  empty_line();
  m_fMk = Mk;
  m_fMq = Mq;
  m_fF = f;
  G_vsNewJss.SetIndex("NAODU_N1", m_nItem);
  return f;
}
