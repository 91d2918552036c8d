// The item's sketch: boundary conditions by kind only with marks on, water
// levels with their symbols, and the input window's overlays by page.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstring>
#include <map>

#include "calc/PorflowCalculate.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "porflow_fixtures.h"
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
  Draw_JianTu_YXY(item, plain, 0);
  Draw_JianTu_YXY(item, marked, 1);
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
    Draw_YXY_Model(item, dxf, c.page);
    std::map<int, int> n = ColourCounts(dxf);
    EXPECT_EQ(n[2] > 0, c.sectionColour == 1) << "flux section";
    EXPECT_EQ(n[5] > 0, c.lineColour == 1) << "initial water line";
  }
}

// The screen shows the stored contour field files through the drawing view's
// field: what is read back must be the written field, as the work folder's
// field file held it (six decimals), and a damaged file must not replace the
// field on screen.
TEST(ScreenField, AContourFileReadsBackAsWrittenAndADamagedOneChangesNothing) {
  suite_test::TempDir dir("porflow_field");
  const CString savedWork = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = porflow_test::Dam(1.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  const std::string path = dir.File("f.cst");
  ASSERT_EQ(WriteContourFieldFile(fem, 1, path), 1);
  CChang field;
  const int open = JS_OpenFileNum;
  ASSERT_EQ(ReadContourFieldFile(path, field), 1);
  EXPECT_EQ(JS_OpenFileNum, open) << "the file is no longer counted as open";
  ASSERT_EQ(field.m_aNode.size(), fem.m_aNode.size());
  ASSERT_EQ(field.m_aTri.size(), fem.m_aEle.size());
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) {
    EXPECT_NEAR(field.m_aNode[i].x, fem.m_aNode[i].m_fx, 1e-6) << i;
    EXPECT_NEAR(field.m_aNode[i].y, fem.m_aNode[i].m_fy, 1e-6) << i;
    EXPECT_NEAR(field.m_aNode[i].value, fem.m_aNode[i].GetValue(1), 1e-6) << i;
  }
  for (size_t e = 0; e < fem.m_aEle.size(); ++e)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(field.m_aTri[e].n[k], fem.m_aEle[e].m_nNode[k]);
  // The contour file was made from the field file it leaves behind.
  CChang text;
  ASSERT_EQ(text.LoadData(dir.File("jq_temp.dat").c_str()), 1);
  ASSERT_EQ(text.m_aNode.size(), field.m_aNode.size());
  for (size_t i = 0; i < text.m_aNode.size(); ++i) {
    EXPECT_EQ(text.m_aNode[i].x, field.m_aNode[i].x) << i;
    EXPECT_EQ(static_cast<float>(text.m_aNode[i].value), static_cast<float>(field.m_aNode[i].value)) << i;
  }
  // The total head inside the dam lies between the two water levels.
  double lo = 0, hi = 0;
  ASSERT_EQ(field.GetMinMax(lo, hi), 1);
  EXPECT_GE(lo, 1.0 - 1e-3);
  EXPECT_LE(hi, 6.0 + 1e-3);

  const std::string whole = suite_test::ReadFile(path);
  std::string badNode = whole;
  const int32_t beyond = static_cast<int32_t>(fem.m_aNode.size()) + 1;
  std::memcpy(badNode.data() + badNode.size() - 4, &beyond, 4);
  const struct {
    const char* what;
    std::string bytes;
  } damaged[] = {
      {"cut in its last triangle", whole.substr(0, whole.size() - 4)},
      {"a node beyond the count", badNode},
      {"a huge node count", whole.substr(0, 28) + std::string("\xff\xff\xff\x7f", 4) + whole.substr(32)},
      {"a text field file", "3,1\n0,0,10\n1,0,20\n0,1,30\n1,2,3\n"},
      {"empty", ""},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.what);
    suite_test::WriteFile(dir.File("bad.cst"), c.bytes);
    EXPECT_EQ(ReadContourFieldFile(dir.File("bad.cst"), field), 0);
    EXPECT_EQ(field.m_aNode.size(), fem.m_aNode.size()) << "the field held is kept";
    EXPECT_EQ(JS_OpenFileNum, open);
  }
  EXPECT_EQ(ReadContourFieldFile(dir.File("none.cst"), field), 0);

  // A slow seepage keeps its velocity map: values below the field file's six
  // decimals are taken from the analysis, not read back as 0.
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) fem.m_aNode[i].m_fVx = 1e-7f * static_cast<float>(i % 5 + 1);
  ASSERT_EQ(WriteContourFieldFile(fem, 2, path), 1);
  CChang slow;
  ASSERT_EQ(ReadContourFieldFile(path, slow), 1);
  ASSERT_EQ(slow.m_aNode.size(), fem.m_aNode.size());
  for (size_t i = 0; i < fem.m_aNode.size(); ++i)
    EXPECT_FLOAT_EQ(static_cast<float>(slow.m_aNode[i].value), fem.m_aNode[i].m_fVx) << i;
  G_strWorkPath = savedWork;
}

// Each result kind's contour field file is named by the kind's suffix; the
// screen's is jq_temp.cst in the work folder; no ".szt" or ".dzx" is written.
TEST(ScreenField, FieldFilesAreNamedByTheirKind) {
  suite_test::TempDir dir("porflow_kinds");
  const CString savedWork = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = porflow_test::Dam(1.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  const struct {
    int kind;
    const char* name;
  } cases[] = {{0, "A_YLST.cst"}, {1, "A_ZST.cst"}, {4, "A_VELO.cst"}, {7, "A_GXY.cst"}};
  for (const auto& c : cases) {
    EXPECT_EQ(fem.WriteFieldFiles(c.kind, dir.File("A")), 1) << c.kind;
    EXPECT_TRUE(std::filesystem::exists(dir.File(c.name))) << c.name;
  }
  EXPECT_EQ(fem.WriteFieldFiles(8, dir.File("A")), 0) << "no such kind";
  EXPECT_EQ(fem.WriteTempFieldFiles(1), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.File("jq_temp.cst")));
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
    const std::string ext = e.path().extension().string();
    EXPECT_TRUE(ext != ".szt" && ext != ".dzx") << e.path();
  }
  G_strWorkPath = savedWork;
}
