// The anchored walls' column reinforcement: the section designs at the points of a
// combination, the envelope over the combinations and the final areas of the item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "murus/jpjs_paizhuang.h"
#include "suite/test_support.h"

namespace {

// The book's text, and what of it was written in the warning colour.
struct RecordedBook : CRTF {
  std::string text, coloured;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    if (GetCurColor() == 6) coloured += buf;
    return 1;
  }
  bool Has(const std::string& s) const { return text.find(s) != std::string::npos; }
  // The numbers of the table row of point `no` (the first line starting with it).
  std::vector<double> Row(int no) const {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      std::istringstream l(line);
      int first = 0;
      if (!(l >> first) || first != no) continue;
      std::vector<double> v;
      for (double x; l >> x;) v.push_back(x);
      if (!v.empty()) return v;
    }
    return {};
  }
};

CJP_NeiLiDian Point(float y, float Mf, float Mb, float V) {
  CJP_NeiLiDian p;
  p.fY = y, p.fMMax = Mf, p.fMMin = -Mb, p.fVMax = std::max(V, 0.0f), p.fVMin = std::min(V, 0.0f);
  return p;
}

// A rectangular column 0.6 m wide and 0.8 m deep, C30, grade-3 bars at 35 mm, importance 1.1.
struct Section {
  CJPDTQ_PaiZhuang m;
  CJPDTQ_JiSuan_PZ j;
  RecordedBook book;
  Section() {
    m.m_LiZhu.m_nShape = 1, m.m_LiZhu.m_fB = 0.6f, m.m_LiZhu.m_fH = 0.8f;
    m.m_LiZhu.m_fH1 = 8, m.m_LiZhu.m_fHd = 4;
    m.m_fZhongYaoXing = 1.1f;
    j.m_pJPDTQ = &m, j.m_pRTF = &book;
  }
  // Table t in combination slot k of `tables`, as the internal forces leave it.
  void Put(CJP_NeiLiDian** tables, int k, const std::vector<CJP_NeiLiDian>& t) {
    delete[] tables[k];
    tables[k] = new CJP_NeiLiDian[t.size()]();
    std::copy(t.begin(), t.end(), tables[k]);
    j.m_nNeiLiDianZuHe[k] = static_cast<int>(t.size());
  }
  // Design table `design`, characteristic table the same forces divided by 1.35.
  int Run(std::vector<CJP_NeiLiDian> design) {
    Put(j.m_pNeiLiSJ, 0, design);
    for (CJP_NeiLiDian& p : design)
      p.fMMax /= 1.35f, p.fMMin /= 1.35f, p.fVMax /= 1.35f, p.fVMin /= 1.35f;
    Put(j.m_pNeiLiBZ, 0, design);
    return j.PeiJin_JiSuan(&m);
  }
};

// Grade-3 bars and C30 by the 2010 code: fy = fy' = 360, fc = 14.3 N/mm².
constexpr double kFy = 360;

// Symmetric bars carry the bending as a couple of the two faces' bars: As = γ0·M/(fy·(h0 − a's)).
TEST(ColumnReinforcement, SymmetricBarsTakeTheMomentAsACoupleOfTheFaces) {
  Section s;
  ASSERT_EQ(s.Run({Point(0, 0, 0, 0), Point(-4, 600, 200, -150), Point(-8, 0, 0, 0)}), 1);
  const double h0 = 800 - 35, As = 1.1 * 600e6 / (kFy * (h0 - 35));
  const CJP_NeiLiDian& p = s.j.m_pNeiLiSJ[0][1];
  EXPECT_NEAR(p.fAsMian, As, 0.005 * As);
  EXPECT_EQ(p.fAsMian, p.fAsBei);
  EXPECT_GT(p.fAsv, 0);
  // The book prints the forces without γ0, the shear signed, and the crack width of the bars
  // under the characteristic moment.
  const std::vector<double> row = s.book.Row(2);
  ASSERT_EQ(row.size(), 9u) << s.book.text;
  EXPECT_NEAR(row[0], 4, 1e-3);
  EXPECT_NEAR(row[1], 600, 1e-3);
  EXPECT_NEAR(row[2], 200, 1e-3);
  EXPECT_NEAR(row[3], -150, 1e-3);
  EXPECT_NEAR(row[4], As, 0.005 * As);
  EXPECT_GT(row[7], 0.01);
  EXPECT_GT(row[8], 50);
  // Without a characteristic moment there is no crack and no bar stress; the bars are the minimum.
  const std::vector<double> top = s.book.Row(1);
  ASSERT_EQ(top.size(), 9u);
  EXPECT_EQ(top[7], 0);
  EXPECT_EQ(top[8], 0);
  EXPECT_GT(s.j.m_pNeiLiSJ[0][0].fAsMian, 0);
  EXPECT_LT(s.j.m_pNeiLiSJ[0][0].fAsMian, As / 2);
  EXPECT_TRUE(s.book.Has("裂缝宽度   拉筋应力"));
}

// In a seismic combination γ0 is 1.0 and there are no crack-width columns.
TEST(ColumnReinforcement, ASeismicCombinationHasNoCrackWidthAndNoImportanceFactor) {
  Section calm, quake;
  quake.m.m_nHuanJing = 2, quake.m.m_nLieDu = 2, quake.j.m_bZH_DiZhen = 1;
  ASSERT_TRUE(quake.m.HaveDiZhenLi());
  ASSERT_EQ(calm.Run({Point(0, 0, 0, 0), Point(-4, 600, 0, 100)}), 1);
  ASSERT_EQ(quake.Run({Point(0, 0, 0, 0), Point(-4, 600, 0, 100)}), 1);
  EXPECT_FALSE(quake.book.Has("裂缝宽度"));
  EXPECT_EQ(quake.book.Row(2).size(), 7u);
  EXPECT_LT(quake.j.m_pNeiLiSJ[0][1].fAsMian, calm.j.m_pNeiLiSJ[0][1].fAsMian / 1.05);
}

// Unequal bars: each face is designed as the tension side of a doubly reinforced beam under its
// own moment. With the compression bars at their minimum 0.2 % b h = 960 mm² the zone depth
// is 46.8 mm < 2a's = 70 mm, so the bars are taken about the compression bars,
// As = M/(fy·(h0 − a's)).
TEST(ColumnReinforcement, AsymmetricBarsFollowEachFacesMoment) {
  Section s;
  s.m.m_LiZhu.m_PeiJinCS.m_nPeiJinFangShi = 0;
  ASSERT_EQ(s.Run({Point(0, 0, 0, 0), Point(-4, 500, 50, 120)}), 1);
  const double h0 = 800 - 35, M = 1.1 * 500e6;
  const double As = M / (kFy * (h0 - 35));
  const CJP_NeiLiDian& p = s.j.m_pNeiLiSJ[0][1];
  EXPECT_NEAR(p.fAsMian, As, 0.01 * As);
  EXPECT_LT(p.fAsBei, p.fAsMian / 2);
  EXPECT_GT(p.fAsv, 0);
}

// A round column with bars all round keeps them as back-side bars; unequal arcs keep both sides.
TEST(ColumnReinforcement, RoundColumnsAreDesignedAsPiles) {
  for (int uniform : {1, 0}) {
    Section s;
    s.m.m_LiZhu.m_nShape = 0, s.m.m_LiZhu.m_fD = 1.0f;
    s.m.m_LiZhu.m_PeiJinCS.m_nPeiJinFangShi = uniform;
    ASSERT_EQ(s.Run({Point(0, 0, 0, 0), Point(-4, 0, 900, 200), Point(-6, 900, 0, -200)}), 1) << uniform;
    const CJP_NeiLiDian& p = s.j.m_pNeiLiSJ[0][1];
    EXPECT_GT(p.fAsBei, 1000) << uniform;
    EXPECT_GT(p.fAsv, 0) << uniform;
    EXPECT_EQ(s.book.Has("全部纵筋"), uniform == 1);
    if (uniform) {
      EXPECT_EQ(p.fAsMian, 0);
    } else {
      // The tension arc lies on the stretched side: the back at −4 m, the face at −6 m.
      const CJP_NeiLiDian& q = s.j.m_pNeiLiSJ[0][2];
      EXPECT_GT(p.fAsMian, 0);
      EXPECT_GT(p.fAsBei, p.fAsMian);
      EXPECT_FLOAT_EQ(q.fAsMian, p.fAsBei);
      EXPECT_FLOAT_EQ(q.fAsBei, p.fAsMian);
    }
  }
}

TEST(ColumnReinforcement, WithoutInternalForcesNothingIsDesigned) {
  ClearMessageLog();
  Section s;
  EXPECT_EQ(s.j.PeiJin_JiSuan(&s.m), 0);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_STREQ(MessageLog().back().text.GetString(), "内力包络结果不存在，无法进行配筋计算！");
  EXPECT_TRUE(s.book.text.empty());
}

CJP_NeiLiDian Areas(float y, float face, float back, float v) {
  CJP_NeiLiDian p;
  p.fY = y, p.fAsMian = face, p.fAsBei = back, p.fAsv = v;
  return p;
}

// The envelope holds every point of the first combination and the other combinations' points
// between them; a combination contributes its own areas there, interpolated between its points.
TEST(ReinforcementEnvelope, MergesThePointsAndKeepsTheLargestAreas) {
  Section s;
  s.m.m_nZuHeNum = 2;
  s.Put(s.j.m_pNeiLiSJ, 0, {Areas(0, 100, 200, 300), Areas(-4, 500, 300, 500), Areas(-8, 100, 100, 100)});
  s.Put(s.j.m_pNeiLiSJ, 1,
        {Areas(0, 50, 50, 50), Areas(-2, 900, 100, 400), Areas(-8, 900, 900, 900), Areas(-9, 1e6, 1e6, 1e6)});
  ASSERT_EQ(s.j.JiSuan_PeiJin_BaoLuo(&s.m), 1);
  const CJP_NeiLiDian* e = s.j.m_pPeiJinBaoLuo;
  // −2 joins; −9 lies below the first combination's column and is left out.
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(s.j.m_nBaoLuoDian, 4);
  // At −2 the first combination gives the midpoint of its 0 and −4; at −4 the second one a
  // third of the way from its −2 to its −8.
  const float y[] = {0, -2, -4, -8};
  const float face[] = {100, 900, 900, 900}, back[] = {200, 250, 100 + 800 / 3.0f, 900};
  const float v[] = {300, 400, 400 + 500 / 3.0f, 900};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(e[i].fY, y[i]) << i;
    EXPECT_NEAR(e[i].fAsMian, face[i], 1e-2) << i;
    EXPECT_NEAR(e[i].fAsBei, back[i], 1e-2) << i;
    EXPECT_NEAR(e[i].fAsv, v[i], 1e-2) << i;
  }
}

// The chapter after the combinations: the envelope table, the final areas into the item's
// column record, and a face beyond 2.5 % of the section shown as over-reinforced.
TEST(ReinforcementEnvelope, FinalAreasGoToTheColumnRecord) {
  Section s;
  s.m.m_nZuHeNum = 1;
  s.j.m_nZuHe = 1;
  const float over = 0.026f * 600 * 800;
  s.Put(s.j.m_pNeiLiSJ, 0, {Areas(0, 100, 200, 300), Areas(-4, over, 600, 700), Areas(-8, 100, 100, 900)});
  ASSERT_EQ(s.j.Out_Result_PeiJin_BaoLuo(&s.book), 1);
  EXPECT_TRUE(s.book.Has("二、【立柱各点配筋包络结果】"));
  EXPECT_TRUE(s.book.Has("【立柱配筋最终结果】"));
  EXPECT_FLOAT_EQ(s.m.m_LiZhu.m_fAsResult[0], 600);
  EXPECT_FLOAT_EQ(s.m.m_LiZhu.m_fAsResult[1], over);
  EXPECT_FLOAT_EQ(s.m.m_LiZhu.m_fAsResult[2], 900);
  EXPECT_NE(s.book.coloured.find("面侧纵筋超筋: 配筋率ρ=2.60% > ρ`max~=2.50%"), std::string::npos) << s.book.text;
  EXPECT_EQ(s.book.coloured.find("背侧"), std::string::npos);
  EXPECT_TRUE(s.book.Has("    背侧纵筋面积最大为600(mm^2~)\n"));
  EXPECT_TRUE(s.book.Has("    箍筋面积最大为900(mm^2~/m)\n"));
  // The tables are spent.
  EXPECT_EQ(s.j.m_pNeiLiSJ[0], nullptr);
  EXPECT_EQ(s.j.m_pPeiJinBaoLuo, nullptr);
}

// Plate results: none for a pile row; a plate kind without feasible bars shows "---".
TEST(ReinforcementEnvelope, FinalPlateResult) {
  RecordedBook book;
  CJPDTQ_PaiZhuang row;
  row.m_Ban.m_bHaveBan = 1;
  CJPDTQ_JiSuan_PZ pz;
  pz.m_pJPDTQ = &row;
  float As = 0;
  EXPECT_EQ(pz.GetAs_ZuHeOne_FinalPeiJin_Ban(As), 1);
  EXPECT_EQ(As, 0);
  EXPECT_EQ(pz.Out_Result_FinalPeiJin_Ban(&book), 1);
  EXPECT_TRUE(book.text.empty());

  CJPDTQ_BanLei rib;
  rib.m_Ban.m_bHaveBan = 1, rib.m_Ban.m_nBanTypeNum = 2;
  rib.m_Ban.m_BanType[0].m_fValue4 = 300, rib.m_Ban.m_BanType[1].m_fValue4 = 450;
  CJPDTQ_JiSuan_BL bl;
  bl.m_pJPDTQ = &rib, bl.m_nZuHe = 2;
  ASSERT_EQ(bl.GetAs_ZuHeOne_FinalPeiJin_Ban(bl.m_fBanAs), 1);
  EXPECT_EQ(bl.m_fBanAs, 450);
  bl.Out_Result_FinalPeiJin_Ban(&book);
  EXPECT_TRUE(book.Has("四、【板配筋最终结果】"));
  EXPECT_TRUE(book.Has("     板的最终配筋结果: 450(mm2/m)\n"));
  rib.m_Ban.m_BanType[1].m_fValue4 = 1000001;
  bl.GetAs_ZuHeOne_FinalPeiJin_Ban(bl.m_fBanAs);
  book.text.clear();
  bl.Out_Result_FinalPeiJin_Ban(&book);
  EXPECT_TRUE(book.Has("     板的最终配筋结果: ---\n")) << book.text;
}

}  // namespace
