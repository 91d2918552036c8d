// Rectangular beam design by the 1989 and 2002 codes, the member-design base,
// the stress-block parameters, the grow-then-bisect search and the set-up of
// the load-capacity check.
//
// Design values are hand-worked from the code formulas (GB 50010-2002
// clauses 7.2.1, 7.5.4, 7.6.4, 7.6.8, 11.3.4 and 10.2; GBJ 10-89 clauses 4.1
// and 4.3) with the code's material values, as in the textbooks' worked
// examples, and are compared at three significant figures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "calcore/BeamRect.h"
#include "calcore/JssItem.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "suite/recording_rtf.h"

namespace {

void Near3(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 5e-3 * std::fabs(expected) + 1e-9) << what;
}

// Texts that the file writers produce, read back from a temporary stream.
std::string Written(PJ_BASE& o, void (PJ_BASE::*writer)(FILE*)) {
  FILE* f = tmpfile();
  (o.*writer)(f);
  std::string out;
  rewind(f);
  for (int c; (c = fgetc(f)) != EOF;) out += static_cast<char>(c);
  fclose(f);
  return out;
}

std::vector<JsMessage> ErrorsOf(int level) {
  std::vector<JsMessage> out;
  for (const JsMessage& m : MessageLog())
    if (m.level == level) out.push_back(m);
  return out;
}

bool Logged(int level, const char* text) {
  for (const JsMessage& m : ErrorsOf(level))
    if (m.text.str().find(text) != std::string::npos) return true;
  return false;
}

class BeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = G_guifan;
    ClearMessageLog();
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
  void TearDown() override {
    G_guifan = saved_;
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
  int saved_ = 0;
};

// ---------------------------------------------------------------- base

TEST_F(BeamTest, FreshObjectsReportNothing) {
  PJ_BEAM_OLD beam89;
  PJ_BEAM_2002 beam02;
  for (PJ_BASE* o : {static_cast<PJ_BASE*>(&beam89), static_cast<PJ_BASE*>(&beam02)}) {
    EXPECT_EQ(o->if_CJCX(), 0);
    EXPECT_EQ(o->if_GZPJ(), 0);
    EXPECT_EQ(Written(*o, &PJ_BASE::Out_Message), "");
    for (const char* name : {"Wan.bChaoJinShang", "Wan.bChaoJinXia", "Wan.bGouZaoShang", "Wan.bGouZaoXia",
                             "Wan.RTF.AsShang", "Wan.RTF.AsXia"}) {
      EXPECT_TRUE(o->vsWan.HasVar(name)) << name;
      EXPECT_EQ(o->vsWan[name], "") << name;
    }
    EXPECT_EQ(o->bCalAlways, 1);
    EXPECT_EQ(o->bMinPJ, 1);
  }
  EXPECT_FLOAT_EQ(beam89.m_fRouWarn, 0.025f);
  EXPECT_TRUE(beam02.vsJian.HasVar("JianNiu.RTF.PanDuan"));
  EXPECT_EQ(beam02.vsJian.GetTiShi("JianNiu.RTF.Asv"), "抗剪扭箍筋");
}

TEST_F(BeamTest, MessagesGoOverLimitFirstAndOnlyWhenFlagged) {
  PJ_BEAM_OLD beam;
  beam.SetMsg(3, "min %d\n", 3);
  beam.SetMsg(1, "over %d\n", 1);
  beam.SetMsg(2, "min %d\n", 2);
  const std::string all = Written(beam, &PJ_BASE::Out_Message);
  const size_t over = all.find("over 1"), min2 = all.find("min 2"), min3 = all.find("min 3");
  ASSERT_NE(over, std::string::npos);
  ASSERT_NE(min2, std::string::npos);
  ASSERT_NE(min3, std::string::npos);
  EXPECT_LT(over, min2);
  EXPECT_LT(min2, min3);
  EXPECT_EQ(Written(beam, &PJ_BASE::Out_GZPJ), "min 2\nmin 3\n");

  // A text whose flag is clear is not printed.
  beam.Ini_CJCX();
  snprintf(beam.m_szMsg[0], sizeof beam.m_szMsg[0], "stale\n");
  snprintf(beam.m_szMsg[4], sizeof beam.m_szMsg[4], "stale\n");
  EXPECT_EQ(Written(beam, &PJ_BASE::Out_Message), "");

  // A message longer than its slot is cut on a character boundary.
  std::string longText;
  for (int i = 0; i < 200; ++i) longText += "筋";
  beam.SetMsg(2, "%s", longText.c_str());
  const std::string kept = beam.m_szMsg[2];
  EXPECT_LE(kept.size(), 299u);
  EXPECT_EQ(kept.size() % 3, 0u);
  EXPECT_EQ(longText.compare(0, kept.size(), kept), 0);
}

TEST(MemberBase, IsShouLaTreatsZeroAsCompression) {
  EXPECT_EQ(IsShouLa(0), 0);
  EXPECT_EQ(IsShouLa(0.000001f), 1);
  EXPECT_EQ(IsShouLa(-5), 0);
}

TEST(MemberBase, StressBlockParameters) {
  const int saved = G_guifan;
  G_guifan = 2002;
  const struct {
    int grade;
    float fc;
    canshu want;
  } cases[] = {
      {30, 14.3f, {1.0f, 0.8f, 1.0f, 0.0033f}},
      {60, 27.5f, {0.98f, 0.78f, 0.9333f, 0.0032f}},
      {65, 29.7f, {0.97f, 0.77f, 0.9f, 0.00315f}},
      {80, 35.9f, {0.94f, 0.74f, 0.8f, 0.003f}},
      // Beyond the table the strength decides: that of C65, and one above C80.
      {90, 29.7f, {0.97f, 0.77f, 0.9f, 0.00315f}},
      {90, 40.0f, {0.94f, 0.74f, 0.8f, 0.0033f - 0.00001f * (75 + (40.0f - 33.8f) / (35.9f - 33.8f) * 5 - 50)}},
  };
  for (const auto& c : cases) {
    const canshu got = GetCanShu(c.grade, 2, c.fc);
    EXPECT_NEAR(got.alpha1, c.want.alpha1, 1e-4) << c.grade;
    EXPECT_NEAR(got.beta1, c.want.beta1, 1e-4) << c.grade;
    EXPECT_NEAR(got.beta_c, c.want.beta_c, 1e-4) << c.grade;
    EXPECT_NEAR(got.eps_cu, c.want.eps_cu, 1e-6) << c.grade;
  }
  EXPECT_FLOAT_EQ(GetCanShu_fc(70), 31.8f);
  EXPECT_EQ(GetCanShu_fc(72), 0);
  G_guifan = saved;
}

// Runs a whole search for the smallest x with x >= target.
std::vector<float> Search(float start, float target, int* steps, float* result) {
  std::vector<float> tried;
  float x = start;
  int k = 0;
  for (; k < 1001; ++k) {
    tried.push_back(x);
    if (GrowBisectStep(&x, x >= target, 0.5f, k)) break;
  }
  *steps = k;
  *result = x;
  return tried;
}

TEST(MemberBase, GrowBisectGrowsThenBisects) {
  int steps = 0;
  float x = 0;
  const std::vector<float> tried = Search(100, 150, &steps, &x);
  ASSERT_GE(tried.size(), 5u);
  EXPECT_FLOAT_EQ(tried[1], 120);
  EXPECT_FLOAT_EQ(tried[2], 144);
  EXPECT_FLOAT_EQ(tried[3], 172.8f);
  EXPECT_FLOAT_EQ(tried[4], (144 + 172.8f) / 2);
  EXPECT_GE(x, 150);
  EXPECT_LE(x, 150.5f);

  // A passing start ends at once and keeps its value.
  Search(200, 150, &steps, &x);
  EXPECT_EQ(steps, 0);
  EXPECT_FLOAT_EQ(x, 200);
}

TEST(MemberBase, GrowBisectNeverStopsOnAFailingValue) {
  // From zero the search could not grow; from a small start the first growth
  // steps lie closer together than the tolerance. Both must still end on a
  // value that passes.
  for (float start : {0.0f, 1.0f, 2.0f}) {
    int steps = 0;
    float x = 0;
    Search(start, 80, &steps, &x);
    EXPECT_LT(steps, 1001) << start;
    EXPECT_GE(x, 80) << start;
    EXPECT_LE(x, 80.5f) << start;
  }
}

// ---------------------------------------------------------------- 1989

TEST_F(BeamTest, Set_up1989RatioLimits) {
  G_guifan = 89;
  PJ_BEAM_OLD beam;
  beam.Ini(35, 2, 1, 0, 35, 35, BEAM_ORDINARY);
  beam.set_value(1e8, 1e5, 0, 200, 500, 1, 1.0f, 0);
  EXPECT_FLOAT_EQ(beam.m_fRouMinSpan, 0.0015f);
  beam.Ini(40, 2, 1, 0, 35, 35, BEAM_ORDINARY);
  EXPECT_FLOAT_EQ(beam.m_fRouMinSpan, 0.002f);
  EXPECT_NEAR(beam.m_fXib, 0.8f / (1 + 310 / 660.0f), 1e-5);  // 0.544

  // Frame beam of seismic grade 1: beam end and mid-span.
  beam.Ini(30, 2, 1, 1, 35, 35, BEAM_FRAME);
  beam.set_value(1e8, 1e5, 0, 200, 500, 0, 1.0f, 1);
  EXPECT_FLOAT_EQ(beam.m_fXib, 0.25f);
  EXPECT_FLOAT_EQ(beam.m_fRouMinEnd, 0.004f);
  EXPECT_NEAR(beam.m_fRouSvMin, 0.035f * 15 / 210, 1e-7);
  EXPECT_LE(beam.m_fRouMax, 0.025f);
  EXPECT_FLOAT_EQ(beam.m_fRouMaxEnd, 0.025f);
  beam.set_value(1e8, 1e5, 0, 200, 500, 5, 2.0f, 1);
  EXPECT_EQ(beam.m_bSpan, 1);
  EXPECT_FLOAT_EQ(beam.m_fZeta, 1.7f);
  EXPECT_NEAR(beam.m_fXib, 0.544f, 1e-3);
  EXPECT_FLOAT_EQ(beam.m_fRouMinSpan, 0.003f);
  EXPECT_FLOAT_EQ(beam.m_fRouMaxEnd, 1000.05f);
  beam.set_value(1e8, 1e5, 0, 200, 500, 1, 0.3f, 1);
  EXPECT_FLOAT_EQ(beam.m_fZeta, 0.6f);

  beam.bMinPJ = 0;
  beam.Re_Ini();
  EXPECT_EQ(beam.m_fRouMinYa + beam.m_fRouMinEnd + beam.m_fRouMinSpan + beam.m_fRouSvMin, 0);
  EXPECT_FLOAT_EQ(beam.m_fRouWarn, 0.025f);
}

TEST_F(BeamTest, BadInputIsReportedAndReplaced) {
  G_guifan = 89;
  PJ_BEAM_OLD beam;
  beam.Ini(33, 9, 9, 7, 0, 35, BEAM_ORDINARY);
  EXPECT_TRUE(Logged(201, "配筋计算时 as 和 as' 错 !"));
  EXPECT_TRUE(Logged(210, "配筋计算时抗震等级错 !"));
  EXPECT_TRUE(Logged(201, "配筋计算时混凝土强度等级错误!"));
  EXPECT_TRUE(Logged(210, "配筋计算时钢筋强度等级错误!"));
  EXPECT_FLOAT_EQ(beam.m_fas, 35);
  EXPECT_EQ(beam.m_nSeismicGrade, 0);
  EXPECT_FLOAT_EQ(beam.m_ffcm, 10);
  EXPECT_FLOAT_EQ(beam.m_ffy, 310);
  EXPECT_GT(beam.m_fXib, 0);

  ClearMessageLog();
  beam.set_value(1e8, 0, 0, 200, 30, 1, 1.0f, 0);
  EXPECT_TRUE(Logged(210, "配筋计算时 h0错误 ！"));
  EXPECT_FLOAT_EQ(beam.m_fh0, 300);
  beam.set_value(1e8, 0, 0, 0, 500, 1, 1.0f, 0);
  EXPECT_TRUE(Logged(210, "配筋计算时截面宽高错误 ！"));
  EXPECT_FLOAT_EQ(beam.m_fB, 200);
}

TEST_F(BeamTest, StaticCaseAfterSeismicOneIsNotReduced) {
  G_guifan = 89;
  PJ_BEAM_OLD beam;
  beam.Ini(20, 2, 1, 2, 35, 35, BEAM_ORDINARY);
  beam.set_value(1e8, 1e5, 1e7, 200, 500, 1, 1.0f, 1);
  EXPECT_FLOAT_EQ(beam.m_fM, 0.75e8f);
  EXPECT_FLOAT_EQ(beam.m_fV, 0.85e5f);
  beam.set_value(1e8, 1e5, 1e7, 200, 500, 1, 1.0f, 0);
  EXPECT_FLOAT_EQ(beam.m_fM, 1e8f);
  EXPECT_FLOAT_EQ(beam.m_fV, 1e5f);
  EXPECT_FLOAT_EQ(beam.m_fT, 1e7f);
}

TEST_F(BeamTest, NegligibleForcesNeedNoDesign) {
  G_guifan = 2002;
  PJ_BEAM_2002 beam;
  beam.Ini(25, 2, 1, 0, 35, 35, BEAM_ORDINARY, 0, 1);
  beam.set_value(0.9f, 0.5f, 0, 200, 500, 1, 1.0f, 0);
  EXPECT_EQ(beam.IsNeedCalZongJin(), 0);
  EXPECT_EQ(beam.IsNeedCalGuJin(), 0);
  beam.Bent_DJ();
  beam.Sheer();
  EXPECT_EQ(beam.m_fAs, 0);
  EXPECT_EQ(beam.m_fAv, 0);
  EXPECT_EQ(beam.if_GZPJ(), 0);
  // Large moments must not overflow the test.
  beam.set_value(5e9f, 0, 0, 200, 500, 1, 1.0f, 0);
  EXPECT_EQ(beam.IsNeedCalZongJin(), 1);
}

TEST_F(BeamTest, Designs1989) {
  G_guifan = 89;
  PJ_BEAM_OLD beam;

  // Bending with tension bars only: C20 (fcm 11), grade II bars, 200 x 500.
  beam.Ini(20, 2, 1, 0, 35, 35, BEAM_ORDINARY);
  beam.set_value(100e6f, 0, 0, 200, 500, 1, 1.0f, 0);
  beam.Bent_DJ();
  Near3(beam.m_fAs, 787.7, "1989 As, M 100");
  EXPECT_EQ(beam.if_CJCX() + beam.if_GZPJ(), 0);

  // Too large a moment for tension bars only: the balanced area, flagged.
  beam.set_value(250e6f, 0, 0, 200, 500, 1, 1.0f, 0);
  beam.Bent_DJ();
  EXPECT_EQ(beam.m_bMsg[0], 1);
  Near3(beam.m_fAs, 0.5443 * 11 * 200 * 465 / 310, "1989 balanced As");
  // With compression bars: As' = (M - alpha_sb fcm b h0^2) / ((h0 - as') fy).
  beam.Bent_SJ();
  const double alphaSb = 0.5443 * (1 - 0.5 * 0.5443);
  const double As1 = (250e6 - alphaSb * 11 * 200 * 465.0 * 465) / (430 * 310.0);
  Near3(beam.m_fAs1, As1, "1989 As'");
  Near3(beam.m_fAs, 0.5443 * 11 * 200 * 465 / 310 + As1, "1989 As with As'");
  EXPECT_EQ(beam.m_bMsg[0], 0);

  // Stirrups: C20 (fc 10), grade I stirrups, V 150 kN.
  beam.set_value(0, 150e3f, 0, 200, 500, 1, 1.0f, 0);
  beam.Sheer();
  Near3(beam.m_fAv, 0.5796, "1989 Asv/s");

  // Shear with torsion: 250 x 500, T 15 kN.m, V 100 kN, zeta 1.2; the
  // torsion bars are governed by their minimum (2 beta_t - 1) 0.08 fc / fyv.
  beam.set_value(0, 100e3f, 15e6f, 250, 500, 1, 1.2f, 0);
  beam.Sheer_Twist();
  Near3(beam.m_fAst1, 0.4020, "1989 Ast1/s");
  Near3(beam.m_fAsv, 0.4049, "1989 Asv/s with torsion");
  Near3(beam.m_fAst, 0.08 * 10 / 210 * 250 * 500, "1989 Astl");
  EXPECT_EQ(beam.m_bMsg[3], 1);
  EXPECT_EQ(beam.m_bMsg[2] + beam.m_bMsg[4], 0);
}

// ---------------------------------------------------------------- 2002

struct Case2002 {
  const char* what;
  int concrete, bar, stirrup, seismic;
  BEAM_TYPE type;
  float M, V, T, b, h, zeta;
  int span, kangZhen;
  char op;  // 'D' Bent_DJ, 'S' Bent_SJ, 'V' Sheer, 'T' Sheer_Twist
  double As, As1, Av, Ast, Ast1, AsvT;  // < 0: not compared
  int as = 35, as1 = 35;
  int gzpj = 0;  // if_GZPJ: 1 where As' is at its minimum
};

TEST_F(BeamTest, Designs2002) {
  const Case2002 cases[] = {
      // alpha_s 0.2332, xi 0.2695.
      {"single bars", 25, 2, 1, 0, BEAM_ORDINARY, 150e6f, 0, 0, 250, 500, 1, 1, 0, 'D', 1242.7, 0, -1, -1, -1, -1},
      // alpha_s 0.486 > 0.399: Mc 205.2 kN.m, As1 2029, As' 347.
      {"double bars", 25, 2, 1, 0, BEAM_ORDINARY, 250e6f, 0, 0, 200, 500, 1, 1, 0, 'S', 2376.1, 347.3, -1, -1, -1,
       -1},
      // C30, HRB400, as 40, a's 35, As' at 0.2 % b h = 250: alpha_s 0.0816,
      // x 39.2 < 2a's = 70: M/(fy (h0 - a's)) = 653.6 (As' counted at fy'
      // would give 639.5, which does not hold M).
      {"double bars, x below 2a's", 30, 3, 1, 0, BEAM_ORDINARY, 100e6f, 0, 0, 250, 500, 1, 1, 0, 'S', 653.6, 250, -1,
       -1, -1, -1, 40, 35, 1},
      // x 66.7 < 70: 140e6 / (360 (460 - 35)) = 915.0 about As' (the design
      // without compression bars would give 942.7).
      {"double bars, x just below 2a's", 30, 3, 1, 0, BEAM_ORDINARY, 140e6f, 0, 0, 250, 500, 1, 1, 0, 'S', 915.0, 250,
       -1, -1, -1, -1, 40, 35, 1},
      // x 73.9 > 70: xi 0.1606, 733.7 + 250.
      {"double bars, x just above 2a's", 30, 3, 1, 0, BEAM_ORDINARY, 150e6f, 0, 0, 250, 500, 1, 1, 0, 'S', 983.7, 250,
       -1, -1, -1, -1, 40, 35, 1},
      // C25, 200 x 300, as = a's = 40, As' 120: x 59.3 < 80; 42e6 / (360 x
      // 220) = 530.3 about As'.
      {"double bars, small beam", 25, 3, 1, 0, BEAM_ORDINARY, 42e6f, 0, 0, 200, 300, 1, 1, 0, 'S', 530.3, 120, -1, -1,
       -1, -1, 40, 40, 1},
      // Vmax 276.7 kN; (V - 0.7 ft b h0) / (1.25 fyv h0).
      {"stirrups", 25, 2, 1, 0, BEAM_ORDINARY, 0, 180e3f, 0, 200, 500, 1, 1, 0, 'V', -1, -1, 0.7973, -1, -1, -1},
      // gamma_RE 0.85: (0.85 V - 0.42 ft b h0) / (1.25 fyv h0).
      {"seismic stirrups", 25, 2, 1, 2, BEAM_ORDINARY, 0, 180e3f, 0, 200, 500, 1, 1, 1, 'V', -1, -1, 0.8471, -1, -1,
       -1},
      // Wt 13.02e6, beta_t 1.092 held at 1.0, shear with torsion.
      {"shear torsion", 25, 2, 1, 0, BEAM_ORDINARY, 0, 100e3f, 15e6f, 250, 500, 1.2f, 1, 0, 'T', -1, -1, -1, 404.9,
       0.3708, 0.3959},
  };
  G_guifan = 2002;
  for (const Case2002& c : cases) {
    PJ_BEAM_2002 beam;
    beam.Ini(c.concrete, c.bar, c.stirrup, c.seismic, c.as, c.as1, c.type, 1, 1);
    beam.set_value(c.M, c.V, c.T, c.b, c.h, c.span, c.zeta, c.kangZhen);
    switch (c.op) {
      case 'D': beam.Bent_DJ(); break;
      case 'S': beam.Bent_SJ(); break;
      case 'V': beam.Sheer(); break;
      default: beam.Sheer_Twist(); break;
    }
    if (c.As >= 0) Near3(beam.m_fAs, c.As, c.what);
    if (c.As1 >= 0 && c.As1 > 0) Near3(beam.m_fAs1, c.As1, c.what);
    if (c.Av >= 0) Near3(beam.m_fAv, c.Av, c.what);
    if (c.Ast >= 0) Near3(beam.m_fAst, c.Ast, c.what);
    if (c.Ast1 >= 0) Near3(beam.m_fAst1, c.Ast1, c.what);
    if (c.AsvT >= 0) Near3(beam.Asv, c.AsvT, c.what);
    EXPECT_EQ(beam.if_CJCX(), 0) << c.what;
    EXPECT_EQ(beam.if_GZPJ(), c.gzpj) << c.what;
  }
}

// Without minimum ratios and without compression bars the 2002 design takes
// no moments about bars that are not there: C30/HRB400, 250 x 500, as = a's =
// 40, M 50 kN m: x 31.5 < 2a's = 80, As = xi fc b h0 / fy = 312.6 (not
// 50e6 / (360 x 420) = 330.7).
TEST_F(BeamTest, NoCompressionBarsNoMomentsAboutThem2002) {
  G_guifan = 2002;
  PJ_BEAM_2002 beam;
  beam.Ini(30, 3, 1, 0, 40, 40, BEAM_ORDINARY, 1, 0);
  beam.set_value(50e6f, 0, 0, 250, 500, 1, 1.2f, 0);
  beam.Bent_SJ();
  EXPECT_EQ(beam.m_fAs1, 0);
  Near3(beam.m_fAs, 312.6, "As");
}

// 1989, C20 (fcm 11), grade II bars, 200 x 500, as = as' = 35, As' at its
// minimum 0.2 % b h = 200 (Ms = 200 x 310 x 430 = 26.66 kN m). M 60 kN m:
// xi 0.0727, x = 33.8 < 2a's = 70, the sum 240.0 + 200 = 440.0 falls short of
// M about As', 60e6 / (310 x 430) = 450.1. M 20 kN m: As' alone holds M (x =
// 0), the sum 200 stands, not 150.0 about As'.
TEST_F(BeamTest, CompressionBarsShortOfTwoAs1989) {
  G_guifan = 89;
  struct Row {
    float M;
    double As;
  };
  for (const Row& r : {Row{60e6f, 450.1}, Row{20e6f, 200.0}}) {
    PJ_BEAM_OLD beam;
    beam.Ini(20, 2, 1, 0, 35, 35, BEAM_ORDINARY);
    beam.set_value(r.M, 0, 0, 200, 500, 1, 1.0f, 0);
    beam.Bent_SJ();
    Near3(beam.m_fAs1, 200, "As' at its minimum");
    Near3(beam.m_fAs, r.As, "As");
  }
}

TEST_F(BeamTest, ReportVariables2002) {
  G_guifan = 2002;
  PJ_BEAM_2002 beam;
  beam.Ini(25, 2, 1, 0, 35, 35, BEAM_ORDINARY, 1, 1);
  beam.set_value(150e6f, 0, 0, 250, 500, 1, 1, 0);
  beam.Bent_DJ();
  EXPECT_EQ(beam.vsWan["Wan.Ksai"], "0.269");  // 0.269499 in single precision
  EXPECT_EQ(beam.vsWan["Wan.Ksaib"], "0.550");
  EXPECT_EQ(beam.vsWan["Wan.x"], "125");
  EXPECT_EQ(beam.vsWan["Wan.bGouZaoYa"], "1");
  EXPECT_EQ(beam.vsWan["Wan.rou_min"], "0.0020");
  EXPECT_EQ(beam.vsWan["Wan.RTF.As"],
            "As=ξa`1~f`c~bh`0~/f`y~=1243mm^2~  ρ`min~=0.20% < ρ=0.99% < ρ`max~=2.18%");
  EXPECT_EQ(beam.vsWan["Wan.RTF.Ksai"], "ξ=x/h`0~=0.269 < ξ`b~=0.550");
  EXPECT_EQ(beam.vsWan.GetTiShi("Wan.RTF.AsMinBentZ"), "跨中受拉纵筋最小配筋率");

  beam.set_value(0, 100e3f, 15e6f, 250, 500, 1, 1.2f, 0);
  beam.Sheer_Twist();
  EXPECT_EQ(beam.vsJian["JianNiu.strType"], "JN");
  EXPECT_EQ(beam.vsJian["JianNiu.Wt"], "13020833.000");
  EXPECT_EQ(beam.vsJian["JianNiu.Ast"], "405");
}

TEST_F(BeamTest, OverLimitsAndMinimums2002) {
  G_guifan = 2002;
  PJ_BEAM_2002 beam;
  beam.Ini(25, 2, 1, 0, 35, 35, BEAM_ORDINARY, 1, 1);

  // M = 0 still designs: the minimum governs.
  beam.set_value(0, 0, 0, 250, 500, 1, 1, 0);
  beam.Bent_DJ();
  EXPECT_EQ(beam.m_bMsg[2], 1);
  Near3(beam.m_fAs, 0.002 * 250 * 500, "minimum As");
  EXPECT_EQ(beam.vsWan["Wan.RTF.As"].str().rfind("As=ξa`1~f`c~bh`0~/f`y~=0mm^2~  ρ=0.00% < ρ`min~=0.20%", 0), 0u);

  // Just above alpha_sb with tension bars only (alpha_s 0.404 > 0.399).
  beam.set_value(260e6f, 0, 0, 250, 500, 1, 1, 0);
  beam.Bent_DJ();
  EXPECT_EQ(beam.m_bMsg[0], 1);
  EXPECT_EQ(beam.if_CJCX(), 1);
  Near3(beam.m_fAs, 0.55 * 11.9 * 250 * 465 / 300, "balanced As");

  // Section too small for the shear.
  beam.set_value(0, 400e3f, 0, 200, 500, 1, 1, 0);
  beam.Sheer();
  EXPECT_EQ(beam.m_bMsg[0], 1);
  EXPECT_NE(std::string(beam.m_szMsg[0]).find("抗剪截面不足"), std::string::npos);
}

TEST_F(BeamTest, DesignsWithCompressionBarsAtTheirLimits) {
  // Mid-span, compression bars at their minimum 0.2 % of b h: the concrete
  // part is designed for M - As' fy (h0 - as').
  G_guifan = 2002;
  PJ_BEAM_2002 beam;
  beam.Ini(25, 2, 1, 0, 35, 35, BEAM_ORDINARY, 1, 1);
  beam.set_value(150e6f, 0, 0, 250, 500, 1, 1, 0);
  beam.Bent_SJ();
  EXPECT_EQ(beam.m_bMsg[3], 1);
  Near3(beam.m_fAs1, 250, "As' at its minimum");
  Near3(beam.m_fAs, 939.9 + 250, "As with the minimum As'");
  EXPECT_EQ(beam.vsWan["Wan.RTF.As1"].str().rfind("As1=250mm^2~  ρ=0.20% < ρ`min~=0.20% 按构造配筋", 0), 0u);
  EXPECT_EQ(beam.vsWan["Wan.bGouZaoYa"], "1");

  // Seismic beam ends with more than 2.5 % of tension bars are over-reinforced,
  // not merely heavily reinforced: 2002 on b h, 1989 on b h0.
  beam.Ini(25, 2, 1, 2, 35, 35, BEAM_ORDINARY, 1, 1);
  beam.set_value(320e6f, 0, 0, 200, 500, 0, 1, 0);
  beam.Bent_SJ();
  EXPECT_GT(beam.m_fAs, 2500);
  EXPECT_EQ(beam.if_CJCX(), 1);
  EXPECT_EQ(std::string(beam.m_szMsg[1]).rfind("抗弯拉筋超筋", 0), 0u);

  G_guifan = 89;
  PJ_BEAM_OLD old;
  old.Ini(20, 2, 1, 2, 35, 35, BEAM_ORDINARY);
  old.set_value(300e6f, 0, 0, 200, 500, 0, 1, 0);
  old.Bent_SJ();
  EXPECT_GT(old.m_fAs, 0.025f * 200 * 465);
  EXPECT_EQ(std::string(old.m_szMsg[1]).rfind("抗弯拉筋超筋", 0), 0u);
  old.set_value(300e6f, 0, 0, 200, 500, 1, 1, 0);  // mid-span: only the warning
  old.Bent_SJ();
  EXPECT_EQ(std::string(old.m_szMsg[1]).rfind("抗弯拉筋配筋率偏大", 0), 0u);
}

// x short of 2a's while As' at its minimum carries more than M on its own
// (alpha_s clipped to 0): As' times its lever arm already holds M, so the
// tension bars are As' (250 = 0.2 % b h), not the smaller 30e6 / (360 x 425)
// = 196 about As'; the book shows the sum of the two parts.
TEST_F(BeamTest, CompressionBarsThatHoldTheMomentAloneKeepTheirSum) {
  G_guifan = 2002;
  G_vsNewJss.Enable();
  PJ_BEAM_2002 beam;
  beam.Ini(30, 3, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  beam.set_value(30e6f, 0, 0, 250, 500, 1, 1, 0);
  beam.Bent_SJ();
  Near3(beam.m_fAs1, 250, "As' at its minimum");
  Near3(beam.m_fAs, 250, "As at the tension minimum");
  EXPECT_EQ(beam.vsWan["Wan.RTF.As"].str().rfind("As=250mm^2~  ρ=0.20% < ρ`min~=0.20%", 0), 0u)
      << beam.vsWan["Wan.RTF.As"].str();
  suite_test::RecordingRtfCalls rtf;
  ASSERT_EQ(G_vsNewJss.WriteJss(&rtf, "WAN"), 1);
  std::string book;
  for (const std::string& line : rtf.calls) book += line + "\n";
  EXPECT_NE(book.find("As=A`s1~+A`s2~=0+250=250mm^2~"), std::string::npos) << book;
  EXPECT_EQ(book.find("受压钢筋达不到"), std::string::npos) << book;
  G_vsNewJss.Disable();
  G_vsNewJss.ClearEx();

  // Without minimum bars there are no compression bars to take moments about:
  // the design is the single one, xi 0.0685 (x 31 < 70), 312.6, not 50e6 /
  // (360 x 425) = 326.8.
  PJ_BEAM_2002 bare;
  bare.Ini(30, 3, 1, 0, 40, 35, BEAM_ORDINARY, 1, 0);
  bare.set_value(50e6f, 0, 0, 250, 500, 1, 1, 0);
  bare.Bent_SJ();
  EXPECT_EQ(bare.m_fAs1, 0);
  Near3(bare.m_fAs, 312.6, "single design without compression bars");
}

TEST_F(BeamTest, SlabWithoutStirrups) {
  G_guifan = 2002;
  PJ_BEAM_2002 beam;
  beam.Ini(30, 2, 1, 0, 35, 35, BEAM_SLAB, 1, 1);
  beam.set_value(0, 200e3f, 0, 1000, 300, 1, 1, 0);
  beam.Sheer();
  Near3(beam.m_fVcSlab, 265.3, "slab Vc");
  EXPECT_EQ(beam.m_fAv, 0);
  EXPECT_EQ(beam.if_CJCX(), 0);
  EXPECT_EQ(beam.vsJian["JianNiu.RTF.Av"], "\x01" "02200.00(kN) ≤ 0.7β`h~f`t~bh`0~=265.26(kN) 满足");

  // A shear the concrete cannot carry is an exceeded limit.
  beam.set_value(0, 300e3f, 0, 1000, 300, 1, 1, 0);
  beam.Sheer();
  EXPECT_EQ(beam.if_CJCX(), 1);
  EXPECT_NE(std::string(beam.m_szMsg[0]).find("300.00"), std::string::npos);

  // Deep slab: beta_h from h0 held at 2000, Vc from the whole h0.
  beam.set_value(0, 100e3f, 0, 1000, 2535, 1, 1, 0);
  beam.Sheer();
  Near3(beam.m_fVcSlab, 0.7 * std::pow(0.4, 0.25) * 1.43 * 1000 * 2500 / 1000, "deep slab Vc");
}

TEST_F(BeamTest, NegligibleTorsionLeavesTorsionToDetailing) {
  G_guifan = 2002;
  PJ_BEAM_2002 beam;
  beam.Ini(25, 2, 1, 0, 35, 35, BEAM_ORDINARY, 1, 1);
  beam.set_value(0, 100e3f, 1e6f, 250, 500, 1, 1.2f, 0);  // 0.175 ft Wt = 2.89 kN.m
  beam.Sheer_Twist();
  EXPECT_EQ(beam.vsJian["JianNiu.strType"], "J");
  EXPECT_EQ(beam.m_fAst + beam.m_fAst1 + beam.Asv, 0);
  // Both torsion minimum flags stand, with empty texts: nothing was computed.
  EXPECT_EQ(beam.m_bMsg[3] + beam.m_bMsg[4], 2);
  EXPECT_STREQ(beam.m_szMsg[3], "");
  EXPECT_STREQ(beam.m_szMsg[4], "");
  EXPECT_EQ(beam.if_GZPJ(), 1);
  EXPECT_EQ(beam.vsJian["JianNiu.bGouZao"], "1");
  EXPECT_EQ(beam.vsJian["JianNiu.bGouZaoNiuZJ"], "1");
  // The 1989 edition sets no flag for a negligible torque.
  {
    G_guifan = 89;
    PJ_BEAM_OLD old;
    old.Ini(25, 2, 1, 0, 35, 35, BEAM_ORDINARY);
    old.set_value(0, 100e3f, 1e6f, 250, 500, 1, 1.2f, 0);
    old.Sheer_Twist();
    EXPECT_EQ(old.if_GZPJ(), 0);
    G_guifan = 2002;
  }

  // Shear-free torsion: T/(V b) is taken as 2 and the design is pure torsion.
  beam.set_value(0, 0, 15e6f, 250, 500, 1, 1.2f, 0);
  beam.Sheer_Twist();
  EXPECT_EQ(beam.vsJian["JianNiu.strType"], "N");
  EXPECT_NEAR(beam.m_fRouTlMin, 0.6f * std::sqrt(2.0f) * 1.27f / 300, 1e-7);
  EXPECT_EQ(beam.Asv, 0);
}

TEST_F(BeamTest, SeismicBeamEndRatioSearch) {
  G_guifan = 2002;
  // Without minimum bars the compression bars start at zero; the search must
  // still reach As'/As >= 0.5 at a beam end of seismic grade 1.
  for (int minPJ : {0, 1}) {
    PJ_BEAM_2002 beam;
    beam.Ini(25, 2, 1, 1, 35, 35, BEAM_ORDINARY, 1, minPJ);
    beam.set_value(100e6f, 0, 0, 250, 500, 0, 1, 0);
    beam.Bent_SJ();
    EXPECT_FALSE(Logged(201, "Can't Find value!")) << minPJ;
    EXPECT_GE(beam.m_fAs1, 0.5f * beam.m_fAs - 0.01f) << minPJ;
    EXPECT_LE(beam.m_fAs1, 0.5f * beam.m_fAs + 1.0f) << minPJ;
    EXPECT_FLOAT_EQ(beam.m_fXib, 0.25f);
  }
  // With x below 2a's the search only adds compression bars: As stays at
  // M/(fy (h0 - a's)) = 100e6 / (360 x 425) = 653.6 (C30, HRB400, as 40, a's 35).
  {
    PJ_BEAM_2002 beam;
    beam.Ini(30, 3, 1, 1, 40, 35, BEAM_ORDINARY, 1, 1);
    beam.set_value(100e6f, 0, 0, 250, 500, 0, 1, 0);
    beam.Bent_SJ();
    Near3(beam.m_fAs, 653.6, "2002 beam end, x below 2a's");
    Near3(beam.m_fAs1, 0.5 * 653.6, "2002 beam end, x below 2a's");
  }
  // Mid-span: no search.
  PJ_BEAM_2002 beam;
  beam.Ini(25, 2, 1, 1, 35, 35, BEAM_ORDINARY, 1, 0);
  beam.set_value(100e6f, 0, 0, 250, 500, 1, 1, 0);
  beam.Bent_SJ();
  EXPECT_EQ(beam.m_fAs1, 0);

  // The 1989 edition uses the same search.
  G_guifan = 89;
  PJ_BEAM_OLD old;
  old.Ini(20, 2, 1, 1, 35, 35, BEAM_ORDINARY);
  old.bMinPJ = 0;
  old.set_value(100e6f, 0, 0, 250, 500, 0, 1, 0);
  old.Bent_SJ();
  EXPECT_GE(old.m_fAs1, 0.5f * old.m_fAs - 0.01f);
  EXPECT_LE(old.m_fAs1, 0.5f * old.m_fAs + 1.0f);
}

TEST_F(BeamTest, Set_up2002XibAndLimits) {
  G_guifan = 2002;
  PJ_BEAM_2002 beam;
  beam.Ini(30, 2, 1, 1, 35, 35, BEAM_FRAME, 1, 1);
  beam.set_value(1e8, 0, 0, 250, 500, 1, 1, 0);
  EXPECT_NEAR(beam.m_fXib, 0.550f, 5e-4);
  EXPECT_NEAR(beam.m_fRouMinEnd, 0.004f, 1e-7);
  EXPECT_NEAR(beam.m_fRouMinSpan, 0.65f * 1.43f / 300, 1e-7);
  EXPECT_NEAR(beam.m_fRouSvMin, 0.30f * 1.43f / 210, 1e-7);
  EXPECT_FLOAT_EQ(beam.m_fRouMax, 0.025f);  // 0.55 x 14.3 / 300 = 2.62 %
  beam.set_value(1e8, 0, 0, 250, 500, 0, 1, 0);
  EXPECT_FLOAT_EQ(beam.m_fXib, 0.25f);

  beam.Ini(60, 2, 1, 0, 35, 35, BEAM_ORDINARY, 1, 0);
  EXPECT_NEAR(beam.m_fEpsCu, 0.0032f, 1e-7);
  EXPECT_NEAR(beam.m_fBeta1, 0.78f, 1e-6);
  EXPECT_EQ(beam.m_fRouMinYa + beam.m_fRouMinEnd + beam.m_fRouMinSpan + beam.m_fRouSvMin, 0);

  ClearMessageLog();
  beam.Ini(33, 9, 9, 0, 35, 35, BEAM_ORDINARY, 1, 1);
  EXPECT_FLOAT_EQ(beam.m_ffc, 11.9f);
  EXPECT_FLOAT_EQ(beam.m_ffy, 300);
  EXPECT_TRUE(Logged(201, "配筋计算时混凝土强度等级错误!"));
}

// ---------------------------------------------------------------- book

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    // Lines that end the text with a paragraph break carry a visible mark.
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\\n") == 0) line.replace(line.size() - 2, 2, "\n");
    out.push_back(line);
  }
  return out;
}

TEST_F(BeamTest, BendingBookIsWrittenInOrder) {
  G_guifan = 2002;
  G_vsNewJss.Enable();
  PJ_BEAM_2002 beam;
  beam.Ini(25, 2, 1, 0, 35, 35, BEAM_ORDINARY, 1, 1);
  EXPECT_EQ(g_nJssItem, 1);
  beam.set_value(150e6f, 0, 0, 250, 500, 1, 1, 0);
  beam.Bent_DJ();

  suite_test::RecordingRtfCalls rtf;
  ASSERT_EQ(G_vsNewJss.WriteJss(&rtf, "WAN"), 1);
  ASSERT_EQ(G_vsNewJss.WriteJss(&rtf, "WAN_PJLV"), 1);
  const std::vector<std::string> want = ReadLines(std::string(SUITE_TEST_DATA) + "beam_bent_2002_book.txt");
  ASSERT_FALSE(want.empty());
  EXPECT_EQ(rtf.calls, want);
  EXPECT_EQ(g_nJssItem, 7);

  // Nothing is recorded while recording is off.
  G_vsNewJss.Disable();
  G_vsNewJss.ClearEx();
  beam.Bent_DJ();
  EXPECT_EQ(G_vsNewJss.GetEntryCount(), 0);
}

// ---------------------------------------------------------------- check set-up

LCZL_STRUCT Rect(int seismic, int span, float As, float As1) {
  LCZL_STRUCT r;
  r.nJieMian = 1;
  r.b = 250;
  r.h = 500;
  r.as = r.as1 = 35;
  r.nConcrete = 25;
  r.nGuJinJianJu = 200;
  r.AsvSet = 100.5f;
  r.As = As;
  r.As1 = As1;
  r.nSeismicGrade = seismic;
  r.bSpan = span;
  return r;
}

TEST(BeamCheck, RecordDefaults) {
  const LCZL_STRUCT r;
  EXPECT_EQ(sizeof r, 112u);
  EXPECT_EQ(r.nJieMian + r.b + r.h + r.bfXia + r.hfXia + r.bfShang + r.hfShang, 0);
  EXPECT_EQ(r.nConcrete, 30);
  EXPECT_EQ(r.nBarGrade, 2);
  EXPECT_EQ(r.nStirrupGrade, 1);
  EXPECT_EQ(r.nGuJinJianJu + r.nSeismicGrade + r.nReserved + r.bKangZhen, 0);
  EXPECT_EQ(r.As + r.As1 + r.AsvSet, 0);
  EXPECT_EQ(r.szText[0], '\0');
  EXPECT_EQ(r.bSpan, 1);
}

TEST_F(BeamTest, CheckSetUpFlangesCoversAndGrades) {
  G_guifan = 89;
  LCHZLJS_OLD check;
  LCZL_STRUCT r = Rect(0, 1, 1000, 300);
  r.bfShang = 600;
  r.hfShang = 100;
  check.m_fft1 = -1;  // the check leaves the second copy of ft alone
  check.Ini(&r);
  EXPECT_FLOAT_EQ(check.m_fft1, -1);
  EXPECT_FLOAT_EQ(check.m_fft, 1.3f);  // C25 by the 1989 table
  EXPECT_FLOAT_EQ(check.bfShang, 250);
  EXPECT_FLOAT_EQ(check.hfShang, 0);
  EXPECT_EQ(check.JieMian_Shape(), 0);
  EXPECT_EQ(check.m_nBeamType, BEAM_FRAME);
  EXPECT_FLOAT_EQ(check.m_fAv, 100.5f);

  r.nJieMian = 2;
  r.bfShang = 240;
  check.Ini(&r);
  EXPECT_TRUE(Logged(201, "错误：bf'小于b!"));
  EXPECT_FLOAT_EQ(check.bfShang, 250);

  // A rejected cover is replaced on both sides, and h0 follows it.
  ClearMessageLog();
  r = Rect(0, 1, 1000, 300);
  r.as = 0;
  check.Ini(&r);
  EXPECT_TRUE(Logged(301, "承载力计算时as,as'错误 !"));
  EXPECT_FLOAT_EQ(check.m_fas, 30);
  EXPECT_FLOAT_EQ(check.m_fh0, 470);
  G_guifan = 2002;
  LCHZLJS_2002 check02;
  check02.m_fft1 = -1;
  check02.Ini(&r);  // 2002 accepts a cover of 0
  EXPECT_FLOAT_EQ(check02.m_fh0, 500);
  EXPECT_FLOAT_EQ(check02.m_fft1, -1);

  // An invalid seismic grade is told and taken as 0; the seismic switch of
  // the forces' combination stays, and with it the seismic adjustment.
  G_guifan = 89;
  ClearMessageLog();
  r = Rect(6, 1, 1000, 300);
  r.bKangZhen = 1;
  check.Ini(&r);
  EXPECT_TRUE(Logged(210, "承载力计算时抗震等级错 !"));
  EXPECT_EQ(check.m_nSeismicGrade, 0);
  EXPECT_EQ(check.m_bKangZhen, 1);
  EXPECT_FLOAT_EQ(check.m_fGamaREM, 0.75f);
  EXPECT_FLOAT_EQ(check.m_fGamaREV, 0.85f);

  // Stirrups given without a spacing are refused.
  ClearMessageLog();
  r = Rect(0, 1, 1000, 300);
  r.nGuJinJianJu = 0;
  check.Ini(&r);
  EXPECT_TRUE(Logged(210, "承载力计算时箍筋间距错误 !"));
  EXPECT_EQ(check.IsGuJinValid(), 0);
}

TEST_F(BeamTest, CheckSetUpBeamEndAreaRatio) {
  G_guifan = 89;
  const struct {
    int seismic, span;
    float As, As1, want;
  } cases[] = {
      {1, 0, 1000, 300, 600},  {1, 1, 1000, 300, 1000}, {2, 0, 1000, 200, 666.67f},
      {1, 2, 1000, 300, 1000},  // any position but 0 is mid-span
  };
  for (const auto& c : cases) {
    ClearMessageLog();
    LCHZLJS_OLD check;
    LCZL_STRUCT r = Rect(c.seismic, c.span, c.As, c.As1);
    check.Ini(&r);
    EXPECT_NEAR(check.m_fAs, c.want, 0.01f) << c.seismic << "/" << c.span;
    EXPECT_EQ(Logged(0, "受压与受拉纵筋面积比超限"), c.want < c.As) << c.seismic << "/" << c.span;
    EXPECT_EQ(check.m_bSpan, c.span == 0 ? 0 : 1);
  }
  ClearMessageLog();
  LCHZLJS_OLD check;
  LCZL_STRUCT r = Rect(1, 0, 1000, 300);
  check.Ini(&r);
  EXPECT_TRUE(Logged(0, "受压与受拉纵筋面积比超限，受拉纵筋有效面积 As=600 mm2"));
}

TEST_F(BeamTest, CheckLimits2002) {
  G_guifan = 2002;
  LCHZLJS_2002 check;
  LCZL_STRUCT r = Rect(0, 1, 1000, 300);
  r.nConcrete = 30;
  check.Ini(&r);
  EXPECT_NEAR(check.m_fRouMinSpan, 0.45f * 1.43f / 300, 1e-7);  // 0.2145 %
  EXPECT_EQ(check.vsWan["Wan.RTF.AsMinBentZ"].str().rfind("ρ`smin~=max{0.002,0.45f`t~/f`y~=0.45×1.43/300=", 0), 0u);
  EXPECT_EQ(check.vsWan.GetTiShi("Wan.RTF.AsMinBentZ"), "跨中受拉纵筋最小配筋率");
  EXPECT_FLOAT_EQ(check.m_fRouMax, 0.025f);
  EXPECT_FLOAT_EQ(check.m_fRouMaxEnd, 0.025f);
  EXPECT_NEAR(check.m_fXib, 0.550f, 5e-4);

  check.bMinPJ = 0;
  check.vsWan.Clear();
  check.Re_Ini();
  EXPECT_EQ(check.m_fRouMinYa + check.m_fRouMinEnd + check.m_fRouMinSpan + check.m_fRouSvMin, 0);
  EXPECT_EQ(check.vsWan.GetCount(), 0);
}

}  // namespace
