// Parts of a search on several threads: every part once, the stop asked on
// the calling thread, and each part's lines told afterwards in the order of
// the one-thread run.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "drawkit3d/message_capture.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/parallel.h"

TEST(ParallelParts, EveryIndexRunsOnceAndTheCallingThreadIsWorkerZero) {
  const std::thread::id caller = std::this_thread::get_id();
  for (int workers : {1, 3, 8, 40}) {
    SCOPED_TRACE(workers);
    std::vector<std::atomic<int>> runs(200);
    std::atomic<bool> wrongThread{false};
    ParallelParts(200, workers, [&](int i, int w) {
      runs[i].fetch_add(1);
      if ((w == 0) != (std::this_thread::get_id() == caller)) wrongThread = true;
      if (w < 0 || w >= workers) wrongThread = true;
    });
    for (int i = 0; i < 200; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
    EXPECT_FALSE(wrongThread.load());
  }
  ParallelParts(0, 4, [](int, int) { ADD_FAILURE() << "no part to run"; });
}

// The other workers' parts wait until the stop has been answered, so that the
// calling thread's own parts and asks come first however the threads are
// scheduled: a stop that ends the handing out leaves most parts unrun. The
// wait gives up once, after ten seconds, so that a stop never asked fails the
// test rather than hanging it.
TEST(ParallelParts, AStopEndsTheHandingOutAndIsAskedOnTheCallingThreadOnly) {
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<int> ran{0};
  int asked = 0;
  bool elsewhere = false;
  std::mutex m;
  std::condition_variable answered;
  bool stopAnswered = false, gaveUp = false;
  ParallelParts(
      100000, 4,
      [&](int, int worker) {
        ran.fetch_add(1);
        if (worker == 0) return;
        std::unique_lock<std::mutex> lock(m);
        if (!answered.wait_for(lock, std::chrono::seconds(10), [&] { return stopAnswered || gaveUp; })) gaveUp = true;
      },
      [&] {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        const bool stop = ++asked > 3;
        if (stop) {
          std::lock_guard<std::mutex> lock(m);
          stopAnswered = true;
          answered.notify_all();
        }
        return stop;
      });
  EXPECT_FALSE(elsewhere);
  EXPECT_EQ(asked, 4);
  EXPECT_LT(ran.load(), 100000);
}

TEST(SearchThreads, TheSettingChoosesTheCount) {
  const char* saved = std::getenv("SEARCH_THREADS");
  const std::string keep = saved ? saved : "";
  setenv("SEARCH_THREADS", "1", 1);
  EXPECT_EQ(SearchThreads(), 1);
  setenv("SEARCH_THREADS", "6", 1);
  EXPECT_EQ(SearchThreads(), 6);
  for (const char* bad : {"0", "-2", "many", ""}) {
    setenv("SEARCH_THREADS", bad, 1);
    EXPECT_GE(SearchThreads(), 1) << bad;
    EXPECT_EQ(SearchThreads(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) << bad;
  }
  if (saved) setenv("SEARCH_THREADS", keep.c_str(), 1);
  else unsetenv("SEARCH_THREADS");
}

TEST(MessageCapture, KeepsTheThreadsLinesAndReplaysThemInOrder) {
  ClearMessageLog();
  std::vector<std::vector<CMessageCapture::Line>> parts(6);
  ParallelParts(6, 3, [&](int i, int) {
    CMessageCapture capture;
    tell_error1(0, "part %d first", i);
    tell_error(101, "second");
    parts[i] = capture.Take();
    tell_error1(0, "after the capture %d", i);  // goes to the log at once
  });
  EXPECT_EQ(MessageLog().size(), 6u);
  ClearMessageLog();
  for (const auto& p : parts) CMessageCapture::Replay(p);
  const std::vector<JsMessage> log = MessageLog();
  ASSERT_EQ(log.size(), 12u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(std::string(log[2 * i].text), "part " + std::to_string(i) + " first");
    EXPECT_EQ(log[2 * i + 1].level, 101);
  }
  // Nested captures: the inner one takes its own lines, the outer the rest.
  ClearMessageLog();
  CMessageCapture outer;
  tell_error(0, "outer");
  std::vector<CMessageCapture::Line> inner;
  {
    CMessageCapture c;
    tell_error(0, "inner");
    inner = c.Take();
  }
  tell_error(0, "outer again");
  const std::vector<CMessageCapture::Line> rest = outer.Take();
  EXPECT_TRUE(MessageLog().empty());
  ASSERT_EQ(inner.size(), 1u);
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(std::string(rest[1].text), "outer again");
}
