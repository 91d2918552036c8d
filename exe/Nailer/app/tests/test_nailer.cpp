// Nailer as a module program: its settings, a second start, the start-up
// statement, the main frame on a work folder with both wall kinds, a classic
// item added, edited and calculated in its dialog with the book loaded into the
// report pane, the item kept whole through its file, and the shipped example
// project.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextEdit>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "../nailer_module.h"
#include "dialogs/ClassicWallDlg.h"
#include "dialogs/FuHeWallDlg.h"
#include "drawkit3d/globals.h"
#include "framex/splash.h"
#include "mfc/paths.h"
#include "suite/gui_test.h"
#include "suite/program_items.h"
#include "suite/second_start.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Nailer/").lexically_normal().string();
}

using suite_test::Pump;

// Runs without windows, in the automatic mode.
struct QuietWizard : nalc::NailerWizard {
  bool Design(nalc::CTDQData& w) override { return w.m_bDetailSheJi = 0, true; }
  bool Check(nalc::CTDQData& w) override { return w.m_bDetailYanSuan = 0, true; }
};

struct QuietFuHeWizard : nalc::FuHeWizard {
  bool Design(nalc::CFuHeTDQData& w) override { return w.m_bDetailSheJi = 0, true; }
  bool Check(nalc::CFuHeTDQData& w) override { return w.m_bDetailYanSuan = 0, true; }
};

class Nailer : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(old);
  }
  CItemTypeOps& Classic() { return *NailerSettings().types[1].ops; }
  CItemTypeOps& Composite() { return *NailerSettings().types[0].ops; }
  std::vector<std::string> boxes;
  MessageBoxHandler old;
};

TEST_F(Nailer, SettingsNameTheProgramAndBothWallKinds) {
  const CModuleSettings& m = NailerSettings();
  ASSERT_EQ(m.typeCount, 2);
  EXPECT_EQ(S(m.types[0].name), "复合土钉墙(GB50739-2011)");
  EXPECT_EQ(m.types[0].code, 0);
  EXPECT_EQ(m.types[1].code, 1);
  EXPECT_EQ(m.types[0].ops->Data(), &G_FuHeTDQData()[0]);
  EXPECT_EQ(m.types[1].ops->Data(), &G_TDQData()[0]);
  // Each kind hands its pair over: the second wall goes with the first.
  EXPECT_EQ(m.types[0].ops->SecondData(), &G_FuHeTDQData()[1]);
  EXPECT_EQ(m.types[1].ops->SecondData(), &G_TDQData()[1]);
  EXPECT_EQ(S(m.ItemFileName(1)), "&TDQ_0001.DAT");
  EXPECT_EQ(S(m.helpFile), "Nailer.chm");
  EXPECT_EQ(S(m.version), "7.0");
  EXPECT_EQ(S(m.mainWndClass), "VR_QK40_Nailer_MAINWND");
}

// The program's own frame opens the item dialog of the kind the frame library asks for: the
// composite wall's for kind 0, the classic wall's for any other, each on element 0 of its walls
// and without a parent; 1 whatever the dialog ended with.
TEST_F(Nailer, TheFrameOpensTheItemDialogOfTheKind) {
  std::unique_ptr<CBaseMFrame> made(theApp.CreateMainFrame());
  auto* frame = dynamic_cast<CMainFrame*>(made.get());
  ASSERT_NE(frame, nullptr) << "the start-up makes the program's frame";
  struct Seen {
    bool composite;
    const void* wall;
    CWnd* parent;
  };
  std::vector<Seen> seen;
  SetModalHook([&](CDialog& d) {
    if (auto* c = dynamic_cast<CFuHeTDQDlg*>(&d)) seen.push_back({true, c->m_pData, c->m_pParentWnd});
    if (auto* c = dynamic_cast<CTDQDlg*>(&d)) seen.push_back({false, c->m_pData, c->m_pParentWnd});
    return static_cast<int>(IDCANCEL);
  });
  for (int kind : {0, 1, -1, 2}) {
    seen.clear();
    EXPECT_EQ(frame->RunTypeDialog(kind), 1) << kind;
    ASSERT_EQ(seen.size(), 1u) << kind;
    EXPECT_EQ(seen[0].composite, kind == 0) << kind;
    EXPECT_EQ(seen[0].wall, kind == 0 ? static_cast<const void*>(&G_FuHeTDQData()[0])
                                      : static_cast<const void*>(&G_TDQData()[0]))
        << kind;
    EXPECT_EQ(seen[0].parent, nullptr) << kind;
  }
}

TEST_F(Nailer, AboutBoxNamesTheProgramItsVersionAndItsButton) {
  CString caption, title, version, button;
  SetModalHook([&](CDialog& d) -> int {
    d.GetWindowText(caption);
    d.GetDlgItemText(1227, title);
    d.GetDlgItemText(1228, version);
    d.GetDlgItemText(IDOK, button);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  theApp.OnAppAbout();
  SetModalHook(nullptr);
  EXPECT_EQ(S(caption), "版本信息");
  EXPECT_FALSE(title.IsEmpty());
  EXPECT_EQ(S(version), "版本:7.0");
  EXPECT_EQ(S(button), "确认");
}

// A second start ends: no window, nothing written, and the running program's
// window is left in its icon (the other instance is not activated).
TEST_F(Nailer, SecondStartWithTheLockHeldEndsAndLeavesTheRunningWindowAlone) {
  QWidget running;
  const suite_test::SecondStart r =
      suite_test::RunSecondStart("Nailer", "VR_QK40_Nailer_MAINWND", "Nailer.PRJ", &running);
  ASSERT_TRUE(r.started) << "the program is built and its lock taken";
  EXPECT_TRUE(r.exited) << "it did not wait for a dialog (" << r.elapsedMs << " ms)";
  EXPECT_FALSE(r.wroteProject) << "nothing written";
  EXPECT_FALSE(r.broughtForward) << "the running window stays as it was";
}

// The statement of the composite wall's makers stands from the start, already
// over the first dialog, in its place for its three seconds, then goes.
TEST_F(Nailer, TheStartUpStatementStandsOverTheFirstDialogAndGoes) {
  TempDir cfg("nailer_splash_cfg");
  theApp.SetProfilePath((cfg.Folder() + "Nailer.ini").c_str());
  bool shownAtFirstDialog = false;
  SetModalHook([&](CDialog&) {
    shownAtFirstDialog = theApp.m_pSplash && !theApp.m_pSplash->IsClosed() && theApp.m_pSplash->m_hWnd->isVisible();
    return static_cast<int>(IDCANCEL);
  });
  theApp.m_lpCmdLine = "";
  ASSERT_TRUE(theApp.InitInstance());
  QElapsedTimer t;
  t.start();
  CVrSplashWnd* splash = theApp.m_pSplash;
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(shownAtFirstDialog);
  EXPECT_EQ(S(splash->GetText()), "复合土钉墙设计模块由Varnoth岩土工程软件研发组开发");
  EXPECT_EQ(splash->m_hWnd->geometry(),
            QRect(GetSystemMetrics(SM_CXSCREEN) / 2 - 225, GetSystemMetrics(SM_CYSCREEN) / 6, 450, 80));
  EXPECT_EQ(splash->GetDisplayTime(), 3000u);
  while (!splash->IsClosed() && t.elapsed() < 8000) Pump(50);
  EXPECT_TRUE(splash->IsClosed()) << "gone after its time";
  ASSERT_NE(GetMainFrame(), nullptr);
  EXPECT_TRUE(GetMainFrame()->m_hWnd->isVisible()) << "the program runs on";

  SetModalHook(nullptr);
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  GetMainFrame()->SendMessage(WM_CLOSE);
  Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance("VR_QK40_Nailer_MAINWND");
}

// The result names follow the item being handled, and the item keeps its name.
TEST_F(Nailer, ResultNamesFollowTheItemsOwnBase) {
  Classic().ResetToDefault();
  G_TDQData()[0].SetFileName("&TDQ_0007");
  G_TDQData()[0].m_strName = "基坑北侧";
  Classic().SetResultFiles("&TDQ_0002");
  EXPECT_EQ(S(G_TDQData()[0].GetRtfFileName(0)), "&TDQ_0002_TD_JT.RTF");
  EXPECT_EQ(S(G_TDQData()[0].GetDxfFileName(3)), "&TDQ_0002_SGT_JG.DXF");
  EXPECT_EQ(S(G_TDQData()[0].m_strName), "基坑北侧");
  EXPECT_EQ(NailerItemBase(1), "&TDQ_0002");
}

// The whole program on an empty work folder: both kinds listed, a classic item
// added from the built-in example, edited and calculated in its dialog; the book
// is in the report pane and on disk as the pane saved it; a damaged item file
// is refused and left untouched.
TEST_F(Nailer, ClassicItemIsDesignedCalculatedAndShown) {
  TempDir work("nailer_e2e"), cfg("nailer_e2e_cfg"), templates("nailer_e2e_tpl");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  theApp.SetProfilePath((cfg.Folder() + "Nailer.ini").c_str());
  std::vector<UINT> opened;
  std::function<void(CTDQDlg&)> edit;
  std::function<void(CFuHeTDQDlg&)> editFuHe;
  QuietWizard wizard;
  QuietFuHeWizard fuheWizard;
  SetModalHook([&](CDialog& d) {
    opened.push_back(d.GetTemplateId());
    if (dynamic_cast<CCalcItemsDlg*>(&d)) {
      auto* list = static_cast<CListBox*>(d.GetDlgItem(CCalcItemsDlg::IDC_LIST));
      EXPECT_EQ(list->GetCount(), 2);
      for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, TRUE);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (d.GetTemplateId() == CTemplateChoiceDlg::DialogId()) {
      static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST))->SetCurSel(0);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (auto* dlg = dynamic_cast<CTDQDlg*>(&d); dlg && edit) {
      dlg->m_pWizard = &wizard;
      edit(*dlg);
    }
    if (auto* dlg = dynamic_cast<CFuHeTDQDlg*>(&d); dlg && editFuHe) {
      dlg->m_pWizard = &fuheWizard;
      editFuHe(*dlg);
    }
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  theApp.m_lpCmdLine = work.Path().c_str();
  ASSERT_TRUE(theApp.InitInstance());
  CBaseMFrame* f = GetMainFrame();
  ASSERT_NE(f, nullptr);
  // Started on a folder the frame keeps its own title: the start reads the project and hands
  // it to the frame, and names no folder of its own.
  EXPECT_EQ(S(f->GetWindowText()), "Varnoth岩土工程系列软件--土钉墙设计");
  f->MoveWindow(0, 0, 1280, 800);
  CBbDoc *doc = nullptr, *fuheDoc = nullptr;
  int kinds = 0;
  for (CDocument* d : theApp.GetDocTemplates().front()->GetDocuments())
    if (auto* b = dynamic_cast<CBbDoc*>(d)) {
      ++kinds;
      (b->m_nItemType == 1 ? doc : fuheDoc) = b;
    }
  EXPECT_EQ(kinds, 2) << "both wall kinds are listed";
  ASSERT_NE(doc, nullptr);
  auto* frame = static_cast<CSplitterFrame*>(doc->GetFrames().front());
  frame->SetFocus();
  f->MDIActivate(frame);
  Pump();

  bool stayed = false;
  edit = [&](CTDQDlg& d) {
    EXPECT_EQ(S(d.GetWindowText()), "Nailer(行业标准和专有方法)");
    d.SetDlgItemText(CTDQDlg::IDC_NAME, "基坑东侧");
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "6");
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kSteps, 2, "2,2");
    d.m_pageNailer.m_tabNailerShu.DealChangeData(1, 2, "5");
    d.ClickButton(CTDQDlg::IDC_CALC);
    stayed = !d.IsEnded();
  };
  boxes.clear();
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
  Pump();
  EXPECT_FALSE(stayed) << "the run went to its end and closed the dialog";
  ASSERT_EQ(G_ProjectData.Count(1), 1);
  const std::string book = work.File("&TDQ_0001_TD_JT.RTF");
  EXPECT_EQ(ReadFile(book).substr(0, 5), "{\\rtf") << "the book as the report pane saved it";
  CBbView* view = CurrentReportView();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->Editor()->toPlainText().isEmpty());
  CString name;
  ASSERT_EQ(CBbDoc::ReadItemName("&TDQ_0001.DAT", name), 1);
  EXPECT_EQ(S(name), "基坑东侧");
  {
    nalc::CTDQData again;
    std::string path = work.File("&TDQ_0001.DAT");
    ASSERT_EQ(again.LoadData(path.data()), 1);
    EXPECT_FLOAT_EQ(again.m_fDigDepth, 6.0f);
    EXPECT_EQ(again.m_nNailerNum, 5);
    EXPECT_EQ(again.m_nStepNum, 3);
    EXPECT_EQ(S(again.GetRtfFileName(0)), "&TDQ_0001_TD_JT.RTF");
  }
  f->MDIGetActive()->MDIMaximize();
  Pump(150);
  QImage shot = f->m_hWnd->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + "nailer_main_frame.png").GetString())));

  // A composite item: calculated in its dialog, its sketch and book written and shown.
  ASSERT_NE(fuheDoc, nullptr);
  auto* fuheFrame = static_cast<CSplitterFrame*>(fuheDoc->GetFrames().front());
  f->MDIActivate(fuheFrame);
  fuheFrame->SetFocus();
  Pump();
  bool fuheStayed = true;
  editFuHe = [&](CFuHeTDQDlg& d) {
    EXPECT_EQ(d.m_tab.GetItemCount(), 4);
    d.SetDlgItemText(CFuHeTDQDlg::IDC_NAME, "复合墙东侧");
    d.ClickButton(IDOK);
    fuheStayed = !d.IsEnded();
  };
  static_cast<CButton*>(fuheFrame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
  Pump();
  EXPECT_FALSE(fuheStayed);
  ASSERT_EQ(G_ProjectData.Count(0), 1);
  const std::string fuheBase = NailerSettings().ItemBaseName(G_ProjectData.Number(0, 0)).GetString();
  EXPECT_EQ(ReadFile(work.File(fuheBase + "_TD_JT.RTF")).substr(0, 5), "{\\rtf");
  EXPECT_TRUE(std::filesystem::exists(work.File(fuheBase + "_TD_JT.DXF")));
  ASSERT_EQ(CBbDoc::ReadItemName((fuheBase + ".DAT").c_str(), name), 1);
  EXPECT_EQ(S(name), "复合墙东侧");
  ASSERT_NE(CurrentReportView(), nullptr);
  EXPECT_NE(CurrentReportView()->Editor()->toPlainText().toStdString().find("复合土钉墙(GB50739-2011)设计"), std::string::npos);
  editFuHe = nullptr;
  f->MDIActivate(frame);
  frame->SetFocus();
  Pump();

  // The classic item stored as a template from its dialog.
  auto oldBoxes = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  boxes.clear();
  edit = [](CTDQDlg& d) {
    d.SetDlgItemText(CTDQDlg::IDC_NAME, "模板墙");
    d.FindMenuAction(CTDQDlg::IDC_TEMPLATE)->trigger();
    d.FindMenuAction(CTDQDlg::IDC_RETURN)->trigger();
  };
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_CALC))->Click();
  Pump();
  EXPECT_TRUE(std::filesystem::exists(templates.File("Nailer_0001.DAT")));
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().find("模板墙"), std::string::npos) << boxes.back();
  SetMessageBoxHandler(oldBoxes);

  // A damaged item file is told and never overwritten, and no dialog opens.
  const std::string itemFile = work.File("&TDQ_0001.DAT");
  const std::string damaged = "NOT_A_WALL\n1,2\n";
  suite_test::WriteFile(itemFile, damaged);
  opened.clear();
  boxes.clear();
  edit = [](CTDQDlg& d) { d.ClickButton(CTDQDlg::IDC_RETURN); };
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_CALC))->Click();
  Pump();
  EXPECT_TRUE(opened.empty()) << "the dialog did not open";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("项目文件读不出"), std::string::npos) << boxes[0];
  EXPECT_TRUE(ReadFile(itemFile) == damaged) << "the damaged file is left as it is";

  edit = nullptr;
  SetModalHook(nullptr);
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  f->SendMessage(WM_CLOSE);
  Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance("VR_QK40_Nailer_MAINWND");
}

// The shipped project as a person opens it: each item's dialog left with Esc keeps
// the item file, bytes and time; a half-truncated item file is refused with a box
// and never written over.
TEST_F(Nailer, AnItemLeftWithEscKeepsItsFile) {
  TempDir work("nailer_esc"), cfg("nailer_esc_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  const auto items = suite_test::AgedItemFiles(work.Path(), NailerSettings());
  ASSERT_EQ(items.size(), 2u);
  int left = 0;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, boxes, &left));
  EXPECT_EQ(left, 2) << "each item's dialog opened";
  for (const auto& [name, state] : items) EXPECT_TRUE(suite_test::StateOf(work.File(name)) == state) << name;

  const std::string file = work.File("&TDQ_0001.DAT");
  suite_test::WriteFile(file, ReadFile(file).substr(0, ReadFile(file).size() / 2));
  const auto damaged = suite_test::AgedItemFiles(work.Path(), NailerSettings());
  boxes.clear();
  left = 0;
  suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, boxes, &left);
  EXPECT_TRUE(suite_test::StateOf(file) == damaged.at("&TDQ_0001.DAT")) << "the damaged file is left as it is";
  EXPECT_EQ(left, 1) << "only the whole item's dialog opened";
  // Said when the project opens and at its 算.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("项目文件读不出"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("不完整"), std::string::npos) << boxes[0];
  boxes.clear();
}

// NAILER_WRITE_EXAMPLES=1 writes the example project into the source tree first.
// The shipped item is calculated again and its book must come out the same.
TEST_F(Nailer, ShippedExampleProjectReadsAndRecalculates) {
  std::string folder = Examples();
  QuietWizard wizard;
  if (getenv("NAILER_WRITE_EXAMPLES")) {
    std::filesystem::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程土钉墙设计";
    info.m_strNumber = "990001";
    info.m_strTime = "2026年1月1日 08:00:00";
    info.m_nStandard = 2;
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    p.SetSelected(1, 1);
    const int n = p.AddItem(1);
    Classic().ResetToDefault();
    G_TDQData()[0].m_strName = "土钉墙例题";
    const CString base = NailerSettings().ItemBaseName(n);
    Classic().SetResultFiles(base);
    ASSERT_EQ(CTDQDlg::Calculate(G_TDQData()[0], &wizard), 1);
    // Once more from the lengths the design adopted, so the book's sketch is the saved item's.
    ASSERT_EQ(CTDQDlg::Calculate(G_TDQData()[0], &wizard), 1);
    const std::string item = folder + NailerSettings().ItemFileName(n).GetString();
    ASSERT_EQ(Classic().SaveFile(item.c_str()), 1);
    // The shipped results are those the program gives the saved item: read back from its file
    // (the values as written), then calculated.
    ASSERT_EQ(Classic().LoadFile(item.c_str()), 1);
    Classic().SetResultFiles(base);
    ASSERT_EQ(CTDQDlg::Calculate(G_TDQData()[0], &wizard), 1);
    p.SetSelected(0, 1);
    const int m = p.AddItem(0);
    Composite().ResetToDefault();
    G_FuHeTDQData()[0].m_strName = "复合土钉墙例题";
    Composite().SetResultFiles(NailerSettings().ItemBaseName(m));
    QuietFuHeWizard fuhe;
    ASSERT_EQ(CFuHeTDQDlg::Calculate(G_FuHeTDQData()[0], &fuhe), 1);
    ASSERT_EQ(Composite().SaveFile((folder + NailerSettings().ItemFileName(m).GetString()).c_str()), 1);
    unlink((folder + "Nailer.PRJ").c_str());
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Nailer.BAK").c_str());
  }
  ASSERT_TRUE(paths::FolderExists(folder.c_str())) << folder;
  G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  ASSERT_EQ(p.Count(1), 1);
  const CString file = NailerSettings().ItemFileName(p.Number(1, 0));
  ASSERT_EQ(Classic().LoadFile(G_strWorkPath + file), 1);
  CString name;
  EXPECT_EQ(CBbDoc::ReadItemName(file, name), 1);
  EXPECT_EQ(S(name), "土钉墙例题");
  const std::string shipped = ReadFile(std::string(G_strWorkPath + G_TDQData()[0].GetRtfFileName(0)));
  ASSERT_FALSE(shipped.empty());
  const std::string sketch = ReadFile(std::string(G_strWorkPath + G_TDQData()[0].GetDxfFileName(0)));
  ASSERT_FALSE(sketch.empty());
  // Recalculated in a copy, so the shipped files stay as they are.
  TempDir copy("nailer_example");
  G_strWorkPath = copy.Folder().c_str();
  Classic().SetResultFiles(NailerSettings().ItemBaseName(p.Number(1, 0)));
  // As the dialog's "计算" keeps it: the book with its pictures in place.
  ASSERT_EQ(CTDQDlg::Calculate(G_TDQData()[0], &wizard), 1);
  const std::string again = ReadFile(copy.File(G_TDQData()[0].GetRtfFileName(0).GetString()));
  EXPECT_TRUE(suite_test::WithoutTimeStamps(again) == suite_test::WithoutTimeStamps(shipped)) << "the shipped book is stale";
  EXPECT_TRUE(ReadFile(copy.File(G_TDQData()[0].GetDxfFileName(0).GetString())) == sketch) << "the shipped sketch is stale";
  // The composite item: its sketch and its book come out the same.
  ASSERT_EQ(p.Count(0), 1);
  G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
  const CString fuheFile = NailerSettings().ItemFileName(p.Number(0, 0));
  ASSERT_EQ(Composite().LoadFile(G_strWorkPath + fuheFile), 1);
  const std::string fuheSketch = ReadFile(std::string(G_strWorkPath + G_FuHeTDQData()[0].GetDxfFileName(0)));
  ASSERT_FALSE(fuheSketch.empty());
  const std::string fuheBook = ReadFile(std::string(G_strWorkPath + G_FuHeTDQData()[0].GetRtfFileName(0)));
  EXPECT_EQ(fuheBook.substr(0, 5), "{\\rtf");
  G_strWorkPath = copy.Folder().c_str();
  Composite().SetResultFiles(NailerSettings().ItemBaseName(p.Number(0, 0)));
  QuietFuHeWizard fuhe;
  ASSERT_EQ(CFuHeTDQDlg::Calculate(G_FuHeTDQData()[0], &fuhe), 1);
  EXPECT_TRUE(ReadFile(copy.File(G_FuHeTDQData()[0].GetDxfFileName(0).GetString())) == fuheSketch) << "the shipped sketch is stale";
  EXPECT_TRUE(suite_test::WithoutTimeStamps(ReadFile(copy.File(G_FuHeTDQData()[0].GetRtfFileName(0).GetString()))) ==
              suite_test::WithoutTimeStamps(fuheBook))
      << "the shipped composite book is stale";
  for (const std::string& b : boxes) ADD_FAILURE() << b;
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/nailer-app-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
