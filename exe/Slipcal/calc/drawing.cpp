// The circle engine's result drawing over the calculation sketch.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/SlipcalCalc.h"
#include "drawkit3d/geometry.h"

namespace slipcal {

namespace {
constexpr float kDegPerRad = 57.2957763671875f;
}

void CTiaoFenFaBase::Draw_Result(CBase_SGT* c, float dx, float dy, float xc, float yc, float r, int labels) {
  if (!c) return;
  CSlipcalData& d = *m_pData;
  // The pieces follow the slices: cut where the ground and the layers break.
  m_arrFenJieX.clear();
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = d.GetPoMianPoints(px, py);
  for (int i = 0; i < n; ++i) m_arrFenJieX.push_back(px[i]);
  AddFenJieDian(xc, yc, r);
  std::sort(m_arrFenJieX.begin(), m_arrFenJieX.end());
  auto X = [&](float x) { return x * 1000.0f + dx; };
  auto Y = [&](float y) { return y * 1000.0f + dy; };
  auto arcY = [&](float x) { return yc - std::sqrt(std::max(r * r - (x - xc) * (x - xc), 0.0f)); };
  char text[64];
  if (labels) {
    std::snprintf(text, sizeof text, "(%.3f,%.3f)", xc, yc);
    c->Draw_Text(X(xc), Y(yc), 600, 0, text);
    std::snprintf(text, sizeof text, "r = %.3f", r);
    c->Draw_Text(X(xc), Y(yc) - 800, 600, 0, text);
  }
  float xa, xb, ya, yb;
  if (!d.GetArcEntryExit(xc, yc, r, &xa, &ya, &xb, &yb)) return;
  xa = std::max(xa, xc - r), xb = std::min(xb, xc + r);
  int first = 1;
  float lastX = xa;
  for (size_t i = 0; i + 1 < m_arrFenJieX.size(); ++i) {
    const float x1 = std::max(m_arrFenJieX[i], xa), x2 = std::min(m_arrFenJieX[i + 1], xb);
    if (x2 - x1 < 0.001f) continue;
    const float y1 = arcY(x1), y2 = arcY(x2);
    float a1 = std::atan2(y1 - yc, x1 - xc) * kDegPerRad, a2 = std::atan2(y2 - yc, x2 - xc) * kDegPerRad;
    if (a2 < a1) a2 += 360.0f;
    c->Push_ENV();
    c->SetCurColor(labels ? "2" : "3");
    if (labels) {
      c->Draw_Line(X(x1), Y(y1), X(x1), Y(d.Get_XsY(x1, 1)));
      c->Draw_Line(X(x2), Y(y2), X(x2), Y(d.Get_XsY(x2, 0)));
    }
    c->Draw_Arc(X(xc), Y(yc), r * 1000.0f, a1, a2);
    if (first) {
      const float am = 0.5f * (a1 + a2) / kDegPerRad;
      const float ex = xc + r * std::cos(am), ey = yc + r * std::sin(am);
      c->Draw_Line(X(xc), Y(yc), X(ex), Y(ey));
      if (labels) {
        std::snprintf(text, sizeof text, "%.3f", r);
        c->Draw_Text_Along_Line(X(xc), Y(yc), X(ex), Y(ey), 10, 5, text, 600, 100);
      }
      first = 0;
    }
    // Above the centre the mass ends in a vertical side up to the ground.
    if (std::fabs(x2 - xc - r) < 0.001f && d.Get_XsY(x2, 0) > y2)
      c->Draw_Line(X(x2), Y(y2), X(x2), Y(d.Get_XsY(x2, 0)));
    c->Pop_ENV();
    lastX = x2;
  }
  if (first) return;  // nothing under the ground
  c->Push_ENV();
  c->SetCurColor("8");
  c->Draw_Line(X(xa - 2.0f), Y(d.Get_XsY(xa, 1)), X(xa), Y(d.Get_XsY(xa, 1)));
  c->Draw_Line(X(lastX), Y(d.Get_XsY(lastX, 0)), X(lastX + 2.0f), Y(d.Get_XsY(lastX, 0)));
  c->Pop_ENV();
}

void DrawPolylineResult(CTiaoFenFaBase& e, CBase_SGT* c, float dx, float dy, const CHuaMian& h, float K) {
  if (!c || h.xs.size() < 2) return;
  const CSlipcalData& d = *e.m_pData;
  auto X = [&](float x) { return x * 1000.0f + dx; };
  auto Y = [&](float y) { return y * 1000.0f + dy; };
  c->Push_ENV();
  c->SetCurColor("2");
  const std::vector<Slice> slices = e.BuildSlices(h.xs, h.ys);
  for (const Slice& q : slices) {
    c->Draw_Line(X(q.x1), Y(q.yt1), X(q.x1), Y(q.y1));
    c->Draw_Line(X(q.x1), Y(q.y1), X(q.x2), Y(q.y2));
    c->Draw_Line(X(q.x2), Y(q.y2), X(q.x2), Y(q.yt2));
    c->Draw_Line(X(q.x2), Y(q.yt2), X(q.x1), Y(q.yt1));
  }
  // The moment centre with its radii to both ends; its label is the factor once there is one.
  float cx, cy;
  h.MomentCentre(&cx, &cy);
  c->Draw_Line(X(h.xs.front()), Y(h.ys.front()), X(cx), Y(cy));
  c->Draw_Line(X(h.xs.back()), Y(h.ys.back()), X(cx), Y(cy));
  const float r = std::hypot(h.xs.back() - h.xs.front(), h.ys.back() - h.ys.front()) * 0.016666668f;
  char text[64];
  if (K < kNoResult) {
    std::snprintf(text, sizeof text, "%.3f", K);
  } else {
    c->Draw_Circle(X(cx), Y(cy), 1000.0f * r);
    std::snprintf(text, sizeof text, "(%.3f,%.3f)", cx, cy);
  }
  c->SetCurColor("0");
  c->Draw_Text(X(cx + r), Y(cy), 1000.0f * r, 0, text);
  // Each bar whole, then the part of it beyond the slip surface, which holds the mass.
  for (int k = 0; k < std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai); ++k) {
    const CWDMaoGan& a = d.m_JinDai[k];
    const float hy = a.m_fGaoDu, hx = d.Get_YsX(hy, 1), t = a.m_fQingJiao / kDegPerRad;
    const float ex = hx + a.m_fZongChang * std::cos(t), ey = hy - a.m_fZongChang * std::sin(t);
    c->SetCurColor("7");
    c->Draw_Line(X(hx), Y(hy), X(ex), Y(ey));
    c->SetCurColor("2");
    const float fx = hx > h.xs.back() ? hx : ex, fy = hx > h.xs.back() ? hy : ey;
    for (const Slice& q : slices) {
      const float l = q.Length();
      if (l <= 0.0f) continue;
      // The base from just past its left end, so a bar ending on a corner is found once.
      const float sx = q.x1 + 0.0001f * (q.x2 - q.x1) / l, sy = q.y1 + 0.0001f * (q.y2 - q.y1) / l;
      float px, py;
      if (JH_GetInterPoint_LineSection_LineSection(hx, hy, ex, ey, sx, sy, q.x2, q.y2, px, py, 0.00001f))
        c->Draw_Line(X(px), Y(py), X(fx), Y(fy));
    }
  }
  c->Pop_ENV();
}

void InstallEngineDrawings() {
  if (!g_SlipcalEngines.DrawPolyline)
    g_SlipcalEngines.DrawPolyline = [](CSlipcalData& d, CBase_SGT* c, float dx, float dy) {
      if (d.m_nHuaMian != 2 || d.m_nZheXianMuBiao != 0) return;  // a searched surface is not in the item
      if (std::unique_ptr<CTiaoFenFaBase> e = MakeEngine(&d)) DrawPolylineResult(*e, c, dx, dy, CHuaMian::Given(d));
    };
  if (g_SlipcalEngines.DrawCircle) return;  // a program's own drawing stays
  g_SlipcalEngines.DrawCircle = [](CSlipcalData& d, CBase_SGT* c, float dx, float dy, float cx, float cy, float r,
                                   int whole) {
    if (std::unique_ptr<CTiaoFenFaBase> e = MakeEngine(&d)) e->Draw_Result(c, dx, dy, cx, cy, r, whole);
  };
}

}  // namespace slipcal
