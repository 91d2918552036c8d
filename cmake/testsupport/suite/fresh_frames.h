// A test program that builds frames starts every test as a fresh start of the program
// does: its first "open project" saves nothing, whatever the tests before it opened.
#pragma once

#include <gtest/gtest.h>

#include "framework/mainframe.h"

namespace suite_test {

class FirstOpenEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetFirstOpenForTesting(); }
};

inline bool ListenFirstOpenEachTest() {
  static const bool once = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FirstOpenEachTest);
    return true;
  }();
  return once;
}

namespace {
[[maybe_unused]] const bool kFirstOpenEachTest = ListenFirstOpenEachTest();
}  // namespace

}  // namespace suite_test
