// Moments and required areas of the rectangular slab, section by section.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

// The 2010 edition for one test, message boxes answered and counted.
class Setting {
 public:
  Setting() : m_edition(G_guifan) {
    G_guifan = 2010;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    m_prev = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.str());
      return IDOK;
    });
  }
  ~Setting() {
    SetMessageBoxHandler(m_prev);
    G_guifan = m_edition;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
  }
  std::vector<std::string> boxes;
  int Count(int level) const {
    int n = 0;
    for (const JsMessage& m : MessageLog()) n += m.level == level;
    return n;
  }

 private:
  int m_edition;
  MessageBoxHandler m_prev;
};

struct Slab {
  CJuXingBanData data;
  CJuXingBanResult result;
  CJuXingBanJiSuan calc;
  Slab() {
    calc.m_pData = &data;
    calc.m_pResult = &result;
    result.m_pData = &data;
  }
};

// The default slab: 6 m square, hinged, 200 mm, g = 5 + 25 x 0.2, q = 1.
TEST(SlabDesign, DefaultSquareSlabByTheElasticTables) {
  Setting setting;
  Slab s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  EXPECT_EQ(s.result.m_bCalcOK, 1);
  const float coefficient = 1.2f * 0.0368f * 36;
  EXPECT_NEAR(s.result.m_fMx, coefficient * 13.4f, 0.01f);
  EXPECT_NEAR(s.result.m_fMy, s.result.m_fMx, 1e-4f);
  EXPECT_NEAR(s.result.m_fMDesign[1], 21.30f, 0.01f);
  EXPECT_NEAR(s.result.m_fMStandard[1], 17.487f, 0.01f);
  EXPECT_NEAR(s.result.m_fMQuasi[4], 17.169f, 0.01f);
  // alpha_s = 0.0685 gives 340.8 mm2; the minimum 0.2 % of 1000 x 200 governs.
  EXPECT_NEAR(s.result.m_fAsX[1], 400.0f, 0.5f);
  EXPECT_EQ(s.result.m_fAsX[0], 0.0f);
  EXPECT_NEAR(s.result.m_fRhoMin, 0.002f, 1e-6f);
  // Hinged edges carry no moment; their sections still get the minimum.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.result.m_fMSupport[k], 0.0f);
    EXPECT_NEAR(s.result.m_fAsSupport[k][0], 400.0f, 0.5f);
  }
  EXPECT_EQ(s.data.m_nLoadCase, 0);
  EXPECT_TRUE(setting.boxes.empty());
}

TEST(SlabDesign, HeavierLoadNeedsMoreThanTheMinimum) {
  Setting setting;
  Slab s;
  s.data.m_fDeadLoad = 20.0f;
  for (int& e : s.data.m_nEdgeSupport) e = 2;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  // Clamped square: centre 1.2 x 0.0176, edges -0.0511, of q a^2 with q = 1.2 x 25 + 1.4.
  const float qa2 = (1.2f * 25 + 1.4f) * 36;
  EXPECT_NEAR(s.result.m_fMx, 1.2f * 0.0176f * qa2, 0.02f);
  EXPECT_NEAR(s.result.m_fMSupport[0], -0.0511f * qa2, 0.02f);
  const float M = std::fabs(s.result.m_fMSupport[0]) * 1e6f, h0 = 180, fc = 9.6f, fy = 360;
  const float alpha = M / (fc * 1000 * h0 * h0);
  const float As = fc * 1000 * h0 * (1 - std::sqrt(1 - 2 * alpha)) / fy;
  EXPECT_NEAR(s.result.m_fAsSupport[0][0], As, As * 0.005f);
}

// Plastic design: the mid-span sections carry bottom bars, the supports top
// bars; each is designed with its own grade.
TEST(SlabDesign, PlasticDesignUsesEachFacesGrade) {
  auto areas = [](int bottomGrade, float& mid, float& support) {
    Setting setting;
    Slab s;
    s.data.m_nCalMethod = 1;
    s.data.m_fDeadLoad = 60.0f;
    s.data.m_fBeta = 1.5f;
    for (int& e : s.data.m_nEdgeSupport) e = 2;
    s.data.m_nSupportSteelGrade = 3;
    s.data.m_nBottomSteelGrade = bottomGrade;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    ASSERT_EQ(s.result.m_bCalcOK, 1);
    mid = s.result.m_fAsX[1];
    support = s.result.m_fAsSupport[0][0];
    // Plastic support moments come back hogging.
    EXPECT_LT(s.result.m_fMSupport[0], 0.0f);
    EXPECT_NEAR(-s.result.m_fMSupport[0], 1.5f * s.result.m_fMy, 0.01f);
  };
  float midHrb, supHrb, midHpb, supHpb;
  areas(3, midHrb, supHrb);
  areas(1, midHpb, supHpb);
  EXPECT_GT(midHrb, 420.0f);  // above the minimum, so the strength shows
  EXPECT_NEAR(midHpb / midHrb, 360.0f / 270.0f, 0.01f);
  EXPECT_NEAR(supHpb, supHrb, 0.01f);
}

TEST(SlabDesign, PlasticDesignRefusesLoadsItCannotTake) {
  Setting setting;
  Slab s;
  s.data.m_nCalMethod = 1;
  s.data.m_nLoadCount = 1;
  s.data.m_nLoadKind[0] = 0;  // triangular
  s.data.m_fLoadValue[0] = 4.0f;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  EXPECT_EQ(s.result.m_bCalcOK, 0);
  EXPECT_GE(setting.Count(301), 1);
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

TEST(SlabDesign, InputsThatWouldDivideByZeroAreRefused) {
  struct Bad {
    const char* name;
    void (*spoil)(CJuXingBanData&);
  };
  const Bad cases[] = {
      {"zero span", [](CJuXingBanData& d) { d.m_fAxisLx = 0; }},
      {"slab thinner than its cover", [](CJuXingBanData& d) { d.m_fThick = 18; }},
      {"deflection limit C of 0", [](CJuXingBanData& d) { d.m_nDeflectionLimit = 0; }},
      {"dead-load factor 0", [](CJuXingBanData& d) { d.m_fGammaG = 0; }},
      {"negative moment ratio", [](CJuXingBanData& d) { d.m_fBeta = -1; }},
      {"Poisson's ratio 0.5", [](CJuXingBanData& d) { d.m_fPoisson = 0.5f; }},
      {"length modulus 0", [](CJuXingBanData& d) { d.m_fRoundModulus = 0; }},
      {"spacing 0", [](CJuXingBanData& d) { d.m_nSpacingMin = 0; }},
  };
  for (const Bad& c : cases) {
    Setting setting;
    Slab s;
    ASSERT_EQ(s.calc.JiSuan(), 1) << c.name;
    const CJuXingBanResult good = s.result;
    c.spoil(s.data);
    EXPECT_EQ(s.calc.CheckData(), 0) << c.name;
    EXPECT_EQ(setting.Count(201), 1) << c.name;
    // Refused, nothing is calculated: the last good results stay.
    EXPECT_EQ(s.calc.JiSuan(), 0) << c.name;
    EXPECT_EQ(s.result.m_bCalcOK, 1) << c.name;
    EXPECT_EQ(s.result.m_fMx, good.m_fMx) << c.name;
    EXPECT_EQ(s.result.m_fAsX[1], good.m_fAsX[1]) << c.name;
    EXPECT_STREQ(s.result.m_strBarX, good.m_strBarX) << c.name;
    EXPECT_GT(good.m_fMx, 0) << c.name;
  }
  Setting setting;
  Slab s;
  EXPECT_EQ(s.calc.CheckData(), 1);
  EXPECT_TRUE(MessageLog().empty());
}

TEST(SlabDesign, LocalAndPointLoadMoments) {
  struct Case {
    const char* name;
    float lx, ly, ax, by, q;
    float mx, my;
  };
  const Case local[] = {
      {"two-way patch", 4, 4, 0.8f, 0.8f, 10, 0.164f * 6.4f, 0.164f * 6.4f},
      {"zero extents act as a point load of q", 4, 4, 0, 0, 10, 0.251f * 10, 0.251f * 10},
      {"one-way patch along x", 3, 7, 1, 1, 10, 6.25f, 0},
      {"patch wider than the slab is cut to it", 4, 4, 6, 6, 10, 0.036f * 160, 0.036f * 160},
  };
  for (const Case& c : local) {
    Setting setting;
    float mx = 0, my = 0;
    EXPECT_EQ(CPartLoadMoment::LocalLoad(c.lx, c.ly, c.ax, c.by, c.q, mx, my), 1) << c.name;
    EXPECT_NEAR(mx, c.mx, 2e-3f) << c.name;
    EXPECT_NEAR(my, c.my, 2e-3f) << c.name;
  }
  float mx = 0, my = 0, sx = 0, sy = 0;
  CPartLoadMoment::PointLoad(4, 4, 10, mx, my, sx, sy);
  EXPECT_NEAR(mx, 1.08f, 1e-5f);
  EXPECT_NEAR(sx, -0.94f, 1e-5f);
  CPartLoadMoment::PointLoad(4, 5.8f, 10, mx, my, sx, sy);  // ly/lx 1.45 between two columns
  EXPECT_NEAR(mx, 10 * 0.5f * (0.143f + 0.150f), 1e-4f);
  CPartLoadMoment::PointLoad(3, 8, 10, mx, my, sx, sy);
  EXPECT_NEAR(mx, 10 * 3 / 8.0f, 1e-5f);
  EXPECT_NEAR(sx, -10 * 3 / 8.0f, 1e-5f);
  EXPECT_EQ(CPartLoadMoment::LocalLoad(0, 4, 1, 1, 10, mx, my), 0);
  // A one-way patch without extent cannot be placed.
  Setting setting;
  mx = my = 0;
  CPartLoadMoment::LocalLoad(2, 5, 0, 1, 10, mx, my);
  EXPECT_EQ(mx, 0.0f);
  EXPECT_EQ(setting.Count(301), 1);
}

// Through the slab: the Poisson correction applies to two-way slabs only,
// and a local load wins over a point load.
TEST(SlabDesign, AddedMomentsOfTheCase) {
  struct Case {
    float lx, ly;
    bool point;
    float mx;
  };
  const Case cases[] = {{4, 4, false, 1.2f * 0.164f * 6.4f},
                        {4, 4, true, 1.2f * 0.164f * 6.4f},
                        {4, 8, false, 0.8f * (2.0f - 0.2f) / 2 * 10}};  // ly/lx 2: still two-way by x/y 0.5
  for (const Case& c : cases) {
    Setting setting;
    Slab s;
    s.data.m_fLx = c.lx;
    s.data.m_fLy = c.ly;
    s.data.m_bHasLocalLoad = 1;
    s.data.m_fLocalLoad = 10;
    s.data.m_fLocalLoadAx = s.data.m_fLocalLoadAy = 0.8f;
    s.data.m_bHasPointLoad = c.point;
    s.data.m_fPointLoad = 50;
    float mx = 0, my = 0, sx = 0, sy = 0;
    ASSERT_EQ(s.calc.Cal_BanTan_Add(mx, my, sx, sy), 1);
    if (c.lx == c.ly) EXPECT_NEAR(mx, c.mx, 2e-3f);
    else EXPECT_GT(mx, 0.0f);
    s.data.m_nCalMethod = 1;
    EXPECT_EQ(s.calc.Cal_BanTan_Add(mx, my, sx, sy), 0);
  }
}

TEST(SlabDesign, BarTexts) {
  EXPECT_EQ(BarTextToCountText("d10@150", 1).str(), "7d10");
  EXPECT_EQ(BarTextToCountText("d8@200", 1).str(), "5d8");
  EXPECT_EQ(BarTextToCountText("D12@100", 2).str(), "10D12");
  // A spacing of 0 has no count: the text is kept rather than divided by zero.
  EXPECT_EQ(BarTextToCountText("d10@0", 1).str(), "d10@0");
  char buf[50] = "d10@150";
  NormalizeGangJinString(buf);
  EXPECT_FALSE(std::string(buf).empty());
  char tiny[4] = "d10";
  NormalizeGangJinString(tiny, sizeof tiny);  // never writes past the buffer
  EXPECT_EQ(tiny[3], '\0');
}

TEST(SlabDesign, FreeEdgesEndingAtFreeCorners) {
  Slab s;
  int* e = s.data.m_JsModel.m_nEdgeSupport;
  int* c = s.data.m_JsModel.m_nCornerColumn;
  e[0] = 0, e[1] = 0, e[2] = 2, e[3] = 2;
  EXPECT_EQ(s.calc.IsXuanTiaoFreeSide(0), 1);
  EXPECT_EQ(s.calc.IsXuanTiaoFreeSide(1), 1);
  EXPECT_EQ(s.calc.IsXuanTiaoFreeSide(2), 0);
  c[1] = 1;  // a column where the two free edges meet
  EXPECT_EQ(s.calc.IsXuanTiaoFreeSide(0), 0);
  EXPECT_EQ(s.calc.IsXuanTiaoFreeSide(4), 0);
  EXPECT_EQ(s.calc.IsXuanTiaoFreeSide(-1), 0);
  const float v[3] = {2, 7, 3};
  EXPECT_EQ(MaxOfFloats(3, v), 7.0f);
  EXPECT_EQ(MaxOfFloats(0, v), 2.0f);
  EXPECT_EQ(InterpTwoPoint(1, 1.00001f, 5, 3, 9), 3.0f);
}

// The live load on alternate panels raises the mid-span moments by the
// half-load pattern and keeps what the other loads add.
TEST(SlabDesign, LiveLoadPatternIsAnIncrement) {
  auto run = [](bool pattern, bool triangle, float& mx) {
    Setting setting;
    Slab s;
    for (int& e : s.data.m_nEdgeSupport) e = 2;
    s.data.m_fLiveLoad = 6;
    s.data.m_bLiveLoadPattern = pattern;
    if (triangle) {
      s.data.m_nLoadCount = 1;
      s.data.m_nLoadKind[0] = 0;
      s.data.m_fLoadValue[0] = 5;
    }
    ASSERT_EQ(s.calc.JiSuan(), 1);
    mx = s.result.m_fMx;
  };
  float plain, patterned, plainTri, patternedTri;
  run(false, false, plain);
  run(true, false, patterned);
  run(false, true, plainTri);
  run(true, true, patternedTri);
  EXPECT_GT(patterned, plain);
  EXPECT_NEAR(patternedTri - plainTri, patterned - plain, 1e-3f);
}

// With moments of the user's and the live load on alternate panels, the
// mid-span moments are the arrangement's own and the supports the user's.
// Hinged all round the arrangement's two parts share one coefficient: the
// default slab's q = 1.2 x (5 + 5) + 0.5 x 1.4 + 0.5 x 1.4 = 13.4 kN/m2 on
// 1.2 x 0.0368 x 6^2 gives 21.30 kN.m/m, whatever the user wrote there.
TEST(SlabDesign, LiveLoadPatternReplacesTheUsersMidSpanMoments) {
  Setting setting;
  Slab s;
  s.data.m_bLiveLoadPattern = 1;
  s.data.m_bUseUserMoment = 1;
  const float user[6] = {50, 40, -30, -31, -32, -33};  // x mid, y mid, left, right, bottom, top
  for (int row = 0; row < 6; ++row) s.data.m_fUserMoment[row][0] = user[row];
  ASSERT_EQ(s.calc.JiSuan(), 1);
  const float arranged = 1.2f * 0.0368f * 36 * 13.4f;
  EXPECT_NEAR(s.result.m_fMx, arranged, 0.01f);
  EXPECT_NEAR(s.result.m_fMy, arranged, 0.01f);
  EXPECT_NEAR(s.result.m_fMxPattern, arranged, 0.01f);
  EXPECT_EQ(s.result.m_fMSupport[3], -30.0f);
  EXPECT_EQ(s.result.m_fMSupport[1], -31.0f);
  EXPECT_EQ(s.result.m_fMSupport[0], -32.0f);
  EXPECT_EQ(s.result.m_fMSupport[2], -33.0f);
}

}  // namespace
