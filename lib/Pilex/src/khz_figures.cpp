// The earth-pressure figure of a load case: the trial wedges' pressure against
// their rupture angle, the pressure over the height, the rupture planes behind
// the back and the force polygon of the governing wedge, with its caption.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "mfc/encoding.h"
#include "pilex/khz_jisuan.h"

int pilex::Draw_TuYaLi_Figure(CBase_SGT* c, const CMurusTuYaLi& e, bool second, float y0, const TYL_FENBU* dist,
                              float alfa, float sita, float E, const CString& caption) {
  if (!c) return 0;
  c->Push_ENV();
  const int n = std::clamp(second ? e.m_nQuXian2 : e.m_nQuXian1, 0, 100);
  if (n > 1) {
    const float* a = second ? e.m_fQX2_Alfa : e.m_fQX1_Sita;
    const float* ea = second ? e.m_fQX2_Ea : e.m_fQX1_Ea;
    const float* ex = second ? e.m_fQX2_Ex : e.m_fQX1_Ex;
    const float* ey = second ? e.m_fQX2_Ey : e.m_fQX1_Ey;
    float lo = a[0], hi = a[0], top = 0.001f, bottom = 0;
    for (int i = 0; i < n; ++i) {
      lo = std::min(lo, a[i]), hi = std::max(hi, a[i]);
      top = std::max({top, ea[i], ex[i], ey[i]}), bottom = std::min({bottom, ea[i], ex[i], ey[i]});
    }
    if (hi - lo < 0.001f) hi = lo + 1;
    c->Draw_Curve2(0, y0, n, a, ea, ex, lo, hi, bottom, top * 1.1f, 5000, 3000, 6, 4, "破裂角(度)", "土压力(kN)", 1, 1, 0);
    c->Draw_Curve(0, y0, n, a, ey, lo, hi, bottom, top * 1.1f, 5000, 3000, 6, 4, "", "", 0, 1, 0);
  }
  if (dist && dist->m_nNum > 1) {
    const int m = std::min(dist->m_nNum, TYL_FENBU::kMax);
    std::vector<float> z(m);
    float top = 0.001f;
    for (int i = 0; i < m; ++i) z[i] = -dist->m_fZ[i], top = std::max({top, std::fabs(dist->m_fP_Shang[i]), std::fabs(dist->m_fP_Xia[i])});
    c->Draw_Curve2(6000, y0, m, z.data(), dist->m_fP_Shang, dist->m_fP_Xia, z[m - 1], z[0], -top * 1.2f, top * 1.2f, 3000,
                   3000, 10, 4, "高度(m)", "分布土压力(kPa)", 1, 1, 1);
  }
  // The back and the rupture plane from the heel, 2000 long.
  const float hx = 11000, hy = y0 + 3000, L = 2000;
  c->Draw_Line(hx, hy, hx - L * std::sin(alfa), hy + L * std::cos(alfa), 1.0f);
  c->Draw_Line(hx, hy, hx + L * std::sin(sita), hy + L * std::cos(sita), 1.0f);
  // The force polygon: the wedge's forces head to tail, the largest 3000 long.
  const int k = std::clamp(second ? e.m_nLiShu2 : e.m_nLiShu1, 0, 10);
  const float* f = second ? e.m_fLi2 : e.m_fLi1;
  const float* t = second ? e.m_fLiJiao2 : e.m_fLiJiao1;
  float big = 0.001f;
  for (int i = 0; i < k; ++i) big = std::max(big, std::fabs(f[i]));
  float px = 17000, py = y0 + 3000;
  for (int i = 0; i < k; ++i) {
    const float s = 3000 * f[i] / big;
    const float qx = px + s * std::cos(t[i]), qy = py + s * std::sin(t[i]);
    if (std::fabs(s) > 1) c->Draw_Line(px, py, qx, qy, 1.0f);
    px = qx, py = qy;
  }
  c->Draw_Text(hx + 300, hy - 500, 250, 0, CStringFormat("E=%.2fkN", E).GetString());
  const CString text = caption + (second ? "(出现第二破裂面)" : "(只有第一破裂面)");
  c->SetCurColor("2");
  c->SetCurStyle("HZ");
  const float w = static_cast<float>(enc::Utf8ToGbk(text.GetString()).size());
  c->Draw_Text(10000 - w * 0.6f * 400 / 2, y0 - 1200, 400, 0, text.GetString());
  c->Draw_Line(5000, y0 - 1400, 15000, y0 - 1400, 1.0f);
  c->Pop_ENV();
  return 1;
}
