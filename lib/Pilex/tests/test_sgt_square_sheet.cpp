// The square-pile construction sheet: the bar geometry behind its views
// (edge distances, stirrup clearances, stirrup series, tie bars, bar table and
// quantities), the sections and elevations, and the whole sheet as a DXF file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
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

CWiresSteel Bundle(int a, int b = 0, int c = 0) {
  CWiresSteel w;
  w.m_nSteel[0] = a, w.m_nSteel[1] = b, w.m_nSteel[2] = c;
  w.m_nNum = (a > 0) + (b > 0) + (c > 0);
  return w;
}

void SetSpacings(CArray<int, int>& a, std::vector<int> v) {
  a.RemoveAll();
  for (int x : v) a.Add(x);
}

// 1000 × 1500, 16 m long. Back: row 1 of four bundles (paired ends), row 2 with
// an N2 under each end 140 further in; face: one row of three single N1.
struct SquarePile {
  std::unique_ptr<CCapdesignData> model = std::make_unique<CCapdesignData>();
  CZM_SGT_Zhuang z;
  SquarePile() {
    model->m_Zhuang.m_nJieMian = 1;
    model->m_Zhuang.m_fB = 1.0f, model->m_Zhuang.m_fH = 1.5f;
    model->m_MaoDun.m_fd = 130;
    z.m_pData = model.get();
    z.m_fL = 16000, z.m_fB = 1000, z.m_fH = 1500, z.m_fBHC = 70;
    z.m_arrSteel = {COneSteel{1, 2, 28, 15800, 100}, COneSteel{2, 2, 28, 9000, 3000}};
    CRFSteelScheme& back = z.m_schemeBei;
    back.m_nRow = 2;
    back.m_listRow[0] = {Bundle(1, 1), Bundle(1), Bundle(1), Bundle(1, 1)};
    back.m_listRow[1] = {Bundle(2), Bundle(0), Bundle(0), Bundle(2)};
    back.m_listRow[2].clear();
    back.m_nDisRow[0] = 140;
    SetSpacings(back.m_arrDisWire, {280, 280, 280});
    CRFSteelScheme& face = z.m_schemeMian;
    face.m_nRow = 1;
    face.m_listRow[0] = {Bundle(1), Bundle(1), Bundle(1)};
    face.m_listRow[1].clear(), face.m_listRow[2].clear();
    SetSpacings(face.m_arrDisWire, {400, 400});
    SetSpacings(z.m_sideGuJin.m_arrDis, {100, 200});
    z.m_sideGuJin.m_strSteel = "d10@200";
    SetSpacings(z.m_sideJiaLi.m_arrDis, {300, 300, 300});
    z.m_sdGuJin.m_nGrade = 1, z.m_sdGuJin.m_nDia = 10, z.m_sdGuJin.m_nLegs = 2;
    z.m_sdJiaLi.m_nGrade = 2, z.m_sdJiaLi.m_nDia = 16;
  }
};

TEST(SgtSquarePilePrep, StirrupSeriesFillsTheZone) {
  SquarePile p;
  struct Case {
    std::vector<int> series;
    float zone;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{100, 200}, 1000, {100, 200, 200, 200, 200}},
      {{1200, 200}, 1000, {}},              // the first spacing already passes the zone
      {{}, 450, {100, 100, 100, 100}},      // nothing chosen: 100 mm
      {{100, 300, 250}, 900, {100, 300, 250, 250}},
      {{100, 0}, 1000, {100, 0}},           // a zero spacing cannot be repeated
  };
  for (const Case& c : cases) {
    SetSpacings(p.z.m_sideGuJin.m_arrDis, c.series);
    EXPECT_EQ(p.z.StirrupSpacings(c.zone), c.expected) << c.zone;
  }
}

TEST(SgtSquarePilePrep, EdgeDistancesAndStirrupClearances) {
  SquarePile p;
  p.z.Get_Lx_Zongjin();
  EXPECT_EQ(p.z.m_nBianJu_Zuo[0], 80);
  EXPECT_EQ(p.z.m_nBianJu_You[0], 80);
  EXPECT_EQ(p.z.m_nBianJu_Zuo[1], 100);
  // Drawn bars of 30: the paired back ends stand 30 in from their axes, the
  // single face ends 15; the tighter side decides.
  p.z.Get_Lc_GuJin(0);
  EXPECT_EQ(p.z.m_nLc_Zuo, 50);
  EXPECT_EQ(p.z.m_nLc_You, 50);
  p.z.Get_Lc_GuJin(1);
  EXPECT_EQ(p.z.m_nLc_Zuo, 30);
  // The bars' own diameters: a pair of 28 and 32 stands 30 in, a single 32 16.
  p.z.m_arrSteel[1].m_nDia = 32;
  p.z.m_schemeBei.m_listRow[0] = {Bundle(1, 2), Bundle(1), Bundle(1), Bundle(2)};
  p.z.m_schemeMian.m_listRow[0] = {Bundle(2, 2), Bundle(1), Bundle(2, 2)};
  p.z.Get_Lc_GuJin(2);
  EXPECT_EQ(p.z.m_nLc_Zuo, 80 - 30);
  EXPECT_EQ(p.z.m_nLc_You, 80 - 16);

  // Twelve bundles over "5*154,260,5*154" in 2000: centred, 100 either side.
  SquarePile w;
  w.z.m_fB = 2000;
  w.z.m_schemeBei.m_listRow[0].assign(12, Bundle(1));
  SetSpacings(w.z.m_schemeBei.m_arrDisWire, {154, 154, 154, 154, 154, 260, 154, 154, 154, 154, 154});
  w.z.Get_Lx_Zongjin();
  EXPECT_EQ(w.z.m_nBianJu_Zuo[0], 100);
  EXPECT_EQ(w.z.m_nBianJu_You[0], 100);
  // More bundles than spacings repeat the last; fewer cut the list.
  w.z.m_schemeBei.m_listRow[0].assign(14, Bundle(1));
  w.z.Get_Lx_Zongjin();
  ASSERT_EQ(w.z.m_schemeBei.m_arrDisWire.GetSize(), 13);
  EXPECT_EQ(w.z.m_schemeBei.m_arrDisWire[12], 154);
  w.z.m_schemeBei.m_listRow[0].assign(3, Bundle(1));
  w.z.Get_Lx_Zongjin();
  EXPECT_EQ(w.z.m_schemeBei.m_arrDisWire.GetSize(), 2);
  EXPECT_EQ(w.z.m_nBianJu_Zuo[0], (2000 - 308) / 2);
  // Without any spacing the bundles share the width inside the covers.
  SetSpacings(w.z.m_schemeBei.m_arrDisWire, {});
  w.z.m_fB = 1000;
  w.z.Get_Lx_Zongjin();
  ASSERT_EQ(w.z.m_schemeBei.m_arrDisWire.GetSize(), 2);
  EXPECT_EQ(w.z.m_schemeBei.m_arrDisWire[0], (1000 - 140 - 30) / 2);
  EXPECT_EQ(w.z.m_nBianJu_Zuo[0], (1000 - 830) / 2);

  int out = 0;
  p.z.Get_Pai_Dis(out, 1, 0, 1);
  EXPECT_EQ(out, 15);
  p.z.m_schemeBei.m_listRow[0][1] = Bundle(1, 1, 1);
  p.z.Get_Pai_Dis(out, 1, 0, 1);
  EXPECT_EQ(out, 27);  // a bundle of three: (30 + 0.866·30) / 2
  p.z.Get_Pai_Dis(out, 1, 1, 1);
  EXPECT_EQ(out, 46);
}

TEST(SgtSquarePilePrep, BarTableCountsEveryPlacedBar) {
  SquarePile p;
  ASSERT_EQ(p.z.PrePare_SGTData(1), 1);
  // Stirrups from the top to the lowest bar end (15900 mm): 100, 200, then 78 more of 200.
  ASSERT_EQ(p.z.m_arrGuJinJianJu.size(), 80u);
  EXPECT_EQ(p.z.m_arrGuJinJianJu.back(), 200);
  const std::vector<COneSteel>& t = p.z.m_arrSteelAll;
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(p.z.m_arrGenShu, (std::vector<int>{9, 2, 6, 80, 1}));
  EXPECT_EQ(t[2].m_nNo, 3);
  EXPECT_EQ(t[2].m_nDia, 16);
  EXPECT_EQ(t[2].m_nExtra1, 15800);
  // Stirrup round the bars of 28: 2·((1000 − 52 − 52 + 10) + (1500 − 140 + 10)) + 12·10.
  EXPECT_EQ(t[3].m_nExtra1, 4672);
  EXPECT_EQ(t[3].m_nGrade, 1);
  EXPECT_EQ(p.z.m_nLc_Zuo, 50);  // the views keep the drawn clearances
  EXPECT_EQ(t[4].m_nNo, 5);

  // Quantities the dialog compares with the required ones.
  EXPECT_NEAR(p.z.Get_As(p.z.m_schemeBei), 8 * 615.752f, 0.1);
  EXPECT_NEAR(p.z.Get_As(p.z.m_schemeMian), 3 * 615.752f, 0.1);
  float v = -1;
  p.z.Get_GuJinL(v, 0);
  EXPECT_EQ(v, -1);
  p.z.Get_GuJinL(v, 1);
  EXPECT_NEAR(v, 2 * 78.5398f / (15900.0f / 80 / 1000), 0.1);  // two legs at the average spacing
  p.z.Get_FangJLL(v);
  EXPECT_NEAR(v, 6 * 201.062f, 0.1);
}

TEST(SgtSquarePilePrep, StirrupQuantityLaysThePileOutFirst) {
  // The dialog asks for the stirrups before anything is drawn, on a back
  // layout the engineer has just given one bundle spacing too many.
  SquarePile p;
  SetSpacings(p.z.m_schemeBei.m_arrDisWire, {280, 280, 280, 280});
  float v = 0;
  ASSERT_EQ(p.z.Get_GuJinL(v, 1), 1);
  EXPECT_EQ(p.z.m_schemeBei.m_arrDisWire.GetSize(), 3);
  EXPECT_EQ(p.z.m_nBianJu_Zuo[0], 80);
  EXPECT_EQ(p.z.m_nLc_Zuo, 50);
  ASSERT_EQ(p.z.m_arrGuJinJianJu.size(), 80u);
  EXPECT_NEAR(v, 2 * 78.5398f / (15900.0f / 80 / 1000), 0.1);
  // The bar table is the drawing's to build.
  EXPECT_TRUE(p.z.m_arrSteelAll.empty());
}

TEST(SgtSquarePilePrep, TieBarsStandOnStirrupsAtTheirSpacing) {
  SquarePile p;
  p.z.PrePare_SGTData(1);
  EXPECT_EQ(p.z.Get_LaJieJin_JianJu(0, 1), 0);
  ASSERT_EQ(p.z.Get_LaJieJin_JianJu(1, 1), 1);
  // N2 ends 4000 below the top: the stirrup at 4100 is the first at or below
  // it, the tie goes on the next (4300), then every fifth stirrup (1000 ≥ 900)
  // down to the bars' lower end at 13000.
  const std::vector<int> expected{4300, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
  EXPECT_EQ(p.z.m_arrLaJie[0][0], expected);
  // A side of one row has none.
  p.z.Get_LaJieJin_JianJu(1, 0);
  EXPECT_TRUE(p.z.m_arrLaJie[1][0].empty());
}

int Circles(const CPenSGT& pen, float x, float y, float r) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_CIRCLE) {
      const DxfCircle* c = static_cast<const DxfCircle*>(e);
      if (std::fabs(c->m_fCX - x) < 0.01 && std::fabs(c->m_fCY - y) < 0.01 && std::fabs(c->m_fR - r) < 0.01) ++n;
    }
  return n;
}

int CountCircles(const CPenSGT& pen) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) n += e->m_nType == DXF_CIRCLE;
  return n;
}

TEST(SgtSquarePileSection, BarsStandWhereTheStirrupHoldsThem) {
  SquarePile p;
  p.z.PrePare_SGTData(1);
  CPenSGT pen;
  p.z.Draw_ZJ_DanCe_Fang(&pen, 0, 0, 1);
  // Row 1's paired end at 80 ± 15; row 2's single end bars under the outer ones.
  EXPECT_EQ(Circles(pen, 65, 85, 15), 1);
  EXPECT_EQ(Circles(pen, 95, 85, 15), 1);
  EXPECT_EQ(Circles(pen, 360, 85, 15), 1);
  EXPECT_EQ(Circles(pen, 65, 225, 15), 1);
  EXPECT_EQ(Circles(pen, 935, 225, 15), 1);
  EXPECT_EQ(CountCircles(pen), 8);
  // A third bar stands above the pair: a triangle.
  p.z.m_schemeBei.m_listRow[0][0] = Bundle(1, 1, 1);
  CPenSGT tri;
  p.z.Draw_ZJ_DanCe_Fang(&tri, 0, 0, 1);
  EXPECT_EQ(Circles(tri, 80, 70 + 1.367f * 30, 15), 1);

  // Side bars below the face row, both faces, with their count call-out.
  CPenSGT side;
  EXPECT_EQ(p.z.Draw_CeMian_GangJin(&side, 0, 0), 1);
  for (float y : {1115.0f, 815.0f, 515.0f}) {
    EXPECT_EQ(Circles(side, 65, y, 15), 1) << y;
    EXPECT_EQ(Circles(side, 935, y, 15), 1) << y;
  }
  EXPECT_NE(side.FindText("6N3 %%13116"), nullptr);  // six HRB335 Ø16, the drawing font's grade sign
  EXPECT_NE(side.FindText("3*300"), nullptr);
  SetSpacings(p.z.m_sideJiaLi.m_arrDis, {});
  CPenSGT none;
  EXPECT_EQ(p.z.Draw_CeMian_GangJin(&none, 0, 0), 0);
  EXPECT_EQ(none.GetEntityCount(), 0);

  // Flagged 2, the third bar stands straight over the pair, on the face side
  // below it; the main-bar layout (bars 50 across) places it the same way.
  CWiresSteel stacked = Bundle(1, 1, 1);
  stacked.m_nNum = 2;
  p.z.m_schemeMian.m_listRow[0][0] = stacked;
  CPenSGT upright;
  p.z.Draw_ZJ_DanCe_Fang(&upright, 0, 0, 0);
  const float a = static_cast<float>(p.z.m_nBianJu_Zuo[1]);
  EXPECT_EQ(Circles(upright, a, 1500 - 70 - 1.5f * 30, 15), 1);
  EXPECT_EQ(Circles(upright, a, 1500 - 70 - 1.367f * 30, 15), 0);
  p.z.m_schemeBei.m_listRow[0][0] = stacked;
  p.z.Get_Lc_GuJin(1);
  CPenSGT layout;
  p.z.Draw_ZJBZ_DanCe_Fang(&layout, 1500, 0, 0, 1, 0);
  EXPECT_EQ(Circles(layout, 80, 70 + 1.5f * 50, 25), 1);
}

TEST(SgtSquarePileSection, StirrupDetailSchedulesTheTieBar) {
  SquarePile p;
  p.z.PrePare_SGTData(1);
  p.z.m_nLaJieNum = 9;
  CPenSGT pen;
  pen.SetCurBiLi(100);
  ASSERT_EQ(p.z.Draw_HJM_GuJin(&pen, 0, 0), 1);
  EXPECT_EQ(pen.Pop_ENV(), 0);
  // Tie D16 across the stirrup of 906: 906 + 10 + 2·16 straight, with its hooks 1174.
  const COneSteel& tie = p.z.m_arrSteelAll[4];
  EXPECT_EQ(tie.m_nExtra1, 1174);
  EXPECT_EQ(tie.m_nGrade, 2);
  EXPECT_EQ(tie.m_nDia, 16);
  EXPECT_EQ(p.z.m_arrGenShu[4], 9);
  EXPECT_NE(pen.FindText("948"), nullptr);
  EXPECT_NE(pen.FindText("906"), nullptr);

  // One row on each side: no tie bar, the placeholder stays.
  SquarePile q;
  q.z.m_schemeBei.m_nRow = 1;
  q.z.PrePare_SGTData(1);
  CPenSGT plain;
  q.z.Draw_HJM_GuJin(&plain, 0, 0);
  EXPECT_EQ(q.z.m_arrSteelAll[4].m_nExtra1, 2000);
  EXPECT_EQ(plain.FindText("948"), nullptr);
}

int BreakLines(const CPenSGT& pen) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && static_cast<const DxfPolyline*>(e)->m_aVertex.size() >= 6) ++n;
  return n;
}

TEST(SgtSquarePileSection, MainBarLayoutBreaksWhenSmallerThanTheDetails) {
  SquarePile p;
  p.model->m_Zhuang.m_fH = 2.0f;
  p.z.m_fH = 2000;
  p.z.PrePare_SGTData(1);
  struct Case {
    float scale;
    int breaks;
    float height;  // drawn depth of the section
  };
  // At 1:25 against details at 1:50 half the height is drawn, at least 1000.
  const Case cases[] = {{25, 2, 1000}, {50, 0, 2000}, {40, 2, 1600}};
  for (const Case& c : cases) {
    p.z.m_fBiLi_ZJ = c.scale;
    CPenSGT pen;
    ASSERT_EQ(p.z.Draw_ZJBZ_SGT(&pen, 0, 0), 1);
    EXPECT_EQ(BreakLines(pen), c.breaks) << c.scale;
    // The face-side overall height is written with the pile's own height.
    EXPECT_NE(pen.FindText("2000"), nullptr) << c.scale;
    // The face bars hang from the drawn top: N1 of the first face bundle.
    EXPECT_EQ(Circles(pen, 100, c.height - 70 - 25, 25), 1) << c.scale;
    EXPECT_EQ(Circles(pen, 55, 70 + 25, 25), 1) << c.scale;
    // Every bar is a circle of 50 grouped with its number: an element of
    // kind 6, each with its own serial.
    EXPECT_GE(pen.GetGroups().size(), 11u);
    int serial = 0;
    for (const CPenJT::Group& g : pen.GetGroups()) {
      if (g.kind != 1) continue;
      EXPECT_EQ(g.tuSuKind, 6) << c.scale;
      EXPECT_EQ(g.serial, ++serial) << c.scale;
    }
    EXPECT_GE(serial, 11) << c.scale;
  }
}

TEST(SgtSquarePileSection, BrokenLayoutKeepsRoomForEveryRowSpacingEntry) {
  // A 600 high section at 1:25 against 1:50 would be drawn 300 deep; the least
  // depth counts each side's row-spacing entries, one per row: 2·(70 + 50) +
  // 140 + 35 (back, two rows) + 85 (face, one row) + 100 = 600.
  SquarePile p;
  p.model->m_Zhuang.m_fH = 0.6f;
  p.z.m_fH = 600;
  p.z.m_schemeBei.m_nDisRow[1] = 35;
  p.z.m_schemeMian.m_nDisRow[0] = 85;
  p.z.PrePare_SGTData(1);
  p.z.m_fBiLi_ZJ = 25;
  CPenSGT pen;
  ASSERT_EQ(p.z.Draw_ZJBZ_SGT(&pen, 0, 0), 1);
  EXPECT_EQ(Circles(pen, 100, 600 - 70 - 25, 25), 1);  // the first face bar hangs from the drawn top
}

TEST(SgtSquarePileElevation, StirrupChainGroupsEqualSpacings) {
  SquarePile p;
  struct Case {
    std::vector<int> spacings;
    std::vector<std::string> texts;
  };
  const Case cases[] = {{{100, 200, 200, 200}, {"100", "3*200"}}, {{100, 200, 200, 150}, {"100", "2*200", "150"}}};
  for (const Case& c : cases) {
    p.z.m_arrGuJinJianJu = c.spacings;
    CPenSGT pen;
    p.z.Draw_BiaoZhu_LM(&pen, 0, 0);
    std::vector<std::string> seen;
    for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t)) seen.push_back(t->m_strText.GetString());
    std::vector<std::string> expected = c.texts;
    expected.push_back("16000");  // the whole length beside the chain
    EXPECT_EQ(seen, expected);
  }
}

TEST(SgtSquarePileElevation, AnchorHolesAndStirrupsAlongThePile) {
  SquarePile p;
  p.model->m_nMaoGanNum = 2;
  p.model->m_MaoGan[0].m_fShuJianJu = 3, p.model->m_MaoGan[0].m_fJiaoDu = 20;
  p.model->m_MaoGan[1].m_fShuJianJu = 4, p.model->m_MaoGan[1].m_fJiaoDu = 0;
  p.z.PrePare_SGTData(1);
  CPenSGT face, back;
  p.z.Draw_MianCe_SGT(&face, 0, 0);
  p.z.Draw_BeiCe_SGT(&back, 0, 0);
  EXPECT_EQ(Circles(face, 500, 13000, 65), 1);
  EXPECT_EQ(Circles(face, 500, 9000, 65), 1);
  // Through the pile the inclined anchor falls 1500·tan 20°; the level one does not.
  EXPECT_EQ(Circles(back, 500, 13000 - 1500 * std::tan(20 * 3.1415927f / 180), 65), 1);
  EXPECT_EQ(Circles(back, 500, 9000, 65), 1);
  EXPECT_NE(face.FindText("3000"), nullptr);  // the anchor chain, on the face only
  EXPECT_EQ(back.FindText("3000"), nullptr);

  p.model->m_nMaoGanNum = 0;
  CPenSGT bare;
  p.z.Draw_MianCe_SGT(&bare, 0, 0);
  EXPECT_EQ(CountCircles(bare), 0);

  // A stirrup that would lie on the toe is left out.
  p.z.m_fL = 1000;
  p.z.m_arrGuJinJianJu = {500, 500};
  CPenSGT shortPile;
  p.z.Draw_MianCe_SGT(&shortPile, 0, 0);
  int stirrups = 0;
  for (DxfEntity* e = shortPile.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      const DxfLine* l = static_cast<const DxfLine*>(e);
      stirrups += l->m_fY1 == l->m_fY2 && l->m_fX1 == 50 && l->m_fX2 == 950;
    }
  EXPECT_EQ(stirrups, 1);
}

double Length(const DxfLine& l) { return std::hypot(l.m_fX2 - l.m_fX1, l.m_fY2 - l.m_fY1); }

TEST(SgtSquarePileSheet, ViewsInOrderBorderAndBarsAsScheduled) {
  Edition ed;
  SquarePile p;
  CPenSGT pen;
  pen.SetCurBiLi(100);
  ASSERT_EQ(p.z.Draw_Zhuang_SGT(&pen, 0, 0), 1);
  EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 100);
  EXPECT_EQ(pen.Pop_ENV(), 0);

  const std::vector<std::string> titles{"D-D截面",        "A-A截面", "B-B截面",      "竖向钢筋详图", "C-C 截面",
                                        "C-C 截面箍筋图", "桩竖向主筋布置图", "单桩工程量表", "附注:"};
  std::vector<std::string> order;
  for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t))
    for (const std::string& s : titles)
      if (s == t->m_strText.GetString()) order.push_back(s);
  EXPECT_EQ(order, titles);
  const CFRect r = pen.GetFRect();
  EXPECT_NEAR(r.Width(), 59400, 1);
  EXPECT_NEAR(r.Height(), 42000, 1);

  // The side elevation counted nine tie bars; the table lists them as drawn.
  EXPECT_EQ(p.z.m_nLaJieNum, 9);
  EXPECT_EQ(p.z.m_arrGenShu, (std::vector<int>{9, 2, 6, 80, 9}));
  // Each main and side bar kind is drawn in the bar details at its length,
  // and the table's total length is its count times that length.
  for (size_t i = 0; i < 3; ++i) {
    const COneSteel& e = p.z.m_arrSteelAll[i];
    int drawn = 0;
    for (DxfEntity* x = pen.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_LINE && std::fabs(Length(*static_cast<DxfLine*>(x)) - e.m_nExtra1) < 0.5) ++drawn;
    EXPECT_GE(drawn, 1) << i;
    CString total;
    total.Format(" %.1f", p.z.m_arrGenShu[i] * e.m_nExtra1 / 1000.0f);
    EXPECT_NE(pen.FindText(total.GetString()), nullptr) << total.GetString();
  }
  EXPECT_NE(pen.FindText(" 142.2"), nullptr);  // 9 × 15.8 m of N1
  EXPECT_NE(pen.FindText(" 373.8"), nullptr);  // 80 stirrups of 4672
  EXPECT_NE(pen.FindText(" 10.6"), nullptr);   // 9 ties of 1174
  EXPECT_NE(pen.FindText("    N5"), nullptr);

  suite_test::TempDir dir("sgt_square");
  const std::string path = dir.File("square.dxf");
  ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }

  // Drawn again, the sheet rebuilds its tables rather than adding to them.
  CPenSGT again;
  p.z.Draw_Zhuang_SGT(&again, 0, 0);
  EXPECT_EQ(p.z.m_nLaJieNum, 9);
  EXPECT_EQ(p.z.m_arrSteelAll.size(), 5u);
}

TEST(SgtSquarePileSheet, BorderHoldsTheViewsAtTheirScales) {
  // The sheet is composed at the elevations' scale; sections and the bar
  // layout keep theirs. Whatever the mix, the A2 border holds every view.
  Edition ed;
  const struct {
    float elevation, section, layout;
  } cases[] = {{100, 50, 25}, {100, 20, 10}, {100, 100, 50}, {50, 25, 10}, {150, 50, 25}};
  for (const auto& k : cases) {
    SquarePile p;
    p.z.m_fBiLi_LM = k.elevation, p.z.m_fBiLi_XT = k.section, p.z.m_fBiLi_ZJ = k.layout;
    CPenSGT pen;
    pen.SetCurBiLi(100);
    ASSERT_EQ(p.z.Draw_Zhuang_SGT(&pen, 0, 0), 1);
    const CFRect r = pen.GetFRect();
    EXPECT_NEAR(r.Width(), 594 * k.elevation, 1) << k.elevation << " " << k.section << " " << k.layout;
    EXPECT_NEAR(r.Height(), 420 * k.elevation, 1) << k.elevation << " " << k.section << " " << k.layout;
  }
}

}  // namespace
