// A section drawn with lines becomes the item's slope line, nodes and soil
// zones; a slope start off the outline is refused and the item kept.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/PorflowDialogs.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/box_recorder.h"
#include "suite/window_test.h"

using namespace porflow_gui;

namespace {

// Two soils under a slope falling from 10 m to 6 m, the layer boundary at 4 m.
std::string WriteSection(const suite_test::TempDir& dir) {
  CBase_SGT dxf;
  dxf.New_MemDxf();
  dxf.Write_Tables();
  // Six lines close the outline and the seventh is the layer boundary at y = 4. Its ends meet the
  // two vertical sides between their corners, so the sides have to be split there for two regions
  // to form.
  const float lines[][4] = {{0, 10, 8, 10}, {8, 10, 14, 6}, {14, 6, 20, 6}, {20, 6, 20, 0},
                            {20, 0, 0, 0},  {0, 0, 0, 10},  {0, 4, 20, 4}};
  for (const auto& l : lines) dxf.Draw_Line(l[0], l[1], l[2], l[3]);
  const std::string path = dir.File("section.dxf");
  EXPECT_TRUE(dxf.Write_MemDxf_To_File(path.c_str()));
  return path;
}

// Returns the point's number counted from 1, as ApplyDxfGeometry takes it, or 0 when no point lies
// within 0.001 of the position.
int PointAt(const CRegionBuilder& b, float x, float y) {
  for (int i = 0; i < b.m_aPoints.GetSize(); ++i)
    if (std::fabs(b.m_aPoints[i].x - x) < 1e-3f && std::fabs(b.m_aPoints[i].y - y) < 1e-3f) return i + 1;
  return 0;
}

}  // namespace

TEST(DxfImport, LinesBecomeTheSlopeLineTheNodesAndTheZones) {
  suite_test::TempDir dir("porflow_dxf");
  CRegionBuilder builder;
  ASSERT_EQ(ReadDxfLines(WriteSection(dir).c_str(), builder), 7);
  builder.BuildRegions();
  // The first line's start is the builder's origin.
  const int start = PointAt(builder, 0, 0);
  // (0, 0) here is the drawing's (0, 10), the left end of the slope line. The foot of the section
  // therefore lies at y = -10.
  ASSERT_GT(start, 0);
  CPorflowData_YXY item;
  // A value that no drawing carries, set beforehand to show that the import replaces a zone's
  // corners but not its soil values.
  item.m_Region[1].m_fKx = 0.25f;
  CString why;
  ASSERT_EQ(ApplyDxfGeometry(item, builder, start, 3, why), 1) << why.GetString();
  ASSERT_EQ(item.m_nSegment, 3);
  // The differences along (0,10), (8,10), (14,6), (20,6), the first three outline lines from the
  // start point.
  const float dx[] = {8, 6, 6}, dy[] = {0, -4, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(item.m_Segment[i].m_fDx, dx[i], 1e-4f) << i;
    EXPECT_NEAR(item.m_Segment[i].m_fDy, dy[i], 1e-4f) << i;
  }
  // Of the eight points the slope line uses four. The rest become additional nodes: the three of
  // the right side and foot, (20,4), (20,0), (0,0), and (0,4) on the left.
  EXPECT_EQ(item.m_nNode, 4);
  ASSERT_EQ(item.m_nRegion, 2);
  float area = 0;
  for (int r = 0; r < 2; ++r) {
    std::vector<float> xs, ys;
    for (int k = 0; k < item.m_Region[r].m_nCorner; ++k) {
      float x, y;
      // A corner number may name a slope node or an additional node, and GetPoXianPoint finds the
      // coordinates for either.
      ASSERT_TRUE(item.GetPoXianPoint(item.m_Region[r].m_nNode[k], x, y)) << item.m_Region[r].m_nNode[k];
      xs.push_back(x), ys.push_back(y);
    }
    const float a = area_poli(static_cast<int>(xs.size()), xs.data(), ys.data());
    // The area is signed, so a zone listed clockwise would come out negative. The two must add up
    // to 8 × 10 + 6 × 8 + 6 × 6 = 164.
    EXPECT_GT(a, 0) << "zone " << r << " runs counter-clockwise";
    area += a;
  }
  EXPECT_NEAR(area, 164.0f, 1e-3f) << "the zones fill the section";
  EXPECT_FLOAT_EQ(item.m_Region[1].m_fKx, 0.25f) << "zone values stay";
}

TEST(DxfImport, AStartOffTheOutlineOrTooManySegmentsIsRefusedAndTheItemKept) {
  suite_test::TempDir dir("porflow_dxf_bad");
  CRegionBuilder builder;
  ReadDxfLines(WriteSection(dir).c_str(), builder);
  builder.BuildRegions();
  CPorflowData_YXY item;
  const CPorflowData_YXY before = item;
  CString why;
  // No point has the number 999. The message must give the start point as the reason.
  EXPECT_EQ(ApplyDxfGeometry(item, builder, 999, 3, why), 0);
  EXPECT_EQ(std::string(why.GetString()), "坡面线起始点号不在外边界上 !");
  // The start is valid this time, so the refusal comes from the 40 segments, more than an outline
  // of eight points can give.
  EXPECT_EQ(ApplyDxfGeometry(item, builder, PointAt(builder, 0, 0), 40, why), 0);
  EXPECT_EQ(item.m_nSegment, before.m_nSegment);
  EXPECT_EQ(item.m_nNode, before.m_nNode);
  EXPECT_EQ(item.m_nRegion, before.m_nRegion);
}

// The import asks, takes the chosen drawing and shows its regions in the
// slope dialog at the dialog's own size, with the drawing's point count; a
// slope dialog left with Cancel leaves the item as it was.
TEST(DxfImport, TheSlopeDialogShowsTheDrawingAtItsSizeAndCancelKeepsTheItem) {
  suite_test::TempDir dir("porflow_dxf_dialog");
  const std::string path = WriteSection(dir);
  CPorflowData_YXY item;
  const CPorflowData_YXY before = item;
  suite_test::BoxRecorder boxes(IDYES);
  // Start values that the checks below do not accept, so a slope dialog that never opened fails
  // the test.
  int points = -1, start = 0, segments = 0, shown = 0;
  QRect pane;
  QSize size;
  // The hook stands in for the user in each modal dialog. It gives the file dialog the path and
  // OK; from the slope dialog it copies what the later checks need, because the dialog is gone
  // once the import returns.
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    if (auto* file = dynamic_cast<CFileDialog*>(&d)) {
      file->SetPathName(path.c_str());
      return static_cast<int>(IDOK);
    }
    if (auto* slope = dynamic_cast<CDxfSlopeDlg*>(&d)) {
      // The window is shown before its sizes are read, so that they are those of the laid-out
      // dialog.
      suite_test::ShowForInput(d.m_hWnd);
      points = slope->m_nPoints, start = slope->m_nStart, segments = slope->m_nSegments;
      shown = slope->m_pDrawing && slope->m_pDrawing->m_pHead;
      pane = slope->m_pane.m_hWnd ? slope->m_pane.m_hWnd->geometry() : QRect();
      size = d.m_hWnd->size();
    }
    // Any other dialog is cancelled as well, so an unexpected one cannot keep the test waiting.
    if (!d.IsEnded()) d.ClickButton(IDCANCEL);
    return d.GetModalResult();
  });
  EXPECT_EQ(ImportDxfSection(item, nullptr), 0);
  ASSERT_EQ(boxes.texts.size(), 1u) << "the question only";
  EXPECT_EQ(points, 8) << "eight corners and meeting points";
  EXPECT_EQ(start, 1);
  EXPECT_EQ(segments, 1);
  EXPECT_TRUE(shown);
  // The expected sizes go through the same dialog-unit conversion instead of being written as
  // pixels.
  const CRect area = CDialogLayout::Dlu(0, 0, 290, 234), drawing = CDialogLayout::Dlu(0, 0, 290, 207);
  EXPECT_EQ(size, QSize(area.Width(), area.Height()));
  EXPECT_EQ(pane, QRect(drawing.left, drawing.top, drawing.Width(), drawing.Height()));
  EXPECT_EQ(item.m_nSegment, before.m_nSegment);
  EXPECT_EQ(item.m_nNode, before.m_nNode);
  EXPECT_EQ(item.m_nRegion, before.m_nRegion);
}

SUITE_GUI_TEST_MAIN_PRIVATE("porflow-dxf")
