// The pile-plate wall's pile against statics and against the pile model run directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "murmsh/Hpz.h"
#include "murmsh/HpzPj.h"
#include "rebarc/PileGlue.h"
#include "murus/jisuan_zhuangban.h"
#include "suite/dxf_texts.h"
#include "murus/walls.h"
#include "mfc/encoding.h"
#include "wall_test_util.h"

namespace {
// Piles 16 m long, 6 m in the ground, 4 m apart; level dry fill γ 18, φ 30° under Rankine.
CDTQ_ZhuangBan Wall() {
  CDTQ_ZhuangBan w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fTianTu_Fai = 30, w.m_fQiangBei_Delta = 0, w.m_fTianTu_Gama = 18, w.m_fTianTu_C = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_nQianRuTuCengNum = 1, w.m_fTuCengHou[0] = 10, w.m_fTuCengGama[0] = 19, w.m_fXiShuM[0] = 20;
  w.m_fXiShuC[0] = 20, w.m_fXiShuK[0] = 50;
  return w;
}
}  // namespace

// Above the excavation level the pile is a cantilever under 1.2 × 6z kPa over a 4 m
// spacing, with nothing in front: its moment there is 28.8·H³/6 and its shear 28.8·H²/2.
TEST(PilePlateWall, PileAboveTheExcavationIsACantileverUnderItsLoad) {
  CDTQ_ZhuangBan w = Wall();
  const CDTQ_ZhuangBan before = w;
  const int edition = G_guifan;
  G_guifan = 2002;
  CDTQ_JiSuan_ZhuangBan j;
  wall_test::Calculate(j, &w);
  const CPilePoints pts(j.m_HPZ);
  // The general standard's bars are the 2010 code's, and the run leaves that edition behind.
  EXPECT_EQ(G_guifan, 2010);
  G_guifan = edition;
  EXPECT_EQ(w.m_nZuHeNum, before.m_nZuHeNum);
  ASSERT_EQ(j.m_nGK, 1);
  const double H = 10, q = 1.2 * 6 * 4;  // kN/m per metre of depth
  EXPECT_NEAR(j.m_fEx, 0.5 * 18 * H * H / 3, 0.01);
  auto nearest = [&](double z) {
    size_t k = 0;
    for (size_t i = 0; i < pts.z.size(); ++i)
      if (std::fabs(pts.z[i] - z) < std::fabs(pts.z[k] - z)) k = i;
    return k;
  };
  const size_t at = nearest(H), mid = nearest(5);
  ASSERT_NEAR(pts.z[at], H, 1e-4);
  EXPECT_NEAR(std::fabs(pts.M[at]), q * H * H * H / 6, 0.005 * q * H * H * H / 6);
  const double z = pts.z[mid];
  EXPECT_NEAR(std::fabs(pts.M[mid]), q * z * z * z / 6, 0.01 * q * z * z * z / 6) << z;
  EXPECT_NEAR(std::fabs(pts.V[at]), q * H * H / 2, 0.01 * q * H * H / 2);
  for (size_t i = 0; i < at; ++i) EXPECT_FLOAT_EQ(pts.P[i], 0) << pts.z[i];
  // The pile bends toward the excavation and the soil in front holds it.
  EXPECT_GT(pts.U[0], 0);
  EXPECT_GT(pts.P[at + 2], 0);  // just below the excavation level
  float Mmax = 0;
  for (const float M : pts.M) Mmax = std::max(Mmax, std::fabs(M));
  EXPECT_GT(Mmax, q * H * H * H / 6);

  // The pile model run directly on the same pile and load gives the same pile.
  CPile_ShuJu p = j.m_PileShuJu;
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&p), 1);
  h.press_num = 2;
  h.press_depth[0] = 0, h.press_above[0] = h.press_below[0] = 0;
  h.press_depth[1] = H, h.press_above[1] = h.press_below[1] = static_cast<float>(-1.2 * 6 * H);
  h.elem_len = 0.5f;
  ASSERT_EQ(h.calculate_DTQ(), 1);
  ASSERT_EQ(static_cast<size_t>(h.node_num), pts.z.size());
  for (int i = 0; i < h.node_num; ++i) {
    EXPECT_NEAR(pts.M[i], (h.node[i].m_above[0] + h.node[i].m_below[0]) / 2, 0.5) << h.node[i].depth;
    EXPECT_NEAR(pts.U[i], -h.node[i].disp[0], 0.05) << h.node[i].depth;
  }
}

// The edition of the bars is the standard's, whatever the last calculation left, and stays so
// after the run for whatever reads the bars next.
TEST(PilePlateWall, TheRunLeavesTheEditionOfItsStandard) {
  const int held = G_guifan;
  const struct {
    int standard, before, after;
  } cases[] = {{BZ_TONGYONG, 2002, 2010}, {BZ_TIELU, 2004, 2010}, {BZ_SHUILI, 2004, 2010}, {BZ_GONGLU, 2010, 2004}};
  for (const auto& c : cases) {
    CDTQ_ZhuangBan w = Wall();
    w.m_nBiaoZhun = c.standard, w.m_nZuHeNum = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
    z.m_fZuHeXiShu = 1;
    G_guifan = c.before;
    CDTQ_JiSuan_ZhuangBan j;
    ASSERT_EQ(j.JiSuan(&w), 1) << c.standard << " " << j.m_strError.GetString();
    EXPECT_EQ(G_guifan, c.after) << c.standard;
  }
  G_guifan = held;
}

namespace {
// What the calculation puts in its rich-text book.
struct RecordedBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  bool Has(const std::string& s) const { return text.find(s) != std::string::npos; }
};

// The plate rows of a book's section (三): lower edge depth, pressure, one block's moment and bars.
struct PlateRow {
  double z, p, M, As;
};
std::vector<PlateRow> PlateRows(const std::string& book) {
  std::vector<PlateRow> rows;
  const size_t from = book.find("(三) 挡土板内力配筋计算");
  if (from == std::string::npos) return rows;
  std::istringstream lines(book.substr(from, book.find("\n(", from + 1) - from));
  for (std::string line; std::getline(lines, line);) {
    int t;
    double th;
    PlateRow r;
    if (std::sscanf(line.c_str(), "%d %lf %lf %lf %lf %lf", &t, &th, &r.z, &r.p, &r.M, &r.As) == 6) rows.push_back(r);
  }
  return rows;
}

// The pile's bar rows of a book's section (二), one per point in order: the numbers after the
// point's number (its depth first, then the bars and stirrups the table has for the section).
std::vector<std::vector<double>> BarRows(const std::string& book) {
  std::vector<std::vector<double>> rows;
  const size_t from = book.find("(二) 桩身配筋计算");
  if (from == std::string::npos) return rows;
  std::istringstream lines(book.substr(from, book.find("\n(", from + 1) - from));
  for (std::string line; std::getline(lines, line);) {
    if (line.find("VarnothScript") != std::string::npos) continue;
    std::istringstream in(line);
    int n = 0;
    std::vector<double> v;
    if (!(in >> n) || n != static_cast<int>(rows.size()) + 1) continue;
    for (double x; in >> x;) v.push_back(x);
    if (!v.empty()) rows.push_back(v);
  }
  return rows;
}
}  // namespace

// The embedded part's lateral capacity under the general code, by hand: in soil with the
// first formula R = 4(c + (q + σ)·tanφ)/cosφ, q the fill's weight at the excavation level
// (18 × 10) and σ the weight of the soil in front down to the point (19 per metre); in rock
// kh·η·Rc. The codes that do not check it print neither the column nor a verdict.
TEST(PilePlateWall, EmbeddedPileLateralCapacityWithItsVerdicts) {
  struct Case {
    const char* what;
    int standard;
    int kind;  // 0 soil, 1 rock
  } cases[] = {{"soil, general code", BZ_TONGYONG, 0}, {"rock, general code", BZ_TONGYONG, 1}, {"railway", BZ_TIELU, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDTQ_ZhuangBan w = Wall();
    w.m_nBiaoZhun = c.standard;
    w.m_nTuCengNum = 1, w.m_TuCeng[0].m_fGama = 18, w.m_TuCeng[0].m_fHou = 10;
    w.m_Soil.m_nOption1 = 0, w.m_Soil.m_fValue = 0, w.m_Soil.m_nOption2 = 0;
    w.m_Soil.m_Layer[0].m_nLeiXing = c.kind, w.m_Soil.m_Layer[0].m_fV1 = 30;
    w.m_Soil.m_Layer[0].m_fV2 = 0.5f, w.m_Soil.m_Layer[0].m_fV3 = 0.3f, w.m_Soil.m_Layer[0].m_fV4 = 10;
    G_guifan = 2010;
    CDTQ_JiSuan_ZhuangBan j;
    RecordedBook book;
    j.m_pRTF = &book;
    wall_test::Calculate(j, &w);
    const CPilePoints pts(j.m_HPZ);
    ASSERT_FALSE(pts.z.empty());
    const bool checked = c.standard == BZ_TONGYONG;
    EXPECT_EQ(book.Has("横向承载力\n"), checked) << "the capacity column";
    EXPECT_EQ(j.m_HPZ.limit_method, checked ? 0 : -1);
    if (!checked) {
      EXPECT_FALSE(book.Has("横向承载力满足")) << book.text;
      EXPECT_FALSE(book.Has("横向承载力不满足")) << book.text;
      continue;
    }
    EXPECT_FLOAT_EQ(j.m_HPZ.resist_q, 180.0f);
    const double k = std::tan(30 * 3.14159265358979 / 180) / std::cos(30 * 3.14159265358979 / 180);
    size_t third = pts.z.size();
    for (size_t i = 0; i < pts.z.size(); ++i) {
      if (pts.z[i] < 10 - 0.01f) {
        EXPECT_FLOAT_EQ(pts.R[i], 0) << pts.z[i];
      }
      if (std::fabs(pts.z[i] - 12) < 1e-4f) third = i;
    }
    ASSERT_LT(third, pts.z.size()) << "a point falls on one third of the embedment";
    if (c.kind == 0) {
      EXPECT_NEAR(pts.R[third], 4 * (180 + 19 * 2) * k, 0.05);
      EXPECT_NEAR(pts.R.back(), 4 * (180 + 19 * 6) * k, 0.05);
      char line[160];
      std::snprintf(line, sizeof line, "    滑动面以下1/3嵌固长度处：土反力%.3f ", std::fabs(pts.P[third]));
      EXPECT_TRUE(book.Has("    嵌入段为土层：\n")) << book.text;
      EXPECT_TRUE(book.Has(line)) << book.text;
      EXPECT_TRUE(book.Has("    桩底处：土反力")) << book.text;
      const bool ok = std::fabs(pts.P[third]) - pts.R[third] < 0.00001f;
      EXPECT_TRUE(book.Has(ok ? "\x01" "02横向承载力满足规范要求~。" : "\x01" "06横向承载力不满足规范要求~。")) << book.text;
      EXPECT_FALSE(book.Has("嵌入段为岩层"));
    } else {
      EXPECT_NEAR(pts.R[third], 0.5 * 0.3 * 10000, 0.01) << "kh·η·Rc, Rc entered in MPa";
      bool all = true;
      for (size_t i = 0; i < pts.z.size(); ++i) all = all && std::fabs(pts.P[i]) - pts.R[i] <= 0.00001f;
      EXPECT_TRUE(book.Has(all ? "    嵌入段为岩层，桩的最大土反力≤岩层横向地基承载力，" : "    嵌入段为岩层，桩的最大土反力超过岩层横向地基承载力，"))
          << book.text;
      EXPECT_FALSE(book.Has("嵌入段为土层")) << "rock has no one-third or pile-bottom line";
      EXPECT_FALSE(book.Has("滑动面以下1/3")) << book.text;
    }
  }
}

TEST(PilePlateWall, RefusesWhatItCannotCalculate) {
  struct Case {
    const char* what;
    void (*set)(CDTQ_ZhuangBan&);
  };
  const Case cases[] = {{"桩间距", [](CDTQ_ZhuangBan& w) { w.m_fZhuangJianJu = 0; }},
                        {"嵌入深度", [](CDTQ_ZhuangBan& w) { w.m_fQianRuShenDu = 16; }},
                        {"圆形桩", [](CDTQ_ZhuangBan& w) { w.m_nJieMianXingZhuang = 0, w.m_nPeiJinXingShi = 2; }}};
  for (const Case& c : cases) {
    CDTQ_ZhuangBan w = Wall();
    c.set(w);
    CDTQ_JiSuan_ZhuangBan j;
    EXPECT_EQ(wall_test::Calculate(j, &w), 0);
    EXPECT_NE(std::string(j.m_strError.GetString()).find(c.what), std::string::npos) << c.what;
    EXPECT_EQ(j.m_nGK, 0);
  }
}

// The plates span the 4 m between piles as simply supported strips under the
// pressure at their lower edge; the pile's bars lie on the side its moment stretches.
TEST(PilePlateWall, PlatesAndPileBarsFromTheirLoads) {
  CDTQ_ZhuangBan w = Wall();
  w.m_nBanLeiXingNum = 2;
  w.m_Ban[0] = {0.15f, 0.6f, 8}, w.m_Ban[1] = {0.2f, 0.5f, 20};  // the second would pass the excavation
  CDTQ_JiSuan_ZhuangBan j;
  RecordedBook rich;
  j.m_pRTF = &rich;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const CPilePoints pts(j.m_HPZ);
  const std::vector<PlateRow> rows = PlateRows(rich.text);
  ASSERT_EQ(rows.size(), 2u);
  const double edges[2] = {4.8, 10 - 0.0004}, widths[2] = {0.6, 0.5};
  for (int t = 0; t < 2; ++t) {
    const double p = 1.2 * 6 * edges[t];
    EXPECT_NEAR(rows[t].z, edges[t], 1e-3);
    EXPECT_NEAR(rows[t].p, p, 0.01 * p);
    EXPECT_NEAR(rows[t].M, p * 16 / 8 * widths[t], 0.01 * p * 2 * widths[t]);
    EXPECT_GT(rows[t].As, 0);
  }
  size_t at = 0;
  for (size_t i = 0; i < pts.z.size(); ++i)
    if (std::fabs(pts.z[i] - 10) < std::fabs(pts.z[at] - 10)) at = i;
  EXPECT_GT(pts.M[at], 0);  // the retained side is stretched above the excavation
  const std::vector<std::vector<double>> bars = BarRows(rich.text);
  ASSERT_EQ(bars.size(), pts.z.size());
  ASSERT_EQ(bars[at].size(), 4u);  // depth, face, back, stirrups
  EXPECT_GT(bars[at][2], bars[at][1]);
  EXPECT_GT(bars[at][3], 0);
  // Neither the pile's sections nor the plates go over their limits.
  const size_t design = rich.text.find("(二) 桩身配筋计算");
  ASSERT_NE(design, std::string::npos);
  EXPECT_EQ(rich.text.find("\x01" "06", design), std::string::npos);
}

// A round pile 1.5 m across with its bars evenly round it: more bars where the moment is
// larger, and the moments themselves do not depend on how the pile is reinforced.
TEST(PilePlateWall, RoundPileBarsFollowTheMoment) {
  CDTQ_ZhuangBan w = Wall();
  w.m_nJieMianXingZhuang = 0, w.m_fZhuangJing = 1.5f, w.m_nPeiJinXingShi = 1;
  CDTQ_JiSuan_ZhuangBan j;
  RecordedBook rich;
  j.m_pRTF = &rich;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const CPilePoints pts(j.m_HPZ);
  size_t top = 0, peak = 0;
  for (size_t i = 0; i < pts.M.size(); ++i) {
    if (std::fabs(pts.z[i] - 2) < std::fabs(pts.z[top] - 2)) top = i;
    if (std::fabs(pts.M[i]) > std::fabs(pts.M[peak])) peak = i;
  }
  // Bars even round the pile: one total with the stirrups in each row.
  const std::vector<std::vector<double>> bars = BarRows(rich.text);
  ASSERT_EQ(bars.size(), pts.z.size());
  ASSERT_EQ(bars[peak].size(), 3u);  // depth, all bars, stirrups
  EXPECT_GT(bars[peak][1], 0);
  EXPECT_GE(bars[peak][1], bars[top][1]);
  EXPECT_GT(bars[peak][2], 0);
  // 2 m down the exposed pile is a cantilever under 28.8 z kN/m whatever its section.
  const double z = pts.z[top];
  EXPECT_NEAR(std::fabs(pts.M[top]), 28.8 * z * z * z / 6, 0.01 * 28.8 * z * z * z / 6);
}

// Water 4 m below the top behind the piles and none in front above the excavation: the
// load at the excavation level is the buoyant soil's pressure and the net water head of
// 6 m, each with its factor (1.2).
TEST(PilePlateWall, WaterBehindThePilesJoinsTheLoad) {
  CDTQ_ZhuangBan w = Wall();
  w.m_fTianTu_GamaF = 8;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 96, w.m_fShuiWei_Wai = 80;
  CDTQ_JiSuan_ZhuangBan j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const HPZ& h = j.m_HPZ;
  int at = -1;
  for (int i = 0; i < h.press_num; ++i)
    if (std::fabs(h.press_depth[i] - 10) < 1e-3) at = i;
  ASSERT_GE(at, 0);
  const double earth = (18 * 4 + 8 * 6) / 3.0, water = 10 * 6;
  EXPECT_NEAR(h.press_above[at], -(1.2 * earth + 1.2 * water), 0.5);
}

// Water in front 2 m below the top and none behind: a plate's lower edge carries the fill's
// 6z kPa less the front water's 10(z − 2), each with its factor 1.2, by either method; the
// lowest plates are pushed back toward the fill.
TEST(PilePlateWall, ThePlatesCarryTheFillAndTheNetWaterAtTheirLowerEdge) {
  for (const int method : {0, 1}) {
    CDTQ_ZhuangBan w = Wall();
    w.m_nTuYaLiFangFa = method;
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 80, w.m_fShuiWei_Wai = 98;
    w.m_nBanLeiXingNum = 3, w.m_Ban[0] = {0.2f, 0.5f, 2}, w.m_Ban[1] = {0.2f, 0.5f, 4}, w.m_Ban[2] = {0.2f, 0.5f, 20};
    CDTQ_JiSuan_ZhuangBan j;
    RecordedBook rich;
    j.m_pRTF = &rich;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << method << j.m_strError.GetString();
    const std::vector<PlateRow> rows = PlateRows(rich.text);
    ASSERT_EQ(rows.size(), 3u) << method;
    const double edges[3] = {1, 3, 10 - 0.0004};
    for (int t = 0; t < 3; ++t) {
      const double z = edges[t], p = 1.2 * 6 * z - 1.2 * 10 * std::max(z - 2, 0.0);
      EXPECT_NEAR(rows[t].z, z, 1e-3) << method;
      EXPECT_NEAR(rows[t].p, p, 0.005) << method << " " << t;
      EXPECT_NEAR(rows[t].M, p * 16 / 8 * 0.5, 0.005) << method << " " << t;
    }
  }
}

// A round pile under the general and the highway standard, its bars even round it or in a
// tension arc and a compression arc: at the largest moment the bars are what the pile design
// gives for that moment run on its own, the tension bars on the stretched (retained) side.
TEST(PilePlateWall, RoundPileBarsByTheCodeAndTheLayout) {
  struct Case {
    int standard, uniform;
  };
  for (const Case c : {Case{BZ_TONGYONG, 0}, Case{BZ_GONGLU, 1}, Case{BZ_GONGLU, 0}}) {
    CDTQ_ZhuangBan w = Wall();
    w.m_nBiaoZhun = c.standard;
    w.m_nJieMianXingZhuang = 0, w.m_fZhuangJing = 1.5f, w.m_nPeiJinXingShi = c.uniform;
    w.m_fLaQuFanWei = 90, w.m_fYaLaBi = 0.5f;
    CDTQ_JiSuan_ZhuangBan j;
    RecordedBook rich;
    j.m_pRTF = &rich;
    wall_test::Calculate(j, &w);
    const CPilePoints pts(j.m_HPZ);
    ASSERT_GE(j.m_nGK, 1) << j.m_strError.GetString();
    size_t peak = 0;
    for (size_t i = 0; i < pts.M.size(); ++i)
      if (std::fabs(pts.M[i]) > std::fabs(pts.M[peak])) peak = i;
    ASSERT_GT(pts.M[peak], 0) << c.standard;
    const float M = std::fabs(pts.M[peak]) * 1e6f, V = std::fabs(pts.V[peak]) * 1e3f;
    const int edition = G_guifan;
    CPile_ShuJu p = j.m_PileShuJu;
    float tension, comp;
    if (c.standard == BZ_GONGLU) {
      G_guifan = 2004;
      HPZ_PJ pj;
      Ini_HPZ_PJ(&p, &pj);
      CString text;
      Cal_HPZ_PJ(&p, &pj, M, 0, V, text);
      tension = c.uniform ? pj.As : pj.As1, comp = c.uniform ? pj.As : pj.As2;
    } else {
      G_guifan = 2010;
      PJ_PILE_FDC_2010 f;
      Ini_HPZ_PJ_New(&p, nullptr, nullptr, nullptr, &f, 0);
      CString text;
      Cal_HPZ_PJ_New(&p, nullptr, nullptr, nullptr, &f, M, 0, V, text, 0);
      tension = f.As_x, comp = f.m_fAsX1;
    }
    G_guifan = edition;
    EXPECT_GT(tension, 0) << c.standard << c.uniform;
    // The book's row at the peak: depth, then all bars (even bars) or face and back bars, then
    // the stirrups (and the highway code's further columns).
    const std::vector<std::vector<double>> bars = BarRows(rich.text);
    ASSERT_EQ(bars.size(), pts.M.size()) << c.standard << c.uniform;
    const std::vector<double>& row = bars[peak];
    ASSERT_GE(row.size(), c.uniform ? 3u : 4u) << c.standard << c.uniform;
    if (c.uniform) {
      EXPECT_NEAR(row[1], tension, 0.51) << c.standard;
      EXPECT_NEAR(row[1], comp, 0.51) << c.standard;
      EXPECT_GT(row[2], 0) << c.standard;
    } else {
      EXPECT_NEAR(row[2], tension, 0.51) << c.standard;
      EXPECT_NEAR(row[1], comp, 0.51) << c.standard;
      EXPECT_GT(row[2], row[1]) << c.standard;
      EXPECT_GT(row[3], 0) << c.standard;
    }
  }
}

// Each case's drawing holds the thrust on the pile in its first row and the pile's moment,
// shear, displacement and soil reaction in the second.
TEST(PilePlateWall, CaseDrawingShowsThePressureAndThePilesForces) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  w.SetFileName("zb");
  CDTQ_JiSuan_ZhuangBan j;
  wall_test::Calculate(j, &w);
  ASSERT_EQ(j.m_nGK, 1);
  std::ifstream in(work.File("zb_ZB_JG1.DXF"), std::ios::binary);
  ASSERT_TRUE(in.good());
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string dxf = enc::GbkToUtf8(ss.str());
  for (const char* label : {"全墙的土压力", "分布土压力(kPa)", "弯矩(kN-m)", "剪力(kN)", "位移(mm)", "土反力(kPa)", "内力计算结果"})
    EXPECT_NE(dxf.find(label), std::string::npos) << label;
}

// Railway surcharge by the elastic method under Coulomb: the loaded case's piles carry the
// fill's wedge of the wall without load plus the surcharge's own horizontal push, while the
// thrust it states is the wedge's alone.
TEST(PilePlateWall, ElasticSurchargePushesBesideTheFillsWedge) {
  CDTQ_ZhuangBan w = Wall();
  w.m_nBiaoZhun = BZ_TIELU, w.m_nTuYaLiFangFa = 0, w.m_nChaoZaiFangFa = 1;
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_fH0 = 1.0f, t.m_fJuLi = 1.0f, t.m_fB0 = 3.0f;
  auto run = [&](int loads, CDTQ_JiSuan_ZhuangBan& j) {
    CDTQ_ZhuangBan v = w;
    v.m_PoXian[0].m_nTuZhuNum = loads;
    wall_test::Calculate(j, &v);
    EXPECT_EQ(j.m_nGK, 1 + loads) << j.m_strError.GetString();  // without the load, then with it
  };
  CDTQ_JiSuan_ZhuangBan loaded, bare;
  run(1, loaded);
  run(0, bare);
  const double Ph = loaded.m_TuYaLi.m_TYL_CZTXF[0].m_fBiLi;
  EXPECT_GT(Ph, 1);
  // The thrust the book states is the wedge's without the load; the surcharge's push is its own line.
  EXPECT_NEAR(loaded.m_fEx, bare.m_fEx, 0.005 * bare.m_fEx);
  EXPECT_NEAR(loaded.m_fZy, bare.m_fZy, 0.005 * bare.m_fZy);
  // The pile of the loaded combination (the last) bends more than the bare wall's.
  auto largest = [](const CDTQ_JiSuan_ZhuangBan& j) {
    float M = 0;
    const CPilePoints pts(j.m_HPZ);
    for (const float m : pts.M) M = std::max(M, std::fabs(m));
    return M;
  };
  EXPECT_GT(largest(loaded), largest(bare));
}

TEST(PilePlateWall, BookEchoesTheInputThenTheEarthPressuresPartialFactor) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  CDTQ_JiSuan_ZhuangBan j;
  w.m_strBaseName = "zb";
  wall_test::Calculate(j, &w);
  std::ifstream in(work.File("zb_ZB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string t = enc::GbkToUtf8(ss.str());
  const size_t echo = t.find("    场地环境: ", t.find("原始条件:\n"));
  const size_t note = t.find("注意：内力计算时，库仑土压力分项(安全)系数 = 1.200\n");
  ASSERT_NE(echo, std::string::npos) << t.substr(0, 400);
  ASSERT_NE(note, std::string::npos) << t.substr(0, 2000);
  EXPECT_GT(note, echo);
  EXPECT_LT(note, t.find("第 1 种情况"));
}

namespace {
std::string PilePlateBook(const wall_test::WorkFolder& work, CDTQ_ZhuangBan w) {
  CDTQ_JiSuan_ZhuangBan j;
  w.m_strBaseName = "zb";
  wall_test::Calculate(j, &w);
  std::ifstream in(work.File("zb_ZB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return enc::GbkToUtf8(ss.str());
}
size_t Count(const std::string& t, const std::string& s) {
  size_t n = 0;
  for (size_t at = t.find(s); at != std::string::npos; at = t.find(s, at + 1)) ++n;
  return n;
}
}  // namespace

// Under the highway code the earth pressure's factor is the combination's own: each
// combination's chapter states it, with the factor of that combination, and the option-file
// note of the other codes is not written.
TEST(PilePlateWall, UnderTheHighwayCodeEachCombinationStatesItsEarthPressureFactor) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 2;
  for (int k = 0; k < 2; ++k) {
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[k];
    for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
    z.m_fZuHeXiShu = 1;
    z.m_strZuHeMing = k == 0 ? "组合1" : "组合2";
  }
  w.m_ZuHe[0].m_fFenXiang[4] = 1.4f, w.m_ZuHe[1].m_fFenXiang[4] = 1.25f;
  const std::string t = PilePlateBook(work, w);
  EXPECT_EQ(Count(t, "注意：内力计算时，土压力分项(安全)系数 = "), 2u) << t.substr(0, 3000);
  EXPECT_NE(t.find("注意：内力计算时，土压力分项(安全)系数 = 1.400\n"), std::string::npos);
  EXPECT_NE(t.find("注意：内力计算时，土压力分项(安全)系数 = 1.250\n"), std::string::npos);
  EXPECT_EQ(t.find("库仑土压力分项(安全)系数"), std::string::npos);
  // The note is what the combination's title is followed by: the book does not list its loads.
  EXPECT_EQ(Count(t, "    组合系数: "), 0u) << t.substr(0, 3000);
  // Outside the highway code there is no per-combination note.
  CDTQ_ZhuangBan general = Wall();
  EXPECT_EQ(Count(PilePlateBook(work, general), "注意：内力计算时，土压力分项(安全)系数 = "), 0u);
}

// The elastic surcharge's resultant in the book's words.
TEST(PilePlateWall, TheElasticSurchargeLineOfTheBook) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  w.m_nBiaoZhun = BZ_TIELU, w.m_nTuYaLiFangFa = 0, w.m_nChaoZaiFangFa = 1;
  CHuanSuanTuZhu& l = w.m_PoXian[0].m_TuZhu[0];
  w.m_PoXian[0].m_nTuZhuNum = 1, l.m_nLeiXing = 0, l.m_fH0 = 1.0f, l.m_fJuLi = 1.0f, l.m_fB0 = 3.0f;
  const std::string t = PilePlateBook(work, w);
  EXPECT_NE(t.find("\t按弹性法计算超载附加水平土压力合力为"), std::string::npos) << t.substr(0, 3000);
  EXPECT_NE(t.find("kN，作用点距墙顶竖向距离为"), std::string::npos);
}

// A caller asking for the shear-key design alone gets nothing of it from a pile-plate wall: it
// has no base to slide on and no key, so it writes its own book and drawing and is checked in
// full, as without the switch.
TEST(PilePlateWall, AShearKeyDesignRunKeepsItsOwnBookAndDrawing) {
  for (const int design : {1, 0}) {
    SCOPED_TRACE(design);
    wall_test::WorkFolder work;
    CDTQ_ZhuangBan w = Wall();
    w.SetFileName("zb");
    CDTQ_JiSuan_ZhuangBan j;
    j.m_bTuSunSheJi = design;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    EXPECT_FALSE(std::ifstream(work.File("TuSunDesign.dat")).good());
    EXPECT_TRUE(std::ifstream(work.File("zb_ZB_JG1.DXF")).good());
    std::ifstream in(work.File("zb_ZB.TXT"), std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = enc::GbkToUtf8(ss.str());
    EXPECT_NE(text.find("桩板式挡土墙验算[执行标准：通用]"), std::string::npos);
    EXPECT_NE(text.find("内力计算"), std::string::npos);
  }
}

// Overall stability of each combination: section four after the piles and the plates, the slip
// circle set below the combination's drawing, and a failed circle clears the core's section flag.
TEST(PilePlateWall, OverallStabilityOfEveryCombination) {
  for (const float required : {1.0f, 1000.0f}) {
    wall_test::WorkFolder work;
    CDTQ_ZhuangBan w = Wall();
    w.SetFileName("plain");
    CDTQ_JiSuan_ZhuangBan plain;
    wall_test::Calculate(plain, &w);
    ASSERT_EQ(plain.m_nGK, 1);
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = required;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = 22;  // under the pile tips
    w.SetFileName("zb");
    CDTQ_JiSuan_ZhuangBan j;
    wall_test::Calculate(j, &w);
    ASSERT_EQ(j.m_nGK, 1) << j.m_strError.GetString();
    std::ifstream in(work.File("zb_ZB.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string book = enc::GbkToUtf8(ss.str());
    const size_t plates = book.find("(三) "), stability = book.find("(四) 整体稳定验算");
    ASSERT_NE(stability, std::string::npos) << book;
    EXPECT_LT(plates, stability);
    const bool fails = required > 100;
    EXPECT_EQ(book.find("整体稳定验算不满足") != std::string::npos, fails) << book.substr(stability, 1500);
    // The section flag is the slip circle's verdict where it is checked, else as constructed.
    EXPECT_EQ(j.m_bOK_JieMian, fails ? 0 : 1);
    EXPECT_EQ(plain.m_bOK_JieMian, 1);
    EXPECT_GT(j.m_fWD_K_ZuHe[0], 0.0f);
    CBase_SGT with, circle, without;
    ASSERT_EQ(with.Read_FileDxf_To_Mem(work.File("zb_ZB_JG1.DXF").c_str()), 1);
    // The slip circle's drawing is named by the combination's number, not by its place.
    ASSERT_EQ(circle.Read_FileDxf_To_Mem(work.File("zb_ZB_ZTWD" + std::to_string(j.m_nCode[0]) + ".DXF").c_str()), 1);
    ASSERT_EQ(without.Read_FileDxf_To_Mem(work.File("plain_ZB_JG1.DXF").c_str()), 1);
    CFRect rw{}, rc{}, ro{};
    with.GetFRect(rw), circle.GetFRect(rc), without.GetFRect(ro);
    EXPECT_NEAR(rw.top, std::min(ro.top, ro.top - rc.bottom - 3000 + 0.8f * rc.top), 1.0f);
  }
}

// A rectangular pile too small for its moment: each point's design messages follow that point's row.
TEST(PilePlateWall, PileDesignMessagesFollowTheirPointsRow) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  w.m_nJieMianXingZhuang = 1, w.m_fZhuangKuan = 0.4f, w.m_fZhuangGao = 0.4f;
  CDTQ_JiSuan_ZhuangBan j;
  w.m_strBaseName = "zb";
  wall_test::Calculate(j, &w);
  std::ifstream in(work.File("zb_ZB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string t = enc::GbkToUtf8(ss.str());
  const size_t from = t.find("(二) 桩身配筋计算"), to = t.find("(三) 挡土板内力配筋计算");
  ASSERT_LT(from, to);
  // The reinforcement ratio a message names is that of the row above it (the larger side's bars
  // over the 400 × 400 mm section).
  std::istringstream lines(t.substr(from, to - from));
  double bars = -1;
  int messages = 0;
  for (std::string line; std::getline(lines, line);) {
    int n;
    double z, face, back, stirrups;
    if (std::sscanf(line.c_str(), "%d %lf %lf %lf %lf", &n, &z, &face, &back, &stirrups) == 5) {
      bars = std::max(face, back);
      continue;
    }
    const size_t at = line.find("配筋率Us=");
    if (at == std::string::npos) continue;
    ++messages;
    ASSERT_GE(bars, 0) << line;
    EXPECT_NEAR(std::atof(line.c_str() + at + std::string("配筋率Us=").size()), bars / 1600, 0.01) << line;
  }
  EXPECT_GT(messages, 0);
}

// The soil-reaction diagram carries the lateral capacity on either side of each point, in colour 1,
// beside the reaction itself; the general rules check the capacity.
TEST(PilePlateWall, SoilReactionDiagramShowsTheLateralCapacity) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  w.SetFileName("zb");
  CDTQ_JiSuan_ZhuangBan j;
  wall_test::Calculate(j, &w);
  const CPilePoints pts(j.m_HPZ);
  ASSERT_EQ(j.m_nGK, 1);
  ASSERT_EQ(pts.Rb.size(), pts.z.size());
  std::ifstream in(work.File("zb_ZB_JG1.DXF"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  // Polylines by colour and the x of their first vertex.
  std::istringstream dxf(ss.str());
  std::vector<std::string> lines;
  for (std::string l; std::getline(dxf, l);) {
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
    lines.push_back(l.substr(l.find_first_not_of(' ') == std::string::npos ? 0 : l.find_first_not_of(' ')));
  }
  int capacity = 0, reaction = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "POLYLINE") continue;
    std::string colour;
    size_t k = i + 1;
    for (; k + 1 < lines.size() && lines[k] != "VERTEX" && lines[k] != "SEQEND"; ++k)
      if (lines[k] == "62") colour = lines[k + 1];
    for (; k + 1 < lines.size() && lines[k] != "10"; ++k) {
    }
    if (k + 1 >= lines.size() || std::atof(lines[k + 1].c_str()) < 15000) continue;
    if (colour == "1") ++capacity;
    else ++reaction;
  }
  EXPECT_EQ(capacity, 2);
  EXPECT_GE(reaction, 1);
}

// The thrust row of a case: under Coulomb the caption names the one rupture plane and a surcharge
// by the elastic method draws its own curve; under Rankine the diagram stands one pile height
// beyond 10000 units.
TEST(PilePlateWall, TheThrustRowFollowsTheMethod) {
  struct Case {
    int method, elastic;
    const char* caption;
  } cases[] = {{0, 0, "全墙的土压力(只有第一破裂面)"}, {0, 1, "全墙的土压力(只有第一破裂面)"}, {1, 0, "全墙的土压力"}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhuangBan w = Wall();
    w.m_nTuYaLiFangFa = c.method, w.m_fZhuangGao = 1.5f, w.m_nJieMianXingZhuang = 1;
    if (c.elastic) {
      w.m_nBiaoZhun = BZ_TIELU, w.m_nChaoZaiFangFa = 1;
      CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
      w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_fH0 = 1.0f, t.m_fJuLi = 1.0f, t.m_fB0 = 3.0f;
    }
    w.SetFileName("zb");
    CDTQ_JiSuan_ZhuangBan j;
    wall_test::Calculate(j, &w);
    ASSERT_GE(j.m_nGK, 1) << j.m_strError.GetString();
    const int last = j.m_nGK;
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(work.File("zb_ZB_JG" + std::to_string(last) + ".DXF"));
    ASSERT_TRUE(d.read) << c.method << c.elastic;
    bool caption = false, curve = false;
    int label = 0;
    char ea[40];
    std::snprintf(ea, sizeof ea, "%.3fkN", j.m_TuYaLi_LangKen.m_fEa);
    for (const DxfText& t : d.texts) {
      caption = caption || t.m_strText == c.caption;
      curve = curve || t.m_strText == "填料土压力(白) 超载水平土压力(红)(kPa)";
      if (c.method == 1 && t.m_strText == ea) {
        EXPECT_NEAR(t.m_fX, 10000 + 1500 + 1200, 1);  // the back is vertical: the label 4·300 beyond it
        ++label;
      }
    }
    EXPECT_TRUE(caption) << c.method << c.elastic;
    EXPECT_EQ(curve, c.elastic == 1) << c.method << c.elastic;
    if (c.method == 1) {
      EXPECT_EQ(label, 1) << ea;
    }
  }
}

// The pile's two ends each have one element: their moment is that element's end moment. At a
// fixed foot it is the clamping moment, which an average with the nothing below would halve.
TEST(PilePlateWall, AnEndOfThePileTakesTheMomentOfItsOneElement) {
  struct Case {
    int bottom;  // 0 free, 1 hinged, 2 fixed
  };
  for (const Case c : {Case{0}, Case{1}, Case{2}}) {
    CDTQ_ZhuangBan w = Wall();
    w.m_nZhuDiZhiCheng = c.bottom;
    CDTQ_JiSuan_ZhuangBan j;
    wall_test::Calculate(j, &w);
    const CPilePoints pts(j.m_HPZ);
    ASSERT_FALSE(pts.M.empty()) << c.bottom;
    const size_t last = pts.M.size() - 1;
    // The element above the foot ends there with this moment; nothing lies below the foot.
    EXPECT_FLOAT_EQ(pts.M[last], pts.Ma[last]) << c.bottom;
    EXPECT_FLOAT_EQ(pts.M[0], pts.Mb[0]) << c.bottom;
    if (c.bottom == 2) {
      EXPECT_GT(std::fabs(pts.M[last]), 1.0f);
    }
    // Inside the pile the two element ends meet and are averaged.
    EXPECT_FLOAT_EQ(pts.M[last / 2], (pts.Ma[last / 2] + pts.Mb[last / 2]) / 2);
  }
}

namespace {
// The polylines of a drawing: colour and vertices.
struct Polyline {
  std::string colour;
  std::vector<std::pair<double, double>> v;
};
std::vector<Polyline> ReadPolylines(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) {
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
    const size_t b = l.find_first_not_of(' ');
    lines.push_back(b == std::string::npos ? "" : l.substr(b));
  }
  std::vector<Polyline> out;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i] != "0" || lines[i + 1] != "POLYLINE") continue;
    Polyline p;
    size_t k = i + 2;
    for (; k + 1 < lines.size() && !(lines[k] == "0" && (lines[k + 1] == "VERTEX" || lines[k + 1] == "SEQEND")); k += 2)
      if (lines[k] == "62") p.colour = lines[k + 1];
    while (k + 1 < lines.size() && lines[k] == "0" && lines[k + 1] == "VERTEX") {
      double x = 0, y = 0;
      k += 2;
      for (; k + 1 < lines.size() && lines[k] != "0"; k += 2) {
        if (lines[k] == "10") x = std::atof(lines[k + 1].c_str());
        if (lines[k] == "20") y = std::atof(lines[k + 1].c_str());
      }
      p.v.emplace_back(x, y);
    }
    out.push_back(p);
    i = k - 2;
  }
  return out;
}
}  // namespace

// The force diagrams draw each value with the sign the book prints it: a moment that stretches the
// retained side, the shear and the displacement toward the excavation lie on the same side of
// their axes as their numbers in the book say.
TEST(PilePlateWall, ForceDiagramsCarryTheBooksSigns) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  w.SetFileName("zb");
  CDTQ_JiSuan_ZhuangBan j;
  wall_test::Calculate(j, &w);
  const CPilePoints pts(j.m_HPZ);
  ASSERT_EQ(j.m_nGK, 1);
  const std::vector<Polyline> lines = ReadPolylines(work.File("zb_ZB_JG1.DXF"));
  struct Case {
    const char* what;
    double x0;
    const std::vector<float>& book;
  } cases[] = {{"moment", 0, pts.M}, {"shear", 5000, pts.V}, {"displacement", 10000, pts.U}};
  for (const Case& c : cases) {
    float largest = 0;
    for (float v : c.book)
      if (std::fabs(v) > std::fabs(largest)) largest = v;
    ASSERT_GT(std::fabs(largest), 1) << c.what;
    // The value axis is symmetric about 0: zero is the middle of the frame 5000 wide.
    const double zero = c.x0 + 2500;
    double far = 0;
    int curves = 0;
    for (const Polyline& p : lines) {
      if (p.v.size() < 3 || p.v[0].second > -4900 || p.v[0].first < c.x0 || p.v[0].first >= c.x0 + 5000) continue;
      if (std::fabs(p.v[0].first - c.x0) < 1e-3 && std::fabs(p.v[0].second + 8000) < 1e-3) continue;  // the frame
      ++curves;
      for (const auto& v : p.v)
        if (std::fabs(v.first - zero) > std::fabs(far)) far = v.first - zero;
    }
    EXPECT_EQ(curves, 2) << c.what;
    EXPECT_GT(std::fabs(far), 1000) << c.what;
    EXPECT_EQ(far > 0, largest > 0) << c.what << " drawn " << far << ", in the book " << largest;
  }
}
// A run that cannot finish its book leaves the book and the drawings of the last good run as
// they were, byte for byte.
TEST(PilePlateWall, AFailedRunKeepsTheLastGoodResults) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  w.SetFileName("zb");
  CDTQ_JiSuan_ZhuangBan good;
  ASSERT_EQ(wall_test::Calculate(good, &w), 1);
  auto bytes = [&](const std::string& name) {
    std::ifstream in(work.File(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  const std::string drawing = bytes("zb_ZB_JG1.DXF"), text = bytes("zb_ZB.TXT");
  ASSERT_FALSE(drawing.empty());
  ASSERT_FALSE(text.empty());
  // The item's book cannot be written: a folder holds its name.
  const std::string rtf = work.File(w.m_strResultRtf[0].GetString());
  std::remove(rtf.c_str());
  ASSERT_TRUE(std::filesystem::create_directory(rtf));
  w.m_fZhuangJianJu = 3;  // a run that would draw and write otherwise
  CDTQ_JiSuan_ZhuangBan failed;
  EXPECT_EQ(wall_test::Calculate(failed, &w), 0);
  EXPECT_EQ(bytes("zb_ZB_JG1.DXF"), drawing);
  EXPECT_EQ(bytes("zb_ZB.TXT"), text);
  std::filesystem::remove(rtf);
}

// With water behind and in front the book states both heads over the exposed height, measured
// from the embedment point: 6 m behind (level 96 under a top at 100, 10 m exposed), none in front
// (level 80 lies below the excavation level 90).
TEST(PilePlateWall, TheBookStatesTheWaterHeads) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  w.m_fTianTu_GamaF = 8;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 96, w.m_fShuiWei_Wai = 80;
  w.SetFileName("zb");
  CDTQ_JiSuan_ZhuangBan j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  std::ifstream in(work.File("zb_ZB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  const size_t heads = book.find("    [水压力计算] 地下水作用水头及压强(水头高相对于嵌入点)：\n");
  ASSERT_NE(heads, std::string::npos) << book;
  EXPECT_LT(book.find("作用点高度 Zy="), heads);
  EXPECT_LT(heads, book.find("(一) 桩身内力计算"));
  EXPECT_NE(book.find("\t墙面坡侧:       0.000       0.00  \n", heads), std::string::npos) << book.substr(heads, 300);
  EXPECT_NE(book.find("\t墙背坡侧:       6.000      60.00  \n", heads), std::string::npos) << book.substr(heads, 300);
}

// A plate too thin for its span, a rectangular pile too small for its moment: the text book gets
// the design's messages in its section and the rich-text book the same messages as failures, in
// the failure colour.
TEST(PilePlateWall, ADesignOverItsLimitsSaysSoInBothBooks) {
  struct Case {
    const char* what;
    bool plate;
    const char* section;
  } cases[] = {{"plate", true, "(三) "}, {"pile", false, "(二) "}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhuangBan w = Wall();
    w.m_nBanLeiXingNum = 1;
    if (c.plate) w.m_Ban[0] = {0.05f, 0.5f, 30};  // 50 mm, down to the excavation level
    else w.m_nJieMianXingZhuang = 1, w.m_fZhuangKuan = 0.4f, w.m_fZhuangGao = 0.4f, w.m_Ban[0] = {0.3f, 0.5f, 30};
    w.SetFileName("zb");
    CDTQ_JiSuan_ZhuangBan j;
    RecordedBook rich;
    j.m_pRTF = &rich;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    std::ifstream in(work.File("zb_ZB.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string book = enc::GbkToUtf8(ss.str());
    const size_t from = book.find(c.section), richFrom = rich.text.find(c.section);
    ASSERT_NE(from, std::string::npos) << c.what;
    ASSERT_NE(richFrom, std::string::npos) << c.what;
    const std::string section = book.substr(from, book.find("\n(", from + 1) - from);
    const size_t richTo = rich.text.find("\n(", richFrom + 1);
    int spans = 0;
    for (size_t at = rich.text.find("\x01" "06", richFrom); at < richTo; at = rich.text.find("\x01" "06", at + 1)) {
      const size_t end = rich.text.find('~', at);
      ASSERT_NE(end, std::string::npos) << c.what;
      const std::string message = rich.text.substr(at + 3, end - at - 3);
      ASSERT_FALSE(message.empty()) << c.what;
      EXPECT_NE(section.find(message.substr(0, message.find('\n'))), std::string::npos) << c.what << ": " << message;
      ++spans;
    }
    EXPECT_GE(spans, 1) << c.what << rich.text.substr(richFrom, 2000);
  }
}

// A rich-text book attached by the caller gets the calculation's lines as the text book does,
// with the rectangular pile's table head in its own spacing; the book's opening stays the text's.
TEST(PilePlateWall, AnAttachedRichTextBookGetsTheCalculationsLines) {
  wall_test::WorkFolder work;
  CDTQ_ZhuangBan w = Wall();
  w.m_nJieMianXingZhuang = 1, w.m_fZhuangKuan = 1.5f, w.m_fZhuangGao = 2.0f;
  w.m_nBanLeiXingNum = 1, w.m_Ban[0] = {0.3f, 0.5f, 30};
  w.SetFileName("zb");
  CDTQ_JiSuan_ZhuangBan j;
  RecordedBook rich;
  j.m_pRTF = &rich;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const CPilePoints pts(j.m_HPZ);
  std::ifstream in(work.File("zb_ZB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  struct Case {
    const char* line;
    bool text, richText;
  } cases[] = {
      {"  [土压力计算] 计算高度为 ", true, true},
      {"\n(一) 桩身内力计算\n", true, true},
      {"    计算方法: m 法\n", true, true},
      {"\n(二) 桩身配筋计算\n\n", true, true},
      {"       点号    距顶距离    面侧纵筋    背侧纵筋    箍筋\n", true, false},
      {"                (m)        (mm2)       (mm2)      (mm2)\n", true, false},
      {"\n      点号    距顶距离    面侧纵筋    背侧纵筋    箍筋\n", false, true},
      {"\t \t  (m)        (mm2)      (mm2)       (mm2)\n", false, true},
      {"\n(三) 挡土板内力配筋计算\n\n", true, true},
      {"        号      (mm)      距离(m)    (kPa)     (kN-m)       面积(mm2)\n", true, true},
      {"桩板式挡土墙验算[执行标准：通用]\n", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(book.find(c.line) != std::string::npos, c.text) << c.line;
    EXPECT_EQ(rich.Has(c.line), c.richText) << c.line;
  }
  // The rows of the pile design in both, point by point.
  char row[200];
  std::snprintf(row, sizeof row, "     %4d %10.3f ", 1, pts.z[0]);
  EXPECT_EQ(std::count(rich.text.begin(), rich.text.end(), '\n') > 2 * static_cast<long>(pts.z.size()), true);
  EXPECT_TRUE(rich.Has(row)) << row;
}

// The initial elastic coefficient A of the embedded soil stiffens every spring below the
// excavation level: the pile moves less at its top, as the pile model run directly with that
// coefficient on the same pile and load gives it.
TEST(PilePlateWall, TheInitialElasticCoefficientStiffensTheEmbeddedSoil) {
  auto run = [](float A, CDTQ_JiSuan_ZhuangBan& j) {
    CDTQ_ZhuangBan w = Wall();
    w.m_fA = A, w.m_fA1 = A;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const CPilePoints pts(j.m_HPZ);
    ASSERT_FALSE(pts.U.empty());
  };
  CDTQ_JiSuan_ZhuangBan soft, stiff;
  run(0, soft);
  run(50, stiff);
  const CPilePoints softPts(soft.m_HPZ), stiffPts(stiff.m_HPZ);
  EXPECT_LT(stiffPts.U[0], 0.95f * softPts.U[0]);
  CPile_ShuJu p = stiff.m_PileShuJu;
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&p), 1);
  h.press_num = stiff.m_HPZ.press_num;
  for (int i = 0; i < h.press_num; ++i)
    h.press_depth[i] = stiff.m_HPZ.press_depth[i], h.press_above[i] = stiff.m_HPZ.press_above[i],
    h.press_below[i] = stiff.m_HPZ.press_below[i];
  h.normal_k = 50, h.reverse_k = 50, h.elem_len = 0.5f;
  ASSERT_EQ(h.calculate_DTQ(), 1);
  ASSERT_EQ(static_cast<size_t>(h.node_num), stiffPts.U.size());
  EXPECT_NEAR(stiffPts.U[0], -h.node[0].disp[0], 0.05);
}

// The force summary above the point table is the pile model's own record of its one stage: each
// side's largest moment and the largest shear as magnitudes with where they are, and the top's
// displacement in the pile model's sense, toward the retained soil positive, so a pile bending
// toward the excavation has a negative one there while the table below gives it toward the
// excavation. Free, hinged and fixed feet, and water in front up to the top pushing the pile
// back, which stretches its face side.
TEST(PilePlateWall, TheForceSummaryIsThePileModelsRecord) {
  wall_test::WorkFolder work;
  for (const int c : {0, 1, 2, 3}) {
    CDTQ_ZhuangBan w = Wall();
    w.m_nZhuDiZhiCheng = c % 3;
    if (c == 3) w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 80, w.m_fShuiWei_Wai = 100;
    w.SetFileName("zb");
    CDTQ_JiSuan_ZhuangBan j;
    int result = 0;
    const std::string t = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << c;
    const CPilePoints pts(j.m_HPZ);
    // The value after the line's lead and the distance from the top after it.
    auto line = [&](const std::string& lead) {
      const size_t at = t.find(lead);
      EXPECT_NE(at, std::string::npos) << c << " " << lead;
      if (at == std::string::npos) return std::pair<double, double>{-1e9, -1e9};
      const size_t d = t.find("距离桩顶", at);
      return std::pair<double, double>{std::atof(t.c_str() + at + lead.size()),
                                       d == std::string::npos ? -1e9 : std::atof(t.c_str() + d + std::string("距离桩顶").size())};
    };
    ASSERT_FALSE(pts.M.empty()) << c;
    size_t back = 0, face = 0, shear = 0;
    for (size_t i = 0; i < pts.M.size(); ++i) {
      if (pts.M[i] > pts.M[back]) back = i;
      if (pts.M[i] < pts.M[face]) face = i;
      if (std::fabs(pts.V[i]) > std::fabs(pts.V[shear])) shear = i;
    }
    const auto b = line("背侧最大弯矩 = "), f = line("面侧最大弯矩 = "), v = line("最 大  剪 力 = "), u = line("桩 顶  位 移 = ");
    EXPECT_NEAR(b.first, std::max(pts.M[back], 0.0f), 0.002) << c;
    EXPECT_NEAR(f.first, std::fabs(std::min(pts.M[face], 0.0f)), 0.002) << c;
    if (pts.M[back] > 0.001f) {
      EXPECT_NEAR(b.second, pts.z[back], 0.002) << c;
    }
    if (pts.M[face] < -0.001f) {
      EXPECT_NEAR(f.second, pts.z[face], 0.002) << c;
    }
    EXPECT_NEAR(v.first, std::fabs(pts.V[shear]), 0.002) << c;
    EXPECT_NEAR(v.second, pts.z[shear], 0.002) << c;
    EXPECT_NEAR(u.first, -pts.U[0], 0.5) << c;
    EXPECT_GT(std::fabs(pts.U[0]), 1) << c;
    // The water in front stretches the face side and the pile leans back toward the fill.
    if (c == 3) {
      EXPECT_GT(f.first, 100) << c;
      EXPECT_GT(u.first, 1) << c;
    } else {
      EXPECT_GT(b.first, 100) << c;
      EXPECT_LT(u.first, -1) << c;
    }
  }
}

// Under the highway standard the vehicles on the road become soil columns over the width that the
// rupture plane of the unloaded fill cuts from the road; that plane is found on the pile's own
// vertical back with the fill's friction on it for every combination alike, so two combinations
// of the same loads have the same rupture angle and the same thrust.
TEST(PilePlateWall, HighwayVehicleColumnsAlikeInEveryCombination) {
  CDTQ_ZhuangBan w = Wall();
  w.m_nTuYaLiFangFa = 0, w.m_fQiangBei_Delta = 15;
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 2;
  for (int i = 0; i < 2; ++i) {
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[i];
    for (int t = 0; t < 9; ++t) z.m_bCanYu[t] = 1, z.m_fFenXiang[t] = 1;
    z.m_fZuHeXiShu = 1;
  }
  w.m_PoXian[0].m_nTuZhuNum = 1, w.m_PoXian[0].m_TuZhu[0].m_nGongLu = 0;
  w.SetFileName("zb");
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhuangBan j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  for (const std::string line : {"无荷载时的破裂角 = ", "Ea="}) {
    const size_t a = book.find(line);
    ASSERT_NE(a, std::string::npos) << line;
    const size_t b = book.find(line, a + 1);
    ASSERT_NE(b, std::string::npos) << line;
    EXPECT_EQ(book.substr(a, 60), book.substr(b, 60)) << line;
  }
}

// A highway combination that leaves the earth pressure out carries no thrust, and its figures say
// so: the resultant is labelled 0, not with what the engine found for the fill, by either method.
TEST(PilePlateWall, AThrustLeftOutOfTheCombinationIsDrawnAsNone) {
  for (const int method : {0, 1}) {
    wall_test::WorkFolder work;
    CDTQ_ZhuangBan w = Wall();
    w.m_nTuYaLiFangFa = method;
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
    z.m_fZuHeXiShu = 1, z.m_bCanYu[4] = 0;
    w.SetFileName("zb");
    CDTQ_JiSuan_ZhuangBan j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << method << j.m_strError.GetString();
    ASSERT_EQ(j.m_nGK, 1);
    EXPECT_EQ(j.m_fEa, 0) << method;
    const float found = method == 0 ? j.m_TuYaLi.m_fEa1 : j.m_TuYaLi_LangKen.m_fEa;
    ASSERT_GT(found, 100) << method;
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(work.File("zb_ZB_JG1.DXF"));
    ASSERT_TRUE(d.read) << method;
    const std::string engine = CStringFormat(method == 0 ? "%.3f" : "%.3fkN", found).GetString();
    const std::string none = method == 0 ? "0.000" : "0.000kN";
    bool zero = false;
    for (const DxfText& t : d.texts) {
      EXPECT_NE(std::string(t.m_strText.GetString()), engine) << method;
      zero = zero || std::string(t.m_strText.GetString()) == none;
    }
    EXPECT_TRUE(zero) << method;
  }
}

// The thrust row is read in the order it is drawn: under Coulomb the trial curve of the rupture
// angle leads, then the pressure on the back (with the elastic surcharge's beside it), the wedge
// labelled with its thrust and the force polygon; under Rankine the pressure, then the pressure on
// the wall labelled with its thrust.
TEST(PilePlateWall, TheThrustRowIsDrawnInItsOrder) {
  struct Case {
    int method, elastic;
    std::vector<std::string> order;  // "<Ea>" stands for the case's thrust as labelled
  } cases[] = {
      {0, 0, {"第一破裂角(度)", "分布土压力(kPa)", "<Ea>", "Ex="}},
      {0, 1, {"第一破裂角(度)", "填料土压力(白) 超载水平土压力(红)(kPa)", "<Ea>", "Ex="}},
      {1, 0, {"分布土压力(kPa)", "<Ea>kN"}},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhuangBan w = Wall();
    w.m_nTuYaLiFangFa = c.method, w.m_fZhuangGao = 1.5f, w.m_nJieMianXingZhuang = 1;
    if (c.elastic) {
      w.m_nBiaoZhun = BZ_TIELU, w.m_nChaoZaiFangFa = 1;
      CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
      w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_fH0 = 1.0f, t.m_fJuLi = 1.0f, t.m_fB0 = 3.0f;
    }
    w.SetFileName("zb");
    CDTQ_JiSuan_ZhuangBan j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << c.method << c.elastic << j.m_strError.GetString();
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(work.File("zb_ZB_JG" + std::to_string(j.m_nGK) + ".DXF"));
    ASSERT_TRUE(d.read) << c.method << c.elastic;
    const std::string ea = CStringFormat("%.3f", j.m_fEa).GetString();
    size_t at = 0;
    for (const std::string& want : c.order) {
      std::string text = want;
      if (text.rfind("<Ea>", 0) == 0) text = ea + text.substr(4);
      // Texts that start a figure; the prefix "Ex=" is the force polygon's.
      auto it = std::find_if(d.texts.begin() + static_cast<long>(at), d.texts.end(), [&](const DxfText& t) {
        const std::string s = t.m_strText.GetString();
        return text == "Ex=" ? s.rfind(text, 0) == 0 : s == text;
      });
      ASSERT_TRUE(it != d.texts.end()) << c.method << c.elastic << " " << text << " not after what precedes it";
      at = static_cast<size_t>(it - d.texts.begin()) + 1;
    }
  }
}

// A round pile's top carries no moment: it is designed for 1 N·mm, taken as stretching the
// retained side, so its compressed bars are on the face (a tension arc and a compression arc
// of different sizes show which is where).
TEST(PilePlateWall, TheRoundPilesUnloadedTopHasItsCompressedBarsOnTheFace) {
  for (const int standard : {BZ_TONGYONG, BZ_GONGLU}) {
    CDTQ_ZhuangBan w = Wall();
    w.m_nBiaoZhun = standard;
    w.m_nJieMianXingZhuang = 0, w.m_fZhuangJing = 1.5f, w.m_nPeiJinXingShi = 0;
    w.m_fLaQuFanWei = 90, w.m_fYaLaBi = 0.5f;
    CDTQ_JiSuan_ZhuangBan j;
    RecordedBook rich;
    j.m_pRTF = &rich;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const CPilePoints pts(j.m_HPZ);
    ASSERT_FALSE(pts.M.empty());
    ASSERT_EQ(pts.z[0], 0);
    ASSERT_LT(std::fabs(pts.M[0]) * 1e6f, 1.0f) << standard;
    const float V = std::fabs(pts.V[0]) * 1e3f;
    const int edition = G_guifan;
    CPile_ShuJu p = j.m_PileShuJu;
    CString text;
    float tension, comp;
    if (standard == BZ_GONGLU) {
      G_guifan = 2004;
      HPZ_PJ pj;
      Ini_HPZ_PJ(&p, &pj);
      Cal_HPZ_PJ(&p, &pj, 1.0f, 0, V, text);
      tension = pj.As1, comp = pj.As2;
    } else {
      G_guifan = 2010;
      PJ_PILE_FDC_2010 f;
      Ini_HPZ_PJ_New(&p, nullptr, nullptr, nullptr, &f, 0);
      Cal_HPZ_PJ_New(&p, nullptr, nullptr, nullptr, &f, 1.0f, 0, V, text, 0);
      tension = f.As_x, comp = f.m_fAsX1;
    }
    G_guifan = edition;
    ASSERT_GT(std::fabs(tension - comp), 1) << standard;
    // The top's row: depth, face bars, back bars, ...
    const std::vector<std::vector<double>> bars = BarRows(rich.text);
    ASSERT_FALSE(bars.empty()) << standard;
    ASSERT_GE(bars[0].size(), 4u) << standard;
    EXPECT_NEAR(bars[0][1], comp, 0.51) << standard;
    EXPECT_NEAR(bars[0][2], tension, 0.51) << standard;
  }
}

// A round pile far too thin for its moment under the general standard, its bars even round it or
// in two arcs: the design's messages of a point follow that point's row, as every other section's
// do. The bar ratio a message names is that of the row above it (all bars over the 300 mm
// circle's 70686 mm²), the shear it names that of the row's point.
TEST(PilePlateWall, TheRoundPilesDesignMessagesFollowTheirPointsRow) {
  for (const int uniform : {1, 0}) {
    wall_test::WorkFolder work;
    CDTQ_ZhuangBan w = Wall();
    w.m_nJieMianXingZhuang = 0, w.m_fZhuangJing = 0.3f, w.m_nPeiJinXingShi = uniform;
    w.m_fLaQuFanWei = 90, w.m_fYaLaBi = 0.5f;
    CDTQ_JiSuan_ZhuangBan j;
    w.m_strBaseName = "zb";
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const CPilePoints pts(j.m_HPZ);
    std::ifstream in(work.File("zb_ZB.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string t = enc::GbkToUtf8(ss.str());
    const size_t from = t.find("(二) 桩身配筋计算"), to = t.find("(三) 挡土板内力配筋计算");
    ASSERT_LT(from, to);
    std::istringstream lines(t.substr(from, to - from));
    int row = 0, messages = 0;
    double bars = -1;
    const double circle = 3.1415927 * 150 * 150;
    for (std::string line; std::getline(lines, line);) {
      int n;
      double z, a, b;
      if (std::sscanf(line.c_str(), "%d %lf %lf %lf", &n, &z, &a, &b) == 4) {
        row = n, bars = uniform ? a : a + b;
        continue;
      }
      const size_t us = line.find("Us="), v = line.find("V=");
      if (us == std::string::npos && v == std::string::npos) continue;
      ++messages;
      ASSERT_GT(row, 0) << uniform << ": " << line;
      if (us != std::string::npos && uniform) {
        EXPECT_NEAR(std::atof(line.c_str() + us + 3), 100 * bars / circle, 0.01) << "row " << row << ": " << line;
      }
      if (v != std::string::npos) {
        EXPECT_NEAR(std::atof(line.c_str() + v + 2), std::fabs(pts.V[row - 1]), 0.01) << "row " << row << ": " << line;
      }
    }
    EXPECT_GT(messages, 0) << uniform;
  }
}

// An embedded part without a soil layer has nothing to hold the pile: the combination stops at
// the pile model, which refuses it, and nothing is calculated on soil that was never entered.
TEST(PilePlateWall, APileWithoutAnEmbeddedLayerIsNotCalculated) {
  CDTQ_ZhuangBan w = Wall();
  w.m_nQianRuTuCengNum = 0;
  CDTQ_JiSuan_ZhuangBan j;
  EXPECT_EQ(wall_test::Calculate(j, &w), 0);
  EXPECT_NE(std::string(j.m_strError.GetString()).find("弹性地基梁模型"), std::string::npos) << j.m_strError.GetString();
}
