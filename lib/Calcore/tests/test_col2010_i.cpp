// 2010 I-section columns: the eccentric designs (equal and unequal bars)
// checked against an independent stress-block equilibrium of the I section
// with fy' on the compression bars, the far bars that yield in compression
// (both editions), what the 2010 code changes against the 2002 one, the
// ratio check with its exemptions, the face minima of unequal bars in
// tension (both editions), failures and the front ends.
//
// Materials (2010 tables): C30 fc 14.3, ft 1.43; HRB335 (code 2) 300/300;
// HRB400 (code 3) fy = fy' = 360, xib 0.518; HRB500 (code 5) fy 435,
// fy' 410, xib 0.482.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "calcore/Column2002I.h"
#include "calcore/Column2010I.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

class Col2010I : public ::testing::Test {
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
  // A fresh book that records.
  static void NewBook() {
    G_vsNewJss.ClearEx();
    G_vsNewJss.NewJSS(1);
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
// widths the depth passes, compression bars As1 at fy', far bars As at the
// code's stress fy*(xi - beta1)/(xib - beta1), at most fy in tension and fy'
// in compression. For the axial force P (compression positive) it returns the
// moment about the far bars that the section carries, and the block depth.
struct Capacity {
  Section s;
  double as, a1fc, fy, fyc, xib, beta1;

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
    const double sig = std::clamp(fy * (xi - beta1) / (xib - beta1), -fyc, fy);
    return C + fyc * As1 - sig * As;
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
    return M + fyc * As1 * (h0 - as);
  }
};

Capacity CapacityOf(const PJ_COLUMN_2010& c, const Section& s) {
  return Capacity{s, c.as, c.m_fAlpha1_2010 * c.fc, c.fy, c.m_fFy2, c.xib, c.m_fBeta1_2010};
}
Capacity CapacityOf(const PJ_COLUMN_I_FDC_2002& c, const Section& s) {
  return Capacity{s, c.as, c.m_fAlpha1 * c.fc, c.fy, c.fy, c.xib, c.m_fBeta1};
}

template <class T>
T Make(const Section& s, float M, float N, int bar = 3, float l0 = 3000, int seis = 0, int as = 40) {
  T o;
  o.Ini(30, bar, 1, seis, as, 1, 1);
  o.set_value(M, 0, 0, 0, N, s.b, s.h, s.bf, s.hf, s.bfc, s.hfc, l0, COLUMN_RECT, seis ? 1 : 0);
  return o;
}

// Moment about the far bars that the load asks for, without amplification;
// shift is the zero-force offset of the edition (1e-4 N in 2010, 1 N in 2002).
double Demand(float as, const Section& s, float M, float N, float shift = 0.0001f) {
  const double Nd = std::fabs(N) + shift;
  const double e0 = M / Nd;
  if (N >= 0) return Nd * (e0 - s.h / 2 + as);
  const double ea = std::max(20.0f, s.h / 30);
  return Nd * (e0 + ea + s.h / 2 - as);
}

// Zone of a block depth: 0 compression flange, 1 web, 2 far flange.
int Zone(const Section& s, double x) { return x <= s.hfc ? 0 : (x <= s.h - s.hf ? 1 : 2); }

const Section kWeb = {200, 800, 400, 120, 500, 150};    // xib*h0 in the web
const Section kDeep = {200, 800, 400, 120, 500, 450};   // xib*h0 in the compression flange
const Section kThick = {200, 800, 450, 400, 500, 100};  // xib*h0 in the far flange

// ---------------------------------------------------------------- unequal bars

// Every compression design carries exactly its load where the bars it found
// are the equilibrium bars, with fy' = fy and with fy' below fy; the sweep
// reaches every zone with large and small eccentricity.
TEST_F(Col2010I, UnequalBarsCompressionRoundTrip) {
  G_vsNewJss.NewJSS(1);  // the book lines of every path are written too
  for (int bar : {3, 5}) {
    std::map<std::string, int> exact;
    for (const Section& s : {kWeb, kDeep, kThick}) {
      for (float Nk = -300; Nk >= -9000; Nk -= 300) {
        for (float Mk : {40.0f, 150.0f, 400.0f, 560.0f, 900.0f, 1500.0f}) {
          const float M = Mk * kNm, N = Nk * kN;
          PJ_COLUMN_I_FDC_2010 o = Make<PJ_COLUMN_I_FDC_2010>(s, M, N, bar);
          float As = -1, As1 = -1;
          o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
          ASSERT_GE(As, 0);
          ASSERT_GE(As1, 0);
          if (As == 0 || As1 == 0) continue;  // a face the load does not need
          const Capacity cap = CapacityOf(o, s);
          double x = 0;
          const double Mu = cap.Moment(std::fabs(N), As, As1, &x);
          if (x <= 2 * o.as) continue;  // compression bars below yield: designed by the moment about them
          const double D = Demand(o.as, s, M, N);
          SCOPED_TRACE("bar " + std::to_string(bar) + ", " + std::to_string(Nk) + " kN, " + std::to_string(Mk) +
                       " kN m, h'f " + std::to_string(s.hfc));
          EXPECT_GE(Mu, D * 0.999);  // never short of the load
          if (std::fabs(Mu / D - 1) < 0.002) ++exact[Var(o, "Zhu.Wan.LaYaType") + std::to_string(Zone(s, x))];
        }
      }
    }
    for (const char* k : {"大偏心受压0", "大偏心受压1", "小偏心受压0", "小偏心受压1", "小偏心受压2"})
      EXPECT_GT(exact[k], 0) << k << " bar " << bar;
  }
}

// Far bars yielding in compression (2β1 - ξb < ξ < h/h0): the zone depth
// (from ξ² - 2αξ + 2K = 0 in the compression flange and the web, from the
// far-flange quadratic beyond) and A's balance the load exactly, under both
// editions and with fy' below fy. The window exists only on shallow sections
// with a large a_s (h/h0 from 1.19); wide flanges keep the far bars of the
// far-side check small, and a web zone needs a far flange thinner than a_s.
TEST_F(Col2010I, YieldedFarBarsBalanceTheLoadInBothEditions) {
  const Section sections[] = {
      {300, 500, 300, 0, 800, 500},    // rectangle 800 x 500: the zone stays in b'f
      {300, 500, 300, 50, 800, 100},   // thin far flange: the zone ends in the web
      {300, 500, 300, 0, 800, 100},    // tee
      {300, 500, 800, 100, 800, 100},  // the zone reaches the far flange
  };
  struct Run {
    int edition, bar;
    int zones;  // how many of the three zones the run must reach
  };
  for (const Run r : {Run{2002, 2, 3}, Run{2010, 2, 3}, Run{2010, 3, 3}, Run{2010, 5, 2}}) {
    std::map<int, int> yielded;
    for (const Section& s : sections) {
      for (int as : {80, 100, 120}) {
        for (float Nk = -3000; Nk >= -12000; Nk -= 250) {
          for (float e0 : {0.0f, 0.005f, 0.02f, 0.04f}) {
            const float Mk = -Nk * e0, M = Mk * kNm, N = Nk * kN;
            NewBook();
            float As = -1, As1 = -1;
            Capacity cap;
            std::string type;
            if (r.edition == 2010) {
              PJ_COLUMN_I_FDC_2010 o = Make<PJ_COLUMN_I_FDC_2010>(s, M, N, r.bar, 1000, 0, as);
              o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
              cap = CapacityOf(o, s);
              type = Var(o, "Zhu.Wan.LaYaType");
            } else {
              PJ_COLUMN_I_FDC_2002 o = Make<PJ_COLUMN_I_FDC_2002>(s, M, N, r.bar, 1000, 0, as);
              o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
              cap = CapacityOf(o, s);
              type = Var(o, "Zhu.Wan.LaYaType");
            }
            if (!BookHas("2β`1~-ξ`b~= ") || As1 <= 0) continue;  // not the yielded branch
            ASSERT_EQ(type, "小偏心受压");
            double x = 0;
            const float shift = r.edition == 2010 ? 0.0001f : 1.0f;
            const double Mu = cap.Moment(std::fabs(N) + shift, As, As1, &x);
            const double D = Demand(static_cast<float>(as), s, M, N, shift);
            SCOPED_TRACE(std::to_string(r.edition) + " bar " + std::to_string(r.bar) + ", a_s " +
                         std::to_string(as) + ", " + std::to_string(Nk) + " kN, e0 " + std::to_string(e0) +
                         ", h'f " + std::to_string(s.hfc) + ", hf " + std::to_string(s.hf));
            EXPECT_NEAR(Mu / D, 1, 0.002);
            EXPECT_GT(x / (s.h - as), 2 * cap.beta1 - cap.xib - 1e-3);  // the far bars do yield
            ++yielded[Zone(s, x)];
          }
        }
      }
    }
    EXPECT_GE(static_cast<int>(yielded.size()), r.zones) << r.edition << " bar " << r.bar;
  }
  EXPECT_EQ(Logged("I形非对称配筋小偏心受压异常(方程无解) 21!"), 0);
  EXPECT_EQ(Logged("I形非对称配筋小偏心受压异常(方程无解) 41!"), 0);
}

// Large eccentric tension: the zone found from the A's of the balanced depth
// balances the load, with fy' on A's.
TEST_F(Col2010I, UnequalBarsTensionRoundTrip) {
  G_vsNewJss.NewJSS(1);
  for (int bar : {3, 5}) {
    std::map<int, int> exact;
    for (const Section& s : {kWeb, kDeep, kThick}) {
      for (float Nk : {50.0f, 300.0f, 800.0f, 1500.0f}) {
        for (float Mk : {100.0f, 400.0f, 900.0f, 1800.0f, 3000.0f}) {
          const float M = Mk * kNm, N = Nk * kN;
          PJ_COLUMN_I_FDC_2010 o = Make<PJ_COLUMN_I_FDC_2010>(s, M, N, bar);
          float As = -1, As1 = -1;
          o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
          if (Var(o, "Zhu.Wan.LaYaType") != "大偏拉") continue;
          const Capacity cap = CapacityOf(o, s);
          double x = 0;
          const double Mu = cap.Moment(-N, As, As1, &x);
          if (x <= 2 * o.as) continue;
          const double D = Demand(o.as, s, M, N);
          SCOPED_TRACE("bar " + std::to_string(bar) + ", " + std::to_string(Nk) + " kN, " + std::to_string(Mk));
          EXPECT_GE(Mu, D * 0.999);
          if (std::fabs(Mu / D - 1) < 0.002) ++exact[Zone(s, x)];
        }
      }
    }
    EXPECT_GT(exact[0], 0) << bar;
    EXPECT_GT(exact[1], 0) << bar;
  }
}

// ---------------------------------------------------------------- equal bars

TEST_F(Col2010I, EqualBarsLargeEccentricityRoundTrip) {
  G_vsNewJss.NewJSS(1);
  std::map<int, int> exact;
  for (const Section& s : {kWeb, kDeep, kThick}) {
    for (float Nk = -200; Nk >= -4000; Nk -= 200) {
      for (float Mk : {300.0f, 800.0f, 1500.0f, 2500.0f}) {
        const float M = Mk * kNm, N = Nk * kN;
        // HRB335: xi_b h0 = 418 mm reaches the far flange of kThick
        PJ_COLUMN_I_2010 o = Make<PJ_COLUMN_I_2010>(s, M, N, 2);
        float As = 0;
        o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As);
        if (Var(o, "Zhu.Wan.LaYaType") != "大偏心受压" || As <= 0) continue;
        const Capacity cap = CapacityOf(o, s);
        double x = 0;
        const double Mu = cap.Moment(-N, As, As, &x);
        if (x <= 2 * o.as) continue;
        SCOPED_TRACE(std::to_string(Nk) + " kN, " + std::to_string(Mk) + " kN m, h'f " + std::to_string(s.hfc));
        EXPECT_NEAR(Mu / Demand(o.as, s, M, N), 1, 0.002);
        ++exact[Zone(s, x)];
      }
    }
  }
  EXPECT_GT(exact[0], 0);
  EXPECT_GT(exact[1], 0);
  EXPECT_GT(exact[2], 0);
}

// Small eccentricity with equal bars (the code's approximate depth and the
// far-flange search, compression bars at fy'): within the approximation.
TEST_F(Col2010I, EqualBarsSmallEccentricityCarriesTheLoad) {
  G_vsNewJss.NewJSS(1);
  for (int bar : {3, 5}) {
    int n = 0;
    for (float Nk = -5000; Nk >= -10000; Nk -= 500) {
      for (float Mk : {50.0f, 200.0f, 400.0f}) {
        const float M = Mk * kNm, N = Nk * kN;
        PJ_COLUMN_I_2010 o = Make<PJ_COLUMN_I_2010>(kWeb, M, N, bar);
        float As = 0;
        o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As);
        if (Var(o, "Zhu.Wan.LaYaType") != "小偏心受压" || As <= 0 || o.SectionFailed()) continue;
        ++n;
        const Capacity cap = CapacityOf(o, kWeb);
        double x = 0;
        const double Mu = cap.Moment(-N, As, As, &x);
        EXPECT_GT(Mu / Demand(o.as, kWeb, M, N), 0.97) << bar << " " << Nk << " " << Mk;
      }
    }
    EXPECT_GT(n, 5) << bar;
  }
}

// ---------------------------------------------------------------- 2010 against 2002

// One case for each rule the 2010 code changes.
TEST_F(Col2010I, WhatTheEditionChanges) {
  {
    // No amplification: a slender member needs the bars of a short one; the
    // 2002 design grows with l0.
    float a10[2], a02[2];
    for (int i = 0; i < 2; ++i) {
      const float l0 = i ? 12000 : 3000;
      PJ_COLUMN_I_FDC_2010 o = Make<PJ_COLUMN_I_FDC_2010>(kWeb, 600 * kNm, -1500 * kN, 3, l0);
      float As1 = 0;
      o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &a10[i], &As1);
      PJ_COLUMN_I_FDC_2002 p = Make<PJ_COLUMN_I_FDC_2002>(kWeb, 600 * kNm, -1500 * kN, 3, l0);
      p.Dan_PianLaYa(p.b, p.h, p.l0, p.Mx, p.N, &a02[i], &As1);
    }
    EXPECT_FLOAT_EQ(a10[0], a10[1]);
    EXPECT_GT(a02[1], a02[0] * 1.05f);
  }
  {
    // Small eccentric tension keeps fy = 435 (2002: 300 for fy = 360), with
    // one report sentence.
    PJ_COLUMN_I_FDC_2010 o = Make<PJ_COLUMN_I_FDC_2010>(kWeb, 100 * kNm, 1000 * kN, 5);
    float As = 0, As1 = 0;
    o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
    const float Nd = 1000 * kN + 0.0001f, e0 = 100 * kNm / Nd, L = 720;
    EXPECT_NEAR(As, Nd * (360 + e0) / (435 * L), 0.5f);
    EXPECT_NEAR(As1, Nd * (360 - e0) / (435 * L), 0.5f);
    EXPECT_EQ(Var(o, "Zhu.Wan.RTF.LaYaType").find("fy="), std::string::npos);
    PJ_COLUMN_I_2010 q = Make<PJ_COLUMN_I_2010>(kWeb, 100 * kNm, 1000 * kN, 5);
    float Aq = 0;
    q.Dan_PianLaYa(q.b, q.h, q.l0, q.Mx, q.N, &Aq);
    EXPECT_NEAR(Aq, Nd * (360 + e0) / (435 * L), 0.5f);
  }
  {
    // N = 0 is a tension of 1e-4 N: large eccentric tension, the remark, and
    // about M/(fy (h0 - a's)) of bars.
    NewBook();
    PJ_COLUMN_I_2010 o = Make<PJ_COLUMN_I_2010>(kWeb, 200 * kNm, 0, 3);
    float As = 0;
    o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As);
    EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "大偏拉");
    EXPECT_TRUE(BookHas("（已对N进行非零处理!）"));
    EXPECT_NEAR(As, 200 * kNm / (360 * 720), 1);
    // 1 N is a real force: no remark.
    NewBook();
    PJ_COLUMN_I_FDC_2010 p = Make<PJ_COLUMN_I_FDC_2010>(kWeb, 200 * kNm, 1, 3);
    float As1 = 0;
    p.Dan_PianLaYa(p.b, p.h, p.l0, p.Mx, p.N, &As, &As1);
    EXPECT_EQ(Var(p, "Zhu.Wan.LaYaType"), "大偏拉");
    EXPECT_FALSE(BookHas("（已对N进行非零处理!）"));
  }
  {
    // fy' below fy: the large eccentric area carries the same force at fy'
    // (bars x 410 equal bars x 360 of HRB400); A's x fy' of the unequal
    // design likewise.
    PJ_COLUMN_I_2010 o4 = Make<PJ_COLUMN_I_2010>(kWeb, 900 * kNm, -1000 * kN, 3);
    PJ_COLUMN_I_2010 o5 = Make<PJ_COLUMN_I_2010>(kWeb, 900 * kNm, -1000 * kN, 5);
    float a4 = 0, a5 = 0;
    o4.Dan_PianLaYa(o4.b, o4.h, o4.l0, o4.Mx, o4.N, &a4);
    o5.Dan_PianLaYa(o5.b, o5.h, o5.l0, o5.Mx, o5.N, &a5);
    ASSERT_EQ(Var(o5, "Zhu.Wan.LaYaType"), "大偏心受压");
    EXPECT_NEAR(a5 * 410, a4 * 360, 0.001f * a4 * 360);
  }
  {
    // Axial design: compression bars at fy', tension bars at fy without cap.
    const Section s = {200, 800, 500, 120, 500, 120};
    PJ_COLUMN_I_2010 o = Make<PJ_COLUMN_I_2010>(s, 0, -4000 * kN, 5, 6000);
    float As = 0;
    o.Dan_ZhouLaYa(o.b, o.h, o.l0, o.N, &As);
    const float fai = 0.878f, A = 232000;
    EXPECT_NEAR(As, (4000 * kN / 0.9f / fai - 14.3f * A) / 410, 12);
    PJ_COLUMN_I_2010 t = Make<PJ_COLUMN_I_2010>(s, 0, 500 * kN, 5);
    t.Dan_ZhouLaYa(t.b, t.h, t.l0, t.N, &As);
    EXPECT_NEAR(As, 500 * kN / 435, 0.5f);
    EXPECT_FLOAT_EQ(t.fy, 435);
  }
  {
    // N = 0 with unequal bars takes the compression minimums (2002: tension).
    const float A = 200 * 800 + 300 * 150 + 200 * 120;
    PJ_COLUMN_I_FDC_2010 o = Make<PJ_COLUMN_I_FDC_2010>(kWeb, 0, 0, 3);
    o.PianLaYa();
    EXPECT_NEAR(o.As_x + o.m_fAsX1, o.m_fRouMinAll3_2010 * A, 1);
    EXPECT_EQ(Var(o, "Zhu.Wan.bGouZao_All"), "1");
    PJ_COLUMN_I_FDC_2002 p = Make<PJ_COLUMN_I_FDC_2002>(kWeb, 0, 0, 3);
    p.PianLaYa();
    EXPECT_EQ(Var(p, "Zhu.Wan.bGouZao_All"), "0");  // no seismic grade: tension takes no whole-section minimum
  }
  {
    // Headings follow the book's "ZHUJM_1" index.
    NewBook();
    G_vsNewJss.SetIndex("ZHUJM_1", 1);
    PJ_COLUMN_I_FDC_2010 o = Make<PJ_COLUMN_I_FDC_2010>(kWeb, 300 * kNm, -1000 * kN, 3);
    o.ZhouYaBi();
    o.PianLaYa();
    EXPECT_TRUE(BookHas("3.1 轴压比"));
    EXPECT_TRUE(BookHas("3.2 偏压计算"));
    EXPECT_TRUE(BookHas("3.3 轴压计算"));
    EXPECT_TRUE(BookHas("6.2.7-1"));
    EXPECT_FALSE(BookHas("7.1.4-1"));
    EXPECT_FALSE(BookHas("greek(h)"));
  }
}

// ---------------------------------------------------------------- ratio check

TEST_F(Col2010I, AxialRatioLimitsAndExemptions) {
  const float A = 200 * 800 + 300 * 150 + 200 * 120;
  struct Case {
    int frame, system, grade;
    float Mk, Vk, Nk;
    int flag;
    const char* text;  // start of "Zhu.Wan.RTF.ZhouYaBi"
    const char* note;  // book line expected, or ""
  };
  const char* kOver = "　\x01" "06轴压比";
  const Case cases[] = {
      // frame, grade 1: 0.65 - 0.05 (lambda 1.97 <= 2); mu 0.87 over it
      {1, 0, 1, 150, 100, -2500, 1, kOver, "轴压比超限"},
      // the seismic-code rules off: no verdict whatever mu
      {0, 0, 1, 150, 100, -2500, 0, "轴压比=N/(A*fc)=", ""},
      // lambda exactly 1.5: no limit
      {1, 0, 1, 114, 100, -2500, 0, "轴压比=N/(A*fc)=", "剪跨比小于1.5时没有轴压比限值"},
      // partially frame-supported walls, grade 3: no limit
      {1, 5, 3, 300, 100, -3200, 0, "轴压比=N/(A*fc)=", "部分框支抗震墙时没有轴压比限值"},
      // an axially loaded column has a limit (no moment, no shear: not short)
      {1, 0, 1, 0, 0, -2500, 1, kOver, "轴压比超限"},
      // a negative moment is no short column either
      {1, 0, 1, -300, 100, -2500, 1, kOver, "轴压比超限"},
      // within the limit
      {1, 0, 2, 300, 100, -1000, 0, "轴压比=N/(A*fc)=0.", "轴压比满足要求!"},
  };
  for (const Case& k : cases) {
    NewBook();
    PJ_COLUMN_I_2010 o;
    o.m_bKuangJiaZhu2010 = k.frame;
    o.m_nJieGouTiXi2010 = k.system;
    o.Ini(30, 3, 1, k.grade, 40, 1, 1);
    o.set_value(k.Mk * kNm, 0, 0, k.Vk * kN, k.Nk * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000,
                COLUMN_RECT, 1);
    o.ZhouYaBi();
    SCOPED_TRACE(std::to_string(k.frame) + "/" + std::to_string(k.system) + "/" + std::to_string(k.grade) + " M " +
                 std::to_string(k.Mk));
    EXPECT_NEAR(o.n, std::fabs(k.Nk) * kN / (14.3f * A), 1e-4f);
    EXPECT_EQ(o.flags[0], k.flag);
    EXPECT_EQ(Var(o, "Zhu.Wan.bChaoZYB"), std::to_string(k.flag));
    EXPECT_EQ(Var(o, "Zhu.Wan.RTF.ZhouYaBi").rfind(k.text, 0), 0u) << Var(o, "Zhu.Wan.RTF.ZhouYaBi");
    if (*k.note) {
      EXPECT_TRUE(BookHas(k.note));
    }
    EXPECT_TRUE(BookHas("2.1 轴压比"));
  }
  // The grade-1 frame limit, lowered for a short shear span.
  PJ_COLUMN_I_2010 o;
  o.Ini(30, 3, 1, 1, 40, 1, 1);
  o.set_value(150 * kNm, 0, 0, 100 * kN, -2500 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000,
              COLUMN_RECT, 1);
  o.ZhouYaBi();
  EXPECT_FLOAT_EQ(o.n_max, 0.60f);
  // A tension member has no ratio.
  PJ_COLUMN_I_2010 t = Make<PJ_COLUMN_I_2010>(kWeb, 0, 100 * kN, 3, 3000, 2);
  t.ZhouYaBi();
  EXPECT_FLOAT_EQ(t.n, 0);
  EXPECT_NEAR(t.rho_v_min, 0.006f, 1e-6f);
}

// ---------------------------------------------------------------- drivers, failures, front ends

TEST_F(Col2010I, DriversOnTheIArea) {
  const float A = 200 * 800 + 300 * 150 + 200 * 120;
  struct Case {
    float Mk, Nk;
    int seis;
    float each;  // expected area of each flange
    int flag3, flag4;
  };
  const float rLa = std::max(0.45f * 1.43f / 360, 0.002f);
  const Case cases[] = {
      // light compression: one flange 0.002 A, then half of the whole minimum 0.0055 A
      {10, -100, 0, 0.00275f * A, 1, 1},
      // tension without a seismic grade: the one-flange minimum only
      {0, 30, 0, rLa * A, 1, 0},
  };
  for (const Case& k : cases) {
    PJ_COLUMN_I_2010 o = Make<PJ_COLUMN_I_2010>(kWeb, k.Mk * kNm, k.Nk * kN, 3, 3000, k.seis);
    o.PianLaYa();
    EXPECT_NEAR(o.As_x, k.each, 1) << k.Nk;
    EXPECT_EQ(o.flags[3], k.flag3) << k.Nk;
    EXPECT_EQ(o.flags[4], k.flag4) << k.Nk;
  }
  PJ_COLUMN_I_2010 o = Make<PJ_COLUMN_I_2010>(kWeb, 0, -100 * kN, 3);
  o.ZhouLaYa();
  EXPECT_NEAR(o.As_all, 0.0055f * A, 1);
  // Unequal bars: the maximum raises flag 2.
  PJ_COLUMN_I_FDC_2010 p = Make<PJ_COLUMN_I_FDC_2010>(kWeb, 2500 * kNm, -3000 * kN, 3);
  p.PianLaYa();
  ASSERT_GT(p.As_x + p.m_fAsX1, 0.05f * A);
  EXPECT_EQ(p.flags[2], 1);
  EXPECT_EQ(Var(p, "Zhu.Wan.bChaoPJ"), "1");
}

// Unequal bars in tension (HRB335, so the tension minimum 0.45 ft/fy =
// 0.2145 % is above 0.2 %): a force between the bar layers, or an axial one,
// leaves both faces in tension, each at the tension minimum of the I area;
// beyond the layers the other face is compressed and keeps 0.2 %. Both
// editions.
TEST_F(Col2010I, UnequalBarTensionFaceMinima) {
  const float A = 200 * 800 + 300 * 150 + 200 * 120;
  const float rLa = 0.45f * 1.43f / 300;
  struct Case {
    float Mk;        // with N = 100 kN tension; e0 = M/N against h/2 - as = 360 mm
    float other;     // the face away from the force
    bool tensioned;  // that face is in tension and called so
  };
  const Case cases[] = {
      {10, rLa * A, true},     // e0 100 mm: N (360 - 100) / (300 x 720) = 120 raised
      {0, rLa * A, true},      // axial: half of N / fy = 167 each, raised
      {100, 0.002f * A, false},  // e0 1000 mm: large eccentricity
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Mk);
    PJ_COLUMN_I_FDC_2010 o = Make<PJ_COLUMN_I_FDC_2010>(kWeb, k.Mk * kNm, 100 * kN, 2);
    PJ_COLUMN_I_FDC_2002 p = Make<PJ_COLUMN_I_FDC_2002>(kWeb, k.Mk * kNm, 100 * kN, 2);
    o.PianLaYa();
    p.PianLaYa();
    for (const PJ_COLUMN_OLD* c : {static_cast<const PJ_COLUMN_OLD*>(&o), static_cast<const PJ_COLUMN_OLD*>(&p)}) {
      const float other = c == &o ? o.m_fAsX1 : p.m_fAsX1;
      EXPECT_NEAR(other, k.other, 1e-3f * k.other);
      if (!k.tensioned) continue;  // the large-eccentricity design already holds 0.2 % there
      EXPECT_NEAR(c->As_x, rLa * A, 1e-3f * rLa * A);
      ASSERT_EQ(c->flags[4], 1);
      EXPECT_EQ(std::string(c->msg[4]).find("受压边"), std::string::npos) << c->msg[4];
    }
  }
}

TEST_F(Col2010I, FailedEqualBarDesignIsFlagged) {
  const Section shallow = {300, 150, 300, 0, 300, 0};
  PJ_COLUMN_I_2010 o = Make<PJ_COLUMN_I_2010>(shallow, 2 * kNm, -1500 * kN);
  o.PianLaYa();
  EXPECT_EQ(Logged("截面异常!"), 1);
  EXPECT_EQ(o.flags[2], 1);
  EXPECT_NE(std::string(o.msg[2]).find("截面异常"), std::string::npos);
  EXPECT_EQ(o.if_CJCX(), 1);
}

TEST_F(Col2010I, FrontEndsDesignUnder2010) {
  PJ_COLUMN_I f;
  f.Ini(30, 3, 1, 1, 40, 0, 0, 1);  // frame column under the seismic-code rules
  f.set_value(600 * kNm, 0, 0, 100 * kN, -2500 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000,
              COLUMN_RECT, 1, 0);
  f.ZhouYaBi();
  EXPECT_EQ(f.flags[0], 1);  // the limit applies: the three settings reached the object
  f.PianLaYa();
  PJ_COLUMN_I_2010 o;
  o.m_bKuangJiaZhu2010 = 1;
  o.Ini(30, 3, 1, 1, 40, 1, 1);
  o.set_value(600 * kNm, 0, 0, 100 * kN, -2500 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000,
              COLUMN_RECT, 1);
  o.PianLaYa();
  EXPECT_GT(f.As_x, 0);
  EXPECT_FLOAT_EQ(f.As_x, o.As_x);
  EXPECT_FLOAT_EQ(f.bf_c, kWeb.bfc);
  EXPECT_FLOAT_EQ(f.hf_t, kWeb.hf);

  PJ_COLUMN_I_FDC g;
  g.Ini(30, 3, 1, 0, 40, 0, 0, 0);
  g.set_value(600 * kNm, 0, 0, 0, -2000 * kN, kWeb.b, kWeb.h, kWeb.bf, kWeb.hf, kWeb.bfc, kWeb.hfc, 3000, COLUMN_RECT,
              0, 0);
  g.PianLaYa();
  PJ_COLUMN_I_FDC_2010 p = Make<PJ_COLUMN_I_FDC_2010>(kWeb, 600 * kNm, -2000 * kN);
  p.PianLaYa();
  EXPECT_FLOAT_EQ(g.As_x, p.As_x);
  EXPECT_FLOAT_EQ(g.AsC_x, p.m_fAsX1);
  EXPECT_GT(g.AsC_x, 0);
  EXPECT_EQ(boxes, 0);
}

}  // namespace
