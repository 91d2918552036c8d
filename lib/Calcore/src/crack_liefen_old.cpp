// Crack width by the 1989 code, the shared result block of every edition and
// the steel-stress ratio of eccentric compression.
#include <cmath>
#include <cstring>

#include "calcore/LieFen.h"
#include "crack_book.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"

using namespace crackbook;

namespace crackstore {
// The report variables every crack-width object and the front end start with.
void InitLieFengVars(CVarStore& vs) {
  vs.SetVar("LieFeng.bPianYa", "是否为e0/h0<0.55的偏压构件:0－不是1－是", "%d", 0);
  vs.SetVar("LieFeng.stress", "钢筋应力", nullptr);
  vs.SetVar("LieFeng.w", "裂缝宽度", "%s",
            "\x01"
            "06未进行裂缝计算！请检查截面尺寸、有效高度、弯矩荷载、受拉钢筋面积是否为0。");
}
}  // namespace crackstore

CJsLieFen_OLD::CJsLieFen_OLD() : m_fStress(0), m_fRouTe(0), m_fPsi(0), m_fWmax(0), m_bOverStress(0) {
  std::memset(m_szMsg, 0, sizeof m_szMsg);
  crackstore::InitLieFengVars(m_vs);
}

CJsLieFen_OLD::CJsLieFen_OLD(const CJsLieFen_OLD& o)
    : m_vs(o.m_vs), m_fStress(o.m_fStress), m_fRouTe(o.m_fRouTe), m_fPsi(o.m_fPsi), m_fWmax(o.m_fWmax),
      m_bOverStress(o.m_bOverStress) {
  std::memcpy(m_szMsg, o.m_szMsg, sizeof m_szMsg);
}

CJsLieFen_OLD& CJsLieFen_OLD::operator=(const CJsLieFen_OLD& o) {
  if (this == &o) return *this;
  m_vs = o.m_vs;
  m_fStress = o.m_fStress;
  m_fRouTe = o.m_fRouTe;
  m_fPsi = o.m_fPsi;
  m_fWmax = o.m_fWmax;
  m_bOverStress = o.m_bOverStress;
  std::memcpy(m_szMsg, o.m_szMsg, sizeof m_szMsg);
  return *this;
}

CJsLieFen_OLD::~CJsLieFen_OLD() = default;

int CJsLieFen_OLD::if_CJCX() { return m_bOverStress == 1 ? 1 : 0; }

void CJsLieFen_OLD::Out_CJCX(FILE* file) {
  if (m_bOverStress != 1) return;
  char text[300];
  std::snprintf(text, sizeof text, "%s", m_szMsg);
  VarnothScript_Text(file, text, 255, 1.0f);
}

void CJsLieFen_OLD::set_over_stress(float sigma, float fyk) {
  std::snprintf(m_szMsg, sizeof m_szMsg, "钢筋应力 = %.2f(N/mm*mm) >= fyk = %.2f (N/mm*mm)\n", sigma, fyk);
  m_bOverStress = 1;
}

float CJsLieFen_OLD::Cal(float N, float M, int kind, cross_lf* s) {
  m_bOverStress = 0;
  if (!s) return 0;
  if (s->h <= 0.00001f || s->b <= 0.00001f) return 0;
  if (kind == 3 && (std::fabs(M) < 1 || s->As < 1)) return 0;
  if (kind == 4 && (std::fabs(N) < 1 || s->As < 1)) return 0;
  const float h = s->h, b = s->b;
  const float h0 = h - s->a_s;
  float sigma = 0;
  switch (kind) {
    case 1: sigma = std::fabs(N) / s->As; break;
    case 2: {
      float e1 = std::fabs(M / N) + h / 2 - s->a_s_c;
      sigma = std::fabs(N) * e1 / ((h0 - s->a_s_c) * s->As);
      break;
    }
    case 3: sigma = std::fabs(M) / (0.87 * h0 * s->As); break;
    case 4: {
      float r = cal_zz(N, M, s);
      sigma = std::fabs(N) / (r * s->As);
      break;
    }
    default: break;
  }
  if (sigma >= s->fyk) set_over_stress(sigma, s->fyk);
  float ate;
  if (kind == 1) {
    if (s->type == 1) ate = b * h;
    else if (s->type == 4) ate = b * h + (s->bf - b) * s->hf + (s->bf_c - b) * s->hf_c;
    else if (s->type == 2) ate = b * h + (s->bf_c - b) * s->hf_c;
    else ate = b * h + (s->bf - b) * s->hf;
  } else {
    if (s->type == 1 || s->type == 2) ate = 0.5 * b * h;
    else ate = 0.5 * b * h + (s->bf - b) * s->hf;
  }
  float rouTe = s->As / ate;
  if (rouTe < 0.01f) rouTe = 0.01f;
  float psi = 1.1 - 0.65 * s->ftk / (rouTe * sigma);
  if (psi < 0.4f) psi = 0.4f;
  if (psi > 1.0f) psi = 1.0f;
  float w = crack_w(kind, sigma, rouTe, psi, s);
  if (s->crane == 1) w = 0.85 * w;
  m_fStress = sigma;
  m_fRouTe = rouTe;
  m_fPsi = psi;
  m_fWmax = w;
  return w;
}

float CJsLieFen_OLD::crack_w(int kind, float sigma, float rouTe, float psi, cross_lf* s) {
  float c = s->c < 20 ? 20 : s->c;
  float alpha = kind == 1 ? 2.7f : (kind == 2 ? 2.4f : 2.1f);
  float w = alpha * psi * (sigma / s->Es) * (2.7 * c + 0.1 * s->d / rouTe) * s->nu;
  return w;
}

float CJsLieFen_OLD::cal_zz(float N, float M, cross_lf* s) {
  const float h = s->h, b = s->b, as = s->a_s;
  const float bfc = s->bf_c, bf = s->bf, hf = s->hf;
  float hfc = s->hf_c;
  float y;
  if (s->type == 1) {
    y = h / 2;
  } else if (s->type == 2) {
    y = (b * h * h / 2 + (bfc - b) * hfc * (h - hfc / 2)) / (b * h + (bfc - b) * hfc);
  } else {
    y = (b * h * h / 2 + (bfc - b) * hfc * (h - hfc / 2) + (bf - b) * hf * hf / 2) /
        (b * h + (bfc - b) * hfc + (bf - b) * hf);
  }
  const float ys = y - as;
  const float h0 = h - as;
  const float e0 = std::fabs(M / N);
  if (e0 / h0 <= 0.55f) tell_error(0, "根据规范，偏压计算时 e0/h0 <= 0.55,不需要验算裂缝\n");
  LfFormula("e`0=M`k/N`k=%.2f/%.2f=%.3f*m=%.1f*mm", M * 1e-6, std::fabs(N) * 0.001, e0 * 0.001, e0);
  const float l0 = s->l0;
  float etas = 1 + 0.00025 * h0 * l0 * l0 / (e0 * h * h);
  if (l0 / h <= 14) {
    etas = 1.0f;
    LfFormula("l`0/h=%.0f/%.0f=%.1f<=%.0f", l0, h, l0 / h, 14.0);
    LfText("　　取η`s~=1.0");
  } else {
    LfFormula("greek(h)`s=1+1/(4000*(e`0/h`0))*(l`0/h)^2=%.0f+%.0f/(%.0f**(%.0f/%.0f))**(%.0f/%.0f)^2=%.4f", 1.0, 1.0,
              4000.0, e0, h0, l0, h, etas);
  }
  const float e = etas * e0 + ys;
  // The book keeps the half-height form of the line for every shape; only its
  // value carries the flanged centroid.
  LfFormula("y`s=h/2-a`s=%.0f/%.0f-%.0f=%.0f*mm", h, 2.0, as, ys);
  LfFormula("e=greek(h)`s*e`0+y`s=%.4f**%.0f+%.0f=%.0f*mm", etas, e0, ys, e);
  if (0.2f * h0 < hfc) {
    LfFormula("mark(h,f,')=%.0f*mm>0.2*h`0=%.1f**%.0f=%.0f*mm", hfc, 0.2, h0, 0.2 * h0);
    LfText("　　取h`f~'=%.0fmm", 0.2 * h0);
    hfc = 0.2 * h0;
  }
  float gf = (bfc - b) * hfc / (b * h0);
  if (s->type == 1 || s->type == 3) {
    gf = 0;
    LfFormula("mark(greek(g),f,')=0");
  } else {
    LfFormula("mark(greek(g),f,')=(mark(b,f,')-b)*mark(h,f,')/(b*h`0)=(%.0f-%.0f)**%.0f/(%.0f**%.0f)=%.2f", bfc, b, hfc,
              b, h0, gf);
  }
  float z = (0.87 - 0.12 * (1 - gf) * (h0 / e) * (h0 / e)) * h0;
  if (0.87f * h0 < z) {
    z = 0.87 * h0;
    LfFormula("z=0.87h`0=%.2f**%.0f=%.1f*mm", 0.87, h0, z);
  } else {
    LfFormula(
        "z=brace([,],0.87-0.12*brace(,,1-mark(greek(g),f,'))*(h`0/e)^2)*h`0=brace([,],%.2f-%.2f**brace(,,%.0f-%.2f)**(%."
        "0f/%.0f)^2)**%.0f=%.1f*mm",
        0.87, 0.12, 1.0, gf, h0, e, h0, z);
  }
  const float ratio = z / (e - z);
  LfFormula("greek(s)`sk=N`k*(e-z)/(A`s*z)=%.1f**(%.0f-%.0f)/(%.0f**%.0f)=%.4f*mark(str(N/mm),,2)", N, e, z, s->As, z,
            std::fabs(N) / s->As / ratio);
  return ratio;
}
