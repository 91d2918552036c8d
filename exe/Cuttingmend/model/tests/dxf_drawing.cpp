// The section as a DXF drawing: one entity a node, line, region, outline and
// water table, in the colours of their status, written whole and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/dxf_entity.h"
#include "section_fixture.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

// (entity type, colour) -> count, read back from the file.
std::map<std::pair<int, int>, int> Entities(const std::string& path) {
  DXF dxf;
  EXPECT_TRUE(dxf.Read_FileDxf_To_Mem(path.c_str())) << path;
  std::map<std::pair<int, int>, int> out;
  for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) ++out[{e->m_nType, e->m_nColor}];
  return out;
}

}  // namespace

TEST(DxfDrawing, ComponentsAreDrawnInTheirStatusColoursAndTheFileReadsBack) {
  suite_test::TempDir dir("cuttingmend_dxf");
  CJMData d;
  DrawBlock(d);
  CJMEdit(d).DivideRegions({{10000, 12000}, {10000, -2000}});
  CJMEdit(d).AddPhreaticLine({{0, 6000}, {20000, 4000}});
  CJMEdit(d).AddAnchor({{0, 5000}, {9000, 0}});  // anchors and loads have no drawing of their own
  // One soil region selected, the outline set aside (status 2: the frame colour).
  CJMEdit(d).Change(static_cast<CJMTuCeng*>(Kind(d, kJMSoil)[0]), [](CJMTuCeng& t) { t.set_m_byteStatus(1); });
  CJMEdit(d).Change(d.GetOutline(), [](CJMLunKuo& o) { o.set_m_byteStatus(2); });
  d.m_Setting.nPhreaticColour = 4;  // apart from the selected region's 5
  const std::string path = dir.File("断面.dxf");
  ASSERT_EQ(d.SaveDxf(path.c_str()), 1);
  const size_t nodes = Count(d, kJMNode), lines = Count(d, kJMLine);
  const auto read = Entities(path);
  EXPECT_EQ(read.at({DXF_CIRCLE, DXF_BYLAYER}), int(nodes));
  EXPECT_EQ(read.at({DXF_LINE, DXF_BYLAYER}), int(lines));
  EXPECT_EQ(read.at({DXF_POLYLINE, d.m_Setting.nRegionColour}), 1);
  EXPECT_EQ(read.at({DXF_POLYLINE, d.m_Setting.nRegionSelColour}), 1);
  EXPECT_EQ(read.at({DXF_POLYLINE, 15}), 1) << "the outline in status 2";
  EXPECT_EQ(read.at({DXF_POLYLINE, d.m_Setting.nPhreaticColour}), 1);
  int total = 0;
  for (const auto& [key, n] : read) total += n;
  EXPECT_EQ(total, int(nodes + lines + 4));
  const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }

  // A drawing that cannot be written says so and leaves no file.
  EXPECT_EQ(d.SaveDxf(dir.File("missing folder/断面.dxf").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing folder")));
}

// Every component writes its own DXF drawing: what each kind adds, and what it
// answers, when drawn on its own through the component's virtual operation.
TEST(DxfDrawing, EachKindWritesItsOwnEntities) {
  CJMData d;
  DrawBlock(d);
  CJMEdit(d).AddPhreaticLine({{0, 6000}, {20000, 4000}});
  CJMEdit(d).AddAnchor({{0, 5000}, {9000, 0}});
  CJMEdit(d).AddDistributedLoad({{0, 10000}, {20000, 10000}});
  CJMLianXian loose;  // a line whose nodes are not linked
  CJMKongGouJian empty;
  CJMGouJianLayer layer;
  struct Case {
    const CGouJian* g;
    int result, entities, type;
  } cases[] = {
      {Kind(d, kJMNode)[0], 1, 1, DXF_CIRCLE},      {Kind(d, kJMLine)[0], 1, 1, DXF_LINE},
      {Kind(d, kJMSoil)[0], 1, 1, DXF_POLYLINE},    {d.GetOutline(), 1, 1, DXF_POLYLINE},
      {d.GetPhreaticLine(), 1, 1, DXF_POLYLINE},    {Kind(d, kJMLoad)[0], 1, 0, 0},
      {Kind(d, kJMAnchor)[0], 1, 0, 0},             {&empty, 1, 0, 0},
      {&layer, 1, 0, 0},                            {&loose, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.g, nullptr);
    CDXF_3D dxf;
    dxf.New_MemDxf();
    dxf.SetCurColor(3);
    dxf.SetCurLayer("外");
    EXPECT_EQ(c.g->DrawDXF(dxf), c.result) << "kind " << c.g->get_Gjlx();
    EXPECT_EQ(std::string(dxf.GetCurColorText()), "3") << "the pen is given back, kind " << c.g->get_Gjlx();
    EXPECT_EQ(dxf.GetEntityCount(), c.entities) << "kind " << c.g->get_Gjlx();
    if (c.entities) {
      EXPECT_EQ(dxf.m_pHead->m_nType, c.type) << "kind " << c.g->get_Gjlx();
    }
  }
}
