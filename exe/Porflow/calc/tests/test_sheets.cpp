// The result sheets of a steady run as their reader sees them: each holds
// the parts its content lists and nothing more (a colour-fill content is the
// sketch with the field lines of its kind, the screen paints the field), and
// a node's value stands at the node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/PorflowCalculate.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "model/PorflowItem.h"
#include "porflow_fixtures.h"
#include "suite/test_support.h"

namespace {

struct Sheet {
  std::vector<DxfText> texts;
  int solids = 0, lines = 0;
};

Sheet Read(const std::string& path) {
  Sheet s;
  DXF d;
  if (d.Read_FileDxf_To_Mem(path.c_str()) != 1) return s;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_TEXT) s.texts.push_back(*static_cast<DxfText*>(e));
    if (e->m_nType == DXF_SOLID) ++s.solids;
    if (e->m_nType == DXF_LINE) ++s.lines;
  }
  return s;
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

// The sheets hold what their contents list: no title of their own.
TEST_F(Sheets, NoSheetAddsATitleOfItsOwn) {
  const struct {
    int content;
    const char* title;
  } cases[] = {{1, "压力水头各点计算值"}, {2, "压力水头等值线"},      {3, "压力水头彩色云图"},
               {5, "总水头等值线"},       {7, "流速矢量图+等水头线"}, {8, "流速Vx彩色云图"},
               {10, "流速V彩色云图"},     {11, "X向水头梯度计算值"},  {17, "各点比降彩色云图"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const Sheet s = Read(Drawing(c.content));
    ASSERT_FALSE(s.texts.empty());
    for (const DxfText& t : s.texts)
      EXPECT_EQ(std::string(t.m_strText.GetString()).find(c.title), std::string::npos) << t.m_strText.GetString();
  }
}

// A colour-fill content is the sketch and the field lines of its kind: the
// pressure head's colour sheet holds the very lines and labels of its contour
// sheet, and no filled area or legend.
TEST_F(Sheets, AColourFillSheetHoldsTheSketchAndTheFieldLinesOnly) {
  const struct {
    int lines, fill;
  } cases[] = {{2, 3}, {5, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    const Sheet lines = Read(Drawing(c.lines)), map = Read(Drawing(c.fill));
    EXPECT_EQ(map.solids, 0);
    EXPECT_EQ(lines.solids, 0);
    EXPECT_EQ(map.lines, lines.lines);
    EXPECT_GT(map.lines, 10);
    ASSERT_EQ(map.texts.size(), lines.texts.size());
    for (size_t i = 0; i < map.texts.size(); ++i) {
      EXPECT_EQ(std::string(map.texts[i].m_strText.GetString()), lines.texts[i].m_strText.GetString());
      EXPECT_FLOAT_EQ(map.texts[i].m_fX, lines.texts[i].m_fX);
      EXPECT_FLOAT_EQ(map.texts[i].m_fY, lines.texts[i].m_fY);
    }
    for (const DxfText& t : map.texts)
      EXPECT_EQ(std::string(t.m_strText.GetString()).find(" ~ "), std::string::npos) << t.m_strText.GetString();
  }
}

// Each value stands at its node: where the mesh writes the node's number.
TEST_F(Sheets, ANodesValueStandsAtTheNode) {
  const Sheet s = Read(Drawing(1));
  const float hv = item.m_fMeshLength / 5 * 1000, hn = item.m_fMeshLength / 20 * 1000;
  std::vector<const DxfText*> numbers, values;
  for (const DxfText& t : s.texts) {
    if (std::fabs(t.m_fHeight - hn) < 1e-2f) numbers.push_back(&t);
    if (std::fabs(t.m_fHeight - hv) < 1e-2f) values.push_back(&t);
  }
  ASSERT_GT(values.size(), 100u);
  int placed = 0;
  for (const DxfText* v : values)
    for (const DxfText* n : numbers)
      if (std::fabs(n->m_fX - v->m_fX) < 1e-2f && std::fabs(n->m_fY - v->m_fY) < 1e-2f) {
        ++placed;
        break;
      }
  EXPECT_EQ(placed, static_cast<int>(values.size()));
}

}  // namespace

// With the value-curve section switched off the section content is an empty
// drawing: no diagram and no text in its place; switched on it holds the
// seven diagrams with their titles.
TEST(SectionSheet, HoldsTheDiagramsOnlyWhenTheSectionIsSwitchedOn) {
  suite_test::TempDir dir{"porflow_section_sheet"};
  const CString held = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  for (int on : {0, 1}) {
    CPorflowData_YXY item;
    item.m_nCurve = on;
    const std::string stem = "C" + std::to_string(on);
    ASSERT_EQ(CalculateYXYItem(item, stem), 1);
    DXF d;
    ASSERT_EQ(d.Read_FileDxf_To_Mem(dir.File(stem + "_JQ_JG15.DXF").c_str()), 1);
    int entities = 0, titles = 0;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      ++entities;
      if (e->m_nType == DXF_TEXT && std::string(static_cast<DxfText*>(e)->m_strText.GetString()) == "距离(m)") ++titles;
    }
    if (on) EXPECT_EQ(titles, 7);
    else EXPECT_EQ(entities, 0);
  }
  G_strWorkPath = held;
}

// A contour's label is the level the line was traced at (a float) given to
// one decimal: in a block whose total head falls evenly from 10.25 m to 9.5 m
// over 10 m the levels run in steps of 0.05 and stand upright; the line
// traced at 9.64999962 reads "9.6", not "9.7", 9.95 reads "9.9" and 10.15
// reads "10.1", while 9.85 (9.85000038) reads "9.9".
TEST(ContourSheet, ALabelGivesTheFloatLevelToOneDecimal) {
  suite_test::TempDir dir{"porflow_contour_labels"};
  const CString held = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  auto d = porflow_test::Block(10.0f, 5.0f, 1.0f, 1.0f);
  porflow_test::AddFace(*d, kBoundHead, 0, -1, 10.25f, 10.25f);
  porflow_test::AddFace(*d, kBoundHead, -3, -2, 9.5f, 9.5f);
  ASSERT_EQ(CalculateYXYItem(*d, "L"), 1);
  const Sheet s = Read(dir.File("L_JQ_JG5.DXF"));
  const struct {
    float head;
    const char* label;
  } cases[] = {{9.65f, "9.6"}, {9.85f, "9.9"}, {9.95f, "9.9"}, {10.15f, "10.1"}};
  for (const auto& c : cases) {
    const float x = 10.0f * (10.25f - c.head) / 0.75f * 1000.0f;
    std::string found;
    for (const DxfText& t : s.texts)
      if (std::fabs(t.m_fX - x) < 50.0f) found = t.m_strText.GetString();
    EXPECT_EQ(found, c.label) << c.head;
  }
  G_strWorkPath = held;
}

// An arrow is drawn for an element whose velocity shows in both components;
// flow along an axis, or a component of 1e-7 m/d or less, draws none.
TEST(VelocityArrows, BothComponentsMustShow) {
  CPorflowFem fem;
  CPorflowData_YXY item;
  item.m_fMeshLength = 0.5f;  // the arrow scale
  fem.m_pItem = &item;
  fem.m_aNode.resize(3);
  fem.m_aNode[0].m_fx = 0, fem.m_aNode[0].m_fy = 0;
  fem.m_aNode[1].m_fx = 1, fem.m_aNode[1].m_fy = 0;
  fem.m_aNode[2].m_fx = 0, fem.m_aNode[2].m_fy = 1;
  const struct {
    float vx, vy;
    bool arrow;
  } cases[] = {{0.2f, -0.1f, true}, {0.0f, -0.5f, false}, {0.3f, 0.0f, false}, {1e-8f, 1.0f, false}, {-2e-7f, 2e-7f, true}};
  for (const auto& c : cases) {
    CPorflowElement e;
    e.m_nNode[0] = 1, e.m_nNode[1] = 2, e.m_nNode[2] = 3;
    e.m_fVx = c.vx, e.m_fVy = c.vy;
    fem.m_aEle.assign(1, e);
    CBase_SGT dxf;
    EXPECT_EQ(fem.DrawVelocityArrows(dxf), 1) << "drawn or not, the arrows report done";
    int drawn = 0;
    for (const DxfEntity* x = dxf.m_pHead; x; x = x->m_pNext) drawn += x->m_nType == DXF_LINE || x->m_nType == DXF_SOLID;
    EXPECT_EQ(drawn > 0, c.arrow) << c.vx << ", " << c.vy;
  }
}
