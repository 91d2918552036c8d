// The rectangular slab document and its "JuXingBan20" file.
#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "suite/test_support.h"

namespace {
using suite_test::TempDir;

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

struct Quiet {
  Quiet() { ClearMessageLog(); }
  ~Quiet() {
    JS_ERROR_CODE = 0;
    ClearMessageLog();
  }
};

TEST(SlabDataFile, RoundTripKeepsTheMembers) {
  Quiet quiet;
  TempDir dir;
  CJuXingBanData a;
  a.m_nCalMethod = 1;
  a.m_nEdgeSupport[2] = 0;
  a.m_nCornerColumn[3] = 1;
  a.m_fAxisLx = 4.8f;
  a.m_fAxisLy = 7.2f;
  a.m_fThick = 180;
  a.m_fBeta = 1.6f;
  a.m_nConcreteGrade = 30;
  a.m_nSupportSteelGrade = 2;
  a.m_nBottomSteelGrade = 1;
  a.m_nSpacingMax = 250;
  a.m_fAreaFactor = 1.1f;
  a.m_fGammaG = 1.35f;
  a.m_fGammaQ = 1.5f;
  a.m_fPsiQ = 0.5f;
  a.m_fDeadLoad = 6.5f;
  a.m_fLiveLoad = 2.5f;
  a.m_fBeamSize[1][0] = 150;
  a.m_fColumnSize[2][3] = 350;
  a.m_nLoadCount = 2;
  a.m_nLoadKind[1] = 1;
  a.m_nLoadNature[1] = 1;
  a.m_fLoadValue[1] = 8.5f;
  a.m_fLoadAx[1] = 0.8f;
  a.m_fLoadAy[1] = 1.2f;
  a.m_nDeflectionLimit = 250;
  a.m_fCrackLimit = 0.3f;
  a.m_bCheckService = 1;
  a.m_bLiveLoadPattern = 1;
  a.m_bSelfWeight = 0;
  a.m_nSpanRule = 3;
  a.m_fClearSpan = 4.4f;
  a.m_nHydroGrade = 4;
  std::string path = dir.File("slab.txt");
  ASSERT_EQ(a.SaveData(path.data()), 1);
  const std::vector<std::string> lines = Lines(Slurp(path));
  ASSERT_GT(lines.size(), 7u);
  EXPECT_EQ(lines[0], "JuXingBan20");
  EXPECT_EQ(lines[6].rfind("1,1,", 0), 0u);

  CJuXingBanData b;
  ASSERT_EQ(b.LoadData(path.data()), 1);
  EXPECT_EQ(b.m_nCalMethod, 1);
  EXPECT_EQ(b.m_nEdgeSupport[2], 0);
  EXPECT_EQ(b.m_nCornerColumn[3], 1);
  EXPECT_FLOAT_EQ(b.m_fAxisLx, 4.8f);
  EXPECT_FLOAT_EQ(b.m_fAxisLy, 7.2f);
  EXPECT_FLOAT_EQ(b.m_fThick, 180);
  EXPECT_FLOAT_EQ(b.m_fBeta, 1.6f);
  EXPECT_EQ(b.m_nConcreteGrade, 30);
  EXPECT_EQ(b.m_nSupportSteelGrade, 2);
  EXPECT_EQ(b.m_nBottomSteelGrade, 1);
  EXPECT_EQ(b.m_nSpacingMax, 250);
  EXPECT_FLOAT_EQ(b.m_fAreaFactor, 1.1f);
  EXPECT_FLOAT_EQ(b.m_fGammaG, 1.35f);
  EXPECT_FLOAT_EQ(b.m_fGammaQ, 1.5f);
  EXPECT_FLOAT_EQ(b.m_fPsiQ, 0.5f);
  EXPECT_FLOAT_EQ(b.m_fDeadLoad, 6.5f);
  EXPECT_FLOAT_EQ(b.m_fLiveLoad, 2.5f);
  EXPECT_FLOAT_EQ(b.m_fBeamSize[1][0], 150);
  EXPECT_FLOAT_EQ(b.m_fColumnSize[2][3], 350);
  EXPECT_EQ(b.m_nLoadCount, 2);
  EXPECT_EQ(b.m_nLoadKind[1], 1);
  EXPECT_EQ(b.m_nLoadNature[1], 1);
  EXPECT_FLOAT_EQ(b.m_fLoadValue[1], 8.5f);
  EXPECT_FLOAT_EQ(b.m_fLoadAy[1], 1.2f);
  EXPECT_EQ(b.m_nDeflectionLimit, 250);
  EXPECT_FLOAT_EQ(b.m_fCrackLimit, 0.3f);
  EXPECT_EQ(b.m_bCheckService, 1);
  EXPECT_EQ(b.m_bLiveLoadPattern, 1);
  EXPECT_EQ(b.m_bSelfWeight, 0);
  EXPECT_EQ(b.m_nSpanRule, 3);
  EXPECT_FLOAT_EQ(b.m_fClearSpan, 4.4f);
  EXPECT_EQ(b.m_nHydroGrade, 4);
  // Reading sums the load table into line 6's local load; from then on a
  // file read and written again is the same file.
  std::string again = dir.File("again.txt"), third = dir.File("third.txt");
  ASSERT_EQ(b.SaveData(again.data()), 1);
  CJuXingBanData c;
  ASSERT_EQ(c.LoadData(again.data()), 1);
  ASSERT_EQ(c.SaveData(third.data()), 1);
  EXPECT_EQ(Slurp(third), Slurp(again));
  ClearMessageLog();
  CJuXingBanData e;
  ASSERT_EQ(e.LoadData(path.data()), 1);
  // The local row cannot act on a slab with a free edge: the sums leave it out
  // while the table keeps it.
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_FLOAT_EQ(e.m_fLocalDead + e.m_fLocalLive, 0.0f);
  EXPECT_EQ(e.m_nLoadCount, 2);
}

// Six decimals would cut these typed values (0.1666667 read back as
// 0.166667, a load of 0.0000125 as 0.000013): each reads back as typed,
// while a value the format holds keeps the format's own text.
TEST(SlabDataFile, TypedValuesReadBackExactly) {
  Quiet quiet;
  TempDir dir;
  CJuXingBanData a;
  a.m_fPoisson = 0.1666667f;
  a.m_fAxisLx = 6.0000005f;
  a.m_fDeadLoad = 3.3333333f;
  a.m_nLoadCount = 1;
  a.m_fLoadValue[0] = 0.0000125f;
  a.m_fCrackLimit = 0.2f;
  std::string path = dir.File("exact.txt");
  ASSERT_EQ(a.SaveData(path.data()), 1);
  const std::vector<std::string> lines = Lines(Slurp(path));
  ASSERT_GT(lines.size(), 22u);
  EXPECT_EQ(lines[4], "20,3");
  EXPECT_EQ(lines[7].substr(lines[7].find(',')), ",1.000000");
  EXPECT_EQ(lines[22], "200,0.200000");
  CJuXingBanData b;
  ASSERT_EQ(b.LoadData(path.data()), 1);
  struct Case {
    const char* what;
    float typed, read;
  } cases[] = {
      {"Poisson's ratio", a.m_fPoisson, b.m_fPoisson},
      {"x span", a.m_fAxisLx, b.m_fAxisLx},
      {"dead load", a.m_fDeadLoad, b.m_fDeadLoad},
      {"load row", a.m_fLoadValue[0], b.m_fLoadValue[0]},
      {"crack limit", a.m_fCrackLimit, b.m_fCrackLimit},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read, c.typed) << c.what;
}

TEST(SlabDataFile, OldLayoutIsConvertedOnce) {
  Quiet quiet;
  CJuXingBanData d;
  std::string path = std::string(SUITE_TEST_DATA) + "slab_old_layout.txt";
  ASSERT_EQ(d.LoadData(path.data()), 1);
  EXPECT_EQ(d.m_nBottomSteelGrade, 1);
  EXPECT_FLOAT_EQ(d.m_fDeadLoad, 12.0f / 1.2f);
  ASSERT_EQ(d.m_nLoadCount, 3);
  // Triangular, local, concentrated, each as a standard dead value.
  EXPECT_EQ(d.m_nLoadKind[0], 0);
  EXPECT_FLOAT_EQ(d.m_fLoadValue[0], 5.0f);
  EXPECT_EQ(d.m_nLoadKind[1], 1);
  EXPECT_FLOAT_EQ(d.m_fLoadValue[1], 3.0f);
  EXPECT_FLOAT_EQ(d.m_fLoadAx[1], 1.5f);
  EXPECT_FLOAT_EQ(d.m_fLoadAy[1], 1.0f);
  EXPECT_EQ(d.m_nLoadKind[2], 1);
  EXPECT_FLOAT_EQ(d.m_fLoadValue[2], 2.0f);
  EXPECT_FLOAT_EQ(d.m_fLoadAx[2], 0.0f);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(d.m_nLoadNature[k], 0);
  EXPECT_FLOAT_EQ(d.m_fRoundModulus, 10.0f);
  EXPECT_EQ(d.m_nDeflectionLimit, 200);
  EXPECT_FLOAT_EQ(d.m_fCrackLimit, 0.4f);
  EXPECT_EQ(d.m_nCornerColumnDraw[0], d.m_nCornerColumn[0]);
  for (auto& c : d.m_fColumnSize)
    for (float v : c) EXPECT_FLOAT_EQ(v, 120.0f);
  // Missing top distances take the bottom ones.
  EXPECT_FLOAT_EQ(d.m_fAsTop, 20.0f);
  EXPECT_FLOAT_EQ(d.m_fCoverTop, 15.0f);
  EXPECT_FLOAT_EQ(d.m_fGammaQ, 1.4f);
  EXPECT_FLOAT_EQ(d.m_fPsiQ, 0.8f);
  int conversions = 0;
  for (const JsMessage& m : MessageLog()) conversions += m.text.str() == "旧版本数据自动转换完成!";
  EXPECT_EQ(conversions, 1);
}

// The fixture with a few lines changed, as a file of the old or current layout.
std::string Variant(const std::vector<std::pair<int, std::string>>& changes) {
  std::vector<std::string> lines = Lines(Slurp(std::string(SUITE_TEST_DATA) + "slab_old_layout.txt"));
  for (const auto& [index, text] : changes) {
    if (index >= int(lines.size())) lines.resize(index + 1);
    lines[index] = text;
  }
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A dead-load factor of 0 in an old file would divide the loads by zero.
TEST(SlabDataFile, OldLayoutWithZeroDeadFactorStaysFinite) {
  Quiet quiet;
  TempDir dir;
  std::string path = dir.File("zero.txt");
  Write(path, Variant({{6, "1,1,1.5,1.0,3.6,2.4,25,0"}}));
  CJuXingBanData d;
  ASSERT_EQ(d.LoadData(path.data()), 1);
  EXPECT_TRUE(std::isfinite(d.m_fDeadLoad));
  EXPECT_FLOAT_EQ(d.m_fDeadLoad, 10.0f);
  for (int i = 0; i < d.m_nLoadCount; ++i) EXPECT_TRUE(std::isfinite(d.m_fLoadValue[i])) << i;
}

TEST(SlabDataFile, ReadingRules) {
  struct Rule {
    const char* name;
    std::vector<std::pair<int, std::string>> changes;
    float gammaQBefore;
    int hydro, selfWeight;
    float gammaQ, psiQ;
  };
  const Rule rules[] = {
      {"hydraulic grade 0 becomes 2", {{23, "1,8,10,12"}, {24, "74"}, {25, "0"}, {26, "0"}, {27, "1,1,200,200,6,0"}},
       1.4f, 2, 0, 1.4f, 0.8f},
      {"hydraulic grade 6 becomes 2", {{23, "1,8,10,12"}, {24, "74"}, {25, "0"}, {26, "0"}, {27, "1,1,200,200,6,6"}},
       1.4f, 2, 0, 1.4f, 0.8f},
      {"hydraulic grade 5 stays", {{23, "1,8,10,12"}, {24, "74"}, {25, "0"}, {26, "0"}, {27, "1,1,200,200,6,5"}},
       1.4f, 5, 0, 1.4f, 0.8f},
      {"no mark 74: self weight on", {{23, "1,8,10,12"}, {24, "73"}, {25, "0"}, {26, "0"}}, 1.4f, 2, 1, 1.4f, 0.8f},
      {"eight values on line 6 keep the factors", {{23, "1,8,10,12"}}, 1.3f, 2, 1, 1.3f, 0.8f},
      {"eight values on line 6, zero factors", {{23, "1,8,10,12"}}, 0.0f, 2, 1, 1.4f, 0.8f},
  };
  for (const Rule& r : rules) {
    Quiet quiet;
    TempDir dir;
    std::string path = dir.File("v.txt");
    Write(path, Variant(r.changes));
    CJuXingBanData d;
    d.m_fGammaQ = r.gammaQBefore;
    if (r.gammaQBefore == 0.0f) d.m_fPsiQ = 0.0f;
    ASSERT_EQ(d.LoadData(path.data()), 1) << r.name;
    EXPECT_EQ(d.m_nHydroGrade, r.hydro) << r.name;
    EXPECT_EQ(d.m_bSelfWeight, r.selfWeight) << r.name;
    EXPECT_FLOAT_EQ(d.m_fGammaQ, r.gammaQ) << r.name;
    EXPECT_FLOAT_EQ(d.m_fPsiQ, r.psiQ) << r.name;
  }
}

// Reading never passes row 50, and the lines after the rows still land in
// their members.
TEST(SlabDataFile, LoadCountAboveTheTableIsClamped) {
  Quiet quiet;
  TempDir dir;
  std::string text = "JuXingBan20\n0\n1,1,1,1,0,0,0,0\n6,6,200,1,1,0.2,1,20,15,20,15\n20,3\n12,16,40,70,300,1,0\n"
                     "1,1,1,1,5,5,25,1.2,1.4,0.8\n5,1\n0,0\n0,0\n0,0\n0,0\n200,200,200,200\n200,200,200,200\n"
                     "200,200,200,200\n200,200,200,200\n0,0,0,0\n60\n";
  for (int i = 0; i < 60; ++i) text += "1,0," + std::to_string(i + 1) + ",1,1\n";
  text += "25\n0,0\n1\n300,0.25\n0,1\n3,12,16,40\n74\n0\n1\n1,1,200,200,6,3\n";
  std::string path = dir.File("many.txt");
  Write(path, text);
  CJuXingBanData d;
  ASSERT_EQ(d.LoadData(path.data()), 1);
  EXPECT_EQ(d.m_nLoadCount, 50);
  EXPECT_FLOAT_EQ(d.m_fLoadValue[49], 50.0f);
  EXPECT_FLOAT_EQ(d.m_fRoundModulus, 25.0f);
  EXPECT_EQ(d.m_nDeflectionLimit, 300);
  EXPECT_EQ(d.m_nHydroGrade, 3);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(MessageLog().front().level, 101);
}

// A stream over a text that, once the text is out, answers every further
// read as a failed one and counts the asks: a failed read does not stick the
// way the end of a file does, so each line the reader asks for past the end
// reaches the stream. A reader that goes on asking is stopped by a throw
// rather than left to run for its count.
class CountingStream {
 public:
  struct Runaway {};
  static constexpr int kAsksBeforeStop = 1000;

  explicit CountingStream(std::string text) : m_text(std::move(text)) {
    const cookie_io_functions_t io{&CountingStream::Read, nullptr, nullptr, nullptr};
    m_fp = fopencookie(this, "r", io);
  }
  ~CountingStream() {
    if (m_fp) std::fclose(m_fp);
  }
  CountingStream(const CountingStream&) = delete;
  CountingStream& operator=(const CountingStream&) = delete;

  FILE* File() const { return m_fp; }
  int AsksPastTheEnd() const { return m_asksPastEnd; }

 private:
  // One line a read, so that the text is never taken ahead of the reader.
  static ssize_t Read(void* cookie, char* buf, size_t size) {
    auto* self = static_cast<CountingStream*>(cookie);
    if (self->m_pos >= self->m_text.size()) {
      if (++self->m_asksPastEnd > kAsksBeforeStop) throw Runaway{};
      errno = EIO;
      return -1;
    }
    const size_t eol = self->m_text.find('\n', self->m_pos);
    const size_t line = (eol == std::string::npos ? self->m_text.size() : eol + 1) - self->m_pos;
    const size_t n = std::min(size, line);
    std::memcpy(buf, self->m_text.data() + self->m_pos, n);
    self->m_pos += n;
    return static_cast<ssize_t>(n);
  }

  std::string m_text;
  size_t m_pos = 0;
  int m_asksPastEnd = 0;
  FILE* m_fp = nullptr;
};

// A count of two thousand million loads before a handful of lines is a cut
// file: refused as soon as the file ends, not after reading past its end for
// the count. Past the end the reader asks only for the members the layout has
// after the table (a dozen lines), never for the count.
TEST(SlabDataFile, LoadCountBeyondTheFileIsRefusedAtOnce) {
  Quiet quiet;
  TempDir dir;
  const std::string body = "0\n1,1,1,1,0,0,0,0\n6,6,200,1,1,0.2,1,20,15,20,15\n20,3\n12,16,40,70,300,1,0\n"
                           "1,1,1,1,5,5,25,1.2,1.4,0.8\n5,1\n0,0\n0,0\n0,0\n0,0\n200,200,200,200\n200,200,200,200\n"
                           "200,200,200,200\n200,200,200,200\n0,0,0,0\n2000000000\n1,0,5,1,1\n"
                           "25\n0,0\n1\n300,0.25\n0,1\n3,12,16,40\n74\n0\n1\n1,1,200,200,6,3\n";
  std::string path = dir.File("cut.txt");
  Write(path, "JuXingBan20\n" + body);
  CJuXingBanData d;
  d.m_fAxisLx = 3.1f;
  d.m_nLoadCount = 1;
  EXPECT_EQ(d.LoadData(path.data()), 0);
  EXPECT_FLOAT_EQ(d.m_fAxisLx, 3.1f);
  EXPECT_EQ(d.m_nLoadCount, 1);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(MessageLog().back().text.str(), "矩形板数据文件已损坏，未读入!");
  EXPECT_EQ(JS_OpenFileNum, 0);

  CountingStream stream(body);
  ASSERT_NE(stream.File(), nullptr);
  CJuXingBanData read;
  bool runaway = false;
  try {
    EXPECT_EQ(read.LoadData(stream.File()), 0);
  } catch (const CountingStream::Runaway&) {
    runaway = true;
  }
  EXPECT_FALSE(runaway) << "the reader asked for lines past the end more than "
                        << CountingStream::kAsksBeforeStop << " times";
  EXPECT_LE(stream.AsksPastTheEnd(), 20);
}

TEST(SlabDataFile, ForeignFileLeavesTheDocument) {
  Quiet quiet;
  TempDir dir;
  std::string path = dir.File("box.txt");
  Write(path, "BOX_BAN_V30\n0\n2,2,2,2,0,0,0,0\n");
  CJuXingBanData d;
  d.m_fAxisLx = 3.1f;
  EXPECT_EQ(d.LoadData(path.data()), 0);
  EXPECT_FLOAT_EQ(d.m_fAxisLx, 3.1f);
  EXPECT_EQ(d.m_nEdgeSupport[0], 1);
  std::string none = dir.File("none.txt");
  EXPECT_EQ(d.LoadData(none.data()), 0);
}

TEST(SlabDataFile, DefaultsAndMaterials) {
  CJuXingBanData d;
  EXPECT_EQ(d.m_strJsTitle.str(), "单块矩形板计算");
  ASSERT_EQ(d.m_nJtNum, 4);
  EXPECT_EQ(d.m_strJtTitle[0].str(), "弯矩简图");
  EXPECT_EQ(d.m_strJtTitle[3].str(), "裂缝简图");
  EXPECT_EQ(d.bHaveCanShu(), 0);
  EXPECT_FLOAT_EQ(d.m_fColumnSize[3][1], 200.0f);
  EXPECT_FLOAT_EQ(d.m_JsModel.m_fLx, 6.0f);
  d.m_nConcreteGrade = 20;
  EXPECT_GT(d.GetConcreteFc(), 5.0f);
  EXPECT_GT(d.GetSteelFy(), 200.0f);
}

}  // namespace
