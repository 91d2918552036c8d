/*
 * Draws planes, lines, pole statistics or a wedge on a stereographic net centred on the origin,
 * and decides whether two planes form a wedge that can leave the slope face. Draw builds one
 * projection with Net and chooses what to plot by m_nKind: the rose is left to DrawRose, while the
 * contours come from a mesh filled by FillDensity. Check_Wedge first asks IsMianChongHe, because
 * coincident planes have no usable intersection line. Settings are read through m_pData, and
 * m_nHitSector carries the picked rose sector into the drawing.
 */
#include "stereodatakit/jsty.h"

#include <cmath>
#include <vector>

#include <algorithm>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "stereodatakit/vector_calc.h"

namespace {
using VC = CVectorCalculation;
constexpr float kRad = 3.1415927f / 180.0f;

// Dip of a plane as seen along another direction, in degrees. A dip of 60 towards 0, seen along
// 60, gives atan(1.732 * 0.5), about 40.9. More than 90 degrees away from the dip direction the
// result turns negative.
float ApparentDip(float dip, float dipDir, float direction) {
  return std::atan(std::tan(dip * kRad) * std::cos((direction - dipDir) * kRad)) / kRad;
}

void Polyline(CBase_SGT* c, const std::vector<ProjectedPoint>& pts) {
  for (size_t k = 1; k < pts.size(); ++k) c->Draw_Line(pts[k - 1].x, pts[k - 1].y, pts[k].x, pts[k].y);
}

void Mark(CBase_SGT* c, const ProjectedPoint& p, float size, const char* label) {
  c->Draw_Circle(p.x, p.y, size);
  // Null and empty labels both leave the bare circle, which is how the statistics poles are
  // marked.
  if (label && *label) c->Draw_Text(p.x + size, p.y + size, size * 2.5f, 0, label);
}
}  // namespace

// The integer is ignored. The object comes from plain new, so whoever receives it owns it.
CWedge_JSTY_Base* CJsTYFactory::GreatePtr_JSTY(int) { return new CWedge_JSTY_Base(); }

// Reads m_pData without a check, so it relies on Draw having tested it. Each rose is scaled to its
// own fullest sector: with a maximum of 8, a count of 2 reaches a quarter of R, and radii of the
// two roses are not comparable.
void CWedge_JSTY_Base::DrawRose(CBase_SGT* c) const {
  const float R = m_fRadius;
  const int w = RoseInterval();
  // A sector from the centre out to its share of the fullest sector; angles
  // clockwise from north, as dip directions are read.
  const auto sector = [&](float from, float to, float reach) {
    std::vector<float> xs = {0}, ys = {0};
    // One point per degree approximates the arc; the small slack keeps the closing angle when the
    // steps round slightly above it.
    for (float a = from; a <= to + 1e-3f; a += 1.0f) {
      xs.push_back(reach * std::sin(a * kRad));
      ys.push_back(reach * std::cos(a * kRad));
    }
    xs.push_back(0);
    ys.push_back(0);
    c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  };
  const auto rose = [&](const std::vector<int>& counts, float start, int colour, bool marked) {
    const int most = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    if (most == 0) return;
    for (size_t k = 0; k < counts.size(); ++k) {
      if (!counts[k]) continue;
      // m_nHitSector is an index into the dip directions, so the dip rose passes marked as false
      // and keeps its own colour.
      c->SetCurColor(marked && int(k) == m_nHitSector ? 2 : colour);
      const float from = start + float(k) * float(w);
      sector(from, from + float(w), R * float(counts[k]) / float(most));
    }
  };
  // The dips fill the quadrant from east (level) to south (vertical); the one
  // named first is drawn last, in front.
  const auto dips = [&] { rose(RoseDips(), 90.0f, 5, false); };
  const auto dipDirections = [&] { rose(RoseDipDirections(), 0.0f, 1, true); };
  if (m_pData->m_nRoseOrder == 1) {
    dipDirections();
    dips();
  } else {
    dips();
    dipDirections();
  }
}

// Only m_nHemisphere 0 selects the upper hemisphere; with no data the net is a lower one.
CStereoProjection CWedge_JSTY_Base::Net() const {
  return CStereoProjection(ProjectionKind::EqualAngle, m_fRadius, !m_pData || m_pData->m_nHemisphere != 0);
}

// Returns the number of coincident pairs, not a flag: up to 3 without a top and 6 with one. Angles
// are folded to 90 degrees or less, so vertical planes dipping towards 0 and 180 count as the same
// plane.
int CWedge_JSTY_Base::IsMianChongHe() const {
  if (!m_pData) return 0;
  std::vector<SMian3D> planes = {SMian3D(m_pData->m_PlaneA.fDip, m_pData->m_PlaneA.fDipDir),
                                 SMian3D(m_pData->m_PlaneB.fDip, m_pData->m_PlaneB.fDipDir),
                                 SMian3D(m_pData->m_Face.fDip, m_pData->m_Face.fDipDir)};
  if (m_pData->m_bHasTop) planes.emplace_back(m_pData->m_Top.fDip, m_pData->m_Top.fDipDir);
  int n = 0;
  for (size_t i = 0; i < planes.size(); ++i)
    for (size_t j = i + 1; j < planes.size(); ++j)
      if (VC::Get_Planes_Angle(planes[i], planes[j]) < 0.01f) ++n;
  return n;
}

// Returns 1 only if the intersection line comes out on the face and, where a top is given, also
// reaches that top going back into the slope.
int CWedge_JSTY_Base::Check_Wedge() const {
  if (!m_pData || IsMianChongHe() > 0) return 0;
  const SMian3D a(m_pData->m_PlaneA.fDip, m_pData->m_PlaneA.fDipDir), b(m_pData->m_PlaneB.fDip, m_pData->m_PlaneB.fDipDir);
  SXian3D i;
  if (!VC::Get_Planes_InterSection_Line(a, b, i)) return 0;
  const SVector di = VC::Get_Line_Direction(i);
  if (std::hypot(di.x, di.y) < 1e-6f) return 0;  // a vertical line does not come out of the face
  // The line must run out of the face: its trend within 90 degrees of the face's dip direction.
  const SVector face = VC::Get_Face_Normal_Vector(SMian3D(m_pData->m_Face.fDip, m_pData->m_Face.fDipDir));
  // A level face has no horizontal normal component, so the product is zero and the wedge is
  // refused here.
  if (di.x * face.x + di.y * face.y <= 0) return 0;
  // Along its own trend the line must plunge less steeply than the face, or it stays inside the
  // rock. For a face of 60 towards 0 and a line trending 60, the plunge must be below about 40.9.
  if (i.fDip >= ApparentDip(m_pData->m_Face.fDip, m_pData->m_Face.fDipDir, i.fDipDir)) return 0;
  // A line no steeper than the top, measured along the same trend, would never meet it behind the
  // crest.
  if (m_pData->m_bHasTop && i.fDip <= ApparentDip(m_pData->m_Top.fDip, m_pData->m_Top.fDipDir, i.fDipDir)) return 0;
  return 1;
}

// Converts a point on the net to angles about the north-south axis. The centre gives 0 and 0, the
// east rim longitude 90 and latitude 0. Outside the net it returns 0 and leaves both outputs as
// they were.
int CWedge_JSTY_Base::Cal_Point_JingWeiDu(float x, float y, float& longitude, float& latitude) const {
  SXian3D line;
  if (!Net().LineAt(x, y, line)) return 0;
  SVector d = VC::Get_Line_Direction(line);
  if (m_pData && m_pData->m_nHemisphere == 0) d = -d;  // the upper hemisphere shows the upward end
  // The clamp keeps rounding just past 1 from turning asin into NaN.
  latitude = std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y))) / kRad;
  longitude = std::atan2(d.x, std::fabs(d.z)) / kRad;
  return 1;
}

int CWedge_JSTY_Base::Draw(CBase_SGT* c, int) {
  if (!c || !m_pData) return 0;
  const CStereoProjection net = Net();
  const float R = m_fRadius, mark = R / 60.0f;
  c->Push_ENV();
  c->SetCurColor(7);
  c->Draw_Circle(0, 0, R);
  c->Draw_Line(-R * 1.05f, 0, R * 1.05f, 0);
  c->Draw_Line(0, -R * 1.05f, 0, R * 1.05f);
  c->Draw_Text(-mark, R * 1.08f, mark * 3, 0, "N");
  if (m_pData->m_bShowNet) {
    c->SetCurColor(8);
    for (int k = 10; k < 90; k += 10) {
      // Planes striking north-south and dipping east or west give the meridians of the net.
      Polyline(c, net.GreatCircle(SMian3D(float(k), 90)));
      Polyline(c, net.GreatCircle(SMian3D(float(k), 270)));
      // Small circles of the lines at k degrees from the north and the south end of the axis.
      const float sn = std::sin(float(k) * kRad), cs = std::cos(float(k) * kRad);
      for (float end : {1.0f, -1.0f}) {
        std::vector<ProjectedPoint> small;
        for (int t = 0; t <= 90; ++t) {
          const float a = float(t) * 2.0f * kRad;
          // Sweeps half a turn in 2 degree steps with z at or below zero, so each direction is
          // already a downward line. The trend may be negative, which is harmless because the
          // projection only takes its sine and cosine.
          const SVector d(sn * std::cos(a), end * cs, -sn * std::sin(a));
          SXian3D l;
          l.fDip = std::asin(-d.z) / kRad;
          l.fDipDir = std::atan2(d.x, d.y) / kRad;
          small.push_back(net.Line(l));
        }
        Polyline(c, small);
      }
    }
  }
  auto plane = [&](float dip, float dipDir, int colour, const char* label) {
    c->SetCurColor(colour);
    const SMian3D p(dip, dipDir);
    Polyline(c, net.GreatCircle(p));
    Mark(c, net.Pole(p), mark * 0.6f, label);
  };
  auto line = [&](float dip, float dipDir, int colour, const char* label) {
    c->SetCurColor(colour);
    Mark(c, net.Line(SXian3D(dip, dipDir)), mark, label);
  };
  const SElement &ea = m_pData->m_ElemA, &eb = m_pData->m_ElemB;
  switch (m_pData->m_nKind) {
    case 0: line(ea.fDip, ea.fDipDir, 1, "a"); break;
    case 8:
      if (m_pData->m_nStatMethod == 0) {
        DrawRose(c);
        break;
      }
      if (m_pData->m_nStatMethod == 2) {
        CChang field;
        if (FillDensity(&field)) {
          double lo = 0, hi = 0;
          field.GetMinMax(lo, hi);
          // At least 5 levels also keeps the spacing below from dividing by zero; a range of 0 to
          // 12 with 6 levels traces every 2.
          const int levels = std::clamp(m_pData->m_nContours, 5, 20);
          // Fill, mesh, contour lines and finally the poles are drawn in that order, so the finer
          // marks come after the areas they lie on.
          if (m_pData->m_bFill) field.Fill(c, 1.0f);
          if (m_pData->m_bShowMesh) {
            c->SetCurColor(8);
            for (const CChangTri& t : field.m_aTri)
              for (int k = 0; k < 3; ++k) {
                // Triangles hold node ids counted from 1, hence the subtraction before indexing.
                const CChangNode &a = field.m_aNode[size_t(t.n[k] - 1)], &b = field.m_aNode[size_t(t.n[(k + 1) % 3] - 1)];
                c->Draw_Line(a.x, a.y, b.x, b.y);
              }
          }
          c->SetCurColor(3);
          // A uniform field has no range, and its contour spacing would be zero.
          if (hi > lo) field.Trace((hi - lo) / levels, c, 1.0f);
        }
      }
      // Both the contour diagram and the plain pole diagram end with the poles themselves.
      [[fallthrough]];
    case 1:
      c->SetCurColor(1);
      for (const SPlaneRecord& r : m_pData->m_StatPlanes) Mark(c, net.Pole(SMian3D(r.fDip, r.fDipDir)), mark * 0.5f, "");
      break;
    case 2:
    case 6: {
      plane(ea.fDip, ea.fDipDir, 1, "a");
      plane(eb.fDip, eb.fDipDir, 5, "b");
      SXian3D i;
      // Parallel planes leave i unset, so the line is drawn only after a successful intersection.
      if (m_pData->m_nKind == 2 && VC::Get_Planes_InterSection_Line(SMian3D(ea.fDip, ea.fDipDir), SMian3D(eb.fDip, eb.fDipDir), i))
        line(i.fDip, i.fDipDir, 3, "i");
      break;
    }
    case 3:
    case 4: {
      line(ea.fDip, ea.fDipDir, 1, "a");
      line(eb.fDip, eb.fDipDir, 5, "b");
      SMian3D p;
      if (m_pData->m_nKind == 3 && VC::Get_Plane_Through_Lines(SXian3D(ea.fDip, ea.fDipDir), SXian3D(eb.fDip, eb.fDipDir), p))
        plane(p.fDip, p.fDipDir, 3, "");
      break;
    }
    case 5:
      line(ea.fDip, ea.fDipDir, 1, "a");
      plane(eb.fDip, eb.fDipDir, 5, "b");
      break;
    case 7: {
      plane(m_pData->m_Face.fDip, m_pData->m_Face.fDipDir, 7, "F");
      if (m_pData->m_bHasTop) plane(m_pData->m_Top.fDip, m_pData->m_Top.fDipDir, 8, "T");
      plane(m_pData->m_PlaneA.fDip, m_pData->m_PlaneA.fDipDir, 1, "A");
      plane(m_pData->m_PlaneB.fDip, m_pData->m_PlaneB.fDipDir, 5, "B");
      SXian3D i;
      if (VC::Get_Planes_InterSection_Line(SMian3D(m_pData->m_PlaneA.fDip, m_pData->m_PlaneA.fDipDir),
                                           SMian3D(m_pData->m_PlaneB.fDip, m_pData->m_PlaneB.fDipDir), i))
        line(i.fDip, i.fDipDir, 3, "i");
      break;
    }
    default: break;
  }
  // Every case leaves by break, never by return, so the pushed environment is restored on each
  // path.
  c->Pop_ENV();
  return 1;
}
