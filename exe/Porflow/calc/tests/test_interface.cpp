// The default item end to end: book, drawings, field files and the
// interface file that the slope program reads back with its heads; and the
// failures that write nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "calc/PorflowCalculate.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "porflow_fixtures.h"
#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalFuZa.h"
#include "suite/book_text.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace fs = std::filesystem;

namespace {

class ItemRun : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = G_strWorkPath;
    G_strWorkPath = CString((dir.Path() + "/").c_str());
    m_box = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
    ClearMessageLog();
  }
  void TearDown() override {
    G_strWorkPath = m_saved;
    SetMessageBoxHandler(m_box);
  }
  std::string File(const std::string& name) const { return dir.Path() + "/" + name; }
  size_t FileCount() const {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir.Path())) n += e.is_regular_file() || e.is_directory();
    return n;
  }
  static bool LogHas(const char* part) {
    for (const JsMessage& m : MessageLog())
      if (std::string(m.text.GetString()).find(part) != std::string::npos) return true;
    return false;
  }
  suite_test::TempDir dir{"porflow_run"};

 private:
  CString m_saved;
  MessageBoxHandler m_box;
};

}  // namespace

TEST_F(ItemRun, DefaultItemCalculatesEndToEnd) {
  auto item = std::make_unique<CPorflowData_YXY>();
  item->m_strName = "默认";
  std::strcpy(item->m_szInterface, "toslope");
  ASSERT_EQ(item->ValidateData(), 1);
  ASSERT_EQ(CalculateYXYItem(*item, "JQ1"), 1);
  EXPECT_EQ(item->GetResultNum(), 19);
  EXPECT_EQ(std::string(item->GetDxfFileName(18).GetString()), "JQ1_JQ_JG18.DXF");
  // The book with its echo and results.
  const std::string book = suite_test::ReadFile(File("JQ1_JQ.RTF"));
  EXPECT_GT(book.size(), 1000u);
  // The book pictures the sketch only; the results are the drawings'.
  size_t pictures = 0;
  for (size_t at = book.find("{\\pict"); at != std::string::npos; at = book.find("{\\pict", at + 1)) ++pictures;
  EXPECT_EQ(pictures, 1u);
  // The seventeen result drawings and the sketch, each clean for ezdxf.
  for (int c = 0; c <= 17; ++c) {
    const std::string name = c == 0 ? "JQ1_JQ_JT.DXF" : "JQ1_JQ_JG" + std::to_string(c) + ".DXF";
    ASSERT_TRUE(fs::exists(File(name))) << name;
    const suite_test::DxfAudit audit = suite_test::AuditDxf(File(name));
    if (audit.skipped) continue;
    EXPECT_TRUE(audit.Clean()) << name << "\n" << audit.output;
    EXPECT_GT(audit.entities, 0) << name;
  }
  // Eight contour field files of 36 + 12N + 12E bytes, N and E from the result file.
  const std::string out = suite_test::ReadFile(File("JQ1_JQ_WD.OUT"));
  ASSERT_GT(out.size(), 412u);
  int32_t slot0, N, E;
  std::memcpy(&slot0, out.data(), 4);
  std::memcpy(&N, out.data() + 404, 4);
  std::memcpy(&E, out.data() + 408, 4);
  EXPECT_EQ(slot0, 400);
  EXPECT_EQ(out.size(), 412u + 2480u * N + 80u * E);
  for (const char* suffix : kPorflowFieldSuffix)
    EXPECT_EQ(fs::file_size(File(std::string("JQ1") + suffix + ".cst")), 36u + 12u * N + 12u * E) << suffix;
  // Nothing is left of the side folder.
  EXPECT_FALSE(fs::exists(File("JQ1_JQ_new")));

  // The interface file: the levels at the output time and twelve node lines.
  const std::string text = suite_test::ReadFile(File("toslope.vrjq"));
  EXPECT_NE(text.find("3,6.000000,1.000000\n"), std::string::npos);
  EXPECT_NE(text.find("12\n1,-8.000000,-6.000000\n"), std::string::npos);
  EXPECT_NE(text.find("11,7.500000,6.000000\n12,25.500000,1.000000\n6\n"), std::string::npos);

  // The slope program reads it back: slope, soil, water line and the heads.
  CSlipcalData_FuZa slope;
  slope.m_strName = "S1";
  const int all[4] = {1, 1, 1, 1};
  ASSERT_EQ(slope.ReadSeepageInterfaceFile(File("toslope.vrjq").c_str(), all), 1);
  EXPECT_EQ(slope.m_nPoXianShu, 3);
  EXPECT_EQ(slope.m_nJieDianShu, 12);
  EXPECT_EQ(slope.m_nTuCengShu, 6);
  EXPECT_GE(slope.m_nShuiXianShu, 1);
  EXPECT_EQ(slope.m_bShenTouKongXiShuiYa, 1);
  ASSERT_EQ(slope.LoadPorePressureField(G_KongXiShuiYaLiChang), 1);
  CPorflowFem fem;
  fem.Form_Model(item.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  for (const auto& [x, y] : {std::pair{0.0f, -3.0f}, {12.0f, 0.0f}, {20.0f, -4.0f}, {5.0f, 2.0f}})
    EXPECT_NEAR(g_KongXiChang.Get_Value(x, y, 0), 10.0f * fem.Get_PointValue(x, y, 0), 1e-3f) << x << "," << y;
  G_KongXiShuiYaLiChang.Clear();

  // The pressure heads the phreatic line was traced on stay in the work folder
  // as jq_temp.dat: the interface file's nodes and elements, the pore pressure
  // a tenth, near-zero heads lifted to 0.0001, nine zeros after each.
  const std::string temp = suite_test::ReadFile(File("jq_temp.dat"));
  // The pore-pressure field is the file's last section.
  const size_t at = text.rfind("\n##");
  ASSERT_NE(at, std::string::npos);
  ASSERT_FALSE(temp.empty());
  FILE* fp = std::fopen(File("jq_temp.dat").c_str(), "r");
  ASSERT_NE(fp, nullptr);
  int tn = 0, te = 0, vn = 0, ve = 0;
  ASSERT_EQ(std::fscanf(fp, "%d,%d", &tn, &te), 2);
  ASSERT_EQ(std::sscanf(std::strchr(text.c_str() + at + 1, '\n') + 1, "%d,%d", &vn, &ve), 2);
  EXPECT_EQ(tn, vn);
  EXPECT_EQ(te, ve);
  const char* line = std::strchr(std::strchr(text.c_str() + at + 1, '\n') + 1, '\n') + 1;
  for (int i = 0; i < vn; ++i) {
    float x, y, v, zeros[9], vx, vy, pore, gx, gy;
    ASSERT_EQ(std::fscanf(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &x, &y, &v, &zeros[0], &zeros[1], &zeros[2],
                          &zeros[3], &zeros[4], &zeros[5], &zeros[6], &zeros[7], &zeros[8]),
              12)
        << i;
    ASSERT_EQ(std::sscanf(line, "%f,%f,%f,%f,%f", &vx, &vy, &pore, &gx, &gy), 5) << i;
    line = std::strchr(line, '\n') + 1;
    EXPECT_EQ(x, vx) << i;
    EXPECT_EQ(y, vy) << i;
    const float p = pore / 10.0f;
    EXPECT_NEAR(v, std::fabs(p) < 0.001f ? 0.0001f : p, 1e-5f) << i;
    for (float z : zeros) EXPECT_EQ(z, 0.0f) << i;
  }
  for (int e = 0; e < ve; ++e) {
    int a, b, c, va, vb, vc;
    ASSERT_EQ(std::fscanf(fp, "%d,%d,%d", &a, &b, &c), 3) << e;
    ASSERT_EQ(std::sscanf(line, "%d,%d,%d", &va, &vb, &vc), 3) << e;
    line = std::strchr(line, '\n') + 1;
    EXPECT_TRUE(a == va && b == vb && c == vc) << e;
  }
  std::fclose(fp);
}

TEST_F(ItemRun, FailuresWriteNothingAndKeepThePreviousSet) {
  suite_test::WriteFile(File("JQ1_JQ.RTF"), "previous book");
  struct Case {
    const char* what;
    void (*edit)(CPorflowData_YXY&);
    const char* message;
  };
  const Case cases[] = {
      {"not settled", [](CPorflowData_YXY& d) {
         d.m_nMaxIter = 2;
         d.m_fTolerance = 1e-12f;
       }, "计算失败 !"},
      {"singular", [](CPorflowData_YXY& d) {
         d.m_nFace = 0;
         d.m_nPoint = 0;
       }, "方程组奇异"},
      // The result file has no slot for a hundredth segment's state.
      {"100 time segments", [](CPorflowData_YXY& d) {
         d.m_nType = 1;
         d.m_nTimeSegment = 100;
       }, "时间段数不能超过99 !"},
      {"interface name with a folder", [](CPorflowData_YXY& d) { std::strcpy(d.m_szInterface, "../elsewhere"); },
       "只能是文件名"},
  };
  for (const Case& c : cases) {
    auto item = std::make_unique<CPorflowData_YXY>();
    c.edit(*item);
    ClearMessageLog();
    EXPECT_EQ(CalculateYXYItem(*item, "JQ1"), 0) << c.what;
    EXPECT_TRUE(LogHas(c.message)) << c.what;
    EXPECT_TRUE(LogHas("计算失败 !")) << c.what;
    EXPECT_EQ(FileCount(), 1u) << c.what;
    EXPECT_EQ(suite_test::ReadFile(File("JQ1_JQ.RTF")), "previous book") << c.what;
    EXPECT_FALSE(fs::exists(dir.Path() + "/../elsewhere.vrjq"));
  }
  // No work folder: nothing is written anywhere.
  G_strWorkPath = "";
  auto item = std::make_unique<CPorflowData_YXY>();
  EXPECT_EQ(CalculateYXYItem(*item, "JQ1"), 0);
}

// Soil that carries no water is a result, not a failure: the run succeeds with
// a book that ends on the note, its sketch, and nothing of an earlier run of
// the item left to be shown as this one's. A single region that still lets
// water through is calculated.
TEST_F(ItemRun, AnImpermeableSectionGivesABookWithTheNoteOnly) {
  ASSERT_EQ(CalculateYXYItem(*std::make_unique<CPorflowData_YXY>(), "JQ1"), 1);
  ASSERT_TRUE(fs::exists(File("JQ1_JQ_JG3.DXF")));
  struct Case {
    float kx, ky;
    bool impermeable;
  };
  const Case cases[] = {{1e-7f, 1e-7f, true}, {0.0f, 4.9e-7f, true}, {0.0f, 5e-7f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ky);
    auto item = std::make_unique<CPorflowData_YXY>();
    item->m_strName = "黏土";
    for (int r = 0; r < item->m_nRegion; ++r) item->m_Region[r].m_fKx = item->m_Region[r].m_fKy = c.kx;
    item->m_Region[item->m_nRegion - 1].m_fKy = c.ky;
    if (!c.impermeable) {
      EXPECT_FALSE(item->m_Region[item->m_nRegion - 1].IsImpermeable());
      continue;
    }
    ClearMessageLog();
    ASSERT_EQ(CalculateYXYItem(*item, "JQ1"), 1);
    EXPECT_TRUE(LogHas("程序视为不透水层，计算失败！"));
    EXPECT_FALSE(LogHas("计算成功 !"));
    const std::string rtf = suite_test::ReadFile(File("JQ1_JQ.RTF"));
    // The note's lines are indented by a tab each.
    EXPECT_NE(rtf.find("\\tab"), std::string::npos);
    const std::string book = suite_test::RtfBookText(rtf);
    EXPECT_NE(book.find("计算项目： 黏土"), std::string::npos) << book;
    const std::string note = "注意：\n所有土层的渗透系数：Kx < 5.0e-7 且 Ky < 5.0e-7，\n程序视为不透水层，无法计算！";
    const std::string results = std::string("计算结果:\n") + "------------------------------------------------------------------------\n";
    EXPECT_NE(book.find(results + "\n------------------------------------------------------------------------\n" +
                        results + note),
              std::string::npos)
        << book;
    EXPECT_EQ(book.find("渗流量"), std::string::npos);
    EXPECT_TRUE(fs::exists(File("JQ1_JQ_JT.DXF")));
    for (int k = 1; k <= 17; ++k) EXPECT_FALSE(fs::exists(File("JQ1_JQ_JG" + std::to_string(k) + ".DXF"))) << k;
    EXPECT_FALSE(fs::exists(File("JQ1_JQ_new")));
  }
}

// The book gives the flow through the stored section, whatever its length:
// a new item's section (0,0)-(0,0) crosses no water and its flow is 0, a
// section across the flow gets that flow; the rest of the calculation stands.
TEST_F(ItemRun, TheBookGivesTheFlowThroughTheStoredSection) {
  auto item = std::make_unique<CPorflowData_YXY>();
  ASSERT_EQ(item->m_nFlux, 1);
  auto flowOf = [&]() {
    const std::string book = suite_test::RtfBookText(suite_test::ReadFile(File("JQ1_JQ.RTF")));
    const size_t at = book.find("渗流量  = ");
    EXPECT_NE(at, std::string::npos) << book;
    if (at == std::string::npos) return std::string();
    return book.substr(at, book.find('\n', at) - at);
  };
  ASSERT_EQ(CalculateYXYItem(*item, "JQ1"), 1);
  EXPECT_EQ(flowOf(), "渗流量  = 0.00000 m3/天");
  EXPECT_TRUE(fs::exists(File("JQ1_JQ_JG17.DXF")));
  item->m_fFluxX[0] = item->m_fFluxX[1] = 10.0f;
  item->m_fFluxY[0] = -30.0f, item->m_fFluxY[1] = 30.0f;
  ASSERT_EQ(CalculateYXYItem(*item, "JQ1"), 1);
  const std::string line = flowOf();
  ASSERT_GT(line.size(), 10u);
  EXPECT_GT(std::fabs(std::stod(line.substr(std::string("渗流量  = ").size()))), 0.01) << line;
}

TEST(ContourLevels, RoundedLevelsFromTheRange) {
  const std::vector<double> a = MakeContourLevels(0.0, 10.0);
  ASSERT_EQ(a.size(), 15u);
  EXPECT_DOUBLE_EQ(a.front(), -1.0);
  EXPECT_DOUBLE_EQ(a.back(), 13.0);
  const std::vector<double> b = MakeContourLevels(0.13, 0.47);
  EXPECT_NEAR(b[1] - b[0], 0.05, 1e-12);
  EXPECT_NEAR(b[0], 0.05, 1e-12);
}

TEST_F(ItemRun, FlatPhreaticLineKeepsBothEnds) {
  // A level water table across the block: the line used to shrink to one point.
  auto d = porflow_test::Block(10.0f, 5.0f, 1.0f, 1.0f);
  porflow_test::AddFace(*d, kBoundHead, 0, -1, 3.0f, 3.0f);
  porflow_test::AddFace(*d, kBoundHead, -3, -2, 3.0f, 3.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  const std::string path = File("flat.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  fem.WritePhreaticLine(fp);
  std::fclose(fp);
  const std::string text = suite_test::ReadFile(path);
  int pieces = 0, points = 0;
  float x0, y0;
  ASSERT_EQ(std::sscanf(text.c_str(), "%d\n%d\n%f,%f", &pieces, &points, &x0, &y0), 4) << text;
  EXPECT_EQ(pieces, 1);
  EXPECT_GE(points, 2);
  EXPECT_NEAR(x0, 0.0f, 1e-3f);
  EXPECT_NEAR(y0, 3.0f, 1e-3f);
  const size_t last = text.rfind('\n', text.size() - 2);
  EXPECT_NEAR(std::stof(text.substr(last + 1)), 10.0f, 1e-3f) << text;
}

// The phreatic line the slope programs get is the one traced on the pressure
// heads as the field file holds them (six decimals), the file being left in
// the work folder; a field file that cannot be written gives no line, not one
// from a field no file holds. Over the unit square the heads fall from
// 0.0012004 at x = 0 to -0.0010004 at x = 1: the file's 0.001200 and
// -0.001000 put the line at x = 6/11 = 0.545455, the unrounded heads at
// 0.545438.
TEST_F(ItemRun, ThePhreaticLineIsTracedOnTheFieldFileAsWritten) {
  CPorflowFem fem;
  fem.m_aNode.resize(4);
  const float xyp[4][3] = {{0, 0, 0.0012004f}, {1, 0, -0.0010004f}, {1, 1, -0.0010004f}, {0, 1, 0.0012004f}};
  for (int i = 0; i < 4; ++i) {
    CPorflowNode& n = fem.m_aNode[i];
    n.m_fx = xyp[i][0], n.m_fy = xyp[i][1], n.m_fH = xyp[i][1] + xyp[i][2];
  }
  fem.m_aEle.resize(2);
  const int tris[2][3] = {{1, 2, 3}, {1, 3, 4}};
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 3; ++k) fem.m_aEle[j].m_nNode[k] = tris[j][k];
  auto section = [&](const std::string& path) {
    FILE* fp = std::fopen(path.c_str(), "w");
    fem.WritePhreaticLine(fp);
    std::fclose(fp);
    return suite_test::ReadFile(path);
  };
  const std::string text = section(File("line.txt"));
  int pieces = 0, points = 0;
  float x0 = 0, y0 = 0;
  ASSERT_EQ(std::sscanf(text.c_str(), "%d\n%d\n%f,%f", &pieces, &points, &x0, &y0), 4) << text;
  EXPECT_EQ(pieces, 1);
  EXPECT_NEAR(x0, 6.0 / 11.0, 2e-6) << text;
  EXPECT_EQ(y0, 0.0f);
  const std::string field = suite_test::ReadFile(File("jq_temp.dat"));
  EXPECT_EQ(field.substr(0, field.find('\n')), "4,2");
  EXPECT_NE(field.find("0.000000,0.000000,0.001200,"), std::string::npos) << field;

  const CString work = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/missing/").c_str());
  const int code = JS_ERROR_CODE;
  JS_ERROR_CODE = 0;
  EXPECT_EQ(section(File("lost.txt")), "0\n");
  EXPECT_EQ(fem.TracePhreatic().size(), 0u);
  EXPECT_NE(JS_ERROR_CODE, 0) << "the field file that could not be written stops the calculation";
  JS_ERROR_CODE = code;
  G_strWorkPath = work;
}

// The thinning passes widen their tolerance while more than 100 points are
// left, counted from the traced points less their near-duplicates: the points
// a flat start gives up do not end the passes early. This piece of 102 points
// (a flat start of three, then a bend of 0.5 degrees a step with one straight
// step) has 100 left after its first pass, by that count 101, so the second
// pass takes out the points of the gentle bend too; its ends stay.
TEST(PhreaticThinning, PassesCountFromTheTracedPointsLessTheirNearDuplicates) {
  CPorflowFem::Polyline line = {{0.0f, 5.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}};
  double x = 2.0, y = 5.0, dir = -10.0;
  for (int j = 0; j < 99; ++j) {
    x += 0.1 * std::cos(dir * 3.14159265358979 / 180.0);
    y += 0.1 * std::sin(dir * 3.14159265358979 / 180.0);
    line.push_back({static_cast<float>(x), static_cast<float>(y)});
    if (j != 10) dir -= 0.5;
  }
  ASSERT_EQ(line.size(), 102u);
  const CPorflowFem::Polyline kept = CPorflowFem::ThinPhreaticPiece(line);
  EXPECT_LT(kept.size(), 90u);
  EXPECT_GE(kept.size(), 3u);
  EXPECT_EQ(kept.front(), line.front());
  EXPECT_EQ(kept.back(), line.back());
}

// Flat runs are thinned, but the water line keeps its reach: a level start
// still begins where the traced line begins, a level end still ends where it
// ends, and of two points 0.0005 m apart the later one stays.
TEST(PhreaticThinning, FlatRunsKeepTheLinesReach) {
  using Line = CPorflowFem::Polyline;
  struct Case {
    const char* name;
    Line line;
    std::pair<float, float> front, back;
    size_t most;
  } cases[] = {
      {"level throughout", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}, {0, 3}, {4, 3}, 3},
      {"level start", {{0, 6}, {1, 6}, {2, 6}, {3, 5}, {4, 3}}, {0, 6}, {4, 3}, 4},
      {"level end", {{0, 6}, {1, 4}, {2, 1}, {3, 1}, {4, 1}}, {0, 6}, {4, 1}, 4},
      {"two points 0.0005 apart", {{0, 6}, {0.0005f, 6}}, {0.0005f, 6}, {0.0005f, 6}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Line kept = CPorflowFem::ThinPhreaticPiece(c.line);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front(), c.front);
    EXPECT_EQ(kept.back(), c.back);
    EXPECT_LE(kept.size(), c.most);
  }
}

TEST_F(ItemRun, WaterPointLinesHoldThePointsThatExist) {
  // No left level on the slope: the one line that follows the nodes is the
  // right point, not (0, 0) in place of the missing left one.
  auto item = std::make_unique<CPorflowData_YXY>();
  item->m_fLeftLevel = 100.0f;
  item->m_Face[0].m_nStart = 0, item->m_Face[0].m_nEnd = -1;
  std::strcpy(item->m_szInterface, "w");
  CPorflowFem fem;
  fem.Form_Model(item.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  ASSERT_EQ(fem.WriteInterfaceFile(File("w.vrjq")), 1);
  const std::string text = suite_test::ReadFile(File("w.vrjq"));
  EXPECT_NE(text.find("\n11\n1,-8.000000,-6.000000\n"), std::string::npos);
  EXPECT_NE(text.find("\n11,25.500000,1.000000\n6\n"), std::string::npos);
}

TEST_F(ItemRun, AStoredFieldStartsAnUnsteadyRunFromItsHeads) {
  auto dam = porflow_test::Dam(0.5f);
  CPorflowFem steady;
  steady.Form_Model(dam.get());
  ASSERT_EQ(steady.Calculate_Steady(), 1);
  ASSERT_EQ(steady.WriteInterfaceFile(File("dam.vrjq")), 1);
  auto next = porflow_test::Dam(0.5f);
  next->m_nType = 1;
  next->m_nInitMethod = 2;
  std::strcpy(next->m_szInitField, "dam");
  CPorflowFem fem;
  fem.Form_Model(next.get());
  ASSERT_EQ(fem.Form_InitialState(), 1);
  ASSERT_EQ(fem.m_aNode.size(), steady.m_aNode.size());
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) EXPECT_NEAR(fem.m_dH[i], steady.m_aNode[i].m_fH, 1e-4) << i;
}

// A saturated block 10 m long and 5 m high of k = 1 m/d between heads of 10 m
// and 8 m carries k·Δh/L·H = 1 m3/d per metre through any upright section: the
// book gives it whether the section's switch is on or off, steady or unsteady.
TEST_F(ItemRun, TheBookGivesTheFlowThroughTheSectionWhateverItsSwitch) {
  struct Case {
    int type, flux;
    const char* line;  // the book line that carries the flow
  } const cases[] = {{0, 0, "渗流量  = "}, {0, 1, "渗流量  = "}, {1, 0, "时间增量步 03"}, {1, 1, "时间增量步 03"}};
  for (const Case& c : cases) {
    auto d = porflow_test::Block(10.0f, 5.0f, 1.0f, 1.0f);
    porflow_test::AddFace(*d, kBoundHead, 0, -1, 10.0f, 10.0f);
    porflow_test::AddFace(*d, kBoundHead, -3, -2, 8.0f, 8.0f);
    d->m_nType = c.type;
    d->m_nInitMethod = 1;
    d->m_nTimeSegment = 2;
    d->m_Time[0] = {1.0f, 1, 3};
    d->m_Time[1] = {2.0f, 1, 2};
    d->m_nFlux = c.flux;
    d->m_nFluxPoint = 2;
    d->m_fFluxX[0] = 5, d->m_fFluxY[0] = -1;
    d->m_fFluxX[1] = 5, d->m_fFluxY[1] = 6;
    const std::string stem = "F" + std::to_string(c.type) + std::to_string(c.flux);
    ASSERT_EQ(CalculateYXYItem(*d, stem), 1) << stem;
    const std::string book = suite_test::RtfBookText(suite_test::ReadFile(File(stem + "_JQ.RTF")));
    const size_t at = book.find(c.line);
    ASSERT_NE(at, std::string::npos) << stem << "\n" << book;
    const std::string line = book.substr(at, book.find('\n', at) - at);
    const size_t value = c.type == 0 ? line.find('=') + 1 : line.rfind(':') + 1;
    EXPECT_NEAR(std::stod(line.substr(value)), 1.0, 1e-3) << stem << ": " << line;
  }
}
