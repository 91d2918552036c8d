// The editor's main window driven by synthetic mouse clicks and commands, on
// a work folder whose path holds a blank.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QGuiApplication>
#include <QToolBar>
#include <QWidget>
#include <QPointer>
#include <QMdiArea>
#include <QMainWindow>
#include <QAction>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QShortcut>
#include <QKeySequence>
#include <QDropEvent>
#include <QUrl>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "JMApp.h"
#include "gui/JMGrids.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/dialog.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/shx.h"
#include "codebook/material.h"
#include "drawkit3d/messages.h"
#include "mfc/paths.h"
#include "slopemodel/SlipcalFuZa.h"
#include "editor_fixture.h"
#include "section_fixture.h"
#include "suite/window_test.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Editor : EditorWindow {
  using EditorWindow::EditorWindow;
  void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
  // Clicks at world metres through the view's mapping.
  void Click(float x, float y) { view->OnLButtonDown(MK_LBUTTON, view->m_Coor.FPtoDP(x * 1000, y * 1000)); }
  void Confirm() { view->OnRButtonDown(MK_RBUTTON, CPoint(5, 5)); }
  bool Enabled(UINT id) const { return view->IsCommandEnabled(id) != 0; }
};

}  // namespace

// The start names the program folder and its shape fonts there, and sets the
// text height the editor draws with.
TEST(Editor, StartSetsTheProgramFolderItsFontsAndTextHeight) {
  const CString oldWork = G_strWorkPath, oldExe = G_strExePath;
  G_strExePath = "";
  G_HightText = 1.0f;
  CJMApp app;
  const auto profile = std::filesystem::temp_directory_path() / ("cuttingmend_start_test_" + std::to_string(getpid()) + ".ini");
  app.SetProfilePath(profile.string().c_str());
  ASSERT_TRUE(app.InitInstance());
  EXPECT_STREQ(G_strExePath, paths::ExeFolder());
  EXPECT_STREQ(G_ShapeFont.TxtFontPath(), G_strExePath + "TXT.SHX");
  EXPECT_STREQ(G_ShapeFont.HzFontPath(), G_strExePath + "HZTXT.SHX");
  EXPECT_FLOAT_EQ(G_HightText, 300.0f);
  app.m_pFrame->DestroyWindow();
  std::filesystem::remove(profile);
  G_strWorkPath = oldWork;
  G_strExePath = oldExe;
}

// A file dropped on the started editor opens as the open command of the class
// library would: another child on the one model, named after the file; the
// model is not read from it. A drag of anything but local files is refused.
TEST(Editor, DroppedFileOpensAnotherChildOnTheSameModel) {
  const CString oldWork = G_strWorkPath;
  CJMApp app;
  const auto folder = std::filesystem::temp_directory_path() / ("cuttingmend drop " + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  app.SetProfilePath((folder / "profile.ini").string().c_str());
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.m_pFrame;
  Pump();
  ASSERT_TRUE(frame->m_hWnd->acceptDrops()) << "the start lets the main window take dropped files";
  CJMData& model = *app.m_pHolder->m_pData;
  DrawOutline(model, {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}, {0, 0}});
  model.UpdateOutlineFlag();
  const size_t components = model.GetContainer().Items().size();
  const std::string dropped = (folder / "other section.ctmd").string();
  std::ofstream(dropped, std::ios::binary) << "not a section at all";

  auto drop = [&](const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->m_hWnd, &enter);
    QDropEvent release(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->m_hWnd, &release);
    Pump();
    return enter.isAccepted() && release.isAccepted();
  };
  EXPECT_FALSE(drop({QUrl("https://example.org/section.ctmd")})) << "no local file";
  EXPECT_EQ(frame->GetMDIChildren().size(), 1u);
  EXPECT_TRUE(drop({QUrl::fromLocalFile(QString::fromStdString(dropped))}));
  ASSERT_EQ(frame->GetMDIChildren().size(), 2u);
  CJMView* other = frame->GetView();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->m_pModel, &model) << "every view edits the one model";
  EXPECT_STREQ(frame->MDIGetActive()->GetActiveDocument()->GetTitle(), "other section.ctmd");
  EXPECT_EQ(model.GetContainer().Items().size(), components) << "the file does not replace the model";
  EXPECT_TRUE(model.m_bHasOutline);
  frame->DestroyWindow();
  Pump();
  std::filesystem::remove_all(folder);
  G_strWorkPath = oldWork;
}

// The work folder is the first argument, blanks and all; the profile is read
// only when there is no argument at all.
TEST(Editor, WorkPathIsTheFirstArgument) {
  CJMApp app;
  const auto profile = std::filesystem::temp_directory_path() / ("cuttingmend_profile_test_" + std::to_string(getpid()) + ".ini");
  app.SetProfilePath(profile.string().c_str());
  app.WriteProfileString("CurWorkSeting", "CurWorkPath", "/srv/projects/k 12/");
  const struct Case {
    std::vector<CString> arguments;
    const char* path;
  } cases[] = {
      {{"/home/an engineer/slope work/"}, "/home/an engineer/slope work/"},
      {{"/tmp/first/", "/tmp/second/"}, "/tmp/first/"},
      {{"/tmp/work"}, "/tmp/work/"},  // folders are held ending in '/'
      {{" /tmp/padded/ "}, "/tmp/padded/"},
      {{"   "}, ""},  // an argument of blanks names no folder, and the profile is not asked
      {{}, "/srv/projects/k 12/"},
  };
  for (const Case& k : cases) EXPECT_STREQ(app.WorkPathFrom(k.arguments), k.path) << k.path;
  app.WriteProfileString("CurWorkSeting", "CurWorkPath", "");
  EXPECT_STREQ(app.WorkPathFrom({}), "");
  std::filesystem::remove(profile);
}

TEST(Editor, SectionIsDrawnEditedExportedAndHandedBack) {
  Editor e;
  BoxRecorder boxes;
  // With no outline only the section can be started.
  EXPECT_TRUE(e.Enabled(ID_JM_CREATE_OUTLINE));
  for (UINT id : {ID_JM_DELETE_OUTLINE, ID_JM_DIVIDE, ID_JM_ADD_PHREATIC, ID_JM_ADD_LOAD, ID_JM_ADD_ANCHOR})
    EXPECT_FALSE(e.Enabled(id)) << id;

  e.Command(ID_JM_CREATE_OUTLINE);
  for (auto [x, y] : {std::pair{0.f, 0.f}, {20.f, 0.f}, {20.f, 10.f}, {0.f, 10.f}, {0.f, 0.f}}) e.Click(x, y);
  e.Confirm();
  ASSERT_NE(e.model.GetOutline(), nullptr);
  EXPECT_EQ(Count(e.model, kJMSoil), 1u);
  EXPECT_EQ(Count(e.model, kJMNode), 4u);
  EXPECT_EQ(Count(e.model, kJMLine), 4u);
  EXPECT_FALSE(e.Enabled(ID_JM_CREATE_OUTLINE));
  EXPECT_TRUE(e.Enabled(ID_JM_DIVIDE));

  // One drawing, one undo step.
  e.Command(ID_JM_UNDO);
  EXPECT_TRUE(e.model.GetContainer().Items().empty());
  EXPECT_TRUE(e.Enabled(ID_JM_CREATE_OUTLINE));
  e.Command(ID_JM_REDO);
  EXPECT_EQ(e.model.GetContainer().Items().size(), 10u);

  // The export of the drawn block is the block's text model.
  CJMData block;
  DrawBlock(block);
  e.Command(ID_JM_EXPORT);
  EXPECT_EQ(ReadAll(e.work + "cnzwd.wd3"), block.ExportText(nullptr));

  e.Command(ID_JM_DIVIDE);
  e.Click(10, 12);
  e.Click(10, -2);
  e.Confirm();
  EXPECT_EQ(Count(e.model, kJMSoil), 2u);
  // Row 3 of the material dialog, then a pick in the right region.
  e.Command(ID_JM_MATERIALS);
  e.view->m_pMaterialDlg->m_grid.MoveEdit(3, 2);
  e.Click(15, 8);
  e.Confirm();
  e.view->m_pMaterialDlg->ClickButton(IDCANCEL);

  e.Command(ID_JM_ADD_PHREATIC);
  e.Click(0, 6);
  e.Click(10, 5);
  e.Click(20, 4);
  e.Confirm();
  ASSERT_NE(e.model.GetPhreaticLine(), nullptr);
  EXPECT_EQ(e.model.GetPhreaticLine()->Count(), 3u);

  // The load's values are typed into its dialog as it is drawn.
  int cellsWithAngle = 0, cellsWithout = 0;
  ModalHook previous = SetModalHook([&](CDialog& dlg) {
    auto* input = dynamic_cast<CDlgFenBuHeZai*>(&dlg);
    if (!input) return IDCANCEL;
    CEasyTableWnd* g = &input->m_grid;
    g->DealChangeData(1, 2, "与水平成角度");
    cellsWithAngle = g->GetCellCount();
    g->DealChangeData(2, 2, "60");
    g->DealChangeData(1, 2, "垂直于坡面");
    cellsWithout = g->GetCellCount();
    g->DealChangeData(2, 2, "20");
    g->DealChangeData(3, 2, "40");
    input->ClickButton(IDOK);
    return IDOK;
  });
  const int steps = e.model.CanUndo();
  e.Command(ID_JM_ADD_LOAD);
  EXPECT_EQ(e.model.m_bPointEntry, 1);
  e.Click(0, 10);
  e.Click(20, 10);
  SetModalHook(previous);
  EXPECT_EQ(cellsWithAngle, 8) << "modes at an angle add the angle row";
  EXPECT_EQ(cellsWithout, 6);
  ASSERT_EQ(Count(e.model, kJMLoad), 1u);
  auto* load = static_cast<CJMFenBuHeZai*>(Kind(e.model, kJMLoad)[0]);
  EXPECT_EQ(load->m_fQ1, 20);
  EXPECT_EQ(load->m_fQ2, 40);
  EXPECT_EQ(load->m_nFangXiang, 0);
  EXPECT_EQ(load->m_fJiaoDu, 60);
  EXPECT_EQ(e.model.CanUndo(), steps + 1) << "drawing the load and typing its values are one step";
  EXPECT_EQ(e.view->m_nTool, CJMView::kLoadTool) << "the load tool waits for the next load";
  EXPECT_EQ(e.model.m_bPointEntry, 1);

  e.Command(ID_JM_ADD_ANCHOR);
  e.Click(0, 5);
  e.Click(9, 0);
  EXPECT_EQ(Count(e.model, kJMAnchor), 1u);

  // The measurement is told in the message window, the model untouched.
  const size_t components = e.model.GetContainer().Items().size();
  ClearMessageLog();
  e.Command(ID_JM_MEASURE);
  e.Click(1, 2);
  e.Click(4, 6);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].level, 6);
  EXPECT_STREQ(MessageLog()[0].text,
               "测量结果：\n点1:  (1.000, 2.000)\n点2:  (4.000, 6.000)\n距离  =  \t5.000 (m)\nΔx  =  \t3.000 (m)\nΔy  =  \t4.000 (m)");
  EXPECT_STREQ(e.view->GetPromptText(), "请指定要计算距离的两个点。")
      << "the prompt tells nothing of the measurement and asks for the next two points";
  EXPECT_EQ(e.model.GetContainer().Items().size(), components);

  // Esc gives up a tool half way.
  e.Command(ID_JM_ADD_PHREATIC);
  e.Click(3, 3);
  e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  EXPECT_EQ(e.view->m_nTool, CJMView::kNoTool);
  EXPECT_EQ(Count(e.model, kJMPhreatic), 1u);

  e.view->OnShowAll();
  e.view->Invalidate();
  Pump(100);
  QImage shot = e.frame->m_hWnd->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + "cuttingmend_editor.png").GetString())));
  // The left region is filled with its material's yellow, the right one with 粉质粘土's light green.
  QImage view = e.view->m_hWnd->grab().toImage();
  const CPoint left = e.view->m_Coor.FPtoDP(5000, 8000), right = e.view->m_Coor.FPtoDP(15000, 8000);
  EXPECT_EQ(view.pixelColor(left.x, left.y), QColor(255, 255, 0));
  EXPECT_EQ(view.pixelColor(right.x, right.y), QColor(0xCE, 0xFF, 0xCE));
  int pale = 0;
  for (int x = 0; x < view.width(); ++x) pale += view.pixelColor(x, view.height() - 18) == QColor(0xFF, 0xFF, 0xDC);
  EXPECT_GT(pale, view.width() * 9 / 10) << "the bottom ruler's band";
  // The legend's two rows, in the regions' colours.
  std::vector<QColor> rows = {view.pixelColor(75, 40), view.pixelColor(75, 70)};
  std::sort(rows.begin(), rows.end(), [](const QColor& a, const QColor& b) { return a.rgb() < b.rgb(); });
  EXPECT_EQ(rows, (std::vector<QColor>{QColor(0xCE, 0xFF, 0xCE), QColor(255, 255, 0)}));

  // Saved through the file dialog, opened in a fresh editor and saved again: the same bytes.
  auto answer = [](std::string path) {
    return SetModalHook([path](CDialog& dlg) {
      auto* file = dynamic_cast<CFileDialog*>(&dlg);
      if (!file) return IDCANCEL;
      file->SetPathName(path.c_str());
      return IDOK;
    });
  };
  const std::string saved = e.work + "断面.ctmd", again = e.work + "again.ctmd", foreign = e.work + "cnzwd.wd3";
  ModalHook before = answer(saved);
  e.Command(ID_JM_SAVE);
  {
    Editor other("cuttingmend work 2");
    answer(saved);
    other.Command(ID_JM_OPEN);
    EXPECT_EQ(Count(other.model, kJMSoil), 2u);
    answer(again);
    other.Command(ID_JM_SAVE);
    EXPECT_EQ(ReadAll(again), ReadAll(saved));
    // A file of another kind is refused and the drawing kept.
    answer(foreign);
    other.Command(ID_JM_OPEN);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "文件标识错误，此文件不是Cuttingmend的数据文件 !");
    boxes.texts.clear();
    EXPECT_EQ(Count(other.model, kJMSoil), 2u);
  }
  SetModalHook(before);

  // The hand-back replaces a stale file and closes the editor; the slope program reads it.
  { std::ofstream(e.work + "toslipcal.wd3") << "stale"; }
  e.Command(ID_JM_RETURN);
  EXPECT_TRUE(e.Closed()) << "the hand-back ends the editor";
  auto slope = std::make_unique<CSlipcalData_FuZa>();
  ASSERT_EQ(slope->ReadModelerFile((e.work + "toslipcal.wd3").c_str()), 1);
  EXPECT_EQ(slope->m_nPoXianShu, 1);
  EXPECT_EQ(slope->m_PoXian[0].m_nChaoZaiShu, 1);
  // The load's end was clicked at a pixel, so it lies within a pixel of the corner
  // and its end value within that share of the 40 kN/m typed.
  EXPECT_NEAR(slope->m_PoXian[0].m_ChaoZai[0].m_fQ2, 40, 0.05);
  EXPECT_EQ(slope->m_nTuCengShu, 2);
  EXPECT_EQ(slope->m_TuCeng[0].m_fFai + slope->m_TuCeng[1].m_fFai, 15.0f + 14.3f) << "素填土 and 粉质粘土";
  EXPECT_EQ(slope->m_nShuiXianShu, 2);
  EXPECT_EQ(slope->m_nJinDaiShu, 1);

  // Without an outline the hand-back leaves no file, not even the stale one, and still ends the editor.
  Editor g("cuttingmend work 3");
  DrawOutline(g.model, {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}, {0, 0}});
  g.model.UpdateOutlineFlag();
  g.Command(ID_JM_DELETE_OUTLINE);
  EXPECT_TRUE(g.model.GetContainer().Items().empty());
  { std::ofstream(g.work + "toslipcal.wd3") << "stale"; }
  g.Command(ID_JM_RETURN);
  EXPECT_TRUE(g.Closed());
  EXPECT_FALSE(std::filesystem::exists(g.work + "toslipcal.wd3"));
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

// The force direction chosen in the reinforcement grid reaches the slope
// program meaning what the engineer chose.
TEST(Editor, ForceDirectionChosenInTheGridIsTheOneTheSlopeProgramReads) {
  Editor e;
  BoxRecorder boxes;
  DrawBlock(e.model);
  CJMEdit(e.model).AddAnchor({{20000, 5000}, {12000, 0}});
  CDlgJinDai types(&e.model);
  ASSERT_TRUE(types.Create(CDlgJinDai::IDD, e.view));
  CTabJinDai& grid = types.m_grid;
  int lie = 0;
  for (int l = 1; l <= grid.GetLieNum(); ++l)
    if (grid.GetHangLieString(0, l) == "力作用\n方向") lie = l;
  ASSERT_GT(lie, 0);
  CETCell* cell = grid.GetCell(1, lie);
  ASSERT_NE(cell, nullptr);
  std::vector<std::string> entries;
  for (const CString& t : cell->GetEntryTexts()) entries.emplace_back(t.GetString());
  EXPECT_EQ(entries, (std::vector<std::string>{"平行于支护方向", "与滑面相切"}));
  EXPECT_EQ(std::string(grid.GetHangLieString(1, lie)), "平行于支护方向") << "a fresh type acts along the support";
  const struct {
    const char* choice;
    int stored;
    int read;  // the slope program's switch: 1 along the reinforcement, 0 along the slip surface's tangent
  } cases[] = {{"与滑面相切", 1, 0}, {"平行于支护方向", 0, 1}};
  for (const auto& k : cases) {
    grid.DealChangeData(1, lie, k.choice);
    EXPECT_EQ(e.model.m_JinDai[0].m_nFangXiang, k.stored) << k.choice;
    e.Command(ID_JM_EXPORT);
    auto slope = std::make_unique<CSlipcalData_FuZa>();
    ASSERT_EQ(slope->ReadModelerFile((e.work + "cnzwd.wd3").c_str()), 1) << k.choice;
    EXPECT_EQ(slope->m_nJinDaiShu, 1) << k.choice;
    EXPECT_EQ(slope->m_bJinDaiFangXiang, k.read) << k.choice;
  }
  types.DestroyWindow();
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

// The outline tool hands its clicks over on the right button: the last click
// closes the ring and is no corner; the section drawn is shown and exported.
TEST(Editor, OutlineToolClosesTheRingOnTheLastClick) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, float>> clicks;  // m
    std::vector<std::pair<float, float>> corners;  // m; empty: the tool keeps waiting
  } cases[] = {
      {"closed on the first click", {{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}}, {{0, 0}, {20, 0}, {20, 10}, {0, 10}}},
      {"left open", {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, {{0, 0}, {20, 0}, {20, 10}}},
      {"three clicks", {{0, 0}, {20, 0}, {20, 10}}, {{0, 0}, {20, 0}}},
      {"two clicks", {{0, 0}, {20, 0}}, {}},
  };
  for (const Case& k : cases) {
    Editor e;
    BoxRecorder boxes;
    e.Command(ID_JM_CREATE_OUTLINE);
    for (auto [x, y] : k.clicks) e.Click(x, y);
    e.Confirm();
    if (k.corners.empty()) {
      EXPECT_EQ(e.model.GetOutline(), nullptr) << k.what;
      EXPECT_TRUE(e.model.GetContainer().Items().empty()) << k.what;
      EXPECT_EQ(e.view->m_aPicked.size(), k.clicks.size()) << k.what << ": the clicks wait for more";
      continue;
    }
    ASSERT_NE(e.model.GetOutline(), nullptr) << k.what;
    std::vector<std::pair<float, float>> corners;
    for (const CJMJieDian* n : e.model.GetOutline()->m_links) corners.push_back({n->m_fX / 1000, n->m_fY / 1000});
    EXPECT_EQ(corners, k.corners) << k.what;
    EXPECT_EQ(Count(e.model, kJMNode), k.corners.size()) << k.what;
    EXPECT_TRUE(e.view->m_aPicked.empty()) << k.what;
    EXPECT_FALSE(e.view->m_hWnd->grab().toImage().isNull()) << k.what;
    e.Command(ID_JM_EXPORT);
    EXPECT_FALSE(ReadAll(e.work + "cnzwd.wd3").empty()) << k.what;
  }
}

// A point tool is not used up by one drawing: it takes the next points at once
// and lives until Esc or the next command.
TEST(Editor, PointToolsStayUntilEscOrTheNextCommand) {
  Editor e;
  e.Command(ID_JM_CREATE_OUTLINE);
  for (auto [x, y] : {std::pair{0.f, 0.f}, {20.f, 0.f}, {20.f, 10.f}, {0.f, 10.f}, {0.f, 0.f}}) e.Click(x, y);
  e.Confirm();
  ASSERT_NE(e.model.GetOutline(), nullptr);
  EXPECT_EQ(e.view->m_nTool, CJMView::kOutlineTool);
  EXPECT_TRUE(e.view->m_aPicked.empty());
  ModalHook previous = SetModalHook([](CDialog& dlg) { return dynamic_cast<CDlgFenBuHeZai*>(&dlg) ? IDOK : IDCANCEL; });
  struct Case {
    UINT command;
    CJMView::Tool tool;
    std::vector<std::pair<float, float>> first, second;  // each drawing's clicks
    bool confirm;                                        // with the right button after them
    std::function<size_t()> made;                        // what the two drawings leave
    size_t twice;
  } cases[] = {
      {ID_JM_DIVIDE, CJMView::kDivideTool, {{7, 12}, {7, -2}}, {{14, 12}, {14, -2}}, true,
       [&] { return Count(e.model, kJMSoil); }, 3},
      {ID_JM_ADD_LOAD, CJMView::kLoadTool, {{1, 10}, {5, 10}}, {{8, 10}, {12, 10}}, false,
       [&] { return Count(e.model, kJMLoad); }, 2},
      {ID_JM_ADD_ANCHOR, CJMView::kAnchorTool, {{0, 5}, {6, 3}}, {{0, 8}, {6, 6}}, false,
       [&] { return Count(e.model, kJMAnchor); }, 2},
      {ID_JM_MEASURE, CJMView::kMeasureTool, {{1, 2}, {4, 6}}, {{0, 0}, {3, 4}}, false,
       [&] { return MessageLog().size(); }, 2},
  };
  for (const Case& c : cases) {
    ClearMessageLog();
    e.Command(c.command);
    const std::string prompt = e.view->GetPromptText().GetString();
    for (const auto* clicks : {&c.first, &c.second}) {
      for (auto [x, y] : *clicks) e.Click(x, y);
      if (c.confirm) e.Confirm();
      EXPECT_EQ(e.view->m_nTool, c.tool) << c.command;
      EXPECT_EQ(e.view->GetPromptText().GetString(), prompt) << c.command;
    }
    EXPECT_EQ(c.made(), c.twice) << c.command;
  }
  SetModalHook(previous);
  // The phreatic tool is ended by Esc, the measuring tool by the next command.
  e.Command(ID_JM_ADD_PHREATIC);
  e.Click(0, 6);
  e.Click(20, 4);
  e.Confirm();
  ASSERT_NE(e.model.GetPhreaticLine(), nullptr);
  EXPECT_EQ(e.view->m_nTool, CJMView::kPhreaticTool);
  e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  EXPECT_EQ(e.view->m_nTool, CJMView::kNoTool);
  EXPECT_STREQ(e.view->GetPromptText(), "");
  e.Command(ID_JM_MEASURE);
  e.Click(1, 1);
  e.Command(ID_JM_DELETE_LOAD);
  EXPECT_EQ(e.view->m_nTool, CJMView::kDeleteLoadTool);
  EXPECT_TRUE(e.view->m_aPicked.empty()) << "the measuring tool's half entry is gone with it";
}

// The file menu carries the class library's entries after the model's own, and
// each of them is served: save as writes the model, exit closes the editor.
// Every tool command first has each component rebuild what it derives; the
// measuring tool, which changes nothing, and the commands that act at once do not.
TEST(Editor, ToolsStartOnRegeneratedComponents) {
  struct Counted : CJMJieDian {
    int* regens;
    explicit Counted(int* n) : regens(n) {}
    int ReGen() override { return ++*regens, 1; }
  };
  Editor e;
  int regens = 0;
  auto add = [&] {
    auto node = std::make_unique<Counted>(&regens);
    node->m_fX = 1000, node->m_fY = 20000;
    node->SetID(e.model.GetContainer().GetNextID(kJMNode));
    e.model.GetContainer().AddGoujian(std::move(node));
  };
  add();
  e.Command(ID_JM_CREATE_OUTLINE);
  EXPECT_EQ(regens, 1) << "创建边坡断面";
  e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  DrawBlock(e.model);
  CJMEdit(e.model).AddDistributedLoad({{0, 10000}, {20000, 10000}});
  CJMEdit(e.model).AddAnchor({{0, 5000}, {9000, 0}});
  const struct {
    UINT id;
    int regenerates;
  } cases[] = {{ID_JM_DIVIDE, 1},     {ID_JM_MERGE, 1},         {ID_JM_MOVE_NODES, 1},   {ID_JM_ADD_PHREATIC, 1},
               {ID_JM_ADD_LOAD, 1},   {ID_JM_DELETE_LOAD, 1},   {ID_JM_ADD_ANCHOR, 1},   {ID_JM_DELETE_ANCHOR, 1},
               {ID_JM_MEASURE, 0},    {ID_JM_RULER, 0},         {ID_JM_RULER, 0},        {ID_JM_MATERIALS, 0}};
  for (const auto& c : cases) {
    ASSERT_TRUE(e.Enabled(c.id)) << c.id;
    regens = 0;
    e.Command(c.id);
    EXPECT_EQ(regens, c.regenerates) << c.id;
    e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  }
  // A material row chosen in its dialog starts picking regions the same way.
  e.Command(ID_JM_MATERIALS);
  regens = 0;
  e.view->m_pMaterialDlg->m_grid.MoveEdit(3, 2);
  EXPECT_EQ(e.view->m_nTool, CJMView::kSetMaterialTool);
  EXPECT_EQ(regens, 1) << "a material row chosen";
}

TEST(Editor, FileMenuOffersSaveAsPrintingAndExit) {
  Editor e;
  // The editor menu is the one a child shows.
  std::vector<UINT> file;
  for (const CMenuItem& item : e.app->GetDocTemplates().front()->GetMenuTable()->front().items)
    if (item.id) file.push_back(item.id);
  // 新建 is the main window's own menu's and its Ctrl+N's, not the editor menu's.
  EXPECT_EQ(file, (std::vector<UINT>{ID_JM_OPEN, ID_JM_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW,
                                     ID_FILE_PRINT_SETUP, ID_APP_EXIT}));
  for (UINT id : file) {
    EXPECT_NE(e.frame->FindMenuAction(id), nullptr) << id << " is not on the menu bar";
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(e.frame, TRUE);
    EXPECT_TRUE(ui.m_enabled) << id << " has no handler";
  }
  DrawOutline(e.model, {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}, {0, 0}});
  const std::string path = e.work + "另存.ctmd";
  ModalHook previous = SetModalHook([path](CDialog& dlg) {
    auto* f = dynamic_cast<CFileDialog*>(&dlg);
    if (!f) return IDCANCEL;
    f->SetPathName(path.c_str());
    return IDOK;
  });
  e.Command(ID_FILE_SAVE_AS);
  SetModalHook(previous);
  CJMData back;
  ASSERT_TRUE(std::filesystem::exists(path));
  back.LoadctmdFile(path.c_str());
  EXPECT_EQ(Count(back, kJMSoil), 1u) << "the section, not an empty file";
  // Exit closes the main window, as its close box does, and every view with it.
  e.Command(ID_FILE_NEW);
  EXPECT_EQ(CJMView::ViewsOf(&e.model).size(), 2u);
  e.Command(ID_APP_EXIT);
  EXPECT_TRUE(e.Closed());
  EXPECT_TRUE(CJMView::ViewsOf(&e.model).empty());
}

// The anchor tool shows the mark until its first point is given; its far end
// stays where it is clicked in the soil, as no load's catching on the outline holds it.
TEST(Editor, AnchorEndsLieWhereTheyAreClicked) {
  Editor e;
  DrawOutline(e.model, {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}, {0, 0}});
  e.model.UpdateOutlineFlag();
  EXPECT_EQ(e.view->m_bOffset, 0);
  e.Command(ID_JM_ADD_ANCHOR);
  EXPECT_EQ(e.view->m_bOffset, 1) << "the mark follows the pointer";
  EXPECT_EQ(e.model.m_bPointEntry, 1) << "the head is caught on the outline, as a load's ends";
  // Two anchors in the one tool: each head clicked a little inside the soil
  // lands on the left side, each far end stays where it is clicked.
  const struct {
    float headX, headY, endX, endY;
  } anchors[] = {{1.5f, 5, 6, 3}, {0.8f, 8, 9, 6}};
  for (const auto& k : anchors) {
    e.Click(k.headX, k.headY);
    EXPECT_EQ(e.view->m_bOffset, 0) << "the first end given, the mark goes";
    e.Click(k.endX, k.endY);
  }
  const std::vector<CGouJian*> made = Kind(e.model, kJMAnchor);
  ASSERT_EQ(made.size(), 2u);
  const float pixel = e.view->m_Coor.DPtoFP(1);
  for (size_t i = 0; i < made.size(); ++i) {
    const auto* a = static_cast<CJMMaoGan*>(made[i]);
    EXPECT_NEAR(a->m_fX1, 0, pixel) << i << ": the head is on the outline";
    EXPECT_NEAR(a->m_fY1, anchors[i].headY * 1000, pixel) << i;
    EXPECT_NEAR(a->m_fX2, anchors[i].endX * 1000, pixel) << i << ": inside the block, not on its edge";
    EXPECT_NEAR(a->m_fY2, anchors[i].endY * 1000, pixel) << i;
  }
  EXPECT_EQ(e.model.m_bPointEntry, 1) << "the tool goes on";
  e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  EXPECT_EQ(e.model.m_bPointEntry, 0) << "Esc ends it";
}

TEST(Editor, MaterialTableIsEditedInItsDialog) {
  Editor e;
  BoxRecorder boxes;
  DrawBlock(e.model);
  e.Command(ID_JM_MATERIALS);
  ASSERT_NE(e.view->m_pMaterialDlg, nullptr);
  CDlgCaiLiao& dlg = *e.view->m_pMaterialDlg;
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_EQ(dlg.m_grid.GetCellCount(), 10 * 7);
  dlg.m_grid.DealChangeData(3, 4, "19.5");
  dlg.m_grid.DealChangeData(3, 2, "粉土");
  EXPECT_FLOAT_EQ(e.model.m_CaiLiao[2].Gamma(), 19.5f);
  EXPECT_EQ(e.model.m_CaiLiao[2].m_strName, "粉土");
  EXPECT_FLOAT_EQ(e.model.m_CaiLiao[2].Phi(), 14.3f) << "the other values stay";
  dlg.ClickButton(CDlgCaiLiao::IDC_ADD);
  EXPECT_EQ(e.model.m_nCaiLiao, 11);
  EXPECT_EQ(dlg.m_grid.GetCellCount(), 11 * 7);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(e.model.m_nCaiLiao, 10);
  EXPECT_TRUE(dlg.IsWindowVisible()) << "删除材料 leaves the dialog open";
  // A material still used by a region goes from the table; the region keeps its index.
  CJMEdit(e.model).SetRegionMaterial(Kind(e.model, kJMSoil), 9);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(e.model.m_nCaiLiao, 9);
  EXPECT_EQ(dlg.m_grid.GetCellCount(), 9 * 7);
  EXPECT_TRUE(boxes.texts.empty());
  for (CGouJian* g : Kind(e.model, kJMSoil)) EXPECT_EQ(static_cast<CJMTuCeng*>(g)->m_nCaiLiao, 9);
  dlg.ClickButton(IDCANCEL);
  EXPECT_FALSE(dlg.IsWindowVisible());
  // Asked for again while it stands behind the main window, the same dialog comes to the front.
  e.Command(ID_JM_MATERIALS);
  e.frame->m_hWnd->activateWindow();
  Pump(50);
  ASSERT_NE(QApplication::activeWindow(), dlg.m_hWnd);
  e.Command(ID_JM_MATERIALS);
  Pump(50);
  EXPECT_EQ(e.view->m_pMaterialDlg.get(), &dlg);
  EXPECT_EQ(QApplication::activeWindow(), dlg.m_hWnd);
}

namespace {
// Clicks the cell where the user would and types the text into its edit.
void ClickAndType(CTableWnd& grid, int hang, int lie, const char* text) {
  const CRect rc = grid.GetHangLieRect(hang, lie);
  QTest::mouseClick(grid.m_hWnd, Qt::LeftButton, {}, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
  auto* edit = qobject_cast<QLineEdit*>(grid.GetEditWidget());
  ASSERT_NE(edit, nullptr) << hang << "," << lie;
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromUtf8(text));
  QTest::keyClick(edit, Qt::Key_Return);
}

// The column whose title is `title`; 0 when there is none.
int ColumnOf(CEasyTableWnd& grid, const char* title) {
  for (int lie = 1; lie <= grid.GetLieNum(); ++lie)
    if (grid.GetHangLieString(0, lie) == title) return lie;
  return 0;
}
}  // namespace

TEST(Editor, MaterialValuesStandUnderTheirHeadersAndKeepToTheirLimits) {
  Editor e;
  BoxRecorder boxes;
  e.Command(ID_JM_MATERIALS);
  CDlgCaiLiao& dlg = *e.view->m_pMaterialDlg;
  CTabCaiLiao& grid = dlg.m_grid;
  Pump();
  // The first row shows the first material, each value under its header.
  const struct {
    const char* title;
    const char* text;
  } columns[] = {{"序号", "1"},
                 {"名称", "素填土"},
                 {"颜色", ""},
                 {"重度\n(kN/m3)", "18.000"},
                 {"饱和重度\n(kN/m3)", "20.000"},
                 {"粘聚力\nC(kPa)", "10.000"},
                 {"内摩擦角\nφ(度)", "15.000"}};
  for (const auto& c : columns) {
    const int lie = ColumnOf(grid, c.title);
    ASSERT_GT(lie, 0) << c.title;
    EXPECT_EQ(std::string(grid.GetHangLieString(1, lie)), c.text) << c.title;
  }
  EXPECT_EQ(grid.GetHangLieBkColor(1, ColumnOf(grid, "颜色")), e.model.m_CaiLiao[0].Colour());
  EXPECT_EQ(std::string(grid.GetHangLieString(10, ColumnOf(grid, "序号"))), "10") << "the last material has its row";

  // Values typed where the user clicks: beyond a column's limits refused with
  // the limits shown, the value kept; within them taken.
  const struct {
    const char* title;
    const char* typed;
    const char* told;  // null: accepted
    float kept;
  } entries[] = {
      {"重度\n(kN/m3)", "-5", "“第1行「重度(kN/m3)」”的输入值 -5 超出允许范围 0 ~ 100，未被采用，原值保留 !", 18.0f},
      {"重度\n(kN/m3)", "1e30", "“第1行「重度(kN/m3)」”的输入值 1e30 超出允许范围 0 ~ 100，未被采用，原值保留 !", 18.0f},
      {"内摩擦角\nφ(度)", "95", "“第1行「内摩擦角φ(度)」”的输入值 95 超出允许范围 0 ~ 89，未被采用，原值保留 !", 15.0f},
      {"重度\n(kN/m3)", "19.5", nullptr, 19.5f},
      {"粘聚力\nC(kPa)", "0", nullptr, 0.0f},
  };
  for (const auto& k : entries) {
    boxes.texts.clear();
    const int lie = ColumnOf(grid, k.title);
    ClickAndType(grid, 1, lie, k.typed);
    const CJMCaiLiao& m = e.model.m_CaiLiao[0];
    const float now = lie == ColumnOf(grid, "重度\n(kN/m3)") ? m.Gamma() : lie == ColumnOf(grid, "粘聚力\nC(kPa)") ? m.C() : m.Phi();
    EXPECT_FLOAT_EQ(now, k.kept) << k.typed;
    if (k.told) EXPECT_EQ(boxes.texts, std::vector<std::string>{k.told}) << k.typed;
    else EXPECT_TRUE(boxes.texts.empty()) << k.typed << ": " << boxes.texts.front();
  }
  EXPECT_FLOAT_EQ(e.model.m_CaiLiao[1].Gamma(), 18.0f) << "the other rows keep their values";
}

// Open and save start in the work folder, wherever the process was started.
TEST(Editor, ModelFileDialogsOpenInTheWorkFolder) {
  Editor e;
  BoxRecorder boxes;
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::vector<std::string> folders;
  ModalHook previous = SetModalHook([&](CDialog& d) {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) folders.push_back(f->m_ofn.lpstrInitialDir.GetString());
    return static_cast<int>(IDCANCEL);
  });
  e.Command(ID_JM_OPEN);
  e.Command(ID_JM_SAVE);
  SetModalHook(previous);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(folders, (std::vector<std::string>{e.work, e.work}));
}

// Opening a section replaces the model and repaints; the view keeps the part of
// the drawing it showed.
TEST(Editor, OpeningASectionKeepsTheViewWhereItWas) {
  Editor e;
  CJMData other;
  DrawBlock(other);
  const std::string path = e.work + "block.ctmd";
  ASSERT_EQ(other.SavectmdFile(path.c_str()), 1);
  e.view->m_Coor = CDtCoor(-50000, 40000, 0.002f);
  const CDtCoor before = e.view->m_Coor;
  ModalHook previous = SetModalHook([&](CDialog& d) {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) f->SetPathName(path.c_str());
    return static_cast<int>(IDOK);
  });
  e.Command(ID_JM_OPEN);
  SetModalHook(previous);
  EXPECT_EQ(Count(e.model, kJMSoil), 1u) << "the section was read";
  EXPECT_TRUE(e.view->m_Coor == before);
}

// Each of the editor's three grid dialogs at its default size: every control
// inside the dialog, every column of the grid inside its window, a picture
// beside the test program.
TEST(Editor, GridDialogsFitTheirDefaultSizeAndArePhotographed) {
  Editor e;
  BoxRecorder boxes;
  DrawBlock(e.model);
  auto check = [](CDialog& dlg, CEasyTableWnd& grid, const char* picture) {
    QWidget* w = dlg.m_hWnd;
    ASSERT_NE(w, nullptr) << picture;
    Pump();
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull()) << picture;
    EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + picture).GetString()))) << picture;
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (c->isHidden() || c->parentWidget() != w) continue;
      const QRect g = c->geometry();
      EXPECT_TRUE(w->rect().contains(g)) << picture << " " << c->metaObject()->className() << " at " << g.x() << ","
                                         << g.y() << " " << g.width() << "x" << g.height();
    }
    int width = 0;
    for (int lie = 1; lie <= grid.GetLieNum(); ++lie) width += grid.GetHangLieRect(1, lie).Width();
    EXPECT_LE(width, grid.m_hWnd->width()) << picture;
    EXPECT_GE(grid.m_hWnd->height(), grid.GetHangLieRect(grid.GetHangNum(), 1).bottom) << picture << ": every row in sight";
  };
  e.Command(ID_JM_MATERIALS);
  check(*e.view->m_pMaterialDlg, e.view->m_pMaterialDlg->m_grid, "cuttingmend_materials.png");
  // Every column title whole on its lines: "(kN/m3)" is not broken before its ")".
  for (const std::string& cut : suite_test::ClippedControls(e.view->m_pMaterialDlg->m_hWnd))
    EXPECT_EQ(cut.find("title"), std::string::npos) << cut;
  // The menu never offers the reinforcement types; the dialog is made as the view would make it.
  CDlgJinDai types(&e.model);
  ASSERT_TRUE(types.Create(CDlgJinDai::IDD, e.view));
  types.ShowWindow(SW_SHOW);
  check(types, types.m_grid, "cuttingmend_reinforcements.png");
  types.DestroyWindow();
  // The load dialog, over the load just drawn on the top.
  int shown = 0;
  ModalHook previous = SetModalHook([&](CDialog& d) {
    auto* input = dynamic_cast<CDlgFenBuHeZai*>(&d);
    if (!input) return static_cast<int>(IDCANCEL);
    input->m_hWnd->show();
    check(*input, input->m_grid, "cuttingmend_load.png");
    // Each caption stands beside its value.
    CEasyTableWnd& g = input->m_grid;
    EXPECT_EQ(std::string(g.GetHangLieString(1, 1)), "荷载类型");
    EXPECT_EQ(std::string(g.GetHangLieString(2, 1)), "Q1(kN)");
    EXPECT_EQ(std::string(g.GetHangLieString(2, 2)), "50.000");
    ++shown;
    input->ClickButton(IDOK);
    return static_cast<int>(IDOK);
  });
  e.Command(ID_JM_ADD_LOAD);
  e.Click(0, 10);
  e.Click(20, 10);
  SetModalHook(previous);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

// Each reinforcement type's drop-downs name the stored value: type 0 an anchor,
// force direction 0 along the support and 1 along the slip surface.
TEST(Editor, ReinforcementGridNamesEachStoredValue) {
  struct Case {
    int type, direction;
    const char *typeText, *directionText;
  } cases[] = {{0, 0, "锚杆", "平行于支护方向"}, {1, 1, "预应力锚索", "与滑面相切"}, {5, 0, "挡土墙", "平行于支护方向"}};
  CJMData d;
  for (int i = 0; i < 3; ++i) d.m_JinDai[i].m_nType = cases[i].type, d.m_JinDai[i].m_nFangXiang = cases[i].direction;
  CTabJinDai grid(&d);
  grid.ReSetCellData();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(std::string(grid.GetHangLieString(i + 1, 3)), cases[i].typeText) << i;
    EXPECT_EQ(std::string(grid.GetHangLieString(i + 1, 9)), cases[i].directionText) << i;
  }
}

// The main window has two bars on one row: the file bar and the editing bar to
// its right, each button with its own picture and its words as the tip, and
// every one in sight in a 1000 px window, none behind a bar's overflow arrow.
TEST(Editor, TheTwoToolbarsHoldTheirCommandsInOrderWithPicturesInSight) {
  Editor e;
  QWidget* top = e.frame->m_hWnd;
  struct Button {
    UINT id;
    const char* tip;
  };
  const struct Bar {
    CToolBar* bar;
    std::vector<Button> buttons;
  } bars[] = {
      {&e.frame->m_wndFileBar, {{ID_JM_OPEN, "打开"}, {ID_JM_SAVE, "保存"}, {ID_APP_ABOUT, "关于"}}},
      {&e.frame->m_wndEditBar,
       {{ID_JM_CREATE_OUTLINE, "创建边坡断面"}, {ID_JM_DELETE_OUTLINE, "删除边坡断面"}, {ID_JM_DIVIDE, "划分材料边界"},
        {ID_JM_MERGE, "合并材料边界"},          {ID_JM_ADD_PHREATIC, "添加浸润线"},      {ID_JM_DELETE_PHREATIC, "删除浸润线"},
        {ID_JM_ADD_LOAD, "添加分布荷载"},       {ID_JM_DELETE_LOAD, "删除分布荷载"},     {ID_JM_ADD_ANCHOR, "添加锚杆"},
        {ID_JM_DELETE_ANCHOR, "删除锚杆"},      {ID_JM_MATERIALS, "岩土材料"},           {ID_JM_REINFORCEMENTS, "筋带材料"},
        {ID_JM_RULER, "标尺"},                  {ID_JM_BACKGROUND, "背景点"},            {ID_JM_MOVING_COORDINATES, "移动坐标"},
        {ID_JM_RETURN, "返回稳定分析界面"}}},
  };
  EXPECT_EQ(top->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly).size(), 2);
  std::vector<QImage> pictures;
  for (const Bar& b : bars) {
    auto* tools = qobject_cast<QToolBar*>(b.bar->GetSafeHwnd());
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(b.bar->GetCount(), static_cast<int>(b.buttons.size()));
    for (int i = 0; i < b.bar->GetCount(); ++i) {
      const Button& want = b.buttons[i];
      EXPECT_EQ(b.bar->GetItemID(i), want.id) << "button " << i << " of the bar";
      QAction* a = b.bar->GetButtonAction(b.bar->GetItemID(i));
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->toolTip().toStdString(), want.tip) << want.id;
      QWidget* button = tools->widgetForAction(a);
      ASSERT_NE(button, nullptr) << want.tip;
      EXPECT_TRUE(button->isVisible()) << want.tip << " is behind the overflow arrow";
      const QRect at(button->mapTo(top, QPoint(0, 0)), button->size());
      EXPECT_TRUE(top->rect().contains(at)) << want.tip;
      EXPECT_LE(button->width(), 32) << want.tip << " shows words, not its picture";
      const QImage picture = a->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(picture.isNull()) << want.tip << " has no picture";
      int inked = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) inked += qAlpha(picture.pixel(x, y)) > 0;
      EXPECT_GT(inked, 20) << want.tip << "'s picture is blank";
      for (size_t k = 0; k < pictures.size(); ++k) EXPECT_NE(picture, pictures[k]) << want.tip << " looks like button " << k;
      pictures.push_back(picture);
    }
  }
  auto* files = qobject_cast<QToolBar*>(e.frame->m_wndFileBar.GetSafeHwnd());
  auto* edits = qobject_cast<QToolBar*>(e.frame->m_wndEditBar.GetSafeHwnd());
  EXPECT_EQ(edits->y(), files->y()) << "the editing bar stands on the file bar's row";
  EXPECT_GE(edits->x(), files->x() + files->width()) << "to its right";
  auto* main = qobject_cast<QMainWindow*>(top);
  ASSERT_NE(main, nullptr);
  for (QToolBar* bar : {files, edits}) {
    EXPECT_EQ(main->toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_TRUE(bar->isMovable()) << "the engineer may drag it to another side";
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
  }
  EXPECT_TRUE(top->grab().save(QString::fromUtf8((paths::ExeFolder() + "cuttingmend_toolbars.png").GetString())));
}

// The material grid takes a click and the typing after it through its window,
// as the engineer edits it.
TEST(Editor, TheMaterialGridTakesAClickAndTypingThroughItsWindow) {
  Editor e;
  BoxRecorder boxes;
  DrawBlock(e.model);
  e.Command(ID_JM_MATERIALS);
  ASSERT_NE(e.view->m_pMaterialDlg, nullptr);
  CDlgCaiLiao& dlg = *e.view->m_pMaterialDlg;
  const std::vector<std::string> lines = suite_test::ClickEveryGrid(dlg);
  EXPECT_FALSE(lines.empty());
  for (const std::string& f : suite_test::Faults(lines)) ADD_FAILURE() << f;
  dlg.ClickButton(IDCANCEL);
}

TEST(Editor, SelectingToolsMergeMoveAndDeleteWhatIsPicked) {
  Editor e;
  BoxRecorder boxes;
  DrawBlock(e.model);
  CJMEdit(e.model).DivideRegions({{10000, 12000}, {10000, -2000}});
  EXPECT_FALSE(e.Enabled(ID_JM_DELETE_LOAD));
  EXPECT_FALSE(e.Enabled(ID_JM_DELETE_ANCHOR));
  EXPECT_FALSE(e.Enabled(ID_JM_REINFORCEMENTS)) << "the reinforcement types are not offered for editing";
  CJMEdit(e.model).AddDistributedLoad({{0, 10000}, {20000, 10000}});
  CJMEdit(e.model).AddAnchor({{0, 5000}, {9000, 0}});
  EXPECT_TRUE(e.Enabled(ID_JM_DELETE_LOAD));
  EXPECT_TRUE(e.Enabled(ID_JM_DELETE_ANCHOR));

  // A second click gives a region up again; one region alone merges with nothing.
  e.Command(ID_JM_MERGE);
  e.Click(5, 5);
  e.Click(15, 5);
  e.Click(15, 5);
  EXPECT_EQ(e.view->Selection().size(), 1u);
  EXPECT_EQ(e.view->StatusOf(*e.view->Selection()[0]), 1);
  {
    // The view paints its selection in status 1 (the solid fill turns over to
    // white) and leaves every status byte as it found it.
    const QImage shown = e.view->m_hWnd->grab().toImage();
    const CPoint picked = e.view->m_Coor.FPtoDP(5000, 5000), other = e.view->m_Coor.FPtoDP(15000, 5000);
    EXPECT_EQ(shown.pixelColor(picked.x, picked.y), QColor(255, 255, 255));
    EXPECT_NE(shown.pixelColor(other.x, other.y), QColor(255, 255, 255));
    for (const auto& g : e.model.GetContainer().Items()) EXPECT_EQ(g->get_m_byteStatus(), 0) << "kind " << g->get_Gjlx();
  }
  e.Confirm();
  EXPECT_EQ(Count(e.model, kJMSoil), 2u);
  e.Click(15, 5);
  e.Confirm();
  EXPECT_EQ(Count(e.model, kJMSoil), 1u);
  EXPECT_TRUE(e.view->Selection().empty());
  e.Command(ID_JM_UNDO);
  EXPECT_EQ(Count(e.model, kJMSoil), 2u);
  // Undo and redo leave the tool running; undo gives up its selection, redo keeps it.
  EXPECT_EQ(e.view->m_nTool, CJMView::kMergeTool);
  e.Click(5, 5);
  e.Command(ID_JM_REDO);
  EXPECT_EQ(e.view->m_nTool, CJMView::kMergeTool);
  EXPECT_EQ(e.view->m_aSelected.size(), 1u);
  e.Command(ID_JM_UNDO);
  EXPECT_EQ(e.view->m_nTool, CJMView::kMergeTool);
  EXPECT_TRUE(e.view->m_aSelected.empty());
  EXPECT_EQ(Count(e.model, kJMSoil), 2u);

  // Nodes are picked, confirmed, then moved by the vector of two clicks.
  e.Command(ID_JM_MOVE_NODES);
  e.Click(20, 10);
  e.Confirm();
  EXPECT_STREQ(e.view->GetPromptText(), "鼠标左键点两点，确定移动的矢量");
  e.Click(0, 0);
  e.Click(1, 0);
  EXPECT_NE(e.model.FindNode(21000, 10000), nullptr);
  EXPECT_EQ(e.model.FindNode(20000, 10000), nullptr);
  auto* load = static_cast<CJMFenBuHeZai*>(Kind(e.model, kJMLoad)[0]);
  EXPECT_NEAR(load->m_fLengths.back(), std::hypot(21000.0, 0.0), 1) << "the load over the moved node is measured again";

  // Esc drops what was picked; the delete tools take only their own kind.
  e.Command(ID_JM_DELETE_LOAD);
  e.Click(7, 10);
  e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  EXPECT_TRUE(e.view->Selection().empty());
  e.Command(ID_JM_DELETE_LOAD);
  e.Click(4.5f, 2.5f);
  EXPECT_TRUE(e.view->Selection().empty()) << "an anchor is not a load";
  e.Click(7, 10);
  e.Confirm();
  EXPECT_EQ(Count(e.model, kJMLoad), 0u);
  e.Command(ID_JM_DELETE_ANCHOR);
  e.Click(4.5f, 2.5f);
  e.Confirm();
  EXPECT_EQ(Count(e.model, kJMAnchor), 0u);
  EXPECT_EQ(Count(e.model, kJMSoil), 2u);
  EXPECT_TRUE(boxes.texts.empty());
}

// While a load is entered every click is caught on the outline, however far
// from it: clicks above the block's top and beside its right side give a load
// along the top and down the side, and no node is left off the outline.
// The load dialog has 确定 alone; 确定 and Esc both close it and keep what was
// typed, a value still in its editor included.
TEST(Editor, TheLoadDialogKeepsWhatWasTypedHoweverItIsClosed) {
  struct Case {
    const char* how;
    bool leaveEditOpen;
    UINT button;
  } cases[] = {{"确定", false, IDOK}, {"Esc", false, IDCANCEL}, {"Esc with the edit open", true, IDCANCEL}};
  for (const Case& c : cases) {
    Editor e;
    DrawBlock(e.model);
    int buttons = 0;
    ModalHook previous = SetModalHook([&](CDialog& dlg) {
      auto* input = dynamic_cast<CDlgFenBuHeZai*>(&dlg);
      if (!input) return static_cast<int>(IDCANCEL);
      EXPECT_EQ(std::string(input->m_hWnd->windowTitle().toUtf8().constData()), "添加分布荷载");
      for (QPushButton* b : input->m_hWnd->findChildren<QPushButton*>()) {
        ++buttons;
        EXPECT_EQ(b->text().toStdString(), "确定");
      }
      input->m_grid.DealChangeData(2, 2, "20");
      if (c.leaveEditOpen) {
        input->m_grid.MoveEdit(3, 2);
        auto* edit = qobject_cast<QLineEdit*>(input->m_grid.GetEditWidget());
        EXPECT_NE(edit, nullptr) << c.how;
        if (edit) edit->setText("35");
      } else {
        input->m_grid.DealChangeData(3, 2, "35");
      }
      input->ClickButton(c.button);
      return static_cast<int>(IDOK);
    });
    e.Command(ID_JM_ADD_LOAD);
    e.Click(0, 10);
    e.Click(20, 10);
    SetModalHook(previous);
    EXPECT_EQ(buttons, 1) << c.how;
    ASSERT_EQ(Count(e.model, kJMLoad), 1u) << c.how;
    auto* load = static_cast<CJMFenBuHeZai*>(Kind(e.model, kJMLoad)[0]);
    EXPECT_EQ(load->m_fQ1, 20) << c.how;
    EXPECT_EQ(load->m_fQ2, 35) << c.how;
  }
}

TEST(Editor, LoadPointsAreCaughtOnTheOutline) {
  Editor e;
  DrawBlock(e.model);
  const size_t nodes = Count(e.model, kJMNode);
  ModalHook previous = SetModalHook([](CDialog&) { return static_cast<int>(IDOK); });
  e.Command(ID_JM_ADD_LOAD);
  e.Click(6, 13);
  e.Click(23, 7);
  SetModalHook(previous);
  ASSERT_EQ(Count(e.model, kJMLoad), 1u);
  const auto* load = static_cast<CJMFenBuHeZai*>(Kind(e.model, kJMLoad)[0]);
  ASSERT_EQ(load->m_links.size(), 3u);
  // On the edges exactly; along them within the pixel the click fell on.
  const double pixel = e.view->m_Coor.DPtoFP(1);
  EXPECT_NEAR(load->m_links.front()->m_fX, 6000, pixel);
  EXPECT_NEAR(load->m_links.front()->m_fY, 10000, 0.01);
  EXPECT_NEAR(load->m_links[1]->m_fX, 20000, 0.01) << "round the top right corner";
  EXPECT_NEAR(load->m_links[1]->m_fY, 10000, 0.01);
  EXPECT_NEAR(load->m_links.back()->m_fX, 20000, 0.01);
  EXPECT_NEAR(load->m_links.back()->m_fY, 7000, pixel);
  EXPECT_EQ(Count(e.model, kJMNode), nodes + 2);
}

// A click a few pixels off a candidate is taken onto it only when its catch
// switch is on; with nothing switched on near the pointer, the outline's edge
// under it catches. The measure tool's first point shows where a click landed.
// The points already given catch the next click only while a line is drawn
// point by point; a two-point entry (a measurement) takes its second point
// where it is clicked, however near the first.
TEST(Editor, EnteredPointsCatchOnlyWhileALineIsDrawnPointByPoint) {
  const struct Case {
    UINT command;
    bool caught;
  } cases[] = {{ID_JM_CREATE_OUTLINE, true}, {ID_JM_MEASURE, false}};
  for (const Case& k : cases) {
    Editor e;
    e.view->m_nCatchFlags = 0;  // nothing of the model or the grid offers itself
    e.Command(k.command);
    const CPoint first = e.view->m_Coor.FPtoDP(4300, 2700);
    e.view->OnLButtonDown(MK_LBUTTON, first);
    ASSERT_EQ(e.view->m_aPicked.size(), 1u) << k.command;
    const CJMView::Point given = e.view->m_aPicked[0];
    const CPoint near(first.x + 3, first.y - 2);
    float x = 0, y = 0;
    e.view->m_Coor.DPtoFP(near, x, y);
    const CJMView::Point picked = e.view->PickAt(near);
    if (k.caught) {
      EXPECT_EQ(picked, given) << k.command;
    } else {
      EXPECT_NEAR(picked[0], x, 0.01) << k.command;
      EXPECT_NEAR(picked[1], y, 0.01) << k.command;
    }
  }
}

TEST(Editor, ClicksAreCaughtOnWhatTheCatchSwitchesOffer) {
  Editor e;
  // Off the grid's whole metres, so that no candidate is a grid point as well.
  DrawOutline(e.model, {{0, 0}, {20500, 0}, {20500, 10300}, {0, 10300}, {0, 0}});
  CJMEdit(e.model).AddAnchor({{5000, 5000}, {12400, 7300}});  // its upper end stands free inside the block
  e.view->OnShowAll();
  constexpr float kClicked = 1e9f;  // the coordinate stays where the click fell
  constexpr unsigned kNodes = CJMView::kCatchNodes, kLines = CJMView::kCatchLines, kGrid = CJMView::kCatchGrid;
  const struct Case {
    const char* what;
    unsigned flags;
    float x, y;      // metres, the candidate
    int dx, dy;      // pixels off it
    float wx, wy;    // metres, where the click is to land
  } cases[] = {
      {"a corner node", kNodes, 20.5f, 10.3f, -3, 2, 20.5f, 10.3f},
      {"an anchor's free end", kNodes, 12.4f, 7.3f, 2, -3, 12.4f, 7.3f},
      {"a grid point, grid off", kNodes, 3, 3, 3, 2, kClicked, kClicked},
      {"a grid point, grid on", kNodes | kGrid, 3, 3, 3, 2, 3, 3},
      {"a line's middle", kLines, 10.25f, 0, 2, -3, 10.25f, 0},
      {"an anchor's middle", kLines, 8.7f, 6.15f, -2, 3, 8.7f, 6.15f},
      {"the bottom edge, nothing offered", 0, 7.3f, 0, 0, -3, kClicked, 0},
  };
  for (const Case& k : cases) {
    e.view->m_nCatchFlags = k.flags;
    e.Command(ID_JM_MEASURE);
    CPoint at = e.view->m_Coor.FPtoDP(k.x * 1000, k.y * 1000);
    at.x += k.dx, at.y += k.dy;
    suite_test::ClickThroughWindow(e.view->m_hWnd, QPoint(at.x, at.y));
    ASSERT_EQ(e.view->m_aPicked.size(), 1u) << k.what;
    float cx = 0, cy = 0;
    e.view->m_Coor.DPtoFP(at, cx, cy);
    EXPECT_NEAR(e.view->m_aPicked[0][0], k.wx == kClicked ? cx : k.wx * 1000, 0.01) << k.what;
    EXPECT_NEAR(e.view->m_aPicked[0][1], k.wy == kClicked ? cy : k.wy * 1000, 0.01) << k.what;
    e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  }
  // The switches are the settings menu's, checked while on.
  e.view->m_nCatchFlags = kNodes | kGrid;
  for (auto [id, bit] : {std::pair{ID_JM_CATCH_GRID, kGrid}, {ID_JM_CATCH_NODES, kNodes}, {ID_JM_CATCH_LINES, kLines}}) {
    const bool was = e.view->m_nCatchFlags & bit;
    e.Command(id);
    EXPECT_NE(bool(e.view->m_nCatchFlags & bit), was) << id;
    CCmdUI ui;
    ui.m_nID = id;
    e.view->OnUpdateEditorCommand(&ui);
    EXPECT_EQ(ui.m_check, was ? 0 : 1) << id;
  }
}

// The mark at the pointer, drawn exclusive-or in cyan: the view photographed
// with the pointer moved onto a point through the window, against the view with
// the pointer far from it. Starting a load shows an X; Esc turns it into a
// square; starting to delete anchors puts it away.
TEST(Editor, CursorMarkIsAnXWhileALoadIsEnteredAndASquareOtherwise) {
  Editor e;
  DrawBlock(e.model);
  CJMEdit(e.model).AddAnchor({{5000, 5000}, {12000, 7000}});
  e.view->OnShowAll();
  QWidget* top = e.view->m_hWnd->window();
  const CPoint c = e.view->m_Coor.FPtoDP(15300, 2700), far = e.view->m_Coor.FPtoDP(3000, 8000);
  auto shotAt = [&](CPoint p) {
    QTest::mouseMove(top->windowHandle(), e.view->m_hWnd->mapTo(top, QPoint(p.x, p.y)));
    Pump();
    return e.view->m_hWnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  QImage image, plain;
  auto shoot = [&] {
    plain = shotAt(far);
    image = shotAt(c);
  };
  // Exclusive-or with cyan keeps red and turns green and blue over.
  auto marked = [&](int dx, int dy) {
    return image.pixel(c.x + dx, c.y + dy) == (plain.pixel(c.x + dx, c.y + dy) ^ 0x00FFFFu);
  };
  auto unchanged = [&](int dx, int dy) { return image.pixel(c.x + dx, c.y + dy) == plain.pixel(c.x + dx, c.y + dy); };
  // A side of the square, two pixels wide about 6 pixels off the centre.
  auto side = [&](int ax, int ay) { return marked(6 * ax, 6 * ay) || marked(5 * ax, 5 * ay) || marked(7 * ax, 7 * ay); };
  auto nothing = [&] {
    for (int dy = -10; dy <= 10; ++dy)
      for (int dx = -10; dx <= 10; ++dx)
        if (!unchanged(dx, dy)) return false;
    return true;
  };
  shoot();
  EXPECT_TRUE(nothing()) << "no mark before a load is started";

  e.Command(ID_JM_ADD_LOAD);
  shoot();
  for (auto [dx, dy] : {std::pair{4, 4}, {-4, -4}, {4, -4}, {-4, 4}}) EXPECT_TRUE(marked(dx, dy)) << dx << "," << dy;
  EXPECT_FALSE(side(1, 0));
  EXPECT_TRUE(unchanged(0, 6));

  QTest::keyClick(top->windowHandle(), Qt::Key_Escape);
  Pump();
  EXPECT_EQ(e.model.m_bPointEntry, 0);
  shoot();
  EXPECT_TRUE(side(1, 0) && side(-1, 0) && side(0, 1) && side(0, -1));
  EXPECT_TRUE(unchanged(4, 4)) << "hollow";

  e.Command(ID_JM_DELETE_ANCHOR);
  shoot();
  EXPECT_TRUE(nothing());
}

// A click takes a caught point only from the box of a few pixels about the
// pointer: a corner diagonally off by 5 pixels is caught, 7 pixels off along
// either axis is not, and the click stays where it fell.
TEST(Editor, AClickCatchesWhatLiesInTheBoxAboutThePointer) {
  Editor e;
  DrawBlock(e.model);
  e.model.UpdateOutlineFlag();
  e.view->OnShowAll();
  e.view->m_nCatchFlags = CJMView::kCatchNodes;
  const CPoint corner = e.view->m_Coor.FPtoDP(20000, 10000);  // outside the block, up and right of it
  const struct {
    int dx, dy;
    bool caught;
  } cases[] = {{3, -2, true}, {5, -5, true}, {5, -4, true}, {7, -2, false}, {2, -7, false}};
  for (const auto& k : cases) {
    e.Command(ID_JM_MEASURE);
    const CPoint at(corner.x + k.dx, corner.y + k.dy);
    suite_test::ClickThroughWindow(e.view->m_hWnd, QPoint(at.x, at.y));
    ASSERT_EQ(e.view->m_aPicked.size(), 1u) << k.dx << "," << k.dy;
    float x = 20000, y = 10000;
    if (!k.caught) e.view->m_Coor.DPtoFP(at, x, y);
    EXPECT_NEAR(e.view->m_aPicked[0][0], x, 0.01) << k.dx << "," << k.dy;
    EXPECT_NEAR(e.view->m_aPicked[0][1], y, 0.01) << k.dx << "," << k.dy;
    e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  }
}

// Each tool's prompt shows in the main window's message pane while the tool
// runs, still leads the line as the pointer moves over the view, and goes when
// the tool is ended; the view keeps its size and scale while prompts come and go.
TEST(Editor, EachToolsPromptShowsInTheMainWindowsMessagePane) {
  Editor e;
  QWidget* top = e.view->m_hWnd->window();
  auto message = [&] { return std::string(e.frame->m_wndStatusBar.GetPaneText(0).GetString()); };
  auto startsWith = [](const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; };
  const QSize viewSize = e.view->m_hWnd->size();
  const struct {
    UINT command;
    const char* prompt;
  } tools[] = {
      {ID_JM_CREATE_OUTLINE, "请点击组成边坡断面的点,右键确认，按Esc键取消操作。"},
      {ID_JM_DIVIDE, "请点击组成面的点,右键确认，按Esc键取消操作。"},
      {ID_JM_MERGE, "请选择需要删除的面, 右键确认，按Esc键取消操作。"},
      {ID_JM_MOVE_NODES, "请选择要移动的节点,右键确认，按Esc键取消操作。"},
      {ID_JM_ADD_PHREATIC, "请点击组成浸润线的点,右键确认，按Esc键取消操作。"},
      {ID_JM_ADD_LOAD, "请点击分布荷载的起始点和终止点,右键确认，按Esc键取消操作。"},
      {ID_JM_DELETE_LOAD, "请选择需要删除的分布荷载, 右键确认，按Esc键取消操作。"},
      {ID_JM_ADD_ANCHOR, "请指定锚杆的两个端点。"},
      {ID_JM_DELETE_ANCHOR, "请选择需要删除的锚杆, 右键确认，按Esc键取消操作。"},
      {ID_JM_MEASURE, "请指定要计算距离的两个点。"},
  };
  int step = 0;
  for (const auto& t : tools) {
    SCOPED_TRACE(t.prompt);
    if (t.command == ID_JM_DIVIDE) {
      // The outline is made before the tools that work on it start.
      DrawBlock(e.model);
      e.model.UpdateOutlineFlag();
      e.view->OnShowAll();
      e.view->m_nCatchFlags = 0;
      // Something for the delete tools to take.
      ASSERT_NE(CJMEdit(e.model).AddDistributedLoad({{0, 10000}, {20000, 10000}}), nullptr);
      ASSERT_EQ(CJMEdit(e.model).AddAnchor({{2000, 5000}, {14000, 5000}}), 1);
    }
    ASSERT_TRUE(e.Enabled(t.command));
    e.Command(t.command);
    Pump();
    EXPECT_TRUE(startsWith(message(), t.prompt)) << message();
    // Each move lands somewhere new, so that the view is told of it.
    ++step;
    const CPoint at(e.view->m_hWnd->width() / 2 + 7 * step, e.view->m_hWnd->height() / 2 - 5 * step);
    QTest::mouseMove(top->windowHandle(), e.view->m_hWnd->mapTo(top, QPoint(at.x, at.y)));
    Pump();
    EXPECT_TRUE(startsWith(message(), t.prompt)) << message();
    float x = 0, y = 0;
    e.view->m_Coor.DPtoFP(at, x, y);
    CString readOut;
    readOut.Format("X=%.3f  Y=%.3f", x, y);
    EXPECT_NE(message().find(readOut.GetString()), std::string::npos) << "the pointer's read-out follows the prompt: "
                                                                      << message();
    EXPECT_EQ(e.view->m_hWnd->size(), viewSize) << "the prompt shown, the view keeps its size";
    QTest::keyClick(top->windowHandle(), Qt::Key_Escape);
    Pump();
    EXPECT_EQ(message().find(t.prompt), std::string::npos) << "the ended tool leaves its prompt: " << message();
  }
}

// An offset stepped with the arrow keys while the mark is shown moves where the
// tool stands: the third pane shows that point and a click takes it. Starting a
// load again with the mark shown keeps that point as the located one, clears
// the offset and puts the mark away.
TEST(Editor, AnOffsetMovesThePointAndIsKeptWhenTheMarkGoes) {
  Editor e;
  DrawBlock(e.model);
  e.model.UpdateOutlineFlag();
  e.view->OnShowAll();
  e.view->m_nCatchFlags = 0;
  QWidget* top = e.view->m_hWnd->window();
  const CPoint pointer = e.view->m_Coor.FPtoDP(25300, 12700);  // off the block: nothing to catch
  QTest::mouseMove(top->windowHandle(), e.view->m_hWnd->mapTo(top, QPoint(pointer.x, pointer.y)));
  Pump();
  float x0 = 0, y0 = 0;
  e.view->m_Coor.DPtoFP(pointer, x0, y0);
  ASSERT_NEAR(e.view->m_fCurX, x0, 0.01);
  const float pixel = static_cast<float>(e.view->m_Coor.DPtoFP(1));
  auto pane = [&] { return CString(e.frame->m_wndStatusBar.GetPaneText(2)); };
  auto shown = [](float x, float y) {
    CString t;
    t.Format(" (%.3f, %.3f) m", x * 0.001, y * 0.001);
    return t;
  };
  auto keys = [&](std::initializer_list<Qt::Key> list) {
    for (Qt::Key k : list) QTest::keyClick(top->windowHandle(), k);
    Pump();
  };

  keys({Qt::Key_Right, Qt::Key_Up});
  EXPECT_EQ(e.view->m_fOffset[0], 0.0f) << "no offset while the mark is not shown";
  e.Command(ID_JM_ADD_LOAD);
  ASSERT_EQ(e.view->m_bOffset, 1);
  keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up});
  const float x1 = x0 + 4 * pixel, y1 = y0 + 2 * pixel;
  EXPECT_NEAR(e.view->GetCurrentPoint()[0], x1, 0.01);
  EXPECT_NEAR(e.view->GetCurrentPoint()[1], y1, 0.01);
  EXPECT_STREQ(pane(), shown(x1, y1));

  // Esc ends the load and leaves the mark; a measured point lands where the mark stands.
  keys({Qt::Key_Escape});
  EXPECT_EQ(e.view->m_bOffset, 1);
  e.Command(ID_JM_MEASURE);
  suite_test::ClickThroughWindow(e.view->m_hWnd, QPoint(pointer.x, pointer.y));
  ASSERT_EQ(e.view->m_aPicked.size(), 1u);
  EXPECT_NEAR(e.view->m_aPicked[0][0], x1, 0.01);
  EXPECT_NEAR(e.view->m_aPicked[0][1], y1, 0.01);
  keys({Qt::Key_Escape});

  e.Command(ID_JM_ADD_LOAD);
  EXPECT_EQ(e.view->m_bOffset, 0) << "the switch turns over";
  EXPECT_EQ(e.view->m_fOffset[0], 0.0f);
  EXPECT_EQ(e.view->m_fOffset[1], 0.0f);
  EXPECT_NEAR(e.view->m_fCurX, x1, 0.01) << "the offset went into the located point";
  EXPECT_NEAR(e.view->m_fCurY, y1, 0.01);
  EXPECT_STREQ(pane(), shown(x1, y1));
  EXPECT_EQ(e.view->m_hWnd->cursor().shape(), Qt::ArrowCursor);
  keys({Qt::Key_Escape});
  e.Command(ID_JM_ADD_LOAD);
  EXPECT_EQ(e.view->m_bOffset, 1);
  EXPECT_EQ(e.view->m_hWnd->cursor().shape(), Qt::BlankCursor);

  // An anchor's head takes the offset; its far end, given once the mark has
  // gone, lands under the pointer, not an unseen offset away from it.
  keys({Qt::Key_Escape});
  e.Command(ID_JM_ADD_LOAD);  // the mark goes
  keys({Qt::Key_Escape});
  e.Command(ID_JM_ADD_ANCHOR);
  ASSERT_EQ(e.view->m_bOffset, 1);
  keys({Qt::Key_Right, Qt::Key_Right});
  suite_test::ClickThroughWindow(e.view->m_hWnd, QPoint(pointer.x, pointer.y));
  ASSERT_EQ(e.view->m_aPicked.size(), 1u);
  ASSERT_EQ(e.view->m_bOffset, 0);
  // With the mark gone the read-out and the tip speak of the pointer's own point.
  const CPoint between = e.view->m_Coor.FPtoDP(15000, 8000);
  QTest::mouseMove(top->windowHandle(), e.view->m_hWnd->mapTo(top, QPoint(between.x, between.y)));
  Pump();
  float bx = 0, by = 0;
  e.view->m_Coor.DPtoFP(between, bx, by);
  EXPECT_STREQ(pane(), shown(bx, by)) << "no unseen offset in the read-out";
  EXPECT_NEAR(e.view->GetCurrentPoint()[0], bx, 0.01);
  const CPoint inside = e.view->m_Coor.FPtoDP(12000, 6000);
  suite_test::ClickThroughWindow(e.view->m_hWnd, QPoint(inside.x, inside.y));
  const std::vector<CGouJian*> anchors = Kind(e.model, kJMAnchor);
  ASSERT_EQ(anchors.size(), 1u);
  float ix = 0, iy = 0;
  e.view->m_Coor.DPtoFP(inside, ix, iy);
  EXPECT_NEAR(static_cast<CJMMaoGan*>(anchors[0])->m_fX2, ix, 0.01);
  EXPECT_NEAR(static_cast<CJMMaoGan*>(anchors[0])->m_fY2, iy, 0.01);
}

TEST(Editor, MaterialRowChosenInItsDialogIsGivenToThePickedRegions) {
  Editor e;
  BoxRecorder boxes;
  DrawBlock(e.model);
  CJMEdit(e.model).DivideRegions({{10000, 12000}, {10000, -2000}});
  e.Command(ID_JM_MATERIALS);
  CDlgCaiLiao& dlg = *e.view->m_pMaterialDlg;
  // The colour picker stands at the chosen row and shows its material's colour.
  auto pickerTop = [&] {
    CRect at;
    dlg.GetDlgItem(CDlgCaiLiao::IDC_COLOUR)->GetWindowRect(&at);
    return at.top;
  };
  auto rowTop = [&](int row) {
    CRect grid;
    dlg.m_grid.GetWindowRect(&grid);
    return grid.top + dlg.m_grid.GetHangLieRect(row, 1).top;
  };
  // What the engineer sees of the picker: its face, which the style shades
  // evenly, so only the colour's proportions are compared.
  auto sameHue = [](const QColor& face, COLORREF want) {
    const int f[] = {face.red(), face.green(), face.blue()};
    const int w[] = {GetRValue(want), GetGValue(want), GetBValue(want)};
    const int fm = *std::max_element(f, f + 3), wm = *std::max_element(w, w + 3);
    for (int i = 0; i < 3; ++i)
      if (std::abs(f[i] * wm - w[i] * fm) > 2 * 255) return false;
    return fm > 0;
  };
  auto shown = [&] {
    QWidget* w = dlg.GetDlgItem(CDlgCaiLiao::IDC_COLOUR)->m_hWnd;
    const QImage img = w->grab().toImage();
    std::map<QRgb, int> count;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) ++count[img.pixel(x, y) & 0xFFFFFF];
    const auto most = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return QColor(most->first);
  };
  EXPECT_EQ(pickerTop(), rowTop(1));
  EXPECT_EQ(dlg.m_colourPicker.GetColor(), e.model.m_CaiLiao[0].Colour());
  EXPECT_TRUE(sameHue(shown(), e.model.m_CaiLiao[0].Colour()));
  dlg.m_grid.MoveEdit(3, 2);
  EXPECT_EQ(e.view->m_nTool, CJMView::kSetMaterialTool);
  EXPECT_EQ(dlg.m_nCaiLiao, 2);
  EXPECT_EQ(pickerTop(), rowTop(3));
  EXPECT_GT(rowTop(3), rowTop(1));
  EXPECT_EQ(dlg.m_colourPicker.GetColor(), e.model.m_CaiLiao[2].Colour());
  EXPECT_TRUE(sameHue(shown(), e.model.m_CaiLiao[2].Colour()));
  e.Click(15, 5);
  e.Confirm();
  std::vector<std::string> names;
  for (CGouJian* g : Kind(e.model, kJMSoil)) names.push_back(e.model.m_CaiLiao[static_cast<CJMTuCeng*>(g)->m_nCaiLiao].m_strName);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"粉质粘土", "素填土"}));

  // The picker gives the chosen row its colour.
  ModalHook previous = SetModalHook([](CDialog& d) {
    auto* choice = dynamic_cast<CColourChoiceDlg*>(&d);
    if (!choice) return static_cast<int>(IDCANCEL);
    choice->ClickButton(CColourChoiceDlg::IDC_FIRST + 4);
    return choice->GetModalResult();
  });
  dlg.ClickButton(CDlgCaiLiao::IDC_COLOUR);
  SetModalHook(previous);
  EXPECT_EQ(e.model.m_CaiLiao[2].Colour(), 0x0000FFu);
  EXPECT_EQ(dlg.m_colourPicker.GetColor(), COLORREF(0x0000FF));
  EXPECT_TRUE(sameHue(shown(), COLORREF(0x0000FF)));
  EXPECT_EQ(dlg.m_grid.GetCell(3, 3)->GetBkColor(), COLORREF(0x0000FF));
  // The notice names the control only: the colour taken is the one the picker holds.
  dlg.m_colourPicker.SetColor(0x00FF00);
  dlg.SendMessage(CDlgCaiLiao::WM_COLOUR_CHOSEN, CDlgCaiLiao::IDC_COLOUR, 0);
  EXPECT_EQ(e.model.m_CaiLiao[2].Colour(), 0x00FF00u);
  EXPECT_EQ(dlg.m_grid.GetCell(3, 3)->GetBkColor(), COLORREF(0x00FF00));
  // 退出 ends the picking with the dialog.
  dlg.ClickButton(IDCANCEL);
  EXPECT_EQ(e.view->m_nTool, CJMView::kNoTool);
  EXPECT_TRUE(boxes.texts.empty());
}

// 新建 opens another child in the one main window, on the same model: what is
// drawn in it is the model's and the first child sees it. A child fills the main
// window; the editor menu is shown while one is open and the main window's own
// while none is, from which 新建 opens one again.
TEST(Editor, NewOpensAnotherChildOnTheSameModelInTheOneMainWindow) {
  Editor e;
  BoxRecorder boxes;
  auto mainWindows = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<QMainWindow*>(w) && w->isVisible();
    return n;
  };
  auto* area = qobject_cast<QMdiArea*>(e.frame->GetMDIArea());
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(e.frame->GetMDIChildren().size(), 1u);
  EXPECT_TRUE(e.frame->GetMDIChildren().front()->m_hWnd->isMaximized()) << "the drawing fills the main window";
  EXPECT_NE(e.frame->FindMenuAction(ID_JM_CREATE_OUTLINE), nullptr) << "the editor menu while a child is open";

  // While a child is open 新建 is the main window's Ctrl+N: the editor menu has no such entry.
  EXPECT_EQ(e.frame->FindMenuAction(ID_FILE_NEW), nullptr);
  QShortcut* ctrlN = nullptr;
  for (QShortcut* s : e.frame->m_hWnd->findChildren<QShortcut*>())
    if (s->key() == QKeySequence("Ctrl+N")) ctrlN = s;
  ASSERT_NE(ctrlN, nullptr);
  emit ctrlN->activated();
  Pump();
  EXPECT_EQ(mainWindows(), 1) << "no second top-level window";
  ASSERT_EQ(e.frame->GetMDIChildren().size(), 2u);
  CJMView* other = e.frame->GetView();
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, e.view) << "the new child is the active one";
  EXPECT_EQ(other->m_pModel, &e.model);
  EXPECT_EQ(G_pJMView, other) << "the view made last is the current one";
  ASSERT_EQ(G_pJMCoor, &other->m_JMCoor);
  // The model's mapping of the view, with the plan angles: what it paints with.
  EXPECT_EQ(G_pJMCoor->GetTurn(), 0.0f);
  EXPECT_FLOAT_EQ(G_pJMCoor->GetTilt(), 1.5707964f);
  EXPECT_EQ(CJMView::ViewsOf(&e.model).size(), 2u);
  for (CMDIChildWnd* child : e.frame->GetMDIChildren()) EXPECT_EQ(child->GetMDIFrame(), e.frame);
  CMDIChildWnd* second = e.frame->MDIGetActive();
  EXPECT_TRUE(second->m_hWnd->isMaximized());
  EXPECT_GE(other->m_hWnd->width(), area->viewport()->width() * 9 / 10) << "the drawing fills the main window";
  other->OnShowAll();
  other->m_hWnd->grab();
  EXPECT_EQ(G_pJMCoor->FPtoDP(CFPoint(12000, 6000, 0)), other->m_Coor.FPtoDP(12000, 6000)) << "it follows the zoom";
  e.Command(ID_JM_CREATE_OUTLINE);
  for (auto [x, y] : {std::pair{0.f, 0.f}, {20.f, 0.f}, {20.f, 10.f}, {0.f, 10.f}, {0.f, 0.f}})
    other->OnLButtonDown(MK_LBUTTON, other->m_Coor.FPtoDP(x * 1000, y * 1000));
  other->OnRButtonDown(MK_RBUTTON, CPoint(5, 5));
  ASSERT_NE(e.model.GetOutline(), nullptr) << "drawn in the second child, held by the one model";
  EXPECT_FALSE(e.Enabled(ID_JM_CREATE_OUTLINE)) << "the first child sees the section";
  float x0, y0, x1, y1;
  EXPECT_EQ(e.view->GetDrawExtent(x0, y0, x1, y1), other->GetDrawExtent(x0, y0, x1, y1));
  // Both zoom to the block within the whole 60 x 40 m background grid.
  EXPECT_EQ(std::vector<float>({x0, y0, x1, y1}), std::vector<float>({0, 0, 60000, 40000}));
  // The pointer's place in the second child shows in the main window's third pane.
  const CPoint at = other->m_Coor.FPtoDP(12000, 6000);
  other->OnMouseMove(0, at);
  float wx, wy;
  other->m_Coor.DPtoFP(at, wx, wy);
  CString place;
  place.Format(" (%.3f, %.3f) m", wx * 0.001, wy * 0.001);
  EXPECT_STREQ(e.frame->m_wndStatusBar.GetPaneText(2), place);
  {
    // The two panes beside the messages are 60 and 180 pixels wide, whatever they show.
    std::vector<int> widths;
    for (QLabel* l : e.frame->m_wndStatusBar.m_hWnd->findChildren<QLabel*>()) widths.push_back(l->width());
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[1], 60);
    EXPECT_EQ(widths[2], 180);
  }
  // The pointer stands on the pixel nearest 12 m, so the shown place is within one pixel of it.
  float nextX, nextY;
  other->m_Coor.DPtoFP(CPoint(at.x + 1, at.y), nextX, nextY);
  double shownX = 0, shownY = 0;
  ASSERT_EQ(std::sscanf(e.frame->m_wndStatusBar.GetPaneText(2), " (%lf, %lf) m", &shownX, &shownY), 2);
  EXPECT_NEAR(shownX, 12.0, std::fabs(nextX - wx) * 0.001);

  // Closing a child leaves the main window and the other child.
  second->SendMessage(WM_CLOSE, 0, 0);
  Pump();
  EXPECT_EQ(CJMView::ViewsOf(&e.model).size(), 1u);
  EXPECT_EQ(G_pJMView, e.view) << "the current view passes to the one left, never to a closed one";
  EXPECT_EQ(G_pJMCoor, &e.view->m_JMCoor);
  EXPECT_FALSE(e.Closed());
  EXPECT_NE(e.frame->FindMenuAction(ID_JM_CREATE_OUTLINE), nullptr);

  // With no child the main window's own menu: new, open, print setup, exit, the bar switches and
  // about are served; the editor's commands are not on it and the export is there but disabled.
  e.frame->GetMDIChildren().front()->SendMessage(WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(CJMView::ViewsOf(&e.model).empty());
  EXPECT_FALSE(e.Closed());
  EXPECT_EQ(e.frame->GetView(), nullptr);
  EXPECT_EQ(G_pJMView, nullptr);
  EXPECT_EQ(G_pJMCoor, nullptr);
  EXPECT_EQ(e.frame->FindMenuAction(ID_JM_CREATE_OUTLINE), nullptr);
  EXPECT_EQ(e.frame->FindMenuAction(ID_JM_SAVE), nullptr);
  const struct {
    UINT id;
    bool served;
  } entries[] = {{ID_FILE_NEW, true},       {ID_FILE_OPEN, true},       {ID_FILE_PRINT_SETUP, true},
                 {ID_APP_EXIT, true},       {ID_VIEW_TOOLBAR, true},    {ID_VIEW_STATUS_BAR, true},
                 {ID_APP_ABOUT, true},      {ID_EDIT_UNDO, false},      {ID_EDIT_CUT, false},
                 {ID_EDIT_COPY, false},     {ID_EDIT_PASTE, false},     {ID_JM_EXPORT, false}};
  for (const auto& k : entries) {
    EXPECT_NE(e.frame->FindMenuAction(k.id), nullptr) << k.id;
    CCmdUI ui;
    ui.m_nID = k.id;
    ui.DoUpdate(e.frame, TRUE);
    EXPECT_EQ(ui.m_enabled, k.served) << k.id;
  }
  e.Command(ID_VIEW_TOOLBAR);
  EXPECT_TRUE(e.frame->m_wndFileBar.GetSafeHwnd()->isHidden()) << "the toolbar switch";
  e.Command(ID_VIEW_TOOLBAR);
  EXPECT_FALSE(e.frame->m_wndFileBar.GetSafeHwnd()->isHidden());
  QAction* newEntry = e.frame->FindMenuAction(ID_FILE_NEW);
  ASSERT_NE(newEntry, nullptr);
  newEntry->trigger();
  Pump();
  ASSERT_EQ(e.frame->GetMDIChildren().size(), 1u);
  ASSERT_NE(e.frame->GetView(), nullptr);
  EXPECT_EQ(e.frame->GetView()->m_pModel, &e.model) << "the section is still there";
  EXPECT_NE(e.frame->FindMenuAction(ID_JM_CREATE_OUTLINE), nullptr);
  EXPECT_EQ(mainWindows(), 1);
  EXPECT_TRUE(boxes.texts.empty());
}

// The tip is a window of its own above every other, 16 pixels right of and
// below the pointer on the screen; the pointer moves through the window.
TEST(Editor, CoordinateTipFollowsThePointerWhileSwitchedOn) {
  Editor e;
  QWidget* top = e.view->m_hWnd->window();
  auto moveTo = [&](float x, float y) {
    const CPoint at = e.view->m_Coor.FPtoDP(x, y);
    QTest::mouseMove(top->windowHandle(), e.view->m_hWnd->mapTo(top, QPoint(at.x, at.y)));
    Pump();
    return e.view->m_hWnd->mapToGlobal(QPoint(at.x, at.y));
  };
  // Made with the view: shown in the middle of the screen, "初始" on its picture.
  ASSERT_NE(e.view->m_tip.m_hWnd, nullptr);
  EXPECT_TRUE(e.view->m_tip.IsWindowVisible());
  const QWidget* made = e.view->m_tip.m_hWnd;
  EXPECT_EQ(made->size(), QSize(100, 20));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    EXPECT_EQ(made->pos(), screen->geometry().center() - QPoint(50, 10)) << "centred";
  }
  EXPECT_STREQ(e.view->m_tip.m_strFirst, "初始");
  const QImage start = e.view->m_tip.m_hWnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage picture = EditorBitmap(155);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(start.pixel(50, 1), picture.pixel(50, 1)) << "the picture is the ground";
  EXPECT_EQ(start.pixel(50, 18), picture.pixel(50, 18));
  // With the switch off the pointer moves nothing.
  moveTo(3000, 5000);
  EXPECT_EQ(made->pos(), QGuiApplication::primaryScreen()->geometry().center() - QPoint(50, 10));
  EXPECT_STREQ(e.view->m_tip.m_strFirst, "初始");
  e.Command(ID_JM_MOVING_COORDINATES);
  const QPoint screen = moveTo(4000, 6000);
  ASSERT_TRUE(e.view->m_tip.IsWindowVisible());
  QWidget* tip = e.view->m_tip.m_hWnd;
  EXPECT_TRUE(tip->isWindow());
  EXPECT_TRUE(tip->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(tip->geometry().topLeft(), screen + QPoint(16, 16));
  EXPECT_EQ(QPoint(e.view->m_tip.m_nX, e.view->m_tip.m_nY), screen) << "anchored at the pointer";
  EXPECT_EQ(tip->size(), QSize(e.view->m_tip.m_nWidth, e.view->m_tip.m_nHeight));
  CString place;
  place.Format("%.3f, %.3f", e.view->m_fCurX * 0.001, e.view->m_fCurY * 0.001);
  EXPECT_STREQ(e.view->m_tip.m_strFirst, place);
  EXPECT_NEAR(e.view->m_fCurX, 4000, e.view->m_Coor.DPtoFP(1));
  EXPECT_TRUE(e.view->m_tip.m_strSecond.IsEmpty()) << "nothing being drawn";
  EXPECT_TRUE(top->isActiveWindow() || !tip->isActiveWindow()) << "the tip takes no focus";

  // The distances from the point entered last, by the kind of drawing.
  e.Command(ID_JM_MEASURE);
  e.Click(1, 2);
  EXPECT_STREQ(e.view->TipDistances(4000, 6000), "Δx  =  3.000\nΔy  =  4.000\nd    =  5.000");
  moveTo(7000, 2000);
  EXPECT_GT(e.view->m_tip.m_nHeight, 60) << "three more lines";
  // Grey rules: under the first line, along the bottom and up the right edge; the second text grey.
  const QImage painted = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int w = painted.width(), h = painted.height();
  const QRgb rule = qRgb(160, 160, 160);
  EXPECT_EQ(painted.pixel(w / 2, 21), rule);
  EXPECT_EQ(painted.pixel(w / 2, h - 1), rule);
  EXPECT_EQ(painted.pixel(w - 1, h / 2), rule);
  int darkest = 255;
  for (int y = 25; y < h - 4; ++y)
    for (int x = 4; x < w - 5; ++x) darkest = std::min(darkest, qGray(painted.pixel(x, y)));
  EXPECT_NEAR(darkest, 90, 6) << "the distances in dark grey";
  e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  e.Command(ID_JM_CREATE_OUTLINE);
  e.Click(0, 0);
  e.Click(1, 0);
  EXPECT_STREQ(e.view->TipDistances(1000, 3000), "正在绘制第2段线段\n  Δx  =  0.000\n  Δy  =  3.000\n  d    =  3.000");
  e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  EXPECT_TRUE(e.view->TipDistances(1000, 3000).IsEmpty());

  e.Command(ID_JM_MOVING_COORDINATES);
  EXPECT_FALSE(e.view->m_tip.IsWindowVisible()) << "switching it off puts the tip away";
  const CString last = e.view->m_tip.m_strFirst;
  moveTo(5000, 5000);
  EXPECT_FALSE(e.view->m_tip.IsWindowVisible()) << "moves while off bring it back no more";
  EXPECT_STREQ(e.view->m_tip.m_strFirst, last) << "nor change it";
}

TEST(Editor, AboutBoxNamesTheProgramAndItsVersion) {
  Editor e;
  std::string caption;
  UINT id = 0;
  QImage shown;
  std::vector<std::string> lines;
  ModalHook previous = SetModalHook([&](CDialog& d) {
    id = d.GetTemplateId();
    caption = std::string(d.GetWindowText());
    for (QLabel* label : d.m_hWnd->findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) shown = label->pixmap().toImage();
      if (!label->text().isEmpty()) lines.push_back(label->text().toStdString());
    }
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  e.Command(ID_APP_ABOUT);
  SetModalHook(previous);
  EXPECT_EQ(id, 100u);
  EXPECT_EQ(caption, "关于 Cuttingmend");
  // The program's picture beside the version line, as on the main window.
  const QImage picture = EditorBitmap(128).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), picture);
  EXPECT_EQ(e.frame->m_hWnd->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), picture);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Cuttingmend 1.0 版");
}

TEST(Editor, ScriptStopsAtALineItCannotPlay) {
  Editor e;
  ModalHook hook = GetModalHook();
  MessageBoxHandler boxes = SetMessageBoxHandler(nullptr);
  SetMessageBoxHandler(boxes);
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  EXPECT_EQ(PlayEditorScript(*e.frame, "# a block\ncommand 32771\nclick 0 0\nfly 1 2\nclick 20 0\n", out), 0);
  std::fclose(out);
  EXPECT_EQ(std::string(text, size), "脚本第4行无法执行: fly 1 2\n");
  std::free(text);
  EXPECT_EQ(e.view->m_aPicked.size(), 1u) << "the lines before it were played, none after";
  SetModalHook(hook);
  SetMessageBoxHandler(boxes);
}

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/cuttingmend-app-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// The mark at a point off the view's left or top edge is rounded as the model's
// own drawing rounds (toward the view: -4 px is -3, -2.3 px is -1), so its arms
// meet the components' pixels where they enter the view.
TEST(Editor, PointerMarkIsRoundedAsTheDrawingRoundsOffTheEdge) {
  Editor e;
  e.view->m_bOffset = 1, e.view->m_bPointerIn = true;
  auto mark = [&](float deviceX, float deviceY) {
    // The world point (0, 0) lies deviceX, deviceY pixels from the view's corner.
    e.view->m_Coor = CDtCoor(-deviceX * 2, deviceY * 2, 0.5f);
    e.view->m_fCurX = 0, e.view->m_fCurY = 0;
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(&image);
    e.view->DrawCursor(&dc);
    return image;
  };
  const struct {
    const char* what;
    bool entry;
    float x, y;
    int centreX, centreY;
  } cases[] = {
      {"square, left of the edge", false, -4, 20, -3, 20},
      {"square, above the edge", false, 20, -2.3f, 20, -1},
      {"cross, left and above", true, -2.3f, -4, -1, -3},
      {"square, inside: a half pixel rounds up", false, 10.5f, 7, 11, 7},
  };
  for (const auto& c : cases) {
    e.model.m_bPointEntry = c.entry;
    const QImage base = mark(15, 15), at = mark(c.x, c.y);
    int marked = 0, wrong = 0;
    for (int y = 0; y < at.height(); ++y)
      for (int x = 0; x < at.width(); ++x) {
        const int bx = x - c.centreX + 15, by = y - c.centreY + 15;
        const QRgb want = base.rect().contains(bx, by) ? base.pixel(bx, by) : qRgb(255, 255, 255);
        marked += at.pixel(x, y) != qRgb(255, 255, 255);
        wrong += at.pixel(x, y) != want;
      }
    EXPECT_GT(marked, 0) << c.what << ": part of the mark is in the view";
    EXPECT_EQ(wrong, 0) << c.what << ": the mark is centred at " << c.centreX << ", " << c.centreY;
  }
}

// Each command runs its own tool, made with the settings it is known by; the
// two delete commands act at once and leave no tool running.
TEST(EditorTools, EachCommandRunsItsOwnToolWithItsSettings) {
  Editor e;
  DrawBlock(e.model);
  e.model.UpdateOutlineFlag();
  CJMEdit(e.model).AddPhreaticLine({{-1000, 6000}, {21000, 4000}});
  const struct {
    UINT command;
    std::function<bool(const CJMWork*)> is;
    int drawType, id, option, filter;
    const char* prompt;
  } cases[] = {
      {ID_JM_DIVIDE, [](const CJMWork* w) { return dynamic_cast<const CJMDivideRegionWork*>(w); }, 11, 32773, 2, 0,
       "请点击组成面的点,右键确认，按Esc键取消操作。"},
      {ID_JM_MOVE_NODES, [](const CJMWork* w) { return dynamic_cast<const CJMMoveNodeWork*>(w); }, 0, 32774, 1, 1,
       "请选择要移动的节点,右键确认，按Esc键取消操作。"},
      {ID_JM_MERGE, [](const CJMWork* w) { return dynamic_cast<const CJMMergeRegionWork*>(w); }, 0, 32779, 2, 16,
       "请选择需要删除的面, 右键确认，按Esc键取消操作。"},
      {ID_JM_ADD_PHREATIC, [](const CJMWork* w) { return dynamic_cast<const CJMAddPhreaticWork*>(w); }, 11, 32780, 2,
       -1, "请点击组成浸润线的点,右键确认，按Esc键取消操作。"},
      {ID_JM_ADD_LOAD, [](const CJMWork* w) { return dynamic_cast<const CJMAddLoadWork*>(w); }, 3, 32782, 2, -1,
       "请点击分布荷载的起始点和终止点,右键确认，按Esc键取消操作。"},
      {ID_JM_ADD_ANCHOR, [](const CJMWork* w) { return dynamic_cast<const CJMAddAnchorWork*>(w); }, 3, 32823, 1, -1,
       "请指定锚杆的两个端点。"},
      {ID_JM_MEASURE, [](const CJMWork* w) { return dynamic_cast<const CJMMeasureWork*>(w); }, 3, -1, 1, 0,
       "请指定要计算距离的两个点。"},
  };
  for (const auto& c : cases) {
    e.view->OnKeyDown(VK_ESCAPE, 1, 0);
    e.Command(c.command);
    const CJMWork* w = e.view->m_pWork.get();
    ASSERT_NE(w, nullptr) << c.command;
    EXPECT_TRUE(c.is(w)) << c.command;
    EXPECT_EQ(w->m_nDrawType, c.drawType) << c.command;
    EXPECT_EQ(w->m_nCommand, c.id) << c.command;
    EXPECT_EQ(static_cast<int>(w->m_nOption), c.option) << c.command;
    EXPECT_EQ(w->m_nFilter, c.filter) << c.command;
    EXPECT_STREQ(e.view->GetPromptText(), c.prompt) << c.command;
  }
  e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  EXPECT_EQ(e.view->m_pWork, nullptr) << "Esc ends the tool";

  e.Command(ID_JM_DELETE_PHREATIC);
  EXPECT_EQ(e.model.GetPhreaticLine(), nullptr);
  EXPECT_EQ(e.view->m_pWork, nullptr);
  e.Command(ID_JM_DELETE_OUTLINE);
  EXPECT_TRUE(e.model.GetContainer().Items().empty());
  EXPECT_EQ(e.view->m_pWork, nullptr);
}

// The stages check their counts first: a load or a measurement takes exactly
// two points, a merge at least two regions; otherwise nothing happens.
TEST(EditorTools, StagesDoNothingWithTheWrongCount) {
  Editor e;
  DrawBlock(e.model);
  e.model.UpdateOutlineFlag();
  CJMAddLoadWork load(e.model, *e.view);
  for (std::vector<CJMEdit::Point> pts : {std::vector<CJMEdit::Point>{{1000, 10000}},
                                          std::vector<CJMEdit::Point>{{1000, 10000}, {5000, 10000}, {8000, 10000}}}) {
    EXPECT_EQ(load.OnNormal(pts), 0) << pts.size() << " points";
    EXPECT_EQ(Count(e.model, kJMLoad), 0u) << pts.size() << " points";
  }
  CJMMergeRegionWork merge(e.model, *e.view);
  EXPECT_EQ(merge.OnOk(Kind(e.model, kJMSoil)), 0);
  EXPECT_EQ(Count(e.model, kJMSoil), 1u);

  ClearMessageLog();
  CJMMeasureWork measure(e.model, *e.view);
  std::vector<CJMEdit::Point> pts{{1000, 2000}, {4000, 6000}};
  EXPECT_EQ(measure.OnNormal(pts), 1);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].level, 6);
  EXPECT_STREQ(MessageLog()[0].text,
               "测量结果：\n点1:  (1.000, 2.000)\n点2:  (4.000, 6.000)\n距离  =  \t5.000 (m)\nΔx  =  \t3.000 (m)\nΔy  =  \t4.000 (m)")
      << "the log keeps the message without its closing line feed";
  pts.push_back({0, 0});
  EXPECT_EQ(measure.OnNormal(pts), 0);
  EXPECT_EQ(MessageLog().size(), 1u);
}
