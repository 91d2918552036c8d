// The composite soil-nail wall's calculations, each against a hand calculation or
// an independent evaluation written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include <filesystem>
#include <memory>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/varscript.h"
#include "mfc/msgbox.h"
#include "nalc/classic.h"
#include "nalc/fuhe_process.h"
#include "nalc/slice.h"
#include "nalc_fixtures.h"
#include "suite/test_support.h"

using namespace nalc;

namespace {
CFuHeTDQData Wall() { return nalc_test::EightMetreCut(); }

CFuHeTDQData OneLayer(float gama, float c, float fai, float h) {
  CFuHeTDQData w;
  w.m_fDigDepth = h;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nLoadNum = 0;
  w.m_nNailerNum = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 30, t.m_fGama = t.m_fGamaSat = gama, t.m_fC = c, t.m_fFai = fai, t.m_fQsNail = 60;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.UpdateInvariants();
  return w;
}

// Overall stability of one circle on condition k's copy, the circle given in the finished
// wall, reckoned in the mode asked with the factors asked: K and the parts of its
// resistance (kN/m) as the slice engine sums them.
struct FuHeCircle {
  int ok = 0;
  float K = 10001;
  float drive = 0, soil = 0, nail = 0, anchor = 0, curtain = 0, pile = 0;
  int slices = 0;
};
FuHeCircle FuHeCircleFactor(const CFuHeTDQData& w, int k, float cx, float cy, float r, const float eta[4], bool design) {
  const std::unique_ptr<CFuHeTDQData> c(w.CreateGongKuangTDQData(k));
  if (!c) return {};
  c->UpdateInvariants();
  c->m_bSheJi = design ? 1 : 0;
  std::copy(eta, eta + 4, c->m_fEta);
  CTiaoFenFa_Nailer e(*c, k);
  FuHeCircle out;
  out.K = e.Cal_AQXS(cx - c->m_fGKOffsetX, cy - c->m_fGKOffsetY, r);
  out.ok = 1;
  out.drive = e.m_fSoilDrive, out.soil = e.m_fSoilResist;
  out.nail = e.m_fJinDaiSum[0], out.anchor = e.m_fJinDaiSum[1], out.curtain = e.m_fJinDaiSum[2], out.pile = e.m_fJinDaiSum[3];
  out.slices = e.m_nSlices;
  return out;
}

// The critical circle of the last condition as the wall's check finds it by the automatic
// search, on a copy so that the wall keeps its own records.
FuHeStability SearchedByTheCheck(const CFuHeTDQData& w, int k) {
  CFuHeTDQData c = w;
  c.m_bSheJi = 0, c.m_nJsType = 0;
  return FuHeNeiBuYanSuan(c, k);
}
}  // namespace

TEST(SteelPipe, StrengthByGradeAndThickness) {
  struct Case {
    float t;
    int grade, shear, group;
    float f;
  } cases[] = {{16, 0, 0, 1, 215}, {16.5f, 0, 0, 1, 205}, {40, 0, 0, 1, 205}, {60, 0, 0, 1, 200}, {61, 0, 0, 1, 190},
               {36, 1, 0, 1, 265}, {55, 1, 0, 1, 265}, {3, 1, 1, 0, 180},  {3, 2, 0, 0, 390}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GetGangCaiQiangDu(c.t, c.grade, c.shear, c.group), c.f) << c.t << " grade " << c.grade;
  CGangGuan g{0, 48, 3.5f, 1};
  EXPECT_NEAR(g.CalArea(), (48 * 48 - 41 * 41) * M_PI / 4, 0.01);
  EXPECT_NEAR(g.GetKangLaChengZaiLi(1), 105.2, 0.05);
  EXPECT_NEAR(g.GetKangLaChengZaiLi(0), 115.0, 0.05);
  int shown = 0;
  const MessageBoxHandler old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    EXPECT_STREQ(text.GetString(), "钢材牌号错误！");
    ++shown;
    return IDOK;
  });
  EXPECT_FLOAT_EQ(GetGangCaiQiangDu(3, 5, 0, 1), 380) << "an unknown grade reads the last grade's first group";
  SetMessageBoxHandler(old);
  EXPECT_EQ(shown, 1);
}

TEST(SteelPipe, RecordLineAndWorkedArea) {
  CGangGuan g;
  EXPECT_FLOAT_EQ(g.m_fA, 7775.0f) << "the area a new pipe holds";
  g = CGangGuan{0, 48, 3.5f, 1};
  EXPECT_NEAR(g.CalArea(), 489.30, 0.01);
  EXPECT_NEAR(g.m_fA, 489.30, 0.01) << "the ring area is kept in the record";
  EXPECT_EQ(g.Save(nullptr), 0);
  EXPECT_EQ(g.Load(nullptr), 0);

  std::FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  CGangGuan{2, 60.5f, 4.25f, 1}.Save(fp);
  std::fputs("9, 48.000000, 3.000000, 1\n1, 48\n", fp);
  std::rewind(fp);
  char line[100] = {};
  ASSERT_NE(std::fgets(line, sizeof line, fp), nullptr);
  EXPECT_STREQ(line, "2, 60.500000, 4.250000, 1\n");
  std::rewind(fp);
  CGangGuan a, b, c;
  EXPECT_EQ(a.Load(fp), 1);
  EXPECT_TRUE(a == (CGangGuan{2, 60.5f, 4.25f, 1}));
  EXPECT_FLOAT_EQ(a.m_fA, 7775.0f) << "the file keeps no area";
  EXPECT_EQ(b.Load(fp), 1);
  EXPECT_EQ(b.m_nGrade, 3) << "a grade past the steel table reads as its last grade";
  EXPECT_EQ(c.Load(fp), 0) << "a short line is a damaged record";
  std::fclose(fp);
}

TEST(CompositeData, PullOutFactorsAreTheCompositeCodes) {
  CFuHeTDQData w;
  w.m_nMethod = 4;  // the classic selector has no say
  w.m_fGama0 = 1.1f, w.m_fLoadFactor = 1.3f;
  EXPECT_FLOAT_EQ(w.GetFXXS_KangBaCZL(), 1.0f);
  EXPECT_FLOAT_EQ(w.GetAQXS_KangBa(), 1.4f);
  EXPECT_FLOAT_EQ(w.GetZYXXS_KangBa(), 1.1f);
  EXPECT_FLOAT_EQ(w.GetFXXS_KangBaHZ(), 1.3f);
  float K1 = 0, K2 = 0;
  EXPECT_EQ(w.CalAQXS_KangBaLa(120, 90, 40, K1, K2), 1);
  EXPECT_FLOAT_EQ(K1, 3.0f);
  EXPECT_NEAR(K2, 90.0 / 40 / 1.1 / 1.3, 1e-5);
  EXPECT_EQ(w.CalAQXS_KangBaLa(120, 90, 0.005f, K1, K2), 1);
  EXPECT_EQ(K1, 999.0f);
  EXPECT_EQ(K2, 999.0f);
}

TEST(CompositePressure, SegmentTrapezoidAndUpperSlope) {
  CPoXianTuYaLi s;
  s.Set(4, 18, 30);
  EXPECT_NEAR(s.ka, 1.0 / 3, 1e-5);
  EXPECT_NEAR(s.ea, 48, 1e-3);
  EXPECT_NEAR(s.pm, 13.714, 1e-3);
  EXPECT_NEAR(s.Get_e(0.5f), 6.857, 1e-3);
  EXPECT_NEAR(s.Get_e(2), 13.714, 1e-3);
  EXPECT_EQ(s.Get_e(0), 0);
  EXPECT_EQ(s.Get_e(4.1f), 0);

  // A 6 m face with a 4 m wide, 3 m high slope above it: φ 30, γ 18, c 0.
  CFuHeTDQData w = OneLayer(18, 0, 30, 9);
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 6;
  w.m_PoXian[1].m_fDx = 4, w.m_PoXian[1].m_fDy = 3;
  w.UpdateInvariants();
  // 2 m below the foot of the upper slope: 27 + 10.125 kPa of vertical stress, times Ka.
  EXPECT_NEAR(w.Get_TYL_pq_Po(4, 4), 37.125 / 3, 1e-3);
  // 4.5 m down it is the whole weight of the upper slope.
  EXPECT_NEAR(w.Get_TYL_pq_Po(1.5f, 1.5f), 54.0 / 3, 1e-3);
  // The face's own trapezoid: 6 m, Ea = 0.5·Ka·γ·36 = 108, pm = 108·8/7/6, the plateau
  // reached 2 m below its top.
  float h = 0, gama = 0, fai = 0;
  EXPECT_EQ(w.Get_TYLTiaoJian_OnePo(0, h, gama, fai), 1);
  EXPECT_FLOAT_EQ(h, 6);
  EXPECT_FLOAT_EQ(gama, 18);
  EXPECT_FLOAT_EQ(fai, 30);
  CPoXianTuYaLi face;
  face.Set(h, gama, fai);
  EXPECT_NEAR(face.Get_e(6 - 4), 108.0 * 8 / 7 / 6, 1e-3);

  // A surcharge over the whole ground adds q·Ka at every height.
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 15;
  EXPECT_NEAR(w.Get_TYL_pq_DuoPo(4, 4), 5.0, 1e-4);
  // A local strip 2 m wide, 1 m behind the crest, on a vertical 9 m cut: its 45° zone
  // runs 1 m to 5 m below the top, with q·b/(b + 2a) = 20·2/4 = 10 kPa.
  CFuHeTDQData v = OneLayer(18, 0, 30, 9);
  v.m_nLoadNum = 1;
  v.m_Load[0] = CLoad{};
  v.m_Load[0].m_nType = 1, v.m_Load[0].m_fValue = 20, v.m_Load[0].m_fDistance = 1, v.m_Load[0].m_fWidth = 2, v.m_Load[0].m_nForm = 1;
  v.UpdateInvariants();
  EXPECT_NEAR(v.Get_TYL_pq_DuoPo(6, 6), 10.0 / 3, 1e-4);
  EXPECT_EQ(v.Get_TYL_pq_DuoPo(3.5f, 3.5f), 0) << "below the zone";
  EXPECT_EQ(v.Get_TYL_pq_DuoPo(8.5f, 8.5f), 0) << "above the zone";
  // A rectangular load 4 m long also spreads along the wall: × l/(2a + l) = 4/6.
  v.m_Load[0].m_nForm = 0, v.m_Load[0].m_fLength = 4;
  EXPECT_NEAR(v.Get_TYL_pq_DuoPo(6, 6), 10.0 / 3 * 4 / 6, 1e-4);

  {
    // A triangular load standing wholly in front of the crest keeps no width on the ground:
    // its zone has no height, and the row at its level still gets a pressure, not 0/0.
    CFuHeTDQData u = v;
    u.m_Load[0].m_nType = 2, u.m_Load[0].m_fDistance = -2, u.m_Load[0].m_nForm = 1;
    u.UpdateInvariants();
    EXPECT_NEAR(u.Get_Sigma_Load_DuoPo(&u.m_Load[0], 9, 9), 20, 1e-4) << "the near edge's intensity, as a zone of no height has it";
    EXPECT_EQ(u.Get_Sigma_Load_DuoPo(&u.m_Load[0], 8.5f, 8.5f), 0) << "below its one level";
  }
  EXPECT_NEAR(v.Get_Sigma_Load_DuoPo(&v.m_Load[0], 6, 6), 10.0 * 4 / 6, 1e-4);
  EXPECT_EQ(v.Get_Sigma_Load_DuoPo(nullptr, 6, 6), 0) << "no record";
  // The zone's top edge, 1 m below the load, counts; a hair above it does not.
  EXPECT_NEAR(v.Get_Sigma_Load_DuoPo(&v.m_Load[0], 8, 8), 10.0 * 4 / 6, 1e-4);
  EXPECT_EQ(v.Get_Sigma_Load_DuoPo(&v.m_Load[0], 8.00001f, 8.00001f), 0);
}

TEST(CompositePressure, AFlatUpperSlopeTakesTheBermBehindItAsOneSlope) {
  // A 6 m face, above it a slope of 12 m by 0.75 m (3.6°) and a 4 m berm: the berm is
  // within 5° of the slope, so the two act as one upper slope 16 m wide.
  CFuHeTDQData w = OneLayer(18, 0, 30, 6.75f);
  w.m_nPoXianNum = 3;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 6;
  w.m_PoXian[1].m_fDx = 12, w.m_PoXian[1].m_fDy = 0.75f;
  w.m_PoXian[2].m_fDx = 4, w.m_PoXian[2].m_fDy = 0;
  w.UpdateInvariants();
  // 2 m below the slope's foot: 18·0.75·2/16 + 0.5·18·0.75²·14/16² (a 12 m slope alone
  // would give 2.602).
  const double sigma = 18 * 0.75 * 2 / 16 + 0.5 * 18 * 0.5625 * 14 / 256;
  EXPECT_NEAR(w.Get_TYL_pq_Po(4, 4), sigma / 3, 1e-4);
}

TEST(CompositeLocalPullOut, AnAnchorThatHoldsNothingShowsNoTensileRatio) {
  CFuHeTDQData w = Wall();
  w.m_bMaoGanKangLa = 1;
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fSpaceV = 4, w.m_MaoGan[0].m_fSpaceH = 1.5f;
  for (int i = 0; i < w.m_TuCengData.m_nNum; ++i) w.m_TuCengData.m_TuCeng[i].m_fQsMaoGan = 0;
  w.UpdateInvariants();
  const FuHeLocalResult lr = FuHeJuBuKangLaYanSuan(w);
  ASSERT_EQ(lr.ok, 1);
  int seen = 0;
  for (const FuHeRowResult& r : lr.conditions.back())
    if (r.row.kind == 1) {
      ++seen;
      EXPECT_GT(r.Nd, 1) << "loaded";
      EXPECT_EQ(r.Racc, 0);
      EXPECT_EQ(r.KT, 999);
    }
  EXPECT_EQ(seen, 1);
}

TEST(CompositeLocalPullOut, RowDepthsAndTheLowestNailsRangeReachThePit) {
  CFuHeTDQData w = Wall();
  EXPECT_NEAR(GetNailerDepth(w, 0), 1.2, 1e-5);
  EXPECT_NEAR(GetNailerDepth(w, 2), 4.2, 1e-5);
  EXPECT_NEAR(GetNailerDepth(w, 9), 7.2, 1e-5) << "beyond the last nail: the last nail's depth";
  EXPECT_NEAR(GetNailerDepth(w, -3), 1.2, 1e-5);
  EXPECT_EQ(GetMaoGanDepth(w, 0), 0) << "no anchors";
  // In a stage before the last, the lowest nail installed carries down to that stage's
  // pit bottom, not to half its spacing below it as on a classic wall.
  int k = 1;
  while (k < w.GetNumGongKuang(1) && w.GetGongKuangNailer(k) < 2) ++k;
  ASSERT_LT(k, w.GetNumGongKuang(1));
  const int m = w.GetGongKuangNailer(k);
  const float pit = 8 - w.GetGongKuangDigDepth(k);
  ASSERT_GT(w.m_Nailer[m - 1].m_fY - 0.75f, pit + 0.1f);
  const auto rows = GetFuHeJinDaiAry(w, k);
  ASSERT_EQ(static_cast<int>(rows.size()), m);
  EXPECT_NEAR(rows[0].y, 6.8 - pit, 1e-5) << "a row stands at its height above the stage's pit";
  EXPECT_NEAR(rows[m - 1].bottom, pit, 1e-5) << "its range in the wall's heights";
  float top, bottom;
  ASSERT_EQ(w.Get_NailerHeZaiRange(m, k, top, bottom), 1);
  EXPECT_NEAR(bottom, pit, 1e-5);
  EXPECT_NEAR(top, w.m_Nailer[m - 1].m_fY + 0.75, 1e-5);
  const CTDQData c = w;
  ASSERT_EQ(c.Get_NailerHeZaiRange(m, k, top, bottom), 1);
  EXPECT_NEAR(bottom, w.m_Nailer[m - 1].m_fY - 0.75, 1e-5) << "the classic wall";
  ASSERT_EQ(w.Get_NailerHeZaiRange(5, w.GetNumGongKuang(1), top, bottom), 1);
  EXPECT_EQ(bottom, 0) << "the last stage";
}

TEST(CompositeLocalPullOut, ANailAndAnchorRowTakesItsSegmentFromTheNail) {
  // The joint of the face and the slope above lies between the nail (5.300 m) and the
  // anchor (5.305 m) of one row: the row belongs to the face segment, read at the
  // anchor's head, just above that segment's top, where its trapezoid starts from 0.
  CFuHeTDQData w = Wall();
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 5.302f;
  w.m_PoXian[1].m_fDx = 1, w.m_PoXian[1].m_fDy = 8 - 5.302f;
  w.m_bMaoGanKangLa = 1;
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fSpaceV = 1.2f + 1.5f - 0.005f;
  w.m_MaoGan[0].m_fSpaceH = 1.5f;
  w.UpdateInvariants();
  const FuHeLocalResult lr = FuHeJuBuKangLaYanSuan(w);
  ASSERT_EQ(lr.ok, 1);
  const int k = w.GetNumGongKuang(1);
  int seen = 0;
  for (const FuHeRowResult& r : lr.conditions[k - 1]) {
    if (r.row.anchor != 0) continue;
    ++seen;
    EXPECT_NEAR(r.p.pm, 0, 0.1) << "the face segment's top (16.3 kPa on the slope's plateau)";
  }
  EXPECT_EQ(seen, 2) << "the nail's and the anchor's record of the one row";
}

TEST(CompositePressure, TheWallsQueryLeavesTheSoilColumnOut) {
  // The composite wall's soil weight acts through its rows' trapezoids; its own pressure
  // query, and with it the diagram shown, carries only the surcharges and the water.
  CFuHeTDQData w = OneLayer(18, 0, 30, 9);
  EXPECT_NEAR(w.Get_eajk(4, 9, 0, 1), 0, 1e-5) << "no surcharge, no water";
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 20;
  w.m_fWaterDepthOut = 3, w.m_TuCengData.m_TuCeng[0].m_bHeSuan = 0;
  w.UpdateInvariants();
  const double ka = 1 / 3.0;
  EXPECT_NEAR(w.Get_eajk(7, 9, 0, 1), 20 * ka, 1e-3) << "above the water";
  EXPECT_NEAR(w.Get_eajk(4, 9, 0, 1), 20 * ka + 10 * 2 * (1 - ka), 1e-3) << "2 m below the water";
  // The soil-nail calculations that take any wall (the rows' tension) ask it the same.
  const CTDQData& asSoilNailWall = w;
  EXPECT_NEAR(asSoilNailWall.Get_eajk(7, 9, 0, 1), 20 * ka, 1e-3);
  std::vector<float> d, a, b;
  w.Get_TYL_Points_Result(d, a, b);
  ASSERT_GE(d.size(), 2u);
  EXPECT_NEAR(a.back(), 20 * ka + 10 * 6 * (1 - ka), 1e-3) << "at the toe";
  // The classic wall of the same soil keeps its column.
  CTDQData c = w;
  EXPECT_NEAR(c.Get_eajk(7, 9, 0, 1), (20 + 18 * 2) * ka, 1e-3);
}

TEST(CompositeNailBond, LengthsAndResistances) {
  EXPECT_NEAR(DealNailerL(2.0f), 2.001, 1e-5);
  EXPECT_NEAR(DealNailerL(50 / (M_PI * 0.1 * 60)), 2.654, 1e-5);

  // A horizontal nail in one layer: the rupture line of a vertical cut at (45 + φ/2)
  // from the horizontal; bond needs R/(π d q).
  CFuHeTDQData w = OneLayer(18, 5, 20, 6);
  w.m_nNailerNum = 1;
  w.m_Nailer[0] = CNailer{};
  w.m_Nailer[0].m_fSpaceV = 3, w.m_Nailer[0].m_fAngle = 0, w.m_Nailer[0].m_nHoleDia = 100, w.m_Nailer[0].m_fLength = 9;
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.UpdateInvariants();
  const int k = w.GetNumGongKuang(1);
  const double free = 3 / std::tan((90 + 20) / 2.0 * M_PI / 180);  // height over the toe / tan θ
  const double bond = std::ceil(1000 * 30 / (M_PI * 0.1 * 60)) * 0.001 + 0.001;
  EXPECT_NEAR(w.GetNailerMaoGuLength(1, w.GetGongKuangDigDepth(k), 30), free + bond, 2e-3);
  EXPECT_NEAR(w.GetNailerChengZaiLi(1, w.GetGongKuangDigDepth(k)), M_PI * 0.1 * 60 * (9 - free), 0.05);
  EXPECT_EQ(w.GetNailerChengZaiLi(1, 40), w.GetNailerChengZaiLi(1, 6)) << "a depth below the wall's foot is its height";
  EXPECT_EQ(w.GetNailerChengZaiLi(2, 6), 0) << "no second nail";
  {
    // The check keeps the bond after its record's values: the one layer, its bonded
    // length, bond strength and force.
    const float* v = w.m_fJBKLYanSuan[0];
    EXPECT_EQ(v[14], 0);
    EXPECT_EQ(v[15], 1);
    EXPECT_NEAR(v[16], 9 - free, 2e-3);
    EXPECT_EQ(v[66], 60);
    EXPECT_NEAR(v[116], M_PI * 0.1 * 60 * (9 - free), 0.05);
  }
  // The constructive minimum wins over a short demand.
  w.m_fMinNailerLength = 6;
  EXPECT_FLOAT_EQ(w.GetNailerMaoGuLength(1, w.GetGongKuangDigDepth(k), 1), 6);
  // A nail that ends inside the wedge has no resistance.
  w.m_Nailer[0].m_fLength = 0.5f * static_cast<float>(free);
  EXPECT_EQ(w.GetNailerChengZaiLi(1, w.GetGongKuangDigDepth(k)), 0);
  // A pipe nail bonds over its outer diameter.
  w.m_Nailer[0].m_fLength = 9;
  w.m_GangGuan[0] = CGangGuan{0, 48, 3.5f, 1};
  EXPECT_NEAR(w.GetNailerChengZaiLi(1, w.GetGongKuangDigDepth(k)), M_PI * 0.048 * 60 * (9 - free), 0.05);
}

namespace {
// A 6 m cut in one layer held by one level 9 m pipe nail (Φ48×3.5 in a 100 mm hole) at 3 m.
CFuHeTDQData OnePipeNail() {
  CFuHeTDQData w = OneLayer(18, 5, 20, 6);
  w.m_nNailerNum = 1;
  w.m_Nailer[0] = CNailer{};
  w.m_Nailer[0].m_fSpaceV = 3, w.m_Nailer[0].m_fAngle = 0, w.m_Nailer[0].m_nHoleDia = 100, w.m_Nailer[0].m_fLength = 9;
  w.m_GangGuan[0] = CGangGuan{0, 48, 3.5f, 1};
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(CompositeNailBond, CallersHoldingTheClassicWallGetTheCompositeRules) {
  // A pipe nail bonds over the pipe, not the hole, and its bond is kept in its records,
  // also for code that knows the wall only as a classic soil-nail wall.
  CFuHeTDQData w = OnePipeNail();
  CTDQData& classic = w;
  const float d = w.GetGongKuangDigDepth(w.GetNumGongKuang(1));
  const double free = 3 / std::tan((90 + 20) / 2.0 * M_PI / 180);
  const double bond = std::ceil(1000 * 30 / (M_PI * 0.048 * 60)) * 0.001 + 0.001;
  EXPECT_NEAR(classic.GetNailerChengZaiLi(1, d), M_PI * 0.048 * 60 * (9 - free), 0.05);
  EXPECT_NEAR(classic.GetNailerMaoGuLength(1, d, 30), free + bond, 2e-3);
  EXPECT_EQ(w.m_fJBKLYanSuan[0][15], 1) << "the check's bond record";
  EXPECT_EQ(w.m_fJBKLSheJi[0][13], 1) << "the design's bond record";
  EXPECT_NEAR(w.m_fJBKLSheJi[0][14], bond, 2e-3);
  // The steel and the bond factor are the composite code's too, whatever the classic
  // selector says (it would take 1.1 times the bar's yield force, and γs on the bond).
  w.m_nMethod = 1;
  ASSERT_GT(w.m_GangGuan[0].GetKangLaChengZaiLi(1), 1.0f);
  EXPECT_FLOAT_EQ(classic.GetNailerKangLaChengZaiLi(0), w.m_GangGuan[0].GetKangLaChengZaiLi(1)) << "a pipe nail's steel is its pipe";
  w.m_GangGuan[0].m_nFlag = 0;
  EXPECT_FLOAT_EQ(classic.GetNailerKangLaChengZaiLi(0), w.m_Nailer[0].m_GangJin.GetTy(1)) << "a bar nail's design strength";
  EXPECT_EQ(classic.GetNailerKangLaChengZaiLi(1), 0) << "no second nail";
  w.m_nMethod = 0, w.m_fGamaS = 1.6f;
  EXPECT_FLOAT_EQ(classic.GetFXXS_KangBaCZL(), 1.0f);
}

TEST(CompositeNailBond, TheStageByStageRunsWorkOnTheCompositeWallItself) {
  // The classic stage runs copy the wall before they calculate; on a composite wall the
  // copy must still bond a pipe nail over the pipe and take the composite factors.
  CFuHeTDQData w = OnePipeNail();
  const int N = w.GetNumGongKuang(1);
  const float d = w.GetGongKuangDigDepth(N);
  const double free = 3 / std::tan((90 + 20) / 2.0 * M_PI / 180);
  const std::vector<StageNail> check = JuBuKangLaYanSuan(w, N), design = JuBuKangLaSheJi(w, N);
  ASSERT_EQ(check.size(), 1u);
  ASSERT_EQ(design.size(), 1u);
  EXPECT_NEAR(check[0].pullRes, M_PI * 0.048 * 60 * (9 - free), 0.05);
  CFuHeTDQData at = w;
  EXPECT_EQ(design[0].design, w.GetFXXS_KangBaHZ() * w.GetZYXXS_KangBa() * design[0].tension);
  EXPECT_EQ(design[0].length, at.GetNailerMaoGuLength(1, d, design[0].design));
  EXPECT_EQ(w.m_fJBKLSheJi[0][13], 0) << "the runs leave the wall's own records alone";
}

TEST(CompositeNailBond, TheClassicCircleOfACompositeWallCapsAPipeNailByItsPipe) {
  // The classic circle copies the wall; a thin pipe holds less than the bar the classic
  // wall would read, so the composite's factor must come out below its classic copy's.
  CFuHeTDQData w = OneLayer(18, 5, 20, 6);
  w.m_nNailerNum = 1;
  w.m_Nailer[0] = CNailer{};
  w.m_Nailer[0].m_fSpaceV = 3, w.m_Nailer[0].m_fAngle = 0, w.m_Nailer[0].m_nHoleDia = 100, w.m_Nailer[0].m_fLength = 9;
  w.m_GangGuan[0] = CGangGuan{0, 48, 1.0f, 1};
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.UpdateInvariants();
  const CTDQData classic = w;
  ASSERT_LT(w.GetNailerKangLaChengZaiLi(0), classic.GetNailerKangLaChengZaiLi(0));
  const float cx = -1, cy = 8, r = std::hypot(cx, cy);
  const CircleResult bare = BishopCircle(w, cx, cy, r, false), own = BishopCircle(w, cx, cy, r, true),
                     asClassic = BishopCircle(classic, cx, cy, r, true);
  ASSERT_EQ(own.ok, 1);
  ASSERT_EQ(asClassic.ok, 1);
  EXPECT_GT(own.factor, bare.factor) << "the pipe still holds";
  EXPECT_LT(own.factor, asClassic.factor - 1e-4f);
}

TEST(CompositeNailBond, ZeroBondOrFactorsStayFinite) {
  CFuHeTDQData w = OneLayer(18, 5, 20, 6);
  w.m_TuCengData.m_TuCeng[0].m_fQsNail = 0;
  w.m_nNailerNum = 1;
  w.m_Nailer[0] = CNailer{};
  w.m_Nailer[0].m_fSpaceV = 3, w.m_Nailer[0].m_fAngle = 15, w.m_Nailer[0].m_fLength = 6;
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.UpdateInvariants();
  const int k = w.GetNumGongKuang(1);
  const float L = w.GetNailerMaoGuLength(1, w.GetGongKuangDigDepth(k), 30);
  EXPECT_TRUE(std::isfinite(L));
  EXPECT_GT(L, 900) << "a soil without bond cannot anchor the nail";
  EXPECT_EQ(w.GetNailerChengZaiLi(1, w.GetGongKuangDigDepth(k)), 0);
  // Factors of 0 take their parts out of the record instead of dividing by them.
  w.m_TuCengData.m_TuCeng[0].m_fQsNail = 60;
  w.m_fEta[0] = 0;
  const FuHeStability s = FuHeNeiBuYanSuan(w, w.GetNumGongKuang(0));
  ASSERT_EQ(s.ok, 1);
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::isfinite(s.rec.v[i])) << i;
  EXPECT_EQ(s.rec.v[12], 0);
}

TEST(CompositeNailBond, RequiredBondCrossesLayers) {
  // A 45° nail whose bond runs through three 1 m layers: each full layer gives
  // π d q √2, the last carries the rest.
  CFuHeTDQData w = OneLayer(18, 10, 20, 4);
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 4;
  const float q[4] = {50, 30, 40, 80}, hd[4] = {2.5f, 1, 1, 20};
  for (int i = 0; i < 4; ++i) p.m_TuCeng[i] = p.m_TuCeng[0], p.m_TuCeng[i].m_fHd = hd[i], p.m_TuCeng[i].m_fQsNail = q[i];
  w.m_nNailerNum = 1;
  w.m_Nailer[0] = CNailer{};
  w.m_Nailer[0].m_fSpaceV = 1, w.m_Nailer[0].m_fAngle = 45, w.m_Nailer[0].m_nHoleDia = 100;
  w.UpdateInvariants();
  const float perim = 0.1f * kPi, R = 40;
  w.GetNailerMaoGuLength(1, w.GetGongKuangDigDepth(w.GetNumGongKuang(1)), R);
  // The design record keeps the bond after its values: first layer, count, then the
  // lengths, bond strengths and forces of the layers.
  const float* v = w.m_fJBKLSheJi[0];
  const int first = static_cast<int>(v[12]), count = static_cast<int>(v[13]);
  ASSERT_GE(count, 2);
  float sum = 0;
  for (int i = first; i < first + count; ++i) sum += v[114 + i];
  EXPECT_NEAR(sum, R, 0.5) << "the layers carry the force between them";
  for (int i = first; i < first + count; ++i) {
    EXPECT_EQ(v[64 + i], q[i]);
    EXPECT_NEAR(v[114 + i], perim * q[i] * v[14 + i], 1e-3);
  }
  EXPECT_EQ(w.GetNailerMaoGuLength(1, 40, R), w.GetNailerMaoGuLength(1, 4, R)) << "a depth below the wall's foot is its height";
  EXPECT_EQ(w.GetNailerMaoGuLength(2, 4, R), 0) << "no second nail";
}

TEST(CompositeLocalPullOut, OneConditionAskedOfTheWallAsAClassicWallGivesTheCompositeRows) {
  // The step dialogs and the stage runs ask the wall for one condition at a time; a
  // composite wall must answer with its own rows, as its whole run has them.
  CFuHeTDQData whole = Wall();
  const FuHeLocalResult design = FuHeJuBuKangLaSheJi(whole);
  CFuHeTDQData checked = Wall();
  const FuHeLocalResult check = FuHeJuBuKangLaYanSuan(checked);
  ASSERT_EQ(design.ok, 1);
  ASSERT_EQ(check.ok, 1);
  const int N = whole.GetNumGongKuang(1);
  ASSERT_EQ(static_cast<int>(design.conditions.size()), N);
  int nails = 0;
  for (int k = 1; k <= N; ++k) {
    CFuHeTDQData w = Wall();
    w.m_bSheJi = 1;
    w.UpdateInvariants();
    CTDQData& classic = w;
    ASSERT_EQ(classic.JuBuKangLaSheJi(k, nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(classic.JuBuKangLaYanSuan(k, nullptr, nullptr, nullptr), 1);
    for (const FuHeRowResult& r : design.conditions[k - 1]) {
      if (r.row.kind == 1) continue;
      const int i = r.row.nail;
      ++nails;
      EXPECT_EQ(w.m_fJBKLSheJi[i][0], r.Nk) << "condition " << k << " nail " << i + 1;
      EXPECT_EQ(w.m_fJBKLSheJi[i][1], r.Nd) << "condition " << k << " nail " << i + 1;
      EXPECT_EQ(w.m_fJBKLSheJi[i][2], r.L) << "condition " << k << " nail " << i + 1;
    }
    for (const FuHeRowResult& r : check.conditions[k - 1]) {
      if (r.row.kind == 1) continue;
      const int i = r.row.nail;
      EXPECT_EQ(w.m_fJBKLYanSuan[i][0], r.Nk) << "condition " << k << " nail " << i + 1;
      EXPECT_EQ(w.m_fJBKLYanSuan[i][1], r.R) << "condition " << k << " nail " << i + 1;
      EXPECT_EQ(w.m_fJBKLYanSuan[i][3], r.KR) << "condition " << k << " nail " << i + 1;
    }
  }
  EXPECT_GT(nails, N) << "the fixture must install nails";
  for (int k : {0, N + 1}) {
    CFuHeTDQData w = Wall(), before = Wall();
    EXPECT_EQ(static_cast<CTDQData&>(w).JuBuKangLaSheJi(k, nullptr, nullptr, nullptr), 1) << "condition " << k;
    EXPECT_EQ(std::memcmp(w.m_fPoXianTYL, before.m_fPoXianTYL, sizeof w.m_fPoXianTYL), 0) << "no rows for condition " << k;
    EXPECT_EQ(std::memcmp(w.m_fJBKLSheJi, before.m_fJBKLSheJi, sizeof w.m_fJBKLSheJi), 0) << "no rows for condition " << k;
  }
}

TEST(CompositeLocalPullOut, TheClassicSlipCircleCheckOfACompositeWallCountsItsNailsByItsFactor) {
  // The classic internal check copies the wall; the copy of a composite wall must still
  // take the nails by η1, so halving it cannot leave the factor where it was.
  CFuHeTDQData whole = Wall(), half = Wall();
  half.m_fEta[0] = 0.5f;
  const int N = whole.GetNumGongKuang(1);
  const NeiBuResult a = NeiBuSlipcalYanSuan(whole, N), b = NeiBuSlipcalYanSuan(half, N);
  ASSERT_EQ(a.ok, 1);
  ASSERT_EQ(b.ok, 1);
  EXPECT_LT(b.K, a.K - 1e-3f);
}

TEST(CompositeLocalPullOut, TheClassicAnchorStageCheckOfACompositeWallTakesItsFactors) {
  // The classic anchors' stage check copies the wall; a composite wall's copy must still
  // take the composite code's factors (load factor, γ0, 1.4 at a stage), not the classic ones.
  CFuHeTDQData w = Wall();
  w.m_nMaoGanNum = 1, w.m_bMaoGanKangLa = 1;
  CMaoGan& a = w.m_MaoGan[0];
  a.m_fSpaceV = 4, a.m_fAngle = 15, a.m_fLength = 14, a.m_fMaoGuLength = 8;
  w.m_fGama0 = 1.1f, w.m_fLoadFactor = 1.3f;
  w.m_nMethod = 1, w.m_fKLZheJian = 1.1f;  // the classic selector and stage factor have no say
  w.UpdateInvariants();
  const CTDQData classic = w;
  const int N = w.GetNumGongKuang(1);
  int rows = 0, apart = 0;
  for (int k = 1; k <= N; ++k)
    for (const StageNail& r : JuBuKangLaMaoGan(w, k)) {
      ++rows;
      apart += PullTarget(w, k) != PullTarget(classic, k);
      EXPECT_FLOAT_EQ(r.factored, r.tension * PullTarget(w, k)) << "condition " << k;
    }
  EXPECT_GT(rows, 0) << "the fixture must install the anchor";
  EXPECT_GT(apart, 0) << "the fixture must tell the codes apart";
}

TEST(CompositeLocalPullOut, RowLoadsAndDesignedLengthsPassTheCheck) {
  CFuHeTDQData w = Wall();
  const int k = w.GetNumGongKuang(1);
  const auto rows = GetFuHeJinDaiAry(w, k);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_FLOAT_EQ(rows.front().top, 8);
  EXPECT_FLOAT_EQ(rows.back().bottom, 0);
  EXPECT_NEAR(rows[2].top - rows[2].bottom, 1.5, 1e-5);

  CFuHeTDQData d = w;
  const FuHeLocalResult lr = FuHeJuBuKangLaSheJi(d);
  ASSERT_EQ(lr.ok, 1);
  // Nail 3 of the last stage, by hand: the 8 m face's plateau with the mean γ and φ
  // of the face, ζ = 1 for a vertical face, over 1.5 m × 1.5 m.
  const float gm = (3 * 18 + 5 * 19) / 8.0f, fm = (3 * 15 + 5 * 18) / 8.0f;
  const double ka = std::pow(std::tan((45 - fm / 2) * M_PI / 180), 2), pm = 0.5 * ka * gm * 64 * 8 / 7 / 8;
  const FuHeRowResult& r3 = lr.conditions[k - 1][2];
  EXPECT_NEAR(r3.p.pm, pm, 1e-3 * pm);
  EXPECT_NEAR(r3.Nk, pm * 1.5 * 1.5 / std::cos(10 * M_PI / 180), 1e-3 * r3.Nk);
  EXPECT_NEAR(r3.Nd, std::max(1.0 * 1.25, 1.4) * r3.Nk, 1e-4 * r3.Nd);
  // The designed lengths carry 1.4 N_k in every stage, and barely.
  for (int i = 0; i < 5; ++i) d.m_Nailer[i].m_fLength = d.m_Nailer[i].m_fCalLength;
  const FuHeLocalResult ck = FuHeJuBuKangLaYanSuan(d);
  float least = 999;
  for (const auto& c : ck.conditions)
    for (const FuHeRowResult& r : c) {
      EXPECT_GE(r.KR, 0.999f) << "nail " << r.row.nail + 1;
      least = std::min(least, r.KR);
    }
  EXPECT_LT(least, 1.01f);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(d.m_Nailer[i].m_fCalLength, d.m_Nailer[i].m_fRes7) << "the largest length is the design length";
}

TEST(CompositeLocalPullOut, NailAndAnchorAtOneLevelShareTheRow) {
  CFuHeTDQData w = Wall();
  w.m_bMaoGanKangLa = 1;
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fSpaceV = 1.2f + 1.5f + 0.005f;  // the second nail's level, within 0.01 m
  w.m_MaoGan[0].m_fSpaceH = 1.5f;
  w.UpdateInvariants();
  const auto rows = GetFuHeJinDaiAry(w, w.GetNumGongKuang(1));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1].kind, 2);
  EXPECT_EQ(rows[1].anchor, 0);
  EXPECT_FLOAT_EQ(rows[1].sx, 0.75f) << "equal spacings: each takes half";
}

namespace {
// Simplified Bishop written from the textbook: fine slices, a vertical face at x = 0,
// one homogeneous layer, forces of the reinforcement added to the resistance.
double IndependentBishop(double g, double c, double fai, double H, double cx, double cy, double r, double bars) {
  const double tf = std::tan(fai * M_PI / 180), b = 0.005;
  double K = 1;
  for (int it = 0; it < 200; ++it) {
    double drive = 0, res = 0;
    for (double x = b / 2; x < cx + r; x += b) {
      const double yc = cy - std::sqrt(std::max(r * r - (x - cx) * (x - cx), 0.0));
      if (yc >= H) continue;
      const double W = g * (H - yc) * b, sa = (x - cx) / r, ca = std::sqrt(1 - sa * sa);
      drive += W * sa;
      res += (c * b + W * tf) / (ca + sa * tf / K);
    }
    K = (res + bars) / drive;
  }
  return K;
}
}  // namespace

TEST(CompositeStability, CircleFactorMatchesAnIndependentBishop) {
  CFuHeTDQData w = OneLayer(18, 12, 20, 6);
  w.m_nYuanHuFa = 1;  // simplified Bishop
  w.m_fSliceWidth = 0.05f;
  w.m_nNailerNum = 1;
  w.m_Nailer[0] = CNailer{};
  w.m_Nailer[0].m_fSpaceV = 3, w.m_Nailer[0].m_fSpaceH = 1.2f, w.m_Nailer[0].m_fAngle = 10, w.m_Nailer[0].m_nHoleDia = 100;
  w.m_Nailer[0].m_fLength = w.m_Nailer[0].m_fCalLength = 8;  // a design works on the working length
  w.m_bWXZ = 1, w.m_fWXZDist = 0.5f, w.m_fWXZLength = 10, w.m_fWXZTop = 0;
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.UpdateInvariants();
  const int k = w.GetNumGongKuang(0);
  const float cx = 2, cy = 9, r = std::sqrt(85.0f), eta[4] = {1, 0.5f, 0.3f, 0.1f};

  // The nail: where it leaves the circle, the bond of the rest, its part along the
  // tangent plus the friction of its part pressing on the slip surface.
  const double a = 10 * M_PI / 180, ux = std::cos(a), uy = -std::sin(a);
  const double hx = 0, hy = 3, dx = hx - cx, dy = hy - cy, bq = dx * ux + dy * uy;
  const double t = -bq + std::sqrt(bq * bq - (dx * dx + dy * dy - r * r));
  const double ax = hx + t * ux, ay = hy + t * uy;
  const double T = M_PI * 0.1 * 60 * (8 - t) / 1.2;
  const double rx = (ax - cx) / r, ry = (ay - cy) / r;  // outward normal
  const double along = T * (ux * -ry + uy * rx), normal = T * (ux * rx + uy * ry);
  const double nail = std::max(along, 0.0) + std::tan(20 * M_PI / 180) * std::max(normal, 0.0);
  const double pile = 0.1 * (M_PI * 0.12 * 0.12 / 4) * 1.0 * 1000 / 1.0;

  const FuHeCircle f = FuHeCircleFactor(w, k, cx, cy, r, eta, true);
  ASSERT_EQ(f.ok, 1);
  EXPECT_NEAR(f.nail, nail, 1e-3 * nail);
  EXPECT_NEAR(f.pile, pile, 1e-3 * pile);
  const double K = IndependentBishop(18, 12, 20, 6, cx, cy, r, nail + pile);
  EXPECT_NEAR(f.K, K, 0.005 * K);
  // Without the reinforcement it is the soil's own factor.
  const float none[4] = {0, 0, 0, 0};
  const double K0 = IndependentBishop(18, 12, 20, 6, cx, cy, r, 0);
  EXPECT_NEAR(FuHeCircleFactor(w, k, cx, cy, r, none, true).K, K0, 0.005 * K0);
  // The Swedish sum of the same circle, by hand.
  w.m_nYuanHuFa = 0;
  double drive = 0, res = 0;
  for (double x = 0.0025; x < cx + r; x += 0.005) {
    const double yc = cy - std::sqrt(std::max(r * r - (x - cx) * (x - cx), 0.0));
    if (yc >= 6) continue;
    const double W = 18 * (6 - yc) * 0.005, sa = (x - cx) / r, ca = std::sqrt(1 - sa * sa);
    drive += W * sa, res += 12 * 0.005 / ca + W * ca * std::tan(20 * M_PI / 180);
  }
  const double Ks = (res + nail + pile) / drive;
  EXPECT_NEAR(FuHeCircleFactor(w, k, cx, cy, r, eta, true).K, Ks, 0.005 * Ks);
  // The second factor drops the curtain and the piles: equal to K1 when they are
  // absent and the nails and anchors keep their factors.
  w.m_bWXZ = 0;
  w.m_fEta[0] = 1, w.m_fEta[1] = 0.5f, w.m_fEta[2] = 0.3f, w.m_fEta[3] = 0.1f;
  const FuHeStability s = FuHeNeiBuYanSuan(w, k);
  ASSERT_EQ(s.ok, 1);
  EXPECT_NEAR(s.K1, s.K2, 1e-5);
}

// A grouted pipe crossing the circle holds with its whole bond, whatever the anchors'
// reduction factor, in the first factor and in the second alike.
TEST(CompositeStability, ANailsForceOnTheCircleCountsFromWhereItLeavesTheSlipSurface) {
  struct Case {
    const char* what;
    int nail;
    float firstSpacing, angle, lengthShare, cx, cy;
    bool closedByTheVertical;
  };
  // Circles through a point just in front of the toe: one leaving the ground below its
  // centre, one leaving it above, where the surface runs up the vertical from the rightmost
  // point; a nail crossing that circle beyond the vertical holds only from the vertical on.
  const Case cases[] = {
      {"a nail through the arc", 2, 1.4f, 15, 1, 2, 8, false},
      {"the same nail ending inside the circle", 2, 1.4f, 15, 0.9f, 2, 8, false},
      {"a level nail above the centre through the closing vertical", 1, 0.6f, 0, 1, 4, 5, true},
      {"the same nail ending between the circle and the vertical", 1, 0.6f, 0, 0.9f, 4, 5, true},
  };
  for (const Case& c : cases) {
    CFuHeTDQData w;
    w.m_fDigDepth = 6, w.m_nLoadNum = 0, w.m_PoXian[0].m_fDx = 0.6f;
    CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
    t.m_fGama = t.m_fGamaSat = 19, t.m_fC = 8, t.m_fFai = 22, t.m_fQsNail = 60;
    w.m_nNailerNum = 4, w.m_nStepNum = 4;
    for (int i = 0; i < 4; ++i) {
      w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fLength = 3, w.m_fStep[i] = 1.5f;
      w.m_GangGuan[i] = CGangGuan{0, 60, 5, 1};  // a pipe bonds on its own 60 mm; its steel holds far more than the bond
    }
    w.m_fEta[0] = 0.8f;
    w.m_Nailer[0].m_fSpaceV = c.firstSpacing;
    w.m_Nailer[c.nail - 1].m_fAngle = c.angle;
    w.UpdateInvariants();
    const CNailer& n = w.m_Nailer[c.nail - 1];
    const double r = std::hypot(c.cx, c.cy) + 0.05, a = c.angle * M_PI / 180;
    double lo = 0, hi = 20;
    auto out = [&](double s) {
      const double x = n.m_fX + s * std::cos(a), y = n.m_fY - s * std::sin(a);
      return c.closedByTheVertical ? x > c.cx + r : std::hypot(x - c.cx, y - c.cy) > r;
    };
    for (int i = 0; i < 60; ++i) (out((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
    const float length = static_cast<float>(c.lengthShare < 1 ? lo * c.lengthShare : lo + 5);
    const double expected = c.lengthShare < 1 ? 0 : 0.8 * M_PI * 0.06 * 60 * 5;
    const int N = w.GetNumGongKuang(0);
    w.m_bSheJi = 1;
    EXPECT_NEAR(w.GetNailerChengZaiLi(c.nail, N, length, c.cx, c.cy, static_cast<float>(r)), expected, 2e-3) << c.what;
    // The check of the given circle keeps the same force for the nail.
    w.m_Nailer[c.nail - 1].m_fLength = length;
    w.m_nJsType = 2, w.m_fCenterX = c.cx, w.m_fCenterY = c.cy, w.m_fRadius = static_cast<float>(r);
    const FuHeStability s = FuHeNeiBuYanSuan(w, N);
    ASSERT_EQ(s.ok, 1) << c.what;
    ASSERT_GE(s.forces.size(), static_cast<size_t>(c.nail)) << c.what;
    EXPECT_NEAR(s.forces[static_cast<size_t>(c.nail - 1)], expected, 2e-3) << c.what;
  }
}

// The force a nail carries across the circle is that of the nail, whatever its spacing:
// the bond beyond the circle by η1, held in a check to the steel (here a thin pipe ring
// at its yield strength) before η1 acts.
TEST(CompositeStability, ANailsForceOnTheCircleIsPerNailAndItsSteelCapsItInACheck) {
  // A pipe of 60 mm bonding at 60 kPa 5 m beyond the circle: 0.8 · π · 0.06 · 60 · 5 = 45.239 kN;
  // a ring of 60 × 0.5 mm of Q235: 235 · π/4 · (60² − 59²) / 1000 = 21.964 kN, by η1 17.571 kN.
  const double bond = 0.8 * M_PI * 0.06 * 60 * 5, steel = 0.8 * 235 * M_PI / 4 * (3600 - 3481) / 1000;
  struct Case {
    float spacing;
    int design;
    double expected;
  } const cases[] = {{1, 1, bond}, {2, 1, bond}, {2.5f, 0, steel}};
  for (const Case& c : cases) {
    CFuHeTDQData w;
    w.m_fDigDepth = 6, w.m_nLoadNum = 0, w.m_PoXian[0].m_fDx = 0.6f;
    CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
    t.m_fGama = t.m_fGamaSat = 19, t.m_fC = 8, t.m_fFai = 22, t.m_fQsNail = 60;
    w.m_nNailerNum = 4, w.m_nStepNum = 4;
    for (int i = 0; i < 4; ++i) {
      w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fLength = 3, w.m_fStep[i] = 1.5f;
      w.m_Nailer[i].m_fSpaceH = c.spacing;
      w.m_GangGuan[i] = CGangGuan{0, 60, 0.5f, 1};
    }
    w.m_fEta[0] = 0.8f;
    w.UpdateInvariants();
    const CNailer& n = w.m_Nailer[1];
    const double cx = 2, cy = 8, r = std::hypot(cx, cy) + 0.05, a = n.m_fAngle * M_PI / 180;
    double lo = 0, hi = 20;
    for (int i = 0; i < 60; ++i) {
      const double s = (lo + hi) / 2;
      (std::hypot(n.m_fX + s * std::cos(a) - cx, n.m_fY - s * std::sin(a) - cy) > r ? hi : lo) = s;
    }
    w.m_bSheJi = c.design;
    const float got = w.GetNailerChengZaiLi(2, w.GetNumGongKuang(0), static_cast<float>(lo + 5), 2, 8, static_cast<float>(r));
    EXPECT_NEAR(got, c.expected, 2e-3) << c.spacing << " " << c.design;
  }
}

TEST(CompositeStability, PipesHoldWithoutTheAnchorsReductionFactor) {
  CFuHeTDQData w = OneLayer(18, 12, 20, 6);
  w.m_nYuanHuFa = 1;
  w.m_nNailerNum = 0, w.m_nMaoGanNum = 0, w.m_nHuaGuanInNum = 0;
  w.m_nHuaGuanTopNum = 1;
  w.m_HuaGuanTop[0] = CHuaGuan{};
  w.m_HuaGuanTop[0].m_fLength = 8;  // from the crest 1 m behind the face down to y = -2
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.UpdateInvariants();
  const int k = w.GetNumGongKuang(0);
  const float cx = 2, cy = 9, r = std::sqrt(85.0f);
  // It leaves the circle 9.165 m below the centre; the 60 kPa bond of the rest, per metre.
  const double t = 6 - (9 - std::sqrt(84.0)), pipe = M_PI * 0.1 * 60 * (8 - t);
  const float withHalf[4] = {1, 0.5f, 0.3f, 0.1f}, withQuarter[4] = {1, 0.25f, 0.3f, 0.1f}, none[4] = {0, 0, 0, 0};
  for (const float* eta : {withHalf, withQuarter}) {
    const FuHeCircle f = FuHeCircleFactor(w, k, cx, cy, r, eta, true);
    ASSERT_EQ(f.ok, 1);
    EXPECT_NEAR(f.anchor, pipe, 1e-3 * pipe) << "anchor factor " << eta[1];
    EXPECT_NEAR(f.K, IndependentBishop(18, 12, 20, 6, cx, cy, r, pipe), 0.005 * f.K) << "anchor factor " << eta[1];
  }
  EXPECT_NEAR(FuHeCircleFactor(w, k, cx, cy, r, none, true).anchor, pipe, 1e-3 * pipe) << "no factor touches a pipe";
}

// A nail whose head lies below where the circle leaves the face passes through the
// sliding mass: it holds beyond the circle on both sides, from its head to where it
// enters and from where it leaves to its end, each part with its bond along its own
// direction.
TEST(CompositeStability, ANailThroughTheCircleHoldsOnBothSides) {
  CFuHeTDQData w = OneLayer(18, 12, 20, 6);
  w.m_nYuanHuFa = 0;
  w.m_nNailerNum = 1;
  w.m_Nailer[0] = CNailer{};
  w.m_Nailer[0].m_fSpaceV = 3.1f, w.m_Nailer[0].m_fSpaceH = 1.2f, w.m_Nailer[0].m_fAngle = 5, w.m_Nailer[0].m_nHoleDia = 100;
  w.m_Nailer[0].m_fLength = w.m_Nailer[0].m_fCalLength = 8;
  w.m_nStepNum = 1, w.m_fStep[0] = 6;
  w.UpdateInvariants();
  const int k = w.GetNumGongKuang(0);
  // The circle leaves the face at y = 3.854, above the head at (0, 2.9).
  const float cx = 3, cy = 6.5f, r = 4, eta[4] = {1, 0.5f, 0.3f, 0.1f};
  ASSERT_NEAR(w.m_Nailer[0].m_fY, 2.9f, 1e-5);
  const double a = 5 * M_PI / 180, ux = std::cos(a), uy = -std::sin(a), hx = 0, hy = 2.9;
  const double dx = hx - cx, dy = hy - cy, bq = dx * ux + dy * uy, root = std::sqrt(bq * bq - (dx * dx + dy * dy - r * r));
  const double t1 = -bq - root, t2 = -bq + root;  // 1.582 and 3.768 m along the nail
  ASSERT_GT(t1, 0);
  const double toe = std::atan2(-cy, -cx) + 2 * M_PI;
  for (double t : {t1, t2}) ASSERT_GT(std::atan2(hy + t * uy - cy, hx + t * ux - cx) + 2 * M_PI, toe) << "both on the sliding arc";
  // Each part: its bond per metre of wall, resolved at its point on the circle.
  auto held = [&](double t, double len, double sx, double sy) {
    const double T = M_PI * 0.1 * 60 * len / 1.2;
    const double rx = (hx + t * ux - cx) / r, ry = (hy + t * uy - cy) / r;
    const double along = T * (sx * -ry + sy * rx), normal = T * (sx * rx + sy * ry);
    return std::max(along, 0.0) + std::tan(20 * M_PI / 180) * std::max(normal, 0.0);
  };
  const double head = held(t1, t1, -ux, -uy), end = held(t2, 8 - t2, ux, uy);
  ASSERT_GT(head, 1.0);
  const FuHeCircle f = FuHeCircleFactor(w, k, cx, cy, r, eta, true);
  ASSERT_EQ(f.ok, 1);
  EXPECT_NEAR(f.nail, head + end, 1e-3 * (head + end));
  EXPECT_NEAR(f.K, (f.soil + f.nail) / f.drive, 1e-4 * f.K);
}

TEST(CompositeStability, DesignReachesBothTargetsInEveryStage) {
  // Searching again after every lengthening, and keeping the bare stage's circle.
  for (int fixedCircle : {0, 1}) {
    CFuHeTDQData w = Wall();
    w.m_bJiaJin = fixedCircle;
    const int N = w.GetNumGongKuang(0);
    for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fCalLength = w.m_Nailer[i].m_fLength;  // the initial lengths
    for (int k = 1; k <= N; ++k) {
      const FuHeStability s = FuHeNeiBuSheJi(w, k);
      ASSERT_EQ(s.ok, 1) << "stage " << k;
      EXPECT_GE(s.K1, w.m_fKZhengTi) << "stage " << k << " fixed " << fixedCircle;
      EXPECT_GE(s.K2, 1.0f) << "stage " << k << " fixed " << fixedCircle;
    }
    // The last stage needed the lengthening: one step shorter fails it.
    CFuHeTDQData shorter = w;
    for (int i = 0; i < 5; ++i) shorter.m_Nailer[i].m_fLength = w.m_Nailer[i].m_fCalLength - w.m_fLengthStep;
    shorter.m_bSheJi = 0;  // a check run's wall, which takes the given lengths
    const FuHeStability s = FuHeNeiBuYanSuan(shorter, N);
    ASSERT_EQ(s.ok, 1);
    EXPECT_TRUE(s.K1 < w.m_fKZhengTi || s.K2 < 1.0f) << "fixed " << fixedCircle;
    EXPECT_GT(w.m_Nailer[0].m_fCalLength, 3.0f);
  }
}

TEST(CompositeStability, EachRunLeavesItsConditionInTheWall) {
  CFuHeTDQData w = Wall();
  w.m_bJiaJin = 0;
  const int N = w.GetNumGongKuang(0), m = w.GetGongKuangNailer(N);
  ASSERT_GE(m, 2);
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fRes8 = 0;
  // The check: its record, its nails and their largest pull-out forces, whoever runs it
  // (the process or the step dialog); a nail's lengths stay as given.
  const std::vector<float> given = [&] {
    std::vector<float> v;
    for (int i = 0; i < w.m_nNailerNum; ++i) v.push_back(w.m_Nailer[i].m_fCalLength);
    return v;
  }();
  const FuHeStability c = FuHeNeiBuYanSuan(w, N);
  ASSERT_EQ(c.ok, 1);
  const float* v = w.m_YanSuanJieGuo[N - 1].v;
  EXPECT_FLOAT_EQ(v[0], c.K1);
  EXPECT_FLOAT_EQ(v[3], c.r);
  EXPECT_FLOAT_EQ(v[4], c.K2);
  EXPECT_GT(v[10], 0) << "the soil's driving force of the circle";
  bool pulled = false;
  for (int i = 0; i < m; ++i) {
    EXPECT_FLOAT_EQ(w.m_fYanSuanLength[N - 1][i], w.m_Nailer[i].m_fLength) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_fYanSuanForce[N - 1][i], c.forces[static_cast<size_t>(i)]) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fRes8, c.forces[static_cast<size_t>(i)]) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fCalLength, given[static_cast<size_t>(i)]) << "nail " << i + 1;
    pulled = pulled || c.forces[static_cast<size_t>(i)] > 0;
  }
  EXPECT_TRUE(pulled) << "some nail should cross the critical circle";
  // A second check of a shorter nail set asks less of no nail's largest force.
  CFuHeTDQData shorter = w;
  for (int i = 0; i < m; ++i) shorter.m_Nailer[i].m_fLength *= 0.5f;
  FuHeNeiBuYanSuan(shorter, N);
  for (int i = 0; i < m; ++i) EXPECT_GE(shorter.m_Nailer[i].m_fRes8, w.m_Nailer[i].m_fRes8) << "nail " << i + 1;

  // The design: the working lengths the search reached, the record and the nails' forces.
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fCalLength = 3, w.m_Nailer[i].m_fRes8 = 0;
  const FuHeStability d = FuHeNeiBuSheJi(w, N);
  ASSERT_EQ(d.ok, 1);
  const float* u = w.m_SheJiJieGuo[N - 1].v;
  EXPECT_FLOAT_EQ(u[0], d.K1);
  EXPECT_FLOAT_EQ(u[4], d.K2);
  bool grown = false;
  for (int i = 0; i < m; ++i) {
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fCalLength, d.lengths[static_cast<size_t>(i)]) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_fSheJiLength[N - 1][i], d.lengths[static_cast<size_t>(i)]) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_fSheJiForce[N - 1][i], d.forces[static_cast<size_t>(i)]) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fRes8, d.forces[static_cast<size_t>(i)]) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fNeiBuLength, d.lengths[static_cast<size_t>(i)]) << "the nail's own stability length, " << i + 1;
    grown = grown || w.m_Nailer[i].m_fCalLength > 3;
  }
  EXPECT_TRUE(grown) << "3 m nails should need lengthening";
  // The stability length stays the design's while the working length moves on; a check
  // does not touch it.
  for (int i = 0; i < m; ++i) w.m_Nailer[i].m_fCalLength = 20;
  ASSERT_EQ(FuHeNeiBuYanSuan(w, N).ok, 1);
  for (int i = 0; i < m; ++i) EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fNeiBuLength, d.lengths[static_cast<size_t>(i)]) << "nail " << i + 1;
}

TEST(CompositeStability, CheckByTheWallsTarget) {
  CFuHeTDQData w = Wall();
  w.m_bJiaJin = 0;  // each target its own circles first
  const int N = w.GetNumGongKuang(0);
  w.m_nJsType = 2, w.m_fCenterX = 1, w.m_fCenterY = 9, w.m_fRadius = std::hypot(1.0f, 9.0f);
  const FuHeStability g = FuHeNeiBuYanSuan(w, N);
  ASSERT_EQ(g.ok, 1);
  EXPECT_NEAR(g.K1, FuHeCircleFactor(w, N, 1, 9, w.m_fRadius, w.m_fEta, false).K, 1e-5);
  EXPECT_FLOAT_EQ(g.r, w.m_fRadius);
  w.m_nJsType = 3, w.m_fRMin = 4, w.m_fRMax = w.m_fRadius + 3;
  const FuHeStability s = FuHeNeiBuYanSuan(w, N);
  ASSERT_EQ(s.ok, 1);
  EXPECT_LE(s.K1, g.K1 + 1e-4f) << "the radius scan passes the given radius";
  // With the fixed circle a given range or centre is checked on the critical circle of the
  // stage without its nails, as the automatic target is.
  w.m_bJiaJin = 1;
  w.m_nJsType = 0;
  const FuHeStability a = FuHeNeiBuYanSuan(w, N);
  for (int target : {1, 3}) {
    w.m_nJsType = target;
    const FuHeStability f = FuHeNeiBuYanSuan(w, N);
    ASSERT_EQ(f.ok, 1) << target;
    EXPECT_FLOAT_EQ(f.cx, a.cx) << target;
    EXPECT_FLOAT_EQ(f.r, a.r) << target;
    EXPECT_FLOAT_EQ(f.K1, a.K1) << target;
  }
}

TEST(CompositeStability, ANailsForceOnTheCircleCarriesItsFactorAndItsSteel) {
  CFuHeTDQData w = Wall();
  // A check run clears the design flag before anything is reckoned.
  w.m_bSheJi = 0, w.m_bJiaJin = 0;
  const int N = w.GetNumGongKuang(0);
  w.m_nJsType = 2, w.m_fCenterX = 1, w.m_fCenterY = 9, w.m_fRadius = std::hypot(1.0f, 9.0f);
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fLength = 9, w.m_Nailer[i].m_GangJin = CGangJin_T(1, 25, 3);
  const FuHeStability a = FuHeNeiBuYanSuan(w, N);
  ASSERT_EQ(a.ok, 1);
  w.m_fEta[0] = 0.8f;
  const FuHeStability b = FuHeNeiBuYanSuan(w, N);
  ASSERT_EQ(a.forces.size(), b.forces.size());
  int crossing = 0;
  for (size_t i = 0; i < a.forces.size(); ++i) {
    EXPECT_NEAR(b.forces[i], 0.8 * a.forces[i], 1e-3 * a.forces[i] + 1e-6) << "nail " << i + 1;
    crossing += a.forces[i] > 1;
  }
  ASSERT_GT(crossing, 0);
  // A thin bar holds the nail to its steel: 1Φ12 of grade 3 at its standard strength.
  w.m_fEta[0] = 1;
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_GangJin = CGangJin_T(1, 12, 3);
  const float cap = w.m_Nailer[0].m_GangJin.GetTy(0);
  const FuHeStability c = FuHeNeiBuYanSuan(w, N);
  for (size_t i = 0; i < c.forces.size(); ++i) EXPECT_NEAR(c.forces[i], std::min(a.forces[i], cap), 1e-3 * cap) << "nail " << i + 1;
  EXPECT_TRUE(std::any_of(a.forces.begin(), a.forces.end(), [&](float f) { return f > cap + 1; })) << "the cap bites";
  // A steel-pipe nail is held to its ring at the yield strength: 100 × 0.5 mm of Q235 gives
  // 235 · 156.3 mm² = 36.7 kN, below the bond of the two lowest nails.
  for (int i = 0; i < 5; ++i) w.m_GangGuan[i] = CGangGuan{0, 100, 0.5f, 1};
  const float ring = w.m_GangGuan[0].GetKangLaChengZaiLi(0);
  EXPECT_NEAR(ring, 235 * (100 * 100 - 99 * 99) * 0.7853982 / 1000, 0.01);
  const FuHeStability p = FuHeNeiBuYanSuan(w, N);
  int held = 0;
  for (size_t i = 0; i < p.forces.size(); ++i) {
    EXPECT_NEAR(p.forces[i], std::min(a.forces[i], ring), 1e-3 * ring) << "pipe nail " << i + 1;
    held += a.forces[i] > ring + 1;
  }
  EXPECT_EQ(held, 2);
}

TEST(CompositeStability, NoCircleFoundPassesItsFactorThrough) {
  // Centres only below the ground: no circle, and the condition's result says so by a
  // factor above 10000 instead of stopping the calculation.
  CFuHeTDQData w = Wall();
  w.m_bJiaJin = 0;
  w.m_nJsType = 1, w.m_fSearchX1 = 2, w.m_fSearchY1 = -5, w.m_fSearchX2 = 3, w.m_fSearchY2 = -4;
  const int N = w.GetNumGongKuang(0);
  const FuHeStability s = FuHeNeiBuYanSuan(w, N);
  EXPECT_EQ(s.ok, 1);
  EXPECT_GT(s.K1, 10000);
  EXPECT_GT(s.K2, 10000);
  EXPECT_EQ(s.rec.v[0], s.K1);
  EXPECT_EQ(static_cast<int>(s.lengths.size()), w.GetGongKuangNailer(N));
}

TEST(CompositeStability, TheSearchAfterADesignWritesTheAutomaticCircleWhateverTheTarget) {
  CFuHeTDQData w = Wall();
  w.m_bJiaJin = 0;
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fCalLength = w.m_Nailer[i].m_fLength;  // as designed
  const int N = w.GetNumGongKuang(0);
  const FuHeStability a = SearchedByTheCheck(w, N);
  ASSERT_EQ(a.ok, 1);
  w.m_nJsType = 2, w.m_fCenterX = 1, w.m_fCenterY = 9, w.m_fRadius = std::hypot(1.0f, 9.0f);
  const std::string path = (std::filesystem::temp_directory_path() / "nalc_search_after_design.txt").string();
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(w.NeiBuSlipcalSheJiYanSuan(N, fp), 1);
  EXPECT_EQ(w.NeiBuSlipcalSheJiYanSuan(N, nullptr), 1);
  std::fclose(fp);
  char expected[160];
  std::snprintf(expected, sizeof expected, "%4d %9.3f %9.3f %9.3f %10.3f %9.3f\n", N, a.K1, a.K2, a.cx, a.cy, a.r);
  EXPECT_EQ(suite_test::ReadFile(path), expected);
  EXPECT_EQ(w.m_nJsType, 2) << "the wall keeps its target";
  std::filesystem::remove(path);
}

// A weightless soil drives no circle: the search finds none, and the second factor is
// still taken on the circle the search left, which gives the engine's own mark.
TEST(CompositeStability, TheSearchAfterADesignThatFindsNoCircleTakesTheSecondFactorOnIt) {
  CFuHeTDQData w = OneLayer(0, 10, 20, 6);
  const int N = w.GetNumGongKuang(0);
  ASSERT_GE(N, 1);
  const std::string path = (std::filesystem::temp_directory_path() / "nalc_search_no_circle.txt").string();
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(w.NeiBuSlipcalSheJiYanSuan(N, fp), 1);
  std::fclose(fp);
  char expected[160];
  std::snprintf(expected, sizeof expected, "%4d %9.3f %9.3f %9.3f %10.3f %9.3f\n", N, 1e10f, 10001.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(suite_test::ReadFile(path), expected);
  std::filesystem::remove(path);
}

// A condition without a circle keeps the engine's mark in both factors, and its ratios
// divide by no driving force: they read 999, design and check, either variant.
TEST(CompositeStability, AConditionWithoutACircleReadsItsRatiosAs999) {
  CFuHeTDQData w = OneLayer(0, 10, 20, 6);
  const int N = w.GetNumGongKuang(0);
  ASSERT_GE(N, 1);
  for (int fixedCircle : {0, 1}) {
    w.m_bJiaJin = fixedCircle;
    ASSERT_EQ(FuHeNeiBuSheJi(w, N).ok, 1) << fixedCircle;
    ASSERT_EQ(FuHeNeiBuYanSuan(w, N).ok, 1) << fixedCircle;
    for (const SWDYSJieGuo* rec : {&w.m_SheJiJieGuo[N - 1], &w.m_YanSuanJieGuo[N - 1]}) {
      EXPECT_GT(rec->v[0], 10000) << fixedCircle;
      EXPECT_GT(rec->v[4], 10000) << fixedCircle;
      for (int i = 5; i < 10; ++i) EXPECT_FLOAT_EQ(rec->v[i], 999.0f) << "ratio " << i - 5 << ", fixed " << fixedCircle;
      EXPECT_FLOAT_EQ(rec->v[10], 0.0f) << fixedCircle;
    }
  }
}

TEST(CompositeStability, RefusesAStepThatWouldNotLengthen) {
  CFuHeTDQData w = Wall();
  w.m_fLengthStep = 0;
  EXPECT_EQ(FuHeNeiBuSheJi(w, 2).ok, 0);
  w.m_fLengthStep = 0.5f;
  w.m_fCenterStep = 0;
  EXPECT_EQ(FuHeNeiBuSheJi(w, 2).ok, 0);
}

// A fine step the grid takes designs as a coarse one: both reach the targets.
TEST(CompositeStability, AFineLengtheningStepStillDesigns) {
  for (float step : {0.5f, 0.008f}) {
    CFuHeTDQData w = Wall();
    w.m_bJiaJin = 1, w.m_fLengthStep = step;
    const int N = w.GetNumGongKuang(0);
    const FuHeStability s = FuHeNeiBuSheJi(w, N);
    ASSERT_EQ(s.ok, 1) << step;
    EXPECT_TRUE(s.reached) << step;
    EXPECT_GE(w.m_SheJiJieGuo[N - 1].v[0], w.Get_k_NeiBuSlipcalSheJi(N) - 1e-3f) << step;
  }
}

namespace {
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return out;
}

// What a writer leaves in a file it is handed.
template <class Write>
std::string Written(const suite_test::TempDir& tmp, const char* name, Write write) {
  const std::string path = tmp.File(name);
  FILE* fp = std::fopen(path.c_str(), "w");
  EXPECT_NE(fp, nullptr);
  if (!fp) return {};
  EXPECT_EQ(write(fp), 1) << name;
  std::fclose(fp);
  return suite_test::ReadFile(path);
}

std::string Fixed(const char* fmt, double v) {
  char b[64];
  std::snprintf(b, sizeof b, fmt, v);
  return b;
}
}  // namespace

// The text report of a checked circle names both factors and breaks the resistance of
// the circle's K1 down: its soil sums and the reinforcement with the wall's factors.
TEST(CompositeStabilityReport, TheCriticalCircleBlockGivesBothFactorsAndTheCirclesSums) {
  suite_test::TempDir tmp("nalc_fuhe_circle_report");
  CFuHeTDQData w = Wall();
  w.m_bSheJi = 0;
  const int N = w.GetNumGongKuang(0);
  const FuHeStability s = FuHeNeiBuYanSuan(w, N);
  ASSERT_EQ(s.ok, 1);
  const FuHeCircle c = FuHeCircleFactor(w, N, s.cx, s.cy, s.r, w.m_fEta, false);
  ASSERT_GT(c.nail, 0) << "the fixture's circle must cross nails for the sums to tell";
  // The check of the condition with its report file, on a copy that keeps the wall's records.
  auto checked = [&](FILE* fp) {
    CFuHeTDQData copy = w;
    return copy.m_bJiaJin ? copy.NeiBuSlipcalYanSuan_KOVA(N, nullptr, fp) : copy.NeiBuSlipcalYanSuan(N, nullptr, fp);
  };
  const std::vector<std::string> lines = LinesOf(Written(tmp, "circle.txt", checked));
  auto find = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
  const std::ptrdiff_t head = find("   最不利滑动面:");
  ASSERT_LT(head + 4, static_cast<std::ptrdiff_t>(lines.size()));
  EXPECT_EQ(lines[head + 1], "      滑动圆心              = (" + Fixed("%.3f", s.cx) + "," + Fixed("%.3f", s.cy) + ")(m)");
  EXPECT_EQ(lines[head + 2], "      滑动半径              = " + Fixed("%.3f", s.r) + "(m)");
  EXPECT_EQ(lines[head + 3], "      滑动安全系数1          = " + Fixed("%.3f", s.K1));
  EXPECT_EQ(lines[head + 4], "      滑动安全系数2          = " + Fixed("%.3f", s.K2));
  // One row per slice between the table's rule and the blank line before the sums.
  std::ptrdiff_t rule = head;
  while (rule < static_cast<std::ptrdiff_t>(lines.size()) && lines[rule].find("-----") == std::string::npos) ++rule;
  std::ptrdiff_t rows = 0;
  while (rule + 1 + rows < static_cast<std::ptrdiff_t>(lines.size()) && !lines[rule + 1 + rows].empty()) ++rows;
  EXPECT_EQ(rows, c.slices);
  const double bars = c.nail + c.anchor + c.curtain + c.pile;
  EXPECT_NE(find("      总的下滑力            = " + Fixed("%.3f", c.drive) + "(kN)"), std::ssize(lines));
  EXPECT_NE(find("      总的抗滑力            = " + Fixed("%.3f", c.soil + bars) + "(kN)"), std::ssize(lines));
  EXPECT_NE(find("      土体部分下滑力        = " + Fixed("%.3f", c.drive) + "(kN)"), std::ssize(lines));
  EXPECT_NE(find("      土体部分抗滑力        = " + Fixed("%.3f", c.soil) + "(kN)"), std::ssize(lines));
  EXPECT_NE(find("      筋带的抗滑力          = " + Fixed("%.3f", bars) + "(kN)"), std::ssize(lines));

  // A given circle is not named as the most dangerous; its slices and sums still are.
  w.m_nJsType = 2, w.m_fCenterX = s.cx, w.m_fCenterY = s.cy, w.m_fRadius = s.r;
  const std::string given = Written(tmp, "given.txt", checked);
  EXPECT_EQ(given.find("最不利滑动面"), std::string::npos);
  EXPECT_EQ(given.find("滑动安全系数"), std::string::npos);
  EXPECT_NE(given.find("      筋带的抗滑力          = " + Fixed("%.3f", bars) + "(kN)"), std::string::npos);
}

namespace {
// The composite cut on a 1:0.1 face, so that a condition's toe stands off the finished
// wall's face line: dug to 4 m (condition 2) its toe is at (0.4, 4).
CFuHeTDQData SlopedCut() {
  CFuHeTDQData w = Wall();
  w.m_PoXian[0].m_fDx = 0.8f;
  w.UpdateInvariants();
  return w;
}
}  // namespace

// An earlier condition is reckoned on its own copy, whose toe is its origin: the check
// prints the slices from that toe, while the record keeps the circle in the finished
// wall's frame, and the factor is the same circle's.
TEST(CompositeStabilityOnTheConditionsCopy, AnEarlierConditionsSlicesStandInItsOwnFrame) {
  suite_test::TempDir tmp("nalc_fuhe_stage_frame");
  CFuHeTDQData w = SlopedCut();
  const int n = 2;
  const float toeX = w.Get_YsX(4, 1);
  ASSERT_NEAR(toeX, 0.4f, 1e-5);
  w.m_bSheJi = 0, w.m_bJiaJin = 0, w.m_nJsType = 2;
  w.m_fCenterX = -2, w.m_fCenterY = 9, w.m_fRadius = std::hypot(toeX + 2, 9.0f - 4);
  const std::string text = Written(tmp, "check.txt", [&](FILE* fp) { return w.NeiBuSlipcalYanSuan(n, nullptr, fp); });
  float first = 1e9f, last = -1e9f;
  int rows = 0;
  size_t at = text.find("---");
  ASSERT_NE(at, std::string::npos) << text;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    float x1, x2, a;
    if (std::sscanf(text.c_str() + at, "%f %f %f", &x1, &x2, &a) != 3) continue;
    first = std::min(first, x1), last = std::max(last, x2), ++rows;
  }
  ASSERT_GT(rows, 3) << text;
  EXPECT_NEAR(first, 0.0f, 1e-3) << "the slices start at the condition's toe";
  // The circle meets the ground behind the face at x = -2 + sqrt(R² - (9 - 8)²) in the
  // wall's frame, 0.4 m further back than in the condition's.
  EXPECT_NEAR(last, -2 + std::sqrt(w.m_fRadius * w.m_fRadius - 1) - toeX, 1e-3);
  const float* v = w.m_YanSuanJieGuo[n - 1].v;
  EXPECT_FLOAT_EQ(v[1], -2.0f);
  EXPECT_FLOAT_EQ(v[2], 9.0f);
  EXPECT_NEAR(v[0], FuHeCircleFactor(w, n, -2, 9, w.m_fRadius, w.m_fEta, false).K, 1e-5) << "the same circle";
}

// The design of each condition searches its copy through its toe and keeps the circle
// moved back into the finished wall: it passes through the condition's toe there, each
// nail's force is its pull-out beyond that circle, and the cut-off steps below the final
// toe stay out of the earlier conditions. The search after the design prints its circle
// in the same frame.
TEST(CompositeStabilityOnTheConditionsCopy, EachConditionsCircleIsKeptInTheFinishedWall) {
  suite_test::TempDir tmp("nalc_fuhe_stage_design");
  CFuHeTDQData w = SlopedCut();
  w.m_bSheJi = 1, w.m_bJiaJin = 0, w.m_nJsType = 0;
  w.m_TuCengData.m_nNum = 1;  // one layer and no water: the toe is the only through point
  const int N = w.GetNumGongKuang(0);
  ASSERT_GE(N, 4);
  CFuHeTDQData cut = w;
  cut.m_fCutStep = 1, cut.m_fCutDepth = 3;
  for (int n = 1; n <= N; ++n) {
    ASSERT_EQ(w.NeiBuSlipcalSheJi(n, nullptr, nullptr), 1);
    ASSERT_EQ(cut.NeiBuSlipcalSheJi(n, nullptr, nullptr), 1);
    const float* v = w.m_SheJiJieGuo[n - 1].v;
    const float toeY = 8 - w.GetGongKuangDigDepth(n), toeX = w.Get_YsX(toeY, 1);
    ASSERT_LT(v[0], 10000) << "condition " << n;
    EXPECT_NEAR(std::hypot(v[1] - toeX, v[2] - toeY), v[3], 2e-3) << "condition " << n;
    if (n < N) {
      for (int i = 0; i < 5; ++i) EXPECT_EQ(cut.m_SheJiJieGuo[n - 1].v[i], v[i]) << "condition " << n << ", value " << i;
    }
    CFuHeTDQData asked = w;
    asked.m_bSheJi = 1;
    for (int i = 0; i < w.GetGongKuangNailer(n); ++i) {
      const float L = w.m_fSheJiLength[n - 1][i], T = w.m_fSheJiForce[n - 1][i];
      EXPECT_NEAR(T, asked.GetNailerChengZaiLi(i + 1, n, L, v[1], v[2], v[3]), 1e-3f * std::max(T, 1.0f)) << "condition " << n << ", nail " << i + 1;
    }
  }
  EXPECT_GT(w.m_fSheJiForce[N - 1][0] + w.m_fSheJiForce[N - 1][1], 0) << "the final circle must cross nails for the forces to tell";
  const int n = 2;
  const std::string line = Written(tmp, "after.txt", [&](FILE* fp) { return w.NeiBuSlipcalSheJiYanSuan(n, fp); });
  int k;
  float K1, K2, x, y, R;
  ASSERT_EQ(std::sscanf(line.c_str(), "%d %f %f %f %f %f", &k, &K1, &K2, &x, &y, &R), 6) << line;
  EXPECT_EQ(k, n);
  EXPECT_NEAR(std::hypot(x - 0.4f, y - 4), R, 2e-3) << line;
}

// The result tables give K1 and K2 of every condition; the design lists each installed
// nail's length, the check marks a condition short of its target in red: the first
// condition against 1.0, the later ones against the wall's factor, any K2 below 1.0.
TEST(CompositeStabilityReport, TheDesignAndCheckTablesGiveBothFactorsOfEachCondition) {
  suite_test::TempDir tmp("nalc_fuhe_tables_report");
  CFuHeTDQData w = Wall();
  w.m_fKZhengTi = 1.3f;
  const int N = w.GetNumGongKuang(0);
  ASSERT_GE(N, 3);
  // The tables read the records the runs keep in the wall, design and check alike.
  struct Stage {
    float K1, K2;
  };
  std::vector<Stage> st = {{1.05f, 1.2f}, {1.05f, 1.2f}, {1.5f, 0.95f}};
  while (static_cast<int>(st.size()) < N) st.push_back({1.5f, 1.2f});
  st.push_back({9, 9});  // beyond the wall's conditions: not written
  for (size_t n = 1; n <= st.size(); ++n) {
    for (SWDYSJieGuo* rec : {&w.m_SheJiJieGuo[n - 1], &w.m_YanSuanJieGuo[n - 1]}) {
      float* v = rec->v;
      v[0] = st[n - 1].K1, v[1] = 1.25f, v[2] = 8.5f, v[3] = 9.75f, v[4] = st[n - 1].K2;
    }
    for (int i = 0; i < 50; ++i) w.m_fSheJiLength[n - 1][i] = 4.0f + 0.5f * static_cast<float>(i);
  }
  // Each condition lists the nails installed at it: none at the first.
  ASSERT_EQ(w.GetGongKuangNailer(1), 0);
  ASSERT_EQ(w.GetGongKuangNailer(2), 1);
  ASSERT_EQ(w.GetGongKuangNailer(3), 2);

  EXPECT_EQ(w.OutNeiBuSlipcalSheJiResult(N, nullptr), -1);
  EXPECT_EQ(w.OutNeiBuSlipcalYanSuanResult(N, nullptr), -1);
  // A negative count writes the heading only.
  const std::string none = Written(tmp, "none.txt", [&](FILE* fp) { return w.OutNeiBuSlipcalSheJiResult(-1, fp) == -1 ? 1 : 0; });
  EXPECT_EQ(none.find("   1 "), std::string::npos);
  EXPECT_NE(none.find("[ 内部稳定设计结果 ]"), std::string::npos);
  const int count = static_cast<int>(st.size());
  const std::string design = Written(tmp, "design.txt", [&](FILE* fp) { return w.OutNeiBuSlipcalSheJiResult(count, fp); });
  const std::string head =
      "\n[ 内部稳定设计结果 ]\n“安全系数1”对应《土钉规范》5.3.2条规定\n“安全系数2”对应《土钉规范》5.3.5条规定\n"
      "\n工况号 安全系数1 安全系数2 圆心坐标x(m) 圆心坐标y(m) 半径(m) 土钉号 土钉长度\n"
      "   1     1.050     1.200     1.250      8.500     9.750\n"
      "   2     1.050     1.200     1.250      8.500     9.750\n" +
      std::string(48, ' ') + "  1     4.000\n"
      "   3     1.500     0.950     1.250      8.500     9.750\n" +
      std::string(48, ' ') + "  1     4.000\n" + std::string(48, ' ') + "  2     4.500\n";
  EXPECT_EQ(design.substr(0, head.size()), head);
  EXPECT_EQ(design.find("9.000"), std::string::npos);

  const std::string check = Written(tmp, "check.txt", [&](FILE* fp) { return w.OutNeiBuSlipcalYanSuanResult(count, fp); });
  EXPECT_EQ(check.rfind("\n[ 内部稳定验算结果 ]\n“安全系数1”对应《土钉规范》5.3.2条规定\n", 0), 0u);
  EXPECT_NE(check.find("\n工况号 安全系数1 安全系数2 圆心坐标x(m) 圆心坐标y(m) 半径(m)\n"), std::string::npos);
  EXPECT_EQ(check.find("9.000"), std::string::npos);
  const struct {
    int n;
    bool red;
  } cases[] = {{1, false}, {2, true}, {3, true}, {N, N == 3}};
  for (const auto& c : cases) {
    const Stage& s = st[static_cast<size_t>(c.n - 1)];
    char line[160];
    std::snprintf(line, sizeof line, "%4d %9.3f %9.3f %9.3f %10.3f %9.3f\n", c.n, s.K1, s.K2, 1.25f, 8.5f, 9.75f);
    const size_t at = check.find(line);
    ASSERT_NE(at, std::string::npos) << "condition " << c.n;
    // A red line is the text of a style block, right after its colour field.
    const size_t field = 10 + kVarnothScriptStyleField;
    const bool red = at >= field && check.compare(at - field, 10, "TextStyle=") == 0;
    EXPECT_EQ(red, c.red) << "condition " << c.n;
  }
}

// The acceptance force is ψ times the bond of the whole nail from its head down through
// the layers: the design length in a design, even where it is shorter than the given
// one, the given length in a check; a pipe bonds on its own diameter; a level nail
// keeps to the layer below its head; the excavation depth changes nothing.
TEST(CompositeSteel, TheAcceptanceForceBondsTheWholeNailFromItsHead) {
  const double pi = 3.14159265358979;
  const double l1 = 1.8 / std::sin(10 * pi / 180);  // nail 1's head 6.8 m up, the first layer ends at 5 m
  struct Case {
    const char* what;
    int design;
    float given, designed, angle;
    bool pipe;
    double want;  // kN, before ψ
  };
  const Case cases[] = {
      {"check, in the head layer", 0, 3, 9, 10, false, pi * 0.1 * 40 * 3},
      {"check, into the second layer", 0, 14, 2, 10, false, pi * 0.1 * (40 * l1 + 60 * (14 - l1))},
      {"design, the shorter design length", 1, 3, 2, 10, false, pi * 0.1 * 40 * 2},
      {"design, the longer design length", 1, 3, 14, 10, false, pi * 0.1 * (40 * l1 + 60 * (14 - l1))},
      {"pipe on its 48 mm", 0, 3, 9, 10, true, pi * 0.048 * 40 * 3},
      {"level nail", 0, 14, 9, 0, false, pi * 0.1 * 40 * 14},
  };
  for (const Case& c : cases) {
    CFuHeTDQData w = Wall();
    w.m_fPsi = 0.9f;
    w.m_bSheJi = c.design;
    CNailer& n = w.m_Nailer[0];
    n.m_fLength = c.given, n.m_fCalLength = c.designed, n.m_fAngle = c.angle;
    if (c.pipe) w.m_GangGuan[0] = CGangGuan{0, 48, 3.5f, 1};
    w.UpdateInvariants();
    ASSERT_NEAR(n.m_fY, 6.8f, 1e-5) << c.what;
    n.m_fRes6 = -1;
    const float Racc = w.GetNailerKBL_YanShou(0, 8);
    EXPECT_NEAR(Racc, 0.9 * c.want, 2e-3) << c.what;
    EXPECT_EQ(n.m_fRes6, Racc) << c.what << ": the nail keeps its acceptance force";
    EXPECT_FLOAT_EQ(w.GetNailerKBL_YanShou(0, 3), w.GetNailerKBL_YanShou(0, 100)) << c.what;
  }
  EXPECT_EQ(Wall().GetNailerKBL_YanShou(5, 8), 0) << "no sixth nail";
  EXPECT_EQ(Wall().GetNailerKBL_YanShou(-1, 8), 0);
}

TEST(CompositeSteel, BarsAndPipeWalls) {
  CFuHeTDQData w = Wall();
  w.m_bSheJi = 1;
  CFuHeAreaRes a;
  ASSERT_EQ(JiSuanNailerPeiJin_GangJin(w, 0, 100, 360, a), 1);
  EXPECT_NEAR(a.Areq, 277.8, 0.05);
  EXPECT_EQ(w.m_Nailer[0].m_GangJin.GetNumber(), 1);
  EXPECT_EQ(w.m_Nailer[0].m_GangJin.GetDiameter(), 20);
  ASSERT_EQ(JiSuanNailerPeiJin_GangJin(w, 0, 0, 360, a), 1);
  EXPECT_EQ(w.m_Nailer[0].m_GangJin.GetDiameter(), 10) << "a nail without tension takes the least bar";
  EXPECT_EQ(std::string(a.bar.GetString()), std::string(w.m_Nailer[0].m_GangJin.GetString()));
  EXPECT_NEAR(a.Aprov, 78.54, 0.01);
  // A pipe wall rounds up to the next half millimetre above the need.
  struct Case {
    float treq, t;
  } cases[] = {{3.2f, 3.5f}, {3.6f, 4.0f}, {2.1f, 2.5f}};
  for (const Case& c : cases) {
    w.m_GangGuan[1] = CGangGuan{0, 48, 3.0f, 1};
    const float A = kPi * (24 * 24 - (24 - c.treq) * (24 - c.treq));
    JiSuanNailerPeiJin_GangGuan(w, 1, A * 215 / 1000, 215, a);
    EXPECT_FLOAT_EQ(w.m_GangGuan[1].m_fT, c.t) << c.treq;
  }
  JiSuanNailerPeiJin_GangGuan(w, 1, 2000, 215, a);
  EXPECT_FLOAT_EQ(w.m_GangGuan[1].m_fT, 6.0f) << "at most an eighth of the diameter";
  // The record keeps the area the force needs, which the bar table shows and marks the wall
  // against; the result gives the ring the 6 mm wall provides.
  EXPECT_NEAR(w.m_GangGuan[1].m_fA, 1000.0 * 2000 / 215, 0.01);
  EXPECT_NEAR(a.Areq, 1000.0 * 2000 / 215, 0.01);
  EXPECT_NEAR(a.Aprov, (48.0 * 48 - 36.0 * 36) * 0.7853982, 0.01);
}

TEST(CompositeBaseChecks, HeaveSeepageUplift) {
  CFuHeKLQRes h;
  h.fai = 20, h.c = 10, h.gm1 = 18, h.h = 6, h.b2 = 6;
  h.CalK(h.h);
  EXPECT_NEAR(h.Nq, 6.3994, 1e-3);
  EXPECT_NEAR(h.Nc, 14.835, 1e-3);
  EXPECT_NEAR(h.K, 10 * 14.835 / 108, 1e-3);
  EXPECT_NEAR(h.CalK(3), 10 * 14.835 / 54, 1e-3) << "the face height is the one passed";
  h.fai = 0;
  h.CalK(h.h);
  EXPECT_NEAR(h.Nq, 1, 1e-6);
  EXPECT_NEAR(h.Nc, M_PI + 2, 1e-4) << "the undrained limit, not 0";

  // Micro-piles 3 m below a 6 m pit, dry, φ 20, c 10, γ 18: D = 3.
  CFuHeTDQData w = OneLayer(18, 10, 20, 6);
  w.m_bWXZ = 1, w.m_fWXZLength = 9, w.m_fWXZTop = 0;
  w.UpdateInvariants();
  CFuHeTDQResult res;
  CFuHeTDQ_JiSuan run(&w, nullptr, &res);
  EXPECT_EQ(run.YanSuanLongQi(), 1);
  const CFuHeKLQRes& r = res.m_KLQ;
  EXPECT_NEAR(r.D, 3, 1e-4);
  EXPECT_NEAR(r.K, (18 * 3 * 6.3994 + 10 * 14.835) / (18 * 6 + 18 * 3), 2e-3);

  CFuHeKSLRes s;
  s.hw = 2, s.t = 3, s.B = 0.65f, s.ds = 2.7f, s.e = 0.8f;
  s.CalK(nullptr);
  EXPECT_NEAR(s.ic, 0.9444, 1e-4);
  EXPECT_NEAR(s.i, 0.2312, 1e-4);
  EXPECT_NEAR(s.K, 4.085, 1e-3);
  s.hw = 0;
  EXPECT_FLOAT_EQ(s.CalK(nullptr), 100000);

  float W = 0, K = 0;
  EXPECT_EQ(w.YanSuan_ChengYaShui(3, 40, 1.1f, W, K), 1);
  EXPECT_NEAR(W, 18 * 3, 1e-4);
  EXPECT_NEAR(K, 18 * 3 / 40.0, 1e-4);
  w.YanSuan_ChengYaShui(3, 0, 1.1f, W, K);
  EXPECT_FLOAT_EQ(K, 1000000);
  w.m_fHc = 3, w.m_fPw = 40, w.m_fKw2 = 1.2f;
  EXPECT_EQ(run.YanSuanTuYong(), 1);
  EXPECT_NEAR(res.m_KTY.Ky, 18 * 3 / 40.0, 1e-4);
  EXPECT_NEAR(res.m_KTY.W, 54, 1e-4);
  EXPECT_FLOAT_EQ(res.m_KTY.Kw2, 1.2f);
}

// The surcharges behind the crest and the slope steps above the face load the heave plane
// over b1 + b2; a surcharge beyond either limit is reported and left out.
TEST(CompositeBaseChecks, HeaveEquivalentLoadsOfSurchargesAndSteps) {
  // A 6 m face (1 m wide) under a 2 m vertical step and a 3 m high, 3 m wide slope: b2 = H = 11.
  CFuHeTDQData w = OneLayer(18, 10, 20, 11);
  w.m_nPoXianNum = 3;
  w.m_PoXian[0].m_fDx = 1, w.m_PoXian[0].m_fDy = 6;
  w.m_PoXian[1].m_fDx = 0, w.m_PoXian[1].m_fDy = 2;
  w.m_PoXian[2].m_fDx = 3, w.m_PoXian[2].m_fDy = 3;
  w.UpdateInvariants();
  CFuHeTDQResult res;
  CFuHeTDQ_JiSuan run(&w, nullptr, &res);
  SetKLQCanShu(&w, &res.m_KLQ);
  CFuHeKLQRes& r = res.m_KLQ;
  double g[10] = {};
  EXPECT_EQ(w.CalGama(g), 2);
  EXPECT_NEAR(r.gs[1], 18, 1e-4);
  EXPECT_NEAR(r.gs[2], 18, 1e-4);
  EXPECT_NEAR(r.b1, 1, 1e-6);
  // Vertical step at u = 0: 18·2·11; the slope from u = 0 to 3 inside b2: 3·54/2 + 54·(11 − 3).
  EXPECT_NEAR(run.CalLongQi_FangPo(r.gs), 18 * 2 * 11 + 3 * 54 / 2.0 + 54 * 8, 1e-2);
  EXPECT_NEAR(r.sumSlope, 18 * 2 * 11 + 3 * 54 / 2.0 + 54 * 8, 1e-2);

  // The slope line is 4 m wide (P); b1 + b2 = 12, so a surcharge counts up to u = P + a = 12.
  struct Case {
    const char* what;
    int type;
    float q, depth, a, b;
    double sum;
    int depthMessages, widthMessages;
  } cases[] = {
      {"local band inside", 1, 20, 0, 2, 3, 60, 0, 0},
      {"band cut at the limit", 1, 20, 0, 6, 4, 40, 0, 0},
      {"triangle counts half", 2, 20, 0, 2, 3, 30, 0, 0},
      {"uniform over all is q0, not a band", 0, 20, 0, 2, 3, 0, 0, 0},
      {"just within the depth", 1, 20, 11.000001f, 2, 3, 60, 0, 0},
      {"near edge at the limit, no width", 1, 20, 0, 8, 3, 0, 0, 0},
      {"near edge beyond the limit", 1, 20, 0, 8.01f, 3, 0, 0, 1},
      {"too deep", 1, 20, 11.5f, 2, 3, 0, 1, 0},
      {"too deep at the limit", 1, 20, 11.5f, 8, 3, 0, 1, 1},
  };
  for (const Case& c : cases) {
    w.m_nLoadNum = 1;
    w.m_Load[0] = CLoad{};
    w.m_Load[0].m_nType = c.type, w.m_Load[0].m_fValue = c.q, w.m_Load[0].m_fDepth = c.depth;
    w.m_Load[0].m_fDistance = c.a, w.m_Load[0].m_fWidth = c.b;
    ClearMessageLog();
    EXPECT_NEAR(run.CalChaoZai(0), c.sum, 1e-3) << c.what;
    EXPECT_NEAR(r.sumLoad, c.sum, 1e-3) << c.what;
    int depthMessages = 0, widthMessages = 0;
    for (const JsMessage& m : MessageLog()) {
      EXPECT_EQ(m.level, 6) << c.what;
      if (std::strstr(m.text.GetString(), "超载深度已超出了作用范围")) ++depthMessages;
      if (std::strstr(m.text.GetString(), "已超出了地面均布荷载的计算宽度")) ++widthMessages;
    }
    EXPECT_EQ(depthMessages, c.depthMessages) << c.what;
    EXPECT_EQ(widthMessages, c.widthMessages) << c.what;
  }
  ClearMessageLog();
  w.m_Load[0].m_fDistance = 8.01f, w.m_Load[0].m_fDepth = 0;
  run.CalChaoZai(0);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_STREQ(MessageLog()[0].text.GetString(),
               "提示：第1个超载已超出了地面均布荷载的计算宽度 a≥(b+b2), 此超载超出计算范围！(a=12.010)≥(b+b2=12.000)");
}

TEST(CompositeBaseChecks, ChecksRunOnlyWhenSelectedAndNeedAResultSet) {
  CFuHeTDQData w = OneLayer(18, 10, 20, 6);
  w.m_fWaterDepthIn = 5, w.m_fWaterDepthOut = 5;  // both above the pit bottom
  w.UpdateInvariants();
  CFuHeTDQ_JiSuan bare(&w, nullptr, nullptr);
  EXPECT_EQ(bare.YanSuanLongQi(), 1);
  EXPECT_EQ(bare.YanSuanPorflow(), 1);
  EXPECT_EQ(bare.YanSuanTuYong(), 1);
  EXPECT_EQ(bare.YanSuanWeiYi(), 1);

  CFuHeTDQResult res;
  res.m_KLQ.K = -1, res.m_KTY.Ky = -1;
  w.m_bCheck[0] = 0, w.m_bCheck[1] = 1, w.m_bCheck[2] = 0;
  CFuHeTDQ_JiSuan run(&w, nullptr, &res);
  EXPECT_EQ(run.YanSuan_FHTDQ_Item(), 1);
  EXPECT_EQ(res.m_KLQ.K, -1) << "an unselected check keeps its record";
  EXPECT_EQ(res.m_KTY.Ky, -1);
  EXPECT_EQ(res.m_KSL.needed, 0) << "equal water levels need no seepage check";
  EXPECT_NEAR(res.m_KSL.ic, (10.0 - 1) / 1.8, 1e-4) << "its values are worked out all the same";
  EXPECT_FLOAT_EQ(res.m_KSL.K, 100000) << "no head difference";
}

TEST(CompositeData, CurtainAndPilesMustReachBelowThePit) {
  CFuHeTDQData w = OneLayer(18, 10, 20, 10);
  w.m_bJSWM = 1;
  struct Case {
    float length;
    int ok;
  } cases[] = {{9.9f, 0}, {10.0f, 1}, {14, 1}};
  for (const Case& c : cases) {
    w.m_fJSWMLength = c.length;
    EXPECT_EQ(w.ValidateData() == 0, c.ok == 1) << c.length;
  }
  w.m_nMethod = 1;
  EXPECT_NE(w.ValidateData(), 0) << "a classic method is not a composite one";
}

// A pile wider than the curtain it stands in is warned of and still calculated.
TEST(CompositeData, APileWiderThanTheCurtainIsWarnedOfOnly) {
  CFuHeTDQData w = OneLayer(18, 10, 20, 10);
  w.m_bJSWM = 1, w.m_fJSWMB = 0.3f;
  w.m_bWXZ = 1;
  struct Case {
    float d;
    int curtain;
    bool warned;
  } cases[] = {{300, 1, false}, {310, 1, true}, {310, 0, false}};
  for (const Case& c : cases) {
    w.m_fWXZD = c.d, w.m_bJSWM = c.curtain;
    ClearMessageLog();
    EXPECT_EQ(w.ValidateData(), 0) << c.d;
    bool warned = false;
    for (const JsMessage& m : MessageLog()) warned = warned || (m.level == 1 && std::strstr(m.text.GetString(), "微型桩直径") != nullptr);
    EXPECT_EQ(warned, c.warned) << c.d << " curtain " << c.curtain;
  }
}

namespace {
struct CancelWizard : FuHeWizard {
  bool Design(CFuHeTDQData&) override { return false; }
  bool Check(CFuHeTDQData&) override { return false; }
};

using nalc_test::RecordingRtf;
}  // namespace

TEST(CompositeProcess, DesignThenCheckMeetsBothTargetsAndWritesTheBook) {
  CFuHeTDQData w = Wall();
  suite_test::TempDir tmp_fuhe_run("nalc_fuhe_run");
  const std::string dir = tmp_fuhe_run.Folder();
  std::filesystem::create_directories(dir);
  G_strWorkPath = dir.c_str();
  w.SetFileName("F1");
  w.m_bSheJi = 1;
  w.m_bDetailCZL = 1;
  w.m_bCheck[0] = w.m_bCheck[1] = w.m_bCheck[2] = 1;
  CFuHeTDQResult res;
  RecordingRtf book;
  CFuHeTDQ_JiSuan run(&w, &book, &res);
  ASSERT_EQ(run.JiSuan(), 1);
  ASSERT_EQ(res.m_nGKStab, w.GetNumGongKuang(0));
  for (int k = 1; k <= res.m_nGKStab; ++k) {
    const CFuHeZTWDRes& z = res.m_GongKuang[k - 1].stab;
    EXPECT_GE(z.K1, w.m_fKZhengTi) << "K1, stage " << k;
    EXPECT_GE(z.K2, 1.0f) << "K2, stage " << k;
  }
  EXPECT_TRUE(std::filesystem::exists(dir + "F1_TD_JT.DXF"));
  EXPECT_TRUE(std::filesystem::exists(dir + "F1_TD_ZT.DXF"));
  EXPECT_TRUE(std::filesystem::exists(dir + "F1_TD_KL.DXF"));
  EXPECT_TRUE(std::filesystem::exists(dir + "F1_TD_ZT0.DXF"));
  ASSERT_EQ(res.m_nNailer, 5);
  for (int i = 0; i < res.m_nNailer; ++i) EXPECT_GT(res.m_Area[i].Aprov, res.m_Area[i].Areq) << "nail " << i + 1;
  EXPECT_EQ(run.WriteBook(), 1);
  EXPECT_NE(book.text.find("满足要求！"), std::string::npos);
  EXPECT_EQ(book.text.find("不满足要求！"), std::string::npos);
  EXPECT_NE(book.text.find("抗隆起稳定性计算"), std::string::npos);
  EXPECT_NE(book.text.find("[工况2]"), std::string::npos) << "the bearing process of each stage";
  EXPECT_NE(book.text.find("第1坡土压力"), std::string::npos);

  // The designed wall, checked with its own steel, holds in every stage.
  w.m_bSheJi = 0;
  CFuHeTDQResult chk;
  CFuHeTDQ_JiSuan check(&w, nullptr, &chk);
  ASSERT_EQ(check.JiSuan(), 1);
  for (int k = 1; k <= chk.m_nGKStab; ++k) {
    EXPECT_GE(chk.m_GongKuang[k - 1].stab.K1, w.m_fKZhengTi - 0.001f) << "stage " << k;
    EXPECT_GE(chk.m_GongKuang[k - 1].stab.K2, 1.0f - 0.001f) << "stage " << k;
  }
  for (int k = 1; k <= chk.m_nGK; ++k) {
    const CFuHeGongKuangRes& g = chk.m_GongKuang[k - 1];
    for (int j = 0; j < g.nailNum; ++j)
      EXPECT_GE(g.nails[j].R, 0.999f * 1.4f * g.nails[j].Tjk) << "stage " << k << " nail " << j + 1;
  }
}

TEST(CompositeProcess, WithoutAdoptingTheWallKeepsItsLengths) {
  CFuHeTDQData w = Wall();
  w.m_bSheJi = 1, w.m_bWriteBackLength = 0;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fLength, 3) << "nail " << i + 1;
    EXPECT_GT(w.m_Nailer[i].m_fCalLength, 3) << "its design length is kept beside it";
  }
}

TEST(CompositeProcess, DesignLengthIsTheLongerOfPullOutAndStability) {
  CFuHeTDQData w = Wall();
  w.m_bSheJi = 1, w.m_bUseKLLength = 0;  // the stability design starts from the given lengths
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  const CFuHeZTWDRes& last = r.m_GongKuang[r.m_nGKStab - 1].stab;
  for (int i = 0; i < 5; ++i) {
    EXPECT_GE(w.m_Nailer[i].m_fCalLength, w.m_Nailer[i].m_fRes7 - 1e-6f) << "nail " << i + 1;
    if (i < static_cast<int>(last.nails)) {
      EXPECT_GE(w.m_Nailer[i].m_fCalLength, last.lengths[i] - 1e-6f) << "nail " << i + 1;
    }
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fLength, w.m_Nailer[i].m_fCalLength) << "adopted";
  }
}

TEST(CompositeProcess, OverallProgressOfTheAutomaticRuns) {
  struct Recorder : FuHeWizard {
    std::vector<int> overall;
    // The values the overall bar takes, in order.
    void Progress(const char*, int, int all) override {
      if (all > 0 && (overall.empty() || overall.back() != all)) overall.push_back(all);
    }
  };
  CFuHeTDQData w = Wall();
  w.m_bSheJi = 1;
  CFuHeTDQResult r;
  Recorder design;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r, &design);
  ASSERT_EQ(run.JiSuan(), 1);
  EXPECT_EQ(design.overall, (std::vector<int>{33, 66, 100})) << "three design items";
  w.m_bSheJi = 0, w.m_bDetailYanSuan = 0;
  Recorder check;
  CFuHeTDQ_JiSuan chk(&w, nullptr, &r, &check);
  ASSERT_EQ(chk.JiSuan(), 1);
  EXPECT_EQ(check.overall, (std::vector<int>{33, 66})) << "the external flag counts but never runs";
  // A detailed check walks the engineer through its steps and posts no progress.
  w.m_bDetailYanSuan = 1;
  Recorder detailed;
  CFuHeTDQ_JiSuan walked(&w, nullptr, &r, &detailed);
  ASSERT_EQ(walked.JiSuan(), 1);
  EXPECT_TRUE(detailed.overall.empty());
}

// The detailed stability design starts from the engineer's initial lengths as a design,
// whatever the steps before left on the wall: its conditions' copies take the wall's mode.
TEST(CompositeProcess, TheDetailedStabilityDesignRunsAsADesign) {
  struct Steps : FuHeWizard {
    std::vector<int> modes;
    bool Design(CFuHeTDQData& w) override {
      w.m_bSheJi = 0;  // whatever the wizard left
      return true;
    }
    int StabilitySteps(CFuHeTDQData& w, bool design) override {
      modes.push_back(w.m_bSheJi);
      return FuHeWizard::StabilitySteps(w, design);
    }
  };
  CFuHeTDQData w = Wall();
  w.m_bSheJi = 1, w.m_bDetailSheJi = 1, w.m_bKangLaSheJi = 0, w.m_bZhengTiSheJi = 1, w.m_bAreaCal = 0;
  CFuHeTDQResult r;
  Steps steps;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r, &steps);
  ASSERT_EQ(run.JiSuan(), 1);
  EXPECT_EQ(steps.modes, std::vector<int>{1});
  // Designed: every condition meets both targets with the lengths the design left.
  for (int k = 1; k <= w.GetNumGongKuang(0); ++k) {
    const float* v = w.m_SheJiJieGuo[k - 1].v;
    EXPECT_GE(v[0], w.Get_k_NeiBuSlipcalSheJi(k) - 1e-4f) << "condition " << k;
    EXPECT_GE(v[4], 1.0f - 1e-4f) << "condition " << k;
  }
}

// A check starts from nothing of an earlier check: a condition it does not reckon keeps
// no length or force of the run before.
TEST(CompositeProcess, ACheckClearsTheEarlierChecksStabilityLengthsAndForces) {
  CFuHeTDQData w = Wall();
  w.m_bSheJi = 0, w.m_bDetailYanSuan = 0, w.m_bKangLaYanSuan = 0, w.m_bAreaCal = 0;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan first(&w, nullptr, &r);
  ASSERT_EQ(first.JiSuan(), 1);
  const int N = w.GetNumGongKuang(0);
  ASSERT_GT(w.m_fYanSuanLength[N - 1][0], 0);
  ASSERT_GT(*std::max_element(w.m_fYanSuanForce[N - 1], w.m_fYanSuanForce[N - 1] + w.m_nNailerNum), 0);
  w.m_bZhengTiYanSuan = 0;
  CFuHeTDQ_JiSuan second(&w, nullptr, &r);
  ASSERT_EQ(second.JiSuan(), 1);
  for (int k = 1; k <= w.GetNumGongKuang(1); ++k)
    for (int i = 0; i < w.m_nNailerNum; ++i) {
      EXPECT_EQ(w.m_fYanSuanLength[k - 1][i], 0) << k << " " << i;
      EXPECT_EQ(w.m_fYanSuanForce[k - 1][i], 0) << k << " " << i;
    }
}

// The automatic stability design and check move their step bar after each work condition
// by the share of the excavation steps done before it.
TEST(CompositeProcess, TheStabilityStepBarFollowsTheWorkConditions) {
  struct Recorder : FuHeWizard {
    const char* text;
    std::vector<int> bars;
    explicit Recorder(const char* t) : text(t) {}
    void Progress(const char* step, int bar, int) override {
      if (std::string(step) == text) bars.push_back(bar);
    }
  };
  for (int design : {1, 0}) {
    CFuHeTDQData w = Wall();
    w.m_bSheJi = design, w.m_bDetailSheJi = w.m_bDetailYanSuan = 0;
    ASSERT_EQ(w.m_nStepNum, 4);
    ASSERT_EQ(w.GetNumGongKuang(0), 5);
    CFuHeTDQResult r;
    Recorder rec(design ? "整体稳定设计..." : "整体稳定验算...");
    CFuHeTDQ_JiSuan run(&w, nullptr, &r, &rec);
    ASSERT_EQ(run.JiSuan(), 1);
    // At the start, after each of the five conditions, at the end.
    EXPECT_EQ(rec.bars, (std::vector<int>{0, 0, 25, 50, 75, 100, 100})) << rec.text;
  }
}

// A detailed check left at an earlier work condition reports the stability of the conditions
// walked and no further; an automatic check reports every one.
TEST(CompositeProcess, ADetailedCheckLeftEarlyReportsTheConditionsWalked) {
  struct LeaveAfterFirst : FuHeWizard {
    int StabilitySteps(CFuHeTDQData&, bool) override { return 1; }
  };
  CFuHeTDQData w = Wall();
  ASSERT_GE(w.GetNumGongKuang(0), 2);
  w.m_bSheJi = 0, w.m_bDetailYanSuan = 1, w.m_bKangLaYanSuan = 0, w.m_bAreaCal = 0;
  struct Case {
    int detail;
    int done;
  } cases[] = {{1, 1}, {0, w.GetNumGongKuang(0)}};
  for (const Case& c : cases) {
    w.m_bDetailYanSuan = c.detail;
    CFuHeTDQResult r;
    LeaveAfterFirst wizard;
    CFuHeTDQ_JiSuan run(&w, nullptr, &r, &wizard);
    ASSERT_EQ(run.JiSuan(), 1);
    int done = 0;
    for (const CFuHeGKRes& g : r.m_GK) done += g.stabDone ? 1 : 0;
    EXPECT_EQ(done, c.done) << "detail " << c.detail;
    EXPECT_TRUE(r.m_GK[0].stabDone);
    RecordingRtf book;
    r.Out_Rtf_ZTWD_New(&book, 0, 4, 2, "");
    EXPECT_EQ(book.Has("4.2.2 工况2"), c.done >= 2) << "detail " << c.detail;
  }
}

TEST(CompositeProcess, RefusalsLeaveTheWall) {
  CFuHeTDQData w = Wall();
  const CFuHeTDQData before = w;
  CFuHeTDQ_JiSuan noResult(&w, nullptr, nullptr);
  EXPECT_EQ(noResult.JiSuan(), 0);
  CFuHeTDQResult res;
  CancelWizard cancel;
  CFuHeTDQ_JiSuan cancelled(&w, nullptr, &res, &cancel);
  EXPECT_EQ(cancelled.JiSuan(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fLength, before.m_Nailer[i].m_fLength);
  w.m_fDigDepth = 0;
  CFuHeTDQ_JiSuan invalid(&w, nullptr, &res);
  EXPECT_EQ(invalid.JiSuan(), 0);
}

// The section-area records of a design give the tension the nail must carry and the design
// strength of the steel chosen for it, whichever demand set the size.
TEST(CompositeProcess, DesignAreaRecordsTakeTheDesignStrength) {
  CFuHeTDQData w = Wall();
  w.m_bKangLaSheJi = 1, w.m_bZhengTiSheJi = 0, w.m_bAreaCal = 1;
  w.m_GangGuan[1] = CGangGuan{1, 48, 3.5f, 1};
  w.m_Nailer[0].m_GangJin.Set(1, 1, 12);  // a bar of another grade before the design
  CFuHeTDQResult res;
  CFuHeTDQ_JiSuan run(&w, nullptr, &res);
  ASSERT_EQ(run.JiSuan(), 1);
  ASSERT_EQ(res.m_nNailer, 5);
  Rein_Prop p;
  get_rein_property(w.m_nNailerGrade, &p);
  for (int i = 0; i < 5; ++i) {
    const CFuHeAreaRes& a = res.m_Area[i];
    EXPECT_EQ(a.kind, i == 1 ? 1 : 0) << i;
    EXPECT_FLOAT_EQ(a.fy, i == 1 ? 310.0f : p.fy) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(a.Nj, w.m_Nailer[i].m_fRes3) << "the nail's pull-out design tension, nail " << i + 1;
    EXPECT_GT(a.Nj, 0) << "nail " << i + 1;
  }
}

// A check weighs the section the nail has: a pipe's ring rounded up to a whole mm², a bar's
// own area; a design records the area it found the nail to need.
TEST(CompositeProcess, AreaRecordsHoldTheSectionAsCalculated) {
  CFuHeTDQData w = Wall();
  w.m_bKangLaSheJi = w.m_bKangLaYanSuan = 1, w.m_bZhengTiSheJi = w.m_bZhengTiYanSuan = 0, w.m_bAreaCal = 1;
  w.m_GangGuan[1] = CGangGuan{1, 48, 3.5f, 1};
  w.m_Nailer[0].m_GangJin.Set(2, 2, 20);
  w.m_bSheJi = 0;
  CFuHeTDQResult chk;
  CFuHeTDQ_JiSuan check(&w, nullptr, &chk);
  ASSERT_EQ(check.JiSuan(), 1);
  EXPECT_EQ(chk.m_Area[1].kind, 1);
  EXPECT_FLOAT_EQ(chk.m_Area[1].area, 490.0f) << "π·24² − π·20.5² = 489.3 mm², up to the next mm²";
  EXPECT_EQ(chk.m_Area[0].kind, 0);
  EXPECT_NEAR(chk.m_Area[0].area, 628.3f, 0.1f) << "two 20 bars";
  EXPECT_EQ(std::string(chk.m_Area[0].bar.GetString()), std::string(w.m_Nailer[0].m_GangJin.GetString()));
  for (int i = chk.m_nNailer; i < CFuHeTDQResult::kMaxNails; ++i)
    ASSERT_STREQ(chk.m_Area[i].bar.GetString(), "8E32") << "a record beyond the nails stays as made, " << i;
  w.m_bSheJi = 1;
  CFuHeTDQResult des;
  CFuHeTDQ_JiSuan design(&w, nullptr, &des);
  ASSERT_EQ(design.JiSuan(), 1);
  for (int i = 0; i < des.m_nNailer; ++i) {
    EXPECT_GT(des.m_Area[i].area, 0) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(des.m_Area[i].area, w.m_Nailer[i].m_fRes5) << "the nail's required area, nail " << i + 1;
  }
}

namespace {
// A wall whose own check of a condition reckons its design tensions with a 20 % larger
// load factor.
struct HeavierCheck : CFuHeTDQData {
  int JuBuKangLaYanSuan(int k, FILE* fp, CBase_SGT* canvas, CRTF* rtf) override {
    const float gf = m_fLoadFactor;
    m_fLoadFactor = 1.2f * gf;
    const int done = CFuHeTDQData::JuBuKangLaYanSuan(k, fp, canvas, rtf);
    m_fLoadFactor = gf;
    return done;
  }
};
}  // namespace

// The steel check's axial tension N_j is the nail's largest design tension as the wall's own
// check of its conditions leaves it: the largest γ0·γF·N_k over the conditions, not the last
// condition's.
TEST(CompositeProcess, TheSteelCheckTakesTheLargestDesignTensionTheWallsCheckLeft) {
  for (int own : {0, 1}) {
    HeavierCheck heavier;
    CFuHeTDQData plain;
    CFuHeTDQData& w = own ? static_cast<CFuHeTDQData&>(heavier) : plain;
    w = Wall();
    w.m_bSheJi = 0;
    w.m_bKangLaYanSuan = 1, w.m_bZhengTiYanSuan = 0, w.m_bAreaCal = 1;
    w.m_bCheck[0] = w.m_bCheck[1] = w.m_bCheck[2] = 0;
    CFuHeTDQResult res;
    CFuHeTDQ_JiSuan run(&w, nullptr, &res);
    ASSERT_EQ(run.JiSuan(), 1);
    const float g = w.m_fGama0 * (own ? 1.2f * w.m_fLoadFactor : w.m_fLoadFactor);
    const int N = w.GetNumGongKuang(1);
    bool earlierPulls = false;
    for (int i = 0; i < w.m_nNailerNum; ++i) {
      const std::string at = "nail " + std::to_string(i + 1) + (own ? ", the wall's own check" : ", plain wall");
      float largest = 0, last = 0;
      for (int k = 1; k <= N; ++k) {
        const CFuHeGongKuangRes& c = res.m_GongKuang[k - 1];
        if (i >= c.nailNum) continue;
        largest = std::max(largest, g * c.nails[i].Tjk);
        last = g * c.nails[i].Tjk;
      }
      ASSERT_GT(largest, 0.0f) << at;
      earlierPulls = earlierPulls || largest > last * 1.001f;
      EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fRes3, largest) << at;
      EXPECT_FLOAT_EQ(res.m_Area[i].Nj, largest) << at;
    }
    EXPECT_TRUE(earlierPulls) << "the fixture must have a nail pulled hardest before the last condition";
  }
}

// The largest characteristic tension is the design's: a check, however short its nails,
// leaves what the design kept, and takes its steel from the largest design tension of its
// own conditions instead.
TEST(CompositeProcess, ACheckLeavesTheDesignsLargestCharacteristicTension) {
  CFuHeTDQData w = Wall();
  w.m_bKangLaSheJi = w.m_bKangLaYanSuan = 1, w.m_bZhengTiSheJi = w.m_bZhengTiYanSuan = 0, w.m_bAreaCal = 1;
  w.m_bCheck[0] = w.m_bCheck[1] = w.m_bCheck[2] = 0;
  w.m_bSheJi = 1;
  CFuHeTDQResult des;
  CFuHeTDQ_JiSuan design(&w, nullptr, &des);
  ASSERT_EQ(design.JiSuan(), 1);
  std::vector<float> kept(w.m_nNailerNum);
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    kept[i] = w.m_Nailer[i].m_fRes1;
    ASSERT_GT(kept[i], 0.0f) << "nail " << i + 1;
  }
  // A surcharge added after the design pulls every nail harder in the check.
  CLoad& q = w.m_Load[w.m_nLoadNum++];
  q = CLoad{};
  q.m_nType = 0, q.m_fValue = 40;
  w.UpdateInvariants();
  w.m_bSheJi = 0;
  CFuHeTDQResult chk;
  CFuHeTDQ_JiSuan check(&w, nullptr, &chk);
  ASSERT_EQ(check.JiSuan(), 1);
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    EXPECT_EQ(w.m_Nailer[i].m_fRes1, kept[i]) << "nail " << i + 1;
    EXPECT_GT(chk.m_Area[i].Nj, w.m_fGama0 * w.m_fLoadFactor * kept[i]) << "the check's own tension, nail " << i + 1;
  }
  // With the surcharge taken off again, the next check's steel is that check's own, not
  // the larger tension the surcharged check left in the nails.
  --w.m_nLoadNum;
  w.UpdateInvariants();
  CFuHeTDQResult again;
  CFuHeTDQ_JiSuan recheck(&w, nullptr, &again);
  ASSERT_EQ(recheck.JiSuan(), 1);
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    float largest = 0;
    for (int k = 1; k <= w.GetNumGongKuang(1); ++k)
      if (i < again.m_GongKuang[k - 1].nailNum) largest = std::max(largest, w.m_fGama0 * w.m_fLoadFactor * again.m_GongKuang[k - 1].nails[i].Tjk);
    EXPECT_LT(largest, chk.m_Area[i].Nj) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(again.m_Area[i].Nj, largest) << "nail " << i + 1;
  }
}

namespace {
// A wall that tells which of its conditions it is asked to design ('d') or check ('c').
struct ConditionDesignProbe : CFuHeTDQData {
  std::vector<std::pair<char, int>> asked;
  int JuBuKangLaSheJi(int k, FILE* fp, CBase_SGT* canvas, CRTF* rtf) override {
    asked.emplace_back('d', k);
    return CFuHeTDQData::JuBuKangLaSheJi(k, fp, canvas, rtf);
  }
  int JuBuKangLaYanSuan(int k, FILE* fp, CBase_SGT* canvas, CRTF* rtf) override {
    asked.emplace_back('c', k);
    return CFuHeTDQData::JuBuKangLaYanSuan(k, fp, canvas, rtf);
  }
};
}  // namespace

// A check's local pull-out first has the wall design its first condition, once, and the
// result set takes that condition's slope-step pressures from it; then the wall checks each
// condition in turn, whichever way the check is walked.
TEST(CompositeProcess, TheLocalPullOutCheckDesignsTheFirstConditionOnceThenTheWallChecksEach) {
  for (int detailed : {0, 1}) {
    ConditionDesignProbe w;
    static_cast<CFuHeTDQData&>(w) = Wall();
    w.m_bSheJi = 0, w.m_bDetailYanSuan = detailed;
    w.m_bKangLaYanSuan = 1, w.m_bZhengTiYanSuan = 0, w.m_bAreaCal = 0;
    w.m_bCheck[0] = w.m_bCheck[1] = w.m_bCheck[2] = 0;
    CFuHeTDQData first = w;
    ASSERT_EQ(first.JuBuKangLaSheJi(1, nullptr, nullptr, nullptr), 1);
    CFuHeTDQResult res;
    FuHeWizard walk;  // the steps shown and left as they are
    CFuHeTDQ_JiSuan run(&w, nullptr, &res, detailed ? &walk : nullptr);
    ASSERT_EQ(run.JiSuan(), 1);
    std::vector<std::pair<char, int>> expected{{'d', 1}};
    for (int k = 1; k <= w.GetNumGongKuang(1); ++k) expected.emplace_back('c', k);
    EXPECT_EQ(w.asked, expected) << "detailed " << detailed;
    const CFuHeGongKuangRes& g = res.m_GongKuang[0];
    ASSERT_GT(g.slopeNum, 0);
    for (int s = 0; s < g.slopeNum; ++s) {
      const float* v = first.m_fPoXianTYL[0][s];
      const float want[] = {v[0], v[1], v[3], v[4], v[5], v[2]};
      const float got[] = {g.slopes[s].ka, g.slopes[s].ea, g.slopes[s].pm, g.slopes[s].h, g.slopes[s].gama, g.slopes[s].fai};
      for (int q = 0; q < 6; ++q) EXPECT_FLOAT_EQ(got[q], want[q]) << "detailed " << detailed << " step " << s + 1 << " value " << q;
    }
  }
}

// A check raises the nails' largest pull-out forces; a design run after it in the same
// session sizes the steel by its own circles only, as on a freshly opened wall.
TEST(CompositeProcess, ACheckBeforeADesignLeavesTheDesignsSteel) {
  auto design = [](CFuHeTDQData& w, CFuHeTDQResult& res) {
    w.m_bSheJi = 1, w.m_bKangLaSheJi = w.m_bZhengTiSheJi = w.m_bAreaCal = 1, w.m_bDetailSheJi = 0;
    CFuHeTDQ_JiSuan run(&w, nullptr, &res);
    return run.JiSuan();
  };
  CFuHeTDQData fresh = Wall(), after = Wall();
  // The engineer checks long nails first, then designs from the wall's own lengths.
  std::vector<float> given;
  for (int i = 0; i < after.m_nNailerNum; ++i) given.push_back(after.m_Nailer[i].m_fLength), after.m_Nailer[i].m_fLength = 20, after.m_Nailer[i].m_GangJin.Set(4, 2, 32);
  after.m_bSheJi = 0, after.m_bKangLaYanSuan = after.m_bZhengTiYanSuan = 1, after.m_bAreaCal = 0;
  CFuHeTDQResult chk;
  CFuHeTDQ_JiSuan check(&after, nullptr, &chk);
  ASSERT_EQ(check.JiSuan(), 1);
  std::vector<float> checked;
  for (int i = 0; i < after.m_nNailerNum; ++i) checked.push_back(after.m_Nailer[i].m_fRes8), after.m_Nailer[i].m_fLength = given[static_cast<size_t>(i)];
  CFuHeTDQResult ra, rb;
  ASSERT_EQ(design(fresh, ra), 1);
  ASSERT_EQ(design(after, rb), 1);
  bool checkPulledHarder = false;
  for (int i = 0; i < ra.m_nNailer; ++i) {
    checkPulledHarder = checkPulledHarder || checked[static_cast<size_t>(i)] > fresh.m_Nailer[i].m_fRes8 + 0.01f;
    EXPECT_FLOAT_EQ(after.m_Nailer[i].m_fRes8, fresh.m_Nailer[i].m_fRes8) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(rb.m_Area[i].Areq, ra.m_Area[i].Areq) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(after.m_Nailer[i].m_fRes5, fresh.m_Nailer[i].m_fRes5) << "nail " << i + 1;
  }
  EXPECT_TRUE(checkPulledHarder) << "the check should ask more of some nail than the design does";
}

TEST(CompositeProcess, DetailedDesignAreaRecordsDifferOnlyByTheTension) {
  auto design = [](int detailed, CFuHeTDQData& w, CFuHeTDQResult& res) {
    w = Wall();
    w.m_bKangLaSheJi = w.m_bZhengTiSheJi = w.m_bAreaCal = 1;
    w.m_bDetailSheJi = detailed;
    FuHeWizard steps;  // confirms every step as it stands
    CFuHeTDQ_JiSuan run(&w, nullptr, &res, &steps);
    return run.JiSuan();
  };
  CFuHeTDQData a, d;
  CFuHeTDQResult ra, rd;
  ASSERT_EQ(design(0, a, ra), 1);
  ASSERT_EQ(design(1, d, rd), 1);
  ASSERT_EQ(ra.m_nNailer, rd.m_nNailer);
  bool stabilityPulls = false;
  for (int i = 0; i < ra.m_nNailer; ++i) {
    EXPECT_FLOAT_EQ(ra.m_Area[i].fy, rd.m_Area[i].fy) << i;
    EXPECT_FLOAT_EQ(ra.m_Area[i].Areq, rd.m_Area[i].Areq) << i;
    EXPECT_FLOAT_EQ(ra.m_Area[i].Aprov, rd.m_Area[i].Aprov) << i;
    EXPECT_FLOAT_EQ(ra.m_Area[i].Nj, a.m_Nailer[i].m_fRes3) << i;
    EXPECT_FLOAT_EQ(rd.m_Area[i].Nj, std::max(d.m_Nailer[i].m_fRes3, d.m_Nailer[i].m_fRes8)) << i;
    stabilityPulls = stabilityPulls || d.m_Nailer[i].m_fRes8 > d.m_Nailer[i].m_fRes3;
  }
  EXPECT_TRUE(stabilityPulls) << "the fixture should let the stability pull harder on some nail";
}

// A detailed stability design left after the first condition keeps that condition's result only.
TEST(CompositeProcess, ADetailedDesignLeftEarlyKeepsTheConditionsDesigned) {
  struct LeaveAfterFirst : FuHeWizard {
    int StabilitySteps(CFuHeTDQData&, bool) override { return 1; }
  } steps;
  CFuHeTDQData w = Wall();
  w.m_bKangLaSheJi = 0, w.m_bZhengTiSheJi = 1, w.m_bAreaCal = 0;
  w.m_bDetailSheJi = 1;
  CFuHeTDQResult res;
  CFuHeTDQ_JiSuan run(&w, nullptr, &res, &steps);
  ASSERT_EQ(run.JiSuan(), 1);
  ASSERT_GE(res.m_nGKStab, 2);
  EXPECT_TRUE(res.m_GK[0].stabDone);
  for (int k = 2; k <= res.m_nGKStab; ++k) EXPECT_FALSE(res.m_GK[k - 1].stabDone) << "condition " << k;
}

// The detailed stability design starts where the engineer chose in the initial-length
// step, and takes each condition's design as the stability steps left it.
TEST(CompositeProcess, ADetailedDesignStartsFromTheInitialLengthsAndKeepsTheStepsDesign) {
  struct Steps : FuHeWizard {
    float initial = 11;
    bool accept = true;
    std::vector<FuHeStability> stepped;
    int asked = 0;
    // The steps' dialog designs in the wall; what it left there is the design.
    int StabilitySteps(CFuHeTDQData& w, bool design) override {
      if (stepped.empty()) return FuHeWizard::StabilitySteps(w, design);
      for (int k = 1; k <= static_cast<int>(stepped.size()); ++k) {
        const FuHeStability& s = stepped[static_cast<size_t>(k - 1)];
        w.m_SheJiJieGuo[k - 1] = s.rec;
        for (size_t j = 0; j < s.lengths.size(); ++j) {
          w.m_fSheJiLength[k - 1][j] = s.lengths[j], w.m_fSheJiForce[k - 1][j] = s.forces[j];
          w.m_Nailer[j].m_fCalLength = s.lengths[j];
        }
      }
      return static_cast<int>(stepped.size());
    }
    bool InitialLengths(CFuHeTDQData& w) override {
      ++asked;
      for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fCalLength = initial;
      return accept;
    }
  };
  auto run = [](Steps& steps, CFuHeTDQData& w, CFuHeTDQResult& res) {
    w = Wall();
    w.m_bKangLaSheJi = 0, w.m_bZhengTiSheJi = 1, w.m_bAreaCal = 0, w.m_bDetailSheJi = 1;
    CFuHeTDQ_JiSuan calc(&w, nullptr, &res, &steps);
    return calc.JiSuan();
  };
  // The steps kept nothing: every condition is designed from the chosen 11 m, which hold
  // already; the wall's own 3 m need lengthening.
  Steps chosen;
  CFuHeTDQData w;
  CFuHeTDQResult res;
  ASSERT_EQ(run(chosen, w, res), 1);
  EXPECT_EQ(chosen.asked, 1);
  ASSERT_EQ(res.m_nGKStab, w.GetNumGongKuang(0));
  for (int k = 1; k <= res.m_nGKStab; ++k) {
    const CFuHeZTWDRes& z = res.m_GongKuang[k - 1].stab;
    ASSERT_TRUE(res.m_GK[k - 1].stabDone) << k;
    ASSERT_EQ(z.nails, static_cast<float>(w.GetGongKuangNailer(k))) << k;
    for (int j = 0; j < static_cast<int>(z.nails); ++j) EXPECT_FLOAT_EQ(z.lengths[j], 11) << "condition " << k;
  }
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fLength, 11) << "nail " << i + 1 << " adopts its design length";
  // Leaving the initial-length step skips the stability design.
  Steps left;
  left.accept = false;
  ASSERT_EQ(run(left, w, res), 1);
  for (int k = 1; k <= res.m_nGKStab; ++k) EXPECT_FALSE(res.m_GK[k - 1].stabDone) << k;
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fLength, 3) << "nail " << i + 1;
  // What the steps designed is the result, not a design run again.
  Steps kept;
  kept.initial = 7;
  for (int k = 1; k <= w.GetNumGongKuang(0); ++k) {
    FuHeStability s;
    s.ok = 1, s.K1 = 1.5f + 0.01f * k, s.K2 = 1.2f, s.reached = true;
    s.rec.v[0] = s.K1, s.rec.v[4] = s.K2;
    s.lengths.assign(static_cast<size_t>(w.GetGongKuangNailer(k)), 7.0f);
    s.forces.assign(s.lengths.size(), 10.0f * k);
    kept.stepped.push_back(s);
  }
  ASSERT_EQ(run(kept, w, res), 1);
  for (int k = 1; k <= res.m_nGKStab; ++k) {
    EXPECT_FLOAT_EQ(res.m_GongKuang[k - 1].stab.K1, 1.5f + 0.01f * k) << k;
    for (int j = 0; j < w.GetGongKuangNailer(k); ++j) EXPECT_FLOAT_EQ(w.m_fSheJiForce[k - 1][j], 10.0f * k) << k << "/" << j;
  }
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fLength, 7) << "nail " << i + 1;
}

// Each condition's record takes the soil above its dig level; on piles the last level is
// the pit bottom, below the face's toe.
TEST(CompositeProcess, ConditionRecordsOfAWallOnPiles) {
  CFuHeTDQData w = Wall();
  w.m_bWithPile = 1, w.m_fPileTopDepth = 6, w.m_fPileBottomDepth = 14;
  w.m_nNailerNum = 4;
  w.m_nStepNum = 3, w.m_fStep[0] = w.m_fStep[1] = w.m_fStep[2] = 2;
  w.m_bKangLaSheJi = w.m_bZhengTiSheJi = w.m_bAreaCal = 0;
  w.UpdateInvariants();
  CFuHeTDQResult res;
  CFuHeTDQ_JiSuan run(&w, nullptr, &res);
  ClearMessageLog();
  const int ran = run.JiSuan();
  std::string log;
  for (const JsMessage& m : MessageLog()) log += std::string(m.text.GetString()) + "\n";
  ASSERT_EQ(ran, 1) << log;
  const int n = res.m_nGK;
  ASSERT_GE(n, 2);
  const CFuHeGongKuangRes& last = res.m_GongKuang[n - 1];
  EXPECT_FLOAT_EQ(last.digDepth, 8);
  EXPECT_NEAR(last.fai, (3 * 15 + 5 * 18) / 8.0, 1e-4) << "the 2 m of soil between the toe and the pit bottom count";
  EXPECT_NEAR(last.gama, (3 * 18 + 5 * 19) / 8.0, 1e-4);
  EXPECT_NEAR(res.m_GongKuang[0].fai, 15, 1e-4);
  for (int k = 1; k <= std::max(res.m_nGK, res.m_nGKStab); ++k)
    EXPECT_EQ(res.m_GongKuang[k - 1].stab.nails, k <= res.m_nGKStab ? static_cast<float>(w.GetGongKuangNailer(k)) : 2.0f) << k;
}

// The result file carries its identifier line only; reading it back knows its own kind
// and refuses any other file.
TEST(CompositeResultFile, RoundTripsByItsIdentifier) {
  suite_test::TempDir tmp("nalc_fuhe_result");
  const std::string ours = tmp.File("run.FHR"), foreign = tmp.File("other.FHR"), longer = tmp.File("longer.FHR");
  nalc::CFuHeTDQResult r;
  ASSERT_EQ(r.SaveData(ours.c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(ours), "FuHeNAILER_Result_V1\n");
  nalc::CFuHeTDQResult back;
  EXPECT_EQ(back.LoadData(ours.c_str()), 1);
  suite_test::WriteFile(foreign, "FuHeNAILER_Data_V1\n");
  EXPECT_EQ(back.LoadData(foreign.c_str()), 0);
  suite_test::WriteFile(longer, "FuHeNAILER_Result_V10\n");
  EXPECT_EQ(back.LoadData(longer.c_str()), 0) << "a longer identifier is another kind";
  EXPECT_EQ(back.LoadData(tmp.File("missing.FHR").c_str()), 0);
  EXPECT_EQ(r.SaveData(tmp.File("no/such/folder.FHR").c_str()), 0);
}

// Callers that hold only the result-record base save, load and ask for changes through
// its table; the composite result answers there as it does by its own name.
TEST(CompositeResultFile, AnswersThroughTheResultBase) {
  suite_test::TempDir tmp("nalc_fuhe_result_base");
  std::string path = tmp.File("run.FHR"), foreign = tmp.File("other.FHR");
  nalc::CFuHeTDQResult r;
  r.m_nGK = 3;
  CJsResultBase& base = r;
  EXPECT_EQ(base.bModified(), 0);
  ASSERT_EQ(base.SaveData(path.data()), 1);
  EXPECT_EQ(suite_test::ReadFile(path), "FuHeNAILER_Result_V1\n");
  EXPECT_EQ(base.SaveData_Ex(path.data()), 0);
  EXPECT_EQ(suite_test::ReadFile(path), "FuHeNAILER_Result_V1\n") << "the extended form writes nothing";
  EXPECT_EQ(base.LoadData(path.data()), 1);
  EXPECT_EQ(r.m_nGK, 3) << "loading keeps the results held";
  suite_test::WriteFile(foreign, "FuHeNAILER_Data_V1\n");
  EXPECT_EQ(base.LoadData(foreign.data()), 0);
  EXPECT_EQ(r.SaveData(static_cast<FILE*>(nullptr)), 0);
}

TEST(CompositePressure, SingleLevelSpreadSlopeAsSurchargesAndTheSimplifiedDiagram) {
  // A vertical 6 m cut, γ 18, φ 30°.
  CFuHeTDQData w = OneLayer(18, 0, 30, 6);
  // A 2 m strip 2 m behind the edge spreads at 45° onto the face between 4 m and −2 m: q/3.
  CLoad strip;
  strip.m_nType = 1, strip.m_fValue = 30, strip.m_fDistance = 2, strip.m_fWidth = 2, strip.m_nForm = 1;
  float xHit = 99;
  EXPECT_NEAR(w.Get_Sigma_Load(&strip, 3, xHit), 10, 1e-4);
  EXPECT_NEAR(xHit, 0, 1e-5) << "its 45° line meets the face";
  EXPECT_EQ(w.Get_Sigma_Load(&strip, 4.5f, xHit), 0) << "above the band";
  EXPECT_EQ(w.Get_Sigma_Load(3, 3, xHit), 0) << "no such load record";
  // Only a load whose line meets the slope within the limit counts.
  w.m_nLoadNum = 1, w.m_Load[0] = strip;
  EXPECT_NEAR(w.Get_TYL_pq(0.5f, 3), 10.0f / 3, 1e-4);
  EXPECT_EQ(w.Get_TYL_pq(-0.5f, 3), 0);

  // A slope of 3 m by 4 m above a 3 m face step: a triangle over its width and a band beyond.
  CFuHeTDQData s = OneLayer(18, 0, 30, 6);
  s.m_nPoXianNum = 2;
  s.m_PoXian[0].m_fDx = 0, s.m_PoXian[0].m_fDy = 3;
  s.m_PoXian[1].m_fDx = 4, s.m_PoXian[1].m_fDy = 3;
  s.UpdateInvariants();
  CArray<CLoad, CLoad&> loads;
  CLoad stale;
  loads.Add(stale);  // a caller's earlier records do not stay
  ASSERT_EQ(s.PoXianToLoad(loads), 2);
  ASSERT_EQ(loads.GetSize(), 2);
  EXPECT_EQ(loads[0].m_nType, 5);
  EXPECT_NEAR(loads[0].m_fValue, 54, 1e-3);
  EXPECT_NEAR(loads[0].m_fWidth, 4, 1e-5);
  EXPECT_EQ(loads[1].m_nType, 4);
  EXPECT_NEAR(loads[1].m_fDistance - loads[0].m_fDistance, 4, 1e-5);

  // One trapezoid over the lowest segment: 0.5·Ka·γ·h²/(0.875 h) = 20.57 kPa, raised to 0.2 γ h = 21.6.
  ASSERT_EQ(w.Cal_TuYaLi(), 1);
  EXPECT_EQ(w.m_nTYLNum, 4);
  EXPECT_NEAR(w.Cut_TuYaLi_ZiZhong(3), 21.6, 1e-3);
  EXPECT_NEAR(w.Cut_TuYaLi_ZiZhong(6 - 0.75f), 10.8, 1e-3) << "halfway up the rise";
  EXPECT_EQ(w.Cut_TuYaLi_ZiZhong(0), 21.6f) << "the toe from above";
  EXPECT_EQ(w.Cut_TuYaLi_ZiZhong(7), 0) << "above the top";
}

namespace {
bool HasModelLine(CBase_SGT& d, int colour, float x1, float y1, float x2, float y2, float tol) {
  auto at = [&](float a, float b) { return std::fabs(a - b) < tol; };
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != colour) continue;
    const auto* l = static_cast<DxfLine*>(e);
    if ((at(l->m_fX1, x1) && at(l->m_fY1, y1) && at(l->m_fX2, x2) && at(l->m_fY2, y2)) ||
        (at(l->m_fX1, x2) && at(l->m_fY1, y2) && at(l->m_fX2, x1) && at(l->m_fY2, y1)))
      return true;
  }
  return false;
}
const DxfText* FirstText(CBase_SGT& d, const std::string& start) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && std::string(static_cast<DxfText*>(e)->m_strText.GetString()).rfind(start, 0) == 0) return static_cast<DxfText*>(e);
  return nullptr;
}
}  // namespace

// The composite wall's result pictures stand on the result base at the wall's drawing
// scale, their labels at the wall's label height; its sketch is drawn at that scale and
// placed back in model metres, its labels at the sketch's own label height over the scale.
TEST(CompositeDrawings, PicturesStandAtTheWallsDrawingScale) {
  CFuHeTDQData w = Wall();
  w.m_bSheJi = 0;
  w.m_fDrawScale = 2400, w.m_fTextSize = 45;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  w.Calculate_NailerZuoBiao();
  const float s = 2400 / 1.5f / 8, H = w.GetNailerQiangDepth();
  const CNailer& n = w.m_Nailer[0];
  CBase_SGT local, stab;
  Draw_JBKL(local, r);
  DrawFuHeStabilityStage(stab, r, r.m_nGKStab);
  const struct {
    const char* name;
    CBase_SGT* d;
  } pictures[] = {{"local pull-out", &local}, {"stability", &stab}};
  for (const auto& p : pictures) {
    EXPECT_TRUE(HasModelLine(*p.d, 7, 0, 0, 0, H * s, 0.1f)) << p.name << ": the face";
    // The first nail in the first cell that has it: its heights and its run at the scale.
    bool nail = false;
    for (DxfEntity* e = p.d->m_pHead; e && !nail; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE || e->m_nColor != 1) continue;
      const auto* l = static_cast<DxfLine*>(e);
      nail = std::fabs(l->m_fY1 - s * n.m_fY) < 0.1f && std::fabs(l->m_fY2 - s * n.Get_ey(n.m_fLength)) < 0.1f &&
             std::fabs(l->m_fX2 - l->m_fX1 - s * (n.Get_ex(n.m_fLength) - n.m_fX)) < 0.1f;
    }
    EXPECT_TRUE(nail) << p.name << ": the first nail";
    const DxfText* t = FirstText(*p.d, "L = ");
    ASSERT_NE(t, nullptr) << p.name;
    EXPECT_NEAR(t->m_fHeight, 45, 0.01f) << p.name;
  }
  const DxfText* stage = FirstText(local, "工况1");
  // The cells stand two cell widths apart, a cell as wide as the slope and the pit depth.
  const DxfText* second = FirstText(local, "工况2");
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(second->m_fX - s * w.GetPoWidth(), 2 * s * (w.GetPoWidth() + 8), 0.1f);
  ASSERT_NE(stage, nullptr);
  EXPECT_NEAR(stage->m_fX, s * w.GetPoWidth(), 0.1f);
  EXPECT_NEAR(stage->m_fY, -200, 0.1f);
  EXPECT_NEAR(stage->m_fHeight, 50, 0.01f);

  CBase_SGT sketch;
  Draw_FuHeJianTu(sketch, w);
  EXPECT_TRUE(HasModelLine(sketch, 7, 0, 0, 0, H, 0.001f)) << "the face in metres";
  const DxfText* label = FirstText(sketch, "L = ");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->m_fHeight, 20 / s, 0.001f);
}

TEST(CompositeProcess, TheSlopeStepsOfAConditionAreThoseOfItsDugFace) {
  // The 8 m cut on two segments: 4 m at 0.2 : 1 under 4 m at 0.5 : 1, dug in 2 m stages.
  CFuHeTDQData w = Wall();
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 0.8f, w.m_PoXian[0].m_fDy = 4;
  w.m_PoXian[1].m_fDx = 2.0f, w.m_PoXian[1].m_fDy = 4;
  w.UpdateInvariants();
  for (int design = 1; design >= 0; --design) {
    w.m_bSheJi = design;
    CFuHeTDQResult r;
    CFuHeTDQ_JiSuan run(&w, nullptr, &r);
    ASSERT_EQ(run.JiSuan(), 1) << design;
    struct Step {
      float h, gama, fai;
    };
    struct Case {
      int k;
      std::vector<Step> steps;  // from the toe of the stage up
    };
    // Top 3 m γ 18 φ 15, then γ 19 φ 18; the means are by thickness.
    const Case cases[] = {
        {1, {{2, 18, 15}}},
        {2, {{4, 18.25f, 15.75f}}},
        {3, {{2, 19, 18}, {4, 18.25f, 15.75f}}},
        {4, {{4, 19, 18}, {4, 18.25f, 15.75f}}},
    };
    for (const Case& c : cases) {
      const CFuHeGongKuangRes& g = r.m_GongKuang[c.k - 1];
      const CFuHeTYLRes* s = g.slopes;
      ASSERT_EQ(static_cast<size_t>(g.slopeNum), c.steps.size()) << "stage " << c.k << " design " << design;
      for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& e = c.steps[i];
        EXPECT_NEAR(s[i].h, e.h, 1e-4) << c.k << "/" << i;
        EXPECT_NEAR(s[i].gama, e.gama, 1e-3) << c.k << "/" << i;
        const float t = std::tan(DEGToRAD(45.0f - e.fai / 2)), ka = t * t;
        EXPECT_NEAR(s[i].pm, 0.5f * ka * e.gama * e.h * e.h * 8 / 7 / e.h, 1e-3) << c.k << "/" << i;
      }
    }
  }
}

TEST(CompositeResultSet, ConditionRecordsStartAsTheCodeHasThemAndCopyWhole) {
  // Held on the stack like the program holds it: the records themselves are too big for it.
  CFuHeTDQResult a;
  const CFuHeGongKuangRes& g = a.m_GongKuang[CFuHeGongKuangSet::kMax - 1];
  EXPECT_EQ(g.slopeNum, 0);
  EXPECT_EQ(g.nailNum, 0);
  EXPECT_EQ(g.anchorNum, 0);
  for (const CFuHeJBKLRes* e : {&g.nails[0], &g.nails[49], &g.anchors[49]}) {
    EXPECT_EQ(e->worst, 1);
    EXPECT_EQ(e->count, 2);
    EXPECT_EQ(e->zeta, 1.0f);
    EXPECT_EQ(e->R, 0.0f);
    EXPECT_EQ(e->qsk[49], 0.0f);
  }
  EXPECT_EQ(g.stab.nails, 2.0f);
  EXPECT_EQ(g.stab.K1, 0.0f);
  EXPECT_STREQ(a.m_Area[0].bar.GetString(), "8E32");

  a.m_GongKuang[99].nails[49].Ri[49] = 7.5f;
  a.m_GongKuang[0].slopes[9].pm = 3;
  CFuHeTDQResult b(a), c;
  c = a;
  a.m_GongKuang[99].nails[49].Ri[49] = 1;  // the copies hold their own records
  for (const CFuHeTDQResult* x : {&b, &c}) {
    EXPECT_EQ(x->m_GongKuang[99].nails[49].Ri[49], 7.5f);
    EXPECT_EQ(x->m_GongKuang[0].slopes[9].pm, 3.0f);
  }
}

TEST(CompositeResultSet, ARunFillsEachConditionsRecords) {
  CFuHeTDQData w = Wall();
  w.m_GangGuan[1] = {0, 48.0f, 3.5f, 1};  // the second nail is a Φ48 pipe in its 100 mm hole
  for (int design = 1; design >= 0; --design) {
    w.m_bSheJi = design;
    // The same pull-out on the wall as it stood, reckoned apart from the run.
    CFuHeTDQData before = w;
    const FuHeLocalResult lr = design ? FuHeJuBuKangLaSheJi(before) : FuHeJuBuKangLaYanSuan(before);
    ASSERT_EQ(lr.ok, 1) << design;
    CFuHeTDQResult r;
    CFuHeTDQ_JiSuan run(&w, nullptr, &r);
    ASSERT_EQ(run.JiSuan(), 1) << design;
    ASSERT_EQ(static_cast<int>(lr.conditions.size()), r.m_nGK) << design;
    std::vector<float> longest(5, 0.0f);
    for (int k = 1; k <= r.m_nGK; ++k) {
      const CFuHeGongKuangRes& g = r.m_GongKuang[k - 1];
      const float H = w.GetNailerQiangDepth();
      EXPECT_EQ(g.digDepth, w.GetGongKuangDigDepth(k)) << k;
      EXPECT_FLOAT_EQ(g.gama, w.m_TuCengData.Get_Even_Gama(H, H - g.digDepth, 1)) << k;
      // The first step is the face's lowest segment as far as the condition has dug it.
      const std::unique_ptr<CFuHeTDQData> c(w.CreateGongKuangTDQData(k));
      ASSERT_TRUE(c) << k;
      ASSERT_EQ(g.slopeNum, c->m_nPoXianNum) << k;
      const CPoXian& low = c->m_PoXian[0];
      EXPECT_FLOAT_EQ(g.slopes[0].h, low.m_fDy) << k;
      EXPECT_FLOAT_EQ(g.slopes[0].gama, c->m_TuCengData.Get_Even_Gama(low.m_fY + low.m_fDy, low.m_fY, 1)) << k;
      EXPECT_NEAR(g.slopes[0].fai, DEGToRAD(c->m_TuCengData.Get_Even_Fai(low.m_fY + low.m_fDy, low.m_fY)), 1e-6) << k;
      const float t = std::tan(kPi / 4 - g.slopes[0].fai / 2);
      EXPECT_NEAR(g.slopes[0].pm, 4.0 / 7 * t * t * g.slopes[0].gama * low.m_fDy, 1e-3) << k;
      ASSERT_EQ(g.nailNum, w.GetGongKuangNailer(k)) << k;
      EXPECT_EQ(g.anchorNum, 0) << "anchors only when the pull-out takes them";
      for (const FuHeRowResult& x : lr.conditions[static_cast<size_t>(k - 1)]) {
        if (x.row.kind == 1) continue;
        const int i = x.row.nail;
        const CFuHeJBKLRes& e = g.nails[i];
        EXPECT_EQ(e.length, x.L) << k << "/" << i;
        EXPECT_EQ(e.Tjk, x.Nk) << k << "/" << i;
        EXPECT_EQ(e.p, x.p.Sum()) << k << "/" << i;
        EXPECT_EQ(e.first, x.bond.first) << k << "/" << i;
        EXPECT_EQ(e.count, x.bond.count) << k << "/" << i;
        EXPECT_EQ(e.Ri[e.first], x.bond.force[e.first]) << k << "/" << i;
        EXPECT_EQ(e.diameter[e.first], i == 1 ? 48.0f : 100.0f) << k << "/" << i;
        if (design) {
          longest[static_cast<size_t>(i)] = std::max(longest[static_cast<size_t>(i)], x.L);
          EXPECT_EQ(e.R, x.Nd) << "the resistance the nail must give, " << k << "/" << i;
          EXPECT_EQ(e.maxLength, longest[static_cast<size_t>(i)]) << "longest so far, " << k << "/" << i;
          EXPECT_EQ(e.Rs, 0.0f) << k << "/" << i;
        } else {
          EXPECT_EQ(e.R, x.R) << k << "/" << i;
          EXPECT_EQ(e.Rs, x.T) << k << "/" << i;
          EXPECT_EQ(e.Ra, x.Racc) << k << "/" << i;
          EXPECT_EQ(e.maxLength, w.m_Nailer[i].m_fRes7) << "the design's longest, " << k << "/" << i;
        }
      }
    }
    for (int k = 1; k <= r.m_nGKStab; ++k) {
      const CFuHeZTWDRes& z = r.m_GongKuang[k - 1].stab;
      const float* s = (design ? w.m_SheJiJieGuo : w.m_YanSuanJieGuo)[k - 1].v;
      EXPECT_GT(s[0], 0.0f) << k;
      EXPECT_EQ(z.K1, s[0]) << k;
      EXPECT_EQ(z.K2, s[4]) << k;
      EXPECT_EQ(z.cx, s[1]) << k;
      EXPECT_EQ(z.r, s[3]) << k;
      EXPECT_EQ(z.Ttd, s[12]) << k;
      EXPECT_EQ(z.nails, static_cast<float>(w.GetGongKuangNailer(k))) << k;
      const int n = static_cast<int>(z.nails);
      if (design) {
        for (int j = 0; j < n; ++j) {
          EXPECT_GT(z.lengths[j], 0.0f) << k << "/" << j;
          EXPECT_EQ(z.lengths[j], w.m_fSheJiLength[k - 1][j]) << k << "/" << j;
        }
      } else {
        for (int j = 0; j < n; ++j) EXPECT_EQ(z.lengths[j], 0.0f) << "a check designs no length, " << k << "/" << j;
      }
    }
  }
}

TEST(CompositeStability, TheWallKeepsEachConditionsDesignAndCheckResults) {
  CFuHeTDQData w = Wall();
  // The design of a condition keeps its record and the nails' lengths and forces in the wall.
  const FuHeStability d = FuHeNeiBuSheJi(w, 2);
  ASSERT_TRUE(d.ok);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(w.m_SheJiJieGuo[1].v[i], d.rec.v[i]) << i;
  ASSERT_FALSE(d.lengths.empty());
  for (size_t i = 0; i < d.lengths.size(); ++i) {
    EXPECT_EQ(w.m_fSheJiLength[1][i], d.lengths[i]) << i;
    EXPECT_EQ(w.m_fSheJiForce[1][i], d.forces[i]) << i;
  }
  EXPECT_EQ(w.m_fSheJiLength[1][d.lengths.size()], 0.0f) << "a nail not yet set has none";
  EXPECT_EQ(w.m_SheJiJieGuo[0].v[0], 0.0f) << "only the condition designed";

  // A whole run keeps both, and the result set copies the wall's records.
  for (int design = 1; design >= 0; --design) {
    CFuHeTDQData v = Wall();
    v.m_bSheJi = design;
    const CFuHeTDQData given = v;
    CFuHeTDQResult r;
    CFuHeTDQ_JiSuan run(&v, nullptr, &r);
    ASSERT_EQ(run.JiSuan(), 1) << design;
    for (int k = 1; k <= r.m_nGKStab; ++k) {
      const SWDYSJieGuo& kept = (design ? v.m_SheJiJieGuo : v.m_YanSuanJieGuo)[k - 1];
      const float* len = design ? v.m_fSheJiLength[k - 1] : v.m_fYanSuanLength[k - 1];
      const CFuHeZTWDRes& z = r.m_GongKuang[k - 1].stab;
      EXPECT_GT(kept.v[0], 0.0f) << design << "/" << k;
      EXPECT_EQ(z.K1, kept.v[0]) << design << "/" << k;
      EXPECT_EQ(z.K2, kept.v[4]) << design << "/" << k;
      EXPECT_EQ(z.Ttd, kept.v[12]) << design << "/" << k;
      const int n = v.GetGongKuangNailer(k);
      if (design) {
        for (int i = 0; i < n; ++i) EXPECT_EQ(z.lengths[i], len[i]) << design << "/" << k << "/" << i;
      } else {
        // The check changes no length: its conditions are those of the wall as given.
        CFuHeTDQData again = given;
        const FuHeStability s = FuHeNeiBuYanSuan(again, k);
        ASSERT_TRUE(s.ok) << k;
        EXPECT_EQ(kept.v[0], s.K1) << k;
        EXPECT_EQ(kept.v[4], s.K2) << k;
        EXPECT_EQ(kept.v[12], s.rec.v[12]) << k;
        ASSERT_EQ(static_cast<int>(s.lengths.size()), n) << k;
        for (int i = 0; i < n; ++i) EXPECT_EQ(len[i], s.lengths[static_cast<size_t>(i)]) << k << "/" << i;
      }
    }
    const SWDYSJieGuo& other = (design ? v.m_YanSuanJieGuo : v.m_SheJiJieGuo)[0];
    EXPECT_EQ(other.v[0], 0.0f) << "a design keeps no check, a check no design";
  }
}

// A composite wall handed on as a soil-nail wall still reckons as the composite wall: its
// own target and both factors per condition, and the whole-wall runs (the soil-nail wall's)
// run its conditions and write its own tables.
TEST(CompositeStability, AsASoilNailWallItKeepsItsOwnOperations) {
  CFuHeTDQData f = Wall();
  f.m_nMethod = 1, f.m_fFs = 1.7f, f.m_fKZhengTi = 1.25f;
  CTDQData& w = f;
  EXPECT_FLOAT_EQ(w.Get_k_NeiBuSlipcalSheJi(1), 1.25f) << "the composite factor, not the code's Fs";
  const int N = w.GetNumGongKuang(0);
  ASSERT_EQ(w.NeiBuSlipcalSheJi(nullptr, nullptr), 1);
  for (int k = 1; k <= N; ++k) {
    const float* v = f.m_SheJiJieGuo[k - 1].v;
    EXPECT_GT(v[4], 0.0f) << "condition " << k << " has its second factor";
    EXPECT_GT(v[10], 0.0f) << "condition " << k << " has its soil's driving force";
  }
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  ASSERT_EQ(w.OutNeiBuSlipcalYanSuanResult(N, fp), 1);
  std::rewind(fp);
  char line[256] = {};
  std::string text;
  while (std::fgets(line, sizeof line, fp)) text += line;
  std::fclose(fp);
  EXPECT_NE(text.find("“安全系数2”对应《土钉规范》5.3.5条规定"), std::string::npos) << text;
  // The through points are the soil-nail wall's, whoever asks.
  CFuHeTDQData copy = f;
  CTiaoFenFa_Nailer mine(copy, N), classic(copy, N);
  EXPECT_EQ(w.AddNeiBuSlipcalHuaHuPoint(&copy, N, &mine), 1);
  AddNeiBuSlipcalHuaHuPoint(copy, N, classic);
  ASSERT_EQ(mine.m_Through.size(), classic.m_Through.size());
  ASSERT_FALSE(mine.m_Through.empty());
}

TEST(CompositeStability, TheSecondFactorTakesItsOwnReductionFactors) {
  // The 8 m cut with 9 m nails, a curtain and micro-piles, on one circle through the toe.
  CFuHeTDQData w = Wall();
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fLength = 9;
  w.m_bJSWM = 1, w.m_fJSWMLength = 12, w.m_fJSWMB = 0.6f, w.m_fJSWMDist = 0.5f;
  w.m_bWXZ = 1, w.m_fWXZLength = 11, w.m_fWXZDist = 1.5f;
  w.UpdateInvariants();
  const int k = w.GetNumGongKuang(0);
  const float cx = 2, cy = 9, r = std::sqrt(85.0f);
  const float own[4] = {1.0f, 0.5f, 0.0f, 0.0f};
  const float K2 = FuHeCircleFactor(w, k, cx, cy, r, own, false).K;
  ASSERT_LT(K2, 10000);
  struct Case {
    float eta[4];
  } const cases[] = {{{1.0f, 0.5f, 0.3f, 0.1f}}, {{0.6f, 0.2f, 0.9f, 0.9f}}, {{0, 0, 0, 0}}};
  // The check on the given circle takes K2 with the factors of its own, and leaves the wall's.
  w.m_bSheJi = 0;  // as a check run leaves the wall before its conditions
  w.m_nJsType = 2, w.m_bJiaJin = 0, w.m_fCenterX = cx, w.m_fCenterY = cy, w.m_fRadius = r;
  for (const Case& c : cases) {
    std::copy(std::begin(c.eta), std::end(c.eta), w.m_fEta);
    ASSERT_EQ(w.NeiBuSlipcalYanSuan(k, nullptr, nullptr), 1);
    EXPECT_FLOAT_EQ(w.m_YanSuanJieGuo[k - 1].v[4], K2) << c.eta[0] << " " << c.eta[2];
    EXPECT_FLOAT_EQ(w.m_YanSuanJieGuo[k - 1].v[0], FuHeCircleFactor(w, k, cx, cy, r, c.eta, false).K) << "K1 by the wall's factors";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.m_fEta[i], c.eta[i]) << i;
  }
  // Curtain and piles add to K1 but not to K2.
  EXPECT_GT(FuHeCircleFactor(w, k, cx, cy, r, cases[1].eta, false).curtain, 0);
}

TEST(CompositeResultSet, EachConditionTakesItsOwnPullOutRecordsFromTheWall) {
  // The wall keeps the records of the condition reckoned last; the run copies them after
  // each condition, so a nail installed early shows the load of every condition in turn.
  CFuHeTDQData base = Wall();
  base.m_bMaoGanKangLa = 1;
  base.m_nMaoGanNum = 1;
  base.m_MaoGan[0].m_fSpaceV = 2.5f;
  for (int design = 1; design >= 0; --design) {
    CFuHeTDQData w = base;
    w.m_bSheJi = design;
    std::vector<std::vector<float>> nail0, anchor0;  // per condition, as the wall held them then
    CFuHeTDQData probe = w;
    const FuHeLocalDone keep = [&](const CFuHeTDQData& d, int) {
      const float* v = design ? d.m_fJBKLSheJi[0] : d.m_fJBKLYanSuan[0];
      nail0.emplace_back(v, v + (design ? 164 : 166));
      anchor0.emplace_back(d.m_fMaoGanJBKL[0], d.m_fMaoGanJBKL[0] + 166);
    };
    const FuHeLocalResult lr = design ? FuHeJuBuKangLaSheJi(probe, keep) : FuHeJuBuKangLaYanSuan(probe, keep);
    ASSERT_EQ(lr.ok, 1) << design;
    const int N = static_cast<int>(lr.conditions.size());
    ASSERT_GE(N, 3) << design;
    for (int k = 1; k <= N; ++k) {
      const std::vector<float>& v = nail0[static_cast<size_t>(k - 1)];
      const FuHeRowResult* x = nullptr;
      for (const FuHeRowResult& r : lr.conditions[static_cast<size_t>(k - 1)])
        if (r.row.kind != 1 && r.row.nail == 0) x = &r;
      if (!x) continue;  // nail 1 not yet installed
      // The nail's record by its positions: load, pressures, spacing, factor and bond.
      const int bond = design ? 12 : 14;
      EXPECT_EQ(v[0], x->Nk) << design << "/" << k;
      EXPECT_EQ(v[design ? 7 : 10], x->p.Sum()) << design << "/" << k;
      EXPECT_EQ(v[design ? 9 : 12], x->sz) << design << "/" << k;
      EXPECT_EQ(v[design ? 11 : 13], x->zeta) << design << "/" << k;
      if (design) EXPECT_EQ(v[2], x->L) << k;
      else EXPECT_EQ(v[5], x->Racc) << k;
      EXPECT_EQ(v[bond], static_cast<float>(x->bond.first)) << design << "/" << k;
      EXPECT_EQ(v[bond + 1], static_cast<float>(x->bond.count)) << design << "/" << k;
      EXPECT_EQ(v[bond + 2 + x->bond.first], x->bond.length[x->bond.first]) << design << "/" << k;
      EXPECT_EQ(v[bond + 102 + x->bond.first], x->bond.force[x->bond.first]) << design << "/" << k;
    }

    CFuHeTDQResult r;
    CFuHeTDQ_JiSuan run(&w, nullptr, &r);
    ASSERT_EQ(run.JiSuan(), 1) << design;
    std::set<float> loads;
    for (int k = 1; k <= N; ++k) {
      const CFuHeGongKuangRes& g = r.m_GongKuang[k - 1];
      if (g.nailNum < 1) continue;
      const std::vector<float>& v = nail0[static_cast<size_t>(k - 1)];
      const CFuHeJBKLRes& e = g.nails[0];
      EXPECT_EQ(e.Tjk, v[0]) << design << "/" << k;
      EXPECT_EQ(e.p, v[design ? 7 : 10]) << design << "/" << k;
      EXPECT_EQ(e.sy, v[design ? 9 : 12]) << design << "/" << k;
      EXPECT_EQ(e.R, v[1]) << design << "/" << k;
      EXPECT_EQ(e.first, static_cast<int>(v[design ? 12 : 14])) << design << "/" << k;
      EXPECT_EQ(e.lmi[e.first], v[(design ? 14 : 16) + e.first]) << design << "/" << k;
      if (!design) {
        EXPECT_EQ(e.Ra, v[5]) << k;
      }
      loads.insert(e.Tjk);
      if (g.anchorNum > 0) {
        EXPECT_EQ(g.anchors[0].Tjk, anchor0[static_cast<size_t>(k - 1)][0]) << design << "/" << k;
        // The anchor's record keeps its bond layer by layer, and the condition takes it.
        EXPECT_GE(g.anchors[0].count, 1) << design << "/" << k;
        EXPECT_EQ(g.anchors[0].count, static_cast<int>(anchor0[static_cast<size_t>(k - 1)][15])) << design << "/" << k;
      }
    }
    EXPECT_GE(loads.size(), 2u) << "the conditions load the first nail differently, " << design;
  }
}

TEST(CompositeResultSet, AnAnchorsRecordBondsOnItsOwnBodyInEveryLayer) {
  // The anchor's record keeps its bond layer by layer as its last pull-out reckoned it (the
  // whole anchorage), and names the diameter it bonds on for each layer of the wall,
  // whatever the nail at its level bonds on.
  CFuHeTDQData w = Wall();
  ASSERT_GE(w.m_TuCengData.m_nNum, 2);
  w.m_bMaoGanKangLa = 1;
  w.m_nMaoGanNum = 2;
  w.m_MaoGan[0].m_fSpaceV = 2.7f, w.m_MaoGan[0].m_nHoleDia = 150;  // at the second nail's level
  w.m_MaoGan[1].m_fSpaceV = 2.5f, w.m_MaoGan[1].m_nHoleDia = 130;
  w.m_GangGuan[1] = {0, 48.0f, 3.5f, 1};
  for (int design = 1; design >= 0; --design) {
    w.m_bSheJi = design;
    CFuHeTDQResult r;
    CFuHeTDQ_JiSuan run(&w, nullptr, &r);
    ASSERT_EQ(run.JiSuan(), 1) << design;
    const CFuHeGongKuangRes& g = r.m_GongKuang[r.m_nGK - 1];
    ASSERT_EQ(g.anchorNum, 2) << design;
    for (int e = 0; e < 2; ++e) {
      const CFuHeJBKLRes& a = g.anchors[e];
      EXPECT_EQ(a.length, w.m_MaoGan[e].m_fLength) << design << "/" << e;
      ASSERT_GE(a.count, 1) << design << "/" << e;
      float length = 0, force = 0;
      for (int l = a.first; l < a.first + a.count; ++l) length += a.lmi[l], force += a.Ri[l];
      EXPECT_NEAR(a.Ri[a.first], kPi * a.diameter[a.first] / 1000 * a.qsk[a.first] * a.lmi[a.first], 1e-2) << "no partial factor on the bond, " << design << "/" << e;
      EXPECT_NEAR(length, w.m_MaoGan[e].m_fMaoGuLength, 1e-4) << "the whole anchorage, " << design << "/" << e;
      EXPECT_NEAR(force * w.m_fPsi, a.Ra, 1e-2) << design << "/" << e;
      for (int l = 0; l < w.m_TuCengData.m_nNum; ++l)
        EXPECT_EQ(a.diameter[l], static_cast<float>(w.m_MaoGan[e].m_nHoleDia)) << design << "/" << e << "/" << l;
    }
    EXPECT_EQ(g.nails[1].diameter[g.nails[1].first], 48.0f) << "the nail of the shared row keeps its pipe";
  }
}

TEST(CompositeLocalPullOut, TheWallKeepsTheSlopeStepsOfEachConditionsDugFace) {
  // The 8 m cut on two segments: 4 m at 0.2 : 1 under 4 m at 0.5 : 1, dug in 2 m stages;
  // top 3 m γ 18 φ 15, then γ 19 φ 18.
  auto twoSegments = [] {
    CFuHeTDQData w = Wall();
    w.m_nPoXianNum = 2;
    w.m_PoXian[0].m_fDx = 0.8f, w.m_PoXian[0].m_fDy = 4;
    w.m_PoXian[1].m_fDx = 2.0f, w.m_PoXian[1].m_fDy = 4;
    w.UpdateInvariants();
    return w;
  };
  struct Step {
    int k, s;
    float h, gama, fai;
  };
  // Stage 3 has dug 2 m of the lower segment; stage 2 has not reached it.
  const Step steps[] = {{2, 0, 4, 18.25f, 15.75f}, {3, 0, 2, 19, 18}, {3, 1, 4, 18.25f, 15.75f}, {4, 0, 4, 19, 18}};
  for (int design = 1; design >= 0; --design) {
    CFuHeTDQData w = twoSegments();
    w.m_bSheJi = design;
    ASSERT_EQ((design ? FuHeJuBuKangLaSheJi(w) : FuHeJuBuKangLaYanSuan(w)).ok, 1) << design;
    for (const Step& e : steps) {
      const float* v = w.m_fPoXianTYL[e.k - 1][e.s];
      const double fai = e.fai * kPi / 180, t = std::tan(kPi / 4 - fai / 2), ka = t * t, ea = 0.5 * ka * e.gama * e.h * e.h;
      const std::string at = std::to_string(design) + ": stage " + std::to_string(e.k) + " step " + std::to_string(e.s);
      EXPECT_NEAR(v[0], ka, 1e-5) << at;
      EXPECT_NEAR(v[1], ea, 1e-3) << at;
      EXPECT_NEAR(v[2], fai, 1e-5) << at;
      EXPECT_NEAR(v[3], 8 * ea / (7 * e.h), 1e-3) << at;
      EXPECT_NEAR(v[4], e.h, 1e-5) << at;
      EXPECT_NEAR(v[5], e.gama, 1e-3) << at;
    }
    // The run's records take them in their own order: ka, Ea, pm, H, γ, φ.
    CFuHeTDQData v = twoSegments();
    v.m_bSheJi = design;
    CFuHeTDQResult r;
    CFuHeTDQ_JiSuan run(&v, nullptr, &r);
    ASSERT_EQ(run.JiSuan(), 1) << design;
    const CFuHeGongKuangRes& g = r.m_GongKuang[2];
    ASSERT_EQ(g.slopeNum, 2) << design;
    for (int s = 0; s < 2; ++s) {
      const float* t = v.m_fPoXianTYL[2][s];
      const CFuHeTYLRes& x = g.slopes[s];
      EXPECT_EQ(x.ka, t[0]) << design << "/" << s;
      EXPECT_EQ(x.ea, t[1]) << design << "/" << s;
      EXPECT_EQ(x.pm, t[3]) << design << "/" << s;
      EXPECT_EQ(x.h, t[4]) << design << "/" << s;
      EXPECT_EQ(x.gama, t[5]) << design << "/" << s;
      EXPECT_EQ(x.fai, t[2]) << design << "/" << s;
    }
  }
}

TEST(CompositeStability, ACirclesRecordTakesEachKindsForceBeforeItsReduction) {
  CFuHeTDQData w = Wall();
  w.m_fEta[0] = 0.8f, w.m_fEta[1] = 0.5f, w.m_fEta[2] = 0.25f, w.m_fEta[3] = 0;
  // The sums an evaluation leaves on the engine.
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  e.m_fSoilDrive = 200, e.m_fSoilResist = 150;
  e.m_fJinDaiSum[0] = 40, e.m_fJinDaiSum[1] = 10, e.m_fJinDaiSum[2] = 5, e.m_fJinDaiSum[3] = 0;
  SWDYSJieGuo rec;
  for (int i = 0; i < 5; ++i) rec.v[i] = -1.0f - static_cast<float>(i);
  w.SetNeiBuSlipcalResult(&rec, &e);
  struct Value {
    int at;
    float want;
    const char* what;
  };
  const Value values[] = {
      {10, 200, "driving soil"}, {11, 150, "resisting soil"},   {12, 50, "nails, 40 / 0.8"},
      {13, 20, "anchors, 10 / 0.5"}, {14, 20, "curtain, 5 / 0.25"}, {15, 0, "piles left out by a factor 0"},
      {5, 0.75f, "Ks0 = 150 / 200"},  {6, 0.25f, "Ks1 = 50 / 200"},  {7, 0.1f, "Ks2"},
      {8, 0.1f, "Ks3"},              {9, 0, "Ks4"},
  };
  for (const Value& x : values) EXPECT_FLOAT_EQ(rec.v[x.at], x.want) << x.what;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rec.v[i], -1.0f - static_cast<float>(i)) << "the caller's value " << i;
  // A circle that drives nothing gives no ratio.
  e.m_fSoilDrive = 0;
  w.SetNeiBuSlipcalResult(&rec, &e);
  for (int i = 5; i < 10; ++i) EXPECT_EQ(rec.v[i], 999.0f) << i;
}

namespace {
// A wall class that gives its elements other forces, each kind by its own factor in
// the wall's element numbering (nails, pipes, anchors, the pile row, the curtain). Its
// conditions are reckoned on copies of its own class.
struct ScaledElements : CFuHeTDQData {
  CFuHeTDQData* NewMe(const CTDQData* src) const override {
    auto* c = new ScaledElements;
    static_cast<CFuHeTDQData&>(*c) = *static_cast<const CFuHeTDQData*>(src);
    return c;
  }
  float Get_JinDai_Ti(int e, float x1, float y1, float x2, float y2) const override {
    const int nails = m_nNailerNum, pipes = nails + m_nHuaGuanInNum + m_nHuaGuanTopNum, anchors = pipes + m_nMaoGanNum;
    const float f = e < nails ? 2.0f : e < anchors ? 3.0f : e < anchors + m_bWXZ ? 5.0f : 7.0f;
    return f * CFuHeTDQData::Get_JinDai_Ti(e, x1, y1, x2, y2);
  }
};
}  // namespace

// The circle's resistance is the wall's own element forces: the slice engine asks the
// wall for each element cut, by its number over the whole wall.
TEST(CompositeStability, TheCirclesResistanceTakesTheWallsOwnElementForces) {
  CFuHeTDQData w = Wall();
  w.m_nHuaGuanTopNum = 1;
  w.m_HuaGuanTop[0] = CHuaGuan{};
  w.m_HuaGuanTop[0].m_fLength = 12;
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fSpaceV = 4, w.m_MaoGan[0].m_fSpaceH = 1.5f, w.m_MaoGan[0].m_fLength = 14, w.m_MaoGan[0].m_fMaoGuLength = 10;
  w.m_bWXZ = 1, w.m_fWXZLength = 14;
  w.m_bJSWM = 1, w.m_fJSWMLength = 14;
  w.m_nJsType = 2, w.m_fCenterX = 2, w.m_fCenterY = 6, w.m_fRadius = 14.5f;
  w.UpdateInvariants();
  ScaledElements x;
  static_cast<CFuHeTDQData&>(x) = w;
  const int N = w.GetNumGongKuang(0);
  const FuHeStability plain = SearchedByTheCheck(w, N);
  ASSERT_EQ(plain.ok, 1);
  // The scaled wall checked on the plain wall's circle.
  x.m_bSheJi = 0, x.m_fCenterX = plain.cx, x.m_fCenterY = plain.cy, x.m_fRadius = plain.r;
  const FuHeStability scaled = FuHeNeiBuYanSuan(x, N);
  ASSERT_EQ(scaled.ok, 1);
  ASSERT_FLOAT_EQ(scaled.r, plain.r) << "the same circle";
  CFuHeTDQData noAnchor = w;
  noAnchor.m_nMaoGanNum = 0;
  ASSERT_LT(FuHeCircleFactor(noAnchor, N, plain.cx, plain.cy, plain.r, w.m_fEta, false).anchor, plain.rec.v[13] * w.m_fEta[1] - 0.1f)
      << "the anchor is cut as well as the pipe";
  struct Kind {
    int at;
    float factor;
    const char* what;
  } kinds[] = {{12, 2, "nails"}, {13, 3, "pipes and anchors"}, {14, 7, "curtain"}, {15, 5, "micro-piles"}};
  for (const Kind& k : kinds) {
    ASSERT_GT(plain.rec.v[k.at], 0.1f) << k.what << " cut by the circle";
    EXPECT_NEAR(scaled.rec.v[k.at], k.factor * plain.rec.v[k.at], 1e-4f * scaled.rec.v[k.at]) << k.what;
  }
  EXPECT_GT(scaled.K1, plain.K1);
  // The design's search, too, weighs every circle by the wall's own forces: its most
  // dangerous circle is the scaled wall's, whose factor its circle gives again. The nails
  // stand at their longest, so neither design lengthens them.
  auto designed = [N](CFuHeTDQData& v) {
    v.m_bSheJi = 1, v.m_nJsType = 0, v.m_bJiaJin = 0, v.m_fMaxNailerLength = 3;
    for (int i = 0; i < v.m_nNailerNum; ++i) v.m_Nailer[i].m_fCalLength = v.m_Nailer[i].m_fLength;
    return FuHeNeiBuSheJi(v, N);
  };
  CFuHeTDQData plainWall = w;
  const FuHeStability plainDesign = designed(plainWall);
  ScaledElements d;
  static_cast<CFuHeTDQData&>(d) = w;
  const FuHeStability searched = designed(d);
  ASSERT_EQ(plainDesign.ok, 1);
  ASSERT_EQ(searched.ok, 1);
  EXPECT_GE(searched.K1, plainDesign.K1) << "the wall's larger element forces lower no circle";
  const float onPlain = FuHeCircleFactor(d, N, plainDesign.cx, plainDesign.cy, plainDesign.r, d.m_fEta, true).K;
  EXPECT_LT(searched.K1, onPlain - 0.05f) << "a worse circle than the plain wall's, found by the wall's own forces";
  EXPECT_NEAR(searched.K1, FuHeCircleFactor(d, N, searched.cx, searched.cy, searched.r, d.m_fEta, true).K, 1e-5f);
}

namespace {
// A wall that tells in which mode each of its conditions' copies is asked for its nails.
struct ModeProbe : CFuHeTDQData {
  std::vector<int>* seen = nullptr;
  CFuHeTDQData* NewMe(const CTDQData* src) const override {
    auto* c = new ModeProbe;
    static_cast<CFuHeTDQData&>(*c) = *static_cast<const CFuHeTDQData*>(src);
    c->seen = seen;
    return c;
  }
  float Get_JinDai_Ti(int e, float x1, float y1, float x2, float y2) const override {
    if (seen) seen->push_back(m_bSheJi);
    return CFuHeTDQData::Get_JinDai_Ti(e, x1, y1, x2, y2);
  }
};
}  // namespace

// A condition's copy is the wall's own, in the mode the run set on the wall: the design and
// the check ask their nails in that mode rather than one of their own, and leave it as found.
TEST(CompositeStability, EachConditionsCopyTakesTheWallsOwnMode) {
  CFuHeTDQData w = Wall();
  // Working lengths longer than the given ones, so the two modes reckon different nails.
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fLength = 4, w.m_Nailer[i].m_fCalLength = 7;
  w.m_fMaxNailerLength = 7.5f;
  w.UpdateInvariants();
  const int N = w.GetNumGongKuang(0);
  int early = 1;  // the first condition with a nail, not the last
  while (early < N && w.GetGongKuangNailer(early) < 1) ++early;
  ASSERT_LT(early, N);
  struct Op {
    const char* name;
    int (*run)(CFuHeTDQData&, int);
    bool check;
  } const ops[] = {
      {"design", [](CFuHeTDQData& d, int k) { return d.NeiBuSlipcalSheJi(k, nullptr, nullptr); }, false},
      {"design, fixed circle", [](CFuHeTDQData& d, int k) { return d.NeiBuSlipcalSheJi_KOVA(k, nullptr, nullptr); }, false},
      {"check", [](CFuHeTDQData& d, int k) { return d.NeiBuSlipcalYanSuan(k, nullptr, nullptr); }, true},
      {"check, fixed circle", [](CFuHeTDQData& d, int k) { return d.NeiBuSlipcalYanSuan_KOVA(k, nullptr, nullptr); }, true},
  };
  for (const Op& op : ops) {
    float K1[2] = {0, 0};
    for (int mode : {1, 0}) {
      for (int k : {early, N}) {
        std::vector<int> seen;
        ModeProbe p;
        static_cast<CFuHeTDQData&>(p) = w;
        p.seen = &seen;
        p.m_bSheJi = mode;
        ASSERT_EQ(op.run(p, k), 1) << op.name;
        ASSERT_FALSE(seen.empty()) << op.name << " condition " << k;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), mode), static_cast<long>(seen.size()))
            << op.name << " condition " << k << " on a wall in mode " << mode;
        EXPECT_EQ(p.m_bSheJi, mode) << op.name << ": the wall keeps its mode";
        if (!op.check || k != N) continue;
        // The check's record is its circle reckoned with the nails of the wall's mode.
        const float* v = p.m_YanSuanJieGuo[N - 1].v;
        p.seen = nullptr;
        EXPECT_NEAR(v[0], FuHeCircleFactor(p, N, v[1], v[2], v[3], p.m_fEta, mode != 0).K, 1e-4f) << op.name << " mode " << mode;
        K1[mode] = v[0];
      }
    }
    if (op.check) {
      EXPECT_GT(K1[1], K1[0] + 0.01f) << op.name << ": the working lengths are the longer nails";
    }
  }
}

TEST(CompositeStability, ACheckRaisesEachNailsLargestPullOutForce) {
  // Each nail keeps the largest force the checked circles ask of it over the conditions.
  CFuHeTDQData w = Wall();
  w.m_bSheJi = 0, w.m_bKangLaYanSuan = 0, w.m_bZhengTiYanSuan = 1, w.m_bAreaCal = 0;
  w.m_Nailer[4].m_fRes8 = 1000;  // already larger than any circle asks
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  float seen = 0;
  for (int i = 0; i < 4; ++i) {
    float largest = 0;
    for (int k = 1; k <= r.m_nGKStab; ++k)
      if (i < w.GetGongKuangNailer(k)) largest = std::max(largest, w.m_fYanSuanForce[k - 1][i]);
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fRes8, largest) << "nail " << i + 1;
    seen = std::max(seen, largest);
  }
  EXPECT_GT(seen, 0.0f) << "some nail crosses a checked circle";
  EXPECT_EQ(w.m_Nailer[4].m_fRes8, 1000.0f) << "never lowered";
}

TEST(CompositeSlipForces, EachElementByItsKindsFactor) {
  // One horizontal nail, a floor pipe, an anchor, the micro-pile row and the curtain: the
  // slip-surface force of each element number, each kind by its own reduction.
  CFuHeTDQData w = OneLayer(18, 0, 30, 9);
  w.m_nNailerNum = 1;
  w.m_Nailer[0] = CNailer{};
  w.m_Nailer[0].m_fAngle = 0, w.m_Nailer[0].m_nHoleDia = 100, w.m_Nailer[0].m_fSpaceH = 1.5f;
  w.m_nHuaGuanInNum = 1, w.m_nHuaGuanTopNum = 0;
  w.m_HuaGuanIn[0] = CHuaGuan{};
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0] = CMaoGan{};
  w.m_bWXZ = 1, w.m_bJSWM = 1;
  const float eta[4] = {0.8f, 0.5f, 0.3f, 0.1f};
  std::copy(eta, eta + 4, w.m_fEta);
  w.m_bSheJi = 1;
  const CTDQData& classic = static_cast<const CTDQData&>(w);
  const double nail = M_PI * 0.1 * 60 * 2 / 1.5;  // 2 m of bond beyond the cut, per metre of wall
  struct Case {
    int e;
    double expected;
    const char* what;
  } cases[] = {
      {0, 0.8 * nail, "nail by eta1"},
      {1, w.Get_JinDai_Ti_HuaGuan(0, 1, 5, 3, 5), "pipe whole"},
      {2, 0.5 * w.Get_JinDai_Ti_MaoGan(0, 1, 5, 3, 5), "anchor by eta2"},
      {3, 0.1 * w.GetWXZ_As(0) * w.m_fWXZTau * 1000 / w.m_fWXZSpace, "micro-piles by eta4"},
      {4, 0.3 * w.m_fJSWMTau * w.m_fJSWMB, "curtain by eta3"},
      {5, 0, "past the last element"},
      {-1, 0, "before the first"},
  };
  for (const Case& c : cases) EXPECT_NEAR(classic.Get_JinDai_Ti(c.e, 1, 5, 3, 5), c.expected, 1e-3) << c.what;
  // A checked nail holds no more than its bar's yield force.
  w.m_bSheJi = 0;
  w.m_Nailer[0].m_GangJin = CGangJin_T{};
  const float bar = w.m_Nailer[0].m_GangJin.GetTy(0);
  ASSERT_LT(bar, M_PI * 0.1 * 60 * 19);
  EXPECT_NEAR(classic.Get_JinDai_Ti(0, 1, 5, 20, 5), 0.8 * bar / 1.5, 1e-3) << "19 m of bond, held to the bar";
  EXPECT_NEAR(classic.Get_JinDai_Ti(0, 1, 5, 3, 5), 0.8 * nail, 1e-3) << "a short bond is the bond";
}

// The slice engine asked on a composite wall takes its micro-piles and curtain as the
// wall's last two elements, each with its whole force along the slip surface, and the
// kinds add up to the bars' resistance.
TEST(CompositeStability, TheSliceEngineCountsThePilesAndTheCurtainWhole) {
  CFuHeTDQData w = Wall();
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fLength = 9;
  w.m_bJSWM = 1, w.m_fJSWMLength = 12, w.m_fJSWMB = 0.6f, w.m_fJSWMDist = 0.5f;
  w.m_bWXZ = 1, w.m_fWXZLength = 11, w.m_fWXZDist = 1.5f;
  w.m_fEta[0] = 1, w.m_fEta[1] = 0.5f, w.m_fEta[2] = 0.3f, w.m_fEta[3] = 0.1f;
  w.m_bSheJi = 0;  // a check: the nails at their given lengths
  w.UpdateInvariants();
  const int k = w.GetNumGongKuang(0);
  const float cx = 2, cy = 9, r = std::sqrt(85.0f);
  CTiaoFenFa_Nailer e(w, k);
  const float K = e.Cal_AQXS(cx, cy, r);
  ASSERT_LT(K, 10000);
  const int piles = w.m_nNailerNum + w.m_nHuaGuanInNum + w.m_nHuaGuanTopNum + w.m_nMaoGanNum;
  const float pile = w.Get_JinDai_Ti(piles, 0, 0, 0, 0), curtain = w.Get_JinDai_Ti(piles + 1, 0, 0, 0, 0);
  ASSERT_GT(pile, 0.0f);
  ASSERT_GT(curtain, 0.0f);
  // A member the circle cuts once holds once; one it passes through, on both sides.
  const struct {
    const char* what;
    float sum, force;
  } members[] = {{"micro-piles", e.m_fJinDaiSum[3], pile}, {"curtain", e.m_fJinDaiSum[2], curtain}};
  for (const auto& m : members) {
    const float times = m.sum / m.force;
    EXPECT_GE(times, 0.999f) << m.what;
    EXPECT_NEAR(times, std::round(times), 1e-4f) << m.what;
  }
  EXPECT_GT(e.m_fJinDaiSum[0], 0.0f);
  EXPECT_NEAR(e.m_fJinDaiSum[0] + e.m_fJinDaiSum[1] + e.m_fJinDaiSum[2] + e.m_fJinDaiSum[3], e.m_fBars, 1e-4f * e.m_fBars);
  // The same circle through the composite's own stability gives the same factor.
  EXPECT_FLOAT_EQ(FuHeCircleFactor(w, k, cx, cy, r, w.m_fEta, false).K, K);
}
