// Bankwall as a module program: its settings name the seven wall types with
// their models, a second start with the lock held ends at once, and the items'
// result names follow the framework's base names while the items keep theirs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "../bankwall_module.h"
#include "framework/moduleapp.h"
#include "dialogs/WallDesignDlg.h"
#include "dialogs/tests/bankwall_test.h"
#include "suite/book_text.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/paths.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "suite/gui_test.h"
#include "suite/program_items.h"
#include "suite/second_start.h"
#include "suite/test_support.h"

namespace {

using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

TEST(Bankwall, SettingsListTheSevenWallTypes) {
  const CModuleSettings& m = BankwallSettings();
  ASSERT_EQ(m.typeCount, 7);
  ASSERT_EQ(m.types.size(), 7u);
  const char* names[] = {"重力式挡墙",     "衡重式挡墙",     "悬臂式挡墙",     "扶壁式挡墙",
                         "排桩式锚杆挡墙", "板肋式锚杆挡墙", "格构式锚杆挡墙"};
  const int codes[] = {1, 2, 5, 6, 14, 15, 13};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(S(m.types[i].name), names[i]);
    EXPECT_EQ(m.types[i].code, i);
    ASSERT_NE(G_BankwallModel(i), nullptr);
    EXPECT_EQ(m.types[i].ops->Data(), G_BankwallModel(i));
    EXPECT_EQ(G_BankwallModel(i)->m_nType, codes[i]) << i;
    EXPECT_EQ(kBankwallTypes[i].code, codes[i]);
    EXPECT_TRUE(static_cast<bool>(m.types[i].ops->designDialog));
  }
  EXPECT_EQ(G_BankwallModel(7), nullptr);
  // Each type's item frame carries a picture of its own, so the seven frames are told apart.
  std::vector<QImage> icons;
  for (const CItemTypeRow& r : m.types) {
    ASSERT_TRUE(static_cast<bool>(r.frameIcon)) << S(r.name);
    const QImage icon = r.frameIcon();
    ASSERT_EQ(icon.size(), QSize(32, 32)) << S(r.name);
    int drawn = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) drawn += qAlpha(icon.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 60) << S(r.name);
    for (const QImage& other : icons) EXPECT_NE(icon, other) << S(r.name);
    icons.push_back(icon);
  }
  // A type's command that is also one of the frame's would run that instead of the item's dialog.
  for (const CItemTypeRow& r : m.types)
    for (UINT frame : {m.cmdOpenProject, m.cmdSelectItems, m.cmdSaveData, m.cmdCalcInfo, m.cmdTableTips})
      EXPECT_NE(r.command, frame) << S(r.name);
  EXPECT_EQ(S(m.mainWndClass), "VR_Geoxa_JPDTQ_MAINWND");
  EXPECT_EQ(S(m.helpFile), "bankwall.chm");
  EXPECT_EQ(S(m.ItemFileName(1)), "&JPDTQ_0001.DAT");
}

TEST(Bankwall, ResultNamesFollowTheItemAndTheItemKeepsItsName) {
  CItemTypeOps& ops = *BankwallSettings().types[4].ops;
  ops.ResetToDefault();
  auto* w = static_cast<CJPDTQ_MaoGan_Base*>(G_BankwallModel(4));
  w->m_strName = "北侧排桩";
  ops.SetResultFiles("&JPDTQ_0002");
  EXPECT_EQ(S(w->GetRtfFileName(0)), "&JPDTQ_0002_PZ.RTF");
  EXPECT_EQ(S(w->GetDxfFileName(0)), "&JPDTQ_0002_PZ_JT.DXF");
  EXPECT_EQ(S(w->GetDxfFileName(1)), "&JPDTQ_0002_PZ_TYL1.DXF");
  EXPECT_EQ(S(w->m_strName), "北侧排桩");
  // An item file keeps the wall whole; a damaged one is refused and told.
  TempDir dir("bankwall_items");
  w->m_LiZhu.m_fH1 = 9.5f;
  ASSERT_EQ(ops.SaveFile(dir.File("a.DAT").c_str()), 1);
  w->m_LiZhu.m_fH1 = 1.0f;
  ASSERT_EQ(ops.LoadFile(dir.File("a.DAT").c_str()), 1);
  EXPECT_FLOAT_EQ(w->m_LiZhu.m_fH1, 9.5f);
  std::vector<std::string> boxes;
  auto old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDOK);
  });
  suite_test::WriteFile(dir.File("b.DAT"), "DTQ_JPZL_V10\n1,2\n");
  EXPECT_EQ(ops.LoadFile(dir.File("b.DAT").c_str()), 0);
  SetMessageBoxHandler(old);
  EXPECT_EQ(boxes.size(), 1u);
  ops.ResetToDefault();
  EXPECT_EQ(S(w->GetRtfFileName(0)), "&JPDTQ_0002_PZ.RTF") << "a reset keeps the item's result names";
}

// The about box: the product name before the program's title in its line 1181, the version after
// "版本:" in its line 1184.
TEST(Bankwall, AboutBoxNamesTheProgramAndItsVersion) {
  CString title, version;
  int shown = 0;
  SetModalHook([&](CDialog& d) {
    ++shown;
    d.GetDlgItemText(1181, title);
    d.GetDlgItemText(1184, version);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  theApp.OnAppAbout();
  SetModalHook(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(S(title), "Varnoth岩土工程系列软件--建筑边坡挡土墙");
  EXPECT_EQ(S(version), "版本:6.5");
  // The main frame's help menu opens it by its entry "关于 Bankwall(&A)...".
  bool found = false;
  for (const CMenuItem& popup : MainFrameMenu())
    for (const CMenuItem& item : popup.items)
      if (item.id == ID_APP_ABOUT) {
        found = true;
        EXPECT_EQ(S(item.text), "关于 Bankwall(&A)...");
      }
  EXPECT_TRUE(found);
}

TEST(Bankwall, SecondStartWithTheLockHeldEndsAtOnce) {
  const suite_test::SecondStart r = suite_test::RunSecondStart("Bankwall", "VR_Geoxa_JPDTQ_MAINWND", "Bankwall.PRJ");
  ASSERT_TRUE(r.started) << "the program is built and its lock taken";
  EXPECT_TRUE(r.exited) << "it did not wait for a dialog (" << r.elapsedMs << " ms)";
  EXPECT_FALSE(r.wroteProject) << "nothing written";
}

// The design dialog of a new item of each type, left without an edit, keeps the item's bytes.
TEST(Bankwall, ADialogLeftWithoutAnEditKeepsTheItem) {
  TempDir dir("bankwall_untouched");
  for (int i = 0; i < 7; ++i) {
    CItemTypeOps& ops = *BankwallSettings().types[i].ops;
    ops.ResetToDefault();
    const std::string before = dir.File("before" + std::to_string(i) + ".DAT"), after = dir.File("after" + std::to_string(i) + ".DAT");
    ASSERT_EQ(ops.SaveFile(before.c_str()), 1);
    SetModalHook([&](CDialog& d) {
      if (auto* w = dynamic_cast<CWallDesignDlg*>(&d))
        for (int page = 0; page < w->m_nPages; ++page) w->m_tab.UserSelect(page);
      d.ClickButton(IDCANCEL);
      return d.GetModalResult();
    });
    RunWallDesignDialog(i, G_BankwallModel(i), nullptr);
    SetModalHook(nullptr);
    ASSERT_EQ(ops.SaveFile(after.c_str()), 1);
    EXPECT_TRUE(suite_test::ReadFile(before) == suite_test::ReadFile(after)) << "type " << i;
  }
}

// The program's own frame: its type dialog runs the wall design dialog of the type on the type's
// first model object, without a parent, and 1 comes back whatever the dialog ended with; an index
// beyond the seven shows nothing. Each type hands the frame a second model object of its own.
TEST(BankwallFrame, RunsTheWallDialogOfEachTypeOnItsFirstModel) {
  std::unique_ptr<CBaseMFrame> made(theApp.CreateMainFrame());
  auto* frame = dynamic_cast<CMainFrame*>(made.get());
  ASSERT_NE(frame, nullptr) << "the start-up makes the program's frame";
  struct Seen {
    int index;
    CJPDTQ_Base* model;
    CWnd* parent;
  };
  std::vector<Seen> seen;
  int end = IDOK;
  SetModalHook([&](CDialog& d) {
    if (auto* w = dynamic_cast<CWallDesignDlg*>(&d)) seen.push_back({w->m_nTypeIndex, w->m_pModel, w->m_pParentWnd});
    return end;
  });
  // The frame's own dialog, not the one the type registered with the frame library.
  std::vector<std::function<int(CJsBaseData&, CWnd*)>> registered;
  for (auto& row : BankwallSettings().types) registered.push_back(std::exchange(row.ops->designDialog, nullptr));
  struct Restore {
    std::vector<std::function<int(CJsBaseData&, CWnd*)>>& dialogs;
    ~Restore() {
      for (size_t i = 0; i < dialogs.size(); ++i) BankwallSettings().types[i].ops->designDialog = dialogs[i];
    }
  } restore{registered};
  for (int type = -1; type <= 7; ++type) {
    seen.clear();
    end = type % 2 ? IDCANCEL : IDOK;
    EXPECT_EQ(frame->RunTypeDialog(type), 1) << type;
    if (type < 0 || type > 6) {
      EXPECT_TRUE(seen.empty()) << "nothing shown for " << type;
      continue;
    }
    ASSERT_EQ(seen.size(), 1u) << type;
    EXPECT_EQ(seen[0].index, type);
    EXPECT_EQ(seen[0].model, G_BankwallModel(type));
    EXPECT_EQ(seen[0].parent, nullptr);
  }
  SetModalHook(nullptr);

  const CModuleSettings& m = BankwallSettings();
  std::vector<CJsBaseData*> handed;
  for (int i = 0; i < 7; ++i) {
    CJPDTQ_Base* second = G_BankwallSecondModel(i);
    ASSERT_NE(second, nullptr) << i;
    EXPECT_EQ(m.types[i].ops->SecondData(), second) << i;
    EXPECT_NE(second, G_BankwallModel(i)) << i;
    EXPECT_EQ(second->m_nType, G_BankwallModel(i)->m_nType) << "of the type's own model class, " << i;
    handed.push_back(G_BankwallModel(i)), handed.push_back(second);
  }
  std::sort(handed.begin(), handed.end());
  EXPECT_EQ(std::unique(handed.begin(), handed.end()), handed.end()) << "fourteen objects";
  EXPECT_EQ(G_BankwallSecondModel(7), nullptr);

  // Before a project is open the caption is the product line and the program's frame title.
  CREATESTRUCT cs{};
  ASSERT_TRUE(frame->PreCreateWindow(cs));
  EXPECT_EQ(S(cs.lpszClass), "VR_Geoxa_JPDTQ_MAINWND");
  EXPECT_EQ(S(frame->m_strTitle), S(m.productTitle) + "建筑边坡挡土墙设计软件");
}

using suite_test::Pump;

// The whole program on an empty work folder: the seven types listed, a gravity
// item added from the built-in example, edited and calculated in its dialog,
// its book shown in the report pane; screenshots of the frame and the dialogs.
TEST(Bankwall, GravityItemIsDesignedCalculatedAndShown) {
  TempDir work("bankwall_e2e"), cfg("bankwall_e2e_cfg"), templates("bankwall_e2e_tpl");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  theApp.SetProfilePath((cfg.Folder() + "Bankwall.ini").c_str());
  std::vector<std::string> boxes;
  auto oldBoxes = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDOK);
  });
  std::function<void(CWallDesignDlg&)> edit;
  SetModalHook([&](CDialog& d) {
    if (auto* items = dynamic_cast<CCalcItemsDlg*>(&d)) {
      auto* list = static_cast<CListBox*>(items->GetDlgItem(CCalcItemsDlg::IDC_LIST));
      EXPECT_EQ(list->GetCount(), 7);
      for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, TRUE);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (d.GetTemplateId() == CTemplateChoiceDlg::DialogId()) {
      static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST))->SetCurSel(0);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (auto* dlg = dynamic_cast<CWallDesignDlg*>(&d); dlg && edit) edit(*dlg);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  theApp.m_lpCmdLine = work.Path().c_str();
  ASSERT_TRUE(theApp.InitInstance());
  CBaseMFrame* f = GetMainFrame();
  ASSERT_NE(f, nullptr);
  EXPECT_NE(dynamic_cast<CMainFrame*>(f), nullptr) << "the program's own frame runs the wall dialogs";
  f->MoveWindow(0, 0, 1280, 800);
  std::vector<CBbDoc*> docs;
  for (CDocument* d : theApp.GetDocTemplates().front()->GetDocuments())
    if (auto* b = dynamic_cast<CBbDoc*>(d)) docs.push_back(b);
  ASSERT_EQ(docs.size(), 7u) << "the seven wall types are listed";
  std::vector<QImage> frameIcons;
  for (CBbDoc* d : docs) {
    const QIcon icon = d->GetFrames().front()->m_hWnd->windowIcon();
    ASSERT_FALSE(icon.isNull()) << "type " << d->m_nItemType;
    const QImage shown = icon.pixmap(32, 32).toImage();
    for (const QImage& other : frameIcons) EXPECT_NE(shown, other) << "type " << d->m_nItemType;
    frameIcons.push_back(shown);
  }
  CBbDoc* gravity = nullptr;
  for (CBbDoc* d : docs)
    if (d->m_nItemType == 0) gravity = d;
  ASSERT_NE(gravity, nullptr);
  auto* frame = static_cast<CSplitterFrame*>(gravity->GetFrames().front());
  frame->SetFocus();
  f->MDIActivate(frame);
  Pump();

  bool stayed = true;
  edit = [&](CWallDesignDlg& d) {
    EXPECT_EQ(S(d.GetWindowText()), "重力式挡墙");
    d.SetDlgItemText(CWallDesignDlg::IDC_PROJECT, "北坡挡墙");
    d.m_pageBasic.m_tabDimension.DealChangeData(1, 2, "6.0");
    QWidget* w = d.m_hWnd;
    w->resize(1200, 640);
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(QString::fromUtf8((paths::ExeFolder() + "bankwall_gravity_dialog.png").GetString())));
    d.ClickButton(IDOK);
    stayed = !d.IsEnded();
  };
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
  Pump();
  EXPECT_FALSE(stayed) << (boxes.empty() ? "" : boxes.front());
  ASSERT_EQ(G_ProjectData.Count(0), 1);
  const std::string base = BankwallSettings().ItemBaseName(G_ProjectData.Number(0, 0)).GetString();
  EXPECT_EQ(suite_test::ReadFile(work.File(base + "_ZL.RTF")).substr(0, 5), "{\\rtf");
  EXPECT_TRUE(std::filesystem::exists(work.File(base + "_ZL_JT.DXF")));
  CBbView* view = CurrentReportView();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->Editor()->toPlainText().toStdString().find("重力式挡墙验算"), std::string::npos);

  // A run asked only to design the shear key keeps the dialog open and shows nothing more: the
  // view keeps the book of the last complete run.
  bool keyStayed = false;
  edit = [&](CWallDesignDlg& d) {
    auto* w = dynamic_cast<CJPDTQ_ZhongLi*>(d.m_pModel);
    ASSERT_NE(w, nullptr);
    w->m_bTuSun = 1, w->m_nTuSunSheJi = 1;
    w->m_fTuSun_BT1 = 1.0f, w->m_fTuSun_BT = 0.5f, w->m_fTuSun_HT = 0.5f;
    d.ClickButton(IDOK);
    keyStayed = !d.IsEnded();
    if (keyStayed) d.ClickButton(IDCANCEL);
  };
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_CALC))->Click();
  Pump();
  EXPECT_TRUE(keyStayed);
  EXPECT_NE(suite_test::RtfBookText(suite_test::ReadFile(work.File(base + "_ZL.RTF"))).find("凸榫设计结果"),
            std::string::npos);
  ASSERT_EQ(CurrentReportView(), view);
  EXPECT_EQ(view->Editor()->toPlainText().toStdString().find("凸榫设计结果"), std::string::npos);
  f->MDIGetActive()->MDIMaximize();
  Pump(150);
  QImage shot = f->m_hWnd->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + "bankwall_main_frame.png").GetString())));

  edit = nullptr;
  SetModalHook(nullptr);
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  f->SendMessage(WM_CLOSE);
  Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance("VR_Geoxa_JPDTQ_MAINWND");
  SetMessageBoxHandler(oldBoxes);
}

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Bankwall/").lexically_normal().string();
}

// The shipped project as a person opens it: each item's dialog left with Esc keeps
// the item file, bytes and time. An item file of random bytes is refused with a
// box and left as it is; no other dialog opens in its place.
TEST(Bankwall, AnItemLeftWithEscKeepsItsFileAndRandomBytesAreRefused) {
  TempDir work("bankwall_esc"), cfg("bankwall_esc_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  const auto items = suite_test::AgedItemFiles(work.Path(), BankwallSettings());
  ASSERT_EQ(items.size(), 7u);
  std::vector<std::string> boxes;
  int left = 0;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, boxes, &left));
  EXPECT_EQ(left, 7) << "each item's dialog opened";
  for (const auto& [name, state] : items) EXPECT_TRUE(suite_test::StateOf(work.File(name)) == state) << name;
  for (const std::string& b : boxes) ADD_FAILURE() << b;

  {
    // A half-truncated item file: refused with a box, its dialog not opened, the file left as it is.
    const std::string cut = work.File("&JPDTQ_0001.DAT");
    suite_test::WriteFile(cut, suite_test::ReadFile(cut).substr(0, suite_test::ReadFile(cut).size() / 2));
    const auto before = suite_test::AgedItemFiles(work.Path(), BankwallSettings());
    std::vector<std::string> seen;
    int opened = 0;
    suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, seen, &opened);
    EXPECT_TRUE(suite_test::StateOf(cut) == before.at("&JPDTQ_0001.DAT"));
    EXPECT_EQ(opened, 6) << "every dialog but the damaged item's";
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen[0].find("项目文件读不出 : " + cut), std::string::npos) << seen[0];
  }
  // Random bytes in every item file, each type's item then opened.
  uint32_t x = 12345;
  for (const auto& [name, state] : items) {
    std::string noise(4096, '\0');
    for (char& c : noise) c = char((x = x * 1103515245u + 12345u) >> 24);
    suite_test::WriteFile(work.File(name), noise);
  }
  const auto random = suite_test::AgedItemFiles(work.Path(), BankwallSettings());
  boxes.clear();
  left = 0;
  suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, boxes, &left);
  EXPECT_EQ(left, 0) << "no dialog opened on the random bytes";
  for (const auto& [name, state] : random) EXPECT_TRUE(suite_test::StateOf(work.File(name)) == state) << name;
  // One box at opening names them all, then one at each 算.
  ASSERT_EQ(boxes.size(), 8u);
  for (const std::string& b : boxes) EXPECT_NE(b.find("项目文件读不出"), std::string::npos) << b;
  EXPECT_NE(boxes.back().find("项目文件读不出"), std::string::npos) << boxes.back();
}

// Calculates the wall of type index as "计算" does, in the current work folder.
int CalculateItem(int index) {
  CWallDesignDlg d;
  d.m_nTypeIndex = index, d.m_pModel = G_BankwallModel(index);
  bankwall::FillWritingGrids(*d.m_pModel);  // as the dialog's pages do when it opens
  d.DrawSketch();
  // The anchored walls' design dialog between the passes is confirmed as it stands.
  SetModalHook([](CDialog& a) {
    a.ClickButton(a.GetTemplateId() == 32517 ? IDOK : IDCANCEL);
    return a.GetModalResult();
  });
  const int ok = d.Calculate();
  SetModalHook(nullptr);
  return ok;
}

using bankwall_test::Said;

// The types whose calculation the program offers.
const int kCalculated[] = {0, 1, 2, 3, 4, 5, 6};

// BANKWALL_WRITE_EXAMPLES=1 writes the example project into the source tree first.
// The shipped items read back and their sketches come out the same when calculated again.
TEST(Bankwall, ShippedExampleProjectReadsAndRecalculates) {
  std::string folder = Examples();
  const char* names[] = {"重力式挡墙例题", "衡重式挡墙例题", "悬臂式挡墙例题", "扶壁式挡墙例题",
                         "排桩式锚杆挡墙例题", "板肋式锚杆挡墙例题", "格构式锚杆挡墙例题"};
  if (getenv("BANKWALL_WRITE_EXAMPLES")) {
    std::filesystem::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程建筑边坡挡土墙设计";
    info.m_strNumber = "990001";
    info.m_strTime = "2026年1月1日 08:00:00";
    info.m_nStandard = 4;
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    for (int i = 0; i < 7; ++i) {
      p.SetSelected(i, 1);
      const int n = p.AddItem(i);
      CItemTypeOps& ops = *BankwallSettings().types[i].ops;
      ops.ResetToDefault();
      G_BankwallModel(i)->m_strName = names[i];
      G_BankwallModel(i)->m_strTitle = names[i];
      ops.SetResultFiles(BankwallSettings().ItemBaseName(n));
      if (std::find(std::begin(kCalculated), std::end(kCalculated), i) != std::end(kCalculated)) {
        ClearMessageLog();
        ASSERT_EQ(CalculateItem(i), 1) << i << Said();
      }
      ASSERT_EQ(ops.SaveFile((folder + BankwallSettings().ItemFileName(n).GetString()).c_str()), 1);
    }
    unlink((folder + "Bankwall.PRJ").c_str());
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Bankwall.BAK").c_str());
  }
  ASSERT_TRUE(paths::FolderExists(folder.c_str())) << folder;
  G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  for (int i = 0; i < 7; ++i) {
    ASSERT_EQ(p.Count(i), 1) << i;
    const CString file = BankwallSettings().ItemFileName(p.Number(i, 0));
    CItemTypeOps& ops = *BankwallSettings().types[i].ops;
    ASSERT_EQ(ops.LoadFile(G_strWorkPath + file), 1) << i;
    CString name;
    EXPECT_EQ(CBbDoc::ReadItemName(file, name), 1);
    EXPECT_EQ(S(name), names[i]);
  }
  TempDir copy("bankwall_example");
  for (int i : kCalculated) {
    G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
    CItemTypeOps& ops = *BankwallSettings().types[i].ops;
    ASSERT_EQ(ops.LoadFile(G_strWorkPath + BankwallSettings().ItemFileName(p.Number(i, 0))), 1);
    const std::string sketch = suite_test::ReadFile(std::string(G_strWorkPath + G_BankwallModel(i)->GetDxfFileName(1)));
    const std::string book = suite_test::ReadFile(std::string(G_strWorkPath + G_BankwallModel(i)->GetRtfFileName(0)));
    ASSERT_FALSE(sketch.empty()) << i;
    ASSERT_FALSE(book.empty()) << i;
    G_strWorkPath = copy.Folder().c_str();
    ops.SetResultFiles(BankwallSettings().ItemBaseName(p.Number(i, 0)));
    ASSERT_EQ(CalculateItem(i), 1) << i;
    EXPECT_TRUE(suite_test::ReadFile(copy.File(G_BankwallModel(i)->GetDxfFileName(1).GetString())) == sketch)
        << "the shipped drawing of type " << i << " is stale";
    EXPECT_TRUE(suite_test::WithoutTimeStamps(suite_test::ReadFile(copy.File(G_BankwallModel(i)->GetRtfFileName(0).GetString()))) ==
                suite_test::WithoutTimeStamps(book))
        << "the shipped book of type " << i << " is stale";
  }
}

// A calculated item keeps its file when its sketch is drawn again: the model draws itself, and
// what the drawing settles the calculation has settled already. Only the lattice's stored anchor
// springs follow its anchors when its elevation is drawn (they are refreshed from the anchors
// before every use). A second calculation keeps the file too, the lattice's designed anchors
// included (its anchor sketch, drawn between the two, leaves its geometry in the design object).
TEST(Bankwall, ACalculatedItemKeepsItsFileWhenItIsDrawnOrCalculatedAgain) {
  const std::string folder = Examples();
  TempDir work("bankwall_redraw");
  for (int i : kCalculated) {
    SCOPED_TRACE(i);
    G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
    CProjectData p;
    ASSERT_EQ(p.Load(), 1);
    CItemTypeOps& ops = *BankwallSettings().types[i].ops;
    ASSERT_EQ(ops.LoadFile(G_strWorkPath + BankwallSettings().ItemFileName(p.Number(i, 0))), 1);
    G_strWorkPath = work.Folder().c_str();
    ops.SetResultFiles(BankwallSettings().ItemBaseName(p.Number(i, 0)));
    ASSERT_EQ(CalculateItem(i), 1) << Said();
    CJPDTQ_Base* m = G_BankwallModel(i);
    const auto stored = [&](CJPDTQ_Base& w, const char* name) {
      std::string path = work.File(name);
      return w.SaveData(path.data()) == 1 ? suite_test::ReadFile(path) : std::string();
    };
    const std::string calculated = stored(*m, "calculated.dat");
    ASSERT_FALSE(calculated.empty());
    const std::unique_ptr<CJPDTQ_Base> expected(m->NewDrawingCopy());
    auto* lattice = dynamic_cast<CJPDTQ_GeGou*>(expected.get());
    if (lattice) lattice->Set_K_MG_TO_Model();
    const std::string drawn = stored(*expected, "expected.dat");
    CBase_SGT c;
    ASSERT_EQ(m->Draw_HoldfastQiang(m, &c), 1);
    EXPECT_TRUE(stored(*m, "drawn.dat") == drawn) << "the sketch moved a stored value";
    ASSERT_EQ(CalculateItem(i), 1) << Said();
    EXPECT_TRUE(stored(*m, "again.dat") == calculated) << "a second calculation moved a stored value";
  }
}

// Calculating an item again, with nothing changed between, writes the same book and the same
// drawings: the anchored walls' first pass and anchor design start from what the last run left
// in the model, so anything one run leaves behind shows here.
TEST(Bankwall, ASecondCalculationWritesTheSameBookAndDrawings) {
  const std::string folder = Examples();
  for (int i : kCalculated) {
    SCOPED_TRACE(i);
    G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
    CProjectData p;
    ASSERT_EQ(p.Load(), 1);
    CItemTypeOps& ops = *BankwallSettings().types[i].ops;
    ASSERT_EQ(ops.LoadFile(G_strWorkPath + BankwallSettings().ItemFileName(p.Number(i, 0))), 1);
    std::vector<std::string> runs[2];
    for (auto& files : runs) {
      TempDir work("bankwall_again");
      G_strWorkPath = work.Folder().c_str();
      ops.SetResultFiles(BankwallSettings().ItemBaseName(p.Number(i, 0)));
      ASSERT_EQ(CalculateItem(i), 1) << Said();
      CJPDTQ_Base* m = G_BankwallModel(i);
      files.push_back(suite_test::WithoutTimeStamps(suite_test::ReadFile(work.File(m->GetRtfFileName(0).GetString()))));
      for (int r = 0; r < m->GetResultNum(); ++r) files.push_back(suite_test::ReadFile(work.File(m->GetDxfFileName(r).GetString())));
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    EXPECT_FALSE(runs[0][0].empty());
    for (size_t f = 0; f < runs[0].size(); ++f) EXPECT_TRUE(runs[0][f] == runs[1][f]) << "file " << f << " differs the second time";
  }
}

// A value no wall can have, read from an item file, is told by the type's limits as the item
// opens, naming its field; the shipped items themselves hold.
TEST(Bankwall, ImpossibleValuesReadFromAFileAreNamedByTheTypesLimits) {
  struct Row {
    const char* item;
    int line, field;
    const char* value;
    const char* said;
  } rows[] = {{"&JPDTQ_0001.DAT", 2, 0, "-6.5", "墙身高"},   {"&JPDTQ_0002.DAT", 2, 2, "12", "上墙高"},
              {"&JPDTQ_0003.DAT", 2, 0, "-8.5", "墙身高"},   {"&JPDTQ_0004.DAT", 3, 6, "4", "厚度"},
              {"&JPDTQ_0005.DAT", 19, 2, "1.0", "立柱中心距"}, {"&JPDTQ_0006.DAT", 18, 0, "-8", "嵌固点以上立柱高"},
              {"&JPDTQ_0007.DAT", 2, 4, "0.3", "间距"}};
  TempDir work("bankwall_limits");
  for (const Row& r : rows) {
    const int type = r.item[10] - '1';
    CItemTypeOps& ops = *BankwallSettings().types[type].ops;
    ASSERT_TRUE(ops.inputLimits) << r.item;
    ASSERT_EQ(ops.LoadFile((Examples() + r.item).c_str()), 1) << r.item;
    EXPECT_EQ(S(FirstImpossibleInput(ops.inputLimits(*ops.Data()))), "") << r.item;
    // The file with the one value changed.
    std::string text = suite_test::ReadFile(Examples() + r.item), out;
    size_t at = 0;
    for (int line = 1; at <= text.size(); ++line) {
      const size_t end = std::min(text.find('\n', at), text.size());
      std::string l = text.substr(at, end - at);
      if (line == r.line) {
        size_t b = 0;
        for (int f = 0; f < r.field; ++f) b = l.find(',', b) + 1;
        const size_t e = std::min(l.find(',', b), l.size());
        l = l.substr(0, b) + r.value + l.substr(e);
      }
      out += l + (end < text.size() ? "\n" : "");
      at = end + 1;
    }
    const std::string path = work.File(r.item);
    suite_test::WriteFile(path, out);
    ASSERT_EQ(ops.LoadFile(path.c_str()), 1) << r.item;
    const std::string said = S(FirstImpossibleInput(ops.inputLimits(*ops.Data())));
    EXPECT_NE(said.find(r.said), std::string::npos) << r.item << ": " << said;
  }
  for (int i = 0; i < 7; ++i) BankwallSettings().types[i].ops->ResetToDefault();
}

// The shipped drawings read as their books: in the pressure sheets of the gravity wall the
// lower figure is the wall above its toe step (6.0 m high, the resultant 2.000 m above the
// step top, as the book's step-top check gives them), and in these sheets and the sketches
// no text lies on another, a short span's dimension text included.
TEST(Bankwall, ShippedDrawingsAgreeWithTheirBooksAndKeepTheirTextsApart) {
  const std::string folder = Examples();
  struct Sheet {
    const char* file;
    std::vector<std::string> lower;  // texts the lower figure (the second row) holds
  } sheets[] = {{"&JPDTQ_0001_ZL_TYL1.DXF", {"6.000m", "2.000m", "142.680kN"}},
                {"&JPDTQ_0001_ZL_TYL2.DXF", {"6.000m", "2.000m", "142.680kN"}},
                {"&JPDTQ_0001_ZL_JT.DXF", {}},
                {"&JPDTQ_0007_GG_JT.DXF", {}}};
  for (const Sheet& sheet : sheets) {
    CBase_SGT c;
    ASSERT_TRUE(c.Read_FileDxf_To_Mem((folder + sheet.file).c_str())) << sheet.file;
    std::vector<const DxfText*> texts;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) texts.push_back(static_cast<const DxfText*>(e));
    ASSERT_FALSE(texts.empty()) << sheet.file;
    for (const std::string& want : sheet.lower) {
      bool found = false;
      for (const DxfText* t : texts) found = found || (t->m_fY < -10000 + 3000 && t->m_fY > -20000 && t->m_strText.GetString() == want);
      EXPECT_TRUE(found) << sheet.file << ": the lower figure has no '" << want << "'";
    }
    for (const DxfText* t : texts) {
      if (!sheet.lower.empty() && t->m_fY < -10000 + 3000 && t->m_fY > -20000) {
        EXPECT_NE(t->m_strText.GetString(), std::string("7.247m")) << sheet.file << ": the whole wall's height in the lower figure";
      }
    }
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const CFRect a = texts[i]->GetBox(), b = texts[j]->GetBox();
        const float tol = 0.05f * std::min(texts[i]->m_fHeight, texts[j]->m_fHeight);
        const float w = std::min(std::max(a.left, a.right), std::max(b.left, b.right)) -
                        std::max(std::min(a.left, a.right), std::min(b.left, b.right));
        const float h = std::min(std::max(a.top, a.bottom), std::max(b.top, b.bottom)) -
                        std::max(std::min(a.top, a.bottom), std::min(b.top, b.bottom));
        EXPECT_FALSE(w > tol && h > tol) << sheet.file << ": '" << texts[i]->m_strText.GetString() << "' lies on '"
                                         << texts[j]->m_strText.GetString() << "'";
      }
  }
}

// Every length a sketch prints ("%.2f" m) is the length of a dimension line drawn beside it,
// at the sketch's 1000 units a metre, parallel to it and under its own text.
TEST(Bankwall, SketchDimensionTextsAreTheLengthsDrawn) {
  const std::string folder = Examples();
  for (const char* file : {"&JPDTQ_0001_ZL_JT.DXF", "&JPDTQ_0002_HZ_JT.DXF", "&JPDTQ_0003_XB_JT.DXF", "&JPDTQ_0004_FB_JT.DXF",
                           "&JPDTQ_0005_PZ_JT.DXF", "&JPDTQ_0006_BL_JT.DXF", "&JPDTQ_0007_GG_JT.DXF"}) {
    CBase_SGT c;
    ASSERT_TRUE(c.Read_FileDxf_To_Mem((folder + file).c_str())) << file;
    std::vector<const DxfLine*> lines;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE) lines.push_back(static_cast<const DxfLine*>(e));
    int measured = 0;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      const auto* t = static_cast<const DxfText*>(e);
      const std::string s = t->m_strText.GetString();
      char* end = nullptr;
      const double v = std::strtod(s.c_str(), &end);
      if (s.empty() || *end || s.find('.') == std::string::npos || s.size() - s.find('.') != 3) continue;
      const CFRect b = t->GetBox();
      const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
      const double a = t->m_fAngle * 3.14159265358979 / 180, ux = std::cos(a), uy = std::sin(a);
      bool found = false;
      for (const DxfLine* l : lines) {
        const double dx = l->m_fX2 - l->m_fX1, dy = l->m_fY2 - l->m_fY1, len = std::hypot(dx, dy);
        if (len < 1 || std::fabs(len / 1000 - v) > 0.006 || std::fabs(dx * uy - dy * ux) > 0.02 * len) continue;
        const double mx = (l->m_fX1 + l->m_fX2) / 2 - cx, my = (l->m_fY1 + l->m_fY2) / 2 - cy;
        const double along = std::fabs(mx * ux + my * uy), across = std::fabs(-mx * uy + my * ux);
        found = found || (along < 0.1 * len + t->m_fHeight && across < 12 * t->m_fHeight);
      }
      ++measured;
      EXPECT_TRUE(found) << file << ": no dimension line of " << s << " m under its text at (" << cx << ", " << cy << ")";
    }
    EXPECT_GT(measured, 2) << file;
  }
}

}  // namespace

// The lock and the user's data folder are the test's own, so runs side by side do not meet.
int main(int argc, char** argv) {
  char tmpl[] = "/tmp/bankwall-app-test-XXXXXX";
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
