/*
 * Turns the model into the numbered text records a slope program reads and saves them to a file.
 * The outline is cut at its leftmost and rightmost corners into a ground surface and a bottom; the
 * bottom corners and the free nodes form one node list, and soil regions refer to their corners by
 * position in the surface or in that list. The limits are checked and the records built before the
 * first line of text is composed, so a refusal yields an empty string and a reason. Lengths are
 * scaled by 0.001 and positions count from the first surface point.
 */
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "drawkit3d/geometry.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "model/JMData.h"

namespace {
// What the slope program's complex-layer reader holds; a model beyond it would
// be read shifted, so it is refused instead.
constexpr int kMaxSegments = 100;
constexpr int kMaxNodes = 200;
constexpr int kMaxRegions = 100;
constexpr int kMaxAnchors = 100;

// The format attribute makes the compiler check the arguments against the format string. GCC takes
// it on a declaration, not on a definition, hence the two.
void Line(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void Line(std::string& out, const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  // Text beyond the buffer is cut off, but the newline below is still added, so the next record
  // starts on its own line.
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  out += buf;
  out += '\n';
}

double Dist(const CJMJieDian* a, const CJMJieDian* b) { return std::hypot(b->m_fX - a->m_fX, b->m_fY - a->m_fY); }
}  // namespace

int CJMHeZaiRec::Write(std::string& out) const {
  Line(out, "%f,%f,%f,%f,%f", m_fDist, m_fWidth, m_fQ1, m_fQ2, m_fDir);
  return 1;
}

int CJMPoXianRec::Write(std::string& out) const {
  Line(out, "%f,%f,%d", m_fDx, m_fDy, m_nHeZai);
  // The count printed above is m_nHeZai itself, so it matches the lines that follow only while it
  // stays within kMaxPieces; BuildSegmentRecords sees to that.
  for (int k = 0; k < m_nHeZai && k < kMaxPieces; ++k) m_HeZai[static_cast<size_t>(k)].Write(out);
  return 1;
}

int CJMTuCengRec::Write(std::string& out) const {
  Line(out, "%d,%f,%f,%f,%f,%f,1", m_nRefs, m_fGamma, m_fGammaSat, m_fC, m_fPhi, m_fPoreCoef);
  Line(out, "%d,%f,%f,%f,%f,%f,%f", m_nKind, m_fCw, m_fPhiw, m_fTau, m_fGrowth, m_fTauw, m_fGrowthw);
  // The whole table goes out, ten references to a line and unused slots included, so a region
  // takes the same number of lines however many corners it has.
  for (int row = 0; row < kMaxRefs / 10; ++row) {
    const int* v = m_Refs.data() + row * 10;
    Line(out, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d%s", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
         row == 2 ? ",1,2" : "");
  }
  return 1;
}

int CJMMaoGanRec::Write(std::string& out) const {
  Line(out, "%f,%f,%f,%f,%f,%f,%f,%f,1", m_fHeight, m_fSpacing, m_fLength, m_fAngle, m_fForce, m_fBonded,
       m_fPerimeter, m_fBond);
  Line(out, "%f,%f,%f", m_fV9, m_fV10, m_fV11);
  return 1;
}

int CJMData::GetOutlineRegion(CFRegion& region) const {
  const CJMLunKuo* o = GetOutline();
  if (!o) return 0;
  int n = 0;
  // Null corners are skipped and not counted, so a result smaller than the number of links tells
  // the caller that region indices and link indices no longer agree.
  for (const CJMJieDian* v : o->m_links)
    if (v) region.Add(CFShoot(v->m_fX, v->m_fY, 0)), ++n;
  return n;
}

int CJMData::GetGroundSurface(std::vector<CJMJieDian*>& surface, std::vector<CJMJieDian*>& bottom) const {
  const CJMLunKuo* o = GetOutline();
  if (!o || o->m_links.empty()) return 0;
  CFRegion corners;
  // Below, p(i) and v[i] must mean the same corner, so an outline with a null corner is given up.
  // The early returns leave both output lists as they were passed in.
  if (GetOutlineRegion(corners) != static_cast<int>(o->m_links.size())) return 0;
  surface.clear();
  bottom.clear();
  const auto& v = o->m_links;
  const int n = static_cast<int>(v.size());
  auto p = [&corners](int i) { return corners.GetAt(i); };
  // L becomes the leftmost and R the rightmost corner. Where x agrees within 0.001 the higher
  // corner wins, so a vertical side wall falls to the bottom and not to the ground surface.
  int L = 0, R = 0;
  for (int i = 0; i < n; ++i) {
    if (p(i).x - p(L).x < -0.001f || (std::fabs(p(i).x - p(L).x) <= 0.001f && p(i).y - p(L).y > 0.001f)) L = i;
    if (p(i).x - p(R).x > 0.001f || (std::fabs(p(i).x - p(R).x) <= 0.001f && p(i).y - p(R).y > 0.001f)) R = i;
  }
  // The orientation is read from the vertices themselves (signed area), so an
  // outline started at any corner, or a stored flag gone wrong, still gives its top.
  const int ccw = o->SignedArea() >= 0 ? 1 : 0;
  // Steps are taken modulo n, so n - 1 means one corner back. For the rectangle (0,0), (10,0),
  // (10,5), (0,5), counter-clockwise, L is 3 and R is 2: the surface gets corners 3, 2 and the
  // bottom 0, 1.
  const int up = ccw ? n - 1 : 1, down = ccw ? 1 : n - 1;
  surface.push_back(v[L]);
  for (int i = L; i != R;) {
    i = (i + up) % n;
    surface.push_back(v[i]);
  }
  // Starts past L and stops before R: both ends belong to the surface already, and a corner must
  // not be in both lists.
  for (int i = (L + down) % n; i != R; i = (i + down) % n) bottom.push_back(v[i]);
  return static_cast<int>(surface.size());
}

std::vector<CJMJieDian*> CJMData::GetFreeNodes() const {
  std::vector<CJMJieDian*> out;
  const CJMLunKuo* o = GetOutline();
  if (!o) return out;
  const CJMJinRunXian* p = GetPhreaticLine();
  std::vector<CGouJian*> soils = CollectKind(kJMSoil);
  for (CGouJian* c : CollectKind(kJMNode)) {
    auto* n = static_cast<CJMJieDian*>(c);
    // Outline corners are left out by position, since the surface and bottom lists carry them
    // already.
    if (o->HasVertexAt(n->m_fX, n->m_fY)) continue;
    // A water-table node is left out unless a soil region turns at it: the
    // region would otherwise lose a corner.
    if (p && p->HasNode(n) &&
        std::none_of(soils.begin(), soils.end(), [&](CGouJian* s) { return static_cast<CJMTuCeng*>(s)->HasNode(n); }))
      continue;
    out.push_back(n);
  }
  return out;
}

// An accepted model gives at least the header lines, so an empty result can only mean a refusal;
// the reason goes to why unless that is null.
std::string CJMData::ExportText(std::string* why) const {
  auto refuse = [&](const char* fmt, int a, int b) {
    char buf[256];
    snprintf(buf, sizeof buf, fmt, a, b);
    if (why) *why = buf;
    return std::string();
  };
  std::vector<CJMJieDian *> surface, bottom;
  GetGroundSurface(surface, bottom);
  // The order here is what numbers the nodes: bottom corners first, then free nodes.
  // BuildRegionRecords must get this same list, or its references would point at other nodes.
  std::vector<CJMJieDian*> nodes = bottom;
  if (GetOutline())
    for (CJMJieDian* n : GetFreeNodes()) nodes.push_back(n);
  float ox = 0, oy = 0;
  if (!surface.empty()) ox = surface[0]->m_fX, oy = surface[0]->m_fY;
  // The size is cast before 1 is taken off, so an empty surface gives -1 instead of wrapping round
  // to a huge unsigned value.
  const int segments = static_cast<int>(surface.size()) - 1;
  if (segments > kMaxSegments) return refuse("坡面线段数%d超过%d !", segments, kMaxSegments);
  if (static_cast<int>(nodes.size()) > kMaxNodes)
    return refuse("节点数%d超过%d !", static_cast<int>(nodes.size()), kMaxNodes);
  const std::vector<CGouJian*> soils = CollectKind(kJMSoil);
  if (static_cast<int>(soils.size()) > kMaxRegions)
    return refuse("土层数%d超过%d !", static_cast<int>(soils.size()), kMaxRegions);
  const std::vector<CGouJian*> anchors = CollectKind(kJMAnchor);
  if (static_cast<int>(anchors.size()) > kMaxAnchors)
    return refuse("锚杆数%d超过%d !", static_cast<int>(anchors.size()), kMaxAnchors);

  std::vector<CJMPoXianRec> segmentRecs;
  BuildSegmentRecords(segmentRecs, surface);
  std::vector<CJMTuCengRec> regionRecs;
  std::string refused;
  if (BuildRegionRecords(regionRecs, surface, nodes, &refused) < 0) {
    if (why) *why = refused;
    return std::string();
  }
  std::vector<CJMJieDian*> water;
  GetPhreaticNodes(water);
  if (water.size() >= 2 && static_cast<int>(water.size()) - 1 > kMaxSegments)
    return refuse("浸润线段数%d超过%d !", static_cast<int>(water.size()) - 1, kMaxSegments);
  // The slope program's codes when there is no anchor.
  float kind = 1, direction = 0;
  std::vector<CJMMaoGanRec> anchorRecs;
  BuildAnchorRecords(anchorRecs, oy, kind, direction);

  std::string out;
  Line(out, "##Slipcal_FZ_TX_V10");
  Line(out, "##Slipcal_FZ_TX_V10");
  Line(out, "%d", segments);
  for (const CJMPoXianRec& r : segmentRecs) r.Write(out);
  Line(out, "%d", static_cast<int>(nodes.size()));
  for (size_t k = 0; k < nodes.size(); ++k)
    Line(out, "%f,%f,%d", (nodes[k]->m_fX - ox) * 0.001, (nodes[k]->m_fY - oy) * 0.001, static_cast<int>(k + 1));
  Line(out, "%d", static_cast<int>(regionRecs.size()));
  for (const CJMTuCengRec& r : regionRecs) r.Write(out);
  // A water table needs two points; one point would be read as the anchor header.
  if (water.size() < 2) {
    Line(out, "%d", -1);
  } else {
    // The count is of segments, one less than the points. The first point is written from the
    // origin, the others as steps from the one before: x of 2000, 5000 and 9000 with ox 0 gives 2,
    // 3, 4.
    Line(out, "%d", static_cast<int>(water.size()) - 1);
    Line(out, "%f,%f", (water[0]->m_fX - ox) * 0.001, (water[0]->m_fY - oy) * 0.001);
    for (size_t i = 1; i < water.size(); ++i)
      Line(out, "%f,%f", (water[i]->m_fX - water[i - 1]->m_fX) * 0.001, (water[i]->m_fY - water[i - 1]->m_fY) * 0.001);
  }
  Line(out, "%d,%f,%f", static_cast<int>(anchorRecs.size()), kind, direction);
  for (const CJMMaoGanRec& r : anchorRecs) r.Write(out);
  return out;
}

int CJMData::BuildSegmentRecords(std::vector<CJMPoXianRec>& records, const std::vector<CJMJieDian*>& surface) const {
  const std::vector<CGouJian*> loads = CollectKind(kJMLoad);
  const int segments = static_cast<int>(surface.size()) - 1;
  for (int s = 1; s <= segments; ++s) {
    const CJMJieDian *A = surface[s - 1], *B = surface[s];
    CJMPoXianRec rec;
    rec.m_fDx = (B->m_fX - A->m_fX) * 0.001;
    rec.m_fDy = (B->m_fY - A->m_fY) * 0.001;
    auto add = [&rec](double dist, double width, float q1, float q2, float dir) {
      rec.m_HeZai[static_cast<size_t>(rec.m_nHeZai++)] = {static_cast<float>(dist), static_cast<float>(width), q1, q2,
                                                          dir};
    };
    for (CGouJian* g : loads) {
      // add does not check the array's bound itself. This test is enough because a load adds at
      // most one piece to a segment.
      if (rec.m_nHeZai >= CJMPoXianRec::kMaxPieces) break;
      const auto* ld = static_cast<CJMFenBuHeZai*>(g);
      const auto& ln = ld->m_links;
      if (ln.size() < 2) continue;
      const int b = ld->IndexOfNode(A);
      const int j = b >= 0 ? ld->IndexOfNode(B) : -1;
      // Both ends of the segment are nodes of the load, so the piece covers the segment from A to
      // B.
      if (b >= 0 && j >= 0) {
        add(Dist(A, ln[b]) * 0.001, Dist(ln[b], ln[j]) * 0.001, ld->GetIntensity(b), ld->GetIntensity(j),
            ld->GetDirectionAngle(b));
      } else if (b >= 0) {
        // Only A is a node of the load, so the piece runs to the load's next node. If A is its
        // last node, the load ends here and adds nothing to this segment.
        if (b + 1 >= static_cast<int>(ln.size())) continue;
        add(Dist(A, ln[b]) * 0.001, Dist(ln[b], ln[b + 1]) * 0.001, ld->GetIntensity(b), ld->GetIntensity(b + 1),
            ld->GetDirectionAngle(b));
      } else if (JH_GetMinDist_PointToLineSection(ln[0]->m_fX, ln[0]->m_fY, A->m_fX, A->m_fY, B->m_fX, B->m_fY) <
                 0.1f) {
        // The load begins inside the segment, its first node within 0.1 of it. With its first two
        // nodes 2000 and 5000 away from A, the piece starts at 2 and is 3 wide.
        const double u = Dist(ln[0], A), v = Dist(ln[1], A);
        add(std::min(u, v) * 0.001, std::fabs(u - v) * 0.001, ld->GetIntensity(0), ld->GetIntensity(1),
            ld->GetDirectionAngle(0));
      }
    }
    // A segment without loads gets a record too, which keeps the records in step with the segment
    // count in the text.
    records.push_back(rec);
  }
  return segments;
}

int CJMData::BuildRegionRecords(std::vector<CJMTuCengRec>& records, const std::vector<CJMJieDian*>& surface,
                                const std::vector<CJMJieDian*>& nodes, std::string* why) const {
  auto refuse = [why](const char* fmt, int a, int b) {
    char buf[256];
    snprintf(buf, sizeof buf, fmt, a, b);
    if (why) *why = buf;
    return -1;
  };
  const std::vector<CGouJian*> soils = CollectKind(kJMSoil);
  for (size_t r = 0; r < soils.size(); ++r) {
    const auto* t = static_cast<CJMTuCeng*>(soils[r]);
    std::vector<int> refs;
    for (size_t i = 0; i < t->m_links.size(); ++i) {
      const CJMJieDian* v = t->m_links[i];
      // Corners are matched by pointer, not by position, so both lists must hold the model's own
      // nodes.
      auto s = std::find(surface.begin(), surface.end(), v);
      auto k = std::find(nodes.begin(), nodes.end(), v);
      if (s != surface.end())
        refs.push_back(-static_cast<int>(s - surface.begin()));
      else if (k != nodes.end())
        refs.push_back(static_cast<int>(k - nodes.begin()) + 1);
      else if (!surface.empty())
        return refuse("土层%d的顶点%d不在坡面上也不是节点 !", static_cast<int>(r) + 1, static_cast<int>(i) + 1);
      // Without an outline there is neither ground nor a node list to refer to.
    }
    // Must come before the copy below, which would otherwise run past the end of m_Refs.
    if (static_cast<int>(refs.size()) > CJMTuCengRec::kMaxRefs)
      return refuse("土层%d的顶点数超过%d !", static_cast<int>(r) + 1, CJMTuCengRec::kMaxRefs);
    CJMTuCengRec rec;
    rec.m_nRefs = static_cast<int>(refs.size());
    std::copy(refs.begin(), refs.end(), rec.m_Refs.begin());
    // A material number outside the table takes the nearest entry, so -1 reads entry 0.
    const CJMCaiLiao& c = m_CaiLiao[static_cast<size_t>(std::clamp(t->m_nCaiLiao, 0, kMaxCaiLiao - 1))];
    rec.m_fGamma = c.Gamma();
    rec.m_fGammaSat = c.GammaSat();
    // The material has one C and one Phi, and each fills two fields of the record.
    rec.m_fC = rec.m_fCw = c.C();
    rec.m_fPhi = rec.m_fPhiw = c.Phi();
    records.push_back(rec);
  }
  return static_cast<int>(soils.size());
}

int CJMData::BuildAnchorRecords(std::vector<CJMMaoGanRec>& records, float oy, float& kind, float& direction) const {
  const std::vector<CGouJian*> anchors = CollectKind(kJMAnchor);
  // The slope program's codes: material 0 geotextile, 1 anchor, 2 anchor cable;
  // force 0 along the slip surface's tangent, 1 along the reinforcement, which
  // is the other way round from the editor's own list.
  if (!anchors.empty()) {
    // The text has one kind and one direction for all anchors, and the first anchor's material
    // decides both. Without anchors the caller's values stay.
    const CJMJinDai& d = m_JinDai[static_cast<size_t>(
        std::clamp(static_cast<CJMMaoGan*>(anchors[0])->m_nJinDai, 0, kMaxJinDai - 1))];
    kind = d.m_nType == 1 ? 2.0f : d.m_nType == 2 ? 0.0f : 1.0f;
    direction = d.m_nFangXiang == 1 ? 0.0f : 1.0f;
  }
  for (CGouJian* g : anchors) {
    const auto* a = static_cast<CJMMaoGan*>(g);
    const CJMJinDai& d = m_JinDai[static_cast<size_t>(std::clamp(a->m_nJinDai, 0, kMaxJinDai - 1))];
    CJMMaoGanRec rec;
    rec.m_fHeight = (a->m_fY1 - oy) * 0.001f;
    // A height below the first surface point is written as 0 too: 300 under it gives -0.3 and then
    // 0.
    if (rec.m_fHeight < 0.00001f) rec.m_fHeight = 0;
    rec.m_fSpacing = d.m_fJianJu;
    rec.m_fLength = static_cast<float>(std::hypot(a->m_fX2 - a->m_fX1, a->m_fY2 - a->m_fY1) * 0.001);
    double theta = get_line_angle(static_cast<double>(a->m_fX1), static_cast<double>(a->m_fY1),
                                  static_cast<double>(a->m_fX2), static_cast<double>(a->m_fY2));
    // Turns the angle's sense round. The test keeps a level anchor at 0 instead of a full turn; a
    // theta of 5.934 becomes 0.349, about 20 degrees after the next line.
    if (std::fabs(theta) > 0.00001) theta = 2 * M_PI - theta;
    rec.m_fAngle = theta * 57.295776;
    rec.m_fForce = d.m_fKangLaLi;
    rec.m_fBonded = d.m_fMaoGuChang;
    rec.m_fPerimeter = d.m_fZhouChang;
    rec.m_fBond = d.m_fNianJie;
    records.push_back(rec);
  }
  return static_cast<int>(anchors.size());
}

int CJMData::ExportSlipcalModel(const char* path) const {
  std::string why;
  const std::string text = ExportText(&why);
  if (text.empty()) {
    AfxMessageBox(("不能导出稳定分析数据：" + why).c_str(), MB_OK | MB_ICONWARNING);
    return 0;
  }
  CSaveFile out;
  // Binary mode writes the line ends just as Line() made them, without translation.
  FILE* fp = out.Open(path, "wb");
  if (fp) fwrite(text.data(), 1, text.size(), fp);
  // Commit is called only when Open gave a stream; a failure of either shows the same message and
  // returns 0.
  if (!fp || !out.Commit()) {
    CString msg;
    msg.Format("文件 %s 保存失败 !", path);
    AfxMessageBox(msg, MB_OK | MB_ICONWARNING);
    return 0;
  }
  return 1;
}
