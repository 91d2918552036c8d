// The coefficient dialogs as the user meets them: each reference dialog shows
// its picture, the roughness list shows the table of the material chosen, and
// the trash-rack dialog edits its part, recomputes the coefficient on OK only
// and tells the window that owns its parent about every change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <string>
#include <vector>

#include "canalaides/coefficientpictures.h"
#include "canalaides/gui/coefficientdlgs.h"
#include "drawkit3d/base_sgt.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"
#include "suite/window_test.h"

namespace {

std::vector<std::string> Texts(const DXF* d) {
  std::vector<std::string> out;
  for (const DxfEntity* e = d ? d->m_pHead : nullptr; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.push_back(static_cast<const DxfText*>(e)->m_strText.GetString());
  return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  for (const std::string& s : texts)
    if (s == t) return true;
  return false;
}

class CoefficientDlgs : public ::testing::Test {};

// A window with one child standing for the page a dialog is opened from; it
// keeps the notices that reach it.
class NoticeWindow : public CDialog {
 public:
  enum { IDC_PAGE = 100 };
  void BuildLayout(CDialogLayout& l) override {
    l.caption = "window";
    l.absolute = true;
    l.size = CSize(300, 200);
    l.Place(CtlKind::Frame, IDC_PAGE, "", CRect(10, 10, 290, 190));
  }
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    if (message == 0x1601 || message == 0x1610) notices.push_back({message, wp, lp});
    return CDialog::WindowProc(message, wp, lp);
  }
  struct Notice {
    UINT message;
    WPARAM wp;
    LPARAM lp;
    bool operator==(const Notice&) const = default;
  };
  std::vector<Notice> notices;
};

// The picture frame is filled by the view showing the dialog's drawing.
void ExpectShown(CDialog& d, const CDxfWnd& view, const DXF* picture) {
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(view.m_pDxf, picture);
  ASSERT_NE(view.m_hWnd, nullptr);
  EXPECT_TRUE(view.m_hWnd->isVisible());
  EXPECT_GT(view.m_hWnd->width(), 200);
  EXPECT_TRUE(suite_test::ClippedControls(d.m_hWnd).empty()) << suite_test::ClippedControls(d.m_hWnd).front();
}

TEST_F(CoefficientDlgs, EachReferenceDialogShowsItsPictureAndIsClosedByTheUser) {
  struct Case {
    const char* caption;
    int picture;
    std::vector<std::string> texts;
    CRect frame;  // where the picture stands
  } cases[] = {
      {"进口局部阻力系数", 2036, {"进口直角(锐缘)", "0.50", "0.5+0.3sinβ+0.2sin²β"}, CDialogLayout::Dlu(7, 7, 220, 161)},
      // its table's frame reaches past the dialog: it ends at the dialog's edges
      {"出水口局部阻力系数", 2037, {"流入水池或水库(淹没出流)", "(1-A/A2)²"}, CDialogLayout::Dlu(7, 7, 201, 147)},
      {"粗糙系数n值", 231, {"新铸铁管", "0.012~0.013"}, CDialogLayout::Dlu(3, 3, 283, 276)},
      {"水的动力粘滞系数和运动粘滞系数", 2038, {"20", "1.002", "1.004"}, CDialogLayout::Dlu(7, 7, 257, 225)},
  };
  CDlgJinShuiKou inlet;
  CDlgChuShuiKou outlet;
  CDlgN n;
  CDlgWaterMuNu viscosity;
  CCoefficientPictureDlg* dialogs[] = {&inlet, &outlet, &n, &viscosity};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(cases[k].caption);
    CCoefficientPictureDlg& dlg = *dialogs[k];
    bool seen = false;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      seen = true;
      suite_test::ShowForInput(d.m_hWnd);
      EXPECT_EQ(d.m_hWnd->windowTitle().toStdString(), cases[k].caption);
      EXPECT_EQ(dlg.PictureId(), cases[k].picture);
      ExpectShown(d, dlg.m_view, dlg.Picture());
      const QPoint at = dlg.m_view.m_hWnd->mapTo(d.m_hWnd, QPoint(0, 0));
      const QSize size = dlg.m_view.m_hWnd->size();
      EXPECT_EQ(CRect(at.x(), at.y(), at.x() + size.width(), at.y() + size.height()), cases[k].frame);
      for (const std::string& t : cases[k].texts) EXPECT_TRUE(Has(Texts(dlg.Picture()), t)) << t;
      // Nothing to confirm: no button, the user closes the window.
      EXPECT_TRUE(d.m_hWnd->findChildren<QPushButton*>().isEmpty());
      suite_test::SaveShot(d.m_hWnd, "canalaides_reference_" + std::to_string(cases[k].picture));
      QTest::keyClick(d.m_hWnd->windowHandle(), Qt::Key_Escape);
      suite_test::Pump();
      return d.IsEnded() ? d.GetModalResult() : -1;
    });
    EXPECT_EQ(dlg.DoModal(), static_cast<INT_PTR>(IDCANCEL));
    EXPECT_TRUE(seen);
  }
}

TEST_F(CoefficientDlgs, RoughnessHeightsShowTheTableOfTheMaterialChosen) {
  CDlgK dlg;
  std::vector<int> pictures;
  std::vector<std::string> heads;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    QWindow* win = suite_test::ShowForInput(d.m_hWnd);
    EXPECT_EQ(d.m_hWnd->windowTitle().toStdString(), "各种材料的等值粗糙高度K");
    // It opens on the first material and its picture.
    EXPECT_EQ(dlg.m_comK.GetCurSel(), 0);
    EXPECT_EQ(dlg.PictureId(), 2032);
    ExpectShown(d, dlg.m_bmp, dlg.Picture());
    EXPECT_FALSE(dlg.m_bmp.IsWindowEnabled());
    // The source of the tables stands above the picture, inside the group.
    QLabel* source = nullptr;
    for (QLabel* l : d.m_hWnd->findChildren<QLabel*>())
      if (l->text() == QString::fromUtf8("《水工设计手册》第一卷“基础理论”")) source = l;
    EXPECT_NE(source, nullptr);
    if (source) {
      const CRect sourceAt = CDialogLayout::Dlu(52, 32, 0, 0);
      EXPECT_EQ(source->geometry().topLeft(), QPoint(sourceAt.left, sourceAt.top));
      EXPECT_LT(source->geometry().bottom(), dlg.m_bmp.m_hWnd->mapTo(d.m_hWnd, QPoint(0, 0)).y());
    }
    suite_test::SaveShot(d.m_hWnd, "canalaides_roughness_height");
    // The last material by the keys, as the user picks from the closed list.
    auto* combo = qobject_cast<QComboBox*>(dlg.m_comK.m_hWnd);
    EXPECT_NE(combo, nullptr);
    suite_test::ClickThroughWindow(dlg.m_bmp.m_hWnd, QPoint(5, 5));  // the picture takes no click
    EXPECT_EQ(dlg.PictureId(), 2032);
    dlg.m_comK.SetFocus();
    QTest::keyClick(win, Qt::Key_End);
    suite_test::Pump();
    EXPECT_EQ(dlg.m_comK.GetCurSel(), 9);
    EXPECT_EQ(dlg.PictureId(), 2021);
    EXPECT_EQ(dlg.m_bmp.m_pDxf, dlg.Picture());
    // Every material has its own table, headed by its name.
    for (int k = 0; k < kRoughnessMaterialCount; ++k) {
      dlg.m_comK.UserSelect(k);
      pictures.push_back(dlg.PictureId());
      const std::vector<std::string> texts = Texts(dlg.Picture());
      heads.push_back(texts.empty() ? "" : texts.front());
      EXPECT_TRUE(Has(texts, "K(mm)")) << k;
      EXPECT_EQ(dlg.m_bmp.m_pDxf, dlg.Picture());
    }
    return IDCANCEL;
  });
  dlg.DoModal();
  EXPECT_EQ(pictures, (std::vector<int>{2032, 2033, 2034, 2035, 2025, 2026, 2027, 2028, 2029, 2021}));
  for (int k = 0; k < kRoughnessMaterialCount; ++k) EXPECT_EQ(heads[static_cast<size_t>(k)], kRoughnessMaterials[k].name);
}

// The trash rack's table cell (hang, 2), clicked and typed into through the window.
void TypeIntoRow(CDlgLanWuShan& dlg, int hang, const std::string& text) {
  const CRect rc = dlg.m_tab.GetHangLieRect(hang, 2);
  suite_test::ClickThroughWindow(dlg.m_tab.m_hWnd, QPoint(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2));
  ASSERT_TRUE(dlg.m_tab.IsEditing()) << "the click on row " << hang << " opened no editor";
  QWindow* win = dlg.m_hWnd->windowHandle();
  QTest::keyClick(win, Qt::Key_A, Qt::ControlModifier);
  suite_test::TypeThroughWindow(win, text);
}

void ClickButtonThroughWindow(CDialog& d, UINT id) {
  CWnd* b = d.GetDlgItem(static_cast<int>(id));
  ASSERT_NE(b, nullptr);
  suite_test::ClickThroughWindow(b->m_hWnd, b->m_hWnd->rect().center());
}

TEST_F(CoefficientDlgs, TrashRackRecomputesOnOkTellsTheWindowAndLeavesTheCoefficientOnCancel) {
  NoticeWindow window;
  ASSERT_TRUE(window.Create(0u, nullptr));
  CWnd* page = window.GetDlgItem(NoticeWindow::IDC_PAGE);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetParent(), &window);
  const auto before = GetTableBitmapLookup();

  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    CLanWuShan part;
    part.m_fXi = 0.5f;
    window.notices.clear();
    CDlgLanWuShan dlg(page);
    dlg.m_pLanWuShan = &part;
    std::vector<std::string> labels;
    suite_test::BoxRecorder boxes;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      suite_test::ShowForInput(d.m_hWnd);
      EXPECT_EQ(d.m_hWnd->windowTitle().toStdString(), "拦污栅");
      for (int hang = 1; hang <= dlg.m_tab.GetHangNum(); ++hang) labels.push_back(dlg.m_tab.GetHangLieString(hang, 1).GetString());
      EXPECT_FLOAT_EQ(dlg.m_tab.m_fXi, 0.5f) << "the coefficient as the table found it";
      ExpectShown(d, dlg.m_view, dlg.Picture());
      // The seven bar shapes are there as pictures while the dialog is.
      for (int id : kTrashRackShapePictures) {
        const CString file = TableBitmapFile(id);
        EXPECT_FALSE(QImage(QString::fromUtf8(file.GetString())).isNull()) << id;
      }
      if (ok) suite_test::SaveShot(d.m_hWnd, "canalaides_trash_rack");
      TypeIntoRow(dlg, 3, "0.5");
      const size_t told = window.notices.size();
      TypeIntoRow(dlg, 4, "181");  // beyond 0 to 180: refused, and nobody is told
      EXPECT_EQ(window.notices.size(), told);
      EXPECT_FALSE(boxes.texts.empty());
      ClickButtonThroughWindow(d, ok ? IDOK : IDCANCEL);
      return d.IsEnded() ? d.GetModalResult() : -1;
    });
    EXPECT_EQ(dlg.DoModal(), static_cast<INT_PTR>(ok ? IDOK : IDCANCEL));
    EXPECT_EQ(labels, (std::vector<std::string>{"栅条形状", "栅条宽度s(m)", "栅条间距b(m)", "拦污栅与水平面夹角α(度)"}));
    // The change reached the window the page belongs to: sketch, then tables.
    EXPECT_EQ(window.notices, (std::vector<NoticeWindow::Notice>{{0x1610, 0, 0}, {0x1601, 0, 0}}));
    EXPECT_FLOAT_EQ(part.m_fB, 0.5f);
    EXPECT_FLOAT_EQ(part.m_fAlpha, 30.0f);
    // Kirschmer on the edited spacing: 2.42 (0.2 / 0.5)^(4/3) sin 30°.
    const double xi = 2.42 * std::pow(0.2 / 0.5, 4.0 / 3.0) * 0.5;
    if (ok) EXPECT_NEAR(part.m_fXi, xi, 1e-4);
    else EXPECT_FLOAT_EQ(part.m_fXi, 0.5f);
  }
  // The host's pictures come back when the dialog goes.
  EXPECT_EQ(static_cast<bool>(GetTableBitmapLookup()), static_cast<bool>(before));
  EXPECT_TRUE(TableBitmapFile(kTrashRackShapePictures[0]).IsEmpty());
  window.DestroyWindow();
}

// Without a parent (as the program's reference buttons open them) the notices go nowhere.
TEST_F(CoefficientDlgs, TrashRackWithoutAParentStillEdits) {
  CLanWuShan part;
  CDlgLanWuShan dlg;
  dlg.m_pLanWuShan = &part;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    suite_test::ShowForInput(d.m_hWnd);
    TypeIntoRow(dlg, 2, "0.1");
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), static_cast<INT_PTR>(IDOK));
  EXPECT_NEAR(part.m_fXi, 2.42 * std::pow(0.1 / 0.3, 4.0 / 3.0) * 0.5, 1e-4);
}

// Each number cell keeps its limits: a value beyond them is refused with a
// message and the part keeps its value; one within them is taken.
TEST_F(CoefficientDlgs, TrashRackCellsKeepTheirLimits) {
  struct Case {
    int hang;
    const char* typed;
    float CLanWuShan::*field;
    float after;  // the part's value once the entry is done
    bool refused;
  } cases[] = {
      {2, "0.0005", &CLanWuShan::m_fS, 0.2f, true}, {2, "0.001", &CLanWuShan::m_fS, 0.001f, false},
      {3, "0", &CLanWuShan::m_fB, 0.3f, true},      {3, "1000000", &CLanWuShan::m_fB, 1000000.0f, false},
      {4, "-1", &CLanWuShan::m_fAlpha, 30.0f, true}, {4, "181", &CLanWuShan::m_fAlpha, 30.0f, true},
      {4, "180", &CLanWuShan::m_fAlpha, 180.0f, false}, {4, "0", &CLanWuShan::m_fAlpha, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hang) + " " + c.typed);
    CLanWuShan part;
    CDlgLanWuShan dlg;
    dlg.m_pLanWuShan = &part;
    suite_test::BoxRecorder boxes;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      suite_test::ShowForInput(d.m_hWnd);
      TypeIntoRow(dlg, c.hang, c.typed);
      EXPECT_EQ(boxes.texts.empty(), !c.refused);
      d.ClickButton(IDCANCEL);
      return d.GetModalResult();
    });
    dlg.DoModal();
    EXPECT_FLOAT_EQ(part.*c.field, c.after);
  }
}

}  // namespace

SUITE_GUI_TEST_MAIN()
