// The rock slope program's side of the library: it loads Stereo by file name
// from its plug-in folder, without linking it, takes the entries by name and
// drives the dialog by its controls as the engineer would.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "mfc/gui/afxgui.h"
#include "mfc/module.h"
#include "stereodatakit/wedge_ty.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

namespace fs = std::filesystem;

// Shown by the dialog itself (the hook never shows the dialog's window).
bool Shown(CDialog& d, UINT id) { return !d.GetDlgItem(id)->m_hWnd->isHidden(); }
// This side does not include the dialog's class, so the control numbers are written out; they must
// stay equal to the dialog's own ids, or a lookup reaches the wrong control.
constexpr UINT kCalculate = 1024, kReadPlanes = 1155, kReadAttitudes = 1001;
using DlgCpty = int (*)(CWedge_TYEXT*);
using DlgCorix = int (*)(const char*);
using DlgCorixCad = int (*)(const char*, const char*);

// A fresh work folder, a box recorder and a dialog counter for each test, around Call, which makes
// one full round of load, entry and free. What must outlast a round, such as the CWedge_TYEXT
// passed in, belongs to the test body.
class Host : public ::testing::Test {
 protected:
  // The trailing slash matters because file names are appended to this path directly. The library
  // reads the same global, so setting it here steers where an entry writes.
  void SetUp() override { G_strWorkPath = (work.Folder() + "/").c_str(); }
  // Loads the library, calls one entry by name and frees the library again.
  template <class Entry, class... Args>
  int Call(const char* name, const std::function<void(CDialog&)>& act, Args... args) {
    const CString path = CString(SUITE_PLUGIN_FOLDER) + PlatformLibraryName("Stereo.dll");
    HMODULE lib = LoadLibrary(path);
    EXPECT_NE(lib, nullptr) << path.GetString();
    // -1 is an answer no entry gives (they return 0 or 1), so a failed load cannot pass for a
    // result.
    if (!lib) return -1;
    // The cast is unchecked: Entry has to match the exported function's real signature, or the
    // call below is undefined behaviour.
    auto entry = reinterpret_cast<Entry>(GetProcAddress(lib, name));
    EXPECT_NE(entry, nullptr) << name;
    int r = -1;
    if (entry) {
      // The hook must stand before the entry is called, since the entry returns only once its
      // dialog has ended. It goes out of scope with this block, before the library is freed.
      suite_test::ModalScope scope([&](CDialog& d) {
        ++dialogs;
        act(d);
        // A dialog that act left open is cancelled, so an act that only looks makes the entry
        // return 1; one that act already ended keeps its own result.
        if (!d.IsEnded()) d.ClickButton(IDCANCEL);
        return d.GetModalResult();
      });
      r = entry(args...);
    }
    FreeLibrary(lib);
    return r;
  }
  static void ClickThrough(CDialog& d, UINT id) {
    QWidget* w = d.GetDlgItem(id)->m_hWnd;
    suite_test::ShowForInput(d.m_hWnd);
    suite_test::ClickThroughWindow(w, w->rect().center());
  }

  suite_test::TempDir work{"stereo_host"};
  // Message boxes are answered with Yes and their texts kept, so a question never blocks a test
  // and can be checked afterwards.
  suite_test::BoxRecorder boxes{IDYES};
  int dialogs = 0;
};

TEST_F(Host, CalculatesTheWedgeOfTheRockSlopeProgram) {
  CWedge_TYEXT d;
  d.m_nMode = 1;  // the entry sets the hosted mode itself
  d.m_nKind = 7;
  // The planes mirror each other about 090, so their line of intersection runs towards 090 and
  // plunges atan(tan 50° · cos 30°) = 45.9°: flatter than the face at 70°, steeper than the top at
  // 5°, so the wedge can slide out.
  d.m_PlaneA = {60, 50, 0, 30, "A"};
  d.m_PlaneB = {120, 50, 0, 30, "B"};
  d.m_Face.fDipDir = 90;
  d.m_Face.fDip = 70;
  d.m_Top.fDipDir = 90;
  d.m_Top.fDip = 5;
  d.SetFileName("SLOPE1");
  // Copied while the dialog lives; it is gone once the entry returns.
  std::string caption;
  EXPECT_EQ(Call<DlgCpty>("Dlg_CPTY",
                          [&](CDialog& dlg) {
                            CString t;
                            dlg.GetWindowText(t);
                            caption = t.GetString();
                            ClickThrough(dlg, kCalculate);
                          },
                          &d),
            0);
  EXPECT_EQ(caption, "赤平极射投影");
  EXPECT_EQ(d.m_nMode, 0);
  EXPECT_TRUE(fs::exists(work.File("SLOPE1_CPTY.DXF")));
  // With friction alone the weight cancels: tan 30° / tan 45.9° / 0.924 = 0.606, where 0.924 is
  // the cosine between each plane's normal and the direction square to the line in the vertical
  // plane.
  EXPECT_NE(suite_test::ReadFile(work.File("SLOPE1_CPTY.RTF")).find("Fs = 0.606"), std::string::npos);
  // The returned button cancels: 1.
  EXPECT_EQ(Call<DlgCpty>("Dlg_CPTY", [](CDialog& dlg) { ClickThrough(dlg, IDCANCEL); }, &d), 1);
  EXPECT_EQ(dialogs, 2);
}

TEST_F(Host, StandaloneEntriesUseTheirOwnDataAndWorkFolder) {
  const CString before = G_strWorkPath;
  // Both flags start at the value the first check rejects, so a callback that never ran fails the
  // test.
  bool calculateShown = true, attitudesShown = true;
  EXPECT_EQ(Call<DlgCorix>("Dlg_CPTY_CORIX",
                           [&](CDialog& dlg) {
                             calculateShown = Shown(dlg, kCalculate);
                             attitudesShown = Shown(dlg, kReadAttitudes);
                             // The path went in without its final slash and the entry added it.
                             // The folder need not exist, as only the string is set.
                             EXPECT_EQ(std::string(G_strWorkPath.GetString()), work.Folder() + "/sub/");
                           },
                           (work.Folder() + "/sub").c_str()),
            1);
  EXPECT_FALSE(calculateShown);
  EXPECT_FALSE(attitudesShown);
  EXPECT_EQ(G_strWorkPath, before);

  // A plane file that is refused: 0, and no dialog.
  suite_test::WriteFile(work.File("bad.txt"), "3\n10,20\n");
  EXPECT_EQ(Call<DlgCorixCad>("Dlg_CPTY_CORIX_AutoCAD", [](CDialog&) {}, work.Folder().c_str(),
                              work.File("bad.txt").c_str()),
            0);
  // Still 1: the 0 above came from the entry's early return on the refused file, not from a dialog
  // that ended well.
  EXPECT_EQ(dialogs, 1);
  // The count line agrees with the five rows after it, while the refused file announced 3 and held
  // one.
  suite_test::WriteFile(work.File("planes.txt"), "5\n10,20\n30,40\n50,60\n70,80\n90,30\n");
  bool readPlanesShown = true;
  EXPECT_EQ(Call<DlgCorixCad>("Dlg_CPTY_CORIX_AutoCAD",
                              [&](CDialog& dlg) {
                                attitudesShown = Shown(dlg, kReadAttitudes);
                                readPlanesShown = Shown(dlg, kReadPlanes);
                              },
                              work.Folder().c_str(), work.File("planes.txt").c_str()),
            1);
  EXPECT_EQ(dialogs, 2);
  EXPECT_TRUE(attitudesShown);
  EXPECT_FALSE(readPlanesShown);
}

// The rock slope program's whole round with the loaded library: the kinds that
// only construct leave "计算" off; the wedge stands below the net with the bar
// between them, which a drag of 20 pixels moves by 20; a horizontal top whose
// direction differs is asked about; "计算" writes the projection, the wedge in
// space and the book and ends with 0; Esc gives 1 and the menu's "返回" 0 with
// the description kept; stand-alone the bar offers four commands.
TEST_F(Host, TheWholeRoundRunsThroughTheLoadedLibrary) {
  constexpr UINT kNet = 1154, kWedge = 1158, kBar = 1160, kDescription = 1029, kMenuReturn = 32783;
  for (int kind = 0; kind <= 6; ++kind) {
    CWedge_TYEXT d;
    d.m_nKind = kind;
    bool enabled = true, wedgeShown = true;
    Call<DlgCpty>("Dlg_CPTY",
                  [&](CDialog& dlg) {
                    enabled = dlg.GetDlgItem(kCalculate)->IsWindowEnabled();
                    wedgeShown = Shown(dlg, kWedge);
                  },
                  &d);
    EXPECT_FALSE(enabled) << kind;
    EXPECT_FALSE(wedgeShown) << kind;
  }

  CWedge_TYEXT d;
  d.m_nKind = 7;
  d.m_PlaneA = {60, 50, 0, 30, "A"};
  d.m_PlaneB = {120, 50, 0, 30, "B"};
  d.m_Face.fDipDir = 90;
  d.m_Face.fDip = 70;
  // The direction of a horizontal plane has no effect on its position, yet the difference from the
  // face's 90 is what raises the question.
  d.m_Top.fDipDir = 100;  // horizontal, 10 degrees off the face
  d.m_Top.fDip = 0;
  d.SetFileName("ROUND");
  bool split = false;
  int netMoved = 0, wedgeMoved = 0;
  EXPECT_EQ(Call<DlgCpty>("Dlg_CPTY",
                          [&](CDialog& dlg) {
                            split = Shown(dlg, kWedge) && Shown(dlg, kBar) && Shown(dlg, kNet);
                            QWidget* net = dlg.GetDlgItem(kNet)->m_hWnd;
                            QWidget* wedge = dlg.GetDlgItem(kWedge)->m_hWnd;
                            QWidget* bar = dlg.GetDlgItem(kBar)->m_hWnd;
                            QWindow* win = suite_test::ShowForInput(dlg.m_hWnd);
                            const int netBottom = net->geometry().bottom(), wedgeTop = wedge->geometry().top();
                            // The mouse events go to the top-level window, so the bar's centre is
                            // converted to the dialog's coordinates.
                            const QPoint at = bar->mapTo(dlg.m_hWnd, bar->rect().center());
                            QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, at);
                            // Both moves are measured from the starting point, so 10 and then 20
                            // make a drag of 20, not 30.
                            QTest::mouseMove(win, at + QPoint(0, 10));
                            QTest::mouseMove(win, at + QPoint(0, 20));
                            QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 20));
                            suite_test::Pump();
                            // Read after the pending events have run; the net grows by what the
                            // wedge loses, so both edges must shift equally.
                            netMoved = net->geometry().bottom() - netBottom;
                            wedgeMoved = wedge->geometry().top() - wedgeTop;
                            ClickThrough(dlg, kCalculate);
                          },
                          &d),
            0);
  EXPECT_TRUE(split);
  EXPECT_EQ(netMoved, 20);
  EXPECT_EQ(wedgeMoved, 20);
  ASSERT_EQ(boxes.texts.size(), 1u);
  // rfind from position 0 tests for a beginning only; the rest of the text is left open here.
  EXPECT_EQ(boxes.texts[0].rfind("坡顶面为水平面，但坡顶和坡面倾向不同。\n", 0), 0u);
  EXPECT_FLOAT_EQ(d.m_Top.fDipDir, 90.0f) << "Yes gives the top the face's direction";
  for (const CString& f : {d.ProjectionDxf(), d.SecondDxf(), d.BookRtf()})
    EXPECT_TRUE(fs::exists(work.File(f.GetString()))) << f.GetString();

  // The new text is typed into the control in both rounds below; it reaches the data object
  // through the menu's return, not through Esc.
  d.m_strDescription = "old";
  EXPECT_EQ(Call<DlgCpty>("Dlg_CPTY",
                          [&](CDialog& dlg) {
                            dlg.SetDlgItemText(kDescription, "new");
                            QTest::keyClick(suite_test::ShowForInput(dlg.m_hWnd), Qt::Key_Escape);
                          },
                          &d),
            1);
  EXPECT_EQ(d.m_strDescription, "old");
  EXPECT_EQ(Call<DlgCpty>("Dlg_CPTY",
                          [&](CDialog& dlg) {
                            dlg.SetDlgItemText(kDescription, "new");
                            suite_test::ChooseMenuEntry(dlg, kMenuReturn);
                          },
                          &d),
            0);
  EXPECT_EQ(d.m_strDescription, "new");

  std::vector<std::string> entries;
  Call<DlgCorix>("Dlg_CPTY_CORIX",
                 [&](CDialog& dlg) {
                   QMenuBar* bar = dlg.GetMenuBar();
                   // Leaves the list empty when there is no menu, so the comparison below fails
                   // instead of a null pointer being followed.
                   if (!bar || bar->actions().isEmpty() || !bar->actions()[0]->menu()) return;
                   for (QAction* a : bar->actions()[0]->menu()->actions()) entries.push_back(a->text().toStdString());
                 },
                 work.Folder().c_str());
  // Order counts too, and a separator would show up as an empty text.
  EXPECT_EQ(entries, (std::vector<std::string>{"读入数据文件", "数据存盘到文件", "将简图拷贝到剪贴板", "返回"}));
}

}  // namespace

SUITE_GUI_TEST_MAIN()
