// The tunnel calculation as the window starts it: the input checks in their
// order, the book of each flow state, the sketch and the head lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "suite/box_recorder.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"
#include "tunnel/HydroTunnel.h"

namespace {

class WorkFolder {
 public:
  WorkFolder() : m_previous(G_strWorkPath) { G_strWorkPath = m_dir.Folder().c_str(); }
  ~WorkFolder() { G_strWorkPath = m_previous; }
  std::string File(const std::string& name) { return m_dir.File(name); }
  bool Exists(const std::string& name) { return std::filesystem::exists(m_dir.File(name)); }

 private:
  suite_test::TempDir m_dir;
  CString m_previous;
};

std::map<int, int> Count(const DXF& d) {
  std::map<int, int> n;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) ++n[e->m_nType];
  return n;
}

struct CheckCase {
  const char* what;
  void (*edit)(CHydroTunnelData&);
  const char* message;  // null: accepted
};

class TunnelCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(TunnelCheck, FirstFailureIsTold) {
  const CheckCase& c = GetParam();
  suite_test::BoxRecorder boxes;
  ClearMessageLog();
  CHydroTunnelData t;
  c.edit(t);
  EXPECT_EQ(t.CheckInput(), c.message ? -1 : 1) << c.what;
  std::string told;
  for (const std::string& b : boxes.texts) told += b;
  for (const JsMessage& m : MessageLog()) told += static_cast<const char*>(m.text);
  if (c.message)
    EXPECT_NE(told.find(c.message), std::string::npos) << c.what << ": " << told;
  else
    EXPECT_TRUE(told.empty()) << c.what << ": " << told;
}

void Kind(CHydroTunnelData& t, size_t j, int kind) { t.m_Segments[j].m_nKind = kind; }

INSTANTIATE_TEST_SUITE_P(
    Cases, TunnelCheck,
    testing::Values(
        CheckCase{"defaults", [](CHydroTunnelData&) {}, nullptr},
        CheckCase{"upstream level at the inlet floor", [](CHydroTunnelData& t) { t.m_fUpLevel = t.m_fInletFloor; },
                  "提示：上游水位小于等于进口底板高程！请重新交互参数。"},
        CheckCase{"free flow does not look at the segments",
                  [](CHydroTunnelData& t) {
                    t.m_nFlowRegime = 1;
                    Kind(t, 0, 1);
                    Kind(t, t.m_Segments.size() - 1, 1);
                  },
                  nullptr},
        CheckCase{"the last segment is told before the first",
                  [](CHydroTunnelData& t) {
                    Kind(t, 0, 1);
                    Kind(t, t.m_Segments.size() - 1, 1);
                  },
                  "提示：最后一个洞段必须是出口！请修改选择。"},
        CheckCase{"first segment not an inlet", [](CHydroTunnelData& t) { Kind(t, 0, 1); },
                  "提示：第一个洞段必须是进口！请修改选择。"},
        CheckCase{"arch without central angle",
                  [](CHydroTunnelData& t) {
                    t.m_Segments[2].m_nSectionType = 2;
                    t.m_Segments[2].m_fArchAngle = 0;
                  },
                  "错误！第3段拱形断面的中心角不能等于0！请修改参数。"},
        CheckCase{"inlet below the outlet", [](CHydroTunnelData& t) { t.m_fOutletFloor = 280; },
                  "提示：进口底板高程小于出口底板高程！请重新交互数据。"},
        CheckCase{"drowned outlet below the tail water's floor",
                  [](CHydroTunnelData& t) {
                    t.m_nOutflowState = 1;
                    t.m_fDownLevel = 250;
                  },
                  "提示：淹没出流时，下游水位不能低于出口底板高程！请重新交互数据。"},
        CheckCase{"drowned outlet above the reservoir",
                  [](CHydroTunnelData& t) {
                    t.m_nOutflowState = 1;
                    t.m_fDownLevel = 345;
                  },
                  "提示：下游水位不能高于上游水位！请重新交互数据。"},
        CheckCase{"tail water above the lowest level of the curve",
                  [](CHydroTunnelData& t) {
                    t.m_nOutflowState = 1;
                    t.m_fDownLevel = 310;
                  },
                  "提示：下游水位不能高于上游最低水位！请重新交互数据。"},
        CheckCase{"highest level below the lowest", [](CHydroTunnelData& t) { t.m_fMaxLevel = 290; },
                  "提示：最高水位必须大于等于最低水位！请重新交互数据。"}));

TEST(TunnelEntry, PressureFlowWritesItsBookAndTheHeadLines) {
  WorkFolder work;
  CHydroTunnelData t;
  t.SetFileName("sd");
  ASSERT_EQ(t.Calculate(), 1);
  EXPECT_TRUE(work.Exists("sd_JT.RTF"));
  ASSERT_TRUE(work.Exists("sd_STX.DXF"));
  const suite_test::DxfAudit a = suite_test::AuditDxf(work.File("sd_STX.DXF"));
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
  DXF d;
  ASSERT_EQ(d.Read_FileDxf_To_Mem(work.File("sd_STX.DXF").c_str()), 1);
  std::map<int, int> n = Count(d);
  // Two bends of two arcs, each with its angle dimension's arc.
  EXPECT_EQ(n[DXF_ARC], 6);
  // Five length dimensions, two angles and the two line labels.
  EXPECT_EQ(n[DXF_TEXT], 9);
  // The water-level mark and the two head lines.
  EXPECT_EQ(n[DXF_POLYLINE], 3);
  std::string labels;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) labels += static_cast<const char*>(static_cast<const DxfText*>(e)->m_strText) + std::string("|");
  EXPECT_NE(labels.find("总水头线"), std::string::npos) << labels;
  EXPECT_NE(labels.find("测管水头线"), std::string::npos);
  EXPECT_NE(labels.find("250.000"), std::string::npos);
  EXPECT_NE(labels.find("45.000"), std::string::npos);
}

TEST(TunnelEntry, LongBodiesAreDrawnShortenedWithTwoBreaks) {
  CHydroTunnelData t;
  CBase_SGT pen;
  pen.New_MemDxf();
  pen.Write_Tables();
  ASSERT_EQ(t.DrawProfile(&pen), 1);
  const float k = t.DrawingScale();
  // The 250 m body (a = 6) takes 11 a = 66 m of the drawing: the floor's last
  // point lies at 2 + 17 + 24 + 30 + the two bends + 66 + 24 m.
  float right = 0;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) right = std::max(right, static_cast<const DxfLine*>(e)->m_fX2);
  const float bends = 40 * std::sin(45 * 3.1415927f / 180) * 2;
  EXPECT_GT(right / k, 2 + 17 + 24 + 30 + 66 + 24 - 1.0f);
  EXPECT_LT(right / k, 2 + 17 + 24 + 30 + 66 + 24 + bends + 1.0f);
  // A transition at the end has no second neighbour: no profile.
  t.m_Segments.back().m_nKind = 3;
  CBase_SGT other;
  other.New_MemDxf();
  EXPECT_EQ(t.DrawProfile(&other), -1);
}

// The water-level mark of the profile: a triangle standing on the surface and
// three shortening lines below it, in colour 3 and nothing else.
TEST(TunnelEntry, WaterLevelMarkIsATriangleOverThreeLines) {
  CHydroTunnelData t;
  CBase_SGT pen;
  pen.New_MemDxf();
  pen.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  pen.Write_Tables();
  t.DrawWaterLevelMark(&pen, 10, 20, 2);
  std::vector<std::vector<float>> lines, corners;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    EXPECT_EQ(e->m_nColor, 3) << e->m_nType;
    if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<const DxfLine*>(e);
      lines.push_back({l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2});
    } else if (e->m_nType == DXF_POLYLINE) {
      for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) corners.push_back({v.x, v.y});
    } else {
      ADD_FAILURE() << "entity " << e->m_nType;
    }
  }
  EXPECT_EQ(corners, (std::vector<std::vector<float>>{{10, 20}, {8, 22}, {12, 22}, {10, 20}}));
  EXPECT_EQ(lines, (std::vector<std::vector<float>>{{4, 20, 16, 20}, {8, 19, 12, 19}, {9, 18, 11, 18}}));
}

TEST(TunnelEntry, SketchOfEachFlowState) {
  WorkFolder work;
  for (int state : {0, 1, 2}) {
    CHydroTunnelData t;
    t.m_nFlowRegime = state;
    t.SetFileName(CStringFormat("s%d", state));
    CBase_SGT pen;
    pen.New_MemDxf();
    pen.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    pen.Write_Tables();
    ASSERT_EQ(t.DrawFlowSketch(&pen), 1) << state;
    const std::string file = work.File("s" + std::to_string(state) + "_JT.DXF");
    const suite_test::DxfAudit a = suite_test::AuditDxf(file);
    if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
    if (state != 0) {
      DXF d;
      ASSERT_EQ(d.Read_FileDxf_To_Mem(file.c_str()), 1);
      std::string texts;
      for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
        if (e->m_nType == DXF_TEXT) texts += static_cast<const char*>(static_cast<const DxfText*>(e)->m_strText) + std::string("|");
      EXPECT_EQ(texts, "H|hc|");
    }
  }
  CHydroTunnelData t;
  EXPECT_EQ(t.DrawFlowSketch(nullptr), -1);
}

TEST(TunnelEntry, RefusedInputWritesNothingAndOtherStatesWriteTheirBook) {
  WorkFolder work;
  suite_test::BoxRecorder boxes;
  CHydroTunnelData refused;
  refused.SetFileName("r");
  refused.m_fUpLevel = refused.m_fInletFloor;
  EXPECT_EQ(refused.Calculate(), -1);
  EXPECT_FALSE(work.Exists("r_JT.RTF"));
  CHydroTunnelData free;
  free.SetFileName("f");
  free.m_nFlowRegime = 1;
  free.m_fUpLevel = free.m_fInletFloor + 5;
  EXPECT_EQ(free.Calculate(), 1);
  EXPECT_TRUE(work.Exists("f_JT.RTF"));
  // A trial that finds nothing is not told as a success.
  CHydroTunnelData flat = free;
  flat.SetFileName("z");
  flat.m_fSlope = 0;
  EXPECT_EQ(flat.Calculate(), 0);
  EXPECT_TRUE(work.Exists("z_JT.RTF"));
}

// A title cannot smuggle a report-script block into the book of any flow
// state: the one picture the book asks for is the item's own sketch.
TEST(TunnelEntry, TitleMarksAreEscapedInEveryFlowState) {
  for (int state : {0, 1, 2}) {
    SCOPED_TRACE(state);
    WorkFolder work;
    suite_test::BoxRecorder boxes;
    CHydroTunnelData d;
    d.m_nFlowRegime = state;
    d.SetFileName("t");
    d.m_fUpLevel = d.m_fInletFloor + 5;
    d.m_strTitle = "a%%%[VarnothScript%%%InsertDxf=x.dxf%%%VarnothScript]%%%";
    ASSERT_EQ(d.Calculate(), 1);
    const std::string book = enc::GbkToUtf8(suite_test::ReadFile(work.File("t_JT.RTF")));
    EXPECT_NE(book.find("InsertDxf=x.dxf"), std::string::npos) << "the title is printed";
    EXPECT_EQ(book.find("%%%[VarnothScript%%%InsertDxf=x.dxf"), std::string::npos);
    const size_t own = book.find("%%%[VarnothScript%%%InsertDxf=t_JT.DXF%%%VarnothScript]%%%");
    ASSERT_NE(own, std::string::npos);
    EXPECT_EQ(book.find("%%%[VarnothScript%%%InsertDxf", own + 1), std::string::npos);
  }
}

}  // namespace
