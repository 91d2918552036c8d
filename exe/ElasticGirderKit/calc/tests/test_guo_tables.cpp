// The coefficient table files, their readers and the interpolation rules: the
// shipped files against the theory, the closed forms of the rigid and the
// infinite beam, the lookups at their edges and jumps, the files read from the
// program folder, and tables that cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "calc/guo_calc.h"
#include "calc/guo_tables.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"

namespace {

namespace fs = std::filesystem;

const GuoTables& Tables() {
  std::string error;
  static const std::shared_ptr<const GuoTables> t = LoadGuoTables(&error);
  EXPECT_TRUE(t) << error;
  static GuoTables none{};
  return t ? *t : none;
}

// The files the program reads (beside the test programs as in the program
// folder) are the tool's text of the half-plane beam, stored in GBK.
TEST(GuoTables, ShippedTableFilesAreTheOnesTheTheoryGives) {
  const std::string folder = GuoTableFolder();
  for (int f = 0; f < kGuoTableCount; ++f) {
    const std::string stored = suite_test::ReadFile(folder + kGuoTableFileNames[f]);
    ASSERT_FALSE(stored.empty()) << folder << kGuoTableFileNames[f];
    EXPECT_TRUE(enc::DecideStoredEncoding(stored) == enc::StoredEncoding::Gbk) << kGuoTableFileNames[f];
    EXPECT_EQ(enc::GbkToUtf8(stored), MakeGuoTableText(f)) << kGuoTableFileNames[f];
  }
}

// A copy of the shipped tables in a program folder of its own.
struct ProgramFolder {
  suite_test::TempDir dir{"egk_guo_tables"};
  CString oldExe = G_strExePath;
  std::string table = dir.Folder() + "Table/";
  ProgramFolder() {
    fs::create_directories(table);
    for (const char* name : kGuoTableFileNames) fs::copy_file(GuoTableFolder() + name, table + name);
    G_strExePath = dir.Folder().c_str();
  }
  ~ProgramFolder() { G_strExePath = oldExe; }
  std::string File(int f) const { return table + kGuoTableFileNames[f]; }
};

// The coefficients come from the files of the program folder as they are
// when the calculation runs: a corrected entry is read at the next load.
TEST(GuoTables, TablesAreReadFromTheProgramFolderAsTheFilesStand) {
  ProgramFolder program;
  ASSERT_EQ(GuoTableFolder(), program.table);
  std::string error;
  auto before = LoadGuoTables(&error);
  ASSERT_TRUE(before) << error;
  EXPECT_NEAR(before->uniform[0][0][0], 63.66f, 1e-4f);
  std::string text = suite_test::ReadFile(program.File(kGuoUniform));
  const size_t at = text.find("63.66");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 5, "77.77");
  suite_test::WriteFile(program.File(kGuoUniform), text);
  fs::last_write_time(program.File(kGuoUniform), fs::file_time_type::clock::now() + std::chrono::seconds(5));
  auto after = LoadGuoTables(&error);
  ASSERT_TRUE(after) << error;
  EXPECT_NEAR(after->uniform[0][0][0], 77.77f, 1e-4f);
  EXPECT_NEAR(before->uniform[0][0][0], 63.66f, 1e-4f) << "a table in use stays as it was read";
}

// A damaged or missing table file refuses a beam whose loads read it, with a
// message that names the file; nothing is calculated from zeros. A beam that
// reads none of the bad file's coefficients is calculated as usual.
TEST(GuoTables, DamagedOrMissingFileRefusesTheBeamsThatReadIt) {
  struct Case {
    const char* name;
    int file;
    bool remove;
    const char* expected;
    int kind;       // the load that reads the file
    float length;   // the beam's half length: 20 m makes t over 10
    float x;
  } cases[] = {{"cut to half", kGuoForce, false, "不能计算!", 0, 5, 1.5f},
               {"random bytes", kGuoEdge, false, "找不到", 2, 5, 0.5f},
               {"missing", kGuoSemiForce, true, "不存在，不能计算!", 0, 20, 18.7f},
               {"missing long couple", kGuoLongCouple, true, "不存在，不能计算!", 1, 20, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder program;
    const std::string path = program.File(c.file);
    if (c.remove) {
      fs::remove(path);
    } else if (c.file == kGuoForce) {
      const std::string text = suite_test::ReadFile(path);
      suite_test::WriteFile(path, text.substr(0, text.size() / 2));
    } else {
      std::string noise(4000, '\0');
      for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
      suite_test::WriteFile(path, noise);
    }
    std::string error;
    EXPECT_FALSE(LoadGuoTables(&error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;

    CBeamGuoItem needs;
    needs.span.halfLength = c.length;
    auto load = std::make_unique<CBeamLoad>();
    load->kind = c.kind, load->P1 = 100, load->X1 = c.x;
    needs.span.loads.push_back(std::move(load));
    ClearMessageLog();
    EXPECT_NE(needs.Calculate(), 0);
    bool told = false;
    for (const JsMessage& m : MessageLog()) told = told || std::string(m.text.GetString()).find(error) != std::string::npos;
    EXPECT_TRUE(told);
    for (const auto& row : needs.values)
      for (const GuoSectionValue& v : row) EXPECT_EQ(v.p, 0.0f) << "nothing calculated";

    // Its own weight alone on a short beam reads only the uniform-load table.
    CBeamGuoItem reads;
    ClearMessageLog();
    EXPECT_EQ(reads.Calculate(), 0);
    EXPECT_TRUE(MessageLog().empty());
    ASSERT_FALSE(reads.values.empty());
    EXPECT_GT(reads.values[0][0].p, 0.0f);
  }
}

// A rigid beam (t = 0): uniform load p/q = 2 / (pi sqrt(1 - xi^2)) and
// M(0) = (2/pi - 1/2) q l^2; central force p(0) = P / (pi l), M(0) = P l / pi.
TEST(GuoTables, RigidRowsAreTheRigidPunch) {
  const GuoTables& t = Tables();
  EXPECT_FLOAT_EQ(t.uniformT[0], 0);
  EXPECT_NEAR(t.uniform[0][0][0], 63.7, 0.05);
  EXPECT_NEAR(t.uniform[0][0][5], 73.5, 0.05);
  EXPECT_NEAR(t.uniform[0][0][9], 146.1, 0.05);
  EXPECT_NEAR(t.uniform[2][0][0], 13.66, 0.005);
  EXPECT_NEAR(t.force[0][0][0][10], 31.8, 0.05);
  EXPECT_NEAR(t.force[0][2][0][10], 31.8, 0.05);
  // The shear of a force: the entry at the load is the value just left of it.
  EXPECT_NEAR(t.force[0][1][0][10], 50, 0.01);
  // Across the load: the force less the pressure between, 2 P/pi arcsin 0.1.
  EXPECT_NEAR(t.force[0][1][0][11] - t.force[0][1][0][9], -100 + 200 / 3.14159265 * std::asin(0.1), 0.01);
}

// The infinite beam with t = 5/3 (l/L)^3, the item's t and L: its
// pressure p^(k) = P / (1 + (k L')^3) with L'^3 = (3 pi / 10) L^3, so
// p(0) = 2 / (3 sqrt 3) P / L' = 39.26 P / L / 100 and M(0) = 2 / (3 sqrt 3)
// P L' = 37.74 P L / 100; Q = -P/2 right of the load. (Tables made with
// t = pi/2 (l/L)^3 held 38.49 for both: 2 % off the item's L.)
TEST(GuoTables, LongBeamRowsAreTheInfiniteBeam) {
  const GuoTables& t = Tables();
  const double shrink = std::cbrt(3 * 3.14159265358979 / 10), peak = 200 / (3 * std::sqrt(3.0));
  EXPECT_NEAR(t.longForce[0][0], peak / shrink, 0.15);
  EXPECT_NEAR(t.longForce[2][0], peak * shrink, 0.15);
  EXPECT_NEAR(t.longForce[1][0], -50, 0.01);
  // Far from its end a long beam under a uniform load takes the load itself.
  EXPECT_NEAR(t.longUniform[0][15], 100, 2);
  EXPECT_NEAR(t.longUniform[1][0], 0, 0.01);
}

TEST(GuoTables, FlexibilityBrackets) {
  const struct {
    float t;
    int lower, upper;
    float weight;
  } cases[] = {{3, 2, 3, 1}, {0, 0, 1, 0}, {10, 5, 6, 1}, {-1, 0, 1, 0}, {12, 5, 6, 1},
               {4, 3, 4, 0.5f}, {0.25f, 0, 1, 0.25f}, {8.5f, 5, 6, 0.5f}};
  for (const auto& c : cases) {
    int lo = -1, up = -1;
    float w = -1;
    BracketFlexibility(c.t, lo, up, w);
    EXPECT_EQ(kGuoLevels[lo], kGuoLevels[c.lower]) << c.t;
    EXPECT_EQ(lo, c.lower) << c.t;
    EXPECT_EQ(up, c.upper) << c.t;
    EXPECT_FLOAT_EQ(w, c.weight) << c.t;
  }
}

// A small table whose entries name their own row and column: 100 i + j.
struct Grid {
  float v[15][21];
  float labels[15];
  Grid() {
    for (int i = 0; i < 15; ++i) {
      labels[i] = 1.0f + 0.1f * i;
      for (int j = 0; j < 21; ++j) v[i][j] = static_cast<float>(100 * i + j);
    }
  }
};

TEST(GuoLookups, GridPointsEdgesAndJumps) {
  Grid g;
  // On a grid point the entry itself; at xi = -1 or alpha = 0 the first column or row.
  EXPECT_NEAR(LookupConcentrated(0.3f, 0.5f, g.v, 0), 513, 1e-3);
  EXPECT_NEAR(LookupConcentrated(-1, 0, g.v, 0), 0, 1e-3);
  EXPECT_NEAR(LookupConcentrated(-1.5f, -0.2f, g.v, 0), 0, 1e-3) << "no extrapolation";
  EXPECT_NEAR(LookupConcentrated(1.2f, 1.3f, g.v, 0), 1020, 1e-3);
  EXPECT_NEAR(LookupConcentrated(0.05f, 0.25f, g.v, 0), 250 + 10.5f, 1e-3);
  // A cell crossed by xi = alpha: just right of the load the left-side value minus 100.
  Grid flat;
  for (auto& row : flat.v)
    for (int j = 0; j < 21; ++j) row[j] = 0;
  // Row alpha 0.3 jumps at column 13 (xi 0.3), row 0.4 at column 14 (xi 0.4).
  for (int j = 14; j < 21; ++j) flat.v[3][j] = -100;
  for (int j = 15; j < 21; ++j) flat.v[4][j] = -100;
  EXPECT_NEAR(LookupConcentrated(0.36f, 0.35f, flat.v, -1), -100, 1e-3);
  EXPECT_NEAR(LookupConcentrated(0.34f, 0.35f, flat.v, -1), 0, 1e-3);
  // Long beams: beyond beta 4 a fade to zero at 6.
  float row[21];
  for (int k = 0; k < 21; ++k) row[k] = 10.0f * k;
  EXPECT_NEAR(LookupLong(5, row), 100, 1e-3);
  EXPECT_NEAR(LookupLong(6.5f, row), 0, 1e-6);
  EXPECT_NEAR(LookupLong(0.3f, row), 15, 1e-3);
  EXPECT_NEAR(LookupLongUniform(3.5f, row), 150, 1e-3) << "held beyond its last point";
  // Edge rows by their labels; alpha below the first label takes the first row.
  EXPECT_NEAR(LookupEdge(0.0f, 1.15f, g.labels, g.v), 150 + 10, 1e-2);
  EXPECT_NEAR(LookupEdge(0.0f, 0.5f, g.labels, g.v), 10, 1e-3);
  EXPECT_NEAR(LookupEdge(0.0f, 9.0f, g.labels, g.v), 1410, 1e-3);
  // Semi-infinite: alpha above 2.0 takes the row 2.0; zeta beyond 4 fades.
  EXPECT_NEAR(LookupSemiInfinite(0.4f, 2.6f, g.v, 0), 1002, 1e-3);
  EXPECT_NEAR(LookupSemiInfinite(5, 0.2f, g.v, 0), 120 / 2.0f, 1e-3);
  EXPECT_NEAR(LookupSemiInfinite(6.1f, 0.2f, g.v, 0), 0, 1e-6);
  float uniform[11][11], t[11];
  for (int i = 0; i < 11; ++i) {
    t[i] = static_cast<float>(i);
    for (int j = 0; j < 11; ++j) uniform[i][j] = static_cast<float>(100 * i + j);
  }
  EXPECT_NEAR(LookupUniform(2.5f, 0.55f, t, uniform), 255.5f, 1e-3);
  EXPECT_NEAR(LookupUniform(20, 1.5f, t, uniform), 1010, 1e-3);
  // A t at or below the first row is t = 0, the rigid beam, whatever label
  // the first row carries: here the rows 1 and 2 carry 0 and 100.
  for (int i = 0; i < 11; ++i) t[i] = static_cast<float>(i + 1);
  EXPECT_NEAR(LookupUniform(0.5f, 0, t, uniform), -100, 1e-3);
}

// A rigid beam under a couple: one row for every load position; the moment
// takes the couple's step right of the load.
TEST(GuoTables, RigidCoupleRowHoldsForEveryPosition) {
  const GuoTables& t = Tables();
  for (int i = 1; i < 11; ++i)
    for (int j = 0; j < 21; ++j) {
      EXPECT_FLOAT_EQ(t.couple[0][0][i][j], t.couple[0][0][0][j]);
      EXPECT_FLOAT_EQ(t.couple[0][1][i][j], t.couple[0][1][0][j]);
      const float step = 100.0f * static_cast<float>((j - 10 > i) - (j - 10 > 0));
      EXPECT_NEAR(t.couple[0][2][i][j] - t.couple[0][2][0][j], step, 1e-3) << i << "," << j;
    }
}

// A table that cannot be read is a failure that names it, never zeros.
TEST(GuoTables, UnreadableTablesNameFileAndLabel) {
  GuoTables into{};
  std::string error;
  const std::string text = MakeGuoTableText(kGuoForce);
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  } cases[] = {
      {"missing label", [&] {
         std::string s = text;
         s.replace(s.find("集中荷载t=3的Q"), std::string("集中荷载t=3的Q").size(), "集中荷载t=4的Q");
         return s;
       }(), "集中荷载t=3的Q\" 找不到"},
      {"not a number", [&] {
         std::string s = text;
         const size_t at = s.find("集中荷载t=2的p");
         const size_t row = s.find('\n', s.find('\n', at) + 1) + 1;
         s.replace(row + 8, 4, " x.y");
         return s;
       }(), "集中荷载t=2的p\" 有非数字的数据"},
      {"cut short", text.substr(0, text.find("集中荷载t=10的M") + 200), "集中荷载t=10的M\" 数据不全"},
  };
  for (const Case& c : cases) {
    error.clear();
    EXPECT_FALSE(ParseGuoTable(kGuoForce, c.text.c_str(), into, error)) << c.name;
    EXPECT_NE(error.find("JiZhongHZ.txt"), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
  }
  EXPECT_FALSE(ParseGuoTable(kGuoEdge, nullptr, into, error));
  EXPECT_NE(error.find("BianHZ.txt 不存在"), std::string::npos) << error;
  for (int f = 0; f < kGuoTableCount; ++f) EXPECT_TRUE(ParseGuoTable(f, MakeGuoTableText(f).c_str(), into, error)) << error;
}

}  // namespace
