// 2010 rectangles under biaxial eccentric force: the capacities without
// amplification and with fy', the reciprocal-load check of the results, the
// tension formula with the full fy, the biaxial bending check when there is
// no axial force (both editions), the unequal-bar design and the facades.
//
// Materials (2010 tables): C30 fc 14.3; HRB335 (2) fy 300; HRB400 (3) 360;
// HRB500 (5) fy 435, fy' 410.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcore/Column2002Asym.h"
#include "calcore/Column2010Asym.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

class Col2010Biaxial : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2010;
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
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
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

std::string Book() {
  std::string out;
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
    const CVarStore& e = G_vsNewJss.GetEntry(i);
    if (CVarStore_Ex::TypeMatches(e, "LAYA")) out += e.GetValue("LAYA").str() + std::string("\n");
  }
  return out;
}

float Reciprocal(float Nux, float Nuy, float Nu0) { return 1 / (1 / Nux + 1 / Nuy - 1 / Nu0); }

// The capacity of the uniaxial symmetric design is the design force, and it
// does not depend on the effective length; the compressed bars of HRB500 work
// at fy' 410, so the capacity is that of a 410 bar, not of a 435 one.
TEST_F(Col2010Biaxial, CapacityWithoutAmplificationAtFyPrime) {
  PJ_COLUMN_SPY_2010 o;
  Prepare(o, 2, 400 * kNm, 0, -1000 * kN);
  float As = 0;
  o.Dan_PianLaYa(400, 600, 4000, o.Mx, o.N, &As);
  float a = 0, b = 0;
  o.GetNu(400, 600, 4000, o.Mx, o.N, &a, As, 0);
  o.GetNu(400, 600, 12000, o.Mx, o.N, &b, As, 0);
  EXPECT_NEAR(a, 1000 * kN, 10 * kN);
  EXPECT_FLOAT_EQ(a, b);
  o.GetNu(400, 600, 4000, o.Mx, 0, &a, As, 0);
  EXPECT_EQ(a, 0.0f) << "no compression, no capacity";

  PJ_COLUMN_SPY_2010 h5;
  Prepare(h5, 5, 400 * kNm, 0, -3000 * kN);
  h5.GetNu(400, 600, 4000, h5.Mx, h5.N, &a, 1500, 0);
  PJ_COLUMN_SPY_2010 h4;
  Prepare(h4, 3, 400 * kNm, 0, -3000 * kN);
  h4.m_fFy2 = 410;  // HRB400 record with the HRB500 fy' and xi_b
  h4.xib = h5.xib;
  h4.GetNu(400, 600, 4000, h4.Mx, h4.N, &b, 1500, 0);
  EXPECT_FLOAT_EQ(a, b) << "fy itself plays no part in the compression capacity";
}

// Compression results of both bar layouts pass the reciprocal-load check
// (6.2.21-3) with their own capacities; the heading follows "ZHUJM_1".
TEST_F(Col2010Biaxial, CompressionResultsPassTheReciprocalLoadCheck) {
  G_vsNewJss.NewJSS(1);
  G_vsNewJss.SetIndex("ZHUJM_1", 3);
  PJ_COLUMN_SPY_2010 o;
  Prepare(o, 2, 250 * kNm, 120 * kNm, -1500 * kN);
  o.PianLaYa();
  G_vsNewJss.Disable();
  const std::string book = Book();
  EXPECT_NE(book.find("5.2 受压计算"), std::string::npos);
  EXPECT_NE(book.find("6.2.21-3"), std::string::npos);
  float Nux = 0, Nuy = 0;
  o.GetNu(400, 600, 4000, o.Mx, o.N, &Nux, o.As_x, 0);
  o.GetNu(600, 400, 4000, o.My, o.N, &Nuy, o.As_y, 0);
  const float Ag = o.As_x + o.As_y;
  EXPECT_GT(Reciprocal(Nux, Nuy, (240000 - 2 * Ag) * 14.3f + 2 * Ag * 300), 1500 * kN - 1);
  EXPECT_EQ(o.if_CJCX(), 0);

  PJ_COLUMN_SPY_FDC_2010 u;
  Prepare(u, 2, 250 * kNm, 120 * kNm, -1500 * kN);
  u.PianLaYa();
  float ux = 0, uy = 0;
  u.GetNu_FDC(400, 600, 4000, u.Mx, u.N, &ux, u.As_x, u.m_fAsX1, 0, 0);
  u.GetNu_FDC(600, 400, 4000, u.My, u.N, &uy, u.As_y, u.m_fAsY1, 0, 0);
  const float Au = u.As_x + u.m_fAsX1 + u.As_y + u.m_fAsY1;
  EXPECT_GT(Reciprocal(ux, uy, (240000 - Au) * 14.3f + Au * 300), 1500 * kN - 1);
  EXPECT_LE(u.As_all, o.As_all + 1) << "the unequal layout keeps the cheaper of its two results";
  EXPECT_EQ(u.vsWan.GetValue("Zhu.Wan.LaYaType").str(), std::string("双偏压"));
}

// Tension by 6.2.25-1: Nu0 with the full fy (2002 caps it at 300), so the
// 2010 area is smaller; the reported split passes the formula.
TEST_F(Col2010Biaxial, TensionWithTheFullBarStrength) {
  PJ_COLUMN_SPY_2010 o;
  Prepare(o, 3, 60 * kNm, 60 * kNm, 300 * kN, 400, 400, 3000);
  o.PianLaYa();
  PJ_COLUMN_SPY_2002 t;
  G_guifan = 2002;
  Prepare(t, 3, 60 * kNm, 60 * kNm, 300 * kN, 400, 400, 3000);
  t.PianLaYa();
  EXPECT_NEAR(t.As_all, 3946, 10);
  EXPECT_LT(o.As_all, t.As_all - 100);
  const float n = 300 * kN, fy = 360, Ast = o.As_all;
  const float Mux = fy * Ast / 4 * 320, Muy = Mux;
  const float k = std::sqrt(std::pow(60 * kNm / (n + 1) / Mux, 2) + std::pow(60 * kNm / (n + 1) / Muy, 2));
  EXPECT_GT(1 / (1 / (Ast * fy) + k), n - 1);
  EXPECT_LT(1 / (1 / ((Ast - 2) * fy) + k * Ast / (Ast - 2)), n - 1) << "the least area that passes";
  EXPECT_EQ(o.vsWan.GetValue("Zhu.Wan.LaYaType").str(), std::string("双偏拉"));
}

// No axial force: the section is checked for biaxial bending,
// sqrt((Mx/Mux)^2 + (My/Muy)^2) <= 1 with Mu = fy As (h - 2as), instead of
// taking the minimum bars that the 1 N tension check lets through. Both
// editions, both bar layouts (the unequal one uses the symmetric faces).
TEST_F(Col2010Biaxial, PureBiaxialBendingIsDesignedForItsMoments) {
  for (int edition : {2010, 2002}) {
    SCOPED_TRACE(edition);
    G_guifan = edition;
    float asx = 0, asy = 0, asx1 = 0;
    if (edition == 2010) {
      PJ_COLUMN_SPY_FDC_2010 o;
      Prepare(o, 2, 200 * kNm, 100 * kNm, 0);
      o.PianLaYa();
      asx = o.As_x, asy = o.As_y, asx1 = o.m_fAsX1;
    } else {
      PJ_COLUMN_SPY_FDC_2002 o;
      Prepare(o, 2, 200 * kNm, 100 * kNm, 0);
      o.PianLaYa();
      asx = o.As_x, asy = o.As_y, asx1 = o.m_fAsX1;
    }
    auto ratio = [](float ax, float ay) {
      return std::sqrt(std::pow(200 * kNm / (300 * ax * 520), 2) + std::pow(100 * kNm / (300 * ay * 320), 2));
    };
    EXPECT_LE(ratio(asx, asy), 1.0f);
    EXPECT_GT(ratio(0.99f * asx, 0.99f * asy), 1.0f) << "the moments govern, not the minimum bars";
    EXPECT_GT(asx, 0.002f * 240000 * 2);
    EXPECT_FLOAT_EQ(asx1, asx);
  }
}

// Unequal bars in tension are refused twice at level 100 with zero areas.
TEST_F(Col2010Biaxial, UnequalBarsRefuseTension) {
  PJ_COLUMN_SPY_FDC_2010 t;
  Prepare(t, 2, 100 * kNm, 50 * kNm, 200 * kN);
  t.PianLaYa();
  EXPECT_EQ(Logged(100, "矩形截面非对称配筋双偏拉计算 错 !"), 2);
  EXPECT_EQ(t.As_x + t.m_fAsX1 + t.As_y + t.m_fAsY1, 0.0f);
}

// The facades build the 2010 objects, pass the corner-bar settings and copy
// the near faces back.
TEST_F(Col2010Biaxial, FrontEndsUseThe2010Objects) {
  PJ_COLUMN_SPY f;
  f.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  f.AsCorner = 201;
  f.iCornerDia = 16;
  f.set_value(250 * kNm, 0, 120 * kNm, 0, -1500 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  f.PianLaYa();
  PJ_COLUMN_SPY_2010 o;
  Prepare(o, 2, 250 * kNm, 120 * kNm, -1500 * kN);
  o.m_fJiaoJinA = 201;
  o.m_nJiaoJinD = 16;
  o.PianLaYa();
  EXPECT_FLOAT_EQ(f.As_x, o.As_x);
  EXPECT_FLOAT_EQ(f.As_all, o.As_all);

  PJ_COLUMN_SPY_FDC u;
  u.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  u.set_value(250 * kNm, 0, 120 * kNm, 0, -1500 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  u.PianLaYa();
  PJ_COLUMN_SPY_FDC_2010 v;
  Prepare(v, 2, 250 * kNm, 120 * kNm, -1500 * kN);
  v.PianLaYa();
  EXPECT_FLOAT_EQ(u.AsC_x, v.m_fAsX1);
  EXPECT_FLOAT_EQ(u.AsC_y, v.m_fAsY1);
  EXPECT_EQ(boxes, 0);
}

}  // namespace
