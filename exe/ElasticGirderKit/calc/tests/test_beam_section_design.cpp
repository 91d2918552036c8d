// The reinforcement of the interaction method's sections: which shapes are
// designed, on which face each moment's tension steel lies, the single
// reinforcement's compression steel, the flags, and the forces a
// calculation hands over (its results times the importance factor).
#include <gtest/gtest.h>

#include <cmath>

#include "calc/beam_interact_calc.h"
#include "calc/beam_section_design.h"

namespace {

// A rectangle 1000 x 500 mm; C25, HRB335, bars 70 mm from the faces (h0
// 430), by GB 50010-2010, worked by hand: with tension steel only 200 kN m
// needs 1628 mm^2 (alpha_s 0.0909, xi 0.0955); with compression steel too
// the compression zone is shallower than 2a', so As = M / (fy (h0 - a')):
// 1851.9 mm^2 for 200 kN m, 1388.9 for 150.
CBeamSection Rectangle() {
  CBeamSection s;
  s.m_nType = 1;
  s.m_fSize[1] = 1000, s.m_fSize[4] = 500;
  s.CalcProperties();
  return s;
}

struct Designer {
  CBeamReinforceData params;
  CBeamSectionDesign design;
  explicit Designer(int arrangement = 1) {
    params.arrangement = arrangement;
    design.SetParams(&params);
    design.m_nCodeChoice = 1;
  }
  int Run(const CBeamSection& s, float M1, float M2, float V) {
    design.m_pSection = &s;
    design.SetForces(M1, M2, V);
    design.CreateFacade();
    design.InitCode();
    return design.Design();
  }
};

struct ShapeCase {
  const char* name;
  int type, designed;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
class SectionDesignShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SectionDesignShapes, OnlyRectanglesAndFlangedShapesAreDesigned) {
  CBeamSection s;
  s.m_nType = GetParam().type;
  s.CalcProperties();
  Designer d;
  d.design.m_fAsTop = 123;  // a refused section keeps the previous results
  EXPECT_EQ(d.Run(s, 200e6f, -100e6f, 100e3f), GetParam().designed);
  if (GetParam().designed) {
    EXPECT_GT(d.design.m_fAsBottom, 0);
    EXPECT_GT(d.design.m_fAsTop, 0);
    EXPECT_GT(d.design.m_fAvs, 0);
  } else {
    EXPECT_EQ(d.design.m_fAsTop, 123);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionDesignShapes,
                         ::testing::Values(ShapeCase{"Rectangle", 1, 1}, ShapeCase{"IShape", 2, 1},
                                           ShapeCase{"InvertedT", 3, 1}, ShapeCase{"Box", 4, 0},
                                           ShapeCase{"Circle", 5, 0}, ShapeCase{"Ring", 6, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SectionDesign, EachMomentsTensionSteelLiesOnItsFace) {
  const CBeamSection s = Rectangle();
  Designer d;
  ASSERT_EQ(d.Run(s, 200e6f, -150e6f, 0), 1);
  EXPECT_NEAR(d.design.m_fAsBottom, 1851.9f, 2);
  EXPECT_NEAR(d.design.m_fAsTop, 1388.9f, 2);
  // The moments' order does not matter: each face keeps its larger area.
  Designer e;
  ASSERT_EQ(e.Run(s, -150e6f, 200e6f, 0), 1);
  EXPECT_FLOAT_EQ(e.design.m_fAsBottom, d.design.m_fAsBottom);
  EXPECT_FLOAT_EQ(e.design.m_fAsTop, d.design.m_fAsTop);
  // A hogging moment alone puts its steel on top.
  Designer h;
  ASSERT_EQ(h.Run(s, -150e6f, -150e6f, 0), 1);
  EXPECT_NEAR(h.design.m_fAsTop, 1388.9f, 2);
  EXPECT_LT(h.design.m_fAsBottom, h.design.m_fAsTop);
}

// By hand, 1000 x 500, C25 (fc 11.9), HRB335 (fy 300), a = 70 (h0 430):
// 800 kN m gives alpha_s = 800e6 / (11.9 * 1000 * 430^2) = 0.36359,
// xi = 1 - sqrt(1 - 2 alpha_s) = 0.47768 below xi_b = 0.55, so with
// tension steel alone x = 205.40 mm and As = 11.9 * 1000 * x / 300 =
// 8147.6 mm^2. An inverted T whose 1200 x 200 flange lies in the tension
// zone is designed on its 1000 wide web: the same area. With double
// reinforcement the least compression steel 0.002 * 1000 * 500 = 1000 mm^2
// takes 300 * 1000 * 360 = 108 kN m, the rest leaves x = 168.1 mm and
// As = (11.9 * 1000 * 168.1 + 300 * 1000) / 300 = 7668 mm^2.
TEST(SectionDesign, ASaggingMomentBelowTheBalancedZoneByHand) {
  const CBeamSection rect = Rectangle();
  CBeamSection t;
  t.m_nType = 3;
  t.m_fSize[1] = 1000, t.m_fSize[2] = 1200, t.m_fSize[4] = 500, t.m_fSize[5] = 200;
  t.CalcProperties();
  for (const CBeamSection* s : {&rect, static_cast<const CBeamSection*>(&t)}) {
    Designer single(0);
    ASSERT_EQ(single.Run(*s, 800e6f, 800e6f, 0), 1);
    EXPECT_NEAR(single.design.m_fAsBottom, 8147.6f, 8) << s->m_nType;
  }
  Designer dbl;
  ASSERT_EQ(dbl.Run(rect, 800e6f, 800e6f, 0), 1);
  EXPECT_NEAR(dbl.design.m_fAsBottom, 7668, 8);
  EXPECT_NEAR(dbl.design.m_fAsTop, 1000, 1);
}

TEST(SectionDesign, SingleReinforcementTakesTheMinimumCompressionSteel) {
  const CBeamSection s = Rectangle();
  Designer d(0);
  ASSERT_EQ(d.Run(s, 200e6f, 200e6f, 0), 1);
  EXPECT_NEAR(d.design.m_fAsBottom, 1628, 16);
  EXPECT_FLOAT_EQ(d.design.m_fAsTop, 0.002f * 500000);
}

TEST(SectionDesign, AMomentOfOneNewtonMillimetreOrLessIsHogging) {
  // C40 (ft 1.71) with HRB335: the least tension steel 0.45 ft / fy =
  // 0.2565 % of b h is 1282.5 mm^2, the least compression steel 1000.
  const CBeamSection s = Rectangle();
  const struct {
    float moment;
    bool topInTension;
  } cases[] = {{1.5f, false}, {1.0f, true}, {0.0f, true}, {-5.0f, true}};
  for (const auto& c : cases) {
    Designer d(0);
    d.params.concreteGrade = 40;
    ASSERT_EQ(d.Run(s, c.moment, c.moment, 0), 1);
    EXPECT_NEAR(c.topInTension ? d.design.m_fAsTop : d.design.m_fAsBottom, 1282.5f, 0.5f) << c.moment;
    EXPECT_FLOAT_EQ(c.topInTension ? d.design.m_fAsBottom : d.design.m_fAsTop, 1000) << c.moment;
  }
}

TEST(SectionDesign, FlagsFollowTheFaceAndAreClearedByNewForces) {
  const CBeamSection s = Rectangle();
  Designer d(0);
  // Far beyond what 1000 x 500 carries with tension steel alone.
  ASSERT_EQ(d.Run(s, 3000e6f, 10e6f, 9000e3f), 1);
  EXPECT_EQ(d.design.m_bBottomShort, 1);
  EXPECT_EQ(d.design.m_bTopShort, 0);
  EXPECT_EQ(d.design.m_bShearShort, 1);
  ASSERT_EQ(d.Run(s, -3000e6f, -10e6f, 0), 1);
  EXPECT_EQ(d.design.m_bTopShort, 1);
  EXPECT_EQ(d.design.m_bBottomShort, 0);
  EXPECT_EQ(d.design.m_bShearShort, 0);
}

TEST(SectionDesign, TheCodeChoiceNamesTheEditionAtEverySection) {
  const CBeamSection s = Rectangle();
  Designer gb;
  Designer sl;
  sl.design.m_nCodeChoice = 0;
  // 800 kN m: a zone deeper than 2a' under both codes (at 200 kN m both
  // take moments about the compression steel and agree).
  ASSERT_EQ(gb.Run(s, 800e6f, 800e6f, 0), 1);
  ASSERT_EQ(sl.Run(s, 800e6f, 800e6f, 0), 1);
  // The hydraulic code's design differs, and a building-code design after
  // it is the building code's again.
  EXPECT_GT(std::fabs(sl.design.m_fAsBottom - gb.design.m_fAsBottom), 1);
  Designer again;
  ASSERT_EQ(again.Run(s, 800e6f, 800e6f, 0), 1);
  EXPECT_FLOAT_EQ(again.design.m_fAsBottom, gb.design.m_fAsBottom);
}

// Flanged sections, C30 (fc 14.3), HRB400 (fy 360), a = 40 (h0 560), by
// GB 50010-2010 with tension steel only, worked by hand. A T (web 250, top
// flange 800 x 100, h 600): sagging 400 kN m stays in the flange (its
// capacity 14.3 * 800 * 100 * 510 = 583.4 kN m), alpha_s = 0.11150 and
// As = 2109.1 mm^2; hogging 400 kN m compresses the 250 wide bottom, so
// alpha_s = 0.35679, xi = 0.46481, As = 2584.8 mm^2. An inverted T of the
// same sizes is the T upside down: the two values change faces.
struct FlangeCase {
  const char* name;
  int type;
  float moment, tensionAs;
};
void PrintTo(const FlangeCase& c, std::ostream* os) { *os << c.name; }
class SectionDesignFlanges : public ::testing::TestWithParam<FlangeCase> {};

CBeamSection Flanged(int type) {
  CBeamSection s;
  s.m_nType = type;
  for (float& v : s.m_fSize) v = 0;
  s.m_fSize[1] = 250, s.m_fSize[4] = 600;
  if (type == 2) s.m_fSize[2] = 250, s.m_fSize[5] = 100, s.m_fSize[3] = 800, s.m_fSize[8] = 100;
  else s.m_fSize[2] = 800, s.m_fSize[5] = 100;
  s.CalcProperties();
  return s;
}

TEST_P(SectionDesignFlanges, TheCompressionFlangeIsTheOneTheMomentCompresses) {
  const FlangeCase& c = GetParam();
  const CBeamSection s = Flanged(c.type);
  ASSERT_FLOAT_EQ(s.m_fArea, 205000);
  Designer d(0);
  d.params.concreteGrade = 30, d.params.mainBarGrade = 3, d.params.cover = 40;
  ASSERT_EQ(d.Run(s, c.moment, c.moment, 0), 1);
  const bool sagging = c.moment > 0;
  EXPECT_NEAR(sagging ? d.design.m_fAsBottom : d.design.m_fAsTop, c.tensionAs, 1);
  EXPECT_FLOAT_EQ(sagging ? d.design.m_fAsTop : d.design.m_fAsBottom, 0.002f * 205000);
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionDesignFlanges,
                         ::testing::Values(FlangeCase{"TSagging", 2, 400e6f, 2109.1f},
                                           FlangeCase{"THogging", 2, -400e6f, 2584.8f},
                                           FlangeCase{"InvertedTSagging", 3, 400e6f, 2584.8f},
                                           FlangeCase{"InvertedTHogging", 3, -400e6f, 2109.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SectionDesign, TheShearOfAFlangedSectionDoesNotHangOnTheMomentsSign) {
  // The hydraulic code's shear limit reads the web height, which depends
  // on where the flanges are.
  const CBeamSection s = Flanged(3);
  Designer sag, hog;
  sag.design.m_nCodeChoice = hog.design.m_nCodeChoice = 0;
  ASSERT_EQ(sag.Run(s, 400e6f, 400e6f, 600e3f), 1);
  ASSERT_EQ(hog.Run(s, 400e6f, -400e6f, 600e3f), 1);
  EXPECT_GT(sag.design.m_fAvs, 0);
  EXPECT_FLOAT_EQ(hog.design.m_fAvs, sag.design.m_fAvs);
  EXPECT_EQ(hog.design.m_bShearShort, sag.design.m_bShearShort);
}

TEST(InteractReinforcement, DesignsTheThreePlacesForFactoredResults) {
  CBeamInteractItem item;
  item.base.importanceFactor = 1.1f;
  item.spans[0].section = Rectangle();
  CBeamInteractResult r;
  r.spans.resize(1);
  CBeamSpanResult& s = r.spans[0];
  const float pos[3] = {0, 180, 20}, neg[3] = {-120, -10, -140}, q[3] = {150, -60, -160};
  for (int t = 0; t < 3; ++t) s.positiveMoment[t] = pos[t], s.negativeMoment[t] = neg[t], s.shear[t] = q[t];
  r.item = &item;
  // What an earlier calculation of another method left.
  item.reinforce.maxUpperAs = 99, item.reinforce.maxLowerAs = 98, item.reinforce.maxAv = 97;
  item.reinforce.shearSectionOk = 0;
  r.DesignReinforcement();
  ASSERT_EQ(s.designed, 1);
  for (int t = 0; t < 3; ++t) {
    Designer d;
    ASSERT_EQ(d.Run(item.spans[0].section, pos[t] * 1.1e6f, neg[t] * 1.1e6f, q[t] * 1.1e3f), 1);
    EXPECT_FLOAT_EQ(s.topAs[t], d.design.m_fAsTop) << t;
    EXPECT_FLOAT_EQ(s.bottomAs[t], d.design.m_fAsBottom) << t;
    EXPECT_FLOAT_EQ(s.stirrupAs[t], d.design.m_fAvs * item.reinforce.stirrupSpacing) << t;
  }
  EXPECT_NEAR(s.bottomAs[1], 198e6f / (300 * 360), 2);  // 1.1 x 180 kN m
  // The greatest areas are reset and the section check set, not gathered:
  // the books and diagrams of this method read the places.
  EXPECT_EQ(item.reinforce.maxUpperAs, 0);
  EXPECT_EQ(item.reinforce.maxLowerAs, 0);
  EXPECT_EQ(item.reinforce.maxAv, 0);
  EXPECT_EQ(item.reinforce.shearSectionOk, 1);
}

TEST(InteractReinforcement, NothingWithoutTheSwitchOrForAShapeThatIsNotDesigned) {
  for (int type : {1, 5}) {
    CBeamInteractItem item;
    item.base.reinforce = type == 1 ? 0 : 1;
    item.spans[0].section.m_nType = type;
    item.spans[0].section.CalcProperties();
    CBeamInteractResult r;
    r.spans.resize(1);
    r.spans[0].positiveMoment[1] = 200;
    r.item = &item;
    r.DesignReinforcement();
    EXPECT_EQ(r.spans[0].designed, 0) << type;
    EXPECT_EQ(r.spans[0].bottomAs[1], 0) << type;
  }
}

}  // namespace
