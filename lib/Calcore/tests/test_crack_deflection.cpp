// Stiffness and deflection by code edition, through the front end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/NaoDu.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"
#include "suite/recording_rtf.h"

namespace {

// Calculates stiffness and deflection through the front end CJsNaoDu under a chosen code edition
// and compares them with values worked by hand. The edition is the global G_guifan, which this
// guard sets for a scope together with a message box handler that collects the texts; both are put
// back at its end. The guard has to come before the CJsNaoDu, which takes its edition at
// construction. From there dqgd gives the short-term stiffness, cqgd the long-term one and Cal the
// deflection, with intermediate results left in fields. The last tests read the lines these calls
// add to the global book G_vsNewJss.
class Edition {
 public:
  explicit Edition(int edition) : m_old(G_guifan) {
    G_guifan = edition;
    // The handler holds a pointer to this object and appends to boxes, so it has to be replaced
    // before the object goes, which the destructor does. Returning IDOK answers the box without a
    // dialog.
    m_prev = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.str());
      return IDOK;
    });
  }
  ~Edition() {
    G_guifan = m_old;
    SetMessageBoxHandler(m_prev);
  }
  std::vector<std::string> boxes;

 private:
  int m_old;
  MessageBoxHandler m_prev;
};

// 200 x 500, as 35, As 942, C25 (ftk 1.78, Ec 2.8e4), Es 2e5; Mk 80 and Mq
// 60 kN*m over a simple span of 6 m.
cross_nd S1() {
  cross_nd s;
  s.type = 0;
  s.h = 500;
  s.b = 200;
  s.a_s = 35;
  s.As = 942;
  s.ftk = 1.78f;
  s.Ec = 2.8e4f;
  s.Es = 2e5f;
  s.fyk = 335;
  s.l0 = 6000;
  return s;
}
constexpr float kMk = 80e6f, kMq = 60e6f;

// The tolerance is relative, 0.2 percent: 20.14 may be off by 0.04. An expected value of 0 would
// demand an exact match.
void ExpectNear3(float actual, float expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.002); }

}  // namespace

// Each row: the edition's Bs formula and B = Mk Bs/(Mq(theta - 1) + Mk) worked
// by hand for the case; 2008 takes B = 0.65 Bs, 2010 with use_mk 0 Bs/theta at Mq.
TEST(Deflection, EditionTableForTheCase) {
  struct Row {
    int edition;
    float bs, b, f;
    const char* source;
  };
  // The deflection is 5/48 M l0^2 / B. With Mk that is 3e14 / B, so 3e14 / 1.490e13 = 20.1 and,
  // for 2008, 3e14 / (0.65 * 2.548e13) = 18.1. The 2010 row uses Mq: 2.25e14 / 1.404e13 = 16.0.
  const Row rows[] = {
      {89, 2.607e13f, 1.490e13f, 20.14f, "Es As h0^2/(1.15psi + 0.2 + 6 aE rho)"},
      {2002, 2.607e13f, 1.490e13f, 20.14f, "the same with the 2002 limits"},
      {96, 2.548e13f, 1.456e13f, 20.60f, "(0.025 + 0.28 aE rho) Ec b h0^3"},
      {2008, 2.548e13f, 2.548e13f, 18.12f, "the same; f with 0.65 Bs"},
      {2010, 2.808e13f, 1.404e13f, 16.02f, "Bs at Mq (sigma 157.4, psi 0.710), B = Bs/2"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.edition) + ": " + r.source);
    Edition ed(r.edition);
    CJsNaoDu nd;
    cross_nd s = S1();
    const float f = nd.Cal(kMk, kMq, 1, &s);
    ExpectNear3(f, r.f);
    ExpectNear3(nd.m_fBs, r.bs);
    ExpectNear3(nd.m_fF, f);  // 2008 too: the front end reports the deflection it returned
    // The b of the 2008 row merely repeats Bs and is not compared; the factor 0.65 is checked
    // through the deflection instead.
    if (r.edition != 2008) ExpectNear3(nd.m_fB, r.b);
    EXPECT_FLOAT_EQ(nd.m_fTheta, 2.0f);
    EXPECT_TRUE(ed.boxes.empty());
  }
}

TEST(Deflection, ShortTermResultWords) {
  Edition ed(2002);
  CJsNaoDu nd;
  cross_nd s = S1();
  nd.dqgd(kMk, &s);
  // By hand: sigma = 80e6 / (0.87 * 465 * 942) = 209.93, rho_te = 942 / (0.5 * 200 * 500) =
  // 0.01884, and psi = 1.1 - 0.65 * 1.78 / (0.01884 * 209.93) = 0.8075.
  ExpectNear3(nd.m_fSigmaSk, 209.93f);
  ExpectNear3(nd.m_fRouTe, 0.01884f);
  ExpectNear3(nd.m_fPsi, 0.8075f);
}

TEST(Deflection, SupportCoefficients) {
  // Indexed by the support argument. Dividing by the deflection of support 1 cancels moment, span
  // and stiffness, so support 0 must give (1/4) / (5/48) = 2.4. Index 4 is tried for 2010 alone.
  const float k[] = {1.0f / 4, 5.0f / 48, 0.077084f, 1.0f / 16, 1.0f / 16};
  for (int edition : {89, 2010}) {
    Edition ed(edition);
    CJsNaoDu nd;
    cross_nd s = S1();
    const float f1 = nd.Cal(kMk, kMq, 1, &s);
    for (int support = 0; support < (edition == 2010 ? 5 : 4); ++support)
      EXPECT_NEAR(nd.Cal(kMk, kMq, support, &s) / f1, k[support] / (5.0f / 48), 1e-5) << edition << " " << support;
  }
}

TEST(Deflection, ThetaByCompressionSteelAndShape) {
  struct Row {
    int edition;
    float asc;
    int type;
    float bf, bfc, theta;
    int typeAfter;
  };
  // Theta falls from 2.0 by 0.4 As'/As: 942/942 gives 1.6 and 471/942 gives 1.8. A bf wider than
  // bfc raises it by a fifth, 2.0 * 1.2 = 2.4, and the calculation rewrites the caller's section
  // type to 3. With bf the narrower one, type 1 and 2.0 stay.
  const Row rows[] = {
      {89, 942, 0, 0, 0, 1.6f, 0},      {89, 471, 0, 0, 0, 1.8f, 0},       {2002, 0, 0, 0, 0, 2.0f, 0},
      {2010, 471, 0, 0, 0, 1.8f, 0},    {89, 0, 1, 600, 200, 2.4f, 3},     {2010, 0, 2, 600, 200, 2.4f, 3},
      {2002, 0, 1, 200, 600, 2.0f, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.edition);
    Edition ed(r.edition);
    CJsNaoDu nd;
    cross_nd s = S1();
    s.As_c = r.asc;
    s.type = r.type;
    s.bf = r.bf;
    s.hf = r.bf > 0 ? 100 : 0;
    s.bf_c = r.bfc;
    s.hf_c = r.bfc > 0 ? 100 : 0;
    nd.cqgd(kMk, kMq, &s);
    EXPECT_NEAR(nd.m_fTheta, r.theta, 1e-5);
    EXPECT_EQ(s.type, r.typeAfter);
  }
  Edition ed(2010);
  CJsNaoDu nd;
  cross_nd s = S1();
  // As_c equals As here, which would give 1.6 on an ordinary section; with prestress theta stays
  // 2.0.
  s.prestress = 1;
  s.I0 = 2e9f;
  s.As_c = 942;
  nd.cqgd(kMk, kMq, &s);
  EXPECT_FLOAT_EQ(nd.m_fTheta, 2.0f);
}

TEST(Deflection, PsiAndRhoTeLimits) {
  cross_nd s = S1();
  s.As = 300;  // rho_te 0.006
  {
    Edition ed(2002);
    CJsNaoDu nd;
    // The stress is 10e6 / (0.87 * 465 * 300) = 82.4, so psi comes to 1.1 - 1.157 / (0.01 * 82.4)
    // = -0.30 and is lifted to the lower limit 0.2. The moment is kept this small to reach that
    // limit.
    nd.dqgd(10e6f, &s);
    EXPECT_FLOAT_EQ(nd.m_fPsi, 0.2f);
    EXPECT_FLOAT_EQ(nd.m_fRouTe, 0.01f);
    nd.m_bNoRouFloor = 1;
    nd.dqgd(10e6f, &s);
    ExpectNear3(nd.m_fRouTe, 0.006f);
  }
  {
    Edition ed(89);
    CJsNaoDu nd;
    nd.m_bNoRouFloor = 1;  // read by 2002 and 2010 only
    nd.dqgd(10e6f, &s);
    EXPECT_FLOAT_EQ(nd.m_fPsi, 0.4f);
    EXPECT_FLOAT_EQ(nd.m_fRouTe, 0.01f);
  }
  {
    Edition ed(2010);
    CJsNaoDu nd;
    nd.m_bNoRouFloor = 1;
    nd.dqgd(10e6f, &s);
    ExpectNear3(nd.m_fRouTe, 0.006f);
    // Repeated loading sets psi to 1.0 in place of the value from the formula, which is far lower
    // at this moment.
    s.repeated = 1;
    nd.dqgd(10e6f, &s);
    EXPECT_FLOAT_EQ(nd.m_fPsi, 1.0f);
  }
}

TEST(Deflection, NoMqMeansLongTermEqualsShortTerm) {
  Edition ed(89);
  CJsNaoDu nd;
  cross_nd s = S1();
  // With Mq = 0 the term Mq(theta - 1) drops out and B = Mk Bs / Mk = Bs.
  const float b = nd.cqgd(kMk, 0, &s);
  EXPECT_FLOAT_EQ(b, nd.m_fBs);
}

// Without tension steel there is no stiffness: the deflection is 0, never inf or NaN.
TEST(Deflection, NoTensionSteel) {
  for (int edition : {89, 96, 2002, 2008, 2010}) {
    SCOPED_TRACE(edition);
    Edition ed(edition);
    CJsNaoDu nd;
    cross_nd s = S1();
    s.As = 0;
    // The 0 is the stiffness. Cal turns it into an infinite deflection and keeps that in m_fF as
    // well, so a comparison with a finite limit fails.
    EXPECT_EQ(nd.cqgd(kMk, kMq, &s), 0);
    // No stiffness: no finite deflection, which would read as one that passes.
    EXPECT_TRUE(std::isinf(nd.Cal(kMk, kMq, 1, &s)));
    EXPECT_TRUE(std::isinf(nd.m_fF));
  }
  {
    // 2008 after a section with steel: the stiffness left by it is not taken.
    Edition ed(2008);
    CJsNaoDu nd;
    cross_nd s = S1();
    EXPECT_TRUE(std::isfinite(nd.Cal(kMk, kMq, 1, &s)));
    s.As = 0;
    EXPECT_TRUE(std::isinf(nd.Cal(kMk, kMq, 1, &s)));
  }
  Edition ed(96);
  CJsNaoDu nd;
  cross_nd s = S1();
  s.As = 0;
  EXPECT_TRUE(std::isinf(nd.Cal(kMk, 1, &s)));
}

TEST(Deflection, HydraulicThreeArgumentCalculations) {
  {
    Edition ed(96);
    CJsNaoDu nd;
    cross_nd s = S1();
    const float f = nd.Cal(kMk, 1, &s);
    // This form takes a single moment and uses it as Mk and Mq alike, so with theta 2 the
    // stiffness is Bs / 2. The 36e6 is l0 squared.
    ExpectNear3(f, 5.0f / 48 * kMk * 36e6f / (2.548e13f / 2));
    EXPECT_FLOAT_EQ(nd.m_fF3, f);
    EXPECT_FLOAT_EQ(nd.m_fMq, kMk);
  }
  for (int edition : {89, 2002, 2008, 2010}) {
    Edition ed(edition);
    CJsNaoDu nd;
    cross_nd s = S1();
    // The other editions answer 0 without a message box, unlike an unknown edition, which reports
    // each call.
    EXPECT_EQ(nd.Cal(kMk, 1, &s), 0);
    EXPECT_TRUE(ed.boxes.empty());
  }
  Edition ed(2008);
  CJsNaoDu nd;
  cross_nd s = S1();
  const float bs = nd.dqgd(kMk, &s);
  // For 2008 cqgd returns Bs whatever Mq is, even five times as large; the reduction to 0.65 Bs
  // belongs to Cal.
  EXPECT_FLOAT_EQ(nd.cqgd(kMk, kMq, &s), bs);
  EXPECT_FLOAT_EQ(nd.cqgd(kMk, 5 * kMq, &s), bs);
}

// gamma = (0.7 + 120/h) gamma_m with h held in [400, 1600]; seen through the
// cracking moment (sigma_pc + gamma ftk) W0 with ftk = 1, W0 = 1.
TEST(Deflection, PlasticFactorAndCrackingStiffness2010) {
  struct Row {
    float h;
    int type;
    float bf, bfc, gamma;
  };
  // The first three rows test the range of h with gamma_m 1.55: 300 counts as 400, factor 1.0; 600
  // gives 0.9 * 1.55 = 1.395; 2000 counts as 1600, 0.775 * 1.55 = 1.201. The others have h = 400,
  // where the factor is 1 and gamma_m of the shape shows directly.
  const Row rows[] = {{300, 0, 0, 0, 1.55f},     {600, 0, 0, 0, 1.395f},     {2000, 0, 0, 0, 1.201f},
                      {400, 1, 200, 600, 1.50f}, {400, 3, 600, 200, 1.40f},  {400, 2, 300, 600, 1.45f}};
  for (const Row& r : rows) {
    Edition ed(2010);
    CJsNaoDu nd;
    cross_nd s = S1();
    s.h = r.h;
    s.type = r.type;
    s.bf = r.bf;
    s.bf_c = r.bfc;
    s.prestress = 2;
    s.ftk = 1;
    s.W0 = 1;
    s.I0 = 2e9f;
    nd.dqgd(kMk, &s);
    EXPECT_NEAR(nd.m_fMcr, r.gamma, 1e-3) << r.h << " " << r.type;
  }
  // A moment below the cracking moment leaves the section uncracked: Bs stays 0.85 Ec I0.
  Edition ed(2010);
  CJsNaoDu nd;
  cross_nd s = S1();
  s.prestress = 2;
  // With h = 500, gamma is 0.94 * 1.55 = 1.457, so the cracking moment is (10 + 1.457 * 1.78) *
  // 1e7, about 126e6. The moments 50e6 and 300e6 lie on either side of it.
  s.sigma_pc = 10;
  s.W0 = 1e7f;
  s.I0 = 2e9f;
  EXPECT_FLOAT_EQ(nd.dqgd(50e6f, &s), 0.85f * s.Ec * s.I0);
  EXPECT_GT(nd.m_fMcr, 50e6f);
  // A zero moment has to take the uncracked branch too and give the full stiffness.
  EXPECT_FLOAT_EQ(nd.dqgd(0, &s), 0.85f * s.Ec * s.I0);
  // Above it the stiffness drops.
  EXPECT_LT(nd.dqgd(300e6f, &s), 0.85f * s.Ec * s.I0);
  CJsNaoDu other;
  cross_nd plain = S1();
  other.dqgd(kMk, &plain);
  EXPECT_EQ(other.m_fMcr, 0);
}

TEST(DeflectionFrontEnd, UnknownEditionAndLaterEditionChange) {
  {
    Edition ed(1999);
    {
      // The inner block destroys the front end before the boxes are counted, so the destructor's
      // message is among them.
      CJsNaoDu nd;
      cross_nd s = S1();
      EXPECT_EQ(nd.Cal(kMk, kMq, 1, &s), 0);
      EXPECT_EQ(nd.dqgd(kMk, &s), 0);
      EXPECT_EQ(nd.cqgd(kMk, kMq, &s), 0);
      EXPECT_EQ(nd.Cal(kMk, 1, &s), 0);
    }
    ASSERT_EQ(ed.boxes.size(), 6u);  // construction, four calls, destruction
    for (const std::string& b : ed.boxes) EXPECT_EQ(b, "规范版本错误!");
  }
  Edition ed(2002);
  CJsNaoDu nd;
  cross_nd s = S1();
  const float f = nd.Cal(kMk, kMq, 1, &s);
  // The front end keeps the edition it was built with: neither an unknown nor another valid
  // G_guifan changes its result or raises a box.
  G_guifan = 1234;
  EXPECT_FLOAT_EQ(nd.Cal(kMk, kMq, 1, &s), f);
  G_guifan = 2010;
  EXPECT_FLOAT_EQ(nd.Cal(kMk, kMq, 1, &s), f);
  EXPECT_TRUE(ed.boxes.empty());
  CJsNaoDu copy(nd);
  // The copy must own a separate edition object, and it still calculates by 2002 although G_guifan
  // is 2010 by now.
  EXPECT_NE(copy.m_p2002, nd.m_p2002);
  EXPECT_FLOAT_EQ(copy.Cal(kMk, kMq, 1, &s), f);
}

// The destructor tells of the edition in force when the front end goes.
TEST(DeflectionFrontEnd, DestructionJudgesTheEditionThenInForce) {
  const struct {
    int built, atEnd;
    size_t boxes;  // construction's and destruction's
  } rows[] = {{2002, 0, 1}, {2010, 2010, 0}, {1999, 2002, 1}, {1999, 1999, 2}};
  // An unknown edition costs one box at construction and one at destruction, each judged by
  // G_guifan at that moment. Built under 1999 and ended under 2002 gives one, 1999 throughout
  // gives two.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.built);
    Edition ed(r.built);
    {
      CJsNaoDu nd;
      G_guifan = r.atEnd;
    }
    EXPECT_EQ(ed.boxes.size(), r.boxes) << r.atEnd;
  }
}

TEST(DeflectionBook, Lines2010) {
  Edition ed(2010);
  // The book is global, so it is emptied before use and again, after being disabled, once the
  // lines are written out; otherwise lines would carry over between tests. It has to be enabled
  // before Cal for the lines to be recorded.
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  // The step counter starts at 0 and one Cal advances it by 8. The second Cal numbers on from
  // there, so its deflection step is 16.
  G_vsNewJss.SetIndex("NAODU_N1", 0);
  CJsNaoDu nd;
  cross_nd s = S1();
  nd.Cal(kMk, kMq, 1, &s);
  int n = 0;
  G_vsNewJss.GetIndex("NAODU_N1", n);
  EXPECT_EQ(n, 8);
  nd.Cal(kMk, kMq, 1, &s);
  suite_test::RecordingRtfCalls rtf;
  G_vsNewJss.WriteJss(&rtf, "NAODU");
  G_vsNewJss.Disable();
  G_vsNewJss.ClearEx();
  auto has = [&](const std::string& line) {
    for (const std::string& c : rtf.calls)
      if (c == line) return true;
    return false;
  };
  // Used for lines whose trailing figures are not pinned down, where only the formula at the start
  // matters.
  auto hasPrefix = [&](const std::string& prefix) {
    for (const std::string& c : rtf.calls)
      if (c.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  };
  EXPECT_TRUE(has("T:　(1)截面有效高度：\n"));
  EXPECT_TRUE(has("F:Greek(s)`str(sk)=M`q/(0.87*h`0*A`s)=60000000.00/(0.87**465**942)=157.44*str(N/mm)^2"));
  EXPECT_TRUE(has("F:greek(r)`str(te)=A`s/A`str(te)=942/50000=1.88%"));
  // The stiffness line shows the factor it uses.
  EXPECT_TRUE(hasPrefix("F:B`s=(E`s*A`s*mark(h,0,2))/(1.15*greek(y)+0.2+"));
  EXPECT_TRUE(hasPrefix("F:B=B`s/greek(q)="));
  EXPECT_TRUE(has("T:　(8)挠度f 计算：\n"));
  EXPECT_TRUE(has("T:　(16)挠度f 计算：\n"));  // the second deflection numbers on
}

TEST(DeflectionBook, Lines1989) {
  Edition ed(89);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  CJsNaoDu nd;
  cross_nd s = S1();
  s.l0 = 6000;
  nd.Cal(1e8f, 1e8f, 1, &s);
  suite_test::RecordingRtfCalls rtf;
  G_vsNewJss.WriteJss(&rtf, "NAODU");
  G_vsNewJss.Disable();
  G_vsNewJss.ClearEx();
  // The calls are indexed below, so a wrong count has to stop the test here. The 1989 book holds
  // the deflection step alone, numbered 1, without the stiffness steps of 2010.
  ASSERT_EQ(rtf.calls.size(), 3u);
  EXPECT_EQ(rtf.calls[0], "T:　(1)挠度f 计算：\n");
  const std::string prefix = "F:f=5*M`k*mark(l,0,2)/(48*B)=5**100000000**6000^2/(48**";
  EXPECT_EQ(rtf.calls[2].compare(0, prefix.size(), prefix), 0) << rtf.calls[2];
}
