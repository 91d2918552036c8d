// 2002 I-section columns: the eccentric designs (equal and unequal bars)
// checked against an independent stress-block equilibrium of the I section,
// the axial design, the drivers' minimums and maximum on the I area, failures
// that must not pass for a design, and the front ends.
//
// Materials: C30 fc 14.3, ft 1.43; HRB335 (code 2) fy 300, Es 2.0e5, xib 0.550;
// HRB400 (code 3) fy 360.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "calcore/Column2002I.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

class Col2002I : public ::testing::Test {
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
    JS_ERROR_CODE = 0;
  }
  void TearDown() override {
    SetMessageBoxHandler(previous);
    G_vsNewJss.ClearEx();
    G_guifan = saved;
    JS_ERROR_CODE = 0;
  }
  static int Logged(const char* text) {
    int n = 0;
    for (const JsMessage& m : MessageLog())
      if (std::string(m.text.str()) == text) ++n;
    return n;
  }
  // Whether a "LAYA" book line contains the text.
  static bool BookHas(const char* text) {
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
      const CVarStore& e = G_vsNewJss.GetEntry(i);
      if (CVarStore_Ex::TypeMatches(e, "LAYA") && std::string(e.GetValue("LAYA").str()).find(text) != std::string::npos)
        return true;
    }
    return false;
  }
  int saved = 0;
  int boxes = 0;
  MessageBoxHandler previous;
};

std::string Var(const PJ_COLUMN_OLD& c, const char* name) { return c.vsWan.GetValue(name).str(); }

struct Section {
  float b, h, bf, hf, bfc, hfc;  // web, height, far flange, compression flange
};

// Stress-block equilibrium of an I section, written from the section alone:
// concrete alpha1*fc over the block depth x = xi*h0 (at most h) across the
// widths the depth passes, compression bars As1 at fy, far bars As at the
// code's stress fy*(xi - beta1)/(xib - beta1) capped at +-fy. For the axial
// force P (compression positive) it returns the moment about the far bars
// that the section carries, and the block depth.
struct Capacity {
  Section s;
  double as, a1fc, fy, xib, beta1;

  // Force and moment about the far bars of the concrete above depth x.
  void Concrete(double x, double* C, double* M) const {
    const double h0 = s.h - as;
    const double edges[4] = {0, s.hfc, s.h - s.hf, s.h};
    const double widths[3] = {s.bfc, s.b, s.bf};
    *C = *M = 0;
    for (int i = 0; i < 3; ++i) {
      const double lo = edges[i], hi = std::min<double>(edges[i + 1], std::min<double>(x, s.h));
      if (hi <= lo) continue;
      const double f = a1fc * widths[i] * (hi - lo);
      *C += f;
      *M += f * (h0 - (lo + hi) / 2);
    }
  }
  double Force(double xi, double As, double As1) const {
    const double h0 = s.h - as;
    double C, M;
    Concrete(xi * h0, &C, &M);
    const double sig = std::clamp(fy * (xi - beta1) / (xib - beta1), -fy, fy);
    return C + fy * As1 - sig * As;
  }
  double Moment(double P, double As, double As1, double* x) const {
    const double h0 = s.h - as;
    double lo = 0, hi = 3;
    for (int i = 0; i < 200; ++i) {
      const double mid = (lo + hi) / 2;
      (Force(mid, As, As1) > P ? hi : lo) = mid;
    }
    *x = lo * h0;
    double C, M;
    Concrete(*x, &C, &M);
    return M + fy * As1 * (h0 - as);
  }
};

Capacity CapacityOf(const PJ_COLUMN_2002& c, const Section& s) {
  return Capacity{s, c.as, c.m_fAlpha1 * c.fc, c.fy, c.xib, c.m_fBeta1};
}

template <class T>
T Make(const Section& s, float M, float N, int bar = 2, float l0 = 3000, int seis = 0) {
  T o;
  o.Ini(30, bar, 1, seis, 40, 1, 1);
  o.set_value(M, 0, 0, 0, N, s.b, s.h, s.bf, s.hf, s.bfc, s.hfc, l0, COLUMN_RECT, seis ? 1 : 0);
  return o;
}

// Moment about the far bars that the load asks for (eta = 1: short members).
double Demand(const PJ_COLUMN_2002& c, const Section& s, float M, float N) {
  const double Nd = std::fabs(N) + 1;
  const double e0 = M / Nd;
  if (N >= 0) return Nd * (e0 - s.h / 2 + c.as);
  const double ea = std::max(20.0f, s.h / 30);
  return Nd * (e0 + ea + s.h / 2 - c.as);
}

// Zone of a block depth: 0 compression flange, 1 web, 2 far flange.
int Zone(const Section& s, double x) { return x <= s.hfc ? 0 : (x <= s.h - s.hf ? 1 : 2); }

const Section kWeb = {200, 800, 400, 120, 500, 150};     // xib*h0 = 418 in the web
const Section kDeep = {200, 800, 400, 120, 500, 450};    // xib*h0 in the compression flange
const Section kThick = {200, 800, 450, 400, 500, 100};   // xib*h0 in the far flange
const Section kRect = {400, 600, 400, 0, 400, 0};        // no flanges

// ---------------------------------------------------------------- unequal bars

// Every compression design carries exactly its load where the bars it found
// are the equilibrium bars; a sweep reaches every zone of the compression
// block with both large and small eccentricity.
TEST_F(Col2002I, UnequalBarsCompressionRoundTrip) {
  G_vsNewJss.NewJSS(1);  // the book lines of every path are written too
  std::map<std::string, int> exact;
  for (const Section& s : {kWeb, kDeep, kThick}) {
    for (float Nk = -300; Nk >= -9000; Nk -= 300) {
      for (float Mk : {40.0f, 150.0f, 400.0f, 560.0f, 900.0f, 1500.0f}) {
        const float M = Mk * kNm, N = Nk * kN;
        PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(s, M, N);
        float As = -1, As1 = -1;
        o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
        ASSERT_GE(As, 0);
        ASSERT_GE(As1, 0);
        if (As == 0 || As1 == 0) continue;  // a face the load does not need
        const Capacity cap = CapacityOf(o, s);
        double x = 0;
        const double Mu = cap.Moment(std::fabs(N) + 1, As, As1, &x);
        if (x <= 2 * o.as) continue;  // compression bars below yield: designed by the moment about them
        const double D = Demand(o, s, M, N);
        SCOPED_TRACE(std::to_string(Nk) + " kN, " + std::to_string(Mk) + " kN m, h'f " + std::to_string(s.hfc));
        EXPECT_GE(Mu, D * 0.999);  // never short of the load
        if (std::fabs(Mu / D - 1) < 0.002)
          ++exact[Var(o, "Zhu.Wan.LaYaType") + std::to_string(Zone(s, x))];
      }
    }
  }
  for (const char* k : {"大偏心受压0", "大偏心受压1", "小偏心受压0", "小偏心受压1", "小偏心受压2"})
    EXPECT_GT(exact[k], 0) << k;
}

// Small eccentricity with the far bars yielding in compression: the depth
// comes from xi^2 - 2 alpha xi + 2K = 0, the two equilibrium equations with
// sigma_s = -fy. A tee without a far flange (hf 0), C80, HRB335: the zone in
// the web is deeper than 2 beta1 - xib = 0.987 h0, so the far bars yield;
// the load needs no compression bars (the equations give A's < 0), and a
// depth of 0.33 h0 would ask for about 10,000 mm2 of them.
TEST_F(Col2002I, UnequalBarsYieldingFarBarsNeedNoCompressionBars) {
  const Section tee = {300, 600, 300, 0, 600, 100};
  PJ_COLUMN_I_FDC_2002 o;
  o.Ini(80, 2, 1, 0, 40, 1, 1);
  o.set_value(12 * kNm, 0, 0, 0, -6000 * kN, tee.b, tee.h, tee.bf, tee.hf, tee.bfc, tee.hfc, 2000, COLUMN_RECT, 0);
  G_vsNewJss.NewJSS(1);
  float As = -1, As1 = -1;
  o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
  EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "小偏心受压");
  ASSERT_TRUE(BookHas("受压区进入腹板"));
  ASSERT_TRUE(BookHas("< h/h`0~="));  // the branch of the yielding far bars
  const float upper = 2 * o.m_fBeta1 - o.xib;
  const std::string rtf = Var(o, "Zhu.Wan.RTF.LaYaType");
  const size_t at = rtf.find("，ξ=");
  ASSERT_NE(at, std::string::npos) << rtf;
  float xi = 0;
  ASSERT_EQ(std::sscanf(rtf.c_str() + at, "，ξ=%f", &xi), 1) << rtf;
  EXPECT_GT(xi, upper);
  EXPECT_LT(xi, tee.h / (tee.h - o.as));
  EXPECT_EQ(As1, 0);
  EXPECT_GT(As, 0);
  // The section with these bars carries the load.
  double x = 0;
  const double Mu = CapacityOf(o, tee).Moment(6000 * kN + 1, As, As1, &x);
  EXPECT_GE(Mu, Demand(o, tee, 12 * kNm, -6000 * kN) * 0.999);
}

// Large eccentric tension: the compression zone found from the A's of the
// balanced depth balances the load in the flange, in the web and (T3) past
// the web; small eccentric tension takes both areas from the lever arms.
TEST_F(Col2002I, UnequalBarsTensionRoundTrip) {
  G_vsNewJss.NewJSS(1);  // the book lines of every path are written too
  std::map<int, int> exact;
  for (const Section& s : {kWeb, kDeep, kThick}) {
    for (float Nk : {50.0f, 300.0f, 800.0f, 1500.0f}) {
      for (float Mk : {100.0f, 400.0f, 900.0f, 1800.0f, 3000.0f}) {
        const float M = Mk * kNm, N = Nk * kN;
        PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(s, M, N);
        float As = -1, As1 = -1;
        o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
        if (Var(o, "Zhu.Wan.LaYaType") != "大偏拉") continue;  // force between the bar layers
        const Capacity cap = CapacityOf(o, s);
        double x = 0;
        const double Mu = cap.Moment(-(N + 1), As, As1, &x);
        if (x <= 2 * o.as) continue;
        const double D = Demand(o, s, M, N);
        SCOPED_TRACE(std::to_string(Nk) + " kN, " + std::to_string(Mk) + " kN m, h'f " + std::to_string(s.hfc));
        EXPECT_GE(Mu, D * 0.999);
        if (std::fabs(Mu / D - 1) < 0.002) ++exact[Zone(s, x)];
      }
    }
  }
  EXPECT_GT(exact[0], 0);
  EXPECT_GT(exact[1], 0);
}

// The "LAYA" book lines in order.
std::vector<std::string> BookLines() {
  std::vector<std::string> out;
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
    const CVarStore& e = G_vsNewJss.GetEntry(i);
    if (CVarStore_Ex::TypeMatches(e, "LAYA")) out.push_back(e.GetValue("LAYA").str());
  }
  return out;
}

// Index of the first line at or after `from` that begins with `head`, or -1.
int LineFrom(const std::vector<std::string>& lines, const std::string& head, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[i].compare(0, head.size(), head) == 0) return i;
  return -1;
}

// Large eccentric tension with the balanced zone in the compression flange
// (kDeep): the book shows alpha_s and xi with their numbers, then the far
// bars by the depth of the zone. Hand values (C30, HRB335, N = 300 kN):
// A's at xi_b is negative and raised to 0.002 A = 638 mm^2, so
// alpha_s = (N e - 638*300*720)/(14.3*500*760^2):
//   M 900 kN m: e = 2640 mm, alpha_s 0.158, x = 132 mm > 2a_s: equilibrium;
//   M 200 kN m: alpha_s < 0, x = 0: As 1638 > As1 1426, equilibrium kept;
//   M 400 kN m: x = 29 mm: As 2327 < As1 2352, the moment about A's governs.
TEST_F(Col2002I, LargeTensionInTheFlangeBook) {
  G_vsNewJss.NewJSS(1);
  struct Case {
    float Mk;
    const char* xLine;  // the head of the line that places x against 2a_s
    bool byMoment;      // As from the moment about A's (the line before the As1 step)
    float As;           // mm^2, by hand
  };
  const Case cases[] = {
      {900, "x=greek(x)*h`0=", false, 0},
      {200, "x=greek(x)*h`0=", false, 1638},
      {400, "x=greek(x)*h`0=", true, 2352},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.Mk) + " kN m");
    PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(kDeep, k.Mk * kNm, 300 * kN);
    G_vsNewJss.ClearEx();  // the load case's own ratio lines are not the design's
    float As = 0, As1 = 0;
    o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
    ASSERT_EQ(Var(o, "Zhu.Wan.LaYaType"), "大偏拉");
    EXPECT_NEAR(As1, 638, 0.5f);
    const std::vector<std::string> L = BookLines();
    ASSERT_FALSE(L.empty());
    EXPECT_EQ(L[0], "　  (1)计算相对界限受压区高度ξ`b~《混凝土规范》式7.1.4-1");
    const int als = LineFrom(L, "greek(a)`s=(N*e-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*mark(b,f,')*mark(h,0,2))=(");
    ASSERT_GE(als, 0);
    const int xi = LineFrom(L, "greek(x)=1-sqr(1-2*greek(a)`s)=1-sqr(1-2**", als);
    ASSERT_GT(xi, als);
    const int xl = LineFrom(L, k.xLine, xi);
    ASSERT_GT(xl, xi);
    // T1 has no "take As0" verdict: that line belongs to the web and far-flange zones.
    EXPECT_EQ(LineFrom(L, "　  因此A`s~取A`s0~"), -1);
    if (k.Mk == 900) {
      EXPECT_NE(L[xl].find("mm > 2*a`s="), std::string::npos) << L[xl];
      EXPECT_EQ(LineFrom(L, "A`s=(greek(a)`1*f`c*mark(b,f,')*x+N)/f`y", xl), xl + 1);
      EXPECT_EQ(LineFrom(L, "A`str(s1)="), -1);
      continue;
    }
    EXPECT_NE(L[xl].find("mm ≤ 2*mark(a,s,')="), std::string::npos) << L[xl];
    EXPECT_EQ(L[xl + 1], "　  对受压钢筋A`s~'合力点取矩可计算出A`s~: ");
    const std::string next = k.byMoment ? "A`s=(N*e')/(f`y*(h`0-mark(a,s,')))=" : "A`s=(greek(a)`1*f`c*mark(b,f,')*x+N)/f`y";
    EXPECT_EQ(LineFrom(L, next, xl + 2), xl + 2);
    const int s1 = LineFrom(L, "　  对受压钢筋合力点取矩可计算出A`s1~: ", xl + 2);
    ASSERT_GT(s1, xl + 2);
    EXPECT_EQ(LineFrom(L, "A`str(s1)=", s1), s1 + 1);
    EXPECT_EQ(LineFrom(L, "　  A`s~=max{A`s~, A`s1~}=", s1), s1 + 2);
    EXPECT_NEAR(As, k.As, 0.01f * k.As);
  }
}

// The A's at the balanced depth in the web (T2) and past it (T3) is shown
// with its numbers before the result.
TEST_F(Col2002I, LargeTensionBalancedAreaShowsItsNumbers) {
  G_vsNewJss.NewJSS(1);
  struct Case {
    Section s;
    const char* formulaHead;
    int numberLines;
  };
  const Case cases[] = {
      {kWeb, "mark(A,s,')=(N*e-greek(a)`1*f`c*brace([,],(mark(b,f,')-b)", 1},
      {kThick, "mark(A,s,')=(N*e-greek(a)`1*f`c*brace([,],mark(h,f,')*(mark(b,f,')-b)", 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.numberLines);
    G_vsNewJss.ClearEx();
    PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(k.s, 900 * kNm, 300 * kN);
    float As = 0, As1 = 0;
    o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
    ASSERT_EQ(Var(o, "Zhu.Wan.LaYaType"), "大偏拉");
    const std::vector<std::string> L = BookLines();
    const int f = LineFrom(L, k.formulaHead);
    ASSERT_GE(f, 0);
    ASSERT_LT(f + k.numberLines + 1, static_cast<int>(L.size()));
    EXPECT_EQ(L[f + 1].compare(0, 2, "=("), 0) << L[f + 1];
    if (k.numberLines == 2) {
      EXPECT_EQ(L[f + 2].compare(0, 2, "+("), 0) << L[f + 2];
    }
    EXPECT_EQ(L[f + k.numberLines + 1].compare(0, 1, "="), 0);
    EXPECT_NE(L[f + k.numberLines + 1].find("*mm^2"), std::string::npos) << L[f + k.numberLines + 1];
  }
}

TEST_F(Col2002I, UnequalBarsSmallTensionByLeverArms) {
  struct Case {
    int bar;
    float fyUsed;
  };
  for (const Case& k : {Case{2, 300}, Case{3, 300}}) {
    PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(kWeb, 100 * kNm, 1000 * kN, k.bar);
    float As = 0, As1 = 0;
    o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
    const float Nd = 1000 * kN + 1, e0 = 100 * kNm / Nd, L = 760 - 40;
    EXPECT_NEAR(As, Nd * (360 + e0) / (k.fyUsed * L), 1);
    EXPECT_NEAR(As1, Nd * (360 - e0) / (k.fyUsed * L), 1);
    EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "小偏拉");
    EXPECT_FLOAT_EQ(o.fy, k.bar == 3 ? 360 : 300);  // capped for this design only
    EXPECT_EQ(Var(o, "Zhu.Wan.RTF.LaYaType").find("fy=360") != std::string::npos, k.bar == 3);
  }
}

// Without flanges the I section is the rectangle: the worked asymmetric case
// (A's at xi_b negative, raised to 0.002 A; far bars from alpha_s).
TEST_F(Col2002I, UnequalBarsWithoutFlangesMatchTheRectangle) {
  PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(kRect, 400 * kNm, -1000 * kN, 2, 4000);
  float As = 0, As1 = 0;
  o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
  EXPECT_NEAR(As1, 480, 0.5f);
  EXPECT_NEAR(As, 1922, 4);
  EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "大偏心受压");
}

// The driver: the axial shortfall is shared by the faces, the face minimums
// and the whole-section minimum are on the I area, the maximum raises flag 2.
TEST_F(Col2002I, UnequalBarsDriver) {
  const float A = 200 * 800 + 300 * 150 + 200 * 120;
  {
    // Nearly axial: the eccentric areas fall short of the axial area.
    PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(kWeb, 20 * kNm, -5200 * kN, 2, 9000);
    float Ae = 0, Ae1 = 0, Az = 0;
    o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &Ae, &Ae1);
    o.Dan_ZhouLaYa(o.b, o.h, o.l0, o.N, &Az);
    ASSERT_LT(Ae + Ae1, Az);
    o.PianLaYa();
    const float D = Az - Ae - Ae1;
    EXPECT_NEAR(o.As_x, std::max(Ae + D / 2, 0.002f * A), 1);
    EXPECT_NEAR(o.m_fAsX1, std::max(Ae1 + D / 2, 0.002f * A), 1);
    EXPECT_NEAR(o.As_x + o.m_fAsX1, std::max(Az, 0.0f), 0.002f * A);
  }
  {
    // Light load: each face at its minimum, then the whole section at
    // 0.006 A, never leaving a face below its own minimum.
    PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(kWeb, 10 * kNm, -100 * kN);
    o.PianLaYa();
    EXPECT_NEAR(o.As_x, 0.003f * A, 1);
    EXPECT_NEAR(o.m_fAsX1, 0.003f * A, 1);
    EXPECT_EQ(o.flags[3], 1);
    EXPECT_NE(std::string(o.msg[3]).find("全部纵筋小于构造配筋"), std::string::npos);
    EXPECT_EQ(Var(o, "Zhu.Wan.bGouZao_All"), "1");
  }
  {
    // M = 0 in tension: both faces half the axial area, then the tension minimum.
    PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(kWeb, 0, 900 * kN);
    o.PianLaYa();
    EXPECT_NEAR(o.As_x, 1500, 1);
    EXPECT_NEAR(o.m_fAsX1, 1500, 1);
    EXPECT_EQ(o.flags[3] + o.flags[4], 0);
  }
  {
    PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(kWeb, 2500 * kNm, -3000 * kN);
    o.PianLaYa();
    ASSERT_GT(o.As_x + o.m_fAsX1, 0.05f * A);
    EXPECT_EQ(o.flags[2], 1);
    EXPECT_EQ(Var(o, "Zhu.Wan.bChaoPJ"), "1");
    EXPECT_EQ(o.if_CJCX(), 1);
  }
}

// The whole-section minimum shares out only what the faces lack: a far face
// designed above half of it keeps its bars. N -100 kN, M 200 kN m on kWeb:
// the far face needs 0.34 % A, the compression face takes 0.2 % A, together
// below 0.6 % A; halving the minimum would leave the far face 0.3 % A, short
// of what its bending needs.
TEST_F(Col2002I, WholeSectionMinimumKeepsTheDesignedFace) {
  const float A = 200 * 800 + 300 * 150 + 200 * 120;
  PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(kWeb, 200 * kNm, -100 * kN);
  float Ae = 0, Ae1 = 0;
  o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &Ae, &Ae1);
  ASSERT_GT(Ae, o.m_fRouMinAll3 * A / 2);
  ASSERT_LT(Ae + std::max(Ae1, o.rho_min_side * A), o.m_fRouMinAll3 * A);
  o.PianLaYa();
  EXPECT_EQ(Var(o, "Zhu.Wan.bGouZao_All"), "1");
  EXPECT_NEAR(o.As_x, Ae, 1);
  EXPECT_NEAR(o.m_fAsX1, o.m_fRouMinAll3 * A / 2, 1);
  EXPECT_GE(o.As_x + o.m_fAsX1, o.m_fRouMinAll3 * A - 1);
}

// Small eccentric tension leaves both faces in tension: the near face takes
// the tension minimum max(0.2 %, 0.45 ft/fy) too, not the compression face's
// 0.2 %. C50 (ft 1.89), HRB335: 0.45 ft/fy = 0.2835 %; N 300 kN, M 50 kN m:
// e0 = 167 mm < h/2 - a_s, the near face's own area 268 mm^2.
TEST_F(Col2002I, UnequalBarsSmallTensionTakesTheTensionMinimumOnBothFaces) {
  const float A = 200 * 800 + 300 * 150 + 200 * 120;
  PJ_COLUMN_I_FDC_2002 o;
  o.Ini(50, 2, 1, 0, 40, 1, 1);
  o.set_value(50 * kNm, 0, 0, 0, 300 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000, COLUMN_RECT, 0);
  ASSERT_NEAR(o.m_fRouMinLaN, 0.45f * 1.89f / 300, 1e-5f);
  o.PianLaYa();
  EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "小偏拉");
  EXPECT_NEAR(o.m_fAsX1, o.m_fRouMinLaN * A, 1);
  EXPECT_EQ(o.flags[4], 1);
  EXPECT_NE(std::string(o.msg[4]).find("另一受拉边纵筋小于构造配筋"), std::string::npos);
  // A compression member keeps the compression face's 0.2 %.
  PJ_COLUMN_I_FDC_2002 p;
  p.Ini(50, 2, 1, 0, 40, 1, 1);
  p.set_value(10 * kNm, 0, 0, 0, -100 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000, COLUMN_RECT, 0);
  p.PianLaYa();
  EXPECT_NE(std::string(p.msg[4]).find("受压边纵筋小于构造配筋"), std::string::npos);
}

// ---------------------------------------------------------------- equal bars

// Large eccentric compression with equal bars: the zone depth from force
// equilibrium in the compression flange, the web and the far flange, and the
// moment about the far bars met exactly.
TEST_F(Col2002I, EqualBarsLargeEccentricityRoundTrip) {
  G_vsNewJss.NewJSS(1);  // the book lines of every path are written too
  std::map<int, int> exact;
  for (const Section& s : {kWeb, kDeep, kThick}) {
    for (float Nk = -200; Nk >= -4000; Nk -= 200) {
      for (float Mk : {300.0f, 800.0f, 1500.0f, 2500.0f}) {
        const float M = Mk * kNm, N = Nk * kN;
        PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(s, M, N);
        float As = 0;
        o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As);
        if (Var(o, "Zhu.Wan.LaYaType") != "大偏心受压" || As <= 0) continue;
        const Capacity cap = CapacityOf(o, s);
        double x = 0;
        const double Mu = cap.Moment(-N + 1, As, As, &x);
        if (x <= 2 * o.as) continue;
        SCOPED_TRACE(std::to_string(Nk) + " kN, " + std::to_string(Mk) + " kN m, h'f " + std::to_string(s.hfc));
        EXPECT_NEAR(Mu / Demand(o, s, M, N), 1, 0.002);
        ++exact[Zone(s, x)];
      }
    }
  }
  EXPECT_GT(exact[0], 0);
  EXPECT_GT(exact[1], 0);
  EXPECT_GT(exact[2], 0);
}

// Small eccentric compression with equal bars uses the code's approximate
// depth (7.3.4-8) and, deep in the far flange, a search: the bars carry the
// load within the approximation, never much below it.
TEST_F(Col2002I, EqualBarsSmallEccentricityCarriesTheLoad) {
  G_vsNewJss.NewJSS(1);  // the book lines of every path are written too
  int n = 0;
  for (float Nk = -5000; Nk >= -10000; Nk -= 500) {
    for (float Mk : {50.0f, 200.0f, 400.0f}) {
      const float M = Mk * kNm, N = Nk * kN;
      PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(kWeb, M, N);
      float As = 0;
      o.ClearFailure();
      o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As);
      if (Var(o, "Zhu.Wan.LaYaType") != "小偏心受压" || As <= 0 || o.SectionFailed()) continue;
      ++n;
      const Capacity cap = CapacityOf(o, kWeb);
      double x = 0;
      const double Mu = cap.Moment(-N + 1, As, As, &x);
      EXPECT_GT(Mu / Demand(o, kWeb, M, N), 0.97) << Nk << " " << Mk;
    }
  }
  EXPECT_GT(n, 5);
}

// An accepted search in the far flange: the book's result line shows the last depth that did not
// carry the load, the report sentence the depth where the search stopped, 0.1 mm deeper.
TEST_F(Col2002I, EqualBarsFarFlangeSearchReportsTheStoppingDepth) {
  int found = 0, differs = 0;
  for (const Section& sec : {kThick, kWeb}) {
    for (float Nk = -3000; Nk >= -12000; Nk -= 250) {
      for (float Mk = 0; Mk <= 600; Mk += 25) {
        G_vsNewJss.ClearEx();
        G_vsNewJss.NewJSS(1);
        PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(sec, Mk * kNm, Nk * kN);
        float As = 0;
        o.ClearFailure();
        o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As);
        const std::vector<std::string> lines = BookLines();
        const std::string head = "　  上述方程经过迭代计算可得: ξ=";
        const int at = LineFrom(lines, head);
        if (at < 0) continue;
        ++found;
        const float h0 = o.h - o.as;
        const float shown = std::stof(lines[static_cast<size_t>(at)].substr(head.size()));
        // Depths run in steps of 0.1 mm: the shown ξ (four places) gives the step exactly.
        const int j = static_cast<int>(std::lround(shown * h0 * 10)) + 1;
        const float xk = (static_cast<float>(j) / 10.0f) / h0;
        char want[200];
        std::snprintf(want, sizeof want, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", xk * h0, xk, o.xib);
        char last[200];
        std::snprintf(last, sizeof last, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", shown * h0, shown, o.xib);
        if (std::string(want) != last) ++differs;
        EXPECT_EQ(Var(o, "Zhu.Wan.RTF.LaYaType"), want) << sec.h << " " << Nk << " " << Mk;
      }
    }
  }
  EXPECT_GT(found, 5);
  EXPECT_GT(differs, 0) << "no case tells the two depths apart";
}

TEST_F(Col2002I, EqualBarsTensionAndTheRectangle) {
  {
    // N = 0 and M = 0: small eccentric tension of a 1 N force.
    PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(kWeb, 0, 0);
    float As = -1;
    o.Dan_PianLaYa(o.b, o.h, o.l0, 0, 0, &As);
    EXPECT_NEAR(As, 1 * 360.0f / (300 * 720), 1e-6f);
    EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "小偏拉");
  }
  {
    // Large eccentric tension: the moment about the compression bars.
    PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(kWeb, 600 * kNm, 500 * kN, 3);
    float As = 0;
    o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As);
    const float Nd = 500 * kN + 1;
    EXPECT_NEAR(As, Nd * (360 + 600 * kNm / Nd) / (360 * 720), 1);
    EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "大偏拉");
  }
  {
    // No flanges: the worked rectangle, 1,444 mm2 per face, and the sign of M
    // does not matter.
    for (float sign : {1.0f, -1.0f}) {
      PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(kRect, sign * 400 * kNm, -1000 * kN, 2, 4000);
      float As = 0;
      o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As);
      EXPECT_NEAR(As, 1444, 3);
      EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "大偏心受压");
    }
  }
}

// A design the section cannot carry is flagged, not passed off as the
// minimum: the balanced depth does not clear 2a's.
TEST_F(Col2002I, FailedEqualBarDesignIsFlagged) {
  const Section shallow = {300, 150, 300, 0, 300, 0};
  PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(shallow, 2 * kNm, -1500 * kN);
  o.PianLaYa();
  EXPECT_EQ(Logged("截面异常!"), 1);
  EXPECT_EQ(o.flags[2], 1);
  EXPECT_NE(std::string(o.msg[2]).find("截面异常"), std::string::npos);
  EXPECT_EQ(o.if_CJCX(), 1);
}

// ---------------------------------------------------------------- axial design and the drivers

TEST_F(Col2002I, AxialDesignOnTheISection) {
  const Section s = {200, 800, 500, 120, 500, 120};
  PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(s, 0, -4000 * kN, 2, 6000);
  EXPECT_FLOAT_EQ(o.AreaI(), 232000);
  EXPECT_NEAR(o.InertiaX() / 1e10f, 1.694f, 0.001f);
  float As = 0;
  o.Dan_ZhouLaYa(o.b, o.h, o.l0, o.N, &As);
  EXPECT_EQ(Var(o, "Zhu.Wan.Fai"), "0.88");  // l0/i 53.9: 0.878
  EXPECT_NEAR(As, 5819, 8);
  EXPECT_EQ(Var(o, "Zhu.Wan.bChaoChangXiBi"), "0");

  // Table ends: l0/i at most 28 gives 1, above 174 the slenderness message.
  struct Case {
    float l0;
    const char* fai;
    const char* over;
  };
  const float i = std::sqrt(std::min(o.InertiaX(), o.InertiaY()) / o.AreaI());
  for (const Case& k : {Case{28 * i * 0.999f, "1.00", "0"}, Case{174 * i * 0.999f, "0.19", "0"},
                        Case{200 * i, "0.19", "1"}}) {
    PJ_COLUMN_I_2002 p = Make<PJ_COLUMN_I_2002>(s, 0, -1000 * kN, 2, k.l0);
    float a = 0;
    p.Dan_ZhouLaYa(p.b, p.h, p.l0, p.N, &a);
    EXPECT_EQ(Var(p, "Zhu.Wan.Fai"), k.fai) << k.l0;
    EXPECT_EQ(Var(p, "Zhu.Wan.bChaoChangXiBi"), k.over) << k.l0;
  }
}

TEST_F(Col2002I, EqualBarsDriverMinimumsOnTheIArea) {
  const float A = 200 * 800 + 300 * 150 + 200 * 120;
  struct Case {
    float Mk, Nk;
    int seis;
    float each;  // expected area of each flange
    int flag3, flag4;
  };
  const Case cases[] = {
      // light compression: one flange 0.002 A, then half of 0.006 A
      {10, -100, 0, 0.003f * A, 1, 1},
      // tension without a seismic grade: only the one-flange minimum 0.45 ft/fy
      {0, 30, 0, 0.002145f * A, 1, 0},
      // tension with seismic grade 2: whole section 0.008 A
      {0, 30, 2, 0.004f * A, 1, 1},
  };
  for (const Case& k : cases) {
    PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(kWeb, k.Mk * kNm, k.Nk * kN, 2, 3000, k.seis);
    o.PianLaYa();
    EXPECT_NEAR(o.As_x, k.each, 1) << k.Nk;
    EXPECT_EQ(o.flags[3], k.flag3) << k.Nk;
    EXPECT_EQ(o.flags[4], k.flag4) << k.Nk;
  }
  // The axial driver's minimum is on the I area too.
  PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(kWeb, 0, -100 * kN);
  o.ZhouLaYa();
  EXPECT_NEAR(o.As_all, 0.006f * A, 1);
  EXPECT_EQ(o.flags[3], 1);
}

TEST_F(Col2002I, AxialRatioOnTheIArea) {
  const float A = 200 * 800 + 300 * 150 + 200 * 120;
  PJ_COLUMN_I_2002 o;
  o.Ini(30, 2, 1, 1, 40, 1, 1);
  o.set_value(300 * kNm, 0, 0, 100 * kN, -2500 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000,
              COLUMN_RECT, 1);
  EXPECT_FLOAT_EQ(o.n, 0);  // cleared by set_value
  G_vsNewJss.NewJSS(1);
  o.ZhouYaBi();
  EXPECT_NEAR(o.n, 2500 * kN / (14.3f * A), 1e-4f);
  EXPECT_FLOAT_EQ(o.n_max, 0.65f);  // grade 1, and no shear in y: lambda 0 <= 2
  EXPECT_EQ(o.flags[0], 1);
  EXPECT_EQ(Var(o, "Zhu.Wan.bChaoZYB"), "1");
  EXPECT_TRUE(BookHas("2.1 轴压比"));
  // The seismic gamma_RE of compression rests on the I-area ratio (above 0.15).
  EXPECT_NEAR(o.N, -2500 * kN * 0.8f, 1);
}

// A caller that records the book and goes straight from the load case to the
// design (the column program does) gets the ratio section of the I area from
// the load case, numbered 2.1, and the design's headings follow it; a member
// in tension gets the area line alone and the design takes 2.1.
TEST_F(Col2002I, LoadCaseWritesTheRatioSectionIntoTheBook) {
  struct Case {
    const char* what;
    float N;
    int ratioSections;
    const char* firstDesignHeading;
  } cases[] = {{"compression", -1500 * kN, 1, "2.2 "}, {"tension", 200 * kN, 0, "2.1 "}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    G_vsNewJss.ClearEx();
    PJ_COLUMN_I_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    G_vsNewJss.NewJSS(1);
    o.set_value(300 * kNm, 0, 0, 0, k.N, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000, COLUMN_RECT, 0);
    o.PianLaYa();
    G_vsNewJss.Disable();
    std::vector<std::string> book;
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
      const CVarStore& e = G_vsNewJss.GetEntry(i);
      if (CVarStore_Ex::TypeMatches(e, "LAYA")) book.push_back(e.GetValue("LAYA").str());
    }
    int ratio = 0;
    for (const std::string& l : book) ratio += l == "2.1 轴压比";
    EXPECT_EQ(ratio, k.ratioSections);
    ASSERT_GE(book.size(), 2u);
    if (k.ratioSections) {
      EXPECT_EQ(book[0], "2.1 轴压比");
      EXPECT_EQ(book[1], "A=b*h+(mark(b,f,')-b)*mark(h,f,')+(b`f-b)*h`f=200**800+(500-200)**150+(400-200)**120=229000*mm^2");
      EXPECT_EQ(book[2], "greek(m)=N/(f`c*A)=1500.00**10^3/(14.3**229000)=0.46");
    }
    // The first heading of the design after the ratio lines.
    std::string heading;
    for (size_t i = k.ratioSections ? 1 : 0; i < book.size() && heading.empty(); ++i)
      if (book[i].rfind("2.", 0) == 0) heading = book[i];
    EXPECT_EQ(heading.rfind(k.firstDesignHeading, 0), 0u) << heading;
  }
}

// A member in tension takes the stirrup minimum of its seismic grade
// (grade 1: 0.8 %), whatever an earlier load case of the same object left:
// here a compression case of ratio 0.76 with 1.59 %.
TEST_F(Col2002I, TensionStirrupMinimumIgnoresTheEarlierLoadCase) {
  PJ_COLUMN_I_2002 o;
  o.Ini(30, 2, 1, 1, 40, 1, 1);
  o.set_value(0, 0, 0, 0, -2500 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000, COLUMN_RECT, 1);
  o.ZhouYaBi();
  ASSERT_GT(o.rho_v_min, 0.012f);
  o.set_value(0, 0, 0, 0, 300 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000, COLUMN_RECT, 1);
  o.ZhouYaBi();
  EXPECT_FLOAT_EQ(o.n, 0);
  EXPECT_FLOAT_EQ(o.rho_v_min, 0.008f);
  PJ_COLUMN_I_2002 fresh;
  fresh.Ini(30, 2, 1, 1, 40, 1, 1);
  fresh.set_value(0, 0, 0, 0, 300 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000, COLUMN_RECT, 1);
  fresh.ZhouYaBi();
  EXPECT_FLOAT_EQ(fresh.rho_v_min, o.rho_v_min);
}

TEST_F(Col2002I, FrontEndsDesignUnder2002) {
  PJ_COLUMN_I f;
  f.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  f.set_value(600 * kNm, 0, 0, 0, -2000 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000, COLUMN_RECT,
              0, 0);
  f.PianLaYa();
  PJ_COLUMN_I_2002 o = Make<PJ_COLUMN_I_2002>(kWeb, 600 * kNm, -2000 * kN);
  o.PianLaYa();
  EXPECT_GT(f.As_x, 0);
  EXPECT_FLOAT_EQ(f.As_x, o.As_x);
  EXPECT_FLOAT_EQ(f.bf_c, kWeb.bfc);
  EXPECT_FLOAT_EQ(f.hf_t, kWeb.hf);

  PJ_COLUMN_I_FDC g;
  g.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  g.set_value(600 * kNm, 0, 0, 0, -2000 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000, COLUMN_RECT,
              0, 0);
  g.PianLaYa();
  PJ_COLUMN_I_FDC_2002 p = Make<PJ_COLUMN_I_FDC_2002>(kWeb, 600 * kNm, -2000 * kN);
  p.PianLaYa();
  EXPECT_FLOAT_EQ(g.As_x, p.As_x);
  EXPECT_FLOAT_EQ(g.AsC_x, p.m_fAsX1);
  EXPECT_GT(g.AsC_x, 0);
  EXPECT_EQ(boxes, 0);
}

}  // namespace
