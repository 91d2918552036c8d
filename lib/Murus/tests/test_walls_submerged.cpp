// Walls standing in water that rises over their top: the water on both faces,
// under the base and on the top, by hand, for every masonry and concrete wall type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "mfc/encoding.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
using Row = CDTQ_JiSuan::ShuiLi;

struct Rows {
  int ok = 0;
  std::string error;
  Row face = {}, back = {}, base = {};
  double thrust = 0;  // horizontal earth pressure on the wall
};

// The wall-body walls tell the first combination's thrust in their book.
template <class J>
double Thrust(const J&, const std::string& book) {
  return wall_test::NumberAfter(wall_test::CaseOfBook(book, 0), "Ex=");
}
double Thrust(const CDTQ_JiSuan_HengZhong& j, const std::string&) { return j.m_fEx + j.m_fEx_XiaQiang; }
double Thrust(const CDTQ_JiSuan_JiaJinTu& j, const std::string&) { return j.m_fEx; }

std::string ReadText(const std::string& path) {
  std::string text;
  if (FILE* r = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, r)) > 0;) text.append(buf, n);
    std::fclose(r);
  }
  return enc::GbkToUtf8(text);
}

// Both water levels h above the top (the top at elevation 0), no buoyancy reduction.
template <class J, class M>
Rows Run(M w, float h, int standard = BZ_TONGYONG, FILE* book = nullptr, int site = 1, float start = 0) {
  w.m_nBiaoZhun = standard, w.m_nHuanJing = site, w.m_fQiangDingBiaoGao = 0;
  w.m_bPoQiQiangBei = start > 0, w.m_fPoQiShenDu = start;
  w.m_nLieDu = site == 3 ? 2 : 0, w.m_fDongShui_Mian = 1.2f, w.m_fDongShui_Bei = 1.5f;
  w.m_fShuiWei_Nei = w.m_fShuiWei_Wai = h, w.m_fFuLiXiShu = 1;
  // The water-conservancy engines place water above the top only where the fill rises beyond the
  // level fill near the wall.
  if (standard == BZ_SHUILI && h > 0 && w.m_nPoXianNum == 1)
    w.m_nPoXianNum = 2, w.m_PoXian[1] = w.m_PoXian[0], w.m_PoXian[1].m_fDx = 20, w.m_PoXian[1].m_fDy = 5;
  J j;
  Rows r;
  std::string plain;
  if constexpr (requires(M* p) { j.JiSuan(p); }) {
    // The calculation writes its own book, named by the model: its text goes where the test reads.
    if (w.m_strResultRtf[0].IsEmpty()) w.SetFileName("book");
    const std::string rtf = std::string(G_strWorkPath.GetString()) + w.m_strResultRtf[0].GetString();
    std::remove(rtf.c_str());
    r.ok = j.JiSuan(&w);
    plain = wall_test::RtfPlain(wall_test::ReadBytes(rtf));
    const std::string text = enc::Utf8ToGbk(plain);
    if (book) std::fwrite(text.data(), 1, text.size(), book);
  } else {
    r.ok = j.JiSuan(w, book);
  }
  r.error = j.m_strError.GetString();
  CDTQ_JiSuan::ShuiLi_Copy(r.face, j.m_ShuiMian), CDTQ_JiSuan::ShuiLi_Copy(r.back, j.m_ShuiBei);
  CDTQ_JiSuan::ShuiLi_Copy(r.base, j.m_ShuiDi);
  r.thrust = Thrust(j, plain);
  return r;
}

void Level(CDTQ_Base& w, float dx) {
  w.m_nJiChuLeiXing = 0, w.m_bTuSun = 0, w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0, w.m_bFenCengTianTu = 0;
  w.m_fTianTu_C = 0, w.m_fTianTu_Gama = 18, w.m_fTianTu_GamaF = 10, w.m_fTianTu_Fai = 30, w.m_fJiDiMoCa = 0.5f;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = dx, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
}

CDTQ_BanZhongLi SemiGravity() {
  CDTQ_BanZhongLi w;
  Level(w, 30);
  w.m_nTuYaLiFangFa = 0, w.m_fQiangBei_Delta = 15;
  return w;
}
CDTQ_FuBi Counterfort() {
  CDTQ_FuBi w;
  Level(w, 30);
  w.m_nTuYaLiFangFa = 1, w.m_fMaiShen = 0, w.m_fJiDiPoLv = 0;
  return w;
}
CDTQ_HengZhong BalanceWeight() {
  CDTQ_HengZhong w;
  Level(w, 10);
  w.m_nTuYaLiFangFa = 1, w.m_fMianPo = 0, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = -0.25f, w.m_fJiDiPoLv = 0;
  w.m_bTaiJie = 0, w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = w.m_fB3 = w.m_fH3 = 0;
  return w;
}
CDTQ_XieHeBan ReliefShelf() {
  CDTQ_XieHeBan w;
  Level(w, 30);
  w.m_nTuYaLiFangFa = 1, w.m_fH = 10, w.m_fH_Shang = 3, w.m_fB_Ding = 1, w.m_fXieHeBanChang = 2;
  w.m_fBan_h1 = 0.3f, w.m_fBan_h2 = 0.2f, w.m_fBan_l1 = 0.5f, w.m_fBan_l2 = 0.3f;
  w.m_fMianPo = 0.1f, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = -0.2f, w.m_fJiDiPoLv = 0;
  w.m_bTaiJie = 0, w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = w.m_fB3 = w.m_fH3 = 0, w.m_fQiangDingWanJu = 0;
  return w;
}
CDTQ_JiaJinTu ReinforcedEarth() {
  CDTQ_JiaJinTu w;
  Level(w, 20);
  w.m_nTuYaLiFangFa = 1;
  return w;
}

// One wall type: its height, the width of the top the water stands on and the middle of that width.
struct Kind {
  const char* name;
  float H, w, xw;
  std::function<Rows(float h, int standard, FILE* book, int site, float start)> run;
};

std::vector<Kind> Kinds() {
  std::vector<Kind> k;
  {
    const CDTQ_BanZhongLi m = SemiGravity();
    k.push_back({"semi-gravity", m.m_fH, m.m_fB_Ding, m.m_fB_Ding / 2,
                 [m](float h, int s, FILE* f, int site, float start = 0) { return Run<CDTQ_JiSuan_BanZhongLi>(m, h, s, f, site, start); }});
  }
  {
    const CDTQ_FuBi m = Counterfort();
    k.push_back({"counterfort", m.m_fH, m.m_fB, m.m_fB / 2,
                 [m](float h, int s, FILE* f, int site, float start = 0) { return Run<CDTQ_JiSuan_FuBi>(m, h, s, f, site, start); }});
  }
  {
    const CDTQ_HengZhong m = BalanceWeight();
    k.push_back({"balance-weight", m.m_fH, m.m_fB_Ding, m.m_fB_Ding / 2,
                 [m](float h, int s, FILE* f, int site, float start = 0) { return Run<CDTQ_JiSuan_HengZhong>(m, h, s, f, site, start); }});
  }
  {
    CDTQ_HengZhong m = BalanceWeight();
    m.m_nTuYaLiFangFa = 0, m.m_nXiaQiangFangFa = 1;
    k.push_back({"balance-weight, Coulomb, lower wall by equivalent surcharge", m.m_fH, m.m_fB_Ding, m.m_fB_Ding / 2,
                 [m](float h, int s, FILE* f, int site, float start = 0) { return Run<CDTQ_JiSuan_HengZhong>(m, h, s, f, site, start); }});
  }
  {
    const CDTQ_XieHeBan m = ReliefShelf();
    k.push_back({"relief-shelf", m.m_fH, m.m_fB_Ding, m.m_fB_Ding / 2,
                 [m](float h, int s, FILE* f, int site, float start = 0) { return Run<CDTQ_JiSuan_XieHeBan>(m, h, s, f, site, start); }});
  }
  {
    // The reinforced body carries the back-side water over its whole top.
    CDTQ_JiaJinTu m = ReinforcedEarth();
    float x[40], y[40];
    m.GetQiangJiaoDian(x, y);
    k.push_back({"reinforced earth", m.m_fH, x[1], x[1] / 2,
                 [m](float h, int s, FILE* f, int site, float start = 0) { return Run<CDTQ_JiSuan_JiaJinTu>(m, h, s, f, site, start); }});
  }
  return k;
}
}  // namespace

// Against the same wall with the water just at its top: the faces take the trapezoid of the
// extra head, the uplift grows with the head over the same base, and the water over the top
// weighs down on it, joined to the base row.
TEST(SubmergedWalls, WaterOverTheTopByHand) {
  wall_test::WorkFolder work;
  const float h = 1.5f;
  for (const Kind& k : Kinds()) {
    const Rows at = k.run(0, BZ_TONGYONG, nullptr, 1, 0), over = k.run(h, BZ_TONGYONG, nullptr, 1, 0);
    ASSERT_EQ(at.ok, 1) << k.name << ": " << at.error;
    ASSERT_EQ(over.ok, 1) << k.name << ": " << over.error;
    const double H = k.H, Px = 10 * ((H + h) * (H + h) - h * h) / 2;
    EXPECT_NEAR(over.face[kPx], Px, 1e-3 * Px) << k.name;
    EXPECT_NEAR(over.back[kPx], -Px, 1e-3 * Px) << k.name;
    // The uplift is uniform under equal heads: 10·H·B at the top, 10·(H + h)·B over it.
    const double up = at.base[kPy] * (H + h) / H, top = -10 * h * k.w;
    EXPECT_NEAR(over.base[kPy], up + top, 1e-3 * up) << k.name;
    EXPECT_NEAR(over.base[kXp], (up * at.base[kXp] + top * k.xw) / (up + top), 2e-3) << k.name;
  }
}

// Once the water covers all the fill, more water above it adds no earth pressure: the fill
// weighs its buoyant weight either way.
TEST(SubmergedWalls, WaterOverTheTopAddsNoEarthPressure) {
  wall_test::WorkFolder work;
  for (const Kind& k : Kinds()) {
    const Rows at = k.run(0, BZ_TONGYONG, nullptr, 1, 0), over = k.run(2, BZ_TONGYONG, nullptr, 1, 0);
    ASSERT_EQ(at.ok, 1) << k.name << ": " << at.error;
    ASSERT_EQ(over.ok, 1) << k.name << ": " << over.error;
    ASSERT_GT(at.thrust, 1) << k.name;
    EXPECT_NEAR(over.thrust, at.thrust, 1e-3 * at.thrust) << k.name;
  }
}

// The water-conservancy book shows the row on the top before it joins the base.
TEST(SubmergedWalls, TheWaterConservancyBookShowsTheTopRow) {
  wall_test::WorkFolder work;
  const float h = 0.8f;
  for (const Kind& k : Kinds()) {
    const std::string path = work.File("book.txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const Rows r = k.run(h, BZ_SHUILI, f, 1, 0);
    std::fclose(f);
    ASSERT_EQ(r.ok, 1) << k.name << ": " << r.error;
    char row[96];
    std::snprintf(row, sizeof row, "      墙 顶 面:   %10.2f %10.2f %10.2f %10.2f ", 0.0, -10 * h * k.w, k.xw, 0.0);
    EXPECT_NE(ReadText(path).find(row), std::string::npos) << k.name << ": " << row;
  }
}
// A fill that starts 1 m below the top leaves the back above it in the face-side water as well:
// with both levels h over the top the back row gains 10·((1 + h)² − h²)/2 toward the face.
TEST(SubmergedWalls, TheBackAboveALowFillStartStandsInTheFaceWater) {
  wall_test::WorkFolder work;
  const float h = 1.5f;
  for (const Kind& k : Kinds()) {
    if (std::string(k.name) == "reinforced earth") continue;  // its facing has no fill start
    const Rows top = k.run(h, BZ_TONGYONG, nullptr, 1, 0), low = k.run(h, BZ_TONGYONG, nullptr, 1, 1);
    ASSERT_EQ(low.ok, 1) << k.name << ": " << low.error;
    const double extra = 10 * ((1 + h) * (1 + h) - h * h) / 2;
    EXPECT_NEAR(low.back[kPx] - top.back[kPx], -extra, 1e-3 * extra) << k.name;
  }
}

// On a seismic site the earthquake combination raises the horizontal water pushes by the
// face-side and back-side hydrodynamic factors (1.2 and 1.5 here).
TEST(SubmergedWalls, AnEarthquakeRaisesTheWaterPushesByTheirFactors) {
  wall_test::WorkFolder work;
  for (const Kind& k : Kinds()) {
    const Rows calm = k.run(-2, BZ_TONGYONG, nullptr, 1, 0), quake = k.run(-2, BZ_TONGYONG, nullptr, 3, 0);
    ASSERT_EQ(quake.ok, 1) << k.name << ": " << quake.error;
    EXPECT_NEAR(quake.face[kPx], 1.2 * calm.face[kPx], 1e-3 * calm.face[kPx]) << k.name;
    EXPECT_NEAR(quake.back[kPx], 1.5 * calm.back[kPx], -1e-3 * calm.back[kPx]) << k.name;
    EXPECT_NEAR(quake.base[kPy], calm.base[kPy], 1e-3 * calm.base[kPy]) << k.name;
  }
}

// The balance-weight wall's lower wall by the equivalent surcharge feels the back water as the
// force polygon does, whether the water stands below the shelf, above it or over the top (both
// methods search the same wedge, so they agree within a few per cent), and less with more water.
TEST(SubmergedWalls, EquivalentSurchargeLowerWallFeelsTheWaterAsTheForcePolygonDoes) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong m = BalanceWeight();  // 9.6 m, shelf at 3.4 m
  m.m_nTuYaLiFangFa = 0;
  double last = 1e9;
  for (float level : {-9.0f, -6.0f, -3.5f, -1.0f, 0.0f, 2.0f}) {
    double lower[2];
    for (int method = 0; method < 2; ++method) {
      CDTQ_HengZhong w = m;
      w.m_nXiaQiangFangFa = method, w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0;
      w.m_fShuiWei_Nei = w.m_fShuiWei_Wai = level;
      CDTQ_JiSuan_HengZhong j;
      ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
      lower[method] = j.m_fEx_XiaQiang;
    }
    EXPECT_NEAR(lower[1], lower[0], 0.02 * lower[0]) << level;
    EXPECT_LE(lower[1], last + 1e-3) << level;
    last = lower[1];
  }
}

// The water behind the relief-shelf wall presses its real back, the shelf's top, end and underside
// included, wherever the fill starts on it: with the face water below the top the back row is the
// same for a fill starting at the top or on the upper back (the calculation allows no lower start)
// and, in the design alone, which does not look at the start, within the shelf's end or root or below it.
TEST(SubmergedWalls, TheReliefShelfsBackWaterTakesTheRealBackWhereverTheFillStarts) {
  wall_test::WorkFolder work;
  const CDTQ_XieHeBan w = ReliefShelf();
  const Rows top = ::Run<CDTQ_JiSuan_XieHeBan>(w, -1.0f);
  ASSERT_EQ(top.ok, 1) << top.error;
  ASSERT_GT(std::fabs(top.back[kPy]), 1) << "the shelf carries water";
  auto same = [&](const Row& back, float start) {
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(back[i], top.back[i], 1e-4 + 1e-5 * std::fabs(top.back[i])) << start << " " << i;
  };
  for (const float start : {1.0f, 2.0f, 3.0f}) {
    const Rows low = ::Run<CDTQ_JiSuan_XieHeBan>(w, -1.0f, BZ_TONGYONG, nullptr, 1, start);
    ASSERT_EQ(low.ok, 1) << start << ": " << low.error;
    same(low.back, start);
  }
  for (const float start : {3.2f, 3.4f, 5.0f}) {
    CDTQ_XieHeBan m = w;
    m.m_nBiaoZhun = BZ_TONGYONG, m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_nLieDu = 0;
    m.m_fDongShui_Mian = 1.2f, m.m_fDongShui_Bei = 1.5f, m.m_fShuiWei_Nei = m.m_fShuiWei_Wai = -1, m.m_fFuLiXiShu = 1;
    m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = start, m.m_nJiSuanMuBiao = 0;
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(j.ZiDongSheJi(&m), 1) << start << ": " << j.m_strError.GetString();
    Row back;
    CDTQ_JiSuan::ShuiLi_Copy(back, j.m_ShuiBei);
    same(back, start);
  }
}
