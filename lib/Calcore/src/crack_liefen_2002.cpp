// Crack width by GB 50010-2002, by the hydraulic codes of 1996 and 2008, and
// for bar kind 138.
#include <cmath>

#include "calcore/JssItem.h"
#include "calcore/LieFen.h"
#include "crack_book.h"
#include "drawkit3d/messages.h"

using namespace crackbook;

namespace {
// The "LieFeng.stress" text: failing when the stress reached fyk.
void set_stress_var(CVarStore& vs, float sigma, float fyk) {
  if (sigma >= fyk)
    vs.SetVar("LieFeng.stress", "钢筋应力",
              "\x01"
              "06钢筋应力 = %.3f(N/mm^2~) >= f`yk~ = %.3f(N/mm^2~)。钢筋发生屈服，裂缝宽度计算无意义！",
              sigma, fyk);
  else
    vs.SetVar("LieFeng.stress", "钢筋应力", "钢筋应力 = %.3f(N/mm^2~) < f`yk~ = %.3f(N/mm^2~)。", sigma, fyk);
}

void set_width_var(CVarStore& vs, float w) { vs.SetVar("LieFeng.w", "裂缝宽度", "最大裂缝宽度：ω`max~= %.3f(mm)。", w); }

bool rejected(float N, float M, int kind, const cross_lf* s) {
  if (s->h <= 0.00001f || s->b <= 0.00001f) return true;
  if (kind == 3 && (std::fabs(M) < 1 || s->As < 1)) return true;
  if (kind == 4 && (std::fabs(N) < 1 || s->As < 1)) return true;
  return false;
}
}  // namespace

// ---------------------------------------------------------------- 2002 code

float CJsLieFen_2002::Cal(float N, float M, int kind, cross_lf* s) {
  m_bOverStress = 0;
  g_nJssItem = 1;
  if (!s) return 0;
  const float h = s->h, b = s->b, as = s->a_s, asc = s->a_s_c, As = s->As;
  const float h0 = h - as;
  if (rejected(N, M, kind, s)) return 0;
  const float e0 = std::fabs(M / N);
  if (kind == 4 && e0 / h0 <= 0.55f) {
    LfText("　(%d)根据规范(GB 50010-2002 第8.1.2 注2), 偏压计算时 e`0~/h`0~=(%.0f/%.0f)/%.3f=%.2f <= 0.55, "
           "不需要验算裂缝。",
           g_nJssItem++, std::fabs(M) / 1e6, std::fabs(N) / 1000, h0 / 1000, e0 / h0);
    m_fStress = 0;
    return 0;
  }
  LfText("　(%d)截面有效高度: ", g_nJssItem++);
  LfFormula("h`0=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
  float sigma = 0;
  switch (kind) {
    case 1:
      sigma = std::fabs(N) / As;
      LfText("　(%d)受拉钢筋应力计算, 根据《混凝土规范》式8.1.3-1: ", g_nJssItem++);
      LfFormula("greek(s)`sk=N`k/A`s=%.1f/%.0f=%.4f*mark(str(N/mm),,2)", std::fabs(N), As, sigma);
      break;
    case 2: {
      float e1 = e0 + h / 2 - asc;
      sigma = std::fabs(N) * e1 / ((h0 - asc) * As);
      LfText("　(%d)受拉钢筋应力计算, 根据《混凝土规范》式8.1.3-2: ", g_nJssItem++);
      LfFormula("e`0=M`k/N`k**1000=%.1f/%.1f**1000=%.0f*mm", std::fabs(M), std::fabs(N), e0);
      LfFormula("e'=h/2-a`s+e`0=%.0f-%.0f+%.0f=%.0f*mm", h / 2, asc, e0, e1);
      LfFormula("greek(s)`sk=N`k*e'/(A`s*(h`0-mark(a,s,')))=%.1f**%.0f/(%.0f**(%.0f-%.0f))=%.4f*mark(str(N/mm),,2)",
                std::fabs(N), e1, As, h0, asc, sigma);
      break;
    }
    case 3:
      sigma = std::fabs(M) / (0.87 * h0 * As);
      LfText("　(%d)受拉钢筋应力计算, 根据《混凝土规范》式8.1.3-3: ", g_nJssItem++);
      LfFormula("greek(s)`sk=M`k/(0.87*h`0*A`s)=%.1f/(%.2f**%.0f**%.0f)=%.4f*mark(str(N/mm),,2)", std::fabs(M), 0.87, h0,
                As, sigma);
      break;
    case 4: {
      LfText("　(%d)受拉钢筋应力计算, 根据《混凝土规范》式8.1.3-4: ", g_nJssItem++);
      float r = cal_zz(N, M, s);
      sigma = std::fabs(N) / (r * As);
      break;
    }
    default: break;
  }
  set_stress_var(m_vs, sigma, s->fyk);
  if (sigma >= s->fyk) {
    set_over_stress(sigma, s->fyk);
    LfText("　　 σ`sk~=%.4f > f`yk~=%.2fN/mm^2~, \x01"
           "06钢筋应力超限!",
           sigma, s->fyk);
  }
  LfText("　(%d)按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率, 根据《混凝土规范》式8.1.2-4: ", g_nJssItem++);
  const float bf = s->bf, hf = s->hf, bfc = s->bf_c, hfc = s->hf_c;
  float ate;
  if (kind == 1) {
    if (s->type == 1) {
      ate = b * h;
      LfFormula("A`te=b*h=%.0f**%.0f=%.0f*mm^2", b, h, ate);
    } else if (s->type == 4) {
      ate = b * h + (bf - b) * hf + (bfc - b) * hfc;
      LfFormula("A`te=b*h+(b`f-b)*h`f+(mark(b, f, ')-b)*mark(h, f, ')=%.0f**%.0f+(%.0f-%.0f)**%.0f+(%.0f-%.0f)**%.0f=%.0f*"
                "mm^2",
                b, h, bf, b, hf, bfc, b, hfc, ate);
    } else if (s->type == 2) {
      ate = b * h + (bfc - b) * hfc;
      LfFormula("A`te=b*h+(mark(b, f, ')-b)*mark(h, f, ')=%.0f**%.0f+(%.0f-%.0f)**%.0f=%.0f*mm^2", b, h, bfc, b, hfc, ate);
    } else {
      ate = b * h + (bf - b) * hf;
      LfFormula("A`te=b*h+(b`f-b)*h`f=%.0f**%.0f+(%.0f-%.0f)**%.0f=%.0f*mm^2", b, h, bf, b, hf, ate);
    }
  } else if (s->type == 1 || s->type == 2) {
    ate = 0.5 * b * h;
    LfFormula("A`te=0.5*b*h=%.1f**%.0f**%.0f=%.0f*mm^2", 0.5, b, h, ate);
  } else {
    ate = 0.5 * b * h + (bf - b) * hf;
    LfFormula("A`te=0.5*b*h+(b`f-b)*h`f=%.1f**%.0f**%.0f+(%.0f-%.0f)**%.0f=%.0f*mm^2", 0.5, b, h, bf, b, hf, ate);
  }
  float rouTe = As / ate;
  LfFormula("greek(r)`te=A`s/A`te=%.0f/%.0f=%.4f", As, ate, rouTe);
  if (rouTe < 0.01f) {
    LfText("　　 ρ`te~=%.4f < 0.01, 取ρ`te~=0.01", rouTe);
    rouTe = 0.01f;
  }
  float psi;
  if (s->repeated == 1) {
    psi = 1;
    LfText("　(%d)裂缝间纵向受拉钢筋应变不均匀系数,按规范(8.1.2)", g_nJssItem++);
    LfText("　   对直接承受重复荷载的构件，取ψ=1。");
  } else {
    LfText("　(%d)裂缝间纵向受拉钢筋应变不均匀系数, 根据《混凝土规范》式8.1.2-2: ", g_nJssItem++);
    psi = 1.1 - 0.65 * s->ftk / (rouTe * sigma);
    LfFormula("greek(y)=1.1-0.65*f`tk/(greek(r)`te*greek(s)`sk)=1.1-0.65**%.2f/(%.4f**%.4f)=%.4f", s->ftk, rouTe, sigma,
              psi);
    if (psi < 0.2f) {
      LfText("　　 ψ=%.4f < 0.2, 取ψ=0.2", psi);
      psi = 0.2f;
    }
    if (psi > 1) {
      LfText("　　 ψ=%.4f > 1, 取ψ=1", psi);
      psi = 1;
    }
  }
  float w = crack_w(kind, sigma, rouTe, psi, s);
  if (s->crane == 1) {
    w = 0.85 * w;
    LfText("　　 按规范(8.1.2)，对承受吊车重复荷载但不需要作疲劳验算的受弯构件，\n");
    LfText("　　 最大裂缝宽度可乘以系数0.85。(W`max~=%.3f×0.85=%.3fmm)", w / 0.85, w);
  }
  set_width_var(m_vs, w);
  m_fStress = sigma;
  m_fRouTe = rouTe;
  m_fPsi = psi;
  m_fWmax = w;
  return w;
}

float CJsLieFen_2002::crack_w(int kind, float sigma, float rouTe, float psi, cross_lf* s) {
  float c = s->c;
  if (c < 20) c = 20;
  if (c > 65) c = 65;
  const float nu = s->nu;
  const float deq = s->d / nu;
  LfText("　   受拉区纵向钢筋的相对粘结特性系数ν`i~=%.1f", nu);
  LfText("　   受拉区纵向钢筋的等效直径d`eq~: ");
  LfFormula("d`eq=sum(n`i*mark(d,i,2))/sum(n`i*greek(n)`i*d`i)=%.0f*mm", deq);
  LfText("　(%d)最大裂缝宽度计算, 根据《混凝土规范》式8.1.2-1: ", g_nJssItem++);
  const float acr = kind == 1 ? 2.7f : (kind == 2 ? 2.4f : 2.1f);
  const float w = acr * psi * (sigma / s->Es) * (1.9 * c + 0.08 * deq / rouTe);
  LfFormula("greek(w)`max=greek(a)`cr*greek(Y)*((greek(s)`sk)/E`s)*brace(,,1.9*c+0.08*((d`eq)/greek(r)`te)");
  if (kind == 1)
    LfFormula("=2.7**%.4f**(%.2f/%.0f)*brace(,,1.9**%.0f+0.08**(%.1f/%.4f))=%.3f*mm", psi, sigma, s->Es, c, deq, rouTe, w);
  else if (kind == 2)
    LfFormula("=2.4**%.4f**(%.2f/%.0f)*brace(,,1.9**%.0f+0.08**(%.1f/%.4f))=%.3f*mm", psi, sigma, s->Es, c, deq, rouTe, w);
  else
    LfFormula("=2.1**%.4f**(%.2f/%.0f)*brace(,,1.9**%.0f+0.08**(%.1f/%.4f))=%.3f*mm", psi, sigma, s->Es, c, deq, rouTe, w);
  return w;
}

// ------------------------------------------------------ hydraulic codes

namespace {
// Steel stress of the hydraulic codes for kinds 1 to 3 (kind 4 goes through cal_zz).
float sg_stress(float N, float M, int kind, const cross_lf* s) {
  const float h = s->h, as = s->a_s, h0 = h - as;
  switch (kind) {
    case 1: return std::fabs(N) / s->As;
    case 2: {
      const float e0 = std::fabs(M / N);
      if (e0 <= h / 2 - as) return (std::fabs(N) / s->As) * (1 - 1.1 * (h / 2 - as - e0) / h0);
      return (std::fabs(N) / s->As) * (1 + 1.1 * (e0 - h / 2 + as) / h0);
    }
    case 3: return std::fabs(M) / (0.87 * h0 * s->As);
    default: return 0;
  }
}

// rho_te of the hydraulic codes: the tension zone around the bars, capped at
// the gross section, with the floor 0.03.
float sg_rou_te(int kind, const cross_lf* s) {
  const float h = s->h, b = s->b, as = s->a_s, asc = s->a_s_c;
  const float bf = s->bf, hf = s->hf, bfc = s->bf_c, hfc = s->hf_c;
  float A;
  switch (s->type) {
    case 4: A = b * h + (bf - b) * hf + (bfc - b) * hfc; break;
    case 2: A = b * h + (bfc - b) * hfc; break;
    case 3: A = b * h + (bf - b) * hf; break;
    default: A = b * h; break;
  }
  float ate;
  if (kind == 1) {
    const float a = as > asc ? as : asc;
    float L;
    switch (s->type) {
      case 2: L = (bfc - b) + (bfc - 2 * asc) + 2 * (hfc - 2 * asc) + 2 * (h - hfc - as + asc); break;
      case 3: L = (bf - b) + (bf - 2 * as) + 2 * (hf - 2 * as) + 2 * (h - hf - asc + as); break;
      case 4:
        L = (bf - b) + (bf - 2 * as) + 2 * (hf - 2 * as) + 2 * (h - hf - hfc + as + asc) + (bfc - b) + (bfc - 2 * asc) +
            2 * (hfc - 2 * asc);
        break;
      default: L = 2 * ((h + b) - 2 * (as + asc)); break;
    }
    ate = 2 * a * L;
  } else {
    const float width = (s->type == 3 || s->type == 4) ? bf : b;
    ate = 2 * as * width;
  }
  if (ate > A) ate = A;
  float rouTe = s->As / ate;
  if (rouTe < 0.03f) rouTe = 0.03f;
  return rouTe;
}
}  // namespace

float CJsLieFen_SG::Cal(float N, float M, int kind, cross_lf* s) {
  m_bOverStress = 0;
  if (!s || rejected(N, M, kind, s)) return 0;
  float sigma;
  if (kind == 4) {
    float r = cal_zz(N, M, s);
    sigma = std::fabs(N) / (r * s->As);
  } else {
    sigma = sg_stress(N, M, kind, s);
  }
  if (sigma >= s->fyk) set_over_stress(sigma, s->fyk);
  set_stress_var(m_vs, sigma, s->fyk);
  const float rouTe = sg_rou_te(kind, s);
  float w = crack_w(kind, sigma, rouTe, 0, s);
  if (s->crane == 1) w = 0.85 * w;
  set_width_var(m_vs, w);
  m_fStress = sigma;
  m_fRouTe = rouTe;
  m_fWmax = w;
  return w;
}

float CJsLieFen_SG::crack_w(int kind, float sigma, float rouTe, float, cross_lf* s) {
  float c = s->c;
  if (c < 20) c = 20;
  if (c > 65) c = 65;
  const float alpha = kind == 1 ? 1.3f : (kind == 2 ? 1.15f : 1.0f);
  const float k = m_nOption ? 1.5f : 1.6f;
  return alpha * s->nu * k * (sigma / s->Es) * (3 * c + 0.1 * s->d / rouTe);
}

float CJsLieFen_SG2008::Cal(float N, float M, int kind, cross_lf* s) {
  m_bOverStress = 0;
  if (!s || rejected(N, M, kind, s)) return 0;
  if (kind == 4) {
    const float e0 = std::fabs(M / N), h0 = s->h - s->a_s;
    if (e0 / h0 <= 0.55f) {
      tell_error(0, "根据规范，偏压计算时 e0/h0 <= 0.55,不需要验算裂缝\n");
      m_fStress = 0;
      return 0;
    }
  }
  float sigma;
  if (kind == 4) {
    float r = cal_zz(N, M, s);
    sigma = std::fabs(N) / (r * s->As);
  } else {
    sigma = sg_stress(N, M, kind, s);
  }
  if (sigma >= s->fyk) set_over_stress(sigma, s->fyk);
  set_stress_var(m_vs, sigma, s->fyk);
  const float rouTe = sg_rou_te(kind, s);
  float w = crack_w(kind, sigma, rouTe, s);
  if (s->crane == 1) w = 0.85 * w;
  set_width_var(m_vs, w);
  m_fStress = sigma;
  m_fRouTe = rouTe;
  m_fWmax = w;
  return w;
}

float CJsLieFen_SG2008::crack_w(int kind, float sigma, float rouTe, cross_lf* s) {
  float c = s->c;
  if (c > 65) c = 65;
  float alpha = 0;
  if (kind == 1) alpha = 2.7f;
  else if (kind == 2) alpha = 2.4f;
  else if (kind == 3 || kind == 4) alpha = 2.1f;
  return alpha * (sigma / s->Es) * (30 + c + 0.07 * s->d / rouTe);
}

// ----------------------------------------------------------- bar kind 138

CJsLieFen_gps::CJsLieFen_gps() : m_fAlpha1(0), m_fBeta(0) {}
CJsLieFen_gps::~CJsLieFen_gps() = default;

float CJsLieFen_gps::Cal(float N, float M, int kind, cross_lf* s) {
  m_bOverStress = 0;
  if (!s || rejected(N, M, kind, s)) return 0;
  const float h = s->h, b = s->b, As = s->As;
  const float h0 = h - s->a_s;
  const float e0 = std::fabs(N) > 0.000001f ? std::fabs(M / N) : 1.0f;
  m_fAlpha1 = 0;
  m_fBeta = 1.0f;
  g_nJssItem = 1;
  float sigma = 0;
  switch (kind) {
    case 1: sigma = std::fabs(N) / As; break;
    case 2: {
      const float z = h0 - s->a_s;
      sigma = (std::fabs(M) + 0.5 * std::fabs(N) * z) / (z * As);
      m_fAlpha1 = 0.28 / (1 + 2 * e0 / h0);
      m_fBeta = 1 + 0.35 * h0 / e0;
      break;
    }
    case 3:
      sigma = std::fabs(M) / (0.87 * As * h0);
      LfText("　(%d)受拉钢筋应力计算", g_nJssItem++);
      LfText("　　σ`sq~=M`q~/(0.87h`0~A`s~)=%.0f/(0.87×%.0f×%.0f)=%.2fN/mm^2~", std::fabs(M), h0, As, sigma);
      break;
    case 4:
      sigma = (std::fabs(M) - 0.35 * std::fabs(N) * (h0 - 0.3 * e0)) / (0.87 * As * h0);
      m_fBeta = 1 - 0.2 * h0 / e0;
      break;
    default: break;
  }
  if (sigma >= s->fyk) {
    set_over_stress(sigma, s->fyk);
    LfText("　　 > f`yk~=%.2fN/mm^2~, \x01"
           "06钢筋应力超限!",
           s->fyk);
  }
  LfText("　(%d)按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率", g_nJssItem++);
  float ate;
  if (kind == 1) {
    if (s->type == 1) ate = b * h;
    else if (s->type == 4) ate = b * h + (s->bf - b) * s->hf + (s->bf_c - b) * s->hf_c;
    else if (s->type == 2) ate = b * h + (s->bf_c - b) * s->hf_c;
    else ate = b * h + (s->bf - b) * s->hf;
  } else if (s->type == 1) {
    ate = 0.5 * b * h;
    LfText("　　ρ`te~=A`s~/A`te~=A`s~/(0.5bh)=%.0f/(0.5×%.0f×%.0f)=%.4f", As, b, h, As / ate);
  } else if (s->type == 2) {
    ate = 0.5 * b * h;
  } else {
    ate = 0.5 * b * h + (s->bf - b) * s->hf;
  }
  const float rouTe = As / ate;
  LfText("　(%d)裂缝间受拉钢筋应变不均匀系数", g_nJssItem++);
  float psi = 1.1 - 0.65 * s->ftk / (rouTe * sigma * m_fBeta);
  LfFormula("greek(y)=1.1-0.65*f`tk/(greek(r)`te*greek(s)`sq)=1.1-0.65**%.2f/(%.4f**%.4f**%.4f)=%.4f", s->ftk, rouTe,
            sigma, m_fBeta, psi);
  if (psi < 0.4f) {
    psi = 0.4f;
    LfText("　　 < 0.4, 取ψ=0.4");
  }
  if (psi > 1) {
    psi = 1;
    LfText("　　 > 1, 取ψ=1");
  }
  const float w = crack_w(kind, sigma, rouTe, psi, s);
  m_fStress = sigma;
  m_fRouTe = rouTe;
  m_fPsi = psi;
  m_fWmax = w;
  return w;
}

float CJsLieFen_gps::crack_w(int, float sigma, float rouTe, float psi, cross_lf* s) {
  LfText("　(%d)最大裂缝宽度计算", g_nJssItem++);
  const float w = 1.8 * psi * (sigma / s->Es) * (1.5 * s->c + 0.11 * s->d / rouTe) * (1 + m_fAlpha1) * s->nu;
  LfFormula("greek(w)`max=1.8*greek(Y)*((greek(s)`sq)/E`s)*brace(,,1.5*c+0.11*(d/greek(r)`te))*brace(,,1+greek(a)`1)*v");
  LfFormula("=1.8**%.4f**(%.2f/%.0f)*brace(,,1.5**%.0f+0.11**(%.0f/%.4f))*brace(,,1+%.4f)**%.1f=%.4f*mm", psi, sigma,
            s->Es, s->c, s->d, rouTe, m_fAlpha1, s->nu, w);
  return w;
}
