// Forces and displacements along the line members of a solved easy 2D model.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "meshx/easy2d_model.h"
#include "meshx/ele_beam2d.h"

namespace {

bool IsBeam(const CFemElement* e) { return e->m_nType == FEM_BEAM_V2D || e->m_nType == FEM_BEAM_H2D; }

double ElementLength(const CFemElement* e) {
  return get_dist(e->m_aNode[0]->m_dX, e->m_aNode[0]->m_dY, e->m_aNode[1]->m_dX, e->m_aNode[1]->m_dY);
}

int ForceIndex(CFemElement* e, int kind) {
  if (auto* v = dynamic_cast<CEleBeamV2D*>(e)) return v->DxfType2NeiLiIndex(kind);
  if (auto* h = dynamic_cast<CEleBeamH2D*>(e)) return h->DxfType2NeiLiIndex(kind);
  return 0;
}

}  // namespace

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
    const bool holds = line->m_bArc ? (L + 0.001 > d0 && L + 0.001 > d1) : (L + 0.001 > d0 + d1);
    if (!holds) continue;
    if (L < 1e-6) tell_error1(7, "注意：有限单元[id=%d]的长度过小，可能有错", e->m_nNumber), L = 1e-6;
    element = e;
    t = d0 / L;
    return 1;
  }
  return 0;
}

int CJsLineGouJian::GetMidNeiLi(double* out, double t) const {
  out[0] = out[1] = out[2] = 0;
  CFemElement* e = nullptr;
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
  double& A = frame ? out[2] : out[1];
  double& B = frame ? out[1] : out[2];
  const double tt = m_pJsLine->GetMidAngle(t) + 1.5707963705062866;
  const double te2 = get_line_angle(e->m_aNode[0]->m_dX, e->m_aNode[0]->m_dY, e->m_aNode[1]->m_dX, e->m_aNode[1]->m_dY);
  const double phi = get_line_angle(0.0, 0.0, A, B), l = std::hypot(A, B);
  const double g = te2 - tt + (3.1415927410125732 - phi);
  A = l * std::cos(g), B = l * std::sin(g);
  return 1;
}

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

int CJsLineGouJian::GetCurveNeiLi(int kind, int n, std::vector<float>& stations, std::vector<float>& before,
                                  std::vector<float>& after) const {
  if (m_bVirtual || m_cFemEle.empty()) return 0;
  n = std::max(n, 2);
  const int index = ForceIndex(m_cFemEle[0], kind);
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The end stations sample on the member itself: a step of 1e-5 beyond
    // its ends misses the end elements on lines longer than 50 m.
    double b[3], a[3];
    GetMidNeiLi(b, std::max(0.0, t - 0.00001));
    GetMidNeiLi(a, std::min(1.0, t + 0.00001));
    stations.push_back(static_cast<float>(t));
    if ((kind == 6 || kind == 8) && i > 0 && i < n) {
      const float mean = static_cast<float>((b[index] + a[index]) / 2);
      before.push_back(mean), after.push_back(mean);
    } else {
      before.push_back(static_cast<float>(b[index])), after.push_back(static_cast<float>(a[index]));
    }
  }
  return 1;
}

int CJsLineGouJian::GetCurveWeiYi(int count, const double* ts, double* w1, double* w2) const {
  if (m_bVirtual) return 0;
  for (int i = 0; i < count; ++i) GetMidWeiYi(&w1[i], w2 ? &w2[i] : nullptr, ts[i], 0);
  return 1;
}

double CJsLineGouJian::GetMaxDisp() const {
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
