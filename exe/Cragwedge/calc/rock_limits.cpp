/*
 * Builds the lists of permitted input ranges for the four kinds of calculation item. Each public
 * function reads an item without changing it and returns one entry per checked value, holding a
 * label, the present value and its bounds; nothing is judged or reported here. The two planar
 * items share the helpers for face and anchors, while the wedge and projection items list their
 * planes themselves. Values that the chosen method or switch does not use are mostly left out, so
 * they cannot block a calculation.
 */
#include "rock_limits.h"

#include <algorithm>

#include "complex_item.h"
#include "plane_item.h"
#include "stereodatakit/wedge_ty.h"
#include "wedge_item.h"

namespace {

// Indexes count from 0 but labels from 1, so i = 0 yields a name beginning 第1.
CString Row(const char* kind, int i, const char* field) {
  CString s;
  s.Format("第%d%s%s", i + 1, kind, field);
  return s;
}

// Angles from the horizontal that a plane or a tendon can make: below the vertical.
CInputLimit Angle(const CString& field, double value, double low = 0) {
  // The lower bound is allowed, but 90 itself is excluded because the tangent has no finite value
  // there.
  CInputLimit r = Within(field, value, low, 90);
  r.highOpen = true;
  return r;
}

void FaceLimits(const CPlanarRockBase& d, CInputLimits& out) {
  out.push_back(Above("边坡高度H(m)", d.m_fSlopeHeight, 0));
  // The count comes from the item's data, so it is clamped to the array size before it is used as
  // an index. Zero lengths are accepted: a level bench has no height and a vertical face no width.
  for (int i = 0; i < std::clamp(d.m_nSegCount, 0, kMaxSegments); ++i) {
    out.push_back(AtLeast(Row("段坡线", i, "水平投影长度(m)"), d.m_Segs[i][0], 0));
    out.push_back(AtLeast(Row("段坡线", i, "竖向投影长度(m)"), d.m_Segs[i][1], 0));
  }
}

// The anchors, where the item's calculation takes them; the tendon's count and
// diameter against what a bar or strand can be (a larger one overflows its text).
void AnchorLimits(const CPlanarRockBase& d, CInputLimits& out) {
  if (!d.UsesAnchors()) return;
  for (int i = 0; i < std::clamp(d.m_nAnchorCount, 0, kMaxAnchors); ++i) {
    const CRockAnchor& a = d.m_Anchors[i];
    out.push_back(Above(Row("道锚杆(索)", i, "水平间距(m)"), a.fHSpacing, 0));
    out.push_back(Above(Row("道锚杆(索)", i, "竖向间距(m)"), a.fVSpacing, 0));
    // Negative dips are allowed, but both ends are open: a vertical tendon has no horizontal
    // component to hold the rock.
    CInputLimit angle = Within(Row("道锚杆(索)", i, "倾角(°)"), a.fAngle, -90, 90);
    angle.lowOpen = angle.highOpen = true;
    out.push_back(angle);
    out.push_back(AtLeast(Row("道锚杆(索)", i, "自由段长度(m)"), a.fFreeLength, 0));
    out.push_back(Above(Row("道锚杆(索)", i, "锚固段长度(m)"), a.fBondLength, 0));
    out.push_back(Above(Row("道锚杆(索)", i, "锚固体直径(mm)"), a.nDiameter, 0));
    out.push_back(Within(Row("道锚杆(索)", i, "配筋根数"), a.bar.nCount, 1, 1000));
    CInputLimit bar = Within(Row("道锚杆(索)", i, "配筋直径(mm)"), a.bar.fDiameter, 0, 100);
    bar.lowOpen = true;
    out.push_back(bar);
    out.push_back(Above(Row("道锚杆(索)", i, "锚筋fy(MPa)"), a.fFy, 0));
    out.push_back(Above(Row("道锚杆(索)", i, "筋浆强度fb(kPa)"), a.fFb, 0));
  }
}

}  // namespace

// Chooses the entries by calculation method, since the methods read different inputs; face and
// anchor limits apply to all of them.
CInputLimits PlaneLimits(const CRockPlaneItem& d) {
  CInputLimits out;
  FaceLimits(d, out);
  const int m = d.m_nMethod;
  if (m == 0 || m == 3) {
    // The plane comes out on the face: no steeper than the face's first segment.
    out.push_back(AtLeast("结构面倾角α(°)", d.m_fTheta, 0));
    // This upper bound depends on the item and not on a constant, so the limit carries the name of
    // the bounding quantity too. The dip thus has two entries, one for each side.
    out.push_back(AtMost("结构面倾角α(°)", d.m_fTheta, d.GetSegmentAngle(0), "坡面倾角"));
    out.push_back(AtLeast("结构面粘聚力c(kPa)", d.m_fC, 0));
    out.push_back(Angle("结构面摩擦角φ(°)", d.m_fPhi));
    if (d.m_bCrack && d.m_bCrackWater) out.push_back(AtLeast("裂隙水的埋深(m)", d.m_fCrackWaterDepth, 0));
  } else if (m == 1) {
    // Both ends are open: 1 would make the at-rest ratio mu / (1 - mu) divide by zero, and 0 would
    // remove it.
    CInputLimit mu = Within("岩石的泊松比μ", d.m_fPoisson, 0, 1);
    mu.lowOpen = mu.highOpen = true;
    out.push_back(mu);
    out.push_back(Above("加权平均容重(kN/m3)", d.m_fGamma, 0));
    out.push_back(Above("静止压力调整系数", d.m_fStaticFactor, 0));
  } else {
    out.push_back(Angle("结构面倾角α(°)", d.m_fTheta));
    out.push_back(AtLeast("结构面粘聚力c(kPa)", d.m_fC, 0));
    out.push_back(Angle("结构面摩擦角φ(°)", d.m_fPhi));
    // Must be above zero because the cohesion term divides by weight times height.
    out.push_back(Above("加权平均容重(kN/m3)", d.m_fGamma, 0));
    out.push_back(AtLeast("计算用均布超载(kN/m)", d.m_fQ, 0));
    out.push_back(Angle("挡墙墙背摩擦角(°)", d.m_fWallDelta));
  }
  AnchorLimits(d, out);
  return out;
}

CInputLimits ComplexLimits(const CRockComplexItem& d) {
  CInputLimits out;
  FaceLimits(d, out);
  for (int i = 0; i < std::clamp(d.m_nLayerCount, 0, kMaxLayers); ++i) {
    const CRockLayer& l = d.m_Layers[i];
    out.push_back(Above(Row("层岩土", i, "容重(kN/m3)"), l.fGama, 0));
    out.push_back(AtLeast(Row("层岩土", i, "粘聚力(kPa)"), l.fC, 0));
    out.push_back(Angle(Row("层岩土", i, "内摩擦角(°)"), l.fPhi));
    out.push_back(AtLeast(Row("层岩土", i, "锚杆和岩石粘结强度frbk(kPa)"), l.fFrb, 0));
  }
  // A block has two strengths, one for its sliding plane and one for its inner side face, and each
  // friction angle must stay below 90.
  for (int i = 0; i < std::clamp(d.m_nUnitCount, 0, kMaxUnits); ++i) {
    const CRockUnit& u = d.m_Units[i];
    out.push_back(AtLeast(Row("块", i, "结构面粘聚力c(kPa)"), u.fC, 0));
    out.push_back(Angle(Row("块", i, "结构面摩擦角φ(°)"), u.fPhi));
    out.push_back(AtLeast(Row("块", i, "内侧面粘聚力ci(kPa)"), u.fCi, 0));
    out.push_back(Angle(Row("块", i, "内侧面摩擦角φi(°)"), u.fPhii));
  }
  AnchorLimits(d, out);
  return out;
}

CInputLimits WedgeLimits(const CRockWedgeItem& d) {
  CInputLimits out;
  out.push_back(Above("H(m)", d.m_fH, 0));
  out.push_back(Above("L(m)", d.m_fL, 0));
  out.push_back(Above("岩体的容重(kN/m3)", d.m_fGamma, 0));
  const struct {
    const char* dip;
    const char* c;
    const char* phi;
    const SMian3D& plane;
    // False for the face and top, which bound the wedge without resisting; only their dip is
    // checked and the loop skips their other names.
    bool strength;
  } planes[] = {{"边坡坡面倾角(°)", "", "", d.m_Face, false},
                {"边坡顶面倾角(°)", "", "", d.m_Top, false},
                {"平面A倾角(°)", "平面A粘聚力(kPa)", "平面A内摩擦角(°)", d.m_PlaneA, true},
                {"平面B倾角(°)", "平面B粘聚力(kPa)", "平面B内摩擦角(°)", d.m_PlaneB, true}};
  for (const auto& p : planes) {
    // Unlike the friction angles, a dip of exactly 90 is accepted, as a plane may be vertical.
    out.push_back(Within(p.dip, p.plane.fDip, 0, 90));
    if (!p.strength) continue;
    out.push_back(AtLeast(p.c, p.plane.fC, 0));
    out.push_back(Angle(p.phi, p.plane.fPhi));
  }
  if (d.m_bCrack) out.push_back(Within("张裂隙面倾角(°)", d.m_CrackPlane.fDip, 0, 90));
  return out;
}

CInputLimits ProjectionLimits(const CWedge_TYEXT& d) {
  CInputLimits out;
  auto attitude = [&](const CString& name, float dipDir, float dip) {
    out.push_back(Within(name + "倾向(度)", dipDir, 0, 360));
    out.push_back(Within(name + "倾角(度)", dip, 0, 90));
  };
  // Bounded by both the stored vector and the declared count, so a count larger than the vector
  // cannot read past its end.
  for (size_t i = 0; i < d.m_ProjPlanes.size() && int(i) < d.m_nProjCount; ++i)
    attitude(Row("个投影面", int(i), ""), d.m_ProjPlanes[i].fDipDir, d.m_ProjPlanes[i].fDip);
  for (size_t i = 0; i < d.m_StatPlanes.size() && int(i) < d.m_nStatCount; ++i)
    attitude(Row("个结构面", int(i), ""), d.m_StatPlanes[i].fDipDir, d.m_StatPlanes[i].fDip);
  // Only kind 7 goes on to the wedge; for the others the attitudes are the whole list.
  if (d.m_nKind != 7) return out;
  // The wedge the projection analyses.
  out.push_back(Above("边坡高度H(m)", d.m_fH, 0));
  out.push_back(Above("岩体容重(kN/m3)", d.m_fGamma, 0));
  if (d.m_bWater) out.push_back(Above("水容重(kN/m3)", d.m_fGammaW, 0));
  attitude("坡顶面", d.m_Top.fDipDir, d.m_Top.fDip);
  attitude("边坡面", d.m_Face.fDipDir, d.m_Face.fDip);
  for (const SWedgePlane* p : {&d.m_PlaneA, &d.m_PlaneB}) {
    // The loop holds only these two addresses, so comparing the pointer is enough to pick the
    // label.
    const CString name = p == &d.m_PlaneA ? "平面A" : "平面B";
    attitude(name, p->fDipDir, p->fDip);
    out.push_back(AtLeast(name + "粘结强度(kPa)", p->fC, 0));
    out.push_back(Angle(name + "内摩擦角(度)", p->fPhi));
  }
  return out;
}
