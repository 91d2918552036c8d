// Deflections of the one-span strip against the classic beam formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/DanKuaLiang.h"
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
