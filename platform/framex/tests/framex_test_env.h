// One application object for a Framex test program, on the offscreen platform.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <string>
#include <system_error>

namespace framex_test {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!getenv("XDG_RUNTIME_DIR")) {
      char tmpl[] = "/tmp/framex-xdg-XXXXXX";
      if (mkdtemp(tmpl)) {
        setenv("XDG_RUNTIME_DIR", tmpl, 1);
        m_runtimeDir = tmpl;
      }
    }
    static int argc = 1;
    static char name[] = "framex_test";
    static char* argv[] = {name, nullptr};
    m_app = new QApplication(argc, argv);
  }
  void TearDown() override {
    delete m_app;
    m_app = nullptr;
    std::error_code ec;
    if (!m_runtimeDir.empty()) std::filesystem::remove_all(m_runtimeDir, ec);
  }

 private:
  QApplication* m_app = nullptr;
  std::string m_runtimeDir;
};

inline ::testing::Environment* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace framex_test
