/*
 * Draws structural symbols into a CDXF_3D: supports, point and distributed loads, and member
 * bodies. Shapes are laid out in a local frame along x; the load methods turn them with a matrix
 * built by Axes and applied by Transformed. Sizes such as line width, arrow length and circle
 * radius come from the drawing object's members. CDrawHezai's distributed loads share
 * Form_Basic_Point for their stations, and each CDrawGanjian shape ends in Prism.
 */
#include "stencils/symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/geometry.h"

namespace {

constexpr float kZero = 1e-6f;
constexpr double kPi = 3.14159265358979;
bool IsZero(float v) { return std::fabs(v) <= kZero; }

// Wrapping the array lets a point be passed and returned by value.
struct P3 {
  float v[3];
};
P3 At(float x, float y, float z) { return {{x, y, z}}; }

void Pline(CDXF_3D* d, const P3& a, const P3& b, float w) { d->Draw_Pline(a.v, b.v, w, w, 1); }

// A closed ring of points joined in order.
void Ring(CDXF_3D* d, const std::vector<P3>& pts, float w) {
  for (size_t i = 0; i < pts.size(); ++i) Pline(d, pts[i], pts[(i + 1) % pts.size()], w);
}

P3 Transformed(const float* M, P3 p) {
  // xyz_to_XYZ writes its result into p, which is this function's own copy, so the caller's point
  // stays unchanged.
  xyz_to_XYZ(nullptr, M, p.v);
  return p;
}

void Axes(const float a[3], const float b[3], const float c[3], float* M) { form_vecter_lamda(a, b, c, M); }

}  // namespace

// --- dashed line ---------------------------------------------------------------

int dxf_dash_pline3d(CDXF_3D* dxf, CFPoint a, CFPoint b, float dash, float gap, float width) {
  // A gap of 0 would make the step count infinite: such a line is refused.
  if (!(gap > 0) || dash < 0) return -1;
  // One period is divided into k steps of about one gap each, and the count c of dashes is never
  // below 2. A length of 3000 with dash 200 and gap 100 gives p = 300, c = 5 and k = 3.
  const float p = dash + gap;
  const double len = a.Distance(b);
  int c = static_cast<int>(len / p / 2);
  if (c < 2) c = 2;
  const int k = static_cast<int>(std::floor(p / gap + 0.5f));
  // One step is left off because no gap follows the last dash, so the line ends exactly on b. With
  // c = 5 and k = 3 there are 14 steps and the last dash runs from 12 to 14. Dashes become 428.6
  // long and gaps 214.3: the proportion is kept, not the lengths asked for.
  const int steps = c * k - 1;
  // A dash shorter than half its gap rounds to dashes of no length: points
  // that still mark the line's course, its ends included.
  if (k < 1 || steps < 1) return -1;
  auto point = [&](int i) {
    const float t = static_cast<float>(i) / steps;
    return At(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  };
  for (int j = 0; j < c; ++j) {
    const int s = j * k;
    Pline(dxf, point(s), point(s + k - 1), width);
  }
  return 0;
}

// --- restraints ---------------------------------------------------------------

int CDrawYueshu::Draw_Yueshu(CDXF_3D* dxf, int uKind, int rKind, float uValue, float rValue) {
  // The flag asks for a dashed lead when a rotation symbol will stand at the far end but no solid
  // bar or spring leads to it.
  Draw_U_Yueshu(dxf, uKind, uValue, rKind == 1 || rKind == 2);
  Draw_R_Yueshu(dxf, rKind, rValue);
  return 1;
}

int CDrawYueshu::Draw_U_Yueshu(CDXF_3D* dxf, int kind, float value, int flag) {
  const float L = m_fLength, w = m_fLineWidth, A = m_fSpringAmp, r = m_fCircleR;
  if (kind == 1) {
    Pline(dxf, At(0, 0, 0), At(L, 0, 0), w);
  } else if (kind == 2) {
    // The spring has a lead of L/10 at both ends and zigzags between -A and A in steps of L/5.
    const float xs[7] = {0, L / 10, 3 * L / 10, 5 * L / 10, 7 * L / 10, 9 * L / 10, L};
    const float zs[7] = {0, -A, A, -A, A, -A, 0};
    for (int i = 0; i < 6; ++i) Pline(dxf, At(xs[i], 0, zs[i]), At(xs[i + 1], 0, zs[i + 1]), w);
  } else if (kind == 3 && !IsZero(value)) {
    // Only the sign of value matters: the arrow is always L long, and it points along -x for a
    // negative value.
    const float s = value > 0 ? 1.0f : -1.0f;
    const float H = m_fArrowLen, B = m_fArrowHalfW;
    Pline(dxf, At(0, 0, 0), At(s * L, 0, 0), w);
    Pline(dxf, At(s * L, 0, 0), At(s * (L - H), 0, -B), w);
    Pline(dxf, At(s * L, 0, 0), At(s * (L - H), 0, B), w);
  }
  // Kinds 1 and 2 end in a circle centred at L + r, which touches the end of the bar or spring.
  // The dashed lead is for the other kinds, and kind 3 can have it besides its arrow.
  if (kind == 1 || kind == 2) {
    std::vector<P3> circle;
    for (int k = 0; k < m_nCircleSegs; ++k) {
      const double t = 2 * kPi * k / m_nCircleSegs;
      circle.push_back(At(static_cast<float>(L + r + r * std::cos(t)), 0, static_cast<float>(r * std::sin(t))));
    }
    Ring(dxf, circle, w);
  } else if (flag) {
    dxf_dash_pline3d(dxf, CFPoint(0, 0, 0), CFPoint(L, 0, 0), 200, 100, 8);
  }
  return 1;
}

int CDrawYueshu::Draw_R_Yueshu(CDXF_3D* dxf, int kind, float value) {
  // x is the far side of the circle drawn by Draw_U_Yueshu, so the square and the large circle
  // stand just beyond the translation symbol.
  const float L = m_fLength, w = m_fLineWidth, s = m_fHalfSquare, r = m_fCircleR, x = L + 2 * r;
  const int n = m_nCircleSegs;
  if (kind == 1) {
    Ring(dxf, {At(x, s, s), At(x, s, -s), At(x, -s, -s), At(x, -s, s)}, w);
  } else if (kind == 2) {
    std::vector<P3> circle;
    for (int k = 0; k < n; ++k) {
      const double t = 2 * kPi * k / n;
      circle.push_back(At(x, static_cast<float>(4 * r * std::cos(t)), static_cast<float>(4 * r * std::sin(t))));
    }
    Ring(dxf, circle, w);
  } else if (kind == 3 && n > 0) {
    std::vector<P3> arc;
    for (int k = 0; k < n; ++k) {
      // Dividing by n stops the arc one step short of the half turn: with n = 12 the last point is
      // at 165°.
      const double t = kPi * k / n;
      arc.push_back(At(0, static_cast<float>(8 * r * std::cos(t)), static_cast<float>(8 * r * std::sin(t))));
    }
    for (size_t i = 0; i + 1 < arc.size(); ++i) Pline(dxf, arc[i], arc[i + 1], w);
    if (!IsZero(value)) {
      // The sign chooses which end carries the single head stroke; the size of value has no
      // effect.
      const P3 p = value < 0 ? arc.front() : arc.back();
      Pline(dxf, p, At(p.v[0], p.v[1] + m_fArrowHalfW, p.v[2] + m_fArrowLen), w);
    }
  }
  return 1;
}

// --- loads --------------------------------------------------------------------

void CDrawHezai::Draw_Basic_Force(CDXF_3D* dxf, float Fx, float Fy, float Fz, float Mx, float My, float Mz) {
  const float F[3] = {Fx, Fy, Fz}, M[3] = {Mx, My, Mz};
  Draw_Force(dxf, F);
  Draw_Moment(dxf, M);
}

void CDrawHezai::Draw_Force(CDXF_3D* dxf, const float* F) {
  static const float kAxes[3][3][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                       {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                                       {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}};
  for (int c = 0; c < 3; ++c) {
    // Each non-zero component is drawn by itself, laid out along local x and turned into place
    // with its own row of kAxes.
    if (IsZero(F[c])) continue;
    float M[9];
    Axes(kAxes[c][0], kAxes[c][1], kAxes[c][2], M);
    float wings[2][3];
    Form_Arrow_p(F[c], wings);
    // The arrow ends at the origin and its length is the force value in drawing units. For F = 500
    // the tail is at local x = -500, for F = -500 at 500.
    const P3 tail = Transformed(M, At(-F[c], 0, 0)), tip = At(0, 0, 0);
    Pline(dxf, tail, tip, m_fLineWidth);
    Pline(dxf, tip, Transformed(M, At(wings[0][0], wings[0][1], wings[0][2])), m_fLineWidth);
    Pline(dxf, tip, Transformed(M, At(wings[1][0], wings[1][1], wings[1][2])), m_fLineWidth);
  }
}

void CDrawHezai::Form_Arrow_p(float F, float wings[2][3]) const {
  // The wings lie on the tail's side of the tip. Only the sign of F counts, so the head has the
  // same size for every force.
  const float hx = F > 0 ? -m_fArrowLen : m_fArrowLen;
  wings[0][0] = hx, wings[0][1] = -m_fArrowHalfW, wings[0][2] = 0;
  wings[1][0] = hx, wings[1][1] = m_fArrowHalfW, wings[1][2] = 0;
}

void CDrawHezai::Form_Moment_p(std::vector<std::array<float, 3>>& arc) const {
  const int m = m_nArcPoints;
  arc.clear();
  for (int s = 0; s < m; ++s) {
    // Dividing by m - 1 puts points on both ends of the half circle, so m must be at least 2,
    // which Draw_Moment checks first.
    const double t = kPi * s / (m - 1);
    arc.push_back({static_cast<float>(m_fArcR * std::cos(t)), static_cast<float>(m_fArcR * std::sin(t) + m_nArcOffset),
                   0.0f});
  }
}

void CDrawHezai::DrawGMoment(CDXF_3D* dxf, const float* M, const std::vector<std::array<float, 3>>& arc, int head,
                             const float wings[2][3]) {
  auto pt = [&](const std::array<float, 3>& a) { return Transformed(M, At(a[0], a[1], a[2])); };
  for (size_t s = 0; s + 1 < arc.size(); ++s) Pline(dxf, pt(arc[s]), pt(arc[s + 1]), m_fLineWidth);
  // The wings are offsets from the arc point numbered head, added before the matrix turns both
  // together.
  const std::array<float, 3>& h = arc[static_cast<size_t>(head)];
  for (int k = 0; k < 2; ++k)
    Pline(dxf, pt(h), pt({h[0] + wings[k][0], h[1] + wings[k][1], h[2] + wings[k][2]}), m_fLineWidth);
}

void CDrawHezai::Draw_Moment(CDXF_3D* dxf, const float* Mv) {
  static const float kAxes[3][3][3] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                                       {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                       {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const int m = m_nArcPoints;
  if (m < 2) return;
  for (int c = 2; c >= 0; --c) {
    if (IsZero(Mv[c])) continue;
    float M[9];
    Axes(kAxes[c][0], kAxes[c][1], kAxes[c][2], M);
    std::vector<std::array<float, 3>> arc;
    Form_Moment_p(arc);
    // The force wings of the moment's size turned a quarter turn: the head
    // points along the arc at its end.
    float wings[2][3];
    // The absolute value gives the same wings for either sign. One pair fits both heads because
    // the half circle runs towards -y at each of its ends; the sign only chooses the end.
    Form_Arrow_p(std::fabs(Mv[c]), wings);
    static const float q1[3] = {0, 1, 0}, q2[3] = {-1, 0, 0}, q3[3] = {0, 0, 1};
    float Q[9];
    Axes(q1, q2, q3, Q);
    for (auto& w : wings) xyz_to_XYZ(nullptr, Q, w);
    DrawGMoment(dxf, M, arc, Mv[c] > 0 ? m - 1 : 0, wings);
  }
}

int CDrawHezai::Form_Basic_Point(float h, float L, float q1, float q2, float* xs, float* ys, float& closeX,
                            float& closeY) const {
  // Stations are at least 500 apart and at most 498 in number, the size of the buffers the callers
  // pass in.
  const float g = std::max(m_fDistStep, 500.0f);
  const int N = std::min(static_cast<int>(L / g) + 1, 498);
  for (int i = 0; i < N; ++i) {
    const float x = i * g;
    float y;
    // The load is a trapezoid: it rises from 0 to q1 over h, runs straight to q2, and falls to 0
    // over the last h. With L = 3000, h = 1000, q1 = 100 and q2 = 200, y is 50 at 500, 150 at 1500
    // and 100 at 2500. Without ramps it runs from q1 to q2 over the whole length.
    if (IsZero(h)) {
      y = L > 0 ? q1 + (q2 - q1) * x / L : q1;
    } else if (x < h) {
      y = q1 * x / h;
    } else if (x > L - h) {
      y = q2 * (L - x) / h;
    } else {
      const float mid = L - 2 * h;
      // When the ramps meet in the middle there is no flat part to divide by, and the peak takes
      // q1.
      y = IsZero(mid) ? q1 : q1 + (q2 - q1) * (x - h) / mid;
    }
    xs[i] = x, ys[i] = y;
  }
  // The end at L is returned apart from the stations, since L is seldom a whole number of steps.
  closeX = L;
  closeY = IsZero(h) ? q2 : 0.0f;
  return N;
}

void CDrawHezai::Draw_Distribu_Arrow(CDXF_3D* dxf, float x, float y, const float* M) {
  // Zero ordinates, such as those at the foot of a ramp, get no arrow.
  if (IsZero(y)) return;
  // The arrow runs from the ordinate y down to the member at y = 0, so the wings lie on the same
  // side as y.
  const float l = m_fDistArrowLen, b = m_fDistArrowHalfW, s = y > 0 ? 1.0f : -1.0f;
  const P3 tip = Transformed(M, At(x, 0, 0));
  dxf->Draw_Line(Transformed(M, At(x, y, 0)).v, tip.v);
  // An arrow shorter than its head would have wings reaching past its tail:
  // they shrink to the tip.
  const bool shrunk = l > std::fabs(y);
  const P3 w1 = shrunk ? tip : Transformed(M, At(x - b, s * l, 0));
  const P3 w2 = shrunk ? tip : Transformed(M, At(x + b, s * l, 0));
  dxf->Draw_Line(tip.v, w1.v);
  dxf->Draw_Line(tip.v, w2.v);
}

void CDrawHezai::TransverseDiagram(CDXF_3D* dxf, float h, float L, float q1, float q2, const float* M) {
  if (IsZero(q1) && IsZero(q2)) return;
  // The outline is two ramps and the line joining their tops; the baseline is not drawn. With h =
  // 0 the ramps become upright sides.
  dxf->Draw_Line(Transformed(M, At(0, 0, 0)).v, Transformed(M, At(h, q1, 0)).v);
  dxf->Draw_Line(Transformed(M, At(L - h, q2, 0)).v, Transformed(M, At(h, q1, 0)).v);
  dxf->Draw_Line(Transformed(M, At(L - h, q2, 0)).v, Transformed(M, At(L, 0, 0)).v);
  float xs[498], ys[498], cx, cy;
  const int N = Form_Basic_Point(h, L, q1, q2, xs, ys, cx, cy);
  for (int i = 0; i < N; ++i) Draw_Distribu_Arrow(dxf, xs[i], ys[i], M);
  Draw_Distribu_Arrow(dxf, cx, cy, M);
}

void CDrawHezai::Draw_Distribu_Force1(CDXF_3D* dxf, float h, float L, float q1, float q2) {
  static const float a[3] = {1, 0, 0}, b[3] = {0, 1, 0}, c[3] = {0, 0, 1};
  float M[9];
  Axes(a, b, c, M);
  TransverseDiagram(dxf, h, L, q1, q2, M);
}

void CDrawHezai::Draw_Distribu_Force2(CDXF_3D* dxf, float h, float L, float q1, float q2) {
  // The same diagram as Draw_Distribu_Force1, with the second and third axis vectors changed to
  // put it in the other plane.
  static const float a[3] = {1, 0, 0}, b[3] = {0, 0, -1}, c[3] = {0, 1, 0};
  float M[9];
  Axes(a, b, c, M);
  TransverseDiagram(dxf, h, L, q1, q2, M);
}

void CDrawHezai::Draw_Distribu_Force3(CDXF_3D* dxf, float h, float L, float q1, float q2) {
  if (IsZero(q1) && IsZero(q2)) return;
  float wings[2][3];
  // Load along the member is shown by arrow heads alone, at every station and of equal size. They
  // all follow the sign of q1, or of q2 when q1 is zero; the ordinates in ys are not used.
  Form_Arrow_p(IsZero(q1) ? q2 : q1, wings);
  float xs[498], ys[498], cx, cy;
  const int N = Form_Basic_Point(h, L, q1, q2, xs, ys, cx, cy);
  for (int i = 0; i < N; ++i) {
    const float tip[3] = {xs[i], 0, 0};
    const float w1[3] = {xs[i] + wings[0][0], wings[0][1], wings[0][2]};
    const float w2[3] = {xs[i] + wings[1][0], wings[1][1], wings[1][2]};
    dxf->Draw_Line(tip, w1);
    dxf->Draw_Line(tip, w2);
  }
}

void CDrawHezai::Draw_Distribu(CDXF_3D* dxf, float h, float L, const float* q1, const float* q2) {
  Draw_Distribu_Force3(dxf, h, L, q1[0], q2[0]);
  // The values are negated because the arrows run from the ordinate to the member: a positive load
  // then has its tail on the negative side and points in the positive direction.
  Draw_Distribu_Force1(dxf, h, L, -q1[1], -q2[1]);
  Draw_Distribu_Force2(dxf, h, L, -q1[2], -q2[2]);
}

// --- members ------------------------------------------------------------------

void CDrawGanjian::Prism(CDXF_3D* dxf, int n, const float* y, const float* z, float L) {
  // Each edge of the section sweeps one quadrilateral from x = 0 to x = L. The modulo closes the
  // outline, and the two ends stay open.
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const float p1[3] = {0, y[i], z[i]}, p2[3] = {0, y[j], z[j]};
    const float p3[3] = {L, y[j], z[j]}, p4[3] = {L, y[i], z[i]};
    dxf->Draw_3DFace(p1, p2, p3, p4);
  }
}

void CDrawGanjian::draw_any_Ganjian(CDXF_3D* dxf, int n, float* y, float* z, float L) {
  if (n < 2) return;
  float cy = 0, cz = 0;
  centroid_poli(n, y, z, cy, cz);
  // The caller's own y and z arrays are moved so that the centroid lies on the member axis; they
  // stay shifted after the call.
  for (int i = 0; i < n; ++i) y[i] -= cy, z[i] -= cz;
  Prism(dxf, n, y, z, L);
}

void CDrawGanjian::draw_Local_Ganjian(CDXF_3D* dxf, float b, float h, float L) {
  // The rectangle is already centred on the axis, so no centroid is needed.
  const float y[4] = {-b / 2, b / 2, b / 2, -b / 2}, z[4] = {h / 2, h / 2, -h / 2, -h / 2};
  Prism(dxf, 4, y, z, L);
}

void CDrawGanjian::draw_Local_T_Ganjian(CDXF_3D* dxf, float tw, float H, float B, float tf, float L) {
  // The outline goes once round the T, flange on top, with z measured from the foot of the web. It
  // is symmetric in y, so only z needs shifting to the centroid.
  const float y[8] = {-B / 2, B / 2, B / 2, tw / 2, tw / 2, -tw / 2, -tw / 2, -B / 2};
  float z[8] = {H, H, H - tf, H - tf, 0, 0, H - tf, H - tf};
  float cy, cz;
  centroid_poli(8, y, z, cy, cz);
  for (float& v : z) v -= cz;
  Prism(dxf, 8, y, z, L);
}

void CDrawGanjian::draw_Local_I_Ganjian(CDXF_3D* dxf, float tw, float H, float B1, float t1, float B2, float t2,
                                        float L) {
  // B1 and t1 belong to the upper flange, B2 and t2 to the lower. The two arrays must be kept in
  // step, as points with the same index form one corner.
  const float y[12] = {-B1 / 2, -B1 / 2, -tw / 2, -tw / 2, -B2 / 2, -B2 / 2,
                       B2 / 2,  B2 / 2,  tw / 2,  tw / 2,  B1 / 2,  B1 / 2};
  float z[12] = {H, H - t1, H - t1, t2, t2, 0, 0, t2, t2, H - t1, H - t1, H};
  float cy, cz;
  centroid_poli(12, y, z, cy, cz);
  for (float& v : z) v -= cz;
  Prism(dxf, 12, y, z, L);
}
