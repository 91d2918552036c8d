// The windows of a search shown graphically: the circle search's progress and
// its stop, and the polyline search driven tick by tick, paused, queried,
// applied to the item, finished or abandoned.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QGuiApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "calc/tests/calc_fixture.h"
#include "dialogs/SearchWindows.h"
#include "dialogs/SliceQuery.h"
#include "dialogs/SlopeDrawing.h"
#include "dialogs/SlopeCalcDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "slopemodel/SlipcalSketch.h"
#include "suite/test_support.h"

namespace {

namespace fs = std::filesystem;
using slipcal::HuaMianJiLu;
using slipcal_calc_test::Homogeneous;
using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

// The example slope searched with polylines from its toe to its crest.
void SearchPolylines(CSlipcalData& d, int target) {
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = target, d.m_nZheXianFangFa = 2, d.m_fTuTiaoKuan = 1.0f;
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  s.m_bChuRuKouXian = 1, s.m_fChuKouX0 = -2, s.m_fChuKouX1 = 1, s.m_fRuKouX0 = 18, s.m_fRuKouX1 = 28;
  // The fewest surfaces and local steps the grid takes.
  s.m_nYouXiaoShu = 10, s.m_bJuBuSouSuo = 1, s.m_nJuBuDieDai = 10;
}
CSlipcalData_DengHou PolylineSlope(int target) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  SearchPolylines(d, target);
  return d;
}

// The breaks the item's own surface set to h's polyline gives.
std::vector<float> ItemBreaks(CSlipcalData& d, slipcal::CTiaoFenFaBase& e, const slipcal::CHuaMian& h) {
  slipcal::CHuaMian_ZheXian fresh = slipcal_calc_test::OnItem(d, e);
  fresh.SetPoints(h.xs, h.ys);
  std::vector<float> breaks;
  fresh.GetBreaks(breaks);
  return breaks;
}

class SearchWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return answer;
    });
    G_strWorkPath = work.Folder().c_str();
    ClearMessageLog();
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(old);
  }
  // Ticks until the search has finished (a bounded number of ticks).
  static void TickToTheEnd(CHuaMianSouSuoDlg& dlg) {
    for (int i = 0; i < 5000 && !dlg.m_bFinished; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    ASSERT_TRUE(dlg.m_bFinished);
  }
  static bool Enabled(CDialog& dlg, UINT id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }
  static bool Logged(const char* text) {
    for (const JsMessage& m : MessageLog())
      if (S(m.text) == text) return true;
    return false;
  }
  TempDir work{"slipcal_search_windows"};
  std::vector<std::string> boxes;
  int answer = IDYES;
  MessageBoxHandler old;
};

// The circle about (5, 25) through the toe, in five chords (arc), as the
// item's given polyline surface; false where the circle cuts no surface.
bool GiveTheToeCircleAsPolyline(CSlipcalData& d, slipcal::CHuaMian& arc) {
  if (!slipcal::CHuaMian::FromArc(d, 5, 25, std::sqrt(650.0f), 5, &arc)) return false;
  d.m_nHuaMianXianShu = int(arc.xs.size()) - 1;
  d.m_fHuaMianX0 = arc.xs[0], d.m_fHuaMianY0 = arc.ys[0];
  for (int i = 0; i < d.m_nHuaMianXianShu; ++i)
    d.m_HuaMianXian[i].m_fDx = arc.xs[size_t(i + 1)] - arc.xs[size_t(i)],
    d.m_HuaMianXian[i].m_fDy = arc.ys[size_t(i + 1)] - arc.ys[size_t(i)];
  return true;
}

// The calculation window as a run leaves it: calculate, keep the run's code,
// and close the window where the run did not end it. Any other window is
// cancelled.
int CalculateAndClose(CDialog& dlg, int* code) {
  auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
  if (!w) return static_cast<int>(IDCANCEL);
  w->ClickButton(CSlopeCalcDlg::IDC_CALC);
  *code = w->LastCalcResult();
  if (!w->IsEnded()) w->ClickButton(IDCANCEL);
  return w->GetModalResult();
}
}  // namespace

// The random surfaces until the item's count, then the local moves of the
// best: the captions and buttons follow the phases, and 结束 gives the most
// dangerous surface of the moves, no worse than the best random one.
TEST_F(SearchWindows, RandomThenLocalSearchEndsWithTheMostDangerousSurface) {
  CSlipcalData_DengHou d = PolylineSlope(1);
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  std::vector<std::string> captions;
  float randomBest = 0;
  int finishedInLocal = 0;
  slipcal::PolylineSearchResult result;
  SetModalHook([&](CDialog&) {
    captions.push_back(S(dlg.GetWindowText()));
    EXPECT_FALSE(Enabled(dlg, IDOK));
    EXPECT_FALSE(Enabled(dlg, CHuaMianSouSuoDlg::IDC_RESTART));
    EXPECT_TRUE(Enabled(dlg, CHuaMianSouSuoDlg::IDC_PAUSE));
    EXPECT_EQ(dlg.GetDlgItem(IDOK)->m_hWnd->toolTip().toStdString(), "结束计算");
    EXPECT_EQ(dlg.m_Wnd.m_hWnd->toolTip().toStdString(), "简图");
    // The information pane starts put away; it grows the dialog by its height and tells the trials.
    CRect before, grown, pane;
    EXPECT_FALSE(dlg.m_bInfoPane);
    dlg.GetWindowRect(&before);
    EXPECT_LT(before.Height(), 840 - 100) << "the dialog starts without the pane";
    dlg.GetDlgItem(CHuaMianSouSuoDlg::IDC_INFO)->GetClientRect(&pane);
    dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    dlg.CheckDlgButton(CHuaMianSouSuoDlg::IDC_SHOW_INFO, 1);
    dlg.OnShowInfo();
    dlg.GetWindowRect(&grown);
    EXPECT_EQ(grown.Height() - before.Height(), pane.Height() + 6);
    for (int i = 0; i < 5000 && dlg.m_nPhase == 0; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    EXPECT_EQ(dlg.m_nFound, d.m_ZheXianSouSuo.m_nYouXiaoShu);
    CString info;
    dlg.GetDlgItemText(CHuaMianSouSuoDlg::IDC_INFO, info);
    EXPECT_NE(S(info).find("搜索成功!"), std::string::npos);
    EXPECT_EQ(S(info).find('\x01'), std::string::npos) << "no book mark-up on screen";
    randomBest = dlg.m_fCurrentK;
    captions.push_back(S(dlg.GetWindowText()));
    dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    EXPECT_FALSE(dlg.m_bShowInfo) << "the local moves put the pane away";
    EXPECT_FALSE(Enabled(dlg, CHuaMianSouSuoDlg::IDC_SHOW_INFO));
    TickToTheEnd(dlg);
    finishedInLocal = dlg.m_nLocal;
    captions.push_back(S(dlg.GetWindowText()));
    for (UINT id : {UINT(IDOK), UINT(CHuaMianSouSuoDlg::IDC_QUERY), UINT(CHuaMianSouSuoDlg::IDC_APPLY),
                    UINT(CHuaMianSouSuoDlg::IDC_RESTART)})
      EXPECT_TRUE(Enabled(dlg, id)) << id;
    EXPECT_FALSE(Enabled(dlg, CHuaMianSouSuoDlg::IDC_PAUSE));
    EXPECT_EQ(dlg.m_Search.m_nSelected, dlg.m_Search.m_nBest);
    CString minText;
    dlg.GetDlgItemText(CHuaMianSouSuoDlg::IDC_MIN_K, minText);
    CString expected;
    expected.Format("%.5f", dlg.Result().F);
    EXPECT_EQ(S(minText), S(expected));
    result = dlg.Result();
    // 重新搜索 starts the random surfaces afresh.
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_RESTART);
    EXPECT_EQ(dlg.m_nPhase, 0);
    EXPECT_EQ(dlg.m_nFound, 0);
    EXPECT_TRUE(dlg.m_Search.m_List.empty());
    EXPECT_EQ(S(dlg.GetWindowText()), "滑面搜索—随机搜索中...");
    EXPECT_FALSE(Enabled(dlg, IDOK));
    dlg.ClickButton(IDOK);  // disabled while searching: nothing
    EXPECT_FALSE(dlg.IsEnded());
    dlg.OnOK();
    return dlg.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "结束 ends with the cancel result";
  EXPECT_EQ(captions, (std::vector<std::string>{"滑面搜索—随机搜索中...", "滑面搜索—局部极值搜索中...",
                                                "滑面搜索—局部极值搜索结束"}));
  EXPECT_LE(finishedInLocal, d.m_ZheXianSouSuo.m_nJuBuDieDai);
  const slipcal::PolylineSearchResult& r = result;
  ASSERT_EQ(r.status, slipcal::SearchStatus::Found);
  EXPECT_LE(r.F, randomBest + 1e-6f);
  EXPECT_GT(r.F, 1.0f);
  EXPECT_NEAR(slipcal_calc_test::SolvedBy(r.best, 2, 0).F, r.F, 1e-4f) << "the surface is the one its factor says";
  EXPECT_EQ(r.best.m_pData2, &d) << "the window's surfaces are the item's";
  EXPECT_EQ(r.best.m_arrFenJieX, ItemBreaks(d, *e, r.best)) << "and cut where the item breaks that polyline";
}

// A given surface starts in the local phase as the list's only surface; the
// moves end when the halved step reaches 0.001 however many are allowed, and
// 重新搜索 stays off throughout.
TEST_F(SearchWindows, GivenSurfaceStartsWithTheLocalMovesAndNeverRestarts) {
  CSlipcalData_DengHou d = PolylineSlope(0);
  d.m_ZheXianSouSuo.m_nJuBuDieDai = 1000;
  auto e = slipcal::MakeEngine(&d);
  HuaMianJiLu start;
  slipcal::CHuaMian arc;
  ASSERT_TRUE(slipcal::CHuaMian::FromArc(d, 5, 25, std::sqrt(650.0f), 5, &arc));
  start.SetPoints(arc.xs, arc.ys);
  // The bare polyline's factor as the item's surface on it has it.
  const slipcal::CHuaMian_ZheXian onItem = slipcal_calc_test::OnItem(d, *e, arc.xs, arc.ys);
  start.K = slipcal_calc_test::SolvedBy(onItem, 2, 0).F;
  ASSERT_GT(start.K, 1.0f);
  onItem.MomentCentre(&start.labelX, &start.labelY);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e, arc.xs, arc.ys);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  dlg.SetStart(start);
  // The start is kept as its points; the window makes it on the item from them.
  EXPECT_EQ(dlg.m_Current.Xs(), arc.xs);
  EXPECT_EQ(dlg.m_Current.Ys(), arc.ys);
  EXPECT_FALSE(onItem.m_TuTiao.empty());
  SetModalHook([&](CDialog&) {
    EXPECT_EQ(dlg.m_nPhase, 1);
    EXPECT_EQ(dlg.m_Search.m_List.size(), 1u);
    EXPECT_EQ(S(dlg.GetWindowText()), "滑面搜索—局部极值搜索中...");
    EXPECT_FALSE(Enabled(dlg, CHuaMianSouSuoDlg::IDC_RESTART));
    TickToTheEnd(dlg);
    EXPECT_FALSE(Enabled(dlg, CHuaMianSouSuoDlg::IDC_RESTART));
    dlg.ClickButton(IDOK);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_LT(dlg.m_nLocal, 1000) << "the step, not the count, ended the moves";
  EXPECT_LE(dlg.m_Search.m_fStep, 0.001f);
  EXPECT_LT(dlg.Result().F, start.K - 0.01f);
  EXPECT_EQ(dlg.m_nFound, 0);
  // The given surface was a bare polyline; the moves set it on the item.
  const slipcal::CHuaMian_ZheXian& moved = dlg.Result().best;
  EXPECT_EQ(moved.m_pData2, &d);
  EXPECT_EQ(moved.m_arrFenJieX, ItemBreaks(d, *e, moved));
  EXPECT_FALSE(moved.m_TuTiao.empty());
}

// Each of the three check boxes redraws: a pane the engineer zoomed into shows
// the whole drawing again, on a fresh drawing.
TEST_F(SearchWindows, EveryCheckBoxRedrawsTheWholeDrawing) {
  CSlipcalData_DengHou d = PolylineSlope(1);
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  SetModalHook([&](CDialog&) {
    for (int i = 0; i < 5000 && dlg.m_nFound < 2; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    dlg.m_Wnd.All();
    const float whole = dlg.m_Wnd.m_Coor.m_fScale;
    for (UINT box : {CHuaMianSouSuoDlg::IDC_SHOW_ALL, CHuaMianSouSuoDlg::IDC_SHOW_ALL_K,
                     CHuaMianSouSuoDlg::IDC_SHOW_INFO}) {
      dlg.m_Wnd.ZoomIn();
      EXPECT_NE(dlg.m_Wnd.m_Coor.m_fScale, whole) << box;
      const CBase_SGT* before = dlg.m_pDrawing.get();
      EXPECT_TRUE(dlg.ClickButton(box)) << box;
      EXPECT_NE(dlg.m_pDrawing.get(), before) << box;
      EXPECT_FLOAT_EQ(dlg.m_Wnd.m_Coor.m_fScale, whole) << box;
    }
    EXPECT_TRUE(dlg.m_bShowInfo);
    return static_cast<int>(IDOK);
  });
  dlg.DoModal();
}

// Local moves that find nothing lower keep re-solving the best random surface
// into the new list; the finished search still marks and selects it there. A
// cohesionless slope at 0.002° has factors near 1e-4, where no move gains the
// 0.00001 a move must, and the best of its 20 random surfaces comes later than
// the 10 local steps' records, so an index kept from the old list points past the new one.
TEST_F(SearchWindows, LocalMovesThatFindNothingLowerStillMarkTheBestSurface) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 0, 0.002f);
  SearchPolylines(d, 1);
  d.m_ZheXianSouSuo.m_nYouXiaoShu = 20;
  d.m_nHuaMianXianShu = 0;
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  int randomBest = -1;
  float randomMin = 0;
  SetModalHook([&](CDialog&) {
    for (int i = 0; i < 20000 && dlg.m_nPhase == 0 && dlg.m_nFound < 19; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    for (int i = 0; i < 20000 && dlg.m_nFound < 20; ++i) {
      randomBest = dlg.m_Search.m_nBest, randomMin = dlg.m_Search.m_fMinK;
      dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    }
    TickToTheEnd(dlg);
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_APPLY);
    dlg.ClickButton(IDOK);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  const std::vector<HuaMianJiLu>& list = dlg.m_Search.m_List;
  ASSERT_GE(randomBest, int(list.size())) << "the fixture no longer shows the fault";
  ASSERT_FALSE(list.empty());
  EXPECT_FLOAT_EQ(dlg.m_Search.m_fMinK, randomMin) << "no local step went lower";
  const int best = dlg.m_Search.m_nBest;
  ASSERT_GE(best, 0);
  ASSERT_LT(best, int(list.size()));
  EXPECT_FLOAT_EQ(list[size_t(best)].K, randomMin);
  EXPECT_EQ(dlg.m_Search.m_nSelected, best);
  EXPECT_EQ(dlg.m_Search.m_nCurrent, best);
  // Selected at the end, it is the surface 应用 writes, unasked for another pick.
  EXPECT_FALSE(Logged("请用鼠标选择需要应用的滑面!"));
  const std::vector<CFPoint>& h = list[size_t(best)].points;
  EXPECT_EQ(d.m_nHuaMianXianShu, int(h.size()) - 1);
  EXPECT_FLOAT_EQ(d.m_fHuaMianX0, h[0].x);
  EXPECT_FLOAT_EQ(dlg.Result().F, randomMin);
}

// Without the calculation's surface, or with a surface on no item (the window
// reaches the item through it), the window does not open: nothing is searched
// and the caller is told so.
TEST_F(SearchWindows, PolylineWindowWithoutTheCalculationsSurfaceDoesNotOpen) {
  slipcal::CHuaMian_ZheXian onNoItem;
  for (slipcal::CHuaMian_ZheXian* surface : {static_cast<slipcal::CHuaMian_ZheXian*>(nullptr), &onNoItem}) {
    SCOPED_TRACE(surface ? "a surface on no item" : "no surface");
    CHuaMianSouSuoDlg dlg;
    dlg.SetHuaMian(surface);
    bool opened = false;
    SetModalHook([&](CDialog&) {
      opened = true;
      return static_cast<int>(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(opened);
    EXPECT_EQ(dlg.m_Search.m_nTrials, 0);
    EXPECT_EQ(dlg.m_Search.m_pData, nullptr);
  }
}

// A local move that solves to a factor below 0.00001 (soil without strength)
// ends the moves at once, whatever step and count are left.
TEST_F(SearchWindows, ALocalMoveToNoFactorEndsTheMovesAtOnce) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 0, 0);
  SearchPolylines(d, 0);
  d.m_ZheXianSouSuo.m_nJuBuDieDai = 1000;
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian arc;
  ASSERT_TRUE(slipcal::CHuaMian::FromArc(d, 5, 25, std::sqrt(650.0f), 5, &arc));
  HuaMianJiLu start;
  start.SetPoints(arc.xs, arc.ys);
  start.K = 1.0f;
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e, arc.xs, arc.ys);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  dlg.SetStart(start);
  int ticks = 0;
  std::string caption;
  SetModalHook([&](CDialog&) {
    for (; ticks < 5000 && !dlg.m_bFinished; ++ticks) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    caption = S(dlg.GetWindowText());
    return static_cast<int>(IDOK);
  });
  dlg.DoModal();
  EXPECT_TRUE(dlg.m_bFinished);
  EXPECT_EQ(ticks, 1) << "the first move ends the search";
  EXPECT_EQ(dlg.m_nLocal, 1) << "the move to no factor is not counted";
  EXPECT_FLOAT_EQ(dlg.m_Search.m_fStep, 0.0001f);
  EXPECT_EQ(caption, "滑面搜索—局部极值搜索结束");
}

// When the first local move from the best random surface falls to no factor,
// the moves end with their list empty; the random surfaces were still found,
// so the caller gets the best of them, not "no valid surface". A cohesionless
// slope at 0.0001° has random factors near 1.5e-5, which one move takes below
// 0.00001.
TEST_F(SearchWindows, AFirstLocalMoveToNoFactorStillHandsBackTheBestRandomSurface) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 0, 0.0001f);
  SearchPolylines(d, 1);
  d.m_ZheXianSouSuo.m_nYouXiaoShu = 20;
  d.m_nHuaMianXianShu = 0;
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  std::vector<HuaMianJiLu> random;
  SetModalHook([&](CDialog&) {
    for (int i = 0; i < 20000 && dlg.m_nPhase == 0 && !dlg.m_bFinished; ++i) {
      if (!dlg.m_Search.m_List.empty()) random = dlg.m_Search.m_List;
      dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    }
    TickToTheEnd(dlg);
    return static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
  ASSERT_EQ(dlg.m_nFound, 20);
  ASSERT_TRUE(dlg.m_Search.m_List.empty()) << "the fixture no longer shows the fault";
  ASSERT_EQ(dlg.m_nLocal, 0);
  const float least = dlg.m_Search.m_fMinK;
  ASSERT_GE(least, 0.00001f);
  // The best is among the first 19 or is the 20th, found in the tick that ended the phase.
  float earlier = slipcal::kNoSliding;
  for (const HuaMianJiLu& r : random) earlier = std::min(earlier, r.K);
  EXPECT_LE(least, earlier);
  const slipcal::PolylineSearchResult r = dlg.Result();
  EXPECT_EQ(r.status, slipcal::SearchStatus::Found);
  EXPECT_TRUE(r.message.empty()) << r.message;
  EXPECT_FLOAT_EQ(r.F, least);
  ASSERT_GE(r.best.xs.size(), 2u);
  EXPECT_FLOAT_EQ(r.best.m_fK, least) << "the surface handed back is the one with that factor";
}

// Paused, the search stands still while 查询 and 应用 work on the selected
// surface; without a selection they say so and change nothing. 应用 writes the
// surface's projections over the given surface and keeps each segment's other values.
TEST_F(SearchWindows, PausedSearchQueriesAndAppliesTheSelectedSurface) {
  CSlipcalData_DengHou d = PolylineSlope(1);
  d.m_ZheXianSouSuo.m_nYouXiaoShu = 10;
  d.m_HuaMianXian[0].m_fC = 7, d.m_HuaMianXian[2].m_fFai = 33;
  d.m_nHuaMianXianShu = 0;
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  int queried = 0;
  CString queryOk;
  SetModalHook([&](CDialog& any) {
    if (auto* q = dynamic_cast<CTuTiaoChaXunDlg*>(&any)) {
      ++queried;
      q->GetDlgItemText(IDOK, queryOk);
      q->ClickButton(IDOK);
      return q->GetModalResult();
    }
    for (int i = 0; i < 5000 && dlg.m_nFound < 2; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_PAUSE);
    CString pause;
    dlg.GetDlgItemText(CHuaMianSouSuoDlg::IDC_PAUSE, pause);
    EXPECT_EQ(S(pause), "继续");
    EXPECT_TRUE(Enabled(dlg, CHuaMianSouSuoDlg::IDC_QUERY));
    const int found = dlg.m_nFound;
    for (int i = 0; i < 20; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    EXPECT_EQ(dlg.m_nFound, found) << "paused ticks do nothing";

    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_QUERY);
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_APPLY);
    EXPECT_TRUE(Logged("请用鼠标选择需要查询的滑面!"));
    EXPECT_TRUE(Logged("请用鼠标选择需要应用的滑面!"));
    EXPECT_EQ(queried, 0);
    EXPECT_EQ(d.m_nHuaMianXianShu, 0);

    // A pick between the labels keeps the selection; on a label it selects that surface.
    const HuaMianJiLu& second = dlg.m_Search.m_List.at(1);
    EXPECT_EQ(dlg.PickAt(-1e6f, -1e6f, 1), 0);
    EXPECT_EQ(dlg.m_Search.m_nSelected, -1);
    EXPECT_EQ(dlg.PickAt(second.labelX * 1000 + 1, second.labelY * 1000 + 1, 1), 1);
    EXPECT_EQ(dlg.m_Search.m_nSelected, 1);
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_QUERY);
    EXPECT_EQ(queried, 1);
    EXPECT_EQ(S(queryOk), "返回") << "the slice query opens as a viewer";

    answer = IDNO;
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_APPLY);
    EXPECT_EQ(d.m_nHuaMianXianShu, 0) << "declined";
    answer = IDYES;
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_APPLY);
    const std::vector<CFPoint>& h = second.points;
    EXPECT_EQ(d.m_nHuaMianXianShu, int(h.size()) - 1);
    EXPECT_FLOAT_EQ(d.m_fHuaMianX0, h[0].x);
    EXPECT_FLOAT_EQ(d.m_fHuaMianY0, h[0].y);
    for (size_t i = 0; i + 1 < h.size(); ++i) {
      EXPECT_FLOAT_EQ(d.m_HuaMianXian[i].m_fDx, h[i + 1].x - h[i].x);
      EXPECT_FLOAT_EQ(d.m_HuaMianXian[i].m_fDy, h[i + 1].y - h[i].y);
    }
    EXPECT_EQ(d.m_HuaMianXian[0].m_fC, 7);
    EXPECT_EQ(d.m_HuaMianXian[2].m_fFai, 33);

    // Overlapping labels: the first of the list wins.
    dlg.m_Search.m_List.at(0).labelX = second.labelX, dlg.m_Search.m_List.at(0).labelY = second.labelY;
    dlg.PickAt(second.labelX * 1000 + 1, second.labelY * 1000 + 1, 1);
    EXPECT_EQ(dlg.m_Search.m_nSelected, 0);
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_BACK);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK) << "返回 ends with the OK result";
  EXPECT_EQ(boxes, std::vector<std::string>(2, "此操作会覆盖之前指定的滑裂面，是否继续？"));
}

// A click in the drawing picks a surface by its factor's label: the label's
// box in the drawing with 4 screen pixels around it, whatever the zoom; a
// click further off keeps the surface picked before.
TEST_F(SearchWindows, AClickInTheDrawingPicksTheLabelWithinFourPixels) {
  CSlipcalData_DengHou d = PolylineSlope(1);
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  SetModalHook([&](CDialog&) {
    for (int i = 0; i < 5000 && dlg.m_nFound < 3; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_PAUSE);
    QWidget* pane = dlg.m_Wnd.m_hWnd;
    const float H = d.GetMaxSurfaceY();
    const HuaMianJiLu& r = dlg.m_Search.m_List.at(2);
    const float x0 = r.labelX * 1000, y0 = r.labelY * 1000;
    // Pixels from the label box's left edge (x) and from its top (y), each at the middle of the other side.
    struct Case {
      float left, above;
      int picked;
    } cases[] = {{-3, 0, 2}, {-6, 0, 1}, {0, 3, 2}, {0, 6, 1}, {0, 0, 2}};
    for (float zoom : {1.0f, 8.0f}) {
      for (const Case& k : cases) {
        // Each pick redraws the whole drawing: the zoom is set again for every click.
        dlg.m_Wnd.All();
        if (zoom != 1) dlg.m_Wnd.ZoomAt(zoom, dlg.m_Wnd.m_Coor.FPtoDP(x0, y0));
        const CDtCoor c = dlg.m_Wnd.m_Coor;
        const float px = 1.0f / c.m_fScale;
        dlg.m_Search.m_nSelected = 1;
        const float x = k.left != 0 ? x0 + k.left * px : x0 + 75 * H;
        const float y = k.above != 0 ? y0 + 50 * H + k.above * px : y0 + 25 * H;
        const CPoint p = c.FPtoDP(x, y);
        const QPointF at(p.x, p.y);
        QMouseEvent down(QEvent::MouseButtonPress, at, pane->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(pane, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, pane->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(pane, &up);
        EXPECT_EQ(dlg.m_Search.m_nSelected, k.picked) << "zoom " << zoom << ", " << k.left << " px left, " << k.above
                                                     << " px above";
      }
    }
    return static_cast<int>(IDOK);
  });
  dlg.DoModal();
}

// Without the local moves the random surfaces are the whole search: it ends
// on the most dangerous of them, selected and marked, the bar full and every
// button but 暂停 back; Esc then ends the window as 结束 does.
TEST_F(SearchWindows, RandomSearchAloneEndsOnItsMostDangerousSurface) {
  CSlipcalData_DengHou d = PolylineSlope(1);
  d.m_ZheXianSouSuo.m_nYouXiaoShu = 5, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  auto text = [&](UINT id) {
    CString t;
    dlg.GetDlgItemText(id, t);
    return S(t);
  };
  auto fixed5 = [](float k) {
    char t[32];
    std::snprintf(t, sizeof t, "%.5f", k);
    return std::string(t);
  };
  float least = 0;
  SetModalHook([&](CDialog&) {
    TickToTheEnd(dlg);
    EXPECT_EQ(S(dlg.GetWindowText()), "滑面搜索—随机搜索结束");
    EXPECT_EQ(dlg.GetTimerInterval(CHuaMianSouSuoDlg::kTimer), -1);
    EXPECT_EQ(dynamic_cast<CProgressCtrl*>(dlg.GetDlgItem(CHuaMianSouSuoDlg::IDC_PROGRESS))->GetPos(), 5);
    for (UINT id : {UINT(IDOK), UINT(CHuaMianSouSuoDlg::IDC_QUERY), UINT(CHuaMianSouSuoDlg::IDC_APPLY),
                    UINT(CHuaMianSouSuoDlg::IDC_RESTART), UINT(CHuaMianSouSuoDlg::IDC_BACK)})
      EXPECT_TRUE(Enabled(dlg, id)) << id;
    EXPECT_FALSE(Enabled(dlg, CHuaMianSouSuoDlg::IDC_PAUSE));
    const std::vector<HuaMianJiLu>& list = dlg.m_Search.m_List;
    EXPECT_EQ(list.size(), 5u);
    if (list.size() != 5u) return static_cast<int>(IDOK);
    const auto least_it = std::min_element(list.begin(), list.end(),
                                           [](const HuaMianJiLu& a, const HuaMianJiLu& b) { return a.K < b.K; });
    const int best = int(least_it - list.begin());
    least = least_it->K;
    EXPECT_EQ(dlg.m_Search.m_nBest, best);
    EXPECT_EQ(dlg.m_Search.m_nSelected, best);
    EXPECT_EQ(dlg.m_Search.m_nCurrent, best);
    EXPECT_EQ(text(CHuaMianSouSuoDlg::IDC_MIN_K), fixed5(least));
    EXPECT_EQ(text(CHuaMianSouSuoDlg::IDC_CURRENT_K), fixed5(list.back().K)) << "the surface found last";
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dlg.m_Wnd.m_hWnd, &esc);
    EXPECT_TRUE(dlg.IsEnded()) << "Esc, the drawing focused";
    return dlg.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "Esc ends with the cancel result, the search's surface taken";
  EXPECT_FLOAT_EQ(dlg.Result().F, least);
}

// One step per tick: the timer runs at 50 ms from the start, through paused
// ticks, until the search finishes, and stops with it; a slope of another
// surface kind stops it at the first tick.
TEST_F(SearchWindows, TheTimerRunsWhileTheSearchGoesOnAndStopsWithIt) {
  const struct Case {
    int kind, local;
    int finished;
  } cases[] = {{2, 1, 1}, {2, 0, 1}, {0, 1, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "surface kind " << k.kind << ", local moves " << k.local);
    CSlipcalData_DengHou d = PolylineSlope(1);
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = k.local;
    auto e = slipcal::MakeEngine(&d);
    slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
    d.m_nHuaMian = k.kind;
    CHuaMianSouSuoDlg dlg;
    dlg.SetHuaMian(&surface);
    SetModalHook([&](CDialog&) {
      const UINT_PTR t = CHuaMianSouSuoDlg::kTimer;
      EXPECT_EQ(dlg.GetTimerInterval(t), 50) << "started";
      dlg.OnTimer(t);
      const int running = k.kind == 2 ? 50 : -1;
      EXPECT_EQ(dlg.GetTimerInterval(t), running) << "after a tick";
      dlg.ClickButton(CHuaMianSouSuoDlg::IDC_PAUSE);
      const int found = dlg.m_nFound;
      dlg.OnTimer(t);
      EXPECT_EQ(dlg.GetTimerInterval(t), running) << "paused";
      EXPECT_EQ(dlg.m_nFound, found);
      dlg.ClickButton(CHuaMianSouSuoDlg::IDC_PAUSE);
      for (int i = 0; i < 5000 && dlg.GetTimerInterval(t) > 0 && !dlg.m_bFinished; ++i) dlg.OnTimer(t);
      EXPECT_EQ(dlg.GetTimerInterval(t), -1) << "stopped with the search";
      EXPECT_EQ(dlg.m_bFinished, k.finished);
      return static_cast<int>(IDOK);
    });
    dlg.DoModal();
    if (k.kind != 2) {
      EXPECT_EQ(dlg.m_Search.m_nTrials, 0);
    }
  }
}

// Each tick's trials go through their book file in the work folder and are
// shown from it as rich text, above the earlier ticks' (the book's colours,
// paragraphs left-aligned without indent); the file never stays behind. A
// paused tick writes nothing, and trials whose file cannot be written are
// still told, as plain text.
TEST_F(SearchWindows, EachTicksTrialsAreShownFromTheirBookFileNewestFirst) {
  CSlipcalData_DengHou d = PolylineSlope(1);
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  const std::string file = work.File(kSearchReportFile);
  auto rgb = [](int entry) {
    const COLORREF c = CRTF::PaletteColor(entry);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
  };
  SetModalHook([&](CDialog&) {
    auto* edit = dynamic_cast<CRichEditCtrl*>(dlg.GetDlgItem(CHuaMianSouSuoDlg::IDC_INFO));
    EXPECT_NE(edit, nullptr) << "the pane shows rich text";
    QTextDocument* doc = edit ? edit->Document() : nullptr;
    if (!doc) return static_cast<int>(IDOK);
    { std::ofstream(file) << "an older report"; }
    dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    EXPECT_FALSE(fs::exists(file)) << "read back and removed";
    const QString first = doc->toPlainText();
    EXPECT_TRUE(first.startsWith(QString::fromUtf8("--------------第1次搜索---------------"))) << first.toStdString();
    EXPECT_FALSE(first.contains(QChar(1)) || first.contains('~')) << "the book's mark-up is read, not shown";
    QColor heading, rate;
    bool left = true;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      left = left && b.blockFormat().alignment() == Qt::AlignLeft && b.blockFormat().textIndent() == 0 &&
             b.blockFormat().indent() == 0;
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        if (it.fragment().text().contains(QString::fromUtf8("第1次搜索")))
          heading = it.fragment().charFormat().foreground().color();
        if (it.fragment().text().contains(QString::fromUtf8("搜索总数1")))
          rate = it.fragment().charFormat().foreground().color();
      }
    }
    EXPECT_TRUE(left);
    EXPECT_EQ(heading, rgb(6));
    EXPECT_EQ(rate, rgb(2));

    dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    const QString second = doc->toPlainText();
    EXPECT_TRUE(second.startsWith(QString::fromUtf8("--------------第2次搜索"))) << "the newest first";
    EXPECT_TRUE(second.endsWith(first)) << "the earlier trials kept below";
    EXPECT_FALSE(fs::exists(file));

    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_PAUSE);
    dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    EXPECT_EQ(doc->toPlainText(), second) << "paused: nothing written";
    dlg.ClickButton(CHuaMianSouSuoDlg::IDC_PAUSE);

    G_strWorkPath = (work.Folder() + "/no such folder/").c_str();
    dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    EXPECT_TRUE(doc->toPlainText().startsWith(QString::fromUtf8("--------------第3次搜索---------------\n")))
        << doc->toPlainText().toStdString();
    EXPECT_TRUE(doc->toPlainText().endsWith(second));
    return static_cast<int>(IDOK);
  });
  dlg.DoModal();
}

TEST_F(SearchWindows, SlopeOfAnotherSurfaceKindSearchesNothing) {
  CSlipcalData_DengHou d = PolylineSlope(1);
  d.m_nHuaMian = 0;
  auto e = slipcal::MakeEngine(&d);
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  SetModalHook([&](CDialog&) {
    for (int i = 0; i < 10; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    return static_cast<int>(IDOK);
  });
  dlg.DoModal();
  EXPECT_EQ(dlg.m_nFound, 0);
  EXPECT_TRUE(dlg.m_Search.m_List.empty());
  EXPECT_EQ(dlg.m_Search.m_nTrials, 0);
}

// The polyline window's drawing, made anew at every redraw: the basic sketch
// without the item's given surface, the slices of the calculation's surface
// (the item's given one while random surfaces are tried, the best of them
// once the local moves start from it), and the search's surfaces over them;
// not the slices of the surface tried last.
TEST_F(SearchWindows, PolylineDrawingShowsTheCalculationsSurfaceUnderTheSearch) {
  CSlipcalData_DengHou d = PolylineSlope(1);
  // A given surface and two strips it cuts, so that its slices show.
  slipcal::CHuaMian arc;
  ASSERT_TRUE(GiveTheToeCircleAsPolyline(d, arc));
  d.m_nJinDaiShu = 2, d.m_JinDai[0].m_fGaoDu = 3, d.m_JinDai[1].m_fGaoDu = 6;
  d.m_JinDai[0].m_fZongChang = d.m_JinDai[1].m_fZongChang = 20;
  auto e = slipcal::MakeEngine(&d);
  const std::string scratch = work.File("drawing.dxf");
  auto text = [&](const CBase_SGT* c) {
    EXPECT_TRUE(c && c->Write_MemDxf_To_File(scratch.c_str()));
    return ReadFile(scratch);
  };
  auto expected = [&](CHuaMianSouSuoDlg& dlg, const std::vector<float>& xs, const std::vector<float>& ys) {
    CBase_SGT c;
    NewSlopeDrawing(c);
    const int given = d.m_nHuaMianXianShu;
    d.m_nHuaMianXianShu = 0;
    Draw_JianTu_Basic(&d, &c, 0, 0);
    d.m_nHuaMianXianShu = given;
    slipcal_calc_test::OnItem(d, *e, xs, ys).Draw_TuTiao(&c, 0, 0);
    dlg.m_Search.Draw(&c, 0, 0, 1000);
    return text(&c);
  };
  slipcal::CHuaMian_ZheXian surface = slipcal_calc_test::OnItem(d, *e);
  CHuaMianSouSuoDlg dlg;
  dlg.SetHuaMian(&surface);
  auto check = [&] {
    // The local moves' records start as the calculation's surface until the random phase gives its best.
    EXPECT_EQ(dlg.m_Reference.Xs(), arc.xs);
    EXPECT_EQ(dlg.m_Reference.Ys(), arc.ys);
    for (int i = 0; i < 5000 && dlg.m_nFound < 1; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    ASSERT_EQ(dlg.m_nFound, 1);
    EXPECT_EQ(text(dlg.m_pDrawing.get()), expected(dlg, arc.xs, arc.ys)) << "random phase: the given surface";
    for (int i = 0; i < 5000 && dlg.m_nPhase == 0; ++i) dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    ASSERT_EQ(dlg.m_nPhase, 1);
    const HuaMianJiLu best = dlg.m_Reference;
    // The fixture tells the two surfaces apart.
    EXPECT_NE(expected(dlg, arc.xs, arc.ys), expected(dlg, best.Xs(), best.Ys()));
    const CBase_SGT* before = dlg.m_pDrawing.get();
    const_cast<CBase_SGT*>(before)->Draw_Text(0, 0, 1, 0, "OLD-DRAWING-MARK");
    dlg.OnTimer(CHuaMianSouSuoDlg::kTimer);
    ASSERT_EQ(dlg.m_nPhase, 1);
    const std::string now = text(dlg.m_pDrawing.get());
    EXPECT_EQ(now.find("OLD-DRAWING-MARK"), std::string::npos) << "each redraw starts on a new drawing";
    EXPECT_EQ(now, expected(dlg, best.Xs(), best.Ys())) << "local phase: the best random surface";
  };
  SetModalHook([&](CDialog&) {
    check();
    return static_cast<int>(IDOK);
  });
  dlg.DoModal();
}

// The progress window shows the circle walked last and the most dangerous one;
// its cancel and a double click in the drawing ask the search to stop and
// leave the window to the calculation.
TEST_F(SearchWindows, CircleProgressShowsTheCirclesAndAsksTheSearchToStop) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  auto e = slipcal::MakeEngine(&d);
  e->m_vecHouXuan1 = {{4, 25, 26, 1.5f}, {5, 24, 25.5f, 1.25f}, {6, 25, 26, 10001}, {7, 26, 27, 1.75f}};
  {
    CYuanHuSouSuoDlg w(e.get());
    ASSERT_TRUE(w.Create(CYuanHuSouSuoDlg::IDD));
    EXPECT_EQ(e->m_pWnd, &w);
    CString text;
    const std::pair<UINT, const char*> shown[] = {{CYuanHuSouSuoDlg::IDC_K, "1.75"}, {CYuanHuSouSuoDlg::IDC_R, "27"},
                                                  {CYuanHuSouSuoDlg::IDC_MIN_K, "1.25"},
                                                  {CYuanHuSouSuoDlg::IDC_MIN_YC, "24"},
                                                  {CYuanHuSouSuoDlg::IDC_MIN_R, "25.5"}};
    for (const auto& [id, value] : shown) {
      w.GetDlgItemText(id, text);
      EXPECT_EQ(S(text), value) << id;
    }
    EXPECT_NE(w.Drawing().FindText("(5.000,24.000)"), nullptr);
    EXPECT_EQ(w.m_hWnd->windowTitle().toStdString(), "圆弧滑裂面搜索中。。。");
    std::vector<std::string> groups;
    for (const QGroupBox* g : w.m_hWnd->findChildren<QGroupBox*>()) groups.push_back(g->title().toStdString());
    EXPECT_EQ(groups, (std::vector<std::string>{"当前搜索滑裂面", "最危险滑裂面"}));
    G_bStopSearch = false;
    w.OnCancel();
    EXPECT_TRUE(G_bStopSearch);
    EXPECT_NE(w.m_hWnd, nullptr) << "the calculation closes it";
    G_bStopSearch = false;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.m_hWnd, &esc);
    EXPECT_TRUE(G_bStopSearch) << "Esc in the window";
    EXPECT_NE(w.m_hWnd, nullptr);
    G_bStopSearch = false;
    QKeyEvent escInPane(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.m_Wnd.m_hWnd, &escInPane);
    EXPECT_TRUE(G_bStopSearch) << "Esc with the drawing focused";
    G_bStopSearch = false;
    const QPointF inPane(20, 20);
    // Only the double click asks: moving over the drawing or clicking it lets the search run.
    for (const auto& [type, button] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                       std::pair{QEvent::MouseButtonRelease, Qt::LeftButton},
                                       std::pair{QEvent::MouseButtonPress, Qt::RightButton},
                                       std::pair{QEvent::MouseMove, Qt::NoButton}}) {
      QMouseEvent m(type, inPane, w.m_Wnd.m_hWnd->mapToGlobal(inPane), button,
                    type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w.m_Wnd.m_hWnd, &m);
      EXPECT_FALSE(G_bStopSearch) << "mouse event " << type << " in the drawing";
    }
    QMouseEvent dbl(QEvent::MouseButtonDblClick, inPane, w.m_Wnd.m_hWnd->mapToGlobal(inPane), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.m_Wnd.m_hWnd, &dbl);
    EXPECT_TRUE(G_bStopSearch) << "a double click in the drawing";
    // Closed by its title bar, the window goes; the search runs on without it.
    G_bStopSearch = false;
    w.ShowWindow(SW_SHOW);
    w.m_hWnd->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(G_bStopSearch) << "closing asks nothing of the search";
    EXPECT_EQ(w.m_hWnd, nullptr) << "closing destroys the window";
    e->m_vecHouXuan1.push_back({8, 25, 26, 1.1f});
    w.UpdateSlipPreviewDxf();  // the search goes on refreshing a window that is gone
    EXPECT_FLOAT_EQ(w.m_fMinK, 1.1f);
    w.DestroyWindow();
  }
  EXPECT_EQ(e->m_pWnd, nullptr);
}

// Over the calculation window, wherever that stands, the progress window
// opens in the middle of the screen.
TEST_F(SearchWindows, CircleProgressOpensInTheMiddleOfTheScreen) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  auto e = slipcal::MakeEngine(&d);
  CDialog calculation(0);
  ASSERT_TRUE(calculation.Create(0, nullptr));
  calculation.m_hWnd->setGeometry(40, 50, 500, 400);
  calculation.ShowWindow(SW_SHOW);
  {
    CYuanHuSouSuoDlg w(e.get(), &calculation);
    ASSERT_TRUE(w.Create(CYuanHuSouSuoDlg::IDD, &calculation));
    EXPECT_EQ(w.m_hWnd->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    w.DestroyWindow();
  }
  calculation.DestroyWindow();
}

// Under the circles the window shows the slope's basic sketch: no search
// range, no strips, no given surface the search is about to replace.
TEST_F(SearchWindows, CircleProgressDrawsTheCirclesOverTheBasicSketch) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nYuanHuMuBiao = 1;
  d.m_fSouXMin = 2, d.m_fSouXMax = 8, d.m_fSouYMin = 22, d.m_fSouYMax = 28;
  d.m_nHuaMianXianShu = 1;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  d.m_HuaMianXian[0].m_fDx = 30, d.m_HuaMianXian[0].m_fDy = 10;
  auto e = slipcal::MakeEngine(&d);
  e->m_vecHouXuan1 = {{4, 25, 26, 1.5f}, {5, 24, 25.5f, 1.25f}};
  auto entities = [](CBase_SGT& c) {
    std::vector<std::string> all;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
      all.push_back(std::to_string(x->m_nType) + " " + std::to_string(x->m_nColor) + " " + S(x->m_strLayer));
    return all;
  };
  CBase_SGT basic, arcs;
  d.m_nHuaMianXianShu = 0;
  Draw_JianTu_Basic(&d, &basic, 0, 0);
  d.m_nHuaMianXianShu = 1;
  slipcal::YuanHuJiLu last, best;
  slipcal::DrawSearchCandidates(*e, &arcs, &last, &best);
  std::vector<std::string> expected = entities(basic);
  for (const std::string& a : entities(arcs)) expected.push_back(a);
  CYuanHuSouSuoDlg w(e.get());
  ASSERT_TRUE(w.Create(CYuanHuSouSuoDlg::IDD));
  EXPECT_EQ(entities(w.Drawing()), expected);
  EXPECT_EQ(d.m_nHuaMianXianShu, 1) << "the given surface is the item's again";
  w.DestroyWindow();
}

// Each refresh draws on a drawing of its own: what one refresh left of the pen
// (colour, layer, line type, text style) must not colour the next, so the
// tenth refresh shows what a window opened on the same circles shows.
TEST_F(SearchWindows, EveryCircleProgressRefreshDrawsAsAFreshWindowDoes) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  auto e = slipcal::MakeEngine(&d);
  e->m_vecHouXuan1 = {{4, 25, 26, 1.5f}, {5, 24, 25.5f, 1.25f}, {7, 26, 27, 1.75f}};
  auto entities = [](CBase_SGT& c) {
    std::vector<std::string> all;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
      all.push_back(std::to_string(x->m_nType) + " " + std::to_string(x->m_nColor) + " " + S(x->m_strLayer) + " " +
                    S(x->m_strLType));
    return all;
  };
  std::vector<std::string> fresh;
  {
    CYuanHuSouSuoDlg w(e.get());
    ASSERT_TRUE(w.Create(CYuanHuSouSuoDlg::IDD));
    fresh = entities(w.Drawing());
    w.DestroyWindow();
  }
  ASSERT_FALSE(fresh.empty());
  CYuanHuSouSuoDlg w(e.get());
  ASSERT_TRUE(w.Create(CYuanHuSouSuoDlg::IDD));
  const CBase_SGT* first = &w.Drawing();
  for (int i = 0; i < 9; ++i) w.UpdateSlipPreviewDxf();
  EXPECT_EQ(entities(w.Drawing()), fresh);
  EXPECT_NE(&w.Drawing(), first) << "the previous drawing is replaced";
  w.DestroyWindow();
}

// With the graphic display a circle search runs under its progress window,
// which is shown, follows it and stops it; the window is gone afterwards. The
// circle found by the stop is the run's result, as a finished search's is.
TEST_F(SearchWindows, CircleSearchRunsUnderItsWindowAndItsCancelStopsIt) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 4, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 1.0f;
  d.m_fChuKouX0 = -2, d.m_fChuKouX1 = 1, d.m_fChuKouBuChang = 0.5f, d.m_fRuKouX0 = 20, d.m_fRuKouX1 = 28;
  d.m_fRuKouBuChang = 1, d.m_fYuanXinBuChang = 0.5f;
  d.m_nProcessDisplay = 1;
  auto progressWindow = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == "圆弧滑裂面搜索中。。。") return dynamic_cast<CYuanHuSouSuoDlg*>(CWnd::FromHandle(w));
    return static_cast<CYuanHuSouSuoDlg*>(nullptr);
  };
  CSearchWindowsInstalled windows(nullptr);
  int seen = 0, visible = 0;
  float shownMin = 0;
  G_bStopSearch = false;
  slipcal::CalcOutcome out;
  const int code = slipcal::RunObserved(&d, nullptr, &G_bStopSearch, [&](long, long, float) {
    CYuanHuSouSuoDlg* w = progressWindow();
    if (!w) return;
    ++seen;
    visible += w->IsWindowVisible() ? 1 : 0;
    shownMin = w->m_fMinK;
    if (seen == 10) w->OnCancel();  // Esc in the window, after the tenth pair
  }, &out);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(out.status, slipcal::SearchStatus::Stopped);
  EXPECT_FLOAT_EQ(out.F, out.circle.k);
  EXPECT_TRUE(slipcal::IsResult(out.F)) << "a circle was found before the stop";
  EXPECT_EQ(seen, 10) << "stopped at the next circle after the cancel";
  EXPECT_EQ(visible, seen);
  EXPECT_FLOAT_EQ(shownMin, out.circle.k) << "the window's most dangerous circle is the search's best";
  EXPECT_EQ(progressWindow(), nullptr);
  G_bStopSearch = false;
}

// From the calculation window: the search window's 结束 writes the results of
// its most dangerous surface, with no slice query after it; 返回 leaves the
// previous results.
TEST_F(SearchWindows, CalculationWindowTakesTheSearchWindowsResult) {
  // Polylines are calculated on complex layers.
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  SearchPolylines(d, 1);
  d.SetFileName("&WD_0004");
  d.m_nProcessDisplay = 1;
  struct Run {
    UINT button;
    int code;
  } runs[] = {{IDOK, 1}, {CHuaMianSouSuoDlg::IDC_BACK, 101}};
  std::string firstBook;
  for (const Run& run : runs) {
    int code = -1, queries = 0;
    float found = 0;
    std::vector<std::string> labels;
    SetModalHook([&](CDialog& dlg) {
      if (auto* s = dynamic_cast<CHuaMianSouSuoDlg*>(&dlg)) {
        TickToTheEnd(*s);
        found = s->Result().F;
        for (const HuaMianJiLu& r : s->m_Search.m_List) {
          char label[32];
          std::snprintf(label, sizeof label, "%.3f", r.K);
          labels.push_back(label);
        }
        s->ClickButton(run.button);
        return s->GetModalResult();
      }
      if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) {
        ++queries;
        return static_cast<int>(IDOK);
      }
      return CalculateAndClose(dlg, &code);
    });
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    EXPECT_EQ(code, run.code) << run.button;
    EXPECT_EQ(queries, 0);
    const std::string book = ReadFile(work.File("&WD_0004_WD_FZ.RTF"));
    if (run.code == 1) {
      char line[64];
      std::snprintf(line, sizeof line, "%.3f", found);
      EXPECT_NE(book.find(line), std::string::npos) << "the book states the window's factor";
      firstBook = book;
      // The result drawing shows every surface the window showed, with its factor.
      const std::string drawing = ReadFile(work.File("&WD_0004_WD_FZ_AQXS.DXF"));
      ASSERT_FALSE(labels.empty());
      for (const std::string& l : labels) EXPECT_NE(drawing.find("\n" + l + "\n"), std::string::npos) << l;
    } else {
      EXPECT_EQ(book, firstBook) << "going back writes no results";
    }
  }
}

// The result drawing shows the surfaces as the window last showed them: with
// both display boxes cleared and a surface other than the most dangerous one
// picked before 结束, only the marked surfaces carry their factor, the picked
// one among them, while the book keeps the most dangerous surface; whether the
// window ended on random surfaces or on the local moves from a given surface.
TEST_F(SearchWindows, ResultDrawingShowsTheSurfacesAsTheWindowLastShowedThem) {
  struct End {
    const char* what;
    int target, local;
  } ends[] = {{"random surfaces", 1, 0}, {"local moves from the given surface", 0, 1}};
  for (const End& end : ends) {
    SCOPED_TRACE(end.what);
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
    SearchPolylines(d, end.target);
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = end.local;
    if (end.target == 0) {
      // A given surface the moves lower step by step: they make several records.
      slipcal::CHuaMian arc;
  ASSERT_TRUE(GiveTheToeCircleAsPolyline(d, arc));
    }
    d.SetFileName("&WD_0005");
    d.m_nProcessDisplay = 1;
    auto label = [](float k) {
      char t[32];
      std::snprintf(t, sizeof t, "%.3f", k);
      return "\n" + std::string(t) + "\n";
    };
    std::vector<std::string> hidden;
    std::string best, picked;
    int code = -1;
    SetModalHook([&](CDialog& dlg) {
      if (auto* s = dynamic_cast<CHuaMianSouSuoDlg*>(&dlg)) {
        TickToTheEnd(*s);
        EXPECT_TRUE(s->ClickButton(CHuaMianSouSuoDlg::IDC_SHOW_ALL));
        EXPECT_TRUE(s->ClickButton(CHuaMianSouSuoDlg::IDC_SHOW_ALL_K));
        const std::vector<HuaMianJiLu>& list = s->m_Search.m_List;
        const int b = s->m_Search.m_nBest;
        // The first surface whose label box picks it and whose factor reads
        // apart from the best's.
        for (size_t i = 0; i < list.size() && picked.empty(); ++i)
          if (int(i) != b && label(list[i].K) != label(list[size_t(b)].K) &&
              s->PickAt(list[i].labelX * 1000 + 1, list[i].labelY * 1000 + 1, 0) && s->m_Search.m_nSelected == int(i))
            picked = label(list[i].K);
        best = label(list[size_t(b)].K);
        for (const HuaMianJiLu& r : list)
          if (label(r.K) != best && label(r.K) != picked) hidden.push_back(label(r.K));
        s->ClickButton(IDOK);
        return s->GetModalResult();
      }
      if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) return static_cast<int>(IDOK);
      return CalculateAndClose(dlg, &code);
    });
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(picked.empty());
    ASSERT_FALSE(hidden.empty());
    const std::string drawing = ReadFile(work.File("&WD_0005_WD_FZ_AQXS.DXF"));
    EXPECT_NE(drawing.find(best), std::string::npos) << "the most dangerous surface keeps its factor";
    EXPECT_NE(drawing.find(picked), std::string::npos) << "the picked surface keeps its factor";
    for (const std::string& l : hidden) EXPECT_EQ(drawing.find(l), std::string::npos) << l;
    const std::string book = ReadFile(work.File("&WD_0005_WD_FZ.RTF"));
    EXPECT_NE(book.find(best.substr(1, best.size() - 2)), std::string::npos) << "the book states the most dangerous";
  }
}

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/slipcal-search-windows-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
