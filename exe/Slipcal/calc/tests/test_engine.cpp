// The slice engines' own state: how a circle's slice boundaries are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc_fixture.h"
#include "drawkit3d/geometry.h"

using namespace slipcal;
using slipcal_calc_test::Homogeneous;

namespace {

// Boundaries closer than a millimetre would cut a slice of no width; the
// list must stay ascending whether the bisection or the short scan finds the place.
TEST(SliceBoundaries, NearValuesAreRefusedAndOthersKeepTheOrder) {
  struct Case {
    std::vector<float> start;
    float x;
    int inserted;
    std::vector<float> after;
  };
  const std::vector<float> eight{0, 1, 2, 3, 4, 5, 6, 7};
  const Case cases[] = {
      {{}, 3.0f, 1, {3.0f}},
      {{1, 2, 3}, 2.0009f, 0, {1, 2, 3}},
      {{1, 2, 3}, 2.001f, 1, {1, 2, 2.001f, 3}},
      {{1, 2, 3}, 0.5f, 1, {0.5f, 1, 2, 3}},
      {{1, 2, 3}, 9.0f, 1, {1, 2, 3, 9.0f}},
      // Long enough for the bisection: a hit on a probe, a hit beside it.
      {eight, 3.0009f, 0, eight},
      {eight, 6.9991f, 0, eight},
      {eight, 5.001f, 1, {0, 1, 2, 3, 4, 5, 5.001f, 6, 7}},
      {eight, -1.0f, 1, {-1, 0, 1, 2, 3, 4, 5, 6, 7}},
      {eight, 7.5f, 1, {0, 1, 2, 3, 4, 5, 6, 7, 7.5f}},
  };
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 10.0f, 25.0f);
  CTiaoFenFa_DengHou e(&d);
  for (const Case& c : cases) {
    e.m_arrFenJieX = c.start;
    EXPECT_EQ(e.AddFenJieX(c.x), c.inserted) << c.x;
    EXPECT_EQ(e.m_arrFenJieX, c.after) << c.x;
  }
}

// Beyond what ten halvings narrow (more than 1024 entries) the rest of the
// range is scanned: a near value far from every probe is still refused and a
// new one still goes in its place, whatever order the values came in.
TEST(SliceBoundaries, LongListsKeepTheToleranceAndTheOrder) {
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 10.0f, 25.0f);
  CTiaoFenFa_DengHou e(&d);
  e.m_arrFenJieX.clear();
  std::vector<float> xs;
  for (int i = 0; i < 3000; ++i) xs.push_back(0.01f * float(i));
  std::vector<float> order = xs;
  std::mt19937 shuffle(7);
  std::shuffle(order.begin(), order.end(), shuffle);
  for (float x : order) ASSERT_EQ(e.AddFenJieX(x), 1) << x;
  ASSERT_EQ(e.m_arrFenJieX, xs);
  for (int i : {1, 700, 1999, 2998}) {
    const float x = xs[size_t(i)];
    EXPECT_EQ(e.AddFenJieX(x + 0.0009f), 0) << x;
    EXPECT_EQ(e.AddFenJieX(x - 0.0009f), 0) << x;
  }
  EXPECT_EQ(e.m_arrFenJieX, xs);
  EXPECT_EQ(e.AddFenJieX(xs[2500] + 0.002f), 1);
  EXPECT_TRUE(std::is_sorted(e.m_arrFenJieX.begin(), e.m_arrFenJieX.end()));
  EXPECT_EQ(e.m_arrFenJieX[2501], xs[2500] + 0.002f);
}

// A circle's boundaries hold both of its sides and the crossings of a layer
// boundary, each once, however often they are asked for.
TEST(SliceBoundaries, CircleAddsItsSidesAndCrossingsOnce) {
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 10.0f, 25.0f);
  CTiaoFenFa_DengHou e(&d);
  e.m_arrFenJieX.clear();
  EXPECT_EQ(e.AddFenJieDian(5.0f, 10.0f, 12.0f), 1);
  const std::vector<float> first = e.m_arrFenJieX;
  ASSERT_GE(first.size(), 2u);
  EXPECT_FLOAT_EQ(first.front(), -7.0f);
  EXPECT_FLOAT_EQ(first.back(), 17.0f);
  for (size_t i = 1; i < first.size(); ++i) EXPECT_GE(first[i] - first[i - 1], 0.00099f);
  e.AddFenJieDian(5.0f, 10.0f, 12.0f);
  EXPECT_EQ(e.m_arrFenJieX, first);
}

// The right side is the circle's first boundary: of two sides closer than the
// boundaries' spacing the right one stands.
TEST(SliceBoundaries, CircleNarrowerThanTheSpacingKeepsItsRightSide) {
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 10.0f, 25.0f);
  CTiaoFenFa_DengHou e(&d);
  e.m_arrFenJieX.clear();
  e.AddFenJieDian(3.0f, 0.5f, 0.0004f);
  ASSERT_FALSE(e.m_arrFenJieX.empty());
  EXPECT_FLOAT_EQ(e.m_arrFenJieX.front(), 3.0004f);
  EXPECT_EQ(std::count_if(e.m_arrFenJieX.begin(), e.m_arrFenJieX.end(),
                          [](float x) { return std::fabs(x - 3.0f) < 0.001f; }),
            1);
}

}  // namespace

namespace {

// The base engine alone, no kind's answers over it.
struct BareEngine final : CTiaoFenFaBase {
  using CTiaoFenFaBase::CTiaoFenFaBase;
};

// An engine without a kind stands on no soil: every point answers 10 kPa and
// 20 degrees and no slice carries a load, whatever the item holds.
TEST(SliceEngine, BaseEngineAnswersWithoutSoil) {
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
  BareEngine e(&d);
  EXPECT_EQ(e.m_nMethod, 0);
  EXPECT_FLOAT_EQ(e.m_fTuTiaoKuan, 0.5f);
  EXPECT_EQ(e.m_nPoXianNum, 4);
  EXPECT_FLOAT_EQ(e.m_fPoXianX[3], 10000.0f);
  for (auto [x, y] : {std::pair{0.0f, 0.0f}, {5.0f, 1.0f}, {-20.0f, -30.0f}}) {
    EXPECT_FLOAT_EQ(e.GetC(x, y), 10.0f);
    EXPECT_FLOAT_EQ(e.GetFai(x, y), 20.0f);
    float c = -1, fai = -1;
    EXPECT_EQ(e.GetCFai(x, y, &c, &fai), 1);
    EXPECT_FLOAT_EQ(c, 10.0f);
    EXPECT_FLOAT_EQ(fai, 20.0f);
    EXPECT_EQ(e.GetTuZhuZhong(x, y), 0.0f);
  }
  CWDTuTiaoLi rec;
  for (float& v : rec.v) v = 7.0f;
  EXPECT_EQ(e.GetTuTiaoHeZai(5.0f, 10.0f, 12.0f, 4.0f, 4.5f, &rec), 1);
  for (float v : rec.v) EXPECT_EQ(v, 0.0f);
  float t1 = 3, t2 = 3;
  EXPECT_EQ(e.GetJinDaiLi(0, 5, 10, 12, 1, 1, 2, 0, &t1, &t2), 1);
  EXPECT_EQ(t1, 0.0f);
  EXPECT_EQ(t2, 0.0f);
}

// A surcharge's seismic share is taken along the tangent of the circle whose
// slice is asked for, and only while it is asked: a slice query that fails
// with a throw (memory run out) leaves the item's next calculation the item's
// given circle, as a query that answers does, not the failed one's.
TEST(SliceEngine, ASliceQueryThatThrowsLeavesNoCircleToTheItemsNextCalculation) {
  struct FailingWeight : CSlipcalData_DengHou {
    using CSlipcalData_DengHou::CSlipcalData_DengHou;
    bool fails = false;
    int GetTuTiaoZhong(float x1, float y1, float x2, float y2, float* weight, float* px, float* py) override {
      if (fails) throw std::bad_alloc();
      return CSlipcalData_DengHou::GetTuTiaoZhong(x1, y1, x2, y2, weight, px, py);
    }
  };
  FailingWeight d;
  static_cast<CSlipcalData_DengHou&>(d) = Homogeneous(20, 10, 20, 10, 20);
  CWDChaoZai& load = d.m_PoXian[1].m_ChaoZai[0];
  d.m_PoXian[1].m_nChaoZaiShu = 1;
  load.m_fJuLi = 1, load.m_fKuanDu = 4, load.m_fQ1 = load.m_fQ2 = 50, load.m_fJiaoDu = 0;
  load.m_bDiZhenLi = 1;
  d.m_nLieDu = 3, d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  d.m_fYuanXinY = 12, d.m_fBanJing = 15;  // the item's given circle
  d.m_bPrepared = 0;
  d.Prepare();
  float px = 0, py = 0, given = 0;
  CSlipcalData_DengHou untouched = d;
  untouched.GetChaoZaiLi(21, 0, 25, 0, &px, &py, &given);
  ASSERT_GT(std::fabs(given), 1e-3f) << "the crest's surcharge has a seismic share";
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the query throws" : "the query answers");
    d.fails = fails;
    CTiaoFenFa_DengHou e(&d);
    CWDTuTiaoLi rec{};
    // A search's circle, far from the given one, over the crest's surcharge.
    if (fails) EXPECT_THROW(e.GetTuTiaoHeZai(23, 40, 31, -1.62f, -1.52f, &rec), std::bad_alloc);
    else EXPECT_EQ(e.GetTuTiaoHeZai(23, 40, 31, -1.62f, -1.52f, &rec), 1);
    d.fails = false;
    float seismic = 0;
    d.GetChaoZaiLi(21, 0, 25, 0, &px, &py, &seismic);
    EXPECT_EQ(seismic, given);
  }
}

// The slices of a circle carry what the engine's kind answers for them: an
// engine without soil leaves every slice unloaded (its circle is cut at the
// engine's own ground points alone: a circle within one of its segments has no
// slice, one spanning the segment from 0 to 20 has that piece), and a kind that
// answers otherwise moves the slices' loads with it, each slice asked by the
// angles of its own base ends.
TEST(SliceEngine, SlicesOfACircleCarryTheLoadsTheKindAnswers) {
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
  const float xc = 2.0f, yc = 14.0f, r = 14.5f;
  BareEngine bare(&d);
  EXPECT_TRUE(bare.BuildSlices(xc, yc, r).empty());
  const std::vector<Slice> none = bare.BuildSlices(10.0f, 20.0f, 25.0f);
  ASSERT_GT(none.size(), 4u);
  EXPECT_FLOAT_EQ(none.front().x1, 0.0f);
  EXPECT_FLOAT_EQ(none.back().x2, 20.0f);
  for (const Slice& s : none) {
    EXPECT_EQ(s.W, 0.0f) << s.x1;
    EXPECT_EQ(s.U, 0.0f) << s.x1;
  }
  // The uniform kind's answers, the slice weight doubled.
  struct Doubled : CTiaoFenFa_T<CSlipcalData_DengHou> {
    using CTiaoFenFa_T::CTiaoFenFa_T;
    std::vector<std::pair<float, float>> asked;
    int GetTuTiaoHeZai(float xc, float yc, float r, float a1, float a2, CWDTuTiaoLi* rec) override {
      asked.emplace_back(xc + r * std::cos(a1), xc + r * std::cos(a2));
      CTiaoFenFa_T::GetTuTiaoHeZai(xc, yc, r, a1, a2, rec);
      rec->v[0] *= 2.0f;
      return 1;
    }
  };
  CTiaoFenFa_DengHou kind(&d);
  Doubled doubled(&d);
  const std::vector<Slice> plain = kind.BuildSlices(xc, yc, r), twice = doubled.BuildSlices(xc, yc, r);
  ASSERT_EQ(plain.size(), twice.size());
  ASSERT_EQ(doubled.asked.size(), twice.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_GT(plain[i].Ws, 0.0f) << i;
    EXPECT_FLOAT_EQ(twice[i].Ws, 2.0f * plain[i].Ws) << i;
    EXPECT_NEAR(doubled.asked[i].first, twice[i].x1, 1e-4f) << i;
    EXPECT_NEAR(doubled.asked[i].second, twice[i].x2, 1e-4f) << i;
  }
}

// The strength at a slice base. On layered soil (uniform or inclined) the
// pair is the kind's cohesion asked, then its friction angle asked, so a kind
// that answers either otherwise moves the pair and a circle's slices with it.
// On complex layers the pair is the slip surface's own point query (where a
// given polyline's segment may answer), never the two asked apart.
// Layers is the kind's answers (the kind itself is final).
template <class Layers>
struct StrongerKind : Layers {
  using Layers::Layers;
  float GetC(float x, float y) override { return Layers::GetC(x, y) + 100.0f; }
  float GetFai(float x, float y) override { return Layers::GetFai(x, y) + 5.0f; }
};

template <class Engine, class Data>
void ExpectThePairFollowsItsParts(Data& d, bool follows) {
  Engine plain(&d);
  StrongerKind<CTiaoFenFa_T<Data>> stronger(&d);
  for (auto [x, y] : {std::pair{5.0f, 1.0f}, {2.0f, -3.0f}}) {
    float c0 = 0, f0 = 0, c = 0, f = 0;
    plain.m_fTiaoX1 = stronger.m_fTiaoX1 = x - 0.25f, plain.m_fTiaoX2 = stronger.m_fTiaoX2 = x + 0.25f;
    EXPECT_EQ(plain.GetCFai(x, y, &c0, &f0), 1);
    ASSERT_GT(c0 + f0, 0.0f) << x;
    EXPECT_EQ(stronger.GetCFai(x, y, &c, &f), 1);
    EXPECT_FLOAT_EQ(c, follows ? c0 + 100.0f : c0) << x;
    EXPECT_FLOAT_EQ(f, follows ? f0 + 5.0f : f0) << x;
  }
  const std::vector<Slice> a = plain.BuildSlices(2.0f, 14.0f, 14.5f), b = stronger.BuildSlices(2.0f, 14.0f, 14.5f);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 4u);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_FLOAT_EQ(b[i].c, follows ? a[i].c + 100.0f : a[i].c) << i;
}

TEST(SliceEngine, BaseStrengthIsTheKindsCohesionThenFrictionOnLayeredSoil) {
  {
    SCOPED_TRACE("uniform layers");
    CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
    ExpectThePairFollowsItsParts<CTiaoFenFa_DengHou>(d, true);
  }
  {
    SCOPED_TRACE("inclined layers");
    CSlipcalData_QingXie d;
    ExpectThePairFollowsItsParts<CTiaoFenFa_QingXie>(d, true);
  }
  {
    SCOPED_TRACE("complex layers");
    // A given polyline whose one segment carries its own strength: the point
    // query answers the segment's, the cohesion and friction asked apart the
    // soil's.
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
    d.m_fHuaMianX0 = -40.0f, d.m_fHuaMianY0 = -20.0f, d.m_nHuaMianXianShu = 1;
    CWDHuaMianXianDuan& seg = d.m_HuaMianXian[0];
    seg.m_fDx = 100.0f, seg.m_fDy = 40.0f, seg.m_bQiangDu = 1, seg.m_fC = 77.0f, seg.m_fFai = 11.0f;
    CTiaoFenFa_FuZa e(&d);
    for (auto [x, y] : {std::pair{5.0f, 1.0f}, {2.0f, -3.0f}}) {
      e.m_fTiaoX1 = x - 0.25f, e.m_fTiaoX2 = x + 0.25f;
      ASSERT_NE(e.GetC(x, y), 77.0f) << x;
      ASSERT_NE(e.GetFai(x, y), 11.0f) << x;
      float c = 0, f = 0;
      EXPECT_EQ(e.GetCFai(x, y, &c, &f), 1);
      EXPECT_FLOAT_EQ(c, 77.0f) << x;
      EXPECT_FLOAT_EQ(f, 11.0f) << x;
    }
    const std::vector<Slice> slices = e.BuildSlices(2.0f, 14.0f, 14.5f);
    ASSERT_GT(slices.size(), 4u);
    for (size_t i = 0; i < slices.size(); ++i) EXPECT_FLOAT_EQ(slices[i].c, 77.0f) << i;
  }
}

// Only an engine made as one of the kinds may be owned as an engine: one of no
// kind cannot be ended as what it is, so owning it stops the program in every
// build rather than leaving the parts of whatever it is behind.
TEST(SliceEngineDeathTest, AnEngineOfNoKindOwnedStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
  EXPECT_DEATH({ EnginePtr owned(new BareEngine(&d)); }, "of no kind");
}

// An engine ends as the kind it was made, never through its base (which has
// no virtual destructor to reach the kind's), and nothing is made over a kind.
static_assert(!std::has_virtual_destructor_v<CTiaoFenFaBase>);
static_assert(!std::is_destructible_v<CTiaoFenFaBase>, "ended as its kind, never as the base");
static_assert(std::is_final_v<CTiaoFenFa_DengHou> && std::is_final_v<CTiaoFenFa_QingXie> &&
              std::is_final_v<CTiaoFenFa_FuZa>);

// Where pointers to members are laid out as on the x86 Linux compilers.
#if defined(__GXX_ABI_VERSION) && (defined(__x86_64__) || defined(__i386__))
// The place of a virtual operation in its class's table: a pointer to a
// virtual member holds one plus the slot's byte offset.
template <class Member>
std::ptrdiff_t SlotOf(Member member) {
  static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t raw[2];
  std::memcpy(raw, &member, sizeof raw);
  EXPECT_EQ(raw[0] % std::ptrdiff_t(sizeof(void*)), 1) << "not a virtual operation";
  return (raw[0] - 1) / std::ptrdiff_t(sizeof(void*));
}

// The engine's virtual operations are its nineteen queries and hooks, in
// their order, with nothing else among or after them: an engine ends as the
// kind it was made (no virtual destructor), the thread hooks answer by the
// engine's kind, and the complex layers' design report is the slot after the
// nineteen.
TEST(SliceEngine, VirtualOperationsAreTheNineteenThenTheComplexReport) {
  using E = CTiaoFenFaBase;
  const std::ptrdiff_t slots[] = {
      SlotOf(&E::GetTuZhuZhong),   SlotOf(&E::GetTuTiaoHeZai),    SlotOf(&E::GetC),
      SlotOf(&E::GetFai),          SlotOf(&E::GetCFai),           SlotOf(&E::GetJinDaiLi),
      SlotOf(&E::AddFenJieDian),   SlotOf(&E::GetFuJiaLi),        SlotOf(&E::GetJinDaiJiaoDu),
      SlotOf(&E::BeginSurface),    SlotOf(&E::EndFirstPass),      SlotOf(&E::UseGroundPoints),
      SlotOf(&E::DesignAnchors),   SlotOf(&E::DealSearchResult),  SlotOf(&E::BeginAnchorDesign),
      SlotOf(&E::EndAnchorDesign), SlotOf(&E::Draw_KCurve),       SlotOf(&E::CheckSearch),
      SlotOf(&E::Draw_Extra),      SlotOf(&CTiaoFenFa_FuZa::Out_MaoGanSheJi)};
  for (std::ptrdiff_t i = 0; i < std::ptrdiff_t(std::size(slots)); ++i) EXPECT_EQ(slots[i], i) << "operation " << i + 1;
}
#endif

// A kind's engine works on the item's own settings, ground and strips; the
// extra forces count only where they are not nil.
TEST(SliceEngine, KindCopiesTheItemAndSumsItsExtraForces) {
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
  d.m_nYuanHuFangFa = 2;
  d.m_fYuanXinBuChang = 0.25f, d.m_fBanJingBuChang = 0.75f;
  d.m_fChuKouBuChang = 2.0f, d.m_fRuKouBuChang = 3.0f;
  d.m_fHuDiShang = 4.0f, d.m_fHuDiXia = -6.0f;
  d.m_nJinDaiShu = 1;
  d.m_JinDai[0].m_fGaoDu = 2.5f, d.m_JinDai[0].m_fZongChang = 8.0f, d.m_JinDai[0].m_fQingJiao = 30.0f;
  CTiaoFenFa_DengHou e(&d);
  EXPECT_EQ(e.m_nMethod, 2);
  EXPECT_FLOAT_EQ(e.m_fYuanXinBuChang, 0.25f);
  EXPECT_FLOAT_EQ(e.m_fBanJingBuChang, 0.75f);
  EXPECT_FLOAT_EQ(e.m_fChuKouBuChang, 2.0f);
  EXPECT_FLOAT_EQ(e.m_fRuKouBuChang, 3.0f);
  EXPECT_FLOAT_EQ(e.m_fHuDiYMax, 4.0f);
  EXPECT_FLOAT_EQ(e.m_fHuDiYMin, -6.0f);
  // The toe, the face's top, the crest's end, framed 1000 m out.
  ASSERT_EQ(e.m_nPoXianNum, 5);
  const float gx[] = {-1000, 0, 10, 110, 1110}, gy[] = {0, 0, 5, 5, 5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(e.m_fPoXianX[i], gx[i]) << i;
    EXPECT_FLOAT_EQ(e.m_fPoXianY[i], gy[i]) << i;
  }
  // Half way up the 2:1 face, 8 m at 30 degrees below the horizontal.
  ASSERT_EQ(e.m_nJinDaiNum, 1);
  EXPECT_NEAR(e.m_fJinDaiX1[0], 5.0f, 1e-5f);
  EXPECT_NEAR(e.m_fJinDaiY1[0], 2.5f, 1e-5f);
  EXPECT_NEAR(e.m_fJinDaiX2[0], 5.0f + 8.0f * std::sqrt(3.0f) / 2.0f, 1e-4f);
  EXPECT_NEAR(e.m_fJinDaiY2[0], 2.5f - 4.0f, 1e-4f);

  struct Case {
    float a, b, sum;
  };
  for (const Case& c : {Case{3, 4, 7}, Case{0.000005f, 4, 4}, Case{-2, 0.00001f, -2}, Case{0, 0, 0}}) {
    e.m_fFuJiaLi[0] = c.a, e.m_fFuJiaLi[1] = c.b, e.m_fFuJiaLi[2] = 100;
    float v = -1;
    int flag = -1;
    EXPECT_EQ(e.GetFuJiaLi(0, 0, 1, &v, &flag), 1);
    EXPECT_FLOAT_EQ(v, c.sum);
    EXPECT_EQ(flag, 0);
  }
}

}  // namespace

namespace {

// The residual force's arcs share the strips between them: a crossing right
// on the boundary of two windows counts once, for the window it closes.
TEST(SliceEngine, WindowedStripForceCountsABoundaryCrossingOnce) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1, d.m_nMuBiao = 0;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 50, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
  d.CalcJinDaiDuanDian();
  CTiaoFenFa_DengHou e(&d);
  const float xc = 5, yc = 25, r = std::sqrt(650.0f);
  float p[2][4];
  ASSERT_EQ(e.JinDaiCrossings(0, xc, yc, r, p), 1);
  float whole1 = 0, whole2 = 0;
  e.Get_JinDaiLi_InRange(0, xc, yc, r, p[0][0], p[0][1], p[0][2], p[0][3], &whole1, &whole2, 0);
  ASSERT_GT(whole1, 0.0f);
  const float at = get_line_angle(xc, yc, p[0][0], p[0][1]);
  struct Case {
    float lo, hi;
    bool counts;
  };
  for (const Case& c : {Case{at - 0.5f, at, true}, Case{at, at + 0.5f, false}, Case{at - 0.5f, at + 0.5f, true},
                        Case{at + 0.1f, at + 0.5f, false}}) {
    e.m_fJinDaiSum1 = e.m_fJinDaiSum2 = 0.0f;
    e.m_fJiaoMin = c.lo, e.m_fJiaoMax = c.hi;
    float t1 = -1, t2 = -1;
    const float got = e.Get_JinDaiLi_InRange(0, xc, yc, r, p[0][0], p[0][1], p[0][2], p[0][3], &t1, &t2, 1);
    EXPECT_FLOAT_EQ(got, c.counts ? whole1 : 0.0f) << c.lo << " " << c.hi;
    EXPECT_FLOAT_EQ(e.m_fJinDaiSum1, c.counts ? whole1 : 0.0f);
    EXPECT_FLOAT_EQ(e.m_fJinDaiSum2, c.counts ? whole2 : 0.0f);
  }
}


// The reinforcement of a circle: worked out it gives its resisting sum and,
// with a book, the strips' table (not under an anchor design, whose anchors
// are reported apart); asked to draw with a canvas it draws and works nothing
// out; asked to draw without one it works the forces but writes no table.
// A window's sums start afresh for every arc of the residual force.
TEST(SliceEngine, StripForcesAreWorkedTabledOrDrawnAsAsked) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1, d.m_nMuBiao = 0;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 50, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 1;
  CTiaoFenFa_DengHou e(&d);
  const float xc = 5, yc = 25, r = std::sqrt(650.0f);
  auto tabled = [&](int draw, float* sum) {
    FILE* fp = std::tmpfile();
    e.m_fpOut = fp;
    *sum = e.Cal_JinDaiLi(xc, yc, r, draw, 0, 0, 0);
    e.m_fpOut = nullptr;
    std::rewind(fp);
    std::string text;
    for (int ch; (ch = std::fgetc(fp)) != EOF;) text += static_cast<char>(ch);
    std::fclose(fp);
    return text;
  };
  float sum = 0;
  const std::string table = tabled(0, &sum);
  ASSERT_GT(sum, 0.0f);
  const float normal = e.m_fJinDaiFaXiang;
  EXPECT_GT(normal, 0.0f);
  EXPECT_NE(table.find(" 筋带号    锚固抗拔"), std::string::npos) << table;
  char row[64];
  std::snprintf(row, sizeof row, "%8.3f", sum);
  EXPECT_NE(table.find("   1   "), std::string::npos) << table;
  EXPECT_NE(table.find(row), std::string::npos) << table;
  // Drawn without a canvas: the same forces, no table.
  float again = 0;
  EXPECT_EQ(tabled(1, &again), "");
  EXPECT_FLOAT_EQ(again, sum);
  // Drawn on a canvas: the strip whole and its part beyond, nothing worked out.
  CBase_SGT c;
  e.m_pSGT = &c;
  float drawn = -1;
  EXPECT_EQ(tabled(1, &drawn), "");
  EXPECT_EQ(drawn, 0.0f);
  e.m_pSGT = nullptr;
  int lines = 0;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) lines += x->m_nType == DXF_LINE;
  EXPECT_EQ(lines, 2);
  // An anchor design: its forces, no table.
  d.m_nMuBiao = 2;
  float designed = 0;
  EXPECT_EQ(tabled(0, &designed), "");
  EXPECT_GT(designed, 0.0f);
  d.m_nMuBiao = 0;
  // A window holding the crossing gives the whole strip's parts, each time anew;
  // one beside it nothing.
  float p[2][4];
  ASSERT_EQ(e.JinDaiCrossings(0, xc, yc, r, p), 1);
  const float at = get_line_angle(xc, yc, p[0][0], p[0][1]);
  for (int k = 0; k < 2; ++k) {
    float Pt = -1, Pn = -1;
    EXPECT_EQ(e.Cal_TiaoJinDaiLi(xc, yc, r, at - 0.2f, at + 0.2f, &Pt, &Pn), 1);
    EXPECT_FLOAT_EQ(Pt, sum);
    EXPECT_GT(Pn, 0.0f);
  }
  float Pt = -1, Pn = -1;
  EXPECT_EQ(e.Cal_TiaoJinDaiLi(xc, yc, r, at + 0.1f, at + 0.5f, &Pt, &Pn), 1);
  EXPECT_EQ(Pt, 0.0f);
  EXPECT_EQ(Pn, 0.0f);
}

}  // namespace

namespace {
// A circle's breaks start from the engine's own ground line: a point whose
// segment lies wholly left of the circle bounds nothing, nor does any past the
// first segment wholly right of it; the sides and the crossings come after
// (a dry slope has none: the level ground's pair between the sides holds the piece).
TEST(SliceBoundaries, GroundPointsOutsideTheCircleAreNotBreaks) {
  CSlipcalData_DengHou d = Homogeneous(20.0f, 10.0f, 20.0f, 10.0f, 25.0f);
  CTiaoFenFa_DengHou e(&d);
  ASSERT_EQ(e.m_nPoXianNum, 5);  // -1000, 0, 20, 120, 1120
  std::vector<std::pair<float, float>> pieces;
  ASSERT_EQ(e.ArcPieces(60.0f, 30.0f, 25.0f, pieces), 1);
  const std::vector<float> want{20, 35, 85, 120};
  ASSERT_EQ(e.m_arrFenJieX.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(e.m_arrFenJieX[i], want[i], 0.0005f) << i;
  EXPECT_NEAR(pieces[0].first, 45.0f, 0.0005f);
  EXPECT_NEAR(pieces[0].second, 75.0f, 0.0005f);
}

// Complex layers keep a surface's breaks once its first pass has indexed its
// points; the next surface starts its own.
TEST(SliceBoundaries, ComplexLayersKeepASurfacesBreaksAfterItsFirstPass) {
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20.0f, 10.0f, 20.0f, 10.0f, 25.0f);
  CTiaoFenFa_FuZa e(&d);
  e.m_nMethod = 1;
  const float r = std::sqrt(650.0f);
  e.BeginSurface();
  EXPECT_EQ(e.UseGroundPoints(), 1);
  ASSERT_LT(e.Get_K(5.0f, 25.0f, r), kNoResult);
  EXPECT_EQ(e.UseGroundPoints(), 0);
  std::vector<std::pair<float, float>> pieces, again;
  e.ArcPieces(5.0f, 25.0f, r, pieces);
  const std::vector<float> kept = e.m_arrFenJieX;
  // Not rebuilt: a ground point moved would be a break moved.
  ASSERT_FLOAT_EQ(e.m_fPoXianX[2], 20.0f);
  e.m_fPoXianX[2] = 19.0f;
  // Each walk starts from the breaks as built, not from what the list holds.
  e.m_arrFenJieX.push_back(1.0e6f);
  e.ArcPieces(5.0f, 25.0f, r, again);
  EXPECT_EQ(again, pieces);
  EXPECT_EQ(e.m_arrFenJieX, kept);
  e.m_fPoXianX[2] = 20.0f;
  // Another circle is never cut at those, not even once Janbu's side forces
  // have walked a list of their own for it and marked it as that circle's.
  std::vector<float> H, E;
  // (room for more slices than the circle cuts: the walk must run)
  e.Cal_Janbu_E(60.0f, 30.0f, 25.0f, 1000, H, E);
  e.ArcPieces(60.0f, 30.0f, 25.0f, again);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NEAR(again[0].first, 45.0f, 0.0005f);
  EXPECT_NEAR(again[0].second, 75.0f, 0.0005f);
  CSlipcalData_DengHou u = Homogeneous(20.0f, 10.0f, 20.0f, 10.0f, 25.0f);
  CTiaoFenFa_DengHou uniform(&u);
  ASSERT_LT(uniform.Get_K(5.0f, 25.0f, r), kNoResult);
  EXPECT_EQ(uniform.UseGroundPoints(), 1);
}
}  // namespace

namespace {
// The engine's ground line frames the slope 1000 m out on both sides; in the
// complex layers' line a vertical segment gives no point, its rise going to the
// next point, where the other kinds keep both points of the step.
TEST(SliceEngine, GroundLineOfEachKind) {
  const float seg[][2] = {{10, 5}, {0, 2}, {10, 3}, {100, 0}};
  CSlipcalData_DengHou u = Homogeneous(20.0f, 10.0f, 20.0f, 10.0f, 25.0f);
  CSlipcalData_FuZa c = slipcal_calc_test::HomogeneousComplex(20.0f, 10.0f, 20.0f, 10.0f, 25.0f);
  for (CSlipcalData* d : {static_cast<CSlipcalData*>(&u), static_cast<CSlipcalData*>(&c)}) {
    d->m_nPoXianShu = 4;
    for (int i = 0; i < 4; ++i) d->m_PoXian[i].m_fDx = seg[i][0], d->m_PoXian[i].m_fDy = seg[i][1];
  }
  const CTiaoFenFa_DengHou eu(&u);
  const CTiaoFenFa_FuZa ec(&c);
  const std::vector<std::pair<float, float>> uniform{{-1000, 0}, {0, 0}, {10, 5}, {10, 7}, {20, 10}, {120, 10}, {1120, 10}};
  std::vector<std::pair<float, float>> complex = uniform;
  complex.erase(complex.begin() + 3);  // the vertical segment gives no point
  for (const auto& [e, want] : {std::pair<const CTiaoFenFaBase*, const std::vector<std::pair<float, float>>*>{&eu, &uniform},
                                {&ec, &complex}}) {
    ASSERT_EQ(e->m_nPoXianNum, static_cast<int>(want->size()));
    for (size_t i = 0; i < want->size(); ++i) {
      EXPECT_FLOAT_EQ(e->m_fPoXianX[i], (*want)[i].first) << i;
      EXPECT_FLOAT_EQ(e->m_fPoXianY[i], (*want)[i].second) << i;
    }
  }
}
}  // namespace
