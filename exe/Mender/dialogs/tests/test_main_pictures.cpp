// The picture under the sketch of the repair dialog, which explains the page
// in front, and the dialog's out-of-sight file and result buttons.
#include <gtest/gtest.h>

#include <QIcon>
#include <QPushButton>
#include <QTabBar>
#include <set>
#include <string>
#include <vector>

#include "dialogs/RepairMainDlg.h"
#include "dialogs/RepairPictures.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

// Draws the picture into a canvas in memory and walks its linked list of entities. The type is
// tested before the cast, since static_cast does not check it. A label drawn twice counts once in
// the set.
std::set<std::string> Texts(int id) {
  CBase_SGT d;
  EXPECT_TRUE(repair_pictures::DrawPicture(id, d)) << id;
  std::set<std::string> out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.insert(static_cast<DxfText*>(e)->m_strText.GetString());
  return out;
}

// Page 0 has picture 196, pages 1 to 5 have 202 to 206. The names are labels that must be present;
// a picture may hold further ones.
TEST(MenderPictures, EachPageHasAPictureNamingWhatItsTablesEnter) {
  struct Case {
    int page, id;
    std::vector<std::string> names;
  } cases[] = {
      {0, 196, {"坡面线", "滑面线", "水面线", "抗滑桩", "反压码", "刷方", "推力"}},
      {1, 202, {"滑面线", "水面线", "O", "1", "4", "水平投影长", "竖向投影长", "仰角", "水面线起始点"}},
      {2, 203, {"坡面线", "O", "1", "3", "X0", "X分量", "Y分量", "距离", "附加荷载"}},
      {3, 204, {"滑面线", "抗滑桩", "q1", "q2", "桩长", "嵌入深度", "X", "排距"}},
      {4, 205, {"反压码", "H", "1:n", "X0"}},
      {5, 206, {"刷方线", "Y", "1", "2"}},
  };
  // A set of label sets: two pages with the same labels would fall together and leave fewer than
  // six.
  std::set<std::set<std::string>> distinct;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(repair_pictures::PictureOfPage(c.page), c.id);
    const std::set<std::string> texts = Texts(c.id);
    for (const std::string& n : c.names) EXPECT_TRUE(texts.count(n)) << n;
    distinct.insert(texts);
    const QImage image = repair_pictures::PictureImage(c.id, QSize(352, 158));
    ASSERT_FALSE(image.isNull());
    // Saved for a person to look at; the test does not depend on the result of saving.
    image.save(QString::fromStdString((suite_test::ShotFolder() / ("mender_page_picture_" + std::to_string(c.id) + ".png")).string()));
  }
  EXPECT_EQ(distinct.size(), 6u);
  // There are pages 0 to 5, so 6 tests the fallback to the picture of page 0. Likewise 207 is an
  // id without a picture, which must give a null image.
  EXPECT_EQ(repair_pictures::PictureOfPage(6), 196);
  EXPECT_TRUE(repair_pictures::PictureImage(207, QSize(10, 10)).isNull());
}

// Gives null both when the control is missing and when it is not a push button, so callers have to
// test the result.
QPushButton* PictureButton(CRepairMainDlg& d) {
  CWnd* w = d.GetDlgItem(CRepairMainDlg::IDC_PICTURE);
  return w ? qobject_cast<QPushButton*>(w->m_hWnd) : nullptr;
}

TEST(MenderMainDialog, ThePictureUnderTheSketchFollowsThePageInFront) {
  CRepairItem item;
  std::vector<int> pictures;
  std::set<qint64> icons;
  bool visible = false;
  suite_test::ModalScope hook([&](CDialog& dlg) -> int {
    auto* d = dynamic_cast<CRepairMainDlg*>(&dlg);
    // Every early return leaves visible false and the list of pictures short, so the checks after
    // the dialog fail if the hook does not get through.
    if (!d) return static_cast<int>(IDCANCEL);
    suite_test::ShowForInput(d->m_hWnd);
    QPushButton* button = PictureButton(*d);
    if (!button) return static_cast<int>(IDCANCEL);
    visible = button->isVisible();
    pictures.push_back(d->CurrentPicture());
    QTabBar* bar = d->m_hWnd->findChild<QTabBar*>();
    // Page 0 is in front at the start, so it is chosen last; that makes its 196 the result of a
    // real change of page. With the picture recorded before the loop this gives the first seven
    // expected ids.
    for (int page : {1, 2, 3, 4, 5, 0}) {
      suite_test::ChooseTab(bar, page);
      pictures.push_back(d->CurrentPicture());
      icons.insert(button->icon().pixmap(button->iconSize()).toImage().cacheKey());
      EXPECT_FALSE(button->icon().isNull()) << page;
    }
    suite_test::ChooseTab(bar, 3);
    suite_test::SaveShot(d->m_hWnd, "mender_main_dialog_pile_page_picture");
    // An edit that redraws the sketch keeps the page's picture.
    d->SendMessage(repair_grid::kDataChanged, 0, 0);
    pictures.push_back(d->CurrentPicture());
    d->ClickButton(CRepairMainDlg::IDC_RETURN);
    // Hands on the result that the click on the return button gave the dialog, instead of one made
    // up by the hook.
    return d->GetModalResult();
  });
  RunRepairMainDialog(item, "&MNDR_0001", nullptr);
  EXPECT_TRUE(visible);
  EXPECT_EQ(pictures, (std::vector<int>{196, 202, 203, 204, 205, 206, 196, 204}));
  EXPECT_EQ(icons.size(), 6u) << "each page its own image";
}

// The slope page shows every column of the slope list, "附加荷载数" too,
// without a bar to scroll to it; the force list beside it keeps its columns.
TEST(MenderMainDialog, TheSlopeListShowsAllItsHeadings) {
  CRepairItem item;
  item.m_nPoMianNum = 9;
  // Both flags start as true, the failing value, so the test cannot pass when the hook leaves
  // before it has measured.
  bool slopeBar = true, forceBar = true;
  int slopeNeed = 0, slopeWidth = 0;
  suite_test::ModalScope hook([&](CDialog& dlg) -> int {
    auto* d = dynamic_cast<CRepairMainDlg*>(&dlg);
    if (!d) return static_cast<int>(IDCANCEL);
    suite_test::ShowForInput(d->m_hWnd);
    suite_test::ChooseTab(d->m_hWnd->findChild<QTabBar*>(), 2);
    // Handles the pending events first, so that the page just brought to the front has its final
    // layout when the widths are read.
    suite_test::Pump();
    slopeBar = d->m_slopePage.m_gridSlope.HasHScroll();
    forceBar = d->m_slopePage.m_gridForce.HasHScroll();
    // The two widths serve the failure message, where they tell how much room is lacking.
    slopeNeed = d->m_slopePage.m_gridSlope.GetNeedWidth();
    slopeWidth = d->m_slopePage.m_gridSlope.m_hWnd->width();
    suite_test::SaveShot(d->m_hWnd, "mender_main_dialog_slope_page");
    d->ClickButton(CRepairMainDlg::IDC_RETURN);
    return d->GetModalResult();
  });
  RunRepairMainDialog(item, "&MNDR_0001", nullptr);
  EXPECT_FALSE(slopeBar) << slopeNeed << " px of columns in " << slopeWidth;
  EXPECT_FALSE(forceBar);
}

// The file and result commands have their buttons as well as their menu
// entries; the buttons are out of sight and do the same.
TEST(MenderMainDialog, TheHiddenFileButtonsDoWhatTheMenuDoes) {
  suite_test::TempDir work("mender_buttons");
  const CString oldWork = G_strWorkPath;
  // The work folder is a global, so it points to the temporary folder just for this run. It is put
  // back before the checks, as a failed ASSERT would leave the test early.
  G_strWorkPath = (work.Folder() + "/").c_str();
  CRepairItem item;
  item.m_strTitle = "按钮存盘";
  const std::string file = work.File("saved.MQ");
  bool hidden = true;
  suite_test::ModalScope hook([&](CDialog& dlg) -> int {
    // The save button opens a file dialog while the main dialog's hook is still running. The same
    // hook answers it with the path, so this case is handled before the main dialog's.
    if (auto* f = dynamic_cast<CFileDialog*>(&dlg)) {
      f->SetPathName(file.c_str());
      return static_cast<int>(IDOK);
    }
    auto* d = dynamic_cast<CRepairMainDlg*>(&dlg);
    if (!d) return static_cast<int>(IDCANCEL);
    for (UINT id : {CRepairMainDlg::IDC_READ, CRepairMainDlg::IDC_SAVE, CRepairMainDlg::IDC_SHOW_SKETCH,
                    CRepairMainDlg::IDC_SHOW_REPORT}) {
      CWnd* b = d->GetDlgItem(id);
      // Stays true just while every button so far exists and is invisible. The order matters: a
      // missing button ends the test of this expression before it is dereferenced.
      hidden = hidden && b && !b->IsWindowVisible();
    }
    // The click works although the button cannot be seen, since ClickButton addresses it by id and
    // not by a place in the window.
    d->ClickButton(CRepairMainDlg::IDC_SAVE);
    d->ClickButton(CRepairMainDlg::IDC_RETURN);
    return d->GetModalResult();
  });
  RunRepairMainDialog(item, "&MNDR_0001", nullptr);
  G_strWorkPath = oldWork;
  EXPECT_TRUE(hidden);
  CRepairItem read;
  // LoadData is given a writable pointer, so it gets a copy of the path and the const string stays
  // untouched.
  std::string p = file;
  ASSERT_TRUE(read.LoadData(p.data())) << "the button saved the item";
  // The file is read into a fresh item, so the title can only come from what was saved. Its
  // Chinese text also shows that the characters survive writing and reading.
  EXPECT_EQ(std::string(read.m_strTitle.GetString()), "按钮存盘");
}

}  // namespace

SUITE_GUI_TEST_MAIN()
