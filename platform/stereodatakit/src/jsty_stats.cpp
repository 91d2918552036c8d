/*
 * Turns the recorded planes into rose counts and into a density mesh on the net. The two rose
 * counters share RoseInterval and SectorOf, and WhichQX_MousePoint repeats the scaling of the
 * drawn dip direction rose to find the sector under a point. FillDensity samples the share of
 * poles around each grid node and joins the nodes into triangles. Statistics fills the caller's
 * field and also writes a contour picture, drawn by a temporary object on a copy of the settings.
 */
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "stereodatakit/jsty.h"
#include "stereodatakit/vector_calc.h"

namespace {
using VC = CVectorCalculation;
constexpr float kRad = 3.1415927f / 180.0f;
// Half-angle of the counting cone whose cap is 1 per cent of the hemisphere: 1 - cos = 0.01.
const float kCountingCos = 0.99f;
constexpr int kMeshCells = 40;  // across the net's diameter

// The clamp puts the closed upper end into the last sector: a dip of 90 at interval 10 gives 9,
// which becomes 8, the last of nine. It also catches an angle that rounds up to 360.
int SectorOf(float angle, int interval, int count) {
  const int k = int(std::floor(angle / float(interval)));
  return std::clamp(k, 0, count - 1);
}
}  // namespace

// An out-of-range index goes to the nearest choice, and no data means 10. All three intervals
// divide 90 and 360 exactly, so no rose has a partial sector.
int CWedge_JSTY_Base::RoseInterval() const {
  static const int kIntervals[] = {5, 10, 15};
  const int i = m_pData ? std::clamp(m_pData->m_nInterval, 0, 2) : 1;
  return kIntervals[i];
}

std::vector<int> CWedge_JSTY_Base::RoseDipDirections() const {
  const int w = RoseInterval(), n = 360 / w;
  std::vector<int> counts(size_t(n), 0);
  if (!m_pData) return counts;
  for (const SPlaneRecord& r : m_pData->m_StatPlanes) {
    // fmod keeps the sign, so -10 stays negative and becomes 350, which is sector 35 at interval
    // 10.
    float a = std::fmod(r.fDipDir, 360.0f);
    if (a < 0) a += 360.0f;
    ++counts[size_t(SectorOf(a, w, n))];
  }
  return counts;
}

std::vector<int> CWedge_JSTY_Base::RoseDips() const {
  const int w = RoseInterval(), n = 90 / w;
  std::vector<int> counts(size_t(n), 0);
  if (!m_pData) return counts;
  for (const SPlaneRecord& r : m_pData->m_StatPlanes) ++counts[size_t(SectorOf(std::clamp(r.fDip, 0.0f, 90.0f), w, n))];
  return counts;
}

// Returns the starting angle of the dip direction sector under the point, or -1 for none. At
// interval 10, a point with x equal to y lies at 45 and returns 40 if the sector reaches that far.
float CWedge_JSTY_Base::WhichQX_MousePoint(float x, float y) {
  // Cleared first, so a miss also removes the earlier highlight from the next drawing.
  m_nHitSector = -1;
  if (!m_pData || m_pData->m_nKind != 8 || m_pData->m_nStatMethod != 0) return -1.0f;
  const std::vector<int> counts = RoseDipDirections();
  const int most = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  if (most == 0) return -1.0f;
  // North up, dip directions clockwise.
  float a = std::atan2(x, y) / kRad;
  if (a < 0) a += 360.0f;
  const int w = RoseInterval(), k = SectorOf(a, w, int(counts.size()));
  // Must stay the same scale as in DrawRose, or the picked area would no longer match the visible
  // sector.
  const float reach = m_fRadius * float(counts[size_t(k)]) / float(most);
  if (counts[size_t(k)] == 0 || std::hypot(x, y) > reach) return -1.0f;
  m_nHitSector = k;
  return float(k * w);
}

// The result tells only whether the caller's field was filled. The picture uses a field of its
// own, so it is attempted even when field is null.
int CWedge_JSTY_Base::Statistics(CChang* field, int) const {
  const int filled = FillDensity(field);
  if (m_pData) {
    // The contours whatever diagram the net shows: the book's second picture.
    CWedge_TYEXT density = *m_pData;
    density.m_nKind = 8;
    density.m_nStatMethod = 2;
    CWedge_JSTY_Base contours;
    contours.m_fRadius = m_fRadius;
    contours.SetData(&density);
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    canvas.Write_Tables();
    canvas.SetCurStyle("HZ");
    contours.Draw(&canvas, 0);
    WriteSecondDrawing(canvas);
  }
  return filled;
}

int CWedge_JSTY_Base::FillDensity(CChang* field) const {
  // These tests precede Clear, so a refused call leaves the old field contents in place.
  if (!field || !m_pData || m_pData->m_StatPlanes.empty()) return 0;
  field->Clear();
  std::vector<SVector> poles;
  for (const SPlaneRecord& r : m_pData->m_StatPlanes) poles.push_back(VC::Get_Face_Normal_Vector(SMian3D(r.fDip, r.fDipDir)));
  const CStereoProjection net = Net();
  const float R = m_fRadius, step = 2 * R / kMeshCells;
  // Nodes on a square grid over the net; a node outside it is kept on the rim so the mesh reaches it.
  std::vector<int> id((kMeshCells + 1) * (kMeshCells + 1), 0);
  for (int i = 0; i <= kMeshCells; ++i)
    for (int j = 0; j <= kMeshCells; ++j) {
      float x = -R + float(i) * step, y = -R + float(j) * step;
      const float d = std::hypot(x, y);
      if (d > R + step * 0.75f) continue;
      if (d > R) x *= R / d, y *= R / d;
      SXian3D line;
      // Pulling the sample slightly inwards keeps rim nodes within the radius LineAt accepts
      // despite rounding; the node itself stays on the rim.
      if (!net.LineAt(x * 0.9999f, y * 0.9999f, line)) continue;
      const SVector at = VC::Get_Line_Direction(line);
      int n = 0;
      // Poles are axes: either end inside the cone counts.
      for (const SVector& p : poles)
        if (std::fabs(VC::MultipleNumeric(p, at)) / (p.mod() * at.mod()) >= kCountingCos) ++n;
      CChangNode node;
      // Ids run from 1 in storage order, so node id - 1 is its index and 0 in the grid table can
      // mean no node.
      node.id = int(field->m_aNode.size()) + 1;
      node.x = x;
      node.y = y;
      // Percentage of all poles inside the cone: 3 of 20 gives 15.
      node.value = 100.0 * n / double(poles.size());
      node.v[0] = float(node.value);
      field->m_aNode.push_back(node);
      id[size_t(i * (kMeshCells + 1) + j)] = node.id;
    }
  for (int i = 0; i < kMeshCells; ++i)
    for (int j = 0; j < kMeshCells; ++j) {
      const int a = id[size_t(i * (kMeshCells + 1) + j)], b = id[size_t((i + 1) * (kMeshCells + 1) + j)],
                c = id[size_t((i + 1) * (kMeshCells + 1) + j + 1)], d = id[size_t(i * (kMeshCells + 1) + j + 1)];
      // Each cell is split along the diagonal a-c, so a missing b or d costs one triangle and not
      // the whole cell.
      if (a && b && c) field->m_aTri.push_back({{a, b, c}});
      if (a && c && d) field->m_aTri.push_back({{a, c, d}});
    }
  return field->m_aNode.empty() ? 0 : 1;
}
