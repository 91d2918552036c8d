// Nodes and regions of the complex dam: construction, node lookup, region
// checks, the node report, drawing and mirroring.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/ComplexDamData.h"
#include "items/WideningData.h"

namespace {

constexpr float kEps = 0.00001f;
// A crossing of two region edges this near a node is where they meet.
constexpr float kNodeTol = 0.001f;

void SetRegion(DamRegionRec& r, std::initializer_list<int> nodes) {
  r.m_nNodes = 0;
  for (int n : nodes) r.m_aNodes[r.m_nNodes++] = n;
  r.m_fGama = 18.0f;
  r.m_fC = 10.0f;
  r.m_fFai = 30.0f;
}

}  // namespace

int DamRegionRec::NodeCount() const { return std::clamp(m_nNodes, 0, kMaxRegionNodes); }

CComplexDamData::CComplexDamData() {
  m_nItemType = kItemComplexDam;
  // The regions describe the dam body.
  m_nEmbLayerCount = 1;
  m_aEmbLayers[0].m_fThick = 10000.0f;
  m_nBoreholeCount = 5;
  m_fSliceWidth = 3.0f;
  m_fCentreStep = 3.0f;
  m_fRadiusStep = 3.0f;
  m_nStabOption1 = 0;
  m_fStabTol = 0.01f;
  m_bWorkingWater = 0;

  const float nodes[4][2] = {{35.0f, 0.0f}, {55.0f, 0.0f}, {39.0f, 18.7f}, {45.0f, 18.7f}};
  for (int i = 0; i < 4; ++i) {
    m_aNodes[i].m_fX = nodes[i][0];
    m_aNodes[i].m_fY = nodes[i][1];
  }
  SetRegion(m_aRegions[0], {0, 1, 3, -3, -2, -1});  // upstream shell
  SetRegion(m_aRegions[1], {1, 2, 4, 3});           // core
  SetRegion(m_aRegions[2], {2, -5, -4, 4});         // downstream shell
}

CComplexDamData::~CComplexDamData() = default;

CSoftSoilData* CComplexDamData::MakeCalcCopy() {
  // Copied as it is built: a default item first would set up every default
  // only for the copy to overwrite it (a calculation copies items hundreds of times).
  return new CComplexDamData(*this);
}

int CComplexDamData::SurfaceNodeCount() {
  float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
  return GetOutlinePoints(xs, ys, 0);
}

int CComplexDamData::CacheSurfaceNodes() {
  float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
  const int n = std::min(GetOutlinePoints(xs, ys, 0), kMaxSurfaceNodes);
  std::copy(xs, xs + n, m_fSurfNodeX);
  std::copy(ys, ys + n, m_fSurfNodeY);
  m_nSurfNodeCount = n;
  return 1;
}

int CComplexDamData::GetNodeXY(int n, float* x, float* y) const {
  *x = 0;
  *y = 0;
  if (n > 0) {
    // A number beyond the list names its last node.
    const int k = std::min(n, std::clamp(m_nNodeCount, 0, kMaxDamNodes));
    if (k < 1) return 0;
    *x = m_aNodes[k - 1].m_fX;
    *y = m_aNodes[k - 1].m_fY;
    return 1;
  }
  if (-n >= std::clamp(m_nSurfNodeCount, 0, kMaxSurfaceNodes)) return 0;
  *x = m_fSurfNodeX[-n];
  *y = m_fSurfNodeY[-n];
  return 1;
}

int CComplexDamData::RegionPolygon(int r, float* xs, float* ys) const {
  const DamRegionRec& reg = m_aRegions[r];
  const int n = reg.NodeCount();
  for (int k = 0; k < n; ++k) GetNodeXY(reg.m_aNodes[k], &xs[k], &ys[k]);
  return n;
}

int CComplexDamData::IsNearNode(float x, float y, float tol) const {
  for (int i = 0; i < std::clamp(m_nNodeCount, 0, kMaxDamNodes); ++i)
    if (get_dist(x, y, m_aNodes[i].m_fX, m_aNodes[i].m_fY) < tol) return 1;
  for (int i = 0; i < std::clamp(m_nSurfNodeCount, 0, kMaxSurfaceNodes); ++i)
    if (get_dist(x, y, m_fSurfNodeX[i], m_fSurfNodeY[i]) < tol) return 1;
  return 0;
}

int CComplexDamData::CollectBoundaryEdges(std::vector<int>& starts, std::vector<int>& ends) const {
  starts.clear();
  ends.clear();
  for (int r = 0; r < std::clamp(m_nRegionCount, 0, kMaxDamRegions); ++r) {
    const DamRegionRec& reg = m_aRegions[r];
    const int n = reg.NodeCount();
    for (int k = 0; k < n; ++k) {
      const int a = reg.m_aNodes[k], b = reg.m_aNodes[(k + 1) % n];
      bool listed = false;
      for (size_t e = 0; e < starts.size() && !listed; ++e)
        listed = (starts[e] == a && ends[e] == b) || (starts[e] == b && ends[e] == a);
      if (!listed) {
        starts.push_back(a);
        ends.push_back(b);
      }
    }
  }
  return static_cast<int>(starts.size());
}

int CComplexDamData::CheckPolygons() {
  const int nr = std::clamp(m_nRegionCount, 0, kMaxDamRegions);
  for (int r = 0; r < nr; ++r) {
    const DamRegionRec& reg = m_aRegions[r];
    const int n = reg.NodeCount();
    if (n < 3) {
      tell_error1(200, "第%d个地层边数少于3!", r + 1);
      return 0;
    }
    // A list given closed (last = first) is accepted.
    const int m = reg.m_aNodes[n - 1] == reg.m_aNodes[0] ? n - 1 : n;
    for (int i = 0; i < m; ++i) {
      float x = 0, y = 0;
      bool bad = !GetNodeXY(reg.m_aNodes[i], &x, &y) || reg.m_aNodes[i] > m_nNodeCount;
      for (int j = i + 1; j < m && !bad; ++j) bad = reg.m_aNodes[i] == reg.m_aNodes[j];
      if (bad) {
        tell_error1(200, "第%d个地层节点号不正确 !", r + 1);
        return 0;
      }
    }
  }
  std::vector<int> a, b;
  const int ne = CollectBoundaryEdges(a, b);
  if (ne == 0) {
    tell_error(200, "有效地层分界线等于0!");
    return 0;
  }
  for (int i = 0; i < ne; ++i) {
    for (int j = i + 1; j < ne; ++j) {
      if (a[i] == a[j] || a[i] == b[j] || b[i] == a[j] || b[i] == b[j]) continue;
      float x1, y1, x2, y2, x3, y3, x4, y4, px = 0, py = 0;
      GetNodeXY(a[i], &x1, &y1);
      GetNodeXY(b[i], &x2, &y2);
      GetNodeXY(a[j], &x3, &y3);
      GetNodeXY(b[j], &x4, &y4);
      if (!JH_GetInterPoint_LineSection(x1, y1, x2, y2, x3, y3, x4, y4, px, py, kEps)) continue;
      if (IsNearNode(px, py, kNodeTol)) continue;
      tell_error1(200, "线段%d ~ %d与线段%d ~ %d相交!", a[i], b[i], a[j], b[j]);
      return 0;
    }
  }
  return 1;
}

int CComplexDamData::WriteNodeReport(FILE* fp) {
  if (!fp) return 1;
  float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
  const int ns = GetOutlinePoints(xs, ys, 0);
  fprintf_stored(fp, "    坡面节点数 %d\n", ns);
  fprintf_stored(fp, "        编号        X(m)      Y(m)\n");
  for (int k = 0; k < ns; ++k) fprintf(fp, "      %5d   %10.3f  %10.3f\n", -k, xs[k], ys[k]);
  const int nn = std::clamp(m_nNodeCount, 0, kMaxDamNodes);
  fprintf_stored(fp, "    附加节点数 %d\n", m_nNodeCount);
  fprintf_stored(fp, "        编号        X(m)      Y(m)\n");
  for (int i = 0; i < nn; ++i) fprintf(fp, "      %5d   %10.3f  %10.3f\n", i + 1, m_aNodes[i].m_fX, m_aNodes[i].m_fY);
  fprintf_stored(fp, "    不同土性区域数 %d\n", m_nRegionCount);
  fprintf_stored(fp,
                 "     区号    重度     饱和重度    粘聚力  内摩擦角  水下粘聚力   水下内摩擦角   节点编号\n");
  fprintf_stored(fp, "            (kN/m3)   (kN/m3)    (kPa)    (度)\t   (kPa)\t    (度)                    \n");
  for (int r = 0; r < std::clamp(m_nRegionCount, 0, kMaxDamRegions); ++r) {
    const DamRegionRec& reg = m_aRegions[r];
    fprintf(fp, "   %5d  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f    (", r + 1, reg.m_fGama, reg.m_fGama1, reg.m_fC,
            reg.m_fFai, reg.m_fC1, reg.m_fFai1);
    for (int k = 0; k < reg.NodeCount(); ++k) fprintf(fp, "%d,", reg.m_aNodes[k]);
    fprintf(fp, ")\n");
  }
  return 1;
}

int CComplexDamData::DrawGeometry(CBase_SGT* canvas) {
  if (!canvas) return 0;
  CString text;
  canvas->SetCurColor("1");
  for (int k = 0; k < std::clamp(m_nSurfNodeCount, 0, kMaxSurfaceNodes); ++k) {
    const float x = m_fSurfNodeX[k] * 1000, y = m_fSurfNodeY[k] * 1000;
    canvas->Draw_Circle(x, y, 400);
    text.Format("%d", -k);
    canvas->Draw_Text(x + 250, y + 100, 600, 0, text);
  }
  canvas->SetCurColor("2");
  for (int i = 0; i < std::clamp(m_nNodeCount, 0, kMaxDamNodes); ++i) {
    const float x = m_aNodes[i].m_fX * 1000, y = m_aNodes[i].m_fY * 1000;
    canvas->Draw_Circle(x, y, 350);
    text.Format("%d", i + 1);
    canvas->Draw_Text(x + 250, y + 100, 600, 0, text);
  }
  for (int r = 0; r < std::clamp(m_nRegionCount, 0, kMaxDamRegions); ++r) DrawRegion(0, 0, canvas, this, r);
  return 1;
}

int CComplexDamData::DrawRegion(float ox, float oy, CBase_SGT* canvas, const CComplexDamData* item, int index) {
  if (!canvas || !item || index < 0 || index >= kMaxDamRegions) return 0;
  float xs[kMaxRegionNodes], ys[kMaxRegionNodes];
  const int n = item->RegionPolygon(index, xs, ys);
  // While a widening item shows its new embankment, the old regions step back:
  // their numbers always, their edges too unless the old embankment is worked
  // on alone.
  const bool grey = item->IsWidening() && item->m_nOutlineMode != 0;
  const auto* widening = grey ? dynamic_cast<const CWideningData*>(item) : nullptr;
  const bool greyEdges = widening && !widening->m_bOldOnly;
  canvas->Push_ENV();
  canvas->SetCurColor(greyEdges ? "8" : "3");
  for (int k = 0; k < n; ++k) {
    const int j = (k + 1) % n;
    canvas->Draw_Line(ox + xs[k] * 1000, oy + ys[k] * 1000, ox + xs[j] * 1000, oy + ys[j] * 1000, 1.0f);
  }
  if (n >= 3) {
    float cx = 0, cy = 0;
    centroid_poli(n, xs, ys, cx, cy);
    CString text;
    text.Format("%d", index + 1);
    canvas->Push_ENV();
    const float scale = canvas->m_fBiLiChi, size = canvas->m_fZhouFuSize;
    canvas->SetCurColor(grey ? "8" : "2");
    canvas->SetBiLiChi(160);
    canvas->m_fZhouFuSize = size * 2;
    canvas->Draw_ZhouFu(ox + cx * 1000, oy + cy * 1000, ox + cx * 1000, oy + cy * 1000 + 1, text);
    canvas->m_fZhouFuSize = size;
    canvas->SetBiLiChi(scale);
    canvas->Pop_ENV();
  }
  canvas->Pop_ENV();
  return 1;
}

int CComplexDamData::DrawSketch(CBase_SGT* canvas, int withWater) {
  if (!canvas) return 0;
  canvas->Push_ENV();
  CComplexSubgradeData::DrawSketch(canvas);
  if (m_bWorkingWater || withWater) {
    canvas->SetCurColor("5");
    DrawWaterLines(canvas);
  }
  canvas->Pop_ENV();
  return 1;
}

int MakeItemAtHeight_ComplexDam(CSoftSoilData* item, CSoftSoilData* copy, float h, float s) {
  // The nodes and regions of the copy stay those of the item.
  return MakeItemAtHeight_SimpleDam(item, copy, h, s);
}

int MirrorDamData(CComplexDamData* src, CComplexDamData* dst) {
  if (!src || !dst) return 0;
  const float W = src->BaseWidth();
  const int S = src->SurfaceNodeCount();
  if (src != dst) *dst = *src;
  MirrorSimpleDamData(dst, dst);
  for (int i = 0; i < std::clamp(dst->m_nNodeCount, 0, kMaxDamNodes); ++i) dst->m_aNodes[i].m_fX = W - dst->m_aNodes[i].m_fX;
  for (int r = 0; r < std::clamp(dst->m_nRegionCount, 0, kMaxDamRegions); ++r) {
    DamRegionRec& reg = dst->m_aRegions[r];
    const int n = reg.NodeCount();
    std::reverse(reg.m_aNodes, reg.m_aNodes + n);  // stays counter-clockwise
    for (int k = 0; k < n; ++k)
      if (reg.m_aNodes[k] <= 0) reg.m_aNodes[k] = 1 - S - reg.m_aNodes[k];
  }
  const int np = std::clamp(dst->m_nPhreaticCount, 0, kMaxPhreaticSegments);
  std::reverse(dst->m_aPhreatic, dst->m_aPhreatic + np);
  return 1;
}
