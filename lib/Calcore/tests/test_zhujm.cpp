// The column section input document and its "ZhuJM20" file.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "calcore/ZhuJM.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"
#include "suite/test_support.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

// A document whose every stored member differs from its default, with three
// force sets whose two moments differ, so a swapped pair shows.
CZhuJMData Changed() {
  CZhuJMData d;
  d.m_nReserve2 = 3, d.m_nReserve3 = 4, d.m_bLieFeng = 0;
  // The edition here equals the Edition(2010) the round-trip test runs under. Loading puts the
  // edition in force into m_nGuiFan whatever the file was saved under, so this member cannot show
  // what was stored.
  d.m_nGuiFan = 2010, d.m_bDuoZhiGu = 0, d.m_bDanXiangOpt = 1, d.m_bFangXiangOpt = 1;
  d.m_nJianZhuWuJiBie = 4, d.m_nJieGouLeiXing = 3, d.m_nZhuWeiZhi = 2;
  d.m_nZhuType = 1, d.m_nJMType = 1, d.m_nKangZhen = 2, d.m_nLieDu = 8, d.m_bDuiCheng = 0, d.m_fL0 = 4.5f,
  d.m_bJiaMi = 1;
  d.m_fBaoHuCeng = 30;
  d.m_nZJJiBie = 4, d.m_nGJJiBie = 2, d.m_nHNTDengJi = 35;
  // My and Mx get different values here (20 and 30), and so do their characteristic partners (14
  // and 22), because the file and the beam conversion both depend on which moment goes where.
  d.m_bDiZhen = 1, d.m_fN = 1500.5f, d.m_fMy = 20, d.m_fMx = 30, d.m_fVx = 12.5f, d.m_fVy = 60.25f;
  d.m_fNk = 1100, d.m_fMxk = 22, d.m_nReserve6 = 5, d.m_fMyk = 14, d.m_fWlim = 0.3f, d.m_nReserve7 = 1,
  d.m_nSPYOption = 1;
  d.m_fB = 450, d.m_fH = 700, d.m_fBf1 = 800, d.m_fHf1 = 120, d.m_fDh1 = 30, d.m_fBf = 750, d.m_fHf = 110,
  d.m_fDh = 25, d.m_nReserve4 = 2, d.m_fZhouXianX = 225, d.m_fZhouXianY = 350;
  snprintf(d.m_szZhouHaoY, sizeof d.m_szZhouHaoY, "%s", "1/C");
  snprintf(d.m_szZhouHaoX, sizeof d.m_szZhouHaoX, "%s", "甲12");
  d.m_bDanXiang = 0;
  d.m_nZJMinD = 14, d.m_nZJD = 22, d.m_nZJMaxD = 32, d.m_nGJMinD = 10, d.m_nGJD = 12, d.m_nGJMaxD = 16;
  d.m_nGJMinS = 80, d.m_nGJS = 150, d.m_nGJMaxS = 250, d.m_fFangDa = 1.25f, d.m_nFangXiang = 0,
  d.m_bLieFengPeiJin = 1;
  d.m_nGZType = 2, d.m_nCengShu = 5, d.m_nBuWei = 3, d.m_nChangDi = 4, d.m_fT = 7.5f, d.m_nNiuGouZao = 1,
  d.m_fZeta = 1.4f;
  // The count decides how many of the sets below are written. Three gives six lines in the file, a
  // design and a characteristic line for each set.
  d.m_nNeiLiNum = 3;
  for (int i = 0; i < 3; ++i) {
    // The initialisers follow the member order N, Mx, My, Vx, Vy, T, so set 0 has Mx 50 and My
    // -40. The opposite signs and the added i make a swapped moment or a shifted set visible.
    d.m_NeiLi[i] = {1000.0f + i, 50.0f + i, -40.0f - i, 5.0f + i, 25.0f + i, 0.5f * i};
    d.m_NeiLiK[i] = {800.0f + i, 35.0f + i, -28.0f - i, 0, 0, 0};
  }
  return d;
}

// Splits at line feeds without leaving an empty element for a final one: "a\nb\n" gives two lines,
// and empty text gives none. The tests index into the result, so a trailing empty entry would also
// upset the line count they assert.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    // When no line feed is left, end is npos and the length end - start is huge; substr cuts it
    // back to the rest of the text, so a last line without a terminator is kept.
    out.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Undoes Lines for text that ends with a line feed, so a file taken apart, altered in one line and
// joined again differs from the saved one in that line alone.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The checks are non-fatal, so one run reports every component that differs. That shows at once
// whether a pair was swapped or a whole set was lost.
void ExpectForcesEqual(const CZhuNeiLi& a, const CZhuNeiLi& b) {
  EXPECT_FLOAT_EQ(a.m_fN, b.m_fN);
  EXPECT_FLOAT_EQ(a.m_fMx, b.m_fMx);
  EXPECT_FLOAT_EQ(a.m_fMy, b.m_fMy);
  EXPECT_FLOAT_EQ(a.m_fVx, b.m_fVx);
  EXPECT_FLOAT_EQ(a.m_fVy, b.m_fVy);
  EXPECT_FLOAT_EQ(a.m_fT, b.m_fT);
}

}  // namespace

TEST(ZhuJMFile, WriteReadWriteIsIdenticalWithThreeForceSets) {
  Edition ed(2010);
  suite_test::TempDir dir;
  const CZhuJMData d = Changed();
  // Saving runs on a copy, which leaves the const d as the reference for the sets read back
  // further down.
  CZhuJMData first(d);
  ASSERT_EQ(first.SaveData(dir.File("a.zjm").data()), 1);
  CZhuJMData back;
  ASSERT_EQ(back.LoadData(dir.File("a.zjm").data()), 1);
  ASSERT_EQ(back.SaveData(dir.File("b.zjm").data()), 1);
  const std::string a = suite_test::ReadFile(dir.File("a.zjm"));
  EXPECT_EQ(a, suite_test::ReadFile(dir.File("b.zjm")));

  // Identifier line, nine body lines, then design and characteristic sets alternating.
  const std::vector<std::string> lines = Lines(a);
  // Nine body lines follow the identifier, so body line k is lines[k], and the force sets start at
  // index 10.
  ASSERT_EQ(lines.size(), 1u + 9u + 6u);
  EXPECT_EQ(lines[0], "ZhuJM20");
  EXPECT_EQ(lines[6], "1,1500.500000,20.000000,30.000000,12.500000,60.250000,3,1100.000000,22.000000,5,"
                      "14.000000,0.300000,1,1");
  // A set line writes My before Mx, the reverse of the member order: set 0 with Mx 50 and My -40
  // appears as 1000,-40,50. Its characteristic set follows on the next line in the same order,
  // with shears and torque at zero.
  EXPECT_EQ(lines[10], "1000.000000,-40.000000,50.000000,5.000000,25.000000,0.000000");
  EXPECT_EQ(lines[11], "800.000000,-28.000000,35.000000,0.000000,0.000000,0.000000");

  EXPECT_FLOAT_EQ(back.m_fMy, 20);
  EXPECT_FLOAT_EQ(back.m_fMx, 30);
  EXPECT_STREQ(back.m_szZhouHaoY, "1/C");
  EXPECT_STREQ(back.m_szZhouHaoX, "甲12");
  EXPECT_EQ(back.m_nNeiLiNum, 3);
  for (int i = 0; i < 3; ++i) {
    ExpectForcesEqual(back.m_NeiLi[i], d.m_NeiLi[i]);
    ExpectForcesEqual(back.m_NeiLiK[i], d.m_NeiLiK[i]);
  }
  EXPECT_EQ(back.m_nJieGouLeiXing, 3);
  EXPECT_EQ(back.m_bLieFengPeiJin, 1);
  EXPECT_FLOAT_EQ(back.m_fFangDa, 1.25f);
}

// Six decimals would cut these values: each reads back as it was typed,
// while the ordinary numbers of the same lines keep their six decimals.
TEST(ZhuJMFile, ValuesBeyondSixDecimalsReadBackAsWritten) {
  Edition ed(2010);
  // A pointer to member lets one loop set, save and read back a different field in each case. The
  // line index names where that field is stored, and ordinary is text of a neighbour that must
  // still appear there with six decimals.
  struct Case {
    const char* what;
    float CZhuJMData::*member;
    float value;
    int line;
    const char* ordinary;  // a neighbour on the same line
  } cases[] = {
      {"width moment", &CZhuJMData::m_fMy, 0.0000125f, 6, ",200.000000,"},
      {"crack limit", &CZhuJMData::m_fWlim, 0.0000375f, 6, ",150.000000,"},
      {"calculation length", &CZhuJMData::m_fL0, 0.0000015f, 3, nullptr},
      {"torque", &CZhuJMData::m_fT, 0.0000625f, 9, ",1.200000"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    suite_test::TempDir dir;
    CZhuJMData d;
    d.*k.member = k.value;
    // A count of 1 brings the first pair of sets into the file, so the small Mx in the set is
    // tested along with the member of the case.
    d.m_nNeiLiNum = 1;
    d.m_NeiLi[0] = {100, 0.0000125f, 0, 0, 0, 0};
    ASSERT_EQ(d.SaveData(dir.File("a.zjm").data()), 1);
    CZhuJMData back;
    ASSERT_EQ(back.LoadData(dir.File("a.zjm").data()), 1);
    // The comparison is exact on purpose. Six decimals would turn 0.0000125 into 0.000012 or
    // 0.000013, and the value read back has to be the same float that was stored.
    EXPECT_EQ(back.*k.member, k.value);
    EXPECT_EQ(back.m_NeiLi[0].m_fMx, 0.0000125f);
    const std::vector<std::string> lines = Lines(suite_test::ReadFile(dir.File("a.zjm")));
    // Stops the test before the indexing below if the file came out shorter than the case expects.
    ASSERT_GT(lines.size(), static_cast<size_t>(k.line));
    if (k.ordinary) {
      EXPECT_NE(lines[k.line].find(k.ordinary), std::string::npos) << lines[k.line];
    }
  }
}

TEST(ZhuJMFile, LoadingTakesTheCurrentEditionAndKeepsWhatTheFileDoesNotHold) {
  suite_test::TempDir dir;
  {
    Edition ed(2002);
    CZhuJMData d;
    // Saved under 2002 and loaded below under 2010, so the edition found afterwards shows which of
    // the two the load took.
    ASSERT_EQ(d.SaveData(dir.File("a.zjm").data()), 1);
  }
  Edition ed(2010);
  CZhuJMData back;
  // These four members are not part of the file. They get values of their own first, because a
  // load that filled a fresh document and assigned it whole would silently put them back to their
  // defaults.
  back.m_bPeiJinOK = 0, back.m_nReserve1 = 7, back.m_nReserve5 = 9, back.m_fasXia = 60;
  ASSERT_EQ(back.LoadData(dir.File("a.zjm").data()), 1);
  EXPECT_EQ(back.m_nGuiFan, 2010);
  EXPECT_EQ(back.m_bPeiJinOK, 0);
  EXPECT_EQ(back.m_nReserve1, 7);
  EXPECT_EQ(back.m_nReserve5, 9);
  EXPECT_FLOAT_EQ(back.m_fasXia, 60);
  EXPECT_EQ(back.m_nNeiLiNum, 0);
  EXPECT_FLOAT_EQ(back.m_fMx, 100);
  EXPECT_FLOAT_EQ(back.m_fVy, 50);
  // A body read from a stream another document embeds it in, too.
  const std::string body = dir.File("body.txt");
  {
    Edition old(2002);
    FILE* f = std::fopen(body.c_str(), "wt");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(CZhuJMData().SaveData(f), 1);
    std::fclose(f);
  }
  CZhuJMData embedded;
  FILE* f = std::fopen(body.c_str(), "rt");
  ASSERT_NE(f, nullptr);
  // Only an EXPECT, so the stream is closed even when the load fails.
  EXPECT_EQ(embedded.LoadData(f), 1);
  std::fclose(f);
  EXPECT_EQ(embedded.m_nGuiFan, 2010);
}

TEST(ZhuJMFile, OutOfRangeOptionsAreRepaired) {
  struct Case {
    // The first three numbers are saved and the last three are expected after loading. The class
    // is kept at 1 and 5, while 0 and 6 become 2; the system is kept at 0 and 5, while -1 and 6
    // become 0; the position is kept at 0 and 3, while -1 and 4 become 0. The load still succeeds,
    // so a bad option is replaced and not treated as a damaged file.
    int cls, system, position;
    int cls_read, system_read, position_read;
  } cases[] = {{0, 6, -1, 2, 0, 0}, {6, -1, 4, 2, 0, 0}, {1, 0, 0, 1, 0, 0}, {5, 5, 3, 5, 5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    suite_test::TempDir dir;
    CZhuJMData d;
    d.m_nJianZhuWuJiBie = c.cls, d.m_nJieGouLeiXing = c.system, d.m_nZhuWeiZhi = c.position;
    ASSERT_EQ(d.SaveData(dir.File("a.zjm").data()), 1);
    CZhuJMData back;
    ASSERT_EQ(back.LoadData(dir.File("a.zjm").data()), 1);
    EXPECT_EQ(back.m_nJianZhuWuJiBie, c.cls_read);
    EXPECT_EQ(back.m_nJieGouLeiXing, c.system_read);
    EXPECT_EQ(back.m_nZhuWeiZhi, c.position_read);
  }
}

// Every damaged form leaves the document as it was and is reported, and a
// count read from the file never drives reading past its ten sets.
TEST(ZhuJMFile, ForeignCutAndDamagedFilesAreRefused) {
  suite_test::TempDir dir;
  CZhuJMData good = Changed();
  ASSERT_EQ(good.SaveData(dir.File("good.zjm").data()), 1);
  const std::vector<std::string> lines = Lines(suite_test::ReadFile(dir.File("good.zjm")));

  // Replaces one line of the good file and leaves the rest valid, so a refusal can only come from
  // that line.
  auto with = [&](size_t i, const std::string& text) {
    std::vector<std::string> l = lines;
    l[i] = text;
    return Joined(l);
  };
  auto cut = [&](size_t n) { return Joined(std::vector<std::string>(lines.begin(), lines.begin() + n)); };
  // Exchanges only the set count. The search text takes in the start of Nk (1100.) behind it,
  // which ties the match to the count field, and the replacement puts that start back so the other
  // fields stay as they were.
  auto count = [&](const char* n) {
    std::string l6 = lines[6];
    const std::string from = ",3,1100.";
    l6.replace(l6.find(from), from.size(), std::string(",") + n + ",1100.");
    return with(6, l6);
  };
  // Puts ten characters where "1/C" stood on the label line; the number of fields stays the same,
  // so the length alone is wrong.
  std::string longLabel = lines[7];
  longLabel.replace(longLabel.find("1/C"), 3, "1234567890");

  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"beam input", "LiangJM20\n" + Joined(std::vector<std::string>(lines.begin() + 1, lines.end()))},
      {"a neighbouring identifier", with(0, "ZhuJM20R")},
      {"cut before the sets", cut(10)},
      {"cut inside the sets", cut(13)},
      {"eleven sets", count("11")},
      {"a huge count", count("2000000000")},
      {"a negative count", count("-1")},
      {"an extra field", with(3, lines[3] + ",1")},
      {"a missing field", with(5, "3,2")},
      {"a word for a number", with(4, "30.0mm")},
      {"a label too long", with(7, longLabel)},
      {"a force set short of a value", with(12, "1,2,3,4,5")},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    suite_test::WriteFile(dir.File("bad.zjm"), c.text);
    // Emptied for each case, so a message found at the end was written by this load and not by an
    // earlier one.
    MessageLog().clear();
    CZhuJMData d;
    // 4321 is neither the default 200 nor the 1500.5 in the good file, so finding it again proves
    // that nothing was taken over before the damage was noticed, even where the bad line comes
    // late in the file.
    d.m_fN = 4321;
    EXPECT_EQ(d.LoadData(dir.File("bad.zjm").data()), 0);
    EXPECT_FLOAT_EQ(d.m_fN, 4321);
    EXPECT_EQ(d.m_nNeiLiNum, 0);
    EXPECT_STREQ(d.m_szZhouHaoY, "A");
    EXPECT_FALSE(MessageLog().empty());
  }
}

TEST(ZhuJMFile, LabelsTheFileCannotHoldBackAreNotSaved) {
  suite_test::TempDir dir;
  CZhuJMData d;
  ASSERT_EQ(d.SaveData(dir.File("a.zjm").data()), 1);
  const std::string before = suite_test::ReadFile(dir.File("a.zjm"));
  // The comma separates the fields of a line, so this label would read back as two fields.
  // SaveData has to refuse before it opens the target for writing, or the earlier good file would
  // be lost; the comparison with its old text checks that.
  snprintf(d.m_szZhouHaoX, sizeof d.m_szZhouHaoX, "%s", "1,2");
  EXPECT_EQ(d.SaveData(dir.File("a.zjm").data()), 0);
  EXPECT_EQ(suite_test::ReadFile(dir.File("a.zjm")), before);
  d.m_nNeiLiNum = 11;
  // The label is made valid again, so the count of 11, one more than the ten sets a document
  // holds, is the only reason left to refuse.
  snprintf(d.m_szZhouHaoX, sizeof d.m_szZhouHaoX, "%s", "1");
  EXPECT_EQ(d.SaveData(dir.File("a.zjm").data()), 0);
  EXPECT_EQ(d.SaveData(dir.File("nowhere/a.zjm").data()), 0);
}

TEST(ZhuJMData, ResetDataOrdersTheRanges) {
  // The current value ends up between its limits, but crossed limits are settled differently. For
  // diameters the maximum is raised to the minimum: 20/12/16 becomes 20/20/20. For spacings the
  // minimum is lowered to the maximum: 200/10000/150 becomes 150/150/150. Either way the stricter
  // limit wins, the thicker bar or the closer stirrups. The default spacing of 10000 therefore
  // becomes the maximum, as in 50/10000/300 to 50/300/300.
  struct Case {
    int in[9];
    int out[9];
  } cases[] = {
      // bar min/current/max, stirrup min/current/max, spacing min/current/max
      {{20, 12, 16, 8, 8, 14, 50, 10000, 300}, {20, 20, 20, 8, 8, 14, 50, 300, 300}},
      {{12, 20, 40, 10, 6, 8, 200, 10000, 150}, {12, 20, 40, 10, 10, 10, 150, 150, 150}},
      {{12, 50, 40, 8, 20, 14, 100, 20, 300}, {12, 40, 40, 8, 14, 14, 100, 100, 300}},
  };
  for (const Case& c : cases) {
    CZhuJMData d;
    // The order must match the columns of the table: three bar diameters, three stirrup diameters,
    // three spacings, each as minimum, current, maximum.
    int* m[9] = {&d.m_nZJMinD, &d.m_nZJD,    &d.m_nZJMaxD, &d.m_nGJMinD, &d.m_nGJD,
                 &d.m_nGJMaxD, &d.m_nGJMinS, &d.m_nGJS,    &d.m_nGJMaxS};
    for (int i = 0; i < 9; ++i) *m[i] = c.in[i];
    EXPECT_EQ(d.ResetData(), 1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(*m[i], c.out[i]) << i;
  }
}

TEST(ZhuJMData, SizesRoundUpToTheStepButStayOnAMultiple) {
  // An excess of 0.001 counts as rounding noise and stays on the multiple, while 0.01 already
  // moves up a full step, 300.01 to 350. Without this tolerance a size computed as 300.001 would
  // grow by 50 mm for nothing. Zero stays zero.
  struct Case {
    float x, step, want;
  } cases[] = {{300.001f, 50, 300}, {300.01f, 50, 350}, {301, 50, 350}, {300, 50, 300}, {449.9f, 50, 450},
               {160.001f, 20, 160}, {161, 20, 180},     {0, 50, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ZhuRoundUp(c.x, c.step), c.want) << c.x << " step " << c.step;
}

TEST(ZhuJMData, DefaultsAndCopies) {
  CZhuJMData d;
  EXPECT_FLOAT_EQ(d.m_fB, 400);
  EXPECT_FLOAT_EQ(d.m_fH, 400);
  EXPECT_EQ(d.m_nHNTDengJi, 25);
  EXPECT_FLOAT_EQ(d.m_fN, 200);
  EXPECT_FLOAT_EQ(d.m_fMx, 100);
  EXPECT_FLOAT_EQ(d.m_fVy, 50);
  EXPECT_EQ(d.m_nGJS, 10000);
  EXPECT_EQ(d.m_nJtNum, 2);
  EXPECT_EQ(d.m_strJtTitle[1], CString("尺寸内力简图"));
  EXPECT_EQ(d.m_strTitle2, CString("柱截面配筋修改"));
  CZhuJMData_RF rf;
  // Sets a member of the derived class, a member inside the force-set array and a character array,
  // so the copy is checked for all three kinds.
  rf.m_bHntZheJian = 1;
  rf.m_nNeiLiNum = 2;
  rf.m_NeiLi[1].m_fMy = 9;
  snprintf(rf.m_szZhouHaoY, sizeof rf.m_szZhouHaoY, "%s", "B");
  CZhuJMData_RF copy(rf);
  EXPECT_EQ(copy.m_bHntZheJian, 1);
  EXPECT_FLOAT_EQ(copy.m_NeiLi[1].m_fMy, 9);
  EXPECT_STREQ(copy.m_szZhouHaoY, "B");
}

// Reference sizes worked by hand from the axial force alone (C30, fc 14.3):
// rectangle R50(sqrt(N/fc/0.75)), round R50(sqrt(4N/(fc pi 0.75))), I-section
// h = R50(sqrt(12N/(0.75*7*fc))), bf R50(h/1.2), bw R20(h/2.8), hf R20((h-450)/4+100).
TEST(ZhuJMAutoSize, SizesFromTheAxialForce) {
  Edition ed(2002);
  // For 2000 kN the rectangle gives sqrt(2000000/14.3/0.75) = 432, so 450. The I-section gives
  // 565, so h 600, then bf 600/1.2 = 500, bw 600/2.8 = 214 to 220 and hf 150/4 + 100 = 137.5 to
  // 140. Small or tensile forces end at a minimum of 300, or 350 for a round frame column, and the
  // constructional column is 240 square even under 5000 kN.
  struct Case {
    const char* what;
    int type, shape;
    float N;
    float b, h, bf, hf;
  } cases[] = {
      {"rectangle", 0, 0, 2000, 450, 450, 0, 0},
      {"rectangle in tension", 0, 0, -500, 300, 300, 0, 0},
      {"small rectangle", 0, 0, 100, 300, 300, 0, 0},
      {"round", 0, 2, 2000, 500, 500, 0, 0},
      {"round frame column, small force", 1, 2, 100, 350, 350, 0, 0},
      {"round general column, small force", 0, 2, 100, 300, 300, 0, 0},
      {"I-section", 0, 1, 2000, 220, 600, 500, 140},
      {"constructional", 4, 0, 5000, 240, 240, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CZhuJMData d;
    d.m_nHNTDengJi = 30, d.m_nZhuType = c.type, d.m_nJMType = c.shape, d.m_fN = c.N;
    // A new document starts with a moment (Mx is 100), which would take part in the sizing; with
    // both at zero the hand values from N alone apply.
    d.m_fMx = 0, d.m_fMy = 0;
    ASSERT_EQ(d.GetAutoSize(), 1);
    // m_fB means something different for each shape: the width of a rectangle, the diameter of a
    // round section (repeated in m_fH), and the web thickness of the I-section, whose flange
    // widths are in m_fBf and m_fBf1.
    EXPECT_FLOAT_EQ(d.m_fB, c.b);
    EXPECT_FLOAT_EQ(d.m_fH, c.h);
    if (c.shape == 1) {
      EXPECT_FLOAT_EQ(d.m_fBf, c.bf);
      EXPECT_FLOAT_EQ(d.m_fBf1, c.bf);
      EXPECT_FLOAT_EQ(d.m_fHf, c.hf);
      EXPECT_FLOAT_EQ(d.m_fHf1, c.hf);
      EXPECT_FLOAT_EQ(d.m_fDh, 0);
    }
  }
}

TEST(ZhuJMAutoSize, AColumnWithAMomentGetsADeeperSection) {
  Edition ed(2002);
  CZhuJMData d;
  d.m_nHNTDengJi = 30, d.m_fN = 1000, d.m_fMx = 300, d.m_fMy = 0, d.m_fL0 = 4;
  // A copy of the global calculation book from before the sizing. The entry count must be the same
  // afterwards, so the trial designs of the size search leave no records in the user's book.
  const CVarStore_Ex book(G_vsNewJss);
  ASSERT_EQ(d.GetAutoSize(), 1);
  EXPECT_GE(d.m_fB, 300);
  EXPECT_GT(d.m_fH, d.m_fB);
  // The sizes come out on the 50 mm step; the cast is needed because % works on integers only.
  EXPECT_EQ(static_cast<int>(d.m_fH) % 50, 0);
  EXPECT_EQ(static_cast<int>(d.m_fB) % 50, 0);
  EXPECT_EQ(G_vsNewJss.GetCount(), book.GetCount());
}

TEST(ZhuJMAutoSize, NoAcceptableSizeFailsAndKeepsTheSizes) {
  Edition ed(2002);
  struct Case {
    const char* what;
    int shape;
    float N, Mx, L0;
  } cases[] = {
      {"rectangle under a huge force", 0, 200000, 0, 3},
      {"round under a huge force", 2, 200000, 0, 3},
      // Always too slender: the width search must end as well.
      {"rectangle always too slender", 0, 500, 100, 2000},
      {"round always too slender", 2, 500, 100, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CZhuJMData d;
    d.m_nHNTDengJi = 30, d.m_nJMType = c.shape, d.m_fN = c.N, d.m_fMx = c.Mx, d.m_fL0 = c.L0;
    // Recognisable sizes that are neither the defaults nor on the 50 mm step, so a trial size left
    // behind by the failed search would show.
    d.m_fB = 123, d.m_fH = 456;
    MessageLog().clear();
    EXPECT_EQ(d.GetAutoSize(), 0);
    EXPECT_FLOAT_EQ(d.m_fB, 123);
    EXPECT_FLOAT_EQ(d.m_fH, 456);
    EXPECT_TRUE(LogHas("自动生成尺寸参考失败!"));
  }
  CZhuJMData other;
  // The shape codes used above are 0, 1 and 2; another one is refused rather than sized as a
  // rectangle.
  other.m_nJMType = 5;
  EXPECT_EQ(other.GetAutoSize(), 0);
}

TEST(ZhuJMData, BeamSectionFromTheColumn) {
  Edition ed(2002);
  CZhuJMData z = Changed();
  z.m_nJMType = 1;
  // Differs from the 20 a new section document starts with, so the 50 found in the beam must have
  // come from the column.
  z.m_fDrawScale = 50;
  CLiangJMData l;
  ASSERT_EQ(z.GetLiangDataFromZhu(l), 1);
  EXPECT_FLOAT_EQ(l.m_fDrawScale, 50);  // the bars are laid out at the column's drawing scale
  EXPECT_EQ(l.m_bDanJin, 0);
  EXPECT_EQ(l.m_nGouJian, 2);
  EXPECT_EQ(l.m_nJieMian, 1);
  EXPECT_EQ(l.m_bJiaMiQu, 1);
  EXPECT_EQ(l.m_bDiZhen, 1);
  EXPECT_EQ(l.m_bFromZhu, 1);
  EXPECT_FLOAT_EQ(l.m_fB, 450);
  EXPECT_FLOAT_EQ(l.m_fH, 700);
  // The column members ending in 1 describe the top flange and those without it the bottom flange:
  // m_fBf1 800 goes to the top width, m_fHf 110 to the bottom thickness.
  EXPECT_FLOAT_EQ(l.m_fBfShang, 800);
  EXPECT_FLOAT_EQ(l.m_fHfXia, 110);
  EXPECT_FLOAT_EQ(l.m_fCXia, 30);
  EXPECT_FLOAT_EQ(l.m_fCShang, 30);
  EXPECT_FLOAT_EQ(l.m_fL, 4.5f);
  EXPECT_FLOAT_EQ(l.m_fM, 30);  // the moment across the depth, not the width's 20
  EXPECT_FLOAT_EQ(l.m_fV, 60.25f);
  EXPECT_FLOAT_EQ(l.m_fAsXiShu, 1.25f);
  EXPECT_EQ(l.m_nHNT, 35);
  EXPECT_EQ(l.m_nZJJiBie, 4);
  EXPECT_EQ(l.m_nGJJiBie, 2);
  // The 8 comes from m_nLieDu; m_nKangZhen is 2 in this document and must not land here.
  EXPECT_EQ(l.m_nKangZhenEx, 8);
  EXPECT_EQ(l.m_nZJPreD, 22);
  EXPECT_EQ(l.m_nGJWorkS, 150);
  EXPECT_EQ(l.m_nGJMaxS, 250);

  // The beam document of the first conversion is used again, so the section type has to be
  // rewritten to 0 and cannot stay at the 1 left in it.
  z.m_nJMType = 0;
  ASSERT_EQ(z.GetLiangDataFromZhu(l), 1);
  EXPECT_EQ(l.m_nJieMian, 0);

  // A round column has no beam counterpart, so the conversion returns 0. A fresh target is used to
  // see that its width is still the constructor's.
  CLiangJMData round;
  z.m_nJMType = 2;
  EXPECT_EQ(z.GetLiangDataFromZhu(round), 0);
  EXPECT_FLOAT_EQ(round.m_fB, CLiangJMData().m_fB);
}

// The two section documents on their document base: what a caller holding
// only the base reaches is each document's own behaviour, and a copy carries
// what the base holds.
namespace {

// One row per document type. make builds a new document but hands it out as its base, so the tests
// below go through virtual calls; tag is the first line of the saved file, while kind is the
// separate short mark held in m_strKindTag.
struct SectionDoc {
  const char* what;
  std::function<std::unique_ptr<CJsDataBase>()> make;
  const char* tag;
  const char* title;
  const char* title2;
  const char* kind;
  std::vector<std::string> pictures;
  int firstMark;
};

std::vector<SectionDoc> SectionDocs() {
  // Exactly two entries are expected: the cross-loading check finds the other document with index
  // 1 - i.
  return {
      {"beam", [] { return std::unique_ptr<CJsDataBase>(new CLiangJMData_RF); }, "LiangJM20",
       "梁(板)截面设计与验算", "梁截面配筋修改与承载力验算", "LJM", {"配筋简图", "内力简图", "尺寸简图"}, 0},
      {"column", [] { return std::unique_ptr<CJsDataBase>(new CZhuJMData); }, "ZhuJM20", "柱截面设计",
       "柱截面配筋修改", "ZJM", {"配筋简图", "尺寸内力简图"}, 1},
  };
}

// A width the document stores, set and read through its own class.
float& StoredWidth(CJsDataBase& doc) {
  // The pointer cast gives null for anything that is not a beam, and the beam's derived RF type
  // passes it as well. The reference cast after it throws std::bad_cast for a type that is
  // neither, so a new document type fails loudly here.
  if (auto* beam = dynamic_cast<CLiangJMData*>(&doc)) return beam->m_fB;
  return dynamic_cast<CZhuJMData&>(doc).m_fB;
}

}  // namespace

TEST(SectionDocumentBase, EachDocumentsConstructorSetsItsOwnBaseValues) {
  for (const SectionDoc& c : SectionDocs()) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<CJsDataBase> d = c.make();
    EXPECT_EQ(d->m_strJsTitle.str(), c.title);
    EXPECT_EQ(d->m_strTitle2.str(), c.title2);
    EXPECT_EQ(d->m_strKindTag.str(), c.kind);
    // Fatal, because the loop below indexes the caption table by the expected count.
    ASSERT_EQ(d->m_nJtNum, static_cast<int>(c.pictures.size()));
    for (size_t i = 0; i < c.pictures.size(); ++i) EXPECT_EQ(d->m_strJtTitle[i].str(), c.pictures[i]);
    // Both sections are drawn at 1:20, not at the base's general 1:100.
    EXPECT_FLOAT_EQ(d->m_fDrawScale, 20);
    EXPECT_EQ(d->m_nFirstBH, c.firstMark);
    EXPECT_EQ(d->m_bFrameData, 0);
    EXPECT_EQ(d->m_bKuangJia, 0);
  }
}

TEST(SectionDocumentBase, TheBaseReachesEachDocumentsOwnOperations) {
  suite_test::TempDir dir;
  for (const SectionDoc& c : SectionDocs()) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<CJsDataBase> d = c.make();
    // The base alone counts a document without option words as having no
    // parameters; both sections always have theirs.
    EXPECT_EQ(d->bHaveCanShu(), 0);
    // A sketch stays in the work folder whatever folder the name points to.
    d->m_strName = "../up/K4";
    EXPECT_EQ(d->GetJtFileName(1).str(), "K4_JT1.DXF");

    StoredWidth(*d) = 333;
    std::string path = dir.File(std::string(c.what) + ".dat");
    ASSERT_EQ(d->SaveData(path.data()), 1);
    char first[64] = "";
    FILE* fp = fopen(path.c_str(), "rt");
    ASSERT_NE(fp, nullptr);
    ASSERT_NE(fgets(first, sizeof first, fp), nullptr);
    fclose(fp);
    // fgets keeps the line feed, so the comparison also proves that nothing follows the identifier
    // on its line.
    EXPECT_EQ(std::string(first), std::string(c.tag) + "\n");
    const std::unique_ptr<CJsDataBase> back = c.make();
    ASSERT_EQ(back->LoadData(path.data()), 1);
    EXPECT_FLOAT_EQ(StoredWidth(*back), 333);

    CBase_SGT canvas;
    ASSERT_EQ(d->DrawJianTu(&canvas), 1);
    CFRect r;
    ASSERT_EQ(canvas.GetFRect(r), 1);
    // The drawing may reach beyond the section itself, so the width of 333 is a lower bound for
    // its extent. The depth of 0 after it shows that each drawing environment opened by the sketch
    // was closed again.
    EXPECT_GE(r.right - r.left, 333);
    EXPECT_EQ(canvas.GetEnvDepth(), 0);
    EXPECT_EQ(d->LoadData_Ex(path.data()), 0);

    // The same file after an editor that ends its lines with a carriage
    // return is still the document's own.
    std::string crlf = dir.File(std::string(c.what) + "_crlf.dat");
    // Both files are opened in binary mode, so the bytes pass unchanged and the carriage returns
    // added below are the only difference. ch is an int, which keeps EOF distinct from a byte of
    // value 255.
    FILE* in = fopen(path.c_str(), "rb");
    FILE* out = fopen(crlf.c_str(), "wb");
    ASSERT_TRUE(in && out);
    for (int ch; (ch = fgetc(in)) != EOF;) {
      if (ch == '\n') fputc('\r', out);
      fputc(ch, out);
    }
    fclose(in);
    fclose(out);
    const std::unique_ptr<CJsDataBase> edited = c.make();
    ASSERT_EQ(edited->LoadData(crlf.data()), 1);
    EXPECT_FLOAT_EQ(StoredWidth(*edited), 333);
  }
  // Each refuses the other's file and keeps its values.
  const std::vector<SectionDoc> docs = SectionDocs();
  // Reads the files the loop above left in the shared folder, so it has to run after it. They hold
  // a width of 333, and the 123 set here must survive the refused load.
  for (size_t i = 0; i < docs.size(); ++i) {
    const std::unique_ptr<CJsDataBase> other = docs[1 - i].make();
    std::string path = dir.File(std::string(docs[1 - i].what) + ".dat");
    const std::unique_ptr<CJsDataBase> d = docs[i].make();
    StoredWidth(*d) = 123;
    EXPECT_EQ(d->LoadData(path.data()), 0) << docs[i].what;
    EXPECT_FLOAT_EQ(StoredWidth(*d), 123) << docs[i].what;
  }
}

TEST(SectionDocumentBase, CopiesCarryTheBaseMembers) {
  // Works through the base reference, so the same values go into a beam and a column. The caption
  // is appended, not replaced: the beam goes from three to four and the column from two to three,
  // which is the count passed to expect.
  auto set = [](CJsDataBase& b) {
    b.m_strName = "KZ-3";
    b.m_strJsTitle = "t", b.m_strTitle2 = "t2", b.m_strKindTag = "YXT";
    b.AddJtTitle("第三图");
    b.m_fDrawScale = 50, b.m_fDrawScale2 = 30, b.m_nFirstBH = 7, b.m_bFrameData = 1, b.m_bKuangJia = 1;
    b.m_strDrawTitle = "1-1", b.m_strSgtName = "L-9";
  };
  auto expect = [](const CJsDataBase& b, int pictures) {
    EXPECT_EQ(b.m_strName.str(), "KZ-3");
    EXPECT_EQ(b.m_strJsTitle.str(), "t");
    EXPECT_EQ(b.m_strTitle2.str(), "t2");
    EXPECT_EQ(b.m_strKindTag.str(), "YXT");
    // Guards the index into the last caption. Inside a lambda a fatal check leaves only the
    // lambda, so the rest of the test still runs.
    ASSERT_EQ(b.m_nJtNum, pictures);
    EXPECT_EQ(b.m_strJtTitle[pictures - 1].str(), "第三图");
    EXPECT_FLOAT_EQ(b.m_fDrawScale, 50);
    EXPECT_FLOAT_EQ(b.m_fDrawScale2, 30);
    EXPECT_EQ(b.m_nFirstBH, 7);
    EXPECT_EQ(b.m_bFrameData, 1);
    EXPECT_EQ(b.m_bKuangJia, 1);
    EXPECT_EQ(b.m_strDrawTitle.str(), "1-1");
    EXPECT_EQ(b.m_strSgtName.str(), "L-9");
  };
  {
    CLiangJMData_RF d;
    set(d);
    d.m_fB = 321, d.m_nRFOption = 2;
    const CLiangJMData_RF copy(d);
    expect(copy, 4);
    // Copy construction and assignment are separate paths, and a member forgotten in one would not
    // show in the other, so both are checked, with members of the derived class besides the
    // base's.
    CLiangJMData_RF assigned;
    EXPECT_EQ(&(assigned = d), &assigned);
    expect(assigned, 4);
    EXPECT_FLOAT_EQ(assigned.m_fB, 321);
    EXPECT_EQ(assigned.m_nRFOption, 2);
  }
  {
    CZhuJMData d;
    set(d);
    d.m_fB = 654;
    const CZhuJMData copy(d);
    expect(copy, 3);
    CZhuJMData assigned;
    EXPECT_EQ(&(assigned = d), &assigned);
    expect(assigned, 3);
    EXPECT_FLOAT_EQ(assigned.m_fB, 654);
  }
}

// The beam's option integer lives on the document base: the constructor sets
// it by the code edition, a calculation under 2002 or 2010 resets it by the
// shape, and a caller holding only the base reads what the beam set. The
// column leaves it at the base's own default.
TEST(SectionDocumentBase, TheBeamsOptionIntegerIsTheBases) {
  struct Case {
    int edition;
    int shape;          // 0 rectangle, 2 T-section
    int constructed;    // after the constructor
    int afterRun;       // after a calculation
  } const cases[] = {{2010, 0, 2, 2}, {2010, 2, 2, 1}, {2002, 2, 2, 1}, {2008, 0, 1, 1}, {96, 2, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition << " shape " << c.shape);
    // The edition has to be in force before the Section is built, because the beam's constructor
    // picks the option by it: 2 under 2002 and 2010, 1 under 2008 and 96. Under 2002 and 2010 the
    // run then turns the T-section's 2 into 1.
    Edition ed(c.edition);
    liangjm_test::Section s;
    CJsDataBase& base = s.d;
    EXPECT_EQ(base.m_nOption, c.constructed);
    s.d.m_nJieMian = c.shape;
    // A T-section needs a top flange, here 1000 x 100; the rectangle has no use for one.
    if (c.shape == 2) s.d.m_fBfShang = 1000, s.d.m_fHfShang = 100;
    s.calc.JiSuan();
    EXPECT_EQ(base.m_nOption, c.afterRun);
  }
  const int columnsDefault = CJsDataBase().m_nOption;
  for (int edition : {96, 2002, 2008, 2010}) {
    Edition ed(edition);
    EXPECT_EQ(static_cast<const CJsDataBase&>(CZhuJMData()).m_nOption, columnsDefault) << edition;
  }
  CLiangJMData_RF beam;
  // 7 is a value neither the constructor nor a calculation gives in the table above, so the copy
  // can only have got it from the original.
  static_cast<CJsDataBase&>(beam).m_nOption = 7;
  EXPECT_EQ(static_cast<const CJsDataBase&>(CLiangJMData_RF(beam)).m_nOption, 7);
  CZhuJMData column, assigned;
  static_cast<CJsDataBase&>(column).m_nOption = 5;
  assigned = column;
  EXPECT_EQ(static_cast<const CJsDataBase&>(assigned).m_nOption, 5);
}

// A sketch is written into and read from the work folder under the name the
// document's base gives it: whatever folder part an item's name carries, the
// sketch stays a file of the work folder, for every document on the base.
TEST(SectionDocumentBase, SketchNamesStayInTheWorkFolder) {
  // The stem is what follows the last slash or backslash. If that is empty or "..", NONAME takes
  // its place, so "dir/.." with index 2 gives NONAME_JT2.DXF and cannot climb out of the folder.
  struct Name {
    const char* name;
    const char* stem;
  } const names[] = {{"K3", "K3"},         {"../up/K4", "K4"}, {"a\\b\\K5", "K5"},
                     {"dir/..", "NONAME"}, {"", "NONAME"},      {"/abs/K6", "K6"}};
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<CJsDataBase>()>>> docs = {
      {"base", [] { return std::make_unique<CJsDataBase>(); }},
      {"beam", [] { return std::unique_ptr<CJsDataBase>(new CLiangJMData); }},
      {"column", [] { return std::unique_ptr<CJsDataBase>(new CZhuJMData); }},
      {"slab", [] { return std::unique_ptr<CJsDataBase>(new CJuXingBanData); }},
  };
  for (const auto& [what, make] : docs)
    for (const Name& c : names) {
      const std::unique_ptr<CJsDataBase> d = make();
      d->m_strName = c.name;
      for (int i : {0, 2})
        EXPECT_EQ(d->GetJtFileName(i).str(), std::string(c.stem) + "_JT" + std::to_string(i) + ".DXF")
            << what << " " << c.name;
    }
}

// The base holds 30 sketch captions; a document with all of them copies and
// assigns each, and a 31st is refused rather than written past the table.
TEST(SectionDocumentBase, ThirtyCaptionsAreHeldAndCopied) {
  CZhuJMData d;  // two captions of its own
  // Starts at 2 because the column brings two captions, so the caption with number i lands at
  // index i. The 28 added ones fill the table to 30.
  for (int i = 2; i < 30; ++i) EXPECT_EQ(d.AddJtTitle(("图" + std::to_string(i)).c_str()), 1) << i;
  EXPECT_EQ(d.AddJtTitle("图30"), 0);
  CZhuJMData assigned;
  assigned = d;
  // The document and its assigned copy get the same checks; the first and last entries show that
  // both the column's own captions and the final added one were carried over.
  for (const CZhuJMData* c : {&d, &assigned}) {
    ASSERT_EQ(c->m_nJtNum, 30);
    EXPECT_EQ(c->m_strJtTitle[0].str(), "配筋简图");
    EXPECT_EQ(c->m_strJtTitle[29].str(), "图29");
  }
}
