// The shear-strength choice dialogs open with the defaults of the stability
// method, enable only the boxes of the chosen test kind, and hand the import
// their fields however they were closed.
#include "dialog_test_host.h"
#include "dialogs/ShearStrengthDlg.h"

using namespace dialogs_test;

namespace {

CComboBox& Box(CDialog& d, int id) { return *static_cast<CComboBox*>(d.GetDlgItem(id)); }
bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != 0; }

// Runs the import's question for the method; script works on the open dialog.
SurveyShearChoice Ask(int method, const std::function<void(CDialog&)>& script) {
  HookScope hook([&](CDialog& d) -> int {
    script(d);
    return IDCANCEL;
  });
  SurveyShearChoice choice;
  choice.vane = choice.testMethod = choice.directC = choice.directPhiG = choice.triaxC = choice.triaxPhiG = -7;
  EXPECT_TRUE(AskSurveyShearChoice(method, choice));
  return choice;
}

using D2 = CShearStrengthDlg2;

}  // namespace

TEST(ShearStrengthDlg2, DefaultsAndEnabledBoxesByMethod) {
  const struct {
    int method;
    int direct[2], triax[2];
    bool phiG;  // the φg boxes are offered
  } cases[] = {{2, {0, 0}, {0, 0}, false}, {3, {0, 1}, {0, 1}, true}, {4, {2, 0}, {2, 0}, false}};
  for (const auto& c : cases) {
    const SurveyShearChoice got = Ask(c.method, [&](CDialog& d) {
      EXPECT_EQ(d.GetWindowText(), "请选择");
      EXPECT_EQ(d.IsDlgButtonChecked(D2::IDC_DIRECT), 1u);
      EXPECT_EQ(Box(d, D2::IDC_DIRECT_C).GetCurSel(), c.direct[0]) << c.method;
      EXPECT_EQ(Box(d, D2::IDC_DIRECT_PHIG).GetCurSel(), c.direct[1]) << c.method;
      EXPECT_EQ(Box(d, D2::IDC_TRIAX_C).GetCurSel(), c.triax[0]) << c.method;
      EXPECT_EQ(Box(d, D2::IDC_TRIAX_PHIG).GetCurSel(), c.triax[1]) << c.method;
      EXPECT_TRUE(Enabled(d, D2::IDC_DIRECT_C));
      EXPECT_EQ(Enabled(d, D2::IDC_DIRECT_PHIG), c.phiG) << c.method;
      EXPECT_FALSE(Enabled(d, D2::IDC_TRIAX_C));
      EXPECT_FALSE(Enabled(d, D2::IDC_TRIAX_PHIG));

      d.ClickButton(D2::IDC_TRIAXIAL);
      EXPECT_EQ(d.IsDlgButtonChecked(D2::IDC_DIRECT), 0u);
      EXPECT_FALSE(Enabled(d, D2::IDC_DIRECT_C));
      EXPECT_FALSE(Enabled(d, D2::IDC_DIRECT_PHIG));
      EXPECT_TRUE(Enabled(d, D2::IDC_TRIAX_C));
      EXPECT_EQ(Enabled(d, D2::IDC_TRIAX_PHIG), c.phiG) << c.method;
      if (c.method == 4) {
        EXPECT_EQ(Box(d, D2::IDC_TRIAX_C).GetLBText(2), "三轴剪-固结不排水有效指标");
      }
      if (c.method == 3) {
        EXPECT_TRUE(Shot(d, "shear_strength_2"));
      }
    });
    // Closed without "确认": the defaults and the test kind taken at the click.
    EXPECT_EQ(got.testMethod, 1) << c.method;
    EXPECT_EQ(got.directC, c.direct[0]) << c.method;
    EXPECT_EQ(got.directPhiG, c.direct[1]) << c.method;
    EXPECT_EQ(got.triaxC, c.triax[0]) << c.method;
    EXPECT_EQ(got.triaxPhiG, c.triax[1]) << c.method;
    EXPECT_EQ(got.vane, -7) << "not asked for methods 2 to 4";
  }
}

TEST(ShearStrengthDlg2, ConfirmHandsOverTheChosenIndices) {
  const SurveyShearChoice got = Ask(3, [](CDialog& d) {
    d.ClickButton(D2::IDC_TRIAXIAL);
    Box(d, D2::IDC_TRIAX_C).UserSelect(3);
    Box(d, D2::IDC_TRIAX_PHIG).UserSelect(2);
    d.ClickButton(IDOK);
    EXPECT_EQ(d.GetModalResult(), IDOK);
  });
  EXPECT_EQ(got.testMethod, 1);
  EXPECT_EQ(got.triaxC, 3);
  EXPECT_EQ(got.triaxPhiG, 2);
  EXPECT_EQ(got.directC, 0);
  EXPECT_EQ(got.directPhiG, 1);
}

TEST(ShearStrengthDlg, VaneChoiceForTheUndrainedMethods) {
  for (int method : {0, 1}) {
    const SurveyShearChoice got = Ask(method, [&](CDialog& d) {
      EXPECT_EQ(d.GetTemplateId(), 231u);
      EXPECT_EQ(d.IsDlgButtonChecked(CShearStrengthDlg::IDC_CHOICE), 1u);
      d.ClickButton(CShearStrengthDlg::IDC_CHOICE + 2);
      EXPECT_EQ(d.IsDlgButtonChecked(CShearStrengthDlg::IDC_CHOICE), 0u);
      if (method == 0) {
        EXPECT_TRUE(Shot(d, "shear_strength"));
      }
      d.ClickButton(IDOK);
    });
    EXPECT_EQ(got.vane, 2) << method;
    EXPECT_EQ(got.testMethod, -7) << "only the vane choice is asked";
  }
  // Escape: the construction choice 0.
  EXPECT_EQ(Ask(0, [](CDialog& d) { d.ClickButton(IDCANCEL); }).vane, 0);
}

TEST(ShearStrengthDlg, InstalledAsTheImportsQuestion) {
  const SurveyChoiceProvider before = InstallShearStrengthDialogs();
  const SurveyChoiceProvider mine = SetSurveyChoiceProvider(before);
  ASSERT_TRUE(mine);
  int opened = 0;
  HookScope hook([&](CDialog& d) -> int {
    opened = static_cast<int>(d.GetTemplateId());
    return IDOK;
  });
  SurveyShearChoice c;
  EXPECT_TRUE(mine(4, c));
  EXPECT_EQ(opened, 232);
  EXPECT_EQ(c.directC, 2);
  EXPECT_EQ(c.triaxC, 2);
}
