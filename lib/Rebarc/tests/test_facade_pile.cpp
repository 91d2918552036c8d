// The product-line beam facade and the pile section glue.
#include <gtest/gtest.h>

#include <string>

#include "drawkit3d/globals.h"
#include "rebarc/BeamGX.h"
#include "rebarc/PileGlue.h"

namespace {

// Runs the beam facade and the pile glue on small sections and checks them against hand-worked
// numbers, the plain facade or an object that must stay untouched. The design code comes from the
// global G_guifan, so a test that depends on it holds a guard which sets the edition and puts the
// earlier value back at scope end. Beam tests initialise, set the section, then run an operation.
// Pile tests call the glue's Ini and then its Cal on the same objects.
struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

// Converts kN·m and kN to the N·mm and N the facade takes: 600 becomes 600e6 and 500 becomes
// 500000.
void Section(PJ_BEAM_GX& beam, float M_kNm, float V_kN, float b, float h) {
  beam.set_value(M_kNm * 1e6f, V_kN * 1000, 0, b, h, 1, 1.2f, 0);
}

TEST(BeamFacade, Highway2004PathFillsTheFacadeFields) {
  Edition ed(2004);
  PJ_BEAM_GX beam;
  ASSERT_NE(beam.Highway(), nullptr);
  beam.Ini(30, 2, 1, 0, 40, 40, BEAM_ORDINARY);
  EXPECT_EQ(beam.Highway()->m_nD, 50);
  EXPECT_FLOAT_EQ(beam.m_fas1, 40);
  Section(beam, 600, 0, 300, 600);
  EXPECT_FLOAT_EQ(beam.m_fM, 600e6f);  // gamma0 1, no maximum ratio
  EXPECT_FLOAT_EQ(beam.Highway()->m_fRouMax, 1.0f);
  // The section of the double-reinforcement hand case (As' 525.6, As 5162.4).
  beam.Bent_SJ();
  // With h0 = 600 - 40 = 560, the tension bars are 13.8*300*0.56*560/280 + 525.6 = 5162.4.
  EXPECT_NEAR(beam.m_fAs1, 525.6f, 0.3f);
  EXPECT_NEAR(beam.m_fAs, 5162.4f, 1.0f);
  EXPECT_EQ(beam.m_bMsg[0], 0);
  EXPECT_FALSE(beam.if_CJCX());
  Section(beam, 600, 0, 300, 600);
  // Without compression bars the same moment gives alpha_s = 600e6/(13.8*300*560^2) = 0.462, above
  // the 0.4032 limit, so the flag is raised and the area is left at zero.
  beam.Bent_DJ();
  EXPECT_EQ(beam.m_bMsg[0], 1);
  EXPECT_FLOAT_EQ(beam.m_fAs, 0);
  EXPECT_TRUE(beam.if_CJCX());
  // The next section starts clean.
  Section(beam, 100, 0, 300, 600);
  // Here alpha_s is about 0.077, so a flag still raised could only be left over from the section
  // before.
  beam.Bent_DJ();
  EXPECT_FALSE(beam.if_CJCX());
  EXPECT_GT(beam.m_fAs, 0);
}

TEST(BeamFacade, Highway2004ShearEntriesReachTheFacade) {
  Edition ed(2004);
  PJ_BEAM_GX beam;
  beam.Ini(30, 2, 1, 0, 50, 50, BEAM_ORDINARY);
  Section(beam, 0, 500, 1000, 500);
  // The shear formula needs the longitudinal bar ratio. No bending operation has run to supply
  // one, so it is set directly; 0.561 % leads to Av = 2.019.
  beam.Highway()->m_fRou = 0.00561f;
  beam.Sheer();
  EXPECT_NEAR(beam.m_fAv, 2.019f, 2e-3);
  EXPECT_NE(std::string(beam.m_vsJianNiu["JianNiu.RTF.Av"].GetString()), "");
  EXPECT_NE(std::string(beam.m_vsJianNiu["JianNiu.fp.Av"].GetString()), "");
  // Both areas are saved first because the next two calls must leave them as they are under the
  // 2004 code.
  const float As = beam.m_fAs, Av = beam.m_fAv;
  beam.Sheer_Twist();
  beam.Re_Ini();
  EXPECT_FLOAT_EQ(beam.m_fAs, As);
  EXPECT_FLOAT_EQ(beam.m_fAv, Av);
}

TEST(BeamFacade, BuildingCodeGivesThePlainFacadeResults) {
  Edition ed(2010);
  PJ_BEAM_GX gx;
  PJ_BEAM plain;
  // Constructed under the building code, the facade holds no highway object, so callers must
  // expect a null pointer here.
  EXPECT_EQ(gx.Highway(), nullptr);
  gx.Ini(30, 3, 1, 0, 40, 40, BEAM_ORDINARY);
  plain.Ini(30, 3, 1, 0, 40, 40, BEAM_ORDINARY, 1, 1);
  gx.set_value(200e6f, 150e3f, 0, 300, 600, 1, 1.2f, 0);
  plain.set_value(200e6f, 150e3f, 0, 300, 600, 1, 1.2f, 0, 2, 1.0f);
  gx.Bent_DJ();
  plain.Bent_DJ();
  gx.Sheer();
  plain.Sheer();
  EXPECT_GT(gx.m_fAs, 0);
  EXPECT_FLOAT_EQ(gx.m_fAs, plain.m_fAs);
  EXPECT_FLOAT_EQ(gx.m_fAv, plain.m_fAv);
  EXPECT_EQ(gx.if_CJCX(), plain.if_CJCX());
}

TEST(BeamFacade, EachOperationFollowsTheCodeInForceWhenCalled) {
  // Built under the 2004 code, run under the building code: the building-code
  // facade answers (with its own edition message), the 2004 object stays idle.
  Edition built(2004);
  PJ_BEAM_GX gx;
  PJ_BEAM plain;
  ASSERT_NE(gx.Highway(), nullptr);
  // The guards nest: each restores the edition it found, in reverse order of construction, so the
  // test ends with the value it started from.
  Edition now(2010);
  gx.Ini(30, 3, 1, 0, 40, 40, BEAM_ORDINARY);
  plain.Ini(30, 3, 1, 0, 40, 40, BEAM_ORDINARY, 1, 1);
  // A grade of zero shows that Ini went to the building-code side and never reached the highway
  // object.
  EXPECT_EQ(gx.Highway()->m_nC, 0);
  gx.set_value(200e6f, 150e3f, 0, 300, 600, 1, 1.2f, 0);
  plain.set_value(200e6f, 150e3f, 0, 300, 600, 1, 1.2f, 0, 2, 1.0f);
  gx.Bent_DJ();
  plain.Bent_DJ();
  gx.Sheer();
  plain.Sheer();
  EXPECT_FLOAT_EQ(gx.Highway()->m_fM, 0);
  EXPECT_FLOAT_EQ(gx.m_fAs, plain.m_fAs);
  EXPECT_FLOAT_EQ(gx.m_fAv, plain.m_fAv);
  EXPECT_EQ(gx.if_CJCX(), plain.if_CJCX());
  EXPECT_EQ(gx.if_GZPJ(), plain.if_GZPJ());
  // Back under the 2004 code the same facade designs by it again.
  Edition again(2004);
  gx.Ini(30, 2, 1, 0, 40, 40, BEAM_ORDINARY);
  gx.set_value(100e6f, 0, 0, 300, 600, 1, 1.2f, 0);
  gx.Bent_DJ();
  EXPECT_GT(gx.m_fAs, 0);
  EXPECT_FLOAT_EQ(gx.m_fAs, gx.Highway()->m_fAs);
}

TEST(BeamFacade, CopiesOwnTheirHighwayObject) {
  Edition ed(2004);
  PJ_BEAM_GX a;
  a.Ini(30, 2, 1, 0, 40, 40, BEAM_ORDINARY);
  PJ_BEAM_GX b(a);
  ASSERT_NE(b.Highway(), nullptr);
  EXPECT_NE(a.Highway(), b.Highway());
  Section(b, 100, 0, 300, 600);
  b.Bent_DJ();
  // Designing b must leave a at zero; a shared highway object would show b's bars here.
  EXPECT_FLOAT_EQ(a.Highway()->m_fAs, 0);
}

// ---- pile glue -------------------------------------------------------------

CPile_ShuJu PileData() {
  // Sets lengths in metres, while the glue answers in millimetres: 14000 matches 10 + 4. Radius
  // and concrete grade are not set, so the values expected below rest on the defaults of
  // CPile_ShuJu.
  CPile_ShuJu pile;
  pile.m_fDepth = 10.0f;
  pile.m_fQRCD = 4.0f;
  pile.m_fZDBG = 0;
  return pile;
}

TEST(PileGlue, SectionValuesOfThePileData) {
  CPile_ShuJu pile = PileData();
  EXPECT_FLOAT_EQ(PileSectionRadius(pile), 400);
  EXPECT_FLOAT_EQ(PileComputationalLength(pile), 14000);
  EXPECT_EQ(PileBarDistance(pile), 45);
}

struct PileRun {
  int edition;
  bool uses2010;
};

TEST(PileGlue, EditionPicksTheObject) {
  // Edition 89 is included to show that an edition other than 2010 can fall to the 2002 object.
  const PileRun runs[] = {{2002, false}, {2010, true}, {89, false}};
  for (const PileRun& run : runs) {
    Edition ed(run.edition);
    CPile_ShuJu pile = PileData();
    PJ_PILE_2002 p2002;
    PJ_PILE_2010 p2010;
    // Both flags start at 1, so a 0 afterwards proves the chosen object was written and a
    // remaining 1 that the other was not.
    p2002.m_bAnZhuJian = p2010.m_bAnZhuJian = 1;
    CString msg = "kept";
    Ini_HPZ_PJ_New(&pile, &p2002, &p2010, nullptr, nullptr, 0);
    Cal_HPZ_PJ_New(&pile, &p2002, &p2010, nullptr, nullptr, 300e6f, 0, 150e3f, msg, 0);
    // The cast gives both branches the base type, so the reference binds to the real object and
    // not to a converted copy.
    PJ_COLUMN_2002& used = run.uses2010 ? static_cast<PJ_COLUMN_2002&>(p2010) : p2002;
    PJ_COLUMN_2002& idle = run.uses2010 ? static_cast<PJ_COLUMN_2002&>(p2002) : p2010;
    EXPECT_EQ(used.m_bAnZhuJian, 0) << run.edition;
    // The pile's stirrups are not densified: half the 0.4 % least
    // volumetric ratio, whichever edition's object designs it.
    EXPECT_FLOAT_EQ(used.rho_v_min, 0.002f) << run.edition;
    EXPECT_EQ(used.iConGrade, 30);
    EXPECT_FLOAT_EQ(used.as, 45);
    EXPECT_FLOAT_EQ(used.b, 400);
    EXPECT_FLOAT_EQ(used.l0, 14000);
    EXPECT_GT(used.As_all + used.As_x, 0) << run.edition;
    EXPECT_GT(used.Asv_x, 0) << run.edition;
    EXPECT_EQ(idle.m_bAnZhuJian, 1) << run.edition;
    EXPECT_EQ(msg, "kept");
  }
}

// The axial force goes to the column objects as they take it: tension positive,
// compression negative. Under the same moment (800 kN·m on the D800 pile, where
// bending, not the least ratio, decides) a tensile force
// needs more bars than none, a compressive one fewer, in both editions.
TEST(PileGlue, TensionIsPositiveAndNeedsMoreBarsThanCompression) {
  for (const int edition : {2002, 2010}) {
    Edition ed(edition);
    float all[3] = {};
    const float forces[3] = {500e3f, 0, -500e3f};  // N
    for (int k = 0; k < 3; ++k) {
      // Pile and design objects are new for each force, so no result carries over between the
      // three runs.
      CPile_ShuJu pile = PileData();
      PJ_PILE_2002 p2002;
      PJ_PILE_2010 p2010;
      CString msg;
      Ini_HPZ_PJ_New(&pile, &p2002, &p2010, nullptr, nullptr, 0);
      Cal_HPZ_PJ_New(&pile, &p2002, &p2010, nullptr, nullptr, 800e6f, forces[k], 150e3f, msg, 0);
      const PJ_COLUMN_2002& used = edition == 2010 ? static_cast<PJ_COLUMN_2002&>(p2010) : p2002;
      all[k] = used.As_all;
    }
    EXPECT_GT(all[0], all[1]) << edition << ": tension adds to the bars";
    EXPECT_GT(all[1], all[2]) << edition << ": compression relieves them";
  }
}

TEST(PileGlue, UnevenBarsAndMissingObjects) {
  CPile_ShuJu pile = PileData();
  // Uneven bars are designed by the FDC objects, which is why the uniform ones may be null below.
  pile.m_bUniform = 0;
  CString msg;
  for (const int edition : {2002, 2010}) {
    Edition ed(edition);
    PJ_PILE_FDC_2002 f2002;
    PJ_PILE_FDC_2010 f2010;
    Ini_HPZ_PJ_New(&pile, nullptr, nullptr, &f2002, &f2010, 0);
    // Read between Ini and Cal, so these are the arc and ratio the design starts from.
    const float arc = edition == 2010 ? f2010.m_fLaJinJiaoBi : f2002.m_fLaJinJiaoBi;
    const float ratio = edition == 2010 ? f2010.m_fYaLaJinBi : f2002.m_fYaLaJinBi;
    EXPECT_FLOAT_EQ(arc, 0.25f) << edition;
    EXPECT_FLOAT_EQ(ratio, 0.5f) << edition;
    Cal_HPZ_PJ_New(&pile, nullptr, nullptr, &f2002, &f2010, 300e6f, 0, 150e3f, msg, 0);
    const PJ_COLUMN_2002& used = edition == 2010 ? static_cast<const PJ_COLUMN_2002&>(f2010)
                                                 : static_cast<const PJ_COLUMN_2002&>(f2002);
    EXPECT_GT(used.As_x, 0) << edition;
    EXPECT_FLOAT_EQ(used.rho_v_min, 0.002f) << edition << ": stirrups not densified";
  }
  Edition ed(2002);
  // The object the edition asks for is absent, or no pile: nothing happens.
  Ini_HPZ_PJ_New(&pile, nullptr, nullptr, nullptr, nullptr, 0);
  Cal_HPZ_PJ_New(&pile, nullptr, nullptr, nullptr, nullptr, 300e6f, 0, 150e3f, msg, 0);
  PJ_PILE_2002 p2002;
  Ini_HPZ_PJ_New(nullptr, &p2002, nullptr, nullptr, nullptr, 0);
  // A newly built object supplies the default grade, showing that a null pile left p2002's grade
  // unchanged.
  EXPECT_EQ(p2002.iConGrade, PJ_PILE_2002().iConGrade);
}

}  // namespace
