// The layered landslide of the pile-anchor analysis: column weights through
// the layers and the strip breaks at layer tops.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/rtf.h"

#include "pilex/capdesign.h"
#include "pilex/zm_huapo.h"
#include "pilex/zm_jisuan_huapo.h"

namespace {

CFShoot Layer(float g, float gs, float top) {
  CFShoot l;
  l.x = g, l.y = gs, l.z = 1, l.C = top;
  return l;
}

TEST(ZmLandslideModel, ColumnsAreWeighedLayerByLayer) {
  CZM_HuaPo m;
  EXPECT_FLOAT_EQ(m.Get_ZiZhong(5, 0, 2, 0), 0);  // no layers, no weight
  m.m_TuCeng.Add(Layer(18, 20, 3));
  m.m_TuCeng.Add(Layer(19, 22, 1000));
  struct Case {
    float h, hw, y0, w, w1;
  } cases[] = {
      {5, 2, 0, 20 * 2 + 18 * 1 + 19 * 2, 40},  // wet and dry in the lower layer, dry above
      {2, 1, 0, 20 * 1 + 18 * 1, 20},           // wholly inside the lowest layer
      {2, 5, 4, 22 * 2, 44},                    // standing above the lower layer, water over the ground
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(m.Get_ZiZhong(c.h, 0, c.hw, c.y0), c.w, 1e-4) << c.h << "," << c.hw << "," << c.y0;
    EXPECT_NEAR(m.Get_ZiZhong1(c.h, 0, c.hw, c.y0), c.w1, 1e-4) << c.h << "," << c.hw << "," << c.y0;
  }
  // One layer gives the single-unit-weight form of the thrust item.
  CZM_HuaPo one;
  one.m_fHuaTiGama = 18, one.m_fHuaTiGamaSat = 21;
  one.m_TuCeng.Add(Layer(18, 21, 1000));
  EXPECT_NEAR(one.Get_ZiZhong(4, 0, 1.5f, -2), one.Get_ZiZhong(4, 0, 1.5f), 1e-4);
  EXPECT_NEAR(one.Get_ZiZhong1(4, 0, 1.5f, -2), one.Get_ZiZhong1(4, 0, 1.5f), 1e-4);
}

TEST(ZmLandslideModel, BlocksUseTheLayeredWeightsAndBreakAtLayerTops) {
  CZM_HuaPo m;
  m.m_nHuaMianNum = 1, m.m_fHuaMianY0 = 0;
  m.m_HuaMian[0].m_fDx = 200, m.m_HuaMian[0].m_fDy = 20;  // reaches beyond x = 100
  m.m_nPoMianNum = 1, m.m_fPoMianY0 = 10;
  m.m_PoMian[0].m_fDx = 200, m.m_PoMian[0].m_fDy = 20;
  m.m_nShuiMianNum = 1, m.m_fShuiMianY0 = -50;
  m.m_ShuiMian[0].m_fDx = 200, m.m_ShuiMian[0].m_fDy = 0;
  m.m_TuCeng.Add(Layer(18, 20, 15));
  m.m_TuCeng.Add(Layer(24, 26, 1000));
  CArray<float, float> xs;
  m.Form_XList(140, 160, xs);
  bool at150 = false;
  for (int i = 0; i < xs.GetSize(); ++i) at150 = at150 || std::fabs(xs[i] - 150) < 1e-3;
  EXPECT_TRUE(at150);  // the slip surface crosses the layer top at x = 150

  float o[12];
  m.Get_A_A1_W_W1_fL_fD_fS_Up(140, 160, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11]);
  // A 10 m column on a slip point below 15 m: 18 up to 15, 24 above; the
  // exact integral over the 20 m block is 200 m2 of soil.
  EXPECT_NEAR(o[0], 200, 1e-2);
  // Left half (x 140..150): the slip point rises 14..15, the layer top is 15:
  // soil below 15 is a triangle of 10·1/2 = 5 m2, the rest (100 − 5) is upper.
  // Right half (150..160): the slip point is above 15, all 100 m2 upper.
  EXPECT_NEAR(o[2], 18 * 5 + 24 * 95 + 24 * 100, 1.0);
  for (float& v : o) v = 1;
  m.Get_A_A1_W_W1_fL_fD_fS_Up(150, 150, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11]);
  for (float v : o) EXPECT_FLOAT_EQ(v, 0);

  CZM_HuaPo copy(m);
  EXPECT_EQ(copy.m_TuCeng.GetSize(), 2);
  EXPECT_FLOAT_EQ(copy.m_TuCeng[1].x, 24);
}

}  // namespace

namespace {

// The landslide of a seismic case: elevations from the pile top, the layers as columns with
// their saturated weight γ' + 10 and the uppermost 1000 m thick, and the railway combined
// coefficient (the set's first soil-kind value) as the comprehensive coefficient.
TEST(ZmLandslideModel, BuiltFromTheItemForASeismicCase) {
  CCapdesignData d;
  d.m_Zhuang.m_fL1 = 8, d.m_Zhuang.m_fL2 = 2;
  d.m_fShuiXianY0 = 5, d.m_fHuaXianY0 = 2, d.m_nDiQu = 3, d.m_nLieDu = 2;
  d.m_nTuCengNum = 2;
  d.m_TuCeng[0].m_fHou = 4, d.m_TuCeng[0].m_fGama = 19, d.m_TuCeng[0].m_fGamaF = 9;
  d.m_TuCeng[1].m_fHou = 6, d.m_TuCeng[1].m_fGama = 18, d.m_TuCeng[1].m_fGamaF = 8;
  d.m_DiZhen.m_fCz = 0.4f, d.m_DiZhen.m_fCz_TL[0] = 0.3f, d.m_DiZhen.m_fZhongYao = 1.3f;
  CZM_JiSuan_HuaPo c;
  c.m_pData = &d;
  CZM_HuaPo h;
  ASSERT_EQ(c.Get_HuaPo(&h, 1), 1);
  EXPECT_FLOAT_EQ(h.m_fShuiMianY0, -3);
  EXPECT_FLOAT_EQ(h.m_fHuaMianY0, -6);
  ASSERT_EQ(h.m_TuCeng.GetSize(), 2);
  EXPECT_FLOAT_EQ(h.m_TuCeng[0].y, 19);
  EXPECT_FLOAT_EQ(h.m_TuCeng[0].C, 4 - 10.0f);
  EXPECT_FLOAT_EQ(h.m_TuCeng[1].z, 1000);
  EXPECT_FLOAT_EQ(h.m_TuCeng[1].C, 1004 - 10.0f);
  EXPECT_EQ(h.m_nLieDu, 2);
  EXPECT_FLOAT_EQ(h.m_fZongHeXiShu, 0.3f);
  EXPECT_FLOAT_EQ(h.m_fZhongYaoXiShu, 1.3f);
  CZM_HuaPo q;
  ASSERT_EQ(c.Get_HuaPo(&q, 0), 1);
  EXPECT_EQ(q.m_nLieDu, 0);
}

}  // namespace

namespace {

struct HuaPoBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};

// A slip surface of great cohesion holds the slide: the thrust on the wall comes out negative
// and is taken as 0, its components shown as 0 too, as the pile's are.
TEST(ZmLandslideThrust, ANegativeThrustOnTheWallIsTakenAsZeroWithItsComponents) {
  CCapdesignData d;
  d.m_HuaPoData.m_nMuBiao = 0;
  for (int i = 0; i < d.m_nHuaXianNum; ++i) d.m_HuaXian[i].m_fNianJuLi = 500;
  CZM_JiSuan_HuaPo c;
  c.m_pData = &d;
  HuaPoBook book;
  ASSERT_EQ(c.Cal_HuPoTuiLi_Qiang(&book, 0), 1);
  EXPECT_FLOAT_EQ(c.m_ResQiangHou.fEx, 0);
  const size_t neg = book.text.find("剩余下滑力出现负值，取值:");
  ASSERT_NE(neg, std::string::npos) << book.text;
  EXPECT_NE(book.text.find("    剩余下滑力水平分力 = 0.000(kN)  \t剩余下滑力竖直分力 = 0.000(kN)\n", neg), std::string::npos)
      << book.text;
}

}  // namespace

namespace {

// The curve of the boundary thrusts: the top grid line at ⌈Tmax⌉ lies a third of the slip
// surface's depth up (in drawing units of 1000 a metre), eleven value and eleven distance grid
// lines, a label of height 10 at every point but the far end, unit labels of height 100 and the
// title of height 200 in colour 2; without any thrust the grid runs to 2.
TEST(ZmLandslideThrust, TheBoundaryThrustCurveCarriesItsGridAndValues) {
  for (const float scale : {1.0f, 0.0f}) {
    CCapdesignData d;
    CZM_JiSuan_HuaPo c;
    c.m_pData = &d;
    CZM_HuaPo h;
    ASSERT_EQ(c.Get_HuaPo(&h, 0), 1);
    float x[pilex::kHuaPoMaxSegments + 3], y[pilex::kHuaPoMaxSegments + 3];
    const int n = h.Get_ZuoBiao(x, y, 0);
    ASSERT_GE(n, 3);
    for (int i = 0; i < n; ++i) h.m_fShengYuXiaHuaLi[i] = scale * 40.4f * i;
    std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
    canvas->New_MemDxf();
    ASSERT_EQ(c.Draw_LeftE_QuXian(&h, canvas.get()), 1);
    const float top = scale > 0 ? std::ceil(40.4f * (n - 1)) : 2.0f, H = std::fabs(y[n - 1]) * 1000 / 3;
    int across = 0, down = 0, labels = 0, units = 0, title = 0, topLabel = 0;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(e);
        across += std::fabs(l->m_fY1 - l->m_fY2) < 0.01f && std::fabs(std::fabs(l->m_fX1 - l->m_fX2) - std::fabs(x[n - 1] - x[0]) * 1000) < 1;
        down += std::fabs(l->m_fX1 - l->m_fX2) < 0.01f && std::fabs(std::fabs(l->m_fY1 - l->m_fY2) - 2 * H) < 1;
        continue;
      }
      if (e->m_nType != DXF_TEXT) continue;
      const auto* t = static_cast<const DxfText*>(e);
      const std::string s = t->m_strText.GetString();
      labels += s[0] == '(' && std::fabs(t->m_fHeight - 10) < 1e-3f;
      units += (s == "单位(kN)" || s == "单位(m)") && std::fabs(t->m_fHeight - 100) < 1e-3f;
      title += s == "剩余下滑力曲线" && std::fabs(t->m_fHeight - 200) < 1e-3f && t->m_nColor == 2;
      topLabel += s == std::to_string(static_cast<int>(top)) && std::fabs(t->m_fY - H) < 1;
    }
    EXPECT_EQ(across, 11) << scale;
    EXPECT_EQ(down, 11) << scale;
    EXPECT_EQ(labels, n - 1) << scale;
    EXPECT_EQ(units, 2) << scale;
    EXPECT_EQ(title, 1) << scale;
    EXPECT_EQ(topLabel, 1) << scale;
  }
}

}  // namespace
