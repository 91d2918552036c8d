// The slice record's own geometry: base inclination and length by base kind,
// the surcharge's resultant and the pick of a point inside the slice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "calc_fixture.h"

using namespace slipcal;
using slipcal_calc_test::SolvedBy;
using slipcal_calc_test::ArcBaseAngle;
using slipcal_calc_test::ArcBaseLength;
using slipcal_calc_test::OnItem;

namespace {
CHuaMianDuan Base(int kind, float x1, float y1, float x2, float y2) {
  CHuaMianDuan d;
  d.m_nBaseKind = kind;
  d.m_fBaseX1 = x1, d.m_fBaseY1 = y1, d.m_fBaseX2 = x2, d.m_fBaseY2 = y2;
  return d;
}
}  // namespace

TEST(SliceRecord, FreshRecordHoldsItsDefaults) {
  const CHuaMianDuan d;
  EXPECT_EQ(d.m_fTopY1, 8.0f);
  EXPECT_EQ(d.m_fTopX2, 1.0f);
  EXPECT_EQ(d.m_fTopY2, 8.5f);
  EXPECT_EQ(d.m_fBaseY2, 0.5f);
  EXPECT_EQ(d.m_fRadius, 10.0f);
  EXPECT_EQ(d.m_fC, 10.0f);
  EXPECT_EQ(d.m_fFai, 25.0f);
  EXPECT_EQ(d.m_fW, 20.0f);
  EXPECT_EQ(d.m_fPx_BiLi, 8.0f);
  EXPECT_EQ(d.m_fQ_BiLi, 4.0f);
  // A fresh slice's base rises 0.5 over 1: its inclination and chord.
  EXPECT_NEAR(d.GetAlfa(), std::atan(0.5f), 1e-6f);
  EXPECT_NEAR(d.GetBaseLength(), std::sqrt(1.25f), 1e-6f);
}

// Straight bases fold into (-pi, pi] only as kind 0; an arc base (centre at
// the origin, radius 10) takes the mean of its ends' angles and its arc.
TEST(SliceRecord, InclinationAndLengthByBaseKind) {
  const float pi = 3.1415927f;
  const struct {
    const char* name;
    CHuaMianDuan d;
    float alfa, length;
  } rows[] = {
      {"rising straight base", Base(0, 0, 0, 2, 2), pi / 4, std::sqrt(8.0f)},
      {"base to the lower left, folded", Base(0, 0, 0, -2, -2), -3 * pi / 4, std::sqrt(8.0f)},
      {"kind 2, the same base not folded", Base(2, 0, 0, -2, -2), 5 * pi / 4, std::sqrt(8.0f)},
      {"arc from -5 to 5", Base(1, -5, -8.660254f, 5, -8.660254f), 0.0f, 10 * (pi / 3)},
      {"arc from 0 to 5", Base(1, 0, -10, 5, -8.660254f), pi / 12, 10 * (pi / 6)},
      {"arc whose right end passes the vertical diameter", Base(1, 5, -8.660254f, 11, 0), (pi / 6 + std::asin(0.99999f)) / 2,
       10 * (pi / 2 - pi / 6)},
      {"an unknown kind has no length", Base(3, 0, 0, 2, 2), pi / 4, 0.0f},
  };
  for (const auto& row : rows) {
    EXPECT_NEAR(row.d.GetAlfa(), row.alfa, 2e-5f) << row.name;
    EXPECT_NEAR(row.d.GetBaseLength(), row.length, 2e-4f) << row.name;
  }
  CHuaMianDuan flat = Base(1, 0, 0, 3, 1);
  flat.m_fRadius = 0.00001f;
  EXPECT_EQ(flat.GetAlfa(), 0.0f) << "an arc base without a radius lies flat";
}

TEST(SliceRecord, SurchargeResultantPointsDownForADownwardLoad) {
  CHuaMianDuan d;
  d.m_fPx = 3, d.m_fPy = 4;
  float f = 0, a = 0;
  EXPECT_EQ(d.GetResultant(&f, &a), 1);
  EXPECT_FLOAT_EQ(f, 5.0f);
  EXPECT_NEAR(a, 2 * 3.1415927f - std::atan2(4.0f, 3.0f), 1e-5f);
}

// The outline is the slice's four corners; a drawing in millimetres picks
// with the corners scaled by 1000.
TEST(SliceRecord, HitTestPicksInsideTheScaledOutlineOnly) {
  CHuaMianDuan d;  // corners (0,8) (0,0) (1,0.5) (1,8.5)
  const struct {
    float x, y, scale;
    int inside;
  } rows[] = {
      {0.5f, 4.0f, 1, 1},   {0.5f, 8.4f, 1, 0},     {0.5f, 0.1f, 1, 0}, {0.5f, 0.3f, 1, 1},
      {1.2f, 4.0f, 1, 0},   {500, 4000, 1000, 1},   {1.2f, 4.0f, 1000, 1}, {1500, 4000, 1000, 0},
  };
  for (const auto& row : rows)
    EXPECT_EQ(d.HitTest(row.x, row.y, row.scale) != 0, row.inside != 0) << row.x << "," << row.y << " x" << row.scale;
}

// Breaks stay ascending whatever order they come in; one within a millimetre
// of a break already there, or beyond the surface's ends, is no new break.
TEST(SlipSurface, BreaksStayAscendingAndApartWithinTheSurface) {
  CHuaMian h;
  h.xs = {2, 5, 9}, h.ys = {0, -1, 3};
  std::vector<float> breaks;
  const struct {
    float x;
    int added;
  } rows[] = {{9, 1}, {2, 1}, {5, 1}, {3.5f, 1}, {5.0009f, 0}, {4.9991f, 0}, {1.99f, 0}, {9.01f, 0}, {5.0011f, 1}};
  for (const auto& row : rows) EXPECT_EQ(h.AddBreakX(row.x, breaks), row.added) << row.x;
  EXPECT_EQ(breaks, (std::vector<float>{2, 3.5f, 5, 5.0011f, 9}));
}

// The centre sees the chord under the central angle from above the surface:
// the apex of the equilateral triangle at 60 degrees, the chord's middle
// raised by half the chord at 90; a rising chord puts it left of the middle.
TEST(SlipSurface, MomentCentreStandsOverTheChordUnderTheCentralAngle) {
  const float side = 6.0f * std::sqrt(2.0f), up = 105.0f * 0.017453292f;
  const struct {
    std::vector<float> xs, ys;
    float angle, xc, yc;
  } rows[] = {
      {{0, 1, 4}, {0, -2, 0}, 60.0f, 2.0f, 3.4641016f},
      {{0, 4}, {0, 0}, 90.0f, 2.0f, 2.0f},
      {{0, 2, 6}, {0, -1, 6}, 60.0f, side * std::cos(up), side * std::sin(up)},
  };
  for (const auto& row : rows) {
    CHuaMian h;
    h.m_fZhongXinJiao = row.angle;
    EXPECT_EQ(h.SetPoints(row.xs, row.ys), 1);
    EXPECT_NEAR(h.m_fXc, row.xc, 1e-4f) << row.angle;
    EXPECT_NEAR(h.m_fYc, row.yc, 1e-4f) << row.angle;
  }
  CHuaMian empty;
  EXPECT_EQ(empty.CalcMomentCentre(), 0);
}

// A vertical step has two heights at its x: a slice on its left asks with
// side 1 and takes the step's foot, one on its right its top.
TEST(SlipSurface, HeightAtAStepDependsOnTheSideAndIsZeroOutside) {
  CHuaMian h;
  h.xs = {0, 2, 2, 2, 5, 8}, h.ys = {0, 0, -1, -3, -3, 0};
  const struct {
    float x;
    int side;
    float y;
  } rows[] = {{2, 1, -3}, {2, 0, 0},     {-1, 1, 0},   {-1, 0, 0}, {1, 1, 0},
              {3.5f, 0, -3}, {6.5f, 1, -1.5f}, {8, 0, 0}, {8.5f, 1, 0}, {5, 1, -3}};
  for (const auto& row : rows) EXPECT_NEAR(h.GetYAt(row.x, row.side), row.y, 1e-6f) << row.x << " side " << row.side;
}

TEST(SlipSurface, HalfSineFunctionVanishesAtTheEndsAndOutside) {
  CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(10, 5, 19, 10, 20);
  CHuaMian h;
  h.m_pData = &d;
  h.xs = {2, 6, 12}, h.ys = {0, -2, 5};
  d.m_DieDai.m_nTiaoJianLi = 2;
  const struct {
    float x, f;
  } halfSine[] = {{2, 0}, {12, 0}, {7, 1}, {4.5f, std::sin(3.1415927f / 4)}, {1, 0}, {13, 0}};
  for (const auto& row : halfSine) EXPECT_NEAR(h.Get_fx(row.x), row.f, 1e-6f) << row.x;
  d.m_DieDai.m_nTiaoJianLi = 0;
  for (float x : {1.0f, 2.0f, 7.0f, 13.0f}) EXPECT_EQ(h.Get_fx(x), 1.0f) << x;
  d.m_DieDai.m_nTiaoJianLi = 2;
  h.xs = {3, 3}, h.ys = {0, 4};
  for (float x : {0.0f, 3.0f, 9.0f}) EXPECT_EQ(h.Get_fx(x), 1.0f) << "a surface whose ends share one x, at " << x;
}

// The mass above a surface from (-2,0) to (12,5) under a 10 m face rising 5 m:
// the polyline, then the face's top and toe back from right to left; the
// slices break at both.
TEST(SlipSurface, OutlineAndBreaksTakeTheGroundInsideTheSurface) {
  const CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(10, 5, 19, 10, 20);
  CHuaMian h;
  h.SetProfile(d);
  EXPECT_FLOAT_EQ(h.GetSurfaceHeightRange(), 5.0f);
  EXPECT_EQ(h.SetPoints({-2, 4, 12}, {0, -1, 5}), 1);
  std::vector<std::pair<float, float>> outline;
  for (const CFPoint& p : h.m_HuaDongTi) outline.emplace_back(p.x, p.y);
  EXPECT_EQ(outline, (std::vector<std::pair<float, float>>{{-2, 0}, {4, -1}, {12, 5}, {10, 5}, {0, 0}}));
  std::vector<float> breaks = {99};
  EXPECT_EQ(h.GetBreaks(breaks), 1);
  EXPECT_EQ(breaks, (std::vector<float>{-2, 0, 4, 10, 12}));
  EXPECT_EQ(CHuaMian().GetSurfaceHeightRange(), -200000.0f) << "no ground held";
}

// A slice of a circle goes onto the record with its arc: the record's
// inclination and length are the ones the circle engines solve with, and its
// loads' arms are taken about the circle's centre. A polyline's slice stays
// straight, its arms about the surface's moment centre.
TEST(SlipSurface, MappedSlicesCarryTheirBaseAndTheArmsAboutTheCentre) {
  CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
  const float xc = 2.0f, yc = 14.0f, r = 14.5f;
  auto e = MakeEngine(&d);
  const std::vector<Slice> arc = e->BuildSlices(xc, yc, r);
  ASSERT_GT(arc.size(), 4u);
  for (const Slice& s : arc) {
    const CHuaMianDuan m = ToHuaMianDuan(s);
    EXPECT_EQ(m.m_nBaseKind, 1) << s.x1;
    EXPECT_EQ(m.m_fRadius, r) << s.x1;
    EXPECT_NEAR(m.GetAlfa(), ArcBaseAngle(xc, r, s.x1, s.x2), 1e-5f) << s.x1;
    EXPECT_NEAR(m.GetBaseLength(), ArcBaseLength(xc, r, s.x1, s.x2), 1e-4f) << s.x1;
    EXPECT_FLOAT_EQ(m.m_fW_BiLi, 0.5f * (s.x1 + s.x2) - xc) << s.x1;
    EXPECT_FLOAT_EQ(m.m_fQ_BiLi, yc - s.yQa) << s.x1;
    // The base's chord lies inside the circle: the centre is nearly r off it.
    EXPECT_GT(m.m_fT_BiLi, r - 0.05f) << s.x1;
    EXPECT_LE(m.m_fT_BiLi, r) << s.x1;
    EXPECT_LT(std::fabs(m.m_fN_BiLi), 0.01f) << s.x1;
  }
  Slice flat;  // a straight base from (0,0) to (2,0) under a centre at (4,3)
  flat.x2 = 2, flat.yt1 = 1, flat.yt2 = 3;
  const CHuaMianDuan m = ToHuaMianDuan(flat, 4.0f, 3.0f);
  EXPECT_EQ(m.m_nBaseKind, 0);
  EXPECT_FLOAT_EQ(m.m_fW_BiLi, -3.0f);
  EXPECT_FLOAT_EQ(m.m_fPx_BiLi, 1.0f);
  // The normal's arm is the base middle's x less the foot's (4, 0) on a level base.
  EXPECT_FLOAT_EQ(m.m_fN_BiLi, -3.0f);
  EXPECT_FLOAT_EQ(m.m_fT_BiLi, 3.0f);
  EXPECT_FLOAT_EQ(m.GetBaseLength(), 2.0f);
  // The surcharge's seismic force along the tangent is a circle's only; the
  // outside water's horizontal force acts at its own height on either base.
  flat.Fs = 2.5f, flat.Pwx = 4.0f, flat.yPw = 0.5f;
  const CHuaMianDuan wet = ToHuaMianDuan(flat, 4.0f, 3.0f);
  EXPECT_EQ(wet.m_fTi, 0.0f);
  EXPECT_FLOAT_EQ(wet.m_fSx_BiLi, 2.5f);
  Slice onArc = flat;
  onArc.xc = 1.0f, onArc.yc = 6.0f, onArc.r = 6.0f;
  const CHuaMianDuan arcSlice = ToHuaMianDuan(onArc, 4.0f, 3.0f);
  EXPECT_EQ(arcSlice.m_fTi, 2.5f);
  EXPECT_FLOAT_EQ(arcSlice.m_fSx_BiLi, 5.5f);
  EXPECT_FLOAT_EQ(arcSlice.m_fW_BiLi, 0.0f);
}

// A polyline's record takes the engine's slice as the record's fields mean it:
// the soil's weight (a polyline knows no drawdown, so none before one), the top's vertical load
// without the outside water, that water as the model gives it even where the
// balance leaves it to the strength (total stress), no surcharge seismic force
// along a tangent; the normal's arm signed by where the base middle lies from
// the foot of the centre's perpendicular.
TEST(SlipSurface, PolylineRecordsHoldTheSlicesLoadsAsTheirFields) {
  Slice s;
  s.x2 = 2, s.y2 = 2, s.yt1 = 4, s.yt2 = 5;
  s.W = 130, s.Ws = 100, s.Wsb = 112, s.Wb = 150, s.Vy = 30, s.Sy = 12, s.Pwy = 0, s.Fs = 2.5f;
  const CHuaMianDuan m = ToHuaMianDuan(s, 0.0f, 4.0f);
  EXPECT_FLOAT_EQ(m.m_fW, 100.0f);
  EXPECT_EQ(m.m_fW_Before, 0.0f);
  EXPECT_FLOAT_EQ(m.m_fPy, 18.0f);
  EXPECT_FLOAT_EQ(m.m_fSy, 12.0f);
  EXPECT_EQ(m.m_fTi, 0.0f);
  // The pore water's force on the whole inclined base: 10 kPa over 2.83 m,
  // which the slice holds as 10 kPa over its 2 m width.
  Slice wetBase = s;
  wetBase.U = wetBase.Ur = 20.0f, wetBase.u = 10.0f, wetBase.Ul = 10.0f * std::hypot(2.0f, 2.0f);
  EXPECT_NEAR(ToHuaMianDuan(wetBase, 0.0f, 4.0f).m_fU, 20.0f * std::sqrt(2.0f), 1e-4f);
  // Base from (0,0) to (2,2) under the centre (0,4): the foot is (2,2), a
  // diagonal's length from the middle (1,1), which lies left of it.
  struct Case {
    float x2, y2, mx, my, armN, armT;
  } cases[] = {{2, 2, 0, 4, -std::sqrt(2.0f), 2 * std::sqrt(2.0f)},
               {2, 2, 0, -4, 3 * std::sqrt(2.0f), 2 * std::sqrt(2.0f)},
               {2, 0, 4, 3, -3, 3},
               {2, 0, -1, -2, 2, 2}};
  for (const Case& c : cases) {
    Slice b;
    b.x2 = c.x2, b.y2 = c.y2;
    const CHuaMianDuan r = ToHuaMianDuan(b, c.mx, c.my);
    EXPECT_NEAR(r.m_fN_BiLi, c.armN, 1e-5f) << c.mx << "," << c.my;
    EXPECT_NEAR(r.m_fT_BiLi, c.armT, 1e-5f) << c.mx << "," << c.my;
  }
}

namespace {
// The 10 m face rising 5 m on complex layers, a level water line 1.5 m up:
// it meets the ground at x 3 and the surface from (-2,0) by (4,-1) to (12,5) at x 7.333.
CSlipcalData_FuZa WetComplex() {
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(10, 5, 19, 10, 20);
  d.m_bKaoLvShui = 1, d.m_nGuiFan = 0;
  d.m_nShuiXianSel = 0, d.m_nShuiXianShu = 1;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 1.5f;
  d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}

// The wet slope with one bar 3 m up the face, 12 m long at 15 degrees, whose
// 100 kN tensile resistance decides its pull.
CSlipcalData_FuZa WetComplexWithABar() {
  CSlipcalData_FuZa d = WetComplex();
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 100, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
  return d;
}
}  // namespace

// The vertical outside water on a polyline's slice turns about the centre from
// the x the model gives its line of action, not from the base middle: with the
// outside water taken the model puts it over the base middle of every slice;
// without it the model gives no such x (0), and the arm is the centre's x negated.
TEST(SlipSurface, PolylineOutsideWaterTurnsFromTheModelsLineOfAction) {
  Slice flat;
  flat.x2 = 2, flat.Sy = 6, flat.xSy = 1.7f;
  EXPECT_FLOAT_EQ(ToHuaMianDuan(flat, 4.0f, 3.0f).m_fSy_BiLi, -2.3f);
  Slice onArc = flat;
  onArc.xc = 1.0f, onArc.yc = 6.0f, onArc.r = 6.0f;
  EXPECT_FLOAT_EQ(ToHuaMianDuan(onArc, 4.0f, 3.0f).m_fSy_BiLi, 0.0f) << "an arc's keeps its middle";

  for (const int outside : {1, 0}) {
    CSlipcalData_FuZa d = WetComplex();
    d.m_bWaiCeJingShuiYa = outside;
    d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
    d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
    d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
    d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6;
    d.m_fTuTiaoKuan = 1.0f;
    const CHuaMian_ZheXian h(d);
    ASSERT_GT(h.m_TuTiao.size(), 10u);
    int wet = 0;
    for (const CHuaMianDuan& s : h.m_TuTiao) {
      const float xm = 0.5f * (s.m_fBaseX1 + s.m_fBaseX2);
      wet += s.m_fSy > 0.0f;
      EXPECT_FLOAT_EQ(s.m_fSy_BiLi, outside ? xm - h.m_fXc : -h.m_fXc) << outside << " " << xm;
      EXPECT_FLOAT_EQ(s.m_fW_BiLi, xm - h.m_fXc) << xm;
    }
    EXPECT_EQ(wet > 2, outside == 1) << "the water stands in front of the toe when taken";
  }
}

// A polyline record's pore force is the force on its whole base as the
// surface forms it, to the bit: the pressure at the base middle times the base
// length; under the dike and dam rules in the construction period the soil's
// pore-pressure ratio times the base length times the weight over the width;
// none under the total-stress method where the rules take it so.
TEST(SlipSurface, PolylineRecordsHoldTheBaseWaterAsTheSurfaceFormsIt) {
  struct Case {
    int code, total, period;
    enum { Pressure, Ratio, None } rule;
  } cases[] = {{0, 0, 0, Case::Pressure}, {0, 1, 0, Case::None},  {1, 0, 0, Case::Pressure},
               {1, 1, 0, Case::Pressure}, {1, 0, 1, Case::Ratio}, {1, 1, 1, Case::None}};
  int differsFromPerWidth = 0;
  for (const Case& c : cases) {
    CSlipcalData_FuZa d = WetComplex();
    d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
    d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
    d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1.1f;
    d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6.1f;
    d.m_fTuTiaoKuan = 0.37f;
    d.m_nGuiFan = c.code, d.m_bZongYingLi = c.total, d.m_nGongQi = c.period;
    const CHuaMian_ZheXian h(d);
    ASSERT_GT(h.m_TuTiao.size(), 30u);
    int wet = 0;
    for (const CHuaMianDuan& s : h.m_TuTiao) {
      const float x1 = s.m_fBaseX1, y1 = s.m_fBaseY1, x2 = s.m_fBaseX2, y2 = s.m_fBaseY2;
      const float l = s.GetBaseLength(), xm = 0.5f * (x1 + x2), ym = 0.5f * (y1 + y2);
      CWDTuTiaoLi rec;
      d.GetPorePressure(x1, y1, x2, y2, &rec);
      float want = 0.0f;
      if (c.rule == Case::Pressure) want = rec.v[7] * l;
      if (c.rule == Case::Ratio && d.Get_ShuiWeiXian_Y(xm, 1) - ym >= 0.00001f)
        want = d.GetTuCengXiShu(xm, ym) * l * rec.v[0] / (x2 - x1);
      EXPECT_EQ(s.m_fU, want) << c.code << c.total << c.period << " " << xm;
      wet += want > 0.0f;
      if (c.rule == Case::Pressure) differsFromPerWidth += rec.v[7] * (x2 - x1) * l / (x2 - x1) != want;
    }
    EXPECT_EQ(wet > 10, c.rule != Case::None) << c.code << c.total << c.period;
  }
  EXPECT_GT(differsFromPerWidth, 0) << "the fixture shows the pressure held per width and turned back";
}

namespace {
// A surface that notes the base stress the data holds when its strength is asked.
struct StressSeen : CHuaMian_ZheXian {
  using CHuaMian_ZheXian::CHuaMian_ZheXian;
  mutable std::vector<float> seen;
  int GetStrengthAt(float x, float y, float* c, float* fai) const override {
    seen.push_back(m_pData2->m_fSigma);
    return CHuaMian_ZheXian::GetStrengthAt(x, y, c, fai);
  }
};
}  // namespace

// The strength of a polyline slice is read under its base's normal stress,
// the base's vertical loads turned by the angle the slice gives its own base
// (on a base falling to the right, its direction folded back below a half
// turn) over the base length, the load on its top and the vertical seismic
// force with them when it is taken.
TEST(SlipSurface, PolylineStrengthIsAskedUnderTheBaseStressAtTheSlicesOwnAngle) {
  for (const int vertical : {0, 1}) {
    CSlipcalData_FuZa d = WetComplex();
    d.m_nLieDu = 8, d.m_bShuXiangDiZhen = vertical;
    // A strip load on the crest from x 11 to 13, over the surface's last metre.
    d.m_PoXian[1].m_nChaoZaiShu = 1, d.m_PoXian[1].m_ChaoZai[0] = CWDChaoZai{};
    d.m_bPrepared = 0;
    d.Prepare();
    d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
    d.m_fTuTiaoKuan = 0.29f;
    auto e = MakeEngine(&d);
    StressSeen h(d);
    h.Bind(*e);
    h.SetPoints({-2, 4.5f, 12}, {0, -1.3f, 5});
    ASSERT_EQ(h.seen.size(), h.m_TuTiao.size());
    int falling = 0, loaded = 0;
    for (size_t i = 0; i < h.m_TuTiao.size(); ++i) {
      const CHuaMianDuan& s = h.m_TuTiao[i];
      CWDTuTiaoLi rec;
      d.GetPorePressure(s.m_fBaseX1, s.m_fBaseY1, s.m_fBaseX2, s.m_fBaseY2, &rec);
      const float a = s.GetAlfa(), l = s.GetBaseLength();
      const float want = std::cos(a) * (rec.v[0] + rec.v[6] + (vertical ? rec.v[14] : 0.0f)) / l;
      EXPECT_EQ(h.seen[i], want < 0.00001f ? 0.0f : want) << i;
      falling += a < 0.0f;
      loaded += rec.v[6] > 0.0f;
    }
    EXPECT_GT(falling, 10);
    EXPECT_GT(loaded, 2) << "the strip load stands on the last slices' tops";
    EXPECT_EQ(d.m_fSigma, 0.0f) << "the stress is the query's only";
  }
}

// A slice whose base is too short to divide by still tells its strength the
// vertical loads turned onto its base: only a stress below 0.00001 reads as none.
TEST(SlipSurface, PolylineSliceTooShortToDivideByKeepsItsLoadsAsItsStress) {
  CSlipcalData_FuZa d = WetComplex();
  d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
  d.m_fTuTiaoKuan = 0.5f;
  auto e = MakeEngine(&d);
  StressSeen h(d);
  h.Bind(*e);
  // Half-metre slices from -2 meet the vertex 0.000005 past 0: the last of
  // that interval is 0.000005 wide.
  h.SetPoints({-2, 0.000005f, 12}, {0, -1.3f, 5});
  ASSERT_EQ(h.seen.size(), h.m_TuTiao.size());
  int thin = 0;
  for (size_t i = 0; i < h.m_TuTiao.size(); ++i) {
    const CHuaMianDuan& s = h.m_TuTiao[i];
    const float l = s.GetBaseLength();
    if (l > 0.00001f) continue;
    ++thin;
    CWDTuTiaoLi rec;
    d.GetPorePressure(s.m_fBaseX1, s.m_fBaseY1, s.m_fBaseX2, s.m_fBaseY2, &rec);
    const float want = std::cos(s.GetAlfa()) * (rec.v[0] + rec.v[6]);
    ASSERT_GE(want, 0.00001f) << "the fixture's thin slice carries a weight";
    EXPECT_EQ(h.seen[i], want) << i;
  }
  EXPECT_EQ(thin, 1);
}

// A polyline slice's pore force and the stress its strength is read under take
// the base length its record gives it: on a wet base here a length measured
// in single precision is a digit off the record's, and the solve, the book
// and the slice query would read different ones.
TEST(SlipSurface, PolylineSliceLoadsTakeTheBaseLengthOfTheirRecord) {
  CSlipcalData_FuZa d = WetComplex();
  d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_bZongYingLi = 0;
  d.m_fTuTiaoKuan = 2.03886485f;
  auto e = MakeEngine(&d);
  StressSeen h(d);
  h.Bind(*e);
  h.SetPoints({-1.60302889f, 1.93005264f, 12.0202713f}, {0.127814174f, -1.95678639f, 5});
  ASSERT_EQ(h.seen.size(), h.m_TuTiao.size());
  int apart = 0;
  for (size_t i = 0; i < h.m_TuTiao.size(); ++i) {
    const CHuaMianDuan& s = h.m_TuTiao[i];
    const float x1 = s.m_fBaseX1, y1 = s.m_fBaseY1, x2 = s.m_fBaseX2, y2 = s.m_fBaseY2;
    CWDTuTiaoLi rec;
    d.GetPorePressure(x1, y1, x2, y2, &rec);
    const float l = s.GetBaseLength();
    EXPECT_EQ(s.m_fU, rec.v[7] * l) << i;
    const float sigma = std::cos(s.GetAlfa()) * (rec.v[0] + rec.v[6]) / l;
    EXPECT_EQ(h.seen[i], sigma < 0.00001f ? 0.0f : sigma) << i;
    if (std::hypot(x2 - x1, y2 - y1) == l) continue;
    ++apart;
    EXPECT_GT(s.m_fU, 0.0f) << "a wet base: " << i;
  }
  EXPECT_GT(apart, 0) << "the fixture holds a base whose single-precision length differs";
}

// Where a region's edge comes out of the ground inside the surface's range the
// slices break, even where the mass's outline does not run along the ground
// there (a given surface starting under the ground). The region here rises
// out of the ground at x -2 in front of the toe.
TEST(SlipSurface, ARegionEdgeLeavingTheGroundBreaksTheSlices) {
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(10, 5, 19, 10, 20);
  d.m_JieDian[3].m_fX = -3, d.m_JieDian[3].m_fY = -0.5f;
  CFZJieDian& up = d.m_JieDian[d.m_nJieDianShu++];
  up.m_fX = -1, up.m_fY = 0.5f;
  CFZTuCeng& t = d.m_TuCeng[0];
  t.m_nDingDian[t.m_nDingDianShu++] = d.m_nJieDianShu;  // 3 -> 4 -> 5 -> back to the toe
  d.m_bPrepared = 0;
  d.Prepare();
  d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
  d.m_fTuTiaoKuan = 5.0f;
  auto e = MakeEngine(&d);
  auto near = [](const std::vector<float>& v, float x) {
    return std::any_of(v.begin(), v.end(), [x](float b) { return std::fabs(b - x) < 0.001f; });
  };
  for (const float start : {0.0f, -0.3f}) {
    const CHuaMian_ZheXian h = OnItem(d, *e, {-4, 4, 12}, {start, -1, 5});
    EXPECT_TRUE(near(h.m_arrFenJieX, -2.0f)) << start;
    EXPECT_TRUE(std::any_of(h.m_TuTiao.begin(), h.m_TuTiao.end(),
                            [](const CHuaMianDuan& s) { return std::fabs(s.m_fBaseX2 + 2.0f) < 0.001f; }))
        << start;
  }
}

// The base surface knows no soil, loads or reinforcement: its slots answer 1
// and leave what they are handed; its slices are never built. The water,
// which both kinds of surface share, breaks the slices where it meets the mass.
TEST(SlipSurface, BaseSlotsLeaveTheirArgumentsAndWaterBreaksAreShared) {
  const CSlipcalData_FuZa d = WetComplex();
  CHuaMian h;
  h.SetProfile(d);
  EXPECT_EQ(h.SetPoints({-2, 4, 12}, {0, -1, 5}), 1);
  EXPECT_TRUE(h.m_TuTiao.empty());
  std::vector<float> breaks = {3.25f};
  EXPECT_EQ(h.AddSoilBreaks(h.m_HuaDongTi, breaks), 1);
  EXPECT_EQ(breaks, std::vector<float>{3.25f});
  float c = 7, fai = 8, t = 9, n = 10;
  EXPECT_EQ(h.GetStrengthAt(1, 1, &c, &fai), 1);
  EXPECT_EQ(h.GetReinforcementForce(0, 0, 1, 1, 2, 0, &t, &n), 1);
  EXPECT_EQ(std::vector<float>({c, fai, t, n}), std::vector<float>({7, 8, 9, 10}));
  std::vector<CHuaMianDuan> slices(2);
  EXPECT_EQ(h.BuildSlices(slices), 1);
  EXPECT_EQ(slices.size(), 2u);
  EXPECT_EQ(h.DrawAnchors(nullptr, 0, 0), 1);

  ASSERT_EQ(h.GetBreaks(breaks), 1);
  EXPECT_EQ(breaks, (std::vector<float>{-2, 0, 4, 10, 12}));
  // The water line cuts the slices whether or not its pressures are taken.
  for (const int water : {1, 0}) {
    CSlipcalData_FuZa item = WetComplex();
    item.m_bKaoLvShui = water;
    CHuaMian wet;
    wet.SetProfile(item);
    wet.SetPoints({-2, 4, 12}, {0, -1, 5});
    std::vector<float> cut = breaks;
    EXPECT_EQ(wet.AddWaterBreaks(wet.m_HuaDongTi, cut), 1);
    ASSERT_EQ(cut.size(), 7u) << water;
    EXPECT_NEAR(cut[2], 3.0f, 1e-4f) << water;
    EXPECT_NEAR(cut[4], 4.0f + 8.0f * 2.5f / 6.0f, 1e-4f) << water;
  }
}

// On complex layers the surface breaks its slices at the soil and water changes
// inside its mass, holds the engine's slices on the record's form (a copy, cut
// again through itself, gets the same), and keeps its last solution: factor,
// lambda, the tried lambdas with both balances, the failure and the slices' forces.
TEST(SlipSurface, PolylineOnComplexLayersHoldsItsSlicesAndItsLastSolution) {
  CSlipcalData_FuZa d = WetComplex();
  d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
  d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
  d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
  d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6;
  auto e = MakeEngine(&d);
  const CHuaMian_ZheXian h = OnItem(d, *e);
  EXPECT_EQ(h.xs, (std::vector<float>{-2, 4, 12}));
  EXPECT_EQ(h.m_pData2, &d);
  EXPECT_EQ(std::vector<float>({h.m_fYuanXinX, h.m_fYuanXinY, h.m_fBanJing}),
            std::vector<float>({d.m_fYuanXinX, d.m_fYuanXinY, d.m_fBanJing}));
  EXPECT_EQ(h.m_fTiaoKuan, std::max(e->m_fTuTiaoKuan, 0.001f));
  std::vector<float> breaks;
  ASSERT_EQ(h.GetBreaks(breaks), 1);
  // The polyline, the ground and the water line (at 3 and 7.333); one soil, so no boundary.
  const std::vector<float> expected = {-2, 0, 3, 4, 4.0f + 8.0f * 2.5f / 6.0f, 10, 12};
  ASSERT_EQ(breaks.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(breaks[i], expected[i], 1e-4f) << i;
  EXPECT_EQ(h.m_arrFenJieX, breaks) << "the slices were cut at them";

  const CHuaMian_ZheXian copy = h;
  const std::vector<Slice> engineSlices = copy.Slices(*e);
  ASSERT_EQ(h.m_TuTiao.size(), engineSlices.size());
  ASSERT_GT(engineSlices.size(), 5u);
  for (size_t i = 0; i < engineSlices.size(); ++i) {
    EXPECT_EQ(h.m_TuTiao[i].m_fBaseX1, engineSlices[i].x1) << i;
    EXPECT_EQ(h.m_TuTiao[i].m_fBaseY2, engineSlices[i].y2) << i;
    EXPECT_EQ(h.m_TuTiao[i].m_fW, engineSlices[i].W) << i;
    EXPECT_EQ(h.m_TuTiao[i].m_fXc, h.m_fXc) << i;
  }

  for (int method : {2, 0}) {
    const LEResult r = SolvedBy(h, method);
    ASSERT_TRUE(r.converged) << method;
    EXPECT_EQ(h.m_fK, r.F) << method;
    EXPECT_EQ(h.m_fLamda, r.lambda) << method;
    EXPECT_EQ(h.m_nErrorCode, 0) << method;
    EXPECT_EQ(h.m_arrLamda, r.lambdas) << method;
    EXPECT_EQ(h.m_arrForceK, r.forceF) << method;
    EXPECT_EQ(h.m_arrMomentK, r.momentF) << method;
    ASSERT_EQ(h.m_TuTiao.size(), r.slices.size()) << method;
    for (size_t i = 0; i < r.slices.size(); ++i) EXPECT_EQ(h.m_TuTiao[i].m_fN, r.slices[i].N) << method << " " << i;
  }
  ASSERT_GE(h.m_arrLamda.size(), 2u) << "the last solution was the Morgenstern-Price search (method 0)";
  EXPECT_NEAR(h.m_arrLamda[1] - h.m_arrLamda[0], 0.1f, 1e-6f);
  // The surface's own lambda step is the one its search takes.
  CHuaMian_ZheXian coarse = OnItem(d, *e);
  coarse.m_fLamdaBuChang = 0.25f;
  SolvedBy(coarse, 0);
  ASSERT_GE(coarse.m_arrLamda.size(), 2u);
  EXPECT_NEAR(coarse.m_arrLamda[1] - coarse.m_arrLamda[0], 0.25f, 1e-6f);
  // And its own derivative divisor: a wide difference step walks other factors
  // to the same root.
  CHuaMian_ZheXian rough = OnItem(d, *e);
  rough.m_fDaoShuChuShu = 2.0f;
  SolvedBy(rough, 0);
  ASSERT_EQ(rough.m_arrForceK.size(), h.m_arrForceK.size());
  EXPECT_NE(rough.m_arrForceK, h.m_arrForceK);
  EXPECT_NEAR(rough.m_fK, h.m_fK, 0.002f);

  // A surface with no slices fails with reason 5, and keeps that: one with no
  // polyline, a base surface (it knows no soil) on the item's ground, and a
  // polyline surface on no data yet. None is cut from the item the engine holds.
  CHuaMian bare, ground;
  ground.SetProfile(d);
  ground.SetPoints(h.xs, h.ys);
  CHuaMian_ZheXian unplaced;
  unplaced.SetPoints(h.xs, h.ys);
  for (const CHuaMian* s : std::initializer_list<const CHuaMian*>{&bare, &ground, &unplaced}) {
    s->m_fK = 1.5f;
    float K, lamda;
    EXPECT_EQ(s->Calculate(&K, &lamda), 0);
    const LEResult r = s->m_Solve.r;
    EXPECT_EQ(r.error, 5) << s->xs.size();
    EXPECT_EQ(r.message, "滑动面上没有土条");
    EXPECT_EQ(s->m_nErrorCode, 5);
    EXPECT_EQ(s->m_fK, kNoSliding);
    EXPECT_TRUE(s->m_TuTiao.empty());
  }
}

// A bar or cable, or a force along the reinforcement, splits against the slice
// base; a geotextile pulling along the surface gives its force along it whole.
TEST(SlipSurface, ReinforcementForceSplitsAgainstTheBaseUnlessAlongTheSurface) {
  CSlipcalData_FuZa d = WetComplex();
  d.m_nJinDaiShu = 1;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 100, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
  d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
  d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
  d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6;
  auto e = MakeEngine(&d);
  const float beta = 15.0f * 0.017453292f;
  const struct {
    int material, along;
    float t, n;  // shares of the force
  } rows[] = {{1, 0, std::cos(beta), std::sin(beta)}, {0, 1, std::cos(beta), std::sin(beta)}, {0, 0, 1, 0}};
  for (const auto& row : rows) {
    d.m_nJinDaiLeiXing = row.material, d.m_bJinDaiFangXiang = row.along;
    const CHuaMian_ZheXian h = OnItem(d, *e);
    ASSERT_EQ(h.m_nJinDaiShu, 1);
    EXPECT_NEAR(h.m_fJinDaiWeiX[0] - h.m_fJinDaiTouX[0], 12.0f * std::cos(beta), 1e-3f);
    EXPECT_NEAR(h.m_fJinDaiTouY[0] - h.m_fJinDaiWeiY[0], 12.0f * std::sin(beta), 1e-3f);
    // A level base, so that the split is against the bar's own inclination.
    std::vector<CHuaMianDuan>& slices = h.m_TuTiao;
    slices.assign(1, CHuaMianDuan());
    slices[0].m_fBaseX1 = 0, slices[0].m_fBaseY1 = 1, slices[0].m_fBaseX2 = 1, slices[0].m_fBaseY2 = 1;
    const float hx = h.m_fJinDaiTouX[0], hy = h.m_fJinDaiTouY[0], ex = h.m_fJinDaiWeiX[0], ey = h.m_fJinDaiWeiY[0];
    const float x = hx + 0.25f * (ex - hx), y = hy + 0.25f * (ey - hy);
    const float f = d.GetJinDaiLi(0, x, y, ex, ey);
    ASSERT_GT(f, 0.0f) << row.material;
    float t = -1, n = -1;
    EXPECT_EQ(h.GetReinforcementForce(0, 0, x, y, ex, ey, &t, &n), 1);
    EXPECT_NEAR(t, f * row.t, 1e-3f * f) << row.material << row.along;
    EXPECT_NEAR(n, f * row.n, 1e-3f * f) << row.material << row.along;
    // Bases falling to the right, where the slice's angle is its direction
    // folded back below a half turn, held towards the bar's end or its head:
    // the split takes the slice's angle less the bar's direction as a whole
    // turn's angle (the end, down to the right, at almost a full turn), both
    // as they stand, the difference never folded back.
    int bases = 0;
    for (const bool towardsHead : {false, true})
      for (float drop = 0.05f; drop < 0.6f; drop += 0.0137f) {
        slices[0].m_fBaseY2 = 1 - drop;
        const float ox = towardsHead ? hx : ex, oy = towardsHead ? hy : ey;
        const float f2 = d.GetJinDaiLi(0, x, y, ox, oy);
        const float dir = get_line_angle(x, y, ox, oy), a = slices[0].GetAlfa();
        ASSERT_LT(a, 0.0f);
        EXPECT_EQ(h.GetReinforcementForce(0, 0, x, y, ox, oy, &t, &n), 1);
        if (!row.material && !row.along) {
          EXPECT_EQ(t, f2) << drop;
          EXPECT_EQ(n, 0.0f) << drop;
          continue;
        }
        EXPECT_EQ(t, std::max(f2 * std::cos(a - dir), 0.0f)) << towardsHead << " " << drop;
        EXPECT_EQ(n, std::max(f2 * std::sin(a - dir), 0.0f)) << towardsHead << " " << drop;
        bases += !towardsHead && a - dir < -3.14159265f;
      }
    EXPECT_TRUE(bases > 10 || (!row.material && !row.along)) << bases;
  }
}
namespace {
// A surface whose reinforcement gives a pull of its own choosing, noting the slices it was asked for.
struct PullOfItsOwn : CHuaMian_ZheXian {
  using CHuaMian_ZheXian::CHuaMian_ZheXian;
  float pull = 0.0f;
  mutable std::vector<int> asked;
  int GetReinforcementForce(int, int slice, float, float, float, float, float* along, float* normal) const override {
    asked.push_back(slice);
    *along = pull, *normal = 1000.0f;
    return 1;
  }
};
}  // namespace

namespace {
// A surface whose slice loads are the item's with the soil's weight scaled.
struct LoadsOfItsOwn : CHuaMian_ZheXian {
  using CHuaMian_ZheXian::CHuaMian_ZheXian;
  float scale = 1.0f;
  int GetSliceLoads(float x1, float y1, float x2, float y2, CWDTuTiaoLi* loads) const override {
    CHuaMian_ZheXian::GetSliceLoads(x1, y1, x2, y2, loads);
    loads->v[0] *= scale;
    return 1;
  }
};
}  // namespace

// Each slice carries the loads the surface's own load slot gives its base, the
// weight as that slot states it and the pore water beside it as the item's.
TEST(SlipSurface, SlicesTakeTheirLoadsFromTheSurfacesLoadSlot) {
  CSlipcalData_FuZa d = WetComplex();
  auto e = MakeEngine(&d);
  const std::vector<float> xs = {-2, 4, 12}, ys = {0, -1, 5};
  const CHuaMian_ZheXian own = OnItem(d, *e, xs, ys);
  LoadsOfItsOwn heavy(d);
  heavy.Bind(*e);
  heavy.scale = 2.0f;
  ASSERT_EQ(heavy.SetPoints(xs, ys), 1);
  const std::vector<Slice> a = heavy.Slices(*e), b = own.Slices(*e);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 3u);
  float wet = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_GT(b[i].Ws, 0.0f) << i;
    EXPECT_FLOAT_EQ(a[i].Ws, 2.0f * b[i].Ws) << i;
    EXPECT_FLOAT_EQ(a[i].u, b[i].u) << i;
    EXPECT_FLOAT_EQ(a[i].U, b[i].U) << i;
    wet = std::max(wet, b[i].u);
  }
  EXPECT_GT(wet, 0.0f) << "the pore water is there to keep";
  EXPECT_GT(SolvedBy(heavy, 2).F, 0.0f);
}

// The slices carry the pull the surface's reinforcement slot gives, on the one
// base the bar crosses, and that is the pull the surface is solved with: a slot
// giving none solves as the item without the bar.
TEST(SlipSurface, SlicesTakeTheirPullFromTheSurfacesReinforcement) {
  CSlipcalData_FuZa d = WetComplexWithABar();
  d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
  d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
  d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6;
  auto e = MakeEngine(&d);
  const std::vector<float> xs = {-2, 4, 12}, ys = {0, -1, 5};

  PullOfItsOwn h(d);
  h.Bind(*e);
  h.pull = 7.0f;
  ASSERT_EQ(h.SetPoints(xs, ys), 1);
  ASSERT_EQ(h.asked.size(), 1u) << "the bar crosses one base";
  const size_t crossed = static_cast<size_t>(h.asked[0]);
  ASSERT_LT(crossed, h.m_TuTiao.size());
  for (size_t i = 0; i < h.m_TuTiao.size(); ++i) EXPECT_EQ(h.m_TuTiao[i].m_fJ, i == crossed ? 7.0f : 0.0f) << i;
  // The item's own split gives that base another pull.
  const CHuaMian_ZheXian own = OnItem(d, *e);
  ASSERT_EQ(own.m_TuTiao.size(), h.m_TuTiao.size());
  EXPECT_GT(own.m_TuTiao[crossed].m_fJ, 10.0f);

  PullOfItsOwn none(d);
  none.Bind(*e);
  none.SetPoints(xs, ys);
  const float withNone = SolvedBy(none, 2).F;
  // A copy holds no slices of its engine: cut again on it, it is cut through
  // itself and still gives its own pull, not the item's.
  const PullOfItsOwn again = none;
  EXPECT_EQ(SolvedBy(again, 2).F, withNone);
  CSlipcalData_FuZa bare = d;
  bare.m_nJinDaiShu = 0;
  auto eb = MakeEngine(&bare);
  const CHuaMian_ZheXian unreinforced = OnItem(bare, *eb);
  EXPECT_EQ(withNone, SolvedBy(unreinforced, 2).F);
  EXPECT_GT(SolvedBy(own, 2).F, withNone + 0.01f);
}

// Without a pen the surface's bar drawing is what gives its records their
// pull: each bar adds the slot's pull to the record whose base it crosses,
// whatever records the surface holds, and draws nothing. The slicing takes
// the pull that way once.
TEST(SlipSurface, BarDrawingWithoutAPenAddsEachBarsPullToTheBaseItCrosses) {
  CSlipcalData_FuZa d = WetComplexWithABar();
  auto e = MakeEngine(&d);
  PullOfItsOwn h(d);
  h.Bind(*e);
  h.pull = 7.0f;
  ASSERT_EQ(h.SetPoints({-2, 4, 12}, {0, -1, 5}), 1);
  ASSERT_EQ(h.asked.size(), 1u) << "the slicing asked the bar once";
  const size_t crossed = static_cast<size_t>(h.asked[0]);
  ASSERT_LT(crossed, h.m_TuTiao.size());
  EXPECT_EQ(h.m_TuTiao[crossed].m_fJ, 7.0f);
  EXPECT_EQ(h.Draw_TuTiao(nullptr, 0, 0), 1.0f);
  ASSERT_EQ(h.asked.size(), 2u);
  EXPECT_EQ(h.asked[1], h.asked[0]);
  for (size_t i = 0; i < h.m_TuTiao.size(); ++i) EXPECT_EQ(h.m_TuTiao[i].m_fJ, i == crossed ? 14.0f : 0.0f) << i;

  // Records of the caller's own: the bar runs from its head at (hx, 3) down
  // at 15 degrees; a base across it takes the pull, one beside it none, and
  // a base of no length is passed over.
  const float hx = h.m_fJinDaiTouX[0], hy = h.m_fJinDaiTouY[0];
  auto base = [](float x1, float y1, float x2, float y2) {
    CHuaMianDuan s;
    s.m_fBaseX1 = x1, s.m_fBaseY1 = y1, s.m_fBaseX2 = x2, s.m_fBaseY2 = y2, s.m_fJ = 1.0f;
    return s;
  };
  h.m_TuTiao = {base(hx + 2, hy - 3, hx + 6, hy + 1), base(hx - 6, hy - 3, hx - 4, hy - 3),
                base(hx + 4, hy - 1, hx + 4, hy - 1)};
  h.asked.clear();
  h.Draw_TuTiao(nullptr, 0, 0);
  EXPECT_EQ(h.asked, std::vector<int>{0});
  EXPECT_EQ(h.m_TuTiao[0].m_fJ, 8.0f);
  EXPECT_EQ(h.m_TuTiao[1].m_fJ, 1.0f);
  EXPECT_EQ(h.m_TuTiao[2].m_fJ, 1.0f);
}

// Drawn with a pen, a bar shows its part beyond the surface at the bases that
// give it a pull and at no other: a bar lying along a base (here the flat
// run of the surface at its own height) is not anchored beyond it, so the
// drawing shows no anchored part where the calculation gives the bar nothing.
TEST(SlipSurface, BarDrawnBeyondTheSurfaceOnlyWhereItsPullIsGiven) {
  auto anchoredParts = [](const CBase_SGT& c) {
    int n = 0;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += e->m_nType == DXF_LINE && e->m_nColor == 2;
    return n;
  };
  struct Case {
    const char* name;
    float angle;
    std::vector<float> xs, ys;
  };
  // The bar's head lies 3 m up the face at x = 6.
  const Case cases[] = {
      {"across one base", 15.0f, {-2, 4, 12}, {0, -1, 5}},
      {"along the flat run", 0.0f, {-2, 8, 12, 14}, {0, 3, 3, 5}},
  };
  for (const Case& k : cases) {
    CSlipcalData_FuZa d = WetComplexWithABar();
    d.m_JinDai[0].m_fQingJiao = k.angle;
    auto e = MakeEngine(&d);
    PullOfItsOwn h(d);
    h.Bind(*e);
    h.pull = 7.0f;
    ASSERT_EQ(h.SetPoints(k.xs, k.ys), 1) << k.name;
    ASSERT_GT(h.m_TuTiao.size(), 3u) << k.name;
    h.asked.clear();
    h.Draw_TuTiao(nullptr, 0, 0);
    CBase_SGT c;
    h.Draw_TuTiao(&c, 0, 0);
    EXPECT_EQ(anchoredParts(c), static_cast<int>(h.asked.size())) << k.name;
  }
}

// A bar crossing a base of 0.00001 m or less is given no pull there, and the
// drawing shows no anchored part there either: beside a base it crosses
// properly, one a hundredth of a millimetre long straddling the bar further down.
TEST(SlipSurface, BarCrossingABaseTooShortForAPullIsDrawnWithoutAnchoredPart) {
  CSlipcalData_FuZa d = WetComplexWithABar();
  auto e = MakeEngine(&d);
  PullOfItsOwn h(d);
  h.Bind(*e);
  h.pull = 7.0f;
  ASSERT_EQ(h.SetPoints({-2, 4, 12}, {0, -1, 5}), 1);
  ASSERT_TRUE(h.m_EngineSlices.From(*e)) << "the drawing must take the slices set below";
  const float hx = h.m_fJinDaiTouX[0], hy = h.m_fJinDaiTouY[0];
  const float ex = h.m_fJinDaiWeiX[0], ey = h.m_fJinDaiWeiY[0];
  // A point of the bar three quarters of the way to its end.
  const float px = hx + 0.75f * (ex - hx), py = hy + 0.75f * (ey - hy);
  struct Base {
    float x1, y1, x2, y2;
  };
  const Base bases[] = {{hx + 2, hy - 3, hx + 6, hy + 1}, {px - 0.00005f, py, px - 0.000045f, py}};
  h.m_TuTiao.clear();
  h.m_EngineSlices.slices.clear();
  for (const Base& b : bases) {
    CHuaMianDuan r;
    r.m_fBaseX1 = b.x1, r.m_fBaseY1 = b.y1, r.m_fBaseX2 = b.x2, r.m_fBaseY2 = b.y2;
    h.m_TuTiao.push_back(r);
    Slice s{};
    s.x1 = b.x1, s.y1 = b.y1, s.x2 = b.x2, s.y2 = b.y2;
    h.m_EngineSlices.slices.push_back(s);
  }
  ASSERT_GT(h.m_EngineSlices.slices[1].Length(), 0.0f);
  ASSERT_LE(h.m_EngineSlices.slices[1].Length(), 0.00001f);
  h.asked.clear();
  h.Draw_TuTiao(nullptr, 0, 0);
  EXPECT_EQ(h.asked, std::vector<int>{0});
  CBase_SGT c;
  h.Draw_TuTiao(&c, 0, 0);
  std::vector<std::pair<float, float>> from;
  for (const DxfEntity* p = c.m_pHead; p; p = p->m_pNext)
    if (p->m_nType == DXF_LINE && p->m_nColor == 2) {
      const auto* line = static_cast<const DxfLine*>(p);
      from.emplace_back(line->m_fX1 / 1000.0f, line->m_fY1 / 1000.0f);
    }
  ASSERT_EQ(from.size(), 1u);
  // The one anchored part starts where the bar crosses the long base.
  EXPECT_NEAR(from[0].first, hx + 5.0f / (1.0f + std::tan(15.0f / 57.29578f)), 0.001f);
}

// A copy of a surface (an outcome the slice query solves again later) is cut
// afresh when solved: the item's soil may have been edited since the original was cut.
TEST(SlipSurface, ACopiedSurfaceIsCutAgainWhenSolved) {
  CSlipcalData_FuZa d = WetComplex();
  d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
  d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
  d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6;
  auto e = MakeEngine(&d);
  const CHuaMian_ZheXian h = OnItem(d, *e);
  const float before = SolvedBy(h, 2).F;
  const CHuaMian_ZheXian kept = h;
  CSlipcalData_FuZa weaker = d;
  weaker.m_TuCeng[0].m_fC = weaker.m_TuCeng[0].m_fC_Shui = 5;
  auto fresh = MakeEngine(&weaker);
  const float expected = SolvedBy(OnItem(weaker, *fresh), 2).F;
  ASSERT_GT(std::fabs(expected - before), 0.01f) << "the edit must change the factor";
  d.m_TuCeng[0].m_fC = d.m_TuCeng[0].m_fC_Shui = 5;
  EXPECT_EQ(SolvedBy(kept, 2).F, expected);
}

// Under the half sine the side shear follows the surface's own function: lambda
// times f times the side's normal force, nothing at either end of the surface,
// the whole of lambda times E at its middle; the factor is not the f = 1 one.
TEST(SlipSurface, HalfSineShearFollowsTheSurfacesFunction) {
  CSlipcalData_FuZa d = WetComplex();
  d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
  d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
  d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
  d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6;
  auto e = MakeEngine(&d);
  const CHuaMian_ZheXian h = OnItem(d, *e);
  d.m_DieDai.m_nTiaoJianLi = 0;
  const LEResult constant = SolvedBy(h, 0);
  d.m_DieDai.m_nTiaoJianLi = 2;
  const LEResult r = SolvedBy(h, 0);
  ASSERT_TRUE(constant.converged && r.converged);
  EXPECT_GT(std::fabs(r.F - constant.F), 0.001f) << r.F;
  ASSERT_GT(r.slices.size(), 5u);
  EXPECT_NEAR(r.slices.back().Xr, 0.0f, 1e-3f);
  float atMiddle = 0;
  for (const Slice& s : r.slices) {
    const float f = h.Get_fx(s.x2);
    EXPECT_NEAR(s.Xr, r.lambda * f * s.Er, 1e-4f * (1 + std::fabs(s.Er))) << s.x2;
    if (std::fabs(s.x2 - 5.0f) < 0.5f) atMiddle = f;
  }
  EXPECT_NEAR(atMiddle, 1.0f, 0.02f) << "a slice side near the surface's middle, x 5";
}

// A surface kept past its engine (an outcome, a search's list) asks that engine
// for nothing, and still answers from the item's data: its strength, its
// breaks, soil and water, its reinforcement and its slices, as while the engine
// lived. Solved on a new engine it is cut again there, even when the new
// engine stands where the dead one stood, on data edited since: an allocator
// may hand out the same memory, so the test makes sure it does.
TEST(SlipSurface, ASurfaceOutlivingItsEngineAsksItForNothing) {
  CSlipcalData_FuZa d = WetComplex();
  d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
  d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
  d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6;
  // A node within the mass, where the soil's breaks cut the slices.
  CFZJieDian& inside = d.m_JieDian[d.m_nJieDianShu++];
  inside.m_nBianHao = d.m_nJieDianShu, inside.m_fX = 5, inside.m_fY = 1;
  static_assert(alignof(CTiaoFenFa_FuZa) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  std::unique_ptr<unsigned char[]> place(new unsigned char[sizeof(CTiaoFenFa_FuZa)]);
  CTiaoFenFa_FuZa* e = new (place.get()) CTiaoFenFa_FuZa(&d);
  const CHuaMian_ZheXian h = OnItem(d, *e);
  const CHuaMian_ZheXian copy = h;
  ASSERT_EQ(copy.Engine(), e);
  const float before = SolvedBy(h, 2).F;
  std::vector<float> alive;
  ASSERT_EQ(h.GetBreaks(alive), 1);
  ASSERT_TRUE(std::any_of(alive.begin(), alive.end(), [](float x) { return std::fabs(x - 5) < 0.001f; }));
  std::vector<CHuaMianDuan> aliveSlices;
  ASSERT_EQ(h.BuildSlices(aliveSlices), 1);
  ASSERT_GT(aliveSlices.size(), 5u);
  float along0 = -2, normal0 = -2;
  h.GetReinforcementForce(0, 0, 1, -0.5f, 5, -2, &along0, &normal0);
  float c0 = -2, fai0 = -2;
  ASSERT_EQ(d.GetCFai_At(1, -0.5f, &c0, &fai0), 1);
  ASSERT_GT(c0, 0.0f);
  e->~CTiaoFenFa_FuZa();

  // The item edited, then an engine on it first where the dead one stood,
  // before anything else has cut the surface again.
  const CFZTuCeng kept = d.m_TuCeng[0];
  d.m_TuCeng[0].m_fC = d.m_TuCeng[0].m_fC_Shui = 5;
  {
    EnginePtr fresh = MakeEngine(&d);
    const float expected = SolvedBy(OnItem(d, *fresh), 2).F;
    ASSERT_GT(std::fabs(expected - before), 0.01f) << "the edit must change the factor";
    CTiaoFenFa_FuZa* same = new (place.get()) CTiaoFenFa_FuZa(&d);
    EXPECT_EQ(SolvedBy(h, 2).F, expected) << "in the dead engine's place";
    same->~CTiaoFenFa_FuZa();
    EXPECT_EQ(SolvedBy(h, 2).F, expected) << "with no engine in its place";
  }
  // And as it was: what the surface answers alone is what it answered alive.
  d.m_TuCeng[0] = kept;

  for (const CHuaMian_ZheXian* s : {&h, &copy}) {
    EXPECT_EQ(s->Engine(), nullptr);
    std::vector<float> breaks = {7};
    EXPECT_EQ(s->GetBreaks(breaks), 1) << "the breaks are the data's, soil and water";
    EXPECT_EQ(breaks, alive);
    float c = -1, fai = -1, along = -1, normal = -1;
    EXPECT_EQ(s->GetStrengthAt(1, -0.5f, &c, &fai), 1);
    s->GetReinforcementForce(0, 0, 1, -0.5f, 5, -2, &along, &normal);
    EXPECT_EQ(c, c0) << "the strength is the data's, which lives";
    EXPECT_EQ(fai, fai0);
    EXPECT_EQ(along, along0);
    EXPECT_EQ(normal, normal0);
    std::vector<CHuaMianDuan> slices(2);
    EXPECT_EQ(s->BuildSlices(slices), 1);
    ASSERT_EQ(slices.size(), aliveSlices.size());
    for (size_t i = 0; i < slices.size(); ++i) {
      EXPECT_EQ(slices[i].m_fBaseX1, aliveSlices[i].m_fBaseX1) << i;
      EXPECT_EQ(slices[i].m_fW, aliveSlices[i].m_fW) << i;
      EXPECT_EQ(slices[i].m_fU, aliveSlices[i].m_fU) << i;
      EXPECT_EQ(slices[i].m_fC, aliveSlices[i].m_fC) << i;
    }
  }
}

// The item's data alone makes the item's surface, as the sketch makes it: the
// given polyline cut where its soil, water and ground change, every slice with
// its loads, strength and the bar's pull, as a surface made on the run's
// engine holds them, and solved to the same factor.
TEST(SlipSurface, TheItemsDataAloneMakesItsSurface) {
  CSlipcalData_FuZa d = WetComplexWithABar();
  d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
  d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
  d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
  d.m_HuaMianXian[1].m_fDx = 0, d.m_HuaMianXian[1].m_fDy = 3;  // no width: no vertex
  d.m_HuaMianXian[2].m_fDx = 8, d.m_HuaMianXian[2].m_fDy = 6;
  CFZJieDian& inside = d.m_JieDian[d.m_nJieDianShu++];
  inside.m_nBianHao = d.m_nJieDianShu, inside.m_fX = 5, inside.m_fY = 1;
  d.m_fTuTiaoKuan = 0.7f;

  const CHuaMian_ZheXian alone(d);
  EXPECT_EQ(alone.Engine(), nullptr);
  auto e = MakeEngine(&d);
  const CHuaMian_ZheXian onRun = OnItem(d, *e);
  EXPECT_EQ(alone.m_pData2, &d);
  EXPECT_EQ(alone.xs, (std::vector<float>{-2, 4, 12}));
  EXPECT_EQ(alone.ys, onRun.ys);
  EXPECT_EQ(alone.m_fTiaoKuan, 0.7f);
  EXPECT_EQ(std::vector<float>({alone.m_fYuanXinX, alone.m_fYuanXinY, alone.m_fBanJing}),
            std::vector<float>({d.m_fYuanXinX, d.m_fYuanXinY, d.m_fBanJing}));
  EXPECT_EQ(std::vector<float>({alone.m_fXc, alone.m_fYc}), std::vector<float>({onRun.m_fXc, onRun.m_fYc}));
  ASSERT_EQ(alone.m_nPoMianShu, onRun.m_nPoMianShu);
  EXPECT_TRUE(std::equal(alone.m_fPoMianY, alone.m_fPoMianY + alone.m_nPoMianShu, onRun.m_fPoMianY));
  ASSERT_EQ(alone.m_nJinDaiShu, 1);
  EXPECT_EQ(alone.m_fJinDaiWeiX[0], onRun.m_fJinDaiWeiX[0]);
  EXPECT_EQ(alone.m_HuaDongTi.size(), onRun.m_HuaDongTi.size());
  EXPECT_EQ(alone.m_arrFenJieX, onRun.m_arrFenJieX);
  EXPECT_TRUE(std::any_of(alone.m_arrFenJieX.begin(), alone.m_arrFenJieX.end(),
                          [](float x) { return std::fabs(x - 5) < 0.001f; }))
      << "the node inside the mass breaks the slices";

  ASSERT_GT(onRun.m_TuTiao.size(), 10u);
  ASSERT_EQ(alone.m_TuTiao.size(), onRun.m_TuTiao.size());
  float pull = 0;
  for (size_t i = 0; i < alone.m_TuTiao.size(); ++i) {
    const CHuaMianDuan &s = alone.m_TuTiao[i], &t = onRun.m_TuTiao[i];
    EXPECT_EQ(s.m_fBaseX2, t.m_fBaseX2) << i;
    EXPECT_EQ(s.m_fW, t.m_fW) << i;
    EXPECT_EQ(s.m_fU, t.m_fU) << i;
    EXPECT_EQ(s.m_fC, t.m_fC) << i;
    EXPECT_EQ(s.m_fJ, t.m_fJ) << i;
    pull += s.m_fJ;
  }
  EXPECT_GT(pull, 10.0f) << "the bar pulls on the surface";
  EXPECT_EQ(SolvedBy(alone, 2).F, SolvedBy(onRun, 2).F);

  // Data of no kind the program calculates gives a surface with no slices.
  CSlipcalData plain;
  plain.m_fHuaMianX0 = -2, plain.m_nHuaMianXianShu = 1;
  plain.m_HuaMianXian[0].m_fDx = 6, plain.m_HuaMianXian[0].m_fDy = -1;
  const CHuaMian_ZheXian none(plain);
  EXPECT_TRUE(none.m_TuTiao.empty());
}

// The surface is cut to the item's slice width, whatever width the engine that
// cuts it holds: an engine's own fallback for a width of 0 or less is half a
// metre, the surface's is a millimetre, and a sketch of such an item must not
// show half-metre slices.
TEST(SlipSurface, ItsSlicesAreCutToTheItemsWidthNotTheEngines) {
  struct Case { float width, engineWidth, expected; };
  for (const Case c : {Case{0.7f, 0.7f, 0.7f}, Case{0.7f, 2.0f, 0.7f}, Case{0.0f, 0.5f, 0.001f},
                       Case{-1.0f, 0.5f, 0.001f}}) {
    CSlipcalData_FuZa d = WetComplex();
    d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
    d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
    d.m_HuaMianXian[0].m_fDx = 1, d.m_HuaMianXian[0].m_fDy = -0.2f;
    d.m_HuaMianXian[1].m_fDx = 1, d.m_HuaMianXian[1].m_fDy = 0.3f;
    d.m_fTuTiaoKuan = c.width;
    auto e = MakeEngine(&d);
    ASSERT_EQ(e->m_fTuTiaoKuan, c.width > 0 ? c.width : 0.5f);
    e->m_fTuTiaoKuan = c.engineWidth;
    for (const CHuaMian_ZheXian& h : {OnItem(d, *e), CHuaMian_ZheXian(d)}) {
      EXPECT_EQ(h.m_fTiaoKuan, c.expected) << c.width;
      ASSERT_FALSE(h.m_TuTiao.empty()) << c.width;
      float widest = 0;
      for (const CHuaMianDuan& s : h.m_TuTiao) widest = std::max(widest, s.m_fBaseX2 - s.m_fBaseX1);
      EXPECT_LE(widest, c.expected * 1.01f) << c.width;
      EXPECT_GE(widest, c.expected * 0.99f) << c.width << ": a break interval wider than the width gives full slices";
      EXPECT_GE(h.m_TuTiao.size(), static_cast<size_t>(2.0f / c.expected)) << c.width;
    }
  }
}
