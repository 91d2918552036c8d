// The shell's image button on a dialog's buttons, worked with the mouse as a
// person does: check mode, the image pairs by hover, transparency, links,
// the placement of image and text, and the setters' refusals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <string>
#include <vector>

#include "ImageButton.h"
#include "mfc/strings.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

using gx651::CImageButton;

namespace {

// Both buttons and the popup menu's commands end here: a chosen menu entry arrives as an ordinary
// command and is kept in m_chosen, so a test can see that the choice reached the owner. The value
// 0 means nothing was chosen.
class CButtonsDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { IDD = 9901, IDC_A = 1001, IDC_B = 1002, ID_ONE = 5001, ID_TWO = 5002 };
  CButtonsDlg() : CDialog(IDD) {}
  void OnOne() { m_chosen = ID_ONE; }
  void OnTwo() { m_chosen = ID_TWO; }
  // Tests that do not care about this click leave m_onA unset. Calling an empty std::function
  // throws, hence the check.
  void OnA() {
    if (m_onA) m_onA();
  }
  UINT m_chosen = 0;
  std::function<void()> m_onA;
  // IDC_A has a caption and IDC_B has none, which matters for the images: without text an image
  // sits in the middle of the face, so the tests that read a pixel at the centre use IDC_B. Both
  // buttons end at y 60 of 120, which leaves the lower half free as a place to park the mouse.
  void BuildLayout(CDialogLayout& l) override {
    l.caption = "buttons";
    l.absolute = true;
    l.size = CSize(320, 120);
    l.Place(CtlKind::Button, IDC_A, "甲", CRect(10, 10, 150, 60));
    l.Place(CtlKind::Button, IDC_B, "", CRect(170, 10, 310, 60));
  }
};

BEGIN_MESSAGE_MAP(CButtonsDlg, CDialog)
ON_COMMAND(CButtonsDlg::ID_ONE, OnOne)
ON_COMMAND(CButtonsDlg::ID_TWO, OnTwo)
ON_BN_CLICKED(CButtonsDlg::IDC_A, OnA)
END_MESSAGE_MAP()

// Runs the dialog; act works it while it is shown.
void WithButtons(const std::function<void(CButtonsDlg&)>& act) {
  CButtonsDlg dlg;
  // The hook has to be in place before DoModal, which does not return until the dialog ends. An
  // ASSERT that fails inside act leaves only act itself, so IDCANCEL is still returned and the
  // dialog closes instead of waiting for input.
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    suite_test::ShowForInput(d.m_hWnd);
    act(static_cast<CButtonsDlg&>(d));
    return static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
}

QImage Solid(QColor c, int size = 16) {
  QImage i(size, size, QImage::Format_ARGB32);
  i.fill(c);
  return i;
}

void Click(QPushButton* b) { suite_test::ClickThroughWindow(b, b->rect().center()); }

void MoveOnto(QPushButton* b, Qt::MouseButtons held = Qt::NoButton) {
  QWidget* top = b->window();
  const QPoint at = b->mapTo(top, b->rect().center());
  // This branch leaves the left button held, so the caller has to release it. The press at (2, 2)
  // is outside both buttons, which start at (10, 10).
  if (held & Qt::LeftButton) {
    // The press lands outside the button, then the mouse comes onto it.
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(top->windowHandle(), at);
    return;
  }
  QTest::mouseMove(top->windowHandle(), at);
  suite_test::Pump();
}

// Parks the mouse near the lower left corner of the window, below both buttons, and handles the
// resulting events before the caller looks at the hover state.
void MoveAway(QPushButton* b) {
  QWidget* top = b->window();
  QTest::mouseMove(top->windowHandle(), QPoint(2, top->height() - 2));
  suite_test::Pump();
}

// grab() renders the button anew in its present state, so the result does not depend on a paint
// event having reached the screen. The point is in the button's own coordinates.
QRgb PixelAt(QPushButton* b, QPoint p) { return b->grab().toImage().pixel(p); }

TEST(ImageButton, CheckModeTogglesWithEachClickAndShowsItsLitImageWhileChecked) {
  WithButtons([](CButtonsDlg& d) {
    CImageButton check, push;
    ASSERT_TRUE(check.SubclassDlgItem(CButtonsDlg::IDC_A, &d, true));
    ASSERT_TRUE(push.SubclassDlgItem(CButtonsDlg::IDC_B, &d));
    check.SetBitmapPair(Solid(Qt::red), QColor(), Solid(Qt::blue), QColor());
    // Index 0 is the first image of the pair, the lit one, and index 1 the second. Unchecked and
    // without the mouse the second one shows.
    EXPECT_EQ(check.ShownImage(), 1);
    std::vector<int> states;
    // An odd number of clicks, so that the button ends up checked, as the image test after the
    // loop needs.
    for (int i = 0; i < 3; ++i) {
      Click(check.Button());
      states.push_back(check.GetCheck());
    }
    EXPECT_EQ(states, (std::vector<int>{1, 0, 1}));
    // With the mouse still on the button a lit image could come from the hover as well; away from
    // it only the check state explains it.
    MoveAway(check.Button());
    EXPECT_EQ(check.ShownImage(), 0) << "checked shows the lit image without the mouse";
    // Only the two set states check it; any other value clears it.
    for (int value : {0, 1, 2, 3, -1}) {
      check.SetCheck(value);
      EXPECT_EQ(check.GetCheck(), value == 1 || value == 2 ? 1 : 0) << value;
    }
    // A push button has no check state to set.
    push.SetCheck(1);
    // The click is there to show that a push button does not toggle either, besides ignoring
    // SetCheck.
    Click(push.Button());
    EXPECT_EQ(push.GetCheck(), 0);
    EXPECT_FALSE(push.IsCheckMode());
  });
}

TEST(ImageButton, ImagePairFollowsTheHoverOfAFlatButtonOnly) {
  WithButtons([](CButtonsDlg& d) {
    CImageButton a;
    ASSERT_TRUE(a.SubclassDlgItem(CButtonsDlg::IDC_B, &d));
    QImage lit = Solid(QColor(200, 40, 40));
    // kGrayCopy derives the second image from the first, so one icon fills the pair. A result of 0
    // means the setter accepted it.
    ASSERT_EQ(a.SetIconPair(QIcon(QPixmap::fromImage(lit)), CImageButton::kGrayCopy), 0);
    QPushButton* b = a.Button();
    const QPoint centre = b->rect().center();
    MoveAway(b);
    EXPECT_EQ(a.ShownImage(), 1);
    // The weighted sum is 59.8 + 23.48 + 4.56 = 87.84, so cutting off gives 87 where rounding
    // would give 88.
    const QRgb gray = PixelAt(b, centre);
    EXPECT_EQ(qRed(gray), 87);  // 0.299·200 + 0.587·40 + 0.114·40, truncated
    EXPECT_EQ(qGreen(gray), 87);
    MoveOnto(b);
    EXPECT_TRUE(a.IsHovered());
    EXPECT_EQ(a.ShownImage(), 0);
    EXPECT_EQ(PixelAt(b, centre), QColor(200, 40, 40).rgb());
    MoveAway(b);
    EXPECT_FALSE(a.IsHovered());
    // Not flat: no hover.
    a.SetFlat(false);
    MoveOnto(b);
    EXPECT_FALSE(a.IsHovered());
    MoveAway(b);
    // A press that began outside does not light the button it is dragged onto.
    a.SetFlat(true);
    MoveOnto(b, Qt::LeftButton);
    EXPECT_FALSE(a.IsHovered());
    // Ends the press begun in MoveOnto; otherwise the later mouse moves would still belong to a
    // drag.
    QTest::mouseRelease(b->window()->windowHandle(), Qt::LeftButton, {}, b->mapTo(b->window(), centre));
    // A single image shows in every state.
    a.SetBitmapPair(Solid(Qt::green), QColor());
    // With a pair this position showed index 1; with one image it has to stay at index 0.
    MoveAway(b);
    EXPECT_EQ(a.ShownImage(), 0);
  });
}

TEST(ImageButton, TheTransparentColourLeavesTheFaceShowing) {
  WithButtons([](CButtonsDlg& d) {
    CImageButton a;
    ASSERT_TRUE(a.SubclassDlgItem(CButtonsDlg::IDC_B, &d));
    // The face colour differs from both colours of the image, so a pixel tells whether face, key
    // colour or image was drawn. kBackOut is the colour without hover, hence the mouse is moved
    // away before the pixels are read.
    a.SetColor(CImageButton::kBackOut, QColor(10, 200, 10));
    QImage image = Solid(Qt::magenta, 20);
    // A blue square from 6 to 13 in a magenta field of 20 by 20: the point (1, 1) read below lies
    // in the field, and (10, 10) in the square.
    for (int y = 6; y < 14; ++y)
      for (int x = 6; x < 14; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
    a.SetBitmapPair(image, Qt::magenta);
    MoveAway(a.Button());
    // The image is centred (no text): its corner is see-through, its middle drawn.
    QRect text;
    const QRect at = CImageButton::PlaceImage(a.Button()->rect(), 20, 20, 0, false, false, text);
    EXPECT_EQ(PixelAt(a.Button(), at.topLeft() + QPoint(1, 1)), qRgb(10, 200, 10));
    EXPECT_EQ(PixelAt(a.Button(), at.topLeft() + QPoint(10, 10)), qRgb(0, 0, 255));
  });
}

TEST(ImageButton, ALinkIsOpenedOnClickButNeverByACheckButton) {
  WithButtons([](CButtonsDlg& d) {
    CImageButton link, check;
    ASSERT_TRUE(link.SubclassDlgItem(CButtonsDlg::IDC_A, &d));
    ASSERT_TRUE(check.SubclassDlgItem(CButtonsDlg::IDC_B, &d, true));
    // Both buttons report into the same list, so its single entry after two clicks also proves
    // that the check button stayed silent.
    std::vector<std::string> opened;
    for (CImageButton* b : {&link, &check}) {
      b->m_openLink = [&](const CString& s) {
        opened.push_back(s.GetString());
        return true;
      };
      // The text is 24 + 300 = 324 characters long, of which the opener gets 259.
      b->SetLink(("https://example.invalid/" + std::string(300, 'a')).c_str());
    }
    Click(link.Button());
    // Having a link does not take the click away from the check state: it still toggles to 1.
    Click(check.Button());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].size(), 259u);
    EXPECT_EQ(check.GetCheck(), 1);
  });
}

TEST(ImageButton, APopupMenuDropsDownUnderTheButtonAndItsChoiceReachesTheOwner) {
  WithButtons([](CButtonsDlg& d) {
    CImageButton a;
    ASSERT_TRUE(a.SubclassDlgItem(CButtonsDlg::IDC_A, &d));
    std::vector<std::string> opened;
    a.m_openLink = [&](const CString& s) {
      opened.push_back(s.GetString());
      return true;
    };
    a.SetLink("https://example.invalid/");
    auto menu = std::make_unique<CMenu>();
    menu->LoadMenu({{"", {{"一", CButtonsDlg::ID_ONE}, {"二", CButtonsDlg::ID_TWO}}}});
    ASSERT_EQ(a.SetPopupMenu(std::move(menu), &d), 0);
    bool pressedWhileOpen = false;
    QPoint menuAt;
    std::vector<std::string> entries;
    // The timer is started before the click because the open menu has to be worked from within the
    // event loop. If no popup came up, the callback just returns and the empty entries fail the
    // test below.
    QTimer::singleShot(50, [&] {
      auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!m) return;
      // The pressed look and the position exist only while the menu is open, so they are recorded
      // here and compared later.
      pressedWhileOpen = a.IsMenuShown();
      menuAt = m->pos();
      for (QAction* act : m->actions()) entries.push_back(act->text().toStdString());
      QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(m->actions().at(1)).center());
    });
    Click(a.Button());
    suite_test::Pump(50);
    EXPECT_EQ(entries, (std::vector<std::string>{"一", "二"}));
    EXPECT_TRUE(pressedWhileOpen) << "drawn pressed while the menu is open";
    EXPECT_FALSE(a.IsMenuShown());
    // QRect's bottomLeft lies on the last pixel row, at height - 1, so the menu starts on that row
    // and not one below it.
    EXPECT_EQ(menuAt, a.Button()->mapToGlobal(a.Button()->rect().bottomLeft()));
    EXPECT_EQ(d.m_chosen, CButtonsDlg::ID_TWO);
    EXPECT_TRUE(opened.empty()) << "the menu, not the link";
    // The refused menu also removes the one set before: the next click opens the link, which it
    // did not do while a menu was there.
    EXPECT_EQ(a.SetPopupMenu(std::make_unique<CMenu>(), &d), 1) << "a menu without a popup";
    Click(a.Button());
    EXPECT_EQ(opened.size(), 1u) << "without a menu the link opens again";
  });
}

TEST(ImageButton, ImagePlacementLeavesTheTextItsRoom) {
  const QRect r(0, 0, 100, 40);
  // Worked on the face of 100 by 40 with an image of 16 by 16. Align 0 with text puts the image 3
  // from the left and at (40 - 16) / 2 = 12 from the top, and the text takes what is left from 3 +
  // 16 = 19 on. Align 2 mirrors this: 100 - 16 - 3 = 81. Align 1 puts the image at the top, but
  // its text starts at 16, not 19. Align 2 without text is centred across and stands at y 0.
  // Pressed moves the image by (1, 1) and leaves the text rectangle alone.
  struct Case {
    int align;
    bool text, pressed;
    QRect image, textRect;
  } cases[] = {
      {0, true, false, QRect(3, 12, 16, 16), QRect(19, 0, 81, 40)},
      {0, false, false, QRect(42, 12, 16, 16), r},
      {1, true, false, QRect(42, 3, 16, 16), QRect(0, 16, 100, 24)},
      {1, false, false, QRect(42, 12, 16, 16), r},
      {2, true, false, QRect(81, 12, 16, 16), QRect(3, 0, 78, 40)},
      {2, false, false, QRect(42, 0, 16, 16), r},
      {0, true, true, QRect(4, 13, 16, 16), QRect(19, 0, 81, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.align << " " << c.text << " " << c.pressed);
    QRect text;
    EXPECT_EQ(CImageButton::PlaceImage(r, 16, 16, c.align, c.text, c.pressed, text), c.image);
    EXPECT_EQ(text, c.textRect);
  }
}

TEST(ImageButton, SettersRefuseWhatIsOutOfRange) {
  WithButtons([](CButtonsDlg& d) {
    CImageButton a;
    ASSERT_TRUE(a.SubclassDlgItem(CButtonsDlg::IDC_A, &d));
    // Each kind of refusal has its own code: 3 for the colour index, 4 for the alignment, 5 for
    // the shift and 1 for a null icon.
    EXPECT_EQ(a.SetColor(6, Qt::red), 3);
    EXPECT_EQ(a.SetImageAlign(3), 4);
    EXPECT_EQ(a.ShiftColor(0, 300), 5);
    EXPECT_EQ(a.SetIconPair(QIcon()), 1);
    // The refused icon left nothing behind: -1 stands for no image at all.
    EXPECT_EQ(a.ShownImage(), -1);
    a.SetColor(2, QColor(240, 240, 240));
    // 240 + 30 = 270 does not fit a channel, so each one stops at 255 instead of wrapping round.
    EXPECT_EQ(a.ShiftColor(2, 30), 0);
    QColor c;
    a.GetColor(2, c);
    EXPECT_EQ(c, QColor(255, 255, 255));
    a.SetTipText("说明");
    EXPECT_EQ(a.Button()->toolTip().toStdString(), "说明");
    a.ActivateTip(false);
    EXPECT_TRUE(a.Button()->toolTip().isEmpty());
    a.SetTipText(nullptr);
    CImageButton none;
    EXPECT_FALSE(none.SubclassDlgItem(4711, &d));
  });
}

// A tip by string id takes the program's text; an id without text keeps the
// tip the button had, and the activation flag goes with the text.
TEST(ImageButton, ATipFromTheStringTableReplacesTheTipOnlyWithText) {
  // The strings go in before the dialog is run: one with text, one empty. The id 61299 used below
  // is not set here, which gives the third case.
  AfxSetStringResource(61201, "选择路径");
  AfxSetStringResource(61202, "");
  WithButtons([](CButtonsDlg& d) {
    CImageButton a;
    ASSERT_TRUE(a.SubclassDlgItem(CButtonsDlg::IDC_A, &d));
    a.SetTipText("关闭");
    a.SetTipFromResource(61202);
    EXPECT_EQ(a.Button()->toolTip().toStdString(), "关闭") << "an empty string";
    a.SetTipFromResource(61299);
    EXPECT_EQ(a.Button()->toolTip().toStdString(), "关闭") << "no string under the id";
    a.SetTipFromResource(61201);
    EXPECT_EQ(a.Button()->toolTip().toStdString(), "选择路径");
    // The flag only hides the tip. Its text is kept, which is why ActivateTip(true) can bring it
    // back without a new string.
    a.SetTipFromResource(61201, false);
    EXPECT_TRUE(a.Button()->toolTip().isEmpty());
    a.ActivateTip(true);
    EXPECT_EQ(a.Button()->toolTip().toStdString(), "选择路径");
  });
}

// The dialog hands its default to another button: both buttons follow, and a
// button that is not flat frames itself in black while it is the default.
TEST(ImageButton, TheDefaultLookFollowsTheDialogsDefaultButton) {
  WithButtons([](CButtonsDlg& d) {
    CImageButton a, b;
    ASSERT_TRUE(a.SubclassDlgItem(CButtonsDlg::IDC_A, &d));
    ASSERT_TRUE(b.SubclassDlgItem(CButtonsDlg::IDC_B, &d));
    a.SetFlat(false);
    b.SetFlat(false);
    d.GetDlgItem(CButtonsDlg::IDC_A)->SetFocus();
    suite_test::Pump();
    // A point on the outermost pixel column at half height, where the default frame runs, clear of
    // the corners.
    const QPoint edge(0, b.Button()->height() / 2);
    d.SetDefID(CButtonsDlg::IDC_B);
    suite_test::Pump();
    EXPECT_TRUE(b.IsDefault());
    EXPECT_FALSE(a.IsDefault());
    EXPECT_EQ(PixelAt(b.Button(), edge), qRgb(0, 0, 0));
    d.SetDefID(CButtonsDlg::IDC_A);
    suite_test::Pump();
    EXPECT_FALSE(b.IsDefault());
    EXPECT_TRUE(a.IsDefault());
    EXPECT_NE(PixelAt(b.Button(), edge), qRgb(0, 0, 0));
  });
}

TEST(ImageButton, GrayCopyKeepsBlackAndTheAlpha) {
  QImage i(2, 1, QImage::Format_ARGB32);
  i.setPixel(0, 0, qRgba(0, 0, 0, 255));
  // 29.9 + 88.05 + 22.8 = 140.75, cut off to 140. The format is not premultiplied, so the colour
  // is stored unscaled beside the alpha of 128.
  i.setPixel(1, 0, qRgba(100, 150, 200, 128));
  const QImage g = CImageButton::GrayCopy(i);
  EXPECT_EQ(g.pixel(0, 0), qRgba(0, 0, 0, 255));
  EXPECT_EQ(qRed(g.pixel(1, 0)), 140);
  EXPECT_EQ(qBlue(g.pixel(1, 0)), 140);
  EXPECT_EQ(qAlpha(g.pixel(1, 0)), 128);
}

}  // namespace

// The dialog answering a check button's click reads the state the click gave.
TEST(ImageButton, TheDialogsClickHandlerReadsTheNewCheckState) {
  WithButtons([](CButtonsDlg& d) {
    CImageButton check;
    ASSERT_TRUE(check.SubclassDlgItem(CButtonsDlg::IDC_A, &d, true));
    std::vector<int> seen;
    // The handler refers to locals of this function, so it is good only for clicks made before the
    // function returns.
    d.m_onA = [&] { seen.push_back(check.GetCheck()); };
    Click(check.Button());
    Click(check.Button());
    // A click made by the dialog, without the mouse, toggles the state as well and gives the third
    // entry.
    d.ClickButton(CButtonsDlg::IDC_A);
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    check.SetCheck(0);
    EXPECT_EQ(check.GetCheck(), 0);
    Click(check.Button());
    EXPECT_EQ(check.GetCheck(), 1) << "a set state is where the next click starts";
  });
}

// Turning the flat look off leaves a hover as it is; only flat mode tracks a new one.
TEST(ImageButton, TurningFlatOffKeepsTheHover) {
  WithButtons([](CButtonsDlg& d) {
    CImageButton a;
    ASSERT_TRUE(a.SubclassDlgItem(CButtonsDlg::IDC_B, &d));
    // SetFlat is not called before this, so the hover here also shows that a button starts out
    // flat.
    MoveOnto(a.Button());
    ASSERT_TRUE(a.IsHovered());
    a.SetFlat(false);
    EXPECT_TRUE(a.IsHovered());
  });
}

// A disabled button's icon is always drawn gray; a bitmap only while the gray
// look for disabled images is on.
TEST(ImageButton, DisabledIconsAreAlwaysGrayAndBitmapsByTheSetting) {
  struct Case {
    bool icon;
    int grayDisabled;
    bool drawnAsIs;
  };
  for (const Case c : {Case{true, 0, false}, Case{true, 1, false}, Case{false, 0, true}, Case{false, 1, false}}) {
    // Each case runs a dialog of its own, so no disabled state or setting carries over from the
    // case before.
    WithButtons([&](CButtonsDlg& d) {
      CImageButton a;
      ASSERT_TRUE(a.SubclassDlgItem(CButtonsDlg::IDC_B, &d));
      a.m_bGrayDisabled = c.grayDisabled;
      const QImage lit = Solid(QColor(200, 40, 40));
      // Only one image is given, so any gray seen comes from the disabled look and not from the
      // second image of a pair.
      if (c.icon) a.SetIconPair(QIcon(QPixmap::fromImage(lit)));
      else a.SetBitmapPair(lit, QColor());
      a.Button()->setEnabled(false);
      suite_test::Pump();
      // Drawn gray, this pixel would be 87 in each channel, so an exact match means the image was
      // left as it is.
      const bool asIs = PixelAt(a.Button(), a.Button()->rect().center()) == QColor(200, 40, 40).rgb();
      EXPECT_EQ(asIs, c.drawnAsIs) << (c.icon ? "icon" : "bitmap") << " gray " << c.grayDisabled;
    });
  }
}

namespace {
// Replaces the background step alone; the rest of the drawing stays with CImageButton. The
// rectangle is passed on as origin and size because CRect's right and bottom lie one past the last
// pixel, while QRect's own lie on it.
class CMagentaFace : public CImageButton {
 protected:
  void OnDrawBackground(CDC* dc, const CRect& r) override {
    dc->GetPainter()->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), Qt::magenta);
  }
};
}  // namespace

// A button of its own look paints its face through the background operation.
TEST(ImageButton, ADerivedButtonPaintsItsOwnFace) {
  WithButtons([](CButtonsDlg& d) {
    CMagentaFace a;
    ASSERT_TRUE(a.SubclassDlgItem(CButtonsDlg::IDC_B, &d));
    MoveAway(a.Button());
    // The button has neither caption nor image, so nothing covers the face at this point, and x 5
    // keeps clear of the edge.
    EXPECT_EQ(PixelAt(a.Button(), QPoint(5, a.Button()->height() / 2)), QColor(Qt::magenta).rgb());
  });
}

SUITE_GUI_TEST_MAIN()
