// The custom loads and the two computed forces: the refusals of the custom-loads
// dialog, the passive force at the toe, and the seepage wedge against its closed
// form on a wall with a vertical back.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs/AddedForceDlgs.h"
#include "drawkit3d/globals.h"
#include "suite/gui_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }


// Runs the custom-loads dialog and presses one of its buttons; the computing dialog
// the button opens is answered with "计算" and "应用".
std::vector<std::string> Press(CJPDTQ_Base& w, UINT button) {
  suite_test::BoxRecorder boxes;
  SetModalHook([&](CDialog& d) {
    if (auto* c = dynamic_cast<CCustomLoadsDlg*>(&d)) {
      c->ClickButton(button);
      c->ClickButton(IDOK);
      return c->GetModalResult();
    }
    if (auto* p = dynamic_cast<CPassivePressureDlg*>(&d)) {
      p->ClickButton(CPassivePressureDlg::IDC_CALC);
      p->ClickButton(IDOK);
      return p->GetModalResult();
    }
    if (auto* q = dynamic_cast<CDynamicWaterPressureDlg*>(&d)) {
      q->ClickButton(CDynamicWaterPressureDlg::IDC_CALC);
      if (q->GetDlgItem(IDOK)->IsWindowEnabled()) q->ClickButton(IDOK);
      else q->ClickButton(IDCANCEL);
      return q->GetModalResult();
    }
    return static_cast<int>(IDCANCEL);
  });
  CCustomLoadsDlg dlg(&w);
  dlg.DoModal();
  SetModalHook(nullptr);
  return boxes.texts;
}

TEST(BankwallCustomLoads, TheButtonsRefuseWhatDoesNotApply) {
  struct Case {
    int site, count;
    bool rock;
    UINT button;
    const char* said;
  } cases[] = {
      {0, 0, false, CCustomLoadsDlg::IDC_DYNAMIC, "非浸水挡土墙，不存在动水压力。"},
      {1, 0, true, CCustomLoadsDlg::IDC_DYNAMIC, "岩质边坡，目前程序不考虑动水压力。"},
      {1, 5, false, CCustomLoadsDlg::IDC_DYNAMIC, "才能考虑墙后动水压力。"},
      {0, 5, false, CCustomLoadsDlg::IDC_PASSIVE, "才能考虑墙前被动土压力。"},
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi w;
    w.m_nHuanJing = c.site, w.m_nWaiLiNum = c.count, w.m_nBianPoType = c.rock ? JP_YANZHI : JP_TUZHI;
    w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -6;
    const auto said = Press(w, c.button);
    ASSERT_EQ(said.size(), 1u) << c.said;
    EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
    EXPECT_EQ(w.m_nWaiLiNum, c.count);
  }
  CJPDTQ_ZhongLi w;
  w.m_nWaiLiNum = 1, w.m_WaiLi[0].m_strName[0] = "墙前被动土压力";
  const auto said = Press(w, CCustomLoadsDlg::IDC_PASSIVE);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("已存在墙前被动土压力"), std::string::npos);
}

TEST(BankwallCustomLoads, PassiveForceActsAtTheToe) {
  CJPDTQ_ZhongLi w;
  w.m_fDiJi_Gama = 18, w.m_fDiJi_Fai = 30, w.m_fDiJi_C = 10, w.m_fMaiShen = 2;
  EXPECT_TRUE(Press(w, CCustomLoadsDlg::IDC_PASSIVE).empty());
  ASSERT_EQ(w.m_nWaiLiNum, 1);
  const CDTQ_WaiLi& f = w.m_WaiLi[0];
  EXPECT_EQ(S(f.m_strName[0]), "墙前被动土压力");
  EXPECT_EQ(f.m_bBeiDong, 1);
  // Kp 3, pressures 34.641 and 142.641 kPa over 2 m: Ep 177.28 at 0.797 m, × 0.3.
  EXPECT_NEAR(f.m_fP, 53.18f, 0.01f);
  float x[120], y[120];
  w.GetQiangJiaoDian(x, y);
  EXPECT_FLOAT_EQ(f.m_fX, std::min(x[6], x[0]));
  EXPECT_NEAR(f.m_fY, y[6] + 0.797f, 0.002f);
}

TEST(BankwallCustomLoads, SeepageWedgeOfAVerticalBack) {
  CJPDTQ_ZhongLi w;
  w.m_fBeiN1 = 0, w.m_fDiN2 = 0, w.m_bQiangZhongTaiJie = 0;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = 0, w.m_fShuiWei_Wai = -100;
  w.m_nTuCengNum = 1, w.m_TuCeng[0].m_fFai = 30, w.m_TuCeng[0].m_fHou = 3;
  CDynamicWaterPressureDlg d(&w);
  d.InitAngles();
  EXPECT_FLOAT_EQ(d.m_fAlpha, 15.0f);
  EXPECT_FLOAT_EQ(d.m_fBeta, 30.0f);
  ASSERT_EQ(d.Calculate(), 1);
  float x[120], y[120];
  w.GetQiangJiaoDian(x, y);
  ASSERT_FLOAT_EQ(x[4], x[1]) << "a vertical back";
  // Triangle between the back, the rupture plane from the heel and the water surface.
  const double H = y[1] - y[4], ta = std::tan(15 / 57.29578), tb = std::tan(30 / 57.29578);
  const double yi = H * tb * ta / (1 - tb * ta);  // above the top of the back
  const double area = 0.5 * H * (yi + H) * tb;
  EXPECT_NEAR(d.m_Force.m_fP, 10 * ta * area, 1e-3 * 10 * ta * area);
  EXPECT_FLOAT_EQ(d.m_Force.m_fJiao, 195.0f);

  // A surface steeper than the plane meets it in front of the wall: refused.
  suite_test::BoxRecorder boxes;
  d.m_fAlpha = 61;
  EXPECT_EQ(d.Calculate(), 0);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "水力坡降大于破裂面角度，程序暂未处理!");
}

// The gradient angle is checked against β' (the rupture angle from the vertical), and against the
// plane's own slope 90° − β': a surface steeper than the plane meets it only inside the wall.
TEST(BankwallCustomLoads, TheGradientAngleCheck) {
  struct Case {
    float alpha, beta;
    bool wedge;
  } cases[] = {
      {30, 30, true},       // α equal to β' passes
      {30.01f, 30, false},  // above β' by any amount fails
      {45, 30, false},      // above β', though flatter than the plane
      {25, 60, true},       // below β' and flatter than the plane
      {40, 60, false},      // below β' but steeper than the plane: the wedge would fold over
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi w;
    w.m_fBeiN1 = 0, w.m_fDiN2 = 0, w.m_bQiangZhongTaiJie = 0;
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = 0, w.m_fShuiWei_Wai = -100;
    CDynamicWaterPressureDlg d(&w);
    d.m_fAlpha = c.alpha, d.m_fBeta = c.beta;
    suite_test::BoxRecorder boxes;
    EXPECT_EQ(d.Calculate(), c.wedge ? 1 : 0) << c.alpha << " against " << c.beta;
    if (c.wedge) {
      EXPECT_TRUE(boxes.texts.empty());
      EXPECT_GT(d.m_Force.m_fP, 0.0f);
    } else {
      ASSERT_EQ(boxes.texts.size(), 1u) << c.alpha << " against " << c.beta;
      EXPECT_EQ(boxes.texts[0], "水力坡降大于破裂面角度，程序暂未处理!");
      EXPECT_EQ(d.m_Force.m_fP, 0.0f) << "a refused run leaves the force as it was";
    }
  }
}

// The balance-weight wall's toe is the nearer of corner points 8 and 0; a reduction factor of 0
// still gives a force, of value 0, that "应用" appends.
TEST(BankwallCustomLoads, PassiveForceOfABalanceWeightWallAndAZeroFactor) {
  for (const char* factor : {"0.3", "0"}) {
    CJPDTQ_HengZhong w;
    w.m_fDiJi_Gama = 19, w.m_fDiJi_Fai = 28, w.m_fDiJi_C = 5, w.m_fMaiShen = 1.5f;
    SetModalHook([&](CDialog& d) {
      if (auto* c = dynamic_cast<CCustomLoadsDlg*>(&d)) {
        c->ClickButton(CCustomLoadsDlg::IDC_PASSIVE);
        c->ClickButton(IDOK);
        return c->GetModalResult();
      }
      auto* p = dynamic_cast<CPassivePressureDlg*>(&d);
      if (!p) return static_cast<int>(IDCANCEL);
      p->m_tabParams.DealChangeData(1, 2, factor);
      p->ClickButton(CPassivePressureDlg::IDC_CALC);
      p->ClickButton(IDOK);
      return p->GetModalResult();
    });
    CCustomLoadsDlg dlg(&w);
    dlg.DoModal();
    SetModalHook(nullptr);
    ASSERT_EQ(w.m_nWaiLiNum, 1) << factor;
    CEp ep;
    ep.IniData(0.3f, 19, 28, 5, 1.5f);
    ep.CalcuEp();
    float x[120], y[120];
    w.GetQiangJiaoDian(x, y);
    const CDTQ_WaiLi& f = w.m_WaiLi[0];
    EXPECT_FLOAT_EQ(f.m_fX, std::min(x[8], x[0])) << factor;
    EXPECT_FLOAT_EQ(f.m_fY, y[8] + ep.m_fY) << factor;
    EXPECT_FLOAT_EQ(f.m_fP, std::string(factor) == "0" ? 0.0f : ep.m_fEp * 0.3f) << factor;
    EXPECT_EQ(f.m_bBeiDong, 1);
  }
}

// A gradient of 90° stored on a set direction makes its horizontal part 0, and the next opening
// shows 90; a first store starts the direction at (1, tan α).
TEST(BankwallCustomLoads, ApplyStoresTheGradientDirection) {
  CJPDTQ_ZhongLi w;
  w.m_nReserved1 = 0;
  {
    CDynamicWaterPressureDlg d(&w);
    d.m_fAlpha = 20;
    d.OnOK();
  }
  EXPECT_EQ(w.m_nReserved1, 1);
  EXPECT_FLOAT_EQ(w.m_XianDuan[0].m_fDx, 1.0f);
  EXPECT_NEAR(w.m_XianDuan[0].m_fDy, std::tan(20 / 57.2957763671875), 1e-6);
  ASSERT_EQ(w.m_nWaiLiNum, 1);
  EXPECT_EQ(S(w.m_WaiLi[0].m_strName[0]), "墙后动水压力");
  for (int t : w.m_WaiLi[0].m_nZuHeZhi) EXPECT_EQ(t, 1) << "variable in every combination";
  {
    CDynamicWaterPressureDlg d(&w);
    d.m_fAlpha = 90;
    d.OnOK();
  }
  EXPECT_FLOAT_EQ(w.m_XianDuan[0].m_fDx, 0.0f);
  CDynamicWaterPressureDlg next(&w);
  next.InitAngles();
  EXPECT_FLOAT_EQ(next.m_fAlpha, 90.0f);
}

TEST(BankwallCustomLoads, TheStoredGradientDirection) {
  CJPDTQ_ZhongLi w;
  CDynamicWaterPressureDlg d(&w);
  w.m_nReserved1 = 1, w.m_XianDuan[0].m_fDx = 1, w.m_XianDuan[0].m_fDy = 1;
  d.InitAngles();
  EXPECT_FLOAT_EQ(d.m_fAlpha, 15.0f) << "(1, 1) is the unset direction";
  w.m_XianDuan[0].m_fDx = 0;
  d.InitAngles();
  EXPECT_FLOAT_EQ(d.m_fAlpha, 90.0f);
  w.m_XianDuan[0].m_fDx = 2, w.m_XianDuan[0].m_fDy = 1;
  d.InitAngles();
  EXPECT_NEAR(d.m_fAlpha, 26.565f, 1e-3);
}

}  // namespace

SUITE_GUI_TEST_MAIN()
