// The complex dam's geometry from a DXF drawing, node and region picking on
// its sketch, and the dam words of the calculation books.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "dialog_test_host.h"
#include "dialogs/DamDialogs.h"
#include "dialogs/DxfGeometryDlg.h"
#include "drawkit3d/dxf.h"
#include "drawkit3d/globals.h"
#include "framework/views.h"
#include "items/ComplexDamData.h"
#include "mfc/encoding.h"

using namespace dialogs_test;

namespace {

std::string DataFile(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

std::string TempFolder() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/fenbed-damimport-XXXXXX";
    const char* d = mkdtemp(tmpl);
    return std::string(d ? d : "/tmp") + "/";
  }();
  return dir;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A drawing of LINE entities written by the platform's own writer.
std::string WriteLines(const char* name, const std::vector<std::array<float, 4>>& lines) {
  DXF d;
  d.New_MemDxf();
  d.Write_Tables();
  for (const auto& l : lines) {
    auto* e = new DxfLine;
    e->m_fX1 = l[0], e->m_fY1 = l[1], e->m_fX2 = l[2], e->m_fY2 = l[3];
    d.AppendEntity(e);
  }
  std::string path = TempFolder() + name;
  EXPECT_EQ(d.Write_MemDxf_To_File(path.c_str()), 1);
  return path;
}

// Answers the geometry dialog: checks or changes its numbers, then OK.
struct GeometryAnswer {
  std::function<void(CDxfGeometryDlg&)> edit;
  int seen = 0;
  int left = 0, leftCount = 0, right = 0, rightCount = 0;
  HookScope hook{[this](CDialog& d) -> int {
    auto* g = dynamic_cast<CDxfGeometryDlg*>(&d);
    if (!g) return IDCANCEL;
    ++seen;
    left = g->m_nLeftStart, leftCount = g->m_nLeftCount, right = g->m_nRightStart, rightCount = g->m_nRightCount;
    if (edit) edit(*g);
    g->UpdateData(FALSE);
    g->ClickButton(IDOK);
    return IDOK;
  }};
};

// The coordinates of a builder point by number, in metres, for the fixture.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

}  // namespace

TEST(DamDxfImport, FixtureGivesSlopesNodesAndRegionsRelativeToTheLeftToe) {
  CComplexDamData item;
  GeometryAnswer answer;
  answer.edit = [](CDxfGeometryDlg& g) { EXPECT_TRUE(Shot(g, "dam_dxf_geometry")); };
  BoxScript boxes;
  ASSERT_EQ(ImportDxfGeometry(&item, DataFile("dam_geometry.dxf").c_str(), nullptr), 1);
  EXPECT_EQ(answer.seen, 1);
  EXPECT_TRUE(boxes.asked.empty()) << "the guess found the crest";
  EXPECT_EQ(answer.leftCount, 2);
  EXPECT_EQ(answer.rightCount, 2);

  EXPECT_EQ(item.m_nLeftSlopeCount, 2);
  EXPECT_EQ(item.m_nRightSlopeCount, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(item.m_aLeftSlope[i].dx, 5.0f);
    EXPECT_FLOAT_EQ(item.m_aLeftSlope[i].dy, 2.5f);
    EXPECT_FLOAT_EQ(item.m_aRightSlope[i].dx, 5.0f);
    EXPECT_FLOAT_EQ(item.m_aRightSlope[i].dy, 2.5f);
  }
  EXPECT_FLOAT_EQ(item.m_fEmbHeight, 5.0f);
  EXPECT_FLOAT_EQ(item.m_fTopWidth, 4.0f);

  // The core wall's three points are additional nodes, whatever the drawing's origin.
  ASSERT_EQ(item.m_nNodeCount, 3);
  std::set<std::pair<int, int>> nodes;
  for (int k = 0; k < 3; ++k)
    nodes.insert({static_cast<int>(std::lround(item.m_aNodes[k].m_fX * 10)),
                  static_cast<int>(std::lround(item.m_aNodes[k].m_fY * 10))});
  EXPECT_EQ(nodes, (std::set<std::pair<int, int>>{{120, 0}, {120, 25}, {120, 50}}));

  // Four regions over valid node numbers, each a closed polygon the item accepts.
  ASSERT_EQ(item.m_nRegionCount, 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_GE(item.m_aRegions[k].m_nNodes, 3);
    for (int j = 0; j < item.m_aRegions[k].m_nNodes; ++j) {
      EXPECT_LE(item.m_aRegions[k].m_aNodes[j], 3);
      EXPECT_GE(item.m_aRegions[k].m_aNodes[j], -5);
    }
  }
  item.CacheSurfaceNodes();
  EXPECT_EQ(item.CheckPolygons(), 1);
}

TEST(DamDxfImport, MillimetreDrawingWithUnitMmGivesTheSameItem) {
  const std::vector<std::array<float, 4>> metres = {{0, 0, 10, 5}, {10, 5, 14, 5}, {14, 5, 24, 0}, {24, 0, 0, 0}};
  std::vector<std::array<float, 4>> mm;
  for (auto l : metres) mm.push_back({l[0] * 1000, l[1] * 1000, l[2] * 1000, l[3] * 1000});
  CComplexDamData a, b;
  {
    GeometryAnswer answer;
    ASSERT_EQ(ImportDxfGeometry(&a, WriteLines("m.dxf", metres).c_str(), nullptr), 1);
    EXPECT_EQ(answer.left, 1);
    EXPECT_EQ(answer.leftCount, 1);
    EXPECT_EQ(answer.rightCount, 1);
  }
  {
    GeometryAnswer answer;
    answer.edit = [](CDxfGeometryDlg& g) { static_cast<CComboBox*>(g.GetDlgItem(CDxfGeometryDlg::IDC_UNIT))->UserSelect(1); };
    ASSERT_EQ(ImportDxfGeometry(&b, WriteLines("mm.dxf", mm).c_str(), nullptr), 1);
  }
  EXPECT_EQ(a.m_nLeftSlopeCount, 1);
  EXPECT_EQ(b.m_nLeftSlopeCount, 1);
  EXPECT_TRUE(Near(a.m_fEmbHeight, 5) && Near(b.m_fEmbHeight, 5)) << b.m_fEmbHeight;
  EXPECT_TRUE(Near(a.m_fTopWidth, 4) && Near(b.m_fTopWidth, 4)) << b.m_fTopWidth;
  EXPECT_TRUE(Near(b.m_aRightSlope[0].dx, 10) && Near(b.m_aRightSlope[0].dy, 5));
  EXPECT_EQ(a.m_nNodeCount, 0);
  EXPECT_EQ(b.m_nNodeCount, 0);
  EXPECT_EQ(a.m_nRegionCount, 1);
}

// Drawings the item cannot hold, or numbers that do not fit the outline, are
// refused with a message and leave the item as it was.
TEST(DamDxfImport, RefusedDrawingsAndNumbersLeaveTheItem) {
  // A left slope of 26 steps.
  std::vector<std::array<float, 4>> steps;
  float x = 0, y = 0;
  for (int i = 0; i < 26; ++i, x += 1, y += 0.5f) steps.push_back({x, y, x + 1, y + 0.5f});
  steps.push_back({x, y, x + 4, y});
  steps.push_back({x + 4, y, x + 4 + 2 * y, 0});
  steps.push_back({x + 4 + 2 * y, 0, 0, 0});
  // A block cut into 12 x 12 cells: 144 regions.
  std::vector<std::array<float, 4>> grid;
  for (int i = 0; i <= 12; ++i) {
    grid.push_back({0, float(i), 12, float(i)});
    grid.push_back({float(i), 0, float(i), 12});
  }
  struct Case {
    const char* name;
    std::string path;
    std::function<void(CDxfGeometryDlg&)> edit;
    const char* said;
  } cases[] = {
      {"26 slope segments", WriteLines("steps.dxf", steps), nullptr, "坡面线段数超过25"},
      {"144 regions", WriteLines("grid.dxf", grid), nullptr, "土层数144超过100"},
      {"start off the outline", DataFile("dam_geometry.dxf"),
       [](CDxfGeometryDlg& g) { g.m_nLeftStart = 999; }, "左侧坡面线起始号999不在堤坝外轮廓线上"},
      {"overlapping runs", DataFile("dam_geometry.dxf"), [](CDxfGeometryDlg& g) { g.m_nRightCount = 6; },
       "左右侧坡面线段数之和超过"},
      {"three lines and an arc", DataFile("dam_three_lines.dxf"), nullptr, "形成一个堤坝至少需要4条线段"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CComplexDamData item;
    item.m_fTopWidth = 33.0f;
    item.m_nRegionCount = 3;
    const int nodes = item.m_nNodeCount, left = item.m_nLeftSlopeCount;
    GeometryAnswer answer;
    answer.edit = c.edit;
    BoxScript boxes;
    boxes.last = IDOK;
    EXPECT_EQ(ImportDxfGeometry(&item, c.path.c_str(), nullptr), 0);
    bool told = false;
    for (const std::string& a : boxes.asked) told = told || a.find(c.said) != std::string::npos;
    EXPECT_TRUE(told) << (boxes.asked.empty() ? "no message" : boxes.asked.back());
    EXPECT_FLOAT_EQ(item.m_fTopWidth, 33.0f);
    EXPECT_EQ(item.m_nRegionCount, 3);
    EXPECT_EQ(item.m_nNodeCount, nodes);
    EXPECT_EQ(item.m_nLeftSlopeCount, left);
  }
}

// Without a frame (no report view) the calculation still leaves the book as
// rich text with its pictures.
TEST(DamCalculation, WithoutReportViewTheBookIsStillRichTextWithPictures) {
  ASSERT_EQ(CurrentReportView(), nullptr);
  G_strWorkPath = TempFolder().c_str();
  CSimpleDamData item;
  item.SetResultFiles("&ZQ_0009");
  HookScope hook([](CDialog& d) -> int {
    d.ClickButton(CDamDesignDlg::IDC_CALC);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(RunSimpleDamDialog(item, nullptr), 0);
  const std::string book = ReadAll(TempFolder() + item.GetRtfFileName(0).GetString());
  EXPECT_EQ(book.substr(0, 5), "{\\rtf");
  EXPECT_NE(book.find("\\pict"), std::string::npos);
  EXPECT_EQ(book.find("InsertDxf="), std::string::npos);
}

// ---- the dam words of the books --------------------------------------------------------

TEST(DamReportTerms, RoadWordsBecomeDamWordsOnWholeCharacters) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"Varnoth软土地基路堤设计软件\n", "Varnoth软土地基堤坝设计软件\n"},
      {"铁路路基\n", "铁路路基\n"},
      {"公路路基 路面\n", "公路堤坝 堤坝\n"},
      {"没有要换的字\n", "没有要换的字\n"},
      {"末尾路面", "末尾堤坝"},
      // The GBK bytes of "路面" straddle these three characters: not a match.
      {"兟访鍬\n", "兟访鍬\n"},
  };
  const std::string path = TempFolder() + "book.RTF";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteAll(path, enc::Utf8ToGbk(c.text));
    EXPECT_EQ(ReplaceRoadTermsInReport(path.c_str()), 1);
    EXPECT_EQ(ReadAll(path), enc::Utf8ToGbk(c.expected));
  }
  // A book that holds none of the words keeps every byte, also bytes that are no GBK.
  const std::string odd = "\x80\xFF plain \xC2";  // ends with the first byte of "路"
  WriteAll(path, odd);
  ReplaceRoadTermsInReport(path.c_str());
  EXPECT_EQ(ReadAll(path), odd);
  // A missing book stays missing.
  const std::string missing = TempFolder() + "none.RTF";
  EXPECT_EQ(ReplaceRoadTermsInReport(missing.c_str()), 1);
  EXPECT_FALSE(paths::FileExists(missing.c_str()));
}

TEST(DamReportTerms, ReplaceInFileFoldsAsciiCaseOnlyWhenAsked) {
  const std::string src = TempFolder() + "src.txt", dst = TempFolder() + "dst.txt";
  WriteAll(src, "abcABCabc");
  EXPECT_EQ(ReplaceInFile(src.c_str(), dst.c_str(), "ABC", "x", 0), 3);
  EXPECT_EQ(ReadAll(dst), "xxx");
  EXPECT_EQ(ReplaceInFile(src.c_str(), dst.c_str(), "ABC", "x", 1), 1);
  EXPECT_EQ(ReadAll(dst), "abcxabc");
  EXPECT_EQ(ReplaceInFile(src.c_str(), dst.c_str(), "aa", "x", 1), 0);
  EXPECT_EQ(ReadAll(dst), "abcABCabc");
  EXPECT_EQ(ReplaceInFile((TempFolder() + "nothing").c_str(), dst.c_str(), "a", "b", 0), 0);
}
