// Back analysis of slip-surface strength: the block of 500 kN on a 26.565°
// slip 11.18 m long in limit equilibrium, and two surfaces that fix c and φ together.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "pilex/capdesign.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "pilex/progress.h"
#include "pilex_fixtures.h"
#include "suite/dxf_audit.h"
#include "pilex/zm_ffx.h"

namespace {

// A block on one straight slip (dx, dy) under level ground at the slip's top.
void Block(CFFXData::Surface& s, float dx, float dy, float c, float phi) {
  s.m_fPoY0 = dy, s.m_nPoNum = 1;
  s.m_Po[0] = CHuaMianXianDuan();
  s.m_Po[0].m_fDx = 10, s.m_Po[0].m_fDy = 0, s.m_Po[0].m_nFuJiaLiNum = 0;
  s.m_fShuiY0 = -50, s.m_nShuiNum = 1;
  s.m_Shui[0] = CHuaMianXianDuan();
  s.m_Shui[0].m_fDx = 20, s.m_Shui[0].m_fDy = 0;
  s.m_fHuaY0 = 0, s.m_nHuaNum = 1;
  s.m_Hua[0] = CHuaMianXianDuan();
  s.m_Hua[0].m_fDx = dx, s.m_Hua[0].m_fDy = dy, s.m_Hua[0].m_nFuJiaLiNum = 0;
  s.m_Hua[0].m_fNianJuLi = c, s.m_Hua[0].m_fMoCaJiao = phi;
  s.m_nTuCengNum = 1, s.m_fTuCengY0 = -100;
  s.m_TuCeng[0].m_fGama = 20, s.m_TuCeng[0].m_fGamaSat = 20, s.m_TuCeng[0].m_fHou = 200;
}

std::unique_ptr<CCapdesignData> Item(int mode) {
  auto m = std::make_unique<CCapdesignData>();
  CFFXData& f = m->m_FFXData;
  f.m_nMuBiao = mode, f.m_nMoXing = 0, f.m_fK = 1, f.m_nDongShui = 0, f.m_nJingShui = 0, f.m_nChengYaShui = 0;
  f.m_nBianHao = 1, f.m_fMaxC = 100, f.m_fMaxFai = 50;
  Block(f.m_S1, 10, 5, 0, 20);
  Block(f.m_S2, 3, 3, 0, 20);
  return m;
}

struct ModeCase {
  int mode;
  float expect;
};

class OneSurface : public ::testing::TestWithParam<ModeCase> {};

// c = (W sin a − W cos a tan 20°) / L = 5.441 kPa; φ for c 0 = a = 26.565°.
TEST_P(OneSurface, StrengthThatBalancesTheBlock) {
  auto m = Item(GetParam().mode);
  CZM_JiSuan_FanFenXi f;
  f.m_pData = m.get();
  ASSERT_EQ(f.Cal_FFX(nullptr, nullptr), 1);
  const CHuaMianXianDuan& s = f.m_HuaPo.m_HuaMian[0];
  EXPECT_NEAR(GetParam().mode == 1 ? s.m_fNianJuLi : s.m_fMoCaJiao, GetParam().expect, 0.1f);
  EXPECT_LT(std::fabs(f.Cal_XiaHuaLi(&f.m_HuaPo, nullptr)), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, OneSurface, ::testing::Values(ModeCase{1, 5.441f}, ModeCase{0, 26.565f}));

// First block: c = 20 − 40 tan φ; the small 45° block: c = 15 − 15 tan φ; so tan φ = 0.2, c = 12.
TEST(TwoSurfaces, OnePairBalancesBoth) {
  auto m = Item(2);
  CZM_JiSuan_FanFenXi f;
  f.m_pData = m.get();
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->Write_Tables();
  ASSERT_EQ(f.Cal_FFX(nullptr, canvas.get()), 1);
  pilex_test::WorkFolder work;
  const std::string path = std::string(G_strWorkPath.GetString()) + "ffx.dxf";
  canvas->Write_MemDxf_To_File(path.c_str());
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
    EXPECT_GT(a.entities, 20);  // both surfaces and the model
  }
  EXPECT_LT(std::fabs(f.Cal_XiaHuaLi(&f.m_HuaPo, nullptr)), 1.0f);
  EXPECT_LT(std::fabs(f.Cal_XiaHuaLi(&f.m_HuaPo2, nullptr)), 1.0f);
  EXPECT_FLOAT_EQ(f.m_HuaPo.m_HuaMian[0].m_fNianJuLi, f.m_HuaPo2.m_HuaMian[0].m_fNianJuLi);
  // The search takes the first angle, in 0.01° steps, at which both thrusts are within 1 kN:
  // on the first block's line, near the exact pair.
  const float c = f.m_HuaPo.m_HuaMian[0].m_fNianJuLi, phi = f.m_HuaPo.m_HuaMian[0].m_fMoCaJiao;
  EXPECT_NEAR(c, 20 - 40 * std::tan(phi * 3.14159265 / 180), 0.15);
  EXPECT_NEAR(phi, 11.31, 1.0);
  EXPECT_NEAR(c, 12, 1.0);
}

TEST(TwoSurfaces, ALargestAngleOfZeroFailsAtOnce) {
  auto m = Item(2);
  m->m_FFXData.m_fMaxFai = 0;
  CZM_JiSuan_FanFenXi f;
  f.m_pData = m.get();
  EXPECT_EQ(f.Cal_FFX(nullptr, nullptr), 0);
}

TEST(OneSurface, ValueOutOfRangeFailsAndKeepsTheSurface) {
  auto m = Item(1);
  m->m_FFXData.m_fMaxC = 3;  // 5.44 kPa would be needed
  CZM_JiSuan_FanFenXi f;
  f.m_pData = m.get();
  EXPECT_EQ(f.Cal_FFX(nullptr, nullptr), 0);
  EXPECT_FLOAT_EQ(f.m_HuaPo.m_HuaMian[0].m_fNianJuLi, 0);
}

struct Recorder : pilex::IProgress {
  int* ends;
  int* texts;
  Recorder(int* e, int* t) : ends(e), texts(t) {}
  void SetPos(int) override {}
  void StepIt() override {}
  void SetText(const char*) override { ++*texts; }
  void End() override { ++*ends; }
};

TEST(TwoSurfaces, ProgressShownAndEndedEvenWhenTheSearchFails) {
  int ends = 0, texts = 0;
  const pilex::ProgressMaker old =
      pilex::SetProgressMaker([&](int) { return std::make_unique<Recorder>(&ends, &texts); });
  auto m = Item(2);
  m->m_FFXData.m_S2.m_Hua[0].m_fDy = 10;  // no common pair for this second surface within 50°
  m->m_FFXData.m_fMaxFai = 5;
  CZM_JiSuan_FanFenXi f;
  f.m_pData = m.get();
  // Any window will do: the progress maker places the window, the search only asks for one.
  f.m_pProgressParent = reinterpret_cast<CWnd*>(&ends);
  EXPECT_EQ(f.Cal_FFX(nullptr, nullptr), 0);
  EXPECT_EQ(ends, 1);
  EXPECT_GE(texts, 5);  // the start and every hundredth angle
  pilex::SetProgressMaker(old);
}

}  // namespace

namespace {

struct FfxBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};

// The book of a back analysis shows each block as the thrust calculation does: the block of
// 500 kN (10 × 5 / 2 × 20) on its 11.180 m slip, with the thrust it passes on.
TEST(OneSurface, TheBookShowsEveryLineOfTheBlock) {
  auto m = Item(1);
  CZM_JiSuan_FanFenXi f;
  f.m_pData = m.get();
  FfxBook book;
  ASSERT_EQ(f.Cal_FFX(&book, nullptr), 1);
  const size_t block = book.text.find("    第 1 块滑体\n");
  ASSERT_NE(block, std::string::npos) << book.text;
  for (const char* line : {"        上块传递推力 = 0.000(kN)", "        剩余下滑力传递系数 = ", "        本块总重     = 500.000(kN)",
                           "        有效的滑动面长度     = 11.180(m)", "        滑床反力   R= ", "        本块剩余下滑力 = ",
                           "        本块下滑力角度   = 26.565(度)"})
    EXPECT_NE(book.text.find(line, block), std::string::npos) << line << "\n" << book.text;
}

}  // namespace

namespace {

// The back analysis applies K by its own data's method, whatever the landslide thrust of the
// pile uses: on the 26.565° block with K 1.25 the transfer coefficient of the second method is
// cos a + tan 20° sin a / K = 1.025 (the first method's would be 1.057).
TEST(OneSurface, ItsOwnMethodAppliesTheFactor) {
  auto m = Item(1);
  m->m_FFXData.m_nMoXing = 1, m->m_FFXData.m_fK = 1.25f;
  m->m_FFXData.m_S1.m_Hua[0].m_fMoCaJiao = 20;
  m->m_HuaPoData.m_nMoXing = 0;
  CZM_JiSuan_FanFenXi f;
  f.m_pData = m.get();
  FfxBook book;
  ASSERT_EQ(f.Cal_FFX(&book, nullptr), 1);
  EXPECT_NE(book.text.find("        剩余下滑力传递系数 = 1.025\n"), std::string::npos) << book.text;
  // c = (K W sin a − W cos a tan φ) / L = 10.441 kPa under either method for one block.
  EXPECT_NEAR(f.m_HuaPo.m_HuaMian[0].m_fNianJuLi, 10.441f, 0.15f);  // 1 kN is 0.11 kPa here
}

// c for the present φ is sought between the bounds given: 5.441 kPa balances the block, so a
// search from 6 kPa up finds nothing and leaves c as it was.
TEST(OneSurface, CohesionForAnAngleStaysWithinItsBounds) {
  auto m = Item(1);
  CZM_JiSuan_FanFenXi f;
  f.m_pData = m.get();
  f.Get_HuaPo(&f.m_HuaPo);
  float c = 1;
  EXPECT_EQ(f.Get_Fai_to_C(&f.m_HuaPo, 1, 6, 100, c), 0);
  EXPECT_FLOAT_EQ(c, 1);
  ASSERT_EQ(f.Get_Fai_to_C(&f.m_HuaPo, 1, 0, 100, c), 1);
  EXPECT_NEAR(c, 5.441f, 0.1f);
  EXPECT_FLOAT_EQ(f.m_HuaPo.m_HuaMian[0].m_fNianJuLi, 0) << "the landslide passed is not changed";
}

}  // namespace

namespace {

// A landslide passed with its seismic option set takes Kh from the option's code, not from
// its own table: on the 500 kN block (importance 1, combined coefficient 0.25) the seismic
// force is 500 × 0.25 × Kh, added to the 60.835 kN the block passes on without it; a code
// outside 1 to 4 gives none, though the landslide's table holds 0.4 for code 5.
TEST(OneSurface, ASeismicOptionTakesItsCoefficientFromTheCode) {
  struct Case {
    int code;
    float Fe;
  } cases[] = {{1, 6.25f}, {3, 25}, {4, 50}, {5, 0}};
  for (const Case& k : cases) {
    auto m = Item(1);
    CZM_JiSuan_FanFenXi f;
    f.m_pData = m.get();
    CZM_HuaPo h;
    f.Get_HuaPo(&h);
    h.m_nLieDu = k.code, h.m_fZhongYaoXiShu = 1, h.m_fZongHeXiShu = 0.25f;
    EXPECT_NEAR(f.Cal_XiaHuaLi(&h, nullptr), 60.835f + k.Fe, 0.01) << k.code;
  }
}

}  // namespace

namespace {

// A sliver of slip surface 1 mm wide rising 1 m (c 10 kPa) under a 100 MN point load: near the
// angle that holds it the thrust moves by some 12 kN from one float angle to the next, so the
// hundred halvings end without |E| < 1. The search still succeeds with the note, the first
// surface keeps the last angle tried, and the book gives the result.
TEST(OneSurface, HalvingsThatDoNotConvergeKeepTheLastTrialWithTheNote) {
  auto m = Item(0);
  CFFXData::Surface& s = m->m_FFXData.m_S1;
  Block(s, 0.001f, 1, 10, 20);
  s.m_fPoY0 = 5;
  s.m_Po[0].m_nFuJiaLiNum = 1;
  s.m_Po[0].m_FuJiaLi[0] = CFuJiaLi();
  s.m_Po[0].m_FuJiaLi[0].m_nLeiXing = 0, s.m_Po[0].m_FuJiaLi[0].m_fDingWei = 0.0005f;
  s.m_Po[0].m_FuJiaLi[0].m_fQ1 = 100000;
  m->m_FFXData.m_fMaxFai = 89.999f;
  CZM_JiSuan_FanFenXi f;
  f.m_pData = m.get();
  FfxBook book;
  ClearMessageLog();
  ASSERT_EQ(f.Cal_FFX(&book, nullptr), 1);
  bool note = false;
  for (const JsMessage& msg : MessageLog()) {
    EXPECT_NE(msg.level, 201) << msg.text.GetString();
    note = note || (msg.level == 0 && msg.text == CString("注意：未达到收敛精度 !"));
  }
  EXPECT_TRUE(note);
  const float phi = f.m_HuaPo.m_HuaMian[0].m_fMoCaJiao;
  EXPECT_GT(phi, 89.9f);
  EXPECT_LT(phi, 89.999f);
  EXPECT_GE(std::fabs(f.Cal_XiaHuaLi(&f.m_HuaPo, nullptr)), 1.0f);
  EXPECT_NE(book.text.find("反算结果"), std::string::npos);
}

}  // namespace

namespace {

// Under the resistance method the blocks divide by K: a zero K is refused naming it, and the back
// analysis fails instead of reporting the largest angle with an infinite transfer coefficient.
TEST(OneSurface, AZeroFactorUnderTheResistanceMethodIsRefused) {
  for (int mode : {0, 1, 2}) {
    auto m = Item(mode);
    m->m_FFXData.m_nMoXing = 1, m->m_FFXData.m_fK = 0;
    CZM_JiSuan_FanFenXi f;
    f.m_pData = m.get();
    FfxBook book;
    ClearMessageLog();
    EXPECT_EQ(f.Cal_FFX(&book, nullptr), 0) << mode;
    bool named = false;
    for (const JsMessage& msg : MessageLog())
      named = named || (msg.level == 200 && msg.text == CString("数据出错：R/K法反分析时安全系数K不能为零!"));
    EXPECT_TRUE(named) << mode;
    EXPECT_EQ(book.text, "计算失败!") << mode;
  }
}

}  // namespace

namespace {

// A safety factor of 0 or below belongs to no slope: under the first method it takes the driving
// forces away (a slope pushed by nothing "needs" φ 0), under the others it turns the resistance
// round. Every mode is refused naming the factor, and nothing is back-calculated.
TEST(OneSurface, AFactorOfZeroOrBelowIsRefusedUnderEitherMethod) {
  struct Row {
    int method;
    float K;
  };
  for (const Row& w : {Row{0, 0}, Row{0, -1}, Row{1, -1.2f}}) {
    for (int mode : {0, 1, 2}) {
      auto m = Item(mode);
      m->m_FFXData.m_nMoXing = w.method, m->m_FFXData.m_fK = w.K;
      const float phi = m->m_FFXData.m_S1.m_Hua[0].m_fMoCaJiao;
      CZM_JiSuan_FanFenXi f;
      f.m_pData = m.get();
      FfxBook book;
      ClearMessageLog();
      EXPECT_EQ(f.Cal_FFX(&book, nullptr), 0) << w.method << " " << w.K << " " << mode;
      bool named = false;
      for (const JsMessage& msg : MessageLog())
        named = named || (msg.level == 200 && msg.text == CString("数据出错：反分析时安全系数K必须大于0!"));
      EXPECT_TRUE(named) << w.method << " " << w.K << " " << mode;
      EXPECT_EQ(book.text, "计算失败!") << w.method << " " << w.K << " " << mode;
      EXPECT_FLOAT_EQ(m->m_FFXData.m_S1.m_Hua[0].m_fMoCaJiao, phi);
    }
  }
}

}  // namespace
