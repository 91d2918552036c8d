// The maintenance step that gives the finite-beam reaction tables their end
// columns: the parabola through three points, and the three files of new/
// converted level by level (a missing level skipped, the couple's table from
// level 1, a missing source giving an empty output).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calc/guo_calc.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(GuoReactionTables, ParabolaThroughThreePoints) {
  struct Case {
    float x1, y1, x2, y2, x3, y3, x, expected;
  } cases[] = {
      {-0.9f, 10, -0.8f, 20, -0.7f, 30, -1.0f, 0},            // a straight line is a parabola with a = 0
      {0.9f, 3.52f, 0.8f, 3.08f, 0.7f, 2.68f, 1.0f, 4.0f},    // y = 1 + x + 2 x^2
      {-0.9f, 5, -0.8f, 5, -0.7f, 5, -1.0f, 5},               // a constant
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CGuoTableCalc::FitParabola(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x), c.expected, 1e-4);
}

// y = 3 x^2 + 2 x + 1 + i: at xi = -1 it is 2 + i, at 1 it is 6 + i.
double Parabola(double xi, int i) { return 3 * xi * xi + 2 * xi + 1 + i; }

// A source level block: label, header, rows of label, 19 values, trailing number.
std::string SourceLevel(const char* word, int level, int rows) {
  char label[64];
  std::snprintf(label, sizeof label, "%st=%d的p", word, level);
  std::string s = std::string("说明 ") + label + "\n  xi = -0.9 ... 0.9\n";
  for (int i = 0; i < rows; ++i) {
    char row[32];
    std::snprintf(row, sizeof row, "%.1f", 0.1 * i);
    s += row;
    for (int j = 1; j <= 19; ++j) {
      std::snprintf(row, sizeof row, " %.4f", Parabola(-1 + 0.1 * j, i));
      s += row;
    }
    s += "  0\n";
  }
  return s + "以上为p值\n";
}

// The output rows of one level: label, then 21 values.
std::vector<std::vector<double>> OutputLevel(const std::string& text, const std::string& label, int rows,
                                             std::string* header) {
  std::vector<std::vector<double>> out;
  const size_t at = text.find("\t\t" + label + "\n");
  if (at == std::string::npos) return out;
  std::istringstream in(text.substr(at + label.size() + 3));
  std::getline(in, *header);
  for (int i = 0; i < rows; ++i) {
    std::vector<double> row(23);
    for (double& v : row) in >> v;
    out.push_back(row);
  }
  return out;
}

TEST(GuoReactionTables, TheThreeFilesOfNewGetTheirEndColumns) {
  suite_test::TempDir dir("egk_reaction");
  const std::string folder = dir.Folder() + "new/";
  fs::create_directories(folder);
  // The force: levels 0 and 2 (1 missing); the couple: levels 0 (not read) and 1; no edge table.
  suite_test::WriteFile(folder + "集中力.txt",
                        enc::Utf8ToGbk(SourceLevel("集中荷载", 0, 11) + SourceLevel("集中荷载", 2, 11)));
  suite_test::WriteFile(folder + "集中力偶.txt",
                        enc::Utf8ToGbk(SourceLevel("力偶荷载", 0, 11) + SourceLevel("力偶荷载", 1, 11)));
  const CString oldExe = G_strExePath;
  G_strExePath = dir.Folder().c_str();
  CBeamGuoItem item;
  EXPECT_EQ(item.PrepareReactionTables(), 1);
  G_strExePath = oldExe;

  const std::string force = enc::GbkToUtf8(suite_test::ReadFile(folder + "集中力--p新.txt"));
  const std::string couple = enc::GbkToUtf8(suite_test::ReadFile(folder + "集中力偶-p新.txt"));
  ASSERT_TRUE(fs::exists(folder + "边荷载-p新.txt"));
  EXPECT_EQ(fs::file_size(folder + "边荷载-p新.txt"), 0u) << "a missing source gives an empty output";
  EXPECT_EQ(force.find("集中荷载t=1的p"), std::string::npos);
  EXPECT_EQ(couple.find("力偶荷载t=0的p"), std::string::npos) << "the couple's table starts at level 1";
  struct Level {
    const std::string* text;
    const char* label;
  } levels[] = {{&force, "集中荷载t=0的p"}, {&force, "集中荷载t=2的p"}, {&couple, "力偶荷载t=1的p"}};
  for (const Level& lv : levels) {
    std::string header;
    const auto rows = OutputLevel(*lv.text, lv.label, 11, &header);
    ASSERT_EQ(rows.size(), 11u) << lv.label;
    EXPECT_EQ(header, "  xi = -0.9 ... 0.9") << lv.label;
    for (int i = 0; i < 11; ++i) {
      const std::vector<double>& r = rows[static_cast<size_t>(i)];
      EXPECT_NEAR(r[0], 0.1 * i, 1e-6) << lv.label;
      EXPECT_NEAR(r[1], Parabola(-1, i), 0.01) << lv.label << " row " << i;
      EXPECT_NEAR(r[21], Parabola(1, i), 0.01) << lv.label << " row " << i;
      for (int j = 1; j <= 19; ++j) EXPECT_NEAR(r[static_cast<size_t>(j + 1)], Parabola(-1 + 0.1 * j, i), 0.006);
    }
  }
  // After the rows: the rest of the last row's line and the next source line.
  EXPECT_NE(force.find("以上为p值\n\n"), std::string::npos);
}

// The two helpers beside it: old.txt quoted line by line into new.txt, and "Test1".
TEST(GuoReactionTables, OldTextBecomesSourceLinesAndTheTestWord) {
  suite_test::TempDir dir("egk_reaction");
  const std::string folder = dir.Folder() + "new/";
  fs::create_directories(folder);
  suite_test::WriteFile(folder + "old.txt", enc::Utf8ToGbk("第一行\nsecond line\n"));
  ASSERT_EQ(CGuoTableCalc::QuoteOldText(dir.Folder()), 1);
  EXPECT_EQ(enc::GbkToUtf8(suite_test::ReadFile(folder + "new.txt")),
            "\tout << \" 第一行\" << endl\n\tout << \" second line\" << endl\n");
  ASSERT_EQ(CGuoTableCalc::WriteTestText(dir.Folder()), 1);
  EXPECT_EQ(suite_test::ReadFile(folder + "new.txt"), "Test1");
}

}  // namespace
