// Walls on a replaced fill: the base's load spread through the fill to the soil
// below, the fill's own friction under the key and the inclined base, and the
// verdicts in the book and its closing part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "mfc/encoding.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
template <class W>
W OnFill(float fa) {
  W w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1, w.m_nZuHeNum = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_nJiChuLeiXing = 3, w.m_fChengZaiLi = fa;
  w.m_JcHuanTianTu.m_fH = 1, w.m_JcHuanTianTu.m_fKuoSanJiao = 30, w.m_JcHuanTianTu.m_fGama = 19;
  w.m_JcHuanTianTu.m_fChengZaiLi = 2000;
  return w;
}
}  // namespace

TEST(ReplacedFill, LoadSpreadsThroughTheFillToTheSoilBelow) {
  // B' = B0 + tanθ·hf + tanθ·d1 with d1 = hf plus the drop of the base from toe to heel;
  // p = N/B' + max(d1, hf)·γf.
  struct {
    float N, B0, drop, p;
  } cases[] = {{300, 3, 0, 300 / 4.1547f + 19}, {300, 3, 0.3f, 300 / (3 + 0.57735f * 2.3f) + 1.3f * 19}};
  CDTQ_HengZhong m = OnFill<CDTQ_HengZhong>(150);
  CDTQ_JiSuan_HengZhong j;
  j.m_fTiGao_PingJun = 1.2f;
  for (const auto& c : cases) {
    float p = 0, pa = 0;
    const int ok = Murus_HuanTianTu_YanSuan(j, &m, nullptr, c.N, 0, 0, c.B0, -c.drop, p, pa);
    EXPECT_NEAR(p, c.p, 1e-2) << c.drop;
    EXPECT_FLOAT_EQ(pa, 150 * 1.2f);
    EXPECT_EQ(ok, p <= pa);
  }
}

TEST(ReplacedFill, ShelfWallsCheckTheSoilUnderTheFill) {
  wall_test::WorkFolder work;
  for (const float fa : {500.0f, 60.0f}) {
    for (int type = 0; type < 2; ++type) {
      int r = 0, all = 0;
      float p = 0;
      std::string text;
      if (type == 0) {
        CDTQ_JiSuan_HengZhong j;
        text = wall_test::CalculateBook(work, j, OnFill<CDTQ_HengZhong>(fa), r), all = j.m_bAllOK,
        p = j.m_fYingLi_HuanTian[0];
      } else {
        CDTQ_JiSuan_XieHeBan j;
        text = wall_test::CalculateBook(work, j, OnFill<CDTQ_XieHeBan>(fa), r);
        all = j.m_bWenDingOK, p = j.m_fYingLi_HuanTian[0];
      }
      ASSERT_EQ(r, 1) << type;
      EXPECT_NE(text.find("    基础类型为换填土式，验算墙底偏心距及压应力"), std::string::npos) << type;
      EXPECT_NE(text.find("    基础为换填土基础，不作强度验算"), std::string::npos) << type;
      EXPECT_GT(p, 0.0f) << type;
      // The soil under the fill bears p only when its allowable reaches it.
      const bool ok = p <= fa;
      EXPECT_EQ(ok, fa > 100) << type << " p " << p;
      EXPECT_NE(text.find(ok ? "换填土基础下地基承载力验算满足" : "换填土基础下地基承载力验算不满足"), std::string::npos) << type;
      if (!ok) {
        EXPECT_EQ(all, 0) << type;
      }
      const size_t closing = text.find("    各组合最不利结果");
      ASSERT_NE(closing, std::string::npos);
      EXPECT_NE(text.find("换填土基础下地基承载力验算最不利为：组合1", closing), std::string::npos) << type;
    }
  }
}

// The base part of the closing summary on a replaced fill: the shelf walls add the soil under the
// fill; the semi-gravity and counterfort walls, whose toe and heel plates are their foundation,
// name the base's own bearing only.
TEST(ReplacedFill, TheClosingBasePartNamesTheSoilUnderTheFillOnShelfWallsOnly) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi bz = OnFill<CDTQ_BanZhongLi>(60);
  CDTQ_FuBi fb = OnFill<CDTQ_FuBi>(60);
  CDTQ_XieHeBan xh = OnFill<CDTQ_XieHeBan>(60);
  CDTQ_JiSuan_BanZhongLi jb;
  CDTQ_JiSuan_FuBi jf;
  CDTQ_JiSuan_XieHeBan jx;
  jb.m_pBanZhongLi = &bz, jf.m_pFuBi = &fb, jx.m_pDTQ = &xh;
  // The three walls each carry the closing part's base writer as their own: the same rows, each wall's call.
  auto check = [&](const char* what, auto& j, const std::function<int(FILE*)>& write, bool fill) {
    SCOPED_TRACE(what);
    j.m_nGK = 1, j.m_strGK[0] = "甲";
    j.m_fB_JiDi = 4, j.m_fPianXinJu[0] = 0.1f, j.m_fE_XiShu[0] = 0.25f;
    j.m_fYingLi_QiangZhi[0] = j.m_fYingLi_QiangZhong[0] = j.m_fYingLi_PingJun[0] = 50;
    j.m_fRongXu_QiangZhi[0] = j.m_fRongXu_QiangZhong[0] = j.m_fRongXu_PingJun[0] = 2000;
    j.m_fYingLi_HuanTian[0] = 90;
    // The counterfort keeps no allowance of a soil under a fill: its plates are its foundation.
    if constexpr (requires { j.m_fRongXu_HuanTian[0]; }) j.m_fRongXu_HuanTian[0] = 60;
    const std::string path = work.File("closing.txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(write(f), 1);
    std::fclose(f);
    const std::string text = enc::GbkToUtf8(wall_test::ReadBytes(path));
    EXPECT_NE(text.find("地基平均承载力验算最不利为：组合1(甲)"), std::string::npos) << text;
    EXPECT_EQ(text.find("换填土基础下地基承载力验算最不利为：组合1(甲)") != std::string::npos, fill) << text;
    EXPECT_EQ(text.find("扩散后压应力=90.000 > 60.000(kPa)") != std::string::npos, fill);
  };
  check("semi-gravity", jb, [&](FILE* f) { return jb.Out_Result_Worst_DiJi(f); }, false);
  check("counterfort", jf, [&](FILE* f) { return jf.Out_Result_Worst_DiJi(f); }, false);
  check("relief shelf", jx, [&](FILE* f) { return jx.Out_Result_Worst_DiJi(f); }, true);
}
