#include <sys/wait.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "gui_test_main.h"
#include "mfc/encoding.h"
#include "mfc/gui/app.h"
#include "suite/test_support.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = TestTempFolder() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
    std::remove(path.c_str());
    app.SetProfilePath(path.c_str());
  }
  std::string path;
  CWinApp app{"Fenbed"};
};

TEST_F(ProfileTest, RoundTripKeepsChineseAsGbkAndBackslashes) {
  const char* work = "D:\\工程\\软土\\";
  ASSERT_TRUE(app.WriteProfileString("CurWorkSeting", "CurWorkPath", work));
  ASSERT_TRUE(app.WriteProfileInt("CurWorkSeting", "DispTableTip", 0));
  EXPECT_EQ(app.GetProfileString("CurWorkSeting", "CurWorkPath"), work);
  EXPECT_EQ(app.GetProfileInt("CurWorkSeting", "DispTableTip", 1), 0u);

  std::string disk = ReadAll(path);
  EXPECT_NE(disk.find(enc::Utf8ToGbk("D:\\工程\\软土\\")), std::string::npos) << "stored in GBK, no escapes";
  EXPECT_EQ(disk.find("工程"), std::string::npos) << "no UTF-8 on disk";
}

TEST_F(ProfileTest, NamesMatchWithoutCaseAndDefaultsApply) {
  WriteAll(path, "; note\r\n[curworkseting]\r\n  curworkpath = \"/data/a b/\" \r\ndisptabletip=7\r\n");
  EXPECT_EQ(app.GetProfileString("CurWorkSeting", "CurWorkPath"), "/data/a b/");
  EXPECT_EQ(app.GetProfileInt("CURWORKSETING", "DispTableTip", 1), 7u);
  EXPECT_EQ(app.GetProfileInt("CurWorkSeting", "Missing", 1), 1u);
  EXPECT_EQ(app.GetProfileString("Other", "CurWorkPath", "dflt"), "dflt");

  // Rewriting a key keeps its place, the comment and the other key.
  ASSERT_TRUE(app.WriteProfileString("CURWORKSETING", "CURWORKPATH", "/x/"));
  EXPECT_EQ(ReadAll(path), "; note\r\n[curworkseting]\r\nCURWORKPATH=/x/\r\ndisptabletip=7\r\n");
}

TEST_F(ProfileTest, ReadsGbkAndUtf8FilesAlike) {
  // The encoding is the whole file's: "娌夐檷" in GBK is also the UTF-8 of
  // "沉降", and in a GBK file it stays what it is.
  WriteAll(path, "[S]\ng=" + enc::Utf8ToGbk("中文") + "\nx=" + enc::Utf8ToGbk("娌夐檷") + "\n");
  EXPECT_EQ(app.GetProfileString("S", "g"), "中文");
  EXPECT_EQ(app.GetProfileString("S", "x"), "娌夐檷");
  WriteAll(path, "[S]\nu=软土\nx=沉降\n");
  EXPECT_EQ(app.GetProfileString("S", "u"), "软土");
  EXPECT_EQ(app.GetProfileString("S", "x"), "沉降");
  WriteAll(path, "\xEF\xBB\xBF[S]\nx=沉降\n");
  EXPECT_EQ(app.GetProfileString("S", "x"), "沉降");
}

TEST_F(ProfileTest, DeletingKeysAndSectionsAndTheBufferForm) {
  WritePrivateProfileString("A", "k1", "v1", path.c_str());
  WritePrivateProfileString("A", "k2", "v2", path.c_str());
  WritePrivateProfileString("B", "k", "中文字", path.c_str());
  WritePrivateProfileString("A", "k1", nullptr, path.c_str());
  EXPECT_EQ(GetPrivateProfileString("A", "k1", "gone", path.c_str()), "gone");
  EXPECT_EQ(GetPrivateProfileString("A", "k2", "", path.c_str()), "v2");

  char buf[5];
  DWORD n = GetPrivateProfileString("B", "k", "", buf, sizeof buf, path.c_str());
  EXPECT_EQ(n, 3u) << "a character is never split";
  EXPECT_STREQ(buf, "中");

  WritePrivateProfileString("A", nullptr, nullptr, path.c_str());
  EXPECT_EQ(GetPrivateProfileString("A", "k2", "gone", path.c_str()), "gone");
  EXPECT_EQ(GetPrivateProfileString("B", "k", "", path.c_str()), "中文字");
}

TEST(SingleInstance, SecondAcquireFailsAndTheLockGoesWithTheProcess) {
  const char* cls = "VR_TEST_MAINWND";
  AfxReleaseInstance(cls);
  ASSERT_FALSE(AfxIsInstanceRunning(cls));

  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t pid = fork();
  if (pid == 0) {
    char c = AfxAcquireInstance(cls) ? '1' : '0';
    (void)!write(ready[1], &c, 1);
    (void)!read(done[0], &c, 1);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, '1');
  EXPECT_TRUE(AfxIsInstanceRunning(cls));
  EXPECT_FALSE(AfxAcquireInstance(cls)) << "a second instance is refused";
  (void)!write(done[1], "x", 1);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_FALSE(AfxIsInstanceRunning(cls)) << "the lock ends with its process";
  EXPECT_TRUE(AfxAcquireInstance(cls));
  EXPECT_FALSE(AfxAcquireInstance(cls)) << "also refused inside one process";
  AfxReleaseInstance(cls);
  EXPECT_FALSE(AfxIsInstanceRunning(cls));
}

// A second start asks the running instance to show its window: restored from
// an icon and brought to the front; with nobody listening the ask fails at once.
TEST(SingleInstance, ASecondStartBringsTheRunningWindowToTheFront) {
  const char* cls = "VR_TEST_ACTIVATE_MAINWND";
  AfxReleaseInstance(cls);
  EXPECT_FALSE(AfxActivateRunningInstance(cls)) << "nobody answers";
  ASSERT_TRUE(AfxAcquireInstance(cls));
  QWidget window;
  window.show();
  window.showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(window.isMinimized());
  AfxListenForActivation(cls, &window);

  pid_t pid = fork();
  if (pid == 0) _exit(AfxActivateRunningInstance(cls) ? 0 : 1);
  int status = -1;
  QElapsedTimer t;
  t.start();
  while (waitpid(pid, &status, WNOHANG) == 0 && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the running instance answered";
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
  AfxReleaseInstance(cls);
  EXPECT_FALSE(AfxActivateRunningInstance(cls)) << "the answer ends with the lock";
}

// A help file not installed is said to be so, naming it and its folder; one that
// is there goes to the desktop's opener, and an opener that fails is told too.
TEST(Shell, HelpFileOpensWhenInstalledAndIsSaidMissingOtherwise) {
  std::vector<CString> shown;
  auto old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    shown.push_back(text);
    return IDOK;
  });
  std::vector<CString> opened;
  INT_PTR answer = 42;
  auto oldOpen = SetShellOpenHandler([&](const CString& p) {
    opened.push_back(p);
    return answer;
  });
  EXPECT_FALSE(OpenHelpFile("/nonexistent/Fenbed.chm"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].Find("帮助文件没有安装"), -1) << shown[0].GetString();
  EXPECT_NE(shown[0].Find("/nonexistent/"), -1) << shown[0].GetString();
  EXPECT_NE(shown[0].Find("Fenbed.chm"), -1) << shown[0].GetString();
  EXPECT_TRUE(opened.empty());

  suite_test::TempDir dir("help_installed");
  suite_test::WriteFile(dir.File("Fenbed.chm"), "ITSF");
  shown.clear();
  EXPECT_TRUE(OpenHelpFile(dir.File("Fenbed.chm").c_str()));
  EXPECT_TRUE(shown.empty());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], CString(dir.File("Fenbed.chm").c_str()));

  answer = 31;  // no program for the file
  EXPECT_FALSE(OpenHelpFile(dir.File("Fenbed.chm").c_str()));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].Find("打不开"), -1) << shown[0].GetString();
  SetShellOpenHandler(oldOpen);
  SetMessageBoxHandler(old);
  DWORD t0 = GetTickCount();
  EXPECT_LE(GetTickCount() - t0, 1000u);
}

}  // namespace
