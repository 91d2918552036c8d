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
  t.ReSetCellData();  // the refill the edit's reaction brings
  EXPECT_NEAR(w.m_MaoGan[0].m_fNd, 100.0f, 0.01f);
  w.m_nZuHeNum = 5;
  t.ReSetCellData();
  EXPECT_EQ(S(t.GetTitle(10)), "锚杆内力\n设计值(kN)");
}

// Showing the forces (the dialog's refreshes, the book) hands back only what was
// typed: a practical force loaded from the anchor stays as the anchor holds it, even
// where dividing by the direction factor and multiplying back would round it.
TEST(BankwallAnchorDesign, ShowingTheForcesLeavesTheAnchorsPracticalForce) {
  CJPDTQ_GeGou w;
  w.m_fPoDu = 0, w.m_nMaoGanNum = 1, w.m_nZuHeNum = 1;
  w.m_MaoGan[0].m_fJiaoDu = 15, w.m_MaoGan[0].m_fNd = 15.91f;
  CWallAnchorDesignTable t;
  t.m_pModel = &w, t.m_nKind = 1;
  for (int shown = 0; shown < 3; ++shown) {
    t.LoadPracticalForces();
    t.ReSetCellData();
    EXPECT_EQ(w.m_MaoGan[0].m_fNd, 15.91f) << "showing " << shown + 1;
  }
  // A value typed over it does reach the anchor, along the face normal.
  t.DealChangeData(1, 7, "20");
  t.ReSetCellData();
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fNd, 20.0f * t.DirectionFactor(0));
}

// The colours carry meaning: the combination whose forces are taken stands out,
// and a provided area below the required one is shown in red.
TEST(BankwallAnchorDesign, SelectedCombinationAndShortAreaAreMarked) {
  CJPDTQ_PaiZhuang w;
  w.m_nMaoGanNum = 2, w.m_nZuHeNum = 3, w.m_nNeiLiZuHe = 1;
  for (int i = 0; i < 2; ++i) {
    CJP_MaoGanItem& a = w.m_MaoGan[i];
    a.m_nType = 0, a.m_GangJin.m_nType = 0;
    a.m_GangJin.Set(1, 2, 20);  // 314 mm²
    a.m_GangJin.SetString();
  }
  w.m_MaoGan[0].m_fAsReq = 400, w.m_MaoGan[1].m_fAsReq = 300;
  CWallAnchorDesignTable forces, results;
  forces.m_pModel = &w, forces.m_nKind = 1;
  results.m_pModel = &w, results.m_nKind = 2;
  forces.LoadPracticalForces();
  forces.ReSetCellData(), results.ReSetCellData();
  for (int k = 0; k < 3; ++k) {
    const CETCell* c = forces.GetCell(1, 2 + k);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->HasBkColor(), k == 1) << "combination " << k + 1;
    if (k != 1) continue;
    EXPECT_EQ(c->GetBkColor(), COLORREF(0xFF6464));
    EXPECT_EQ(c->GetTextColor(), COLORREF(0xFFFFFF));
  }
  const CETCell* shortArea = results.GetCell(1, 8);
  const CETCell* enough = results.GetCell(2, 8);
  ASSERT_NE(shortArea, nullptr);
  ASSERT_NE(enough, nullptr);
  EXPECT_EQ(S(shortArea->GetText()), "314[400]");
  EXPECT_TRUE(shortArea->HasTextColor());
  EXPECT_EQ(shortArea->GetTextColor(), COLORREF(0x0000FF));
  EXPECT_FALSE(enough->HasTextColor());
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

// What the owner of the design dialog is told.
struct Owner : CWnd {
  std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> got;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    got.push_back({message, {wp, lp}});
    return 0;
  }
};

// "应用刚度计算值" is there for elastic anchors only; the force label names the direction of the
// lattice's forces; "长度取计算值" with no anchors still redraws; "中断计算" after the stiffness was
// applied keeps it and tells the owner again.
TEST(BankwallAnchorDesign, TheDialogsButtonsAndNotifications) {
  struct Case {
    int type, method, elastic;
    bool stiffness;
    const char* label;
  } cases[] = {{14, 2, 0, false, "锚杆水平内力取值"}, {14, 3, 0, true, "锚杆水平内力取值"}, {15, 4, 0, true, "锚杆水平内力取值"},
               {15, 0, 0, false, "锚杆水平内力取值"}, {13, 0, 1, true, "锚杆轴向内力取值"},   {13, 0, 0, false, "锚杆轴向内力取值"}};
  for (const Case& c : cases) {
    CJPDTQ_PaiZhuang pile;
    CJPDTQ_BanLei plate;
    CJPDTQ_GeGou lattice;
    CJPDTQ_MaoGan_Base& w = c.type == 14 ? static_cast<CJPDTQ_MaoGan_Base&>(pile)
                            : c.type == 15 ? static_cast<CJPDTQ_MaoGan_Base&>(plate)
                                           : static_cast<CJPDTQ_MaoGan_Base&>(lattice);
    w.m_LiZhu.m_nMethod = c.method, lattice.m_bTanXing = c.elastic;
    CAnchorDesignDlg dlg;
    dlg.m_pModel = &w;
    ASSERT_TRUE(dlg.Create(CAnchorDesignDlg::IDD, nullptr));
    EXPECT_EQ(dlg.GetDlgItem(CAnchorDesignDlg::IDC_STIFFNESS)->IsWindowEnabled() != 0, c.stiffness) << c.type << "/" << c.method;
    EXPECT_EQ(S(dlg.GetDlgItem(CAnchorDesignDlg::IDC_FORCE_LABEL)->GetWindowText()), c.label);
    dlg.DestroyWindow();
  }

  CJPDTQ_PaiZhuang none;
  none.m_nMaoGanNum = 0;
  CAnchorDesignDlg empty;
  empty.m_pModel = &none;
  ASSERT_TRUE(empty.Create(CAnchorDesignDlg::IDD, nullptr));
  const int sketches = empty.m_nSketches;
  empty.OnLengths();
  EXPECT_EQ(empty.m_nSketches, sketches + 1) << "redrawn with no anchors";
  empty.DestroyWindow();

  CJPDTQ_PaiZhuang w;
  w.m_LiZhu.m_nMethod = 4, w.m_nMaoGanNum = 1, w.m_MaoGan[0].m_fGangDu = 5, w.m_MaoGan[0].m_fKt = 20;
  Owner owner;
  SetModalHook([&](CDialog& d) {
    auto* a = dynamic_cast<CAnchorDesignDlg*>(&d);
    if (!a) return static_cast<int>(IDCANCEL);
    const MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return int(IDYES); });
    a->ClickButton(CAnchorDesignDlg::IDC_STIFFNESS);
    SetMessageBoxHandler(old);
    a->ClickButton(IDCANCEL);
    return a->GetModalResult();
  });
  CAnchorDesignDlg dlg;
  dlg.m_pOwner = &owner, dlg.m_pModel = &w;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  SetModalHook(nullptr);
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fGangDu, w.m_MaoGan[0].m_fKt) << "the stiffness stays after 中断计算";
  const std::pair<UINT, std::pair<WPARAM, LPARAM>> refresh{0x1601, {1001, 32517}}, redraw{0x1610, {1001, 32517}};
  EXPECT_EQ(owner.got, (std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>>{refresh, redraw, refresh, redraw}));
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
