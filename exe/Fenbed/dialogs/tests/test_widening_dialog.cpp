// The widening design dialog: the two tabs and the texts that follow the
// embankment being edited, and a calculation through the dialog that leaves
// its book and drawings in the work folder.
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <sstream>

#include "dialog_test_host.h"
#include "dialogs/WideningDialog.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/bbdoc.h"
#include "framework/views.h"
#include "items/WideningData.h"
#include "mfc/paths.h"
#include "stability/SlipCircle.h"

using namespace dialogs_test;

// The widening item's answers to the input tables, which the program installs.
void InstallWideningTableHooks();

namespace {

std::string WorkFolder() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/fenbed-widendlg-XXXXXX";
    const char* d = mkdtemp(tmpl);
    return std::string(d ? d : "/tmp") + "/";
  }();
  return dir;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The report pane and the drawing pane of one item window, made once.
struct Panes {
  CBbDoc* doc = new CBbDoc;
  CWnd holder;
  CCxView* draw = new CCxView;
  CBbView* report = new CBbView;
  Panes() {
    holder.Create(nullptr, "panes", 0, CRect(0, 0, 900, 500), nullptr, 0);
    CCreateContext ctx;
    ctx.m_pCurrentDoc = doc;
    draw->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 500), &holder, 1, &ctx);
    report->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(400, 0, 900, 500), &holder, 2, &ctx);
    G_pCxView = draw;
    G_pBbView = report;
  }
  static Panes& Get() {
    static Panes* p = new Panes;  // lives as long as the program
    return *p;
  }
};

std::vector<std::string> TabTexts(CTabCtrl& tab) {
  std::vector<std::string> out;
  for (int i = 0; i < tab.GetItemCount(); ++i) out.push_back(tab.GetItemText(i).GetString());
  return out;
}

bool Lists(CTabCtrl& tab, const char* caption) {
  for (const std::string& t : TabTexts(tab))
    if (t == caption) return true;
  return false;
}

int RunDialog(CWideningData& item, const std::function<void(CWideningDlg&)>& body) {
  HookScope hook([&](CDialog& d) -> int {
    if (auto* dlg = dynamic_cast<CWideningDlg*>(&d)) {
      body(*dlg);
      return dlg->IsEnded() ? dlg->GetModalResult() : static_cast<int>(IDCANCEL);
    }
    return static_cast<int>(IDCANCEL);
  });
  return RunWideningDialog(item, nullptr);
}

class WideningDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Panes::Get();
    G_strWorkPath = WorkFolder().c_str();
    g_bStopStability = 0;
  }
};

TEST_F(WideningDialogTest, TabsAndTextsFollowTheEditedEmbankment) {
  InstallWideningTableHooks();  // as the program has them
  CWideningData item;
  item.SetResultFiles("&ZQ_0005");
  RunDialog(item, [&](CWideningDlg& dlg) {
    EXPECT_TRUE(Shot(dlg, "widening_dialog"));
    EXPECT_EQ(TabTexts(dlg.m_Tab), (std::vector<std::string>{"基本", "坡线", "超载", "施工", "参数1", "参数2",
                                                             "参数3", "参数4"}));
    ASSERT_GE(dlg.m_Tab2.GetItemCount(), 3);
    EXPECT_EQ(TabTexts(dlg.m_Tab2)[0], "控制");
    EXPECT_EQ(TabTexts(dlg.m_Tab2)[1], "原路堤土");
    EXPECT_TRUE(Lists(dlg.m_Tab2, "地基土"));
    EXPECT_EQ(DlgText(dlg.m_BasicPage, CTreatmentPageBase::IDC_GROUP), "原路堤处理");
    ASSERT_NE(dlg.m_pSketch, nullptr);
    EXPECT_GT(dlg.m_pSketch->GetEntityCount(), 0);

    // The new embankment chosen on "控制": its texts, its treatments, its material boxes.
    item.m_nOutlineMode = 1;
    item.m_NewEmbankment.m_bDrains = 1;
    item.m_bDrains = 0;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, kPageCodeEmbankmentChoice, 0);
    EXPECT_EQ(TabTexts(dlg.m_Tab2)[1], "新路堤土");
    EXPECT_EQ(DlgText(dlg.m_BasicPage, CTreatmentPageBase::IDC_GROUP), "新路堤处理");
    EXPECT_TRUE(Lists(dlg.m_Tab2, "竖向排水体"));
    CWnd* eps = dlg.m_FillPage.GetDlgItem(CSpecialFillPageBase::IDC_EPS);
    ASSERT_NE(eps, nullptr);
    EXPECT_TRUE(Shown(*eps)) << "the EPS box is offered for the new embankment";
    EXPECT_EQ(DlgText(dlg.m_SlopePage, CSlopeLinePage::IDC_GROUP), "新路堤坡线");
    EXPECT_EQ(DlgText(dlg.m_SurchargePage, CSurchargePage::IDC_GROUP), "新路堤坡线");

    // Back to the old one: its own treatments, no material boxes.
    item.m_nOutlineMode = 0;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, kPageCodeEmbankmentChoice, 0);
    EXPECT_EQ(TabTexts(dlg.m_Tab2)[1], "原路堤土");
    EXPECT_FALSE(Lists(dlg.m_Tab2, "竖向排水体"));
    EXPECT_FALSE(Shown(*eps));
    EXPECT_EQ(DlgText(dlg.m_SlopePage, CSlopeLinePage::IDC_GROUP), "原路堤坡线");

    // A new embankment on sloping ground is named as the only one.
    item.m_nBuildForm = 1;
    item.m_nOutlineMode = 1;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, kPageCodeEmbankmentChoice, 0);
    EXPECT_EQ(TabTexts(dlg.m_Tab2)[1], "路堤土");
    EXPECT_EQ(DlgText(dlg.m_BasicPage, CTreatmentPageBase::IDC_GROUP), "路堤处理");
    EXPECT_FALSE(Lists(dlg.m_Tab2, "竖向排水体")) << "the item's own treatments";
    // The build form is chosen on "控制": the slope groups name the one embankment, hidden.
    item.m_nOutlineMode = 0;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, 1312, 0);
    for (CSoftSoilPage* page : {static_cast<CSoftSoilPage*>(&dlg.m_SlopePage), static_cast<CSoftSoilPage*>(&dlg.m_SurchargePage)}) {
      EXPECT_EQ(DlgText(*page, CSlopeLinePage::IDC_GROUP), "路堤坡线");
      EXPECT_FALSE(Shown(*page->GetDlgItem(CSlopeLinePage::IDC_GROUP)));
    }
    item.m_nBuildForm = 0;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, 1312, 0);
    EXPECT_EQ(DlgText(dlg.m_SurchargePage, CSurchargePage::IDC_GROUP), "原路堤坡线");
    EXPECT_TRUE(Shown(*dlg.m_SurchargePage.GetDlgItem(CSurchargePage::IDC_GROUP)));

    // The embankment type decides the page at position 1.
    dlg.m_Tab2.SetCurSel(1);
    item.m_nEmbankmentType = 3;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, 1312, 0);
    EXPECT_EQ(dlg.m_List2.m_pPages[1], &dlg.m_PolygonPage);
    EXPECT_EQ(dlg.m_Tab2.GetCurSel(), 1) << "the selected treatment tab is kept";
    item.m_nEmbankmentType = 0;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, 1312, 0);
    EXPECT_EQ(dlg.m_List2.m_pPages[1], &dlg.m_FillPage);
  });
}

// The widening dialog's menu is the subgrade dialogs' one, separators included.
TEST_F(WideningDialogTest, MenuListsTheSubgradeCommands) {
  CWideningData item;
  item.SetResultFiles("&ZQ_0005");
  RunDialog(item, [&](CWideningDlg& dlg) {
    QMenuBar* bar = dlg.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text().toStdString(), "辅助功能");
    QMenu* popup = bar->actions()[0]->menu();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> entries;
    for (QAction* a : popup->actions()) entries.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    EXPECT_EQ(entries, (std::vector<std::string>{"读入数据文件", "数据存盘到文件", "查看计算图形结果", "查看计算报表结果",
                                                 "计算", "-", "将此例题加入模板库", "-", "读入CORIX岩土数据", "-",
                                                 "返回"}));
  });
}

// The read command offers the widening files as soft-ground data, the save
// command names them for the sloping ground a widened section may stand on.
TEST_F(WideningDialogTest, ReadAndSaveOfferTheirOwnFileTypes) {
  CWideningData item;
  item.SetResultFiles("&ZQ_0005");
  std::vector<std::pair<std::string, std::string>> offered;  // filter, initial name
  HookScope hook([&](CDialog& d) -> int {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
      offered.emplace_back(f->GetFilter().GetString(), f->GetFileName().GetString());
      return static_cast<int>(IDCANCEL);
    }
    if (auto* dlg = dynamic_cast<CWideningDlg*>(&d)) {
      dlg->ClickButton(CDamDesignDlg::IDC_READ);
      dlg->ClickButton(CDamDesignDlg::IDC_SAVE);
      return static_cast<int>(IDCANCEL);
    }
    return static_cast<int>(IDCANCEL);
  });
  RunWideningDialog(item, nullptr);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_NE(offered[0].first.find("软土地基堤坝数据文件(*.ZQXP)"), std::string::npos) << offered[0].first;
  EXPECT_NE(offered[1].first.find("斜坡地基堤坝数据文件(*.ZQXP)"), std::string::npos) << offered[1].first;
}

// The live sketch draws the working water lines for the dam types only, as the
// calculation's sketch does: a road widening has no levels to enter.
TEST_F(WideningDialogTest, LiveSketchDrawsWaterLinesForDamTypesOnly) {
  const auto sketchCount = [](CWideningData& item, int withWater) {
    CBase_SGT canvas;
    canvas.New_MemDxf();
    item.FitSlopesToHeight();
    item.CacheSurfaceNodes();
    DrawStabilitySketch(&item, &canvas, 0, 0, withWater);
    return canvas.GetEntityCount();
  };
  for (int type : {0, 1, 2, 3}) {
    CWideningData item;
    item.SetResultFiles("&ZQ_0005");
    item.m_nEmbankmentType = type;
    const int withWater = type > 1 ? 1 : 0;
    RunDialog(item, [&](CWideningDlg& dlg) {
      ASSERT_NE(dlg.m_pSketch, nullptr);
      const int live = dlg.m_pSketch->GetEntityCount();
      ASSERT_NE(sketchCount(item, 1), sketchCount(item, 0)) << "type " << type << ": the water lines draw nothing";
      EXPECT_EQ(live, sketchCount(item, withWater)) << "type " << type;
    });
  }
}

TEST_F(WideningDialogTest, CalculatesWritesBookAndDrawingsAndShowsThem) {
  CWideningData item;
  item.m_strName = "拓宽1";
  // The item comes from a consolidation plot: a good run leaves it in the
  // calculation's mode, and brings up no message window.
  item.m_nConsolPlotMode = 1;
  item.SetResultFiles("&ZQ_0005");
  SetJsxxVisible(FALSE);
  const int result = RunDialog(item, [&](CWideningDlg& dlg) {
    dlg.SetDlgItemText(CDamDesignDlg::IDC_DESCRIPTION, "拓宽1改");
    item.m_NewEmbankment.m_fTopWidth = 46.0f;  // the new crest, 45 before
    dlg.SendMessage(WM_ITEMDATA_CHANGED, 1311, 0);
    ClearMessageLog();
    dlg.ClickButton(CDamDesignDlg::IDC_CALC);
    std::string log;
    for (const JsMessage& m : MessageLog()) log += std::string(m.text.GetString()) + "\n";
    EXPECT_EQ(dlg.m_nLastCalcResult, 1) << "the calculation stopped on a check:\n" << log;
    EXPECT_TRUE(dlg.IsEnded()) << "a successful calculation closes the dialog";
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "拓宽1改");
  EXPECT_EQ(item.m_nConsolPlotMode, 0);
  EXPECT_FALSE(IsJsxxVisible()) << "a good run brings up no message window";

  const std::string book = WorkFolder() + item.GetRtfFileName(0).GetString();
  EXPECT_EQ(ReadAll(book).substr(0, 5), "{\\rtf");
  const QString text = Panes::Get().report->GetDoc()->Report()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("拓宽1改")));
  EXPECT_TRUE(text.contains(QStringLiteral("46.000"))) << "the edited crest is echoed";
  EXPECT_TRUE(text.contains(QStringLiteral("路堤"))) << "a road widening keeps its road words";
  EXPECT_TRUE(text.contains(QStringLiteral("新路堤施工过程稳定计算"))) << "the stage stability is in the book";

  const std::string sketch = WorkFolder() + item.GetDxfFileName(0).GetString();
  EXPECT_TRUE(paths::FileExists(sketch.c_str()));
  int drawn = 0;
  for (int i = 0; i < item.GetResultNum(); ++i)
    if (paths::FileExists((WorkFolder() + item.GetDxfFileName(i).GetString()).c_str())) ++drawn;
  EXPECT_GE(drawn, 3);
  ASSERT_NE(Panes::Get().draw->GetDoc()->m_pDrawing, nullptr);
  EXPECT_GT(Panes::Get().draw->GetDoc()->m_pDrawing->GetEntityCount(), 0);
}

// A new-embankment stage above the embankment's height that the stage grid has
// not brought within it (set after the grid was built) is refused by name; the
// calculation does not cut it to fit, and the books and drawings of the last
// calculation stay.
TEST_F(WideningDialogTest, ClashingSchedulesAreRefusedAndThePreviousResultsStay) {
  InstallWideningTableHooks();  // as the program has them
  CWideningData item;
  item.m_strName = "拓宽2";
  item.SetResultFiles("&ZQ_0006");
  ASSERT_EQ(RunDialog(item, [](CWideningDlg& dlg) { dlg.ClickButton(CDamDesignDlg::IDC_CALC); }), 0);
  auto results = [] {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(WorkFolder()))
      if (e.path().filename().string().rfind("&ZQ_0006_", 0) == 0) files[e.path().filename().string()] = ReadAll(e.path().string());
    return files;
  };
  const auto before = results();
  ASSERT_GT(before.size(), 10u);
  const QString book = Panes::Get().report->GetDoc()->Report()->toPlainText();
  ClearMessageLog();
  SetJsxxVisible(FALSE);
  const int result = RunDialog(item, [&](CWideningDlg& dlg) {
    item.m_NewEmbankment.m_fStageTime[1][0] = 79.0f;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, 1311, 0);
    for (int i = 0; i < dlg.m_Tab.GetItemCount(); ++i)
      if (dlg.m_Tab.GetItemText(i) == "施工") dlg.m_Tab.UserSelect(i);
    EXPECT_TRUE(Shown(dlg.m_StagePage));
    dlg.ClickButton(CDamDesignDlg::IDC_CALC);
    EXPECT_EQ(dlg.m_nLastCalcResult, 0);
    EXPECT_FALSE(dlg.IsEnded());
    dlg.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  bool named = false;
  for (const JsMessage& m : MessageLog())
    named = named || m.text == "新路堤第1工况结束时间超过第2工况开始时间，交互工况不合理 !";
  EXPECT_TRUE(named);
  EXPECT_TRUE(IsJsxxVisible());
  EXPECT_FLOAT_EQ(item.m_NewEmbankment.m_fStageTime[1][0], 79.0f) << "the entered schedule is kept";
  EXPECT_TRUE(results() == before) << "nothing of the last calculation is deleted or changed";
  EXPECT_EQ(Panes::Get().report->GetDoc()->Report()->toPlainText(), book);
}

}  // namespace

TEST_F(WideningDialogTest, SpecialMaterialsOfTheNewEmbankmentExcludeEachOtherAndReachItsLayers) {
  CWideningData item;
  item.SetResultFiles("&ZQ_0005");
  CSoftSoilData& e = item.m_NewEmbankment;
  ASSERT_GE(e.m_nEmbLayerCount, 2);
  const CFenbedTuCengSample last = e.m_aEmbLayers[e.m_nEmbLayerCount - 1].m_Sample;
  RunDialog(item, [&](CWideningDlg& dlg) {
    item.m_nOutlineMode = 1;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, kPageCodeEmbankmentChoice, 0);

    // Foamed soil chosen for the new embankment while the boxes still show
    // a reinforced EPS embankment: only the foam box stays.
    e.m_bFoamSoil = 1;
    e.m_bEps = 0;
    e.m_bGeogrid = 0;
    e.m_FoamLayer.m_fGama = 7.5f;
    e.m_FoamLayer.m_fC = 150.0f;
    e.m_FoamLayer.m_fFai = 35.0f;
    dlg.m_BasicPage.m_bBox[kBoxReinforced] = 1;
    dlg.m_FillPage.m_bEps = 1;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, 1, 0);
    EXPECT_EQ(dlg.m_BasicPage.m_bBox[kBoxReinforced], 0);
    EXPECT_EQ(dlg.m_FillPage.m_bEps, 0);
    EXPECT_EQ(dlg.m_FillPage.m_bFoam, 1);
    for (int i = 0; i + 1 < e.m_nEmbLayerCount; ++i) {
      const CFenbedTuCengSample& s = e.m_aEmbLayers[i].m_Sample;
      EXPECT_FLOAT_EQ(s.m_fGama, 7.5f) << i;
      EXPECT_FLOAT_EQ(s.m_fC, 150.0f) << i;
      EXPECT_FLOAT_EQ(s.m_fFai, 35.0f) << i;
    }
    const CFenbedTuCengSample& top = e.m_aEmbLayers[e.m_nEmbLayerCount - 1].m_Sample;
    EXPECT_FLOAT_EQ(top.m_fGama, last.m_fGama) << "the pavement layer keeps its own values";

    // EPS chosen instead: the foam box goes.
    e.m_bFoamSoil = 0;
    e.m_bEps = 1;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, 1, 0);
    EXPECT_EQ(dlg.m_FillPage.m_bEps, 1);
    EXPECT_EQ(dlg.m_FillPage.m_bFoam, 0);
    EXPECT_EQ(dlg.m_BasicPage.m_bBox[kBoxReinforced], 0);
  });
}

// A file read with an EPS-filled new embankment gives that embankment the
// fill layers of its stack, as the EPS page's edits do, whichever embankment
// the file was saved with on screen.
TEST_F(WideningDialogTest, ReadingAnEpsNewEmbankmentBuildsItsLayersFromItsStack) {
  const std::string path = WorkFolder() + "eps_new.ZQXP";
  {
    CWideningData saved;
    saved.m_NewEmbankment.m_bEps = saved.m_bEps = 1;
    ASSERT_GT(saved.m_NewEmbankment.BuildEpsStack(), 2);
    ASSERT_NE(saved.m_NewEmbankment.m_nEmbLayerCount, saved.m_NewEmbankment.m_aLoads.GetSize());
    saved.m_nOutlineMode = 0;
    ASSERT_EQ(saved.SaveFile(path.c_str()), 1);
  }
  CWideningData item;
  item.SetResultFiles("&ZQ_0005");
  HookScope hook([&](CDialog& d) -> int {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
      f->SetPathName(path.c_str());
      return IDOK;
    }
    if (auto* dlg = dynamic_cast<CWideningDlg*>(&d)) {
      dlg->ClickButton(CDamDesignDlg::IDC_READ);
      return IDCANCEL;
    }
    return IDCANCEL;
  });
  RunWideningDialog(item, nullptr);
  const CComplexDamData& e = item.m_NewEmbankment;
  ASSERT_EQ(e.m_bEps, 1);
  ASSERT_EQ(e.m_nEmbLayerCount, e.m_aLoads.GetSize());
  for (int i = 0; i < e.m_nEmbLayerCount; ++i) {
    const LoadStripRec& r = e.m_aLoads[i];
    EXPECT_FLOAT_EQ(e.m_aEmbLayers[i].m_fThick, r.thick) << i;
    EXPECT_FLOAT_EQ(e.m_aEmbLayers[i].m_Sample.m_fGama, e.m_aEpsLayers[r.kind].m_fGama) << i;
  }
}

namespace {

bool CanvasHasText(const CBase_SGT& canvas, const char* text) {
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText == text) return true;
  return false;
}

bool FileHasText(const std::string& path, const char* text) {
  std::istringstream in(ReadAll(path));
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    if (std::atoi(code.c_str()) == 1 && value == text) return true;
  }
  return false;
}

}  // namespace

// Once the new embankment with vacuum preloading has been chosen, the live
// sketch shows the old embankment (its base of 52 m dimensioned) with the new
// one's vacuum zone on it. The calculation's sketch shows the completed new
// embankment (its base of 77 m) whatever was on screen, and the switch is
// given back to the live sketch afterwards.
TEST_F(WideningDialogTest, VacuumZoneSwitchStaysWithTheLiveSketch) {
  InstallWideningTableHooks();
  CWideningData item;
  item.m_strName = "拓宽3";
  item.SetResultFiles("&ZQ_0007");
  item.m_NewEmbankment.m_bVacuum = 1;
  SetJsxxVisible(FALSE);
  RunDialog(item, [&](CWideningDlg& dlg) {
    ASSERT_NE(dlg.m_pSketch, nullptr);
    EXPECT_EQ(item.m_nSketchMode, 0);
    EXPECT_TRUE(CanvasHasText(*dlg.m_pSketch, "52.000"));
    item.m_nOutlineMode = 1;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, kPageCodeEmbankmentChoice, 0);
    EXPECT_EQ(item.m_nSketchMode, 1);
    ASSERT_NE(dlg.m_pSketch, nullptr);
    EXPECT_TRUE(CanvasHasText(*dlg.m_pSketch, "52.000")) << "the old embankment is dimensioned";
    EXPECT_FALSE(CanvasHasText(*dlg.m_pSketch, "77.000"));
    ClearMessageLog();
    dlg.ClickButton(CDamDesignDlg::IDC_CALC);
    std::string log;
    for (const JsMessage& m : MessageLog()) log += std::string(m.text.GetString()) + "\n";
    EXPECT_EQ(dlg.m_nLastCalcResult, 1) << log;
  });
  const std::string sketch = WorkFolder() + item.GetDxfFileName(0).GetString();
  EXPECT_TRUE(FileHasText(sketch, "77.000")) << "the completed new embankment is dimensioned";
  EXPECT_FALSE(FileHasText(sketch, "52.000"));
  EXPECT_EQ(item.m_nSketchMode, 1);
}
