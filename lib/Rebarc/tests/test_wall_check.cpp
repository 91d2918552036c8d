// Wall section checks by code kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calcore/LieFen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "rebarc/HighwayBeam.h"
#include "rebarc/WallCheck.h"

namespace {

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

std::string Text(const CVarStore& vs, const char* name) { return std::string(vs[name].GetString()); }
bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

struct Results {
  int wan, jian, crack;
  float AsWan, AsXie, Av, W;
};

// The callers' sequence on one strip 1 m wide: bending, shear, crack width.
Results RunWall(DTQ_PJ& o, int kind, int index, float M, float V, float Mk, float limit) {
  o.m_fWLimit = limit;
  o.m_fD = 20;
  o.Set_Data(kind, index, 2, 1.0f, 0.5f, M, 0, 50, 1.0f);
  Results r{};
  r.wan = o.JiSuan_Wan();
  o.Set_Data(kind, index, 2, 1.0f, 0.5f, 0, V, 50, 1.0f);
  r.jian = o.JiSuan_Jian();
  o.Set_Data(kind, index, 2, 1.0f, 0.5f, Mk, 0, 50, 1.0f);
  r.crack = o.JiSuan_LieFeng();
  r.AsWan = o.m_fAsWan;
  r.AsXie = o.m_fAsXie;
  r.Av = o.m_fAv;
  r.W = o.m_fW;
  return r;
}

void ExpectSame(const Results& a, const Results& b, const char* what) {
  EXPECT_EQ(a.wan, b.wan) << what;
  EXPECT_EQ(a.jian, b.jian) << what;
  EXPECT_EQ(a.crack, b.crack) << what;
  EXPECT_FLOAT_EQ(a.AsWan, b.AsWan) << what;
  EXPECT_FLOAT_EQ(a.AsXie, b.AsXie) << what;
  EXPECT_FLOAT_EQ(a.Av, b.Av) << what;
  EXPECT_FLOAT_EQ(a.W, b.W) << what;
}

// One row per code kind: which routine family it reaches, checked by comparing
// with a row of the same family and, for the highway code, with the hand value
// of C30/HRB335, 1000 x 500, a_s 50, M 300: As = 2524.6 (JTG D62-2004 5.2.2).
TEST(WallCheck, CodeKindsReachTheirRoutines) {
  Edition ed(2010);
  Results byKind[5];
  for (int kind = 0; kind < 5; ++kind) {
    DTQ_PJ o;
    byKind[kind] = RunWall(o, kind, 3, 300, 150, 200, 0.3f);
  }
  ExpectSame(byKind[0], byKind[1], "kinds 0 and 1");
  ExpectSame(byKind[0], byKind[3], "kind 3 runs the national routine");
  ExpectSame(byKind[2], byKind[4], "kinds 2 and 4");
  EXPECT_NEAR(byKind[2].AsWan, 2524.6f, 0.5f);
  EXPECT_NE(byKind[0].AsWan, byKind[2].AsWan);
  EXPECT_GT(byKind[0].AsWan, 0);
  // Highway stirrups are per mm, national per m.
  EXPECT_LT(byKind[2].Av, 10);
  EXPECT_GT(byKind[0].Av, 100);
}

TEST(WallCheck, UnknownKindChangesNothingAndSaysSo) {
  DTQ_PJ o;
  o.m_fAsWan = 11;
  o.m_fAv = 22;
  o.m_fW = 0.3f;
  for (int kind : {-1, 5, 9}) {
    o.Set_Data(kind, 3, 2, 1, 0.5f, 300, 100, 50, 1);
    EXPECT_EQ(o.JiSuan_Wan(), 0) << kind;
    EXPECT_EQ(o.JiSuan_Jian(), 0) << kind;
    EXPECT_EQ(o.JiSuan_LieFeng(), 0) << kind;
  }
  EXPECT_FLOAT_EQ(o.m_fAsWan, 11);
  EXPECT_FLOAT_EQ(o.m_fAv, 22);
  EXPECT_FLOAT_EQ(o.m_fW, 0.3f);
  EXPECT_EQ(Text(o.m_vsWan, "Wan.RTF.As"), "");
}

TEST(WallCheck, ShearTheSectionCannotCarryReturnsZero) {
  Edition ed(2010);
  DTQ_PJ national;
  national.Set_Data(0, 3, 2, 1, 0.5f, 0, 20000, 50, 1);
  EXPECT_EQ(national.JiSuan_Jian(), 0);
  EXPECT_EQ(national.m_nJianZhuangTai, 1);
  DTQ_PJ fine;
  fine.Set_Data(0, 3, 2, 1, 0.5f, 0, 150, 50, 1);
  EXPECT_EQ(fine.JiSuan_Jian(), 1);
  EXPECT_EQ(fine.m_nJianZhuangTai, 0);

  DTQ_PJ highway;
  highway.Set_Data(4, 3, 2, 1, 0.5f, 0, 1300, 50, 1);  // above 0.51e-3 sqrt(30) b h0 = 1257 kN
  EXPECT_EQ(highway.JiSuan_Jian(), 0);
  DTQ_PJ slab;
  slab.m_bBan = 1;
  slab.Set_Data(4, 3, 2, 1, 0.5f, 0, 1.25f * 312.75f, 50, 1);
  EXPECT_EQ(slab.JiSuan_Jian(), 0);
  EXPECT_FLOAT_EQ(slab.m_fAv, 0);
}

// The wall books are written in their stored encoding by the wall's own lines;
// the member design's lines land in the same file and must be in it too.
TEST(WallCheck, InclinedBarsAndTheirReportLines) {
  Edition ed(2010);
  for (float alpha : {0.0f, 0.002f}) {
    DTQ_PJ o;
    FILE* f = std::tmpfile();
    fprintf_stored(f, "立壁截面验算\n");
    o.m_fp = f;
    o.m_fAlfa = 0.7f;
    o.Set_Data(0, 3, 2, 1, 0.5f, 300, 0, 50, 1);
    EXPECT_FLOAT_EQ(o.m_fAlfa, 0);  // Set_Data resets the inclination
    o.m_fAlfa = alpha;
    o.JiSuan_Wan();
    std::rewind(f);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) text += buf;
    std::fclose(f);
    ASSERT_TRUE(enc::IsValidGbk(text));
    text = enc::GbkToUtf8(text);
    EXPECT_TRUE(Contains(text, "立壁截面验算\n"));
    EXPECT_TRUE(Contains(text, "抗弯受拉筋"));
    EXPECT_EQ(Contains(text, "转换为斜钢筋"), alpha > 0) << alpha;
    if (alpha > 0) EXPECT_GT(o.m_fAsXie, o.m_fAsWan);
    else EXPECT_FLOAT_EQ(o.m_fAsXie, o.m_fAsWan);
  }
}

// Cover used by the national crack width: a_s - d/2 (rectangle) or a_s - 10
// (I/T), at least 20 mm. The width under GB 50010-2010 depends on it.
TEST(WallCheck, NationalCrackCover) {
  Edition ed(2010);
  struct Row {
    bool flanged;
    float as, d, cover;
  } rows[] = {{false, 35, 20, 25}, {false, 25, 20, 20}, {true, 25, 20, 20}, {true, 45, 20, 35}};
  for (const Row& r : rows) {
    cross_lf s;
    s.type = r.flanged ? 2 : 1;
    s.h = 500;
    s.b = 1000;
    s.ftk = 2.01f;
    s.c = r.cover;
    s.d = r.d;
    s.Es = 2e5f;
    s.fyk = 335;
    s.nu = GetGangJinVi_GongLu(2010, 2);
    s.As = 2000;
    s.l0 = 1000;
    s.a_s = s.a_s_c = r.as;
    if (r.flanged) {
      s.bf_c = 1000;
      s.hf_c = 100;
    }
    CJsLieFen lf;
    const float expected = lf.CalLieFeng(0, 200e6f, 3, &s);
    float got = 0;
    if (r.flanged) {
      DTQ_PJ_I o;
      o.m_fD = r.d;
      o.m_fAsXie = 2000;
      o.Set_Data(0, 3, 2, 1, 0.5f, 1, 0.1f, 200, 0, r.as, 1);
      o.JiSuan_LieFeng();
      got = o.m_fW;
    } else {
      DTQ_PJ o;
      o.m_fD = r.d;
      o.m_fAsXie = 2000;
      o.Set_Data(0, 3, 2, 1, 0.5f, 200, 0, r.as, 1);
      o.JiSuan_LieFeng();
      got = o.m_fW;
    }
    EXPECT_GT(expected, 0);
    EXPECT_FLOAT_EQ(got, expected) << "a_s " << r.as << (r.flanged ? " I/T" : " rectangle");
  }
}

TEST(WallCheck, FreshNationalCrackCheckKeepsTheNotice) {
  Edition ed(2010);
  DTQ_PJ o;
  o.Set_Data(0, 3, 2, 1, 0.5f, 200, 0, 50, 1);
  EXPECT_EQ(o.JiSuan_LieFeng(), 1);
  EXPECT_FLOAT_EQ(o.m_fW, 0);
  const std::string w = Text(o.m_vsLieFeng, "LieFeng.w");
  EXPECT_EQ(w[0], '\x01');
  EXPECT_TRUE(Contains(w, "未进行裂缝计算"));
}

// The crack search of the highway code, by hand from JTG D62-2004 6.4.3: the
// width of 2000 mm2 is 0.3240 mm; steps of 10 mm2 reach 0.2 mm at 3150 mm2
// (115 steps), width 0.1998 mm.
DTQ_PJ HighwayCrackCase(float limit) {
  DTQ_PJ o;
  o.m_fD = 20;
  o.m_fWLimit = limit;
  o.m_fAsWan = 2000;
  o.m_fEs = 2e5f;
  o.m_fFyk = 335;
  o.Set_Data(4, 3, 2, 1, 0.5f, 200, 0, 50, 1);
  return o;
}

TEST(WallCheck, HighwayCrackSearchReachesTheAllowedWidth) {
  DTQ_PJ o = HighwayCrackCase(0.2f);
  EXPECT_EQ(o.JiSuan_LieFeng(), 1);
  EXPECT_NEAR(o.m_fW, 0.3240f, 2e-4);
  EXPECT_NEAR(o.m_fAsXie, 3150, 0.5f);
  const std::string fp = Text(o.m_vsLieFeng, "LieFeng.fp.w");
  EXPECT_TRUE(Contains(fp, "满足允许裂缝宽度的钢筋面积为：As = 3150.000")) << fp;
  EXPECT_EQ(fp.rfind("最大裂缝宽度：δfmax = 0.324 > δflimit = 0.200(mm)！", 0), 0u) << fp;
  EXPECT_TRUE(Contains(Text(o.m_vsLieFeng, "LieFeng.w"), "06最大裂缝宽度：δ`fmax~= 0.324 > δ`flimit~ = 0.200(mm)！"));
  EXPECT_TRUE(Contains(fp, "0.200(mm)") || Contains(fp, "0.199")) << fp;
  EXPECT_EQ(Text(o.m_vsLieFeng, "LieFeng.w")[0], '\x01');
}

// The highway crack width takes the highway surface coefficient of the bar
// (1.4 plain, 1.0 ribbed) whatever building-code edition the process is set
// to: the building code's bond coefficient (0.7 for plain bars under 2010)
// would halve the width of plain bars.
TEST(WallCheck, HighwayCrackWidthKeepsTheHighwayBarCoefficient) {
  for (int bar : {1, 2}) {
    float w2004 = 0;
    {
      Edition ed(2004);
      DTQ_PJ o = HighwayCrackCase(-1);
      o.m_nGangJin = bar;
      o.JiSuan_LieFeng();
      w2004 = o.m_fW;
    }
    ASSERT_GT(w2004, 0);
    for (int edition : {89, 96, 2002, 2008, 2010}) {
      Edition ed(edition);
      DTQ_PJ o = HighwayCrackCase(-1);
      o.m_nGangJin = bar;
      o.JiSuan_LieFeng();
      EXPECT_FLOAT_EQ(o.m_fW, w2004) << "bar " << bar << " edition " << edition;
    }
  }
}

TEST(WallCheck, CrackSearchTakesAtLeastOneStep) {
  // A width above the allowed one by less than the tolerance still adds one
  // step of 10 mm2.
  DTQ_PJ probe = HighwayCrackCase(-1);
  probe.JiSuan_LieFeng();
  DTQ_PJ o = HighwayCrackCase(probe.m_fW - 0.00005f);
  EXPECT_EQ(o.JiSuan_LieFeng(), 1);
  EXPECT_FLOAT_EQ(o.m_fAsXie, 2010);
}

TEST(WallCheck, CrackSearchAtItsCapSaysTheWidthWasNotReached) {
  DTQ_PJ highway = HighwayCrackCase(0);
  EXPECT_EQ(highway.JiSuan_LieFeng(), 0);
  EXPECT_NEAR(highway.m_fAsXie, 2000 + 10.0f * kWallCrackSteps2004, 1);
  const std::string w = Text(highway.m_vsLieFeng, "LieFeng.fp.w");
  EXPECT_FALSE(Contains(w, "满足允许裂缝宽度的钢筋面积")) << w;
  EXPECT_TRUE(Contains(w, "未能满足允许裂缝宽度")) << w;

  Edition ed(2010);
  DTQ_PJ national;
  national.m_fD = 20;
  national.m_fWLimit = 0;
  national.m_fAsXie = 2000;
  national.Set_Data(0, 3, 2, 1, 0.5f, 200, 0, 50, 1);
  EXPECT_EQ(national.JiSuan_LieFeng(), 0);
  EXPECT_NEAR(national.m_fAsXie, 2000 + 10.0f * kWallCrackStepsNational, 1);
  EXPECT_FALSE(Contains(Text(national.m_vsLieFeng, "LieFeng.w"), "满足允许裂缝宽度的钢筋面积"));
}

TEST(WallCheck, NoLimitMeansNoSearch) {
  DTQ_PJ highway = HighwayCrackCase(-1);
  EXPECT_EQ(highway.JiSuan_LieFeng(), 1);
  EXPECT_FLOAT_EQ(highway.m_fAsXie, 0);  // untouched: no search
  EXPECT_TRUE(Contains(Text(highway.m_vsLieFeng, "LieFeng.w"), "δ`fmax~ = 0.324"));
  EXPECT_TRUE(Contains(Text(highway.m_vsLieFeng, "LieFeng.fp.w"), "δfmax = 0.324"));

  DTQ_PJ old = HighwayCrackCase(-1);
  EXPECT_EQ(old.JiSuan_LieFeng_GongLu(), 1);
  EXPECT_TRUE(Contains(Text(old.m_vsLieFeng, "LieFeng.w"), "W`fk~"));  // what the crack object set
  EXPECT_EQ(Text(old.m_vsLieFeng, "LieFeng.fp.w"), "");
}

TEST(WallCheck, Code1985GradesSkipThirtyFive) {
  // Index 4 is C40 in the 1985 table (C35 under the other codes).
  DTQ_PJ o;
  o.m_fD = 20;
  o.Set_Data(4, 4, 2, 1, 0.5f, 300, 0, 50, 1);
  o.JiSuan_Wan_GongLu();
  PJ_BEAM_GongLu beam;
  beam.Ini(40, 2, 2, 20);
  beam.set_value(300e6f, 0, 0, 1000, 500, 50, 100);
  beam.Bent_DJ();
  EXPECT_FLOAT_EQ(o.m_fAsWan, beam.m_fAs);
  EXPECT_FLOAT_EQ(o.m_fEs, 2e5f);
  EXPECT_FLOAT_EQ(o.m_fFyk, 340);
}

TEST(WallCheck, FlangedHighwayRoutinesIgnoreTheImportanceFactor) {
  DTQ_PJ_I a, b;
  a.Set_Data(4, 3, 2, 0.3f, 0.6f, 1.0f, 0.12f, 300, 0, 40, 1.0f);
  b.Set_Data(4, 3, 2, 0.3f, 0.6f, 1.0f, 0.12f, 300, 0, 40, 1.1f);
  a.JiSuan_Wan();
  b.JiSuan_Wan();
  EXPECT_NEAR(a.m_fAsWan, 1984.6f, 1.0f);
  EXPECT_FLOAT_EQ(a.m_fAsWan, b.m_fAsWan);
  DTQ_PJ r1, r2;
  r1.Set_Data(4, 3, 2, 1, 0.5f, 300, 0, 50, 1.0f);
  r2.Set_Data(4, 3, 2, 1, 0.5f, 300, 0, 50, 1.1f);
  r1.JiSuan_Wan();
  r2.JiSuan_Wan();
  EXPECT_GT(r2.m_fAsWan, r1.m_fAsWan);
}

}  // namespace
