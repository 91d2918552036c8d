// Shear keys sized by the sliding check of the body walls: a wall that slides
// without a key gets one, and the key so sized, given back to the wall, holds it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "mfc/encoding.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
// What a run leaves: the key record and the sliding of the one combination, and the book.
struct Result {
  int ok = 0, state = -1, sliding = 0;
  float BT1 = 0, BT = 0, HT = 0, B = 0, Kc = 0, KcReq = 0;  // B: the base width the record holds
  float base = 0;                                          // the width the base checks took
  std::string book;
};

// General standard, one combination, dry level fill; the base friction mu.
template <class W>
W Keyed(float mu, int sizing, float BT1 = 0, float BT = 0, float HT = 0) {
  W w;
  w.m_nBiaoZhun = BZ_TONGYONG;
  w.m_nHuanJing = 0, w.m_nJiChuLeiXing = 0, w.m_nTuYaLiFangFa = 1, w.m_nZuHeNum = 1;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_fPoQiShiJuLi = 0;
  w.m_fJiDiMoCa = mu;
  if constexpr (requires { w.m_fJiDiPoLv; }) w.m_fJiDiPoLv = 0;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = sizing;
  w.m_fTuSun_BT1 = BT1, w.m_fTuSun_BT = BT, w.m_fTuSun_HT = HT;
  return w;
}

template <class J, class W>
Result Run(const W& w) {
  Result r;
  const std::string path = std::string(G_strWorkPath.GetString()) + "book.txt";  // each test has its own folder
  J j;
  if constexpr (requires(W* p) { j.JiSuan(p); }) {
    // The calculation writes its own book, named by the model.
    W named = w;
    named.SetFileName("book");
    const std::string rtf = std::string(G_strWorkPath.GetString()) + named.m_strResultRtf[0].GetString();
    std::remove(rtf.c_str());
    r.ok = j.JiSuan(&named);
    r.book = wall_test::RtfPlain(wall_test::ReadBytes(rtf));
  } else {
    FILE* f = std::fopen(path.c_str(), "wb");
    r.ok = j.JiSuan(w, f);
    std::fclose(f);
    f = std::fopen(path.c_str(), "rb");
    char buf[4096];
    std::string gbk;
    for (size_t n; f && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) gbk.append(buf, n);
    if (f) std::fclose(f);
    std::remove(path.c_str());
    r.book = enc::GbkToUtf8(gbk);
  }
  const CTuSunDesign& t = j.m_TuSun[0];
  r.state = t.m_nState, r.BT1 = t.m_fBT1, r.BT = t.m_fBT, r.HT = t.m_fHT, r.B = t.m_fB, r.base = j.m_fQiangDi_B;
  r.sliding = j.m_bHuaYi_GK[0], r.Kc = j.m_fHuaYi_ZuHe[2][0], r.KcReq = j.m_fKc;
  return r;
}

struct Case {
  const char* name;
  std::function<Result(float mu, int sizing, float BT1, float BT, float HT)> run;
};

template <class J, class W>
Case Make(const char* name) {
  return {name, [](float mu, int sizing, float BT1, float BT, float HT) {
            return Run<J, W>(Keyed<W>(mu, sizing, BT1, BT, HT));
          }};
}

const std::vector<Case> kCases = {
    Make<CDTQ_JiSuan_BanZhongLi, CDTQ_BanZhongLi>("semi-gravity"),
    Make<CDTQ_JiSuan_FuBi, CDTQ_FuBi>("counterfort"),
    Make<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight"),
};
const Case kReliefShelf = Make<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief shelf");
}  // namespace

TEST(ShearKeySizing, AWallThatSlidesGetsAKeyThatHoldsItWhenGivenBack) {
  wall_test::WorkFolder work;
  for (const Case& c : kCases) {
    // Friction too low for the wall alone.
    const Result sized = c.run(0.25f, 1, 0, 0, 0);
    ASSERT_EQ(sized.ok, 1) << c.name;
    EXPECT_EQ(sized.sliding, 0) << c.name;
    ASSERT_TRUE(sized.state == 2 || sized.state == 3) << c.name << " state " << sized.state << "\n" << sized.book;
    EXPECT_GE(sized.HT, 0.3f - 1e-5f) << c.name;
    EXPECT_GE(sized.BT, 0.3f - 1e-5f) << c.name;
    EXPECT_GT(sized.BT1, 0.0f) << c.name;
    // The key is sized on the wall's base, whose width its record keeps.
    EXPECT_GT(sized.B, sized.BT1 + sized.BT) << c.name;
    // Sizing the key, the combination ends with the sliding check and its key.
    EXPECT_NE(sized.book.find("    无凸榫时滑动稳定性验算："), std::string::npos) << c.name;
    EXPECT_NE(sized.book.find("    凸榫设计成功：BT1="), std::string::npos) << c.name;
    EXPECT_EQ(sized.book.find("(二) 倾覆稳定性验算"), std::string::npos) << c.name;
    // The key given back: passive pressure in front of it and friction behind it hold the wall.
    const Result given = c.run(0.25f, 0, sized.BT1, sized.BT, sized.HT);
    ASSERT_EQ(given.ok, 1) << c.name;
    EXPECT_EQ(given.sliding, 1) << c.name << " Kc " << given.Kc << " of " << given.KcReq;
    EXPECT_GT(given.Kc, given.KcReq) << c.name;
    EXPECT_NE(given.book.find("(二) 倾覆稳定性验算"), std::string::npos) << c.name;
  }
}

TEST(ShearKeySizing, AKeyTheBasePressureDoesNotReachIsNotDesigned) {
  // The default relief-shelf wall leans on its heel: its resultant lies 0.68 m behind the middle
  // of a 3.06 m base, beyond the middle third, so the toe and the key in front are unloaded and a
  // key there adds no passive resistance. A key of the least size would report success and leave
  // the wall sliding (Kc 1.014 with it against 1.012 without).
  wall_test::WorkFolder work;
  const Result r = kReliefShelf.run(0.25f, 1, 0, 0, 0);
  ASSERT_EQ(r.ok, 1);
  EXPECT_EQ(r.sliding, 0);
  EXPECT_EQ(r.state, 1);
  EXPECT_FLOAT_EQ(r.HT, 0);
  EXPECT_FLOAT_EQ(r.B, 0);  // no key sized, no base width for one (the base is 3.06 m wide)
  EXPECT_GT(r.base, 3);
  EXPECT_NE(r.book.find("凸榫不起作用，凸榫设计失败！"), std::string::npos);
  EXPECT_EQ(r.book.find("凸榫设计成功"), std::string::npos);
  const Result least = kReliefShelf.run(0.25f, 0, 0.52f, 0.3f, 0.3f);
  EXPECT_EQ(least.sliding, 0) << least.Kc;
}

TEST(ShearKeySizing, AWallThatHoldsWithoutAKeyNeedsNone) {
  wall_test::WorkFolder work;
  for (const Case& c : kCases) {
    const Result r = c.run(0.9f, 1, 0, 0, 0);
    ASSERT_EQ(r.ok, 1) << c.name;
    EXPECT_EQ(r.sliding, 1) << c.name;
    EXPECT_EQ(r.state, 0) << c.name;
    EXPECT_FLOAT_EQ(r.HT, 0) << c.name;
    EXPECT_FLOAT_EQ(r.B, 0) << c.name << " on a base " << r.base << " m wide";
    EXPECT_NE(r.book.find("    无凸榫时滑动稳定性验算已经满足要求，不需设置凸榫。"), std::string::npos) << c.name;
  }
}
