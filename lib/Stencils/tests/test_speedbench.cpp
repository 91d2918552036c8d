#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "drawkit3d/messages.h"
#include "stencils/speedbench.h"

namespace {

// A fixed zone and a clock the test moves by hand.
class SpeedBenchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    CSpeedBench::SetClockForTesting([this] { return m_now; });
    ClearMessageLog();
  }
  void TearDown() override {
    CSpeedBench::SetClockForTesting({});
    unsetenv("TZ");
    tzset();
    ClearMessageLog();
  }
  CSpeedBench::Mark m_now{3600 * 10 + 60 * 5 + 7, 40};  // 10:05:07.040
};

TEST_F(SpeedBenchTest, RunWritesClockAndElapsedSecondsOnOneLine) {
  CSpeedBench bench(1);
  bench.Start("计算");
  m_now = {m_now.time + 1, 540};  // 1.5 s later
  EXPECT_DOUBLE_EQ(bench.Run("完成"), 1.0);
  const auto log = MessageLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_STREQ(log[0].text.GetString(), "计算 10时5分7.040秒\t");
  EXPECT_EQ(log[0].level, 6);
  EXPECT_STREQ(log[1].text.GetString(), "完成 10时5分8.540秒\t 用时　  1.500秒");
}

TEST_F(SpeedBenchTest, MarkFromTheClockCarriesItsTimeZone) {
  CSpeedBench::SetClockForTesting({});
  setenv("TZ", "CST-8", 1);  // eight hours east of UTC, no daylight saving
  tzset();
  CSpeedBench bench(0);
  bench.full_time_show("z");
  EXPECT_EQ(bench.GetMark().timezone, -480);
  EXPECT_EQ(bench.GetMark().dstflag, 0);
  EXPECT_GT(bench.GetMark().time, 0);
}

TEST_F(SpeedBenchTest, ModeZeroWritesNothingButStillMarks) {
  CSpeedBench bench(0);
  bench.full_time_show("x");
  EXPECT_EQ(bench.GetMark().millitm, 40);
  EXPECT_DOUBLE_EQ(bench.Run("y"), 1.0);
  EXPECT_TRUE(MessageLog().empty());
  CSpeedBench other(5);
  other.Start("z");
  EXPECT_TRUE(MessageLog().empty());
}

TEST_F(SpeedBenchTest, RunBeforeAnyMarkReportsNoElapsedTime) {
  CSpeedBench bench(2);
  bench.Run("r");
  const auto log = MessageLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(std::string(log[0].text.GetString()).find("  0.000秒"), std::string::npos);
}

TEST_F(SpeedBenchTest, LongLabelsAreKeptWhole) {
  CSpeedBench bench(1);
  const std::string label(600, 'a');
  bench.Start(label.c_str());
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(std::string(MessageLog()[0].text.GetString()).substr(0, 600), label);
}

}  // namespace
