// Outlines, areas and centroids of the wall types, checked against shapes
// worked out by hand from the default dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "murus/prefab.h"
#include "murus/walls.h"

namespace {
constexpr float kTol = 2e-3f;

struct Shape {
  int n;
  float area, xc, yc;
};

Shape Measure(CDTQ_Wall& w) {
  Shape s{};
  float x[40], y[40];
  s.n = w.GetQiangJiaoDian(x, y);
  w.GetQiangJiHeCanShu(s.area, s.xc, s.yc);
  return s;
}
}  // namespace

TEST(GravityFamilyGeometry, DefaultGravityWallHeelToeAreaCentroid) {
  CDTQ_ZhongLi w;
  const Shape s = Measure(w);
  EXPECT_EQ(s.n, 9);
  EXPECT_NEAR(w.m_fZhongX, 2.1219f, kTol);
  EXPECT_NEAR(w.m_fZhongY, -7.3094f, kTol);
  EXPECT_NEAR(w.m_fZhiX, -1.925f, kTol);
  EXPECT_NEAR(w.m_fZhiY, -6.5f, kTol);
  EXPECT_NEAR(s.area, 15.518f, kTol);
  EXPECT_NEAR(s.xc, 0.2608f, kTol);
  EXPECT_NEAR(s.yc, -4.2992f, kTol);
}

TEST(GravityFamilyGeometry, BalanceWeightShelfEdgeAndHeel) {
  CDTQ_HengZhong w;
  float x[40], y[40];
  EXPECT_EQ(w.GetQiangJiaoDian(x, y), 11);
  EXPECT_NEAR(x[3], 2.84f, kTol);
  EXPECT_NEAR(y[3], -3.4f, kTol);
  EXPECT_NEAR(w.m_fZhongX, 1.4715f, kTol);
  EXPECT_NEAR(w.m_fZhongY, -10.2423f, kTol);
  float A, xc, yc;
  w.GetQiangJiHeCanShu(A, xc, yc);
  EXPECT_NEAR(A, 25.299f, 5e-3f);
}

TEST(GravityFamilyGeometry, SemiGravityOutlineAndArea) {
  CDTQ_BanZhongLi w;
  float x[40], y[40];
  ASSERT_EQ(w.GetQiangJiaoDian(x, y), 6);
  const float ex[6] = {0, 0.66f, 1.96f, -2.775f, -2.775f, -1.475f};
  const float ey[6] = {0, 0, -6.5f, -6.5f, -6.1f, -5.9f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(x[i], ex[i], kTol) << i;
    EXPECT_NEAR(y[i], ey[i], kTol) << i;
  }
  float A, xc, yc;
  w.GetQiangJiHeCanShu(A, xc, yc);
  EXPECT_NEAR(A, 14.401f, kTol);
}

TEST(GravityFamilyGeometry, PrestressedAnchorAndReliefShelf) {
  CDTQ_YuYingLi y;
  float x[40], yy[40];
  EXPECT_EQ(y.GetQiangJiaoDian(x, yy), 4);
  EXPECT_NEAR(y.m_fZhongX, 2.109f, kTol);
  EXPECT_NEAR(y.m_fZhongY, -7.247f, kTol);

  CDTQ_XieHeBan r;
  EXPECT_EQ(r.GetQiangJiaoDian(x, yy), 13);
  float A, xc, yc, As, xs, ys;
  r.GetQiangJiHeCanShu(A, xc, yc, As, xs, ys);
  EXPECT_NEAR(As, 2.1f, kTol);
  EXPECT_NEAR(A, 24.45f, 0.01f);
}

TEST(GravityFamilyGeometry, ShearKeyAddsItsRectangleAndALevelBase) {
  CDTQ_ZhongLi w;
  w.m_bTaiJie = 0;
  const Shape plain = Measure(w);
  w.m_bTuSun = 1;
  w.m_fTuSun_BT1 = 0.5f, w.m_fTuSun_BT = 0.4f, w.m_fTuSun_HT = 0.5f;
  const Shape keyed = Measure(w);
  EXPECT_FLOAT_EQ(w.m_fJiDiPoLv, 0.0f);  // a keyed base is level
  // Level base: body trapezoid plus the 0.2 m2 key.
  const float H = 6.5f, bottom = 0.66f + H * 0.25f + H * 0.2f;
  EXPECT_NEAR(keyed.area, (0.66f + bottom) / 2 * H + 0.2f, kTol);
  EXPECT_LT(keyed.area, plain.area);
}

TEST(GravityFamilyGeometry, StepCountsAndSteppedFoundationDropsKeyAndSlope) {
  CDTQ_ZhongLi w;
  w.m_fB1 = 0, w.m_fH1 = 0, w.m_fB2 = 0.5f, w.m_fH2 = 0.5f;
  EXPECT_EQ(w.Get_TaiJieNum(), 1);
  w.m_fB1 = 0.3f, w.m_fH1 = 0.5f;
  EXPECT_EQ(w.Get_TaiJieNum(), 2);
  w.m_bTaiJie = 0;
  EXPECT_EQ(w.Get_TaiJieNum(), 0);
  CDTQ_ZhongLi f;
  f.m_nJiChuLeiXing = 2;
  f.m_bTuSun = 1;
  float x[40], y[40];
  f.GetQiangJiaoDian(x, y);
  EXPECT_EQ(f.m_bTuSun, 0);
  EXPECT_FLOAT_EQ(f.m_fJiDiPoLv, 0.0f);
}

TEST(ConcreteWallGeometry, CantileverOutlineAreaSections) {
  CDTQ_XuanBi w;
  float x[40], y[40];
  ASSERT_EQ(w.GetQiangJiaoDian(x, y), 10);
  const float ex[10] = {0, 0.4f, 2.0f, 2.0f, 4.5f, 4.5f, -2.3f, -2.3f, -0.8f, -0.8f};
  const float ey[10] = {0, 0, -8.0f, -8.0f, -8.0f, -8.5f, -8.5f, -8.1f, -8.0f, -8.0f};
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(x[i], ex[i], kTol) << i;
    EXPECT_NEAR(y[i], ey[i], kTol) << i;
  }
  float A, xc, yc;
  w.GetQiangJiHeCanShu(A, xc, yc);
  EXPECT_NEAR(A, 16.125f, kTol);
  EXPECT_NEAR(xc, 0.5975f, kTol);
  EXPECT_NEAR(yc, -5.6712f, kTol);
  float d[4];
  EXPECT_EQ(w.GetSection(d), 4);
  EXPECT_NEAR(d[0], 2, kTol);
  EXPECT_NEAR(d[3], 8, kTol);
  EXPECT_EQ(w.Check_XieTiaoXing(), 1);
}

TEST(ConcreteWallGeometry, CantileverHaunchesAndRisingBase) {
  CDTQ_XuanBi w;
  w.m_nJiaYe = 3;
  w.m_fYB1 = w.m_fYH1 = 0.3f;
  w.m_fYB2 = w.m_fYH2 = 0.4f;
  float x[40], y[40];
  w.GetQiangJiaoDian(x, y);
  EXPECT_NEAR(x[4], 4.82f, kTol);
  EXPECT_NEAR(x[7], -2.57f, kTol);
  CDTQ_XuanBi r;
  r.m_fJiDiPoLv = -0.1f;
  ClearMessageLog();
  EXPECT_EQ(r.Check_XieTiaoXing(), 0);
  EXPECT_EQ(MessageLog().size(), 2u);
}

TEST(ConcreteWallGeometry, CounterfortOutlineRibAndTSection) {
  CDTQ_FuBi w;
  float x[40], y[40];
  ASSERT_EQ(w.GetQiangJiaoDian(x, y), 8);
  float A, xc, yc;
  w.GetQiangJiHeCanShu(A, xc, yc);
  EXPECT_NEAR(A, 5.325f, kTol);
  EXPECT_NEAR(w.Get_Sita_GangJin(0), 0.3029f, 1e-3f);
  float h, bf;
  w.Get_H_T(8, h, bf);
  EXPECT_NEAR(h, 2.9f, kTol);
  EXPECT_NEAR(bf, 5.0f, kTol);
  w.Get_H_T(4, h, bf);
  EXPECT_NEAR(h, 1.65f, kTol);
  EXPECT_NEAR(bf, 2.7f, kTol);
}

TEST(ReinforcedEarthGeometry, BlockLayersAndLengths) {
  CDTQ_JiaJinTu w;
  float x[40], y[40];
  ASSERT_EQ(w.GetQiangJiaoDian(x, y), 6);
  EXPECT_NEAR(w.m_fFenDuanGao[1], 2.2f, kTol);
  float A, xc, yc;
  w.GetQiangJiHeCanShu(A, xc, yc);
  EXPECT_NEAR(A, 44.8f, kTol);
  EXPECT_EQ(w.GetJinDaiNum(), 20);
  float d, len, wd;
  ASSERT_EQ(w.GetJinDaiCanShu(14, d, len, wd), 1);  // depth 6.0, on the segment boundary
  EXPECT_NEAR(d, 6.0f, kTol);
  EXPECT_FLOAT_EQ(len, 4.0f);
  w.GetJinDaiCanShu(13, d, len, wd);
  EXPECT_FLOAT_EQ(len, 6.0f);
  EXPECT_EQ(w.GetJinDaiCanShu(20, d, len, wd), 0);
  w.m_fJianJu_ShuZhi = 0.01f;
  EXPECT_EQ(w.GetJinDaiNum(), 100);
  EXPECT_FLOAT_EQ(w.m_fJianJu_ShuZhi, 0.03f);
}

TEST(ReinforcedEarthGeometry, UnequalLayersAreCheckedWithEveryMessage) {
  CDTQ_JiaJinTu w;
  w.m_bJianJuBuDeng = 1;
  w.m_nJinDaiNum = 3;
  w.m_fJinDaiJuDing[0] = 1.0f, w.m_fJinDaiJuDing[1] = 1.02f, w.m_fJinDaiJuDing[2] = 40;
  ClearMessageLog();
  EXPECT_EQ(w.IsValidate(), 0);
  ASSERT_EQ(MessageLog().size(), 3u);
  EXPECT_NE(std::string(MessageLog()[2].text.GetString()).find("有筋带超出了墙身范围"), std::string::npos);
}

TEST(ColumnWallGeometry, AnchoredPilePlateOutlines) {
  CDTQ_MaoGan a;
  float x[40], y[40];
  ASSERT_EQ(a.GetQiangJiaoDian(x, y), 4);
  EXPECT_NEAR(x[2], 0.45f, kTol);
  EXPECT_NEAR(y[2], -8.5f, kTol);
  a.m_fBeiPo = 0.1f;
  a.GetQiangJiaoDian(x, y);
  EXPECT_NEAR(x[3], -0.85f, kTol);
  a.m_fMaoGanJuDing[2] = 8.5f;
  EXPECT_EQ(a.IsDataValid(), 0);
  a.m_fMaoGanJuDing[2] = 8.49f;
  EXPECT_EQ(a.IsDataValid(), 1);
  CDTQ_ZhuangBan p;
  p.GetQiangJiaoDian(x, y);
  EXPECT_NEAR(p.m_fZhongY, -10, kTol);
  EXPECT_NEAR(p.m_fZhiY, -10, kTol);
}

TEST(PrefabGeometry, CantileverOutlineSectionsPanelAndSlab) {
  CDTQ_XuanBi_ZP w;
  float x[40], y[40];
  ASSERT_EQ(w.GetQiangJiaoDian(x, y), 13);
  EXPECT_NEAR(x[4], 2.4f, kTol);
  EXPECT_NEAR(y[4], -6, kTol);
  EXPECT_NEAR(x[9], -0.5f, kTol);
  float A, xc, yc;
  w.GetQiangJiHeCanShu(A, xc, yc);
  EXPECT_NEAR(A, 4.9f, kTol);
  EXPECT_NEAR(xc, 0.6439f, kTol);
  EXPECT_NEAR(yc, -4.2755f, kTol);
  float d[4];
  w.GetSection(d);
  EXPECT_NEAR(d[0], 1.25f, kTol);
  EXPECT_NEAR(d[3], 5.0f, kTol);
  float g, gx, gy;
  w.Get_MianBan_G(g, gx, gy);
  EXPECT_NEAR(g, 51.5f, kTol);
  EXPECT_NEAR(w.Get_H_QangZhi(), 0.85f, kTol);
  EXPECT_NEAR(w.Get_H_QangZhong(), 0.85f, kTol);
  EXPECT_FLOAT_EQ(w.Get_QiangTi_Gama(1), 15.0f);
}

TEST(PrefabGeometry, EachTypeCarriesItsNumberNameAndTag) {
  CDTQ_XuanBi_ZP xb;
  CDTQ_FuBi_ZP fb;
  const struct {
    const CDTQ_XuanBi_ZP& w;
    int type;
    const char *name, *tag;
  } rows[] = {{xb, 20, "装配式悬臂挡墙", "zpxb"}, {fb, 21, "装配式扶壁挡墙", "zpfb"}};
  for (const auto& r : rows) {
    EXPECT_EQ(r.w.m_nType, r.type);
    EXPECT_STREQ(r.w.m_strTypeName.GetString(), r.name);
    EXPECT_STREQ(r.w.m_strTypeTag.GetString(), r.tag);
  }
  std::unique_ptr<CDTQ_Wall> copy(fb.NewCopy());  // a working copy keeps them
  EXPECT_STREQ(static_cast<CDTQ_FuBi_ZP&>(*copy).m_strTypeTag.GetString(), "zpfb");
}

TEST(PrefabGeometry, CounterfortRibAboveTheFoundation) {
  CDTQ_FuBi_ZP w;
  float x[8], y[8];
  w.GetLeiBanJiaoDian2(x, y);
  const float ex[5] = {0.4f, 0.9f, 1.9f, 1.9f, 0.4f}, ey[5] = {-1, -1, -4.85f, -5, -5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(x[i], ex[i], kTol) << i;
    EXPECT_NEAR(y[i], ey[i], kTol) << i;
  }
}

TEST(FoundationGeometry, SlabAndSteps) {
  CDTQJc_HNTDiBan slab;
  float A, xc, yc;
  slab.GetJiHeCanShu(2, A, xc, yc, 0);
  EXPECT_NEAR(A, 1.62f, kTol);
  CDTQJc_TaiJie steps;
  float x[20], y[20];
  EXPECT_EQ(steps.GetJiaoDian(3, x, y), 9);
  EXPECT_NEAR(steps.m_fB[2], 1.74f, kTol);
  EXPECT_NEAR(x[8], -0.2f, kTol);
  float ax, ay;
  steps.m_fMaoGanJuJiDing[0] = 1.6f;
  EXPECT_EQ(steps.GetMaoGanXY(3, 0, ax, ay), 2);
  steps.m_fMaoGanJuJiDing[1] = 9;
  EXPECT_EQ(steps.GetMaoGanXY(3, 1, ax, ay), 0);
}

TEST(FoundationGeometry, InclinedSlabReplacedFillAndAnchorBlock) {
  // A slab under a base inclined 1:10 keeps its depths square to the base: the bottom runs
  // parallel to the base, hr below it, and the end face is he long and square to it.
  CDTQJc_HNTDiBan slab;
  const float L = 2, n = 0.1f, w = slab.m_fXuanTiaoChang, hr = slab.m_fGenBuGao, he = slab.m_fDuanTouGao;
  float x[20], y[20];
  ASSERT_EQ(slab.GetJiaoDian(L, x, y, n), 5);
  EXPECT_NEAR(y[1], -n * L, kTol);
  EXPECT_NEAR((y[3] - y[2]) / (x[3] - x[2]), -n, kTol);
  EXPECT_NEAR(std::hypot(x[2] - x[1], y[2] - y[1]), hr, kTol);
  EXPECT_NEAR(std::hypot(x[4] - x[3], y[4] - y[3]), he, kTol);
  EXPECT_NEAR(std::hypot(x[3] - x[2], y[3] - y[2]), (L + w * std::cos(std::atan(n))) / std::cos(std::atan(n)), kTol);
  // From the base corners the same outline is shifted to the toe corner.
  float sx[20], sy[20];
  ASSERT_EQ(slab.GetJiaoDian(1, -3, 1 + L, -3 - n * L, sx, sy), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(sx[i], x[i] + 1, kTol) << i;
    EXPECT_NEAR(sy[i], y[i] - 3, kTol) << i;
  }

  // Replaced fill under a level base, spread at 45 degrees: widened by H on both sides at the bottom.
  CDTQJc_HuanTianTu fill;
  fill.m_fFai = 45;
  ASSERT_EQ(fill.GetJiaoDian(0, -4, 3, -4, x, y), 6);
  const float C = fill.m_fC, H = fill.m_fH;
  const float ex[6] = {-C, 0, 3, 3 + C, 3 + C + H, -C - H}, ey[6] = {-4, -4, -4, -4, -4 - H, -4 - H};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(x[i], ex[i], kTol) << i;
    EXPECT_NEAR(y[i], ey[i], kTol) << i;
  }

  // The anchor-pile block: the base length plus the toe margin, the block height deep.
  CDTQJc_MaoZhuang block;
  float A, xc, yc;
  block.GetJiHeCanShu(2, A, xc, yc);
  EXPECT_NEAR(A, (2 + block.m_fJinBian) * block.m_fGao, kTol);
  EXPECT_NEAR(xc, (2 - block.m_fJinBian) / 2, kTol);
  EXPECT_NEAR(yc, -block.m_fGao / 2, kTol);
}

TEST(PanelLifting, SelfWeightOnTwoLiftingPoints) {
  CDTQ_XuanBi_ZP w;
  const float g = 5.15f, q = 25 * 0.4f;
  float Mp, Mn, Qp, Qn;
  ASSERT_EQ(w.Cal_XuanTiaoBan(nullptr, 0, g, 0, 0, 0, Mp, Mn, Qp, Qn), 1);
  // Overhanging beam: 1.25 over each lifting point, qL(a/2 - L/8) at mid-span.
  EXPECT_NEAR(w.m_fDZ_M[0], 1.25f, 1e-3f);
  EXPECT_NEAR(w.m_fDZ_M[5], -(q * g * (0.5f / 2 - g / 8)), 2e-2f);
  EXPECT_NEAR(Qp, 25.75f - q * 0.5f, 1e-3f);
  EXPECT_NEAR(Qn, 25.75f - q * 0.5f, 1e-3f);
  w.m_fA2 = g / 2;
  EXPECT_EQ(w.Cal_XuanTiaoBan(nullptr, 0, g, 0, 0, 0, Mp, Mn, Qp, Qn), 0);
  EXPECT_FLOAT_EQ(Mp, 0);
}

TEST(PanelLifting, RibLoadLeavesTheFreeEndUnloaded) {
  CDTQ_FuBi_ZP w;
  float Mp, Mn, Qp, Qn;
  const float a = 25 * w.m_fT1 / w.m_fBx;
  ASSERT_EQ(w.Cal_XuanTiaoBan(nullptr, a, w.m_fHs - w.m_fHs2, w.m_fBd, w.m_fBz, w.m_fHz, Mp, Mn, Qp, Qn), 1);
  EXPECT_GT(Mn, 0);
  CDTQ_XuanBi_ZP l;
  ASSERT_EQ(l.Cal_XuanTiaoBan(nullptr, 0, 0, 0, Mp, Mn, Qp, Qn), 1);
  EXPECT_NEAR(Qp, 25 * 0.4f * 0.5f, 1e-3f);
}

#include "murus/slipcal.h"

TEST(StabilityGeometry, GroundLinesOfThePrestressedAnchorAndEmbeddedWalls) {
  CDTQ_YuYingLi y;
  float x[200], yy[200];
  const int n = y.Get_PoXian_ZTWD(x, yy);
  ASSERT_EQ(n, 7);
  const float ex[7] = {-1000, -1.625f, 0, 0.66f, 3.66f, 1008.66f, 2008.66f};
  const float ey[7] = {-6.5f, -6.5f, 0, 0, 2, 2, 2};
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(x[i], ex[i], 2e-3f) << i;
    EXPECT_NEAR(yy[i], ey[i], 2e-3f) << i;
  }
  CDTQ_XuanBi c;
  c.m_bMaiShen = 1;
  c.Get_PoXian_ZTWD(x, yy);
  EXPECT_NEAR(x[0], -1000, 1e-3f);
  EXPECT_NEAR(yy[0], -7.0f, 1e-4f);
  EXPECT_NEAR(x[1], -0.7f, 1e-4f);
  EXPECT_NEAR(yy[1], -7.0f, 1e-4f);
  EXPECT_NEAR(x[2], 0, 1e-5f);
  CDTQ_FuBi f;
  f.m_bMaiShen = 1;
  f.Get_PoXian_ZTWD(x, yy);
  EXPECT_NEAR(x[1], 0, 1e-5f);
  EXPECT_NEAR(yy[1], -7.0f, 1e-4f);
  EXPECT_NEAR(yy[2], 0, 1e-5f);
  CDTQ_ZhongLi g;
  g.m_fPoQiShiJuLi = 0.3f;
  g.Get_PoXian_ZTWD(x, yy);
  EXPECT_NEAR(x[5], 0.36f, 1e-5f);  // after the toe, its step and (0, 0)
  g.m_fPoQiShiJuLi = 0.7f;
  g.Get_PoXian_ZTWD(x, yy);
  EXPECT_NEAR(x[5], 0.001f, 1e-6f);
}

TEST(StabilityGeometry, SoilColumnThroughTheWallAndInFront) {
  CDTQ_ZhongLi g;
  CSlipcalTuCeng diji, col[20];
  int nd = 0, nc = 0;
  g.Form_TuZhu_ZTWD(0.3f, nd, &diji, nc, col);
  EXPECT_EQ(nd, 1);
  EXPECT_FLOAT_EQ(diji.m_fHou, 1000);
  EXPECT_FLOAT_EQ(diji.m_fGama_Bao, 20);
  ASSERT_EQ(nc, 1);
  EXPECT_EQ(col[0].m_nLeiXing, 1);
  EXPECT_FLOAT_EQ(col[0].m_fGama, 23);
  EXPECT_NEAR(col[0].m_fHou, 6.5f + 0.3f * 0.2f + 1.925f * 0.2f, 0.01f);
  g.Form_TuZhu_ZTWD(-5, nd, &diji, nc, col);
  EXPECT_EQ(nc, 0);
}

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"

namespace {
std::vector<std::string> Texts(CBase_SGT& c) {
  std::vector<std::string> out;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.push_back(static_cast<DxfText*>(e)->m_strText.GetString());
  return out;
}
bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
}  // namespace

TEST(PrefabDrawings, SketchHasThePlanOnlyBelowScale1001AndRestoresThePen) {
  CDTQ_FuBi_ZP w;
  w.m_fT1 = 0.45f;  // the rib thickness stands only in the plan
  CBase_SGT withPlan, without;
  withPlan.SetCurColor(5);
  ASSERT_EQ(w.Draw_JianTu(&withPlan, 0, 0, 1000), 1);
  w.Draw_JianTu(&without, 0, 0, 1001);
  EXPECT_GT(withPlan.GetEntityCount(), without.GetEntityCount());
  EXPECT_EQ(withPlan.m_nCurColor, 5);
  EXPECT_EQ(withPlan.GetEnvDepth(), 0);
  const auto t = Texts(withPlan);
  EXPECT_TRUE(Has(t, "r = 19.00"));
  EXPECT_TRUE(Has(t, "2.00")) << "the plan's length Bx";
  EXPECT_TRUE(Has(t, "10.00kN"));
  EXPECT_TRUE(Has(t, "0.45"));
  EXPECT_FALSE(Has(Texts(without), "0.45"));
}

TEST(PrefabDrawings, ColumnsOfTheCalculatedCombinationOnly) {
  CDTQ_XuanBi_ZP w;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  w.m_PoXian[0].m_TuZhu[0].m_fH0 = 0.8f;
  CBase_SGT all, caseV, caseIV;
  w.Draw_TuZhu(&all, 0.4f, 0, 1000);
  w.m_nCurZuHe = 2;
  w.Draw_TuZhu_Out(&caseV, 0.4f, 0, 1000);
  w.m_nCurZuHe = 1;
  w.Draw_TuZhu_Out(&caseIV, 0.4f, 0, 1000);
  EXPECT_EQ(caseV.GetEntityCount(), 1);      // the segment only
  EXPECT_EQ(caseIV.GetEntityCount(), 4);     // the segment and one column
  EXPECT_EQ(all.GetEntityCount(), 7);        // and the crowd column
  // The crowd column drawn is the crowd load as soil, and the segment keeps it.
  EXPECT_NEAR(w.m_PoXian[0].m_RenQun.m_fH0, w.m_PoXian[0].m_fRenQunQ / w.m_fTianTu_Gama, 1e-6f);
  EXPECT_NEAR(w.m_PoXian[0].m_RenQun.m_fB0, w.m_PoXian[0].m_fDx - w.m_PoXian[0].m_RenQun.m_fJuLi, 1e-6f);
}

TEST(PrefabDrawings, ImpactLoadsDrawnLowestFirstByPairwiseExchange) {
  // Magnitudes name the loads; the order of their texts is the order they are drawn in.
  struct Case {
    std::vector<float> h, p;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {{0.7f, 0.4f}, {7, 4}, {"4.00kN", "7.00kN"}},
      // Two loads at one height: the exchange that brings the lowest forward moves the first past the second.
      {{0.7f, 0.7f, 0.5f}, {1, 2, 3}, {"3.00kN", "2.00kN", "1.00kN"}},
      {{0.5f, 0.5f, 0.9f}, {1, 2, 3}, {"1.00kN", "2.00kN", "3.00kN"}},
      // Heights 84 float steps apart above 1 m: their difference exceeds 0.00001, so they are exchanged.
      {{1.00001001f, 1.0f}, {1, 2}, {"2.00kN", "1.00kN"}},
      {{}, {}, {}},
  };
  for (const Case& k : cases) {
    CDTQ_XuanBi_ZP w;
    w.m_nChongJiNum = static_cast<int>(k.h.size());
    for (size_t i = 0; i < k.h.size(); ++i) w.m_fChongJiH[i] = k.h[i], w.m_fChongJiP[i] = k.p[i];
    CBase_SGT c;
    ASSERT_EQ(w.Draw_FangZhuangLanGan(&c, 0, 0, 1000), 1);
    std::vector<std::string> kn;
    for (const std::string& t : Texts(c))
      if (t.size() > 2 && t.compare(t.size() - 2, 2, "kN") == 0) kn.push_back(t);
    EXPECT_EQ(kn, k.drawn);
    if (k.h.empty()) {
      EXPECT_EQ(c.GetEntityCount(), 1);  // the barrier only
    }
  }
}

TEST(PrefabDrawings, LiftingDiagramsOnlyWhenThePanelCanBeLifted) {
  CDTQ_FuBi_ZP w;
  CBase_SGT c;
  float Mp, Mn, Qp, Qn;
  ASSERT_EQ(w.Cal_XuanTiaoBan(&c, 1, w.m_fHs - w.m_fHs2, w.m_fBd, w.m_fBz, w.m_fHz, Mp, Mn, Qp, Qn), 1);
  const auto t = Texts(c);
  EXPECT_TRUE(Has(t, "沿墙高方向"));
  EXPECT_TRUE(Has(t, "弯矩图"));
  EXPECT_TRUE(Has(t, "剪力图"));
  EXPECT_EQ(c.GetEnvDepth(), 0);
  CBase_SGT none;
  w.m_fA2 = 5;
  EXPECT_EQ(w.Cal_XuanTiaoBan(&none, 0, 0, 0, 0, 0, Mp, Mn, Qp, Qn), 0);
  EXPECT_EQ(none.GetEntityCount(), 0);
}

// The titles are Chinese: in the default style (no big font) a CAD program
// shows them as question marks.
TEST(PrefabDrawings, LiftingTitlesAreInTheChineseTextStyle) {
  CDTQ_FuBi_ZP w;
  CBase_SGT c;
  float Mp, Mn, Qp, Qn;
  ASSERT_EQ(w.Cal_XuanTiaoBan(&c, 1, w.m_fHs - w.m_fHs2, w.m_fBd, w.m_fBz, w.m_fHz, Mp, Mn, Qp, Qn), 1);
  ASSERT_EQ(w.Cal_XuanTiaoBan(&c, 25, w.m_fT1, w.m_fBz, Mp, Mn, Qp, Qn), 1);
  int titles = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<DxfText*>(e);
    const std::string text = t->m_strText.GetString();
    if (text == "沿墙高方向" || text == "沿面板纵向" || text == "弯矩图" || text == "剪力图") {
      ++titles;
      EXPECT_STREQ(t->m_strStyle.GetString(), "HZ") << text;
    }
  }
  EXPECT_EQ(titles, 6);
  EXPECT_STREQ(c.m_strCurStyle.GetString(), "STANDARD");  // the pen is handed back as it came
}

TEST(PrefabDrawings, LengthFormStandsBelowTheHeightForm) {
  CDTQ_FuBi_ZP w;
  CBase_SGT c;
  float Mp, Mn, Qp, Qn;
  w.Cal_XuanTiaoBan(&c, 1, w.m_fHs - w.m_fHs2, w.m_fBd, w.m_fBz, w.m_fHz, Mp, Mn, Qp, Qn);
  const int heightForm = c.GetEntityCount();
  ASSERT_EQ(w.Cal_XuanTiaoBan(&c, 25, w.m_fT1, w.m_fBz, Mp, Mn, Qp, Qn), 1);
  EXPECT_GT(c.GetEntityCount(), heightForm);
  EXPECT_TRUE(Has(Texts(c), "沿面板纵向"));
  float lowest = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == "沿面板纵向")
      lowest = static_cast<DxfText*>(e)->m_fY;
  EXPECT_LT(lowest, -6600);  // below the frame of the height-form shear diagram
}
