// 2002 rectangles under biaxial eccentric force: the one-direction capacity
// against the uniaxial design, the reciprocal-load check of the results, the
// biaxial tension formula, and the unequal-bar search and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcore/Column2002Asym.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

class Col2002Biaxial : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2002;
    previous = SetMessageBoxHandler([this](const CString&, const CString&, UINT) {
      ++boxes;
      return IDOK;
    });
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    ClearMessageLog();
  }
  void TearDown() override {
    SetMessageBoxHandler(previous);
    G_guifan = saved;
  }
  static int Logged(int level, const char* text) {
    int n = 0;
    for (const JsMessage& m : MessageLog())
      if (m.level == level && std::string(m.text.str()) == text) ++n;
    return n;
  }
  int saved = 0;
  int boxes = 0;
  MessageBoxHandler previous;
};

template <class T>
void Prepare(T& o, int bar, float Mx, float My, float N, float b = 400, float h = 600, float l0 = 4000) {
  o.Ini(30, bar, 1, 0, 40, 1, 1);
  o.set_value(Mx, 0, My, 0, N, b, h, l0, COLUMN_RECT, 0);
}

// The capacity of the bars that the uniaxial symmetric design gives is the
// design force (worked case: 1,444 mm2 per face for 400 kN m, -1000 kN).
TEST_F(Col2002Biaxial, CapacityOfUniaxialDesignIsTheDesignForce) {
  PJ_COLUMN_SPY_2002 o;
  Prepare(o, 2, 400 * kNm, 0, -1000 * kN);
  float As = 0;
  o.Dan_PianLaYa(400, 600, 4000, o.Mx, o.N, &As);
  EXPECT_NEAR(As, 1444, 5);
  float Nu = 0;
  o.GetNu(400, 600, 4000, o.Mx, o.N, &Nu, As, 0);
  EXPECT_NEAR(Nu, 1000 * kN, 10 * kN);
  o.GetNu(400, 600, 4000, o.Mx, 0, &Nu, As, 0);
  EXPECT_EQ(Nu, 0.0f) << "no compressive capacity is asked of a force that is not compression";
  float withWeb = 0;
  o.GetNu(400, 600, 4000, o.Mx, o.N, &withWeb, As, 600);
  EXPECT_GT(withWeb, 1000 * kN) << "web bars of the side faces add capacity";
}

// Compression: the results pass 1/Nu = 1/Nux + 1/Nuy - 1/Nu0 with the final
// corner bar, and equal faces of the unequal class never cost more.
TEST_F(Col2002Biaxial, CompressionResultsPassTheReciprocalLoadCheck) {
  struct Case {
    float Mx, My, N;
    int side;
  };
  const Case cases[] = {{250, 120, -1500, 0}, {80, 200, -2500, 1}, {300, 300, -800, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    PJ_COLUMN_SPY_2002 o;
    Prepare(o, 2, c.Mx * kNm, c.My * kNm, c.N * kN);
    o.m_fJiaoJinA = 314;
    o.m_bCeJin = c.side;
    o.PianLaYa();
    const float Asj = o.m_fJiaoJinA;
    float Nux = 0, Nuy = 0;
    auto g = [](float v) { return v > 1 ? v : 1.0f; };
    if (c.side) {
      o.GetNu(400, 600, 4000, o.Mx, o.N, &Nux, g(o.As_x - Asj), g(o.As_y - Asj));
      o.GetNu(600, 400, 4000, o.My, o.N, &Nuy, g(o.As_y - Asj), g(o.As_x - Asj));
    } else {
      o.GetNu(400, 600, 4000, o.Mx, o.N, &Nux, o.As_x, 0);
      o.GetNu(600, 400, 4000, o.My, o.N, &Nuy, o.As_y, 0);
    }
    const float Ag = o.As_x + o.As_y - 2 * Asj;
    const float Nu0 = (240000 - 2 * Ag) * 14.3f + 2 * Ag * 300;
    EXPECT_GT(1 / (1 / Nux + 1 / Nuy - 1 / Nu0), std::fabs(o.N) - 1);
    EXPECT_EQ(o.vsWan.GetValue("Zhu.Wan.LaYaType").str(), std::string("双偏压"));

    PJ_COLUMN_SPY_FDC_2002 u;
    Prepare(u, 2, c.Mx * kNm, c.My * kNm, c.N * kN);
    u.m_fJiaoJinA = 314;
    u.m_bCeJin = c.side;
    u.Shuang_PianLaYa();
    EXPECT_LE(u.As_all, o.As_all + 1);
    float ux = 0, uy = 0;
    u.GetNu_FDC(400, 600, 4000, u.Mx, u.N, &ux, u.As_x, u.m_fAsX1, 0, 0);
    u.GetNu_FDC(600, 400, 4000, u.My, u.N, &uy, u.As_y, u.m_fAsY1, 0, 0);
    if (!c.side) {
      const float Ag4 = u.As_x + u.m_fAsX1 + u.As_y + u.m_fAsY1 - 4 * u.m_fJiaoJinA;
      const float U0 = (240000 - Ag4) * 14.3f + Ag4 * 300;
      EXPECT_GT(1 / (1 / ux + 1 / uy - 1 / U0), std::fabs(u.N) - 1);
    }
  }
}

// Tension by 7.4.4-1: 400 x 400, HRB400, N 300 kN, Mx = My = 60 kN m.
TEST_F(Col2002Biaxial, TensionByTheBiaxialTensionFormula) {
  PJ_COLUMN_SPY_2002 o;
  Prepare(o, 3, 60 * kNm, 60 * kNm, 300 * kN, 400, 400, 3000);
  o.PianLaYa();
  EXPECT_NEAR(o.As_all, 3946, 10);  // hand, with Nu0 at fy 300
  EXPECT_NEAR(o.As_x, o.As_all / 4, 1) << "the split follows the area that is reported";
  EXPECT_FLOAT_EQ(o.As_x, o.As_y);
  EXPECT_EQ(o.vsWan.GetValue("Zhu.Wan.LaYaType").str(), std::string("双偏拉"));
  EXPECT_EQ(o.if_CJCX(), 0);

  // Forces below 1 are designed as 1 N of tension.
  PJ_COLUMN_SPY_2002 z;
  Prepare(z, 2, 100 * kNm, 50 * kNm, 0);
  z.PianLaYa();
  EXPECT_FLOAT_EQ(z.N, 1.0f);
  EXPECT_EQ(z.vsWan.GetValue("Zhu.Wan.LaYaType").str(), std::string("双偏拉"));

  // Called directly, a force of exactly 0 takes the tension formula, and the
  // labels say so.
  PJ_COLUMN_SPY_2002 d;
  Prepare(d, 2, 100 * kNm, 50 * kNm, 0);
  d.Shuang_PianLaYa();
  EXPECT_EQ(d.vsWan.GetValue("Zhu.Wan.LaYaType").str(), std::string("双偏拉"));
  EXPECT_EQ(d.vsWan.GetValue("Zhu.Wan.RTF.LaYaType").str(), std::string("双向偏心受拉"));
}

// Unequal bars: tension refused twice at level 100 with zero areas; no axial
// force goes to the symmetric rules, whose faces serve both sides.
TEST_F(Col2002Biaxial, UnequalBarsRefusalsAndZeroForce) {
  PJ_COLUMN_SPY_FDC_2002 t;
  Prepare(t, 2, 100 * kNm, 50 * kNm, 200 * kN);
  t.PianLaYa();
  EXPECT_EQ(Logged(100, "矩形截面非对称配筋双偏拉计算 错 !"), 2);
  EXPECT_EQ(t.As_x + t.m_fAsX1 + t.As_y + t.m_fAsY1, 0.0f);
  EXPECT_EQ(t.if_GZPJ(), 0);

  PJ_COLUMN_SPY_FDC_2002 z;
  Prepare(z, 2, 300 * kNm, 200 * kNm, 0);
  z.PianLaYa();
  PJ_COLUMN_SPY_2002 s;
  Prepare(s, 2, 300 * kNm, 200 * kNm, 0);
  s.PianLaYa();
  EXPECT_FLOAT_EQ(z.As_x, s.As_x);
  EXPECT_FLOAT_EQ(z.m_fAsX1, z.As_x);
  EXPECT_FLOAT_EQ(z.m_fAsY1, z.As_y);
}

// The facades build the 2002 objects and pass the corner-bar settings.
TEST_F(Col2002Biaxial, FrontEndsUseTheEditionObjects) {
  PJ_COLUMN_SPY f;
  f.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  f.AsCorner = 314;
  f.set_value(250 * kNm, 0, 120 * kNm, 0, -1500 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  f.PianLaYa();
  PJ_COLUMN_SPY_2002 o;
  Prepare(o, 2, 250 * kNm, 120 * kNm, -1500 * kN);
  o.m_fJiaoJinA = 314;
  o.PianLaYa();
  EXPECT_FLOAT_EQ(f.As_all, o.As_all);
  EXPECT_FLOAT_EQ(f.As_x, o.As_x);

  PJ_COLUMN_SPY_FDC u;
  u.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  u.set_value(250 * kNm, 0, 120 * kNm, 0, -1500 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  u.PianLaYa();
  EXPECT_GT(u.AsC_x, 0.0f);
  EXPECT_GT(u.As_all, 0.0f);
  EXPECT_EQ(boxes, 0);
}

}  // namespace
