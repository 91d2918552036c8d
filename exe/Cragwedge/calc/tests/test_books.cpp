// The default items calculated end to end without a window: books and
// intermediate results with their headings, tables and blocks, the sketches
// and curve drawings (audited by ezdxf, with the points of their curves), the
// variant files of the curves, and what a failed or folderless run leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "book_capture.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/dxf.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "planar_run.h"
#include "rock_fixtures.h"
#include "sarma_item.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace fs = std::filesystem;

namespace {

using rock_test::BookOf;

// Vertex counts of the curves (colour 3 polylines) of a drawing; empty when
// ezdxf cannot be asked.
std::string CurvePoints(const std::string& path) {
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) +
                          " -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
                          "print(' '.join(str(len(list(e.points()))) for e in d.modelspace() "
                          "if e.dxftype() in ('POLYLINE','LWPOLYLINE') and e.dxf.color==3))\" '" +
                          path + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return "";
  std::string out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

void ExpectCleanDxf(const std::string& path) {
  ASSERT_TRUE(fs::exists(path)) << path;
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (a.skipped) return;
  EXPECT_TRUE(a.Clean()) << path << "\n" << a.output;
  EXPECT_GT(a.entities, 0) << path;
}

void ExpectRtfBook(const std::string& path) {
  ASSERT_TRUE(fs::exists(path)) << path;
  const std::string rtf = suite_test::ReadFile(path);
  EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u) << path;
  EXPECT_EQ(rtf.find("VarnothScript"), std::string::npos) << path;
}

class DefaultItems : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMessageLog();
    saved = G_strWorkPath;
  }
  void TearDown() override { G_strWorkPath = saved; }
  CString saved;
  suite_test::TempDir dir{"crag_books"};
};

TEST_F(DefaultItems, SimpleItemBookEchoesItsConditionsAndGivesTheFactor) {
  CRockPlaneItem item;
  item.m_strName = "系统默认例题";
  item.SetFileName("KZ_0001");
  ASSERT_EQ(item.CheckInput(), 0);
  int r = -1;
  const std::string book = BookOf([&](FILE* fp) { return item.Report(fp); }, &r);
  ASSERT_EQ(r, 0);
  for (const char* part : {"计算项目: 系统默认例题", "[ 计算简图 ]", "InsertDxf=KZ_0001_CRAGWEDGE_SP_JT.DXF", "[ 计算条件 ]",
                           "计算方法：               极限平衡法(建坡规范附录A.0.2)", "[ 坡线参数 ]", "[ 岩层参数 ]",
                           "[ 锚杆(索)参数 ]", "[ 计算结果 ]", "岩体重量：", "底面裂隙水压力：", "第2道锚杆(索)的抗力：",
                           "安全系数："})
    EXPECT_NE(book.find(part), std::string::npos) << part;
  EXPECT_EQ(book.find("控制截面数量"), std::string::npos);  // the default has no sections in use

  ASSERT_EQ(RunSimplePlanar(item, dir.Folder().c_str()), 0);
  ExpectRtfBook(dir.File("KZ_0001_CRAGWEDGE_SP_JT.RTF"));
  ExpectRtfBook(dir.File("KZ_0001_CRAGWEDGE_JT.RTF"));
  ExpectCleanDxf(dir.File("KZ_0001_CRAGWEDGE_SP_JT.DXF"));
  EXPECT_FALSE(fs::exists(dir.File(".KZ_0001_calc")));
}

TEST_F(DefaultItems, ComplexItemRunsByEachMethodWithItsIntermediateResults) {
  const struct {
    int method;
    const char* result;
    const char* table;
  } cases[] = {
      {0, "安全系数为：", "[ 矩阵 ]"},
      {1, "\n安全系数为：", "编号\t\tai\t\tpi"},
      {2, "安全系数 K = ", "*************************第"},
  };
  for (const auto& c : cases) {
    CRockComplexItem item;
    item.m_strName = "系统默认例题";
    item.SetFileName("KZ_0002");
    item.m_nMethod = c.method;
    ASSERT_EQ(RunComplexPlanar(item, dir.Folder().c_str()), 0) << c.method;
    ExpectRtfBook(dir.File("KZ_0002_KZ_PP_JT.RTF"));
    ExpectRtfBook(dir.File("KZ_0002_KZ_PP_ZJ.RTF"));
    ExpectCleanDxf(dir.File("KZ_0002_KZ_PP_JT.DXF"));
    // The same run's text: headings and tables of the book and the intermediate file.
    G_strWorkPath = dir.Folder().c_str();
    CRockComplexItem again;
    again.m_strName = "系统默认例题";
    again.SetFileName("KZ_0003");
    again.m_nMethod = c.method;
    int r = -1;
    const std::string book = BookOf([&](FILE* fp) { return rock_test::ReportByMethod(again, fp); }, &r);
    ASSERT_EQ(r, 0) << c.method;
    for (const char* part : {"计算项目：系统默认例题", "[ 结构体参数 ]", "结构单元数量：    5", "控制截面数量：10", c.result,
                             "编号\t\tNi\t\tNi'", "（注意：当Ni、Ni'、Ei、Ei'中任意一项出现负值"})
      EXPECT_NE(book.find(part), std::string::npos) << c.method << " " << part;
    EXPECT_EQ(book.find("[ 锚杆(索)参数 ]") != std::string::npos, c.method == 0) << c.method;
    const std::string mid = enc::GbkToUtf8(suite_test::ReadFile(dir.File("KZ_0003_KZ_PP_ZJ.RTF")));
    EXPECT_NE(mid.find("[ 各结构体的中间参数 ]"), std::string::npos) << c.method;
    EXPECT_NE(mid.find(c.table), std::string::npos) << c.method;
    G_strWorkPath = saved;
  }
}

TEST_F(DefaultItems, MethodsAgreeOnTheDefaultComplexSlope) {
  float fs[3];
  for (int m = 0; m < 3; ++m) {
    CRockComplexItem item;
    item.SetFileName("agree");
    item.m_nMethod = m;
    item.m_nAnchorCount = 0;  // anchors act in the general method only
    ASSERT_EQ(RunComplexPlanar(item, dir.Folder().c_str()), 0);
    G_strWorkPath = dir.Folder().c_str();
    int r = -1;
    const std::string book = BookOf([&](FILE* fp) { return rock_test::ReportByMethod(item, fp); }, &r);
    ASSERT_EQ(r, 0) << m;
    fs[m] = float(rock_test::BookFactor(book));
  }
  EXPECT_NEAR(fs[0], fs[1], 5e-3);
  EXPECT_NEAR(fs[1], fs[2], 5e-3);
}

TEST_F(DefaultItems, KkcCurveDrawsEveryPointOfTheRange) {
  for (int method : {0, 2}) {
    CRockComplexItem item;
    item.SetFileName("curve");
    item.m_nMethod = method;
    item.m_nTarget = 2;
    item.m_fFsFrom = 0.5f, item.m_fFsTo = 1.0f, item.m_fFsStep = 0.1f;
    ASSERT_EQ(RunComplexPlanar(item, dir.Folder().c_str()), 0);
    const std::string path = dir.File("curve_KZ_PP_JG.DXF");
    ExpectCleanDxf(path);
    const std::string points = CurvePoints(path);
    if (!points.empty()) {
      EXPECT_EQ(points, "6") << method;
    }
  }
}

TEST_F(DefaultItems, SafetyFactorCurvesDrawTheirPointsAndSaveNumberedVariants) {
  const struct {
    int target;
    const char* points;
    char variant;
    int variants;
  } cases[] = {{4, "11", 0, 0}, {5, "20", 'A', 20}, {6, "11", 'H', 11}};
  for (const auto& c : cases) {
    CRockPlaneItem item;
    item.SetFileName("KZ_0007");
    item.m_nLeTarget = c.target;
    ASSERT_EQ(RunSimplePlanar(item, dir.Folder().c_str()), 0) << c.target;
    const std::string path = dir.File("KZ_0007_CRAGWEDGE_SP_JG.DXF");
    ExpectCleanDxf(path);
    const std::string points = CurvePoints(path);
    if (!points.empty()) {
      EXPECT_EQ(points, c.points) << c.target;
    }
    // Each variant is a simple item file of its own, named by its kind and number.
    for (int i = 1; i <= c.variants; ++i) {
      const std::string v = dir.File(std::string(1, c.variant) + std::to_string(i) + ".SKZ");
      ASSERT_TRUE(fs::exists(v)) << v;
      CRockPlaneItem read;
      EXPECT_EQ(read.LoadData(const_cast<char*>(v.c_str())), 1) << v;
    }
    EXPECT_FALSE(fs::exists(dir.File(std::string(1, c.variant ? c.variant : 'A') + std::to_string(c.variants + 1) + ".SKZ")))
        << c.target;
  }
  EXPECT_FALSE(fs::exists(dir.File("KZ_0007A1.SKZ")));
  EXPECT_FALSE(fs::exists(dir.File("KZ_0007H1.SKZ")));
  // A variant holds its own slope: the twentieth is the vertical face of the item's height.
  CRockPlaneItem last;
  std::string a20 = dir.File("A20.SKZ");
  ASSERT_EQ(last.LoadData(a20.data()), 1);
  EXPECT_EQ(last.m_nSegCount, 1);
  EXPECT_FLOAT_EQ(last.m_Segs[0][1], last.m_fSlopeHeight);
  EXPECT_NEAR(last.m_Segs[0][0], 0.0, 1e-3);
  EXPECT_EQ(last.m_nLeTarget, 0);
}

TEST_F(DefaultItems, SlopeAngleCurveRunsFromAboveTheDipUpToVertical) {
  CRockPlaneItem item;
  item.SetFileName("angles");
  item.m_nLeTarget = 5;
  const std::string book = BookOf([&](FILE* fp) { return item.Report(fp); });
  EXPECT_NE(book.find("      33.0\t"), std::string::npos);
  EXPECT_NE(book.find("      90.0\t"), std::string::npos);
  item.m_nLeTarget = 6;
  const std::string heights = BookOf([&](FILE* fp) { return item.Report(fp); });
  EXPECT_NE(heights.find("      35.5\t"), std::string::npos);  // 30.5 + 4.95
  EXPECT_NE(heights.find("      80.0\t"), std::string::npos);
}

TEST_F(DefaultItems, AFailedRunOrNoWorkFolderLeavesTheFolderAsItWas) {
  CRockPlaneItem item;
  item.SetFileName("KZ_0009");
  ASSERT_EQ(RunSimplePlanar(item, dir.Folder().c_str()), 0);
  const std::string book = suite_test::ReadFile(dir.File("KZ_0009_CRAGWEDGE_SP_JT.RTF"));
  item.m_nLeTarget = 1;
  item.m_nAnchorCount = 0;  // anchor design without anchors is refused
  EXPECT_EQ(RunSimplePlanar(item, dir.Folder().c_str()), -1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("KZ_0009_CRAGWEDGE_SP_JT.RTF")), book);
  EXPECT_FALSE(fs::exists(dir.File(".KZ_0009_calc")));

  suite_test::TempDir empty("crag_nofolder");
  CRockPlaneItem other;
  other.SetFileName("KZ_0010");
  EXPECT_EQ(RunSimplePlanar(other, ""), -1);
  EXPECT_EQ(RunSimplePlanar(other, nullptr), -1);
  EXPECT_TRUE(fs::is_empty(empty.Path()));
}


}  // namespace

namespace {

// A program hands its work folder over as the folder's own text; the run swaps
// that text for its staging folder while it writes and must still finish into
// the folder it was given.
TEST_F(DefaultItems, ARunHandedTheWorkFoldersOwnTextFinishesThere) {
  const CString saved = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  CRockPlaneItem item;
  item.SetFileName("KZ_0011");
  EXPECT_EQ(RunSimplePlanar(item, G_strWorkPath.GetString()), 0);
  EXPECT_TRUE(fs::exists(dir.File("KZ_0011_CRAGWEDGE_JT.RTF")));
  G_strWorkPath = saved;
}

// The result drawing by method and target: the sketch drawn again, the slope
// with the designed anchors, or the curve, the last two shown in the book.
TEST_F(DefaultItems, TheResultDrawingFollowsTheMethodAndTarget) {
  const struct {
    int method, target;
    bool embedded;
  } cases[] = {{0, 0, false}, {0, 1, true}, {0, 2, false}, {0, 5, true}, {1, 0, false}, {1, 1, true}, {2, 1, true}, {3, 0, false}};
  for (const auto& c : cases) {
    suite_test::TempDir work("crag_result_drawing");
    CRockPlaneItem item;
    item.SetFileName("KZ_0012");
    // Rock pressure on the default 30.5 m slope is more than its anchors can
    // hold; on a 10 m slope one anchor can.
    if (c.method == 1 || c.method == 2) {
      rock_test::PlaneBlock(item, 30.0f, 20.0f, 30.0f);
      item.m_nAnchorCount = 1;
    }
    item.m_nMethod = c.method;
    (c.method == 0 ? item.m_nLeTarget : item.m_nPressureTarget) = c.target;
    ASSERT_EQ(RunSimplePlanar(item, work.Folder().c_str()), 0) << c.method << "/" << c.target;
    const std::string drawing = work.File("KZ_0012_CRAGWEDGE_SP_JG.DXF");
    ExpectCleanDxf(drawing);
    // An embedded drawing adds a picture to the book beyond the sketch's.
    const std::string book = suite_test::ReadFile(work.File("KZ_0012_CRAGWEDGE_JT.RTF"));
    size_t pictures = 0;
    for (size_t at = book.find("\\pict"); at != std::string::npos; at = book.find("\\pict", at + 1)) ++pictures;
    EXPECT_EQ(pictures >= 2, c.embedded) << c.method << "/" << c.target << ": " << pictures;
  }
  CRockComplexItem complex;
  complex.SetFileName("KZ_0013");
  ASSERT_EQ(RunComplexPlanar(complex, dir.Folder().c_str()), 0);
  ExpectCleanDxf(dir.File("KZ_0013_KZ_PP_JG.DXF"));
}

// An anchor design whose force no bond zone can carry, however long, is
// refused with the anchor and the force named, and leaves no results behind.
TEST_F(DefaultItems, AnAnchorForceNoBondZoneCarriesIsRefusedWithItsReason) {
  suite_test::TempDir work("crag_bond_refused");
  CRockPlaneItem item;
  item.SetFileName("KZ_0014");
  item.m_nMethod = 1;
  item.m_nPressureTarget = 1;
  for (int j = 0; j < item.m_nLayerCount; ++j) item.m_Layers[j].fFrb = 0;  // rock that bonds nothing
  ClearMessageLog();
  EXPECT_NE(RunSimplePlanar(item, work.Folder().c_str()), 0);
  bool named = false;
  for (const JsMessage& m : MessageLog())
    named |= std::string(m.text.GetString()).find("第1道锚杆(索)的锚固段再长也达不到所需锚固力") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
}

// An anchor design whose force needs a long bond zone gets it: the walk runs
// through the rock as far as the force asks, and the book lists the length.
TEST_F(DefaultItems, AnAnchorForceThatNeedsALongBondZoneGetsIt) {
  suite_test::TempDir work("crag_bond_long");
  CRockPlaneItem item;
  item.SetFileName("KZ_0014");
  item.m_nMethod = 1;
  item.m_nPressureTarget = 1;
  item.m_fPx = 4000;  // a wall load that asks for bond zones over 200 m
  ClearMessageLog();
  ASSERT_EQ(RunSimplePlanar(item, work.Folder().c_str()), 0);
  const std::string book = suite_test::ReadFile(work.File("KZ_0014_CRAGWEDGE_SP_JT.RTF"));
  for (int j = 0; j < item.m_nAnchorCount; ++j) {
    // The row's numbers stand as plain digits in the book: force, inclination,
    // free and bond lengths, as the anchor now holds them.
    const CRockAnchor& a = item.m_Anchors[j];
    const float angle = a.fAngle, free = a.fFreeLength, bond = a.fBondLength;
    char key[64];
    std::snprintf(key, sizeof key, " %8.1f %10.3f %10.3f", angle, free, bond);
    const size_t at = book.find(key);
    ASSERT_NE(at, std::string::npos) << j << key;
    ASSERT_GE(at, 10u);
    const float F = std::stof(book.substr(at - 10, 10));
    EXPECT_GT(bond, 200.0f) << j;
    // The listed zone, beyond the free length, carries the force; 2 cm less does not.
    float xh, yh, xs, ys, xe, ye;
    item.AnchorGeometry(j, xh, yh, xs, ys, xe, ye, 1);
    const float ux = std::cos(angle * float(rock_test::kDeg)), uy = -std::sin(angle * float(rock_test::kDeg));
    const auto carries = [&](float L) {
      return 3.1415927f * a.nDiameter / 1000.0f *
             item.BondAlongSegment(xh + free * ux, yh + free * uy, xh + (free + L) * ux, yh + (free + L) * uy);
    };
    EXPECT_GE(carries(bond + 0.005f), F - 0.05f) << j;
    EXPECT_LT(carries(bond - 0.02f), F + 0.05f) << j;
  }
  EXPECT_TRUE(std::filesystem::exists(work.File("KZ_0014_CRAGWEDGE_SP_JG.DXF")));
}

// The improved Sarma method's notes name the program's picture of their
// target's formulas; the intermediate results show it drawn in its place, and
// no drawing of it is left beside the item's results.
TEST_F(DefaultItems, TheImprovedSarmaNotesShowThePictureOfTheirTarget) {
  for (const int target : {0, 1}) {
    CRockSarmaItem notes;
    notes.m_nTarget = target;
    FILE* fp = std::tmpfile();
    notes.EnergyKc(1.2f, 1, fp);
    std::rewind(fp);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, fp)) text += buf;
    std::fclose(fp);
    const std::string block = std::string("注:\n\n%%%[VarnothScript%%%InsertBmp=") + (target == 0 ? "293" : "295") +
                              "%%%VarnothScript]%%%\n   1. K    ---  安全系数；\n";
    EXPECT_NE(text.find(block), std::string::npos) << text;

    CBase_SGT sheet;
    ASSERT_TRUE(DrawEnergyFormulaPicture(sheet, target == 0 ? 293 : 295));
    std::vector<std::string> texts;
    for (const DxfEntity* e = sheet.m_pHead; e; e = e->m_pNext)
      if (const auto* t = dynamic_cast<const DxfText*>(e)) texts.push_back(t->m_strText.GetString());
    const auto has = [&](const char* t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has("smi")) << "the strengths' subscripts are lowered pieces of their own";
    EXPECT_EQ(has("i2"), target == 1) << "Di2 only where the critical acceleration is sought";

    suite_test::TempDir work("crag_formula_sheet");
    CRockComplexItem item;
    item.SetFileName("KZ_0015");
    item.m_nMethod = 2;
    item.m_nTarget = target;
    ASSERT_EQ(RunComplexPlanar(item, work.Folder().c_str()), 0) << target;
    const std::string mid = suite_test::ReadFile(work.File("KZ_0015_KZ_PP_ZJ.RTF"));
    EXPECT_NE(mid.find("\\pict"), std::string::npos) << target;
    EXPECT_EQ(mid.find("VarnothScript"), std::string::npos) << target;
    EXPECT_EQ(mid.find("Failed in insert"), std::string::npos) << target;
    for (const auto& f : std::filesystem::directory_iterator(work.Path()))
      EXPECT_EQ(f.path().filename().string().find("_F29"), std::string::npos) << f.path();
  }
  CBase_SGT none;
  EXPECT_FALSE(DrawEnergyFormulaPicture(none, 294));
}

}  // namespace
