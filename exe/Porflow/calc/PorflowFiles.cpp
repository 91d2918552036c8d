// The files an analysis leaves in the work folder: the binary result file and
// the seepage-to-stability interface file.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "PorflowContours.h"
#include "PorflowFem.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"

int CPorflowFem::SaveTempData(int kind) const {
  // A field file that cannot be created is told to the engineer.
  const std::string path = TempFieldPath();
  FILE* fp = open_file(path.c_str(), "w");
  if (!fp) return 0;
  fprintf(fp, "%d,%d\n", static_cast<int>(m_aNode.size()), static_cast<int>(m_aEle.size()));
  for (const CPorflowNode& n : m_aNode) {
    float v = n.GetValue(kind);
    if (kind == 0 && std::fabs(v) < 0.001f) v = 0.0001f;
    fprintf(fp, "%f,%f,%f,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n",
            n.m_fx, n.m_fy, v);
  }
  for (const CPorflowElement& e : m_aEle) fprintf(fp, "%d,%d,%d\n", e.m_nNode[0], e.m_nNode[1], e.m_nNode[2]);
  return close_file(fp) == 0 ? 1 : 0;
}

std::string CPorflowFem::TempFieldPath() {
  std::string work = G_strWorkPath.GetString();
  if (!work.empty() && work.back() != '/') work += '/';
  return work + "jq_temp.dat";
}

int CPorflowFem::SavePhreaticField() const { return SaveTempData(0); }

std::vector<CPorflowFem::Polyline> CPorflowFem::TracePhreatic() const {
  // The line is traced on the field as the file holds it, six decimals and
  // the lifted near-zero heads, the same field the drawings are made from;
  // a field that could not be written gives no line rather than an old one.
  if (!SavePhreaticField()) return {};
  CContourTracer tracer(TempFieldPath().c_str(), nullptr);
  tracer.m_nDrawMode = 0;
  tracer.TraceLevel(0.0f);
  std::vector<Polyline> lines;
  for (const CContourLine& traced : tracer.m_aLines) {
    Polyline line;
    for (const CContourPoint& p : traced) line.push_back({p.x, p.y});
    lines.push_back(std::move(line));
  }
  return lines;
}

int CPorflowFem::WriteResultText(const std::string& path) const {
  FILE* fp = open_file_no_comment(path.c_str(), "w");
  if (!fp) return 0;
  fprintf(fp, "%d,%d\n", static_cast<int>(m_aNode.size()), static_cast<int>(m_aEle.size()));
  for (const CPorflowNode& n : m_aNode)
    fprintf(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d\n", n.m_nNo, n.m_fx, n.m_fy, n.m_fH, n.m_fVx, n.m_fVy, n.m_fGx,
            n.m_fGy, n.m_fValue, n.m_nSeep, n.m_nFixed);
  for (const CPorflowElement& e : m_aEle) fprintf(fp, "%d,%f,%f,%f,%f\n", e.m_nNo, e.m_fVx, e.m_fVy, e.m_fGx, e.m_fGy);
  return close_file(fp) == 0 ? 1 : 0;
}

int CPorflowFem::WriteNodeList(const std::string& path) const {
  FILE* fp = open_file_no_comment(path.c_str(), "w");
  if (!fp) return 0;
  for (const CPorflowNode& n : m_aNode) fprintf(fp, "%d %d x=%.8f y=%.8f\n", n.m_nItemId, n.m_nNo, n.m_fx, n.m_fy);
  return close_file(fp) == 0 ? 1 : 0;
}

void CPorflowFem::WriteInterfaceField(FILE* fp) const {
  fprintf(fp, "%d,%d\n", static_cast<int>(m_aNode.size()), static_cast<int>(m_aEle.size()));
  for (const CPorflowNode& n : m_aNode)
    fprintf(fp, "%f,%f,%f,%f,%f\n", n.m_fx, n.m_fy, 10.0f * n.GetValue(0), n.m_fGx, n.m_fGy);
  for (const CPorflowElement& e : m_aEle) fprintf(fp, "%d,%d,%d\n", e.m_nNode[0], e.m_nNode[1], e.m_nNode[2]);
}

void CPorflowFem::WritePhreaticLine(FILE* fp) const {
  auto lines = TracePhreatic();
  fprintf(fp, "%d\n", static_cast<int>(lines.size()));
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a[0].first < b[0].first; });
  for (const Polyline& line : lines) {
    const Polyline kept = ThinPhreaticPiece(line);
    fprintf(fp, "%d\n", static_cast<int>(kept.size()));
    for (const auto& p : kept) fprintf(fp, "%f,%f\n", p.first, p.second);
  }
}

CPorflowFem::Polyline CPorflowFem::ThinPhreaticPiece(const Polyline& P) {
  const int n = static_cast<int>(P.size());
  std::vector<char> keep(n, 1);
  auto dist = [&](int a, int b) { return get_dist(P[a].first, P[a].second, P[b].first, P[b].second); };
  // Near-duplicates.
  for (int s = 1, ref = 0; s < n; ++s) {
    if (dist(ref, s) < 0.001f)
      keep[s == n - 1 ? s - 1 : s] = 0;
    else
      ref = s;
  }
  // The points left now are what the passes below count down from.
  int left = static_cast<int>(std::count(keep.begin(), keep.end(), 1));
  // A flat start or end is thinned to its two ends: the line keeps its
  // horizontal extent (a line that is flat throughout keeps both ends).
  int first = 0, last = n - 1;
  for (int s = 1, ref = 0; s <= n - 2; ++s) {
    if (!keep[s]) continue;
    if (std::fabs(P[s].second - P[ref].second) >= 0.001f) break;
    if (s - 1 > 0) keep[s - 1] = 0;
    ref = s;
  }
  for (int s = n - 2, ref = n - 1; s >= 0; --s) {
    if (!keep[s]) continue;
    if (std::fabs(P[s].second - P[ref].second) >= 1e-5f) break;
    if (s + 1 < n - 1) keep[s + 1] = 0;
    ref = s;
  }
  float delta = 0.01f;
  const float dx = P[last].first - P[first].first;
  if (std::fabs(dx) > 1e-5f) {
    delta = 0.02f * std::fabs(std::atan((P[last].second - P[first].second) / dx)) * 180.0f / 3.1415927f;
    if (delta < 0.01f) delta = 0.01f;
  }
  auto direction = [&](int a, int b) {
    return get_line_angle(P[a].first, P[a].second, P[b].first, P[b].second) * 180.0f / 3.1415927f;
  };
  // Collinear thinning with a widening tolerance, until a pass has removed a
  // point and no more than 100 are left.
  bool removed = false;
  for (int k = 0; (!removed || left > 100) && k < 5; ++k) {
    int A = first, B = first + 1;
    while (B < last && !keep[B]) ++B;
    if (B >= last) break;
    float ref = direction(A, B);
    for (int C = B + 1; C <= last; ++C) {
      if (!keep[C] && C != last) continue;
      const float th = direction(B, C);
      if (C == first || C == last) {
        B = C;
        keep[C] = 1;
      } else if (std::fabs(ref - th) <= k * delta + 0.01f) {
        keep[C] = 0;
        --left;
        removed = true;
      } else {
        B = C;
        ref = th;
      }
    }
  }
  Polyline kept;
  for (int s = 0; s < n; ++s)
    if (keep[s]) kept.push_back(P[s]);
  return kept;
}

int CPorflowFem::WriteInterfaceFile(const std::string& path) const {
  const CPorflowData_YXY& d = *m_pItem;
  tell_error1(0, "    正在形成边坡稳定接口......");
  FILE* fp = open_file_no_comment(path.c_str(), "w");
  if (!fp) return 0;
  float left, right;
  d.GetOutputWaterLevels(left, right);
  fprintf(fp, "##Varnoth接口数据文件: 渗流 --> 边坡稳定\n");
  fprintf(fp, "##坡线数据\n");
  fprintf(fp, "%d,%f,%f\n", d.m_nSegment, left, right);
  for (int i = 0; i < d.m_nSegment; ++i) fprintf(fp, "%f,%f,0\n", d.m_Segment[i].m_fDx, d.m_Segment[i].m_fDy);
  fprintf(fp, "##土层数据\n");
  // The water-surface points that exist, each with its own coordinates.
  std::vector<std::pair<float, float>> water;
  for (int k = 1; k <= 4; ++k) {
    float x, y;
    if (d.GetPoXianPoint(-(d.m_nSegment + k), x, y)) water.push_back({x, y});
  }
  fprintf(fp, "%d\n", d.m_nNode + static_cast<int>(water.size()));
  for (int i = 0; i < d.m_nNode; ++i) fprintf(fp, "%d,%f,%f\n", i + 1, d.m_Node[i].m_fx, d.m_Node[i].m_fy);
  for (size_t k = 0; k < water.size(); ++k)
    fprintf(fp, "%d,%f,%f\n", d.m_nNode + static_cast<int>(k) + 1, water[k].first, water[k].second);
  fprintf(fp, "%d\n", d.m_nRegion);
  for (int r = 0; r < d.m_nRegion; ++r) d.m_Region[r].SaveData(fp);
  fprintf(fp, "##浸润线\n");
  WritePhreaticLine(fp);
  fprintf(fp, "##孔隙水压力场\n");
  WriteInterfaceField(fp);
  return close_file(fp) == 0 ? 1 : 0;
}
