// Column and pile sections by GB 50010-2010: set-up minima, axial ratio
// limits and exemptions, axial design with fy', equilibrium round trips of
// the symmetric rectangle and the circle through the PJ_COLUMN front end,
// the shear rules that differ from 2002, the pile shear, two load cases on
// one object, and the second-order moment.
//
// Materials (2010 tables): C30 fc 14.3, ft 1.43; HPB300 (1) fy 270;
// HRB335 (2) 300; HRB400 (3) 360; HRB500 (5) fy 435, fy' 410; Es 2.0e5.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calcore/Column2002.h"
#include "calcore/Column2010.h"
#include "calcore/Column2010I.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;
constexpr double kPi = 3.14159265358979;

class Col2010 : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2010;
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.str());
      return IDOK;
    });
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
  void TearDown() override {
    SetMessageBoxHandler(previous);
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    G_guifan = saved;
  }
  static std::vector<std::string> Book(const char* key) {
    std::vector<std::string> out;
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
      const CVarStore& e = G_vsNewJss.GetEntry(i);
      if (CVarStore_Ex::TypeMatches(e, key)) out.push_back(e.GetValue(key).str());
    }
    return out;
  }
  static bool BookHas(const char* key, const std::string& part) {
    for (const std::string& s : Book(key))
      if (s.find(part) != std::string::npos) return true;
    return false;
  }
  int saved = 0;
  MessageBoxHandler previous;
  std::vector<std::string> boxes;
};

PJ_COLUMN_2010 Make(int con, int bar, int stir, int seis, int system, int kind, int frame, int as = 40) {
  PJ_COLUMN_2010 o;
  o.m_nJieGouTiXi2010 = system;
  o.m_nZhuWeiZhi2010 = kind;
  o.m_bKuangJiaZhu2010 = frame;
  o.Ini(con, bar, stir, seis, as, 1, 1);
  return o;
}

// Minimum ratios by bar grade, column kind, structural system and the
// special grade; the stirrup strength cap.
TEST_F(Col2010, IniMinimaFollowColumnKindAndSystem) {
  struct Case {
    int con, bar, seis, system, kind, frame;
    float rho;
    const char* what;
  };
  const Case cases[] = {
      {30, 3, 0, 0, 0, 0, 0.0055f, "HRB400 without seismic grade"},
      {30, 3, 2, 1, 0, 0, 0.0075f, "grade 2, middle column, frame-shear wall: 0.007 + 0.0005"},
      {30, 3, 2, 0, 0, 1, 0.0085f, "grade 2 frame structure, frame column: 0.008 + 0.0005"},
      {30, 3, 2, 0, 0, 0, 0.0075f, "frame structure without the frame-column switch: the other row"},
      {50, 5, 5, 0, 2, 1, 0.016f, "special grade, corner column: at least 0.016"},
      {30, 2, 5, 0, 0, 1, 0.014f, "special grade, middle column: at least 0.014"},
      {65, 3, 0, 0, 0, 0, 0.0065f, "C65 adds 0.001 also without seismic grade"},
      {60, 3, 0, 0, 0, 0, 0.0055f, "C60 does not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PJ_COLUMN_2010 o = Make(c.con, c.bar, 1, c.seis, c.system, c.kind, c.frame);
    EXPECT_NEAR(o.rho_min, c.rho, 1e-6f);
    EXPECT_NEAR(o.m_fRouMinAll3_2010, c.rho, 1e-6f);
    EXPECT_NEAR(o.rho_min_axial, c.rho, 1e-6f);
    EXPECT_EQ(o.iSeisGrade, c.seis);
  }
  PJ_COLUMN_2010 o = Make(30, 5, 5, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(o.fyv, 360.0f);  // 435 capped
  EXPECT_FLOAT_EQ(o.m_fFy2, 410.0f);
  EXPECT_NEAR(o.xib, 0.482f, 0.001f);  // 0.8 / (1 + 435 / (2e5 * 0.0033))
  PJ_COLUMN_2010 bad = Make(30, 2, 1, 7, 0, 0, 0);
  EXPECT_EQ(bad.iSeisGrade, 5);  // brought into 0..5
}

// Grades the tables lack are reported with their own texts and replaced by
// C30 and by the bar grade index 2 (HRB335: fy = fy' = 300); the grade
// number itself is kept, so the minimum reads "other bar grade" (0.006)
// and the grade number above 60 (+0.001).
TEST_F(Col2010, IniReportsAndReplacesUnknownGrades) {
  ClearMessageLog();
  PJ_COLUMN_2010 o = Make(99, 9, 9, 0, 0, 0, 0, 0);
  struct Expected {
    int level;
    const char* text;
  };
  const Expected expected[] = {
      {201, "配筋计算时 as 错 !"},
      {201, "配筋计算时混凝土强度等级错误!"},
      {210, "配筋计算时纵筋钢筋强度等级错误!"},
      {210, "配筋计算时箍筋钢筋强度等级错误!"},
  };
  const std::vector<JsMessage> log = MessageLog();
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.text);
    bool found = false;
    for (const JsMessage& m : log)
      if (std::string(static_cast<const char*>(m.text)).find(e.text) != std::string::npos) {
        found = true;
        EXPECT_EQ(m.level, e.level);
      }
    EXPECT_TRUE(found);
  }
  EXPECT_FLOAT_EQ(o.as, 35);
  EXPECT_FLOAT_EQ(o.fc, 14.3f);
  EXPECT_FLOAT_EQ(o.ft, 1.43f);
  EXPECT_FLOAT_EQ(o.fy, 300);
  EXPECT_FLOAT_EQ(o.m_fFy2, 300);
  EXPECT_FLOAT_EQ(o.fyv, 300);
  EXPECT_NEAR(o.rho_min, 0.007f, 1e-6f);
}

// Limit by structural system, concrete and shear span; the exemptions give
// no verdict and no "satisfied" text.
TEST_F(Col2010, AxialRatioLimitAndExemptions) {
  // Frame, grade 1, C70, short column: 0.65 - 0.05 - 0.05.
  PJ_COLUMN_2010 o = Make(70, 3, 1, 1, 0, 0, 1);
  // λx = λy = 149/180/0.46 = 1.8 (zero forces in one direction would read
  // as a shear span of 0).
  o.set_value(149 * kNm, 180 * kN, 149 * kNm, 180 * kN, -9000 * kN, 500, 500, 4000, COLUMN_RECT, 1);
  o.ZhouYaBi();
  EXPECT_NEAR(o.n_max, 0.55f, 1e-6f);
  EXPECT_NEAR(o.n, 9000e3f / (31.8f * 250000), 1e-4f);
  EXPECT_EQ(o.flags[0], 1);  // 1.13 > 0.55
  EXPECT_EQ(o.vsWan.GetValue("Zhu.Wan.bChaoZYB").str(), "1");

  // Loaded in one direction only: the unloaded direction does not exempt it.
  PJ_COLUMN_2010 uni = Make(30, 3, 1, 2, 1, 0, 1);
  uni.set_value(300 * kNm, 0, 0, 100 * kN, -3000 * kN, 400, 400, 4000, COLUMN_RECT, 1);
  uni.ZhouYaBi();
  EXPECT_EQ(uni.flags[0], 1);  // μ = 1.31 > 0.85 - 0.05

  // The same column with the frame-column switch off: no verdict whatever μ.
  PJ_COLUMN_2010 off = Make(70, 3, 1, 1, 0, 0, 0);
  off.set_value(149 * kNm, 180 * kN, 149 * kNm, 180 * kN, -9000 * kN, 500, 500, 4000, COLUMN_RECT, 1);
  off.ZhouYaBi();
  EXPECT_EQ(off.flags[0], 0);
  EXPECT_EQ(off.vsWan.GetValue("Zhu.Wan.RTF.ZhouYaBi").str().find("满足"), std::string::npos);

  // Round column: M/V/(1.6r) = 3e8/2e5/640 = 2.34, no reduction; a shear
  // span of 1.4 is exempt and noted.
  PJ_COLUMN_2010 r = Make(30, 3, 1, 2, 1, 0, 1);
  r.set_value(300 * kNm, 200 * kN, 0, 0, -3000 * kN, 400, 0, 4000, COLUMN_ROUND, 1);
  r.ZhouYaBi();
  EXPECT_NEAR(r.n_max, 0.85f, 1e-6f);
  G_vsNewJss.Enable();
  r.set_value(179.2f * kNm, 200 * kN, 0, 0, -9000 * kN, 400, 0, 4000, COLUMN_ROUND, 1);
  r.ZhouYaBi();
  EXPECT_EQ(r.flags[0], 0);
  EXPECT_TRUE(BookHas("LAYA", "剪跨比小于1.5时没有轴压比限值"));

  // Grade 5, C65, μ 0.69: λv = 0.17 + 0.03 + 0.03 for a column that is not
  // a middle, side or corner one (frame-supporting, or a kind of no row),
  // 0.17 + 0.03 + 0.02 for a corner column.
  const struct {
    int kind;
    float lv;
  } kinds[] = {{3, 0.23f}, {-1, 0.23f}, {2, 0.22f}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    PJ_COLUMN_2010 s = Make(65, 3, 3, 5, 0, k.kind, 1);
    const float A = 500 * 500;
    s.set_value(0, 0, 0, 0, -0.69f * 29.7f * A, 500, 500, 4000, COLUMN_RECT, 1);
    s.ZhouYaBi();
    EXPECT_NEAR(s.rho_v_min, k.lv * 29.7f / 360, 2e-5f);
  }
}

// The shear span is a ratio of magnitudes: a moment or shear that comes with
// a negative sign must neither exempt a column from its limit as "short" nor
// hide its over-limit ratio. Frame structure, grade 1, C30, 400 x 400:
// λx = 300e6 / 100e3 / 360 = 8.3; the unloaded y direction reads 0 and
// reduces the limit: 0.65 - 0.05 = 0.60 < μ = 3e6 / (14.3 * 160000) = 1.31.
TEST_F(Col2010, AxialRatioShearSpanBySize) {
  struct Case {
    float Mx, Vy;
    const char* what;
  };
  const Case cases[] = {
      {-300, 100, "negative moment"},
      {300, -100, "negative shear"},
      {-300, -100, "both negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PJ_COLUMN_2010 o = Make(30, 3, 1, 1, 0, 0, 1);
    o.set_value(c.Mx * kNm, 0, 0, c.Vy * kN, -3000 * kN, 400, 400, 4000, COLUMN_RECT, 1);
    G_vsNewJss.Enable();
    G_vsNewJss.ClearEx();
    o.ZhouYaBi();
    EXPECT_NEAR(o.n_max, 0.60f, 1e-6f);
    EXPECT_EQ(o.flags[0], 1);
    EXPECT_NE(o.vsWan.GetValue("Zhu.Wan.RTF.ZhouYaBi").str().find("超限"), std::string::npos);
    EXPECT_FALSE(BookHas("LAYA", "剪跨比小于1.5时没有轴压比限值"));
    G_vsNewJss.Disable();
  }
}

// A caller that records the book and goes straight from the load case to the
// design gets the ratio section from the load case, once, with the design's
// heading after it; a member in tension gets no ratio section. Rectangle and
// I section alike.
TEST_F(Col2010, LoadCaseWritesTheRatioSectionIntoTheBook) {
  for (float N : {-1000e3f, 200e3f}) {
    for (int isection : {0, 1}) {
      SCOPED_TRACE(testing::Message() << N << " " << isection);
      G_vsNewJss.ClearEx();
      PJ_COLUMN_2010 rect;
      PJ_COLUMN_I_2010 ibeam;
      if (isection) {
        ibeam.Ini(30, 2, 1, 0, 40, 1, 1);
        G_vsNewJss.Enable();
        ibeam.set_value(400e6f, 0, 0, 0, N, 200, 600, 400, 120, 400, 120, 4000, COLUMN_RECT, 0);
        ibeam.PianLaYa();
      } else {
        rect.Ini(30, 2, 1, 0, 40, 1, 1);
        G_vsNewJss.Enable();
        rect.set_value(400e6f, 0, 0, 0, N, 400, 600, 4000, COLUMN_RECT, 0);
        rect.PianLaYa();
      }
      G_vsNewJss.Disable();
      const std::vector<std::string> book = Book("LAYA");
      ASSERT_FALSE(book.empty());
      int ratio = 0;
      for (const std::string& l : book) ratio += l == "2.1 轴压比";
      EXPECT_EQ(ratio, N < 0 ? 1 : 0);
      if (N < 0) {
        EXPECT_EQ(book[0], "2.1 轴压比");
      }
    }
  }
}

// Axial design: fy' in compression, the full fy in tension.
TEST_F(Col2010, AxialDesignUsesCompressiveBarStrength) {
  PJ_COLUMN_2010 o = Make(30, 3, 1, 0, 0, 0, 0);
  float As = 0;
  o.set_value(0, 0, 0, 0, 500 * kN, 400, 400, 4000, COLUMN_RECT, 0);
  o.Dan_ZhouLaYa(400, 400, 4000, o.N, &As);
  EXPECT_NEAR(As, 500e3f / 360, 0.5f);  // 2002 caps fy at 300: 1667

  PJ_COLUMN_2010 p = Make(30, 5, 1, 0, 0, 0, 0);
  p.set_value(0, 0, 0, 0, -3000 * kN, 400, 400, 4000, COLUMN_RECT, 0);
  p.Dan_ZhouLaYa(400, 400, 4000, p.N, &As);
  // l0/b = 10: φ 0.98; bars at fy' = 410, not fy = 435.
  EXPECT_NEAR(As, (3000e3 / (0.9 * 0.98) - 14.3 * 160000) / 410, 1.0);
}

// The symmetric rectangle through the front end: the 2010 value of the
// standard case (no η), then sections built from a chosen state.
TEST_F(Col2010, FrontEndRectangleRoundTrips) {
  {
    PJ_COLUMN col;
    col.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
    col.set_value(400 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
    col.PianLaYa();
    EXPECT_NEAR(col.As_x, 1330, 1.5f);  // e = 680 mm; 2002 with η gives 1444
    EXPECT_NEAR(col.ExtRes[0], 1.0f, 1e-6f);
    EXPECT_TRUE(boxes.empty());
  }
  // Large eccentricity: x = 200 mm, As = A's = 1500 mm2 (C30, HRB400).
  {
    const double b = 400, h = 600, as = 40, h0 = h - as, fc = 14.3, fy = 360, x = 200, As = 1500;
    const double N = fc * b * x;
    const double e = (fc * b * x * (h0 - x / 2) + fy * As * (h0 - as)) / N;
    const double M = N * (e - h / 2 + as - 20);
    PJ_COLUMN col;
    col.Ini(30, 3, 1, 0, 40, 1, 1, 0, 0, 0);
    col.set_value(static_cast<float>(M), 0, 0, 0, static_cast<float>(-N), 400, 600, 4000, COLUMN_RECT, 0, 0);
    col.PianLaYa();
    EXPECT_NEAR(col.As_x, As, 1.0);
    EXPECT_EQ(col.m_vsWan.GetValue("Zhu.Wan.LaYaType").str(), "大偏心受压");
  }
  // Small eccentricity: exact state ξ = 0.7, As = A's = 1500; the code's
  // approximate ξ (6.2.17-8) gives 2 % more bars here.
  {
    const double b = 400, h = 600, as = 40, h0 = h - as, fc = 14.3, fy = 360, xi = 0.7, As = 1500;
    const double xib = 0.8 / (1 + fy / (2e5 * 0.0033));
    const double sigma = fy * (xi - 0.8) / (xib - 0.8);
    const double N = fc * b * h0 * xi + fy * As - sigma * As;
    const double e = (fc * b * h0 * h0 * xi * (1 - 0.5 * xi) + fy * As * (h0 - as)) / N;
    const double M = N * (e - h / 2 + as - 20);
    PJ_COLUMN col;
    col.Ini(30, 3, 1, 0, 40, 1, 1, 0, 0, 0);
    col.set_value(static_cast<float>(M), 0, 0, 0, static_cast<float>(-N), 400, 600, 4000, COLUMN_RECT, 0, 0);
    col.PianLaYa();
    EXPECT_NEAR(col.As_x, As, 0.03 * As);
    EXPECT_GE(col.As_x, As - 1);  // the approximation errs on the safe side
    EXPECT_EQ(col.m_vsWan.GetValue("Zhu.Wan.LaYaType").str(), "小偏心受压");
  }
}

// The circle: a state (α, As) by the section equations with fy' for the
// compressed bars, then the design must find As again.
TEST_F(Col2010, FrontEndCircleRoundTrip) {
  const double r = 300, as = 40, rs = r - as, fc = 14.3, fy = 410, fyt = 435, alpha = 0.4, As = 4000;
  const double A = kPi * r * r, at = 1.25 - 2 * alpha;
  const double N = alpha * fc * A * (1 - std::sin(2 * kPi * alpha) / (2 * kPi * alpha)) + (alpha * fy - at * fyt) * As;
  const double s = std::sin(kPi * alpha);
  const double Mu = 2.0 / 3 * fc * A * r * s * s * s / kPi + As * rs * (fy * s + fyt * std::sin(kPi * at)) / kPi;
  const double M = N * (Mu / N - 20);
  PJ_COLUMN col;
  col.Ini(30, 5, 1, 0, 40, 1, 1, 0, 0, 0);
  col.set_value(static_cast<float>(M), 0, 0, 0, static_cast<float>(-N), 300, 0, 6000, COLUMN_ROUND, 0, 0);
  col.PianLaYa();
  EXPECT_NEAR(col.As_all, As, 1.0);  // search tolerance 0.5 mm2
}

// Round column shear: always the 1.76 r square (2002: the inscribed square
// in tension), with its clause line.
TEST_F(Col2010, RoundShearInTensionUsesEquivalentSquare) {
  G_vsNewJss.Enable();
  PJ_COLUMN_2010 o = Make(30, 3, 1, 0, 0, 0, 0);
  o.set_value(0, 600 * kN, 0, 0, 200 * kN, 300, 0, 4000, COLUMN_ROUND, 0);
  o.LaYaJian_x();
  // b = 528, h0 = 480, λ = 1: Vc = 1.75/2 ft b h0 - 0.2 N.
  const double Vc = 0.875 * 1.43 * 528 * 480 - 0.2 * 200e3;
  EXPECT_NEAR(o.Asv_x, (600e3 - Vc) / (270 * 480), 0.005);
  EXPECT_TRUE(BookHas("JIAN", "6.3.15条"));
  EXPECT_FALSE(BookHas("JIAN", "内接方柱"));
  EXPECT_NE(o.vsJian.GetValue("Zhu.Jian.RTF.Av").str().find("[b=1.76r=528"), std::string::npos);
}

// Biaxial shear: the seismic section factor is 0.2 (2002: 0.25), so a
// shear that the 2002 limit admits is too large here.
TEST_F(Col2010, BiaxialShearSeismicSectionFactor) {
  PJ_COLUMN_2010 o = Make(30, 3, 1, 2, 0, 0, 1);
  o.set_value(200 * kNm, 380 * kN, 200 * kNm, 380 * kN, -1000 * kN, 400, 400, 4000, COLUMN_RECT, 1);
  o.LaYaJian_x();
  o.LaYaJian_y();
  o.LaYaJian_xy(o.Asv_x, o.Asv_y);
  // Vx,lim = 0.2 βc fc h b0 cos45 / 0.85 = 342.6 kN < 380 kN (0.25 gives 428 kN).
  EXPECT_EQ(o.flags[1], 1);
  const std::string t = o.vsJian.GetValue("Zhu.Jian.RTF.JieMian_X").str();
  EXPECT_NE(t.find("0.20β"), std::string::npos) << t;
  EXPECT_NE(t.find("342.6"), std::string::npos) << t;
}

// Pile shear: α_cv 0.7 without the 1.25 on the stirrups, and the minimum
// ratio k ft / fyv with k by seismic grade; driven like the wall libraries.
TEST_F(Col2010, PileShearByFlexuralRules) {
  auto run = [](int seis, float V) {
    PJ_PILE_2010 p;
    p.Ini(30, 3, 1, seis, 45, 1, 1);
    p.m_bAnZhuJian = 0;
    p.m_fRouVXiShu2010 = 0.5f;
    p.set_value(200 * kNm, V, 0, 0, -100 * kN, 400, 0, 12000, COLUMN_ROUND, 0);
    p.PianLaYa();
    p.LaYaJian_x();
    return p.Asv_x;
  };
  // Equivalent square b = 704, h0 = 640, β 0.25 (limit 1610.8 kN).
  EXPECT_NEAR(run(0, 1000 * kN), (1000e3 - 0.7 * 1.43 * 704 * 640) / (270 * 640), 0.002);
  EXPECT_NEAR(run(1, 300 * kN), 704 * 0.30 * 1.43 / 270, 0.001);
  EXPECT_NEAR(run(5, 300 * kN), 704 * 0.30 * 1.43 / 270, 0.001);
  EXPECT_NEAR(run(0, 300 * kN), 704 * 0.24 * 1.43 / 270, 0.001);

  float Asv = 0;
  PJ_PILE_2010 fdcLike;
  fdcLike.Ini(30, 3, 1, 1, 45, 1, 1);
  fdcLike.set_value(0, 300 * kN, 0, 0, -100 * kN, 400, 0, 12000, COLUMN_ROUND, 0);
  Col2010_PileShear(fdcLike, 704, 685, 300 * kN, &Asv, 0.24f);
  EXPECT_NEAR(Asv, 704 * 0.24 * 1.43 / 270, 0.001);
}

// Two load cases on one object: a seismic case, then a static one, which
// must not keep the seismic factors or the first case's flags.
TEST_F(Col2010, SeismicThenStaticLoadCase) {
  PJ_COLUMN col;
  col.Ini(30, 3, 1, 2, 40, 1, 1, 0, 0, 1);
  col.set_value(100 * kNm, 50 * kN, 100 * kNm, 50 * kN, -3000 * kN, 400, 400, 4000, COLUMN_RECT, 1, 0);
  col.ZhouYaBi();
  EXPECT_EQ(col.flags[0], 1);  // μ = 1.31 > 0.75
  EXPECT_FLOAT_EQ(col.gamma_RE, 0.8f);
  EXPECT_FLOAT_EQ(col.Mx, 80 * kNm);

  col.set_value(100 * kNm, 50 * kN, 100 * kNm, 50 * kN, -500 * kN, 400, 400, 4000, COLUMN_RECT, 0, 0);
  EXPECT_FLOAT_EQ(col.gamma_RE, 1.0f);
  EXPECT_FLOAT_EQ(col.gamma_RE_v, 1.0f);
  EXPECT_FLOAT_EQ(col.Mx, 100 * kNm);
  EXPECT_FLOAT_EQ(col.N, -500 * kN);
  EXPECT_EQ(col.flags[0], 0);
  col.ZhouYaBi();
  EXPECT_EQ(col.flags[0], 0);
  EXPECT_EQ(col.Set2010[2], 1);
}

// Headings continue the book's numbering when it holds "ZHUJM_1".
TEST_F(Col2010, HeadingsFollowTheBookIndex) {
  G_vsNewJss.Enable();
  G_vsNewJss.SetIndex("ZHUJM_1", 3);
  PJ_COLUMN_2010 o = Make(30, 3, 1, 0, 0, 0, 0);
  o.set_value(100 * kNm, 0, 0, 0, -800 * kN, 400, 500, 4000, COLUMN_RECT, 0);
  o.ZhouYaBi();
  o.PianLaYa();
  const std::vector<std::string> book = Book("LAYA");
  ASSERT_FALSE(book.empty());
  EXPECT_EQ(book.front(), "5.1 轴压比");
  EXPECT_TRUE(BookHas("LAYA", "5.2 偏压计算"));
}

// Second-order moment of a column end.
TEST_F(Col2010, SecondOrderMoment) {
  struct Case {
    float M, N, M1, M2, h, h0, lc, A;
    float expect, ea;
    const char* what;
  };
  const Case cases[] = {
      {250 * kNm, -1500 * kN, 200 * kNm, 250 * kNm, 600, 560, 6000, 240000, 289.2f * kNm, 20, "Cm 0.94, eta 1.2308"},
      {250 * kNm, -1500 * kN, 250 * kNm, 200 * kNm, 600, 560, 6000, 240000, 289.2f * kNm, 20, "ends swapped"},
      {100 * kNm, -500 * kN, -100 * kNm, 100 * kNm, 450, 410, 3000, 202500, 100 * kNm, 20, "double curvature, short"},
      {100 * kNm, 500 * kN, 50 * kNm, 100 * kNm, 900, 860, 6000, 360000, 100 * kNm, 30, "tension: unchanged"},
      {100 * kNm, 0, 50 * kNm, 100 * kNm, 600, 560, 6000, 240000, 100 * kNm, 20, "no axial force: unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float ea = -1;
    const float m = GetZhuErJieWanJu(c.M, c.N, c.M1, c.M2, c.h0, c.h, c.lc, c.A, ea, 30, nullptr);
    EXPECT_NEAR(m, c.expect, 0.1f * kNm);
    EXPECT_FLOAT_EQ(ea, c.ea);
  }
}

// The steps go to the report as texts and formulas, each formula after a
// four-space text.
TEST_F(Col2010, SecondOrderMomentReport) {
  struct Recorder : CRTF {
    std::vector<std::string> lines;
    int InsertTextV(const char* fmt, va_list args) override {
      char buf[1024];
      std::vsnprintf(buf, sizeof buf, fmt, args);
      lines.push_back(std::string("T:") + buf);
      return 1;
    }
    int InsertFormula(const char* text) override {
      lines.push_back(std::string("F:") + text);
      return 1;
    }
  } rtf;
  float ea = 0;
  GetZhuErJieWanJu(250 * kNm, -1500 * kN, 200 * kNm, 250 * kNm, 560, 600, 6000, 240000, ea, 30, &rtf);
  ASSERT_EQ(rtf.lines.size(), 11u);  // the heading, then five text-formula pairs
  EXPECT_NE(rtf.lines[0].find("6.2.4"), std::string::npos);
  EXPECT_EQ(rtf.lines[1], "T:    ");
  EXPECT_EQ(rtf.lines[2], "F:C`m=max(0.7, 0.7+0.3*M`1/M`2)=max(0.7, 0.7+0.3**200.00/250.00)=0.94");
  EXPECT_NE(rtf.lines[10].find("=289.2"), std::string::npos) << rtf.lines[10];
}

}  // namespace
namespace {

// A circle in tension whose area search ends on its upper bound (an area
// that carried the force earlier) is reported as carrying it: the verdict and
// the book follow the area kept, not the last, smaller one tried. C30, r 250.
TEST_F(Col2010, RoundTensionVerdictFollowsTheAreaKept) {
  struct Case {
    int bar;
    float N, M;  // kN, kN·m
  };
  const Case cases[] = {
      {2, 128.567657f, 47.0458755f},
      {3, 452.91217f, 1.89999998f},
      {5, 68.5f, 89.3871613f},
      {5, 330.592834f, 47.0458755f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    G_vsNewJss.ClearEx();
    G_vsNewJss.Enable();
    PJ_COLUMN_2010 o = Make(30, c.bar, 1, 0, 0, 0, 0);
    o.set_value(c.M * kNm, 0, 0, 0, c.N * kN, 250, 0, 4000, COLUMN_ROUND, 0);
    float As = 0;
    o.Round_PianLaYa(250, 4000, c.M * kNm, c.N * kN, &As);
    EXPECT_EQ(o.flags[2], 0) << o.msg[2];
    EXPECT_TRUE(BookHas("LAYA", "结论: 满足!"));
    EXPECT_FALSE(BookHas("LAYA", "不满足"));
    // The capacity line is that of the area the result line states.
    std::string nu0;
    for (const std::string& l : Book("LAYA"))
      if (l.rfind("N`uo=f`y*mark(A,s,')=", 0) == 0) nu0 = l;
    char want[64];
    std::snprintf(want, sizeof want, "**%.0f=", As);
    EXPECT_NE(nu0.find(want), std::string::npos) << nu0 << " / As " << As;
  }
}

// One bending direction of a rectangle in tension (400 x 600, Mx = 10 kN·m,
// N = 100 kN): the design over h and the axial share by b/(b + h), in this
// edition's spacing of the y lines. hand: small eccentricity, e' = 360 mm,
// As = 100e3·360/(300·520) = 231 mm²; axial As = N/fy = 333 mm², shared
// 333·0.4/2 = 67 and 333·0.6/2 = 100 mm².
TEST_F(Col2010, OneBendingDirectionResultLines) {
  G_vsNewJss.Enable();
  PJ_COLUMN_2010 o = Make(30, 2, 1, 0, 0, 0, 0);
  o.set_value(10 * kNm, 0, 0, 0, 100 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  o.PianLaYa();
  G_vsNewJss.Disable();
  const std::vector<std::string> want = {
      "　  偏压计算配筋: x方向A`sx~=231mm^2~", "　              : y方向A`sy~=0mm^2~",
      "　  轴压计算配筋: x方向A`sx~=67mm^2~",  "　              : y方向A`sy~=100mm^2~",
      "　  计算配筋结果: x方向A`sx~=231mm^2~", "　                y方向A`sy~=100mm^2~",
  };
  const std::vector<std::string> book = Book("LAYA");
  size_t at = 0;
  while (at < book.size() && book[at] != want[0]) ++at;
  ASSERT_LE(at + want.size(), book.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(book[at + i], want[i]) << i;
  EXPECT_TRUE(BookHas("LAYA", "2.2 轴拉验算"));
}

}  // namespace
