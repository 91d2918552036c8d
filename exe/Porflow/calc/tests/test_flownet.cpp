// The quasi flow net of a calculated dam: its equipotential levels and
// labels, lines kept to the saturated zone, and flow paths along the flow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include "calc/PorflowCalculate.h"
#include "calc/PorflowContours.h"
#include "calc/PorflowFlowNet.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "porflow_fixtures.h"
#include "suite/test_support.h"

TEST(FlowNetLevels, LevelsStepEvenlyWithTheirShareOfTheDropAndTheirColours) {
  const std::vector<FlowNetLevel> levels = EquipotentialLevels(10.0f, 20.0f, 4);
  ASSERT_EQ(levels.size(), 5u);
  const float values[] = {10.0f, 12.5f, 15.0f, 17.5f, 20.0f};
  const char* labels[] = {"0%", "25%", "50%", "75%", "100%"};
  for (int j = 0; j < 5; ++j) {
    EXPECT_FLOAT_EQ(levels[j].value, values[j]) << j;
    EXPECT_EQ(levels[j].label, labels[j]) << j;
    EXPECT_EQ(levels[j].colour, j + 2) << j;
  }
  // Equal heads still give distinct lines; the count is cut to 1..1000.
  const std::vector<FlowNetLevel> flat = EquipotentialLevels(5.0f, 5.0f, 3);
  ASSERT_EQ(flat.size(), 4u);
  EXPECT_NEAR(flat[3].value - flat[0].value, 3e-5f, 1e-6f);
  EXPECT_GT(flat[1].value, flat[0].value);
  EXPECT_EQ(EquipotentialLevels(0, 1, 0).size(), 2u);
  EXPECT_EQ(EquipotentialLevels(0, 1, 5000).size(), 1001u);
  EXPECT_EQ(EquipotentialLevels(0, 7, 8)[7].colour, 2) << "colours repeat after seven";
}

class FlowNet : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = G_strWorkPath;
    G_strWorkPath = CString((dir.Path() + "/").c_str());
    m_box = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  }
  void TearDown() override {
    G_strWorkPath = m_saved;
    SetMessageBoxHandler(m_box);
  }
  suite_test::TempDir dir{"porflow_flownet"};

 private:
  CString m_saved;
  MessageBoxHandler m_box;
};

TEST_F(FlowNet, LinesStayInTheSaturatedZoneAndPathsFollowTheFlow) {
  auto dam = porflow_test::Dam(0.5f);
  CPorflowFem fem;
  EXPECT_EQ(LoadFlowNetResults(fem, *dam, 0), 0) << "nothing calculated yet";
  ASSERT_EQ(CalculateYXYItem(*dam, "FN"), 1);
  ASSERT_EQ(LoadFlowNetResults(fem, *dam, 0), 1);
  EXPECT_EQ(std::string(FlowNetDrawingName(*dam).GetString()), "FN_JQ_JG18.DXF");
  ASSERT_EQ(SaveEquipotentialField(fem), 1);
  for (float v : {2.0f, 3.5f, 5.0f}) {
    SCOPED_TRACE(v);
    const std::vector<EquipotentialPiece> line = EquipotentialLine(v);
    ASSERT_FALSE(line.empty());
    for (const EquipotentialPiece& piece : line)
      for (const FlowNetSegment& s : piece) {
        EXPECT_LE(s.y1, v + 1e-4f);
        EXPECT_LE(s.y2, v + 1e-4f);
        EXPECT_NEAR(fem.Get_PointValue(s.x1, s.y1, 1), v, 0.02f);
      }
  }
  // Through the saturated toe region the water runs from the reservoir to the tailwater.
  const FlowNetPolyline path = TraceFlowPath(fem, 3.0f, 1.0f, dam->m_fMeshLength / 10);
  ASSERT_GT(path.size(), 20u);
  EXPECT_LT(path.front().first, 1.0f) << "traced back to the upstream face";
  EXPECT_GT(path.back().first, 9.0f) << "and on to the downstream face";
  for (const auto& p : path) EXPECT_GE(fem.FindElement(p.first, p.second), 0);
  EXPECT_TRUE(TraceFlowPath(fem, 8.0f, 7.5f, 0.05f).empty()) << "above the phreatic surface";
  EXPECT_TRUE(TraceFlowPath(fem, -1.0f, 1.0f, 0.05f).empty()) << "outside the mesh";
}

// The lines are traced on the total heads the work folder's field file holds
// (six decimals), so what was drawn can be traced again from the file.
TEST_F(FlowNet, EquipotentialLinesAreTracedFromTheWorkFoldersFieldFile) {
  auto dam = porflow_test::Dam(0.5f);
  ASSERT_EQ(CalculateYXYItem(*dam, "FN"), 1);
  CPorflowFem fem;
  ASSERT_EQ(LoadFlowNetResults(fem, *dam, 0), 1);
  ASSERT_EQ(SaveEquipotentialField(fem), 1);
  CChang field;
  ASSERT_EQ(field.LoadData((dir.Path() + "/jq_temp.dat").c_str()), 1);
  ASSERT_EQ(field.m_aNode.size(), fem.m_aNode.size());
  for (size_t i = 0; i < fem.m_aNode.size(); ++i)
    ASSERT_NEAR(field.m_aNode[i].value, fem.m_aNode[i].m_fH, 1e-6) << "total heads, node " << i + 1;
  ASSERT_FALSE(EquipotentialLine(3.5f).empty());
  // A field file of another content gives that file's line: x = 3.5 here.
  std::string other = std::to_string(fem.m_aNode.size()) + "," + std::to_string(fem.m_aEle.size()) + "\n";
  char row[128];
  for (const CPorflowNode& n : fem.m_aNode) {
    std::snprintf(row, sizeof row, "%f,%f,%f\n", n.m_fx, n.m_fy, n.m_fx);
    other += row;
  }
  for (const CPorflowElement& e : fem.m_aEle)
    other += std::to_string(e.m_nNode[0]) + "," + std::to_string(e.m_nNode[1]) + "," + std::to_string(e.m_nNode[2]) + "\n";
  suite_test::WriteFile(dir.Path() + "/jq_temp.dat", other);
  const std::vector<EquipotentialPiece> line = EquipotentialLine(3.5f);
  ASSERT_FALSE(line.empty());
  for (const EquipotentialPiece& piece : line)
    for (const FlowNetSegment& s : piece) {
      // Nodes on the level are nudged off it by the tracer.
      EXPECT_NEAR(s.x1, 3.5f, 1e-3f);
      EXPECT_NEAR(s.x2, 3.5f, 1e-3f);
    }
  // A field file that cannot be read gives no line, quietly: every line of
  // one adding reads it again, and one box per line would bury the window.
  for (const char* damaged : {"3,1\n0,0,0\n10,0,10\n", "nodes\n"}) {
    suite_test::WriteFile(dir.Path() + "/jq_temp.dat", damaged);
    ClearMessageLog();
    JS_ERROR_CODE = 0;
    EXPECT_TRUE(EquipotentialLine(3.5f).empty()) << damaged;
    EXPECT_TRUE(MessageLog().empty()) << damaged;
    EXPECT_EQ(JS_ERROR_CODE, 0) << damaged;
  }
  std::filesystem::remove(dir.Path() + "/jq_temp.dat");
  EXPECT_TRUE(EquipotentialLine(3.5f).empty());
  EXPECT_TRUE(MessageLog().empty());
  JS_ERROR_CODE = 0;
}

// Contour lines are followed from triangle to triangle in the mesh's order:
// an open line from the boundary edge of the lowest-numbered triangle it
// touches, a closed one back to its first point; a triangle whose corners
// differ by less than a millimetre carries no line.
// The lines of level z a tracer collects, as (x, y) lists.
std::vector<CPorflowFem::Polyline> Collected(CContourTracer& tracer, float z) {
  tracer.m_nDrawMode = 0;
  tracer.TraceLevel(z);
  std::vector<CPorflowFem::Polyline> lines;
  for (const CContourLine& l : tracer.m_aLines) {
    CPorflowFem::Polyline line;
    for (const CContourPoint& p : l) line.emplace_back(p.x, p.y);
    lines.push_back(line);
  }
  return lines;
}

std::vector<CPorflowFem::Polyline> TraceOnce(const CPorflowFem& fem, const std::vector<float>& v, float z) {
  CContourTracer tracer(fem, v, nullptr);
  return Collected(tracer, z);
}

TEST(ContourTracing, LinesFollowTheTrianglesInTheirOrder) {
  auto d = porflow_test::Block(4.0f, 4.0f, 1.0f, 1.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  const size_t N = fem.m_aNode.size();
  auto field = [&](auto f) {
    std::vector<float> v(N);
    for (size_t i = 0; i < N; ++i) v[i] = f(fem.m_aNode[i].m_fx, fem.m_aNode[i].m_fy);
    return v;
  };
  // x = 1.5 from bottom to top: the first triangle that holds a crossed
  // boundary edge decides where the line starts.
  const auto open = TraceOnce(fem, field([](float x, float) { return x; }), 1.5f);
  ASSERT_EQ(open.size(), 1u);
  float startY = -1;
  for (const CPorflowElement& e : fem.m_aEle) {
    int bottom = 0, top = 0, left = 0;
    for (int k = 0; k < 3; ++k) {
      const CPorflowNode& n = fem.m_aNode[e.m_nNode[k] - 1];
      bottom += n.m_fy == 0.0f, top += n.m_fy == 4.0f, left += n.m_fx < 1.5f;
    }
    if (left == 0 || left == 3 || (bottom < 2 && top < 2)) continue;
    startY = bottom >= 2 ? 0.0f : 4.0f;
    break;
  }
  EXPECT_FLOAT_EQ(open.front().front().first, 1.5f);
  EXPECT_FLOAT_EQ(open.front().front().second, startY);
  EXPECT_FLOAT_EQ(open.front().back().second, 4.0f - startY);

  const auto closed = TraceOnce(fem, field([](float x, float y) { return -((x - 2) * (x - 2) + (y - 2) * (y - 2)); }),
                                     -1.5f);
  ASSERT_EQ(closed.size(), 1u);
  ASSERT_GT(closed.front().size(), 3u);
  // A closed line ends where it began: its last point is its first edge's
  // crossing again, worked from that edge's other triangle, so to rounding.
  EXPECT_NEAR(closed.front().front().first, closed.front().back().first, 1e-5f);
  EXPECT_NEAR(closed.front().front().second, closed.front().back().second, 1e-5f);

  const auto flat = TraceOnce(fem, field([](float x, float) { return 0.0002f * x; }), 0.0003f);
  EXPECT_TRUE(flat.empty()) << "values within 0.001 across every triangle";
}

// The fifteen levels of one contour map are traced on one set of values: a
// corner lifted beside one level (by the factor 1.00001) stays lifted for the
// next, so a corner within a millimetre of two levels is lifted twice and the
// second level's crossing moves by that. A corner of value 0 never moves.
TEST(ContourTracing, ALiftedCornerStaysLiftedForTheLaterLevels) {
  CPorflowFem fem;
  fem.m_aNode.resize(3);
  const float xy[3][2] = {{0, 0}, {10, 0}, {0, 10}};
  for (int i = 0; i < 3; ++i) fem.m_aNode[i].m_fx = xy[i][0], fem.m_aNode[i].m_fy = xy[i][1];
  fem.m_aEle.resize(1);
  for (int k = 0; k < 3; ++k) fem.m_aEle[0].m_nNode[k] = k + 1;
  // Corner 1 lies 0.0005 from both levels 0.001 and 0.002.
  const std::vector<float> v = {0.0015f, 0.015f, 0.0f};
  CContourTracer tracer(fem, v, nullptr);
  ASSERT_EQ(Collected(tracer, 0.001f).size(), 1u);
  EXPECT_EQ(tracer.NodeValue(1), 0.0015f * 1.00001f);
  const auto lines = Collected(tracer, 0.002f);
  const float twice = 0.0015f * 1.00001f * 1.00001f;
  EXPECT_EQ(tracer.NodeValue(1), twice);
  EXPECT_EQ(tracer.NodeValue(3), 0.0f);
  ASSERT_EQ(lines.size(), 1u);
  // The line runs from edge 1-2 to edge 2-3; on edge 1-2 (y = 0) it crosses
  // where the twice lifted corner puts the level.
  const auto& line = lines.front();
  const auto onBase = line.front().second == 0.0f ? line.front() : line.back();
  EXPECT_FLOAT_EQ(onBase.first, 10.0f * (0.002f - twice) / (0.015f - twice));
  const float once = 0.0015f * 1.00001f;
  EXPECT_GT(std::fabs(onBase.first - 10.0f * (0.002f - once) / (0.015f - once)), 4e-6f) << "not the once-lifted corner";
  // A tracer of its own starts from the values again.
  CContourTracer fresh(fem, v, nullptr);
  Collected(fresh, 0.001f);
  EXPECT_EQ(fresh.NodeValue(1), 0.0015f * 1.00001f);
}

// A flow path is traced on the flow-net field (total head, vx, vy a node):
// in a uniform flow along x over the unit square it runs in steps of 0.1 from
// the clicked point to the mesh's edge downstream and upstream; above the
// phreatic surface (head below the point) there is none.
TEST(FlowPathField, RunsBothWaysToTheEdgeOfTheField) {
  CChang field;
  const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  field.m_aNode.resize(4);
  for (int i = 0; i < 4; ++i) {
    CChangNode& n = field.m_aNode[i];
    n.id = i + 1, n.x = xy[i][0], n.y = xy[i][1];
    n.v[0] = 10.0f, n.v[1] = 1.0f, n.v[2] = 0.0f;
  }
  field.m_aTri = {CChangTri{{1, 2, 3}}, CChangTri{{1, 3, 4}}};
  size_t click = 99;
  const FlowNetPolyline path = TraceFlowPath(field, 0.5f, 0.5f, 0.1f, &click);
  ASSERT_EQ(path.size(), 11u);
  EXPECT_EQ(click, 5u);
  EXPECT_NEAR(path.front().first, 0.0f, 1e-4f);
  EXPECT_NEAR(path.back().first, 1.0f, 1e-4f);
  for (const auto& p : path) EXPECT_FLOAT_EQ(p.second, 0.5f);
  for (CChangNode& n : field.m_aNode) n.v[0] = 0.2f;
  EXPECT_TRUE(TraceFlowPath(field, 0.5f, 0.5f, 0.1f).empty()) << "above the phreatic surface";
  EXPECT_TRUE(TraceFlowPath(field, 1.5f, 0.5f, 0.1f).empty()) << "outside the field";
}

// The fifteen levels of a map drawn from a field text file: each level in its
// own colour (the eighth in 7), one label on the middle segment of a line.
TEST(ContourTracing, DrawnLevelsTakeTheirColoursAndOneLabelALine) {
  suite_test::TempDir dir("porflow_tracer_draw");
  const std::string path = dir.File("jq_temp.dat");
  // A 10 m square, two triangles, the value equal to x.
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  std::fputs("4,2\n0,0,0\n10,0,10\n10,10,10\n0,10,0\n1,2,3\n1,3,4\n", fp);
  std::fclose(fp);
  JS_ERROR_CODE = 0;
  struct Case {
    int oneColour;
    float x;  // m, a level
    int colour;
  };
  for (const Case c : {Case{0, 1.0f, 3}, Case{0, 5.0f, 7}, Case{0, 6.0f, 7}, Case{0, 7.0f, 9}, Case{1, 6.0f, 0}}) {
    CBase_SGT dxf;
    CContourTracer tracer(path.c_str(), &dxf);
    tracer.m_nOneColour = c.oneColour;
    tracer.m_fTextHeight = 400.0f;
    tracer.DrawAll();
    int lines = 0, labels = 0;
    for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) {
      if (const auto* l = dynamic_cast<const DxfLine*>(e); l && std::fabs(l->m_fX1 - c.x * 1000) < 0.5f &&
                                                         std::fabs(l->m_fX2 - c.x * 1000) < 0.5f) {
        ++lines;
        EXPECT_EQ(l->m_nColor, c.colour) << "level " << c.x;
      }
      if (const auto* t = dynamic_cast<const DxfText*>(e); t && std::fabs(t->m_fX - c.x * 1000) < 0.5f) {
        ++labels;
        EXPECT_EQ(t->m_fHeight, 400.0f);
        char want[16];
        std::snprintf(want, sizeof want, "%.1f", c.x);
        EXPECT_EQ(std::string(t->m_strText.GetString()), want);
      }
    }
    EXPECT_EQ(lines, 2) << "bottom to diagonal, diagonal to top: level " << c.x;
    EXPECT_EQ(labels, 1) << "level " << c.x;
  }
}

// A field whose triangles name nodes it does not hold is told as damaged and
// draws nothing; a missing one leaves the abort flag set.
TEST(ContourTracing, ADamagedOrMissingFieldDrawsNothing) {
  suite_test::TempDir dir("porflow_tracer_damaged");
  const std::string path = dir.File("jq_temp.dat");
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  std::fputs("3,1\n0,0,0\n10,0,10\n0,10,5\n1,2,9\n", fp);
  std::fclose(fp);
  JS_ERROR_CODE = 0;
  ClearMessageLog();
  CBase_SGT dxf;
  CContourTracer damaged(path.c_str(), &dxf);
  EXPECT_EQ(damaged.DrawAll(), 0);
  EXPECT_EQ(dxf.m_pHead, nullptr);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_STREQ(MessageLog().back().text.GetString(), "等值线数据文件有错 !");
  JS_ERROR_CODE = 0;
  CContourTracer missing(dir.File("none.dat").c_str(), &dxf);
  EXPECT_NE(JS_ERROR_CODE, 0);
  EXPECT_EQ(missing.DrawAll(), 0);
  EXPECT_EQ(dxf.m_pHead, nullptr);
  JS_ERROR_CODE = 0;
}

// The contour field file the drawing view paints: the value and node extents
// in their stored order, then the nodes and triangles as the field text held
// them. A field text that cannot be read writes nothing: the file already
// there stays as it was, and none is made where there was none.
TEST(ContourFieldFile, HoldsTheFieldAsReadAndADamagedFieldWritesNothing) {
  suite_test::TempDir dir("porflow_field_writer");
  const std::string text = dir.File("jq_temp.dat"), cst = dir.File("f.cst");
  suite_test::WriteFile(text, "4,2\n-1,2,5.5,0,0\n3,2,7\n3,6,-2.5\n-1,6,1\n1,2,3\n1,3,4\n");
  JS_ERROR_CODE = 0;
  {
    CContourFieldWriter writer(text.c_str(), dir.File("f.szt").c_str(), cst.c_str(), dir.File("f.dzx").c_str());
    ASSERT_EQ(writer.Run(), 1);
  }
  const std::string whole = suite_test::ReadFile(cst);
  ASSERT_EQ(whole.size(), 36u + 12 * 4 + 12 * 2);
  int32_t count[3];
  float head[6], node[3];
  std::memcpy(&count[0], whole.data(), 4);
  std::memcpy(head, whole.data() + 4, 24);
  std::memcpy(&count[1], whole.data() + 28, 4);
  std::memcpy(node, whole.data() + 32 + 12 * 2, 12);
  std::memcpy(&count[2], whole.data() + 32 + 48, 4);
  EXPECT_EQ(count[0], 0);
  const float want[6] = {7.0f, -2.5f, 3.0f, 6.0f, -1.0f, 2.0f};  // vmax, vmin, xmax, ymax, xmin, ymin
  for (int k = 0; k < 6; ++k) EXPECT_EQ(head[k], want[k]) << k;
  EXPECT_EQ(count[1], 4);
  EXPECT_EQ(node[0], 3.0f);
  EXPECT_EQ(node[1], 6.0f);
  EXPECT_EQ(node[2], -2.5f);
  EXPECT_EQ(count[2], 2);
  int32_t last[3];
  std::memcpy(last, whole.data() + whole.size() - 12, 12);
  EXPECT_EQ(last[0], 1);
  EXPECT_EQ(last[1], 3);
  EXPECT_EQ(last[2], 4);
  EXPECT_FALSE(std::filesystem::exists(dir.File("f.szt")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("f.dzx")));

  const struct {
    const char* what;
    const char* field;
  } damaged[] = {
      {"a triangle beyond the nodes", "3,1\n0,0,0\n10,0,10\n0,10,5\n1,2,9\n"},
      {"a node line short of its value", "3,1\n0,0,0\n10,0\n0,10,5\n1,2,3\n"},
      {"fewer lines than counted", "3,1\n0,0,0\n10,0,10\n"},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.what);
    suite_test::WriteFile(text, c.field);
    JS_ERROR_CODE = 0;
    {
      CContourFieldWriter writer(text.c_str(), "", cst.c_str(), "");
      EXPECT_EQ(writer.Run(), 0);
    }
    EXPECT_EQ(suite_test::ReadFile(cst), whole) << "the file already there is kept";
    {
      CContourFieldWriter writer(text.c_str(), "", dir.File("new.cst").c_str(), "");
      EXPECT_EQ(writer.Run(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.cst")));
  }
  JS_ERROR_CODE = 0;
}
