// The point-versus-polyline tool: its first use in a work folder, the test
// and its messages, its data file, and a configuration that names a file
// outside the work folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "dialogs/PositionToolDlg.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/gui/tablewnd.h"
#include "drawkit3d/globals.h"
#include "suite/test_support.h"
#include "suite/window_test.h"
#include "tables/SlopeCountTables.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;
namespace fs = std::filesystem;

std::string S(const CString& s) { return s.GetString(); }

// A file command, chosen from the tool's menu bar.
void Choose(CDialog& d, UINT id) {
  QAction* entry = d.FindMenuAction(id);
  ASSERT_NE(entry, nullptr) << id;
  entry->trigger();
}

// A drawing of a text, a circle, then the polyline (0, 1), (4, 2), (9, 0):
// the tool has to pass over the others to reach the polyline.
bool WriteTextCircleAndPolyline(const std::string& path) {
  CBase_SGT c;
  c.New_MemDxf();
  c.Write_Tables();
  c.Draw_Text(0, 0, 1, 0, "断面");
  c.Draw_Circle(3, 3, 1);
  const float xs[3] = {0, 4, 9}, ys[3] = {1, 2, 0};
  c.Draw_Pline(3, xs, ys, 0, 0);
  return c.Write_MemDxf_To_File(path.c_str());
}

// The point tool's import, the file dialog answered with `dxf`; the hook that
// ran the tool is back afterwards.
void ImportDrawing(CPointPolylineDlg& d, const std::string& dxf) {
  ModalHook outer = SetModalHook([&](CDialog& f) {
    auto* file = dynamic_cast<CFileDialog*>(&f);
    if (!file) return static_cast<int>(IDCANCEL);
    file->SetPathName(dxf.c_str());
    return static_cast<int>(IDOK);
  });
  Choose(d, CPointPolylineDlg::IDC_IMPORT);
  SetModalHook(outer);
}

class PositionTool : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(old);
  }
  // A tool opened as the engineer opens it; `act` works it and ends it.
  template <class Tool>
  int RunTool(const std::function<void(Tool&)>& act) {
    SetModalHook([&](CDialog& d) {
      auto* dlg = dynamic_cast<Tool*>(&d);
      if (!dlg) return static_cast<int>(IDCANCEL);
      act(*dlg);
      return dlg->IsEnded() ? dlg->GetModalResult() : -1;
    });
    Tool dlg;
    const int r = static_cast<int>(dlg.DoModal());
    SetModalHook(nullptr);
    return r;
  }
  int Run(const std::function<void(CPointPolylineDlg&)>& act) { return RunTool<CPointPolylineDlg>(act); }
  void RunPair(const std::function<void(CPolylinePairDlg&)>& act) { RunTool<CPolylinePairDlg>(act); }
  TempDir work{"slipcal_papp"};
  std::vector<std::string> boxes;
  MessageBoxHandler old;
};

TEST_F(PositionTool, FirstUseTellsThePointAboveTheLineAndKeepsItsData) {
  int stayedOpen = -1;
  EXPECT_EQ(Run([&](CPointPolylineDlg& d) {
              d.ClickButton(CPointPolylineDlg::IDC_CALC);
              d.OnCancel();  // saves, stays open
              stayedOpen = !d.IsEnded();
              d.m_Point.DealChangeData(1, 2, "12");  // beyond the line's ends
              d.ClickButton(CPointPolylineDlg::IDC_CALC);
              d.m_Point.DealChangeData(1, 2, "5");
              d.m_Point.DealChangeData(1, 3, "-1");
              d.ClickButton(CPointPolylineDlg::IDC_CALC);
              d.m_Count.DealChangeData(1, 2, "150");  // refused: the count stays
              EXPECT_EQ(d.m_data.count, 2);
              d.m_Count.DealChangeData(1, 2, "3");
              EXPECT_EQ(d.m_data.count, 3) << "the count cell edits the data's count";
              EXPECT_EQ(d.m_data.line.size(), 3u);
              d.m_Line.DealChangeData(3, 2, "20");
              d.m_Line.DealChangeData(3, 3, "1");
              d.ClickButton(IDOK);
            }),
            IDOK);
  EXPECT_EQ(stayedOpen, 1);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_NE(boxes[3].find("100"), std::string::npos) << "the count's limit is told: " << boxes[3];
  EXPECT_EQ(boxes[0].rfind("点在线上(", 0), 0u) << boxes[0];
  EXPECT_EQ(boxes[1], "数检失败！");
  EXPECT_EQ(boxes[2].rfind("点在线下(", 0), 0u) << boxes[2];
  EXPECT_EQ(ReadFile(work.File("pappconfig.ini")), work.File("default.papp"));
  EXPECT_EQ(ReadFile(work.File("default.papp")),
            "5.000, -1.000, 3, 0.0000100, 0\n0.000, 0.000\n10.000, 1.000\n20.000, 1.000\n");
  // The next opening reads the same data back.
  CPointPolylineData back;
  ASSERT_EQ(back.Load(work.File("default.papp").c_str()), 1);
  EXPECT_EQ(back.line.size(), 3u);
  EXPECT_FLOAT_EQ(back.point.y, -1.0f);
}

// A received project whose configuration names another place: the tool keeps
// to its default file in the work folder and never writes there.
TEST_F(PositionTool, ConfigurationNamingAFileElsewhereIsNotFollowed) {
  TempDir elsewhere("slipcal_papp_elsewhere");
  const std::string victim = elsewhere.File("victim.papp");
  WriteFile(victim, "keep me\n");
  for (const std::string& named : {victim, std::string("../x.papp"), std::string("notes.txt")}) {
    WriteFile(work.File("pappconfig.ini"), named);
    EXPECT_EQ(PositionToolDataPath(), work.File("default.papp")) << named;
    Run([](CPointPolylineDlg& d) { d.ClickButton(IDOK); });
    EXPECT_EQ(ReadFile(victim), "keep me\n");
  }
  WriteFile(work.File("pappconfig.ini"), work.File("mine.papp"));
  EXPECT_EQ(PositionToolDataPath(), work.File("mine.papp")) << "a file of the work folder is taken";
}

TEST_F(PositionTool, DataFilesOfAnyCountAreReadOrRefusedWhole) {
  CPointPolylineData d;
  EXPECT_EQ(d.count, 2);
  d.point = {1, 2, 0};
  const std::string path = work.File("a.papp");
  std::string text = "1.000, 2.000, 3, 0.0010000, 1\n0.000, 0.000\n5.000, 1.000\n10.000, 0.000\n";
  WriteFile(path, text);
  ASSERT_EQ(d.Load(path.c_str()), 1);
  EXPECT_EQ(d.line.size(), 3u);
  EXPECT_EQ(d.count, 3);
  EXPECT_EQ(d.snap, 1);
  ASSERT_EQ(d.Save(work.File("b.papp").c_str()), 1);
  EXPECT_EQ(ReadFile(work.File("b.papp")), text) << "saved as read";
  // However many points a file holds, all are kept and saved again: a long
  // line cut on reading would lose its far end at the next save.
  std::string longText = "1.000, 2.000, 10001, 0.0010000, 1\n";
  for (int i = 0; i < 10001; ++i) longText += std::to_string(i) + ".000, 0.000\n";
  WriteFile(path, longText);
  ASSERT_EQ(d.Load(path.c_str()), 1);
  EXPECT_EQ(d.line.size(), 10001u);
  ASSERT_EQ(d.Save(work.File("b.papp").c_str()), 1);
  EXPECT_EQ(ReadFile(work.File("b.papp")), longText) << "saved as read";
  CPolylinePairData pair;
  EXPECT_EQ(pair.count2, 2);
  EXPECT_EQ(pair.count1, 2);
  std::string pairText = "10001, 2, 0.0010000, 0\n";
  for (int i = 0; i < 10001; ++i) pairText += std::to_string(i) + ".000, -1.000\n";
  pairText += "0.000, 0.000\n10.000, 1.000\n";
  WriteFile(work.File("a.tpl"), pairText);
  ASSERT_EQ(pair.Load(work.File("a.tpl").c_str()), 1);
  EXPECT_EQ(pair.line2.size(), 10001u);
  EXPECT_EQ(pair.line1.size(), 2u);
  EXPECT_EQ(pair.count2, 10001);
  EXPECT_EQ(pair.count1, 2);
  WriteFile(path, text);
  ASSERT_EQ(d.Load(path.c_str()), 1);
  // A count the file does not hold is refused; the data stay.
  WriteFile(path, "1.000, 2.000, 2000000000, 0.0010000, 1\n0.000, 0.000\n");
  EXPECT_EQ(d.Load(path.c_str()), 0);
  EXPECT_EQ(d.line.size(), 3u);
  EXPECT_EQ(d.count, 3);
  WriteFile(path, "not a tool file\n");
  EXPECT_EQ(d.Load(path.c_str()), 0);
}

// "打开" takes a file read whole as the current one; a foreign file is told and changes nothing.
TEST_F(PositionTool, OpeningAFileMakesItCurrent) {
  const std::string mine = work.File("mine.papp"), foreign = work.File("foreign.papp"), copy = work.File("copy.papp");
  WriteFile(mine, "1.000, 2.000, 3, 0.0010000, 0\n0.000, 0.000\n5.000, 1.000\n10.000, 0.000\n");
  WriteFile(foreign, "not a tool file\n");
  std::string chosen = mine;
  size_t points = 0, afterForeign = 0;
  std::string shownCount;
  SetModalHook([&](CDialog& d) {
    if (auto* file = dynamic_cast<CFileDialog*>(&d)) {
      file->SetPathName(chosen.c_str());
      return static_cast<int>(IDOK);
    }
    auto* dlg = dynamic_cast<CPointPolylineDlg*>(&d);
    if (!dlg) return static_cast<int>(IDCANCEL);
    Choose(*dlg, CPointPolylineDlg::IDC_OPEN);
    points = dlg->m_data.line.size();
    shownCount = std::string(dlg->m_Count.GetHangLieString(1, 2));
    chosen = foreign;
    Choose(*dlg, CPointPolylineDlg::IDC_OPEN);
    afterForeign = dlg->m_data.line.size();
    // A copy saved under another name leaves the later saves going to the current file.
    chosen = copy;
    Choose(*dlg, CPointPolylineDlg::IDC_SAVE_AS);
    dlg->m_Point.DealChangeData(1, 3, "7");
    Choose(*dlg, CPointPolylineDlg::IDC_SAVE);
    dlg->ClickButton(IDOK);
    return dlg->GetModalResult();
  });
  CPointPolylineDlg dlg;
  dlg.DoModal();
  SetModalHook(nullptr);
  EXPECT_EQ(ReadFile(copy), "1.000, 2.000, 3, 0.0010000, 0\n0.000, 0.000\n5.000, 1.000\n10.000, 0.000\n");
  EXPECT_EQ(ReadFile(mine), "1.000, 7.000, 3, 0.0010000, 0\n0.000, 0.000\n5.000, 1.000\n10.000, 0.000\n");
  EXPECT_EQ(points, 3u);
  EXPECT_EQ(shownCount, "3");
  EXPECT_EQ(afterForeign, 3u);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "读取数据失败！");
  EXPECT_EQ(ReadFile(work.File("pappconfig.ini")), mine);
  EXPECT_EQ(ReadFile(foreign), "not a tool file\n") << "the refused file is not written at close";
}

// A file's polyline stays as read through later edits, whatever its count: the
// count cell's limits are for typing, not for what a file holds.
TEST_F(PositionTool, EditsKeepAFilesPolylineOfAnyCount) {
  struct Case {
    int count;
    const char* told;
  } cases[] = {{1, "数检失败！"}, {150, "点在线下(1.000)"}, {10001, "点在线下(1.000)"}};
  for (const Case& c : cases) {
    const std::string path = work.File("many.papp");
    std::string text = "0.000, -1.000, " + std::to_string(c.count) + ", 0.0010000, 0\n";
    for (int i = 0; i < c.count; ++i) text += std::to_string(i) + ".000, 0.000\n";
    WriteFile(path, text);
    size_t after = 0;
    boxes.clear();
    SetModalHook([&](CDialog& d) {
      if (auto* file = dynamic_cast<CFileDialog*>(&d)) {
        file->SetPathName(path.c_str());
        return static_cast<int>(IDOK);
      }
      auto* dlg = dynamic_cast<CPointPolylineDlg*>(&d);
      if (!dlg) return static_cast<int>(IDCANCEL);
      Choose(*dlg, CPointPolylineDlg::IDC_OPEN);
      dlg->OnInputChanged(0, 0);  // as after an edit of any cell
      after = dlg->m_data.line.size();
      dlg->ClickButton(CPointPolylineDlg::IDC_CALC);
      dlg->ClickButton(IDOK);
      return dlg->GetModalResult();
    });
    CPointPolylineDlg dlg;
    dlg.DoModal();
    SetModalHook(nullptr);
    EXPECT_EQ(after, size_t(c.count));
    ASSERT_FALSE(boxes.empty()) << c.count;
    EXPECT_EQ(boxes.back(), c.told) << c.count;
  }
}

// A drawing's polyline comes in with every point, however long it is: a line
// cut short would be tested where it no longer runs.
TEST_F(PositionTool, ALongPolylineOfADxfComesInWhole) {
  CBase_SGT c;
  c.New_MemDxf();
  c.Write_Tables();
  std::vector<float> xs(10001), ys(10001, 0.0f);
  for (size_t i = 0; i < xs.size(); ++i) xs[i] = static_cast<float>(i);
  c.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), 0, 0);
  const std::string dxf = work.File("long.dxf");
  ASSERT_TRUE(c.Write_MemDxf_To_File(dxf.c_str()));
  size_t count = 0;
  float last = 0;
  Run([&](CPointPolylineDlg& d) {
    ImportDrawing(d, dxf);
    count = d.m_data.line.size();
    if (count) last = d.m_data.line.back().x;
    d.ClickButton(IDOK);
  });
  EXPECT_EQ(count, 10001u);
  EXPECT_FLOAT_EQ(last, 10000.0f);
}

// A file that is no drawing is refused by name in both tools, and the
// polylines stay as they were (they were emptied, and the tool's file then
// saved without them on closing).
TEST_F(PositionTool, AFileThatIsNoDrawingLeavesThePolylines) {
  const std::string bad = work.File("not a drawing.dxf");
  {
    std::FILE* f = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a drawing\n", f);
    std::fclose(f);
  }
  auto answer = [&](CDialog& f) {
    auto* file = dynamic_cast<CFileDialog*>(&f);
    if (!file) return static_cast<int>(IDCANCEL);
    file->SetPathName(bad.c_str());
    return static_cast<int>(IDOK);
  };
  size_t before = 0, after = 0;
  Run([&](CPointPolylineDlg& d) {
    before = d.m_data.line.size();
    SetModalHook(answer);
    Choose(d, CPointPolylineDlg::IDC_IMPORT);
    after = d.m_data.line.size();
    d.ClickButton(IDOK);
  });
  EXPECT_GT(before, 0u);
  EXPECT_EQ(after, before) << "the point tool's polyline";
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "DXF文件读不出 : " + bad);
  boxes.clear();
  size_t before1 = 0, before2 = 0, after1 = 0, after2 = 0;
  SetModalHook([&](CDialog& d) {
    auto* dlg = dynamic_cast<CPolylinePairDlg*>(&d);
    if (!dlg) return static_cast<int>(IDCANCEL);
    before1 = dlg->m_data.line1.size(), before2 = dlg->m_data.line2.size();
    ModalHook outer = SetModalHook(answer);
    Choose(*dlg, CPolylinePairDlg::IDC_IMPORT);
    SetModalHook(outer);
    after1 = dlg->m_data.line1.size(), after2 = dlg->m_data.line2.size();
    dlg->ClickButton(IDOK);
    return dlg->GetModalResult();
  });
  CPolylinePairDlg dlg;
  dlg.DoModal();
  SetModalHook(nullptr);
  EXPECT_GT(before1 + before2, 0u);
  EXPECT_EQ(after1, before1) << "the pair tool's polyline 1";
  EXPECT_EQ(after2, before2) << "the pair tool's polyline 2";
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "DXF文件读不出 : " + bad);
}

// The pair tool: polyline 2 (stored first) against polyline 1, its messages
// and its ".tpl" file; its configuration is held to the work folder too.
TEST(PositionSnap, PickedPointsSnapToTheFootOrTheNearerEnd) {
  const slope_position::PointList line{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {1010, 10, 0}};
  struct Case {
    float x, y;
    int snaps;
    float sx, sy;
  } cases[] = {{5, 0.3f, 1, 5, 0},      // onto the bottom segment
               {9.9f, 4, 1, 10, 4},     // onto the vertical one
               {-0.4f, 0.2f, 1, 0, 0},  // beyond the start: the end point
               {5, 3, 0, 0, 0},         // too far
               // 5 mm past the end of a 1000 m segment is past it: the end,
               // not a foot that the file would keep as 1010.005.
               {1010.005f, 10.3f, 1, 1010, 10}};
  for (const Case& c : cases) {
    slope_position::CFPoint got{-1, -1, 0};
    EXPECT_EQ(SnapToPolyline(line, {c.x, c.y, 0}, 1.0f, &got), c.snaps) << c.x << "," << c.y;
    if (c.snaps) {
      EXPECT_NEAR(got.x, c.sx, 1e-4) << c.x << "," << c.y;
      EXPECT_NEAR(got.y, c.sy, 1e-4) << c.x << "," << c.y;
    }
  }
  // The pair tool's snap: halfway between its two polylines it takes polyline 2.
  const slope_position::PointList line2{{0, -1, 0}, {10, -1, 0}}, line1{{0, 1, 0}, {10, 1, 0}};
  slope_position::CFPoint got{-1, -1, 0};
  ASSERT_EQ(SnapToNearerPolyline(line2, line1, {5, 0, 0}, 1.5f, &got), 1);
  EXPECT_FLOAT_EQ(got.y, -1);
  ASSERT_EQ(SnapToNearerPolyline(line2, line1, {5, 0.1f, 0}, 1.5f, &got), 1);
  EXPECT_FLOAT_EQ(got.y, 1) << "the nearer one otherwise";
}

TEST_F(PositionTool, PointsArePickedInTheDrawingAndALineIsTakenFromADxf) {
  // A drawing of a text, a circle, then the polyline: the polyline is taken.
  const std::string dxf = work.File("line.dxf");
  ASSERT_TRUE(WriteTextCircleAndPolyline(dxf));
  std::vector<slope_position::CFPoint> picked;
  slope_position::PointList imported;
  std::vector<CPoint> band;
  std::string label;
  bool crossOnLine = false, trackedAfterClick = true, bandDrawn = false, labelOnCross = false;
  Run([&](CPointPolylineDlg& d) {
    // 1 pixel = 0.1 m; pixel (0, 0) is the world point (0, 10).
    d.m_Pane.m_Coor = CDtCoor(0, 10, 10);
    auto click = [&](float x, float y) {
      d.m_Pane.m_ptMouse = d.m_Pane.m_Coor.FPtoDP(x, y);
      d.SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0);
    };
    d.ClickButton(CPointPolylineDlg::IDC_LOCATE);
    EXPECT_EQ(d.m_bPicking, 1);
    click(3, 4);
    picked.push_back(d.m_data.point);
    EXPECT_EQ(d.m_bPicking, 0) << "a click ends the pick";
    d.m_data.snap = 1;  // within 10 pixels of the line (0, 0)-(10, 1)
    d.ClickButton(CPointPolylineDlg::IDC_LOCATE);
    // Moving there shows the snapped place by its cross and its coordinates.
    d.m_Pane.m_ptMouse = d.m_Pane.m_Coor.FPtoDP(5, 0.9f);
    d.SendMessage(WM_DXFWND_MOUSE, DXFWND_MOUSEMOVE, 0);
    crossOnLine = d.m_Pane.m_bCross && std::abs(d.m_Pane.m_ptCross.y - d.m_Pane.m_Coor.FPtoDP(5, 0.5f).y) <= 1;
    labelOnCross = d.m_Pane.m_ptLabel == d.m_Pane.m_ptCross;
    label = S(d.m_Pane.m_strLabel);
    click(5, 0.9f);
    trackedAfterClick = d.m_Pane.m_bCross;
    picked.push_back(d.m_data.point);
    d.SendMessage(WM_PICK_MODE, 1 * 65536 + 2, kPickX);  // the x cell's button: x alone, the snap goes off
    click(7, 8);
    picked.push_back(d.m_data.point);
    EXPECT_EQ(d.m_data.snap, 0);
    d.SendMessage(WM_PICK_MODE, 2 * 65536 + 2, kPickLine);  // the second point's row
    d.m_Pane.m_ptMouse = d.m_Pane.m_Coor.FPtoDP(10, 2);
    d.SendMessage(WM_DXFWND_MOUSE, DXFWND_MOUSEMOVE, 0);
    band = d.m_Pane.m_aBand;
    {
      QImage image(200, 150, QImage::Format_RGB32);
      image.fill(Qt::black);
      CDC dc(&image);
      d.m_Pane.OnDraw(&dc);
      const CPoint mid((band[0].x + band[1].x) / 2, (band[0].y + band[1].y) / 2);
      bandDrawn = image.pixelColor(mid.x, mid.y) == QColor(255, 0, 0);
    }
    click(10, 2);
    picked.push_back(d.m_data.line[1]);
    ImportDrawing(d, dxf);
    imported = d.m_data.line;
    EXPECT_EQ(d.m_data.count, 3);
    // The pane goes on showing the imported drawing, its text and circle too.
    int texts = 0, circles = 0;
    for (const DxfEntity* e = d.m_Preview.m_pHead; e; e = e->m_pNext)
      texts += e->m_nType == DXF_TEXT, circles += e->m_nType == DXF_CIRCLE;
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(circles, 1);
    d.ClickButton(IDOK);
  });
  ASSERT_EQ(picked.size(), 4u);
  EXPECT_NEAR(picked[0].x, 3, 0.1f);
  EXPECT_NEAR(picked[0].y, 4, 0.1f);
  EXPECT_NEAR(picked[1].x, 5, 0.1f);
  EXPECT_NEAR(picked[1].y, picked[1].x / 10, 1e-5f) << "snapped onto the line";
  EXPECT_NEAR(picked[2].x, 7, 0.1f);
  EXPECT_NEAR(picked[2].y, picked[1].y, 1e-6f) << "y kept";
  EXPECT_NEAR(picked[3].x, 10, 0.1f);
  EXPECT_NEAR(picked[3].y, 2, 0.1f);
  EXPECT_TRUE(crossOnLine) << "the cross stands on the line";
  EXPECT_TRUE(labelOnCross) << "the pointer and its label jump to the snap";
  EXPECT_EQ(label, "5.040, 0.504") << "the coordinates of the foot on the line";
  EXPECT_FALSE(trackedAfterClick) << "the marks go with the pick";
  ASSERT_EQ(band.size(), 2u);
  EXPECT_EQ(band[1], CPoint(100, 80)) << "the picked point follows the pointer";
  EXPECT_TRUE(bandDrawn);
  ASSERT_EQ(imported.size(), 3u);
  EXPECT_FLOAT_EQ(imported[1].x, 4);
  EXPECT_FLOAT_EQ(imported[1].y, 2);
}

TEST_F(PositionTool, PairToolTellsWhetherTheSecondLineStaysBelow) {
  TempDir elsewhere("slipcal_tpl_elsewhere");
  const std::string victim = elsewhere.File("victim.tpl");
  WriteFile(victim, "keep me\n");
  WriteFile(work.File("tplconfig.ini"), victim);
  SetModalHook([&](CDialog& d) {
    auto* dlg = dynamic_cast<CPolylinePairDlg*>(&d);
    if (!dlg) return static_cast<int>(IDCANCEL);
    dlg->ClickButton(CPolylinePairDlg::IDC_CALC);  // (0,-1)-(10,0) under (0,0)-(10,1)
    dlg->m_Line2.DealChangeData(2, 3, "2");        // its end now above the reference
    dlg->ClickButton(CPolylinePairDlg::IDC_CALC);
    // The reference line's count cell edits the data's count, and the line follows it.
    dlg->m_Count1.DealChangeData(1, 2, "3");
    EXPECT_EQ(dlg->m_data.count1, 3);
    EXPECT_EQ(dlg->m_data.count2, 2);
    EXPECT_EQ(dlg->m_data.line1.size(), 3u);
    dlg->ClickButton(IDOK);
    return dlg->GetModalResult();
  });
  CPolylinePairDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  SetModalHook(nullptr);
  // The file elsewhere is not read: the tool says so and starts from its defaults.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], "读取数据失败！");
  EXPECT_EQ(boxes[1], "多段线2通过数据检查！");
  EXPECT_EQ(boxes[2], "多段线2未通过数据检查！");
  EXPECT_EQ(ReadFile(victim), "keep me\n");
  EXPECT_EQ(ReadFile(work.File("default.tpl")),
            "2, 3, 0.0000100, 0\n0.000, -1.000\n10.000, 2.000\n0.000, 0.000\n10.000, 1.000\n0.000, 0.000\n");
  CPolylinePairData back;
  ASSERT_EQ(back.Load(work.File("default.tpl").c_str()), 1);
  EXPECT_FLOAT_EQ(back.line2[1].y, 2.0f);
  EXPECT_FLOAT_EQ(back.line1[1].y, 1.0f);
  EXPECT_EQ(back.count1, 3);
}

TEST_F(PositionTool, PairToolPicksPointsOntoTheNearerPolyline) {
  slope_position::PointList line2, line1, imported2, imported1;
  size_t entities = 0;
  SetModalHook([&](CDialog& dlg) {
    auto* d = dynamic_cast<CPolylinePairDlg*>(&dlg);
    if (!d) return static_cast<int>(IDCANCEL);
    for (DxfEntity* e = d->m_Preview.m_pHead; e; e = e->m_pNext) entities += e->m_nType == DXF_POLYLINE;
    d->m_Pane.m_Coor = CDtCoor(-1, 5, 10);  // 1 pixel = 0.1 m
    d->m_data.snap = 1;
    auto click = [&](float x, float y) {
      d->m_Pane.m_ptMouse = d->m_Pane.m_Coor.FPtoDP(x, y);
      d->SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0);
    };
    // Line 2 runs (0, -1)-(10, 0), line 1 (0, 0)-(10, 1): a click near line 1 lands on it.
    d->SendMessage(WM_PICK_MODE, 2 * 65536 + 2, kPickLine2);
    click(5, 0.45f);
    d->SendMessage(WM_PICK_MODE, 1 * 65536 + 2, kPickLine1);
    click(3, 3);  // beyond the snap: taken as clicked
    line2 = d->m_data.line2, line1 = d->m_data.line1;
    // A drawing's first line or polyline becomes polyline 2, the second polyline 1.
    CBase_SGT c;
    c.New_MemDxf();
    c.Write_Tables();
    c.Draw_Circle(1, 1, 1);
    c.Draw_Line(0, -1, 10, -0.5f);
    c.Draw_Text(0, 0, 1, 0, "层");
    const float xs[3] = {0, 5, 10}, ys[3] = {0, 1, 2};
    c.Draw_Pline(3, xs, ys, 0, 0);
    const std::string dxf = work.File("two lines.dxf");
    EXPECT_TRUE(c.Write_MemDxf_To_File(dxf.c_str()));
    ModalHook outer = SetModalHook([&](CDialog& f) {
      auto* file = dynamic_cast<CFileDialog*>(&f);
      if (!file) return static_cast<int>(IDCANCEL);
      file->SetPathName(dxf.c_str());
      return static_cast<int>(IDOK);
    });
    Choose(*d, CPolylinePairDlg::IDC_IMPORT);
    SetModalHook(outer);
    imported2 = d->m_data.line2, imported1 = d->m_data.line1;
    d->ClickButton(IDOK);
    return d->GetModalResult();
  });
  CPolylinePairDlg dlg;
  dlg.DoModal();
  SetModalHook(nullptr);
  EXPECT_EQ(entities, 2u) << "both polylines in the preview";
  ASSERT_EQ(line2.size(), 2u);
  EXPECT_NEAR(line2[1].y, line2[1].x / 10, 1e-5f) << "snapped onto line 1";
  EXPECT_NEAR(line2[1].x, 5, 0.1f);
  EXPECT_NEAR(line1[0].x, 3, 0.1f);
  EXPECT_NEAR(line1[0].y, 3, 0.1f);
  ASSERT_EQ(imported2.size(), 2u);
  EXPECT_FLOAT_EQ(imported2[1].y, -0.5f);
  ASSERT_EQ(imported1.size(), 3u);
  EXPECT_FLOAT_EQ(imported1[2].y, 2);
}

// One line in the drawing: polyline 1 stays empty, and nothing lies below nothing.
TEST_F(PositionTool, PairToolWithOneImportedLineFailsTheCheck) {
  CBase_SGT c;
  c.New_MemDxf();
  c.Write_Tables();
  c.Draw_Line(0, -1, 10, -0.5f);
  const std::string dxf = work.File("one line.dxf");
  ASSERT_TRUE(c.Write_MemDxf_To_File(dxf.c_str()));
  size_t line1 = 99;
  SetModalHook([&](CDialog& d) {
    if (auto* file = dynamic_cast<CFileDialog*>(&d)) {
      file->SetPathName(dxf.c_str());
      return static_cast<int>(IDOK);
    }
    auto* dlg = dynamic_cast<CPolylinePairDlg*>(&d);
    if (!dlg) return static_cast<int>(IDCANCEL);
    Choose(*dlg, CPolylinePairDlg::IDC_IMPORT);
    line1 = dlg->m_data.line1.size();
    dlg->ClickButton(CPolylinePairDlg::IDC_CALC);
    dlg->ClickButton(IDOK);
    return dlg->GetModalResult();
  });
  CPolylinePairDlg dlg;
  dlg.DoModal();
  SetModalHook(nullptr);
  EXPECT_EQ(line1, 0u);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "多段线2未通过数据检查！");
}

// The grids mark the line under test in cyan and pick a point from its y cell;
// button 1186 shows the points the check tests and hides them again; the
// pointer's cross and coordinates show where a click would snap, and there is
// no snap while either polyline has no segment.
TEST_F(PositionTool, PairToolShowsItsTestPointsAndWhereAClickSnaps) {
  struct Cell {
    const char* grid;
    CETCell* cell;
    bool cyan;
    int button;
  };
  std::vector<std::string> cellFaults;
  std::vector<slope_position::CFPoint> markers;
  bool greenAtMarker = false, hiddenAgain = false, crossOnLine1 = false, plainAfterImport = false, pointerOnCross = false;
  std::string label;
  slope_position::CFPoint placed;
  CBase_SGT one;
  one.New_MemDxf();
  one.Write_Tables();
  one.Draw_Line(0, -1, 10, -0.5f);
  const std::string dxf = work.File("one line.dxf");
  ASSERT_TRUE(one.Write_MemDxf_To_File(dxf.c_str()));
  SetModalHook([&](CDialog& dlg) {
    if (auto* file = dynamic_cast<CFileDialog*>(&dlg)) {
      file->SetPathName(dxf.c_str());
      return static_cast<int>(IDOK);
    }
    auto* d = dynamic_cast<CPolylinePairDlg*>(&dlg);
    if (!d) return static_cast<int>(IDCANCEL);
    const Cell cells[] = {{"count 2", d->m_Count2.GetCell(1, 2), true, 0},
                          {"line 2 x", d->m_Line2.GetCell(1, 2), true, 0},
                          {"line 2 y", d->m_Line2.GetCell(2, 3), true, kPickLine2},
                          {"count 1", d->m_Count1.GetCell(1, 2), false, 0},
                          {"line 1 y", d->m_Line1.GetCell(1, 3), false, kPickLine1}};
    for (const Cell& c : cells) {
      if (!c.cell) {
        cellFaults.push_back(std::string(c.grid) + ": no cell");
        continue;
      }
      const bool cyan = c.cell->HasBkColor() && c.cell->GetBkColor() == 0xFFFF00;
      if (cyan != c.cyan) cellFaults.push_back(std::string(c.grid) + ": colour");
      if (c.cell->GetButtonCode() != c.button) cellFaults.push_back(std::string(c.grid) + ": button");
    }
    // Polyline 2 crosses polyline 1 (0, 0)-(10, 1) at x = 5.
    d->m_data.line2 = {{0, -1, 0}, {10, 2, 0}};
    d->m_Pane.m_Coor = CDtCoor(-1, 5, 10);  // 1 pixel = 0.1 m
    d->ClickButton(CPolylinePairDlg::IDC_TESTPOINTS);
    if (d->m_Pane.m_bMarkers) markers = d->m_Pane.m_aMarkers;
    {
      QImage image(200, 150, QImage::Format_RGB32);
      image.fill(Qt::black);
      CDC dc(&image);
      d->m_Pane.OnDraw(&dc);
      const CPoint at = d->m_Pane.m_Coor.FPtoDP(2.5f, -0.25f);
      greenAtMarker = image.pixelColor(at.x + 2, at.y + 2) == QColor(0, 255, 0);
    }
    d->ClickButton(CPolylinePairDlg::IDC_TESTPOINTS);
    hiddenAgain = !d->m_Pane.m_bMarkers;
    d->m_Pane.m_Coor = CDtCoor(-1, 5, 10);  // painting fitted the view to the image
    d->m_data.snap = 1;
    d->SendMessage(WM_PICK_MODE, 1 * 65536 + 3, kPickLine1);
    d->m_Pane.m_ptMouse = d->m_Pane.m_Coor.FPtoDP(8, 0.9f);  // 0.1 m from polyline 1, 0.48 m from 2
    d->SendMessage(WM_DXFWND_MOUSE, DXFWND_MOUSEMOVE, 0);
    crossOnLine1 = d->m_Pane.m_bCross &&
                   std::abs(d->m_Pane.m_ptCross.y - d->m_Pane.m_Coor.FPtoDP(8, 0.8f).y) <= 2;
    label = S(d->m_Pane.m_strLabel);
    pointerOnCross = d->m_Pane.m_ptMouse == d->m_Pane.m_ptCross && d->m_Pane.m_ptLabel == d->m_Pane.m_ptCross &&
                     d->m_Pane.m_aBand.size() == 2 && d->m_Pane.m_aBand[0] == d->m_Pane.m_ptCross;
    d->SendMessage(WM_DXFWND_MOUSE, DXFWND_RBUTTONDOWN, 0);
    // One imported line leaves polyline 1 without a segment: a click is taken as made.
    Choose(*d, CPolylinePairDlg::IDC_IMPORT);
    d->SendMessage(WM_PICK_MODE, 1 * 65536 + 3, kPickLine2);
    d->m_Pane.m_ptMouse = d->m_Pane.m_Coor.FPtoDP(5, -0.6f);
    d->SendMessage(WM_DXFWND_MOUSE, DXFWND_MOUSEMOVE, 0);
    plainAfterImport = !d->m_Pane.m_bCross;
    d->SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0);
    placed = d->m_data.line2[0];
    d->ClickButton(IDOK);
    return d->GetModalResult();
  });
  CPolylinePairDlg dlg;
  dlg.DoModal();
  SetModalHook(nullptr);
  EXPECT_TRUE(cellFaults.empty()) << cellFaults.front();
  ASSERT_EQ(markers.size(), 4u) << "the two ends and the middles of the two pieces";
  EXPECT_FLOAT_EQ(markers[2].x, 2.5f);
  EXPECT_FLOAT_EQ(markers[3].x, 7.5f);
  EXPECT_TRUE(greenAtMarker);
  EXPECT_TRUE(hiddenAgain);
  EXPECT_TRUE(crossOnLine1) << "the cross stands on polyline 1";
  EXPECT_TRUE(pointerOnCross) << "the pointer, its label and the band's point jump to the snap";
  float lx = 0, ly = 0;
  ASSERT_EQ(std::sscanf(label.c_str(), "%f, %f", &lx, &ly), 2) << label;
  EXPECT_NEAR(ly, lx / 10, 1e-3f) << "the coordinates of the snap on polyline 1: " << label;
  EXPECT_TRUE(plainAfterImport);
  EXPECT_NEAR(placed.x, 5, 0.1f);
  EXPECT_NEAR(placed.y, -0.6f, 0.1f) << "taken as clicked, not snapped onto polyline 2";
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/slipcal-papp-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// Both tools keep their file commands on one menu bar, not among the buttons,
// and Esc reaches a cancel button that is never shown.
TEST_F(PositionTool, FileCommandsAreOnTheMenuBar) {
  const std::vector<std::pair<std::string, UINT>> entries = {
      {"新建(&N)", 8}, {"打开(&O)", 6}, {"保存(&S)", 5}, {"另存为", 7}, {"导入DXF", 4}};
  auto check = [&](CDialog& d, const char* name) {
    QMenuBar* bar = d.GetMenuBar();
    ASSERT_NE(bar, nullptr) << name;
    const QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), static_cast<int>(entries.size())) << name;
    for (size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(actions[int(i)]->text().toStdString(), entries[i].first) << name;
      EXPECT_EQ(actions[int(i)]->data().toUInt(), entries[i].second) << name;
      EXPECT_EQ(d.GetDlgItem(static_cast<int>(entries[i].second)), nullptr) << name << " " << entries[i].first;
    }
    CWnd* cancel = d.GetDlgItem(IDCANCEL);
    ASSERT_NE(cancel, nullptr) << name;
    EXPECT_TRUE(cancel->m_hWnd->isHidden()) << name;
    // "保存(&S)" writes the current file.
    std::remove(work.File(std::string("default.") + (std::string(name) == "point" ? "papp" : "tpl")).c_str());
    Choose(d, 5);
    EXPECT_TRUE(fs::exists(work.File(std::string("default.") + (std::string(name) == "point" ? "papp" : "tpl"))))
        << name;
    d.ClickButton(IDOK);
  };
  // The point grids' title row is two lines high.
  Run([&](CPointPolylineDlg& d) {
    EXPECT_EQ(d.m_Line.m_nTitleHeight, 35);
    check(d, "point");
  });
  SetModalHook([&](CDialog& d) {
    if (auto* pair = dynamic_cast<CPolylinePairDlg*>(&d)) {
      EXPECT_EQ(pair->m_Line2.m_nTitleHeight, 35);
      EXPECT_EQ(pair->m_Line1.m_nTitleHeight, 35);
      check(*pair, "pair");
    }
    return d.IsEnded() ? d.GetModalResult() : -1;
  });
  CPolylinePairDlg pair;
  EXPECT_EQ(static_cast<int>(pair.DoModal()), IDOK);
  SetModalHook(nullptr);
}

// Esc during a pick ends the pick, unlocks the grids and leaves the tool open;
// a later click in the drawing then moves nothing.
TEST_F(PositionTool, CancelEndsAPickAndKeepsTheToolOpen) {
  auto click = [](CDxfWnd& pane, float x, float y) {
    pane.m_ptMouse = pane.m_Coor.FPtoDP(x, y);
    pane.GetParent()->SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0);
  };
  Run([&](CPointPolylineDlg& d) {
    d.m_Pane.m_Coor = CDtCoor(0, 10, 10);
    d.ClickButton(CPointPolylineDlg::IDC_LOCATE);
    ASSERT_EQ(d.m_Line.GetTableState(), 2);
    d.m_Pane.m_ptMouse = d.m_Pane.m_Coor.FPtoDP(3, 4);
    d.SendMessage(WM_DXFWND_MOUSE, DXFWND_MOUSEMOVE, 0);
    ASSERT_EQ(d.m_Pane.m_bCross, 1);
    d.OnCancel();
    EXPECT_EQ(d.m_bPicking, 0);
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(d.m_Line.GetTableState(), 1);
    EXPECT_TRUE(!d.m_Pane.m_bCross && d.m_Pane.m_strLabel.IsEmpty()) << "no pointer mark is left over the drawing";
    click(d.m_Pane, 3, 4);
    EXPECT_FLOAT_EQ(d.m_data.point.x, 5.0f) << "the point stays where it was";
    d.ClickButton(IDOK);
  });
  SetModalHook([&](CDialog& f) {
    auto* d = dynamic_cast<CPolylinePairDlg*>(&f);
    if (!d) return static_cast<int>(IDCANCEL);
    d->m_Pane.m_Coor = CDtCoor(0, 10, 10);
    d->SendMessage(WM_PICK_MODE, 2 * 65536 + 3, kPickLine2);
    EXPECT_EQ(d->m_Line2.GetTableState(), 2);
    d->m_Pane.m_ptMouse = d->m_Pane.m_Coor.FPtoDP(3, 4);
    d->SendMessage(WM_DXFWND_MOUSE, DXFWND_MOUSEMOVE, 0);
    d->OnCancel();
    EXPECT_EQ(d->m_bPicking, 0);
    EXPECT_FALSE(d->IsEnded());
    EXPECT_EQ(d->m_Line2.GetTableState(), 1);
    EXPECT_TRUE(d->m_Pane.m_aBand.empty() && d->m_Pane.m_strLabel.IsEmpty()) << "no rubber band is left";
    click(d->m_Pane, 3, 4);
    EXPECT_FLOAT_EQ(d->m_data.line2[1].x, 10.0f);
    d->ClickButton(IDOK);
    return d->IsEnded() ? d->GetModalResult() : -1;
  });
  CPolylinePairDlg pair;
  EXPECT_EQ(static_cast<int>(pair.DoModal()), IDOK);
  SetModalHook(nullptr);
}

// While a pick waits, every grid of a tool stays closed to edits, also when an
// edit elsewhere builds the grids again; they open when the pick ends.
TEST_F(PositionTool, GridsStayLockedThroughARebuildDuringAPick) {
  auto states = [](std::initializer_list<CEasyTableWnd*> grids) {
    std::string s;
    for (CEasyTableWnd* g : grids) s += std::to_string(g->GetTableState());
    return s;
  };
  std::vector<std::string> seen;
  Run([&](CPointPolylineDlg& d) {
    const auto grids = {static_cast<CEasyTableWnd*>(&d.m_Point), static_cast<CEasyTableWnd*>(&d.m_Count),
                        static_cast<CEasyTableWnd*>(&d.m_Line), static_cast<CEasyTableWnd*>(&d.m_Settings)};
    d.ClickButton(CPointPolylineDlg::IDC_LOCATE);
    d.SendMessage(WM_INPUT_CHANGED, 0, 0);
    seen.push_back(states(grids));
    d.SendMessage(WM_DXFWND_MOUSE, DXFWND_RBUTTONDOWN, 0);
    seen.push_back(states(grids));
    d.ClickButton(IDOK);
  });
  RunPair([&](CPolylinePairDlg& d) {
    const auto grids = {static_cast<CEasyTableWnd*>(&d.m_Count2), static_cast<CEasyTableWnd*>(&d.m_Line2),
                        static_cast<CEasyTableWnd*>(&d.m_Count1), static_cast<CEasyTableWnd*>(&d.m_Line1),
                        static_cast<CEasyTableWnd*>(&d.m_Settings)};
    d.SendMessage(WM_PICK_MODE, 2 * 65536 + 3, kPickLine1);
    d.SendMessage(WM_INPUT_CHANGED, 0, 0);
    seen.push_back(states(grids));
    d.SendMessage(WM_DXFWND_MOUSE, DXFWND_RBUTTONDOWN, 0);
    seen.push_back(states(grids));
    d.ClickButton(IDOK);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"2222", "1111", "22222", "11111"}));
}

// Button 1186 of the point tool is there exactly while the point stands at the
// unlock point (within 0.001 in x, y and z); pressed, it marks the polyline's
// turning points with green crosses.
TEST_F(PositionTool, TurningPointButtonOnlyAtTheUnlockPoint) {
  const float ux = CPointPolylineDlg::kUnlockX, uy = CPointPolylineDlg::kUnlockY;
  const struct {
    float x, y, z;
    bool shown;
  } rows[] = {{ux, uy, 0, true},          {ux + 0.0009f, uy - 0.0009f, 0, true}, {ux + 0.002f, uy, 0, false},
              {ux, uy - 0.002f, 0, false}, {ux, uy, 0.002f, false},               {5, 2, 0, false}};
  for (const auto& row : rows) {
    CPointPolylineData data;
    data.point = {row.x, row.y, 0};
    // A polyline that turns back in x at its second point.
    data.line = {{0, 0, 0}, {6, 1, 0}, {4, 2, 0}, {10, 3, 0}};
    ASSERT_EQ(data.Save(work.File("default.papp").c_str()), 1);
    WriteFile(work.File("pappconfig.ini"), work.File("default.papp"));
    bool visible = false, markersBefore = true;
    slope_position::PointList markers;
    Run([&](CPointPolylineDlg& d) {
      d.m_data.point = {row.x, row.y, row.z};
      d.UnlockTest();
      CWnd* b = d.GetDlgItem(CPointPolylineDlg::IDC_MARKERS);
      ASSERT_NE(b, nullptr);
      visible = !b->m_hWnd->isHidden();
      markersBefore = d.m_Pane.m_bMarkers;
      if (visible) {
        d.ClickButton(CPointPolylineDlg::IDC_MARKERS);
        if (d.m_Pane.m_bMarkers) markers = d.m_Pane.m_aMarkers;
      }
      d.ClickButton(IDOK);
    });
    EXPECT_EQ(visible, row.shown) << row.x << ", " << row.y << ", " << row.z;
    EXPECT_EQ(markersBefore, row.shown) << "the markers follow the button";
    if (row.shown) {
      ASSERT_FALSE(markers.empty());
      EXPECT_FLOAT_EQ(markers[0].x, 6.0f);
    }
  }
}

// Every file the tool takes is checked against the unlock point as the opening
// checks it: a file opened with the point there shows button 1186 and its
// markers, a new file (the point back at its default) hides them; "定位" is
// off exactly while a pick waits.
TEST_F(PositionTool, OpenAndNewTellWhetherThePointIsTheUnlockPoint) {
  CPointPolylineData unlock;
  unlock.point = {CPointPolylineDlg::kUnlockX, CPointPolylineDlg::kUnlockY, 0};
  unlock.line = {{0, 0, 0}, {6, 1, 0}, {4, 2, 0}};
  ASSERT_EQ(unlock.Save(work.File("unlock.papp").c_str()), 1);
  std::string chosen;
  struct Seen {
    bool button, markers, locate;
  };
  std::vector<Seen> seen;
  SetModalHook([&](CDialog& f) {
    if (auto* file = dynamic_cast<CFileDialog*>(&f)) {
      file->SetPathName(chosen.c_str());
      return static_cast<int>(IDOK);
    }
    auto* d = dynamic_cast<CPointPolylineDlg*>(&f);
    if (!d) return static_cast<int>(IDCANCEL);
    auto look = [&] {
      seen.push_back({!d->GetDlgItem(CPointPolylineDlg::IDC_MARKERS)->m_hWnd->isHidden(), d->m_Pane.m_bMarkers != 0,
                      d->GetDlgItem(CPointPolylineDlg::IDC_LOCATE)->IsWindowEnabled() != 0});
    };
    look();
    chosen = work.File("unlock.papp");
    Choose(*d, CPointPolylineDlg::IDC_OPEN);
    look();
    d->ClickButton(CPointPolylineDlg::IDC_LOCATE);
    look();
    d->EndPick();
    look();
    chosen = work.File("fresh.papp");
    Choose(*d, CPointPolylineDlg::IDC_NEW);
    look();
    d->ClickButton(IDOK);
    return d->GetModalResult();
  });
  CPointPolylineDlg dlg;
  dlg.DoModal();
  SetModalHook(nullptr);
  ASSERT_EQ(seen.size(), 5u);
  const bool expected[5][3] = {
      {false, false, true}, {true, true, true}, {true, true, false}, {true, true, true}, {false, false, true}};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].button, expected[i][0]) << i;
    EXPECT_EQ(seen[i].markers, expected[i][1]) << i;
    EXPECT_EQ(seen[i].locate, expected[i][2]) << i;
  }
}

// The point is no part of the drawing: the pane marks it with a white cross
// after each of its messages, pick or not; and a remembered data file is not
// named in the path box at opening.
TEST_F(PositionTool, PointIsMarkedOverTheDrawingAndARememberedPathIsNotShown) {
  CPointPolylineData data;
  ASSERT_EQ(data.Save(work.File("mine.papp").c_str()), 1);
  WriteFile(work.File("pappconfig.ini"), work.File("mine.papp"));
  int entities = -1, marked = 0;
  bool white = false;
  CPoint at;
  std::string path = "?";
  Run([&](CPointPolylineDlg& d) {
    CString text;
    d.GetDlgItemText(CPointPolylineDlg::IDC_PATH, text);
    path = S(text);
    entities = 0;
    for (const DxfEntity* e = d.m_Preview.m_pHead; e; e = e->m_pNext) ++entities;
    marked = d.m_Pane.m_bMark;  // from the opening on, no pointer needed
    d.m_Pane.m_Coor = CDtCoor(0, 10, 10);
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::black);
    CDC dc(&image);
    d.m_Pane.m_Coor = CDtCoor(0, 10, 10);
    d.m_Pane.OnDraw(&dc);
    at = d.m_Pane.m_Coor.FPtoDP(5, 2);
    white = image.pixelColor(at.x + 2, at.y + 2) == QColor(255, 255, 255);
    d.ClickButton(IDOK);
  });
  EXPECT_EQ(path, "");
  EXPECT_EQ(entities, 1) << "only the polyline is drawn";
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(white) << "a white cross at the point (" << at.x << ", " << at.y << ")";
}

namespace {
// The vertices of the first polyline of a drawing.
std::vector<float> DrawnXs(const DXF& drawing) {
  std::vector<float> xs;
  for (const DxfEntity* e = drawing.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE) {
      for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) xs.push_back(v.x);
      break;
    }
  return xs;
}
}  // namespace

// Opening a file or starting a new one shows its polyline in the drawing at
// once, in both tools.
TEST_F(PositionTool, OpenAndNewRedrawThePolyline) {
  CPointPolylineData point;
  point.line = {{0, 0, 0}, {20, 5, 0}, {30, 5, 0}};
  ASSERT_EQ(point.Save(work.File("other.papp").c_str()), 1);
  CPolylinePairData pair;
  pair.line2 = {{0, -1, 0}, {20, 4, 0}, {30, 4, 0}};
  ASSERT_EQ(pair.Save(work.File("other.tpl").c_str()), 1);
  std::string chosen;
  auto withFiles = [&](CDialog& f) {
    if (auto* file = dynamic_cast<CFileDialog*>(&f)) {
      file->SetPathName(chosen.c_str());
      return static_cast<int>(IDOK);
    }
    return -2;
  };
  std::vector<float> opened, renewed, openedPair, renewedPair;
  SetModalHook([&](CDialog& f) {
    const int r = withFiles(f);
    if (r != -2) return r;
    auto* d = dynamic_cast<CPointPolylineDlg*>(&f);
    if (!d) return static_cast<int>(IDCANCEL);
    chosen = work.File("other.papp");
    Choose(*d, CPointPolylineDlg::IDC_OPEN);
    opened = DrawnXs(d->m_Preview);
    chosen = work.File("fresh.papp");
    Choose(*d, CPointPolylineDlg::IDC_NEW);
    renewed = DrawnXs(d->m_Preview);
    d->ClickButton(IDOK);
    return d->GetModalResult();
  });
  CPointPolylineDlg dlg;
  dlg.DoModal();
  SetModalHook([&](CDialog& f) {
    const int r = withFiles(f);
    if (r != -2) return r;
    auto* d = dynamic_cast<CPolylinePairDlg*>(&f);
    if (!d) return static_cast<int>(IDCANCEL);
    chosen = work.File("other.tpl");
    Choose(*d, CPolylinePairDlg::IDC_OPEN);
    openedPair = DrawnXs(d->m_Preview);
    chosen = work.File("fresh.tpl");
    Choose(*d, CPolylinePairDlg::IDC_NEW);
    renewedPair = DrawnXs(d->m_Preview);
    d->ClickButton(IDOK);
    return d->GetModalResult();
  });
  CPolylinePairDlg pairDlg;
  pairDlg.DoModal();
  SetModalHook(nullptr);
  EXPECT_EQ(opened, (std::vector<float>{0, 20, 30}));
  EXPECT_EQ(renewed, (std::vector<float>{0, 10}));
  EXPECT_EQ(openedPair, (std::vector<float>{0, 20, 30}));
  EXPECT_EQ(renewedPair, (std::vector<float>{0, 10}));
}

// A remembered data file that is gone is told at opening; the tool starts
// from its defaults.
TEST_F(PositionTool, RememberedFileThatIsGoneIsToldAtOpening) {
  WriteFile(work.File("pappconfig.ini"), work.File("gone.papp"));
  WriteFile(work.File("tplconfig.ini"), work.File("gone.tpl"));
  float x = 0;
  Run([&](CPointPolylineDlg& d) {
    x = d.m_data.point.x;
    d.ClickButton(IDOK);
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "读取数据失败！");
  EXPECT_FLOAT_EQ(x, 5.0f);
  size_t points = 0;
  RunPair([&](CPolylinePairDlg& d) {
    points = d.m_data.line2.size();
    d.ClickButton(IDOK);
  });
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], "读取数据失败！");
  EXPECT_EQ(points, 2u);
}

// A project folder copied from a system that ignores the case of file names:
// the configuration found under other capitals is the one read, in both tools.
TEST_F(PositionTool, AConfigurationInOtherCapitalsNamesTheFileRead) {
  WriteFile(work.File("PappConfig.ini"), work.File("mine.papp"));
  WriteFile(work.File("mine.papp"), "7.000, 3.000, 2, 0.0000100, 0\n0.000, 0.000\n10.000, 1.000\n");
  WriteFile(work.File("TPLCONFIG.INI"), work.File("mine.tpl"));
  WriteFile(work.File("mine.tpl"), "2, 2, 0.0000100, 0\n0.000, -2.000\n10.000, 0.000\n0.000, 0.000\n10.000, 1.000\n");
  float x = 0, y2 = 0;
  std::string pointPath, pairPath;
  Run([&](CPointPolylineDlg& d) {
    x = d.m_data.point.x;
    pointPath = d.m_strPath;
    d.ClickButton(IDOK);
  });
  RunPair([&](CPolylinePairDlg& d) {
    y2 = d.m_data.line2.empty() ? 0 : d.m_data.line2[0].y;
    pairPath = d.m_strPath;
    d.ClickButton(IDOK);
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  EXPECT_EQ(pointPath, work.File("mine.papp"));
  EXPECT_FLOAT_EQ(x, 7.0f);
  EXPECT_EQ(pairPath, work.File("mine.tpl"));
  EXPECT_FLOAT_EQ(y2, -2.0f);
}

// A file taken as current later is named in that same configuration: the
// folder never ends with two of them, one under each spelling. In both tools.
TEST_F(PositionTool, AConfigurationInOtherCapitalsIsTheOneWritten) {
  WriteFile(work.File("PappConfig.ini"), work.File("mine.papp"));
  WriteFile(work.File("mine.papp"), "7.000, 3.000, 2, 0.0000100, 0\n0.000, 0.000\n10.000, 1.000\n");
  WriteFile(work.File("other.papp"), "1.000, 2.000, 2, 0.0000100, 0\n0.000, 0.000\n10.000, 0.000\n");
  WriteFile(work.File("TPLCONFIG.INI"), work.File("mine.tpl"));
  WriteFile(work.File("mine.tpl"), "2, 2, 0.0000100, 0\n0.000, -2.000\n10.000, 0.000\n0.000, 0.000\n10.000, 1.000\n");
  const std::string other = work.File("other.papp"), fresh = work.File("fresh.tpl");
  std::string chosen = other;
  SetModalHook([&](CDialog& f) {
    if (auto* file = dynamic_cast<CFileDialog*>(&f)) {
      file->SetPathName(chosen.c_str());
      return static_cast<int>(IDOK);
    }
    if (auto* d = dynamic_cast<CPointPolylineDlg*>(&f)) {
      Choose(*d, CPointPolylineDlg::IDC_OPEN);
      d->ClickButton(IDOK);
      return d->GetModalResult();
    }
    if (auto* d = dynamic_cast<CPolylinePairDlg*>(&f)) {
      Choose(*d, CPolylinePairDlg::IDC_NEW);
      d->ClickButton(IDOK);
      return d->GetModalResult();
    }
    return static_cast<int>(IDCANCEL);
  });
  {
    CPointPolylineDlg point;
    point.DoModal();
  }
  chosen = fresh;
  {
    CPolylinePairDlg pair;
    pair.DoModal();
  }
  SetModalHook(nullptr);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  EXPECT_EQ(ReadFile(work.File("PappConfig.ini")), other);
  EXPECT_FALSE(fs::exists(work.File("pappconfig.ini"))) << "a second configuration was written";
  EXPECT_EQ(ReadFile(work.File("TPLCONFIG.INI")), fresh);
  EXPECT_FALSE(fs::exists(work.File("tplconfig.ini"))) << "a second configuration was written";
}

// The data file the configuration names (or the default file, when it names
// none that may be taken), found under other capitals, is read at opening and
// written at close: no read failure, no second file. The path box keeps the
// name the configuration gives. In both tools.
TEST_F(PositionTool, ADataFileInOtherCapitalsIsTheOneReadAndWritten) {
  WriteFile(work.File("DEFAULT.PAPP"), "7.000, 3.000, 2, 0.0000100, 0\n0.000, 0.000\n10.000, 1.000\n");
  for (const std::string& named : {work.File("default.papp"), std::string("notes.txt")}) {
    WriteFile(work.File("pappconfig.ini"), named);
    float x = 0;
    std::string saved;
    Run([&](CPointPolylineDlg& d) {
      x = d.m_data.point.x;
      Choose(d, CPointPolylineDlg::IDC_SAVE);
      CString text;
      d.GetDlgItemText(CPointPolylineDlg::IDC_PATH, text);
      saved = S(text);
      d.ClickButton(IDOK);
    });
    EXPECT_FLOAT_EQ(x, 7.0f) << named;
    EXPECT_EQ(saved, work.File("default.papp")) << named << ": 保存 shows the current path";
  }
  WriteFile(work.File("tplconfig.ini"), work.File("default.tpl"));
  WriteFile(work.File("Default.TPL"), "2, 2, 0.0000100, 0\n0.000, -2.000\n10.000, 0.000\n0.000, 0.000\n10.000, 1.000\n");
  float y2 = 0;
  std::string shown;
  RunPair([&](CPolylinePairDlg& d) {
    y2 = d.m_data.line2.empty() ? 0 : d.m_data.line2[0].y;
    CString text;
    d.GetDlgItemText(CPolylinePairDlg::IDC_PATH, text);
    shown = S(text);
    d.ClickButton(IDOK);
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  EXPECT_FLOAT_EQ(y2, -2.0f);
  EXPECT_EQ(shown, work.File("default.tpl")) << "the path box shows the path the configuration gives";
  EXPECT_FALSE(fs::exists(work.File("default.papp"))) << "a second data file was written";
  EXPECT_FALSE(fs::exists(work.File("default.tpl"))) << "a second data file was written";
  EXPECT_EQ(ReadFile(work.File("DEFAULT.PAPP")), "7.000, 3.000, 2, 0.0000100, 0\n0.000, 0.000\n10.000, 1.000\n");
}

// The pane shows its polyline whole from the opening on, and again after an
// edit moves a point beyond the view; a zoom of the engineer's own holds
// through the next edit. In both tools.
TEST_F(PositionTool, ThePaneShowsThePolylineWholeUntilTheEngineerZooms) {
  std::vector<std::string> faults;
  const auto look = [&](const char* tool, CPositionPane& pane, CEasyTableWnd& grid,
                        const slope_position::PointList& line) {
    const auto paint = [&pane] { pane.m_hWnd->grab(); };
    const auto whole = [&](const char* when) {
      CRect client;
      pane.GetClientRect(&client);
      for (const slope_position::CFPoint& p : line)
        if (!client.PtInRect(pane.m_Coor.FPtoDP(p.x, p.y)))
          faults.push_back(std::string(tool) + ", " + when + ": (" + std::to_string(p.x) + ", " +
                           std::to_string(p.y) + ") outside the pane");
    };
    paint();
    whole("at opening");
    grid.DealChangeData(2, 2, "400");
    paint();
    whole("after an edit");
    pane.ZoomAt(2.0, CPoint(20, 20));
    const CDtCoor zoomed = pane.m_Coor;
    grid.DealChangeData(2, 2, "40");
    paint();
    if (!(pane.m_Coor == zoomed)) faults.push_back(std::string(tool) + ": the engineer's zoom was undone by an edit");
  };
  Run([&](CPointPolylineDlg& d) {
    look("point tool", d.m_Pane, d.m_Line, d.m_data.line);
    d.ClickButton(IDOK);
  });
  RunPair([&](CPolylinePairDlg& d) {
    look("pair tool", d.m_Pane, d.m_Line1, d.m_data.line1);
    d.ClickButton(IDOK);
  });
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// Moving to another row of a grid draws the polylines again from the data, in
// both tools.
TEST_F(PositionTool, ARowChangeRedrawsFromTheData) {
  std::vector<float> point, pair;
  Run([&](CPointPolylineDlg& d) {
    d.m_data.line[1].x = 7;
    d.SendMessage(WM_TABLE_ROW, 2, reinterpret_cast<LPARAM>(&d.m_Line));
    point = DrawnXs(d.m_Preview);
    d.ClickButton(IDOK);
  });
  RunPair([&](CPolylinePairDlg& d) {
    d.m_data.line2[1].x = 8;
    d.SendMessage(WM_TABLE_ROW, 2, reinterpret_cast<LPARAM>(&d.m_Line2));
    pair = DrawnXs(d.m_Preview);
    d.ClickButton(IDOK);
  });
  EXPECT_EQ(point, (std::vector<float>{0, 7}));
  EXPECT_EQ(pair, (std::vector<float>{0, 8})) << "polyline 2 is drawn first";
}

// A grid tells its tool after an edit that the data changed (the lists take
// their counts) and that the drawing is to be redrawn; the drawing follows the
// second. In both tools a typed coordinate is drawn, and the redraw alone draws
// the data as they stand.
TEST_F(PositionTool, AnEditIsDrawnThroughTheRedrawTheGridAsksFor) {
  struct Seen {
    std::vector<float> redrawn, typed;
    float kept = 0;
  } point, pair;
  auto edit = [](CDialog& d, CEasyTableWnd& grid, Seen& seen, const DXF& preview, float& x1,
                 const std::function<void()>& tamper) {
    suite_test::ShowForInput(d.m_hWnd);
    tamper();
    d.SendMessage(WM_INPUT_REDRAW, 0, 0);
    seen.redrawn = DrawnXs(preview);
    const CRect rc = grid.GetHangLieRect(2, 2);
    suite_test::ClickThroughWindow(grid.m_hWnd, QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
    suite_test::TypeThroughWindow(d.m_hWnd->windowHandle(), "7");
    seen.typed = DrawnXs(preview);
    seen.kept = x1;
    d.ClickButton(IDOK);
  };
  Run([&](CPointPolylineDlg& d) {
    edit(d, d.m_Line, point, d.m_Preview, d.m_data.line[1].x, [&] { d.m_data.line[1].x = 6; });
  });
  SetModalHook([&](CDialog& f) {
    auto* d = dynamic_cast<CPolylinePairDlg*>(&f);
    if (!d) return static_cast<int>(IDCANCEL);
    edit(*d, d->m_Line2, pair, d->m_Preview, d->m_data.line2[1].x, [&] { d->m_data.line2[1].x = 6; });
    return d->GetModalResult();
  });
  CPolylinePairDlg dlg;
  dlg.DoModal();
  SetModalHook(nullptr);
  for (const auto& [name, seen] : {std::pair<const char*, Seen&>{"point tool", point}, {"pair tool", pair}}) {
    EXPECT_EQ(seen.redrawn, (std::vector<float>{0, 6})) << name << ": the redraw message draws the data";
    EXPECT_FLOAT_EQ(seen.kept, 7.0f) << name;
    EXPECT_EQ(seen.typed, (std::vector<float>{0, 7})) << name << ": the typed x is drawn";
  }
}

// Where the pointer's label covers them, the point's white cross and the green
// markers stay drawn over it; the pair tool's rubber band runs over the label,
// the point tool's under it.
TEST_F(PositionTool, MarksLieOverThePointersLabelInEachToolsOrder) {
  struct Seen {
    bool whiteOnTop = false, greenOnTop = false, bandOnTop = false;
  } point, pair;
  const auto look = [](CPositionPane& pane, Seen& seen) {
    const auto paint = [&pane] {
      QImage image(300, 200, QImage::Format_RGB32);
      image.fill(Qt::black);
      CDC dc(&image);
      pane.OnDraw(&dc);
      return image;
    };
    paint();  // the view fits itself to the image first
    pane.ClearMarks();
    pane.m_bMark = 0, pane.m_bMarkers = 0;
    float x = 0, y = 0;
    pane.m_Coor.DPtoFP(CPoint(100, 100), x, y);
    pane.m_strLabel = "888.888, 888.888";
    pane.m_ptLabel = CPoint(90, 101);  // its box covers the pixels (90..180, 90..103)
    pane.m_bMark = 1, pane.m_markAt = {x, y, 0};
    seen.whiteOnTop = paint().pixelColor(102, 102) == QColor(255, 255, 255);
    pane.m_bMark = 0;
    pane.m_aMarkers = {{x, y, 0}}, pane.m_bMarkers = 1;
    seen.greenOnTop = paint().pixelColor(102, 102) == QColor(0, 255, 0);
    pane.m_bMarkers = 0;
    pane.m_aBand = {CPoint(60, 97), CPoint(220, 97)};
    seen.bandOnTop = paint().pixelColor(95, 97) == QColor(255, 0, 0);
  };
  Run([&](CPointPolylineDlg& d) {
    look(d.m_Pane, point);
    d.ClickButton(IDOK);
  });
  RunPair([&](CPolylinePairDlg& d) {
    look(d.m_Pane, pair);
    d.ClickButton(IDOK);
  });
  EXPECT_TRUE(point.whiteOnTop) << "the point's cross over the label";
  EXPECT_TRUE(point.greenOnTop) << "point tool: a marker over the label";
  EXPECT_FALSE(point.bandOnTop) << "point tool: the label over the band";
  EXPECT_TRUE(pair.greenOnTop) << "pair tool: a test point over the label";
  EXPECT_TRUE(pair.bandOnTop) << "pair tool: the band over the label";
}

// The count cells take 2 to 100 points and refuse the rest, in both tools; the
// point tool's x and y buttons turn the snap off where the settings grid shows it.
TEST_F(PositionTool, CountCellsKeepTwoToAHundredAndTheCoordinateButtonsShowTheSnapOff) {
  struct Typed {
    const char* text;
    int stored, count;
  };
  const Typed typed[] = {{"1", 0, 2}, {"101", 0, 2}, {"100", 1, 100}, {"2", 1, 2}};
  std::vector<std::string> faults;
  std::string afterX, afterY;
  // Each edit rebuilds the grid: its cell is looked up again every time.
  const auto type = [&](const char* tool, CEasyTableWnd& grid, const int& count,
                        const std::function<size_t()>& points, CDialog& d) {
    for (const Typed& t : typed) {
      CETCell* cell = grid.GetCell(1, 2);
      if (!cell) return faults.push_back(std::string(tool) + ": no count cell");
      const int stored = cell->SetText(t.text);
      d.SendMessage(WM_INPUT_CHANGED, 0, 0);
      if (stored != t.stored || count != t.count || points() != size_t(t.count))
        faults.push_back(std::string(tool) + " typed " + t.text + ": count " + std::to_string(count) + ", points " +
                         std::to_string(points()));
    }
  };
  Run([&](CPointPolylineDlg& d) {
    type("point tool", d.m_Count, d.m_data.count, [&] { return d.m_data.line.size(); }, d);
    for (auto [code, seen] : {std::pair{kPickX, &afterX}, std::pair{kPickY, &afterY}}) {
      d.m_data.snap = 1;
      d.m_Settings.UpdateTable();
      d.SendMessage(WM_PICK_MODE, 1 * 65536 + 2, code);
      if (CETCell* c = d.m_Settings.GetCell(1, 2)) *seen = S(c->GetText());
      d.SendMessage(WM_DXFWND_MOUSE, DXFWND_RBUTTONDOWN, 0);
    }
    d.ClickButton(IDOK);
  });
  RunPair([&](CPolylinePairDlg& d) {
    type("pair tool, polyline 2", d.m_Count2, d.m_data.count2, [&] { return d.m_data.line2.size(); }, d);
    type("pair tool, polyline 1", d.m_Count1, d.m_data.count1, [&] { return d.m_data.line1.size(); }, d);
    d.ClickButton(IDOK);
  });
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_EQ(afterX, "捕捉已关闭");
  EXPECT_EQ(afterY, "捕捉已关闭");
}

// The point tool's imported drawing, its text and circle with the polyline,
// stays in the pane through a pick that moves none of its points (the point
// placed, a pick ended by the right button); a polyline point placed redraws
// the polyline there.
TEST_F(PositionTool, AnImportedDrawingStaysUntilAPointOfItsPolylineMoves) {
  const std::string dxf = work.File("drawing.dxf");
  ASSERT_TRUE(WriteTextCircleAndPolyline(dxf));
  auto others = [](const DXF& drawing) {
    int n = 0;
    for (const DxfEntity* e = drawing.m_pHead; e; e = e->m_pNext) n += e->m_nType == DXF_TEXT || e->m_nType == DXF_CIRCLE;
    return n;
  };
  std::vector<int> point;
  std::vector<float> movedPoint;
  Run([&](CPointPolylineDlg& d) {
    d.m_Pane.m_Coor = CDtCoor(0, 10, 10);
    auto click = [&](float x, float y, int button) {
      d.m_Pane.m_ptMouse = d.m_Pane.m_Coor.FPtoDP(x, y);
      d.SendMessage(WM_DXFWND_MOUSE, button, 0);
    };
    ImportDrawing(d, dxf);
    point.push_back(others(d.m_Preview));
    d.ClickButton(CPointPolylineDlg::IDC_LOCATE);
    click(3, 4, DXFWND_LBUTTONDOWN);
    point.push_back(others(d.m_Preview));
    d.SendMessage(WM_PICK_MODE, 2 * 65536 + 2, kPickLine);
    click(5, 5, DXFWND_RBUTTONDOWN);
    point.push_back(others(d.m_Preview));
    d.SendMessage(WM_PICK_MODE, 2 * 65536 + 2, kPickLine);
    click(5, 5, DXFWND_LBUTTONDOWN);
    movedPoint = DrawnXs(d.m_Preview);
    d.ClickButton(IDOK);
  });
  EXPECT_EQ(point, (std::vector<int>{2, 2, 2})) << "imported, the point placed, a pick ended";
  ASSERT_EQ(movedPoint.size(), 3u);
  EXPECT_NEAR(movedPoint[1], 5, 0.1f) << "the moved point drawn where it went";
}

// The point tool takes the first line of a drawing, after its texts and
// circles, by its two ends, and no later polyline; a drawing with neither
// leaves the polyline without points: the test refuses it, and the file saved
// with no points opens again as it was left.
TEST_F(PositionTool, ADrawingGivesItsFirstLineOrNoPoints) {
  struct Case {
    bool withLines;
    size_t points;
    const char* told;
  } cases[] = {{true, 2, "点在线上("}, {false, 0, "数检失败！"}};
  for (const Case& c : cases) {
    CBase_SGT drawing;
    drawing.New_MemDxf();
    drawing.Write_Tables();
    drawing.Draw_Text(0, 0, 1, 0, "断面");
    drawing.Draw_Circle(3, 3, 1);
    if (c.withLines) {
      drawing.Draw_Line(1, 0, 9, 2);
      const float xs[3] = {0, 4, 9}, ys[3] = {5, 6, 5};
      drawing.Draw_Pline(3, xs, ys, 0, 0);
    }
    const std::string dxf = work.File("shapes.dxf");
    ASSERT_TRUE(drawing.Write_MemDxf_To_File(dxf.c_str()));
    slope_position::PointList taken;
    boxes.clear();
    Run([&](CPointPolylineDlg& d) {
      ImportDrawing(d, dxf);
      taken = d.m_data.line;
      EXPECT_EQ(d.m_data.count, static_cast<int>(taken.size()));
      d.ClickButton(CPointPolylineDlg::IDC_CALC);
      d.ClickButton(IDOK);
    });
    ASSERT_EQ(taken.size(), c.points) << c.withLines;
    if (c.points == 2) {
      EXPECT_FLOAT_EQ(taken[0].x, 1);
      EXPECT_FLOAT_EQ(taken[0].y, 0);
      EXPECT_FLOAT_EQ(taken[1].x, 9);
      EXPECT_FLOAT_EQ(taken[1].y, 2);
    }
    ASSERT_EQ(boxes.size(), 1u) << c.withLines;
    EXPECT_EQ(boxes[0].rfind(c.told, 0), 0u) << boxes[0];
  }
  EXPECT_EQ(ReadFile(work.File("default.papp")), "5.000, 2.000, 0, 0.0000100, 0\n");
  size_t reopened = 99;
  boxes.clear();
  Run([&](CPointPolylineDlg& d) {
    reopened = d.m_data.line.size();
    d.ClickButton(IDOK);
  });
  EXPECT_EQ(reopened, 0u);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}
