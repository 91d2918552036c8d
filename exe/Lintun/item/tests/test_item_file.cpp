// The lining data file: round trips, older versions, and refusal of short,
// damaged and foreign files with the item left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../sections/tests/book_file.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "item/LiningItem.h"
#include "mfc/encoding.h"
#include "sections/LiningShapes.h"
#include "sections/tests/line_values.h"

using namespace lining;

namespace {

std::string TempPath(const char* name) {
  return (::testing::TempDir() + "lintun_" + std::to_string(::getpid()) + "_" + name);
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Spill(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> v;
  std::stringstream s(text);
  for (std::string l; std::getline(s, l);) v.push_back(l + "\n");
  return v;
}

// The line of the third section marker, after which the blocks of types 0, 1, ... follow.
size_t OldDataMarker(const std::vector<std::string>& lines) {
  int seen = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("TUNNEL_JMCS--", 0) == 0 && ++seen == 3) return i;
  return lines.size();
}

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l;
  return s;
}

// An item whose every record differs from the defaults, so a field that is
// dropped or shifted on the way shows.
void Customise(CLiningItem& item) {
  item.m_nSectionType = 13;
  item.m_nSegments = 17;
  item.m_Seismic = {1, 3.5f, 0.2f, 0.35f, 1200, 700};
  item.m_Code = {1, 1.1f, 2, 1.0f, 0.9f, 0.8f, 1.05f};
  std::snprintf(item.m_Reinforcement.m_szInnerBars, 100, "%s", "10D22");
  item.m_Reinforcement.m_nConcrete = 30;
  item.m_Reinforcement.m_fCover = 40;
  item.m_Loads.m_fTopMid = 81.5f;
  item.m_Loads.m_fOuterHead = 12;
  item.m_Combination.m_strName = "基本组合";
  item.m_Combination.m_Loads[3].m_bInclude = 0;
  for (int t = 0; t < CLiningItem::kSectionTypes; ++t) {
    CLiningSection* s = item.GetSection(t);
    s->m_fE = 20000 + 100 * t;
    s->m_nIterMax = 5 + t;
    if (const lining_test::LineValues r(s); r) {
      const size_t last = r.ValueCount() - 1;
      r.SetValue(last, r.Value(last) + 0.25 + t);
    }
  }
  static_cast<CLiningCircle*>(item.GetSection(0))->m_fRadius = 4.25f;
  static_cast<CLiningRectangle*>(item.GetSection(13))->m_fWallHeight = 5.5f;
}

struct ItemFile : ::testing::Test {
  std::string path = TempPath("item.LQT");
  std::string again = TempPath("again.LQT");
  void TearDown() override {
    std::remove(path.c_str());
    std::remove(again.c_str());
  }
  std::string Save(CLiningItem& item, const std::string& p) {
    std::string copy = p;
    EXPECT_EQ(item.SaveData(copy.data()), 1);
    return Slurp(p);
  }
};

}  // namespace

TEST_F(ItemFile, EveryBlockComesBackByteForByte) {
  for (bool custom : {false, true}) {
    CLiningItem a;
    if (custom) Customise(a);
    const std::string first = Save(a, path);
    CLiningItem b;
    ASSERT_EQ(b.LoadData(path.data()), 1) << b.LastFileError();
    EXPECT_EQ(Save(b, again), first) << custom;
  }
  CLiningItem c;
  Customise(c);
  Save(c, path);
  CLiningItem d;
  ASSERT_EQ(d.LoadData(path.data()), 1);
  EXPECT_EQ(d.m_nSectionType, 13);
  EXPECT_EQ(d.m_nSegments, 17);
  EXPECT_STREQ(d.m_Reinforcement.m_szInnerBars, "10D22");
  EXPECT_EQ(d.m_Combination.m_strName, "基本组合");
  EXPECT_FLOAT_EQ(static_cast<CLiningCircle*>(d.GetSection(0))->m_fRadius, 4.25f);
  EXPECT_FLOAT_EQ(d.GetSection(12)->m_fE, 21200);
}

TEST_F(ItemFile, TheDefaultCommonLineIsTheStoredOne) {
  CLiningItem a;
  const auto lines = Lines(Save(a, path));
  int common = 0, shallow = 0;
  for (const auto& l : lines) {
    if (l == "0.500000,0.500000,0.500000,1.000000,200.000000,1.000000,23000.000000,10,1.000000,1,0.010000,1.000000\n")
      ++common;
    if (l == "0.500000,0.500000,0.500000,1.000000,200.000000,1.000000,23000.000000,10,1.000000,0,0.010000,1.000000\n")
      ++shallow;
  }
  // Arch, open arch on walls, open horseshoe and high-wall arch check segment
  // starts only.
  EXPECT_EQ(common, 10);
  EXPECT_EQ(shallow, 4);
}

// The flat-floor horseshoe keeps its floor's thickness before the floor's rock
// coefficient in the file, whatever the order of its fields, and reads a
// stored line back into the right fields.
TEST_F(ItemFile, FlatFloorHorseshoeStoresTheFloorThicknessFirst) {
  CLiningItem a;
  auto& flat = *static_cast<CLiningHorseshoeFlat*>(a.GetSection(8));
  flat.m_fFloorResistK = 450;
  flat.m_fFloorThickness = 0.7f;
  const std::string text = Save(a, path);
  ASSERT_NE(text.find("\n0.700000,450.000000\n"), std::string::npos);
  EXPECT_EQ(text.find("\n450.000000,0.700000\n"), std::string::npos);
  std::string stored = text;
  const std::string line = "\n0.700000,450.000000\n";
  stored.replace(stored.find(line), line.size(), "\n0.800000,300.000000\n");
  Spill(path, stored);
  CLiningItem b;
  ASSERT_EQ(b.LoadData(path.data()), 1) << b.LastFileError();
  const auto& read = *static_cast<CLiningHorseshoeFlat*>(b.GetSection(8));
  EXPECT_FLOAT_EQ(read.m_fFloorThickness, 0.8f);
  EXPECT_FLOAT_EQ(read.m_fFloorResistK, 300.0f);
}

// Every cut of the file, at every line, is refused and leaves the item alone.
TEST_F(ItemFile, ACutFileIsRefusedAtEveryLineAndTheItemIsKept) {
  CLiningItem a;
  Customise(a);
  const auto lines = Lines(Save(a, path));
  CLiningItem held;
  const std::string heldBytes = Save(held, again);
  size_t bodyEnd = lines.size();
  while (bodyEnd > 0 && lines[bodyEnd - 1].rfind("##", 0) == 0) --bodyEnd;
  for (size_t keep = 0; keep < bodyEnd; ++keep) {
    Spill(path, Join({lines.begin(), lines.begin() + long(keep)}));
    EXPECT_EQ(held.LoadData(path.data()), 0) << "cut after line " << keep;
    EXPECT_EQ(Save(held, again), heldBytes) << "cut after line " << keep;
  }
}

TEST_F(ItemFile, AMissingShapeLineDoesNotShiftLaterShapes) {
  CLiningItem a;
  const auto lines = Lines(Save(a, path));
  // The circle's block follows the old-data marker: common line, "R,t", "k".
  const size_t mark = OldDataMarker(lines);
  ASSERT_LT(mark + 3, lines.size());
  auto cut = lines;
  cut.erase(cut.begin() + long(mark + 3));  // the circle's coefficient line
  Spill(path, Join(cut));
  CLiningItem b;
  EXPECT_EQ(b.LoadData(path.data()), 0);
}

struct DamagedCase {
  const char* what;
  const char* find;     // a line beginning
  const char* replace;  // its replacement
  const char* named = nullptr;  // the refusal of the value, told after the block
};

class DamagedItemFile : public ItemFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedItemFile, IsRefusedWithTheItemKept) {
  CLiningItem a;
  auto lines = Lines(Save(a, path));
  const DamagedCase& c = GetParam();
  bool found = false;
  for (auto& l : lines)
    if (!found && l.rfind(c.find, 0) == 0) {
      l = std::string(c.replace) + "\n";
      found = true;
    }
  ASSERT_TRUE(found) << c.what;
  Spill(path, Join(lines));
  CLiningItem held;
  held.m_nSegments = 33;
  EXPECT_EQ(held.LoadData(path.data()), 0) << c.what;
  EXPECT_FALSE(held.LastFileError().empty());
  if (c.named) {
    EXPECT_NE(held.LastFileError().find(c.named), std::string::npos) << held.LastFileError();
  }
  EXPECT_EQ(held.m_nSegments, 33) << c.what;
}

const DamagedCase kDamaged[] = {
    {"foreign identifier", "HYDRAULIC_TUNNEL_LINING_V10", "PORFLOW_GONGSHI_V10"},
    {"section type beyond the table", "3,1", "14,1"},
    {"negative section type", "3,1", "-1,1"},
    {"no segments", "10,2", "0,2"},
    {"a million segments", "10,2", "1000000,2"},
    {"unknown version", "10,2", "10,7"},
    {"no modulus in a common line", "0.500000,0.500000,0.500000,1.000000,200.000000,1.000000,23000.000000",
     "0.500000,0.500000,0.500000,1.000000,200.000000,1.000000,0.000000,10,1.000000,1,0.010000,1.000000"},
    {"support kind of the arch beyond its table", "1,0,0,500.000000,500.000000", "1,5,0,500.000000,500.000000"},
    {"transition variant beyond its table", "0\n", "3"},
    {"circle of no radius", "5.000000,1.000000", "0.000000,1.000000", "半径必须大于0!"},
    {"arch wall floor of no thickness", "3.000000,0.600000,500.000000", "3.000000,0.000000,500.000000",
     "截面类型3的参数不完整或不合理: 底板厚度必须大于0！"},
    {"arch wall floor rock below 0", "3.000000,0.600000,500.000000", "3.000000,0.600000,-5.000000",
     "底板围岩弹抗系数不能小于0！"},
    {"number that is not one", "3.000000,0.600000,500.000000", "3.000000,abc,500.000000"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedItemFile, ::testing::ValuesIn(kDamaged));

// A design code beyond the two is read as it stands and calculated under the
// hydraulic code, its K echoed as such.
TEST_F(ItemFile, ADesignCodeBeyondTheTwoIsTakenAsTheHydraulicCode) {
  CLiningItem a;
  a.m_Code.m_nCode = 1;
  a.m_Code.m_fGama0 = 1.35f;
  auto lines = Lines(Save(a, path));
  bool found = false;
  for (auto& l : lines)
    if (!found && l.rfind("1,1.350000,", 0) == 0) {
      l.replace(0, 1, "2");
      found = true;
    }
  ASSERT_TRUE(found);
  Spill(path, Join(lines));
  CLiningItem b;
  ASSERT_EQ(b.LoadData(path.data()), 1) << b.LastFileError();
  EXPECT_EQ(b.m_Code.m_nCode, 2);
  EXPECT_FLOAT_EQ(b.m_Code.m_fGama0, 1.35f);
  BookFile book;
  G_guifan = 2010;
  b.WriteReportHeader(book, "B");
  EXPECT_EQ(G_guifan, 2008);
  const std::string text = book.Text();
  EXPECT_NE(text.find("规范标准：          \t\t\t水工砼规范SL191-2008"), std::string::npos);
  EXPECT_NE(text.find("承载力安全系数K： \t\t\t1.35"), std::string::npos);
}

// The markers before the three-centre blocks and before the older shapes only
// separate blocks: a file whose marker line says something else is read on,
// and the shapes after it come back as stored.
TEST_F(ItemFile, TheLaterMarkerLinesArePassedOverWhateverTheySay) {
  for (const char* marker : {"TUNNEL_JMCS--三心圆弧1", "TUNNEL_JMCS--老版本的数据"}) {
    CLiningItem a;
    Customise(a);
    auto lines = Lines(Save(a, path));
    bool found = false;
    for (auto& l : lines)
      if (l == enc::Utf8ToGbk(marker) + "\n") {
        l = "TUNNEL_JMCS--other\n";
        found = true;
      }
    ASSERT_TRUE(found) << marker;
    Spill(path, Join(lines));
    CLiningItem b;
    ASSERT_EQ(b.LoadData(path.data()), 1) << marker << ": " << b.LastFileError();
    EXPECT_FLOAT_EQ(b.GetSection(6)->m_fE, 20600) << marker;
    EXPECT_FLOAT_EQ(b.GetSection(12)->m_fE, 21200) << marker;
    EXPECT_FLOAT_EQ(static_cast<CLiningRectangle*>(b.GetSection(13))->m_fWallHeight, 5.5f) << marker;
  }
  // The first marker still tells a file whose combination is cut short.
  CLiningItem a;
  auto lines = Lines(Save(a, path));
  bool found = false;
  for (auto& l : lines)
    if (l == enc::Utf8ToGbk("TUNNEL_JMCS--截面参数") + "\n") {
      l = "TUNNEL_JMCS--other\n";
      found = true;
    }
  ASSERT_TRUE(found);
  Spill(path, Join(lines));
  CLiningItem b;
  EXPECT_EQ(b.LoadData(path.data()), 0);
}

TEST_F(ItemFile, AVersionZeroFileMovesLaterTypesAndKeepsNewerRecords) {
  CLiningItem a;
  const auto lines = Lines(Save(a, path));
  // Version 0: no seismic, code, reinforcement, combination, markers, or blocks of types 5–7.
  std::vector<std::string> old;
  old.push_back(lines[0]);
  old.push_back("7,1\n");
  old.push_back("12\n");
  for (size_t i = 4; i < 9; ++i) old.push_back(lines[i]);
  old[old.size() - 2] = "0,0.000000,70.000000\n";  // self weight off
  const size_t mark = OldDataMarker(lines);
  for (size_t i = mark + 1; i < lines.size(); ++i) old.push_back(lines[i]);
  Spill(path, Join(old));
  CLiningItem b;
  b.m_Seismic.m_fAh = 0.3f;
  ClearMessageLog();
  ASSERT_EQ(b.LoadData(path.data()), 1) << b.LastFileError();
  EXPECT_EQ(b.m_nSectionType, 10);
  EXPECT_EQ(b.m_nSegments, 12);
  EXPECT_FLOAT_EQ(b.m_Seismic.m_fAh, 0.3f);
  EXPECT_EQ(b.m_Combination.m_Loads[kLoadSelfWeight].m_bInclude, 0);
  bool told = false;
  for (const auto& m : MessageLog()) told |= m.text == "读取老版本的数据";
  EXPECT_TRUE(told);
}

TEST_F(ItemFile, ReinforcementMarkerZeroTakesDiametersFromTheDesignations) {
  CLiningItem a;
  std::snprintf(a.m_Reinforcement.m_szOuterBars, 100, "%s", "12d22");
  auto lines = Lines(Save(a, path));
  for (auto& l : lines)
    if (l.rfind("1,1,1,25,2,1, ", 0) == 0) {
      l.replace(l.rfind(",1\n"), 3, ",0\n");
      l.replace(l.find(", "), 2, " ");  // an earlier writer's blank
    }
  Spill(path, Join(lines));
  CLiningItem b;
  b.m_Reinforcement.m_nInnerDia = b.m_Reinforcement.m_nOuterDia = 0;
  ASSERT_EQ(b.LoadData(path.data()), 1) << b.LastFileError();
  EXPECT_EQ(b.m_Reinforcement.m_nInnerDia, 20);
  EXPECT_EQ(b.m_Reinforcement.m_nOuterDia, 22);
}

// A designation line holds one word: what follows a blank is not part of it,
// and a word longer than the record's field is cut, never written past it.
TEST_F(ItemFile, ADesignationIsOneWordOfAtMost99Bytes) {
  CLiningItem a;
  const std::string saved = Save(a, path);
  const std::string longWord(150, 'd');
  const struct {
    const char* line;
    std::string expected;
  } cases[] = {{"10d25 and more\n", "10d25"}, {"", std::string(99, 'd')}};
  for (const auto& c : cases) {
    const std::string line = c.line[0] ? std::string(c.line) : longWord + "\n";
    auto lines = Lines(saved);
    bool replaced = false;
    for (auto& l : lines)
      if (!replaced && l == "12d20\n") l = line, replaced = true;
    ASSERT_TRUE(replaced);
    Spill(path, Join(lines));
    CLiningItem b;
    ASSERT_EQ(b.LoadData(path.data()), 1) << b.LastFileError();
    EXPECT_EQ(std::string(b.m_Reinforcement.m_szInnerBars), c.expected);
    EXPECT_STREQ(b.m_Reinforcement.m_szOuterBars, "12d20") << "the next field is untouched";
  }
}

TEST(LiningCombination, FactorsFollowTheRunKind) {
  CLiningItem item;
  CLiningCombination& c = item.m_Combination;
  c.m_Loads[1].m_fGamma = 1.3f;
  c.m_Loads[1].m_fPsiC = 0.5f;
  c.m_Loads[2].m_bInclude = 0;
  EXPECT_FLOAT_EQ(c.Factor(1, 0), 1.3f);
  EXPECT_FLOAT_EQ(c.Factor(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(c.Factor(1, 2), 0.5f);
  EXPECT_EQ(c.Factor(2, 0), 0.0);
  EXPECT_FLOAT_EQ(c.Factor(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(c.Factor(8, 0), 1.2f);
  EXPECT_TRUE(std::isnan(c.Factor(0, 3)));
}
