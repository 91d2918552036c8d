// The span cross-sections: properties of the six shapes at their default
// sizes, the consistency rules, the ground width, the design shape and
// sizes, and the two-line text form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calc/beam_section.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "suite/test_support.h"

namespace {

struct ShapeCase {
  const char* name;
  int type;
  double area, inertia;  // mm^2, mm^4
  float bottomWidth;     // mm
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class SectionShapes : public ::testing::TestWithParam<ShapeCase> {};

// Defaults b 1000, bf 1200, bf' 1200, h 1000, hf 200, hf' 200, d 800, b0 800,
// h0 800. The I shape's web is 600 high (the haunches take no part); the
// inverted T's centroid is 484.62 above its base.
TEST_P(SectionShapes, DefaultSizesGiveTheirAreaAndInertia) {
  const ShapeCase& c = GetParam();
  CBeamSection s;
  s.m_nType = c.type;
  s.CalcProperties();
  EXPECT_NEAR(s.m_fArea, c.area, 1e-5 * c.area);
  EXPECT_NEAR(s.m_fInertia, c.inertia, 1e-4 * c.inertia);
  float w = 0;
  s.GetBottomWidth(&w);
  EXPECT_FLOAT_EQ(w, c.bottomWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionShapes,
    ::testing::Values(ShapeCase{"Rectangle", 1, 1.0e6, 1000.0 * 1e9 / 12, 1000},
                      ShapeCase{"IShape", 2, 1.08e6, 9.64e10, 1200},
                      // 1200 x 200 at 100 and 1000 x 800 at 600: y 484.62.
                      ShapeCase{"InvertedT", 3, 1.04e6, 8.9621e10, 1200},
                      ShapeCase{"Box", 4, 3.6e5, 4.92e10, 1000},
                      ShapeCase{"Circle", 5, 785398, 4.9087e10, 1000},
                      ShapeCase{"Ring", 6, 282743, 2.8981e10, 1000},
                      ShapeCase{"None", 0, 0, 0, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// A cube is taken before it multiplies the width (b·h³, not ((b·h)·h)·h):
// the two orders part in the last float bit for these sizes. The mechanics
// in double agree with each to a few parts in ten million.
TEST(SectionShapes, InertiaTakesTheCubeBeforeTheWidth) {
  struct Case {
    const char* name;
    int type;
    std::initializer_list<std::pair<int, float>> sizes;
    float inertia;   // the float of the formulas' own order
    double exact;    // by hand, mm^4
  } cases[] = {
      // 250 x 650: 250 * 650^3 / 12.
      {"Rectangle", 1, {{1, 250}, {4, 650}}, 0x1.5504eep+32f, 5721354166.7},
      // less the 100 x 300 hollow.
      {"Box", 4, {{1, 250}, {4, 650}, {10, 100}, {11, 300}}, 0x1.479bb4p+32f, 5496354166.7},
      // 1200 x 250 flange under a 350 x 850 web: centroid 398.849 up.
      {"InvertedT", 3, {{1, 350}, {2, 1200}, {4, 1100}, {5, 250}}, 0x1.e1c072p+35f, 6.46596e10},
      // the same with a 900 x 200 top flange over a 650 web.
      {"IShape", 2, {{1, 350}, {2, 1200}, {3, 900}, {4, 1100}, {5, 250}, {8, 200}}, 0x1.6f4e3p+36f, 9.85978e10},
  };
  for (const Case& c : cases) {
    CBeamSection s;
    s.m_nType = c.type;
    for (const auto& [i, v] : c.sizes) s.m_fSize[i] = v;
    s.CalcProperties();
    EXPECT_EQ(s.m_fInertia, c.inertia) << c.name;
    EXPECT_NEAR(s.m_fInertia, c.exact, 1e-6 * c.exact) << c.name;
  }
  // The circle's design square: sqrt(pi * (D * D) / 4) for D = 333.
  CBeamSection circle;
  circle.m_nType = 5, circle.m_fSize[4] = 333;
  float b, h, bf, hf, bft, hft;
  circle.GetDesignSizes(&b, &h, &bf, &hf, &bft, &hft);
  EXPECT_EQ(b, 0x1.271d12p+8f);
  EXPECT_NEAR(b, 295.11357, 1e-4);
}

TEST(SectionShapes, ConsistencyRules) {
  CBeamSection s;
  // I shape: flanges and haunches higher than h raise h to their sum.
  s.m_nType = 2, s.m_fSize[4] = 300;
  s.Normalize();
  EXPECT_FLOAT_EQ(s.m_fSize[4], 600);
  s.CalcProperties();
  // The web is then dh + dh' = 200 high.
  EXPECT_NEAR(s.m_fArea, 1200 * 200 * 2 + 1000 * 200, 1);
  // Inverted T: bf below 1 becomes 1, h kept.
  s = CBeamSection();
  s.m_nType = 3, s.m_fSize[2] = -5;
  s.Normalize();
  EXPECT_FLOAT_EQ(s.m_fSize[2], 1);
  EXPECT_FLOAT_EQ(s.m_fSize[4], 1000);
  // Box: an inner width above b widens b; an equal one is accepted.
  s = CBeamSection();
  s.m_nType = 4, s.m_fSize[10] = 1500;
  s.Normalize();
  EXPECT_FLOAT_EQ(s.m_fSize[1], 1501);
  s.m_fSize[1] = 1500;
  s.Normalize();
  s.CalcProperties();
  EXPECT_FLOAT_EQ(s.m_fSize[1], 1500);
  EXPECT_NEAR(s.m_fArea, 1500 * (1000 - 800), 1);
  // Ring with d = D: no area.
  s = CBeamSection();
  s.m_nType = 6, s.m_fSize[9] = 1000;
  s.Normalize();
  s.CalcProperties();
  EXPECT_FLOAT_EQ(s.m_fArea, 0);
  // A circle of 0.5 mm still bears on 1 mm.
  s = CBeamSection();
  s.m_nType = 5, s.m_fSize[4] = 0.5f;
  float w = 0;
  s.GetBottomWidth(&w);
  EXPECT_FLOAT_EQ(w, 1);
}

TEST(SectionDesign, ShapesAndSizes) {
  CBeamSection s;
  int code = -1;
  const int expected[8][2] = {{1, 100}, {1, 0}, {1, 3}, {1, 2}, {0, 100}, {0, 100}, {0, 100}, {1, 100}};
  for (int t = 0; t < 8; ++t) {
    s.m_nType = t;
    EXPECT_EQ(s.GetDesignShape(&code), expected[t][0]) << t;
    EXPECT_EQ(code, expected[t][1]) << t;
  }
  float b, h, bf, hf, bft, hft;
  s.m_nType = 5;
  s.GetDesignSizes(&b, &h, &bf, &hf, &bft, &hft);
  EXPECT_NEAR(b, 886.2, 0.05);
  EXPECT_NEAR(h, 886.2, 0.05);
  EXPECT_EQ(bf + hf + bft + hft, 0);
  s.m_nType = 3;
  s.GetDesignSizes(&b, &h, &bf, &hf, &bft, &hft);
  EXPECT_FLOAT_EQ(bft, 1000);
  EXPECT_FLOAT_EQ(hft, 0);
  EXPECT_FLOAT_EQ(bf, 1200);
  char** names = nullptr;
  char** codes = nullptr;
  ASSERT_EQ(CBeamSection::GetTypeList(&names, &codes), 6);
  EXPECT_STREQ(names[0], "矩形");
  EXPECT_STREQ(names[5], "圆环形");
  EXPECT_STREQ(codes[5], "6");
  for (int i = 0; i < 6; ++i) delete[] names[i], delete[] codes[i];
  delete[] names;
  delete[] codes;
}

TEST(SectionText, RoundTripRoundsToMillimetresAndShortLinesKeepTheRest) {
  suite_test::TempDir dir("egk_section");
  const std::string path = dir.File("s.txt");
  CBeamSection s;
  s.m_nType = 2, s.m_fSize[3] = 1500.4f, s.m_fSize[8] = 250.6f;
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  s.WriteText(fp);
  std::fclose(fp);
  EXPECT_EQ(suite_test::ReadFile(path), "2\n0,1000,1200,1500,1000,200,100,100,251,800,800,800,0,0,0,\n");
  CBeamSection back;
  fp = std::fopen(path.c_str(), "r");
  back.ReadText(fp);
  std::fclose(fp);
  EXPECT_EQ(back.m_nType, 2);
  EXPECT_FLOAT_EQ(back.m_fSize[3], 1500);
  EXPECT_FLOAT_EQ(back.m_fSize[8], 251);
  EXPECT_GT(back.m_fArea, 0) << "properties recomputed";
  suite_test::WriteFile(path, "4\n0,2000,\n");
  fp = std::fopen(path.c_str(), "r");
  back.ReadText(fp);
  std::fclose(fp);
  EXPECT_EQ(back.m_nType, 4);
  EXPECT_FLOAT_EQ(back.m_fSize[1], 2000);
  EXPECT_FLOAT_EQ(back.m_fSize[4], 1000);
  EXPECT_NEAR(back.m_fArea, 2000 * 1000 - 800 * 800, 1);
}

// A ring without a hollow (d = 0) is still drawn as a ring: its inner
// circle stands as for any other d. (Its dimension is asked for too; the
// canvas gives a dimension of no length no line and no text.)
TEST(SectionDrawing, ARingWithoutAHollowKeepsItsInnerCircleAndDimension) {
  for (const float d : {0.0f, 400.0f}) {
    SCOPED_TRACE(d);
    CBeamSection ring;
    ring.m_nType = 6;
    ring.m_fSize[9] = d;
    CBase_SGT pen;
    pen.New_MemDxf();
    ASSERT_EQ(ring.DrawShape(pen), 1);
    std::vector<float> radii;
    std::vector<std::string> texts;
    for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_CIRCLE) radii.push_back(static_cast<const DxfCircle*>(e)->m_fR);
      if (e->m_nType == DXF_TEXT) texts.emplace_back(static_cast<const DxfText*>(e)->m_strText.GetString());
    }
    ASSERT_EQ(radii.size(), 2u) << "inner circle first, then the outer";
    EXPECT_FLOAT_EQ(radii[0], d / 2);
    EXPECT_FLOAT_EQ(radii[1], 500);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "400"), d == 0 ? 0 : 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1000"), 1);
  }
}

}  // namespace
