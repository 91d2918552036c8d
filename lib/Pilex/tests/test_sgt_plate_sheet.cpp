// The plate sheets: the elevations, plans, axial views, dimension and bar
// drawings of straight and arched plates, and the composed sheets as DXF.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_ban_sheet.h"
#include "pilex/sgt_ban_tab.h"
#include "pilex/sgt_set.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {


// Piles 1.5 m wide at 5.0 m with 0.5 m overlap: plates 4.0 m long, 250 mm
// thick and 1.0 m wide.
struct Plates {
  std::unique_ptr<CCapdesignData> model = std::make_unique<CCapdesignData>();
  CZM_SGT_BanData data;
  explicit Plates(int arched = 0, float rise = 0.5f) {
    model->m_nZhiHuType = 1;
    model->m_Zhuang.m_nJieMian = 1;
    model->m_Zhuang.m_nTXing = 0;
    model->m_Zhuang.m_fB = 1.5f;
    model->m_Zhuang.m_fJianJu = 5.0f;
    model->m_Ban.m_fDaJie = 0.5f;
    model->m_Ban.m_nLeiXing = arched;
    model->m_Ban.m_nKindNum = 1;
    model->m_Ban.m_Kind[0].m_nHouDu = 250;
    model->m_Ban.m_Kind[0].m_fKuan = 1.0f;
    model->m_Ban.m_Kind[0].m_fShiGao = rise;
  }
  CZM_Ban_ChiCun Record() const { return pilex::SgtBanChiCun(*model, data, 0); }
  float Cell(int col) const { return std::atof(pilex::SgtBanTable(*model, data).Cell(0, col).GetString()); }
};

// The back view of the record, straight (0) or arched (1).
void ViewOf(const CZM_Ban_ChiCun& r, CPenSGT* pen, int arched) {
  CZM_SGT_Ban_BeiMian v;
  v.SetChiCun(r);
  if (arched) v.DrawSGT_Hu(pen);
  else v.DrawSGT_Zhi(pen);
}

// Length along a polyline, its arc segments (bulges) included.
float PolyLength(const DxfPolyline& p) {
  float len = 0;
  for (size_t i = 1; i < p.m_aVertex.size(); ++i) {
    const float c = std::hypot(p.m_aVertex[i].x - p.m_aVertex[i - 1].x, p.m_aVertex[i].y - p.m_aVertex[i - 1].y);
    const float th = 4 * std::atan(std::fabs(p.m_aVertex[i - 1].bulge));
    len += th > 1e-6f ? c * th / (2 * std::sin(th / 2)) : c;
  }
  return len;
}

// Closed rectangles w by h: the sheet's edge and its title block.
std::vector<CFRect> Frames(const CPenSGT& pen, float w, float h) {
  std::vector<CFRect> found;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    CFRect r(1e9f, 1e9f, -1e9f, -1e9f);
    for (const DxfVertex& v : static_cast<DxfPolyline*>(e)->m_aVertex) r.AddPoint(v.x, v.y);
    if (std::fabs(r.Width() - w) < 1 && std::fabs(r.Height() - h) < 1) found.push_back(r);
  }
  return found;
}

int Rects(const CPenSGT& pen, float w, float h) { return static_cast<int>(Frames(pen, w, h).size()); }

int Bars(const CPenSGT& pen, float len, float tol = 0.5f) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && std::fabs(PolyLength(*static_cast<DxfPolyline*>(e)) - len) < tol) ++n;
  return n;
}

// The 40 × 40 mm ticks where call-outs cross bars.
int Ticks(const CPenSGT& pen) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    float dx = 0, dy = 0;
    if (e->m_nType == DXF_LINE) {
      const DxfLine* l = static_cast<DxfLine*>(e);
      dx = l->m_fX2 - l->m_fX1, dy = l->m_fY2 - l->m_fY1;
    } else if (e->m_nType == DXF_POLYLINE && static_cast<DxfPolyline*>(e)->m_aVertex.size() == 2) {
      const auto& v = static_cast<DxfPolyline*>(e)->m_aVertex;
      dx = v[1].x - v[0].x, dy = v[1].y - v[0].y;
    }
    n += std::fabs(dx - 40) < 0.01f && std::fabs(dy + 40) < 0.01f;
  }
  return n;
}

int Texts(CPenSGT& pen, const char* text) {
  int n = 0;
  for (DxfText* t = pen.FindText(text); t; t = pen.FindText(text, t)) ++n;
  return n;
}

TEST(SgtPlateViews, StraightElevationDrawsTheTablesBars) {
  Plates p;
  CZM_SGT_Ban_ZhengMian front;
  front.SetChiCun(p.Record());
  CPenSGT pen;
  ASSERT_EQ(front.DrawSGT_Zhi(&pen), 1);
  EXPECT_EQ(pen.Pop_ENV(), 0);
  // Three main bars of 4000 − 2·100, which with their hooks (2 × 6.25 d) are
  // the table's ZC; both faces of them make its ZZC.
  EXPECT_EQ(Bars(pen, 3800), 3);
  EXPECT_FLOAT_EQ(p.Cell(2), 3800 + 12.5f * 20);
  EXPECT_FLOAT_EQ(p.Cell(3), 2 * 3 * p.Cell(2) / 1000);
  // Stirrups over 3706 mm at 200: as many drawn as the table counts.
  EXPECT_EQ(Bars(pen, 900), 20);
  EXPECT_EQ(static_cast<int>(p.Cell(7)), 20);
  EXPECT_EQ(Ticks(pen), 3 + 20);
  EXPECT_NE(pen.FindText("正面图"), nullptr);
  CZM_SGT_Ban_BeiMian back;
  back.SetChiCun(p.Record());
  CPenSGT bpen;
  back.DrawSGT_Zhi(&bpen);
  EXPECT_NE(bpen.FindText("背面图"), nullptr);
  EXPECT_EQ(Bars(bpen, 900), 20);

  const struct {
    float spacing;  // pile spacing, m
    int p, stirrups;
  } cases[] = {
      {5.0f, 200, 20},    // rest 106 above p/4: one more space
      {4.944f, 200, 19},  // rest 50 = p/4: none
      {5.0f, 20000, 1},   // a spacing longer than the plate: only the far end's stirrup
  };
  for (const auto& c : cases) {
    Plates q;
    q.model->m_Zhuang.m_fJianJu = c.spacing;
    q.data.m_OneBan[0].m_nGjJianJu = c.p;
    CZM_SGT_Ban_ZhengMian v;
    v.SetChiCun(q.Record());
    CPenSGT s;
    v.DrawSGT_Zhi(&s);
    EXPECT_EQ(Bars(s, 900), c.stirrups) << c.spacing << " " << c.p;
    EXPECT_EQ(static_cast<int>(q.Cell(7)), c.stirrups) << c.spacing << " " << c.p;
  }
}

TEST(SgtPlateViews, OneBarPerFaceLiesAtTheBottomCover) {
  Plates p;
  p.data.m_OneBan[0].m_nZjGenShu = 1;
  CZM_SGT_Ban_HengDuanMian section;
  section.SetChiCun(p.Record());
  CPenSGT pen;
  ASSERT_EQ(section.DrawSGT(&pen), 1);
  int dotsAtCover = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    const CFRect r = [&] {
      CFRect x(1e9f, 1e9f, -1e9f, -1e9f);
      e->AddExtent(x);
      return x;
    }();
    if (e->m_nType != DXF_TEXT && std::fabs((r.top + r.bottom) / 2 - 50) < 0.5f && r.Width() < 30) ++dotsAtCover;
  }
  EXPECT_EQ(dotsAtCover, 2);  // one bar at each face
  // The left chain holds the two covers and the overall width only: 5, 5, 100.
  EXPECT_EQ(Texts(pen, "5"), 2);
  EXPECT_EQ(Texts(pen, "90"), 0);
  EXPECT_EQ(Texts(pen, "100"), 1);
}

TEST(SgtPlateViews, ArchedElevationsPlanAndTableAgree) {
  Plates p(1);
  const CZM_Ban_ChiCun c = p.Record();
  CZM_SGT_Ban_ZhengMian front;
  CZM_SGT_Ban_BeiMian back;
  front.SetChiCun(c), back.SetChiCun(c);
  CPenSGT f, b;
  ASSERT_EQ(front.DrawSGT_Hu(&f), 1);
  ASSERT_EQ(back.DrawSGT_Hu(&b), 1);
  const int stirrups = Bars(f, 900);
  EXPECT_GT(stirrups, 15);
  EXPECT_EQ(Bars(b, 900), stirrups);
  // The back view's last stirrup stands at the call-out's start, unticked.
  EXPECT_EQ(Ticks(f), 3 + stirrups);
  EXPECT_EQ(Ticks(b), 3 + stirrups - 1);

  CZM_SGT_Ban_PingMian_Huban plan;
  plan.SetChiCun(c);
  CPenSGT pl;
  ASSERT_EQ(plan.DrawSGT(&pl), 1);
  EXPECT_EQ(pl.Pop_ENV(), 0);
  EXPECT_NE(pl.FindText("弧板平面图"), nullptr);
  // Both bar arcs end at the angles of the 100 mm end concrete on the middle
  // surface (r 4250): 4340 and 4160 · (2·0.489957 − 200/4250), not at 100 mm
  // along each bar.
  EXPECT_EQ(Bars(pl, 4048.6f, 0.6f), 1);
  EXPECT_EQ(Bars(pl, 3880.7f, 0.6f), 1);
  EXPECT_EQ(Bars(pl, p.Cell(6) - 250, 0.6f), 0);
  // The stirrup count of the plan is the table's.
  int radial = 0;
  for (DxfEntity* e = pl.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && std::fabs(PolyLength(*static_cast<DxfPolyline*>(e)) - 180) < 0.5f) ++radial;
  EXPECT_EQ(radial, static_cast<int>(p.Cell(12)));

  CZM_SGT_Ban_ZhouMian_Gong axial;
  axial.SetChiCun(c);
  CPenSGT ax;
  ASSERT_EQ(axial.DrawSGT(&ax), 1);
  EXPECT_NE(ax.FindText("轴面图"), nullptr);
}

TEST(SgtPlateViews, DimensionAndBarDrawingsByArchDepth) {
  const struct {
    int arched;
    float rise;
    bool angles;
  } cases[] = {{0, 0, false}, {1, 0.5f, false}, {1, 1.5f, true}};
  for (const auto& k : cases) {
    Plates p(k.arched, k.rise);
    const CZM_Ban_ChiCun c = p.Record();
    CPenSGT dim, bars;
    if (k.arched) {
      CZM_SGT_Ban_ChiCun_HuBan d;
      CZM_SGT_Ban_GangJin_HuBan g;
      d.SetChiCun(c), g.SetChiCun(c);
      ASSERT_EQ(d.DrawSGT(&dim), 1);
      ASSERT_EQ(g.DrawSGT(&bars), 1);
      EXPECT_NE(dim.FindText("f"), nullptr);
      EXPECT_NE(bars.FindText("3%%13120 l=WZC"), nullptr);
    } else {
      CZM_SGT_Ban_ChiCun_ZhiBan d;
      CZM_SGT_Ban_GangJin_ZhiBan g;
      d.SetChiCun(c), g.SetChiCun(c);
      ASSERT_EQ(d.DrawSGT(&dim), 1);
      ASSERT_EQ(g.DrawSGT(&bars), 1);
      EXPECT_NE(dim.FindText("b"), nullptr);
      EXPECT_NE(bars.FindText("3%%13120 l=ZC"), nullptr);
      // The main bar is shown by its straight length, without hook arcs.
      EXPECT_EQ(Bars(bars, c.m_fBanChang), 1);
      int hooks = 0;
      for (DxfEntity* e = bars.m_pHead; e; e = e->m_pNext)
        if (e->m_nType == DXF_POLYLINE)
          for (const DxfVertex& v : static_cast<DxfPolyline*>(e)->m_aVertex) hooks += std::fabs(v.bulge) == 1.0f;
      EXPECT_EQ(hooks, 0);
    }
    EXPECT_EQ(dim.Pop_ENV(), 0);
    EXPECT_EQ(bars.Pop_ENV(), 0);
    EXPECT_NE(dim.FindText("l"), nullptr);
    EXPECT_NE(dim.FindText("尺寸图"), nullptr);
    EXPECT_NE(bars.FindText("钢筋图"), nullptr);
    // A deep arch (length at least its radius) halves its central angle.
    EXPECT_EQ(Texts(dim, "73.7度"), k.angles ? 2 : 0) << k.rise;
    EXPECT_EQ(Texts(bars, "Nr") + Texts(bars, "Wr"), k.angles ? 2 : 0) << k.rise;
    // The half-angle texts go in the narrow Chinese style the drawing names.
    if (k.angles) {
      ASSERT_NE(dim.FindStyle("HZ"), nullptr);
      EXPECT_FLOAT_EQ(dim.FindStyle("HZ")->widthFactor, 0.75f);
    }
  }
}

// A half-circle plate (rise half its length) has its middle-surface centre on
// the chord: the half angle is a right angle, so the faces, the bars and the
// angle texts span the whole half circle rather than collapsing to a point.
TEST(SgtPlateViews, HalfCirclePlateSpansItsHalfCircle) {
  Plates p(1, 2.0f);
  const CZM_Ban_ChiCun c = p.Record();
  ASSERT_FLOAT_EQ(c.m_fBanChang, 4000);
  ASSERT_FLOAT_EQ(c.m_fShiGao, 2000);
  CZM_SGT_Ban_PingMian_Huban plan;
  CZM_SGT_Ban_ChiCun_HuBan dim;
  CZM_SGT_Ban_GangJin_HuBan bar;
  plan.SetChiCun(c), dim.SetChiCun(c), bar.SetChiCun(c);
  CPenSGT pl, dm, br;
  ASSERT_EQ(plan.DrawSGT(&pl), 1);
  ASSERT_EQ(dim.DrawSGT(&dm), 1);
  ASSERT_EQ(bar.DrawSGT(&br), 1);
  // Plan bar arcs at r 2090 and 1910 over π − 200/2000 rad.
  EXPECT_EQ(Bars(pl, 2090 * 3.0415927f, 1.0f), 1);
  EXPECT_EQ(Bars(pl, 1910 * 3.0415927f, 1.0f), 1);
  EXPECT_EQ(Bars(pl, 180), static_cast<int>(p.Cell(12)));
  EXPECT_EQ(Texts(dm, "90.0度"), 2);
  // Bar drawing: arcs a full thickness either side of the middle surface.
  EXPECT_EQ(Bars(br, 1750 * 3.1415927f, 1.0f), 1);
  EXPECT_EQ(Bars(br, 2250 * 3.1415927f, 1.0f), 1);
}

// The elevations of an arched plate stand on its inner chord, 2·Ri·cos θ1. A
// half-circle plate's end angle θ1 is 0, so its chord is the inner face's whole
// diameter, 2 × 1875 mm, as the plate a hair flatter gives; an end angle of 90°
// would draw the front and back views 0 mm long with their bars running backwards.
TEST(SgtPlateViews, HalfCirclePlateElevationsStandOnItsInnerDiameter) {
  for (float rise : {1.999f, 2.0f}) {
    Plates p(1, rise);
    const CZM_Ban_ChiCun c = p.Record();
    EXPECT_NEAR(c.m_fNeiXian, 3750, 2) << rise;
    EXPECT_GT(c.m_fGjJiao2, c.m_fGjJiao1) << rise;
    CPenSGT pen;
    ViewOf(c, &pen, 1);
    // The outline's long edges.
    int edges = 0;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE) {
        const DxfLine* l = static_cast<DxfLine*>(e);
        edges += std::fabs(std::hypot(l->m_fX2 - l->m_fX1, l->m_fY2 - l->m_fY1) - 3750) < 2;
      }
    EXPECT_EQ(edges, 2) << rise;
  }
}

// A rise past half the length (3 m over a 4 m plate) puts the arc's centre
// below the chord: R = 13/6 m and the half angle 112.6°, more than a right
// angle. The dimension texts, the bar arcs and the table's bar lengths follow
// that arc instead of a negative angle (bars of negative length, arcs drawn
// over the top of the circle).
TEST(SgtPlateViews, RisePastHalfTheLengthDrawsTheGreaterArc) {
  Plates p(1, 3.0f);
  const CZM_Ban_ChiCun c = p.Record();
  CZM_SGT_Ban_ChiCun_HuBan dim;
  CZM_SGT_Ban_GangJin_HuBan bar;
  dim.SetChiCun(c), bar.SetChiCun(c);
  CPenSGT dm, br;
  ASSERT_EQ(dim.DrawSGT(&dm), 1);
  ASSERT_EQ(bar.DrawSGT(&br), 1);
  EXPECT_EQ(Texts(dm, "112.6度"), 2);
  const float R = 13000.0f / 6, sweep = 2 * std::atan2(2000.0f, R - 3000);
  EXPECT_EQ(Bars(br, (R - 250) * sweep, 2.0f), 1);
  EXPECT_EQ(Bars(br, (R + 250) * sweep, 2.0f), 1);
  // The table's outer bar runs the same sweep on its own radius.
  EXPECT_NEAR(p.Cell(3), R / 1000, 0.001f);
  EXPECT_GT(p.Cell(6), 0.9f * R * sweep);
}

std::string ModelBytes(CCapdesignData& m, suite_test::TempDir& dir) {
  const std::string path = dir.File("model.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  m.SaveData(fp);
  std::fclose(fp);
  return suite_test::ReadFile(path);
}

std::vector<std::string> Order(CPenSGT& pen, const std::vector<std::string>& titles) {
  std::vector<std::string> order;
  for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t))
    for (const std::string& s : titles)
      if (s == t->m_strText.GetString()) order.push_back(s);
  return order;
}

TEST(SgtPlateSheet, SheetsPerTypeInLayoutOrderAudited) {
  suite_test::TempDir dir("sgt_plate");
  const std::vector<std::string> straight = {"背面图", "轴面图", "正面图", "平面图",
                                             "横断面图", "尺寸图", "板各部尺寸及钢筋数量表", "钢筋图"};
  const std::vector<std::string> arched = {"背面图", "轴面图", "正面图", "横断面图",
                                           "弧板平面图", "尺寸图", "钢筋图", "板各部尺寸及钢筋数量表"};
  const struct {
    int kind;
    float rise;
    const std::vector<std::string>* titles;
  } cases[] = {{0, 0.5f, &straight}, {1, 0.5f, &arched}, {1, 0, &straight}};
  for (const auto& k : cases) {
    Plates p(k.kind, k.rise);
    p.model->m_Ban.m_nKindNum = 2;
    p.model->m_Ban.m_Kind[1] = p.model->m_Ban.m_Kind[0];
    p.model->m_Ban.m_Kind[1].m_fKuan = 0.8f;
    CZM_SGT set;
    set.m_pData = p.model.get();
    set.m_nSGTType = 2;
    const std::string before = ModelBytes(*p.model, dir);
    CPenSGT pen;
    ASSERT_EQ(set.Draw_SGT(&pen, 0, 0), 1);
    EXPECT_EQ(ModelBytes(*p.model, dir), before);
    EXPECT_EQ(pen.Pop_ENV(), 0);
    std::vector<std::string> both = *k.titles;
    both.insert(both.end(), k.titles->begin(), k.titles->end());
    EXPECT_EQ(Order(pen, *k.titles), both) << k.kind << " " << k.rise;
    EXPECT_NE(pen.FindText("    按第1类板尺寸绘制, 单位为cm."), nullptr);
    EXPECT_NE(pen.FindText("    按第2类板尺寸绘制, 单位为cm."), nullptr);
    // Each sheet's table lists both plate types.
    const CPenSGT_DrawTab tab = pilex::SgtBanTable(*p.model, p.data);
    EXPECT_EQ(Texts(pen, tab.Cell(1, tab.m_nColNum - 1).GetString()), 2) << k.kind;
    // Two A2 sheets at 1:100 with their title blocks: each sheet's origin
    // 200 mm of paper right of what the pen held, its border starting 100 mm
    // (straight) or 60 mm (arched) left of that origin and 80 mm below it.
    const std::vector<CFRect> sheets = Frames(pen, 59400, 42000);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(Rects(pen, 20000, 4000), 2);
    const bool arch = k.kind == 1 && k.rise > 0;
    const float m = arch ? 6000 : 10000;
    EXPECT_NEAR(sheets[0].left, 20000 - m, 1) << k.kind << " " << k.rise;
    EXPECT_NEAR(sheets[0].top, -8000, 1) << k.kind << " " << k.rise;
    EXPECT_NEAR(sheets[1].top, -8000, 1) << k.kind << " " << k.rise;
    // The second sheet's origin is A right of the first sheet and its note.
    const CFRect all = pen.GetFRect();
    EXPECT_NEAR(sheets[1].left + m - 20000, sheets[0].right, 1) << k.kind << " " << k.rise;
    EXPECT_NEAR(all.right, sheets[1].right, 1) << k.kind << " " << k.rise;
    // Each note 6 × 20 mm right of the middle of its sheet, 40 and 50 mm below the origin.
    DxfText* notes[2] = {pen.FindText("说明:"), nullptr};
    ASSERT_NE(notes[0], nullptr);
    notes[1] = pen.FindText("说明:", notes[0]);
    ASSERT_NE(notes[1], nullptr);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(notes[i]->m_fX, (i == 0 ? 0 : sheets[0].right) + 59400 / 2 + 12000, 1) << i;
      EXPECT_NEAR(notes[i]->m_fY, -4000, 1) << i;
    }
    EXPECT_NEAR(pen.FindText("    按第2类板尺寸绘制, 单位为cm.")->m_fY, -5000, 1);
    const std::string path = dir.File("plate" + std::to_string(k.kind) + ".dxf");
    ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
    const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
    if (!audit.skipped) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
    }
  }
  // The default item's plates, straight and arched, lie within their sheet.
  for (int kind : {0, 1}) {
    CCapdesignData model;
    model.m_nZhiHuType = 1;
    model.m_Ban.m_nLeiXing = kind;
    CZM_SGT set;
    set.m_pData = &model;
    set.m_nSGTType = 2;
    CPenSGT pen;
    ASSERT_EQ(set.Draw_SGT(&pen, 0, 0), 1);
    EXPECT_EQ(Rects(pen, 59400, 42000), 1) << kind;
    EXPECT_NEAR(pen.GetFRect().Height(), 42000, 1) << kind;
    EXPECT_NEAR(pen.GetFRect().Width(), 59400, 1) << kind;
  }
  // A model without plate types has no sheet.
  Plates none;
  none.model->m_Ban.m_nKindNum = 0;
  CZM_SGT set;
  set.m_pData = none.model.get();
  set.m_nSGTType = 2;
  CPenSGT empty;
  set.Draw_SGT(&empty, 0, 0);
  EXPECT_EQ(empty.GetEntityCount(), 0);
  CZM_SGT_Ban plates;
  plates.m_pData = none.model.get();
  EXPECT_EQ(plates.DrawSGTBan(&empty, 0, 0), 1);
  EXPECT_EQ(empty.GetEntityCount(), 0);
}

// The title of a piece drawn alone, as it stands on the sheet at 1:100.
CFRect TitleOnSheet(const char* title, float scale, const std::function<void(CPenSGT*)>& draw) {
  CPenSGT alone;
  alone.SetCurBiLi(scale);
  draw(&alone);
  const DxfText* t = alone.FindText(title);
  const float k = 100 / scale;
  return t ? CFRect(t->m_fX * k, t->m_fY * k, t->m_fX * k, t->m_fY * k) : CFRect();
}

TEST(SgtPlateSheet, PiecesStandWhereTheSheetPutsThem) {
  // Straight and arched plates at the layout scales a plate sheet is drawn
  // in: the border keeps its place below and left of the views, and the
  // pieces placed from others' sizes stand where those sizes put them.
  const struct {
    int kind;
    float width, layout, dims, bars, rise = 0.5f;
  } cases[] = {
      {0, 0.6f, 20, 25, 50}, {0, 1.0f, 20, 25, 50}, {0, 1.5f, 25, 25, 50}, {0, 1.0f, 30, 30, 50},
      {1, 0.6f, 20, 25, 50}, {1, 1.0f, 20, 25, 50}, {1, 1.5f, 25, 25, 50}, {1, 1.0f, 30, 30, 50},
      {1, 1.0f, 25, 25, 50, 1.2f},
  };
  for (const auto& c : cases) {
    Plates p(c.kind, c.rise);
    p.model->m_Ban.m_Kind[0].m_fKuan = c.width;
    CZM_SGT_Ban sheet;
    sheet.m_pData = p.model.get();
    sheet.m_BanData = p.data;
    sheet.m_BanData.m_fBiLi_BuZhi = c.layout;
    sheet.m_BanData.m_fBiLi_ChiCun = c.dims;
    sheet.m_BanData.m_fBiLi_GangJin = c.bars;
    CPenSGT pen;
    pen.SetCurBiLi(100);
    ASSERT_EQ(sheet.DrawSGTBan_one(&pen, 0, 0, 0), 1);
    const std::vector<CFRect> border = Frames(pen, 59400, 42000);
    ASSERT_EQ(border.size(), 1u);
    EXPECT_NEAR(border[0].left, c.kind ? -6000 : -10000, 1) << c.kind << " 1:" << c.layout;
    EXPECT_NEAR(border[0].top, -8000, 1) << c.kind << " 1:" << c.layout;

    const CZM_Ban_ChiCun r = *sheet.m_pChiCun;
    const DxfText* table = pen.FindText("板各部尺寸及钢筋数量表");
    const DxfText* back = pen.FindText("背面图");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(back, nullptr);
    const CPenSGT_DrawTab tab = pilex::SgtBanTable(*p.model, sheet.m_BanData);
    float W = 0;
    for (int j = 0; j < tab.m_nColNum; ++j) W += tab.m_fColWidth[j];
    const float g = 2000;
    if (c.kind == 0) {
      // The back view at the origin; the table on the dimension drawing's
      // height, and the bar drawing above both, 2·20 mm in from the table.
      const CFRect b = TitleOnSheet("背面图", c.layout, [&](CPenSGT* q) { ViewOf(r, q, 0); });
      EXPECT_NEAR(back->m_fX, b.left, 1);
      EXPECT_NEAR(back->m_fY, b.top, 1);
      CPenSGT dims, bars;
      CZM_SGT_Ban_ChiCun_ZhiBan d;
      CZM_SGT_Ban_GangJin_ZhiBan gj;
      d.SetChiCun(r), gj.SetChiCun(r);
      dims.SetCurBiLi(c.dims), bars.SetCurBiLi(c.bars);
      d.DrawSGT(&dims), gj.DrawSGT(&bars);
      const float Hd = dims.GetFRect().Height() * 100 / c.dims, Hb = bars.GetFRect().Height() * 100 / c.bars;
      const float X2 = table->m_fX - W / 2;
      EXPECT_NEAR(table->m_fY, Hd + 1000, 1) << c.width << " 1:" << c.layout;
      const CFRect t = TitleOnSheet("钢筋图", c.bars, [&](CPenSGT* q) { gj.DrawSGT(q); });
      const DxfText* barTitle = pen.FindText("钢筋图");
      ASSERT_NE(barTitle, nullptr);
      EXPECT_NEAR(barTitle->m_fX, t.left + X2 + 2 * g, 1) << c.width << " 1:" << c.layout;
      EXPECT_NEAR(barTitle->m_fY, t.top + Hb + Hd + 1.5f * g, 1) << c.width << " 1:" << c.layout;
    } else {
      // The back view drawn on the inner chord moves right by half the
      // difference of the chords at 100/n.
      const float dB = (r.m_fBanChang - r.m_fNeiXian) / 2 / c.layout * 100;
      const CFRect b = TitleOnSheet("背面图", c.layout, [&](CPenSGT* q) { ViewOf(r, q, 1); });
      EXPECT_GT(dB, 1);
      EXPECT_NEAR(back->m_fX, b.left + dB, 1) << c.width << " 1:" << c.layout;
      EXPECT_NEAR(back->m_fY, b.top, 1) << c.width << " 1:" << c.layout;
    }
  }
}

}  // namespace
