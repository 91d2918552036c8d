// The run wizards driven by clicks, headless.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/gui/easytable.h"
#include "drawkit3d/gui/tablewnd.h"
#include "mfc/paths.h"
#include "nalc/gui/steps.h"
#include "nalc/gui/wizards.h"

using namespace nalc;

namespace {
// Runs the wizard with `act` doing the clicks; answers with the button it presses last.
template <class W, class Data>
bool Open(W& wizard, bool design, Data& w, const std::function<void(CItemWizardDlg&)>& act) {
  // The hook stands in for the user while the wizard's dialog is modal: it gets the dialog, and
  // what it returns is taken as the button that closed it. The reference cast throws if a dialog
  // other than an item wizard opens, so a stray dialog fails the test.
  SetModalHook([&](CDialog& d) {
    auto& dlg = dynamic_cast<CItemWizardDlg&>(d);
    act(dlg);
    // An act that only looks at the dialog leaves it open; Cancel is then pressed for it, so the
    // wizard ends and Open returns false.
    if (!dlg.IsEnded()) dlg.ClickButton(IDCANCEL);
    return dlg.GetModalResult();
  });
  const bool ok = design ? wizard.Design(w) : wizard.Check(w);
  // The hook holds act by reference, so it has to be gone before this call returns and act goes
  // out of scope.
  SetModalHook(nullptr);
  return ok;
}

// The id must belong to a control of the dialog, because the looked-up pointer is used straight
// away.
bool Enabled(CItemWizardDlg& d, UINT id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
bool Checked(CItemWizardDlg& d, UINT id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
}  // namespace

TEST(CompositeWizard, ItemsFollowTheWallAndStartNeedsOne) {
  CFuHeTDQData w;
  w.m_bJSWM = 0;
  w.m_bKangLaSheJi = 0, w.m_bZhengTiSheJi = 0, w.m_bAreaCal = 0;
  // Index 1 is seepage and index 2 is uplift. With the design items above at 0, seepage is the one
  // item that could enable Start, and it needs the curtain that m_bJSWM = 0 takes away.
  w.m_bCheck[0] = 0, w.m_bCheck[1] = 1, w.m_bCheck[2] = 0;
  w.m_bWaiBuYanSuan = 1;
  CFuHeWizardDlgs wizard;
  // Each flag starts at the opposite of what is expected below, so the test also fails if the
  // dialog never opens.
  bool startAtFirst = true, seepageGreyed = false, startAfterTick = false;
  const bool ok = Open(wizard, true, w, [&](CItemWizardDlg& d) {
    // Without a curtain the only ticked item, seepage, is cleared and greyed.
    seepageGreyed = !Enabled(d, 32537) && !Checked(d, 32537);
    startAtFirst = Enabled(d, CItemWizardDlg::IDC_START);
    d.ClickButton(32538);  // uplift
    startAfterTick = Enabled(d, CItemWizardDlg::IDC_START);
    d.ClickButton(CItemWizardDlg::IDC_DETAIL);
    d.ClickButton(CItemWizardDlg::IDC_START);
  });
  EXPECT_TRUE(seepageGreyed);
  EXPECT_FALSE(startAtFirst);
  EXPECT_TRUE(startAfterTick);
  ASSERT_TRUE(ok);
  EXPECT_EQ(w.m_bCheck[2], 1);
  EXPECT_EQ(w.m_bCheck[1], 0);
  EXPECT_EQ(w.m_bDetailSheJi, 1);
  EXPECT_EQ(w.m_bWaiBuYanSuan, 0) << "the hidden item falls to 0 with any click";
}

// Started at once, neither wizard writes the flag it never shows: a calculation keeps the
// item's external-stability switch as its file has it.
TEST(CompositeWizard, StartingAtOnceKeepsTheHiddenFlag) {
  for (bool design : {true, false}) {
    CFuHeTDQData w;
    w.m_bJSWM = 1;
    // Start needs a ticked item, so the design flag and the check flag are both set and one setup
    // serves both passes of the loop.
    w.m_bKangLaSheJi = w.m_bKangLaYanSuan = 1;
    w.m_bWaiBuYanSuan = 1;
    CFuHeWizardDlgs wizard;
    const bool ok = Open(wizard, design, w, [](CItemWizardDlg& d) { d.ClickButton(CItemWizardDlg::IDC_START); });
    ASSERT_TRUE(ok) << design;
    EXPECT_EQ(w.m_bWaiBuYanSuan, 1) << design;
    EXPECT_EQ(design ? w.m_bKangLaSheJi : w.m_bKangLaYanSuan, 1) << design;
  }
}

TEST(CompositeWizard, CancelReturnsFalseAndTheRunStops) {
  CFuHeTDQData w;
  CFuHeWizardDlgs wizard;
  // The empty act presses nothing, so Open cancels the dialog.
  EXPECT_FALSE(Open(wizard, false, w, [](CItemWizardDlg&) {}));
  CFuHeTDQResult r;
  // The run receives the wizard by pointer and opens its dialogs through it; a cancelled dialog
  // must come back from JiSuan as 0.
  CFuHeTDQ_JiSuan run(&w, nullptr, &r, &wizard);
  SetModalHook([](CDialog& d) {
    d.EndDialog(IDCANCEL);
    return IDCANCEL;
  });
  EXPECT_EQ(run.JiSuan(), 0);
  SetModalHook(nullptr);
}

TEST(CompositeWizard, AnAutomaticRunShowsItsProgress) {
  CFuHeTDQData w;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nNailerNum = 3;
  for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fSpaceV = 1.5f, w.m_Nailer[i].m_fLength = 4;
  // The two steps of 3 add up to the excavation depth of 6 set above.
  w.m_nStepNum = 2, w.m_fStep[0] = 3, w.m_fStep[1] = 3;
  w.m_bSheJi = 1;
  // Called after the fields are filled and before the run, so whatever it derives rests on the
  // finished input.
  w.UpdateInvariants();
  CFuHeWizardDlgs wizard;
  SetModalHook([](CDialog& d) {
    // The reference cast also checks the automatic mode: if the run stopped at a step dialog or a
    // bar dialog, the cast would throw.
    auto& dlg = dynamic_cast<CItemWizardDlg&>(d);
    dlg.ClickButton(CItemWizardDlg::IDC_AUTO);
    dlg.ClickButton(CItemWizardDlg::IDC_START);
    return dlg.GetModalResult();
  });
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r, &wizard);
  ASSERT_EQ(run.JiSuan(), 1);
  SetModalHook(nullptr);
  // The progress window outlives the run and belongs to the wizard's side, so its final state can
  // be read as long as the wizard object is in scope.
  ASSERT_NE(wizard.ProgressWindow(), nullptr);
  EXPECT_EQ(wizard.ProgressWindow()->TotalPos(), 100);
  EXPECT_EQ(wizard.ProgressWindow()->StepPos(), 100);
  // The text left standing is that of the last step, the nail steel areas.
  EXPECT_STREQ(wizard.ProgressWindow()->StepText().GetString(), "计算土钉杆体面积...");
}

TEST(CompositeWizard, ADetailedDesignShowsTheSteel) {
  CFuHeTDQData w;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nNailerNum = 3;
  for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fSpaceV = 1.5f, w.m_Nailer[i].m_fLength = 4;
  w.m_nStepNum = 2, w.m_fStep[0] = 3, w.m_fStep[1] = 3;
  w.m_bSheJi = 1;
  w.UpdateInvariants();
  CFuHeWizardDlgs wizard;
  bool shown = false;
  std::vector<std::string> steps;
  // One hook serves every dialog of the detailed run and tells them apart by type. The item wizard
  // comes last, as a reference cast, so an unexpected kind of dialog throws instead of being
  // passed over.
  SetModalHook([&](CDialog& d) {
    if (auto* step = dynamic_cast<CStepDlg*>(&d)) {
      steps.push_back(step->GetWindowText().GetString());
      step->EndDialog(IDOK);
      // The cast keeps all returns of this lambda at int; a deduced return type must be the same
      // at each return.
      return static_cast<int>(IDOK);
    }
    if (auto* lengths = dynamic_cast<CChuShiChangDuDlg*>(&d)) {
      CString caption;
      lengths->GetWindowText(caption);
      steps.push_back(caption.GetString());
      lengths->ClickButton(IDOK);
      return lengths->GetModalResult();
    }
    if (auto* bars = dynamic_cast<CGangGuanMianJiDlg*>(&d)) {
      // The table is looked at before the recalculation, so this shows that the dialog opens with
      // its rows already filled.
      shown = bars->m_table.GetCellCount() > 0;
      bars->ClickButton(CGangGuanMianJiDlg::IDC_RECALC);
      bars->ClickButton(IDOK);
      return bars->GetModalResult();
    }
    auto& dlg = dynamic_cast<CItemWizardDlg&>(d);
    dlg.ClickButton(CItemWizardDlg::IDC_DETAIL);
    dlg.ClickButton(CItemWizardDlg::IDC_START);
    return dlg.GetModalResult();
  });
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r, &wizard);
  ASSERT_EQ(run.JiSuan(), 1);
  SetModalHook(nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(steps, (std::vector<std::string>{"承载力设计", "整体稳定设计土钉长度初始值选择", "整体稳定设计"}))
      << "the conditions walked before each full step, the stability's from the lengths chosen first";
  // The count is asserted first, since the next line reads an entry that means something only if
  // the run filled it.
  ASSERT_EQ(r.m_nNailer, 3);
  EXPECT_FALSE(r.m_Area[0].bar.IsEmpty());
}

// The bearing-capacity steps run each condition on the wall itself; walking every condition
// there must leave the run's results as a run whose steps were left at once.
TEST(CompositeWizard, WalkingTheBearingStepsLeavesTheRunsResultsAsTheyWere) {
  for (bool design : {true, false}) {
    // Each call builds its own wall, wizard and result, so the walked run and the plain run share
    // nothing and any difference comes from the walking.
    auto run = [design](bool walk) {
      CFuHeTDQData w;
      w.m_fDigDepth = 6;
      w.m_PoXian[0].m_fDx = 0;
      w.m_nNailerNum = 3;
      for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fSpaceV = 1.5f, w.m_Nailer[i].m_fLength = 4;
      w.m_nStepNum = 2, w.m_fStep[0] = 3, w.m_fStep[1] = 3;
      // An m_MaoGan entry takes part as well, because its record m_fMaoGanJBKL is among the values
      // compared below.
      w.m_nMaoGanNum = 1, w.m_bMaoGanKangLa = 1;
      w.m_MaoGan[0].m_fSpaceV = 4, w.m_MaoGan[0].m_fAngle = 15, w.m_MaoGan[0].m_fLength = 14, w.m_MaoGan[0].m_fMaoGuLength = 8;
      w.m_bSheJi = design ? 1 : 0;
      w.m_bKangLaSheJi = w.m_bKangLaYanSuan = 1;
      w.m_bAreaCal = 1;
      w.UpdateInvariants();
      int walked = 0;
      CFuHeWizardDlgs wizard;
      SetModalHook([&](CDialog& d) {
        // This cast has to come before the CStepDlg one: the bearing dialog is a CStepDlg too, and
        // the general branch would close it unwalked. When walking, the next-condition button is
        // pressed until m_nGK reaches Count().
        if (auto* bearing = dynamic_cast<CChengZaiLiStepDlg*>(&d)) {
          while (walk && bearing->m_nGK < bearing->Count()) bearing->ClickButton(CStepDlg::IDC_NEXTGK), ++walked;
          bearing->EndDialog(IDOK);
          return static_cast<int>(IDOK);
        }
        if (auto* step = dynamic_cast<CStepDlg*>(&d)) {
          step->EndDialog(IDOK);
          return static_cast<int>(IDOK);
        }
        if (auto* lengths = dynamic_cast<CChuShiChangDuDlg*>(&d)) {
          lengths->ClickButton(IDOK);
          return lengths->GetModalResult();
        }
        if (auto* bars = dynamic_cast<CGangGuanMianJiDlg*>(&d)) {
          bars->ClickButton(IDOK);
          return bars->GetModalResult();
        }
        auto& dlg = dynamic_cast<CItemWizardDlg&>(d);
        dlg.ClickButton(CItemWizardDlg::IDC_DETAIL);
        dlg.ClickButton(CItemWizardDlg::IDC_START);
        return dlg.GetModalResult();
      });
      CFuHeTDQResult r;
      CFuHeTDQ_JiSuan calc(&w, nullptr, &r, &wizard);
      const int ok = calc.JiSuan();
      SetModalHook(nullptr);
      // EXPECT and not ASSERT here and below: a failing ASSERT returns without a value, which does
      // not compile in a lambda that returns a vector.
      EXPECT_EQ(ok, 1);
      // Guards the comparison itself: the walked run must have pressed the button at least once
      // and the plain run not at all, or two equal results would prove nothing.
      EXPECT_EQ(walked > 0, walk) << "design " << design;
      // Everything to compare is flattened into one list of floats: the values of each nail, then
      // the bytes of the saved file, then the four record arrays.
      std::vector<float> kept;
      for (int i = 0; i < 3; ++i) {
        const CNailer& n = w.m_Nailer[i];
        // A check's steps raise the nails' largest design tension as each condition's check
        // does; no check reports it, keeps it or reads it, and a design starts it afresh.
        if (design) kept.push_back(n.m_fRes3);
        for (float v : {n.m_fRes1, n.m_fRes7, n.m_fRes8, n.m_fCalLength, n.m_fLength, static_cast<float>(n.m_nRes4)}) kept.push_back(v);
        kept.push_back(r.m_Area[i].Nj);
      }
      // The file the engineer saves afterwards.
      char dir[] = "/tmp/nalc-bearing-XXXXXX";
      // mkdtemp writes the unique name into dir itself, which is why dir is a writable array; each
      // run gets its own folder.
      EXPECT_NE(mkdtemp(dir), nullptr);
      const std::string path = std::string(dir) + "/wall.TD";
      EXPECT_EQ(w.SaveData(const_cast<char*>(path.c_str())), 1);
      if (FILE* f = std::fopen(path.c_str(), "rb")) {
        // c is an int so that EOF stays distinct from the byte 255. Every byte value from 0 to 255
        // is exact as a float, so no difference is lost.
        for (int c; (c = std::fgetc(f)) != EOF;) kept.push_back(static_cast<float>(c));
        std::fclose(f);
      }
      // The file goes first, because rmdir removes only an empty folder.
      std::remove(path.c_str());
      rmdir(dir);
      // Each record is read as one flat run of floats from its first element. The sizes below must
      // stay in the same order as these pointers, since both are used with the same index.
      const float* recs[] = {&w.m_fJBKLSheJi[0][0], &w.m_fJBKLYanSuan[0][0], &w.m_fMaoGanJBKL[0][0], &w.m_fPoXianTYL[0][0][0]};
      const size_t sizes[] = {sizeof w.m_fJBKLSheJi, sizeof w.m_fJBKLYanSuan, sizeof w.m_fMaoGanJBKL, sizeof w.m_fPoXianTYL};
      for (int q = 0; q < 4; ++q) kept.insert(kept.end(), recs[q], recs[q] + sizes[q] / sizeof(float));
      return kept;
    };
    const std::vector<float> at = run(false), walked = run(true);
    // Saved files of different lengths would show here, before the loop indexes both lists.
    ASSERT_EQ(at.size(), walked.size());
    // The match must be exact, with no tolerance. The printed index leads back to the field: a
    // design keeps 8 values per nail and a check 7, so value 10 of a design is the second nail's
    // m_fRes7 (8 is m_fRes3, 9 is m_fRes1).
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(walked[i], at[i]) << (design ? "design" : "check") << " value " << i;
  }
}

// Typing a bar too small for the nail into the area dialog marks its provided area at once.
TEST(CompositeWizard, AnEditedBarInTheAreaDialogShowsItsShortfall) {
  CFuHeTDQData w;
  w.m_bSheJi = 1;
  w.m_nNailerNum = 2;
  w.m_nNailerGrade = 3;
  for (int i = 0; i < 2; ++i) w.m_Nailer[i].m_fRes1 = 60, w.m_Nailer[i].m_fRes8 = 90;
  CFuHeTDQResult r;
  // The bars are chosen from the forces set above, and the dialog then starts from them. The copy
  // below relies on m_Area having room for one entry per nail.
  const std::vector<CFuHeAreaRes> steel = JiSuanNailerPeiJin(w);
  std::copy(steel.begin(), steel.end(), r.m_Area);
  r.m_nNailer = w.m_nNailerNum;
  CGangGuanMianJiDlg dlg(&w, &r);
  COLORREF before = 0, after = 0, other = 0;
  SetModalHook([&](CDialog& d) {
    before = dlg.m_table.GetHangLieTextColor(1, 8);
    dlg.m_table.DealChangeData(1, 7, "1E12");
    after = dlg.m_table.GetHangLieTextColor(1, 8);
    // The untouched second row serves as the reference for an unmarked cell.
    other = dlg.m_table.GetHangLieTextColor(2, 8);
    d.EndDialog(IDOK);
    return static_cast<int>(IDOK);
  });
  dlg.DoModal();
  SetModalHook(nullptr);
  ASSERT_EQ(w.m_Nailer[0].m_GangJin.GetDiameter(), 12) << "the typed bar is taken";
  EXPECT_LT(w.m_Nailer[0].m_fAs, w.m_Nailer[0].m_fRes5) << "and it is short of the nail's need";
  EXPECT_EQ(before, other) << "the chosen bars are not marked";
  // A COLORREF holds red in its lowest byte, so 255 is full red with no green or blue.
  EXPECT_EQ(after, static_cast<COLORREF>(255)) << "the short bar's provided area is red";
  // One bar of diameter 12 gives 3.1416 × 12² / 4 = 113.1. The dialog writes it into the result it
  // was given, not just into its table.
  EXPECT_NEAR(r.m_Area[0].Aprov, 113.1, 0.1);
}

// The classic bar dialog rebuilds its table when a typed bar changes a nail's provided area.
TEST(ClassicWizard, AnEditedBarInTheBarDialogShowsItsArea) {
  CTDQData w;
  w.m_nNailerNum = 2;
  w.m_nNailerGrade = 3;
  w.m_Nailer[0].m_fRes3 = 80, w.m_Nailer[1].m_fRes3 = 40;
  // The bars must be chosen before the dialog is built, so that the second row has an area to
  // compare before and after the edit.
  ASSERT_EQ(w.JiSuanNailerPeiJin(nullptr), 1);
  CXuanJinDlg dlg(&w);
  std::string shown, other, otherAfter;
  SetModalHook([&](CDialog& d) {
    other = dlg.m_table.GetHangLieString(2, 7).GetString();
    dlg.m_table.DealChangeData(1, 6, "3E22");
    shown = dlg.m_table.GetHangLieString(1, 7).GetString();
    otherAfter = dlg.m_table.GetHangLieString(2, 7).GetString();
    d.EndDialog(IDOK);
    return static_cast<int>(IDOK);
  });
  dlg.DoModal();
  SetModalHook(nullptr);
  // Three bars of diameter 22 give 3 × 3.1416 × 22² / 4 = 1140.4.
  EXPECT_EQ(shown, "1140.4");
  EXPECT_EQ(otherAfter, other);
}

// Both design wizards offer the nail-length mode as its two pictures in their parameter
// grid, and the uplift factor's hint carries the section of the pit; the windows as the
// engineer sees them go beside the test program.
TEST(DesignWizards, TheLengthModeIsPicturedInTheGridAndIsPhotographed) {
  CTDQData classic;
  classic.m_nZengChangMode = 1;
  CFuHeTDQData composite;
  // m_bCheck[2] turns the uplift item on, which brings the uplift factor's row, and with it the
  // hint picture, into the grid.
  composite.m_bSheJi = 1, composite.m_bKangLaSheJi = 1, composite.m_bCheck[2] = 1;
  const char* dir = std::getenv("SUITE_SHOT_DIR");
  // A folder from the environment gets a slash added; an unset or empty variable falls back to the
  // program's folder, which is used just as ExeFolder returns it.
  const std::string shots = dir && *dir ? std::string(dir) + "/" : std::string(paths::ExeFolder().GetString());
  int hintPicture = 0;
  auto look = [&](const char* picture) {
    // picture is a parameter of look and is gone once look returns, so the inner lambda copies it;
    // the other captures refer to locals of the test, which live on.
    return [&, picture](CItemWizardDlg& d) {
      QWidget* w = d.m_hWnd;
      ASSERT_NE(w, nullptr);
      w->show();
      // Pending events are handled first, so that the layout and painting caused by show() are
      // done before the window is grabbed.
      QApplication::processEvents();
      std::vector<int> pictures;
      // The grid is found by type among all child widgets, and its rows by their label. If none
      // matches, pictures stays empty and hintPicture stays 0, and the expectations fail.
      for (QWidget* c : w->findChildren<QWidget*>())
        if (auto* grid = dynamic_cast<CEasyTableWnd*>(CWnd::FromHandle(c))) {
          if (std::string(grid->GetHangLieString(5, 1).GetString()) == "土钉长度增加方式")
            pictures = grid->GetCell(5, 2)->GetEntryPictures();
          for (int r = 1; r <= grid->GetHangNum(); ++r)
            if (std::string(grid->GetHangLieString(r, 1).GetString()) == "抗突涌安全系数") hintPicture = grid->GetHangLieTiShi_Bmp(r, 2);
        }
      EXPECT_EQ(pictures, (std::vector<int>{32508, 32509})) << picture;
      EXPECT_TRUE(w->grab().save(QString::fromUtf8((shots + picture).c_str()))) << picture;
    };
  };
  CNailerWizardDlgs a;
  // The result is ignored: the act presses no button, so Open cancels the wizard.
  Open(a, true, classic, look("nailer_classic_design_wizard.png"));
  CFuHeWizardDlgs b;
  Open(b, true, composite, look("nailer_composite_design_wizard.png"));
  EXPECT_EQ(hintPicture, 3006);
  // Each picture is there to be shown, and the two modes do not look alike.
  const auto lookup = GetTableBitmapLookup();
  ASSERT_TRUE(lookup);
  QImage shown[3];
  const int ids[] = {32508, 32509, 3006};
  for (int i = 0; i < 3; ++i) {
    const CString file = lookup(ids[i]);
    ASSERT_FALSE(file.IsEmpty()) << ids[i];
    EXPECT_TRUE(shown[i].load(QString::fromUtf8(file.GetString()))) << ids[i];
  }
  EXPECT_NE(shown[0], shown[1]);
}

namespace {
struct Spot {
  UINT id;
  int x, y, cx, cy;
};
// Each control stands where the template puts it, in dialog units.
void ExpectSpots(CDialog& d, std::initializer_list<Spot> spots, const char* what) {
  for (const Spot& p : spots) {
    // The template's dialog units are turned into pixels here, so the tables of spots below can be
    // kept in the template's own numbers.
    const CRect r = CDialogLayout::Dlu(p.x, p.y, p.cx, p.cy);
    CWnd* w = d.GetDlgItem(p.id);
    ASSERT_TRUE(w && w->m_hWnd) << what << " " << p.id;
    // The geometry is relative to the parent widget. The QRect is built from width and height
    // because Qt's right() is left + width - 1, not the right edge that CRect holds.
    EXPECT_EQ(w->m_hWnd->geometry(), QRect(r.left, r.top, r.Width(), r.Height())) << what << " " << p.id;
  }
}
}  // namespace

// The wizards, the progress window and the bar dialogs stand as their templates place
// them; a hosted grid takes the place of its placeholder.
TEST(DialogPlaces, TheWizardsAndBarDialogsStandWhereTheirTemplatesPutThem) {
  CTDQData classic;
  classic.m_bZhengTiSheJi = 1;
  CFuHeTDQData composite;
  composite.m_bSheJi = 1, composite.m_bJSWM = 1;
  CNailerWizardDlgs a;
  Open(a, true, classic, [](CItemWizardDlg& d) {
    ExpectSpots(d, {{32523, 10, 10, 133, 150}, {32533, 159, 22, 67, 10}, {32538, 159, 96, 67, 10}, {32526, 160, 127, 66, 10},
                    {32528, 160, 144, 66, 10}, {32539, 71, 167, 40, 15}, {IDCANCEL, 144, 167, 40, 15}},
                "classic design");
  });
  Open(a, false, classic, [](CItemWizardDlg& d) { ExpectSpots(d, {{32539, 40, 96, 40, 15}, {IDCANCEL, 117, 96, 40, 15}}, "classic check"); });
  CFuHeWizardDlgs b;
  Open(b, true, composite, [](CItemWizardDlg& d) {
    ExpectSpots(d, {{3025, 6, 4, 126, 79}, {3026, 6, 87, 126, 121}, {32533, 143, 18, 89, 10}, {32538, 143, 98, 89, 10},
                    {3005, 143, 114, 89, 10}, {32526, 145, 147, 86, 10}, {32539, 137, 194, 45, 14}, {IDCANCEL, 191, 194, 44, 14}},
                "composite design");
    // isHidden() asks whether the control itself was hidden; isVisible() would also be false
    // merely because its window is not on screen.
    EXPECT_TRUE(d.GetDlgItem(3005)->m_hWnd->isHidden());
  });
  composite.m_bSheJi = 0;
  Open(b, false, composite, [](CItemWizardDlg& d) {
    ExpectSpots(d, {{32523, 7, 7, 127, 177}, {32539, 136, 170, 42, 14}, {IDCANCEL, 193, 170, 42, 14}}, "composite check");
  });

  CJinDuDlg progress;
  // This window is created modeless, so it needs no hook, and it is destroyed by hand at the end.
  ASSERT_TRUE(progress.Create(CJinDuDlg::IDD, nullptr));
  const CRect all = CDialogLayout::Dlu(0, 0, 187, 100);
  EXPECT_EQ(progress.m_hWnd->size(), QSize(all.Width(), all.Height()));
  EXPECT_EQ(std::string(progress.StepText().GetString()), "") << "the step's text starts empty";
  progress.Show("整体稳定设计...", 40, 50);
  EXPECT_EQ(std::string(progress.StepText().GetString()), "整体稳定设计...");
  progress.DestroyWindow();

  auto spotsOf = [](CDialog& dlg, std::initializer_list<Spot> spots, const char* what) {
    SetModalHook([&](CDialog& d) {
      // Only the dialog under test is measured; any other that opens is simply closed, so DoModal
      // still returns.
      if (&d == &dlg) ExpectSpots(d, spots, what);
      d.EndDialog(IDOK);
      return IDOK;
    });
    dlg.DoModal();
    SetModalHook(nullptr);
  };
  CXuanJinDlg bars(&classic);
  spotsOf(bars, {{32523, 5, 5, 201, 178}, {32532, 45, 187, 50, 14}, {IDOK, 136, 187, 50, 14}}, "bar selection");
  CGangGuanMianJiDlg areas(&composite, nullptr);
  spotsOf(areas, {{32523, 7, 7, 297, 162}, {3039, 33, 209, 271, 10}, {32532, 62, 222, 50, 14}, {IDOK, 196, 222, 50, 14}}, "steel areas");
}

TEST(ClassicWizard, CodeWithoutLocalPullOutAndDrawingsAlone) {
  CTDQData w;
  w.m_nMethod = 2;
  // The pull-out flag starts at 1 although method 2 does not offer the item. This lets the test
  // see that the greyed box is clear while the cancelled wall keeps its own value. Besides it,
  // only the drawings are on.
  w.m_bKangLaSheJi = 1, w.m_bZhengTiSheJi = 0, w.m_bAreaCal = 0, w.m_bMianCeng = 0, w.m_bWaiBuYanSuan = 0, w.m_bSGT = 1;
  CNailerWizardDlgs wizard;
  // Both start at the value that would fail, as a dialog that never opened should not pass.
  bool greyed = false, start = true;
  Open(wizard, true, w, [&](CItemWizardDlg& d) {
    greyed = !Enabled(d, 32533) && !Checked(d, 32533);
    start = Enabled(d, CItemWizardDlg::IDC_START);
  });
  EXPECT_TRUE(greyed) << "the code has no local pull-out design";
  EXPECT_FALSE(start) << "drawings alone do not start a run";
  EXPECT_EQ(w.m_bKangLaSheJi, 1) << "cancelled: the wall keeps its flags";
  // The wall goes back to method 1 before the check wizard is opened on it.
  w.m_nMethod = 1;
  const bool ok = Open(wizard, false, w, [&](CItemWizardDlg& d) {
    d.ClickButton(32535);  // external stability, one of the check items
    d.ClickButton(CItemWizardDlg::IDC_START);
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(w.m_bWaiBuYanSuan, 1);
}

TEST(ClassicWizard, AnAutomaticCheckShowsItsProgress) {
  CTDQData w;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nLoadNum = 0;
  w.m_nNailerNum = 3;
  for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fSpaceV = 1.5f, w.m_Nailer[i].m_fLength = 4;
  w.m_nStepNum = 2, w.m_fStep[0] = 3, w.m_fStep[1] = 3;
  // Two check items are on and the others off; external stability runs last, which is why its text
  // is the one left in the progress window.
  w.m_bKangLaYanSuan = 1, w.m_bZhengTiYanSuan = 0, w.m_bWaiBuYanSuan = 1, w.m_bMianCeng = 0, w.m_bSGT = 0;
  w.UpdateInvariants();
  CNailerWizardDlgs wizard;
  SetModalHook([](CDialog& d) {
    auto& dlg = dynamic_cast<CItemWizardDlg&>(d);
    dlg.ClickButton(CItemWizardDlg::IDC_AUTO);
    dlg.ClickButton(CItemWizardDlg::IDC_START);
    return dlg.GetModalResult();
  });
  ASSERT_EQ(NailerYanSuan(&w, &wizard), 1);
  SetModalHook(nullptr);
  ASSERT_NE(wizard.ProgressWindow(), nullptr);
  CString title;
  wizard.ProgressWindow()->GetWindowText(title);
  EXPECT_STREQ(title.GetString(), "验算进程");
  EXPECT_EQ(wizard.ProgressWindow()->TotalPos(), 100);
  EXPECT_STREQ(wizard.ProgressWindow()->StepText().GetString(), "外部稳定验算...");
}

int main(int argc, char** argv) {
  // Both variables must be set before QApplication is constructed, which reads them. A value
  // already in the environment is kept, so the tests can still be run on a real screen.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    char tmpl[] = "/tmp/nalcgui-XXXXXX";
    if (const char* d = mkdtemp(tmpl)) setenv("XDG_RUNTIME_DIR", d, 1);
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  // No widget may be created before this object exists, so the tests start after it and finish
  // while it is alive.
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// The composite run asks for the initial lengths under its own caption; the lengths the
// engineer types are the nails' working lengths, where the stability design starts.
TEST(CompositeWizard, TheInitialLengthStepWritesTheWorkingLengths) {
  // A test defined below main still runs, since TEST registers it during static initialisation,
  // before main starts.
  for (bool accept : {true, false}) {
    CFuHeTDQData w;
    w.m_nNailerNum = 3;
    w.m_fMinNailerLength = 3, w.m_fMaxNailerLength = 12;
    // The mode starts at 0, so the 2 expected below can come only from the click on IDC_USER.
    w.m_nInitLengthMode = 0;
    for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fLength = 4, w.m_Nailer[i].m_fCalLength = 4;
    CString caption;
    SetModalHook([&](CDialog& d) {
      auto& dlg = dynamic_cast<CChuShiChangDuDlg&>(d);
      dlg.GetWindowText(caption);
      dlg.ClickButton(CChuShiChangDuDlg::IDC_USER);
      // Table rows count from 1, so row 2 is m_Nailer[1]. The typed 6 lies between the minimum of
      // 3 and the maximum of 12.
      dlg.m_table.DealChangeData(2, 2, "6");
      dlg.ClickButton(accept ? IDOK : IDCANCEL);
      return dlg.GetModalResult();
    });
    CFuHeWizardDlgs wizard;
    const bool ok = wizard.InitialLengths(w);
    SetModalHook(nullptr);
    EXPECT_EQ(ok, accept);
    EXPECT_EQ(std::string(caption.GetString()), "整体稳定设计土钉长度初始值选择");
    EXPECT_EQ(w.m_nInitLengthMode, 2) << "the choice is kept at the click";
    // The typed length reaches the wall only on OK: 4 becomes 6 when accepted and stays 4 when
    // cancelled, unlike the mode, which is kept either way.
    EXPECT_FLOAT_EQ(w.m_Nailer[1].m_fCalLength, accept ? 6.0f : 4.0f) << "accept " << accept;
    EXPECT_FLOAT_EQ(w.m_Nailer[1].m_fLength, 4.0f) << "the given length stays";
  }
}
