// The box-slab panel model and its "BOX_BAN_V30" file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "calcore/BoxBanData.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "suite/test_support.h"

namespace {
using suite_test::TempDir;

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(BoxSlabFile, RoundTripKeepsEveryStoredValue) {
  TempDir dir;
  CBoxBanData a;
  const int edges[4] = {2, 0, 1, 2}, columns[4] = {0, 1, 1, 0};
  for (int k = 0; k < 4; ++k) a.m_nEdgeSupport[k] = edges[k], a.m_nCornerColumn[k] = columns[k];
  a.m_nConcreteGrade = 30;
  a.m_fUniformLoad = 12.5f;
  a.m_fLx = 4.2f;
  a.m_fLy = 5.4f;
  a.m_nThick = 160;
  a.m_fPoisson = 0.25f;
  a.m_fBeta = 1.8f;
  a.m_fTriangleLoad = 3.5f;
  a.m_nAsBottom = 20;
  a.m_nSupportSteelGrade = 2;
  a.m_nBarDia[0] = 14;
  a.m_nBarDia[1] = 16;
  a.m_nBarDia[2] = 18;
  a.m_fBarFactor = 1.25f;
  for (int i = 0; i < 8; ++i) a.m_fReserved5[i] = 10.0f * (i + 1);  // r1..r8 all different
  a.m_fReserved6[3] = 5.5f;
  a.m_fReserved4[2] = 7.0f;
  std::string path = dir.File("B3.txt");
  ASSERT_EQ(a.SaveData(path.data()), 1);
  const std::string text = Slurp(path);
  EXPECT_EQ(text.rfind("BOX_BAN_V30", 0), 0u);
  // Line 5 lists r1, r2, r4 ... r8 and then r3.
  EXPECT_NE(text.find("10.000000,20.000000,40.000000,50.000000,60.000000,70.000000,80.000000,30.000000\n"),
            std::string::npos);

  CBoxBanData b;
  ASSERT_EQ(b.LoadData(path.data()), 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(b.m_nEdgeSupport[k], edges[k]);
    EXPECT_EQ(b.m_nCornerColumn[k], columns[k]);
  }
  EXPECT_EQ(b.m_nConcreteGrade, 30);
  EXPECT_FLOAT_EQ(b.m_fUniformLoad, 12.5f);
  EXPECT_FLOAT_EQ(b.m_fLx, 4.2f);
  EXPECT_FLOAT_EQ(b.m_fLy, 5.4f);
  EXPECT_EQ(b.m_nThick, 160);
  EXPECT_FLOAT_EQ(b.m_fPoisson, 0.25f);
  EXPECT_FLOAT_EQ(b.m_fBeta, 1.8f);
  EXPECT_FLOAT_EQ(b.m_fTriangleLoad, 3.5f);
  EXPECT_EQ(b.m_nAsBottom, 20);
  EXPECT_EQ(b.m_nSupportSteelGrade, 2);
  EXPECT_EQ(b.m_nBarDia[2], 18);
  EXPECT_FLOAT_EQ(b.m_fBarFactor, 1.25f);
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(b.m_fReserved5[i], 10.0f * (i + 1)) << i;
  EXPECT_FLOAT_EQ(b.m_fReserved6[3], 5.5f);
  EXPECT_FLOAT_EQ(b.m_fReserved4[2], 7.0f);
  // Saving what was read gives the same file.
  std::string again = dir.File("again.txt");
  ASSERT_EQ(b.SaveData(again.data()), 1);
  EXPECT_EQ(Slurp(again), text);
}

// Six decimals would cut a small load or a finely typed span: such a value
// is written so that it reads back; an ordinary value keeps its six decimals.
TEST(BoxSlabFile, SmallOrFineValuesReadBackAsWritten) {
  TempDir dir;
  CBoxBanData a;
  a.m_fTriangleLoad = 0.0000125f;
  a.m_fLx = 6.0000005f;
  a.m_fUniformLoad = 1.8f;
  std::string path = dir.File("fine.txt");
  ASSERT_EQ(a.SaveData(path.data()), 1);
  EXPECT_NE(Slurp(path).find(",1.800000,"), std::string::npos);
  CBoxBanData b;
  ASSERT_EQ(b.LoadData(path.data()), 1);
  EXPECT_EQ(b.m_fTriangleLoad, 0.0000125f);
  EXPECT_EQ(b.m_fLx, 6.0000005f);
  EXPECT_EQ(b.m_fUniformLoad, 1.8f);
}

TEST(BoxSlabFile, ReadingRaisesSmallBarsAndFactors) {
  struct Raise {
    int grade;
    int expected;
  };
  for (const Raise& c : {Raise{1, 6}, Raise{2, 12}}) {
    TempDir dir;
    CBoxBanData a;
    a.m_nSupportSteelGrade = c.grade;
    a.m_nBarDia[0] = a.m_nBarDia[1] = a.m_nBarDia[2] = 5;
    a.m_fBarFactor = 0.5f;
    std::string path = dir.File("p.txt");
    ASSERT_EQ(a.SaveData(path.data()), 1);
    CBoxBanData b;
    ASSERT_EQ(b.LoadData(path.data()), 1);
    for (int d : b.m_nBarDia) EXPECT_EQ(d, c.expected) << c.grade;
    EXPECT_FLOAT_EQ(b.m_fBarFactor, 1.0f);
  }
}

TEST(BoxSlabFile, ForeignOrMissingFilesLeaveTheObject) {
  TempDir dir;
  CBoxBanData b;
  b.m_fLx = 3.3f;
  std::string foreign = dir.File("slab.txt");
  Write(foreign, "JuXingBan20\n1,1,1,1,0,0,0,0\n20,10,9.9,9.9,200,0.2,1,0\n");
  EXPECT_EQ(b.LoadData(foreign.data()), 0);
  EXPECT_FLOAT_EQ(b.m_fLx, 3.3f);
  std::string missing = dir.File("none.txt");
  EXPECT_EQ(b.LoadData(missing.data()), 0);
  // A file cut after its numbers (no base block) is refused as damaged.
  std::string cut = dir.File("cut.txt");
  Write(cut, "BOX_BAN_V30\n1,1,1,1,0,0,0,0\n20,10,9.9,9.9,200,0.2,1,0\n");
  EXPECT_EQ(b.LoadData(cut.data()), 0);
  EXPECT_FLOAT_EQ(b.m_fLx, 3.3f);
  JS_ERROR_CODE = 0;
  ClearMessageLog();
}

// A file of this layout whose number lines are damaged is refused, the
// object kept; the undamaged file still loads.
TEST(BoxSlabFile, DamagedLinesAreRefused) {
  TempDir dir;
  CBoxBanData saved;
  saved.m_fLx = 4.4f;
  const std::string good = dir.File("good.txt");
  ASSERT_EQ(saved.SaveData(const_cast<char*>(good.c_str())), 1);
  std::vector<std::string> lines;
  {
    std::ifstream in(good);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  ASSERT_GT(lines.size(), 6u);
  const std::pair<int, const char*> damage[] = {
      {1, "a,b"}, {2, "20,10,nan,6,200,0.2,1,0"}, {2, "20,10,6,x,200,0.2,1,0"}};
  for (const auto& [at, text] : damage) {
    ClearMessageLog();
    std::vector<std::string> bad = lines;
    bad[at] = text;
    std::string all;
    for (const std::string& l : bad) all += l + "\n";
    const std::string path = dir.File("bad.txt");
    Write(path, all);
    CBoxBanData b;
    b.m_fLx = 3.3f;
    EXPECT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 0) << text;
    EXPECT_FLOAT_EQ(b.m_fLx, 3.3f) << text;
    EXPECT_EQ(b.m_nEdgeSupport[2], 1) << text;
    ASSERT_FALSE(MessageLog().empty()) << text;
    EXPECT_EQ(MessageLog().back().text.str(), "板数据文件已损坏，未读入!") << text;
  }
  CBoxBanData b;
  EXPECT_EQ(b.LoadData(const_cast<char*>(good.c_str())), 1);
  EXPECT_FLOAT_EQ(b.m_fLx, 4.4f);
  JS_ERROR_CODE = 0;
  ClearMessageLog();
}

// The good file's lines with line `at` replaced, written to `name`.
std::string Edited(TempDir& dir, const std::vector<std::string>& lines, size_t at, const char* text,
                   const char* name) {
  std::string all;
  for (size_t i = 0; i < lines.size(); ++i) all += (i == at ? std::string(text) : lines[i]) + "\n";
  const std::string path = dir.File(name);
  Write(path, all);
  return path;
}

std::vector<std::string> GoodLines(TempDir& dir) {
  CBoxBanData saved;
  saved.m_fLx = 4.4f;
  const std::string good = dir.File("good.txt");
  EXPECT_EQ(saved.SaveData(const_cast<char*>(good.c_str())), 1);
  std::vector<std::string> lines;
  std::ifstream in(good);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// An unknown support code has a meaning in the outline, which draws such an
// edge hinged: the file reads it as stored.
TEST(BoxSlabFile, UnknownSupportCodesReadAsStoredAndDrawHinged) {
  TempDir dir;
  const std::vector<std::string> lines = GoodLines(dir);
  ASSERT_GT(lines.size(), 6u);
  const std::string path = Edited(dir, lines, 1, "0,0,9,-1,0,0,0,0", "codes.txt");
  ClearMessageLog();
  CBoxBanData b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_EQ(b.m_nEdgeSupport[2], 9);
  EXPECT_EQ(b.m_nEdgeSupport[3], -1);
  EXPECT_FLOAT_EQ(b.m_fLx, 4.4f);
  // 4.4 x 6 m: the top edge's 44 dashed steps give 22 dashes, the left
  // edge's 60 give 30, as a hinged edge of code 1 would.
  CBase_SGT canvas;
  DrawBoxOutline(b, &canvas, 0, 0, 0);
  EXPECT_EQ(canvas.GetEntityCount(), 22 + 30);
}

// A corner column that is neither there nor absent, or a panel without
// length or thickness, is no panel anyone made: the file is refused as
// damaged naming the field, and the object keeps what it had.
TEST(BoxSlabFile, ACornerOutsideItsListOrAPanelWithoutSizeIsADamagedFile) {
  TempDir dir;
  const std::vector<std::string> lines = GoodLines(dir);
  ASSERT_GT(lines.size(), 6u);
  ASSERT_EQ(lines[2].rfind("20,10.000000,4.400000,6.000000,200,", 0), 0u) << lines[2];
  const struct {
    size_t at;
    const char* text;
    const char* why;
  } cases[] = {
      {1, "1,1,1,1,0,3,0,0", "右下角柱 = 3 不在可选范围(0~1)内"},
      {1, "1,1,1,1,0,0,0,-1", "左上角柱 = -1 不在可选范围(0~1)内"},
      {2, "20,10,-6,6,200,0.2,1,0", "计算板长 = -6 必须大于0"},
      {2, "20,10,6,0,200,0.2,1,0", "计算板宽 = 0 必须大于0"},
      {2, "20,10,6,6,0,0.2,1,0", "板厚 = 0 必须大于0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = Edited(dir, lines, c.at, c.text, "bad.txt");
    ClearMessageLog();
    CBoxBanData b;
    b.m_fLx = 3.3f;
    b.m_nCornerColumn[1] = 1;
    EXPECT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 0);
    EXPECT_FLOAT_EQ(b.m_fLx, 3.3f);
    EXPECT_EQ(b.m_nCornerColumn[1], 1);
    ASSERT_FALSE(MessageLog().empty());
    EXPECT_EQ(MessageLog().back().text.str(), std::string("板数据文件已损坏，未读入!\n") + c.why);
  }
  // Both corner values and any positive size still read.
  const std::string path = Edited(dir, lines, 1, "1,1,1,1,1,0,1,0", "fine.txt");
  CBoxBanData b;
  EXPECT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(b.m_nCornerColumn[2], 1);
  JS_ERROR_CODE = 0;
  ClearMessageLog();
}

TEST(BoxSlabFile, ResultNamesFollowTheName) {
  CBoxBanData b;
  EXPECT_EQ(b.GetDxfFileName(0).str(), "NONAME_BAN.DXF");
  EXPECT_EQ(b.SetFileName("B3"), 1);
  EXPECT_EQ(b.GetResultNum(), 1);
  EXPECT_EQ(b.GetResultTitle(0).str(), "查询内容");
  EXPECT_EQ(b.GetDxfFileName(0).str(), "B3_BAN.DXF");
  EXPECT_EQ(b.GetRtfFileName(0).str(), "B3_BAN.RTF");
  EXPECT_EQ(std::string(b.m_szReportFile), "BAOBIAO.OUT");
  EXPECT_EQ(b.m_strTitle.str(), "板计算 B1");
}

}  // namespace
