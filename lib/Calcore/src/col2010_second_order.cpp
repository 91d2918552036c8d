// The design moment of a column end with the second-order effect of its
// axial force (P-delta), written step by step into a report when one is given.
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "calcore/Column2010.h"
#include "codebook/codebook.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"

namespace {
// A "    " text, then the formula (bounded formatting).
void Formula(CRTF* rtf, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void Formula(CRTF* rtf, const char* fmt, ...) {
  if (!rtf) return;
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  rtf->InsertText("%s", "    ");
  rtf->InsertFormula(buf);
}
}  // namespace

float GetZhuErJieWanJu(float M, float N, float M1, float M2, float h0, float h, float lc, float A, float& ea,
                       int iConGrade, CRTF* rtf) {
  ea = h / 30;
  if (ea < 20) ea = 20;
  if (std::fabs(M2) < std::fabs(M1)) {
    const float t = M1;
    M1 = M2;
    M2 = t;
  }
  if (IsShouLa(N)) {
    if (rtf) rtf->InsertText("%s", "构件受拉，弯矩不调整\n");
    return M;
  }
  // Without axial force there is no second-order effect (and the formulas
  // below would divide by zero).
  if (N == 0) return M;
  Con_Prop con;
  if (get_rc_property(iConGrade, &con) == 0) get_rc_property(30, &con);
  const float fc = con.fc;
  if (rtf) rtf->InsertText("根据%s6.2.4计算\n", GF_GetGuiFanName(G_guifan, 1, 1));
  float Cm;
  if (std::fabs(M2) > 0.0001f) {
    Cm = 0.7f + 0.3f * M1 / M2;
    if (Cm < 0.7f) Cm = 0.7f;
    Formula(rtf, "C`m=max(0.7, 0.7+0.3*M`1/M`2)=max(0.7, 0.7+0.3**%.2f/%.2f)=%.2f", M1 * 1e-6, M2 * 1e-6, Cm);
  } else {
    Cm = 0.7f;
    if (rtf) rtf->InsertText("%s", "绝对值较大端弯矩为0，C`m~取0.7\n");
  }
  float zc = std::fabs(0.5f * fc * A / N);
  if (zc > 1.0f) zc = 1.0f;
  Formula(rtf, "greek(z)`c=min(1.0, 0.5*f`c*A/N)=min(1.0, 0.5**%.2f**%.0f/%.2f)=%.2f", fc, A, N, zc);
  Formula(rtf, "e`a=max(20.0, %.2f/30.0)=%.1f*str(mm)", h, ea);
  const float eta = 1 + lc * lc * zc / (1300 * (std::fabs(M2 / N) + std::fabs(ea)) * h * h / h0);
  Formula(rtf,
          "greek(h)`str(ns)=1+((l`c/h)^2*greek(z)`c)/(1300*(M`2/N+e`a)/h`0)=1+(%.0f/%.0f)^2**%.2f/(1300**(%.2f/%.2f+%.1f)/%.1f)=%.2f",
          lc, h, zc, std::fabs(M2), std::fabs(N), std::fabs(ea), h0, eta);
  float k = Cm * eta;
  if (k < 1.0f) k = 1.0f;
  const float result = k * M;
  Formula(rtf, "M=max(1.0, C`m*greek(h)`str(ns))*M^'=max(1.0, %.2f**%.2f)**%.2f=%.2f*str(kN.m)", Cm, eta, M * 1e-6,
          result * 1e-6);
  return result;
}
