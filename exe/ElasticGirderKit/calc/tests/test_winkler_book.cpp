// The Winkler item's calculation book: the element table, each span's left,
// middle and right values in the books' signs, the reinforcement rows by
// arrangement and their notes, the model listing, and the input tables the
// books reprint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/beam_book_tables.h"
#include "calc/beam_winkler.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "calc/tests/book_recorder.h"
#include "drawkit3d/messages.h"
#include "suite/book_text.h"
#include "suite/test_support.h"

namespace {

using egk_test::RecordingRtf;

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string Line(const std::string& text, const std::string& start) {
  const size_t at = text.find(start);
  if (at == std::string::npos) return "";
  return text.substr(at, text.find('\n', at) - at);
}

void AddPoint(CBeamSpan& span, float P, float x, int dead) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 0, l->loadClass = dead, l->P1 = P, l->P2 = 0, l->X1 = x, l->X2 = 0;
  span.loads.push_back(std::move(l));
}

// The free 10 m default span without its full loads under 1000 kN (dead,
// 1200 designed) at mid-span: M0 = 1368.7 kN m sagging (Hetenyi), shear
// 600 and -600 either side.
CBeamWinklerItem PointLoaded() {
  CBeamWinklerItem item;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.supports = {0, 0};
  AddPoint(item.spans[0], 1000, 5, 1);
  EXPECT_EQ(item.Calculate(), 0);
  return item;
}

TEST(WinklerBook, SpanValuesInTheBooksSignsAndAShearJumpInParentheses) {
  CBeamWinklerItem item = PointLoaded();
  item.base.reinforce = 0;
  RecordingRtf rtf;
  item.WriteBookSections(rtf, "x.DXF");
  const std::string& t = rtf.text;
  float l = 0, m = 0, r = 0;
  ASSERT_EQ(std::sscanf(Line(t, "弯矩(kN.m)：").c_str(), "弯矩(kN.m)：%f %f %f", &l, &m, &r), 3) << t;
  EXPECT_NEAR(m, 1368.7, 0.01 * 1368.7);  // sagging is positive
  EXPECT_NEAR(l, 0, 1);
  EXPECT_NEAR(r, 0, 1);
  float qm1 = 0, qm2 = 0;
  ASSERT_EQ(std::sscanf(Line(t, "剪力(kN)：").c_str(), "剪力(kN)：  %f %f(%f)", &l, &qm1, &qm2), 3) << Line(t, "剪力");
  // dM/dx: the ground's push from the left, then less the load.
  EXPECT_NEAR(qm1, 600, 6);
  EXPECT_NEAR(qm2, -600, 6);
  float w = 0;
  ASSERT_EQ(std::sscanf(Line(t, "位移(mm)：").c_str(), "位移(mm)：  %f %f", &l, &w), 2);
  EXPECT_NEAR(w, 23.380, 0.24);
  EXPECT_NEAR(l, 13.784, 0.14);
  // Ten elements listed, nothing on reinforcement, one note.
  EXPECT_NE(t.find("\n  10     9.00    10.00 "), std::string::npos) << t;
  EXPECT_EQ(t.find("\n  11 "), std::string::npos);
  EXPECT_EQ(t.find("纵筋"), std::string::npos);
  EXPECT_NE(t.find("  1. 输出的内力值不包括“结构重要性系数γ`0~”。\n"), std::string::npos);
  EXPECT_EQ(t.find("  2. "), std::string::npos);
  EXPECT_NE(t.find("自由 自由\n"), std::string::npos);
}

TEST(WinklerBook, PinnedEndsAreNamedAsSimpleSupports) {
  CBeamWinklerItem item;
  item.supports = {2, 1};
  ASSERT_EQ(item.Calculate(), 0);
  RecordingRtf rtf;
  item.WriteBookSections(rtf, "x.DXF");
  EXPECT_NE(rtf.text.find("简支 固定\n"), std::string::npos);
  // Under an even load the middle values agree from both sides: printed once.
  EXPECT_EQ(Line(rtf.text, "弯矩(kN.m)：").find('(', 10), std::string::npos) << rtf.text;
}

struct RebarCase {
  const char* name;
  int arrangement;
  float load;  // kN at mid-span, dead
  // What the top and bottom rows show in the middle: an area ("area"),
  // "---" or "###".
  const char* top;
  const char* bottom;
  int notes;
  const char* last;
};
void PrintTo(const RebarCase& c, std::ostream* os) { *os << c.name; }
class WinklerBookRebar : public ::testing::TestWithParam<RebarCase> {};

TEST_P(WinklerBookRebar, RowsAndNotes) {
  const RebarCase& c = GetParam();
  CBeamWinklerItem item;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.supports = {0, 0};
  item.reinforce.arrangement = c.arrangement;
  item.spans[0].height = 0.5f, item.spans[0].width = 1.0f;
  item.spans[0].UpdateSection();
  AddPoint(item.spans[0], c.load, 5, 1);
  ASSERT_EQ(item.Calculate(), 0);
  RecordingRtf rtf;
  item.WriteBookSections(rtf, "x.DXF");
  const std::string& t = rtf.text;
  const std::string top = Line(t, "上部纵筋(mm^2~)："), bottom = Line(t, "下部纵筋(mm^2~)：");
  ASSERT_FALSE(top.empty()) << t;
  char cells[3][32];
  ASSERT_EQ(std::sscanf(top.c_str(), "上部纵筋(mm^2~)：%31s %31s %31s", cells[0], cells[1], cells[2]), 3) << top;
  auto shows = [](const char* cell, const char* what) {
    return std::string(what) == "area" ? std::atof(cell) > 0 : std::string(cell) == what;
  };
  EXPECT_TRUE(shows(cells[1], c.top)) << top;
  ASSERT_EQ(std::sscanf(bottom.c_str(), "下部纵筋(mm^2~)：%31s %31s %31s", cells[0], cells[1], cells[2]), 3);
  EXPECT_TRUE(shows(cells[1], c.bottom)) << bottom;
  EXPECT_NE(t.find("箍筋(mm^2~)："), std::string::npos);
  EXPECT_NE(t.find("截面验算：      "), std::string::npos);
  EXPECT_NE(t.find("  " + std::to_string(c.notes) + ". " + c.last), std::string::npos) << t.substr(t.rfind("注："));
  EXPECT_EQ(t.find("  " + std::to_string(c.notes + 1) + ". "), std::string::npos);
  EXPECT_GT(item.reinforce.maxLowerAs, 0);
}

// A 1 m wide, 0.5 m high span (h0 430 mm); 1000 kN give a mid-span moment
// near 1000 kN m, more than the rectangle carries with tension steel only
// (about 640 kN m at xi_b for C25, HRB335); 200 kN well within it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinklerBookRebar,
    ::testing::Values(RebarCase{"DoubleWithin", 1, 200, "area", "area", 2, "计算配筋时，已经将此系数考虑进去"},
                      RebarCase{"SingleWithin", 0, 200, "---", "area", 3, "单筋计算时，配筋面积中“---”表示应该构造配筋"},
                      RebarCase{"SingleBeyond", 0, 1000, "---", "###", 4,
                                "单筋计算时，配筋面积中“---”表示应该构造配筋"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WinklerBook, TheListingShowsTheModel) {
  CBeamWinklerItem item = PointLoaded();
  const std::string t = item.listing.GetString();
  EXPECT_EQ(t.rfind("各跨信息\n", 0), 0u);
  EXPECT_NE(t.find("No.  1 L=    10.000 B=     4.100"), std::string::npos) << t;
  EXPECT_NE(t.find("\t\tLoad No.  1 X1=     5.000 X2=     0.000 P1=  1000.000"), std::string::npos);
  EXPECT_NE(t.find("No. 11    0      10.000       0.000\n"), std::string::npos);
  // Element 5 ends at the load: it carries it, downward negative and factored.
  EXPECT_NE(t.find("No.  5 i=  5 j=  6"), std::string::npos);
  EXPECT_EQ(Count(t, "Type=0"), 1u);
  EXPECT_NE(t.find("P1= -1200.000"), std::string::npos);
}

// The loads listed under element k of the model listing.
std::vector<std::string> ElementLoads(const std::string& listing, int k) {
  char head[32];
  std::snprintf(head, sizeof head, "No.%3d i=%3d", k, k);
  std::vector<std::string> out;
  size_t at = listing.find(head);
  if (at == std::string::npos) return out;
  while ((at = listing.find('\n', at)) != std::string::npos && listing.compare(at + 1, 2, "\t\t") == 0) {
    at += 3;
    out.push_back(listing.substr(at, listing.find('\n', at) - at));
  }
  return out;
}

struct MemberLoadCase {
  const char* name;
  int kind;  // 0 force, 1 distributed
  float P1, P2, X1, X2;
  int element;         // the one element that carries it, on 1 m elements of a 10 m span
  const char* listed;  // its load line there, downward negative, dead factor 1.2
};

void PrintTo(const MemberLoadCase& c, std::ostream* os) { *os << c.name; }

class WinklerMemberLoads : public ::testing::TestWithParam<MemberLoadCase> {};

// A span load reaches the elements it covers, factored, before the uniform
// load of the full-length loads; a force on a node goes to the element that
// ends there and to no other; the item's loads stay as typed.
TEST_P(WinklerMemberLoads, EachSpanLoadReachesTheElementsItCovers) {
  const MemberLoadCase& c = GetParam();
  CBeamWinklerItem item;
  item.base.selfWeight = 0, item.base.fullLiveLoad = 0, item.base.fullDeadLoad = 10;
  item.supports = {0, 0};
  auto l = std::make_unique<CBeamLoad>();
  l->kind = c.kind, l->loadClass = 1, l->P1 = c.P1, l->P2 = c.P2, l->X1 = c.X1, l->X2 = c.X2;
  item.spans[0].loads.push_back(std::move(l));
  ASSERT_EQ(item.Calculate(), 0);
  const std::string t = item.listing.GetString();
  int carriers = 0;
  for (int k = 1; k <= static_cast<int>(item.members.size()); ++k) {
    const std::vector<std::string> loads = ElementLoads(t, k);
    ASSERT_FALSE(loads.empty()) << k;
    // 1.2 x 10 kN/m over the whole element, always last.
    EXPECT_NE(loads.back().find("Type=1 X1=     0.000"), std::string::npos) << k << ": " << loads.back();
    EXPECT_NE(loads.back().find("P1=   -12.000 P2=   -12.000"), std::string::npos) << k << ": " << loads.back();
    if (loads.size() == 1) continue;
    ++carriers;
    EXPECT_EQ(k, c.element);
    ASSERT_EQ(loads.size(), 2u) << k;
    EXPECT_EQ(loads[0], c.listed) << k;
  }
  EXPECT_EQ(carriers, c.kind == 0 ? 1 : carriers);
  EXPECT_GE(carriers, 1);
  EXPECT_FLOAT_EQ(item.spans[0].loads[0]->X1, c.X1);
  EXPECT_FLOAT_EQ(item.spans[0].loads[0]->X2, c.X2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinklerMemberLoads,
    ::testing::Values(
        MemberLoadCase{"ForceOnANode", 0, 1000, 0, 5, 0, 5,
                       "Load No.  1 Type=0 X1=     1.000 X2=     0.000 P1= -1200.000 P2=    -0.000"},
        MemberLoadCase{"ForceInsideAnElement", 0, 1000, 0, 3.5f, 0, 4,
                       "Load No.  1 Type=0 X1=     0.500 X2=     0.000 P1= -1200.000 P2=    -0.000"},
        MemberLoadCase{"ForceAtTheLeftEnd", 0, 1000, 0, 0, 0, 1,
                       "Load No.  1 Type=0 X1=     0.000 X2=     0.000 P1= -1200.000 P2=    -0.000"},
        MemberLoadCase{"ForceBeyondTheSpanStandsAtItsEnd", 0, 1000, 0, 12, 0, 10,
                       "Load No.  1 Type=0 X1=     1.000 X2=     0.000 P1= -1200.000 P2=    -0.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// 10 to 40 kN/m from 2 m over 3 m: the element from 3 to 4 takes 20 to 30,
// the part of the load over it.
TEST(WinklerMemberLoads, ADistributedLoadIsCutAtTheElementEnds) {
  CBeamWinklerItem item;
  item.base.selfWeight = 0, item.base.fullLiveLoad = 0, item.base.fullDeadLoad = 0;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 1, l->loadClass = 1, l->P1 = 10, l->P2 = 40, l->X1 = 2, l->X2 = 3;
  item.spans[0].loads.push_back(std::move(l));
  ASSERT_EQ(item.Calculate(), 0);
  const std::string t = item.listing.GetString();
  const char* expected[10] = {nullptr,
                              nullptr,
                              "Load No.  1 Type=1 X1=     0.000 X2=     1.000 P1=   -12.000 P2=   -24.000",
                              "Load No.  1 Type=1 X1=     0.000 X2=     1.000 P1=   -24.000 P2=   -36.000",
                              "Load No.  1 Type=1 X1=     0.000 X2=     1.000 P1=   -36.000 P2=   -48.000",
                              nullptr, nullptr, nullptr, nullptr, nullptr};
  ASSERT_EQ(item.members.size(), 10u);
  for (int k = 1; k <= 10; ++k) {
    const std::vector<std::string> loads = ElementLoads(t, k);
    if (!expected[k - 1]) {
      EXPECT_TRUE(loads.empty()) << k;
      continue;
    }
    ASSERT_EQ(loads.size(), 1u) << k;
    EXPECT_EQ(loads[0], expected[k - 1]) << k;
  }
}

// The section check's verdicts fill their seven columns as the stored book
// counts bytes, two a character, under the left, middle and right values.
TEST(WinklerBook, SectionVerdictsFillTheirColumnsAsTheStoredBookCountsThem) {
  suite_test::TempDir dir("egk_wcols");
  struct {
    float load, height;
    const char* line;
  } cases[] = {
      {200, 0.5f, "\n截面验算：         满足       满足                满足    \n"},
      {3000, 0.3f, "\n截面验算：         满足       不足                满足    \n"},
  };
  for (const auto& c : cases) {
    CBeamWinklerItem item;
    item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
    item.supports = {0, 0};
    item.spans[0].height = c.height, item.spans[0].width = 1.0f;
    item.spans[0].UpdateSection();
    AddPoint(item.spans[0], c.load, 5, 1);
    ASSERT_EQ(item.Calculate(), 0);
    CRTF rtf;
    ASSERT_EQ(rtf.Open(dir.File("book.RTF").c_str()), 1);
    item.WriteBookSections(rtf, "x.DXF");
    const std::string book = suite_test::RtfBookText(rtf.GetRtfText());
    const std::string row = Line(book, "截面验算：");
    EXPECT_NE(("\n" + row + "\n").find(c.line), std::string::npos) << c.load << "\n" << row;
  }
}

TEST(WinklerBook, ACalculationWritesItsBookOnlyIntoAWorkFolder) {
  suite_test::TempDir dir("egk_wbook");
  const CString saved = G_strWorkPath;
  CBeamWinklerItem item;
  item.SetFileName("wk");
  G_strWorkPath = "";
  ASSERT_EQ(item.Calculate(), 0);
  G_strWorkPath = dir.Folder().c_str();
  ASSERT_EQ(item.Calculate(), 0);
  G_strWorkPath = saved;
  const std::string book = suite_test::ReadFile(dir.File("wk_JG.RTF"));
  // The report's text is in its code page; the element table's heading is not.
  EXPECT_NE(book.find("Xi       Xj      Qi       Qj       Mi       Mj       Di       Dj"), std::string::npos);
}

// The book opens its own report; one that cannot be opened fails the
// calculation with the report named, and the drawing already written is
// not taken for a complete set of results.
TEST(WinklerBook, AReportThatCannotBeOpenedFailsTheCalculation) {
  suite_test::TempDir dir("egk_wbook");
  const CString saved = G_strWorkPath;
  CBeamWinklerItem item;
  item.SetFileName("wk");
  ASSERT_EQ(item.Calculate(), 0);
  G_strWorkPath = dir.Folder().c_str();
  EXPECT_EQ(item.WriteBook(), 0);
  EXPECT_NE(suite_test::ReadFile(dir.File("wk_JG.RTF")).find("Xi       Xj"), std::string::npos);
  std::filesystem::remove(dir.File("wk_JG.RTF"));
  std::filesystem::create_directory(dir.File("wk_JG.RTF"));
  const size_t before = MessageLog().size();
  EXPECT_EQ(item.WriteBook(), 1);
  EXPECT_EQ(item.Calculate(), 3);
  const std::vector<JsMessage> log = MessageLog();
  size_t named = 0;
  for (size_t i = before; i < log.size(); ++i) named += std::string(log[i].text.GetString()).find("wk_JG.RTF") != std::string::npos;
  EXPECT_EQ(named, 2u) << "once for each of the two runs";
  G_strWorkPath = saved;
}

TEST(BookTables, RowsFollowTheCodeAndTheModel) {
  CBeamBaseData base;
  base.codeKind = 0;
  const CRtfTable choice = ReinforceChoiceRtfTable(base);
  ASSERT_EQ(choice.rows.size(), 6u);
  EXPECT_STREQ(choice.rows[2][0].GetString(), "承载力安全系数K");
  EXPECT_STREQ(choice.rows[1][1].GetString(), "水工SL191-2008");
  CBeamReinforceData r;
  EXPECT_EQ(ReinforceRtfTable(r, base, 1).rows[1][1], "C25");
  EXPECT_EQ(ReinforceRtfTable(r, base, 3).rows.size() + 1, ReinforceRtfTable(r, base, 1).rows.size());
  EXPECT_EQ(ReinforceRtfTable(r, base, 1).rows[2][1], "HRB335");
  CBeamInteractItem item;
  item.model = 2;
  item.base.layerCount = 3;
  EXPECT_EQ(SoilLayerRtfTable(item).rows.size(), 4u);
  EXPECT_EQ(SoilLayerRtfTable(item).rows[0][1], "土类名称");
  item.model = 1;
  const CRtfTable other = SoilLayerRtfTable(item);
  ASSERT_EQ(other.rows.size(), 2u);
  EXPECT_EQ(other.rows[1][1], "---");
  EXPECT_EQ(other.rows[1][2], "20.0");
  EXPECT_EQ(InteractParamRtfTable(item, 2).rows.size(), 2u);
  item.base.codeKind = 0;
  EXPECT_EQ(InteractParamRtfTable(item, 2).rows.size(), 4u);
  CBeamSpan span;
  AddPoint(span, 100, 2, 0);
  const CRtfTable loads = WinklerLoadRtfTable(span);
  ASSERT_EQ(loads.rows.size(), 2u);
  EXPECT_EQ(loads.rows[1][2], "集中荷载");
  EXPECT_EQ(loads.rows[1][4], "---");
}

}  // namespace
