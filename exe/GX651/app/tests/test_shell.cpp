// The shell program from its start: what a start shows, the settings it keeps,
// the autostart entry, and a second start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ShellApp.h"
#include "mfc/paths.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

namespace {

// The user's configuration home and runtime folder of one test.
class UserFolders {
 public:
  UserFolders() : m_config("gx651_config"), m_run("gx651_run") {
    setenv("XDG_CONFIG_HOME", m_config.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", m_run.Path().c_str(), 1);
  }
  std::string Profile() const { return m_config.File("GX651.ini"); }
  std::string Entry() const { return m_config.File("autostart/GX651.desktop"); }

 private:
  TempDir m_config, m_run;
};

bool LauncherShown(CShellApp& app) {
  QWidget* w = app.m_pFrame && app.m_pFrame->m_pMainDlg ? app.m_pFrame->m_pMainDlg->GetSafeHwnd() : nullptr;
  return w && w->isVisible() && !w->isMinimized();
}

// A frame that stands in for the desktop's tray (or its absence) and, with
// canMake false, cannot make its launcher's window.
class TestFrame : public CTrayFrame {
 public:
  using CTrayFrame::CTrayFrame;
  bool tray = true;
  bool canMake = true;
  bool TrayAvailable() const override { return tray; }
  bool CreateLauncher() override { return canMake && CTrayFrame::CreateLauncher(); }
};

class TestShell : public CShellApp {
 public:
  bool tray = true;
  bool canMake = true;
  std::unique_ptr<CTrayFrame> NewFrame() override {
    auto f = std::make_unique<TestFrame>(m_state, *m_launcher, ProgramPath());
    f->tray = tray;
    f->canMake = canMake;
    frame = f.get();
    return f;
  }
  TestFrame* frame = nullptr;
};

// A shell on a desktop with a tray.
class TrayShell : public TestShell {};

}  // namespace

TEST(ShellStart, AStartIntoTheTrayMakesTheLauncherOnlyWhenItIsAskedFor) {
  UserFolders user;
  TrayShell app;
  app.m_lpCmdLine = "1 more words";
  ASSERT_TRUE(app.InitInstance());
  suite_test::Pump();
  EXPECT_EQ(app.m_pFrame->m_pMainDlg, nullptr) << "nothing but the tray icon at start";
  ASSERT_NE(app.m_pFrame->m_trayIcon, nullptr);
  EXPECT_EQ(app.m_pFrame->m_trayIcon->icon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}))
      << "the program's own icon, not a generic one";
  ASSERT_TRUE(app.m_pFrame->ShowLauncher());
  suite_test::Pump();
  EXPECT_TRUE(LauncherShown(app));
  gx651::CDlgMain* first = app.m_pFrame->m_pMainDlg.get();
  app.m_pFrame->m_pMainDlg->GetSafeHwnd()->hide();
  ASSERT_TRUE(app.m_pFrame->ShowLauncher());
  EXPECT_EQ(app.m_pFrame->m_pMainDlg.get(), first) << "made once and shown again";
  app.ExitInstance();
}

// The launcher's window cannot be made: the shell tells it and stays in the
// tray, whose menu tries again; without a tray nothing would be left to use.
TEST(ShellStart, ALauncherThatCannotBeMadeIsToldAndTheTrayStays) {
  UserFolders user;
  {
    suite_test::BoxRecorder boxes;
    TrayShell app;
    app.canMake = false;  // read when the frame is made
    app.m_lpCmdLine = "";
    ASSERT_TRUE(app.InitInstance()) << "the shell goes on in the tray";
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "主对话框创建失败，可能是资源读取出错!");
    EXPECT_EQ(app.m_pFrame->m_pMainDlg, nullptr);
    ASSERT_NE(app.m_pFrame->m_trayMenu, nullptr);
    QAction* show = app.m_pFrame->m_trayMenu->actions().value(0);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->text(), QString::fromUtf8("显示岩土计算主窗口"));
    show->trigger();
    EXPECT_EQ(boxes.texts.size(), 2u) << "each try is told";
    app.frame->canMake = true;
    show->trigger();
    suite_test::Pump();
    EXPECT_TRUE(LauncherShown(app));
    EXPECT_EQ(boxes.texts.size(), 2u);
    app.ExitInstance();
  }
  suite_test::BoxRecorder boxes;
  TestShell app;
  app.tray = false;
  app.canMake = false;
  app.m_lpCmdLine = "1";
  EXPECT_FALSE(app.InitInstance()) << "no tray and no launcher: the shell ends";
  EXPECT_EQ(boxes.texts.size(), 1u);
  app.ExitInstance();
}

TEST(ShellStart, TheWorkPathIsKeptAsTheProfileHoldsIt) {
  UserFolders user;
  WriteFile(user.Profile(), "[CurWorkSeting]\nCurWorkPath=/data/a\\b/\n");
  CShellApp app;
  app.m_lpCmdLine = "1";
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(std::string(app.m_state.workPath.GetString()), "/data/a\\b/") << "a backslash is a name's own letter here";
  app.ExitInstance();
  EXPECT_NE(ReadFile(user.Profile()).find("CurWorkPath=/data/a\\b/"), std::string::npos) << ReadFile(user.Profile());
}

TEST(ShellStart, AnEmptyProfileShowsTheLauncherAndExitKeepsTheSettings) {
  UserFolders user;
  {
    CShellApp app;
    app.m_lpCmdLine = "";
    ASSERT_TRUE(app.InitInstance());
    suite_test::Pump();
    EXPECT_TRUE(LauncherShown(app));
    EXPECT_TRUE(app.m_state.workPath.IsEmpty());
    EXPECT_EQ(app.m_state.autoRun, 0);
    EXPECT_FALSE(paths::FileExists(user.Entry().c_str()));
    app.m_state.workPath = "/data/projects/a/";
    app.ExitInstance();
  }
  const std::string profile = ReadFile(user.Profile());
  EXPECT_NE(profile.find("[CurWorkSeting]"), std::string::npos) << profile;
  EXPECT_NE(profile.find("CurWorkPath=/data/projects/a/"), std::string::npos) << profile;
  EXPECT_NE(profile.find("AutoRun=0"), std::string::npos) << profile;
  CShellApp again;
  again.m_lpCmdLine = "";
  ASSERT_TRUE(again.InitInstance());
  EXPECT_EQ(std::string(again.m_state.workPath.GetString()), "/data/projects/a/");
  CString shown;
  again.m_pFrame->m_pMainDlg->GetDlgItemText(gx651::CDlgMain::IDC_PATHTEXT, shown);
  EXPECT_EQ(std::string(shown.GetString()), "/data/projects/a/");
  again.ExitInstance();
}

TEST(ShellStart, TheSessionsStartWithOneStaysOutOfTheWay) {
  UserFolders user;
  CShellApp app;
  app.m_lpCmdLine = "1";
  ASSERT_TRUE(app.InitInstance());
  suite_test::Pump();
  EXPECT_FALSE(LauncherShown(app)) << "in the tray, or minimised where no tray is";
  app.m_pFrame->ShowLauncher();
  suite_test::Pump();
  EXPECT_TRUE(LauncherShown(app));
  app.ExitInstance();
}

TEST(ShellStart, OnlyADoubleClickOnTheTrayIconShowsTheLauncher) {
  UserFolders user;
  CShellApp app;
  app.m_lpCmdLine = "1";
  ASSERT_TRUE(app.InitInstance());
  suite_test::Pump();
  app.m_pFrame->OnTrayNotify(QSystemTrayIcon::Trigger);
  suite_test::Pump();
  EXPECT_FALSE(LauncherShown(app)) << "a single click opens the tray menu";
  app.m_pFrame->OnTrayNotify(QSystemTrayIcon::DoubleClick);
  suite_test::Pump();
  EXPECT_TRUE(LauncherShown(app));
  app.ExitInstance();
}

TEST(ShellStart, TheAutostartEntryFollowsTheSettingAtStartAndAtEachToggle) {
  UserFolders user;
  WriteFile(user.Profile(), "[CurWorkSeting]\nAutoRun=1\n");
  WriteFile(user.Entry(), "[Desktop Entry]\nType=Application\nExec=\"/moved/away/GX651\" 1\n");
  CShellApp app;
  app.m_lpCmdLine = "";
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(ReadFile(user.Entry()), std::string(gx651::AutostartEntryText(app.ProgramPath()).GetString()))
      << "a moved program's entry is replaced at start";
  app.m_pFrame->OnAutoRun();
  EXPECT_FALSE(paths::FileExists(user.Entry().c_str()));
  app.m_pFrame->OnAutoRun();
  EXPECT_TRUE(paths::FileExists(user.Entry().c_str()));
  app.m_pFrame->OnAutoRun();
  app.ExitInstance();
  EXPECT_NE(ReadFile(user.Profile()).find("AutoRun=0"), std::string::npos);
}

// A configuration home whose autostart folder cannot be made: the start and
// each toggle tell it, and the setting stays what the session will really do.
TEST(ShellStart, AnAutostartEntryThatCannotBeWrittenIsToldAndTheSettingKept) {
  for (const int autoRun : {1, 0}) {
    UserFolders user;
    WriteFile(user.Profile(), "[CurWorkSeting]\nAutoRun=" + std::to_string(autoRun) + "\n");
    const std::string folder = user.Entry().substr(0, user.Entry().rfind('/'));
    WriteFile(folder, "not a folder");
    suite_test::BoxRecorder boxes;
    CShellApp app;
    app.m_lpCmdLine = "";
    ASSERT_TRUE(app.InitInstance());
    if (autoRun) {
      // The start could not write the entry the setting asks for.
      ASSERT_EQ(boxes.texts.size(), 1u);
      EXPECT_NE(boxes.texts[0].find("系统启动项不能写入"), std::string::npos) << boxes.texts[0];
      EXPECT_NE(boxes.texts[0].find("autostart/GX651.desktop"), std::string::npos) << boxes.texts[0];
      app.ExitInstance();
      continue;
    }
    EXPECT_TRUE(boxes.texts.empty()) << "nothing to write while the setting is off";
    app.m_pFrame->OnAutoRun();
    EXPECT_EQ(app.m_state.autoRun, 0) << "the setting follows the entry";
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("系统启动项不能写入"), std::string::npos) << boxes.texts[0];
    if (app.m_pFrame->m_autoRunItem) {
      EXPECT_FALSE(app.m_pFrame->m_autoRunItem->isChecked());
    }
    std::remove(folder.c_str());
    app.m_pFrame->OnAutoRun();  // the folder can be made now
    EXPECT_EQ(app.m_state.autoRun, 1);
    EXPECT_TRUE(paths::FileExists(user.Entry().c_str()));
    EXPECT_EQ(boxes.texts.size(), 1u);
    app.m_pFrame->OnAutoRun();
    app.ExitInstance();
    EXPECT_NE(ReadFile(user.Profile()).find("AutoRun=0"), std::string::npos);
  }
}

// With a tray the first shell has no launcher yet; without one its launcher is hidden.
TEST(ShellStart, ASecondStartShowsTheFirstOnesLauncherAndEndsWithoutWriting) {
  for (const bool tray : {false, true}) {
    SCOPED_TRACE(tray ? "tray" : "no tray");
    UserFolders user;
    const CString exe = paths::ExeFolder() + "../bin/GX651";
    ASSERT_TRUE(paths::FileExists(exe)) << exe.GetString();
    std::unique_ptr<CShellApp> app = tray ? std::make_unique<TrayShell>() : std::make_unique<CShellApp>();
    app->m_lpCmdLine = "1";
    ASSERT_TRUE(app->InitInstance());
    if (app->m_pFrame->m_pMainDlg) app->m_pFrame->m_pMainDlg->GetSafeHwnd()->hide();
    EXPECT_EQ(app->m_pFrame->m_pMainDlg == nullptr, tray);
    suite_test::Pump();
    ASSERT_FALSE(LauncherShown(*app));
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      execl(exe, exe, static_cast<char*>(nullptr));
      _exit(127);
    }
    QElapsedTimer t;
    t.start();
    int status = -1;
    while (waitpid(pid, &status, WNOHANG) == 0 && t.elapsed() < 10000) suite_test::Pump(20);
    if (t.elapsed() >= 10000) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 127) << "the second start ends by itself";
    suite_test::Pump();
    EXPECT_TRUE(LauncherShown(*app)) << "the first shell shows its launcher";
    EXPECT_FALSE(paths::FileExists(user.Profile().c_str())) << "the second start writes no settings";
    app->ExitInstance();
  }
}

// The hidden frame is the shell's main window: the show and toggle commands
// reach it as messages, and the launcher's close ends it and the tray icon with it.
TEST(ShellStart, TheHiddenFrameAnswersTheShowAndToggleCommands) {
  UserFolders user;
  auto app = std::make_unique<TrayShell>();
  app->m_lpCmdLine = "1";
  ASSERT_TRUE(app->InitInstance());
  CTrayFrame* frame = app->m_pFrame.get();
  ASSERT_NE(frame->GetSafeHwnd(), nullptr);
  EXPECT_EQ(app->m_pMainWnd, frame);
  EXPECT_EQ(frame->GetSafeHwnd()->windowTitle(), QString("GX30 MainWnd"));
  EXPECT_FALSE(frame->GetSafeHwnd()->isVisible());
  EXPECT_EQ(frame->m_pMainDlg, nullptr);
  frame->SendMessage(WM_COMMAND, CTrayFrame::ID_SHOW_MAIN);
  suite_test::Pump();
  EXPECT_TRUE(LauncherShown(*app));
  EXPECT_FALSE(frame->GetSafeHwnd()->isVisible()) << "the frame itself is never shown";
  frame->SendMessage(WM_COMMAND, CTrayFrame::ID_AUTORUN);
  EXPECT_EQ(app->m_state.autoRun, 1);
  EXPECT_TRUE(paths::FileExists(user.Entry().c_str()));
  ASSERT_NE(frame->m_autoRunItem, nullptr);
  EXPECT_TRUE(frame->m_autoRunItem->isChecked());
  frame->SendMessage(WM_COMMAND, CTrayFrame::ID_AUTORUN);
  EXPECT_EQ(app->m_state.autoRun, 0);
  EXPECT_FALSE(paths::FileExists(user.Entry().c_str()));
  frame->m_onClose();  // what the launcher's close does
  suite_test::Pump();
  EXPECT_EQ(frame->GetSafeHwnd(), nullptr) << "the launcher's close closes the frame";
  EXPECT_EQ(frame->m_trayIcon, nullptr) << "the tray icon goes with the frame";
  app->ExitInstance();
}

SUITE_GUI_TEST_MAIN()
