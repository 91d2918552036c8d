// The column's input sketch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calcore/ZhuJM.h"
#include "calcore/ZhuJMResult.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

// The texts of a written drawing, counted (group code 1 of its entities).
std::map<std::string, int> Texts(const std::string& path) {
  std::map<std::string, int> out;
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return out;
  char code[64], value[256];
  while (std::fgets(code, sizeof code, f) && std::fgets(value, sizeof value, f)) {
    std::string c = code, v = value;
    c.erase(0, c.find_first_not_of(' '));
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
    if (c.rfind("1\n", 0) == 0 || c == "1\r\n") ++out[v];
  }
  std::fclose(f);
  return out;
}

struct Drawn {
  std::map<std::string, int> texts;
  suite_test::DxfAudit audit;
};

Drawn Draw(const CZhuJMData& d) {
  suite_test::TempDir dir;
  CPenSGT pen;
  EXPECT_EQ(d.Draw_JianTu_JH(0, 0, &pen, 1.0f), 1);
  const std::string path = dir.File("s.dxf");
  EXPECT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  return {Texts(path), suite_test::AuditDxf(path)};
}

TEST(ZhuJMSketch, RectangleDimensionsByAxisPosition) {
  struct Case {
    const char* what;
    float ax, ay;
    std::map<std::string, int> want;
  } cases[] = {
      {"axes at the centre", 200, 300, {{"200", 2}, {"300", 2}, {"400", 1}, {"600", 1}}},
      // Outside on the left and below: one part each, labelled by size.
      {"axes outside", -100, -50, {{"100", 1}, {"50", 1}, {"400", 1}, {"600", 1}}},
      {"axes on the edges", 0, 600, {{"400", 1}, {"600", 1}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CZhuJMData d;
    d.m_fB = 400, d.m_fH = 600, d.m_fZhouXianX = k.ax, d.m_fZhouXianY = k.ay;
    const Drawn r = Draw(d);
    for (const auto& [text, n] : k.want) EXPECT_EQ(r.texts.count(text) ? r.texts.at(text) : 0, n) << text;
    int dims = 0;
    for (const auto& [text, n] : r.texts)
      if (text != "A" && text != "1" && text.rfind("AC", 0) != 0) dims += n;  // axis labels, version
    int want = 0;
    for (const auto& [text, n] : k.want) want += n;
    EXPECT_EQ(dims, want);
    if (!r.audit.skipped) {
      EXPECT_TRUE(r.audit.Clean()) << r.audit.output;
    }
  }
}

TEST(ZhuJMSketch, RoundAndISections) {
  CZhuJMData r;
  r.m_nJMType = 2, r.m_fB = r.m_fH = 500, r.m_fZhouXianX = 250, r.m_fZhouXianY = 250;
  // Horizontal axis inside: two parts on the left and no overall there.
  const Drawn round = Draw(r);
  EXPECT_EQ(round.texts.at("250"), 4);
  EXPECT_EQ(round.texts.at("500"), 1);
  r.m_fZhouXianY = 600;  // above the circle
  const Drawn above = Draw(r);
  EXPECT_EQ(above.texts.at("500"), 2);
  EXPECT_EQ(above.texts.at("100"), 1);

  CZhuJMData i;
  i.m_nJMType = 1, i.m_fB = 200, i.m_fH = 800, i.m_fBf = i.m_fBf1 = 500;
  i.m_fHf = i.m_fHf1 = 0, i.m_fDh = i.m_fDh1 = 0, i.m_fZhouXianX = 250, i.m_fZhouXianY = 400;
  const Drawn plain = Draw(i);
  // Web width, both flange widths and the overall sizes; no thickness or
  // haunch dimensions.
  EXPECT_EQ(plain.texts.at("200"), 1);
  EXPECT_EQ(plain.texts.at("500"), 2);
  EXPECT_EQ(plain.texts.at("800"), 1);
  EXPECT_EQ(plain.texts.count("0"), 0u);
  i.m_fHf = i.m_fHf1 = 120, i.m_fDh = 60;
  const Drawn flanged = Draw(i);
  EXPECT_EQ(flanged.texts.at("120"), 2);
  EXPECT_EQ(flanged.texts.at("60"), 1);
  if (!flanged.audit.skipped) {
    EXPECT_TRUE(flanged.audit.Clean()) << flanged.audit.output;
  }
}

// The flange thicknesses stand beside the outline's right edge whichever
// flange is wider: a wider top flange, centred on the bottom one, reaches out
// only half its overhang, and a dimension set beyond its full width would
// float clear of the section.
TEST(ZhuJMSketch, IThicknessesBesideTheOutline) {
  auto centreX = [](const CZhuJMData& d, const char* text) {
    CPenSGT pen;
    EXPECT_EQ(d.Draw_JianTu_JH(0, 0, &pen, 1.0f), 1);
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == text) {
        const CFRect box = static_cast<DxfText*>(e)->GetBox();
        return (box.left + box.right) / 2;
      }
    ADD_FAILURE() << "no text " << text;
    return 0.0f;
  };
  CZhuJMData d;
  d.m_nJMType = 1, d.m_fB = 200, d.m_fH = 800, d.m_fBf = d.m_fBf1 = 400;
  d.m_fHf = 100, d.m_fHf1 = 150, d.m_fDh = d.m_fDh1 = 0, d.m_fZhouXianX = 200, d.m_fZhouXianY = 400;
  // Drawn 1000 deep: the bottom flange is 500 wide.
  const float equalBottom = centreX(d, "100") - 500, equalTop = centreX(d, "150") - 500;
  struct Case {
    float bf, bf1, right;  // the outline's right edge, drawn
  } cases[] = {{400, 800, 750}, {400, 1200, 1000}, {800, 400, 1000}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.bf) + " / " + std::to_string(k.bf1));
    d.m_fBf = k.bf, d.m_fBf1 = k.bf1;
    EXPECT_NEAR(centreX(d, "100") - k.right, equalBottom, 0.5f);
    EXPECT_NEAR(centreX(d, "150") - k.right, equalTop, 0.5f);
  }
}

// The sketch is drawn in its steps: the vertical axis and the widths below,
// then the horizontal axis and the depths beside, then (I-section) the web,
// the thicknesses and the top flange; the texts follow that order.
TEST(ZhuJMSketch, DrawnInItsSteps) {
  auto texts = [](const CZhuJMData& d) {
    CPenSGT pen;
    EXPECT_EQ(d.Draw_JianTu_JH(0, 0, &pen, 1.0f), 1);
    std::vector<std::string> out;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) out.emplace_back(static_cast<DxfText*>(e)->m_strText.GetString());
    return out;
  };
  CZhuJMData r;
  r.m_fB = 400, r.m_fH = 600, r.m_fZhouXianX = 100, r.m_fZhouXianY = 250;
  EXPECT_EQ(texts(r), (std::vector<std::string>{"1", "100", "300", "400", "A", "250", "350", "600"}));
  CZhuJMData i;
  i.m_nJMType = 1, i.m_fB = 200, i.m_fH = 800, i.m_fBf = 400, i.m_fBf1 = 500, i.m_fHf = 100, i.m_fHf1 = 150;
  i.m_fDh = 40, i.m_fDh1 = 0, i.m_fZhouXianX = 150, i.m_fZhouXianY = 300;
  EXPECT_EQ(texts(i), (std::vector<std::string>{"1", "150", "250", "400", "A", "300", "500", "800", "200", "100", "40",
                                                "150", "500"}));
}

// The forces picture labels every design force that is present, with its
// size; a constructional rectangle shows its dimensions only.
TEST(ZhuJMSketch, ForcesBesideTheDimensions) {
  struct Case {
    const char* what;
    int kind, shape;
    float N, Mx, My, Vx, Vy, T;
    std::map<std::string, int> want;
  } cases[] = {
      {"rectangle", 0, 0, 200, -100, 0, 0, 50, 0, {{"200.00", 1}, {"100.00", 1}, {"50.00", 1}}},
      {"all six", 0, 0, -80, 60, 40, 30, 20, 10,
       {{"-80.00", 1}, {"60.00", 1}, {"40.00", 1}, {"30.00", 1}, {"20.00", 1}, {"10.00", 1}}},
      {"I-section: no weak-axis forces", 0, 1, 200, 100, 40, 30, 50, 10, {{"200.00", 1}, {"100.00", 1}, {"50.00", 1}}},
      {"constructional", 4, 0, 200, 100, 0, 0, 50, 0, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CZhuJMData d;
    d.m_nZhuType = k.kind, d.m_nJMType = k.shape, d.m_fB = 400, d.m_fH = 600;
    d.m_fBf = d.m_fBf1 = 600, d.m_fHf = d.m_fHf1 = 120;
    d.m_fN = k.N, d.m_fMx = k.Mx, d.m_fMy = k.My, d.m_fVx = k.Vx, d.m_fVy = k.Vy, d.m_fT = k.T;
    CZhuJMResult r;
    r.m_pData = &d;
    suite_test::TempDir dir;
    CPenSGT pen;
    EXPECT_EQ(r.Draw_JianTu_SY(&pen), 1);
    const std::string path = dir.File("f.dxf");
    ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
    std::map<std::string, int> forces;
    for (const auto& [text, n] : Texts(path))
      if (text.find('.') != std::string::npos) forces[text] = n;
    EXPECT_EQ(forces, k.want);
    const suite_test::DxfAudit a = suite_test::AuditDxf(path);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << a.output;
    }
  }
}

// The force symbols are sized for a section drawn 1000 deep: strokes 20
// wide and arrow heads about a tenth of the depth, whatever the pen's scale.
TEST(ZhuJMSketch, ForceSymbolsKeepTheSketchSizes) {
  for (int shape : {0, 2}) {
    SCOPED_TRACE(shape);
    CZhuJMData d;
    d.m_nJMType = shape, d.m_fB = 400, d.m_fH = shape == 2 ? 400 : 600;
    d.m_fN = 200, d.m_fMx = 100, d.m_fMy = -40, d.m_fVx = 30, d.m_fVy = 50, d.m_fT = 10;
    CZhuJMResult r;
    r.m_pData = &d;
    CPenSGT pen;
    ASSERT_EQ(r.Draw_JianTu_SY(&pen), 1);
    std::set<int> widths;  // the axial force's dot is a ring 30 wide
    float largestHead = 0;
    int heads = 0;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_POLYLINE)
        for (const DxfVertex& v : static_cast<DxfPolyline*>(e)->m_aVertex)
          widths.insert(static_cast<int>(std::lround(std::max(v.startWidth, v.endWidth))));
      if (e->m_nType == DXF_SOLID) {
        const auto* h = static_cast<DxfSolid*>(e);
        const auto [x0, x1] = std::minmax_element(h->m_fX, h->m_fX + 4);
        const auto [y0, y1] = std::minmax_element(h->m_fY, h->m_fY + 4);
        largestHead = std::max({largestHead, *x1 - *x0, *y1 - *y0});
        ++heads;
      }
    }
    EXPECT_EQ(widths, (std::set<int>{0, 20, 30}));
    EXPECT_GE(heads, 5);
    EXPECT_LE(largestHead, 100);
  }
}

}  // namespace

namespace {

// The bar lines' width stays on the pen for what the sketch draws next: the
// leaders to the labels are as heavy as the bars they point at.
TEST(ZhuJMSketch, LeadersTakeTheBarLinesWidth) {
  CZhuJMData d;
  d.m_nJMType = 0, d.m_fB = 400, d.m_fH = 540, d.m_nFangXiang = 1;
  CZhuJMResult r;
  r.m_pData = &d;
  r.m_nXuanJinOK = 0;  // the area sketch alone
  r.m_fAsShang = r.m_fAsXia = 900, r.m_fAsZuo = r.m_fAsYou = 400, r.m_fAsvY = 500;
  CPenSGT pen;
  ASSERT_EQ(r.Draw_JianTu_PJ(&pen), 1);
  const float k = 540.0f / 18 / 30;  // 1 unit of the 1000-deep sketch
  int heavyBars = 0, heavyLeaders = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    const auto& v = static_cast<DxfPolyline*>(e)->m_aVertex;
    if (v.size() != 2 || std::fabs(v[0].startWidth - 10 * k) > 0.01f) continue;
    const bool vertical = std::fabs(v[0].x - v[1].x) < 0.01f;
    const float len = std::hypot(v[1].x - v[0].x, v[1].y - v[0].y);
    if (vertical && std::fabs(v[0].x) < 0.01f && std::fabs(len - 125 * k) < 0.01f) ++heavyLeaders;
    if (!vertical && std::fabs(len - (400 - 90 * k)) < 0.01f) ++heavyBars;
  }
  EXPECT_EQ(heavyBars, 2);
  // Below the bottom bars and above the top bars, 125 units each.
  EXPECT_EQ(heavyLeaders, 2);
}

}  // namespace
