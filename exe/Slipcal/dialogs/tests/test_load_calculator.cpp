// The railway and highway load calculator: its grade tables and their files,
// the values of a grade, the dialog that writes a surcharge and recognises it
// again, and its start from the slope page of the calculation window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/LoadCalculator.h"
#include "dialogs/SlopeCalcDlg.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "slopemodel/SlipcalDengHou.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::WriteFile;
namespace fs = std::filesystem;

std::string TableFile(int kind) {
  return std::string(paths::UserDataFolder("Slipcal").GetString()) + CLoadTable::FileName(kind);
}

// A calculation window that writes down the change and redraw notices it
// hears from outside (wparam, lparam), not those it sends itself while handling one.
class HeardWindow : public CSlopeCalcDlg {
 public:
  using CSlopeCalcDlg::CSlopeCalcDlg;
  std::vector<std::string> heard;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    const bool notice = message == WM_INPUT_REDRAW || message == WM_INPUT_CHANGED;
    if (notice && depth == 0)
      heard.push_back(std::string(message == WM_INPUT_REDRAW ? "redraw " : "change ") + std::to_string(wp) + "," +
                      std::to_string(lp));
    depth += notice;
    const LRESULT r = CSlopeCalcDlg::WindowProc(message, wp, lp);
    depth -= notice;
    return r;
  }

 private:
  int depth = 0;
};

class LoadCalculator : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int k = 0; k < 2; ++k) fs::remove(TableFile(k));
    G_strExePath = program.Folder().c_str();  // a program folder without tables of its own
  }
  suite_test::TempDir program{"slipcal_load_program"};
  void TearDown() override { SetModalHook(nullptr); }
};

TEST_F(LoadCalculator, GradesGiveTheirStrengthAndWidth) {
  const struct {
    int kind;
    const char* grade;
    int choice, sleeper;
    float q, b;
  } rows[] = {{CLoadTable::kRailway, "铁路Ⅰ级(特重型)", 0, 0, 57.5f, 3.6f},
              {CLoadTable::kRailway, "铁路Ⅰ级(特重型)", 1, 0, 58.9f, 3.2f},
              {CLoadTable::kRailway, "铁路Ⅰ级(特重型)", 0, 1, 55.8f, 3.6f},  // wood sleepers
              {CLoadTable::kHighway, "汽车-20级", 0, 0, 22.321f, 2.4f},
              {CLoadTable::kHighway, "汽车-20级", 1, 1, 19.481f, 5.5f}};  // no sleepers on a road
  for (const auto& r : rows) {
    CLoadTable t;
    t.Load(r.kind);
    int grade = -1;
    for (size_t i = 0; i < t.m_grades.size(); ++i)
      if (std::string(t.m_grades[i].name.GetString()) == r.grade) grade = static_cast<int>(i);
    ASSERT_GE(grade, 0) << r.grade;
    float q = 0, b = 0;
    t.Values(grade, r.choice, r.sleeper, &q, &b);
    EXPECT_NEAR(q, r.q, 1e-4f) << r.grade;
    EXPECT_NEAR(b, r.b, 1e-4f) << r.grade;
    int g = -1, c = -1, s = -1;
    ASSERT_TRUE(t.Find(q, b, &g, &c, &s));
    float q2 = 0, b2 = 0;
    t.Values(g, c, s, &q2, &b2);
    EXPECT_NEAR(q2, q, 1e-4f) << "recognised again";
  }
}

// A surcharge under wood sleepers is known by its strength raised by 1.7 kPa
// against the grade's. At the edge of the 0.001 kPa tolerance the float sum and
// the grade lowered part ways: the first two lines are 1.701 kPa apart as the
// table's "%.3f" writes them, and the float sum keeps them within it.
TEST_F(LoadCalculator, WoodSleepersAreKnownByTheSurchargeRaisedToTheGrade) {
  const struct {
    float grade, surcharge;
    int found;
  } rows[] = {{64.002f, 62.303f, 1}, {2.000f, 0.301f, 1}, {57.5f, 55.8f, 1}, {57.5f, 55.798f, 0}};
  for (const auto& r : rows) {
    CLoadTable t;
    t.m_nKind = CLoadTable::kRailway;
    t.m_grades = {{"自定义", r.grade, 3.2f, 99.0f, 9.9f}};
    int g = -1, c = -1, s = -1;
    EXPECT_EQ(t.Find(r.surcharge, 3.2f, &g, &c, &s), r.found) << r.grade << " against " << r.surcharge;
    if (r.found) {
      EXPECT_EQ(g * 100 + c * 10 + s, 1) << r.grade << ": grade 0, fill A, wood sleepers";
    }
  }
}

// A missing table is written from the built-in one for the engineer to edit,
// in the user's folder and in GBK; an edited file is read, to its 100th grade.
TEST_F(LoadCalculator, TableFilesAreWrittenOnceAndReadAsEdited) {
  CLoadTable t;
  EXPECT_EQ(t.Load(CLoadTable::kRailway), 0);
  ASSERT_TRUE(fs::exists(TableFile(CLoadTable::kRailway)));
  const std::string bytes = ReadFile(TableFile(CLoadTable::kRailway));
  EXPECT_EQ(bytes.rfind(enc::Utf8ToGbk("铁路Ⅰ级(特重型),57.500,3.600,58.900,3.200\n"), 0), 0u);
  CLoadTable again;
  EXPECT_EQ(again.Load(CLoadTable::kRailway), 1);
  ASSERT_EQ(again.m_grades.size(), CLoadTable::BuiltIn(CLoadTable::kRailway).size());
  EXPECT_EQ(std::string(again.m_grades[4].name.GetString()), "铁路Ⅲ级(轻 型)");

  // Too short lines to be a grade, by the table's own bytes: "等级" alone is
  // four stored bytes (six once read).
  std::string edited = "ab\n等级\n \t \n";
  for (int i = 0; i < 120; ++i) edited += "等级" + std::to_string(i) + ",1,2,3,4\n";
  WriteFile(TableFile(CLoadTable::kHighway), enc::Utf8ToGbk(edited));
  CLoadTable road;
  EXPECT_EQ(road.Load(CLoadTable::kHighway), 1);
  ASSERT_EQ(road.m_grades.size(), 100u);
  EXPECT_EQ(std::string(road.m_grades[0].name.GetString()), "等级0");
  EXPECT_FLOAT_EQ(road.m_grades[99].bB, 4.0f);

  // The limits are the table's own bytes: "等级一" (six stored bytes) is a line
  // long enough to list, and a grade named in 140 characters (288 stored bytes,
  // 428 once read) keeps its whole name and its four numbers.
  std::string named;
  for (int i = 0; i < 140; ++i) named += "级";
  WriteFile(TableFile(CLoadTable::kHighway), enc::Utf8ToGbk("等级一\n" + named + ",1,2,3,4\n"));
  CLoadTable lined;
  EXPECT_EQ(lined.Load(CLoadTable::kHighway), 1);
  ASSERT_EQ(lined.m_grades.size(), 2u);
  EXPECT_EQ(std::string(lined.m_grades[0].name.GetString()), "等级一");
  EXPECT_FLOAT_EQ(lined.m_grades[0].qA, 0.0f);
  EXPECT_EQ(std::string(lined.m_grades[1].name.GetString()), named);
  EXPECT_FLOAT_EQ(lined.m_grades[1].qA, 1.0f);
  EXPECT_FLOAT_EQ(lined.m_grades[1].bB, 4.0f);
}

// Runs the calculator on a surcharge; `act` works in it while it is open.
int RunCalculator(CWDChaoZai& rec, const std::function<void(CLoadCalculatorDlg&)>& act) {
  SetModalHook([&](CDialog& d) {
    auto* dlg = dynamic_cast<CLoadCalculatorDlg*>(&d);
    if (!dlg) return static_cast<int>(IDCANCEL);
    act(*dlg);
    return dlg->IsEnded() ? dlg->GetModalResult() : static_cast<int>(IDCANCEL);
  });
  CLoadCalculatorDlg dlg(rec);
  const int r = static_cast<int>(dlg.DoModal());
  SetModalHook(nullptr);
  return r;
}

TEST_F(LoadCalculator, DialogWritesTheSurchargeAndKnowsItAgain) {
  CWDChaoZai rec;  // 50 kPa over 2 m: no grade of either table
  int page = -1;
  EXPECT_EQ(RunCalculator(rec,
                          [&](CLoadCalculatorDlg& d) {
                            page = d.Page();
                            EXPECT_EQ(d.m_pages[0].m_nGrade, 0);
                            EXPECT_EQ(d.m_pages[0].GetDlgItem(CLoadPage::IDC_LIST)->m_hWnd->toolTip().toStdString(),
                                      "本列表的有关数据保存于软件目录的HeZai_TieLu.Dat中，用户可以修改或添加");
                            static_cast<CButton*>(d.m_pages[0].GetDlgItem(CLoadPage::IDC_WOOD))->Click();
                            d.ClickButton(IDOK);
                          }),
            IDOK);
  EXPECT_EQ(page, 0);
  EXPECT_NEAR(rec.m_fQ1, 55.8f, 1e-4f);
  EXPECT_FLOAT_EQ(rec.m_fQ2, rec.m_fQ1);
  EXPECT_NEAR(rec.m_fKuanDu, 3.6f, 1e-5f);
  EXPECT_FLOAT_EQ(rec.m_fJuLi, 0.5f);
  EXPECT_FLOAT_EQ(rec.m_fJiaoDu, 270.0f);

  int sleeper = -1;
  RunCalculator(rec, [&](CLoadCalculatorDlg& d) {
    sleeper = d.m_pages[0].m_nSleeper;
    d.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(sleeper, 1) << "the wood sleepers are recognised";

  CWDChaoZai road;
  road.m_fQ1 = road.m_fQ2 = 19.481f, road.m_fKuanDu = 5.5f;
  const CWDChaoZai before = road;
  int grade = -1, choice = -1;
  EXPECT_EQ(RunCalculator(road,
                          [&](CLoadCalculatorDlg& d) {
                            page = d.Page(), grade = d.m_pages[1].m_nGrade, choice = d.m_pages[1].m_nChoice;
                            EXPECT_EQ(d.m_pages[1].GetDlgItem(CLoadPage::IDC_LIST)->m_hWnd->toolTip().toStdString(),
                                      "本列表的有关数据保存于软件目录的HeZai_GongLu.Dat中，用户可以修改或添加");
                            d.ClickButton(IDCANCEL);
                          }),
            IDCANCEL);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(grade, 2);  // 汽车-20级
  EXPECT_EQ(choice, 1);
  EXPECT_FLOAT_EQ(road.m_fJuLi, before.m_fJuLi) << "cancel changes nothing";
}

// Each page keeps its own three values: what the engineer typed on the railway
// page stays there while the highway page is looked at, the highway page shows
// its own grade and a shoulder of 0.5 m, and OK takes the values of the page on top.
TEST_F(LoadCalculator, EachPageKeepsTheValuesTypedOnIt) {
  CWDChaoZai rec;
  std::vector<std::string> shown;
  auto text = [](CLoadCalculatorDlg& d, UINT id) {
    CString t;
    d.m_pages[d.Page()].GetDlgItemText(id, t);
    return std::string(t.GetString());
  };
  auto look = [&](CLoadCalculatorDlg& d) {
    shown.push_back(text(d, CLoadPage::IDC_STRENGTH) + " " + text(d, CLoadPage::IDC_WIDTH) + " " +
                    text(d, CLoadPage::IDC_SHOULDER));
  };
  EXPECT_EQ(RunCalculator(rec,
                          [&](CLoadCalculatorDlg& d) {
                            auto* bar = qobject_cast<QTabBar*>(d.m_Tab.m_hWnd);
                            ASSERT_NE(bar, nullptr);
                            suite_test::ShowForInput(d.m_hWnd);
                            d.m_pages[0].SetDlgItemText(CLoadPage::IDC_STRENGTH, "60");
                            d.m_pages[0].SetDlgItemText(CLoadPage::IDC_SHOULDER, "1.25");
                            suite_test::ChooseTab(bar, 1);
                            look(d);
                            suite_test::ChooseTab(bar, 0);
                            look(d);
                            suite_test::ChooseTab(bar, 1);
                            d.ClickButton(IDOK);
                          }),
            IDOK);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "15.528 2.3 0.5") << "the highway page's first grade, single column";
  EXPECT_EQ(shown[1], "60 3.6 1.25") << "the railway page as typed";
  EXPECT_NEAR(rec.m_fQ1, 15.528f, 1e-4f);
  EXPECT_NEAR(rec.m_fKuanDu, 2.3f, 1e-5f);
  EXPECT_FLOAT_EQ(rec.m_fJuLi, 0.5f) << "the shoulder of the page on top";
}

// The two pages are dialogs of their own inside the tab control, each with its
// own controls: choosing a tab shows its page alone and gives it the focus, and
// OK takes the values of the page on top, never those left on the other.
TEST_F(LoadCalculator, ItsPagesAreDialogsInsideTheTabControl) {
  const struct {
    int top;  // the tab chosen last, before OK
    float q, b, shoulder;
  } cases[] = {{0, 61.0f, 3.6f, 1.5f}, {1, 23.0f, 2.3f, 2.5f}};
  for (const auto& c : cases) {
    CWDChaoZai rec;
    std::vector<std::string> faults;
    auto fault = [&](const std::string& f) { faults.push_back("top " + std::to_string(c.top) + ": " + f); };
    EXPECT_EQ(RunCalculator(rec,
                            [&](CLoadCalculatorDlg& d) {
                              auto* bar = qobject_cast<QTabBar*>(d.m_Tab.m_hWnd);
                              ASSERT_NE(bar, nullptr);
                              suite_test::ShowForInput(d.m_hWnd);
                              if (d.GetDlgItem(CLoadPage::IDC_LIST)) fault("a grade list on the calculator itself");
                              const UINT ids[] = {221, 222};
                              const char* const tabs[] = {"铁路", "公路"};
                              for (int k = 0; k < 2; ++k) {
                                CLoadPage& p = d.m_pages[k];
                                const std::string page = "page " + std::to_string(k) + ": ";
                                if (p.GetTemplateId() != ids[k]) fault(page + "resource " + std::to_string(p.GetTemplateId()));
                                if (p.GetParent() != &d.m_Tab || p.m_hWnd->parentWidget() != bar)
                                  fault(page + "not inside the tab control");
                                if (p.m_hWnd->isWindow()) fault(page + "a window of its own");
                                if (std::string(d.m_Tab.GetItemText(k).GetString()) != tabs[k]) fault(page + "tab text");
                                if (p.m_hWnd->geometry() != QRect(2, 30, bar->width() - 4, bar->height() - 34))
                                  fault(page + "not under the row of tabs");
                                if (!p.GetDlgItem(CLoadPage::IDC_LIST) || !p.GetDlgItem(CLoadPage::IDC_SHOULDER))
                                  fault(page + "without its list and values");
                                if ((p.GetDlgItem(CLoadPage::IDC_WOOD) != nullptr) != (k == 0))
                                  fault(page + "sleepers on the wrong page");
                              }
                              // Values typed on both pages; the one on top at OK is the one taken.
                              const char* typed[2][3] = {{"61", "3.6", "1.5"}, {"23", "2.3", "2.5"}};
                              // Each choice leaves the other page, whose values field had the focus.
                              const std::vector<int> order = c.top ? std::vector<int>{1, 0, 1} : std::vector<int>{1, 0};
                              for (int tab : order) {
                                d.m_pages[1 - tab].GetDlgItem(CLoadPage::IDC_SHOULDER)->SetFocus();
                                suite_test::ChooseTab(bar, tab);
                                const std::string t = "tab " + std::to_string(tab) + ": ";
                                if (d.Page() != tab) fault(t + "not the page on top");
                                for (int k = 0; k < 2; ++k)
                                  if (d.m_pages[k].m_hWnd->isVisible() != (k == tab)) fault(t + "page " + std::to_string(k) + " shown wrongly");
                                QWidget* focus = QApplication::focusWidget();
                                if (!focus || !d.m_pages[tab].m_hWnd->isAncestorOf(focus)) fault(t + "the page has no focus");
                                CLoadPage& p = d.m_pages[tab];
                                p.SetDlgItemText(CLoadPage::IDC_STRENGTH, typed[tab][0]);
                                p.SetDlgItemText(CLoadPage::IDC_WIDTH, typed[tab][1]);
                                p.SetDlgItemText(CLoadPage::IDC_SHOULDER, typed[tab][2]);
                              }
                              d.ClickButton(IDOK);
                            }),
              IDOK);
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_FLOAT_EQ(rec.m_fQ1, c.q) << "top " << c.top;
    EXPECT_FLOAT_EQ(rec.m_fQ2, c.q) << "top " << c.top;
    EXPECT_FLOAT_EQ(rec.m_fKuanDu, c.b) << "top " << c.top;
    EXPECT_FLOAT_EQ(rec.m_fJuLi, c.shoulder) << "top " << c.top;
  }
}

// A page chosen by its tab is the one typed into next: its grade list has the focus.
TEST_F(LoadCalculator, ChoosingATabFocusesItsGradeList) {
  CWDChaoZai rec;
  std::vector<std::string> faults;
  RunCalculator(rec, [&](CLoadCalculatorDlg& d) {
    auto* bar = qobject_cast<QTabBar*>(d.m_Tab.m_hWnd);
    ASSERT_NE(bar, nullptr);
    suite_test::ShowForInput(d.m_hWnd);
    for (int tab : {1, 0}) {
      QWidget* list = d.m_pages[tab].GetDlgItem(CLoadPage::IDC_LIST)->m_hWnd;
      d.m_pages[d.Page()].GetDlgItem(CLoadPage::IDC_SHOULDER)->SetFocus();
      suite_test::ChooseTab(bar, tab);
      if (QApplication::focusWidget() != list) faults.push_back("tab " + std::to_string(tab) + ": the list has no focus");
    }
    d.ClickButton(IDCANCEL);
  });
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// The railway page worked from the keyboard alone: Down in the list takes the
// next grade, Tab enters each group of radios at its checked one, and an arrow
// key there chooses the next fill or sleeper, whose values the page then shows.
TEST_F(LoadCalculator, ArrowKeysInItsRadioGroupsChooseAndShowTheValues) {
  CWDChaoZai rec;
  struct Step {
    Qt::Key key;
    UINT focus;  // the control with the focus after the key
    const char* values;  // strength and width shown after it
  };
  const Step steps[] = {{Qt::Key_Down, CLoadPage::IDC_LIST, "57 3.5"},         // 铁路Ⅰ级(重 型)
                        {Qt::Key_Tab, CLoadPage::IDC_CHOICE_A, "57 3.5"},      // 非渗水土, the checked one
                        {Qt::Key_Down, CLoadPage::IDC_CHOICE_B, "58.5 3.2"},   // 渗水土/岩石
                        {Qt::Key_Tab, CLoadPage::IDC_CONCRETE, "58.5 3.2"},    // 混凝土枕
                        {Qt::Key_Down, CLoadPage::IDC_WOOD, "56.8 3.2"},       // 木枕: 1.7 kPa less
                        {Qt::Key_Up, CLoadPage::IDC_CONCRETE, "58.5 3.2"},
                        {Qt::Key_Tab, CLoadPage::IDC_STRENGTH, "58.5 3.2"}};
  std::vector<std::string> faults;
  int choice = -1, sleeper = -1;
  EXPECT_EQ(RunCalculator(rec,
                          [&](CLoadCalculatorDlg& d) {
                            suite_test::ShowForInput(d.m_hWnd);
                            CLoadPage& p = d.m_pages[0];
                            ASSERT_EQ(QApplication::focusWidget(), p.GetDlgItem(CLoadPage::IDC_LIST)->m_hWnd);
                            for (const Step& s : steps) {
                              QTest::keyClick(QApplication::focusWidget(), s.key);
                              CString q, b;
                              p.GetDlgItemText(CLoadPage::IDC_STRENGTH, q);
                              p.GetDlgItemText(CLoadPage::IDC_WIDTH, b);
                              const std::string shown = std::string(q.GetString()) + " " + b.GetString();
                              const std::string at = "after key " + std::to_string(&s - steps) + ": ";
                              if (QApplication::focusWidget() != p.GetDlgItem(static_cast<int>(s.focus))->m_hWnd)
                                faults.push_back(at + "the focus on " + suite_test::Describe(QApplication::focusWidget()));
                              if (shown != s.values) faults.push_back(at + "shown " + shown + ", not " + s.values);
                            }
                            choice = p.m_nChoice, sleeper = p.m_nSleeper;
                            d.ClickButton(IDOK);
                          }),
            IDOK);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(sleeper, 0);
  EXPECT_NEAR(rec.m_fQ1, 58.5f, 1e-4f);
  EXPECT_NEAR(rec.m_fKuanDu, 3.2f, 1e-5f);
}

// From the slope page: the surcharge of the grid's current row.
TEST_F(LoadCalculator, SlopePageOpensItOnTheCurrentSurcharge) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_nChaoZaiShu = 2;
  bool shown = false, hiddenElsewhere = false;
  int rowAfter = -1;
  std::string tip;
  std::vector<std::string> heard;
  SetModalHook([&](CDialog& dlg) {
    if (auto* calc = dynamic_cast<CLoadCalculatorDlg*>(&dlg)) {
      calc->ClickButton(IDOK);
      return calc->GetModalResult();
    }
    auto* w = dynamic_cast<HeardWindow*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    QWidget* button = w->Page(1)->GetDlgItem(CPoMianPage::IDC_LOAD_CALCULATOR)->m_hWnd;
    hiddenElsewhere = !button->isVisibleTo(w->m_hWnd);
    tip = button->toolTip().toStdString();
    w->ShowTab(1);
    shown = button->isVisibleTo(w->m_hWnd);
    w->Grid(1, 2)->MoveEdit(2, 2);
    w->Grid(1, 2)->EndEdit(FALSE);
    w->heard.clear();
    w->Page(1)->ClickButton(CPoMianPage::IDC_LOAD_CALCULATOR);
    heard = w->heard;
    rowAfter = w->Grid(1, 2)->GetCurHang();
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  HeardWindow window(d, CSlopeCalcDlg::kDengHou, nullptr);
  window.DoModal();
  SetModalHook(nullptr);
  EXPECT_EQ(heard, std::vector<std::string>{"redraw 0,0"}) << "the window redraws the surcharge calculated";
  EXPECT_EQ(rowAfter, 2) << "the row calculated stays the current one";
  EXPECT_TRUE(shown);
  EXPECT_TRUE(hiddenElsewhere) << "the calculator belongs to the slope page";
  EXPECT_EQ(tip, "铁路公路行业荷载自动计算");
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_ChaoZai[1].m_fQ1, 57.5f) << "row 2 is the second surcharge of segment 2";
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_ChaoZai[0].m_fQ1, CWDChaoZai().m_fQ1);
}

// The button does nothing without a surcharge to calculate, and a cancelled
// calculator leaves the surcharge as it was; the window hears of neither.
TEST_F(LoadCalculator, SlopePageButtonLeavesTheSurchargeWithoutACalculatedLoad) {
  struct Case {
    const char* name;
    int surcharges;  // on the second of two segments
    int row;         // made current before the click; 0 leaves none current
    int answer;      // of the calculator, if it opens
    int opened;
  };
  const Case cases[] = {{"no surcharge on any segment", 0, 0, IDOK, 0},
                        {"surcharges but no current row", 2, 0, IDOK, 0},
                        {"the calculator cancelled", 2, 2, IDCANCEL, 1}};
  for (const Case& c : cases) {
    CSlipcalData_DengHou d;
    d.m_nPoXianShu = 2;
    d.m_PoXian[0].m_nChaoZaiShu = 0;
    d.m_PoXian[1].m_nChaoZaiShu = c.surcharges;
    d.m_PoXian[1].m_ChaoZai[1].m_fQ1 = 12.5f;
    const CWDChaoZai before = d.m_PoXian[1].m_ChaoZai[1];
    int opened = 0, current = -1;
    std::vector<std::string> heard{"(not clicked)"};
    SetModalHook([&](CDialog& dlg) {
      if (auto* calc = dynamic_cast<CLoadCalculatorDlg*>(&dlg)) {
        ++opened;
        calc->m_pages[calc->Page()].SetDlgItemText(CLoadPage::IDC_STRENGTH, "60");
        calc->ClickButton(c.answer);
        return calc->GetModalResult();
      }
      auto* w = dynamic_cast<HeardWindow*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->ShowTab(1);
      if (c.row > 0) {
        w->Grid(1, 2)->MoveEdit(c.row, 2);
        w->Grid(1, 2)->EndEdit(FALSE);
      }
      current = w->Grid(1, 2)->GetCurHang();
      w->heard.clear();
      w->Page(1)->ClickButton(CPoMianPage::IDC_LOAD_CALCULATOR);
      heard = w->heard;
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    HeardWindow window(d, CSlopeCalcDlg::kDengHou, nullptr);
    window.DoModal();
    SetModalHook(nullptr);
    EXPECT_EQ(current, c.row) << c.name;
    EXPECT_EQ(opened, c.opened) << c.name;
    EXPECT_EQ(heard, std::vector<std::string>{}) << c.name;
    const CWDChaoZai& after = d.m_PoXian[1].m_ChaoZai[1];
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0) << c.name << ": the surcharge changed";
  }
}

// The calculator's button stands beside the surcharge grid's current row,
// clicked in the window, also after the rows were scrolled: its middle within
// the row as the grid draws it (counted from the first row's number, it stood
// a row higher, beside the column titles for row 1).
TEST_F(LoadCalculator, ItsButtonFollowsTheCurrentSurchargeRow) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 3;
  for (int j = 0; j < 3; ++j) d.m_PoXian[j].m_nChaoZaiShu = 10;
  std::vector<std::string> faults;
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ShowTab(1);
    suite_test::ShowForInput(w->m_hWnd);
    CEasyTableWnd* grid = w->Grid(1, 2);
    QWidget* button = w->Page(1)->GetDlgItem(CPoMianPage::IDC_LOAD_CALCULATOR)->m_hWnd;
    const QRect first = button->geometry();
    // The page's origin in the window: the grid stands on the page at its placeholder's place.
    const int pageTop = grid->m_hWnd->mapTo(button->parentWidget(), QPoint(0, 0)).y() -
                        CDialogLayout::Dlu(6, 120, 161, 100).top;
    // The button's top in page pixels: 20 per row from the twelfth, counted from the rows scrolled past.
    auto expected = [&](int hang) { return pageTop + (hang - (grid->GetTopHang() - 1) + 12) * 20; };
    auto besideItsRow = [&](int hang) {
      const CRect cell = grid->GetHangLieRect(hang, 1);
      const int top = grid->m_hWnd->mapTo(button->parentWidget(), QPoint(0, cell.top)).y();
      const int middle = button->geometry().center().y();
      if (middle < top || middle >= top + cell.Height())
        faults.push_back("row " + std::to_string(hang) + ": the button's middle " + std::to_string(middle) +
                         " outside the row's " + std::to_string(top) + ".." + std::to_string(top + cell.Height()));
    };
    besideItsRow(1);  // its own place in the page, before any row is taken
    for (int hang : {3, 1, 7}) {
      const CRect rc = grid->GetHangLieRect(hang, 1);
      suite_test::ClickThroughWindow(grid->m_hWnd, QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
      const QRect now = button->geometry();
      const int rowTop = expected(hang);
      if (grid->GetCurHang() != hang) faults.push_back("row " + std::to_string(hang) + " not current");
      if (now.top() != rowTop) faults.push_back("row " + std::to_string(hang) + ": top " + std::to_string(now.top()) +
                                                " for " + std::to_string(rowTop));
      if (now.left() != first.left() || now.size() != first.size()) faults.push_back("moved sideways or resized");
      besideItsRow(hang);
    }
    grid->SetTopHang(5);
    const CRect rc = grid->GetHangLieRect(8, 1);
    suite_test::ClickThroughWindow(grid->m_hWnd, QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
    // Scrolled to row 5, row 8 stands where row 4 stands unscrolled.
    const int rowTop = expected(8);
    if (rowTop != pageTop + 16 * 20) faults.push_back("first row shown not counted");
    if (grid->GetTopHang() != 5 || grid->GetCurHang() != 8) faults.push_back("rows not scrolled to 5 or row 8 not current");
    if (button->geometry().top() != rowTop)
      faults.push_back("scrolled: top " + std::to_string(button->geometry().top()) + " for " + std::to_string(rowTop));
    besideItsRow(8);
    // Rows scrolled without a row change, then another grid of the page takes
    // a row: the button stands by the surcharge row where it now shows.
    grid->SetTopHang(3);
    CEasyTableWnd* segments = w->Grid(1, 1);
    const CRect seg = segments->GetHangLieRect(2, 2);
    suite_test::ClickThroughWindow(segments->m_hWnd, QPoint(seg.CenterPoint().x, seg.CenterPoint().y));
    if (segments->GetCurHang() != 2) faults.push_back("segment row 2 not current");
    if (grid->GetTopHang() != 3 || grid->GetCurHang() != 8) faults.push_back("surcharge rows moved by the segment grid");
    if (button->geometry().top() != expected(8))
      faults.push_back("segment row: top " + std::to_string(button->geometry().top()) + " for " +
                       std::to_string(expected(8)));
    w->ClickButton(IDCANCEL);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kDengHou, nullptr);
  SetModalHook(nullptr);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// The calculator button shows its own two faces: the up face also while it
// has the focus or is disabled (it has no face of its own for either), the
// pressed face only while it is held down.
TEST_F(LoadCalculator, ItsButtonShowsItsUpFaceUnlessPressed) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 1;
  d.m_PoXian[0].m_nChaoZaiShu = 1;
  std::vector<std::string> faults;
  int opened = 0;
  SetModalHook([&](CDialog& dlg) {
    if (dynamic_cast<CLoadCalculatorDlg*>(&dlg)) ++opened;
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ShowTab(1);
    suite_test::ShowForInput(w->m_hWnd);
    w->Grid(1, 2)->MoveEdit(1, 2);
    w->Grid(1, 2)->EndEdit(FALSE);
    CWnd* wnd = w->Page(1)->GetDlgItem(CPoMianPage::IDC_LOAD_CALCULATOR);
    auto* button = qobject_cast<QAbstractButton*>(wnd->m_hWnd);
    if (!button) {
      faults.push_back("no button");
    } else {
      auto image = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); };
      const QImage up = image(DrawLoadCalculatorFace(CPoMianPage::kFaceUp, button->size()));
      const QImage pressed = image(DrawLoadCalculatorFace(CPoMianPage::kFacePressed, button->size()));
      if (up == pressed) faults.push_back("the two faces are alike");
      // Up it stands out, pressed it sinks: its outermost pixels, lighter than the
      // face on two sides and darker on the other two, swap sides when pressed.
      const struct {
        const char* name;
        const QImage* face;
        bool lightTopLeft;
      } bevels[] = {{"up", &up, true}, {"pressed", &pressed, false}};
      for (const auto& b : bevels) {
        const QImage& f = *b.face;
        const int w = f.width(), h = f.height(), fill = qGray(f.pixel(2, 2));
        const int top = qGray(f.pixel(w / 2, 0)), left = qGray(f.pixel(0, h / 2));
        const int bottom = qGray(f.pixel(w / 2, h - 1)), right = qGray(f.pixel(w - 1, h / 2));
        const bool raised = top > fill && left > fill && bottom < fill && right < fill;
        const bool sunk = top < fill && left < fill && bottom > fill && right > fill;
        if (!(b.lightTopLeft ? raised : sunk)) faults.push_back(std::string(b.name) + ": its edges");
      }
      struct State {
        const char* name;
        std::function<void()> set, unset;
        const QImage* face;
      };
      const State states[] = {
          {"up", [] {}, [] {}, &up},
          {"focused", [&] {
             button->setFocus();
             suite_test::Pump();
             if (!button->hasFocus()) faults.push_back("the button took no focus");
           }, [&] { w->m_Tab.m_hWnd->setFocus(); }, &up},
          {"pressed", [&] { button->setDown(true); }, [&] { button->setDown(false); }, &pressed},
          {"disabled", [&] { wnd->EnableWindow(FALSE); }, [&] { wnd->EnableWindow(TRUE); }, &up},
          // Held by the mouse it is pressed; let go, it opens the calculator.
          {"held", [&] { QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center()); },
           [&] { QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center()); }, &pressed},
      };
      for (const State& s : states) {
        s.set();
        if (image(button->grab()) != *s.face) faults.push_back(std::string(s.name) + ": not its face");
        s.unset();
      }
    }
    w->ClickButton(IDCANCEL);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kDengHou, nullptr);
  SetModalHook(nullptr);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_EQ(opened, 1) << "a click of the mouse on the painted button";
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/slipcal-load-test-XXXXXX";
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
