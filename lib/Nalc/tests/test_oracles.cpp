// Reference values of the soil-nail wall, each worked out by hand from the
// mechanics or the code formula named beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "nalc/classic.h"

using namespace nalc;

namespace {
struct Oracle {
  const char* name;
  std::function<double()> value;
  double expected, tolerance;
};

CTDQData OneNailAtFiveMetres(int method) {
  // vertical face, γ 18, φ 30, c 0; nails at 3.5, 5.0, 6.5, 8.0 m depth, sh = sv = 1.5 around the second
  CTDQData w;
  w.m_nMethod = method;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nLoadNum = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fGama = t.m_fGamaSat = 18, t.m_fFai = 30, t.m_fC = 0;
  w.m_nNailerNum = 4;
  const float sv[4] = {3.5f, 1.5f, 1.5f, 1.5f};
  for (int i = 0; i < 4; ++i) {
    w.m_Nailer[i].m_fSpaceV = sv[i];
    w.m_Nailer[i].m_fSpaceH = 1.5f;
    w.m_Nailer[i].m_fAngle = 15;
  }
  w.UpdateInvariants();
  return w;
}

CTDQData Wall80(int method) {
  CTDQData w;
  w.m_nMethod = method;
  w.m_TuCengData.m_TuCeng[0].m_fFai = 15;
  w.UpdateInvariants();
  return w;
}

CTDQData LevelNail() {
  // one horizontal nail, D 100 mm, bond 60 kPa, 5 m beyond the rupture line
  CTDQData w = Wall80(0);
  w.m_TuCengData.m_TuCeng[0].m_fQsNail = 60;
  CNailer& n = w.m_Nailer[4];
  n.m_fAngle = 0;
  n.m_nHoleDia = 100;
  float x, y;
  GetNailerPoLieXianIntersection(w, 5, w.GetNailerQiangDepth(), x, y);
  n.m_fLength = (x - n.m_fX) + 5.0f;
  return w;
}

const Oracle kOracles[] = {
    {"segment (1.76, 10) inclination", [] { CPoXian s{1.76f, 10.0f, 0, 0}; return double(s.Get_Alfa()); }, 80.02, 0.005},
    {"anchor bond start x", [] { CMaoGan m; m.m_fX = 1, m.m_fY = 6; return double(m.Get_mx()); }, 15.489, 0.001},
    {"anchor bond start y", [] { CMaoGan m; m.m_fX = 1, m.m_fY = 6; return double(m.Get_my()); }, 2.118, 0.001},
    {"eta beta 80 phi 15", [] { return double(CNailer::GetYita(0, 80, 15)); }, 0.8007, 0.0005},
    {"eta vertical face", [] { return double(CNailer::GetYita(3, 90, 27)); }, 1.0, 1e-4},
    {"column 10 to 0, water 5, effective",
     [] {
       CTuCengData p(10);
       p.m_TuCeng[0].m_fGama = 18, p.m_TuCeng[0].m_fGamaSat = 20;
       p.SetDXSBG(5, 5);
       return double(p.Get_TuZhong(10, 0, 0, 1));
     },
     140.0, 1e-3},
    {"new wall last step", [] { CTDQData w; return double(w.m_fStep[w.m_nStepNum - 1]); }, 0.8, 1e-5},
    {"rupture angle, method 0", [] { CTDQData w = Wall80(0); return double(GetPoLieJiao(w, 10)); }, 47.5, 0.01},
    {"rupture angle, method 1", [] { CTDQData w = Wall80(1); return double(GetPoLieJiao(w, 10)); }, 52.5, 1e-4},
    {"rupture angle, method 2", [] { CTDQData w = Wall80(2); return double(GetPoLieJiao(w, 10)); }, 0.0, 1e-6},
    {"rupture angle, method 5", [] { CTDQData w = Wall80(5); return double(GetPoLieJiao(w, 10)); }, 39.8, 1e-4},
    {"level nail pull-out, K 1.3", [] { CTDQData w = LevelNail(); return double(GetNailerChengZaiLi(w, 5, 10)); }, 72.50, 0.02},
    {"level nail pull-out, method 1 (no factor)",
     [] {
       CTDQData w = LevelNail();
       w.m_nMethod = 1;
       float x, y;
       GetNailerPoLieXianIntersection(w, 5, 10, x, y);
       w.m_Nailer[4].m_fLength = (x - w.m_Nailer[4].m_fX) + 5.0f;
       return double(GetNailerChengZaiLi(w, 5, 10));
     },
     94.25, 0.02},
    {"Rankine e at 5 m", [] { CTDQData w = OneNailAtFiveMetres(0); return double(Get_eajk(w, 5, 10)); }, 30.0, 1e-3},
    {"Tjk of the nail at 5 m",
     [] {
       CTDQData w = OneNailAtFiveMetres(0);
       return double(Get_Tjk(w, 2, w.GetNumGongKuang(1), 0.1f));
     },
     69.88, 0.02},
    {"Rankine c 10, phi 30, gamma 18 at 5 m",
     [] {
       CTDQData w = OneNailAtFiveMetres(0);  // the Rankine route
       w.m_TuCengData.m_TuCeng[0].m_fC = 10;
       return double(Get_eajk(w, 5, 10));
     },
     18.453, 0.001},
};

class SoilNailOracles : public ::testing::TestWithParam<Oracle> {};
}  // namespace

TEST_P(SoilNailOracles, MatchTheWorkedValue) {
  EXPECT_NEAR(GetParam().value(), GetParam().expected, GetParam().tolerance) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(Table, SoilNailOracles, ::testing::ValuesIn(kOracles));
