// Cragwedge as a module program: its settings row, a second start, each item
// type kept through its file (a refused file left as it is), and the
// projection type's editor loaded from the program folder by name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "../cragwedge_module.h"
#include "suite/item_handlers.h"
#include "codebook/material.h"
#include "dialogs/RockDialogs.h"
#include "drawkit3d/globals.h"
#include "framework/bbdoc.h"
#include "framework/mainframe.h"
#include "framework/project.h"
#include "framework/splitterframe.h"
#include "framework/templates.h"
#include "framework/views.h"
#include "mfc/encoding.h"
#include "mfc/module.h"
#include "mfc/paths.h"
#include "suite/module_window_test.h"
#include "suite/program_items.h"
#include "suite/second_start.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

// 1 when one of the rock types reads the file.
int ItemTypeOpsReading(const CModuleSettings& m, const std::string& path) {
  for (int t = 0; t < 3; ++t)
    if (m.types[size_t(t)].ops->LoadFile(path.c_str()) == 1) return 1;
  return 0;
}

// A projection item whose planes A and B form a wedge that slides out of the
// face: 060/50 and 120/50 under a face 090/70 and a top 090/05 (Fs 0.606).
void SlidingWedge(CWedge_TYEXT& d) {
  d.m_nKind = 7;
  d.m_PlaneA = {60, 50, 0, 30, "A"};
  d.m_PlaneB = {120, 50, 0, 30, "B"};
  d.m_Face.fDipDir = 90;
  d.m_Face.fDip = 70;
  d.m_Top.fDipDir = 90;
  d.m_Top.fDip = 5;
}

class Cragwedge : public ::testing::Test {
 protected:
  // Every box is answered OK and kept.
  suite_test::BoxRecorder recorder;
  std::vector<std::string>& boxes = recorder.texts;
};

TEST_F(Cragwedge, AboutBoxNamesTheProductAndTheVersionInItsOwnLines) {
  CString title, version;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    d.GetDlgItemText(1161, title);
    d.GetDlgItemText(1162, version);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  theApp.OnAppAbout();
  const CModuleSettings& m = CragwedgeSettings();
  EXPECT_FALSE(title.IsEmpty());
  EXPECT_EQ(std::string(title.GetString()), std::string((m.productTitle + m.programTitle).GetString()));
  EXPECT_EQ(std::string(version.GetString()), "版本:6.0");
}

TEST_F(Cragwedge, SettingsNameTheProgramAndItsFourItemTypes) {
  const CModuleSettings& m = CragwedgeSettings();
  struct Row {
    const char* name;
    UINT command;
    int code;
    CJsBaseData* data;
  };
  const Row rows[] = {{"简单平面滑动稳定分析", 32814, 1, &G_PlaneItem()},
                      {"复杂平面滑动稳定分析", 32853, 2, &G_ComplexItem()},
                      {"三维楔形体稳定分析", 32854, 3, &G_WedgeItem()},
                      {"赤平极射投影分析", 32855, 4, &G_ProjectionItem()}};
  ASSERT_EQ(m.typeCount, 4);
  ASSERT_EQ(m.types.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(S(m.types[i].name), rows[i].name) << i;
    EXPECT_EQ(m.types[i].command, rows[i].command) << i;
    EXPECT_EQ(m.types[i].code, rows[i].code) << i;
    EXPECT_EQ(m.types[i].ops->Data(), rows[i].data) << i;
  }
  EXPECT_EQ(S(m.ItemFileName(7)), "&KZ_0007.DAT");
  EXPECT_EQ(S(m.mainWndClass), "VR_QK40_CragwedgeMAINWND");
  EXPECT_EQ(S(m.frameTitle), "岩质边坡(%s)");
  EXPECT_EQ(S(m.helpFile), "Cragwedge.chm");
  EXPECT_EQ(S(m.projectFile), "Cragwedge.PRJ");
  EXPECT_EQ(S(m.backupFile), "Cragwedge.BAK");
  EXPECT_EQ(S(m.projectHeader), "Varnoth Cragwedge Project v1.0");
  EXPECT_EQ(S(m.templateIndex), "Cragwedge.MB");
  EXPECT_EQ(S(m.templateHeader), "Varnoth Cragwedge MoBan v1.0");
  EXPECT_EQ(S(m.templateFile), "KZ_%04d.DAT");
  EXPECT_EQ(S(m.defaultProjectName), "****岩质边坡稳定分析");
  EXPECT_EQ(S(m.defaultProjectNumber), "2000-01");
  EXPECT_EQ(m.frameResource, 112u);
  EXPECT_EQ(m.docString, 270u);
  EXPECT_EQ(S(m.version), "6.0");
  // A book's picture blocks are expanded: the energy tables' formula sheets
  // are the program's pictures, any other number says it has none.
  ASSERT_TRUE(m.bitmapResource);
  EXPECT_TRUE(m.bitmapResource(2019).isNull());
  EXPECT_FALSE(m.bitmapResource(293).isNull());
  EXPECT_FALSE(m.bitmapResource(295).isNull());
  EXPECT_TRUE(m.curBlockPastesShownDrawing) << "a book's \"*Cur*\" drawing is the one on show";
}

// A started program has its drawings' text height; the item bar's "算", the
// drawing's text-scale dialog, the report's go-to-line dialog and the work-path
// dialog go by the program's own numbers, reached through the running window.
TEST_F(Cragwedge, TheStartedProgramHasItsTextHeightAndItsOwnNumbers) {
  TempDir work("cragwedge_ids"), cfg("cragwedge_ids_cfg");
  G_strWorkPath = work.Folder().c_str();
  CProjectData p;
  p.SetSelected(0, 1);
  ASSERT_EQ(p.Save(), 1);
  const float keptRatio = G_RatioText;
  CString caption;
  float ratio = 0, heightFactor = 0;
  int firstLineShown = 0;
  std::string lineButtons;
  std::vector<UINT> opened;
  bool done = false;
  auto each = [&](CBbDoc& doc) {
    if (done) return;
    done = true;
    heightFactor = G_HightText;
    auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    CWnd* calc = frame->m_wndBar.GetDlgItem(1004);
    ASSERT_NE(calc, nullptr) << "算";
    calc->GetWindowText(caption);
    static_cast<CButton*>(calc)->Click();
    suite_test::ModalScope scope([&](CDialog& d) {
      opened.push_back(d.GetTemplateId());
      if (d.GetTemplateId() == 123)
        for (UINT b : {IDOK, IDCANCEL})
          if (CWnd* w = d.GetDlgItem(b)) lineButtons += std::string(w->GetWindowText().GetString()) + "|";
      if (CWnd* edit = d.GetDlgItem(1006)) {
        edit->SetWindowText(d.GetTemplateId() == 123 ? "120" : "2.5");
        d.ClickButton(IDOK);
      } else {
        d.ClickButton(IDCANCEL);
      }
      return d.GetModalResult();
    });
    frame->m_wndSplitter.GetPane(0, 0)->SendMessage(WM_COMMAND, ID_CHAR_HEIGHT);
    ratio = G_RatioText;
    auto* report = static_cast<CBbView*>(frame->m_wndSplitter.GetPane(0, 1));
    QString lines;
    for (int i = 1; i <= 300; ++i) lines += QString("line %1\n").arg(i);
    report->Editor()->setPlainText(lines);
    report->SendMessage(WM_COMMAND, ID_GOTO_LINE);
    firstLineShown = report->Editor()->cursorForPosition(QPoint(2, 2)).blockNumber() + 1;
    GetMainFrame()->SendMessage(WM_COMMAND, 32818);
  };
  std::vector<std::string> told;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, told));
  G_RatioText = keptRatio;
  G_strWorkPath = "";
  ASSERT_TRUE(done);
  EXPECT_EQ(S(caption), "算");
  EXPECT_EQ(told, (std::vector<std::string>{"请先点“增”按钮增加一个项目，再点计算。"}));
  EXPECT_EQ(opened, (std::vector<UINT>{126, 123, 128}));
  EXPECT_FLOAT_EQ(ratio, 2.5f);
  EXPECT_EQ(firstLineShown, 120);
  EXPECT_EQ(lineButtons, "确   认|取   消|");
  EXPECT_FLOAT_EQ(heightFactor, 300.0f);
}

// "显示简图存为DXF文件" gives a bare name the drawing extension and leaves a
// name that has it as typed.
TEST_F(Cragwedge, TheShownDrawingSavedUnderABareNameGetsTheDrawingExtension) {
  TempDir work("cragwedge_dxf"), cfg("cragwedge_dxf_cfg");
  G_strWorkPath = work.Folder().c_str();
  CProjectData p;
  p.SetSelected(0, 1);
  ASSERT_EQ(p.Save(), 1);
  {
    std::ofstream out(work.File("line.dxf"));
    out << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n3\n21\n4\n0\nENDSEC\n0\nEOF\n";
  }
  bool done = false;
  auto each = [&](CBbDoc& doc) {
    if (done) return;
    done = true;
    auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    auto* draw = static_cast<CCxView*>(frame->m_wndSplitter.GetPane(0, 0));
    draw->ShowDxfFile(work.File("line.dxf").c_str());
    ASSERT_NE(doc.m_pDrawing, nullptr);
    for (const char* name : {"bare", "named.DXF"}) {
      suite_test::ModalScope scope([&](CDialog& d) {
        auto* file = dynamic_cast<CFileDialog*>(&d);
        if (!file) return static_cast<int>(IDCANCEL);
        file->SetPathName(work.File(name).c_str());
        return static_cast<int>(IDOK);
      });
      draw->SendMessage(WM_COMMAND, ID_DXF_SAVE);
    }
  };
  std::vector<std::string> told;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, told));
  G_strWorkPath = "";
  ASSERT_TRUE(done);
  EXPECT_TRUE(told.empty()) << told.front();
  EXPECT_FALSE(std::filesystem::exists(work.File("bare")));
  ASSERT_TRUE(std::filesystem::exists(work.File("bare.dxf")));
  EXPECT_NE(ReadFile(work.File("bare.dxf")).find("LINE"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(work.File("named.DXF")));
  EXPECT_FALSE(std::filesystem::exists(work.File("named.DXF.dxf")));
}

// The rock books write script blocks of up to 2999 characters between the
// marks: such a block is expanded, a longer one stays as text.
TEST_F(Cragwedge, TheBookExpandsScriptBlocksUpToItsOwnLength) {
  TempDir work("cragwedge_blocks"), cfg("cragwedge_blocks_cfg");
  G_strWorkPath = work.Folder().c_str();
  CProjectData p;
  p.SetSelected(0, 1);
  ASSERT_EQ(p.Save(), 1);
  // A styled block of inner length n: key, the 21-character field, then text of
  // one letter, so what was expanded is told by its letter.
  auto block = [](int n, char letter) {
    std::string field = "255,1.500000";
    field.resize(21, ' ');
    return "%%%[VarnothScript%%%TextStyle=" + field + std::string(size_t(n - 31), letter) + "%%%VarnothScript]%%%";
  };
  const struct { int length; char letter; bool expanded; } cases[] = {
      {2000, 'a', true}, {2999, 'b', true}, {3000, 'c', false}};
  {
    std::ofstream out(work.File("book.txt"), std::ios::binary);
    for (const auto& c : cases) out << "line\r\n" << block(c.length, c.letter) << "\r\n";
  }
  std::string shown;
  bool done = false;
  auto each = [&](CBbDoc&) {
    if (done) return;
    done = true;
    CBbView* report = CurrentReportView();
    ASSERT_NE(report, nullptr);
    report->OpenReportFile(work.File("book.txt").c_str());
    report->ExpandScriptBlocks();
    shown = report->Editor()->toPlainText().toStdString();
  };
  std::vector<std::string> told;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, told));
  G_strWorkPath = "";
  ASSERT_TRUE(done);
  for (const auto& c : cases) {
    const std::string text(size_t(c.length - 31), c.letter);
    const std::string& kept = c.expanded ? text : block(c.length, c.letter);
    EXPECT_NE(shown.find(kept), std::string::npos) << c.length;
  }
  EXPECT_EQ(shown.find("TextStyle="), shown.rfind("TextStyle=")) << "only the over-long block keeps its key";
}

// The book is laid out 995 pixels wide from 5 pixels in: a line of about 1200
// pixels takes two lines, and the line indicator counts both for the line
// after it.
TEST_F(Cragwedge, TheBookWrapsItsLinesAtAThousandPixels) {
  EXPECT_EQ(suite_test::LineAfterAWideBookLine(theApp, "cragwedge_wrap"), 4);
}

// The frame's Shift keys zoom the drawing pane as the toolbar does; typed in
// the book, the same capital is text and leaves the drawing as it was.
TEST_F(Cragwedge, ShiftLettersZoomTheDrawingAndStayTextInTheBook) {
  TempDir work("cragwedge_keys"), cfg("cragwedge_keys_cfg");
  G_strWorkPath = work.Folder().c_str();
  CProjectData p;
  p.SetSelected(0, 1);
  ASSERT_EQ(p.Save(), 1);
  {
    std::ofstream out(work.File("line.dxf"));
    out << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n3\n21\n4\n0\nENDSEC\n0\nEOF\n";
  }
  float fitted = 0;
  std::map<std::string, float> after;
  CDtCoor typed, beforeTyping;
  std::string book;
  bool done = false;
  auto each = [&](CBbDoc& doc) {
    if (done) return;
    done = true;
    auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    auto* draw = static_cast<CCxView*>(frame->m_wndSplitter.GetPane(0, 0));
    suite_test::ShowForInput(draw->m_hWnd);
    draw->ShowDxfFile(work.File("line.dxf").c_str());
    fitted = draw->m_Coor.m_fScale;
    // Each key from the shown-all view (zoomed in first where the key goes
    // back): out halves, in doubles, all and previous fit again.
    const struct { const char* name; Qt::Key key; bool zoomedIn; } keys[] = {
        {"D", Qt::Key_D, false}, {"X", Qt::Key_X, false}, {"Q", Qt::Key_Q, true}, {"F", Qt::Key_F, true}};
    for (const auto& k : keys) {
      draw->OnShowAll();
      if (k.zoomedIn) draw->OnShowZoomIn();
      draw->m_hWnd->setFocus();
      QTest::keyClick(draw->m_hWnd, k.key, Qt::ShiftModifier);
      after[k.name] = draw->m_Coor.m_fScale;
    }
    draw->OnShowAll();
    beforeTyping = draw->m_Coor;
    QTextEdit* edit = static_cast<CBbView*>(frame->m_wndSplitter.GetPane(0, 1))->Editor();
    edit->setFocus();
    QTest::keyClick(edit, 'D', Qt::ShiftModifier);
    typed = draw->m_Coor;
    book = edit->toPlainText().toStdString();
  };
  std::vector<std::string> told;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, told));
  G_strWorkPath = "";
  ASSERT_TRUE(done);
  ASSERT_GT(fitted, 0.0f);
  EXPECT_FLOAT_EQ(after["D"], fitted * 0.5f) << "Shift+D zooms out";
  EXPECT_FLOAT_EQ(after["X"], fitted * 2.0f) << "Shift+X zooms in";
  EXPECT_FLOAT_EQ(after["Q"], fitted) << "Shift+Q shows all";
  EXPECT_FLOAT_EQ(after["F"], fitted) << "Shift+F goes back to the view before";
  EXPECT_EQ(book, "D");
  EXPECT_TRUE(typed == beforeTyping) << "the book keeps its typed capital";
}

// 确认 of the work-path dialog takes at most 255 bytes of each field, as
// "GCXX.BOX" stores them (a Chinese character two, kept whole or not at all).
TEST_F(Cragwedge, TheWorkPathDialogTakesEachFieldUpTo255Bytes) {
  std::string chinese;
  for (int i = 0; i < 200; ++i) chinese += "岩";
  const struct { std::string typed, kept; } cases[] = {
      {std::string(300, 'a'), std::string(255, 'a')},
      {std::string(255, 'b'), std::string(255, 'b')},
      {"c" + chinese, "c" + chinese.substr(0, 127 * 3)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.size());
    TempDir work("cragwedge_fieldsize");
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      d.SetDlgItemText(1088, work.Folder().c_str());
      for (UINT id : {1032u, 1033u, 1034u}) d.SetDlgItemText(id, c.typed.c_str());
      d.ClickButton(IDOK);
      return d.GetModalResult();
    });
    CProjectInfo info;
    ASSERT_NE(ChooseWorkPath(nullptr, info), 0);
    EXPECT_EQ(S(info.m_strName), c.kept);
    EXPECT_EQ(enc::GbkToUtf8(ReadFile(work.File("GCXX.BOX"))), c.kept + "\n" + c.kept + "\n" + c.kept + "\n0\n");
  }
}

TEST_F(Cragwedge, SecondStartWithTheLockHeldEndsAtOnce) {
  const suite_test::SecondStart r =
      suite_test::RunSecondStart("Cragwedge", "VR_QK40_CragwedgeMAINWND", "Cragwedge.PRJ");
  ASSERT_TRUE(r.started) << "the program is built and its lock taken";
  EXPECT_TRUE(r.exited) << "it did not wait for a dialog (" << r.elapsedMs << " ms)";
  EXPECT_FALSE(r.wroteProject) << "nothing written";
}

// Every type through its file: the result names follow the base name it is
// opened under, and a file of another type is refused with a box, the object
// and the file both left as they were. The rock items take their name from
// the file; the projection object keeps the one the frame gave it (the list
// shows the name its file was last written with).
TEST_F(Cragwedge, EachItemKeepsThroughItsFileAndAForeignFileIsRefused) {
  TempDir work("cragwedge_items");
  G_strWorkPath = work.Folder().c_str();
  const CModuleSettings& m = CragwedgeSettings();
  auto file = [&](int t) { return work.File("&KZ_000" + std::to_string(t + 1) + ".DAT"); };
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    CItemTypeOps& ops = *m.types[t].ops;
    ops.ResetToDefault();
    ops.SetResultFiles("&KZ_0009");
    ops.Data()->m_strName = "第九项";
    ASSERT_EQ(ops.SaveFile(file(t).c_str()), 1);
    CString listed;
    ASSERT_EQ(CBbDoc::ReadItemName(file(t).c_str(), listed), 1);
    EXPECT_EQ(S(listed), "第九项");
    ops.ResetToDefault();
    ops.SetResultFiles("&KZ_0002");
    ops.Data()->m_strName = "显示名";
    ASSERT_EQ(ops.LoadFile(file(t).c_str()), 1);
    const std::string name = t < 3 ? "第九项" : "显示名";
    EXPECT_EQ(S(ops.Data()->m_strName), name);
    ops.SetResultFiles("&KZ_0002");
    EXPECT_EQ(S(ops.Data()->m_strName), name) << "naming the results keeps the item's name";
    const CString first = ops.Data()->GetDxfFileName(0);
    EXPECT_EQ(S(first).rfind("&KZ_0002_", 0), 0u) << S(first);
  }
  EXPECT_TRUE(boxes.empty());

  // Each reader given the next type's file.
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    CItemTypeOps& ops = *m.types[t].ops;
    const std::string other = file((t + 1) % 4);
    ASSERT_EQ(ops.LoadFile(file(t).c_str()), 1);
    TempDir again("cragwedge_again");
    ASSERT_EQ(ops.SaveFile(again.File("before.DAT").c_str()), 1);
    const std::string bytes = ReadFile(other);
    boxes.clear();
    EXPECT_EQ(ops.LoadFile(other.c_str()), 0);
    EXPECT_EQ(ReadFile(other), bytes);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find("项目文件读不出"), std::string::npos) << boxes.back();
    // The object is still the one it was: written again it gives the same file.
    ASSERT_EQ(ops.SaveFile(again.File("after.DAT").c_str()), 1);
    EXPECT_EQ(ReadFile(again.File("after.DAT")), ReadFile(again.File("before.DAT")));
  }
}

// A project with one item of each type, each started with "算" as a person
// does. The projection type's editor is looked for in the plug-in folder under
// the platform's file name; without it the engineer is told in the program's
// words and the item is still written. The rock types open their own dialogs.
TEST_F(Cragwedge, TheProjectionTypeWithoutItsPlugInIsToldAndStillSaved) {
  TempDir work("cragwedge_run"), cfg("cragwedge_cfg"), plugins("cragwedge_plugins");
  G_strWorkPath = work.Folder().c_str();
  const CModuleSettings& m = CragwedgeSettings();
  CProjectData p;
  for (int t = 0; t < 4; ++t) {
    p.SetSelected(t, 1);
    const int n = p.AddItem(t);
    ASSERT_GT(n, 0);
    if (t == 3) continue;  // the projection item has no file yet
    CItemTypeOps& ops = *m.types[t].ops;
    ops.ResetToDefault();
    ops.SetResultFiles(m.ItemBaseName(n));
    ASSERT_EQ(ops.SaveFile((work.Folder() + m.ItemFileName(n).GetString()).c_str()), 1);
  }
  ASSERT_EQ(p.Save(), 1);
  const auto before = suite_test::AgedItemFiles(work.Path(), m);
  ASSERT_EQ(before.size(), 3u);

  SetPluginFolder(plugins.Folder().c_str());
  std::vector<std::string> told;
  std::string shot;
  auto each = [&](CBbDoc& doc) {
    // The main window with the item documents, before their items start.
    if (CWnd* frame = AfxGetMainWnd(); frame && shot.empty())
      shot = suite_test::SaveShot(frame->m_hWnd, "cragwedge_main_window");
    suite_test::CalculateEveryItem(doc);
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, told));
  SetPluginFolder("");
  EXPECT_FALSE(shot.empty());

  const std::string missing = "加载模块 " + plugins.Folder() + S(PlatformLibraryName("Stereo.dll")) + " 失败";
  EXPECT_EQ(std::count(told.begin(), told.end(), missing), 1) << "told once, with the full path";
  // The rock items run their own dialogs now; left with Esc, their files are written back readable.
  for (int t = 0; t < 3; ++t)
    EXPECT_EQ(std::count(told.begin(), told.end(), "“" + S(m.types[t].name) + "”的设计对话框尚未提供，不能计算。"), 0)
        << t;
  for (const auto& [name, state] : before) EXPECT_EQ(ItemTypeOpsReading(m, work.File(name)), 1) << name;

  const std::string saved = work.File("&KZ_0004.DAT");
  ASSERT_TRUE(paths::FileExists(saved.c_str())) << "the projection item is written without its editor";
  CWedge_TYEXT read;
  std::string path = saved;
  EXPECT_NE(read.LoadData(path.data()), 0);
  CString listed;
  ASSERT_EQ(CBbDoc::ReadItemName(saved.c_str(), listed), 1);
  EXPECT_EQ(S(listed), "赤平极射投影分析 1") << "named by its place in the list";
}

// Item files as older copies of the program left them: the data file in lower
// case (".dat") is the item's file, listed and written back in place, never
// beside a second ".DAT"; query names with a folder part are not taken; and a
// type at its 100 items starts no item when "增" is pressed, so no item is
// overwritten as new.
TEST_F(Cragwedge, OldItemFilesAreFoundInPlaceAndAFullTypeAddsNothing) {
  TempDir work("cragwedge_old"), cfg("cragwedge_old_cfg"), plugins("cragwedge_old_plugins");
  G_strWorkPath = work.Folder().c_str();
  const CModuleSettings& m = CragwedgeSettings();
  CProjectData p;
  p.SetSelected(0, 1);
  p.SetSelected(3, 1);
  ASSERT_EQ(p.AddItem(0), 1);
  for (int i = 0; i < 100; ++i) ASSERT_GT(p.AddItem(3), 0) << i;
  ASSERT_EQ(p.AddItem(3), 0) << "the type is full";
  ASSERT_EQ(p.Save(), 1);

  CItemTypeOps& plane = *m.types[0].ops;
  plane.ResetToDefault();
  plane.SetResultFiles("&KZ_0001");
  plane.Data()->m_strName = "层面滑动";
  ASSERT_EQ(plane.SaveFile(work.File("&KZ_0001.DAT").c_str()), 1);
  suite_test::WriteFile(work.File("&KZ_0001.DAT"),
                        ReadFile(work.File("&KZ_0001.DAT")) + "##ChaXun,outside,../x.DXF,/etc/passwd\n");
  CItemTypeOps& projection = *m.types[3].ops;
  projection.ResetToDefault();
  projection.Data()->m_strName = "小写项";
  projection.SetResultFiles("&KZ_0002");
  const std::string lower = work.File("&KZ_0002.dat");
  ASSERT_EQ(projection.SaveFile(lower.c_str()), 1);
  const std::string lowerBytes = ReadFile(lower);

  SetPluginFolder(plugins.Folder().c_str());
  std::vector<std::string> told;
  std::vector<std::string> listed[4];
  int queries = -1;
  auto each = [&](CBbDoc& doc) {
    CComboBox* items = doc.ItemCombo();
    ASSERT_NE(items, nullptr);
    for (int i = 0; i < items->GetCount() && i < 2; ++i) {
      CString text;
      items->GetLBText(i, text);
      listed[doc.m_nItemType].push_back(S(text));
    }
    if (doc.m_nItemType == 0) {
      queries = doc.m_query.count;
      for (int i = 0; i < doc.m_query.count; ++i) {
        EXPECT_EQ(S(doc.m_query.dxf[i]).find('/'), std::string::npos) << S(doc.m_query.dxf[i]);
        EXPECT_EQ(S(doc.m_query.rtf[i]).find('/'), std::string::npos) << S(doc.m_query.rtf[i]);
      }
      return;
    }
    if (doc.m_nItemType != 3) return;
    auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    items->SetCurSel(0);
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(int(CragwedgeSettings().calcItemId)))->Click();
    suite_test::Pump();
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
    suite_test::Pump();
    EXPECT_EQ(G_ProjectData.Count(3), 100) << "no item added";
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, told));
  SetPluginFolder("");

  ASSERT_FALSE(listed[0].empty());
  EXPECT_NE(listed[0][0].find("层面滑动"), std::string::npos) << listed[0][0];
  EXPECT_GT(queries, 2) << "the item's own result entries are read";
  ASSERT_FALSE(listed[3].empty());
  EXPECT_NE(listed[3][0].find("小写项"), std::string::npos) << "the lower-case file is the item's: " << listed[3][0];
  // Started and left unedited, the item is read from its own file and keeps
  // it as it was; an item not found would have been started afresh and
  // written under the other spelling.
  std::set<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(work.Path())) files.insert(e.path().filename().string());
  EXPECT_EQ(files.count("&KZ_0002.DAT"), 0u) << "no second spelling";
  EXPECT_EQ(ReadFile(lower), lowerBytes);
  const std::string missing = "加载模块 " + plugins.Folder() + S(PlatformLibraryName("Stereo.dll")) + " 失败";
  EXPECT_EQ(std::count(told.begin(), told.end(), missing), 1) << "the item was started once, never added";
  EXPECT_EQ(files.count("&KZ_0102.DAT") + files.count("&KZ_0102.dat"), 0u);
}

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Cragwedge/").lexically_normal().string();
}

// CRAGWEDGE_WRITE_EXAMPLES=1 writes the example project into the source tree
// first: one item of each type, the three rock items calculated (the
// projection is calculated inside its plug-in). Each shipped rock item is
// calculated again and every book it names must come out the same.
TEST_F(Cragwedge, EveryGridOfTheDesignDialogsTakesInputAndNothingIsCut) {
  suite_test::ExpectEveryGridTakesInput(CragwedgeSettings());
  suite_test::ExpectNothingClippedAtTheDefaultSize(CragwedgeSettings(), "cragwedge");
}

// 计算 clicked in each rock dialog on its default item: the dialog closes and
// the item's sketch and book stand in the work folder under its names; without
// a work folder it stays open and nothing is written.
TEST_F(Cragwedge, CalculateClickedInEachRockDialogWritesTheItemsResultsAndCloses) {
  struct Case {
    int type;
    const char* sketch;
    const char* book;
  } cases[] = {{0, "&KZ_0001_CRAGWEDGE_SP_JT.DXF", "&KZ_0001_CRAGWEDGE_JT.RTF"},
               {1, "&KZ_0002_KZ_PP_JT.DXF", "&KZ_0002_KZ_PP_JT.RTF"},
               {2, "&KZ_0003_KZ_WG_JT.DXF", "&KZ_0003_KZ_WG_JT.RTF"}};
  CModuleSettings& m = CragwedgeSettings();
  for (const Case& c : cases)
    for (const bool withFolder : {true, false}) {
      TempDir work("cragwedge_calc");
      G_strWorkPath = withFolder ? work.Folder().c_str() : "";
      CItemTypeOps& ops = *m.types[size_t(c.type)].ops;
      ops.ResetToDefault();
      const std::string base = "&KZ_000" + std::to_string(c.type + 1);
      ops.SetResultFiles(base.c_str());
      ops.Data()->m_strName = "点击计算";
      bool opened = false;
      SetModalHook([&](CDialog& dlg) {
        auto* d = dynamic_cast<CRockItemDlg*>(&dlg);
        if (!d) return static_cast<int>(IDCANCEL);
        opened = true;
        QWidget* button = d->GetDlgItem(CRockItemDlg::IDC_CALC)->m_hWnd;
        suite_test::ShowForInput(dlg.m_hWnd);
        suite_test::ClickThroughWindow(button, button->rect().center());
        return d->IsEnded() ? d->GetModalResult() : static_cast<int>(IDCANCEL);
      });
      const int r = ops.designDialog(*ops.Data(), nullptr);
      SetModalHook(nullptr);
      EXPECT_TRUE(opened) << c.type;
      if (!withFolder) {
        EXPECT_EQ(r, static_cast<int>(IDCANCEL)) << c.type;
        EXPECT_TRUE(std::filesystem::is_empty(work.Path())) << c.type;
        continue;
      }
      EXPECT_EQ(r, 0) << c.type << ": the dialog closes after a finished calculation"
                      << (boxes.empty() ? std::string() : boxes.back());
      EXPECT_TRUE(std::filesystem::exists(work.File(c.sketch))) << c.sketch;
      const std::string book = ReadFile(work.File(c.book));
      EXPECT_EQ(book.rfind("{\\rtf", 0), 0u) << c.book;
      EXPECT_EQ(book.find("VarnothScript"), std::string::npos) << c.book;
      EXPECT_EQ(S(ops.Data()->m_strName), "点击计算");
      ops.ResetToDefault();
    }
  G_strWorkPath = "";
}

// The wedge's sketch is a 3-D drawing; the dialog shows it projected, so the
// block is seen with depth rather than flattened onto its plan.
TEST_F(Cragwedge, TheWedgeSketchIsShownProjectedFromAbove) {
  CDXF_3D space;
  space.New_MemDxf();
  const float o[] = {0, 0, 0}, up[] = {0, 0, 10}, east[] = {10, 0, 0};
  space.Draw_Line(o, up);
  space.Draw_Line(o, east);
  CBase_SGT plane;
  plane.New_MemDxf();
  ProjectSpaceDrawing(space, plane, 0.0f, 30.0f);
  ASSERT_EQ(plane.GetEntityCount(), 2);
  const auto* vertical = dynamic_cast<const DxfLine*>(plane.m_pHead);
  const auto* horizontal = dynamic_cast<const DxfLine*>(plane.m_pHead->m_pNext);
  ASSERT_TRUE(vertical && horizontal);
  // Looking north, 30 degrees down: a plumb line keeps cos 30 of its length, an east line all of it.
  EXPECT_NEAR(vertical->m_fY2 - vertical->m_fY1, 10 * std::cos(30 * 3.14159265 / 180), 1e-4);
  EXPECT_NEAR(vertical->m_fX2 - vertical->m_fX1, 0, 1e-5);
  EXPECT_NEAR(horizontal->m_fX2 - horizontal->m_fX1, 10, 1e-5);
  EXPECT_NEAR(horizontal->m_fY2 - horizontal->m_fY1, 0, 1e-5);
  // The default wedge draws something to see.
  CRockWedgeItem wedge;
  CRockWedgeDlg dlg(wedge);
  bool drawn = false;
  SetModalHook([&](CDialog& d) {
    auto* w = dynamic_cast<CRockWedgeDlg*>(&d);
    drawn = w && w->Sketch() && w->Sketch()->GetEntityCount() > 0 && w->Picture() == 377;
    return static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
  SetModalHook(nullptr);
  EXPECT_TRUE(drawn);
}

// The projection type with the real Stereo plug-in in the plug-in folder: the
// program loads it by its file name, the engineer calculates in its dialog,
// and the projection's drawing and book stand under the item's names.
TEST_F(Cragwedge, TheProjectionTypeRunsTheRealStereoPlugInLoadedByItsFileName) {
  TempDir work("cragwedge_stereo");
  G_strWorkPath = work.Folder().c_str();
  SetPluginFolder(SUITE_PLUGIN_FOLDER);
  CItemTypeOps& ops = *CragwedgeSettings().types[3].ops;
  ops.ResetToDefault();
  ops.SetResultFiles("&KZ_0004");
  SlidingWedge(G_ProjectionItem());
  std::string caption;
  SetModalHook([&](CDialog& dlg) {
    CString t;
    dlg.GetWindowText(t);
    caption = t.GetString();
    if (CWnd* calc = dlg.GetDlgItem(1024)) {
      suite_test::ShowForInput(dlg.m_hWnd);
      suite_test::ClickThroughWindow(calc->m_hWnd, calc->m_hWnd->rect().center());
    }
    if (!dlg.IsEnded()) dlg.ClickButton(IDCANCEL);
    return dlg.GetModalResult();
  });
  ops.designDialog(*ops.Data(), nullptr);
  SetModalHook(nullptr);
  SetPluginFolder("");
  EXPECT_EQ(caption, "赤平极射投影");
  for (const std::string& b : boxes) EXPECT_EQ(b.find("加载模块"), std::string::npos) << b;
  EXPECT_TRUE(std::filesystem::exists(work.File("&KZ_0004_CPTY.DXF")));
  EXPECT_NE(ReadFile(work.File("&KZ_0004_CPTY.RTF")).find("Fs = 0.606"), std::string::npos);
  EXPECT_EQ(G_ProjectionItem().m_nMode, 0) << "handed over by the program";
  ops.ResetToDefault();
  G_strWorkPath = "";
}

// 存模板 in the wedge dialog stores the item, under the name typed in the
// dialog, as a template of the wedge type in the user's template folder.
TEST_F(Cragwedge, StoreTemplateInTheWedgeDialogKeepsTheItemAsAWedgeTemplate) {
  TempDir work("cragwedge_tpl"), cfg("cragwedge_tpl_cfg"), data("cragwedge_tpl_data");
  const char* oldData = std::getenv("XDG_DATA_HOME");
  const std::string keptData = oldData ? oldData : "";
  setenv("XDG_DATA_HOME", data.Folder().c_str(), 1);
  G_strWorkPath = work.Folder().c_str();
  CProjectData p;
  p.SetSelected(2, 1);
  ASSERT_GT(p.AddItem(2), 0);
  ASSERT_EQ(p.Save(), 1);
  std::vector<std::string> told;
  bool stored = false;
  auto each = [&](CBbDoc&) {
    if (stored) return;
    stored = true;
    auto oldBoxes = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      told.push_back(t.GetString());
      return static_cast<int>(IDYES);
    });
    G_WedgeItem() = CRockWedgeItem();
    G_WedgeItem().m_fGamma = 27.5f;
    suite_test::ModalScope scope([&](CDialog& d) {
      if (!dynamic_cast<CRockWedgeDlg*>(&d)) return static_cast<int>(IDCANCEL);
      d.GetDlgItem(CRockItemDlg::IDC_NAME)->SetWindowText("东坡楔体");
      suite_test::ChooseMenuEntry(d, CRockItemDlg::IDC_TEMPLATE);
      d.ClickButton(CRockItemDlg::IDC_RETURN);
      return d.GetModalResult();
    });
    RunRockWedgeDialog(G_WedgeItem(), nullptr);
    SetMessageBoxHandler(oldBoxes);
  };
  std::vector<std::string> programBoxes;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, programBoxes));
  const std::string tpl = std::string(paths::UserDataFolder("Cragwedge").GetString()) + "Template/KZ_0001.DAT";
  if (oldData) setenv("XDG_DATA_HOME", keptData.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::count(told.begin(), told.end(), "是否要将当前的数据存入模板库 ?"), 1);
  EXPECT_EQ(std::count(told.begin(), told.end(), "保存模板成功，此例题对应的模板名字为：\n\n\n东坡楔体"), 1) << told.back();
  EXPECT_EQ(tpl.rfind(data.Folder(), 0), 0u) << "in the user's folder";
  CRockWedgeItem read;
  std::string path = tpl;
  ASSERT_EQ(read.LoadData(path.data()), 1) << tpl;
  EXPECT_FLOAT_EQ(read.m_fGamma, 27.5f);
  EXPECT_EQ(S(read.m_strName), "东坡楔体");
  G_WedgeItem() = CRockWedgeItem();
  G_strWorkPath = "";
}

// The program end to end: each item started from its type's list and
// calculated in its editor (the projection in the real plug-in), its data and
// results under its names in the work folder, and the lists showing the items
// again when the project is opened once more.
TEST_F(Cragwedge, EveryItemIsCalculatedFromItsListAndListedAgainOnReopening) {
  TempDir work("cragwedge_e2e"), cfg("cragwedge_e2e_cfg");
  G_strWorkPath = work.Folder().c_str();
  CProjectData p;
  for (int t = 0; t < 4; ++t) {
    p.SetSelected(t, 1);
    ASSERT_EQ(p.AddItem(t), t + 1);
  }
  ASSERT_EQ(p.Save(), 1);
  for (int t = 0; t < 4; ++t) CragwedgeSettings().types[size_t(t)].ops->ResetToDefault();
  SlidingWedge(G_ProjectionItem());
  SetPluginFolder(SUITE_PLUGIN_FOLDER);
  int calculated = 0;
  std::map<int, int> chosen;
  std::map<int, std::string> shownDrawing;
  bool projectionDrawn = false;
  std::string projectionBook;
  auto each = [&](CBbDoc& doc) {
    suite_test::ModalScope scope([&](CDialog& dlg) {
      CWnd* calc = dlg.GetDlgItem(1024);
      if (!calc || (!dynamic_cast<CRockItemDlg*>(&dlg) && dlg.GetTemplateId() != 1000)) return static_cast<int>(IDCANCEL);
      suite_test::ShowForInput(dlg.m_hWnd);
      suite_test::ClickThroughWindow(calc->m_hWnd, calc->m_hWnd->rect().center());
      if (dlg.IsEnded()) ++calculated;
      if (!dlg.IsEnded()) dlg.ClickButton(IDCANCEL);
      return dlg.GetModalResult();
    });
    suite_test::CalculateEveryItem(doc);
    // After a calculation the window offers its result: the second entry where there is one.
    CComboBox* content = doc.ContentCombo();
    const int row = content ? content->GetCurSel() : -1;
    chosen[doc.m_nItemType] = row;
    if (row >= 0 && row < int(doc.m_contentEntries.size()))
      shownDrawing[doc.m_nItemType] = S(doc.m_query.dxf[doc.m_contentEntries[size_t(row)]]);
    if (doc.m_nItemType == 3) {
      projectionDrawn = doc.m_pDrawing != nullptr;
      if (CBbView* report = doc.ReportView(); report && report->Editor())
        projectionBook = report->Editor()->toPlainText().toStdString();
    }
  };
  std::vector<std::string> told;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, told));
  SetPluginFolder("");
  EXPECT_EQ(calculated, 4);
  // A new item's list was empty when its calculation asked for the second
  // entry, so it had no choice; filled again, a list without a choice takes
  // its first result. The projection's editor leaves its first result on show.
  EXPECT_EQ(chosen, (std::map<int, int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(shownDrawing[0], "&KZ_0001_CRAGWEDGE_SP_JT.DXF");
  EXPECT_EQ(shownDrawing[1], "&KZ_0002_KZ_PP_JT.DXF");
  EXPECT_EQ(shownDrawing[2], "&KZ_0003_KZ_WG_JT.DXF");
  EXPECT_EQ(shownDrawing[3], "&KZ_0004_CPTY.DXF");
  EXPECT_TRUE(projectionDrawn) << "the projection's drawing on show";
  EXPECT_NE(projectionBook.find("Fs = 0.606"), std::string::npos) << "the projection's book on show";
  for (const std::string& b : told) ADD_FAILURE() << "unexpected message: " << b;
  for (const char* f : {"&KZ_0001_CRAGWEDGE_JT.RTF", "&KZ_0001_CRAGWEDGE_SP_JT.DXF", "&KZ_0001_CRAGWEDGE_SP_JG.DXF",
                        "&KZ_0002_KZ_PP_JT.RTF", "&KZ_0002_KZ_PP_ZJ.RTF", "&KZ_0002_KZ_PP_JG.DXF", "&KZ_0003_KZ_WG_JT.RTF",
                        "&KZ_0003_KZ_WG_JT.DXF", "&KZ_0004_CPTY.RTF", "&KZ_0004_CPTY.DXF"})
    EXPECT_TRUE(std::filesystem::exists(work.File(f))) << f;

  std::vector<std::string> listed;
  auto list = [&](CBbDoc& doc) {
    CComboBox* items = doc.ItemCombo();
    for (int i = 0; items && i < items->GetCount(); ++i) listed.push_back(S(items->GetLBText(i)));
  };
  told.clear();
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), list, told));
  std::vector<std::string> expected = {"01  简单平面滑动稳定分析 1(&KZ_0001.DAT)", "01  复杂平面滑动稳定分析 1(&KZ_0002.DAT)",
                                       "01  三维楔形体稳定分析 1(&KZ_0003.DAT)", "01  赤平极射投影分析 1(&KZ_0004.DAT)"};
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  for (int t = 0; t < 4; ++t) CragwedgeSettings().types[size_t(t)].ops->ResetToDefault();
  G_strWorkPath = "";
}

// The program on an empty work folder: the content dialog (130) lists the four types;
// the template choice is the program's dialog 220;
// each rock item is added with "增" from the built-in example, a cell of its
// first grid typed into and "计算" clicked, through the window; the window then
// offers its result and shows the book. "删" takes the item out of the project.
// Without a work folder the program asks for one first.
TEST_F(Cragwedge, AnEmptyFolderAddsEachRockItemFromTheBuiltInExample) {
  TempDir work("cragwedge_add"), cfg("cragwedge_add_cfg"), templates("cragwedge_add_tpl");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  theApp.SetProfilePath((cfg.Folder() + "Cragwedge.ini").c_str());
  int listed = 0, calculated = 0;
  UINT itemsDialog = 0, choiceDialog = 0;
  std::string firstTemplate, itemsLabel;
  std::vector<std::string> typed;
  SetModalHook([&](CDialog& d) {
    if (auto* items = dynamic_cast<CCalcItemsDlg*>(&d)) {
      itemsDialog = d.GetTemplateId();
      auto* list = static_cast<CListBox*>(items->GetDlgItem(1025));
      listed = list->GetCount();
      if (CWnd* label = items->GetDlgItem(CCalcItemsDlg::IDC_LABEL)) itemsLabel = label->GetWindowText().GetString();
      for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, TRUE);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (dynamic_cast<CTemplateChoiceDlg*>(&d)) {
      choiceDialog = d.GetTemplateId();
      auto* list = static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST));
      CString first;
      if (list->GetCount() > 0) list->GetText(0, first);
      firstTemplate = first.GetString();
      list->SetCurSel(0);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    auto* rock = dynamic_cast<CRockItemDlg*>(&d);
    if (!rock) return static_cast<int>(IDCANCEL);
    CTableWnd* grid = nullptr;
    if (auto* p = dynamic_cast<CRockPlaneDlg*>(rock)) grid = &p->m_basicPage.m_basic;
    if (auto* c = dynamic_cast<CRockComplexDlg*>(rock)) grid = &c->m_basicPage.m_method;
    if (auto* w = dynamic_cast<CRockWedgeDlg*>(rock)) grid = &w->m_table;
    suite_test::ShowForInput(d.m_hWnd);
    typed.push_back(grid ? suite_test::ClickAndType(*grid) : "no grid");
    QWidget* calc = d.GetDlgItem(CRockItemDlg::IDC_CALC)->m_hWnd;
    suite_test::ClickThroughWindow(calc, calc->rect().center());
    if (d.IsEnded()) ++calculated;
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  theApp.m_lpCmdLine = work.Path().c_str();
  ASSERT_TRUE(theApp.InitInstance());
  std::map<int, CBbDoc*> docs;
  for (CDocument* d : theApp.GetDocTemplates().front()->GetDocuments())
    if (auto* b = dynamic_cast<CBbDoc*>(d)) docs[b->m_nItemType] = b;
  EXPECT_EQ(itemsDialog, 130u);
  EXPECT_EQ(listed, 4);
  EXPECT_EQ(itemsLabel, "本工程计算项目选择");
  ASSERT_EQ(docs.size(), 4u);
  const char* results[] = {"_CRAGWEDGE_SP_JG.DXF", "_KZ_PP_JG.DXF", "_KZ_WG_JT.DXF"};
  for (int t = 0; t < 3; ++t) {
    auto* frame = static_cast<CSplitterFrame*>(docs[t]->GetFrames().front());
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
    suite_test::Pump();
    ASSERT_EQ(G_ProjectData.Count(t), 1) << t;
    const std::string base = CragwedgeSettings().ItemBaseName(G_ProjectData.Number(t, 0)).GetString();
    EXPECT_TRUE(std::filesystem::exists(work.File(base + results[t]))) << base << results[t];
    EXPECT_EQ(docs[t]->ContentCombo()->GetCurSel(), 1) << t;
  }
  EXPECT_EQ(firstTemplate, "系统默认例题");
  EXPECT_EQ(choiceDialog, 220u) << "the template choice";
  EXPECT_EQ(calculated, 3);
  EXPECT_EQ(typed, (std::vector<std::string>{"", "", ""}));
  // "删" asks and takes the simple item out of the project.
  {
    suite_test::BoxRecorder yes{IDYES};
    auto* first = static_cast<CSplitterFrame*>(docs[0]->GetFrames().front());
    static_cast<CButton*>(first->m_wndBar.GetDlgItem(ID_ITEM_DELETE))->Click();
    suite_test::Pump();
    EXPECT_EQ(G_ProjectData.Count(0), 0);
    ASSERT_EQ(yes.texts.size(), 1u);
    EXPECT_EQ(yes.texts[0].rfind("是否真要删除", 0), 0u) << yes.texts[0];
  }
  for (const std::string& b : boxes) ADD_FAILURE() << b;
  SetModalHook(nullptr);
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  if (CBaseMFrame* f = GetMainFrame()) f->SendMessage(WM_CLOSE);
  suite_test::Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance(Module().mainWndClass);
  G_ProjectData.Reset();

  // No work folder on the command line nor in the profile: the work-path dialog comes first.
  TempDir cfg2("cragwedge_nowork_cfg");
  theApp.SetProfilePath((cfg2.Folder() + "Cragwedge.ini").c_str());
  bool asked = false;
  SetModalHook([&](CDialog& d) {
    asked |= dynamic_cast<CWorkPathDlg*>(&d) != nullptr;
    return static_cast<int>(IDCANCEL);
  });
  theApp.m_lpCmdLine = "";
  theApp.InitInstance();
  SetModalHook(nullptr);
  if (CBaseMFrame* f = GetMainFrame()) f->SendMessage(WM_CLOSE);
  suite_test::Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance(Module().mainWndClass);
  G_ProjectData.Reset();
  EXPECT_TRUE(asked);
  CTemplateLibrary::SetFolders("", "");
  G_strWorkPath = "";
}

// The shipped project as a person opens it: each item's editor, the projection's
// in the real plug-in, left with Esc keeps the item file, bytes and time.
TEST_F(Cragwedge, AnItemLeftWithEscKeepsItsFile) {
  TempDir work("cragwedge_esc"), cfg("cragwedge_esc_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  const auto items = suite_test::AgedItemFiles(work.Path(), CragwedgeSettings());
  ASSERT_EQ(items.size(), 4u);
  SetPluginFolder(SUITE_PLUGIN_FOLDER);
  std::vector<std::string> told;
  int left = 0;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, told, &left));
  SetPluginFolder("");
  EXPECT_EQ(left, 4) << "each item's editor opened";
  for (const auto& [name, state] : items) EXPECT_TRUE(suite_test::StateOf(work.File(name)) == state) << name;
  for (const std::string& b : told) ADD_FAILURE() << b;
  G_strWorkPath = "";
}

TEST_F(Cragwedge, ShippedExampleProjectReadsAndRecalculates) {
  const std::string folder = Examples();
  const CModuleSettings& m = CragwedgeSettings();
  const char* names[] = {"顺层岩质边坡例题", "多层岩体平面滑动例题", "三维楔形体例题", "节理面赤平投影例题"};
  if (getenv("CRAGWEDGE_WRITE_EXAMPLES")) {
    std::filesystem::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程岩质边坡稳定分析";
    info.m_strNumber = "2000-01";
    info.m_strTime = "2026年1月1日 08:00:00";
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    for (int t = 0; t < 4; ++t) {
      p.SetSelected(t, 1);
      const int n = p.AddItem(t);
      CItemTypeOps& ops = *m.types[t].ops;
      ops.ResetToDefault();
      ops.SetResultFiles(m.ItemBaseName(n));
      ops.Data()->m_strName = names[t];
      if (t < 3) {
        ASSERT_EQ(CalculateRockItem(t, folder.c_str()), 0) << t;
      }
      ASSERT_EQ(ops.SaveFile((folder + m.ItemFileName(n).GetString()).c_str()), 1);
    }
    unlink((folder + "Cragwedge.PRJ").c_str());
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Cragwedge.BAK").c_str());
  }
  ASSERT_TRUE(paths::FolderExists(folder.c_str())) << folder;
  G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    ASSERT_EQ(p.Count(t), 1);
    CItemTypeOps& ops = *m.types[t].ops;
    const CString file = m.ItemFileName(p.Number(t, 0));
    ASSERT_EQ(ops.LoadFile(G_strWorkPath + file), 1);
    ops.SetResultFiles(m.ItemBaseName(p.Number(t, 0)));
    CString listed;
    ASSERT_EQ(CBbDoc::ReadItemName(G_strWorkPath + file, listed), 1);
    EXPECT_EQ(S(listed), names[t]);
    if (t == 3) continue;
    // Recalculated in a copy, so the shipped files stay as they are.
    TempDir copy("cragwedge_example");
    ASSERT_EQ(CalculateRockItem(t, copy.Folder().c_str()), 0);
    std::set<std::string> books;
    for (int i = 0; i < ops.Data()->GetResultNum(); ++i) books.insert(ops.Data()->GetRtfFileName(i).GetString());
    int compared = 0;
    for (const std::string& book : books) {
      const std::string shipped = ReadFile(std::string(G_strWorkPath.GetString()) + book);
      const std::string again = ReadFile(copy.File(book));
      EXPECT_EQ(shipped.empty(), again.empty()) << book;
      if (shipped.empty()) continue;
      ++compared;
      EXPECT_TRUE(suite_test::WithoutTimeStamps(again) == suite_test::WithoutTimeStamps(shipped))
          << book << " is stale";
    }
    EXPECT_GT(compared, 0) << "the shipped item has its book";
  }
  for (const std::string& b : boxes) ADD_FAILURE() << b;
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/cragwedge-app-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// Each item type's command reaches the frame's own handler of that type, which runs the type's
// dispatch.
TEST(CragwedgeMainFrame, EachItemTypesCommandReachesItsOwnHandler) {
  suite_test::ExpectItemHandlers<CMainFrame>(Module(), {
      {"OnSimplePlanarItem", &CMainFrame::OnSimplePlanarItem, 0},
      {"OnComplexPlanarItem", &CMainFrame::OnComplexPlanarItem, 1},
      {"OnWedgeItem", &CMainFrame::OnWedgeItem, 2},
      {"OnProjectionItem", &CMainFrame::OnProjectionItem, 3}});
}
