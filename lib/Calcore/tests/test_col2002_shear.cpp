// Column and pile shear by GB 50010-2002: stirrups with axial compression
// (7.5.12, 11.4.9) and tension (7.5.14, 11.4.10), the section limit (7.5.1,
// 11.4.8), the constructional minimum of the densified zone (11.4.17) and the
// pile rules (7.5.4-2). Section 400 x 600, a_s 40, C30 (fc 14.3, ft 1.43),
// HPB235 stirrups (fyv 210). Values marked "hand" are worked by hand from the
// code's formulas, to three significant figures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/Column2002.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

std::string Var(const PJ_COLUMN_2002& o, const char* name) { return o.vsJian.GetValue(name).str(); }

class Col2002Shear : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2002;
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
  void TearDown() override {
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    G_guifan = saved;
  }
  static std::vector<std::string> Book() {
    std::vector<std::string> out;
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
      const CVarStore& e = G_vsNewJss.GetEntry(i);
      if (CVarStore_Ex::TypeMatches(e, "JIAN")) out.push_back(e.GetValue("JIAN").str());
    }
    return out;
  }
  static bool BookHas(const char* text) {
    for (const std::string& s : Book())
      if (s.find(text) != std::string::npos) return true;
    return false;
  }
  int saved = 0;
};

// y direction (b 400 across the shear, h0 560) of a rectangle under Mx, Vy, N.
TEST_F(Col2002Shear, StirrupsWithAxialForce) {
  struct Case {
    const char* what;
    int seismic;
    float Vy, Mx, N;
    const char* summary;  // the stirrups from the shear formula, mm2/m
    float Asv;            // final result, mm2/mm
    int flag3;
  };
  const Case cases[] = {
      // hand: lambda 1.07, Vc 1.75/2.07*ft*b*h0 + 0.07*800e3 = 326.7 kN
      {"compression", 0, 500, 300, -800, "=1474mm^2~/m", 1.474f, 0},
      // hand: lambda 1.79, Asv/s 0.364 < 0.004*b*h/(b'+h') = 1.091
      {"compression, minimum", 0, 300, 300, -800, "=364mm^2~/m", 1.091f, 1},
      // hand: V 0.85*500; lambda 1.07; Vc 1.05/2.07*ft*b*h0 + 0.056*800e3 = 207.2 kN
      {"compression, seismic", 1, 500, 300, -800, "=1852mm^2~/m", 1.852f, -1},
      // hand: Vc 1.75/2.79*ft*b*h0 - 0.2*300e3 = 141.2 kN
      {"tension", 0, 300, 300, 300, "=1350mm^2~/m", 1.350f, 0},
      // hand: Vc < 0, so Asv/s = V/(fyv*h0)
      {"tension, concrete term negative", 0, 300, 300, 1500, "< 0, Asvy=V/(fyv*h`0~)=2551mm^2~/m", 2.551f, 0},
      // hand: V/(fyv*h0) 0.850 < 0.36 ft b/fyv 0.981, then the densified-zone 1.091
      {"tension, minimum", 0, 100, 100, 1500, "Asvy/s=0.36*ft*b/fyv=981mm^2~/m", 1.091f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PJ_COLUMN_2002 o;
    o.Ini(30, 2, 1, c.seismic ? 2 : 0, 40, 1, 1);
    o.set_value(c.Mx * kNm, 0, 0, c.Vy * kN, c.N * kN, 400, 600, 4000, COLUMN_RECT, c.seismic);
    if (!c.seismic) {
      ASSERT_FLOAT_EQ(o.rho_v_min, 0.004f);
    }
    o.LaYaJian_y();
    const std::string sum = Var(o, "Zhu.Jian.RTF.Avy");
    EXPECT_NE(sum.find(c.summary), std::string::npos) << sum;
    if (c.flag3 >= 0) {
      EXPECT_NEAR(o.Asv_y, c.Asv, 0.0015f);
      EXPECT_EQ(o.flags[3], c.flag3);
      EXPECT_EQ(Var(o, "Zhu.Jian.bGouZao_Y"), c.flag3 ? "1" : "0");
    } else {
      EXPECT_GE(o.Asv_y, c.Asv - 0.0015f);  // the seismic densified-zone minimum may govern
    }
    EXPECT_EQ(o.flags[1], 0);
  }
}

// 7.5.1 (0.25 fc b h0 for h0/b <= 4, plus one newton) and 11.4.8 (0.15 for
// lambda <= 2, over gamma_RE 0.85): the design goes on when the section fails.
TEST_F(Col2002Shear, SectionLimit) {
  struct Case {
    int seismic;
    float Vy;
    int fails;
    const char* limit;  // hand
  };
  const Case cases[] = {
      {0, 800, 0, "=800.80kN 截面满足"},
      {0, 900, 1, "=800.80kN 截面尺寸不满足要求!"},
      {1, 560, 0, "=565.27kN 截面满足"},
      {1, 600, 1, "=565.27kN 截面尺寸不满足要求!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Vy);
    PJ_COLUMN_2002 o;
    o.Ini(30, 2, 1, c.seismic ? 2 : 0, 40, 1, 1);
    o.set_value(300 * kNm, 0, 0, c.Vy * kN, -800 * kN, 400, 600, 4000, COLUMN_RECT, c.seismic);
    o.LaYaJian_y();
    EXPECT_EQ(o.flags[1], c.fails);
    EXPECT_EQ(Var(o, "Zhu.Jian.bChaoJM"), c.fails ? "1" : "0");
    const std::string jm = Var(o, "Zhu.Jian.RTF.JieMian_Y");
    EXPECT_NE(jm.find(c.limit), std::string::npos) << jm;
    if (c.fails) {
      EXPECT_NE(std::string(o.msg[1]).find("Y向抗剪截面尺寸不满足要求"), std::string::npos);
      EXPECT_GT(o.Asv_y, 1.0f);
    }
  }
}

// A section too small in x stays reported after the y design of the same
// load case, while each direction keeps its own constructional flag.
TEST_F(Col2002Shear, SectionFailureOfOneDirectionSurvivesTheOther) {
  PJ_COLUMN_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  // x: b 600 across, h0 360: limit 0.25*14.3*600*360 = 772 kN (hand)
  o.set_value(100 * kNm, 900 * kN, 100 * kNm, 50 * kN, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  o.LaYaJian_x();
  ASSERT_EQ(o.flags[1], 1);
  EXPECT_EQ(Var(o, "Zhu.Jian.bGouZao_X"), "0");
  o.LaYaJian_y();
  EXPECT_EQ(o.flags[1], 1);
  EXPECT_EQ(o.if_CJCX(), 1);
  EXPECT_EQ(Var(o, "Zhu.Jian.bChaoJM"), "1");
  EXPECT_EQ(Var(o, "Zhu.Jian.bGouZao_Y"), "1");
  EXPECT_EQ(Var(o, "Zhu.Jian.bGouZao_X"), "0");
  // The next load case starts clean.
  o.set_value(100 * kNm, 50 * kN, 100 * kNm, 50 * kN, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  o.LaYaJian_x();
  EXPECT_EQ(o.flags[1], 0);
}

// Zero shear: the constructional stirrups directly, and the book holds only
// the constructional lines.
TEST_F(Col2002Shear, ZeroShearTakesConstructionalStirrups) {
  PJ_COLUMN_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(300 * kNm, 0, 0, 0, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  G_vsNewJss.Enable();
  o.LaYaJian_y();
  EXPECT_EQ(G_vsNewJss.IsNewJSS(), 1);
  EXPECT_NEAR(o.Asv_y, 1.091f, 0.0005f);  // hand: 0.004*400*600/(400-60+600-60)
  EXPECT_EQ(o.flags[3], 1);
  EXPECT_EQ(std::string(o.msg[3]), "Y向剪力为零, 采用构造配筋\n");
  EXPECT_EQ(Var(o, "Zhu.Jian.bGouZao_Y"), "1");
  EXPECT_NE(Var(o, "Zhu.Jian.RTF.JieMian_Y").find("截面满足"), std::string::npos);
  const std::vector<std::string> book = Book();
  ASSERT_FALSE(book.empty());
  EXPECT_EQ(book.front(), "　  剪力为零, 采用构造配筋: ");
  EXPECT_FALSE(BookHas("截面验算"));
  EXPECT_NE(book.back().find("A`svy/s=A`svmin/s="), std::string::npos);
}

// A round column under the column rules but designed on the equivalent square
// (not the inscribed one) keeps its own radius for the minimum, even in tension.
TEST_F(Col2002Shear, RoundMinimumUsesTheSquareTheDriverPassed) {
  struct Case {
    int anZhu;
    float N;
  };
  // m_bAnZhuJian 2 is the column rules too: the driver passes the inscribed square.
  for (const Case& c : {Case{1, -200}, Case{0, 200}, Case{1, 200}, Case{2, 200}}) {
    SCOPED_TRACE(c.anZhu * 1000 + c.N);
    PJ_COLUMN_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.m_bAnZhuJian = c.anZhu;
    o.set_value(0, 0, 0, 0, c.N * kN, 300, 0, 4000, COLUMN_ROUND, 0);
    o.LaYaJian_x();
    EXPECT_NEAR(o.Asv_x, 1.385f, 0.001f);  // hand: 0.004*300^2/(300-40)
    EXPECT_EQ(Var(o, "Zhu.Jian.bGouZao_O"), "1");
  }
}

// A round column in tension: the book and the summary name the square the
// driver designed on (r 300: inscribed 424 x 424, equivalent 528 x 520), and
// the whole-section lambda lines carry no direction.
TEST_F(Col2002Shear, RoundTensionBookNamesTheSquareDesigned) {
  struct Case {
    int anZhu;
    const char* bracket;  // of "Zhu.Jian.RTF.Av"
    bool inscribedLine;
  };
  for (const Case& c : {Case{1, "[b=1.414r=424", true}, Case{2, "[b=1.414r=424", true}, Case{0, "[b=1.76r=528", false}}) {
    SCOPED_TRACE(c.anZhu);
    PJ_COLUMN_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.m_bAnZhuJian = c.anZhu;
    // No moment: lambda 0, taken as 1.
    o.set_value(0, 300 * kN, 0, 0, 200 * kN, 300, 0, 4000, COLUMN_ROUND, 0);
    G_vsNewJss.Enable();
    o.LaYaJian_x();
    const std::string av = Var(o, "Zhu.Jian.RTF.Av");
    EXPECT_NE(av.find(c.bracket), std::string::npos) << av;
    EXPECT_EQ(BookHas("对于圆形截面按内接方柱计算"), c.inscribedLine);
    EXPECT_TRUE(BookHas("　  λ=0.0 < 1.0, 取λ=1.0"));
    EXPECT_FALSE(BookHas("λ~"));
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
}

// Piles: D 800 (r 400), a_s 45, equivalent square 704 x 685, h0 640.
TEST_F(Col2002Shear, PileShear) {
  struct Case {
    float V;
    float Asv;  // hand
    int fails, minimum;
    const char* av;
  };
  const Case cases[] = {
      // A0 = (V - 0.7 ft b h0)/(1.25 fyv h0) = 0.292 < 0.24 ft/fyv * b = 1.151
      {500, 1.151f, 0, 1, "Asv/s=291.60mm^2~/m  ρ`sv~=0.04% < ρ`svmin~=0.16% 按构造配筋Av/s=1151mm^2~/m"},
      // above 0.25 fc b h0 = 1610.75 kN: flagged, stirrups still designed
      {1700, 7.434f, 1, 0, "Asv/s=7434.46mm^2~/m  ρ`svmin~=0.16% < ρ`sv~=1.06%"},
      // zero shear: the negative A0 is replaced by the minimum
      {0, 1.151f, 0, 1, "Asv/s=-2684.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    PJ_PILE_2002 o;
    EXPECT_EQ(o.m_bZhuang, 1);
    EXPECT_EQ(o.m_bAnZhuJian, 0);
    o.Ini(30, 2, 1, 0, 45, 1, 1);
    o.m_fRouVXiShu = 0.5f;
    o.set_value(100 * kNm, c.V * kN, 0, 0, -300 * kN, 400, 0, 10000, COLUMN_ROUND, 0);
    G_vsNewJss.Enable();
    o.LaYaJian_x();
    EXPECT_NEAR(o.Asv_x, c.Asv, 0.0015f);
    EXPECT_EQ(o.flags[1], c.fails);
    EXPECT_EQ(o.flags[3], c.minimum);
    EXPECT_EQ(Var(o, "JianNiu.bChaoJM"), c.fails ? "1" : "0");
    EXPECT_EQ(Var(o, "JianNiu.bGouZao"), c.minimum ? "1" : "0");
    EXPECT_EQ(Var(o, "JianNiu.strType"), "J");
    EXPECT_EQ(Var(o, "JianNiu.h0"), "640");
    EXPECT_NE(Var(o, "JianNiu.RTF.Av").find(c.av), std::string::npos) << Var(o, "JianNiu.RTF.Av");
    EXPECT_NE(Var(o, "JianNiu.RTF.JieMian").find("=1610.75kN"), std::string::npos);
    EXPECT_FALSE(o.vsJian.HasVar("Zhu.Jian.bChaoJM"));
    EXPECT_TRUE(BookHas("　(1)截面验算，按规范公式(7.5.1)"));
    EXPECT_TRUE(BookHas("　(2)配筋计算，按规范公式(7.5.4-2)"));
    EXPECT_EQ(G_nJssSection, 3);
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
}

// With seismic adjustment (11.3.3, 11.3.4-1) the section factor is 0.2 for
// every h0/b, over gamma_RE 0.85; the shear as given is checked.
TEST_F(Col2002Shear, PileShearSeismic) {
  PJ_PILE_2002 o;
  o.Ini(30, 2, 1, 2, 45, 1, 1);
  o.set_value(100 * kNm, 500 * kN, 0, 0, -300 * kN, 400, 0, 10000, COLUMN_ROUND, 1);
  o.LaYaJian_x();
  // hand: A0 = (0.85*500e3 - 0.42 ft b h0)/(1.25 fyv h0) = 0.919 below 0.24 ft/fyv * b = 1.151;
  // limit 0.2/0.85 fc b h0
  EXPECT_NE(Var(o, "JianNiu.RTF.Av").find("Asv/s=919.0"), std::string::npos) << Var(o, "JianNiu.RTF.Av");
  EXPECT_NEAR(o.Asv_x, 1.151f, 0.0015f);
  EXPECT_EQ(o.flags[3], 1);
  EXPECT_EQ(Var(o, "JianNiu.RTF.JieMian"), "V=500.00kN < 1/γ`RE~(0.200β`c~f`c~bh`0~)=1516.00kN 截面满足");
}

// The pile functions run the bending and then the shear design of a section
// before the wall reads if_CJCX: an over-reinforced pile must still be
// reported after its shear design.
TEST_F(Col2002Shear, PileOverReinforcementSurvivesTheShearDesign) {
  PJ_PILE_2002 o;
  o.Ini(30, 2, 1, 0, 45, 1, 1);
  o.m_fRouVXiShu = 0.5f;
  o.set_value(4000 * kNm, 300 * kN, 0, 0, 0, 400, 0, 10000, COLUMN_ROUND, 0);
  o.PianLaYa();
  ASSERT_EQ(o.flags[2], 1) << "the bending needs more than the maximum ratio";
  o.LaYaJian_x();
  EXPECT_EQ(o.flags[2], 1);
  EXPECT_EQ(o.if_CJCX(), 1);
  EXPECT_EQ(o.flags[1], 0);
  EXPECT_EQ(Var(o, "JianNiu.bChaoJM"), "0");
}

// A pile switched to the column rules is designed as a column.
TEST_F(Col2002Shear, PileUnderColumnRules) {
  PJ_PILE_2002 o;
  o.Ini(30, 2, 1, 0, 45, 1, 1);
  o.m_bAnZhuJian = 1;
  o.set_value(100 * kNm, 500 * kN, 0, 0, -300 * kN, 400, 0, 10000, COLUMN_ROUND, 0);
  o.LaYaJian_x();
  EXPECT_TRUE(o.vsJian.HasVar("Zhu.Jian.RTF.Av"));
  EXPECT_FALSE(o.vsJian.HasVar("JianNiu.Av"));
}

}  // namespace
