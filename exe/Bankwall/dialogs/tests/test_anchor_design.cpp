// The anchor design between the passes of an anchored wall: the grids' views of
// the anchors, the dialog's actions, and the two-pass road with its chapter.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cstdarg>
#include <string>
#include <vector>

#include "dialogs/AnchorDesignDlg.h"
#include "dialogs/WallDesignDlg.h"
#include "dialogs/tests/bankwall_test.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpjs_paizhuang.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

using bankwall_test::RecordingRtf;

TEST(BankwallAnchorDesign, ForcesOfALatticeAlongTheAnchor) {
  CJPDTQ_GeGou w;
  w.m_fPoDu = 0, w.m_nMaoGanNum = 1, w.m_nZuHeNum = 2, w.m_nNeiLiZuHe = 0;
  w.m_MaoGan[0].m_fJiaoDu = 15, w.m_MaoGan[0].m_fForce[0] = 100, w.m_MaoGan[0].m_fNd = 100;
  CWallAnchorDesignTable t;
  t.m_pModel = &w, t.m_nKind = 1;
  EXPECT_NEAR(t.DirectionFactor(0), 0.9659f, 1e-4);
  t.LoadPracticalForces();
  t.ReSetCellData();
  EXPECT_EQ(S(t.Text(1, 2)), "103.53");
  EXPECT_EQ(S(t.GetTitle(6)), "锚杆内力\n标准值(kN)");
  EXPECT_FALSE(t.CanEdit(1, 4)) << "a combination beyond the count";
  t.DealChangeData(1, 7, "103.53");
  EXPECT_NEAR(w.m_MaoGan[0].m_fNd, 100.0f, 0.01f);
  w.m_nZuHeNum = 5;
  t.ReSetCellData();
  EXPECT_EQ(S(t.GetTitle(10)), "锚杆内力\n设计值(kN)");
}

TEST(BankwallAnchorDesign, ParametersFollowTheAnchorsAndTheEdition) {
  CJPDTQ_PaiZhuang w;
  w.m_nMaoGanNum = 2, w.m_MaoGan[0].m_nType = 1, w.m_MaoGan[1].m_nType = 1;
  CWallAnchorDesignTable t;
  t.m_pModel = &w, t.m_nKind = 0;
  t.ReSetCellData();
  std::vector<std::string> right;
  for (int r = 1; r <= t.GetHangNum(); ++r) right.push_back(S(t.Text(r, 3)));
  EXPECT_EQ(std::count(right.begin(), right.end(), "锚杆钢筋等级"), 0) << "cables only";
  EXPECT_EQ(std::count(right.begin(), right.end(), "锚索类型"), 1);
  EXPECT_EQ(S(t.Text(1, 1)), "锚杆杆体抗拉安全系数");
  const int kind = w.m_nBianPoType;
  w.m_nBianPoType = JP_YANZHI, w.m_MaoGanCS.m_bYanZhi = 0;
  t.ReSetCellData();
  EXPECT_EQ(w.m_MaoGanCS.m_bYanZhi, 1) << "the parameters' copy of the slope kind follows the wall";
  w.m_nBianPoType = kind;
  w.m_nGuiFanBan = 0;
  t.ReSetCellData();
  EXPECT_EQ(S(t.Text(1, 1)), "边坡重要性系数γo");
  EXPECT_FALSE(t.CanEdit(1, 2));

  CWallAnchorDesignTable rupture;
  rupture.m_pModel = &w, rupture.m_nKind = 4;
  w.m_LiZhu.m_fH1 = 8, w.m_LiZhu.m_fHd = 3;
  rupture.ReSetCellData();
  rupture.DealChangeData(1, 2, "-8");
  EXPECT_NE(w.m_MaoGanCS.m_fT, -8.0f);
  rupture.DealChangeData(1, 2, "-7.99");
  EXPECT_FLOAT_EQ(w.m_MaoGanCS.m_fT, -7.99f);
  rupture.DealChangeData(1, 2, "3");
  EXPECT_FLOAT_EQ(w.m_MaoGanCS.m_fT, 3.0f);
}

// The anchored road with a stand-in for the calculation: the design dialog between
// the passes, the header after it, and the chapter numbered after the load cases.
TEST(BankwallAnchorDesign, AGradeChangedInTheParametersRegradesEveryAnchorsBars) {
  CJPDTQ_PaiZhuang w;
  w.m_nMaoGanNum = 2;
  for (int i = 0; i < 2; ++i) {
    CJP_MaoGanItem& a = w.m_MaoGan[i];
    a.m_nType = 0, a.m_GangJin.m_nType = 0;
    a.m_GangJin.Set(2, 2, 25);
    a.m_GangJin.SetString();
  }
  w.m_MaoGanCS.m_nGangJinDengJi = 2;
  CWallAnchorDesignTable results;
  results.m_pModel = &w, results.m_nKind = 2;
  results.ReSetCellData();
  const std::string before = S(w.m_MaoGan[1].m_GangJin.m_strText);
  // The grade cell's reaction refreshes every grid; the bar texts are not typed again.
  w.m_MaoGanCS.m_nGangJinDengJi = 3;
  results.ReSetCellData();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(w.m_MaoGan[i].m_GangJin.GetDegree(), 3) << "anchor " << i + 1;
    EXPECT_EQ(w.m_MaoGan[i].m_GangJin.GetNumber(), 2);
    EXPECT_EQ(w.m_MaoGan[i].m_GangJin.GetDiameter(), 25.0f);
  }
  EXPECT_NE(S(w.m_MaoGan[1].m_GangJin.m_strText), before) << "the text shows the new grade";
  EXPECT_EQ(S(results.Text(2, 3)), S(w.m_MaoGan[1].m_GangJin.m_strText));
}

// The stiffness values the engineer typed are replaced only after a "是" to the
// design dialog's own question.
TEST(BankwallAnchorDesign, ComputedStiffnessIsAppliedOnlyAfterYes) {
  for (int answer : {int(IDNO), int(IDYES)}) {
    CJPDTQ_PaiZhuang w;
    w.m_nMaoGanNum = 2;
    for (int i = 0; i < 2; ++i) w.m_MaoGan[i].m_fGangDu = 5.0f, w.m_MaoGan[i].m_fKt = 12.5f + i;
    std::vector<std::string> captions;
    UINT type = 0;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const CString&, const CString& caption, UINT t) {
      captions.push_back(S(caption)), type = t;
      return answer;
    });
    CAnchorDesignDlg dlg;
    dlg.m_pModel = &w;
    dlg.OnStiffness();
    SetMessageBoxHandler(old);
    ASSERT_EQ(captions, std::vector<std::string>{"锚杆设计"});
    EXPECT_EQ(type & MB_DEFMASK, UINT(MB_DEFBUTTON2)) << "否 is the default";
    for (int i = 0; i < 2; ++i)
      EXPECT_FLOAT_EQ(w.m_MaoGan[i].m_fGangDu, answer == IDYES ? 12.5f + i : 5.0f) << "anchor " << i + 1;
  }
}

TEST(BankwallAnchorDesign, TwoPassesAroundTheDesignDialog) {
  suite_test::TempDir dir("bankwall_anchored");
  G_strWorkPath = dir.Folder().c_str();
  CJPDTQ_BanLei w;
  w.SetFileName("&JPDTQ_0006");
  w.m_Ban.m_bHaveBan = 1, w.m_nMaoGanNum = 2;
  std::vector<int> passes;
  std::vector<const CJPDTQ_JiSuan_MaoGan*> objects;
  const CJPDTQ_Base* model = &w;
  int dialogs = 0;
  // Both passes run on the one calculation object the command made; the load cases of the
  // final pass number the anchor chapter.
  CWallDesignDlg::s_anchoredRun = [&](CJPDTQ_JiSuan_MaoGan& calc) {
    passes.push_back(calc.m_bMaoGanSheJi);
    objects.push_back(&calc);
    EXPECT_EQ(calc.m_pJPDTQ, model);
    EXPECT_EQ(calc.m_bMaoGanSheJi == 1, calc.m_pRTF == nullptr) << "the first pass writes nothing";
    calc.m_nZuHe = calc.m_bMaoGanSheJi ? 1 : 3;
    return 1;
  };
  for (int answer : {int(IDOK), int(IDCANCEL)}) {
    passes.clear();
    SetModalHook([&](CDialog& d) {
      if (auto* a = dynamic_cast<CAnchorDesignDlg*>(&d)) {
        ++dialogs;
        EXPECT_EQ(S(a->GetDlgItem(CAnchorDesignDlg::IDC_FORCE_LABEL)->GetWindowText()), "锚杆水平内力取值");
        a->ClickButton(answer);
        return a->GetModalResult();
      }
      return static_cast<int>(IDCANCEL);
    });
    CWallDesignDlg d;
    d.m_nTypeIndex = 5, d.m_pModel = &w;
    d.DrawSketch();
    RecordingRtf book;
    ASSERT_EQ(book.Open(dir.File("book.rtf").c_str()), 1);
    objects.clear();
    CJPDTQ_JiSuan_BL calc;
    const int ok = d.CalculateAnchored(&calc, &book);
    book.Close();
    SetModalHook(nullptr);
    if (answer == IDOK) {
      EXPECT_EQ(ok, 1);
      EXPECT_EQ(passes, (std::vector<int>{1, 0}));
      EXPECT_EQ(objects, (std::vector<const CJPDTQ_JiSuan_MaoGan*>{&calc, &calc}));
      EXPECT_TRUE(book.Has("板肋式锚杆挡墙验算"));
      EXPECT_TRUE(book.Has("六、【锚杆设计】")) << "three cases, plates: chapter 3 + 2 + 1";
      EXPECT_TRUE(book.Has("3. 锚杆设计结果:"));
    } else {
      EXPECT_EQ(ok, 0) << "中断计算 stops the calculation";
      EXPECT_EQ(passes, (std::vector<int>{1}));
      EXPECT_TRUE(book.texts.empty()) << "the header is written after the dialog";
    }
  }
  EXPECT_EQ(dialogs, 2);

  CJPDTQ_PaiZhuang none;
  none.m_nMaoGanNum = 0;
  CWallDesignDlg d;
  d.m_nTypeIndex = 4, d.m_pModel = &none;
  model = &none;
  RecordingRtf book;
  ASSERT_EQ(book.Open(dir.File("none.rtf").c_str()), 1);
  dialogs = 0;
  SetModalHook([&](CDialog&) { return ++dialogs, static_cast<int>(IDOK); });
  CJPDTQ_JiSuan_PZ calc;
  EXPECT_EQ(d.CalculateAnchored(&calc, &book), 1);
  SetModalHook(nullptr);
  CWallDesignDlg::s_anchoredRun = nullptr;
  book.Close();
  EXPECT_EQ(dialogs, 0) << "no anchors, no design dialog";
  EXPECT_FALSE(book.Has("【锚杆设计】"));
}

}  // namespace

SUITE_GUI_TEST_MAIN()
