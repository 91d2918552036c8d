// Wellpoint as a module program: its settings, two programs at once, the
// dewatering window driven through its buttons (calculate, a model without
// formula, the heave check, the automatic wells), and the shipped example.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <functional>

#include "../wellpoint_module.h"
#include "suite/item_handlers.h"
#include "dialogs/DewaterDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/mainframe.h"
#include "framework/moduleapp.h"
#include "framework/project.h"
#include "framework/templates.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "suite/gui_test.h"
#include "suite/program_items.h"
#include "suite/test_support.h"
#include "suite/window_test.h"
#include "wellpoint/DewaterCalc.h"
#include "wellpoint/DewaterRun.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using wellpoint::CDewaterItem;
namespace fs = std::filesystem;

std::string Examples() {
  return fs::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Wellpoint/").lexically_normal().string();
}

// The window on the item in a work folder; `visit` acts in it, then it is left
// with Esc unless the visit ended it. Nested dialogs go to `nested`.
void WithWindow(CDewaterItem& item, const std::string& folder, const std::function<void(CDewaterDlg&)>& visit,
                const std::function<int(CDialog&)>& nested = nullptr, std::vector<std::string>* boxes = nullptr) {
  const CString oldWork = G_strWorkPath;
  G_strWorkPath = folder.c_str();
  suite_test::BoxRecorder recorder;
  int depth = 0;
  int result = -1;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    if (depth > 0) return nested ? nested(d) : static_cast<int>(IDCANCEL);
    ++depth;
    if (auto* w = dynamic_cast<CDewaterDlg*>(&d)) visit(*w);
    --depth;
    if (!d.IsEnded()) d.ClickButton(IDCANCEL);
    result = d.GetModalResult();
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  RunDewaterDialog(item, "&WLQ_0001", nullptr);
  suite_test::Pump();
  if (boxes) *boxes = recorder.texts;
  G_strWorkPath = oldWork;
}

}  // namespace

TEST(WellpointProgram, SettingsNameTheProgramItsOneItemTypeAndAllowTwoRuns) {
  const CModuleSettings& m = WellpointSettings();
  EXPECT_EQ(std::string(m.mainWndClass.GetString()), "VR_QK40_WELLPOINT_MAINWND");
  EXPECT_FALSE(m.singleInstance);
  ASSERT_EQ(m.typeCount, 1);
  EXPECT_EQ(std::string(m.types[0].name.GetString()), "降水计算");
  EXPECT_EQ(m.types[0].command, 32814u);
  EXPECT_EQ(std::string(m.ItemFileName(1).GetString()), "&WLQ_0001.DAT");
  EXPECT_EQ(std::string(m.projectHeader.GetString()), "Varnoth Wellpoint Project v1.0");
  EXPECT_EQ(std::string(m.templateHeader.GetString()), "Varnoth Wellpoint MoBan v1.0");
}

// The item bar's "算" and the menu's "当前项目计算" run command 1004; the work-path
// dialog keeps the dewatering program's own standard label, hidden and disabled
// like the list it names.
TEST(WellpointProgram, TheItemCommandsAndTheWorkPathDialogCarryTheProgramsOwnNumbersAndLabel) {
  const struct Entry {
    const char* text;
    UINT id;
  } expected[] = {{"增加项目", 1002}, {"删除当前项目", 1003}, {"当前项目计算", 1004}};
  const CMenuTable menu = ItemDocumentMenu();
  const auto project =
      std::find_if(menu.begin(), menu.end(), [](const CMenuItem& m) { return std::string(m.text.GetString()) == "工程操作[&E]"; });
  ASSERT_NE(project, menu.end());
  ASSERT_GE(project->items.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(std::string(project->items[i].text.GetString()), expected[i].text) << i;
    EXPECT_EQ(project->items[i].id, expected[i].id) << expected[i].text;
  }
  EXPECT_EQ(WellpointSettings().calcItemId, 1004u) << "the item bar's 算";

  CString label;
  bool shown = true, enabled = true;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* w = dynamic_cast<CWorkPathDlg*>(&d);
    if (!w) return static_cast<int>(IDCANCEL);
    w->GetDlgItemText(1103, label);
    if (CWnd* c = w->GetDlgItem(1103)) shown = c->IsWindowVisible(), enabled = c->IsWindowEnabled();
    return static_cast<int>(IDCANCEL);
  });
  CProjectInfo info;
  ChooseWorkPath(nullptr, info);
  EXPECT_EQ(std::string(label.GetString()), "降水设计执行标准：");
  EXPECT_FALSE(shown);
  EXPECT_FALSE(enabled);
}

TEST(WellpointProgram, AboutBoxNamesTheProgramAndTheVersionInItsOwnLines) {
  CString title, version;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    d.GetDlgItemText(1125, title);
    d.GetDlgItemText(1126, version);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  theApp.OnAppAbout();
  EXPECT_EQ(std::string(title.GetString()), "Varnoth降水沉降分析软件");
  EXPECT_EQ(std::string(version.GetString()), "版本:6.0");
}

// Two engineers' designs side by side: a second start does not end.
// Each start is known to be under way once it has cleared the stale
// calculation file left in its folder, which a start does only after the
// single-instance check; the second starts only once the first holds its
// window. A start refused as a second one ends without clearing it, however
// slowly, so nothing here depends on the machine's speed.
TEST(WellpointProgram, TwoProgramsRunAtOnce) {
  const CString exe = paths::ExeFolder() + "../bin/Wellpoint";
  if (!paths::FileExists(exe)) GTEST_SKIP() << "the program is not built";
  TempDir a("wellpoint_a"), b("wellpoint_b"), runtime("wellpoint_runtime");
  struct RestoreRuntime {
    const bool had = std::getenv("XDG_RUNTIME_DIR") != nullptr;
    const std::string value = had ? std::getenv("XDG_RUNTIME_DIR") : "";
    ~RestoreRuntime() { had ? setenv("XDG_RUNTIME_DIR", value.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR"); }
  } restore;
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  const std::string folders[2] = {a.Path(), b.Path()};
  const std::string stale = "WLQ0001.~tmp";
  pid_t pids[2];
  bool running[2] = {false, false};
  for (int i = 0; i < 2; ++i) {
    suite_test::WriteFile(folders[i] + "/" + stale, "left by a stopped run");
    pids[i] = fork();
    if (pids[i] == 0) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      execl(exe, exe, folders[i].c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // Until it is under way or has ended; a minute stops a hung start.
    for (int waited = 0; waited < 3000; ++waited) {
      int status = 0;
      if (waitpid(pids[i], &status, WNOHANG) != 0) break;
      if (!std::filesystem::exists(folders[i] + "/" + stale)) {
        running[i] = true;
        break;
      }
      usleep(20000);
    }
    EXPECT_TRUE(running[i]) << "start " << i << " did not get under way";
  }
  for (int i = 0; i < 2; ++i) {
    int status = 0;
    if (running[i]) {
      EXPECT_EQ(waitpid(pids[i], &status, WNOHANG), 0) << "start " << i << " ended while the other ran";
    }
    kill(pids[i], SIGKILL);
    waitpid(pids[i], &status, 0);
  }
}

TEST(WellpointWindow, CalculateWritesTheBookAndEightDrawingsAndClosesWithZero) {
  TempDir work("wellpoint_calc");
  CDewaterItem item;
  item.m_nGridX = 10;
  item.m_nGridY = 6;
  int tabs = 0;
  bool ended = false;
  int result = -1;
  JS_ERROR_CODE = 0;
  WithWindow(item, work.Folder(), [&](CDewaterDlg& d) {
    tabs = d.m_tab.GetItemCount();
    EXPECT_FALSE(d.GetDlgItem(CDewaterDlg::IDC_HEAVE)->IsWindowEnabled()) << "phreatic water has no heave check";
    d.SetDlgItemText(CDewaterDlg::IDC_NAME, "一号基坑");
    d.ClickButton(CDewaterDlg::IDC_CALC);
    ended = d.IsEnded();
    result = d.GetModalResult();
  });
  EXPECT_EQ(tabs, 6);
  EXPECT_TRUE(ended);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "一号基坑");
  const std::string book = ReadFile(work.File("&WLQ_0001_WLQ.RTF"));
  EXPECT_EQ(book.substr(0, 5), "{\\rtf");
  EXPECT_NE(book.find("1785.4"), std::string::npos);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(fs::exists(work.File(item.GetDxfFileName(i).GetString()))) << i;
}

TEST(WellpointWindow, AModelWithoutFormulaIsRefusedAndTheWindowStays) {
  TempDir work("wellpoint_nomodel");
  CDewaterItem item;
  item.m_nGuiFan = 0;
  item.m_nWellType = 0;
  item.m_nBoundary = 2;
  bool stayed = false;
  std::vector<std::string> boxes;
  WithWindow(
      item, work.Folder(),
      [&](CDewaterDlg& d) {
        d.ClickButton(CDewaterDlg::IDC_CALC);
        stayed = !d.IsEnded();
      },
      nullptr, &boxes);
  EXPECT_TRUE(stayed);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "规范无此模型 !");
  EXPECT_TRUE(fs::is_empty(work.Path()));
}

// A drawdown down to the head, a confined aquifer thicker than the water left
// over it, or a filter reaching the aquifer's floor are the data check's to
// tell: the engineer reads its words, with the model to choose instead, and
// the window stays for the mend.
TEST(WellpointWindow, TheDataCheckTellsTheDrawdownAquiferAndFilterFaultsInItsOwnWords) {
  const struct {
    const char* what;
    std::function<void(CDewaterItem&)> change;
    const char* said;
  } cases[] = {
      {"drawdown beyond the head", [](CDewaterItem& d) { d.m_fSd = 12.5f; }, "数据错误: 降深Sd=12.500(m) > 水头高H=12.000(m)"},
      {"confined aquifer thicker than its head",
       [](CDewaterItem& d) {
         d.m_nWaterType = wellpoint::kConfined;
         d.m_fM = 13;
       },
       "数据错误: H(水头高)-Sd(井深)=7.000(m) < M(含水层厚度)=13.000(m)，应选择承压--潜水完整井模型 !"},
      {"partial well's filter down to the aquifer's floor",
       [](CDewaterItem& d) {
         d.m_nWellType = 0;
         d.m_fL = 8;
       },
       "数据错误: 井深Sd+L=13.000(m) > 水头高H=12.000(m)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir work("wellpoint_check");
    CDewaterItem item;
    c.change(item);
    bool stayed = false;
    std::vector<std::string> boxes;
    WithWindow(
        item, work.Folder(),
        [&](CDewaterDlg& d) {
          d.ClickButton(CDewaterDlg::IDC_CALC);
          stayed = !d.IsEnded();
        },
        nullptr, &boxes);
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find(c.said), std::string::npos) << boxes.back();
  }
}

TEST(WellpointWindow, CodeChoicesShowOnlyTheRowsTheCodeHas) {
  TempDir work("wellpoint_rows");
  CDewaterItem item;
  auto labels = [](CDewaterDlg& d) {
    std::string all;
    for (int r = 1; r <= 40; ++r) all += std::string(d.m_param.Text(r, 1).GetString()) + "|";
    return all;
  };
  std::string code3, code2;
  WithWindow(item, work.Folder(), [&](CDewaterDlg& d) { code3 = labels(d); });
  item.m_nGuiFan = 2;
  item.m_nFlow = 1;
  WithWindow(item, work.Folder(), [&](CDewaterDlg& d) { code2 = labels(d); });
  EXPECT_EQ(code3.find("基坑形状"), std::string::npos);
  EXPECT_EQ(code3.find("水流流动条件"), std::string::npos);
  EXPECT_NE(code3.find("井水位降深"), std::string::npos);
  EXPECT_NE(code2.find("基坑形状"), std::string::npos);
  EXPECT_NE(code2.find("含水层导水系数a (m2/d)"), std::string::npos);
  EXPECT_NE(code2.find("基坑总涌水量Q (m3/d)"), std::string::npos);
}

TEST(WellpointWindow, HeaveCheckOnlyForItsCodesAndTheBoxDecidesTheBook) {
  TempDir work("wellpoint_heave");
  struct Case {
    int code, water;
    bool enabled;
  } cases[] = {{2, 0, true}, {2, 2, true}, {2, 1, false}, {3, 2, false}, {3, 0, false}, {0, 0, false}};
  for (const Case& c : cases) {
    CDewaterItem item;
    item.m_nGuiFan = c.code;
    item.m_nWaterType = c.water;
    bool enabled = false;
    WithWindow(item, work.Folder(), [&](CDewaterDlg& d) { enabled = d.GetDlgItem(CDewaterDlg::IDC_HEAVE)->IsWindowEnabled(); });
    EXPECT_EQ(enabled, c.enabled) << c.code << " " << c.water;
  }
  // 验算, the box ticked, 返回: the switch is set and "Prompt.txt" written.
  CDewaterItem item;
  item.m_nGuiFan = 2;
  item.m_nWaterType = 0;
  WithWindow(
      item, work.Folder(), [&](CDewaterDlg& d) { d.ClickButton(CDewaterDlg::IDC_HEAVE); },
      [&](CDialog& d) {
        d.ClickButton(IDOK);
        d.CheckDlgButton(CBaseHeaveDlg::IDC_TO_BOOK, BST_CHECKED);
        d.ClickButton(IDCANCEL);
        return static_cast<int>(IDCANCEL);
      });
  EXPECT_EQ(item.m_bHeaveCheck, 1);
  const std::string prompt = ReadFile(work.File("Prompt.txt"));
  EXPECT_EQ(prompt.substr(0, 5), "{\\rtf");
  EXPECT_NE(prompt.find("hp = 4.900(m) >"), std::string::npos) << prompt;
  // Left unticked, the switch is cleared.
  WithWindow(
      item, work.Folder(), [&](CDewaterDlg& d) { d.ClickButton(CDewaterDlg::IDC_HEAVE); },
      [&](CDialog& d) {
        d.ClickButton(IDCANCEL);
        return static_cast<int>(IDCANCEL);
      });
  EXPECT_EQ(item.m_bHeaveCheck, 0);
}

TEST(WellpointWindow, AutomaticWellsGoOutsideThePit) {
  TempDir work("wellpoint_wells");
  CDewaterItem item;
  item.m_nPitPoints = 4;  // 40 × 20, listed clockwise
  item.m_PitPoints[0] = {0, 0, 0};
  item.m_PitPoints[1] = {0, 20, 0};
  item.m_PitPoints[2] = {40, 20, 0};
  item.m_PitPoints[3] = {40, 0, 0};
  WithWindow(
      item, work.Folder(),
      [&](CDewaterDlg& d) {
        d.m_tab.SetCurSel(CDewaterDlg::kWells);
        d.ShowPage(CDewaterDlg::kWells);
        d.ClickButton(CDewaterDlg::IDC_ARRANGE);
      },
      [&](CDialog& d) {
        d.ClickButton(IDOK);
        return static_cast<int>(IDOK);
      });
  EXPECT_EQ(item.m_nWells, 28);
  for (int i = 0; i < item.m_nWells; ++i) {
    const auto& w = item.m_Wells[i];
    EXPECT_TRUE(w.x < 0 || w.x > 40 || w.y < 0 || w.y > 20) << i;
  }
}

// The shipped project as a person opens it: the item's window left with Esc
// keeps the item file, bytes and time; a cut item file is refused with a box,
// opens no window and is never written over.
// The file commands of the window: a file read replaces the item but keeps the
// item's result names; a file saved holds the description typed; a damaged file
// or a cancelled chooser changes nothing; the result commands end the window.
TEST(WellpointWindow, FileAndResultCommandsThroughTheWindow) {
  TempDir work("wellpoint_files");
  CDewaterItem other;
  other.m_fPitLength = 123.0f;
  other.m_strName = "另一基坑";
  {
    std::string p = work.File("other.WLQ");
    ASSERT_TRUE(other.SaveData(p.data()));
  }
  suite_test::WriteFile(work.File("damaged.WLQ"), "WLQ\n1,2\n");
  std::string answer;
  auto chooser = [&](CDialog& d) -> int {
    auto* f = dynamic_cast<CFileDialog*>(&d);
    if (!f || answer.empty()) return static_cast<int>(IDCANCEL);
    f->SetPathName(answer.c_str());
    return static_cast<int>(IDOK);
  };
  CDewaterItem item;
  WithWindow(
      item, work.Folder(),
      [&](CDewaterDlg& d) {
        answer = work.File("other.WLQ");
        d.ClickButton(CDewaterDlg::IDC_READ);
        EXPECT_FLOAT_EQ(item.m_fPitLength, 123.0f);
        CString shown;
        d.GetDlgItemText(CDewaterDlg::IDC_NAME, shown);
        EXPECT_EQ(std::string(shown.GetString()), "另一基坑");
        EXPECT_EQ(std::string(item.GetRtfFileName(0).GetString()), "&WLQ_0001_WLQ.RTF");
        // A damaged file is refused and the item stays.
        answer = work.File("damaged.WLQ");
        d.ClickButton(CDewaterDlg::IDC_READ);
        EXPECT_FLOAT_EQ(item.m_fPitLength, 123.0f);
        // Saved with the description typed before.
        d.SetDlgItemText(CDewaterDlg::IDC_NAME, "改过的基坑");
        answer = work.File("saved.WLQ");
        d.ClickButton(CDewaterDlg::IDC_SAVE);
        EXPECT_EQ(std::string(item.GetRtfFileName(0).GetString()), "&WLQ_0001_WLQ.RTF");
        // Cancelled choosers do nothing; the template command without a frame leaves the window open.
        answer.clear();
        d.ClickButton(CDewaterDlg::IDC_READ);
        d.ClickButton(CDewaterDlg::IDC_SAVE);
        d.ClickButton(CDewaterDlg::IDC_TEMPLATE);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(std::string(item.m_strName.GetString()), "改过的基坑");
      },
      chooser);
  CDewaterItem back;
  std::string p = work.File("saved.WLQ");
  ASSERT_TRUE(back.LoadData(p.data()));
  EXPECT_FLOAT_EQ(back.m_fPitLength, 123.0f);
  EXPECT_EQ(std::string(back.m_strName.GetString()), "改过的基坑");
  for (UINT id : {CDewaterDlg::IDC_VIEW_REPORT, CDewaterDlg::IDC_VIEW_DRAWING}) {
    SCOPED_TRACE(id);
    bool ended = false;
    int result = -1;
    WithWindow(item, work.Folder(), [&](CDewaterDlg& d) {
      d.SetDlgItemText(CDewaterDlg::IDC_NAME, "看结果");
      d.ClickButton(id);
      ended = d.IsEnded();
      result = d.GetModalResult();
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::string(item.m_strName.GetString()), "看结果");
  }
}

// The commands sit in the menu "辅助功能" in their order, the bar over none of the
// window's controls, and an entry chosen with the mouse runs its command.
TEST(WellpointWindow, TheMenuHoldsTheCommandsAndRunsTheOneChosen) {
  TempDir work("wellpoint_menu");
  CDewaterItem item;
  bool ended = false;
  int result = -1;
  WithWindow(item, work.Folder(), [&](CDewaterDlg& d) {
    QMenuBar* bar = d.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->actions().isEmpty());
    QAction* head = bar->actions().first();
    EXPECT_EQ(head->text().toStdString(), "辅助功能");
    std::vector<std::string> texts;
    for (QAction* a : head->menu()->actions()) texts.push_back(a->text().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"读入数据文件", "数据存盘到文件", "查看计算图形结果", "查看计算报表结果",
                                               "降水计算", "将此例题加入模板库", "返回"}));
    for (UINT id : {CDewaterDlg::IDC_TAB, CDewaterDlg::IDC_NAME, CDewaterDlg::IDC_CALC})
      EXPECT_GE(d.GetDlgItem(id)->m_hWnd->geometry().top(), bar->geometry().bottom()) << id << " under the bar";
    d.SetDlgItemText(CDewaterDlg::IDC_NAME, "菜单看报表");
    suite_test::ChooseMenuEntry(d, CDewaterDlg::IDC_VIEW_REPORT);
    ended = d.IsEnded();
    result = d.GetModalResult();
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "菜单看报表");
}

// Clicking a well's row makes it the current well of the plan, within the well count.
TEST(WellpointWindow, SelectingAWellRowMakesItTheCurrentWell) {
  TempDir work("wellpoint_select");
  CDewaterItem item;
  ASSERT_GE(item.m_nWells, 3);
  item.m_nCurWell = 1;
  WithWindow(item, work.Folder(), [&](CDewaterDlg& d) {
    suite_test::ShowForInput(d.m_hWnd);
    auto* bar = d.m_hWnd->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < bar->count(); ++i)
      if (bar->tabText(i).toStdString() == "井点") suite_test::ChooseTab(bar, i);
    CWellTable& g = d.m_wells;
    ASSERT_TRUE(g.m_hWnd->isVisible());
    const CRect rc = g.GetHangLieRect(3, 1);
    suite_test::ClickThroughWindow(g.m_hWnd, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    EXPECT_EQ(item.m_nCurWell, 3);
    // A number beyond the wells is held at the last.
    d.SendMessageToDescendants(0x1609, static_cast<WPARAM>(item.m_nWells + 5), 0);
    EXPECT_EQ(item.m_nCurWell, item.m_nWells);
  });
}

// The hidden radios of the calculation's aim rename the calculate button and change nothing else.
TEST(WellpointWindow, HiddenAimRadiosRenameTheCalculateButtonOnly) {
  TempDir work("wellpoint_aim");
  CDewaterItem item;
  const CDewaterItem before = item;
  WithWindow(item, work.Folder(), [&](CDewaterDlg& d) {
    EXPECT_FALSE(d.GetDlgItem(CDewaterDlg::IDC_TARGET_CHECK)->IsWindowVisible());
    EXPECT_FALSE(d.GetDlgItem(CDewaterDlg::IDC_TARGET_DESIGN)->IsWindowVisible());
    struct Case {
      UINT radio;
      const char* caption;
    } cases[] = {{CDewaterDlg::IDC_TARGET_CHECK, "降水验算"}, {CDewaterDlg::IDC_TARGET_DESIGN, "降水设计"}};
    for (const Case& c : cases) {
      d.ClickButton(c.radio);
      CString text;
      d.GetDlgItemText(CDewaterDlg::IDC_CALC, text);
      EXPECT_EQ(std::string(text.GetString()), c.caption);
      EXPECT_FALSE(d.IsEnded());
    }
  });
  EXPECT_FLOAT_EQ(item.m_fPitLength, before.m_fPitLength);
  EXPECT_EQ(item.m_nWells, before.m_nWells);
}

TEST(WellpointProgram, AnItemLeftWithEscKeepsItsFileAndACutOneIsRefused) {
  TempDir work("wellpoint_esc"), cfg("wellpoint_esc_cfg");
  fs::copy(Examples(), work.Path(), fs::copy_options::recursive);
  const auto items = suite_test::AgedItemFiles(work.Path(), WellpointSettings());
  ASSERT_EQ(items.size(), 1u);
  std::vector<std::string> boxes;
  int left = 0;
  std::string shot;
  auto calculateAndLook = [&](CBbDoc& doc) {
    suite_test::CalculateEveryItem(doc);
    if (CWnd* f = AfxGetMainWnd(); f && shot.empty()) shot = suite_test::SaveShot(f->m_hWnd, "wellpoint_main_window");
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), calculateAndLook, boxes, &left));
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(shot.empty()) << "the main window's screenshot";
  for (const auto& [name, state] : items) EXPECT_TRUE(suite_test::StateOf(work.File(name)) == state) << name;
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  // The close wrote the program's new profile, the table-tip key first.
  const std::string profile = ReadFile(cfg.File("program.ini"));
  ASSERT_NE(profile.find("CurWorkPath=" + work.Folder()), std::string::npos) << profile;
  EXPECT_LT(profile.find("DispTableTip="), profile.find("CurWorkPath=")) << profile;

  const std::string file = work.File("&WLQ_0001.DAT");
  suite_test::WriteFile(file, ReadFile(file).substr(0, ReadFile(file).size() / 2));
  const auto cut = suite_test::AgedItemFiles(work.Path(), WellpointSettings());
  boxes.clear();
  left = 0;
  suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, boxes, &left);
  EXPECT_TRUE(suite_test::StateOf(file) == cut.at("&WLQ_0001.DAT")) << "the cut file is left as it is";
  EXPECT_EQ(left, 0);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes[0].find("不完整"), std::string::npos) << boxes[0];
}

// An item stored as a template from its window is named in the message by
// the item's title in the project ("降水计算 1"), not by the description
// typed for it.
TEST(WellpointProgram, AStoredTemplateIsNamedByTheItemsTitle) {
  TempDir work("wellpoint_tpl"), cfg("wellpoint_tpl_cfg"), templates("wellpoint_tpl_lib");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  fs::copy(Examples(), work.Path(), fs::copy_options::recursive);
  std::vector<std::string> boxes, asked;
  auto store = [&](CDialog& d) {
    if (auto* w = dynamic_cast<CDewaterDlg*>(&d)) w->ClickButton(CDewaterDlg::IDC_TEMPLATE);
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), [&](CBbDoc& doc) {
    const MessageBoxHandler answer = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      asked.push_back(t.GetString());
      return static_cast<int>(IDYES);
    });
    suite_test::CalculateEveryItem(doc);
    SetMessageBoxHandler(answer);
  }, boxes, nullptr, store));
  CTemplateLibrary::SetFolders(nullptr, nullptr);
  EXPECT_NE(std::find(asked.begin(), asked.end(), "保存模板成功，此例题对应的模板名字为：\n     降水计算 1"), asked.end())
      << ::testing::PrintToString(asked);
}

// Opening a project shows the one item type without changing the project: a
// folder without a project gets none, and a stored project stays as it was
// although it chose other types.
// The main window runs its three-minute timer and carries an ordinary
// toolbar: raised buttons, no gripper.
TEST(WellpointProgram, TheMainWindowRunsItsTimerAndAnOrdinaryToolbar) {
  TempDir work("wellpoint_frame"), cfg("wellpoint_frame_cfg");
  std::vector<std::string> boxes;
  int interval = 0, raised = 0, flat = 0;
  DWORD barStyle = CBRS_GRIPPER;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), [&](CBbDoc&) {
    CBaseMFrame* f = GetMainFrame();
    ASSERT_NE(f, nullptr);
    interval = f->GetTimerInterval(1);
    barStyle = f->m_wndToolBar.GetBarStyle();
    auto* bar = qobject_cast<QToolBar*>(f->m_wndToolBar.m_hWnd);
    ASSERT_NE(bar, nullptr);
    for (QAction* a : bar->actions())
      if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a))) ++(b->autoRaise() ? flat : raised);
  }, boxes));
  EXPECT_EQ(interval, 180000);
  EXPECT_EQ(barStyle & CBRS_GRIPPER, 0u);
  EXPECT_GT(raised, 0);
  EXPECT_EQ(flat, 0);
}

TEST(WellpointProgram, OpeningAProjectChoosesTheOneTypeAndLeavesTheProjectFile) {
  TempDir empty("wellpoint_noprj"), work("wellpoint_prj"), cfg("wellpoint_prj_cfg");
  std::vector<std::string> boxes;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, empty.Path(), cfg.Folder(), [](CBbDoc&) {}, boxes));
  EXPECT_FALSE(fs::exists(empty.File("Wellpoint.PRJ")));

  G_ProjectData.Reset();
  G_ProjectData.SetSelected(7, 1);
  const std::string stored = G_ProjectData.Serialize();
  G_ProjectData.Reset();
  suite_test::WriteFile(work.File("Wellpoint.PRJ"), stored);
  int seen = 0;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), [&](CBbDoc& doc) {
    ++seen;
    EXPECT_EQ(doc.m_nItemType, 0);
    EXPECT_EQ(G_ProjectData.IsSelected(0), 1);
    EXPECT_EQ(G_ProjectData.IsSelected(7), 0);
    EXPECT_EQ(G_ProjectData.m_bModified, 0);
  }, boxes));
  EXPECT_EQ(seen, 1);
  EXPECT_TRUE(ReadFile(work.File("Wellpoint.PRJ")) == stored) << "the project file is not written again";
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// WELLPOINT_WRITE_EXAMPLES=1 writes the example project into the source tree first.
// The shipped item is calculated again and its book must come out the same.
TEST(WellpointExample, ShippedExampleProjectReadsAndRecalculates) {
  const std::string folder = Examples();
  CItemTypeOps& ops = *WellpointSettings().types[0].ops;
  suite_test::BoxRecorder boxes;
  if (getenv("WELLPOINT_WRITE_EXAMPLES")) {
    fs::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程降水计算";
    info.m_strNumber = "990001";
    info.m_strTime = "2026年1月1日 08:00:00";
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    p.SetSelected(0, 1);
    const int n = p.AddItem(0);
    ops.ResetToDefault();
    G_DewaterItem().m_strName = "降水例题";
    ops.SetResultFiles(WellpointSettings().ItemBaseName(n));
    JS_ERROR_CODE = 0;
    ASSERT_TRUE(CalculateDewatering(G_DewaterItem()));
    ASSERT_EQ(ops.SaveFile((folder + WellpointSettings().ItemFileName(n).GetString()).c_str()), 1);
    unlink((folder + "Wellpoint.PRJ").c_str());
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Wellpoint.BAK").c_str());
  }
  ASSERT_TRUE(paths::FolderExists(folder.c_str())) << folder;
  G_strWorkPath = paths::AsFolder(fs::canonical(folder).string().c_str());
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  ASSERT_EQ(p.Count(0), 1);
  const CString file = WellpointSettings().ItemFileName(p.Number(0, 0));
  ASSERT_EQ(ops.LoadFile(G_strWorkPath + file), 1);
  EXPECT_EQ(std::string(G_DewaterItem().m_strName.GetString()), "降水例题");
  ops.SetResultFiles(WellpointSettings().ItemBaseName(p.Number(0, 0)));
  const std::string shipped = ReadFile(std::string(G_strWorkPath + G_DewaterItem().GetRtfFileName(0)));
  ASSERT_EQ(shipped.substr(0, 5), "{\\rtf");
  const std::string sketch = ReadFile(std::string(G_strWorkPath + G_DewaterItem().GetDxfFileName(0)));
  // Recalculated in a copy, so the shipped files stay as they are.
  TempDir copy("wellpoint_example");
  G_strWorkPath = copy.Folder().c_str();
  JS_ERROR_CODE = 0;
  ASSERT_TRUE(CalculateDewatering(G_DewaterItem()));
  const std::string again = ReadFile(copy.File(G_DewaterItem().GetRtfFileName(0).GetString()));
  EXPECT_TRUE(suite_test::WithoutTimeStamps(again) == suite_test::WithoutTimeStamps(shipped)) << "the shipped book is stale";
  EXPECT_TRUE(ReadFile(copy.File(G_DewaterItem().GetDxfFileName(0).GetString())) == sketch) << "the shipped sketch is stale";
  for (const std::string& b : boxes.texts) ADD_FAILURE() << b;
}

SUITE_GUI_TEST_MAIN_PRIVATE("wellpoint-app")

// Each item type's command reaches the frame's own handler of that type, which runs the type's
// dispatch.
TEST(WellpointMainFrame, EachItemTypesCommandReachesItsOwnHandler) {
  suite_test::ExpectItemHandlers<CMainFrame>(Module(), {
      {"OnDewaterItem", &CMainFrame::OnDewaterItem, 0}});
}

// Before a project is open the item type's command runs its dialog on the item as it stands,
// with no item file read or written.
TEST(WellpointMainFrame, ATypeCommandWithoutAProjectLeavesTheLastFolderAlone) {
  suite_test::TempDir last("wellpoint_last_path");
  suite_test::ExpectDispatchWithoutProjectOnObject<CMainFrame>(Module(), last.Folder());
}
