// The thrust figures every wall draws in the first row of a case drawing, read back from the
// file in the order a reader of it meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "murus/jisuan_zhongli.h"
#include "murus/walls.h"
#include "suite/dxf_texts.h"
#include "wall_test_util.h"

namespace {
// A gravity wall 4 m high on level dry fill γ 18, φ 30° under Coulomb; a back leaning over
// the fill at 0.7 lets the wedge slide on a second plane in the soil.
CDTQ_ZhongLi Wall(float backSlope, float top, float delta) {
  CDTQ_ZhongLi w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 0;
  w.m_fH = 4, w.m_fB_Ding = top, w.m_fMianPo = 0.3f, w.m_fBeiPo = backSlope, w.m_fJiDiPoLv = 0, w.m_bTaiJie = 0;
  w.m_fB3 = w.m_fH3 = 0;
  w.m_fTianTu_Fai = 30, w.m_fQiangBei_Delta = delta, w.m_fTianTu_Gama = 18, w.m_fTianTu_C = 0;
  w.m_fQiTi_Gama = 22, w.m_fJiDiMoCa = 0.5f, w.m_fChengZaiLi = 500, w.m_fQiTiMoCa = 0.4f;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 40, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}
}  // namespace

// Under Coulomb the trial curve of the plane that governs leads, then the pressure on the back,
// the wedge labelled with its thrust and the force polygon, whichever plane governs.
TEST(ThrustFigures, TheTrialCurveLeadsThePressureTheWedgeAndThePolygon) {
  struct Case {
    float backSlope, top, delta;
    int second;
    const char* curve;
  } cases[] = {{0, 2, 0, 0, "第一破裂角(度)"}, {0.7f, 0.01f, 30, 1, "第二破裂角(度)"}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Wall(c.backSlope, c.top, c.delta);
    w.SetFileName("wall");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    ASSERT_EQ(j.m_bDiErPoLieMian, c.second);
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(work.File("wall_ZL_TYL1.DXF"));
    ASSERT_TRUE(d.read) << c.second;
    const std::string ea = CStringFormat("%.3f", c.second ? j.m_TuYaLi2.m_fEa2 : j.m_TuYaLi.m_fEa1).GetString();
    size_t at = 0;
    for (const std::string& want : {std::string(c.curve), std::string("分布土压力(kPa)"), ea, std::string("Ex=")}) {
      // The force polygon's component labels start with "Ex=".
      auto it = std::find_if(d.texts.begin() + static_cast<long>(at), d.texts.end(), [&](const DxfText& t) {
        const std::string s = t.m_strText.GetString();
        return want == "Ex=" ? s.rfind(want, 0) == 0 : s == want;
      });
      EXPECT_TRUE(it != d.texts.end()) << c.second << " " << want << " not after what precedes it";
      if (it == d.texts.end()) break;
      at = static_cast<size_t>(it - d.texts.begin()) + 1;
    }
  }
}
