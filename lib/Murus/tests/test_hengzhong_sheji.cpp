// Automatic design of the balance-weight and relief-shelf walls: the least
// shelf (or upper back slope) and toe step that pass every combination,
// checked again by the book.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
// Railway rules with a train near the wall: four combinations, the worst governs the design.
template <class W>
W Trains(int target) {
  W w;
  w.m_nBiaoZhun = BZ_TIELU;
  w.m_nHuanJing = 0, w.m_nJiChuLeiXing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 0.5f + 6 * i, t.m_fB0 = 3.5f, t.m_fH0 = 2.0f;
  }
  w.m_nSheJiTiaoZheng = target;
  return w;
}

template <class J, class W>
int Passes(W w) {
  w.m_nJiSuanMuBiao = 0;
  J j;
  if (wall_test::Calculate(j, w) != 1) return -1;
  return j.m_bAllOK;
}

// For both targets: a wall too small for the trains (a narrow shelf, or a vertical upper back)
// whose upper wall stands by itself, designed; the designed section passes, one step less fails.
template <class J, class W>
void DesignCase(const char* name, float W::*shelf, float narrow, float bearing, std::initializer_list<int> targets) {
  for (const int target : targets) {
    W w = Trains<W>(target);
    w.m_fB_Ding = 1.5f, w.m_fChengZaiLi = bearing;
    if (target) w.m_fBeiPo_Shang = 0, w.*shelf = 2 * narrow;
    else w.*shelf = narrow;
    ASSERT_EQ((Passes<J, W>(w)), 0) << name << " " << target;
    w.m_nJiSuanMuBiao = 1;
    J j;
    W d = w;
    if constexpr (requires(W* p) { j.JiSuan(p); }) {
      // The calculation leaves the designed section in the model it was handed.
      ASSERT_EQ(j.JiSuan(&d), 1) << name << " " << target << " " << j.m_strError.GetString();
    } else {
      ASSERT_EQ(wall_test::Calculate(j, w), 1) << name << " " << target << " " << j.m_strError.GetString();
      (target ? d.m_fBeiPo_Shang : d.*shelf) = j.m_fSheJi_V;
      d.m_fB1 = j.m_fSheJi_B1, d.m_fH1 = j.m_fSheJi_H1, d.m_fB2 = d.m_fH2 = 0;
    }
    EXPECT_EQ(j.m_bAllOK, 1) << name << " " << target;
    const float designed = target ? d.m_fBeiPo_Shang : d.*shelf;
    EXPECT_EQ((Passes<J, W>(d)), 1) << name << " " << target;
    const float step = target ? 0.001f : 0.01f;
    if (designed >= step) {
      W less = d;
      (target ? less.m_fBeiPo_Shang : less.*shelf) -= step;
      EXPECT_EQ((Passes<J, W>(less)), 0) << name << " " << target << " at " << designed;
    }
  }
}
}  // namespace

TEST(ShelfWallDesign, TheDesignedWallPassesEveryCombinationAndNoLessWould) {
  wall_test::WorkFolder work;
  DesignCase<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight", &CDTQ_HengZhong::m_fTaiKuan, 0.4f, 500, {0, 1});
  // A longer relief shelf moves the resultant toward the heel: this wall is sized by its upper back.
  DesignCase<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief shelf", &CDTQ_XieHeBan::m_fXieHeBanChang, 0.4f, 500, {1});
}

TEST(ShelfWallDesign, WithTheSwitchOffTheDesignOnlyChecks) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Trains<CDTQ_HengZhong>(0);
  const float shelf = w.m_fTaiKuan;
  CDTQ_JiSuan_HengZhong j;
  EXPECT_EQ(j.ZiDongSheJi(&w), 1);
  EXPECT_FLOAT_EQ(w.m_fTaiKuan, shelf);
  CDTQ_XieHeBan bad = Trains<CDTQ_XieHeBan>(0);
  bad.m_fH = bad.m_fH_Shang;
  CDTQ_JiSuan_XieHeBan x;
  EXPECT_EQ(x.ZiDongSheJi(&bad), 0);
}

// The design alone writes nothing, also when the model's switch leaves it only the check: no
// earth-pressure diagram and no slip-circle drawing in the work folder, the verdicts in the object.
TEST(ShelfWallDesign, TheDesignAloneLeavesNoFileInTheWorkFolder) {
  for (const int design : {0, 1}) {
    wall_test::WorkFolder work;
    CDTQ_HengZhong hz = Trains<CDTQ_HengZhong>(0);
    CDTQ_XieHeBan xhb = Trains<CDTQ_XieHeBan>(1);
    hz.m_fB_Ding = xhb.m_fB_Ding = 1.5f, hz.m_fChengZaiLi = xhb.m_fChengZaiLi = 500;
    hz.m_fTaiKuan = 0.4f, xhb.m_fBeiPo_Shang = 0, xhb.m_fXieHeBanChang = 0.8f;
    hz.m_bZTWD = xhb.m_bZTWD = 1, hz.m_fZTWD_AnQuan = xhb.m_fZTWD_AnQuan = 1.0f;
    hz.m_nJiSuanMuBiao = xhb.m_nJiSuanMuBiao = design;
    hz.SetFileName("hz"), xhb.SetFileName("xhb");
    CDTQ_JiSuan_HengZhong a;
    CDTQ_JiSuan_XieHeBan b;
    EXPECT_EQ(a.ZiDongSheJi(&hz), 1) << design << " " << a.m_strError.GetString();
    EXPECT_EQ(b.ZiDongSheJi(&xhb), 1) << design << " " << b.m_strError.GetString();
    EXPECT_EQ(a.m_nGK, 4) << design;
    EXPECT_EQ(b.m_nGK, 4) << design;
    for (const auto& e : std::filesystem::directory_iterator(work.Folder()))
      ADD_FAILURE() << design << " left " << e.path().filename().string();
  }
}

// Only a slab answers a failed foundation check: on piles (or on its own footing) nothing changes,
// and the attempt is not the end of the level, whose attempts then run out with the failure message.
TEST(ShelfWallDesign, AFoundationCheckOnPilesChangesNothingAndTheLevelRunsOn) {
  for (const int kind : {0, 4}) {
    CDTQ_XieHeBan w = Trains<CDTQ_XieHeBan>(0);
    w.m_nJiChuLeiXing = kind;
    const CDTQ_XieHeBan before = w;
    CDTQ_JiSuan_XieHeBan j;
    j.m_pDTQ = &w;
    j.m_bOK_JiChu = 0;
    EXPECT_EQ(j.Reset_ChiCun(), 1) << kind;
    EXPECT_EQ(w.m_fXieHeBanChang, before.m_fXieHeBanChang) << kind;
    EXPECT_EQ(w.m_fB1, before.m_fB1) << kind;
    EXPECT_EQ(w.m_JcHNTDiBan.m_fGenBuGao, before.m_JcHNTDiBan.m_fGenBuGao) << kind;
  }
}

// A total height under 1 mm or not above the upper wall is refused by its own message, first,
// by the calculation as by the design alone, and no book is written.
TEST(ShelfWallDesign, AWallNoHigherThanItsUpperWallIsRefusedFirst) {
  wall_test::WorkFolder work;
  struct Row {
    float H, upper;
  } rows[] = {{4.0f, 4.0f}, {3.0f, 4.0f}, {0.0005f, 0.0f}, {-1.0f, -2.0f}};
  auto refused = [](const char* what, const CString& error) {
    const std::vector<JsMessage> log = MessageLog();
    EXPECT_FALSE(log.empty()) << what;
    if (!log.empty()) {
      EXPECT_EQ(log.front().level, 201) << what;
      EXPECT_STREQ(log.front().text.GetString(), "挡墙尺寸输入错误 !") << what;
    }
    EXPECT_STREQ(error.GetString(), "挡墙尺寸输入错误 !") << what;
  };
  for (const Row& r : rows) {
    CDTQ_HengZhong hz = Trains<CDTQ_HengZhong>(0);
    CDTQ_XieHeBan xhb = Trains<CDTQ_XieHeBan>(0);
    hz.m_fH = xhb.m_fH = r.H, hz.m_fH_Shang = xhb.m_fH_Shang = r.upper;
    hz.SetFileName("hz"), xhb.SetFileName("xhb");
    // Refused first: the calculation has not taken the model.
    CDTQ_JiSuan_HengZhong a;
    ClearMessageLog();
    EXPECT_EQ(wall_test::Calculate(a, hz), 0) << r.H;
    refused("balance-weight", a.m_strError);
    EXPECT_EQ(a.m_pDTQ, nullptr) << r.H;
    CDTQ_JiSuan_XieHeBan b;
    ClearMessageLog();
    EXPECT_EQ(wall_test::Calculate(b, xhb), 0) << r.H;
    refused("relief shelf", b.m_strError);
    EXPECT_EQ(b.m_pDTQ, nullptr) << r.H;
    CDTQ_JiSuan_XieHeBan c;
    ClearMessageLog();
    EXPECT_EQ(c.ZiDongSheJi(&xhb), 0) << r.H;
    refused("relief-shelf design", c.m_strError);
    EXPECT_EQ(c.m_pDTQ, nullptr) << r.H;
  }
  // No model at all: either entry of either wall refuses it.
  CDTQ_JiSuan_HengZhong a;
  CDTQ_JiSuan_XieHeBan b;
  EXPECT_EQ(a.JiSuan(nullptr), 0);
  EXPECT_EQ(a.ZiDongSheJi(nullptr), 0);
  EXPECT_EQ(b.JiSuan(nullptr), 0);
  EXPECT_EQ(b.ZiDongSheJi(nullptr), 0);
  EXPECT_FALSE(std::filesystem::exists(work.File("hz_HZ.RTF")));
  EXPECT_FALSE(std::filesystem::exists(work.File("xhb_XHB.RTF")));
  ClearMessageLog();
}

// The first toe step of a wall on its own footing grows under a failed overturning or base check
// from 0.2 m in steps of the level, never wider than a tenth of the wall's height, always one and a
// half times as high as wide; at that bound the design variable grows instead.
TEST(ShelfWallDesign, TheToeStepStaysWithinATenthOfTheWallHeight) {
  struct Row {
    float H, b1, buChang;
    bool overturning;
    float b1After, shelfGrowth;
  } rows[] = {
      {1.5f, 0.0f, 100, true, 0.15f, 0},    // a low wall: the start width is bounded too
      {1.5f, 0.0f, 100, false, 0.15f, 0},   // the same rule for the foundation soil
      {4.0f, 0.0f, 100, true, 0.2f, 0},
      {4.0f, 0.2f, 100, true, 0.4f, 0},     // a whole metre would pass the bound
      {4.0f, 0.25f, 10, false, 0.35f, 0},
      {4.0f, 0.4f, 100, true, 0.4f, 1.0f},  // at the bound the shelf grows
  };
  for (const Row& r : rows) {
    CDTQ_HengZhong w = Trains<CDTQ_HengZhong>(0);
    w.m_nJiChuLeiXing = 0, w.m_bTaiJie = 1, w.m_fH = r.H, w.m_fH_Shang = r.H / 2;
    w.m_fB1 = r.b1, w.m_fH1 = 1.5f * r.b1, w.m_fTaiKuan = 0.5f;
    CDTQ_JiSuan_HengZhong j;
    j.m_fBuChang = r.buChang, j.m_pDTQ = &w;
    j.m_bOK_HuaYi = j.m_bOK_QingFu = j.m_bOK_DiJi = j.m_bOK_JiChu = j.m_bOK_JieMian = 1;
    (r.overturning ? j.m_bOK_QingFu : j.m_bOK_DiJi) = 0;
    EXPECT_EQ(j.Reset_ChiCun(), 1) << r.H << " " << r.b1;
    EXPECT_NEAR(w.m_fB1, r.b1After, 1e-5f) << r.H << " " << r.b1;
    EXPECT_NEAR(w.m_fH1, 1.5f * r.b1After, 1e-5f) << r.H << " " << r.b1;
    EXPECT_NEAR(w.m_fTaiKuan, 0.5f + r.shelfGrowth, 1e-5f) << r.H << " " << r.b1;
  }
}

namespace {
// A wall of the trains on a foundation block, its block given oddly: a slab 1 m thick and 1 m long
// without a key, five steps of 2 m; the ground crosses at 15°.
template <class W>
W OnBlock(int kind, int target, float W::*shelf) {
  W w = Trains<W>(target);
  w.m_fB_Ding = 1.5f, w.m_fChengZaiLi = 500, w.*shelf = 0.4f;
  if (target) w.m_fBeiPo_Shang = 0, w.*shelf = 0.8f;
  w.m_nJiChuLeiXing = kind;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 1.0f, s.m_fGenBuGao = 1.0f, s.m_fDuanTouGao = 1.0f, s.m_fSunTouKuan = s.m_fSunTouGao = 0;
  s.m_fJianYingLi = 1, s.m_fZhuLaYingLi = 0.5f;
  CDTQJc_TaiJie& f = w.m_JcTaiJie;
  f.m_fD1 = 0.3f, f.m_fD2 = 0.4f, f.m_fJinBian = 0.2f, f.m_fZhongBian = 0.1f, f.m_fJiXiongPoDu = 0.25f;
  f.m_nJieShu = 5, f.m_nMaoGanNum = 0;
  for (int i = 0; i < 5; ++i) f.m_fH[i] = 2, f.m_fB[i] = 0.5f;
  w.m_fHengPoJiao = 15;
  w.m_nJiSuanMuBiao = 1;
  return w;
}

// The slab starts from the least one (toe 0.3, root 0.35, end 0.3, key 0.1 by 0.1) and grows by
// the check that fails: the key for its width (0.1 m is too narrow for the trains' thrust), the
// toe for the foundation soil (of the allowable bearing given); the shelf or the upper back for
// the others. The designed wall passes every combination when checked again.
template <class J, class W>
void SlabCase(const char* name, int target, float W::*shelf, bool toeGrows, float bearing) {
  W w = OnBlock<W>(1, target, shelf);
  w.m_fChengZaiLi = bearing;
  J j;
  ASSERT_EQ(j.ZiDongSheJi(&w), 1) << name << " " << j.m_strError.GetString();
  const CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  EXPECT_GT(s.m_fSunTouKuan, 0.1f + 0.5f) << name;
  EXPECT_FLOAT_EQ(s.m_fSunTouGao, s.m_fSunTouKuan) << name;
  EXPECT_GE(s.m_fGenBuGao, 0.35f - 1e-5f) << name;
  EXPECT_NEAR(s.m_fGenBuGao - s.m_fDuanTouGao, 0.05f, 1e-4) << name;
  if (toeGrows) {
    EXPECT_GT(s.m_fXuanTiaoChang, 0.3f + 0.5f) << name;
  } else {
    EXPECT_NEAR(s.m_fXuanTiaoChang, 0.3f, 1e-5) << name;
  }
  EXPECT_TRUE(wall_test::LogHas("基础,验算不满足 !")) << name;
  EXPECT_EQ((Passes<J, W>(w)), 1) << name;
}

// The steps are sized under the designed wall from the cross slope: reach r = d1 + toe margin +
// B − d2 = B + 0.1 m, height tan 15°·r / (1 − 0.25·tan 15°) to 0.1 m, one step below 2.5 m.
template <class J, class W>
void StepsCase(const char* name, int target, float W::*shelf, int heel, int toe) {
  W w = OnBlock<W>(2, target, shelf);
  J j;
  ASSERT_EQ(j.ZiDongSheJi(&w), 1) << name << " " << j.m_strError.GetString();
  float x[40], y[40];
  ASSERT_GT(w.GetQiangJiaoDian(x, y), heel);
  const double t = std::tan(15 * 3.14159265 / 180), r = x[heel] - x[toe] + 0.1;
  const double Hf = std::round((t * r / (1 - 0.25 * t) * 1000 + 5) / 100) * 0.1;
  ASSERT_LE(Hf, 2.5) << name;
  EXPECT_EQ(w.m_JcTaiJie.m_nJieShu, 1) << name;
  EXPECT_NEAR(w.m_JcTaiJie.m_fH[0], Hf, 1e-4) << name;
  EXPECT_EQ((Passes<J, W>(w)), 1) << name;
}
}  // namespace

TEST(ShelfWallDesign, ASlabStartsAtTheLeastAndGrowsWhatItsFailingCheckAsks) {
  wall_test::WorkFolder work;
  // Soil of 300 kPa under the balance-weight wall's slab, which the least toe overloads.
  SlabCase<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight", 0, &CDTQ_HengZhong::m_fTaiKuan, true, 300);
  SlabCase<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief shelf", 1, &CDTQ_XieHeBan::m_fXieHeBanChang, false, 500);
}

TEST(ShelfWallDesign, StepsAreSizedUnderTheDesignedWall) {
  wall_test::WorkFolder work;
  StepsCase<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight", 0, &CDTQ_HengZhong::m_fTaiKuan, 6, 8);
  StepsCase<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief shelf", 1, &CDTQ_XieHeBan::m_fXieHeBanChang, 8, 10);
}

// Combinations of one attempt that fail at different checks grow each check's own dimension: the
// shelf for the sliding and the toe step for the overturning, the slab's toe for the foundation
// soil and its key for the slab, the shelf twice where two checks both ask for it.
TEST(ShelfWallDesign, EachFailingCheckOfAnAttemptGrowsItsOwnDimension) {
  struct Row {
    const char* name;
    int kind, steps;
    bool huaYi, qingFu, diJi, jiChu, jieMian;
    float shelf, b1, toe, key;  // growth at the first level's step of 1 m
  } rows[] = {
      {"sliding and overturning on its toe step", 0, 1, false, false, true, true, true, 1, 0.6f, 0, 0},
      {"overturning and sections without steps", 0, 0, true, false, true, true, false, 2, 0, 0, 0},
      {"foundation soil and key on a slab", 1, 0, true, true, false, false, true, 0, 0, 1, 1},
      {"sliding and sections on a slab", 1, 0, false, true, true, true, false, 2, 0, 0, 0},
  };
  for (const Row& r : rows) {
    CDTQ_HengZhong w = Trains<CDTQ_HengZhong>(0);
    w.m_nJiChuLeiXing = r.kind, w.m_bTaiJie = r.steps, w.m_fH = 8, w.m_fH_Shang = 4;
    w.m_fB1 = r.steps ? 0.2f : 0, w.m_fH1 = 1.5f * w.m_fB1, w.m_fTaiKuan = 0.5f;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.3f, s.m_fGenBuGao = 0.35f, s.m_fDuanTouGao = 0.3f, s.m_fSunTouKuan = s.m_fSunTouGao = 0.1f;
    const CDTQ_HengZhong before = w;
    CDTQ_JiSuan_HengZhong j;
    j.m_fBuChang = 100, j.m_pDTQ = &w;
    j.m_bOK_HuaYi = r.huaYi, j.m_bOK_QingFu = r.qingFu, j.m_bOK_DiJi = r.diJi, j.m_bOK_JiChu = r.jiChu,
    j.m_bOK_JieMian = r.jieMian;
    j.m_bDiBan_TuSun = r.jiChu;
    EXPECT_EQ(j.Reset_ChiCun(), 1) << r.name;
    EXPECT_NEAR(w.m_fTaiKuan - before.m_fTaiKuan, r.shelf, 1e-5f) << r.name;
    EXPECT_NEAR(w.m_fB1 - before.m_fB1, r.b1, 1e-5f) << r.name;
    EXPECT_NEAR(s.m_fXuanTiaoChang - before.m_JcHNTDiBan.m_fXuanTiaoChang, r.toe, 1e-5f) << r.name;
    EXPECT_NEAR(s.m_fSunTouKuan - before.m_JcHNTDiBan.m_fSunTouKuan, r.key, 1e-5f) << r.name;
    EXPECT_FLOAT_EQ(s.m_fSunTouGao, s.m_fSunTouKuan) << r.name;
  }
}

namespace {
// A wall on a reinforced-concrete slab, which carries no key, given a key to be sized, a base
// slope and the sizes of toe steps it does not have.
template <class W>
W KeyOnASlab() {
  W w = Trains<W>(0);
  w.m_fB_Ding = 1.5f;
  w.m_bTaiJie = 0, w.m_fB1 = 0.3f, w.m_fH1 = 0.45f, w.m_fB2 = 0.2f, w.m_fH2 = 0.35f;
  w.m_nJiChuLeiXing = 1, w.m_fJiDiPoLv = 0.1f;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fTuSun_BT1 = 0.4f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.6f;
  w.SetFileName("slab");
  return w;
}

// Each entry of one wall, checking and, where the slab wall can be designed, designing: the
// calculation works on the wall as it can stand (no key is sized on the slab, so the design can
// end), while the caller's model keeps its key, its base slope and, when nothing was designed, the
// toe steps as given.
template <class J, class W>
void KeepsWhatTheCheckClears(const char* name, std::initializer_list<int> modes) {
  struct Row {
    const char* entry;
    int (J::*run)(W*);
  } rows[] = {{"JiSuan", &J::JiSuan}, {"ZiDongSheJi", &J::ZiDongSheJi}};
  for (const Row& r : rows) {
    for (const int design : modes) {
      SCOPED_TRACE(std::string(name) + " " + r.entry + " design " + std::to_string(design));
      wall_test::WorkFolder work;
      W w = KeyOnASlab<W>();
      w.m_nJiSuanMuBiao = design;
      const W given = w;
      J j;
      ClearMessageLog();
      ASSERT_EQ((j.*r.run)(&w), 1) << j.m_strError.GetString();
      EXPECT_EQ(j.m_pDTQ, &w);
      EXPECT_EQ(w.m_nJiChuLeiXing, 1);
      EXPECT_EQ(w.m_bTuSun, 1);
      EXPECT_EQ(w.m_nTuSunSheJi, 1);
      EXPECT_FLOAT_EQ(w.m_fTuSun_BT1, given.m_fTuSun_BT1);
      EXPECT_FLOAT_EQ(w.m_fTuSun_BT, given.m_fTuSun_BT);
      EXPECT_FLOAT_EQ(w.m_fTuSun_HT, given.m_fTuSun_HT);
      EXPECT_FLOAT_EQ(w.m_fJiDiPoLv, given.m_fJiDiPoLv);
      EXPECT_EQ(w.m_bTaiJie, 0);
      EXPECT_EQ(w.m_nZuHeNum, j.m_nGK);
      if (design) {
        // The design ended, as it cannot with a key still to be sized.
        EXPECT_TRUE(wall_test::LogHas(",验算满足 !"));
        EXPECT_EQ(w.m_fB1, 0);
        EXPECT_EQ(w.m_fB2, 0);
      } else {
        EXPECT_FLOAT_EQ(w.m_fB1, given.m_fB1);
        EXPECT_FLOAT_EQ(w.m_fH1, given.m_fH1);
        EXPECT_FLOAT_EQ(w.m_fB2, given.m_fB2);
        EXPECT_FLOAT_EQ(w.m_fH2, given.m_fH2);
      }
    }
  }
  ClearMessageLog();
}
}  // namespace

// What the model's check clears for the calculation (toe steps the wall does not have, a key on a
// slab) stays the calculation's: the caller's model comes back with them as it was handed over.
TEST(ShelfWallDesign, TheCallersModelKeepsWhatTheCheckClearsForTheCalculation) {
  KeepsWhatTheCheckClears<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight", {0, 1});
  // The relief shelf on this slab finds no passing section within the design's limits.
  KeepsWhatTheCheckClears<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief shelf", {0});
}

// With the key to be sized every attempt ends after the sliding check: a section judged by its
// sliding alone is never reported as designed, whether the model or the caller asks for the key.
TEST(ShelfWallDesign, AKeyToBeSizedLeavesTheSectionUndesigned) {
  wall_test::WorkFolder work;
  for (const bool caller : {false, true}) {
    auto run = [caller](auto w, auto j, const char* name) {
      w.m_fB_Ding = 1.5f, w.m_nJiSuanMuBiao = 1, w.m_bTuSun = 1, w.m_nTuSunSheJi = caller ? 0 : 1;
      w.m_fTuSun_BT1 = 0.5f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f, w.m_fJiDiPoLv = 0;
      j.m_bTuSunSheJi = caller;
      ClearMessageLog();
      EXPECT_EQ(j.ZiDongSheJi(&w), 0) << name << " " << caller;
      EXPECT_STREQ(j.m_strError.GetString(), "自动设计截面失败，请您手动设计 !") << name << " " << caller;
      EXPECT_FALSE(wall_test::LogHas(",验算满足 !")) << name << " " << caller;
    };
    run(Trains<CDTQ_HengZhong>(0), CDTQ_JiSuan_HengZhong(), "balance-weight");
    run(Trains<CDTQ_XieHeBan>(0), CDTQ_JiSuan_XieHeBan(), "relief shelf");
  }
}

namespace {
// The model as its file would hold it: what a calculation may have left in it, byte for byte.
std::string Saved(const wall_test::WorkFolder& work, CDTQ_HengZhong w) {
  const std::string path = work.File("saved.dat");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return {};
  w.SaveData(f);
  std::fclose(f);
  return wall_test::ReadBytes(path);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The trains' wall with its shelf too narrow to stand, named so that it writes its book.
CDTQ_HengZhong Narrow() {
  CDTQ_HengZhong w = Trains<CDTQ_HengZhong>(0);
  w.m_fB_Ding = 1.5f, w.m_fChengZaiLi = 500, w.m_fTaiKuan = 0.4f;
  w.SetFileName("hz");
  return w;
}
}  // namespace

// A run that ends leaves in the caller's model the section it designed and the records of the
// combinations it calculated (their required factors), the foundation kind as given; a run that is
// refused or whose design fails leaves the model as it was handed over, byte for byte.
TEST(BalanceWeightEntry, TheCallersModelKeepsWhatARunThatEndsLeavesAndNothingOfOneThatDoesNot) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Narrow();
  w.m_nJiSuanMuBiao = 1, w.m_nJiChuLeiXing = 3;
  w.m_JcHuanTianTu.m_fH = 1, w.m_JcHuanTianTu.m_fKuoSanJiao = 30, w.m_JcHuanTianTu.m_fGama = 19;
  w.m_JcHuanTianTu.m_fChengZaiLi = 2000;
  CDTQ_JiSuan_HengZhong j;
  CDTQ_HengZhong designed = w;
  ASSERT_EQ(j.JiSuan(&designed), 1) << j.m_strError.GetString();
  EXPECT_GT(designed.m_fTaiKuan, w.m_fTaiKuan + 0.01f);
  EXPECT_EQ(designed.m_nJiChuLeiXing, 3);
  EXPECT_EQ(designed.m_nJiSuanMuBiao, 1);
  ASSERT_EQ(designed.m_nZuHeNum, j.m_nGK);
  ASSERT_GT(j.m_nGK, 1);
  for (int k = 0; k < j.m_nGK; ++k) {
    // The railway's [Kc] and [K0] of a main, an additional or a seismic combination.
    const float Kc = designed.m_ZuHe[k].m_fXiShuA, K0 = designed.m_ZuHe[k].m_fXiShuB;
    EXPECT_TRUE((Kc == 1.3f && K0 == 1.6f) || (Kc == 1.2f && K0 == 1.4f) || (Kc == 1.1f && K0 == 1.2f))
        << k << ": " << Kc << ", " << K0;
  }
  // The section the run designed is the one its book checked: calculated again it passes.
  CDTQ_HengZhong again = designed;
  again.m_nJiSuanMuBiao = 0;
  CDTQ_JiSuan_HengZhong check;
  ASSERT_EQ(check.JiSuan(&again), 1) << check.m_strError.GetString();
  EXPECT_EQ(check.m_bAllOK, 1);
  EXPECT_FLOAT_EQ(again.m_fTaiKuan, designed.m_fTaiKuan);

  struct Row {
    const char* what;
    std::function<void(CDTQ_HengZhong&)> set;
  } rows[] = {
      {"no higher than its upper wall", [](CDTQ_HengZhong& m) { m.m_fH = m.m_fH_Shang; }},
      {"slope starting below the upper wall",
       [](CDTQ_HengZhong& m) { m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = m.m_fH_Shang + 1; }},
      {"a design that cannot succeed (key to be sized)",
       [](CDTQ_HengZhong& m) {
         m.m_bTuSun = 1, m.m_nTuSunSheJi = 1, m.m_fTuSun_BT1 = m.m_fTuSun_BT = m.m_fTuSun_HT = 0.5f;
         m.m_nJiChuLeiXing = 0, m.m_fJiDiPoLv = 0;
       }},
  };
  // The book of the run before them stays as it was.
  const std::string book = wall_test::ReadBytes(work.File("hz_HZ.RTF"));
  ASSERT_FALSE(book.empty());
  auto held = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDOK); });
  for (const Row& r : rows) {
    CDTQ_HengZhong m = w;
    r.set(m);
    const std::string before = Saved(work, m);
    CDTQ_JiSuan_HengZhong refused;
    EXPECT_EQ(refused.JiSuan(&m), 0) << r.what;
    EXPECT_FALSE(refused.m_strError.IsEmpty()) << r.what;
    EXPECT_EQ(Saved(work, m), before) << r.what;
    EXPECT_EQ(wall_test::ReadBytes(work.File("hz_HZ.RTF")), book) << r.what;
  }
  SetMessageBoxHandler(held);
  ClearMessageLog();
}

// The worst results are written only into a stream; without one nothing is written and 0 returned.
TEST(BalanceWeightEntry, TheWorstResultsNeedAStream) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_HengZhong j;
  EXPECT_EQ(j.Out_Result_Worst(nullptr), 0);
  CDTQ_HengZhong w = Narrow();
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.Out_Result_Worst(nullptr), 0);
}

// With the design on, the section is designed once for every combination before the book is
// written, and the book then checks each combination of the designed section once, in full: one
// design (one opening line, three levels each ending in success), one sliding check and one
// circle per combination, the echo showing the designed shelf.
TEST(BalanceWeightEntry, TheBookChecksTheDesignedSectionOnceForEachCombination) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Narrow();
  w.m_nJiSuanMuBiao = 1, w.m_bZTWD = 1, w.m_fZTWD_AnQuan = 1.0f;
  CDTQ_JiSuan_HengZhong j;
  ClearMessageLog();
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 4);
  int openings = 0, passed = 0;
  for (const JsMessage& m : MessageLog()) {
    const std::string t = m.text.GetString();
    openings += t == std::string(41, '=');
    passed += t.find(",验算满足 !") != std::string::npos;
  }
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(passed, 3);
  EXPECT_EQ(Count(text, "(一) 滑动稳定性验算"), j.m_nGK);
  EXPECT_EQ(Count(text, "(六) 墙底截面强度验算"), j.m_nGK + 1);  // and once among the worst results
  EXPECT_EQ(Count(text, ") 整体稳定验算\n"), j.m_nGK + 1);  // and the closing part's
  EXPECT_EQ(Count(text, "整体稳定验算最不利为"), 1);
  for (int k = 0; k < j.m_nGK; ++k) EXPECT_EQ(Count(text, "第 " + std::to_string(k + 1) + " 种情况:  "), 1) << k;
  EXPECT_EQ(j.m_bAllOK, 1);
  ClearMessageLog();
}

// A design attempt stops a combination at its first failing check and leaves the later flags
// satisfied, so that only that check's dimension grows; the full check of the same combination
// runs to its end and finds the same check failing first.
TEST(BalanceWeightEntry, ADesignAttemptStopsAtTheFirstFailingCheck) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Narrow();
  w.m_nJiSuanMuBiao = 0;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(j.ZiDongSheJi(&w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_bAllOK, 0);
  int stopped = 0;
  for (int k = 0; k < j.m_nGK; ++k) {
    j.m_nCurGK = k;
    ASSERT_EQ(j.JiSuan_OneZuhe(j.m_nCode[k], 1), 1) << k;
    const int full[5] = {j.m_bOK_HuaYi, j.m_bOK_QingFu, j.m_bOK_DiJi, j.m_bOK_JiChu, j.m_bOK_JieMian};
    const int r = j.YanSuan(j.m_nCode[k], 1);
    const int attempt[5] = {j.m_bOK_HuaYi, j.m_bOK_QingFu, j.m_bOK_DiJi, j.m_bOK_JiChu, j.m_bOK_JieMian};
    const int first = static_cast<int>(std::find(full, full + 5, 0) - full);
    EXPECT_EQ(r, first == 5) << k;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(attempt[i], i == first ? 0 : 1) << k << " flag " << i;
    stopped += first < 5;
  }
  EXPECT_GT(stopped, 0);
}
