// A column bar scheme brought back from its texts: marks, areas, the
// clear-spacing check and the book lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calcore/BeamXuanJin.h"
#include "calcore/ZhuJMJiSuan.h"
#include "codebook/gangjin.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

void Row(CZongJinOneEdge& e, int k, const char* text) { e.m_szPaiPJ[k] = text; }

struct Scheme {
  Scheme() : ed(2010) {
    s.m_pData = &d;
    s.m_pResult = &res;
    res.m_pData = &d;
  }
  Edition ed;
  CZhuJMData d;
  CZhuJMResult res;
  CZhuXuanJinRes s;
};

// Marks run bottom groups, top groups, one shared mark for the side rows,
// then the stirrup.
TEST(ZhuJMScheme, MarksFollowTheFaces) {
  Scheme t;
  t.d.m_nFangXiang = 1;
  Row(t.s.m_ZJXia, 0, "2E25+2E20");
  Row(t.s.m_ZJShang, 0, "2E22+1E18");
  Row(t.s.m_ZJZuo, 0, "2E16");
  Row(t.s.m_ZJZuo, 1, "2E16");
  Row(t.s.m_ZJYou, 0, "2E16");
  Row(t.s.m_ZJYou, 1, "2E16");
  t.s.m_GuJin1.m_szPJ = "d8@200";
  ASSERT_TRUE(t.s.ResetGangJinPos(0).IsEmpty());
  // The marks start at the document's first bar mark.
  for (int k0 : {1, 11}) {
    SCOPED_TRACE(k0);
    t.d.m_nFirstBH = k0;
    EXPECT_EQ(t.s.GetGangJinBianHao(), k0 + 6);
    EXPECT_EQ(t.s.m_ZJXia.m_Pai[0].m_nBianHao1, k0);
    EXPECT_EQ(t.s.m_ZJXia.m_Pai[0].m_nBianHao2, k0 + 1);
    EXPECT_EQ(t.s.m_ZJShang.m_Pai[0].m_nBianHao1, k0 + 2);
    EXPECT_EQ(t.s.m_ZJShang.m_Pai[0].m_nBianHao2, k0 + 3);
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(t.s.m_ZJZuo.m_Pai[r].m_nBianHao1, k0 + 4);
      EXPECT_EQ(t.s.m_ZJYou.m_Pai[r].m_nBianHao1, k0 + 4);
    }
    EXPECT_EQ(t.s.m_GuJin1.m_nBianHao, k0 + 5);
  }
  // No first mark: nothing is numbered, the marks stay.
  t.d.m_nFirstBH = 0;
  EXPECT_EQ(t.s.GetGangJinBianHao(), 0);
  EXPECT_EQ(t.s.m_GuJin1.m_nBianHao, 16);
}

TEST(ZhuJMScheme, VirtualDiameter) {
  struct Case {
    int d, out;
  } cases[] = {{8, 6}, {6, 8}, {20, 18}, {25, 20}, {12, 20}};
  for (const Case& k : cases) {
    int out = 0;
    EXPECT_EQ(CZhuXuanJinRes::SetVirtualD(k.d, out), 1);
    EXPECT_EQ(out, k.out) << k.d;
  }
}

// What the scheme's texts give after a reset: summaries and rows from
// groups, row counts, areas, ratios and the faults it stops at.
TEST(ZhuJMScheme, ResetFromTexts) {
  struct Case {
    const char* what;
    const char* top1;
    const char* top2;
    const char* stirrup;
    const char* message;
  } cases[] = {
      {"two rows", "4E25", "2E25+2E20", "d8@200", ""},
      {"spacing below the diameter", "4E25", "", "d10@8", "箍筋间距太小"},
      {"one bar of the first size", "1E25+2E20", "", "d8@200", "第一种钢筋不得少于2根!"},
      {"stirrup below the ribbed minimum", "4E25", "", "E8@200", "箍筋直径与总设置不符!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Scheme t;
    t.d.m_nGJJiBie = std::string(k.stirrup).front() == 'E' ? 3 : 1;
    Row(t.s.m_ZJShang, 0, k.top1);
    Row(t.s.m_ZJShang, 1, k.top2);
    Row(t.s.m_ZJXia, 0, "4E25");
    t.s.m_GuJin1.m_szPJ = k.stirrup;
    EXPECT_STREQ(t.s.ResetGangJinPos(0).GetString(), k.message);
    if (*k.message) continue;
    const CZongJinOneEdge& top = t.s.m_ZJShang;
    EXPECT_STREQ(top.m_szPJ.GetString(), "6E25+2E20");
    EXPECT_EQ(top.m_nPaiShu, 2);
    EXPECT_EQ(top.m_Pai[1].m_nNum, 4);
    EXPECT_STREQ(top.m_Pai[1].m_szPJ2.GetString(), "2E20");
    EXPECT_NEAR(top.m_fAs, 6 * 490.87f + 2 * 314.16f, 0.5f);
    EXPECT_NEAR(top.m_fPeiJinLv, top.m_fAs / (400 * 400), 1e-6f);
    EXPECT_FLOAT_EQ(top.m_fas, 25 + 35);  // two rows
    EXPECT_FLOAT_EQ(t.s.m_ZJXia.m_fas, 25 + 10);
    EXPECT_EQ(t.s.m_GuJin1.m_nJianJu, 200);
  }
}

// 50 mm between the bars of a row and the cover at both ends.
TEST(ZhuJMScheme, ClearSpacing) {
  struct Case {
    int shape;
    const char* text;
    int ok;
    const char* message;
  } cases[] = {
      {0, "5E25", 1, nullptr},                           // 50 + 200 + 125 = 375
      {0, "6E25", 0, "上部第1排钢筋净距太小，需调整!"},  // 50 + 250 + 150 = 450 > 400
      {2, "13E25", 1, nullptr},                          // 975 < pi (400 - 50 - 25) = 1021
      {2, "14E25", 0, "纵向钢筋净距太小，需调整!"},
      {0, "6X25", 0, "钢筋格式错误!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    Scheme t;
    t.d.m_nJMType = k.shape;
    Row(k.shape == 2 ? t.s.m_ZJAll : t.s.m_ZJShang, 0, k.text);
    Row(t.s.m_ZJXia, 0, "4E25");
    ClearMessageLog();
    EXPECT_EQ(t.s.CheckDataOK(), k.ok);
    if (k.message) {
      EXPECT_TRUE(LogHas(k.message));
    } else {
      EXPECT_TRUE(MessageLog().empty());
    }
  }
}

// The book lines of a designed column say whether the bars cover what the
// design asks; an edit below the requirement is flagged.
TEST(ZhuJMScheme, BookLinesCompareProvidedWithRequired) {
  Edition ed(2010);
  CZhuJMData d;
  CZhuJMResult res;
  res.m_pData = &d;
  auto calc = std::make_unique<CZhuJMJiSuan>();
  calc->m_pData = &d;
  calc->m_pResult = &res;
  ASSERT_EQ(calc->JiSuan(), 1);
  CZhuXuanJinRes& x = res.m_XuanJinRes;
  const std::string top = x.m_vsZongJin.GetValue("Zhu.XuanJin.RTF.AsShang").GetString();
  EXPECT_NE(top.find("配筋满足。"), std::string::npos) << top;
  EXPECT_EQ(top.find("\x01"), std::string::npos);
  EXPECT_NE(x.m_vsZongJin.GetValue("Zhu.XuanJin.RTF.AsZuo").Find("分配As="), -1);
  EXPECT_EQ(x.m_vsZongJin.GetValue("Zhu.XuanJin.RTF.AsYou"), x.m_vsZongJin.GetValue("Zhu.XuanJin.RTF.AsZuo"));
  EXPECT_NE(x.m_vsGuJin.GetValue("Zhu.XuanJin.RTF.Avy").Find("三肢箍"), -1);
  // Numbered from 1 after the design.
  EXPECT_EQ(x.m_ZJXia.m_Pai[0].m_nBianHao1, 1);

  x.m_ZJShang.m_szPaiPJ[0] = "2E12";
  x.m_GuJin1.m_szPJ = "d6@300";
  ASSERT_TRUE(x.ResetGangJinPos(0).IsEmpty());
  x.Get_vs();
  const std::string edited = x.m_vsZongJin.GetValue("Zhu.XuanJin.RTF.AsShang").GetString();
  EXPECT_EQ(edited.rfind("\xe3\x80\x80\x01" "06", 0), 0u) << edited;
  EXPECT_NE(edited.find("配筋不满足!"), std::string::npos);
  EXPECT_NE(x.m_vsGuJin.GetValue("Zhu.XuanJin.RTF.Avy").Find("配筋不满足!"), -1);
}

// Bars against the stirrup legs that hold them, for the construction
// drawing.
TEST(ZhuJMScheme, BarsAgainstStirrupLegs) {
  struct Case {
    const char* what;
    const char* main;
    const char* side;
    int legs1, legs2;
    const char* message;
  } cases[] = {
      {"fits", "4E20", "2E16", 4, 4, ""},
      {"too few main bars", "3E20", "2E16", 4, 4, "纵筋根数和箍筋肢数不匹配"},
      {"odd legs need odd bars", "4E20", "1E16", 3, 3, "纵筋根数和箍筋肢数不匹配"},
      {"ten bars pass anyway", "10E20", "2E16", 3, 2, ""},
      {"side bars short of legs", "4E20", "1E16", 4, 4, "纵筋根数和箍筋肢数不匹配"},
      {"one leg", "4E20", "2E16", 1, 2, "单肢箍!"},
      {"no stirrup", "4E20", "2E16", 0, 2, "无箍筋!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Scheme t;
    t.d.m_nFangXiang = 1;
    for (CZongJinOneEdge* e : {&t.s.m_ZJShang, &t.s.m_ZJXia}) Row(*e, 0, k.main);
    for (CZongJinOneEdge* e : {&t.s.m_ZJZuo, &t.s.m_ZJYou}) Row(*e, 0, k.side);
    t.s.m_GuJin1.m_szPJ = "d8@200", t.s.m_GuJin1.m_nZhiShu = k.legs1, t.s.m_GuJin2.m_nZhiShu = k.legs2;
    EXPECT_STREQ(t.s.CheckDrawSGTData().GetString(), k.message);
  }
  // A round section is not checked here.
  Scheme r;
  r.d.m_nJMType = 2;
  r.s.m_GuJin1.m_nZhiShu = 0;
  EXPECT_TRUE(r.s.CheckDrawSGTData().IsEmpty());
  EXPECT_TRUE(r.s.CheckGangJin().IsEmpty());
}

TEST(ZhuJMScheme, GradesAndSizesOfTheFirstRows) {
  struct Case {
    int grade;
    const char* bottom;
    int legs;
    const char* message;
  } cases[] = {
      {3, "4E20", 2, ""},
      {3, "4E8", 2, "钢筋直径与总设置不匹配!"},   // below the ribbed minimum
      {1, "4d16", 2, "纵筋级别与直径不对应!"},  // above the plain maximum: the text check says so first
      {3, "4E20", 1, "单肢箍!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.bottom);
    Scheme t;
    t.d.m_nZJJiBie = k.grade, t.d.m_nFangXiang = 1;
    Row(t.s.m_ZJXia, 0, k.bottom);
    Row(t.s.m_ZJShang, 0, k.grade == 1 ? "4d12" : "4E20");
    t.s.m_GuJin1.m_szPJ = "d8@200", t.s.m_GuJin1.m_nZhiShu = k.legs;
    EXPECT_STREQ(t.s.CheckGangJin().GetString(), k.message);
  }
  // Designed about the width with corner bars only, the top and bottom
  // faces hold no bar of their own: no diameter there can disagree with the
  // settings.
  Scheme t;
  t.d.m_nZJJiBie = 3, t.d.m_nFangXiang = 0;
  Row(t.s.m_ZJZuo, 0, "4E20");
  Row(t.s.m_ZJYou, 0, "4E20");
  t.s.m_GuJin1.m_szPJ = "d8@200", t.s.m_GuJin1.m_nZhiShu = 2;
  EXPECT_STREQ(t.s.CheckGangJin().GetString(), "");
}

}  // namespace

// The flange records of an I-section: bars inside the flange and the flange
// stirrups, whose two legs give the area per metre the flange call-outs show.
TEST(ZhuJMScheme, FlangeValuesFromTheirTexts) {
  Scheme t;
  t.d.m_nJMType = 1, t.d.m_nFangXiang = 1;
  t.d.m_fB = 200, t.d.m_fH = 800, t.d.m_fBf = t.d.m_fBf1 = 500, t.d.m_fHf = t.d.m_fHf1 = 120;
  Row(t.s.m_ZJXia, 0, "4E25");
  Row(t.s.m_ZJShang, 0, "4E25");
  t.s.m_GuJin1.m_szPJ = "d8@200";
  t.s.m_YYJXia.m_szZJ = "2E16", t.s.m_YYJXia.m_szGJ = "d8@150";
  t.s.m_YYJShang.m_szZJ = "2E14", t.s.m_YYJShang.m_szGJ = "d10@200";
  ASSERT_STREQ(t.s.ResetGangJinPos(0).GetString(), "");
  EXPECT_EQ(t.s.m_YYJXia.m_nNum, 2);
  EXPECT_NEAR(t.s.m_YYJXia.m_fAs, 2 * 201.06f, 0.05f);
  EXPECT_NEAR(t.s.m_YYJXia.m_fGJAsv_s, 2 * 50.265f * 1000 / 150, 0.1f);   // 670.2
  EXPECT_NEAR(t.s.m_YYJShang.m_fGJAsv_s, 2 * 78.540f * 1000 / 200, 0.1f);  // 785.4
}

// A refused main face leaves every face rebuilt from its group texts, not
// only the faces met before it.
TEST(ZhuJMScheme, RefusedFaceLeavesEveryFaceRebuilt) {
  Scheme t;
  t.d.m_nFangXiang = 1;
  t.d.m_nReserve1 = 1;  // the group texts are the ones to keep
  Row(t.s.m_ZJXia, 0, "1E25+2E20");
  t.s.m_ZJXia.m_Pai[0].m_szPJ1 = "1E25", t.s.m_ZJXia.m_Pai[0].m_szPJ2 = "2E20";
  Row(t.s.m_ZJShang, 0, "4E25");
  t.s.m_ZJShang.m_Pai[0].m_szPJ1 = "3E22", t.s.m_ZJShang.m_Pai[0].m_szPJ2 = "2E18";
  Row(t.s.m_ZJZuo, 0, "2E16");
  t.s.m_ZJZuo.m_Pai[0].m_szPJ1 = "2E18";
  t.s.m_GuJin1.m_szPJ = "d8@200";
  EXPECT_STREQ(t.s.ResetGangJinPos(0).GetString(), "第一种钢筋不得少于2根!");
  EXPECT_STREQ(t.s.m_ZJShang.m_szPaiPJ[0].GetString(), "3E22+2E18");
  EXPECT_STREQ(t.s.m_ZJZuo.m_szPaiPJ[0].GetString(), "2E18");
}

// The row count follows the last row that has a text, so the centroid
// distance of the top and bottom faces counts a row whose text reads as no
// bars.
TEST(ZhuJMScheme, RowCountFollowsTheLastRowWithAText) {
  Scheme t;
  Row(t.s.m_ZJShang, 0, "4E25");
  Row(t.s.m_ZJShang, 1, "4X");
  Row(t.s.m_ZJXia, 0, "4E25");
  ASSERT_EQ(t.s.Get_A_as(), 1);
  EXPECT_EQ(t.s.m_ZJShang.m_nPaiShu, 2);
  EXPECT_FLOAT_EQ(t.s.m_ZJShang.m_fas, 25 + 35);
  EXPECT_NEAR(t.s.m_ZJShang.m_fAs, 4 * 490.87f, 0.5f);
}

// A face's cover is the section's as the areas are worked out, whatever an
// earlier run with another cover left on it.
TEST(ZhuJMScheme, FacesTakeTheSectionsCover) {
  Scheme t;
  t.d.m_fBaoHuCeng = 30;
  CZongJinOneEdge* faces[4] = {&t.s.m_ZJXia, &t.s.m_ZJShang, &t.s.m_ZJZuo, &t.s.m_ZJYou};
  for (CZongJinOneEdge* e : faces) e->m_fBaoHuCeng = 20;
  Row(t.s.m_ZJXia, 0, "4E25");
  Row(t.s.m_ZJShang, 0, "4E25");
  Row(t.s.m_ZJZuo, 0, "2E20");
  ASSERT_EQ(t.s.Get_A_as(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(faces[i]->m_fBaoHuCeng, 30) << i;
  EXPECT_FLOAT_EQ(t.s.m_ZJXia.m_fas, 30 + 10);
}

// An I-section's web bars are laid over the clear web widened into both
// flanges by the input's top bar distance; with the drawn bar and stirrup
// offset taken off both ends, the outer (corner) positions lie exactly that
// far apart, whatever the flange and bar sizes.
TEST(ZhuJMScheme, WebFaceSpansTheClearWebAndBothBarDistances) {
  // The web corner bars lie a_s into each flange from the clear web's ends,
  // and each flange row's end bars stand inside its stirrup as drawn: both at
  // the document's drawing scale, whose drawn sizes the layout makes room for.
  struct Case {
    float h, hf, hf1, as, scale;
    const char* web;
  } cases[] = {{800, 120, 120, 35, 20, "2E14"}, {1000, 150, 100, 60, 20, "4E16"}, {800, 120, 120, 35, 50, "2E14"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.h << " at 1:" << k.scale);
    Scheme t;
    t.d.m_nJMType = 1, t.d.m_nFangXiang = 1;
    t.d.m_fB = 200, t.d.m_fH = k.h, t.d.m_fBf = t.d.m_fBf1 = 500, t.d.m_fHf = k.hf, t.d.m_fHf1 = k.hf1;
    t.d.m_fasShang = k.as;
    t.d.m_fDrawScale = k.scale;
    Row(t.s.m_ZJXia, 0, "4E25");
    Row(t.s.m_ZJShang, 0, "4E25");
    Row(t.s.m_ZJZuo, 0, k.web);
    Row(t.s.m_ZJYou, 0, k.web);
    t.s.m_GuJin1.m_szPJ = "d8@200";
    t.s.m_YYJXia.m_szZJ = t.s.m_YYJShang.m_szZJ = "2E14";
    t.s.m_YYJXia.m_szGJ = t.s.m_YYJShang.m_szGJ = "d8@200";
    ASSERT_STREQ(t.s.ResetGangJinPos(1).GetString(), "");
    const auto& bars = t.s.m_ZJZuo.m_Pai[0].m_arrGangJin;
    ASSERT_GE(bars.GetSize(), 4);
    const float span = bars[bars.GetSize() - 1].m_fX - bars[0].m_fX;
    EXPECT_NEAR(span, k.h - k.hf - k.hf1 + 2 * k.as, 0.01f);
    float dd, w, o, unused;
    GetDrawGangJin(dd, w, o, unused, k.scale);
    const auto& flange = t.s.m_ZJXia.m_Pai[0].m_arrGangJin;
    ASSERT_GE(flange.GetSize(), 2);
    EXPECT_NEAR(flange[flange.GetSize() - 1].m_fX - flange[0].m_fX, 500 - 2 * o - dd, 0.01f);
  }
}
