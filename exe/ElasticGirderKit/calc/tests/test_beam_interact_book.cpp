// The interaction books: section numbers over the whole beam, the notes
// and their numbering by book and code, and both files of a calculation.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "calc/beam_book_tables.h"
#include "calc/beam_interact_book.h"
#include "drawkit3d/globals.h"
#include "calc/tests/book_recorder.h"
#include "suite/book_text.h"
#include "suite/test_support.h"

namespace {

using egk_test::RecordingRtf;

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A whole book as the calculation writes it.
int WriteBook(const CBeamInteractItem& item, const CBeamInteractResult& r, CRTF& rtf, int detailed) {
  EXPECT_EQ(item.WriteBookIntro(rtf), 1);
  return r.WriteResults(item, rtf, detailed);
}

CBeamInteractResult TwoSpans(CBeamInteractItem& item) {
  item.spans.push_back(item.spans[0]);
  // Ten pieces, 1 and a force at 2.5 m: 12 positions; 14 pieces and 1: 15.
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 0, l->P1 = 100, l->X1 = 2.5f;
  item.spans[0].loads.push_back(std::move(l));
  item.spans[1].length = 14;
  item.leftSupport = item.rightSupport = 0;
  CBeamInteractResult r;
  EXPECT_EQ(r.Calculate(item), 1);
  return r;
}

TEST(InteractBook, PointsAreNumberedOverTheWholeBeam) {
  CBeamInteractItem item;
  CBeamInteractResult r = TwoSpans(item);
  ASSERT_EQ(r.spans[0].points.size(), 12u);
  ASSERT_EQ(r.spans[1].points.size(), 15u);
  RecordingRtf rtf;
  WriteBook(item, r, rtf, 1);
  EXPECT_NE(rtf.text.find("第 1 跨详细计算结果"), std::string::npos);
  EXPECT_NE(rtf.text.find("第 2 跨详细计算结果"), std::string::npos);
  // The second span's table runs from 13 to 27.
  const size_t second = rtf.text.find("第 2 跨详细计算结果");
  EXPECT_NE(rtf.text.find("\n  12 ", 0), std::string::npos);
  EXPECT_LT(rtf.text.find("\n  12 "), second);
  EXPECT_GT(rtf.text.find("\n  13 "), second);
  EXPECT_NE(rtf.text.find("\n  27 "), std::string::npos);
  EXPECT_EQ(rtf.text.find("\n  28 "), std::string::npos);
  EXPECT_EQ(Count(rtf.text, "跨号："), 2u);
}

struct NoteCase {
  const char* name;
  int detailed, code, reinforce;
  int lastNote;
  const char* last;
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class InteractBookNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(InteractBookNotes, AreNumberedByBookAndCode) {
  const NoteCase& c = GetParam();
  CBeamInteractItem item;
  item.base.codeKind = c.code;
  item.base.reinforce = c.reinforce;
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  RecordingRtf rtf;
  EXPECT_EQ(WriteBook(item, r, rtf, c.detailed), 1);
  const std::string note = "   " + std::to_string(c.lastNote) + ". " + c.last;
  EXPECT_NE(rtf.text.find(note), std::string::npos) << rtf.text.substr(rtf.text.find("注："));
  EXPECT_EQ(rtf.text.find("   " + std::to_string(c.lastNote + 1) + ". "), std::string::npos);
  EXPECT_EQ(rtf.text.find("截面i    Xi") != std::string::npos, c.detailed == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractBookNotes,
                         ::testing::Values(NoteCase{"ConciseGB", 0, 1, 0, 2, "内力值不包括“结构重要性系数γ`0~”"},
                                           NoteCase{"ConciseSL", 0, 0, 0, 2, "内力值不包括“承载力安全系数K”"},
                                           NoteCase{"DetailedSL", 1, 0, 0, 10, "内力值不包括“承载力安全系数K”"},
                                           NoteCase{"DetailedGB", 1, 1, 0, 10, "内力值不包括“结构重要性系数γ`0~”"},
                                           NoteCase{"ConciseRebar", 0, 1, 1, 3, "计算配筋时，已经将此系数考虑进去"},
                                           NoteCase{"DetailedRebar", 1, 0, 1, 11, "计算配筋时，已经将此系数考虑进去"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reinforcement rows: areas, "###" in red for a section too small for its
// moment, the stirrups only when they are calculated, the section check;
// none for a shape that is not designed.
TEST(InteractBook, ReinforcementRowsAndTheirNotes) {
  CBeamInteractItem item;
  item.spans.push_back(item.spans[0]);
  item.spans[1].section.m_nType = 5;  // a circle
  CBeamInteractResult r;
  r.spans.resize(2);
  CBeamSpanResult& s = r.spans[0];
  s.designed = 1;
  for (int t = 0; t < 3; ++t) s.topAs[t] = 1000 + t, s.bottomAs[t] = 2000 + t, s.stirrupAs[t] = 50 + t;
  s.bottomShort[1] = 1, s.sectionFail[2] = 1;
  for (int stirrups : {1, 0}) {
    item.reinforce.stirrups = stirrups;
    RecordingRtf rtf;
    EXPECT_EQ(WriteBook(item, r, rtf, 0), 1);
    const std::string& t = rtf.text;
    EXPECT_NE(t.find("  上纵筋：       1000.0      1001.0      1002.0  \n"), std::string::npos) << t;
    EXPECT_NE(t.find("  下纵筋：       2000.0         ###      2002.0  \n"), std::string::npos) << t;
    EXPECT_EQ(t.find("  箍  筋：         50.0        51.0        52.0\n") != std::string::npos, stirrups == 1) << t;
    EXPECT_NE(t.find("   截  面：         满足        满足        不足  \n"), std::string::npos) << t;
    EXPECT_EQ(Count(t, "上纵筋"), 1u);
    EXPECT_NE(t.find("   4. 配筋面积中红色字体“###”表示ξ > ξb 超筋!"), std::string::npos);
    EXPECT_EQ(t.find("   5. "), std::string::npos);
  }
}

// The span table's Chinese cells fill their ten columns as the stored book
// counts bytes, two a character, so labels and verdicts stand under the
// column headings as the values do.
TEST(InteractBook, SpanTableCellsFillTheirColumnsAsTheStoredBookCountsThem) {
  suite_test::TempDir dir("egk_icols");
  CBeamInteractItem item;
  item.base.reinforce = 1, item.reinforce.stirrups = 1;
  CBeamInteractResult r;
  r.spans.resize(1);
  CBeamSpanResult& s = r.spans[0];
  s.designed = 1;
  for (int t = 0; t < 3; ++t) s.topAs[t] = 1000, s.bottomAs[t] = 2000, s.stirrupAs[t] = 50;
  s.sectionFail[2] = 1;
  CRTF rtf;
  ASSERT_EQ(rtf.Open(dir.File("book.RTF").c_str()), 1);
  WriteBook(item, r, rtf, 0);
  const std::string book = suite_test::RtfBookText(rtf.GetRtfText());
  const char* lines[] = {
      "\n                      左          中          右\n",
      "\n   弯矩(+)：        0.00        0.00        0.00\n",
      "\n   弯矩(-)：        0.00        0.00        0.00\n",
      "\n   剪   力：        0.00        0.00        0.00\n",
      "\n   上纵筋：       1000.0      1000.0      1000.0  \n",
      "\n   下纵筋：       2000.0      2000.0      2000.0  \n",
      "\n   箍  筋：         50.0        50.0        50.0\n",
      "\n   截  面：         满足        满足        不足  \n",
  };
  for (const char* line : lines) EXPECT_NE(book.find(line), std::string::npos) << line << book;
}

TEST(InteractBook, ACalculationWritesBothBooksOnlyIntoAWorkFolder) {
  suite_test::TempDir dir("egk_ibook");
  const CString saved = G_strWorkPath;
  CBeamInteractItem item;
  item.SetFileName("beam");
  G_strWorkPath = "";
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  G_strWorkPath = dir.Folder().c_str();
  ASSERT_EQ(r.Calculate(item), 1);
  G_strWorkPath = saved;
  EXPECT_FALSE(suite_test::ReadFile(dir.File("beam_JG.RTF")).empty());
  const std::string detailed = suite_test::ReadFile(dir.File("beam_XXJG.RTF"));
  EXPECT_FALSE(detailed.empty());
  EXPECT_GT(detailed.size(), suite_test::ReadFile(dir.File("beam_JG.RTF")).size());
}

}  // namespace

namespace {

bool HasRow(const CRtfTable& t, std::initializer_list<const char*> cells) {
  for (const auto& row : t.rows) {
    size_t i = 0;
    bool all = row.size() >= cells.size();
    for (const char* c : cells) all = all && std::string(row[i++].GetString()) == c;
    if (all) return true;
  }
  return false;
}

// The shipped interaction example as an engineer reads its book: the three
// places are headed 左, 中 and 右 with no other heading among them, C25's
// modulus is stated, not "---";
// the span table names length, section and support, and the loads are
// left to the load sketch, the book listing none of them.
TEST(InteractBook, NamesTheSectionAndTheModulusItCalculatedWith) {
  CBeamInteractItem item;
  auto force = std::make_unique<CBeamLoad>();
  force->kind = 0, force->P1 = 400, force->X1 = 5;
  item.spans[0].loads.push_back(std::move(force));
  auto uniform = std::make_unique<CBeamLoad>();
  uniform->kind = 2, uniform->P1 = 30;
  item.spans[0].loads.push_back(std::move(uniform));
  auto edge = std::make_unique<CBeamLoad>();
  edge->kind = 1, edge->loadClass = 1, edge->P1 = 15, edge->P2 = 25, edge->X1 = 0.5f, edge->X2 = 3;
  item.rightEdgeLoads.push_back(std::move(edge));

  const CRtfTable spans = InteractSpanRtfTable(item);
  ASSERT_EQ(spans.rows.size(), 2u);
  ASSERT_EQ(spans.rows[0].size(), 4u);
  EXPECT_EQ(std::string(spans.rows[0][3].GetString()), "支撑类型");
  EXPECT_EQ(std::string(spans.rows[1][1].GetString()), "10.000");

  const CRtfTable params = InteractParamRtfTable(item, 1);
  EXPECT_TRUE(HasRow(params, {"梁弹性模量E(10^4~MPa)", "2.80"}));
  EXPECT_TRUE(HasRow(params, {"梁泊松比u", "0.20"}));

  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  RecordingRtf rtf;
  WriteBook(item, r, rtf, 0);
  EXPECT_NE(rtf.text.find("左  "), std::string::npos);
  EXPECT_NE(rtf.text.find("中  "), std::string::npos);
  EXPECT_EQ(rtf.text.find("全跨"), std::string::npos);
  EXPECT_EQ(rtf.text.find("400.00"), std::string::npos) << "the book lists no load";
  EXPECT_EQ(rtf.text.find("顺时针为正）"), std::string::npos);
  EXPECT_EQ(rtf.text.find("荷载形式"), std::string::npos);
}

}  // namespace
