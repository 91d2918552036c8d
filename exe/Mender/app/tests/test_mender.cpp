// Mender as a module program: its settings, a second start, the item kept
// through its file (a foreign file refused), a cancelled dialog that leaves the
// item as it was, and the shipped example.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "../mender_module.h"
#include "suite/item_handlers.h"
#include "dialogs/RepairMainDlg.h"
#include "dialogs/tests/repair_menu.h"
#include "drawkit3d/globals.h"
#include "framework/framework.h"
#include "suite/gui_test.h"
#include "mfc/paths.h"
#include "suite/module_window_test.h"
#include "suite/program_items.h"
#include "suite/second_start.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Mender/").lexically_normal().string();
}

class Mender : public ::testing::Test {
 protected:
  // Every box is answered OK and kept.
  suite_test::BoxRecorder recorder;
  std::vector<std::string>& boxes = recorder.texts;
};

TEST_F(Mender, SettingsNameTheProgramAndItsItemType) {
  const CModuleSettings& m = MenderSettings();
  ASSERT_EQ(m.typeCount, 1);
  EXPECT_EQ(S(m.types[0].name), "边坡滑坍抢修设计计算");
  EXPECT_EQ(m.types[0].command, 32846u);
  EXPECT_EQ(m.types[0].code, 1);
  EXPECT_EQ(m.types[0].ops->Data(), &G_RepairItem());
  EXPECT_EQ(S(m.ItemFileName(1)), "&MNDR_0001.DAT");
  EXPECT_EQ(S(m.frameTitle), "Varnoth抗滑桩(%s)");
  EXPECT_EQ(S(m.projectFile), "Mender.PRJ");
  EXPECT_EQ(S(m.backupFile), "Mender.BAK");
  EXPECT_EQ(S(m.projectHeader), "Varnoth Mender Project v1.0");
  EXPECT_EQ(S(m.templateIndex), "Mender.MB");
  EXPECT_EQ(S(m.templateHeader), "Varnoth Mender MoBan v1.0");
  EXPECT_EQ(S(m.templateFile), "Mender_%04d.DAT");
  EXPECT_EQ(S(m.helpFile), "Mender.chm");
  EXPECT_EQ(S(m.mainWndClass), "VR_QK40_MENDER_MAINWND");
  EXPECT_EQ(S(m.defaultProjectName), "****工程滑坍抢修设计计算");
  EXPECT_EQ(S(m.defaultProjectNumber), "990001");
  EXPECT_EQ(m.cmdTableTips, 32847u);
}

TEST_F(Mender, AboutBoxNamesTheSuiteAndTheVersionInItsOwnLines) {
  UINT id = 0;
  CString title, version;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    id = d.GetTemplateId();
    d.GetDlgItemText(1113, title);
    d.GetDlgItemText(1114, version);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  theApp.OnAppAbout();
  EXPECT_EQ(id, 100u);
  EXPECT_EQ(S(title), "Varnoth边坡滑坍抢修设计软件");
  EXPECT_EQ(S(version), "版本:6.0");
}

TEST_F(Mender, SecondStartWithTheLockHeldEndsAtOnce) {
  const suite_test::SecondStart r = suite_test::RunSecondStart("Mender", "VR_QK40_MENDER_MAINWND", "Mender.PRJ");
  ASSERT_TRUE(r.started) << "the program is built and its lock taken";
  EXPECT_TRUE(r.exited) << "it did not wait for a dialog (" << r.elapsedMs << " ms)";
  EXPECT_FALSE(r.wroteProject) << "nothing written";
}

// The item goes through its file with its name; result names come from the
// item's base name. A foreign file is told and the item stays as it was.
TEST_F(Mender, ItemKeepsThroughItsFileAndAForeignFileIsRefused) {
  TempDir work("mender_item");
  G_strWorkPath = work.Folder().c_str();
  CItemTypeOps& ops = *MenderSettings().types[0].ops;
  ops.ResetToDefault();
  ops.SetResultFiles("&MNDR_0009");
  ops.Data()->m_strName = "第九项";
  G_RepairItem().m_fAnQuanXiShu = 1.25f;
  const std::string file = work.File("&MNDR_0009.DAT");
  ASSERT_EQ(ops.SaveFile(file.c_str()), 1);
  ops.ResetToDefault();
  ops.SetResultFiles("&MNDR_0002");
  ASSERT_EQ(ops.LoadFile(file.c_str()), 1);
  EXPECT_FLOAT_EQ(G_RepairItem().m_fAnQuanXiShu, 1.25f);
  ops.SetResultFiles("&MNDR_0002");
  EXPECT_EQ(S(ops.Data()->GetRtfFileName(0)), "&MNDR_0002_MNDR.RTF");
  EXPECT_EQ(S(ops.Data()->GetDxfFileName(2)), "&MNDR_0002_MNDR_SYXHL.DXF");
  EXPECT_TRUE(boxes.empty());

  const std::string foreign = work.File("foreign.DAT");
  suite_test::WriteFile(foreign, "GQTX_GJ_V30\n7,1\n");
  EXPECT_EQ(ops.LoadFile(foreign.c_str()), 0);
  EXPECT_FLOAT_EQ(G_RepairItem().m_fAnQuanXiShu, 1.25f);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().find("项目文件读不出"), std::string::npos);
}

// The tables store each edit as it is typed and the item is saved however
// the dialog was left: an edit followed by Esc is kept as one followed by "返回".
TEST_F(Mender, EditsAreKeptWhetherTheDialogIsLeftByEscOrByReturn) {
  for (const bool back : {false, true}) {
    G_RepairItem() = CRepairItem();
    SetModalHook([back](CDialog& dlg) {
      auto* d = dynamic_cast<CRepairMainDlg*>(&dlg);
      if (!d) return static_cast<int>(IDCANCEL);
      // The safety factor row of the basic table, typed through its grid.
      d->m_controlPage.m_gridBasic.DealChangeData(3, 2, "1.4");
      if (back) {
        suite_test::ShowForInput(dlg.m_hWnd);
        QWidget* button = d->GetDlgItem(CRepairMainDlg::IDC_RETURN)->m_hWnd;
        suite_test::ClickThroughWindow(button, button->rect().center());  // "返回"
      }
      return static_cast<int>(IDCANCEL);  // Esc
    });
    RunRepairDesign(G_RepairItem(), "&MNDR_0001", nullptr);
    SetModalHook(nullptr);
    EXPECT_FLOAT_EQ(G_RepairItem().m_fAnQuanXiShu, 1.4f) << (back ? "返回" : "Esc");
  }
}

// "计算" clicked in the dialog writes the RTF book (no report-script mark-up
// left, the sketch a picture) and the drawings as one set, and closes with 0;
// without a work folder nothing is written and the dialog stays open.
TEST_F(Mender, CalculateClickedWritesTheBookAndDrawingsAndCloses) {
  for (const bool withFolder : {true, false}) {
    TempDir work("mender_calc");
    G_strWorkPath = withFolder ? work.Folder().c_str() : "";
    G_RepairItem() = CRepairItem();
    G_RepairItem().m_strTitle = "点击计算";
    bool stillOpen = false;
    SetModalHook([&](CDialog& dlg) {
      auto* d = dynamic_cast<CRepairMainDlg*>(&dlg);
      if (!d) return static_cast<int>(IDCANCEL);
      QWidget* button = d->GetDlgItem(CRepairMainDlg::IDC_CALC)->m_hWnd;
      suite_test::ShowForInput(dlg.m_hWnd);
      suite_test::ClickThroughWindow(button, button->rect().center());
      stillOpen = true;
      return static_cast<int>(IDCANCEL);
    });
    const int r = RunRepairDesign(G_RepairItem(), "&MNDR_0003", nullptr);
    SetModalHook(nullptr);
    if (!withFolder) {
      EXPECT_TRUE(stillOpen);
      EXPECT_EQ(r, static_cast<int>(IDCANCEL));
      EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
      continue;
    }
    EXPECT_EQ(r, 0) << "the dialog closes after a finished calculation";
    const std::string book = ReadFile(work.File("&MNDR_0003_MNDR.RTF"));
    EXPECT_EQ(book.rfind("{\\rtf", 0), 0u);
    EXPECT_EQ(book.find("VarnothScript"), std::string::npos) << "a script block was left in the book";
    EXPECT_NE(book.find("\\pict"), std::string::npos) << "the sketch is in the book";
    EXPECT_TRUE(std::filesystem::exists(work.File("&MNDR_0003_MNDR_JT.DXF")));
    EXPECT_TRUE(std::filesystem::exists(work.File("&MNDR_0003_MNDR_SYXHL.DXF")));
    for (const auto& e : std::filesystem::directory_iterator(work.Path()))
      EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
  }
  G_strWorkPath = "";
}

TEST_F(Mender, EveryGridOfTheMainDialogTakesInputAndNothingIsCut) {
  suite_test::ExpectEveryGridTakesInput(MenderSettings());
  suite_test::ExpectNothingClippedAtTheDefaultSize(MenderSettings(), "mender");
  for (const std::string& b : boxes) ADD_FAILURE() << b;
}

// The pile kinds behind "桩身参数", the test library behind them and the
// DXF unit dialog, each opened from its button and typed into.
TEST_F(Mender, EveryNestedDialogTakesInput) {
  suite_test::ExpectEveryNestedDialogTakesInput(MenderSettings(), "mender");
}

// The program on an empty work folder: a new item from the built-in example
// opens the dialog with its six pages and sketch; the item goes into the
// template library from the dialog's menu; "计算" writes the set and closes,
// and the item is saved; the next new items start from the example, the
// previous item or the template as chosen.
TEST_F(Mender, NewItemFromTheTemplatesIsCalculatedAndStoredAsATemplate) {
  TempDir work("mender_e2e"), cfg("mender_e2e_cfg"), templates("mender_e2e_tpl");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  theApp.SetProfilePath((cfg.Folder() + "Mender.ini").c_str());
  int templateChoice = 0;
  std::function<void(CRepairMainDlg&)> edit;
  SetModalHook([&](CDialog& d) {
    if (d.GetTemplateId() == CTemplateChoiceDlg::DialogId()) {
      static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST))->SetCurSel(templateChoice);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (auto* dlg = dynamic_cast<CRepairMainDlg*>(&d); dlg && edit) edit(*dlg);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  auto oldBoxes = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  theApp.m_lpCmdLine = work.Path().c_str();
  ASSERT_TRUE(theApp.InitInstance());
  CBaseMFrame* f = GetMainFrame();
  ASSERT_NE(f, nullptr);
  std::vector<CBbDoc*> docs;
  for (CDocument* d : theApp.GetDocTemplates().front()->GetDocuments()) docs.push_back(dynamic_cast<CBbDoc*>(d));
  ASSERT_EQ(docs.size(), 1u);
  auto* frame = static_cast<CSplitterFrame*>(docs[0]->GetFrames().front());
  frame->SetFocus();
  suite_test::Pump();

  int result = -1;
  std::vector<std::string> tabs;
  std::string pileX0, safety;
  bool sketch = false;
  edit = [&](CRepairMainDlg& d) {
    for (int i = 0; i < d.m_tab.GetItemCount(); ++i) tabs.push_back(S(d.m_tab.GetItemText(i)));
    sketch = d.m_sketchWnd.m_pDxf != nullptr;
    pileX0 = S(d.m_pilePage.m_gridPile.GetHangLieString(1, 2));
    d.m_controlPage.m_gridBasic.DealChangeData(3, 2, "1.2");
    mender_test::ChooseMenu(d, CRepairMainDlg::IDC_TEMPLATE);
    d.ClickButton(CRepairMainDlg::IDC_CALC);
    result = d.IsEnded() ? d.GetModalResult() : -1;
  };
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
  suite_test::Pump();
  EXPECT_EQ(tabs, (std::vector<std::string>{"控制", "滑面", "坡面", "抗滑桩", "反压码", "刷方"}));
  EXPECT_TRUE(sketch);
  EXPECT_EQ(pileX0, "6.000") << "the built-in example";
  EXPECT_EQ(result, 0) << "the calculation ran and closed its dialog";
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "是否要将当前的数据存入模板库 ?");
  EXPECT_NE(boxes[1].find("保存模板成功"), std::string::npos) << boxes[1];
  EXPECT_TRUE(std::filesystem::exists(templates.File("Mender_0001.DAT")));
  EXPECT_EQ(ReadFile(work.File("&MNDR_0001_MNDR.RTF")).rfind("{\\rtf", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(work.File("&MNDR_0001_MNDR_JT.DXF")));
  EXPECT_NE(ReadFile(work.File("&MNDR_0001.DAT")).find("BIANPO_MENDER_V10"), std::string::npos) << "the item is saved";

  const struct {
    int choice;
    const char* safety;
  } seeds[] = {{0, "1.000"}, {2, "1.200"}, {1, "1.200"}};
  // Whatever a new item starts from (the stored example carries the title of the
  // item it was stored from, the previous example its item's), its description and
  // its book's heading name it by its own title in the project.
  for (const auto& c : seeds) {
    templateChoice = c.choice;
    std::string shown, itemTitle;
    edit = [&](CRepairMainDlg& d) {
      safety = S(d.m_controlPage.m_gridBasic.GetHangLieString(3, 2));
      shown = S(d.m_strTitle);
      itemTitle = S(f->m_strItemTitle);
      d.ClickButton(CRepairMainDlg::IDC_RETURN);
    };
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
    suite_test::Pump();
    EXPECT_EQ(safety, c.safety) << "template choice " << c.choice;
    EXPECT_FALSE(itemTitle.empty());
    EXPECT_EQ(shown, itemTitle) << "template choice " << c.choice;
  }
  SetMessageBoxHandler(oldBoxes);
  boxes.clear();
  edit = nullptr;
  SetModalHook(nullptr);
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  f->SendMessage(WM_CLOSE);
  suite_test::Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance("VR_QK40_MENDER_MAINWND");
  CTemplateLibrary::SetFolders("", "");
}

// MENDER_WRITE_EXAMPLES=1 writes the example project into the source tree first.
// The shipped item is calculated again and its book must come out the same.
TEST_F(Mender, ShippedExampleProjectReadsAndRecalculates) {
  const std::string folder = Examples();
  CItemTypeOps& ops = *MenderSettings().types[0].ops;
  if (getenv("MENDER_WRITE_EXAMPLES")) {
    std::filesystem::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程滑坍抢修设计计算";
    info.m_strNumber = "990001";
    info.m_strTime = "2026年1月1日 08:00:00";
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    p.SetSelected(0, 1);
    const int n = p.AddItem(0);
    ops.ResetToDefault();
    G_RepairItem().m_strName = "系统默认例题";
    G_RepairItem().m_strTitle = "系统默认例题";
    // A soil that exists: with a porosity of 0.4 and grains of 2.67 t/m3, a
    // natural weight of 19 is 79 % saturated, and saturated it weighs 20.
    G_RepairItem().m_fGamaSat = 20.0f;
    G_RepairItem().m_fKongXiDu = 0.4f;
    // A design, so every result the item lists (its results drawing too) is there.
    G_RepairItem().m_nJiSuanMuBiao = 1;
    G_RepairItem().m_nSheJiMuBiao = 2;
    const CString base = MenderSettings().ItemBaseName(n);
    ops.SetResultFiles(base);
    ASSERT_EQ(mender::CalculateRepairBook(G_RepairItem(), folder), 1);
    ASSERT_EQ(ops.SaveFile((folder + MenderSettings().ItemFileName(n).GetString()).c_str()), 1);
    unlink((folder + "Mender.PRJ").c_str());
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Mender.BAK").c_str());
  }
  ASSERT_TRUE(paths::FolderExists(folder.c_str())) << folder;
  G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  ASSERT_EQ(p.Count(0), 1);
  const CString file = MenderSettings().ItemFileName(p.Number(0, 0));
  ASSERT_EQ(ops.LoadFile(G_strWorkPath + file), 1);
  ops.SetResultFiles(MenderSettings().ItemBaseName(p.Number(0, 0)));
  const std::string shipped = ReadFile(std::string(G_strWorkPath + G_RepairItem().GetRtfFileName(0)));
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(shipped.rfind("{\\rtf", 0), 0u) << "the book is RTF";
  // Every result the item lists can be opened from the shipped folder.
  ASSERT_EQ(G_RepairItem().GetResultNum(), 3);
  for (int i = 0; i < G_RepairItem().GetResultNum(); ++i)
    EXPECT_TRUE(std::filesystem::exists((G_strWorkPath + G_RepairItem().GetDxfFileName(i)).GetString()))
        << G_RepairItem().GetDxfFileName(i).GetString();
  // Recalculated in a copy, so the shipped files stay as they are.
  TempDir copy("mender_example");
  std::filesystem::copy_file(G_strWorkPath.GetString() + std::string("GCXX.BOX"), copy.File("GCXX.BOX"));
  ASSERT_EQ(mender::CalculateRepairBook(G_RepairItem(), copy.Folder()), 1);
  const std::string again = ReadFile(copy.File(G_RepairItem().GetRtfFileName(0).GetString()));
  EXPECT_TRUE(suite_test::WithoutTimeStamps(again) == suite_test::WithoutTimeStamps(shipped)) << "the shipped book is stale";
  for (const std::string& b : boxes) ADD_FAILURE() << b;
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/mender-app-test-XXXXXX";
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

// Each item type's command reaches the frame's own handler of that type, which runs the type's
// dispatch.
TEST(MenderMainFrame, EachItemTypesCommandReachesItsOwnHandler) {
  suite_test::ExpectItemHandlers<CMainFrame>(Module(), {
      {"OnRepairItem", &CMainFrame::OnRepairItem, 0}});
}

// A new item takes its start data from the template choice of its type, through the frame's own
// member; a cancelled choice gives 0.
TEST(MenderMainFrame, ANewItemsTemplateChoiceIsTheFramesOwn) {
  suite_test::ExpectTemplateChoiceOfNewItems<CMainFrame>(Module(), &CMainFrame::InitItemFromTemplate);
}

// Before a project is open the item type's command runs its dialog on the item as it stands,
// with no item file read or written.
TEST(MenderMainFrame, ATypeCommandWithoutAProjectLeavesTheLastFolderAlone) {
  suite_test::TempDir last("mender_last_path");
  suite_test::ExpectDispatchWithoutProjectOnObject<CMainFrame>(Module(), last.Folder());
}
