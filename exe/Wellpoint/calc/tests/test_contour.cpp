// The grid's triangles, the level choice and the iso-lines of known fields.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "suite/dxf_texts.h"
#include "suite/test_support.h"
#include "wellpoint/ContourMap.h"

using namespace wellpoint;

namespace {
// Samples f on nx by ny cells, that is (nx + 1)(ny + 1) nodes stored row by row with x running
// fastest. Field(2, 1, ...) gives 6 nodes and 4 triangles. The triangles are built last, once the
// nodes are in place.
GridField Field(int nx, int ny, float w, float h, const std::function<float(float, float)>& f) {
  GridField g;
  g.nx = nx;
  g.ny = ny;
  for (int i = 0; i <= ny; ++i)
    for (int j = 0; j <= nx; ++j) {
      const float x = j * w / nx, y = i * h / ny;
      g.x.push_back(x);
      g.y.push_back(y);
      g.value.push_back(f(x, y));
    }
  g.BuildTriangles();
  return g;
}
}  // namespace

TEST(GridFile, TrianglesAlternateTheirDiagonalByTheRunningCellNumber) {
  GridField g = Field(2, 1, 2, 1, [](float, float) { return 0.0f; });
  suite_test::TempDir dir;
  const std::string path = dir.File("grid.dat");
  FILE* fp = std::fopen(path.c_str(), "w");
  g.Write(fp);
  // Closing flushes the buffered text, which is read back by name next.
  std::fclose(fp);
  const std::string text = suite_test::ReadFile(path);
  EXPECT_EQ(text.substr(0, 4), "6,4\n");
  // Node numbers start at 1. The first cell is split along 2-4, the second along 2-6.
  EXPECT_NE(text.find("1,4,2\n2,4,5\n2,6,3\n2,5,6\n"), std::string::npos) << text;
  // The counter runs on across rows: a 3 × 2 grid's second row starts odd.
  GridField h = Field(3, 2, 3, 2, [](float, float) { return 0.0f; });
  // Six numbers per cell put cell 3 at index 18. Its corners are nodes 5, 6, 9 and 10; a count
  // restarted on each row would give 9 instead of 10 at index 19.
  EXPECT_EQ(h.tri[18], 5);
  EXPECT_EQ(h.tri[19], 10) << "cell 3 (odd) takes the diagonal b, e";

  // Read back, the file gives the same field.
  CContourMap map(path.c_str(), nullptr);
  EXPECT_EQ(map.m_Field.NodeCount(), 6);
  EXPECT_EQ(map.m_Field.tri, g.tri);
}

TEST(Levels, FifteenAtARoundStepFromOneStepBelowTheMinimum) {
  GridField g = Field(2, 1, 2, 1, [](float x, float) { return 1.5f * x; });  // 0 ... 3
  CContourMap map(g, nullptr);
  map.FindRange();
  map.ChooseLevels();
  EXPECT_EQ(map.m_nLevels, 15);
  // The minimum is 0 and the step 0.5, so the levels run from -0.5 through 14 steps to 6.5, well
  // past the maximum of 3.
  EXPECT_FLOAT_EQ(map.m_fLevels[0], -0.5f);
  EXPECT_FLOAT_EQ(map.m_fLevels[14], 6.5f);
  GridField flat = Field(2, 2, 2, 2, [](float, float) { return 7.0f; });
  CContourMap none(flat, nullptr);
  // Equal values everywhere leave no range to divide into steps, and Draw has to come back without
  // lines.
  none.Draw();
  EXPECT_TRUE(none.m_Lines.empty());
}

TEST(IsoLines, APlaneGivesStraightLinesAcrossTheGrid) {
  GridField g = Field(10, 5, 10, 5, [](float x, float) { return x; });
  CBase_SGT cv;
  CContourMap map(g, &cv);
  JS_ERROR_CODE = 0;
  ASSERT_EQ(map.Draw(), 1);
  // Levels 1 ... 10 cross the field (0 lies on its nodes and crosses nothing).
  ASSERT_EQ(map.m_Lines.size(), 10u);
  for (const CContourMap::Line& line : map.m_Lines) {
    EXPECT_GE(line.level, 1.0f);
    EXPECT_LE(line.level, 10.0f);
    // Five rows of cells have six horizontal node rows, and the line crosses each of them.
    ASSERT_GE(line.x.size(), 6u) << "from the lower edge to the upper one, one point per row of cells at least";
    for (size_t i = 0; i < line.x.size(); ++i) EXPECT_NEAR(line.x[i], line.level, 0.001f);
    const auto [lo, hi] = std::minmax_element(line.y.begin(), line.y.end());
    EXPECT_FLOAT_EQ(*lo, 0.0f);
    EXPECT_FLOAT_EQ(*hi, 5.0f);
  }
  EXPECT_EQ(map.m_nDrawnLines, 10);
}

TEST(IsoLines, AConeGivesClosedCirclesInsideAndOpenArcsAtTheCorners) {
  GridField g = Field(20, 20, 10, 10, [](float x, float y) { return std::hypot(x - 5, y - 5); });
  // Without a canvas Draw still collects its lines in m_Lines, which is what is checked here.
  CContourMap map(g, nullptr);
  JS_ERROR_CODE = 0;
  ASSERT_EQ(map.Draw(), 1);
  int closed = 0, open = 0;
  for (const CContourMap::Line& line : map.m_Lines) {
    const bool isClosed = std::fabs(line.x.front() - line.x.back()) < 1e-5f &&
                          std::fabs(line.y.front() - line.y.back()) < 1e-5f && line.x.size() > 3;
    // Level 5 just touches the middle of each side and may come out open or closed, so the gap
    // from 4.9 to 5.1 leaves it unchecked.
    if (line.level < 4.9f) {
      EXPECT_TRUE(isClosed) << line.level;
      ++closed;
      for (size_t i = 0; i < line.x.size(); ++i)
        EXPECT_NEAR(std::hypot(line.x[i] - 5, line.y[i] - 5), line.level, 0.06f) << line.level;
    } else if (line.level > 5.1f) {
      EXPECT_FALSE(isClosed) << line.level;
      ++open;
    }
  }
  EXPECT_EQ(closed, 9);  // 0.5 ... 4.5; level 0 sits on the apex node and draws nothing
  // The corners reach 7.07, but fifteen levels of 0.5 starting at -0.5 end at 6.5, so no line is
  // due at 7.
  EXPECT_EQ(open, 4 * 3);  // 5.5, 6.0, 6.5 in each corner
}

// Drawdowns round a well: the lines of a small step each carry their own
// level, and no label prints over another or over the well's name.
TEST(IsoLines, LabelsTellTheLevelsApartAndKeepOffOneAnother) {
  struct Case {
    const char* what;
    float depth;  // drawdown at the well (m)
    int decimals;
  };
  const Case cases[] = {{"a step of 0.5", 4.0f, 1}, {"a step of 0.05", 0.25f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GridField g = Field(24, 24, 12, 12, [&](float x, float y) {
      // The node at (6, 6) is the well itself; the lower bound on r keeps the logarithm finite and
      // makes the value there exactly c.depth.
      const float r = std::max(0.05f, std::hypot(x - 6, y - 6));
      return c.depth * std::log(12.0f / r) / std::log(12.0f / 0.05f);
    });
    CBase_SGT cv;
    cv.New_MemDxf();
    // The name stands at the peak, 6 m being 6000 in the drawing, and is drawn first so that the
    // labels have something to avoid.
    cv.Draw_Text(6000, 6000, 300, 0, "井1");
    CContourMap map(g, &cv);
    map.m_fLabelHeight = 300;
    JS_ERROR_CODE = 0;
    ASSERT_EQ(map.Draw(), 1);
    // With one decimal, levels 0.05 apart would round to shared texts, so the smaller step needs
    // two.
    EXPECT_EQ(map.m_nDecimals, c.decimals);
    std::vector<DxfText> texts;
    std::set<std::string> labels;
    for (const DxfEntity* e = cv.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        texts.push_back(*static_cast<const DxfText*>(e));
        labels.insert(texts.back().m_strText.GetString());
      }
    // Each level drawn has a label text of its own, and every label is one of them.
    std::set<std::string> own;
    std::set<float> levels;
    for (const CContourMap::Line& line : map.m_Lines) {
      char text[32];
      std::snprintf(text, sizeof text, "%.*f", map.m_nDecimals, line.level);
      // A level can have several lines; only its first adds a text, so equal set sizes mean that
      // no two levels print alike.
      if (levels.insert(line.level).second) own.insert(text);
    }
    EXPECT_EQ(own.size(), levels.size()) << "two levels would share a label";
    labels.erase("井1");
    for (const std::string& l : labels) EXPECT_EQ(own.count(l), 1u) << l;
    // A label without room may be dropped, hence half of the levels and not the full number.
    EXPECT_GE(labels.size(), levels.size() / 2) << "most lines keep a label";
    const std::vector<std::string> over = suite_test::OverlappingTexts(texts);
    // The message is evaluated only on failure, when over has a first element.
    EXPECT_TRUE(over.empty()) << over.front();
  }
}

