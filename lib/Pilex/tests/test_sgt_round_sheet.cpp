// The round-pile construction sheet: its bar table and quantities, and the
// sheet itself as a DXF file (views in order, border, bars as scheduled).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_set.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

struct Edition {
  int saved = G_guifan;
  Edition() { G_guifan = 2010; }
  ~Edition() { G_guifan = saved; }
};

struct RoundPile {
  std::unique_ptr<CCapdesignData> model = std::make_unique<CCapdesignData>();
  CZM_SGT_Zhuang z;
  RoundPile() {
    model->m_Zhuang.m_nJieMian = 0;
    model->m_Zhuang.m_nHNTDj = 30;
    z.m_pData = model.get();
    z.m_fL = 20000, z.m_fB = 1500, z.m_fBHC = 70;
  }
};

TEST(SgtRoundPileTable, EntriesFromTheThreeTexts) {
  Edition ed;
  RoundPile p;
  p.z.Form_YuanSteelAll();
  ASSERT_EQ(p.z.m_arrSteelAll.size(), 3u);
  EXPECT_EQ(p.z.m_arrSteelAll[0].m_nDia, 20);
  EXPECT_EQ(p.z.m_arrSteelAll[0].m_nExtra1, 19800);
  EXPECT_EQ(p.z.m_arrGenShu[0], 12);
  // 98 turns of sqrt(200² + (π·1368)²) = 4302.35 mm.
  EXPECT_NEAR(p.z.m_arrSteelAll[1].m_nExtra1, 421630, 3);
  EXPECT_EQ(p.z.m_arrSteelAll[1].m_nDia, 8);
  EXPECT_EQ(p.z.m_arrSteelAll[2].m_nExtra1, 4242);  // π·1306 + 10·14
  EXPECT_EQ(p.z.m_arrGenShu[2], 9);

  CString sum;
  p.z.Get_GJHeJi(sum, 2, 1);
  EXPECT_STREQ(sum.GetString(), "   HRB335钢筋合计: 586.7kg");
  p.z.m_arrGenShu[0] = 0;
  CString none;
  p.z.Get_GJHeJi(none, 2, 3);
  EXPECT_STREQ(none.GetString(), "   HRB335钢筋合计: 46.2kg");  // the nine rings alone
}

TEST(SgtRoundPileTable, SpiralAreaMatchesTheRequirementItWasChosenFor) {
  RoundPile p;
  float perMetre = 0;
  p.z.Get_GuJinL(perMetre, 0);
  // d8 at 200 on D1500: two crossings of 50.27 mm² every 200 mm, 502.7 mm²/m
  // (neither one crossing, 251, nor the spiral's steel per length, 1081).
  EXPECT_NEAR(perMetre, 2 * 50.265f * 1000 / 200, 0.05);
  // What a section carries does not grow with the pile: twice the diameter, the same spiral.
  p.z.m_fB = 3000;
  p.z.Get_GuJinL(perMetre, 0);
  EXPECT_NEAR(perMetre, 2 * 50.265f * 1000 / 200, 0.05);
  p.z.m_fB = 1500;
  // A pitch chosen for 1000 mm²/m of Ø10 provides at least that, one pitch more would not.
  p.z.m_sdGuJin.m_nDia = 10;
  std::snprintf(p.z.m_szGuJin, sizeof p.z.m_szGuJin, "d10@%d", pilex::SgtSpiralPitch(1000, 10, 500));
  p.z.Get_GuJinL(perMetre, 0);
  EXPECT_GE(perMetre, 1000);
  std::snprintf(p.z.m_szGuJin, sizeof p.z.m_szGuJin, "d10@%d", pilex::SgtSpiralPitch(1000, 10, 500) + 1);
  p.z.Get_GuJinL(perMetre, 0);
  EXPECT_LT(perMetre, 1000);
}

TEST(SgtRoundPileTable, ZeroPitchAndRingSpacingDrawNothingEndless) {
  std::vector<std::string> boxes;
  MessageBoxHandler saved = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(t.GetString());
    return IDOK;
  });
  RoundPile p;
  std::snprintf(p.z.m_szGuJin, sizeof p.z.m_szGuJin, "d8@0");
  std::snprintf(p.z.m_szJiaLi, sizeof p.z.m_szJiaLi, "D14@0");
  float v = 1;
  p.z.Get_GuJinL(v, 1);
  EXPECT_EQ(v, 0);
  p.z.Get_GuJinL(v, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "箍筋间距应大于零,数据不合理!");
  p.z.Form_YuanSteelAll();
  EXPECT_EQ(p.z.m_arrGenShu[2], 0);
  CPenSGT pen;
  EXPECT_EQ(p.z.Draw_YuanGJBase(&pen, 0, 1000, 0, 100, 10, 0), 0);
  SetMessageBoxHandler(saved);
}

double Length(const DxfPolyline& pl) {
  double s = 0;
  for (size_t i = 1; i < pl.m_aVertex.size(); ++i)
    s += std::hypot(pl.m_aVertex[i].x - pl.m_aVertex[i - 1].x, pl.m_aVertex[i].y - pl.m_aVertex[i - 1].y);
  return s;
}

TEST(SgtRoundPileSheet, ViewsBorderAndBarsAsScheduled) {
  Edition ed;
  RoundPile p;
  CPenSGT pen;
  pen.SetCurBiLi(100);
  ASSERT_EQ(p.z.Draw_YuanZhuang_SGT(&pen, 0, 0), 1);
  EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 100);  // the pen state is given back
  EXPECT_EQ(pen.Pop_ENV(), 0);             // and nothing was left pushed

  // The pieces follow one another: elevation, section, table, notes.
  std::vector<std::string> order;
  for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t)) {
    const std::string s = t->m_strText.GetString();
    if (s == "2-2" || s == "1-1" || s == "单桩工程量表" || s == "附注:") order.push_back(s);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"2-2", "1-1", "单桩工程量表", "附注:"}));
  EXPECT_NE(pen.FindText("   C30混凝土: 35.34m^3"), nullptr);
  EXPECT_NE(pen.FindText(" 19800"), nullptr);
  EXPECT_NE(pen.FindText(" 237.6"), nullptr);
  // An A2 sheet at 1:100 holds everything.
  const CFRect r = pen.GetFRect();
  EXPECT_NEAR(r.Width(), 59400, 1);
  EXPECT_NEAR(r.Height(), 42000, 1);

  // The elevation's two main bars are as long as the table's N1.
  int mainBars = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && std::fabs(Length(*static_cast<DxfPolyline*>(e)) - 19800) < 0.5) ++mainBars;
  EXPECT_EQ(mainBars, 2);
  // The section's title stands in the notes' colour whatever colour the pen came with.
  CPenSGT section;
  section.SetCurColor("3");
  ASSERT_EQ(p.z.Draw_YuanSection_JT(&section, 0, 0), 1);
  ASSERT_NE(section.FindText("1-1"), nullptr);
  EXPECT_EQ(section.FindText("1-1")->m_nColor, 1);

  suite_test::TempDir dir("sgt_round");
  const std::string path = dir.File("round.dxf");
  ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
}

}  // namespace

namespace {

TEST(SgtPileNotes, SquareNotesAndTableWithoutTieBars) {
  RoundPile p;
  p.model->m_Zhuang.m_nJieMian = 1;
  p.model->m_nLuJi = 0;
  CPenSGT pen;
  ASSERT_EQ(p.z.Draw_Shuoming(&pen, 0, 0), 1);
  int lines = 0;
  for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t)) ++lines;
  EXPECT_EQ(lines, 12);  // the heading and eleven lines
  EXPECT_NE(pen.FindText("  1. 本图为悬臂10.000m,长16.000m的路堑预应力锚索桩的钢筋布置图."), nullptr);
  EXPECT_NE(pen.FindText("面积不得大于该截面钢筋面积的50%, 本图钢筋数量未计搭接和损耗."), nullptr);

  // One row of bars on each side: no tie bars, so their entry is not listed.
  p.z.m_arrSteelAll = {COneSteel{1, 2, 28, 15800, 100}, COneSteel{2, 1, 10, 3000, 0}, COneSteel{3, 2, 16, 900, 0}};
  p.z.m_arrGenShu = {10, 20, 0};
  p.z.m_schemeBei.m_nRow = p.z.m_schemeMian.m_nRow = 1;
  CPenSGT table;
  p.z.Draw_Pile_GCL(&table, 0, 0);
  EXPECT_NE(table.FindText("    N2"), nullptr);
  EXPECT_EQ(table.FindText("    N3"), nullptr);
  p.z.m_schemeBei.m_nRow = 2;
  CPenSGT full;
  p.z.Draw_Pile_GCL(&full, 0, 0);
  EXPECT_NE(full.FindText("    N3"), nullptr);
}

TEST(SgtRoundPileSheet, SectionRingsHalveAnOddBarWidthWhole) {
  // A bar line 25 wide: the spiral stands half a whole bar outside the cover
  // circle (12, not 12.5), the ring one whole bar (24) inside the main bars'
  // circle, which itself lies an exact half bar (12.5) inside the cover.
  RoundPile p;
  CPenSGT pen;
  pen.m_fLineSteelSize = 25;
  ASSERT_EQ(p.z.Draw_YuanSection_JT(&pen, 0, 0), 1);
  std::vector<float> radii;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    const DxfPolyline& pl = *static_cast<const DxfPolyline*>(e);
    const bool centred = std::fabs(pl.m_aVertex[0].y) < 1e-3 &&
                         (pl.m_aVertex.size() < 2 || std::fabs(pl.m_aVertex[0].x + pl.m_aVertex[1].x) < 1e-3);
    if (pl.m_aVertex.size() == 2 && std::fabs(pl.m_aVertex[0].bulge - 1) < 1e-6 && centred)
      radii.push_back(std::fabs(pl.m_aVertex[1].x - pl.m_aVertex[0].x) / 2);
  }
  const float r2 = 750 - 70 - 12.5f;
  ASSERT_EQ(radii.size(), 2u);
  EXPECT_FLOAT_EQ(radii[0], 750 - 70 + 12);
  EXPECT_FLOAT_EQ(radii[1], r2 - 24);
}

TEST(SgtRoundPileSheet, SectionDiameterRunsUpItsRightSide) {
  // The diameter is measured from the bottom of the circle upwards, 15 mm of
  // paper right of it, its text centred beside the circle.
  RoundPile p;
  CPenSGT pen;
  ASSERT_EQ(p.z.Draw_YuanSection_JT(&pen, 0, 0), 1);
  CPenSGT scaled;
  scaled.SetCurBiLi(p.z.m_fBiLi_XT);
  const float xd = 750 + scaled.GetAbsLength(15);
  const DxfText* dia = nullptr;
  bool line = false;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<const DxfText*>(e);
      const std::string s = t->m_strText.GetString();
      if (s.size() > 4 && s.compare(s.size() - 4, 4, "1500") == 0) dia = t;
    } else if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<const DxfLine*>(e);
      if (l->m_fX1 == xd && l->m_fX2 == xd && std::fmin(l->m_fY1, l->m_fY2) < -750 &&
          std::fmax(l->m_fY1, l->m_fY2) > 750)
        line = true;
    }
  }
  EXPECT_TRUE(line) << "no dimension line over the diameter at x = " << xd;
  ASSERT_NE(dia, nullptr);
  EXPECT_FLOAT_EQ(dia->m_fAngle, 90);
  EXPECT_NEAR(dia->m_fY, 0, 1e-3);
  EXPECT_GT(dia->m_fX, 750);
  EXPECT_LT(dia->m_fX, xd);
}

}  // namespace
