// The closing part of the books ("各组合最不利结果"): for every check the
// combination with the least margin is named with its values, and its verdict
// follows them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "mfc/encoding.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jisuan_xieheban.h"
#include "murus/wall_jichu.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {

// Railway rules, a train near the wall and one far from it: four combinations whose thrusts differ.
template <class W = CDTQ_HengZhong>
W Trains() {
  W w;
  w.m_nBiaoZhun = BZ_TIELU;
  w.m_nHuanJing = 0, w.m_nJiChuLeiXing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 0.5f + 6 * i, t.m_fB0 = 3.5f, t.m_fH0 = 2.0f;
  }
  return w;
}

// The text after a heading, up to the next line that starts a check of its own.
std::string After(const std::string& text, const std::string& head, size_t from = 0) {
  const size_t p = text.find(head, from);
  return p == std::string::npos ? std::string() : text.substr(p + head.size(), 200);
}
}  // namespace

TEST(WorstResults, BalanceWeightNamesTheCombinationOfLeastMarginForEveryCheck) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_HengZhong j;
  int r = 0;
  CDTQ_HengZhong model = Trains<>();
  const std::string text = wall_test::CalculateBookOn(work, j, model, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  const size_t closing = text.find("    各组合最不利结果");
  // Each combination is held to its own [Kc] and [K0], as its record keeps them.
  auto KcReq = [&](int i) { return model.m_ZuHe[i].m_fXiShuA; };
  auto K0Req = [&](int i) { return model.m_ZuHe[i].m_fXiShuB; };
  ASSERT_NE(closing, std::string::npos);
  ASSERT_EQ(j.m_nGK, 4);
  // The combinations do differ, or the selection shows nothing.
  EXPECT_GT(std::fabs(j.m_fHuaYi_ZuHe[2][0] - j.m_fHuaYi_ZuHe[2][3]), 1e-3);
  int c = 0, o = 0, s = 0, t = 0;
  for (int z = 1; z < 4; ++z) {
    if (j.m_fHuaYi_ZuHe[2][z] - KcReq(z) < j.m_fHuaYi_ZuHe[2][c] - KcReq(c)) c = z;
    if (j.m_fQingFu_ZuHe[2][z] - K0Req(z) < j.m_fQingFu_ZuHe[2][o] - K0Req(o)) o = z;
    if (j.m_fZuHe_JM_Ya[z][0] - j.m_fZuHe_RY_Ya[z] > j.m_fZuHe_JM_Ya[s][0] - j.m_fZuHe_RY_Ya[s]) s = z;
    // A negative toe pressure means the resultant left the base: no margin is worse.
    auto toe = [&](int i) { return j.m_fYingLi_QiangZhi[i] < 0 ? 1e30f : j.m_fYingLi_QiangZhi[i] - j.m_fRongXu_QiangZhi[i]; };
    if (toe(z) > toe(t)) t = z;
  }
  auto named = [&](const char* head, int z) {
    return std::string(head) + std::to_string(z + 1) + "(" + j.m_strGK[z].GetString() + ")";
  };
  EXPECT_NE(text.find(named("(一) 滑移验算\n\n    安全系数最不利为：组合", c), closing), std::string::npos);
  EXPECT_NE(text.find(named("(二) 倾覆验算\n\n    安全系数最不利为：组合", o), closing), std::string::npos);
  // The inclined base also slides with the foundation soil below it: its least factor follows the
  // base's in the sliding part.
  int c2 = 0;
  for (int z = 1; z < 4; ++z)
    if (j.m_fHuaYi_DiJiTu_ZuHe[2][z] - KcReq(z) < j.m_fHuaYi_DiJiTu_ZuHe[2][c2] - KcReq(c2)) c2 = z;
  const size_t plane = text.find(named("\n    安全系数最不利为：组合", c2) + "\n    抗滑力 = ", closing);
  ASSERT_NE(plane, std::string::npos);
  EXPECT_LT(plane, text.find("(二) 倾覆验算", closing));
  EXPECT_NE(text.find("地基土层水平向: 滑移验算", plane), std::string::npos);
  EXPECT_NE(text.find(named("    墙趾处地基承载力验算最不利为：组合", t), closing), std::string::npos);
  // The upper-wall compression of the governing combination, against its own allowable value.
  const size_t upper = text.find("(五) 上墙截面强度验算\n[容许应力法]", closing);
  ASSERT_NE(upper, std::string::npos);
  const std::string ya = After(text, named("    压应力验算最不利为：组合", s), upper);
  char line[200];
  const bool ok = j.m_fZuHe_JM_Ya[s][0] <= j.m_fZuHe_RY_Ya[s];
  std::snprintf(line, sizeof line, ok ? "压应力验算满足: 计算值= %.3f <= %.3f(kPa)" : "压应力验算不满足: 计算值= %.3f > %.3f(kPa)",
                j.m_fZuHe_JM_Ya[s][0], j.m_fZuHe_RY_Ya[s]);
  EXPECT_NE(ya.find(line), std::string::npos) << ya;
  // The upper wall has its oblique plane, the wall base none; a wall on the ground has no
  // foundation body to check.
  EXPECT_NE(text.find("    斜截面剪应力检算最不利为: 组合", upper), std::string::npos);
  const size_t base = text.find("(六) 墙底截面强度验算\n[容许应力法]", closing);
  ASSERT_NE(base, std::string::npos);
  EXPECT_EQ(text.find("斜截面剪应力检算最不利为", base), std::string::npos);
  EXPECT_NE(text.find("(四) 基础验算\n不做强度计算。", closing), std::string::npos);
}

TEST(WorstResults, SemiGravityToePlateAndSectionAreThoseOfTheirGoverningCombination) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w;
  w.m_nBiaoZhun = BZ_TIELU;
  w.m_nHuanJing = 0, w.m_nJiChuLeiXing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 0.5f + 6 * i, t.m_fB0 = 3.5f, t.m_fH0 = 2.0f;
  }
  CDTQ_JiSuan_BanZhongLi j;
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  const size_t closing = text.find("    各组合最不利结果");
  ASSERT_NE(closing, std::string::npos);
  int q = 0, s = 0;
  for (int z = 1; z < j.m_nGK; ++z) {
    if (j.m_fQ_GK[z] > j.m_fQ_GK[q]) q = z;
    if (j.m_fZuHe_JM_Jian[z][1] - j.m_fZuHe_RY_Jian[z] > j.m_fZuHe_JM_Jian[s][1] - j.m_fZuHe_RY_Jian[s]) s = z;
  }
  EXPECT_GT(j.m_fQ_GK[q], j.m_fQ_GK[(q + 1) % j.m_nGK] + 1e-3) << "the combinations must differ";
  // The shear limit of the closing part is the one the governing combination was checked against.
  const size_t own = text.find("第 " + std::to_string(q + 1) + " 种情况");
  const size_t plate = text.find("(四) 墙趾板强度计算", own);
  ASSERT_NE(plate, std::string::npos);
  float Q1 = 0, Qa = 0;
  const std::string checked = After(text, "剪应力验算满足: Q = ", plate);
  ASSERT_EQ(std::sscanf(checked.c_str(), "%f(kN) <= %f", &Q1, &Qa), 2) << checked;
  float Q2 = 0, Vt = 0;
  const std::string worst = After(text, "(四) 墙趾板强度计算\n\n    剪、拉应力验算最不利为：组合" + std::to_string(q + 1), closing);
  // The closing part's toe-plate heading follows the line before it directly.
  const size_t heading = text.find("(四) 墙趾板强度计算\n\n    剪、拉应力验算最不利为", closing);
  ASSERT_NE(heading, std::string::npos);
  // A verdict line is a paragraph of its own, the block that colours it ending its line again.
  EXPECT_NE(text.substr(heading - 3, 3), "\n\n\n") << "a blank line before the toe-plate heading";
  const size_t at = worst.find("Q = ");
  ASSERT_NE(at, std::string::npos) << worst;
  ASSERT_EQ(std::sscanf(worst.c_str() + at, "Q = %f(kN) <= h*[t] = %f", &Q2, &Vt), 2) << worst;
  EXPECT_NEAR(Q2, Q1, 2e-3);
  EXPECT_NEAR(Vt, Qa, 2e-3);
  // The section above the toe: its shear of the governing combination.
  const size_t sec = text.find("(五) 悬挑墙趾以上截面强度验算\n[容许应力法]", closing);
  ASSERT_NE(sec, std::string::npos);
  char line[200];
  std::snprintf(line, sizeof line, "剪应力验算最不利为：组合%d", s + 1);
  EXPECT_NE(text.find(line, sec), std::string::npos);
}

TEST(WorstResults, CounterfortBarsOfTheBookAreThoseOfTheResultFile) {
  for (const int crackControl : {0, 1}) {
    wall_test::WorkFolder work;
    CDTQ_FuBi w = Trains<CDTQ_FuBi>();
    w.m_bLieFeng = crackControl;
    w.SetFileName("fb");
    CDTQ_JiSuan_FuBi j;
    int ok = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, ok);
    ASSERT_EQ(ok, 1) << j.m_strError.GetString();
    const size_t closing = text.find("    各组合最不利结果");
    ASSERT_NE(closing, std::string::npos);
    const CDTQ_PJRes_FuBi& r = j.m_PJRes;
    auto area = [&](const std::string& head, size_t from) {
      const std::string t = After(text, head, from);
      const size_t at = t.find("As = ");
      float v = -1;
      if (at != std::string::npos) std::sscanf(t.c_str() + at, "As = %f", &v);
      return v;
    };
    const size_t toe = text.find("(四) 墙趾板强度计算\n    [趾板根部]", closing);
    ASSERT_NE(toe, std::string::npos);
    EXPECT_NEAR(area("抗弯配筋面积最大值结果：组合", toe), r.m_fZhi[2] + r.m_fZhi[3], 0.51f);
    const size_t face = text.find("(六) 墙面板强度计算", closing);
    ASSERT_NE(face, std::string::npos);
    EXPECT_NEAR(area("最大正弯矩", face), r.m_fMianBanShuZhi[3], 0.51f);
    // One block per rib section, each with the area the record keeps.
    const size_t rib = text.find("(七) 肋板截面强度验算", closing);
    ASSERT_NE(rib, std::string::npos);
    size_t at = rib;
    for (int i = 0; i < r.m_nLeiBanNum; ++i) {
      at = text.find("  [距离墙顶 ", at + 1);
      ASSERT_NE(at, std::string::npos) << i;
      EXPECT_NEAR(area("抗弯配筋面积最大值结果：组合", at), r.m_fLei_As1[i] + r.m_fLei_As2[i], 0.51f) << i;
    }
    EXPECT_EQ(text.find("  [距离墙顶 ", at + 1), std::string::npos);
    // Under crack control no width is named: the areas already keep it.
    const std::string tail = text.substr(closing);
    EXPECT_EQ(tail.find("裂缝宽度:") != std::string::npos, !crackControl);
    EXPECT_EQ(tail.find("裂缝已控制在允许宽度") != std::string::npos, crackControl != 0);
  }
}

TEST(WorstResults, ReinforcedEarthNamesTheStripsOfLeastPullOutFirst) {
  wall_test::WorkFolder work;
  for (const int standard : {BZ_TONGYONG, BZ_TIELU}) {
    CDTQ_JiaJinTu w = Trains<CDTQ_JiaJinTu>();
    w.m_nBiaoZhun = standard;
    if (standard == BZ_TONGYONG) w.m_nZuHeNum = 2, w.m_PoXian[0].m_nTuZhuNum = 0;
    CDTQ_JiSuan_JiaJinTu j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    const size_t closing = text.find("    各组合最不利结果");
    ASSERT_NE(closing, std::string::npos);
    int c = 0;
    for (int z = 1; z < j.m_nGK; ++z)
      if (j.m_fK_KangBa[z] < j.m_fK_KangBa[c]) c = z;
    const size_t inner = text.find("内部稳定性验算\n采用应力分析法\n", closing);
    ASSERT_NE(inner, std::string::npos) << standard;
    const std::string strips = After(text, "\n    筋带抗拔验算最不利为：组合" + std::to_string(c + 1), inner);
    char line[120];
    std::snprintf(line, sizeof line, "最小安全系数=%.3f", j.m_fK_KangBa[c]);
    EXPECT_NE(strips.find(line), std::string::npos) << strips;
    // The whole-wall factor is a railway check only; the external checks follow the internal ones.
    EXPECT_EQ(text.find("全墙抗拔验算最不利为", inner) != std::string::npos, standard == BZ_TIELU);
    const size_t outer = text.find("外部稳定性验算\n(一) 滑移验算", inner);
    EXPECT_NE(outer, std::string::npos);
    EXPECT_NE(text.find("(四) 整体稳定验算\n\n    整体稳定验算最不利为", outer), std::string::npos);
  }
}

namespace {
// The closing part of a semi-gravity wall whose two combinations carry the given results; the
// book written to a file and read back as UTF-8.
struct Stored {
  float T[2] = {80, 80}, R[2] = {160, 160}, Kc[2] = {2, 2}, KcReq[2] = {1.3f, 1.3f};
  float Mo[2] = {100, 100}, Mr[2] = {300, 300}, K0[2] = {3, 3}, K0Req[2] = {1.5f, 1.5f};
  float HuaYiFC[2] = {50, 50}, QingFuFC[2] = {80, 80};
  float e[2] = {0.1f, 0.1f}, eRatio[2] = {0.25f, 0.25f}, B = 2;
  int standard = BZ_GONGLU, foundation = 0;
};
std::string Closing(const Stored& s) {
  CDTQ_BanZhongLi w;
  w.m_nBiaoZhun = s.standard, w.m_nJiChuLeiXing = s.foundation, w.m_bTuSun = 0;
  CDTQ_JiSuan_BanZhongLi j;
  j.m_nGK = 2, j.m_strGK[0] = "甲", j.m_strGK[1] = "乙";
  for (int i = 0; i < 2; ++i) {
    // The requirements stand in each combination's record, where the closing part reads them.
    j.m_fHuaYi_ZuHe[0][i] = s.T[i], j.m_fHuaYi_ZuHe[1][i] = s.R[i], j.m_fHuaYi_ZuHe[2][i] = s.Kc[i], w.m_ZuHe[i].m_fXiShuA = s.KcReq[i];
    j.m_fQingFu_ZuHe[0][i] = s.Mo[i], j.m_fQingFu_ZuHe[1][i] = s.Mr[i], j.m_fQingFu_ZuHe[2][i] = s.K0[i], w.m_ZuHe[i].m_fXiShuB = s.K0Req[i];
    j.m_fHuaYiFC[i] = s.HuaYiFC[i], j.m_fQingFuFC[i] = s.QingFuFC[i];
    j.m_fPianXinJu[i] = s.e[i], j.m_fE_XiShu[i] = s.eRatio[i];
    j.m_fYingLi_QiangZhi[i] = j.m_fYingLi_QiangZhong[i] = j.m_fYingLi_PingJun[i] = 100;
    j.m_fRongXu_QiangZhi[i] = j.m_fRongXu_QiangZhong[i] = j.m_fRongXu_PingJun[i] = 200;
  }
  j.m_fB_JiDi = s.B;
  suite_test::TempDir dir{"murus_worst"};
  const std::string path = dir.File("closing.txt");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return {};
  j.m_pBanZhongLi = &w;
  j.Out_Result_Worst(f);
  j.m_pBanZhongLi = nullptr;
  std::fclose(f);
  std::string gbk;
  if (FILE* r = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, r)) > 0;) gbk.append(buf, n);
    std::fclose(r);
  }
  return enc::GbkToUtf8(gbk);
}
// The text of a coloured line as it stands in its block, from the colour field's end to the block's end.
std::string Block(const std::string& verdict) { return verdict + "%%%VarnothScript]%%%"; }
}  // namespace

// Each case: what the two combinations carry, the combination a section must name and the
// verdict line it must write, whole to the end of its block.
TEST(WorstResults, TheGoverningCombinationAndItsVerdictAsTheClosingPartWritesThem) {
  struct Case {
    const char* what;
    std::function<void(Stored&)> set;
    const char* named;
    const char* verdict;
  } cases[] = {
      {"equal margins: the first is named", [](Stored&) {}, "(一) 滑移验算\n\n    安全系数最不利为：组合1(甲)",
       "    滑移验算满足: Kc =  2.000 > 1.300\n"},
      {"the factor equal to its requirement fails", [](Stored& s) { s.Kc[1] = 1.3f; },
       "    安全系数最不利为：组合2(乙)", "    滑移验算不满足: Kc = 1.300 <= 1.300\n"},
      {"a negative sliding force above the requirement is no pass", [](Stored& s) { s.T[1] = -5, s.Kc[1] = 1.5f; },
       "    安全系数最不利为：组合2(乙)", "    滑移力为负值，不计算抗滑移稳定安全系数！\n"},
      {"an equation value of 0.00001 fails", [](Stored& s) { s.HuaYiFC[1] = 0.00001f; },
       "    滑动稳定方程验算最不利为：组合2(乙)", "    滑动稳定方程不满足: 方程值 = 0.000(kN) <= 0.0\n"},
      {"the least margin over each combination's own requirement, not the least factor",
       [](Stored& s) { s.Kc[0] = 1.5f, s.Kc[1] = 1.4f, s.KcReq[0] = 1.4f, s.KcReq[1] = 1.1f; },
       "(一) 滑移验算\n\n    安全系数最不利为：组合1(甲)", "    滑移验算满足: Kc =  1.500 > 1.400\n"},
      {"overturning against each combination's own requirement",
       [](Stored& s) { s.K0[0] = 2.0f, s.K0[1] = 1.9f, s.K0Req[0] = 1.8f, s.K0Req[1] = 1.2f; },
       "(二) 倾覆验算\n\n    安全系数最不利为：组合1(甲)", "    倾覆验算满足: K0 = 2.000 > 1.800\n"},
      {"factors of a wall hardly turned lie past the start value: the first is named",
       [](Stored& s) { s.K0[0] = 300000, s.K0[1] = 200000; }, "(二) 倾覆验算\n\n    安全系数最不利为：组合1(甲)",
       "    倾覆验算满足: K0 = 300000.000 > 1.500\n"},
      {"the overturning equation of the least value", [](Stored& s) { s.QingFuFC[1] = -3; },
       "    倾覆稳定方程验算最不利为：组合2(乙)", "    倾覆稳定方程不满足: 方程值 = -3.000(kN-m) <= 0.0\n"},
      {"the eccentricity toward the heel, by its size against the ratio times the width",
       [](Stored& s) { s.e[1] = -0.6f; }, "(三) 地基验算\n\n    作用于基底的合力偏心距验算最不利为：组合2(乙)",
       "    作用于基底的合力偏心距验算不满足:  e=0.600 > 0.250*2.000 = 0.500(m)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stored s;
    c.set(s);
    const std::string text = Closing(s);
    const size_t at = text.find(c.named);
    ASSERT_NE(at, std::string::npos) << text;
    const size_t v = text.find("TextStyle=", at);
    ASSERT_NE(v, std::string::npos);
    EXPECT_EQ(text.substr(v + 31, Block(c.verdict).size()), Block(c.verdict)) << text.substr(at, 400);
  }
}

// Steps on rock and piles carry the wall: no bearing of soil. The soil under a replaced fill is
// checked in each combination; the semi-gravity wall's closing part does not repeat it.
TEST(WorstResults, TheBaseSectionOfTheClosingPartByFoundation) {
  for (const int foundation : {0, 2, 3, 4}) {
    SCOPED_TRACE(foundation);
    Stored s;
    s.foundation = foundation;
    const std::string text = Closing(s);
    ASSERT_NE(text.find("(三) 地基验算\n"), std::string::npos);
    const bool bearing = foundation == 0 || foundation == 3;
    EXPECT_EQ(text.find("墙趾处地基承载力验算最不利为") != std::string::npos, bearing);
    EXPECT_EQ(text.find("地基平均承载力验算最不利为") != std::string::npos, bearing);
    EXPECT_EQ(text.find("换填土基础下地基承载力验算最不利为"), std::string::npos);
  }
}

// Every coloured line of the closing part, whatever check writes it, ends with its own line end
// inside its block, as the check lines of the combinations are told apart from the headings after them.
TEST(WorstResults, EveryVerdictOfTheClosingPartEndsItsLine) {
  wall_test::WorkFolder work;
  struct Case {
    const char* what;
    std::function<std::string(int&)> run;
    bool rtf = false;  // run gives the RTF a calculation wrote itself, not the text of a handed-in book
  } cases[] = {
      {"semi-gravity", [&](int& r) { CDTQ_JiSuan_BanZhongLi j; return wall_test::CalculateBook(work, j, Trains<CDTQ_BanZhongLi>(), r); }},
      {"counterfort",
       [&](int& r) {
         // The book this calculation writes is rich text; the closing part as text is its writer's own.
         CDTQ_JiSuan_FuBi j;
         CDTQ_FuBi w = Trains<CDTQ_FuBi>();
         r = j.JiSuan(&w);
         const std::string path = work.File("closing.txt");
         if (FILE* f = std::fopen(path.c_str(), "wb")) j.Out_Result_Worst(f), std::fclose(f);
         return enc::GbkToUtf8(wall_test::ReadBytes(path));
       }},
      {"balance-weight", [&](int& r) { CDTQ_JiSuan_HengZhong j; return wall_test::CalculateBook(work, j, Trains<>(), r); }},
      {"reinforced earth", [&](int& r) { CDTQ_JiSuan_JiaJinTu j; return wall_test::CalculateBook(work, j, Trains<CDTQ_JiaJinTu>(), r); }},
      {"relief shelf",
       [&](int& r) {
         CDTQ_XieHeBan w = Trains<CDTQ_XieHeBan>();
         w.SetFileName("xhbw");
         CDTQ_JiSuan_XieHeBan j;
         r = j.JiSuan(&w);
         return wall_test::ReadBytes(work.File("xhbw_XHB.RTF"));
       },
       true},
  };
  const std::string end = "%%%VarnothScript]%%%";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int r = 0;
    const std::string text = c.run(r);
    ASSERT_EQ(r, 1);
    if (c.rtf) {
      // One paragraph a line: a coloured line (a run in another colour than the text's black)
      // that carries its own line end is followed by the empty paragraph of the line end after it.
      std::vector<std::string> lines;
      for (size_t a = 0, b; a < text.size(); a = b + 1) {
        b = text.find('\n', a);
        if (b == std::string::npos) b = text.size();
        lines.push_back(text.substr(a, b - a));
      }
      size_t closing = lines.size();
      for (size_t i = 0; i < lines.size() && closing == lines.size(); ++i)
        if (wall_test::RtfPlain(lines[i]).find("    各组合最不利结果") != std::string::npos) closing = i;
      ASSERT_LT(closing, lines.size());
      int blocks = 0;
      for (size_t i = closing; i + 1 < lines.size(); ++i) {
        bool coloured = false;
        for (size_t cf = lines[i].find("\\cf"); cf != std::string::npos; cf = lines[i].find("\\cf", cf + 1))
          coloured = coloured || lines[i].compare(cf, 5, "\\cf1 ") != 0;
        if (!coloured) continue;
        ++blocks;
        const std::string next = lines[i + 1];
        EXPECT_TRUE(next.find("{") == std::string::npos && next.size() >= 4 && next.compare(next.size() - 4, 4, "\\par") == 0)
            << wall_test::RtfPlain(lines[i]);
      }
      EXPECT_GT(blocks, 5);
      continue;
    }
    const size_t closing = text.find("    各组合最不利结果");
    ASSERT_NE(closing, std::string::npos);
    int blocks = 0;
    if (text.find(end) == std::string::npos) {
      // A book read from its RTF keeps no script blocks: each verdict is then a line of its own,
      // not run into the next verdict or heading.
      for (size_t at = text.find("满足", closing); at != std::string::npos; at = text.find("满足", at + 1)) {
        const size_t begin = text.rfind('\n', at) + 1, stop = text.find('\n', at);
        const std::string line = text.substr(begin, stop - begin);
        if (line.find("满足") != at - begin) continue;
        ++blocks;
        EXPECT_EQ(line.find("满足", at - begin + 1), std::string::npos) << line;
        EXPECT_EQ(line.find("最不利为"), std::string::npos) << line;
      }
    }
    for (size_t at = text.find(end, closing); at != std::string::npos; at = text.find(end, at + 1)) {
      const size_t begin = text.rfind("TextStyle=", at);
      if (begin == std::string::npos || begin < closing) continue;
      ++blocks;
      EXPECT_EQ(text[at - 1], '\n') << text.substr(begin, at - begin);
    }
    if (text.find(end, closing) == std::string::npos) {
      // The book's rich text: a verdict that ends its line inside its coloured block is a paragraph
      // of its own followed by the block's end, an empty line.
      for (size_t at = text.find("满足", closing); at != std::string::npos; at = text.find("满足", at + 1)) {
        const size_t begin = text.rfind('\n', at) + 1, stop = text.find('\n', at);
        if (text.substr(begin, stop - begin).find("最不利为") != std::string::npos || stop == std::string::npos) continue;
        ++blocks;
        EXPECT_EQ(text.substr(stop, 2), "\n\n") << text.substr(begin, stop - begin);
        at = stop;
      }
    }
    EXPECT_GT(blocks, 5);
  }
}

// The pull-out part of the reinforced-earth closing part: factors past the start value name the
// first combination; a factor equal to the requirement passes; under the railway rules the whole
// wall's factor joins the verdict.
TEST(WorstResults, ThePullOutPartNamesItsCombinationAndSetsTheVerdict) {
  struct Case {
    const char* what;
    int standard;
    float K[2], whole[2];
    const char* named;
    int ok;
  } cases[] = {
      {"factors past the start value", BZ_TONGYONG, {300000, 200000}, {0, 0}, "    筋带抗拔验算最不利为：组合1(甲)", 1},
      {"the least factor at its requirement passes", BZ_TONGYONG, {3, 2}, {0, 0}, "    筋带抗拔验算最不利为：组合2(乙)", 1},
      {"the whole wall below its requirement fails the railway wall", BZ_TIELU, {3, 3}, {2.5f, 1.5f},
       "    全墙抗拔验算最不利为：组合2(乙)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDTQ_JiaJinTu w;
    w.m_nBiaoZhun = c.standard;
    CDTQ_JiSuan_JiaJinTu j;
    j.m_nGK = 2, j.m_strGK[0] = "甲", j.m_strGK[1] = "乙";
    for (int i = 0; i < 2; ++i) j.m_fK_KangBa[i] = c.K[i], j.m_fTp_KangBa[i] = c.whole[i], j.m_fKb_Req[i] = 2;
    suite_test::TempDir dir{"murus_pullout"};
    const std::string path = dir.File("closing.txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    j.m_pJiaJinTu = &w;
    j.Out_Result_Worst_KangLa(f);
    std::fclose(f);
    std::string gbk;
    if (FILE* r = std::fopen(path.c_str(), "rb")) {
      char buf[4096];
      for (size_t n; (n = std::fread(buf, 1, sizeof buf, r)) > 0;) gbk.append(buf, n);
      std::fclose(r);
    }
    const std::string text = enc::GbkToUtf8(gbk);
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
    EXPECT_EQ(j.m_bYingLi, c.ok);
  }
}

// The balance-weight wall checks the level plane through the soil under its inclined base on the
// ground, a slab or a replaced fill; on anchor piles no combination checks it, and the closing
// part names no such plane either.
TEST(WorstResults, TheBalanceWeightSoilPlaneOnlyWhereTheCombinationsCheckedIt) {
  for (const int foundation : {0, 4}) {
    SCOPED_TRACE(foundation);
    wall_test::WorkFolder work;
    CDTQ_HengZhong w = Trains<>();
    ASSERT_GT(std::fabs(w.m_fJiDiPoLv), 1e-5f);
    w.m_nJiChuLeiXing = foundation;
    CDTQJc_MaoZhuang& p = w.m_JcMaoZhuang;
    p.m_fGangJinZhiJing = 25, p.m_nPaiShu = 2, p.m_fZongXiangJianJu = 2;
    p.m_fJuBianYuan[0] = 0.5f, p.m_fJuBianYuan[1] = 2.0f;
    CDTQ_JiSuan_HengZhong j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    const size_t closing = text.find("    各组合最不利结果");
    ASSERT_NE(closing, std::string::npos);
    const bool checked = text.substr(0, closing).find("地基土层水平向") != std::string::npos;
    EXPECT_EQ(checked, foundation == 0);
    EXPECT_EQ(text.find("地基土层水平向", closing) != std::string::npos, checked);
  }
}

namespace {
// The closing part as one writer of it writes it into a file of its own.
std::string Written(const std::function<void(FILE*)>& write) {
  suite_test::TempDir dir{"murus_worst"};
  const std::string path = dir.File("closing.txt");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return {};
  write(f);
  std::fclose(f);
  std::string gbk;
  if (FILE* r = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, r)) > 0;) gbk.append(buf, n);
    std::fclose(r);
  }
  return enc::GbkToUtf8(gbk);
}
}  // namespace

// The shear and principal-tension limits of a toe plate or slab are h·[τ]·k and 0.87·h0·[σl]·k,
// formed in that order: with these dimensions any other grouping of the same factors prints
// another last digit than the one the engineer gets from the lines.
TEST(WorstResults, TheToeAndSlabLimitsAreFormedAsTheirLinesState) {
  struct Case {
    const char* what;
    std::function<void(FILE*)> write;
    const char *shear, *tension;
  } cases[] = {
      {"the semi-gravity toe plate",
       [](FILE* f) {
         CDTQ_BanZhongLi w;
         w.m_fDH = 1.03f, w.m_fAs = 35;
         CDTQ_JiSuan_BanZhongLi j;
         j.m_nGK = 1, j.m_strGK[0] = "甲";
         j.m_fQ_GK[0] = 100, j.m_fM_GK[0] = 50;
         j.m_fJianYingLi = 3100, j.m_fLaYingLi = 2600, j.m_fGangJinYingLi = 300000;
         w.m_ZuHe[0].m_fXiShuF[2] = 1.3f, w.m_ZuHe[0].m_fXiShuF[1] = 1.3f;  // the combination's shear and tension factors
         j.m_pBanZhongLi = &w;
         j.Out_Result_Worst_JiChu(f);
       },
       "      剪应力验算满足: Q = 100.000(kN) <= h*[t] = 4150.900(kN)\n",
       "      主拉应力验算满足:   Q = 100.000(kN) <=  2925.897(kN)\n"},
      {"the semi-gravity toe plate of the second combination, by that combination's own factors",
       [](FILE* f) {
         CDTQ_BanZhongLi w;
         w.m_fDH = 1.03f, w.m_fAs = 35;
         CDTQ_JiSuan_BanZhongLi j;
         j.m_nGK = 2, j.m_strGK[0] = "甲", j.m_strGK[1] = "乙";
         j.m_fQ_GK[0] = 100, j.m_fQ_GK[1] = 120, j.m_fM_GK[0] = j.m_fM_GK[1] = 50;
         j.m_fJianYingLi = 3100, j.m_fLaYingLi = 2600, j.m_fGangJinYingLi = 300000;
         w.m_ZuHe[0].m_fXiShuF[2] = w.m_ZuHe[0].m_fXiShuF[1] = 1.0f;
         w.m_ZuHe[1].m_fXiShuF[2] = 1.5f, w.m_ZuHe[1].m_fXiShuF[1] = 1.2f;  // shear, tension
         j.m_pBanZhongLi = &w;
         j.Out_Result_Worst_JiChu(f);
       },
       "      剪应力验算满足: Q = 120.000(kN) <= h*[t] = 4789.500(kN)\n",
       "      主拉应力验算满足:   Q = 120.000(kN) <=  2700.828(kN)\n"},
      {"the balance-weight base slab",
       [](FILE* f) {
         CDTQ_HengZhong w;
         w.m_nJiChuLeiXing = 1;
         CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
         s.m_fGenBuGao = 0.78f, s.m_fAs = 55, s.m_fJianYingLi = 2.8f, s.m_fZhuLaYingLi = 1.9f;
         CDTQ_JiSuan_HengZhong j;
         j.m_nCurGK = 0, j.m_fTiGao_Jian = 1.3f, j.m_fTiGao_La = 1.3f;
         Murus_JiChuTi b;
         b.B = 3, b.W = 40, b.xj = 1.5f;
         Murus_DiBanZuHe z;
         Murus_JiChu_YanSuan(j, w, nullptr, b, 0, 300, 60, 400, z);
         CString names[1] = {"甲"};
         Murus_Out_Worst_DiBan(j, f, w, 1, names, z);
       },
       "h*[t] = 2839.200(kN)\n", "  1557.953(kN)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = Written(c.write);
    EXPECT_NE(text.find(c.shear), std::string::npos) << text;
    EXPECT_NE(text.find(c.tension), std::string::npos) << text;
  }
}

// The closing part is its writers' sections in their order, each writer a member of its wall's
// calculation that writes its own section alone: sliding, overturning and the base follow the
// heading (the reinforced-earth wall's strips first), and no writer writes without a book.
TEST(WorstResults, TheClosingPartIsItsWritersSectionsInOrder) {
  wall_test::WorkFolder work;
  struct Writers {
    std::function<int(FILE*)> whole, huaYi, qingFu, diJi;
    std::vector<std::function<int(FILE*)>> more;  // the type's own writers after the base, in order
  };
  struct Case {
    const char* what;
    std::function<int(Writers&)> run;  // calculates, then hands the writers of the calculation
  };
  CDTQ_JiSuan_BanZhongLi bz;
  CDTQ_JiSuan_FuBi fb;
  CDTQ_JiSuan_HengZhong hz;
  CDTQ_JiSuan_JiaJinTu jj;
  CDTQ_JiSuan_XieHeBan xh;
  CDTQ_BanZhongLi wbz = Trains<CDTQ_BanZhongLi>();
  CDTQ_FuBi wfb = Trains<CDTQ_FuBi>();
  CDTQ_HengZhong whz = Trains<>();
  CDTQ_JiaJinTu wjj = Trains<CDTQ_JiaJinTu>();
  CDTQ_XieHeBan wxh = Trains<CDTQ_XieHeBan>();
  auto bind = [](auto& j, auto mem) { return [&j, mem](FILE* f) { return (j.*mem)(f); }; };
  const Case cases[] = {
      {"semi-gravity",
       [&](Writers& w) {
         const int r = wall_test::Calculate(bz, wbz);
         bz.m_pBanZhongLi = &wbz;
         using J = CDTQ_JiSuan_BanZhongLi;
         w = {bind(bz, static_cast<int (J::*)(FILE*)>(&J::Out_Result_Worst)), bind(bz, &J::Out_Result_Worst_HuaYi),
              bind(bz, &J::Out_Result_Worst_QingFu), bind(bz, &J::Out_Result_Worst_DiJi),
              {bind(bz, &J::Out_Result_Worst_JiChu), bind(bz, &J::Out_Result_Worst_JieMian)}};
         return r;
       }},
      {"counterfort",
       [&](Writers& w) {
         const int r = wall_test::Calculate(fb, wfb);
         fb.m_pFuBi = &wfb;
         using J = CDTQ_JiSuan_FuBi;
         w = {bind(fb, static_cast<int (J::*)(FILE*)>(&J::Out_Result_Worst)), bind(fb, &J::Out_Result_Worst_HuaYi),
              bind(fb, &J::Out_Result_Worst_QingFu), bind(fb, &J::Out_Result_Worst_DiJi),
              {bind(fb, &J::Out_Result_Worst_QiangZhi), bind(fb, &J::Out_Result_Worst_QiangZhong),
               bind(fb, &J::Out_Result_Worst_MianBan), bind(fb, &J::Out_Result_Worst_JieMian)}};
         return r;
       }},
      {"balance-weight",
       [&](Writers& w) {
         const int r = wall_test::Calculate(hz, whz);
         hz.m_pDTQ = &whz;
         using J = CDTQ_JiSuan_HengZhong;
         w = {bind(hz, &J::Out_Result_Worst), bind(hz, &J::Out_Result_Worst_HuaYi), bind(hz, &J::Out_Result_Worst_QingFu),
              bind(hz, &J::Out_Result_Worst_DiJi), {bind(hz, &J::Out_Result_Worst_JiChu), bind(hz, &J::Out_Result_Worst_JieMian)}};
         return r;
       }},
      {"reinforced earth",
       [&](Writers& w) {
         const int r = wall_test::Calculate(jj, wjj);
         jj.m_pJiaJinTu = &wjj;
         using J = CDTQ_JiSuan_JiaJinTu;
         w = {bind(jj, &J::Out_Result_Worst), bind(jj, &J::Out_Result_Worst_HuaYi), bind(jj, &J::Out_Result_Worst_QingFu),
              bind(jj, &J::Out_Result_Worst_DiJi), {bind(jj, static_cast<int (J::*)(FILE*)>(&J::Out_Result_Worst_Slipcal))}};
         return r;
       }},
      {"relief shelf",
       [&](Writers& w) {
         const int r = wall_test::Calculate(xh, wxh);
         xh.m_pDTQ = &wxh;
         using J = CDTQ_JiSuan_XieHeBan;
         w = {bind(xh, static_cast<int (J::*)(FILE*)>(&J::Out_Result_Worst)), bind(xh, &J::Out_Result_Worst_HuaYi),
              bind(xh, &J::Out_Result_Worst_QingFu), bind(xh, &J::Out_Result_Worst_DiJi),
              {bind(xh, &J::Out_Result_Worst_JiChu), bind(xh, &J::Out_Result_Worst_JieMian),
               [&](FILE* f) { return xh.Out_Result_Worst_XieHeBan(f, wxh.Get_TaiJieNum() > 0 ? 10 : 9); }}};
         return r;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Writers w;
    ASSERT_EQ(c.run(w), 1);
    const std::string whole = Written([&](FILE* f) { EXPECT_EQ(w.whole(f), 1); });
    const std::string huaYi = Written([&](FILE* f) { EXPECT_EQ(w.huaYi(f), 1); });
    const std::string qingFu = Written([&](FILE* f) { EXPECT_EQ(w.qingFu(f), 1); });
    const std::string diJi = Written([&](FILE* f) { EXPECT_EQ(w.diJi(f), 1); });
    EXPECT_EQ(huaYi.rfind("(一) 滑移验算\n", 0), 0u) << huaYi;
    EXPECT_EQ(qingFu.rfind("(二) 倾覆验算\n", 0), 0u) << qingFu;
    EXPECT_EQ(diJi.rfind("(三) 地基验算\n", 0), 0u) << diJi;
    std::string rest;
    for (const auto& more : w.more) rest += Written([&](FILE* f) { more(f); });
    const size_t at = whole.find(huaYi + qingFu + diJi);
    ASSERT_NE(at, std::string::npos) << whole;
    EXPECT_EQ(whole.find(rest, at), at + huaYi.size() + qingFu.size() + diJi.size()) << whole;
    for (const auto* f : {&w.huaYi, &w.qingFu, &w.diJi}) EXPECT_EQ((*f)(nullptr), 0);
  }
}
