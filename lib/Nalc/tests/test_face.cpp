// The shotcrete face designed panel by panel.
#include <gtest/gtest.h>

#include <cmath>

#include "codebook/material.h"
#include "nalc/classic.h"

using namespace nalc;

TEST(FaceLayer, SlabCoefficientsAndHelpers) {
  struct Case {
    float r, ms, ml;
    int inside;
  } cases[] = {{0.5f, 0.0965f, 0.0174f, 1}, {1.0f, 0.0368f, 0.0368f, 1}, {1.0f / 1.5f, 0.07277f, 0.02813f, 1},
               {0.4f, 0.0965f, 0.0174f, -1}, {1.2f, 0.0368f, 0.0368f, -1}};
  for (const Case& c : cases) {
    float ms, ml;
    EXPECT_EQ(GetShuangXiangBanWanJuXiShu(c.r, ms, ml), c.inside) << c.r;
    EXPECT_NEAR(ms, c.ms, 2e-5) << c.r;
    EXPECT_NEAR(ml, c.ml, 2e-5) << c.r;
  }
  EXPECT_FLOAT_EQ(Get_Concrete_fcm(5), 16.5f);
  EXPECT_FLOAT_EQ(Get_Concrete_fcm(-3), 4.1f);
  EXPECT_FLOAT_EQ(Get_Concrete_fcm(20), 29);
  const struct {
    float a, g;
  } gs[] = {{0.1f, 0.9472f}, {0.2f, 0.8873f}, {0.4f, 0.7236f}, {0.005f, 1.0f}, {0.45f, 0.693f}};  // the table ends at ξ 0.614
  for (const auto& c : gs) EXPECT_NEAR(GetHNTGamas(c.a), c.g, 1e-4) << c.a;
}

namespace {
// A 6 m vertical cut, φ 30, γ 18, c 0, Rankine route; nails at 1, 4 and 5 m depth.
CTDQData Face(float sh) {
  CTDQData w;
  w.m_nMethod = 0;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nLoadNum = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 30, t.m_fGama = t.m_fGamaSat = 18, t.m_fC = 0, t.m_fFai = 30;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.m_nNailerNum = 3;
  const float sv[3] = {1, 3, 1};
  for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fSpaceV = sv[i], w.m_Nailer[i].m_fSpaceH = sh;
  w.m_Nailer[2].m_fSpaceH = 1.0f;
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.m_nMianCengHd = 100, w.m_nAs = 15, w.m_nConcrete = 3;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(FaceLayer, PanelsLoadsMomentsAndBars) {
  const CTDQData w = Face(1.2f);
  const std::vector<FacePanel> p = MianCengSheJi(w, nullptr);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_FLOAT_EQ(p[3].top, 1);
  EXPECT_FLOAT_EQ(p[3].bottom, 0);
  // Panel 2: 1 m to 4 m deep, mean Rankine pressure 18·2.5/3 = 15 kPa, × 1.2.
  EXPECT_NEAR(p[1].q, 1.2 * 15, 0.05);
  // 3 m high and 1.2 m wide: one way across, M = q l²/8.
  EXPECT_NEAR(p[1].Mx, p[1].q * 1.44 / 8, 1e-3);
  EXPECT_EQ(p[1].My, 0);
  // Panel 4 (5 m to the bottom) spans the lowest nail's 1 m: square, 0.0368 both ways.
  EXPECT_NEAR(p[3].Mx, 0.0368 * p[3].q, 1e-4);
  EXPECT_NEAR(p[3].My, 0.0368 * p[3].q, 1e-4);

  // A heavier panel against a hand design of a 1 m slab strip, 100 mm, a_s 15.
  CTDQData h = Face(2.5f);
  h.m_TuCengData.m_TuCeng[0].m_fGama = h.m_TuCengData.m_TuCeng[0].m_fGamaSat = 60;
  h.UpdateInvariants();
  const FacePanel b = MianCengSheJi_ShuangXiangBanJiSuan(h, 2, nullptr);
  ASSERT_GT(b.Mx, 5.0f);
  Con_Prop c;
  Rein_Prop s;
  ASSERT_EQ(get_rc_property(30, &c), 1);
  ASSERT_EQ(get_rein_property(1, &s), 1);
  const double h0 = 85, as = b.Mx * 1e6 / (1.0 * c.fc * 1000 * h0 * h0);
  const double As = b.Mx * 1e6 / (s.fy * h0 * (1 + std::sqrt(1 - 2 * as)) / 2);
  EXPECT_FALSE(b.minimumX) << "the strength governs, not the minimum";
  EXPECT_NEAR(b.AsReqX, As, 0.01 * As);
  EXPECT_NEAR(b.AsProvX, 1000 / 150.0 * M_PI * 16, 0.1) << "the 8 mm mesh at 150";
}

// The mesh is designed in the steel its text names: the label's letter, or the first
// grade for a mesh whose text names none.
TEST(FaceLayer, MeshIsDesignedInTheSteelItsTextNames) {
  struct Case {
    const char* text;
    float fy;  // N/mm²
  } cases[] = {{"d8@150", 270}, {"D8@150", 300}, {"E8@150", 360}, {"G8@150", 435}, {"Φ8@150", 270}};
  for (const Case& k : cases) {
    CTDQData h = Face(2.5f);
    h.m_TuCengData.m_TuCeng[0].m_fGama = h.m_TuCengData.m_TuCeng[0].m_fGamaSat = 60;
    h.UpdateInvariants();
    ASSERT_EQ(h.m_GuJinH.ResolveString(k.text), 1) << k.text;
    const FacePanel b = MianCengSheJi_ShuangXiangBanJiSuan(h, 2, nullptr);
    Con_Prop c;
    ASSERT_EQ(get_rc_property(30, &c), 1);
    const double h0 = 85, as = b.Mx * 1e6 / (1.0 * c.fc * 1000 * h0 * h0);
    const double As = b.Mx * 1e6 / (k.fy * h0 * (1 + std::sqrt(1 - 2 * as)) / 2);
    EXPECT_FALSE(b.minimumX) << k.text;
    EXPECT_NEAR(b.AsReqX, As, 0.005 * As) << k.text << " designed in another steel";
  }
}

TEST(FaceLayer, TrapezoidCodeTakesTheReducedSoilPart) {
  CTDQData w = Face(1.5f);
  w.m_nMethod = 1;
  w.m_Nailer[0].m_fSpaceV = 1, w.m_Nailer[1].m_fSpaceV = 1;  // panel 2 is 1 m high
  w.UpdateInvariants();
  const float ym = w.m_Nailer[0].m_fY - 0.5f;
  EXPECT_NEAR(Get_q_MianCengSheJi(w, 2), std::min(0.7f * w.Get_p1(ym), 0.7f * w.Get_p1(ym) * (0.5f + 1.0f / 5)), 1e-4);
  EXPECT_EQ(Get_q_MianCengSheJi(w, 0), 0);
  EXPECT_EQ(Get_q_MianCengSheJi(w, 5), 0);
}
