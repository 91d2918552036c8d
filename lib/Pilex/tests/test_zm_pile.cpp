// The pile of the pile-anchor item on elastic supports: statics of the
// cantilever above the fixing point, the beam on a Winkler foundation below it
// (Hetenyi), the bars against the beam design called directly, the toe check,
// and the failures that must stop a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <cmath>
#include <memory>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "pilex/capdesign.h"
#include "pilex/zm_jisuan_zhuang.h"
#include "pilex_fixtures.h"

namespace {

// The pile calculation with the steps of its run reachable one at a time.
struct PileSteps : CZM_JiSuan_Zhuang {
  using CZM_JiSuan_Zhuang::Draw_NeiLi;
  using CZM_JiSuan_Zhuang::Draw_NeiLi_QuXian2;
  using CZM_JiSuan_Zhuang::Draw_TuYaLi_Tu;
  using CZM_JiSuan_Zhuang::Get_GongKuang;
  using CZM_JiSuan_Zhuang::JiSuan_OneZuhe;
  using CZM_JiSuan_Zhuang::NeiLi_JiSuan;
  using CZM_JiSuan_Zhuang::PeiJin_JiSuan;
  using CZM_JiSuan_Zhuang::YanSuan_DJCZL;
};

// Rectangular pile b 1.0, h 1.5 at 4 m, C30; free length 8, fixing depth 2,
// embedded 30 m in one K-method layer (K 10 MN/m³) strong enough that no
// reaction reaches its limit; a given thrust E over the whole 10 m cantilever.
std::unique_ptr<CCapdesignData> WinklerItem(float E) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nDiQu = 0;
  m->m_nLuJi = 1;
  m->m_nMaoGanNum = 0;
  m->m_nGongKuangNum = 0;
  m->m_nFuTuModel = 1;
  m->m_nZhuangHouModel = 0;
  CZM_Zhuang& z = m->m_Zhuang;
  z.m_fL1 = 8, z.m_fL2 = 2, z.m_fLe = 30;
  z.m_nJieMian = 1, z.m_fB = 1.0f, z.m_fH = 1.5f, z.m_fJianJu = 4;
  z.m_nZhiCheng = 0, z.m_fA = 0, z.m_fA1 = 0;
  z.m_nHNTDj = 30;
  z.m_nFuJiaLiNum = 0;
  m->m_fPoXianY0 = 8, m->m_fHuaXianY0 = -2;
  m->m_HuaPoData.m_nMuBiao = 4;
  m->m_HuaPoData.m_fXiaHuaLi = E;
  m->m_HuaPoData.m_nFenBu = 0;
  m->m_HuaPoData.m_fQianKangHua = 0;
  m->m_nQianGuNum = 1;
  CZM_TuCengLayer& L = m->m_QianGu[0];
  L.m_fHou = 30, L.m_nDiJiFa = 2, L.m_fK = 10, L.m_fC = 500, L.m_fFai = 45, L.m_fGama = 20;
  for (int row = 0; row < 2; ++row)
    for (CLoadOne& e : m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kZhuang][row]) e.m_fFenXiang = e.m_fTiaoZheng = 1;
  return m;
}

const HPZ_NODE& NodeAt(const HPZ_ZM& h, float z) {
  int best = 0;
  for (int i = 1; i < h.node_num; ++i)
    if (std::fabs(h.node[i].depth - z) < std::fabs(h.node[best].depth - z)) best = i;
  return h.node[best];
}

// Runs the landslide case of the item alone and keeps the calculation for inspection.
std::unique_ptr<PileSteps> RunThrustCase(CCapdesignData* m) {
  auto c = std::make_unique<PileSteps>();
  c->m_pData = m;
  c->m_nGongKuang = 0;
  c->m_HuaPo.m_pData = m;
  c->m_TYL.m_pData = m;
  EXPECT_EQ(c->NeiLi_JiSuan(m), 1);
  return c;
}

// The shipped pile-anchor example (the item's defaults with two anchors): its landslide thrust
// stops at the slip surface, 10 m down a 16 m pile. An independent beam on m-method springs with
// tension-only anchors, the same pile and the same loads gives -18.6 mm at the top, +2.2 mm at
// the toe and anchor forces of 245.6 and 212.4 kN.
TEST(PileOnElasticSupports, TheShippedPileAnchorExampleStandsOnItsAnchors) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nMaoGanNum = 2;
  m->m_fPoXianY0 = m->m_fKaiWaShenDu = m->m_Zhuang.m_fL1;
  auto c = std::make_unique<PileSteps>();
  c->m_pData = m.get();
  c->m_nCaseNum = c->Get_GongKuang(m.get(), nullptr, c->m_strCase);
  c->m_nGongKuang = 0;
  ASSERT_EQ(c->JiSuan_OneZuhe(0, 0), 1);
  const HPZ_ZM& h = c->m_Hpz;
  ASSERT_GT(h.node_num, 2);
  ASSERT_NEAR(h.node[h.node_num - 1].depth, 16, 1e-3);
  EXPECT_NEAR(h.node[0].disp[0], -18.6, 1.0);
  EXPECT_NEAR(h.node[h.node_num - 1].disp[0], 2.2, 0.2);
  EXPECT_NEAR(m->m_MaoGan[0].m_fNeiLi[0], 245.6, 0.02 * 245.6);
  EXPECT_NEAR(m->m_MaoGan[1].m_fNeiLi[0], 212.4, 0.02 * 212.4);
}

// The pile calculation keeps one support model for all its cases: the Coulomb case after the
// thrust case stands exactly as it does when it is the only case run (no springs, step, reaction
// limits or anchor records of the thrust case carried over).
TEST(PileOnElasticSupports, ACaseAfterAnotherStandsAsItDoesAlone) {
  auto item = [] {
    auto m = std::make_unique<CCapdesignData>();
    m->m_nMaoGanNum = 2;
    m->m_fPoXianY0 = m->m_fKaiWaShenDu = m->m_Zhuang.m_fL1;
    return m;
  };
  auto run = [](CCapdesignData* m, std::initializer_list<int> cases) {
    auto c = std::make_unique<PileSteps>();
    c->m_pData = m;
    c->m_nCaseNum = c->Get_GongKuang(m, nullptr, c->m_strCase);
    for (int k : cases) {
      c->m_nGongKuang = k;
      EXPECT_EQ(c->JiSuan_OneZuhe(k, 0), 1);
    }
    return c;
  };
  auto mb = item(), ma = item();
  const auto both = run(mb.get(), {0, 1}), alone = run(ma.get(), {1});
  const HPZ_ZM &b = both->m_Hpz, &a = alone->m_Hpz;
  ASSERT_GT(a.node_num, 2);
  ASSERT_EQ(b.node_num, a.node_num);
  for (int i = 0; i < a.node_num; ++i) {
    EXPECT_FLOAT_EQ(b.node[i].disp[0], a.node[i].disp[0]) << i;
    EXPECT_FLOAT_EQ(b.node[i].m_above[0], a.node[i].m_above[0]) << i;
    EXPECT_FLOAT_EQ(b.node[i].spring, a.node[i].spring) << i;
  }
  for (int k = 0; k < 2; ++k) {
    EXPECT_GT(ma->m_MaoGan[k].m_fNeiLi[1], 0.0f) << k;
    EXPECT_FLOAT_EQ(mb->m_MaoGan[k].m_fNeiLi[1], ma->m_MaoGan[k].m_fNeiLi[1]) << k;
  }
  EXPECT_NE(mb->m_MaoGan[0].m_fNeiLi[0], mb->m_MaoGan[0].m_fNeiLi[1]) << "the two cases load the pile differently";
}

TEST(PileOnElasticSupports, CantileverStaticsAtTheFixingPoint) {
  auto m = WinklerItem(50);
  auto c = RunThrustCase(m.get());
  const HPZ_ZM& h = c->m_Hpz;
  // 50 kN/m over 10 m on a pile every 4 m: 200 kN at 5 m above the fixing point.
  const double P = 50.0 * 4, M = P * 5;
  const HPZ_NODE& n = NodeAt(h, 10);
  ASSERT_NEAR(n.depth, 10, 1e-3);
  EXPECT_NEAR(std::fabs(n.m_above[0]), M, 0.01 * M);
  // Above it the pile is a cantilever under 20 kN/m: M = q z²/2, V = q z.
  for (float z : {3.0f, 6.0f, 9.0f}) {
    const HPZ_NODE& a = NodeAt(h, z);
    ASSERT_NEAR(a.depth, z, 1e-3);
    EXPECT_NEAR(std::fabs(a.m_above[0]), 20 * z * z / 2, 0.005 * 20 * z * z / 2) << z;
    EXPECT_NEAR(std::fabs(a.q_above[0]), 20 * z, 0.005 * 20 * z) << z;
  }
  // Every kN of the thrust comes back as soil reaction below the fixing point.
  double R = 0;
  for (int i = 0; i + 1 < h.node_num; ++i) {
    const double l = h.node[i + 1].depth - h.node[i].depth;
    R += (h.node[i].react_below[0] + h.node[i + 1].react[0]) / 2 * l;
  }
  const float b0 = h.calc_width / 1000;  // the reactions act on the calculation width
  EXPECT_NEAR(std::fabs(R) * b0, P, 0.03 * P);
}

TEST(PileOnElasticSupports, EmbeddedPartIsABeamOnAWinklerFoundation) {
  auto m = WinklerItem(50);
  auto c = RunThrustCase(m.get());
  const HPZ_ZM& h = c->m_Hpz;
  // Hetenyi, semi-infinite beam with head force P and moment M:
  // y0 = 2 P beta / k + 2 M beta² / k, beta = (k / 4EI)^(1/4), k = K b0.
  const double EI = 3.0e7 * 1.0 * 1.5 * 1.5 * 1.5 / 12;
  const double k = 10000.0 * h.calc_width / 1000;
  EXPECT_FLOAT_EQ(h.calc_width, 2000);  // b + 1 m, below the spacing
  const double beta = std::pow(k / (4 * EI), 0.25);
  ASSERT_GT(beta * 30, 4);
  const double P = 200, M = 1000;
  const double y0 = (2 * P * beta / k + 2 * M * beta * beta / k) * 1000;  // mm
  EXPECT_NEAR(std::fabs(NodeAt(h, 10).disp[0]), y0, 0.02 * y0);
  // The largest moment lies below the fixing point, where the shear vanishes:
  // at z with tan(beta z) = P / (P + 2 beta M) (Hetenyi), M_max = M + ... > M.
  float largest = 0;
  for (int i = 0; i < h.node_num; ++i) largest = std::max(largest, std::fabs(h.node[i].m_above[0]));
  const double zm = std::atan(P / (P + 2 * beta * M)) / beta;
  const double Mmax =
      std::exp(-beta * zm) * (M * std::cos(beta * zm) + (P / beta + M) * std::sin(beta * zm));
  EXPECT_NEAR(largest, Mmax, 0.01 * Mmax);
  // The exchange data carries the same maxima the nodes show.
  using S = CLiMian_ZQSNTShuJu;
  const float stage = std::max(std::fabs(c->m_ShuJu.m_fStage[S::kMPos][0][0]), std::fabs(c->m_ShuJu.m_fStage[S::kMNeg][0][0]));
  EXPECT_NEAR(stage, largest, 0.01 * largest);
}

TEST(PileOnElasticSupports, RectangularBarsAreTheBeamDesignOfTheEnvelope) {
  auto m = WinklerItem(50);
  m->m_Zhuang.m_fXiShu = 1.2f;
  m->m_fGama0 = 1.1f;
  auto c = RunThrustCase(m.get());
  c->PeiJin_JiSuan(m.get());
  ASSERT_FALSE(c->m_Points.empty());
  int i = 0;
  for (size_t k = 0; k < c->m_BaoLuo.size(); ++k)
    if (std::max(std::fabs(c->m_BaoLuo[k].Mmax), std::fabs(c->m_BaoLuo[k].Mmin)) >
        std::max(std::fabs(c->m_BaoLuo[i].Mmax), std::fabs(c->m_BaoLuo[i].Mmin)))
      i = static_cast<int>(k);
  const CZM_PointRes& r = c->m_BaoLuo[i];
  const float M = std::max(std::fabs(r.Mmax), std::fabs(r.Mmin)) * 1.2f;
  const float V = std::max(std::fabs(r.Vmax), std::fabs(r.Vmin)) * 1.2f;
  PJ_BEAM beam;
  const CZM_Zhuang& z = m->m_Zhuang;
  const int cover = static_cast<int>(z.m_fBaoHuCeng);
  beam.Ini(z.m_nHNTDj, z.m_nZhuJinDj, z.m_nGuJinDj, 0, cover, cover, BEAM_ORDINARY, 1, 1);
  beam.set_value(M * 1e6f * 1.1f, V * 1000 * 1.1f, 0, 1000, 1500, 1, 1.2f, 0, 2, 1.0f);
  beam.Bent_SJ();
  const float tension = beam.m_fAs;
  ASSERT_GT(tension, 0);
  const CZM_PointRes& p = c->m_Points[i];
  EXPECT_FLOAT_EQ(std::max(p.AsFace, p.AsBack), tension);
  // The case's moments by position go to the pile drawing, one entry a point.
  ASSERT_EQ(m->m_DrawWorkA[0].m_nNum, static_cast<int>(c->m_BaoLuo.size()));
  const float drawn = std::max(std::fabs(m->m_DrawWorkA[0].m_List2[i]), std::fabs(m->m_DrawWorkB[0].m_List2[i]));
  EXPECT_FLOAT_EQ(drawn, M);
  EXPECT_FLOAT_EQ(m->m_DrawWorkC[0].m_List1[i], r.z);
  // The least tension ratio of a flexural member, max(0.2 %, 45 ft/fy %), for the pile drawing.
  EXPECT_NEAR(m->m_Zhuang.m_fPeiJin, std::max(0.002f, 0.45f * beam.m_fft / beam.m_ffy), 1e-6f);
}

// Where the concrete alone cannot carry the design shear, the stirrups take the
// rest: V <= 0.7 ft b h0 + fyv (Asv/s) h0, and never less than the least ratio.
TEST(PileOnElasticSupports, StirrupsCarryTheShearTheConcreteCannot) {
  auto m = WinklerItem(900);
  m->m_Zhuang.m_fXiShu = 1.0f;
  m->m_fGama0 = 1.0f;
  auto c = RunThrustCase(m.get());
  ASSERT_EQ(c->PeiJin_JiSuan(m.get()), 1);
  const CZM_Zhuang& z = m->m_Zhuang;
  PJ_BEAM beam;
  const int cover = static_cast<int>(z.m_fBaoHuCeng);
  beam.Ini(z.m_nHNTDj, z.m_nZhuJinDj, z.m_nGuJinDj, 0, cover, cover, BEAM_ORDINARY, 1, 1);
  beam.set_value(1e6f, 1e3f, 0, 1000, 1500, 1, 1.2f, 0, 2, 1.0f);
  const double b = 1000, h0 = beam.m_fh0, ft = beam.m_fft, fyv = beam.m_ffyv;
  const double Vc = 0.7 * ft * b * h0 / 1000;  // kN
  int beyond = 0;
  for (size_t k = 0; k < c->m_BaoLuo.size(); ++k) {
    const CZM_PointRes& r = c->m_BaoLuo[k];
    const double V = std::max({std::fabs(r.Vmax), std::fabs(r.Vmin), std::fabs(r.Vmax2), std::fabs(r.Vmin2)});
    if (V < 1.05 * Vc) continue;
    ++beyond;
    const double asv = std::max((V - Vc) * 1000 / (fyv * h0), 0.24 * ft / fyv * b) * 1000;  // mm2/m
    EXPECT_NEAR(c->m_Points[k].Asv, asv, 0.005 * asv) << "at z = " << r.z << ", V = " << V;
  }
  EXPECT_GT(beyond, 0) << "the thrust is large enough to need stirrups somewhere (Vc = " << Vc << " kN)";
}

TEST(PileOnElasticSupports, ToeBearingAgainstTheLayerAtTheToe) {
  // Default pile: A 1.5 m², weight 25 × 1.5 × 16 = 600 kN, toe layer 600 kPa → 900 kN.
  auto m = std::make_unique<CCapdesignData>();
  for (CLoadOne& e : m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kZhuang][0]) e.m_fFenXiang = e.m_fTiaoZheng = 1;
  PileSteps c;
  c.m_pData = m.get();
  c.m_nGongKuang = 1;
  CRTF book;
  pilex_test::WorkFolder work;
  ASSERT_EQ(book.Open((G_strWorkPath + "toe.rtf").GetString()), 1);
  c.YanSuan_DJCZL(&book);
  EXPECT_NEAR(c.m_fDiLi, 600, 0.01);
  EXPECT_NE(book.GetRtfText().find("\\cf"), std::string::npos);
  // The same check without a book gives the same force.
  PileSteps d;
  d.m_pData = m.get();
  d.m_nGongKuang = 1;
  d.YanSuan_DJCZL(nullptr);
  EXPECT_FLOAT_EQ(d.m_fDiLi, 600);
}

struct RefusedCase {
  const char* what;
  int anchors, layers;
};

class PileRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PileRefused, CountsBeyondTheSupportLibraryStopTheCase) {
  auto m = WinklerItem(50);
  m->m_nMaoGanNum = GetParam().anchors;
  for (int k = 0; k < GetParam().anchors; ++k) m->m_MaoGan[k].m_fShuJianJu = 0.5f;
  m->m_nQianGuNum = GetParam().layers;
  for (int i = 0; i < GetParam().layers; ++i) m->m_QianGu[i] = m->m_QianGu[0], m->m_QianGu[i].m_fHou = 1;
  m->m_nFuTuModel = 0;
  if (GetParam().layers > 0) {
    // Fifteen thin layers between the front ground and the fixing point enter as spring layers too.
    m->m_nTuCengNum = 15;
    for (int i = 0; i < 15; ++i) m->m_TuCeng[i].m_fHou = 0.1f;
  }
  PileSteps c;
  c.m_pData = m.get();
  c.m_HuaPo.m_pData = m.get();
  c.m_TYL.m_pData = m.get();
  ClearMessageLog();
  EXPECT_EQ(c.NeiLi_JiSuan(m.get()), 0) << GetParam().what;
  // The refusal is shown, saying what stopped the case.
  bool said = false;
  for (const JsMessage& line : MessageLog()) said = said || (line.level == 200 && line.text.Find("无法计算") >= 0);
  EXPECT_TRUE(said) << GetParam().what;
  EXPECT_EQ(c.m_nFailedCases, 1);
}

INSTANTIATE_TEST_SUITE_P(Limits, PileRefused,
                         ::testing::Values(RefusedCase{"anchors", 16, 1}, RefusedCase{"layers", 0, 20},
                                           RefusedCase{"no embedded layer", 0, 0}));

// A pile with one anchor row, dug in two steps; the cover in front (a remaining resistance R
// spread over the cantilever) shrinks from 7.5 m to 2 m after the anchor is set.
std::unique_ptr<PileSteps> StagedRun(CCapdesignData* m, float R) {
  m->m_nLuJi = 0;
  m->m_nMaoGanNum = 1;
  m->m_MaoGan[0].m_fShuJianJu = 2, m->m_MaoGan[0].m_fBaoLiu3 = 0.5f;
  m->m_MaoGan[0].m_fShuiPingGangDu = 50, m->m_MaoGan[0].m_fYuJiaLi = 0;
  m->m_HuaPoData.m_fQianKangHua = R;
  m->Form_GongKuang();
  EXPECT_GT(m->m_nGongKuangNum, 0);
  return RunThrustCase(m);
}

TEST(PileOnElasticSupports, AnchorSetAfterTheFirstStepTakesWhatTheLostCoverLeaves) {
  auto a = WinklerItem(50), b = WinklerItem(50);
  auto ra = StagedRun(a.get(), 30);
  auto rb = StagedRun(b.get(), 60);
  EXPECT_EQ(ra->m_Hpz.step_num, 2);
  // The support reaction is a pull, and it grows with the resistance lost after it was set; a run
  // without a book finds the same forces.
  const float Ta = a->m_MaoGan[0].m_fNeiLi[0], Tb = b->m_MaoGan[0].m_fNeiLi[0];
  EXPECT_GT(Ta, 1.0f);
  EXPECT_GT(Tb, Ta);
}

// Once set, the anchor is a spring on the movement since it was set, plus its prestress:
// T = k (u at setting − u now) + P, both read back from the support library by hand.
TEST(PileOnElasticSupports, SetAnchorIsASpringWithItsPrestress) {
  auto m = WinklerItem(50);
  auto r = StagedRun(m.get(), 30);
  m->m_MaoGan[0].m_fYuJiaLi = 20;
  for (float& t : m->m_MaoGan[0].m_fNeiLi) t = 0;
  r = RunThrustCase(m.get());
  const HPZ_ZM& h = r->m_Hpz;
  ASSERT_EQ(h.cur_step, 1);
  const HPZ_NODE& nd = NodeAt(h, 2);
  ASSERT_TRUE(h.gived[0]);
  EXPECT_EQ(h.gived[0][0].fixed, 0);  // not held: the pile moves towards the pit
  const float k = 50 * 1000.0f;       // MN/m as kN/m
  const float expected = k * (h.anchor_disp[0] - nd.disp[0] / 1000) + 20;
  EXPECT_GT(expected, 20);
  EXPECT_NEAR(m->m_MaoGan[0].m_fNeiLi[0], expected, 0.01f * expected);
}

}  // namespace

namespace {

// The cover soil as springs: the layers between the front ground (8 m) and the fixing point
// (10 m) are cut out of the list from the fixing point up, top first, the first reaching up to
// the pile top; on a steep cross slope they resist with the cross-slope friction angle, as the
// embedded layers do.
TEST(PileOnElasticSupports, CoverLayersAsSpringsAreCutTopFirstWithTheCrossSlopeAngle) {
  for (int cross : {0, 1}) {
    auto m = WinklerItem(100);
    m->m_nHengPo = cross;
    m->m_nTuCengNum = 3;
    const float thick[3] = {1, 5, 4}, fai[3] = {30, 32, 34};
    for (int i = 0; i < 3; ++i) m->m_TuCeng[i].m_fHou = thick[i], m->m_TuCeng[i].m_fFai = fai[i], m->m_TuCeng[i].m_fFaiZH = fai[i] - 10;
    PileSteps p;
    CSoil_Layer out[20];
    ASSERT_EQ(p.AddTuCengBack(m.get(), out), 2);
    EXPECT_FLOAT_EQ(out[0].m_fThick, 8 + 1);  // layer 2 from 8 to 9 m, up to the pile top
    EXPECT_FLOAT_EQ(out[1].m_fThick, 1);      // layer 1 from 9 to 10 m
    EXPECT_FLOAT_EQ(out[0].m_fFai, cross ? 22.0f : 32.0f);
    EXPECT_FLOAT_EQ(out[1].m_fFai, cross ? 20.0f : 30.0f);
  }
}

}  // namespace

namespace {

// A step's figures: the loads in front (the remaining resistance) drawn with those behind in
// colour 0, and the soil reactions against their limits, drawn in colour 1.
TEST(PileOnElasticSupports, StepFiguresShowTheFrontLoadsAndTheReactionLimits) {
  auto m = WinklerItem(300);
  m->m_HuaPoData.m_fQianKangHua = 40;
  auto c = std::make_unique<PileSteps>();
  c->m_pData = m.get();
  c->m_nGongKuang = 0;
  c->m_HuaPo.m_pData = m.get();
  c->m_TYL.m_pData = m.get();
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->New_MemDxf();
  c->m_pCanvas = canvas.get();
  ASSERT_EQ(c->NeiLi_JiSuan(m.get()), 1);
  c->m_pCanvas = nullptr;
  ASSERT_GT(c->m_Hpz.front_num, 1);
  int black = 0, red = 0;
  for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_TEXT) continue;
    black += e->m_nColor == 0, red += e->m_nColor == 1;
  }
  EXPECT_GT(black, 0);
  EXPECT_GT(red, 0);
}

}  // namespace

namespace {

struct RecordedPileBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};

// The anchors are elastic supports both ways: where the pile moves towards the slope at an anchor
// the model lets the spring push, which no anchor can. Anchors at 1 and 7 m, the lower one
// prestressed: without prestress both pull; with 1500 kN the pile is drawn back at both and the
// book gives the upper one no tension and says what the model took in compression there.
TEST(PileOnElasticSupports, TheBookSaysWhereAnAnchorWouldPush) {
  struct Row {
    float prestress;
    bool pushes;
  };
  for (const Row r : {Row{0, false}, Row{1500, true}}) {
    auto m = std::make_unique<CCapdesignData>();
    m->m_nMaoGanNum = 2;
    m->m_MaoGan[0].m_fShuJianJu = 1, m->m_MaoGan[1].m_fShuJianJu = 6;
    m->m_MaoGan[1].m_fYuJiaLi = r.prestress;
    m->m_fPoXianY0 = m->m_fKaiWaShenDu = m->m_Zhuang.m_fL1;
    auto c = std::make_unique<PileSteps>();
    c->m_pData = m.get();
    RecordedPileBook book;
    c->m_pRtf = &book;
    c->m_nCaseNum = c->Get_GongKuang(m.get(), nullptr, c->m_strCase);
    c->m_nGongKuang = 0;
    ASSERT_EQ(c->JiSuan_OneZuhe(0, 0), 1);
    const HPZ_NODE& upper = NodeAt(c->m_Hpz, 1);
    ASSERT_NEAR(upper.depth, 1, 1e-3);
    EXPECT_EQ(upper.disp[0] > 0, r.pushes) << r.prestress << ": " << upper.disp[0];
    char note[200];
    std::snprintf(note, sizeof note, "注意：第1道锚索处桩向坡体位移，计算中该弹性支点另受压 %.3f(kN)",
                  15 * upper.disp[0]);  // 15 MN/m = 15 kN/mm
    EXPECT_EQ(book.text.find(note) != std::string::npos, r.pushes) << r.prestress << book.text.substr(0, 3000);
    if (r.pushes) {
      EXPECT_NE(book.text.find("第1道锚索水平拉力 = 0.000(kN)"), std::string::npos);
    } else {
      EXPECT_EQ(book.text.find("注意：第"), std::string::npos);
    }
  }
}

}  // namespace

namespace {

float NumberAfter(const std::string& text, const std::string& key) {
  const size_t at = text.find(key);
  return at == std::string::npos ? std::nanf("") : std::strtof(text.c_str() + at + key.size(), nullptr);
}

// An embankment is calculated in one step with its anchors acting from the start, stages or
// not; with stages its anchors' forces are their supports' reactions. Anchors at 1 and 7 m, the
// lower one prestressed 1500 kN: the pile is drawn back into the slope there, so the spring
// gives the prestress less what it is pressed back, 1500 − 15 u (15 MN/m = 15 kN/mm).
TEST(PileOnElasticSupports, AStagedEmbankmentsAnchorCarriesItsSupportReaction) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nLuJi = 1;
  m->m_nGongKuangNum = 2;
  m->m_nMaoGanNum = 2;
  m->m_MaoGan[0].m_fShuJianJu = 1, m->m_MaoGan[1].m_fShuJianJu = 6;
  m->m_MaoGan[1].m_fYuJiaLi = 1500;
  m->m_fPoXianY0 = m->m_fKaiWaShenDu = m->m_Zhuang.m_fL1;
  auto c = std::make_unique<PileSteps>();
  c->m_pData = m.get();
  RecordedPileBook book;
  c->m_pRtf = &book;
  c->m_nCaseNum = c->Get_GongKuang(m.get(), nullptr, c->m_strCase);
  c->m_nGongKuang = 0;
  ASSERT_EQ(c->JiSuan_OneZuhe(0, 0), 1);
  ASSERT_EQ(c->m_Hpz.one_step, 1);
  const HPZ_NODE& lower = NodeAt(c->m_Hpz, 7);
  ASSERT_NEAR(lower.depth, 7, 1e-3);
  ASSERT_GT(lower.disp[0], 0.1f);  // pressed back into the slope
  const float T = std::max(0.0f, 1500 - 15 * lower.disp[0]);
  EXPECT_NEAR(NumberAfter(book.text, "第2道锚索水平拉力 = "), T, 0.01f + 1e-3f * T);
  EXPECT_NEAR(m->m_MaoGan[1].m_fNeiLi[0], T, 0.01f + 1e-3f * T);
  EXPECT_EQ(book.text.find("注意：第"), std::string::npos);
}

// A Coulomb case draws its steps, their loads and their envelope; nothing else: no figure of
// the earth pressure left of the first step.
TEST(PileOnElasticSupports, ACoulombCaseDrawsOnlyItsSteps) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_fPoXianY0 = m->m_fKaiWaShenDu = m->m_Zhuang.m_fL1;
  auto c = std::make_unique<PileSteps>();
  c->m_pData = m.get();
  c->m_nGongKuang = 1;
  c->m_HuaPo.m_pData = m.get();
  c->m_TYL.m_pData = m.get();
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->New_MemDxf();
  c->m_pCanvas = canvas.get();
  ASSERT_EQ(c->NeiLi_JiSuan(m.get()), 1);
  c->m_pCanvas = nullptr;
  const CFRect r = canvas->GetFRect();
  EXPECT_GT(r.left, -2000.0f);
  EXPECT_LT(r.right, (c->m_Hpz.step_num + 1) * 22000.0f);
}

// The soil-reaction figure starts the reaction from 0 at the excavation level, where the first
// spring of the step sits: the Winkler item is dug to its fixing point, 10 m down a 40 m pile,
// and the reactions there are drawn on the figure's zero line (the range is symmetric: the
// middle of its 5000 units).
TEST(PileOnElasticSupports, TheReactionFigureStartsFromZeroAtTheExcavationLevel) {
  auto m = WinklerItem(300);
  auto c = std::make_unique<PileSteps>();
  c->m_pData = m.get();
  c->m_nGongKuang = 0;
  c->m_HuaPo.m_pData = m.get();
  c->m_TYL.m_pData = m.get();
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->New_MemDxf();
  c->m_pCanvas = canvas.get();
  ASSERT_EQ(c->NeiLi_JiSuan(m.get()), 1);
  c->m_pCanvas = nullptr;
  const HPZ_ZM& h = c->m_Hpz;
  ASSERT_NEAR(h.dig_depth, 10, 1e-4);
  const HPZ_NODE& level = NodeAt(h, 10);
  ASSERT_NEAR(level.depth, 10, 1e-4);
  ASSERT_GT(std::fabs(level.react[0]) + std::fabs(level.react_below[0]), 1.0f);
  const float toe = h.node[h.node_num - 1].depth;
  const float y = -8000 + (toe - 10) / toe * 3000, zero = 20000 + 2500;
  int found = 0;
  for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE || e->m_nColor == 1) continue;
    const auto* p = static_cast<const DxfPolyline*>(e);
    if (p->m_aVertex.size() < 3) continue;
    for (const DxfVertex& v : p->m_aVertex)
      if (v.x > 20000 && v.x < 25000 && std::fabs(v.y - y) < 0.5f) {
        ++found;
        EXPECT_NEAR(v.x, zero, 0.5f);
      }
  }
  EXPECT_GE(found, 2);
}

}  // namespace

namespace {

// The step figures draw nothing and say so without a canvas; with one they draw.
TEST(PileOnElasticSupports, StepFiguresNeedACanvas) {
  auto m = WinklerItem(300);
  auto c = RunThrustCase(m.get());
  const float z[2] = {0, 1}, v[2] = {1, 2};
  EXPECT_EQ(c->Draw_TuYaLi_Tu(0, &c->m_HuaPo.m_ResZhuangHou, &c->m_HuaPo.m_ResZhuangQian), 0);
  EXPECT_EQ(c->Draw_NeiLi(m.get(), 0, 0, "内力计算结果"), 0);
  EXPECT_EQ(PileSteps::Draw_NeiLi_QuXian2(nullptr, 0, 0, 2, z, v, v, v, v, "t"), 0);
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->New_MemDxf();
  c->m_pCanvas = canvas.get();
  EXPECT_EQ(c->Draw_TuYaLi_Tu(0, &c->m_HuaPo.m_ResZhuangHou, &c->m_HuaPo.m_ResZhuangQian), 1);
  EXPECT_EQ(c->Draw_NeiLi(m.get(), 0, 0, "内力计算结果"), 1);
  EXPECT_EQ(PileSteps::Draw_NeiLi_QuXian2(canvas.get(), 0, 0, 2, z, v, v, v, v, "t"), 1);
  c->m_pCanvas = nullptr;
  EXPECT_NE(canvas->m_pHead, nullptr);
}

}  // namespace
