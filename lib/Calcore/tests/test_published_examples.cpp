// Worked examples published in textbooks and course answer keys of the
// national concrete codes, designed again by the library and compared to
// three significant figures. Each row names where the example was found;
// only examples whose inputs are all given are used. Where the published
// figure is a rounded intermediate, the comparison says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcore/BeamFrontEnd.h"
#include "calcore/Column2010Asym.h"
#include "calcore/ColumnFrontEnd.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

struct Boxes {
  Boxes() {
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.push_back(text.str());
      return IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(previous); }
  MessageBoxHandler previous;
  std::vector<std::string> texts;
};

// Three significant figures: within half a unit of the third digit.
::testing::AssertionResult ThreeFigures(double got, double published) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(published))) - 2);
  if (std::fabs(got - published) <= 0.5 * unit + 1e-9) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " against the published " << published;
}

// ------------------------------------------------------------------ beams

struct BeamExample {
  const char* source;
  int edition;
  int concrete, bar;
  float b, h, as;
  float M;          // N*mm
  double As;        // published tension bars, mm2
};

const BeamExample kBeams[] = {
    // 第3章习题解答 (3.1), m.wenke99.com/p-9228441.html: 250 x 500, C30,
    // HRB400, as 40, M = 260 kN m; alpha_s 0.344, xi 0.441, As = 2015.47.
    {"wenke99 3.1", 2010, 30, 3, 250, 500, 40, 260e6f, 2015.47},
    // 33.wendadaohang.com/zd/cdR5P4PWh.html: 300 x 500, C20 (fc 9.6),
    // HRB335, h0 460, M = 160 kN m; alpha_s 0.263, As = 1372.80.
    {"wendadaohang C20", 2002, 20, 2, 300, 500, 40, 160e6f, 1372.80},
};

TEST(PublishedBeams, RectangularBendingTensionBars) {
  for (const BeamExample& x : kBeams) {
    SCOPED_TRACE(x.source);
    Edition ed(x.edition);
    Boxes boxes;
    PJ_BEAM beam;
    beam.Ini(x.concrete, x.bar, 1, 0, static_cast<int>(x.as), static_cast<int>(x.as), BEAM_ORDINARY, 1, 0);
    beam.set_value(x.M, 0, 0, x.b, x.h, 1, 1.0f, 0, 1, 6.0f);
    beam.Bent_SJ();
    EXPECT_FLOAT_EQ(beam.m_fh0, x.h - x.as);
    EXPECT_TRUE(ThreeFigures(beam.m_fAs, x.As));
    EXPECT_LT(beam.m_fAs1, 1.0f);  // single reinforcement suffices in both examples
    EXPECT_TRUE(boxes.texts.empty());
  }
}

// ---------------------------------------------------------------- columns

// download.cucdc.com/wenku/page/01a33ebaf0154e79bc3e325901a85b73.html
// (answer 2): 300 x 400, as 35, C25 (fc 11.9), HRB335, N = 305 kN with
// eta*ei = 550 mm (> 0.3 h0); x = 85.4 mm, e = 715 mm, As = A's = 1210 mm2.
// Designed under the 2010 code, which applies no amplification: the moment
// given is N (550 - ea), ea = 20 mm.
TEST(PublishedColumns, SymmetricLargeEccentricCompression2010) {
  Edition ed(2010);
  Boxes boxes;
  PJ_COLUMN col;
  col.Ini(25, 2, 1, 0, 35, 1, 0, 0, 0, 0);
  col.set_value(305e3f * (550 - 20), 0, 0, 0, -305e3f, 300, 400, 3000, COLUMN_RECT, 0, 0);
  col.PianLaYa();
  EXPECT_TRUE(ThreeFigures(col.As_x, 1210));
  EXPECT_EQ(col.m_vsWan.GetValue("Zhu.Wan.LaYaType").str(), "大偏心受压");
  EXPECT_TRUE(boxes.texts.empty());
}

// app.ixiawen.com/question/26646837 (single choice, answer C): 300 x 500,
// as 45, C30, HRB335, l0 3.5 m, N = 1500 kN, e0 = 100 mm: As = A's = 850
// mm2 (the published options are 450/750/850/950, so the answer is given to
// two figures; the code's small-eccentricity depth gives 849.6 by hand).
// l0/i = 24.2 > 17.5, so the 2002 design amplifies (eta 1.095).
TEST(PublishedColumns, SymmetricSmallEccentricCompression2002) {
  Edition ed(2002);
  Boxes boxes;
  PJ_COLUMN col;
  col.Ini(30, 2, 1, 0, 45, 1, 0, 0, 0, 0);
  col.set_value(1500e3f * 100, 0, 0, 0, -1500e3f, 300, 500, 3500, COLUMN_RECT, 0, 0);
  col.PianLaYa();
  EXPECT_NEAR(col.As_x, 850, 5);
  EXPECT_EQ(col.m_vsWan.GetValue("Zhu.Wan.LaYaType").str(), "小偏心受压");
  EXPECT_TRUE(boxes.texts.empty());
}

// 中南大学《混凝土结构设计原理》复习题及参考答案,
// 32336.cn/lhd_0kbar44u4q3y3j84vsq02xzhu2kzn0009tq_10.html: h = 300,
// as = a's = 35, N = 225 kN (tension), e0 = 100 mm < h/2 - as = 115: small
// eccentric tension, fy 300; As = 701 mm2 (e' = 215) and A's = 48.9 mm2
// (e = 15), before the minimum. The width does not enter the two areas.
TEST(PublishedColumns, SmallEccentricTensionByLeverArms) {
  Edition ed(2010);
  Boxes boxes;
  PJ_COLUMN_2010 c;
  c.Ini(30, 2, 1, 0, 35, 1, 0);
  c.set_value(22.5e6f, 0, 0, 0, 225e3f, 300, 300, 3000, COLUMN_RECT, 0);
  float As = 0, As1 = 0;
  Col2010_PianLaYa_FDC(c, 300, 300, 3000, 22.5e6f, 225e3f, &As, &As1);
  EXPECT_TRUE(ThreeFigures(std::max(As, As1), 701));
  EXPECT_TRUE(ThreeFigures(std::min(As, As1), 48.9));
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
