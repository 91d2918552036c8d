// The step dialogs of a detailed run, driven by clicks, headless.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "nalc/drawings.h"
#include "nalc/gui/steps.h"
#include "nalc/gui/wizards.h"
#include "suite/test_support.h"

using namespace nalc;

namespace {
// 7 m in stiff clay, five nails of 2 m, three excavation steps; the plain circle search.
CTDQData Wall() {
  CTDQData w;
  w.m_nMethod = 1;
  w.m_fDigDepth = 7;
  w.m_PoXian[0].m_fDx = 0.7f;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 40, t.m_fGama = t.m_fGamaSat = 19, t.m_fC = 16, t.m_fFai = 14, t.m_fQsNail = 50;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.m_nNailerNum = 5;
  for (int i = 0; i < 5; ++i) {
    CNailer& n = w.m_Nailer[i];
    n.m_fSpaceV = i == 0 ? 1.0f : 1.4f, n.m_fSpaceH = 1.2f, n.m_fLength = 2, n.m_nHoleDia = 100;
  }
  w.m_nStepNum = 3, w.m_fStep[0] = 2.5f, w.m_fStep[1] = 2.5f, w.m_fStep[2] = 2;
  w.m_fMaxNailerLength = 15, w.m_fLengthStep = 0.5f;
  w.m_nYuanHuFa = 1, w.m_bJiaJin = 0, w.m_fCenterStep = 1, w.m_fSliceWidth = 0.4f;
  w.m_fSearchX1 = -6, w.m_fSearchY1 = 2, w.m_fSearchX2 = 6, w.m_fSearchY2 = 12;
  w.UpdateInvariants();
  return w;
}

CFuHeTDQData Composite();

std::string Text(CEasyTableWnd& t, int row, int col) { return t.GetHangLieString(row, col).GetString(); }
bool Enabled(CDialog& d, UINT id) { return d.GetDlgItem(id)->IsWindowEnabled(); }

// Opens `dlg` modally with `act` doing the clicks; the dialog's result.
template <class D>
int Drive(D& dlg, const std::function<void(D&)>& act) {
  SetModalHook([&](CDialog& d) {
    if (&d == &dlg) act(dlg);
    if (!d.IsEnded()) d.EndDialog(IDCANCEL);
    return d.GetModalResult();
  });
  const int r = dlg.DoModal();
  SetModalHook(nullptr);
  return r;
}

// Answers every message box with `answer` and counts the questions.
struct Answer {
  explicit Answer(int answer) {
    SetMessageBoxHandler([this, answer](const CString& text, const CString&, UINT) {
      asked.push_back(text.GetString());
      return answer;
    });
  }
  ~Answer() { SetMessageBoxHandler(nullptr); }
  std::vector<std::string> asked;
};
}  // namespace

TEST(LocalPullOutSteps, TheLargestLengthOverTheConditionsIsTheDesignedLength) {
  CTDQData w = Wall();
  const int n = w.GetNumGongKuang(1);
  ASSERT_GE(n, 3);
  CJuBuKangLaSheJiDlg dlg(&w);
  std::vector<int> rowsSeen;
  bool nextAtEnd = true;
  Answer no(IDNO);
  Drive<CJuBuKangLaSheJiDlg>(dlg, [&](CJuBuKangLaSheJiDlg& d) {
    rowsSeen.push_back(d.m_table.GetHangNum());
    d.ClickButton(CStepDlg::IDC_NEXTSTEP);
    EXPECT_FALSE(d.IsEnded()) << "\"否\" keeps the dialog open";
    for (int c = 2; c <= n; ++c) {
      d.ClickButton(CStepDlg::IDC_NEXTGK);
      rowsSeen.push_back(d.m_table.GetHangNum());
    }
    nextAtEnd = Enabled(d, CStepDlg::IDC_NEXTGK);
    d.ClickButton(CStepDlg::IDC_NEXTSTEP);
  });
  EXPECT_EQ(no.asked.size(), 1u) << "the last condition ends without asking";
  EXPECT_EQ(no.asked[0], "尚未完成所有工况的局部抗拉设计，是否真的退出？");
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_FALSE(nextAtEnd);
  EXPECT_EQ(rowsSeen.front(), 0) << "no nail is in at the first condition";
  EXPECT_EQ(rowsSeen.back(), w.GetGongKuangNailer(n));
  // The design over all conditions at once gives each nail the same largest length.
  CTDQData whole = w;
  for (int i = 0; i < whole.m_nNailerNum; ++i) whole.m_Nailer[i].m_fRes7 = 0, whole.m_Nailer[i].m_nRes4 = 1;
  ASSERT_EQ(whole.JuBuKangLaSheJi(nullptr, nullptr, nullptr), 1);
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const float longest = whole.m_Nailer[i].m_fRes7;
    EXPECT_NEAR(dlg.m_table.m_fMaxLength[i], longest, 1e-4) << "nail " << i + 1;
    const int c = dlg.m_table.m_nMaxGK[i];
    ASSERT_GE(c, 2);
    EXPECT_EQ(c, whole.m_Nailer[i].m_nRes4) << "nail " << i + 1;
    EXPECT_NEAR(JuBuKangLaSheJi(w, c)[i].length, longest, 1e-4) << "its condition needs that length";
  }
  EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fLength, 2.0f) << "stepping leaves the wall's lengths alone";
}

TEST(LocalPullOutSteps, ADesignStepShowsTheWallsOwnRecordOfTheCondition) {
  // At a construction stage the design tension is the code's γF·γ·Tjk; the stage factor
  // lengthens the nail but is no part of the tension the table and the book show.
  CTDQData w = Wall();
  w.m_fKLZheJian = 1.3f;
  CJuBuKangLaSheJiDlg dlg(&w);
  std::vector<std::string> design, length;
  Drive<CJuBuKangLaSheJiDlg>(dlg, [&](CJuBuKangLaSheJiDlg& d) {
    d.ClickButton(CStepDlg::IDC_NEXTGK);
    d.ClickButton(CStepDlg::IDC_NEXTGK);
    for (int i = 1; i <= d.m_table.GetHangNum(); ++i) design.push_back(Text(d.m_table, i, 3)), length.push_back(Text(d.m_table, i, 4));
  });
  ASSERT_LT(3, w.GetNumGongKuang(1)) << "condition 3 must be a construction stage";
  const std::vector<StageNail> rows = JuBuKangLaSheJi(w, 3);
  ASSERT_FALSE(rows.empty());
  ASSERT_EQ(design.size(), rows.size());
  char t[32];
  for (size_t i = 0; i < rows.size(); ++i) {
    std::snprintf(t, sizeof t, "%.1f", rows[i].design);
    EXPECT_EQ(design[i], t) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_fJBKLSheJi[i][1], rows[i].design) << "the wall keeps the condition's record, nail " << i + 1;
    std::snprintf(t, sizeof t, "%.3f", rows[i].length);
    EXPECT_EQ(length[i], t) << "nail " << i + 1;
  }
}

TEST(LocalPullOutSteps, RestartingShowsTheFirstConditionAndResetsTheLargestLengths) {
  CTDQData w = Wall();
  CJuBuKangLaSheJiDlg dlg(&w);
  std::string gk, maxText;
  bool nextEnabled = false;
  Drive<CJuBuKangLaSheJiDlg>(dlg, [&](CJuBuKangLaSheJiDlg& d) {
    d.ClickButton(CStepDlg::IDC_NEXTGK);
    d.ClickButton(CStepDlg::IDC_NEXTGK);
    d.ClickButton(CStepDlg::IDC_RESTART);
    CString t;
    d.GetDlgItemText(CStepDlg::IDC_GK, t);
    gk = t.GetString();
    nextEnabled = Enabled(d, CStepDlg::IDC_NEXTGK);
    d.ClickButton(CStepDlg::IDC_NEXTGK);
    maxText = Text(d.m_table, 1, 5);
  });
  EXPECT_EQ(gk, "1");
  EXPECT_TRUE(nextEnabled);
  EXPECT_EQ(dlg.m_nGK, 2);
  EXPECT_FLOAT_EQ(dlg.m_table.m_fMaxLength[4], 1.0f) << "a nail not yet stepped reads 1";
  EXPECT_GE(dlg.m_table.m_fMaxLength[0], 1.0f);
}

TEST(LocalPullOutSteps, ACheckTakesATypedLengthBetweenTheLimitsAndChecksAgain) {
  CTDQData w = Wall();
  const int n = w.GetNumGongKuang(1);
  CJuBuKangLaYanSuanDlg dlg(&w);
  std::string before, after;
  Drive<CJuBuKangLaYanSuanDlg>(dlg, [&](CJuBuKangLaYanSuanDlg& d) {
    for (int c = 2; c <= n; ++c) d.ClickButton(CStepDlg::IDC_NEXTGK);
    before = Text(d.m_table, 1, 6);
    d.m_table.DealChangeData(1, 3, "120");
    EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fLength, 2.0f) << "120 m is refused";
    d.m_table.DealChangeData(1, 3, "6.5");
    after = Text(d.m_table, 1, 6);
  });
  EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fLength, 6.5f);
  EXPECT_GT(std::stof(after), std::stof(before)) << "a longer nail holds with a larger factor";
  // The shown factor is the book's: the wall's check of the condition, its factors by the code.
  const StageNail check = JuBuKangLaYanSuan(w, n)[0];
  float kp = 0, kt = 0;
  w.CalAQXS_KangBaLa(check.pullRes, check.tensRes, check.tension, kp, kt);
  EXPECT_NEAR(dlg.m_rows[0].pullFactor, kp, 1e-5);
  EXPECT_FLOAT_EQ(w.m_fJBKLYanSuan[0][3], dlg.m_rows[0].pullFactor);
}

// A retyped length is taken anywhere in the open range (0, 100) m, however short; a
// length outside it is refused naming the field and the range, the stored length kept.
TEST(LocalPullOutSteps, ARetypedLengthIsAnyLengthAboveNoughtAndBelowAHundred) {
  struct Case {
    const char* typed;
    float stored;  // what the nail holds afterwards (it held 2 m)
    bool told;
  };
  const Case cases[] = {
      {"0.0005", 0.0005f, false}, {"99.9995", 99.9995f, false}, {"0", 2, true},
      {"-3", 2, true},           {"100", 2, true},             {"250", 2, true},
  };
  for (const Case& k : cases) {
    CTDQData w = Wall();
    CJuBuKangLaYanSuanDlg dlg(&w);
    Answer answers(IDOK);
    Drive<CJuBuKangLaYanSuanDlg>(dlg, [&](CJuBuKangLaYanSuanDlg& d) {
      for (int c = 2; c <= w.GetNumGongKuang(1); ++c) d.ClickButton(CStepDlg::IDC_NEXTGK);
      d.m_table.DealChangeData(1, 3, k.typed);
    });
    EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fLength, k.stored) << k.typed;
    ASSERT_EQ(answers.asked.size(), k.told ? 1u : 0u) << k.typed;
    if (k.told) {
      EXPECT_NE(answers.asked[0].find("须大于 0 且小于 100"), std::string::npos) << answers.asked[0];
      EXPECT_NE(answers.asked[0].find("长度"), std::string::npos) << answers.asked[0];
    }
  }
  // The composite wall's nail and anchor length cells keep the same range.
  for (const Case& k : cases) {
    CFuHeTDQData w = Composite();
    w.m_nMaoGanNum = 1, w.m_bMaoGanKangLa = 1;
    CMaoGan& a = w.m_MaoGan[0];
    a.m_fSpaceV = 4, a.m_fAngle = 15, a.m_fLength = 2, a.m_fMaoGuLength = 1;
    w.UpdateInvariants();
    CChengZaiLiStepDlg dlg(false, &w);
    Answer answers(IDOK);
    Drive<CChengZaiLiStepDlg>(dlg, [&](CChengZaiLiStepDlg& d) {
      for (int c = 2; c <= w.GetNumGongKuang(1); ++c) d.ClickButton(CStepDlg::IDC_NEXTGK);
      d.m_nails.DealChangeData(1, 3, k.typed);
      d.m_anchors.DealChangeData(1, 3, k.typed);
    });
    const float nail = k.told ? 4.0f : k.stored;
    EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fLength, nail) << k.typed;
    EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fLength, k.stored) << k.typed;
    EXPECT_EQ(answers.asked.size(), k.told ? 2u : 0u) << k.typed;
  }
}

TEST(StabilitySteps, ACheckShowsOnlyTheConditionsReachedAndRechecksARetypedLength) {
  CTDQData w = Wall();
  w.m_bSheJi = 0;  // the check's opener leaves the wall a check
  const int n = w.GetNumGongKuang(0);
  ASSERT_GE(n, 3);
  CNeiBuWDYanSuanDlg dlg(&w);
  std::string row3, rowN, tBefore, tAfter;
  Drive<CNeiBuWDYanSuanDlg>(dlg, [&](CNeiBuWDYanSuanDlg& d) {
    d.ClickButton(CStepDlg::IDC_NEXTGK);
    row3 = Text(d.m_tabK, 3, 2);
    rowN = Text(d.m_tabK, 2, 2);
    tBefore = Text(d.m_tabT, 1, 3);
    d.m_tabT.DealChangeData(1, 2, "9");
    tAfter = Text(d.m_tabT, 1, 3);
  });
  EXPECT_EQ(row3, "---") << "a condition not reached yet";
  EXPECT_NE(rowN, "---");
  EXPECT_EQ(dlg.m_tabK.GetHangNum(), n) << "every condition has its row";
  EXPECT_EQ(std::string(dlg.m_tabK.GetHangLieTiShi(1, 2).GetString()), "");
  for (int row : {2, n}) EXPECT_EQ(std::string(dlg.m_tabK.GetHangLieTiShi(row, 2).GetString()), "无定义") << "row " << row;
  EXPECT_EQ(std::string(dlg.m_tabK.GetHangLieTiShi(2, 3).GetString()), "");
  EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fLength, 9.0f);
  EXPECT_NE(tBefore, tAfter) << "the circle is searched again with the longer nail";
  const NeiBuResult again = NeiBuSlipcalYanSuan(w, 2);
  EXPECT_NEAR(dlg.m_stages[1].K, again.K, 1e-5);
}

// The run takes from the steps the condition the engineer left them at, in a design and
// in a check alike.
TEST(StabilitySteps, TheWizardAnswersTheConditionTheEngineerLeftAt) {
  for (bool design : {true, false}) {
    SCOPED_TRACE(design);
    CTDQData w = Wall();
    w.m_bSheJi = design;
    ASSERT_GE(w.GetNumGongKuang(0), 3);
    CNailerWizardDlgs wizard;
    SetModalHook([](CDialog& d) {
      if (auto* step = dynamic_cast<CStepDlg*>(&d)) step->ClickButton(CStepDlg::IDC_NEXTGK);
      if (!d.IsEnded()) d.EndDialog(IDOK);
      return d.GetModalResult();
    });
    const int reached = wizard.StabilitySteps(w, design);
    SetModalHook(nullptr);
    EXPECT_EQ(reached, 2);
  }
}

// Each step is the wall's own run of its condition, by the wall's variant: the wall keeps
// the condition's record, the nails' stability lengths and largest pull-out forces, and the
// tables show what it kept.
TEST(StabilitySteps, EachStepIsTheWallsOwnRunAndTheWallKeepsItsRecords) {
  for (int fixedCircle : {0, 1}) {
    SCOPED_TRACE(fixedCircle);
    CTDQData w = Wall();
    w.m_bJiaJin = fixedCircle;
    for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fCalLength = 2;
    CTDQData expected = w;
    CNeiBuWDSheJiDlg design(&w);
    std::string shownK;
    Drive<CNeiBuWDSheJiDlg>(design, [&](CNeiBuWDSheJiDlg& d) {
      d.ClickButton(CStepDlg::IDC_NEXTGK);
      shownK = Text(d.m_tabK, 2, 2);
    });
    for (int k : {1, 2}) {
      if (fixedCircle) expected.NeiBuSlipcalSheJi_KOVA(k, nullptr, nullptr);
      else expected.NeiBuSlipcalSheJi(k, nullptr, nullptr);
    }
    EXPECT_FLOAT_EQ(w.m_SheJiJieGuo[1].v[0], expected.m_SheJiJieGuo[1].v[0]);
    EXPECT_GT(w.m_SheJiJieGuo[1].v[3], 0.0f) << "the circle is in the record";
    char k2[32];
    std::snprintf(k2, sizeof k2, "%.3f", w.m_SheJiJieGuo[1].v[0]);
    EXPECT_EQ(shownK, k2);
    for (int i = 0; i < w.GetGongKuangNailer(2); ++i) {
      EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fNeiBuLength, expected.m_Nailer[i].m_fNeiBuLength) << i;
      EXPECT_GT(w.m_Nailer[i].m_fNeiBuLength, 0.0f) << i;
      EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fRes8, expected.m_Nailer[i].m_fRes8) << i;
    }
    CTDQData c = Wall();
    c.m_bJiaJin = fixedCircle;
    CNeiBuWDYanSuanDlg check(&c);
    Drive<CNeiBuWDYanSuanDlg>(check, [&](CNeiBuWDYanSuanDlg&) {});
    EXPECT_GT(c.m_YanSuanJieGuo[0].v[0], 0.0f) << "the check keeps its record";
    EXPECT_FLOAT_EQ(check.m_stages[0].K, c.m_YanSuanJieGuo[0].v[0]);
  }
}

TEST(StabilitySteps, InitialLengthsTypedInMustLieBetweenTheLimits) {
  CTDQData w = Wall();
  w.m_fMinNailerLength = 3, w.m_fMaxNailerLength = 12;
  w.m_nInitLengthMode = 0;
  CChuShiChangDuDlg dlg(&w);
  std::string shownMin;
  Drive<CChuShiChangDuDlg>(dlg, [&](CChuShiChangDuDlg& d) {
    shownMin = Text(d.m_table, 2, 2);
    EXPECT_FALSE(d.m_table.CanEdit(2, 2)) << "the minimum length is not typed";
    d.ClickButton(CChuShiChangDuDlg::IDC_USER);
    EXPECT_EQ(w.m_nInitLengthMode, 2);
    d.m_table.DealChangeData(2, 2, "0.5");
    d.m_table.DealChangeData(3, 2, "6");
    d.ClickButton(IDOK);
  });
  EXPECT_EQ(shownMin, "3.000");
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_FLOAT_EQ(w.m_Nailer[1].m_fCalLength, 3.0f) << "0.5 m is below the construction minimum";
  EXPECT_FLOAT_EQ(w.m_Nailer[2].m_fCalLength, 6.0f);
}

TEST(StabilitySteps, TheLocalResultChoiceShowsTheLocalDesignLengthsWhetherOrNotTheyWereTakenAsTrials) {
  for (int useLocal : {1, 0}) {
    CTDQData w = Wall();
    w.m_bUseKLLength = useLocal;
    w.m_nInitLengthMode = 1;
    for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fCalLength = w.m_Nailer[i].m_fLength = 2.5f;
    w.m_Nailer[1].m_fRes7 = 7.25f;  // what the local design found for the second nail
    if (useLocal) w.m_Nailer[1].m_fCalLength = 7.25f;
    CChuShiChangDuDlg dlg(&w);
    std::string shown;
    Drive<CChuShiChangDuDlg>(dlg, [&](CChuShiChangDuDlg& d) {
      shown = Text(d.m_table, 2, 2);
      d.ClickButton(IDOK);
    });
    EXPECT_EQ(shown, "7.250") << "trial lengths from the local design: " << useLocal;
  }
}

// "继续" starts every nail's stability design at the length its row shows, whichever source
// the engineer chose, and over whatever trial the wall held before.
TEST(StabilitySteps, ContinueStartsEachNailAtTheLengthItsSourceProposes) {
  const float local[5] = {4.5f, 5, 5.5f, 6, 6.5f};
  struct Case {
    int opened, clicked;  // the source the wall held, the radio clicked (0 none)
    bool typed;           // 7 m typed into the second row
    float expected[5];
  } const cases[] = {
      {0, 0, false, {3, 3, 3, 3, 3}},
      {1, 0, false, {4.5f, 5, 5.5f, 6, 6.5f}},
      {1, CChuShiChangDuDlg::IDC_MIN, false, {3, 3, 3, 3, 3}},
      {0, CChuShiChangDuDlg::IDC_LOCAL, false, {4.5f, 5, 5.5f, 6, 6.5f}},
      {0, CChuShiChangDuDlg::IDC_USER, true, {3, 7, 3, 3, 3}},
      {1, CChuShiChangDuDlg::IDC_USER, true, {4.5f, 7, 5.5f, 6, 6.5f}},
  };
  for (const Case& c : cases) {
    CTDQData w = Wall();
    w.m_fMinNailerLength = 3, w.m_fMaxNailerLength = 12;
    w.m_nInitLengthMode = c.opened;
    for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fRes7 = local[i], w.m_Nailer[i].m_fCalLength = 9.75f;
    CChuShiChangDuDlg dlg(&w);
    std::vector<std::string> shown;
    Drive<CChuShiChangDuDlg>(dlg, [&](CChuShiChangDuDlg& d) {
      if (c.clicked) d.ClickButton(static_cast<UINT>(c.clicked));
      if (c.typed) d.m_table.DealChangeData(2, 2, "7");
      for (int i = 1; i <= 5; ++i) shown.push_back(Text(d.m_table, i, 2));
      d.ClickButton(IDOK);
    });
    ASSERT_EQ(dlg.GetModalResult(), IDOK);
    for (int i = 0; i < 5; ++i) {
      char t[16];
      std::snprintf(t, sizeof t, "%.3f", c.expected[i]);
      EXPECT_EQ(shown[i], t) << "opened " << c.opened << ", clicked " << c.clicked << ", nail " << i + 1;
      EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fCalLength, c.expected[i]) << "opened " << c.opened << ", clicked " << c.clicked << ", nail " << i + 1;
      EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fLength, 2.0f) << "the given length stays the engineer's";
    }
  }
}

namespace {
// Records which step dialogs a detailed run opens, in order; cancels the initial lengths on request.
struct Recorder : NailerWizard {
  std::vector<std::string> seen;
  bool cancelLengths = false;
  int sourceSeen = -1;
  void LocalSteps(CTDQData&, bool design) override { seen.push_back(design ? "local design" : "local check"); }
  int StabilitySteps(CTDQData& w, bool design) override {
    seen.push_back(design ? "stability design" : "stability check");
    return NailerWizard::StabilitySteps(w, design);
  }
  bool InitialLengths(CTDQData& w) override {
    seen.push_back("lengths");
    sourceSeen = w.m_nInitLengthMode;
    return !cancelLengths;
  }
};
}  // namespace

TEST(DetailedRun, TheStepsComeBeforeTheirFullRunAndACancelledStartSkipsTheStability) {
  suite_test::TempDir dir("nalcgui_steps");
  G_strWorkPath = dir.Folder().c_str();
  CTDQData w = Wall();
  w.SetFileName("W1");
  w.m_bDetailSheJi = 1;
  w.m_bKangLaSheJi = 0, w.m_bZhengTiSheJi = 1, w.m_bAreaCal = 0, w.m_bMianCeng = 0, w.m_bWaiBuYanSuan = 0, w.m_bSGT = 0;
  w.m_nInitLengthMode = 1;
  Recorder rec;
  rec.cancelLengths = true;
  NailerRun run;
  ASSERT_EQ(NailerSheJi(&w, &rec, &run), 1);
  EXPECT_EQ(rec.sourceSeen, 0) << "without a local design the start is the minimum length";
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"lengths"}));
  EXPECT_TRUE(run.stages.empty());

  Recorder all;
  w.m_bKangLaSheJi = 1, w.m_nInitLengthMode = 1;
  ASSERT_EQ(NailerSheJi(&w, &all, &run), 1);
  EXPECT_EQ(all.sourceSeen, 1);
  EXPECT_EQ(all.seen, (std::vector<std::string>{"local design", "lengths", "stability design"}));
  EXPECT_EQ(static_cast<int>(run.stages.size()), w.GetNumGongKuang(0));

  Recorder check;
  w.m_bDetailYanSuan = 1, w.m_bKangLaYanSuan = 1, w.m_bZhengTiYanSuan = 1;
  ASSERT_EQ(NailerYanSuan(&w, &check, &run), 1);
  EXPECT_EQ(check.seen, (std::vector<std::string>{"local check", "stability check"}));
  w.m_bDetailYanSuan = 0;
  Recorder automatic;
  ASSERT_EQ(NailerYanSuan(&w, &automatic, &run), 1);
  EXPECT_TRUE(automatic.seen.empty());
}

namespace {
// 6 m composite wall, three nails of 4 m, two excavation steps.
CFuHeTDQData Composite() {
  CFuHeTDQData w;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nNailerNum = 3;
  for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fSpaceV = 1.5f, w.m_Nailer[i].m_fLength = 4;
  w.m_nStepNum = 2, w.m_fStep[0] = 3, w.m_fStep[1] = 3;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(CompositeSteps, TheLargestBearingLengthIsTheOneTheDesignKeeps) {
  CFuHeTDQData w = Composite();
  const int n = w.GetNumGongKuang(1);
  CChengZaiLiStepDlg dlg(true, &w);
  int anchorRows = -1;
  std::string caption;
  Drive<CChengZaiLiStepDlg>(dlg, [&](CChengZaiLiStepDlg& d) {
    caption = d.GetWindowText().GetString();
    for (int c = 2; c <= n; ++c) d.ClickButton(CStepDlg::IDC_NEXTGK);
    anchorRows = d.m_anchors.GetHangNum();
    d.ClickButton(CStepDlg::IDC_NEXTSTEP);
  });
  EXPECT_EQ(caption, "承载力设计");
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(anchorRows, 0) << "anchors take no part in the local pull-out here";
  CFuHeTDQData whole = w;
  ASSERT_EQ(FuHeJuBuKangLaSheJi(whole).ok, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(whole.m_Nailer[i].m_fRes7, 1.0f);
    EXPECT_NEAR(dlg.m_nails.m_fMaxLength[i], whole.m_Nailer[i].m_fRes7, 1e-4) << "nail " << i + 1;
  }
  EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fLength, 4.0f) << "stepping leaves the wall's lengths alone";
}

// Each step is the wall's own run of that condition: the tables show the rows the wall's
// records hold afterwards, and those are the rows the whole run gives the condition.
TEST(CompositeSteps, EachStepIsTheWallsOwnRunOfTheCondition) {
  for (bool design : {true, false}) {
    CFuHeTDQData w = Composite();
    w.m_nMaoGanNum = 1, w.m_bMaoGanKangLa = 1;
    CMaoGan& a = w.m_MaoGan[0];
    a.m_fSpaceV = 4, a.m_fAngle = 15, a.m_fLength = 14, a.m_fMaoGuLength = 8;
    w.UpdateInvariants();
    CFuHeTDQData whole = w;
    const FuHeLocalResult run = design ? FuHeJuBuKangLaSheJi(whole) : FuHeJuBuKangLaYanSuan(whole);
    ASSERT_EQ(run.ok, 1);
    const int n = w.GetNumGongKuang(1);
    std::vector<std::vector<FuHeRowResult>> shown;
    std::vector<float> kept;  // the wall's record of the first nail after each step
    CChengZaiLiStepDlg dlg(design, &w);
    Drive<CChengZaiLiStepDlg>(dlg, [&](CChengZaiLiStepDlg& d) {
      for (;;) {
        shown.push_back(d.m_rows);
        kept.push_back(design ? w.m_fJBKLSheJi[0][2] : w.m_fJBKLYanSuan[0][1]);
        if (d.m_nGK >= n) break;
        d.ClickButton(CStepDlg::IDC_NEXTGK);
      }
    });
    ASSERT_EQ(static_cast<int>(shown.size()), n) << "design " << design;
    int anchors = 0, recorded = 0;
    for (int k = 1; k <= n; ++k) {
      const std::vector<FuHeRowResult>& want = run.conditions[k - 1];
      ASSERT_EQ(shown[k - 1].size(), want.size()) << "design " << design << " condition " << k;
      for (size_t i = 0; i < want.size(); ++i) {
        const FuHeRowResult &g = shown[k - 1][i], &e = want[i];
        const std::string at = (design ? "design" : "check") + std::string(" condition ") + std::to_string(k) + " row " + std::to_string(i);
        EXPECT_EQ(g.row.kind, e.row.kind) << at;
        EXPECT_EQ(g.Nk, e.Nk) << at;
        EXPECT_EQ(g.L, e.L) << at;
        EXPECT_EQ(g.R, e.R) << at;
        EXPECT_EQ(g.KR, e.KR) << at;
        EXPECT_EQ(g.KT, e.KT) << at;
        anchors += e.row.kind == 1;
      }
      if (want.empty() || want.front().row.nail != 0) continue;
      ++recorded;
      EXPECT_EQ(kept[k - 1], design ? want.front().L : want.front().R) << "the wall keeps condition " << k << "'s record, design " << design;
    }
    EXPECT_GT(anchors, 0) << "the fixture must have the anchor in the rows";
    EXPECT_GT(recorded, 1) << "the fixture must install the first nail before the last condition";
    EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fLength, 4.0f) << "stepping leaves the nails' lengths alone";
  }
}

// An anchor at a nail's level shares the nail's row of the condition; the nail table still
// lists each nail once and the nail's largest length is the nail's own.
TEST(CompositeSteps, AnAnchorAtANailsLevelStaysOutOfTheNailTable) {
  CFuHeTDQData w = Composite();
  w.m_nMaoGanNum = 1, w.m_bMaoGanKangLa = 1;
  CMaoGan& a = w.m_MaoGan[0];
  a.m_fSpaceV = 3, a.m_fAngle = 15, a.m_fLength = 14, a.m_fMaoGuLength = 8;
  w.UpdateInvariants();
  const int n = w.GetNumGongKuang(1);
  bool shared = false;
  for (const FuHeJingTai& r : GetFuHeJinDaiAry(w, n)) shared = shared || r.kind == 2;
  ASSERT_TRUE(shared) << "the fixture must put the anchor at a nail's level";
  CFuHeTDQData whole = w;
  ASSERT_EQ(FuHeJuBuKangLaSheJi(whole).ok, 1);
  for (bool design : {true, false}) {
    CFuHeTDQData v = w;
    CChengZaiLiStepDlg dlg(design, &v);
    int nails = -1, anchors = -1;
    Drive<CChengZaiLiStepDlg>(dlg, [&](CChengZaiLiStepDlg& d) {
      while (d.m_nGK < n) d.ClickButton(CStepDlg::IDC_NEXTGK);
      nails = d.m_nails.GetHangNum(), anchors = d.m_anchors.GetHangNum();
    });
    EXPECT_EQ(nails, w.GetGongKuangNailer(n)) << "design " << design;
    EXPECT_EQ(anchors, 1) << "design " << design;
    for (int i = 0; design && i < w.GetGongKuangNailer(n); ++i)
      EXPECT_NEAR(dlg.m_nails.m_fMaxLength[i], whole.m_Nailer[i].m_fRes7, 1e-4) << "nail " << i + 1;
  }
}

// The anchors of the bearing-capacity steps are not designed: their length is the engineer's
// to retype in the design steps as in the check steps.
TEST(CompositeSteps, AnAnchorsLengthIsRetypedInBothBearingSteps) {
  for (bool design : {true, false}) {
    CFuHeTDQData w = Composite();
    w.m_nMaoGanNum = 1, w.m_bMaoGanKangLa = 1;
    CMaoGan& a = w.m_MaoGan[0];
    a.m_fSpaceV = 4, a.m_fAngle = 15, a.m_fLength = 14, a.m_fMaoGuLength = 8;
    w.UpdateInvariants();
    CChengZaiLiStepDlg dlg(design, &w);
    int rows = 0;
    bool editable = false;
    std::string shown;
    Drive<CChengZaiLiStepDlg>(dlg, [&](CChengZaiLiStepDlg& d) {
      for (int c = 2; c <= w.GetNumGongKuang(1); ++c) d.ClickButton(CStepDlg::IDC_NEXTGK);
      rows = d.m_anchors.GetHangNum();
      editable = d.m_anchors.CanEdit(1, 3);
      d.m_anchors.DealChangeData(1, 3, "9.5");
      shown = Text(d.m_anchors, 1, 3);
      d.EndDialog(IDOK);
    });
    ASSERT_EQ(rows, 1) << "design " << design;
    EXPECT_TRUE(editable) << "design " << design;
    EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fLength, 9.5f) << "design " << design;
    EXPECT_NE(shown.find("9.5"), std::string::npos) << shown;
  }
}

TEST(CompositeSteps, TheOverallCheckShowsBothFactorsUnderItsOwnCaption) {
  CFuHeTDQData w = Composite();
  CNeiBuWDYanSuanDlg dlg(&w);
  dlg.m_bFuHe = 1;
  std::string caption, k2;
  Answer no(IDNO);
  Drive<CNeiBuWDYanSuanDlg>(dlg, [&](CNeiBuWDYanSuanDlg& d) {
    caption = d.GetWindowText().GetString();
    k2 = Text(d.m_tabK, 1, 3);
    d.ClickButton(CStepDlg::IDC_NEXTSTEP);
    d.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(caption, "整体稳定验算");
  const FuHeStability first = FuHeNeiBuYanSuan(w, 1);
  ASSERT_EQ(first.ok, 1);
  char expected[32];
  std::snprintf(expected, sizeof expected, "%.3f", first.K2);
  EXPECT_EQ(k2, expected);
  ASSERT_EQ(no.asked.size(), 1u);
  EXPECT_EQ(no.asked[0], "尚未完成所有工况的内部稳定验算，是否真的退出？") << "the question keeps its words";
}

// A restart of the composite stability design asks for the initial lengths under the
// classic caption, and a cancelled choice keeps the dialog at the first condition.
TEST(CompositeSteps, RestartingTheOverallDesignAsksUnderTheClassicCaption) {
  CFuHeTDQData w = Composite();
  CNeiBuWDSheJiDlg dlg(&w);
  dlg.m_bFuHe = 1;
  std::string caption, asked;
  int conditionAfter = 0;
  SetModalHook([&](CDialog& d) {
    if (&d == &dlg) {
      caption = d.GetWindowText().GetString();
      dlg.ClickButton(CStepDlg::IDC_RESTART);
      conditionAfter = dlg.m_nGK;
      dlg.EndDialog(IDOK);
    } else {
      asked = d.GetWindowText().GetString();
      d.EndDialog(IDCANCEL);
    }
    return d.GetModalResult();
  });
  dlg.DoModal();
  SetModalHook(nullptr);
  EXPECT_EQ(caption, "整体稳定设计");
  EXPECT_EQ(asked, "内部稳定设计土钉长度初始值选择");
  EXPECT_EQ(conditionAfter, 1);
}

// The bearing-capacity design table of the composite wall has columns of its own widths.
TEST(CompositeSteps, TheBearingDesignTableHasItsOwnColumnWidths) {
  CFuHeTDQData w = Composite();
  CChengZaiLiStepDlg dlg(true, &w);
  std::vector<int> widths;
  Drive<CChengZaiLiStepDlg>(dlg, [&](CChengZaiLiStepDlg& d) {
    for (int c = 1; c <= d.m_nails.GetLieNum(); ++c) widths.push_back(d.m_nails.GetHangLieRect(0, c).Width());
  });
  EXPECT_EQ(widths, (std::vector<int>{31, 69, 69, 57, 57, 57}));
}

// The stability design's "下一工况" is the default button and keeps the focus while
// stages remain, so the engineer steps on with Enter.
TEST(StabilitySteps, TheDesignStepsOnWithEnter) {
  CTDQData w = Wall();
  ASSERT_GE(w.GetNumGongKuang(0), 3);
  CNeiBuWDSheJiDlg dlg(&w);
  bool isDefault = false, focused = false;
  Drive<CNeiBuWDSheJiDlg>(dlg, [&](CNeiBuWDSheJiDlg& d) {
    d.m_hWnd->show();
    d.m_hWnd->activateWindow();
    QApplication::processEvents();
    QWidget* next = d.GetDlgItem(CStepDlg::IDC_NEXTGK)->m_hWnd;
    auto* button = qobject_cast<QPushButton*>(next);
    isDefault = button && button->isDefault();
    d.GotoDlgCtrl(d.GetDlgItem(CStepDlg::IDC_NEXTSTEP));
    d.ClickButton(CStepDlg::IDC_NEXTGK);
    QApplication::processEvents();
    focused = next->hasFocus();
    d.EndDialog(IDOK);
  });
  EXPECT_TRUE(isDefault);
  EXPECT_TRUE(focused);
}

// A restart from the shortest lengths starts the largest tensions afresh; a restart from
// the local pull-out lengths keeps those of the run before.
TEST(StabilitySteps, ARestartFromTheShortestLengthsForgetsTheLargestTensions) {
  for (int source : {0, 1}) {
    CTDQData w = Wall();
    ASSERT_GE(w.GetNumGongKuang(0), 3);
    CNeiBuWDSheJiDlg dlg(&w);
    auto row = [&](int i) { return Text(dlg.m_tabT, i, 4) + "@" + Text(dlg.m_tabT, i, 5); };
    std::string second, last, again, tension, tensionAgain;
    SetModalHook([&](CDialog& d) {
      if (&d == &dlg) {
        dlg.ClickButton(CStepDlg::IDC_NEXTGK);
        second = row(1);
        tension = Text(dlg.m_tabT, 1, 3);
        while (dlg.m_nGK < w.GetNumGongKuang(0)) dlg.ClickButton(CStepDlg::IDC_NEXTGK);
        last = row(1);
        w.m_nInitLengthMode = source;
        dlg.ClickButton(CStepDlg::IDC_RESTART);
        dlg.ClickButton(CStepDlg::IDC_NEXTGK);
        again = row(1);
        tensionAgain = Text(dlg.m_tabT, 1, 3);
        dlg.EndDialog(IDOK);
      } else {
        d.ClickButton(IDOK);
      }
      return d.GetModalResult();
    });
    dlg.DoModal();
    SetModalHook(nullptr);
    ASSERT_NE(last, second) << "the fixture moves the first nail's largest tension on";
    ASSERT_EQ(second, tension + "@2");
    if (source == 0)
      EXPECT_EQ(again, tensionAgain + "@2");
    else
      EXPECT_GE(std::stof(again), std::max(std::stof(last), std::stof(tensionAgain))) << again << " after " << last;
  }
}

// The engineer first tries long nails of his own, throws that design away and restarts from
// the shortest lengths: the bars are sized by the tensions of the design he keeps.
TEST(StabilitySteps, ARestartForgetsTheTensionsOfTheDesignThrownAway) {
  auto designAll = [](CTDQData& w, bool restartShort) {
    CNeiBuWDSheJiDlg dlg(&w);
    SetModalHook([&](CDialog& d) {
      if (&d == &dlg) {
        while (dlg.m_nGK < w.GetNumGongKuang(0)) dlg.ClickButton(CStepDlg::IDC_NEXTGK);
        if (restartShort) {
          w.m_nInitLengthMode = 0;
          dlg.ClickButton(CStepDlg::IDC_RESTART);
          while (dlg.m_nGK < w.GetNumGongKuang(0)) dlg.ClickButton(CStepDlg::IDC_NEXTGK);
        }
        dlg.EndDialog(IDOK);
      } else {
        d.ClickButton(IDOK);
      }
      return d.GetModalResult();
    });
    dlg.DoModal();
    SetModalHook(nullptr);
  };
  CTDQData fresh = Wall();
  fresh.m_fMinNailerLength = 3;
  for (int i = 0; i < 5; ++i) fresh.m_Nailer[i].m_fCalLength = 3;
  designAll(fresh, false);
  CTDQData w = Wall();
  w.m_fMinNailerLength = 3;
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fCalLength = 12;  // the engineer's own long trial
  designAll(w, true);
  bool trialPulledHarder = false;
  for (int i = 0; i < 5; ++i) {
    trialPulledHarder = trialPulledHarder || w.m_Nailer[i].m_fNeiBuLength < 12;
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fNeiBuLength, fresh.m_Nailer[i].m_fNeiBuLength) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fRes8, fresh.m_Nailer[i].m_fRes8) << "nail " << i + 1;
  }
  ASSERT_TRUE(trialPulledHarder) << "the kept design must have shorter nails than the trial";
  CTDQData bars = w;
  bars.JiSuanNailerPeiJin(nullptr);
  CTDQData freshBars = fresh;
  freshBars.JiSuanNailerPeiJin(nullptr);
  for (int i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(bars.m_Nailer[i].m_fAs, freshBars.m_Nailer[i].m_fAs) << "nail " << i + 1 << "'s bar";
}

namespace {
size_t TextCount(const CBase_SGT* d, const std::string& text) {
  size_t n = 0;
  for (const DxfEntity* e = d ? d->m_pHead : nullptr; e; e = e->m_pNext)
    n += e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.GetString() == text;
  return n;
}
bool StartsLine(const CBase_SGT* d, int colour, float x, float y) {
  for (const DxfEntity* e = d ? d->m_pHead : nullptr; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == colour) {
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(l->m_fX1 - x) < 0.5f && std::fabs(l->m_fY1 - y) < 0.5f) return true;
    }
  return false;
}
}  // namespace

// The pane of each step dialog shows the wall data's picture of the condition it stands at:
// the local pull-out steps at the wall's drawing scale with the rows their tables list, the
// stability design's result picture placed at 1.5 pit depths.
TEST(StepPictures, EachPaneShowsTheWallDatasPictureOfItsCondition) {
  char t[96];
  {
    CTDQData w = Wall();
    const int n = w.GetNumGongKuang(1);
    CJuBuKangLaSheJiDlg dlg(&w);
    Drive<CJuBuKangLaSheJiDlg>(dlg, [&](CJuBuKangLaSheJiDlg& d) {
      while (d.m_nGK < n) d.ClickButton(CStepDlg::IDC_NEXTGK);
    });
    const float s = w.m_fDrawScale / 1.5f / w.m_fDigDepth;
    ASSERT_EQ(static_cast<int>(dlg.m_rows.size()), w.GetGongKuangNailer(n));
    for (size_t i = 0; i < dlg.m_rows.size(); ++i) {
      const StageNail& r = dlg.m_rows[i];
      std::snprintf(t, sizeof t, "L = %d R = %.1fkN", MillimetreLabel(r.length), r.design);
      EXPECT_GE(TextCount(dlg.m_pDxf.get(), t), 1u) << t;
      EXPECT_TRUE(StartsLine(dlg.m_pDxf.get(), 1, s * w.m_Nailer[i].m_fX, s * w.m_Nailer[i].m_fY)) << "nail " << i + 1;
    }
  }
  for (bool design : {true, false}) {
    CFuHeTDQData w = Composite();
    const int n = w.GetNumGongKuang(1);
    CChengZaiLiStepDlg dlg(design, &w);
    Drive<CChengZaiLiStepDlg>(dlg, [&](CChengZaiLiStepDlg& d) {
      while (d.m_nGK < n) d.ClickButton(CStepDlg::IDC_NEXTGK);
    });
    ASSERT_FALSE(dlg.m_rows.empty());
    for (const FuHeRowResult& r : dlg.m_rows) {
      // As the table: a design the length found and 1.4 Tjk, a check the factor and resistance.
      if (design) std::snprintf(t, sizeof t, "L = %d R = %.1fkN", MillimetreLabel(r.L), 1.4f * r.Nk);
      else std::snprintf(t, sizeof t, "k = %.3f L = %d R = %.1fkN", r.KR, MillimetreLabel(w.m_Nailer[r.row.nail].m_fLength), r.R);
      EXPECT_GE(TextCount(dlg.m_pDxf.get(), t), 1u) << (design ? "design " : "check ") << t;
    }
  }
  {
    CTDQData w = Wall();
    const int n = w.GetNumGongKuang(0);
    CNeiBuWDSheJiDlg dlg(&w);
    Drive<CNeiBuWDSheJiDlg>(dlg, [&](CNeiBuWDSheJiDlg& d) {
      while (d.m_nGK < n) d.ClickButton(CStepDlg::IDC_NEXTGK);
    });
    // Drawn at the drawing scale and placed at 1.5 pit depths: the sketch size a metre.
    const float S = w.m_fDrawScale;
    for (int i = 0; i < w.GetGongKuangNailer(n); ++i)
      EXPECT_TRUE(StartsLine(dlg.m_pDxf.get(), 1, S * w.m_Nailer[i].m_fX, S * w.m_Nailer[i].m_fY)) << "nail " << i + 1;
    std::snprintf(t, sizeof t, "r = %.3f", dlg.m_stages[n - 1].R);
    EXPECT_EQ(TextCount(dlg.m_pDxf.get(), t), 1u) << t;
  }
}

namespace {
size_t Entities(const CBase_SGT* d) {
  size_t n = 0;
  for (const DxfEntity* e = d ? d->m_pHead : nullptr; e; e = e->m_pNext) ++n;
  return n;
}
}  // namespace

// The stability check's pane is what the check of its condition draws as it runs, classic
// and composite alike: the sections, the circle in the condition's frame with its centre
// named where it stands in the wall, and the bars across it.
TEST(StepPictures, TheStabilityCheckPaneIsTheChecksOwnPicture) {
  char t[64];
  {
    CTDQData w = Wall();
    CNeiBuWDYanSuanDlg dlg(&w);
    Drive<CNeiBuWDYanSuanDlg>(dlg, [&](CNeiBuWDYanSuanDlg& d) { d.ClickButton(CStepDlg::IDC_NEXTGK); });
    ASSERT_EQ(dlg.m_nGK, 2);
    CBase_SGT own;
    own.New_MemDxf();
    const NeiBuResult r = NeiBuSlipcalYanSuan(w, 2, &own);
    float ox, oy;
    {

      const std::unique_ptr<CTDQData> cut(w.CreateGongKuangTDQData(2));
      ox = cut->m_fGKOffsetX, oy = cut->m_fGKOffsetY;
    }
    ASSERT_GT(std::fabs(ox) + std::fabs(oy), 0.5f) << "the condition stands away from the wall's toe";
    std::snprintf(t, sizeof t, "(%.3f,%.3f)", r.x0 - ox, r.y0 - oy);
    EXPECT_EQ(TextCount(dlg.m_pDxf.get(), t), 0u) << t << ": not named in the copy's frame";
    std::snprintf(t, sizeof t, "(%.3f,%.3f)", r.x0, r.y0);
    EXPECT_EQ(TextCount(dlg.m_pDxf.get(), t), 1u) << t;
    EXPECT_EQ(Entities(dlg.m_pDxf.get()), Entities(&own));
  }
  {
    CFuHeTDQData w = Composite();
    CNeiBuWDYanSuanDlg dlg(&w);
    dlg.m_bFuHe = 1;
    Drive<CNeiBuWDYanSuanDlg>(dlg, [&](CNeiBuWDYanSuanDlg& d) { d.ClickButton(CStepDlg::IDC_NEXTGK); });
    CBase_SGT own;
    own.New_MemDxf();
    const FuHeStability s = FuHeNeiBuYanSuan(w, 2, &own);
    std::snprintf(t, sizeof t, "(%.3f,%.3f)", s.cx, s.cy);
    EXPECT_EQ(TextCount(dlg.m_pDxf.get(), t), 1u) << t;
    EXPECT_EQ(Entities(dlg.m_pDxf.get()), Entities(&own));
  }
}

// Every step dialog stands as its template places it: the drawing and the tables over
// their placeholders, the buttons and the work condition below them.
TEST(StepPlaces, EveryStepDialogStandsWhereItsTemplatePutsIt) {
  struct Spot {
    UINT id;
    int x, y, cx, cy;
  };
  CTDQData w = Wall();
  CFuHeTDQData f = Composite();
  CJuBuKangLaSheJiDlg localDesign(&w);
  CJuBuKangLaYanSuanDlg localCheck(&w);
  CChengZaiLiStepDlg bearingDesign(true, &f), bearingCheck(false, &f);
  CNeiBuWDSheJiDlg stabilityDesign(&w);
  CNeiBuWDYanSuanDlg stabilityCheck(&w);
  CChuShiChangDuDlg lengths(&w);
  struct Case {
    CDialog* dlg;
    int cx, cy;
    std::vector<Spot> spots;
  } const cases[] = {
      {&localDesign, 350, 235, {{32520, 0, 4, 184, 210}, {32521, 185, 5, 159, 209}, {32525, 185, 217, 40, 14}, {32531, 244, 217, 40, 14}, {32524, 303, 217, 40, 14}, {32530, 87, 220, 18, 8}}},
      {&localCheck, 365, 250, {{32520, 1, 4, 184, 224}, {32521, 189, 5, 170, 223}, {32525, 189, 231, 40, 15}, {32524, 319, 231, 40, 15}, {32530, 87, 234, 18, 8}}},
      {&bearingDesign, 373, 253, {{32520, 3, 7, 187, 222}, {3037, 194, 7, 177, 133}, {3029, 194, 143, 177, 85}, {32525, 194, 232, 50, 14}, {32531, 259, 232, 50, 14}, {32530, 87, 238, 14, 8}}},
      {&bearingCheck, 370, 253, {{32520, 7, 7, 179, 220}, {3037, 189, 7, 177, 129}, {3029, 189, 141, 177, 85}, {32524, 316, 232, 50, 14}, {32530, 83, 238, 21, 8}}},
      {&stabilityDesign, 335, 245, {{32520, 1, 1, 179, 217}, {32521, 179, 1, 149, 106}, {32522, 179, 112, 149, 106}, {32525, 182, 224, 40, 14}, {32524, 288, 224, 40, 14}}},
      {&stabilityCheck, 334, 250, {{32520, 1, 1, 179, 223}, {32521, 181, 1, 149, 115}, {32522, 181, 118, 149, 106}, {32531, 235, 230, 40, 15}, {32530, 87, 232, 18, 8}}},
      {&lengths, 181, 138, {{32521, 5, 10, 80, 116}, {IDOK, 101, 88, 60, 14}, {IDCANCEL, 101, 110, 60, 14}}},
  };
  for (const Case& c : cases) {
    SetModalHook([&](CDialog& d) {
      if (&d == c.dlg) {
        const CRect all = CDialogLayout::Dlu(0, 0, c.cx, c.cy);
        EXPECT_EQ(d.m_hWnd->size(), QSize(all.Width(), all.Height())) << d.GetWindowText().GetString();
        for (const Spot& p : c.spots) {
          const CRect r = CDialogLayout::Dlu(p.x, p.y, p.cx, p.cy);
          CWnd* win = d.GetDlgItem(p.id);
          EXPECT_TRUE(win && win->m_hWnd) << d.GetWindowText().GetString() << " " << p.id;
          if (!win || !win->m_hWnd) continue;
          EXPECT_EQ(win->m_hWnd->geometry(), QRect(r.left, r.top, r.Width(), r.Height())) << d.GetWindowText().GetString() << " " << p.id;
        }
      }
      d.EndDialog(IDCANCEL);
      return IDCANCEL;
    });
    c.dlg->DoModal();
    SetModalHook(nullptr);
  }
}

int main(int argc, char** argv) {
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    char tmpl[] = "/tmp/nalcgui-XXXXXX";
    if (const char* d = mkdtemp(tmpl)) setenv("XDG_RUNTIME_DIR", d, 1);
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
