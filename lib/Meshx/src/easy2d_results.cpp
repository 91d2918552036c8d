// Forces and displacements along the line members of a solved easy 2D model.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "meshx/easy2d_model.h"
#include "meshx/ele_beam2d.h"

namespace {

// Members may hold other element types too, and the searches and maxima of forces below pass over
// whatever fails this test.
bool IsBeam(const CFemElement* e) { return e->m_nType == FEM_BEAM_V2D || e->m_nType == FEM_BEAM_H2D; }

// Straight distance between the first two nodes; on an arc member this is the chord, not the
// length along the arc.
double ElementLength(const CFemElement* e) {
  return get_dist(e->m_aNode[0]->m_dX, e->m_aNode[0]->m_dY, e->m_aNode[1]->m_dX, e->m_aNode[1]->m_dY);
}

// The slot of a force kind in the three-value result depends on the beam class, so the element
// itself is asked. An element of neither class falls back to slot 0.
int ForceIndex(CFemElement* e, int kind) {
  if (auto* v = dynamic_cast<CEleBeamV2D*>(e)) return v->DxfType2NeiLiIndex(kind);
  if (auto* h = dynamic_cast<CEleBeamH2D*>(e)) return h->DxfType2NeiLiIndex(kind);
  return 0;
}

}  // namespace

// t goes in as the fraction along the whole member and comes back as the fraction along the
// element found, counted from its node 0. On return 0 both arguments are unchanged. The first
// match in list order wins, so a point on a shared node belongs to the earlier element. m_pJsLine
// must be set.
int CJsLineGouJian::GetFemElement(CFemElement*& element, double& t) const {
  const CJsLine* line = m_pJsLine;
  double px, py;
  if (line->m_bArc) {
    const double a = line->GetMidAngle(t);
    const double R = get_dist(line->m_fxc, line->m_fyc, line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy);
    px = line->m_fxc + R * std::cos(a), py = line->m_fyc + R * std::sin(a);
  } else {
    line->GetXY(t, px, py);
  }
  for (CFemElement* e : m_cFemEle) {
    if (!IsBeam(e)) continue;
    const CFemNode *a = e->m_aNode[0], *b = e->m_aNode[1];
    const double d0 = get_dist(a->m_dX, a->m_dY, px, py), d1 = get_dist(b->m_dX, b->m_dY, px, py);
    double L = ElementLength(e);
    // On a straight member the two distances add up to L only between the nodes: with L = 0.5, a
    // point 0.2 along gives 0.2 + 0.3 and is held, one 0.1 beyond gives 0.6 + 0.1 and is not. A
    // point on an arc lies off the chord, so there each distance is compared with L by itself.
    const bool holds = line->m_bArc ? (L + 0.001 > d0 && L + 0.001 > d1) : (L + 0.001 > d0 + d1);
    if (!holds) continue;
    // The floor keeps the division below finite; it changes only this local length, and the search
    // still succeeds after the message.
    if (L < 1e-6) tell_error1(7, "注意：有限单元[id=%d]的长度过小，可能有错", e->m_nNumber), L = 1e-6;
    element = e;
    t = d0 / L;
    return 1;
  }
  return 0;
}

// The three values are zeroed first, so a caller that ignores the result reads zeros where no
// element holds the station.
int CJsLineGouJian::GetMidNeiLi(double* out, double t) const {
  out[0] = out[1] = out[2] = 0;
  CFemElement* e = nullptr;
  // GetFemElement overwrites its argument, while the arc branch below still needs the member
  // fraction t for the angle.
  double te = t;
  if (!GetFemElement(e, te)) return 0;
  const double s = te * ElementLength(e);
  int ok = 0;
  if (auto* v = dynamic_cast<CEleBeamV2D*>(e)) ok = v->GetMidNeiLi(out, s);
  if (auto* h = dynamic_cast<CEleBeamH2D*>(e)) ok = h->GetMidNeiLi(out, s);
  if (ok != 1) return 0;
  if (!m_pJsLine->m_bArc) return 1;
  // The chord's pair of forces turned into the arc's running direction at t.
  const bool frame = e->m_nType == FEM_BEAM_V2D;
  // A and B refer into out, so assigning them at the end changes the caller's values; the two beam
  // types keep the pair in opposite slots.
  double& A = frame ? out[2] : out[1];
  double& B = frame ? out[1] : out[2];
  // The radius angle plus a quarter turn is the tangent of the arc at t.
  const double tt = m_pJsLine->GetMidAngle(t) + 1.5707963705062866;
  const double te2 = get_line_angle(e->m_aNode[0]->m_dX, e->m_aNode[0]->m_dY, e->m_aNode[1]->m_dX, e->m_aNode[1]->m_dY);
  const double phi = get_line_angle(0.0, 0.0, A, B), l = std::hypot(A, B);
  // l and phi are the polar form of the pair, so the turn keeps its magnitude. Where chord and
  // tangent are parallel, g is pi - phi and a pair (3, 4) becomes (-3, 4).
  const double g = te2 - tt + (3.1415927410125732 - phi);
  A = l * std::cos(g), B = l * std::sin(g);
  return 1;
}

// w1 is required, w2 may be null. Only the CEleBeamH2D branch uses flag. Both outputs are 0 when
// no element holds the station.
int CJsLineGouJian::GetMidWeiYi(double* w1, double* w2, double t, int flag) const {
  *w1 = 0;
  if (w2) *w2 = 0;
  CFemElement* e = nullptr;
  double te = t;
  if (!GetFemElement(e, te)) return 0;
  const double s = te * ElementLength(e);
  double out[2] = {0, 0};
  int ok = 0;
  if (auto* v = dynamic_cast<CEleBeamV2D*>(e)) ok = v->GetMidWeiYi(out, s);
  if (auto* h = dynamic_cast<CEleBeamH2D*>(e)) ok = h->GetMidWeiYi(out, s, flag);
  *w1 = out[0];
  if (w2) *w2 = out[1];
  return ok;
}

// Appends n + 1 stations to the lists without clearing them, n being raised to at least 2. A
// virtual member or one without elements returns 0 and adds nothing.
int CJsLineGouJian::GetCurveNeiLi(int kind, int n, std::vector<float>& stations, std::vector<float>& before,
                                  std::vector<float>& after) const {
  if (m_bVirtual || m_cFemEle.empty()) return 0;
  n = std::max(n, 2);
  // The slot is taken from the first element and used for all stations, which relies on the
  // member's elements sharing one force layout.
  const int index = ForceIndex(m_cFemEle[0], kind);
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The end stations sample on the member itself: a step of 1e-5 beyond
    // its ends misses the end elements on lines longer than 50 m.
    double b[3], a[3];
    // The offset is a fraction of the member, 0.0001 m on a 10 m line. The results are not
    // checked: a sample that finds no element counts as zero.
    GetMidNeiLi(b, std::max(0.0, t - 0.00001));
    GetMidNeiLi(a, std::min(1.0, t + 0.00001));
    stations.push_back(static_cast<float>(t));
    // For these two kinds an inner station gets one value on both sides, so 10 before and 14 after
    // become 12 and 12. The end stations keep their own samples.
    if ((kind == 6 || kind == 8) && i > 0 && i < n) {
      const float mean = static_cast<float>((b[index] + a[index]) / 2);
      before.push_back(mean), after.push_back(mean);
    } else {
      before.push_back(static_cast<float>(b[index])), after.push_back(static_cast<float>(a[index]));
    }
  }
  return 1;
}

// w1, and w2 when given, must have room for count values. A station without an element gets 0 and
// the return is still 1.
int CJsLineGouJian::GetCurveWeiYi(int count, const double* ts, double* w1, double* w2) const {
  if (m_bVirtual) return 0;
  for (int i = 0; i < count; ++i) GetMidWeiYi(&w1[i], w2 ? &w2[i] : nullptr, ts[i], 0);
  return 1;
}

double CJsLineGouJian::GetMaxDisp() const {
  // The start value is a negative number next to zero, so a member without elements reports
  // practically 0 and no result falls below it.
  double m = -1e-300;
  for (CFemElement* e : m_cFemEle) m = std::max(m, e->GetMaxDisp());
  return m;
}

double CJsLineGouJian::GetMaxNeiLi(int kind) const {
  double m = -1e-300;
  for (CFemElement* e : m_cFemEle)
    if (IsBeam(e)) m = std::max(m, e->GetMaxNeiLi(kind));
  return m;
}

// ---- diagrams ------------------------------------------------------------------------------
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "meshx/fem_symbols.h"

// opts must hold two values, both handed on to the drawing routines. The curve is sampled at 21
// stations.
int CJsLineGouJian::DrawNeiLi(int kind, CBase_SGT* dxf, const float* opts) const {
  if (m_bVirtual || !m_pJsLine || !dxf) return 0;
  std::vector<float> s, before, after;
  if (!GetCurveNeiLi(kind, 20, s, before, after)) return 0;
  const float sign = kind == 7 ? -1.0f : 1.0f;
  dxf->SetCurColor("2");
  const CJsLine* line = m_pJsLine;
  const double xs[2] = {line->m_pNode[0]->m_fx, line->m_pNode[1]->m_fx};
  const double ys[2] = {line->m_pNode[0]->m_fy, line->m_pNode[1]->m_fy};
  CArray<float, float> pos, left, right;
  const float L = static_cast<float>(line->GetLength());
  for (size_t i = 0; i < s.size(); ++i) {
    // The arc routine takes fractions, the straight one distances: at L = 8 the station 0.25 is
    // passed as 2.
    pos.Add(line->m_bArc ? s[i] : s[i] * L);
    left.Add(before[i]), right.Add(after[i]);
  }
  if (line->m_bArc)
    DrawOne2DNeiLiOnArc(xs, ys, line->m_fxc, line->m_fyc, -sign, dxf, pos, left, right, opts[0], opts[1]);
  else
    DrawOne2DNeiLi(xs, ys, sign, dxf, pos, left, right, opts[0], opts[1]);
  return 1;
}

// With flag set, d1 is drawn as a deflection square to a straight member; otherwise d1 and d2 are
// shifts along x and y.
int CJsLineGouJian::DrawWeiYi(CBase_SGT* dxf, const double* opts, int flag) const {
  if (m_bVirtual || !m_pJsLine || !dxf) return 0;
  const int n = 20;
  double ts[n + 1], d1[n + 1], d2[n + 1];
  for (int i = 0; i <= n; ++i) ts[i] = static_cast<double>(i) / n;
  GetCurveWeiYi(n + 1, ts, d1, d2);
  const double scale = opts[0], H = opts[1] * 1000;
  dxf->SetCurColor("2");
  const CJsLine* line = m_pJsLine;
  if (line->m_bArc) {
    // The arc routine labels its values as given: in mm, like the labels of a
    // straight member; its ordinates are therefore scale times mm.
    const double xs[2] = {line->m_pNode[0]->m_fx, line->m_pNode[1]->m_fx};
    const double ys[2] = {line->m_pNode[0]->m_fy, line->m_pNode[1]->m_fy};
    CArray<float, float> pos, left, right;
    for (int i = 0; i <= n; ++i) {
      pos.Add(static_cast<float>(ts[i]));
      left.Add(static_cast<float>(d1[i] * 1000));
      // With flag set there is only one ordinate, so both sides of the station get d1.
      right.Add(static_cast<float>((flag ? d1[i] : d2[i]) * 1000));
    }
    DrawOne2DNeiLiOnArc(xs, ys, line->m_fxc, line->m_fyc, -1.0f, dxf, pos, left, right, static_cast<float>(scale),
                        static_cast<float>(opts[1]));
    return 1;
  }
  const double x0 = line->m_pNode[0]->m_fx, y0 = line->m_pNode[0]->m_fy;
  const double th = get_line_angle(x0, y0, line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy), L = line->GetLength();
  auto P = [&](int i, double& x, double& y) {
    x = x0 + ts[i] * L * std::cos(th), y = y0 + ts[i] * L * std::sin(th);
  };
  // Displaced position of station i. For a horizontal member with flag set, scale 100 and d1 =
  // 0.002 lift the point by 0.2.
  auto C = [&](int i, double& x, double& y) {
    P(i, x, y);
    if (flag) {
      x += scale * d1[i] * std::cos(th + M_PI / 2), y += scale * d1[i] * std::sin(th + M_PI / 2);
    } else {
      x += scale * d1[i], y += scale * d2[i];
    }
  };
  char text[32];
  for (int i = 0; i < n; ++i) {
    double px, py, qx, qy, cx, cy, dx, dy;
    P(i, px, py), P(i + 1, qx, qy), C(i, cx, cy), C(i + 1, dx, dy);
    // The first and last segments also draw the line that joins the curve to the member's end.
    if (i == 0) dxf->Draw_Line(cx * 1000, cy * 1000, px * 1000, py * 1000, 1);
    tell_error2(7, "%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", qx, qy, cx, cy, dx, dy);
    if (i == n - 1) dxf->Draw_Line(dx * 1000, dy * 1000, qx * 1000, qy * 1000, 1);
    dxf->Draw_Line(cx * 1000, cy * 1000, dx * 1000, dy * 1000, 1);
    // Labels are left out when opts[1] is 0.001 or less.
    if (H > 1) {
      // 10 is the middle station only because n is 20; the two must change together. The end label
      // is written separately, since the loop stops at the last segment's start.
      if (i == 0 || i == 10) {
        std::snprintf(text, sizeof text, "%.2f", d1[i] * 1000);
        dxf->Draw_Text(static_cast<float>(px * 1000), static_cast<float>(py * 1000), static_cast<float>(H), 0, text);
      }
      if (i == n - 1) {
        std::snprintf(text, sizeof text, "%.1f", d1[n] * 1000);
        dxf->Draw_Text(static_cast<float>(line->m_pNode[1]->m_fx * 1000), static_cast<float>(line->m_pNode[1]->m_fy * 1000),
                       static_cast<float>(H), 0, text);
      }
    }
  }
  return 1;
}
