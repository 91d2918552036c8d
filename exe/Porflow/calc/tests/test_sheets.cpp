// The result sheets of a steady run as their reader sees them: each says what
// it shows and in which unit, a colour map holds its colours and the band of
// each (so it is no longer the contour sheet in other colours), and a node's
// number and its value never stand on one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/PorflowCalculate.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "model/PorflowItem.h"
#include "suite/test_support.h"

namespace {

struct Sheet {
  std::vector<DxfText> texts;
  int solids = 0;
};

Sheet Read(const std::string& path) {
  Sheet s;
  DXF d;
  if (d.Read_FileDxf_To_Mem(path.c_str()) != 1) return s;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_TEXT) s.texts.push_back(*static_cast<DxfText*>(e));
    if (e->m_nType == DXF_SOLID) ++s.solids;
  }
  return s;
}

bool Holds(const Sheet& s, const std::string& text) {
  return std::any_of(s.texts.begin(), s.texts.end(), [&](const DxfText& t) { return text == t.m_strText.GetString(); });
}

class Sheets : public ::testing::Test {
 protected:
  void SetUp() override {
    held = G_strWorkPath;
    G_strWorkPath = dir.Folder().c_str();
    ASSERT_EQ(CalculateYXYItem(item, "S"), 1);
  }
  void TearDown() override { G_strWorkPath = held; }
  std::string Drawing(int content) const { return dir.File("S_JQ_JG" + std::to_string(content) + ".DXF"); }
  suite_test::TempDir dir{"porflow_sheets"};
  CString held;
  CPorflowData_YXY item;
};

TEST_F(Sheets, EverySheetNamesItsQuantityAndUnit) {
  const struct {
    int content;
    const char* title;
  } cases[] = {{1, "压力水头各点计算值(m)"}, {2, "压力水头等值线(m)"},       {3, "压力水头彩色云图(m)"},
               {5, "总水头等值线(m)"},       {7, "流速矢量图+等水头线(水头:m)"}, {8, "流速Vx彩色云图(m/d)"},
               {10, "流速V彩色云图(m/d)"},   {11, "X向水头梯度计算值"},        {17, "各点比降彩色云图"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_TRUE(Holds(Read(Drawing(c.content)), c.title)) << c.title;
  }
}

// The colour map against the field the screen paints from (the run's field
// file): ten bands from its least to its greatest value, each coloured.
TEST_F(Sheets, AColourMapHoldsItsColoursAndTheirBands) {
  const Sheet lines = Read(Drawing(2)), map = Read(Drawing(3));
  EXPECT_EQ(lines.solids, 0);
  EXPECT_GT(map.solids, 10) << "the field's triangles and the ten legend boxes";
  CChang field;
  float vmax = 0, vmin = 0;
  ASSERT_EQ(ReadContourFieldFile(dir.File("S_YLST.cst"), field, &vmax, &vmin), 1);
  const double lo = vmin, hi = vmax;
  char first[64], last[64];
  std::snprintf(first, sizeof first, "%.3f ~ %.3f", lo, lo + (hi - lo) / 10);
  std::snprintf(last, sizeof last, "%.3f ~ %.3f", lo + (hi - lo) * 9 / 10, hi);
  EXPECT_TRUE(Holds(map, first)) << first;
  EXPECT_TRUE(Holds(map, last)) << last;
  int bands = 0;
  for (const DxfText& t : map.texts) bands += std::string(t.m_strText.GetString()).find(" ~ ") != std::string::npos;
  EXPECT_EQ(bands, 10);
}

TEST_F(Sheets, ANodesNumberAndItsValueDoNotCoverEachOther) {
  const Sheet s = Read(Drawing(1));
  const float hv = item.m_fMeshLength / 5 * 1000, hn = item.m_fMeshLength / 20 * 1000;
  std::vector<const DxfText*> numbers, values;
  for (const DxfText& t : s.texts) {
    if (std::fabs(t.m_fHeight - hn) < 1e-2f) numbers.push_back(&t);
    if (std::fabs(t.m_fHeight - hv) < 1e-2f) values.push_back(&t);
  }
  ASSERT_GT(values.size(), 100u);
  // Each value belongs to the node straight above it, whose number stands at the node.
  int paired = 0, covered = 0;
  for (const DxfText* v : values)
    for (const DxfText* n : numbers) {
      if (std::fabs(n->m_fX - v->m_fX) > 1e-2f || v->m_fY > n->m_fY || n->m_fY - v->m_fY > 2 * hv) continue;
      ++paired;
      const CFRect a = v->GetBox(), b = n->GetBox();
      const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
      const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (w > 0.1f * hn && h > 0.1f * hn) ++covered;
    }
  EXPECT_GE(paired, static_cast<int>(values.size()));
  EXPECT_EQ(covered, 0);
}

}  // namespace
