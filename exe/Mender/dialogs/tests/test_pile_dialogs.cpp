// The pile page of the input dialog and the dialogs behind it, driven through
// their windows: what the page's button opens for each target, typing that
// reaches the item and the sketch, the test library's piles taken into the
// kinds, the library opened in the desktop's editor, and the item file
// commands.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTabBar>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "dialogs/PileKindDlg.h"
#include "dialogs/RepairMainDlg.h"
#include "dialogs/tests/repair_input.h"
#include "dialogs/tests/repair_menu.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "mfc/gui/app.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ClickThroughWindow;
using suite_test::ShowForInput;
using mender_test::ChoosePage;
using mender_test::TypeIntoCell;

std::string S(const CString& s) { return s.GetString(); }

void ClickButton(CDialog& d, UINT id) {
  ShowForInput(d.m_hWnd);
  CWnd* b = d.GetDlgItem(id);
  ASSERT_NE(b, nullptr) << id;
  ClickThroughWindow(b->m_hWnd, b->m_hWnd->rect().center());
}

// Clicks a row of the library list, with Ctrl to add it to the selection.
void ClickRow(QTreeWidget* list, int row, bool add) {
  QTreeWidgetItem* item = list->topLevelItem(row);
  ASSERT_NE(item, nullptr) << row;
  const QPoint at = list->visualItemRect(item).center();
  QWidget* view = list->viewport();
  QWidget* top = view->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
                    view->mapTo(top, at));
  suite_test::Pump();
}

constexpr const char* kLibrary =
    "1,1,Z1,钢轨,43,2.6,2.0,硬塑砂粘土,平地,52.6,47.43\n"
    "\n"
    "1,2\n"
    "2,2,Z2,木桩,0.3,3.0,2.5,软塑粘土,斜坡,30,28.5\n";

class MenderPileDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    m_oldExe = G_strExePath;
    G_strExePath = m_exe.Folder().c_str();
    suite_test::WriteFile(m_exe.File("MenderPile.Dat"), kLibrary);
    // Each test's user data folder is its own: the library copied there is the one it edits.
    const char* data = std::getenv("XDG_DATA_HOME");
    m_oldData = data ? data : "";
    m_hadData = data != nullptr;
    setenv("XDG_DATA_HOME", m_data.Folder().c_str(), 1);
  }
  void TearDown() override {
    G_strExePath = m_oldExe;
    if (m_hadData) setenv("XDG_DATA_HOME", m_oldData.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }
  suite_test::TempDir m_exe{"mender_exe"};
  suite_test::TempDir m_data{"mender_data"};
  CString m_oldExe;
  std::string m_oldData;
  bool m_hadData = false;
};

// "桩身参数": nothing without piles, the one pile for a check or an earthwork
// design, the candidate kinds for the pile design.
TEST_F(MenderPileDialogs, ThePileButtonOpensTheDialogOfTheTarget) {
  struct Case {
    const char* name;
    int calc, design, check, piles;
    const char* opened;
  } cases[] = {
      {"不采用桩", 0, 0, 0, 0, "不采用桩 !"},
      {"安全系数", 0, 0, 0, 1, "234"},
      {"桩身内力", 0, 0, 2, 1, "234"},
      {"设计反压码", 1, 1, 0, 1, "234"},
      {"设计桩", 1, 0, 0, 1, "233"},
  };
  for (const Case& c : cases) {
    CRepairItem item;
    item.m_nJiSuanMuBiao = c.calc, item.m_nSheJiMuBiao = c.design, item.m_nYanSuanMuBiao = c.check;
    item.m_nYouZhuang = c.piles;
    suite_test::BoxRecorder boxes;
    std::string opened, pileCell;
    bool pileShown = false, controlHidden = false;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      if (auto* main = dynamic_cast<CRepairMainDlg*>(&d)) {
        ChoosePage(*main, CRepairMainDlg::kPilePage);
        pileShown = main->m_pilePage.m_gridPile.m_hWnd->isVisible() && main->m_pilePage.GetDlgItem(CRepairPilePage::IDC_PILE_KINDS)->m_hWnd->isVisible();
        controlHidden = !main->m_controlPage.m_gridControl.m_hWnd->isVisible();
        pileCell = S(main->m_pilePage.m_gridPile.GetHangLieString(1, 2));
        ClickButton(main->m_pilePage, CRepairPilePage::IDC_PILE_KINDS);
        return static_cast<int>(IDOK);
      }
      opened = std::to_string(d.GetTemplateId());
      return static_cast<int>(IDOK);
    });
    RunRepairMainDialog(item, "&MNDR_0001", nullptr);
    if (!c.piles) opened = boxes.texts.empty() ? "" : boxes.texts[0];
    EXPECT_EQ(opened, c.opened) << c.name;
    EXPECT_TRUE(pileShown) << c.name;
    EXPECT_TRUE(controlHidden) << c.name;
    EXPECT_EQ(pileCell, c.piles ? "6.000" : "---") << c.name;
  }
}

// What is typed on the pile page reaches the item, opens the tables that
// follow it and redraws the sketch.
TEST_F(MenderPileDialogs, TypingOnThePilePageReachesTheItemTheOtherTablesAndTheSketch) {
  CRepairItem item;
  item.m_nYanSuanMuBiao = 2;  // the internal forces: layers and method apply
  const void* sketchBefore = nullptr;
  const void* sketchAfter = nullptr;
  int soilRows = -1;
  std::string mColumn, cColumn;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* main = dynamic_cast<CRepairMainDlg*>(&d);
    if (!main) return static_cast<int>(IDCANCEL);
    ChoosePage(*main, CRepairMainDlg::kPilePage);
    sketchBefore = main->m_sketchWnd.m_pDxf;
    TypeIntoCell(main->m_pilePage.m_gridPile, 1, 2, "8.5");
    sketchAfter = main->m_sketchWnd.m_pDxf;
    TypeIntoCell(main->m_pilePage.m_gridPile, 5, 2, "3");
    soilRows = main->m_pilePage.m_gridSoil.GetHangNum();
    main->m_pilePage.m_gridPile.DealChangeData(7, 2, "C法");
    mColumn = S(main->m_pilePage.m_gridSoil.GetHangLieString(1, 4));
    cColumn = S(main->m_pilePage.m_gridSoil.GetHangLieString(1, 5));
    TypeIntoCell(main->m_pilePage.m_gridSoil, 2, 3, "21.5");
    ClickButton(d, CRepairMainDlg::IDC_RETURN);
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(RunRepairMainDialog(item, "&MNDR_0001", nullptr), IDOK);
  EXPECT_FLOAT_EQ(item.m_fZhuangX0, 8.5f);
  EXPECT_NE(sketchBefore, nullptr) << "the dialog opens with its sketch";
  EXPECT_NE(sketchAfter, sketchBefore) << "the sketch is drawn again after the edit";
  EXPECT_EQ(item.m_nTuCengNum, 3);
  EXPECT_EQ(soilRows, 3) << "the layer table follows the count at once";
  EXPECT_EQ(mColumn, "---");
  EXPECT_EQ(cColumn, "10.000");
  EXPECT_FLOAT_EQ(item.m_fTuCengGama[1], 21.5f);
}

// The library's tests taken into a check's pile: the first ticked replaces
// kind 1, the next becomes kind 2; nothing ticked is told and the list stays.
// The pile design then adds only piles it does not have.
TEST_F(MenderPileDialogs, LibraryPilesBecomeKindsOnce) {
  CRepairItem item;
  std::vector<int> listRows;
  std::vector<std::string> sizes;
  bool stayedOpen = false;
  int libraryRuns = 0;
  std::function<void(CPileLibraryDlg&)> pick = [&](CPileLibraryDlg& lib) {
    QTreeWidget* list = lib.List();
    ASSERT_NE(list, nullptr);
    ShowForInput(lib.m_hWnd);
    listRows.push_back(list->topLevelItemCount());
    sizes.push_back(list->topLevelItemCount() ? list->topLevelItem(0)->text(4).toStdString() : "");
    if (libraryRuns++ == 0) {
      ClickButton(lib, IDOK);  // nothing chosen yet
      stayedOpen = !lib.IsEnded();
      ClickRow(list, 0, false);
      ClickRow(list, 1, true);
    } else {
      ClickRow(list, 0, false);
    }
    ClickButton(lib, IDOK);
  };
  int kindsShown = -1;
  suite_test::BoxRecorder boxes;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    if (auto* lib = dynamic_cast<CPileLibraryDlg*>(&d)) {
      pick(*lib);
      return static_cast<int>(IDCANCEL);
    }
    auto* kinds = dynamic_cast<CRepairPileKindBase*>(&d);
    if (!kinds) return static_cast<int>(IDCANCEL);
    ClickButton(d, IDCANCEL);  // "从库中选择"
    EXPECT_FALSE(d.IsEnded()) << "the library command leaves the dialog open";
    kindsShown = kinds->m_gridKinds.GetHangNum();
    ClickButton(d, IDOK);  // "返回"
    return static_cast<int>(IDCANCEL);
  });
  item.m_nZhuangZhongNum = 1;
  CRepairPileDlg check(item);
  EXPECT_EQ(check.DoModal(), IDOK);
  EXPECT_TRUE(stayedOpen);
  ASSERT_FALSE(boxes.texts.empty());
  EXPECT_EQ(boxes.texts[0], "请用鼠标选择至少一根桩 !");
  ASSERT_EQ(listRows.size(), 1u);
  EXPECT_EQ(listRows[0], 2) << "the short and empty lines are skipped";
  EXPECT_EQ(sizes[0], "43.0kg/m");
  EXPECT_EQ(kindsShown, 1) << "a check shows its one pile";
  ASSERT_EQ(item.m_nZhuangZhongNum, 2);
  const CRepairPile& rail = item.m_Zhuang[0];
  EXPECT_EQ(rail.m_nCaiLiao, 1);
  EXPECT_FLOAT_EQ(rail.m_fChiCun1, 43.0f);
  EXPECT_FLOAT_EQ(rail.m_fZongChang, 2.6f);
  EXPECT_FLOAT_EQ(rail.m_fChengZaiLi, 47.43f) << "the mean capacity is taken";
  const CRepairPile& timber = item.m_Zhuang[1];
  EXPECT_EQ(timber.m_nCaiLiao, 2);
  EXPECT_EQ(timber.m_nJieMian, 0);
  EXPECT_NEAR(timber.m_fChiCun1, 30.0f, 1e-4);

  // The design's candidates: the rail pile again adds nothing.
  item.m_nJiSuanMuBiao = 1, item.m_nSheJiMuBiao = 0;
  CRepairPileKindsDlg design(item);
  EXPECT_EQ(design.DoModal(), IDOK);
  EXPECT_EQ(libraryRuns, 2);
  EXPECT_EQ(item.m_nZhuangZhongNum, 2);
  EXPECT_EQ(kindsShown, 2);
}

// The kind count typed in the design's dialog shows that many rows at once;
// its table keeps its own name and value widths.
TEST_F(MenderPileDialogs, KindCountTypedShowsTheRowsAtOnce) {
  CRepairItem item;
  item.m_nJiSuanMuBiao = 1, item.m_nSheJiMuBiao = 0;
  int rows = -1;
  std::vector<int> widths;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* kinds = dynamic_cast<CRepairPileKindsDlg*>(&d);
    if (!kinds) return static_cast<int>(IDCANCEL);
    widths = kinds->m_gridCount.m_LieWidth;
    TypeIntoCell(kinds->m_gridCount, 1, 2, "3");
    rows = kinds->m_gridKinds.GetHangNum();
    QTest::keyClick(d.m_hWnd->windowHandle(), Qt::Key_Return);  // Enter closes as "返回"
    suite_test::Pump();
    return static_cast<int>(IDCANCEL);
  });
  CRepairPileKindsDlg dlg(item);
  dlg.DoModal();
  EXPECT_EQ(item.m_nZhuangZhongNum, 3);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(widths, (std::vector<int>{190, 100}));
}

// "编辑试验资料库" hands the file to the desktop's opener and goes on at once
// (the dialog stays open and takes clicks while the editor runs); the list
// follows the file when the editor saves it; "取消" takes nothing.
// Each row carries the list's small picture before its first column, and no
// other cell does.
TEST_F(MenderPileDialogs, LibraryRowsShowTheirSmallPictureFirst) {
  CPileTestLibrary library;
  ASSERT_EQ(library.Load(CPileLibraryDlg::LibraryPath().c_str()), 1);
  std::vector<std::string> faults;
  int rows = 0;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* lib = dynamic_cast<CPileLibraryDlg*>(&d);
    if (!lib) return static_cast<int>(IDCANCEL);
    QTreeWidget* list = lib->List();
    rows = list->topLevelItemCount();
    if (list->iconSize() != QSize(16, 16)) faults.push_back("pictures not at 16 pixels");
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < list->columnCount(); ++c) {
        const QIcon icon = list->topLevelItem(r)->icon(c);
        const bool has = !icon.isNull() && !icon.pixmap(16, 16).toImage().isNull();
        if (has != (c == 0)) faults.push_back("row " + std::to_string(r) + " column " + std::to_string(c));
      }
    return static_cast<int>(IDCANCEL);
  });
  CPileLibraryDlg dlg(library, CPileLibraryDlg::LibraryPath());
  dlg.DoModal();
  EXPECT_EQ(rows, 2);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(MenderPileDialogs, LibraryOpensInTheDesktopsEditorWithoutWaiting) {
  const std::string path = CPileLibraryDlg::LibraryPath();
  std::vector<std::string> opened;
  ShellOpenHandler old = SetShellOpenHandler([&](const CString& file) -> INT_PTR {
    opened.push_back(file.GetString());
    return 42;  // the editor runs on; nothing has been saved yet
  });
  CPileTestLibrary library;
  ASSERT_EQ(library.Load(path.c_str()), 1);
  int before = -1, atOnce = -1, afterSave = -1;
  bool open = false;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* lib = dynamic_cast<CPileLibraryDlg*>(&d);
    if (!lib) return static_cast<int>(IDCANCEL);
    before = lib->List()->topLevelItemCount();
    ClickButton(d, CPileLibraryDlg::IDC_EDIT);
    atOnce = lib->List()->topLevelItemCount();
    open = !d.IsEnded();
    // The editor saves the file while the list is shown.
    std::FILE* fp = std::fopen(path.c_str(), "ab");
    std::fputs("3,3,Z3,混凝土,0.5,8,5,砂土,平地,300,280\n", fp);
    std::fclose(fp);
    for (int i = 0; i < 200 && lib->List()->topLevelItemCount() != 3; ++i) {
      suite_test::Pump();
      usleep(10000);
    }
    afterSave = lib->List()->topLevelItemCount();
    ClickRow(lib->List(), 2, false);
    ClickButton(d, IDCANCEL);
    return static_cast<int>(IDOK);
  });
  CPileLibraryDlg dlg(library, path);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  SetShellOpenHandler(old);
  EXPECT_EQ(opened, std::vector<std::string>{path}) << "the library file itself, once";
  EXPECT_EQ(before, 2);
  EXPECT_EQ(atOnce, 2) << "nothing waited for the editor";
  EXPECT_TRUE(open);
  EXPECT_EQ(afterSave, 3) << "the saved file is listed";
  EXPECT_TRUE(library.Ticked().empty()) << "a cancelled list takes no pile";
}

// Without a program that opens the file the engineer is told so; a library
// file not yet written is begun empty for the editor.
TEST_F(MenderPileDialogs, LibraryThatNothingOpensIsTold) {
  const std::string path = m_exe.File("none/MenderPile.Dat"), missing = m_exe.File("MenderPile new.Dat");
  struct Case {
    std::string file;
    INT_PTR answer;
    const char* said;  // the start of the message; null for none
    bool exists;       // the file is there afterwards
  } cases[] = {{CPileLibraryDlg::LibraryPath(), 31, "试验资料库文件 ", true},
               {missing, 42, nullptr, true},
               {path, 42, "试验资料库文件不能建立", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    suite_test::BoxRecorder boxes;
    int calls = 0;
    ShellOpenHandler old = SetShellOpenHandler([&](const CString&) -> INT_PTR {
      ++calls;
      return c.answer;
    });
    CPileTestLibrary library;
    library.Load(c.file.c_str());
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      ClickButton(d, CPileLibraryDlg::IDC_EDIT);
      ClickButton(d, IDCANCEL);
      return static_cast<int>(IDCANCEL);
    });
    CPileLibraryDlg dlg(library, c.file);
    dlg.DoModal();
    SetShellOpenHandler(old);
    EXPECT_EQ(std::filesystem::exists(c.file), c.exists);
    if (!c.said) {
      EXPECT_TRUE(boxes.texts.empty());
      EXPECT_EQ(calls, 1);
      continue;
    }
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].rfind(c.said, 0), 0u) << boxes.texts[0];
    EXPECT_NE(boxes.texts[0].find(c.file), std::string::npos) << "the message names the file";
  }
}

// The menu's "数据存盘到文件" and "读入数据文件": the item file read back keeps the project item's name
// and result files; a foreign file is told and changes nothing.
TEST_F(MenderPileDialogs, ItemFileSavedAndReadKeepsTheProjectItem) {
  suite_test::TempDir dir("mender_mq");
  const std::string mq = dir.File("copy.MQ"), foreign = dir.File("foreign.MQ");
  suite_test::WriteFile(foreign, "GQTX_GJ_V30\n7,1\n");
  CRepairItem item;
  item.SetFileName("&MNDR_0004");
  item.m_strName = "第四项";
  item.m_fAnQuanXiShu = 1.3f;
  std::string pathGiven;
  float afterRead = 0, afterForeign = 0;
  suite_test::BoxRecorder boxes;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
      f->SetPathName(pathGiven.c_str());
      return static_cast<int>(IDOK);
    }
    auto* main = dynamic_cast<CRepairMainDlg*>(&d);
    if (!main) return static_cast<int>(IDCANCEL);
    pathGiven = mq;
    mender_test::ChooseMenu(*main, CRepairMainDlg::IDC_SAVE);
    main->m_controlPage.m_gridBasic.DealChangeData(3, 2, "1.5");
    mender_test::ChooseMenu(*main, CRepairMainDlg::IDC_READ);
    afterRead = item.m_fAnQuanXiShu;
    main->m_controlPage.m_gridBasic.DealChangeData(3, 2, "1.6");
    pathGiven = foreign;
    mender_test::ChooseMenu(*main, CRepairMainDlg::IDC_READ);
    afterForeign = item.m_fAnQuanXiShu;
    ClickButton(d, CRepairMainDlg::IDC_RETURN);
    return static_cast<int>(IDCANCEL);
  });
  RunRepairMainDialog(item, "&MNDR_0004", nullptr);
  EXPECT_FLOAT_EQ(afterRead, 1.3f);
  EXPECT_FLOAT_EQ(afterForeign, 1.6f);
  EXPECT_EQ(S(item.m_strName), "第四项");
  EXPECT_EQ(S(item.GetRtfFileName(0)), "&MNDR_0004_MNDR.RTF");
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("数据文件读不出"), std::string::npos);
}

// The book's text as the RTF writer stores it: a Chinese character as its
// Unicode number followed by its GBK bytes for older readers.
std::string InRtf(const std::string& utf8) {
  std::string out;
  for (const QChar ch : QString::fromUtf8(utf8.c_str())) {
    if (ch.unicode() < 0x80) {
      out += static_cast<char>(ch.unicode());
      continue;
    }
    const int n = ch.unicode() > 32767 ? ch.unicode() - 65536 : ch.unicode();
    out += "\\u" + std::to_string(n);
    for (unsigned char c : enc::Utf8ToGbk(QString(ch).toUtf8().toStdString())) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\'%02x", c);
      out += buf;
    }
  }
  return out;
}

// Each target picked in the control table and each measure's input typed on
// its page reaches the calculation: "计算" writes that target's section, with
// the pile kinds of the design's dialog and the typed pile placement in it.
TEST_F(MenderPileDialogs, EveryTargetPickedInTheDialogIsCalculated) {
  struct Case {
    const char *kind, *target, *check;  // the control table's rows 1 to 3
    const char* section;
    bool results;
  } cases[] = {
      {"验算校核", nullptr, "计算抗滑桩安全系数", "抗滑桩安全系数计算", false},
      {"验算校核", nullptr, "计算滑坡推力", "滑坡推力计算", false},
      {"验算校核", nullptr, "计算抗滑桩桩身内力", "桩身内力计算", true},
      {"验算校核", nullptr, "已知C反算φ", "已知C反算φ", false},
      {"验算校核", nullptr, "已知φ反算C", "已知φ反算C", false},
      {"自动设计", "自动设计抗滑桩", nullptr, "自动设计抗滑桩", false},
      {"自动设计", "自动设计反压码", nullptr, "自动设计反压码", true},
      {"自动设计", "自动设计刷方减载", nullptr, "自动设计上部刷方减载", true},
  };
  for (const Case& c : cases) {
    suite_test::TempDir work("mender_targets");
    const CString oldWork = G_strWorkPath;
    G_strWorkPath = work.Folder().c_str();
    CRepairItem item;
    item.SetFileName("&MNDR_0005");
    int result = -1;
    suite_test::BoxRecorder boxes;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      if (auto* kinds = dynamic_cast<CRepairPileKindsDlg*>(&d)) {
        TypeIntoCell(kinds->m_gridCount, 1, 2, "2");
        TypeIntoCell(kinds->m_gridKinds, 2, 8, "250");
        ClickButton(d, IDOK);
        return static_cast<int>(IDOK);
      }
      auto* main = dynamic_cast<CRepairMainDlg*>(&d);
      if (!main) return static_cast<int>(IDOK);
      main->m_controlPage.m_gridControl.DealChangeData(1, 2, c.kind);
      if (c.target) main->m_controlPage.m_gridControl.DealChangeData(2, 2, c.target);
      if (c.check) main->m_controlPage.m_gridControl.DealChangeData(3, 2, c.check);
      if (main->m_item.m_nYouZhuang) {
        ChoosePage(*main, CRepairMainDlg::kPilePage);
        TypeIntoCell(main->m_pilePage.m_gridPile, 1, 2, "7.5");
        if (c.target && std::string(c.target) == "自动设计抗滑桩") ClickButton(main->m_pilePage, CRepairPilePage::IDC_PILE_KINDS);
      }
      ClickButton(d, CRepairMainDlg::IDC_CALC);
      result = d.IsEnded() ? d.GetModalResult() : -1;
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    RunRepairMainDialog(item, "&MNDR_0005", nullptr);
    G_strWorkPath = oldWork;
    EXPECT_EQ(result, 0) << c.section << (boxes.texts.empty() ? "" : ": " + boxes.texts[0]);
    const std::string book = suite_test::ReadFile(work.File("&MNDR_0005_MNDR.RTF"));
    EXPECT_NE(book.find(InRtf(c.section)), std::string::npos) << c.section;
    EXPECT_EQ(std::filesystem::exists(work.File("&MNDR_0005_MNDR_JG.DXF")), c.results) << c.section;
    if (item.m_nYouZhuang) {
      EXPECT_FLOAT_EQ(item.m_fZhuangX0, 7.5f) << c.section;
    }
    if (c.target && std::string(c.target) == "自动设计抗滑桩") {
      EXPECT_EQ(item.m_nZhuangZhongNum, 2);
      EXPECT_FLOAT_EQ(item.m_Zhuang[1].m_fChengZaiLi, 250.0f);
      EXPECT_NE(book.find(InRtf("250.000")), std::string::npos) << "the second kind is in the design's book";
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/mender-piles-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

namespace {
// The library the engineer edits lives in the user's data folder: copied from
// the program folder the first time, kept as edited after that, and begun
// there (never in the program folder) when the program ships none.
TEST_F(MenderPileDialogs, LibraryIsKeptInTheUsersDataFolder) {
  const std::string user = m_data.Folder() + "GeoSuite/Mender/MenderPile.Dat";
  EXPECT_EQ(CPileLibraryDlg::LibraryPath(), user);
  EXPECT_EQ(suite_test::ReadFile(user), kLibrary) << "copied whole the first time";
  suite_test::WriteFile(user, "9,9,Z9,木桩,0.3,5,2,soil,flat,25,20\n");
  EXPECT_EQ(CPileLibraryDlg::LibraryPath(), user);
  EXPECT_EQ(suite_test::ReadFile(user), "9,9,Z9,木桩,0.3,5,2,soil,flat,25,20\n") << "the engineer's edit is kept";
  EXPECT_EQ(suite_test::ReadFile(m_exe.File("MenderPile.Dat")), kLibrary) << "the shipped library is only read";

  // A program folder without a library: the edit button begins one in the user's folder only.
  std::filesystem::remove(user);
  std::filesystem::remove(m_exe.File("MenderPile.Dat"));
  ShellOpenHandler old = SetShellOpenHandler([&](const CString&) -> INT_PTR { return 42; });
  CPileTestLibrary library;
  CPileLibraryDlg::LoadTold(library, CPileLibraryDlg::LibraryPath());
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    ClickButton(d, CPileLibraryDlg::IDC_EDIT);
    ClickButton(d, IDCANCEL);
    return static_cast<int>(IDCANCEL);
  });
  CPileLibraryDlg dlg(library, CPileLibraryDlg::LibraryPath());
  dlg.DoModal();
  SetShellOpenHandler(old);
  EXPECT_TRUE(std::filesystem::exists(user));
  EXPECT_FALSE(std::filesystem::exists(m_exe.File("MenderPile.Dat")));
  EXPECT_TRUE(std::filesystem::is_empty(m_exe.Folder())) << "nothing is written into the program folder";
}

// A library line that is no record of its layout is told with its line, and
// nothing of the file is taken.
TEST_F(MenderPileDialogs, DamagedLibraryIsToldWithItsLine) {
  const std::string user = CPileLibraryDlg::LibraryPath();
  suite_test::WriteFile(user, std::string(kLibrary) + "3,x3,Z3,木桩,0.3,5,2,soil,flat,25,20\n");
  suite_test::BoxRecorder boxes;
  CPileTestLibrary library;
  library.m_Records.resize(1);
  EXPECT_FALSE(CPileLibraryDlg::LoadTold(library, user));
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "试验资料库文件 " + user + " 第5行不是单桩试验资料，文件未读入 !");
  EXPECT_EQ(library.m_Records.size(), 1u);
}
}  // namespace
