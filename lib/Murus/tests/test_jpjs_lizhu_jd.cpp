// The anchored column on fixed anchor points: net pressure, staged anchor
// forces, embedment depth and stage forces, checked against hand statics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "drawkit3d/messages.h"
#include "murus/jpjs_lizhu_jd.h"
#include "murus/jpjs_paizhuang.h"

namespace {

// A pile row in dry sand (γ 18, φ 30°, c 0: Ka 1/3, Kp 3) under level ground without loads,
// 5 m exposed and dug to its foot, every factor 1, grade two (ξ 1.4). Active 6z kPa, passive
// 54(z − 5) kPa below the excavation: the net is zero at 5.625 m, with 84.375 kN/m above it
// acting 2.0833 m above that point (175.78 kN·m/m).
std::unique_ptr<CJPDTQ_PaiZhuang> Sand(int rows, float rowDepth = 1) {
  auto m = std::make_unique<CJPDTQ_PaiZhuang>();
  m->m_nTuYaLiMethod = JP_LANGKEN;
  m->m_nHuanJing = 0, m->m_nLieDu = 0;
  m->m_nBianPoDengJi = 1;
  m->m_fMaiShen = 0;
  m->m_fZengDaXiShu = m->m_fTiaoZhengXiShu = m->m_fBeiDongZheJian = 1;
  m->m_nYaLiFenBu = 0;
  m->m_nPoXianNum = 1;
  m->m_PoXian[0].m_fDx = 100, m->m_PoXian[0].m_fDy = 0, m->m_PoXian[0].m_nTuZhuNum = 0;
  m->m_nTuCengNum_Up = m->m_nTuCengNum_Down = 1;
  for (CJP_TuCengLayer* l : {&m->m_TuCeng_Up[0], &m->m_TuCeng_Down[0]})
    l->m_fHou = 100, l->m_fGama = 18, l->m_fC = 0, l->m_fFai = 30;
  m->m_LiZhu.m_fH1 = 5, m->m_LiZhu.m_fHd = 3, m->m_LiZhu.m_fJianJu = 2;
  m->m_nMaoGanNum = rows;
  for (int r = 0; r < rows; ++r) m->m_MaoGan[r].m_fJianJu = r == 0 ? rowDepth : 1.5f, m->m_MaoGan[r].m_fChaoWa = 0.5f;
  m->m_bKaoLvGongKuang = 1;
  m->Form_GongKuang();
  m->JPTuCengLayer_to_DTQTuCeng();
  return m;
}

std::unique_ptr<CJP_LiZhuJiSuan_JD> Column(CJPDTQ_MaoGan_Base* m, int method) {
  auto c = std::make_unique<CJP_LiZhuJiSuan_JD>();
  c->m_pMaoGan = m;
  c->Ini_Data();
  c->SetCalState(1, 0, method);
  return c;
}

TEST(FixedAnchorColumn, NetPressureOfTheLastExcavationBalancesAtItsZeroPoint) {
  auto m = Sand(0);
  auto c = Column(m.get(), 1);
  c->Get_TYL_HeLi_ZDBD(5, 55, 0);
  const float z0 = c->Get_0M_Pt();
  EXPECT_EQ(c->m_bLingDian, 1);
  EXPECT_NEAR(z0, 5.625f, 1e-3);
  float Fa, Fp, armA, armP, Ma, Mp;
  c->Get_Epa(Fa, Fp, armA, armP, Ma, Mp, z0, z0);
  EXPECT_NEAR(Fa, 84.375f, 0.02);
  EXPECT_NEAR(Ma, 175.78f, 0.05);
  EXPECT_NEAR(armA, 2.0833f, 1e-3);
  EXPECT_EQ(Fp, 0);
  // Down to 7.625 m the resistance below the zero point is 48·2²/2 = 96, 1/3 of 2 m above the trial foot.
  c->Get_Epa(Fa, Fp, armA, armP, Ma, Mp, z0, z0 + 2);
  EXPECT_NEAR(Fp, -96, 0.05);
  EXPECT_NEAR(armP, 2.0f / 3, 1e-3);
  // Passive pressure starts at the excavation level and is reduced by the model's factor.
  float s, x;
  c->Get_cX_Ep(5, s, x);
  EXPECT_EQ(s, 0);
  m->m_fBeiDongZheJian = 0.5f;
  c->Get_TYL_HeLi_ZDBD(5, 55, 0);
  c->Get_cX_Ep(7, s, x);
  EXPECT_NEAR(s, 54, 0.05);
  EXPECT_NEAR(c->Get_0M_Pt(), 135.0f / 21, 1e-3);  // 6z = 27(z − 5)
}

TEST(FixedAnchorColumn, EmbedmentDepthByEachMethod) {
  struct Case {
    int rows, method;
    float depth;
    const char* statics;
  };
  // Searches in 0.05 m steps from the zero point; the depth is (t − 5)·1.4.
  const Case cases[] = {
      // Moments about the trial foot: 8x³ against 84.375(x + 2.0833) first holds at x = 4.05.
      {0, 0, 6.545f, "cantilever"},
      {0, 1, 6.545f, "cantilever either method"},
      // Row at 1 m: T = 175.78/4.625 = 38.007; the hinge's 46.37 kN balances 8x³/x at x = 2.45.
      {1, 1, 4.305f, "equivalent beam"},
      // Moments about the row: 24x²(t − x/3 − 1) passes 84.375·2.5417 at t = 6.925.
      {1, 0, 2.695f, "static equilibrium"},
  };
  for (const Case& k : cases) {
    auto m = Sand(k.rows);
    auto c = Column(m.get(), k.method);
    EXPECT_NEAR(c->Cal_QianGuDeep(), k.depth, 2e-3) << k.statics;
    EXPECT_NEAR(c->m_fQianGuDeep, k.depth, 2e-3) << k.statics;
    // The search's temporary column settings do not outlive it.
    EXPECT_EQ(m->m_LiZhu.m_nMethod, 4) << k.statics;
    EXPECT_EQ(m->m_LiZhu.m_fHd, 3) << k.statics;
  }
  // Soil in front above the foot of the exposed part is taken off the embedment.
  auto m = Sand(1);
  m->m_fMaiShen = 0.5f;  // dug to 4.5 m: net zero at 5.0625 m; the row at 1 m
  auto c = Column(m.get(), 1);
  const float d = c->Cal_QianGuDeep();
  EXPECT_GT(d, 0);
  EXPECT_LT(d, 4.305f);
}

TEST(FixedAnchorColumn, AnchorForcesPerColumn) {
  // Equivalent beam: the moment about the hinge, times the column spacing 2.
  auto m = Sand(1);
  auto c = Column(m.get(), 1);
  ASSERT_EQ(c->Cal_MaoGanForce(0), 1);
  EXPECT_NEAR(c->m_fMaoGanLi[0], 2 * 38.007f, 0.02);
  // Static equilibrium on the column as it stands: with the foot at 6.925 m, 84.375 − 24·1.3²
  // horizontally; a longer column leaves the row less.
  c->SetCalState(1, 0, 0);
  m->m_LiZhu.m_fHd = 1.925f;
  ASSERT_EQ(c->Cal_MaoGanForce(0), 1);
  EXPECT_NEAR(c->m_fMaoGanLi[0], 2 * 43.815f, 0.05);
  m->m_LiZhu.m_fHd = 2.5f;
  ASSERT_EQ(c->Cal_MaoGanForce(0), 1);
  EXPECT_NEAR(c->m_fMaoGanLi[0], 2 * (84.375f - 24 * 1.875f * 1.875f), 0.05);
  // Another method value finds nothing; no rows gives nothing and says so by its result.
  c->SetCalState(1, 0, 3);
  c->Cal_MaoGanForce(0);
  EXPECT_EQ(c->m_fMaoGanLi[0], 0);
  auto none = Sand(0);
  auto c0 = Column(none.get(), 1);
  c0->m_fMaoGanLi[3] = 9;
  EXPECT_EQ(c0->Cal_MaoGanForce(0), 0);
  EXPECT_EQ(c0->m_fMaoGanLi[3], 0);
}

TEST(FixedAnchorColumn, AnAnchorOutsideTheExcavationIsRefused) {
  for (float depth : {6.0f, -0.5f}) {
    auto m = Sand(1, depth);
    auto c = Column(m.get(), 1);
    c->m_fMaoGanLi[0] = 7, c->m_fQianGuDeep = 3;
    ClearMessageLog();
    EXPECT_EQ(c->Cal_MaoGanForce(0), 0) << depth;
    EXPECT_EQ(c->m_fMaoGanLi[0], 7) << depth;
    EXPECT_EQ(c->Cal_QianGuDeep(), 0) << depth;
    EXPECT_EQ(c->m_fQianGuDeep, 3) << depth;
    ASSERT_FALSE(MessageLog().empty());
    EXPECT_EQ(std::string(MessageLog().back().text.GetString()), "锚杆位置超出了界限!");
    EXPECT_EQ(m->m_LiZhu.m_nMethod, 4);
  }
}

TEST(FixedAnchorColumn, TrapezoidsAndOrdinates) {
  CJP_LiZhuJiSuan_JD c;
  struct Case {
    float p1, p2, z1, z2, F, zc;
  };
  const Case cases[] = {
      {0, 30, 0, 5, 75, 10.0f / 3},  // triangle: centroid at two thirds
      {10, 10, 2, 4, 20, 3},         // rectangle: the middle
      {6, 8, 3, 3, 7, 3},            // no length: half the sum, at the lower end
      {-5, 5, 0, 2, 0, 1},           // no resultant: no centroid to divide by
  };
  for (const Case& k : cases) {
    float F, zc;
    c.Get_Eai(k.p1, k.p2, k.z1, k.z2, F, zc);
    EXPECT_NEAR(F, k.F, 1e-4) << k.p1 << " " << k.p2;
    EXPECT_NEAR(zc, k.zc, 1e-4) << k.p1 << " " << k.p2;
    c.Get_Epi(-k.p1, -k.p2, k.z1, k.z2, F, zc);
    if (k.p1 >= 0) {
      EXPECT_NEAR(F, -k.F, 1e-4) << "resistance is negative";
    }
  }
  // A jump through zero at a point is the zero point.
  c.m_nJing = 3;
  const float z[3] = {0, 5, 8}, s[3] = {0, 30, -20}, x[3] = {0, -10, -40};
  std::copy(z, z + 3, c.m_fJing_Z), std::copy(s, s + 3, c.m_fJing_Shang), std::copy(x, x + 3, c.m_fJing_Xia);
  EXPECT_EQ(c.Get_0M_Pt(), 5);
  EXPECT_EQ(c.m_bLingDian, 1);
  // Without a change of sign the zero point is the last depth.
  for (float& v : c.m_fJing_Xia) v = std::fabs(v);
  for (float& v : c.m_fJing_Shang) v = std::fabs(v);
  EXPECT_EQ(c.Get_0M_Pt(), 8);
  EXPECT_EQ(c.m_bLingDian, 0);
}

// The triangle-over-rectangle shape keeps the resultant; on rock with an outward-dipping plane
// it ends where the plane meets the wall, and the column below carries nothing.
TEST(FixedAnchorColumn, TriangleOverRectangleEndsAtAnOutwardDippingPlane) {
  auto m = Sand(0);
  m->m_nYaLiFenBu = 4;
  m->m_nBianPoType = JP_YANZHI, m->m_nYanShiYaLiMethod = JP_YS_ZHUDONG;
  m->m_QiangBeiJGM.m_fQiDian = 3;
  auto area = [](const CJP_LiZhuJiSuan_JD& c) {
    double F = 0;
    for (int i = 0; i + 1 < c.m_nZD; ++i)
      F += (c.m_fZD_Xia[i] + c.m_fZD_Shang[i + 1]) / 2 * (c.m_fZD_Z[i + 1] - c.m_fZD_Z[i]);
    return F;
  };
  struct Case {
    int plane;
    float start, Hc;
  };
  // Without the plane, or with it at or below the calculation depth, the shape spans that depth.
  const Case cases[] = {{0, 3, 5}, {1, 3, 3}, {1, 5, 5}};
  auto c0 = Column(m.get(), 1);
  ASSERT_EQ(c0->Cal_TuYaLi_ZD(0, 5, m.get()), 1);
  const double Ea = area(*c0);
  ASSERT_GT(Ea, 1);
  for (const Case& k : cases) {
    m->m_bQiangBeiJGM = k.plane, m->m_QiangBeiJGM.m_fQiDian = k.start;
    auto c = Column(m.get(), 1);
    ASSERT_EQ(c->Cal_TuYaLi_ZD(0, 5, m.get()), 1);
    const bool wedge = k.Hc < 5;
    ASSERT_EQ(c->m_nZD, wedge ? 4 : 3) << k.start;
    const float e = static_cast<float>(Ea / (k.Hc * (1 - 0.5 * 0.2)));
    EXPECT_NEAR(c->m_fZD_Z[1], 0.2f * k.Hc, 1e-4) << k.start;
    EXPECT_NEAR(c->m_fZD_Shang[1], e, 1e-3 * e) << k.start;
    EXPECT_NEAR(c->m_fZD_Z[2], k.Hc, 1e-4) << k.start;
    EXPECT_NEAR(c->m_fZD_Shang[2], e, 1e-3 * e) << k.start;
    EXPECT_EQ(c->m_fZD_Xia[2], 0) << k.start;
    if (wedge) {
      EXPECT_NEAR(c->m_fZD_Z[3], 5, 1e-4);
      EXPECT_EQ(c->m_fZD_Shang[3], 0);
    }
    EXPECT_NEAR(area(*c), Ea, 1e-3 * Ea) << k.start;
  }
}

TEST(FixedAnchorColumn, StagesCarryTheirAnchorForcesMomentsAndShears) {
  auto m = Sand(1);
  ASSERT_EQ(m->m_nGongKuangNum, 3);  // dig to 1.5, install, dig to 5
  auto c = Column(m.get(), 1);
  c->SetCalState(0, 0, 1);
  c->m_bDuLi = 1;
  for (int s = 0; s < 3; ++s) ASSERT_EQ(c->JiSuan(s), 1) << s;
  // The installation stage repeats the stage before it.
  EXPECT_EQ(c->m_nGK_Num[1], c->m_nGK_Num[0]);
  for (int j = 0; j < c->m_nGK_Num[0]; ++j) {
    EXPECT_EQ(c->m_fGK_M_Shang_BZ[1][j], c->m_fGK_M_Shang_BZ[0][j]);
    EXPECT_EQ(c->m_fGK_Jing_Xia[1][j], c->m_fGK_Jing_Xia[0][j]);
  }
  // The row holds nothing before it is installed.
  c->SetMaoGanZT(0);
  EXPECT_EQ(c->m_nMaoGanZT, 0);
  EXPECT_EQ(c->m_fGK_MaoGan_BZ[0][0], 0);
  // Final stage, per column of spacing 2: the row takes 2·38.007; at 5 m the moment is
  // 2·(75·5/3 − 38.007·4) and the shear 2·(75 − 38.007); at the row only the shear below drops.
  EXPECT_NEAR(c->m_fGK_MaoGan_BZ[2][0], 76.014f, 0.05);
  const int n = c->m_nGK_Num[2];
  int at1 = -1, at5 = -1;
  for (int j = 0; j < n; ++j) {
    if (std::fabs(c->m_fGK_Z[2][j] - 1) < 1e-4) at1 = j;
    if (std::fabs(c->m_fGK_Z[2][j] - 5) < 1e-4) at5 = j;
  }
  ASSERT_GE(at1, 0);
  ASSERT_GE(at5, 0);
  EXPECT_NEAR(c->m_fGK_M_Shang_BZ[2][at1], 2 * 1.0f, 1e-3);
  EXPECT_NEAR(c->m_fGK_V_Shang_BZ[2][at1], 2 * 3.0f, 1e-3);
  EXPECT_NEAR(c->m_fGK_V_Xia_BZ[2][at1], 2 * 3.0f - 76.014f, 0.05);
  EXPECT_NEAR(c->m_fGK_M_Shang_BZ[2][at5], 2 * (125 - 4 * 38.007f), 0.1);
  EXPECT_EQ(c->m_fGK_M_Xia_BZ[2][at5], c->m_fGK_M_Shang_BZ[2][at5]);
  EXPECT_NEAR(c->m_fGK_V_Xia_BZ[2][at5], 2 * (75 - 38.007f), 0.05);
  // Standalone there are no partial factors: design values equal the standard ones.
  EXPECT_EQ(c->m_fGK_MaoGan_SJ[2][0], c->m_fGK_MaoGan_BZ[2][0]);
  // The column ends at 8 m, short of the 8.075 m the lower beam asks: its foot still bends,
  // by 192·8/3 − 243·1 − 38.007·7 per metre.
  EXPECT_EQ(c->m_fGK_Z[2][n - 1], 8);
  EXPECT_NEAR(c->m_fGK_M_Shang_BZ[2][n - 1], 2 * (512 - 243 - 7 * 38.007f), 0.1);
  // Longer, to 10 m, it would bend back (300·10/3 − 675·5/3 − 38.007·9 < 0): that tail below
  // the hinge is cut off.
  m->m_LiZhu.m_fHd = 5;
  for (int s = 0; s < 3; ++s) ASSERT_EQ(c->JiSuan(s), 1) << s;
  const int n2 = c->m_nGK_Num[2];
  EXPECT_EQ(c->m_fGK_Z[2][n2 - 1], 10);
  EXPECT_EQ(c->m_fGK_M_Shang_BZ[2][n2 - 1], 0);
  EXPECT_NEAR(c->m_fGK_MaoGan_BZ[2][0], 76.014f, 0.05);
}

TEST(FixedAnchorColumn, StandaloneWaterComesFromTheModelsCombination) {
  auto m = Sand(0);
  m->m_nHuanJing = 1, m->m_nShuiMethod = 1;
  m->m_fQiangDingBiaoGao = 0, m->m_fShuiWei_Nei = -2, m->m_fShuiWei_Wai = -6;
  auto c = Column(m.get(), 1);
  auto netAt = [&](float depth) {
    c->Get_TYL_HeLi_ZDBD(5, 8, 0);
    for (int j = 0; j < c->m_nJing; ++j)
      if (std::fabs(c->m_fJing_Z[j] - depth) < 1e-4)
        return std::pair{c->m_fJing_Shang[j], c->m_fGK_ZD_Shang[0][j] - c->m_fGK_BD_Shang[0][j]};
    return std::pair{-999.0f, 0.0f};
  };
  // Both sides' water: 10(z − 2) behind, 10(z − 6) in front.
  auto [both, earth] = netAt(8);
  EXPECT_NEAR(both - earth, 60 - 20, 0.01);
  m->m_ZuHe[0].m_bCanYu[8] = 0;  // the face-side water is off in combination 1
  auto [back, earth2] = netAt(8);
  EXPECT_NEAR(back - earth2, 60, 0.01);
  m->m_ZuHe[0].m_bCanYu[7] = 0;
  auto [dry, earth3] = netAt(8);
  EXPECT_NEAR(dry - earth3, 0, 0.01);
}

}  // namespace

namespace {
// Two-step vertical slope behind the column: a bench 2 m wide at the top, a rise of 3 m, level
// beyond (the model refuses loads on such a slope).
std::unique_ptr<CJPDTQ_PaiZhuang> TwoStep() {
  auto m = Sand(0);
  m->m_nTuYaLiMethod = JP_ERJIE;
  m->m_nPoXianNum = 3;
  const float d[3][2] = {{2, 0}, {0, 3}, {10, 0}};
  for (int i = 0; i < 3; ++i)
    m->m_PoXian[i].m_fDx = d[i][0], m->m_PoXian[i].m_fDy = d[i][1], m->m_PoXian[i].m_nTuZhuNum = 0;
  return m;
}
}  // namespace

// Behind a two-step slope the column carries the slope's own wedge thrust, spread over its
// height as the slope's engine spreads it.
TEST(FixedAnchorColumn, TheTwoStepSlopePressesTheColumnWithItsWedgeThrust) {
  auto m = TwoStep();
  auto c = Column(m.get(), 1);
  c->Get_TYL_HeLi_ZDBD(5, 5, 0);
  float F, arm, M;
  c->Get_Ea(F, arm, M, 5);
  // The slope's own engine over the 5 m column: ½·18·(5 + 3)²·Ka of its governing wedge.
  auto ref = TwoStep();
  CJPDTQ_TuYaLi_GongShiFa_Para p;
  p.m_fH = 5;
  ref->GetZhiBiao(5, p.m_fC, p.m_fFai, p.m_fGama, 1);
  CJPDTQ_TuYaLi_LangKen e;
  e.SetPara(p, ref.get());
  ASSERT_EQ(ref->IsErJieZhiPo(), 1);
  float Zy = 0, Y[100], A[100], B[100];
  const float E = e.Cal_TuYaLi_ErJieZhiPo(Zy, Y, A, B, nullptr);
  ASSERT_GT(E, 1);
  EXPECT_NEAR(F, E, 1e-3 * E);
  // More than the plain Rankine thrust of level ground, ½·18·5²/3.
  EXPECT_GT(F, 75 + 1);
}

// The active ordinates are raised by the increase factor and then adjusted, in that order.
TEST(FixedAnchorColumn, TheActiveOrdinatesAreIncreasedThenAdjusted) {
  auto m = Sand(0);
  auto plain = Column(m.get(), 1);
  ASSERT_EQ(plain->Cal_TuYaLi_ZD(0, 5, m.get()), 1);
  m->m_fZengDaXiShu = 1.1f, m->m_fTiaoZhengXiShu = 1.3f;
  auto c = Column(m.get(), 1);
  ASSERT_EQ(c->Cal_TuYaLi_ZD(0, 5, m.get()), 1);
  ASSERT_EQ(c->m_nZD, plain->m_nZD);
  int differs = 0;
  for (int i = 0; i < c->m_nZD; ++i) {
    const float s = plain->m_fZD_Shang[i], x = plain->m_fZD_Xia[i];
    EXPECT_EQ(c->m_fZD_Shang[i], s * 1.1f * 1.3f) << i;
    EXPECT_EQ(c->m_fZD_Xia[i], x * 1.1f * 1.3f) << i;
    differs += s * 1.1f * 1.3f != s * (1.1f * 1.3f) || x * 1.1f * 1.3f != x * (1.1f * 1.3f);
  }
  EXPECT_GT(differs, 0) << "the case must tell the two orders apart";
}

// A combination without the surface loads leaves them on the slope at no intensity: the active
// diagram has the depths their edges mark, with the pressure of the unloaded slope.
TEST(FixedAnchorColumn, SurfaceLoadsLeftOutKeepTheirPlacesAtNoIntensity) {
  struct Case {
    int kind;  // strip, line load
    float at;  // depth the load's near edge marks, at 60° in φ 30 sand: 1 m·tan 60°, 1/tan 60°
  };
  for (const Case& k : {Case{0, 1.7320508f}, Case{1, 0.57735f}}) {
    auto off = Sand(0), zero = Sand(0), bare = Sand(0);
    for (auto* m : {off.get(), zero.get()}) {
      m->m_PoXian[0].m_nTuZhuNum = 1;
      CHuanSuanTuZhu& t = m->m_PoXian[0].m_TuZhu[0];
      t.m_nLeiXing = k.kind, t.m_fQ = 20, t.m_fP = 40, t.m_fJuLi = 1, t.m_fB0 = 2, t.m_fH0 = 20 / 18.0f;
    }
    CHuanSuanTuZhu& z = zero->m_PoXian[0].m_TuZhu[0];
    z.m_fQ = z.m_fP = z.m_fH0 = 0;
    off->m_ZuHe[0].m_bCanYu[5] = 0;
    auto a = Column(off.get(), 1), b = Column(zero.get(), 1), c = Column(bare.get(), 1);
    ASSERT_EQ(a->Cal_TuYaLi_ZD(0, 5, off.get()), 1);
    ASSERT_EQ(b->Cal_TuYaLi_ZD(0, 5, zero.get()), 1);
    ASSERT_EQ(c->Cal_TuYaLi_ZD(0, 5, bare.get()), 1);
    ASSERT_EQ(a->m_nZD, b->m_nZD) << k.kind;
    EXPECT_GT(a->m_nZD, c->m_nZD) << k.kind;
    bool marked = false;
    for (int i = 0; i < a->m_nZD; ++i) {
      EXPECT_EQ(a->m_fZD_Z[i], b->m_fZD_Z[i]) << k.kind << " " << i;
      EXPECT_EQ(a->m_fZD_Shang[i], b->m_fZD_Shang[i]) << k.kind << " " << i;
      float s, x;
      c->Get_cX_Ea(a->m_fZD_Z[i], s, x);
      EXPECT_NEAR(a->m_fZD_Shang[i], s, 2e-3) << k.kind << " " << a->m_fZD_Z[i];
      marked |= std::fabs(a->m_fZD_Z[i] - k.at) < 1e-3;
    }
    EXPECT_TRUE(marked) << k.kind;
  }
}
