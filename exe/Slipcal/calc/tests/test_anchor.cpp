// Reinforcement on a slip circle and the anchor design to a target factor.
#include <gtest/gtest.h>

#include <cmath>

#include "calc_fixture.h"

using namespace slipcal;
using slipcal_calc_test::Homogeneous;

namespace {
// The example slope with one bar anchor: head 3 m up the face, 12 m long at 15 deg
// below the horizontal, 6 m anchorage; its tensile resistance decides the force.
CSlipcalData_DengHou Anchored(float tensile) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJinDaiShu = 1;
  d.m_nJinDaiLeiXing = 1;
  d.m_nMuBiao = 0;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = tensile, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
  return d;
}
}  // namespace

TEST(Reinforcement, BarAddsItsForceAlongTheTangentToTheResistance) {
  const float r = std::sqrt(650.0f);
  CSlipcalData_DengHou bare = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e0(&bare);
  e0.m_nMethod = 0;
  const float k0 = e0.Get_K(5, 25, r);
  const float slide = e0.m_fZongXiaHuaLi;
  CSlipcalData_DengHou d = Anchored(50.0f);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  const float k = e.Get_K(5, 25, r);
  // Where the bar leaves the circle, found here by bisection along the bar.
  const float a = 15.0f * 3.14159265f / 180.0f, hx = 6.0f, hy = 3.0f;
  auto dist = [&](float s) { return std::hypot(hx + s * std::cos(a) - 5, hy - s * std::sin(a) - 25) - r; };
  float lo = 0, hi = 12;
  for (int i = 0; i < 60; ++i) {
    const float m = 0.5f * (lo + hi);
    (dist(m) < 0 ? lo : hi) = m;
  }
  const float px = hx + lo * std::cos(a), py = hy - lo * std::sin(a);
  // Tangent of the circle there, pointing against the sliding (+x side): (-(py-yc), px-xc)/r rotated.
  const float tx = (25 - py) / r, ty = (px - 5) / r;
  const float cosBeta = tx * std::cos(a) + ty * -std::sin(a);
  EXPECT_NEAR(e.m_fJinDaiQieXiang, 50.0f * cosBeta, 0.05f);
  EXPECT_NEAR(k - k0, 50.0f * cosBeta / slide, 1e-3f);
  // A bar that ends inside the sliding mass holds nothing.
  d.m_JinDai[0].m_fZongChang = 2.0f;
  EXPECT_NEAR(e.Get_K(5, 25, r), k0, 1e-4f);
}

// A bar crossing a straight base: its force splits along the base (held
// against the slide) and across it (times the normal factor, pressing the base).
// On the residual thrust of that base both come off what the block passes on.
TEST(Reinforcement, BarOnAStraightBaseSplitsAlongAndAcrossIt) {
  CSlipcalData_DengHou d = Anchored(50.0f);
  d.m_JinDai[0].m_fFaXiangXiShu = 0.5f;
  d.m_nHuaMianXianShu = 1;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  CWDHuaMianXianDuan& seg = d.m_HuaMianXian[0];
  seg.m_fDx = 30, seg.m_fDy = 10, seg.m_fShiGao = 0, seg.m_bQiangDu = 0;
  CTiaoFenFa_DengHou e(&d);
  const double base = std::atan2(10.0, 30.0), bar = -15.0 * 3.14159265358979 / 180.0;
  const double beta = base - bar;  // the bar dips below the base it crosses
  float Pt = 0, Pn = 0;
  e.Cal_JinDaiLi_Line(0, 0, 30, 10, &Pt, &Pn);
  EXPECT_NEAR(Pt, 50.0 * std::cos(beta), 0.05);
  EXPECT_NEAR(Pn, 0.5 * 50.0 * std::sin(beta), 0.05);
  // A base the bar does not reach takes nothing.
  e.Cal_JinDaiLi_Line(20, 20, 30, 25, &Pt, &Pn);
  EXPECT_EQ(Pt, 0.0f);
  EXPECT_EQ(Pn, 0.0f);

  const float with = ResidualThrust(e, 1.0f, 0).E;
  CSlipcalData_DengHou bare = d;
  bare.m_nJinDaiShu = 0;
  CTiaoFenFa_DengHou eb(&bare);
  const float without = ResidualThrust(eb, 1.0f, 0).E;
  EXPECT_NEAR(without - with, 50.0 * std::cos(beta) + 0.5 * 50.0 * std::sin(beta) * std::tan(20.0 * 3.14159265358979 / 180),
              0.05);

  // A geotextile follows the surface: all its force along it.
  d.m_nJinDaiLeiXing = 0;
  e.Cal_JinDaiLi_Line(0, 0, 30, 10, &Pt, &Pn);
  EXPECT_GT(Pt, 0.0f);
  EXPECT_EQ(Pn, 0.0f);
}

TEST(AnchorDesign, LengthensToTheTargetOrSaysItCannot) {
  const float r = std::sqrt(650.0f);
  CSlipcalData_DengHou d = Anchored(300.0f);
  d.m_JinDai[0].m_fZongChang = 7.0f;
  d.m_JinDai[0].m_fMaoGuChang = 1.0f;
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  const float start = e.Get_K(5, 25, r);
  const AnchorDesign ok = DesignAnchorLength(e, 5, 25, r, start + 0.05f, 0.5f, 30.0f);
  ASSERT_TRUE(ok.ok) << ok.message;
  EXPECT_GE(ok.F, start + 0.05f);
  EXPECT_GT(ok.steps, 0);
  // One step shorter would not have reached it.
  CSlipcalData_DengHou shorter = Anchored(300.0f);
  shorter.m_JinDai[0].m_fZongChang = ok.length - 0.5f;
  shorter.m_JinDai[0].m_fMaoGuChang = ok.length - 0.5f - 6.0f;
  CTiaoFenFa_DengHou es(&shorter);
  es.m_nMethod = 1;
  EXPECT_LT(es.Get_K(5, 25, r), start + 0.05f);
  // An unreachable target ends at the longest bar, not in a loop.
  CSlipcalData_DengHou far = Anchored(300.0f);
  CTiaoFenFa_DengHou ef(&far);
  const AnchorDesign no = DesignAnchorLength(ef, 5, 25, r, 50.0f, 0.5f, 20.0f);
  EXPECT_FALSE(no.ok);
  EXPECT_FLOAT_EQ(no.length, 20.0f);
  EXPECT_NE(no.message, "");
  EXPECT_FALSE(DesignAnchorLength(ef, 5, 25, r, 2.0f, 0.0f, 20.0f).ok);  // a step of 0 never lengthens
}
