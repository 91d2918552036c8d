// The launcher window started as a person uses it: module buttons start a
// stand-in module program on the work path, the work-path dialog comes up when
// the path cannot be worked in, and the help menu opens a module's help file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "ShellWindows.h"
#include "frame_spy.h"
#include "mfc/encoding.h"
#include "mfc/strings.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

using gx651::CDlgMain;
using gx651::CDlgWorkPath;
using gx651::CModuleLauncher;
using gx651::ShellState;
using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

namespace {

// A folder that holds the stand-in under a module's program name.
class ModuleFolder {
 public:
  ModuleFolder() : m_dir("gx651_bin"), m_log(m_dir.File("argv.log")), m_hold(m_dir.File("hold")) {
    const std::filesystem::path stub = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gx651_stub_module";
    std::filesystem::create_symlink(stub, m_dir.File("Fenbed"));
    setenv("GX651_STUB_LOG", m_log.c_str(), 1);
    setenv("GX651_STUB_HOLD", m_hold.c_str(), 1);
  }
  ~ModuleFolder() {
    unsetenv("GX651_STUB_LOG");
    unsetenv("GX651_STUB_HOLD");
  }
  std::string Folder() const { return m_dir.Folder(); }
  std::string Log() const { return ReadFile(m_log); }
  void Hold() const { WriteFile(m_hold, "x"); }
  void Release() const { std::remove(m_hold.c_str()); }
  // Waits until the log holds n starts (or a few seconds passed).
  bool WaitForStarts(int n) const {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
      if (Starts() >= n) return true;
      suite_test::Pump(20);
    }
    return false;
  }
  int Starts() const {
    const std::string log = Log();
    int n = 0, line = 0;
    for (size_t at = 0; at < log.size();) {
      const size_t end = log.find('\n', at);
      if (end == std::string::npos) break;
      const int args = std::atoi(log.substr(at, end - at).c_str());
      at = end + 1;
      for (int i = 0; i < args; ++i) at = log.find('\n', at) + 1;
      ++n;
      ++line;
    }
    return n;
  }

 private:
  TempDir m_dir;
  std::string m_log, m_hold;
};

struct Launcher {
  explicit Launcher(const std::string& exeFolder, const std::string& work) : launcher(exeFolder.c_str()) {
    state.workPath = work.c_str();
    dlg = std::make_unique<CDlgMain>(state, launcher);
    dlg->m_saveWorkPath = [this](const CString& p) { saved = p.GetString(); };
    dlg->Create(CDlgMain::IDD);
    dlg->ShowWindow(SW_SHOW);
    suite_test::Pump();
  }
  void Click(UINT id) {
    QWidget* b = dlg->GetDlgItem(id)->GetSafeHwnd();
    suite_test::ClickThroughWindow(b, b->rect().center());
  }
  ShellState state;
  CModuleLauncher launcher;
  std::unique_ptr<CDlgMain> dlg;
  std::string saved;
};

bool WaitUntilEnded(CModuleLauncher& l, int cmd) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000) {
    if (!l.IsRunning(cmd)) return true;
    suite_test::Pump(20);
  }
  return false;
}

// Types into the dialog's path field as a person does: click, select all, type.
void TypePath(CDialog& d, const std::string& path) {
  QWindow* win = suite_test::ShowForInput(d.GetSafeHwnd());
  QWidget* edit = d.GetDlgItem(CDlgWorkPath::IDC_PATH)->GetSafeHwnd();
  suite_test::ClickThroughWindow(edit, edit->rect().center());
  QTest::keyClick(win, Qt::Key_A, Qt::ControlModifier);
  suite_test::TypeThroughWindow(win, path, false);
}

void ClickIn(CDialog& d, UINT id) {
  QWidget* b = d.GetDlgItem(id)->GetSafeHwnd();
  suite_test::ClickThroughWindow(b, b->rect().center());
}

}  // namespace

TEST(LauncherWindow, AModuleStartsOnceWithTheWorkPathAsOneArgumentAndAgainAfterItEnded) {
  ModuleFolder bin;
  TempDir work("gx651 work folder");
  WriteFile(work.File("test.tmp"), "the engineer's own notes");
  Launcher l(bin.Folder(), work.Folder());
  suite_test::SaveShot(l.dlg->GetSafeHwnd(), "gx651_launcher");
  bin.Hold();
  l.Click(1044);
  ASSERT_TRUE(bin.WaitForStarts(1)) << "the module button starts Fenbed";
  EXPECT_EQ(bin.Log(), "1\n" + work.Folder() + "\n") << "the path with its blanks is one argument";
  EXPECT_TRUE(l.launcher.IsRunning(1044));

  l.Click(1044);
  suite_test::Pump(300);
  EXPECT_EQ(bin.Starts(), 1) << "no second copy while the first runs";

  bin.Release();
  ASSERT_TRUE(WaitUntilEnded(l.launcher, 1044));
  l.Click(1044);
  ASSERT_TRUE(bin.WaitForStarts(2)) << "a module that ended is started again";
  EXPECT_EQ(ReadFile(work.File("test.tmp")), "the engineer's own notes") << "no probe file touches the user's files";
}

// The work path is checked before anything else, also for a module that is
// still running: a cancelled work-path dialog ends the click there.
TEST(LauncherWindow, TheWorkPathIsCheckedFirstEvenWhileTheModuleRuns) {
  ModuleFolder bin;
  TempDir work("gx651_work");
  Launcher l(bin.Folder(), work.Folder());
  bin.Hold();
  l.Click(1044);
  ASSERT_TRUE(bin.WaitForStarts(1));
  ASSERT_TRUE(l.launcher.IsRunning(1044));
  l.state.workPath = "";
  int opened = 0;
  {
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      if (dynamic_cast<CDlgWorkPath*>(&d)) ++opened;
      return IDCANCEL;
    });
    l.Click(1044);
    suite_test::Pump(300);
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(bin.Starts(), 1);
  bin.Release();
  ASSERT_TRUE(WaitUntilEnded(l.launcher, 1044));
}

TEST(LauncherWindow, AnUnusablePathOpensTheWorkPathDialogAndItsOkCreatesTheFolder) {
  ModuleFolder bin;
  TempDir root("gx651_root");
  WriteFile(root.File("afile"), "x");
  Launcher l(bin.Folder(), root.File("afile") + "/sub/");
  const std::string fresh = root.File("new/project");
  int opened = 0;
  {
    suite_test::BoxRecorder boxes;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      if (!dynamic_cast<CDlgWorkPath*>(&d)) return IDCANCEL;
      ++opened;
      suite_test::SaveShot(d.GetSafeHwnd(), "gx651_workpath");
      TypePath(d, fresh);
      ClickIn(d, IDOK);
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    l.Click(1044);
    EXPECT_TRUE(boxes.texts.empty());
  }
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(bin.WaitForStarts(1));
  EXPECT_EQ(bin.Log(), "1\n" + fresh + "/\n");
  EXPECT_TRUE(std::filesystem::exists(fresh + "/GCXX.BOX"));
  EXPECT_EQ(l.saved, fresh + "/") << "the new path goes to the profile";
  EXPECT_EQ(std::string(l.dlg->GetWindowText().GetString()).empty(), false);
  CString shown;
  l.dlg->GetDlgItemText(CDlgMain::IDC_PATHTEXT, shown);
  EXPECT_EQ(std::string(shown.GetString()), std::string(gx651::DisplayPath((fresh + "/").c_str()).GetString()));
}

TEST(LauncherWindow, CancellingTheWorkPathDialogCancelsTheStart) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "");
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    suite_test::ShowForInput(d.GetSafeHwnd());
    ClickIn(d, IDCANCEL);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  l.Click(1044);
  suite_test::Pump(300);
  EXPECT_EQ(bin.Starts(), 0);
  EXPECT_TRUE(l.state.workPath.IsEmpty());
}

// A start that fails, whether the file is missing or cannot be run, is told
// in the one short text under the suite's title, and the next click tries again.
TEST(LauncherWindow, AMissingProgramIsReportedAndTheModuleNotTakenForRunning) {
  ModuleFolder bin;
  TempDir work("gx651_work");
  // A file of the name that cannot be run: tried, but installed.
  WriteFile(bin.Folder() + "Bankwall", "not a program");
  struct Case {
    UINT button;
  } cases[] = {{1041}, {1042}, {1055}};
  Launcher l(bin.Folder(), work.Folder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    suite_test::BoxRecorder boxes;
    l.Click(c.button);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "不能运行文件");
    EXPECT_FALSE(l.launcher.IsRunning(c.button));
  }
  EXPECT_EQ(bin.Starts(), 0);
}

TEST(LauncherWindow, StartsAtTheBottomOfTheWindowsInThePlaceItsTemplateGives) {
  // Its place among the desktop's windows is the window system's: the change is what shows.
  struct Spy : QObject {
    int lowered = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::ZOrderChange && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) ++lowered;
      return false;
    }
  } spy;
  qApp->installEventFilter(&spy);
  ModuleFolder bin;
  TempDir work;
  Launcher l(bin.Folder(), work.Folder());
  qApp->removeEventFilter(&spy);
  EXPECT_EQ(spy.lowered, 1);
  QWidget* w = l.dlg->GetSafeHwnd();
  const CRect all = CDialogLayout::Dlu(0, 0, 345, 226);
  EXPECT_EQ(w->size(), QSize(all.Width(), all.Height()));
}

TEST(LauncherWindow, TheNotShippedModuleHasNoButtonToClick) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "");
  EXPECT_FALSE(l.dlg->GetDlgItem(1056)->IsWindowVisible());
  EXPECT_FALSE(l.dlg->GetDlgItem(1056)->IsWindowEnabled());
  EXPECT_TRUE(l.dlg->GetDlgItem(1044)->IsWindowVisible());
}

// Every control stands where the skin's picture leaves room for it; the work
// path is shown on a plain button, and the title is no control of its own.
TEST(LauncherWindow, ButtonsSitWhereTheTemplatePutsThem) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "");
  struct Place {
    UINT id;
    int x, y, cx, cy;
  } places[] = {{1057, 3, 19, 52, 16},   {1071, 59, 20, 142, 13},  {1061, 328, 2, 12, 12},  {1062, 316, 2, 12, 12},
                {1063, 241, 22, 15, 15}, {1064, 259, 22, 15, 15},  {1065, 277, 22, 15, 15}, {1066, 295, 22, 16, 15},
                {1041, 173, 51, 60, 18}, {1045, 173, 202, 60, 18}, {1048, 276, 53, 54, 18}, {1056, 276, 203, 54, 18}};
  for (const Place& p : places) {
    const CRect want = CDialogLayout::Dlu(p.x, p.y, p.cx, p.cy);
    const QRect got = l.dlg->GetDlgItem(p.id)->GetSafeHwnd()->geometry();
    EXPECT_EQ(got, QRect(want.left, want.top, want.Width(), want.Height())) << p.id;
  }
  EXPECT_NE(qobject_cast<QAbstractButton*>(l.dlg->GetDlgItem(1071)->GetSafeHwnd()), nullptr) << "the path shows on a button";
  EXPECT_EQ(l.dlg->GetDlgItem(IDC_STATIC), nullptr) << "the title is painted, not a label";
  // The title in white over its black copy, from (30, 7) of the client area.
  const QImage shot = l.dlg->GetSafeHwnd()->grab().toImage();
  int white = 0, black = 0;
  for (int y = 5; y < 22; ++y)
    for (int x = 28; x < 160; ++x) {
      const QColor c = shot.pixelColor(x, y);
      white += c == QColor(Qt::white);
      black += c == QColor(Qt::black);
    }
  EXPECT_GT(white, 20);
  EXPECT_GT(black, 10);
  for (int x = 0; x < 28; ++x) EXPECT_NE(shot.pixelColor(x, 12), QColor(Qt::white)) << x << ": nothing left of the title";
}

// The title painted is the program's string of the suite title: another
// wording there is what the launcher shows.
TEST(LauncherWindow, TheTitleIsTheProgramsSuiteTitleString) {
  ModuleFolder bin;
  auto whiteInTitle = [&](const char* title) {
    AfxSetStringResource(gx651::kSuiteTitleString, title);
    Launcher l(bin.Folder(), "");
    const QImage shot = l.dlg->GetSafeHwnd()->grab().toImage();
    int white = 0;
    for (int y = 5; y < 22; ++y)
      for (int x = 28; x < 300; ++x) white += shot.pixelColor(x, y) == QColor(Qt::white);
    return white;
  };
  const int suite = whiteInTitle(gx651::kSuiteTitle);
  const int longer = whiteInTitle("岩土工程计算系统岩土工程计算系统");
  const int none = whiteInTitle("");
  AfxSetStringResource(gx651::kSuiteTitleString, gx651::kSuiteTitle);
  EXPECT_GT(suite, 20);
  EXPECT_GT(longer, suite + 20);
  EXPECT_EQ(none, 0);
}

// The skin's picture is stretched over the window, and the small buttons are
// pictures without captions, each named by its tooltip.
TEST(LauncherWindow, TheSkinAndTheSmallButtonsArePictures) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "/data/work/");
  EXPECT_EQ(l.dlg->m_Background.m_nWidth, 606);
  EXPECT_EQ(l.dlg->m_Background.m_nHeight, 391);
  EXPECT_EQ(l.dlg->m_Background.m_bStretch, 1);
  QWidget* w = l.dlg->GetSafeHwnd();
  suite_test::ShowForInput(w);
  const QImage shot = w->grab().toImage();
  const QImage skin = CDlgMain::SkinPicture().scaled(w->size());
  const struct {
    UINT id;
    const char* tip;
  } small[] = {{1061, "关闭"}, {1062, "最小化"}, {1063, "问题解答"}, {1064, "合作联系"}, {1065, "辅助功能"}, {1066, "产品介绍"}};
  for (const auto& b : small) {
    QWidget* button = l.dlg->GetDlgItem(b.id)->GetSafeHwnd();
    CString text;
    l.dlg->GetDlgItem(b.id)->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty()) << b.id;
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.tip)) << b.id;
    const QRect r = button->geometry();
    int differs = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) differs += shot.pixelColor(x, y) != skin.pixelColor(x, y);
    EXPECT_GT(differs, r.width() * r.height() / 3) << b.id << ": a picture, not the bare skin";
  }
  // The work-path button carries a picture beside its caption and the whole path as its tooltip.
  EXPECT_EQ(l.dlg->GetDlgItem(1057)->GetSafeHwnd()->toolTip(), QString("/data/work/"));
  const QRect r = l.dlg->GetDlgItem(1057)->GetSafeHwnd()->geometry();
  const QColor folderFace = shot.pixelColor(r.left() + r.height() / 2, r.center().y());
  EXPECT_NE(folderFace, skin.pixelColor(r.left() + r.height() / 2, r.center().y()));
}

// The module names and the work-path button read as one left-aligned line,
// not as a block centred in the button.
TEST(LauncherWindow, ModuleNamesStandOnOneLineFromTheLeft) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "");
  for (UINT id : {1041u, 1057u}) {
    const QImage face = l.dlg->GetDlgItem(id)->GetSafeHwnd()->grab().toImage();
    // The work-path button's folder picture stands left of its caption.
    const int from = id == 1057 ? face.height() + 4 : 0;
    int left = face.width(), right = -1, top = face.height(), bottom = -1;
    for (int y = 0; y < face.height(); ++y)
      for (int x = from; x < face.width(); ++x)
        if (qGray(face.pixel(x, y)) < 100) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << id << ": the name is drawn";
    EXPECT_LT(left - from, face.width() - 1 - right - 4) << id << ": more room right of the name than left of it";
    EXPECT_LT(bottom - top, face.height() / 2 + 4) << id << ": a single line";
  }
}

TEST(LauncherWindow, TheHelpMenuOpensTheChosenModulesHelpWithTheDesktopOpener) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "");
  std::vector<std::string> entries;
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) entries.push_back(a->text().toStdString());
    for (QAction* a : menu->actions())
      if (a->text().startsWith(QString::fromUtf8("3、"))) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
        return;
      }
    menu->close();
  });
  suite_test::BoxRecorder boxes;
  l.Click(CDlgMain::IDC_HELP_MODULES);
  suite_test::Pump(100);
  ASSERT_EQ(entries.size(), 16u) << "the sales topic and one entry per shipped module";
  EXPECT_EQ(entries.front(), "销售服务");
  EXPECT_EQ(entries[1], "1、挡土墙设计");
  EXPECT_EQ(entries.back(), "15、建坡挡土墙");
  // The test program's folder holds no help files: the message names the one asked for.
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("fenbed.chm"), std::string::npos) << boxes.texts[0];
}

TEST(LauncherWindow, HidingIntoTheTrayShrinksAwayAndShowingBringsItBackInPlace) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "");
  l.dlg->m_bTrayShown = true;
  QWidget* w = l.dlg->GetSafeHwnd();
  w->setGeometry(100, 100, 606, 391);
  suite_test::Pump();
  const QRect before = w->geometry();
  l.Click(CDlgMain::IDC_HIDE);
  // The shrinking runs on a timer; a busy machine delivers its steps late, so
  // the wait is for the window to go, up to a few seconds.
  for (int i = 0; i < 250 && w->isVisible(); ++i) suite_test::Pump(20);
  EXPECT_FALSE(w->isVisible());
  l.dlg->ShowAgain();
  suite_test::Pump();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->geometry(), before);
}

// When the next popup menu opens: its entries are kept and the one with the
// given text is clicked (none: the menu is closed).
void AnswerNextPopup(std::vector<std::string>& entries, const std::string& choose) {
  QTimer::singleShot(50, [&entries, choose] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) entries.push_back(a->text().toStdString());
    for (QAction* a : menu->actions())
      if (a->text().toStdString() == choose) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
        return;
      }
    menu->close();
  });
}

TEST(LauncherWindow, TheTopBandDragsTheFramelessWindow) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "");
  QWidget* w = l.dlg->GetSafeHwnd();
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  w->move(100, 100);
  suite_test::Pump();
  const QPoint before = w->pos();
  QWindow* win = w->windowHandle();
  QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, QPoint(120, 12));
  QTest::mouseMove(win, QPoint(170, 42));
  // The window went with the pointer: the pointer is again where it grabbed it.
  QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(120, 12));
  suite_test::Pump();
  EXPECT_EQ(w->pos() - before, QPoint(50, 30));
  // Below the band a press moves nothing.
  const QPoint now = w->pos();
  QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, QPoint(120, 60));
  QTest::mouseMove(win, QPoint(170, 90));
  QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(170, 90));
  suite_test::Pump();
  EXPECT_EQ(w->pos(), now);
}

// The icon corner's menu; its "关于..." opens the about box, which zooms open
// from the launcher's corner moved by (15, 35) to its place and back.
TEST(LauncherWindow, TheIconCornerMenuOpensTheAboutBoxThatZoomsFromTheLaunchersCorner) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "");
  QWidget* w = l.dlg->GetSafeHwnd();
  w->move(200, 150);
  suite_test::Pump();
  std::vector<std::string> entries;
  AnswerNextPopup(entries, "关于...");
  std::vector<gx651::WindowRect> opening, closing;
  gx651::WindowRect target{0, 0, 0, 0};
  int originX = 0, originY = 0;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* about = dynamic_cast<gx651::CDlgAbout*>(&d);
    if (!about) return static_cast<int>(IDCANCEL);
    gx651_test::FrameSpy spy(d.GetSafeHwnd());
    suite_test::ShowForInput(d.GetSafeHwnd());
    suite_test::Pump(50);
    opening = spy.Take();
    const QRect g = d.GetSafeHwnd()->geometry();
    target = {g.x(), g.y(), g.width(), g.height()};
    originX = about->GetOrigin().x, originY = about->GetOrigin().y;
    ClickIn(d, IDOK);
    closing = spy.Take();
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 12));
  suite_test::Pump(100);
  EXPECT_EQ(entries, (std::vector<std::string>{"最小化", "退出      (ALT+F4)", "关于..."}));
  const QRect frame = w->frameGeometry();
  EXPECT_EQ(originX, frame.x() + 15);
  EXPECT_EQ(originY, frame.y() + 35);
  const auto start = std::find(opening.begin(), opening.end(), gx651::WindowRect{originX, originY, 1, 1});
  ASSERT_NE(start, opening.end()) << "the about box zooms open from the corner";
  EXPECT_LE(start - opening.begin(), 1) << "painted at most where it was made before the opening";
  opening.erase(opening.begin(), start);
  ASSERT_EQ(opening.size(), 26u) << "25 frames, then the box at rest";
  EXPECT_NE(opening[24], target) << "the last frame is short of the box";
  EXPECT_EQ(opening.back(), target);
  const QPoint centre(target.x + target.w / 2, target.y + target.h / 2);
  EXPECT_LE((centre - w->geometry().center()).manhattanLength(), 2) << "centred on the launcher";
  // 25 frames; the box may still be painted once at their end before it goes.
  ASSERT_GE(closing.size(), 25u) << "and zooms shut";
  EXPECT_LE(closing.size(), 26u);
  EXPECT_EQ(closing.front(), target);
}

// The maker's buttons: each opens its menu below the pointer; an entry opens
// its page, a topic of the general help or a web page.
TEST(LauncherWindow, TheMakersButtonsOpenTheirPages) {
  ModuleFolder bin;
  Launcher l(bin.Folder(), "");
  std::vector<std::string> opened;
  l.dlg->m_openPage = [&](const CString& target) {
    opened.push_back(target.GetString());
    return true;
  };
  struct Case {
    UINT button;
    const char* choose;
    size_t entries;
    const char* endsWith;
  } cases[] = {{CDlgMain::IDC_CONTACT, "联系我们", 5, "varnoth.chm"},
               {CDlgMain::IDC_AIDS, "用户论坛", 2, "/forum/"},
               {CDlgMain::IDC_PRODUCTS, "产品简介", 3, "varnoth.chm"}};
  for (const Case& c : cases) {
    std::vector<std::string> entries;
    AnswerNextPopup(entries, c.choose);
    opened.clear();
    l.Click(c.button);
    suite_test::Pump(100);
    EXPECT_EQ(entries.size(), c.entries) << c.choose;
    ASSERT_EQ(opened.size(), 1u) << c.choose;
    const std::string& t = opened[0];
    EXPECT_EQ(t.substr(t.size() - std::strlen(c.endsWith)), c.endsWith) << t;
  }
  // The small buttons tell what they do; every button takes the hand cursor.
  const struct {
    UINT id;
    const char* tip;
  } tips[] = {{CDlgMain::IDC_CLOSE, "关闭"},         {CDlgMain::IDC_HIDE, "最小化"},   {CDlgMain::IDC_HELP_MODULES, "问题解答"},
              {CDlgMain::IDC_CONTACT, "合作联系"},   {CDlgMain::IDC_AIDS, "辅助功能"}, {CDlgMain::IDC_PRODUCTS, "产品介绍"}};
  for (const auto& t : tips) {
    QWidget* b = l.dlg->GetDlgItem(t.id)->GetSafeHwnd();
    EXPECT_EQ(b->toolTip().toStdString(), t.tip);
    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << t.tip;
  }
  EXPECT_EQ(l.dlg->GetDlgItem(1044)->GetSafeHwnd()->cursor().shape(), Qt::PointingHandCursor);
  // The buttons draw themselves: the mouse on a module button lights its caption in the hover colour.
  gx651::CImageButton* module = l.dlg->ImageButton(1044);
  ASSERT_NE(module, nullptr);
  QColor hover;
  module->GetColor(gx651::CImageButton::kTextHover, hover);
  EXPECT_EQ(hover, QColor(10, 120, 255));
  QPushButton* mb = module->Button();
  QTest::mouseMove(mb->window()->windowHandle(), mb->mapTo(mb->window(), mb->rect().center()));
  suite_test::Pump();
  EXPECT_TRUE(module->IsHovered());
  bool lit = false;
  const QImage face = mb->grab().toImage();
  for (int y = 0; y < face.height() && !lit; ++y)
    for (int x = 0; x < face.width() && !lit; ++x) lit = QColor(face.pixel(x, y)) == hover;
  EXPECT_TRUE(lit) << "the caption in the hover colour";
  for (const std::string& c : suite_test::ClippedControls(l.dlg->GetSafeHwnd())) ADD_FAILURE() << c;
  suite_test::SaveShot(l.dlg->GetSafeHwnd(), "gx651_launcher");
}

SUITE_GUI_TEST_MAIN_PRIVATE("gx651_launcher")
