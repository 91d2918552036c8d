// The projection dialog driven as the engineer drives it: its buttons clicked
// through the window, its menu commands, the calculation book and drawing it
// writes, and the failures it must report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "stereo/DlgCPTY.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

namespace fs = std::filesystem;

// Shown by the dialog itself (the hook never shows the dialog's window).
bool Shown(CDialog& d, UINT id) { return !d.GetDlgItem(id)->m_hWnd->isHidden(); }
std::string S(const CString& s) { return s.GetString(); }

// The book's text as the engineer reads it: the Unicode escapes dropped and
// their GBK byte pairs decoded.
std::string BookText(const std::string& rtf) {
  std::string gbk;
  for (size_t at = 0; at < rtf.size(); ++at) {
    if (rtf.compare(at, 2, "\\u") == 0 && at + 2 < rtf.size() && (rtf[at + 2] == '-' || std::isdigit(rtf[at + 2]))) {
      at += 2;
      while (at + 1 < rtf.size() && (rtf[at + 1] == '-' || std::isdigit(rtf[at + 1]))) ++at;
    } else if (rtf.compare(at, 2, "\\'") == 0 && at + 3 < rtf.size()) {
      gbk += char(std::stoi(rtf.substr(at + 2, 2), nullptr, 16));
      at += 3;
    } else {
      gbk += rtf[at];
    }
  }
  return enc::GbkToUtf8(gbk);
}

// A wedge that slides out of the face: 060/50 and 120/50 under a face 090/70.
void SlidingWedge(CWedge_TYEXT& d) {
  d.m_nKind = 7;
  d.m_PlaneA = {60, 50, 0, 30, "A"};
  d.m_PlaneB = {120, 50, 0, 30, "B"};
  d.m_Face.fDipDir = 90;
  d.m_Face.fDip = 70;
  d.m_bHasTop = 1;
  d.m_Top.fDipDir = 90;
  d.m_Top.fDip = 5;
}

class StereoDialog : public ::testing::Test {
 protected:
  void SetUp() override { G_strWorkPath = (work.Folder() + "/").c_str(); }
  // Runs the dialog; act plays the engineer, and the dialog is cancelled when act left it open.
  // 1 for a cancel, 0 otherwise, as the entries answer.
  int Run(CWedge_TYEXT& d, const std::function<void(CDlgCPTY&)>& act) {
    suite_test::ModalScope scope([&](CDialog& dlg) {
      if (auto* file = dynamic_cast<CFileDialog*>(&dlg)) {
        if (fileAnswer.empty()) return int(IDCANCEL);
        file->SetPathName(fileAnswer.c_str());
        return int(IDOK);
      }
      auto& self = dynamic_cast<CDlgCPTY&>(dlg);
      act(self);
      stillOpen = !dlg.IsEnded();
      if (!dlg.IsEnded()) dlg.ClickButton(IDCANCEL);
      return dlg.GetModalResult();
    });
    CDlgCPTY dlg(&d);
    return dlg.DoModal() == IDCANCEL ? 1 : 0;
  }
  static void ClickThrough(CDlgCPTY& d, UINT id) {
    QWidget* w = d.GetDlgItem(id)->m_hWnd;
    suite_test::ShowForInput(d.m_hWnd);
    suite_test::ClickThroughWindow(w, w->rect().center());
  }

  suite_test::TempDir work{"stereo_dlg"};
  suite_test::BoxRecorder boxes{IDYES};
  std::string fileAnswer;
  bool stillOpen = false;
};

TEST_F(StereoDialog, CalculatesTheWedgeByTheButton) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  d.SetFileName("WEDGE1");
  EXPECT_EQ(Run(d, [](CDlgCPTY& dlg) { ClickThrough(dlg, CDlgCPTY::IDC_CALCULATE); }), 0);
  EXPECT_TRUE(fs::exists(work.File("WEDGE1_CPTY.DXF")));
  const std::string book = suite_test::ReadFile(work.File("WEDGE1_CPTY.RTF"));
  EXPECT_NE(book.find("Fs = 0.606"), std::string::npos);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(StereoDialog, StatisticsBookHoldsTheProjection) {
  CWedge_TYEXT d;
  d.m_nKind = 8;
  d.SetFileName("STAT");
  // A wedge drawing of an earlier run under the second drawing's name.
  suite_test::WriteFile(work.File(S(d.SecondDxf())), "an earlier wedge");
  EXPECT_EQ(Run(d, [](CDlgCPTY& dlg) { ClickThrough(dlg, CDlgCPTY::IDC_CALCULATE); }), 0);
  EXPECT_TRUE(fs::exists(work.File("STAT_CPTY.DXF")));
  EXPECT_NE(suite_test::ReadFile(work.File(S(d.SecondDxf()))), "an earlier wedge") << "written anew by the run";
  const std::string book = BookText(suite_test::ReadFile(work.File("STAT_CPTY.RTF")));
  // The heading, then the net itself and the second drawing: no figures of our own beside them.
  const size_t heading = book.find("    结构面统计结果：");
  ASSERT_NE(heading, std::string::npos);
  const size_t net = book.find("\\pict", heading);
  ASSERT_NE(net, std::string::npos);
  EXPECT_NE(book.find("\\pict", net + 1), std::string::npos) << "the second drawing follows the net";
  EXPECT_EQ(book.find("极点最大密度"), std::string::npos);
  EXPECT_EQ(book.find("结构面数目 ="), std::string::npos);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(StereoDialog, WithoutAWorkFolderNothingIsWritten) {
  G_strWorkPath = "";
  const fs::path here = fs::current_path();
  fs::current_path(work.Folder());
  CWedge_TYEXT d;
  SlidingWedge(d);
  d.SetFileName("LOOSE");
  EXPECT_EQ(Run(d, [](CDlgCPTY& dlg) { dlg.OnCalculate(); }), 1);
  fs::current_path(here);
  EXPECT_FALSE(fs::exists(work.File("LOOSE_CPTY.RTF")));
  EXPECT_FALSE(fs::exists(work.File("LOOSE_CPTY.DXF")));
  ASSERT_EQ(boxes.texts.size(), 1u);
}

TEST_F(StereoDialog, ReturnButtonCancelsAndTheMenuReturnKeepsTheDescription) {
  CWedge_TYEXT d;
  d.m_strDescription = "old";
  EXPECT_EQ(Run(d,
                [](CDlgCPTY& dlg) {
                  dlg.SetDlgItemText(CDlgCPTY::IDC_DESCRIPTION, "new");
                  ClickThrough(dlg, IDCANCEL);
                }),
            1);
  EXPECT_EQ(d.m_strDescription, "old");
  EXPECT_EQ(Run(d,
                [](CDlgCPTY& dlg) {
                  dlg.SetDlgItemText(CDlgCPTY::IDC_DESCRIPTION, "new");
                  suite_test::ChooseMenuEntry(dlg, CDlgCPTY::ID_RETURN);
                }),
            0);
  EXPECT_EQ(d.m_strDescription, "new");
}

TEST_F(StereoDialog, ConstructionKindsWriteNoBook) {
  for (int kind = 0; kind <= 6; ++kind) {
    CWedge_TYEXT d;
    d.m_nKind = kind;
    d.SetFileName("K");
    bool enabled = true;
    EXPECT_EQ(Run(d,
                  [&](CDlgCPTY& dlg) {
                    enabled = dlg.GetDlgItem(CDlgCPTY::IDC_CALCULATE)->IsWindowEnabled();
                    dlg.OnCalculate();
                  }),
              1)
        << kind;
    EXPECT_FALSE(enabled) << kind;
    EXPECT_FALSE(fs::exists(work.File("K_CPTY.RTF"))) << kind;
  }
}

// The dialog's own menu bar: the host's mode offers every command, the
// stand-alone mode only what makes sense without the rock slope program.
TEST_F(StereoDialog, TheMenuBarOffersTheCommandsOfItsMode) {
  const std::vector<std::string> host = {"读入数据文件", "数据存盘到文件", "查看计算图形结果", "查看计算报表结果", "计算", "",
                                         "将此例题加入模板库", "将简图拷贝到剪贴板", "返回"};
  const std::vector<std::string> alone = {"读入数据文件", "数据存盘到文件", "将简图拷贝到剪贴板", "返回"};
  for (int mode : {0, 1}) {
    CWedge_TYEXT d;
    d.m_nMode = mode;
    std::string head;
    std::vector<std::string> texts;
    bool calculateShown = true, barAboveControls = false;
    Run(d, [&](CDlgCPTY& dlg) {
      QMenuBar* bar = dlg.GetMenuBar();
      ASSERT_NE(bar, nullptr);
      ASSERT_EQ(bar->actions().size(), 1);
      head = bar->actions()[0]->text().toStdString();
      for (QAction* a : bar->actions()[0]->menu()->actions()) texts.push_back(a->text().toStdString());
      calculateShown = Shown(dlg, CDlgCPTY::IDC_CALCULATE);
      suite_test::ShowForInput(dlg.m_hWnd);
      barAboveControls = bar->geometry().bottom() < dlg.GetDlgItem(CDlgCPTY::IDC_PICTURE)->m_hWnd->geometry().top();
    });
    EXPECT_EQ(head, "辅助功能");
    EXPECT_EQ(texts, mode == 0 ? host : alone) << mode;
    EXPECT_EQ(calculateShown, mode == 0) << mode;
    EXPECT_TRUE(barAboveControls) << mode;
  }
}

// Chosen through the bar: "计算" calculates and "将简图拷贝到剪贴板" copies.
TEST_F(StereoDialog, MenuEntriesChosenThroughTheBarRunTheirCommands) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  d.SetFileName("MENU");
  EXPECT_EQ(Run(d, [](CDlgCPTY& dlg) { suite_test::ChooseMenuEntry(dlg, CDlgCPTY::IDC_CALCULATE); }), 0);
  EXPECT_NE(suite_test::ReadFile(work.File("MENU_CPTY.RTF")).find("Fs = 0.606"), std::string::npos);
  QApplication::clipboard()->clear();
  CWedge_TYEXT alone;
  SlidingWedge(alone);
  alone.m_nMode = 1;
  EXPECT_EQ(Run(alone, [](CDlgCPTY& dlg) { suite_test::ChooseMenuEntry(dlg, CDlgCPTY::ID_COPY); }), 1);
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

// Stand-alone, the wedge stands below the net only with the solid-scale
// diagram asked for, and is drawn only from two planes under a slope top.
TEST_F(StereoDialog, StandaloneWedgeWindowFollowsTheSolidScaleDiagram) {
  struct Case {
    int solid, count, top;
    bool shown, drawn;
  } cases[] = {{0, 2, 1, false, false}, {1, 2, 1, true, true}, {1, 3, 1, true, false}, {1, 2, 0, true, false}};
  for (const Case& c : cases) {
    CWedge_TYEXT d;
    SlidingWedge(d);
    d.m_nMode = 1;
    d.m_bSolidScale = c.solid;
    d.m_nProjCount = c.count;
    d.m_bHasTop = c.top;
    bool shown = false, drawn = false, netWhole = false;
    Run(d, [&](CDlgCPTY& dlg) {
      shown = !dlg.m_wedgeWnd.m_hWnd->isHidden() && !dlg.GetDlgItem(CDlgCPTY::IDC_SPLITTER)->m_hWnd->isHidden();
      drawn = dlg.WedgeDrawing() && dlg.WedgeDrawing()->GetEntityCount() > 0;
      const QRect net = dlg.m_projectionWnd.m_hWnd->parentWidget()->geometry();
      const QRect wedge = dlg.GetDlgItem(CDlgCPTY::IDC_WEDGE)->m_hWnd->geometry();
      netWhole = net.bottom() >= wedge.bottom() - 1;
    });
    EXPECT_EQ(shown, c.shown) << c.solid << c.count << c.top;
    EXPECT_EQ(drawn, c.drawn) << c.solid << c.count << c.top;
    EXPECT_EQ(netWhole, !c.shown) << c.solid << c.count << c.top;
  }
}

// Ticking "实体比例投影图" in the grid, through the window, opens the wedge below the net.
TEST_F(StereoDialog, TickingTheSolidScaleDiagramOpensTheWedgeWindow) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  d.m_nMode = 1;
  d.m_nProjCount = 2;
  // The grid takes planes A and B from the first two planes of the projection.
  d.m_ProjPlanes.resize(2);
  d.m_ProjPlanes[0].fDipDir = 60, d.m_ProjPlanes[0].fDip = 50;
  d.m_ProjPlanes[1].fDipDir = 120, d.m_ProjPlanes[1].fDip = 50;
  bool before = true, after = false, drawn = false;
  Run(d, [&](CDlgCPTY& dlg) {
    before = !dlg.m_wedgeWnd.m_hWnd->isHidden();
    CCPTYParamTable& t = dlg.m_paramTable;
    suite_test::ShowForInput(dlg.m_hWnd);
    int row = 0;
    for (int h = 1; h <= t.GetHangNum(); ++h)
      if (S(t.GetHangLieString(h, 1)).find("实体比例投影图") != std::string::npos) row = h;
    ASSERT_GT(row, 0);
    const CRect rc = t.GetHangLieRect(row, 2);
    suite_test::ClickThroughWindow(t.m_hWnd, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    suite_test::Pump();
    after = !dlg.m_wedgeWnd.m_hWnd->isHidden();
    drawn = dlg.WedgeDrawing() != nullptr;
  });
  EXPECT_FALSE(before);
  EXPECT_EQ(d.m_bSolidScale, 1);
  EXPECT_TRUE(after);
  EXPECT_TRUE(drawn);
}

// With the solid-scale diagram on, a plane typed in the grid hands the focus to
// the wedge drawn from it; without the diagram the focus stays in the grid.
TEST_F(StereoDialog, AGridEditGivesTheFocusToTheWedgeOnlyWithTheSolidScaleDiagram) {
  for (int solid : {1, 0}) {
    SCOPED_TRACE(solid);
    CWedge_TYEXT d;
    SlidingWedge(d);
    d.m_nMode = 1;
    d.m_nProjCount = 2;
    d.m_bSolidScale = solid;
    std::string typed;
    bool wedgeFocused = false, gridFocused = false;
    Run(d, [&](CDlgCPTY& dlg) {
      CCPTYPlaneTable& t = dlg.m_planeTable;
      suite_test::ShowForInput(dlg.m_hWnd);
      const CRect rc = t.GetHangLieRect(1, 3);
      suite_test::ClickThroughWindow(t.m_hWnd, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
      ASSERT_TRUE(t.IsEditing());
      if (auto* e = qobject_cast<QLineEdit*>(t.GetEditWidget())) e->clear();
      suite_test::TypeThroughWindow(dlg.m_hWnd->window()->windowHandle(), "55");
      typed = S(t.GetHangLieString(1, 3));
      QWidget* focus = QApplication::focusWidget();
      wedgeFocused = focus && focus == dlg.m_wedgeWnd.m_hWnd;
      gridFocused = focus && (focus == t.m_hWnd || t.m_hWnd->isAncestorOf(focus));
    });
    EXPECT_EQ(typed.substr(0, 2), "55") << typed;
    EXPECT_EQ(wedgeFocused, solid == 1);
    EXPECT_EQ(gridFocused, solid == 0);
  }
}

TEST_F(StereoDialog, CoincidingPlanesAreReportedAndTheDialogStays) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  d.m_PlaneB = d.m_PlaneA;
  d.SetFileName("SAME");
  EXPECT_EQ(Run(d, [](CDlgCPTY& dlg) { ClickThrough(dlg, CDlgCPTY::IDC_CALCULATE); }), 1);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("结构面重合"), std::string::npos);
}

TEST_F(StereoDialog, HorizontalTopTakesTheFaceDirectionOnYes) {
  // The question is the top's own, whether or not the file marked a top face.
  for (int hasTop : {1, 0}) {
    boxes.texts.clear();
    CWedge_TYEXT d;
    SlidingWedge(d);
    d.m_bHasTop = hasTop;
    d.m_Top.fDip = 0;
    d.m_Top.fDipDir = 100;
    d.SetFileName("TOP");
    EXPECT_EQ(Run(d, [](CDlgCPTY& dlg) { dlg.OnCalculate(); }), 0) << hasTop;
    ASSERT_EQ(boxes.texts.size(), 1u) << hasTop;
    EXPECT_EQ(boxes.texts[0], "坡顶面为水平面，但坡顶和坡面倾向不同。\n点“是”程序自动修改坡顶的倾向值，使之与坡面相同！\n") << hasTop;
    EXPECT_FLOAT_EQ(d.m_Top.fDipDir, 90) << hasTop;
  }
}

TEST_F(StereoDialog, HorizontalTopNoStopsWithTheDialogOpen) {
  // The calculation is under way while it asks: the hourglass stands until it stops.
  bool waiting = false;
  const MessageBoxHandler old = SetMessageBoxHandler([&](const CString&, const CString&, UINT) {
    waiting = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    return int(IDNO);
  });
  CWedge_TYEXT d;
  SlidingWedge(d);
  d.m_Top.fDip = 0;
  d.m_Top.fDipDir = 100;
  d.SetFileName("TOP");
  EXPECT_EQ(Run(d, [](CDlgCPTY& dlg) { dlg.OnCalculate(); }), 1);
  SetMessageBoxHandler(old);
  EXPECT_TRUE(stillOpen);
  EXPECT_FLOAT_EQ(d.m_Top.fDipDir, 100);
  EXPECT_TRUE(waiting);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StereoDialog, SavedFileReadsBackAndAFailedSaveIsReported) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  d.SetFileName("ITEM");
  fileAnswer = work.File("case.WTY");
  Run(d, [](CDlgCPTY& dlg) { dlg.SendMessage(WM_COMMAND, CDlgCPTY::ID_SAVE_FILE, 0); });
  EXPECT_TRUE(boxes.texts.empty());
  CWedge_TYEXT back;
  back.SetFileName("OTHER");
  back.m_PlaneA.fDipDir = 1;
  Run(back, [](CDlgCPTY& dlg) { dlg.SendMessage(WM_COMMAND, CDlgCPTY::ID_READ_FILE, 0); });
  EXPECT_FLOAT_EQ(back.m_PlaneA.fDipDir, 60);
  // The item name and with it the result names stay the caller's.
  EXPECT_EQ(S(back.BookRtf()), "OTHER_CPTY.RTF");
  fileAnswer = work.File("no-such-folder/case.WTY");
  Run(d, [](CDlgCPTY& dlg) { dlg.SendMessage(WM_COMMAND, CDlgCPTY::ID_SAVE_FILE, 0); });
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("数据文件无法写入"), std::string::npos);
}

TEST_F(StereoDialog, CopiesTheProjectionWithoutAFileOfAFixedName) {
  // A file another run (or anyone) left under the old fixed name stays as it was.
  const std::string planted = std::string(paths::TempFolder().GetString()) + "~vr_tmp.wmf";
  const bool had = fs::exists(planted);
  const std::string before = had ? suite_test::ReadFile(planted) : std::string();
  QApplication::clipboard()->clear();
  CWedge_TYEXT d;
  SlidingWedge(d);
  Run(d, [](CDlgCPTY& dlg) { dlg.SendMessage(WM_COMMAND, CDlgCPTY::ID_COPY, 0); });
  const QImage picture = QApplication::clipboard()->image();
  ASSERT_FALSE(picture.isNull());
  // In the print colours: the coloured planes of the net come out black on white.
  int coloured = 0, dark = 0;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2) {
      const QColor c = picture.pixelColor(x, y);
      coloured += c.saturation() > 40 && c.value() > 40;
      dark += c.value() < 100;
    }
  EXPECT_EQ(coloured, 0);
  EXPECT_GT(dark, 100);
  EXPECT_EQ(GetDXFPrintColor(), 0) << "the earlier mode is back";
  EXPECT_EQ(fs::exists(planted), had);
  if (had) {
    EXPECT_EQ(suite_test::ReadFile(planted), before);
  }
}

TEST_F(StereoDialog, EveryGridTakesTypingThroughTheWindowAndNothingIsCutOff) {
  for (int mode : {0, 1}) {
    CWedge_TYEXT d;
    SlidingWedge(d);
    d.m_nMode = mode;
    std::vector<std::string> faults, clipped;
    int grids = 0;
    Run(d, [&](CDlgCPTY& dlg) {
      const std::vector<std::string> lines = suite_test::ClickEveryGrid(dlg);
      grids = int(lines.size());
      faults = suite_test::Faults(lines);
      clipped = suite_test::ClippedControls(dlg.m_hWnd);
      suite_test::SaveShot(dlg.m_hWnd, mode == 0 ? "stereo_host" : "stereo_standalone");
    });
    EXPECT_EQ(grids, mode == 1 ? 2 : 1) << mode;
    EXPECT_TRUE(faults.empty()) << mode << ": " << (faults.empty() ? "" : faults.front());
    EXPECT_TRUE(clipped.empty()) << mode << ": " << (clipped.empty() ? "" : clipped.front());
  }
}

TEST_F(StereoDialog, ReadOutFollowsThePointerInsideTheNet) {
  struct Case { int kind, net; bool centreShown; } cases[] = {{7, 1, true}, {7, 0, false}, {8, 1, false}, {0, 1, true}};
  for (const Case& c : cases) {
    CWedge_TYEXT d;
    SlidingWedge(d);
    d.m_nKind = c.kind;
    d.m_bShowNet = c.net;
    std::string atCentre, outside;
    Run(d, [&](CDlgCPTY& dlg) {
      QWidget* w = dlg.m_projectionWnd.m_hWnd;
      QWindow* win = suite_test::ShowForInput(dlg.m_hWnd);
      w->resize(600, 600);
      dlg.m_projectionWnd.All();
      suite_test::Pump();
      const CPoint centre = dlg.m_projectionWnd.m_Coor.FPtoDP(0.0f, 0.0f);
      QTest::mouseMove(win, w->mapTo(w->window(), QPoint(centre.x, centre.y)));
      suite_test::Pump();
      atCentre = S(dlg.m_strReadout);
      QTest::mouseMove(win, w->mapTo(w->window(), QPoint(1, 1)));
      suite_test::Pump();
      outside = S(dlg.m_strReadout);
    });
    // At the centre (to the pixel): both net coordinates near 0.
    if (c.centreShown) {
      ASSERT_EQ(atCentre.rfind("此点经纬度:\n(", 0), 0u) << c.kind;
      float lon = 99, lat = 99;
      ASSERT_EQ(std::sscanf(atCentre.c_str() + atCentre.find('('), "(%f°, %f°)\n", &lon, &lat), 2) << atCentre;
      EXPECT_LT(std::fabs(lon) + std::fabs(lat), 1.0f) << atCentre;
    } else {
      EXPECT_EQ(atCentre, "") << c.kind << " " << c.net;
    }
    EXPECT_EQ(outside, "") << c.kind;
  }
}

// The read-out is painted as a box beside the pointer, over the net.
TEST_F(StereoDialog, TheReadOutIsPaintedBesideThePointer) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  d.m_nKind = 0;
  bool boxed = false, plainAfter = true, blueText = false, clearBelow = false;
  Run(d, [&](CDlgCPTY& dlg) {
    QWidget* w = dlg.m_projectionWnd.m_hWnd;
    QWindow* win = suite_test::ShowForInput(dlg.m_hWnd);
    suite_test::Pump();
    const CPoint centre = dlg.m_projectionWnd.m_Coor.FPtoDP(0.0f, 0.0f);
    QTest::mouseMove(win, w->mapTo(w->window(), QPoint(centre.x, centre.y)));
    suite_test::Pump();
    // Light yellow between the box's edge and the text, just right of and above the pointer.
    const QImage shown = w->grab().toImage();
    boxed = shown.pixelColor(centre.x + 2, centre.y - 8) == QColor(255, 255, 192);
    // The box's lower left corner sits on the pointer: nothing of it below.
    clearBelow = true;
    for (int y = centre.y + 1; y <= centre.y + 3; ++y) clearBelow &= shown.pixelColor(centre.x + 8, y) != QColor(255, 255, 192);
    blueText = false;
    for (int x = centre.x + 3; x < centre.x + 40; ++x)
      for (int y = centre.y - 20; y < centre.y; ++y) blueText |= shown.pixelColor(x, y).blue() > 200 && shown.pixelColor(x, y).red() < 100;
    QTest::mouseMove(win, w->mapTo(w->window(), QPoint(1, 1)));
    suite_test::Pump();
    plainAfter = w->grab().toImage().pixelColor(centre.x + 2, centre.y - 8) != QColor(255, 255, 192);
  });
  EXPECT_TRUE(boxed);
  EXPECT_TRUE(blueText);
  EXPECT_TRUE(clearBelow);
  EXPECT_TRUE(plainAfter) << "leaving the net removes the box";
}

// Kind 7 shows the wedge in space beside the net, and the book shows it too.
TEST_F(StereoDialog, TheWedgeStandsBesideTheNetAndInTheBook) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  d.SetFileName("W1");
  bool beside = false;
  int entities = 0;
  Run(d, [&](CDlgCPTY& dlg) {
    beside = !dlg.m_wedgeWnd.m_hWnd->isHidden() && dlg.WedgeDrawing();
    entities = dlg.WedgeDrawing() ? dlg.WedgeDrawing()->GetEntityCount() : 0;
    QWidget* calc = dlg.GetDlgItem(CDlgCPTY::IDC_CALCULATE)->m_hWnd;
    suite_test::ShowForInput(dlg.m_hWnd);
    suite_test::ClickThroughWindow(calc, calc->rect().center());
  });
  EXPECT_TRUE(beside);
  EXPECT_GE(entities, 4 + 6) << "four faces and six edges";
  ASSERT_TRUE(fs::exists(work.File(S(d.SecondDxf()))));
  const std::string book = suite_test::ReadFile(work.File(S(d.BookRtf())));
  size_t pictures = 0;
  for (size_t at = book.find("\\pict"); at != std::string::npos; at = book.find("\\pict", at + 1)) ++pictures;
  EXPECT_EQ(pictures, 1u) << "the wedge in space";
  // Another kind gives the net the whole picture.
  CWedge_TYEXT other;
  SlidingWedge(other);
  other.m_nKind = 2;
  Run(other, [&](CDlgCPTY& dlg) { beside = !dlg.m_wedgeWnd.m_hWnd->isHidden(); });
  EXPECT_FALSE(beside);
}

// Kind 7 splits the picture: the net above, the wedge below, and dragging the
// bar between them by 20 pixels moves their boundary by 20 pixels.
TEST_F(StereoDialog, TheBarBetweenTheNetAndTheWedgeMovesTheirBoundary) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  int netBottom = 0, wedgeTop = 0, netBottomAfter = 0, wedgeTopAfter = 0, moved = 0;
  bool barShown = false;
  Run(d, [&](CDlgCPTY& dlg) {
    suite_test::ShowForInput(dlg.m_hWnd);
    suite_test::Pump();
    QWidget* net = dlg.m_projectionWnd.m_hWnd;
    QWidget* wedge = dlg.m_wedgeWnd.m_hWnd;
    const auto bottomOf = [&](QWidget* w) { return w->mapTo(dlg.m_hWnd, QPoint(0, w->height())).y(); };
    const auto topOf = [&](QWidget* w) { return w->mapTo(dlg.m_hWnd, QPoint(0, 0)).y(); };
    barShown = !dlg.GetDlgItem(CDlgCPTY::IDC_SPLITTER)->m_hWnd->isHidden();
    netBottom = bottomOf(net);
    wedgeTop = topOf(wedge);
    moved = dlg.m_splitter.MoveBar(20);
    suite_test::Pump();
    netBottomAfter = bottomOf(net);
    wedgeTopAfter = topOf(wedge);
  });
  EXPECT_TRUE(barShown);
  EXPECT_LT(netBottom, wedgeTop) << "the net above the wedge";
  EXPECT_EQ(moved, 20);
  EXPECT_EQ(netBottomAfter - netBottom, 20);
  EXPECT_EQ(wedgeTopAfter - wedgeTop, 20);
}

// Which messages draw the net anew: a data change hosted, a grid's edit
// stand-alone (where a data change only refreshes the grids), and a move of
// the bar. The net's lines show whether the drawing follows the data.
TEST_F(StereoDialog, TheNetIsDrawnAnewOnTheMessagesThatAskForIt) {
  struct Case {
    const char* what;
    int mode;
    std::function<void(CDlgCPTY&)> send;
    bool redrawn;
  } cases[] = {
      {"hosted data change", 0, [](CDlgCPTY& dlg) { dlg.SendMessage(stereo::kDataChanged, 0, 0); }, true},
      {"stand-alone data change", 1,
       [](CDlgCPTY& dlg) { dlg.SendMessage(stereo::kDataChanged, stereo::kRefreshParams, 0); }, false},
      {"stand-alone grid edit", 1, [](CDlgCPTY& dlg) { dlg.SendMessage(stereo::kTableEdited, 0, 0); }, true},
      {"bar moved", 0, [](CDlgCPTY& dlg) { dlg.m_splitter.MoveBar(20); }, true},
  };
  for (const Case& c : cases) {
    CWedge_TYEXT d;
    SlidingWedge(d);
    d.m_nMode = c.mode;
    d.m_bSolidScale = 1;
    d.m_nProjCount = 2;
    d.m_bShowNet = 0;
    int before = 0, after = 0;
    Run(d, [&](CDlgCPTY& dlg) {
      suite_test::ShowForInput(dlg.m_hWnd);
      suite_test::Pump();
      before = dlg.Projection()->GetEntityCount();
      d.m_bShowNet = 1;
      c.send(dlg);
      suite_test::Pump();
      after = dlg.Projection()->GetEntityCount();
    });
    EXPECT_EQ(after > before, c.redrawn) << c.what;
  }
}

// A click on the rose diagram marks the sector it lands in.
TEST_F(StereoDialog, AClickOnTheRoseDiagramMarksItsSector) {
  CWedge_TYEXT d;
  d.m_nKind = 8;
  d.m_nStatMethod = 0;
  d.m_StatPlanes.clear();
  for (float dd : {5.0f, 6.0f, 7.0f, 185.0f}) {
    SPlaneRecord r;
    r.fDipDir = dd;
    r.fDip = 60;
    d.m_StatPlanes.push_back(r);
  }
  const auto marked = [](const DXF* drawing) {
    int n = 0;
    for (const DxfEntity* e = drawing ? drawing->m_pHead : nullptr; e; e = e->m_pNext) n += e->m_nColor == 2;
    return n;
  };
  int before = -1, after = -1;
  Run(d, [&](CDlgCPTY& dlg) {
    suite_test::ShowForInput(dlg.m_hWnd);
    suite_test::Pump();
    before = marked(dlg.Projection());
    // Halfway out along 005: inside the fullest sector.
    const float r = 50.0f;
    const CPoint at = dlg.m_projectionWnd.m_Coor.FPtoDP(r * std::sin(5 * 3.1415927f / 180), r * std::cos(5 * 3.1415927f / 180));
    suite_test::ClickThroughWindow(dlg.m_projectionWnd.m_hWnd, QPoint(at.x, at.y));
    suite_test::Pump();
    after = marked(dlg.Projection());
  });
  EXPECT_EQ(before, 0);
  EXPECT_GT(after, 0);
}

// The read-out's block: the widest line across and one line height a line
// down; the line break that ends the text adds no empty line.
TEST(StereoReadout, TextBlockIsTheWidestLineByTheLineCount) {
  QImage image(200, 100, QImage::Format_RGB32);
  CDC dc(&image);
  CFont font;
  font.CreateFont(12, 0, 0, 0, 400, 0, 0, 0, 134, 0, 0, 0, 0, "宋体");
  dc.SelectObject(&font);
  const CSize wide = dc.GetTextExtent("(123.4°, 56.7°)"), narrow = dc.GetTextExtent("此点");
  ASSERT_GT(wide.cx, narrow.cx);
  const struct {
    const char* text;
    long cx, cy;
  } cases[] = {
      {"此点\n(123.4°, 56.7°)\n", wide.cx, 2 * std::max(wide.cy, narrow.cy)},
      {"(123.4°, 56.7°)\n此点", wide.cx, 2 * std::max(wide.cy, narrow.cy)},
      {"此点", narrow.cx, narrow.cy},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    const CSize block = CDlgCPTY::MeasureText(&dc, c.text);
    EXPECT_EQ(block.cx, c.cx) << c.text;
    EXPECT_EQ(block.cy, c.cy) << c.text;
  }
}

// The windows' recorded rectangles: kind 7 splits the picture with the wedge
// from two thirds of its height down, another kind gives the net all of it.
TEST_F(StereoDialog, DrawingWindowsRecordTheirRectangles) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  CRect net, wedge, whole;
  Run(d, [&](CDlgCPTY& dlg) {
    net = dlg.ProjectionRect();
    wedge = dlg.WedgeRect();
  });
  EXPECT_LT(net.bottom, wedge.top);
  EXPECT_EQ(net.left, wedge.left);
  EXPECT_EQ(net.Width(), wedge.Width());
  const int picture = wedge.bottom - net.top;
  EXPECT_NEAR(wedge.top, net.top + 0.66 * picture + 2, 8) << "the bar's own room aside";
  d.m_nKind = 8;
  Run(d, [&](CDlgCPTY& dlg) { whole = dlg.ProjectionRect(); });
  EXPECT_EQ(whole.top, net.top);
  EXPECT_EQ(whole.bottom, wedge.bottom);
}

// Asked to stay empty, the wedge window shows nothing even for planes that form a wedge.
TEST_F(StereoDialog, WedgeDrawingIsLeftEmptyWhenAsked) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  bool drawn = false, emptied = true, again = false;
  Run(d, [&](CDlgCPTY& dlg) {
    drawn = dlg.WedgeDrawing() != nullptr;
    dlg.BuildWedgeDrawing(true);
    emptied = dlg.WedgeDrawing() == nullptr;
    dlg.BuildWedgeDrawing(false);
    again = dlg.WedgeDrawing() && dlg.WedgeDrawing()->GetEntityCount() > 0;
  });
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(emptied);
  EXPECT_TRUE(again);
}

// The wedge's corner names are written in the drawing's Chinese text style, as
// the net's texts are: in the plain style they stand a third wider.
TEST_F(StereoDialog, WedgeNamesTakeTheNetsTextStyle) {
  CWedge_TYEXT d;
  SlidingWedge(d);
  std::vector<std::string> styles;
  Run(d, [&](CDlgCPTY& dlg) {
    ASSERT_NE(dlg.WedgeDrawing(), nullptr);
    for (const DxfEntity* e = dlg.WedgeDrawing()->m_pHead; e; e = e->m_pNext)
      if (auto* t = dynamic_cast<const DxfText*>(e)) styles.push_back(S(t->m_strStyle) + " " + std::to_string(t->m_fWidthFactor));
  });
  ASSERT_EQ(styles.size(), 4u) << "O, P1, P2, P3";
  for (const std::string& s : styles) EXPECT_EQ(s, "HZ " + std::to_string(0.75f));
}

// Reading planes: TRUE only for a file the data object takes; a cancelled
// dialog or a refused file keeps the planes the dialog had.
TEST_F(StereoDialog, ImportingPlanesAnswersWhetherTheyWereRead) {
  const std::string good = work.File("planes.txt"), bad = work.File("bad.txt");
  suite_test::WriteFile(good, "6\n10,20\n20,30\n30,40\n40,50\n50,60\n70,80\n");
  suite_test::WriteFile(bad, "4\n1,2\n3,4\n5,6\n7,8\n");
  const struct {
    std::string answer;
    BOOL read;
    int count;
  } cases[] = {{"", FALSE, 5}, {bad, FALSE, 5}, {good, TRUE, 6}};
  for (const auto& c : cases) {
    CWedge_TYEXT d;
    d.m_nKind = 8;
    d.ResizeStatPlanes(5);
    fileAnswer = c.answer;
    BOOL read = -1;
    Run(d, [&](CDlgCPTY& dlg) { read = dlg.ImportPlaneFile(); });
    EXPECT_EQ(read, c.read) << c.answer;
    EXPECT_EQ(d.m_nStatCount, c.count) << c.answer;
  }
}

}  // namespace

SUITE_GUI_TEST_MAIN()
