// The item's passes (design loads, then characteristic loads for the crack
// widths), their outcome and the book texts that frame them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../../sections/tests/book_file.h"
#include "drawkit3d/globals.h"
#include "item/LiningItem.h"
#include "sections/LiningSection.h"
#include "sections/LiningShapes.h"

using namespace lining;
namespace fs = std::filesystem;

namespace {

struct Folder {
  fs::path dir = fs::path(::testing::TempDir()) / ("lintun_pass_" + std::to_string(getpid()));
  Folder() { fs::create_directories(dir); }
  ~Folder() { fs::remove_all(dir); }
  std::string str() const { return dir.string() + "/"; }
};

// A ring without rock: it stands only when its top and bottom loads balance,
// and the two passes factor those loads differently, so each pass can be made
// to fail on its own.
void FreeRing(CLiningItem& item, float top, float bottom, float topFactor) {
  item.m_nSectionType = 0;
  auto& ring = *static_cast<CLiningCircle*>(item.GetSection(0));
  ring.m_fResistK = 0;
  item.m_Loads.m_bSelfWeight = 0;
  item.m_Loads.m_fInnerHead = 0;
  item.m_Loads.m_fCrownGrout = item.m_Loads.m_fOtherGrout = 0;
  item.m_Loads.m_fTopSide = item.m_Loads.m_fTopMid = top;
  item.m_Loads.m_fBottomSide = item.m_Loads.m_fBottomMid = bottom;
  item.m_Comb.m_Loads[kLoadTopRock].m_fGamma = topFactor;
}

}  // namespace

TEST(LiningItemPasses, OutcomeNamesThePassesThatFailed) {
  // 48 × 1.25 = 60 exactly, so the design pass balances where the
  // characteristic one does not.
  const struct {
    const char* what;
    float top, bottom, factor;
    int seismic, crack;
    int outcome, designFails, crackFails;
  } cases[] = {
      {"both balance", 60, 60, 1.0f, 0, 1, 0, 0, 0},
      {"only the characteristic loads are unbalanced", 48, 60, 1.25f, 0, 1, 1, 0, 1},
      {"only the design loads are unbalanced", 60, 60, 1.25f, 0, 1, 2, 1, 0},
      {"both unbalanced", 100, 0, 1.0f, 0, 1, -2, 1, 1},
      {"seismic, balanced: no crack pass", 60, 60, 1.0f, 1, 1, 0, 0, -1},
      {"seismic, unbalanced", 100, 0, 1.0f, 1, 1, -1, 1, -1},
      {"crack widths off", 48, 60, 1.25f, 0, 0, 0, 0, -1},
      {"crack widths off, design unbalanced", 60, 60, 1.25f, 0, 0, -1, 1, -1},
  };
  Folder work;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    FreeRing(item, c.top, c.bottom, c.factor);
    item.m_Seismic.m_bSeismic = c.seismic;
    item.m_Reinforcement.m_bCrack = c.crack;
    item.Calculate(work.str(), "P");
    EXPECT_EQ(item.LastOutcome(), c.outcome);
    for (int pass : {0, 1}) {
      const int expected = pass == 0 ? c.designFails : c.crackFails;
      const int r = item.LastPassResult(pass);
      if (expected < 0)
        EXPECT_EQ(r, -1) << "pass " << pass << " should not run";
      else if (expected)
        EXPECT_EQ(r, kRunNoEquilibrium) << pass;
      else
        EXPECT_EQ(r, 0) << pass;
    }
    // A failing pass still completes the book.
    EXPECT_TRUE(fs::exists(work.dir / "P_HTL_JT.RTF"));
  }
}

TEST(LiningItemPasses, EachPassIsHeadedByItsCaptionInBothStreams) {
  const struct {
    int seismic, pass;
    const char* caption;
  } cases[] = {
      {0, 0, "[ 内力配筋计算 ]"},
      {1, 0, "[ 内力配筋计算(以下内力叠加了地震作用效应) ]"},
      {0, 1, "[ 根据裂缝限制调整后的纵筋面积 ]"},
      {1, 1, "[ 根据裂缝限制调整后的纵筋面积 ]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    CLiningItem item;
    FreeRing(item, 60, 60, 1.0f);
    item.m_Seismic.m_bSeismic = c.seismic;
    BookFile book, mid;
    EXPECT_EQ(item.RunPasses(book, mid, item.CurrentSection(), 1, c.pass), 0);
    const std::string rule(70, '-');
    const std::string head = rule + "\n" + c.caption + "\n" + rule + "\n";
    const std::string text = book.Text(), trace = mid.Text();
    EXPECT_EQ(text.rfind(head, 0), 0u) << text.substr(0, 300);
    EXPECT_EQ(trace.rfind(head, 0), 0u);
    EXPECT_EQ(item.CurrentSection()->m_nCalcKind, c.pass);
  }
  CLiningItem item;
  BookFile book;
  EXPECT_EQ(item.RunPasses(book, nullptr, nullptr, 1, 0), kRunBadInput);
  EXPECT_EQ(item.RunPasses(book, nullptr, item.CurrentSection(), 1, 3), kRunBadInput);
}

TEST(LiningItemPasses, EveryCombinationRunsAndTheFirstFailureIsKept) {
  CLiningItem item;
  FreeRing(item, 100, 0, 1.0f);
  BookFile book;
  EXPECT_EQ(item.RunPasses(book, nullptr, item.CurrentSection(), 3, 0), kRunNoEquilibrium);
  EXPECT_EQ(item.CurrentSection()->m_nComb, 2);
  const std::string text = book.Text();
  size_t count = 0;
  for (size_t at = text.find("[ 内力配筋计算 ]"); at != std::string::npos; at = text.find("[ 内力配筋计算 ]", at + 1))
    ++count;
  EXPECT_EQ(count, 3u);
}

TEST(LiningSeismicStresses, FollowTheWaveFormulas) {
  CLiningSeismic s;  // ah 0.1, Tg 0.2, r0 3, vp = vs = 500
  float out[3];
  ASSERT_EQ(s.GetSeismicStresses(out, 28000, 11200), 1);
  const double a = 0.1 * 9.81, twoPi = 2 * 3.14159265358979;
  EXPECT_NEAR(out[0], a * 0.2 * 28000 / (twoPi * 500) * 1000, 0.5);
  EXPECT_NEAR(out[1], a * 0.2 * 11200 / (twoPi * 500) * 1000, 0.5);
  EXPECT_NEAR(out[2], a * 3 * 28000 / (500.0 * 500) * 1000, 0.5);
  for (int which : {0, 1}) {
    SCOPED_TRACE(which);
    CLiningSeismic bad;
    (which ? bad.m_fVs : bad.m_fVp) = 0;
    EXPECT_EQ(bad.GetSeismicStresses(out, 28000, 11200), 0);
    EXPECT_FLOAT_EQ(which ? bad.m_fVs : bad.m_fVp, 0.00001f);
    for (float v : out) EXPECT_TRUE(std::isfinite(v));
  }
}
