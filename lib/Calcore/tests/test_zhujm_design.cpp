// A column section from its forces to its chosen bars.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calcore/VarStoreEx.h"
#include "calcore/ZhuJMJiSuan.h"
#include "codebook/gangjin.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

// An input document, its result and a calculation bound to both; the
// calculation is made after the edition is set, as a caller must. The
// default input is a 400 x 400 C25 column, N 200, Mx 100, Vy 50.
struct Column {
  explicit Column(int edition = 2010) : ed(edition) {
    d.m_nGuiFan = edition;
    Bind();
  }
  void Bind() {
    calc = std::make_unique<CZhuJMJiSuan>();
    res.m_pData = &d;
    calc->m_pData = &d;
    calc->m_pResult = &res;
  }
  // What the area design alone gives for the input as it stands.
  CZhuJMResult Areas() {
    CZhuJMResult r;
    r.m_pData = &d;
    EXPECT_EQ(calc->ColumnJMJiSuan(r), 1);
    return r;
  }
  static float FaceSum(const CZhuXuanJinRes& s) {
    return s.m_ZJShang.m_fAs + s.m_ZJXia.m_fAs + s.m_ZJZuo.m_fAs + s.m_ZJYou.m_fAs;
  }
  Edition ed;
  CZhuJMData d;
  CZhuJMResult res;
  std::unique_ptr<CZhuJMJiSuan> calc;
};

TEST(ZhuJMDesign, DefaultColumnDesignsItsBars) {
  Column c;
  ClearMessageLog();
  ASSERT_EQ(c.calc->JiSuan(), 1);
  for (const JsMessage& m : MessageLog()) ADD_FAILURE() << "unexpected message: " << m.text.GetString();
  const CZhuJMResult& r = c.res;
  EXPECT_EQ(r.m_nMianJiOK, 1);
  EXPECT_EQ(r.m_nXuanJinOK, 1);
  ASSERT_EQ(r.m_nFangAnNum, 3);
  ASSERT_EQ(r.m_arFangAn.GetSize(), 3);
  // Symmetric bars on the bending faces; the sides carry their minimum.
  EXPECT_GT(r.m_fAsShang, 400);
  EXPECT_FLOAT_EQ(r.m_fAsShang, r.m_fAsXia);
  EXPECT_NEAR(r.m_fAsZuo, 0.002f * 400 * 400, 0.5f);
  for (int i = 0; i < 3; ++i) {
    const CZhuXuanJinRes& s = r.m_arFangAn[i];
    SCOPED_TRACE(i);
    EXPECT_GE(s.m_ZJShang.m_fAs, r.m_fAsShang);
    EXPECT_GE(s.m_ZJXia.m_fAs, r.m_fAsXia);
    EXPECT_FALSE(s.m_ZJShang.m_szPJ.IsEmpty());
    EXPECT_FALSE(s.m_ZJZuo.m_szPJ.IsEmpty());
    // The stirrups cover both required areas with their legs.
    EXPECT_GE(s.m_GuJin1.m_fAsv_s, r.m_fAsvY);
    EXPECT_GE(s.m_GuJin2.m_fAsv_s, r.m_fAsvX);
    EXPECT_FALSE(s.m_GuJin1.m_szPJ.IsEmpty());
  }
  // The first scheme keeps its place (one bar size on its main faces); the
  // others are ranked by steel.
  EXPECT_STREQ(r.m_arFangAn[0].m_ZJShang.m_szPaiPJ[0].GetString(), "3E18");
  EXPECT_LE(Column::FaceSum(r.m_arFangAn[1]), Column::FaceSum(r.m_arFangAn[2]));
  EXPECT_TRUE(r.m_XuanJinRes == r.m_arFangAn[0]);
  EXPECT_EQ(r.m_XuanJinRes.m_pData, &c.d);
  EXPECT_EQ(c.d.m_bPeiJinOK, 1);
}

// The caller's document keeps its force sets, options and ranges: a saved
// input after a design must be the input the engineer gave.
TEST(ZhuJMDesign, DesignLeavesTheCallersInput) {
  Column c;
  c.d.m_nNeiLiNum = 3;
  for (int i = 0; i < 3; ++i) c.d.m_NeiLi[i].m_fN = 100.0f * (i + 1), c.d.m_NeiLi[i].m_fMx = 500;
  c.d.m_bDanXiangOpt = 1, c.d.m_bFangXiangOpt = 1, c.d.m_bDuoZhiGu = 0;
  const int gjd = c.d.m_nGJD, gjs = c.d.m_nGJS, zjMin = c.d.m_nZJMinD;
  ASSERT_EQ(c.calc->JiSuan(), 1);
  EXPECT_EQ(c.d.m_nNeiLiNum, 3);
  EXPECT_EQ(c.d.m_bDanXiangOpt, 1);
  EXPECT_EQ(c.d.m_bFangXiangOpt, 1);
  EXPECT_EQ(c.d.m_bDuoZhiGu, 0);
  EXPECT_EQ(c.d.m_nGJD, gjd);
  EXPECT_EQ(c.d.m_nGJS, gjs);
  EXPECT_EQ(c.d.m_nZJMinD, zjMin);
  // Only the single set was designed: the sets' 500 kN*m would need far more.
  Column single;
  ASSERT_EQ(single.calc->JiSuan(), 1);
  EXPECT_FLOAT_EQ(c.res.m_fAsShang, single.res.m_fAsShang);

  // A refused input (no longitudinal diameter in its range) leaves the
  // ranges as they were, too.
  Column bad;
  bad.d.m_nZJMinD = 41, bad.d.m_nZJD = 45, bad.d.m_nZJMaxD = 45;
  ClearMessageLog();
  EXPECT_EQ(bad.calc->JiSuan(), 0);
  EXPECT_EQ(bad.res.m_nMianJiOK, 0);
  EXPECT_EQ(bad.res.m_nXuanJinOK, 0);
  EXPECT_EQ(bad.d.m_nZJMinD, 41);
  EXPECT_EQ(bad.d.m_nZJMaxD, 45);
}

// Which front end designs the section, seen in what it gives: a biaxial
// design shares the corner bars between two faces.
TEST(ZhuJMDesign, FrontEndChoiceByMoments) {
  struct Case {
    const char* what;
    float My;
    bool biaxial;
  } cases[] = {
      {"no My", 0, false},
      {"My below presence", 0.00005f, false},
      {"My present", 0.0002f, true},
      {"both moments", 60, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Column c;
    c.d.m_fMy = k.My;
    const CZhuJMResult r = c.Areas();
    const float sum = r.m_fAsShang + r.m_fAsXia + r.m_fAsZuo + r.m_fAsYou;
    if (k.biaxial) {
      EXPECT_EQ(c.d.m_bDanXiang, 0);
      const float corner = c.calc->m_pjColumnSPY.AsCorner;
      EXPECT_NEAR(corner, 3.1415927f * 20 * 20 / 4, 0.01f);  // the current diameter, 20
      EXPECT_NEAR(r.m_fAsAll, sum - 4 * corner, 0.5f);
    } else {
      EXPECT_EQ(c.d.m_bDanXiang, 1);
      EXPECT_NEAR(r.m_fAsAll, sum, 0.5f);
      EXPECT_FLOAT_EQ(r.m_fAsShang, c.calc->m_pjColumn.As_x);
      EXPECT_FLOAT_EQ(r.m_fAsZuo, c.calc->m_pjColumn.As_y);
    }
  }
}

// The total is the four faces added one after another (less the corners of
// a biaxial design), so it matches the faces the book prints to the last
// bit; doubling each pair first rounds differently for some areas.
TEST(ZhuJMDesign, SymmetricTotalAddsTheFacesInTurn) {
  struct Case {
    const char* what;
    float My;
    bool biaxial;
  } cases[] = {{"one direction", 0, false}, {"biaxial", 37, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int differing = 0;
    for (float N : {150.f, 433.f, 871.f, 1299.f})
      for (float Mx : {61.f, 97.f, 143.f, 189.f, 233.f, 317.f}) {
        SCOPED_TRACE(testing::Message() << "N " << N << " Mx " << Mx);
        Column c;
        c.d.m_fN = N, c.d.m_fMx = Mx, c.d.m_fMy = k.My, c.d.m_fB = 430, c.d.m_fH = 570;
        const CZhuJMResult r = c.Areas();
        float sum = r.m_fAsShang;
        sum += r.m_fAsXia;
        sum += r.m_fAsZuo;
        sum += r.m_fAsYou;
        if (k.biaxial) sum -= 4 * c.calc->m_pjColumnSPY.AsCorner;
        EXPECT_EQ(r.m_fAsAll, sum);
        const float doubled = 2 * r.m_fAsShang + 2 * r.m_fAsZuo - (k.biaxial ? 4 * c.calc->m_pjColumnSPY.AsCorner : 0);
        if (doubled != sum) ++differing;
      }
    // The grid holds areas where the two orders part, so it guards the order.
    EXPECT_GT(differing, 0);
  }
}

// Unequal bars: the face a moment puts in tension takes the tension area,
// whichever its sign.
TEST(ZhuJMDesign, AsymmetricFacesFollowTheMomentSign) {
  struct Case {
    const char* what;
    float Mx, My;
  } cases[] = {{"Mx", 150, 0}, {"My", 0, 150}, {"both", 150, 90}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Column pos, neg;
    for (Column* c : {&pos, &neg}) {
      c->d.m_bDuiCheng = 0;
      c->d.m_fN = 300;
    }
    pos.d.m_fMx = k.Mx, pos.d.m_fMy = k.My;
    neg.d.m_fMx = -k.Mx, neg.d.m_fMy = -k.My;
    const CZhuJMResult a = pos.Areas(), b = neg.Areas();
    if (k.Mx != 0) {
      EXPECT_GT(a.m_fAsShang, a.m_fAsXia + 1);
      EXPECT_FLOAT_EQ(a.m_fAsShang, b.m_fAsXia);
      EXPECT_FLOAT_EQ(a.m_fAsXia, b.m_fAsShang);
    }
    if (k.My != 0) {
      EXPECT_GT(a.m_fAsZuo, a.m_fAsYou + 1);
      EXPECT_FLOAT_EQ(a.m_fAsZuo, b.m_fAsYou);
      EXPECT_FLOAT_EQ(a.m_fAsYou, b.m_fAsZuo);
    }
  }
}

// Several force sets: every value of the result is the largest of the
// designs of the sets, and the caller's single set comes back.
TEST(ZhuJMDesign, SeveralForceSetsKeepTheMaxima) {
  Column c;
  c.d.m_fB = 400, c.d.m_fH = 600;
  const CZhuNeiLi sets[2] = {{800, 250, 0, 0, 120, 0}, {200, 60, 140, 90, 20, 0}};
  CZhuJMResult single[2];
  for (int i = 0; i < 2; ++i) {
    Column one;
    one.d.m_fB = 400, one.d.m_fH = 600;
    one.d.m_fN = sets[i].m_fN, one.d.m_fMx = sets[i].m_fMx, one.d.m_fMy = sets[i].m_fMy;
    one.d.m_fVx = sets[i].m_fVx, one.d.m_fVy = sets[i].m_fVy;
    single[i] = one.Areas();
  }
  c.d.m_nNeiLiNum = 2;
  c.d.m_NeiLi[0] = sets[0], c.d.m_NeiLi[1] = sets[1];
  const CZhuJMResult r = c.Areas();
  auto mx = [&](float CZhuJMResult::*f) { return std::max(single[0].*f, single[1].*f); };
  EXPECT_FLOAT_EQ(r.m_fAsShang, mx(&CZhuJMResult::m_fAsShang));
  EXPECT_FLOAT_EQ(r.m_fAsXia, mx(&CZhuJMResult::m_fAsXia));
  EXPECT_FLOAT_EQ(r.m_fAsZuo, mx(&CZhuJMResult::m_fAsZuo));
  EXPECT_FLOAT_EQ(r.m_fAsYou, mx(&CZhuJMResult::m_fAsYou));
  EXPECT_FLOAT_EQ(r.m_fAsvX, mx(&CZhuJMResult::m_fAsvX));
  EXPECT_FLOAT_EQ(r.m_fAsvY, mx(&CZhuJMResult::m_fAsvY));
  EXPECT_FLOAT_EQ(r.m_fAsAll, mx(&CZhuJMResult::m_fAsAll));
  // The two sets differ, so neither alone gives every maximum.
  EXPECT_NE(single[0].m_fAsZuo, single[1].m_fAsZuo);
  EXPECT_FLOAT_EQ(c.d.m_fN, 200);
  EXPECT_FLOAT_EQ(c.d.m_fMx, 100);
  // The top face is detailing-governed only when both sets say so.
  EXPECT_EQ(r.m_vsWan.GetValue("Zhu.Wan.bGouZaoShang"), "0");
}

TEST(ZhuJMDesign, MainFacesAreBalancedWithinHalfAgain) {
  struct Case {
    float top, bottom;
    int danXiang;
    float wantTop, wantBottom;
  } cases[] = {
      {1000, 700, 0, 1000, 1000},  // 1.43: balanced
      {1000, 600, 0, 1000, 600},   // 1.67: kept
      {700, 1000, 0, 1000, 1000},
      {1000, 700, 1, 1000, 700},  // one direction: never
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.top << "/" << k.bottom << " one direction " << k.danXiang);
    Column c;
    c.d.m_bDuiCheng = 0;
    ASSERT_EQ(c.calc->SetZJList(), 1);
    ASSERT_EQ(c.calc->SetGJList(), 1);
    c.d.m_bDanXiang = k.danXiang;
    CZhuJMResult r;
    r.m_pData = &c.d;
    r.m_fAsShang = k.top, r.m_fAsXia = k.bottom, r.m_fAsZuo = r.m_fAsYou = 320;
    r.m_fAsvX = r.m_fAsvY = 300;
    c.calc->ColumnJMFangAn(r);
    EXPECT_FLOAT_EQ(c.calc->m_WorkResult.m_fAsShang, k.wantTop);
    EXPECT_FLOAT_EQ(c.calc->m_WorkResult.m_fAsXia, k.wantBottom);
  }
}

// A rectangle in biaxial compression keeps one scheme (its corner bars are
// redesigned for), the same forces without compression three.
TEST(ZhuJMDesign, BiaxialCompressionKeepsOneScheme) {
  struct Case {
    float N;
    int schemes;
  } cases[] = {{300, 1}, {0, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.N);
    Column c;
    c.d.m_fN = k.N, c.d.m_fMx = 80, c.d.m_fMy = 60, c.d.m_fVx = 40;
    ClearMessageLog();
    ASSERT_EQ(c.calc->JiSuan(), 1);
    EXPECT_EQ(c.res.m_nFangAnNum, k.schemes);
    EXPECT_EQ(c.res.m_nXuanJinOK, 1);
    // Shear in both directions: the biaxial formula runs where it exists,
    // with no box saying a front end has none.
    EXPECT_FALSE(LogHas("不能计算 LaYaJian_xy()!"));
    EXPECT_GT(c.res.m_fAsvX, 0);
  }
}

// The shapes other than the rectangle: a round section is designed with
// symmetric bars into its ring; an I-section carries web bars when its web
// is deep.
TEST(ZhuJMDesign, RoundAndISections) {
  Column round;
  round.d.m_nJMType = 2, round.d.m_fB = round.d.m_fH = 600, round.d.m_bDuiCheng = 0;
  ASSERT_EQ(round.calc->JiSuan(), 1);
  EXPECT_EQ(round.d.m_bDuiCheng, 0);  // the caller's switch comes back
  EXPECT_GT(round.res.m_fAsAll, 0);
  const CZhuXuanJinRes& ring = round.res.m_XuanJinRes;
  EXPECT_GE(ring.m_ZJAll.m_fAs, round.res.m_fAsAll);
  EXPECT_GE(ring.m_ZJAll.m_Pai[0].m_nNum, 8);  // D 600: at least 8 around the ring
  EXPECT_TRUE(ring.m_ZJShang.m_szPJ.IsEmpty());
  EXPECT_EQ(ring.m_GuJin1.m_nZhiShu, 2);

  struct Case {
    float h;
    int webBars;
  } cases[] = {{799, 0}, {800, 2}};  // clear web 599 and 600 mm
  for (const Case& k : cases) {
    SCOPED_TRACE(k.h);
    Column c;
    c.d.m_nJMType = 1, c.d.m_fB = 200, c.d.m_fH = k.h;
    c.d.m_fBf1 = c.d.m_fBf = 500, c.d.m_fHf1 = c.d.m_fHf = 100, c.d.m_fN = 500, c.d.m_fMx = 200;
    ASSERT_EQ(c.calc->JiSuan(), 1);
    const CZhuXuanJinRes& s = c.res.m_XuanJinRes;
    EXPECT_EQ(s.m_ZJZuo.m_Pai[0].m_nNum, k.webBars);
    EXPECT_STREQ(s.m_ZJZuo.m_szPaiPJ[0].GetString(), k.webBars ? "2E12" : "");
    EXPECT_FALSE(s.m_YYJShang.m_szZJ.IsEmpty());  // the flange bars
    EXPECT_EQ(s.m_YYJShang.m_nGJ_D, s.m_GuJin1.m_nGuD);
  }
}

// The web bars' area is count x pi x d^2 / 4 with the diameter squared
// first: 3 bars of 14 on a clear web of 900 mm hold 461.814117 mm2 (the
// other order's float is 461.814148).
TEST(ZhuJMDesign, WebBarAreaSquaresTheDiameterFirst) {
  Column c;
  c.d.m_nJMType = 1, c.d.m_fB = 200, c.d.m_fH = 1100, c.d.m_nZJMinD = 14;
  c.d.m_fBf1 = c.d.m_fBf = 500, c.d.m_fHf1 = c.d.m_fHf = 100, c.d.m_fN = 500, c.d.m_fMx = 200;
  c.calc->m_pData = &c.d, c.calc->m_pResult = &c.res;
  ASSERT_EQ(c.calc->SetZJList(), 1);
  ASSERT_EQ(c.calc->SetGJList(), 1);
  c.calc->m_nMaxFangAn = 1;
  c.calc->m_WorkResult.m_fAsShang = c.calc->m_WorkResult.m_fAsXia = 800;
  c.calc->m_WorkResult.m_fAsvX = c.calc->m_WorkResult.m_fAsvY = 300;
  ASSERT_EQ(c.calc->XuanZongJin(c.res), 1);
  const CZhuXuanJinRes& s = c.res.m_arFangAn[0];
  ASSERT_STREQ(s.m_ZJZuo.m_szPaiPJ[0].GetString(), "3E14");
  EXPECT_EQ(s.m_ZJZuo.m_fAs, 3 * 3.1415927f * 196.0f / 4);
  EXPECT_EQ(s.m_ZJYou.m_fAs, 3 * 3.1415927f * 196.0f / 4);
}

// A section whose bars cannot be chosen is a failure for the caller, with
// the reason shown and the areas kept.
TEST(ZhuJMDesign, BarsThatCannotBeChosenFailTheDesign) {
  struct Case {
    const char* what;
    float Mx, Vy;
    int stirrupMax;
    int code;
    const char* message;
  } cases[] = {
      {"bars do not fit", 900, 50, 14, -100, "选筋失败"},
      {"stirrups too small", 100, 900, 8, 0, "计算箍筋面积Avx=%.0f"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Column c;
    c.d.m_fMx = k.Mx, c.d.m_fVy = k.Vy, c.d.m_nGJMaxD = k.stirrupMax;
    if (k.stirrupMax < c.d.m_nGJD) c.d.m_nGJD = k.stirrupMax;
    ClearMessageLog();
    EXPECT_EQ(c.calc->Cal_ZhuJM(), k.code);
    EXPECT_EQ(c.res.m_nXuanJinOK, k.code);
    EXPECT_EQ(c.d.m_bPeiJinOK, 0);
    EXPECT_GT(c.res.m_fAsShang, 0);
    EXPECT_TRUE(LogHas("选筋失败") || k.code == 0);
    bool said = false;
    for (const JsMessage& m : MessageLog())
      if (std::string(m.text.GetString()).find(std::string(k.message).substr(0, 12)) != std::string::npos) said = true;
    EXPECT_TRUE(said);
    // Through the entry the engineer's program calls, the run still counts
    // as calculated: the areas are there to show, the status and the message
    // tell that no bars were chosen, and the crack check is told it cannot run.
    Column again;
    again.d = c.d;
    again.d.m_bPeiJinOK = 1;
    again.Bind();
    EXPECT_EQ(again.calc->JiSuan(), 1);
    EXPECT_EQ(again.res.m_nXuanJinOK, k.code);
    EXPECT_GT(again.res.m_fAsShang, 0);
    bool told = false;
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i)
      if (std::string(G_vsNewJss.GetEntry(i).GetValue("LIEFENG").GetString()).find("选筋失败, 无法计算裂缝!") !=
          std::string::npos)
        told = true;
    EXPECT_EQ(told, k.code == 0);
  }
}

// The second stirrup record takes the next listed diameter that covers its
// direction, never a size between the list's.
TEST(ZhuJMDesign, OtherStirrupDiameterComesFromTheList) {
  Column c;
  c.d.m_fB = 300, c.d.m_fH = 600, c.d.m_nFangXiang = 1, c.d.m_nGJD = 8;
  CZhuJMJiSuan& k = *c.calc;
  for (int v : {8, 10}) k.m_arGJD.Add(v);
  for (int v : {100, 150, 200}) k.m_arGJS.Add(v);
  k.m_nGJZhi1 = 2, k.m_nGJZhi2 = 2;
  // Y governs (500/300/2 > 550/600/2): d8 at 200 gives 502.7 mm2/m; the X
  // legs at 200 need 550, which 9 mm would give but 10 mm is the next size.
  k.m_WorkResult.m_fAsvY = 500, k.m_WorkResult.m_fAsvX = 550;
  CZhuXuanJinRes s;
  ASSERT_EQ(k.XuanGuJin(s), 1);
  EXPECT_EQ(s.m_GuJin1.m_nJianJu, 200);
  EXPECT_EQ(s.m_GuJin1.m_nGuD, 10);
  EXPECT_EQ(s.m_GuJin2.m_nGuD, 10);
  EXPECT_STREQ(s.m_GuJin2.m_szPJ.GetString(), "d10@200");
  // Nothing in the list covers it: no stirrups rather than an unlisted size.
  k.m_WorkResult.m_fAsvX = 900;  // 10 mm at 200 gives 785
  EXPECT_EQ(k.XuanGuJin(s), 0);
}

// A constructional column: detailing bars by its kind, and stirrups of the
// least diameter at the detailing spacing.
TEST(ZhuJMDesign, ConstructionalColumn) {
  struct Case {
    int type, intensity, storeys, jiaMi;
    int bar, spacing;
  } cases[] = {
      {2, 8, 6, 0, 14, 200}, {2, 8, 5, 0, 12, 250}, {0, 6, 3, 0, 14, 250}, {2, 7, 3, 1, 12, 100},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.type << "/" << k.intensity << "/" << k.storeys);
    Column c;
    c.d.m_nZhuType = 4, c.d.m_fB = c.d.m_fH = 240, c.d.m_nGZType = k.type;
    c.d.m_nLieDu = k.intensity, c.d.m_nCengShu = k.storeys, c.d.m_bJiaMi = k.jiaMi;
    c.d.m_nGJMinD = 6, c.d.m_nGJD = 6;
    // Bars of 12 and 14 only, so that the detailing minimum alone decides.
    c.d.m_nZJMinD = 12, c.d.m_nZJD = 12, c.d.m_nZJMaxD = 14;
    ClearMessageLog();
    ASSERT_EQ(c.calc->JiSuan(), 1);
    const CZhuXuanJinRes& s = c.res.m_XuanJinRes;
    EXPECT_EQ(s.m_GuJin1.m_nJianJu, k.spacing);
    EXPECT_EQ(s.m_GuJin1.m_nZhiShu, 2);
    CGangJin g;
    ASSERT_EQ(g.FromString(s.m_ZJShang.m_szPaiPJ[0]), 1);
    EXPECT_EQ(g.m_nDiameter1, k.bar);
    for (int i = 0; i < c.res.m_arFangAn.GetSize(); ++i) {
      const CZhuXuanJinRes& o = c.res.m_arFangAn[i];
      for (const CZongJinOneEdge* e : {&o.m_ZJShang, &o.m_ZJXia, &o.m_ZJZuo, &o.m_ZJYou})
        if (g.FromString(e->m_szPaiPJ[0]) == 1) {
          EXPECT_GE(g.m_nDiameter1, k.bar) << i;
        }
    }
  }
}

// Crack-controlled runs on the real design: a limit the design meets, one it
// meets after enlarging its areas, one nothing meets.
TEST(ZhuJMDesign, CrackControlledRuns) {
  Column probe;
  ASSERT_EQ(probe.calc->JiSuan(), 1);
  probe.calc->JiSuan_LieFeng();
  const float w0 = probe.res.m_fLieFeng;
  ASSERT_GT(w0, 0.05f);
  struct Case {
    const char* what;
    float limit;
    int code;
  } cases[] = {{"loose", w0 * 1.5f, 1}, {"moderate", w0 * 0.8f, 2}, {"impossible", 0.001f, -1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Column c;
    c.d.m_bLieFengPeiJin = 1, c.d.m_fWlim = k.limit;
    ASSERT_EQ(c.calc->JiSuan(), 1);
    ClearMessageLog();
    EXPECT_EQ(c.calc->JiSuan_LieFengPeiJin(), k.code);
    EXPECT_FLOAT_EQ(c.d.m_fFangDa, 1.0f);
    if (k.code == 2) {
      EXPECT_LT(c.res.m_fLieFeng, k.limit);
      EXPECT_GT(Column::FaceSum(c.res.m_XuanJinRes), Column::FaceSum(probe.res.m_XuanJinRes));
      EXPECT_NE(c.res.m_vsWan.GetValue("Wan.RTF.LieFeng").Find("满足(按裂缝控制配筋)"), -1);
    }
    if (k.code == -1) {
      EXPECT_TRUE(LogHas("按裂缝控制配筋失败！"));
    }
  }
}

TEST(ZhuJMDesign, AfterModifyAndTheCapacityCheck) {
  Column c;
  c.d.m_bLieFengPeiJin = 1;
  ASSERT_EQ(c.calc->JiSuan(), 1);
  c.calc->JiSuan_LieFeng();
  const float w0 = c.res.m_fLieFeng;
  c.d.m_fWlim = w0 * 0.8f;
  // Unedited: the crack-controlled run enlarges the bars.
  EXPECT_EQ(c.calc->JiSuan_AfterModify(), 1);
  EXPECT_LT(c.res.m_fLieFeng, c.d.m_fWlim);

  // Edited by the engineer: only checked, the edit stays.
  Column e;
  e.d.m_bLieFengPeiJin = 1;
  ASSERT_EQ(e.calc->JiSuan(), 1);
  e.d.m_fWlim = w0 * 0.8f;
  e.res.m_XuanJinRes.m_ZJShang.m_szPaiPJ[0] = "3E16";
  EXPECT_EQ(e.calc->JiSuan_AfterModify(), 1);
  EXPECT_STREQ(e.res.m_XuanJinRes.m_ZJShang.m_szPaiPJ[0].GetString(), "3E16");
  EXPECT_EQ(e.res.m_vsWan.GetValue("Wan.RTF.LieFeng").Find("按裂缝控制配筋"), -1);

  struct Case {
    int crackSwitch;
    float limitOverW;
    const char* message;
  } cases[] = {{0, 1, nullptr}, {1, 1, "满足!"}, {1, 0.5f, "不满足!!!"}};
  for (const Case& k : cases) {
    Column m;
    ASSERT_EQ(m.calc->JiSuan(), 1);
    m.calc->JiSuan_LieFeng();
    m.d.m_bLieFeng = k.crackSwitch;
    m.d.m_fWlim = m.res.m_fLieFeng * k.limitOverW;
    ClearMessageLog();
    EXPECT_EQ(m.calc->ChengZaiLi_YanSuan(), 1);
    if (!k.message) {
      EXPECT_TRUE(MessageLog().empty());
      continue;
    }
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_NE(std::string(MessageLog()[0].text.GetString()).find(k.message), std::string::npos);
    if (k.limitOverW == 1) {
      EXPECT_EQ(std::string(MessageLog()[0].text.GetString()).find("不满足"), std::string::npos);
    }
  }
}

// Bars alone on areas already in the result: the stirrup working values
// the selection sets do not reach the caller.
TEST(ZhuJMDesign, BarSelectionOnExistingAreas) {
  Column c;
  c.res.m_fAsShang = c.res.m_fAsXia = 1200, c.res.m_fAsZuo = c.res.m_fAsYou = 320;
  c.res.m_fAsvX = c.res.m_fAsvY = 400;
  const int gjd = c.d.m_nGJD, gjs = c.d.m_nGJS;
  ASSERT_EQ(c.calc->JiSuan_XuanJin(), 1);
  EXPECT_EQ(c.d.m_nGJD, gjd);
  EXPECT_EQ(c.d.m_nGJS, gjs);
  EXPECT_GE(c.res.m_XuanJinRes.m_ZJShang.m_fAs, 1200);
  EXPECT_GE(c.res.m_arFangAn.GetSize(), 1);
}

}  // namespace

namespace {

// Torsion is designed by the editions that have a torsion design; the
// others refuse the section instead of choosing bars for zero areas.
TEST(ZhuJMDesign, TorsionByEdition) {
  struct Case {
    int edition;
    int result;
  } cases[] = {{2010, 1}, {2002, 1}, {89, 0}, {2008, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.edition);
    ClearMessageLog();
    Column c(k.edition);
    c.d.m_fT = 10, c.d.m_fVx = 30;
    EXPECT_EQ(c.calc->JiSuan(), k.result);
    if (k.result) {
      EXPECT_GT(c.res.m_fAvt, 0);
      // The torsion bars are spread over the four faces.
      EXPECT_GT(c.res.m_fAsZuo, 0.002f * 400 * 400);
    } else {
      EXPECT_TRUE(LogHas("当前规范版本无柱受扭计算，不能计算扭矩!"));
      EXPECT_FALSE(LogHas("规范版本错误!"));
      EXPECT_EQ(c.res.m_nMianJiOK, 0);
    }
  }
}

}  // namespace

namespace {

TEST(ZhuJMDesign, DefaultReinforcementLeavesTheInput) {
  Column c;
  c.d.m_nZJMinD = 16, c.d.m_nZJD = 20, c.d.m_nZJMaxD = 25, c.d.m_nGJS = 150;
  const CZhuJMData before = c.d;
  ASSERT_EQ(c.calc->SetDefPeiJin(), 1);
  EXPECT_EQ(c.res.m_nXuanJinOK, 1);
  EXPECT_FLOAT_EQ(c.d.m_fMx, before.m_fMx);
  EXPECT_FLOAT_EQ(c.d.m_fVy, before.m_fVy);
  EXPECT_FLOAT_EQ(c.d.m_fN, before.m_fN);
  EXPECT_EQ(c.d.m_nZJMinD, 16);
  EXPECT_EQ(c.d.m_nZJMaxD, 25);
  EXPECT_EQ(c.d.m_nGJS, before.m_nGJMaxS);
  // Detailing only: the bending faces carry no more than the minimum.
  Column designed;
  ASSERT_EQ(designed.calc->JiSuan(), 1);
  EXPECT_LT(c.res.m_fAsShang, designed.res.m_fAsShang);
}

}  // namespace
