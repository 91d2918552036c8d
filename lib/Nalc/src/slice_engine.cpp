#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "nalc/fuhe.h"
#include "nalc/slice.h"

namespace nalc {
namespace {
constexpr float kTwoPi = 6.2831853f;
float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }
float Angle(float dx, float dy) {
  const float a = std::atan2(dy, dx);
  return a < 0 ? a + kTwoPi : a;
}
}  // namespace

float BondAlong(const CTuCengData& p, float y, float s, float len, float perim, float CTuCeng::*q) {
  float T = 0;
  for (int j = std::max(p.Get_TuCeng_id(y, 0), 0); j < p.m_nNum && len > 0; ++j) {
    float top, bottom;
    p.Get_Y1_Y2(j, top, bottom);
    const float lk = std::fabs(s) < 0.000001f ? len : (y - bottom) / s;
    const float l = (j == p.m_nNum - 1 || lk > len) ? len : lk;
    T += perim * (p.m_TuCeng[j].*q) * l;
    len -= l, y = bottom;
  }
  return T;
}

bool CircleExit(float hx, float hy, float ux, float uy, float cx, float cy, float r, float& t) {
  const float dx = hx - cx, dy = hy - cy;
  const float bq = dx * ux + dy * uy, cq = dx * dx + dy * dy - r * r;
  if (cq >= 0 || bq * bq - cq < 0) return false;
  t = -bq + std::sqrt(bq * bq - cq);
  return true;
}

float AlongSlip(float T, float ax, float ay, float cx, float cy, float delta, float tanFai, float r) {
  const float g = Angle(ax - cx, ay - cy) - 1.5f * 3.1415927f;
  float ft = std::max(T * std::cos(g - delta), 0.0f);
  const float fn = T * std::sin(g - delta);
  if (fn >= 0) ft += tanFai * fn * r;
  return ft;
}

CTiaoFenFa::CTiaoFenFa(const CTDQData& w, int k) : m_w(w), m_nK(k) {
  m_fToeY = Hw(w) - std::min(w.GetGongKuangDigDepth(k), Hw(w));
  m_fToeX = w.Get_YsX(m_fToeY, 1);
  m_nMethod = std::clamp(w.m_nYuanHuFa, 0, 2);
  m_nOption = w.m_nTType;
  m_bTotalStress = w.m_nZongYingLi;
  // A given circle is cut at the engineer's width however fine; only a width too fine to
  // count its slices (below 0.01 mm, or none) would slice it endlessly, and takes 1 mm.
  m_fB = w.m_fSliceWidth >= 0.00001f ? w.m_fSliceWidth : 0.001f;
  m_fCenterStep = w.m_fCenterStep;
  m_fRadiusStep = w.m_fRadiusStep;
  m_fSearchX1 = w.m_fSearchX1, m_fSearchY1 = w.m_fSearchY1, m_fSearchX2 = w.m_fSearchX2, m_fSearchY2 = w.m_fSearchY2;
}

std::vector<float> CTiaoFenFa::SliceEdges(float x0, float y0, float R) const {
  float vertical = 0;
  const std::vector<Slice> s = Slices(x0, y0, R, vertical);
  std::vector<float> x;
  for (const Slice& a : s) x.push_back(a.x1);
  if (!s.empty()) x.push_back(s.back().x2);
  return x;
}

float CTiaoFenFa::Ground(float x) const { return x <= m_fToeX ? m_fToeY : std::max(m_w.Get_XsY(x, 1), m_fToeY); }

bool CTiaoFenFa::HasBlock() const { return m_w.m_bJiaGu && m_nK == m_w.GetNumGongKuang(0) && m_w.m_fJiaGuWidth > 0 && m_w.m_JiaGuTu.m_fHd > 0; }

bool CTiaoFenFa::InBlock(float x, float y) const {
  if (!HasBlock()) return false;
  const float top = Hw(m_w) - m_w.m_fDigDepth;
  return x >= m_fToeX - m_w.m_fJiaGuWidth && x <= m_fToeX && y <= top && y >= top - m_w.m_JiaGuTu.m_fHd;
}

float CTiaoFenFa::BarResistance(float, float, float) { return 0; }

float CTiaoFenFa::GroundAt(float x, int side) const {
  if (x < m_fToeX - 0.0001f || (x <= m_fToeX + 0.0001f && side == 0)) return m_fToeY;
  return std::max(m_w.Get_XsY(x, side), m_fToeY);
}

bool CTiaoFenFa::ArcUnder(float xa, float ya, float xb, float yb, float x0, float y0, float R, float& xl, float& xr) const {
  if (std::max(xa, xb) > x0 + R + 0.001f || std::min(xa, xb) < x0 - R - 0.001f) return false;
  auto dist = [&](float x, float y) { return std::hypot(x - x0, y - y0); };
  // Crossings with the lower half of the circle, in the segment's order.
  std::vector<std::pair<float, float>> hits;
  {
    const double dx = xb - xa, dy = yb - ya, fx = xa - x0, fy = ya - y0;
    const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - double(R) * R, disc = B * B - 4 * A * C;
    if (A > 1e-12 && disc >= 0) {
      const double tol = 0.00001 / std::sqrt(A), q = std::sqrt(disc);
      for (double u : {(-B - q) / (2 * A), (-B + q) / (2 * A)}) {
        if (u < -tol || u > 1 + tol) continue;
        const float hx = static_cast<float>(xa + u * dx), hy = static_cast<float>(ya + u * dy);
        if (hy > y0 + 0.00001f) continue;
        if (!hits.empty() && std::hypot(hx - hits[0].first, hy - hits[0].second) < 0.00001f) continue;  // a tangent touches once
        hits.push_back({hx, hy});
      }
    }
  }
  // The angle at P between the rays to an end and to the centre, 0 to 180 degrees.
  auto angleAt = [&](float ex, float ey, float px, float py) {
    const float ux = ex - px, uy = ey - py, vx = x0 - px, vy = y0 - py;
    return std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)) * 57.29578f;
  };
  const float da = dist(xa, ya), db = dist(xb, yb);
  if (hits.empty()) {
    if (ya <= y0 - 0.0001f && yb <= y0 - 0.0001f && da >= R + 0.0001f && db >= R + 0.0001f) return false;
    xl = xa, xr = xb;
  } else if (hits.size() == 1) {
    const auto [px, py] = hits[0];
    if (std::fabs(ya - yb) > 0.0001f) {
      if (std::fabs(da - R) <= 0.0001f) {
        if (angleAt(xb, yb, px, py) >= 90) return false;
        xl = px, xr = xb;
      } else if (std::fabs(db - R) <= 0.0001f) {
        if (angleAt(xa, ya, px, py) >= 90) return false;
        xl = xa, xr = px;
      } else if (da < R + 0.0001f) {
        xl = xa, xr = px;
      } else if (db < R + 0.0001f) {
        xl = px, xr = xb;
      } else if (angleAt(xa, ya, px, py) > 90) {
        xl = px, xr = xb;
      } else {
        xl = xa, xr = px;
      }
    } else {
      if (std::fabs(py - (y0 - R)) <= 0.0001f) return false;
      if (da < db) xl = xa, xr = px;
      else xl = px, xr = xb;
    }
  } else {
    xl = std::min(hits[0].first, hits[1].first), xr = std::max(hits[0].first, hits[1].first);
  }
  if (xl > xr) std::swap(xl, xr);
  xl = std::clamp(xl, x0 - R, x0 + R), xr = std::clamp(xr, x0 - R, x0 + R);
  // Circles that do not hold the toe slide over the pit floor, not under it.
  if (std::hypot(m_fToeX - x0, m_fToeY - y0) + 0.1f > R && xl < m_fToeX) {
    if (xr < m_fToeX - 0.00001f) return false;
    if (std::fabs(xr - m_fToeX) <= 0.00001f && y0 - std::sqrt(std::max(R * R - (m_fToeX - x0) * (m_fToeX - x0), 0.0f)) > m_fToeY - 0.1f) return false;
  }
  return xr - xl >= 0.001f;
}

std::vector<float> CTiaoFenFa::Breakpoints(float x0, float y0, float R) const {
  // The stage's ground profile in its order (a vertical face keeps both of its ends),
  // then the circle's own values; where the arc meets the ground each pair's own segment
  // decides.
  std::vector<float> bx = {m_fToeX - 1000.0f, m_fToeX};
  {
    float xs = 0, ys = 0;
    for (int i = 0; i < m_w.m_nPoXianNum && bx.size() < 199; ++i) {
      xs += m_w.m_PoXian[i].m_fDx, ys += m_w.m_PoXian[i].m_fDy;
      if (ys > m_fToeY + 0.00001f) bx.push_back(xs);
    }
    bx.push_back(bx.back() + 1000.0f);
  }
  std::vector<float> cut;
  Add_JiaoDianX(x0, y0, R, cut);
  // Each crossing goes in at its place, unless the list already has one within 0.00001.
  std::sort(cut.begin(), cut.end());
  for (float x : cut) {
    const auto at = std::lower_bound(bx.begin(), bx.end(), x);
    if ((at != bx.end() && std::fabs(*at - x) <= 0.00001f) || (at != bx.begin() && std::fabs(*(at - 1) - x) <= 0.00001f)) continue;
    bx.insert(at, x);
  }
  return bx;
}

std::vector<CTiaoFenFa::Slice> CTiaoFenFa::Slices(float x0, float y0, float R, float& vertical) const {
  auto arc = [&](float x) { return y0 - std::sqrt(std::max(R * R - (x - x0) * (x - x0), 0.0f)); };
  const std::vector<float> bx = Breakpoints(x0, y0, R);
  vertical = 0;
  std::vector<Slice> out;
  for (size_t i = 0; i + 1 < bx.size(); ++i) {
    float xl, xr;
    if (!ArcUnder(bx[i], GroundAt(bx[i], 1), bx[i + 1], GroundAt(bx[i + 1], 0), x0, y0, R, xl, xr)) continue;
    // An arc that reaches its vertical tangent inside the ground is cut there; the
    // vertical from the ground down to the centre level resists by its cohesion.
    if (xl <= x0 - R + 0.00001f) xl = x0 - R, vertical += Get_ShuXiang_Li(x0 - R, y0);
    if (xr >= x0 + R - 0.00001f) xr = x0 + R, vertical += Get_ShuXiang_Li(x0 + R, y0);
    if (xl >= xr || xr <= x0 - R + 0.00001f || xl >= x0 + R - 0.00001f) continue;
    const int n = static_cast<int>((xr - xl) / m_fB) + 1;
    const float w = (xr - xl) / n;
    for (int j = 0; j < n; ++j) {
      Slice s;
      s.x1 = xl + j * w, s.x2 = s.x1 + w, s.w = w;
      const float r1 = (s.x1 - x0) / R, r2 = (s.x2 - x0) / R;
      const float t1 = r1 < -0.99999f ? -1.5707963f : std::asin(r1), t2 = r2 > 0.99999f ? 1.5707963f : std::asin(r2);
      s.l = R * (t2 - t1);
      s.alpha = (t1 + t2) / 2;
      const float mx = x0 + R * std::sin(s.alpha), my = y0 - R * std::cos(s.alpha);
      s.c = Get_C_At(mx, my), s.tf = std::tan(DEGToRAD(Get_Fai_At(mx, my)));
      Get_TuTiao_Li(x0, y0, R, t1 + 4.712389f, t2 + 4.712389f, s.G, s.U, s.Qe, s.J, s.beta, s.Px, s.Py);
      const float y1 = arc(s.x1), y2 = arc(s.x2);
      s.h1 = (GroundAt(s.x1, 1) - y1) / 3, s.h2 = (GroundAt(s.x2, 0) - y2) / 3;
      out.push_back(s);
    }
  }
  return out;
}

float CTiaoFenFa::Evaluate(const std::vector<Slice>& sl, float vertical, int method, float K, const std::vector<float>* shear, bool report) {
  K = std::max(K, 0.00001f);
  double S = 0, T = vertical;
  for (size_t i = 0; i < sl.size(); ++i) {
    const Slice& s = sl[i];
    const float G = s.G + s.Py, sa = std::sin(s.alpha), ca = std::cos(s.alpha);
    float ma = ca + s.tf * sa / K;
    if (std::fabs(ma) < 1e-7f) ma = 1e-7f;
    // Seepage and seismic forces drive in every method.
    const double other = s.J * std::cos(s.beta - s.alpha) + s.Qe * ca;
    double dT = 0, dS = 0;
    if (method == 0) {
      dT = s.c * s.l + s.tf * ((G - s.U) * ca + s.J * std::sin(s.beta - s.alpha) - s.Qe * sa + s.Px * sa);
      dS = other;
      if (m_nOption == 1 && sa < 0) dT += G * std::fabs(sa);
      else dS += G * sa;
    } else if (method == 1) {
      dT = (s.c * s.w + (G - s.U) * s.tf) / ma, dS = G * sa + other;
    } else {
      const float d = shear ? (*shear)[i + 1] - (*shear)[i] : 0;
      dT = (s.c * s.w + (G - s.U + d) * s.tf) / ma, dS = (G + d) * sa + other;
    }
    const float P = s.Px * ca;
    if (P > 0) dT += P;
    else dS += -P;
    S += dS, T += dT;
    if (report && m_fp) {
      std::fprintf(m_fp, "%7.3f %7.3f %7.3f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f", s.x1, s.x2, s.alpha * 57.29578f, s.G, s.U, s.Qe, s.J,
                   s.Px, s.Py, static_cast<float>(dS), static_cast<float>(dT));
      if (method == 1) std::fprintf(m_fp, " %7.5f", ma);
      if (method == 2) std::fprintf(m_fp, " %7.2f %7.2f", ma, shear ? (*shear)[i + 1] - (*shear)[i] : 0.0f);
      std::fputc('\n', m_fp);
    }
  }
  m_fSoilDrive = static_cast<float>(S), m_fSoilResist = static_cast<float>(T);
  m_fDrive = m_fSoilDrive, m_fResist = m_fSoilResist + m_fBars;
  if (S < 0.00001) return 10001;
  return static_cast<float>(std::clamp(std::max(static_cast<double>(m_fResist), 0.0) / S, 0.0, 10001.0));
}

float CTiaoFenFa::Cal_AQXS(float x0, float y0, float R) {
  float vertical = 0;
  const std::vector<Slice> sl = Slices(x0, y0, R, vertical);
  m_nSlices = static_cast<int>(sl.size());
  Reset_JinDaiSum();
  m_fBars = Cal_JinDaiLi(x0, y0, R, 0, 0, 0);
  float K = Evaluate(sl, vertical, 0, 1, nullptr, m_nMethod == 0);
  if (m_nMethod == 0) return K;
  float trial = K;
  bool converged = false;
  if (m_nMethod == 1) {
    for (int it = 0; it < 500 && !converged; ++it) {
      K = Evaluate(sl, vertical, 1, trial, nullptr, false);
      converged = std::fabs(K - trial) < 0.01f * K;
      // The book's rows are those of the factor that was tried last.
      if (!converged) trial = K;
    }
    if (m_fp) Evaluate(sl, vertical, 1, trial, nullptr, true);
  } else {
    const size_t n = sl.size();
    std::vector<float> shear, fresh;
    try {
      shear.assign(n + 1, 0.0f), fresh.assign(n + 1, 0.0f);
    } catch (const std::bad_alloc&) {
      tell_error(0, "JianBu法申请数组时内存不足, 安全系数按瑞典条分法取值!");
      return K;
    }
    for (int it = 0; it < 500 && !converged; ++it) {
      // Interslice forces of the trial factor, the thrust line at a third of the height.
      double E = 0;
      for (size_t k = 0; k < n; ++k) {
        const Slice& s = sl[k];
        // The interslice forces read each slice at its mid x: the base there, its
        // inclination and its soil.
        const float xm = (s.x1 + s.x2) / 2, am = std::asin(std::clamp((xm - x0) / R, -1.0f, 1.0f));
        const float ym = y0 - R * std::cos(am), c = Get_C_At(xm, ym), tf = std::tan(DEGToRAD(Get_Fai_At(xm, ym)));
        const float G = s.G + s.Py, ca = std::cos(am), sa = std::sin(am);
        float ma = ca + tf * sa / std::max(trial, 0.00001f);
        if (std::fabs(ma) < 1e-7f) ma = 1e-7f;
        const double dE = (c * s.l * ca + (G - s.U) * tf) / (std::max(trial, 0.00001f) * ca * ma) - G * std::tan(am);
        E = k + 1 == n ? 0 : E + dE;
        fresh[k + 1] = k + 1 == n ? 0 : static_cast<float>(((s.h2 - s.h1) * E + s.h1 * dE) / s.w);
      }
      for (size_t j = 0; j <= n; ++j) shear[j] = 0.382f * shear[j] + 0.618f * fresh[j];
      K = Evaluate(sl, vertical, 2, trial, &shear, false);
      converged = std::fabs(K - trial) < 0.01f * K;
      if (!converged) trial = 0.382f * trial + 0.618f * K;
    }
    if (m_fp) Evaluate(sl, vertical, 2, trial, &shear, true);
  }
  if (!converged) tell_error(0, "注意：迭代500次仍未达到1/100的精度 !");
  return K;
}

int CTiaoFenFa::Out_TuTiaoBiaoTou(FILE* fp) const {
  if (!fp) return 1;
  static const char* heads[] = {"  起始x   终止x     α     条重    浮力   地震力   渗透力  附加力X 附加力Y 下滑力  抗滑力\n",
                                "  起始x   终止x     α     条重    浮力   地震力   渗透力  附加力X 附加力Y 下滑力  抗滑力   mθi\n",
                                "  起始x   终止x     α     条重    浮力   地震力   渗透力  附加力X 附加力Y 下滑力  抗滑力   mθi  ΔHi\n"};
  std::fputs(heads[m_nMethod], fp);
  std::fputs("   (m)     (m)     (度)    (kN)    (kN)    (kN)     (kN)    (kN)    (kN)    (kN)   (kN)\n  ", fp);
  const int dashes[] = {87, 94, 100};
  for (int i = 0; i < dashes[m_nMethod]; ++i) std::fputc('-', fp);
  std::fputc('\n', fp);
  return 1;
}

float CTiaoFenFa::Cal_K_Circle(float x0, float y0, float Rmin, float Rmax, float& R, int& atLargest) {
  m_ScanR.clear(), m_ScanK.clear();
  float best = 1e10f;
  R = Rmax, atLargest = -1;
  if (GroundAt(x0, 1) >= y0 || GroundAt(x0, 0) >= y0) return best;  // the centre must stand above the ground
  const float step = std::max(m_fRadiusStep, 0.001f);
  bool first = true;
  for (int i = 0; i < 1000; ++i) {
    const float r = Rmax - i * step;
    if (r <= 1 || r < Rmin) break;
    const float K = Cal_AQXS(x0, y0, r);
    if (K >= 10000) {
      first = false;
      continue;
    }
    m_ScanR.insert(m_ScanR.begin(), r), m_ScanK.insert(m_ScanK.begin(), K);
    if (first) best = K, R = r, atLargest = 1;
    else if (K < best) best = K, R = r, atLargest = -1;
    first = false;
  }
  return best;
}

float CTiaoFenFa::SearchCircles(float xmin, float ymin, float xmax, float ymax, float& x0, float& y0, float& R) {
  const float step = m_fCenterStep;
  if (step <= 0.001f || m_fB <= 0.001f) {
    tell_error(6, "圆心步长和土条宽度必须大于0.001！");
    return 10001;
  }
  // Every circle's largest radius reaches the point X on the stage's floor level, X taken
  // from the ground's box: its right end, kept between the stage's height and twice it.
  const std::vector<std::pair<float, float>> g = Profile(0);
  float bx0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
  for (size_t i = 1; i + 1 < g.size(); ++i) bx0 = std::min(bx0, g[i].first), bx1 = std::max(bx1, g[i].first), by1 = std::max(by1, g[i].second);
  if (bx1 - bx0 < 2) bx0 -= 1, bx1 += 1;
  const float height = by1 - m_fToeY;
  const float X = m_fToeX + std::clamp(bx1 - m_fToeX, height, std::max(height, 2 * height));
  const int nx = static_cast<int>((xmax - xmin) / step), ny = static_cast<int>((ymax - ymin) / step);
  float best = 10001, largest = 0;
  for (int i = 0; i <= nx; ++i) {
    const float cx = nx == 0 ? xmin : xmin + i * (xmax - xmin) / nx;
    for (int j = 0; j <= ny; ++j) {
      const float cy = ny == 0 ? ymin : ymin + j * (ymax - ymin) / ny;
      if (GroundAt(cx, 1) >= cy || GroundAt(cx, 0) >= cy) continue;
      // The radius range grows by a fifth of its first span while its largest radius stays the best.
      float rmin = 1, rmax = std::hypot(cx - X, cy - m_fToeY);
      const float ext = 0.2f * (rmax - 1);
      float K = 1e10f, r = rmax;
      for (int e = 0; e < 100; ++e) {
        float rs;
        int at;
        const float k = Cal_K_Circle(cx, cy, rmin, rmax, rs, at);
        if (k > 10000) break;
        if (k < K) K = k, r = rs;
        if (at != 1) break;
        rmin = rmax, rmax += ext;
      }
      if (K > 10000) {
        if (m_pSGT) tell_error1(0, "(%.3f,%.3f)---%.3f K=%.3f", cx, cy, r, K);
        continue;
      }
      if (K <= best) best = K, x0 = cx, y0 = cy, R = r;
      largest = std::max(largest, K);
      if (m_pSGT) {
        // The engineer reads a centre where it stands in the wall, whichever condition's
        // copy was searched; the factor itself is written on the copy's own picture.
        tell_error1(0, "(%.3f,%.3f)---%.3f K=%.3f", cx + m_w.m_fGKOffsetX, cy + m_w.m_fGKOffsetY, r, K);
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", K);
        m_pSGT->Draw_Text(1000 * cx, 1000 * cy, 200 * step, 0, t);
      }
    }
  }
  m_fKMin = best, m_fKMax = largest;
  return best;
}

float CTiaoFenFa::SearchToe(float dxmin, float dymin, float dxmax, float dymax, float& x0, float& y0, float& R) {
  m_Through.assign(1, {0.0f, 0.0f});
  m_fSearchX1 = dxmin, m_fSearchY1 = dymin, m_fSearchX2 = dxmax, m_fSearchY2 = dymax;
  return SearchGridThrough(x0, y0, R);
}

float CTiaoFenFa::SearchGridThrough(float& x0, float& y0, float& R) {
  const float step = m_fCenterStep;
  if (step <= 0.001f || m_fB <= 0.001f) {
    tell_error(6, "圆心步长和土条宽度必须大于0.001！");
    return 10001;
  }
  if (m_Through.empty()) m_Through.push_back({0.0f, 0.0f});
  float best = 10001;
  m_fKMin = 1e10f, m_fKMax = 0;
  const int nx = static_cast<int>((m_fSearchX2 - m_fSearchX1) / step), ny = static_cast<int>((m_fSearchY2 - m_fSearchY1) / step);
  for (const auto& [px, py] : m_Through) {
    const float tx = m_fToeX + px, ty = m_fToeY + py;
    for (int i = 0; i <= nx; ++i)
      for (int j = 0; j <= ny; ++j) {
        const float cx = m_fToeX + m_fSearchX1 + i * step, cy = m_fToeY + m_fSearchY1 + j * step;
        const float r = std::hypot(cx - tx, cy - ty);
        if (r <= 1) continue;
        const float K = Cal_AQXS(cx, cy, r);
        if (K >= 10000) continue;
        m_fKMin = std::min(m_fKMin, K), m_fKMax = std::max(m_fKMax, K);
        if (K < best) best = K, x0 = cx, y0 = cy, R = r;
      }
  }
  return best;
}

std::vector<std::pair<float, float>> CTiaoFenFa::Profile(float R) const {
  // The stage's ground: the pit floor far to the left, the face above the dig level
  // (a vertical face keeps its top corner), the level ground far to the right.
  std::vector<std::pair<float, float>> p{{m_fToeX - R - 1000.0f, m_fToeY}, {m_fToeX, m_fToeY}};
  float x = 0, y = 0;
  for (int i = 0; i < m_w.m_nPoXianNum; ++i) {
    x += m_w.m_PoXian[i].m_fDx, y += m_w.m_PoXian[i].m_fDy;
    if (y > m_fToeY + 1e-5f) p.push_back({x, y});
  }
  p.push_back({p.back().first + R + 1000.0f, p.back().second});
  return p;
}

// One circle through P with its centre on the chord's bisector: admissible when it
// cuts the ground at least twice and, over the sliding mass, no corner of the ground
// stands outside it (one piece of soil slides).
float CTiaoFenFa::WalkCircle(float xp, float cx, float cy, float R) {
  if (Ground(cx) >= cy) return 10001;
  const std::vector<std::pair<float, float>> g = Profile(R);
  std::vector<std::pair<float, float>> hits;
  for (size_t i = 0; i + 1 < g.size(); ++i) {
    const auto [ax, ay] = g[i];
    const auto [bx, by] = g[i + 1];
    if (bx < xp - 0.00001f) continue;
    // Crossings of the segment a + u (b − a), 0 ≤ u ≤ 1, with the circle.
    const double dx = bx - ax, dy = by - ay, fx = ax - cx, fy = ay - cy;
    const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - double(R) * R;
    const double disc = B * B - 4 * A * C;
    if (A < 1e-12 || disc < 0) continue;
    std::vector<std::pair<float, float>> two;
    for (double u : {(-B - std::sqrt(disc)) / (2 * A), (-B + std::sqrt(disc)) / (2 * A)})
      if (u >= -0.00001 && u <= 1.00001) two.push_back({static_cast<float>(ax + u * dx), static_cast<float>(ay + u * dy)});
    if (two.size() == 2 && (two[0].first > two[1].first || (two[0].first == two[1].first && two[0].second > two[1].second)))
      std::swap(two[0], two[1]);
    for (const auto& h : two)
      if (hits.empty() || std::hypot(h.first - hits.back().first, h.second - hits.back().second) > 0.001f) hits.push_back(h);
  }
  if (hits.size() < 2) return 10001;
  if (hits.size() <= 4) {
    for (const auto& [vx, vy] : g) {
      if (vx < hits.front().first - 0.00001f || vy < hits.front().second - 0.00001f) continue;
      if (vx > hits.back().first + 0.00001f) break;
      if (std::hypot(vx - cx, vy - cy) > R + 0.00001f) return 10001;
    }
  }
  return Cal_AQXS(cx, cy, R);
}

float CTiaoFenFa::SearchMinK(float& x0, float& y0, float& R) {
  const float step = m_fCenterStep;
  if (step <= 0.001f || m_fB <= 0.001f) {
    tell_error(6, "圆心步长和土条宽度必须大于0.001！");
    return 10001;
  }
  if (m_Through.empty()) m_Through.push_back({0.0f, 0.0f});
  float best = 1e10f, largest = 0;
  // The bisector window scales with the stage's own depth.
  const float H = std::max(Hw(m_w) - m_fToeY, 0.1f), Wp = m_w.GetPoWidth();
  constexpr float kStop = 0.5235988f, kSteep = 1.3089969f;  // 30° and 75°
  for (const auto& [px, py] : m_Through) {
    const float xp = m_fToeX + px, yp = m_fToeY + py;
    float pointBest = 1e10f, px0 = 0, py0 = 0, pR = 0;
    float xs = xp;
    for (int n = 0; n < 1000; ++n) {
      xs += step;
      const float ys = Ground(xs), chi = std::atan2(ys - yp, xs - xp);
      if (chi < kStop && xs > Wp) break;
      if (chi > kSteep) continue;
      // Centres on the perpendicular bisector of the chord P–S, at t from its middle.
      const float mx = (xp + xs) / 2, my = (yp + ys) / 2, psi = chi + kPi / 2;
      float lower = 0, upper = H, st = H / 10;
      int extensions = 0;
      bool leave = false;
      for (int pass = 0; pass < 2 && !leave; ++pass) {
        float chordBest = 100000, chordLargest = -1, tBest = 0;
        int code = 1;
        for (;;) {
          chordBest = 100000, chordLargest = -1, code = 1;
          for (int k = 0; k <= 10; ++k) {
            const float t = lower + k * (upper - lower) / 10;
            const float cx = mx + t * std::cos(psi), cy = my + t * std::sin(psi), r = std::hypot(cx - xp, cy - yp);
            const float K = WalkCircle(xp, cx, cy, r);
            if (K > 10000) continue;
            if (K <= pointBest) pointBest = K, px0 = cx, py0 = cy, pR = r;
            if (K <= chordBest) chordBest = K, tBest = t, code = k == 0 ? -1 : (k == 10 ? 1 : 0);
            largest = std::max(largest, K), chordLargest = std::max(chordLargest, K);
          }
          // A flat end of the window is a minimum found, not one beyond it.
          if (code == 1 && chordLargest >= 0 && (chordLargest - chordBest) / (chordBest + 1e-10f) <= 0.005f) code = 0;
          if (code != 1 || extensions >= 30) break;
          lower += 9 * st, upper += 9 * st;
          ++extensions;
        }
        if (code == 0) {
          if (chordBest > pointBest) {
            leave = true;
          } else {
            lower = tBest - st / 2, upper = tBest + st / 2, st = (upper - lower) / 10;
          }
        }
      }
    }
    if (pointBest <= best) best = pointBest, x0 = px0, y0 = py0, R = pR;
  }
  m_fKMin = best, m_fKMax = largest;
  return best;
}

void CTiaoFenFa::Draw_Result(float dx, float dy, float x0, float y0, float R, int labels) {
  if (!m_pSGT) return;
  CBase_SGT& d = *m_pSGT;
  auto X = [&](float x) { return dx + 1000 * x; };
  auto Y = [&](float y) { return dy + 1000 * y; };
  const std::vector<float> bx = Breakpoints(x0, y0, R);
  char t[64];
  if (labels) {
    // Drawn at the centre on the copy's picture, but naming it as it stands in the wall.
    std::snprintf(t, sizeof t, "(%.3f,%.3f)", x0 + m_w.m_fGKOffsetX, y0 + m_w.m_fGKOffsetY);
    d.Draw_Text(X(x0), Y(y0), 600, 0, t);
  }
  auto arcY = [&](float x) { return y0 - std::sqrt(std::max(0.0f, R * R - (x0 - x) * (x0 - x))); };
  std::vector<size_t> pairs;
  std::vector<std::pair<float, float>> spans;
  for (size_t i = 0; i + 1 < bx.size(); ++i) {
    float xl, xr;
    if (ArcUnder(bx[i], GroundAt(bx[i], 1), bx[i + 1], GroundAt(bx[i + 1], 0), x0, y0, R, xl, xr)) pairs.push_back(i), spans.push_back({xl, xr});
  }
  for (size_t k = 0; k < pairs.size(); ++k) {
    const size_t i = pairs[k];
    const float xl = spans[k].first, xr = spans[k].second, yl = arcY(xl), yr = arcY(xr);
    float a1 = Angle(xl - x0, yl - y0) * 57.29578f, a2 = Angle(xr - x0, yr - y0) * 57.29578f;
    if (a2 < a1) a2 += 360;
    d.Push_ENV();
    d.SetCurColor(labels ? "2" : "3");
    if (labels) {
      d.Draw_Line(X(xl), Y(GroundAt(xl, 1)), X(xl), Y(yl));
      d.Draw_Line(X(xr), Y(GroundAt(xr, 0)), X(xr), Y(yr));
    }
    d.Draw_Arc(X(x0), Y(y0), 1000 * R, a1, a2);
    if (k == 0) {
      const float am = (a1 + a2) / 2 / 57.29578f, px = x0 + R * std::cos(am), py = y0 + R * std::sin(am);
      d.Draw_Line(X(x0), Y(y0), X(px), Y(py));
      if (labels) {
        std::snprintf(t, sizeof t, "%.3f", R);
        d.Draw_Text_Along_Line(X(x0), Y(y0), X(px), Y(py), 10, 5, t, 600, 100);
      }
    }
    if (std::fabs(xr - (x0 + R)) <= 0.001f && GroundAt(xr, 1) > yr) d.Draw_Line(X(xr), Y(yr), X(xr), Y(GroundAt(xr, 1)));
    d.Pop_ENV();
    d.Push_ENV();
    d.SetCurColor("8");
    if (k == 0) d.Draw_Line(X(xl - 2), Y(GroundAt(bx[i], 1)), X(bx[i + 1]), Y(GroundAt(bx[i], 1)));
    if (k + 1 == pairs.size()) d.Draw_Line(X(bx[i]), Y(GroundAt(bx[i], 1)), X(xr + 2), Y(GroundAt(bx[i], 1)));
    d.Pop_ENV();
  }
}

void CTiaoFenFa::ColourKLabels() {
  if (!m_pSGT) return;
  const float upper = std::min(m_fKMax, 5 * m_fKMin);
  m_fKMax = upper;
  const float span = std::max(upper - m_fKMin, 1e-7f);
  for (DxfEntity* e = m_pSGT->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    float v = 0;
    static_cast<DxfText*>(e)->GetNumber(v);
    e->m_nColor = v > upper ? 8 : 10 * static_cast<int>((v - m_fKMin) * 19 / span + 1.1f);
  }
}

// ---- the classic wall's bars ----

// The engine runs on a condition's own copy, whose last condition it is, so the wall
// answers for its ground.
float CTiaoFenFa_Nailer::Get_ShuXiang_Li(float x, float y0) const { return m_w.Get_ShuXiang_CiLi(x, y0); }

void CTiaoFenFa_Nailer::Get_TuTiao_Li(float x0, float y0, float R, float a, float b, float& W, float& U, float& Qe, float& J, float& beta,
                                      float& Px, float& Py) const {
  const float x1 = x0 + R * std::cos(a), y1 = y0 + R * std::sin(a), x2 = x0 + R * std::cos(b), y2 = y0 + R * std::sin(b);
  Qe = J = beta = Px = 0;
  float out[7];
  m_w.Get_Wi_FuJiaLi(x1, y1, x2, y2, out);
  W = out[0], U = m_bTotalStress ? 0 : out[1], Py = out[6];
}

float CTiaoFenFa_Nailer::Get_C_At(float x, float y) const { return InBlock(x, y) ? m_w.m_JiaGuTu.m_fC : m_w.m_TuCengData.Get_Ci(y, 0); }

float CTiaoFenFa_Nailer::Get_Fai_At(float x, float y) const {
  return InBlock(x, y) ? m_w.m_JiaGuTu.m_fFai : m_w.m_TuCengData.Get_Faii(y, 0);
}

void CTiaoFenFa_Nailer::Add_JiaoDianX(float x0, float y0, float R, std::vector<float>& cut) const {
  // The circle's ends and the wall's own crossings of its lower half with the layer
  // boundaries, the water levels and the block's outline.
  cut.push_back(x0 + R), cut.push_back(x0 - R);
  m_w.Get_DiCengXianJiaoDianX(cut, x0, y0, R, kPi, kTwoPi);
  m_w.Get_ShuiMianXianJiaoDianX(cut, x0, y0, R, kPi, kTwoPi);
  if (HasBlock()) m_w.Get_JiaGuTuJiaoDianX(cut, x0, y0, R, kPi, kTwoPi);
}

CTiaoFenFa_Nailer::CTiaoFenFa_Nailer(const CTDQData& w, int k, bool withBars) : CTiaoFenFa(w, k), m_bBars(withBars) {
  if (!withBars) return;
  std::vector<Bar>& bars = m_Bars;
  bars.clear();
  // Each bar carries its element's number over the whole wall: its nails, its pit-floor
  // and slope-top pipes, its anchors, then a composite wall's micro-piles and curtain.
  const int nails = w.m_nNailerNum, pipes = w.m_nHuaGuanInNum + w.m_nHuaGuanTopNum;
  const int nn = std::min(w.GetGongKuangNailer(m_nK), nails);
  for (int i = 0; i < nn; ++i) {
    const CNailer& n = w.m_Nailer[i];
    const float L = w.m_bSheJi ? n.m_fCalLength : n.m_fLength;
    bars.push_back({n.m_fX, n.m_fY, n.Get_ex(L), n.Get_ey(L), 0, i});
  }
  auto pipeList = [&](const CHuaGuan* g, int count, int first) {
    for (int i = 0; i < count; ++i) {
      const float a = DEGToRAD(g[i].m_fAngle);
      bars.push_back({g[i].m_fX, g[i].m_fY, g[i].m_fX + g[i].m_fLength * std::cos(a), g[i].m_fY - g[i].m_fLength * std::sin(a), 1, nails + first + i});
    }
  };
  if (FloorPipesIn()) pipeList(w.m_HuaGuanIn, w.m_nHuaGuanInNum, 0);
  pipeList(w.m_HuaGuanTop, w.m_nHuaGuanTopNum, w.m_nHuaGuanInNum);
  const int na = std::min(w.GetGongKuangMaoGan(m_nK), w.m_nMaoGanNum);
  for (int i = 0; i < na; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    bars.push_back({m.m_fX, m.m_fY, m.Get_ex(), m.Get_ey(), 1, nails + pipes + i});
  }
  if (std::strstr(w.GetClassNameA(), "CFuHeTDQData")) {
    const CFuHeTDQData& f = static_cast<const CFuHeTDQData&>(w);
    int element = nails + pipes + w.m_nMaoGanNum;
    float x1, y1, x2, y2;
    if (f.m_bWXZ) {
      f.GetWXZZuoBiao(x1, y1, x2, y2);
      bars.push_back({x1, y1, x2, y2, 3, element++});
    }
    if (f.m_bJSWM) {
      f.GetJSWMZuoBiao(x1, y1, x2, y2);
      bars.push_back({x1, y1, x2, y2, 2, element});
    }
  }
  if (bars.size() > 500) bars.resize(500);
}

float CTiaoFenFa::Cal_JinDaiLi(float x0, float y0, float R, int draw, float dx, float dy) {
  if (!draw) return BarResistance(x0, y0, R);
  if (m_pSGT) DrawBars(x0, y0, R, dx, dy);
  return 0;
}

void CTiaoFenFa::DrawBars(float, float, float, float, float) {}

void CTiaoFenFa_Nailer::Get_JinDai_Li(int i, float x0, float y0, float, float xa, float ya, float xb, float yb, float& Ft, float& Fn) {
  Ft = Fn = 0;
  if (i < 0 || i >= static_cast<int>(m_Bars.size())) return;
  const CTDQData& w = m_w;
  const Bar& bar = m_Bars[i];
  const bool composite = std::strstr(w.GetClassNameA(), "CFuHeTDQData") != nullptr;
  // The force beyond the circle is the wall's own: a wall class gives its elements theirs.
  const float T = w.Get_JinDai_Ti(bar.element, xa, ya, xb, yb);
  if (composite && bar.kind != 0) {
    // The composite wall's pipes, anchors, piles and curtain hold with their whole force
    // along the slip surface.
    Ft = T;
  } else {
    // Along the slip surface at A, with the friction the normal part presses out of the soil.
    const float r = composite ? 1.0f : (w.m_nMethod == 1 || w.m_nMethod == 3) ? w.m_fZheJian13 : w.m_fZheJian;
    const float g = Angle(xa - x0, ya - y0) - 1.5f * 3.1415927f, delta = std::atan2(yb - ya, xb - xa);
    Ft = std::max(T * std::cos(g - delta), 0.0f);
    Fn = T * std::sin(g - delta);
    if (Fn >= 0) Ft += std::tan(DEGToRAD(w.m_TuCengData.Get_Faii(ya, 1))) * Fn * r;
    else Fn = 0;
  }
  m_fJinDaiSum[bar.kind] += Ft;
}

float CTiaoFenFa_Nailer::BarResistance(float x0, float y0, float R) { return Bars(x0, y0, R, nullptr, 0, 0); }

void CTiaoFenFa_Nailer::Reset_JinDaiSum() { std::fill(m_fJinDaiSum, m_fJinDaiSum + 4, 0.0f); }

void CTiaoFenFa_Nailer::DrawBars(float x0, float y0, float R, float dx, float dy) {
  m_pSGT->Push_ENV();
  Bars(x0, y0, R, m_pSGT, dx, dy);
  m_pSGT->Pop_ENV();
}

float CTiaoFenFa_Nailer::SlidingArcStart(float x0, float y0, float R) const {
  // From the toe round to the circle's right end when the toe is not well inside the
  // circle, else the whole lower half.
  return std::hypot(ToeX() - x0, ToeY() - y0) + 0.1f > R ? Angle(ToeX() - x0, ToeY() - y0) : kPi;
}

std::vector<CTiaoFenFa_Nailer::BarPart> CTiaoFenFa_Nailer::OutsideParts(float hx0, float hy0, float ex, float ey, float x0, float y0, float R,
                                                                       float m0) const {
  std::vector<BarPart> parts;
  auto part = [&](float ax, float ay, float bx, float by) { parts.push_back({ax, ay, bx, by}); };
  const double dx = ex - hx0, dy = ey - hy0, fx = hx0 - x0, fy = hy0 - y0;
  const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - double(R) * R, disc = B * B - 4 * A * C;
  std::vector<std::pair<float, float>> hits;  // in order from the head
  if (A > 1e-12 && disc >= 0) {
    const double tol = 0.00001 / std::sqrt(A), q = std::sqrt(disc);
    for (double u : {(-B - q) / (2 * A), (-B + q) / (2 * A)}) {
      if (u < -tol || u > 1 + tol) continue;
      const float hx = static_cast<float>(hx0 + u * dx), hy = static_cast<float>(hy0 + u * dy);
      float g = Angle(hx - x0, hy - y0);
      if (g < 0.00001f) g = kTwoPi;
      if (g < m0 - 0.00001f) continue;
      if (!hits.empty() && std::hypot(hx - hits[0].first, hy - hits[0].second) < 0.00001f) continue;
      hits.push_back({hx, hy});
    }
  }
  if (hits.empty()) {
    // A bar above the centre level leaves the mass through the vertical tangents.
    for (float xv : {x0 - R, x0 + R}) {
      if (std::fabs(dx) < 1e-12) continue;
      const double u = (xv - hx0) / dx;
      if (u < 0 || u > 1) continue;
      const float yv = static_cast<float>(hy0 + u * dy);
      if (yv < y0 || yv > y0 + 1000) continue;
      const bool headBeyond = xv > x0 ? hx0 > xv : hx0 < xv;
      if (headBeyond) part(xv, yv, hx0, hy0);
      else part(xv, yv, ex, ey);
    }
  } else if (hits.size() == 1) {
    const auto [px, py] = hits[0];
    if (std::hypot(hx0 - x0, hy0 - y0) > std::hypot(ex - x0, ey - y0)) part(px, py, hx0, hy0);
    else part(px, py, ex, ey);
  } else {
    part(hits[0].first, hits[0].second, hx0, hy0);
    part(hits[1].first, hits[1].second, ex, ey);
  }
  return parts;
}

float CTiaoFenFa_Nailer::Bars(float x0, float y0, float R, CBase_SGT* canvas, float ox, float oy) {
  if (!m_bBars) return 0;
  const std::vector<Bar>& bars = m_Bars;
  const float m0 = SlidingArcStart(x0, y0, R);
  float sum = 0;
  for (size_t bi = 0; bi < bars.size(); ++bi) {
    const Bar& b = bars[bi];
    if (canvas) {
      canvas->SetCurColor("7");
      canvas->Draw_Line(ox + 1000 * b.hx, oy + 1000 * b.hy, ox + 1000 * b.ex, oy + 1000 * b.ey);
    }
    for (const BarPart& q : OutsideParts(b.hx, b.hy, b.ex, b.ey, x0, y0, R, m0)) {
      if (canvas) {
        canvas->SetCurColor("2");
        canvas->Draw_Line(ox + 1000 * q.ax, oy + 1000 * q.ay, ox + 1000 * q.bx, oy + 1000 * q.by);
        continue;
      }
      float ft, fn;
      Get_JinDai_Li(static_cast<int>(bi), x0, y0, R, q.ax, q.ay, q.bx, q.by, ft, fn);
      sum += ft;
    }
  }
  return sum;
}

}  // namespace nalc
