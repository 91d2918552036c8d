// The member tables of the book: their heads by pass and bar options, the
// rows, the seismic increments and the notes under the crack tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <functional>
#include <regex>
#include <string>

#include "book_file.h"
#include "item/LiningItem.h"
#include "sections/LiningSection.h"
#include "sections/LiningShapes.h"
#include "sections/tests/line_values.h"

using namespace lining;

namespace {

std::string Head(CLiningSection& s) {
  BookFile book;
  s.WriteResultTableHead(book);
  return book.Text();
}

}  // namespace

TEST(LiningResultTables, HeadFollowsThePassAndTheBarOptions) {
  const struct {
    int pass, symmetric, ties, seismic;
    const char* line1;
    const char* line3;
  } cases[] = {
      {0, 1, 1, 0, "      轴向力      剪力      弯矩     切向位移   法向位移   转角   围岩抗力 单侧纵筋(配筋率) 拉结筋面积 截面验算\n",
       "      (kN)       (kN)     (kN.m)      (mm)      (mm)     (度)    (kPa)    (mm2)         (mm2)\n"},
      {0, 1, 0, 0, "      轴向力      剪力      弯矩     切向位移   法向位移   转角   围岩抗力 单侧纵筋(配筋率) 截面验算\n",
       "      (kN)       (kN)     (kN.m)      (mm)      (mm)     (度)    (kPa)    (mm2)\n"},
      {0, 0, 1, 1,
       "      轴向力      剪力            弯矩         切向位移   法向位移    转角    围岩抗力 内侧纵筋(配筋率) 外侧纵筋(配筋率) 拉结筋面积 截面验算\n",
       "      (kN)       (kN)           (kN.m)          (mm)      (mm)      (度)     (kPa)    (mm2)          (mm2)         (mm2)\n"},
      {0, 0, 0, 0, "      轴向力      剪力      弯矩     切向位移   法向位移   转角   围岩抗力 内侧纵筋(配筋率) 外侧纵筋(配筋率) 截面验算\n",
       "      (kN)       (kN)     (kN.m)      (mm)      (mm)     (度)    (kPa)    (mm2)          (mm2)\n"},
      {1, 1, 1, 0, "      轴向力      弯矩     纵筋面积(配筋率)   纵筋直径  裂缝宽度   拉筋应力\n",
       "       (kN)      (kN.m)     (mm2)           (mm)      (mm)      (MPa) \n"},
      {1, 0, 1, 0,
       "      轴向力      弯矩    纵筋面积(配筋率)  纵筋面积(配筋率)  纵筋直径  纵筋直径  裂缝宽度   拉筋应力\n",
       "       (kN)      (kN.m)    (mm2)           (mm2)          (mm)      (mm)     (mm)      (MPa)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line1);
    CLiningItem item;
    CLiningSection& s = *item.GetSection(3);
    s.m_nCalcKind = c.pass;
    item.m_Reinforcement.m_bSymmetric = c.symmetric;
    item.m_Reinforcement.m_bTieBars = c.ties;
    item.m_Seismic.m_bSeismic = c.seismic;
    const std::string text = Head(s);
    EXPECT_EQ(text.rfind(c.line1, 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(text.size() - text.rfind(c.line3), std::string(c.line3).size()) << text;
  }
}

TEST(LiningResultTables, RowsShowWhatTheirPassNeeds) {
  CLiningItem item;
  CLiningSection& s = *item.GetSection(3);
  const double v[7] = {-120.5, 3e-7, 45.25, 0.001, -0.002, 0.01, 40.75};
  const struct {
    int pass, seismic;
    const char* row;
  } cases[] = {
      {0, 0, " 3  -120.500     0.000    45.250     1.000    -2.000     0.573     0.0"},
      {0, 1, " 3  -120.500     0.000    45.250(   40.750)     1.000    -2.000     0.573     0.0"},
      {1, 0, " 3  -120.500    45.250 "},
  };
  for (const auto& c : cases) {
    s.m_nCalcKind = c.pass;
    item.m_Seismic.m_bSeismic = c.seismic;
    BookFile book;
    EXPECT_EQ(s.WriteResultRow(3, v, 0.0, book), 1);
    EXPECT_EQ(book.Text(), c.row);
  }
  EXPECT_EQ(s.WriteResultRow(3, nullptr, 0.0, stdout), 0);
}

// The rock's resistance of a row is K·V (kPa from MN/m3 and m) wherever the
// lining moves towards the rock, however small the move, and nothing where it
// moves away.
TEST(LiningResultTables, ResistanceIsKTimesTheMoveTowardsTheRock) {
  CLiningItem item;
  CLiningSection& s = *item.GetSection(3);
  s.m_nCalcKind = 0;
  LiningMember m;
  m.kind = MemberKind::Floor;
  m.length = 3;
  m.t0 = m.t1 = 0.6f;
  m.k = 20000;
  m.heading = "\n底板(从中心向左等分%d段):\n\n";
  const struct {
    double V;
    int flag;
    double resistance;
  } cases[] = {{5e-8, 0, 1.0}, {0.0, 0, 0.0}, {-0.002, 0, 0.0}, {0.0001, 1, 2000.0}};
  LiningRunResult r;
  r.members = 1;
  r.segments = 3;
  r.outcome = kRunAgreed;
  for (const auto& c : cases) {
    const double y[6] = {-300, 20, 50, 0, c.V, 0};
    r.states.insert(r.states.end(), y, y + 6);
    r.flags.push_back(c.flag);
  }
  BookFile book;
  s.WriteMemberTable(book, m, r, 0);
  std::istringstream lines(book.Text());
  int row = 0;
  for (std::string l; std::getline(lines, l);) {
    int i;
    double v[7];
    if (std::sscanf(l.c_str(), "%d %lf %lf %lf %lf %lf %lf %lf", &i, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                    &v[6]) != 8)
      continue;
    ASSERT_LT(row, 4);
    EXPECT_EQ(i, row);
    EXPECT_NEAR(v[6], cases[row].resistance, 1e-9) << l;
    ++row;
  }
  EXPECT_EQ(row, 4);
}

TEST(LiningResultTables, NotesOnlyForWhatHappenedInTheCrackTables) {
  CLiningItem item;
  CLiningSection& s = *item.GetSection(3);
  s.m_nCalcKind = 1;
  const struct {
    int skipped, raised, high;
    const char* expected;
  } cases[] = {
      {0, 0, 0, ""},
      {1, 0, 0, "注:\n   裂缝结果中，“---”表示不计算裂缝宽度。按规范要求，e0/h0<=0.55的偏心受压构件可不验算裂缝宽度。\n"},
      {0, 1, 0, "注:\n   纵筋面积(配筋率)结果中，蓝色数字表示纵筋面积为满足裂缝要求而增大。\n"},
      {0, 1, 1,
       "注:\n   纵筋面积(配筋率)结果中，如果有蓝色数字，表示纵筋面积为满足裂缝要求而增大。\n"
       "   紫色数字表示纵筋面积为满足裂缝要求而增大，且配筋率大于2.5%。\n"},
  };
  for (const auto& c : cases) {
    s.m_nNoCrackShown = c.skipped, s.m_nAreaRaised = c.raised, s.m_nAreaRaisedHigh = c.high;
    BookFile book;
    EXPECT_EQ(s.WriteResultNotes(book), 1);
    EXPECT_EQ(book.Text(), c.expected);
  }
  s.m_nCalcKind = 0;
  BookFile design;
  s.WriteResultNotes(design);
  EXPECT_EQ(design.Text(), "");
}

// Under seismic action the moment of every row is written as M+ (M−) with
// M± = M ± t²·σ/4, σ the factored bending stress of the seismic wave; without
// the seismic row in the combination the two are equal.
TEST(LiningResultTables, SeismicMomentsSpreadByTheWaveStress) {
  for (int included : {1, 0}) {
    SCOPED_TRACE(included);
    CLiningItem item;
    item.m_nSectionType = 0;
    item.m_Seismic.m_bSeismic = 1;
    item.m_Combination.m_Loads[kLoadSeismic].m_bInclude = included;
    auto& ring = *static_cast<CLiningCircle*>(item.GetSection(0));  // t = 1 m
    BookFile book;
    ASSERT_GE(ring.Calculate(book), 0);
    // a·r0·E/vs² in kPa, with the seismic row's partial factor.
    const double sigma = included ? 0.1 * 9.81 * 3.0 * ring.m_fE / (500.0 * 500.0) * 1000 * 1.2 : 0.0;
    std::istringstream lines(book.Text());
    int rows = 0;
    for (std::string l; std::getline(lines, l);) {
      int i;
      double N, Q, Mp, Mm;
      if (std::sscanf(l.c_str(), "%d %lf %lf %lf(%lf)", &i, &N, &Q, &Mp, &Mm) != 5) continue;
      ++rows;
      EXPECT_NEAR(Mp - Mm, sigma / 2, 0.002) << l;
    }
    EXPECT_EQ(rows, 2 * (item.m_nSegments + 1));
  }
}

// Tie bars grow with the shear, and a shear beyond what the section size can
// carry fails its check, which the item's results remember.
// The section size verdict of the design table fills its seven columns as the
// stored book counts bytes, two a character: five blanks before "满足".
TEST(LiningResultTables, SectionSizeVerdictPadsAsTheStoredBookCountsIt) {
  CLiningItem item;
  CLiningSection& s = *item.GetSection(3);
  s.m_nCalcKind = 0;
  LiningMember m;
  m.kind = MemberKind::Floor;
  m.length = 3;
  m.t0 = m.t1 = 0.6f;
  m.k = 20000;
  m.heading = "\n底板(从中心向左等分%d段):\n\n";
  LiningRunResult r;
  r.members = 1;
  r.segments = 1;
  r.outcome = kRunAgreed;
  for (int i = 0; i < 2; ++i) {
    const double y[6] = {-300, 20, 50, 0, 0, 0};
    r.states.insert(r.states.end(), y, y + 6);
    r.flags.push_back(0);
  }
  BookFile book;
  s.WriteMemberTable(book, m, r, 0);
  const std::string text = book.Text();
  EXPECT_TRUE(std::regex_search(text, std::regex("[^ ]     满足\n"))) << text;
}

TEST(LiningResultTables, TiesAndSectionSizeCheckFollowTheShear) {
  CLiningItem item;
  CLiningSection& s = *item.GetSection(3);
  const auto small = s.DesignBars(0.6f, -200, 100, 100, 100);
  const auto large = s.DesignBars(0.6f, -200, 900, 100, 100);
  const auto huge = s.DesignBars(0.3f, -200, 20000, 100, 100);
  ASSERT_TRUE(small.ok && large.ok);
  EXPECT_TRUE(small.sizeOk);
  EXPECT_GE(large.av, small.av);
  EXPECT_GT(large.av, 0);
  EXPECT_FALSE(huge.sizeOk);
  EXPECT_GT(small.ratioLimit, 0);
  // With seismic action the reversed moment designs the other face too.
  item.m_Reinforcement.m_bSymmetric = 0;
  item.m_Seismic.m_bSeismic = 1;
  const auto seismic = s.DesignBars(0.6f, -200, 100, 300, -300);
  item.m_Seismic.m_bSeismic = 0;
  const auto still = s.DesignBars(0.6f, -200, 100, 300, 300);
  EXPECT_NEAR(seismic.asOut, seismic.asIn, 0.01 * seismic.asIn);
  EXPECT_GT(seismic.asOut, still.asOut);
}

// Each shape writes its parameter block line by line as its book prints it:
// geometry in the order of its input, then the rock coefficients, with the
// lines a variant or a layout leaves out left out.
TEST(LiningParamsReport, EachShapeWritesItsBlockAsItsBookPrintsIt) {
  const struct {
    const char* what;
    int type;
    std::function<void(const lining_test::LineValues&)> set;
    const char* block;  // a run of consecutive lines
    std::vector<const char*> absent;
  } cases[] = {
      {"arch on walls", 3, {},
       "\n[ 衬砌参数 ]\n\n    底板半宽：          \t\t     3.000(m)\n    底板厚度：          \t\t     0.600(m)\n"
       "    侧墙高度：          \t\t     6.000(m)\n",
       {"底板围岩弹抗系数：\t"}},
      {"three-centre arch on walls: the top rise keeps its own spacing", 6, {},
       "    侧墙厚度：          \t\t     0.600(m)\n    顶部矢高：\t\t\t \t\t",
       {}},
      {"metro: no crown angle", 7, {},
       "    顶拱半径：          \t\t", {"顶拱半中心角"}},
      {"high-wall arch: thicknesses without a colon", 11, {},
       "    侧拱拱脚厚度        \t\t     0.600(m)\n    顶拱拱脚厚度        \t\t     0.600(m)\n"
       "    顶拱拱顶厚度        \t\t     0.600(m)\n    支座类型：          \t\t铰支\n    侧拱围岩弹抗系数：  \t\t",
       {"支座围岩弹抗系数", "左支座"}},
      {"open horseshoe, two-sided with an elastic right foot", 10,
       [](const lining_test::LineValues& s) {
         s.SetValue(0, 0);
         s.SetValue(2, 2);
         s.SetValue(4, 800);
       },
       "    左支座类型：        \t\t铰支\n    右支座类型：        \t\t弹性支座\n"
       "    右支座围岩弹抗系数：\t\t   800.000(MN/m3)\n    左侧拱围岩弹抗系数：\t\t",
       {"左支座围岩弹抗系数", "    支座类型："}},
      {"transition, vertical oval: no floor width", 12, [](const lining_test::LineValues& s) { s.SetValue(0, 1); },
       "    断面类型：          \t\t立轴长圆\n    底板(拱)厚度：      \t\t",
       {"底板半宽", "底板围岩弹抗系数", "顶板围岩弹抗系数"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    CLiningSection& s = *item.GetSection(c.type);
    if (c.set) c.set(lining_test::LineValues(&s));
    BookFile book;
    ASSERT_EQ(s.WriteParamsReport(book), 0);
    const std::string text = book.Text();
    EXPECT_NE(text.find(c.block), std::string::npos) << text;
    for (const char* a : c.absent) EXPECT_EQ(text.find(a), std::string::npos) << a;
    EXPECT_NE(text.find("    衬砌的弹性模量：    \t\t 23000.000(MPa)\n"), std::string::npos) << text;
  }
}

// The whole parameter blocks of the flat-floor horseshoe and the metro, each
// value told apart: the flat floor's thicknesses come after its angles and
// before its rock, the metro's half width first and its crown angle nowhere.
TEST(LiningParamsReport, FlatFloorAndMetroBlocksLineByLine) {
  CLiningItem item;
  auto& flat = *static_cast<CLiningHorseshoeFlat*>(item.GetSection(8));
  for (size_t i = 0; i < lining_test::LineValues(&flat).ValueCount(); ++i) lining_test::LineValues(&flat).SetValue(i, 1.0 + double(i));  // kf 1 … t3 11
  auto& metro = *static_cast<CLiningThreeCentreMetro*>(item.GetSection(7));
  for (size_t i = 0; i < lining_test::LineValues(&metro).ValueCount(); ++i) lining_test::LineValues(&metro).SetValue(i, 1.0 + double(i));  // R1 1 … t3 12
  const char* const flatBlock =
      "\n[ 衬砌参数 ]\n\n"
      "    底板厚度：          \t\t     2.000(m)\n"
      "    侧拱半径：          \t\t     3.000(m)\n"
      "    侧拱角度：          \t\t     4.000(度)\n"
      "    顶拱半径：          \t\t     6.000(m)\n"
      "    顶拱半中心角：      \t\t     7.000(度)\n"
      "    侧拱拱脚厚度：      \t\t     9.000(m)\n"
      "    顶拱拱脚厚度：      \t\t    10.000(m)\n"
      "    顶拱拱顶厚度：      \t\t    11.000(m)\n"
      "    底板围岩弹抗系数：  \t\t     1.000(MN/m3)\n"
      "    侧拱围岩弹抗系数：  \t\t     5.000(MN/m3)\n"
      "    顶拱围岩弹抗系数：  \t\t     8.000(MN/m3)\n"
      "    衬砌的弹性模量：    \t\t 23000.000(MPa)\n";
  const char* const metroBlock =
      "\n[ 衬砌参数 ]\n\n"
      "    底部半宽：          \t\t     4.000(m)\n"
      "    底拱半径：          \t\t     1.000(m)\n"
      "    底拱半中心角：      \t\t     2.000(度)\n"
      "    底拱厚度：          \t\t     5.000(m)\n"
      "    侧墙高度：          \t\t     6.000(m)\n"
      "    侧墙厚度：          \t\t     7.000(m)\n"
      "    顶拱半径：          \t\t     9.000(m)\n"
      "    顶拱厚度：          \t\t    12.000(m)\n"
      "    底拱围岩弹抗系数：  \t\t     3.000(MN/m3)\n"
      "    侧墙围岩弹抗系数：  \t\t     8.000(MN/m3)\n"
      "    顶拱围岩弹抗系数：  \t\t    11.000(MN/m3)\n"
      "    衬砌的弹性模量：    \t\t 23000.000(MPa)\n";
  const struct { const CLiningSection& s; const char* block; } cases[] = {{flat, flatBlock}, {metro, metroBlock}};
  for (const auto& c : cases) {
    BookFile book;
    ASSERT_EQ(c.s.WriteParamsReport(book), 0);
    EXPECT_EQ(book.Text(), c.block);
  }
}
