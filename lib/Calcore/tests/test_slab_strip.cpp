// Deflections of the one-span strip against the classic beam formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcore/DanKuaLiang.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

class Boxes {
 public:
  Boxes() {
    m_prev = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.push_back(text.str());
      return IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(m_prev); }
  std::vector<std::string> texts;

 private:
  MessageBoxHandler m_prev;
};

// A strip 1000 x 200 of 3000 mm, E 25500, q 11 N/mm.
CDanKuaLiang Strip(int left, int right, int kind, float start = 0, float length = 3000) {
  CDanKuaLiang s;
  s.SetSpan(3000);
  s.SetE(25500);
  s.SetSection(1000, 200);
  s.m_nCaseKind[0] = kind;
  s.m_fLoadQ = 11;
  s.m_fLoadPos = start;
  s.m_fLoadLen = length;
  s.SetSupport(left, right);
  s.SetDivision(30);
  return s;
}

TEST(OneSpanStrip, LargestDeflectionsOfTheClassicCases) {
  const double L = 3000, q = 11, EI = 25500.0 * 1000 * 200 * 200 * 200 / 12, qL4 = q * std::pow(L, 4) / EI;
  struct Case {
    const char* name;
    int left, right, kind;
    double expected;
    double tol;
  };
  const Case cases[] = {
      {"simply supported, uniform", 0, 0, 2, 5 * qL4 / 384, 1e-4},
      {"fixed both ends, uniform", 1, 1, 2, qL4 / 384, 1e-4},
      {"cantilever, uniform", 2, 1, 2, qL4 / 8, 1e-4},
      {"cantilever, peak at the fixed end", 2, 1, 3, qL4 / 30, 1e-4},
      {"fixed both ends, falling triangle", 1, 1, 4, 0.0013084 * qL4, 2e-3},
      {"fixed both ends, rising triangle", 1, 1, 3, 0.0013084 * qL4, 2e-3},
      {"hinged-fixed, uniform, grid below the peak", 0, 1, 2, qL4 / 185, 5e-3},
  };
  for (const Case& c : cases) {
    CDanKuaLiang s = Strip(c.left, c.right, c.kind);
    s.CalMaxNaoDu();
    EXPECT_NEAR(s.m_fMaxNaoDu, c.expected, c.expected * c.tol) << c.name;
    EXPECT_FALSE(s.m_bMobile) << c.name;
  }
  CDanKuaLiang s = Strip(0, 0, 2);
  s.CalMaxNaoDu();
  EXPECT_NEAR(s.m_fMaxNaoDu, 0.682f, 0.001f);
  // The grid answer of the hinged-fixed beam is one of its grid points.
  CDanKuaLiang h = Strip(0, 1, 2);
  h.CalMaxNaoDu();
  EXPECT_FLOAT_EQ(h.m_fMaxNaoDu, std::fmax(h.GetNaoDu(1200, 1), h.GetNaoDu(1300, 1)));
  // Below the exact largest value 0.0054161 qL^4/EI (= qL^4/184.6) between them.
  EXPECT_LT(h.m_fMaxNaoDu, 0.0054161 * qL4);
  EXPECT_GT(h.m_fMaxNaoDu, 0.0054161 * qL4 * 0.999);
}

// Fixed at the left, hinged at the right, falling triangle from the fixed
// end: evaluated mirrored as a rising triangle on a hinged-fixed beam.
TEST(OneSpanStrip, MirroredBeamMatchesTheTurnedOne) {
  CDanKuaLiang mirrored = Strip(1, 0, 4);
  EXPECT_TRUE(mirrored.m_bMirror);
  EXPECT_EQ(mirrored.m_nCaseKind[0], 3);
  CDanKuaLiang plain = Strip(0, 1, 3);
  for (float x : {300.0f, 1100.0f, 2000.0f, 2700.0f})
    EXPECT_NEAR(mirrored.GetNaoDu(x, 1), plain.GetNaoDu(3000 - x, 1), 1e-5f) << x;
  // A point load and a partial load, fixed-free from the left.
  CDanKuaLiang p = Strip(1, 2, 1, 1000, 0);
  CDanKuaLiang q = Strip(2, 1, 1, 2000, 0);
  EXPECT_NEAR(p.GetNaoDu(3000, 1), q.GetNaoDu(0, 1), 1e-6f);
  const double EI = 25500.0 * 1000 * 200 * 200 * 200 / 12;
  // Cantilever tip under P at a from the fixed end: P a^2 (3L - a) / 6EI.
  EXPECT_NEAR(p.GetNaoDu(3000, 1), 11.0 * 1000 * 1000 * (3 * 3000 - 1000) / (6 * EI), 1e-6);
}

// A uniform load over part of a simply supported span, against superposed
// point loads.
TEST(OneSpanStrip, PartialLoadIsTheSumOfItsParts) {
  CDanKuaLiang part = Strip(0, 0, 2, 500, 1000);
  double sum = 0;
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    CDanKuaLiang point = Strip(0, 0, 1, 500 + (i + 0.5f) * 1000.0f / n, 0);
    point.m_fLoadQ = 11.0f * 1000 / n;
    sum += point.GetNaoDu(1700, 1);
  }
  EXPECT_NEAR(part.GetNaoDu(1700, 1), sum, sum * 1e-5);
}

// The deflection by the unit-load method, an independent route to the same
// elastic line: the line of a unit force at a (fixed end of types 1 and 3 on
// the right) integrated over the load by many midpoints.
double UnitLoadLine(int type, double L, double x, double a) {
  if (a < 0 || a > L) return 0.0;
  const double b = L - a;
  switch (type) {
    case 1:
      // The load's own tip deflection and slope carried on to the free end.
      if (x < a) return b * b * b / 3 + b * b * (a - x) / 2;
      return (L - x) * (L - x) * (3 * b - (L - x)) / 6;
    case 2:
      if (x <= a) return b * x * (L * L - b * b - x * x) / (6 * L);
      return a * (L - x) * (2 * L * x - x * x - a * a) / (6 * L);
    case 3:
      return UnitLoadLine(2, L, x, a) - a * (L * L - a * a) / (2 * L * L) * x * (L * L - x * x) / (6 * L);
    default:
      if (x <= a) return b * b * x * x * (3 * a * L - 3 * a * x - b * x) / (6 * L * L * L);
      return a * a * (L - x) * (L - x) * (3 * b * L - 3 * b * (L - x) - a * (L - x)) / (6 * L * L * L);
  }
}

TEST(OneSpanStrip, EveryBeamTypeAndLoadKindFollowsTheElasticLine) {
  struct Ends {
    int left, right, type;
    bool mirror;
  };
  const Ends ends[] = {{2, 1, 1, false}, {1, 2, 1, true}, {0, 0, 2, false},
                       {0, 1, 3, false}, {1, 0, 3, true}, {1, 1, 4, false}};
  struct Placed {
    int kind;
    float start, length;
  };
  const Placed loads[] = {{1, 0, 0},    {1, 700, 0},     {1, 3000, 0},    {2, 0, 3000},   {2, 500, 1000},
                          {3, 0, 3000}, {3, 1200, 1800}, {4, 0, 3000},    {4, 400, 900},  {2, 2100, 900},
                          {3, 0, 2000}, {4, 1000, 2000}};
  const double L = 3000, EI = 25500.0 * 1000 * 200 * 200 * 200 / 12;
  for (const Ends& e : ends) {
    for (const Placed& p : loads) {
      CDanKuaLiang s = Strip(e.left, e.right, p.kind, p.start, p.length);
      ASSERT_EQ(s.m_nBeamType, e.type);
      // The oracle works on the turned beam of a mirrored one.
      const int kind = s.m_nCaseKind[0];
      const double start = e.mirror ? L - p.start - p.length : p.start;
      auto expected = [&](double x) {
        const double xe = e.mirror ? L - x : x;
        if (kind == 1) return 11.0 * UnitLoadLine(e.type, L, xe, start) / EI;
        const int n = 4000;
        double sum = 0;
        for (int i = 0; i < n; ++i) {
          const double t = (i + 0.5) / n, u = start + t * p.length;
          const double w = kind == 2 ? 1.0 : (kind == 3 ? t : 1 - t);
          sum += 11.0 * w * p.length / n * UnitLoadLine(e.type, L, xe, u);
        }
        return sum / EI;
      };
      double peak = 0;
      for (int i = 0; i <= 30; ++i) peak = std::fmax(peak, std::fabs(expected(i * 100.0)));
      std::vector<float> xs;
      for (int i = 0; i <= 40; ++i) xs.push_back(i * 75.0f);
      for (float b : {p.start, p.start + p.length}) xs.insert(xs.end(), {b - 1, b, b + 1});
      for (float x : xs) {
        if (x < 0 || x > L) continue;
        EXPECT_NEAR(s.GetNaoDu(x, 1), expected(x), peak * 2e-6 + 1e-9)
            << "ends " << e.left << e.right << " kind " << p.kind << " from " << p.start << " over " << p.length << " at " << x;
      }
    }
  }
}

// A force placed off the span bears on no support of the strip.
TEST(OneSpanStrip, PointLoadOffTheSpanDeflectsNothing) {
  for (auto ends : {std::pair{2, 1}, std::pair{1, 2}, std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
    for (float a : {-200.0f, 3400.0f}) {
      CDanKuaLiang s = Strip(ends.first, ends.second, 1, a, 0);
      for (float x : {0.0f, 900.0f, 1500.0f, 3000.0f})
        EXPECT_EQ(s.GetNaoDu(x, 1), 0.0f) << ends.first << ends.second << " load at " << a << " x " << x;
      s.CalMaxNaoDu();
      EXPECT_EQ(s.m_fMaxNaoDu, 0.0f);
    }
  }
}

TEST(OneSpanStrip, MechanismsAndUnknownKinds) {
  for (auto ends : {std::pair{0, 2}, std::pair{2, 2}, std::pair{2, 0}, std::pair{3, 1}}) {
    Boxes boxes;
    CDanKuaLiang s = Strip(ends.first, ends.second, 2);
    EXPECT_TRUE(s.m_bMobile);
    s.CalMaxNaoDu();
    EXPECT_EQ(s.m_fMaxNaoDu, 0.0f);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Str is mobile"});
  }
  struct Unknown {
    int left, right;
    const char* text;
  };
  for (const Unknown& u : {Unknown{2, 1, "荷载类型未知!"}, Unknown{0, 1, "荷载类型未知!"}, Unknown{0, 0, "未知荷载类型!"},
                           Unknown{1, 1, nullptr}}) {
    Boxes boxes;
    CDanKuaLiang s = Strip(u.left, u.right, 7);
    EXPECT_EQ(s.GetNaoDu(1500, 1), 0.0f);
    if (u.text) EXPECT_EQ(boxes.texts, std::vector<std::string>{u.text});
    else EXPECT_TRUE(boxes.texts.empty());
  }
  Boxes boxes;
  CDanKuaLiang s;
  s.SetCaseCount(101);
  EXPECT_EQ(s.m_nCaseCount, 0);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"工况数目不能大于: 100 !"});
}

}  // namespace

namespace {

const DxfText* FindText(const DXF& dxf, const std::string& t) {
  for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText.GetString() == t) return static_cast<DxfText*>(e);
  return nullptr;
}

int CountTexts(const DXF& dxf, const std::string& t) {
  int n = 0;
  for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
    n += e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText.GetString() == t;
  return n;
}

}  // namespace

// The sketch shows the load of case 1 with its values where the load is,
// the span and the load's dimensions, and refreshes the largest deflection.
TEST(OneSpanStripSketch, LoadValuesAndDimensions) {
  struct Case {
    const char* name;
    int left, right, kind;
    float start, length;
    std::vector<std::string> texts, absent;
  };
  const Case cases[] = {
      {"uniform over the span", 0, 0, 2, 0, 3000, {"q=11.00", "3000"}, {"0.00"}},
      {"point load at 1000", 1, 1, 1, 1000, 0, {"11.000kN", "1000", "2000", "3000"}, {"q=11.00"}},
      {"falling triangle: one end value", 1, 0, 4, 500, 2000, {"q=11.00", "500", "2000", "3000"}, {"q=0.00"}},
  };
  for (const Case& c : cases) {
    Boxes boxes;
    CDanKuaLiang s = Strip(c.left, c.right, c.kind, c.start, c.length);
    CPenSGT pen;
    pen.SetCurBiLi(20, false);
    s.DrawSketch(&pen, 0, 0);
    for (const std::string& t : c.texts) EXPECT_NE(FindText(pen, t), nullptr) << c.name << ": " << t;
    for (const std::string& t : c.absent) EXPECT_EQ(FindText(pen, t), nullptr) << c.name << ": " << t;
    EXPECT_GT(s.m_fMaxNaoDu, 0) << c.name;
    EXPECT_TRUE(boxes.texts.empty()) << c.name;
  }
  // A point load's value stands 30 right of the arrow's tail, 300 above the axis.
  CDanKuaLiang p = Strip(1, 1, 1, 1000, 0);
  CPenSGT pen;
  pen.SetCurBiLi(20, false);
  p.DrawSketch(&pen, 100, 50);
  const DxfText* t = FindText(pen, "11.000kN");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->m_fX, 100 + 1000 + 30, 1e-2f);
  EXPECT_NEAR(t->m_fY, 50 + 300, 1e-2f);
  // A uniform value is written once.
  CDanKuaLiang u = Strip(0, 0, 2);
  CPenSGT up;
  up.SetCurBiLi(20, false);
  u.DrawSketch(&up, 0, 0);
  EXPECT_EQ(CountTexts(up, "q=11.00"), 1);
}

// The load's dimensions stand above the beam with their texts 700 above the
// axis, the span's below it with its text 600 below, clear of the supports
// and the deflection line between; a load a hair from the left end still has
// its dimension, and a load of an unknown kind is still located.
TEST(OneSpanStripSketch, DimensionTextsStandAtTheirLevels) {
  struct Case {
    const char* name;
    int kind;
    float start, length;
    std::vector<std::string> above;
  };
  const Case cases[] = {
      {"point load", 1, 1000, 0, {"1000", "2000"}},
      {"uniform part", 2, 500, 2000, {"500", "2000", "500"}},
      {"rising triangle", 3, 700, 1300, {"700", "1300", "1000"}},
      {"point load by the end", 1, 0.4f, 0, {"0", "3000"}},
      {"unknown kind: only the distance to the load", 0, 800, 1000, {"800"}},
  };
  const float x0 = 100, y0 = 50;
  for (const Case& c : cases) {
    Boxes boxes;
    CDanKuaLiang s = Strip(1, 1, c.kind, c.start, c.length);
    CPenSGT pen;
    pen.SetCurBiLi(20, false);
    s.DrawSketch(&pen, x0, y0);
    std::vector<std::string> above, below;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      const DxfText* t = static_cast<const DxfText*>(e);
      float v = 0;
      if (!t->GetNumber(v) || t->m_strText.str().find_first_not_of("0123456789") != std::string::npos) continue;
      const CFRect box = t->GetBox();
      if (t->m_fY > y0) {
        above.push_back(t->m_strText.str());
        EXPECT_NEAR(t->m_fY, y0 + 700, t->m_fHeight) << c.name << ": " << t->m_strText.str();
      } else {
        below.push_back(t->m_strText.str());
        EXPECT_NEAR(t->m_fY, y0 - 600, t->m_fHeight) << c.name << ": " << t->m_strText.str();
        EXPECT_LT(std::max(box.top, box.bottom), y0 - 500) << c.name;
      }
    }
    EXPECT_EQ(above, c.above) << c.name;
    EXPECT_EQ(below, std::vector<std::string>{"3000"}) << c.name;
  }
}

// A mechanism is sketched without a deflection line, with the solve's message.
TEST(OneSpanStripSketch, MechanismHasNoDeflectionLine) {
  Boxes boxes;
  CDanKuaLiang free = Strip(2, 0, 2);
  CDanKuaLiang held = Strip(0, 0, 2);
  CPenSGT a, b;
  free.DrawSketch(&a, 0, 0);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Str is mobile");
  EXPECT_EQ(free.m_fMaxNaoDu, 0);
  held.m_nLeftEnd = 2;  // the same outline, solved as a beam
  held.m_nRightEnd = 0;
  held.DrawSketch(&b, 0, 0);
  EXPECT_GT(b.GetEntityCount(), a.GetEntityCount());
}

// A horizontal load draws its arrows, lines and value; two points at
// different heights are refused and draw nothing.
TEST(OneSpanStripSketch, HorizontalLoadOnlyBetweenLevelPoints) {
  CDanKuaLiang s;
  CPenSGT pen;
  s.Draw_Horizational_Load(&pen, 0, 0, 1000, 0, 2.5f, 100, 300, 3);
  const DxfText* t = FindText(pen, "2.500kN/m");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->m_fY, 350, 1e-2f);
  EXPECT_GT(pen.GetEntityCount(), 12);  // eleven arrows and two lines at least

  ClearMessageLog();
  CPenSGT bad;
  s.Draw_Horizational_Load(&bad, 0, 0, 1000, 3, 2.5f, 100, 300, 3);
  EXPECT_EQ(bad.GetEntityCount(), 0);
  bool told = false;
  for (const JsMessage& m : MessageLog())
    told = told || std::string(m.text.GetString()) == "Draw_Horizational_Load参数错误 : 不是水平分布荷载!";
  EXPECT_TRUE(told);
  // Within 2 of level is still horizontal.
  CPenSGT near;
  s.Draw_Horizational_Load(&near, 0, 0, 1000, 2, 2.5f, 100, 300, 3);
  EXPECT_NE(FindText(near, "2.500kN/m"), nullptr);
}
