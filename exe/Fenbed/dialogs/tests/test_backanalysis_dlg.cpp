// The back-analysis window reads an observation file, fits and draws it, saves
// it again, keeps its caption and data when a file cannot be read, and asks to
// save only when it is left with "返回".
#include <QAction>
#include <QLineEdit>
#include <deque>

#include "dialog_test_host.h"
#include "dialogs/BackAnalysisDlg.h"
#include "drawkit3d/base_sgt.h"
#include "suite/test_support.h"

using namespace dialogs_test;

namespace {

const std::string kFixture = std::string(SUITE_TEST_DATA) + "settlement_k5.FAN";
const std::string kForeign = std::string(SUITE_TEST_DATA) + "not_a_fan.FAN";

class BackAnalysisWindow : public ::testing::Test {
 protected:
  // Opens the window on `data`; script works on it; file dialogs take the
  // next answer of `files` ("" cancels) and are recorded.
  INT_PTR Run(const std::function<void(CBackAnalysisDlg&)>& script) {
    HookScope hook([&](CDialog& d) -> int {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        fileDialogs.push_back(f->IsOpenDialog() ? "open" : "save");
        EXPECT_EQ(f->GetFilter(), "沉降观测数据文件(*.FAN)|*.FAN||");
        const std::string answer = files.empty() ? "" : files.front();
        if (!files.empty()) files.pop_front();
        if (answer.empty()) return IDCANCEL;
        f->SetPathName(answer.c_str());
        return IDOK;
      }
      auto& dlg = static_cast<CBackAnalysisDlg&>(d);
      script(dlg);
      return IDCANCEL;
    });
    CBackAnalysisDlg dlg;
    dlg.m_pData = &data;
    return dlg.DoModal();
  }
  static void Command(CBackAnalysisDlg& d, UINT id) { d.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

  CBackAnalysisData data;
  std::deque<std::string> files;
  std::vector<std::string> fileDialogs;
  BoxScript boxes;
  suite_test::TempDir dir{"fenbed_backanalysis"};
};

}  // namespace

TEST_F(BackAnalysisWindow, ReadsFitsDrawsAndSaves) {
  const std::string saved = dir.File("saved.FAN");
  files = {kFixture, saved};
  Run([&](CBackAnalysisDlg& d) {
    EXPECT_EQ(d.GetWindowText(), "地基沉降反算");
    ASSERT_NE(d.MenuAction(CBackAnalysisDlg::ID_REMOVE_WORST), nullptr);
    EXPECT_EQ(d.MenuAction(CBackAnalysisDlg::ID_REMOVE_WORST)->text().toStdString(),
              "排除误差最大点(排除误差>3倍标准偏差的点)");
    ASSERT_NE(d.m_MethodTable.m_hWnd, nullptr);
    ASSERT_NE(d.m_ObservationTable.m_hWnd, nullptr);
    ASSERT_NE(d.GetDrawing(), nullptr) << "the default example is drawn at opening";
    EXPECT_EQ(d.m_DrawWnd.m_pDxf, d.GetDrawing());

    d.MenuAction(CBackAnalysisDlg::ID_READ_DATA)->trigger();
    EXPECT_EQ(d.GetWindowText(), kFixture);
    EXPECT_EQ(data.m_nCount, 8);
    EXPECT_EQ(DlgText(d, CBackAnalysisDlg::IDC_DESCRIPTION), "K5+200 路堤中心沉降观测");
    EXPECT_EQ(d.m_ObservationTable.GetHangNum(), 8);
    EXPECT_EQ(Text(d.m_MethodTable, 2, 2), "8");
    // The window fits what it read: the hyperbola lies above the last observation.
    CBackAnalysisData reference;
    ASSERT_EQ(reference.LoadFile(kFixture.c_str()), 1);
    ASSERT_EQ(reference.Calculate(), 1);
    EXPECT_TRUE(data.IsFitValid());
    EXPECT_FLOAT_EQ(data.m_fSFinal, reference.m_fSFinal);
    EXPECT_GT(data.m_fSFinal, 80);
    ASSERT_NE(d.GetDrawing(), nullptr);
    EXPECT_GT(d.GetDrawing()->GetEntityCount(), 10);
    EXPECT_TRUE(Shot(d, "backanalysis"));

    // The description is the data's as soon as the field is left.
    d.SetDlgItemText(CBackAnalysisDlg::IDC_DESCRIPTION, "K5+200 复测");
    emit static_cast<QLineEdit*>(d.GetDlgItem(CBackAnalysisDlg::IDC_DESCRIPTION)->m_hWnd)->editingFinished();
    EXPECT_EQ(data.m_strExampleName, "K5+200 复测");

    d.MenuAction(CBackAnalysisDlg::ID_SAVE_DATA)->trigger();
    EXPECT_EQ(d.GetWindowText(), saved);
  });
  EXPECT_EQ(fileDialogs, (std::vector<std::string>{"open", "save"}));
  CBackAnalysisData again;
  ASSERT_EQ(again.LoadFile(saved.c_str()), 1);
  EXPECT_EQ(again.m_strExampleName, "K5+200 复测");
  EXPECT_EQ(again.m_nCount, 8);
  EXPECT_FLOAT_EQ(again.m_fT[7], 200);
  EXPECT_FLOAT_EQ(again.m_fS[2], 37.6f);
}

TEST_F(BackAnalysisWindow, UnreadableFileKeepsCaptionAndData) {
  const int count = data.m_nCount;
  const float s1 = data.m_fS[1];
  files = {kForeign, dir.File("missing.FAN")};
  Run([&](CBackAnalysisDlg& d) {
    CBase_SGT* drawing = d.GetDrawing();
    for (int i = 0; i < 2; ++i) {
      Command(d, CBackAnalysisDlg::ID_READ_DATA);
      EXPECT_EQ(d.GetWindowText(), "地基沉降反算");
      EXPECT_EQ(d.GetDrawing(), drawing) << "no redraw";
    }
  });
  EXPECT_EQ(fileDialogs.size(), 2u);
  EXPECT_EQ(data.m_nCount, count);
  EXPECT_FLOAT_EQ(data.m_fS[1], s1);
}

TEST_F(BackAnalysisWindow, ReturnAsksToSaveEscapeDoesNot) {
  // Yes, then a cancelled save dialog: closed, nothing saved.
  boxes.answers = {IDYES};
  Run([](CBackAnalysisDlg& d) {
    d.ClickButton(CBackAnalysisDlg::IDC_RETURN);
    EXPECT_TRUE(d.IsEnded());
  });
  EXPECT_EQ(boxes.asked, (std::vector<std::string>{"沉降反算:退出沉降反算，是否保存数据？"}));
  EXPECT_EQ(fileDialogs, (std::vector<std::string>{"save"}));

  // No: no file dialog; the menu's "返回" is the same command.
  boxes.asked.clear();
  fileDialogs.clear();
  boxes.answers = {IDNO};
  Run([](CBackAnalysisDlg& d) {
    d.MenuAction(CBackAnalysisDlg::IDC_RETURN)->trigger();
    EXPECT_TRUE(d.IsEnded());
  });
  EXPECT_EQ(boxes.asked.size(), 1u);
  EXPECT_TRUE(fileDialogs.empty());

  // Escape closes at once.
  boxes.asked.clear();
  const INT_PTR r = Run([](CBackAnalysisDlg& d) {
    QTest::keyClick(d.m_hWnd, Qt::Key_Escape);
    EXPECT_TRUE(d.IsEnded());
  });
  EXPECT_EQ(r, IDCANCEL);
  EXPECT_TRUE(boxes.asked.empty());
}

TEST_F(BackAnalysisWindow, GridChangesRefitAndDropWithoutOutliersRedraws) {
  files = {kFixture};
  Run([&](CBackAnalysisDlg& d) {
    Command(d, CBackAnalysisDlg::ID_READ_DATA);
    const float before = data.m_fSFinal;
    CBase_SGT* drawing = d.GetDrawing();
    Type(d.m_ObservationTable, 8, 4, "90");  // the last settlement
    EXPECT_FLOAT_EQ(data.m_fS[7], 90);
    EXPECT_NE(d.GetDrawing(), drawing) << "a changed observation refits and redraws";
    EXPECT_GT(data.m_fSFinal, before);

    drawing = d.GetDrawing();
    Type(d.m_ObservationTable, 8, 4, "80");
    const float fitted = data.m_fSFinal;
    drawing = d.GetDrawing();
    Command(d, CBackAnalysisDlg::ID_REMOVE_WORST);
    EXPECT_EQ(data.m_nCount, 8);
    EXPECT_NE(d.GetDrawing(), drawing);
    EXPECT_FLOAT_EQ(data.m_fSFinal, fitted);

    // "计算" refits too and keeps the window open.
    drawing = d.GetDrawing();
    d.ClickButton(IDOK);
    EXPECT_FALSE(d.IsEnded());
    EXPECT_NE(d.GetDrawing(), drawing);
  });
}

TEST(BackAnalysisCommand, RunsOnTheProgramsExample) {
  CBackAnalysisData* seen = nullptr;
  HookScope hook([&](CDialog& d) -> int {
    seen = static_cast<CBackAnalysisDlg&>(d).m_pData;
    return IDCANCEL;
  });
  RunBackAnalysisWindow(nullptr);
  EXPECT_EQ(seen, &G_BackAnalysisData);
}
