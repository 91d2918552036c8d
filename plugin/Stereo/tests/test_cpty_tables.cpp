// The two input grids on a data object, without the dialog: the attitude rules
// of the plane table, the growing plane lists and the wedge planes that follow
// the first two projection planes, and the host layout that must not reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stereo/CPTYTables.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

int RowOf(CEasyTableWnd& t, const char* caption) {
  for (int r = 1; r <= t.GetHangNum(); ++r)
    if (S(t.GetHangLieString(r, 1)) == caption) return r;
  return 0;
}

CWedge_TYEXT Standalone(int kind) {
  CWedge_TYEXT d;
  d.m_nMode = 1;
  d.m_nKind = kind;
  return d;
}

TEST(StereoPlaneTable, AttitudeLimits) {
  struct Case { int column; const char* typed; bool kept; const char* box; } cases[] = {
      {2, "360", false, "倾向输入不合理"},   {2, "360.000001", false, "倾向输入不合理"},
      {2, "-1", false, "倾向输入不合理"},    {2, "359.99", true, nullptr},
      {2, "0", true, nullptr},               {3, "0", false, "倾角输入不合理"},
      {3, "90.5", false, "倾角输入不合理"},  {3, "-5", false, "倾角输入不合理"},
      {3, "90", true, nullptr},              {3, "0.5", true, nullptr},
  };
  for (const Case& c : cases) {
    CWedge_TYEXT d = Standalone(7);
    d.m_nDecimals = 2;
    d.m_Face.fDipDir = 100;
    d.m_Face.fDip = 60;
    CCPTYPlaneTable t;
    t.m_pData = &d;
    t.ReSetCellData();
    const int row = RowOf(t, "边坡面");
    ASSERT_EQ(row, 2);
    suite_test::BoxRecorder boxes;
    t.DealChangeData(row, c.column, c.typed);
    const float now = c.column == 2 ? d.m_Face.fDipDir : d.m_Face.fDip;
    const float before = c.column == 2 ? 100.0f : 60.0f;
    if (c.kept) {
      EXPECT_FLOAT_EQ(now, std::stof(c.typed)) << c.typed;
      EXPECT_TRUE(boxes.texts.empty()) << c.typed;
    } else {
      EXPECT_FLOAT_EQ(now, before) << c.typed;
      ASSERT_EQ(boxes.texts.size(), 1u) << c.typed;
      EXPECT_NE(boxes.texts[0].find(c.box), std::string::npos) << c.typed;
      EXPECT_EQ(boxes.texts[0].rfind("提示：\n", 0), 0u) << c.typed;
    }
    // The attitude text follows the numbers that were kept.
    CZhuanHuan expected;
    expected.ToChanZhuang(d.m_Face.fDipDir, d.m_Face.fDip);
    EXPECT_EQ(d.m_Face.conv.m_strText, expected.m_strText) << c.typed;
  }
}

TEST(StereoPlaneTable, AttitudeTexts) {
  CWedge_TYEXT d = Standalone(7);
  d.m_nInputMethod = 1;
  d.m_Face.conv.ToChanZhuang(100, 60);
  d.m_Top.conv.m_strText = "12 0∠50";
  CCPTYPlaneTable t;
  t.m_pData = &d;
  t.ReSetCellData();
  // A text with a blank is shown as "Error" in red; a good one in black.
  EXPECT_EQ(S(t.GetHangLieString(1, 4)), "Error");
  EXPECT_EQ(t.GetHangLieTextColor(1, 4), RGB(255, 0, 0));
  EXPECT_EQ(t.GetHangLieTextColor(2, 4), RGB(0, 0, 0));
  // Input method 1: the numbers are read-only, the text is parsed.
  EXPECT_NE(t.GetCell(2, 2)->GetState(), ETCELL_STATE_NORMAL);
  suite_test::BoxRecorder boxes;
  t.DealChangeData(2, 4, "130∠40");
  EXPECT_FLOAT_EQ(d.m_Face.fDipDir, 130);
  EXPECT_FLOAT_EQ(d.m_Face.fDip, 40);
  EXPECT_TRUE(boxes.texts.empty());
  t.ReSetCellData();
  t.DealChangeData(2, 4, "abc");
  EXPECT_FLOAT_EQ(d.m_Face.fDipDir, 130);
  EXPECT_EQ(d.m_Face.conv.m_nValid, 1);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("产状输入不合理"), std::string::npos);
}

// A bad attitude marks its row where the engineer looks for the plane: the
// number of a statistics plane, the name of a projection plane or face.
TEST(StereoPlaneTable, ABadAttitudeMarksItsRow) {
  struct Case { int kind; int markedColumn; } cases[] = {{8, 1}, {7, 5}};
  for (const Case& c : cases) {
    CWedge_TYEXT d = Standalone(c.kind);
    d.ResizeStatPlanes(d.m_nStatCount);
    d.m_StatConv[0].m_strText = "12 0∠50";
    d.m_StatConv[1].ToChanZhuang(100, 60);
    d.m_StatConv[2].m_strText = "30∠ 20";
    d.m_Top.conv.m_strText = "12 0∠50";
    d.m_Face.conv.ToChanZhuang(100, 60);
    d.GrowProjPlanes(2);
    d.m_ProjConv[0].m_strText = "";
    CCPTYPlaneTable t;
    t.m_pData = &d;
    t.ReSetCellData();
    const COLORREF red = RGB(255, 0, 0);
    for (int row : {1, 3}) {
      EXPECT_EQ(S(t.GetHangLieString(row, 4)), "Error") << c.kind << " row " << row;
      EXPECT_EQ(t.GetHangLieTextColor(row, c.markedColumn), red) << c.kind << " row " << row;
      EXPECT_EQ(t.GetHangLieTextColor(row, 4), red) << c.kind << " row " << row;
    }
    EXPECT_NE(t.GetHangLieTextColor(2, c.markedColumn), red) << c.kind;
    EXPECT_NE(t.GetHangLieTextColor(2, 4), red) << c.kind;
  }
}

TEST(StereoParamTable, StatisticsCountGrowsThePlaneList) {
  CWedge_TYEXT d = Standalone(8);
  d.ResizeStatPlanes(5);
  d.m_StatPlanes[4].fDipDir = 200;
  CCPTYParamTable params;
  params.m_pData = &d;
  params.ReSetCellData();
  params.DealChangeData(RowOf(params, "结构面数目"), 2, "8");
  CCPTYPlaneTable planes;
  planes.m_pData = &d;
  planes.ReSetCellData();
  ASSERT_EQ(d.m_StatPlanes.size(), 8u);
  EXPECT_EQ(planes.GetHangNum(), 8);
  EXPECT_FLOAT_EQ(d.m_StatPlanes[4].fDipDir, 200);
  for (size_t i = 5; i < 8; ++i) {
    EXPECT_FLOAT_EQ(d.m_StatPlanes[i].fDip, 45) << i;
    EXPECT_FLOAT_EQ(d.m_StatPlanes[i].fDipDir, 0) << i;
  }
  params.DealChangeData(RowOf(params, "结构面数目"), 2, "6");
  planes.ReSetCellData();
  EXPECT_EQ(d.m_StatPlanes.size(), 6u);
}

TEST(StereoParamTable, ProjectionPlanesAndTheWedgePlanes) {
  CWedge_TYEXT d = Standalone(7);
  d.m_nProjCount = 1;
  d.m_ProjPlanes.resize(1);
  d.m_ProjConv.resize(1);
  d.m_ProjPlanes[0] = {1, 50, 60, "J1"};
  CCPTYParamTable params;
  params.m_pData = &d;
  params.ReSetCellData();
  const int count = RowOf(params, "结构面数目");
  ASSERT_EQ(count, 7);
  params.DealChangeData(count, 2, "3");
  ASSERT_EQ(d.m_ProjPlanes.size(), 3u);
  EXPECT_EQ(d.m_ProjPlanes[1].strName, "J2");
  EXPECT_EQ(d.m_ProjPlanes[2].strName, "J3");
  // Count 2: planes A and B follow planes 1 and 2, after every plane edit too.
  params.DealChangeData(count, 2, "2");
  EXPECT_EQ(d.m_ProjPlanes.size(), 3u);
  EXPECT_FLOAT_EQ(d.m_PlaneA.fDipDir, 60);
  EXPECT_EQ(d.m_PlaneB.strName, "J2");
  CCPTYPlaneTable planes;
  planes.m_pData = &d;
  planes.ReSetCellData();
  planes.DealChangeData(RowOf(planes, "平面2"), 2, "215");
  EXPECT_FLOAT_EQ(d.m_PlaneB.fDipDir, 215);
  // No top face: the solid-scale diagram is cleared and read-only, the planes start with the slope face.
  d.m_bSolidScale = 1;
  params.DealChangeData(RowOf(params, "是否有坡顶面"), 2, "0");
  EXPECT_EQ(d.m_bSolidScale, 0);
  params.ReSetCellData();
  EXPECT_NE(params.GetCell(RowOf(params, "实体比例投影图"), 2)->GetState(), ETCELL_STATE_NORMAL);
  planes.ReSetCellData();
  EXPECT_EQ(S(planes.GetHangLieString(1, 1)), "边坡面");
}

TEST(StereoParamTable, HostLayoutKeepsTheWedgeItWasHanded) {
  // In the rock slope program's layout rows 4, 6 and 7 of the wedge are water and
  // the unit weights: editing them must leave the wedge planes and the plane list alone.
  CWedge_TYEXT d;
  d.m_nMode = 0;
  d.m_nKind = 7;
  d.m_bWater = 1;
  d.m_nProjCount = 2;
  d.m_PlaneA = {100, 55, 10, 30, "A"};
  d.m_PlaneB = {200, 65, 5, 25, "B"};
  const size_t planes = d.m_ProjPlanes.size();
  CCPTYParamTable t;
  t.m_pData = &d;
  t.ReSetCellData();
  struct Case { const char* caption; int row; const char* typed; } cases[] = {
      {"是否考虑水的作用", 4, "1"}, {"岩体容重(kN/m^3~)", 6, "27"}, {"水容重(kN/m^3~)", 7, "9.8"}};
  for (const Case& c : cases) {
    ASSERT_EQ(RowOf(t, c.caption), c.row);
    t.DealChangeData(c.row, 2, c.typed);
    EXPECT_FLOAT_EQ(d.m_PlaneA.fDipDir, 100) << c.caption;
    EXPECT_FLOAT_EQ(d.m_PlaneB.fDip, 65) << c.caption;
    EXPECT_EQ(d.m_PlaneA.strName, "A") << c.caption;
    EXPECT_EQ(d.m_ProjPlanes.size(), planes) << c.caption;
  }
  EXPECT_FLOAT_EQ(d.m_fGamma, 27);
  EXPECT_FLOAT_EQ(d.m_fGammaW, 9.8f);
}

TEST(StereoParamTable, HostRowsByKind) {
  struct Case { int kind; std::vector<std::string> captions; } cases[] = {
      {0, {"计算项目", "投影方式", "是否显示经纬网", "直线a├倾向(度)", "     └倾角(度)"}},
      {6, {"计算项目", "投影方式", "是否显示经纬网", "平面a├倾向(度)", "     └倾角(度)", "平面b├倾向(度)", "     └倾角(度)"}},
      {5, {"计算项目", "投影方式", "是否显示经纬网", "直线a├倾向(度)", "     └倾角(度)", "平面b├倾向(度)", "     └倾角(度)"}},
  };
  for (const Case& c : cases) {
    CWedge_TYEXT d;
    d.m_nKind = c.kind;
    CCPTYParamTable t;
    t.m_pData = &d;
    t.ReSetCellData();
    std::vector<std::string> got;
    for (int r = 1; r <= t.GetHangNum(); ++r) got.push_back(S(t.GetHangLieString(r, 1)));
    EXPECT_EQ(got, c.captions) << c.kind;
  }
  CWedge_TYEXT d;
  d.m_nKind = 1;
  d.m_nStatCount = 5;
  CCPTYParamTable t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 4 + 10);
}

// The wedge's friction angles: tan φ has no value a plane can take at 90° and
// beyond, and 210° passed for 30°; such a value is refused with the field
// named and the angle kept.
TEST(StereoParamTable, WedgeFrictionAnglesBelowNinetyDegrees) {
  struct Case { const char* typed; bool kept; } cases[] = {
      {"210", false}, {"90", false}, {"1e10", false}, {"-1", false}, {"0", true}, {"45.5", true}, {"89.99", true}};
  for (const Case& c : cases) {
    CWedge_TYEXT d;
    d.m_nKind = 7;
    d.m_PlaneA.fPhi = 30;
    d.m_PlaneB.fPhi = 35;
    CCPTYParamTable t;
    t.m_pData = &d;
    t.ReSetCellData();
    std::vector<int> rows;
    for (int r = 1; r <= t.GetHangNum(); ++r)
      if (S(t.GetHangLieString(r, 1)) == "      └内摩擦角(度)") rows.push_back(r);
    ASSERT_EQ(rows.size(), 2u);
    for (size_t p = 0; p < rows.size(); ++p) {
      float& phi = p == 0 ? d.m_PlaneA.fPhi : d.m_PlaneB.fPhi;
      const float before = phi;
      suite_test::BoxRecorder boxes;
      t.DealChangeData(rows[p], 2, c.typed);
      if (c.kept) {
        EXPECT_FLOAT_EQ(phi, std::stof(c.typed)) << c.typed;
        EXPECT_TRUE(boxes.texts.empty()) << c.typed;
      } else {
        EXPECT_FLOAT_EQ(phi, before) << c.typed;
        ASSERT_EQ(boxes.texts.size(), 1u) << c.typed;
        EXPECT_NE(boxes.texts[0].find("内摩擦角"), std::string::npos) << boxes.texts[0];
      }
    }
  }
}

// Hosted, the count of planes takes any count a plane list can have; a count
// beyond what the data file holds (a slip of the keys typing millions) or
// below none is refused with the field named, and the list stays as it was.
TEST(StereoParamTable, HostPlaneCountWithinWhatAListCanHold) {
  struct Case { const char* typed; bool kept; } cases[] = {
      {"0", true}, {"3", true}, {"10000", true}, {"10001", false}, {"5000000", false}, {"-2", false}};
  for (const Case& c : cases) {
    CWedge_TYEXT d;
    d.m_nKind = 8;
    d.m_nStatCount = 6;
    d.ResizeStatPlanes(6);
    CCPTYParamTable t;
    t.m_pData = &d;
    t.ReSetCellData();
    const int row = RowOf(t, "结构面数目");
    ASSERT_GT(row, 0);
    suite_test::BoxRecorder boxes;
    t.DealChangeData(row, 2, c.typed);
    t.ReSetCellData();
    if (c.kept) {
      EXPECT_EQ(d.m_nStatCount, std::stoi(c.typed)) << c.typed;
      EXPECT_EQ(d.m_StatPlanes.size(), size_t(std::stoi(c.typed))) << c.typed;
      EXPECT_TRUE(boxes.texts.empty()) << c.typed;
    } else {
      EXPECT_EQ(d.m_nStatCount, 6) << c.typed;
      EXPECT_EQ(d.m_StatPlanes.size(), 6u) << c.typed;
      ASSERT_EQ(boxes.texts.size(), 1u) << c.typed;
      EXPECT_NE(boxes.texts[0].find("结构面数目"), std::string::npos) << boxes.texts[0];
    }
  }
}

}  // namespace

SUITE_GUI_TEST_MAIN()
