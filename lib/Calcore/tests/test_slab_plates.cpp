// Plate moment sets, the calculation interface and the elastic plate tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "calcore/BemPlt.h"
#include "calcore/JiSuanBase.h"
#include "calcore/PlateForce.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

// Clears the error flag and the message log for one test.
struct CleanErrors {
  // The error code is a global that an earlier test may have left at 1, so it is reset on entry
  // and again on exit, even when the test expects a failure. The message log is cleared only on
  // entry: its lines stay until the next CleanErrors is made, so a test that reads the log needs
  // one at its start.
  CleanErrors() {
    JS_ERROR_CODE = 0;
    ClearMessageLog();
  }
  ~CleanErrors() { JS_ERROR_CODE = 0; }
};

// Gives each array element and both centre moments a different value, so that a member copied from
// the wrong neighbour shows up. With base 0 the edge moments are 5 to 8, the free edge starts 13
// to 16 and the spares 100 to 103. All are small whole numbers, which float holds exactly, so the
// tests can compare with EXPECT_EQ.
Plate_force Filled(float base) {
  Plate_force f;
  for (int k = 0; k < 4; ++k) {
    f.m_fSpare[k] = base + 100 + k;
    f.m_fSpareEdge1[k] = base + 200 + k;
    f.m_fSpareEdge2[k] = base + 300 + k;
    f.m_fEdgeExtra1[k] = base + 1 + k;
    f.m_fEdgeMoment[k] = base + 5 + k;
    f.m_fEdgeExtra2[k] = base + 9 + k;
    f.m_fFreeStartMoment[k] = base + 13 + k;
    f.m_fFreeMidMoment[k] = base + 17 + k;
    f.m_fFreeEndMoment[k] = base + 21 + k;
  }
  f.m_fMx = base + 30;
  f.m_fMy = base + 31;
  return f;
}

TEST(PlateForce, SumAndDifferenceKeepTheLeftSpares) {
  // The bases lie far apart so that the origin of a spare can be read from its value: m_fSpare[0]
  // is 100 in a and 1100 in b, so adding would give 1200 and copying the right operand 1100.
  const Plate_force a = Filled(0), b = Filled(1000);
  const Plate_force s = a + b, d = a - a;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.m_fSpare[k], a.m_fSpare[k]);
    EXPECT_EQ(s.m_fSpareEdge1[k], a.m_fSpareEdge1[k]);
    EXPECT_EQ(s.m_fSpareEdge2[k], a.m_fSpareEdge2[k]);
    EXPECT_EQ(s.m_fEdgeMoment[k], a.m_fEdgeMoment[k] + b.m_fEdgeMoment[k]);
    EXPECT_EQ(s.m_fEdgeExtra1[k], a.m_fEdgeExtra1[k] + b.m_fEdgeExtra1[k]);
    EXPECT_EQ(s.m_fEdgeExtra2[k], a.m_fEdgeExtra2[k] + b.m_fEdgeExtra2[k]);
    EXPECT_EQ(s.m_fFreeStartMoment[k], a.m_fFreeStartMoment[k] + b.m_fFreeStartMoment[k]);
    EXPECT_EQ(s.m_fFreeMidMoment[k], a.m_fFreeMidMoment[k] + b.m_fFreeMidMoment[k]);
    EXPECT_EQ(s.m_fFreeEndMoment[k], a.m_fFreeEndMoment[k] + b.m_fFreeEndMoment[k]);
    // Subtracting a set from itself tells the two groups apart: the moments cancel to 0 while the
    // spares keep the left operand's values, here 100 to 103.
    EXPECT_EQ(d.m_fSpare[k], a.m_fSpare[k]);
    EXPECT_EQ(d.m_fEdgeMoment[k], 0.0f);
    EXPECT_EQ(d.m_fFreeEndMoment[k], 0.0f);
  }
  EXPECT_EQ(s.m_fMx, a.m_fMx + b.m_fMx);
  EXPECT_EQ(s.m_fMy, a.m_fMy + b.m_fMy);
  EXPECT_EQ(d.m_fMx, 0.0f);
  EXPECT_EQ(d.m_fMy, 0.0f);
}

TEST(PlateForce, NewAndResetSetsAreAllZeroAndAssignmentCopiesSpares) {
  Plate_force f = Filled(7);
  Plate_force g;
  g = f;
  // Compared before Ini clears f, as g has to match the filled values. Assignment carries the
  // spares over whole, unlike the operators, which add or subtract the moments only.
  EXPECT_EQ(g.m_fSpareEdge2[3], f.m_fSpareEdge2[3]);
  f.Ini();
  // A const object without an initialiser compiles only if the type initialises itself, so this
  // line also depends on Plate_force doing so.
  const Plate_force fresh;
  const float* raw[] = {f.m_fSpare, fresh.m_fSpare, f.m_fSpareEdge1, fresh.m_fFreeEndMoment, f.m_fFreeEndMoment};
  for (const float* arr : raw)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(arr[k], 0.0f);
  EXPECT_EQ(f.m_fMx + f.m_fMy + fresh.m_fMx + fresh.m_fMy, 0.0f);
}

// A calculation that overrides only the operations every calculation must have.
class OnlyRequired : public CJiSuanBase {
 public:
  // Must point to a list before any operation runs, because note writes through it without a
  // check. The list belongs to the test and has to outlive the calls.
  std::vector<int>* calls = nullptr;
  int CheckData() override { return note(0); }
  int JiSuan() override { return note(1); }
  int JiSuan_AfterModify() override { return note(2); }
  int CreateJt(int, CBase_SGT*, CChang*) override { return note(3); }
  int CreateJss(int, CRTF*) override { return note(4); }
  int SetDefPeiJin() override { return note(5); }
  int DrawSGT(DXF*, int, int) override { return note(6); }
  int ChengZaiLi_JiSuan() override { return note(7); }
  int ChengZaiLi_YanSuan() override { return note(8); }

 private:
  // Records which override ran and answers 100 + slot. The answers 100 to 108 cannot be confused
  // with the 1 that the interface's own hooks return.
  int note(int slot) {
    calls->push_back(slot);
    return 100 + slot;
  }
};

// Calls the operations in table order, as a caller compiled against the interface does.
TEST(CalculationInterface, SlotsKeepTheirOrderAndTheHooksAnswerOne) {
  std::vector<int> calls;
  OnlyRequired calc;
  calc.calls = &calls;
  CJiSuanBase& base = calc;
  // A braced list is evaluated from left to right, which fixes the order of the nine calls; as
  // function arguments they could run in any order and the recorded list would mean nothing. Null
  // pointers will do here because the overrides ignore their arguments.
  const int answers[] = {base.CheckData(),        base.JiSuan(),       base.JiSuan_AfterModify(),
                         base.CreateJt(0, nullptr, nullptr), base.CreateJss(0, nullptr), base.SetDefPeiJin(),
                         base.DrawSGT(nullptr, 0, 0), base.ChengZaiLi_JiSuan(), base.ChengZaiLi_YanSuan()};
  for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(answers[slot], 100 + slot);
  // Comparing the whole list also catches a slot that runs twice or calls another one, which the
  // answers alone would not show.
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  // OnlyRequired does not override these four, so the interface's default bodies run. A derived
  // calculation may leave them out and its caller still gets 1.
  EXPECT_EQ(base.CreatePrompt(), 1);
  EXPECT_EQ(base.ExtFunc(), 1);
  EXPECT_EQ(base.ExtMenuItem(), 1);
  EXPECT_EQ(base.EndACADConect(-5, 123456), 1);
}

// Without a virtual destructor a delete through the interface would skip the
// derived destructor; the interface refuses it so callers delete by type.
TEST(CalculationInterface, CannotBeDeletedThroughTheInterface) {
  // The trait is false when the destructor cannot be reached from outside. OnlyRequired is
  // destructible all the same, so its base destructor must be open to derived classes: a
  // protected, non-virtual one meets all three checks. Making it public or virtual breaks this
  // test.
  EXPECT_FALSE(std::is_destructible_v<CJiSuanBase>);
  EXPECT_TRUE(std::is_destructible_v<OnlyRequired>);
  EXPECT_FALSE(std::has_virtual_destructor_v<CJiSuanBase>);
}

// One load case with finished moments, not coefficients, as the expected values. The tolerance is
// absolute, in the same unit.
struct ElasticCase {
  const char* name;
  float a, b;
  // Edge codes in the order bottom, right, top, left: 0 is free, 1 hinged, 2 fixed. The expected
  // edge moments use the same order.
  int e[4];
  float nu;
  float mx, my;          // per q*a*a... given directly in kN.m/m for q
  float edge[4];         // expected m_fEdgeMoment
  float tol;
};

// Four supported edges, q = 10 kN/m2. The coefficients are the printed ones
// with the Poisson correction of the centre moments only.
TEST(ElasticPlate, FourSupportedEdgesFromTheTables) {
  const float q = 10.0f;
  // A moment is coefficient * q * L², with L the shorter side: 6 x 6 gives 10 * 36 = 360, 6 x 3
  // gives 90 and 4 x 2 gives 40. The Poisson correction adds nu times the other direction's
  // coefficient, so the hinged square gets (0.0368 + 0.2 * 0.0368) * 360 = 15.9 both ways. The
  // clamped edges stay at -0.0511 * 360 = -18.396 whatever nu is.
  const ElasticCase cases[] = {
      {"hinged square", 6, 6, {1, 1, 1, 1}, 0.2f, 1.2f * 0.0368f * 360, 1.2f * 0.0368f * 360, {0, 0, 0, 0}, 0.01f},
      {"clamped square", 6, 6, {2, 2, 2, 2}, 0.2f, 1.2f * 0.0176f * 360, 1.2f * 0.0176f * 360,
       {-18.396f, -18.396f, -18.396f, -18.396f}, 0.01f},
      {"hinged, x twice y", 6, 3, {1, 1, 1, 1}, 0.0f, 0.0174f * 90, 0.0965f * 90, {0, 0, 0, 0}, 0.001f},
      {"fixed left, square", 4, 4, {1, 1, 1, 2}, 0.0f, 0.0340f * 160, 0.0249f * 160, {0, 0, 0, -0.0839f * 160}, 0.001f},
      {"fixed bottom, square (frame turned)", 4, 4, {2, 1, 1, 1}, 0.0f, 0.0249f * 160, 0.0340f * 160,
       {-0.0839f * 160, 0, 0, 0}, 0.001f},
      {"fixed left and right, y 1.3333 x", 3, 4, {1, 2, 1, 2}, 0.0f, 0.0366f * 90, 0.0088f * 90,
       {0, -0.0801f * 90, 0, -0.0801f * 90}, 0.001f},
      {"fixed left and bottom, 2:1", 4, 2, {2, 1, 1, 2}, 0.0f, 0.0079f * 40, 0.0560f * 40,
       {-0.1177f * 40, 0, 0, -0.0782f * 40}, 0.001f},
      {"fixed on three, free of none", 2, 4, {2, 2, 1, 2}, 0.0f, 0.0409f * 40, 0.0089f * 40,
       {-0.0569f * 40, -0.0836f * 40, 0, -0.0836f * 40}, 0.001f},
      {"clamped 1:2 with Poisson", 3, 6, {2, 2, 2, 2}, 0.3f, (0.0401f + 0.3f * 0.0038f) * 90,
       (0.0038f + 0.3f * 0.0401f) * 90, {-0.0570f * 90, -0.0826f * 90, -0.0570f * 90, -0.0826f * 90}, 0.001f},
  };
  for (const ElasticCase& c : cases) {
    CleanErrors clean;
    BEM_PLT plt;
    // The routine takes writable arrays, so it gets copies; the originals then serve to check that
    // the edge codes come back unchanged, even for plates handled in a turned frame.
    int e[4] = {c.e[0], c.e[1], c.e[2], c.e[3]};
    int p[4] = {0, 0, 0, 0};
    // Filled with 9 so that the zeros expected below prove the call wrote them.
    float out4[4] = {9, 9, 9, 9}, out1 = 9;
    Plate_force f;
    plt.Cal_Plate_Force_Use_Table(c.a, c.b, e, p, q, c.nu, &f, out4, &out1, -1);
    EXPECT_NEAR(f.m_fMx, c.mx, c.tol) << c.name;
    EXPECT_NEAR(f.m_fMy, c.my, c.tol) << c.name;
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(f.m_fEdgeMoment[k], c.edge[k], c.tol) << c.name << " edge " << k;
      EXPECT_EQ(e[k], c.e[k]) << c.name;
      EXPECT_EQ(out4[k], 0.0f) << c.name;
    }
    EXPECT_EQ(out1, 0.0f);
    EXPECT_EQ(JS_ERROR_CODE, 0) << c.name;
  }
}

// Centre moments of a hinged plate (nu = 0) by Navier's double series.
void NavierCentre(double a, double b, double& mx, double& my) {
  const double pi = 3.14159265358979323846;
  mx = my = 0;
  // Only odd terms count, because the even ones vanish under a uniform load. The series converges
  // to the plate's value from a first term that is too large: for a unit square m = n = 1 gives 16
  // / (pi^4 * 4) = 0.0411, against 0.0368 for the full sum.
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2) {
      // The value of sin(m pi / 2) * sin(n pi / 2) at the centre: +1 for m = n = 1, -1 for m = 3,
      // n = 1, and +1 again for m = n = 3.
      const double s = (((m - 1) / 2 + (n - 1) / 2) % 2) ? -1.0 : 1.0;
      const double d = m * m / (a * a) + n * n / (b * b);
      // The deflection series has pi^6 below the line; differentiating twice for the moment brings
      // pi² back, which leaves pi^4. The load is 1 and the plate stiffness cancels.
      const double c = 16.0 * s / (std::pow(pi, 4) * m * n * d * d);
      mx += c * m * m / (a * a);
      my += c * n * n / (b * b);
    }
}

// Between the printed ratios the columns must follow the plate, not jump.
TEST(ElasticPlate, ColumnsBetweenThePrintedRatiosFollowThePlate) {
  // The ratios are a / b with b = 1. Those above 1 are the inverses of 0.9, 0.8 and 0.6, so the y
  // direction becomes the short one there. All lie between 0.5 and 2, where the plate counts as
  // two-way.
  const float ratios[] = {0.55f, 0.6f, 0.8f, 0.9f, 0.95f, 1.1111f, 1.25f, 1.6667f};
  for (float r : ratios) {
    double mx, my;
    NavierCentre(r, 1.0, mx, my);
    BEM_PLT plt;
    int e[4] = {1, 1, 1, 1}, p[4] = {0, 0, 0, 0};
    Plate_force f;
    // The series above gives moments for q = 1, so load 1 and nu 0 make the results directly
    // comparable. Both extra outputs may be null.
    plt.Cal_Plate_Force_Use_Table(r, 1.0f, e, p, 1.0f, 0.0f, &f, nullptr, nullptr, -1);
    EXPECT_NEAR(f.m_fMx, mx, 2e-4) << r;
    EXPECT_NEAR(f.m_fMy, my, 2e-4) << r;
  }
}

// Edge moments of the clamped plate against Timoshenko and Woinowsky-Krieger,
// Theory of Plates and Shells, table 35 (per q a², a the shorter span; the
// moments on a clamped edge do not depend on Poisson's ratio). Within 1 %:
// the table's own values stand up to 0.5 % below these.
TEST(ElasticPlate, ClampedPlateEdgeMomentsAgreeWithThePublishedTable) {
  struct Case {
    float ratio;            // b/a
    float longEdge, shortEdge;  // middle of the long edges, of the short edges
  } cases[] = {{1.0f, -0.0513f, -0.0513f}, {1.5f, -0.0757f, -0.0570f}, {2.0f, -0.0829f, -0.0571f}};
  for (const Case& c : cases) {
    for (int turned = 0; turned < 2; ++turned) {
      // Turning swaps the spans but keeps the shorter one at 1: ratio 1.5 gives 1 x 1.5 and then
      // 1.5 x 1. With q = 1 the moments therefore equal the published coefficients in both
      // positions.
      const float a = turned ? c.ratio : 1.0f, b = turned ? 1.0f : c.ratio;
      BEM_PLT plt;
      int e[4] = {2, 2, 2, 2}, p[4] = {0, 0, 0, 0};
      Plate_force f;
      plt.Cal_Plate_Force_Use_Table(a, b, e, p, 1.0f, 0.0f, &f, nullptr, nullptr, -1);
      // Edges 1 and 3 are the pair of length b, edges 0 and 2 that of length a.
      const float onB = turned ? c.shortEdge : c.longEdge, onA = turned ? c.longEdge : c.shortEdge;
      for (int k = 0; k < 4; ++k) {
        const float expected = k % 2 ? onB : onA;
        // The tolerance is 1 % of the magnitude; the expected moments are negative, and a negative
        // tolerance could never be met.
        EXPECT_NEAR(f.m_fEdgeMoment[k], expected, std::fabs(expected) * 0.01f)
            << "b/a " << c.ratio << (turned ? " turned" : "") << " edge " << k;
      }
    }
  }
}

TEST(ElasticPlate, OneWayLimitsOfFourSupportedEdges) {
  struct Limit {
    const char* name;
    float a, b;
    // The answer expected from GetBanType: 0 two-way, 1 a strip spanning x, 2 a strip spanning y.
    // The limit itself, a ratio of exactly 2, still counts as two-way.
    int type;
  };
  const Limit cases[] = {{"a = 2b is two-way", 6.0f, 3.0f, 0},
                         {"a just above 2b spans y", 6.001f, 3.0f, 2},
                         {"b just above 2a spans x", 3.0f, 6.001f, 1}};
  for (const Limit& c : cases) {
    BEM_PLT plt;
    int e[4] = {1, 1, 1, 1}, p[4] = {0, 0, 0, 0};
    EXPECT_EQ(plt.GetBanType(c.a, c.b, e, p, -1), c.type) << c.name;
  }
  // The strip spanning y between hinged edges carries q b^2 / 8.
  BEM_PLT plt;
  int e[4] = {1, 1, 1, 1}, p[4] = {0, 0, 0, 0};
  Plate_force f;
  plt.Cal_Plate_Force_Use_Table(6.01f, 3.0f, e, p, 10.0f, 0.2f, &f, nullptr, nullptr, -1);
  EXPECT_NEAR(f.m_fMy, 10.0f * 9 / 8, 0.01f);
  // The strip gets no Poisson share across its span, although nu is 0.2.
  EXPECT_EQ(f.m_fMx, 0.0f);
  // The side edges do not carry the strip, yet their hinged codes must be intact after the call.
  EXPECT_EQ(e[1], 1);
  EXPECT_EQ(e[3], 1);
}

TEST(ElasticPlate, ThreeHingedEdgesAndAFreeTopByRatio) {
  struct Free {
    const char* name;
    float a, b;
    int answer;
  };
  const float b = 1.0f;
  const Free cases[] = {{"0.5b two-way", 0.5f, b, 0},
                        {"2.857b two-way", 2.857f, b, 0},
                        {"2.8572b still two-way within the tolerance", 2.8572f, b, 0},
                        {"below 0.5b one-way", 0.45f, b, 1},
                        {"above 2.857b one-way", 2.9f, b, 1}};
  for (const Free& c : cases) {
    BEM_PLT plt;
    int e[4] = {1, 1, 0, 1}, p[4] = {0, 0, 0, 0};
    EXPECT_EQ(plt.GetDanXiangBan(c.a, c.b, e, p), c.answer) << c.name;
  }
  BEM_PLT plt;
  // The limit compares b / a. For a = 2.9 that is 0.345, which the default refuses as two-way in
  // the last case above; lowered to 0.333 it lets the same plate through.
  plt.m_fOneWayRatio = 1.0f / 3.0f;
  int e[4] = {1, 1, 0, 1}, p[4] = {0, 0, 0, 0};
  EXPECT_EQ(plt.GetDanXiangBan(2.9f, b, e, p), 0);
}

// Above the free-edge limit the strip spans y from a hinged edge to a free
// one: a mechanism. The error code fails the load case, so no zero moment is
// taken for a result; the beam routine's refusal adds no message window line
// of its own (the slab calculation tells the failure).
TEST(ElasticPlate, MechanismStripIsReportedByTheErrorCode) {
  CleanErrors clean;
  BEM_PLT plt;
  int e[4] = {1, 1, 0, 1}, p[4] = {0, 0, 0, 0};
  Plate_force f;
  // The ratio 3 lies beyond the 2.857 at which a plate with a free top edge becomes one-way.
  plt.Cal_Plate_Force_Use_Table(3.0f, 1.0f, e, p, 10.0f, 0.2f, &f, nullptr, nullptr, -1);
  EXPECT_EQ(JS_ERROR_CODE, 1);
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_EQ(f.m_fMy, 0.0f);
  // The edge codes must survive the failing path too, since the caller goes on using its array.
  EXPECT_EQ(e[2], 0);
  EXPECT_EQ(e[1], 1);
}

TEST(ElasticPlate, CantileverIsAlwaysOneWay) {
  CleanErrors clean;
  BEM_PLT plt;
  // At 2:1 a plate on four supported edges would still be two-way; with a single fixed edge the
  // ratio does not matter.
  int e[4] = {2, 0, 0, 0}, p[4] = {0, 0, 0, 0};
  Plate_force f;
  plt.Cal_Plate_Force_Use_Table(3.0f, 1.5f, e, p, 10.0f, 0.2f, &f, nullptr, nullptr, -1);
  EXPECT_EQ(JS_ERROR_CODE, 0);
  EXPECT_NEAR(f.m_fEdgeMoment[0], -10.0f * 1.5f * 1.5f / 2, 0.01f);
  // The free side edges carry the strip's moments along them.
  EXPECT_NEAR(f.m_fFreeStartMoment[1], f.m_fEdgeMoment[0], 1e-6f);
  // Edges run anticlockwise from the bottom one. The right edge therefore starts at the fixed
  // bottom and the left edge ends there, which is why the support moment of -11.25 appears at the
  // start of edge 1 and at the end of edge 3.
  EXPECT_NEAR(f.m_fFreeEndMoment[3], f.m_fEdgeMoment[0], 1e-6f);
  EXPECT_EQ(e[0], 2);
  EXPECT_EQ(e[1], 0);
}

TEST(ElasticPlate, AdjacentFixedEdgesWithTwoFreeEdges) {
  CleanErrors clean;
  BEM_PLT plt;
  int e[4] = {0, 0, 2, 2}, p[4] = {0, 0, 0, 0};
  Plate_force f;
  plt.Cal_Plate_Force_Use_Table(4.0f, 4.0f, e, p, 10.0f, 0.2f, &f, nullptr, nullptr, -1);
  // The multiplier here is q * a * b: 10 * 4 * 4 = 160 now and 10 * 6 * 4 = 240 for the second
  // plate. The second call reuses f and e, so it also relies on results being replaced, not added
  // up, and on the codes being left alone.
  EXPECT_NEAR(f.m_fEdgeMoment[2], -0.250f * 160, 1e-4f);
  EXPECT_NEAR(f.m_fEdgeMoment[3], -0.250f * 160, 1e-4f);
  EXPECT_EQ(f.m_fMx, 0.0f);
  EXPECT_EQ(f.m_fMy, 0.0f);
  // The longer fixed edge (top, 6 m) takes the larger share.
  plt.Cal_Plate_Force_Use_Table(6.0f, 4.0f, e, p, 10.0f, 0.2f, &f, nullptr, nullptr, -1);
  EXPECT_NEAR(f.m_fEdgeMoment[2], -0.278f * 240, 1e-3f);
  EXPECT_NEAR(f.m_fEdgeMoment[3], -0.124f * 240, 1e-3f);
}

TEST(ElasticPlate, UnsupportedCasesAreRefusedByCategory) {
  struct Refused {
    const char* name;
    int e[4];
    // Corner columns, 1 where there is one, in the order bottom left, bottom right, top right, top
    // left. With bottom and right edges free, for example, the free edges meet at p[1].
    int p[4];
    // The level of the logged message. Error code and text are the same for each refusal here, so
    // only the level tells the two categories apart.
    int level;
  };
  const Refused cases[] = {
      {"adjacent fixed with a column where the free edges meet", {0, 0, 2, 2}, {0, 1, 0, 0}, 201},
      {"column on the free edge facing the single fixed one", {0, 0, 2, 0}, {1, 0, 0, 0}, 201},
      {"free plate missing a column", {0, 0, 0, 0}, {1, 1, 1, 0}, 201},
      {"hinged top with only one bottom column", {0, 0, 1, 0}, {1, 0, 0, 0}, 201},
      {"fixed bottom, hinged right, two free edges", {2, 1, 0, 0}, {0, 0, 0, 0}, 301},
      {"unknown code", {3, 1, 1, 1}, {0, 0, 0, 0}, 301},
  };
  for (const Refused& c : cases) {
    CleanErrors clean;
    BEM_PLT plt;
    int e[4] = {c.e[0], c.e[1], c.e[2], c.e[3]}, p[4] = {c.p[0], c.p[1], c.p[2], c.p[3]};
    Plate_force f;
    // Filled with 5 to show that a refused case clears the optional outputs as well and leaves no
    // old value to be taken for a result.
    float out4[4] = {5, 5, 5, 5}, out1 = 5;
    plt.Cal_Plate_Force_Use_Table(4.0f, 4.0f, e, p, 10.0f, 0.2f, &f, out4, &out1, -1);
    EXPECT_EQ(JS_ERROR_CODE, 1) << c.name;
    // Stops the test here when nothing was logged, because back() on an empty log is undefined.
    ASSERT_FALSE(MessageLog().empty()) << c.name;
    EXPECT_EQ(MessageLog().back().level, c.level) << c.name;
    EXPECT_EQ(MessageLog().back().text.str(), std::string("均布荷载查表时，此种支撑条件不能计算 !")) << c.name;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(e[k], c.e[k]) << c.name;
      EXPECT_EQ(f.m_fEdgeMoment[k], 0.0f) << c.name;
      EXPECT_EQ(out4[k], 0.0f) << c.name;
    }
    EXPECT_EQ(out1, 0.0f) << c.name;
  }
}

// Expected values are coefficients here, not finished moments. The edge, mid, start and end arrays
// are indexed by edge, from bottom through right and top to left, and an edge without such a
// moment expects 0.
struct FreeCase {
  const char* name;
  float a, b;
  int e[4];
  int p[4];
  float nu;
  float mx, my;     // coefficients of q L^2
  float edge[4];    // m_fEdgeMoment
  float mid[4];     // m_fFreeMidMoment
  float start[4];   // m_fFreeStartMoment
  float end[4];     // m_fFreeEndMoment
  // The length that scales the row, which is not the same side in every table: the 4 x 2 plate
  // fixed on three edges uses 2, the 3 x 6 plate on four columns uses 6.
  float L;
};

// Free-edge plates: printed rows in every orientation of the dispatch.
TEST(ElasticPlate, FreeEdgePlatesFromTheTables) {
  const float s6 = 1.0f / 6;
  // Several rows are one plate in two positions, to test the turning. Moving the free edge of the
  // first row from left to top swaps mx and my, 0.0133 and 0.0304, and moves each edge value on to
  // its new index.
  const FreeCase cases[] = {
      {"fixed on three, free left, square", 4, 4, {2, 2, 2, 0}, {0, 0, 0, 0}, s6, 0.0133f, 0.0304f,
       {-0.0662f, -0.0565f, -0.0662f, 0}, {0, 0, 0, 0.0427f}, {0, 0, 0, -0.0632f}, {0, 0, 0, -0.0632f}, 4},
      {"fixed on three, free top, square", 4, 4, {2, 2, 0, 2}, {0, 0, 0, 0}, s6, 0.0304f, 0.0133f,
       {-0.0565f, -0.0662f, 0, -0.0662f}, {0, 0, 0.0427f, 0}, {0, 0, -0.0632f, 0}, {0, 0, -0.0632f, 0}, 4},
      {"fixed on three, free left, 2:1", 4, 2, {2, 2, 2, 0}, {0, 0, 0, 0}, s6, 0.0087f, 0.0411f,
       {-0.0832f, -0.0569f, -0.0832f, 0}, {0, 0, 0, 0.0431f}, {0, 0, 0, -0.0637f}, {0, 0, 0, -0.0637f}, 2},
      {"hinged on three, free right, nu 0", 3, 3, {1, 0, 1, 1}, {0, 0, 0, 0}, 0.0f, 0.0217f, 0.0732f, {0, 0, 0, 0},
       {0, 0.1024f, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 3},
      {"hinged on three, free bottom, nu 0.3", 3, 3, {0, 1, 1, 1}, {0, 0, 0, 0}, 0.3f, 0.0799f, 0.0390f,
       {0, 0, 0, 0}, {0.1117f, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 3},
      {"fixed right, free left", 3, 3, {1, 2, 1, 0}, {0, 0, 0, 0}, s6, 0.0233f, 0.0539f, {0, -0.1176f, 0, 0},
       {0, 0, 0, 0.0938f}, {0, 0, 0, 0}, {0, 0, 0, 0}, 3},
      {"fixed top and bottom, free left", 3, 3, {2, 1, 2, 0}, {0, 0, 0, 0}, s6, 0.0133f, 0.0362f,
       {-0.0763f, 0, -0.0763f, 0}, {0, 0, 0, 0.0435f}, {0, 0, 0, -0.0612f}, {0, 0, 0, -0.0612f}, 3},
      {"flat plate on four columns", 5, 5, {0, 0, 0, 0}, {1, 1, 1, 1}, 0.0f, 0.1058f, 0.1058f, {0, 0, 0, 0},
       {0.1595f, 0.1595f, 0.1595f, 0.1595f}, {0, 0, 0, 0}, {0, 0, 0, 0}, 5},
      {"on four columns, 1:2", 3, 6, {0, 0, 0, 0}, {1, 1, 1, 1}, s6, 0.0189f, 0.1221f, {0, 0, 0, 0},
       {0.0592f, 0.1304f, 0.0592f, 0.1304f}, {0, 0, 0, 0}, {0, 0, 0, 0}, 6},
      {"hinged top, columns at the bottom corners", 4, 4, {0, 0, 1, 0}, {1, 1, 0, 0}, 0.3f, 0.0628f, 0.1180f,
       {0, 0, 0, 0}, {0.1261f, 0.1393f, 0, 0.1393f}, {0, 0, 0, 0}, {0, 0, 0, 0}, 4},
      {"hinged left, columns at the right corners (turned)", 4, 4, {0, 0, 0, 1}, {0, 1, 1, 0}, 0.3f, 0.1180f,
       0.0628f, {0, 0, 0, 0}, {0.1393f, 0.1261f, 0.1393f, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 4},
      {"hinged right and top, column bottom left", 4, 4, {0, 1, 1, 0}, {1, 0, 0, 0}, s6, 0.0674f, 0.0674f,
       {0, 0, 0, 0}, {0.1158f, 0, 0, 0.1158f}, {0, 0, 0, 0}, {0, 0, 0, 0}, 4},
  };
  for (const FreeCase& c : cases) {
    CleanErrors clean;
    BEM_PLT plt;
    int e[4] = {c.e[0], c.e[1], c.e[2], c.e[3]}, p[4] = {c.p[0], c.p[1], c.p[2], c.p[3]};
    Plate_force f;
    const float q = 10.0f, s = q * c.L * c.L;
    plt.Cal_Plate_Force_Use_Table(c.a, c.b, e, p, q, c.nu, &f, nullptr, nullptr, -1);
    EXPECT_EQ(JS_ERROR_CODE, 0) << c.name;
    // The tolerance is finer than one unit in the last printed digit: for the smallest scale, s =
    // 40, a step of 0.0001 makes 0.004, so a value from a neighbouring row is noticed.
    EXPECT_NEAR(f.m_fMx, c.mx * s, 2e-3f) << c.name;
    EXPECT_NEAR(f.m_fMy, c.my * s, 2e-3f) << c.name;
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(f.m_fEdgeMoment[k], c.edge[k] * s, 2e-3f) << c.name << " edge " << k;
      EXPECT_NEAR(f.m_fFreeMidMoment[k], c.mid[k] * s, 2e-3f) << c.name << " free middle " << k;
      EXPECT_NEAR(f.m_fFreeStartMoment[k], c.start[k] * s, 2e-3f) << c.name << " free start " << k;
      EXPECT_NEAR(f.m_fFreeEndMoment[k], c.end[k] * s, 2e-3f) << c.name << " free end " << k;
      EXPECT_EQ(e[k], c.e[k]) << c.name;
    }
  }
}

// Between the three Poisson sets the coefficient runs linearly in nu; at 1/6
// both brackets give the middle set.
TEST(ElasticPlate, FreeEdgePoissonBrackets) {
  // A unit plate under unit load, so the returned moment is the table coefficient itself.
  auto mx = [](float nu) {
    BEM_PLT plt;
    int e[4] = {2, 2, 2, 0}, p[4] = {0, 0, 0, 0};
    Plate_force f;
    plt.Cal_Plate_Force_Use_Table(1, 1, e, p, 1.0f, nu, &f, nullptr, nullptr, -1);
    return f.m_fMx;
  };
  EXPECT_NEAR(mx(0.0f), 0.0089f, 1e-6f);
  // 0.1 lies 0.6 of the way from 0 to 1/6, which gives 0.0089 + 0.0044 * 0.6 = 0.01154.
  EXPECT_NEAR(mx(0.1f), 0.0089f + (0.0133f - 0.0089f) * 0.6f, 1e-5f);
  // 0.2 lies a quarter of the way from 1/6 to 0.3, which gives 0.0133 + 0.0034 * 0.25 = 0.01415.
  EXPECT_NEAR(mx(0.2f), 0.0133f + (0.0167f - 0.0133f) * (0.2f - 1.0f / 6) / (0.3f - 1.0f / 6), 1e-5f);
  EXPECT_NEAR(mx(1.0f / 6), 0.0133f, 1e-5f);
  EXPECT_NEAR(mx(0.3f), 0.0167f, 1e-6f);
}

TEST(ElasticPlate, NullResultChangesNothing) {
  BEM_PLT plt;
  // A free plate without columns, which would be refused if a result were given. A null result
  // ends the call before the optional outputs are cleared, so they still hold 5 and the caller
  // must not read them as results.
  int e[4] = {0, 0, 0, 0}, p[4] = {0, 0, 0, 0};
  float out4[4] = {5, 5, 5, 5}, out1 = 5;
  plt.Cal_Plate_Force_Use_Table(4.0f, 4.0f, e, p, 10.0f, 0.2f, nullptr, out4, &out1, -1);
  EXPECT_EQ(out1, 5.0f);
  EXPECT_EQ(out4[2], 5.0f);
}

}  // namespace
