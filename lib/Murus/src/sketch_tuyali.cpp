// Earth-pressure figures of a wall calculation: curves over the trial rupture
// angle and over the height, the wall back with its rupture planes and the
// force polygon of the critical wedge.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "murus/jpdtq.h"
#include "murus/prefab.h"
#include "murus/sketch.h"
#include "murus/walls.h"
#include "murus/slope_sections.h"
#include "sketch_util.h"

namespace {

constexpr float kDegPerRad = 180 / 3.1415927f;

void Range(std::initializer_list<std::pair<int, const float*>> sets, float& lo, float& hi) {
  lo = 1e30f, hi = -1e30f;
  for (auto [n, v] : sets)
    for (int i = 0; i < n; ++i) lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
  const float d = hi - lo;
  lo -= 0.1f * d, hi += 0.1f * d;
}

CString Deg(float a) { return CStringFormat("%.2f", a * kDegPerRad); }

// Origin at the page point and a scale that fits the wall height into `size`.
void Frame(CBase_SGT* c, float x0, float y0, float size, float h) {
  c->m_fOrgX = x0, c->m_fOrgY = y0;
  c->m_fScale = h > 1.5f ? size / (1000 * h) : size / 1500;
}

// A ray from p (m) at angle a against the slope line of the model; the line and its
// angle dimension from a1° to a2°, which carries the angle, when it meets the slope.
bool Plane(CBase_SGT* c, CDTQ_Base* w, float px, float py, float a, const char* colour, float shown, float a1,
           float a2, float size, float* vx = nullptr, float* vy = nullptr) {
  float X = 0, Y = 0;
  if (!GetJiaoDian_LineSection_PoMianXian(w, px, py, a, X, Y)) return false;
  c->Push_ENV();
  c->SetCurColor(colour);
  c->Draw_Line(1000 * px, 1000 * py, 1000 * X, 1000 * Y, 1.0f);
  c->Draw_DimJiaoDu(1000 * px, 1000 * py, a1, a2, Deg(shown), size);
  c->Pop_ENV();
  if (vx && vy) *vx = X - px, *vy = Y - py;
  return true;
}

void Resultant(CBase_SGT* c, float rx, float ry, float delta, float ea, float by, float h, float ze, float xDims) {
  c->Push_ENV();
  c->SetCurColor("1");
  const float Rx = 1000 * rx, Ry = 1000 * ry;
  c->MoveTo(Rx + 2000 * std::cos(delta), Ry + 2000 * std::sin(delta));
  const float sx = c->m_fCurX, sy = c->m_fCurY;
  c->ArrowTo(Rx, Ry);
  c->Draw_Text(sx + 40, sy - 40, 200, 0, CStringFormat("%.3f", ea));
  // Its two heights are told in the resultant's colour.
  c->m_fTextHeight *= 0.3f;
  c->m_DimStyle.fTextSize *= 0.3f, c->m_DimStyle.fArrowSize *= 0.3f;
  c->m_DimStyle.fArrowWidth *= 0.5f, c->m_DimStyle.fExtBeyond *= 0.5f, c->m_DimStyle.fExtOffset *= 0.5f;
  c->Draw_Dim_Points(xDims + 2500, 1000 * by, xDims + 2500, Ry, CStringFormat("%.3f", ze), 1, 1);
  c->Draw_Dim_Points(xDims + 4500, 1000 * by, xDims + 4500, 0, CStringFormat("%.3f", h), 1, 1);
  c->Pop_ENV();
}

void SlopeOf(CDTQ_Base* w, CBase_SGT* c) {
  if (auto* p = dynamic_cast<CDTQ_XuanBi_ZP*>(w)) {
    CDTQ_XuanBi_ZP m(*p);
    m.Draw_TuZhu_Out(c, 0, 0, 1000);
  } else {
    Draw_PoXian(w, c, 0, 0, 0);
  }
}

// A working model of the balance-weight wall's own type: its own slope start and loads apply to
// the copy.
std::unique_ptr<CDTQ_Base> CopyOf(CDTQ_Base* w) {
  if (auto* a = dynamic_cast<CDTQ_HengZhong*>(w)) return std::make_unique<CDTQ_HengZhong>(*a);
  if (auto* b = dynamic_cast<CJPDTQ_Base*>(w)) return std::unique_ptr<CDTQ_Base>(b->NewDrawingCopy());
  return std::make_unique<CDTQ_Base>(*w);
}

}  // namespace

int Draw_TuYaLi_QuXian1(CBase_SGT* c, float x0, float y0, int n, const float* theta, const float* ea,
                        const float* ex, const float* ey, int bSecond) {
  if (!c || n <= 0 || !theta || !ea || !ex || !ey) return 1;
  float lo, hi;
  Range({{n, ea}, {n, ex}, {n, ey}}, lo, hi);
  c->Push_ENV();
  c->Draw_Curve(x0, y0, n, theta, ea, theta[0], theta[n - 1], lo, hi, 5000, 3000, 10, 10,
                bSecond ? "第二破裂角(度)" : "第一破裂角(度)", "Ea白Ex红Ey黄(kN)", 1, 1, 0);
  c->SetCurColor("1");
  c->Draw_Curve(x0, y0, n, theta, ex, theta[0], theta[n - 1], lo, hi, 5000, 3000, 10, 10, "破裂角(度)", "土压力Ea(kN)",
                0, 1, 0);
  c->SetCurColor("2");
  c->Draw_Curve(x0, y0, n, theta, ey, theta[0], theta[n - 1], lo, hi, 5000, 3000, 10, 10, "破裂角(度)", "土压力Ea(kN)",
                0, 1, 0);
  c->Pop_ENV();
  return 1;
}

int Draw_TuYaLi_QuXian2(CBase_SGT* c, float x0, float y0, int n, const float* z, const float* p1, const float* p2,
                        int m, const float* z2, const float* q1, const float* q2) {
  if (!c || n <= 0 || !z || !p1 || !p2) return 1;
  // Heights go up the diagram: the depths are turned round on a copy.
  std::vector<float> h(n);
  for (int i = 0; i < n; ++i) h[i] = -z[i];
  float top = h[0] < 0.00001f ? 0 : h[0];
  const float bottom = h[n - 1];
  float lo, hi;
  Range({{n, p1}, {n, p2}}, lo, hi);
  CString title = "分布土压力(kPa)";
  x0 += 6000;
  // No saved state: the pen keeps the curves' colour, and the figures drawn after them take it.
  if (m != 0 && z2 && q1 && q2) {
    title = "填料土压力(白) 超载水平土压力(红)(kPa)";
    std::vector<float> h2(static_cast<size_t>(std::max(m, 0)));
    for (int i = 0; i < m; ++i) h2[i] = -z2[i];
    c->SetCurColor("1");
    c->Draw_Curve2(x0, y0, m, h2.data(), q1, q2, bottom, top, lo, hi, 5000, 3000, 10, 4, "", "", 0, 1, 1);
  }
  c->SetCurColor("0");
  c->Draw_Curve2(x0, y0, n, h.data(), p1, p2, bottom, top, lo, hi, 5000, 3000, 10, 4, "高度(m)", title, 1, 1, 1);
  return 1;
}

int Draw_PoLieMian(float x0, float y0, float size, CDTQ_Base* wall, float h, float b, float n, float alfa,
                   float theta, float ea, float delta, float ze, CBase_SGT* c) {
  if (!wall || !c) return 0;
  const float Bx = h * n + b, By = -h;
  if (Bx < 0) x0 += -1000 * Bx;
  c->Push_ENV();
  Frame(c, x0, y0, size, h);
  c->MoveTo(0, 0);
  c->LineTo_Relative(-1000, 0);
  c->MoveTo(0, 0);
  c->LineTo_Relative(1000 * h * n, -1000 * h);
  c->LineTo_Relative(1000 * b, 0);
  c->Push_ENV();
  c->SetCurColor("8");
  c->LineTo_Relative(0, 1000 * h);
  c->Pop_ENV();
  SlopeOf(wall, c);
  c->m_fTextHeight /= 3;
  const float ad = alfa * kDegPerRad;
  Plane(c, wall, Bx, By, -alfa, "1", std::fabs(alfa), alfa > 0 ? 90 : 90 + ad, alfa > 0 ? 90 + ad : 90, 7);
  Plane(c, wall, Bx, By, theta, "2", theta, 90 - theta * kDegPerRad, 90, 9);
  Resultant(c, Bx - std::tan(alfa) * ze, By + ze, delta, ea, By, h, ze, 1000 * Bx);
  c->Pop_ENV();
  return 1;
}

int Draw_PoLieMian_XiaQiang(float x0, float y0, float size, CDTQ_Base* wall, float h, float h1, float b, float nU,
                            float nL, float theta1, float theta2, float ea, float delta, float ze, CBase_SGT* c,
                            int bShift) {
  if (!wall || !c) return 0;
  const float Px = h1 * nU + b, Py = -h1, Rx = Px + (h - h1) * nL, Ry = -h;
  if (Rx < 0) x0 += -1000 * Rx;
  c->Push_ENV();
  Frame(c, x0, y0, size, h);
  c->MoveTo(0, 0);
  c->LineTo_Relative(-1000, 0);
  c->MoveTo(0, 0);
  c->LineTo_Relative(1000 * h1 * nU, -1000 * h1);
  c->LineTo_Relative(1000 * b, 0);
  auto upright = [&](float x, float y) {
    c->Push_ENV();
    c->SetCurColor("8");
    c->Draw_Line(x, y, x, y + 1000 * (h - h1), 1.0f);
    c->Pop_ENV();
  };
  upright(1000 * Px, 1000 * Py);
  c->MoveTo(1000 * Px, 1000 * Py);
  c->LineTo(1000 * Rx, 1000 * Ry);
  upright(1000 * Rx, 1000 * Ry);
  Draw_PoXian(wall, c, 0, 0, 0);
  c->m_fTextHeight /= 3;
  float vx = 0, vy = 0;
  Plane(c, wall, Px, Py, theta1, "1", theta1, 90 - theta1 * kDegPerRad, 90, 6, &vx, &vy);
  if (!bShift) {
    Plane(c, wall, Rx, Ry, theta2, "2", theta2, 90 - theta2 * kDegPerRad, 90, 6);
  } else {
    // The lower plane ends on the slope as seen from the shelf end: a copy of the
    // model whose slope starts where the upper plane meets it, without surcharges.
    // The copy's slope is drawn from the shelf end even where the upper plane misses the slope.
    auto copy = CopyOf(wall);
    float X = 0, Y = 0;
    copy->YanChangQiangBei(Px, Py, theta1, X, Y);
    for (int i = 0; i < CDTQ_Base::kMaxPoXian; ++i) copy->m_PoXian[i].m_nTuZhuNum = 0;
    Draw_PoXian(copy.get(), c, 1000 * Px, 1000 * Py, 0);
    if (GetJiaoDian_LineSection_PoMianXian(copy.get(), Rx, Ry + h1, theta2, X, Y)) {
      Y -= h1;
      c->Push_ENV();
      c->SetCurColor("2");
      c->Draw_Line(1000 * Rx, 1000 * Ry, 1000 * X, 1000 * Y, 1.0f);
      c->Draw_DimJiaoDu(1000 * Rx, 1000 * Ry, 90 - theta2 * kDegPerRad, 90, Deg(theta2), 6);
      c->Draw_Line(1000 * X, 1000 * Y, 1000 * (X + vx), 1000 * (Y + vy), 1.0f);
      c->Pop_ENV();
    }
  }
  Resultant(c, Rx - nL * ze, Ry + ze, delta, ea, Ry, h, ze, 1000 * Px);
  c->Pop_ENV();
  return 1;
}

int Draw_LiDuoBianXing(float x0, float y0, float size, int n, const float* force, const float* angle, CBase_SGT* c,
                       int bRc) {
  if (!c || !force || !angle || n < 3) return 0;
  float fmax = 0.001f;
  for (int i = 0; i < n; ++i) fmax = std::max(fmax, std::fabs(force[i]));
  const float k = size / fmax;
  c->Push_ENV();
  c->m_fOrgX = x0, c->m_fOrgY = y0, c->m_fScale = 1;
  c->m_fArrowLen = 100, c->m_fArrowWidth = 50;
  c->MoveTo(0, 0);
  auto arrow = [&](int i, const char* f, int pos = 4) {
    const float sx = c->m_fCurX, sy = c->m_fCurY;
    c->ArrowTo_Relative(k * force[i] * std::cos(angle[i]), k * force[i] * std::sin(angle[i]));
    const float ex = c->m_fCurX, ey = c->m_fCurY;
    c->Draw_Text_Along_Line(sx, sy, ex, ey, 10, pos, CStringFormat(f, force[i]), 100, 20);
    return std::pair<float, float>{sx, sy};
  };
  arrow(2, "G=%.3f");
  int j = 0;
  if (n > 3 && std::fabs(3.1415927f - angle[3]) < 0.0001f) {
    arrow(3, "F=%.3f");
    j = 1;
  }
  arrow(1, "R=%.3f");
  const auto [sx, sy] = arrow(0, "Ea=%.4f", 3);
  const float ex = c->m_fCurX, ey = c->m_fCurY;
  c->Draw_Text_Along_Line(sx, sy, ex, ey, 10, 3, CStringFormat("Ex=%.4f", force[0] * std::cos(angle[0])), 100, 140);
  c->Draw_Text_Along_Line(sx, sy, ex, ey, 10, 3, CStringFormat("Ey=%.4f", force[0] * std::sin(angle[0])), 100, 260);
  // Rc and CL only where the table holds them.
  if (bRc && 3 + j < n) arrow(3 + j, "Rc=%.3f");
  const int i = bRc + j + 3;
  if (n == i + 1) arrow(i, "CL=%.3f");
  c->Pop_ENV();
  return 1;
}
