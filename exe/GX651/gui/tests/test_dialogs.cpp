// The work-path dialog and the about box, clicked through as a person does.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <string>

#include "ShellWindows.h"
#include "mfc/encoding.h"
#include "suite/box_recorder.h"
#include "suite/fake_clock.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

using gx651::CDlgAbout;
using gx651::CDlgWorkPath;
using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

namespace {

std::string Text(CDialog& d, UINT id) {
  CString s;
  d.GetDlgItemText(id, s);
  return s.GetString();
}

// Clicks the middle of the control through its window, so the press takes the way of a real one.
// The id must name a control of d.
void ClickIn(CDialog& d, UINT id) {
  QWidget* b = d.GetDlgItem(id)->GetSafeHwnd();
  suite_test::ClickThroughWindow(b, b->rect().center());
}

void TypeInto(CDialog& d, UINT id, const std::string& text) {
  QWindow* win = suite_test::ShowForInput(d.GetSafeHwnd());
  QWidget* edit = d.GetDlgItem(id)->GetSafeHwnd();
  suite_test::ClickThroughWindow(edit, edit->rect().center());
  // Ctrl+A selects the old text, so the first typed key replaces it. An empty text types no key
  // and leaves the old one standing, selected; the caller then has to delete it.
  QTest::keyClick(win, Qt::Key_A, Qt::ControlModifier);
  suite_test::TypeThroughWindow(win, text, false);
}

// Runs the work-path dialog on `start`; `act` works it; answers DoModal's result.
int RunWorkPath(const std::string& start, const std::function<void(CDlgWorkPath&)>& act, std::string* taken = nullptr) {
  CDlgWorkPath dlg;
  dlg.m_strWorkPath = start.c_str();
  // The hook must be in place before DoModal, because the clicks happen inside it. It can be
  // handed a folder dialog as well as the work-path dialog, so the type is asked first; the
  // static_cast below holds for the latter alone.
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    if (auto* folder = dynamic_cast<CFolderDialog*>(&d)) return folder->GetFolderPath().IsEmpty() ? IDCANCEL : IDOK;
    act(static_cast<CDlgWorkPath&>(d));
    // When act returns without having ended the dialog, for instance after a failed ASSERT left
    // the lambda early, the run is answered as cancelled, and a test that expects IDOK fails.
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  const int r = static_cast<int>(dlg.DoModal());
  // Read after DoModal, so this is the path the dialog left in its member, whichever way it ended.
  if (taken) *taken = dlg.m_strWorkPath.GetString();
  return r;
}

}  // namespace

TEST(WorkPathDialog, TypingAPathShowsThatFoldersInformationOrTheDefaults) {
  // The default time comes from the clock, so it is set to a fixed minute that the expectation
  // below can spell out.
  suite_test::FakeClock clock("UTC", 2030, 5, 6, 7, 8);
  TempDir a("gx651_a"), b("gx651_b");
  // The file is GBK text with one value a line: name, number, time, standard. Folder b gets none,
  // so typing its path must replace the values of a with the defaults.
  WriteFile(a.File("GCXX.BOX"), enc::Utf8ToGbk("甲工程\nA-01\n2020年1月1日 10:00:00\n1\n"));
  RunWorkPath(a.Folder(), [&](CDlgWorkPath& d) {
    EXPECT_EQ(Text(d, CDlgWorkPath::IDC_NAME), "甲工程");
    EXPECT_EQ(Text(d, CDlgWorkPath::IDC_NUMBER), "A-01");
    TypeInto(d, CDlgWorkPath::IDC_PATH, b.Folder());
    EXPECT_EQ(Text(d, CDlgWorkPath::IDC_NAME), "****工程计算");
    EXPECT_EQ(Text(d, CDlgWorkPath::IDC_NUMBER), "20020001");
    const std::string time = "2030年5月6日 07:08";
    // Compared as far as the minute; whatever follows 07:08 in the edit is left open.
    EXPECT_EQ(Text(d, CDlgWorkPath::IDC_TIME).substr(0, time.size()), time);
    ClickIn(d, IDCANCEL);
  });
  EXPECT_FALSE(std::filesystem::exists(b.File("GCXX.BOX"))) << "cancel writes nothing";
}

TEST(WorkPathDialog, BrowsingToAFolderWithItsOwnProjectShowsThatOne) {
  TempDir a("gx651_a"), b("gx651_b");
  WriteFile(a.File("GCXX.BOX"), enc::Utf8ToGbk("甲工程\nA-01\n2020年1月1日 10:00:00\n1\n"));
  WriteFile(b.File("GCXX.BOX"), enc::Utf8ToGbk("乙工程\nB-01\n2021年2月2日 11:00:00\n2\n"));
  std::string taken;
  CDlgWorkPath* seen = nullptr;
  const int r = RunWorkPath(
      a.Folder(),
      [&](CDlgWorkPath& d) {
        // Set to show that the lambda ran at all: if it never did, the expectations inside it
        // would be skipped without a failure.
        seen = &d;
        // The folder dialog answers with b through the hook.
        suite_test::ModalScope inner([&](CDialog& f) -> int {
          // While this inner scope lives it answers the folder dialog that the browse button
          // opens, setting b as the chosen folder before returning IDOK.
          if (auto* folder = dynamic_cast<CFolderDialog*>(&f)) {
            folder->SetFolderPath(b.Folder().c_str());
            return IDOK;
          }
          return IDCANCEL;
        });
        suite_test::ShowForInput(d.GetSafeHwnd());
        ClickIn(d, CDlgWorkPath::IDC_BROWSE);
        EXPECT_EQ(Text(d, CDlgWorkPath::IDC_PATH), b.Folder());
        EXPECT_EQ(Text(d, CDlgWorkPath::IDC_NAME), "乙工程");
        EXPECT_EQ(Text(d, CDlgWorkPath::IDC_NUMBER), "B-01");
        ClickIn(d, IDOK);
      },
      &taken);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(taken, b.Folder());
  const std::string box = enc::GbkToUtf8(ReadFile(b.File("GCXX.BOX")));
  // The standard is part of the check: a holds 1 and b holds 2, so a 1 in the last line would mean
  // that the value of a was carried over.
  EXPECT_EQ(box, "乙工程\nB-01\n2021年2月2日 11:00:00\n2\n") << "nothing of the first folder's project";
}

// A damaged file is told of where the person chose its folder (browsing), not
// at each key on the way there; typing a sound folder after it writes that one.
TEST(WorkPathDialog, ADamagedFileIsToldWhenBrowsedToAndNotWhileTyping) {
  const std::string damaged = "\x01\xFF\x02\n\x80\n";
  TempDir a("gx651_a"), b("gx651_b");
  WriteFile(b.File("GCXX.BOX"), damaged);
  suite_test::BoxRecorder boxes;
  std::vector<std::string> whenBrowsed, whenTyped;
  const int r = RunWorkPath(a.Folder(), [&](CDlgWorkPath& d) {
    suite_test::ModalScope inner([&](CDialog& f) -> int {
      if (auto* folder = dynamic_cast<CFolderDialog*>(&f)) {
        folder->SetFolderPath(b.Folder().c_str());
        return IDOK;
      }
      return IDCANCEL;
    });
    suite_test::ShowForInput(d.GetSafeHwnd());
    ClickIn(d, CDlgWorkPath::IDC_BROWSE);
    // The messages are copied here and the recorder emptied below, so that browsing, typing and OK
    // are each judged by their own messages.
    whenBrowsed = boxes.texts;
    EXPECT_EQ(Text(d, CDlgWorkPath::IDC_NAME), "****工程计算");
    boxes.texts.clear();
    // Going to a first makes the path really change again, so b is reached by keys and not already
    // standing in the edit.
    TypeInto(d, CDlgWorkPath::IDC_PATH, a.Folder());
    TypeInto(d, CDlgWorkPath::IDC_PATH, b.Folder());
    whenTyped = boxes.texts;
    ClickIn(d, IDOK);
  });
  EXPECT_EQ(r, IDOK) << "the path is taken all the same";
  EXPECT_EQ(whenBrowsed, std::vector<std::string>{"工程信息文件不完整或已损坏，未被读入 : " + b.File("GCXX.BOX")});
  // The streamed text is evaluated only when the expectation fails, which is when the list has a
  // first element, so front() is never called on an empty one.
  EXPECT_TRUE(whenTyped.empty()) << whenTyped.front();
  // Nothing was recorded while typing, so this single message belongs to OK: it says the file was
  // not rewritten, where the earlier one said it was not read.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"工程信息文件不完整或已损坏，未被改写 : " + b.File("GCXX.BOX")});
  EXPECT_EQ(ReadFile(b.File("GCXX.BOX")), damaged) << "确认 leaves it as it was";
}

// A standard outside the three leaves the list without a selection, and 确认
// writes that as -1; one of the three is written back as it was.
TEST(WorkPathDialog, OkKeepsTheEditsAndWritesTheStandardAsTheListHoldsIt) {
  struct Case {
    const char* stored;
    // The list has the indexes 0 to 2, so 3 is the first value past its end. 4294967297 is 2^32 +
    // 1: cut to 32 bits it would become 1, a valid choice, and the file would wrongly get 1
    // instead of -1.
    const char* written;
  } cases[] = {{"5", "-1"}, {"-1", "-1"}, {"3", "-1"}, {"4294967297", "-1"}, {"2", "2"}, {"0", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TempDir a("gx651_a");
    WriteFile(a.File("GCXX.BOX"), enc::Utf8ToGbk(std::string("甲工程\nA-01\n2020年1月1日 10:00:00\n") + c.stored + "\n"));
    const int r = RunWorkPath(a.Folder(), [&](CDlgWorkPath& d) {
      // One field is edited so that the written file shows both things: the new number is taken,
      // and the name and time come back unchanged.
      TypeInto(d, CDlgWorkPath::IDC_NUMBER, "B-2");
      ClickIn(d, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(enc::GbkToUtf8(ReadFile(a.File("GCXX.BOX"))),
              std::string("甲工程\nB-2\n2020年1月1日 10:00:00\n") + c.written + "\n");
  }
}

// The caller reads the dialog's fields after OK as the dialog took them from
// its edits; the standard is kept as read, a fresh dialog's being the first.
TEST(WorkPathDialog, OkLeavesTheFieldsInTheirMembersForTheCaller) {
  EXPECT_EQ(CDlgWorkPath().m_nStandard, 0);
  TempDir a("gx651_a");
  WriteFile(a.File("GCXX.BOX"), enc::Utf8ToGbk("甲工程\nA-01\n2020年1月1日 10:00:00\n2\n"));
  // Built here and not through RunWorkPath, whose dialog is gone when it returns; the members have
  // to be read after DoModal.
  CDlgWorkPath dlg;
  dlg.m_strWorkPath = a.Folder().c_str();
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    // The number is left alone, so A-01 below shows that an untouched edit reaches its member too.
    // The time is typed in another form than the file's and must come back letter for letter.
    TypeInto(d, CDlgWorkPath::IDC_NAME, "Bridge B");
    TypeInto(d, CDlgWorkPath::IDC_TIME, "2031-02-03");
    ClickIn(d, IDOK);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  // An ASSERT, since the members say nothing about OK if the dialog ended in another way.
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.m_strProjectName.GetString(), "Bridge B");
  EXPECT_STREQ(dlg.m_strProjectNo.GetString(), "A-01");
  EXPECT_STREQ(dlg.m_strDesignTime.GetString(), "2031-02-03");
  EXPECT_EQ(dlg.m_nStandard, 2);
}

// Browsing to a folder without project information carries the name, number
// and time on the screen into it, a typed edit too; typing the same path
// shows the defaults.
TEST(WorkPathDialog, BrowsingToAFolderWithoutTheFileKeepsTheFieldsShown) {
  // The clock stands in 2030 and the file says 2020, so a default time could not pass for the one
  // carried over.
  suite_test::FakeClock clock("UTC", 2030, 5, 6, 7, 8);
  TempDir a("gx651_a"), b("gx651_b");
  WriteFile(a.File("GCXX.BOX"), enc::Utf8ToGbk("甲工程\nA-01\n2020年1月1日 10:00:00\n1\n"));
  std::string afterBrowse[3], afterTyping;
  const int r = RunWorkPath(a.Folder(), [&](CDlgWorkPath& d) {
    suite_test::ModalScope inner([&](CDialog& f) -> int {
      if (auto* folder = dynamic_cast<CFolderDialog*>(&f)) {
        folder->SetFolderPath(b.Folder().c_str());
        return IDOK;
      }
      return IDCANCEL;
    });
    // Typed before browsing, so A-02 is on the screen but not in the file of a; finding it
    // afterwards shows that the edits are carried, not the file read again.
    TypeInto(d, CDlgWorkPath::IDC_NUMBER, "A-02");
    ClickIn(d, CDlgWorkPath::IDC_BROWSE);
    afterBrowse[0] = Text(d, CDlgWorkPath::IDC_NAME);
    afterBrowse[1] = Text(d, CDlgWorkPath::IDC_NUMBER);
    afterBrowse[2] = Text(d, CDlgWorkPath::IDC_TIME);
    ClickIn(d, IDOK);
  });
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(afterBrowse[0], "甲工程");
  EXPECT_EQ(afterBrowse[1], "A-02");
  EXPECT_EQ(afterBrowse[2], "2020年1月1日 10:00:00");
  // The standard goes along as well: the last line is the 1 read from a.
  EXPECT_EQ(enc::GbkToUtf8(ReadFile(b.File("GCXX.BOX"))), "甲工程\nA-02\n2020年1月1日 10:00:00\n1\n");
  RunWorkPath(a.Folder(), [&](CDlgWorkPath& d) {
    // The OK of the first run wrote a file into b. It has to go, or typing the path would find
    // that project and show its name instead of the default.
    std::filesystem::remove(b.File("GCXX.BOX"));
    TypeInto(d, CDlgWorkPath::IDC_PATH, b.Folder());
    afterTyping = Text(d, CDlgWorkPath::IDC_NAME);
    ClickIn(d, IDCANCEL);
  });
  EXPECT_EQ(afterTyping, "****工程计算");
}

TEST(WorkPathDialog, OkRefusesAPathThatNamesNoFolderAndStaysOpen) {
  TempDir a("gx651_a");
  struct Case {
    std::string typed;
    // Two refusals with a message each: an empty path, and a relative one that does not name a
    // folder.
    const char* message;
  } cases[] = {{"", "请选择路径 !"}, {"relative/folder", "所给路径不正确 !"}};
  for (const Case& c : cases) {
    suite_test::BoxRecorder boxes;
    bool stayed = false;
    RunWorkPath(a.Folder(), [&](CDlgWorkPath& d) {
      TypeInto(d, CDlgWorkPath::IDC_PATH, c.typed);
      // For an empty text TypeInto has only selected the old path; Backspace deletes the
      // selection, and Pump lets the dialog take the change before OK is clicked.
      if (c.typed.empty()) {
        QTest::keyClick(d.GetSafeHwnd()->windowHandle(), Qt::Key_Backspace);
        suite_test::Pump();
      }
      ClickIn(d, IDOK);
      // Asked before the close button is clicked, because that click ends the dialog and would
      // hide whether OK had.
      stayed = !d.IsEnded();
      ClickIn(d, CDlgWorkPath::IDC_CLOSE);
    });
    EXPECT_TRUE(stayed) << c.typed;
    // Exactly one message also means that closing afterwards adds none. The ASSERT guards the
    // access to the first element.
    ASSERT_EQ(boxes.texts.size(), 1u) << c.typed;
    EXPECT_EQ(boxes.texts[0], c.message);
  }
}

// The dialog has no caption; its top band (25 pixels) drags it, below it a press moves nothing.
TEST(WorkPathDialog, TheTopBandDragsTheCaptionlessDialog) {
  TempDir a("gx651_a");
  RunWorkPath(a.Folder(), [&](CDlgWorkPath& d) {
    QWidget* w = d.GetSafeHwnd();
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    QWindow* win = suite_test::ShowForInput(w);
    w->move(100, 100);
    suite_test::Pump();
    const QPoint before = w->pos();
    // Row 25 is the last that drags and row 26, pressed further down, the first that does not, so
    // the two presses pin the edge of the band.
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, QPoint(60, 25));
    QTest::mouseMove(win, QPoint(100, 45));
    // Positions are relative to the window. The drag from (60, 25) to (100, 45) has moved it by
    // (40, 20), so the resting pointer is at (60, 25) again. The second release stays at (100,
    // 46), as that window has not moved.
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(60, 25));
    suite_test::Pump();
    EXPECT_EQ(w->pos() - before, QPoint(40, 20));
    const QPoint now = w->pos();
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, QPoint(60, 26));
    QTest::mouseMove(win, QPoint(100, 46));
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(100, 46));
    suite_test::Pump();
    EXPECT_EQ(w->pos(), now);
  });
}

TEST(WorkPathDialog, ButtonsSitWhereTheTemplatePutsThemAndTheLabelsAreThePictures) {
  TempDir a("gx651_a");
  RunWorkPath(a.Folder(), [&](CDlgWorkPath& d) {
    struct Place {
      UINT id;
      int x, y, cx, cy;
    } places[] = {{IDOK, 147, 92, 33, 11},
                  {IDCANCEL, 189, 92, 33, 11},
                  {CDlgWorkPath::IDC_BROWSE, 187, 21, 33, 11},
                  {CDlgWorkPath::IDC_CLOSE, 218, 1, 11, 11}};
    for (const Place& p : places) {
      // The table holds dialog units as a template does; Dlu turns them into the pixels that
      // geometry() is given in.
      const CRect want = CDialogLayout::Dlu(p.x, p.y, p.cx, p.cy);
      const QRect got = d.GetDlgItem(p.id)->GetSafeHwnd()->geometry();
      EXPECT_EQ(got, QRect(want.left, want.top, want.Width(), want.Height())) << p.id;
    }
    // The five labels and the standard list are there but neither seen nor usable.
    for (UINT id : {UINT(CDlgWorkPath::IDC_LABEL_PATH), UINT(CDlgWorkPath::IDC_LABEL_NAME),
                    UINT(CDlgWorkPath::IDC_LABEL_NUMBER), UINT(CDlgWorkPath::IDC_LABEL_TIME),
                    UINT(CDlgWorkPath::IDC_LABEL_STANDARD), UINT(CDlgWorkPath::IDC_STANDARD)}) {
      // A missing control would be dereferenced by the next two lines, so the ASSERT leaves the
      // lambda first.
      ASSERT_NE(d.GetDlgItem(id), nullptr) << id;
      EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
      EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    auto* list = static_cast<CComboBox*>(d.GetDlgItem(CDlgWorkPath::IDC_STANDARD));
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetLBText(1), "铁路标准");
    // The picture, not the style's plain face, fills the dialog: the top band's colour.
    QWidget* w = d.GetSafeHwnd();
    suite_test::ShowForInput(w);
    const QImage shot = w->grab().toImage();
    // The sample is taken in the middle of the width and 4 pixels down, inside the 25-pixel band.
    EXPECT_EQ(shot.pixelColor(w->width() / 2, 4), QColor(0, 62, 139));
    ClickIn(d, CDlgWorkPath::IDC_CLOSE);
  });
}

TEST(WorkPathDialog, TheFourButtonsArePlainPicturesWithTheHandCursor) {
  TempDir a("gx651_a");
  RunWorkPath(a.Folder(), [&](CDlgWorkPath& d) {
    struct Look {
      gx651::CImageButton* button;
      UINT id;
      const char* tip;
    } looks[] = {{&d.m_btnOK, IDOK, ""},
                 {&d.m_btnCancel, IDCANCEL, ""},
                 {&d.m_btnBrowse, CDlgWorkPath::IDC_BROWSE, "选择路径"},
                 {&d.m_btnClose, CDlgWorkPath::IDC_CLOSE, "关闭"}};
    for (const Look& l : looks) {
      ASSERT_NE(l.button->Button(), nullptr) << l.id;
      // The member and the control found by id must be the same widget; otherwise the looks
      // checked below would belong to a button that the person does not click.
      EXPECT_EQ(l.button->Button(), d.GetDlgItem(l.id)->GetSafeHwnd()) << l.id;
      // The caption has to be empty, since the picture carries the wording and a text would be
      // drawn as well.
      EXPECT_EQ(Text(d, l.id), "") << l.id;
      EXPECT_EQ(l.button->m_bPlain, 1) << l.id;
      EXPECT_EQ(l.button->ShownImage(), 1) << l.id;
      EXPECT_EQ(l.button->Button()->cursor().shape(), Qt::PointingHandCursor) << l.id;
      EXPECT_EQ(l.button->Button()->toolTip().toStdString(), l.tip) << l.id;
    }
    suite_test::ShowForInput(d.GetSafeHwnd());
    ClickIn(d, CDlgWorkPath::IDC_CLOSE);
  });
}

TEST(AboutBox, OneTabNamedBasicShowingTheContactPageAndTheVersion) {
  CDlgAbout dlg;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto& about = static_cast<CDlgAbout&>(d);
    suite_test::ShowForInput(d.GetSafeHwnd());
    suite_test::SaveShot(d.GetSafeHwnd(), "gx651_about");
    EXPECT_EQ(Text(d, CDlgAbout::IDC_VERSION), "版本:6.5PB1");
    EXPECT_EQ(about.m_tabs.GetItemCount(), 1);
    EXPECT_EQ(std::string(about.m_tabs.GetItemText(0).GetString()), "基本");
    // Page(0) is tested for null first, so a missing page fails the expectation instead of
    // crashing the test.
    EXPECT_TRUE(about.Page(0) && about.Page(0)->IsWindowVisible());
    EXPECT_TRUE(suite_test::ClippedControls(d.GetSafeHwnd()).empty());
    // OK must end the box by itself. If it does not, the next line answers IDCANCEL and the check
    // on DoModal fails.
    ClickIn(d, IDOK);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The program's icon stands in the box's top-left corner, left of the name.
TEST(AboutBox, TheProgramIconStandsLeftOfTheName) {
  CDlgAbout dlg;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    suite_test::ShowForInput(d.GetSafeHwnd());
    const CRect c = CDialogLayout::Dlu(3, 4, 20, 20);
    const QRect corner(c.left, c.top, c.Width(), c.Height());
    bool found = false;
    // A label counts when it bears a pixmap, is visible and touches the corner; overlap is enough,
    // so the icon's exact size is left open.
    for (const QLabel* l : d.GetSafeHwnd()->findChildren<QLabel*>())
      if (!l->pixmap().isNull() && l->isVisible() && l->geometry().intersects(corner)) found = true;
    EXPECT_TRUE(found);
    ClickIn(d, IDOK);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The tab control spans the pages' area; the contact page is its child, 2 in
// and 30 down, 4 narrower and 34 lower than the control.
TEST(AboutBox, TheContactPageLiesInsideTheTabControl) {
  CDlgAbout dlg;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto& about = static_cast<CDlgAbout&>(d);
    suite_test::ShowForInput(d.GetSafeHwnd());
    QWidget* tabs = about.m_tabs.GetSafeHwnd();
    const CRect t = CDialogLayout::Dlu(0, 43, 187, 115);
    EXPECT_EQ(tabs->geometry(), QRect(t.left, t.top, t.Width(), t.Height()));
    QWidget* page = about.m_dlgContact.GetSafeHwnd();
    EXPECT_TRUE(page && page->parentWidget() == tabs) << "the page is the tab control's child";
    // EXPECT_TRUE goes on after a failure, so the page is checked again before its geometry is
    // read.
    if (page) {
      // Placed at 2 and 4 narrower, the page leaves 2 pixels on either side; placed at 30 and 34
      // lower, it leaves 4 below.
      EXPECT_EQ(page->geometry(), QRect(2, 30, t.Width() - 4, t.Height() - 34));
    }
    CRect tab;
    EXPECT_TRUE(about.m_tabs.GetItemRect(0, &tab));
    // The page starts at row 30 of the control, so a tab reaching further down would be covered by
    // it.
    EXPECT_LE(tab.bottom, 30) << "the page leaves the row of tabs free";
    EXPECT_EQ(about.Page(0), &about.m_dlgContact);
    EXPECT_EQ(about.m_nPageCount, 1);
    ClickIn(d, IDOK);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

SUITE_GUI_TEST_MAIN_PRIVATE("gx651_dialogs")
