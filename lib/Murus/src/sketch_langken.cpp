// Rankine-pressure figure, internal-force curves and the side-by-side view of
// two back slopes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "murus/jisuan.h"
#include "murus/prefab.h"
#include "murus/sketch.h"
#include "murus/walls.h"
#include "murus/wall_output.h"

namespace {

std::unique_ptr<CBase_SGT> TempDrawing(const CBase_SGT* c) {
  std::unique_ptr<CBase_SGT> t(NewMemDxf(c));
  t->New_MemDxf();
  t->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  return t;
}

}  // namespace

int Draw_TuYaLi_LangKen(CDTQ_Base* wall, CBase_SGT* c, float x0, float y0, float ea, float ze, float a, float h,
                        CDTQ_JiSuan* calc, float dx, float dy, CDTQ_Base* wall2) {
  if (!wall || !c) return 0;
  CDTQ_Base& w = *wall;
  const CPoMianXianDuan& p0 = w.m_PoXian[0];
  float alpha = p0.m_fDx < 0.00001f ? 1.5707964f : std::atan(p0.m_fDy / p0.m_fDx);
  // A precast panel's pressure acts on the vertical through its heel end over the height it
  // stands above its base, under a level surface.
  auto* prefab = dynamic_cast<CDTQ_XuanBi_ZP*>(wall);
  if (prefab) {
    a = prefab->m_fB2;
    h = prefab->m_fH - (prefab->m_nGouZaoXingShi == 2 ? prefab->m_fHc : 0);
    alpha = 0;
  }
  float rise = 1000 * std::tan(alpha) * (a + w.m_fPoQiShiJuLi);
  if (w.m_bPoQiQiangBei) {
    const float d = w.m_fPoQiShenDu;
    rise = 1000 * std::tan(alpha) * (a - w.Get_X0Po(d)) - 1000 * d;
  }
  // Where the engine walked the slope line to the imaginary back, that rise is the one the
  // pressure was calculated for; the first segment's angle alone misses the segments beyond.
  if (!prefab && calc && w.m_nBiaoZhun == BZ_SHUILI && w.m_nChaoZaiFangFa == 1 && w.IsDuoPoJuBuChaoZai())
    rise = 1000 * calc->m_TuYaLi_LangKen.m_fJXQB_DH;
  const float total = 1000 * h + rise;
  if (!(std::fabs(total) > 1) || !std::isfinite(total)) return 0;  // nothing to scale into the figure
  const float k = 5000 / total, A = 1000 * a * k, R = rise * k;
  const bool earth = w.m_nType == DTQ_JIAJINTU;

  auto outline = TempDrawing(c);
  {
    float x[kSketchMaxPoints], y[kSketchMaxPoints];
    const int n = std::clamp(w.GetQiangJiaoDian(x, y), 0, kSketchMaxPoints);
    const float xr = earth ? dx : (n > 1 ? x[1] : 0);
    std::vector<float> px(n), py(n);
    for (int i = 0; i < n; ++i) px[i] = 1000 * (x[i] - xr), py[i] = 1000 * (y[i] - (earth ? dy : 0));
    if (n > 1) outline->Draw_Pline(n, px.data(), py.data(), 0, 1);
  }
  // The dashed plane's colour stays the pen's: the figure's own saved state is taken after it.
  c->SetCurColor("8");
  for (int i = 1; i < 20; i += 2) c->Draw_Line(x0 + A, y0 + 5000 - 250 * i, x0 + A, y0 + 5000 - 250 * (i + 1), 1.0f);
  c->InsertDxf(outline.get(), x0, y0 + 5000 - R, 0, k, k);
  auto slope = TempDrawing(c);
  if (prefab) {
    // At the figure's scale, so the columns stand on the wall drawn beside them.
    CDTQ_XuanBi_ZP copy(*prefab);
    copy.Draw_TuZhu_Out(slope.get(), 0, 0, 1000);
  } else if (earth && wall2) {
    Draw_PoXian(wall2, slope.get(), -1000 * dx, -1000 * dy, 0);
  } else {
    Draw_PoXian(&w, slope.get(), 0, 0, 0);
  }
  c->InsertDxf(slope.get(), x0, y0 + 5000 - R, 0, k, k);
  h += R / k / 1000;

  const float L = 300, xa = A + 3.5f * L, yE = 5000 - 5000 * (h - ze) / h;
  c->Push_ENV();
  c->m_fArrowLen = 240, c->m_fArrowWidth = 120;
  c->SetCurColor(2);
  c->Draw_Text(x0 + xa + 0.5f * L, y0 + yE - 0.5f * L + 3.5f * L * std::tan(alpha), 0.6f * L, 0,
               CStringFormat("%.3fkN", ea));
  const float al = w.IsDuoPoJuBuChaoZai() && w.m_nPoXianNum > 1 ? 0 : alpha;
  if (al > 0) {
    c->Push_ENV();
    c->SetCurColor("1");
    c->m_fTextHeight = 0.6f * L;
    c->Draw_Line(x0 + xa, y0 + yE, x0 + xa - 3.5f * L, y0 + yE, 1.0f);
    c->Draw_DimJiaoDu(x0 + xa - 3.5f * L, y0 + yE, 0, al * 180 / 3.1415927f,
                      CStringFormat("%.2f", std::fabs(al) * 180 / 3.1415927f), 7);
    c->Pop_ENV();
  }
  c->SetCurColor(2);
  c->MoveTo(x0 + xa, y0 + yE + 3.5f * L * std::tan(al));
  c->ArrowTo(x0 + A, y0 + yE);
  c->Push_ENV();
  // The text height (0.6L) goes to the canvas's first setting, which holds it; L takes the sixth.
  const float sizes[8] = {0.6f * L, 1.5f * L, 1.5f * L, 0.5f * L, 0.05f * L, L, 0.5f * L, 0.1f * L};
  for (int i = 0; i < 8; ++i) c->m_DimStyle[i] = sizes[i];
  c->m_DimStyle.nMode = 2;
  c->Draw_Dim_Points(x0 + A, y0 + yE, x0 + A, y0, CStringFormat("%.3fm", ze), 0, 1);
  c->Pop_ENV();
  c->Pop_ENV();
  return 1;
}

int Draw_NeiLi_QuXian(CBase_SGT* c, float x0, float y0, int n, const float* z, const float* va, const float* vb,
                      const char* title) {
  if (!c || n <= 0 || !z || !va || !vb) return 1;
  std::vector<float> h(n);
  for (int i = 0; i < n; ++i) h[i] = -z[i];
  float m = 0;
  for (int i = 0; i < n; ++i) m = std::max({m, std::fabs(va[i]), std::fabs(vb[i])});
  const float lo = -m - 0.2f * m, hi = m + 0.2f * m;
  c->Draw_Curve2(x0, y0, n, h.data(), va, vb, -z[n - 1], -z[0], lo, hi, 5000, 3000, 10, 4, "高度(m)",
                 title ? title : "", 1, 1, 1);
  return 1;
}

int Show_PoXian_DuiBi(CDTQ_Base* a, CDTQ_Base* b, float angle, float h, float s, const char* path) {
  if (!a || !b || !path) return 0;
  std::unique_ptr<CBase_SGT> c(NewMemDxf());
  c->New_MemDxf();
  auto model = [&](CDTQ_Base* m) {
    c->Draw_Line(0, 0, -1000 * m->m_fPoQiShiJuLi, 0, 1.0f);
    c->Draw_Line(0, 0, 1000 * h * std::tan(angle), -1000 * h, 1.0f);
    Draw_PoXian(m, c.get(), 0, 0, 1);
    Draw_TuCeng_DTQ(m, c.get(), 0, 0);
  };
  model(a);
  c->m_fOrgX += 1000 * s * std::tan(angle), c->m_fOrgY += -1000 * s;
  model(b);
  float run = 0;
  for (int i = 0; i < std::clamp(a->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) run += 1000 * a->m_PoXian[i].m_fDx;
  c->m_fOrgX += run + 2000;
  model(b);
  return Murus_WriteDrawing(*c, path);
}
