// The eight-node thick shell: rigid-body modes of a curved shell, the exact
// bending and membrane energies of a flat one, pressure along the normal,
// membrane and bending patches solved by the engine (flat and tilted), and its
// record and its plan drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "drawkit3d/messages.h"
#include "fem_test_util.h"
#include "meshx/shell_element.h"
#include "meshx/shell_quad8.h"
#include "test_plane_draw_support.h"

namespace {

constexpr double kXi[8] = {-1, 1, 1, -1, 0, 1, 0, -1};
constexpr double kEta[8] = {-1, -1, 1, 1, -1, 0, 1, 0};

struct Shell {
  double x[8], y[8], z[8], t[8];
};

// A doubly curved, slightly distorted element.
Shell curved_shell() {
  Shell s;
  for (int k = 0; k < 8; ++k) {
    s.x[k] = 1.0 * kXi[k] + 0.1 * kXi[k] * kEta[k];
    s.y[k] = 0.8 * kEta[k] + 0.05 * kXi[k];
    s.z[k] = 0.15 * kXi[k] * kXi[k] - 0.1 * kEta[k] * kEta[k] + 0.05 * kXi[k];
    s.t[k] = 0.2 + 0.02 * k;
  }
  return s;
}

// A flat rectangle 2 x 1.5 in the x-y plane with mid-side nodes at the middle.
Shell flat_shell(double t) {
  Shell s;
  for (int k = 0; k < 8; ++k) {
    s.x[k] = 1 + kXi[k];
    s.y[k] = 0.75 + 0.75 * kEta[k];
    s.z[k] = 0;
    s.t[k] = t;
  }
  return s;
}

double quadratic_form(const std::vector<double>& K, const double* q) {
  double e = 0;
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) e += q[i] * K[i * 40 + j] * q[j];
  return e;
}

double max_force(const std::vector<double>& K, const double* q) {
  double m = 0;
  for (int i = 0; i < 40; ++i) {
    double f = 0;
    for (int j = 0; j < 40; ++j) f += K[i * 40 + j] * q[j];
    m = std::max(m, std::fabs(f));
  }
  return m;
}

TEST(ShellFormulation, CurvedShellIsSymmetricAndRigidMotionsCostNothing) {
  Shell s = curved_shell();
  CShellQua8Thick f;
  std::vector<double> K(1600);
  ASSERT_TRUE(f.Get_Stiff(K.data(), s.x, s.y, s.z, 3e7, 0.2, s.t));
  double scale = 0;
  for (double v : K) scale = std::max(scale, std::fabs(v));
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) EXPECT_NEAR(K[i * 40 + j], K[j * 40 + i], 1e-10 * scale);
  double V3[8][3];
  ASSERT_TRUE(f.NodeNormals(s.x, s.y, s.z, V3));
  // Translations, and rotations about x, y and z: a rotation about the normal
  // does not move a fibre, so about z the fibres take (thx, thy) = -w (V3x, V3y) / V3z.
  const double omegas[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int d = 0; d < 3; ++d) {
    double q[40] = {};
    for (int k = 0; k < 8; ++k) q[5 * k + d] = 1;
    EXPECT_NEAR(max_force(K, q), 0, 1e-9 * scale) << "translation " << d;
  }
  for (const auto& om : omegas) {
    double q[40] = {};
    for (int k = 0; k < 8; ++k) {
      const double p[3] = {s.x[k], s.y[k], s.z[k]};
      q[5 * k] = om[1] * p[2] - om[2] * p[1];
      q[5 * k + 1] = om[2] * p[0] - om[0] * p[2];
      q[5 * k + 2] = om[0] * p[1] - om[1] * p[0];
      const double lam = -om[2] / V3[k][2];
      q[5 * k + 3] = om[0] + lam * V3[k][0];
      q[5 * k + 4] = om[1] + lam * V3[k][1];
    }
    EXPECT_NEAR(max_force(K, q), 0, 1e-9 * scale) << om[0] << om[1] << om[2];
  }
}

TEST(ShellFormulation, FlatShellHasThePlateAndMembraneEnergies) {
  const double E = 1e4, nu = 0.3, t = 0.5, A = 3;
  Shell s = flat_shell(t);
  std::vector<double> K(1600);
  ASSERT_TRUE(CShellQua8Thick().Get_Stiff(K.data(), s.x, s.y, s.z, E, nu, s.t));
  double q[40] = {};
  // w = x^2 / 2 with thy = -dw/dx: pure bending, E t^3 / (12 (1 - nu^2)) A.
  for (int k = 0; k < 8; ++k) {
    q[5 * k + 2] = s.x[k] * s.x[k] / 2;
    q[5 * k + 4] = -s.x[k];
  }
  EXPECT_NEAR(quadratic_form(K, q), 343.407, 1e-3);
  // u = 0.001 x: membrane energy E t A eps^2 / (1 - nu^2).
  double m[40] = {};
  for (int k = 0; k < 8; ++k) m[5 * k] = 0.001 * s.x[k];
  EXPECT_NEAR(quadratic_form(K, m), E * t * A * 1e-6 / (1 - nu * nu), 1e-10);
  // Thicknesses matter: twice as thick, eight times the bending energy.
  Shell s2 = flat_shell(2 * t);
  ASSERT_TRUE(CShellQua8Thick().Get_Stiff(K.data(), s2.x, s2.y, s2.z, E, nu, s2.t));
  EXPECT_NEAR(quadratic_form(K, q), 8 * 343.407, 1e-2);
}

TEST(ShellFormulation, PressureActsAlongTheNormalOverTheArea) {
  CShellQua8Thick f;
  double F[40];
  Shell s = flat_shell(0.3);
  f.eload_mian(F, s.x, s.y, s.z, s.t, 2);
  double sum[5] = {};
  for (int k = 0; k < 8; ++k)
    for (int d = 0; d < 5; ++d) sum[d] += F[5 * k + d];
  EXPECT_NEAR(sum[2], 2 * 3, 1e-12);
  EXPECT_NEAR(sum[0], 0, 1e-12);
  EXPECT_NEAR(sum[3] + sum[4], 0, 1e-12);
  // Tilted by 30 degrees about x: the same force, turned with the surface.
  const double c = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
  for (int k = 0; k < 8; ++k) {
    const double yy = s.y[k];
    s.y[k] = c * yy;
    s.z[k] = sn * yy;
  }
  f.eload_mian(F, s.x, s.y, s.z, s.t, 2);
  double fy = 0, fz = 0;
  for (int k = 0; k < 8; ++k) {
    fy += F[5 * k + 1];
    fz += F[5 * k + 2];
  }
  EXPECT_NEAR(fy, -6 * sn, 1e-12);
  EXPECT_NEAR(fz, 6 * c, 1e-12);
}

TEST(ShellFormulation, PointLoadIsSharedByTheShapeFunctions) {
  CShellQua8Thick f;
  double F[40];
  Shell s = flat_shell(0.3);
  ASSERT_TRUE(f.eload_dian(F, s.x, s.y, s.z, 10, 2, 0, 90));
  EXPECT_NEAR(F[5 * 1 + 1], 10, 1e-12);  // corner 2
  ASSERT_TRUE(f.eload_dian(F, s.x, s.y, s.z, 10, 0.6, 0.4, 0));
  double sx = 0;
  for (int k = 0; k < 8; ++k) sx += F[5 * k];
  EXPECT_NEAR(sx, 10, 1e-12);
  EXPECT_FALSE(f.eload_dian(F, s.x, s.y, s.z, 10, 3, 0.4, 0));
}

TEST(ShellFormulation, ShellWithAHorizontalNormalIsRefused) {
  Shell s = flat_shell(0.3);
  for (int k = 0; k < 8; ++k) {  // the element stood up in the x-z plane
    s.z[k] = s.y[k];
    s.y[k] = 0;
  }
  std::vector<double> K(1600, 1.0);
  EXPECT_FALSE(CShellQua8Thick().Get_Stiff(K.data(), s.x, s.y, s.z, 1e4, 0.3, s.t));
  for (double v : K) EXPECT_EQ(v, 0);
}

// ---- patches in the engine ----------------------------------------------------------------

// A 2 x 2 mesh of parallelogram elements (3 x 3 corner grid with mid-sides),
// mapped into space by `place` (x, y) -> (X, Y, Z).
using Place = std::function<void(double x, double y, double* p)>;
using Field = std::function<void(double x, double y, double* u5)>;

void shell_patch(const Place& place, const Field& field, double t) {
  const int kinds[5] = {0, 1, 2, 3, 4};
  CFemModel fem(5, kinds);
  const int m = 5;
  std::vector<int> id(m * m, 0);
  std::vector<std::pair<double, double>> plane;
  for (int j = 0; j < m; ++j)
    for (int i = 0; i < m; ++i) {
      if (i % 2 == 1 && j % 2 == 1) continue;
      const double y = 0.6 * j / 4.0, x = 1.2 * i / 4.0 + 0.3 * y;
      double p[3];
      place(x, y, p);
      CFemNode* n = AddNode(fem, p[0], p[1], p[2]);
      plane.push_back({x, y});
      id[j * m + i] = int(fem.m_aNode.size());
      if (i == 0 || j == 0 || i == m - 1 || j == m - 1) {
        double u[5];
        field(x, y, u);
        for (int d = 0; d < 5; ++d) n->AddYueShu(d, FEM_YUESHU_GIVEN, u[d]);
      }
    }
  for (int cj = 0; cj < 2; ++cj)
    for (int ci = 0; ci < 2; ++ci) {
      const int i = 2 * ci, j = 2 * cj;
      auto at = [&](int a, int b) { return id[(j + b) * m + i + a]; };
      auto* e = new CEleShellQua8Thick;
      e->m_dE = 2e6;
      e->m_dMu = 0.25;
      for (double& tk : e->m_dT) tk = t;
      e->m_aNodeNumber = {at(0, 0), at(2, 0), at(2, 2), at(0, 2), at(1, 0), at(2, 1), at(1, 2), at(0, 1)};
      e->m_nNumber = int(fem.m_aElement.size()) + 1;
      fem.m_aElement.push_back(e);
    }
  ASSERT_TRUE(fem.SetNodeInElement());
  ASSERT_TRUE(fem.Calculate());
  double c[1] = {1};
  fem.Out_Disp(c);
  for (size_t k = 0; k < fem.m_aNode.size(); ++k) {
    double u[5];
    field(plane[k].first, plane[k].second, u);
    for (int d = 0; d < 5; ++d) EXPECT_NEAR(fem.m_aNode[k]->m_dDisp[d], u[d], 1e-11) << "node " << k << " dof " << d;
  }
}

TEST(ShellPatch, FlatMembraneStrain) {
  shell_patch([](double x, double y, double* p) { p[0] = x; p[1] = y; p[2] = 0; },
              [](double x, double y, double* u) {
                u[0] = 1e-3 * (1 + 2 * x - y); u[1] = 1e-3 * (0.5 * x + 3 * y); u[2] = 0; u[3] = 0; u[4] = 0;
              },
              0.1);
}

TEST(ShellPatch, FlatConstantCurvature) {
  // w = 0.5 x^2 - 0.3 x y + 0.2 y^2 with the fibres normal to it.
  shell_patch([](double x, double y, double* p) { p[0] = x; p[1] = y; p[2] = 0; },
              [](double x, double y, double* u) {
                u[0] = u[1] = 0;
                u[2] = 1e-3 * (0.5 * x * x - 0.3 * x * y + 0.2 * y * y);
                u[3] = 1e-3 * (-0.3 * x + 0.4 * y);  // dw/dy
                u[4] = -1e-3 * (x - 0.3 * y);        // -dw/dx
              },
              0.05);
}

TEST(ShellPatch, TiltedMembraneStrain) {
  // The patch turned by 30 degrees about x: an in-surface linear field.
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  shell_patch([&](double x, double y, double* p) { p[0] = x; p[1] = c * y; p[2] = s * y; },
              [&](double x, double y, double* u) {
                const double a = 1e-3 * (1 + 2 * x - y), b = 1e-3 * (0.5 * x + 3 * y);
                u[0] = a; u[1] = c * b; u[2] = s * b; u[3] = 0; u[4] = 0;
              },
              0.1);
}

TEST(ShellElement, RecordKeepsThicknessesNodesAndLoads) {
  CEleShellQua8Thick e;
  e.m_nNumber = 5;
  e.m_dE = 3e7;
  e.m_dThird = 25;
  for (int k = 0; k < 8; ++k) e.m_dT[k] = 0.2 + 0.01 * k;
  e.m_aNodeNumber = {1, 2, 3, 4, 5, 6, 7, 8};
  auto* p = new CShellQua8Thick_DianLoad;
  p->P = 4; p->angle = 30;
  e.AddLoad(p);
  auto* q = new CShellQua8Thick_MianLoad;
  q->q = -7;
  e.AddLoad(q);
  TempPath a("shell_a.bin"), b("shell_b.bin");
  FILE* fp = std::fopen(a.path.c_str(), "wb");
  ASSERT_EQ(e.SaveData(fp), 1);
  std::fclose(fp);
  CEleShellQua8Thick back;
  fp = std::fopen(a.path.c_str(), "rb");
  ASSERT_EQ(back.LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(back.m_dT[7], 0.27);
  EXPECT_EQ(back.m_aNodeNumber, e.m_aNodeNumber);
  ASSERT_EQ(back.m_aLoad.size(), 2u);
  EXPECT_EQ(static_cast<CShellQua8Thick_MianLoad*>(back.m_aLoad[1])->q, -7);
  fp = std::fopen(b.path.c_str(), "wb");
  back.SaveData(fp);
  std::fclose(fp);
  EXPECT_EQ(ReadBytes(a.path), ReadBytes(b.path));
}

TEST(ShellDraw, PlanOutlineThroughAllNodesAndPressureValue) {
  CFemNode n[8];
  CEleShellQua8Thick e;
  const double xy[8][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}};
  for (int i = 0; i < 8; ++i) {
    n[i].m_dX = xy[i][0];
    n[i].m_dY = xy[i][1];
    e.m_aNode.push_back(&n[i]);
  }
  e.m_nNumber = 2;
  auto* q = new CShellQua8Thick_MianLoad;
  q->q = 8;
  e.AddLoad(q);
  float p[3] = {0.1f, 0.2f, 0};
  auto s = canvas();
  e.DrawDXF(0, s.get(), p);
  Drawn d = drawn(*s);
  EXPECT_EQ(d.lines.size(), 8u);
  EXPECT_TRUE(has_line(d, 1000, 0, 2000, 0));
  EXPECT_NE(d.text("(2)"), nullptr);
  auto s2 = canvas();
  e.DrawDXF(2, s2.get(), p);
  EXPECT_NE(drawn(*s2).text("8.00"), nullptr);
}

}  // namespace
