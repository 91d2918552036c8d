// The item's sketch: boundary conditions by kind only with marks on, water
// levels with their symbols, and the input window's overlays by page.
#include <gtest/gtest.h>

#include <map>

#include "calc/PorflowCalculate.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

std::map<int, int> ColourCounts(const CBase_SGT& dxf) {
  std::map<int, int> n;
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) ++n[e->m_nColor];
  return n;
}

void Start(CBase_SGT& dxf) {
  dxf.New_MemDxf();
  dxf.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  dxf.Write_Tables();
}

}  // namespace

TEST(ItemSketch, MarksAddTheBoundaryConditionsByKindAndTheDrawingIsClean) {
  CPorflowData_YXY item;
  CBase_SGT plain, marked;
  Start(plain);
  Start(marked);
  DrawPorflowSketch(plain, item, 0);
  DrawPorflowSketch(marked, item, 1);
  std::map<int, int> p = ColourCounts(plain), m = ColourCounts(marked);
  // Two water lines, each with a triangle of three lines and three lines under it.
  EXPECT_EQ(p[4], 14);
  EXPECT_EQ(m[4], 14);
  EXPECT_EQ(p[1] + p[5], 0) << "no boundary marks without marks";
  EXPECT_EQ(m[1], 1) << "the possible seepage face";
  EXPECT_EQ(m[5], 5) << "four head faces and the node of the head point item";
  EXPECT_GT(m[7], p[7]) << "point dots, numbers and region bubbles";
  suite_test::TempDir dir("porflow_sketch");
  const std::string path = dir.File("sketch.dxf");
  ASSERT_TRUE(marked.Write_MemDxf_To_File(path.c_str()));
  const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
  EXPECT_TRUE(audit.skipped || audit.Clean()) << audit.output;
}

TEST(ItemSketch, TheOverlayShowsTheSectionsOrTheInitialWaterLine) {
  struct Case {
    int type, method, page;
    int sectionColour, lineColour;
  } cases[] = {{0, 0, 0, 1, 0}, {1, 0, 0, 0, 1}, {1, 0, 1, 1, 0}, {1, 1, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.method << "/" << c.page);
    CPorflowData_YXY item;
    item.m_nType = c.type;
    item.m_nInitMethod = c.method;
    CBase_SGT dxf;
    Start(dxf);
    DrawPorflowModelOverlay(dxf, item, c.page);
    std::map<int, int> n = ColourCounts(dxf);
    EXPECT_EQ(n[2] > 0, c.sectionColour == 1) << "flux section";
    EXPECT_EQ(n[5] > 0, c.lineColour == 1) << "initial water line";
  }
}
