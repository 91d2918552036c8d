// The simple dam: outline, working water, phreatic line, the dam at a fill
// height, mirroring, the result list and the "*.ZQDF" file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "items/SimpleDamData.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

namespace {

std::string Fixture(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

struct BoxRecorder {
  std::vector<std::string> texts;
  MessageBoxHandler old;
  BoxRecorder() {
    old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.emplace_back(text.GetString());
      return IDOK;
    });
  }
  ~BoxRecorder() { SetMessageBoxHandler(old); }
};

TEST(SimpleDamGeometry, DefaultOutline) {
  CSimpleDamData dam;
  float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
  ASSERT_EQ(dam.GetOutlinePoints(xs, ys, 0), 6);
  const float ex[6] = {0, 12, 18, 30, 50, 66}, ey[6] = {0, 8, 8, 18.7f, 18.7f, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(xs[i], ex[i], 1e-4) << i;
    EXPECT_NEAR(ys[i], ey[i], 1e-4) << i;
  }
  EXPECT_FLOAT_EQ(dam.SlopeWidth(), 30.0f);
  EXPECT_FLOAT_EQ(dam.SlopeWidthRight(), 16.0f);
  EXPECT_FLOAT_EQ(dam.BaseWidth(), 66.0f);
  EXPECT_FALSE(dam.IsRoadItem());
}

TEST(SimpleDamGeometry, FitSlopesToHeight) {
  CSimpleDamData dam;
  dam.m_fEmbHeight = 20.0f;
  dam.FitSlopesToHeight();
  EXPECT_FLOAT_EQ(dam.m_aLeftSlope[2].dy, 12.0f);
  EXPECT_FLOAT_EQ(dam.m_aRightSlope[0].dy, 20.0f);
}

struct WaterCase {
  float left, right;
  float xl, yl, xr, yr;
};

class SimpleDamWater : public ::testing::TestWithParam<WaterCase> {};

TEST_P(SimpleDamWater, LevelsMeetTheOutline) {
  const WaterCase& c = GetParam();
  CSimpleDamData dam;
  dam.m_fLeftWaterLevel = c.left;
  dam.m_fRightWaterLevel = c.right;
  float x[2], y[2];
  dam.GetWaterLevels(x, y);
  EXPECT_NEAR(x[0], c.xl, 1e-3);
  EXPECT_NEAR(y[0], c.yl, 1e-4);
  EXPECT_NEAR(x[1], c.xr, 1e-3);
  EXPECT_NEAR(y[1], c.yr, 1e-4);
}

// Left slope (0,0)-(12,8)-(18,8)-(30,18.7); right slope (50,18.7)-(66,0).
const WaterCase kWaterCases[] = {
    {14.0f, 8.0f, 18 + 12 * 6 / 10.7f, 14.0f, 66 - 16 * 8 / 18.7f, 8.0f},
    {25.0f, 30.0f, 30.0f, 18.7f, 50.0f, 18.7f},  // above H: the crest ends
    {-1.0f, -2.0f, 0.0f, 0.0f, 66.0f, 0.0f},     // negative: the toes
    {4.0f, 18.7f, 6.0f, 4.0f, 50.0f, 18.7f},
};

INSTANTIATE_TEST_SUITE_P(Cases, SimpleDamWater, ::testing::ValuesIn(kWaterCases));

TEST(SimpleDamWater, PhreaticLineClosesBetweenTheLevels) {
  CSimpleDamData dam;
  dam.SetWaterLineStart();
  dam.NormaliseWaterLine();
  float x[2], y[2];
  dam.GetWaterLevels(x, y);
  float sx = dam.m_fPhreaticX0, sy = dam.m_fPhreaticY0;
  for (int i = 0; i < dam.m_nPhreaticCount; ++i) {
    sx += dam.m_aPhreatic[i].dx;
    sy += dam.m_aPhreatic[i].dy;
    EXPECT_LE(dam.m_aPhreatic[i].dy, 0.0f) << i;  // left level higher: heights negative
  }
  EXPECT_NEAR(sx, x[1], 1e-3);
  EXPECT_NEAR(sy, y[1], 1e-4);

  // Equal levels keep the signs and only close the line.
  dam.m_fRightWaterLevel = dam.m_fLeftWaterLevel;
  dam.m_aPhreatic[0].dy = 0.5f;
  dam.NormaliseWaterLine();
  EXPECT_FLOAT_EQ(dam.m_aPhreatic[0].dy, 0.5f);
}

TEST(SimpleDamWater, WaterLevelAlongTheSection) {
  CSimpleDamData dam;
  EXPECT_FLOAT_EQ(dam.WaterLevel(20.0f), -dam.m_fWaterDepth);
  dam.m_bWorkingWater = 1;
  dam.m_fLeftWaterLevel = 10.0f;
  dam.m_fRightWaterLevel = 4.0f;
  dam.m_bPhreaticAutoSign = 0;
  dam.m_nPhreaticCount = 3;
  dam.m_aPhreatic[0] = PhreaticSegment(10.0f, 0.0f);
  dam.m_aPhreatic[1] = PhreaticSegment(0.0f, -4.0f);  // a vertical step
  dam.m_aPhreatic[2] = PhreaticSegment(10.0f, -2.0f);
  dam.SetWaterLineStart();
  const float x0 = dam.m_fPhreaticX0;
  float x[2], y[2];
  dam.GetWaterLevels(x, y);
  EXPECT_FLOAT_EQ(dam.WaterLevel(x[0] - 1), 10.0f);
  EXPECT_FLOAT_EQ(dam.WaterLevel(x[1] + 1), 4.0f);
  EXPECT_NEAR(dam.WaterLevel(x0 + 5), 10.0f, 1e-4);
  EXPECT_NEAR(dam.WaterLevel(x0 + 10), 8.0f, 1e-4);  // mid-height of the step
  EXPECT_NEAR(dam.WaterLevel(x0 + 15), 5.0f, 1e-4);
}

TEST(SimpleDamHeight, FullHeightScalesTheSlopes) {
  CSimpleDamData item;
  std::unique_ptr<CSoftSoilData> copyBase(item.MakeCalcCopy());
  auto* copy = dynamic_cast<CSimpleDamData*>(copyBase.get());
  ASSERT_TRUE(copy);
  ASSERT_EQ(MakeItemAtHeight_SimpleDam(&item, copy, 18.7f, 0.5f), 1);
  const float r = 1 + 0.5f / 18.7f;
  EXPECT_FLOAT_EQ(copy->m_fEmbHeight, 19.2f);
  EXPECT_EQ(copy->m_nLeftSlopeCount, 3);
  EXPECT_NEAR(copy->m_aLeftSlope[2].dy, 10.7f * r, 1e-4);
  EXPECT_NEAR(copy->m_aEmbLayers[2].m_fThick, 1.2f * r, 1e-4);
  EXPECT_EQ(copy->m_nSurchargeCount, 1);
  EXPECT_FLOAT_EQ(copy->m_fTopWidth, 20.0f);
}

TEST(SimpleDamHeight, PartHeightCutsTheSlopes) {
  CSimpleDamData item;
  std::unique_ptr<CSoftSoilData> copyBase(item.MakeCalcCopy());
  auto* copy = dynamic_cast<CSimpleDamData*>(copyBase.get());
  ASSERT_EQ(MakeItemAtHeight_SimpleDam(&item, copy, 8.0f, 0.0f), 1);
  // At 8 m the left slope meets the level on its berm: the walk stops at the
  // berm's start with a segment of no height; the right side is cut at x = 66 - 16 * 8 / 18.7.
  EXPECT_FLOAT_EQ(copy->m_fEmbHeight, 8.0f);
  EXPECT_EQ(copy->m_nLeftSlopeCount, 1);
  EXPECT_NEAR(copy->m_aLeftSlope[0].dx, 12.0f, 1e-4);
  EXPECT_NEAR(copy->m_aLeftSlope[0].dy, 8.0f, 1e-4);
  EXPECT_EQ(copy->m_nRightSlopeCount, 1);
  EXPECT_NEAR(copy->m_aRightSlope[0].dx, 16 * 8 / 18.7f, 1e-3);
  EXPECT_NEAR(copy->m_fTopWidth, (66 - 16 * 8 / 18.7f) - 12, 1e-3);
  EXPECT_EQ(copy->m_nSurchargeCount, 0);
  EXPECT_NEAR(copy->BaseWidth(), 66.0f, 1e-3);  // the toes stay

  std::unique_ptr<CSoftSoilData> zero(item.MakeCalcCopy());
  MakeItemAtHeight_SimpleDam(&item, zero.get(), 0.0f, 0.3f);
  EXPECT_FLOAT_EQ(zero->m_aEmbLayers[0].m_fThick, 4.2f);  // ratio 1 at h = 0
}

TEST(SimpleDamMirror, TwiceGivesTheItemBack) {
  CSimpleDamData dam;
  dam.m_aSurcharges[0].m_fOffset = 2.0f;
  dam.m_bDrains = 1;
  dam.m_fDrainStartX = 3.0f;
  dam.m_aDrainZones[0].m_fWidth = 40.0f;
  dam.m_nBoreholeCount = 2;
  dam.m_fBoreholeX[1] = 20.0f;
  dam.m_aGroundLayers[0].m_fBoreThick[0] = 5.0f;
  dam.m_aGroundLayers[0].m_fBoreThick[1] = 7.0f;
  CSimpleDamData once, twice;
  MirrorSimpleDamData(&dam, &once);
  EXPECT_EQ(once.m_nLeftSlopeCount, 1);
  EXPECT_FLOAT_EQ(once.m_fLeftWaterLevel, 8.0f);
  EXPECT_FLOAT_EQ(once.m_aSurcharges[0].m_fOffset, 6.0f);  // reflected on the crest
  EXPECT_FLOAT_EQ(once.m_fDrainStartX, 66.0f - 43.0f);
  EXPECT_FLOAT_EQ(once.m_fBoreholeX[0], 46.0f);
  EXPECT_FLOAT_EQ(once.m_aGroundLayers[0].m_fBoreThick[0], 7.0f);
  MirrorSimpleDamData(&once, &twice);
  EXPECT_EQ(twice.m_nLeftSlopeCount, 3);
  EXPECT_FLOAT_EQ(twice.m_aLeftSlope[2].dy, 10.7f);
  EXPECT_FLOAT_EQ(twice.m_fLeftWaterLevel, 14.0f);
  EXPECT_FLOAT_EQ(twice.m_aSurcharges[0].m_fOffset, 2.0f);
  EXPECT_FLOAT_EQ(twice.m_fDrainStartX, 3.0f);
  EXPECT_FLOAT_EQ(twice.m_fBoreholeX[1], 20.0f);
  EXPECT_FLOAT_EQ(twice.m_aGroundLayers[0].m_fBoreThick[1], 7.0f);
}

TEST(SimpleDamSketch, WaterLinesOnlyWhenAsked) {
  CSimpleDamData dam;
  dam.m_nBoreholeCount = 3;
  CBase_SGT dry, wet;
  dam.DrawSketch(&dry, 0);
  EXPECT_EQ(dam.m_nBoreholeCount, 1);
  EXPECT_EQ(dry.FindText("14.000"), nullptr);
  dam.DrawSketch(&wet, 1);
  EXPECT_NE(wet.FindText("14.000"), nullptr);  // the left working level
  EXPECT_NE(wet.FindText("8.000"), nullptr);
  // Each of the six phreatic segments brings its line and three marks.
  EXPECT_GE(wet.GetEntityCount() - dry.GetEntityCount(), 6 * 4 + 4);
  EXPECT_EQ(wet.GetEnvDepth(), 0);
}

struct ResultCase {
  const char* name;
  int stabilityFlag;   // surcharge counted in the stability
  int stabAtSurcharge;
  float fillMonths;
  int count;
  int waterEntry;      // index of "堤坝工作水位稳定图"
  int surchargeEntry;  // index of "施加超载时的稳定图", -1 none
};

class SimpleDamResults : public ::testing::TestWithParam<ResultCase> {};

TEST_P(SimpleDamResults, List) {
  const ResultCase& c = GetParam();
  CSimpleDamData dam;
  dam.m_aSurcharges[0].m_bStability = c.stabilityFlag;
  dam.m_bStabAtSurcharge = c.stabAtSurcharge;
  dam.m_fFillMonths = c.fillMonths;
  dam.m_fSurchargeInterval = 1.0f;
  ASSERT_EQ(dam.SetResultFiles("&ZQ_0007"), 1);
  ASSERT_EQ(dam.GetResultNum(), c.count);
  EXPECT_EQ(std::string(dam.GetResultTitle(c.waterEntry)), "堤坝工作水位稳定图");
  if (c.surchargeEntry >= 0) {
    EXPECT_EQ(std::string(dam.GetResultTitle(c.surchargeEntry)), "施加超载时的稳定图");
  }
  CString dxf;
  dxf.Format("&ZQ_0007_ZQ_WD_%d.DXF", c.waterEntry - 5);
  EXPECT_EQ(std::string(dam.GetDxfFileName(c.waterEntry)), std::string(dxf));
  EXPECT_EQ(std::string(dam.GetDxfFileName(c.count - 1)), "&ZQ_0007_CJ4_JT.DXF");
  EXPECT_EQ(std::string(dam.GetDxfFileName(4)), "&ZQ_0007_CJ6_JT.DXF");
  EXPECT_EQ(std::string(dam.GetRtfFileName(c.count - 1)), "&ZQ_0007_ZQ.RTF");
}

const ResultCase kResultCases[] = {
    {"NoSurchargeStability", 0, 1, 2.0f, 11, 8, -1},
    {"SurchargesNotChecked", 1, 0, 2.0f, 11, 8, -1},
    {"FilledBeforeSurcharges", 1, 1, 0.5f, 12, 8, 9},
    {"FilledAfterSurcharges", 1, 1, 2.0f, 12, 9, 8},
};

INSTANTIATE_TEST_SUITE_P(Cases, SimpleDamResults, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the *.ZQDF file ------------------------------------------------------------

TEST(SimpleDamFile, DefaultRoundTripsByteForByte) {
  suite_test::TempDir dir("zqdf");
  CSimpleDamData dam;
  dam.m_aLeftSlope[1].further[3] = 7.25f;
  ASSERT_EQ(dam.SaveFile(dir.File("a.ZQDF").c_str()), 1);
  const std::string first = suite_test::ReadFile(dir.File("a.ZQDF"));
  EXPECT_EQ(first.rfind("DiFang_V40", 0), 0u);
  EXPECT_NE(first.find("\n3,1,14.000000,8.000000,2.000000,1\n6,0.000000,0.500000,1,1\n8.000000,-0.500000\n"),
            std::string::npos);

  CSimpleDamData read;
  read.m_nPhreaticCount = 1;
  read.m_nLeftSlopeCount = 1;
  ASSERT_EQ(read.LoadFile(dir.File("a.ZQDF").c_str()), 1);
  EXPECT_EQ(read.m_nPhreaticCount, 6);
  EXPECT_EQ(read.m_nLeftSlopeCount, 3);
  EXPECT_FLOAT_EQ(read.m_aLeftSlope[1].further[3], 7.25f);
  ASSERT_EQ(read.SaveFile(dir.File("b.ZQDF").c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("b.ZQDF")), first);
}

TEST(SimpleDamFile, OlderFileWithoutPhreaticBlock) {
  CSimpleDamData dam;
  dam.m_nPhreaticCount = 2;
  dam.m_fPhreaticY0 = 4.5f;
  dam.m_bBerm = 1;
  dam.m_bFlyAsh = 1;
  ASSERT_EQ(dam.LoadFile(Fixture("zqdf_v20_no_phreatic.ZQDF").c_str()), 1);
  EXPECT_EQ(dam.m_nPhreaticCount, 2);
  EXPECT_FLOAT_EQ(dam.m_fPhreaticY0, 4.5f);
  EXPECT_EQ(dam.m_nLeftSlopeCount, 2);
  EXPECT_FLOAT_EQ(dam.m_aLeftSlope[1].dx, 14.5f);
  EXPECT_EQ(dam.m_bBerm, 0);
  EXPECT_EQ(dam.m_bFlyAsh, 0);
}

TEST(SimpleDamFile, SlopeCountsAreLimited) {
  // A left count of 30 reads 25 segment lines; the right segment follows them.
  CSimpleDamData dam;
  ASSERT_EQ(dam.LoadFile(Fixture("zqdf_left_count_30.ZQDF").c_str()), 1);
  EXPECT_EQ(dam.m_nLeftSlopeCount, kMaxSlopeSegments);
  EXPECT_FLOAT_EQ(dam.m_aRightSlope[0].dx, 16.0f);
}

TEST(SimpleDamFile, DamagedFilesAreRefused) {
  suite_test::TempDir dir("zqdf");
  CSimpleDamData good;
  good.SaveFile(dir.File("good.ZQDF").c_str());
  const std::string bytes = suite_test::ReadFile(dir.File("good.ZQDF"));
  const size_t dam = bytes.find("\n3,1,14.000000");
  ASSERT_NE(dam, std::string::npos);
  std::string manyPhreatic = bytes;
  manyPhreatic.replace(manyPhreatic.find("\n6,0.000000,0.500000"), 2, "\n121");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut in the dam section", bytes.substr(0, dam + 60)},
      {"foreign", "RuanTie_V40\n" + bytes.substr(bytes.find('\n') + 1)},
      {"121 phreatic segments", manyPhreatic},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File("bad.ZQDF");
    suite_test::WriteFile(path, c.bytes);
    CSimpleDamData d;
    d.m_fLeftWaterLevel = 3.0f;
    BoxRecorder boxes;
    EXPECT_EQ(d.LoadFile(path.c_str()), 0) << c.name;
    ASSERT_EQ(boxes.texts.size(), 1u) << c.name;
    EXPECT_EQ(boxes.texts[0], "文件内容错误 !");
    EXPECT_FLOAT_EQ(d.m_fLeftWaterLevel, 3.0f) << c.name;
  }
}

}  // namespace
