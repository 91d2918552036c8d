// Reinforcement chosen by the crack-width limit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcore/CrackRein.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

class Edition {
 public:
  explicit Edition(int edition) : m_old(G_guifan) {
    G_guifan = edition;
    ClearMessageLog();
  }
  ~Edition() { G_guifan = m_old; }

 private:
  int m_old;
};

bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text == text) return true;
  return false;
}

// A 1 m slab strip 300 deep (the defaults) under a moment of 60 kN*m.
void SlabCase(CJiSuan_LieFengPeiJin& p) {
  p.m_fM = 60e6f;
  p.m_nLoadKind = 3;
}

// The width the slab check gives for a designation, with everything else as
// the search sets it.
float SlabWidth(const char* bars) {
  CJiSuan_LieFengPeiJin p;
  SlabCase(p);
  std::snprintf(p.m_szTrial, sizeof p.m_szTrial, "%s", bars);
  p.m_fWLim = 100;
  p.LieFengPeiJin_Ban();
  return p.m_fW;
}

}  // namespace

TEST(CrackRein, SpacingAndDiameterSteps) {
  EXPECT_EQ(CJiSuan_LieFengPeiJin::SpacingForArea(900, 16), 220);
  EXPECT_EQ(CJiSuan_LieFengPeiJin::SpacingForArea(900, 14), 170);
  Edition ed(2002);
  CJiSuan_LieFengPeiJin p;
  EXPECT_EQ(p.Change_GJDiam(18, 2, -1), 16);
  EXPECT_EQ(p.Change_GJDiam(18, 2, +1), 20);
  EXPECT_EQ(p.Change_GJDiam(17, 2, +1), 0);  // not in the list
  EXPECT_EQ(p.Change_GJDiam(6, 2, -1), 0);   // nothing smaller
}

TEST(CrackRein, SlabWhoseTrialBarsPass) {
  Edition ed(2002);
  CJiSuan_LieFengPeiJin p;
  SlabCase(p);
  p.m_fWLim = 1.0f;
  EXPECT_EQ(p.LieFengPeiJin(), 1);
  EXPECT_STREQ(p.m_szResult, "D18@270");
  EXPECT_NEAR(p.m_fArea, 1000.0f / 270 * 3.1415927f * 81, 1.0f);
  EXPECT_NEAR(p.m_fAmax, 0.55f * 9.6f / 300 * 1000 * 300, 30.0f);  // xi_b fc/fy b h of C20 and HRB335
}

TEST(CrackRein, SlabWithTheSearchOff) {
  Edition ed(2002);
  CJiSuan_LieFengPeiJin p;
  SlabCase(p);
  p.m_fWLim = 0.01f;
  p.m_bDesign = 0;
  EXPECT_EQ(p.LieFengPeiJin(), 0);
  EXPECT_STREQ(p.m_szResult, "D18@270");
}

// Smaller bars at the required area crack less: with a limit between the
// widths of D18@270 and D16@220 the search takes D16@220.
TEST(CrackRein, SlabFindsSmallerBars) {
  Edition ed(2002);
  const float w18 = SlabWidth("D18@270"), w16 = SlabWidth("D16@220");
  ASSERT_LT(w16, w18);
  CJiSuan_LieFengPeiJin p;
  SlabCase(p);
  p.m_fWLim = (w16 + w18) / 2;
  EXPECT_EQ(p.LieFengPeiJin(), 2);
  EXPECT_STREQ(p.m_szResult, "D16@220");
  EXPECT_FLOAT_EQ(p.m_fW, w16);
}

// More steel: a limit that no bar at the required area meets.
TEST(CrackRein, SlabFindsMoreSteel) {
  Edition ed(2002);
  const float w12 = SlabWidth("D12@120");
  CJiSuan_LieFengPeiJin p;
  SlabCase(p);
  p.m_fWLim = w12 * 0.8f;
  EXPECT_EQ(p.LieFengPeiJin(), 2);
  EXPECT_LT(p.m_fW, p.m_fWLim);
  EXPECT_GT(p.m_fArea, 942.0f);
}

TEST(CrackRein, SlabSearchThatFails) {
  Edition ed(2002);
  CJiSuan_LieFengPeiJin p;
  SlabCase(p);
  p.m_fWLim = 0.001f;
  EXPECT_EQ(p.LieFengPeiJin(), -1);
  EXPECT_STREQ(p.m_szResult, "D18@270");
  EXPECT_FLOAT_EQ(p.m_fW, SlabWidth("D18@270"));
  EXPECT_TRUE(LogHas("按裂缝控制配筋失败！"));
}

// Only eccentric compression of small eccentricity is exempt; eccentric
// tension of the same eccentricity is checked.
TEST(CrackRein, SmallEccentricityExemptsCompressionOnly) {
  Edition ed(2002);
  for (int kind : {4, 2}) {
    CJiSuan_LieFengPeiJin p;
    p.m_fN = 1000e3f;
    p.m_fM = 50e6f;  // e0 = 50 mm, e0/h0 = 0.19
    p.m_nLoadKind = kind;
    p.m_fWLim = 0.001f;
    p.m_bDesign = 0;
    const int r = p.LieFengPeiJin();
    if (kind == 4) {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(p.m_fW, 0);
    } else {
      EXPECT_EQ(r, 0);
      EXPECT_GT(p.m_fW, 0);
    }
  }
}

TEST(CrackRein, MemberKindChecks) {
  Edition ed(2002);
  CJiSuan_LieFengPeiJin p;
  p.m_nMemberKind = 7;
  EXPECT_EQ(p.LieFengPeiJin(), -2);
  EXPECT_TRUE(LogHas("裂缝控制配筋构件类型不存在！"));
  EXPECT_EQ(p.LieFengPeiJin_Ban(), -2);
  EXPECT_TRUE(LogHas("裂缝控制配筋构件类型不是板类型！"));
  EXPECT_EQ(p.LieFengPeiJin_Zhu(), -2);
  EXPECT_TRUE(LogHas("裂缝控制配筋构件类型不是柱类型！"));
  EXPECT_EQ(p.LieFengPeiJin_Liang(), -2);
  EXPECT_TRUE(LogHas("裂缝控制配筋构件类型不是梁类型！"));
  // Each message stands in red between the colour commands.
  auto log = MessageLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().colour, 255u);
}

// An unknown concrete grade is noted in the ordinary colour and the slab is
// checked with grade 20, as a known grade 20 would be.
// Grade 20 stands in everywhere, also in the largest steel area (a grade
// above 50 would otherwise lower beta1 there).
TEST(CrackRein, UnknownConcreteGradeIsNotedAndReplaced) {
  Edition ed(2002);
  CJiSuan_LieFengPeiJin known;
  SlabCase(known);
  known.m_fWLim = 100;
  known.LieFengPeiJin_Ban();
  for (int grade : {7, 85}) {
    ClearMessageLog();
    CJiSuan_LieFengPeiJin p;
    SlabCase(p);
    p.m_nConcrete = grade;
    p.m_fWLim = 100;
    EXPECT_EQ(p.LieFengPeiJin_Ban(), 1) << grade;
    bool seen = false;
    for (const JsMessage& m : MessageLog())
      if (m.text == "混凝土标号错误") {
        seen = true;
        EXPECT_EQ(m.colour, 0u) << grade;
      }
    EXPECT_TRUE(seen) << grade;
    EXPECT_FLOAT_EQ(p.m_fW, SlabWidth("D18@270")) << grade;
    EXPECT_FLOAT_EQ(p.m_fAmax, known.m_fAmax) << grade;
  }
}

TEST(CrackRein, OtherMemberAreasPerDiameter) {
  Edition ed(2002);
  cross_lf s;
  s.type = 1;
  s.h = 500;
  s.b = 200;
  s.a_s = s.a_s_c = 35;
  s.As = 942;
  s.c = 25;
  s.d = 20;
  s.ftk = 1.78f;
  s.Es = 2e5f;
  s.fyk = 335;
  s.nu = 1.0f;
  CJiSuan_LieFengPeiJin p;
  EXPECT_EQ(p.SetLieFengPeiJin_Other(0, 80e6f, 3, s, 0), 1);
  EXPECT_EQ(p.m_nMemberKind, 3);
  p.m_fWLim = 0.3f;
  EXPECT_EQ(p.LieFengPeiJin(), 1);  // 0.236 mm
  float area = 0, width = 0;
  EXPECT_EQ(p.GetLieFengPeiJin_Other(20, area, width), 1);
  EXPECT_FLOAT_EQ(area, 942);

  p.m_fWLim = 0.2f;
  EXPECT_EQ(p.LieFengPeiJin(), 0);
  EXPECT_FLOAT_EQ(p.m_fAmax, 0.05f * 200 * 500);
  ASSERT_EQ(p.GetLieFengPeiJin_Other(20, area, width), 1);
  EXPECT_GT(area, 942);
  EXPECT_LT(width, 0.2f);
  EXPECT_GT(width, 0.19f);
  float a12 = 0, w12 = 0;
  ASSERT_EQ(p.GetLieFengPeiJin_Other(12, a12, w12), 1);
  EXPECT_LT(a12, area);  // thinner bars need less steel
  EXPECT_EQ(p.GetLieFengPeiJin_Other(7, area, width), 0);
}

// ------------------------------------------------ beam and column doubles

namespace {
// A section whose crack width falls as the factor on its areas grows:
// w = 300 / (factor * As) with the area of the governing face.
class BeamCalc : public CLiangJMJiSuan {
 public:
  int JiSuan_MianJi_XuanJin() override {
    chosen = m_pData->m_fAsXiShu * (m_pData->m_fM >= 0 ? m_pResult->m_fAsXiaZong : m_pResult->m_fAsShangZong);
    return 1;
  }
  int JiSuan_LieFeng() override {
    const float as = chosen > 0 ? chosen : m_pResult->m_fAsXiaZong;
    m_pResult->m_fWmax = 300 / as;
    return 1;
  }
  float chosen = 0;
};

class ColumnCalc : public CZhuJMJiSuan {
 public:
  int JiSuan_MianJi_XuanJin() override {
    if (m_pData->m_fFangDa > 3) return 0;  // no bars fit beyond this
    chosen = m_pData->m_fFangDa * m_pResult->m_fAsShang;
    return 1;
  }
  int JiSuan_LieFeng() override {
    m_pResult->m_fLieFeng = 600 / (chosen > 0 ? chosen : m_pResult->m_fAsShang);
    return 1;
  }
  float chosen = 0;
};

// The search with the doubles installed as its section calculators.
class Search : public CJiSuan_LieFengPeiJin {
 public:
  Search() {
    SetLieFengPeiJinMakers([]() -> CLiangJMJiSuan* { return new BeamCalc; },
                           []() -> CZhuJMJiSuan* { return new ColumnCalc; });
  }
  ~Search() override { SetLieFengPeiJinMakers(nullptr, nullptr); }
};
}  // namespace

TEST(CrackRein, BeamFactorSearch) {
  Edition ed(2002);
  CLiangJMData data;
  data.m_fB = 250;
  data.m_fH = 600;
  data.m_fM = 100e6f;
  data.m_fWlim = 0.2f;
  CLiangJMResult result;
  result.m_fAsXiaZong = 1000;
  result.m_fAsShangZong = 400;
  result.m_pData = &data;
  Search p;
  p.m_nMemberKind = 0;
  p.m_pLiangData = &data;
  p.m_pLiangResult = &result;
  EXPECT_EQ(p.LieFengPeiJin(), 2);
  // 300/(f 1000) < 0.2 needs f > 1.5; the search stops within its tolerance.
  EXPECT_LT(result.m_fWmax, 0.2f);
  EXPECT_GT(result.m_fWmax, 0.2f / 1.01f);
  EXPECT_FLOAT_EQ(data.m_fAsXiShu, 1.0f);

  data.m_fWlim = 0.5f;
  EXPECT_EQ(p.LieFengPeiJin(), 1);
  data.m_fWlim = 0.2f;
  p.m_bDesign = 0;
  EXPECT_EQ(p.LieFengPeiJin(), 0);
}

// The 5 % ceiling of the factor comes from the flanges the shape has: sizes
// of a flange that the shape lacks, left from an earlier shape, do not raise it.
TEST(CrackRein, BeamCeilingCountsTheShapesFlangesOnly) {
  Edition ed(2002);
  struct Case {
    const char* what;
    int shape;
    int result;
  };
  // 300/(f 1000) < 0.03 needs f > 10. Web 250 x 600 with an upper flange
  // 500 x 100 gives a ceiling of 0.05 175000 / 1000 = 8.75; the lower flange
  // 1000 x 200 adds 150000 mm2 and lifts it to 16.25.
  const Case cases[] = {
      {"T, upper flange only", 2, -1},
      {"inverted L, upper flange only", 4, -1},
      {"I, both flanges", 1, 2},
  };
  for (const Case& c : cases) {
    CLiangJMData data;
    data.m_nJieMian = c.shape;
    data.m_fB = 250;
    data.m_fH = 600;
    data.m_fBfShang = 500;
    data.m_fHfShang = 100;
    data.m_fBfXia = 1000;
    data.m_fHfXia = 200;
    data.m_fM = 100e6f;
    data.m_fWlim = 0.03f;
    CLiangJMResult result;
    result.m_fAsXiaZong = 1000;
    result.m_pData = &data;
    Search p;
    p.m_nMemberKind = 0;
    p.m_pLiangData = &data;
    p.m_pLiangResult = &result;
    EXPECT_EQ(p.LieFengPeiJin(), c.result) << c.what;
  }
}

// A governing face without computed area leaves nothing to enlarge: the
// search fails at once instead of bisecting an infinite interval.
TEST(CrackRein, BeamWithoutComputedArea) {
  Edition ed(2002);
  CLiangJMData data;
  data.m_fB = 250;
  data.m_fH = 600;
  data.m_fM = -100e6f;  // the upper face is in tension
  data.m_fWlim = 0.2f;
  CLiangJMResult result;
  result.m_fAsXiaZong = 1000;
  result.m_fAsShangZong = 0;
  result.m_fWmax = 0.3f;
  Search p;
  p.m_nMemberKind = 0;
  p.m_pLiangData = &data;
  p.m_pLiangResult = &result;
  EXPECT_EQ(p.LieFengPeiJin(), -1);
  EXPECT_TRUE(LogHas("按裂缝控制配筋失败！"));
}

TEST(CrackRein, ColumnFactorSearch) {
  Edition ed(2002);
  CZhuJMData data;
  data.m_fB = 400;
  data.m_fH = 400;
  data.m_fMx = 50;
  data.m_fWlim = 0.25f;
  CZhuJMResult result;
  result.m_fAsShang = 1200;
  Search p;
  p.m_nMemberKind = 2;
  p.m_pZhuData = &data;
  p.m_pZhuResult = &result;
  EXPECT_EQ(p.LieFengPeiJin(), 2);  // 600/(f 1200) < 0.25 needs f > 2
  EXPECT_LT(result.m_fLieFeng, 0.25f);
  EXPECT_FLOAT_EQ(data.m_fFangDa, 1.0f);
  // No factor up to the point where bars no longer fit meets a tighter limit.
  data.m_fWlim = 0.1f;
  EXPECT_EQ(p.LieFengPeiJin(), -1);
}
