// Crack width of flexural members by the highway codes (JTG D62-2004 6.4.3,
// which keeps the form of JTJ 023-85):
//   W = C1 C2 C3 (sigma_ss/Es) (30 + d)/(0.28 + 10 rho), mm
// with C1 the bond coefficient, C2 = 1.5 for the long-term combination and C3 =
// 1.15 for a rectangular section (1.0 otherwise).
#include <algorithm>
#include <cmath>

#include "rebarc/HighwayBeam.h"
#include "report_marks.h"

namespace {
constexpr float kRouLow = 0.006f;
constexpr float kRouHigh = 0.02f;
}  // namespace

float CJsLieFen_GongLu::crack_w(float C, float sigma, float rou, cross_lf* s) {
  return C * (sigma / s->Es) * (30 + s->d) / (0.28f + 10 * rou);
}

float CJsLieFen_GongLu::CalCommon(float N, float M, int kind, cross_lf* s, bool is2004) {
  m_bOverStress = 0;
  if (!s) return 0;
  const float h0 = s->h - s->a_s;
  const bool sized = is2004 ? (s->h >= 1e-5f && s->b >= 1e-5f && h0 >= 1e-5f) : (s->h > 1e-5f && s->b > 1e-5f && h0 > 0);
  // Only flexure has a bar stress here; the system checks nothing else by
  // these codes, and a stress it cannot derive would give a made-up width.
  if (!sized || kind != 3 || std::fabs(M) < 1 || s->As < 1 || s->Es <= 0) return 0;
  const float sigma = std::fabs(M) / (0.87f * s->As * h0);
  const bool yields = is2004 ? sigma > s->fyk : sigma >= s->fyk;
  if (yields) {
    // Both codes word the marked text alike; only the plain 2004 text and the
    // test itself say "above".
    m_vs.SetVar("LieFeng.stress", "钢筋应力", REBARC_OVER "钢筋应力 = %.3f(N/mm^2~) >= f`yk~ = %.3f(N/mm^2~)。钢筋发生屈服。",
                sigma, s->fyk);
    if (is2004)
      m_vs.SetVar("LieFeng.fp.stress", "钢筋应力", REBARC_OVER "钢筋应力 = %.3f(N/mm2) > fyk = %.3f(N/mm2)。钢筋发生屈服。",
                  sigma, s->fyk);
    m_bOverStress = 1;
  } else {
    m_vs.SetVar("LieFeng.stress", "钢筋应力", "钢筋应力 = %.3f(N/mm^2~) < f`yk~ = %.3f(N/mm^2~)。", sigma, s->fyk);
    if (is2004)
      m_vs.SetVar("LieFeng.fp.stress", "钢筋应力", "钢筋应力 = %.3f(N/mm2) < fyk = %.3f(N/mm2)。", sigma, s->fyk);
  }
  float rou = s->As / (s->b * h0 + (s->bf - s->b) * s->hf);
  rou = std::clamp(rou, kRouLow, kRouHigh);
  const float C = s->nu * 1.5f * (s->type == 1 ? 1.15f : 1.0f);
  const float W = crack_w(C, sigma, rou, s);
  if (is2004) {
    m_vs.SetVar("LieFeng.w", "裂缝宽度", "最大裂缝宽度：W`fk~ = %.3f(mm)。", W);
    m_vs.SetVar("LieFeng.fp.w", "裂缝宽度", "最大裂缝宽度：Wfk = %.3f(mm)。", W);
  } else {
    m_vs.SetVar("LieFeng.w", "裂缝宽度", "最大裂缝宽度：W`fk~= %.3f(mm)。", W);
  }
  m_fStress = sigma;
  m_fRouTe = rou;
  m_fWmax = W;
  return W;
}

float CJsLieFen_GongLu::Cal(float N, float M, int kind, cross_lf* s) { return CalCommon(N, M, kind, s, false); }

float CJsLieFen_GongLu2004::Cal(float N, float M, int kind, cross_lf* s) { return CalCommon(N, M, kind, s, true); }
