// Civil air-defence beams by the 1989 code: dynamic strengths with the
// older factors, the fc cap for high grades, its own limits and the design
// with compression bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "calcore/BeamCivil1989.h"
#include "drawkit3d/globals.h"

namespace {

struct Edition89 {
  Edition89() : saved(G_guifan) { G_guifan = 89; }
  ~Edition89() { G_guifan = saved; }
  int saved;
};

TEST(CivilDefenceBeam1989, SetUpStrengths) {
  Edition89 ed;
  struct Case {
    int concrete, reduce;
    float fc, fcm, ft;  // expected, N/mm2 (strip, factor 0.8)
  };
  // C20: 10*1.5*0.8 = 12 stays under 15. C40: 19.5*1.5*0.8 = 23.4 > 15 is
  // capped by sqrt(15/19.5); the reduction 0.85 acts before the factor.
  const float cap40 = std::sqrt(15.0f / 19.5f);
  const Case cases[] = {
      {20, 0, 12.0f, 16.5f, 1.65f},
      {40, 0, 23.4f * cap40, 32.25f, 2.7f},
      {40, 1, 23.4f * 0.85f * cap40, 32.25f * 0.85f, 2.7f * 0.85f},
  };
  for (const Case& c : cases) {
    PJ_BEAM_RF_OLD o;
    o.Ini_QiangBan(c.concrete, 3, 1, 2, 40, 40, BEAM_SLAB, 0.8f, c.reduce);
    EXPECT_NEAR(o.m_ffc, c.fc, 1e-3f) << c.concrete << " " << c.reduce;
    EXPECT_NEAR(o.m_ffcm, c.fcm, 1e-3f) << c.concrete << " " << c.reduce;
    EXPECT_NEAR(o.m_fft, c.ft, 1e-4f) << c.concrete << " " << c.reduce;
    EXPECT_NEAR(o.m_ffy, 340 * 1.27f, 1e-3f);
    EXPECT_NEAR(o.m_ffyv, 210 * 1.5f, 1e-3f);
    EXPECT_EQ(o.m_nSeismicGrade, 0);
    EXPECT_EQ(o.m_bEndSection, 1);
    EXPECT_NEAR(o.m_fXib, 0.8f / (1 + o.m_ffy / (0.0033f * 200000)), 1e-6f);
  }
  // Set up twice: the factors start again from the tables.
  PJ_BEAM_RF_OLD o;
  o.Ini_QiangBan(20, 2, 1, 0, 40, 40, BEAM_SLAB, 0.8f, 0);
  o.Ini_QiangBan(20, 2, 1, 0, 40, 40, BEAM_SLAB, 0.8f, 0);
  EXPECT_NEAR(o.m_ffc, 12.0f, 1e-4f);
  EXPECT_NEAR(o.m_ffy, 310 * 1.35f, 1e-3f);
}

TEST(CivilDefenceBeam1989, BeamSpanReducesOnlyFc) {
  Edition89 ed;
  struct Span {
    float l, psi1;  // h0 = 500 mm
  };
  for (const Span s : {Span{3, 1}, Span{6, 1 - 4.0f / 15}, Span{15, 0.6f}}) {
    PJ_BEAM_RF_OLD o;
    o.Ini_Liang(20, 2, 1, 0, 50, 35, BEAM_ORDINARY, 550, s.l, 0.8f, 0);
    EXPECT_NEAR(o.m_ffc, 12.0f * s.psi1, 1e-4f) << s.l;
    EXPECT_NEAR(o.m_fft, 1.65f, 1e-5f) << s.l;
    EXPECT_NEAR(o.m_ffcm, 16.5f, 1e-4f) << s.l;
    EXPECT_NEAR(o.m_fh0, 500, 1e-4f);
  }
}

TEST(CivilDefenceBeam1989, RatioLimits) {
  Edition89 ed;
  struct Case {
    int concrete;
    BEAM_TYPE type;
    float span, end, compression;
  };
  const Case cases[] = {
      {20, BEAM_ORDINARY, 0.002f, 0.002f, 0.002f},   {30, BEAM_SLAB, 0.0025f, 0.0025f, 0.0025f},
      {60, BEAM_ORDINARY, 0.003f, 0.003f, 0.003f},   {30, BEAM_FRAME, 0.0015f, 0.002f, 0.0025f},
      {40, BEAM_FRAME, 0.002f, 0.002f, 0.0025f},
  };
  for (const Case& c : cases) {
    PJ_BEAM_RF_OLD o;
    o.Ini_Liang(c.concrete, 2, 2, 0, 40, 40, c.type, 600, 3, 1.0f, 0);
    EXPECT_FLOAT_EQ(o.m_fRouMinSpan, c.span) << c.concrete << " " << c.type;
    EXPECT_FLOAT_EQ(o.m_fRouMinEnd, c.end) << c.concrete << " " << c.type;
    EXPECT_FLOAT_EQ(o.m_fRouMinYa, c.compression) << c.concrete << " " << c.type;
    EXPECT_FLOAT_EQ(o.m_fRouMax, 0.015f);
    EXPECT_FLOAT_EQ(o.m_fRouMaxEnd, 0.015f);
  }
  // Stirrups: 0.02*fcd/fyv with fcd before the reduction, at least 0.0015.
  PJ_BEAM_RF_OLD hi;
  hi.Ini_Liang(60, 2, 2, 0, 40, 40, BEAM_ORDINARY, 600, 3, 1.0f, 1);
  EXPECT_NEAR(hi.m_fRouSvMin, 0.02f * 26.5f * 1.5f / (310 * 1.35f), 1e-6f);
  PJ_BEAM_RF_OLD lo;
  lo.Ini_Liang(20, 2, 2, 0, 40, 40, BEAM_ORDINARY, 600, 3, 1.0f, 0);
  EXPECT_FLOAT_EQ(lo.m_fRouSvMin, 0.0015f);
}

TEST(CivilDefenceBeam1989, SetValueIgnoresSeismicAndKeepsLimits) {
  Edition89 ed;
  PJ_BEAM_RF_OLD o;
  o.Ini_Liang(30, 2, 1, 3, 40, 40, BEAM_FRAME, 600, 3, 1.0f, 0);
  const float span = o.m_fRouMinSpan, sv = o.m_fRouSvMin, xib = o.m_fXib;
  o.m_fAsv = 5;
  o.set_value(-100e6f, 50e3f, 0, 250, 600, 1, 3.0f, 1);
  EXPECT_EQ(o.m_bKangZhen, 0);
  EXPECT_EQ(o.m_bEndSection, 0);
  EXPECT_FLOAT_EQ(o.m_fM, 100e6f);
  EXPECT_FLOAT_EQ(o.m_fZeta, 1.7f);
  EXPECT_FLOAT_EQ(o.m_fAsv, 0);
  EXPECT_FLOAT_EQ(o.m_fRouMinSpan, span);
  EXPECT_FLOAT_EQ(o.m_fRouSvMin, sv);
  EXPECT_FLOAT_EQ(o.m_fXib, xib);
}

TEST(CivilDefenceBeam1989, BendingWithCompressionBars) {
  Edition89 ed;
  PJ_BEAM_RF_OLD o;
  o.Ini_Liang(30, 2, 1, 0, 40, 40, BEAM_ORDINARY, 600, 3, 1.0f, 0);
  const float b = 250, h = 600, h0 = 560, fcm = o.m_ffcm, fy = o.m_ffy;

  // Heavily loaded mid-span: rho > 0.015 gives compression bars rho - fcm/(6 fy).
  const float M = 0.35f * fcm * b * h0 * h0;
  o.set_value(M, 0, 0, b, h, 1, 1.0f, 0);
  o.Bent_SJ();
  const float As = (1 - std::sqrt(1 - 2 * 0.35f)) * fcm * b * h0 / fy;
  ASSERT_GT(As / (b * h0), 0.015f);
  EXPECT_NEAR(o.m_fAs, As, As * 1e-4f);
  EXPECT_NEAR(o.m_fAs1, (As / (b * h0) - fcm / (6 * fy)) * b * h0, As * 1e-4f);
  EXPECT_FALSE(o.m_bMsg[0] || o.m_bMsg[1] || o.m_bMsg[2]);

  // A light beam end: tension minimum with its plain-ratio text, compression
  // at least a third of it.
  o.set_value(10e6f, 0, 0, b, h, 0, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_FLOAT_EQ(o.m_fAs, 0.0025f * b * h);
  EXPECT_FLOAT_EQ(o.m_fAs1, 0.0025f * b * h);
  ASSERT_TRUE(o.m_bMsg[2]);
  EXPECT_NE(std::strstr(o.m_szMsg[2], "Us_min=  0.0025"), nullptr) << o.m_szMsg[2];

  // Beyond the balanced section: slot 1 and the failed-design mark.
  o.set_value(0.6f * fcm * b * h0 * h0, 0, 0, b, h, 1, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_FLOAT_EQ(o.m_fAs, 888888.875f);
  EXPECT_FLOAT_EQ(o.m_fAs1, 888888.875f);
  EXPECT_TRUE(o.m_bMsg[1]);
  EXPECT_FALSE(o.m_bMsg[0] || o.m_bMsg[2]);
  EXPECT_NE(std::strstr(o.m_szMsg[1], "csi_bd*fcmd/fyd"), nullptr);
}

}  // namespace
