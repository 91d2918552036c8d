/*
 * Keeps a polygon model that can be loaded, saved and drawn, and meshes it by repeated splitting.
 * DivideBoundary turns the corners into boundary points and records which of them are corners; Run
 * then needs both lists filled. SplitPolygon tries the cuts between pairs of boundary points,
 * picks one by the chosen algorithm, divides it into points and goes on with the two parts until
 * they are small or deep enough to be triangulated by the base class. Polygons are lists of point
 * numbers, counter-clockwise, over the one shared point list.
 */
#include "mesh/TriTool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"

namespace {

constexpr float kPi = 3.1415927f;

int NowMs() {
  using namespace std::chrono;
  return static_cast<int>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// ---- the model and its point file ----------------------------------------------------------

void CTriangleModel::SetDefault() {
  std::fill(std::begin(m_fx), std::end(m_fx), 0.0f);
  std::fill(std::begin(m_fy), std::end(m_fy), 0.0f);
  m_nCorner = 4;
  m_fDivision = 0.5f;
  m_fAreaWeight = 0.5f;
  m_nAlgorithm = 1;
  m_nMaxBoundary = 10;
  m_nDepth = 3;
  const float xs[4] = {0, 6, 8, 0}, ys[4] = {0, 0, 7, 6};
  for (int i = 0; i < 4; ++i) m_fx[i] = xs[i], m_fy[i] = ys[i];
}

int CTriangleModel::LoadData(const std::string& path) {
  FILE* fp = open_file_no_comment(path.c_str(), "rt");
  if (!fp) return 0;
  int n = 0;
  float division = 0;
  // Corners are read into a copy that replaces the model only at the end, so a bad file leaves the
  // present model unchanged.
  CTriangleModel read = *this;
  // A model names as many corners as it holds: fewer corner lines than its
  // count is a cut file, which would leave the missing corners at the
  // coordinates of the model shown before.
  bool ok = read_data_line(fp, "%d,%f", &n, &division);
  // The clamp comes before the loop because n bounds the writes into the fixed corner arrays.
  n = std::clamp(n, 0, kTriToolMaxCorners);
  for (int i = 0; ok && i < n; ++i) ok = read_data_line(fp, "%f,%f", &read.m_fx[i], &read.m_fy[i]);
  close_file(fp);
  if (!ok) {
    tell_error1(201, "文件格式错误 !");
    return 0;
  }
  read.m_nCorner = n;
  read.m_fDivision = division;
  *this = read;
  return 1;
}

int CTriangleModel::SaveData(const std::string& path) {
  // Clamping first keeps the count in the heading line equal to the number of corner lines that
  // follow, which loading depends on.
  m_nCorner = std::clamp(m_nCorner, 0, kTriToolMaxCorners);
  // The data goes to a side file first, so a failed write leaves the file at path as it was; the
  // side file is removed on failure.
  const std::string temp = path + ".new";
  FILE* fp = std::fopen(temp.c_str(), "wt");
  if (!fp) return 0;
  fprintf_exact(fp, "%d,%f\n", m_nCorner, m_fDivision);
  for (int i = 0; i < m_nCorner; ++i) fprintf_exact(fp, "%f,%f\n", m_fx[i], m_fy[i]);
  // Buffered output may reach the disk only on closing, so the result of fclose counts as part of
  // the write.
  const bool ok = std::fclose(fp) == 0;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return 0;
  }
  return 1;
}

void CTriangleModel::Draw(CBase_SGT& dxf) const {
  const int n = std::clamp(m_nCorner, 0, kTriToolMaxCorners);
  for (int i = 0; i < n; ++i) {
    const int k = (i + 1) % n;
    dxf.SetCurColor("3");
    dxf.Draw_Line(m_fx[i] * 1000, m_fy[i] * 1000, m_fx[k] * 1000, m_fy[k] * 1000);
    dxf.SetCurColor("1");
    dxf.Draw_Circle(m_fx[i] * 1000, m_fy[i] * 1000, 100);
    char text[16];
    std::snprintf(text, sizeof text, "%d", i + 1);
    dxf.Draw_Text(1000 * m_fx[i] + 200, 1000 * m_fy[i] - 200, 200, 0, text);
  }
}

// Appends to the mesher's lists without clearing them. corners may be null; otherwise it receives
// the point number of each corner, in order.
void CTriangleModel::DivideBoundary(CTriMesher& mesher, std::vector<int>* corners) const {
  const int n = std::clamp(m_nCorner, 0, kTriToolMaxCorners);
  for (int i = 0; i < n; ++i) {
    const int k = (i + 1) % n;
    const float len = std::hypot(m_fx[k] - m_fx[i], m_fy[k] - m_fy[i]);
    // The allowance of 0.005 absorbs rounding. An edge of length 6 at a division of 0.5 gives
    // 6.005 / 0.5 = 12.01, so 12 pieces.
    const int m = std::max(1, static_cast<int>((len + 0.005f) / m_fDivision));
    for (int s = 0; s < m; ++s) {
      mesher.m_points.push_back({m_fx[i] + s * (m_fx[k] - m_fx[i]) / m, m_fy[i] + s * (m_fy[k] - m_fy[i]) / m});
      const int no = static_cast<int>(mesher.m_points.size()) - 1;
      mesher.m_boundary.push_back(no);
      if (s == 0 && corners) corners->push_back(no);
    }
  }
}

// ---- the own method ------------------------------------------------------------------------

void CTriToolModel::Clear() {
  CTriMesher::Clear();
  m_corners.clear();
  m_best.clear();
  m_candidates.clear();
  m_byAngles.clear();
  m_byBalance.clear();
}

// The elapsed time covers the splitting and the triangulation together; m_nTriangulationTime
// collects the second share separately.
int CTriToolModel::Run(int algorithm) {
  m_nTriangulationTime = 0;
  const int t0 = NowMs();
  SplitPolygon(m_boundary, m_corners, 0, algorithm);
  m_nElapsed = NowMs() - t0;
  return 1;
}

// Half the sum of cross products, positive for a counter-clockwise polygon. TrySplit uses the sign
// to recognise cuts that run outside.
float CTriToolModel::PolygonArea(const std::vector<int>& p) const {
  float a = 0;
  for (size_t k = 0; k < p.size(); ++k) {
    const auto& u = m_points[p[k]];
    const auto& v = m_points[p[(k + 1) % p.size()]];
    a += u[0] * v[1] - v[0] * u[1];
  }
  return a / 2;
}

// Largest minus smallest interior angle in radians; a rectangle gives 0.
float CTriToolModel::AngleRange(const std::vector<int>& p) const {
  float lo = 2 * kPi, hi = 0;
  const size_t n = p.size();
  for (size_t k = 0; k < n; ++k) {
    const auto& a = m_points[p[(k + n - 1) % n]];
    const auto& b = m_points[p[k]];
    const auto& c = m_points[p[(k + 1) % n]];
    const float v1x = c[0] - b[0], v1y = c[1] - b[1], v2x = a[0] - b[0], v2y = a[1] - b[1];
    float angle = std::atan2(v1x * v2y - v1y * v2x, v1x * v2x + v1y * v2y);
    // atan2 gives a reflex corner as a negative angle: an interior angle of 270 degrees arrives as
    // -90 and is brought back by a full turn.
    if (angle < 0) angle += 2 * kPi;
    lo = std::min(lo, angle), hi = std::max(hi, angle);
  }
  return hi - lo;
}

// Tests the cut P[i]-P[j] against the long edges between corners rather than the many short
// boundary pieces. Edge c runs from C[c] to the next corner, so C must be in the same cyclic order
// as P.
bool CTriToolModel::CutCrossesBoundary(const std::vector<int>& P, const std::vector<int>& C, int i, int j) const {
  const int nc = static_cast<int>(C.size());
  if (nc < 2) return false;
  const int np = static_cast<int>(P.size());
  // The corner edges an end of the cut lies on or starts from are not tested.
  std::vector<bool> skip(nc, false);
  auto cornerIndex = [&](int point) {
    for (int c = 0; c < nc; ++c)
      if (C[c] == point) return c;
    return -1;
  };
  for (int end : {i, j}) {
    const int c = cornerIndex(P[end]);
    if (c >= 0) {
      // A corner belongs to two edges, the one it starts and the one before it.
      skip[c] = true;
      skip[(c + nc - 1) % nc] = true;
      continue;
    }
    // An end between corners lies on the edge that starts at the nearest corner before it, found
    // by walking backwards.
    for (int k = 1; k < np; ++k) {
      const int before = cornerIndex(P[(end - k + np) % np]);
      if (before >= 0) {
        skip[before] = true;
        break;
      }
    }
  }
  const auto& a = m_points[P[i]];
  const auto& b = m_points[P[j]];
  const float tol = 1e-5f;
  for (int c = 0; c < nc; ++c) {
    if (skip[c]) continue;
    const auto& p = m_points[C[c]];
    const auto& q = m_points[C[(c + 1) % nc]];
    const float rx = b[0] - a[0], ry = b[1] - a[1], sx = q[0] - p[0], sy = q[1] - p[1];
    const float den = rx * sy - ry * sx;
    // Parallel lines have no single crossing, and the division below would fail.
    if (std::fabs(den) < 1e-12f) continue;
    const float t = ((p[0] - a[0]) * sy - (p[1] - a[1]) * sx) / den;
    const float u = ((p[0] - a[0]) * ry - (p[1] - a[1]) * rx) / den;
    // t runs along the cut and must lie strictly inside it, so contact at its ends is allowed. u
    // runs along the edge and includes its ends, so a cut passing through another corner counts as
    // crossing.
    if (t > tol && t < 1 - tol && u > -tol && u < 1 + tol) return true;
  }
  return false;
}

void CTriToolModel::AddBestListCandidate(float balance, float angles, int i, int j) {
  const Candidate c{balance, angles, i, j};
  if (static_cast<int>(m_best.size()) < m_nBestSize) {
    m_best.push_back(c);
    return;
  }
  for (size_t k = 0; k < m_best.size(); ++k)
    if (m_best[k].balance > balance) {
      m_best.insert(m_best.begin() + static_cast<long>(k), c);
      m_best.pop_back();
      return;
    }
}

void CTriToolModel::AddRankedCandidate(float balance, float angles, int i, int j) {
  m_candidates.push_back({balance, angles, i, j});
  const int id = static_cast<int>(m_candidates.size()) - 1;
  auto place = [&](std::vector<int>& list, auto key) {
    // Inserting before the first smaller key keeps both lists in descending order, so a later
    // place means a smaller value. The lists hold indices into m_candidates, not copies.
    auto at = std::find_if(list.begin(), list.end(), [&](int k) { return key(m_candidates[k]) < key(m_candidates[id]); });
    list.insert(at, id);
  };
  place(m_byAngles, [](const Candidate& c) { return c.angles; });
  place(m_byBalance, [](const Candidate& c) { return c.balance; });
}

// Picks the largest sum of the two places, which favours small angle ranges together with good
// balance. With angles 3, 1, 2 and balances 0.5, 0.2, 0.1 the sums are 0, 3 and 3; the strict
// comparison keeps the earlier candidate, number 1.
int CTriToolModel::BestRankedCandidate() {
  for (int k = 0; k < static_cast<int>(m_byAngles.size()); ++k) m_candidates[m_byAngles[k]].angleRank = k;
  for (int k = 0; k < static_cast<int>(m_byBalance.size()); ++k) m_candidates[m_byBalance[k]].balanceRank = k;
  int best = -1, bestSum = 0;
  for (int id = 0; id < static_cast<int>(m_candidates.size()); ++id) {
    const Candidate& c = m_candidates[id];
    if (c.angleRank + c.balanceRank > bestSum) bestSum = c.angleRank + c.balanceRank, best = id;
  }
  return best;
}

void CTriToolModel::TimedTriangulate(const std::vector<int>& P) {
  const int t0 = NowMs();
  TriangulatePolygon(P);
  m_nTriangulationTime += NowMs() - t0;
}

// Gives the outline of one part without the division points on its straight edges, so AngleRange
// is not distorted by their angles of 180 degrees. The cut's ends are kept as corners of the part.
std::vector<int> CTriToolModel::CornersBetween(const std::vector<int>& P, const std::vector<int>& C, int from,
                                               int to) const {
  // from, the corners strictly after it up to before `to` (cyclically), to.
  const int n = static_cast<int>(P.size());
  std::vector<int> list{P[from]};
  for (int k = (from + 1) % n; k != to; k = (k + 1) % n)
    if (Contains(C, P[k])) list.push_back(P[k]);
  list.push_back(P[to]);
  return list;
}

// Both ends are included and the walk wraps round: with n = 6, from 4 to 1 gives 4, 5, 0, 1.
std::vector<int> CTriToolModel::PartBetween(const std::vector<int>& P, int from, int to) {
  const int n = static_cast<int>(P.size());
  std::vector<int> list;
  for (int k = from;; k = (k + 1) % n) {
    list.push_back(P[k]);
    if (k == to) break;
  }
  return list;
}

float CTriToolModel::SplitMeasure(float balance, float A, float r1, float r2) const {
  // The first term is 0 for equal halves and nears 1 when one part takes everything. With A = 10,
  // balance 1, a weight of 0.5 and ranges adding up to pi, the result is 0.1 + 0.25 = 0.35;
  // smaller is better.
  return balance / A * 2 * m_fAreaWeight + (1 - m_fAreaWeight) * (r1 + r2) / (2 * kPi);
}

void CTriToolModel::TrySplit(const std::vector<int>& P, const std::vector<int>& C, int i, int j, float A, int algorithm,
                             SplitChoice& best) {
  if (CutCrossesBoundary(P, C, i, j)) return;
  const float a1 = PolygonArea(PartBetween(P, i, j)), a2 = PolygonArea(PartBetween(P, j, i));
  // A cut outside the polygon makes one part negative and the other larger than A. The lower limit
  // also drops cuts along a straight edge, which enclose nothing.
  if (a1 < 1e-5f || a1 > A || a2 < 1e-5f || a2 > A) return;
  const float r1 = AngleRange(CornersBetween(P, C, i, j)), r2 = AngleRange(CornersBetween(P, C, j, i));
  // One part is enough here: the two areas add up to A, so both are equally far from half.
  const float balance = std::fabs(A / 2 - a1);
  if (algorithm == 1) {
    const float measure = SplitMeasure(balance, A, r1, r2);
    if (measure < best.measure) best = {measure, i, j};
  } else if (algorithm == 2) {
    AddBestListCandidate(balance, r1 + r2, i, j);
  } else if (algorithm == 3) {
    AddRankedCandidate(balance, r1 + r2, i, j);
  }
}

void CTriToolModel::SplitPolygon(const std::vector<int>& P, const std::vector<int>& C, int depth, int algorithm) {
  const int n = static_cast<int>(P.size());
  const float A = PolygonArea(P);
  SplitChoice best;
  // Starting j at i + 2 leaves at least one point between the ends. The pair of first and last
  // point is neighbouring too, and falls to the area test.
  for (int i = 0; i + 2 < n; ++i)
    for (int j = i + 2; j < n; ++j) TrySplit(P, C, i, j, A, algorithm, best);
  int ci = best.i, cj = best.j;
  if (algorithm == 2) {
    if (!m_best.empty()) ci = m_best.front().i, cj = m_best.front().j;
    // The candidate lists are members shared by the recursion. They must be emptied before the
    // parts are handled, because their positions refer to this P.
    m_best.clear();
  } else if (algorithm == 3) {
    const int id = BestRankedCandidate();
    if (id >= 0) ci = m_candidates[id].i, cj = m_candidates[id].j;
    m_candidates.clear();
    m_byAngles.clear();
    m_byBalance.clear();
  }
  // No usable cut was found, so the polygon is triangulated whole.
  if (ci < 0) {
    if (n > 2) TimedTriangulate(P);
    return;
  }
  std::vector<int> R1 = PartBetween(P, ci, cj), R2 = PartBetween(P, cj, ci);
  const std::vector<int> C1 = CornersBetween(P, C, ci, cj), C2 = CornersBetween(P, C, cj, ci);
  // The cut is divided like the boundary; both parts close along it.
  const auto pi = m_points[P[ci]], pj = m_points[P[cj]];
  const int m = std::max(1, static_cast<int>((std::hypot(pi[0] - pj[0], pi[1] - pj[1]) + 0.005f) / m_fDivision));
  std::vector<int> cut;
  // Only the inner points of the cut are new. A cut of length 2 at a division of 0.5 has 4 pieces
  // and adds 3 points.
  for (int k = 1; k < m; ++k) {
    m_points.push_back({pj[0] + k * (pi[0] - pj[0]) / m, pj[1] + k * (pi[1] - pj[1]) / m});
    cut.push_back(static_cast<int>(m_points.size()) - 1);
  }
  // R1 ends at cj, where the cut points begin, while R2 ends at ci and needs them reversed. Using
  // the same point numbers in both makes the two meshes fit along the cut.
  R1.insert(R1.end(), cut.begin(), cut.end());
  R2.insert(R2.end(), cut.rbegin(), cut.rend());
  for (const auto& [R, Cp] : {std::pair{R1, C1}, std::pair{R2, C2}}) {
    // Both conditions are needed to split further. Depth starts at 0, so with m_nMaxDepth = 1
    // there are two rounds of cuts and at most four parts.
    if (static_cast<int>(R.size()) > m_nMaxBoundary && depth < m_nMaxDepth) SplitPolygon(R, Cp, depth + 1, algorithm);
    else TimedTriangulate(R);
  }
}
