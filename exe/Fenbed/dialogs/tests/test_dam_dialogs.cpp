// The dam design dialogs: pages and tabs, the calculate command with the
// book and drawings it leaves in the work folder and the two panes, closing,
// and (complex dam) the DXF import and picking on the sketch.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "dialog_test_host.h"
#include "dialogs/DamDialogs.h"
#include "dialogs/DxfGeometryDlg.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/bbdoc.h"
#include "framework/views.h"
#include "items/ComplexDamData.h"
#include "mfc/paths.h"

using namespace dialogs_test;

namespace {

std::string WorkFolder() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/fenbed-damdlg-XXXXXX";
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

int Pictures(const QTextDocument& doc) {
  int n = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) ++n;
  return n;
}

std::vector<std::string> TabTexts(CTabCtrl& tab) {
  std::vector<std::string> out;
  for (int i = 0; i < tab.GetItemCount(); ++i) out.push_back(tab.GetItemText(i).GetString());
  return out;
}

void ClearTreatments(CSimpleDamData& item) {
  item.m_bShallow = item.m_bCushion = item.m_bFlyAsh = item.m_bBerm = item.m_bGeogrid = 0;
  item.m_bSurchargePreload = item.m_bDrains = item.m_bGranular = item.m_bCementSoil = 0;
  item.m_bVacuum = item.m_bRigidPiles = 0;
}

// Runs the dialog of the item modally; body gets the dialog while it is up.
template <class Dlg, class Item>
int RunDialog(Item& item, const std::function<void(Dlg&)>& body) {
  HookScope hook([&](CDialog& d) -> int {
    if (auto* dam = dynamic_cast<Dlg*>(&d)) {
      body(*dam);
      return dam->IsEnded() ? dam->GetModalResult() : static_cast<int>(IDCANCEL);
    }
    return static_cast<int>(IDCANCEL);
  });
  Dlg dlg;
  dlg.m_pData = &item;
  return static_cast<int>(dlg.DoModal());
}

class DamDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Panes::Get();
    G_strWorkPath = WorkFolder().c_str();
    g_bStopStability = 0;
  }
  void TearDown() override { G_strWorkPath = WorkFolder().c_str(); }
};

// One calculation through the dialog: a grid value and the description
// changed, "计算" pressed; the book and drawings are checked by the caller.
// The item comes from a consolidation plot (its mode and result list); a good
// run leaves it in the calculation's mode with the calculation's result list,
// and the message window stays down.
template <class Dlg, class Item>
void CalculateThroughDialog(Item& item, const char* shot) {
  item.m_strName = "坝1";
  item.m_nConsolPlotMode = 1;
  item.SetResultFiles("&ZQ_0001");
  std::vector<std::string> names;
  item.m_nConsolPlotMode = 0;
  item.SetResultFiles("&ZQ_0001");
  for (int i = 0; i < item.GetResultNum(); ++i)
    names.push_back(std::string(item.GetDxfFileName(i).GetString()) + "|" + item.GetRtfFileName(i).GetString());
  item.m_nConsolPlotMode = 1;
  item.SetResultFiles("&ZQ_0001");
  SetJsxxVisible(FALSE);
  const int result = RunDialog<Dlg>(item, [&](Dlg& dlg) {
    EXPECT_TRUE(Shot(dlg, shot));
    EXPECT_EQ(TabTexts(dlg.m_Tab), (std::vector<std::string>{"基本", "坡线", "水位", "超载", "施工", "参数1",
                                                             "参数2", "参数3", "参数4"}));
    ASSERT_GE(dlg.m_Tab2.GetItemCount(), 2);
    EXPECT_EQ(TabTexts(dlg.m_Tab2)[0], "堤坝土层");
    EXPECT_EQ(TabTexts(dlg.m_Tab2)[1], "地基土层");
    EXPECT_TRUE(Shown(dlg.m_BasicPage));
    ASSERT_NE(dlg.m_pSketch, nullptr);
    EXPECT_GT(dlg.m_pSketch->GetEntityCount(), 0);

    Type(dlg.m_BasicPage.m_Table, 2, 2, "22.5");  // "堤坝设计顶宽(m)", 20 before
    EXPECT_FLOAT_EQ(item.m_fTopWidth, 22.5f);
    dlg.SetDlgItemText(CDamDesignDlg::IDC_DESCRIPTION, "坝1改");
    ClearMessageLog();
    dlg.ClickButton(CDamDesignDlg::IDC_CALC);
    std::string log;
    for (const JsMessage& m : MessageLog()) log += std::string(m.text.GetString()) + "\n";
    EXPECT_EQ(dlg.m_nLastCalcResult, 1) << "the calculation stopped on a check:\n" << log;
    EXPECT_TRUE(dlg.IsEnded()) << "a successful calculation closes the dialog";
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(g_bStopStability, 0);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "坝1改");
  EXPECT_EQ(item.m_nConsolPlotMode, 0);
  std::vector<std::string> listed;
  for (int i = 0; i < item.GetResultNum(); ++i)
    listed.push_back(std::string(item.GetDxfFileName(i).GetString()) + "|" + item.GetRtfFileName(i).GetString());
  EXPECT_EQ(listed, names) << "the calculation's own result list";
  EXPECT_FALSE(IsJsxxVisible()) << "a good run brings up no message window";

  // The book: rich text in the work folder, the dam words in, the edits echoed.
  const std::string book = WorkFolder() + item.GetRtfFileName(0).GetString();
  EXPECT_EQ(ReadAll(book).substr(0, 5), "{\\rtf");
  const QString text = Panes::Get().report->GetDoc()->Report()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("计算项目： 坝1改")));
  EXPECT_TRUE(text.contains(QStringLiteral("堤坝设计顶宽: 22.500(m)")));
  EXPECT_TRUE(text.contains(QStringLiteral("软土地基堤坝设计")));
  EXPECT_FALSE(text.contains(QStringLiteral("路堤")));
  EXPECT_GE(Pictures(*Panes::Get().report->GetDoc()->Report()), 1);

  // The sketch and the other drawings of the result list.
  const std::string sketch = WorkFolder() + item.GetDxfFileName(0).GetString();
  EXPECT_TRUE(paths::FileExists(sketch.c_str()));
  std::vector<std::string> drawn, missing;
  for (int i = 0; i < item.GetResultNum(); ++i) {
    const std::string f = item.GetDxfFileName(i).GetString();
    (paths::FileExists((WorkFolder() + f).c_str()) ? drawn : missing).push_back(f);
  }
  EXPECT_GE(drawn.size(), 3u);
  ASSERT_NE(Panes::Get().draw->GetDoc()->m_pDrawing, nullptr);
  EXPECT_GT(Panes::Get().draw->GetDoc()->m_pDrawing->GetEntityCount(), 0) << "the drawing pane shows the sketch";
}

}  // namespace

TEST_F(DamDialogTest, SimpleDamCalculatesWritesBookAndDrawingsAndShowsThem) {
  CSimpleDamData item;
  CalculateThroughDialog<CSimpleDamDlg>(item, "simple_dam_dialog");
}

// A dam without height is refused before anything is calculated: the
// previous book and drawings stay on disk and in the panes, the reason is
// told in a box, and the dialog stays open for the input to be corrected.
TEST_F(DamDialogTest, RefusedCalculationKeepsThePreviousResults) {
  CSimpleDamData item;
  CalculateThroughDialog<CSimpleDamDlg>(item, "simple_dam_dialog_before");
  auto results = [] {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(WorkFolder()))
      if (e.path().filename().string().rfind("&ZQ_0001_", 0) == 0) files[e.path().filename().string()] = ReadAll(e.path().string());
    return files;
  };
  const auto before = results();
  ASSERT_GT(before.size(), 10u);
  const QString book = Panes::Get().report->GetDoc()->Report()->toPlainText();
  ClearMessageLog();
  SetJsxxVisible(FALSE);
  BoxScript boxes;
  boxes.last = IDOK;
  const int result = RunDialog<CSimpleDamDlg>(item, [&](CSimpleDamDlg& dlg) {
    Type(dlg.m_BasicPage.m_Table, 1, 2, "0");
    dlg.ClickButton(CDamDesignDlg::IDC_CALC);
    EXPECT_EQ(dlg.m_nLastCalcResult, 0);
    EXPECT_FALSE(dlg.IsEnded());
    dlg.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  // One box says it, in front of the dialog, by its field.
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_NE(boxes.asked[0].find("堤坝设计高度(m) = 0.000 不合理"), std::string::npos) << boxes.asked[0];
  EXPECT_TRUE(results() == before) << "nothing of the last calculation is deleted or changed";
  EXPECT_EQ(Panes::Get().report->GetDoc()->Report()->toPlainText(), book);

  // A value read from the item that no cell would take is refused by its field, before anything runs.
  item.m_fSliceWidth = 0;
  boxes.asked.clear();
  ClearMessageLog();
  RunDialog<CSimpleDamDlg>(item, [&](CSimpleDamDlg& dlg) {
    dlg.ClickButton(CDamDesignDlg::IDC_CALC);
    EXPECT_EQ(dlg.m_nLastCalcResult, 0);
    dlg.ClickButton(IDCANCEL);
  });
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_NE(boxes.asked[0].find("“条分法的土条宽度(m)”的值 0.000 超出允许范围 0.001 ~ 100000"), std::string::npos)
      << boxes.asked[0];
  EXPECT_TRUE(results() == before);
}

TEST_F(DamDialogTest, ComplexDamCalculatesWritesBookAndDrawingsAndShowsThem) {
  CComplexDamData item;
  CalculateThroughDialog<CComplexDamDlg>(item, "complex_dam_dialog");
  const QString text = Panes::Get().report->GetDoc()->Report()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("节点"))) << "the node and region tables are echoed";
}

TEST_F(DamDialogTest, EscapeKeepsTheDescriptionReturnTakesItAndBothStop) {
  CSimpleDamData item;
  item.m_strName = "原说明";
  int r = RunDialog<CSimpleDamDlg>(item, [](CSimpleDamDlg& dlg) {
    EXPECT_EQ(DlgText(dlg, CDamDesignDlg::IDC_DESCRIPTION), "原说明");
    dlg.SetDlgItemText(CDamDesignDlg::IDC_DESCRIPTION, "新说明");
    dlg.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(r, IDCANCEL);
  EXPECT_EQ(g_bStopStability, 1);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "原说明");

  g_bStopStability = 0;
  r = RunDialog<CSimpleDamDlg>(item, [](CSimpleDamDlg& dlg) {
    dlg.SetDlgItemText(CDamDesignDlg::IDC_DESCRIPTION, "新说明");
    dlg.ClickButton(CDamDesignDlg::IDC_RETURN);
  });
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(g_bStopStability, 1);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "新说明");
}

TEST_F(DamDialogTest, BookThatCannotBeCreatedStopsWithAMessageAndKeepsTheDialog) {
  CSimpleDamData item;
  item.SetResultFiles("&ZQ_0002");
  G_strWorkPath = "/nonexistent-fenbed-folder/";
  BoxScript boxes;
  boxes.last = IDOK;
  RunDialog<CSimpleDamDlg>(item, [&](CSimpleDamDlg& dlg) {
    dlg.ClickButton(CDamDesignDlg::IDC_CALC);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_TRUE(dlg.GetDlgItem(CDamDesignDlg::IDC_CALC)->IsWindowEnabled());
  });
  ASSERT_FALSE(boxes.asked.empty());
  EXPECT_NE(boxes.asked.back().find("计算书文件不能建立"), std::string::npos);
}

TEST_F(DamDialogTest, TreatmentTabsFollowTheBoxesAndEveryRefreshRedrawsTheWaterLine) {
  CSimpleDamData item;
  ClearTreatments(item);
  RunDialog<CSimpleDamDlg>(item, [&](CSimpleDamDlg& dlg) {
    EXPECT_EQ(TabTexts(dlg.m_Tab2), (std::vector<std::string>{"堤坝土层", "地基土层"}));
    EXPECT_FALSE(Shown(*dlg.m_FillPage.GetDlgItem(CSpecialFillPageBase::IDC_GROUP))) << "no special materials";
    // Vacuum preloading brings the drains with it; the drains come first.
    static_cast<CButton*>(dlg.m_BasicPage.GetDlgItem(1117))->Click();
    ASSERT_EQ(item.m_bVacuum, 1);
    std::vector<std::string> tabs = TabTexts(dlg.m_Tab2);
    auto drains = std::find(tabs.begin(), tabs.end(), "竖向排水体");
    auto vacuum = std::find(tabs.begin(), tabs.end(), "真空预压");
    ASSERT_NE(drains, tabs.end());
    ASSERT_NE(vacuum, tabs.end());
    EXPECT_LT(drains, vacuum);
    EXPECT_EQ(dlg.m_Tab2.GetCurSel(), 0);
    // A code that matches no row still places the phreatic line again.
    item.m_fLeftWaterLevel = 3.25f;
    dlg.SendMessage(WM_ITEMDATA_CHANGED, 102, 0);
    EXPECT_FLOAT_EQ(item.m_fPhreaticY0, 3.25f);
    // The target combo reaches the item.
    static_cast<CComboBox*>(dlg.GetDlgItem(CDamDesignDlg::IDC_TARGET))->UserSelect(2);
    EXPECT_EQ(item.m_nCalcTarget, 2);
  });
}

// A page of the second tab control is shown over a sketch of the item as it is
// now, as a page of the first one is.
TEST_F(DamDialogTest, SecondTabChangeRedrawsTheSketch) {
  CSimpleDamData item;
  RunDialog<CSimpleDamDlg>(item, [&](CSimpleDamDlg& dlg) {
    CFRect before;
    ASSERT_NE(dlg.m_SketchWnd.GetDrawExtent(before), 0);
    item.m_fTopWidth += 100.0f;  // changed behind the pages' backs
    dlg.m_Tab2.UserSelect(1);
    CFRect after;
    ASSERT_NE(dlg.m_SketchWnd.GetDrawExtent(after), 0);
    EXPECT_GT(after.Width(), before.Width() + 50.0) << "the sketch still shows the old crest";
  });
}

TEST_F(DamDialogTest, ComplexDamImportsTheDxfAndPicksNodesAndRegionsOnTheSketch) {
  CComplexDamData item;
  const std::string dxf = std::string(SUITE_TEST_DATA) + "dam_geometry.dxf";
  BoxScript boxes;
  boxes.last = IDYES;
  HookScope hook([&](CDialog& d) -> int {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
      f->SetPathName(dxf.c_str());
      return IDOK;
    }
    if (auto* g = dynamic_cast<CDxfGeometryDlg*>(&d)) {
      g->ClickButton(IDOK);
      return IDOK;
    }
    auto* dlg = dynamic_cast<CComplexDamDlg*>(&d);
    if (!dlg) return IDCANCEL;
    dlg->SendMessage(WM_COMMAND, CDamDesignDlg::ID_DXF_IMPORT, 0);
    EXPECT_EQ(item.m_nRegionCount, 4);
    EXPECT_EQ(item.m_nNodeCount, 3);
    EXPECT_FLOAT_EQ(item.m_fTopWidth, 4.0f);
    const int slopePoints = item.m_nSurfNodeCount;
    EXPECT_EQ(slopePoints, 6) << "the sketch refreshed the slope points";
    dlg->m_hWnd->show();
    CDxfWnd& sketch = dlg->m_SketchWnd;
    auto at = [&](float x, float y) { return sketch.m_Coor.FPtoDP(x * 1000, y * 1000); };

    // Node 1 by the button of its coordinate cell, placed 0.5 m off the left slope: it snaps onto the slope.
    dlg->m_PolygonPage.SendMessage(WM_MOVE_EDIT, MAKEWPARAM(1, slopePoints + 1), CComplexDamDlg::kCodeNodeCell);
    EXPECT_EQ(dlg->m_nPickMode, kPickNode);
    EXPECT_EQ(sketch.m_bMouseMsg, 1);
    const float nx = 4.0f - 0.5f / std::sqrt(5.0f), ny = 2.0f + 1.0f / std::sqrt(5.0f);
    sketch.OnMouseMove(0, at(nx, ny));
    EXPECT_TRUE(dlg->m_bTipShown);
    EXPECT_EQ(dlg->m_strTip.Find("指定1号附加点位置"), 0) << dlg->m_strTip.GetString();
    EXPECT_TRUE(Shot(*dlg, "complex_dam_picking"));
    sketch.OnLButtonDown(0, at(nx, ny));
    sketch.OnLButtonUp(0, at(nx, ny));
    EXPECT_NEAR(item.m_aNodes[0].m_fY, item.m_aNodes[0].m_fX / 2, 1e-3) << "on the left slope";
    EXPECT_NEAR(item.m_aNodes[0].m_fX, 4.0f, 0.2f);
    sketch.OnRButtonDown(0, at(nx, ny));
    EXPECT_EQ(dlg->m_nPickMode, kPickNone);
    EXPECT_EQ(sketch.m_bMouseMsg, 0);

    // Region 1 from the boundary-node cell: toe, toe again (kept once), node 1, slope point -1, back to the toe.
    dlg->m_PolygonPage.SendMessage(WM_MOVE_EDIT, MAKEWPARAM(1, 1), CComplexDamDlg::kCodeRegionCell);
    EXPECT_EQ(dlg->m_nPickMode, kPickRegion);
    const float n1x = item.m_aNodes[0].m_fX, n1y = item.m_aNodes[0].m_fY;
    for (auto p : {std::pair<float, float>{0.1f, 0.05f}, {0.1f, 0.05f}, {n1x, n1y - 0.6f}, {5.2f, 2.4f}})
      sketch.OnLButtonDown(0, at(p.first, p.second));
    EXPECT_EQ(dlg->m_aPicked, (std::vector<int>{0, 1, -1}));
    sketch.OnLButtonDown(0, at(0.0f, 0.0f));
    EXPECT_EQ(dlg->m_nPickMode, kPickNone) << "the first node closes the region";
    EXPECT_EQ(item.m_aRegions[0].m_nNodes, 3);
    EXPECT_EQ(item.m_aRegions[0].m_aNodes[0], 0);
    EXPECT_EQ(item.m_aRegions[0].m_aNodes[1], 1);
    EXPECT_EQ(item.m_aRegions[0].m_aNodes[2], -1);

    // A row beyond the regions stores nothing; ending with two nodes keeps the old boundary.
    const DamRegionRec before = item.m_aRegions[1];
    dlg->m_PolygonPage.SendMessage(WM_MOVE_EDIT, MAKEWPARAM(1, 2), CComplexDamDlg::kCodeRegionCell);
    sketch.OnLButtonDown(0, at(0.0f, 0.0f));
    sketch.OnLButtonDown(0, at(24.0f, 0.0f));
    sketch.OnRButtonDown(0, at(24.0f, 0.0f));
    EXPECT_EQ(item.m_aRegions[1].m_nNodes, before.m_nNodes);
    EXPECT_EQ(item.m_aRegions[1].m_aNodes[0], before.m_aNodes[0]);

    // Another page of the second tab control ends a picking mode.
    dlg->m_PolygonPage.SendMessage(WM_MOVE_EDIT, MAKEWPARAM(1, 1), CComplexDamDlg::kCodeRegionCell);
    sketch.OnLButtonDown(0, at(0.0f, 0.0f));
    dlg->m_Tab2.UserSelect(1);
    EXPECT_EQ(dlg->m_nPickMode, kPickNone);
    EXPECT_EQ(sketch.m_bMouseMsg, 0);
    EXPECT_TRUE(dlg->m_aPicked.empty());
    EXPECT_TRUE(Shown(dlg->m_LocatingPage));
    dlg->ClickButton(CDamDesignDlg::IDC_RETURN);
    return IDOK;
  });
  CComplexDamDlg dlg;
  dlg.m_pData = &item;
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(DamDialogTest, FileCommandsKeepTheItemsNamesAndReportFailedWrites) {
  CSimpleDamData item;
  item.m_strName = "坝5";
  item.SetResultFiles("&ZQ_0005");
  const std::string saved = WorkFolder() + "dam.ZQDF", mirrored = WorkFolder() + "mirror.ZQDF";
  std::string answer;
  std::vector<std::string> filters;
  BoxScript boxes;
  boxes.last = IDOK;
  HookScope hook([&](CDialog& d) -> int {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
      filters.push_back(f->GetFilter().GetString());
      f->SetPathName(answer.c_str());
      return IDOK;
    }
    auto* dlg = dynamic_cast<CSimpleDamDlg*>(&d);
    if (!dlg) return IDCANCEL;
    answer = saved;
    dlg->SendMessage(WM_COMMAND, CDamDesignDlg::IDC_SAVE, 0);
    EXPECT_EQ(ReadAll(saved).substr(0, 10), "DiFang_V40");
    // Reading replaces the input only: the item keeps its name's result files.
    item.m_fTopWidth = 31.0f;
    dlg->SendMessage(WM_COMMAND, CDamDesignDlg::IDC_READ, 0);
    EXPECT_FLOAT_EQ(item.m_fTopWidth, 20.0f);
    EXPECT_EQ(std::string(item.GetRtfFileName(0).GetString()), "&ZQ_0005_ZQ.RTF");
    EXPECT_EQ(TabTexts(dlg->m_Tab2)[0], "堤坝土层");
    // The mirror goes to its own file; the item stays.
    answer = mirrored;
    item.m_nLeftSlopeCount = 3;
    item.m_nRightSlopeCount = 1;
    dlg->SendMessage(WM_COMMAND, CDamDesignDlg::ID_MIRROR, 0);
    EXPECT_EQ(ReadAll(mirrored).substr(0, 10), "DiFang_V40");
    EXPECT_EQ(item.m_nLeftSlopeCount, 3);
    CSimpleDamData back;
    EXPECT_EQ(back.LoadFile(mirrored.c_str()), 1);
    EXPECT_EQ(back.m_nLeftSlopeCount, 1);
    EXPECT_EQ(back.m_nRightSlopeCount, 3);
    // A file that cannot be written is said.
    answer = "/nonexistent-fenbed-folder/dam.ZQDF";
    boxes.asked.clear();
    dlg->SendMessage(WM_COMMAND, CDamDesignDlg::IDC_SAVE, 0);
    EXPECT_EQ(boxes.asked.size(), 1u);
    EXPECT_NE(boxes.asked.empty() ? std::string::npos : boxes.asked[0].find("文件不能写入"), std::string::npos);
    // "查看计算图形结果" closes without taking the description.
    dlg->SetDlgItemText(CDamDesignDlg::IDC_DESCRIPTION, "不要");
    dlg->SendMessage(WM_COMMAND, CDamDesignDlg::IDC_VIEW_DRAWING, 0);
    EXPECT_TRUE(dlg->IsEnded());
    return dlg->GetModalResult();
  });
  CSimpleDamDlg dlg;
  dlg.m_pData = &item;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "坝5");
  ASSERT_FALSE(filters.empty());
  EXPECT_EQ(filters[0], "简单软土地基堤坝数据文件(*.ZQDF)|*.ZQDF||");
}

TEST_F(DamDialogTest, ReturnDuringTheCalculationStopsTheSearchAndClosesAfterTheBook) {
  CSimpleDamData item;
  item.SetResultFiles("&ZQ_0006");
  item.m_nStabTarget = 0;  // a centre search, which polls the window between circles
  int r = RunDialog<CSimpleDamDlg>(item, [&](CSimpleDamDlg& dlg) {
    QTimer::singleShot(0, [&dlg] {
      EXPECT_FALSE(dlg.GetDlgItem(CDamDesignDlg::IDC_CALC)->IsWindowEnabled()) << "input locked while calculating";
      dlg.ClickButton(CDamDesignDlg::IDC_READ);  // not taken now
      dlg.ClickButton(CDamDesignDlg::IDC_RETURN);
      EXPECT_FALSE(dlg.IsEnded()) << "closes only after the book";
    });
    dlg.ClickButton(CDamDesignDlg::IDC_CALC);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_TRUE(dlg.GetDlgItem(CDamDesignDlg::IDC_CALC)->IsWindowEnabled());
  });
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(g_bStopStability, 1);
  const QString text = Panes::Get().report->GetDoc()->Report()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("稳定计算已被中止"))) << "the book says the search was stopped";
}
