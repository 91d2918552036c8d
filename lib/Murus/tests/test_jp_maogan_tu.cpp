// Result diagrams of the anchored-wall calculation: stage columns, value ranges,
// captions, the seismic force and the envelopes, drawn from the engine of the
// stages in work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "murus/jp_maogan_tu.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_paizhuang.h"

namespace {

bool HasText(const DXF& d, const char* text, float* x = nullptr) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString(text)) {
      if (x) *x = static_cast<DxfText*>(e)->m_fX;
      return true;
    }
  return false;
}

// A frame stage of n nodes a metre apart under pressure p.
CJP_LiZhuLiang Stage(int n, double p) {
  CJP_LiZhuLiang s;
  for (int i = 0; i < n; ++i) {
    s.z.push_back(1.0 * i);
    for (auto* v : {&s.pa, &s.paXia, &s.pp, &s.ppXia}) v->push_back(p);
    s.mShang.push_back(10.0 * i), s.mXia.push_back(12.0 * i), s.vShang.push_back(5), s.vXia.push_back(-5);
    s.u.push_back(0.001), s.soil.push_back(20);
  }
  return s;
}

TEST(AnchoredWallResults, RangesAreSymmetricAndPressureRangesAtLeastOne) {
  float lo, hi;
  const std::vector<float> zero(4, 0.0f), mixed{-3, 5, 2};
  JP_CurveRange({&zero}, true, lo, hi);
  EXPECT_FLOAT_EQ(lo, -1.2f);
  EXPECT_FLOAT_EQ(hi, 1.2f);
  JP_CurveRange({&zero}, false, lo, hi);
  EXPECT_FLOAT_EQ(lo, 0);
  EXPECT_FLOAT_EQ(hi, 0);
  JP_CurveRange({&mixed}, false, lo, hi);
  EXPECT_FLOAT_EQ(lo, -6);
  EXPECT_FLOAT_EQ(hi, 6);
}

TEST(AnchoredWallResults, StagesStandInTheirColumnsAndTheEnvelopeAfterTheLast) {
  CJPDTQ_PaiZhuang w;
  w.m_LiZhu.m_nMethod = 4;  // elastic support: 22000 per stage column, soil reaction drawn
  w.m_nGongKuangNum = 5;
  CBase_SGT c;
  CJPDTQ_JiSuan_PZ tu;
  tu.m_pLiZhuFem = new CJP_LiZhuJiSuan_TX;  // the frame model of the stages in work
  for (int k = 0; k < 5; ++k) tu.m_pLiZhuFem->m_Stage[k] = Stage(6, 0);
  EXPECT_EQ(tu.Draw_NeiLi(&w, 0, 0, "x"), 0);  // no canvas
  tu.m_pSGT = &c;
  ASSERT_EQ(tu.Draw_TuYaLi_Tu(&w, 0, 2, ""), 1);
  ASSERT_EQ(tu.Draw_NeiLi(&w, 0, 2, "第2阶段开挖"), 1);
  EXPECT_EQ(c.m_nCurColor, 7);  // the pressure diagram leaves its colour for the stage
  float x = 0;
  ASSERT_TRUE(HasText(c, "第2阶段开挖", &x));
  EXPECT_NEAR(x, 22000 + 15000 - 8000, 1);  // stage 2 shares the column of stage 3
  EXPECT_TRUE(HasText(c, "土反力(kPa)"));
  EXPECT_EQ(tu.Draw_TuYaLi_Tu(&w, 0, 9, ""), 0);  // no such stage

  tu.m_BaoLuo.resize(1);  // no envelope entries: the caption all the same
  ASSERT_EQ(tu.Draw_NeiLi_BaoLuo(&w, 0, ""), 1);
  ASSERT_TRUE(HasText(c, "包络结果", &x));
  EXPECT_NEAR(x, (5 / 2 + 1) * 22000 + 1000 + 5000 - 1600, 1);

  // Static methods: 11000 per column and no displacement diagram, read from the fixed-point engine.
  w.m_LiZhu.m_nMethod = 1;
  EXPECT_EQ(tu.Draw_NeiLi(&w, 0, 3, "静力"), 0);  // that engine is not in work
  tu.m_pLiZhuJD = new CJP_LiZhuJiSuan_JD;
  tu.m_pLiZhuJD->m_nGK_Num[3] = 6;
  for (int i = 0; i < 6; ++i) tu.m_pLiZhuJD->m_fGK_Z[3][i] = 1.0f * i, tu.m_pLiZhuJD->m_fGK_M_Shang_BZ[3][i] = 10.0f * i;
  CBase_SGT s;
  tu.m_pSGT = &s;
  ASSERT_EQ(tu.Draw_NeiLi(&w, 0, 3, "静力"), 1);
  ASSERT_TRUE(HasText(s, "静力", &x));
  EXPECT_NEAR(x, 11000 + 5000 - 2800, 1);
  EXPECT_FALSE(HasText(s, "位移(mm)"));
}

TEST(AnchoredWallResults, TheSeismicForceNeedsTheActionAndKeepsARange) {
  CJPDTQ_PaiZhuang w;
  w.m_bKaoLvGongKuang = 0;
  CBase_SGT c;
  CJPDTQ_JiSuan_PZ tu;
  EXPECT_EQ(tu.Draw_DiZhenLi_Tu(&c, &w, 0, 0, 0), 0);  // no seismic action
  tu.m_bZH_DiZhen = 1;
  w.m_nLieDu = 0;
  EXPECT_EQ(tu.Draw_DiZhenLi_Tu(&c, &w, 0, 0, 0), 0);
  w.m_nLieDu = 2;
  ASSERT_EQ(tu.Draw_DiZhenLi_Tu(&c, &w, 0, 12000, 0), 1);
  EXPECT_TRUE(HasText(c, "立柱水平地震力(kPa)"));
  EXPECT_EQ(tu.Draw_DiZhenLi_Tu(nullptr, &w, 0, 0, 0), 0);
}

}  // namespace
