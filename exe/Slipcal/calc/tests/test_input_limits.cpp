// What a slope item's structure can have: each value no slope can have is
// refused naming its field and its bound, a value at the edge of what soil
// can have is kept, a given circle must cut the ground, and an anchor design
// must lengthen its anchors.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "calc_fixture.h"

using namespace slipcal;
using slipcal_calc_test::Homogeneous;

namespace {

struct LimitCase {
  const char* name;
  std::function<void(CSlipcalData_DengHou&)> mend;
  const char* said;  // a piece of the refusal; empty: accepted
};

// A 20 m by 10 m face from the toe at the origin: the centre (5, 20) is
// 35 / sqrt(5) = 15.652 m from the face, nearer than the crest (18.0) or the
// ground before the toe (20.6).
void GivenCircle(CSlipcalData_DengHou& d, float r) {
  d.m_nMuBiao = 0;
  d.m_nHuaMian = 0;
  d.m_nYuanHuMuBiao = 2;
  d.m_fYuanXinX = 5;
  d.m_fYuanXinY = 20;
  d.m_fBanJing = r;
}

// Anchors designed to the target factor, lengthened by the step given.
void AnchorDesign(CSlipcalData_DengHou& d, float step) {
  d.m_nMuBiao = 2;
  d.m_fMaoGuBuChang = step;
}

const LimitCase kCases[] = {
    {"the example as it is", [](CSlipcalData_DengHou&) {}, ""},
    {"unit weight 0", [](CSlipcalData_DengHou& d) { d.m_XiaCeng[0].m_fZhongDu = 0; }, "下部第1层土的重度(kN/m3)"},
    {"negative unit weight above", [](CSlipcalData_DengHou& d) { d.m_ShangCeng[0].m_fZhongDu = -19; }, "上部第1层土的重度"},
    {"saturated weight 0 with water",
     [](CSlipcalData_DengHou& d) {
       d.m_bKaoLvShui = 1;
       d.m_XiaCeng[0].m_fBaoHeZhongDu = 0;
     },
     "下部第1层土的饱和重度"},
    {"saturated weight 0 without water", [](CSlipcalData_DengHou& d) { d.m_XiaCeng[0].m_fBaoHeZhongDu = 0; }, ""},
    {"layer without thickness", [](CSlipcalData_DengHou& d) { d.m_ShangCeng[0].m_fHouDu = 0; }, "上部第1层土的层厚度(m)"},
    {"friction angle of 90", [](CSlipcalData_DengHou& d) { d.m_XiaCeng[0].m_fFai = 90; }, "下部第1层土的内摩擦角(度)"},
    {"friction angle of 0 (clay)", [](CSlipcalData_DengHou& d) { d.m_XiaCeng[0].m_fFai = 0; }, ""},
    {"negative cohesion", [](CSlipcalData_DengHou& d) { d.m_XiaCeng[0].m_fC = -10; }, "下部第1层土的粘聚力(kPa)"},
    {"slices without width", [](CSlipcalData_DengHou& d) { d.m_fTuTiaoKuan = 0; }, "土条宽度(m)"},
    {"a face running back", [](CSlipcalData_DengHou& d) { d.m_PoXian[0].m_fDx = -2; }, "第1段坡面线的水平投影(m)"},
    {"given circle short of the face", [](CSlipcalData_DengHou& d) { GivenCircle(d, 15.0f); }, "半径(m)"},
    {"given circle cutting the face", [](CSlipcalData_DengHou& d) { GivenCircle(d, 16.0f); }, ""},
    {"circle short of the face, searched", [](CSlipcalData_DengHou& d) {
       GivenCircle(d, 15.0f);
       d.m_nYuanHuMuBiao = 0;
     }, ""},
    {"anchor design without a step", [](CSlipcalData_DengHou& d) { AnchorDesign(d, 0.0f); }, "锚固增加步长(m)"},
    {"anchor design shortening its anchors", [](CSlipcalData_DengHou& d) { AnchorDesign(d, -0.5f); }, "锚固增加步长(m)"},
    {"anchor design by a step finer than a cell takes", [](CSlipcalData_DengHou& d) { AnchorDesign(d, 0.005f); }, ""},
    {"no step for a factor without design", [](CSlipcalData_DengHou& d) { d.m_fMaoGuBuChang = 0; }, ""},
};

class SlopeLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SlopeLimits, RefusesWhatNoSlopeCanHaveNamingTheField) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  GetParam().mend(d);
  const std::string why = FirstImpossibleInput(SlipcalLimits(d)).GetString();
  if (!*GetParam().said) {
    EXPECT_EQ(why, "");
    return;
  }
  EXPECT_NE(why.find(GetParam().said), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(Cases, SlopeLimits, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

// The radius's bound is the face's distance, told by name.
TEST(SlopeLimits, AGivenCircleIsToldTheDistanceItMustReach) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  GivenCircle(d, 15.0f);
  const std::string why = FirstImpossibleInput(SlipcalLimits(d)).GetString();
  EXPECT_NE(why.find("圆心到坡面线的最短距离"), std::string::npos) << why;
  EXPECT_NE(why.find("15.65"), std::string::npos) << why;
}

// Every region of a complex slope and every line of an inclined one has its own rows.
TEST(SlopeLimits, RegionsAndInclinedLayersAreChecked) {
  CSlipcalData_FuZa complex;
  EXPECT_EQ(std::string(FirstImpossibleInput(SlipcalLimits(complex)).GetString()), "");
  complex.m_TuCeng[1].m_fZhongDu = 0;
  std::string why = FirstImpossibleInput(SlipcalLimits(complex)).GetString();
  EXPECT_NE(why.find("第2区域土的重度"), std::string::npos) << why;

  CSlipcalData_QingXie inclined;
  EXPECT_EQ(std::string(FirstImpossibleInput(SlipcalLimits(inclined)).GetString()), "");
  inclined.m_XiaQingXie[0].m_fZhongDu = 0;
  why = FirstImpossibleInput(SlipcalLimits(inclined)).GetString();
  EXPECT_NE(why.find("下部第1层土的重度"), std::string::npos) << why;
}

}  // namespace
