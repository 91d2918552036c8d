// The locking collar's sheet: section A-A, the plans through collar and
// lining, for rectangular and round holes, with and without a lining.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_skhb.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

constexpr float kPi = 3.1415927f;

struct Collar {
  std::unique_ptr<CCapdesignData> model = std::make_unique<CCapdesignData>();
  CZM_SGT_SKHB k;
  Collar(int shape, int lining) {
    k.m_pData = model.get();
    model->m_SuoKouHuBi.m_nXingZhuang = shape;
    model->m_SuoKouHuBi.m_nHuBi = lining;
  }
};

std::vector<std::string> Texts(CPenSGT& pen) {
  std::vector<std::string> v;
  for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t)) v.push_back(t->m_strText.GetString());
  return v;
}

double PolyLength(const DxfPolyline& pl) {
  double s = 0;
  for (size_t i = 1; i < pl.m_aVertex.size(); ++i)
    s += std::hypot(pl.m_aVertex[i].x - pl.m_aVertex[i - 1].x, pl.m_aVertex[i].y - pl.m_aVertex[i - 1].y);
  return s;
}

// Straight bars of the given length, vertical or horizontal.
int Bars(const CPenSGT& pen, double length, bool vertical) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    const DxfPolyline& p = *static_cast<const DxfPolyline*>(e);
    if (p.m_aVertex.size() != 2 || std::fabs(PolyLength(p) - length) > 0.5) continue;
    const bool v = std::fabs(p.m_aVertex[0].x - p.m_aVertex[1].x) < 0.01;
    n += v == vertical;
  }
  return n;
}

TEST(SgtCollarSheet, ViewsInOrderBorderAndModelGrades) {
  suite_test::TempDir dir("sgt_collar_sheet");
  for (int shape : {1, 0})
    for (int lining : {1, 0}) {
      Collar c(shape, lining);
      c.model->m_SuoKouHuBi.m_PeiJin1.m_nZhuJinDj = 3;
      c.model->m_SuoKouHuBi.m_PeiJin2.m_nZhuJinDj = 2;
      CPenSGT pen;
      pen.SetCurBiLi(100);
      ASSERT_EQ(c.k.Draw_SKHB(&pen, 0, 0), 1) << shape << lining;
      // The section's scale stays in force over the sheet and after it, with
      // the one environment the section saved; restoring it gives 1:100 back.
      EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 25);
      EXPECT_EQ(pen.Pop_ENV(), 1);
      EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 100);
      EXPECT_EQ(pen.Pop_ENV(), 0);
      EXPECT_EQ(c.k.m_nJiBie_SK, 3);
      std::vector<std::string> titles;
      for (const std::string& t : Texts(pen))
        if (t == " A-A B-B截面" || t == "I-I截面" || t == "II-II截面" || t == "钢筋图" || t == "锁口及护壁工程数量表")
          titles.push_back(t);
      std::vector<std::string> expected{" A-A B-B截面", "I-I截面"};
      if (lining) expected.push_back("II-II截面");
      expected.insert(expected.end(), {"钢筋图", "锁口及护壁工程数量表"});
      EXPECT_EQ(titles, expected) << shape << lining;
      // Collar bars of HRB400, lining bars of HRB335, as the model designed them.
      EXPECT_NE(pen.FindText("N4%%13210@250"), nullptr) << shape << lining;
      EXPECT_NE(pen.FindText("HRB400"), nullptr);
      EXPECT_EQ(pen.FindText("N8%%13110@250") != nullptr, lining == 1) << shape;
      EXPECT_EQ(pen.FindText("II") != nullptr, lining == 1) << shape;
      // The A2 border frames everything at the section's scale, 1:25.
      const CFRect r = pen.GetFRect();
      EXPECT_NEAR(r.Width(), 594 * 25, 1) << shape << lining;
      EXPECT_NEAR(r.Height(), 420 * 25, 1) << shape << lining;
      const std::string path = dir.File("sheet" + std::to_string(shape) + std::to_string(lining) + ".dxf");
      ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
      const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
      if (!audit.skipped) {
        EXPECT_TRUE(audit.Clean()) << audit.output;
      }
    }
  // Bars that cannot be distributed draw no sheet.
  Collar z(1, 1);
  z.k.m_fJJ_N45 = 0;
  CPenSGT pen;
  EXPECT_EQ(z.k.Draw_SKHB(&pen, 0, 0), 0);
  EXPECT_EQ(pen.GetEntityCount(), 0);
}

TEST(SgtCollarSection, BarsOfTheCutAndTheFarWalls) {
  // Rectangular 1500 wide, collar 2000 deep with a 400 flange, walls 350, cover 50.
  Collar r(1, 0);
  ASSERT_EQ(r.k.Cal_GangJin(), 1);
  CPenSGT rect;
  rect.SetCurBiLi(100);
  ASSERT_EQ(r.k.Draw_AA(&rect, 0, 0), 1);
  EXPECT_FLOAT_EQ(rect.GetCurBiLi(), 25);
  EXPECT_EQ(rect.Pop_ENV(), 1);
  EXPECT_FLOAT_EQ(rect.GetCurBiLi(), 100);
  EXPECT_EQ(rect.Pop_ENV(), 0);
  // Vertical bars over 2000 + 400 − 100 + 40: both cut walls' two faces and the
  // far wall's five (250 from either end, 250 apart).
  EXPECT_EQ(Bars(rect, 2340, true), 4 + 5);
  // Hoops along the far wall every 300 over 1950 of the collar: seven.
  EXPECT_EQ(Bars(rect, 1500 + 700 - 100 + 40, false), 7);
  for (const char* absent : {"护壁", "II", "N7%%13014@300"}) EXPECT_EQ(rect.FindText(absent), nullptr) << absent;
  EXPECT_NE(rect.FindText("锁口"), nullptr);
  // A hole narrower than two spacings keeps only the far wall's two end bars.
  r.model->m_SuoKouHuBi.m_fL = 0.3f;
  ASSERT_EQ(r.k.Cal_GangJin(), 1);
  EXPECT_EQ(r.k.m_nNum_SKShu_L, -2);
  CPenSGT narrow;
  r.k.Draw_AA(&narrow, 0, 0);
  EXPECT_EQ(Bars(narrow, 2340, true), 4 + 2);

  // Round, 2000 across: the far wall's bars lie on its middle circle (1175)
  // every 250; only those whose projection falls inside the hole are seen.
  Collar o(0, 1);
  ASSERT_EQ(o.k.Cal_GangJin(), 1);
  CPenSGT round;
  o.k.Draw_AA_Yuan(&round, 0, 0);
  int inside = 0;
  const float A = 250.0f / 1175;
  for (float t = 0; t < kPi; t += A) inside += std::fabs(1175 * std::cos(t)) < 1000;
  EXPECT_EQ(inside, 10);
  EXPECT_EQ(Bars(round, 2340, true), 4 + inside);
  EXPECT_NE(round.FindText("护壁"), nullptr);
  EXPECT_NE(round.FindText("II"), nullptr);

  // Collar bars twice as far apart as the lining's: the lining hoops' ticks
  // still fall inside the hole (1100 .. 3100 of the section).
  Collar w(0, 1);
  w.k.m_fJJ_N45 = 500;
  ASSERT_EQ(w.k.Cal_GangJin(), 1);
  CPenSGT wide;
  wide.SetCurBiLi(25);
  w.k.Draw_AA_Yuan(&wide, 0, 0);
  const double tick = 2 * std::sqrt(2.0) * 25;
  int ticks = 0;
  for (DxfEntity* e = wide.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const DxfLine& l = *static_cast<const DxfLine*>(e);
    if (std::fabs(std::hypot(l.m_fX2 - l.m_fX1, l.m_fY2 - l.m_fY1) - tick) > 0.5) continue;
    ++ticks;
    const double mid = (l.m_fX1 + l.m_fX2) / 2;
    EXPECT_GT(mid, 600 - 350) << mid;
    EXPECT_LT(mid, 600 + 2000 + 350) << mid;
  }
  EXPECT_GT(ticks, 10);
}

// Lines running radially between two radii about a centre.
int Radial(const CPenSGT& pen, float cx, float cy, float r1, float r2) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const DxfLine& l = *static_cast<const DxfLine*>(e);
    const double a = std::hypot(l.m_fX1 - cx, l.m_fY1 - cy), b = std::hypot(l.m_fX2 - cx, l.m_fY2 - cy);
    n += std::fabs(a - r1) < 0.5 && std::fabs(b - r2) < 0.5;
  }
  return n;
}

int Dots(const CPenSGT& pen) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    const DxfPolyline& p = *static_cast<const DxfPolyline*>(e);
    // A filled dot is a closed, wide, two-bulge ring.
    n += p.m_aVertex.size() == 2 && std::fabs(p.m_aVertex[0].bulge) > 0.9;
  }
  return n;
}

// x of the vertical straight bars of the given length, in drawing order.
std::vector<double> UprightBarsX(const CPenSGT& pen, double length) {
  std::vector<double> v;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    const DxfPolyline& p = *static_cast<const DxfPolyline*>(e);
    if (p.m_aVertex.size() != 2 || std::fabs(PolyLength(p) - length) > 0.5) continue;
    if (std::fabs(p.m_aVertex[0].x - p.m_aVertex[1].x) < 0.01) v.push_back(p.m_aVertex[0].x);
  }
  return v;
}

TEST(SgtCollarViews, BarsInTheirDrawingOrder) {
  // Round hole 2000 across at 600 from the flange edge: the four cut bars of
  // collar and lining are drawn before the far wall's.
  Collar o(0, 1);
  ASSERT_EQ(o.k.Cal_GangJin(), 1);
  CPenSGT round;
  o.k.Draw_AA_Yuan(&round, 0, 0);
  const std::vector<double> collar = UprightBarsX(round, 2340), lining = UprightBarsX(round, 940);
  ASSERT_GT(collar.size(), 4u);
  ASSERT_GT(lining.size(), 4u);
  const double cut1[4] = {550, 2650, 300, 2900}, cut2[4] = {550, 2650, 350, 2850};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(collar[i], cut1[i], 0.01) << i;
    EXPECT_NEAR(lining[i], cut2[i], 0.01) << i;
  }
  for (size_t i = 4; i < collar.size(); ++i) EXPECT_TRUE(collar[i] > 600 && collar[i] < 2600) << collar[i];

  // Plan II-II of a rectangular hole ends with its eight corner dots, column by
  // column: top pair left, top pair right, bottom pair left, bottom pair right.
  Collar r(1, 1);
  ASSERT_EQ(r.k.Cal_GangJin(), 1);
  CPenSGT plan;
  plan.SetCurBiLi(25);
  ASSERT_EQ(r.k.Draw_22(&plan, 0, 0), 1);
  std::vector<std::pair<double, double>> dots;
  for (DxfEntity* e = plan.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    const DxfPolyline& p = *static_cast<const DxfPolyline*>(e);
    if (p.m_aVertex.size() == 2 && std::fabs(p.m_aVertex[0].bulge) > 0.9)
      dots.emplace_back((p.m_aVertex[0].x + p.m_aVertex[1].x) / 2, (p.m_aVertex[0].y + p.m_aVertex[1].y) / 2);
  }
  ASSERT_GE(dots.size(), 8u);
  const double corners[8][2] = {{10060, -110},  {10060, -310},  {12040, -110},  {12040, -310},
                                {10060, -2590}, {10060, -2390}, {12040, -2590}, {12040, -2390}};
  for (int i = 0; i < 8; ++i) {
    const auto& d = dots[dots.size() - 8 + i];
    EXPECT_NEAR(d.first, corners[i][0], 0.01) << i;
    EXPECT_NEAR(d.second, corners[i][1], 0.01) << i;
  }
}

TEST(SgtCollarPlans, FlangeLegsAndLiningBarsAsScheduled) {
  // Middle circle 1175 round: 20.3 steps of the spacing give 21 legs, exactly 20 give 20.
  const float circle = 2 * kPi * 1175;
  for (float steps : {20.3f, 20.0f}) {
    Collar c(0, 1);
    c.k.m_fJJ_N45 = circle / steps;
    c.k.Cal_GangJin();
    CPenSGT pen;
    pen.SetCurBiLi(25);
    ASSERT_EQ(c.k.Draw_11_Yuan(&pen, 0, 0), 1);
    const float cx = 2.5f * 2000 + pen.GetAbsLength(50), cy = 400 + 150 - 600 - 1000;
    const int legs = Radial(pen, cx, cy, 1000 + 50, 1600 - 50);
    EXPECT_EQ(legs, steps > 20.1f ? 21 : 20) << steps;
    // The table counts what the plan draws.
    EXPECT_FLOAT_EQ(c.k.Form_TableRows()[3].count, static_cast<float>(legs)) << steps;
    EXPECT_FLOAT_EQ(c.k.Form_TableRows()[4].count, static_cast<float>(legs)) << steps;

    CPenSGT lining;
    lining.SetCurBiLi(25);
    ASSERT_EQ(c.k.Draw_22_Yuan(&lining, 0, 0), 1);
    EXPECT_EQ(lining.Pop_ENV(), 0);
    EXPECT_FLOAT_EQ(c.k.Form_TableRows()[7].count, static_cast<float>(Dots(lining))) << steps;
  }

  // Rectangular: the flange legs of N4 in both plans' walls are the table's N4.
  Collar r(1, 1);
  r.k.Cal_GangJin();
  CPenSGT plan;
  plan.SetCurBiLi(25);
  ASSERT_EQ(r.k.Draw_11(&plan, 0, 0), 1);
  const float leg = 400 + 200 - 100 + 40;
  EXPECT_FLOAT_EQ(static_cast<float>(Bars(plan, leg, true) + Bars(plan, leg, false)), r.k.Form_TableRows()[3].count);
  EXPECT_NE(plan.FindText("I-I截面"), nullptr);
  CPenSGT lining;
  ASSERT_EQ(r.k.Draw_22(&lining, 0, 0), 1);
  // Every N8 of the lining stands in the plan: the scheduled ones and four corners more.
  EXPECT_FLOAT_EQ(static_cast<float>(Dots(lining)), r.k.Form_TableRows()[7].count + 4);
}

TEST(SgtCollarPlans, ShortFacesScheduleTheirEndBars) {
  // Hole sizes (m) down to faces shorter than two spacings of 250: such a face
  // still carries its two end bars and its corners, in the plans and the table.
  const struct {
    float L, B;
  } kHoles[] = {{1.5f, 2.0f}, {0.3f, 2.0f}, {2.0f, 0.3f}, {0.3f, 0.3f}, {0.1f, 0.1f}};
  const float leg = 400 + 200 - 100 + 40;
  for (const auto& h : kHoles) {
    Collar r(1, 1);
    r.model->m_SuoKouHuBi.m_fL = h.L;
    r.model->m_SuoKouHuBi.m_fB = h.B;
    ASSERT_EQ(r.k.Cal_GangJin(), 1) << h.L << "x" << h.B;
    const std::vector<SgtCollarRow> rows = r.k.Form_TableRows();
    ASSERT_EQ(rows.size(), 8u);
    CPenSGT plan;
    ASSERT_EQ(r.k.Draw_11(&plan, 0, 0), 1);
    const int legs = Bars(plan, leg, true) + Bars(plan, leg, false);
    EXPECT_FLOAT_EQ(rows[3].count, static_cast<float>(legs)) << h.L << "x" << h.B;
    EXPECT_FLOAT_EQ(rows[4].count, rows[3].count + 4) << h.L << "x" << h.B;
    CPenSGT lining;
    ASSERT_EQ(r.k.Draw_22(&lining, 0, 0), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(Dots(lining)), rows[7].count + 4) << h.L << "x" << h.B;
  }
}

}  // namespace
