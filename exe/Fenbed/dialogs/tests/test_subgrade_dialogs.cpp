// The subgrade design dialogs: a value typed into a grid reaches the book of
// the calculation, the book and the sketch reach the two panes, the plots
// write their tables and drawings, a cancelled search says so in the book,
// and the page messages keep the treatment tabs and the material boxes in step
// with the item.
#include <QApplication>
#include <QTextDocument>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialog_test_host.h"
#include "dialogs/SubgradeDialogs.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/bbdoc.h"
#include "framework/views.h"
#include "items/ComplexSubgradeData.h"
#include "stability/SlipCircle.h"
#include "suite/test_support.h"

namespace {

using dialogs_test::BoxScript;
using dialogs_test::HookScope;
using dialogs_test::Shot;
using dialogs_test::Type;

bool Exists(const CString& path) { return std::filesystem::exists(path.GetString()); }

// A drawing pane and a report pane on one document, as the item child frame has them.
struct Panes {
  CWnd host;
  CBbDoc* doc = new CBbDoc;
  CCxView* draw = new CCxView;
  CBbView* report = new CBbView;
  Panes() {
    host.Create(nullptr, "panes", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 500), nullptr, 0);
    CCreateContext ctx;
    ctx.m_pCurrentDoc = doc;
    draw->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 450, 500), &host, 1, &ctx);
    report->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(450, 0, 900, 500), &host, 2, &ctx);
    G_pCxView = draw;
    G_pBbView = report;
  }
  ~Panes() {
    G_pCxView = nullptr;
    G_pBbView = nullptr;
    host.DestroyWindow();  // the views go with their windows
    delete doc;
  }
  std::string Book() const { return doc->Report()->toPlainText().toStdString(); }
};

class SubgradeDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.Ok());
    G_strWorkPath = work.Folder().c_str();
    g_bStopStability = 0;
  }
  template <class T>
  void Name(T& item, const char* base) {
    item.m_strName = "例题一";
    item.m_nConsolPlotMode = 0;
    item.SetResultFiles(base);
  }
  suite_test::TempDir work{"subgrade_dlg"};
  BoxScript boxes;
};

std::vector<std::string> TabTexts(CTabCtrl& tab) {
  std::vector<std::string> v;
  for (int i = 0; i < tab.GetItemCount(); ++i) v.push_back(tab.GetItemText(i).GetString());
  return v;
}

// ---- calculate -----------------------------------------------------------------------------

struct CalcCase {
  const char* name;
  bool complex;
  UINT idd;
  const char* caption;
  const char* base;
};

void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.name; }

class CalculateTest : public SubgradeDialogs, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(CalculateTest, TypedValueReachesTheBookAndBothPanes) {
  const CalcCase& c = GetParam();
  CSoftSoilData simple;
  CComplexSubgradeData complex;
  CSoftSoilData& item = c.complex ? static_cast<CSoftSoilData&>(complex) : simple;
  Name(item, c.base);
  // The item comes from a consolidation plot; the run takes the calculation's
  // mode and result list, and a good run brings up no message window.
  item.m_nConsolPlotMode = 1;
  item.SetResultFiles(item.m_strBaseName);
  SetJsxxVisible(FALSE);
  Panes panes;
  int seen = 0;
  HookScope hook([&](CDialog& d) {
    if (d.GetTemplateId() != c.idd) return static_cast<int>(IDCANCEL);
    auto& dlg = dynamic_cast<CSubgradeDesignDlg&>(d);
    ++seen;
    EXPECT_EQ(dlg.GetWindowText(), c.caption);
    EXPECT_EQ(dlg.m_tabInput.GetItemCount(), 7);
    EXPECT_EQ(dlg.m_tabInput.GetItemText(3), "参数1");
    EXPECT_EQ(dlg.m_tabTreatment.GetItemText(0), "路堤土层");
    EXPECT_TRUE(dialogs_test::Shown(dlg.m_BasicPage));
    EXPECT_FALSE(dialogs_test::Shown(dlg.m_SurchargePage));
    EXPECT_EQ(dialogs_test::DlgText(dlg, CSubgradeDesignDlg::IDC_DESCRIPTION), "例题一");
    Shot(dlg, c.name);
    Type(dlg.m_BasicPage.m_Table, 2, 2, "27.35");
    EXPECT_FLOAT_EQ(item.m_fTopWidth, 27.35f) << "the grid writes into the item at once";
    dlg.ClickButton(CSubgradeDesignDlg::IDC_CALC);
    EXPECT_EQ(dlg.m_nLastCalcResult, 1);
    EXPECT_TRUE(dlg.GetDlgItem(CSubgradeDesignDlg::IDC_CALC)->IsWindowEnabled());
    return dlg.GetModalResult();
  });
  if (c.complex) {
    EXPECT_EQ(RunComplexSubgradeDialog(complex, nullptr), 0) << "a calculation that ran closes the dialog";
  } else {
    EXPECT_EQ(RunSimpleSubgradeDialog(simple, nullptr), 0);
  }
  ASSERT_EQ(seen, 1);
  EXPECT_EQ(item.m_nConsolPlotMode, 0);
  EXPECT_FALSE(IsJsxxVisible()) << "a good run brings up no message window";
  EXPECT_EQ(item.m_strBaseName, c.base) << "the result list keeps the item's name";
  ASSERT_GT(item.GetResultNum(), 1);
  const CString book = G_strWorkPath + item.GetRtfFileName(0);
  EXPECT_EQ(suite_test::ReadFile(book.GetString()).substr(0, 5), "{\\rtf") << "the book on disk is the expanded one";
  EXPECT_NE(panes.Book().find("路堤设计顶宽: 27.350(m)"), std::string::npos) << panes.Book().substr(0, 2000);
  EXPECT_EQ(panes.doc->GetPathName(), book);
  EXPECT_NE(panes.Book().find("计算项目"), std::string::npos);
  EXPECT_EQ(panes.Book().find("%%%[VarnothScript"), std::string::npos) << "the script blocks were expanded";
  // Every drawing the result list names was written, the sketch first; the drawing pane shows it.
  EXPECT_EQ(item.GetResultTitle(0), "计算简图");
  for (int i = 0; i < item.GetResultNum(); ++i)
    if (item.m_bConsolMap || item.GetResultTitle(i) != "給定时间地基各点固结度") {  // drawn only on request
      EXPECT_TRUE(Exists(G_strWorkPath + item.GetDxfFileName(i))) << item.GetResultTitle(i).GetString();
    }
  ASSERT_NE(panes.doc->m_pDrawing, nullptr);
  EXPECT_TRUE(boxes.asked.empty()) << boxes.asked.front();
}

INSTANTIATE_TEST_SUITE_P(Twins, CalculateTest,
                         ::testing::Values(CalcCase{"simple_subgrade", false, 124, "简单软土地基路基设计", "&ZQ_0001"},
                                           CalcCase{"complex_subgrade", true, 238, "复杂软土地基路基设计", "&ZQ_0002"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A best circle on the edge of its given range is told in the book the run
// shows; the good run then ends as any other, without a box of its own.
TEST_F(SubgradeDialogs, AnEdgeOfRangeCircleIsToldInTheBookAlone) {
  CSoftSoilData item;
  Name(item, "&ZQ_0001");
  item.m_nCalcTarget = 2;
  item.m_nStabTarget = 1;
  item.m_fMinX = 40, item.m_fMaxX = 48, item.m_fMinY = 40, item.m_fMaxY = 48;
  item.m_fCentreStep = 4, item.m_fRadiusStep = 4, item.m_fSliceWidth = 2;
  Panes panes;
  HookScope hook([&](CDialog& d) {
    auto& dlg = dynamic_cast<CSubgradeDesignDlg&>(d);
    dlg.ClickButton(CSubgradeDesignDlg::IDC_CALC);
    EXPECT_EQ(dlg.m_nLastCalcResult, 1);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(RunSimpleSubgradeDialog(item, nullptr), 0);
  EXPECT_NE(panes.Book().find("最危险滑动面的圆心位于圆心搜索范围的边界上"), std::string::npos)
      << panes.Book().substr(panes.Book().size() > 1500 ? panes.Book().size() - 1500 : 0);
  EXPECT_TRUE(boxes.asked.empty()) << boxes.asked.front();
}

TEST_F(SubgradeDialogs, CancelStopsTheSearchAndTheBookSaysSo) {
  CSoftSoilData item;
  Name(item, "&ZQ_0003");
  item.m_nCalcTarget = 2;  // stability only, by a search of the slip circles
  item.m_nStabTarget = 0;
  Panes panes;
  bool firedInside = false;
  HookScope hook([&](CDialog& d) {
    auto& dlg = dynamic_cast<CSubgradeDesignDlg&>(d);
    // Esc arrives while the calculation runs (the searches poll the event queue).
    QTimer::singleShot(0, [&] {
      firedInside = dlg.IsCalculating();
      EXPECT_FALSE(dlg.GetDlgItem(CSubgradeDesignDlg::IDC_TARGET)->IsWindowEnabled());
      dlg.ClickButton(IDCANCEL);
    });
    dlg.ClickButton(CSubgradeDesignDlg::IDC_CALC);
    EXPECT_TRUE(dlg.GetDlgItem(CSubgradeDesignDlg::IDC_TARGET)->IsWindowEnabled()) << "enabled again";
    return dlg.GetModalResult();
  });
  EXPECT_EQ(RunSimpleSubgradeDialog(item, nullptr), IDCANCEL);
  EXPECT_TRUE(firedInside);
  EXPECT_EQ(g_bStopStability, 1);
  EXPECT_NE(panes.Book().find("稳定计算已被中止"), std::string::npos) << panes.Book().substr(panes.Book().size() > 4000 ? panes.Book().size() - 4000 : 0);
  g_bStopStability = 0;
}

TEST_F(SubgradeDialogs, BookThatCannotBeCreatedStopsWithAMessage) {
  CSoftSoilData item;
  Name(item, "&ZQ_0004");
  G_strWorkPath = (work.Folder() + "missing/").c_str();
  HookScope hook([&](CDialog& d) {
    auto& dlg = dynamic_cast<CSubgradeDesignDlg&>(d);
    dlg.ClickButton(CSubgradeDesignDlg::IDC_CALC);
    EXPECT_EQ(dlg.m_nLastCalcResult, 0);
    EXPECT_FALSE(dlg.IsEnded()) << "the dialog stays open";
    dlg.ClickButton(CSubgradeDesignDlg::IDC_RETURN);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(RunSimpleSubgradeDialog(item, nullptr), IDOK);
  ASSERT_FALSE(boxes.asked.empty());
  EXPECT_NE(boxes.asked.back().find("计算书文件不能建立"), std::string::npos);
}

TEST_F(SubgradeDialogs, InputErrorKeepsTheDialogOpenAndReady) {
  CSoftSoilData item;
  Name(item, "&ZQ_0010");
  item.m_fStageTime[0][0] = 8;  // starts after it ends
  item.m_fStageTime[0][1] = 6;
  Panes panes;
  HookScope hook([&](CDialog& d) {
    auto& dlg = dynamic_cast<CSubgradeDesignDlg&>(d);
    dlg.ClickButton(CSubgradeDesignDlg::IDC_CALC);
    EXPECT_EQ(dlg.m_nLastCalcResult, 0);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_TRUE(dlg.GetDlgItem(CSubgradeDesignDlg::IDC_CALC)->IsWindowEnabled());
    EXPECT_TRUE(dlg.m_tabInput.IsWindowEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
    // A run that did not finish leaves no book of its own behind.
    EXPECT_FALSE(Exists(G_strWorkPath + item.GetRtfFileName(0)));
    EXPECT_TRUE(panes.doc->GetPathName().IsEmpty());
    // 查看计算图形结果 closes the dialog with OK.
    dlg.SendMessage(WM_COMMAND, CSubgradeDesignDlg::IDC_VIEW_DRAWING, 0);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(RunSimpleSubgradeDialog(item, nullptr), IDOK);
  EXPECT_FLOAT_EQ(item.m_fStageTime[0][0], 8.0f) << "the input stays for correcting";
}

// The item's result files in the work folder, by name, with their bytes.
std::map<std::string, std::string> ResultFiles(const suite_test::TempDir& work, const std::string& base) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(work.Path())) {
    const std::string n = e.path().filename().string();
    if (n.rfind(base + "_", 0) == 0) files[n] = suite_test::ReadFile(e.path().string());
  }
  return files;
}

// A height that contradicts the stages and fill layers (12 m under 18.0 +
// 0.7 m of both), or no height at all, is refused before anything is
// calculated with a message naming the fields. The book, drawings and query
// files of the last calculation stay on disk and in the panes, and the item's
// result list still names them. Looking at the stage page cuts the stage
// fills to the height (the last stage takes the rest, here none); every other
// value stays as the engineer entered it.
TEST_F(SubgradeDialogs, ContradictoryHeightIsRefusedAndThePreviousResultsStay) {
  CSoftSoilData item;
  Name(item, "&ZQ_0001");
  Panes panes;
  {
    HookScope first([](CDialog& d) {
      d.ClickButton(CSubgradeDesignDlg::IDC_CALC);
      return d.GetModalResult();
    });
    ASSERT_EQ(RunSimpleSubgradeDialog(item, nullptr), 0);
  }
  const auto before = ResultFiles(work, "&ZQ_0001");
  ASSERT_GT(before.size(), 10u);
  const std::string book = panes.Book();
  const CString bookPath = panes.doc->GetPathName();
  const int entries = item.GetResultNum();

  struct Case {
    const char* height;
    const char* message;  // names the fields that contradict each other
  };
  const Case cases[] = {
      {"12", "路堤第1~1层土厚度之和(m) = 18.000 不合理，应不大于 路堤设计高度 12.000。"},
      {"0", "路堤设计高度(m) = 0.000 不合理，应大于 0.000。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const float fills[2] = {item.m_fStageFill[0], item.m_fStageFill[1]};
    ClearMessageLog();
    boxes.asked.clear();
    HookScope hook([&](CDialog& d) {
      auto& dlg = dynamic_cast<CSubgradeDesignDlg&>(d);
      Type(dlg.m_BasicPage.m_Table, 1, 2, c.height);
      dlg.m_tabInput.UserSelect(2);  // 施工: the stage grids
      EXPECT_TRUE(dialogs_test::Shown(dlg.m_StagePage));
      dlg.ClickButton(CSubgradeDesignDlg::IDC_CALC);
      EXPECT_EQ(dlg.m_nLastCalcResult, 0);
      EXPECT_FALSE(dlg.IsEnded()) << "the dialog stays for the input to be corrected";
      dlg.ClickButton(CSubgradeDesignDlg::IDC_RETURN);
      return dlg.GetModalResult();
    });
    EXPECT_EQ(RunSimpleSubgradeDialog(item, nullptr), IDOK);
    // One box in front of the dialog tells it, by its fields.
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_NE(boxes.asked[0].find(c.message), std::string::npos) << boxes.asked[0];
    EXPECT_TRUE(ResultFiles(work, "&ZQ_0001") == before) << "nothing of the last calculation is deleted or changed";
    EXPECT_EQ(panes.doc->GetPathName(), bookPath);
    EXPECT_EQ(panes.Book(), book);
    EXPECT_EQ(item.GetResultNum(), entries);
    // Nothing but the edited height and the stages cut to it changed (a height
    // of 0 cuts nothing).
    const float height = static_cast<float>(std::atof(c.height));
    EXPECT_FLOAT_EQ(item.m_fEmbHeight, height);
    EXPECT_FLOAT_EQ(item.m_fStageFill[0], height > 0 ? height : fills[0]);
    EXPECT_FLOAT_EQ(item.m_fStageFill[1], height > 0 ? 0.0f : fills[1]);
    EXPECT_FLOAT_EQ(item.m_aEmbLayers[0].m_fThick, 18.0f);
    EXPECT_FLOAT_EQ(item.m_aEmbLayers[1].m_fThick, 0.7f);
  }
}

// ---- consolidation plots ---------------------------------------------------------------------

struct PlotCase {
  UINT command;
  int mode;
  const char* degreeTitle;
};
void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.mode; }

class PlotTest : public SubgradeDialogs, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(PlotTest, WritesTableAndDrawingsAndShowsThePressurePlot) {
  const PlotCase& c = GetParam();
  CSoftSoilData item;
  Name(item, "&ZQ_0005");
  Panes panes;
  HookScope hook([&](CDialog& d) {
    d.SendMessage(WM_COMMAND, MAKEWPARAM(c.command, 0), 0);
    return d.GetModalResult();
  });
  EXPECT_EQ(RunSimpleSubgradeDialog(item, nullptr), 0);
  EXPECT_EQ(item.m_nConsolPlotMode, c.mode);
  ASSERT_EQ(item.GetResultNum(), 3);
  EXPECT_EQ(item.GetResultTitle(1), "地基土超静水压力变化图");
  EXPECT_EQ(item.GetResultTitle(2), c.degreeTitle);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Exists(G_strWorkPath + item.GetDxfFileName(i))) << i;
  EXPECT_NE(panes.Book().find("计算项目： 例题一"), std::string::npos);
  EXPECT_NE(panes.Book().find("第24个月:"), std::string::npos) << "the table runs to the last month";
  EXPECT_EQ(panes.doc->GetPathName(), G_strWorkPath + item.GetRtfFileName(0));
  ASSERT_NE(panes.doc->m_pDrawing, nullptr) << "the drawing pane shows the excess-pressure plot";
  EXPECT_TRUE(boxes.asked.empty()) << boxes.asked.front();
}

INSTANTIATE_TEST_SUITE_P(Modes, PlotTest,
                         ::testing::Values(PlotCase{CSubgradeDesignDlg::ID_PLOT_INSTANT, 1, "地基土竖向固结度变化图"},
                                           PlotCase{CSubgradeDesignDlg::ID_PLOT_STAGED, 2, "地基土沉降完成度变化图"}));

// ---- pages and item ------------------------------------------------------------------------------

// Runs a dialog on the item and hands it to body; the dialog is then closed by 返回.
template <class Dlg, class Item>
void WithDialog(Item& item, const std::function<void(Dlg&)>& body) {
  HookScope hook([&](CDialog& d) {
    if (auto* dlg = dynamic_cast<Dlg*>(&d)) {
      body(*dlg);
      if (!dlg->IsEnded()) dlg->ClickButton(CSubgradeDesignDlg::IDC_RETURN);
      return dlg->GetModalResult();
    }
    return static_cast<int>(IDCANCEL);
  });
  Dlg dlg;
  dlg.m_pItem = &item;
  dlg.DoModal();
}

TEST_F(SubgradeDialogs, ReinforcementClearsTheLightweightBoxesAndEpsHidesTheCushion) {
  CSoftSoilData item;
  Name(item, "&ZQ_0006");
  item.m_bEps = 1;
  item.m_bCushion = 1;
  WithDialog<CSimpleSubgradeDlg>(item, [&](CSimpleSubgradeDlg& dlg) {
    EXPECT_EQ(dlg.m_FillPage.m_bEps, 1);
    EXPECT_FALSE(dlg.m_BasicPage.GetDlgItem(1107)->IsWindowEnabled()) << "no cushion under EPS";
    EXPECT_EQ(item.m_bCushion, 0) << "the simple subgrade clears the item's cushion";
    auto tabs = TabTexts(dlg.m_tabTreatment);
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), "土工泡沫塑料"), tabs.end());
    EXPECT_EQ(std::find(tabs.begin(), tabs.end(), "砂垫层"), tabs.end());
    // "加筋路堤" on the basic page: the EPS and foam boxes go and its page is listed.
    static_cast<CButton*>(dlg.m_BasicPage.GetDlgItem(1111))->Click();
    EXPECT_EQ(item.m_bGeogrid, 1);
    EXPECT_EQ(item.m_bEps, 0);
    EXPECT_EQ(dlg.m_FillPage.m_bEps, 0);
    EXPECT_EQ(dlg.m_FillPage.m_bFoam, 0);
    EXPECT_EQ(dlg.m_BasicPage.m_bBox[kBoxReinforced], 1);
    EXPECT_TRUE(dlg.m_BasicPage.GetDlgItem(1107)->IsWindowEnabled());
    tabs = TabTexts(dlg.m_tabTreatment);
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), "加筋路堤"), tabs.end());
    EXPECT_EQ(std::find(tabs.begin(), tabs.end(), "土工泡沫塑料"), tabs.end());
  });
}

// The berm box of "基本" moves the zone starts (and the complex item's locating
// points) by the berm's offset, and back when it is switched off.
template <class Dlg, class Item>
void CheckBermShift(Item& item, const char* lastTab) {
  item.m_bDrains = 1;
  const float drain = item.m_fDrainStartX, borehole = item.m_fBoreholeX[0];
  WithDialog<Dlg>(item, [&](Dlg& dlg) {
    auto* box = static_cast<CButton*>(dlg.m_BasicPage.GetDlgItem(1109));
    box->Click();
    ASSERT_EQ(item.m_bBerm, 1);
    const float d = item.BermOffset();
    ASSERT_GT(d, 0.0f);
    EXPECT_FLOAT_EQ(item.m_fDrainStartX, drain + d);
    EXPECT_FLOAT_EQ(item.m_fBoreholeX[0], item.IsComplexSubgrade() ? borehole + d : borehole);
    auto tabs = TabTexts(dlg.m_tabTreatment);
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), "反压护道"), tabs.end());
    EXPECT_EQ(tabs.back(), lastTab);
    box->Click();
    EXPECT_FLOAT_EQ(item.m_fDrainStartX, drain);
    EXPECT_FLOAT_EQ(item.m_fBoreholeX[0], borehole);
  });
}

TEST_F(SubgradeDialogs, BermBoxMovesTheZonesWithTheEmbankmentAndBack) {
  CComplexSubgradeData complex;
  Name(complex, "&ZQ_0007");
  complex.m_bVacuum = complex.m_bGranular = 1;
  CheckBermShift<CComplexSubgradeDlg>(complex, "真空预压");
  CSoftSoilData simple;
  Name(simple, "&ZQ_0011");
  simple.m_bVacuum = simple.m_bGranular = 1;
  CheckBermShift<CSimpleSubgradeDlg>(simple, "粒料桩");  // the twin lists the vacuum beside the drains
}

TEST_F(SubgradeDialogs, EnterDoesNothingEscKeepsEditsAndStopsTheSearch) {
  CSoftSoilData item;
  Name(item, "&ZQ_0008");
  HookScope hook([&](CDialog& d) {
    auto& dlg = dynamic_cast<CSubgradeDesignDlg&>(d);
    static_cast<CComboBox*>(dlg.GetDlgItem(CSubgradeDesignDlg::IDC_TARGET))->UserSelect(2);
    EXPECT_EQ(item.m_nCalcTarget, 2) << "stored at once";
    Type(dlg.m_BasicPage.m_Table, 1, 2, "6.5");
    dlg.ClickButton(IDOK);
    EXPECT_FALSE(dlg.IsEnded());
    dlg.ClickButton(IDCANCEL);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(RunSimpleSubgradeDialog(item, nullptr), IDCANCEL);
  EXPECT_FLOAT_EQ(item.m_fEmbHeight, 6.5f);
  EXPECT_EQ(g_bStopStability, 1);
  g_bStopStability = 0;
}

TEST_F(SubgradeDialogs, ReadingAnotherItemsFileKeepsTheItemsNameAndSavingReportsFailure) {
  CComplexSubgradeData other;
  Name(other, "&ZQ_0099");
  other.m_strName = "另一例题";
  other.m_fEmbHeight = 4.25f;
  other.m_nCalcTarget = 3;
  other.m_bGranular = 1;
  ASSERT_EQ(other.SaveFile(work.File("other.ZQE").c_str()), 1);
  CComplexSubgradeData item;
  Name(item, "&ZQ_0009");
  std::string answer = work.File("other.ZQE");
  HookScope hook([&](CDialog& d) {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
      EXPECT_EQ(f->GetFilter(), "复杂软土地基路堤数据文件(*.ZQE)|*.ZQE||");
      EXPECT_EQ(f->m_ofn.lpstrInitialDir, G_strWorkPath);
      f->SetPathName(answer.c_str());
      return static_cast<int>(IDOK);
    }
    auto& dlg = dynamic_cast<CComplexSubgradeDlg&>(d);
    dlg.SendMessage(WM_COMMAND, CSubgradeDesignDlg::IDC_READ, 0);
    EXPECT_FLOAT_EQ(item.m_fEmbHeight, 4.25f);
    EXPECT_EQ(item.m_strBaseName, "&ZQ_0009");
    EXPECT_EQ(item.GetDxfFileName(0), "&ZQ_0009_ZQ_JT.DXF");
    EXPECT_EQ(dialogs_test::DlgText(dlg, CSubgradeDesignDlg::IDC_DESCRIPTION), "另一例题");
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(CSubgradeDesignDlg::IDC_TARGET))->GetCurSel(), 3);
    auto tabs = TabTexts(dlg.m_tabTreatment);
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), "粒料桩"), tabs.end());
    // A folder that does not exist: the save says so.
    answer = work.File("no/such/folder/x.ZQE");
    dlg.SendMessage(WM_COMMAND, CSubgradeDesignDlg::IDC_SAVE, 0);
    EXPECT_FALSE(boxes.asked.empty() || boxes.asked.back().find("文件不能写入") == std::string::npos);
    EXPECT_EQ(item.m_strBaseName, "&ZQ_0009");
    dlg.ClickButton(CSubgradeDesignDlg::IDC_RETURN);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(RunComplexSubgradeDialog(item, nullptr), IDOK);
  EXPECT_EQ(item.m_strName, "另一例题") << "返回 keeps the description";
}

}  // namespace
