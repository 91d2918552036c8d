// Building-slope wall calculations: the combination set-up, the wall-back
// distribution queries, the soil pressure methods and a gravity wall run
// through its checks to its book and drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "murus/jpdtq.h"
#include "murus/jpdtq_gegou.h"
#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "murus/jpjs_ban.h"
#include "murus/jpjs_gegou.h"
#include "murus/jpjs_paizhuang.h"
#include "murus/jpjs_zhongli.h"
#include "codebook/material.h"
#include "rebarc/WallCheck.h"
#include "drawkit3d/base_sgt.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

using suite_test::TempDir;

struct RecordedBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  bool Has(const std::string& s) const { return text.find(s) != std::string::npos; }
  size_t Count(const std::string& s) const {
    size_t n = 0;
    for (size_t p = text.find(s); p != std::string::npos; p = text.find(s, p + 1)) ++n;
    return n;
  }
};

// A work folder of its own for the books and drawings of a run.
struct WorkRun {
  TempDir dir{"jpjs"};
  RecordedBook book;
  CString held = G_strWorkPath;
  WorkRun() { G_strWorkPath = dir.Folder().c_str(); }
  ~WorkRun() { G_strWorkPath = held; }
  std::vector<std::string> Dxf() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
      if (e.path().extension() == ".DXF") r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
};

// A rectangular gravity wall, B wide and H high, on level dry sand (γ 18, φ 30°, c 0):
// vertical back and face, level base, no steps, no surcharge.
CJPDTQ_ZhongLi Rectangle(float B = 3, float H = 6) {
  CJPDTQ_ZhongLi m;
  m.m_fH = H, m.m_fB = B;
  m.m_fMianN = m.m_fBeiN1 = m.m_fDiN2 = 0;
  m.m_bQiangZhiTaiJie = 0, m.m_fB1 = m.m_fH1 = 0;
  m.m_fQiTi_Gama = 23;
  m.m_nPoXianNum = 1;
  m.m_PoXian[0].m_fDx = 50, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 0;
  m.m_fPoQiShiJuLi = 0;
  m.m_bFenCengTianTu = 0, m.m_nTuCengNum = 1;
  m.m_fTianTu_Gama = 18, m.m_fTianTu_GamaF = 8, m.m_fTianTu_Fai = 30, m.m_fTianTu_C = 0;
  m.m_TuCeng[0].m_fGama = 18, m.m_TuCeng[0].m_fFai = 30, m.m_TuCeng[0].m_fC = 0, m.m_TuCeng[0].m_fHou = 20;
  m.m_TuCeng[0].m_fFaiYouXiao = 30;
  m.m_nTuCengNum_Up = 1;
  m.m_TuCeng_Up[0].m_fGama = 18, m.m_TuCeng_Up[0].m_fFai = 30, m.m_TuCeng_Up[0].m_fC = 0;
  m.m_TuCeng_Up[0].m_fHou = 20;
  m.m_fQiangBei_Delta = 0;
  m.m_nTuYaLiMethod = JP_LANGKEN;
  m.m_nHuanJing = 0;
  m.m_fJiDiMoCa = 0.5f;
  m.m_nZuHeNum = 1;
  m.m_bZTWD = 0;
  return m;
}

// A rock slope behind the rectangle: γr 25, φ 30°, c 0, δ 15°, no structural plane, toe 0.8 m deep.
CJPDTQ_ZhongLi RockWall();

// A calculation prepared for one combination of m, as the driver prepares it.
template <class J, class M>
void Prepare(J& j, M& item, int comb = 0) {
  j.m_pJPDTQ = &item;
  j.m_nTuYaLiFangFa = CJPDTQ_JiSuan_Base::MethodCode(&item);
  j.Set_JSCS();
  j.m_nCurGK = comb;
  j.Set_FenXiangXiShu(&item, comb);
  j.Set_RongXuXiShu(&item, comb);
}

// The wall type's water on copy m, group by group.
template <class J>
int Water(J& j, CJPDTQ_Base* m, CDTQ_JiSuan::ShuiLi& f, CDTQ_JiSuan::ShuiLi& b, CDTQ_JiSuan::ShuiLi& d,
          CDTQ_JiSuan::ShuiLi& t) {
  return j.Get_Force_Shui(m, f[kPx], f[kPy], f[kXp], f[kYp], b[kPx], b[kPy], b[kXp], b[kYp], d[kPx], d[kPy], d[kXp],
                          d[kYp], t[kPx], t[kPy], t[kXp], t[kYp]);
}

// ---------------------------------------------------------------- combination set-up

TEST(BuildingSlopeCombination, RockChoicesMapToTheirPressureMethods) {
  CJPDTQ_ZhongLi m;
  m.m_nBianPoType = JP_YANZHI;
  const int expected[4] = {0, 2, 3, 5};
  for (int c = 0; c < 4; ++c) {
    m.m_nYanShiYaLiMethod = c;
    EXPECT_EQ(CJPDTQ_JiSuan_Base::MethodCode(&m), expected[c]) << c;
  }
  // A value from a damaged file stays inside the table.
  m.m_nYanShiYaLiMethod = 7;
  EXPECT_EQ(CJPDTQ_JiSuan_Base::MethodCode(&m), 5);
  m.m_nBianPoType = JP_TUZHI;
  m.m_nTuYaLiMethod = JP_XZ_LANGKEN;
  EXPECT_EQ(CJPDTQ_JiSuan_Base::MethodCode(&m), 4);
}

TEST(BuildingSlopeCombination, ItemsRouteTheirSwitchesAndFactors) {
  CJPDTQ_ZhongLi m = Rectangle();
  CDTQ_HeZaiZuHe& z = m.m_ZuHe[1];
  for (int k = 0; k < 11; ++k) z.m_fFenXiang[k] = 1.0f + 0.1f * k, z.m_bCanYu[k] = 1;
  z.m_bCanYu[4] = 0, z.m_bCanYu[8] = 0;
  z.m_fZuHeXiShu = 0.9f;
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  j.Set_FenXiangXiShu(&m, 1);
  EXPECT_FLOAT_EQ(j.m_fZuHeXiShu, 0.9f);
  EXPECT_FLOAT_EQ(j.m_fFX_QiangZhong, 1.0f);
  EXPECT_FLOAT_EQ(j.m_fFX_QiangZhong2, 1.0f);
  EXPECT_FLOAT_EQ(j.m_fFX_TianTu, 1.1f);
  EXPECT_FLOAT_EQ(j.m_fFX_TuYaLi, 1.4f);
  EXPECT_EQ(j.m_bZH_TuYaLi, 0);
  EXPECT_FLOAT_EQ(j.m_fFX_ShuiYaLi, 1.7f);
  EXPECT_EQ(j.m_bMianShui, 0);
  EXPECT_FLOAT_EQ(j.m_fXiShu_MianShui, 1.8f);
  EXPECT_FLOAT_EQ(j.m_fXiShu_BeiDong, 2.0f);
  // The seismic item is on in the record, but the site has no earthquake.
  EXPECT_EQ(j.m_bZH_DiZhen, 0);
  m.m_nHuanJing = 2, m.m_nLieDu = 1;
  j.Set_FenXiangXiShu(&m, 1);
  EXPECT_EQ(j.m_bZH_DiZhen, 1);
  EXPECT_EQ(j.m_bDiZhen, 1);
}

TEST(BuildingSlopeCombination, AllowableValuesFollowTheSeismicRecordAndTheMaterial) {
  struct Case {
    int type, caiLiao, seismic, rock;
    float kc, eBase, eSec, ya, jian, bearing, wd;
  };
  const CJP_RongXuData r0, r1 = CJP_RongXuData::Seismic();
  const Case cases[] = {
      {1, 0, 0, 0, r0.m_fK_HuaYi, r0.m_fE_TuZhi, r0.m_fE_QiTi, 1, 1, 1, r0.m_fK_YuanHu},
      {1, 1, 0, 1, r0.m_fK_HuaYi, r0.m_fE_YanZhi, r0.m_fE_SuTong, 1, 1, 1, r0.m_fK_PingMian},
      {1, 1, 1, 0, r1.m_fK_HuaYi, r1.m_fE_TuZhi, r1.m_fE_SuTong, r1.m_fKZ_SuTongYa, r1.m_fKZ_SuTongJian,
       r1.m_fKZ_DiJi, r1.m_fK_YuanHu},
      {1, 0, 1, 0, r1.m_fK_HuaYi, r1.m_fE_TuZhi, r1.m_fE_QiTi, r1.m_fKZ_QiTiYa, r1.m_fKZ_QiTiJian, r1.m_fKZ_DiJi,
       r1.m_fK_YuanHu},
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nCaiLiao = c.caiLiao, m.m_nBianPoType = c.rock ? JP_YANZHI : JP_TUZHI;
    if (c.seismic) m.m_nHuanJing = 2, m.m_nLieDu = 2;
    CJPDTQ_JiSuan_ZL j;
    j.m_pJPDTQ = &m;
    j.Set_FenXiangXiShu(&m, 0);
    j.Set_RongXuXiShu(&m, 0);
    EXPECT_FLOAT_EQ(j.m_fKc, c.kc);
    EXPECT_FLOAT_EQ(j.m_fPianXin_JiDi, c.eBase);
    EXPECT_FLOAT_EQ(j.m_fPianXin_JieMian, c.eSec);
    EXPECT_FLOAT_EQ(j.m_fTiGao_Ya, c.ya);
    EXPECT_FLOAT_EQ(j.m_fTiGao_Jian, c.jian);
    EXPECT_FLOAT_EQ(j.m_fTiGao_PingJun, c.bearing);
    EXPECT_FLOAT_EQ(j.m_fWD_K_Req, c.wd);
    // The report of the combination reads them from the item's record.
    EXPECT_FLOAT_EQ(m.m_ZuHe[0].m_fXiShuA, c.kc);
    EXPECT_FLOAT_EQ(m.m_ZuHe[0].m_fXiShuD, c.eBase);
  }
  // A cantilever wall has no body section: those three values stay as they were.
  CJPDTQ_XuanBi x;
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &x;
  j.m_fPianXin_JieMian = 0.77f, j.m_fTiGao_Ya = 0.66f, j.m_fTiGao_Jian = 0.55f;
  j.Set_RongXuXiShu(&x, 0);
  EXPECT_FLOAT_EQ(j.m_fPianXin_JieMian, 0.77f);
  EXPECT_FLOAT_EQ(j.m_fTiGao_Ya, 0.66f);
  EXPECT_FLOAT_EQ(j.m_fTiGao_Jian, 0.55f);
  // The record's places of the core's other three adjustment factors take the core's values.
  x.m_ZuHe[0].m_fXiShuF[1] = x.m_ZuHe[0].m_fXiShuF[4] = x.m_ZuHe[0].m_fXiShuF[5] = 7;
  j.m_fTiGao_La = 0.8f, j.m_fTiGao_QiangZhong = 0.9f, j.m_fTiGao_QiangZhi = 0.95f;
  j.Set_RongXuXiShu(&x, 0);
  EXPECT_FLOAT_EQ(x.m_ZuHe[0].m_fXiShuF[1], 0.8f);
  EXPECT_FLOAT_EQ(x.m_ZuHe[0].m_fXiShuF[4], 0.9f);
  EXPECT_FLOAT_EQ(x.m_ZuHe[0].m_fXiShuF[5], 0.95f);
}

TEST(BuildingSlopeCombination, WaterDecidesTheSeismicAngleOnlyOnASeismicSubmergedSite) {
  CJPDTQ_JiSuan_Base j;
  EXPECT_EQ(j.IsUpWater(nullptr, 100), 1);
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -2;
  m.m_nLieDu = 2;
  const int env[4] = {0, 1, 2, 3};
  for (int e : env) {
    m.m_nHuanJing = e;
    EXPECT_EQ(j.IsUpWater(&m, 1), 1) << e;
    EXPECT_EQ(j.IsUpWater(&m, 5), e == 3 ? 0 : 1) << e;
  }
}

// ---------------------------------------------------------------- distribution queries

TEST(BuildingSlopeDistribution, ResultantOfAPartOfADiagram) {
  CJPDTQ_JiSuan_Base j;
  const float depth[3] = {0, 5, 10}, up[3] = {0, 30, 40}, down[3] = {0, 30, 0};
  float R, z, p;
  j.Get_TYL_Res(3, depth, up, down, 0, 5, R, z, p);
  EXPECT_NEAR(R, 75, 1e-3);
  EXPECT_NEAR(z, 3.3333, 1e-3);  // the triangle's centroid, 2/3 down
  EXPECT_NEAR(p, 0, 1e-6);
  j.Get_TYL_Res(3, depth, up, down, 2.5f, 7.5f, R, z, p);
  EXPECT_NEAR(p, 15, 1e-4);
  EXPECT_NEAR(R, (15 + 30) / 2.0 * 2.5 + (30 + 35) / 2.0 * 2.5, 1e-3);  // across the point at 5 m
  j.Get_TYL_Res(3, depth, up, down, 7, 3, R, z, p);
  EXPECT_EQ(R, 0);
  // A reversed range keeps the point of its one trapezoid from 7 m (34 kPa) up to 3 m (18 kPa).
  EXPECT_NEAR(p, 34, 1e-4);
  EXPECT_NEAR(z, 7 - 4 * (2 * 18 + 34) / (3 * 52.0), 1e-4);
  // Beyond the ends the range is cut to the diagram.
  j.Get_TYL_Res(3, depth, up, down, -4, 30, R, z, p);
  EXPECT_NEAR(R, 75 + 5 * (30 + 40) / 2.0, 1e-3);
}

TEST(BuildingSlopeDistribution, ARangeOnAJumpTakesTheValueOfItsOwnSide) {
  // Jump at 2 m from 10 kPa above to 20 kPa below.
  const float depth[3] = {0, 2, 4}, up[3] = {0, 10, 30}, down[3] = {0, 20, 0};
  struct Case {
    float from, to, R, z, p;
  } cases[] = {
      {2, 4, 50, 2 + 2 * (2 * 30 + 20) / (3 * 50.0f), 20},
      {0, 2, 10, 2 * 2 / 3.0f, 0},
      {1, 3, 7.5f + 22.5f, 0, 5},
      {0, 4, 60, 0, 0},
      // From the last point on nothing is left below it; its value is the one it ends its segment with.
      {4, 6, 0, 0, 30},
  };
  CJPDTQ_JiSuan_Base j;
  for (const Case& c : cases) {
    float R, z, p;
    j.Get_TYL_Res(3, depth, up, down, c.from, c.to, R, z, p);
    EXPECT_NEAR(R, c.R, 1e-3) << c.from << "-" << c.to;
    EXPECT_NEAR(p, c.p, 1e-4) << c.from << "-" << c.to;
    if (c.z > 0) {
      EXPECT_NEAR(z, c.z, 1e-4) << c.from << "-" << c.to;
    }
  }
}

TEST(BuildingSlopeDistribution, PointValuesAroundAJump) {
  CJPDTQ_JiSuan_Base j;
  j.m_nTYL = 3;
  const float y[3] = {0, -4, -8}, up[3] = {0, 20, 50}, down[3] = {5, 35, 0};
  for (int i = 0; i < 3; ++i) j.m_fTYL_Y[i] = y[i], j.m_fTYL_Shang[i] = up[i], j.m_fTYL_Xia[i] = down[i];
  struct Case {
    float y, p;
  } cases[] = {{-4 + 0.00005f, 20}, {-4 - 0.00005f, 35}, {-2, 12.5f}, {-6, 42.5f}, {-9, 0}, {-8, 50}};
  for (const Case& c : cases) EXPECT_NEAR(j.Get_SigmaZ_TYL(c.y), c.p, 1e-3) << c.y;
  EXPECT_NEAR(j.Get_Sigma_TYL(0, 0, nullptr), 5, 1e-6);
  // The passive diagram has nothing above its first point, however close.
  j.m_nTYL_BD = 3;
  for (int i = 0; i < 3; ++i)
    j.m_fTYL_BD_Y[i] = y[i] - 2, j.m_fTYL_BD_Shang[i] = up[i] + 3, j.m_fTYL_BD_Xia[i] = down[i];
  const Case passive[] = {{-2 + 0.00005f, 0}, {-2, 5}, {-2 - 0.00005f, 5}, {-4, 14}, {-6 + 0.00005f, 23}};
  for (const Case& c : passive) EXPECT_NEAR(j.Get_SigmaZ_TYL_BD(c.y), c.p, 1e-3) << c.y;
}

TEST(BuildingSlopeDistribution, StretchedDiagramKeepsItsResultantAndSplitsItByDirection) {
  CJPDTQ_JiSuan_Base j;
  j.m_nTYL = 2;
  j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = -6;
  j.m_fTYL_Shang[0] = j.m_fTYL_Xia[0] = 0, j.m_fTYL_Shang[1] = 36, j.m_fTYL_Xia[1] = 0;
  j.m_fSita_HeLi = std::atan2(3.0f, 4.0f);
  const float tops[3][2] = {{0, 6}, {1, 4}, {-2, 10}};
  for (const auto& t : tops) {
    EXPECT_NEAR(j.TuYaLi_HeLi(0, t[0], t[1], t[0], t[1], nullptr), 108, 1e-2);
    EXPECT_NEAR(j.TuYaLi_HeLi(1, t[0], t[1], t[0], t[1], nullptr), 108 * 0.8, 1e-2);
    EXPECT_NEAR(j.TuYaLi_HeLi(2, t[0], t[1], t[0], t[1], nullptr), 108 * 0.6, 1e-2);
    // The resultant of a triangle acts a third of the height above its base.
    const float H = t[1] - t[0];
    EXPECT_NEAR(j.TuYaLi_WanJu(0, t[0], t[1], t[0], t[1], t[0], nullptr), 108 * H * 2 / 3, 0.05);
  }
  EXPECT_EQ(j.TuYaLi_HeLi(0, 0, 6, 4, 4, nullptr), 0);
}

TEST(BuildingSlopeDistribution, AMergedRecordSplitsItsDiagramByItsOwnShareOfEx) {
  // A corrected record keeps the mean of its two resultants as Ea (125) beside the means of their
  // components (121.98, 17.1): the horizontal share of the diagram is Ex/Ea, not that of the
  // direction of the components.
  CJPDTQ_ZhongLi m = Rectangle();
  CJPDTQ_JiSuan_Base j;
  j.m_nTuYaLiFangFa = 4, j.m_bZH_TuYaLi = 1;
  j.m_fEa = 125, j.m_fEx = 121.98f, j.m_fEy = 17.1f;
  j.Get_Real_TYL(&m);
  j.m_nTYL = 2;
  j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = -6;
  j.m_fTYL_Shang[0] = j.m_fTYL_Xia[0] = 0, j.m_fTYL_Shang[1] = 36, j.m_fTYL_Xia[1] = 0;
  const float c = 121.98f / 125, s = std::sqrt(1 - c * c);
  EXPECT_NEAR(j.TuYaLi_HeLi(1, 0, 6, 0, 6, nullptr), 108 * c, 1e-2);
  EXPECT_NEAR(j.TuYaLi_HeLi(2, 0, 6, 0, 6, nullptr), 108 * s, 1e-2);
  EXPECT_NEAR(j.Get_Sigma_TYL(1, 6, nullptr), 36 * c, 1e-3);
}

// ---------------------------------------------------------------- soil pressure

struct MethodCase {
  int method;
  float Ea, Zy;
};

TEST(BuildingSlopeSoilPressure, ClosedFormsOfALevelDrySandBehindAVerticalBack) {
  // γ 18, φ 30°, c 0, H 6: Ka 1/3 → 108 kN at H/3; K0 = 1 − sin φ = 0.5 → 162; corrected
  // Rankine the mean, 135.
  const MethodCase cases[] = {{JP_LANGKEN, 108, 2}, {JP_JINGZHI, 162, 2}, {JP_XZ_LANGKEN, 135, 2}};
  for (const MethodCase& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nTuYaLiMethod = c.method;
    m.m_TuCeng[0].m_nK0 = 0;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    EXPECT_NEAR(j.m_fEa, c.Ea, 0.3) << c.method;
    EXPECT_NEAR(j.m_fZy, c.Zy, 0.02) << c.method;
    // The distribution carries the resultant.
    float R, z, p;
    float d[100];
    for (int i = 0; i < j.m_nTYL; ++i) d[i] = -j.m_fTYL_Y[i];
    j.Get_TYL_Res(j.m_nTYL, d, j.m_fTYL_Shang, j.m_fTYL_Xia, 0, 6, R, z, p);
    EXPECT_NEAR(R, c.Ea, 0.5) << c.method;
  }
}

TEST(BuildingSlopeSoilPressure, CoulombFormulaWithWallFriction) {
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_nTuYaLiMethod = JP_KULUN;
  m.m_bKuLunSouSuo = 0;
  m.m_fQiangBei_Delta = 15;
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  CJPDTQ_ZhongLi copy = m;
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
  EXPECT_NEAR(j.m_fEa, 97.66, 0.1);  // Ka 0.30142
  EXPECT_NEAR(j.m_fEx, 94.33, 0.1);
  EXPECT_NEAR(j.m_fEy, 25.28, 0.1);
  EXPECT_EQ(j.m_bDiErPoLieMian, 0);
}

TEST(BuildingSlopeSoilPressure, AdjustmentFactorAndTheCorrectedCoulombDiagram) {
  // Level dry sand, vertical back: Rankine 108 kN. A factor of 1.000005 multiplies without a
  // line; 1.2 multiplies with its lines. Corrected Coulomb on a dry site is a two-point triangle.
  struct Case {
    int method;
    float t;
    bool lines;
  } cases[] = {{JP_LANGKEN, 1.000005f, false}, {JP_LANGKEN, 1.2f, true}, {JP_XZ_KULUN, 1, false}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nTuYaLiMethod = c.method, m.m_fTiaoZhengXiShu = c.t;
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    j.m_pRTF = &book;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    EXPECT_EQ(book.Has("侧向岩土压力调整系数为"), c.lines) << c.t;
    if (c.method == JP_LANGKEN) {
      EXPECT_NEAR(j.m_fEa, 108 * c.t, 0.01) << c.t;
    } else {
      ASSERT_EQ(j.m_nTYL, 2);
      EXPECT_FLOAT_EQ(j.m_fTYL_Y[1], -6);
      EXPECT_NEAR(j.m_fTYL_Shang[1], 2 * j.m_fEa / 6, 1e-3);
      EXPECT_NEAR(j.m_fZy, 2, 1e-4);
    }
  }
}

TEST(BuildingSlopeSoilPressure, AColumnWhoseEmbedmentIsWorkedOutTakesTheFormulaHeightAboveIt) {
  // 8 m above the embedment point, 6 m embedded: the formula method's height is the column's
  // whole length, or only the part above the embedment point when the column method works the
  // embedment out of the ground below (elastic supports).
  struct Case {
    int method;
    float H;
  } cases[] = {{0, 14}, {3, 14}, {4, 8}};
  for (const Case& c : cases) {
    CJPDTQ_PaiZhuang m;
    m.m_LiZhu.m_fH1 = 8, m.m_LiZhu.m_fHd = 6;
    m.m_bQianGuDuan = 0, m.m_LiZhu.m_nMethod = c.method;
    CJPDTQ_JiSuan_Base j;
    float H, g, a, b, f, d, q, cc, dR, s, xh, yh, r1, r2;
    j.Pre_Cal_TuYaLi(&m, -1, H, g, a, b, f, d, q, cc, dR, s, xh, yh, r1, r2);
    EXPECT_NEAR(H, c.H, 1e-4) << c.method;
  }
}

TEST(BuildingSlopeSoilPressure, TriangleOverRectangleActsAtTheHeightOfItsShape) {
  // e = Ea / (H (1 − a/2)) with the upper triangle a quarter of the height on a soil slope and a
  // fifth on a rock slope; Zy/H = [a/2 (1 − 2a/3) + (1 − a)²/2] / (1 − a/2) = 0.440476 and 0.451852.
  struct Case {
    int rock;
    float a, zy;
  } cases[] = {{0, 0.25f, 0.440476f}, {1, 0.2f, 0.451852f}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = c.rock ? RockWall() : Rectangle();
    m.m_nYaLiFenBu = 1;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    if (c.rock) {
      ASSERT_TRUE(j.Cal_YanShiYaLi(0, -1, &copy));
    } else {
      ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    }
    const float Ea = j.m_fEa;
    ASSERT_GT(Ea, 1) << c.rock;
    EXPECT_NEAR(j.m_fZy / 6, c.zy, 1e-4) << c.rock;
    EXPECT_NEAR(j.Get_SigmaZ_TYL(-c.a * 6 - 0.01f), Ea / (6 * (1 - c.a / 2)), 0.1) << c.rock;
    float d[100], R, z, p;
    for (int i = 0; i < j.m_nTYL; ++i) d[i] = -j.m_fTYL_Y[i];
    j.Get_TYL_Res(j.m_nTYL, d, j.m_fTYL_Shang, j.m_fTYL_Xia, 0, 6, R, z, p);
    EXPECT_NEAR(R, Ea, 0.3) << c.rock;
    EXPECT_NEAR(6 - z, j.m_fZy, 1e-3) << c.rock;
  }
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_nYaLiFenBu = 1;
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &m));
  EXPECT_NEAR(j.Get_SigmaZ_TYL(-3), 108 / (6 * 0.875f), 0.05);  // 20.571 kPa
}

TEST(BuildingSlopeSoilPressure, ACombinationWithoutLateralPressureKeepsADefinedDiagram) {
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_ZuHe[0].m_bCanYu[4] = 0;
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &m));
  EXPECT_EQ(j.m_fEa, 0);
  EXPECT_EQ(j.m_fEx, 0);
  EXPECT_NEAR(j.m_fZy, 2, 0.02);
  EXPECT_GT(j.m_nTYL, 1);
  const float h = j.TuYaLi_HeLi(1, 0, 6, 0, 6, nullptr);
  EXPECT_TRUE(std::isfinite(h));
  EXPECT_NEAR(h, 108, 0.5);  // Rankine behind level ground acts horizontally
}

TEST(BuildingSlopeSoilPressure, PassivePressureInFrontOfTheWall) {
  CJPDTQ_ZhongLi m = Rectangle();
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  // Soil 2 m deep in front of the toe: its surface 4 m below the wall top.
  ASSERT_TRUE(j.Cal_TuYaLi_BeiDong(0, 4, 6, &m));
  // Kp = 3: ½·3·18·2² = 108 kN a third of the soil depth above the toe; 3·18·2 = 108 kPa there.
  EXPECT_NEAR(j.m_fEp, 108, 0.5);
  EXPECT_NEAR(j.m_fZy_BD, 2.0f / 3, 0.02);
  EXPECT_NEAR(j.Get_SigmaZ_TYL_BD(-6.0f + 0.001f), 108, 0.5);
  EXPECT_NEAR(j.Get_SigmaZ_TYL_BD(-3.9f), 0, 1e-4);
  EXPECT_EQ(j.Get_SigmaZ_TYL_BD(1), 0);
  // The item's model is not touched.
  EXPECT_EQ(m.m_nPoXianNum, 1);
  EXPECT_FLOAT_EQ(m.m_PoXian[0].m_fDx, 50);
}

// ---------------------------------------------------------------- gravity wall checks

TEST(BuildingSlopeGravityChecks, RectangularWallOnLevelGroundByHand) {
  // B 3, H 6, γ 23 → W 414 at 1.5 m from the toe; Rankine Ex 108 at 2 m, Ey 0.
  CJPDTQ_ZhongLi m = Rectangle();
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  CJPDTQ_ZhongLi copy = m;
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
  copy = m;
  int n = 0;
  j.LiXi_JiSuan(&copy, n, nullptr);
  EXPECT_NEAR(j.m_fQiangShen_W, 414, 0.01);
  EXPECT_NEAR(j.m_fQiangDi_B, 3, 1e-5);
  float N, M, H;
  j.Get_W_and_M(&copy, 0, 0, N, M, H, 0, 1);
  EXPECT_NEAR(N, 414, 0.5);
  EXPECT_NEAR(H, 108, 0.3);
  EXPECT_NEAR(M, 621 - 216, 1.0);
  copy = m;
  j.HuaYi_YanSuan(&copy);
  EXPECT_NEAR(j.m_fHY_T[0], 108, 0.3);
  EXPECT_NEAR(j.m_fHY_R[0], 207, 0.3);
  EXPECT_NEAR(j.m_fHY_K[0], 207 / 108.0, 0.01);
  copy = m;
  j.QingFu_YanSuan(&copy);
  EXPECT_NEAR(j.m_fQF_Mres[0], 621, 0.5);
  EXPECT_NEAR(j.m_fQF_Mov[0], 216, 1.0);
  copy = m;
  j.DiJi_YanSuan(&copy);
  // Zn = 405/414 = 0.978 m, e = 0.522 m > B/6: triangle of 3·Zn with peak 2N/(3 Zn).
  EXPECT_NEAR(j.m_fJD_e[0], 1.5 - 405 / 414.0, 0.005);
  EXPECT_NEAR(j.m_fJD_Toe[0], 2 * 414 / (3 * 405 / 414.0), 1.0);
  EXPECT_NEAR(j.m_fJD_Heel[0], 0, 1e-4);
  EXPECT_NEAR(j.m_fJD_Avg[0], 138, 0.3);
}

TEST(BuildingSlopeGravityChecks, SlidingOfUnusualCombinations) {
  struct Case {
    const char* what;
    float ex;          // horizontal thrust replacing the engine's
    float k;           // stored factor
    const char* line;  // the verdict written
  } cases[] = {
      {"no thrust", 0, 207 / 0.00001f, "\t\001" "02滑移验算满足"},
      {"thrust towards the fill", -50, 100000000, "\t\001" "06滑移力为负值，不计算抗滑移稳定安全系数！"},
      {"thrust too large", 300, 207 / 300.0f, "\t\001" "06滑移验算不满足"},
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    Prepare(j, m);
    j.m_fEx = c.ex, j.m_fEy = 0, j.m_fEa = std::fabs(c.ex), j.m_fZy = 2;
    j.m_pRTF = &book;
    CJPDTQ_ZhongLi copy = m;
    j.HuaYi_YanSuan(&copy);
    EXPECT_NEAR(j.m_fHY_K[0], c.k, c.k * 1e-4) << c.what;
    EXPECT_TRUE(book.Has(c.line)) << c.what << book.text;
  }
}

TEST(BuildingSlopeGravityChecks, AKeyIsDesignedForTheSlidingForceTheCheckFound) {
  // A wall with a key stands on a level base; on a concrete slab whose sides stand in water of
  // different heads, the water on the slab pushes the wall along the base as well. The key the
  // check designs must hold that same sliding force: designed again with the check's whole force
  // as the thrust (no water, no seismic force apart), it comes out the same.
  struct Case {
    float back, face;  // water levels below the wall top
  } cases[] = {{-1, -4}, {-2, -6}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nJiChuLeiXing = 1;
    m.m_fJiDiMoCa = 0.1f, m.m_fDiJi_Fai = 15;
    m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = c.back, m.m_fShuiWei_Wai = c.face;
    m.m_bTuSun = 1, m.m_nTuSunSheJi = 1;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    copy = m;
    j.HuaYi_YanSuan(&copy);
    EXPECT_GT(std::fabs(j.m_ShuiDi[kPx]), 1) << c.back;
    const CTuSunDesign d = j.m_TuSun[0];
    ASSERT_GE(d.m_nState, 2) << c.back;
    float N = 0, M = 0, H = 0;
    j.Get_W_and_M(&copy, 0, 0, N, M, H, 1, 1);
    j.Get_W_and_M_FuJia(&copy, 0, 0, N, M, H, 1, 1);
    j.m_fEx = j.m_fHY_T[0], j.m_fShui_Px = 0, j.m_fDiZhen_Px = 0;
    float BT1, BT, HT;
    ASSERT_GE(j.DesignTuSun(&copy, BT1, BT, HT, nullptr, N, M), 2);
    EXPECT_GT(HT, 0.31f) << c.back;  // above the least key, where the force shows
    EXPECT_NEAR(d.m_fHT, HT, 1e-4f) << c.back;
    EXPECT_NEAR(d.m_fBT1, BT1, 1e-4f) << c.back;
    EXPECT_NEAR(d.m_fBT, BT, 1e-4f) << c.back;
  }
}

TEST(BuildingSlopeGravityChecks, AKeyResistsOnlyInsideTheCompressedBase) {
  // The 3 × 6 m rectangle with a 0.5 × 0.5 m key under 150 kN at 2 m: the base pressure is a
  // triangle 3·Zn long from the toe, 2N/(3 Zn) there. A key on ground of φ 30° (Kp 3) at xk
  // inside it meets σk = σtoe·(1 − xk/(3 Zn)) and resists Kp·(σtoe + σk)/2 over its height plus
  // the friction under the compressed length behind it; beyond the triangle it does nothing.
  // Thrust towards the fill turns the triangle round: from the heel, none at the toe; a key
  // inside it then takes the share Lf/xk of its front, Lf the compressed length in front of it.
  struct Case {
    float ex, xk;
    bool ignored;
  } cases[] = {{150, 2.9f, true}, {150, 1.0f, false}, {150, 0.2f, false}, {-150, 2.0f, false}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_bTuSun = 1, m.m_fTuSun_BT1 = c.xk, m.m_fTuSun_BT = 0.5f, m.m_fTuSun_HT = 0.5f, m.m_fTuSun_Kp = 1;
    m.m_fDiJi_Fai = 30;
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    Prepare(j, m);
    j.m_fEx = c.ex, j.m_fEy = 0, j.m_fEa = std::fabs(c.ex), j.m_fZy = 2;
    j.m_pRTF = &book;
    CJPDTQ_ZhongLi copy = m;
    j.HuaYi_YanSuan(&copy);
    float N, M, H;
    j.Get_W_and_M(&copy, 0, 0, N, M, H, 1, 1);
    const float Zn = M / N, B = 3;
    ASSERT_GT(std::fabs(B / 2 - Zn), B / 6) << "a triangle";
    float R;
    if (c.ex > 0) {
      const float L = 3 * Zn, st = 2 * N / L, sk = st * (1 - c.xk / L);
      ASSERT_EQ(c.xk > L, c.ignored);
      R = c.ignored ? N * 0.5f : 0.5f * 3 * (st + sk) / 2 + sk / 2 * (L - c.xk) * 0.5f;
    } else {
      const float L = 3 * (B - Zn), sh = 2 * N / L, Lf = c.xk - (B - L), sk = sh * Lf / L;
      ASSERT_GT(Lf, 0);
      R = 0.5f * 3 * (Lf / c.xk) * sk / 2 + (sh + sk) / 2 * (B - c.xk) * 0.5f;
    }
    EXPECT_EQ(book.Has("凸榫不起作用。\n\t按无凸榫情况计算抗滑移。\n"), c.ignored) << c.xk << book.text;
    EXPECT_EQ(book.Has("凸榫抗弯强度验算"), !c.ignored) << c.xk;
    EXPECT_NEAR(j.m_fHY_T[0], c.ex, 0.01) << c.xk;
    EXPECT_NEAR(j.m_fHY_R[0], R, R * 2e-4) << c.xk << book.text;
  }
}

TEST(BuildingSlopeGravityChecks, ASectionCarriesTheAddedLoadsAboveItOnly) {
  // A 50 kN added force pushing towards the face acts on the 4 m deep section only from above
  // it; below the section it is another wall's load. In an earthquake combination the verdicts
  // take γRE and no importance factor.
  struct Case {
    float y;      // the force's height; 0 for no force
    int quake;
    float extra;  // what the force adds to the section's shear demand, γ0 = 1.1
  } cases[] = {{0, 0, 0}, {-5, 0, 0}, {-3, 0, 50 * 1.1f}, {0, 1, 0}, {-3, 1, 50}};
  float bare[2] = {};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_fZhongYaoXing = 1.1f;
    m.m_nCaiLiao = 1, m.m_nHntGrade = 20;
    if (c.quake) {
      m.m_nHuanJing = 2, m.m_nLieDu = 2;
      m.m_DiZhen.m_nD = 2, m.m_DiZhen.m_fZhongYao = 1, m.m_DiZhen.m_fCz = 0.25f, m.m_DiZhen.m_fKh[2] = 0.2f;
      m.m_ZuHe[0].m_bCanYu[9] = 1, m.m_ZuHe[0].m_fFenXiang[9] = 1;
    }
    m.m_fFuJiaLiXiShu = 1;
    if (c.y != 0) {
      m.m_nWaiLiNum = 1;
      CDTQ_WaiLi& f = m.m_WaiLi[0];
      f.m_fX = 1, f.m_fY = c.y, f.m_fP = 50, f.m_fJiao = 180;
      f.m_bCanYu[0] = 1, f.m_fFenXiang[0] = 1, f.m_nZuHeZhi[0] = 0;
    }
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    Prepare(j, m);
    ASSERT_EQ(j.m_bZH_DiZhen, c.quake);
    CJPDTQ_ZhongLi p = m;
    ASSERT_TRUE(j.Cal_TuYaLi(0, 4, &p));
    j.m_pRTF = &book;
    CJPDTQ_ZhongLi copy = m;
    j.JieMian_YanSuan(&copy, 4, 4, 0);
    if (c.y == 0) bare[c.quake] = j.m_fJM_VY[0][0];
    EXPECT_NEAR(j.m_fJM_VY[0][0] - bare[c.quake], c.extra, 0.01) << c.y << " " << c.quake;
    EXPECT_EQ(book.Has("重要性系数γ`0~"), !c.quake) << book.text;
    EXPECT_EQ(book.Count("      \t重要性系数γ`0~ = 1.100\n"), c.quake ? 0u : 2u);
    EXPECT_EQ(book.Has("受压承载力验算满足：N = "), c.quake == 1) << book.text;
    EXPECT_EQ(book.Has(")/γ`RE~ = "), c.quake == 1) << book.text;
    EXPECT_EQ(book.Has("γ`0~V = "), c.quake == 0) << book.text;
  }
}

TEST(BuildingSlopeGravityChecks, BearingLinesNameTheirFactorAndTheUncompressedLength) {
  // The 3 × 6 m rectangle (W 414 at 1.5 m) under a horizontal thrust Ex at 2 m: M = 621 − 2·Ex.
  // A triangle from the toe leaves B − 3·Zn without pressure, one from the heel 3·Zn − 2·B.
  struct Case {
    float ex, za;
    float zero;  // uncompressed length written; < 0 when none is written
    const char* avg;
  } cases[] = {
      {108, 1.0f, 3 - 3 * (621 - 216) / 414.0f, "\t\001" "02地基平均承载力验算满足：p`k~=138.000 ≤ f`a~=500.000(kPa)\n"},
      {108, 1.1f, 3 - 3 * (621 - 216) / 414.0f,
       "\t\001" "02地基平均承载力验算满足：p`k~=138.000 ≤ ζ`a~f`a~=1.100×500.000 = 550.000(kPa)\n"},
      {-200, 1.0f, 3 * (621 + 400) / 414.0f - 6, "\t\001" "02地基平均承载力验算满足：p`k~=138.000 ≤ f`a~=500.000(kPa)\n"},
      {20, 1.0f, -1, "\t\001" "02地基平均承载力验算满足：p`k~=138.000 ≤ f`a~=500.000(kPa)\n"},
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    Prepare(j, m);
    j.m_fEx = c.ex, j.m_fEy = 0, j.m_fEa = std::fabs(c.ex), j.m_fZy = 2;
    j.m_fTiGao_PingJun = c.za;
    j.m_pRTF = &book;
    CJPDTQ_ZhongLi copy = m;
    j.DiJi_YanSuan(&copy);
    EXPECT_TRUE(book.Has(c.avg)) << c.ex << " " << c.za << book.text;
    const size_t p = book.text.find("\t基底压力为0的区域长度 = ");
    if (c.zero < 0) {
      EXPECT_EQ(p, std::string::npos) << c.ex << book.text;
    } else {
      ASSERT_NE(p, std::string::npos) << c.ex << book.text;
      EXPECT_NEAR(std::atof(book.text.c_str() + p + std::string("\t基底压力为0的区域长度 = ").size()), c.zero, 0.002)
          << c.ex;
    }
  }
}

TEST(BuildingSlopeGravityChecks, ABaseWithoutCompressionIsReportedNotDivided) {
  // Neither weight nor pressure: no lever arm exists under the base or in the body.
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_ZuHe[0].m_bCanYu[0] = 0, m.m_ZuHe[0].m_bCanYu[4] = 0;
  CJPDTQ_JiSuan_ZL j;
  RecordedBook book;
  j.m_pRTF = &book;
  Prepare(j, m);
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &m));
  CJPDTQ_ZhongLi copy = Rectangle();
  EXPECT_EQ(j.DiJi_YanSuan(&copy), 0);
  EXPECT_TRUE(book.Has("基底竖向合力不大于0"));
  EXPECT_TRUE(std::isfinite(j.m_fJD_e[0]));
  copy = Rectangle();
  EXPECT_EQ(j.JieMian_YanSuan(&copy, 6, 6, 0), 0);
  EXPECT_TRUE(book.Has("截面上轴向力不大于0"));
  EXPECT_TRUE(std::isfinite(j.m_fJM_e_ZuHe[0][0]));
}

// A resultant outside the base fails the bearing: in the combination's own check and in the
// summary over the combinations, even when another combination has the worse eccentricity
// against its own allowance.
TEST(BuildingSlopeGravityChecks, AResultantOutsideTheBaseFailsTheBearing) {
  struct Case {
    const char* what;
    float B;       // base width of the rectangle (H 6)
    bool outside;  // Zn = (W·B/2 − 216)/W with W = 138·B
  } cases[] = {{"wide base", 3, false}, {"narrow base tipping over its toe", 1, true}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle(c.B);
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    j.m_pRTF = &book;
    Prepare(j, m);
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &m));
    CJPDTQ_ZhongLi copy = Rectangle(c.B);
    const int ok = j.DiJi_YanSuan(&copy);
    EXPECT_EQ(book.Has("合力作用点超出基础范围"), c.outside) << c.what << book.text;
    if (c.outside) {
      EXPECT_EQ(ok, 0) << c.what;
      EXPECT_FALSE(book.Has("承载力验算满足")) << c.what << book.text;
    } else {
      EXPECT_TRUE(book.Has("地基平均承载力验算满足")) << c.what << book.text;
    }
  }
  // Summary: combination 1 leaves the base (e 1.05 of B 2, allowance 0.5·B: excess 0.05),
  // combination 2 stays on it with the larger excess (e 0.45 against 0.15·B: 0.15).
  CJPDTQ_ZhongLi m = Rectangle(2);
  m.m_nZuHeNum = 2;
  m.m_ZuHe[0].m_fXiShuD = 0.5f, m.m_ZuHe[1].m_fXiShuD = 0.15f;
  m.m_ZuHe[0].m_fXiShuF[3] = m.m_ZuHe[1].m_fXiShuF[3] = 1;
  m.m_fChengZaiLi = 200;
  CJPDTQ_JiSuan_ZL j;
  RecordedBook book;
  j.m_pRTF = &book;
  j.m_pJPDTQ = &m;
  j.m_nZuHe = 2;
  j.m_fB_JiDi2 = 2;
  j.m_fJD_e[0] = 1.05f, j.m_fJD_Avg[0] = j.m_fJD_Max[0] = 0;
  j.m_fJD_e[1] = 0.45f, j.m_fJD_Avg[1] = 150, j.m_fJD_Max[1] = 230;
  j.Out_Result_Worst_DiJi(&book);
  EXPECT_TRUE(book.Has("合力作用点超出基础范围")) << book.text;
  EXPECT_FALSE(book.Has("承载力验算满足")) << book.text;
}

TEST(BuildingSlopeGravityChecks, SeismicForceOfTheWholeWallAndOfTheGravityWall) {
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_nHuanJing = 2, m.m_nLieDu = 2;
  m.m_DiZhen.m_nD = 2, m.m_DiZhen.m_fZhongYao = 1, m.m_DiZhen.m_fCz = 0.25f, m.m_DiZhen.m_fKh[2] = 0.2f;
  m.m_fDiZhenTiaoZheng = 1;
  m.m_DiZhen.m_bGongLu2013 = 1;  // the rule that grows the action up the wall
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  float F, Fv, x, y;
  // The whole wall (depth −1) takes the distribution factor 1: 1 × 0.25 × 0.2 × 414.
  j.CJPDTQ_JiSuan_ZhongLi::Get_Force_DiZhen(&m, -1, F, Fv, x, y);
  EXPECT_NEAR(F, 20.7, 0.01);
  EXPECT_NEAR(y, -3, 1e-4);
  // The gravity wall places its mass at its centroid, half-way up: ξ = 0.5/3 + 1.
  j.Get_Force_DiZhen(&m, -1, F, Fv, x, y);
  EXPECT_NEAR(F, 20.7 * (1 + 0.5 / 3), 0.01);
  EXPECT_EQ(Fv, 0);
}

TEST(BuildingSlopeGravityChecks, BackWaterOverASoilSurfaceBelowTheTopPushesOnTheBackAboveIt) {
  // A vertical back 6 m high whose soil begins d0 below the top: water standing above that
  // surface presses the back there too, a triangle from the level down to the heel.
  struct Case {
    float d0, level, Px, Yp;
  } cases[] = {{1, -0.5f, 10 * 5.5f * 5.5f / 2, -0.5f - 5.5f * 2 / 3},
               {2, 0, 10 * 6.0f * 6 / 2, -4},
               {1, -2, 10 * 4.0f * 4 / 2, -2 - 4.0f * 2 / 3}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = c.d0;
    m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = c.level, m.m_fShuiWei_Wai = -20;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CDTQ_JiSuan::ShuiLi face = {}, back = {}, base = {}, top = {};
    CJPDTQ_ZhongLi copy = m;
    Water(j, &copy, face, back, base, top);
    EXPECT_NEAR(std::fabs(back[kPx]), c.Px, 0.05) << c.d0 << " " << c.level;
    EXPECT_NEAR(back[kYp], c.Yp, 0.005) << c.d0 << " " << c.level;
  }
}

TEST(BuildingSlopeGravityChecks, WaterOverALowerSoilSurfacePushesTheBackOnce) {
  // The vertical back 6 m high, soil from 1 m below the top, face-side water over the top: the
  // back above the soil holds one water, the higher of the two levels; below the soil the
  // back-side water alone. Px by hand: 10·∫(level − y) over each part.
  struct Case {
    float yb, yf, Px;
  } cases[] = {
      {0.5f, 0.5f, 10 * (6.5f * 6.5f - 0.25f) / 2},     // one level over both: 210, not 220
      {-0.5f, 1, 10 * (1 + 2) / 2.0f + 10 * (0.5f + 5.5f) / 2 * 5},  // face higher: 15 + 150
      {1, 0.5f, 10 * (7 * 7 - 1) / 2.0f},                // back higher: 240, not 250
      {-2, 0.5f, 10 * (0.5f + 1.5f) / 2 + 10 * 4 * 4 / 2.0f},  // no back water over the soil: 90
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = 1;
    m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = c.yb, m.m_fShuiWei_Wai = c.yf;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CDTQ_JiSuan::ShuiLi face = {}, back = {}, base = {}, top = {};
    CJPDTQ_ZhongLi copy = m;
    Water(j, &copy, face, back, base, top);
    EXPECT_NEAR(std::fabs(back[kPx]), c.Px, 0.05) << c.yb << " " << c.yf;
  }
  // One level 0.5 m over the top on both sides: the pressure acts at ∫p·y / ∫p from 0 to −6.
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = 1;
  m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = m.m_fShuiWei_Wai = 0.5f;
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  CDTQ_JiSuan::ShuiLi face = {}, back = {}, base = {}, top = {};
  Water(j, &m, face, back, base, top);
  EXPECT_NEAR(back[kYp], -810.0f / 210, 0.005);
}

TEST(BuildingSlopeGravityChecks, SaturatedSoilPressureAlreadyCarriesTheBackWater) {
  // Water 2 m below the top of the 6 m back, Rankine (Ka 1/3). Taken apart, the fill below the
  // water weighs γ' 8 (Ea 81.333 kN) and the water pushes 10·4²/2 = 80 kN; taken together it
  // weighs 18 all the way down (Ea 108 kN), which holds the water: none is added on the back.
  // The uplift under the base is no part of the soil pressure: 0.7 × 10·4/2 × 3 = 42 kN either way.
  // Coulomb by the code's formulas takes one unit weight over the whole height, the fill's natural
  // 18 (108 kN), and the water apart beside it: 188 kN, on the safe side of the layered 161.333.
  struct Case {
    int method;  // 1 water and soil apart, 0 together
    int pressure;
    float Ea, back;
    const char* row;
  } cases[] = {{1, JP_LANGKEN, 81.333f, 80, "\t墙背坡侧:       -80.00       0.00       3.00      -4.67 \n"},
               {0, JP_LANGKEN, 108, 0, "\t墙背坡侧:         0.00       0.00       3.00       0.00 \n"},
               {1, JP_KULUN, 108, 80, "\t墙背坡侧:       -80.00       0.00       3.00      -4.67 \n"}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -2, m.m_fShuiWei_Wai = -20;
    m.m_nShuiMethod = c.method, m.m_nTuYaLiMethod = c.pressure, m.m_bKuLunSouSuo = 0;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi pressed = m;
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &pressed));
    EXPECT_NEAR(j.m_fEx, c.Ea, 0.005) << c.method;
    RecordedBook book;
    CJPDTQ_ZhongLi copy = m;
    int n = 0;
    j.LiXi_JiSuan(&copy, n, &book);
    EXPECT_NEAR(std::fabs(j.m_ShuiBei[kPx]), c.back, 0.005) << c.method;
    EXPECT_NEAR(j.m_ShuiDi[kPy], 42, 0.005) << c.method;
    EXPECT_TRUE(book.Has(c.row)) << c.method << book.text;
  }
}

TEST(BuildingSlopeGravityChecks, TheSectionLeverArmsCloseTheirParagraphWhereverThePressureWasFound) {
  // On the back itself (Rankine on an upright back) and on a line behind it (a leaning back):
  // the lever-arm line of a section ends its paragraph with an empty line either way.
  for (float nk : {0.0f, 0.2f}) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_fBeiN1 = nk;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    ASSERT_EQ(j.m_nTuYaLiFangFa, 1);
    RecordedBook book;
    j.m_pRTF = &book;
    float N, M, V;
    CJPDTQ_ZhongLi copy = m;
    j.Get_W_and_M_JieMian(&copy, 0, 1, N, M, V, 1, 0);
    const size_t at = book.text.find("Ex的力臂 = ");
    ASSERT_NE(at, std::string::npos) << book.text;
    EXPECT_EQ(book.text.substr(book.text.find("(m)", at)), "(m)\n\n") << nk;
  }
}

TEST(BuildingSlopeGravityChecks, SoilRestingOnTheTopAndBehindTheBackAndTheWaterOverTheTopByHand) {
  // A back leaning 1:4 (heel at x 4.5), Rankine on the vertical through the heel: the wedge between
  // the back and that vertical is 1.5 × 6 / 2 = 4.5 m², 81 kN at (4, −2).
  {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_fBeiN1 = 0.25f;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    RecordedBook book;
    CJPDTQ_ZhongLi copy = m;
    j.Get_JiSuanCanShu(&copy, j.m_fQiangShen_A, j.m_fQiangShen_W, j.m_fQiangShen_X, j.m_fQiangShen_Y, j.m_fJiChu_A,
                       j.m_fJiChu_W, j.m_fJiChu_X, j.m_fJiChu_Y, j.m_fQiangDi_X1, j.m_fQiangDi_Y1, j.m_fQiangDi_X2,
                       j.m_fQiangDi_Y2);
    int n = 0;
    j.Get_Force_TuZhong(&copy, &book, n);
    EXPECT_NEAR(j.m_fWx, 81, 0.01);
    EXPECT_NEAR(j.m_fWs1, 81, 0.01);
    EXPECT_EQ(j.m_fWt, 0);
    EXPECT_TRUE(book.Has("  1 墙背与假想墙背之间土楔重(包括超载) = 81.000(kN) 重心坐标(4.000,-2.000)")) << book.text;
  }
  // The ground starts on the top 1 m before the back and rises 1:1 for 1 m: 0.5 m² of fill on the
  // top, 9 kN at (2.667, 0.333). Water 1 m over the face side and 0.5 m over the back side: the
  // bare 2 m of the top carry 20 kN, the covered 1 m 5 kN, together at x 1.3; the back from the
  // ground's meeting with the back's upward line (1 m) down takes the back water, 10·6.5²/2.
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_fPoQiShiJuLi = 1;
  m.m_nPoXianNum = 2;
  m.m_PoXian[0].m_fDx = 1, m.m_PoXian[0].m_fDy = 1;
  m.m_PoXian[1] = m.m_PoXian[0];
  m.m_PoXian[1].m_fDx = 50, m.m_PoXian[1].m_fDy = 0;
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  RecordedBook book;
  CJPDTQ_ZhongLi copy = m;
  j.Get_JiSuanCanShu(&copy, j.m_fQiangShen_A, j.m_fQiangShen_W, j.m_fQiangShen_X, j.m_fQiangShen_Y, j.m_fJiChu_A,
                     j.m_fJiChu_W, j.m_fJiChu_X, j.m_fJiChu_Y, j.m_fQiangDi_X1, j.m_fQiangDi_Y1, j.m_fQiangDi_X2,
                     j.m_fQiangDi_Y2);
  int n = 0;
  j.Get_Force_TuZhong(&copy, &book, n);
  EXPECT_NEAR(j.m_fWt, 9, 0.01);
  EXPECT_NEAR(j.m_fWs1, 9, 0.01);
  EXPECT_TRUE(book.Has("  1 墙顶上的土重(包括超载) = 9.000(kN) 重心坐标(2.667,0.333)")) << book.text;
  m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = 0.5f, m.m_fShuiWei_Wai = 1.0f;
  CDTQ_JiSuan::ShuiLi face = {}, back = {}, base = {}, top = {};
  copy = m;
  Water(j, &copy, face, back, base, top);
  EXPECT_NEAR(top[kPy], -25, 1e-3);
  EXPECT_NEAR(top[kXp], 1.3, 1e-4);
  EXPECT_NEAR(std::fabs(back[kPx]), 211.25, 0.05);
  EXPECT_NEAR(back[kYp], 0.5 - 6.5 * 2 / 3, 0.005);
}

TEST(BuildingSlopeGravityChecks, MasonryShearFactorOfTheUnitKind) {
  // σ0 = 100/1 kPa over f 2.5 MPa; α by the unit kind (any kind but the first is block masonry,
  // as a file may hold any number there) and by the wall-weight factor.
  struct Case {
    int kind;
    float gG, alpha, mu;
  } cases[] = {{0, 1.35f, 0.64f, 0.23f - 0.065f * 100 / 2500}, {1, 1.35f, 0.66f, 0.23f - 0.065f * 100 / 2500},
               {2, 1.35f, 0.66f, 0.23f - 0.065f * 100 / 2500}, {0, 1.2f, 0.60f, 0.26f - 0.082f * 100 / 2500},
               {1, 1.2f, 0.64f, 0.26f - 0.082f * 100 / 2500},  {2, 1.2f, 0.64f, 0.26f - 0.082f * 100 / 2500}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nCaiLiao = 0, m.m_fQiTi_f = 2.5f, m.m_fQiTi_fv = 0.1f, m.m_nFlagA = c.kind;
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    j.m_pRTF = &book;
    j.m_fFX_QiangZhong = c.gG, j.m_fTiGao_Jian = 1;
    float S, R;
    j.BodyShear(&m, 100, 10, 1, false, 1, S, R, nullptr);
    EXPECT_TRUE(book.Has(CStringFormat("修正系数α = %.3f\n", c.alpha).GetString())) << c.kind << book.text;
    EXPECT_NEAR(R, 100 + c.alpha * c.mu * 100, 1e-3) << c.kind << " " << c.gG;
  }
}

TEST(BuildingSlopeGravityChecks, BodyStabilityFactors) {
  struct Case {
    float l, phi;
  } suTong[] = {{3.9f, 1.0f}, {4, 0.98f}, {5, 0.97f}, {10, 0.86f}, {11, 0.84f}, {28, 0.47f}, {30, 0.44f}, {45, 0.44f}};
  for (const Case& c : suTong) EXPECT_NEAR(CJPDTQ_JiSuan_ZhongLi::SuTong_Phi(c.l), c.phi, 1e-5) << c.l;
  EXPECT_NEAR(CJPDTQ_JiSuan_ZhongLi::QiTi_Phi(4, 0.1f, 0.0015f), 0.79915, 1e-4);
  EXPECT_NEAR(CJPDTQ_JiSuan_ZhongLi::QiTi_Phi(3, 0.1f, 0.0015f), 1 / 1.12, 1e-5);
  EXPECT_NEAR(CJPDTQ_JiSuan_ZhongLi::QiTi_Phi(4, 0, 0.0015f), 1 / 1.024, 1e-5);
}

TEST(BuildingSlopeGravityChecks, OnASlabTheWallTurnsAboutTheSlabToe) {
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_nJiChuLeiXing = 1;
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  CJPDTQ_ZhongLi copy = m;
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
  copy = m;
  j.QingFu_YanSuan(&copy);
  copy = m;
  j.DiJi_YanSuan(&copy);
  EXPECT_GT(j.m_fJiChu_W, 0);
  // The bearing check's moment about the slab toe is the overturning check's balance.
  EXPECT_NEAR(j.m_fJD_Zn * (414 + j.m_fJiChu_W), j.m_fQF_Mres[0] - j.m_fQF_Mov[0], 0.5);
  CJPDTQ_ZhongLi bare = Rectangle();
  CJPDTQ_JiSuan_ZL k;
  Prepare(k, bare);
  ASSERT_TRUE(k.Cal_TuYaLi(0, -1, &bare));
  bare = Rectangle();
  k.QingFu_YanSuan(&bare);
  EXPECT_GT(j.m_fQF_K[0], k.m_fQF_K[0]);
  // The toe extension is designed as a cantilever of the slab.
  copy = m;
  RecordedBook book;
  j.m_pRTF = &book;
  j.JiChu_YanSuan(&copy);
  EXPECT_TRUE(book.Has("混凝土底板基础悬臂端部强度验算"));
  EXPECT_GT(j.m_fJC_As[0], 0);
  EXPECT_GT(j.m_fJC_V[0], 0);
}

TEST(BuildingSlopeGravityChecks, TheSlabShakesBelowTheWallItCarries) {
  // The 0.6 m slab under the 6 m rectangle: its centroid lies 0.307 m below the toe, 6.307 m
  // below the top. Taken from the toe as if the toe were the top, the slab's 51 kN raised the
  // seismic point from 3.000 to 2.704 m below the top; it is 3.363 m, and under the rule that
  // grows the action up the wall the force is 27.054 kN (27.828 from the raised point).
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_nJiChuLeiXing = 1;
  m.m_nHuanJing = 2, m.m_nLieDu = 2, m.m_fDiZhenTiaoZheng = 1;
  m.m_DiZhen.m_nD = 2, m.m_DiZhen.m_fZhongYao = 1, m.m_DiZhen.m_fCz = 0.25f, m.m_DiZhen.m_fKh[2] = 0.2f;
  float A, xj, yj;
  m.m_JcHNTDiBan.GetJiHeCanShu(3, A, xj, yj, 0);
  const float Wj = A * m.m_JcHNTDiBan.m_fGama, below = (414 * -3 + Wj * (yj - 6)) / (414 + Wj);
  ASSERT_NEAR(yj, -0.307f, 0.001f);
  for (int grows : {0, 1}) {
    m.m_DiZhen.m_bGongLu2013 = grows;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    float F, Fv, x, y;
    j.Get_Force_DiZhen(&copy, -1, F, Fv, x, y);
    EXPECT_NEAR(y, below, 1e-4) << grows;
    EXPECT_NEAR(y, -3.363f, 0.001f) << grows;
    EXPECT_NEAR(F, grows ? 27.054f : 0.05f * (414 + Wj), 0.01f) << grows;
  }
  // The book states the point the checks take.
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  RecordedBook book;
  CJPDTQ_ZhongLi copy = m;
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
  int n = 0;
  copy = m;
  j.LiXi_JiSuan(&copy, n, &book);
  EXPECT_TRUE(book.Has("作用点至墙顶的竖直距离=3.363(m)")) << book.text;
  EXPECT_NEAR(j.m_fDiZhen_Yp, -3.363f, 0.001f);
}

TEST(BuildingSlopeGravityChecks, OnAnInclinedSlabTheChecksStandOnTheSlabsBaseCorners) {
  // A slab 0.5 m thick at the root, 0.3 m at its 0.5 m toe extension, under the 3 m base of
  // slope n (t = atan n): its base runs parallel to the wall's, lengthened by the extension, from
  // the heel corner to the toe corner at (−sin t·0.5 − cos t·0.5, −cos t·0.5 + sin t·0.5) from the
  // wall toe. The ground wedge under it is ½·(3 + 0.5 cos t)·|3n + 0.5 sin t|·γ; the wall turns
  // about that toe corner, which lowers the thrust's point by cos t·0.5 − sin t·0.5 below the
  // wall toe.
  for (float n : {0.2f, -0.2f}) {
    const float t = std::atan(n), hr = 0.5f, w = 0.5f, L = 3, ex = 100;
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_fDiN2 = n;
    m.m_nJiChuLeiXing = 1;
    m.m_JcHNTDiBan.m_fXuanTiaoChang = w, m.m_JcHNTDiBan.m_fGenBuGao = hr, m.m_JcHNTDiBan.m_fDuanTouGao = 0.3f;
    m.m_fDiJi_Gama = 18, m.m_fDiJiMoCa2 = 0.4f;
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    Prepare(j, m);
    j.m_fEx = ex, j.m_fEy = 0, j.m_fEa = ex, j.m_fZy = 2;
    j.m_pRTF = &book;
    CJPDTQ_ZhongLi copy = m;
    j.HuaYi_YanSuan(&copy);
    const std::string key = "\t地基土土楔重 = ";
    const size_t p = book.text.find(key);
    ASSERT_NE(p, std::string::npos) << n << book.text;
    const float Wg = 0.5f * (L + w * std::cos(t)) * std::fabs(L * n + w * std::sin(t)) * 18;
    EXPECT_NEAR(std::atof(book.text.c_str() + p + key.size()), Wg, 0.002) << n;
    copy = m;
    j.QingFu_YanSuan(&copy);
    const float onSlab = j.m_fQF_Mov[0];
    CJPDTQ_ZhongLi natural = m;
    natural.m_nJiChuLeiXing = 0;
    CJPDTQ_JiSuan_ZL k;
    Prepare(k, natural);
    k.m_fEx = ex, k.m_fEy = 0, k.m_fEa = ex, k.m_fZy = 2;
    copy = natural;
    k.QingFu_YanSuan(&copy);
    EXPECT_NEAR(onSlab - k.m_fQF_Mov[0], (std::cos(t) * hr - std::sin(t) * w) * ex, 0.01) << n;
  }
}

TEST(BuildingSlopeGravityChecks, TheSoilOverTheSlabToeIsSplitAtTheFaceSideWater) {
  // The 0.8 m toe extension under 1 m of front soil, its top 0.15 m lower at the end: with the
  // face-side water 0.5 m above the toe the columns are 0.5 and 0.65 m submerged, so the soil
  // presses (γ − γ')·0.575·0.8 kN less on the extension than dry. The water's own forces are
  // left out of the combination.
  auto shear = [](float level) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nJiChuLeiXing = 1;
    m.m_fMaiShen = 1;
    m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0;
    m.m_fShuiWei_Nei = -20, m.m_fShuiWei_Wai = level;
    for (int i : {6, 7, 8}) m.m_ZuHe[0].m_bCanYu[i] = 0;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    EXPECT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    copy = m;
    j.JiChu_YanSuan(&copy);
    return j.m_fJC_V[0];
  };
  const CJPDTQ_ZhongLi m = Rectangle();
  const float dry = shear(-20), wet = shear(-5.5f), drop = (m.m_fDiJi_Gama - m.m_fDiJi_GamaF) * 0.575f * 0.8f;
  ASSERT_GT(drop, 1);
  EXPECT_NEAR(wet - dry, m.m_fZhongYaoXing * drop, 0.01);
  // Water over the whole soil: both columns submerged.
  EXPECT_NEAR(shear(-3) - dry, m.m_fZhongYaoXing * (m.m_fDiJi_Gama - m.m_fDiJi_GamaF) * (1.15f + 1) / 2 * 0.8f, 0.01);
}

TEST(BuildingSlopeGravityChecks, CrackWidthOfARectangle) {
  const int held = G_guifan;
  G_guifan = 2010;
  CJPDTQ_JiSuan_Base j;
  // GB 50010: b 1000, h 500, a_s 50, 1000 mm² of 20 mm bars, C30, Mk 100 kN·m (10⁸ N·mm): σs 255.4 MPa,
  // ρte 0.01, ψ 0.588, cover 40: w = 1.9ψσs/Es(1.9c + 0.08d/ρte) = 0.337 mm.
  float w, r1;
  int r2;
  ASSERT_EQ(j.LieFengJS(1000, 20, 50, 1000, 500, 0, 0, 100e6f, 30, 3, w, r1, r2), 1);
  EXPECT_NEAR(r1, 255.4, 0.5);
  EXPECT_NEAR(w, 0.337, 0.007);
  EXPECT_EQ(r2, 0);
  float w2;
  j.LieFengJS(2000, 20, 50, 1000, 500, 0, 0, 100e6f, 30, 3, w2, r1, r2);
  EXPECT_LT(w2, w);
  ASSERT_EQ(j.LieFengJS(1000, 20, 50, 1000, 500, 0, 0, 0.0005f, 30, 3, w, r1, r2), 1);
  EXPECT_EQ(w, 0);
  EXPECT_FLOAT_EQ(CJPDTQ_JiSuan_Base::LieFengCover(25, 20), 20);
  EXPECT_FLOAT_EQ(CJPDTQ_JiSuan_Base::LieFengCover(90, 20), 65);
  ClearMessageLog();
  j.LieFengJS(1000, 20, 50, 1000, 500, 0, 0, 100e6f, 99, 3, w, r1, r2);
  bool said = false;
  for (auto& m : MessageLog()) said = said || m.text.Find("混凝土标号 = 99。错误!") != -1;
  EXPECT_TRUE(said);
  // An edition the crack rules do not know gives a message, not a box, and no width; the
  // calculation goes on.
  G_guifan = 1974;
  ClearMessageLog();
  EXPECT_EQ(j.LieFengJS(1000, 20, 50, 1000, 500, 0, 0, 100e6f, 30, 3, w, r1, r2), 1);
  EXPECT_EQ(w, 0);
  said = false;
  for (auto& m : MessageLog()) said = said || m.text.Find("规范版本错误!") != -1;
  EXPECT_TRUE(said);
  G_guifan = held;
}

TEST(BuildingSlopeGravityChecks, SectionDesignWritesTheLinesOfWhatItDesigns) {
  const int held = G_guifan;
  G_guifan = 2010;
  struct Case {
    float B, M, Q, Mc;
    std::vector<std::string> lines;
  } cases[] = {
      {1.000005f, 0, 0, 0, {"\t截面高度：H' = 0.500(m)\n"}},
      {0.8f, 100, 50, 80,
       {"\t截面宽度：B = 0.800(m)\n", "\t截面高度：H' = 0.500(m)\n", "\t截面弯矩：M = 100.000(kN-m)\n",
        "\t截面剪力：Q = 50.000(kN)\n", "\t计算裂缝用截面弯矩：M' = 80.000(kN-m)\n"}},
  };
  for (const Case& c : cases) {
    CJPDTQ_JiSuan_Base j;
    RecordedBook book;
    j.m_pRTF = &book;
    DTQ_PJ sec;
    float As = -1;
    ASSERT_EQ(j.PeiJin(sec, 0.05f, c.B, 0.5f, c.Q, c.M, 0, c.Mc, 3, 3, 2, 0, As, 0), 1);
    size_t at = 0;
    for (const std::string& l : c.lines) {
      const size_t p = book.text.find(l, at);
      ASSERT_NE(p, std::string::npos) << l << book.text;
      at = p + l.size();
    }
    EXPECT_EQ(book.Has("截面宽度"), c.B != 1.000005f);
    EXPECT_EQ(book.Has("截面弯矩"), c.M != 0);
    if (c.M != 0) {
      EXPECT_GT(As, 0);
    }
  }
  // The T section names its four sizes, the web only when it is not a metre strip.
  CJPDTQ_JiSuan_Base j;
  RecordedBook book;
  j.m_pRTF = &book;
  DTQ_PJ_I t;
  float As = 0;
  j.PeiJin(t, 0.05f, 1, 0.8f, 2.5f, 0.3f, 0, 200, 0, 0, 3, 3, 2, 0, As, 0);
  EXPECT_FALSE(book.Has("T形截面腹板厚度"));
  for (const char* l : {"\tT形截面高度：H  = 0.800(m)\n", "\tT形截面翼缘宽度：BT = 2.500(m)\n",
                        "\tT形截面翼缘厚度：HT = 0.300(m)\n", "\t截面弯矩：M = 200.000(kN-m)\n"})
    EXPECT_TRUE(book.Has(l)) << l;
  EXPECT_GT(As, 0);
  G_guifan = held;
}

TEST(BuildingSlopeGravityChecks, ShearCapacityOfAPlainSection) {
  EXPECT_NEAR(CJPDTQ_JiSuan_Base::Vc(30, 1, 0.2f, 0.035f), 165.165, 0.01);      // h0 165 mm
  EXPECT_NEAR(CJPDTQ_JiSuan_Base::Vc(30, 1, 1.05f, 0.05f), 0.7 * std::pow(0.8, 0.25) * 1.43 * 1000, 0.05);
}

TEST(BuildingSlopeGravityChecks, WorstCaseNamesTheEarliestOfEqualCombinations) {
  const float k[4] = {2, 1.5f, 1.5f, 3};
  EXPECT_EQ(CJPDTQ_JiSuan_ZhongLi::Worst(4, k, true), 1);
  EXPECT_EQ(CJPDTQ_JiSuan_ZhongLi::Worst(4, k, false), 3);
  const float same[3] = {1, 1, 1};
  EXPECT_EQ(CJPDTQ_JiSuan_ZhongLi::Worst(3, same, false), 0);
}

TEST(BuildingSlopeGravityChecks, AStabilityMarginBeyondItsStartIsNotNamedOverTheFirst) {
  // Without an overturning moment K0 is Mres/0.00001, without a sliding force Kc is R/0.00001:
  // margins of 100000 (overturning) or 100000000 (sliding) and more name no combination over
  // the first; below them the smallest margin governs.
  struct Case {
    float k[2];
    bool sliding;
    int named;
  } cases[] = {{{2.0f, 1.8f}, false, 2}, {{6e7f, 5e7f}, false, 1}, {{6e7f, 1.8f}, false, 2},
               {{1.8f, 1.6f}, true, 2},  {{4e8f, 2e8f}, true, 1},  {{4e8f, 1.6f}, true, 2}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nZuHeNum = 2;
    m.m_ZuHe[0].m_strZuHeMing = "甲", m.m_ZuHe[1].m_strZuHeMing = "乙";
    for (int i = 0; i < 2; ++i) m.m_ZuHe[i].m_fXiShuA = 1.3f, m.m_ZuHe[i].m_fXiShuB = 1.5f;
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    j.m_pJPDTQ = &m;
    j.m_nZuHe = 2;
    for (int i = 0; i < 2; ++i) {
      (c.sliding ? j.m_fHY_K : j.m_fQF_K)[i] = c.k[i];
      j.m_fHY_T[i] = 10, j.m_fHY_R[i] = 20, j.m_fQF_Mov[i] = 10, j.m_fQF_Mres[i] = 20;
      if (!c.sliding) j.m_fHY_K[i] = 2;
    }
    if (c.sliding) j.Out_Result_Worst_HuaYi(&book);
    else j.Out_Result_Worst_QingFu(&book);
    const std::string line = std::string(c.sliding ? "\t抗滑移稳定系数最不利为：" : "\t抗倾覆稳定系数最不利为：") +
                             (c.named == 1 ? "组合1(甲)\n" : "组合2(乙)\n");
    EXPECT_TRUE(book.Has(line)) << c.k[0] << " " << c.k[1] << book.text;
  }
}

// ---------------------------------------------------------------- cantilever wall

// The model's default cantilever (H 8.5, stem 0.4 with slopes 0.1 and 0.2, toe 1.5, heel 2.5)
// behind the same level dry sand, Rankine pressure on the vertical through the heel end.
CJPDTQ_XuanBi Cantilever() {
  CJPDTQ_XuanBi m;
  const CJPDTQ_ZhongLi r = Rectangle();
  m.m_nPoXianNum = 1, m.m_PoXian[0] = r.m_PoXian[0];
  m.m_bFenCengTianTu = 0, m.m_nTuCengNum = 1, m.m_TuCeng[0] = r.m_TuCeng[0];
  m.m_fTianTu_Gama = 18, m.m_fTianTu_GamaF = 8, m.m_fTianTu_Fai = 30, m.m_fTianTu_C = 0;
  m.m_nTuCengNum_Up = 1, m.m_TuCeng_Up[0] = r.m_TuCeng_Up[0];
  m.m_nTuYaLiMethod = JP_LANGKEN;
  m.m_fPoQiShiJuLi = 0;
  m.m_fMaiShen = 1.0f;
  m.m_nZuHeNum = 1;
  m.m_bZTWD = 0;
  return m;
}

TEST(BuildingSlopeCantilever, SoilOnTheHeelIsSplitAtTheWaterBehindTheWall) {
  // Stem back from (0.4, 0) to (2.0, −8), heel top to x 4.5: a trapezoid 4.1 m wide at the top
  // and 2.5 m at the heel, 8 m high, 26.4 m².
  struct Case {
    float level, W, wet;
  } cases[] = {{-50, 26.4f * 18, 0}, {-4, 14.8f * 18 + 11.6f * 8, 11.6f}, {2, 26.4f * 8, 26.4f}};
  for (const Case& c : cases) {
    CJPDTQ_XuanBi m = Cantilever();
    if (c.level > -50) m.m_nHuanJing = 1, m.m_fShuiWei_Nei = c.level, m.m_fShuiWei_Wai = -8.5f;
    CJPDTQ_JiSuan_XB j;
    j.m_pJPDTQ = &m;
    j.m_nTuYaLiFangFa = 1;
    j.Set_JSCS();
    j.Set_FenXiangXiShu(&m, 0);
    int n = 0;
    CJPDTQ_XuanBi copy = m;
    j.Get_Force_TuZhong(&copy, nullptr, n);
    EXPECT_NEAR(j.m_fWs1, c.W, 0.05) << c.level;
    EXPECT_NEAR(j.m_fW_DZ, 10 * c.wet, 0.05) << c.level;
    // Soil over the toe slab: 1.0 m embedment over 0.4…0.5 m thickness, 1.5 m long.
    EXPECT_NEAR(j.m_fWs2, (0.6f + 0.5f) / 2 * 1.5f * m.m_fDiJi_Gama, 0.01) << c.level;
  }
}

TEST(BuildingSlopeCantilever, TheWaterInTheHeelSoilShakesWhereItIs) {
  // Buoyant soil of 8 with its water of 10 is the dry soil's 18: wherever the water stands, the
  // mass that shakes and its centre are those of the dry wall. Dividing the bodies' moments by a
  // mass that holds the water as well raised the point above every body's centroid (−3.49 m at
  // level 2 for the wall's −5.67 and the soil's −3.68); leaving the water out of the point put it
  // 0.2…0.4 m off (−4.39, −4.99).
  auto shake = [](float level, float& F, float& y, float& water) {
    CJPDTQ_XuanBi m = Cantilever();
    if (level > -50) m.m_nHuanJing = 1, m.m_fShuiWei_Nei = level, m.m_fShuiWei_Wai = -8.5f;
    m.m_nLieDu = 2, m.m_fDiZhenTiaoZheng = 1;
    m.m_DiZhen.m_nD = 2, m.m_DiZhen.m_fZhongYao = 1, m.m_DiZhen.m_fCz = 0.25f, m.m_DiZhen.m_fKh[2] = 0.2f;
    CJPDTQ_JiSuan_XB j;
    Prepare(j, m);
    int n = 0;
    CJPDTQ_XuanBi copy = m;
    j.Get_Force_TuZhong(&copy, nullptr, n);
    float Fv, x;
    j.Get_Force_DiZhen(&copy, -1, F, Fv, x, y);
    water = j.m_fW_DZ;
  };
  float F0, y0, none;
  shake(-50, F0, y0, none);
  ASSERT_EQ(none, 0);
  ASSERT_LT(y0, -4);
  ASSERT_GT(y0, -5);
  for (float level : {-4.0f, 2.0f}) {
    float F, y, water;
    shake(level, F, y, water);
    ASSERT_GT(water, 100) << level;
    EXPECT_NEAR(F, F0, 0.01f) << level;
    EXPECT_NEAR(y, y0, 0.001f) << level;
  }
}

TEST(BuildingSlopeCantilever, TheHeelCantileverSoilReachesUpToTheGroundOverTheHaunchEnd) {
  // A heel haunch 0.5 × 0.5 m: its end at (2.4, −8), the heel end at (4.9, −8). The ground rises
  // 1:1 for 1 m from the back top and is level beyond: over the haunch end it stands at 1 m, as
  // over the heel end, so the soil on the cantilever is 2.5 m × 9 m; the chord from the back top
  // to the heel end's ground would reach only 0.444 m there.
  CJPDTQ_XuanBi m = Cantilever();
  m.m_nJiaYe = 2, m.m_fYB2 = 0.5f, m.m_fYH2 = 0.5f;
  m.m_nPoXianNum = 2;
  m.m_PoXian[0].m_fDx = 1, m.m_PoXian[0].m_fDy = 1;
  m.m_PoXian[1] = m.m_PoXian[0];
  m.m_PoXian[1].m_fDx = 50, m.m_PoXian[1].m_fDy = 0;
  CJPDTQ_JiSuan_XB j;
  j.m_pJPDTQ = &m;
  j.m_nTuYaLiFangFa = 1;
  j.Set_JSCS();
  j.Set_FenXiangXiShu(&m, 0);
  int n = 0;
  CJPDTQ_XuanBi copy = m;
  j.Get_Force_TuZhong(&copy, nullptr, n);
  EXPECT_NEAR(j.m_fWs1b, 2.5f * 9 * 18, 0.05);
  EXPECT_NEAR(j.m_fXs1b, 2.4f + 2.5f / 2, 0.001);
}

TEST(BuildingSlopeCantilever, TheSoilOnTheSlabsKeepsTheHeightsOfItsCentroids) {
  // The haunch case above: the cantilever soil is the 2.5 × 9 m block from the heel top at −8 up
  // to the ground at +1, centroid at −3.5. The toe soil is the trapezoid 1.5 m long, 0.6 m deep
  // at the toe end and 0.5 m at the root: (a² + ab + b²) / 3(a + b) = 0.91 / 3.3 above the toe's
  // base line. Without the soil weight in the combination neither is carried.
  for (int soil : {1, 0}) {
    CJPDTQ_XuanBi m = Cantilever();
    m.m_nJiaYe = 2, m.m_fYB2 = 0.5f, m.m_fYH2 = 0.5f;
    m.m_nPoXianNum = 2;
    m.m_PoXian[0].m_fDx = 1, m.m_PoXian[0].m_fDy = 1;
    m.m_PoXian[1] = m.m_PoXian[0];
    m.m_PoXian[1].m_fDx = 50, m.m_PoXian[1].m_fDy = 0;
    CJPDTQ_JiSuan_XB j;
    j.m_pJPDTQ = &m;
    j.m_nTuYaLiFangFa = 1;
    j.Set_JSCS();
    j.Set_FenXiangXiShu(&m, 0);
    j.m_bZH_TianTu = soil;
    int n = 0;
    CJPDTQ_XuanBi copy = m;
    j.Get_Force_TuZhong(&copy, nullptr, n);
    EXPECT_NEAR(j.m_fYs1b, soil ? -3.5f : 0.0f, 0.001) << soil;
    EXPECT_NEAR(j.m_fHs2, soil ? 0.91f / 3.3f : 0.0f, 0.0001) << soil;
    EXPECT_NEAR(j.m_fAs2, soil ? 1.5f * 1.6f / 3.3f : 0.0f, 0.0001) << soil;
  }
  // Without a haunch the cantilever soil is the heel soil, its height too.
  CJPDTQ_XuanBi m = Cantilever();
  CJPDTQ_JiSuan_XB j;
  Prepare(j, m);
  int n = 0;
  CJPDTQ_XuanBi copy = m;
  j.Get_Force_TuZhong(&copy, nullptr, n);
  ASSERT_GT(j.m_fWs1, 100);
  EXPECT_LT(j.m_fYs1, -1);
  EXPECT_EQ(j.m_fYs1b, j.m_fYs1);
}

// An upright stem behind a two-step vertical slope (bench 2 m, rise 3 m): the stem's own back is
// vertical, whatever the heel slab reaches, so the pressure is the code's two-step one.
TEST(BuildingSlopeCantilever, UprightStemTakesTheTwoStepSlope) {
  WorkRun r;
  CJPDTQ_XuanBi m = Cantilever();
  m.m_fBeiN1 = 0, m.m_fMianN = 0;
  m.m_nTuYaLiMethod = JP_ERJIE;
  m.m_nPoXianNum = 3;
  const float d[3][2] = {{2, 0}, {0, 3}, {10, 0}};
  for (int i = 0; i < 3; ++i) m.m_PoXian[i].m_fDx = d[i][0], m.m_PoXian[i].m_fDy = d[i][1];
  m.SetFileName("xb2");
  ASSERT_EQ(m.CheckData(), 1);
  CJPDTQ_JiSuan_XB j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  EXPECT_TRUE(r.book.Has("根据《建坡规范》B.0.4节计算主动土压力"));
  EXPECT_FALSE(r.book.Has("按假想墙背计算朗肯主动土压力"));
  // The stem and slabs are designed from the wall-back diagram: it carries the two-step thrust
  // (no vertical part), not an empty or earlier diagram.
  ASSERT_GT(j.m_nTYL, 1);
  float area = 0;
  for (int i = 0; i + 1 < j.m_nTYL; ++i)
    area += 0.5f * (j.m_fTYL_Xia[i] + j.m_fTYL_Shang[i + 1]) * (j.m_fTYL_Y[i] - j.m_fTYL_Y[i + 1]);
  EXPECT_GT(j.m_fEx_ZD, 1);
  EXPECT_NEAR(area, j.m_fEx_ZD, 0.01f * j.m_fEx_ZD);
}

TEST(BuildingSlopeCantilever, RunDesignsSlabsAndStemWithTheirHaunches) {
  WorkRun r;
  CJPDTQ_XuanBi m = Cantilever();
  m.m_nJiaYe = 3, m.m_fYB1 = 0.3f, m.m_fYH1 = 0.3f, m.m_fYB2 = 0.4f, m.m_fYH2 = 0.3f;
  m.m_nZuHeNum = 2;
  m.SetFileName("xb");
  CJPDTQ_JiSuan_XB j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const char* items[] = {"(一) 作用在挡土墙上的力系计算", "(二) 滑动稳定性验算", "(三) 倾覆稳定性验算",
                         "(四) 地基承载力及偏心距验算", "(五) 墙趾板强度计算", "(六) 墙踵板强度计算",
                         "(七) 立面板截面强度验算"};
  size_t at = 0;
  for (const char* it : items) {
    const size_t p = r.book.text.find(it, at);
    ASSERT_NE(p, std::string::npos) << it;
    at = p;
  }
  EXPECT_FALSE(r.book.Has("立面板强度验算"));
  EXPECT_EQ(r.book.Count("  [加腋根部]"), 2u * 2 + 2);  // two combinations and the worst case
  EXPECT_EQ(r.book.Count("  [距离墙顶 "), 4u * 3);
  for (int s = 0; s < 2; ++s) {
    EXPECT_GT(j.m_Zhi[s][0].As, 0);
    EXPECT_GT(j.m_Zhong[s][0].As, 0);
    // The haunch roots are deeper and carry more than the slab roots.
    EXPECT_GT(j.m_Zhi[s][1].M, j.m_Zhi[s][0].M);
    // Down the stem the moment grows.
    for (int k = 1; k < 4; ++k) EXPECT_GT(j.m_JMXB[s][k].M, j.m_JMXB[s][k - 1].M);
  }
  EXPECT_EQ(r.Dxf(), (std::vector<std::string>{"xb_XB_TYL1.DXF", "xb_XB_TYL2.DXF"}));
}

// The slabs' tops stand level; an inclined base drops the bottom under them. Each slab section is
// designed with the thickness the outline has there: from the top corner down to the base line
// between the toe corner (P6) and the heel corner (P5).
TEST(BuildingSlopeCantilever, SlabSectionsTakeTheOutlinesThicknessOverAnInclinedBase) {
  for (float n : {0.0f, 0.1f}) {
    WorkRun r;
    CJPDTQ_XuanBi m = Cantilever();
    m.m_nJiaYe = 3, m.m_fYB1 = 0.3f, m.m_fYH1 = 0.3f, m.m_fYB2 = 0.4f, m.m_fYH2 = 0.3f;
    m.m_fDiN2 = n;
    m.SetFileName("xb");
    float x[10], y[10];
    CJPDTQ_XuanBi shape = m;
    shape.GetQiangJiaoDian(x, y);
    auto depth = [&](int p) { return y[p] - (y[6] + (y[5] - y[6]) * (x[p] - x[6]) / (x[5] - x[6])); };
    CJPDTQ_JiSuan_XB j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
    const std::string& t = r.book.text;
    auto heights = [&](const char* from, const char* to) {
      std::vector<float> h;
      const size_t a = t.find(from), b = t.find(to, a);
      const std::string key = "\t截面高度：H' = ";
      for (size_t p = t.find(key, a); p != std::string::npos && p < b; p = t.find(key, p + 1))
        h.push_back(static_cast<float>(std::atof(t.c_str() + p + key.size())));
      return h;
    };
    const std::vector<float> toe = heights("墙趾板强度计算", "墙踵板强度计算");
    const std::vector<float> heel = heights("墙踵板强度计算", "立面板截面强度验算");
    ASSERT_EQ(toe.size(), 2u) << n;
    ASSERT_EQ(heel.size(), 2u) << n;
    EXPECT_NEAR(toe[0], depth(8), 0.0006) << n;   // root of the toe slab
    EXPECT_NEAR(toe[1], depth(9), 0.0006) << n;   // root of its haunch at the stem face
    EXPECT_NEAR(heel[0], depth(3), 0.0006) << n;  // root of the heel slab
    EXPECT_NEAR(heel[1], depth(2), 0.0006) << n;  // root of its haunch at the stem back
  }
}

// A cantilever on a base too narrow to hold its resultant: the bearing fails, and neither slab is
// designed for a base pressure of the wrong sign.
TEST(BuildingSlopeCantilever, SlabsAreNotDesignedOnAResultantOutsideTheBase) {
  WorkRun r;
  CJPDTQ_XuanBi m = Cantilever();
  m.m_fMianN = m.m_fBeiN1 = 0, m.m_fDL = 0.2f, m.m_fDL1 = 0.2f;
  m.SetFileName("xbnarrow");
  CJPDTQ_JiSuan_XB j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const std::string& t = r.book.text;
  const size_t toe = t.find("(五) 墙趾板强度计算"), stem = t.find("(七) 立面板截面强度验算");
  ASSERT_NE(toe, std::string::npos);
  ASSERT_NE(stem, std::string::npos);
  const std::string slabs = t.substr(toe, stem - toe);
  EXPECT_EQ(r.book.Count("合力作用点超出基础范围，基底压力没有意义"), 2u) << slabs;
  EXPECT_EQ(slabs.find("纵向受拉钢筋"), std::string::npos) << slabs;
  EXPECT_FALSE(r.book.Has("承载力验算满足")) << t;
  EXPECT_FLOAT_EQ(j.m_Zhi[0][0].As, 0);
  EXPECT_FLOAT_EQ(j.m_Zhong[0][0].As, 0);
}

TEST(BuildingSlopeCantilever, StemMomentIsThatOfThePressureAboveTheSection) {
  CJPDTQ_XuanBi m = Cantilever();
  CJPDTQ_JiSuan_XB j;
  j.m_pJPDTQ = &m;
  j.m_nTuYaLiFangFa = 1;
  j.Set_JSCS();
  j.Set_FenXiangXiShu(&m, 0);
  // A triangle of 8.5 m reaching 51 kPa: at depth d the part above carries a triangle of
  // 6·d kPa, its moment about the section 6·d³/6.
  j.m_nTYL = 2;
  j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = -8.5f;
  j.m_fTYL_Shang[0] = j.m_fTYL_Xia[0] = 0, j.m_fTYL_Shang[1] = 51, j.m_fTYL_Xia[1] = 0;
  j.m_fSita_HeLi = 0;
  CJPDTQ_XuanBi copy = m;
  j.JieMian_YanSuan(&copy, 4, 0);
  EXPECT_NEAR(j.m_JMXB[0][0].M, 6 * 64 / 6.0 * m.m_fZhongYaoXing, 0.05);
  EXPECT_NEAR(j.m_JMXB[0][0].V, 6 * 16 / 2.0 * m.m_fZhongYaoXing, 0.05);
}

TEST(BuildingSlopeCantilever, TheStemTakesNoBackWaterWhereTheSoilPressureHoldsIt) {
  // The stem at 4 m under a fixed soil pressure (48 kN above the section, as the test above),
  // back-side water 1 m below the top (head 3 m: 45 kN, 45 kN·m): taken apart from the soil it is
  // added, taken together it is in the soil pressure already; face-side water 2 m above the
  // section relieves it either way (20 kN, 13.333 kN·m).
  struct Case {
    int method;
    float face, Vw, Mw;
  } cases[] = {{1, -20, 45, 45}, {0, -20, 0, 0}, {1, -2, 45 - 20, 45 - 40 / 3.0f}, {0, -2, -20, -40 / 3.0f}};
  for (const Case& c : cases) {
    CJPDTQ_XuanBi m = Cantilever();
    m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -1, m.m_fShuiWei_Wai = c.face;
    m.m_nShuiMethod = c.method;
    CJPDTQ_JiSuan_XB j;
    j.m_pJPDTQ = &m;
    j.m_nTuYaLiFangFa = 1;
    j.Set_JSCS();
    j.Set_FenXiangXiShu(&m, 0);
    j.m_nTYL = 2;
    j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = -8.5f;
    j.m_fTYL_Shang[0] = j.m_fTYL_Xia[0] = 0, j.m_fTYL_Shang[1] = 51, j.m_fTYL_Xia[1] = 0;
    j.m_fSita_HeLi = 0;
    CJPDTQ_XuanBi copy = m;
    j.JieMian_YanSuan(&copy, 4, 0);
    const float g0 = m.m_fZhongYaoXing, fw = j.m_fFX_ShuiYaLi;
    EXPECT_NEAR(j.m_JMXB[0][0].V, std::fabs(48 + c.Vw * fw) * g0, 0.05) << c.method << " " << c.face;
    EXPECT_NEAR(j.m_JMXB[0][0].M, std::fabs(64 + c.Mw * fw) * g0, 0.05) << c.method << " " << c.face;
  }
}

TEST(BuildingSlopeCantilever, FaceWaterOverTheTopDoesNotPushTheBackTwiceAboveTheSoil) {
  // Soil from 1 m below the top of the stem's back. With the back-side level at or above the
  // face side's, the back above the soil holds the back-side water alone: the face water over
  // the top adds nothing there (before, the back's top metre took both, 10 kN more at 0.5 m).
  for (float level : {0.5f, 1.0f}) {
    CDTQ_JiSuan::ShuiLi back[2] = {};
    for (int k = 0; k < 2; ++k) {
      CJPDTQ_XuanBi m = Cantilever();
      m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = 1;
      m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = level;
      m.m_fShuiWei_Wai = k == 0 ? -20 : 0.5f;
      CJPDTQ_JiSuan_XB j;
      j.m_pJPDTQ = &m;
      j.m_nTuYaLiFangFa = 1;
      j.Set_JSCS();
      j.Set_FenXiangXiShu(&m, 0);
      CDTQ_JiSuan::ShuiLi face = {}, base = {}, top = {};
      Water(j, &m, face, back[k], base, top);
    }
    EXPECT_NEAR(back[1][kPx], back[0][kPx], 0.01) << level;
    EXPECT_NEAR(back[1][kYp], back[0][kYp], 0.001) << level;
  }
}

// ---------------------------------------------------------------- counterfort wall

template <class T>
T SlabWall() {
  T m;
  const CJPDTQ_XuanBi c = Cantilever();
  m.m_nPoXianNum = 1, m.m_PoXian[0] = c.m_PoXian[0];
  m.m_bFenCengTianTu = 0, m.m_nTuCengNum = 1, m.m_TuCeng[0] = c.m_TuCeng[0];
  m.m_fTianTu_Gama = 18, m.m_fTianTu_GamaF = 8, m.m_fTianTu_Fai = 30, m.m_fTianTu_C = 0;
  m.m_nTuCengNum_Up = 1, m.m_TuCeng_Up[0] = c.m_TuCeng_Up[0];
  m.m_nTuYaLiMethod = JP_LANGKEN, m.m_fPoQiShiJuLi = 0, m.m_fMaiShen = 1.0f, m.m_nZuHeNum = 1, m.m_bZTWD = 0;
  return m;
}

TEST(BuildingSlopeStemWater, AboveALowerSoilSurfaceTheBackTakesTheOpenWater) {
  // The stem at 4 m with the soil surface 1 m below the top (5 m: the section in the open), no
  // soil pressure. The back above the surface stands in the open: taken with the soil only the
  // water below the surface is in the soil's pressure, and face-side water over the top stands
  // on that part too, the higher level holding it (the wall's own water does the same).
  struct Case {
    int method;
    float d0, yb, yf, Vw, Mw;
  } cases[] = {
      // Together, back water 0.5 m above the surface: 10·0.5²/2 over it, lever 3 + 0.5/3 (was 0).
      {0, 1, -0.5f, -20, 1.25f, 1.25f * (3 + 0.5f / 3)},
      // Taken apart: the whole back head 3.5 m, as before.
      {1, 1, -0.5f, -20, 61.25f, 61.25f * 3.5f / 3},
      // Together with the section above the surface: all of the 3 m head is open (was 0).
      {0, 5, -1, -20, 45, 45},
      // Face water 0.5 m over the top: 10·(1.5² − 0.5²)/2 = 10 kN (34.167 kN·m) over the surface
      // instead of 1.25 (3.958), 60 (67.5) below it, the face's 4.5 m head relieving 101.25
      // (151.875): was −40 (−80.417).
      {1, 1, -0.5f, 0.5f, 10 + 60 - 101.25f, 34.1667f + 67.5f - 151.875f},
      // The same taken together: the open 10 kN alone is left on the back (was −101.25).
      {0, 1, -0.5f, 0.5f, 10 - 101.25f, 34.1667f - 151.875f},
      // Back water higher than the face's: its own 5 m head, as before.
      {1, 1, 1, 0.5f, 125 - 101.25f, 125 * 5 / 3.0f - 151.875f},
  };
  auto stem = [](auto m, auto j, const Case& c) {
    m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = c.d0;
    m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = c.yb, m.m_fShuiWei_Wai = c.yf;
    m.m_nShuiMethod = c.method;
    j.m_pJPDTQ = &m;
    j.m_nTuYaLiFangFa = 1;
    j.Set_JSCS();
    j.Set_FenXiangXiShu(&m, 0);
    j.m_bZH_TuYaLi = 0;
    auto copy = m;
    j.JieMian_YanSuan(&copy, 4, 0);
    const float g = j.m_fFX_ShuiYaLi * m.m_fZhongYaoXing * (m.m_nType == 6 ? m.m_fFuBiJianJu : 1.0f);
    return std::pair<float, float>(j.m_JMXB[0][0].V / g, j.m_JMXB[0][0].M / g);
  };
  for (const Case& c : cases) {
    const auto [V, M] = stem(Cantilever(), CJPDTQ_JiSuan_XB(), c);
    EXPECT_NEAR(V, std::fabs(c.Vw), 0.005) << c.method << " " << c.d0 << " " << c.yb << " " << c.yf;
    EXPECT_NEAR(M, std::fabs(c.Mw), 0.005) << c.method << " " << c.d0 << " " << c.yb << " " << c.yf;
  }
  // A counterfort's stem takes the same water over one spacing (its rib keeps the signs).
  const auto [V, M] = stem(SlabWall<CJPDTQ_FuBi>(), CJPDTQ_JiSuan_FB(), cases[4]);
  EXPECT_NEAR(V, cases[4].Vw, 0.005);
  EXPECT_NEAR(M, cases[4].Mw, 0.005);
}

TEST(BuildingSlopeCounterfort, PanelBetweenRibsAsAContinuousStrip) {
  CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
  m.m_fFuBiJianJu = 3.0f, m.m_fFuBiHou = 0.4f, m.m_fZhongYaoXing = 1.0f;
  CJPDTQ_JiSuan_FB j;
  j.m_pJPDTQ = &m;
  j.m_nTuYaLiFangFa = 1;
  j.Set_JSCS();
  j.Set_FenXiangXiShu(&m, 0);
  // A uniform 30 kPa over the whole height: l0 = 2.6 m, ql²/12 = 16.9, ql²/20 = 10.14, ql/2 = 39.
  j.m_nTYL = 2;
  j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = -8.5f;
  j.m_fTYL_Shang[0] = j.m_fTYL_Xia[0] = j.m_fTYL_Shang[1] = 30, j.m_fTYL_Xia[1] = 0;
  j.m_fSita_HeLi = 0;
  CJPDTQ_FuBi copy = m;
  j.MianBan_YanSuan(&copy);
  EXPECT_NEAR(j.m_MB[0][0].M, 16.9, 0.01);
  EXPECT_NEAR(j.m_MB[0][0].V, 39, 0.01);
  EXPECT_NEAR(j.m_MB[0][1].M, 10.14, 0.01);
  const float Hp = 8.5f - m.m_fDH;
  EXPECT_NEAR(j.m_MB[0][3].M, 0.03 * 30 * Hp * 2.6, 0.01);
  EXPECT_NEAR(j.m_MB[0][2].M, 0.03 * 30 * Hp * 2.6 / 4, 0.01);
  // Without lateral pressure in the combination the panel carries nothing.
  m.m_ZuHe[0].m_bCanYu[4] = 0;
  j.Set_FenXiangXiShu(&m, 0);
  copy = m;
  j.MianBan_YanSuan(&copy);
  EXPECT_EQ(j.m_MB[0][0].M, 0);
}

TEST(BuildingSlopeCounterfort, RunDesignsHeelBetweenRibsPanelAndRibs) {
  WorkRun r;
  CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
  m.m_fFuBiJianJu = 3.0f, m.m_fFuBiHou = 0.4f;
  m.m_nZuHeNum = 2;
  m.SetFileName("fb");
  CJPDTQ_JiSuan_FB j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const char* items[] = {"(五) 墙趾板强度计算", "(六) 墙踵板强度计算", "(七) 立面板强度验算", "(八) 扶壁截面强度验算",
                         "三、【各组合最不利结果】"};
  size_t at = 0;
  for (const char* it : items) {
    const size_t p = r.book.text.find(it, at);
    ASSERT_NE(p, std::string::npos) << it;
    at = p;
  }
  // The heel slab spans between the ribs: ql²/12 at the ribs, ql²/20 at mid-span, ql/2 shear.
  const float l = 3.0f - 0.4f;
  for (int s = 0; s < 2; ++s) {
    EXPECT_NEAR(j.m_Zhong[s][0].M / j.m_Zhong[s][1].M, 20.0 / 12, 1e-3);
    EXPECT_NEAR(j.m_Zhong[s][0].V, std::fabs(6 * j.m_Zhong[s][0].M / l), 1e-2);
    // One rib carries the wall over its spacing.
    EXPECT_GT(j.m_JMXB[s][3].M, j.m_JMXB[s][0].M);
  }
  EXPECT_EQ(r.Dxf(), (std::vector<std::string>{"fb_FB_TYL1.DXF", "fb_FB_TYL2.DXF"}));
}

TEST(BuildingSlopeCounterfort, BackWaterStartsAtTheSoilSurfaceAndTheColumnLineIsItsOwn) {
  // The soil behind starts 1 m below the top, the back-side water 0.5 m below it: the plate's
  // back above the soil is dry; from −1 m down to the heel at −8.5 m the water pushes
  // 10·((8.5 − 0.5)² − 0.5²)/2 = 318.75 kN.
  CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
  m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = 1;
  m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -0.5f, m.m_fShuiWei_Wai = -20;
  ASSERT_NEAR(m.m_fH, 8.5f, 1e-6);
  CJPDTQ_JiSuan_FB j;
  Prepare(j, m);
  CDTQ_JiSuan::ShuiLi face = {}, back = {}, base = {}, top = {};
  CJPDTQ_FuBi copy = m;
  Water(j, &copy, face, back, base, top);
  EXPECT_NEAR(std::fabs(back[kPx]), 318.75, 0.05);
  // 10 kPa over the 2.5 m heel, Rankine on the vertical through the heel end: a 25 kN column,
  // named as the counterfort wall's book names it (the model's pressure mode is 0).
  CJPDTQ_FuBi loaded = SlabWall<CJPDTQ_FuBi>();
  loaded.m_PoXian[0].m_nTuZhuNum = 1;
  loaded.m_PoXian[0].m_TuZhu[0].m_nLeiXing = 0;
  loaded.m_PoXian[0].m_TuZhu[0].m_fQ = 10, loaded.m_PoXian[0].m_TuZhu[0].m_fJuLi = 0;
  loaded.m_PoXian[0].m_TuZhu[0].m_fB0 = 20;
  CJPDTQ_JiSuan_FB k;
  RecordedBook book;
  Prepare(k, loaded);
  copy = loaded;
  ASSERT_TRUE(k.Cal_TuYaLi(0, -1, &copy));
  k.m_pRTF = &book;
  copy = loaded;
  int n = 0;
  k.LiXi_JiSuan(&copy, n, &book);
  EXPECT_TRUE(book.Has("\t整个墙踵上墙背与第二破裂面之间超载换算土柱重 = 25.000(kN)")) << book.text;
  EXPECT_FALSE(book.Has("之间的超载换算土柱重")) << book.text;
}

TEST(BuildingSlopeFill, ALayeredFillOfOneLayerIsThatLayer) {
  // The single-fill values (γ 18, φ 30°, c 0) stay in the model beside one layer of γ 20, γ' 10,
  // φ 35°, c 5: a layered fill is weighed and pressed by its layer.
  auto layered = [](CJPDTQ_Base& m) {
    m.m_bFenCengTianTu = 1, m.m_nTuCengNum = 1;
    CDTQ_TuCeng& l = m.m_TuCeng[0];
    l.m_fGama = 20, l.m_fGamaF = 10, l.m_fFai = 35, l.m_fC = 5, l.m_fHou = 20, l.m_fFaiYouXiao = 35;
  };
  {
    CJPDTQ_ZhongLi m = Rectangle();
    layered(m);
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    float H, gama, alfa, beta, fai, delta, q, c, dR, sita, xh, yh, r1, r2;
    j.Pre_Cal_TuYaLi(&copy, -1, H, gama, alfa, beta, fai, delta, q, c, dR, sita, xh, yh, r1, r2);
    EXPECT_NEAR(gama, 20, 1e-4);
    EXPECT_NEAR(fai, 35, 1e-4);
    EXPECT_NEAR(c, 5, 1e-4);
  }
  // The soil on the slabs, Rankine on the vertical through the heel end, dry: the cantilever's
  // 26.4 m² and the counterfort's 2.5 m × 8 m.
  {
    CJPDTQ_XuanBi m = Cantilever();
    layered(m);
    CJPDTQ_JiSuan_XB j;
    j.m_pJPDTQ = &m;
    j.m_nTuYaLiFangFa = 1;
    j.Set_JSCS();
    j.Set_FenXiangXiShu(&m, 0);
    int n = 0;
    CJPDTQ_XuanBi copy = m;
    j.Get_Force_TuZhong(&copy, nullptr, n);
    EXPECT_NEAR(j.m_fWs1, 26.4f * 20, 0.05);
  }
  {
    CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
    layered(m);
    CJPDTQ_JiSuan_FB j;
    j.m_pJPDTQ = &m;
    j.m_nTuYaLiFangFa = 1;
    j.Set_JSCS();
    j.Set_FenXiangXiShu(&m, 0);
    int n = 0;
    CJPDTQ_FuBi copy = m;
    j.Get_Force_TuZhong(&copy, nullptr, n);
    EXPECT_NEAR(j.m_fWs1, 2.5f * 8 * 20, 0.05);
  }
}

TEST(BuildingSlopeCounterfort, ASecondRupturePlaneOfAnyMethodEndsTheSoilOnTheHeel) {
  // Heel top from (0.4, −8) to (2.9, −8), heel corner (2.9, −8.5). A second rupture plane at
  // 0.6 rad from the vertical leaves the slab top 0.5·tan 0.6 = 0.342 m before the heel end; without
  // one the soil ends on the line from the heel corner to the back top, 2.5·0.5/8.5 before it.
  // With corrected Coulomb no ground point is sought: the soil is the triangle over the heel.
  struct Case {
    int method, second;
    float end;
  } cases[] = {{3, 1, 2.9f - 0.5f * std::tan(0.6f)}, {3, 0, 2.9f - 2.5f * 0.5f / 8.5f}};
  for (const Case& c : cases) {
    CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
    CJPDTQ_JiSuan_FB j;
    j.m_pJPDTQ = &m;
    j.Set_JSCS();
    j.Set_FenXiangXiShu(&m, 0);
    j.m_nTuYaLiFangFa = c.method, j.m_bDiErPoLieMian = c.second, j.m_fAlfa2_PoLie = 0.6f;
    int n = 0;
    CJPDTQ_FuBi copy = m;
    j.Get_Force_TuZhong(&copy, nullptr, n);
    EXPECT_NEAR(j.m_fWs1, (c.end - 0.4f) * 8 / 2 * 18, 0.05) << c.second;
    EXPECT_NEAR(j.m_fXs1, (0.4f + 0.4f + c.end) / 3, 0.001) << c.second;
  }
}

TEST(BuildingSlopeCounterfort, SoilAboveTheWaterKeepsItsWeightWhereTheGroundRisesOverTheLevel) {
  // The ground rises 1:2 from the back top (0.4, 0) to 1.25 m over the heel end; the water behind
  // stands 0.5 m above the top. Below the level: the 2.5 × 8 m over the heel and 1.0 m² above
  // the top, at γ' 8; above it the remaining 0.5625 m² keeps γ 18.
  CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
  m.m_PoXian[0].m_fDx = 50, m.m_PoXian[0].m_fDy = 25;
  m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = 0.5f, m.m_fShuiWei_Wai = -20;
  ASSERT_TRUE(m.IsJinShui());
  CJPDTQ_JiSuan_FB j;
  j.m_pJPDTQ = &m;
  j.m_nTuYaLiFangFa = 1;
  j.Set_JSCS();
  j.Set_FenXiangXiShu(&m, 0);
  int n = 0;
  CJPDTQ_FuBi copy = m;
  j.Get_Force_TuZhong(&copy, nullptr, n);
  EXPECT_NEAR(j.m_fWs1, 21.0f * 8 + 0.5625f * 18, 0.05);
}

TEST(BuildingSlopeCounterfort, TheHeelSlabKeepsItsBarsAndVerdictAndItsSummaryGoesToTheGivenBook) {
  WorkRun r;
  CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
  // Ribs 8 m apart: the spans need more than the slab's least bars, and more in the second
  // combination, whose lateral pressure is increased.
  m.m_fFuBiJianJu = 8.0f, m.m_fFuBiHou = 0.4f;
  m.m_nFlagC = 0;
  m.m_nZuHeNum = 2;
  m.m_ZuHe[1].m_fFenXiang[4] = 1.4f;
  m.SetFileName("fb");
  CJPDTQ_JiSuan_FB j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_bZhong_OK[0], 1);
  EXPECT_EQ(j.m_bZhong_OK[1], 1);
  EXPECT_EQ(j.m_bZhong_OK[2], 0);
  // The current bars are those of the bending design of the combination designed last, at the
  // rib and at mid-span: without a crack limit the sections' own bars.
  ASSERT_GT(j.m_Zhong[1][0].As, 0);
  ASSERT_GT(j.m_Zhong[1][1].As, 0);
  EXPECT_NE(j.m_Zhong[1][0].As, j.m_Zhong[0][0].As);
  EXPECT_EQ(j.m_fZhong_As_Zhi, j.m_Zhong[1][0].As);
  EXPECT_EQ(j.m_fZhong_As_Kua, j.m_Zhong[1][1].As);

  const size_t held = r.book.text.size();
  RecordedBook other;
  EXPECT_EQ(j.Out_Result_Worst_QiangZhong(&other), 1);
  EXPECT_TRUE(other.Has("  [支座]\n\t抗弯配筋面积最大值结果：组合")) << other.text;
  EXPECT_TRUE(other.Has("  [跨中]\n")) << other.text;
  EXPECT_EQ(r.book.text.size(), held);
  EXPECT_EQ(j.m_pRTF, &r.book);
  RecordedBook shortSlab;
  m.m_fDL1 = 0;
  EXPECT_EQ(j.Out_Result_Worst_QiangZhong(&shortSlab), 0);
  EXPECT_EQ(shortSlab.text, "\t\001" "06墙踵板悬挑长度过小，程序不进行墙踵板强度计算!\n");
  // A slab too short to design is not failed by it, but has no verdict either.
  EXPECT_EQ(j.QiangZhong_YanSuan(&m), 1);
  EXPECT_EQ(j.m_bZhong_OK[j.m_nCurGK], 0);
}

TEST(BuildingSlopeCounterfort, TheHeelSlabsCurrentBarsAreThoseOfBendingAloneUnderACrackLimit) {
  // A crack limit of 0.05 mm asks for more bars than the bending does; the section keeps the
  // larger, the heel slab's current bars the bending design's.
  WorkRun r;
  CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
  m.m_fFuBiJianJu = 3.0f, m.m_fFuBiHou = 0.4f;
  m.m_nFlagC = 1, m.m_fValueD = 0.05f;
  m.SetFileName("fb");
  CJPDTQ_JiSuan_FB j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_bZhong_OK[0], 1);
  for (int k = 0; k < 2; ++k) {
    const float current = k ? j.m_fZhong_As_Kua : j.m_fZhong_As_Zhi;
    EXPECT_GT(current, 0) << k;
    EXPECT_LT(current, j.m_Zhong[0][k].As - 1) << k;
  }
}

TEST(BuildingSlopeCounterfort, TheWorstPanelNamesItsSupportSpanAndSides) {
  WorkRun r;
  CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
  m.m_fFuBiJianJu = 3.0f, m.m_fFuBiHou = 0.4f;
  m.m_nFlagC = 1, m.m_fValueD = 0.2f;
  m.m_nZuHeNum = 2;
  m.m_ZuHe[1].m_fFenXiang[4] = 1.4f;
  m.SetFileName("fb");
  CJPDTQ_JiSuan_FB j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const size_t at = r.book.text.find("立面板强度验算\n", r.book.text.find("【各组合最不利结果】"));
  ASSERT_NE(at, std::string::npos);
  const std::string panel = r.book.text.substr(at, r.book.text.find("扶壁截面强度验算", at) - at);
  auto worst = [&](int k, auto value) { return value(j.m_MB[1][k]) > value(j.m_MB[0][k]) ? 1 : 0; };
  auto as = [](const CJPDTQ_JiSuan_ZhongLi::BanRes& b) { return b.As; };
  auto w = [](const CJPDTQ_JiSuan_ZhongLi::BanRes& b) { return b.w; };
  auto named = [&](const char* head, int c) {
    char line[200];
    std::snprintf(line, sizeof line, head, c + 1, m.m_ZuHe[c].m_strZuHeMing.GetString());
    return std::string(line);
  };
  char v[120];
  std::snprintf(v, sizeof v, "\t支座截面配筋面积：As = %.0f(mm^2~)\n", j.m_MB[worst(0, as)][0].As);
  const std::string lines[] = {
      named("\t支座截面抗弯配筋面积最大值结果：组合%d(%s)\n", worst(0, as)), v,
      named("\t支座裂缝最不利结果：组合%d(%s)\n", worst(0, w)),
      named("\t跨中截面抗弯配筋面积最大值结果：组合%d(%s)\n", worst(1, as)),
      named("\t跨中裂缝最不利结果：组合%d(%s)\n", worst(1, w)),
      named("\t截面配筋面积最大值结果：组合%d(%s)\n", worst(2, as)),
      named("\t截面配筋面积最大值结果：组合%d(%s)\n", worst(3, as)),
  };
  size_t from = 0;
  for (const std::string& l : lines) {
    const size_t p = panel.find(l, from);
    EXPECT_NE(p, std::string::npos) << l << panel;
    if (p != std::string::npos) from = p;
  }
  std::snprintf(v, sizeof v, "\t最大正弯矩：M = %.3f(kN-m/m)\n", j.m_MB[worst(2, as)][2].M);
  EXPECT_NE(panel.find(v), std::string::npos) << panel;
  EXPECT_EQ(panel.find("\t抗弯配筋面积最大值结果"), std::string::npos) << panel;
}

// ---------------------------------------------------------------- balance-weight wall

// The seismic point of a wall on a slab, from the slab's outline as the model places it under the
// toe: the centre of the wall's mass and the slab's. A slab weighed where its own outline starts
// (the toe taken for the top) lifted the point on every wall that stands on one.
template <class M, class J>
void SlabShakesUnderTheToe(const char* name, M m) {
  m.m_nHuanJing = 2, m.m_nLieDu = 2, m.m_fDiZhenTiaoZheng = 1;
  m.m_DiZhen.m_nD = 2, m.m_DiZhen.m_fZhongYao = 1, m.m_DiZhen.m_fCz = 0.25f, m.m_DiZhen.m_fKh[2] = 0.2f;
  m.m_DiZhen.m_bGongLu2013 = 0, m.m_DiZhen.m_nFenBu = 0;
  auto shake = [&](int slab, float& W, float& y) {
    M item = m;
    item.m_nJiChuLeiXing = slab;
    J j;
    Prepare(j, item);
    M copy = item;
    float F, Fv, x;
    ASSERT_EQ(j.Get_Force_DiZhen(&copy, -1, F, Fv, x, y), 1) << name;
    W = F / 0.05f;
  };
  float W0, y0, W1, y1;
  shake(0, W0, y0);
  shake(1, W1, y1);
  // The slab as drawn: its outline from the toe to the heel corner, in the wall's coordinates.
  M drawn = m;
  float cx[40], cy[40];
  drawn.GetQiangJiaoDian(cx, cy);
  float sx[20], sy[20];
  const int k = m.m_JcHNTDiBan.GetJiaoDian(drawn.m_fZhiX, drawn.m_fZhiY, drawn.m_fZhongX, drawn.m_fZhongY, sx, sy);
  double a = 0, my = 0;
  for (int i = 0; i < k; ++i) {
    const int n = (i + 1) % k;
    const double c = double(sx[i]) * sy[n] - double(sx[n]) * sy[i];
    a += c / 2, my += (double(sy[i]) + sy[n]) * c / 6;
  }
  const double As = std::fabs(a), ys = my / a, Ws = As * m.m_JcHNTDiBan.m_fGama;
  ASSERT_GT(Ws, 10) << name;
  ASSERT_LT(ys, drawn.m_fZhiY) << name;
  EXPECT_NEAR(W1, W0 + Ws, 1e-3 * W1) << name;
  EXPECT_NEAR(y1, (W0 * y0 + Ws * ys) / (W0 + Ws), 1e-3) << name;
  EXPECT_LT(y1, y0) << name;
}

TEST(BuildingSlopeSeismicPoint, OnASlabTheWallShakesAboveTheSlabUnderItsToe) {
  CJPDTQ_ZhongLi inclined = Rectangle();
  inclined.m_fDiN2 = 0.2f, inclined.m_fMianN = 0.25f;
  SlabShakesUnderTheToe<CJPDTQ_ZhongLi, CJPDTQ_JiSuan_ZL>("gravity wall on an inclined base", inclined);
  SlabShakesUnderTheToe<CJPDTQ_HengZhong, CJPDTQ_JiSuan_HZ>("balance-weight wall", SlabWall<CJPDTQ_HengZhong>());
}

TEST(BuildingSlopeBalanceWeight, AKeyHoldsTheThrustOfBothWalls) {
  // The key of a balance-weight wall is designed for the sliding force of the check, which takes
  // the lower wall's thrust besides the upper wall's: designed again with that whole force as the
  // thrust, it comes out the same, and larger than for the upper wall's thrust alone.
  CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
  m.m_fJiDiMoCa = 0.1f, m.m_fDiJi_Fai = 15;
  m.m_bTuSun = 1, m.m_nTuSunSheJi = 1;
  CJPDTQ_JiSuan_HZ j;
  Prepare(j, m);
  CJPDTQ_HengZhong copy = m;
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
  ASSERT_GT(j.m_fEx_XiaQiang, 1);
  copy = m;
  j.HuaYi_YanSuan(&copy);
  const CTuSunDesign d = j.m_TuSun[0];
  ASSERT_GE(d.m_nState, 2);
  float N = 0, M = 0, H = 0;
  j.Get_W_and_M(&copy, 0, 0, N, M, H, 1, 1);
  j.Get_W_and_M_FuJia(&copy, 0, 0, N, M, H, 1, 1);
  const float upper = j.m_fEx;
  j.m_fEx = j.m_fHY_T[0], j.m_fEx_XiaQiang = 0, j.m_fShui_Px = 0, j.m_fDiZhen_Px = 0;
  float BT1, BT, HT;
  ASSERT_GE(j.DesignTuSun(&copy, BT1, BT, HT, nullptr, N, M), 2);
  EXPECT_NEAR(d.m_fHT, HT, 1e-4f);
  EXPECT_NEAR(d.m_fBT1, BT1, 1e-4f);
  EXPECT_NEAR(d.m_fBT, BT, 1e-4f);
  float BT1u, BTu, HTu;
  j.m_fEx = upper;
  ASSERT_GE(j.DesignTuSun(&copy, BT1u, BTu, HTu, nullptr, N, M), 1);
  EXPECT_LT(HTu * BTu, HT * BT);
}

TEST(BuildingSlopeBalanceWeight, PlatformFillAndRankinePressureSplitAtThePlatform) {
  // Defaults: H 9.6, top 0.66, upper wall 3.4 high with back 0.2, platform 1.5: the fill between
  // the upper back and the vertical through the platform's end is a trapezoid 2.18 m wide at the
  // top and 1.5 m at the platform, 6.256 m².
  CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
  CJPDTQ_JiSuan_HZ j;
  j.m_pJPDTQ = &m;
  j.m_nTuYaLiFangFa = 1;
  j.Set_JSCS();
  j.Set_FenXiangXiShu(&m, 0);
  j.Set_RongXuXiShu(&m, 0);
  // The platform width is the core's, which its wedge and vehicle-load searches read; the trial
  // wedges of the upper wall get it from the geometry, with the imaginary upper back from the top
  // of the back to the platform's end: tan αi = 0.6412.
  EXPECT_FLOAT_EQ(j.m_fDx0, 1.5f);
  {
    float H, B, eps, eps2, delta, xh, yh, xb, yb;
    j.Pre_Cal_TuYaLi(&m, -1, H, B, eps, eps2, delta, xh, yh, xb, yb);
    EXPECT_FLOAT_EQ(B, 1.5f);
    EXPECT_NEAR(std::tan(eps2), (0.2 * 3.4 + 1.5) / 3.4, 1e-5);
    EXPECT_NEAR(eps2 * 57.29578, 32.67, 0.01);
  }
  CJPDTQ_HengZhong copy = m;
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
  // Ka = 1/3 behind level ground: ½·Ka·γ·H1² on the upper wall.
  EXPECT_NEAR(j.m_fEa, 0.5 / 3 * 18 * 3.4 * 3.4, 0.05);
  EXPECT_NEAR(j.m_fZy, 3.4 / 3, 0.01);
  EXPECT_NEAR(j.m_fEy_Bei, j.m_fEx * 0.2, 1e-3);
  float x[40], y[40];
  m.GetQiangJiaoDian(x, y);
  const float H = -y[7];
  EXPECT_NEAR(j.m_fEa + j.m_fEa_XiaQiang, 0.5 / 3 * 18 * H * H, 0.1);
  copy = m;
  int n = 0;
  j.LiXi_JiSuan(&copy, n, nullptr);
  EXPECT_NEAR(j.m_fWs1, 18 * 6.256, 0.05);
  // The two triangles either side of the imaginary back, 3.706 and 2.55 m².
  EXPECT_NEAR(j.m_fXs1, (3.706 * (0.66 + 2 * 2.84) / 3 + 2.55 * (0.66 + 1.34 + 2.84) / 3) / 6.256, 0.005);
  EXPECT_NEAR(j.m_fYs1, (3.706 * -3.4 / 3 + 2.55 * -6.8 / 3) / 6.256, 0.005);
}

TEST(BuildingSlopeBalanceWeight, FaceWaterOverTheTopDoesNotPushTheBackTwiceAboveTheFill) {
  // The fill starts 1 m below the top of the upper back. Back-side water 0.5 m over the top: with
  // the face side at the same level the back holds that water alone (as with the face water low);
  // with the face side 1 m over the top the top metre takes the face side's level instead,
  // 10·∫(1 − 0.5) = 5 kN more, not the face side's whole 10·(1 + 2)/2 = 15 kN on top of it.
  struct Case {
    float face, more;
  } cases[] = {{0.5f, 0}, {1, 5}};
  auto back = [](float face) {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = 1;
    m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = 0.5f, m.m_fShuiWei_Wai = face;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    CDTQ_JiSuan::ShuiLi f = {}, b = {}, d = {}, t = {};
    Water(j, &m, f, b, d, t);
    return std::fabs(b[kPx]);
  };
  const float low = back(-20);
  ASSERT_GT(low, 100);
  for (const Case& c : cases) EXPECT_NEAR(back(c.face) - low, c.more, 0.01) << c.face;
}

TEST(BuildingSlopeWaterWithTheSoil, OpenWaterAboveALowerSoilSurfaceStillPushesTheBack) {
  // The soil starts 1 m below the top. Water taken with the soil is in the soil's pressure below
  // that surface only: water standing on the back above it, the face side's over the top or the
  // back side's own, still pushes, 10·∫(level − y) over the top metre. With the back-side water
  // below the whole back there is nothing for the soil to hold, so either treatment gives the
  // same push (before, water taken with the soil lost it: 0 kN).
  struct Case {
    float yb, yf, Px;
  } cases[] = {
      {-20, 0.5f, 10 * (0.5f + 1.5f) / 2},  // face water over the top: 10
      {0.5f, -20, 10 * (0.5f + 1.5f) / 2},  // back water over the top: 10, none below the soil
      {-0.5f, -20, 10 * 0.5f * 0.5f / 2},   // back water above the soil: 1.25
      {-2, -20, 0},                         // back water in the soil alone
  };
  auto pushes = [](auto m, auto j, const Case& c, int method) {
    m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = 1;
    m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = c.yb, m.m_fShuiWei_Wai = c.yf;
    m.m_nShuiMethod = method;
    Prepare(j, m);
    auto copy = m;
    int n = 0;
    j.LiXi_JiSuan(&copy, n, nullptr);
    return std::fabs(j.m_ShuiBei[kPx]);
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(pushes(Rectangle(), CJPDTQ_JiSuan_ZL(), c, 0), c.Px, 0.005) << "gravity " << c.yb << " " << c.yf;
    EXPECT_NEAR(pushes(Cantilever(), CJPDTQ_JiSuan_XB(), c, 0), c.Px, 0.005) << "cantilever " << c.yb << " " << c.yf;
    EXPECT_NEAR(pushes(SlabWall<CJPDTQ_HengZhong>(), CJPDTQ_JiSuan_HZ(), c, 0), c.Px, 0.005)
        << "balance-weight " << c.yb << " " << c.yf;
  }
  EXPECT_NEAR(pushes(Rectangle(), CJPDTQ_JiSuan_ZL(), cases[0], 1), cases[0].Px, 0.005);
}

TEST(BuildingSlopeBalanceWeight, PlatformFillWeighsTheLayersDownToThePlatform) {
  // The fill on the platform (6.256 m² for the defaults under Rankine pressure) weighs the
  // thickness-weighted unit weight of the layers over the upper wall's 3.4 m; a single layer is
  // its own mean, and a fill not given as layers keeps its one unit weight (18).
  struct Case {
    int layered, count;
    float g0, h0, g1, mean;
  } cases[] = {{1, 1, 20, 2, 20, 20}, {1, 2, 16, 2, 20, (2 * 16 + 1.4f * 20) / 3.4f}, {0, 1, 20, 2, 20, 18}};
  for (const Case& c : cases) {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_bFenCengTianTu = c.layered, m.m_nTuCengNum = c.count;
    m.m_TuCeng[0].m_fGama = c.g0, m.m_TuCeng[0].m_fHou = c.h0;
    m.m_TuCeng[1] = m.m_TuCeng[0], m.m_TuCeng[1].m_fGama = c.g1;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    j.m_nTuYaLiFangFa = 1;
    CJPDTQ_HengZhong copy = m;
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    copy = m;
    int n = 0;
    j.LiXi_JiSuan(&copy, n, nullptr);
    EXPECT_NEAR(j.m_fWs1, c.mean * 6.256f, 0.05) << c.layered << " " << c.count;
  }
}

TEST(BuildingSlopeBalanceWeight, PressureHeightOfTheWholeWallByFoundation) {
  // A heel enlargement 0.6 wide and 0.8 high puts the heel (10.42 m down) below the point where
  // the base meets the lower back (10.242 m). Without a foundation the pressure reaches the lower
  // back's foot; a slab counted from its underside adds its thickness there; any other
  // foundation keeps the heel's depth.
  auto wall = [] {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_bQiangZhongTaiJie = 1, m.m_fB3 = 0.6f, m.m_fH3 = 0.8f;
    return m;
  };
  float x[40], y[40];
  wall().GetQiangJiaoDian(x, y);
  ASSERT_LT(y[6], y[7] - 0.1f);
  struct Case {
    int kind, fromSlab;
    float H, y7;
  } cases[] = {{0, 0, -y[7], y[7]}, {1, 1, -y[7] + 0.6f, y[7] - 0.6f}, {1, 0, -y[6], y[7]}};
  for (const Case& c : cases) {
    CJPDTQ_HengZhong m = wall();
    m.m_nJiChuLeiXing = c.kind, m.m_bJiChuDiQiSuan = c.fromSlab, m.m_JcHNTDiBan.m_fGenBuGao = 0.6f;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    CJPDTQ_HengZhong copy = m;
    float H, B, a1, ai, f, x7, y7, x3, y3;
    j.Pre_Cal_TuYaLi(&copy, -1, H, B, a1, ai, f, x7, y7, x3, y3);
    EXPECT_NEAR(H, c.H, 1e-4) << c.kind << c.fromSlab;
    EXPECT_NEAR(y7, c.y7, 1e-4) << c.kind << c.fromSlab;
    EXPECT_NEAR(x7, x[7], 1e-4) << c.kind << c.fromSlab;
    float g, a, b, d, q, cc, dR, s;
    copy = m;
    j.Pre_Cal_TuYaLi(&copy, -1, H, g, a, b, f, d, q, cc, dR, s, x7, y7, x3, y3);
    EXPECT_NEAR(H, c.H, 1e-4) << c.kind << c.fromSlab;
  }
}

TEST(BuildingSlopeBalanceWeight, TrialWedgeLowerWallTurnsTheUpperThrustByTheFillsFriction) {
  // The upper wedge pushes the lower one across its rupture plane at the fill's friction angle,
  // which the force polygon takes in degrees: 30° here. A fresh engine given the upper wedge's
  // reaction and angle (the second plane's, which the defaults find) and that 30° gives the lower
  // wall's thrust.
  CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
  m.m_nTuYaLiMethod = JP_KULUN, m.m_bKuLunSouSuo = 1;
  CJPDTQ_JiSuan_HZ j;
  Prepare(j, m);
  CJPDTQ_HengZhong copy = m;
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
  ASSERT_EQ(j.m_bDiErPoLieMian, 1);
  float x[40], y[40];
  m.GetQiangJiaoDian(x, y);
  CJPDTQ_HengZhong fresh = m;
  CMurusTuYaLi_DCT e;
  float s = 0, R = 0;
  const float Ea = e.Js_TuYaLi3(&fresh, -y[7], 3.4f, j.m_fDx0, j.m_fAlfa, j.m_fAlfa2,
                                std::fabs(j.m_TuYaLi2.m_fR2), j.m_TuYaLi2.m_fSita2, s, R, 30);
  ASSERT_GT(Ea, 10);
  EXPECT_NEAR(j.m_fEa_Xia_ZD, Ea * m.m_fZengDaXiShu, 0.01);
  EXPECT_NEAR(j.m_fEa_XiaQiang, Ea * m.m_fZengDaXiShu, 0.01);
}

TEST(BuildingSlopeBalanceWeight, LowerWallTakesTheLimitedFillOnlyWhereItGivesMore) {
  // 2013 code: the lower wall's thrust by the extended back is the general formula's unless the
  // fill limited by a stable rock face gives more; where it gives less the general formula's
  // thrust, components and height stand as if no rock face had been entered.
  auto lower = [](int limited, float sita) {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nTuYaLiMethod = JP_KULUN, m.m_bKuLunSouSuo = 0, m.m_nGuiFanBan = 1;
    m.m_bYouXianTianTu = limited, m.m_GongShiFaPara.m_fSita = sita, m.m_fGuMianDelta = 20;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    EXPECT_TRUE(j.Cal_TuYaLi(0, -1, &m));
    return std::array<float, 4>{j.m_fEa_Xia_ZD, j.m_fEx_Xia_ZD, j.m_fEy_Xia_ZD, j.m_fZy_Xia_ZD};
  };
  const std::array<float, 4> general = lower(0, 60);
  ASSERT_GT(general[1], 1);
  int more = 0, less = 0;
  for (float sita : {40.0f, 50.0f, 60.0f, 70.0f, 80.0f, 89.0f}) {
    const std::array<float, 4> r = lower(1, sita);
    if (r[0] > general[0] + 0.01f) {
      ++more;
      EXPECT_GT(r[1], general[1]) << sita;
    } else {
      ++less;
      for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(r[k], general[k]) << sita << " " << k;
    }
  }
  EXPECT_GT(more, 0);
  EXPECT_GT(less, 0);
}

TEST(BuildingSlopeBalanceWeight, TheWholeWallsThrustStandsInTheLowerWallRecordUntilTheCutReplacesIt) {
  // Coulomb by formula on the extended lower back: the whole wall's thrust, at its point on that
  // back, until the final record takes the part below the platform.
  CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
  m.m_nTuYaLiMethod = JP_KULUN, m.m_bKuLunSouSuo = 0;
  CJPDTQ_JiSuan_HZ j;
  Prepare(j, m);
  CJPDTQ_HengZhong copy = m;
  j.Cal_TuYaLi_KuLun_GongShiFa(0, -1, &copy);
  ASSERT_GT(j.m_fEx_Xia_ZD, 1);
  EXPECT_GT(j.m_fEx_XiaQiang, j.m_fEx_Xia_ZD);
  EXPECT_GT(j.m_fZy_XiaQiang, 0);
  const float x7 = j.m_fXa_Xia_ZD + m.m_fBeiN1 * j.m_fZy_Xia_ZD;
  EXPECT_NEAR(j.m_fXa_Xia, x7 - m.m_fBeiN1 * j.m_fZy_XiaQiang, 1e-3);
  j.Get_Real_TYL(&copy);
  EXPECT_FLOAT_EQ(j.m_fEx_XiaQiang, j.m_fEx_Xia_ZD * m.m_fTiaoZhengXiShu);
  EXPECT_FLOAT_EQ(j.m_fXa_Xia, j.m_fXa_Xia_ZD);
}

TEST(BuildingSlopeBalanceWeight, UpperWallSeismicAngleFollowsTheWaterAtTheWholeWallsDepth) {
  // The upper wall's thrust takes the seismic angle under water wherever the back water stands
  // above the foot of the whole wall (9.6 m), even when it is below the platform (3.4 m). The
  // reference runs have one angle both above and below water, so the water test cannot matter.
  struct Case {
    bool rock;
    float water;
    bool submerged;
  } cases[] = {{false, -5, true}, {false, -2, true}, {false, -20, false},
               {true, -5, true},  {true, -2, true},  {true, -20, false}};
  auto upper = [](bool rock, float water, float above, float below) {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nTuYaLiMethod = JP_KULUN, m.m_bKuLunSouSuo = 0, m.m_nZuHeNum = 2;
    if (rock) {
      m.m_nBianPoType = JP_YANZHI, m.m_nYanShiYaLiMethod = JP_YS_ZHUDONG, m.m_bQiangBeiJGM = 0;
      m.m_YanCeng.m_fGama = 25, m.m_YanCeng.m_fFai = 30, m.m_YanCeng.m_fC = 0, m.m_YanCeng.m_fDelta = 15;
    }
    m.m_nHuanJing = 3, m.m_nLieDu = 2, m.m_DiZhen.m_nD = 2;
    m.m_DiZhen.m_fJiaoShang[2] = above, m.m_DiZhen.m_fJiaoXia[2] = below;
    m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = water, m.m_fShuiWei_Wai = -20;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m, 1);
    EXPECT_EQ(j.m_bZH_DiZhen, 1);
    CJPDTQ_HengZhong copy = m;
    if (rock) copy.ResetCragwedge(), j.Cal_YanShiYaLi(1, -1, &copy);
    else j.Cal_TuYaLi(1, -1, &copy);
    return j.m_fEa_ZD;
  };
  for (const Case& c : cases) {
    const float dry = upper(c.rock, c.water, 1.5f, 1.5f), wet = upper(c.rock, c.water, 3, 3);
    ASSERT_GT(wet, dry + 0.1f) << c.rock << " " << c.water;
    EXPECT_NEAR(upper(c.rock, c.water, 1.5f, 3), c.submerged ? wet : dry, 1e-3) << c.rock << " " << c.water;
  }
}

TEST(BuildingSlopeBalanceWeight, UpperWallSectionStandsByItsEccentricityAndShearPlanes) {
  // The section's verdict is its eccentricity and its horizontal and inclined shear; a failed
  // compression check shows in its own line (and the summary) but leaves the section standing.
  // Each capacity is cut by its seismic adjustment factor, which fails the checks it divides.
  struct Case {
    float ya, jian;
    int section, inclined;
    bool compressionFails;
  } cases[] = {{1, 1, 1, 1, false}, {1000, 1, 1, 1, true}, {1, 1000, 0, 0, false}, {1000, 1000, 0, 0, true}};
  for (const Case& t : cases) {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &m));
    j.m_fTiGao_Ya = t.ya, j.m_fTiGao_Jian = t.jian;
    j.m_bXieJM[2] = -1;
    RecordedBook book;
    j.m_pRTF = &book;
    CJPDTQ_HengZhong copy = SlabWall<CJPDTQ_HengZhong>();
    EXPECT_EQ(j.JieMian_YanSuan_Shang(&copy, 2), t.section) << t.ya << " " << t.jian;
    EXPECT_EQ(j.m_bXieJM[2], t.inclined) << t.ya << " " << t.jian;
    EXPECT_EQ(j.m_fJM_NY[0][2] > j.m_fJM_NR[0][2], t.compressionFails);
    EXPECT_EQ(book.Has("\001" "06\t受压承载力验算不满足"), t.compressionFails);
    EXPECT_EQ(j.m_fJM_VY[0][2] <= j.m_fJM_VR[0][2], t.jian == 1);
    EXPECT_EQ(j.m_fXieJM_S[0][2] <= j.m_fXieJM_R[0][2], t.inclined == 1);
    // The verdicts stand under the section's index: the overall one by eccentricity and both
    // shears, the compression one beside it.
    EXPECT_EQ(j.m_bJM_OK[2], t.section) << t.ya << " " << t.jian;
    EXPECT_EQ(j.m_bJM_Ya[2], t.compressionFails ? 0 : 1) << t.ya << " " << t.jian;
    EXPECT_EQ(j.m_bJM_Jian[2], t.jian == 1 ? 1 : 0) << t.ya << " " << t.jian;
    EXPECT_FLOAT_EQ(j.m_fJM_H[2], m.m_fH_up);
    EXPECT_FLOAT_EQ(j.m_fJM_e_ZuHe[0][2], j.m_fJM_e[2]);
    EXPECT_NEAR(j.m_fJM_e[2], 0.5f * j.m_fJM_B[2] - j.m_fJM_Zn[2], 1e-5);
    // Other section indices keep nothing of this section.
    EXPECT_EQ(j.m_fXieJM_S[0][0], 0);
    EXPECT_EQ(j.m_fJM_NY[0][0], 0);
  }
}

TEST(BuildingSlopeBalanceWeight, UpperWallSectionWeighsTheUpperWallAlone) {
  // The shear key under the base and the heel enlargement lie below the platform: the upper
  // wall's weight, its arm and the section's forces are those of the plain wall.
  auto section = [](int key, float b3, float h3) {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_bTuSun = key, m.m_fTuSun_BT1 = 0.5f, m.m_fTuSun_BT = 0.6f, m.m_fTuSun_HT = 0.5f;
    m.m_bQiangZhongTaiJie = b3 > 0, m.m_fB3 = b3, m.m_fH3 = h3;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    CJPDTQ_HengZhong copy = m;
    EXPECT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    RecordedBook book;
    j.m_pRTF = &book;
    copy = m;
    j.JieMian_YanSuan_Shang(&copy, 2);
    const size_t at = book.text.find("  上墙作用力：");
    EXPECT_NE(at, std::string::npos);
    return book.text.substr(at);
  };
  const std::string plain = section(0, 0, 0);
  ASSERT_NE(plain.find("\t重力Ws = "), std::string::npos);
  struct Case {
    int key;
    float b3, h3;
  } cases[] = {{1, 0, 0}, {0, 0.6f, 0.8f}, {1, 0.6f, 0.8f}};
  for (const Case& c : cases) {
    const std::string got = section(c.key, c.b3, c.h3);
    EXPECT_TRUE(got == plain) << c.key << " " << c.b3 << "\n" << got.substr(0, 160) << "\n" << plain.substr(0, 160);
  }
}

TEST(BuildingSlopeBalanceWeight, TheUpperWallWeighsNothingOfTheKeyUnderTheBase) {
  // A 0.5 × 0.6 m key lies under the lower wall's base; the upper wall above the platform weighs
  // the same with it or without it (with it counted: 6.9 kN more).
  auto upperWeight = [](int key) {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nJiChuLeiXing = 0;
    m.m_bTuSun = key, m.m_fTuSun_BT1 = 0.5f, m.m_fTuSun_BT = 0.5f, m.m_fTuSun_HT = 0.6f;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    EXPECT_TRUE(j.Cal_TuYaLi(0, -1, &m));
    RecordedBook book;
    j.m_pRTF = &book;
    CJPDTQ_HengZhong copy = m;
    j.JieMian_YanSuan_Shang(&copy, 2);
    const size_t at = book.text.find("\t重力Ws = ");
    EXPECT_NE(at, std::string::npos);
    return at == std::string::npos ? 0.0f : std::strtof(book.text.c_str() + at + std::strlen("\t重力Ws = "), nullptr);
  };
  const float without = upperWeight(0);
  ASSERT_GT(without, 50);
  EXPECT_FLOAT_EQ(upperWeight(1), without);
}

TEST(BuildingSlopeBalanceWeight, TheUpperWallsWorstCaseMustBeatTheScansStart) {
  // A margin has to pass -100000 to be named; when none does the first combination is, even if
  // a later one is less far below (a concrete wall of great capacity: S - R = -120000, -110000).
  CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
  m.m_nZuHeNum = 2;
  CJPDTQ_JiSuan_HZ j;
  Prepare(j, m);
  j.m_nZuHe = 2;
  j.m_fJM_B[2] = 2;
  for (int c = 0; c < 2; ++c) {
    j.m_fJM_e_ZuHe[c][2] = 0.1f * c;
    j.m_fJM_NY[c][2] = j.m_fJM_VY[c][2] = j.m_fXieJM_S[c][2] = 1000;
    j.m_fJM_NR[c][2] = j.m_fJM_VR[c][2] = j.m_fXieJM_R[c][2] = 121000 - 10000.0f * c;
  }
  RecordedBook book;
  j.m_pRTF = &book;
  EXPECT_EQ(j.Out_Result_Worst_JieMian_up(&book), 1);
  EXPECT_TRUE(book.Has("截面偏心距验算最不利为：组合2")) << book.text;
  for (const char* head : {"\t受压承载力验算最不利为：组合1", "\t受剪承载力验算最不利为：组合1", "\t斜截面受剪承载力验算最不利为：组合1"})
    EXPECT_TRUE(book.Has(head)) << head << "\n" << book.text;
}

TEST(BuildingSlopeBalanceWeight, MasonryCapacitiesSumAsEachSectionsCheckWritesThem) {
  // The upper wall at the platform forms φ·A·f and αμN + fv·A, the body sections φ·f·A and
  // (fv + αμσ0)·A; in float the two orders part in the last place, so each is pinned exactly
  // over a few shear strengths, at least one of which tells the orders apart.
  int told = 0;
  for (float fvMPa : {0.16f, 0.17f, 0.19f, 0.23f, 0.29f}) {
    SCOPED_TRACE(fvMPa);
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nCaiLiao = 0, m.m_nFlagA = 0, m.m_fQiTi_fv = fvMPa, m.m_fZhongYaoXing = 1;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &m));
    j.m_fTiGao_Ya = j.m_fTiGao_Jian = 1;
    ASSERT_LE(j.m_fFX_QiangZhong, 1.2f);
    const float f = m.m_fQiTi_f * 1000, fv = m.m_fQiTi_fv * 1000;
    auto expect = [&](int k, bool upper) {
      const float N = j.m_fJM_NY[0][k], B = j.m_fJM_B[k], H = j.m_fJM_H[k], e = std::fabs(j.m_fJM_e[k]);
      ASSERT_GT(N, 1);
      const float phi = CJPDTQ_JiSuan_ZhongLi::QiTi_Phi(m.m_fGamaBeta * 2 * H / B, e / B, m.m_fAlphaSJ);
      const float s0 = N / B, mu = 0.26f - 0.082f * s0 / f, al = 0.60f;
      const float ya = upper ? phi * B * f : phi * f * B, jian = upper ? al * mu * N + fv * B : (fv + al * mu * s0) * B;
      EXPECT_EQ(j.m_fJM_NR[0][k], ya) << upper;
      EXPECT_EQ(j.m_fJM_VR[0][k], jian) << upper;
      if (al * mu * N + fv * B != (fv + al * mu * s0) * B || phi * B * f != phi * f * B) ++told;
    };
    CJPDTQ_HengZhong copy = m;
    j.JieMian_YanSuan_Shang(&copy, 2);
    expect(2, true);
    copy = m;
    j.JieMian_YanSuan(&copy, 0, 3.0f, 1);
    expect(1, false);
  }
  EXPECT_GT(told, 0);
}

TEST(BuildingSlopeBalanceWeight, UpperConcreteWallCompressionSumsAsItsCheckWritesIt) {
  // Plain concrete above the platform forms φ·A'c·fcc (the body sections φ·fcc·A'c). A slim
  // upper wall keeps φ below 1, where the two orders can part in the last place.
  int told = 0;
  for (int grade : {15, 25, 40}) {
    Con_Prop p;
    ASSERT_TRUE(get_rc_property(grade, &p));
    const float fcc = 0.85f * p.fc * 1000;
    for (float Hup : {4.0f, 5.5f, 6.9f}) {
      SCOPED_TRACE(testing::Message() << "C" << grade << " upper wall " << Hup);
      CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
      m.m_fH = 12, m.m_fB = 0.5f, m.m_fH_up = Hup;
      m.m_nCaiLiao = 1, m.m_nHntGrade = grade, m.m_fZhongYaoXing = 1;
      CJPDTQ_JiSuan_HZ j;
      Prepare(j, m);
      ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &m));
      j.m_fTiGao_Ya = j.m_fTiGao_Jian = 1;
      CJPDTQ_HengZhong copy = m;
      j.JieMian_YanSuan_Shang(&copy, 2);
      const float B = j.m_fJM_B[2], e = std::fabs(j.m_fJM_e[2]);
      const float phi = CJPDTQ_JiSuan_ZhongLi::SuTong_Phi(2 * j.m_fJM_H[2] / B), Ac = std::max(B - 2 * e, 0.0f);
      ASSERT_GT(Ac, 0);
      ASSERT_LT(phi, 1);
      EXPECT_EQ(j.m_fJM_NR[0][2], phi * Ac * fcc);
      if (phi * Ac * fcc != phi * fcc * Ac) ++told;
    }
  }
  EXPECT_GT(told, 0);
}

TEST(BuildingSlopeBalanceWeight, UpperWallSectionShakesOnlyTheWallAboveIt) {
  // Cz 0.25, Kh 0.2, no growth up the wall: the seismic force above the platform is 0.05 of the
  // upper wall's own weight, whatever toe step and inclined base the whole wall stands on.
  struct Case {
    int toeStep;
    float baseSlope;
  } cases[] = {{1, 0.2f}, {0, 0}, {1, 0}, {0, 0.2f}};
  for (const Case& c : cases) {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_bQiangZhiTaiJie = c.toeStep, m.m_fDiN2 = c.baseSlope;
    m.m_nHuanJing = 2, m.m_nLieDu = 2, m.m_nZuHeNum = 2;
    m.m_DiZhen.m_nD = 2, m.m_DiZhen.m_fZhongYao = 1, m.m_DiZhen.m_fCz = 0.25f, m.m_DiZhen.m_fKh[2] = 0.2f;
    m.m_DiZhen.m_bGongLu2013 = 0;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m, 1);
    ASSERT_EQ(j.m_bZH_DiZhen, 1);
    CJPDTQ_HengZhong copy = m;
    ASSERT_TRUE(j.Cal_TuYaLi(1, -1, &copy));
    RecordedBook book;
    j.m_pRTF = &book;
    copy = m;
    j.JieMian_YanSuan_Shang(&copy, 2);
    const size_t at = book.text.find("\t重力Ws = ");
    ASSERT_NE(at, std::string::npos) << book.text;
    const float Ws = std::strtof(book.text.c_str() + at + std::strlen("\t重力Ws = "), nullptr);
    ASSERT_GT(Ws, 50);
    EXPECT_TRUE(book.Has(CStringFormat("    验算截面以上地震力=%.3f(kN)", 0.05f * Ws).GetString()))
        << c.toeStep << " " << c.baseSlope << "\n" << book.text.substr(0, 200);
    // The force stands in the core's seismic record, acting within the upper wall's height.
    const CDTQ_JiSuan& core = j;
    EXPECT_NEAR(core.m_fDiZhen_Px, 0.05f * Ws, 0.01f) << c.toeStep << " " << c.baseSlope;
    EXPECT_LT(core.m_fDiZhen_Yp, 0) << c.toeStep << " " << c.baseSlope;
    EXPECT_GT(core.m_fDiZhen_Yp, -m.m_fH_up) << c.toeStep << " " << c.baseSlope;
  }
}

TEST(BuildingSlopeBalanceWeight, RunChecksTheUpperWallBeforeTheBody) {
  struct Case {
    int method, search;
  } cases[] = {{JP_LANGKEN, 0}, {JP_KULUN, 0}, {JP_KULUN, 1}, {JP_XZ_KULUN, 0}, {JP_XZ_LANGKEN, 0}};
  for (const Case& c : cases) {
    WorkRun r;
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nTuYaLiMethod = c.method, m.m_bKuLunSouSuo = c.search;
    m.m_nZuHeNum = 2;
    m.SetFileName("hz");
    CJPDTQ_JiSuan_HZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    ASSERT_EQ(j.JiSuan(), 1) << c.method << " " << j.m_strError.GetString();
    const char* items[] = {"(四) 地基承载力及偏心距验算", "(五) 上墙截面强度验算", "(六) 墙底截面强度验算",
                           "(七) 台顶截面强度验算", "三、【各组合最不利结果】", "斜截面受剪承载力验算最不利为"};
    size_t at = 0;
    for (const char* it : items) {
      const size_t p = r.book.text.find(it, at);
      ASSERT_NE(p, std::string::npos) << c.method << " " << it;
      at = p;
    }
    EXPECT_GT(j.m_fEa, 0) << c.method;
    EXPECT_GT(j.m_fEa_XiaQiang, 0) << c.method;
    EXPECT_GT(j.m_fHY_K[0], 0) << c.method;
    EXPECT_EQ(r.Dxf(), (std::vector<std::string>{"hz_HZ_TYL1.DXF", "hz_HZ_TYL2.DXF"})) << c.method;
  }
}

// ---------------------------------------------------------------- rock slopes

CJPDTQ_ZhongLi RockWall() {
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_nBianPoType = JP_YANZHI;
  m.m_nYanShiYaLiMethod = JP_YS_ZHUDONG;
  m.m_YanCeng.m_fGama = 25, m.m_YanCeng.m_fFai = 30, m.m_YanCeng.m_fC = 0, m.m_YanCeng.m_fDelta = 15;
  m.m_bQiangBeiJGM = 0;
  m.m_fMaiShen = 0.8f;
  return m;
}

TEST(BuildingSlopeRock, IntactRockAndTheStructuralPlaneThatGoverns) {
  {
    // Intact rock: the Coulomb formula with the rock's values, Ka 0.30142 for δ 15°.
    CJPDTQ_ZhongLi m = RockWall();
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    copy.ResetCragwedge();
    j.Cal_YanShiYaLi(0, -1, &copy);
    EXPECT_NEAR(j.m_fEa, 0.5 * 25 * 36 * 0.30142, 0.2);
    EXPECT_NEAR(j.m_fEx, j.m_fEa * std::cos(15 / 57.29578), 0.1);
  }
  struct Case {
    float faiS;
    bool planeGoverns;
  } cases[] = {{45, false}, {5, true}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = RockWall();
    m.m_bQiangBeiJGM = 1, m.m_bLaLieXi = 1, m.m_fLaLieXiDist = 4;
    m.m_QiangBeiJGM.m_fJiaoDu = 50, m.m_QiangBeiJGM.m_fQiDian = 6, m.m_QiangBeiJGM.m_fFai = c.faiS;
    m.m_QiangBeiJGM.m_fC = 0;
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    j.m_pRTF = &book;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    copy.ResetCragwedge();
    j.Cal_YanShiYaLi(0, -1, &copy);
    EXPECT_EQ(book.Has("虽然存在外倾结构面，但是其土压力小于无外倾结构面的土压力。"), !c.planeGoverns) << c.faiS;
    EXPECT_EQ(copy.m_bZengDaKongZhi, c.planeGoverns ? 1 : 0) << c.faiS;
    // The wedge between the back, a 50° plane from the heel and a crack 4 m behind the back
    // top: G tan(θ − φ) times F.
    const float G = (6 + (6 - 4 * std::tan(50 / 57.29578f))) / 2 * 4 * 25;
    if (c.planeGoverns) {
      EXPECT_NEAR(j.m_fEa, 1.3 * G * std::tan(45 / 57.29578f), 0.5);
    } else {
      EXPECT_NEAR(j.m_fEa, 0.5 * 25 * 36 * 0.30142, 0.2);
    }
  }
}

// A rock slope behind a level top with a 50° plane from 6 m below the top and a crack 4 m behind
// the back that governs: F · G tan(θ − φs), F 1.3; the active-pressure factor 1.25.
TEST(BuildingSlopeRock, CorrectedRockPressureByEdition) {
  // Intact rock behind the vertical back: active Ea = ½·25·36·0.30142 = 135.64 kN at δ 15°. The
  // 2013 edition takes β1 = 1.3 times it without an at-rest pressure; the earlier one takes the
  // larger of 1.4 times each active component and the reduced at-rest one.
  const float Ea = 0.5f * 25 * 36 * 0.30142f, Ex = Ea * std::cos(15 / 57.29578f), Ey = Ea * std::sin(15 / 57.29578f);
  for (int edition : {1, 0}) {
    CJPDTQ_ZhongLi m = RockWall();
    m.m_nYanShiYaLiMethod = JP_YS_XIUZHENG, m.m_nGuiFanBan = edition;
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    j.m_pRTF = &book;
    Prepare(j, m);
    ASSERT_EQ(j.m_nTuYaLiFangFa, 3);
    CJPDTQ_ZhongLi copy = m;
    copy.ResetCragwedge();
    j.Cal_YanShiYaLi(0, -1, &copy);
    EXPECT_EQ(book.Has("\t按假想墙背计算静止岩石压力：\n"), edition == 0) << edition;
    if (edition == 1) {
      EXPECT_NEAR(j.m_fEa, 1.3f * Ea, 0.3);
      EXPECT_NEAR(j.m_fEx, 1.3f * Ex, 0.3);
    } else {
      EXPECT_GE(j.m_fEx, 1.4f * Ex - 0.3f);
      EXPECT_GE(j.m_fEy, 1.4f * Ey - 0.3f);
      EXPECT_NEAR(j.m_fEa, std::hypot(j.m_fEx, j.m_fEy), 0.01);
    }
    // A triangle over the wall height acting at a third of it.
    EXPECT_NEAR(j.m_fZy, 2, 1e-4) << edition;
    ASSERT_EQ(j.m_nTYL, 2);
    EXPECT_NEAR(j.m_fTYL_Shang[1], 2 * j.m_fEa / 6, 1e-3) << edition;
  }
}

TEST(BuildingSlopeRock, TheWedgeCarriesTheLoadsInFrontOfItsCrack) {
  // Crack 4 m behind the back top: a 10 kPa strip 1…3 m adds 20 kN, one from 3 m 3 m wide adds
  // the 10 kN in front of the crack, one from 5 m nothing; without item 5 none.
  struct Case {
    float start, width, added;
    int on;
  } cases[] = {{1, 2, 20, 1}, {3, 3, 10, 1}, {5, 2, 0, 1}, {1, 2, 0, 0}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = RockWall();
    m.m_bQiangBeiJGM = 1, m.m_bLaLieXi = 1, m.m_fLaLieXiDist = 4;
    m.m_QiangBeiJGM.m_fJiaoDu = 50, m.m_QiangBeiJGM.m_fQiDian = 6;
    m.m_ZuHe[0].m_bCanYu[5] = c.on;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    float ts, cs, fs, G0, L, a, G;
    CJPDTQ_ZhongLi bare = m;
    bare.m_PoXian[0].m_nTuZhuNum = 0;
    j.m_bZH_CheLiang = c.on;
    j.Pre_Cal_YanShiYaLi(&bare, ts, cs, fs, G0, L, a);
    CJPDTQ_ZhongLi loaded = bare;
    loaded.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = loaded.m_PoXian[0].m_TuZhu[0];
    t.m_nLeiXing = 0, t.m_fQ = 10, t.m_fJuLi = c.start, t.m_fB0 = c.width;
    j.Pre_Cal_YanShiYaLi(&loaded, ts, cs, fs, G, L, a);
    EXPECT_NEAR(G - G0, c.added, 1e-3) << c.start << " " << c.on;
    EXPECT_FLOAT_EQ(a, 6);
  }
}

void PlaneGoverns(CJPDTQ_Base& m) {
    m.m_nBianPoType = JP_YANZHI, m.m_nYanShiYaLiMethod = JP_YS_ZHUDONG;
    m.m_YanCeng.m_fGama = 25, m.m_YanCeng.m_fFai = 30, m.m_YanCeng.m_fC = 0, m.m_YanCeng.m_fDelta = 15;
    m.m_bQiangBeiJGM = 1, m.m_bLaLieXi = 1, m.m_fLaLieXiDist = 4;
    m.m_QiangBeiJGM.m_fJiaoDu = 50, m.m_QiangBeiJGM.m_fQiDian = 6, m.m_QiangBeiJGM.m_fFai = 5;
    m.m_QiangBeiJGM.m_fC = 0;
    m.m_fZengDaXiShu = 1.25f;
    m.m_nPoXianNum = 1;
    m.m_PoXian[0].m_fDx = 50, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 0;
}
const float kPlaneE = 1.3f * (6 + (6 - 4 * std::tan(50 / 57.29578f))) / 2 * 4 * 25 * std::tan(45 / 57.29578f);

TEST(BuildingSlopeRock, TheCorrectionFactorOfAnAnchoredWallStaysOutOfTheGoverningPlane) {
  // A gravity wall raises the wedge's thrust by its active-pressure factor; an anchored wall
  // takes it as it is, whatever its lateral-pressure correction factor.
  const float E = kPlaneE;
  {
    CJPDTQ_ZhongLi m = RockWall();
    PlaneGoverns(m);
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    copy.ResetCragwedge();
    j.Cal_YanShiYaLi(0, -1, &copy);
    ASSERT_EQ(copy.m_bZengDaKongZhi, 1);
    EXPECT_NEAR(j.m_fEa, 1.25 * E, 0.5);
  }
  CJPDTQ_PaiZhuang m;
  PlaneGoverns(m);
  m.m_nZuHeNum = 1;
  CJPDTQ_JiSuan_PZ j;
  Prepare(j, m);
  CJPDTQ_PaiZhuang copy = m;
  copy.ResetCragwedge();
  j.Cal_YanShiYaLi(0, -1, &copy);
  ASSERT_EQ(copy.m_bZengDaKongZhi, 1);
  EXPECT_NEAR(j.m_fEa, E, 0.5);
  // The diagram carries the same thrust.
  float d[100], R, z, p;
  for (int i = 0; i < j.m_nTYL; ++i) d[i] = -j.m_fTYL_Y[i];
  j.Get_TYL_Res(j.m_nTYL, d, j.m_fTYL_Shang, j.m_fTYL_Xia, 0, d[j.m_nTYL - 1], R, z, p);
  EXPECT_NEAR(R, j.m_fEa, 0.02 * E);
}

TEST(BuildingSlopeRock, ATriangleOverRectangleOfAGoverningPlaneEndsAtThePlane) {
  // The shape spans the 6 m down to the plane's start, a fifth of it the triangle; the column
  // below carries no rock pressure.
  const float E = kPlaneE;
  CJPDTQ_PaiZhuang m;
  PlaneGoverns(m);
  m.m_nZuHeNum = 1;
  m.m_nYaLiFenBu = 4;
  float x[40], y[40];
  m.GetQiangJiaoDian(x, y);
  const float Hd = std::fabs(m.m_fZhongY);
  ASSERT_GT(Hd, 6.5f);
  CJPDTQ_JiSuan_PZ t;
  Prepare(t, m);
  CJPDTQ_PaiZhuang copy = m;
  copy.ResetCragwedge();
  t.Cal_YanShiYaLi(0, -1, &copy);
  const float e = E / (6 * 0.9f);
  ASSERT_EQ(t.m_nTYL, 4);
  EXPECT_FLOAT_EQ(t.m_fTYL_Y[1], -1.2f);
  EXPECT_NEAR(t.m_fTYL_Xia[1], e, 0.1);
  EXPECT_FLOAT_EQ(t.m_fTYL_Y[2], -6);
  EXPECT_NEAR(t.m_fTYL_Shang[2], e, 0.1);
  EXPECT_EQ(t.m_fTYL_Xia[2], 0);
  EXPECT_FLOAT_EQ(t.m_fTYL_Y[3], -Hd);
  EXPECT_EQ(t.m_fTYL_Shang[3], 0);
  // Above the heel: the free part below the plane's start and the shape's own 0.45185·6 m.
  EXPECT_NEAR(t.m_fZy, Hd - 6 + 0.451852f * 6, 1e-3);
}

TEST(BuildingSlopeRock, PlanarStabilityOfTheRockMassUnderTheWall) {
  // Plane 30° from 10 m below the toe level on the 1:0.13 face-side slope, crack 12 m behind the
  // back top: mass 161.28 m², plane 24.757 m; with c 20 kPa and φ 30° K = (½W + 20 L) / ½W.
  CJPDTQ_ZhongLi m = RockWall();
  m.m_ZhengTiJGM.m_fC = 20, m.m_ZhengTiJGM.m_fFai = 30;
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  CJPDTQ_ZhongLi copy = m;
  float A, L, px[3] = {}, py[3] = {};
  // The mass is handed over in millimetres.
  ASSERT_EQ(j.Get_A_L_ZTWD_Cragwedge(&copy, A, L, px, py), 1);
  EXPECT_NEAR(A, 161.28e6, 0.05e6);
  EXPECT_NEAR(L, 24757, 5);
  EXPECT_NEAR(py[1], -3621.6, 1);
  ASSERT_EQ(j.ZTWD_YanSuan_Cragwedge(&copy), 1);
  const float W = 161.28f * 20;
  EXPECT_NEAR(j.m_fWD_K_ZuHe[0], (0.5 * W + 20 * 24.757) / (0.5 * W), 0.002);
  // Water in the crack: 3.62 m deep less 1 m to its surface.
  copy = m;
  copy.m_bLieXiShui = 1, copy.m_fLieXiShuiDepth = 1;
  ASSERT_EQ(j.ZTWD_YanSuan_Cragwedge(&copy), 1);
  const float hw = 3.6216f - 1, U = 5 * hw * 24.757f, V = 5 * hw * hw, t = std::tan(30 / 57.29578f);
  const float R = W * std::cos(30 / 57.29578f) * t + 20 * 24.757f - t * (U + V * 0.5f);
  const float T = W * 0.5f + V * std::cos(30 / 57.29578f);
  EXPECT_NEAR(j.m_fWD_K_ZuHe[0], R / T, 0.002);
}

TEST(BuildingSlopeRock, TheRockMassStartsWhereTheGroundMeetsTheFace) {
  // A 1:0.25 face embedded 0.8 m: the ground meets it at (−1.3, −5.2), not above the toe at
  // −1.5. From there the face-side line runs 5 m level and 2:15 down to the plane's level
  // −16 at x −7.74; the 30° plane reaches the crack 12 m behind the back top (x 15) at −2.871.
  CJPDTQ_ZhongLi m = RockWall();
  m.m_fMianN = 0.25f;
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  float A, L, px[3] = {}, py[3] = {};
  ASSERT_EQ(j.Get_A_L_ZTWD_Cragwedge(&m, A, L, px, py), 1);
  EXPECT_NEAR(px[0], -7740, 1);
  EXPECT_NEAR(py[1], -2871.1, 1);
  EXPECT_NEAR(L, 26257.9, 2);
  // Polygon (−1.3, −5.2), (−6.3, −5.2), D, K, (15, 0), (3, 0), in mm.
  EXPECT_NEAR(A, 162.12e6, 0.02e6);
  EXPECT_EQ(m.m_bMaiShen, 0);
}

TEST(BuildingSlopeRock, AMassThatCannotBeFormedIsAFailureTheWorstCaseNames) {
  // The model's own check refuses such a plane before a run; a combination whose copy cannot
  // form the mass is still reported as failed, keeps the factor it had (none yet in this run) and
  // is named by the worst case rather than passed over for a combination that holds.
  CJPDTQ_ZhongLi m = RockWall();
  m.m_nZuHeNum = 2;
  m.m_ZuHe[1] = m.m_ZuHe[0];
  m.m_ZuHe[1].m_strZuHeMing = "second";
  m.m_ZhengTiJGM.m_fC = 20, m.m_ZhengTiJGM.m_fFai = 30;
  struct Case {
    bool firstForms;
    int worst;
  } cases[] = {{false, 1}, {true, 2}};
  for (const Case& k : cases) {
    CJPDTQ_ZhongLi item = m;
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    j.m_pRTF = &book;
    Prepare(j, item);
    j.m_nZuHe = 2;
    for (int c = 0; c < 2; ++c) {
      j.m_nCurGK = c;
      j.Set_RongXuXiShu(&item, c);
      CJPDTQ_ZhongLi copy = item;
      if (c == 1 || !k.firstForms) copy.m_MianCePoXian[1] = CXianDuan(2, 3);  // the ground in front ends above the plane
      EXPECT_EQ(j.ZTWD_YanSuan_Cragwedge(&copy), c == 0 && k.firstForms ? 1 : 0) << c;
    }
    EXPECT_NE(j.m_strError.Find("结构面与面侧坡线交点不存在"), -1);
    EXPECT_EQ(book.Count("\t\001" "06整体稳定验算失败！"), k.firstForms ? 1u : 2u);
    book.text.clear();
    j.Out_Result_Worst_ZTWD(&book);
    char line[200];
    std::snprintf(line, sizeof line, "\t整体稳定验算最不利为：组合%d(%s)\n", k.worst,
                  item.m_ZuHe[k.worst - 1].m_strZuHeMing.GetString());
    EXPECT_TRUE(book.Has(line)) << book.text;
    std::snprintf(line, sizeof line, "\t\001" "06整体稳定验算不满足：最小安全系数=0.000 < %.3f\n",
                  item.m_ZuHe[k.worst - 1].m_fXiShuF[6]);
    EXPECT_TRUE(book.Has(line)) << book.text;
    // Without a report writer nothing is written.
    book.text.clear();
    j.Out_Result_Worst_ZTWD(nullptr);
    EXPECT_TRUE(book.text.empty());
  }
}

TEST(BuildingSlopeRock, ALevelPlaneNeedsNoCheckAndDryCrackWaterAddsNothing) {
  // A level plane has no sliding force: K = 10⁸, the not-needed line in the check and in the
  // worst case. Crack water whose surface lies below the crack's foot pushes nothing.
  CJPDTQ_ZhongLi m = RockWall();
  m.m_ZhengTiJGM.m_fJiaoDu = 0, m.m_ZhengTiJGM.m_fC = 20, m.m_ZhengTiJGM.m_fFai = 30;
  m.m_bLieXiShui = 1, m.m_fLieXiShuiDepth = 1000;
  CJPDTQ_JiSuan_ZL j;
  RecordedBook book;
  j.m_pRTF = &book;
  Prepare(j, m);
  CJPDTQ_ZhongLi copy = m;
  ASSERT_EQ(j.ZTWD_YanSuan_Cragwedge(&copy), 1);
  EXPECT_FLOAT_EQ(j.m_fWD_K_ZuHe[0], 1e8f);
  EXPECT_TRUE(book.Has("\t\001" "02下滑力为0或负值，不需验算整体稳定。\n"));
  EXPECT_TRUE(book.Has("\t滑面水压力           = 0.000(kN)\n"));
  EXPECT_TRUE(book.Has("\t后缘陡倾裂隙面水压力 = 0.000(kN)\n\n"));
  EXPECT_FALSE(book.Has("水平地震力"));
  book.text.clear();
  j.Out_Result_Worst_ZTWD(&book);
  EXPECT_TRUE(book.Has("\t\001" "02下滑力为0或负值，不需验算整体稳定。\n")) << book.text;
}

TEST(BuildingSlopeRock, LoadsBehindTheWallCountUpToThePlanesUpperEnd) {
  // The crack stands 12 m behind the back top, where the level slope line starts: a 10 kPa strip
  // 2…5 m counts whole (30 kN), one from 10 m 5 m wide up to the crack (20 kN), one from 13 m not
  // at all. Without item 5 no load counts.
  for (int on : {1, 0}) {
    CJPDTQ_ZhongLi m = RockWall();
    m.m_ZhengTiJGM.m_fC = 20, m.m_ZhengTiJGM.m_fFai = 30;
    CPoMianXianDuan& seg = m.m_PoXian[0];
    seg.m_nTuZhuNum = 3;
    const float start[3] = {2, 10, 13}, width[3] = {3, 5, 2};
    for (int i = 0; i < 3; ++i) {
      seg.m_TuZhu[i].m_nLeiXing = 0, seg.m_TuZhu[i].m_fQ = 10;
      seg.m_TuZhu[i].m_fJuLi = start[i], seg.m_TuZhu[i].m_fB0 = width[i];
    }
    m.m_ZuHe[0].m_bCanYu[5] = on;
    CJPDTQ_JiSuan_ZL j;
    RecordedBook book;
    j.m_pRTF = &book;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    ASSERT_EQ(j.ZTWD_YanSuan_Cragwedge(&copy), 1);
    EXPECT_EQ(book.Has("\t坡线荷载   = 50.000(kN)\n"), on == 1) << book.text;
    EXPECT_EQ(book.Has("坡线荷载"), on == 1);
  }
}

TEST(BuildingSlopeRock, TheBackSlopeLineEndsTheRockMass) {
  // The back slope line is 10 m long: a crack 12 m behind the back top, or a plane that would
  // reach the ground beyond it, meets no ground and the mass is not formed.
  struct Case {
    int crack;
    const char* message;
  } cases[] = {{1, "拉裂隙与背侧坡线交点不存在！无法进行整体稳定计算！"},
               {0, "结构面与背侧坡线交点不存在！无法进行整体稳定计算！"}};
  for (const Case& k : cases) {
    CJPDTQ_ZhongLi m = RockWall();
    m.m_bLieXiMian = k.crack;
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    float A, L, px[3] = {}, py[3] = {};
    CJPDTQ_ZhongLi copy = m;
    ASSERT_EQ(j.Get_A_L_ZTWD_Cragwedge(&copy, A, L, px, py), 1) << k.crack;
    copy.m_PoXian[0].m_fDx = 10;
    EXPECT_EQ(j.Get_A_L_ZTWD_Cragwedge(&copy, A, L, px, py), 0) << k.crack;
    EXPECT_STREQ(j.m_strError.GetString(), k.message);
  }
}

TEST(BuildingSlopeRock, RunWithRockPressureAndPlanarStability) {
  WorkRun r;
  CJPDTQ_ZhongLi m = RockWall();
  m.m_bZTWD = 1;
  m.m_nZuHeNum = 2;
  m.SetFileName("rock");
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  EXPECT_TRUE(r.book.Has("无外倾结构面时按《边坡规范》公式(6.2.3)计算主动岩石压力"));
  EXPECT_TRUE(r.book.Has("(六) 整体稳定验算"));
  EXPECT_TRUE(r.book.Has("岩体面积   = 161.280(m^2~)"));
  EXPECT_TRUE(r.book.Has("整体稳定验算最不利为：组合1(组合1)"));
  EXPECT_EQ(r.Dxf().size(), 2u);
}

TEST(BuildingSlopeRock, BalanceWeightRockBookLines) {
  // At-rest rock pressure names the two parts as rock pressures; a structural plane echoes its own
  // inputs, with the crack's wedge where there is one.
  struct Case {
    int method, plane, crack;
    std::vector<std::string> lines;
  } cases[] = {
      {JP_YS_JINGZHI, 0, 0,
       {"\t按假想墙背计算全墙静止岩石压力：\n", "\t上墙静止岩石压力：\n\tEa=", "作用点距衡重台高度 Zy=",
        "\t下墙静止岩石压力：\n\tEa=", "作用点高度 Zy="}},
      {JP_YS_ZHUDONG, 1, 0,
       {"\t采用延长墙背法按《边坡规范》公式(6.3.2)计算下墙岩石压力：\n", "\t下墙岩石压力计算原始参数:\n\tH=",
        "(m),gama=25.000(kN/m^3~),q=", "\talfa=", ",sita_s=60.000(度),c_s=0.000(kPa),fai_s=0.000(度)\n"}},
      {JP_YS_ZHUDONG, 1, 1,
       {"\t采用延长墙背法按《边坡规范》公式(6.3.2)计算下墙岩石压力：\n", "\t下墙岩石压力计算原始参数:\n\tG=",
        "(kN/m),sita_s=60.000(度),c_s=0.000(kPa),fai_s=0.000(度),L="}},
  };
  for (const Case& c : cases) {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nBianPoType = JP_YANZHI, m.m_nYanShiYaLiMethod = c.method;
    m.m_YanCeng.m_fGama = 25, m.m_YanCeng.m_fFai = 30, m.m_YanCeng.m_fC = 0, m.m_YanCeng.m_fDelta = 15;
    m.m_bQiangBeiJGM = c.plane, m.m_bLaLieXi = c.crack, m.m_fLaLieXiDist = 4;
    m.m_QiangBeiJGM.m_fJiaoDu = 60, m.m_QiangBeiJGM.m_fQiDian = 9, m.m_QiangBeiJGM.m_fFai = 0,
    m.m_QiangBeiJGM.m_fC = 0;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    RecordedBook book;
    j.m_pRTF = &book, j.m_bOutCanShu = 1;
    CJPDTQ_HengZhong copy = m;
    copy.ResetCragwedge();
    j.Cal_YanShiYaLi(0, -1, &copy);
    size_t at = 0;
    for (const std::string& l : c.lines) {
      const size_t p = book.text.find(l, at);
      ASSERT_NE(p, std::string::npos) << c.method << c.plane << c.crack << " " << l << book.text;
      at = p;
    }
    if (c.method == JP_YS_JINGZHI) {
      EXPECT_FALSE(book.Has("截取得到上墙土压力")) << book.text;
    }
  }
}

TEST(BuildingSlopeRock, BalanceWeightPlaneFromTheWallTopCarriesNoWedge) {
  // A structural plane meeting the back at the wall top under level ground has no wedge above it:
  // the intact rock stands, not amplified as if the plane governed.
  for (int crack : {0, 1}) {
    auto rock = [&](int plane) {
      CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
      m.m_nBianPoType = JP_YANZHI, m.m_nYanShiYaLiMethod = JP_YS_ZHUDONG;
      m.m_YanCeng.m_fGama = 25, m.m_YanCeng.m_fFai = 30, m.m_YanCeng.m_fC = 0, m.m_YanCeng.m_fDelta = 15;
      m.m_bQiangBeiJGM = plane, m.m_bLaLieXi = crack, m.m_fLaLieXiDist = 4, m.m_fZengDaXiShu2 = 1.15f;
      m.m_QiangBeiJGM.m_fJiaoDu = 60, m.m_QiangBeiJGM.m_fQiDian = 0, m.m_QiangBeiJGM.m_fFai = 0,
      m.m_QiangBeiJGM.m_fC = 0;
      return m;
    };
    CJPDTQ_HengZhong m = rock(1), intact = rock(0);
    CJPDTQ_JiSuan_HZ j, k;
    Prepare(j, m), Prepare(k, intact);
    CJPDTQ_HengZhong copy = m, plain = intact;
    copy.ResetCragwedge(), plain.ResetCragwedge();
    j.Cal_YanShiYaLi(0, -1, &copy);
    k.Cal_YanShiYaLi(0, -1, &plain);
    ASSERT_GT(k.m_fEa_XiaQiang, 1) << crack;
    EXPECT_EQ(copy.m_bZengDaKongZhi, 0) << crack;
    EXPECT_NEAR(j.m_fEa_XiaQiang, k.m_fEa_XiaQiang, 0.01) << crack;
    EXPECT_NEAR(j.m_fEa, k.m_fEa, 0.01) << crack;
    ASSERT_EQ(j.m_nTYL, k.m_nTYL) << crack;
    for (int i = 0; i < j.m_nTYL; ++i) {
      EXPECT_NEAR(j.m_fTYL_Shang[i], k.m_fTYL_Shang[i], 0.01) << crack << " " << i;
      EXPECT_NEAR(j.m_fTYL_Xia[i], k.m_fTYL_Xia[i], 0.01) << crack << " " << i;
    }
  }
}

TEST(BuildingSlopeRock, BalanceWeightWallOnRock) {
  auto rock = [] {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nBianPoType = JP_YANZHI, m.m_nYanShiYaLiMethod = JP_YS_ZHUDONG, m.m_bQiangBeiJGM = 0;
    m.m_YanCeng.m_fGama = 25, m.m_YanCeng.m_fFai = 30, m.m_YanCeng.m_fC = 0, m.m_YanCeng.m_fDelta = 15;
    m.m_nZuHeNum = 2;
    return m;
  };
  {
    WorkRun r;
    CJPDTQ_HengZhong m = rock();
    m.SetFileName("hzrock");
    CJPDTQ_JiSuan_HZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
    EXPECT_TRUE(r.book.Has("计算上墙主动岩石压力"));
    EXPECT_TRUE(r.book.Has("截取得到下墙岩石压力"));
    EXPECT_GT(j.m_fEa, 0);
    EXPECT_GT(j.m_fEa_XiaQiang, 0);
    // After the run the core's lower-wall record carries the cut lower wall.
    EXPECT_FLOAT_EQ(j.m_fEa_XiaQiang, j.m_fEa_Xia_ZD * m.m_fTiaoZhengXiShu);
    EXPECT_FLOAT_EQ(j.m_fEx_XiaQiang, j.m_fEx_Xia_ZD * m.m_fTiaoZhengXiShu);
    EXPECT_EQ(r.Dxf().size(), 2u);
  }
  {
    // The lower wall is the whole wall's pressure on the extended back less its top part; the
    // whole wall's stands in the core's lower-wall record, where the structural plane's case is
    // weighed against it, until the final record replaces it.
    CJPDTQ_HengZhong m = rock();
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    CJPDTQ_HengZhong copy = m;
    copy.ResetCragwedge();
    j.Cal_YSYL_ZD_WanZheng(0, -1, &copy);
    EXPECT_GT(j.m_fEa_Xia_ZD, 0);
    EXPECT_LT(j.m_fEa_Xia_ZD, j.m_fEa_XiaQiang);
    float Ea, Ex, Ey, Zy;
    j.copy_Ea_all_TYL(&copy, Ea, Ex, Ey, Zy);
    EXPECT_EQ(Ea, j.m_fEa_XiaQiang);
    EXPECT_EQ(Zy, j.m_fZy_XiaQiang);
    EXPECT_NE(Ea, j.m_fEa_ZD);
    // Its point of action lies on the extended lower back, Zy above the back's foot, as does the
    // point of a structural plane's wedge weighed against it.
    const float x7 = j.m_fXa_Xia_ZD + m.m_fBeiN1 * j.m_fZy_Xia_ZD;
    EXPECT_NEAR(j.m_fXa_Xia, x7 - m.m_fBeiN1 * j.m_fZy_XiaQiang, 1e-3);
    CJPDTQ_HengZhong planed = rock();
    planed.m_bQiangBeiJGM = 1, planed.m_bLaLieXi = 0;
    planed.m_QiangBeiJGM.m_fJiaoDu = 60, planed.m_QiangBeiJGM.m_fQiDian = 9, planed.m_QiangBeiJGM.m_fFai = 0,
    planed.m_QiangBeiJGM.m_fC = 0;
    CJPDTQ_JiSuan_HZ p;
    Prepare(p, planed);
    CJPDTQ_HengZhong pc = planed;
    pc.ResetCragwedge();
    p.Cal_YSYL_ZD_JGM(0, -1, &pc);
    ASSERT_GT(p.m_fZy_XiaQiang, 0);
    EXPECT_NEAR(p.m_fXa_Xia, x7 - m.m_fBeiN1 * p.m_fZy_XiaQiang, 1e-3);
  }
  {
    // A smooth 60° plane from 9 m below the top governs the lower wall; below its point on the
    // back the wall carries no rock pressure.
    CJPDTQ_HengZhong m = rock();
    m.m_bQiangBeiJGM = 1, m.m_bLaLieXi = 0;
    m.m_QiangBeiJGM.m_fJiaoDu = 60, m.m_QiangBeiJGM.m_fQiDian = 9, m.m_QiangBeiJGM.m_fFai = 0,
    m.m_QiangBeiJGM.m_fC = 0;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    CJPDTQ_HengZhong copy = m;
    copy.ResetCragwedge();
    j.Cal_YanShiYaLi(0, -1, &copy);
    ASSERT_EQ(j.m_nTYL2, 3);
    EXPECT_FLOAT_EQ(j.m_fTYL2_Y[1], -9);
    EXPECT_EQ(j.m_fTYL2_Xia[1], 0);
    EXPECT_EQ(j.m_fTYL2_Shang[2], 0);
    EXPECT_EQ(copy.m_bZengDaKongZhi, 1);
  }
  for (int crack : {0, 1}) {
    // A plane that carries less than the intact rock, with or without its crack, leaves the
    // intact pressure in force.
    CJPDTQ_HengZhong m = rock(), intact = rock();
    m.m_bQiangBeiJGM = 1, m.m_bLaLieXi = crack, m.m_fLaLieXiDist = 4;
    m.m_QiangBeiJGM.m_fJiaoDu = 60, m.m_QiangBeiJGM.m_fQiDian = 9, m.m_QiangBeiJGM.m_fFai = 55,
    m.m_QiangBeiJGM.m_fC = 50;
    CJPDTQ_JiSuan_HZ j, k;
    Prepare(j, m), Prepare(k, intact);
    CJPDTQ_HengZhong copy = m, plain = intact;
    copy.ResetCragwedge(), plain.ResetCragwedge();
    j.Cal_YanShiYaLi(0, -1, &copy);
    k.Cal_YanShiYaLi(0, -1, &plain);
    EXPECT_EQ(copy.m_bZengDaKongZhi, 0) << crack;
    EXPECT_NEAR(j.m_fEa_XiaQiang, k.m_fEa_XiaQiang, 0.01) << crack;
    EXPECT_NEAR(j.m_fEa, k.m_fEa, 0.01) << crack;
    ASSERT_EQ(j.m_nTYL, k.m_nTYL) << crack;
    for (int i = 0; i < j.m_nTYL; ++i) EXPECT_NEAR(j.m_fTYL_Xia[i], k.m_fTYL_Xia[i], 0.01) << crack << " " << i;
  }
  {
    // The upper wall's rock pressure keeps the diagram of its own resultant.
    CJPDTQ_HengZhong m = rock();
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    CJPDTQ_HengZhong copy = m;
    copy.ResetCragwedge();
    j.Cal_YanShiYaLi(0, -1, &copy);
    ASSERT_GT(j.m_nTYL, 1);
    float d[100], R, z, p;
    for (int i = 0; i < j.m_nTYL; ++i) d[i] = -j.m_fTYL_Y[i];
    j.Get_TYL_Res(j.m_nTYL, d, j.m_fTYL_Shang, j.m_fTYL_Xia, 0, d[j.m_nTYL - 1], R, z, p);
    EXPECT_NEAR(R, j.m_fEa, 0.02 * j.m_fEa);
  }
  {
    // Corrected rock pressure of the 2013 edition: β1 times the active pressure on both walls.
    CJPDTQ_HengZhong m = rock();
    CJPDTQ_JiSuan_HZ a, c;
    Prepare(a, m);
    CJPDTQ_HengZhong copy = m;
    copy.ResetCragwedge();
    a.Cal_YanShiYaLi(0, -1, &copy);
    m.m_nYanShiYaLiMethod = JP_YS_XIUZHENG;
    Prepare(c, m);
    copy = m;
    copy.ResetCragwedge();
    c.Cal_YanShiYaLi(0, -1, &copy);
    EXPECT_NEAR(c.m_fEa, m.m_fXiuZhengBeta1 * a.m_fEa, 0.01);
    EXPECT_NEAR(c.m_fEa_XiaQiang, m.m_fXiuZhengBeta1 * a.m_fEa_XiaQiang, 0.01);
  }
  {
    // Corrected rock pressure of the earlier editions: the at-rest pressure of both walls is
    // reduced by β0 in its own records, and each component is the larger of 1.4 times the active
    // one and the reduced at-rest one.
    CJPDTQ_HengZhong m = rock();
    m.m_nGuiFanBan = 0, m.m_fJingZhiBeta1 = 0.5f;
    CJPDTQ_JiSuan_HZ a, r, c;
    CJPDTQ_HengZhong copy = m;
    Prepare(a, m), copy.ResetCragwedge(), a.Cal_YanShiYaLi(0, -1, &copy);
    m.m_nYanShiYaLiMethod = JP_YS_JINGZHI;
    copy = m;
    Prepare(r, m), copy.ResetCragwedge(), r.Cal_YanShiYaLi(0, -1, &copy);
    m.m_nYanShiYaLiMethod = JP_YS_XIUZHENG;
    copy = m;
    Prepare(c, m), copy.ResetCragwedge(), c.Cal_YanShiYaLi(0, -1, &copy);
    ASSERT_GT(r.m_fEx_JZ, 1);
    ASSERT_GT(r.m_fEx_Xia_JZ, 1);
    EXPECT_NEAR(c.m_fEx_JZ, 0.5f * r.m_fEx_JZ, 0.01);
    EXPECT_NEAR(c.m_fEx_Xia_JZ, 0.5f * r.m_fEx_Xia_JZ, 0.01);
    EXPECT_NEAR(c.m_fEy_Xia_JZ, 0.5f * r.m_fEy_Xia_JZ, 0.01);
    EXPECT_NEAR(c.m_fEx, std::max(1.4f * a.m_fEx_ZD, c.m_fEx_JZ), 0.01);
    EXPECT_NEAR(c.m_fEx_XiaQiang, std::max(1.4f * a.m_fEx_Xia_ZD, c.m_fEx_Xia_JZ), 0.01);
  }
}

// ---------------------------------------------------------------- plates

TEST(BuildingSlopePlates, TwoEqualSpansGiveTheContinuousBeamMoments) {
  // Three vertical beams 3 m apart, no overhangs, q 10: support −ql²/8 = −11.25, span 9ql²/128 =
  // 6.328 at 3l/8, shear 5ql/8 = 18.75, middle reaction 5ql/4 = 37.5.
  CJPDTQ_GeGou g;
  g.m_nShuLiangNum = 3, g.m_fShuLiangJianJu = 3, g.m_fZuoXuanL = g.m_fYouXuanL = 0.0005f;
  CJPDTQ_BanJiSuan b;
  b.m_pJPDTQ = &g;
  float M1, M2, V, R;
  ASSERT_EQ(b.Cal_Ban_LxL(0.2f, 10, M1, M2, V, R), 1);
  EXPECT_NEAR(M2, -11.25, 0.01);
  EXPECT_NEAR(M1, 9 * 10 * 9 / 128.0, 0.01);
  EXPECT_NEAR(V, 18.75, 0.01);
  EXPECT_NEAR(R, 37.5, 0.01);
  EXPECT_EQ(b.m_FemBan.m_nKua, 2);
  // One span: a simple beam, no support moment.
  g.m_nShuLiangNum = 2;
  ASSERT_EQ(b.Cal_Ban_LxL(0.2f, 10, M1, M2, V, R), 1);
  EXPECT_NEAR(M1, 10 * 9 / 8.0, 0.01);
  EXPECT_EQ(M2, 0);
  // A strip without a span cannot be solved: reported, and no forces.
  g.m_nShuLiangNum = 1;
  EXPECT_EQ(b.Cal_Ban_LxL(0.2f, 10, M1, M2, V, R), 0);
  EXPECT_EQ(M1, 0);
}

// Where the texts of a sketch stand: (text, x, y) of every text drawn.
struct SketchText {
  std::string t;
  float x, y;
};
std::vector<SketchText> SketchTexts(const CBase_SGT& c) {
  std::vector<SketchText> r;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      auto* t = static_cast<DxfText*>(e);
      r.push_back({t->m_strText.GetString(), t->m_fX, t->m_fY});
    }
  return r;
}

TEST(BuildingSlopePlates, SketchValuesStandWhereTheirDiagramsEnd) {
  CJPDTQ_BanLei wall;
  CJPDTQ_BanJiSuan b;
  b.m_pJPDTQ = &wall;
  {
    // A 3 m simple plate is 3000 units long at 1000 a metre; panels 5000 apart. The reactions
    // ql/2 = 15 stand 0.5 m below their supports.
    std::unique_ptr<CBase_SGT> c(NewMemDxf());
    c->New_MemDxf();
    ASSERT_EQ(b.Draw_JianTu_ZhiBan(0, 3, 10, 1, c.get(), 0, 0), 1);
    int reactions = 0;
    for (const SketchText& t : SketchTexts(*c))
      if (t.t == "15.0" && t.x >= 15000 - 1) {
        ++reactions;
        EXPECT_NEAR(t.y, -500, 1) << t.x;
      }
    EXPECT_EQ(reactions, 2);
  }
  {
    // A two-hinged arch: its largest shear beside both springings, its largest axial force below
    // both, neither at the crown.
    std::unique_ptr<CBase_SGT> c(NewMemDxf());
    c->New_MemDxf();
    ASSERT_EQ(b.Draw_JianTu_HuBan2(4, 1, 10, 1, 5, 7, 25, 3, 0, 0, c.get(), 0, 0), 1);
    std::vector<SketchText> shear, axial;
    for (const SketchText& t : SketchTexts(*c)) {
      if (t.t == "7.0") shear.push_back(t);
      if (t.t == "25.0") axial.push_back(t);
    }
    ASSERT_EQ(shear.size(), 2u);
    for (const SketchText& t : shear) EXPECT_NEAR(t.y, 0, 1);
    // Panel 2 spans 10200 to 14200: beside its left springing and its right one.
    EXPECT_LT(shear[0].x, 10200);
    EXPECT_GT(shear[1].x, 14200);
    ASSERT_EQ(axial.size(), 2u);
    for (const SketchText& t : axial) EXPECT_NEAR(t.y, -800, 1);
  }
  {
    // A continuous strip over a lattice's three vertical beams: each support's reaction is
    // written at its node, the arrow rising to it from below.
    CJPDTQ_GeGou g;
    g.m_nShuLiangNum = 3, g.m_fShuLiangJianJu = 3, g.m_fZuoXuanL = g.m_fYouXuanL = 0;
    CJPDTQ_BanJiSuan p;
    p.m_pJPDTQ = &g;
    float M1, M2, V, R;
    ASSERT_EQ(p.Cal_Ban_LxL(0.2f, 10, M1, M2, V, R), 1);
    std::unique_ptr<CBase_SGT> c(NewMemDxf());
    c->New_MemDxf();
    ASSERT_EQ(p.m_FemBan.Draw_ZhiFanLi(c.get(), 0, 0, 1000), 1);
    const std::vector<SketchText> t = SketchTexts(*c);
    ASSERT_EQ(t.size(), 3u);
    for (const SketchText& v : t) EXPECT_NEAR(v.y, 0, 1) << v.t;
  }
}

TEST(BuildingSlopePlates, ArchedPlates) {
  CJPDTQ_BanJiSuan b;
  float r[9];
  // l 3, f 0.5, q 10: radius 2.5; simple feet: ql²/8, Qmax 12 at 53.13°, Nmax 9.
  ASSERT_EQ(b.Cal_HuBan(0, 3, 0.5f, 10, 200, r), 1);
  EXPECT_NEAR(r[0], 11.25, 1e-4);
  EXPECT_NEAR(r[1], 12.0, 0.01);
  EXPECT_NEAR(r[2], 9.0, 0.01);
  EXPECT_NEAR(r[7] * 57.29578, 53.13, 0.1);
  // Two-hinged: A1 0.12300, k 0.97843, H 21.66, Mmax 0.419, Qmax 0.997, Nmax 26.33.
  ASSERT_EQ(b.Cal_HuBan(1, 3, 0.5f, 10, 200, r), 1);
  EXPECT_NEAR(r[4], 0.12300, 1e-4);
  EXPECT_NEAR(r[5], 0.97843, 1e-4);
  EXPECT_NEAR(r[6], 21.66, 0.01);
  EXPECT_NEAR(b.m_fGongH, 21.66, 0.01);
  EXPECT_NEAR(r[0], 0.419, 0.002);
  EXPECT_NEAR(r[1], 0.997, 0.002);
  EXPECT_NEAR(r[2], 26.33, 0.01);
  // A shallow arch tends to the parabola's thrust ql²/8f.
  ASSERT_EQ(b.Cal_HuBan(1, 3, 0.01f, 10, 1, r), 1);
  EXPECT_NEAR(r[4], 0.125, 1e-3);
  // A semicircle is an arch; a rise beyond half the span, or none, is not.
  EXPECT_EQ(b.Cal_HuBan(0, 3, 1.5f, 10, 200, r), 1);
  EXPECT_EQ(b.Cal_HuBan(0, 3, 1.6f, 10, 200, r), 0);
  EXPECT_NEAR(r[0], (1.6 * 1.6 + 2.25) / 3.2, 1e-4);
  EXPECT_EQ(b.Cal_HuBan(1, 3, 0, 10, 200, r), 0);
  EXPECT_EQ(b.Cal_HuBan(1, 0, 0.5f, 10, 200, r), 0);
  float M, V, R;
  CJPDTQ_BanJiSuan::Cal_Ban_JianZhi(3, 10, M, V, R);
  EXPECT_NEAR(M, 11.25, 1e-5);
  EXPECT_NEAR(V, 15, 1e-5);
}

TEST(BuildingSlopePlates, TheDesignLoadIsTheLargestPressureOfTheKindsRange) {
  // Depths 0, 2, 4 with a jump at 2 (10 above, 30 below) and a fall to 5 at 4.
  const float z[3] = {0, 2, 4}, up[3] = {0, 10, 5}, lo[3] = {0, 30, 5};
  struct Case {
    float top, bottom, q;
  } cases[] = {{0, 1, 5}, {0, 2, 30}, {2, 3, 30}, {3, 4, 17.5f}, {0, 10, 30}};
  for (const Case& c : cases) {
    float q = -1;
    ASSERT_EQ(CJPDTQ_BanJiSuan::Get_HeZai(c.top, c.bottom, 3, z, up, lo, q), 1);
    EXPECT_NEAR(q, c.q, 1e-4) << c.top << "…" << c.bottom;
  }
  // Suction everywhere loads nothing.
  const float neg[3] = {-5, -5, -5};
  float q = 1;
  CJPDTQ_BanJiSuan::Get_HeZai(0, 4, 3, z, neg, neg, q);
  EXPECT_EQ(q, 0);
  // The concrete's shear capacity by hand: C30, B 1000, h0 = 200 − 35.
  EXPECT_NEAR(CJPDTQ_BanJiSuan::Vc(30, 1000, 165), 165.165, 1e-3);
  EXPECT_EQ(CJPDTQ_BanJiSuan::Vc(90, 1000, 165), 0);
}

// A plate-rib wall's simply supported plates under 20 kPa and back water from 2 m down.
TEST(BuildingSlopePlates, RibPlatesCarryTheEarthAndTheWaterEachWithItsFactor) {
  CJPDTQ_BanLei m;
  m.m_Ban.m_bHaveBan = 1, m.m_Ban.m_nBanMoXing = 0, m.m_Ban.m_nBanTypeNum = 1;
  m.m_LiZhu.m_fH1 = 8, m.m_LiZhu.m_fJianJu = 4, m.m_LiZhu.m_nShape = 1, m.m_LiZhu.m_fB = 1;
  m.m_fZhongYaoXing = 1.1f;
  CJPDTQ_JiSuan_BL j;
  j.m_pJPDTQ = &m;
  j.m_bZH_DiZhen = 0, j.m_bZH_ShuiYaLi = 0, j.m_bMianShui = 0;
  CJPDTQ_BanJiSuan b;
  b.m_pJPDTQ = &m, b.m_pJiSuan = &j;
  // The water is taken at the points of the pressure profile, which has them at the water level
  // and at the rib's foot.
  b.m_nTYL = 4;
  const float ys[4] = {0, -2, -8, -10};
  for (int i = 0; i < 4; ++i) b.m_fTYL_Y[i] = ys[i], b.m_fTYL_Shang[i] = b.m_fTYL_Xia[i] = 20;
  RecordedBook dry;
  ASSERT_EQ(b.Cal_Ban(nullptr, &dry), 1);
  // Span 0.2 + (4 − 1) = 3.2 m; q = 20 × 1.2 = 24 kN/m; seven plates of 1.2 m end at the rib's 8 m.
  EXPECT_TRUE(dry.Has("板类型：简支板")) << dry.text;
  EXPECT_TRUE(dry.Has("板的计算长度 l = 3.200 (m)"));
  EXPECT_TRUE(dry.Has("板下缘距顶距离：8.000 (m)"));
  EXPECT_TRUE(dry.Has("q = e`a~×B = 24.000 (kN/m)"));
  EXPECT_TRUE(dry.Has("M = ql^2~/8 = 30.720 (kN·m)"));
  EXPECT_TRUE(dry.Has("弯矩设计值：M = 30.720 (kN·m)"));
  // The shear is checked with γ0 = 1.1, as the bending is designed.
  EXPECT_TRUE(dry.Has("剪力设计值：V = 42.240 (kN)")) << dry.text;
  EXPECT_TRUE(dry.Has("混凝土抗剪满足要求"));
  const float dryBars = m.m_Ban.m_BanType[0].m_fValue4;
  EXPECT_GT(dryBars, 0);
  EXPECT_FLOAT_EQ(dryBars, b.m_fAs_Zheng[0]);
  // The combination being calculated decides on the earthquake (then without γ0), whatever the
  // model's first combination says.
  m.m_ZuHe[0].m_bCanYu[9] = 0;
  j.m_bZH_DiZhen = 1;
  CJPDTQ_BanJiSuan quake;
  quake.m_pJPDTQ = &m, quake.m_pJiSuan = &j, quake.m_nTYL = 4;
  std::copy(b.m_fTYL_Y, b.m_fTYL_Y + 4, quake.m_fTYL_Y);
  std::copy(b.m_fTYL_Shang, b.m_fTYL_Shang + 4, quake.m_fTYL_Shang);
  std::copy(b.m_fTYL_Xia, b.m_fTYL_Xia + 4, quake.m_fTYL_Xia);
  RecordedBook qb;
  quake.Cal_Ban(nullptr, &qb);
  EXPECT_TRUE(qb.Has("剪力设计值：V = 38.400 (kN)")) << qb.text;
  j.m_bZH_DiZhen = 0;
  m.m_Ban.m_BanType[0].m_fValue4 = dryBars;
  // Back water 10·(8 − 2) = 60 kPa at the kind's bottom adds 72 kN/m, factored by 1.2 on its own.
  m.m_nHuanJing = 1, m.m_nShuiMethod = 1;
  m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -2, m.m_fShuiWei_Wai = -50;
  j.m_bZH_ShuiYaLi = 1, j.m_fFX_ShuiYaLi = 1.2f;
  CJPDTQ_BanJiSuan wet;
  wet.m_pJPDTQ = &m, wet.m_pJiSuan = &j, wet.m_nTYL = 4;
  std::copy(b.m_fTYL_Y, b.m_fTYL_Y + 4, wet.m_fTYL_Y);
  std::copy(b.m_fTYL_Shang, b.m_fTYL_Shang + 4, wet.m_fTYL_Shang);
  std::copy(b.m_fTYL_Xia, b.m_fTYL_Xia + 4, wet.m_fTYL_Xia);
  RecordedBook w;
  ASSERT_EQ(wet.Cal_Ban(nullptr, &w), 1);
  const double q7 = 1.2 * 10 * (7.9996 - 2), q = 24 + q7, x = (24 + 1.2 * q7) / q;
  EXPECT_TRUE(w.Has(CStringFormat("q = e`a~×B = %.3f (kN/m)", q).GetString())) << w.text;
  const size_t at = w.text.find("弯矩设计值：M = ");
  ASSERT_NE(at, std::string::npos) << w.text;
  EXPECT_NEAR(std::strtod(w.text.c_str() + at + std::string("弯矩设计值：M = ").size(), nullptr),
              q * 3.2 * 3.2 / 8 * x, 2e-3);
  EXPECT_GT(m.m_Ban.m_BanType[0].m_fValue4, dryBars);
  // Face water at the same level takes it off again.
  m.m_fShuiWei_Wai = -2, j.m_bMianShui = 1;
  CJPDTQ_BanJiSuan both;
  both.m_pJPDTQ = &m, both.m_pJiSuan = &j, both.m_nTYL = 4;
  std::copy(b.m_fTYL_Y, b.m_fTYL_Y + 4, both.m_fTYL_Y);
  std::copy(b.m_fTYL_Shang, b.m_fTYL_Shang + 4, both.m_fTYL_Shang);
  std::copy(b.m_fTYL_Xia, b.m_fTYL_Xia + 4, both.m_fTYL_Xia);
  RecordedBook z;
  both.Cal_Ban(nullptr, &z);
  EXPECT_TRUE(z.Has("q = e`a~×B = 24.000 (kN/m)")) << z.text;
}

TEST(BuildingSlopePlates, AnOverloadedPlateIsMarkedAndItsMarkReachesTheFinalChapter) {
  CJPDTQ_BanLei m;
  m.m_Ban.m_bHaveBan = 1, m.m_Ban.m_nBanMoXing = 0, m.m_Ban.m_nBanTypeNum = 1;
  m.m_Ban.m_BanType[0].m_nHou = 60;
  CJPDTQ_JiSuan_BL j;
  j.m_pJPDTQ = &m;
  j.m_bZH_DiZhen = 0;
  CJPDTQ_BanJiSuan b;
  b.m_pJPDTQ = &m, b.m_pJiSuan = &j, b.m_nTYL = 2;
  b.m_fTYL_Y[1] = -10;
  b.m_fTYL_Shang[0] = b.m_fTYL_Xia[0] = b.m_fTYL_Shang[1] = 2000;
  RecordedBook r;
  ASSERT_EQ(b.Cal_Ban(nullptr, &r), 1);
  EXPECT_TRUE(r.Has("单筋不够! 应加大截面尺或提高混凝土强度等级")) << r.text;
  EXPECT_TRUE(r.Has("混凝土抗剪不满足要求"));
  // The concrete's shear capacity is a force: newtons, then kilonewtons.
  {
    const size_t at = r.text.find("V > 0.7f");
    ASSERT_NE(at, std::string::npos) << r.text;
    const std::string line = r.text.substr(at, r.text.find('\n', at) - at);
    double n = 0, kn = 0;
    const size_t eq = line.rfind(" = ", line.rfind(" = ") - 1);
    ASSERT_EQ(std::sscanf(line.c_str() + eq, " = %lf(N) = %lf(kN)", &n, &kn), 2) << line;
    EXPECT_NEAR(n, 1000 * kn, 1.0) << line;
  }
  EXPECT_EQ(m.m_Ban.m_BanType[0].m_fValue4, CJPDTQ_BanJiSuan::kBuGou);
  float As = 0;
  ASSERT_EQ(j.GetAs_ZuHeOne_FinalPeiJin_Ban(As), 1);
  EXPECT_EQ(As, CJPDTQ_BanJiSuan::kBuGou);
  j.m_fBanAs = As, j.m_nZuHe = 2;
  RecordedBook f;
  j.Out_Result_FinalPeiJin_Ban(&f);
  EXPECT_TRUE(f.Has("四、【板配筋最终结果】")) << f.text;
  EXPECT_TRUE(f.Has("板的最终配筋结果: ---"));
  // A pile row has no plates to report.
  CJPDTQ_PaiZhuang p;
  p.m_Ban.m_bHaveBan = 1;
  CJPDTQ_JiSuan_PZ jp;
  jp.m_pJPDTQ = &p;
  RecordedBook none;
  jp.Out_Result_FinalPeiJin_Ban(&none);
  EXPECT_TRUE(none.text.empty());
}

TEST(BuildingSlopePlates, ArchedRibPlatesStopAtARiseBeyondTheRadius) {
  CJPDTQ_BanLei m;
  m.m_Ban.m_bHaveBan = 1, m.m_Ban.m_nBanMoXing = 1, m.m_Ban.m_nBanTypeNum = 2, m.m_Ban.m_nGongJiaoYueShu = 1;
  m.m_Ban.m_BanType[0].m_fShiGao = 0.5f, m.m_Ban.m_BanType[0].m_nNum = 3;
  m.m_Ban.m_BanType[1].m_fShiGao = 5.0f;
  m.m_Ban.m_BanType[1].m_fValue4 = 77;
  CJPDTQ_JiSuan_BL j;
  j.m_pJPDTQ = &m;
  j.m_bZH_DiZhen = 0;
  CJPDTQ_BanJiSuan b;
  b.m_pJPDTQ = &m, b.m_pJiSuan = &j, b.m_nTYL = 2;
  b.m_fTYL_Y[1] = -10;
  b.m_fTYL_Shang[0] = b.m_fTYL_Xia[0] = b.m_fTYL_Shang[1] = 20;
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->New_MemDxf();
  RecordedBook r;
  ASSERT_EQ(b.Cal_Ban(canvas.get(), &r), 1);
  // The stored model 1 of a rib wall is its arched plate, two-hinged here.
  EXPECT_TRUE(r.Has("板类型：弧板")) << r.text;
  EXPECT_TRUE(r.Has("弧板拱脚约束：双铰"));
  EXPECT_TRUE(r.Has("按《建筑结构静力计算手册》圆弧拱计算"));
  EXPECT_TRUE(r.Has("出现矢高h > 半径r, 程序中止计算，请修改弧板矢高后再计算!"));
  EXPECT_EQ(r.Count("板类型号: "), 2u);
  EXPECT_GT(m.m_Ban.m_BanType[0].m_fValue4, 0);
  // The kind that could not be calculated is marked, so that the final chapter cannot show an area.
  EXPECT_EQ(m.m_Ban.m_BanType[1].m_fValue4, CJPDTQ_BanJiSuan::kBuGou);
  EXPECT_EQ(m.m_Ban.m_nBanMoXing, 1);
  // The first kind's sketches are in the drawing.
  int titles = 0;
  for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == "轴力(kN)") ++titles;
  EXPECT_EQ(titles, 1);
}

TEST(BuildingSlopePlates, OverhangsOfMoreThanAMillimetreAreElementsOfTheStrip) {
  // Three vertical beams 3 m apart under q 10. An overhang is its own element from 1 mm on, however
  // short beside the lattice's tolerance; its end node is free.
  struct Case {
    float left, right;
    int elements;
    float firstX, lastX;
  } cases[] = {{0.0005f, 0.0005f, 2, 0, 6},
               {0.01f, 0, 3, 0, 6.01f},
               {0, 0.01f, 3, 0, 6.01f},
               {0.01f, 0.01f, 4, 0, 6.02f},
               {0.5f, 0.5f, 4, 0, 7}};
  for (const Case& c : cases) {
    CJPDTQ_GeGou g;
    g.m_nShuLiangNum = 3, g.m_fShuLiangJianJu = 3, g.m_fZuoXuanL = c.left, g.m_fYouXuanL = c.right;
    CJPDTQ_BanJiSuan b;
    b.m_pJPDTQ = &g;
    float M1, M2, V, R;
    ASSERT_EQ(b.Cal_Ban_LxL(0.2f, 10, M1, M2, V, R), 1) << c.left << " " << c.right;
    const auto& nodes = b.m_FemBan.m_pFemData->m_cNode;
    EXPECT_EQ(b.m_FemBan.m_pFemData->m_cLineGJ.size(), static_cast<size_t>(c.elements)) << c.left << " " << c.right;
    ASSERT_EQ(nodes.size(), static_cast<size_t>(c.elements + 1));
    EXPECT_NEAR(nodes.front()->m_fx, c.firstX, 1e-6);
    EXPECT_NEAR(nodes.back()->m_fx, c.lastX, 1e-5);
    EXPECT_EQ(nodes.front()->m_eYS[0], c.left > 0.001f ? 0 : 2);
    EXPECT_EQ(nodes.back()->m_eYS[0], c.right > 0.001f ? 0 : 2);
    // Three moments over the inner support, the overhangs' cantilever moments −q·a²/2 at the ends:
    // M_A + 4·M_B + M_C = −q·l²/2.
    const float MA = c.left > 0.001f ? -5 * c.left * c.left : 0, MC = c.right > 0.001f ? -5 * c.right * c.right : 0;
    EXPECT_NEAR(M2, (-45 - MA - MC) / 4, 0.005) << c.left << " " << c.right;
  }
}

TEST(BuildingSlopePlates, AFlatArchIsCalculatedAndOnlyARiseOfNoneIsRefused) {
  // l 3, q 10. A rise of 2 mm is an arch of ρ = 0.00067: its thrust tends to ql²/8f as the
  // axial shortening allows (k), the simply supported arch keeps ql²/8.
  CJPDTQ_BanJiSuan b;
  float r[9];
  ASSERT_EQ(b.Cal_HuBan(0, 3, 0.002f, 10, 200, r), 1);
  EXPECT_NEAR(r[0], 11.25, 1e-4);
  EXPECT_NEAR(r[1], 15, 0.05);
  ASSERT_EQ(b.Cal_HuBan(1, 3, 0.002f, 10, 200, r), 1);
  EXPECT_NEAR(r[4], 0.125, 1e-3);
  EXPECT_GT(r[5], 0);
  EXPECT_LT(r[5], 1);
  EXPECT_NEAR(r[6], r[4] * r[5] * 10 * 9 / 0.002f, 1e-3 * r[6]);
  // Far flatter than the angle's resolution: the scan still ends.
  EXPECT_EQ(b.Cal_HuBan(1, 3, 0.000001f, 10, 200, r), 1);
  for (float f : {0.0f, -0.1f}) {
    EXPECT_EQ(b.Cal_HuBan(0, 3, f, 10, 200, r), 0) << f;
    EXPECT_EQ(b.Cal_HuBan(1, 3, f, 10, 200, r), 0) << f;
  }

  // On a plate-rib wall: a flat arch gets its bars; an arch without a rise, or one whose rise is
  // just (0.05 mm) above the radius of l = 3.2, stops the plates and its kind is marked, not designed
  // for no forces or for the radius as a moment.
  struct Case {
    float rise;
    bool designed;
  } cases[] = {{0.002f, true}, {0.0005f, true}, {0, false}, {1.60005f, false}};
  for (const Case& c : cases) {
    CJPDTQ_BanLei m;
    m.m_Ban.m_bHaveBan = 1, m.m_Ban.m_nBanMoXing = 1, m.m_Ban.m_nBanTypeNum = 1, m.m_Ban.m_nGongJiaoYueShu = 0;
    m.m_Ban.m_BanType[0].m_fShiGao = c.rise;
    m.m_LiZhu.m_fH1 = 8, m.m_LiZhu.m_fJianJu = 4, m.m_LiZhu.m_nShape = 1, m.m_LiZhu.m_fB = 1;
    CJPDTQ_JiSuan_BL j;
    j.m_pJPDTQ = &m;
    j.m_bZH_DiZhen = 0, j.m_bZH_ShuiYaLi = 0, j.m_bMianShui = 0;
    CJPDTQ_BanJiSuan p;
    p.m_pJPDTQ = &m, p.m_pJiSuan = &j, p.m_nTYL = 2;
    p.m_fTYL_Y[1] = -10;
    p.m_fTYL_Shang[0] = p.m_fTYL_Xia[0] = p.m_fTYL_Shang[1] = p.m_fTYL_Xia[1] = 20;
    RecordedBook book;
    ClearMessageLog();
    p.Cal_Ban(nullptr, &book);
    bool told = false;
    for (auto& e : MessageLog()) told = told || e.text.Find("不能按") != -1;
    // A stop the book does not explain is told.
    EXPECT_EQ(told, !c.designed) << c.rise;
    if (c.designed) {
      // q = 20 × 1.2 = 24 over l = 3.2: ql²/8 = 30.72.
      EXPECT_TRUE(book.Has("板上最大弯矩：M = ql^2~/8 = 30.720 (kN·m)")) << c.rise << book.text;
      EXPECT_GT(m.m_Ban.m_BanType[0].m_fValue4, 0) << c.rise;
      EXPECT_LT(m.m_Ban.m_BanType[0].m_fValue4, CJPDTQ_BanJiSuan::kBuGou) << c.rise;
    } else {
      EXPECT_FALSE(book.Has("[配筋计算]")) << book.text;
      EXPECT_EQ(m.m_Ban.m_BanType[0].m_fValue4, CJPDTQ_BanJiSuan::kBuGou);
    }
  }
}

// (x1, y1, x2, y2, colour) of every line of a drawing.
struct SketchLine {
  float x1, y1, x2, y2;
  int colour;
};
std::vector<SketchLine> SketchLines(const CBase_SGT& c) {
  std::vector<SketchLine> r;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      auto* l = static_cast<DxfLine*>(e);
      r.push_back({l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2, l->m_nColor});
    }
  return r;
}

TEST(BuildingSlopePlates, DiagramsOfASimplePlateAreDrawnAsTheirCurves) {
  // l 3, q 10 at 1000 units a metre: panel 1 (5000 … 8000) hangs the parabola 0.15·s·4u(1 − u)
  // below the axis, panel 2 (10000 … 13000) the shear line 500·(1 − 2u) above it; each drawn as
  // 20 chords from sample to sample, not only as strokes.
  CJPDTQ_BanLei wall;
  CJPDTQ_BanJiSuan b;
  b.m_pJPDTQ = &wall;
  std::unique_ptr<CBase_SGT> c(NewMemDxf());
  c->New_MemDxf();
  ASSERT_EQ(b.Draw_JianTu_ZhiBan(0, 3, 10, 1, c.get(), 0, 0), 1);
  struct Panel {
    float start;
    float (*y)(float u);
  } panels[] = {{5000, [](float u) { return -150 * 4 * u * (1 - u); }},
                {10000, [](float u) { return 500 * (1 - 2 * u); }}};
  for (const Panel& p : panels) {
    int chords = 0;
    for (const SketchLine& l : SketchLines(*c)) {
      if (l.x1 < p.start - 1 || l.x2 > p.start + 3001 || std::fabs(l.x2 - l.x1 - 150) > 0.5f) continue;
      const float u1 = (l.x1 - p.start) / 3000, u2 = (l.x2 - p.start) / 3000;
      if (std::fabs(l.y1 - p.y(u1)) < 0.5f && std::fabs(l.y2 - p.y(u2)) < 0.5f) ++chords;
    }
    EXPECT_EQ(chords, 20) << p.start;
  }
  // The sketch is drawn supports first, then the plate on them.
  ASSERT_NE(c->m_pHead, nullptr);
  EXPECT_EQ(c->m_pHead->m_nType, DXF_CIRCLE);
}

TEST(BuildingSlopePlates, ThePlateSketchesStandBelowTheWallDrawingKindUnderKind) {
  // Two kinds of simple plates, l = 0.2 + (4 − 1) = 3.2 m under 20 kPa × 1.2 m = 24 kN/m.
  CJPDTQ_BanLei m;
  m.m_Ban.m_bHaveBan = 1, m.m_Ban.m_nBanMoXing = 0, m.m_Ban.m_nBanTypeNum = 2;
  m.m_Ban.m_BanType[0].m_nNum = m.m_Ban.m_BanType[1].m_nNum = 3;
  m.m_LiZhu.m_fH1 = 8, m.m_LiZhu.m_fJianJu = 4, m.m_LiZhu.m_nShape = 1, m.m_LiZhu.m_fB = 1;
  CJPDTQ_JiSuan_BL j;
  j.m_pJPDTQ = &m;
  j.m_bZH_DiZhen = 0, j.m_bZH_ShuiYaLi = 0, j.m_bMianShui = 0;
  auto plates = [&](CJPDTQ_BanJiSuan& b) {
    b.m_pJPDTQ = &m, b.m_pJiSuan = &j, b.m_nTYL = 2;
    b.m_fTYL_Y[1] = -10;
    b.m_fTYL_Shang[0] = b.m_fTYL_Xia[0] = b.m_fTYL_Shang[1] = b.m_fTYL_Xia[1] = 20;
  };
  // The wall's drawing spans y 0 … 5000: nothing of the plates may reach into it.
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->New_MemDxf();
  canvas->Draw_Line(0, 0, 10000, 5000, 1);
  CJPDTQ_BanJiSuan b;
  plates(b);
  ASSERT_EQ(b.Cal_Ban(canvas.get(), nullptr), 1);
  int added = 0;
  for (const SketchLine& l : SketchLines(*canvas)) {
    if (l.x1 == 0 && l.y1 == 0 && l.x2 == 10000 && l.y2 == 5000) continue;
    ++added;
    EXPECT_LT(std::max(l.y1, l.y2), 0) << l.x1 << " " << l.y1;
  }
  EXPECT_GT(added, 0);
  for (const SketchText& t : SketchTexts(*canvas)) EXPECT_LT(t.y, 0) << t.t;
  // In the plates' own drawing kind k's sketch is moved by its lower extent and 2000·k further down.
  CJPDTQ_BanJiSuan one;
  plates(one);
  std::unique_ptr<CBase_SGT> row(NewMemDxf()), ref(NewMemDxf());
  row->New_MemDxf(), ref->New_MemDxf();
  CJPDTQ_Ban ban = m.m_Ban;
  ASSERT_EQ(one.Cal_Ban_One(ban, 0, nullptr, row.get()), 1);
  ASSERT_EQ(one.Draw_JianTu_ZhiBan(0, 3.2f, 24, 1, ref.get(), 0, 0), 1);
  const CFRect r = ref->GetFRect();
  const float s = 3 / 3.2f * 1000;
  std::vector<float> at;
  for (const SketchText& t : SketchTexts(*row))
    if (t.t == "简图") at.push_back(t.y);
  ASSERT_EQ(at.size(), 2u);
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(at[static_cast<size_t>(k)], 0.4f * s + r.top - 2000 * k, 1) << k;
}

TEST(BuildingSlopePlates, ACopiedPlateCalculationKeepsItsDataAndBuildsItsOwnStrip) {
  CJPDTQ_GeGou g;
  g.m_nShuLiangNum = 3, g.m_fShuLiangJianJu = 3, g.m_fZuoXuanL = g.m_fYouXuanL = 0;
  auto b = std::make_unique<CJPDTQ_BanJiSuan>();
  b->m_pJPDTQ = &g, b->m_nTYL = 3, b->m_fTYL_Y[2] = -7, b->m_fTYL_Xia[1] = 12, b->m_fAs_Zheng[4] = 321;
  float M1, M2, V, R;
  ASSERT_EQ(b->Cal_Ban_LxL(0.2f, 10, M1, M2, V, R), 1);
  CJPDTQ_BanJiSuan c(*b), d;
  d = *b;
  for (CJPDTQ_BanJiSuan* x : {&c, &d}) {
    EXPECT_EQ(x->m_pJPDTQ, &g);
    EXPECT_EQ(x->m_nTYL, 3);
    EXPECT_EQ(x->m_fTYL_Y[2], -7);
    EXPECT_EQ(x->m_fTYL_Xia[1], 12);
    EXPECT_EQ(x->m_fAs_Zheng[4], 321);
    EXPECT_EQ(x->m_FemBan.m_nKua, 2);
    EXPECT_FLOAT_EQ(x->m_FemBan.m_fHou, 0.2f);
    // The solution objects stay with the original, which may go first.
    EXPECT_EQ(x->m_FemBan.m_pFem, nullptr);
    EXPECT_EQ(x->m_FemBan.m_pFemData, nullptr);
  }
  b.reset();
  float N1, N2, W, S;
  ASSERT_EQ(c.Cal_Ban_LxL(0.2f, 10, N1, N2, W, S), 1);
  EXPECT_FLOAT_EQ(N2, M2);
  EXPECT_FLOAT_EQ(S, R);
}

TEST(BuildingSlopePlates, AContinuousPlatesDiagramsStandOnTheBareStrip) {
  // The load (colour 3) belongs to the model sketch only; the moment and shear panels show the
  // strip, its pins and the diagram.
  CJPDTQ_GeGou g;
  g.m_nShuLiangNum = 3, g.m_fShuLiangJianJu = 3, g.m_fZuoXuanL = g.m_fYouXuanL = 0;
  CJPDTQ_BanJiSuan p;
  p.m_pJPDTQ = &g;
  float M1, M2, V, R;
  ASSERT_EQ(p.Cal_Ban_LxL(0.2f, 10, M1, M2, V, R), 1);
  auto loadLines = [](const CBase_SGT& c) {
    int n = 0;
    for (const SketchLine& l : SketchLines(c)) n += l.colour == 3;
    return n;
  };
  std::unique_ptr<CBase_SGT> model(NewMemDxf());
  model->New_MemDxf();
  ASSERT_EQ(p.m_FemBan.Draw_Model(model.get(), 0, 0, 1000), 1);
  EXPECT_GT(loadLines(*model), 0);
  for (int kind : {7, 5}) {
    std::unique_ptr<CBase_SGT> d(NewMemDxf());
    d->New_MemDxf();
    d->SetCurColor(7);
    ASSERT_EQ(p.m_FemBan.Draw_NeiLi(d.get(), kind, 0, 0, 1000), 1);
    EXPECT_EQ(loadLines(*d), 0) << kind;
    // The solver's own diagram: at 1000 units a metre its largest value (the support moment
    // ql²/8, the shear 5ql/8) stands one metre, 1000 units, off the strip.
    float reach = 0;
    for (const SketchLine& l : SketchLines(*d)) reach = std::max({reach, std::fabs(l.y1), std::fabs(l.y2)});
    EXPECT_NEAR(reach, 1000, 1) << kind;
    // Drawing leaves the solution readable as it was.
    float N1, N2, W, S;
    ASSERT_EQ(p.m_FemBan.Get_MaxNeiLi(N1, N2, W, S), 1);
    EXPECT_FLOAT_EQ(N2, M2) << kind;
    EXPECT_FLOAT_EQ(S, R) << kind;
  }
}

// ---------------------------------------------------------------- lattice frame

constexpr const char* kProfileRefused =
    "注意：格构面上的土压力分布数据有误（点数超过100或位置未自上而下排列），无法分配荷载！";

bool Told(const char* text) {
  for (const auto& m : MessageLog())
    if (m.text == CString(text)) return true;
  return false;
}

CJPDTQ_GeGou Lattice(int rows, int columns, float over = 1.6f) {
  CJPDTQ_GeGou g;
  g.m_nPingLiangNum = rows, g.m_nShuLiangNum = columns, g.m_nMaoGanNum = rows;
  g.m_fZuoXuanL = g.m_fYouXuanL = over;
  g.m_fQiangGao = 10, g.m_fPoDu = 0.5f, g.m_fShuLiangJianJu = 3;
  for (int k = 0; k < rows; ++k) g.m_MaoGan[k].m_fJianJu = 3, g.m_MaoGan[k].m_fJiaoDu = 15;
  g.m_bTanXing = 0;
  return g;
}

TEST(BuildingSlopeLattice, GridOfNodesAndMembers) {
  struct Case {
    int rows, columns;
    float over;
    size_t nodes, members;
  } cases[] = {{1, 1, 1.6f, 9, 4}, {1, 1, 0.014f, 9, 2}, {1, 1, 0.015f, 9, 4}, {3, 4, 1.6f, 30, 31}};
  for (const Case& c : cases) {
    CJPDTQ_GeGou g = Lattice(c.rows, c.columns, c.over);
    CJPDTQ_JiSuan_GG j;
    j.m_pJPDTQ = &g;
    ASSERT_EQ(j.Gen_FemData(), 1);
    EXPECT_EQ(j.m_pFemData->m_cNode.size(), c.nodes) << c.rows << c.columns << c.over;
    EXPECT_EQ(j.m_pFemData->m_cLineGJ.size(), c.members) << c.rows << c.columns << c.over;
  }
  // One anchor: the overhangs and the two cantilevers of the vertical beam.
  CJPDTQ_GeGou g = Lattice(1, 1);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  ASSERT_EQ(j.Gen_FemData(), 1);
  std::vector<int> ids;
  for (auto* m : j.m_pFemData->m_cLineGJ) ids.push_back(m->m_nID);
  EXPECT_EQ(ids, (std::vector<int>{3, 4, 8, 11}));
  EXPECT_EQ(j.Get_Num_Liang_X(), 2);
}

// With every cantilever and overhang a member, the segments off the edge lines are exactly the
// frame's members, and the segment's output number is the member's place in the frame.
TEST(BuildingSlopeLattice, SegmentsOffTheEdgesAreTheMembersInTheirOrder) {
  struct Case {
    int rows, columns;
  } cases[] = {{1, 1}, {2, 3}, {3, 2}};
  for (const Case& c : cases) {
    CJPDTQ_GeGou g = Lattice(c.rows, c.columns);
    CJPDTQ_JiSuan_GG j;
    j.m_pJPDTQ = &g;
    ASSERT_EQ(j.Gen_FemData(), 1);
    const int R = j.m_nR, C = j.m_nC, segments = (R + 3) * (C + 2) + (R + 2) * (C + 3);
    std::vector<int> loaded;
    for (int seg = 1; seg <= segments; ++seg)
      if (j.IS_Load(seg, R, C)) loaded.push_back(seg);
    std::vector<int> members;
    for (auto* m : j.m_pFemData->m_cLineGJ) members.push_back(m->m_nID);
    EXPECT_EQ(loaded, members) << c.rows << "x" << c.columns;
    for (size_t i = 0; i < members.size(); ++i)
      EXPECT_EQ(j.JiSuan_LineNum_OutResult(members[i], R, C), static_cast<int>(i) + 1) << members[i];
  }
}

// The lattice keeps the surcharges on its slope as loads: its run parameters turn no surcharge
// into a column of soil, as the column walls do.
TEST(BuildingSlopeLattice, RunParametersLeaveTheSurchargesAsLoads) {
  CJPDTQ_GeGou g = Lattice(2, 3);
  g.m_nPoXianNum = 1;
  g.m_PoXian[0].m_nTuZhuNum = 2;
  CHuanSuanTuZhu& strip = g.m_PoXian[0].m_TuZhu[0];
  strip.m_nLeiXing = 2, strip.m_fQ = 20, strip.m_fH0 = 0, strip.m_fB0 = 3;
  CHuanSuanTuZhu& line = g.m_PoXian[0].m_TuZhu[1];
  line.m_nLeiXing = 1, line.m_fP = 30, line.m_fH0 = 0, line.m_fB0 = 0;
  g.m_MaoGan[0].m_fGangDu = 20;
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.Set_JSCS();
  EXPECT_EQ(g.m_PoXian[0].m_TuZhu[0].m_fH0, 0);
  EXPECT_EQ(g.m_PoXian[0].m_TuZhu[1].m_fH0, 0);
  EXPECT_EQ(g.m_PoXian[0].m_TuZhu[1].m_fB0, 0);
  // The anchors' stiffness normal to the face: cos(15° − 26.565°) × 20.
  EXPECT_NEAR(g.m_MaoGan[0].m_fKt, 20 * std::cos((15 - 26.56505) / 57.29578), 1e-4);
}

// A frame with more members than the extreme lists hold: every member is free of torsion, the
// lists keep their first members, and nothing is written past them.
TEST(BuildingSlopeLattice, ExtremeListsOfALargeFrameStopAtTheirSize) {
  CJPDTQ_GeGou g = Lattice(20, 25, 1.0f);
  g.m_fQiangGao = 60, g.m_fShuLiangJianJu = 2;
  for (int k = 0; k < 20; ++k) g.m_MaoGan[k].m_fJianJu = 2.8f, g.m_MaoGan[k].m_fYuJiaLi = 0;
  g.m_fPoDu = 0;
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_nTYL = 0;
  ASSERT_EQ(j.JiSuan_GeGou(1), 1);
  const int members = static_cast<int>(j.m_pFemData->m_cLineGJ.size());
  ASSERT_GT(members, CJPDTQ_JiSuan_GG::kMaxListed);
  for (int k = 3; k < 6; ++k) {
    EXPECT_EQ(j.m_dMaxPos[k], 0) << k;
    EXPECT_EQ(j.m_nMaxNum[k], CJPDTQ_JiSuan_GG::kMaxListed) << k;
    EXPECT_EQ(j.m_nMinNum[k], CJPDTQ_JiSuan_GG::kMaxListed) << k;
    EXPECT_EQ(j.m_nMaxLiang[k][CJPDTQ_JiSuan_GG::kMaxListed - 1], CJPDTQ_JiSuan_GG::kMaxListed) << k;
  }
  // The lists of the moments lie after those of the torsions: they were not overwritten.
  EXPECT_GE(j.m_nMaxNum[0], 1);
  EXPECT_GE(j.m_nMaxLiang[0][0], 1);
}

TEST(BuildingSlopeLattice, PrestressAndSelfWeightActNormalToTheFace) {
  // Face 1:0.5 (θ 26.565°), anchors at 15°: cos(α − θ) = 0.97970; beams 0.4 × 0.8 of 25 kN/m³.
  CJPDTQ_GeGou g = Lattice(1, 1);
  g.m_MaoGan[0].m_fYuJiaLi = 100;
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  ASSERT_EQ(j.Gen_FemData(), 1);
  const CJsNode* centre = j.m_pFemData->m_cNode[4];
  ASSERT_EQ(centre->m_cLoad.size(), 1u);
  EXPECT_NEAR(centre->m_cLoad[0]->m_fP[0], -97.97, 0.01);
  EXPECT_NEAR(j.m_pFemData->m_cLineGJ[0]->m_cLoad[0]->m_fP[1], -3.5777, 1e-4);
  g.m_fPoDu = 0;
  ASSERT_EQ(j.Gen_FemData(), 1);
  EXPECT_NEAR(j.m_pFemData->m_cLineGJ[0]->m_cLoad[0]->m_fP[1], 0, 1e-9);
  EXPECT_NEAR(j.m_pFemData->m_cNode[4]->m_cLoad[0]->m_fP[0], -100 * std::cos(15 / 57.29578), 1e-3);
}

TEST(BuildingSlopeLattice, CantileverEndsAndEquilibriumOfTheSolvedFrame) {
  // Two anchor rows, two vertical beams, rigid anchors: under the self-weight every cantilever
  // carries g·L²/2 at its root, and the anchors together carry the whole weight.
  CJPDTQ_GeGou g = Lattice(2, 2);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  ASSERT_EQ(j.Gen_FemData(), 1);
  ASSERT_EQ(j.FemJiSuan(), 1);
  const double sw[6] = {1, 0, 0, 0, 0, 0};
  ASSERT_EQ(j.Combine(sw), 1);
  const double sinT = std::sin(std::atan(0.5)), gb = 25 * 0.4 * 0.8 * sinT;
  const double c = std::cos(std::atan(0.5)), top = 3 / c, bottom = 10 / c - 6 / c;
  double total = 0;
  for (auto* m : j.m_pFemData->m_cLineGJ) {
    const double L = m->m_pJsLine ? m->m_pJsLine->GetLength() : 0;
    total += gb * L;
  }
  double sum = 0;
  for (int n = 1; n <= static_cast<int>(j.m_pFemData->m_cNode.size()); ++n) {
    double r[6] = {};
    if (j.m_pFem->GetNodeZhiFanLi(n, r)) sum += r[0];
  }
  EXPECT_NEAR(std::fabs(sum), total, 1e-3 * total);
  // Vertical segments are numbered after the 12 horizontal ones, four to a row: 14 and 15 the
  // top cantilevers (root below), 22 and 23 the bottom ones (root above).
  int seen = 0;
  for (auto* m : j.m_pFemData->m_cLineGJ) {
    double a[3], b[3];
    m->GetMidNeiLi(a, 0), m->GetMidNeiLi(b, 1);
    if (m->m_nID == 14 || m->m_nID == 15) {
      EXPECT_NEAR(std::fabs(b[2]), gb * top * top / 2, 1e-3) << m->m_nID;
      EXPECT_NEAR(a[2], 0, 1e-6) << m->m_nID;
      ++seen;
    }
    if (m->m_nID == 22 || m->m_nID == 23) {
      EXPECT_NEAR(std::fabs(a[2]), gb * bottom * bottom / 2, 1e-3) << m->m_nID;
      EXPECT_NEAR(std::fabs(a[0]), gb * bottom, 1e-3) << m->m_nID;
      EXPECT_NEAR(b[2], 0, 1e-6) << m->m_nID;
      ++seen;
    }
  }
  EXPECT_EQ(seen, 4);
}

TEST(BuildingSlopeLattice, AFrameThatCannotBeSolvedLeavesNoForces) {
  CJPDTQ_GeGou g = Lattice(2, 3);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_nTYL = 2;
  j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = -20;
  j.m_fTYL_Shang[0] = j.m_fTYL_Xia[0] = j.m_fTYL_Shang[1] = 20, j.m_fTYL_Xia[1] = 0;
  ASSERT_EQ(j.JiSuan_GeGou(1), 1);
  EXPECT_GT(j.m_dMaoGanLi[1][0], 0);
  // Elastic anchors without stiffness hold nothing: the grid floats.
  g.m_bTanXing = 1;
  for (auto& a : g.m_MaoGan) a.m_fGangDu = 0;
  j.Set_JSCS();
  EXPECT_EQ(j.JiSuan_GeGou(1), 0);
  EXPECT_EQ(j.m_dMaoGanLi[1][0], 0);
  EXPECT_EQ(j.m_pFem, nullptr);
  EXPECT_NE(j.m_strError.Find("锚杆刚度均为0"), -1);
}

TEST(BuildingSlopeLattice, AUniformPressureReachesTheAnchorsWhole) {
  CJPDTQ_GeGou g = Lattice(2, 3);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  const double c = std::cos(std::atan(0.5)), Ly = 10 / c, Lx = 1.6 + 2 * 3 + 1.6;
  j.m_nTYL = 2;
  j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = static_cast<float>(-Ly - 1);
  j.m_fTYL_Shang[0] = j.m_fTYL_Xia[0] = j.m_fTYL_Shang[1] = 20, j.m_fTYL_Xia[1] = 0;
  ASSERT_EQ(j.Gen_FemData(), 1);
  ASSERT_EQ(j.FemJiSuan(), 1);
  const double p[6] = {0, 1, 0, 0, 0, 0};
  ASSERT_EQ(j.Combine(p), 1);
  double sum = 0;
  for (int n = 1; n <= static_cast<int>(j.m_pFemData->m_cNode.size()); ++n) {
    double r[6] = {};
    if (j.m_pFem->GetNodeZhiFanLi(n, r)) sum += r[0];
  }
  EXPECT_NEAR(std::fabs(sum), 20 * Lx * Ly, 1e-3 * 20 * Lx * Ly);
  ASSERT_EQ(j.JiSuan_MaoGanLi(1), 1);
  EXPECT_GT(j.m_dMaoGanLi[1][0] + j.m_dMaoGanLi[1][1], 0);
  // The anchor forces are characteristic whatever combination the library was left in.
  const double rows[2] = {j.m_dMaoGanLi[1][0], j.m_dMaoGanLi[1][1]};
  const double design[6] = {1.2, 1.35, 1, 1, 1.2, 1};
  ASSERT_EQ(j.Combine(design), 1);
  ASSERT_EQ(j.JiSuan_MaoGanLi(1), 1);
  EXPECT_EQ(j.m_dMaoGanLi[1][0], rows[0]);
  EXPECT_EQ(j.m_dMaoGanLi[1][1], rows[1]);
}

TEST(BuildingSlopeLattice, WaterOverTheTopLoadsTheFaceAsItsPressuresDo) {
  // Back-side water hw above the top (below it when negative) presses 10·(d + hw) at depth d:
  // the water case hands the frame what the same pressures given as a falling profile hand it.
  // Water over the top was refused by the distributor and left out unseen.
  auto anchors = [](CJPDTQ_JiSuan_GG& j, int lc) {
    if (!j.Gen_FemData() || !j.FemJiSuan()) return -1.0;
    double f[6] = {};
    f[lc - 1] = 1;
    j.Combine(f);
    double sum = 0;
    for (int n = 1; n <= static_cast<int>(j.m_pFemData->m_cNode.size()); ++n) {
      double r[6] = {};
      if (j.m_pFem->GetNodeZhiFanLi(n, r)) sum += r[0];
    }
    return std::fabs(sum);
  };
  for (float hw : {-4.0f, 1.0f}) {
    CJPDTQ_GeGou g = Lattice(2, 3);
    g.m_nHuanJing = 1, g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Nei = hw, g.m_fShuiWei_Wai = -50;
    CJPDTQ_JiSuan_GG water;
    water.m_pJPDTQ = &g;
    water.m_bZH_ShuiYaLi = 1, water.m_bMianShui = 0;
    ClearMessageLog();
    const double w = anchors(water, 5);
    EXPECT_FALSE(Told(kProfileRefused)) << hw;
    const float c = std::cos(std::atan(0.5f)), H = g.Get_H_Qiang_up();
    CJPDTQ_JiSuan_GG same;
    same.m_pJPDTQ = &g;
    if (hw > 0) {
      same.m_nTYL = 2;
      const float y[2] = {0, -H / c}, p[2] = {10 * hw, 10 * (H + hw)};
      for (int i = 0; i < 2; ++i) same.m_fTYL_Y[i] = y[i], same.m_fTYL_Shang[i] = same.m_fTYL_Xia[i] = p[i];
    } else {
      same.m_nTYL = 3;
      const float y[3] = {0, hw / c, -H / c}, p[3] = {0, 0, 10 * (H + hw)};
      for (int i = 0; i < 3; ++i) same.m_fTYL_Y[i] = y[i], same.m_fTYL_Shang[i] = same.m_fTYL_Xia[i] = p[i];
    }
    const double e = anchors(same, 2);
    ASSERT_GT(e, 1000) << hw;
    EXPECT_NEAR(w, e, 1e-5 * e) << hw;
  }
}

TEST(BuildingSlopeLattice, ARefusedPressureProfileStopsTheCombination) {
  // A profile the distributor cannot read leaves the frame without its earth pressure: the
  // combination stops with both messages and no anchor force, where it was solved and reported
  // without the pressure.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    int n;
    float y[3], p[3];
  } cases[] = {
      {"rising inside the face", 3, {0, -8, -4}, {0, 40, 20}},
      {"not a number", 3, {0, nan, -12}, {0, 20, 40}},
  };
  for (const auto& k : cases) {
    WorkRun r;
    CJPDTQ_GeGou g = Lattice(2, 3);
    g.SetFileName("gg");
    CJPDTQ_JiSuan_GG j;
    j.m_pJPDTQ = &g;
    j.m_nTYL = k.n;
    for (int i = 0; i < k.n; ++i) j.m_fTYL_Y[i] = k.y[i], j.m_fTYL_Shang[i] = j.m_fTYL_Xia[i] = k.p[i];
    std::fill(std::begin(j.m_dMaoGanLi[1]), std::end(j.m_dMaoGanLi[1]), 55.0);
    ClearMessageLog();
    EXPECT_EQ(j.NeiLi_JiSuan(nullptr, &r.book), 0) << k.name;
    EXPECT_NE(j.m_strError.Find("格构梁计算失败，本组合停止计算。"), -1) << k.name;
    EXPECT_TRUE(Told(kProfileRefused)) << k.name;
    for (double f : j.m_dMaoGanLi[1]) EXPECT_EQ(f, 0) << k.name;
    EXPECT_TRUE(r.book.text.empty()) << k.name;
    EXPECT_TRUE(r.Dxf().empty()) << k.name;
  }
}

TEST(BuildingSlopeLattice, TwoPassesDesignTheAnchorsFirstAndWriteTheBookSecond) {
  WorkRun r;
  CJPDTQ_GeGou g = Lattice(2, 3);
  g.m_nTuYaLiMethod = JP_LANGKEN;
  for (auto& l : g.m_TuCeng_Up) l.m_fC = 0;  // sand: the pressure reaches the top row too
  g.m_nZuHeNum = 2;
  g.SetFileName("gg");
  for (auto& a : g.m_MaoGan) std::fill(std::begin(a.m_fForce), std::end(a.m_fForce), 100.0f);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 1;
  ClearMessageLog();
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString() << [] { std::string t; for (auto& m : MessageLog()) t += m.text + "\n"; return t; }();
  // A writer given to this pass (the program gives none) gets each combination up to its
  // internal forces, and nothing of the design; no drawing is made.
  EXPECT_TRUE(r.book.Has("二、【组合2】"));
  EXPECT_TRUE(r.book.Has("(二) 格构梁内力计算"));
  EXPECT_FALSE(r.book.Has("格构梁配筋计算"));
  r.book.text.clear();
  EXPECT_TRUE(r.Dxf().empty());
  // The lower row carries the long bottom cantilever and the deep pressure; the top row is
  // lifted by it and holds nothing (an anchor does not push).
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(g.m_MaoGan[0].m_fForce[c], 0) << c;
    EXPECT_NEAR(g.m_MaoGan[1].m_fForce[c], j.m_dMaoGanLi[1][1], 1e-3) << c;
  }
  EXPECT_GT(g.m_MaoGan[1].m_fForce[0], 0);
  // The slots of the combinations not run are cleared, not left at what the file held.
  EXPECT_EQ(g.m_MaoGan[1].m_fForce[2], 0);
  EXPECT_GT(g.m_MaoGan[1].m_fNd, 0);
  j.m_bMaoGanSheJi = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  EXPECT_TRUE(r.book.Has("一、【组合1】"));
  EXPECT_TRUE(r.book.Has("二、【组合2】"));
  EXPECT_TRUE(r.book.Has("锚杆(索)轴向拉力标准值"));
  EXPECT_EQ(r.Dxf(), (std::vector<std::string>{"gg_GG_TYL1.DXF", "gg_GG_TYL2.DXF"}));
  // More combinations than the anchored walls' tables hold are refused.
  g.m_nZuHeNum = 9;
  EXPECT_EQ(j.JiSuan(nullptr), 0);
  EXPECT_NE(j.m_strError.Find("荷载组合数最多为8个"), -1);
}

// A caller that wants the book alone switches the drawings off: every combination is calculated
// and written, no result drawing is left, and the run tells that it went combination by combination.
TEST(BuildingSlopeLattice, WithTheDrawingsSwitchedOffTheBookIsWrittenAndNoDrawingIsLeft) {
  WorkRun r;
  CJPDTQ_GeGou g = Lattice(1, 1);
  g.m_nTuYaLiMethod = JP_LANGKEN;
  g.m_nZuHeNum = 2;
  g.SetFileName("gg");
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  EXPECT_EQ(j.m_bOneZuhe, 0);
  j.m_bNoDraw = 1;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  EXPECT_TRUE(r.book.Has("一、【组合1】"));
  EXPECT_TRUE(r.book.Has("二、【组合2】"));
  EXPECT_TRUE(r.book.Has("锚杆(索)轴向拉力标准值"));
  EXPECT_TRUE(r.Dxf().empty()) << r.Dxf().front();
  EXPECT_EQ(j.m_bOneZuhe, 1);
  // Switched on again, the same object draws both combinations.
  j.m_bNoDraw = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  EXPECT_EQ(r.Dxf(), (std::vector<std::string>{"gg_GG_TYL1.DXF", "gg_GG_TYL2.DXF"}));
}

TEST(BuildingSlopeLattice, TheWaterParagraphTakesItsHeadsFromTheLatticeBottom) {
  // Face-side water 6 m and back-side water 4 m below the top, both sides counted: the heads over
  // the bottom of the lattice are its height less those depths.
  WorkRun r;
  CJPDTQ_GeGou g = Lattice(1, 1);
  g.m_nTuYaLiMethod = JP_LANGKEN;
  g.m_nHuanJing = 1, g.m_nShuiMethod = 1, g.m_fQiangDingBiaoGao = 0;
  g.m_fShuiWei_Wai = -6, g.m_fShuiWei_Nei = -4;
  g.m_nZuHeNum = 1;
  g.SetFileName("gg");
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const float H = g.Get_H_Qiang();
  ASSERT_GT(H, 6);
  char face[100], back[100];
  std::snprintf(face, sizeof face, "\t墙面坡侧:   %9.3f %10.2f  \n", H - 6, 10 * (H - 6));
  std::snprintf(back, sizeof back, "\t墙背坡侧:   %9.3f %10.2f  \n", H - 4, 10 * (H - 4));
  const size_t at = r.book.text.find("  (3) 水压力计算\n    地下水作用水头及压强(水头高相对于结构底部)：\n");
  ASSERT_NE(at, std::string::npos) << r.book.text.substr(0, 3000);
  EXPECT_EQ(r.book.text.find(face, at), r.book.text.find("\t墙面坡侧:", at));
  EXPECT_NE(r.book.text.find(back, at), std::string::npos);
  EXPECT_LT(r.book.text.find("岩土压力分布见左侧结果图"), at);
}

// Asked for the overall stability, the lattice wall's book holds the section its contents list,
// in every combination, and each combination's stability drawing is left beside its result.
TEST(BuildingSlopeLattice, TheOverallStabilityIsCheckedWhenAsked) {
  WorkRun r;
  CJPDTQ_GeGou g = Lattice(2, 3);
  g.m_nTuYaLiMethod = JP_LANGKEN;
  for (auto& l : g.m_TuCeng_Up) l.m_fC = 0;
  g.m_nZuHeNum = 2;
  g.m_bZTWD = 1;
  g.SetFileName("gg");
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const std::string& t = r.book.text;
  size_t sections = 0;
  for (size_t at = t.find("整体稳定验算\n"); at != std::string::npos; at = t.find("整体稳定验算\n", at + 1)) ++sections;
  EXPECT_EQ(sections, 2u) << t.substr(0, 4000);
  EXPECT_NE(t.find("最小安全系数="), std::string::npos);
  const std::vector<std::string> files = r.Dxf();
  EXPECT_EQ(std::count(files.begin(), files.end(), "gg_ZL_ZTWD0.DXF"), 1);
  EXPECT_EQ(std::count(files.begin(), files.end(), "gg_ZL_ZTWD1.DXF"), 1);
}

// ---------------------------------------------------------------- whole runs


TEST(BuildingSlopeGravityRun, OneCombinationNumbersItsItemsAndDrawsItsResult) {
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle();
  m.SetFileName("wall");
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const char* items[] = {"(一) 作用在挡土墙上的力系计算", "(二) 滑动稳定性验算", "(三) 倾覆稳定性验算",
                         "(四) 地基承载力及偏心距验算", "(五) 墙底截面强度验算"};
  size_t at = 0;
  for (const char* it : items) {
    const size_t p = r.book.text.find(it);
    ASSERT_NE(p, std::string::npos) << it;
    EXPECT_GT(p, at) << it;
    at = p;
  }
  EXPECT_FALSE(r.book.Has("(六)"));
  EXPECT_FALSE(r.book.Has("台顶截面强度验算"));
  EXPECT_FALSE(r.book.Has("各组合最不利结果"));
  EXPECT_TRUE(r.book.Has("\t\001" "02滑移验算满足"));
  EXPECT_TRUE(r.book.Has("\t\001" "02倾覆验算满足"));
  EXPECT_EQ(r.Dxf(), std::vector<std::string>{"wall_ZL_TYL1.DXF"});
  // The item's model is the same after the run.
  EXPECT_FLOAT_EQ(m.m_fH, 6);
  EXPECT_EQ(m.m_nPoXianNum, 1);
}

TEST(BuildingSlopeGravityRun, BookLinesNameTheirQuantitiesInTheirUnits) {
  // The shear capacity (fv + αμσ0)A of a masonry section is a force. The base's line keeps its one
  // caption on every base, though over an inclined width its value is the force normal to the base.
  struct Case {
    float baseSlope;
    int plan;  // the base's horizontal projection instead of its inclined width
    const char* force;
    const char* notForce;
  } cases[] = {{0, 0, "\t总竖向力(标准值) = ", "法向合力"},
               {0.2f, 0, "\t总竖向力(标准值) = ", "法向合力"},
               {0.2f, 1, "\t总竖向力(标准值) = ", "法向合力"}};
  for (const Case& c : cases) {
    WorkRun r;
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_fDiN2 = c.baseSlope, m.m_nJiDiKuanDu = c.plan;
    m.SetFileName("wall");
    CJPDTQ_JiSuan_ZL j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
    EXPECT_TRUE(r.book.Has(c.force)) << c.baseSlope << c.plan;
    EXPECT_FALSE(r.book.Has(c.notForce)) << c.baseSlope << c.plan;
    EXPECT_TRUE(r.book.Has("(f`v~+αμσ`0~)A = ")) << r.book.text;
    size_t lines = 0;
    for (size_t p = r.book.text.find("受剪承载力验算"); p != std::string::npos;
         p = r.book.text.find("受剪承载力验算", p + 1), ++lines) {
      const std::string line = r.book.text.substr(p, r.book.text.find('\n', p) - p);
      EXPECT_NE(line.find("(kN)"), std::string::npos) << line;
      EXPECT_EQ(line.find("(kPa)"), std::string::npos) << line;
    }
    EXPECT_GE(lines, 1u);
  }
}

TEST(BuildingSlopeGravityRun, SeveralCombinationsEndWithTheWorstCase) {
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_nZuHeNum = 3;
  for (int i = 0; i < 3; ++i) m.m_ZuHe[i].m_fFenXiang[0] = 1.0f;
  m.m_ZuHe[1].m_fFenXiang[4] = 1.2f;  // design values only: the characteristic checks tie
  m.m_bQiangZhiTaiJie = 1, m.m_fB1 = 0.3f, m.m_fH1 = 0.5f;
  m.SetFileName("wall");
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  EXPECT_EQ(r.book.Count("台顶截面强度验算"), 4u);  // once per combination and in the worst case
  EXPECT_TRUE(r.book.Has("四、【各组合最不利结果】"));
  EXPECT_TRUE(r.book.Has("抗滑移稳定系数最不利为：组合1(组合1)"));
  EXPECT_EQ(r.Dxf(), (std::vector<std::string>{"wall_ZL_TYL1.DXF", "wall_ZL_TYL2.DXF", "wall_ZL_TYL3.DXF"}));
}

TEST(BuildingSlopeGravityRun, TheWorstCaseChapterGoesToTheBookItIsHanded) {
  WorkRun r;
  CJPDTQ_XuanBi m = Cantilever();
  m.m_nZuHeNum = 2;
  m.SetFileName("wall");
  CJPDTQ_JiSuan_XB j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const std::string run = r.book.text;
  ASSERT_NE(run.find("【各组合最不利结果】"), std::string::npos);
  RecordedBook other;
  EXPECT_EQ(j.Out_Result_Worst(&other), 1);
  EXPECT_EQ(other.text, run.substr(run.find("\n三、【各组合最不利结果】")));
  EXPECT_EQ(j.Out_Result_Worst(nullptr), 0);
  EXPECT_EQ(r.book.text, run);
  EXPECT_EQ(j.m_pRTF, &r.book);
}

TEST(BuildingSlopeGravityRun, OnASlabTheSlabIsCheckedBeforeTheBody) {
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_nJiChuLeiXing = 1;
  m.SetFileName("slab");
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const size_t a = r.book.text.find("(五) 基础强度验算"), b = r.book.text.find("(六) 墙底截面强度验算");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_TRUE(r.book.Has("基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性"));
  EXPECT_EQ(r.Dxf(), std::vector<std::string>{"slab_ZL_TYL1.DXF"});
}

TEST(BuildingSlopeGravityRun, TheWallBottomSectionTakesThePressureArmFromTheHeel) {
  // The 0.2 base puts the heel 0.6 m below the toe: Rankine Ex = 18·6.6²/2·(1/3) = 130.68 kN at
  // 2.2 m above the heel, 1.6 m above the section through the toe. The 3 × 6 m part above it
  // weighs 414 kN at 1.5 m: Zn = (621 − 130.68·1.6)/414.
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_fDiN2 = 0.2f;
  m.SetFileName("wall");
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  EXPECT_NEAR(j.m_fEx, 130.68, 0.3);
  EXPECT_NEAR(j.m_fJM_Zn[0], (621 - 130.68 * 1.6) / 414, 0.002);
  EXPECT_NEAR(j.m_fJM_e_ZuHe[0][0], 1.5 - (621 - 130.68 * 1.6) / 414, 0.002);
}

TEST(BuildingSlopeGravityRun, BodySectionsStandInTheCoresSectionRecord) {
  // A stepped rectangle (toe step 0.3 × 0.5 m), two combinations whose wall weight differs:
  // every reader of the core's section record (depth, width, e, Zn per section index, e per
  // combination) finds what the book shows for the wall bottom and the step top.
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_nZuHeNum = 2;
  m.m_ZuHe[0].m_fFenXiang[0] = 1.0f, m.m_ZuHe[1].m_fFenXiang[0] = 1.2f;
  m.m_bQiangZhiTaiJie = 1, m.m_fB1 = 0.3f, m.m_fH1 = 0.5f;
  m.SetFileName("wall");
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const CDTQ_JiSuan& core = j;
  const float depth[2] = {6.0f, 5.5f}, width[2] = {3.3f, 3.0f};
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(core.m_fJM_H[k], depth[k], 1e-4) << k;
    EXPECT_NEAR(core.m_fJM_B[k], width[k], 1e-4) << k;
    EXPECT_GT(core.m_fJM_Zn[k], 0.1f) << k;
    EXPECT_NEAR(core.m_fJM_e[k], core.m_fJM_B[k] / 2 - core.m_fJM_Zn[k], 1e-5) << k;
    // The last combination's e is the section's current one; the first's differs by its weight.
    EXPECT_FLOAT_EQ(core.m_fJM_e_ZuHe[1][k], core.m_fJM_e[k]) << k;
    EXPECT_GT(std::fabs(core.m_fJM_e_ZuHe[0][k] - core.m_fJM_e_ZuHe[1][k]), 1e-3f) << k;
    const float e0 = core.m_fJM_e_ZuHe[0][k];
    EXPECT_TRUE(r.book.Has(CStringFormat("e = %.3f ≤", std::fabs(e0)).GetString())) << k << " " << e0;
  }
}

TEST(BuildingSlopeGravityRun, TheWorstCaseFollowsTheOrderOfTheChecks) {
  // A balance-weight wall on a slab: the slab is checked before the upper wall in every
  // combination and in the worst-case chapter alike.
  WorkRun r;
  CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
  m.m_nJiChuLeiXing = 1;
  m.m_nZuHeNum = 2;
  m.SetFileName("hz");
  CJPDTQ_JiSuan_HZ j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const size_t worst = r.book.text.find("【各组合最不利结果】");
  ASSERT_NE(worst, std::string::npos);
  for (size_t from : {size_t{0}, worst}) {
    const size_t slab = r.book.text.find("基础强度验算\n", from), upper = r.book.text.find("上墙截面强度验算\n", from);
    ASSERT_NE(slab, std::string::npos);
    ASSERT_NE(upper, std::string::npos);
    EXPECT_LT(slab, upper) << from;
  }
}

TEST(BuildingSlopeGravityRun, TheWorstOverallStabilityOfASoilSlopeNamesItsSmallestMargin) {
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_bZTWD = 1;
  m.m_nZuHeNum = 2;
  m.m_ZuHe[1].m_fFenXiang[4] = 1.5f;  // a heavier thrust: the second circle is the worse one
  m.SetFileName("wall");
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  ASSERT_EQ(j.JiSuan(), 1) << j.m_strError.GetString();
  const size_t worst = r.book.text.find("【各组合最不利结果】");
  ASSERT_NE(worst, std::string::npos);
  const std::string tail = r.book.text.substr(worst);
  const float m0 = j.m_fWD_K_ZuHe[0] - m.m_ZuHe[0].m_fXiShuF[6], m1 = j.m_fWD_K_ZuHe[1] - m.m_ZuHe[1].m_fXiShuF[6];
  ASSERT_GT(j.m_fWD_K_ZuHe[0], 0);
  ASSERT_GT(j.m_fWD_K_ZuHe[1], 0);
  const int w = m1 < m0 ? 1 : 0;
  char line[200];
  std::snprintf(line, sizeof line, "\t整体稳定验算最不利为：组合%d(%s)\n", w + 1, m.m_ZuHe[w].m_strZuHeMing.GetString());
  EXPECT_NE(tail.find(line), std::string::npos) << tail;
  std::snprintf(line, sizeof line, "最小安全系数=%.3f", j.m_fWD_K_ZuHe[w]);
  EXPECT_NE(tail.find(line), std::string::npos) << tail;
}

TEST(BuildingSlopeGravityRun, RefusedBeforeAnyStep) {
  struct Case {
    const char* what;
    int type;
  } cases[] = {{"model of another type", 5}, {"calculation of another type", 1}};
  for (const Case& c : cases) {
    WorkRun r;
    CJPDTQ_XuanBi x;
    CJPDTQ_ZhongLi z = Rectangle();
    CJPDTQ_JiSuan_ZL j;
    if (c.type == 5) {
      x.SetFileName("wall");
      j.m_pJPDTQ = &x;
    } else {
      z.m_nType = 2;  // a gravity model claiming to be a balance-weight wall
      z.SetFileName("wall");
      j.m_pJPDTQ = &z;
    }
    j.m_pRTF = &r.book;
    EXPECT_EQ(j.JiSuan(), 0) << c.what;
    EXPECT_TRUE(r.book.text.empty()) << c.what;
    EXPECT_TRUE(r.Dxf().empty()) << c.what;
  }
}

TEST(BuildingSlopeGravityRun, KeyDesignEndsAfterTheDesignAndRecordsIt) {
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle(2, 6);
  m.m_nZuHeNum = 2;
  m.m_bTuSun = 1, m.m_nTuSunSheJi = 1;
  m.SetFileName("wall");
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  EXPECT_EQ(j.JiSuan(), 0);
  EXPECT_EQ(j.m_bTuSunSheJiJieShu, 1);
  EXPECT_TRUE(r.book.Has("凸榫设计结果"));
  EXPECT_FALSE(r.book.Has("倾覆稳定性验算"));
  EXPECT_FALSE(r.book.Has("二、【"));
  EXPECT_TRUE(r.Dxf().empty());
}

TEST(BuildingSlopeGravityRun, TheKeyDesignSwitchAloneEndsTheRunAfterSliding) {
  // The design switch ends every run after the first sliding check with 0; only a run that then
  // had a key to design records a design. Without the switch a key is checked and the run goes on.
  struct Case {
    int key, design;
    int result;
    bool designed, goesOn;
  } cases[] = {{1, 1, 0, true, false}, {0, 1, 0, false, false}, {1, 0, 1, false, true}, {0, 0, 1, false, true}};
  for (const Case& c : cases) {
    WorkRun r;
    CJPDTQ_ZhongLi m = Rectangle(2, 6);
    m.m_nZuHeNum = 2;
    m.m_bTuSun = c.key, m.m_nTuSunSheJi = c.design;
    if (c.key) m.m_fTuSun_BT1 = 1.0f, m.m_fTuSun_BT = 0.5f, m.m_fTuSun_HT = 0.5f;
    m.SetFileName("wall");
    CJPDTQ_JiSuan_ZL j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    const std::string what = "key " + std::to_string(c.key) + ", design " + std::to_string(c.design);
    EXPECT_EQ(j.JiSuan(), c.result) << what;
    EXPECT_EQ(j.m_bTuSunSheJiJieShu, c.designed ? 1 : 0) << what;
    EXPECT_EQ(r.book.Has("凸榫设计结果"), c.designed) << what;
    EXPECT_EQ(r.book.Has("倾覆稳定性验算"), c.goesOn) << what;
    EXPECT_EQ(r.book.Has("二、【"), c.goesOn) << what;
    EXPECT_EQ(r.Dxf().empty(), !c.goesOn) << what;
  }
}

TEST(BuildingSlopeGravityRun, DrawingNamesStayInTheWorkFolder) {
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle();
  m.SetFileName("wall");
  m.ClearResults();                 // a model whose names were never formed
  m.m_strName = "../../etc/wall";  // and an item name with folder parts
  CJPDTQ_JiSuan_ZL j;
  j.m_pJPDTQ = &m;
  ASSERT_EQ(j.JiSuan(), 1);
  EXPECT_EQ(r.Dxf(), std::vector<std::string>{"wall_ZL_TYL1.DXF"});
}

std::string Shell(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen((cmd + " 2>&1").c_str(), "r")) {
    char buf[1024];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

template <class J, class M>
int BookRun(M m, const std::string& folder, const char* stem) {
  m.m_nZuHeNum = 2;
  m.SetFileName(stem);
  CRTF book;
  if (!book.Open((folder + stem + ".RTF").c_str())) return 0;
  J j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &book;
  const int r = j.JiSuan();
  return book.Close() && r;
}

TEST(BuildingSlopeBooks, EveryWallTypeWritesABookAnOfficeSuiteOpensAndDrawingsThatAudit) {
  WorkRun r;
  const std::string f = r.dir.Folder();
  CJPDTQ_ZhongLi slab = Rectangle();
  slab.m_nJiChuLeiXing = 1;
  ASSERT_EQ((BookRun<CJPDTQ_JiSuan_ZL>(Rectangle(), f, "zl")), 1);
  ASSERT_EQ((BookRun<CJPDTQ_JiSuan_ZL>(slab, f, "slab")), 1);
  ASSERT_EQ((BookRun<CJPDTQ_JiSuan_HZ>(SlabWall<CJPDTQ_HengZhong>(), f, "hz")), 1);
  ASSERT_EQ((BookRun<CJPDTQ_JiSuan_XB>(Cantilever(), f, "xb")), 1);
  ASSERT_EQ((BookRun<CJPDTQ_JiSuan_FB>(SlabWall<CJPDTQ_FuBi>(), f, "fb")), 1);
  EXPECT_EQ(r.Dxf().size(), 10u);
  const std::string audit = Shell(std::string(SUITE_SYSTEM_PYTHON) +
                                " -c \"import sys, glob, ezdxf\nbad = 0\nfiles = glob.glob(sys.argv[1] + '*.DXF')\n"
                                "for p in files:\n    bad += len(ezdxf.readfile(p).audit().errors)\n"
                                "print('FILES %d ERRORS %d' % (len(files), bad))\" '" + f + "'");
  if (audit.find("No module named") == std::string::npos) {
    EXPECT_NE(audit.find("FILES 10 ERRORS 0"), std::string::npos) << audit;
  }
  const char* soffice = "/usr/bin/soffice";
  if (access(soffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::string profile = "/tmp/jpjs-lo-" + std::to_string(getpid());
  Shell(std::string(soffice) + " --headless -env:UserInstallation=file://" + profile + " --convert-to txt:Text --outdir '" +
      f + "lo' '" + f + "zl.RTF' '" + f + "slab.RTF' '" + f + "hz.RTF' '" + f + "xb.RTF' '" + f + "fb.RTF'");
  Shell("rm -rf " + profile);
  for (const char* stem : {"zl", "slab", "hz", "xb", "fb"}) {
    const std::string text = suite_test::ReadFile(f + "lo/" + stem + ".txt");
    EXPECT_NE(text.find("二、【组合2】"), std::string::npos) << stem;
    EXPECT_NE(text.find("各组合最不利结果"), std::string::npos) << stem;
    EXPECT_NE(text.find("滑动稳定性验算"), std::string::npos) << stem;
  }
}

// ---------------------------------------------------------------- result drawings

// The texts of a written drawing with the height of their insertion point.
std::vector<std::pair<std::string, float>> Texts(const std::string& path) {
  std::vector<std::pair<std::string, float>> r;
  CBase_SGT c;
  if (!c.Read_FileDxf_To_Mem(path.c_str())) return r;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT)
      r.emplace_back(static_cast<DxfText*>(e)->m_strText.GetString(), static_cast<DxfText*>(e)->m_fY);
  return r;
}

// Where a text stands in a drawing; NAN when it is not there.
float TextY(const std::vector<std::pair<std::string, float>>& texts, const std::string& t) {
  for (const auto& [s, y] : texts)
    if (s == t) return y;
  return NAN;
}

template <class J, class M>
std::vector<std::pair<std::string, float>> RunAndRead(WorkRun& r, J& j, M& m, const char* stem, const char* file) {
  m.SetFileName(stem);
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  if (!j.JiSuan()) return {};
  const std::string path = r.dir.File(file);
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << file << ": " << a.output;
  }
  return Texts(path);
}

// The title of a combination's drawing is centred on x = 10000 by its stored (GBK) length: each
// byte counts 0.6 of the 600 text height.
TEST(BuildingSlopeResultDrawings, TheCombinationTitleIsCentredByItsStoredLength) {
  struct Case {
    const char* name;
    int bytes;  // "第 k 种情况: " is 13 bytes in GBK
  } cases[] = {{"一般情况", 13 + 8}, {"case A", 13 + 6}};
  for (const Case& c : cases) {
    WorkRun r;
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nZuHeNum = 2;
    m.m_ZuHe[1].m_strZuHeMing = c.name;
    m.SetFileName("wall");
    CJPDTQ_JiSuan_ZL j;
    j.m_pJPDTQ = &m;
    ASSERT_EQ(j.JiSuan(), 1);
    CBase_SGT d;
    ASSERT_TRUE(d.Read_FileDxf_To_Mem(r.dir.File("wall_ZL_TYL2.DXF").c_str()));
    const std::string title = std::string("第 2 种情况: ") + c.name;
    const DxfText* t = nullptr;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText.GetString() == title) t = static_cast<DxfText*>(e);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_NEAR(t->m_fX, 10000 - 0.6f * 600 * c.bytes / 2, 0.01) << c.name;
    EXPECT_NEAR(t->m_fY, 7000, 0.01) << c.name;
    EXPECT_NEAR(t->m_fHeight, 600, 0.01) << c.name;
    EXPECT_NEAR(t->m_fAngle, 0, 1e-4) << c.name;
    EXPECT_EQ(t->m_nColor, 3) << c.name;
    EXPECT_STREQ(t->m_strStyle.GetString(), "HZ") << c.name;
  }
}

// The overall-stability drawing of a combination goes below its result drawing: at x = 10000 and
// y = (lower edge of the result) − (upper edge of the stability drawing) − 3000, scaled 0.8.
TEST(BuildingSlopeResultDrawings, TheStabilityDrawingIsPlacedBelowTheResult) {
  CFRect alone, joined, circles;
  for (int ztwd : {0, 1}) {
    WorkRun r;
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_bZTWD = ztwd;
    m.SetFileName("wall");
    CJPDTQ_JiSuan_ZL j;
    j.m_pJPDTQ = &m;
    ASSERT_EQ(j.JiSuan(), 1);
    CBase_SGT d;
    ASSERT_TRUE(d.Read_FileDxf_To_Mem(r.dir.File("wall_ZL_TYL1.DXF").c_str()));
    (ztwd ? joined : alone) = d.GetFRect();
    if (ztwd) {
      CBase_SGT s;
      ASSERT_TRUE(s.Read_FileDxf_To_Mem(r.dir.File("wall_ZL_ZTWD0.DXF").c_str()));
      circles = s.GetFRect();
    }
  }
  ASSERT_GT(circles.Height(), 0);
  const float y0 = alone.top - circles.bottom - 3000;
  EXPECT_NEAR(joined.top, std::min(alone.top, y0 + 0.8f * circles.top), 1.0f);
  EXPECT_NEAR(joined.left, std::min(alone.left, 10000 + 0.8f * circles.left), 1.0f);
  EXPECT_NEAR(joined.right, std::max(alone.right, 10000 + 0.8f * circles.right), 1.0f);
  EXPECT_NEAR(joined.bottom, std::max(alone.bottom, y0 + 0.8f * circles.bottom), 1.0f);
}

// Every pressure case of a gravity-type run gets its row in the combination's drawing: row n
// has its title 1200 below y = -10000 n, the curves and the resultant's value beside it.
TEST(BuildingSlopeResultDrawings, GravityRunsDrawARowPerPressureCase) {
  {
    // Rankine on a 6 m smooth vertical back in dry sand: Ea = 18·6²/2·(1/3) = 108 kN at 2 m.
    WorkRun r;
    CJPDTQ_ZhongLi m = Rectangle();
    CJPDTQ_JiSuan_ZL j;
    const auto t = RunAndRead(r, j, m, "wall", "wall_ZL_TYL1.DXF");
    ASSERT_FALSE(t.empty()) << j.m_strError.GetString();
    EXPECT_NEAR(TextY(t, "全墙的土压力"), -1200, 1);
    EXPECT_FALSE(std::isnan(TextY(t, "分布土压力(kPa)")));
    EXPECT_FALSE(std::isnan(TextY(t, "108.000kN")));
    EXPECT_FALSE(std::isnan(TextY(t, "2.000m")));
    EXPECT_TRUE(std::isnan(TextY(t, "扩展台阶以上的土压力")));
  }
  {
    // A toe step: the pressure above it is a second case, drawn one row lower.
    WorkRun r;
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_bQiangZhiTaiJie = 1, m.m_fB1 = 0.3f, m.m_fH1 = 0.5f;
    CJPDTQ_JiSuan_ZL j;
    const auto t = RunAndRead(r, j, m, "step", "step_ZL_TYL1.DXF");
    ASSERT_FALSE(t.empty()) << j.m_strError.GetString();
    EXPECT_NEAR(TextY(t, "全墙的土压力"), -1200, 1);
    EXPECT_NEAR(TextY(t, "扩展台阶以上的土压力"), -11200, 1);
  }
  {
    // Rock behind the wall: the same row from the rock pressure.
    WorkRun r;
    CJPDTQ_ZhongLi m = RockWall();
    CJPDTQ_JiSuan_ZL j;
    const auto t = RunAndRead(r, j, m, "rock", "rock_ZL_TYL1.DXF");
    ASSERT_FALSE(t.empty()) << j.m_strError.GetString();
    EXPECT_NEAR(TextY(t, "全墙的土压力"), -1200, 1);
    EXPECT_FALSE(std::isnan(TextY(t, CStringFormat("%.3fkN", j.m_fEa).GetString()))) << j.m_fEa;
  }
  for (const auto& [kind, stem] : {std::pair{0, "xb"}, std::pair{1, "fb"}}) {
    WorkRun r;
    std::vector<std::pair<std::string, float>> t;
    if (kind == 0) {
      CJPDTQ_XuanBi m = Cantilever();
      CJPDTQ_JiSuan_XB j;
      t = RunAndRead(r, j, m, stem, "xb_XB_TYL1.DXF");
    } else {
      CJPDTQ_FuBi m = SlabWall<CJPDTQ_FuBi>();
      CJPDTQ_JiSuan_FB j;
      t = RunAndRead(r, j, m, stem, "fb_FB_TYL1.DXF");
    }
    ASSERT_FALSE(t.empty()) << stem;
    EXPECT_NEAR(TextY(t, "全墙的土压力"), -1200, 1) << stem;
    EXPECT_FALSE(std::isnan(TextY(t, "分布土压力(kPa)"))) << stem;
  }
}

// The balance-weight row is split into the upper and the lower wall when the upper wall's
// pressure acts on a searched plane, and shows the whole wall otherwise, whatever the caller
// called the row.
TEST(BuildingSlopeResultDrawings, TheStepTopRowDrawsTheWallWithoutItsSteps) {
  // The 6 m wall with a 0.3 × 0.5 m toe step: its figure is 5000 high. The step-top row shows the
  // part above the step as it stands, the 5.5 m its pressure was worked out for: its face
  // straight from the step top to the wall top and its 3 m section 3 × 5000 / 5.5 wide, where
  // the whole wall's row has the step.
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle();
  m.m_bQiangZhiTaiJie = 1, m.m_fB1 = 0.3f, m.m_fH1 = 0.5f;
  CJPDTQ_JiSuan_ZL j;
  RunAndRead(r, j, m, "wall", "wall_ZL_TYL1.DXF");
  CBase_SGT c;
  ASSERT_TRUE(c.Read_FileDxf_To_Mem(r.dir.File("wall_ZL_TYL1.DXF").c_str()));
  auto lines = [&](float top) {
    std::vector<DxfLine*> v;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE) {
        auto* l = static_cast<DxfLine*>(e);
        if (std::min(l->m_fY1, l->m_fY2) > top - 5001 && std::max(l->m_fY1, l->m_fY2) < top + 1) v.push_back(l);
      }
    return v;
  };
  auto fullHeight = [](const std::vector<DxfLine*>& v) {
    return std::count_if(v.begin(), v.end(), [](DxfLine* l) {
      return std::fabs(l->m_fX1 - l->m_fX2) < 1 && std::fabs(std::fabs(l->m_fY1 - l->m_fY2) - 5000) < 1;
    });
  };
  auto base = [](const std::vector<DxfLine*>& v, float y, float w) {
    return std::count_if(v.begin(), v.end(), [=](DxfLine* l) {
      return std::fabs(l->m_fY1 - y) < 1 && std::fabs(l->m_fY2 - y) < 1 && std::fabs(std::fabs(l->m_fX1 - l->m_fX2) - w) < 1;
    });
  };
  // The back runs the full height in both rows, the face only where the step is gone.
  const auto whole = lines(5000), step = lines(-5000);
  EXPECT_EQ(fullHeight(whole), 1);
  EXPECT_GE(base(whole, 0, 2750), 1);
  EXPECT_EQ(fullHeight(step), 2);
  EXPECT_GE(base(step, -10000, 3 * 5000 / 5.5f), 1);
  EXPECT_EQ(base(step, -10000, 2500), 0) << "the whole wall's height taken for the part above the step";
  EXPECT_EQ(base(step, -10000, 2750), 0);
}

TEST(BuildingSlopeResultDrawings, BalanceWeightRowSplitsForCoulombOnly) {
  struct Case {
    int method;
    bool split;
  } cases[] = {{JP_LANGKEN, false}, {JP_KULUN, true}, {JP_XZ_KULUN, true}, {JP_XZ_LANGKEN, false}};
  for (const Case& c : cases) {
    WorkRun r;
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nTuYaLiMethod = c.method;
    CJPDTQ_JiSuan_HZ j;
    const auto t = RunAndRead(r, j, m, "hz", "hz_HZ_TYL1.DXF");
    ASSERT_FALSE(t.empty()) << c.method << " " << j.m_strError.GetString();
    EXPECT_TRUE(std::isnan(TextY(t, "全墙的土压力"))) << c.method;
    if (c.split) {
      EXPECT_NEAR(TextY(t, "上墙土压力"), -1200, 1) << c.method;
      EXPECT_NEAR(TextY(t, "下墙土压力"), -1200, 1) << c.method;
      EXPECT_FALSE(std::isnan(TextY(t, CStringFormat("%.3fkN", j.m_fEa_XiaQiang).GetString()))) << c.method;
    } else {
      EXPECT_NEAR(TextY(t, "全墙土压力"), -1200, 1) << c.method;
      EXPECT_TRUE(std::isnan(TextY(t, "下墙土压力"))) << c.method;
    }
  }
}

TEST(BuildingSlopeResultDrawings, BalanceWeightCorrectedRankineDrawsTheWholeWallsThrust) {
  // Level dry sand, φ 30°: Ka = 1/3 and K0 = 1/2 on the vertical back through the platform's
  // end, so the whole wall carries ½γH²·(1/3 + 1/2)/2 at a third of its height.
  CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
  m.m_nTuYaLiMethod = JP_XZ_LANGKEN;
  float x[40], y[40];
  m.GetQiangJiaoDian(x, y);
  const float H = -y[7], whole = 0.5f * 18 * H * H * (1.0f / 3 + 0.5f) / 2;
  {
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    CJPDTQ_HengZhong copy = m;
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    EXPECT_NEAR(j.m_fEa1, whole, 0.2);
    EXPECT_NEAR(j.m_fEx1, whole, 0.2);
    EXPECT_NEAR(j.m_fEy1, 0, 1e-3);
    EXPECT_NEAR(j.m_fZy1, H / 3, 0.01);
  }
  WorkRun r;
  CJPDTQ_JiSuan_HZ j;
  const auto t = RunAndRead(r, j, m, "hz", "hz_HZ_TYL1.DXF");
  ASSERT_FALSE(t.empty()) << j.m_strError.GetString();
  EXPECT_TRUE(r.book.Has(CStringFormat("总水平力 = %.3f(kN)", whole).GetString())) << r.book.text;
  EXPECT_FALSE(std::isnan(TextY(t, CStringFormat("%.3fkN", whole).GetString())));
}

// Asked for its resultants by any caller, the balance-weight calculation draws them from both
// walls' records: the corrected Rankine's upper figure carries the whole wall's thrust (the
// upper wall's part alone is what a single wall's figure would show), the lower figure the
// lower wall's thrust of a searched plane.
TEST(BuildingSlopeResultDrawings, BalanceWeightResultantsComeFromBothWallsRecords) {
  auto texts = [](CJPDTQ_JiSuan_Base& j, CJPDTQ_Base* m, bool lower) {
    std::unique_ptr<CBase_SGT> c(NewMemDxf());
    c->New_MemDxf();
    const int drawn = lower ? static_cast<CJPDTQ_JiSuan_HZ&>(j).Draw_TuYaLi_HeLi_Xia(m, c.get(), 27000, 0)
                            : j.Draw_TuYaLi_HeLi(m, c.get(), 12000, 0);
    EXPECT_EQ(drawn, 1);
    std::vector<std::string> r;
    for (const SketchText& t : SketchTexts(*c)) r.push_back(t.t);
    return r;
  };
  auto has = [](const std::vector<std::string>& t, float kN) {
    return std::count(t.begin(), t.end(), CStringFormat("%.3fkN", kN).GetString()) > 0;
  };
  {
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nTuYaLiMethod = JP_XZ_LANGKEN;
    CJPDTQ_JiSuan_HZ j;
    Prepare(j, m);
    CJPDTQ_HengZhong copy = m;
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    ASSERT_GT(j.m_fEa1 - j.m_fEa, 1);
    const auto t = texts(j, &copy, false);
    EXPECT_TRUE(has(t, j.m_fEa1)) << j.m_fEa1;
    EXPECT_FALSE(has(t, j.m_fEa)) << j.m_fEa;
  }
  CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
  m.m_nTuYaLiMethod = JP_KULUN, m.m_bKuLunSouSuo = 1;
  CJPDTQ_JiSuan_HZ j;
  Prepare(j, m);
  CJPDTQ_HengZhong copy = m;
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
  ASSERT_GT(j.m_fEa_XiaQiang, 1);
  EXPECT_TRUE(has(texts(j, &copy, false), j.m_fEa)) << j.m_fEa;
  EXPECT_TRUE(has(texts(j, &copy, true), j.m_fEa_XiaQiang)) << j.m_fEa_XiaQiang;
}

// The lower wall's rupture plane is drawn at the angle its own wedge search found; a lower wall
// cut from the whole wall's pressure has no plane, and no angle is left over from another run.
TEST(BuildingSlopeResultDrawings, BalanceWeightLowerWallKeepsItsRupturePlane) {
  int searched = 0;
  for (int method : {JP_KULUN, JP_XZ_KULUN, JP_LANGKEN}) {
    WorkRun r;
    CJPDTQ_HengZhong m = SlabWall<CJPDTQ_HengZhong>();
    m.m_nTuYaLiMethod = method;
    m.m_bKuLunSouSuo = method != JP_XZ_KULUN;  // the corrected Coulomb by its formula
    CJPDTQ_JiSuan_HZ j;
    j.m_TuYaLi_XiaQiang.m_fSita3 = 0.5f;  // what an earlier calculation might have left
    const auto t = RunAndRead(r, j, m, "hz", "hz_HZ_TYL1.DXF");
    ASSERT_FALSE(t.empty()) << method << " " << j.m_strError.GetString();
    const float a = j.m_TuYaLi_XiaQiang.m_fSita3;
    if (method != JP_KULUN) {
      EXPECT_EQ(a, 0) << method;
      continue;
    }
    ++searched;
    EXPECT_NE(a, 0.5f);
    EXPECT_FALSE(std::isnan(TextY(t, CStringFormat("%.2f", a * 57.29578f).GetString()))) << method << " " << a;
    EXPECT_TRUE(r.book.Has(CStringFormat("破裂角： %.3f(度)", a * 57.29578f).GetString())) << method;
  }
  EXPECT_EQ(searched, 1);
}

// The lattice's result drawing shows the pressure on the wall back of its combination, the
// projection onto the face undone.
TEST(BuildingSlopeResultDrawings, LatticeDrawsItsCombinationsPressure) {
  WorkRun r;
  CJPDTQ_GeGou g = Lattice(2, 3);
  g.m_nTuYaLiMethod = JP_LANGKEN;
  for (auto& l : g.m_TuCeng_Up) l.m_fC = 0;
  g.SetFileName("gg");
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const std::string path = r.dir.File("gg_GG_TYL1.DXF");
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
  const auto t = Texts(path);
  EXPECT_FALSE(std::isnan(TextY(t, "土压力分布(kPa)")));
  // The height axis runs down the wall back, not down the longer face the frame was loaded on.
  ASSERT_GT(j.m_nTYL, 1);
  const float face = j.m_fTYL_Y[j.m_nTYL - 1], back = face * std::cos(std::atan(g.m_fPoDu));
  auto labelled = [&](float v) {
    for (const auto& [s, y] : t) {
      char* end = nullptr;
      const float x = std::strtof(s.c_str(), &end);
      if (end && *end == 0 && end != s.c_str() && std::fabs(x - v) <= 0.005f * std::fabs(v)) return true;
    }
    return false;
  };
  EXPECT_TRUE(labelled(back)) << back;
  EXPECT_FALSE(labelled(face)) << face;
}

// ---------------------------------------------------------------- lattice members, book and drawing

// A solved lattice with the earth pressure of 20 kPa over the whole face and the self-weight.
void SolveUnderPressure(CJPDTQ_JiSuan_GG& j, CJPDTQ_GeGou& g) {
  j.m_pJPDTQ = &g;
  j.m_nTYL = 2;
  j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = -30;
  j.m_fTYL_Shang[0] = j.m_fTYL_Xia[0] = j.m_fTYL_Shang[1] = 20, j.m_fTYL_Xia[1] = 0;
  ASSERT_EQ(j.JiSuan_GeGou(1), 1);
}

TEST(BuildingSlopeLattice, DesignForcesCombineTheCasesByTheirFactorsAndExtremesNameTheirMembers) {
  CJPDTQ_GeGou g = Lattice(2, 3);
  CJPDTQ_JiSuan_GG j;
  j.m_fFX_QiangZhong = 1.2f, j.m_fFX_TuYaLi = 1.35f;
  SolveUnderPressure(j, g);
  const size_t n = j.m_pFemData->m_cLineGJ.size();
  for (int k = 0; k < 30; ++k) ASSERT_NE(j.JieGuo(k), nullptr) << k;
  // The design set is the self-weight case times 1.2 plus the pressure case times 1.35.
  std::vector<double> sw[15], pr[15];
  const double a[6] = {1, 0, 0, 0, 0, 0}, b[6] = {0, 1, 0, 0, 0, 0};
  const double at[3] = {0.0001, 0.5, 0.9999};
  for (auto [f, out] : {std::pair{a, sw}, std::pair{b, pr}}) {
    j.Combine(f);
    for (int k = 0; k < 15; ++k) out[k].assign(n, 0);
    for (size_t i = 0; i < n; ++i)
      for (int P = 0; P < 3; ++P) {
        double q[3];
        j.m_pFemData->m_cLineGJ[i]->GetMidNeiLi(q, at[P]);
        out[5 * P + 0][i] = q[2], out[5 * P + 1][i] = q[0], out[5 * P + 2][i] = q[1];
      }
  }
  for (size_t i = 0; i < n; ++i)
    for (int P = 0; P < 3; ++P)
      for (int q : {CJPDTQ_JiSuan_GG::kM, CJPDTQ_JiSuan_GG::kV, CJPDTQ_JiSuan_GG::kT}) {
        const int k = CJPDTQ_JiSuan_GG::Group(P, q);
        const double d = 1.2 * sw[k][i] + 1.35 * pr[k][i];
        EXPECT_NEAR(j.JieGuo(CJPDTQ_JiSuan_GG::Group(P, q, true))[i], d, 1e-6 * (1 + std::fabs(d)))
            << i << " " << P << " " << q;
        EXPECT_NEAR(j.JieGuo(k)[i], sw[k][i] + pr[k][i], 1e-6) << i << " " << P << " " << q;
      }
  // The extremes are those of the member tables, listed by the members that reach them exactly.
  double hi = -1e300, lo = 1e300, w = 0;
  for (int P = 0; P < 3; ++P)
    for (size_t i = 0; i < n; ++i) {
      hi = std::max(hi, j.JieGuo(5 * P)[i]), lo = std::min(lo, j.JieGuo(5 * P)[i]);
      w = std::max(w, std::fabs(j.JieGuo(5 * P + 4)[i]));
    }
  EXPECT_EQ(j.m_dMaxM, hi);
  EXPECT_EQ(j.m_dMinM, lo);
  EXPECT_EQ(j.m_dMaxWeiYi, w);
  EXPECT_GT(hi, 0);
  EXPECT_LT(lo, 0);
  for (int k = 0; k < 9; ++k) {
    ASSERT_GE(j.m_nMaxNum[k], 1) << k;
    const int group[9] = {0, 5, 10, 2, 7, 12, 1, 6, 11};
    for (int m = 0; m < j.m_nMaxNum[k]; ++m)
      EXPECT_EQ(j.JieGuo(group[k])[j.m_nMaxLiang[k][m] - 1], j.m_dMaxPos[k]) << k;
  }
  // The pressure pulls on the anchors; under the face-down pressure the rows carry it all.
  double rows = 0;
  for (int r = 0; r < 2; ++r) rows += j.m_dMaoGanLi[1][r];
  EXPECT_GT(rows, 0);
}

TEST(BuildingSlopeLattice, BeamSectionsAreDesignedOnTheSideTheMomentStretches) {
  const int edition = G_guifan;
  G_guifan = 2010;
  CJPDTQ_GeGou g = Lattice(2, 3);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_bZH_DiZhen = 0;
  ASSERT_EQ(j.Gen_FemData(), 1);  // the grid the sections belong to
  const int seg = j.m_pFemData->m_cLineGJ[0]->m_nID;
  // The section routine's eight results; asvt the stirrups of the shear-and-torsion design.
  struct Section {
    float back = -1, face = -1, asv = -1, astl = -1, ast1 = -1, asvt = -1;
    int shear = -1, twist = -1;
  };
  auto design = [&](Section& r, float M, float V, float T, int mid) {
    return j.PeiJin_JiSuan_JuXing(r.back, r.face, r.asv, r.astl, r.ast1, r.asvt, r.shear, r.twist, seg, M, V, T, mid);
  };
  Section pos, neg, tiny, tinyNeg, twisted;
  ASSERT_EQ(design(pos, 200, 50, 0, 1), 1);
  ASSERT_EQ(design(neg, -200, 50, 0, 1), 1);
  // A moment that stretches the face (positive) needs the tension bars there. By hand for
  // 0.4 × 0.8, a 50 mm, C30: the zone x = ξh0 is shallower than 2a', so the bars take the moment
  // about the compression bars, As = M / (fy (h0 − a')).
  Con_Prop c;
  Rein_Prop r;
  ASSERT_TRUE(get_rc_property(30, &c) && get_rein_property(g.m_PeiJinCS.m_nZongJinJiBie, &r));
  const double h0 = 750, as = 200e6 / (c.fc * 400 * h0 * h0), xi = 1 - std::sqrt(1 - 2 * as);
  ASSERT_LT(xi * h0, 100);
  const double As = 200e6 / (r.fy * (h0 - 50));
  EXPECT_NEAR(pos.face, std::max(As, 0.002 * 400 * 800), 0.005 * As);
  EXPECT_LT(pos.back, pos.face);
  EXPECT_FLOAT_EQ(neg.back, pos.face);
  EXPECT_FLOAT_EQ(neg.face, pos.back);
  // Just below zero still counts as stretching the face.
  design(tiny, 0.00005f, 50, 0, 1);
  design(tinyNeg, -0.00005f, 50, 0, 1);
  EXPECT_FLOAT_EQ(tinyNeg.face, tiny.face);
  EXPECT_FLOAT_EQ(tinyNeg.back, tiny.back);
  // Without torsion no torsion design: every torsion result and its flag are 0.
  EXPECT_EQ(pos.astl, 0);
  EXPECT_EQ(pos.ast1, 0);
  EXPECT_EQ(pos.asvt, 0);
  EXPECT_EQ(pos.twist, 0);
  EXPECT_EQ(pos.shear, 0);
  EXPECT_GT(pos.asv, 0);
  ASSERT_EQ(design(twisted, 200, 200, 80, 1), 1);
  EXPECT_GT(twisted.astl, 0);
  EXPECT_GT(twisted.ast1, 0);
  EXPECT_GT(twisted.asvt, 0);
  // A section far too small for its shear is reported insufficient.
  Section crushed;
  design(crushed, 10, 3000, 0, 0);
  EXPECT_EQ(crushed.shear, 1);
  // γ0 multiplies the actions, except under an earthquake, where the seismic grade takes over.
  Section important, scaled, quake, quake2;
  g.m_fZhongYaoXing = 1.1f;
  design(important, 200, 50, 0, 1);
  j.m_bZH_DiZhen = 1;
  design(quake, 200, 50, 0, 1);
  g.m_fZhongYaoXing = 1.0f;
  design(quake2, 200, 50, 0, 1);
  j.m_bZH_DiZhen = 0;
  design(scaled, 220, 55, 0, 1);
  EXPECT_NEAR(important.face, scaled.face, 1e-3 * scaled.face);
  EXPECT_FLOAT_EQ(quake.face, quake2.face);
  // In the member table the stirrups to report are the larger of the two designs, and each side
  // gets half the torsion bars. Unequal overhangs turn the vertical beams unequally: the
  // horizontal beams between them twist.
  g.m_fYouXuanL = 0.3f;
  SolveUnderPressure(j, g);
  j.PeiJin_JiSuan(nullptr);
  int twistedPoints = 0;
  using GG = CJPDTQ_JiSuan_GG;
  for (int P = 0; P < 3; ++P)
    for (size_t i = 0; i < j.m_pFemData->m_cLineGJ.size(); ++i) {
      auto bar = [&](int q) { return j.JieGuoF(GG::GroupPJ(P, q))[i]; };
      EXPECT_GE(bar(GG::kAsvBao), bar(GG::kAsv));
      EXPECT_FLOAT_EQ(j.PeiJinHeF(GG::GroupHe(P, GG::kHeBei))[i], bar(GG::kBei) + bar(GG::kAstl) / 2);
      EXPECT_FLOAT_EQ(j.PeiJinHeF(GG::GroupHe(P, GG::kHeMian))[i], bar(GG::kMian) + bar(GG::kAstl) / 2);
      EXPECT_FLOAT_EQ(j.PeiJinHeF(GG::GroupHe(P, GG::kHeGuJin))[i], bar(GG::kAsvBao) + bar(GG::kAst1));
      twistedPoints += bar(GG::kAstl) > 0;
    }
  EXPECT_GT(twistedPoints, 0);
  G_guifan = edition;
}

TEST(BuildingSlopeLattice, TheEnvelopeKeepsTheLargestBarsAndEveryInsufficientSection) {
  using GG = CJPDTQ_JiSuan_GG;
  CJPDTQ_GeGou g = Lattice(2, 3);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  ASSERT_EQ(j.Gen_FemData(), 1);
  const int n = static_cast<int>(j.m_pFemData->m_cLineGJ.size());
  // Member 1 of one combination: its totals and its shear check at every point.
  auto combination = [&](int k, float back, int bad) {
    j.m_nCurGK = k;
    for (int P = 0; P < 3; ++P) {
      for (int q = 0; q < 4; ++q) j.NewPeiJinHe(GG::GroupHe(P, q), 1, n);
      for (int q = GG::kJianBuZu; q <= GG::kNiuBuZu; ++q) j.NewJieGuo(GG::GroupPJ(P, q), 1, n);
      j.PeiJinHeF(GG::GroupHe(P, GG::kHeBei))[0] = back;
      j.PeiJinHeF(GG::GroupHe(P, GG::kHeMian))[0] = 50;
      j.PeiJinHeF(GG::GroupHe(P, GG::kHeGuJin))[0] = 70;
      j.JieGuoI(GG::GroupPJ(P, GG::kJianBuZu))[0] = bad;
    }
    return j.PeiJin_JiSuan_BaoLuo_GG();
  };
  ASSERT_EQ(combination(0, 850, 1), 1);
  ASSERT_EQ(combination(1, 550, 0), 1);
  for (const float* env : j.m_pBaoLuo) {
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env[0], 1);
    EXPECT_EQ(env[GG::kBaoLuoSize], 2);
    EXPECT_EQ(env[(n - 1) * GG::kBaoLuoSize], n);
    EXPECT_FLOAT_EQ(env[9], 850);
    EXPECT_FLOAT_EQ(env[10], 50);
    EXPECT_FLOAT_EQ(env[11], 70);
    EXPECT_EQ(GG::BaoLuoFlag(env, 12), 1);
    EXPECT_EQ(GG::BaoLuoFlag(env, 13), 0);
    EXPECT_EQ(GG::BaoLuoFlag(env + GG::kBaoLuoSize, 12), 0);
  }
  // A new run starts from its first combination.
  combination(0, 550, 0);
  EXPECT_FLOAT_EQ(j.m_pBaoLuo[1][9], 550);
  EXPECT_EQ(GG::BaoLuoFlag(j.m_pBaoLuo[1], 12), 0);
  // The chapter shows the envelope, and the insufficient point in the warning colour.
  combination(1, 600, 1);
  RecordedBook b;
  j.Out_Result_PeiJin_BaoLuo(&b);
  EXPECT_TRUE(b.Has("     背侧纵筋:          600              600               600\n")) << b.text.substr(0, 600);
  EXPECT_TRUE(b.Has("     截面验算:")) << b.text.substr(0, 600);
  // The verdicts fill their columns as the stored book counts bytes, two a character.
  EXPECT_TRUE(b.Has("     截面验算:       截面不足          截面不足          截面不足\n")) << b.text.substr(0, 600);
}

// Where the prestress turns the characteristic moment against the design moment, the crack
// opens on the side the characteristic moment stretches and only that side's bars hold it: the
// larger bars of the other side would give a fifth of the width.
TEST(BuildingSlopeLattice, TheCrackWidthTakesTheBarsOfTheStretchedSide) {
  using GG = CJPDTQ_JiSuan_GG;
  const int edition = G_guifan;
  G_guifan = 2010;
  CJPDTQ_GeGou g = Lattice(2, 3);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_bZH_DiZhen = 0;
  ASSERT_EQ(j.Gen_FemData(), 1);
  const int n = static_cast<int>(j.m_pFemData->m_cLineGJ.size());
  for (int k = 0; k < 30; ++k) j.NewJieGuo(k, 1, n);
  j.JieGuo(GG::Group(0, GG::kM, true))[0] = 300;  // the design moment stretches the face
  j.JieGuo(GG::Group(0, GG::kM))[0] = -100;       // the service moment stretches the back
  ASSERT_EQ(j.PeiJin_JiSuan(nullptr), 1);
  const float back = j.JieGuoF(GG::GroupPJ(0, GG::kBei))[0], face = j.JieGuoF(GG::GroupPJ(0, GG::kMian))[0];
  ASSERT_GT(face, 1.5f * back);
  float stretched = 0, larger = 0, st = 0;
  int over = 0;
  j.LieFengJS(back, 20, 50, 400, 800, 0, 0, -100e6f, 30, 3, stretched, st, over);
  j.LieFengJS(face, 20, 50, 400, 800, 0, 0, -100e6f, 30, 3, larger, st, over);
  EXPECT_NEAR(j.JieGuo(GG::Group(0, GG::kLieFeng))[0], stretched, 1e-6);
  EXPECT_GT(stretched, 3 * larger);
  EXPECT_EQ(j.m_dMaxLieFeng, std::fabs(j.JieGuo(GG::Group(0, GG::kLieFeng))[0]));
  G_guifan = edition;
}

TEST(BuildingSlopeLattice, ExtremeBlocksListThePointsWithinTheirTolerance) {
  CJPDTQ_GeGou g = Lattice(2, 3);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  ASSERT_EQ(j.Gen_FemData(), 1);
  const int n = static_cast<int>(j.m_pFemData->m_cLineGJ.size());
  for (int k = 0; k < 30; ++k) j.NewJieGuo(k, 1, n);
  // Displacements in metres: 0.0004 below the largest is listed with it, 0.0012 below is not.
  double* start = j.JieGuo(CJPDTQ_JiSuan_GG::Group(0, CJPDTQ_JiSuan_GG::kWeiYi));
  start[0] = 0.0100, start[1] = -0.0096;
  j.JieGuo(CJPDTQ_JiSuan_GG::Group(2, CJPDTQ_JiSuan_GG::kWeiYi))[0] = 0.0088;
  j.Get_WeiYi_GG(1);
  RecordedBook b;
  j.Out_Result_WeiYi(1, &b);
  EXPECT_TRUE(b.Has("最大值:    10.000\n")) << b.text;
  EXPECT_TRUE(b.Has("     梁1(左)     梁2(左)")) << b.text;
  EXPECT_FALSE(b.Has("梁1(右)")) << b.text;
  // Shears: the larger magnitude of the two extremes, printed without its sign.
  double* middle = j.JieGuo(CJPDTQ_JiSuan_GG::Group(1, CJPDTQ_JiSuan_GG::kV));
  middle[0] = 12.5, middle[1] = -30.25;
  j.Get_NeiLi_GG(1);
  RecordedBook v;
  j.Out_Result_NeiLi_V(1, &v);
  EXPECT_TRUE(v.Has("最大值:    30.250\n     最大值所在位置:     梁2(中)")) << v.text;
  // Nothing to write to: the anchor rows still learn the combination's forces.
  j.m_nR = 1, j.m_nCurGK = 3;
  j.m_dMaoGanLi[1][0] = 40, j.m_dMaoGanLi[1][1] = 75;
  g.m_MaoGan[0].m_fForce[3] = 0, g.m_MaoGan[1].m_fForce[3] = 90;
  ASSERT_EQ(j.Out_Retult(1, nullptr), 1);
  EXPECT_FLOAT_EQ(g.m_MaoGan[0].m_fForce[3], 40);
  EXPECT_FLOAT_EQ(g.m_MaoGan[1].m_fForce[3], 90);
}

// A full run of the lattice: book sections, member tables, the envelope chapter, and one result
// drawing with the frame's diagrams that audits clean, drawn without touching the model.
TEST(BuildingSlopeLattice, AFullRunWritesTheMemberTablesTheEnvelopeAndTheResultDiagrams) {
  WorkRun r;
  CJPDTQ_GeGou g = Lattice(2, 3);
  g.m_nTuYaLiMethod = JP_LANGKEN;
  for (auto& l : g.m_TuCeng_Up) l.m_fC = 0;
  g.m_nZuHeNum = 2;
  g.SetFileName("gg");
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const RecordedBook& b = r.book;
  EXPECT_EQ(b.Count("格构梁内力计算"), 2u);
  EXPECT_EQ(b.Count("格构梁配筋计算"), 2u);
  EXPECT_EQ(b.Count("锚杆(索)轴向拉力标准值"), 2u);
  const size_t members = j.m_pFemData->m_cLineGJ.size();
  EXPECT_EQ(b.Count("     梁号  1:     跨长:"), 2u);
  EXPECT_EQ(b.Count(CStringFormat("     梁号  %zu:", members).GetString()), 3u);
  EXPECT_EQ(b.Count("     裂    缝:"), 2 * members);
  EXPECT_EQ(b.Count("      裂缝(mm):"), 2u);
  EXPECT_TRUE(b.Has("\n三、【格构梁配筋包络结果】\n")) << b.text;
  EXPECT_LT(b.text.find("二、【组合2】"), b.text.find("三、【格构梁配筋包络结果】"));
  // The horizontal beams come first, headed left to right; the vertical ones top to bottom.
  EXPECT_LT(b.text.find("左               中               右"), b.text.find("上               中               下"));
  // The crack width takes the bars of the side the characteristic moment stretches.
  int checked = 0;
  for (size_t i = 0; i < members; ++i)
    for (int P = 0; P < 3; ++P) {
      using GG = CJPDTQ_JiSuan_GG;
      const float back = j.JieGuoF(GG::GroupPJ(P, GG::kBei))[i], face = j.JieGuoF(GG::GroupPJ(P, GG::kMian))[i];
      const float astl = j.JieGuoF(GG::GroupPJ(P, GG::kAstl))[i];
      const float Mk = static_cast<float>(j.JieGuo(GG::Group(P, GG::kM))[i]);
      if (std::fabs(back - face) < 1 || std::fabs(Mk) < 1) continue;
      float b = 0, h = 0, w = 0, st = 0;
      int over = 0;
      j.Get_BH(b, h, j.m_pFemData->m_cLineGJ[i]->m_nID);
      j.LieFengJS(astl / 2 + (Mk > 0 ? face : back), 20, 50, b * 1000, h * 1000, 0, 0, Mk * 1e6f, 30, 3, w, st,
                  over);
      EXPECT_NEAR(j.JieGuo(GG::Group(P, GG::kLieFeng))[i], w, 1e-6) << i << " " << P;
      ++checked;
    }
  EXPECT_GT(checked, 0);
  // A seismic combination reports no crack width.
  RecordedBook quake;
  j.m_pRTF = &quake;
  j.m_bZH_DiZhen = 1;
  j.PeiJin_JiSuan(nullptr);
  EXPECT_FALSE(quake.Has("裂    缝")) << quake.text;
  EXPECT_FALSE(quake.Has("裂缝(mm)"));
  EXPECT_TRUE(quake.Has("抗剪箍筋"));
  j.m_bZH_DiZhen = 0;

  const std::string path = r.dir.File("gg_GG_TYL1.DXF");
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
  const auto t = Texts(path);
  for (const char* title : {"计算简图(梁号(跨度) 截面宽*截面高)", "土压力分布(kPa)", "自重的荷载图(kN/m)",
                            "土压力的荷载图(kN/m)", "位移图(标准值)(mm)", "支座反力图(标准值)(kN)",
                            "弯矩图(标准值)(kN.m)", "弯矩图(设计值)(kN.m)", "剪力图(设计值)(kN)", "扭矩图(设计值)(kN.m)"})
    EXPECT_FALSE(std::isnan(TextY(t, title))) << title;
  EXPECT_TRUE(std::isnan(TextY(t, "背侧水压力的荷载图(kN/m)")));
  // Four vertical beams: titles at half the scale, 2t below the sketch's lower edge at y = 0.
  const float s = 5000 / g.Get_L_Y();
  EXPECT_NEAR(TextY(t, "计算简图(梁号(跨度) 截面宽*截面高)"), -s, 1);
  // The second row of diagrams stands LY + 10 m below the first.
  EXPECT_NEAR(TextY(t, "位移图(标准值)(mm)"), (-(g.Get_L_Y() + 10) - g.Get_L_Y()) * s - s, 1);

  // Drawing leaves the model as it was.
  auto bytes = [&] {
    std::FILE* f = std::tmpfile();
    g.SaveData(f);                      // the lattice block
    g.CJPDTQ_MaoGan_Base::SaveData(f);  // the anchored-wall and building-slope blocks
    std::string out(static_cast<size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    out.resize(std::fread(out.data(), 1, out.size(), f));
    std::fclose(f);
    return out;
  };
  const std::string before = bytes();
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  j.m_pSGT = canvas.get();
  EXPECT_EQ(j.Draw_JieGuoTu_GG(), 1);
  j.m_pSGT = nullptr;
  EXPECT_EQ(j.Draw_JieGuoTu_GG(), 0);
  EXPECT_EQ(bytes(), before);
}

// Continuous plates over the lattice: one kind a strip between the horizontal beams, the strip's
// span and support moments, and the final plate chapter after the envelope.
TEST(BuildingSlopeLattice, PlatesBetweenTheBeamsAreContinuousOverTheVerticalBeams) {
  WorkRun r;
  CJPDTQ_GeGou g = Lattice(2, 3);
  g.m_nTuYaLiMethod = JP_LANGKEN;
  for (auto& l : g.m_TuCeng_Up) l.m_fC = 0;
  g.m_nZuHeNum = 2;
  g.m_Ban.m_bHaveBan = 1, g.m_Ban.m_nBanMoXing = 1, g.m_Ban.m_BanType[0].m_nHou = 250;
  g.SetFileName("gg");
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const RecordedBook& b = r.book;
  EXPECT_EQ(b.Count("(四) 挡土板内力配筋计算"), 2u);
  // Top strip, the strip between the rows and the bottom strip.
  EXPECT_EQ(b.Count("(按格构把板分为3种类型)"), 2u) << b.text;
  EXPECT_EQ(b.Count("板类型：连续板"), 6u);
  EXPECT_TRUE(b.Has(CStringFormat("板的计算长度 l = %.3f (m)", g.Get_L_X()).GetString()));
  EXPECT_EQ(b.Count("负弯矩设计值：M2 = "), 6u);
  EXPECT_LT(b.text.find("三、【格构梁配筋包络结果】"), b.text.find("四、【板配筋最终结果】"));
  float most = 0;
  for (int k = 0; k < 3; ++k) {
    EXPECT_GT(g.m_Ban.m_BanType[k].m_fValue4, 0) << k;
    most = std::max(most, g.m_Ban.m_BanType[k].m_fValue4);
  }
  EXPECT_TRUE(b.Has(CStringFormat("板的最终配筋结果: %.0f(mm2/m)", most).GetString())) << b.text;
  const std::string path = r.dir.File("gg_GG_TYL2.DXF");
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
  EXPECT_FALSE(std::isnan(TextY(Texts(path), "支座反力(kN)")));
}

TEST(BuildingSlopePlates, AContinuousPlateKeepsTheLargerOfItsSpanAndSupportBars) {
  // Long overhangs: the cantilever moment over the outer beams governs the strip.
  CJPDTQ_GeGou g = Lattice(2, 3, 2.5f);
  g.m_Ban.m_bHaveBan = 1, g.m_Ban.m_nBanMoXing = 1, g.m_Ban.m_BanType[0].m_nHou = 200;
  g.ReSet_Data();
  g.Get_Ban_Info();
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_bZH_DiZhen = 0;
  CJPDTQ_BanJiSuan b;
  b.m_pJPDTQ = &g, b.m_pJiSuan = &j, b.m_nTYL = 2;
  b.m_fTYL_Y[1] = -20;
  b.m_fTYL_Shang[0] = b.m_fTYL_Xia[0] = b.m_fTYL_Shang[1] = 60;
  RecordedBook r;
  ASSERT_EQ(b.Cal_Ban(nullptr, &r), 1);
  ASSERT_EQ(g.m_Ban.m_nBanTypeNum, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_GT(b.m_fAs_Fu[k], b.m_fAs_Zheng[k]) << k;
    EXPECT_FLOAT_EQ(g.m_Ban.m_BanType[k].m_fValue4, b.m_fAs_Fu[k]) << k;
  }
  // Its support moment is the overhang's q·a²/2 with q = 60 kN/m on a 1 m strip.
  EXPECT_TRUE(r.Has(CStringFormat("板上最大负弯矩：M2 =  %.3f (kN·m)", -60 * 2.5 * 2.5 / 2).GetString())) << r.text;
}

TEST(BuildingSlopeLattice, SixVerticalBeamsTakeFullHeightTitlesAndAFlatDiagramStaysFlat) {
  CJPDTQ_GeGou g = Lattice(2, 6);
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_nTYL = 0;  // no pressure
  for (auto& a : g.m_MaoGan) a.m_fYuJiaLi = 0;
  g.m_fPoDu = 0;  // a vertical face: no self-weight across it either
  ASSERT_EQ(j.JiSuan_GeGou(1), 1);
  EXPECT_EQ(j.m_dMaxM, 0);
  // Nothing twists: every member reaches the torsion extremes and is listed, however many.
  const int members = static_cast<int>(j.m_pFemData->m_cLineGJ.size());
  for (int k = 3; k < 6; ++k) {
    EXPECT_EQ(j.m_nMaxNum[k], members) << k;
    EXPECT_EQ(j.m_nMinNum[k], members) << k;
    EXPECT_EQ(j.m_nMaxLiang[k][members - 1], members) << k;
  }
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  j.m_pSGT = canvas.get();
  ASSERT_EQ(j.Draw_JieGuoTu_GG(), 1);
  const float s = 5000 / g.Get_L_Y();
  float title = NAN;
  std::vector<float> curve;
  for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == "计算简图(梁号(跨度) 截面宽*截面高)")
      title = static_cast<DxfText*>(e)->m_fY;
  EXPECT_NEAR(title, -2 * s, 1);
  j.m_pSGT = nullptr;
}

// A vertical member's load pieces are drawn with 11 arrows each, or with 4 once any member of
// the frame carries more than three loads, counting its self-weight and every case: three
// earth-pressure pieces next to the self-weight already make four.
TEST(BuildingSlopeLattice, LoadArrowsThinOutOnceAMemberCarriesMoreThanThreeLoads) {
  CJPDTQ_GeGou g = Lattice(1, 1, 0);  // no overhangs: the two members of the vertical beam alone
  CJPDTQ_JiSuan_GG j;
  j.m_pJPDTQ = &g;
  j.m_nTYL = 0;
  ASSERT_EQ(j.Gen_FemData(), 1);
  std::vector<CJsLineGouJian*>& members = j.m_pFemData->m_cLineGJ;
  ASSERT_EQ(members.size(), 2u);
  auto lines = [&](int pieces, bool selfWeight) {
    for (CJsLineGouJian* m : members) {
      for (CJsLineLoad* q : m->m_cLoad) delete q;
      m->m_cLoad.clear();
    }
    CJsLineGouJian* m = members[0];  // the top member, 3.35 m along the face
    auto add = [&](int lc, int type, double p, double start, double len) {
      auto* q = new CJsLineLoad;
      q->m_nGongKuangHao = lc, q->m_nType = type;
      q->m_fP[1] = q->m_fP[2] = p, q->m_fP[3] = start, q->m_fP[4] = len;
      m->m_cLoad.push_back(q);
    };
    if (selfWeight) add(1, 2, -5, 0, 0);
    for (int k = 0; k < pieces; ++k) add(2, 5, 10, k, 1);
    std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
    canvas->New_MemDxf();
    canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    EXPECT_EQ(j.Draw_FenPei_HZ_GG(2, canvas.get(), 1000, 200, 0, 0), 1);
    int n = 0;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) n += e->m_nType == DXF_LINE;
    return n;
  };
  const int frame = lines(0, false);
  // Each piece: its load line and its arrows of three strokes each.
  EXPECT_EQ(lines(3, false) - frame, 3 * (1 + 11 * 3));
  EXPECT_EQ(lines(3, true) - frame, 3 * (1 + 4 * 3));
}

}  // namespace

namespace {

// ---------------------------------------------------------------- uniform surcharge behind the wall

// A trapezoidal gravity wall 5 m high, 1 m wide at the top, face 1:0.3, vertical back (base
// 2.5 m, W = 23 × 8.75 = 201.25 kN at 1.5714 m from the toe) behind level sand (γ 18, φ 35°,
// δ 17.5°) under a uniform surcharge q over the whole slope line.
CJPDTQ_ZhongLi SurchargedWall(float q, int search) {
  CJPDTQ_ZhongLi m = Rectangle(1, 5);
  m.m_fMianN = 0.3f;
  for (auto& t : m.m_TuCeng) t.m_fFai = 35, t.m_fFaiYouXiao = 35;
  for (auto& t : m.m_TuCeng_Up) t.m_fFai = 35;
  m.m_fTianTu_Fai = 35;
  m.m_fQiangBei_Delta = 17.5f;
  m.m_nTuYaLiMethod = JP_KULUN, m.m_bKuLunSouSuo = search;
  if (q > 0) {
    CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
    m.m_PoXian[0].m_nTuZhuNum = 1;
    t.m_nLeiXing = 2, t.m_fQ = q, t.m_fH0 = q / 18, t.m_fJuLi = 0, t.m_fB0 = 50;
  }
  return m;
}

TEST(BuildingSlopeSurcharge, ThrustActsAtTheCentroidOfTheSoilTriangleAndTheSurchargeRectangle) {
  // Coulomb Ka(35°, 17.5°) = 0.24612; E = Ka (½γH² + qH). The soil's triangle acts at H/3, the
  // surcharge's rectangle at H/2: with q 10, Zy = (225 × 5/3 + 50 × 2.5)/275 = 1.8182 m. The
  // trial wedges of the same wall are the independent check of the formula method.
  struct Case {
    int search;
    float q, Ea, Zy, K, e, toe;
  } cases[] = {
      {0, 0, 55.378f, 5.0f / 3, 4.0657f, 0.01157f, 89.581f},
      {0, 10, 67.684f, 1.81818f, 3.1281f, 0.12291f, 114.789f},
      {1, 0, 55.378f, 5.0f / 3, 4.0657f, 0.01157f, 89.581f},
      {1, 10, 67.684f, 1.81818f, 3.1281f, 0.12291f, 114.789f},
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = SurchargedWall(c.q, c.search);
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    CJPDTQ_ZhongLi copy = m;
    ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &copy));
    const std::string what = (c.search ? "wedges q " : "formula q ") + std::to_string(c.q);
    EXPECT_NEAR(j.m_fEa, c.Ea, 0.02) << what;
    EXPECT_NEAR(j.m_fZy, c.Zy, 1e-3) << what;
    // The diagram carries the thrust and puts it where Zy says.
    float d[100], R, z, p;
    for (int i = 0; i < j.m_nTYL; ++i) d[i] = -j.m_fTYL_Y[i];
    j.Get_TYL_Res(j.m_nTYL, d, j.m_fTYL_Shang, j.m_fTYL_Xia, 0, 5, R, z, p);
    EXPECT_NEAR(R, c.Ea, 0.05) << what;
    EXPECT_NEAR(5 - z, c.Zy, 2e-3) << what;
    copy = m;
    j.QingFu_YanSuan(&copy);
    EXPECT_NEAR(j.m_fQF_K[0], c.K, 1e-3) << what;
    copy = m;
    j.DiJi_YanSuan(&copy);
    EXPECT_NEAR(j.m_fJD_e[0], c.e, 1e-3) << what;
    EXPECT_NEAR(j.m_fJD_Toe[0], c.toe, 1e-2) << what;
  }
}

TEST(BuildingSlopeSurcharge, FormulaMethodDiagramStartsAtTheSurchargeOrdinate) {
  // Just below the top the formula method's diagram stands at q·Ka = 2.461 kPa, at the base at
  // (γH + q)·Ka = 24.612 kPa: the code's trapezoid.
  CJPDTQ_ZhongLi m = SurchargedWall(10, 0);
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  ASSERT_TRUE(j.Cal_TuYaLi(0, -1, &m));
  EXPECT_NEAR(j.Get_SigmaZ_TYL(-0.0001f), 2.4612f, 2e-3);
  EXPECT_NEAR(j.Get_SigmaZ_TYL(-4.9999f), 24.612f, 5e-3);
}

TEST(BuildingSlopeSurcharge, TrialWedgesRefuseAFillSlopeSteeperThanItsFriction) {
  // 35° against φ 30°: no wedge behind such ground is in equilibrium, whatever thrust the search
  // bound would give.
  struct Case {
    float dy;
    bool refused;
  } cases[] = {{35.0f, true}, {29.0f, false}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Rectangle();
    m.m_nTuYaLiMethod = JP_KULUN, m.m_bKuLunSouSuo = 1;
    m.m_PoXian[0].m_fDx = 20 * std::cos(c.dy * 3.1415927f / 180);
    m.m_PoXian[0].m_fDy = 20 * std::sin(c.dy * 3.1415927f / 180);
    CJPDTQ_JiSuan_ZL j;
    Prepare(j, m);
    ClearMessageLog();
    CJPDTQ_ZhongLi copy = m;
    j.Cal_TuYaLi(0, -1, &copy);
    EXPECT_EQ(j.m_GongShiFa.m_bOK == 0, c.refused) << c.dy;
    const std::string said = j.m_strError.GetString();
    if (c.refused) {
      EXPECT_NE(said.find("坡角β=35.000(度)"), std::string::npos) << said;
      EXPECT_NE(said.find("内摩擦角φ=30.000(度)"), std::string::npos) << said;
      bool told = false;
      for (const JsMessage& e : MessageLog()) told = told || std::string(e.text.GetString()) == said;
      EXPECT_TRUE(told);
    } else {
      EXPECT_GT(j.m_fEa, 0) << c.dy;
    }
  }
}

}  // namespace

namespace {

// The searched Coulomb pressure keeps the first plane of a two-plane solution for the result
// figure (the angle its book line reports); a solution on the back alone leaves none, so a row
// never draws a plane an earlier case found.
TEST(BuildingSlopeCoulombSearch, ASecondPlaneKeepsTheFirstPlaneFoundWithIt) {
  WorkRun r;
  CJPDTQ_ZhongLi m = Rectangle(2.5f, 4);
  m.m_nTuYaLiMethod = JP_KULUN, m.m_bKuLunSouSuo = 1;
  m.m_fBeiN1 = 0.7f, m.m_fQiangBei_Delta = 30;  // a back leaning well over the fill, rough
  m.SetFileName("wall");
  CJPDTQ_JiSuan_ZL j;
  Prepare(j, m);
  j.m_pRTF = &r.book;
  auto copy = m;
  ASSERT_EQ(j.Cal_TuYaLi(0, -1, &copy), 1);
  const std::string& text = r.book.text;
  ASSERT_EQ(j.m_bDiErPoLieMian, 1) << text;
  const size_t at = text.find("第1破裂角：", text.find("第2破裂角："));
  ASSERT_NE(at, std::string::npos);
  const float reported = std::strtof(text.c_str() + at + std::strlen("第1破裂角："), nullptr);
  EXPECT_GT(j.m_fDiYiPoLieJiao, 0.0f);
  EXPECT_NEAR(j.m_fDiYiPoLieJiao * 180 / 3.14159265f, reported, 0.001f);

  CJPDTQ_ZhongLi upright = Rectangle(2, 6);
  upright.m_nTuYaLiMethod = JP_KULUN, upright.m_bKuLunSouSuo = 1;
  auto second = upright;
  ASSERT_EQ(j.Cal_TuYaLi(0, -1, &second), 1);
  EXPECT_EQ(j.m_bDiErPoLieMian, 0);
  EXPECT_EQ(j.m_fDiYiPoLieJiao, 0.0f);
  // The formulas find the same wall's second plane with no first plane of their own: the one the
  // search left must not stay for their row.
  auto again = m;
  ASSERT_EQ(j.Cal_TuYaLi(0, -1, &again), 1);
  ASSERT_GT(j.m_fDiYiPoLieJiao, 0.0f);
  m.m_bKuLunSouSuo = 0;
  auto formula = m;
  ASSERT_EQ(j.Cal_TuYaLi(0, -1, &formula), 1);
  EXPECT_EQ(j.m_bDiErPoLieMian, 1);
  EXPECT_EQ(j.m_fDiYiPoLieJiao, 0.0f);
}



}  // namespace
