// The reinforced column section of the construction drawing: bar positions
// from the texts, the section with its stirrups, dots, call-outs and
// dimensions, and the plain section of a failed selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calcore/ZhuJMJiSuan.h"
#include "calcore/ZhuJMResult.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/frect.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"
#include "mfc/encoding.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

// A pen that counts what the drawing asks of it and draws it as well.
class CountingPen : public CPenSGT {
 public:
  CountingPen() { SetCurBiLi(20); }
  int LayerEnv(int i) const { return m_aLayerEnv[i]; }
  void Draw_DotSteel(float x, float y, float angle, int n, const float* sp) override {
    dots += n + 1;
    CPenSGT::Draw_DotSteel(x, y, angle, n, sp);
  }
  void Draw_DotSteels_Circle(float x, float y, float r, float a0, int n, const float* st) override {
    dots += n + 1;
    ringRadius = r;
    CPenSGT::Draw_DotSteels_Circle(x, y, r, a0, n, st);
  }
  void Draw_RectBinder(float x, float y, float w, float h, float a, float r1, int r2) override {
    ++rect;
    CPenSGT::Draw_RectBinder(x, y, w, h, a, r1, r2);
  }
  void Draw_PolygonBinder(int n, const float* xs, const float* ys, int at, int r) override {
    ++polygon, polygonPoints = n, polygonHook = at;
    CPenSGT::Draw_PolygonBinder(n, xs, ys, at, r);
  }
  void Draw_CircularBinder(float x, float y, float r) override {
    ++circular;
    CPenSGT::Draw_CircularBinder(x, y, r);
  }
  void Draw_PLineSteel(float d, int n, const float* xs, const float* ys, const float* b, int e1, int e2, int r3,
                       int r4) override {
    ++bent, bentPoints = n;
    CPenSGT::Draw_PLineSteel(d, n, xs, ys, b, e1, e2, r3, r4);
  }
  void Draw_StrainSteel(float x1, float y1, float x2, float y2) override {
    ++ties;
    CPenSGT::Draw_StrainSteel(x1, y1, x2, y2);
  }
  void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, const char* text,
                           const char* key, int mark, int flag, const char* text2, const char* layer,
                           const char* color) override {
    callouts.push_back({x, y, p1, p2, p3, angle, text, mark, listBars, rowSpacings});
    listBars = rowSpacings = -1;
    CPenSGT::Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, text, key, mark, flag, text2, layer, color);
  }
  void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, int n, const float* sp,
                           const char* text, const char* key, int mark, int rowLine, int flag2, const char* text2,
                           const char* layer, const char* color) override {
    rowSpacings = n;
    CPenSGT::Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, n, sp, text, key, mark, rowLine, flag2, text2, layer,
                                 color);
  }
  void Draw_LeaderSteelDimList(float x, float y, float p1, float p2, float p3, float angle, int n, const float* xs,
                               const float* ys, const char* text, const char* key, int mark, int flag2,
                               const char* text2, const char* layer, const char* color) override {
    listBars = n;
    CPenSGT::Draw_LeaderSteelDimList(x, y, p1, p2, p3, angle, n, xs, ys, text, key, mark, flag2, text2, layer,
                                     color);
  }
  struct CallOut {
    float x, y, dx, dy, run, angle;
    std::string text;
    int mark;
    int further;   // bars of a list form beyond the first; -1 another form
    int spacings;  // spacings of a row form; -1 another form
  };
  float ringRadius = 0;
  int dots = 0, rect = 0, polygon = 0, polygonPoints = 0, polygonHook = -1, circular = 0, bent = 0, bentPoints = 0,
      ties = 0;
  std::vector<CallOut> callouts;

 private:
  int listBars = -1, rowSpacings = -1;
};

// Numeric texts of a written drawing, counted: the dimensions (axis label
// "1" aside; the marks are left out by drawing mode 2 where a test counts).
struct Written {
  std::map<std::string, int> texts;
  suite_test::DxfAudit audit;
  int Numbers() const {
    int n = 0;
    for (const auto& [t, k] : texts)
      if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos && std::atoi(t.c_str()) >= 10)
        n += k;
    return n;
  }
};

Written Write(CPenSGT& pen) {
  suite_test::TempDir dir;
  const std::string path = dir.File("section.dxf");
  EXPECT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  Written w;
  w.audit = suite_test::AuditDxf(path);
  FILE* f = std::fopen(path.c_str(), "r");
  char code[64], value[512];
  while (f && std::fgets(code, sizeof code, f) && std::fgets(value, sizeof value, f)) {
    std::string c = code, v = value;
    c.erase(0, c.find_first_not_of(' '));
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
    if (c == "1\n" || c == "1\r\n") ++w.texts[v];
  }
  if (f) std::fclose(f);
  return w;
}

// The entities of a written drawing, each with its group values (the first
// value of a code kept, the heights as all of them).
struct Entity {
  std::string kind;
  std::map<std::string, std::string> codes;
  std::vector<float> ys;
};
std::vector<Entity> Entities(CPenSGT& pen) {
  suite_test::TempDir dir;
  const std::string path = dir.File("entities.dxf");
  EXPECT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  std::vector<Entity> out;
  FILE* f = std::fopen(path.c_str(), "r");
  char code[64], value[512];
  bool inEntities = false;
  while (f && std::fgets(code, sizeof code, f) && std::fgets(value, sizeof value, f)) {
    std::string c = code, v = value;
    c.erase(0, c.find_first_not_of(' '));
    while (!c.empty() && (c.back() == '\n' || c.back() == '\r')) c.pop_back();
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
    if (c == "2" && v == "ENTITIES") inEntities = true;
    if (c == "0" && v == "ENDSEC") inEntities = false;
    if (!inEntities) continue;
    if (c == "0") {
      out.push_back({v, {}, {}});
    } else if (!out.empty()) {
      out.back().codes.emplace(c, v);
      if (c == "20") out.back().ys.push_back(std::stof(v));
    }
  }
  if (f) std::fclose(f);
  return out;
}

void ExpectClean(const Written& w) {
  if (!w.audit.skipped) {
    EXPECT_TRUE(w.audit.Clean()) << w.audit.output;
  }
}

// A 400 x 600 column whose scheme is written by hand: main bars top and
// bottom, side bars left and right, stirrups of the given legs.
struct Section {
  Section() {
    d.m_fB = 400, d.m_fH = 600, d.m_fZhouXianX = 200, d.m_fZhouXianY = 300;
    d.m_nZJJiBie = 3, d.m_nGJJiBie = 1;
    r.m_pData = &d;
    s().m_pData = &d;
    s().m_pResult = &r;
  }
  CZhuXuanJinRes& s() { return r.m_XuanJinRes; }
  void Faces(const char* top, const char* bottom, const char* side, int legs1, int legs2) {
    s().m_ZJShang.m_szPaiPJ[0] = top;
    s().m_ZJXia.m_szPaiPJ[0] = bottom;
    s().m_ZJZuo.m_szPaiPJ[0] = side;
    s().m_ZJYou.m_szPaiPJ[0] = side;
    s().m_GuJin1.m_szPJ = "d8@200", s().m_GuJin1.m_nZhiShu = legs1;
    s().m_GuJin2.m_szPJ = "d8@200", s().m_GuJin2.m_nZhiShu = legs2;
  }
  CString Reset() {
    CString m = s().ResetGangJinPos(1);
    s().GetGangJinBianHao();
    return m;
  }
  CZhuJMData d;
  CZhuJMResult r;
};

int Bars(const CZongJinOneEdge& e) {
  int n = 0;
  for (const CZongJinPai& p : e.m_Pai) n += static_cast<int>(p.m_arrGangJin.GetSize());
  return n;
}

}  // namespace

// The layout gives each face one position per bar (the side faces with the
// corners of the main faces), symmetric about the centre line and inside
// the stirrup.
TEST(ZhuJMBarLayout, PositionsFromTheTexts) {
  struct Case {
    const char* what;
    int direction;
    const char *top, *bottom, *side;
    int legs1, legs2;
    int main, sides;  // positions of a main face, of a side face
  } cases[] = {
      {"main faces top and bottom", 1, "4E20", "4E20", "2E16", 2, 2, 4, 4},
      {"two groups in a row", 1, "2E22+2E20", "2E22+2E20", "2E16", 2, 2, 4, 4},
      {"main faces left and right", 0, "2E16", "2E16", "5E20", 2, 2, 5, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Section c;
    c.d.m_nFangXiang = k.direction;
    c.Faces(k.top, k.bottom, k.side, k.legs1, k.legs2);
    ASSERT_STREQ(c.Reset().GetString(), "");
    const CZhuXuanJinRes& s = c.s();
    const CZongJinOneEdge& mainFace = k.direction == 1 ? s.m_ZJXia : s.m_ZJZuo;
    const CZongJinOneEdge& sideFace = k.direction == 1 ? s.m_ZJZuo : s.m_ZJXia;
    EXPECT_EQ(Bars(mainFace), k.main);
    EXPECT_EQ(Bars(sideFace), k.sides);
    const auto& p = mainFace.m_Pai[0].m_arrGangJin;
    const float half = (k.direction == 1 ? c.d.m_fB : c.d.m_fH) / 2;
    ASSERT_GE(p.GetSize(), 2);
    EXPECT_NEAR(p[0].m_fX, -p[p.GetSize() - 1].m_fX, 0.01f);
    EXPECT_LT(p[p.GetSize() - 1].m_fX, half - 25);
    for (int j = 1; j < p.GetSize(); ++j) EXPECT_GT(p[j].m_fX, p[j - 1].m_fX);
  }
}

TEST(ZhuJMBarLayout, StirrupLegWidths) {
  // Four legs split the stirrup width into thirds, the middle one less a
  // bar and a stirrup line; five legs into quarters; the drawn sizes are
  // those of the document's drawing scale.
  for (float scale : {20.0f, 50.0f}) {
    SCOPED_TRACE(scale);
    Section c;
    c.d.m_fDrawScale = scale;
    c.s().m_GuJin1.m_nZhiShu = 4, c.s().m_GuJin2.m_nZhiShu = 5;
    ASSERT_EQ(CZhuJMJiSuan::SetGuJinWei(c.s()), 1);
    float dz, dg, off, unused;
    GetDrawGangJin(dz, dg, off, unused, scale);
    const float W1 = 400 - 2 * off + dg, W2 = 600 - 2 * off + dg;
    EXPECT_NEAR(c.s().m_GuJin1.m_fDuanKuan[0], W1 / 3, 0.01f);
    EXPECT_NEAR(c.s().m_GuJin1.m_fDuanKuan[1], W1 / 3 - dz - dg, 0.01f);
    EXPECT_NEAR(c.s().m_GuJin2.m_fDuanKuan[0], W2 / 4, 0.01f);
    EXPECT_NEAR(c.s().m_GuJin2.m_fDuanKuan[2], W2 / 4 - dz / 2 - dg / 2, 0.01f);
  }
  CZhuXuanJinRes unbound;
  EXPECT_EQ(CZhuJMJiSuan::SetGuJinWei(unbound), 0);
}

// Dots, stirrups, call-outs and dimensions of a rectangle by its stirrup
// legs and design direction.
TEST(ZhuJMSectionDrawing, RectangleEntitiesByCase) {
  struct Case {
    const char* what;
    int direction, biaxial, polygon;
    int legs1, legs2;
    int rect, polygons, ties;
  } cases[] = {
      {"two by two", 1, 0, 0, 2, 2, 1, 0, 0},
      {"three legs: a centre tie each way", 1, 1, 0, 3, 3, 1, 0, 2},
      {"four by four, one-way design: two 2/3 stirrups and two ties", 1, 0, 0, 4, 4, 2, 0, 2},
      {"four by four, biaxial: two 2/3 stirrups and the middle third", 1, 1, 0, 4, 4, 3, 0, 0},
      {"polygonal option, four by four", 1, 0, 1, 4, 4, 1, 1, 0},
      {"polygonal option, five by five: both centre ties", 1, 0, 1, 5, 5, 1, 1, 2},
      {"polygonal option with two legs: rectangular layout", 1, 0, 1, 2, 4, 1, 0, 2},
      {"six legs: no stirrup form", 1, 0, 0, 6, 2, 0, 0, 0},
      {"six legs, one-way: the other direction's centre tie stays", 1, 0, 0, 6, 3, 0, 0, 1},
      {"six legs, one-way: the other direction's two ties stay", 1, 0, 0, 6, 4, 0, 0, 2},
      {"six legs, biaxial: the other direction's middle third stays", 1, 1, 0, 6, 4, 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const int keep = G_QkEnv.m_bPolygonStirrup;
    G_QkEnv.m_bPolygonStirrup = k.polygon;
    Section c;
    c.d.m_nFangXiang = k.direction, c.d.m_bDanXiang = k.biaxial ? 0 : 1;
    c.Faces("4E20", "4E20", "2E16", 2, 2);
    ASSERT_STREQ(c.Reset().GetString(), "");
    // The legs are the drawing's to show here, whatever the bars hold.
    c.s().m_GuJin1.m_nZhiShu = k.legs1, c.s().m_GuJin2.m_nZhiShu = k.legs2;
    CountingPen pen;
    EXPECT_EQ(c.r.Draw_JieMian(0, 0, &pen, 20), 1);
    G_QkEnv.m_bPolygonStirrup = keep;
    EXPECT_EQ(pen.dots, 12);
    EXPECT_EQ(pen.rect, k.rect);
    EXPECT_EQ(pen.polygon, k.polygons);
    EXPECT_EQ(pen.ties, k.ties);
    if (k.polygons) {
      EXPECT_EQ(pen.polygonPoints, 8);
      EXPECT_EQ(pen.polygonHook, 5);
    }
    // Bottom and top rows, the side faces together, the stirrup.
    EXPECT_EQ(pen.callouts.size(), 4u);
    ExpectClean(Write(pen));
  }
}

TEST(ZhuJMSectionDrawing, CallOutsNameTheirBars) {
  Section c;
  c.Faces("4E20", "2E22+2E20", "2E16", 2, 2);
  ASSERT_STREQ(c.Reset().GetString(), "");
  CountingPen pen;
  ASSERT_EQ(c.r.Draw_JieMian(0, 0, &pen, 20), 1);
  std::map<std::string, int> further;
  for (const auto& o : pen.callouts) further[o.text] = o.further;
  // Bottom: the corner group and the inner group apart; the side faces in
  // one call-out of both (2 bars each: "4"); the stirrup.
  ASSERT_EQ(pen.callouts.size(), 5u);
  EXPECT_EQ(further.at("2E22"), 1);
  EXPECT_EQ(further.at("2E20"), 1);
  EXPECT_EQ(further.at("4E20"), 3);
  EXPECT_EQ(further.count("4E16"), 1u);
  EXPECT_EQ(further.count("d8@200"), 1u);
  // Every horizontal call-out ends 14 scale units beyond the right face.
  for (const auto& o : pen.callouts)
    if (o.angle == 0 && o.further >= 0) {
      EXPECT_NEAR(o.x + o.run, 200 + 14 * 20, 0.01f) << o.text;
    }
}

TEST(ZhuJMSectionDrawing, DimensionsAndAxesByAxisPosition) {
  struct Case {
    const char* what;
    float ax, ay;
    const char* labelX;
    int dims;
  } cases[] = {
      {"axes inside", 200, 300, "1", 6},
      {"vertical axis on the left face", 0, 300, "1", 3},
      {"vertical axis outside on the right", 500, 300, "1", 5},
      {"no vertical axis label: the width alone", 200, 300, "", 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Section c;
    c.d.m_fZhouXianX = k.ax, c.d.m_fZhouXianY = k.ay;
    std::snprintf(c.d.m_szZhouHaoX, sizeof c.d.m_szZhouHaoX, "%s", k.labelX);
    c.Faces("4E20", "4E20", "2E16", 2, 2);
    ASSERT_STREQ(c.Reset().GetString(), "");
    c.r.m_nDrawMode = 2;  // no marks among the texts
    CountingPen pen;
    ASSERT_EQ(c.r.Draw_JieMian(0, 0, &pen, 20), 1);
    const Written w = Write(pen);
    EXPECT_EQ(w.Numbers(), k.dims);
    EXPECT_EQ(w.texts.count("A"), 1u);
    EXPECT_EQ(w.texts.count("1"), *k.labelX ? 1u : 0u);
    ExpectClean(w);
  }
}

// What the drawing changes for its duration it puts back on every path.
TEST(ZhuJMSectionDrawing, MarksAndLabelsRestored) {
  Section c;
  c.Faces("4E20", "4E20", "2E16", 2, 2);
  ASSERT_STREQ(c.Reset().GetString(), "");
  std::snprintf(c.d.m_szZhouHaoY, sizeof c.d.m_szZhouHaoY, "0");
  c.r.m_nDrawMode = 2;
  const CZhuXuanJinRes before = c.s();
  const int mark = c.s().m_ZJXia.m_Pai[0].m_nBianHao1;
  ASSERT_GT(mark, 0);
  {
    CountingPen pen;
    ASSERT_EQ(c.r.Draw_JieMian(0, 0, &pen, 20), 1);
    for (const auto& o : pen.callouts) EXPECT_EQ(o.mark, -10000) << o.text;
    EXPECT_EQ(Write(pen).texts.count("0"), 0u);  // the label "0" is drawn blank
  }
  EXPECT_STREQ(c.d.m_szZhouHaoY, "0");
  EXPECT_EQ(c.s().m_ZJXia.m_Pai[0].m_nBianHao1, mark);
  EXPECT_EQ(c.s().m_GuJin1.m_nBianHao, before.m_GuJin1.m_nBianHao);
  // A scheme without its bottom row is refused, nothing drawn, all restored.
  c.s().m_ZJXia.m_nPaiShu = 0;
  CountingPen pen;
  EXPECT_EQ(c.r.Draw_JieMian(0, 0, &pen, 20), 0);
  EXPECT_EQ(pen.dots + pen.rect + static_cast<int>(pen.callouts.size()), 0);
  EXPECT_STREQ(c.d.m_szZhouHaoY, "0");
  EXPECT_EQ(c.s().m_ZJXia.m_Pai[0].m_nBianHao1, mark);
  // Designed the other way, the same faces are enough.
  c.d.m_nFangXiang = 0;
  CountingPen other;
  EXPECT_EQ(c.r.Draw_JieMian(0, 0, &other, 20), 1);
}

TEST(ZhuJMSectionDrawing, RoundSections) {
  struct Case {
    int bars;
    float stirrupAngle;
  } cases[] = {{9, 30}, {10, 45}, {15, 45}, {16, 30}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.bars);
    Section c;
    c.d.m_nJMType = 2, c.d.m_fB = c.d.m_fH = 600, c.d.m_fZhouXianX = 300, c.d.m_fZhouXianY = 300;
    char text[16];
    std::snprintf(text, sizeof text, "%dE20", k.bars);
    c.s().m_ZJAll.m_szPaiPJ[0] = text;
    c.s().m_GuJin1.m_szPJ = "d8@200";
    ASSERT_STREQ(c.Reset().GetString(), "");
    CountingPen pen;
    ASSERT_EQ(c.r.Draw_JieMian(0, 0, &pen, 20), 1);
    EXPECT_EQ(pen.dots, k.bars);
    EXPECT_EQ(pen.circular, 1);
    ASSERT_EQ(pen.callouts.size(), 2u);  // the bars, the stirrup
    const auto& st = pen.callouts[1];
    EXPECT_EQ(st.text, "d8@200");
    // The stirrup leader starts on the stirrup circle and bends at the corner.
    const float deg = std::atan2(st.y - 0, st.x - 0) * 180 / 3.14159265f;
    EXPECT_NEAR(deg, k.stirrupAngle, 0.01f);
    EXPECT_NEAR(st.x + st.dx, 300, 0.01f);
    const Written w = Write(pen);
    EXPECT_EQ(w.texts.at("300"), 4);  // axis at the centre: two parts each way
    EXPECT_EQ(w.texts.at("600"), 1);
    ExpectClean(w);
  }
  Section c;
  c.d.m_nJMType = 2, c.d.m_fB = c.d.m_fH = 600;
  c.s().m_ZJAll.m_szPaiPJ[0] = "1001E20";
  c.s().m_ZJAll.m_Pai[0].m_szPJ1 = "1001E20";
  CountingPen pen;
  ClearMessageLog();
  EXPECT_EQ(c.r.Draw_JieMian(0, 0, &pen, 20), 1);
  EXPECT_TRUE(LogHas("纵筋根数太多!"));
  EXPECT_EQ(pen.dots + pen.circular, 0);
}

// The round section's dimensions run along the axes: its left chain stands
// exactly upright, every line of it on one x, whatever the axis position.
TEST(ZhuJMSectionDrawing, RoundSectionDimensionsStandOnTheAxes) {
  for (float a : {300.0f, 250.0f, -120.0f, 710.0f}) {
    SCOPED_TRACE(a);
    Section c;
    c.d.m_nJMType = 2, c.d.m_fB = c.d.m_fH = 600, c.d.m_fZhouXianX = a, c.d.m_fZhouXianY = a;
    c.s().m_ZJAll.m_szPaiPJ[0] = "12E20";
    c.s().m_GuJin1.m_szPJ = "d8@200";
    ASSERT_STREQ(c.Reset().GetString(), "");
    CountingPen pen;
    ASSERT_EQ(c.r.Draw_JieMian(0, 0, &pen, 20), 1);
    int upright = 0, level = 0;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_TEXT) {
        const float t = static_cast<const DxfText*>(e)->m_fAngle;
        if (std::fabs(t - 90) < 1) {
          EXPECT_EQ(t, 90.0f);
          ++upright;
        }
        if (std::fabs(t) < 1) {
          EXPECT_EQ(t, 0.0f);
        }
      }
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      const float dx = std::fabs(l->m_fX2 - l->m_fX1), dy = std::fabs(l->m_fY2 - l->m_fY1);
      if (dx > 0 && dx < 0.01f * dy) ADD_FAILURE() << "leaning line at x " << l->m_fX1 << " by " << dx;
      if (dy > 0 && dy < 0.01f * dx) ADD_FAILURE() << "leaning line at y " << l->m_fY1 << " by " << dy;
      if (dx == 0) ++upright;
      if (dy == 0) ++level;
    }
    EXPECT_GT(upright, 2);
    EXPECT_GT(level, 2);
  }
}

TEST(ZhuJMSectionDrawing, ISectionFlanges) {
  struct Case {
    float hf;
    int rectStirrups, bentStirrups, dots;
  } cases[] = {{100, 3, 0, 12}, {99.99f, 2, 1, 10}};  // flange corner bars only over 99.99
  for (const Case& k : cases) {
    SCOPED_TRACE(k.hf);
    Section c;
    c.d.m_nJMType = 1, c.d.m_fB = 200, c.d.m_fH = 800;
    c.d.m_fBf = c.d.m_fBf1 = 500, c.d.m_fHf = k.hf, c.d.m_fHf1 = 120, c.d.m_fDh = 0, c.d.m_fDh1 = 0;
    c.d.m_fZhouXianX = 250, c.d.m_fZhouXianY = 400;
    c.Faces("4E20", "4E20", "", 2, 2);
    c.s().m_YYJShang.m_szZJ = c.s().m_YYJXia.m_szZJ = "2E12";
    c.s().m_YYJShang.m_szGJ = c.s().m_YYJXia.m_szGJ = "d8@200";
    ASSERT_STREQ(c.Reset().GetString(), "");
    CountingPen pen;
    ASSERT_EQ(c.r.Draw_JieMian(0, 0, &pen, 20), 1);
    // The top flange (120) and the web have rectangular stirrups; a bottom
    // flange of 100 too, a thinner one a bent stirrup.
    EXPECT_EQ(pen.rect, k.rectStirrups);
    EXPECT_EQ(pen.bent, k.bentStirrups);
    EXPECT_EQ(pen.dots, k.dots);
    ExpectClean(Write(pen));
  }
}

// The annotation of an I-section: a flange bar call-out only for a flange
// thicker than 99.999, a stirrup call-out for each flange whatever its
// thickness (bottom flange first), and a one-leg web stirrup labelled from
// the centre line, every stirrup label ending at one line.
TEST(ZhuJMSectionDrawing, ISectionCallOuts) {
  Section c;
  c.d.m_nJMType = 1, c.d.m_fB = 200, c.d.m_fH = 800;
  c.d.m_fBf = c.d.m_fBf1 = 500, c.d.m_fHf = 80, c.d.m_fHf1 = 100, c.d.m_fDh = 0, c.d.m_fDh1 = 0;
  c.d.m_fZhouXianX = 250, c.d.m_fZhouXianY = 400;
  c.Faces("4E20", "4E20", "", 2, 2);
  c.s().m_YYJShang.m_szZJ = c.s().m_YYJXia.m_szZJ = "2E12";
  c.s().m_YYJShang.m_szGJ = c.s().m_YYJXia.m_szGJ = "d6@150";
  ASSERT_STREQ(c.Reset().GetString(), "");
  c.s().m_GuJin1.m_nZhiShu = 1;
  CountingPen pen;
  ASSERT_EQ(c.r.Draw_GangJin_BiaoZhu(0, 0, &pen, 20), 1);
  const float L = 14 * 20 + (500 - 200) / 2.0f;
  int flangeBars = 0, flangeStirrups = 0, web = 0;
  for (const auto& o : pen.callouts) {
    if (o.text == "2E12") {
      ++flangeBars;
      const float c0 = c.r.m_fDrawGuJinOffset, d0 = c.r.m_fDrawZongJinD;
      EXPECT_NEAR(o.y, 800 - 100 + c0 + d0 / 2, 1e-3f) << "the top flange's bar layer";
    } else if (o.text.find("@150") != std::string::npos) {
      ++flangeStirrups;
      // Mid-depth of its flange, its label ending where the web's ends.
      EXPECT_NEAR(o.y, flangeStirrups == 1 ? 80 / 2.0f : 800 - 100 / 2.0f, 1e-3f);
      EXPECT_NEAR(o.x + o.run, 100 + L, 1e-3f);
    } else if (o.text.find("@200") != std::string::npos) {
      ++web;
      EXPECT_FLOAT_EQ(o.x, 0);
      EXPECT_NEAR(o.run, 100 + L, 1e-3f);
    }
  }
  EXPECT_EQ(flangeBars, 1);
  EXPECT_EQ(flangeStirrups, 2);
  EXPECT_EQ(web, 1);
}

TEST(ZhuJMSectionDrawing, PlainSectionOfAFailedSelection) {
  struct Case {
    int shape;
    int dims;
  } cases[] = {{0, 2}, {1, 2}, {2, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shape);
    Section c;
    c.d.m_nJMType = k.shape;
    if (k.shape == 2) c.d.m_fH = c.d.m_fB;
    CountingPen pen;
    EXPECT_EQ(c.r.Draw_JieMian_Error(0, 0, &pen, 20, ""), 1);
    const Written w = Write(pen);
    EXPECT_EQ(w.Numbers(), k.dims);
    EXPECT_EQ(pen.dots + pen.rect, 0);
    ExpectClean(w);
  }
}

// The side faces of a column designed across its depth carry detailing bars
// named by one call-out through both faces.
TEST(ZhuJMFaceCallOuts, CombinedCallOutOfTheDetailingFaces) {
  struct Case {
    const char* what;
    int sideRows;
    const char* group;
    int further;
    const char* text;
    int bottomRows = 1;
  } cases[] = {
      {"form B: two bars each, three further bars", 1, "2E16", 3, "4E16"},
      {"one bar each: form A", 1, "1E16", 1, "2E16"},
      // Two rows on each detailing face: four times the group's count, the
      // inner rows' bars joined to the leader too.
      {"two rows, form B: seven further bars", 1, "2E16", 7, "8E16", 2},
      {"two rows, one bar each, form A: three further bars", 1, "1E16", 3, "4E16", 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Section c;
    c.d.m_nFangXiang = 0;
    CZongJinOneEdge& bottom = c.s().m_ZJXia;
    bottom.m_nPaiShu = k.bottomRows, bottom.m_Pai[0].m_nNum = 5;
    bottom.m_Pai[0].m_szPJ1 = k.group;
    for (float x : {-160.f, -80.f, 0.f, 80.f, 160.f}) bottom.m_Pai[0].m_arrGangJin.Add(CDianGanJin{16, x});
    c.s().m_ZJZuo.m_nPaiShu = k.sideRows;
    CountingPen pen;
    int mark = 1, far = 0;
    EXPECT_EQ(c.r.Draw_GangJin_BiaoZhu_1_1(0, 0, &pen, 20, mark, 0, 0, bottom, 0, 30, far, 0), 1);
    ASSERT_EQ(pen.callouts.size(), 1u);
    EXPECT_EQ(pen.callouts[0].further, k.further);
    EXPECT_EQ(pen.callouts[0].text, k.text);
    EXPECT_EQ(pen.callouts[0].angle, 90);
  }
  // A face whose first row holds no bar gives 0 and no call-out.
  Section c;
  CountingPen pen;
  int mark = 1, far = 0;
  EXPECT_EQ(c.r.Draw_GangJin_BiaoZhu_1_1(0, 0, &pen, 20, mark, 0, 0, CZongJinOneEdge(), 0, 30, far, 0), 0);
  EXPECT_TRUE(pen.callouts.empty());
}

// A second group of the first group's diameter is found by its stand-in
// diameter, so the two call-outs of a row name disjoint bars.
TEST(ZhuJMFaceCallOuts, SecondGroupOfTheSameDiameter) {
  Section c;
  c.d.m_nFangXiang = 1;
  CZongJinOneEdge& top = c.s().m_ZJShang;
  top.m_nPaiShu = 1, top.m_Pai[0].m_nNum = 4;
  top.m_szPaiPJ[0] = "2E20+2E20";
  top.m_Pai[0].m_szPJ1 = "2E20", top.m_Pai[0].m_szPJ2 = "2E20";
  top.m_Pai[0].m_nBianHao1 = 3, top.m_Pai[0].m_nBianHao2 = 4;
  int standIn = 0;
  CLiangXuanJinRes::SetVirtualD(20, standIn);
  ASSERT_NE(standIn, 20);
  for (const auto& [dia, x] : {std::pair{20, -160.f}, {standIn, -55.f}, {standIn, 55.f}, {20, 160.f}})
    top.m_Pai[0].m_arrGangJin.Add(CDianGanJin{dia, x});
  CountingPen pen;
  int mark = 1, far = 0;
  ASSERT_EQ(c.r.Draw_GangJin_BiaoZhu_1_1(0, 0, &pen, 20, mark, 10, 20, top, 0, 570, far, 0), 1);
  ASSERT_EQ(pen.callouts.size(), 2u);
  EXPECT_FLOAT_EQ(pen.callouts[0].x, -160);
  EXPECT_EQ(pen.callouts[0].further, 1);
  EXPECT_EQ(pen.callouts[0].mark, 3);
  EXPECT_FLOAT_EQ(pen.callouts[1].x, -55);
  EXPECT_EQ(pen.callouts[1].further, 1);
  EXPECT_EQ(pen.callouts[1].mark, 4);
  EXPECT_EQ(far, 0);
  // Both end L beyond the right face.
  for (const auto& o : pen.callouts) EXPECT_NEAR(o.x + o.run, 200 + 14 * 20, 0.01f);
}

// A call-out leads to as many bars as its text counts, the first ones
// collected; a row holding fewer bars of that size than its text says leads
// to those it holds, never past them.
TEST(ZhuJMFaceCallOuts, FurtherBarsFollowTheTextsCount) {
  struct Case {
    const char* text;
    int further;
  } cases[] = {{"2E20", 1}, {"3E20", 2}, {"4E20", 2}};
  for (const Case& k : cases) {
    for (int far : {0, 1}) {
      SCOPED_TRACE(testing::Message() << k.text << " far side " << far);
      Section c;
      c.d.m_nFangXiang = 1;
      CZongJinOneEdge& top = c.s().m_ZJShang;
      top.m_nPaiShu = 1, top.m_Pai[0].m_nNum = 4;
      top.m_szPaiPJ[0] = CString("2E16+") + k.text;
      top.m_Pai[0].m_szPJ1 = "2E16", top.m_Pai[0].m_szPJ2 = k.text;
      for (const auto& [dia, x] : {std::pair{16, -200.f}, {20, -100.f}, {20, 0.f}, {20, 100.f}, {16, 200.f}})
        top.m_Pai[0].m_arrGangJin.Add(CDianGanJin{dia, x});
      CountingPen pen;
      int mark = 1, farSide = 0;
      ASSERT_EQ(c.r.Draw_GangJin_BiaoZhu_1_1(0, 0, &pen, 20, mark, 10, 20, top, 0, 570, farSide, far), 1);
      ASSERT_EQ(pen.callouts.size(), 2u);
      EXPECT_EQ(pen.callouts[0].further, 1);
      const auto& second = pen.callouts[1];
      if (far == 0) {
        EXPECT_FLOAT_EQ(second.x, -100);
        EXPECT_EQ(second.further, k.further);
      } else {
        // Taken from the far end: the rightmost bar first, then its spacings.
        EXPECT_FLOAT_EQ(second.x, 100);
        EXPECT_EQ(second.spacings, k.further);
      }
    }
  }
}

TEST(ZhuJMFaceCallOuts, FarSideSecondGroup) {
  Section c;
  c.Faces("4E20", "2E22+2E20", "2E16", 2, 2);
  ASSERT_STREQ(c.Reset().GetString(), "");
  CountingPen pen;
  int mark = 1, far = 0;
  const CZongJinOneEdge bottom = c.s().m_ZJXia;
  ASSERT_EQ(c.r.Draw_GangJin_BiaoZhu_1_1(0, 0, &pen, 20, mark, -10, 10, bottom, 0, 30, far, 1), 1);
  ASSERT_EQ(pen.callouts.size(), 2u);
  EXPECT_EQ(far, 1);
  const auto& second = pen.callouts[1];
  EXPECT_EQ(second.angle, 180);
  // It starts at the rightmost bar of its group and ends 14 scale units left
  // of the left face.
  EXPECT_GT(second.x, 0);
  EXPECT_NEAR(second.x - second.run, -200 - 14 * 20, 0.01f);
}

namespace {

// The drawing keeps its texts in GBK.
bool AnyTextHas(const Written& w, const std::string& utf8) {
  const std::string part = enc::Utf8ToGbk(utf8);
  for (const auto& [t, n] : w.texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

// The book's reinforcement picture labels each face with its bars, area and
// ratio; a biaxial rectangle shows how its corner bars are shared.
TEST(ZhuJMReinforcementSketch, LabelsAndPictures) {
  struct Case {
    const char* what;
    int biaxial, selected, zhuType;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"biaxial corners", 1, 1, 0, {"-491)", "-314)", "+403)", "配筋简图", "计算钢筋面积简图"}, {}},
      // Two legs of 8 at 200 across b = 400: 503 / 1000 / 400 = 0.13 %.
      {"one-way", 0, 1, 0, {"4E25(1963, ", "(503, 0.13%)", "配筋简图"}, {"-491)", "+403)"}},
      {"no bars selected: the areas alone", 0, 0, 0, {"计算钢筋面积简图"}, {"配筋简图", "4E25("}},
      {"constructional column: the bars alone", 0, 1, 4, {"配筋简图"}, {"计算钢筋面积简图"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Section c;
    c.d.m_bDanXiang = k.biaxial ? 0 : 1, c.d.m_nZhuType = k.zhuType;
    c.Faces("4E25", "4E20", "2E16", 2, 2);
    ASSERT_STREQ(c.Reset().GetString(), "");
    c.r.m_nXuanJinOK = k.selected;
    c.r.m_fAsShang = 1500, c.r.m_fAsXia = 1000, c.r.m_fAsZuo = c.r.m_fAsYou = 320;
    CountingPen pen;
    ASSERT_EQ(c.r.Draw_JianTu_PJ(&pen), 1);
    const Written w = Write(pen);
    for (const std::string& t : k.present) EXPECT_TRUE(AnyTextHas(w, t)) << t;
    for (const std::string& t : k.absent) EXPECT_FALSE(AnyTextHas(w, t)) << t;
    ExpectClean(w);
  }
  // A main face without bars: nothing is drawn.
  Section c;
  c.Faces("4E25", "4E20", "2E16", 2, 2);
  ASSERT_STREQ(c.Reset().GetString(), "");
  c.s().m_ZJXia.m_Pai[0].m_nNum = 0;
  CountingPen pen;
  EXPECT_EQ(c.r.Draw_JianTu_PJ(&pen), 0);
  EXPECT_EQ(pen.rect, 0);
}

TEST(ZhuJMReinforcementSketch, RoundPicturesRepeat) {
  Section c;
  c.d.m_nJMType = 2, c.d.m_fB = c.d.m_fH = 600;
  c.s().m_ZJAll.m_szPaiPJ[0] = "12E20";
  c.s().m_GuJin1.m_szPJ = "d8@200";
  ASSERT_STREQ(c.Reset().GetString(), "");
  // Two pictures in a row show the same: the bars, then the areas' dot.
  for (int i = 0; i < 2; ++i) {
    CountingPen pen;
    ASSERT_EQ(c.r.Draw_JianTu_PJ(&pen), 1);
    EXPECT_EQ(pen.dots, 12);
    EXPECT_EQ(pen.circular, 2);
  }
}

// The section's name is a drawing name, underlined, centred on the section
// less the grid-axis distance; the dimensions keep their distance from the
// section in detail spacings of the document's drawing scale.
TEST(ZhuJMConstructionDrawing, NameAndDimensionsAtTheDetailScale) {
  class NamePen : public CountingPen {
   public:
    void Draw_DrawingName(float x, float y, const char* text, bool underline, char style, const char* layer,
                          const char* color) override {
      names.push_back({x, GetFRect().top, text ? text : "", underline, style});
      CPenSGT::Draw_DrawingName(x, y, text, underline, style, layer, color);
    }
    struct Name {
      float x;
      float lowest;  // the drawing's lowest point before the name
      std::string text;
      bool underline;
      char style;
    };
    std::vector<Name> names;
  };
  // The insertion height of a written text (its first point).
  auto heightOf = [](CPenSGT& pen, const std::string& text) {
    suite_test::TempDir dir;
    const std::string path = dir.File("named.dxf");
    EXPECT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
    FILE* f = std::fopen(path.c_str(), "r");
    char code[64], value[512];
    std::string y, found;
    while (f && std::fgets(code, sizeof code, f) && std::fgets(value, sizeof value, f)) {
      std::string c = code, v = value;
      c.erase(0, c.find_first_not_of(' '));
      while (!c.empty() && (c.back() == '\n' || c.back() == '\r')) c.pop_back();
      while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
      if (c == "0") y.clear();
      if (c == "20") y = v;
      if (c == "1" && v == text) found = y;
    }
    if (f) std::fclose(f);
    return found.empty() ? 1e30f : std::stof(found);
  };
  Edition ed(2010);
  CZhuJMData d;
  d.m_nGuiFan = 2010;
  CZhuJMResult r;
  CZhuJMJiSuan calc;
  calc.m_pData = &d, calc.m_pResult = &r;
  r.m_pData = &d;
  // The name stands under the section's middle, counted from the axis: an
  // I-section's middle is that of its wider bottom flange.
  struct Case {
    const char* what;
    int shape;
    float b, bf, axis, x;
  } cases[] = {{"rectangle off its axis", 0, 400, 400, 100, 100}, {"I-section", 1, 200, 600, 100, 200}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CZhuJMData fresh;
    d = fresh;
    d.m_nGuiFan = 2010;
    d.m_nJMType = k.shape, d.m_fB = k.b, d.m_fZhouXianX = k.axis;
    if (k.shape == 1) d.m_fH = 800, d.m_fBf = d.m_fBf1 = k.bf, d.m_fHf = d.m_fHf1 = 120;
    ASSERT_EQ(calc.JiSuan(), 1);
    d.m_strDrawTitle = "Z-1";
    r.m_bHaveResult = 1;
    NamePen pen;
    ASSERT_EQ(calc.DrawSGT(&pen, 0, 0), 1);
    ASSERT_EQ(pen.names.size(), 1u);
    EXPECT_EQ(pen.names[0].text, "Z-1");
    EXPECT_TRUE(pen.names[0].underline);
    EXPECT_EQ(pen.names[0].style, 82);
    EXPECT_FLOAT_EQ(pen.names[0].x, k.x);
    // Ten title heights below what was drawn before it.
    EXPECT_NEAR(heightOf(pen, "Z-1"), pen.names[0].lowest - 10 * G_QkEnv.m_fTitleText, 0.01f);
  }
  {
    CZhuJMData fresh;
    d = fresh;
    d.m_nGuiFan = 2010;
    ASSERT_EQ(calc.JiSuan(), 1);
  }
  r.m_nXuanJinOK = 0;  // the plain section with its two dimensions
  for (float sheet : {20.0f, 50.0f}) {
    SCOPED_TRACE(sheet);
    d.m_fDrawScale = sheet;
    CountingPen pen;
    ASSERT_EQ(calc.DrawSGT(&pen, 0, 0), 1);
    // The lowest point is the dimension line's own mark, within 5 mm of
    // paper below the line, which lies 3.2 detail spacings below the
    // section: 3.2 x scale x 3 / 1.2.
    const float line = 3.2f * sheet * 3 / 1.2f;
    const CFRect ext = pen.GetFRect();
    const float low = std::min(ext.top, ext.bottom);
    EXPECT_LT(low, -line);
    EXPECT_GT(low, -line - 5 * sheet);
  }
}

// The construction drawing of the calculation.
TEST(ZhuJMConstructionDrawing, EntriesByState) {
  Edition ed(2010);
  CZhuJMData d;
  d.m_nGuiFan = 2010;
  CZhuJMResult r;
  CZhuJMJiSuan calc;
  calc.m_pData = &d, calc.m_pResult = &r;
  r.m_pData = &d;
  ASSERT_EQ(calc.JiSuan(), 1);
  d.m_strDrawTitle = "Z-1";
  {
    CountingPen pen;
    EXPECT_EQ(calc.DrawSGT(&pen, 0, 1), 1);  // checks only
    EXPECT_EQ(pen.dots + static_cast<int>(pen.callouts.size()), 0);
  }
  {
    CountingPen pen;
    r.m_bHaveResult = 1;
    EXPECT_EQ(calc.DrawSGT(&pen, 0, 0), 1);
    EXPECT_GT(pen.dots, 0);
    const Written w = Write(pen);
    EXPECT_EQ(w.texts.count("Z-1"), 1u);
    ExpectClean(w);
    r.m_bHaveResult = 0;
    CountingPen unnamed;
    EXPECT_EQ(calc.DrawSGT(&unnamed, 0, 0), 1);
    EXPECT_EQ(Write(unnamed).texts.count("Z-1"), 0u);
  }
  {
    // Bars that cannot be placed: the plain section and the reason in red,
    // named from the document when the result was calculated or loaded. The
    // reason is written at 1:100 whatever the drawing's scale, 200 below
    // everything drawn before it.
    CZhuJMResult kept = r;
    r.m_XuanJinRes.m_GuJin1.m_szPJ = "d10@8";
    float reasonHeight = 0;
    for (float scale : {20.0f, 50.0f})
      for (int have : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "1:" << scale << " named " << have);
        d.m_fDrawScale = scale;
        r.m_bHaveResult = have;
        CountingPen pen;
        EXPECT_EQ(calc.DrawSGT(&pen, 0, 0), 0);
        const Written w = Write(pen);
        EXPECT_TRUE(AnyTextHas(w, "[错误]箍筋间距太小"));
        EXPECT_EQ(w.texts.count("Z-1"), static_cast<size_t>(have));
        EXPECT_EQ(pen.dots, 0);
        const std::vector<Entity> all = Entities(pen);
        ASSERT_FALSE(all.empty());
        const Entity& reason = all.back();
        ASSERT_EQ(reason.kind, "TEXT");
        EXPECT_EQ(reason.codes.at("62"), "1");
        const float height = std::stof(reason.codes.at("40"));
        if (reasonHeight == 0) reasonHeight = height;
        EXPECT_FLOAT_EQ(height, reasonHeight);
        if (have == 1) {
          // The name's underline is then the lowest thing drawn; it is a
          // line of some width, whose edge lies a little below its points.
          float lowest = 1e30f;
          for (size_t i = 0; i + 1 < all.size(); ++i)
            for (float y : all[i].ys) lowest = std::min(lowest, y);
          EXPECT_NEAR(reason.ys.at(0), lowest - 200, 10.0f);
        }
      }
    d.m_fDrawScale = 20;
    r = kept;
  }
  {
    // A scheme whose bars do not match its stirrup legs is not drawn at all
    // (the layout alone does not check that for a scheme not yet accepted).
    CZhuJMResult kept = r;
    const int accepted = d.m_bPeiJinOK;
    d.m_bPeiJinOK = 0;
    r.m_XuanJinRes.m_GuJin1.m_nZhiShu = 1;
    CountingPen pen;
    EXPECT_EQ(calc.DrawSGT(&pen, 0, 0), 0);
    EXPECT_EQ(Write(pen).audit.entities, 0);
    d.m_bPeiJinOK = accepted;
    r = kept;
  }
  {
    r.m_nXuanJinOK = 0;
    CountingPen pen;
    EXPECT_EQ(calc.DrawSGT(&pen, 0, 0), 1);  // the plain section
    EXPECT_EQ(pen.dots, 0);
    EXPECT_EQ(Write(pen).Numbers(), 2);
    r.m_nXuanJinOK = 1;
  }
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    CountingPen sheet;
    EXPECT_EQ(calc.CreateJt(kind, &sheet, nullptr), 1);
    const Written w = Write(sheet);
    EXPECT_EQ(w.audit.entities > 0, kind != 2);
  }
  for (int member : {0, 1}) {
    // The pen learns the drawing's layers, and the member and detail kinds
    // only for a result that asks for a member record.
    SCOPED_TRACE(member);
    r.m_bGouJian = member;
    CountingPen pen;
    EXPECT_EQ(calc.DrawSGT(&pen, 0, 0), 1);
    EXPECT_EQ(pen.LayerEnv(0), 2);
    EXPECT_EQ(pen.LayerEnv(1), 999);
    EXPECT_EQ(pen.LayerEnv(2), 999);
    EXPECT_EQ(pen.GetGouJian(), member ? std::vector<int>{4} : std::vector<int>{});
    EXPECT_EQ(pen.GetXiangTu(), member ? std::vector<int>{9} : std::vector<int>{});
  }
  r.m_bGouJian = 0;
  {
    // A scheme edited since it was chosen is brought back to its texts
    // before its picture is drawn: the picture tells the edited bars.
    CZhuJMResult kept = r;
    ASSERT_STREQ(r.m_XuanJinRes.m_ZJXia.m_szPaiPJ[0].GetString(), "3E18");
    r.m_XuanJinRes.m_ZJXia.m_szPaiPJ[0] = "3E20";
    CountingPen sheet;
    EXPECT_EQ(calc.CreateJt(0, &sheet, nullptr), 1);
    EXPECT_TRUE(AnyTextHas(Write(sheet), "3E20(942, "));
    r = kept;
  }
}


// A row named by its row text numbers its call-outs from the caller's
// counter on.
TEST(ZhuJMFaceCallOuts, MarksFromTheCounter) {
  Section c;
  c.Faces("4E20", "2E22+2E20", "2E16", 2, 2);
  ASSERT_STREQ(c.Reset().GetString(), "");
  CountingPen pen;
  int mark = 7, far = 0;
  ASSERT_EQ(c.r.Draw_GangJin_BiaoZhu_1(0, 0, &pen, 20, mark, -10, 10, c.s().m_ZJXia, 0, 30, far, 0), 1);
  ASSERT_EQ(pen.callouts.size(), 2u);
  EXPECT_EQ(pen.callouts[0].mark, 7);
  EXPECT_EQ(pen.callouts[1].mark, 8);
  EXPECT_EQ(mark, 9);
  EXPECT_EQ(pen.callouts[0].text, "2E22");
  EXPECT_EQ(pen.callouts[1].text, "2E20");
  // This form reaches 18 scale units beyond the right face.
  EXPECT_NEAR(pen.callouts[0].x + pen.callouts[0].run, 200 + 18 * 20, 0.01f);
  EXPECT_EQ(far, 0);
}

// The construction drawing takes its scale and its fallback from the input
// document as it stands when it draws: a round section whose ring text was
// cleared cannot be drawn, and only the document's fallback setting draws
// default bars instead, leaving the result's design as it was.
TEST(ZhuJMConstructionDrawing, ScaleAndFallbackFromTheDocument) {
  Edition ed(2010);
  CZhuJMData d;
  d.m_nGuiFan = 2010;
  d.m_nJMType = 2, d.m_fB = d.m_fH = 600, d.m_fZhouXianX = d.m_fZhouXianY = 300;
  CZhuJMResult r;
  CZhuJMJiSuan calc;
  calc.m_pData = &d, calc.m_pResult = &r;
  r.m_pData = &d;
  ASSERT_EQ(calc.JiSuan(), 1);
  float ringAt20 = 0;
  for (float scale : {20.0f, 50.0f}) {
    SCOPED_TRACE(scale);
    d.m_fDrawScale = scale;
    CountingPen pen;
    ASSERT_EQ(calc.DrawSGT(&pen, 0, 0), 1);
    EXPECT_FLOAT_EQ(calc.m_fSGTScale, scale);
    EXPECT_FLOAT_EQ(pen.GetCurBiLi(), scale);
    EXPECT_FLOAT_EQ(pen.m_fSpacingLength, scale * 3 / 1.2f);
    // The result keeps the drawn sizes of the drawing it was drawn into.
    float dz, dg, off, row;
    GetDrawGangJin(dz, dg, off, row, scale);
    EXPECT_FLOAT_EQ(r.m_fDrawZongJinD, dz);
    EXPECT_FLOAT_EQ(r.m_fDrawGuJinW, dg);
    EXPECT_FLOAT_EQ(r.m_fDrawGuJinOffset, off);
    EXPECT_FLOAT_EQ(r.m_fDrawPaiJu, row);
    if (scale == 20) ringAt20 = pen.ringRadius;
  }
  ASSERT_GT(ringAt20, 0);
  // A scale no drawing can have draws at the 1:20 the settings start with.
  d.m_fDrawScale = 0;
  {
    CountingPen pen;
    ASSERT_EQ(calc.DrawSGT(&pen, 0, 0), 1);
    EXPECT_FLOAT_EQ(calc.m_fSGTScale, 20);
    EXPECT_GT(pen.dots, 0);
  }
  d.m_fDrawScale = 20;
  CZongJinPai& ring = r.m_XuanJinRes.m_ZJAll.m_Pai[0];
  r.m_XuanJinRes.m_ZJAll.m_szPaiPJ[0] = "", ring.m_szPJ1 = "", ring.m_szPJ2 = "";
  for (int fallback : {0, 1}) {
    SCOPED_TRACE(fallback);
    d.m_bFrameData = fallback;
    ClearMessageLog();
    CountingPen pen;
    EXPECT_EQ(calc.DrawSGT(&pen, 0, 0), fallback);
    EXPECT_EQ(LogHas("原有数据绘图失败!采用默认配筋绘图!"), fallback == 1);
    EXPECT_EQ(pen.dots > 0, fallback == 1);
    // The default ring stands where the drawn stirrup and bar sizes put a
    // ring: inside the same stirrup as the designed bars.
    if (fallback == 1) {
      EXPECT_FLOAT_EQ(pen.ringRadius, ringAt20);
    }
    EXPECT_TRUE(r.m_XuanJinRes.m_ZJAll.m_szPaiPJ[0].IsEmpty());
  }
}

// The column calculation is driven through the calculation interface like
// every other: the design, the drawing into a construction-drawing pen (any
// other drawing is refused), the pictures and the operations it has nothing
// of its own for.
TEST(ZhuJMConstructionDrawing, DrivenThroughTheCalculationInterface) {
  Edition ed(2010);
  CZhuJMData d;
  d.m_nGuiFan = 2010;
  CZhuJMResult r;
  CZhuJMJiSuan calc;
  calc.m_pData = &d, calc.m_pResult = &r;
  r.m_pData = &d;
  CJiSuanBase& base = calc;
  EXPECT_EQ(base.CheckData(), 1);
  ASSERT_EQ(base.JiSuan(), 1);
  EXPECT_EQ(r.m_nXuanJinOK, 1);
  EXPECT_EQ(base.ChengZaiLi_JiSuan(), 1);
  CountingPen pen;
  EXPECT_EQ(base.DrawSGT(&pen, 0, 0), 1);
  EXPECT_GT(pen.dots, 0);
  DXF plain;
  EXPECT_EQ(base.DrawSGT(&plain, 0, 0), 0);
  CountingPen sheet;
  EXPECT_EQ(base.CreateJt(0, &sheet, nullptr), 1);
  EXPECT_GT(Write(sheet).audit.entities, 0);
  EXPECT_EQ(base.ExtFunc(), 1);
  EXPECT_EQ(base.ExtMenuItem(), 1);
  EXPECT_EQ(base.EndACADConect(0, 0), 1);

  // The column's own operations are the calculation's to replace: one that
  // takes every column as biaxially bent keeps a single scheme.
  class BothWays : public CZhuJMJiSuan {
   public:
    int IsSPY() override { return 1; }
  };
  CZhuJMResult r2;
  BothWays both;
  both.m_pData = &d, both.m_pResult = &r2;
  r2.m_pData = &d;
  ASSERT_EQ(both.JiSuan(), 1);
  EXPECT_EQ(both.m_nMaxFangAn, 1);
  EXPECT_EQ(calc.m_nMaxFangAn, 3);
}
