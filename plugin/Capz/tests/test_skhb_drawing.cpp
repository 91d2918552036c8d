// The collar's construction-sheet dialog: bars chosen from the required areas,
// the lining's rows, redraws on an edit, and the saved sheet.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <tuple>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "capz/SkhbDlg.h"
#include "capz/SkhbDrawingDlg.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "pilex/capdesign.h"
#include "suite/dxf_audit.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

namespace {

// Checks the collar's bar tables on their own and then its construction sheet, opened and worked
// without a user. The table tests fill a model and sheet data, call ReSetCellData and read back
// cell texts and colours. The sheet tests install a modal hook that plays the engineer: it acts on
// the open sheet, names the file to save and closes the sheet again.
std::string S(const CString& s) { return s.GetString(); }

// A cell reads provided[required]. One 14 mm bar has 153.9 mm², so bars at 300 mm give 1000 ·
// 153.9 / 300 = 513 per metre: short of 600 and red, enough for 500.
TEST(CollarBars, ProvidedAreaPerMetreAgainstTheRequiredOne) {
  CCapdesignData m;
  m.m_SuoKouHuBi.m_fAs[0] = 600;
  m.m_SuoKouHuBi.m_fAs[1] = 500;
  CZM_SGT_SKHB s;
  s.m_fZJ_N2 = 14, s.m_fZJ_N3 = 14, s.m_fJJ_N23 = 300;
  CSgtSuoKouGangJinTableWnd t;
  t.m_pModel = &m;
  t.m_pData = &s;
  t.ReSetCellData();
  EXPECT_EQ(S(t.Text(4, 2)), "513[600]");
  EXPECT_EQ(t.GetHangLieTextColor(4, 2), RGB(255, 0, 0));
  EXPECT_EQ(S(t.Text(6, 2)), "513[500]");
  EXPECT_NE(t.GetHangLieTextColor(6, 2), RGB(255, 0, 0));
}

TEST(CollarBars, WithoutALiningEveryLiningValueIsDashed) {
  CCapdesignData m;
  CZM_SGT_SKHB s;
  CSgtHuBiGangJinTableWnd t;
  t.m_pModel = &m;
  t.m_pData = &s;
  // The lining is switched off second on the same table, so the rebuild must replace texts already
  // shown.
  for (int lining : {1, 0}) {
    m.m_SuoKouHuBi.m_nHuBi = lining;
    t.ReSetCellData();
    int dashes = 0;
    for (int r = 1; r <= t.GetHangNum(); ++r) dashes += t.Text(r, 2) == "--";
    EXPECT_EQ(dashes, lining ? 0 : 8);
  }
}

class CollarSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_unique<CCapdesignData>();
    G_strWorkPath = work.Folder().c_str();
  }
  // A hook captures locals of its test by reference and must not outlive it; TheCloseBoxEndsWithOk
  // leaves the reset to this.
  void TearDown() override { SetModalHook(nullptr); }
  // Saving from within act raises a file dialog while the sheet is still open, so the hook is
  // entered again and answers with saveAs. Dialogs of other kinds are cancelled.
  int Run(const std::function<void(CSkhbDrawingDlg&)>& act) {
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        f->SetPathName(saveAs.c_str());
        return static_cast<int>(IDOK);
      }
      auto* s = dynamic_cast<CSkhbDrawingDlg*>(&d);
      if (!s) return static_cast<int>(IDCANCEL);
      act(*s);
      if (!s->IsEnded()) s->ClickButton(CSkhbDrawingDlg::IDC_RETURN);
      return s->GetModalResult();
    });
    CSkhbResultDlg result;
    result.m_pData = model.get();
    result.OnDrawings();
    SetModalHook(nullptr);
    return 0;
  }
  suite_test::TempDir work{"capz_skhb_sheet"};
  std::unique_ptr<CCapdesignData> model;
  std::string saveAs;
};

TEST_F(CollarSheet, TheResultWindowsSheetIsChosenFromTheAreasDrawnAndSaved) {
  model->m_SuoKouHuBi.m_fAs[0] = 1500;  // 14 mm bars: 1000 · 153.9 / 1500 → 100 mm or less
  saveAs = work.File("collar");
  int drawn = 0;
  float spacing = 0;
  Run([&](CSkhbDrawingDlg& d) {
    spacing = d.Drawing().m_fJJ_N23;
    // A failed ASSERT leaves only this lambda, not the test; drawn then stays 0 and the check
    // after Run fails too.
    ASSERT_NE(d.Pen(), nullptr);
    EXPECT_GT(d.Pen()->GetEntityCount(), 100);
    CPenSGT* before = d.Pen();
    d.m_scales.DealChangeData(1, 2, "20");
    EXPECT_NE(d.Pen(), before);  // an edit redraws
    EXPECT_FLOAT_EQ(d.Drawing().m_fJJ_N23, spacing);  // and chooses no bars again
    drawn = d.Redraw();
    d.ClickButton(CSkhbDrawingDlg::IDC_SAVE_DXF);
  });
  EXPECT_EQ(drawn, 1);
  EXPECT_GT(spacing, 0);
  // 49 is the bar radius squared, 7²: 1000 · 153.94 / 1500 = 102.6 mm is the widest spacing that
  // still provides 1500 mm².
  EXPECT_LE(spacing, 1000 * 3.1415927f * 49 / 1500);
  const std::string file = saveAs + ".dxf";
  ASSERT_EQ(access(file.c_str(), F_OK), 0);
  const suite_test::DxfAudit a = suite_test::AuditDxf(file);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
}

TEST_F(CollarSheet, TheCloseBoxEndsWithOk) {
  int result = -1;
  SetModalHook([&](CDialog& d) {
    auto* s = dynamic_cast<CSkhbDrawingDlg*>(&d);
    if (!s) return static_cast<int>(IDCANCEL);
    s->OnCancel();
    return s->GetModalResult();
  });
  CSkhbDrawingDlg dlg(model.get());
  result = static_cast<int>(dlg.DoModal());
  EXPECT_EQ(result, IDOK);
}

// The collar sheet's "返回" and "插入AutoCAD" wear their icons and lighten under the pointer.
TEST_F(CollarSheet, ItsButtonsWearTheirIconsAndLightenUnderThePointer) {
  Run([](CSkhbDrawingDlg& d) {
    for (const auto& [button, id, icon] : {std::tuple{&d.m_btnReturn, UINT(CSkhbDrawingDlg::IDC_RETURN), 32580},
                                           std::tuple{&d.m_btnCad, UINT(CSkhbDrawingDlg::IDC_CAD), 32581}}) {
      EXPECT_EQ(d.GetDlgItem(id), button) << id;
      auto* b = qobject_cast<QAbstractButton*>(button->GetSafeHwnd());
      ASSERT_NE(b, nullptr) << id;
      EXPECT_EQ(button->GetIconId(), icon);
      EXPECT_FALSE(b->icon().isNull()) << id;
      COLORREF in = 0, out = 0;
      button->GetColor(CButtonST::BTNST_COLOR_BK_IN, &in);
      button->GetColor(CButtonST::BTNST_COLOR_BK_OUT, &out);
      // Clamped at 255: a red of 240 at rest must become 255, not 270.
      EXPECT_EQ(GetRValue(in), std::min(255, GetRValue(out) + 30)) << id;
    }
  });
}

}  // namespace

SUITE_GUI_TEST_MAIN()
