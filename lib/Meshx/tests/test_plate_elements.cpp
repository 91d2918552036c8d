// Plate element classes in the engine: constant-curvature patches, the square
// plate under uniform load against the tabulated and the classical values,
// results queries, and records with their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "fem_test_util.h"
#include "meshx/plate_elements.h"
#include "test_plane_patch.h"

namespace {

// Solves small plate models with the three plate element classes and compares deflections and
// moments with closed-form or tabulated values, then checks result queries and the binary records.
// A model is built from nodes and elements that know their nodes by one-based number; supports and
// loads follow, and then SetNodeInElement, Calculate and Out_Disp must run in that order before
// m_dDisp is read. The unknowns at a node are, in this order, the deflection w, the slope wy and
// the negative slope -wx, and supports, displacements and checks all index them as 0, 1 and 2. The
// record tests write to temporary files and compare bytes.
const int kPlateKinds[3] = {FEM_UZ, FEM_RX, FEM_RY};
constexpr double kE = 10920, kNu = 0.3;  // with t = 1: D = 1000

enum class Plate { Tri3, Quad4, Quad8 };

// Also supplies the parameter part of test names, where googletest accepts only letters, digits
// and underscores and needs each name to be unique.
std::string plate_name(Plate p) {
  switch (p) {
    case Plate::Tri3: return "Tri3";
    case Plate::Quad4: return "Quad4";
    default: return "Quad8Thick";
  }
}

// Thickness and material are set through the concrete type before the pointer becomes a
// CFemElement. Each Plate value needs its own case, since e starts as null and is used after the
// switch. Only node numbers are stored here; the node pointers are filled in later by
// SetNodeInElement.
CFemElement* make_plate(Plate kind, double t, const std::vector<int>& nodes) {
  CFemElement* e = nullptr;
  switch (kind) {
    case Plate::Tri3: { auto* p = new CElePlateTri3; p->m_dE = kE; p->m_dMu = kNu; p->m_dT = t; e = p; break; }
    case Plate::Quad4: { auto* p = new CElePlateQua4; p->m_dE = kE; p->m_dMu = kNu; p->m_dT = t; e = p; break; }
    case Plate::Quad8: { auto* p = new CElePlateQua8Thick; p->m_dE = kE; p->m_dMu = kNu; p->m_dT = t; e = p; break; }
  }
  e->m_aNodeNumber = nodes;
  return e;
}

// A regular n x n mesh of the square [0, a]^2 whose columns lean by `skew`
// (x += skew * y, so every cell is the same parallelogram); triangles have all
// their diagonals in one direction. Nodes keep their connected elements.
struct PlateMesh {
  // Held by pointer so that a test can move the model out of the mesh and keep it after the mesh
  // has gone.
  std::unique_ptr<CFemModel> fem = std::make_unique<CFemModel>(3, kPlateKinds);
  std::vector<int> grid;  // (2n+1)^2 positions -> node number, 0 where no node
  int n = 0, m = 0;       // cells per side, grid points per side
  // Takes column i and row j and returns a one-based node number, so callers subtract 1 to index
  // m_aNode and must first rule out 0.
  int at(int i, int j) const { return grid[j * m + i]; }
};

// The grid has twice the resolution of the cells, so that mid-side nodes have positions of their
// own. For n = 2 it is 5 x 5: 9 cell corners, 12 mid-sides and 4 cell centres. Quad8 gets 9 + 12 =
// 21 nodes, the other kinds 9, and the centres stay 0.
PlateMesh make_plate_mesh(Plate kind, int n, double a, double t, double skew = 0) {
  PlateMesh pm;
  pm.n = n;
  pm.m = 2 * n + 1;
  pm.grid.assign(pm.m * pm.m, 0);
  const bool quadratic = kind == Plate::Quad8;
  for (int j = 0; j < pm.m; ++j)
    for (int i = 0; i < pm.m; ++i) {
      const bool corner = i % 2 == 0 && j % 2 == 0;
      const bool midside = (i + j) % 2 == 1;
      if (!(corner || (quadratic && midside))) continue;
      const double y = a * j / (2 * n);
      AddNode(*pm.fem, a * i / (2 * n) + skew * y, y);
      // The size after the append is the one-based number of the node just added, so numbers run
      // along each row and then upward.
      pm.grid[j * pm.m + i] = int(pm.fem->m_aNode.size());
    }
  auto add = [&](const std::vector<int>& nodes) {
    CFemElement* e = make_plate(kind, t, nodes);
    e->m_nNumber = int(pm.fem->m_aElement.size()) + 1;
    pm.fem->m_aElement.push_back(e);
    // The link from node back to element is what lets a test go from the centre node to a triangle
    // that touches it.
    for (int nn : nodes) pm.fem->m_aNode[nn - 1]->m_aElement.push_back(e);
  };
  for (int cj = 0; cj < n; ++cj)
    for (int ci = 0; ci < n; ++ci) {
      // Cell ci spans grid columns 2ci to 2ci + 2, with its mid-side column between them: cell 1
      // has corners in columns 2 and 4 and mid-sides in column 3.
      const int i = 2 * ci, j = 2 * cj;
      const int p00 = pm.at(i, j), p10 = pm.at(i + 2, j), p11 = pm.at(i + 2, j + 2), p01 = pm.at(i, j + 2);
      if (kind == Plate::Tri3) {
        add({p00, p10, p11});
        add({p00, p11, p01});
      } else if (kind == Plate::Quad4) {
        add({p00, p10, p11, p01});
      } else {
        // Corners come first, counter-clockwise, then the mid-sides of the bottom, right, top and
        // left edges. With n = 1 the nodes are numbered 1 2 3, 4 5 and 6 7 8 by rows, and the
        // element reads 1, 3, 8, 6, 2, 5, 7, 4.
        add({p00, p10, p11, p01, pm.at(i + 1, j), pm.at(i + 2, j + 1), pm.at(i + 1, j + 2), pm.at(i, j + 1)});
      }
    }
  return pm;
}

// Works on grid indices, not coordinates, so it also holds for a leaning mesh.
bool on_boundary(const PlateMesh& pm, int i, int j) { return i == 0 || j == 0 || i == pm.m - 1 || j == pm.m - 1; }

// Centre deflection times D / (q a^4) of the square plate under uniform q.
double square_plate_coefficient(Plate kind, int n, bool clamped, double t = 1.0) {
  const double a = 1, q = 1;
  PlateMesh pm = make_plate_mesh(kind, n, a, t);
  for (int j = 0; j < pm.m; ++j)
    for (int i = 0; i < pm.m; ++i) {
      // Positions without a node hold 0 and must be skipped before the number is turned into an
      // index.
      if (!pm.at(i, j) || !on_boundary(pm, i, j)) continue;
      CFemNode* node = pm.fem->m_aNode[pm.at(i, j) - 1];
      node->AddYueShu(0, FEM_YUESHU_FIXED, 0);
      // Simple support: the edge stays straight, so its own slope is held.
      if (clamped || i == 0 || i == pm.m - 1) node->AddYueShu(1, FEM_YUESHU_FIXED, 0);
      // Unknown 1 is wy and unknown 2 is -wx. Along x = 0 and x = a the deflection is zero for
      // every y, so wy is held; along y = 0 and y = a the same argument holds wx. A corner node
      // belongs to two edges and gets both. A clamped edge holds both slopes everywhere.
      if (clamped || j == 0 || j == pm.m - 1) node->AddYueShu(2, FEM_YUESHU_FIXED, 0);
    }
  for (CFemElement* e : pm.fem->m_aElement) {
    switch (kind) {
      case Plate::Tri3: { auto* l = new CPlateTri3_MianLoad; l->q = q; e->AddLoad(l); break; }
      case Plate::Quad4: { auto* l = new CPlateQua4_MianLoad; l->q = q; e->AddLoad(l); break; }
      case Plate::Quad8: { auto* l = new CPlateQua8Thick_MianLoad; l->q = q; e->AddLoad(l); break; }
    }
  }
  // A failed solve gives NAN, which makes every later comparison false, so it cannot pass as a
  // result.
  if (!pm.fem->SetNodeInElement() || !pm.fem->Calculate()) return NAN;
  double c[1] = {1};
  pm.fem->Out_Disp(c);
  // D goes with the cube of the thickness: 1000 for t = 1, 1 for t = 0.1 and 0.001 for t = 0.01.
  const double D = kE * t * t * t / (12 * (1 - kNu * kNu));
  // The grid point (n, n) is a cell corner only for even n. For odd n it is the middle of a cell,
  // where no node exists, so n must be even here.
  return pm.fem->m_aNode[pm.at(n, n) - 1]->m_dDisp[0] * D / (q * a * a * a * a);
}

// The triangle's tabulated values (all diagonals one way).
struct TableCase { int n; bool clamped; double coefficient; };
class PlateTriTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(PlateTriTable, CentreDeflectionOfTheSquarePlate) {
  const TableCase c = GetParam();
  // The table has six decimals, so rounding alone can account for 5e-7; the tolerance leaves a
  // little room above that.
  EXPECT_NEAR(square_plate_coefficient(Plate::Tri3, c.n, c.clamped), c.coefficient, 6e-7);
}

INSTANTIATE_TEST_SUITE_P(Meshes, PlateTriTable,
                         ::testing::Values(TableCase{4, false, 0.004029}, TableCase{8, false, 0.004058},
                                           TableCase{12, false, 0.004061}, TableCase{4, true, 0.001169},
                                           TableCase{8, true, 0.001243}, TableCase{12, true, 0.001256}));

// Every plate element converges toward Timoshenko's 0.00126 q a^4 / D for the
// clamped square plate as its mesh is refined.
struct ConvergenceCase { Plate kind; int coarse, fine; double t; double tolerance; };
class ClampedPlateConvergence : public ::testing::TestWithParam<ConvergenceCase> {};

// Refinement has to bring the result closer to the target and also inside the tolerance. For the
// triangle, the table gives 0.001169 at n = 4 and 0.001256 at n = 12: the error falls from
// 0.000091 to 0.000004, and 0.001256 / 0.00126 = 0.997 is within 0.005.
TEST_P(ClampedPlateConvergence, ApproachesTimoshenko) {
  const ConvergenceCase c = GetParam();
  const double target = 0.00126;
  const double coarse = square_plate_coefficient(c.kind, c.coarse, true, c.t);
  const double fine = square_plate_coefficient(c.kind, c.fine, true, c.t);
  ASSERT_FALSE(std::isnan(coarse));
  ASSERT_FALSE(std::isnan(fine));
  EXPECT_LT(std::fabs(fine - target), std::fabs(coarse - target));
  EXPECT_NEAR(fine / target, 1, c.tolerance);
}

std::string convergence_name(const ::testing::TestParamInfo<ConvergenceCase>& info) {
  return plate_name(info.param.kind);
}

// Quad8 runs at t = 0.01 because the target is a thin-plate value and this element adds shear
// deformation; at t = 0.1 it is expected near 0.00150 instead.
INSTANTIATE_TEST_SUITE_P(Elements, ClampedPlateConvergence,
                         ::testing::Values(ConvergenceCase{Plate::Tri3, 4, 12, 1.0, 0.005},
                                           ConvergenceCase{Plate::Quad4, 4, 12, 1.0, 0.01},
                                           ConvergenceCase{Plate::Quad8, 4, 12, 0.01, 0.01}),
                         convergence_name);

// A thick clamped plate (t = a / 10) deflects more than the thin-plate value
// by its shear deformation: the Reissner-Mindlin solution is 0.00150 q a^4 / D.
TEST(PlateQuad8ThickElement, ShearDeformationOfAThickPlate) {
  // 0.00150 is about 19 percent above the thin value 0.00126, so the 1 percent band clearly tells
  // the two theories apart.
  EXPECT_NEAR(square_plate_coefficient(Plate::Quad8, 6, true, 0.1) / 0.00150, 1, 0.01);
}

TEST(PlateTriElement, SimplySupportedCentreMomentMatchesTheClassicalValue) {
  const int n = 12;
  // With side and load both 1, q a^2 is 1 and the moments can be compared with the coefficient
  // 0.0479 directly.
  PlateMesh pm = make_plate_mesh(Plate::Tri3, n, 1, 1);
  // Steps of 2 visit only cell corners, which all carry nodes in a triangle mesh, so no test for 0
  // is needed.
  for (int j = 0; j < pm.m; j += 2)
    for (int i = 0; i < pm.m; i += 2) {
      if (!on_boundary(pm, i, j)) continue;
      CFemNode* node = pm.fem->m_aNode[pm.at(i, j) - 1];
      node->AddYueShu(0, FEM_YUESHU_FIXED, 0);
      if (i == 0 || i == pm.m - 1) node->AddYueShu(1, FEM_YUESHU_FIXED, 0);
      if (j == 0 || j == pm.m - 1) node->AddYueShu(2, FEM_YUESHU_FIXED, 0);
    }
  for (CFemElement* e : pm.fem->m_aElement) {
    auto* l = new CPlateTri3_MianLoad;
    l->q = 1;
    e->AddLoad(l);
  }
  ASSERT_TRUE(pm.fem->SetNodeInElement());
  ASSERT_TRUE(pm.fem->Calculate());
  double c[1] = {1};
  pm.fem->Out_Disp(c);
  CFemNode* centre = pm.fem->m_aNode[pm.at(n, n) - 1];
  // The cast is valid because this mesh holds nothing but CElePlateTri3, and the list is filled
  // because make_plate_mesh registers elements with their nodes.
  auto* tri = static_cast<CElePlateTri3*>(centre->m_aElement[0]);
  double M[3];
  tri->GetMidNeiLiEven(M, centre->m_dX, centre->m_dY);
  EXPECT_NEAR(M[0], 0.0479, 0.0479 * 0.03);
  EXPECT_NEAR(M[1], 0.0479, 0.0479 * 0.03);
  // The two bending moments agree by the symmetry of the square, and the twisting moment vanishes
  // at its centre.
  EXPECT_NEAR(M[2], 0, 1e-3);
}

// ---- constant-curvature patches ----------------------------------------------------------

// w = 0.5 x^2 - 0.3 x y + 0.2 y^2 + 0.1 x - 0.05 y + 0.01
void curved(double x, double y, double& w, double& wx, double& wy) {
  w = 0.5 * x * x - 0.3 * x * y + 0.2 * y * y + 0.1 * x - 0.05 * y + 0.01;
  wx = x - 0.3 * y + 0.1;
  wy = -0.3 * x + 0.4 * y - 0.05;
}

class PlatePatch : public ::testing::TestWithParam<Plate> {};

// Only the boundary nodes are given the values of curved(), and no load is applied. A field with
// constant curvature is then in equilibrium by itself, so the solution must reproduce it at the
// free inner nodes and give the same moments in every element.
TEST_P(PlatePatch, QuadraticDeflectionGivesConstantMoments) {
  const Plate kind = GetParam();
  const double t = kind == Plate::Quad8 ? 0.05 : 0.3;
  std::unique_ptr<CFemModel> fem;
  std::vector<bool> boundary;
  if (kind == Plate::Tri3) {
    // The distorted patch of the plane elements, as plate triangles.
    const PatchMesh m = make_patch(Kind::Tri3);
    fem = std::make_unique<CFemModel>(3, kPlateKinds);
    // Scaling by 10 makes the patch 2.4 x 1.2.
    for (size_t i = 0; i < m.x.size(); ++i) AddNode(*fem, m.x[i] * 10, m.y[i] * 10);
    boundary.assign(m.x.size(), false);
    for (int b : m.boundary) boundary[b] = true;
    for (const auto& e : m.elements) {
      std::vector<int> nodes;
      // PatchMesh counts nodes from 0, the model from 1.
      for (int nn : e) nodes.push_back(nn + 1);
      fem->m_aElement.push_back(make_plate(kind, t, nodes));
    }
  } else {
    // Parallelogram cells: the quadrilaterals pass exactly on these.
    PlateMesh pm = make_plate_mesh(kind, 3, 2.4, t, 0.35);
    boundary.assign(pm.fem->m_aNode.size(), false);
    for (int j = 0; j < pm.m; ++j)
      for (int i = 0; i < pm.m; ++i)
        if (pm.at(i, j) && on_boundary(pm, i, j)) boundary[pm.at(i, j) - 1] = true;
    // The grid is lost with pm at the end of this block, which is why boundary was filled by node
    // index beforehand.
    fem = std::move(pm.fem);
  }
  for (size_t i = 0; i < fem->m_aNode.size(); ++i) {
    if (!boundary[i]) continue;
    CFemNode* n = fem->m_aNode[i];
    double w, wx, wy;
    curved(n->m_dX, n->m_dY, w, wx, wy);
    n->AddYueShu(0, FEM_YUESHU_GIVEN, w);
    n->AddYueShu(1, FEM_YUESHU_GIVEN, wy);
    // The third unknown is the negative x slope; the sign must match the check on m_dDisp[2]
    // below.
    n->AddYueShu(2, FEM_YUESHU_GIVEN, -wx);
  }
  ASSERT_TRUE(fem->SetNodeInElement());
  ASSERT_TRUE(fem->Calculate());
  double c[1] = {1};
  fem->Out_Disp(c);
  for (CFemNode* n : fem->m_aNode) {
    double w, wx, wy;
    curved(n->m_dX, n->m_dY, w, wx, wy);
    EXPECT_NEAR(n->m_dDisp[0], w, 1e-10);
    EXPECT_NEAR(n->m_dDisp[1], wy, 1e-10);
    EXPECT_NEAR(n->m_dDisp[2], -wx, 1e-10);
  }
  const double D = kE * t * t * t / (12 * (1 - kNu * kNu));
  // These are the second derivatives of curved() and must change together with its coefficients.
  const double wxx = 1, wyy = 0.4, wxy = -0.3;
  // For t = 0.3, D is 27, which gives Mx = -27 * 1.12 = -30.24, My = -27 * 0.7 = -18.9 and Mxy =
  // 27 * 0.7 * 0.3 = 5.67.
  const double Mx = -D * (wxx + kNu * wyy), My = -D * (wyy + kNu * wxx), Mxy = -D * (1 - kNu) * wxy;
  for (CFemElement* e : fem->m_aElement) {
    // Room for three moments at each of three corners, as the triangle returns them; the
    // quadrilaterals fill only the first three, for the middle of the element.
    double M[9];
    int corners = 1;
    switch (kind) {
      case Plate::Tri3: static_cast<CElePlateTri3*>(e)->GetNodeNeiLi(M); corners = 3; break;
      // CElePlateQua4 reports the twisting moment with the opposite sign to the other two classes,
      // so it is turned before the common comparison.
      case Plate::Quad4: static_cast<CElePlateQua4*>(e)->GetMidNeiLi(M); M[2] = -M[2]; break;
      case Plate::Quad8: static_cast<CElePlateQua8Thick*>(e)->GetMidNeiLi(M); break;
    }
    for (int k = 0; k < corners; ++k) {
      EXPECT_NEAR(M[3 * k], Mx, 1e-8 * D);
      EXPECT_NEAR(M[3 * k + 1], My, 1e-8 * D);
      EXPECT_NEAR(M[3 * k + 2], Mxy, 1e-8 * D);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, PlatePatch, ::testing::Values(Plate::Tri3, Plate::Quad4, Plate::Quad8),
                         [](const ::testing::TestParamInfo<Plate>& info) { return plate_name(info.param); });

// ---- result queries ----------------------------------------------------------------------------

struct TwoTriangles {
  // The elements and nodes point at each other inside this struct, so an object must be used where
  // it was built and not copied.
  CFemNode n[4];
  CElePlateTri3 a, b;
  TwoTriangles() {
    const double xy[4][2] = {{0, 0}, {2, 0}, {2, 1.5}, {0.2, 1.6}};
    for (int i = 0; i < 4; ++i) {
      n[i].m_dX = xy[i][0];
      n[i].m_dY = xy[i][1];
    }
    a.m_aNodeNumber = {1, 2, 3};
    b.m_aNodeNumber = {1, 3, 4};
    // Node pointers are set by hand in the order of m_aNodeNumber, as no model is there to resolve
    // the numbers.
    for (int i : {0, 1, 2}) a.m_aNode.push_back(&n[i]);
    for (int i : {0, 2, 3}) b.m_aNode.push_back(&n[i]);
    for (auto* e : {&a, &b}) {
      e->m_dE = kE;
      e->m_dMu = kNu;
      // Averaging at a node depends on these back links: nodes 1 and 3 list both triangles, nodes
      // 2 and 4 just one.
      for (CFemNode* node : e->m_aNode) node->m_aElement.push_back(e);
    }
    // Displacements that bend the two triangles differently.
    const double d[4][3] = {{0, 0.01, -0.02}, {0.03, 0.0, 0.01}, {-0.01, 0.02, 0.0}, {0.02, -0.01, 0.03}};
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 3; ++k) n[i].m_dDisp[k] = d[i][k];
  }
};

TEST(PlateTriElement, AveragedMomentsAndInterpolatedDeflection) {
  TwoTriangles m;
  double Ma[9], Mb[9], Even[9];
  m.a.GetNodeNeiLi(Ma);
  m.b.GetNodeNeiLi(Mb);
  m.a.GetNodeNeiLiEven(Even);
  // Node 1 is corner 1 of both; node 3 is corner 3 of a and corner 2 of b.
  for (int r = 0; r < 3; ++r) {
    EXPECT_NEAR(Even[r], (Ma[r] + Mb[r]) / 2, 1e-12);
    EXPECT_NEAR(Even[6 + r], (Ma[6 + r] + Mb[3 + r]) / 2, 1e-12);
    EXPECT_NEAR(Even[3 + r], Ma[3 + r], 1e-12);  // node 2 belongs to a alone
  }
  double w[3];
  m.a.GetMidWeiYi(w, 2, 0);
  EXPECT_NEAR(w[0], 0.03, 1e-15);
  // This is the centroid of a: (0 + 2 + 2) / 3 = 4/3 and (0 + 0 + 1.5) / 3 = 0.5. Linear
  // interpolation there is the plain mean of the corner values, here 0.02 / 3 for the deflection.
  m.a.GetMidWeiYi(w, 4.0 / 3, 0.5);
  EXPECT_NEAR(w[0], (0 + 0.03 - 0.01) / 3, 1e-15);
  EXPECT_NEAR(w[1], (0.01 + 0 + 0.02) / 3, 1e-15);
  double mid[3];
  m.a.GetMidNeiLi(mid, 4.0 / 3, 0.5);
  EXPECT_NEAR(mid[0], (Ma[0] + Ma[3] + Ma[6]) / 3, 1e-12);
  EXPECT_DOUBLE_EQ(m.a.GetMaxDisp(), 0.03);
  EXPECT_EQ(m.a.DxfType2NeiLiIndex(6), 2);
  EXPECT_EQ(m.a.DxfType2NeiLiIndex(9), 1);
  EXPECT_EQ(m.a.DxfType2NeiLiIndex(7), 0);
}

TEST(PlateQuadElements, LargestValuesAndDisplayScale) {
  CElePlateQua4 q;
  CFemNode n[4];
  const double d[4][3] = {{0.002, 0.01, 0}, {-0.005, 0, 0.004}, {0.001, 0, 0}, {0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 3; ++k) n[i].m_dDisp[k] = d[i][k];
    q.m_aNode.push_back(&n[i]);
  }
  // The largest value is a rotation, 0.01 at the first node; the largest deflection is only 0.005,
  // so all three components take part.
  EXPECT_DOUBLE_EQ(q.GetMaxDisp(), 0.01);
  EXPECT_DOUBLE_EQ(q.m_dScale, 200);
  for (double P : {-12.5, 8.0}) {
    auto* l = new CPlateQua4_DianLoad;
    l->P = P;
    q.AddLoad(l);
  }
  auto* xl = new CPlateQua4_XianLoad;
  xl->qa = -3;
  xl->qb = 7;
  q.AddLoad(xl);
  // The load is compared by magnitude: -12.5 wins over 8 and is returned as positive.
  EXPECT_EQ(q.GetMaxJiZhongLi(), 12.5);
  EXPECT_EQ(q.GetMaxXianLi(), 3);
  CElePlateQua8Thick q8;
  EXPECT_EQ(q8.m_dShear, 1.2);
  EXPECT_EQ(q8.m_dT, 1.0);
}

// ---- records -------------------------------------------------------------------------------

std::vector<unsigned char> record_of(CFemElement& e) {
  TempPath tmp("plate_record.bin");
  FILE* fp = std::fopen(tmp.path.c_str(), "wb");
  e.SaveData(fp);
  // The file must be closed before it is read, or buffered bytes could be absent from the record.
  std::fclose(fp);
  return ReadBytes(tmp.path);
}

// Loads the bytes into a new Ele through a temporary file. The element is returned even when
// LoadData reports a failure, so a caller can see what was kept; the return code goes to result if
// one is given.
template <class Ele>
std::unique_ptr<Ele> read_back(const std::vector<unsigned char>& bytes, int* result = nullptr) {
  TempPath tmp("plate_record_in.bin");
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

TEST(PlateElementRecords, RoundTripsKeepNodesThicknessAndLineLoads) {
  CElePlateTri3 tri;
  tri.m_dK = 3;
  tri.m_aNodeNumber = {3, 1, 2};
  tri.AddLoad(new CPlateTri3_MianLoad);
  tri.AddLoad(new CPlateTri3_XianLoad);
  tri.AddLoad(new CPlateTri3_DianLoad);
  const auto bt = record_of(tri);
  // Writing the loaded element again and comparing bytes covers all that the record holds without
  // naming each field. It cannot show a value that was never written, so some fields are also
  // checked directly below.
  EXPECT_EQ(record_of(*read_back<CElePlateTri3>(bt)), bt);

  CElePlateQua4 q4;
  q4.m_aNodeNumber = {1, 2, 3, 4};
  auto* xl = new CPlateQua4_XianLoad;
  xl->xs[1] = 2.5;
  xl->ys[1] = 1.25;
  xl->c = 0.5;
  q4.AddLoad(xl);
  q4.AddLoad(new CPlateQua4_MianLoad);
  const auto b4 = record_of(q4);
  int result = 0;
  auto q4back = read_back<CElePlateQua4>(b4, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(record_of(*q4back), b4);
  // The line load was added first, and index 0 relies on records keeping the order of loads.
  EXPECT_EQ(static_cast<CPlateQua4_XianLoad*>(q4back->m_aLoad[0])->ys[1], 1.25);

  CElePlateQua8Thick q8;
  q8.m_aNodeNumber = {11, 12, 13, 14, 15, 16, 17, 18};
  q8.m_dT = 0.35;
  q8.AddLoad(new CPlateQua8Thick_DianLoad);
  const auto b8 = record_of(q8);
  auto q8back = read_back<CElePlateQua8Thick>(b8);
  EXPECT_EQ(record_of(*q8back), b8);
  EXPECT_EQ(q8back->m_aNodeNumber, q8.m_aNodeNumber);
  EXPECT_EQ(q8back->m_dT, 0.35);
}

TEST(PlateElementRecords, ForeignLoadsAreReportedWithTheClassMessage) {
  struct Case { std::unique_ptr<CFemElement> element; const char* message; };
  auto tri = std::make_unique<CElePlateTri3>();
  tri->m_nNumber = 4;
  tri->AddLoad(new CPlateTri3_MianLoad);
  tri->AddLoad(new CPlateQua4_DianLoad);
  auto q4 = std::make_unique<CElePlateQua4>();
  q4->m_nNumber = 9;
  q4->AddLoad(new CPlateQua8Thick_MianLoad);
  // The log is shared, so messages from earlier work must go before the two expected here are
  // counted.
  ClearMessageLog();
  int r = -1;
  auto back = read_back<CElePlateTri3>(record_of(*tri), &r);
  EXPECT_EQ(r, 0);
  // The load read before the foreign one stays on the element, although LoadData returns 0.
  EXPECT_EQ(back->m_aLoad.size(), 1u);
  read_back<CElePlateQua4>(record_of(*q4), &r);
  EXPECT_EQ(r, 0);
  const auto log = MessageLog();
  ASSERT_EQ(log.size(), 2u);
  // Loads are counted from 1 in the message, so the one at index 1 is reported as number 2. The
  // texts are compared byte for byte, class name included.
  EXPECT_STREQ(log[0].text, "读入第4号CElePlateTri3的第2个荷载时类型错误 !");
  EXPECT_STREQ(log[1].text, "读入第9号CElePlateQua4Qua4的第1个荷载时类型错误 !");
}

// A whole plate model written to its file and read back: the same bytes and
// the same solution.
TEST(PlateModelFile, WrittenAndReadBackGivesTheSameBytesAndSolution) {
  for (Plate kind : {Plate::Tri3, Plate::Quad4, Plate::Quad8}) {
    PlateMesh pm = make_plate_mesh(kind, 2, 1, 0.2);
    // Nodes on the edges x = 0 and x = 1 are clamped. Exact comparison works because a * i / (2n)
    // gives exactly 0 and 1 at the two ends.
    for (CFemNode* n : pm.fem->m_aNode)
      if (n->m_dX == 0 || n->m_dX == 1)
        for (int p = 0; p < 3; ++p) n->AddYueShu(p, FEM_YUESHU_FIXED, 0);
    const double P[6] = {-3, 0, 0, 0, 0, 0};
    pm.fem->m_aNode[pm.at(2, 2) - 1]->AddLoad(1, P);
    TempPath a("plate_model_a.bin"), b("plate_model_b.bin");
    FILE* fp = std::fopen(a.path.c_str(), "wb");
    ASSERT_EQ(pm.fem->SaveData(fp), 1);
    std::fclose(fp);
    // The new model is built with the same unknowns per node as the one that was saved.
    CFemModel back(3, kPlateKinds);
    fp = std::fopen(a.path.c_str(), "rb");
    ASSERT_EQ(back.LoadData(fp), 1) << plate_name(kind);
    std::fclose(fp);
    fp = std::fopen(b.path.c_str(), "wb");
    ASSERT_EQ(back.SaveData(fp), 1);
    std::fclose(fp);
    EXPECT_EQ(ReadBytes(a.path), ReadBytes(b.path)) << plate_name(kind);
    double c[1] = {1};
    ASSERT_TRUE(pm.fem->SetNodeInElement() && pm.fem->Calculate());
    pm.fem->Out_Disp(c);
    ASSERT_TRUE(back.SetNodeInElement() && back.Calculate());
    back.Out_Disp(c);
    const int centre = pm.at(2, 2) - 1;
    // A negative deflection under the load of -3 shows that the solution is not zero, which would
    // make the equality below hold for no good reason.
    EXPECT_LT(pm.fem->m_aNode[centre]->m_dDisp[0], 0);
    // Exact equality is expected because both models hold the same data and go through the same
    // steps.
    EXPECT_EQ(back.m_aNode[centre]->m_dDisp[0], pm.fem->m_aNode[centre]->m_dDisp[0]) << plate_name(kind);
  }
}

}  // namespace
