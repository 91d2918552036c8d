// Result diagrams of the anchored-wall calculation: stage columns, value ranges,
// captions, the seismic force and the envelopes, drawn from the engine of the
// stages in work.
#include <gtest/gtest.h>

#include <cmath>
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

// Stage k of a frame model: n nodes a metre apart under pressure p.
void Stage(CJP_LiZhuJiSuan_TX& t, int k, int n, double p) {
  t.m_nGK_Num[k] = n;
  for (double** a : {t.m_pGK_Y, t.m_pGK_ZD_Shang, t.m_pGK_ZD_Xia, t.m_pGK_BD_Shang, t.m_pGK_BD_Xia, t.m_pGK_M_Shang_BZ,
                     t.m_pGK_M_Xia_BZ, t.m_pGK_V_Shang_BZ, t.m_pGK_V_Xia_BZ, t.m_pGK_WeiYi_Shang, t.m_pGK_WeiYi_Xia,
                     t.m_pGK_TuFanLi})
    a[k] = new double[static_cast<size_t>(n)]();
  for (int i = 0; i < n; ++i) {
    t.m_pGK_Y[k][i] = -1.0 * i;
    for (double** a : {t.m_pGK_ZD_Shang, t.m_pGK_ZD_Xia, t.m_pGK_BD_Shang, t.m_pGK_BD_Xia}) a[k][i] = p;
    t.m_pGK_M_Shang_BZ[k][i] = 10.0 * i, t.m_pGK_M_Xia_BZ[k][i] = 12.0 * i;
    t.m_pGK_V_Shang_BZ[k][i] = 5, t.m_pGK_V_Xia_BZ[k][i] = -5;
    t.m_pGK_WeiYi_Shang[k][i] = t.m_pGK_WeiYi_Xia[k][i] = 0.001, t.m_pGK_TuFanLi[k][i] = 20;
  }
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
  for (int k = 0; k < 5; ++k) Stage(*tu.m_pLiZhuFem, k, 6, 0);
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
  // The calculation frees the fixed-point engine at the end of its own step, not the destructor.
  delete tu.m_pLiZhuJD;
  tu.m_pLiZhuJD = nullptr;
}

// The frame model keeps a node's values from the element above and from the element below; the
// column's top has no element above it and its foot none below, and the displacement diagram
// shows there the one side that exists: a column moved 19 mm throughout draws two straight lines.
TEST(AnchoredWallResults, TheDisplacementAtTheColumnsEndsIsTheSideItsElementGives) {
  CJPDTQ_PaiZhuang w;
  w.m_LiZhu.m_nMethod = 2;
  w.m_nGongKuangNum = 1;
  CBase_SGT c;
  CJPDTQ_JiSuan_PZ tu;
  tu.m_pSGT = &c;
  tu.m_pLiZhuFem = new CJP_LiZhuJiSuan_TX;
  CJP_LiZhuJiSuan_TX& t = *tu.m_pLiZhuFem;
  Stage(t, 0, 6, 0);
  for (int i = 0; i < 6; ++i) {
    t.m_pGK_V_Shang_BZ[0][i] = i, t.m_pGK_V_Xia_BZ[0][i] = -2.0 * i;
    t.m_pGK_WeiYi_Shang[0][i] = t.m_pGK_WeiYi_Xia[0][i] = -0.019;
  }
  t.m_pGK_WeiYi_Shang[0][0] = 0, t.m_pGK_WeiYi_Xia[0][5] = 0;
  ASSERT_EQ(tu.Draw_NeiLi(&w, 0, 0, "x"), 1);
  ASSERT_TRUE(HasText(c, "位移(mm)"));
  int straight = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    const auto& v = static_cast<DxfPolyline*>(e)->m_aVertex;
    if (v.size() != 6) continue;
    bool same = true;
    for (const DxfVertex& p : v) same = same && std::fabs(p.x - v[0].x) < 1e-3f;
    straight += same;
  }
  EXPECT_EQ(straight, 2);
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
