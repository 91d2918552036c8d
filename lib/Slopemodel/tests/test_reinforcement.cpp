// Strip forces where a slip surface crosses a reinforcement strip, the strip
// checks and the steel area of the anchor design.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "drawkit3d/messages.h"
#include "slopemodel/SlipcalDengHou.h"

namespace {

// One bar anchor in one soil of bond strength 120 kPa; anchorage 6 m of 0.15 m.
CSlipcalData_DengHou Anchored() {
  CSlipcalData_DengHou d;
  d.m_nShangCengShu = 1;
  d.m_nXiaCengShu = 1;
  d.m_ShangCeng[0].m_fNianJieQiangDu = 120.0f;
  d.m_XiaCeng[0].m_fNianJieQiangDu = 120.0f;
  d.m_nGuiFan = 5;  // building slopes, 2013: bond divided by K
  CWDMaoGan& s = d.m_JinDai[0];
  s.m_fMaoGuZhiJing = 0.15f;
  s.m_fMaoGuChang = 6.0f;
  s.m_fKangLaLi = 100.0f;
  return d;
}

// A fresh record's pull-out and tensile results are nil, whatever its memory
// held before: a calculation that never asks a strip (a plane no anchor
// crosses) takes the larger of the tensile force and this result into the item.
TEST(StripForces, AFreshRecordHoldsNoResults) {
  alignas(CWDMaoGan) unsigned char raw[sizeof(CWDMaoGan)];
  std::memset(raw, 0x7f, sizeof raw);
  const CWDMaoGan* s = new (raw) CWDMaoGan;
  EXPECT_EQ(s->m_fKangBaLi, 0.0f);
  EXPECT_EQ(s->m_fKangLaLiJiSuan, 0.0f);
  s->~CWDMaoGan();
}

TEST(StripForces, PullOutOfTheAnchorageBeyondTheSurfaceAgainstTheBar) {
  CSlipcalData_DengHou d = Anchored();
  d.CalcJinDaiDuanDian();
  const float xe = d.m_fJinDaiWeiX[0], ye = d.m_fJinDaiWeiY[0];
  // A crossing 10 m from the inner end: only the 6 m of anchorage count.
  const float a = d.m_JinDai[0].m_fQingJiao * 3.1415927f / 180.0f;
  const float xc = xe - 10.0f * std::cos(a), yc = ye + 10.0f * std::sin(a);
  const float F = d.GetJinDaiLi(0, xc, yc, xe, ye);
  const float R = 3.1415927f * 0.15f * 6.0f * 120.0f / 1.4f;
  EXPECT_NEAR(d.m_JinDai[0].m_fKangBaLi, R, 0.05f);  // 242.35 kN
  EXPECT_NEAR(R, 242.35f, 0.01f);
  EXPECT_FLOAT_EQ(F, 100.0f);  // the bar governs

  // The anchor design raises the bar to what the anchorage holds, in the
  // result only: the entered resistance is what the item keeps.
  d.m_nMuBiao = 2;
  EXPECT_NEAR(d.GetJinDaiLi(0, xc, yc, xe, ye), R, 0.05f);
  EXPECT_FLOAT_EQ(d.m_JinDai[0].m_fKangLaLi, 100.0f);
  EXPECT_NEAR(d.m_JinDai[0].m_fKangLaLiJiSuan, R, 0.05f);
  EXPECT_NEAR(d.m_fJinDaiZuiDaLi[0], R, 0.05f);

  // No spacing, no force per metre; a start above the ground, none either.
  d.m_JinDai[0].m_fJianJu = 0.0f;
  EXPECT_EQ(d.GetJinDaiLi(0, xc, yc, xe, ye), 0.0f);
  d.m_JinDai[0].m_fJianJu = 1.0f;
  EXPECT_EQ(d.GetJinDaiLi(0, xe - 1.0f, 30.0f, xe, 30.0f), 0.0f);
}

// A surface that passes behind the inner end leaves the strip anchored toward
// its head: the bond held is that of the stretch between the crossing and the
// head, at most the anchorage next to the head, in the soils that stretch runs
// through. The inner end's side keeps counting back from the inner end.
TEST(StripForces, AnchorageTowardTheHeadHoldsTheStretchNextToTheHead) {
  CSlipcalData_DengHou d = Anchored();
  CWDMaoGan& s = d.m_JinDai[0];
  s.m_fKangLaLi = 5000.0f;
  s.m_fQingJiao = -10.0f;  // rising into the slope from its head
  d.m_ShangCeng[0].m_fNianJieQiangDu = 320.0f;
  d.CalcJinDaiDuanDian();
  const float a = -10.0f * 3.1415927f / 180.0f, cs = std::cos(a), sn = std::sin(a);
  const float hx = d.m_fJinDaiTouX[0], hy = d.m_fJinDaiTouY[0], ex = d.m_fJinDaiWeiX[0], ey = d.m_fJinDaiWeiY[0];
  const float perMetre = d.GetMaoGuXiShu() * 3.1415927f * 0.15f * 320.0f;
  const struct {
    float fromHead;
    bool towardHead;
    float pull;
    const char* what;
  } rows[] = {
      {5.9f, true, perMetre * 5.9f, "shorter than the anchorage"},
      {8.0f, true, perMetre * 6.0f, "longer: the 6 m next to the head"},
      {2.0f, false, perMetre * 6.0f, "toward the inner end: its last 6 m"},
  };
  for (const auto& r : rows) {
    const float px = hx + r.fromHead * cs, py = hy - r.fromHead * sn;
    const float F = r.towardHead ? d.GetJinDaiLi(0, px, py, hx, hy) : d.GetJinDaiLi(0, px, py, ex, ey);
    EXPECT_NEAR(s.m_fKangBaLi, r.pull, 1e-3f * r.pull) << r.what;
    EXPECT_NEAR(F, r.pull, 1e-3f * r.pull) << r.what;
  }
  EXPECT_NEAR(perMetre * 5.9f, 635.5f, 0.05f);
  EXPECT_NEAR(perMetre * 6.0f, 646.27f, 0.05f);
}

TEST(StripForces, AnchorageTowardTheHeadTakesTheSoilsNextToTheHead) {
  CSlipcalData_DengHou d = Anchored();
  CWDMaoGan& s = d.m_JinDai[0];
  s.m_fKangLaLi = 5000.0f;
  s.m_fQingJiao = -10.0f;
  const float a = -10.0f * 3.1415927f / 180.0f, cs = std::cos(a), sn = std::sin(a);
  // A weak layer above the one the head sits in, 4 m up the strip from its head.
  d.m_nShangCengShu = 2;
  d.m_ShangCeng[0].m_fHouDu = 3.0f - 4.0f * sn;
  d.m_ShangCeng[1].m_fHouDu = 20.0f;
  d.m_ShangCeng[1].m_fNianJieQiangDu = 30.0f;
  const float unit = d.GetMaoGuXiShu() * 3.1415927f * 0.15f;
  d.CalcJinDaiDuanDian();
  const float hx = d.m_fJinDaiTouX[0], hy = d.m_fJinDaiTouY[0];
  const struct {
    float fromHead, pull;
    const char* what;
  } rows[] = {
      {3.0f, unit * 120.0f * 3.0f, "within the head's layer"},
      {5.0f, unit * (120.0f * 4.0f + 30.0f * 1.0f), "into the weak layer"},
      {9.0f, unit * (120.0f * 4.0f + 30.0f * 2.0f), "longer: the 6 m next to the head"},
  };
  for (const auto& r : rows) {
    const float px = hx + r.fromHead * cs, py = hy - r.fromHead * sn;
    EXPECT_NEAR(d.GetJinDaiLi(0, px, py, hx, hy), r.pull, 1e-3f * r.pull) << r.what;
  }
}

TEST(StripForces, GeotextileTakesItsPerimeterBondAndEndResistance) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiLeiXing = 0;
  CWDMaoGan& s = d.m_JinDai[0];
  s.m_fMaoGuZhiJing = 2.0f;  // a perimeter
  s.m_fNianJieQiangDu = 10.0f;
  s.m_fKangBaZuiXiao = 5.0f;
  s.m_fKangLaLi = 1000.0f;
  d.CalcJinDaiDuanDian();
  const float xe = d.m_fJinDaiWeiX[0], ye = d.m_fJinDaiWeiY[0];
  const float a = s.m_fQingJiao * 3.1415927f / 180.0f;
  const float F = d.GetJinDaiLi(0, xe - 3.0f * std::cos(a), ye + 3.0f * std::sin(a), xe, ye);
  // Code 0 with the 2013 switch: bond divided by K = 1.4.
  EXPECT_NEAR(F, 2.0f * 10.0f * 3.0f / 1.4f + 5.0f, 1e-3f);
}

TEST(StripForces, WithoutSoilTheAnchorageHasNoParts) {
  // The soil kinds split the anchorage; the plain item has no soil to split it by.
  CSlipcalData bare;
  bare.CalcJinDaiDuanDian();
  bare.m_fFenDuanJuLi[0] = -1.0f;
  bare.m_fFenDuanQiangDu[0] = -2.0f;
  int parts = 0;
  bare.GetMaoGuFenDuan(0, &parts);
  EXPECT_EQ(parts, 0);
  EXPECT_EQ(bare.m_fFenDuanJuLi[0], -1.0f);
  EXPECT_EQ(bare.m_fFenDuanQiangDu[0], -2.0f);
}

// The bond of the stretch ending at s lies in the part that holds s; past the
// last part there is none.
TEST(StripForces, PartialBondTakesThePartThatHoldsTheEnd) {
  CSlipcalData_DengHou d = Anchored();
  d.m_fFenDuanJuLi[0] = 4, d.m_fFenDuanJuLi[1] = 8;
  d.m_fFenDuanQiangDu[0] = 100, d.m_fFenDuanQiangDu[1] = 50, d.m_fFenDuanQiangDu[2] = 0;
  const float unit = d.GetMaoGuXiShu() * 0.15f * 3.1415927f;
  struct Case {
    float s, bond;
  } cases[] = {{3.0f, unit * 100 * 3}, {6.0f, unit * 50 * 2}, {9.0f, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(d.GetMaoGuNianJieLi(0, c.s, 2), c.bond, 1e-3f) << c.s;
}

// The anchorage the strip table counts beyond a crossing: the stretch from the
// crossing to the outer point, cut at the strip's anchorage length (6 m of its
// 8 m), as the strip's force counts no more than that.
TEST(StripForces, HeldLengthIsTheStretchBeyondTheCrossingAtMostTheAnchorage) {
  CSlipcalData_DengHou d = Anchored();
  d.m_JinDai[0].m_fZongChang = 8.0f;
  ASSERT_EQ(d.m_JinDai[0].m_fMaoGuChang, 6.0f);
  const struct {
    float px, py, ox, oy, held;
    const char* what;
  } rows[] = {
      {0, 0, 3, 4, 5, "shorter than the anchorage"},
      {0, 0, 3.6f, 4.8f, 6, "as long as the anchorage"},
      {0, 0, 6, 8, 6, "as long as the strip: cut at the anchorage"},
      {1, 1, 13, 10, 6, "longer: cut at the anchorage"},
      {2, 2, 2, 2, 0, "at the outer point"},
  };
  for (const auto& r : rows) EXPECT_FLOAT_EQ(d.ClipJinDaiLength(0, r.px, r.py, r.ox, r.oy), r.held) << r.what;
}

TEST(StripChecks, SpacingAndHeightReportTheirStrip) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiShu = 2;
  d.m_JinDai[1].m_fGaoDu = 9.0f;  // above the 8 m crest
  d.m_JinDai[1].m_fJianJu = 0.0f;
  ClearMessageLog();
  EXPECT_EQ(d.ValidateJinDai(), 0);
  std::string all;
  for (const JsMessage& m : MessageLog()) all += std::string(m.text) + "\n";
  EXPECT_NE(all.find("第2根筋带或锚杆超出了坡高；"), std::string::npos);
  EXPECT_NE(all.find("第2根筋带或锚杆的水平间距为0，这是不允许的；"), std::string::npos);
  EXPECT_NE(all.find("请调整参数后重新计算!"), std::string::npos);
  d.m_JinDai[1] = CWDMaoGan();
  EXPECT_EQ(d.ValidateJinDai(), 1);
}

struct SteelCase {
  const char* name;
  int kind, grade;
  float force, area;  // kN, mm2
};

class SteelArea : public ::testing::TestWithParam<SteelCase> {};

TEST_P(SteelArea, KbTimesForceOverDesignStrength) {
  const SteelCase& c = GetParam();
  CSlipcalData_DengHou d;
  d.m_nJinDaiLeiXing = c.kind;
  d.m_nGangJinDengJi = c.grade;
  d.m_fJinDaiZuiDaLi[0] = c.force;
  d.CalcPeiJinMianJi();
  EXPECT_NEAR(d.m_fPeiJinMianJi[0], c.area, 0.05f);
}

const SteelCase kSteel[] = {
    {"Hrb335", 1, 2, 150.0f, 1000.0f},
    {"GradeOne", 1, 1, 150.0f, 2.0f * 150.0f / 270.0f * 1000.0f},
    {"Hrb400", 1, 3, 150.0f, 2.0f * 150.0f / 360.0f * 1000.0f},
    {"Rrb400", 1, 4, 150.0f, 2.0f * 150.0f / 360.0f * 1000.0f},
    {"GradeFive", 1, 5, 150.0f, 2.0f * 150.0f / 435.0f * 1000.0f},
    {"GradeSix", 1, 6, 150.0f, 1000.0f},
    {"GradeEight", 1, 8, 150.0f, 2.0f * 150.0f / 435.0f * 1000.0f},
    {"UnknownGrade", 1, 7, 150.0f, 2.0f * 150.0f / 360.0f * 1000.0f},
    {"Cable", 2, 2, 150.0f, 245.9f},
    {"NoForce", 1, 2, 0.0f, 0.0f},
};
INSTANTIATE_TEST_SUITE_P(Cases, SteelArea, ::testing::ValuesIn(kSteel),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnchorDesign, ResultTableZeroesAStableSlope) {
  CSlipcalData_DengHou d;
  d.m_fJinDaiZuiDaLi[0] = 80.0f;
  d.CalcPeiJinMianJi();
  auto table = [&](float k) {
    FILE* fp = tmpfile();
    d.Out_MaoGanSheJi(fp, 0, k);
    rewind(fp);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, fp)) out += buf;
    fclose(fp);
    return out;
  };
  EXPECT_NE(table(1.0f).find("    1      12.000       6.000         6.000      80.000     533.333"), std::string::npos);
  EXPECT_NE(table(1.5f).find("    1      12.000       6.000         6.000       0.000       0.000"), std::string::npos);
  d.Out_MaoGanSheJi(nullptr, 0, 1.0f);
}

// What the anchor design tells when it stops: which text depends on whether a
// single surface was given or searched, and whether that one is safe already.
struct StopCase {
  const char* name;
  int shape, arcTarget, lineTarget, polyTarget;
  float k;
  int check;               // CheckZiRanAnQuan's answer
  const char* checkText;   // its message, "" for none
  const char* reportText;  // ReportZiRanAnQuan's
  const char* missText;    // ReportMaoGanWuJiao's
};

const char* const kOne = "边坡自然安全系数k=1.450大于(等于)安全系数Ko=1.300";
const char* const kLeast = "边坡最小自然安全系数k=1.450大于(等于)安全系数Ko=1.300";
const char* const kMiss = "锚杆与滑弧不相交，请修改相关参数后设计!";

const StopCase kStops[] = {
    {"GivenCircle", 0, 2, 0, 1, 1.45f, 101, kOne, kOne, kMiss},
    {"ThreePointCircle", 0, 5, 0, 1, 1.45f, 101, kOne, kOne, kMiss},
    {"GivenCircleBelowKo", 0, 2, 0, 1, 1.2f, 0, "", "边坡自然安全系数k=1.200大于(等于)安全系数Ko=1.300", kMiss},
    {"CircleSearch", 0, 0, 0, 1, 1.45f, 101, kLeast, kLeast, kLeast},
    {"GivenLine", 1, 0, 2, 1, 1.45f, 101, kOne, kOne, kMiss},
    {"LineSearch", 1, 2, 0, 0, 1.45f, 101, kLeast, kLeast, kLeast},
    {"GivenPolyline", 2, 0, 0, 0, 1.45f, 101, kOne, kOne, kMiss},
    {"PolylineSearch", 2, 2, 2, 1, 1.2f, 101, "边坡最小自然安全系数k=1.200大于(等于)安全系数Ko=1.300",
     "边坡最小自然安全系数k=1.200大于(等于)安全系数Ko=1.300", "边坡最小自然安全系数k=1.200大于(等于)安全系数Ko=1.300"},
};

std::string OnlyMessage() {
  std::string all;
  for (const JsMessage& m : MessageLog()) all += std::string(m.text);
  ClearMessageLog();
  return all;
}

TEST(AnchorDesign, StopMessagesFollowTheSurfaceAndItsFactor) {
  for (const StopCase& c : kStops) {
    CSlipcalData_DengHou d;
    d.m_nMuBiao = 2;
    d.m_nHuaMian = c.shape;
    d.m_nYuanHuMuBiao = c.arcTarget;
    d.m_nZhiXianMuBiao = c.lineTarget;
    d.m_nZheXianMuBiao = c.polyTarget;
    d.m_fK = c.k;
    d.m_fKo = 1.3f;
    ClearMessageLog();
    EXPECT_EQ(d.CheckZiRanAnQuan(), c.check) << c.name;
    EXPECT_EQ(OnlyMessage(), c.checkText) << c.name;
    EXPECT_EQ(d.ReportZiRanAnQuan(0), 101) << c.name;
    EXPECT_EQ(OnlyMessage(), c.reportText) << c.name;
    EXPECT_EQ(d.ReportMaoGanWuJiao(), 101) << c.name;
    EXPECT_EQ(OnlyMessage(), c.missText) << c.name;
  }
}

TEST(AnchorDesign, BarDiametersAreLeftToGeotextileOnly) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiShu = 2;
  d.m_nJinDaiLeiXing = 0;
  EXPECT_EQ(d.CalcGangJinZhiJing(), 0);
  d.m_nJinDaiLeiXing = 1;
  EXPECT_EQ(d.CalcGangJinZhiJing(), 1);
  d.m_nJinDaiLeiXing = 0;
  d.m_nJinDaiShu = 0;
  EXPECT_EQ(d.CalcGangJinZhiJing(), 1);
}

}  // namespace
