// Reference values of the soil-nail wall, each worked out by hand from the
// mechanics or the code formula named beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "nalc/classic.h"
#include "nalc/fuhe_process.h"
#include "nalc/options.h"

using namespace nalc;

namespace {
// The value is a callable so that it is worked out when the test runs. The tables are built during
// static initialization, when globals of other source files, such as the option lists, may not
// exist yet. A tolerance of 0 asks for the exact number.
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

// Keeps the default face, whose slope of about 80 degrees enters the rupture angle of method 0:
// (80 + 15) / 2 = 47.5. Method 1 ignores the slope and gives 45 + 15 / 2 = 52.5.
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
  // Nails are counted from 1 in the calls and from 0 in the array, so m_Nailer[4] is nail 5. Its
  // angle must be set before the intersection is asked for, since the length is the distance to
  // that point plus 5 m.
  CNailer& n = w.m_Nailer[4];
  n.m_fAngle = 0;
  n.m_nHoleDia = 100;
  float x, y;
  w.GetNailerPoLieXianIntersection(5, w.GetNailerQiangDepth(), x, y);
  n.m_fLength = (x - n.m_fX) + 5.0f;
  return w;
}

// The segment is atan(10 / 1.76) = 80.02 degrees. The anchor's bond starts 15 m along a 15 degree
// slope from (1, 6): x = 1 + 14.489 and y = 6 - 3.882. The level nail holds 3.1416 x 0.1 x 5 x 60
// = 94.25 kN, and divided by 1.3 that is 72.50.
const Oracle kOracles[] = {
    {"segment (1.76, 10) inclination", [] { CPoXian s{1.76f, 10.0f, 0, 0}; return double(s.Get_Alfa()); }, 80.02, 0.005},
    {"anchor bond start x", [] { CMaoGan m; m.m_fX = 1, m.m_fY = 6; return double(m.Get_mx()); }, 15.489, 0.001},
    {"anchor bond start y", [] { CMaoGan m; m.m_fX = 1, m.m_fY = 6; return double(m.Get_my()); }, 2.118, 0.001},
    {"eta beta 80 phi 15", [] { return double(CNailer::GetYita(0, 80, 15)); }, 0.8007, 0.0005},
    {"eta vertical face", [] { return double(CNailer::GetYita(3, 90, 27)); }, 1.0, 1e-4},
    {"column 10 to 0, water 5, effective",
     [] {
       // Above the water 5 m at 18 give 90, below it 5 m at 20 - 10 give 50, together 140.
       CTuCengData p(10);
       p.m_TuCeng[0].m_fGama = 18, p.m_TuCeng[0].m_fGamaSat = 20;
       p.SetDXSBG(5, 5);
       return double(p.Get_TuZhong(10, 0, 0, 1));
     },
     140.0, 1e-3},
    {"new wall last step", [] { CTDQData w; return double(w.m_fStep[w.m_nStepNum - 1]); }, 0.8, 1e-5},
    {"rupture angle, method 0", [] { CTDQData w = Wall80(0); return double(w.GetPoLieJiao(10)); }, 47.5, 0.01},
    {"rupture angle, method 1", [] { CTDQData w = Wall80(1); return double(w.GetPoLieJiao(10)); }, 52.5, 1e-4},
    {"rupture angle, method 2", [] { CTDQData w = Wall80(2); return double(w.GetPoLieJiao(10)); }, 0.0, 1e-6},
    {"rupture angle, method 5", [] { CTDQData w = Wall80(5); return double(w.GetPoLieJiao(10)); }, 39.8, 1e-4},
    {"level nail pull-out, K 1.3", [] { CTDQData w = LevelNail(); return double(w.GetNailerChengZaiLi(5, 10)); }, 72.50, 0.02},
    {"level nail pull-out, method 1 (no factor)",
     [] {
       // Changing the method turns the rupture line from 47.5 to 52.5 degrees, so the length has
       // to be set anew to leave 5 m beyond it.
       CTDQData w = LevelNail();
       w.m_nMethod = 1;
       float x, y;
       w.GetNailerPoLieXianIntersection(5, 10, x, y);
       w.m_Nailer[4].m_fLength = (x - w.m_Nailer[4].m_fX) + 5.0f;
       return double(w.GetNailerChengZaiLi(5, 10));
     },
     94.25, 0.02},
    {"Rankine e at 5 m", [] { CTDQData w = OneNailAtFiveMetres(0); return double(w.Get_eajk(5, 10, 1, 1)); }, 30.0, 1e-3},
    {"Tjk of the nail at 5 m",
     [] {
       // Ka is 1/3 for 30 degrees, so the pressure at 5 m is 18 x 5 / 3 = 30 kPa. Over 1.5 x 1.5 m
       // and divided by cos 15 that is 69.88 kN.
       CTDQData w = OneNailAtFiveMetres(0);
       return double(Get_Tjk(w, 2, w.GetNumGongKuang(1), 0.1f));
     },
     69.88, 0.02},
    {"Rankine c 10, phi 30, gamma 18 at 5 m",
     [] {
       // Cohesion takes 2 x 10 x sqrt(1/3) = 11.547 off the 30 kPa, leaving 18.453.
       CTDQData w = OneNailAtFiveMetres(0);  // the Rankine route
       w.m_TuCengData.m_TuCeng[0].m_fC = 10;
       return double(w.Get_eajk(5, 10, 1, 1));
     },
     18.453, 0.001},
};

// The composite wall's reference values.
CFuHeTDQData OneStageComposite() {
  CFuHeTDQData w;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nNailerNum = 2;
  // One step as deep as the pit, so there are no intermediate excavation depths to consider.
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.UpdateInvariants();
  return w;
}

// Returns the wall thickness that the design writes back into the pipe. The force is chosen so
// that an area of A mm2 is needed at 215 N/mm2: 400 mm2 means 86 kN. A 48 mm pipe with a 3 mm wall
// has about 424 mm2, enough for it.
float PipeWall(float A) {
  CFuHeTDQData w = OneStageComposite();
  w.m_bSheJi = 1;
  w.m_GangGuan[0] = CGangGuan{0, 48, 3.0f, 1};
  CFuHeAreaRes r;
  JiSuanNailerPeiJin_GangGuan(w, 0, A * 215 / 1000, 215, r);
  return w.m_GangGuan[0].m_fT;
}

// The strength the steel check gives a bar nail: the design strength of the bar's own grade.
double CheckedBarStrength(int count, int diameter, int grade) {
  CFuHeTDQData w = OneStageComposite();
  w.m_bSheJi = 0, w.m_bKangLaYanSuan = 0, w.m_bZhengTiYanSuan = 0, w.m_bAreaCal = 1;
  // The wall's grade stays at 3 whatever the bar's grade is, so a check that took the wall's grade
  // would give 360 for the grade 1 bar, where 270 is expected. A failed run returns -1, which
  // matches neither.
  w.m_nNailerGrade = 3;
  w.m_Nailer[0].m_GangJin = CGangJin_T(count, diameter, grade);
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  return run.JiSuan() ? double(r.m_Area[0].fy) : -1.0;
}

// A row loaded by 20 kPa alone: φ 0 (Ka 1), a weightless soil and 20 kPa over the
// whole ground; the middle of three nails 1.5 m apart, 1.5 m across, at 10°.
FuHeRowResult TwentyKpaRow() {
  CFuHeTDQData w;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  // The tiny weight adds about 6e-6 kPa over the 6 m, so the 20 kPa stand alone: 20 x 1.5 x 1.5 /
  // cos 10 = 45.69 kN, and 1.4 times that is 63.97.
  t.m_fHd = 30, t.m_fGama = t.m_fGamaSat = 1e-6f, t.m_fFai = 0, t.m_fC = 0;
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 20;
  w.m_nNailerNum = 3;
  for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fSpaceV = 1.5f, w.m_Nailer[i].m_fSpaceH = 1.5f, w.m_Nailer[i].m_fAngle = 10;
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.UpdateInvariants();
  const FuHeLocalResult r = FuHeJuBuKangLaSheJi(w);
  // Index 1 is the middle nail, with a neighbour 1.5 m away on both sides; the last condition is
  // the one taken.
  return r.conditions.back()[1];
}

const Oracle kCompositeOracles[] = {
    {"row tension 20 kPa x 1.5 x 1.5 at 10 deg", [] { return double(TwentyKpaRow().Nk); }, 45.69, 0.01},
    {"its design tension (1.4 governs)", [] { return double(TwentyKpaRow().Nd); }, 63.97, 0.01},
    {"Guangzhou water factor, t 3, dh 4",
     [] {
       // The water levels 9 and 5 give dh = 4, and with t = 3 the factor is 2t / (2t + dh) = 6 /
       // 10.
       CTDQData w;
       w.m_nMethod = 3, w.m_bWithPile = 1, w.m_bQiangDiSeep = 1;
       w.m_fDigDepth = 10, w.m_fPileTopDepth = 7, w.m_fPileBottomDepth = 5;
       w.m_fWaterDepthIn = 9, w.m_fWaterDepthOut = 5;
       return double(w.Get_Aita_wa());
     },
     0.6, 1e-5},
    {"micro-pile area from 120 mm", [] { CFuHeTDQData w; return double(w.GetWXZ_As(1) * 1e6f); }, 11309.733, 0.01},
    {"default micro-pile across a circle (kN/m)", [] { CFuHeTDQData w; return double(w.m_fEta[3] * w.GetWXZ_As(0) * w.m_fWXZTau * 1000 / w.m_fWXZSpace); }, 1.131, 1e-3},
    {"default curtain across a circle (kN/m)", [] { CFuHeTDQData w; return double(w.m_fEta[2] * w.m_fJSWMTau * w.m_fJSWMB); }, 48.75, 1e-3},
    {"pipe wall for 400 mm2 in 48 mm", [] { return double(PipeWall(400)); }, 3.0, 1e-6},
    {"bond length 2.0 rounded", [] { return double(DealNailerL(2.0f)); }, 2.001, 1e-5},
    {"pipe 48 x 3.5 checked area",
     [] {
       // The ring formula gives 3.1416 x 44.5 x 3.5 = 489.3 mm2, so with this tolerance the
       // expected 490 holds the rounded area.
       CFuHeTDQData w = OneStageComposite();
       w.m_bSheJi = 0, w.m_bKangLaYanSuan = 0, w.m_bZhengTiYanSuan = 0, w.m_bAreaCal = 1;
       w.m_GangGuan[0] = CGangGuan{1, 48, 3.5f, 1};
       CFuHeTDQResult r;
       CFuHeTDQ_JiSuan run(&w, nullptr, &r);
       return run.JiSuan() ? double(r.m_Area[0].Areq) : -1.0;
     },
     490, 1e-6},
    {"bar 1x12 of the wall's grade checked at its strength", [] { return CheckedBarStrength(1, 12, 3); }, 360, 0},
    {"bar 2x25 of another grade checked at its own strength", [] { return CheckedBarStrength(2, 25, 1); }, 270, 0},
    {"Q345 pipe 3.5 mm strength", [] { return double(GetGangCaiQiangDu(3.5f, 1, 0, 1)); }, 310, 1e-6},
    {"option lists: soil kinds", [] { return double(std::size(G_strTuCengType)); }, 20, 0},
    {"option lists: concrete grades", [] { return double(std::size(G_strConcreteDegree)); }, 14, 0},
};

// Two empty fixtures keep the tables apart, each with its own instantiation. Test names carry the
// row's index, so inserting a row renumbers those after it; the row's name appears in the failure
// message.
class SoilNailOracles : public ::testing::TestWithParam<Oracle> {};
class CompositeOracles : public ::testing::TestWithParam<Oracle> {};
}  // namespace

TEST_P(SoilNailOracles, MatchTheWorkedValue) {
  EXPECT_NEAR(GetParam().value(), GetParam().expected, GetParam().tolerance) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(Table, SoilNailOracles, ::testing::ValuesIn(kOracles));

TEST_P(CompositeOracles, MatchTheWorkedValue) {
  EXPECT_NEAR(GetParam().value(), GetParam().expected, GetParam().tolerance) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(Table, CompositeOracles, ::testing::ValuesIn(kCompositeOracles));

TEST(OptionLists, SizesAndTexts) {
  const size_t sizes[] = {std::size(G_strJiSuanMuBiao), std::size(G_strJiSuanFangFa), std::size(G_strLoadType), std::size(G_strTiaoJiJuJi),
                          std::size(G_strLoadJieDuan), std::size(G_strShiFou), std::size(G_strZengChangMoShi), std::size(G_strTuCengType),
                          std::size(G_strShuiTuHeSuan), std::size(G_strYouWu), std::size(G_strZhiHuType), std::size(G_strNailerBuZhiType),
                          std::size(G_strWBWDFangFa), std::size(G_strZongYingLiFa), std::size(G_strJsType), std::size(G_strJsType1),
                          std::size(G_strYuanHuFa), std::size(G_strT_Type), std::size(G_strTuFu), std::size(G_strGangJinjieBie),
                          std::size(G_strGangJinZhiJing), std::size(G_strConcreteDegree)};
  // Runs parallel to the sizes above: a new list needs an entry at the same place in both.
  const size_t expected[] = {2, 7, 4, 2, 2, 2, 2, 20, 2, 2, 2, 2, 2, 2, 4, 3, 3, 2, 5, 4, 11, 14};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(sizes[i], expected[i]) << "list " << i;
  // A size can't reveal a changed order, so some entries are checked by position; 13 is the last
  // of the 14 concrete grades.
  EXPECT_STREQ(G_strTuCengType[7].GetString(), "湿陷性黄土");
  EXPECT_STREQ(G_strTuCengType[17].GetString(), "强风化岩");
  EXPECT_STREQ(G_strConcreteDegree[13].GetString(), "C80");
  EXPECT_STREQ(MethodName(2), "《建筑基坑工程技术规范》YB 9258-97");
}

TEST(CompositeBook, StabilityVerdictWithinAThousandth) {
  CFuHeTDQData w;
  CFuHeTDQResult r;
  r.m_pData = &w;
  r.m_GK.resize(1);
  CFuHeZTWDRes& z = r.m_GongKuang[0].stab;
  z.K2 = 1.2f;
  // Stands in for the report writer and collects the formatted text. One call keeps at most 511
  // characters.
  struct Rec : CRTF {
    std::string text;
    int InsertTextV(const char* fmt, va_list a) override {
      char b[512];
      std::vsnprintf(b, sizeof b, fmt, a);
      text += b;
      return 1;
    }
  };
  // Against a required 1.3, a value 0.0005 short still passes and one 0.002 short does not.
  for (const auto& [k1, ok] : {std::pair{1.3f - 0.0005f, true}, std::pair{1.3f - 0.002f, false}}) {
    z.K1 = k1;
    Rec book;
    r.Out_Rtf_ZTWD_One(&book, 1, 1, "");
    // The failing verdict contains the passing one as its tail, so the longer text decides. The
    // next check holds for both and shows that a verdict was written at all.
    EXPECT_EQ(book.text.find("不满足要求！") == std::string::npos, ok) << k1;
    EXPECT_NE(book.text.find("满足要求！"), std::string::npos);
  }
}
