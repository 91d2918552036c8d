// The "计算" command of the analysis dialog driven through the layer's modal hook:
// the anchor design asked between the pile and the wall or plates, the books and
// drawings it leaves in the work folder, and what a stopped calculation leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "capz/ZmAnchorCalc.h"
#include "capz/ZmDlg.h"
#include "capz/exports.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "suite/dxf_audit.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }
const char* const kResults[] = {"_MZ_JT", "_Pile", "_WallBan", "_MZ_MG"};

class ZmCalc : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_unique<CCapdesignData>();
    model->m_nZhiHuType = 1;
    model->m_nMaoGanNum = 2;
    model->SetFileName("ZM");
    G_strWorkPath = work.Folder().c_str();
  }
  void TearDown() override { SetModalHook(nullptr); }
  bool Exists(const std::string& name) const { return access(work.File(name).c_str(), F_OK) == 0; }
  // Runs Dlg_ZM, presses "计算" and answers the anchor dialog with `anchorAct`
  // (which ends it, or it is ended with `anchorAnswer`).
  int Calculate(UINT anchorAnswer = IDOK, const std::function<void(CZmAnchorCalcDlg&)>& anchorAct = {}) {
    SetModalHook([&](CDialog& d) {
      if (auto* a = dynamic_cast<CZmAnchorCalcDlg*>(&d)) {
        ++anchorDialogs;
        if (anchorAct) anchorAct(*a);
        if (!a->IsEnded()) a->ClickButton(anchorAnswer);
        return a->GetModalResult();
      }
      auto* dlg = dynamic_cast<CZmDlg*>(&d);
      if (!dlg) return static_cast<int>(IDCANCEL);
      dlg->ClickButton(CZmDlg::IDC_CALC);
      stayedOpen = !dlg->IsEnded();
      if (!dlg->IsEnded()) dlg->ClickButton(CZmDlg::IDC_RETURN);
      return dlg->GetModalResult();
    });
    const int r = Dlg_ZM(model.get());
    SetModalHook(nullptr);
    return r;
  }

  suite_test::TempDir work{"capz_calc"};
  std::unique_ptr<CCapdesignData> model;
  suite_test::BoxRecorder boxes;
  int anchorDialogs = 0;
  bool stayedOpen = false;
};

TEST_F(ZmCalc, AConfirmedAnchorDesignWritesAllFourResultsAndCloses) {
  EXPECT_EQ(Calculate(IDOK), 0);
  EXPECT_EQ(anchorDialogs, 1);
  EXPECT_FALSE(stayedOpen);
  for (const char* r : kResults)
    for (const char* ext : {".RTF", ".DXF"}) EXPECT_TRUE(Exists(std::string("ZM") + r + ext)) << r << ext;
  for (const char* r : kResults) {
    const std::string path = work.File(std::string("ZM") + r + ".DXF");
    const suite_test::DxfAudit a = suite_test::AuditDxf(path);
    if (a.skipped) break;
    EXPECT_TRUE(a.Clean()) << r << a.output;
  }
  const std::string echo = suite_test::ReadFile(work.File("ZM_MZ_JT.RTF"));
  EXPECT_EQ(echo.rfind("{\\rtf", 0), 0u);
  // The anchor book carries the design and the block check after it.
  const std::string anchors = suite_test::ReadFile(work.File("ZM_MZ_MG.RTF"));
  EXPECT_GT(anchors.size(), 2000u);
  EXPECT_GT(model->m_MaoDun.m_fT, 0);  // the block is checked for the largest used anchor force
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

TEST_F(ZmCalc, StoppingInTheAnchorDialogLeavesNoWallOrPlateResult) {
  EXPECT_EQ(Calculate(IDCANCEL), 1);  // the dialog stayed open and was left with "返回"
  EXPECT_EQ(anchorDialogs, 1);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(Exists("ZM_MZ_JT.RTF"));
  EXPECT_TRUE(Exists("ZM_Pile.RTF"));
  EXPECT_FALSE(Exists("ZM_WallBan.RTF"));
  EXPECT_FALSE(Exists("ZM_WallBan.DXF"));
  EXPECT_FALSE(Exists("ZM_MZ_MG.RTF"));
}

TEST_F(ZmCalc, WithoutAnchorsNoAnchorDialogAndNoAnchorBook) {
  model->m_nMaoGanNum = 0;
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(anchorDialogs, 0);
  EXPECT_TRUE(Exists("ZM_WallBan.RTF"));
  EXPECT_FALSE(Exists("ZM_MZ_MG.RTF"));
}

// The wall may be as high as the pile's cantilever, not higher.
struct WallCase {
  float excess;
  int plates;
  bool calculates;
};
class WallHeight : public ZmCalc, public ::testing::WithParamInterface<WallCase> {};
const WallCase kWallCases[] = {{0.0f, 0, true}, {0.0001f, 0, false}, {1.0f, 1, true}};

TEST_P(WallHeight, ATooHighWallStopsBeforeAnythingIsWritten) {
  const WallCase c = GetParam();
  model->m_nMaoGanNum = 0;
  model->m_nZhiHuType = c.plates;
  model->m_Qiang.m_fH = model->m_Zhuang.m_fL1 + model->m_Zhuang.m_fL2 + c.excess;
  // Results of an earlier calculation are gone either way.
  suite_test::WriteFile(work.File("ZM_Pile.RTF"), "{\\rtf1 old}");
  Calculate();
  EXPECT_EQ(Exists("ZM_MZ_JT.RTF"), c.calculates);
  EXPECT_EQ(Exists("ZM_WallBan.RTF"), c.calculates);
  EXPECT_EQ(suite_test::ReadFile(work.File("ZM_Pile.RTF")).find("old"), std::string::npos);
  if (c.calculates) {
    EXPECT_TRUE(boxes.texts.empty());
  } else {
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "挡墙墙高大于桩的悬臂长度，无法计算！");
    EXPECT_TRUE(stayedOpen);
  }
}
INSTANTIATE_TEST_SUITE_P(Cases, WallHeight, ::testing::ValuesIn(kWallCases));

TEST_F(ZmCalc, OldResultsAreFoundByTheItemsOwnNamesNotByNamesHeldInTheModel) {
  // Names a model file brought in: another item's results, and one outside the folder.
  model->SetResult(1, "桩计算结果", "Other_Pile.DXF", "Other_Pile.RTF");
  model->SetResult(2, "板计算结果", "../Outside.DXF", "../Outside.RTF");
  suite_test::TempDir outer{"capz_outer"};
  suite_test::WriteFile(work.File("Other_Pile.RTF"), "other");
  suite_test::WriteFile(work.File("ZM_Pile.RTF"), "{\\rtf1 old}");
  model->m_nMaoGanNum = 0;
  model->m_nZhiHuType = 0;
  model->m_Qiang.m_fH = 100;  // stops after the deletion
  Calculate();
  EXPECT_TRUE(Exists("Other_Pile.RTF"));
  EXPECT_FALSE(Exists("ZM_Pile.RTF"));
  EXPECT_EQ(S(model->GetRtfFileName(1)), "ZM_Pile.RTF");
  EXPECT_EQ(S(model->GetRtfFileName(2)), "ZM_WallBan.RTF");
}

TEST_F(ZmCalc, TheBooksOpenInAnOfficeSuite) {
  Calculate(IDOK);
  const char* soffice = "/usr/bin/soffice";
  if (access(soffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  suite_test::TempDir profile{"capz_lo"};
  const std::string dir = work.Folder();
  std::string cmd = std::string(soffice) + " --headless -env:UserInstallation=file://" + profile.Path() +
                    " --convert-to txt:Text --outdir '" + dir + "lo'";
  for (const char* r : {"_MZ_JT", "_MZ_MG"}) cmd += " '" + dir + "ZM" + r + ".RTF'";
  ASSERT_EQ(std::system((cmd + " >/dev/null 2>&1").c_str()), 0);
  const std::string echo = suite_test::ReadFile(dir + "lo/ZM_MZ_JT.txt");
  const std::string anchors = suite_test::ReadFile(dir + "lo/ZM_MZ_MG.txt");
  EXPECT_NE(echo.find("桩、板计算条件"), std::string::npos);
  EXPECT_NE(echo.find("总控制信息"), std::string::npos);
  EXPECT_NE(anchors.find("锚杆设计结果"), std::string::npos);
  EXPECT_NE(anchors.find("锚墩局压验算"), std::string::npos);
}

}  // namespace

SUITE_GUI_TEST_MAIN()
