// File lines of the slope records: the short and old forms, the markers that
// announce optional lines and the clamps on reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "slopemodel/SlipcalRecords.h"

namespace {

// An in-memory file holding the text.
FILE* Text(const std::string& s) {
  FILE* fp = tmpfile();
  fputs(s.c_str(), fp);
  rewind(fp);
  return fp;
}

std::string Remaining(FILE* fp) {
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, fp)) out += buf;
  return out;
}

TEST(SlopeRecords, SegmentCountAboveTenTakesTenSurchargesAndNothingMore) {
  std::string text = "3.0,4.0,15\n";
  for (int i = 0; i < 10; ++i) text += std::to_string(i) + ".5,1,20,30,270,1,2\n";
  text += "next\n";
  FILE* fp = Text(text);
  CWDPoXian seg;
  ASSERT_EQ(seg.LoadData(fp), 1);
  EXPECT_EQ(seg.m_nChaoZaiShu, 10);
  EXPECT_FLOAT_EQ(seg.m_ChaoZai[9].m_fJuLi, 9.5f);
  EXPECT_EQ(Remaining(fp), "next\n");
  fclose(fp);

  seg.m_nChaoZaiShu = 12;
  FILE* out = tmpfile();
  seg.SaveData(out);
  rewind(out);
  CWDPoXian back;
  ASSERT_EQ(back.LoadData(out), 1);
  EXPECT_EQ(back.m_nChaoZaiShu, 10);
  EXPECT_EQ(Remaining(out), "");
  fclose(out);
}

struct StripCase {
  const char* name;
  std::string text;
  float diameter;      // read anchorage diameter
  float factor;        // strip force factor from line 2
  float reserve4;      // from line 3
  std::string rest;    // what the reader leaves
};

class StripLines : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripLines, MarkersDecideWhichLinesAreRead) {
  const StripCase& c = GetParam();
  FILE* fp = Text(c.text);
  CWDMaoGan s;
  ASSERT_EQ(s.LoadData(fp), 1);
  EXPECT_NEAR(s.m_fMaoGuZhiJing, c.diameter, 1e-5f);
  EXPECT_FLOAT_EQ(s.m_fLiTiaoZheng, c.factor);
  EXPECT_FLOAT_EQ(s.m_fBaoLiu4, c.reserve4);
  EXPECT_EQ(Remaining(fp), c.rest);
  fclose(fp);
}

const StripCase kStripCases[] = {
    // An old line holds a perimeter: 0.4 m round is 0.12732 m across.
    {"Old", "3,1,12,15,100,6,0.4,40\nA\n", 0.12732f, 1.0f, 2100.0f, "A\n"},
    {"NoThirdLine", "3,1,12,15,100,6,0.15,40,1,0,1182\n0.8,5,0,0.5\nA\n", 0.15f, 0.8f, 2100.0f, "A\n"},
    {"Current", "3,1,12,15,100,6,0.15,40,1,22,1182\n0.8,5,0,0.5\n1,7,2\nA\n", 0.15f, 0.8f, 7.0f, "A\n"},
};
INSTANTIATE_TEST_SUITE_P(Variants, StripLines, ::testing::ValuesIn(kStripCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlopeRecords, TinySurchargeHeightReadsAsZeroAndRiseIsHalfTheChord) {
  CWDChaoZai q;
  q.m_fGaoDu = 0.000001f;
  FILE* fp = tmpfile();
  q.SaveData(fp);
  rewind(fp);
  CWDChaoZai back;
  back.LoadData(fp);
  fclose(fp);
  EXPECT_EQ(back.m_fGaoDu, 0.0f);

  CWDHuaMianXianDuan s;
  s.m_fDx = 3.0f;
  s.m_fDy = 4.0f;
  s.m_fShiGao = 10.0f;
  s.ClampShiGao();
  EXPECT_FLOAT_EQ(s.m_fShiGao, 2.5f);
}

TEST(SlopeRecords, RecordsCutShortReportTheEndOfTheFile) {
  FILE* fp = Text("3.0,4.0,2\n1,2,50,50,270,0,3.2\n");
  CWDPoXian seg;
  EXPECT_EQ(seg.LoadData(fp), 0);
  fclose(fp);
  fp = Text("3,1,12,15,100,6,0.15,40,1,22,1182\n");
  CWDMaoGan strip;
  EXPECT_EQ(strip.LoadData(fp), 0);
  fclose(fp);
}

TEST(SlopeRecords, RegionVertexCountBeyondItsListIsBoundedAndShortRegionLinesStop) {
  // Third vertex line without markers: no further vertex lines, no bond line.
  std::string text = "500,18,20,10,25,0.1\n";
  text += "1,2,3,4,5,6,7,8,9,10\n11,12,13,14,15,16,17,18,19,20\n21,22,23,24,25,26,27,28,29,30\nA\n";
  FILE* fp = Text(text);
  CFZTuCeng r;
  r.m_fNianJieQiangDu = 77.0f;
  ASSERT_EQ(r.LoadData(fp, 0), 1);
  EXPECT_EQ(r.m_nDingDianShu, CFZTuCeng::kMaxDingDian);
  EXPECT_EQ(r.m_nDingDian[29], 30);
  EXPECT_FLOAT_EQ(r.m_fNianJieQiangDu, 77.0f);
  // The strength pair stands for the under-water and vane values too.
  EXPECT_FLOAT_EQ(r.m_fC_Shui, 10.0f);
  EXPECT_FLOAT_EQ(r.m_fTao, 10.0f);
  EXPECT_EQ(Remaining(fp), "A\n");
  fclose(fp);
}

// A soil line that announces no strength lines (or ends before the count)
// holds one pair, c = 12 and phi = 28: the under-water and vane values are
// taken from it, the vane increases from the angle. A negative count reads no
// line and leaves them as they were (7 here).
struct PairOnlyCase {
  const char* name;
  std::string text;
  bool copied;
};

template <class Soil>
void ExpectPairOnly(const PairOnlyCase& k, Soil s, int (*load)(Soil&, FILE*)) {
  s.m_fC_Shui = s.m_fTao = s.m_fTao_Shui = 7.0f;
  s.m_fFai_Shui = s.m_fZengZhang = s.m_fZengZhang_Shui = 7.0f;
  FILE* fp = Text(k.text + "A\n");
  ASSERT_EQ(load(s, fp), 1) << k.name;
  const float c = k.copied ? 12.0f : 7.0f, f = k.copied ? 28.0f : 7.0f;
  EXPECT_FLOAT_EQ(s.m_fC_Shui, c) << k.name;
  EXPECT_FLOAT_EQ(s.m_fTao, c) << k.name;
  EXPECT_FLOAT_EQ(s.m_fTao_Shui, c) << k.name;
  EXPECT_FLOAT_EQ(s.m_fFai_Shui, f) << k.name;
  EXPECT_FLOAT_EQ(s.m_fZengZhang, f) << k.name;
  EXPECT_FLOAT_EQ(s.m_fZengZhang_Shui, f) << k.name;
  EXPECT_EQ(Remaining(fp), "A\n") << k.name << ": no strength or bond line is read";
  fclose(fp);
}

TEST(SlopeRecords, SoilLineWithoutStrengthLinesTakesEveryStrengthFromItsPair) {
  const std::string vertices = "1,2,3,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0,0,0\n";
  auto layer = +[](CWDTuCeng& s, FILE* fp) { return s.LoadData(fp); };
  auto def = +[](CWDQingXieTuCeng& s, FILE* fp) { return s.LoadData(fp); };
  auto region = +[](CFZTuCeng& s, FILE* fp) { return s.LoadData(fp, 0); };
  ExpectPairOnly<CWDTuCeng>({"layer, line ends", "2.5,18,20,12,28,0.1\n", true}, CWDTuCeng(), layer);
  ExpectPairOnly<CWDTuCeng>({"layer, count 0", "2.5,18,20,12,28,0.1,0,0\n", true}, CWDTuCeng(), layer);
  ExpectPairOnly<CWDTuCeng>({"layer, count -1", "2.5,18,20,12,28,0.1,-1,0\n", false}, CWDTuCeng(), layer);
  ExpectPairOnly<CWDQingXieTuCeng>({"definition, line ends", "2,18,20,12,28,3,0.1\n", true}, CWDQingXieTuCeng(),
                                   def);
  ExpectPairOnly<CWDQingXieTuCeng>({"definition, count 0", "2,18,20,12,28,3,0.1,0,0\n", true},
                                   CWDQingXieTuCeng(), def);
  ExpectPairOnly<CFZTuCeng>({"region, line ends", "3,18,20,12,28,0.1\n" + vertices, true}, CFZTuCeng(), region);
  ExpectPairOnly<CFZTuCeng>({"region, count 0", "3,18,20,12,28,0.1,0\n" + vertices, true}, CFZTuCeng(), region);
}

// The markers after the thirtieth vertex decide how many vertex lines follow
// (27 for the 300-vertex layout, 7 for the older 100-vertex one, none without
// continuation) and whether the bond line does. Each further vertex line here
// holds its own line number; vertices past what is read keep -9.
struct RegionMarkerCase {
  const char* markers;
  int rows;  // further vertex lines read
  bool bond;
};

TEST(SlopeRecords, RegionMarkersDecideTheVertexAndBondLines) {
  const RegionMarkerCase cases[] = {
      {",1,2,22", 27, true}, {",1,1,22", 7, true}, {",0,2,22", 0, true}, {",1,2,0", 27, false}, {",1,0,0", 7, false}};
  for (const auto& k : cases) {
    std::string text = "40,18,20,10,25,0.1,0\n";
    for (int row = 0; row < 3; ++row) text += "0,0,0,0,0,0,0,0,0,0" + std::string(row == 2 ? k.markers : "") + "\n";
    for (int row = 3; row < 3 + k.rows; ++row) {
      for (int i = 0; i < 10; ++i) text += (i ? "," : "") + std::to_string(row);
      text += "\n";
    }
    if (k.bond) text += "55.5\n";
    text += "A\n";
    CFZTuCeng r;
    std::fill(std::begin(r.m_nDingDian), std::end(r.m_nDingDian), -9);
    FILE* fp = Text(text);
    ASSERT_EQ(r.LoadData(fp, 0), 1) << k.markers;
    EXPECT_EQ(Remaining(fp), "A\n") << k.markers;
    fclose(fp);
    EXPECT_EQ(r.m_nDingDian[29], 0) << k.markers;
    EXPECT_EQ(r.m_nDingDian[30], k.rows ? 3 : -9) << k.markers;
    EXPECT_EQ(r.m_nDingDian[99], k.rows ? 9 : -9) << k.markers;
    EXPECT_EQ(r.m_nDingDian[100], k.rows == 27 ? 10 : -9) << k.markers;
    EXPECT_EQ(r.m_nDingDian[299], k.rows == 27 ? 29 : -9) << k.markers;
    EXPECT_FLOAT_EQ(r.m_fNianJieQiangDu, k.bond ? 55.5f : 120.0f) << k.markers;
  }
}

TEST(SlopeRecords, RegionWrittenWholeReadsBackAndChoosesItsStrength) {
  CFZTuCeng r;
  r.m_nDingDianShu = 4;
  r.m_nDingDian[0] = 1;
  r.m_nDingDian[1] = 2;
  r.m_nDingDian[2] = 0;
  r.m_nDingDian[3] = -1;
  r.m_nDingDian[299] = 5;
  r.m_fNianJieQiangDu = 88.0f;
  FILE* fp = tmpfile();
  r.SaveData(fp);
  rewind(fp);
  int lines = 0;
  char buf[512];
  while (fgets(buf, sizeof buf, fp)) ++lines;
  EXPECT_EQ(lines, 34);  // three soil lines, thirty vertex lines, the bond line
  rewind(fp);
  CFZTuCeng back;
  ASSERT_EQ(back.LoadData(fp, 0), 1);
  fclose(fp);
  EXPECT_EQ(back.m_nDingDian[299], 5);
  EXPECT_FLOAT_EQ(back.m_fNianJieQiangDu, 88.0f);

  // A vane region: tau + depth × increase, no friction, whatever the model.
  CFZTuCeng v;
  v.m_nQiangDuLeiXing = 1;
  v.m_nZuHeQiangDu = 1;
  v.m_fZengZhang = 3.0f;
  float c = 0, f = 0;
  v.GetCFai(&c, &f, 100.0f, 2.0f, 0, 1);
  EXPECT_FLOAT_EQ(c, 35.0f + 6.0f);
  EXPECT_EQ(f, 0.0f);
  // Equal envelopes give the second pair; without the switch the first applies.
  CFZTuCeng m;
  m.m_nZuHeQiangDu = 1;
  m.m_fC = m.m_fC1 = 20.0f;
  m.m_fFai = m.m_fFai1 = 25.0f;
  m.GetCFai(&c, &f, 50.0f, 0.0f, 0, 1);
  EXPECT_FLOAT_EQ(c, m.m_fC1);
  m.m_fC1 = 5.0f;
  m.GetCFai(&c, &f, 50.0f, 0.0f, 0, 0);
  EXPECT_FLOAT_EQ(c, 20.0f);
}

}  // namespace
