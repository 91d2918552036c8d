// Plane element classes in the engine: the constant-strain patch solved by the
// analysis model, stresses, the drilling quadrilateral's thickness and
// stabilisation, edge loads and their reactions, records and their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "drawkit3d/messages.h"
#include "fem_test_util.h"
#include "meshx/plane_elements.h"
#include "test_plane_patch.h"

namespace {

// Carries no state: the Kind parameter alone selects the element class, and each run builds its
// own mesh and model.
class PlaneElementPatch : public ::testing::TestWithParam<Kind> {};

// The exact linear field is prescribed on the boundary nodes and the inner nodes are left to the
// solver. An element that can carry constant strain must then put the inner nodes on the same
// field and give one stress everywhere.
TEST_P(PlaneElementPatch, EngineReproducesTheLinearFieldAndItsStress) {
  const Kind kind = GetParam();
  const double E = 1e6, nu = 0.25, t = 0.1;
  const PatchMesh m = make_patch(kind);
  const bool drilling = kind == Kind::Quad4Rot;
  const int kinds[3] = {FEM_UX, FEM_UY, FEM_RZ};
  // FEM_RZ is opened for the drilling quadrilateral alone; the other kinds have two freedoms per
  // node, so the third entry of kinds does not concern them.
  CFemModel fem(drilling ? 3 : 2, kinds);
  for (size_t i = 0; i < m.x.size(); ++i) AddNode(fem, m.x[i], m.y[i]);
  const Linear f;
  for (int b : m.boundary) {
    CFemNode* n = fem.m_aNode[b];
    n->AddYueShu(0, FEM_YUESHU_GIVEN, f.u(n->m_dX, n->m_dY));
    n->AddYueShu(1, FEM_YUESHU_GIVEN, f.v(n->m_dX, n->m_dY));
    // The corner rotations have to agree with the displacements: a boundary rotation other than
    // the field's own omega would strain the element and spoil the constant state.
    if (drilling) n->AddYueShu(2, FEM_YUESHU_GIVEN, f.omega());
  }
  for (const auto& e : m.elements) {
    CFemElement* el = nullptr;
    switch (kind) {
      case Kind::Tri3: { auto* p = new CElePlanTri3; p->m_dE = E; p->m_dMu = nu; p->m_dT = t; el = p; break; }
      case Kind::Tri6: { auto* p = new CElePlanTri6DC; p->m_dE = E; p->m_dMu = nu; p->m_dT = t; el = p; break; }
      case Kind::Quad4Rot: { auto* p = new CElePlanQua4Rot; p->m_dE = E; p->m_dMu = nu; p->m_dT = t; el = p; break; }
      case Kind::Quad8: {
        auto* p = new CElePlanQua8DC;
        p->m_dE = E; p->m_dMu = nu; p->m_dT = t;
        // Switches on the four mid-side nodes; with a flag at 0 the element would drop that node
        // from its interpolation.
        for (int k = 0; k < 4; ++k) p->m_nFlag[k] = 1;
        el = p;
        break;
      }
    }
    // The list is emptied first so that it holds this element's nodes and nothing else. The patch
    // counts nodes from 0 and the model from 1, hence n + 1.
    el->m_aNodeNumber.clear();
    for (int n : e) el->m_aNodeNumber.push_back(n + 1);
    el->m_nNumber = int(fem.m_aElement.size()) + 1;
    fem.m_aElement.push_back(el);
  }
  // Up to here the elements know their nodes by number only, so SetNodeInElement has to come
  // before Calculate. ASSERT ends the test on failure, as the results below would mean nothing.
  ASSERT_TRUE(fem.SetNodeInElement());
  ASSERT_TRUE(fem.Calculate());
  double c[1] = {1};
  // m_dDisp is read after Out_Disp, not straight after Calculate.
  fem.Out_Disp(c);
  for (CFemNode* n : fem.m_aNode) {
    EXPECT_NEAR(n->m_dDisp[0], f.u(n->m_dX, n->m_dY), 1e-12);
    EXPECT_NEAR(n->m_dDisp[1], f.v(n->m_dX, n->m_dY), 1e-12);
  }
  // Plane strain for the three-node triangle, plane stress for the others.
  const double Es = kind == Kind::Tri3 ? E / (1 - nu * nu) : E;
  // Plane strain is written as plane stress with changed constants. For nu = 0.25 these are Es =
  // 1.0667e6 and ns = 1/3, so d = 1.2e6, the same as E(1 - nu) / ((1 + nu)(1 - 2nu)). The shear
  // modulus stays 4e5 either way.
  const double ns = kind == Kind::Tri3 ? nu / (1 - nu) : nu;
  const double d = Es / (1 - ns * ns);
  const double sx = d * (f.ex() + ns * f.ey()), sy = d * (f.ey() + ns * f.ex()), txy = Es / (2 * (1 + ns)) * f.gxy();
  for (CFemElement* el : fem.m_aElement) {
    // Sized for the three-node triangle, which fills entries well beyond its stresses; st marks
    // where sx, sy and txy begin for the kind at hand.
    double s[16];
    double* st = s;
    switch (kind) {
      // The three-node triangle takes a point and puts its stresses at index 3, the other classes
      // at index 0. Its strain is constant, so the point (0, 0) serves every element, even one
      // that does not contain it.
      case Kind::Tri3: static_cast<CElePlanTri3*>(el)->GetMidNeiLi(s, 0, 0); st = s + 3; break;
      case Kind::Tri6: static_cast<CElePlanTri6DC*>(el)->GetMidNeiLi(s); break;
      case Kind::Quad4Rot: static_cast<CElePlanQua4Rot*>(el)->GetMidNeiLi(s); break;
      case Kind::Quad8: static_cast<CElePlanQua8DC*>(el)->GetMidNeiLi(s); break;
    }
    EXPECT_NEAR(st[0], sx, 1e-6);
    EXPECT_NEAR(st[1], sy, 1e-6);
    EXPECT_NEAR(st[2], txy, 1e-6);
  }
}

// Indexed by the enum's value, so the names must stay in the order of Kind. GoogleTest builds test
// names from them and accepts letters, digits and underscores, without repeats.
std::string element_name(const ::testing::TestParamInfo<Kind>& info) {
  static const char* const names[] = {"Tri3", "Tri6", "Quad4Rot", "Quad8"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Elements, PlaneElementPatch,
                         ::testing::Values(Kind::Tri3, Kind::Tri6, Kind::Quad4Rot, Kind::Quad8), element_name);

// ---- the force-driven patch ------------------------------------------------------------
// The patch with its outer sides inclined too, so that every edge load meets
// a side that runs along neither axis.
const double kIrrX[8] = {0, 0.24, 0.22, 0.02, 0.04, 0.18, 0.16, 0.08};
// Entries 0 to 3 are the outer corners, counter-clockwise, and 4 to 7 the inner nodes. The side
// from corner 0 to corner 1, for instance, rises 0.02 over 0.24.
const double kIrrY[8] = {0, 0.02, 0.13, 0.11, 0.02, 0.03, 0.08, 0.08};

// The material is set while the pointer still has its own class, since the caller gets only the
// base type. Node numbers, element number and loads are left to the caller; nullptr comes back
// only for a value outside the four kinds.
CFemElement* new_plane_element(Kind kind, double E, double nu, double t) {
  switch (kind) {
    case Kind::Tri3: { auto* p = new CElePlanTri3; p->m_dE = E; p->m_dMu = nu; p->m_dT = t; return p; }
    case Kind::Tri6: { auto* p = new CElePlanTri6DC; p->m_dE = E; p->m_dMu = nu; p->m_dT = t; return p; }
    case Kind::Quad4Rot: { auto* p = new CElePlanQua4Rot; p->m_dE = E; p->m_dMu = nu; p->m_dT = t; return p; }
    case Kind::Quad8: {
      auto* p = new CElePlanQua8DC;
      p->m_dE = E; p->m_dMu = nu; p->m_dT = t;
      for (int k = 0; k < 4; ++k) p->m_nFlag[k] = 1;
      return p;
    }
  }
  return nullptr;
}

// The element's own load for the uniform traction (tx, ty) (kN/m2) on the
// straight boundary segment a -> b of a patch of thickness t.
CFemEleLoad* traction_load(Kind kind, double ax, double ay, double bx, double by, double tx, double ty, double t) {
  if (kind == Kind::Tri3 || kind == Kind::Tri6) {
    // Both branches must share one pointer type, which ties the two line-load classes together:
    // they have to be the same class or one derived from the other.
    auto* l = kind == Kind::Tri3 ? new CPlanTri3_XianLoad : new CPlanTri6DC_XianLoad;
    // This load is a force per unit length, so the thickness is multiplied in here. Equal end
    // values make it uniform, and alpha is its direction in radians from +x: a traction (0, 100)
    // with t = 0.1 gives q = 10 at pi / 2.
    l->q1 = l->q2 = std::hypot(tx, ty) * t;
    l->alpha = std::atan2(ty, tx);
    l->xs[0] = ax, l->xs[1] = bx, l->ys[0] = ay, l->ys[1] = by;
    return l;
  }
  // On side 1-2 of a quadrilateral qa and qb act along (T2, -T1) and T, T
  // being the unit vector from corner 2 to corner 1.
  const double L = std::hypot(bx - ax, by - ay), T1 = -(bx - ax) / L, T2 = -(by - ay) / L;
  auto* l = kind == Kind::Quad4Rot ? new CPlanQua4Rot_MianLoad : new CPlanQua8DC_MianLoad;
  // The formula is bound to side 1-2. On side 3-4 a positive qa points out of the element, as the
  // partial edge load test below shows, so other sides need their own signs.
  l->qa = tx * T2 - ty * T1;
  l->qb = tx * T1 + ty * T2;
  l->xs[0] = ax, l->xs[1] = bx, l->ys[0] = ay, l->ys[1] = by;
  // Here the thickness goes into the load itself, so qa and qb stay forces per unit area, unlike
  // q1 and q2 of the triangles.
  l->t = t;
  return l;
}

// A uniform stress state carried by the elements' own edge loads on an
// irregular patch held only against rigid motion: every element must give
// that stress, and the nodes the matching linear field, to round-off; the
// six-node triangle to the 2e-7 by which its seven-digit point weights
// (3 x 0.1666667) stand above the natural triangle's area.
class PlaneElementForcePatch : public ::testing::TestWithParam<Kind> {};

// No displacement other than the three supports is given, so the edge loads, the stiffness and the
// stress recovery must all agree for the stress to come back.
TEST_P(PlaneElementForcePatch, EdgeLoadsOfAUniformStressGiveItBackExactly) {
  const Kind kind = GetParam();
  // 3 x 0.1666667 = 0.5000001 against an area of 0.5 is a relative excess of 2e-7; 3e-7 leaves a
  // little room above it.
  const double tol = kind == Kind::Tri6 ? 3e-7 : 1e-9;
  const double E = 1e6, nu = 0.25, t = 0.1;
  const double sx = 100, sy = -40, txy = 25;
  const PatchMesh m = make_patch(kind, kIrrX, kIrrY);
  const bool drilling = kind == Kind::Quad4Rot;
  const int kinds[3] = {FEM_UX, FEM_UY, FEM_RZ};
  CFemModel fem(drilling ? 3 : 2, kinds);
  for (size_t i = 0; i < m.x.size(); ++i) AddNode(fem, m.x[i], m.y[i]);
  // Corner 0 held, corner 1 held across: no rigid motion, no restraint force.
  fem.m_aNode[0]->AddYueShu(0, FEM_YUESHU_FIXED, 0);
  fem.m_aNode[0]->AddYueShu(1, FEM_YUESHU_FIXED, 0);
  fem.m_aNode[1]->AddYueShu(1, FEM_YUESHU_FIXED, 0);
  for (const auto& e : m.elements) {
    CFemElement* el = new_plane_element(kind, E, nu, t);
    el->m_aNodeNumber.clear();
    for (int n : e) el->m_aNodeNumber.push_back(n + 1);
    el->m_nNumber = int(fem.m_aElement.size()) + 1;
    // The element's first side lies on the outer boundary when both its ends are corners.
    const int a = e[0], b = e[1];
    // This counts on make_patch listing an outer side first in its element; an outer side in
    // another position would get no traction. Inner elements fail the condition and stay unloaded.
    if (a < 4 && b < 4) {
      const double dx = m.x[b] - m.x[a], dy = m.y[b] - m.y[a], L = std::hypot(dx, dy);
      // The side's direction turned clockwise: a bottom side running along (1, 0) has the normal
      // (0, -1).
      const double nx = dy / L, ny = -dx / L;  // outward: the corners run counter-clockwise
      // The traction is the stress tensor times the outward normal. On that bottom side it is
      // (-25, 40), from -txy and -sy.
      el->AddLoad(traction_load(kind, m.x[a], m.y[a], m.x[b], m.y[b], sx * nx + txy * ny, txy * nx + sy * ny, t));
    }
    fem.m_aElement.push_back(el);
  }
  ASSERT_TRUE(fem.SetNodeInElement());
  ASSERT_TRUE(fem.Calculate());
  double c[1] = {1};
  fem.Out_Disp(c);

  for (CFemElement* el : fem.m_aElement) {
    double s[16];
    double* st = s;
    switch (kind) {
      case Kind::Tri3: static_cast<CElePlanTri3*>(el)->GetMidNeiLi(s, 0, 0); st = s + 3; break;
      case Kind::Tri6: static_cast<CElePlanTri6DC*>(el)->GetMidNeiLi(s); break;
      case Kind::Quad4Rot: static_cast<CElePlanQua4Rot*>(el)->GetMidNeiLi(s); break;
      case Kind::Quad8: static_cast<CElePlanQua8DC*>(el)->GetMidNeiLi(s); break;
    }
    // All three components are measured against sx, the largest: 1e-9 x 100 allows an error of
    // 1e-7 in each.
    EXPECT_NEAR(st[0], sx, tol * sx) << "element " << el->m_nNumber;
    EXPECT_NEAR(st[1], sy, tol * sx) << "element " << el->m_nNumber;
    EXPECT_NEAR(st[2], txy, tol * sx) << "element " << el->m_nNumber;
  }
  // The strains of that stress (plane strain for the three-node triangle),
  // and the rigid rotation that keeps corner 1 on its support.
  const double n2 = kind == Kind::Tri3 ? nu / (1 - nu) : nu;
  const double Ef = kind == Kind::Tri3 ? E / (1 - nu * nu) : E;
  // With the plane stress constants ex = (100 + 10) / 1e6 = 1.1e-4 and ey = -6.5e-5. The shear
  // strain, 6.25e-5, needs no conversion, because the shear modulus is the same in both states.
  const double ex = (sx - n2 * sy) / Ef, ey = (sy - n2 * sx) / Ef, g = 2 * (1 + nu) * txy / E;
  // Solves v = (g / 2 + omega) x + ey y = 0 at corner 1, (0.24, 0.02). In plane stress that gives
  // 5.42e-6 - 3.125e-5 = -2.58e-5.
  const double omega = -ey * m.y[1] / m.x[1] - g / 2;
  double umax = 0;
  // Errors are scaled by the largest component over all nodes, since a node's own displacement can
  // be zero, as at corner 0.
  for (CFemNode* n : fem.m_aNode) umax = std::max({umax, std::fabs(n->m_dDisp[0]), std::fabs(n->m_dDisp[1])});
  for (CFemNode* n : fem.m_aNode) {
    EXPECT_NEAR(n->m_dDisp[0], ex * n->m_dX + (g / 2 - omega) * n->m_dY, tol * umax);
    EXPECT_NEAR(n->m_dDisp[1], (g / 2 + omega) * n->m_dX + ey * n->m_dY, tol * umax);
    if (drilling) {
      // No rotation freedom is restrained in this patch, so the solver itself has to find the
      // field's rotation at every node.
      EXPECT_NEAR(n->m_dDisp[2], omega, tol * std::fabs(omega));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, PlaneElementForcePatch,
                         ::testing::Values(Kind::Tri3, Kind::Tri6, Kind::Quad4Rot, Kind::Quad8), element_name);

// All displacements are prescribed: only node 2 moves, by 0.001 in x, so ex = 0.001 is known
// beforehand and the test is about recovery from it.
TEST(PlaneTri3Element, StressesPrincipalValuesAndNodalForces) {
  const int kinds[2] = {FEM_UX, FEM_UY};
  CFemModel fem(2, kinds);
  AddNode(fem, 0, 0);
  AddNode(fem, 1, 0);
  AddNode(fem, 0, 1);
  for (CFemNode* n : fem.m_aNode) {
    n->AddYueShu(0, FEM_YUESHU_GIVEN, n->m_dX * 0.001);
    n->AddYueShu(1, FEM_YUESHU_FIXED, 0);
  }
  auto* e = new CElePlanTri3;
  e->m_dE = 1e4;
  e->m_dMu = 0.3;
  e->m_aNodeNumber = {1, 2, 3};
  fem.m_aElement.push_back(e);
  ASSERT_TRUE(fem.SetNodeInElement());
  ASSERT_TRUE(fem.Calculate());
  double c[1] = {1};
  fem.Out_Disp(c);
  double s[16];
  ASSERT_EQ(e->GetMidNeiLi(s, 0.2, 0.2), 1);
  EXPECT_NEAR(s[3], 13.4615, 1e-4);
  EXPECT_NEAR(s[4], 5.7692, 1e-4);
  EXPECT_NEAR(s[5], 0, 1e-12);
  // In plane strain the stress across the plane is nu (sx + sy), here 0.3 x 19.2308 = 5.7692.
  EXPECT_NEAR(s[6], 0.3 * (s[3] + s[4]), 1e-12);
  // Without shear the principal stresses are sx and sy themselves, and the largest in-plane shear
  // in s[9] is half their difference, (13.4615 - 5.7692) / 2.
  EXPECT_NEAR(s[7], s[3], 1e-12);
  EXPECT_NEAR(s[8], s[4], 1e-12);
  EXPECT_NEAR(s[9], 3.8462, 1e-4);
  EXPECT_NEAR(s[10] + s[12] + s[14], 0, 1e-12);  // the nodal forces balance
  EXPECT_EQ(e->DxfType2NeiLiIndex(13), 4);
  EXPECT_EQ(e->DxfType2NeiLiIndex(5), 0);
}

// A cantilever strip of drilling quadrilaterals on a regular mesh: with only
// the translations of its left edge held it is solvable, and its deflection
// is inversely proportional to the thickness.
double strip_tip_deflection(double t) {
  const int kinds[3] = {FEM_UX, FEM_UY, FEM_RZ};
  CFemModel fem(3, kinds);
  const int nx = 6, ny = 2;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      // Nodes are numbered row by row, seven to a row, over a strip 6 long and 1 deep; the
      // connectivity below depends on this order.
      CFemNode* n = AddNode(fem, i * 1.0, j * 0.5);
      if (i == 0) {
        n->AddYueShu(0, FEM_YUESHU_FIXED, 0);
        n->AddYueShu(1, FEM_YUESHU_FIXED, 0);
      }
    }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      auto* e = new CElePlanQua4Rot;
      e->m_dE = 2e7;
      e->m_dMu = 0.2;
      e->m_dT = t;
      // The lower left node, counted from 1. For i = 2, j = 1 it is 10, and the element gets 10,
      // 11, 18, 17, counter-clockwise.
      const int a = j * (nx + 1) + i + 1;
      e->m_aNodeNumber = {a, a + 1, a + nx + 2, a + nx + 1};
      e->m_nNumber = int(fem.m_aElement.size()) + 1;
      fem.m_aElement.push_back(e);
    }
  const double P[6] = {0, -10, 0, 0, 0, 0};
  // Index nx is the lower right corner, the free end of the bottom row; -10 in the second place
  // pulls it down.
  fem.m_aNode[nx]->AddLoad(1, P);
  // ASSERT macros need a void function, so a failure is passed on as NAN, which the caller must
  // rule out before comparing.
  if (!fem.SetNodeInElement() || !fem.Calculate()) return NAN;
  double c[1] = {1};
  fem.Out_Disp(c);
  return fem.m_aNode[nx]->m_dDisp[1];
}

TEST(PlaneQuad4RotElement, RegularMeshIsSolvableAndScalesWithThickness) {
  const double w1 = strip_tip_deflection(1.0);
  const double w2 = strip_tip_deflection(0.5);
  ASSERT_FALSE(std::isnan(w1));
  ASSERT_FALSE(std::isnan(w2));
  EXPECT_LT(w1, 0);
  // Stiffness, the drilling part included, must be proportional to thickness: half the thickness
  // under the same force doubles the deflection.
  EXPECT_NEAR(w2, 2 * w1, 1e-9 * std::fabs(w1));
  // Beam theory (bending and shear) for the 6 m strip of depth 1 m.
  const double I = 1.0 / 12, A = 1.0, G = 2e7 / 2.4;
  // Bending gives 2160 / 5e6 = 4.32e-4 and shear 60 / 6.94e6 = 8.6e-6, both downward. The coarse
  // mesh is allowed to differ by a tenth.
  const double beam = -10 * 216 / (3 * 2e7 * I) - 10 * 6 / (5.0 / 6 * G * A);
  EXPECT_NEAR(w1 / beam, 1, 0.1);
}

TEST(PlaneQuad4RotElement, PartialEdgeLoadIsCarriedByTheSupports) {
  const int kinds[3] = {FEM_UX, FEM_UY, FEM_RZ};
  CFemModel fem(3, kinds);
  AddNode(fem, 0, 0);
  AddNode(fem, 2, 0);
  AddNode(fem, 2, 1);
  AddNode(fem, 0, 1);
  // Nodes 1 and 2 are held in all three freedoms, so whatever acts on the upper side must reach
  // these two as reactions.
  for (int i : {0, 1})
    for (int p = 0; p < 3; ++p) fem.m_aNode[i]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  auto* e = new CElePlanQua4Rot;
  e->m_dE = 1e5;
  e->m_aNodeNumber = {1, 2, 3, 4};
  auto* load = new CPlanQua4Rot_MianLoad;
  load->qa = 6;  // on side 3-4 along +y
  // The loaded stretch runs from x = 1.5 to 0.5, in the direction of side 3-4, and covers the
  // middle half of it.
  load->xs[0] = 1.5; load->xs[1] = 0.5;
  load->ys[0] = 1; load->ys[1] = 1;
  load->t = 0.5;
  e->AddLoad(load);
  fem.m_aElement.push_back(e);
  ASSERT_TRUE(fem.SetNodeInElement());
  ASSERT_TRUE(fem.Calculate());
  double c[1] = {1};
  fem.Out_Disp(c);
  double r1[6], r2[6];
  fem.GetNodeZhiFanLi(1, r1);
  fem.GetNodeZhiFanLi(2, r2);
  // Pressure 6 on a length of 1 with the load's own thickness 0.5 makes 3. The element's m_dT is
  // left at its default 1.0; had that been used, the reactions would sum to -6.
  EXPECT_NEAR(r1[1] + r2[1], -6 * 1.0 * 0.5, 1e-9);
  EXPECT_NEAR(r1[0] + r2[0], 0, 1e-9);
}

// The element gets its node pointers by hand, with no model behind it. One load lies beyond the
// unit square and one runs through its middle along no side; each must return 0, leave F untouched
// and log one message.
TEST(PlaneQuadElements, LoadsOffTheElementAreReportedAndAddNothing) {
  auto e = std::make_unique<CElePlanQua4Rot>();
  CFemNode n[4];
  const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    n[i].m_dX = xy[i][0];
    n[i].m_dY = xy[i][1];
    e->m_aNode.push_back(&n[i]);
  }
  ClearMessageLog();
  CPlanQua4Rot_DianLoad point;
  point.P = 5;
  point.x = 3;
  double F[12] = {};
  EXPECT_EQ(point.GetEquLoad(e.get(), F), 0);
  CPlanQua4Rot_MianLoad edge;
  edge.qa = 1;
  edge.xs[0] = 0.2; edge.xs[1] = 0.8; edge.ys[0] = edge.ys[1] = 0.5;
  EXPECT_EQ(edge.GetEquLoad(e.get(), F), 0);
  for (double v : F) EXPECT_EQ(v, 0);
  EXPECT_EQ(MessageLog().size(), 2u);
}

// ---- records ----------------------------------------------------------------------------

std::vector<unsigned char> record_of(CFemElement& e) {
  TempPath tmp("plane_record.bin");
  FILE* fp = std::fopen(tmp.path.c_str(), "wb");
  e.SaveData(fp);
  std::fclose(fp);
  return ReadBytes(tmp.path);
}

// Loads the bytes into a fresh element through a file. The element comes back even when LoadData
// fails, so that a test can see how far the reading got; the return value goes to result if one is
// given.
template <class Ele>
std::unique_ptr<Ele> read_back(const std::vector<unsigned char>& bytes, int* result = nullptr) {
  TempPath tmp("plane_record_in.bin");
  FILE* fp = std::fopen(tmp.path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), fp);
  std::fclose(fp);
  fp = std::fopen(tmp.path.c_str(), "rb");
  auto e = std::make_unique<Ele>();
  const int r = e->LoadData(fp);
  std::fclose(fp);
  if (result) *result = r;
  return e;
}

// Equal bytes after saving, loading and saving again would not reveal a field that is never
// written, so some fields are also checked by value.
TEST(PlaneElementRecords, EveryClassRoundTripsWithItsLoads) {
  CElePlanTri3 t3;
  t3.m_nNumber = 7; t3.m_dE = 3e7; t3.m_dMu = 0.2; t3.m_dK = 5; t3.m_dT = 0.3; t3.m_aNodeNumber = {4, 5, 6};
  t3.AddLoad(new CPlanTri3_MianLoad);
  auto* xl = new CPlanTri3_XianLoad;
  xl->q1 = 1; xl->q2 = 2; xl->xs[1] = 3; xl->ys[1] = 4;
  t3.AddLoad(xl);
  t3.AddLoad(new CPlanTri3_DianLoad);
  CElePlanQua4Rot q4;
  q4.m_aNodeNumber = {1, 2, 3, 4};
  auto* ml = new CPlanQua4Rot_MianLoad;
  ml->xs[1] = 2.5; ml->ys[1] = -1.5; ml->t = 0.4;
  q4.AddLoad(ml);
  q4.AddLoad(new CPlanQua4Rot_DianLoad);
  CElePlanQua8DC q8;
  // Nine slots, the last being the centre one; here it repeats node 1.
  q8.m_aNodeNumber = {1, 2, 3, 4, 5, 6, 7, 8, 1};
  q8.m_nKind = 2;
  q8.m_nFlag[1] = 1;
  q8.AddLoad(new CPlanQua8DC_MianLoad);
  CElePlanTri6DC t6;
  t6.m_aNodeNumber = {1, 2, 3, 4, 5, 6};
  t6.AddLoad(new CPlanTri6DC_XianLoad);

  const auto b3 = record_of(t3);
  EXPECT_EQ(record_of(*read_back<CElePlanTri3>(b3)), b3);
  auto back = read_back<CElePlanTri3>(b3);
  EXPECT_EQ(back->m_aLoad.size(), 3u);
  // The second load added must come back second, with the last entry of its ys intact.
  EXPECT_EQ(static_cast<CPlanTri3_XianLoad*>(back->m_aLoad[1])->ys[1], 4);
  const auto b4 = record_of(q4);
  auto q4back = read_back<CElePlanQua4Rot>(b4);
  EXPECT_EQ(record_of(*q4back), b4);
  EXPECT_EQ(static_cast<CPlanQua4Rot_MianLoad*>(q4back->m_aLoad[0])->ys[1], -1.5);
  const auto b8 = record_of(q8);
  auto q8back = read_back<CElePlanQua8DC>(b8);
  EXPECT_EQ(record_of(*q8back), b8);
  EXPECT_EQ(q8back->m_nKind, 2);
  EXPECT_EQ(q8back->m_nFlag[1], 1);
  const auto b6 = record_of(t6);
  EXPECT_EQ(record_of(*read_back<CElePlanTri6DC>(b6)), b6);
}

TEST(PlaneElementRecords, ForeignLoadStopsTheReadingWithTheClassMessage) {
  CElePlanTri3 t3;
  t3.m_nNumber = 12;
  t3.AddLoad(new CPlanTri3_XianLoad);
  t3.AddLoad(new CPlanQua4Rot_DianLoad);  // type 101 inside a triangle
  ClearMessageLog();
  int result = -1;
  // Saving accepts the foreign load and reading stops at it: the line load before it stays in the
  // element. Result starts at -1, so the 0 has to come from LoadData.
  auto back = read_back<CElePlanTri3>(record_of(t3), &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(back->m_aLoad.size(), 1u);
  const auto log = MessageLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].level, 201);
  // The text names element 12, its class and load 2, counted from 1.
  EXPECT_STREQ(log[0].text, "读入第12号CElePlanTri3的第2个荷载时类型错误 !");
  // A truncated record is refused.
  auto bytes = record_of(t3);
  bytes.resize(bytes.size() / 2);
  read_back<CElePlanTri3>(bytes, &result);
  EXPECT_EQ(result, 0);
}

TEST(PlaneElementQueries, DefaultsAndLargestValues) {
  CElePlanQua4Rot q4;
  EXPECT_EQ(q4.m_dE, 1000);
  EXPECT_EQ(q4.m_dMu, 0.3);
  EXPECT_EQ(q4.m_dT, 1.0);
  CElePlanQua8DC q8;
  EXPECT_EQ(q8.m_dE, 1.0);
  EXPECT_EQ(q8.m_nKind, 1);
  EXPECT_EQ(q4.GetMaxJiZhongLi(), 0);
  for (double P : {-12.5, 8.0}) {
    auto* l = new CPlanQua4Rot_DianLoad;
    l->P = P;
    q4.AddLoad(l);
  }
  // The largest is taken by magnitude: -12.5 outweighs 8.0 and is reported as 12.5.
  EXPECT_EQ(q4.GetMaxJiZhongLi(), 12.5);
  // The largest displacement and the display scale.
  CElePlanTri6DC t6;
  CFemNode n[6];
  for (auto& node : n) t6.m_aNode.push_back(&node);
  n[2].m_dDisp[0] = 0.002;
  n[2].m_dDisp[1] = -0.005;
  // The larger single component by magnitude counts, not the length of the vector, which would be
  // 0.00539.
  EXPECT_DOUBLE_EQ(t6.GetMaxDisp(), 0.005);
  EXPECT_DOUBLE_EQ(t6.m_dScale, 300);
}

}  // namespace
