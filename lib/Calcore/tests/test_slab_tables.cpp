// Banded plate tables and the partial-height loads that use them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calcore/BemPlt.h"
#include "calcore/TabPlt3.h"
#include "calcore/TanBanXiShu.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/numerics.h"

namespace {

using VrJGFunEx::CFMatrix;

std::vector<float> Row(const CFMatrix& m, int row) {
  std::vector<float> v(m.GetCol());
  v.resize(m.GetRowData(row, v.data(), 0, -1));
  return v;
}

// Coefficient rows of a table at the column lx/ly = r (exact match).
std::vector<float> Column(const CFMatrix& m, float r) {
  const std::vector<float> axis = Row(m, 0);
  std::vector<float> out;
  for (size_t c = 0; c < axis.size(); ++c)
    if (std::fabs(axis[c] - r) < 1e-5f)
      for (int i = 1; i < m.GetRow(); ++i) out.push_back(m.GetAt(i, int(c)));
  return out;
}

TEST(BandTables, PrintedColumnsHoldExactly) {
  struct Printed {
    int top, load, band;
    float r;
    std::vector<float> rows;
  };
  const Printed cases[] = {
      {2, 1, 3, 1.0f, {0.02114f, 0.02114f, -0.05133f, -0.05133f, -0.05133f}},
      {2, 1, 3, 0.5f, {0.04081f, 0.01502f, -0.08288f, -0.05655f, -0.05657f}},
      {2, 1, 3, 2.0f, {0.00379f, 0.01020f, -0.01424f, -0.02064f, -0.02059f}},
      {0, 1, 3, 1.0f, {0.03066f, 0.01423f, -0.06583f, -0.05646f, 0.04308f, -0.07699f}},
      {1, 1, 3, 1.0f, {0.02668f, 0.02242f, -0.06130f, -0.05503f}},
      {1, 1, 2, 1.0f, {0.02251f, 0.02060f, -0.05301f, -0.05197f}},
      {0, 1, 1, 1.0f, {0.01276f, 0.01570f, -0.03302f, -0.04085f, 0.00371f, -0.00364f}},
      {2, 1, 1, 1.0f, {0.01193f, 0.01621f, -0.03184f, -0.03999f, -0.01133f}},
      {1, 1, 1, 2.0f, {0.00244f, 0.00677f, -0.00958f, -0.01665f}},
      {0, 1, 0, 0.25f, {0.03122f, 0.01841f, -0.06783f, -0.05551f, 0, 0}},
      {2, 0, 3, 1.0f, {0.01080f, 0.01176f, -0.02570f, -0.03340f, -0.01790f}},
      {0, 0, 3, 1.0f, {0.01322f, 0.01042f, -0.02993f, -0.03498f, 0.00939f, -0.00961f}},
      {2, 0, 2, 1.0f, {0.00766f, 0.00931f, -0.01976f, -0.02743f, -0.00916f}},
      {1, 0, 1, 1.0f, {0.00395f, 0.00583f, -0.01103f, -0.01862f}},
  };
  for (const Printed& c : cases) {
    CFMatrix m;
    EXPECT_NE(CTanBanXiShu::GetTabRectBoardSide0G1G3G(m, c.top, c.load, c.band), 0);
    const std::vector<float> col = Column(m, c.r);
    ASSERT_EQ(col.size(), c.rows.size()) << c.top << c.load << c.band << " at " << c.r;
    for (size_t i = 0; i < col.size(); ++i) EXPECT_FLOAT_EQ(col[i], c.rows[i]) << c.top << c.load << c.band << " row " << i + 1;
  }
}

TEST(BandTables, ShapesAxesAndSigns) {
  for (int load = 0; load < 2; ++load)
    for (int top = 0; top < 3; ++top)
      for (int band = 0; band < 4; ++band) {
        CFMatrix m;
        CTanBanXiShu::GetTabRectBoardSide0G1G3G(m, top, load, band);
        const int rows = top == 0 ? 7 : (top == 1 ? 5 : 6);
        EXPECT_EQ(m.GetRow(), rows);
        EXPECT_EQ(m.GetCol(), band == 3 ? 26 : 12);
        const std::vector<float> axis = Row(m, 0);
        ASSERT_FALSE(axis.empty());
        EXPECT_FLOAT_EQ(axis.front(), 0.25f);
        EXPECT_FLOAT_EQ(axis.back(), 3.0f);
        EXPECT_FALSE(Column(m, 1.0f).empty());
        for (size_t c = 1; c < axis.size(); ++c) EXPECT_GT(axis[c], axis[c - 1]);
        for (int c = 0; c < m.GetCol(); ++c) {
          EXPECT_GT(m.GetAt(1, c), 0.0f);   // span moments sag
          EXPECT_LT(m.GetAt(3, c), 0.0f);   // fixed side edges hog
          if (top == 0) {
            EXPECT_GE(m.GetAt(5, c), 0.0f);
            EXPECT_LE(m.GetAt(6, c), 0.0f);
          }
        }
      }
}

// The symmetric plate: at lx/ly = 1/rho the column is the one at rho turned.
TEST(BandTables, ReciprocalColumnsOfTheSymmetricPlate) {
  CFMatrix m;
  CTanBanXiShu::GetTabRectBoardSide0G1G3G(m, 2, 1, 3);
  for (int k = 1; k <= 9; ++k) {
    const float rho = 1.0f - 0.05f * k;
    const std::vector<float> at = Column(m, rho), turned = Column(m, std::round(1e5f / rho) / 1e5f);
    ASSERT_EQ(turned.size(), 5u) << rho;
    const float s = rho * rho;
    EXPECT_NEAR(turned[0], s * at[1], 1e-5f);
    EXPECT_NEAR(turned[1], s * at[0], 1e-5f);
    EXPECT_NEAR(turned[2], s * at[3], 1e-5f);
    EXPECT_NEAR(turned[3], s * at[2], 1e-5f);
    EXPECT_NEAR(turned[4], s * at[2], 1e-5f);
  }
}

TEST(BandTables, SelectorsOutOfRangeLeaveTheMatrix) {
  CFMatrix m;
  CTanBanXiShu::GetTabRectBoardSide0G1G3G(m, 1, 1, 2);
  const float before = m.GetAt(1, 3);
  const int bad[][3] = {{1, 2, 2}, {3, 1, 2}, {1, 1, 4}, {1, 1, -1}, {-1, 0, 0}};
  for (const auto& s : bad) {
    EXPECT_EQ(CTanBanXiShu::GetTabRectBoardSide0G1G3G(m, s[0], s[1], s[2]), 0);
    EXPECT_EQ(m.GetRow(), 5);
    EXPECT_EQ(m.GetAt(1, 3), before);
  }
  CFMatrix tri;
  CTanBanXiShu::GetTabRectBoardSide0G1G3G(tri, 1, 0, 2);
  EXPECT_LT(tri.GetAt(1, 3), before);  // the triangle loads less than the full pressure
}

TEST(BandTables, FloatHelpersIgnoreNullArrays) {
  float a[3] = {1, 2, 3}, b[3] = {7, 8, 9};
  CopyFloats(3, nullptr, b);
  CopyFloats(3, a, nullptr);
  FillFloats(3, nullptr, a[0]);
  CopyFloats(0, a, b);
  EXPECT_EQ(b[0], 7.0f);
  CopyFloats(2, a, b);
  EXPECT_EQ(b[1], 2.0f);
  EXPECT_EQ(b[2], 9.0f);
  FillFloats(2, b, a[2]);
  EXPECT_EQ(b[0], 3.0f);
  EXPECT_EQ(b[2], 9.0f);
}

// A pressure over part of the height: one band where the height equals a
// band's, the two bracketing bands otherwise, nothing below the first band
// but a share of it.
TEST(PartialHeightLoad, InterpolatesBetweenBands) {
  const float a = 4.0f, b = 4.0f, q = 10.0f, s = q * a * a;
  auto bottomMoment = [&](float h, int top, bool triangular) {
    int e[4] = {2, 2, top, 2}, p[4] = {0, 0, 0, 0};
    Plate_force f;
    if (triangular) TAB_PLT3().Cal_Plate_Force_Use_Table(a, b, e, p, q, 0.2f, &f, nullptr, nullptr, h);
    else BEM_PLT().Cal_Plate_Force_Use_Table(a, b, e, p, q, 0.2f, &f, nullptr, nullptr, h);
    EXPECT_EQ(f.m_fEdgeMoment[1], f.m_fEdgeMoment[3]);
    EXPECT_EQ(e[2], top);
    return f;
  };
  JS_ERROR_CODE = 0;
  Plate_force full = bottomMoment(b, 2, false);
  EXPECT_NEAR(full.m_fMx, 0.02114f * s, 1e-4f);
  EXPECT_NEAR(full.m_fEdgeMoment[2], -0.05133f * s, 1e-4f);
  Plate_force half = bottomMoment(b / 2, 0, false);
  EXPECT_NEAR(half.m_fMx, 0.01276f * s, 1e-4f);
  EXPECT_NEAR(half.m_fFreeMidMoment[2], 0.00371f * s, 1e-4f);
  EXPECT_NEAR(half.m_fFreeStartMoment[2], -0.00364f * s, 1e-4f);
  EXPECT_NEAR(half.m_fFreeEndMoment[2], -0.00364f * s, 1e-4f);
  // Three eighths of the height: halfway between the quarter and the half band.
  CFMatrix quarter;
  CTanBanXiShu::GetTabRectBoardSide0G1G3G(quarter, 0, 1, 0);
  const float q0 = Column(quarter, 1.0f)[3];
  Plate_force mid = bottomMoment(1.5f, 0, false);
  EXPECT_NEAR(mid.m_fEdgeMoment[0], 0.5f * (q0 + -0.04085f) * s, 1e-4f);
  // Below the first band the moments fall linearly to nothing.
  Plate_force low = bottomMoment(0.5f, 0, false);
  EXPECT_NEAR(low.m_fEdgeMoment[0], 0.5f * q0 * s, 1e-4f);
  Plate_force tri = bottomMoment(b, 2, true);
  EXPECT_NEAR(tri.m_fEdgeMoment[0], -0.03340f * s, 1e-4f);
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

// The seven moments of a plate fixed on its bottom and sides under a load up
// to the height t·b, uniform or falling to the top.
std::vector<float> BandMoments(bool triangular, float a, float b, float q, int top, float t) {
  int e[4] = {2, 2, top, 2}, p[4] = {0, 0, 0, 0};
  Plate_force f;
  if (triangular) TAB_PLT3().Cal_Plate_Force_Use_Table(a, b, e, p, q, 0.2f, &f, nullptr, nullptr, t * b);
  else BEM_PLT().Cal_Plate_Force_Use_Table(a, b, e, p, q, 0.2f, &f, nullptr, nullptr, t * b);
  return {f.m_fMx, f.m_fMy, f.m_fEdgeMoment[0], f.m_fEdgeMoment[1], f.m_fEdgeMoment[2], f.m_fFreeMidMoment[2],
          f.m_fFreeEndMoment[2]};
}

// A load between two bands carries the moments of the straight line between
// the moments of the two band heights, to the last bit: the moments are
// formed per band and then interpolated, never the other way round, under
// either load shape.
TEST(PartialHeightLoad, BetweenBandsLiesOnTheLineOfTheBandMoments) {
  struct Case {
    float a, b, q, t1, t2, t;
    int top;
  };
  const Case cases[] = {
      {3.7f, 4.1f, 13.3f, 0.25f, 0.5f, 0.31f, 0}, {5.3f, 3.9f, 7.7f, 0.5f, 0.75f, 0.61f, 2},
      {2.9f, 3.3f, 21.1f, 0.75f, 1.0f, 0.87f, 1}, {4.4f, 4.7f, 9.1f, 0.25f, 0.5f, 0.43f, 2},
      {6.1f, 3.7f, 17.9f, 0.5f, 0.75f, 0.57f, 0}, {3.3f, 5.9f, 11.3f, 0.25f, 0.5f, 0.37f, 1},
  };
  for (bool triangular : {false, true}) {
    int exact = 0;
    for (const Case& c : cases) {
      const std::vector<float> low = BandMoments(triangular, c.a, c.b, c.q, c.top, c.t1),
                               high = BandMoments(triangular, c.a, c.b, c.q, c.top, c.t2),
                               at = BandMoments(triangular, c.a, c.b, c.q, c.top, c.t);
      for (size_t i = 0; i < at.size(); ++i) {
        float line = 0;
        VrJGFunEx::JH_GetLinePointY(c.t1, low[i], c.t2, high[i], c.t, line, 0);
        EXPECT_EQ(at[i], line) << (triangular ? "triangular" : "uniform") << " a=" << c.a << " t=" << c.t
                               << " moment " << i;
        exact += at[i] == line && line != 0;
      }
    }
    EXPECT_GT(exact, 0) << triangular;
  }
}

// A height within a hair of a band's is that band's load: the band's own
// moments, not a sliver of the next band's, and below the first band the
// moments fall to nothing with the height.
TEST(PartialHeightLoad, AHeightAHairFromABandTakesThatBand) {
  const float a = 4.3f, b = 3.9f, q = 12.7f;
  for (bool triangular : {false, true}) {
    for (int top : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << (triangular ? "triangular" : "uniform") << " top " << top);
      for (float band : {0.25f, 0.5f, 0.75f}) {
        const std::vector<float> on = BandMoments(triangular, a, b, q, top, band);
        EXPECT_NE(on[0], 0.0f);
        EXPECT_EQ(BandMoments(triangular, a, b, q, top, band - 0.00005f), on) << band;
        EXPECT_EQ(BandMoments(triangular, a, b, q, top, band + 0.00005f), on) << band;
      }
      const std::vector<float> quarter = BandMoments(triangular, a, b, q, top, 0.25f),
                               eighth = BandMoments(triangular, a, b, q, top, 0.125f);
      for (size_t i = 0; i < quarter.size(); ++i) EXPECT_NEAR(eighth[i], 0.5f * quarter[i], 1e-5f) << i;
    }
  }
}

}  // namespace
