// The DXF unit dialog and the main dialog's DXF import, driven through their
// windows: the factor each unit gives, and lines taken from a drawing in mm.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "dialogs/DxfUnitDlg.h"
#include "dialogs/RepairMainDlg.h"
#include "dialogs/tests/repair_menu.h"
#include "drawkit3d/base_sgt.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

// Chooses list entry `index` of the unit dialog the way a person does: a click
// opens the list, the keys walk to the entry and Enter takes it.
void ChooseUnit(CDxfUnitDlg& dlg, int index) {
  // The keys go to the focused box, where each arrow moves the current entry by one. An ASSERT
  // leaves this helper but not the calling test, which goes on with the unit it then finds.
  auto* combo = qobject_cast<QComboBox*>(dlg.GetDlgItem(CDxfUnitDlg::IDC_UNIT)->m_hWnd);
  ASSERT_NE(combo, nullptr);
  combo->setFocus();
  // The start is read once because each key changes currentIndex. At most one of the loops runs:
  // from 0 to 2 sends two Down keys, from 3 to 2 a single Up.
  const int from = combo->currentIndex();
  for (int i = from; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
  for (int i = from; i > index; --i) QTest::keyClick(combo, Qt::Key_Up);
  ASSERT_EQ(combo->currentIndex(), index);
}

// Entries 0 to 3 stand for factor 1, 0.001, 0.01 and a typed one. The last case picks the typed
// entry and then entry 2, to show that the factor box is locked again and the fixed factor
// returns.
TEST(MenderDxfUnitDialog, EachUnitGivesItsFactor) {
  struct Case {
    std::vector<int> choices;
    const char* typed;  // into the factor box after the last choice (null: nothing)
    float factor;
    bool editable;
  } cases[] = {
      {{}, nullptr, 1.0f, false},
      {{1}, nullptr, 0.001f, false},
      {{2}, nullptr, 0.01f, false},
      {{3}, "0.3048", 0.3048f, true},
      {{3, 2}, nullptr, 0.01f, false},
  };
  for (const Case& c : cases) {
    CDxfUnitDlg dlg;
    bool editable = false;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      suite_test::ShowForInput(d.m_hWnd);
      for (int choice : c.choices) ChooseUnit(dlg, choice);
      QWidget* edit = d.GetDlgItem(CDxfUnitDlg::IDC_FACTOR)->m_hWnd;
      // The state is read while the dialog is open and before anything is typed, so it reflects
      // the chosen unit alone.
      editable = edit->isEnabled();
      if (c.typed) {
        auto* line = qobject_cast<QLineEdit*>(edit);
        // Selecting the old text makes the typed number replace it; otherwise the digits would be
        // inserted into the factor already there.
        line->selectAll();
        QTest::keyClicks(line, c.typed);
      }
      QWidget* ok = d.GetDlgItem(IDOK)->m_hWnd;
      suite_test::ClickThroughWindow(ok, ok->rect().center());
      // The hook itself answers IDCANCEL, so the IDOK expected from DoModal has to come from the
      // click on the button.
      return static_cast<int>(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK) << c.factor;
    EXPECT_FLOAT_EQ(dlg.m_fBiLi, c.factor);
    EXPECT_EQ(editable, c.editable) << c.factor;
  }
}

// Splits the points into the separate x and y arrays that Draw_Pline takes. The colour is set
// before drawing because it is a state of the canvas, and it tells the import's lines apart.
void Polyline(CBase_SGT& cv, int colour, std::initializer_list<std::pair<float, float>> pts) {
  std::vector<float> xs, ys;
  for (const auto& p : pts) xs.push_back(p.first), ys.push_back(p.second);
  cv.SetCurColor(colour);
  cv.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), 0, 0);
}

// The import asks first, then for the file and its unit; the slope page then
// shows the drawing's lines. A drawing the reader refuses is told and changes nothing.
TEST(MenderDxfImport, LinesFromADrawingInMillimetresReachTheTables) {
  suite_test::TempDir dir("mender_dxf");
  CBase_SGT cv;
  cv.New_MemDxf();
  cv.Write_Tables();
  // With unit entry 1 the coordinates shrink by 0.001. Colour 3 is the slope, whose second segment
  // runs from 108 to 124, hence the "16.000" below. Colour 5 is the water line: it starts at 49,
  // one below the first point of colour 2 at 50, hence the -1.
  Polyline(cv, 2, {{100000, 50000}, {110000, 51000}, {120000, 58000}});
  Polyline(cv, 3, {{104000, 50400}, {108000, 60000}, {124000, 62000}});
  Polyline(cv, 5, {{98000, 49000}, {130000, 55000}});
  const std::string good = dir.File("lines.dxf");
  ASSERT_EQ(cv.Write_MemDxf_To_File(good.c_str()), 1);
  const std::string bad = dir.File("bad.dxf");
  suite_test::WriteFile(bad, "not a drawing");

  for (const std::string& path : {good, bad}) {
    CRepairItem item;
    std::vector<std::string> boxes;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      boxes.push_back(t.GetString());
      return static_cast<int>(IDYES);
    });
    std::string slopeRows;
    // The same hook serves the main dialog and the file and unit dialogs opened from it, told
    // apart by their type. An unexpected dialog is cancelled so that the run does not wait for
    // input.
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        f->SetPathName(path.c_str());
        return static_cast<int>(IDOK);
      }
      if (auto* u = dynamic_cast<CDxfUnitDlg*>(&d)) {
        ChooseUnit(*u, 1);
        u->ClickButton(IDOK);
        return static_cast<int>(IDOK);
      }
      auto* main = dynamic_cast<CRepairMainDlg*>(&d);
      if (!main) return static_cast<int>(IDCANCEL);
      suite_test::ShowForInput(d.m_hWnd);
      mender_test::ChooseMenu(*main, CRepairMainDlg::IDC_IMPORT_DXF);
      // Read inside the hook, while the main dialog is still open, to prove that the grid itself
      // was refreshed and not just the item.
      slopeRows = std::to_string(main->m_slopePage.m_gridSlope.GetHangNum()) + " " +
                  main->m_slopePage.m_gridSlope.GetHangLieString(2, 2).GetString();
      return static_cast<int>(IDOK);
    });
    RunRepairMainDialog(item, "&MNDR_0001", nullptr);
    // The handler holds a reference to boxes, which ends with this pass of the loop. It is put
    // back before the ASSERT below, which may leave the test early.
    SetMessageBoxHandler(old);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes[0].find("是否现在就读入"), std::string::npos);
    if (path == good) {
      EXPECT_EQ(boxes.size(), 1u);
      EXPECT_EQ(slopeRows, "2 16.000") << "the slope table shows the drawing's line at once";
      EXPECT_EQ(item.m_nHuaMianNum, 2);
      EXPECT_NEAR(item.m_fShuiMianY0, -1, 1e-3);
    } else {
      // The first box is the question before the import, the second the refusal. The item must
      // still have the count of a fresh one.
      EXPECT_EQ(boxes.size(), 2u) << "the refusal is told";
      EXPECT_EQ(item.m_nHuaMianNum, CRepairItem().m_nHuaMianNum);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // mkdtemp writes the final name into this array, so it cannot be a pointer to a literal.
  char tmpl[] = "/tmp/mender-dialogs-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  // The environment must be complete before QApplication is built, as Qt reads the platform and
  // runtime folder from it. A platform set by the caller is kept; otherwise "offscreen" lets the
  // test run without a display.
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
