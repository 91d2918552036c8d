// Sharing the earth pressure on a lattice face between its beams: each panel
// hands the beams on its border the triangles, trapezoids and bands that 45°
// lines from the beam crossings cut off, so that a uniform pressure is handed
// out whole.
#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "murus/jpdtq_gegou.h"

namespace {
constexpr float kEps = 0.00001f;
constexpr float kTol = 0.0001f;
}  // namespace

CJP_GG_FenPei::CJP_GG_FenPei() { std::fill(std::begin(m_fJianJu), std::end(m_fJianJu), 2.0f); }

int CJP_GG_FenPei::Set_GeGou(CJPDTQ_GeGou* g) {
  if (!g) return 0;
  m_nPingLiangM1 = std::clamp(g->m_nPingLiangM1, 0, CJPDTQ_GeGou::kMaxPingLiang - 1);
  m_nShuLiangM1 = std::clamp(g->m_nShuLiangM1, 0, CJPDTQ_GeGou::MaxShuLiang(m_nPingLiangM1 + 1) - 1);
  m_nBanHang = m_nPingLiangM1 + 2;
  m_nJieDianHang = m_nPingLiangM1 + 3;
  m_nBanLie = m_nShuLiangM1 + 2;
  m_nJieDianLie = m_nShuLiangM1 + 3;
  std::copy(std::begin(g->m_fJianJu_JS), std::end(g->m_fJianJu_JS), m_fJianJu);
  m_fZuoXuanL = g->m_fLiang_JS[4];
  m_fYouXuanL = g->m_fLiang_JS[5];
  m_fShangL = g->m_fShangL;
  m_fXiaL = g->m_fXiaL;
  m_fWuCha = g->m_fWuCha;
  m_bHaveBan = g->m_Ban.m_bHaveBan;
  return 1;
}

int CJP_GG_FenPei::SetData(int n, float* heights, float* upper, float* lower, CJPDTQ_GeGou* lattice) {
  // The profile's tables are fixed; a longer or unordered profile would be read past or integrated backwards.
  // Points above the face's top are only passed over on the way down to it (water standing over
  // the top starts its profile there), so they may rise until the profile has gone below the top.
  bool ok = n >= 0 && n <= kMaxPoints && (n == 0 || (heights && upper && lower));
  bool below = false;
  for (int k = 0; ok && k < n; ++k) {
    ok = std::isfinite(heights[k]) && std::isfinite(upper[k]) && std::isfinite(lower[k]) &&
         (k == 0 || heights[k] <= heights[k - 1] || (!below && heights[k] > 0));
    below = below || heights[k] < 0;
  }
  if (!ok) {
    tell_error1(17, "%s", "注意：格构面上的土压力分布数据有误（点数超过100或位置未自上而下排列），无法分配荷载！");
    return 0;
  }
  if (!Set_GeGou(lattice)) return 0;
  m_nYaLiNum = n;
  for (int k = 0; k < n; ++k) {
    m_fYaLiY[k] = heights[k], m_fYaLiShang[k] = upper[k], m_fYaLiXia[k] = lower[k];
  }
  return 1;
}

CJP_GG_FenPei::Panel CJP_GG_FenPei::PanelOf(int p) const {
  const int R = m_nPingLiangM1 + 1, C = m_nShuLiangM1 + 1;
  Panel q{};
  q.row = (p - 1) / m_nBanLie;
  q.col = (p - 1) % m_nBanLie;
  q.W = q.col == 0 ? m_fZuoXuanL : (q.col == C ? m_fYouXuanL : m_fJianJu[0]);
  q.h = q.row == 0 ? m_fShangL : (q.row == R ? m_fXiaL : m_fJianJu[q.row]);
  q.Y0 = 0;
  if (q.row > 0) {
    q.Y0 = m_fShangL;
    for (int k = 1; k < q.row; ++k) q.Y0 += m_fJianJu[k];
  }
  return q;
}

bool CJP_GG_FenPei::IsBeam(int e) const {
  const int R = m_nPingLiangM1 + 1, C = m_nShuLiangM1 + 1;
  if (e < 1) return false;
  if (e <= Nh()) {
    const int i = (e - 1) / m_nBanLie;
    return i >= 1 && i <= R;
  }
  const int k = e - Nh() - 1;
  if (k >= (R + 1) * m_nJieDianLie) return false;
  const int j = k % m_nJieDianLie;
  return j >= 1 && j <= C;
}

// The profile as depths down the face, as every resultant takes it.
void CJP_GG_FenPei::Depths(float* Z) const {
  const int n = std::clamp(m_nYaLiNum, 0, kMaxPoints);
  for (int k = 0; k < n; ++k) Z[k] = -m_fYaLiY[k];
}

float CJP_GG_FenPei::F(float a, float b) {
  float Z[kMaxPoints];
  Depths(Z);
  return JiFen_YaLi(m_nYaLiNum, Z, m_fYaLiShang, m_fYaLiXia, a, b, 0);
}

float CJP_GG_FenPei::JiFen_YaLi(int n, const float* Z, const float* upper, const float* lower, float y1, float y2,
                                int record) {
  if (n < 2 || std::fabs(y1 - y2) < kEps) return 0;
  n = std::min(n, kMaxPoints);
  if (y1 < Z[0] - kEps) y1 = Z[0];
  if (y2 > Z[n - 1] - kEps) y2 = Z[n - 1];
  int k = 1;
  while (k < n && Z[k] < y1 + kEps) ++k;
  // A range that starts at or below the profile's end has nothing to integrate.
  if (k >= n) return 0;
  auto at = [&](int i, float y) {
    const float dz = Z[i] - Z[i - 1];
    return dz > kEps ? lower[i - 1] + (upper[i] - lower[i - 1]) * (y - Z[i - 1]) / dz : upper[i];
  };
  float d[kMaxPoints + 2], up[kMaxPoints + 2], dn[kMaxPoints + 2];
  int m = 0;
  const float q0 = at(k, y1);
  d[m] = y1, up[m] = q0, dn[m++] = q0;
  float last = Z[k - 1];
  while (last < y2 - kEps && k < n && m < kMaxPoints + 2) {
    if (Z[k] > y2 || std::fabs(Z[k] - y2) < kEps) {
      const float v = at(k, y2);
      d[m] = y2, up[m] = v, dn[m++] = v;
      break;
    }
    d[m] = Z[k], up[m] = upper[k], dn[m++] = lower[k];
    last = Z[k++];
  }
  float sum = 0;
  for (int i = 1; i < m; ++i) sum += (dn[i - 1] + up[i]) * (d[i] - d[i - 1]) / 2;
  if (record) {
    if (y1 > y2) return 0;
    m_nFenBuNum = std::min(m, kMaxPoints);
    for (int i = 0; i < m_nFenBuNum; ++i) m_fFenBuWeiZhi[i] = d[i], m_fFenBuShang[i] = up[i], m_fFenBuXia[i] = dn[i];
  }
  return sum;
}

int CJP_GG_FenPei::Form_ShuLiang_YaLi(int e) {
  if (e <= Nh()) return 0;
  const int R = m_nPingLiangM1 + 1;
  const int row = std::min((e - Nh() - 1) / m_nJieDianLie, R);
  const Panel p = PanelOf(row * m_nBanLie + 1);
  float y1 = p.Y0, y2 = p.Y0 + p.h;
  if (m_fShangL < 0.011f && e <= Nh() + m_nJieDianLie) y1 = y2 = 0;
  float Z[kMaxPoints];
  Depths(Z);
  JiFen_YaLi(m_nYaLiNum, Z, m_fYaLiShang, m_fYaLiXia, y1, y2, 1);
  return 1;
}

int CJP_GG_FenPei::FenPei_XianHeZai(float* load, float* end, int e) {
  std::fill(load, load + 6, 0.0f);
  std::fill(end, end + 6, 0.0f);
  if (!IsBeam(e)) return 1;
  int first = 0, second = 0;
  if (e <= Nh()) {
    first = e - m_nBanLie, second = e;
  } else {
    const int a = e - Nh() - (e - Nh()) / m_nJieDianLie;
    first = a - 1, second = a;
  }
  Form_ShuLiang_YaLi(e);
  FenPei_Ban(first, e, second, load, end);
  FenPei_Ban(second, e, first, load + 3, end + 3);
  return 1;
}

void CJP_GG_FenPei::FenPei_Ban(int panel, int e, int /*other*/, float* load, float* end) {
  const int R = m_nPingLiangM1 + 1, C = m_nShuLiangM1 + 1;
  const Panel P = PanelOf(panel);
  const float W = P.W, h = P.h, Y0 = P.Y0;
  const bool horizontal = e <= Nh();
  // The element's side of the panel: the upper side for a beam in the panel's top node row,
  // the left side for one in its left node column.
  bool upperSide = false;
  if (horizontal) upperSide = (e - 1) / m_nBanLie == P.row;
  const bool rowEdge = P.row == 0 || P.row == R, colEdge = P.col == 0 || P.col == C;
  if (W < m_fWuCha || h < m_fWuCha) return;

  // Piece k runs from the end of piece k - 1 (0 for the first) to `to`.
  auto put = [&](int k, float to, float q) { load[k] = q, end[k] = to; };
  auto width = [&](float w, float T, bool signedTest) {
    const float wt = W * T;
    if (signedTest ? wt < kTol : std::fabs(wt) < kTol) return 0.0f;
    return w;
  };
  // Mean pressures over the halves of a height hh and over a band x next to the element.
  auto halves = [&](float hh, float& pn, float& pf) {
    const float pu = F(Y0, Y0 + hh / 2) / (hh / 2), pl = F(Y0 + hh / 2, Y0 + hh) / (hh / 2);
    pn = upperSide ? pu : pl, pf = upperSide ? pl : pu;
  };
  auto band = [&](float x) { return upperSide ? F(Y0, Y0 + x) / x : F(Y0 + h - x, Y0 + h) / x; };
  const float T = F(Y0, Y0 + h);

  if (rowEdge && colEdge) {
    if (m_bHaveBan) {
      if (!horizontal) load[0] = W;
      return;
    }
    if (std::fabs(W - h) < kTol) {
      float pn, pf;
      halves(W, pn, pf);
      if (horizontal)
        put(0, W, (3 * W * W / 8 * pn + W * W / 8 * pf) / W);
      else
        load[0] = width(W * W / (2 * h), F(Y0, Y0 + W), false);
    } else if (W > h) {
      float pn, pf;
      halves(h, pn, pf);
      const float tri = (3 * h * h / 8 * pn + h * h / 8 * pf) / h, whole = h / 2 * (pn + pf);
      if (!horizontal) {
        load[0] = width(h / 2, T, false);
      } else if (P.col == 0) {
        put(0, W - h, whole), put(1, W, tri);
      } else {
        put(0, h, tri), put(1, W, whole);
      }
    } else {
      if (horizontal)
        put(0, W, W / 2 * band(W));
      else
        load[0] = width(W - W * W / (2 * h), T, false);
    }
    return;
  }

  if (rowEdge || colEdge) {
    if (m_bHaveBan) {
      if (!horizontal) load[0] = rowEdge ? W / 2 : W;
      return;
    }
    float pn, pf;
    halves(h, pn, pf);
    enum { kWide, kTwice, kMid, kHalf, kNarrow } kind;
    if (W > 2 * h)
      kind = kWide;
    else if (std::fabs(W - 2 * h) < kTol)
      kind = kTwice;
    else if (W > h / 2 && W < 2 * h)
      kind = kMid;
    else if (std::fabs(W - h / 2) < kTol)
      kind = kHalf;
    else
      kind = kNarrow;
    if (rowEdge) {
      if (!horizontal) {
        load[0] = width(kind <= kTwice ? h / 2 : W / 2 - W * W / (8 * h), T, false);
      } else if (kind == kWide) {
        const float q = (3 * h * h / 8 * pn + h * h / 8 * pf) / h, whole = h / 2 * (pn + pf);
        put(0, h, q), put(1, W - h, whole), put(2, W, q);
      } else if (kind == kTwice) {
        put(0, W, 2 * (3 * h * h / 8 * pn + h * h / 8 * pf) / W);
      } else {
        put(0, W, W / 4 * band(W / 2));
      }
      return;
    }
    if (!horizontal) {
      const float w = kind <= kMid ? h / 4 : (kind == kHalf ? W * W / h : W * (h - W) / h);
      load[0] = width(w, T, false);
    } else if (kind <= kMid) {
      if (P.col == 0)
        put(0, W - h / 2, h / 2 * pn), put(1, W, h / 4 * pn);
      else
        put(0, h / 2, h / 4 * pn), put(1, W, h / 2 * pn);
    } else {
      put(0, W, W / 2 * band(W));
    }
    return;
  }

  if (m_bHaveBan) {
    if (!horizontal) load[0] = W / 2;
    return;
  }
  if (W > h) {
    float pn, pf;
    halves(h, pn, pf);
    if (horizontal)
      put(0, h / 2, h / 4 * pn), put(1, W - h / 2, h / 2 * pn), put(2, W, h / 4 * pn);
    else
      load[0] = width(h / 4, T, true);
  } else if (h - W >= kTol) {
    if (horizontal)
      put(0, W, W / 4 * band(W / 2));
    else
      load[0] = width(W / 2 - W * W / (4 * h), T, true);
  } else {
    float pn, pf;
    halves(W, pn, pf);
    if (horizontal)
      put(0, W, W / 4 * pn);
    else
      load[0] = width(W / 4, T, false);
  }
}
