// The construction-drawing dialog on a calculated structure: its tabs, the pile
// settings taken from the model, and the sheets it saves.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "capz/SgtDlg.h"
#include "capz/exports.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "mfc/gui/app.h"
#include "mfc/paths.h"
#include "pilex/capdesign.h"
#include "pilex/capdesign_jisuan.h"
#include "suite/dxf_audit.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

// Plays the engineer at the dialog: SetModalHook gets each modal dialog in place of a user, so
// every test hands its clicks and checks to Run as a function.
class SgtDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_unique<CCapdesignData>();
    model->SetFileName("ZM");
    G_strWorkPath = work.Folder().c_str();
  }
  // Run clears the hook itself; clearing it again covers a test left by an exception. The edition
  // goes back because tests here set G_guifan, which later tests share.
  void TearDown() override {
    SetModalHook(nullptr);
    G_guifan = edition;
  }
  // Opens the drawing dialog through Dlg_SGT and returns that function's answer. The hook is
  // entered again for a file dialog that act causes to open, so both kinds are answered here; any
  // other dialog is cancelled.
  int Run(const std::function<void(CSgtDlg&)>& act) {
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        if (saveAs.empty()) return static_cast<int>(IDCANCEL);
        f->SetPathName(saveAs.c_str());
        return static_cast<int>(IDOK);
      }
      auto* s = dynamic_cast<CSgtDlg*>(&d);
      if (!s) return static_cast<int>(IDCANCEL);
      act(*s);
      // act may have ended the dialog already, so the return button is clicked just for one still
      // open. Without this click the dialog would have no result to report.
      if (!s->IsEnded()) s->ClickButton(CSgtDlg::IDC_RETURN);
      return s->GetModalResult();
    });
    const int r = Dlg_SGT(model.get());
    SetModalHook(nullptr);
    return r;
  }
  std::vector<std::string> Tabs(CSgtDlg& d) {
    std::vector<std::string> t;
    for (int i = 0; i < d.Tabs().GetItemCount(); ++i) t.push_back(S(d.Tabs().GetItemText(i)));
    return t;
  }
  // Declared first and so destroyed last: the folder outlives the model and the recorder.
  suite_test::TempDir work{"capz_sgt"};
  std::unique_ptr<CCapdesignData> model;
  suite_test::BoxRecorder boxes;
  // The path the file dialog is answered with. Empty means the engineer cancels, so a test that
  // saves must set it before choosing the menu entry.
  std::string saveAs;
  // Read when the fixture is constructed, before the test body can change G_guifan.
  int edition = G_guifan;
};

TEST_F(SgtDialog, TheThirdTabFollowsTheSupportType) {
  // The dialog is opened anew for each value, on the same model: 0 must give the wall tab, 1 the
  // plate tab.
  for (int plates : {0, 1}) {
    model->m_nZhiHuType = plates;
    Run([&](CSgtDlg& d) {
      EXPECT_EQ(Tabs(d), (std::vector<std::string>{"桩", "锚索", plates ? "板" : "墙"}));
      EXPECT_EQ(S(d.GetWindowText()), "计算结果施工图");
    });
  }
}

// The pile drawing's section and length from the model (mm): a round pile's
// width is its diameter, the height is the pile's h for either shape.
struct PileCase {
  // 0 is the round pile, 1 the rectangular one. The inputs d, b and h are in metres, the expected
  // width and height in millimetres.
  int shape;
  float d, b, h;
  float width, height;
};
// Round: d = 1.5 m gives the width 1500, h = 1.2 m the height 1200, with b left at 0. Rectangular:
// b = 1.5 m gives 1500 and h = 2.0 m gives 2000, with d left at 0.
const PileCase kPileCases[] = {{0, 1.5f, 0, 1.2f, 1500, 1200}, {1, 0, 1.5f, 2.0f, 1500, 2000}};
class SgtPile : public SgtDialog, public ::testing::WithParamInterface<PileCase> {};

TEST_P(SgtPile, SectionAndScheduleComeFromThePile) {
  const PileCase c = GetParam();
  CZM_Zhuang& z = model->m_Zhuang;
  z.m_nJieMian = c.shape;
  z.m_fD = c.d, z.m_fB = c.b, z.m_fH = c.h;
  // The three lengths add up to the drawn one: 2 + 4 + 6 = 12 m, or 12000 mm.
  z.m_fL1 = 2, z.m_fL2 = 4, z.m_fLe = 6;
  Run([&](CSgtDlg& d) {
    const CZM_SGT_Zhuang& p = d.Drawings().m_Zhuang;
    EXPECT_FLOAT_EQ(p.m_fB, c.width);
    EXPECT_FLOAT_EQ(p.m_fH, c.height);
    EXPECT_FLOAT_EQ(p.m_fL, 12000);
    for (const COneSteel& s : p.m_arrSteel) {
      // 11800 is the 12000 pile length less 200, which is twice the 100 expected in m_nExtra2.
      EXPECT_EQ(s.m_nExtra1, 11800);
      EXPECT_EQ(s.m_nExtra2, 100);
    }
  });
}
INSTANTIATE_TEST_SUITE_P(Cases, SgtPile, ::testing::ValuesIn(kPileCases));

TEST_F(SgtDialog, TheCalculatedStructuresSheetsAreSavedAndPassTheAudit) {
  // Set before the analysis and the drawing, so that both work under one known edition whatever an
  // earlier test left.
  G_guifan = 2010;
  model->m_Zhuang.m_nJieMian = 0;  // a round pile and a wall
  model->m_Qiang.m_nJiChu = 1;
  CCapdesignJiSuan driver;
  driver.m_pData = model.get();
  // Both analyses must succeed before the dialog opens, since the sheets are drawn from their
  // results.
  ASSERT_EQ(driver.JiSuan_Pile(), 1);
  ASSERT_EQ(driver.JiSuan_WallBan(), 1);
  std::vector<std::string> saved;
  // Starts as the wrong answer, so the check after Run fails if the wall tab is never reached.
  bool barsShownOnWall = true;
  Run([&](CSgtDlg& d) {
    for (int tab : {0, 2}) {
      d.Tabs().UserSelect(tab);
      if (tab == 2) barsShownOnWall = d.GetDlgItem(CSgtDlg::IDC_BARS)->IsWindowVisible();
      // A failed ASSERT leaves just this function: Run still closes the dialog, and the checks
      // below go over the sheets saved so far.
      ASSERT_NE(d.Pen(), nullptr);
      EXPECT_GT(d.Pen()->GetEntityCount(), 100) << tab;
      saveAs = work.File("sheet" + std::to_string(tab));  // the extension is added
      suite_test::ChooseMenuEntry(d, CSgtDlg::IDC_SAVE_DXF);
      saved.push_back(saveAs + ".dxf");
    }
  });
  EXPECT_FALSE(barsShownOnWall);
  for (const std::string& f : saved) {
    ASSERT_EQ(access(f.c_str(), F_OK), 0) << f;
    const suite_test::DxfAudit a = suite_test::AuditDxf(f);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << f << a.output;
    }
  }
}

// "插入AutoCAD" hands the sheet to the desktop's DXF viewer from a private file of its own in
// the temporary folder; without a viewer the engineer is told and the file is removed.
TEST_F(SgtDialog, InsertingHandsTheSheetToTheDesktopsViewer) {
  G_guifan = 2010;
  model->m_Zhuang.m_nJieMian = 0;
  CCapdesignJiSuan driver;
  driver.m_pData = model.get();
  ASSERT_EQ(driver.JiSuan_Pile(), 1);
  std::vector<std::string> opened;
  INT_PTR answer = 42;
  const ShellOpenHandler old = SetShellOpenHandler([&](const CString& path) {
    opened.push_back(S(path));
    struct stat st {}, folder {};
    // Checked while the handler runs, because the file of the refused third click is gone once the
    // click returns.
    EXPECT_EQ(stat(path.GetString(), &st), 0);
    EXPECT_GT(st.st_size, 1000);
    const std::string p = S(path);
    EXPECT_EQ(stat(p.substr(0, p.rfind('/')).c_str(), &folder), 0);
    // The mask keeps the group's and others' permission bits: a folder of mode 0700 gives 0, one
    // of 0755 would give 055.
    EXPECT_EQ(folder.st_mode & 077, 0u) << "private to the user";
    return answer;
  });
  Run([&](CSgtDlg& d) {
    d.ClickButton(CSgtDlg::IDC_CAD);
    d.ClickButton(CSgtDlg::IDC_CAD);
    answer = 31;
    d.ClickButton(CSgtDlg::IDC_CAD);
  });
  // The handler refers to this test's local variables, so it must be replaced before they go out
  // of scope.
  SetShellOpenHandler(old);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_NE(opened[0], opened[1]) << "each time a file of its own";
  for (const std::string& f : opened) {
    // Finding the prefix at position 0 means that the path starts with it.
    EXPECT_EQ(f.rfind(std::string(paths::TempFolder().GetString()) + "capz-sheet-", 0), 0u) << f;
    EXPECT_EQ(f.substr(f.size() - 10), "/sheet.dxf");
  }
  EXPECT_EQ(access(opened[0].c_str(), F_OK), 0) << "left for the viewer";
  EXPECT_NE(access(opened[2].c_str(), F_OK), 0) << "removed when no viewer took it";
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("没有安装可以打开DXF图形文件的程序"), std::string::npos);
  // The file goes first, since rmdir removes just an empty folder. The third needs no clearing:
  // the program removed it.
  for (const std::string& f : {opened[0], opened[1]}) unlink(f.c_str()), rmdir(f.substr(0, f.rfind('/')).c_str());
}

// A square pile with two anchors and plates: the pile, cable and plate sheets.
TEST_F(SgtDialog, TheSquarePileCableAndPlateSheetsPassTheAudit) {
  G_guifan = 2010;
  model->m_Zhuang.m_nJieMian = 1;
  model->m_nZhiHuType = 1;
  model->m_nMaoGanNum = 2;
  CCapdesignJiSuan driver;
  driver.m_pData = model.get();
  ASSERT_EQ(driver.JiSuan_Pile(), 1);
  ASSERT_EQ(driver.JiSuan_WallBan(), 1);
  std::vector<std::string> saved;
  // Neither start value can pass the checks below, so they fail if the dialog function never ran.
  int stirrups = -1, stirrupSpacing = 0;
  CSchemeShearSide shear;
  Run([&](CSgtDlg& d) {
    stirrups = d.Drawings().m_nSchemeOK[2];
    // Copied, because the drawing set is reached through the dialog and the checks come after it
    // has closed.
    shear = d.Drawings().m_Zhuang.m_sideGuJin;
    if (shear.m_arrDis.GetSize() > 0) stirrupSpacing = shear.m_arrDis[0];
    for (int tab : {0, 1, 2}) {
      d.Tabs().UserSelect(tab);
      ASSERT_NE(d.Pen(), nullptr);
      EXPECT_GT(d.Pen()->GetEntityCount(), 100) << tab;
      saveAs = work.File("square" + std::to_string(tab) + ".dxf");
      suite_test::ChooseMenuEntry(d, CSgtDlg::IDC_SAVE_DXF);
      // This name already ends in .dxf, and the file is expected under exactly that name, with no
      // second extension.
      saved.push_back(saveAs);
    }
  });
  for (const std::string& f : saved) {
    ASSERT_EQ(access(f.c_str(), F_OK), 0) << f;
    const suite_test::DxfAudit a = suite_test::AuditDxf(f);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << f << a.output;
    }
  }
  // The 1000 x 1500 C30 pile's concrete carries its largest shear (0.7 ft b h0 = 1466 kN
  // against 684 kN): the stirrups the analysis asks for are the least ratio of HRB335
  // (0.24 ft / fyv b = 1144 mm2/m), laid out within the widest spacing its depth allows.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  EXPECT_EQ(stirrups, 1);
  EXPECT_NEAR(shear.m_nNeed, 0.24 * 1.43 / 300 * 1000 * 1000, 1.0);
  ASSERT_GT(stirrupSpacing, 0);
  // m_fH is in metres and the spacing limit takes millimetres: 1.5 becomes 1500.
  EXPECT_LE(stirrupSpacing, StirrupMaxSpacing(static_cast<int>(model->m_Zhuang.m_fH * 1000)));
  // Area of one leg times the legs, times the stirrups in a metre. Two legs of 10 mm at 100 mm
  // would give 78.5 x 2 x 10 = 1571 mm2/m.
  EXPECT_GE(3.14159265 * shear.m_nDia * shear.m_nDia / 4 * shear.m_nLegs * 1000 / stirrupSpacing, shear.m_nNeed);
}

TEST_F(SgtDialog, ADrawingThatCannotBeMadeSavesNothing) {
  // A path is given so that the file dialog, if it opened, would be accepted; a missing file then
  // cannot come from a cancelled save.
  saveAs = work.File("cable.dxf");
  Run([&](CSgtDlg& d) {
    d.Tabs().UserSelect(1);
    suite_test::ChooseMenuEntry(d, CSgtDlg::IDC_SAVE_DXF);
  });
  EXPECT_NE(access(saveAs.c_str(), F_OK), 0);
}

// "返回", "退出" and "插入AutoCAD" wear their icons; they and "选筋" lighten under the pointer.
TEST_F(SgtDialog, TheButtonsWearTheirIconsAndLightenUnderThePointer) {
  Run([](CSgtDlg& d) {
    struct Case {
      CButtonST* button;
      UINT id;
      // 0 stands for a button without an icon, as the check on isNull below reads it.
      int icon;
    };
    for (const Case& c : {Case{&d.m_btnReturn, CSgtDlg::IDC_RETURN, 32580}, Case{&d.m_btnQuit, CSgtDlg::IDC_QUIT, 32582},
                          Case{&d.m_btnCad, CSgtDlg::IDC_CAD, 32581}, Case{&d.m_btnBars, CSgtDlg::IDC_BARS, 0}}) {
      EXPECT_EQ(d.GetDlgItem(c.id), c.button) << c.id;
      auto* b = qobject_cast<QAbstractButton*>(c.button->GetSafeHwnd());
      ASSERT_NE(b, nullptr) << c.id;
      EXPECT_EQ(c.button->GetIconId(), c.icon) << c.id;
      EXPECT_EQ(b->icon().isNull(), c.icon == 0) << c.id;
      COLORREF in = 0, out = 0;
      c.button->GetColor(CButtonST::BTNST_COLOR_BK_IN, &in);
      c.button->GetColor(CButtonST::BTNST_COLOR_BK_OUT, &out);
      // The green part rises by 30 and stops at 255: 200 becomes 230, 240 becomes 255. The sum is
      // an int, so it does not wrap before the limit is applied.
      EXPECT_EQ(GetGValue(in), std::min(255, GetGValue(out) + 30)) << c.id;
    }
    EXPECT_FALSE(d.m_btnQuit.IsWindowVisible());
    EXPECT_EQ(d.GetDlgItem(CSgtDlg::IDC_SAVE_DXF), nullptr) << "the drawing is saved through the menu";
  });
}

TEST_F(SgtDialog, ReturnAnswersZeroAndClosingTheWindowOne) {
  // With nothing done in the dialog, Run clicks the return button, which Dlg_SGT answers with 0.
  // Ending it with IDCANCEL, as closing the window does, gives 1.
  EXPECT_EQ(Run([](CSgtDlg&) {}), 0);
  EXPECT_EQ(Run([](CSgtDlg& d) { d.EndDialog(IDCANCEL); }), 1);
}

}  // namespace

SUITE_GUI_TEST_MAIN()
