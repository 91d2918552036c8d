// The repair item's file, its pile kinds and the rules that keep its counts
// and geometry sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mender/repair_calc.h"
#include "mender/repair_item.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

namespace {

// Keeps what stands before each '\n' and drops text after the last one: "a\nb" gives only "a". A
// file that ends in a newline comes back unchanged through Join(Lines(text)), so an edited copy
// differs only in the lines a test touched.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  return out;
}

// Ends every line with a newline, the last one too, because Lines would lose a last line without
// it.
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// Fills one item with marked values, saves it, loads the file into a second item and compares the
// two. A member added to the file should get a value here that differs from the constructor's, or
// a loss on reading would not show.
TEST(MenderFile, RoundTripKeepsEveryStoredMember) {
  TempDir dir;
  CRepairItem a;
  a.m_nJiSuanMuBiao = 1, a.m_nSheJiMuBiao = 2, a.m_nYanSuanMuBiao = 4, a.m_fZongXiangChangDu = 321.5f;
  a.m_fGama = 18.5f, a.m_nDiZhen = 2, a.m_fMaxC = 77, a.m_nJingShuiYaLi = 1;
  a.m_PoMian[2].m_fC = 33, a.m_PoMian[2].m_fPhi = 44;  // stored with slope segments too
  a.m_PoMian[1].m_nLiNum = 2;
  a.m_PoMian[1].m_Li[1].m_fJuLi = 1.5f, a.m_PoMian[1].m_Li[1].m_fPx = -20, a.m_PoMian[1].m_Li[1].m_fPy = 120;
  a.m_nTuCengNum = 3, a.m_fTuCengGama[2] = 20.5f, a.m_fTuCengK[1] = 7;
  a.m_fFaHuiXiShu[19] = 0.25f;
  a.m_nZhuangZhongNum = 2, a.m_Zhuang[1].m_nCaiLiao = 1, a.m_Zhuang[1].m_fChiCun1 = 43;
  a.m_fFanYaGamaSat = 23.5f, a.m_FanYaX0.m_fStep = 0.5f;
  a.m_fShuaFangBaoLiu = 12.5f, a.m_nShuaFangNum = 3, a.m_ShuaFang[2].m_fDx = 4;
  a.m_ShuaFangY.m_fMax = 24;
  a.SetFileName("例题一");
  const std::string path = dir.File("a.MQ");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  const std::vector<std::string> lines = Lines(ReadFile(path));
  EXPECT_EQ(lines[0].rfind("BIANPO_MENDER_V10", 0), 0u);
  CRepairItem b;
  // Gives b a value that is not in the file, so the 18.5 checked below can only have come from
  // LoadData.
  b.m_fGama = 1;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(b.m_nJiSuanMuBiao, 1);
  EXPECT_EQ(b.m_nSheJiMuBiao, 2);
  EXPECT_EQ(b.m_nYanSuanMuBiao, 4);
  EXPECT_FLOAT_EQ(b.m_fZongXiangChangDu, 321.5f);
  EXPECT_FLOAT_EQ(b.m_fGama, 18.5f);
  EXPECT_EQ(b.m_nDiZhen, 2);
  EXPECT_FLOAT_EQ(b.m_fMaxC, 77);
  EXPECT_EQ(b.m_nJingShuiYaLi, 1);
  EXPECT_FLOAT_EQ(b.m_PoMian[2].m_fC, 33);
  EXPECT_FLOAT_EQ(b.m_PoMian[2].m_fPhi, 44);
  EXPECT_EQ(b.m_PoMian[1].m_nLiNum, 2);
  EXPECT_FLOAT_EQ(b.m_PoMian[1].m_Li[1].m_fPx, -20);
  EXPECT_FLOAT_EQ(b.m_PoMian[1].m_Li[1].m_fPy, 120);
  EXPECT_EQ(b.m_nTuCengNum, 3);
  EXPECT_FLOAT_EQ(b.m_fTuCengGama[2], 20.5f);
  EXPECT_FLOAT_EQ(b.m_fTuCengK[1], 7);
  EXPECT_FLOAT_EQ(b.m_fFaHuiXiShu[19], 0.25f);
  EXPECT_EQ(b.m_nZhuangZhongNum, 2);
  EXPECT_EQ(b.m_Zhuang[1].m_nCaiLiao, 1);
  EXPECT_FLOAT_EQ(b.m_Zhuang[1].m_fChiCun1, 43);
  EXPECT_FLOAT_EQ(b.m_fFanYaGamaSat, 23.5f);
  EXPECT_FLOAT_EQ(b.m_FanYaX0.m_fStep, 0.5f);
  EXPECT_FLOAT_EQ(b.m_fShuaFangBaoLiu, 12.5f);
  EXPECT_EQ(b.m_nShuaFangNum, 3);
  EXPECT_FLOAT_EQ(b.m_ShuaFang[2].m_fDx, 4);
  EXPECT_FLOAT_EQ(b.m_ShuaFangY.m_fMax, 24);
  EXPECT_EQ(b.GetResultNum(), 3);
  // The name was set on a only and the file is called a.MQ, so b can know it only from the file's
  // contents.
  EXPECT_EQ(std::string(b.GetDxfFileName(2).GetString()), "例题一_MNDR_SYXHL.DXF");
  // The row-factor line holds all 20 values whatever the row count.
  size_t commas = 0;
  // Each match overwrites the count, so the last line that is longer than 20 characters and ends
  // in a comma decides. A comma follows every value there, so 20 commas mean 20 values.
  for (const auto& l : lines)
    if (l.size() > 20 && l.back() == ',') commas = std::count(l.begin(), l.end(), ',');
  EXPECT_EQ(commas, 20u);
  // Saving the read item again writes the same file.
  const std::string again = dir.File("b.MQ");
  // Compares whole files, which also covers stored members that have no check of their own above:
  // one that changed between reading and writing again makes the texts differ.
  ASSERT_EQ(b.SaveData(const_cast<char*>(again.c_str())), 1);
  EXPECT_EQ(ReadFile(again), ReadFile(path));
}

// Three failures run against one item: a wrong first line, a missing file and a file that stops
// early. LoadData returns 0 for each, and the 17 set beforehand must survive all of them.
TEST(MenderFile, ForeignOrCutFileLeavesTheItem) {
  TempDir dir;
  const std::string foreign = dir.File("f.MQ");
  WriteFile(foreign, "VAV_HPTL_V10\n1,2,3\n");
  CRepairItem it;
  it.m_fGama = 17;
  EXPECT_EQ(it.LoadData(const_cast<char*>(foreign.c_str())), 0);
  EXPECT_EQ(it.LoadData(const_cast<char*>(dir.File("none.MQ").c_str())), 0);
  const std::string good = dir.File("g.MQ");
  CRepairItem().SaveData(const_cast<char*>(good.c_str()));
  std::vector<std::string> lines = Lines(ReadFile(good));
  // Twelve lines reach just past the second of the nine slope records. The reader has then taken
  // the header, the counts and all slip records before it fails, so this tests that a half-read
  // file changes nothing in the item.
  lines.resize(12);
  WriteFile(dir.File("cut.MQ"), Join(lines));
  EXPECT_EQ(it.LoadData(const_cast<char*>(dir.File("cut.MQ").c_str())), 0);
  EXPECT_FLOAT_EQ(it.m_fGama, 17);
}

// The reader limits what it reads and keeps the limited counts, so that every
// later step of the calculation sees only records that exist.
TEST(MenderFile, CountsAreClampedAndStored) {
  TempDir dir;
  const std::string good = dir.File("g.MQ");
  CRepairItem().SaveData(const_cast<char*>(good.c_str()));
  const std::vector<std::string> lines = Lines(ReadFile(good));
  struct Case {
    const char* counts;  // slip, slope, water
    int slip, slope, water;
  } cases[] = {{"0,9,4", 0, 9, 4}, {"-3,9,4", 0, 9, 4}, {"6,9,-2", 6, 9, 0}, {"6,0,4", 6, 0, 4}};
  for (const Case& c : cases) {
    std::vector<std::string> edited = lines;
    // The count line keeps its starts; a count of 0 or below stands for no records in the file.
    edited[3] = std::string(c.counts) + edited[3].substr(edited[3].find(',', edited[3].find(',', edited[3].find(',') + 1) + 1));
    // The erased ranges must match the counts, or the reader would take one kind of record for
    // another. The two erasures below use offsets that include the 6 slip records; this holds
    // because no case drops slip records together with slope or water records.
    if (c.slip != 6) edited.erase(edited.begin() + 4, edited.begin() + 10);
    if (c.water == 0) edited.erase(edited.begin() + 4 + 6 + 9, edited.begin() + 4 + 6 + 9 + 4);
    if (c.slope == 0) edited.erase(edited.begin() + 4 + 6, edited.begin() + 4 + 6 + 9);
    const std::string path = dir.File("c.MQ");
    WriteFile(path, Join(edited));
    CRepairItem it;
    ASSERT_EQ(it.LoadData(const_cast<char*>(path.c_str())), 1) << c.counts;
    EXPECT_EQ(it.m_nHuaMianNum, c.slip) << c.counts;
    EXPECT_EQ(it.m_nPoMianNum, c.slope) << c.counts;
    EXPECT_EQ(it.m_nShuiMianNum, c.water) << c.counts;
    // With no slip or no slope segment there is no slide: refused, never calculated.
    if (c.slip == 0 || c.slope == 0) {
      // Loading accepts a count of 0; it is Run that refuses it, returning 0 with the reason in
      // m_strError.
      CRepairCalc calc;
      std::string report;
      EXPECT_EQ(calc.Run(it, report, "a.DXF"), 0) << c.counts;
      EXPECT_EQ(std::string(calc.m_strError.GetString()), c.slip == 0 ? "滑动面线段数应大于0 !" : "坡面线段数应大于0 !");
    }
  }
  // 150 slip segments said, 100 written: the first 100 are read and the count says 100.
  CRepairItem big;
  big.m_nHuaMianNum = 100;
  for (int i = 0; i < 100; ++i) big.m_HuaMian[i].m_fDx = 0.5f, big.m_HuaMian[i].m_fDy = 0.3f;
  // A second limit in the same file: 12 entries on one segment must read back as 10.
  big.m_HuaMian[0].m_nLiNum = 12;
  const std::string path = dir.File("big.MQ");
  // Raised only after the 100 segments are filled, so that the count claims more than there are
  // records.
  big.m_nHuaMianNum = 150;
  ASSERT_EQ(big.SaveData(const_cast<char*>(path.c_str())), 1);
  CRepairItem it;
  ASSERT_EQ(it.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(it.m_nHuaMianNum, 100);
  EXPECT_EQ(it.m_HuaMian[0].m_nLiNum, 10);
  // Finding the usual 9 slope segments shows that the reader stopped at the right line after the
  // slip records and did not take slope lines for slip segments.
  EXPECT_EQ(it.m_nPoMianNum, 9);
  CRepairCalc calc;
  float a, ab, ac;
  calc.CalcThrust(it, nullptr, a, ab, ac);  // reads nothing past the segments
}

// Rows, layers and cut segments are limited from above only: a count of 0
// reads back as 0 and no records, and the calculation that needs them refuses
// the item naming the field.
TEST(MenderFile, ZeroRowsLayersAndCutsReadBackAsNone) {
  TempDir dir;
  CRepairItem it;
  it.m_nZhuangPaiShu = 0, it.m_nTuCengNum = 0, it.m_nShuaFangNum = 0;
  const std::string path = dir.File("z.MQ");
  ASSERT_EQ(it.SaveData(const_cast<char*>(path.c_str())), 1);
  CRepairItem back;
  ASSERT_EQ(back.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(back.m_nZhuangPaiShu, 0);
  EXPECT_EQ(back.m_nTuCengNum, 0);
  EXPECT_EQ(back.m_nShuaFangNum, 0);
  // Each case sets the check target and the cut flag on a copy of the same item, in which layers
  // and cut segments are both 0. The message therefore tells which count the chosen calculation
  // needs: layers for check 2, cut segments for check 1 with the cut on.
  struct Case {
    int check, cut;
    const char* error;
  } cases[] = {{2, 0, "嵌入段土层数应大于0 !"}, {1, 1, "刷方线段数应大于0 !"}};
  for (const Case& c : cases) {
    CRepairItem run = back;
    run.m_nYanSuanMuBiao = c.check;
    run.m_nYouShuaFang = c.cut;
    CRepairCalc calc;
    std::string report;
    EXPECT_EQ(calc.Run(run, report, "a.DXF"), 0) << c.error;
    EXPECT_EQ(std::string(calc.m_strError.GetString()), c.error);
  }
  // No rows of piles: none to count, so none to pay for.
  CRepairItem rows = back;
  // Layers and cut segments get usable counts again, so the number of pile rows is the only 0 left
  // and Run must get through to its report.
  rows.m_nTuCengNum = 1, rows.m_nShuaFangNum = 2;
  rows.m_nYanSuanMuBiao = 0;
  CRepairCalc calc;
  std::string report;
  ASSERT_EQ(calc.Run(rows, report, "a.DXF"), 1);
  // The space before the 0 matters: without it a total such as 10 would match as well.
  EXPECT_NE(report.find("        共需要抗滑桩 0 根"), std::string::npos);
}

// Targets out of range are pulled to the nearest limit and the file still loads: 7 becomes 1, -1
// becomes 0 and 9 becomes 4. The options in the next test are refused instead.
TEST(MenderFile, TargetsAndOtherFlagsAreClampedOnReading) {
  TempDir dir;
  const std::string good = dir.File("g.MQ");
  CRepairItem().SaveData(const_cast<char*>(good.c_str()));
  std::vector<std::string> lines = Lines(ReadFile(good));
  lines[1] = "7,-1,9,500.000000";
  const std::string path = dir.File("t.MQ");
  WriteFile(path, Join(lines));
  CRepairItem it;
  ASSERT_EQ(it.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(it.m_nJiSuanMuBiao, 1);
  EXPECT_EQ(it.m_nSheJiMuBiao, 0);
  EXPECT_EQ(it.m_nYanSuanMuBiao, 4);
}

// An option outside its list is no item's: the file is refused as damaged,
// the field named, and the item keeps what it had (an earthquake of 5 is not
// read as intensity 9).
TEST(MenderFile, OptionOutsideItsListIsADamagedFile) {
  TempDir dir;
  const std::string good = dir.File("g.MQ");
  CRepairItem().SaveData(const_cast<char*>(good.c_str()));
  const std::vector<std::string> lines = Lines(ReadFile(good));
  ASSERT_EQ(lines[23].rfind("1,6.", 0), 0u) << lines[23];  // the pile line
  ASSERT_EQ(lines[27].rfind("0,1,50.", 0), 0u) << lines[27];  // pile kind 1
  // Both line and field count from 0, a field being the text between two commas.
  struct Case {
    size_t line, field;
    const char* value;
    const char* error;
  } cases[] = {{2, 7, "5", "地震烈度 = 5 不在可选范围(0~3)内"},
               {2, 7, "-1", "地震烈度 = -1 不在可选范围(0~3)内"},
               {23, 6, "3", "桩底支承条件 = 3 不在可选范围(0~2)内"},
               {23, 7, "-1", "计算方法 = -1 不在可选范围(0~2)内"},
               {23, 11, "4", "滑坡推力分布类型 = 4 不在可选范围(0~2)内"},
               {27, 10, "11", "第1种桩的混凝土强度等级 = 11 不在可选范围(0~10)内"}};
  for (const Case& c : cases) {
    std::vector<std::string> edited = lines;
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t comma; (comma = edited[c.line].find(',', start)) != std::string::npos; start = comma + 1)
      f.push_back(edited[c.line].substr(start, comma - start));
    // The last field has no comma after it, so the loop leaves it out and it is added here. A line
    // that ends in a comma yields an empty last field, and joining restores that comma.
    f.push_back(edited[c.line].substr(start));
    ASSERT_LT(c.field, f.size());
    f[c.field] = c.value;
    std::string joined;
    for (size_t i = 0; i < f.size(); ++i) joined += (i ? "," : "") + f[i];
    edited[c.line] = joined;
    const std::string path = dir.File("o.MQ");
    WriteFile(path, Join(edited));
    CRepairItem it;
    it.m_fGama = 17, it.m_nDiZhen = 2;
    EXPECT_EQ(it.LoadData(const_cast<char*>(path.c_str())), 0) << c.error;
    EXPECT_EQ(std::string(it.m_strLoadError.GetString()), c.error);
    EXPECT_FLOAT_EQ(it.m_fGama, 17) << c.error;
    EXPECT_EQ(it.m_nDiZhen, 2) << c.error;
  }
  // The file as written reads, and says nothing.
  CRepairItem it;
  EXPECT_EQ(it.LoadData(const_cast<char*>(good.c_str())), 1);
  EXPECT_TRUE(it.m_strLoadError.IsEmpty());
}

// The item starts with one pile kind, so the rail and the timber pile land at indexes 1 and 2. The
// third entry repeats the first and adds nothing, which gives 3 kinds in all.
TEST(MenderItem, PileKindsFromTheTestLibraryAreAddedOnce) {
  CRepairItem it;
  std::vector<RepairPileEntry> ticked(3);
  ticked[0].material = "钢轨", ticked[0].size = 43, ticked[0].length = 8, ticked[0].embed = 4,
  ticked[0].ultimate = 60, ticked[0].mean = 55;
  ticked[1].material = "木桩", ticked[1].size = 0.3f, ticked[1].length = 5, ticked[1].embed = 2, ticked[1].mean = 20;
  ticked[2] = ticked[0];
  it.AddPileKinds(ticked);
  ASSERT_EQ(it.m_nZhuangZhongNum, 3);
  EXPECT_EQ(it.m_Zhuang[1].m_nCaiLiao, 1);
  EXPECT_EQ(it.m_Zhuang[1].m_nJieMian, 2);
  EXPECT_FLOAT_EQ(it.m_Zhuang[1].m_fChiCun1, 43);
  // The bearing value comes from the entry's mean of 55, not from its ultimate of 60.
  EXPECT_FLOAT_EQ(it.m_Zhuang[1].m_fChengZaiLi, 55);
  EXPECT_EQ(it.m_Zhuang[2].m_nCaiLiao, 2);
  EXPECT_EQ(it.m_Zhuang[2].m_nJieMian, 0);
  // Timber size is multiplied by 100, 0.3 becoming 30, while the rail's 43 is kept as given.
  EXPECT_NEAR(it.m_Zhuang[2].m_fChiCun1, 30, 1e-4);
  // Offers a kind the item already holds from the earlier call, so the duplicate test must also
  // look at stored kinds and not just within one list.
  it.AddPileKinds({ticked[1]});
  EXPECT_EQ(it.m_nZhuangZhongNum, 3);
}

// Each row gives the three targets, then the measures AdjustFlags must switch on and the row count
// it must leave. All flags start at 0, so a 1 is its work; the 3 rows stay except under check
// target 2, which sets them to 1.
TEST(MenderItem, TargetsSetTheirMeasures) {
  struct Case {
    int calc, design, check;
    int piles, berm, cut, rows;
  } cases[] = {{0, 0, 0, 1, 0, 0, 3}, {0, 0, 1, 0, 0, 0, 3}, {0, 0, 2, 1, 0, 0, 1}, {0, 0, 3, 0, 0, 0, 3},
               {0, 0, 4, 0, 0, 0, 3}, {1, 0, 0, 1, 0, 0, 3}, {1, 1, 0, 0, 1, 0, 3}, {1, 2, 0, 0, 0, 1, 3}};
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_nYouZhuang = it.m_nYouFanYa = it.m_nYouShuaFang = 0;
    it.m_nZhuangPaiShu = 3;
    it.m_nJiSuanMuBiao = c.calc, it.m_nSheJiMuBiao = c.design, it.m_nYanSuanMuBiao = c.check;
    it.AdjustFlags();
    EXPECT_EQ(it.m_nYouZhuang, c.piles) << c.calc << c.design << c.check;
    EXPECT_EQ(it.m_nYouFanYa, c.berm) << c.calc << c.design << c.check;
    EXPECT_EQ(it.m_nYouShuaFang, c.cut) << c.calc << c.design << c.check;
    EXPECT_EQ(it.m_nZhuangPaiShu, c.rows) << c.calc << c.design << c.check;
  }
  // The table starts with every flag at 0 and so cannot show one being cleared. This item keeps
  // the constructor's flags, with piles and berm on, and check target 3 must turn them off.
  CRepairItem it;
  it.m_nYanSuanMuBiao = 3;
  it.AdjustFlags();
  EXPECT_EQ(it.m_nYouZhuang + it.m_nYouFanYa + it.m_nYouShuaFang, 0);
}

TEST(MenderItem, LinesWeightsAndStops) {
  CRepairItem it;
  EXPECT_NEAR(it.GetLineX(22, mender::kSlopeLine, 1), 36.125, 1e-4);
  float xs[103], ys[103];
  // The berm starts at (6, 4.6), rises 5 over a run of 5 to (11, 9.6) and then runs level to x =
  // 19.05.
  ASSERT_EQ(it.GetLinePoints(mender::kBermLine, xs, ys), 3);
  const float berm[3][2] = {{6, 4.6f}, {11, 9.6f}, {19.05f, 9.6f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(xs[i], berm[i][0], 1e-4) << i;
    EXPECT_NEAR(ys[i], berm[i][1], 1e-4) << i;
  }
  // A line of n segments has n + 1 points, as the start counts too: 6 slip segments give 7.
  ASSERT_EQ(it.GetLinePoints(mender::kSlipLine, xs, ys), 7);
  EXPECT_NEAR(xs[6], 57, 1e-4);
  EXPECT_NEAR(ys[6], 35, 1e-4);
  EXPECT_NEAR(it.GetLineEndX(mender::kSlopeLine), 63, 1e-4);
  EXPECT_NEAR(it.GetLineY(63, mender::kSlopeLine, 0), 31.5, 1e-4);

  struct W {
    float w, column, submerged;
  } weights[] = {{-1, 98, 0}, {2, 110, 50}, {4.5f, 122, 111}};
  // The column weight gains 6 for each unit of water: 98 + 12 = 110 at 2. At 4.5 it gains only 24,
  // as for 4, so water above the column's 4 adds nothing more; a negative level adds nothing at
  // all.
  for (const W& c : weights) {
    EXPECT_NEAR(it.ColumnWeight(4, 1, c.w), c.column, 1e-4) << c.w;
    EXPECT_NEAR(it.SubmergedWeight(4, 1, c.w), c.submerged, 1e-4) << c.w;
  }

  EXPECT_FLOAT_EQ(it.GetThrustStopX(), 6);
  it.m_nYouZhuang = 0;
  // The berm also starts at 6 by default, the same as the first stop, so it is moved to 5 to show
  // that its start decides once the piles are off. With both off the stop becomes 15.
  it.m_fFanYaX0 = 5;
  EXPECT_FLOAT_EQ(it.GetThrustStopX(), 5);
  it.m_nYouFanYa = 0;
  EXPECT_FLOAT_EQ(it.GetThrustStopX(), 15);
}

// A measure whose start lies outside the lines would otherwise be placed at x = 0.
TEST(MenderItem, GeometryOutsideTheLinesIsRefused) {
  // CheckGeometry returns an empty string for sound geometry and a message otherwise. Each copy
  // below spoils one value of an item that passes, so the refusal can only come from that value.
  CRepairItem it;
  EXPECT_TRUE(it.CheckGeometry().IsEmpty());
  CRepairItem cut = it;
  cut.m_fShuaFangY0 = 40;  // above the crest of 31.5
  EXPECT_FALSE(cut.CheckGeometry().IsEmpty());
  CRepairItem berm = it;
  berm.m_fFanYaH = 30;  // top at 34.6, above the crest
  EXPECT_FALSE(berm.CheckGeometry().IsEmpty());
  CRepairItem reversed = it;
  reversed.m_HuaMian[2].m_fDx = -8;  // drawn right to left
  EXPECT_FALSE(reversed.CheckGeometry().IsEmpty());
  // Keeps the bad cut height of 40 but switches the cut off: a measure that is not in use is not
  // checked.
  CRepairItem unused = cut;
  unused.m_nYouShuaFang = 0;
  EXPECT_TRUE(unused.CheckGeometry().IsEmpty());
}

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(RepairItemFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("repair_floats");
  suite_test::BoxRecorder boxes;
  CRepairItem item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  // The message is built only when the check fails, and then the list has at least one entry, so
  // front() is never called on an empty list.
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  // With no fields compared, the list of losses would be empty too and the check above would pass.
  // This lower bound makes sure the floats were really visited.
  EXPECT_GE(r.checked, 159) << "float fields read back";
}
