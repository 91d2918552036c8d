// Reinforcement on a slip circle and the anchor design to a target factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "calc/plane_engine.h"
#include "calc_fixture.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/message_capture.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

using namespace slipcal;
using slipcal_calc_test::GivenPlane;
using slipcal_calc_test::GivenPlaneK;
using slipcal_calc_test::GivenPlaneResult;
using slipcal_calc_test::Homogeneous;
using slipcal_calc_test::FinerGridsAround;
using slipcal_calc_test::GivenCentreSearch;
using slipcal_calc_test::HomogeneousComplex;
using slipcal_calc_test::StreamText;

namespace {
// The example slope with one bar anchor: head 3 m up the face, 12 m long at 15 deg
// below the horizontal, 6 m anchorage; its tensile resistance decides the force.
CSlipcalData_DengHou Anchored(float tensile) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJinDaiShu = 1;
  d.m_nJinDaiLeiXing = 1;
  d.m_nMuBiao = 0;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = tensile, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
  return d;
}
}  // namespace

TEST(Reinforcement, BarAddsItsForceAlongTheTangentToTheResistance) {
  const float r = std::sqrt(650.0f);
  CSlipcalData_DengHou bare = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e0(&bare);
  e0.m_nMethod = 0;
  const float k0 = e0.Get_K(5, 25, r);
  const float slide = e0.m_fZongXiaHuaLi;
  CSlipcalData_DengHou d = Anchored(50.0f);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  const float k = e.Get_K(5, 25, r);
  // Where the bar leaves the circle, found here by bisection along the bar.
  const float a = 15.0f * 3.14159265f / 180.0f, hx = 6.0f, hy = 3.0f;
  auto dist = [&](float s) { return std::hypot(hx + s * std::cos(a) - 5, hy - s * std::sin(a) - 25) - r; };
  float lo = 0, hi = 12;
  for (int i = 0; i < 60; ++i) {
    const float m = 0.5f * (lo + hi);
    (dist(m) < 0 ? lo : hi) = m;
  }
  const float px = hx + lo * std::cos(a), py = hy - lo * std::sin(a);
  // Tangent of the circle there, pointing against the sliding (+x side): (-(py-yc), px-xc)/r rotated.
  const float tx = (25 - py) / r, ty = (px - 5) / r;
  const float cosBeta = tx * std::cos(a) + ty * -std::sin(a);
  EXPECT_NEAR(e.m_fJinDaiQieXiang, 50.0f * cosBeta, 0.05f);
  EXPECT_NEAR(k - k0, 50.0f * cosBeta / slide, 1e-3f);
  // A bar that ends inside the sliding mass holds nothing.
  d.m_JinDai[0].m_fZongChang = 2.0f;
  CTiaoFenFa_DengHou shortBar(&d);
  shortBar.m_nMethod = 0;
  EXPECT_NEAR(shortBar.Get_K(5, 25, r), k0, 1e-4f);
}

// A circle whose mass ends in a vertical side above its centre: a strip that
// misses the arc but passes through that side is held beyond it, is drawn
// there and comes into the table; one through neither takes nothing.
TEST(Reinforcement, StripThroughTheCircleSideAboveItsCentreHolds) {
  CSlipcalData_DengHou d = Anchored(20.0f);  // the material's force decides
  d.m_nJinDaiLeiXing = 0, d.m_bJinDaiFangXiang = 0;  // geotextile along the surface: its whole force
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 8, a.m_fZongChang = 5, a.m_fQingJiao = 15, a.m_fMaoGuChang = 6;
  CTiaoFenFa_DengHou e(&d);
  // Centre (5, 5), radius 12: the side x = 17 stands from y = 5 up to the face at 8.5;
  // the strip from (16, 8) stays above y = 6.7, clear of the lower arc.
  const float T = e.Cal_JinDaiLi(5, 5, 12, 0, 0, 0, 0);
  EXPECT_NEAR(T, 20.0f, 1e-3f);
  CBase_SGT c;
  // Drawn, nothing is worked out: the strips go onto the engine's canvas.
  e.m_pSGT = &c;
  EXPECT_EQ(e.Cal_JinDaiLi(5, 5, 12, 1, 0, 0, 0), 0.0f);
  e.m_pSGT = nullptr;
  int beyond = 0;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
    const auto* l = static_cast<const DxfLine*>(x);
    if (x->m_nType == DXF_LINE && l->m_nColor == 2 && std::fabs(l->m_fX1 - 17000) < 1) ++beyond;
  }
  EXPECT_EQ(beyond, 1);
  // Out of reach of the side as well: nothing.
  EXPECT_EQ(e.Cal_JinDaiLi(5, 5, 8, 0, 0, 0, 0), 0.0f);
}

// The strip table's angle between the circle's tangent at the crossing and the
// strip towards its anchorage: the centre-to-crossing direction a and the strip's
// direction b, each within one turn, give a - 270 - b, raised by one turn when
// negative. A strip pointing into the circle across the arc left of its bottom
// reads as the negative angle its force splits by, not its complement to a full turn.
TEST(Reinforcement, StripTableAngleAgainstTheCircle) {
  struct Case {
    const char* name;
    double a, b;  // degrees
    float angle;
  };
  const Case cases[] = {
      {"right of the bottom, dipping 15", 280, 345, 25},
      {"left of the bottom, outwards", 250, 200, 140},
      {"left of the bottom, inwards and flat", 250, 350, -10},
      {"the circle's side above its centre", 170, 200, 60},
  };
  CSlipcalData_DengHou d = Anchored(50.0f);
  CTiaoFenFa_DengHou e(&d);
  const double rad = 3.14159265358979 / 180.0, xc = 5, yc = 25, r = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float px = xc + r * std::cos(c.a * rad), py = yc + r * std::sin(c.a * rad);
    const float ox = px + 3 * std::cos(c.b * rad), oy = py + 3 * std::sin(c.b * rad);
    EXPECT_NEAR(e.GetJinDaiJiaoDu(0, xc, yc, 0.0f, px, py, ox, oy), c.angle, 0.01f);
    // The forces split by the same angle: along the surface its cosine, across it
    // its sine, neither below 0.
    float normal = 0;
    float along = -1;
    EXPECT_EQ(e.GetJinDaiLi(0, xc, yc, r, px, py, ox, oy, &along, &normal), 1);
    const float F = d.GetJinDaiLi(0, px, py, ox, oy);
    EXPECT_NEAR(along, std::max(F * std::cos(c.angle * rad), 0.0), 1e-3 * F + 1e-4);
    EXPECT_NEAR(normal, std::max(F * std::sin(c.angle * rad), 0.0), 1e-3 * F + 1e-4);
  }
  // A geotextile pulling along the surface has no angle to it.
  d.m_nJinDaiLeiXing = 0, d.m_bJinDaiFangXiang = 0;
  EXPECT_EQ(e.GetJinDaiJiaoDu(0, xc, yc, 0.0f, 0, 5, 3, 4), 0.0f);
}

// A bar or cable, or a geotextile pulling along itself, splits its force at a
// crossing of the circle by the direction from the centre to the crossing, less
// three quarter turns, less the strip's direction towards its anchorage, both
// directions within one turn and the difference taken as it falls. Most bars
// held towards their end fall below a half turn there; folding the angle back
// by a float's turn moves the split's last digits, so the parts are compared to
// the bit, whole sums included.
TEST(Reinforcement, CircleSplitsEachStripByItsDirectionsAsTheyFall) {
  const struct {
    int material, along;
    float dip;  // degrees below the horizontal
  } strips[] = {{1, 0, 15}, {1, 0, -10}, {1, 0, 40}, {0, 1, 15}, {0, 1, 60}, {0, 0, 15}};
  int forces = 0, pastHalfTurn = 0, sides = 0, heads = 0, twice = 0;
  for (const auto& strip : strips) {
    CSlipcalData_DengHou d = Anchored(50.0f);
    d.m_nJinDaiLeiXing = strip.material, d.m_bJinDaiFangXiang = strip.along;
    d.m_JinDai[0].m_fQingJiao = strip.dip;
    CTiaoFenFa_DengHou e(&d);
    const bool whole = !strip.material && !strip.along;
    for (float xc = -6; xc <= 18; xc += 3)
      for (float yc = -10; yc <= 34; yc += 4)
        for (float s = 1; s < 12; s += 1.5f) {
          SCOPED_TRACE(testing::Message() << strip.material << strip.along << " dip " << strip.dip << " centre ("
                                          << xc << ", " << yc << ") at " << s);
          const float hx = e.m_fJinDaiX1[0], hy = e.m_fJinDaiY1[0];
          const float r = std::hypot(hx + s / 12 * (e.m_fJinDaiX2[0] - hx) - xc,
                                     hy + s / 12 * (e.m_fJinDaiY2[0] - hy) - yc);
          float p[2][4];
          const int n = e.JinDaiCrossings(0, xc, yc, r, p);
          float t1Sum = 0, t2Sum = 0;
          for (int k = 0; k < n; ++k) {
            const float px = p[k][0], py = p[k][1], ox = p[k][2], oy = p[k][3];
            const float F = d.GetJinDaiLi(0, px, py, ox, oy);
            const float beta =
                get_line_angle(xc, yc, px, py) - 1.5f * 3.14159265f - get_line_angle(px, py, ox, oy);
            const float t1 = whole ? F : std::max(F * std::cos(beta), 0.0f);
            const float t2 = whole ? 0.0f : std::max(F * std::sin(beta), 0.0f);
            float got1 = -1, got2 = -1;
            EXPECT_EQ(e.GetJinDaiLi(0, xc, yc, r, px, py, ox, oy, &got1, &got2), 1);
            EXPECT_EQ(got1, t1) << k;
            EXPECT_EQ(got2, t2) << k;
            t1Sum += t1, t2Sum += t2;
            forces += F > 0;
            pastHalfTurn += F > 0 && !whole && !(beta > -3.14159265f && beta <= 3.14159265f);
            sides += F > 0 && py > yc;
            heads += F > 0 && ox == hx && oy == hy;
          }
          twice += n == 2;
          // The circle's own reckoning, crossing by crossing, gives the same sums.
          EXPECT_EQ(e.Cal_JinDaiLi(xc, yc, r, 0, 0, 0, 0), t1Sum);
          ASSERT_EQ(e.m_vecJinDai.size(), 1u);
          EXPECT_EQ(e.m_vecJinDai[0].t1, t1Sum);
          EXPECT_EQ(e.m_vecJinDai[0].t2, t2Sum);
        }
  }
  // The grid holds what the angle turns on: forces past a half turn, crossings
  // of the circle's sides above its centre, strips held towards their head,
  // strips through both sides at once.
  EXPECT_GT(forces, 2000) << forces;
  EXPECT_GT(pastHalfTurn, 1000) << pastHalfTurn;
  EXPECT_GT(sides, 200) << sides;
  EXPECT_GT(heads, 100) << heads;
  EXPECT_GT(twice, 10) << twice;
}

// The book of a straight block states, before each strip's lines, the bars
// that hold it: a row per bar with the part along the base that the strip's
// lines then take off its thrust; a strip the bar does not cross shows zeros.
TEST(Reinforcement, StraightBlockBookShowsEachStripsBars) {
  CSlipcalData_DengHou d = Anchored(50.0f);
  d.m_JinDai[0].m_fFaXiangXiShu = 0.5f;
  d.m_nHuaMianXianShu = 1;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  CWDHuaMianXianDuan& seg = d.m_HuaMianXian[0];
  seg.m_fDx = 30, seg.m_fDy = 10, seg.m_fShiGao = 0, seg.m_bQiangDu = 0;
  d.m_fShengYuK = 1.0f, d.m_nAnQuanFangFa = 0;
  FILE* fp = std::tmpfile();
  ASSERT_TRUE(fp);
  Get_ShengYuXiaHuaLi_DengHou(&d, nullptr, fp);
  std::rewind(fp);
  std::string text;
  for (int ch; (ch = std::fgetc(fp)) != EOF;) text += static_cast<char>(ch);
  std::fclose(fp);
  const std::string head = "\n 筋带号    锚固抗拔   材料抗拉   计算采用  有效锚固   滑面角    切向抗    法向抗\n";
  size_t strips = 0, tables = 0, crossed = 0;
  for (size_t at = 0; (at = text.find("本块始点X", at)) != std::string::npos; ++at) ++strips;
  for (size_t at = 0; (at = text.find(head, at)) != std::string::npos; ++at) {
    ++tables;
    // The strip's own lines follow its table, with the bar's part along the base.
    const size_t row = text.find("\n   1 ", at + 1), lines = text.find("本块始点X", at);
    ASSERT_NE(row, std::string::npos);
    ASSERT_LT(row, lines);
    float pull = 0, tensile = 0, length = 0, angle = 0, along = 0, across = 0;
    char which[16] = {};
    ASSERT_EQ(std::sscanf(text.c_str() + row + 1, "%*d %f %f %15s %f %f %f %f", &pull, &tensile, which, &length,
                          &angle, &along, &across),
              7);
    const size_t pt = text.find("Pt= ", lines);
    ASSERT_NE(pt, std::string::npos);
    EXPECT_NEAR(std::strtof(text.c_str() + pt + 4, nullptr), along, 0.001f);
    if (along > 0.0f) ++crossed;
  }
  EXPECT_GE(strips, 2u);
  EXPECT_EQ(tables, strips);
  EXPECT_EQ(crossed, 1u);  // one bar crosses the base in one strip only
}

// A bar crossing a straight base: its force splits along the base (held
// against the slide) and across it (times the normal factor, pressing the base).
// On the residual thrust of that base both come off what the block passes on.
TEST(Reinforcement, BarOnAStraightBaseSplitsAlongAndAcrossIt) {
  CSlipcalData_DengHou d = Anchored(50.0f);
  d.m_JinDai[0].m_fFaXiangXiShu = 0.5f;
  d.m_nHuaMianXianShu = 1;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  CWDHuaMianXianDuan& seg = d.m_HuaMianXian[0];
  seg.m_fDx = 30, seg.m_fDy = 10, seg.m_fShiGao = 0, seg.m_bQiangDu = 0;
  d.m_fShengYuK = 1.0f, d.m_nAnQuanFangFa = 0;
  CXiaHuaLi_DengHou strip(&d);
  const double base = std::atan2(10.0, 30.0), bar = -15.0 * 3.14159265358979 / 180.0;
  const double beta = base - bar;  // the bar dips below the base it crosses
  float Pt = 0, Pn = 0;
  strip.Get_JinDaiLi_Kuai(0, 0, 30, 10, &Pt, &Pn);
  EXPECT_NEAR(Pt, 50.0 * std::cos(beta), 0.05);
  EXPECT_NEAR(Pn, 0.5 * 50.0 * std::sin(beta), 0.05);
  // A base the bar does not reach takes nothing.
  strip.Get_JinDaiLi_Kuai(20, 20, 30, 25, &Pt, &Pn);
  EXPECT_EQ(Pt, 0.0f);
  EXPECT_EQ(Pn, 0.0f);

  const float with = Get_ShengYuXiaHuaLi_DengHou(&d);
  CSlipcalData_DengHou bare = d;
  bare.m_nJinDaiShu = 0;
  const float without = Get_ShengYuXiaHuaLi_DengHou(&bare);
  EXPECT_NEAR(without - with, 50.0 * std::cos(beta) + 0.5 * 50.0 * std::sin(beta) * std::tan(20.0 * 3.14159265358979 / 180),
              0.05);

  // A geotextile pulling along the surface gives all its force along it; one
  // set to pull along itself is split like a bar.
  d.m_nJinDaiLeiXing = 0, d.m_bJinDaiFangXiang = 0;
  strip.Get_JinDaiLi_Kuai(0, 0, 30, 10, &Pt, &Pn);
  EXPECT_GT(Pt, 0.0f);
  EXPECT_EQ(Pn, 0.0f);
  const float whole = Pt;
  d.m_bJinDaiFangXiang = 1;
  strip.Get_JinDaiLi_Kuai(0, 0, 30, 10, &Pt, &Pn);
  EXPECT_NEAR(Pt, whole * std::cos(beta), 0.01f * whole);
  EXPECT_NEAR(Pn, 0.5f * whole * std::sin(beta), 0.01f * whole);
}

// The designer on a given circle: it lengthens the anchor until the target is
// reached, and one step less would not reach it; a target no length reaches
// ends at the greatest length with the failure said, and so does a step of 0
// (which a run refuses before) and one too fine to lengthen by: neither
// lengthens by nothing for ever.
TEST(AnchorDesign, LengthensToTheTargetOrSaysItCannot) {
  const float r = std::sqrt(650.0f);
  auto designed = [&](float target, float step, float maxLength, CSlipcalData_DengHou* out) {
    CSlipcalData_DengHou& d = *out;
    d = Anchored(300.0f);
    d.m_nMuBiao = 2, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2;
    d.m_fKo = target, d.m_fMaoGuBuChang = step, d.m_fMaoGanMaxChang = maxLength;
    d.m_fGouZaoChang = 1.0f, d.m_fZiYouChaoChu = 0.0f;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    CMaoGanSheJi sj;
    sj.Begin(&d, &e);
    sj.SetCircle(5, 25, r);
    CMessageCapture told;
    const int res = sj.Design(e.Cal_AQXS(5, 25, r));
    sj.TakeBack();
    // What the engineer is shown: the given circle's level-201 line, if any.
    std::string shown;
    for (const CMessageCapture::Line& l : told.Take())
      if (l.level == 201) shown = static_cast<const char*>(l.text);
    return std::make_pair(res, shown);
  };
  auto factor = [&](CSlipcalData_DengHou& d) {
    d.m_nMuBiao = 0, d.m_bPrepared = 0;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    return e.Cal_AQXS(5, 25, r);
  };
  // What the starting length (to the circle and the least anchorage) gives.
  CSlipcalData_DengHou first;
  ASSERT_EQ(designed(0.1f, 0.5f, 30.0f, &first).first, 0);
  const float start = factor(first);
  CSlipcalData_DengHou d;
  const auto ok = designed(start + 0.05f, 0.5f, 30.0f, &d);
  ASSERT_EQ(ok.first, 0) << ok.second;
  const float L = d.m_JinDai[0].m_fZongChang;
  EXPECT_GT(L, first.m_JinDai[0].m_fZongChang);
  EXPECT_GE(factor(d), start + 0.05f);
  // One step shorter would not have reached it.
  d.m_JinDai[0].m_fZongChang = L - 0.5f, d.m_JinDai[0].m_fMaoGuChang -= 0.5f;
  EXPECT_LT(factor(d), start + 0.05f);
  // An unreachable target ends at the longest anchor, not in a loop.
  for (float step : {0.5f, 0.0f}) {
    SCOPED_TRACE(step);
    CSlipcalData_DengHou far;
    const auto no = designed(50.0f, step, 20.0f, &far);
    EXPECT_EQ(no.first, 2);
    EXPECT_FLOAT_EQ(far.m_JinDai[0].m_fZongChang, 20.0f);
    EXPECT_EQ(no.second, "锚杆长度已达到锚杆允许的最大长度,仍达不到安全系数要求，请修改相关参数!");
  }
  // So does a step too fine for a float to add to the length, with the
  // greatest length a few floats beyond where the start would take it.
  const float L0 = first.m_JinDai[0].m_fZongChang;
  const float maxLength = L0 + 0.0001f + 8 * (std::nextafter(L0, 100.0f) - L0);
  ASSERT_GT(maxLength - 0.0001f, L0);
  ASSERT_EQ(L0 + 1e-9f, L0);
  CSlipcalData_DengHou fine;
  EXPECT_EQ(designed(50.0f, 1e-9f, maxLength, &fine).first, 2);
  EXPECT_FLOAT_EQ(fine.m_JinDai[0].m_fZongChang, maxLength);
}

namespace {
// Two bar anchors on the example slope, 3 m and 6 m up the face, for the
// design, which only complex layers offer: the slope as one region.
CSlipcalData_FuZa TwoAnchors() {
  const CSlipcalData_DengHou one = Anchored(300.0f);
  CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
  d.m_nJinDaiLeiXing = one.m_nJinDaiLeiXing;
  d.m_nJinDaiShu = 2;
  d.m_JinDai[0] = d.m_JinDai[1] = one.m_JinDai[0];
  d.m_JinDai[1].m_fGaoDu = 6;
  d.m_nMuBiao = 2, d.m_nHuaMian = 0, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
  d.m_fMaoGuBuChang = 0.5f, d.m_fMaoGanMaxChang = 30.0f, d.m_fGouZaoChang = 4.0f, d.m_fZiYouChaoChu = 1.0f;
  return d;
}

// The factor of a circle on the same slope without its anchors.
float BareCircleK(float xc, float yc, float r) {
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0;
  CTiaoFenFa_FuZa eb(&bare);
  return eb.Cal_AQXS(xc, yc, r);
}
// Distance along anchor i from its head to the circle (bisection).
float HeadToCircle(const CSlipcalData& d, int i, float xc, float yc, float r) {
  const float a = d.m_JinDai[i].m_fQingJiao * 3.14159265f / 180.0f, hy = d.m_JinDai[i].m_fGaoDu;
  const float hx = d.Get_YsX(hy, 1);
  auto dist = [&](float s) { return std::hypot(hx + s * std::cos(a) - xc, hy - s * std::sin(a) - yc) - r; };
  float lo = 0, hi = 60;
  for (int k = 0; k < 60; ++k) {
    const float m = 0.5f * (lo + hi);
    (dist(m) < 0 ? lo : hi) = m;
  }
  return lo;
}
}  // namespace

// A given circle: each crossing anchor starts at its free length (to the circle
// and 1 m beyond) plus the least anchorage, then the shortest grows by a step
// until the target; one step less on the last grown one would not do.
TEST(AnchorDesigner, GivenCircleGrowsTheShortestAnchorToTheTarget) {
  const float r = std::sqrt(650.0f);
  const float K0 = BareCircleK(5, 25, r);
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_fKo = K0 + 1.1f;  // beyond what the least lengths give
  d.m_nYuanHuMuBiao = 2, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = r;
  CalcOutcome out;
  FILE* fp = std::tmpfile();
  ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << out.message;
  EXPECT_NEAR(out.kBefore, K0, 1e-4f);
  EXPECT_GE(out.F, d.m_fKo);
  EXPECT_FALSE(out.anchorFailed);
  float grown = 0;
  for (int i = 0; i < 2; ++i) {
    const float B = HeadToCircle(d, i, 5, 25, r) + 1.0f;
    const float L = d.m_JinDai[i].m_fZongChang;
    EXPECT_GE(L, B + 4.0f - 0.01f) << i << " L " << L << " B " << B;
    const float steps = (L - B - 4.0f) / 0.5f;
    EXPECT_NEAR(steps, std::round(steps), 0.01f) << i;  // whole steps
    EXPECT_NEAR(d.m_JinDai[i].m_fMaoGuChang, L - B, 0.01f) << i;
    EXPECT_FLOAT_EQ(d.m_JinDai[i].m_fKangLaLi * 2, std::ceil(d.m_JinDai[i].m_fKangLaLi * 2));  // to 0.5 kN
    grown = std::max(grown, steps);
  }
  ASSERT_GT(grown, 0.0f);
  // The longer anchor one step shorter falls short of the target.
  CSlipcalData_FuZa less = d;
  less.m_nMuBiao = 0;
  const int longer = d.m_JinDai[1].m_fZongChang >= d.m_JinDai[0].m_fZongChang ? 1 : 0;
  less.m_JinDai[longer].m_fZongChang -= 0.5f, less.m_JinDai[longer].m_fMaoGuChang -= 0.5f;
  less.m_bPrepared = 0;
  CTiaoFenFa_FuZa el(&less);
  EXPECT_LT(el.Cal_AQXS(5, 25, r), less.m_fKo);
  const std::string text = StreamText(fp);
  char line[160];
  std::snprintf(line, sizeof line, "      设计前安全系数  = %.3f\n      交 互 安全系数  = %.3f\n      设计后安全系数  = %.3f\n",
                out.kBefore, d.m_fKo, out.F);
  EXPECT_NE(text.find(line), std::string::npos) << text;
  EXPECT_NE(text.find("锚杆设计结果:"), std::string::npos);
  // The designer's drawing: each anchor at the length it designed.
  CBase_SGT c;
  CTiaoFenFa_FuZa shown(&d);
  shown.m_pMaoGanSheJi = &G_MaoGanSheJi;
  shown.Draw_MaoGan(&c, 0, 0);
  int drawn = 0;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext, ++drawn) {
    ASSERT_EQ(x->m_nType, DXF_LINE);
    const auto* l = static_cast<const DxfLine*>(x);
    EXPECT_NEAR(std::hypot(l->m_fX2 - l->m_fX1, l->m_fY2 - l->m_fY1), 1000 * d.m_JinDai[drawn].m_fZongChang, 1);
    EXPECT_NEAR(l->m_fX1, 1000 * shown.m_fJinDaiX1[drawn], 0.5f);
    EXPECT_NEAR(l->m_fY1, 1000 * shown.m_fJinDaiY1[drawn], 0.5f);
  }
  EXPECT_EQ(drawn, 2);
  // An engine with no designer has no designed lengths to show.
  CBase_SGT blank;
  CTiaoFenFa_FuZa plain(&d);
  plain.Draw_MaoGan(&blank, 0, 0);
  EXPECT_EQ(blank.m_pHead, nullptr);

  // Out of reach: the designer says so and the calculation stops.
  CSlipcalData_FuZa far = TwoAnchors();
  far.m_fKo = 50.0f;
  far.m_nYuanHuMuBiao = 2, far.m_fYuanXinX = 5, far.m_fYuanXinY = 25, far.m_fBanJing = r;
  CalcOutcome no;
  EXPECT_EQ(RunObserved(&far, nullptr, nullptr, nullptr, &no), 101);
  EXPECT_EQ(no.message, "锚杆长度已达到锚杆允许的最大长度,仍达不到安全系数要求，请修改相关参数!");
}

// A step finer than the grid offers, as a file may hold it, lengthens by
// itself: each anchor ends whole 5 mm steps beyond its start, and the last one
// grown 5 mm shorter falls short of the target. (A 10 mm step would give the
// upper anchor 12.972 m, 4.250 m of anchorage, and a factor of 2.4008.)
TEST(AnchorDesigner, AStepFinerThanTheGridsIsTakenAsTheItemHoldsIt) {
  const float r = std::sqrt(650.0f);
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = 20.0f;
  d.m_fKo = 2.40f, d.m_fMaoGuBuChang = 0.005f;
  d.m_nYuanHuMuBiao = 2, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = r;
  CalcOutcome out;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
  const float lengths[2] = {12.9692f, 12.9670f}, anchorages[2] = {4.160f, 4.245f};
  for (int i = 0; i < 2; ++i) {
    const float B = HeadToCircle(d, i, 5, 25, r) + 1.0f;
    const float L = d.m_JinDai[i].m_fZongChang;
    EXPECT_NEAR(L, lengths[i], 1e-4f) << i;
    EXPECT_NEAR(d.m_JinDai[i].m_fMaoGuChang, anchorages[i], 1e-3f) << i;
    const float steps = (L - B - 4.0f) / 0.005f;
    EXPECT_NEAR(steps, std::round(steps), 0.05f) << i;
  }
  EXPECT_NEAR(out.F, 2.40026f, 5e-5f);
  // The last pass grew the lower anchor: the shorter one grows past the other
  // by less than a step, so the one grown last is the longer one.
  const int last = d.m_JinDai[0].m_fZongChang > d.m_JinDai[1].m_fZongChang ? 0 : 1;
  EXPECT_EQ(last, 0);
  CSlipcalData_FuZa less = d;
  less.m_nMuBiao = 0, less.m_bPrepared = 0;
  less.m_JinDai[last].m_fZongChang -= 0.005f, less.m_JinDai[last].m_fMaoGuChang -= 0.005f;
  CTiaoFenFa_FuZa el(&less);
  EXPECT_LT(el.Cal_AQXS(5, 25, r), d.m_fKo);
}

// An item designed once and designed again to a lower target: the second
// design knows nothing of the forces the first one's longer anchors
// developed, and gives the anchors a design from scratch gives.
TEST(AnchorDesigner, RedesignedItemForgetsTheForcesOfTheDesignBefore) {
  const float r = std::sqrt(650.0f);
  const float K0 = BareCircleK(5, 25, r);
  auto item = [&] {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = 20.0f;
    d.m_nYuanHuMuBiao = 2, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = r;
    return d;
  };
  CSlipcalData_FuZa fresh = item();
  fresh.m_fKo = K0 + 0.3f;
  CalcOutcome a;
  ASSERT_EQ(RunObserved(&fresh, nullptr, nullptr, nullptr, &a), 1) << a.message;

  CSlipcalData_FuZa d = item();
  d.m_fKo = K0 + 0.8f;
  CalcOutcome first;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &first), 1) << first.message;
  // The fixture holds the fault: the longer anchors developed more than the shorter design needs.
  ASSERT_GT(std::max(d.m_fJinDaiZuiDaLi[0], d.m_fJinDaiZuiDaLi[1]),
            std::max(fresh.m_JinDai[0].m_fKangLaLi, fresh.m_JinDai[1].m_fKangLaLi) + 1.0f);
  d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = 20.0f;
  d.m_fKo = K0 + 0.3f;
  CalcOutcome second;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &second), 1) << second.message;
  EXPECT_EQ(second.F, a.F);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(d.m_JinDai[i].m_fZongChang, fresh.m_JinDai[i].m_fZongChang) << i;
    EXPECT_EQ(d.m_JinDai[i].m_fKangLaLi, fresh.m_JinDai[i].m_fKangLaLi) << i;
  }
}

// Anchors given too small a tensile force for their anchorage: the factor
// after design counts the force each anchorage develops on the designed
// circle, and each record takes that force, so that the item calculated again
// as a safety factor with its designed anchors gives that factor.
TEST(AnchorDesigner, DesignedAnchorTakesTheForceItsAnchorageDevelops) {
  const float r = std::sqrt(650.0f);
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = 20.0f;
  CSlipcalData_FuZa bare = d;
  bare.m_nJinDaiShu = 0;
  CTiaoFenFa_FuZa eb(&bare);
  d.m_fKo = eb.Cal_AQXS(5, 25, r) + 0.3f;
  d.m_nYuanHuMuBiao = 2, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = r;
  CalcOutcome out;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
  ASSERT_GE(out.F, d.m_fKo);
  // The designed lengths with the tensile force as given: what each anchorage
  // develops on the circle when the design may raise that force.
  CSlipcalData_FuZa given = d;
  given.m_JinDai[0].m_fKangLaLi = given.m_JinDai[1].m_fKangLaLi = 20.0f;
  given.m_fJinDaiZuiDaLi[0] = given.m_fJinDaiZuiDaLi[1] = 0.0f;
  given.m_bPrepared = 0;
  CTiaoFenFa_FuZa eg(&given);
  EXPECT_NEAR(eg.Cal_AQXS(5, 25, r), out.F, 1e-4f);
  int raised = 0;
  for (int i = 0; i < 2; ++i) {
    const float developed = given.m_fJinDaiZuiDaLi[i];
    if (developed <= 20.0f) continue;
    ++raised;
    EXPECT_GE(d.m_JinDai[i].m_fKangLaLi, developed - 1e-3f) << i;
    EXPECT_LT(d.m_JinDai[i].m_fKangLaLi, developed + 0.5f) << i;
    // Rounded up to 0.5 kN as every designed force is.
    EXPECT_FLOAT_EQ(d.m_JinDai[i].m_fKangLaLi * 2, std::ceil(d.m_JinDai[i].m_fKangLaLi * 2)) << i;
  }
  ASSERT_GT(raised, 0);
  // The anchor areas come with the calculation, with no book written.
  CSlipcalData_FuZa areas = d;
  areas.CalcPeiJinMianJi();
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(d.m_fPeiJinMianJi[i], 0.0f) << i;
    EXPECT_EQ(d.m_fPeiJinMianJi[i], areas.m_fPeiJinMianJi[i]) << i;
  }
  CSlipcalData_FuZa again = d;
  again.m_nMuBiao = 0, again.m_bPrepared = 0;
  CTiaoFenFa_FuZa ea(&again);
  EXPECT_NEAR(ea.Cal_AQXS(5, 25, r), out.F, 1e-4f);
  // Held to the force as given, the same anchors fall short.
  given.m_nMuBiao = 0, given.m_bPrepared = 0;
  CTiaoFenFa_FuZa capped(&given);
  EXPECT_LT(capped.Cal_AQXS(5, 25, r), d.m_fKo);
}

// A search designs each circle that falls short and searches again with the
// anchors it designed: the circle that decides then reaches the target.
TEST(AnchorDesigner, SearchDesignsEveryShortCircleAndSearchesAgain) {
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nYuanHuMuBiao = 3, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJingMin = 22, d.m_fBanJingMax = 28;
  d.m_fBanJingBuChang = 1.0f;
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0;
  bare.m_nMuBiao = 0;
  bare.m_nYuanHuMuBiao = 3, bare.m_fYuanXinX = 5, bare.m_fYuanXinY = 25, bare.m_fBanJingMin = 22, bare.m_fBanJingMax = 28;
  bare.m_fBanJingBuChang = 1.0f;
  CalcOutcome plain;
  ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << plain.message;
  d.m_fKo = plain.F + 0.1f;
  CalcOutcome out;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
  EXPECT_NEAR(out.kBefore, plain.F, 1e-3f);
  EXPECT_GE(out.F, d.m_fKo);
  EXPECT_FALSE(out.anchorFailed);
  EXPECT_GT(d.m_JinDai[0].m_fZongChang, 0.0f);
  // Every radius of the search now stands at the target with the designed anchors.
  CSlipcalData_FuZa check = d;
  check.m_nMuBiao = 0;
  CTiaoFenFa_FuZa ec(&check);
  for (float r = 22; r <= 28.001f; r += 1.0f) {
    const float k = ec.Get_K(5, 25, r);
    if (k < kNoResult) {
      EXPECT_GE(k, d.m_fKo - 1e-4f) << r;
    }
  }
}

// The exit-and-entry search under anchor design: the circles it meets that
// fall short are designed while it runs, and the search again with the
// designed anchors finds its least circle at the target.
TEST(AnchorDesigner, ExitEntrySearchDesignsAndSearchesAgain) {
  auto slope = [](int target) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nMuBiao = target;
    d.m_nYuanHuMuBiao = 4;
    d.m_fChuKouX0 = -2, d.m_fChuKouX1 = 2, d.m_fChuKouBuChang = 1;
    d.m_fRuKouX0 = 22, d.m_fRuKouX1 = 30, d.m_fRuKouBuChang = 2;
    d.m_fYuanXinBuChang = 1, d.m_fHuDiXia = -20, d.m_fHuDiShang = 5;
    return d;
  };
  CSlipcalData_FuZa bare = slope(0);
  bare.m_nJinDaiShu = 0;
  CalcOutcome plain;
  ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << plain.message;
  CSlipcalData_FuZa d = slope(2);
  d.m_fKo = plain.F + 0.1f;
  CalcOutcome out;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
  EXPECT_NEAR(out.kBefore, plain.F, 1e-3f);
  EXPECT_GE(out.F, d.m_fKo);
  EXPECT_FALSE(out.anchorFailed);
  EXPECT_GT(d.m_JinDai[0].m_fZongChang + d.m_JinDai[1].m_fZongChang, 0.0f);
  // The item searched again as a safety factor with its designed anchors.
  CSlipcalData_FuZa check = d;
  check.m_nMuBiao = 0, check.m_bPrepared = 0;
  CalcOutcome again;
  ASSERT_EQ(RunObserved(&check, nullptr, nullptr, nullptr, &again), 1) << again.message;
  EXPECT_GE(again.F, d.m_fKo - 1e-4f);
}

// A circle design with no anchor to lengthen is refused before anything is
// calculated, whatever the circle target; the factor target of the same slope
// still calculates.
TEST(AnchorDesigner, CircleDesignWithoutAnchorsIsRefused) {
  struct Case {
    int muBiao, circleTarget, code;
  } cases[] = {{2, 2, 101}, {2, 0, 101}, {2, 3, 101}, {2, 4, 101}, {0, 2, 1}};
  for (const Case& c : cases) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nJinDaiShu = 0, d.m_nMuBiao = c.muBiao, d.m_nYuanHuMuBiao = c.circleTarget, d.m_fKo = 50.0f;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
    d.m_fBanJingMin = 22, d.m_fBanJingMax = 28, d.m_fBanJingBuChang = 1.0f;
    d.m_fChuKouX0 = -2, d.m_fChuKouX1 = 2, d.m_fChuKouBuChang = 1;
    d.m_fRuKouX0 = 22, d.m_fRuKouX1 = 30, d.m_fRuKouBuChang = 2, d.m_fHuDiXia = -20, d.m_fHuDiShang = 5;
    int searched = 0;
    g_CircleTargetSearch = [&](CTiaoFenFaBase&, const std::atomic<bool>*, const ProgressHook&) {
      ++searched;
      return CircleSearchResult{};
    };
    CalcOutcome out;
    const int code = RunObserved(&d, nullptr, nullptr, nullptr, &out);
    g_CircleTargetSearch = nullptr;
    EXPECT_EQ(code, c.code) << c.muBiao << " " << c.circleTarget << ": " << out.message;
    if (c.code == 101) {
      EXPECT_EQ(out.message, "锚杆数为零，请重新输入!") << c.circleTarget;
      EXPECT_EQ(searched, 0) << c.circleTarget;
      EXPECT_EQ(out.kBefore, CalcOutcome().kBefore) << c.circleTarget;  // no circle was evaluated
    }
  }
}

// The item keeps the factors before and after a circle design with its
// designed lengths, and the book states them from there: a given circle
// designed, a radius search designed, and a slope safe enough at once, given
// or searched, whose two factors are one.
TEST(AnchorDesigner, CircleDesignKeepsItsFactorsOnTheItem) {
  const float r = std::sqrt(650.0f);
  const float K0 = BareCircleK(5, 25, r);
  struct Case {
    const char* name;
    int circleTarget;
    float target;
    bool designed;
  } cases[] = {{"given", 2, K0 + 0.3f, true},
               {"radii", 3, K0 + 0.1f, true},
               {"safe", 2, K0 - 0.2f, false},
               {"radii safe at once", 3, K0 - 0.2f, false}};
  for (const Case& c : cases) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nYuanHuMuBiao = c.circleTarget, d.m_fKo = c.target;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = r;
    d.m_fBanJingMin = 22, d.m_fBanJingMax = 28, d.m_fBanJingBuChang = 1.0f;
    d.m_fSheJiQianK = 7.0f, d.m_fSheJiHouK = 8.0f;  // an earlier design's
    CalcOutcome out;
    FILE* fp = std::tmpfile();
    ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << c.name << ": " << out.message;
    const std::string book = StreamText(fp);
    EXPECT_FLOAT_EQ(d.m_fSheJiQianK, out.kBefore) << c.name;
    EXPECT_FLOAT_EQ(d.m_fSheJiHouK, out.F) << c.name;
    EXPECT_GE(d.m_fSheJiHouK, d.m_fKo) << c.name;
    EXPECT_EQ(d.m_fSheJiHouK > d.m_fSheJiQianK + 1e-4f, c.designed) << c.name;
    if (!c.designed) {
      EXPECT_NEAR(d.m_fSheJiHouK, d.m_fSheJiQianK, 1e-4f) << c.name;
    }
    char line[160];
    std::snprintf(line, sizeof line, "      设计前安全系数  = %.3f\n      交 互 安全系数  = %.3f\n      设计后安全系数  = %.3f\n",
                  d.m_fSheJiQianK, d.m_fKo, d.m_fSheJiHouK);
    EXPECT_NE(book.find(line), std::string::npos) << c.name << "\n" << book;
  }
}

// A circle design that ends without a result leaves the item's anchors and
// factors as the last good design left them: the designer gives up on the
// given circle, or on the circle three points gave (points on one line left
// on the object do not count), a search finds no valid circle.
TEST(AnchorDesigner, CircleDesignWithoutResultKeepsTheAnchors) {
  struct Case {
    const char* name;
    int circleTarget, code;
    int stopAt;  // the search that reports itself stopped (0: none)
  } cases[] = {{"GivenOutOfReach", 2, 101, 0}, {"ThreePointsCircleOutOfReach", 5, 101, 0}, {"NoValidCircle", 3, 0, 0}};
  for (const Case& c : cases) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nYuanHuMuBiao = c.circleTarget;
    d.m_fKo = std::string(c.name).find("OutOfReach") != std::string::npos ? 50.0f : 2.3f;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
    d.m_fBanJingMin = 1, d.m_fBanJingMax = 2, d.m_fBanJingBuChang = 0.5f;  // none reaches the ground
    d.m_fSanDianX[0] = 0, d.m_fSanDianY[0] = 0, d.m_fSanDianX[1] = 5, d.m_fSanDianY[1] = 5;
    d.m_fSanDianX[2] = 10, d.m_fSanDianY[2] = 10;
    d.m_JinDai[1].m_fZongChang = 9.5f, d.m_JinDai[1].m_fMaoGuChang = 5.0f, d.m_JinDai[1].m_fKangLaLi = 420.5f;
    d.m_fJinDaiZuiDaLi[0] = 12.5f, d.m_fJinDaiZuiDaLi[1] = 310.0f;
    d.m_fSheJiQianK = 1.125f, d.m_fSheJiHouK = 1.375f;
    const CSlipcalData_FuZa before = d;
    int searched = 0;
    if (c.stopAt)
      g_CircleTargetSearch = [&](CTiaoFenFaBase& e, const std::atomic<bool>*, const ProgressHook&) {
        CircleSearchResult res;
        // The designer attached lengthens the anchors on the circle it is handed.
        res.best = {5, 25, std::sqrt(650.0f), e.Get_K(5, 25, std::sqrt(650.0f))};
        res.status = ++searched == c.stopAt ? SearchStatus::Stopped : SearchStatus::Found;
        return res;
      };
    CalcOutcome out;
    const int code = RunObserved(&d, nullptr, nullptr, nullptr, &out);
    g_CircleTargetSearch = nullptr;
    EXPECT_EQ(code, c.code) << c.name << ": " << out.message;
    if (c.stopAt) {
      EXPECT_EQ(searched, c.stopAt) << c.name;
    }
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(d.m_JinDai[i].m_fZongChang, before.m_JinDai[i].m_fZongChang) << c.name << " " << i;
      EXPECT_EQ(d.m_JinDai[i].m_fMaoGuChang, before.m_JinDai[i].m_fMaoGuChang) << c.name << " " << i;
      EXPECT_EQ(d.m_JinDai[i].m_fKangLaLi, before.m_JinDai[i].m_fKangLaLi) << c.name << " " << i;
      EXPECT_EQ(d.m_fJinDaiZuiDaLi[i], before.m_fJinDaiZuiDaLi[i]) << c.name << " " << i;
    }
    EXPECT_EQ(d.m_fSheJiQianK, 1.125f) << c.name;
    EXPECT_EQ(d.m_fSheJiHouK, 1.375f) << c.name;
  }
}

// A search the engineer stops under the design still has the circle it found
// so far: the design goes on with that circle as with a finished search's,
// whichever of its searches was stopped, and the book tells of the stop.
TEST(AnchorDesigner, StoppedSearchDesignsTheCircleFoundSoFar) {
  for (int stopAt : {1, 2}) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nYuanHuMuBiao = 1;
    d.m_fKo = 2.3f;
    const CSlipcalData_FuZa before = d;
    int searched = 0;
    g_CircleTargetSearch = [&](CTiaoFenFaBase& e, const std::atomic<bool>*, const ProgressHook&) {
      CircleSearchResult res;
      res.best = {5, 25, std::sqrt(650.0f), e.Get_K(5, 25, std::sqrt(650.0f))};
      res.status = ++searched == stopAt ? SearchStatus::Stopped : SearchStatus::Found;
      res.message = res.status == SearchStatus::Stopped ? "stopped here" : "";
      return res;
    };
    CalcOutcome out;
    FILE* fp = std::tmpfile();
    const int code = RunObserved(&d, fp, nullptr, nullptr, &out);
    g_CircleTargetSearch = nullptr;
    const std::string book = StreamText(fp);
    EXPECT_EQ(code, 1) << stopAt << ": " << out.message;
    EXPECT_GE(searched, 2) << stopAt << ": the design searches again with the anchors it designed";
    EXPECT_EQ(out.status, SearchStatus::Stopped) << stopAt;
    EXPECT_NE(book.find("    注意：stopped here\n"), std::string::npos) << stopAt << "\n" << book;
    EXPECT_NE(book.find("设计后安全系数"), std::string::npos) << stopAt;
    EXPECT_LT(d.m_fSheJiQianK, d.m_fKo) << stopAt;
    EXPECT_GE(d.m_fSheJiHouK, d.m_fKo) << stopAt;
    EXPECT_EQ(d.m_fSheJiHouK, out.F) << stopAt;
    float grown = 0;
    for (int i = 0; i < 2; ++i) grown += d.m_JinDai[i].m_fZongChang - before.m_JinDai[i].m_fZongChang;
    EXPECT_GT(grown, 0.0f) << stopAt;
  }
}

// The engineer stops a real area search after its first centre: the design
// stands on the circle that centre gave, and every later search, stopped at
// once, keeps it. A search stopped before any centre has no circle to design.
TEST(AnchorDesigner, SearchStoppedMidwayDesignsItsBestCircle) {
  auto slope = [] {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nYuanHuMuBiao = 1;
    d.m_fSouXMin = 3, d.m_fSouXMax = 9, d.m_fSouYMin = 21, d.m_fSouYMax = 27, d.m_fYuanXinBuChang = 2;
    d.m_fBanJingBuChang = 1.0f;
    return d;
  };
  CSlipcalData_FuZa bare = slope();
  bare.m_nMuBiao = 0, bare.m_nJinDaiShu = 0;
  CalcOutcome plain;
  ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << plain.message;

  CSlipcalData_FuZa d = slope();
  d.m_fKo = plain.F + 0.2f;
  std::atomic<bool> stop{false};
  long calls = 0;
  const ProgressHook stopAfterFirst = [&](long, long, float) {
    ++calls;
    stop = true;
  };
  CalcOutcome out;
  FILE* fp = std::tmpfile();
  const int code = RunObserved(&d, fp, &stop, stopAfterFirst, &out);
  const std::string book = StreamText(fp);
  ASSERT_GE(calls, 1);
  EXPECT_EQ(code, 1) << out.message;
  EXPECT_EQ(out.status, SearchStatus::Stopped);
  EXPECT_NE(book.find("    注意："), std::string::npos) << book;
  EXPECT_NE(book.find("设计后安全系数"), std::string::npos) << book;
  EXPECT_GE(out.F, d.m_fKo) << "the kept circle is designed to the target";
  EXPECT_GE(out.kBefore, plain.F - 1e-4f) << "a stopped search has seen no more than the whole one";
  EXPECT_EQ(d.m_fSheJiQianK, out.kBefore);
  EXPECT_EQ(d.m_fSheJiHouK, out.F);

  CSlipcalData_FuZa none = slope();
  none.m_fKo = d.m_fKo;
  const CSlipcalData_FuZa untouched = none;
  std::atomic<bool> stopped{true};
  CalcOutcome nothing;
  EXPECT_EQ(RunObserved(&none, nullptr, &stopped, nullptr, &nothing), 101);
  EXPECT_EQ(nothing.status, SearchStatus::Stopped);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(none.m_JinDai[i].m_fZongChang, untouched.m_JinDai[i].m_fZongChang) << i;
}

// The search with the designed anchors holds each to its tensile force; the
// forces written after it let each anchor carry what its anchorage develops on
// the circle it found, which can leave another circle lower. The factor after
// design, the circle the book names and the drawing's curve are those the item
// as saved has when calculated again for its factor: a fresh plain search on a
// copy of it.
TEST(AnchorDesigner, SearchWithTheDesignedAnchorsCapsThemByTheirTensileForce) {
  auto slope = [](int target, float tensile) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nMuBiao = target;
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = tensile;
    d.m_nYuanHuMuBiao = 3, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJingMin = 12, d.m_fBanJingMax = 35;
    d.m_fBanJingBuChang = 1.0f, d.m_fZiYouChaoChu = 0.0f;
    return d;
  };
  CSlipcalData_FuZa bare = slope(0, 20.0f);
  bare.m_nJinDaiShu = 0;
  CalcOutcome plain;
  ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << plain.message;
  const struct {
    float tensile, above;  // the anchors' tensile force, the target above the bare factor
  } cases[] = {{20.0f, 0.3f}, {100.0f, 0.3f}, {20.0f, 0.4f}, {300.0f, 0.1f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tensile << " kN, +" << c.above);
    CSlipcalData_FuZa d = slope(2, c.tensile);
    d.m_fKo = plain.F + c.above;
    CalcOutcome out;
    FILE* fp = std::tmpfile();
    ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << out.message;
    const std::string book = StreamText(fp);
    EXPECT_EQ(d.m_nMuBiao, 2);
    // Each anchor's record takes what its anchorage developed.
    for (int i = 0; i < 2; ++i) EXPECT_GE(d.m_JinDai[i].m_fKangLaLi, c.tensile) << i;
    if (c.tensile == 20.0f) {
      EXPECT_GT(d.m_JinDai[1].m_fKangLaLi, 20.0f);
    }
    // The item as saved, calculated again for its factor by a fresh engine.
    CSlipcalData_FuZa saved = d;
    saved.m_nMuBiao = 0, saved.m_bPrepared = 0;
    CTiaoFenFa_FuZa e(&saved);
    const CircleSearchResult again = GivenCentreSearch(e, 5, 25, 12, 35, 1.0f, nullptr);
    ASSERT_EQ(again.status, SearchStatus::Found);
    const float K = again.best.k;
    EXPECT_NEAR(out.F, K, 1e-5f);
    EXPECT_EQ(d.m_fSheJiHouK, out.F);
    EXPECT_EQ(out.circle.x, 5.0f);
    EXPECT_EQ(out.circle.y, 25.0f);
    EXPECT_NEAR(out.circle.r, again.best.r, 1e-5f);
    EXPECT_EQ(out.curveR, again.curveR);
    ASSERT_EQ(out.curveK.size(), again.curveK.size());
    for (size_t i = 0; i < out.curveK.size(); ++i) EXPECT_NEAR(out.curveK[i], again.curveK[i], 1e-5f) << i;
    // No radius the search tries stands lower on the saved item.
    auto factor = [&](float r) {
      CSlipcalData_FuZa copy = saved;
      CTiaoFenFa_FuZa one(&copy);
      return one.Cal_AQXS(5, 25, r);
    };
    std::vector<float> radii = {std::sqrt(650.0f)};
    for (float r = 35; r > radii[0]; r -= 1.0f) radii.push_back(r);
    for (float r : radii) EXPECT_GE(factor(r), K - 1e-4f) << r;
    EXPECT_EQ(out.anchorFailed, 0);
    // The book names that circle and factor, and its slice table's sums make it.
    char line[96];
    std::snprintf(line, sizeof line, "      滑动半径        = %.3f(m)\n", again.best.r);
    EXPECT_NE(book.find(line), std::string::npos) << line << book;
    std::snprintf(line, sizeof line, K >= d.m_fKo ? "      设计后安全系数  = %.3f\n" : "      设计后安全系数  = %.3f, ", K);
    EXPECT_NE(book.find(line), std::string::npos) << line << book;
    auto sum = [&](const char* label) {
      const size_t at = book.find(label);
      return at == std::string::npos ? -1.0 : std::atof(book.c_str() + book.find('=', at) + 1);
    };
    const double T = sum("总的下滑力"), R = sum("总的抗滑力");
    ASSERT_GT(T, 0.0) << book;
    EXPECT_NEAR(R / T, K, 2e-3 * K) << R << " / " << T;
  }
}

// Runs the design with a book, saves the designed item, opens it again and
// calculates it for its factor: what an engineer does to check a design.
static void DesignSaveAndReopen(CSlipcalData_FuZa& d, std::string path, CalcOutcome* designed,
                                CSlipcalData_FuZa* opened, CalcOutcome* again) {
  FILE* fp = std::tmpfile();
  ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, designed), 1) << designed->message;
  std::fclose(fp);
  ASSERT_EQ(d.SaveData(path.data()), 1);
  ASSERT_EQ(opened->LoadData(path.data()), 1);
  opened->m_nMuBiao = 0;
  ASSERT_EQ(RunObserved(opened, nullptr, nullptr, nullptr, again), 1) << again->message;
}

// The designed item saved and opened again, calculated for its factor with the
// refinement declined (as the design's own searches run), finds the circle and
// factor the design stated, whatever the circle target, on a slope whose water
// no drawdown changes (a design weighs none; a factor calculation would).
TEST(AnchorDesigner, CircleDesignIsFoundAgainFromTheSavedItem) {
  auto slope = [](int target, int circleTarget, float tensile, float free) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nMuBiao = target, d.m_nYuanHuMuBiao = circleTarget, d.m_fZiYouChaoChu = free;
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = tensile;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 26, d.m_fBanJingMin = 12, d.m_fBanJingMax = 35;
    d.m_fBanJingBuChang = 1.0f;
    d.m_fChuKouX0 = -2, d.m_fChuKouX1 = 2, d.m_fChuKouBuChang = 1;
    d.m_fRuKouX0 = 22, d.m_fRuKouX1 = 30, d.m_fRuKouBuChang = 2;
    d.m_fYuanXinBuChang = 1, d.m_fHuDiXia = -20, d.m_fHuDiShang = 5;
    d.m_fSouXMin = 3, d.m_fSouXMax = 7, d.m_fSouYMin = 23, d.m_fSouYMax = 27;
    return d;
  };
  const struct {
    const char* name;
    int circleTarget;
    float tensile, above, free;
  } cases[] = {
      {"RadiiAboutACentre", 3, 20.0f, 0.3f, 0.0f},
      {"RadiiWithAFreeLength", 3, 100.0f, 0.3f, 1.0f},
      {"ExitsAndEntries", 4, 20.0f, 0.1f, 0.0f},
      {"CentresInARange", 1, 20.0f, 0.1f, 0.0f},
      {"CentresOnAGrid", 0, 20.0f, 0.1f, 0.0f},
      {"GivenCircle", 2, 20.0f, 0.3f, 0.0f},
      {"DesignGivenUp", 3, 20.0f, 50.0f, 0.0f},
      {"RangeDesignGivenUp", 1, 20.0f, 50.0f, 0.0f},
  };
  const RefineQuestion kept = g_AskReduceStep;
  g_AskReduceStep = [](float, const YuanHuJiLu&) { return false; };
  suite_test::TempDir dir("slipcal_circle_design");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_FuZa bare = slope(0, c.circleTarget, c.tensile, c.free);
    bare.m_nJinDaiShu = 0;
    CalcOutcome plain;
    ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << plain.message;
    CSlipcalData_FuZa d = slope(2, c.circleTarget, c.tensile, c.free);
    d.m_fKo = plain.F + c.above;
    CalcOutcome designed, again;
    CSlipcalData_FuZa opened;
    ASSERT_NO_FATAL_FAILURE(DesignSaveAndReopen(d, dir.File(std::string(c.name) + ".wd3"), &designed, &opened, &again));
    ASSERT_GT(d.m_JinDai[0].m_fZongChang + d.m_JinDai[1].m_fZongChang, 0.0f);
    // Only an unreachable target makes the designer give up.
    EXPECT_EQ(designed.anchorFailed != 0, c.above > 10.0f);
    EXPECT_NEAR(again.F, designed.F, 1e-4f);
    EXPECT_NEAR(again.circle.x, designed.circle.x, 1e-4f);
    EXPECT_NEAR(again.circle.y, designed.circle.y, 1e-4f);
    EXPECT_NEAR(again.circle.r, designed.circle.r, 1e-4f);
    EXPECT_NEAR(d.m_fSheJiHouK, designed.F, 1e-6f);
  }
  g_AskReduceStep = kept;
}

// A plane, given or searched: the anchors crossing it grow the same way, their
// free length measured to the plane; a searched design holds for every plane
// of the search.
TEST(AnchorDesigner, PlanesAreDesignedLikeCircles) {
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0;
  CTiaoFenFa_FuZa eb(&bare);
  const float K0 = GivenPlaneK(*eb.m_pData, 0, 18);
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18;
  d.m_fKo = K0 + 0.5f;
  CalcOutcome out;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
  EXPECT_NEAR(out.kBefore, K0, 1e-4f);
  EXPECT_GE(out.F, d.m_fKo);
  // Each anchor's record takes the force its anchorage develops on the plane:
  // the item calculated again with its designed anchors has the factor after
  // design (held to the tensile force as entered it had 3.932, not 4.262).
  CSlipcalData_FuZa again = d;
  again.m_nMuBiao = 0, again.m_bPrepared = 0;
  CTiaoFenFa_FuZa ea(&again);
  EXPECT_NEAR(GivenPlaneK(*ea.m_pData, 0, 18), out.F, 1e-4f);
  const double tp = std::tan(18 * 3.14159265358979 / 180), ta = std::tan(15 * 3.14159265358979 / 180);
  for (int i = 0; i < 2; ++i) {
    // The anchor from (2 h, h) down at 15 degrees meets y = x tan 18 after s along x.
    const double h = d.m_JinDai[i].m_fGaoDu, s = (h - 2 * h * tp) / (tp + ta);
    const double B = s / std::cos(15 * 3.14159265358979 / 180) + 1.0;
    const double steps = (d.m_JinDai[i].m_fZongChang - B - 4.0) / 0.5;
    EXPECT_GE(steps, -0.01) << i;
    EXPECT_NEAR(steps, std::round(steps), 0.01) << i;
  }

  CSlipcalData_FuZa s = TwoAnchors();
  s.m_nHuaMian = 1, s.m_nZhiXianMuBiao = 1, s.m_fPoLieDianGao = 0;
  s.m_fJiaoMin = 14, s.m_fJiaoMax = 22, s.m_fJiaoBuChang = 1;
  s.m_fKo = K0 + 0.3f;
  CalcOutcome so;
  ASSERT_EQ(RunObserved(&s, nullptr, nullptr, nullptr, &so), 1) << so.message;
  EXPECT_FALSE(so.anchorFailed);
  EXPECT_GE(so.F, s.m_fKo);
  CSlipcalData_FuZa check = s;
  check.m_nMuBiao = 0;
  CTiaoFenFa_FuZa ec(&check);
  for (float a = 14; a <= 22.001f; a += 1.0f) EXPECT_GE(GivenPlaneK(*ec.m_pData, 0, a), s.m_fKo - 1e-4f) << a;
}

// The design puts the first anchor in alone and brings each other one in as it
// is lengthened; an anchor that misses the surface still gets its free length
// and the least anchorage.
TEST(AnchorDesigner, AnchorsComeInOneAtATimeAndAMissedOneKeepsItsStart) {
  const float r = std::sqrt(650.0f);
  CSlipcalData_FuZa d = TwoAnchors();
  const float L0 = HeadToCircle(d, 0, 5, 25, r) + 1.0f + 4.0f, L1 = HeadToCircle(d, 1, 5, 25, r) + 1.0f + 4.0f;
  auto factor = [&](float a, float b) {
    CSlipcalData_FuZa c = TwoAnchors();  // under the design target: the force the anchorage develops
    c.m_JinDai[0].m_fZongChang = a, c.m_JinDai[0].m_fMaoGuChang = a > 0 ? a - (L0 - 4.0f) : 0;
    c.m_JinDai[1].m_fZongChang = b, c.m_JinDai[1].m_fMaoGuChang = b > 0 ? b - (L1 - 4.0f) : 0;
    CTiaoFenFa_FuZa e(&c);
    return e.Cal_AQXS(5, 25, r);
  };
  const float one = factor(L0, 0), both = factor(L0, L1);
  ASSERT_LT(L1, L0);  // the upper anchor is the shorter: it grows first
  ASSERT_LT(one + 0.1f, both);
  d.m_fKo = 0.5f * (one + both);  // the first anchor alone falls short, both together reach it
  d.m_nYuanHuMuBiao = 2, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = r;
  CalcOutcome out;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
  EXPECT_NEAR(d.m_JinDai[0].m_fZongChang, L0, 0.01f);
  EXPECT_NEAR(d.m_JinDai[1].m_fZongChang, L1 + 0.5f, 0.01f);
  EXPECT_NEAR(d.m_JinDai[1].m_fMaoGuChang, 4.5f, 0.01f);
  EXPECT_GE(out.F, d.m_fKo);

  // A plane breaking out above the lower anchor's head: only the upper one
  // crosses it; the lower one gets 1 m free and 4 m anchorage all the same.
  CSlipcalData_FuZa p = TwoAnchors();
  p.m_nHuaMian = 1, p.m_nZhiXianMuBiao = 2, p.m_fPoLieDianGao = 4.5f, p.m_fPoLieJiao = 18;
  CSlipcalData_FuZa bare = p;
  bare.m_nJinDaiShu = 0, bare.m_nMuBiao = 0;
  CTiaoFenFa_FuZa eb(&bare);
  p.m_fKo = GivenPlaneK(*eb.m_pData, 4.5f, 18) + 0.05f;
  CalcOutcome po;
  ASSERT_EQ(RunObserved(&p, nullptr, nullptr, nullptr, &po), 1) << po.message;
  EXPECT_FLOAT_EQ(p.m_JinDai[0].m_fZongChang, 5.0f);
  EXPECT_FLOAT_EQ(p.m_JinDai[0].m_fMaoGuChang, 4.0f);
  EXPECT_GT(p.m_JinDai[1].m_fZongChang, 5.0f);
}

namespace {
// Complex layers noting the records' total lengths each time a bar's force
// is asked (its anchorage is where the force starts), with the bar asked for.
struct NotingLengths : CSlipcalData_FuZa {
  explicit NotingLengths(const CSlipcalData_FuZa& d) : CSlipcalData_FuZa(d) {}
  std::vector<std::pair<int, std::vector<float>>> asked;
  float GetMaoGuKangBaLi(int strip, float x1, float y1, float x2, float y2) override {
    std::vector<float> lengths;
    for (int k = 0; k < m_nJinDaiShu; ++k) lengths.push_back(m_JinDai[k].m_fZongChang);
    asked.emplace_back(strip, lengths);
    return CSlipcalData_FuZa::GetMaoGuKangBaLi(strip, x1, y1, x2, y2);
  }
};
}  // namespace

// Every record holds its starting length from the design's start, while the
// engine holds each end at its head until the design sets that anchor: the
// first factor is the first anchor's alone, worked with the other's record
// already at its start. A found circle designed again starts from the same
// lengths. At the end the records are back at 0.
TEST(AnchorDesigner, RecordsTakeTheirStartingLengthsAtOnceAndTheAnchorsComeInOneByOne) {
  const float r = std::sqrt(650.0f);
  for (int again : {0, 1}) {
    CSlipcalData_FuZa item = TwoAnchors();
    const float L0 = HeadToCircle(item, 0, 5, 25, r) + 1.0f + 4.0f, L1 = HeadToCircle(item, 1, 5, 25, r) + 1.0f + 4.0f;
    item.m_fKo = BareCircleK(5, 25, r) + 0.6f;
    item.m_nYuanHuMuBiao = 2;
    NotingLengths d(item);
    CTiaoFenFa_FuZa e(&d);
    CMaoGanSheJi& sj = G_MaoGanSheJi;
    sj.m_bStartFromData = again;
    e.BeginAnchorDesign();
    const float K0 = e.Cal_AQXS(5, 25, r);
    ASSERT_TRUE(d.asked.empty()) << "the anchors start at their heads";
    sj.SetCircle(5, 25, r);
    EXPECT_EQ(sj.Design(K0), 0) << again;
    ASSERT_FALSE(d.asked.empty()) << again;
    const auto& [first, lengths] = d.asked.front();
    EXPECT_EQ(first, 0) << again;
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0], L0, 0.01f) << again;
    EXPECT_NEAR(lengths[1], L1, 0.01f) << again << ": the record waiting for its anchor";
    // The first evaluation asks the first anchor alone.
    size_t firstPass = 0;
    while (firstPass < d.asked.size() && d.asked[firstPass].first == 0) ++firstPass;
    ASSERT_LT(firstPass, d.asked.size()) << "the second anchor comes in later";
    EXPECT_NEAR(sj.m_Result[0].m_fZongChang, L0, 0.01f) << again;
    EXPECT_GT(sj.m_Result[1].m_fZongChang, L1 + 0.4f) << again;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(d.m_JinDai[i].m_fZongChang, 0.0f) << again << " " << i;
  }
}

// Two anchors of one length: the later one in the crossing list is lengthened
// first, so the earlier one keeps its start.
TEST(AnchorDesigner, OfEqualShortestAnchorsTheLaterOneGrows) {
  const float r = std::sqrt(650.0f);
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_JinDai[1] = d.m_JinDai[0];
  const float L = HeadToCircle(d, 0, 5, 25, r) + 1.0f + 4.0f;
  auto factor = [&](float a, float b) {
    CSlipcalData_FuZa c = d;
    c.m_JinDai[0].m_fZongChang = a, c.m_JinDai[0].m_fMaoGuChang = a > 0 ? a - (L - 4.0f) : 0;
    c.m_JinDai[1].m_fZongChang = b, c.m_JinDai[1].m_fMaoGuChang = b > 0 ? b - (L - 4.0f) : 0;
    CTiaoFenFa_FuZa e(&c);
    return e.Cal_AQXS(5, 25, r);
  };
  const float one = factor(L, 0), both = factor(L, L + 0.5f);
  ASSERT_LT(one + 0.05f, both);
  d.m_fKo = 0.5f * (one + both);
  d.m_nYuanHuMuBiao = 2;
  CTiaoFenFa_FuZa e(&d);
  CMaoGanSheJi& sj = G_MaoGanSheJi;
  sj.m_bStartFromData = 0;
  e.BeginAnchorDesign();
  sj.SetCircle(5, 25, r);
  ASSERT_EQ(sj.Design(e.Cal_AQXS(5, 25, r)), 0);
  EXPECT_NEAR(sj.m_Result[0].m_fZongChang, L, 0.001f);
  EXPECT_NEAR(sj.m_Result[1].m_fZongChang, L + 0.5f, 0.001f);
}

// The greatest length reached short of the target: a given circle keeps the
// least anchorage in its result and tells the engineer at level 201; a
// searched one merges what it had (the anchorage as the length leaves it),
// tells the circle and the reason at level 6 and keeps the circle with the
// factor it came with, not the one its longest anchors reached. A searched
// circle no anchor meets is told at level 6 and kept with code 1.
TEST(AnchorDesigner, AtTheGreatestLengthAGivenCircleKeepsTheLeastAnchorageASearchKeepsTheFailure) {
  const float r = std::sqrt(650.0f);
  for (int single : {1, 0}) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nYuanHuMuBiao = single ? 2 : 0;
    d.m_fMaoGanMaxChang = 10.0f, d.m_fKo = 50.0f;
    const float B0 = HeadToCircle(d, 0, 5, 25, r) + 1.0f;
    ASSERT_LT(10.0f - B0, 4.0f);
    ASSERT_GT(10.0f - B0, 0.5f);
    CTiaoFenFa_FuZa e(&d);
    CMaoGanSheJi& sj = G_MaoGanSheJi;
    sj.m_bStartFromData = 0;
    e.BeginAnchorDesign();
    sj.SetCircle(5, 25, r);
    CMessageCapture told;
    EXPECT_EQ(sj.Design(0.777f), 2) << single;
    const std::vector<CMessageCapture::Line> lines = told.Take();
    // The item's factor after design is the least a design ended with.
    EXPECT_GT(d.m_fSheJiHouK, 0.777f) << single;
    EXPECT_LT(d.m_fSheJiHouK, 50.0f) << single;
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(sj.m_Result[i].m_fZongChang, 10.0f) << single << " " << i;
    EXPECT_NEAR(sj.m_Result[0].m_fMaoGuChang, single ? 4.0f : 10.0f - B0, 0.001f) << single;
    if (single) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, 201);
      EXPECT_STREQ(lines[0].text, "锚杆长度已达到锚杆允许的最大长度,仍达不到安全系数要求，请修改相关参数!");
      EXPECT_TRUE(sj.m_FailedCircles.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, 6);
    EXPECT_EQ(std::string(lines[0].text).rfind("圆心(5.000,25.000) 半径:25.495 K=", 0), 0u) << lines[0].text;
    EXPECT_EQ(lines[1].level, 6);
    EXPECT_STREQ(lines[1].text, "锚杆长度已达到允许最大长度,仍达不到安全系数要求，设计失败!");
    ASSERT_EQ(sj.m_FailedCircles.size(), 1u);
    EXPECT_EQ(sj.m_FailedCircles[0].code, 2);
    EXPECT_EQ(sj.m_FailedCircles[0].K, 0.777f);

    sj.SetCircle(-50, 3, 2);
    CMessageCapture missed;
    EXPECT_EQ(sj.Design(0.666f), 1);
    const std::vector<CMessageCapture::Line> none = missed.Take();
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].level, 6);
    EXPECT_STREQ(none[0].text, "圆心(-50.000,3.000) 半径:2.000的滑弧与锚杆不相交，设计失败!");
    ASSERT_EQ(sj.m_FailedCircles.size(), 2u);
    EXPECT_EQ(sj.m_FailedCircles[1].code, 1);
    EXPECT_EQ(sj.m_FailedCircles[1].K, 0.666f);
    // A design of a higher factor leaves the item's factor after design as it is.
    const float least = d.m_fSheJiHouK;
    d.m_fKo = least + 0.5f, d.m_fMaoGanMaxChang = 30.0f;
    sj.SetCircle(5, 25, r);
    EXPECT_EQ(sj.Design(0.777f), 0);
    EXPECT_EQ(d.m_fSheJiHouK, least);
  }
}

// Where an anchor meets a circle: through the lower half when it crosses it
// once; otherwise through the vertical side above the centre, when that side
// lies right of the head and the line meets no lower half before it. The
// designed length is the distance to that point, 1 m beyond and the least
// anchorage: an anchor at 15 degrees from 6 m high meets the side of a circle
// of radius 2 centred 3 m right of its head at 5 m along x.
TEST(AnchorDesigner, AnAnchorAboveTheCircleMeetsItsVerticalSide) {
  const float toSide = 5.0f / std::cos(15.0f * 3.14159265f / 180.0f);
  struct Case {
    const char* what;
    float dx, yc;  // the centre from the head along x, and its height
    int crossings;
    float length;
  } cases[] = {{"passing above the rightmost point", 3, 3, 1, toSide + 1 + 4},
               {"a circle left of the head", -5, 3, 0, 0},
               {"crossing the lower half twice", 3, 6, 0, 0}};
  for (const Case& c : cases) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nJinDaiShu = 1, d.m_JinDai[0].m_fGaoDu = 6, d.m_JinDai[0].m_fQingJiao = 15, d.m_fKo = 0.0f;
    d.m_nYuanHuMuBiao = 2;  // a given circle keeps its designed length as it is
    const float hx = d.Get_YsX(6, 1);
    CTiaoFenFa_FuZa e(&d);
    CMaoGanSheJi sj;
    sj.Begin(&d, &e);
    sj.SetCircle(hx + c.dx, c.yc, 2);
    EXPECT_EQ(sj.FindCrossings(), c.crossings) << c.what;
    EXPECT_EQ(sj.Design(1.0f), c.crossings ? 0 : 1) << c.what;
    EXPECT_NEAR(sj.m_Result[0].m_fZongChang, c.length, 0.001f) << c.what;
  }
}

// A vertical plane that no anchor meets is named at 90 degrees, with the
// factor it was designed from, both in the line the search tells at once and
// in the book's line of failed planes.
TEST(AnchorDesigner, AVerticalPlaneMissedByTheAnchorsIsListedAtNinetyDegrees) {
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0;
  const float hx = d.Get_YsX(2, 1);
  CMaoGanSheJi sj;
  sj.BeginPlane(&d, nullptr);
  sj.SetPlanePoints(hx - 5, 2, hx - 5.0005f, 12);
  CMessageCapture told;
  ASSERT_EQ(sj.Design(1.2f), 1);
  const std::vector<CMessageCapture::Line> lines = told.Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 0);
  EXPECT_STREQ(lines[0].text, "高2.000---角90.000 K=1.200的滑弧与锚杆不相交，设计失败!");
  FILE* fp = std::tmpfile();
  ASSERT_TRUE(fp);
  sj.WriteFailedSurfaces(fp);
  std::rewind(fp);
  std::string book;
  for (int ch; (ch = std::fgetc(fp)) != EOF;) book += static_cast<char>(ch);
  std::fclose(fp);
  EXPECT_EQ(book, "\n   锚杆设计失败的滑面:\n   高2.000---角90.000 K=1.200的滑面与锚杆不相交、安全系数最小!\n\n");
}

// Every plane design shares the process's designer: the planes one item's
// design failed on are not named in the book of the next item's design.
TEST(AnchorDesigner, APlaneDesignListsNoFailedPlaneOfTheDesignBeforeIt) {
  auto failOnce = [](CSlipcalData_FuZa& d, float K) {
    CXiaHuaLi_FuZa e(&d);
    e.BeginAnchorDesign();
    EXPECT_EQ(e.m_pMaoGanSheJi, &G_MaoGanSheJi);
    const float hx = d.Get_YsX(2, 1);
    G_MaoGanSheJi.SetPlanePoints(hx - 5, 2, hx - 5.0005f, 12);
    EXPECT_EQ(G_MaoGanSheJi.Design(K), 1);
    FILE* fp = std::tmpfile();
    G_MaoGanSheJi.WriteFailedSurfaces(fp);
    std::string book;
    std::rewind(fp);
    for (int ch; (ch = std::fgetc(fp)) != EOF;) book += static_cast<char>(ch);
    std::fclose(fp);
    return book;
  };
  CSlipcalData_FuZa first = TwoAnchors(), next = TwoAnchors();
  first.m_nHuaMian = next.m_nHuaMian = 1;
  first.m_nZhiXianMuBiao = next.m_nZhiXianMuBiao = 0;
  EXPECT_NE(failOnce(first, 0.9f).find("K=0.900"), std::string::npos);
  EXPECT_EQ(failOnce(next, 1.2f), "\n   锚杆设计失败的滑面:\n   高2.000---角90.000 K=1.200的滑面与锚杆不相交、安全系数最小!\n\n");
}

// A search keeps each surface its design failed on, circles and planes in
// lists of their own (a plane by its two points), and its book names the
// least factor of each code; a single given surface is told at once and kept
// in no list, and its book says nothing. Whether the surface is a plane and
// whether it is a given one are the item's: its surfaces' shape, then the
// target of that shape alone (each case's other target says the opposite).
TEST(AnchorDesigner, FailedSurfacesAreKeptForASearchOnlyEachKindInItsList) {
  struct Case {
    const char* what;
    int plane, circleTarget, planeTarget;
    size_t circles, planes;
    const char* book;
  } cases[] = {
      {"searched circle", 0, 1, 2, 2, 0,
       "\n   锚杆设计失败的滑面:\n   与锚杆不相交、安全系数最小的滑弧:圆心(-50.000,3.000) 半径:2.000 K = 0.900\n\n"},
      {"given circle", 0, 5, 0, 0, 0, ""},
      {"searched plane", 1, 5, 0, 0, 2,
       "\n   锚杆设计失败的滑面:\n   高2.000---角90.000 K=0.900的滑面与锚杆不相交、安全系数最小!\n\n"},
      {"given plane", 1, 1, 2, 0, 0, ""},
  };
  for (const Case& c : cases) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nHuaMian = c.plane, d.m_nYuanHuMuBiao = c.circleTarget, d.m_nZhiXianMuBiao = c.planeTarget;
    const float hx = d.Get_YsX(2, 1);
    CTiaoFenFa_FuZa e(&d);
    CMaoGanSheJi sj;
    if (c.plane) sj.BeginPlane(&d, nullptr);
    else sj.Begin(&d, &e);
    // Two surfaces no anchor meets, the second of the smaller factor.
    for (float K : {1.1f, 0.9f}) {
      if (c.plane) sj.SetPlanePoints(hx - 5, 2, hx - 5.0005f, 12);
      else sj.SetCircle(-50, 3, 2);
      ASSERT_EQ(sj.Design(K), 1) << c.what;
    }
    EXPECT_EQ(sj.m_FailedCircles.size(), c.circles) << c.what;
    ASSERT_EQ(sj.m_FailedPlanes.size(), c.planes) << c.what;
    if (c.planes) {
      EXPECT_FLOAT_EQ(sj.m_FailedPlanes[1].x1, hx - 5) << c.what;
      EXPECT_FLOAT_EQ(sj.m_FailedPlanes[1].y2, 12) << c.what;
      EXPECT_EQ(sj.m_FailedPlanes[1].code, 1) << c.what;
    }
    FILE* fp = std::tmpfile();
    ASSERT_TRUE(fp);
    EXPECT_EQ(sj.WriteFailedSurfaces(fp), 1) << c.what;
    std::rewind(fp);
    std::string book;
    for (int ch; (ch = std::fgetc(fp)) != EOF;) book += static_cast<char>(ch);
    std::fclose(fp);
    EXPECT_EQ(book, c.book) << c.what;
  }
  // Only the anchor-design target designs, and only a factor short of the data's target.
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_fKo = 1.3f;
  CTiaoFenFa_FuZa e(&d);
  CMaoGanSheJi sj;
  sj.Begin(&d, &e);
  EXPECT_EQ(sj.NeedsDesign(2, 1.2f), 1);
  EXPECT_EQ(sj.NeedsDesign(2, 1.3f), 0);
  EXPECT_EQ(sj.NeedsDesign(0, 1.2f), 0);
  EXPECT_EQ(sj.NeedsDesign(1, 1.2f), 0);

  // The circles' list follows the target the design was begun under, not the
  // item's target as it stands when the book is written.
  for (int begun : {1, 2, 5}) {
    CSlipcalData_FuZa t = TwoAnchors();
    t.m_nYuanHuMuBiao = begun;
    CTiaoFenFa_FuZa te(&t);
    CMaoGanSheJi kept;
    kept.Begin(&t, &te);
    kept.m_FailedCircles.push_back({2, 1, 2, 3, 0.8f});
    t.m_nYuanHuMuBiao = begun == 1 ? 2 : 1;
    FILE* fp = std::tmpfile();
    ASSERT_TRUE(fp);
    kept.WriteFailedSurfaces(fp);
    EXPECT_EQ(StreamText(fp).empty(), begun != 1) << begun;
  }
}

// A real rectangle search reaches the third search: with anchors whose tensile
// force caps what they carry in a plain calculation (20 kN), the search with the
// anchors designed on the first search's circles still finds a circle short of
// the target, (10, 16); that circle goes to the designer and the grid is
// searched once more. The circle kept is the one that decides the designed item:
// the least of a plain search of it (the design's searches never refine by
// themselves, so neither does the check), at the target. Kept after the second
// search, the run would report (10, 16) at 2.523 where the item stands at 1.906.
TEST(AnchorDesigner, RectangleSearchShortWithItsDesignedAnchorsIsDesignedAgain) {
  auto slope = [](int target) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nMuBiao = target;
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = 20.0f;
    d.m_nYuanHuMuBiao = 0, d.m_fYuanXinBuChang = 2, d.m_fBanJingBuChang = 1.0f, d.m_fZiYouChaoChu = 0.0f;
    return d;
  };
  CSlipcalData_FuZa bare = slope(0);
  bare.m_nJinDaiShu = 0;
  CalcOutcome plain;
  ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << plain.message;
  CSlipcalData_FuZa d = slope(2);
  d.m_fKo = plain.F + 0.3f;
  CalcOutcome out;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
  EXPECT_FALSE(out.anchorFailed);
  EXPECT_GE(out.F, d.m_fKo);

  CSlipcalData_FuZa check = d;
  check.m_nMuBiao = 0;
  CalcOutcome again;
  g_AskReduceStep = [](float, const YuanHuJiLu&) { return false; };
  const int code = RunObserved(&check, nullptr, nullptr, nullptr, &again);
  g_AskReduceStep = nullptr;
  ASSERT_EQ(code, 1) << again.message;
  EXPECT_GE(again.F, d.m_fKo) << "no circle of the grid stays short of the target";
  EXPECT_FLOAT_EQ(again.circle.x, out.circle.x);
  EXPECT_FLOAT_EQ(again.circle.y, out.circle.y);
  EXPECT_FLOAT_EQ(again.circle.r, out.circle.r);
}

// After the search with the designed anchors falls short on a circle the first
// search never designed, that circle is designed too and searched a third
// time; a search that failed a design already, or a redesign that fails, ends
// the design as failed. The searches here give chosen circles through the toe
// (centre x, y): A (5, 25) decides the first search, B (10, 25) falls short with
// A's anchors, C (10, 15) falls short with B's.
TEST(AnchorDesigner, CircleFoundShortAfterTheDesignIsDesignedAndSearchedAgain) {
  struct Centre {
    float x, y;
  };
  const Centre A{5, 25}, B{10, 25}, C{10, 15};
  struct Case {
    const char* name;
    float target, maxLength;
    std::vector<std::vector<Centre>> searches;
    size_t searched;  // how many searches ran
    Centre kept;
    bool reached, failed;
    size_t failedCircles;
    int redesigned;  // the found circle was designed again
    float tensile = 300.0f, free = 1.0f;  // both anchors' tensile force as given, the free length beyond the circle
  } cases[] = {
      // The last search of each states the item as saved.
      {"FirstDesignHolds", 2.3f, 30, {{A}, {A}, {A}}, 3, A, true, false, 0, 0},
      {"RedesignReachesTheTarget", 2.3f, 30, {{A}, {B}, {B}, {B}}, 4, B, true, false, 0, 1},
      {"ThirdSearchStillShort", 2.5f, 30, {{A}, {B}, {C}, {C}}, 4, C, false, false, 0, 1},
      {"RedesignFails", 2.3f, 14, {{A}, {B}, {B}}, 3, B, false, true, 1, 1},
      {"FailedDuringTheFirstSearch", 2.5f, 17, {{B, A}, {B}, {B}}, 3, B, false, true, 1, 0},
      // The forces written for the circle the design kept leave another lower,
      // where an anchor's anchorage would hold more than its record allows.
      {"SavedItemFindsAnother", 2.3f, 30, {{A}, {B}, {B}, {C}}, 4, C, false, false, 0, 1, 20.0f, 0.0f},
  };
  for (const Case& c : cases) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nYuanHuMuBiao = 1, d.m_fKo = c.target, d.m_fMaoGanMaxChang = c.maxLength;
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = c.tensile, d.m_fZiYouChaoChu = c.free;
    size_t searched = 0;
    g_CircleTargetSearch = [&](CTiaoFenFaBase& e, const std::atomic<bool>*, const ProgressHook&) {
      CircleSearchResult res;
      res.status = SearchStatus::Found;
      res.best.k = kNoResult;
      if (searched < c.searches.size())
        for (const Centre& o : c.searches[searched]) {
          const float r = std::hypot(o.x, o.y), k = e.Get_K(o.x, o.y, r);
          if (k < res.best.k) res.best = {o.x, o.y, r, k};
        }
      ++searched;
      return res;
    };
    // The designer never clears the flag: whether this run set it.
    G_MaoGanSheJi.m_bStartFromData = 0;
    CalcOutcome out;
    FILE* fp = std::tmpfile();
    const int code = RunObserved(&d, fp, nullptr, nullptr, &out);
    g_CircleTargetSearch = nullptr;
    const std::string book = StreamText(fp);
    ASSERT_EQ(code, 1) << c.name << ": " << out.message;
    EXPECT_EQ(searched, c.searched) << c.name;
    EXPECT_FLOAT_EQ(out.circle.x, c.kept.x) << c.name;
    EXPECT_FLOAT_EQ(out.circle.y, c.kept.y) << c.name;
    EXPECT_EQ(out.F >= c.target, c.reached) << c.name << " F " << out.F;
    EXPECT_EQ(out.anchorFailed != 0, c.failed) << c.name;
    // The process's designer, which the runs before used too: its failed
    // circles are this run's alone.
    EXPECT_EQ(G_MaoGanSheJi.m_FailedCircles.size(), c.failedCircles) << c.name;
    EXPECT_EQ(G_MaoGanSheJi.m_bStartFromData, c.redesigned) << c.name;
    // The factor stated is the kept circle's with the anchors the book lists.
    CSlipcalData_FuZa check = d;
    check.m_nMuBiao = 0, check.m_bPrepared = 0;
    CTiaoFenFa_FuZa ec(&check);
    EXPECT_NEAR(ec.Cal_AQXS(out.circle.x, out.circle.y, out.circle.r), out.F, 0.02f * out.F) << c.name;
    // Falling short stands out; only a failed design lists its failed circles.
    EXPECT_EQ(book.find("TextStyle=        255") != std::string::npos, !c.reached) << c.name;
    EXPECT_EQ(book.find("锚杆设计失败的滑面") != std::string::npos, c.failed) << c.name;
    char line[96];
    std::snprintf(line, sizeof line, "      设计后安全系数  = %.3f\n", out.F);
    EXPECT_EQ(book.find(line) != std::string::npos, c.reached) << c.name;
    // The book's slice table sums to the factor it states.
    auto sum = [&](const char* label) {
      const size_t at = book.find(label);
      return at == std::string::npos ? -1.0 : std::atof(book.c_str() + book.find('=', at) + 1);
    };
    const double T = sum("总的下滑力"), R = sum("总的抗滑力");
    ASSERT_GT(T, 0.0) << c.name << book;
    EXPECT_NEAR(R / T, out.F, 2e-3 * out.F) << c.name << " " << R << " / " << T;
  }
}

// A searched design on one core and on eight threads: the same circles, anchor
// lengths and forces, so the same book.
TEST(AnchorDesigner, OneCoreAndEightThreadsWriteTheSameBook) {
  auto run = [](const char* threads, float tensile) {
    setenv("SEARCH_THREADS", threads, 1);
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = tensile;
    d.m_nYuanHuMuBiao = 0;
    d.m_fKo = 1.6f;
    CalcOutcome out;
    FILE* fp = std::tmpfile();
    RunObserved(&d, fp, nullptr, nullptr, &out);
    const std::string book = StreamText(fp);
    return book;
  };
  // Tensile forces that cap the anchors after the design, and one that does not.
  for (float t : {20.0f, 60.0f, 300.0f}) {
    const std::string one = run("1", t), many = run("8", t);
    EXPECT_GT(one.size(), 1000u);
    EXPECT_EQ(one, many) << t;
  }
  unsetenv("SEARCH_THREADS");
}

// The designer's turn after a factor: under the anchor-design target only, on
// a searched circle short of the target, never in the book's pass; a given
// circle is designed by its own calculation, once. The factor is the circle's
// whatever the designer did, and the designer stays attached throughout.
TEST(AnchorDesigner, FactorDesignsOnlySearchedCirclesShortOfTheTarget) {
  const float r = std::hypot(5.0f, 25.0f);
  struct Case {
    const char* name;
    int target, circleTarget;
    bool book;
    float asked;
    bool designs;
  } cases[] = {
      {"SearchedShort", 2, 1, false, 5.0f, true},
      {"SearchedReaching", 2, 1, false, 0.5f, false},
      {"PlainFactor", 0, 1, false, 5.0f, false},
      {"GivenCircle", 2, 2, false, 5.0f, false},
      {"ThreePoints", 2, 5, false, 5.0f, false},
      {"BooksPass", 2, 1, true, 5.0f, false},
  };
  for (const Case& c : cases) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nYuanHuMuBiao = c.circleTarget, d.m_fKo = c.asked, d.m_fMaoGanMaxChang = 14.0f;
    CTiaoFenFa_FuZa e(&d);
    CMaoGanSheJi& sj = G_MaoGanSheJi;
    e.BeginAnchorDesign();
    d.m_nMuBiao = c.target;
    const float bare = e.Cal_AQXS(5, 25, r);
    FILE* fp = c.book ? std::tmpfile() : nullptr;
    e.m_fpOut = fp;
    const float K = e.Get_K(5, 25, r);
    e.m_fpOut = nullptr;
    if (fp) std::fclose(fp);
    EXPECT_FLOAT_EQ(K, bare) << c.name;
    float designed = 0.0f;
    for (int i = 0; i < sj.Count(); ++i) designed += sj.m_Result[i].m_fZongChang;
    EXPECT_EQ(designed > 0.0f, c.designs) << c.name;
    // Out of reach at 14 m: the designer's failure is remembered for the flow after the search.
    EXPECT_EQ(e.m_nMaoGanSheJiJieGuo != 0, c.designs) << c.name;
    EXPECT_EQ(e.m_pMaoGanSheJi, &sj) << c.name;
  }
}

// A design works on the anchors in use alone: a record the engineer took out
// of use keeps what was typed into it, however the designer's places beyond
// the count stand, and a new design starts those places afresh.
TEST(AnchorDesigner, RecordsBeyondTheCountAreNeitherDesignedNorTakenBack) {
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_JinDai[2] = d.m_JinDai[0];
  d.m_JinDai[2].m_fGaoDu = 4.5f, d.m_JinDai[2].m_fZongChang = 7.0f, d.m_JinDai[2].m_fMaoGuChang = 3.0f;
  d.m_JinDai[2].m_fKangLaLi = 250.0f;
  const CWDMaoGan kept = d.m_JinDai[2];
  CMaoGanSheJi& sj = G_MaoGanSheJi;
  sj.m_Result[2].m_fZongChang = 99.0f;  // an earlier item's third anchor
  sj.m_bStartFromData = 0;
  CTiaoFenFa_FuZa e(&d);
  e.BeginAnchorDesign();
  EXPECT_EQ(sj.Count(), 2);
  EXPECT_EQ(sj.m_Result[2].m_fZongChang, CWDMaoGan().m_fZongChang);
  const float r = std::sqrt(650.0f);
  sj.SetCircle(5, 25, r);
  d.m_fKo = e.Cal_AQXS(5, 25, r) + 0.05f;
  EXPECT_EQ(sj.Design(e.Cal_AQXS(5, 25, r)), 0);
  e.EndAnchorDesign();
  EXPECT_GT(d.m_JinDai[0].m_fZongChang + d.m_JinDai[1].m_fZongChang, 0.0f);
  EXPECT_EQ(d.m_JinDai[2].m_fZongChang, kept.m_fZongChang);
  EXPECT_EQ(d.m_JinDai[2].m_fMaoGuChang, kept.m_fMaoGuChang);
  EXPECT_EQ(d.m_JinDai[2].m_fKangLaLi, kept.m_fKangLaLi);
}

// Only the complex layers design: their design begins with the designer
// attached, every anchor at length 0 with its end at its head and no factor
// after design reached; its end takes the designed lengths into the item (the
// tensile force rounded up to 0.5 kN, the end moved to the new length) and
// leaves the designer attached. The layered kinds' slots change nothing.
TEST(AnchorDesigner, ComplexLayersBeginAndEndTheDesignThroughTheirSlots) {
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_fSheJiHouK = 1.5f;
  CTiaoFenFa_FuZa e(&d);
  CTiaoFenFaBase& engine = e;
  CMaoGanSheJi& sj = G_MaoGanSheJi;
  engine.BeginAnchorDesign();
  EXPECT_EQ(engine.m_pMaoGanSheJi, &sj);
  EXPECT_EQ(d.m_fSheJiHouK, 100000.0f);
  ASSERT_EQ(sj.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(d.m_JinDai[i].m_fZongChang, 0.0f) << i;
    EXPECT_EQ(d.m_JinDai[i].m_fMaoGuChang, 0.0f) << i;
    EXPECT_EQ(d.m_fJinDaiWeiX[i], d.m_fJinDaiTouX[i]) << i;
    EXPECT_EQ(d.m_fJinDaiWeiY[i], d.m_fJinDaiTouY[i]) << i;
    EXPECT_EQ(e.m_fJinDaiX2[i], e.m_fJinDaiX1[i]) << i;
    EXPECT_EQ(e.m_fJinDaiY2[i], e.m_fJinDaiY1[i]) << i;
  }
  sj.m_Result[1].m_fZongChang = 13.5f, sj.m_Result[1].m_fMaoGuChang = 8.0f, sj.m_Result[1].m_fKangLaLi = 120.2f;
  engine.EndAnchorDesign();
  EXPECT_EQ(engine.m_pMaoGanSheJi, &sj);
  EXPECT_EQ(d.m_JinDai[1].m_fZongChang, 13.5f);
  EXPECT_EQ(d.m_JinDai[1].m_fMaoGuChang, 8.0f);
  EXPECT_EQ(d.m_JinDai[1].m_fKangLaLi, 120.5f);
  const float a = d.m_JinDai[1].m_fQingJiao * 3.14159265f / 180.0f;
  EXPECT_NEAR(d.m_fJinDaiWeiX[1], d.m_fJinDaiTouX[1] + 13.5f * std::cos(a), 1e-4f);
  EXPECT_NEAR(d.m_fJinDaiWeiY[1], d.m_fJinDaiTouY[1] - 13.5f * std::sin(a), 1e-4f);
  // The engine's lines are those of an engine made afresh from the designed item.
  CTiaoFenFa_FuZa reopened(&d);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(e.m_fJinDaiX2[i], reopened.m_fJinDaiX2[i]) << i;
    EXPECT_EQ(e.m_fJinDaiY2[i], reopened.m_fJinDaiY2[i]) << i;
  }
  EXPECT_GT(e.m_fJinDaiX2[1] - e.m_fJinDaiX1[1], 13.0f);

  CSlipcalData_DengHou l = Anchored(300.0f);
  l.m_nMuBiao = 2, l.m_fSheJiHouK = 1.5f;
  const float length = l.m_JinDai[0].m_fZongChang;
  CTiaoFenFa_DengHou layered(&l);
  layered.BeginAnchorDesign();
  layered.EndAnchorDesign();
  EXPECT_EQ(layered.m_pMaoGanSheJi, nullptr);
  EXPECT_EQ(l.m_JinDai[0].m_fZongChang, length);
  EXPECT_EQ(l.m_fSheJiHouK, 1.5f);
}

// A search designs each short circle from anchors at their heads: the lengths
// one circle's design tried are gone from the engine's lines (which the
// search's display draws) before the next circle, whose factor is that of
// the slope without anchors.
TEST(AnchorDesigner, DesignedCircleLeavesItsAnchorsAtTheirHeadsForTheNextCircle) {
  const float r = std::sqrt(650.0f);
  const float K0 = BareCircleK(5, 25, r), next = BareCircleK(6, 26, r + 1.0f);
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nYuanHuMuBiao = 0, d.m_fKo = K0 + 0.5f;
  CTiaoFenFa_FuZa e(&d);
  CMaoGanSheJi& sj = G_MaoGanSheJi;
  e.BeginAnchorDesign();
  EXPECT_NEAR(e.Get_K(5, 25, r), K0, 1e-4f);
  ASSERT_GT(std::max(sj.m_Result[0].m_fZongChang, sj.m_Result[1].m_fZongChang), 0.0f);  // designed
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(e.m_fJinDaiX2[i], e.m_fJinDaiX1[i]) << i;
    EXPECT_EQ(e.m_fJinDaiY2[i], e.m_fJinDaiY1[i]) << i;
  }
  EXPECT_NEAR(e.Cal_AQXS(6, 26, r + 1.0f), next, 1e-4f);
}

// Over a searched design the designer stays attached from the first search to
// the factor after design; it designs on the first search's circles only: the
// searches with the designed anchors run as plain factor calculations.
TEST(AnchorDesigner, DesignerStaysAttachedAndDesignsInTheFirstSearchOnly) {
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nYuanHuMuBiao = 1, d.m_fKo = 2.3f;
  struct Seen {
    bool attached, designed;
  };
  std::vector<Seen> seen;
  g_CircleTargetSearch = [&](CTiaoFenFaBase& e, const std::atomic<bool>*, const ProgressHook&) {
    auto lengths = [&] {
      float sum = 0.0f;
      if (e.m_pMaoGanSheJi)
        for (int i = 0; i < e.m_pMaoGanSheJi->Count(); ++i) sum += e.m_pMaoGanSheJi->m_Result[i].m_fZongChang;
      return sum;
    };
    const float before = lengths();
    CircleSearchResult res;
    res.status = SearchStatus::Found;
    const float r = std::hypot(5.0f, 25.0f);
    res.best = {5, 25, r, e.Get_K(5, 25, r)};
    seen.push_back({e.m_pMaoGanSheJi != nullptr, lengths() != before});
    return res;
  };
  CalcOutcome out;
  const int code = RunObserved(&d, nullptr, nullptr, nullptr, &out);
  g_CircleTargetSearch = nullptr;
  ASSERT_EQ(code, 1) << out.message;
  ASSERT_GE(seen.size(), 2u);
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i].attached) << i;
    EXPECT_EQ(seen[i].designed, i == 0) << i;
  }
  EXPECT_GE(out.F, d.m_fKo);
}

// A searched design asks whether to refine once, after its first search, and
// only when that search fell short without a design failing in it; the centre
// searches (0 and 1) ask, a given centre's radii never do. Answered no, the
// design goes on as unasked and writes the same book.
TEST(AnchorDesigner, RefinementIsAskedOnceAfterAFirstSearchThatFallsShort) {
  // One search thread: the books of the runs are compared byte for byte, and
  // this test is about the question, not the spread of the search.
  setenv("SEARCH_THREADS", "1", 1);
  struct Case {
    const char* name;
    int circleTarget;
    float aboveBare;  // the target factor above the bare slope's least
    float maxLength;
    size_t asked;
    bool failed;
  } cases[] = {
      {"RangeFallsShort", 1, 0.1f, 30, 1, false},
      {"AutomaticFallsShort", 0, 0.1f, 30, 1, false},
      {"FirstSearchReachesTheTarget", 1, -0.05f, 30, 0, false},
      {"DesignFailedDuringTheSearch", 1, 0.5f, 8, 0, true},
      {"GivenCentreFallsShort", 3, 0.1f, 30, 0, false},
  };
  for (const Case& c : cases) {
    auto slope = [&] {
      CSlipcalData_FuZa d = TwoAnchors();
      d.m_nYuanHuMuBiao = c.circleTarget, d.m_fMaoGanMaxChang = c.maxLength;
      d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
      d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJingMin = 22, d.m_fBanJingMax = 28;
      d.m_fYuanXinBuChang = 2.0f, d.m_fBanJingBuChang = 1.0f;
      return d;
    };
    CSlipcalData_FuZa bare = slope();
    bare.m_nJinDaiShu = 0, bare.m_nMuBiao = 0;
    CalcOutcome plain;
    ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << c.name << ": " << plain.message;

    std::vector<float> steps;
    g_AskReduceStep = [&](float step, const YuanHuJiLu&) {
      steps.push_back(step);
      return false;
    };
    CSlipcalData_FuZa d = slope();
    d.m_fKo = plain.F + c.aboveBare;
    CalcOutcome no;
    FILE* fp = std::tmpfile();
    const int code = RunObserved(&d, fp, nullptr, nullptr, &no);
    g_AskReduceStep = nullptr;
    const std::string answeredNo = StreamText(fp);
    ASSERT_EQ(code, 1) << c.name << ": " << no.message;
    EXPECT_EQ(steps.size(), c.asked) << c.name;
    for (float step : steps) EXPECT_FLOAT_EQ(step, 2.0f) << c.name;
    EXPECT_EQ(no.anchorFailed != 0, c.failed) << c.name;

    CSlipcalData_FuZa u = slope();
    u.m_fKo = d.m_fKo;
    CalcOutcome unasked;
    fp = std::tmpfile();
    ASSERT_EQ(RunObserved(&u, fp, nullptr, nullptr, &unasked), 1) << c.name;
    EXPECT_TRUE(StreamText(fp) == answeredNo) << c.name;  // the books differ
  }
  unsetenv("SEARCH_THREADS");
}

// Answered yes, the finer grids run around the circle the first search found:
// first with the designer attached, whose factor is the one before design,
// then with the anchors designed, and their circle is kept when the search
// again finds none. The second grids evaluate their circles with the designed
// anchors, not the factors the first grids remembered from before the design.
// A design the first grids failed on ends the design as failed.
TEST(AnchorDesigner, RefinementAnsweredYesSearchesAroundTheFirstCircle) {
  const float rA = std::sqrt(650.0f);
  auto slope = [] {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nYuanHuMuBiao = 1, d.m_fYuanXinBuChang = 1.0f, d.m_fBanJingBuChang = 1.0f;
    return d;
  };
  // The finer grids on the slope without its anchors, as the designer attached sees it.
  CSlipcalData_FuZa bare = slope();
  bare.m_nJinDaiShu = 0, bare.m_nMuBiao = 0;
  CTiaoFenFa_FuZa eb(&bare);
  eb.m_nMethod = 1;
  const float kA = eb.Get_K(5, 25, rA);
  const CircleSearchResult around = FinerGridsAround(eb, {5, 25, rA, kA}, 1.0f, 1.0f, nullptr, nullptr);
  ASSERT_EQ(around.status, SearchStatus::Found);
  ASSERT_LT(around.best.k, kA - 1e-3f);  // the grids find a lower circle than the first one

  struct Case {
    const char* name;
    float maxLength;
    bool failed;
  } cases[] = {{"Designed", 30, false}, {"FailedInTheFinerGrids", 8, true}};
  for (const Case& c : cases) {
    CSlipcalData_FuZa d = slope();
    d.m_fKo = kA + 0.1f, d.m_fMaoGanMaxChang = c.maxLength;
    size_t searched = 0;
    g_CircleTargetSearch = [&](CTiaoFenFaBase& e, const std::atomic<bool>*, const ProgressHook&) {
      CircleSearchResult res;
      res.status = SearchStatus::Found;
      // The first search finds the circle without designing it; later ones find none.
      if (searched++ == 0) res.best = {5, 25, rA, e.Cal_AQXS(5, 25, rA)};
      return res;
    };
    std::vector<std::string> asked;
    // The refinement questions only: a result on its range's edge is shown in a box of its own.
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      if (std::string(t.GetString()).find("缩小步长") != std::string::npos) asked.push_back(t.GetString());
      return IDYES;
    });
    g_AskReduceStep = AskReduceStep;
    CalcOutcome out;
    const int code = RunObserved(&d, nullptr, nullptr, nullptr, &out);
    g_AskReduceStep = nullptr;
    g_CircleTargetSearch = nullptr;
    SetMessageBoxHandler(old);
    ASSERT_EQ(code, 1) << c.name << ": " << out.message;
    ASSERT_EQ(asked.size(), 1u) << c.name;
    char circle[160];
    std::snprintf(circle, sizeof circle,
                  "圆心搜索步长取1.000时，搜到最不利滑弧参数如下:\n\n圆心：(%.5f,%.5f)\n半径：%.5f\n安全系数：%.5f", 5.0f,
                  25.0f, rA, kA);
    EXPECT_NE(asked[0].find(circle), std::string::npos) << asked[0];
    // The first search, the one again with the designed anchors and the one
    // that states the item as saved (finding none, it leaves the design's).
    EXPECT_EQ(searched, 3u) << c.name;
    EXPECT_NEAR(out.kBefore, around.best.k, 1e-4f) << c.name;
    // The kept circle lies within the grids around the first one.
    EXPECT_LE(std::fabs(out.circle.x - 5), 2.4f) << c.name;
    EXPECT_LE(std::fabs(out.circle.y - 25), 2.4f) << c.name;
    // Its factor is that of the designed anchors, as a plain factor calculation.
    CSlipcalData_FuZa check = d;
    check.m_nMuBiao = 0, check.m_bPrepared = 0;
    CTiaoFenFa_FuZa ec(&check);
    ec.m_nMethod = 1;
    EXPECT_NEAR(ec.Get_K(out.circle.x, out.circle.y, out.circle.r), out.circle.k, 1e-4f) << c.name;
    EXPECT_GT(out.circle.k, out.kBefore + 0.05f) << c.name;
    EXPECT_EQ(out.anchorFailed != 0, c.failed) << c.name;
    EXPECT_EQ(G_MaoGanSheJi.m_FailedCircles.empty(), !c.failed) << c.name;
  }
}

// Answered yes on a range search, the finer grids with the designed anchors
// can still meet a circle short of the target: with a 3 m centre step, anchors
// held to 5 kN as given and no free length beyond the circle, the second finer
// grids find (6.8, 25.44) at 1.629 against 1.684. That circle is designed in
// turn and the finer grids run once more around it: a design that reaches the
// target there is no failed design, and the item as saved has the factor the
// run states.
TEST(AnchorDesigner, FinerGridsShortWithTheDesignedAnchorsAreDesignedAgain) {
  auto slope = [](int target) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nMuBiao = target;
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = 5.0f;
    d.m_nYuanHuMuBiao = 1, d.m_fYuanXinBuChang = 3.0f, d.m_fBanJingBuChang = 1.0f, d.m_fZiYouChaoChu = 0.0f;
    d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
    return d;
  };
  // The question is the process's, and one below counts into this test's
  // own variable: every way out of the test takes it away.
  struct Unasked {
    ~Unasked() { g_AskReduceStep = nullptr; }
  } unasked;
  g_AskReduceStep = [](float, const YuanHuJiLu&) { return false; };
  CSlipcalData_FuZa bare = slope(0);
  bare.m_nJinDaiShu = 0;
  CalcOutcome plain;
  ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << plain.message;

  size_t asked = 0;
  g_AskReduceStep = [&](float, const YuanHuJiLu&) { return ++asked, true; };
  CSlipcalData_FuZa d = slope(2);
  d.m_fKo = plain.F + 0.3f;
  G_MaoGanSheJi.m_bStartFromData = 0;
  CalcOutcome out;
  FILE* fp = std::tmpfile();
  const int code = RunObserved(&d, fp, nullptr, nullptr, &out);
  const std::string book = StreamText(fp);
  ASSERT_EQ(code, 1) << out.message;
  EXPECT_EQ(asked, 1u);
  // The circle the finer grids found short was designed again.
  EXPECT_EQ(G_MaoGanSheJi.m_bStartFromData, 1);
  EXPECT_FALSE(out.anchorFailed);
  EXPECT_TRUE(G_MaoGanSheJi.m_FailedCircles.empty());
  EXPECT_GE(out.F, d.m_fKo);
  char line[96];
  std::snprintf(line, sizeof line, "      设计后安全系数  = %.3f\n", out.F);
  EXPECT_NE(book.find(line), std::string::npos) << book;
  EXPECT_EQ(book.find("锚杆设计失败"), std::string::npos);

  // The item as saved, calculated for its factor, finds the same circle.
  CSlipcalData_FuZa check = d;
  check.m_nMuBiao = 0;
  g_AskReduceStep = [](float, const YuanHuJiLu&) { return false; };
  CalcOutcome again;
  const int checked = RunObserved(&check, nullptr, nullptr, nullptr, &again);
  g_AskReduceStep = nullptr;
  ASSERT_EQ(checked, 1) << again.message;
  EXPECT_NEAR(again.F, out.F, 1e-4f);
  EXPECT_FLOAT_EQ(again.circle.x, out.circle.x);
  EXPECT_FLOAT_EQ(again.circle.y, out.circle.y);
  EXPECT_FLOAT_EQ(again.circle.r, out.circle.r);
}

// The result drawing of a searched design shows the labels of the search that
// settled it and rings no local minimum: the repeat search with the designed
// anchors wipes the first search's labels, and a search that reaches the
// target at once is never weighed for minima, as no refinement is asked.
TEST(AnchorDesigner, SearchedDesignDrawsTheLastSearchsLabelsWithoutRings) {
  setenv("SEARCH_THREADS", "1", 1);
  struct Case {
    const char* name;
    int circleTarget;
    float aboveBare;
    float maxLength;
    bool refine;     // the refinement question answered yes
    bool designed;   // the labels are those of a search after the design
  } cases[] = {
      {"ReachesTheTarget", 1, -0.05f, 30, false, false},
      {"RangeFallsShort", 1, 0.1f, 30, false, true},
      {"RangeFallsShortRefined", 1, 0.1f, 30, true, true},
      {"AutomaticFallsShort", 0, 0.1f, 30, false, true},
      {"DesignFailedDuringTheSearch", 1, 0.5f, 8, false, true},
  };
  for (const Case& c : cases) {
    auto slope = [&] {
      CSlipcalData_FuZa d = TwoAnchors();
      d.m_nYuanHuMuBiao = c.circleTarget, d.m_fMaoGanMaxChang = c.maxLength;
      d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
      d.m_fYuanXinBuChang = 2.0f, d.m_fBanJingBuChang = 1.0f;
      return d;
    };
    CSlipcalData_FuZa bare = slope();
    bare.m_nJinDaiShu = 0, bare.m_nMuBiao = 0;
    CalcOutcome plain;
    ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << c.name << ": " << plain.message;
    CSlipcalData_FuZa d = slope();
    d.m_fKo = plain.F + c.aboveBare;
    if (c.refine) g_AskReduceStep = [](float, const YuanHuJiLu&) { return true; };
    CalcOutcome out;
    CBase_SGT drawn;
    const int code = RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &drawn);
    g_AskReduceStep = nullptr;
    ASSERT_EQ(code, 1) << c.name << ": " << out.message;
    ASSERT_FALSE(out.labels.empty()) << c.name;
    std::vector<const DxfText*> labelled;
    float least = kNoResult;
    for (const DxfEntity* x = drawn.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_TEXT && x->m_strLayer == CString("XS")) {
        labelled.push_back(static_cast<const DxfText*>(x));
        least = std::min(least, static_cast<float>(std::atof(labelled.back()->m_strText.GetString())));
      }
    // A ring stands on a label's point (the sketch's own circles do not).
    size_t rings = 0;
    for (const DxfEntity* x = drawn.m_pHead; x; x = x->m_pNext) {
      if (x->m_nType != DXF_CIRCLE) continue;
      const auto* r = static_cast<const DxfCircle*>(x);
      for (const DxfText* t : labelled)
        if (std::fabs(r->m_fCX - t->m_fX) < 0.5f && std::fabs(r->m_fCY - t->m_fY) < 0.5f) {
          ++rings;
          break;
        }
    }
    const size_t labels = labelled.size();
    EXPECT_EQ(rings, 0u) << c.name;
    EXPECT_EQ(labels, out.labels.size()) << c.name;
    // The first search's least label is the factor before design.
    if (c.designed)
      EXPECT_GT(least, out.kBefore + 1e-3f) << c.name;
    else
      EXPECT_NEAR(least, out.kBefore, 1e-3f) << c.name;
  }
  unsetenv("SEARCH_THREADS");
}
// A design the engineer stops goes on with the circle it holds, but every
// search after the stop ends at once, over a wiped drawing: the drawing then
// holds the labels of the search that ran last, coloured by that search's own
// least and largest factor, and none where that search met no centre.
TEST(AnchorDesigner, StoppedDesignDrawsTheLabelsOfItsLastSearchInTheirOwnColours) {
  setenv("SEARCH_THREADS", "1", 1);
  auto slope = [] {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nYuanHuMuBiao = 1;
    d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
    d.m_fYuanXinBuChang = 2.0f, d.m_fBanJingBuChang = 1.0f;
    return d;
  };
  CSlipcalData_FuZa bare = slope();
  bare.m_nJinDaiShu = 0, bare.m_nMuBiao = 0;
  CalcOutcome plain;
  ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << plain.message;
  // The first search has 9 centres: stopped within it, at its last centre,
  // within the repeat search with the designed anchors, or not at all.
  const struct {
    int stopAt;  // the centre after which the stop is raised (0: never)
    bool none;   // the last search met no centre
  } cases[] = {{5, true}, {9, true}, {12, false}, {0, false}};
  for (const auto& c : cases) {
    CSlipcalData_FuZa d = slope();
    d.m_fKo = plain.F + 0.1f;
    std::atomic<bool> stop{false};
    int centres = 0;
    const ProgressHook raise = [&](long, long, float) {
      if (++centres == c.stopAt) stop = true;
    };
    CalcOutcome out;
    CBase_SGT drawn;
    ASSERT_EQ(RunObserved(&d, nullptr, &stop, raise, &out, 0, &drawn), 1) << c.stopAt << ": " << out.message;
    EXPECT_EQ(out.status == SearchStatus::Stopped, c.stopAt != 0) << c.stopAt;
    std::vector<const DxfText*> drawnLabels;
    for (const DxfEntity* x = drawn.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_TEXT && x->m_strLayer == CString("XS")) drawnLabels.push_back(static_cast<const DxfText*>(x));
    ASSERT_EQ(drawnLabels.size(), out.labels.size()) << c.stopAt;
    EXPECT_EQ(out.labels.empty(), c.none) << c.stopAt;
    if (out.labels.empty()) continue;
    float least = out.labels[0].k, largest = least;
    for (const SearchLabel& l : out.labels) least = std::min(least, l.k), largest = std::max(largest, l.k);
    const float range = std::max(largest - least, 1e-7f);
    // A label's factor is the one its text shows.
    for (const DxfText* t : drawnLabels) {
      const float k = static_cast<float>(std::atof(t->m_strText.GetString()));
      EXPECT_EQ(t->m_nColor, 10 * int(19.0f * (k - least) / range + 1.1f)) << c.stopAt << " K=" << k;
    }
  }
  unsetenv("SEARCH_THREADS");
}

namespace {
// The plane from the face at height h rising at angle into the slope, as the engine ends it.
struct PlanePts {
  float x0, y0, x, y;
};
PlanePts PlaneOf(CXiaHuaLiBase& e, float h, float angle) {
  PlanePts p{e.m_pData->Get_YsX(h, 1), h, 0, 0};
  e.IntersectSlipLine(p.x0, p.y0, angle, &p.x, &p.y);
  return p;
}
float FactorOf(CXiaHuaLiBase& e, const PlanePts& p) { return e.Cal_K(p.x0, p.y0, p.x, p.y); }
}  // namespace

// One complex-layer engine carries a plane's design: the design starts every
// anchor at its head, lengthens the crossing ones on the engine's own ends,
// and the designed lengths move the engine's ends, so that its next factor
// stands on them.
TEST(AnchorDesigner, OnePlaneEngineCarriesTheDesignOnItsOwnAnchorEnds) {
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0, bare.m_nHuaMian = 1;
  CXiaHuaLi_FuZa eb(&bare);
  const float K0 = FactorOf(eb, PlaneOf(eb, 0, 18));
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fKo = K0 + 0.5f;
  CXiaHuaLi_FuZa e(&d);
  e.BeginAnchorDesign();
  CMaoGanSheJi& sj = G_MaoGanSheJi;
  EXPECT_EQ(e.m_pMaoGanSheJi, &sj);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(d.m_JinDai[i].m_fZongChang, 0.0f) << i;
    EXPECT_EQ(e.m_fJinDaiX2[i], e.m_fJinDaiX1[i]) << i;
    EXPECT_EQ(e.m_fJinDaiY2[i], e.m_fJinDaiY1[i]) << i;
  }
  const PlanePts p = PlaneOf(e, 0, 18);
  EXPECT_NEAR(FactorOf(e, p), K0, 1e-4f);  // anchors of no length hold nothing
  sj.SetPlanePoints(p.x0, p.y0, p.x, p.y);
  ASSERT_EQ(sj.Design(K0), 0);
  // The design leaves the engine as it found it: every end at its head.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(e.m_fJinDaiX2[i], e.m_fJinDaiX1[i]) << i;
  e.EndAnchorDesign();
  const double tp = std::tan(18 * 3.14159265358979 / 180), ta = std::tan(15 * 3.14159265358979 / 180);
  for (int i = 0; i < 2; ++i) {
    // The anchor from (2 h, h) down at 15 degrees meets y = x tan 18 after s
    // along x; it is 1 m free beyond, 4 m anchored and whole steps of 0.5 m.
    const double h = d.m_JinDai[i].m_fGaoDu, s = (h - 2 * h * tp) / (tp + ta);
    const double L = d.m_JinDai[i].m_fZongChang, steps = (L - s / std::cos(15 * 3.14159265358979 / 180) - 5.0) / 0.5;
    EXPECT_GE(steps, -0.01) << i;
    EXPECT_NEAR(steps, std::round(steps), 0.01) << i;
    EXPECT_NEAR(e.m_fJinDaiX2[i], 2 * h + L * std::cos(15 * 3.14159265358979 / 180), 1e-4) << i;
    EXPECT_NEAR(e.m_fJinDaiY2[i], h - L * std::sin(15 * 3.14159265358979 / 180), 1e-4) << i;
  }
  const float designed = FactorOf(e, p);
  EXPECT_GE(designed, d.m_fKo);
  CSlipcalData_FuZa check = d;
  check.m_bPrepared = 0;
  CXiaHuaLi_FuZa ec(&check);
  EXPECT_NEAR(FactorOf(ec, p), designed, 1e-4f);
}

// The complex layers mark each anchor's direction: 4 m from its head down its
// inclination, whatever its length, in colour 0.
TEST(AnchorDesigner, PlaneEngineMarksEachAnchorsDirection) {
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nHuaMian = 1;
  CXiaHuaLi_FuZa e(&d);
  CBase_SGT c;
  EXPECT_EQ(e.Draw_Extra(&c, 0), 1);
  std::vector<const DxfLine*> marks;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
    if (x->m_nType == DXF_LINE) marks.push_back(static_cast<const DxfLine*>(x));
  ASSERT_EQ(marks.size(), 2u);
  const double a = 15 * 3.14159265358979 / 180;
  for (int i = 0; i < 2; ++i) {
    const double h = d.m_JinDai[i].m_fGaoDu;
    EXPECT_EQ(marks[i]->m_nColor, 0) << i;
    EXPECT_NEAR(marks[i]->m_fX1, 2000 * h, 0.5) << i;
    EXPECT_NEAR(marks[i]->m_fY1, 1000 * h, 0.5) << i;
    EXPECT_NEAR(marks[i]->m_fX2, 2000 * h + 4000 * std::cos(a), 0.5) << i;
    EXPECT_NEAR(marks[i]->m_fY2, 1000 * h - 4000 * std::sin(a), 0.5) << i;
  }
}

// The result drawing of a plane shows the plane, its strips and every bar
// whole; no 4 m direction mark stands at a head (the marks are the engine's
// own drawing, which no plane result calls).
TEST(AnchorDesigner, PlaneResultDrawingCarriesNoDirectionMarks) {
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18;
  CalcOutcome out;
  CBase_SGT c;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &c), 1) << out.message;
  int marks = 0, bars = 0;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
    if (x->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(x);
    for (int i = 0; i < 2; ++i) {
      const double h = d.m_JinDai[i].m_fGaoDu;
      if (std::fabs(l->m_fX1 - 2000 * h) > 0.5 || std::fabs(l->m_fY1 - 1000 * h) > 0.5) continue;
      const double length = std::hypot(l->m_fX2 - l->m_fX1, l->m_fY2 - l->m_fY1);
      if (std::fabs(length - 4000) < 0.5) ++marks;
      if (std::fabs(length - 1000 * d.m_JinDai[i].m_fZongChang) < 0.5) ++bars;
    }
  }
  EXPECT_EQ(marks, 0);
  EXPECT_GE(bars, 2);
}

// An anchor design of a plane with no anchor is refused before anything is
// calculated, whatever the plane target; the factor target of the same slope
// still calculates.
TEST(AnchorDesigner, PlaneDesignWithoutAnchorsIsRefused) {
  struct Case {
    int muBiao, planeTarget, code;
  };
  for (const Case c : {Case{2, 0, 101}, Case{2, 1, 101}, Case{2, 2, 101}, Case{0, 2, 1}}) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nJinDaiShu = 0, d.m_nHuaMian = 1, d.m_nMuBiao = c.muBiao, d.m_nZhiXianMuBiao = c.planeTarget;
    d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18, d.m_fKo = 50.0f;
    d.m_fYBuChang = 5, d.m_fJiaoMin = 16, d.m_fJiaoMax = 20, d.m_fJiaoBuChang = 2;
    CalcOutcome out;
    EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), c.code) << c.muBiao << " " << c.planeTarget;
    if (c.code == 101) {
      EXPECT_EQ(out.message, "锚杆数为零，请重新输入!") << c.planeTarget;
    }
  }
}

// A given plane designed by hand. The wedge above y = x tan 18 under the face
// of 1:2 and the crest at 10 m: 53.885 m2, W = 1077.7 kN; T = W sin 18 and
// R = c L + W cos 18 tan 20 over L = 10 / sin 18. Each bar from (2h, h) down at
// 15 degrees develops pi 0.4 m x 120 kPa / 1.4 (the pull-out factor of the
// code's current edition) per metre of anchorage, 33 degrees off the plane. The design gives each bar its free length to the plane and
// 1 m beyond, 4 m of anchorage and whole 0.5 m steps, and stops at the first
// step that reaches the target: one step less falls short. Each bar takes the
// force its anchorage develops, raised to the next 0.5 kN.
TEST(AnchorDesigner, GivenPlaneDesignedByHand) {
  const double pi = 3.14159265358979, tp = std::tan(18 * pi / 180), ta = std::tan(15 * pi / 180);
  const double W = 20 * 0.5 * (10 * 10 / tp - 20 * 10), T = W * std::sin(18 * pi / 180);
  const double R = 10 * 10 / std::sin(18 * pi / 180) + W * std::cos(18 * pi / 180) * std::tan(20 * pi / 180);
  const double perMetre = pi * 0.4 * 120 / 1.4 * std::cos(33 * pi / 180);
  auto K = [&](double anchored) { return (R + perMetre * anchored) / T; };
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18;
  d.m_fKo = 6.0f;  // beyond the 8 m of the least anchorages (K 5.13)
  ASSERT_GT(d.m_fKo, K(8));
  CalcOutcome out;
  FILE* fp = std::tmpfile();
  ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << out.message;
  const std::string book = StreamText(fp);
  double anchored = 0;
  for (int i = 0; i < 2; ++i) {
    const double h = d.m_JinDai[i].m_fGaoDu, s = (h - 2 * h * tp) / (tp + ta);
    const double free = s / std::cos(15 * pi / 180) + 1, La = d.m_JinDai[i].m_fMaoGuChang;
    EXPECT_NEAR(d.m_JinDai[i].m_fZongChang, free + La, 1e-3) << i;
    EXPECT_GE(La, 4 - 1e-4) << i;
    EXPECT_NEAR((La - 4) / 0.5, std::round((La - 4) / 0.5), 1e-3) << i;
    // The tensile force the anchorage calls for, raised to the next 0.5 kN.
    EXPECT_EQ(d.m_JinDai[i].m_fKangLaLi, std::ceil(2 * pi * 0.4 * 120 / 1.4 * La) / 2) << i;
    anchored += La;
  }
  EXPECT_GE(K(anchored), d.m_fKo - 1e-3);
  EXPECT_LT(K(anchored - 0.5), d.m_fKo);
  // A given plane the designer settles is no failed design: its book lists no
  // failed planes.
  EXPECT_FALSE(out.anchorFailed);
  EXPECT_EQ(book.find("锚杆设计失败"), std::string::npos) << book;
  // The item keeps the factors before and after the design with its lengths.
  EXPECT_NEAR(d.m_fSheJiQianK, K(0), 1e-3);
  EXPECT_NEAR(d.m_fSheJiHouK, K(anchored), 1e-3);
  char line[96];
  std::snprintf(line, sizeof line, "   设计前安全系数: %.3f\n", K(0));
  EXPECT_NE(book.find(line), std::string::npos) << line << book;
  std::snprintf(line, sizeof line, "   设计后安全系数: %.3f\n", K(anchored));
  EXPECT_NE(book.find(line), std::string::npos) << line;
}

// A plane design that ends without a result (the designer gives up on the
// given plane) leaves every anchor record as it was: the last good design
// stays the item's. A plane search reads no stop: one raised before it still
// designs, and the design is the item's.
TEST(AnchorDesigner, PlaneDesignWithoutResultKeepsTheAnchors) {
  for (int target : {2, 0}) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = target, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18;
    d.m_fYBuChang = 5, d.m_fJiaoMin = 16, d.m_fJiaoMax = 20, d.m_fJiaoBuChang = 2;
    d.m_fKo = 50.0f;  // out of reach of the greatest length
    d.m_JinDai[1].m_fZongChang = 9.5f, d.m_JinDai[1].m_fMaoGuChang = 5.0f, d.m_JinDai[1].m_fKangLaLi = 420.5f;
    d.m_fSheJiQianK = 1.125f, d.m_fSheJiHouK = 1.375f;  // the last good design's
    const CSlipcalData_FuZa before = d;
    std::atomic<bool> stop{target != 2};
    CalcOutcome out;
    const int code = RunObserved(&d, nullptr, &stop, nullptr, &out);
    if (target != 2) {
      EXPECT_EQ(code, 1) << out.message;
      EXPECT_TRUE(out.anchorFailed);
      EXPECT_NE(d.m_JinDai[1].m_fZongChang, before.m_JinDai[1].m_fZongChang);
      EXPECT_EQ(d.m_fSheJiHouK, out.F);
      continue;
    }
    EXPECT_EQ(code, 101) << target;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(d.m_JinDai[i].m_fZongChang, before.m_JinDai[i].m_fZongChang) << target << " " << i;
      EXPECT_EQ(d.m_JinDai[i].m_fMaoGuChang, before.m_JinDai[i].m_fMaoGuChang) << target << " " << i;
      EXPECT_EQ(d.m_JinDai[i].m_fKangLaLi, before.m_JinDai[i].m_fKangLaLi) << target << " " << i;
    }
    EXPECT_EQ(d.m_fSheJiQianK, 1.125f) << target;
    EXPECT_EQ(d.m_fSheJiHouK, 1.375f) << target;
  }
}

// A plane search under anchor design whose plane is already safe enough
// designs nothing: its book gives the factor found as the factor after design,
// in black, and the item keeps it as both factors.
TEST(AnchorDesigner, PlaneSearchAlreadySafeWritesTheFactorFoundAfterDesign) {
  for (int target : {0, 1}) {
    SCOPED_TRACE(target);
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = target, d.m_fPoLieDianGao = 2;
    d.m_fYBuChang = 2.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
    d.m_fKo = 0.5f;
    CalcOutcome out;
    FILE* fp = std::tmpfile();
    ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << out.message;
    const std::string book = StreamText(fp);
    ASSERT_GT(out.kBefore, d.m_fKo);
    EXPECT_FLOAT_EQ(out.F, out.kBefore);
    EXPECT_FLOAT_EQ(d.m_fSheJiQianK, out.kBefore);
    EXPECT_FLOAT_EQ(d.m_fSheJiHouK, out.kBefore);
    char line[96];
    std::snprintf(line, sizeof line, "   设计后安全系数: %.3f\n", out.kBefore);
    EXPECT_NE(book.find(line), std::string::npos) << line << book;
    EXPECT_EQ(book.find("锚杆设计失败"), std::string::npos) << book;
    EXPECT_FALSE(out.anchorFailed);
  }
}

// The plane flows keep the factors before and after a design in the item,
// where its book and its next run read them while the design runs: a plane
// the search finds above the target is its own factor after design; a
// redesign gives the factor before it and its search again on the designed
// lengths the factor after, whether that reaches the target or the designer
// gave up on a plane of the search.
TEST(AnchorDesigner, PlaneFlowsKeepTheFactorsBeforeAndAfterDesignInTheItem) {
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0, bare.m_nHuaMian = 1;
  CXiaHuaLi_FuZa eb(&bare);
  // The search from 16 to 17 degrees in steps of 1 meets the plane at 16 alone.
  const float K16 = FactorOf(eb, PlaneOf(eb, 0, 16));
  auto item = [&](float target) {
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 1, d.m_fPoLieDianGao = 0;
    d.m_fJiaoMin = 16, d.m_fJiaoMax = 17, d.m_fJiaoBuChang = 1;
    d.m_fKo = target;
    d.m_fSheJiQianK = -1.0f;
    return d;
  };
  {
    CSlipcalData_FuZa d = item(K16 - 0.1f);
    CXiaHuaLi_FuZa e(&d);
    e.BeginAnchorDesign();
    float angle = 0;
    EXPECT_NEAR(e.SearchJiaoDu(0, &angle), K16, 1e-4f);
    EXPECT_NEAR(d.m_fSheJiQianK, K16, 1e-4f);
    EXPECT_NEAR(d.m_fSheJiHouK, K16, 1e-4f) << "a plane above the target needs no design";
  }
  const struct {
    const char* name;
    float target;
    int gaveUp;  // the designer gave up on a plane of the search
    int result;
  } rows[] = {
      {"the search on the designed lengths reaches the target", K16 - 0.2f, 0, 1},
      {"given up on, still short", K16 + 0.3f, 1, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_FuZa d = item(row.target);
    CXiaHuaLi_FuZa e(&d);
    e.BeginAnchorDesign();
    EXPECT_EQ(d.m_fSheJiHouK, 100000.0f);
    e.m_nSheJiShiBai = row.gaveUp;
    EXPECT_EQ(e.MaoGanSheJi(0.625f, 0, 16), row.result);
    EXPECT_EQ(d.m_fSheJiQianK, 0.625f);
    // Every anchor at its head: the search again finds the bare slope's plane.
    EXPECT_NEAR(d.m_fSheJiHouK, K16, 1e-4f);
    EXPECT_EQ(e.m_fSheJiJiaoDu, 16.0f);
  }
}

// A plane search under anchor design stands every plane after a design on the
// lengths designed so far: they are in the data and the engine's ends as soon
// as the plane is designed, and the next plane's factor holds them.
TEST(AnchorDesigner, PlaneSearchStandsEachPlaneOnTheLengthsDesignedBeforeIt) {
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0, bare.m_nHuaMian = 1;
  CXiaHuaLi_FuZa eb(&bare);
  const float K16 = FactorOf(eb, PlaneOf(eb, 0, 16)), K17 = FactorOf(eb, PlaneOf(eb, 0, 17));
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 1, d.m_fPoLieDianGao = 0;
  d.m_fJiaoMin = 16, d.m_fJiaoMax = 17, d.m_fJiaoBuChang = 1;  // the plane at 16 degrees alone
  d.m_fKo = std::max(K16, K17) + 0.3f;
  CXiaHuaLi_FuZa e(&d);
  e.BeginAnchorDesign();
  CMaoGanSheJi& sj = G_MaoGanSheJi;
  float angle = 0;
  EXPECT_NEAR(e.SearchJiaoDu(0, &angle), K16, 1e-4f);  // nothing designed before it
  EXPECT_EQ(angle, 16.0f);
  EXPECT_EQ(e.m_nSheJiShiBai, 0);
  EXPECT_NEAR(d.m_fSheJiQianK, K16, 1e-4f);  // the item's, which its book reads
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(d.m_JinDai[i].m_fZongChang, 0.0f) << i;
    EXPECT_EQ(d.m_JinDai[i].m_fZongChang, sj.m_Result[i].m_fZongChang) << i;
    EXPECT_EQ(d.m_JinDai[i].m_fMaoGuChang, sj.m_Result[i].m_fMaoGuChang) << i;
  }
  // The next plane meets the anchors designed for the first.
  const float held = FactorOf(e, PlaneOf(e, 0, 17));
  EXPECT_GT(held, K17 + 0.05f);
  CSlipcalData_FuZa check = d;
  check.m_bPrepared = 0;
  CXiaHuaLi_FuZa ec(&check);
  EXPECT_NEAR(FactorOf(ec, PlaneOf(ec, 0, 17)), held, 1e-4f);
}

// After the search with the designed anchors (a plain factor calculation, each
// anchor held to the tensile force designed for it) falls short, the plane it
// found is designed too, starting from the data's lengths, and searched again;
// a search that reaches the target at once designs nothing more. The factor
// after design, the plane the book names and the curve are those the item as
// saved has when it is calculated again for its factor: a fresh plain search
// on a copy of it, each anchor held to the tensile force the run wrote. The
// plane found before the design, and one whose anchors took more than their
// records allow, stand higher and would overstate the design.
TEST(AnchorDesigner, PlaneFoundShortAfterTheDesignIsDesignedAndSearchedAgain) {
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0, bare.m_nHuaMian = 1;
  CTiaoFenFa_FuZa eb(&bare);
  const float K0 = GivenPlaneK(*eb.m_pData, 0, 18);
  struct Case {
    const char* name;
    int target;
    float tensile, above;
    int redesigned;
  } cases[] = {
      {"AnglesReachTheTarget", 1, 300.0f, 0.1f, 0},
      {"HeightsFallShortAndAreDesignedAgain", 0, 20.0f, 1.0f, 1},
      // The last search of the design held the bars to 20 kN and found a plane
      // high up; the forces written for that plane leave a lower one lower.
      {"ForcesWrittenAfterTheLastSearch", 0, 20.0f, 0.05f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = c.tensile;
    d.m_fZiYouChaoChu = 0.0f;
    d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = c.target, d.m_fPoLieDianGao = 0, d.m_fYBuChang = 2.0f;
    d.m_fJiaoMin = 14, d.m_fJiaoMax = 26, d.m_fJiaoBuChang = 2;
    d.m_fKo = K0 + c.above;
    // The plane the designing search finds, before any design after it.
    float h0 = 0, a0 = 0;
    {
      CSlipcalData_FuZa twin = d;
      CXiaHuaLi_FuZa et(&twin);
      et.BeginAnchorDesign();
      if (c.target == 0) et.SearchGaoDu(&h0, &a0);
      else et.SearchJiaoDu(0, &a0);
    }
    // The process's one designer carries the plane's design, as a circle's.
    G_MaoGanSheJi.m_bStartFromData = 0;
    G_MaoGanSheJi.m_Result[0].m_fZongChang = -1.0f;  // an earlier design's
    CalcOutcome out;
    FILE* fp = std::tmpfile();
    ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << out.message;
    const std::string book = StreamText(fp);
    EXPECT_EQ(G_MaoGanSheJi.m_bStartFromData, c.redesigned);
    ASSERT_EQ(G_MaoGanSheJi.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(G_MaoGanSheJi.m_Result[i].m_fZongChang, d.m_JinDai[i].m_fZongChang) << i;
    EXPECT_EQ(d.m_nMuBiao, 2);
    EXPECT_FALSE(out.anchorFailed);
    EXPECT_GE(out.F, d.m_fKo);
    // The item as saved, calculated again for its factor by a fresh engine.
    CSlipcalData_FuZa plain = d;
    plain.m_bPrepared = 0;
    plain.m_nMuBiao = 0;
    CXiaHuaLi_FuZa ep(&plain);
    float h = 0, a = 0;
    std::vector<float> xs, ks;
    float K = 0;
    if (c.target == 0) {
      K = ep.SearchGaoDu(&h, &a);
      xs.assign(ep.m_fGaoDu, ep.m_fGaoDu + ep.m_nGaoDuNum + 1), ks.assign(ep.m_fGaoDuK, ep.m_fGaoDuK + ep.m_nGaoDuNum + 1);
    } else {
      K = ep.SearchJiaoDu(0, &a);
      xs.assign(ep.m_fJiaoDu, ep.m_fJiaoDu + ep.m_nJiaoDuNum), ks.assign(ep.m_fJiaoDuK, ep.m_fJiaoDuK + ep.m_nJiaoDuNum);
    }
    EXPECT_NEAR(out.F, K, 1e-5f);
    EXPECT_EQ(d.m_fSheJiHouK, out.F);
    EXPECT_EQ(out.planeHeight, h);
    EXPECT_EQ(out.planeAngle, a);
    EXPECT_NEAR(GivenPlaneK(plain, h, a), K, 1e-5f);
    // The curve under the drawing is that search's.
    ASSERT_GE(xs.size(), 2u);
    EXPECT_EQ(out.curveR, xs);
    ASSERT_EQ(out.curveK.size(), ks.size());
    for (size_t i = 0; i < ks.size(); ++i) EXPECT_NEAR(out.curveK[i], ks[i], 1e-5f) << i;
    EXPECT_EQ(*std::min_element(ks.begin(), ks.end()), K);
    // Every plane of the grid, one by one on the item as saved: none lower.
    float grid = kNoSliding;
    for (float gh : c.target == 0 ? xs : std::vector<float>{0.0f})
      for (float ga = d.m_fJiaoMin; ga <= d.m_fJiaoMax + 1e-3f; ga += d.m_fJiaoBuChang)
        grid = std::min(grid, GivenPlaneK(plain, gh, ga));
    EXPECT_NEAR(grid, K, 1e-5f);
    // In each case the design moved the plane: the one found before it stands
    // well higher on the saved item.
    EXPECT_TRUE(h0 != out.planeHeight || a0 != out.planeAngle) << h0 << " " << a0;
    EXPECT_GT(GivenPlaneK(plain, h0, a0), K + 0.1f);
    // The book names that plane and factor, and its strip table's sums make
    // the factor, each bar listed as the plain calculation holds it.
    char line[96];
    std::snprintf(line, sizeof line, "   定位高度: %.3f(m)\n   破裂面仰角: %.3f(度)\n", h, a);
    EXPECT_NE(book.find(line), std::string::npos) << line << book;
    std::snprintf(line, sizeof line, "   设计后安全系数: %.3f\n", K);
    EXPECT_NE(book.find(line), std::string::npos) << line << book;
    auto sum = [&](const char* label) {
      const size_t at = book.find(label);
      return at == std::string::npos ? -1.0 : std::atof(book.c_str() + book.find('=', at) + 1);
    };
    const double T = sum("总的下滑力"), R = sum("总的抗滑力");
    ASSERT_GT(T, 0.0) << book;
    EXPECT_NEAR(R / T, K, 2e-3 * K) << R << " / " << T;
    EXPECT_NE(book.find(" 筋带号    锚固抗拔"), std::string::npos) << book;
  }
}

// The item a plane's design leaves is saved, opened again and calculated for
// its factor: the plane and factor it finds are those the design's book and
// drawing gave, whether the design reached the target, left the plane it
// designed last behind, gave up at the longest anchors, or designed a given
// plane.
// A design's drawing marks where each anchor starts and which way it runs,
// whatever the plane's target: the lengths are the design's, read in its table.
TEST(AnchorDesigner, PlaneDesignDrawingMarksTheAnchorsForEveryTarget) {
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0, bare.m_nHuaMian = 1;
  CTiaoFenFa_FuZa eb(&bare);
  const float K0 = GivenPlaneK(*eb.m_pData, 0, 18);
  for (int target = 0; target <= 2; ++target) {
    SCOPED_TRACE(target);
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = 20.0f;
    d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = target, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18, d.m_fYBuChang = 2.0f;
    d.m_fJiaoMin = 14, d.m_fJiaoMax = 26, d.m_fJiaoBuChang = 2;
    d.m_fKo = K0 + 0.3f;
    CalcOutcome out;
    CBase_SGT drawn;
    ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &drawn), 1) << out.message;
    ASSERT_GT(d.m_JinDai[0].m_fZongChang, 0.0f);
    CBase_SGT marks;
    DrawAnchorMarks(d, &marks, 0, 0);
    ASSERT_EQ(marks.GetEntityCount(), 2);
    for (const DxfEntity* m = marks.m_pHead; m; m = m->m_pNext) {
      const auto* a = static_cast<const DxfLine*>(m);
      int found = 0;
      for (const DxfEntity* x = drawn.m_pHead; x; x = x->m_pNext) {
        if (x->m_nType != DXF_LINE) continue;
        const auto* b = static_cast<const DxfLine*>(x);
        found += b->m_fX1 == a->m_fX1 && b->m_fY1 == a->m_fY1 && b->m_fX2 == a->m_fX2 && b->m_fY2 == a->m_fY2;
      }
      EXPECT_EQ(found, 1) << a->m_fY1;
    }
  }
}

TEST(AnchorDesigner, PlaneDesignIsFoundAgainFromTheSavedItem) {
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0, bare.m_nHuaMian = 1;
  CTiaoFenFa_FuZa eb(&bare);
  const float K0 = GivenPlaneK(*eb.m_pData, 0, 18);
  const struct {
    const char* name;
    int target;
    float tensile, above, free;
    bool failed;
  } cases[] = {
      {"AnglesAtAGivenHeight", 1, 20.0f, 0.05f, 0.0f, false},
      {"HeightsLeavingTheLastDesignedPlane", 0, 20.0f, 0.05f, 0.0f, false},
      {"HeightsWithAFreeLength", 0, 20.0f, 0.3f, 1.0f, false},
      {"DesignGivenUp", 0, 20.0f, 50.0f, 0.0f, true},
      {"GivenPlane", 2, 20.0f, 0.3f, 0.0f, false},
  };
  suite_test::TempDir dir("slipcal_plane_design");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_JinDai[0].m_fKangLaLi = d.m_JinDai[1].m_fKangLaLi = c.tensile;
    d.m_fZiYouChaoChu = c.free;
    d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = c.target, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18, d.m_fYBuChang = 2.0f;
    d.m_fJiaoMin = 14, d.m_fJiaoMax = 26, d.m_fJiaoBuChang = 2;
    d.m_fKo = K0 + c.above;
    CalcOutcome designed, again;
    CSlipcalData_FuZa opened;
    ASSERT_NO_FATAL_FAILURE(DesignSaveAndReopen(d, dir.File(std::string(c.name) + ".wd3"), &designed, &opened, &again));
    EXPECT_EQ(designed.anchorFailed, c.failed);
    EXPECT_NEAR(again.F, designed.F, 1e-5f);
    EXPECT_EQ(again.planeHeight, designed.planeHeight);
    EXPECT_EQ(again.planeAngle, designed.planeAngle);
    EXPECT_NEAR(opened.m_fSheJiHouK, designed.F, 1e-5f);
    ASSERT_EQ(again.curveK.size(), designed.curveK.size());
    for (size_t i = 0; i < again.curveK.size(); ++i) EXPECT_NEAR(again.curveK[i], designed.curveK[i], 1e-4f) << i;
  }
}

namespace {
// The engine of a design on the two-anchor slope, its designer attached and
// every anchor at length 0; the circle target and the target factor given.
struct DesignOnEngine {
  CSlipcalData_FuZa d;
  CTiaoFenFa_FuZa e;
  CMaoGanSheJi& sj = G_MaoGanSheJi;
  DesignOnEngine(int circleTarget, float target, float maxLength) : d(TwoAnchors()), e(&d) {
    d.m_nYuanHuMuBiao = circleTarget, d.m_fKo = target, d.m_fMaoGanMaxChang = maxLength;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJingMin = 22, d.m_fBanJingMax = 28, d.m_fBanJingBuChang = 1.0f;
    e.BeginAnchorDesign();
  }
};
}  // namespace

// The design on a circle its search found short, with the searches again
// chosen: each search runs as a plain factor calculation with the display
// frozen and its details off; a circle found short again is designed and
// searched once more; a failure of the designer, during the search or on the
// circle found, ends the design as failed, the item keeping the lengths
// designed so far. The circle and factor kept are those of the search that
// settled it.
TEST(AnchorDesignFlows, DesignOnTheSearchResultSearchesAgainUntilSettled) {
  const float r = std::sqrt(650.0f);
  const float K0 = BareCircleK(5, 25, r), Ko = K0 + 0.3f;
  struct Case {
    const char* name;
    int failedInTheSearch;
    float maxLength;
    std::vector<float> found;  // the factors the searches again find, less the target
    int result;
    size_t kept;               // the search whose circle is kept
  } cases[] = {
      {"ReachesOnTheSearchAgain", 0, 30, {0.1f}, 1, 0},
      {"ShortAgainIsDesignedAndReaches", 0, 30, {-0.1f, 0.1f}, 1, 1},
      {"ShortAfterTheRedesign", 0, 30, {-0.1f, -0.05f}, 11, 1},
      {"RedesignFails", 0, 5, {-0.1f}, 0, 0},
      {"FailedInTheSearchStillShort", 2, 30, {-0.1f}, 0, 0},
      {"FailedInTheSearchReaches", 2, 30, {0.1f}, 1, 0},
  };
  for (const Case& c : cases) {
    DesignOnEngine t(3, Ko, c.maxLength);
    t.e.m_nMaoGanSheJiJieGuo = c.failedInTheSearch;
    t.e.m_bShuaXin = 1, t.e.m_bShowDetail = 1;
    size_t searched = 0;
    bool frozen = true;
    g_CircleTargetSearch = [&](CTiaoFenFaBase& e, const std::atomic<bool>*, const ProgressHook&) {
      frozen = frozen && e.m_bShuaXin == 0 && e.m_bShowDetail == 0 && e.m_pData->m_nMuBiao == 0;
      CircleSearchResult res;
      res.status = SearchStatus::Found;
      if (searched < c.found.size()) res.best = {5, 25, r + 0.5f * searched, Ko + c.found[searched]};
      ++searched;
      return res;
    };
    const int result = t.e.DealSearchResult(K0, 5, 25, r);
    g_CircleTargetSearch = nullptr;
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(searched, c.found.size()) << c.name;
    EXPECT_TRUE(frozen) << c.name;
    EXPECT_EQ(t.e.m_bShuaXin, 1) << c.name;
    EXPECT_EQ(t.e.m_bShowDetail, 1) << c.name;
    EXPECT_EQ(t.d.m_nMuBiao, 2) << c.name;
    EXPECT_FLOAT_EQ(t.e.m_fSheJiR, r + 0.5f * c.kept) << c.name;
    EXPECT_FLOAT_EQ(t.e.m_fSheJiK, Ko + c.found[c.kept]) << c.name;
    // A search again left short says by how much; otherwise the factor after
    // design is the least a design of the circle found ended with, or the
    // start's when no circle was designed.
    const bool toldShort = result == 11 || (result == 0 && c.failedInTheSearch);
    const bool redesigned = !c.failedInTheSearch && c.found.front() < 0;
    if (toldShort || !redesigned) {
      EXPECT_FLOAT_EQ(t.d.m_fSheJiHouK, toldShort ? t.e.m_fSheJiK : 100000.0f) << c.name;
    } else {
      EXPECT_LT(t.d.m_fSheJiHouK, 100000.0f) << c.name;
    }
    // The item holds the lengths designed so far, a failed redesign's included.
    float designed = 0.0f;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(t.d.m_JinDai[i].m_fZongChang, t.sj.m_Result[i].m_fZongChang) << c.name << " " << i;
      designed += t.d.m_JinDai[i].m_fZongChang;
    }
    EXPECT_EQ(designed > 0.0f, !c.failedInTheSearch && c.found.front() < 0) << c.name;  // a circle was designed
  }
}

// A design asked of the engine without a run's own stop and progress searches
// under the process's stop, as the engine's own searches do.
TEST(AnchorDesignFlows, DesignSearchesWithoutARunsStopHeedTheProcessStop) {
  const float r = std::sqrt(650.0f);
  DesignOnEngine t(1, 5.0f, 30);
  G_bStopSearch.store(true);
  t.e.DealSearchResult(BareCircleK(5, 25, r), 5, 25, r);
  G_bStopSearch.store(false);
  EXPECT_EQ(t.e.m_SearchResult.status, SearchStatus::Stopped);
  EXPECT_EQ(t.e.m_SearchResult.tried, 0);
  EXPECT_EQ(t.e.m_pStopSearch, &G_bStopSearch);
}

// The search again with the designed anchors: the data takes the designer's
// lengths, the target's own search runs as a plain factor calculation over a
// wiped drawing (its layers kept), and the design's target is back after it.
// A given circle has no search: its radius comes back as it went in.
TEST(AnchorDesignFlows, SearchWithoutTheDesignerRunsTheTargetsSearchOnTheDesignedAnchors) {
  const float r = std::sqrt(650.0f);
  DesignOnEngine t(3, 5.0f, 30);
  t.sj.m_Result[0].m_fZongChang = 14, t.sj.m_Result[0].m_fMaoGuChang = 6;
  t.sj.m_Result[1].m_fZongChang = 12, t.sj.m_Result[1].m_fMaoGuChang = 5;
  CBase_SGT canvas;
  canvas.Add_Layer("XS", 7, "CONTINUOUS");
  canvas.Draw_Line(0, 0, 1000, 1000);
  t.e.m_pSGT = &canvas;
  float x = 0, y = 0, rr = 0;
  const float K = t.e.SearchWithoutMaoGan(&x, &y, &rr);
  t.e.m_pSGT = nullptr;
  EXPECT_EQ(t.d.m_nMuBiao, 2);
  EXPECT_EQ(t.d.m_JinDai[0].m_fZongChang, 14.0f);
  EXPECT_EQ(t.d.m_JinDai[1].m_fMaoGuChang, 5.0f);
  EXPECT_EQ(canvas.m_pHead, nullptr);
  EXPECT_NE(canvas.FindLayer("XS"), nullptr);
  CSlipcalData_FuZa plain = t.d;
  plain.m_nMuBiao = 0, plain.m_bPrepared = 0;
  CTiaoFenFa_FuZa ep(&plain);
  const CircleSearchResult expected = GivenCentreSearch(ep, 5, 25, 22, 28, 1.0f, nullptr);
  ASSERT_EQ(expected.status, SearchStatus::Found);
  EXPECT_FLOAT_EQ(K, expected.best.k);
  EXPECT_FLOAT_EQ(rr, expected.best.r);
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 25.0f);

  for (int given : {2, 5}) {
    DesignOnEngine g(given, 5.0f, 30);
    size_t searched = 0;
    g_CircleTargetSearch = [&](CTiaoFenFaBase&, const std::atomic<bool>*, const ProgressHook&) {
      ++searched;
      return CircleSearchResult{};
    };
    float gx = 5, gy = 25, gr = r;
    EXPECT_FLOAT_EQ(g.e.SearchWithoutMaoGan(&gx, &gy, &gr), r) << given;
    g_CircleTargetSearch = nullptr;
    EXPECT_EQ(searched, 0u) << given;
    EXPECT_FLOAT_EQ(gr, r) << given;
  }
}

// Unasked, the smaller-step question of a design is answered no: nothing is
// searched and the design stands on its first search.
TEST(AnchorDesignFlows, RefinementUnaskedLeavesTheDesignAsItStands) {
  const float r = std::sqrt(650.0f);
  DesignOnEngine t(1, 5.0f, 30);
  t.d.m_fSheJiQianK = 7.0f;
  size_t searched = 0;
  g_CircleTargetSearch = [&](CTiaoFenFaBase&, const std::atomic<bool>*, const ProgressHook&) {
    ++searched;
    return CircleSearchResult{};
  };
  g_AskReduceStep = nullptr;
  EXPECT_EQ(t.e.MaoGanSheJiRefine(1.2f, 5, 25, r), 1);
  g_CircleTargetSearch = nullptr;
  EXPECT_EQ(searched, 0u);
  EXPECT_EQ(t.d.m_fSheJiQianK, 7.0f);
}

// The design report: the factors before and after the design against the
// target, a failed design's line in a highlighted block, the failed circles
// of a search, the slice rows and sums of the circle and the anchor table.
// A given circle that reached the target was not designed: its factor after
// design is the one before. A searched design reports the circle it kept.
// Going back from the slice query leaves the report without its anchor table.
TEST(AnchorDesignFlows, DesignReportTellsTheFactorsAndTheCircleItKept) {
  const float r = std::sqrt(650.0f);
  const float K0 = BareCircleK(5, 25, r);
  struct Case {
    const char* name;
    int circleTarget;
    float before, after;  // less the target
    int failed;
    bool goesBack;
    int code;
  } cases[] = {
      {"GivenReachingUndesigned", 2, 0.2f, -0.4f, 0, false, 1},
      {"GivenDesignedShort", 2, -0.3f, -0.1f, 0, false, 1},
      {"SearchedDesigned", 3, -0.3f, 0.1f, 0, false, 1},
      {"SearchedFailed", 3, -0.3f, -0.1f, 1, false, 1},
      {"BackFromTheSliceQuery", 3, -0.3f, 0.1f, 0, true, 101},
  };
  for (const Case& c : cases) {
    const float Ko = K0 + 0.2f;
    DesignOnEngine t(c.circleTarget, Ko, 30);
    t.d.m_fSheJiHouK = Ko + c.after;
    // A search kept a circle other than the one passed in.
    t.e.KeepSheJi(5, 25, r + 0.5f, Ko + c.after);
    t.sj.SetCircle(4, 24, 21);
    t.sj.m_FailedCircles.push_back({2, 4, 24, 21, 0.9f});
    int asked = 0;
    g_SliceQueryWindow = [&](CSlipcalData&, float, const YuanHuJiLu&, const CHuaMian_ZheXian&, CTiaoFenFaBase*) {
      ++asked;
      return c.goesBack ? 0 : 1;
    };
    FILE* fp = std::tmpfile();
    const int code = t.e.Out_MaoGanSheJi(fp, Ko + c.before, 5, 25, r, c.failed);
    g_SliceQueryWindow = nullptr;
    const std::string book = StreamText(fp);
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_EQ(asked, 1) << c.name;
    const bool given = c.circleTarget == 2;
    EXPECT_EQ(book.find("   最不利滑动面:\n") != std::string::npos, !given) << c.name;
    char line[200];
    std::snprintf(line, sizeof line, "      滑动圆心        = (%.3f,%.3f)(m)\n      滑动半径        = %.3f(m)\n", 5.0f,
                  25.0f, given ? r : r + 0.5f);
    EXPECT_NE(book.find(line), std::string::npos) << c.name << "\n" << book;
    const float after = given && c.before >= 0 ? Ko + c.before : Ko + c.after;
    std::snprintf(line, sizeof line, "      设计前安全系数  = %.3f\n      交 互 安全系数  = %.3f\n", Ko + c.before, Ko);
    EXPECT_NE(book.find(line), std::string::npos) << c.name;
    std::snprintf(line, sizeof line, "      设计后安全系数  = %.3f, 锚杆设计失败!\n", after);
    FILE* mark = std::tmpfile();
    VarnothScript_Text(mark, line, 255, 1.0f);
    const std::string highlighted = StreamText(mark);
    std::snprintf(line, sizeof line, "      设计后安全系数  = %.3f\n", after);
    if (after >= Ko) {
      EXPECT_NE(book.find(line), std::string::npos) << c.name << "\n" << book;
      EXPECT_EQ(book.find("锚杆设计失败!"), std::string::npos) << c.name;
    } else {
      EXPECT_NE(book.find(highlighted), std::string::npos) << c.name << "\n" << book;
    }
    EXPECT_EQ(book.find("锚杆设计失败的滑面:") != std::string::npos, c.failed != 0) << c.name;
    EXPECT_EQ(book.find("      总的下滑力      = ") != std::string::npos, !c.goesBack) << c.name;
    EXPECT_EQ(book.find("锚杆设计结果:") != std::string::npos, !c.goesBack) << c.name;
  }
}

// The slice query of a circle's book is the engine that wrote the rows, its
// slices' forces put on at the factor the book states, and the sums under it
// are that engine's. A design states the factor it reached, which need not be
// the circle's own on the designed item: the forces are those at the design's
// factor, not at the one the circle gives when weighed again.
TEST(AnchorDesignFlows, TheSliceQueryIsTheBooksEngineWithItsForcesAtTheBooksFactor) {
  const float r = std::sqrt(650.0f);
  const float K0 = BareCircleK(5, 25, r), Ko = K0 + 0.2f;
  struct Row {
    const char* name;
    CSlipcalData* d;
    float designedK;  // 0: the item is calculated; else a design's report states this factor
  };
  CSlipcalData_DengHou uniform = Anchored(300.0f);
  CSlipcalData_FuZa complex = TwoAnchors(), janbu = TwoAnchors();
  complex.m_nMuBiao = 0, janbu.m_nMuBiao = 0, janbu.m_nYuanHuFangFa = 2;
  DesignOnEngine design(2, Ko, 30);
  const Row rows[] = {
      {"uniform given circle", &uniform, 0},
      {"complex given circle", &complex, 0},
      {"complex given circle by Janbu", &janbu, 0},
      {"design short of its target", &design.d, Ko - 0.1f},
      {"design past its target", &design.d, Ko + 0.3f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData& d = *row.d;
    d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = r;
    CTiaoFenFaBase* handed = nullptr;
    float handedF = 0, handedSlide = 0;
    std::vector<CHuaMianDuan> shown;
    g_SliceQueryWindow = [&](CSlipcalData&, float F, const YuanHuJiLu&, const CHuaMian_ZheXian&, CTiaoFenFaBase* e) {
      handed = e, handedF = F;
      if (e) shown = e->m_vecTuTiao, handedSlide = e->m_fZongXiaHuaLi;
      return 1;
    };
    FILE* fp = std::tmpfile();
    if (row.designedK > 0) {
      d.m_fSheJiHouK = row.designedK;
      EXPECT_EQ(design.e.Out_MaoGanSheJi(fp, Ko - 0.3f, 5, 25, r, 0), 1);
    } else {
      CalcOutcome out;
      EXPECT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << out.message;
    }
    g_SliceQueryWindow = nullptr;
    const std::string book = StreamText(fp);
    ASSERT_NE(handed, nullptr) << "a circle's query comes with its book's engine";
    // The same circle weighed again on an engine of its own, its forces put on at the handed factor.
    EnginePtr again = MakeEngine(&d);
    FILE* rowsAgain = std::tmpfile();
    again->m_fpOut = rowsAgain;
    const float K = again->Get_K(5, 25, r);
    again->m_fpOut = nullptr;
    std::fclose(rowsAgain);
    if (row.designedK > 0) {
      EXPECT_FLOAT_EQ(handedF, row.designedK);
      EXPECT_GT(std::fabs(handedF - K), 0.05f) << "the design's factor is not the circle's own";
    } else {
      EXPECT_NEAR(handedF, K, 0.0005f);
    }
    again->Cal_TiaoJianLi(handedF);
    ASSERT_EQ(shown.size(), again->m_vecTuTiao.size());
    ASSERT_FALSE(shown.empty());
    for (size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(shown[i].m_fN, again->m_vecTuTiao[i].m_fN);
      EXPECT_FLOAT_EQ(shown[i].m_fT, again->m_vecTuTiao[i].m_fT);
      EXPECT_FLOAT_EQ(shown[i].m_fE2, again->m_vecTuTiao[i].m_fE2);
      EXPECT_FLOAT_EQ(shown[i].m_fJ, again->m_vecTuTiao[i].m_fJ);
    }
    if (row.designedK > 0) {
      // At the circle's own factor the middle slice would show another shear.
      again->Cal_TiaoJianLi(K);
      const size_t mid = shown.size() / 2;
      EXPECT_GT(std::fabs(shown[mid].m_fT - again->m_vecTuTiao[mid].m_fT), 0.01f);
    }
    char sums[96];
    std::snprintf(sums, sizeof sums, "      总的下滑力      = %.3f(kN)\n", handedSlide);
    EXPECT_NE(book.find(sums), std::string::npos) << book;
  }
}

// Anchor design on a straight-line target the program does not know (only a
// stored file holds one) designs, writes and draws nothing, as the factor of
// such a target calculates nothing; the anchors and factors stay as stored.
TEST(AnchorDesigner, UnknownPlaneTargetUnderDesignDesignsNothingAndKeepsTheAnchors) {
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 3;
  d.m_fSheJiQianK = 1.125f, d.m_fSheJiHouK = 1.375f;
  const CSlipcalData_FuZa before = d;
  CBase_SGT canvas;
  FILE* fp = std::tmpfile();
  CalcOutcome out;
  ClearMessageLog();
  EXPECT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out, 0, &canvas), 1);
  const std::string book = StreamText(fp);
  int failed = 0, done = 0;
  for (const JsMessage& m : MessageLog())
    failed += m.text == CString("计算失败 !"), done += m.text == CString("计算成功 !");
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(book.find("定位高度"), std::string::npos) << book;
  EXPECT_EQ(book.find("计算失败"), std::string::npos) << book;
  EXPECT_EQ(canvas.GetEntityCount(), 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(d.m_JinDai[i].m_fZongChang, before.m_JinDai[i].m_fZongChang) << i;
    EXPECT_EQ(d.m_JinDai[i].m_fMaoGuChang, before.m_JinDai[i].m_fMaoGuChang) << i;
  }
  EXPECT_EQ(d.m_fSheJiHouK, 1.375f);
}

namespace {
// The two anchors' slope as a dam's under a drawdown: the level now 1 m under
// the toe, 2 m under the crest before it fell; total stresses with the pore
// pressure taken approximately, a radius search about (5, 25).
CSlipcalData_FuZa DrawnDownDam(int code, int target) {
  CSlipcalData_FuZa d = TwoAnchors();
  d.m_nMuBiao = target;
  d.m_nYuanHuMuBiao = 3, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJingMin = 12, d.m_fBanJingMax = 35;
  d.m_fBanJingBuChang = 1.0f;
  d.m_TuCeng[0].m_fBaoHeZhongDu = 22;
  d.m_bKaoLvShui = 1, d.m_nShuiXianShu = 1;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = -1;
  d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
  d.m_nShuiXianQianShu = 3;
  d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = 0;
  const float before[3][2] = {{100, 0}, {20, 8}, {300, 0}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXianQian[i].m_fDx = before[i][0], d.m_ShuiXianQian[i].m_fDy = before[i][1];
  d.m_fPoWaiShuiWei = -1.0f;
  d.m_bWaiCeJingShuiYa = 1, d.m_bBuKaoLvShenTouLi = 1, d.m_bZongYingLi = 1, d.m_bShenTouKongXiShuiYa = 0;
  d.m_nGuiFan = code, d.m_nGongQi = 2;
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}

// The same item where the level never fell: its line before is the one now.
CSlipcalData_FuZa LevelKept(CSlipcalData_FuZa d) {
  d.m_nShuiXianQianShu = d.m_nShuiXianShu;
  d.m_fShuiXianQianX0 = d.m_fShuiXianX0, d.m_fShuiXianQianY0 = d.m_fShuiXianY0;
  for (int i = 0; i < d.m_nShuiXianShu; ++i) d.m_ShuiXianQian[i] = d.m_ShuiXian[i];
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}

CalcOutcome RunWithBook(CSlipcalData_FuZa& d, std::string* book) {
  CalcOutcome out;
  FILE* fp = std::tmpfile();
  EXPECT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << out.message;
  *book = StreamText(fp);
  return out;
}
}  // namespace

// An anchor design weighs no drawdown, and its factor after design, a plain
// search of the designed item, weighs the same water as its factor before:
// each is the one the item gives where the level never fell, and the book has
// no table after the drawdown. A factor calculation of the same item still
// weighs the drawdown.
TEST(AnchorDesigner, SearchedDesignUnderADrawdownComparesItsFactorsOnOneWater) {
  MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return int(IDYES); });
  for (const int code : {3, 6, 7}) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    CSlipcalData_FuZa bare = LevelKept(DrawnDownDam(code, 0));
    bare.m_nJinDaiShu = 0;
    std::string book;
    const CalcOutcome plainBare = RunWithBook(bare, &book);
    CSlipcalData_FuZa d = DrawnDownDam(code, 2);
    ASSERT_TRUE(d.m_nMuBiao == 2 && !d.NeedDrawdownWaterLine());
    d.m_fKo = plainBare.F + 0.3f;
    const CalcOutcome designed = RunWithBook(d, &book);
    EXPECT_EQ(book.find("降落后"), std::string::npos) << book;
    EXPECT_EQ(d.m_nMuBiao, 2);
    // Before design the anchors hold nothing yet: the bare slope where the
    // level never fell.
    EXPECT_NEAR(designed.kBefore, plainBare.F, 1e-5f);
    // After design: the designed item searched again on that water.
    CSlipcalData_FuZa after = LevelKept(d);
    after.m_nMuBiao = 0;
    std::string afterBook;
    const CalcOutcome plainAfter = RunWithBook(after, &afterBook);
    EXPECT_NEAR(designed.F, plainAfter.F, 1e-5f);
    EXPECT_NEAR(designed.circle.r, plainAfter.circle.r, 1e-5f);
    EXPECT_NEAR(d.m_fSheJiHouK, plainAfter.F, 1e-5f);
    char line[96];
    std::snprintf(line, sizeof line, "      设计后安全系数  = %.3f", plainAfter.F);
    EXPECT_NE(book.find(line), std::string::npos) << line << book;
    std::snprintf(line, sizeof line, "      设计前安全系数  = %.3f\n", plainBare.F);
    EXPECT_NE(book.find(line), std::string::npos) << line << book;
    // The drawdown weighs otherwise: the designed item as a factor calculation.
    CSlipcalData_FuZa factor = d;
    factor.m_nMuBiao = 0;
    ASSERT_TRUE(factor.NeedDrawdownWaterLine());
    std::string factorBook;
    const CalcOutcome drawnDown = RunWithBook(factor, &factorBook);
    EXPECT_NE(factorBook.find("降落后"), std::string::npos) << factorBook;
    EXPECT_GT(std::fabs(drawnDown.F - plainAfter.F), 0.01f) << drawnDown.F;
  }
  SetMessageBoxHandler(old);
}

// A design whose greatest length is no number, infinite as a data file may
// hold it (a number past a float's range reads so) or not a number as a
// caller may leave it, or a number beyond what the anchor grid takes, is
// refused before anything is calculated, in the anchor grid's words, whatever
// the surface: its book, drawing and designed anchors stay as the last design
// left them. A length that is no number is never reached and a huge one only
// after millions of passes: a run that took it would not end, so each run
// here has a minute.
TEST(AnchorDesigner, AGreatestLengthNoAnchorHasIsRefusedBeforeTheRun) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    // Set after the file is read; 0 keeps the infinite length the file holds.
    float length;
    int shape, target, kind;
    const char* refusal;
  } cases[] = {
      {"GivenCircleInfinite", 0, 0, 2, 1, "“锚杆最大长度(m)”的值 inf 超出允许范围 0.01 ~ 100，不能计算 !"},
      {"SearchedCircleNotANumber", kNaN, 0, 3, 1, "“锚杆最大长度(m)”的值 nan 超出允许范围 0.01 ~ 100，不能计算 !"},
      {"CablesInfinite", 0, 0, 3, 2, "“锚索最大长度(m)”的值 inf 超出允许范围 0.01 ~ 100，不能计算 !"},
      {"GivenPlaneNotANumber", kNaN, 1, 2, 1, "“锚杆最大长度(m)”的值 nan 超出允许范围 0.01 ~ 100，不能计算 !"},
      {"SearchedPlaneInfinite", 0, 1, 0, 1, "“锚杆最大长度(m)”的值 inf 超出允许范围 0.01 ~ 100，不能计算 !"},
      // A length a float holds but no anchor has: the searched plane's design
      // would lengthen through it half a metre a pass, millions of passes a plane.
      {"SearchedPlaneHuge", 1e6f, 1, 0, 1, "“锚杆最大长度(m)”的值 1000000.000 超出允许范围 0.01 ~ 100，不能计算 !"},
      {"GivenCircleAboveTheGrids", 150.0f, 0, 2, 1, "“锚杆最大长度(m)”的值 150.000 超出允许范围 0.01 ~ 100，不能计算 !"},
  };
  suite_test::TempDir dir("slipcal_no_number_length");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_FuZa d = TwoAnchors();
    d.m_nJinDaiLeiXing = c.kind, d.m_nHuaMian = c.shape;
    d.m_nYuanHuMuBiao = c.target, d.m_nZhiXianMuBiao = c.target;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 26, d.m_fBanJingMin = 12, d.m_fBanJingMax = 35;
    d.m_fBanJingBuChang = 1.0f;
    d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18;
    d.m_fMaoGanMaxChang = 29.125f;
    // A target the anchors reach only lengthened past their start.
    CSlipcalData_FuZa bare = d;
    bare.m_nMuBiao = 0, bare.m_nJinDaiShu = 0;
    CalcOutcome plain;
    ASSERT_EQ(RunObserved(&bare, nullptr, nullptr, nullptr, &plain), 1) << plain.message;
    d.m_fKo = plain.F + 0.3f;
    // The last good design, its book on disk.
    const std::string bookPath = dir.File(std::string(c.name) + ".RTF");
    FILE* fp = std::fopen(bookPath.c_str(), "w");
    ASSERT_TRUE(fp);
    CalcOutcome good;
    ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &good), 1) << good.message;
    std::fclose(fp);
    const std::string book = suite_test::ReadFile(bookPath);
    ASSERT_FALSE(book.empty());
    // The designed item saved, its greatest length then written past a float's range.
    std::string path = dir.File(std::string(c.name) + ".wd3");
    ASSERT_EQ(d.SaveData(path.data()), 1);
    std::string file = suite_test::ReadFile(path);
    const size_t at = file.find(",29.125000,");
    ASSERT_NE(at, std::string::npos);
    file.replace(at + 1, 9, "1e39");
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(out);
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
    CSlipcalData_FuZa opened;
    ASSERT_EQ(opened.LoadData(path.data()), 1);
    ASSERT_TRUE(std::isinf(opened.m_fMaoGanMaxChang));
    if (c.length != 0 || std::isnan(c.length)) opened.m_fMaoGanMaxChang = c.length;
    // A target no length reaches: only the greatest length would end the design.
    opened.m_fKo = 50.0f;
    opened.m_fSheJiQianK = d.m_fSheJiQianK, opened.m_fSheJiHouK = d.m_fSheJiHouK;
    const CSlipcalData_FuZa kept = opened;
    // The run again, its book open to take whatever it writes.
    fp = std::fopen(bookPath.c_str(), "a");
    ASSERT_TRUE(fp);
    CBase_SGT canvas;
    CalcOutcome refused;
    ClearMessageLog();
    std::atomic<bool> ended{false};
    std::thread watch([&] {
      for (int i = 0; i < 600 && !ended; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (ended) return;
      std::fprintf(stderr, "%s: the run did not end within a minute\n", c.name);
      std::_Exit(1);
    });
    const int code = RunObserved(&opened, fp, nullptr, nullptr, &refused, 0, &canvas);
    ended = true;
    watch.join();
    std::fclose(fp);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(refused.message, c.refusal);
    bool told = false;
    for (const JsMessage& m : MessageLog()) told |= m.text == CString(c.refusal);
    EXPECT_TRUE(told);
    EXPECT_TRUE(suite_test::ReadFile(bookPath) == book);
    EXPECT_EQ(canvas.GetEntityCount(), 0);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(opened.m_JinDai[i].m_fZongChang, kept.m_JinDai[i].m_fZongChang) << i;
      EXPECT_EQ(opened.m_JinDai[i].m_fMaoGuChang, kept.m_JinDai[i].m_fMaoGuChang) << i;
      EXPECT_EQ(opened.m_JinDai[i].m_fKangLaLi, kept.m_JinDai[i].m_fKangLaLi) << i;
    }
    EXPECT_EQ(opened.m_fSheJiQianK, kept.m_fSheJiQianK);
    EXPECT_EQ(opened.m_fSheJiHouK, kept.m_fSheJiHouK);
  }
}

// A slope drowned under still water is designed as its buoyant twin is: the
// same slope at the soil's buoyant unit weight with no water. The water over
// the ground makes only its buoyancy, so the factors before and after design,
// the anchors' lengths and the circle kept are the twin's at 16 m as at 40 m
// over the crest, for a given circle and a radius search, under the general
// rules and the dike and dam codes alike.
TEST(AnchorDesigner, DrownedSlopeIsDesignedAsItsBuoyantTwinAtEveryDepth) {
  struct End {
    float before, after, length[2], anchorage[2], r;
  };
  auto design = [](int code, int target, float level, bool twin, float ko) {
    CSlipcalData_FuZa d = TwoAnchors();
    if (twin) d.m_TuCeng[0].m_fZhongDu = d.m_TuCeng[0].m_fBaoHeZhongDu = 10.0f;
    d.m_nGuiFan = code, d.m_nGongQi = 0, d.m_bZongYingLi = 0;
    d.m_nYuanHuMuBiao = target, d.m_fKo = ko;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
    d.m_fBanJingMin = 22, d.m_fBanJingMax = 30, d.m_fBanJingBuChang = 0.5f;
    // The dike and dam codes always reckon with water: the twin's lies far below.
    if (!twin || (code != 0 && code != 5 && code != 8)) {
      d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bBuKaoLvShenTouLi = 1;
      slipcal_calc_test::StillWaterAt(d, twin ? -100.0f : level);
    }
    d.UpdateOptionFlags();
    d.CheckOptions();
    d.m_bPrepared = 0;
    d.Prepare();
    MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return int(IDYES); });
    CalcOutcome out;
    const int rc = RunObserved(&d, nullptr, nullptr, nullptr, &out);
    SetMessageBoxHandler(old);
    EXPECT_EQ(rc, 1) << out.message;
    return End{d.m_fSheJiQianK, d.m_fSheJiHouK, {d.m_JinDai[0].m_fZongChang, d.m_JinDai[1].m_fZongChang},
               {d.m_JinDai[0].m_fMaoGuChang, d.m_JinDai[1].m_fMaoGuChang}, out.circle.r};
  };
  CSlipcalData_FuZa bare = TwoAnchors();
  bare.m_nJinDaiShu = 0;
  bare.m_TuCeng[0].m_fZhongDu = bare.m_TuCeng[0].m_fBaoHeZhongDu = 10.0f;
  bare.m_bPrepared = 0;
  bare.Prepare();
  CTiaoFenFa_FuZa eb(&bare);
  // Short of the target on the drowned slope, so that every case designs.
  const float ko = eb.Cal_AQXS(5, 25, std::sqrt(650.0f)) + 0.3f;
  for (int code : {0, 2, 3})
    for (int target : {2, 3}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " circle target " << target);
      const End twin = design(code, target, 0, true, ko);
      ASSERT_LT(twin.before, ko);
      ASSERT_GE(twin.after, ko);
      for (float level : {16.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << "still water at " << level);
        const End e = design(code, target, level, false, ko);
        EXPECT_NEAR(e.before, twin.before, 1e-3f * twin.before);
        EXPECT_NEAR(e.after, twin.after, 1e-3f * twin.after);
        EXPECT_NEAR(e.r, twin.r, 0.001f);
        for (int i = 0; i < 2; ++i) {
          EXPECT_NEAR(e.length[i], twin.length[i], 0.001f) << i;
          EXPECT_NEAR(e.anchorage[i], twin.anchorage[i], 0.001f) << i;
        }
      }
    }
}
