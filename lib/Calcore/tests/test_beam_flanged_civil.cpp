// Civil air-defence beams: dynamic strengths, span reduction, their own
// ratio limits, and the bracket-type member.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/BeamCivil.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

TEST(CivilDefenceBeam, DynamicStrengthsAndSpanReduction) {
  Edition ed(2002);
  struct Case {
    int concrete, reduce;
    float fc;  // the table's fc times 1.5 (1.4 from C60), times 0.9 when reduced
  };
  for (const Case c : {Case{30, 0, 1.5f * 14.3f}, Case{30, 1, 1.35f * 14.3f}, Case{60, 0, 1.4f * 27.5f},
                       Case{60, 1, 1.26f * 27.5f}}) {
    PJ_BEAM_RF_2002 o;
    o.Ini_Liang(c.concrete, 2, 1, 3, 50, 35, BEAM_ORDINARY, 550, 3, 0.8f, c.reduce);
    EXPECT_NEAR(o.m_ffc, c.fc, 1e-3f) << c.concrete << " " << c.reduce;
    EXPECT_NEAR(o.m_ffy, 1.35f * 300, 1e-3f);
    EXPECT_EQ(o.m_nSeismicGrade, 0);
  }
  // l/h0 = 12: psi1 = 1 - 4/15; l/h0 = 6: 1; l/h0 = 30: 0.6.
  struct Span {
    float l, psi1;
  };
  for (const Span s : {Span{6, 1 - 4.0f / 15}, Span{3, 1}, Span{15, 0.6f}}) {
    PJ_BEAM_RF_2002 o;
    o.Ini_Liang(30, 2, 1, 0, 50, 35, BEAM_ORDINARY, 550, s.l, 0.8f, 0);
    EXPECT_NEAR(o.m_fFcV, 1.5f * 14.3f * s.psi1 * 0.8f, 1e-3f) << s.l;
    EXPECT_NEAR(o.m_fft, 1.5f * 1.43f * s.psi1 * 0.8f, 1e-4f) << s.l;
  }
}

TEST(CivilDefenceBeam, BendingWithCompressionBars) {
  Edition ed(2002);
  PJ_BEAM_RF_2002 o;
  o.Ini_Liang(30, 2, 1, 0, 40, 40, BEAM_ORDINARY, 600, 6, 0.8f, 0);
  // A seismic combination is not a civil-defence case.
  o.set_value(150e6f, 0, 0, 250, 600, 0, 1.0f, 1);
  EXPECT_EQ(o.m_bKangZhen, 0);
  EXPECT_EQ(o.m_bEndSection, 1);
  o.Bent_SJ();
  EXPECT_GE(o.m_fAs1, o.m_fAs / 3 - 1e-3f);
  EXPECT_GE(o.m_fAs1, o.m_fRouMinSpan * 250 * 600 - 1e-3f);
  EXPECT_FALSE(o.m_bMsg[0]);

  // Beyond the balanced section both areas carry the mark of a failed design.
  o.set_value(900e6f, 0, 0, 250, 600, 1, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_FLOAT_EQ(o.m_fAs, 888888.875f);
  EXPECT_FLOAT_EQ(o.m_fAs1, 888888.875f);
  EXPECT_TRUE(o.m_bMsg[0]);
  EXPECT_FALSE(o.m_bMsg[1] || o.m_bMsg[2] || o.m_bMsg[3] || o.m_bMsg[4]);
}

TEST(CivilDefenceBeam, BeamEndStirrupMinimumStaysWithItsSection) {
  Edition ed(2002);
  PJ_BEAM_RF_2002 o;
  o.Ini_Liang(30, 2, 2, 0, 40, 40, BEAM_ORDINARY, 1200, 6, 0.8f, 0);
  o.set_value(0, 100e3f, 0, 200, 1200, 1, 1.0f, 0);
  const float span = o.m_fRouSvMin;
  o.set_value(0, 100e3f, 0, 200, 1200, 0, 1.0f, 0);
  const float end = 0.0015f * 1200 / ((200 - 60) + (1200 - 60));
  EXPECT_FLOAT_EQ(o.m_fRouSvMin, std::max(span, end));
  EXPECT_GT(end, span);
  o.set_value(0, 100e3f, 0, 200, 1200, 1, 1.0f, 0);
  EXPECT_FLOAT_EQ(o.m_fRouSvMin, span);
}

TEST(CivilDefenceBeam, ShearDesignsUseTheReducedConcreteStrength) {
  Edition ed(2002);
  PJ_BEAM_RF_2002 o;
  o.Ini_Liang(30, 2, 1, 0, 40, 40, BEAM_ORDINARY, 500, 6, 0.8f, 0);
  o.set_value(0, 1500e3f, 0, 250, 500, 1, 1.0f, 0);
  const float fc = o.m_ffc;
  o.Sheer();
  EXPECT_FLOAT_EQ(o.m_ffc, fc);
  ASSERT_TRUE(o.m_bMsg[0]);
  // The section limit is taken with m_fFcV: 0.25 * 1 * fFcV * b * h0.
  float limit = 0;
  sscanf(strstr(o.m_szMsg[0], "截面强度=") + strlen("截面强度="), "%f", &limit);
  EXPECT_NEAR(limit, 0.25f * o.m_fFcV * 250 * 460 / 1000, 0.05f);
}

TEST(CivilDefenceBeam, TheShearDesignsTakeTheSetUpsStrengthWhateverItIs) {
  // A factor of 0 on the concrete's shear strengths leaves the concrete
  // nothing: no section is large enough for a shear, and the stirrups carry
  // all of it.
  Edition ed(2002);
  PJ_BEAM_RF_2002 o;
  o.Ini_Liang(30, 2, 1, 0, 40, 40, BEAM_ORDINARY, 500, 6, 0.0f, 0);
  ASSERT_FLOAT_EQ(o.m_fFcV, 0);
  o.set_value(0, 100e3f, 0, 250, 500, 1, 1.0f, 0);
  o.Sheer();
  EXPECT_TRUE(o.m_bMsg[0]) << o.m_szMsg[0];
  EXPECT_GT(o.m_ffc, 0);  // restored after the design
}

TEST(CivilDefenceBeam, AStripSetUpAfterABeamTakesItsOwnShearStrength) {
  // A C30 beam of span 15 m (psi1 0.6, factor 0.8) set up first; the C40
  // strip set up next shears with its own dynamic fc 1.5 * 19.1, not with the
  // beam's reduced 1.5 * 14.3 * 0.6 * 0.8.
  Edition ed(2002);
  PJ_BEAM_RF_2002 o;
  o.Ini_Liang(30, 2, 1, 0, 50, 35, BEAM_ORDINARY, 550, 15, 0.8f, 0);
  ASSERT_NEAR(o.m_fFcV, 1.5f * 14.3f * 0.6f * 0.8f, 1e-3f);
  o.Ini_QiangBan(40, 2, 1, 0, 40, 40, BEAM_SLAB, 0.8f, 0);
  EXPECT_NEAR(o.m_fFcV, 1.5f * 19.1f, 1e-3f);
  EXPECT_NEAR(o.m_fft, 1.5f * 1.71f, 1e-4f);
}

TEST(BracketMember, BracketOrBeamByShearSpan) {
  Edition ed(2002);
  auto make = [](int mode, float M, float V, float h, float a) {
    PJ_BEAM_RF_MKQ o;
    o.Ini_Liang(30, 2, 1, 0, 40, 40, BEAM_ORDINARY, h, 3, 0.8f, 0);
    o.set_value(M, V, 0, 400, h, 1, 1.0f, 0);
    o.m_nMkqMode = mode;
    o.m_fMkqA = a;
    o.m_fMkqH = 50e3f;
    o.Bent_DJ();
    o.Sheer();
    return o;
  };
  // M/(V h0) = 100e6/(500e3 * 400) = 0.5: a bracket, with minimum stirrups.
  const PJ_BEAM_RF_MKQ bracket = make(0, 100e6f, 500e3f, 440, 200);
  EXPECT_TRUE(bracket.m_bMsg[2]);
  EXPECT_STREQ(bracket.m_szMsg[2], "抗剪箍筋构造配筋！");
  EXPECT_FLOAT_EQ(bracket.m_fAv, bracket.m_fRouSvMin * 400);
  const float v = 500e3f / 400, w = 50e3f / 400;
  EXPECT_NEAR(bracket.m_fAs, (v * 200 / (0.85f * bracket.m_ffy * 400) - 0.45f * w / bracket.m_ffy) * 400, 0.5f);

  // Mode 2 is the 2002 beam design.
  const PJ_BEAM_RF_MKQ beam = make(2, 100e6f, 500e3f, 440, 200);
  PJ_BEAM_RF_2002 ref;
  ref.Ini_Liang(30, 2, 1, 0, 40, 40, BEAM_ORDINARY, 440, 3, 0.8f, 0);
  ref.set_value(100e6f, 500e3f, 0, 400, 440, 1, 1.0f, 0);
  ref.PJ_BEAM_2002::Bent_DJ();
  EXPECT_FLOAT_EQ(beam.m_fAs, ref.m_fAs);
}

TEST(BracketMember, ALoadAtTheFaceHasAFiniteHeightCondition) {
  Edition ed(2002);
  // The height condition at a = 0 is the limit of the one for a small a:
  // both pass or fail together on either side of it.
  for (float h : {300.0f, 900.0f}) {
    int failed[2];
    int i = 0;
    for (float a : {0.0f, 0.01f}) {
      PJ_BEAM_RF_MKQ o;
      o.Ini_Liang(30, 2, 1, 0, 40, 40, BEAM_ORDINARY, h, 3, 0.8f, 0);
      o.set_value(10e6f, 500e3f, 0, 400, h, 1, 1.0f, 0);
      o.m_nMkqMode = 1;
      o.m_fMkqA = a;
      o.m_fMkqH = 50e3f;
      o.m_fMkqAl = 1;
      o.m_fMkqN = 1e9f;
      o.Bent_DJ();
      EXPECT_TRUE(std::isfinite(o.m_fAs)) << h << " " << a;
      failed[i++] = o.m_bMsg[0];
    }
    EXPECT_EQ(failed[0], failed[1]) << h;
  }
}

TEST(BracketMember, ANegativeLeverArmIsReportedAndTakenAsZero) {
  Edition ed(2002);
  auto bracket = [](float a) {
    PJ_BEAM_RF_MKQ o;
    o.Ini_Liang(30, 2, 1, 0, 40, 40, BEAM_ORDINARY, 300, 3, 0.8f, 0);
    o.set_value(10e6f, 500e3f, 0, 400, 300, 1, 1.0f, 0);
    o.m_nMkqMode = 1;
    o.m_fMkqA = a;
    o.m_fMkqH = 50e3f;
    o.m_fMkqAl = 1;
    o.m_fMkqN = 1e9f;
    o.Bent_DJ();
    return o;
  };
  ClearMessageLog();
  const PJ_BEAM_RF_MKQ face = bracket(0);
  EXPECT_TRUE(MessageLog().empty());
  const PJ_BEAM_RF_MKQ behind = bracket(-80);
  bool reported = false;
  for (const JsMessage& m : MessageLog())
    if (m.level == 201 && m.text.str().find("不能小于0") != std::string::npos) reported = true;
  EXPECT_TRUE(reported);
  // 300 mm is short of the height the load at the face needs.
  EXPECT_TRUE(face.m_bMsg[0]);
  EXPECT_EQ(behind.m_bMsg[0], face.m_bMsg[0]);
  EXPECT_FLOAT_EQ(behind.m_fAs, face.m_fAs);
}

}  // namespace
