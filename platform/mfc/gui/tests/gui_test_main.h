// The main of the window-layer tests: a private runtime folder, a QApplication
// on the offscreen platform, then the tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <string>

inline std::string TestTempFolder() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/mfcgui-test-XXXXXX";
    const char* d = mkdtemp(tmpl);
    return std::string(d ? d : "/tmp") + "/";
  }();
  return dir;
}

int main(int argc, char** argv) {
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    std::string run = TestTempFolder() + "run";
    mkdir(run.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
