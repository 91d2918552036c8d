/*
 * Draws the symbols of a structural model into 2-D and 3-D drawings: supports, point loads, line
 * loads and internal-force diagrams. Positions and sizes come in model metres and are turned into
 * millimetres only where a primitive or an insertion needs them, so nested calls must pass metres
 * on unscaled. The 3-D functions reuse the flat ones: they draw along x in a scratch drawing, then
 * insert it with a base point and an orientation matrix. The basic load functions return 0 for a
 * load too small to draw, while those that combine several loads go on and return 1.
 */
#include "meshx/fem_symbols.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/geometry.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kMm = 1000.0f;  // model metres to drawing millimetres

float Deg(float rad) { return rad * 180.0f / kPi; }

// A temporary drawing with the target's pen; inserted by the caller.
std::unique_ptr<CBase_SGT> Scratch(const CBase_SGT* target) {
  std::unique_ptr<CBase_SGT> t(NewMemDxf(nullptr));
  // Symbols are drawn in their own drawing's current colour, so the pen has to be copied before
  // anything is drawn. A line type the target has not set is left alone, and the new drawing keeps
  // its default. The unique_ptr deletes the scratch drawing when the caller returns, so the
  // insertion must come first.
  t->SetCurColor(target->m_nCurColor);
  if (!target->m_strCurLType.IsEmpty()) t->SetCurLType(target->m_strCurLType);
  return t;
}

// The same for a 3-D scratch drawing.
std::unique_ptr<CDXF_3D> Scratch3D(const CBase_SGT* target) {
  std::unique_ptr<CDXF_3D> t(NewMem3DDxf());
  t->SetCurColor(target->m_nCurColor);
  if (!target->m_strCurLType.IsEmpty()) t->SetCurLType(target->m_strCurLType);
  return t;
}

// 3x3 orientation of the bar from the origin to (dx, dy, dz), roll `roll`.
void BarMatrix(float dx, float dy, float dz, float roll, float* M) {
  const float xs[2] = {0, dx}, ys[2] = {0, dy}, zs[2] = {0, dz};
  form_zhigan_lamda(xs, ys, zs, roll, M);
}

// x, y and h are already in millimetres here, unlike the arguments of the public functions. The
// text stays horizontal whatever the direction of the load.
void Label(CBase_SGT* dxf, float x, float y, float h, float v) {
  char t[64];
  std::snprintf(t, sizeof t, "%.2f", v);
  dxf->Draw_Text(x, y, h, 0, t);
}

// A text along p1 -> p2 at fraction t: alignment -1 starts it there, 1 ends it
// there, 0 centres it, so the texts at the ends of a line stay over it.
void TextAlong(CBase_SGT* dxf, float x1, float y1, float x2, float y2, float t, int align, const char* text, float h,
               float gap) {
  // The text is placed by its centre, so moving the centre by half a width puts one end at t. With
  // a width of 200 and a scale of 1, align -1 shifts it 100 forward and the text starts at t;
  // align 1 shifts it 100 back and it ends there. The absolute value keeps a mirrored, negative
  // scale from swapping the two.
  const float half = dxf->TextWidth(text, h) * std::fabs(dxf->m_fScale) / 2;
  dxf->Draw_Text_Along_Line_Exact(x1, y1, x2, y2, t, -align * half, text, h, gap);
}

}  // namespace

// Draws a wall of height s centred on (x, y), with its hatching on the right. The origin is
// assigned, not added to, so it has to be saved and restored around the drawing.
int DrawFix(CBase_SGT* dxf, float x, float y, float s) {
  dxf->Push_ENV();
  dxf->m_fOrgX = x * kMm, dxf->m_fOrgY = y * kMm;
  const float d = s * kMm;
  dxf->Draw_Line(0, d / 2, 0, -d / 2, 1.0f);
  // Seven strokes from the bottom of the wall to its top, each falling by d/6 over a width of d/6.
  // With s = 0.6 they start at y = -300, -200 and so on up to 300.
  for (int i = 0; i <= 6; ++i) {
    const float yi = i * d / 6 - d / 2;
    dxf->Draw_Line(0, yi, d / 6, yi - d / 6, 1.0f);
  }
  dxf->Pop_ENV();
  return 1;
}

// The pin starts at the origin and runs along +x to a wall at L, so the caller places it by
// inserting the whole drawing. DrawFix takes metres, hence L and not l.
int DrawPin(CBase_SGT* dxf, float L) {
  const float l = L * kMm;
  dxf->Push_ENV();
  dxf->Draw_Circle(0, 0, l / 10, 1.0f);
  dxf->Draw_Circle(l, 0, l / 10, 1.0f);
  dxf->Draw_Line(0, 0, l, 0, 1.0f);
  DrawFix(dxf, L, 0, 0.8f * L);
  dxf->Pop_ENV();
  return 1;
}

// The rotational pin is a circle with rays 22.5 degrees apart. With s = 0.6 the circle has radius
// 100 and the rays reach from 100 to 180.
int DrawRoundPin(CBase_SGT* dxf, float s) {
  const float r = s * kMm / 6;
  dxf->Draw_Circle(0, 0, r, 1.0f);
  for (int i = 0; i <= 16; ++i) {
    const float p = i * 2 * kPi / 16;
    dxf->Draw_Line(r * std::cos(p), r * std::sin(p), 1.8f * r * std::cos(p), 1.8f * r * std::sin(p), 1.0f);
  }
  return 1;
}

int DrawSping(CBase_SGT* dxf, float L) {
  // The zigzag is given as steps, and 2b + 8c = l makes it end exactly at the wall. For L = 0.14,
  // b is 30 and c is 10: x runs 0, 30, 40, 60, 80, 100, 110, 140 and y runs 0, 0, 15, -15, 15,
  // -15, 0, 0. A changed step must keep both sums, l and 0.
  const float l = L * kMm, b = 3 * l / 14, c = l / 14;
  const float steps[7][2] = {{b, 0}, {c, b / 2}, {2 * c, -b}, {2 * c, b}, {2 * c, -b}, {c, b / 2}, {b, 0}};
  float xs[8] = {0}, ys[8] = {0};
  for (int i = 0; i < 7; ++i) xs[i + 1] = xs[i] + steps[i][0], ys[i + 1] = ys[i] + steps[i][1];
  dxf->Draw_Lines(8, xs, ys);
  DrawFix(dxf, L, 0, 0.8f * L);
  return 1;
}

int DrawRoundSping(CBase_SGT* dxf, float s) {
  // Three half circles of diameters b, d and g form a spiral, and e shifts it down so that its
  // inner end lies on the origin. For b = 215 (a = 268.75), d is 175, g is 100 and e is 193.75:
  // the arcs meet at y = 75 and y = -100, the inner one ends at 0, and the stem runs from -193.75
  // up to the outer arc's end at -140.
  const float a = s * kMm, b = 0.8f * a, d = 175 * b / 215, g = 100 * b / 215, e = a - d + g;
  dxf->Draw_Arc(0, a - b / 2 - e, b / 2, -90, 90, 1.0f);
  dxf->Draw_Arc(0, a - d / 2 - e, d / 2, 90, 270, 1.0f);
  dxf->Draw_Arc(0, a - d + g / 2 - e, g / 2, -90, 90, 1.0f);
  dxf->Draw_Line(0, -e, 0, a - b - e, 1.0f);
  // The wall is drawn upright in a scratch drawing and turned by 90 degrees, so that it lies
  // across the foot of the stem.
  auto t = Scratch(dxf);
  DrawFix(t.get(), 0, 0, 0.8f * s);
  dxf->InsertDxf(t.get(), 0, -e, 90, 1, 1);
  return 1;
}

int DrawKnownDisp(CBase_SGT*, float) { return 1; }

namespace {

// Any rotation other than 0 picks the rotational form of the symbol. A kind outside 1 to 3 draws
// nothing.
void SupportSymbol(int kind, int rotation, CBase_SGT* t, float s) {
  if (kind == 1) rotation ? DrawRoundSping(t, s) : DrawSping(t, s);
  else if (kind == 2) rotation ? DrawRoundPin(t, s) : DrawPin(t, s);
  else if (kind == 3) DrawKnownDisp(t, s);
}

}  // namespace

// The symbol is built along +x at the origin and turned as a whole. The angle comes in radians,
// but the insertion takes degrees.
int DrawYueShu(int kind, int rotation, CBase_SGT* dxf, float x, float y, float s, float angle) {
  if (kind == 0) return 1;
  auto t = Scratch(dxf);
  SupportSymbol(kind, rotation, t.get(), s);
  dxf->InsertDxf(t.get(), x * kMm, y * kMm, Deg(angle), 1, 1);
  return 1;
}

int Draw3DYueShu(int kind, int rotation, CDXF_3D* dxf, float x, float y, float z, float s, float dx, float dy,
                 float dz) {
  if (kind == 0) return 1;
  auto t = Scratch(dxf);
  SupportSymbol(kind, rotation, t.get(), s);
  float M[9];
  // Turns the symbol's x axis into the direction (dx, dy, dz), with no roll about it.
  BarMatrix(dx, dy, dz, 0, M);
  const float base[3] = {x * kMm, y * kMm, z * kMm};
  dxf->InsertDxf(t.get(), base, M, nullptr);
  return 1;
}

int DrawOne2DJiZhongLi(CBase_SGT* dxf, float x, float y, int moment, float value, float len, float h, float angle) {
  if (std::fabs(value) < 1e-7f) return 0;
  const float X = x * kMm, Y = y * kMm, l = len * kMm, H = h * kMm;
  if (!moment) {
    // A negative length reverses the arrow, which is how DrawSix3DJiZhongLi shows a negative
    // force. A shaft of 1 mm or less is left out together with its label.
    const float ex = X + l * std::cos(angle), ey = Y + l * std::sin(angle);
    if (std::fabs(l) > 1) {
      dxf->DrawLineArrow(X, Y, ex, ey);
      if (H > 1) Label(dxf, ex, ey, H, value);
    }
  } else {
    // One arc for either sign: the text carries the sign.
    dxf->DrawArcArrow(X, Y, l, 0, 180);
    if (H > 1) Label(dxf, X, Y + 1.1f * l, H, value);
  }
  return 1;
}

int DrawOne3DJiZhongLi(int moment, float value, CDXF_3D* dxf, float len, float h, float x, float y, float z,
                       float dx, float dy, float dz) {
  if (std::fabs(value) < 1e-7f) return 0;
  auto t = Scratch(dxf);
  // Drawn at the origin with angle 0, since the matrix below gives the direction.
  DrawOne2DJiZhongLi(t.get(), 0, 0, moment, value, len, h, 0);
  float M[9];
  BarMatrix(dx, dy, dz, 0, M);
  const float base[3] = {x * kMm, y * kMm, z * kMm};
  dxf->InsertDxf(t.get(), base, M, nullptr);
  return 1;
}

int DrawSix3DJiZhongLi(const float* F, CDXF_3D* dxf, float scale, float h, float r, float x, float y, float z,
                       const float* M) {
  auto t = Scratch3D(dxf);
  const float e[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // F holds three forces, then three moments, about the same axes. Force arrows grow with the
  // value, while moment arcs share the radius r. With scale 0.5, a force of 2 gives a length of 1
  // m, -1 gives -0.5 m towards the negative axis, and 0 is skipped.
  for (int k = 0; k < 3; ++k) {
    DrawOne3DJiZhongLi(0, F[k], t.get(), scale * F[k], h, 0, 0, 0, e[k][0], e[k][1], e[k][2]);
    DrawOne3DJiZhongLi(1, F[3 + k], t.get(), r, h, 0, 0, 0, e[k][0], e[k][1], e[k][2]);
  }
  const float I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float base[3] = {x * kMm, y * kMm, z * kMm};
  // Without a matrix the symbols keep the drawing's own axes.
  dxf->InsertDxf(t.get(), base, M ? M : I, nullptr);
  return 1;
}

int DrawXianLoad(CBase_SGT* dxf, const float* xs, const float* ys, float q1, float q2, float angle, float scale,
                 float spacing) {
  dxf->Push_ENV();
  if (std::fabs(q1) < 1e-5f && std::fabs(q2) < 1e-5f) {
    // The early return must also restore the environment saved above.
    dxf->Pop_ENV();
    return 0;
  }
  const float len = get_dist(xs[0], ys[0], xs[1], ys[1]);
  // At least one interval, so both ends get an arrow and n can be divided by. A length of 2.5 with
  // spacing 1 gives 2 intervals and arrows at 0, 1.25 and 2.5.
  const int n = spacing > 0 ? std::max(1, static_cast<int>(len / spacing)) : 1;
  // Points against the load: tails lie at q * scale along it and the arrows run back to the
  // member. A negative q puts the tail on the other side, which reverses the arrow.
  const float ux = std::cos(angle + kPi), uy = std::sin(angle + kPi);
  float t0x = 0, t0y = 0, tnx = 0, tny = 0;
  for (int i = 0; i <= n; ++i) {
    const float px = xs[0] + i * (xs[1] - xs[0]) / n, py = ys[0] + i * (ys[1] - ys[0]) / n;
    const float q = q1 + i * (q2 - q1) / n;
    const float tx = px + q * scale * ux, ty = py + q * scale * uy;
    dxf->DrawLineArrow(tx * kMm, ty * kMm, px * kMm, py * kMm);
    if (i == 0) t0x = tx, t0y = ty;
    tnx = tx, tny = ty;
  }
  // The load varies linearly, so one straight line through the first and last tails closes the
  // figure.
  dxf->Draw_Line(t0x * kMm, t0y * kMm, tnx * kMm, tny * kMm, 1.0f);
  dxf->Pop_ENV();
  return 1;
}

int DrawOne2DXianLoad(CBase_SGT* dxf, const float* xs, const float* ys, float q1, float q2, float a1, float a2,
                      float dA, float scale, float spacing, float h) {
  if (std::fabs(q1) < 1e-5f && std::fabs(q2) < 1e-5f) return 0;
  const float th = get_line_angle(xs[0], ys[0], xs[1], ys[1]);
  // a1 and a2 are distances from the member's first end, and dA is measured from the member's
  // direction.
  const float S[2] = {xs[0] + a1 * std::cos(th), ys[0] + a1 * std::sin(th)};
  const float E[2] = {xs[0] + a2 * std::cos(th), ys[0] + a2 * std::sin(th)};
  const float lx[2] = {S[0], E[0]}, ly[2] = {S[1], E[1]};
  DrawXianLoad(dxf, lx, ly, q1, q2, th + dA, scale, spacing);
  const float H = h * kMm;
  if (H <= 1) return 1;
  const float ux = std::cos(th + dA + kPi), uy = std::sin(th + dA + kPi);
  // The same tail positions as DrawXianLoad computes, so the labels follow its closing line. The
  // two must change together.
  float T1[2] = {S[0] + q1 * scale * ux, S[1] + q1 * scale * uy};
  float T2[2] = {E[0] + q2 * scale * ux, E[1] + q2 * scale * uy};
  char t[64];
  if (std::fabs(q1 - q2) < 1e-5f) {
    // A uniform load gets one centred label. For a positive value the ends are swapped, so the
    // text follows the line the other way. The sign is not printed, as the arrows show it.
    if (q1 > 0) std::swap(T1, T2);
    std::snprintf(t, sizeof t, "%.2f", std::fabs(q1));
    TextAlong(dxf, T1[0] * kMm, T1[1] * kMm, T2[0] * kMm, T2[1] * kMm, 0.5f, 0, t, H, 0.2f * H);
  } else {
    std::snprintf(t, sizeof t, "%.2f", std::fabs(q1));
    TextAlong(dxf, T1[0] * kMm, T1[1] * kMm, T2[0] * kMm, T2[1] * kMm, 0.0f, -1, t, H, 0.2f * H);
    std::snprintf(t, sizeof t, "%.2f", std::fabs(q2));
    TextAlong(dxf, T1[0] * kMm, T1[1] * kMm, T2[0] * kMm, T2[1] * kMm, 1.0f, 1, t, H, 0.2f * H);
  }
  return 1;
}

int DrawOne2DXianLoadByLength(CBase_SGT* dxf, const float* xs, const float* ys, float q1, float q2, float start,
                              float length, float dA, float scale, float spacing, float h) {
  return DrawOne2DXianLoad(dxf, xs, ys, q1, q2, start, start + length, dA, scale, spacing, h);
}

int DrawOne3DXianLoad(int dir, float q1, float q2, float a1, float a2, CDXF_3D* dxf, float scale, float spacing,
                      float h) {
  auto t = Scratch(dxf);
  const float xs[2] = {0, a2}, ys[2] = {0, 0};
  // Direction 0 acts along the bar; 1 and 2 are both drawn across it in the plane, and the roll of
  // -90 degrees below turns 2 about the bar into its own plane.
  DrawOne2DXianLoad(t.get(), xs, ys, q1, q2, a1, a2, dir == 0 ? 0 : kPi / 2, scale, spacing, h);
  if (dir != 2) {
    dxf->InsertDxf(t.get(), nullptr, nullptr, nullptr);
  } else {
    float M[9];
    const float zs[2] = {0, 0};
    form_zhigan_lamda(xs, ys, zs, -kPi / 2, M);
    const float base[3] = {0, 0, 0};
    dxf->InsertDxf(t.get(), base, M, nullptr);
  }
  return 1;
}

int DrawThree3DXianLoad(const float* xs, const float* ys, const float* zs, float roll, const float* q1,
                        const float* q2, float a1, float a2, CDXF_3D* dxf, float scale, float spacing, float h) {
  auto t = Scratch3D(dxf);
  // The three components are collected in the bar's local axes, so one matrix and one base point
  // place them all.
  for (int i = 0; i < 3; ++i) DrawOne3DXianLoad(i, q1[i], q2[i], a1, a2, t.get(), scale, spacing, h);
  float M[9];
  form_zhigan_lamda(xs, ys, zs, roll, M);
  const float base[3] = {xs[0] * kMm, ys[0] * kMm, zs[0] * kMm};
  dxf->InsertDxf(t.get(), base, M, nullptr);
  return 1;
}

namespace {

// The diagram along a path: point(s) on the axis and the ordinate direction at it.
template <class Axis>
void DrawDiagram(CBase_SGT* dxf, float f1, CArray<float, float>& pos, CArray<float, float>& left,
                 CArray<float, float>& right, float f2, float h, const double* xs, const double* ys, Axis axis) {
  // Each station has an ordinate just left and just right of it, so a jump can be shown. Rx, Ry
  // keep the right-hand point of the previous station, from which the next line starts.
  const int n = pos.GetSize();
  double Rx = 0, Ry = 0;
  const double k = double(f1) * f2;
  for (int s = 0; s < n; ++s) {
    double px, py, nx, ny;
    axis(pos[s], px, py, nx, ny);
    const double lx = px + k * left[s] * nx, ly = py + k * left[s] * ny;
    if (s > 0) dxf->Draw_Line(float(Rx * kMm), float(Ry * kMm), float(lx * kMm), float(ly * kMm), 1.0f);
    Rx = px + k * right[s] * nx, Ry = py + k * right[s] * ny;
    // The end stations close the figure with a stroke from the axis. An inner one gets a stroke
    // only where its two ordinates differ by more than 0.001 mm.
    if (s == 0 || s == n - 1)
      dxf->Draw_Line(float(px * kMm), float(py * kMm), float(lx * kMm), float(ly * kMm), 1.0f);
    else if (std::hypot(lx - Rx, ly - Ry) * kMm > 0.001)
      dxf->Draw_Line(float(lx * kMm), float(ly * kMm), float(Rx * kMm), float(Ry * kMm), 1.0f);
    const float H = h * kMm;
    if (H > 1) {
      const float w = float(k * left[s] * kMm);
      // Keeps the text clear of the curve by 0.2 H on either side; below the axis it also needs
      // its own height. With H = 100, w = 50 gives 70 and w = -50 gives -170.
      const float gap = w >= 0 ? w + 0.2f * H : w - 1.2f * H;
      char t[64];
      std::snprintf(t, sizeof t, "%.2f", left[s]);
      const float X1 = float(xs[0] * kMm), Y1 = float(ys[0] * kMm), X2 = float(xs[1] * kMm), Y2 = float(ys[1] * kMm);
      // Only the first, middle and last stations are labelled: 0, 2 and 4 of five. The texts
      // follow the chord between the ends, even when the axis is an arc.
      if (s == 0) TextAlong(dxf, X1, Y1, X2, Y2, 0.05f, -1, t, H, gap);
      if (s == n / 2) TextAlong(dxf, X1, Y1, X2, Y2, 0.5f, 0, t, H, gap);
      if (s == n - 1) TextAlong(dxf, X1, Y1, X2, Y2, 0.95f, 1, t, H, gap);
    }
  }
}

}  // namespace

int DrawOne2DNeiLi(const double* xs, const double* ys, float f1, CBase_SGT* dxf, CArray<float, float>& pos,
                   CArray<float, float>& left, CArray<float, float>& right, float f2, float h) {
  const double th = get_line_angle(xs[0], ys[0], xs[1], ys[1]);
  DrawDiagram(dxf, f1, pos, left, right, f2, h, xs, ys, [&](double p, double& px, double& py, double& nx, double& ny) {
    // Stations are distances in metres from the first end, and positive ordinates go to the left
    // of the direction of travel.
    px = xs[0] + p * std::cos(th), py = ys[0] + p * std::sin(th);
    nx = std::cos(th + M_PI / 2), ny = std::sin(th + M_PI / 2);
  });
  return 1;
}

int DrawOne2DNeiLiOnArc(const double* xs, const double* ys, double cx, double cy, float f1, CBase_SGT* dxf,
                        CArray<float, float>& frac, CArray<float, float>& left, CArray<float, float>& right,
                        float f2, float h) {
  const double t1 = std::atan2(ys[0] - cy, xs[0] - cx), t2 = std::atan2(ys[1] - cy, xs[1] - cx);
  const double d = JH_Set2PI(float(t2 - t1)), R = std::hypot(xs[0] - cx, ys[0] - cy);
  DrawDiagram(dxf, f1, frac, left, right, f2, h, xs, ys, [&](double f, double& px, double& py, double& nx, double& ny) {
    // Stations are fractions of the sweep here, so 0.5 is the middle of the arc. Positive
    // ordinates point away from the centre.
    const double p = t1 + f * d;
    nx = std::cos(p), ny = std::sin(p);
    px = cx + R * nx, py = cy + R * ny;
  });
  return 1;
}
