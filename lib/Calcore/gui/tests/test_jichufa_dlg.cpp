// The bearing-capacity tool through its dialog, headless.
#include <gtest/gtest.h>

#include <string>

#include "calcore/gui/JiChuFaDlg.h"
#include "drawkit3d/messages.h"
#include "suite/gui_test.h"
#include "suite/window_test.h"

namespace {

struct Inputs {
  float fa = -1, b = 2, fak = 120, gama = 19, gamaM = 19, d = 1.5f, aitaB = 0.3f, aitaD = 1.6f, ksaiA = 1.3f;
  CString text = "";
  int code = 0;
  int Run(int seismic, int showDialog, int fixBD = 1, int report = 1) {
    return GetJiChuFa(seismic, fa, b, fak, gama, gamaM, d, aitaB, aitaD, ksaiA, text, code, 1, showDialog, report,
                      fixBD);
  }
};

TEST(BearingTool, SilentRunGivesTheCorrectedValueAtOnce) {
  Inputs in;
  EXPECT_EQ(in.Run(0, 0), 1);
  EXPECT_NEAR(in.fa, 150.40, 0.005);
  EXPECT_NE(std::string(in.text.GetString()).find("取b=3m"), std::string::npos);
  EXPECT_EQ(in.b, 2);  // the entered width comes back, not the one used
  Inputs s;
  EXPECT_EQ(s.Run(1, 0), 1);
  EXPECT_NEAR(s.fa, 1.3 * 150.40, 0.01);  // the seismic value is the answer
}

// The grid holds the tool's values with their defaults, and its cells show
// and edit the grid's own fields.
TEST(BearingTool, GridHoldsTheValuesWithTheirDefaults) {
  CTabJiChuFa t;
  const struct {
    const char* name;
    float value, expected;
  } floats[] = {{"b", t.m_fB, 2.0f},        {"fak", t.m_fFak, 120},      {"gamma", t.m_fGama, 19},
                {"gamma_m", t.m_fGamaM, 19}, {"d", t.m_fD, 1.5f},         {"eta_b", t.m_fAitaB, 1.0f},
                {"eta_d", t.m_fAitaD, 1.0f}, {"fa", t.m_fFa, 0},          {"faE", t.m_fFaE, 0},
                {"xi_a", t.m_fKsaiA, 1.0f}};
  for (const auto& f : floats) EXPECT_FLOAT_EQ(f.value, f.expected) << f.name;
  EXPECT_EQ(t.m_bKangZhen, 0);
  EXPECT_EQ(t.m_nGuiFan, 0);
  EXPECT_EQ(t.m_bShowGuiFan, 0);
  EXPECT_EQ(t.m_bJiSuanShu, 0);
  EXPECT_EQ(t.m_bFixBD, 1);
  EXPECT_TRUE(t.m_strText.IsEmpty() && t.m_strPrefix.IsEmpty());
  t.m_fFak = 180, t.m_fAitaB = 0.3f, t.m_fAitaD = 1.6f;
  t.AfterDataChange(2, 2);  // as after an edit
  EXPECT_NEAR(t.m_fFa, 180 + 1.6 * 19 * 1.0, 0.005);
  t.ReSetCellData();
  bool shown = false;
  for (int r = 1; r <= t.GetHangNum(); ++r)
    if (std::string(t.GetHangLieString(r, 1).GetString()) == "修正后的地基承载力特征值fa(kPa)")
      shown = std::string(t.GetHangLieString(r, 2).GetString()) == "210.40";
  EXPECT_TRUE(shown);
}

TEST(BearingTool, CancelAnswersZeroAndWritesNothing) {
  Inputs in;
  in.fak = 200;
  suite_test::WithDialog([&] { EXPECT_EQ(in.Run(0, 1), 0); },
                         [&](CDialog& d) { EXPECT_EQ(d.GetTemplateId(), CDlgJiChuFa::IDD); });
  EXPECT_EQ(in.fa, 0);
  EXPECT_EQ(in.fak, 200);
  EXPECT_STREQ(in.text.GetString(), "");
}

TEST(BearingTool, ValueTypedIntoTheGridIsUsedOnApply) {
  Inputs in;
  std::string fault = "no dialog";
  CString formula;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* dlg = dynamic_cast<CDlgJiChuFa*>(&d);
    if (!dlg) return IDCANCEL;
    dlg->GetDlgItemText(CDlgJiChuFa::IDC_FORMULA, formula);
    fault = suite_test::ClickAndType(dlg->m_table);
    suite_test::ClickThroughWindow(d.GetDlgItem(IDOK)->m_hWnd, QPoint(5, 5));
    return d.IsEnded() ? d.GetModalResult() : IDCANCEL;
  });
  EXPECT_EQ(in.Run(0, 1), 1);
  EXPECT_EQ(fault, "");
  EXPECT_STREQ(formula.GetString(), "fa  = fak+ηb*γ*(b-3)+ηd*γm*(d-0.5)");
  CJiChuFaData check;
  check.m_fB = in.b, check.m_fFak = in.fak, check.m_fGama = in.gama, check.m_fGamaM = in.gamaM, check.m_fD = in.d;
  check.m_fAitaB = in.aitaB, check.m_fAitaD = in.aitaD;
  check.Compute();
  EXPECT_NEAR(in.fa, check.m_fFa, 0.01);
  EXPECT_FALSE(in.fak == 120 && in.gama == 19 && in.gamaM == 19 && in.aitaB == 0.3f && in.aitaD == 1.6f &&
               in.code == 0);  // the typed value arrived somewhere
}

TEST(BearingTool, FixedWidthAndDepthAreShownButNotEditable) {
  Inputs in;
  suite_test::WithDialog([&] { in.Run(0, 1, 1); },
                         [&](CDialog& d) {
                           auto& t = static_cast<CDlgJiChuFa&>(d).m_table;
                           for (int r = 1; r <= t.GetHangNum(); ++r) {
                             const std::string label = t.GetHangLieString(r, 1).GetString();
                             if (label == "基底宽度b(m)" || label == "基底埋置深度d(m)") {
                               EXPECT_FALSE(t.CanEdit(r, 2)) << label;
                               EXPECT_FALSE(t.GetHangLieString(r, 2).IsEmpty());
                             }
                           }
                         });
}

TEST(BearingTool, BeijingCodeRelabelsAndMeasuresDepthFromOneAndAHalfMetres) {
  Inputs in;
  in.code = 1, in.d = 1.0f, in.b = 3, in.fak = 160;
  EXPECT_EQ(in.Run(0, 0), 1);
  EXPECT_NEAR(in.fa, 160, 0.001);
  EXPECT_NE(std::string(in.text.GetString()).find("取d=1.5m"), std::string::npos);
}

TEST(BearingTool, FactorPickedFromTheSoilTable) {
  float eta = 9;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    // Stand on the row of red clay with a low water ratio and confirm.
    for (QWidget* w : d.m_hWnd->findChildren<QWidget*>()) {
      CWnd* c = CWnd::FromHandle(w);
      if (auto* t = dynamic_cast<CTableWnd*>(c)) {
        suite_test::ShowForInput(t->m_hWnd);
        const CRect rc = t->GetHangLieRect(4, 1);
        suite_test::ClickThroughWindow(t->m_hWnd, QPoint(rc.left + 4, (rc.top + rc.bottom) / 2));
        break;
      }
    }
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  EXPECT_EQ(GetAitaB(eta), 1);
  EXPECT_FLOAT_EQ(eta, 0.15f);
  EXPECT_EQ(GetAitaD(eta), 1);
  EXPECT_FLOAT_EQ(eta, 1.4f);
}

TEST(BearingTool, CancelledSoilTableKeepsTheFactor) {
  float eta = 0.7f;
  suite_test::ModalScope hook([](CDialog& d) -> int {
    d.ClickButton(IDCANCEL);
    return d.GetModalResult();
  });
  EXPECT_EQ(GetAitaB(eta), 0);
  EXPECT_FLOAT_EQ(eta, 0.7f);
}

}  // namespace

namespace {

TEST(BearingTool, GridTakesTypedValuesAndNothingIsCut) {
  Inputs in;
  std::vector<std::string> lines, clipped;
  suite_test::WithDialog([&] { in.Run(1, 1, 0); },
                         [&](CDialog& d) {
                           lines = suite_test::ClickEveryGrid(d);
                           clipped = suite_test::ClippedControls(d.m_hWnd);
                         });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 2), "ok") << lines[0];
  EXPECT_TRUE(clipped.empty()) << clipped.front();
}

}  // namespace

SUITE_GUI_TEST_MAIN()
