// Beams against closed forms: cantilevers and simply supported beams in the
// plane frame, the grillage and the space frame under point, uniform and
// trapezoidal loads; hinges; the grillage point torque; formulation values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "drawkit3d/messages.h"
#include "fem_test_util.h"
#include "meshx/beam_formulation.h"
#include "meshx/ele_beam2d.h"
#include "meshx/ele_beam3d.h"

namespace {

constexpr double kL = 4.0, kE = 2e8, kI = 3e-4, kA = 0.05, kG = 8e7, kIt = 5e-4;

enum Kind { kFrame, kGrillage, kSpaceY, kSpaceZ };
enum Support { kCantilever, kSimple };
enum Load { kPoint, kUniform, kTrapezoid };

struct BeamCase {
  const char* name;
  Kind kind;
  Support support;
  Load load;
};

// Closed forms (Roark, table 8.1): deflection at the tip (cantilever) or at
// mid-span (simple beam) and the left support's share of the load.
constexpr double kP = 12.0, kQ1 = 5.0, kQ2 = 11.0;
double Expected(Support s, Load l, double* left) {
  const double EI = kE * kI, L = kL, L3 = L * L * L, L4 = L3 * L;
  const double q1 = l == kUniform ? kQ1 : kQ1, q2 = l == kUniform ? kQ1 : kQ2;
  if (s == kCantilever) {
    if (l == kPoint) return *left = kP, kP * L3 / (3 * EI);
    *left = (q1 + q2) * L / 2;
    return q1 * L4 / (8 * EI) + (q2 - q1) * 11 * L4 / (120 * EI);
  }
  if (l == kPoint) return *left = kP / 2, kP * L3 / (48 * EI);
  *left = q1 * L / 2 + (q2 - q1) * L / 6;
  return 5 * q1 * L4 / (384 * EI) + 5 * (q2 - q1) * L4 / (768 * EI);
}

// One element from (0,0,0) to (L,0,0); the load acts transversally in the
// direction that makes the bending stiffness E·kI.
struct OneBeam {
  std::unique_ptr<CFemBase> fem;
  CFemElement* el = nullptr;
  Kind kind;
  double factors[1] = {1};

  OneBeam(Kind k, Support s, Load l) : kind(k) {
    if (k == kFrame) fem = std::make_unique<CFemV2D>();
    else if (k == kGrillage) fem = std::make_unique<CFemH2D>();
    else fem = std::make_unique<CFem3D>();
    AddNode(*fem, 0);
    AddNode(*fem, kL);
    const double q1 = kQ1, q2 = l == kUniform ? kQ1 : kQ2;
    const double a = s == kCantilever ? kL : kL / 2;
    if (k == kFrame) {
      auto* b = new CEleBeamV2D;
      b->m_fA = kA, b->m_fI = kI, b->m_fE = kE;
      if (l == kPoint) {
        auto* p = new CBeamV2D_JiZhongLoad;
        p->m_fP = kP, p->m_fPos = a;
        b->AddLoad(p);
      } else {
        auto* q = new CBeamV2D_FenBuLoad;
        q->m_fQ1 = q1, q->m_fQ2 = q2, q->m_fLen = kL;
        b->AddLoad(q);
      }
      b->m_nNodeID[0] = 1, b->m_nNodeID[1] = 2;
      el = b;
    } else if (k == kGrillage) {
      auto* b = new CEleBeamH2D;
      b->m_fIy = kI, b->m_fE = kE, b->m_fG = kG, b->m_fIt = kIt, b->m_fA = kA;
      if (l == kPoint) {
        auto* p = new CBeamH2D_JiZhongLoad;
        p->m_fP = kP, p->m_fPos = a;
        b->AddLoad(p);
      } else {
        auto* q = new CBeamH2D_FenBuLoad;
        q->m_fQ1 = q1, q->m_fQ2 = q2, q->m_fLen = kL;
        b->AddLoad(q);
      }
      b->m_nNodeID[0] = 1, b->m_nNodeID[1] = 2;
      el = b;
    } else {
      auto* b = new CEleBeam3D;
      b->m_fA = kA, b->m_fE = kE, b->m_fG = kG, b->m_fIt = kIt;
      b->m_fIy = k == kSpaceZ ? kI : 7 * kI;
      b->m_fIz = k == kSpaceY ? kI : 7 * kI;
      const int dir = k == kSpaceY ? 1 : 2;
      if (l == kPoint) {
        auto* p = new CBeam3D_JiZhongLoad;
        p->m_fP[dir] = kP, p->m_fPos = a;
        b->AddLoad(p);
      } else {
        auto* q = new CBeam3D_FenBuLoad;
        q->m_fQ1[dir] = q1, q->m_fQ2[dir] = q2, q->m_fLen = kL;
        b->AddLoad(q);
      }
      b->m_nNodeID[0] = 1, b->m_nNodeID[1] = 2;
      el = b;
    }
    fem->m_aElement.push_back(el);
    CFemNode* n1 = fem->m_aNode[0];
    CFemNode* n2 = fem->m_aNode[1];
    if (s == kCantilever) {
      for (int p = 0; p < fem->m_nFreedom; ++p) n1->AddYueShu(p, FEM_YUESHU_FIXED, 0);
    } else if (k == kFrame) {
      n1->AddYueShu(0, FEM_YUESHU_FIXED, 0), n1->AddYueShu(1, FEM_YUESHU_FIXED, 0);
      n2->AddYueShu(1, FEM_YUESHU_FIXED, 0);
    } else if (k == kGrillage) {
      for (CFemNode* n : {n1, n2}) n->AddYueShu(0, FEM_YUESHU_FIXED, 0), n->AddYueShu(1, FEM_YUESHU_FIXED, 0);
    } else {
      for (int p : {0, 1, 2, 3}) n1->AddYueShu(p, FEM_YUESHU_FIXED, 0);
      for (int p : {1, 2}) n2->AddYueShu(p, FEM_YUESHU_FIXED, 0);
    }
    fem->SetNodeInElement();
  }

  bool Solve() {
    if (!fem->Calculate()) return false;
    fem->Out_Disp(factors);
    return true;
  }

  // Deflection at x in the load's direction.
  double Deflection(double x) {
    if (kind == kFrame) {
      double o[2];
      static_cast<CEleBeamV2D*>(el)->GetMidWeiYi(o, x);
      return o[1];
    }
    if (kind == kGrillage) {
      double w;
      static_cast<CEleBeamH2D*>(el)->GetMidWeiYi(&w, x, 0);
      return w;
    }
    double o[3];
    static_cast<CEleBeam3D*>(el)->GetMidWeiYi(o, x);
    return kind == kSpaceY ? o[1] : o[2];
  }

  // The left support's transverse reaction.
  double LeftReaction() {
    double r[6];
    fem->GetNodeZhiFanLi(1, r);
    return kind == kFrame ? r[1] : kind == kGrillage ? r[0] : kind == kSpaceY ? r[1] : r[2];
  }
};

const BeamCase kCases[] = {
    {"FrameCantileverPoint", kFrame, kCantilever, kPoint},
    {"FrameCantileverUniform", kFrame, kCantilever, kUniform},
    {"FrameCantileverTrapezoid", kFrame, kCantilever, kTrapezoid},
    {"FrameSimplePoint", kFrame, kSimple, kPoint},
    {"FrameSimpleUniform", kFrame, kSimple, kUniform},
    {"FrameSimpleTrapezoid", kFrame, kSimple, kTrapezoid},
    {"GrillageCantileverPoint", kGrillage, kCantilever, kPoint},
    {"GrillageCantileverTrapezoid", kGrillage, kCantilever, kTrapezoid},
    {"GrillageSimpleUniform", kGrillage, kSimple, kUniform},
    {"GrillageSimpleTrapezoid", kGrillage, kSimple, kTrapezoid},
    {"SpaceYCantileverPoint", kSpaceY, kCantilever, kPoint},
    {"SpaceYSimpleUniform", kSpaceY, kSimple, kUniform},
    {"SpaceZCantileverUniform", kSpaceZ, kCantilever, kUniform},
    {"SpaceZSimplePoint", kSpaceZ, kSimple, kPoint},
    {"SpaceZSimpleTrapezoid", kSpaceZ, kSimple, kTrapezoid},
};

class BeamClosedForm : public ::testing::TestWithParam<BeamCase> {};

TEST_P(BeamClosedForm, DeflectionAndSupportForce) {
  const BeamCase& c = GetParam();
  OneBeam b(c.kind, c.support, c.load);
  ASSERT_TRUE(b.Solve());
  double left = 0;
  const double w = Expected(c.support, c.load, &left);
  const double at = c.support == kCantilever ? kL : kL / 2;
  EXPECT_NEAR(b.Deflection(at), w, 1e-9 * std::fabs(w) + 1e-12);
  EXPECT_NEAR(b.LeftReaction(), -left, 1e-9 * left);
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamClosedForm, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Beams, SimpleBeamMomentsAndShears) {
  OneBeam b(kFrame, kSimple, kUniform);
  ASSERT_TRUE(b.Solve());
  auto* beam = static_cast<CEleBeamV2D*>(b.el);
  double o[3];
  beam->GetMidNeiLi(o, kL / 2);
  EXPECT_NEAR(std::fabs(o[0]), kQ1 * kL * kL / 8, 1e-9);
  EXPECT_NEAR(o[1], 0.0, 1e-9);
  beam->GetMidNeiLi(o, 0);
  EXPECT_NEAR(o[0], 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(o[1]), kQ1 * kL / 2, 1e-9);
}

TEST(Beams, HingedEndsMakeAFixedBeamSimple) {
  OneBeam b(kFrame, kCantilever, kUniform);
  auto* beam = static_cast<CEleBeamV2D*>(b.el);
  beam->m_bJiao[0] = beam->m_bJiao[1] = 1;
  for (int p = 0; p < 2; ++p) b.fem->m_aNode[1]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  static_cast<CFemV2D*>(b.fem.get())->DealJiaoJie();  // nothing holds the rotations rigidly now
  ASSERT_TRUE(b.Solve());
  double o[3];
  beam->GetMidNeiLi(o, 0);
  EXPECT_NEAR(o[0], 0.0, 1e-9);
  beam->GetMidNeiLi(o, kL);
  EXPECT_NEAR(o[0], 0.0, 1e-9);
  EXPECT_NEAR(b.Deflection(kL / 2), 5 * kQ1 * std::pow(kL, 4) / (384 * kE * kI), 1e-12);
  // The released end rotations are the simple beam's qL³/24EI.
  double ue[6];
  beam->GetUe(ue);
  EXPECT_NEAR(std::fabs(ue[2]), kQ1 * std::pow(kL, 3) / (24 * kE * kI), 1e-12);
}

// A simply supported grillage beam under q, its supports taking qL/2 each,
// is what a separate ground element pushing back q at its nodes would
// leave: spread along the beam, that push cancels the load, and the beam
// carries neither shear nor moment anywhere. A push that is not the load's
// shows as the linear load's own forces, and a beam on its own foundation
// keeps its foundation's forces.
TEST(Beams, GroundPushAlongAPlainGrillageBeamCountsOnce) {
  OneBeam b(kGrillage, kSimple, kUniform);
  ASSERT_TRUE(b.Solve());
  auto* beam = static_cast<CEleBeamH2D*>(b.el);
  double bare[3];
  beam->GetMidNeiLi(bare, kL / 2);
  EXPECT_NEAR(std::fabs(bare[2]), kQ1 * kL * kL / 8, 1e-9);
  beam->m_fFanLi[0] = beam->m_fFanLi[1] = kQ1;
  for (double x : {0.0, 1e-5, kL / 4, kL / 2, kL - 1e-5, kL}) {
    double o[3];
    beam->GetMidNeiLi(o, x);
    EXPECT_NEAR(o[0], 0.0, 1e-9) << x;
    EXPECT_NEAR(o[2], 0.0, 1e-9) << x;
  }
  // Twice the load pushing back: the forces of q upward on the simple beam.
  beam->m_fFanLi[0] = beam->m_fFanLi[1] = 2 * kQ1;
  double o[3];
  beam->GetMidNeiLi(o, kL / 2);
  EXPECT_NEAR(o[2], -bare[2], 1e-9);
  beam->GetMidNeiLi(o, kL / 4);
  double q[3];
  beam->m_fFanLi[0] = beam->m_fFanLi[1] = 0;
  beam->GetMidNeiLi(q, kL / 4);
  EXPECT_NEAR(o[0], -q[0], 1e-9);
  // On its own foundation the element's forces are the foundation's.
  beam->m_fB = 1, beam->m_fK = 1e-6;
  ASSERT_EQ(beam->IsDiJiLiang(), 1);
  beam->GetMidNeiLi(q, kL / 4);
  beam->m_fFanLi[0] = 3, beam->m_fFanLi[1] = 7;
  beam->GetMidNeiLi(o, kL / 4);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(o[i], q[i]) << i;
}

TEST(Beams, GrillagePointTorqueSharedLinearlyAndCountedOnce) {
  OneBeam b(kGrillage, kSimple, kPoint);
  auto* beam = static_cast<CEleBeamH2D*>(b.el);
  auto* p = static_cast<CBeamH2D_JiZhongLoad*>(beam->m_aLoad[0]);
  p->m_fP = 0, p->m_fT = 8, p->m_fPos = kL / 4;
  ASSERT_TRUE(b.Solve());
  double r1[3], r2[3];
  b.fem->GetNodeZhiFanLi(1, r1);
  b.fem->GetNodeZhiFanLi(2, r2);
  EXPECT_NEAR(r1[1], -6.0, 1e-9);  // 3/4 of the torque to the near end
  EXPECT_NEAR(r2[1], -2.0, 1e-9);
  double o[3], o2[3];
  beam->GetMidNeiLi(o, kL / 8);
  beam->GetMidNeiLi(o2, 3 * kL / 4);
  EXPECT_NEAR(o[1] - o2[1], 8.0, 1e-9);  // one step of T at the load
  EXPECT_NEAR(std::fabs(o[1]), 6.0, 1e-9);
  EXPECT_NEAR(std::fabs(o2[1]), 2.0, 1e-9);
}

TEST(Beams, SpaceCantileverWithShearDeformation) {
  // PL³/3EI + Fai·P·L/(G·A) for the one-element cantilever.
  OneBeam b(kSpaceZ, kCantilever, kPoint);
  static_cast<CEleBeam3D*>(b.el)->m_fFai = 1.2;
  ASSERT_TRUE(b.Solve());
  const double w = kP * std::pow(kL, 3) / (3 * kE * kI) + 1.2 * kP * kL / (kG * kA);
  EXPECT_NEAR(b.Deflection(kL), w, 1e-9 * w);
}

// The plane frame counts θz and its moments clockwise positive (θ = −dv/dx,
// a moment acting in the sense of θ); the space frame counts them
// right-handed. A tip force along +y and a tip moment show each model's sense.
TEST(Beams, RotationSenseOfThePlaneAndTheSpaceFrame) {
  const double EI = kE * kI, L2 = kL * kL;
  struct Case { Kind kind; int rz; double sense; };
  for (const Case c : {Case{kFrame, 2, -1.0}, Case{kSpaceY, 5, 1.0}}) {
    OneBeam force(c.kind, kCantilever, kPoint);
    ASSERT_TRUE(force.Solve());
    EXPECT_NEAR(force.fem->m_aNode[1]->m_dDisp[c.rz], c.sense * kP * L2 / (2 * EI), 1e-12) << c.kind;
    OneBeam moment(c.kind, kCantilever, kPoint);
    for (CFemEleLoad* l : moment.el->m_aLoad) delete l;
    moment.el->m_aLoad.clear();
    double M[6] = {0, 0, 0, 0, 0, 0};
    M[c.rz] = 3.0;
    moment.fem->m_aNode[1]->AddLoad(1, M);
    ASSERT_TRUE(moment.Solve());
    EXPECT_NEAR(moment.fem->m_aNode[1]->m_dDisp[1], c.sense * 3.0 * L2 / (2 * EI), 1e-12) << c.kind;
  }
}

TEST(BeamFormulation, TableValues) {
  CBeamPuTong f;
  double out[6];
  f.eload_hbeam_2d_fenbu(out, 2.0, 3.0, 3.0, 0.0, 2.0);
  const double want[6] = {3, 0, -1, 3, 0, 1};  // qL/2, 0, -qL²/12, qL/2, 0, qL²/12
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i], want[i], 1e-12);
  double k[36];
  const double xs[2] = {0, 2}, ys[2] = {0, 0};
  f.stiff_hbeam_2d(k, xs, ys, 1e-3, 2e-3, 3e7, 1.2e7, 0, 0);
  EXPECT_NEAR(k[1 * 6 + 1], 1.00001 * k[4 * 6 + 4], 1e-9);
  double u[12];
  const double F[6] = {0, 1, 0, 0, 0, 0};
  f.eload_beam_3d_jizhong(u, 2.0, F, 1.0);
  EXPECT_NEAR(u[1], 0.5, 1e-12);
  EXPECT_NEAR(u[7], 0.5, 1e-12);
  EXPECT_NEAR(u[5], 2.0 / 8, 1e-12);
  EXPECT_NEAR(u[11], -2.0 / 8, 1e-12);
  const double d[6] = {0.3, 0, 0.1, -0.2, 0, 0.05};
  EXPECT_DOUBLE_EQ(f.disp_hbeam_2d_shape(2.0, 0.0, d), 0.3);
  EXPECT_DOUBLE_EQ(f.disp_hbeam_2d_shape(2.0, 2.0, d), -0.2);
}

TEST(BeamFormulation, IntegrationRules) {
  CBaseElement b;
  double s2 = 0, s3 = 0;
  for (int i = 0; i < 4; ++i) s2 += b.m_dHammer[2][i][3];
  for (int i = 0; i < 7; ++i) s3 += b.m_dHammer[3][i][3];
  EXPECT_DOUBLE_EQ(s2, 1.0);
  EXPECT_DOUBLE_EQ(s3, 0.9999999701976776);
  for (int n = 1; n <= 6; ++n) {
    double w = 0, x2 = 0;
    for (int i = 0; i < n; ++i) {
      w += b.m_dGauss[n - 1][i][1];
      x2 += b.m_dGauss[n - 1][i][1] * std::pow(b.m_dGauss[n - 1][i][0], 2);
    }
    EXPECT_NEAR(w, 2.0, 1e-13);
    if (n >= 2) {
      EXPECT_NEAR(x2, 2.0 / 3, 1e-13);
    }
  }
}

TEST(BeamCurves, StationsAndJumps) {
  OneBeam b(kFrame, kSimple, kPoint);
  ASSERT_TRUE(b.Solve());
  auto* beam = static_cast<CEleBeamV2D*>(b.el);
  static_cast<CBeamV2D_JiZhongLoad*>(beam->m_aLoad[0])->m_fPos = 0.35 * kL;
  CArray<float, float> pos, left, right;
  beam->GetCurveNeiLi(5, 10, pos, left, right);
  EXPECT_EQ(pos.GetSize(), 12);
  int jump = -1;
  for (int i = 0; i < pos.GetSize(); ++i)
    if (std::fabs(pos[i] - float(0.35 * kL)) < 1e-6) jump = i;
  ASSERT_GE(jump, 0);
  EXPECT_NEAR(std::fabs(right[jump] - left[jump]), kP, 1e-4);
  static_cast<CBeamV2D_JiZhongLoad*>(beam->m_aLoad[0])->m_fPos = 0.3 * kL;
  pos.RemoveAll(), left.RemoveAll(), right.RemoveAll();
  beam->GetCurveNeiLi(5, 10, pos, left, right);
  EXPECT_EQ(pos.GetSize(), 11);
}

}  // namespace

namespace {

bool Warned(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

// Positions up to 1 mm beyond the member ends pass; further out they are
// warned about and the values are still worked out. The check comes before
// anything else, so an unknown unit-displacement kind is warned about too.
TEST(BeamFormulation, PositionWarnings) {
  const char* point = "警告：梁上集中荷载的定位参数错误 !";
  const char* spread = "警告：梁上分布荷载的定位参数错误 !";
  const char* unity = "警告：梁上相对单位位移定位参数错误 !";
  const double L = 4;
  CBeamPuTong f;
  double out[6];
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* warning;
    bool expected;
  };
  const Case cases[] = {
      {"point 0.5 mm past the end", [&] { f.eload_hbeam_2d_jizhong(out, L, 1, 0, 0, L + 0.0005); }, point, false},
      {"point 2 mm before the start", [&] { f.eload_vbeam_2d_jizhong(out, L, 0, 1, 0, -0.002); }, point, true},
      {"spread 0.5 mm past both ends", [&] { f.eload_hbeam_2d_fenbu(out, L, 1, 1, -0.0005, L + 0.0005); }, spread,
       false},
      {"spread ending 2 mm past the end", [&] { f.eload_vbeam_2d_fenbu(out, L, 1, 1, 0, 0, 0, L + 0.002); }, spread,
       true},
      {"unit rotation 2 mm past the end", [&] { f.eload_hbeam_2d_unityrelativedisp(out, 1, 1, 1, 1, L, L + 0.002, 0); },
       unity, true},
      {"unknown kind at a wrong place", [&] { f.eload_vbeam_2d_unityrelativedisp(out, 1, 1, 1, L, -1, 7); }, unity,
       true},
      {"unknown kind in place", [&] { f.eload_hbeam_2d_unityrelativedisp(out, 1, 1, 1, 1, L, 1, 7); }, unity, false},
  };
  for (const Case& c : cases) {
    ClearMessageLog();
    c.call();
    EXPECT_EQ(Warned(c.warning), c.expected) << c.what;
  }
}

}  // namespace
