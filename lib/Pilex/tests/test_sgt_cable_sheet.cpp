// The anchor-cable sheet: the anchor block's views, the anchor-head detail,
// the supports and the bearing plate, and the composed sheet as a DXF file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_set.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

struct Cable {
  std::unique_ptr<CCapdesignData> model = std::make_unique<CCapdesignData>();
  CZM_SGT_MaoSuo m;
  explicit Cable(int anchors = 1) {
    model->m_nMaoGanNum = anchors;
    for (int i = 0; i < anchors; ++i) {
      model->m_MaoGan[i].m_fJiaoDu = 15;
      model->m_MaoGan[i].m_nMaoGuZhiJing = 400;
      model->m_MaoGan[i].m_nLeiXing = 1;
      CJP_GangJin_T& g = model->m_MaoGan[i].m_GangJin;
      g.Set(6, g.GetDegree(), g.GetDiameter());
    }
    m.m_pModel = model.get();
  }
};

struct Seg {
  float x1, y1, x2, y2;
  float Length() const { return std::hypot(x2 - x1, y2 - y1); }
};

// Straight strokes of the drawing: lines and polylines laid out by their length.
std::vector<Seg> Segments(const CPenSGT& pen, bool polylinesOnly = false) {
  std::vector<Seg> out;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE && !polylinesOnly) {
      const DxfLine* l = static_cast<DxfLine*>(e);
      out.push_back({l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2});
    } else if (e->m_nType == DXF_POLYLINE) {
      const DxfPolyline* p = static_cast<DxfPolyline*>(e);
      float len = 0;
      for (size_t i = 1; i < p->m_aVertex.size(); ++i)
        len += std::hypot(p->m_aVertex[i].x - p->m_aVertex[i - 1].x, p->m_aVertex[i].y - p->m_aVertex[i - 1].y);
      if (!p->m_aVertex.empty())
        out.push_back({p->m_aVertex.front().x, p->m_aVertex.front().y, p->m_aVertex.front().x + len,
                       p->m_aVertex.front().y});
    }
  }
  return out;
}

int CountLength(const std::vector<Seg>& segs, float len, float tol = 0.5f) {
  int n = 0;
  for (const Seg& s : segs) n += std::fabs(s.Length() - len) < tol;
  return n;
}

bool HasLine(const CPenSGT& pen, float x1, float y1, float x2, float y2, float tol) {
  for (const Seg& s : Segments(pen)) {
    const bool fwd = std::hypot(s.x1 - x1, s.y1 - y1) < tol && std::hypot(s.x2 - x2, s.y2 - y2) < tol;
    const bool back = std::hypot(s.x1 - x2, s.y1 - y2) < tol && std::hypot(s.x2 - x1, s.y2 - y1) < tol;
    if (fwd || back) return true;
  }
  return false;
}

int Texts(CPenSGT& pen, const char* text) {
  int n = 0;
  for (DxfText* t = pen.FindText(text); t; t = pen.FindText(text, t)) ++n;
  return n;
}

int Circles(const CPenSGT& pen, float r) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_CIRCLE && std::fabs(static_cast<DxfCircle*>(e)->m_fR - r) < 0.01f) ++n;
  return n;
}

// The A2 sheet edges at 1:100 (closed rectangles 59400 by 42000).
int Rects(const CPenSGT& pen) {
  int n = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    CFRect r(1e9f, 1e9f, -1e9f, -1e9f);
    for (const DxfVertex& v : static_cast<DxfPolyline*>(e)->m_aVertex) r.AddPoint(v.x, v.y);
    n += std::fabs(r.Width() - 59400) < 1 && std::fabs(r.Height() - 42000) < 1;
  }
  return n;
}

TEST(SgtCableViews, DesignViewOutlineAndAngleNotes) {
  Cable c;
  c.m.m_fQingJiao = 15;
  CPenSGT pen;
  ASSERT_EQ(c.m.Draw_TY_Maodun(&pen, 0, 0), 1);
  EXPECT_EQ(pen.Pop_ENV(), 0);
  // Block 500 × 500, T 400, θ 15°, faces at 45°: the outer corners of faces B and C.
  EXPECT_TRUE(HasLine(pen, 1045.4f, -672.2f, 635.0f, 357.2f, 2)) << "edge P2-P1";
  EXPECT_TRUE(HasLine(pen, -1045.4f, -672.2f, 1045.4f, -672.2f, 2)) << "edge P4-P2";
  EXPECT_EQ(Circles(pen, 36), 1);
  EXPECT_NE(pen.FindText("锚墩设计图"), nullptr);

  const struct {
    float A, B, a1, a2;
    const char *line1, *line2;
  } cases[] = {
      {45, 45, 0, 45, "锚墩的A 和 B面与顶面夹角为45(度),", "锚墩的C面与水平面夹角为45, D面与水平面夹角为0(度)."},
      {45, 46, 30, 30, "锚墩的A面与顶面夹角为45(度), B面与顶面夹角为46(度),", "锚墩的C 和 D面与水平面夹角为30(度)."},
  };
  for (const auto& k : cases) {
    c.m.m_fJiaoA = k.A, c.m.m_fJiaoB = k.B, c.m.m_fAlpha1 = k.a1, c.m.m_fAlpha2 = k.a2;
    CPenSGT p;
    c.m.Draw_TY_Maodun(&p, 0, 0);
    EXPECT_NE(p.FindText(k.line1), nullptr) << k.line1;
    EXPECT_NE(p.FindText(k.line2), nullptr) << k.line2;
  }
  // A block half a millimetre wide is drawn so; a negative width is 1 mm.
  for (const auto& [given, drawn] : {std::pair{0.5f, 0.5f}, std::pair{-3.0f, 1.0f}}) {
    c.model->m_MaoDun.m_fA = given;
    CPenSGT narrow;
    c.m.Draw_TY_Maodun(&narrow, 0, 0);
    EXPECT_TRUE(HasLine(narrow, drawn / 2, 250, -drawn / 2, 250, 0.01f)) << given;
  }
  c.model->m_MaoDun.m_fA = 500;
  // A block of no height still draws (1 mm high), never a division by zero.
  c.model->m_MaoDun.m_fB = 0;
  CPenSGT flat;
  EXPECT_EQ(c.m.Draw_TY_Maodun(&flat, 0, 0), 1);
  const CFRect r = flat.GetFRect();
  EXPECT_TRUE(std::isfinite(r.Width()) && std::isfinite(r.Height()));
}

// Bars of a direction that start where they overhang the outer bars across.
int BarsFrom(const std::vector<Seg>& segs, float x, float y, float len) {
  int n = 0;
  for (const Seg& s : segs) n += std::fabs(s.Length() - len) < 0.5f && (std::fabs(s.x1 - x) < 0.01f || std::fabs(s.y1 - y) < 0.01f);
  return n;
}

TEST(SgtCableViews, MeshViewBarsOverhangTheBarGroup) {
  Cable c;
  CPenSGT pen;
  ASSERT_EQ(c.m.Draw_PJ_MaoDun(&pen, 0, 0), 1);
  EXPECT_EQ(pen.Pop_ENV(), 0);
  // Six bars each way over the spacings' 400, q = 10 × 10/20 = 5 past the
  // outer bars at both ends: 410 long, from x = −5 or y = −5.
  const std::vector<Seg> segs = Segments(pen, true);
  EXPECT_EQ(CountLength(segs, 410), 12);
  EXPECT_EQ(CountLength(segs, 420), 0);
  EXPECT_EQ(BarsFrom(segs, -5, -5, 410), 12);
  const std::vector<struct_MaoDunCL> rows = c.m.Form_MaodunRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_STREQ(rows[2].szShuLiang, "15.120/5.974 ");
  // A square mesh is all N1; its erection bars are N2.
  EXPECT_EQ(Texts(pen, "N1"), 2);
  EXPECT_EQ(Texts(pen, "N2"), 2);
  EXPECT_EQ(Texts(pen, "N3"), 0);
  EXPECT_NE(pen.FindText("注: 钢筋网各节点间采用焊接连接."), nullptr);

  // Unequal widths: N1 across, N2 along, erection bars N3; a grade above the
  // first draws size 20, so q = 10.
  c.m.m_nWangKuanL2 = 400;
  c.m.m_strJianjuL2 = "60,60,140,60,60";
  c.m.m_nGangJinDengJi = 2;
  CPenSGT other;
  c.m.Draw_PJ_MaoDun(&other, 0, 0);
  EXPECT_EQ(Texts(other, "N1"), 1);
  EXPECT_EQ(Texts(other, "N2"), 1);
  EXPECT_EQ(Texts(other, "N3"), 2);
  const std::vector<Seg> unequal = Segments(other, true);
  EXPECT_EQ(CountLength(unequal, 420), 6);  // along L1: 400 + 2q
  EXPECT_EQ(CountLength(unequal, 400), 6);  // along L2: 380 + 2q
  c.m.m_nGangJinDengJi = 1;

  // An empty spacing text leaves out that direction's call-out; its one bar
  // stays, and the bars across it are only the overhangs long.
  c.m.m_strJianjuL2 = "";
  CPenSGT empty;
  c.m.Draw_PJ_MaoDun(&empty, 0, 0);
  EXPECT_EQ(Texts(empty, "N1"), 0);
  EXPECT_EQ(Texts(empty, "N2"), 1);
  const std::vector<Seg> one = Segments(empty, true);
  EXPECT_EQ(CountLength(one, 410), 1);
  EXPECT_EQ(CountLength(one, 10), 6);
}

TEST(SgtCableViews, AnchorHeadDetailLayersAndErectionBars) {
  Cable none(0);
  CPenSGT blank;
  EXPECT_EQ(none.m.Draw_LM_Maodun(&blank, 0, 0), 1);
  EXPECT_EQ(blank.GetEntityCount(), 0);
  CZM_SGT_MaoSuo orphan;
  EXPECT_EQ(orphan.Draw_LM_Maodun(&blank, 0, 0), 0);

  Cable c;
  c.model->m_MaoGan[0].m_fJiaoDu = 20;
  CPenSGT pen;
  ASSERT_EQ(c.m.Draw_LM_Maodun(&pen, 0, 0), 1);
  EXPECT_EQ(pen.Pop_ENV(), 0);
  EXPECT_FLOAT_EQ(c.m.m_fQingJiao, 20);
  EXPECT_NE(pen.FindText("锚头结构图"), nullptr);
  EXPECT_NE(pen.FindText("注:用 C20 混凝土封闭后的外锚头为正四棱台形."), nullptr);

  // In the detail's own frame: layers at 50, 110 and 170 from the bearing
  // face, and two erection bars from the first layer to b past the last
  // one's dots, whatever length the schedule is given: 120 + 2b.
  struct Case {
    int grade;
    float b;
  };
  for (const Case& k : {Case{1, 10}, Case{2, 20}}) {
    c.m.m_nGangJinDengJi = k.grade;
    c.m.m_nJiaLiJinChang = 300;
    CPenSGT detail;
    c.m.Draw_LMPJ_Maodun(&detail, 0, 0);
    const std::vector<Seg> segs = Segments(detail, true);
    std::vector<float> layers;
    for (const Seg& s : segs)
      if (std::fabs(s.Length() - 400) < 0.5f) layers.push_back(s.x1);
    EXPECT_EQ(layers, (std::vector<float>{50, 110, 170})) << k.grade;
    int erection = 0;
    for (const Seg& s : segs) erection += std::fabs(s.Length() - (120 + 2 * k.b)) < 0.5f && std::fabs(s.x1 - 50) < 0.01f;
    EXPECT_EQ(erection, 2) << k.grade;
    EXPECT_EQ(CountLength(segs, 300), 0) << k.grade;
  }
  c.m.m_nJiaLiJinChang = 140;
  EXPECT_STREQ(c.m.Form_MaodunRows()[3].szShuLiang, " 0.560/0.221 ");
}

TEST(SgtCableViews, SupportsAndBearingPlateDimensions) {
  Cable c;  // hole 400, six strands
  CPenSGT zj;
  ASSERT_EQ(c.m.Draw_ZhiJia(&zj, 0, 0), 1);
  for (const char* t : {"R13.5", "R160", "R185", "R2005", "对中支架"}) EXPECT_NE(zj.FindText(t), nullptr) << t;
  EXPECT_EQ(Circles(zj, 12.5f), 6);
  CPenSGT gl;
  ASSERT_EQ(c.m.Draw_GeLiJia(&gl, 0, 0), 1);
  for (const char* t : {"R13.5", "R190", "R175", "R15", "隔离支架"}) EXPECT_NE(gl.FindText(t), nullptr) << t;
  EXPECT_EQ(Circles(gl, 9.0f), 6);
  int notches = 0;
  for (DxfEntity* e = gl.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_ARC && std::fabs(static_cast<DxfArc*>(e)->m_fR - 15) < 0.01f) {
      // Each notch is centred between two strands, on the hole's circle.
      const DxfArc* a = static_cast<DxfArc*>(e);
      const float ang = std::atan2(a->m_fCY - 200, a->m_fCX - 200) * 180 / 3.1415927f;
      EXPECT_NEAR(std::fmod(ang + 360 + 30, 60.0f), 0, 0.01) << ang;
      ++notches;
    }
  EXPECT_EQ(notches, 6);
  CPenSGT db;
  ASSERT_EQ(c.m.Draw_DianBan(&db, 0, 0), 1);
  EXPECT_EQ(db.Pop_ENV(), 0);
  for (const char* t : {"64", "72", "200", "50", "钢套筒垫板"}) EXPECT_NE(db.FindText(t), nullptr) << t;
  EXPECT_EQ(Circles(db, 36), 1);
  EXPECT_EQ(Circles(db, 32), 1);
  // The break across the sleeve at x = P + J = 640 (t = 7.2): its zigzag
  // runs t along the sleeve about the middle and swings 2t off it.
  int breaks = 0;
  for (DxfEntity* e = db.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    const std::vector<DxfVertex>& v = static_cast<DxfPolyline*>(e)->m_aVertex;
    if (v.size() != 6 || std::fabs(v[0].x - 640) > 0.01f || std::fabs(v[0].y - 64) > 0.01f) continue;
    EXPECT_NEAR(v[1].y, 64 + 36 - 3.6f, 0.01f);
    EXPECT_NEAR(v[4].y, 64 + 36 + 3.6f, 0.01f);
    EXPECT_NEAR(std::fabs(v[2].x - 640), 14.4f, 0.01f);
    ++breaks;
  }
  EXPECT_EQ(breaks, 1);
}

TEST(SgtCableViews, RadiusDimensionShortensOnlyPastItsLead) {
  const struct {
    float r, lead;
    int decimals, moveFlag;
    const char* text;
    float textAt;  // distance of the text from the centre along the radius
  } cases[] = {
      {13.5f, 13.5f, 1, 1, "R13.5", 6.75f},  // not longer than its lead: text mid-line
      {2005, 200, 0, 1, "R2005", 1925},      // starts 1905 out, text on the short leader
      {2005, 200, 0, 0, "R2005", 1002.5f},   // not asked to move: mid-line
  };
  for (const auto& c : cases) {
    CPenSGT pen;
    pen.SetCurBiLi(10);
    EXPECT_EQ(CZM_SGT_MaoSuo::Draw_Dim_Radius(&pen, 0, 0, c.r, 0, 1, c.lead, c.decimals, 0, c.moveFlag, 1), 0);
    EXPECT_EQ(pen.Pop_ENV(), 0);
    EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 10);
    const DxfText* t = pen.FindText(c.text);
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_NEAR(t->m_fX, c.textAt, 0.01) << c.r << " " << c.moveFlag;
    ASSERT_EQ(pen.GetGroups().size(), 1u);  // one dimension, one group
    // A radius dimension is an element of kind 8, sub-kind 1.
    EXPECT_EQ(pen.GetGroups()[0].tuSuKind, 8);
    EXPECT_EQ(pen.GetGroups()[0].tuSuSubKind, 1);
    EXPECT_EQ(pen.GetGroups()[0].serial, 1);
  }
}

std::string ModelBytes(CCapdesignData& m, suite_test::TempDir& dir) {
  const std::string path = dir.File("model.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  m.SaveData(fp);
  std::fclose(fp);
  return suite_test::ReadFile(path);
}

TEST(SgtCableSheet, ViewsInOrderBorderAndAudit) {
  suite_test::TempDir dir("sgt_cable");
  Cable c(2);
  CZM_SGT set;
  set.m_pData = c.model.get();
  set.m_nSGTType = 1;
  const std::string before = ModelBytes(*c.model, dir);
  CPenSGT pen;
  ASSERT_EQ(set.Draw_SGT(&pen, 0, 0), 1);
  EXPECT_EQ(ModelBytes(*c.model, dir), before);
  EXPECT_EQ(pen.Pop_ENV(), 0);

  const std::vector<std::string> titles = {"锚墩设计图", "锚墩钢筋图", "锚头结构图", "锚墩材料表", "锚索材料表",
                                           "对中支架",   "隔离支架",   "钢套筒垫板"};
  std::vector<std::string> order;
  for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t))
    for (const std::string& s : titles)
      if (s == t->m_strText.GetString()) order.push_back(s);
  EXPECT_EQ(order, titles);
  EXPECT_NE(pen.FindText("注: 本图尺寸除注明者外均以毫米计."), nullptr);
  EXPECT_EQ(Texts(pen, "  2"), 2);  // the second anchor and the block's second row
  // The A2 border at 1:100 holds the whole sheet.
  EXPECT_EQ(Rects(pen), 1);
  const CFRect r = pen.GetFRect();
  EXPECT_NEAR(r.Width(), 59400, 1);
  EXPECT_NEAR(r.Height(), 42000, 1);

  const std::string path = dir.File("cable.dxf");
  ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }

  // Without anchors there is no sheet.
  c.model->m_nMaoGanNum = 0;
  CPenSGT empty;
  EXPECT_EQ(set.Draw_SGT(&empty, 0, 0), 0);
  EXPECT_EQ(empty.GetEntityCount(), 0);
}

// The extents of what the sheet held before its border, and the border's
// outer edge (the first A2 rectangle).
void SheetAndBorder(const CPenSGT& pen, CFRect& views, CFRect& border) {
  views = CFRect(1e9f, 1e9f, -1e9f, -1e9f);
  border = views;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_POLYLINE) {
      CFRect r(1e9f, 1e9f, -1e9f, -1e9f);
      for (const DxfVertex& v : static_cast<DxfPolyline*>(e)->m_aVertex) r.AddPoint(v.x, v.y);
      if (std::fabs(r.Width() - 59400) < 1 && std::fabs(r.Height() - 42000) < 1) {
        border = r;
        return;
      }
    }
    e->AddExtent(views);
  }
}

TEST(SgtCableSheet, BorderCentredAcrossAndFiftyFiveBelowTheViews) {
  // Design view, details and supports at scales about the defaults (1:20,
  // 1:10, 1:10), some making the views taller than the sheet leaves room for:
  // the border stays 55 mm under the lowest view and centred across.
  const struct {
    float design, detail, support;
  } cases[] = {{20, 10, 10}, {50, 20, 20}, {30, 10, 5}, {15, 10, 10}, {15, 10, 5}, {15, 20, 5}};
  for (const auto& k : cases) {
    Cable c(2);
    c.m.m_fBiLi = k.design, c.m.m_fXiangTuBiLi = k.detail, c.m.m_fZhiJiaBiLi = k.support;
    CPenSGT pen;
    ASSERT_EQ(c.m.Draw_MaoSuo_SGT(&pen, 0, 0), 1);
    EXPECT_EQ(Rects(pen), 1);
    CFRect views, border;
    SheetAndBorder(pen, views, border);
    EXPECT_NEAR(border.left, views.left - (59400 - views.Width()) / 2, 1) << k.design << " " << k.detail;
    EXPECT_NEAR(border.top, views.top - 5500, 1) << k.design << " " << k.detail << " " << k.support;
  }
}

TEST(SgtCableSheet, FigureFilesFromTheProgramFolder) {
  suite_test::TempDir dir("sgt_cable_fig");
  std::filesystem::create_directories(dir.File("WMF"));
  for (const char* name : {"maosuo", "DaoXM"}) {
    CPenSGT fig;
    fig.Draw_Line(6, 0, 0, 50, 20, true);
    fig.Draw_Text(0, 0, 0, 0, name, "BL");
    ASSERT_EQ(fig.Write_MemDxf_To_File(dir.File(std::string("WMF/") + name + ".dxf").c_str()), 1);
  }
  const CString saved = G_strExePath;
  G_strExePath = dir.Folder().c_str();
  Cable c;
  CPenSGT pen;
  pen.SetCurBiLi(100);
  EXPECT_EQ(c.m.Draw_MaoSuo_SGT(&pen, 0, 0), 1);
  G_strExePath = saved;
  // Both figures are on the sheet, at a hundred times their size.
  for (const char* name : {"maosuo", "DaoXM"}) EXPECT_EQ(Texts(pen, name), 1) << name;
  EXPECT_EQ(CountLength(Segments(pen), 100 * std::hypot(50.0f, 20.0f), 1), 2);
  EXPECT_EQ(Rects(pen), 1);
}

TEST(SgtCableSheet, FiguresArePlacedByTheirExtentsInFileUnits) {
  // The same two figures drawn at the file's origin and 10, 5 units off it:
  // the offset moves the placing point back by 10, 5 while the insertion
  // carries the figure forward a hundred times that, 990, 495 in all.
  const float len = 100 * std::hypot(50.0f, 20.0f);
  std::vector<Seg> placed[2];
  const float offsets[2][2] = {{0, 0}, {10, 5}};
  for (int k = 0; k < 2; ++k) {
    suite_test::TempDir dir("sgt_cable_off");
    std::filesystem::create_directories(dir.File("WMF"));
    for (const char* name : {"maosuo", "DaoXM"}) {
      CPenSGT fig;
      fig.Draw_Line(6, offsets[k][0], offsets[k][1], offsets[k][0] + 50, offsets[k][1] + 20, true);
      ASSERT_EQ(fig.Write_MemDxf_To_File(dir.File(std::string("WMF/") + name + ".dxf").c_str()), 1);
    }
    const CString saved = G_strExePath;
    G_strExePath = dir.Folder().c_str();
    Cable c;
    CPenSGT pen;
    EXPECT_EQ(c.m.Draw_MaoSuo_SGT(&pen, 0, 0), 1);
    G_strExePath = saved;
    for (const Seg& g : Segments(pen))
      if (std::fabs(g.Length() - len) < 1) placed[k].push_back(g);
    ASSERT_EQ(placed[k].size(), 2u) << k;
  }
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(placed[1][i].x1 - placed[0][i].x1, 990, 0.5f) << i;
    EXPECT_NEAR(placed[1][i].y1 - placed[0][i].y1, 495, 0.5f) << i;
  }
}

// A sheet draws every mesh layer; one with more than a hundred thousand (a near-vertical anchor
// gives millions) is refused naming the field, with nothing drawn, rather than never finished.
TEST(SgtCableSheet, ASheetOfTooManyMeshLayersIsRefused) {
  auto layers = [](int n) {
    std::string t = "50";
    for (int i = 1; i < n; ++i) t += ",20";
    return t;
  };
  const struct {
    int layers;
    bool drawn;
  } cases[] = {{1141, true}, {100000, true}, {100001, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.layers);
    Cable c;
    c.m.m_strCengJu = layers(k.layers).c_str();
    ClearMessageLog();
    CPenSGT pen;
    EXPECT_EQ(c.m.Draw_MaoSuo_SGT(&pen, 0, 0), k.drawn ? 1 : 0);
    EXPECT_EQ(pen.GetEntityCount() > 0, k.drawn);
    EXPECT_EQ(MessageLog().size(), k.drawn ? 0u : 1u);
    if (!k.drawn && !MessageLog().empty()) {
      EXPECT_NE(std::string(MessageLog()[0].text.GetString()).find("锚墩网片钢筋层距共100001层"), std::string::npos);
    }
  }
  // An anchor a thousandth of a degree short of vertical derives over a million layers; its sheet is refused at once.
  Cable c;
  c.model->m_MaoGan[0].m_fJiaoDu = 89.999f;
  c.model->m_MaoDun.m_fS = 20;
  c.m.IniData_FromZT();
  ClearMessageLog();
  CPenSGT pen;
  EXPECT_EQ(c.m.Draw_MaoSuo_SGT(&pen, 0, 0), 0);
  EXPECT_EQ(MessageLog().size(), 1u);
  ClearMessageLog();
}

}  // namespace
