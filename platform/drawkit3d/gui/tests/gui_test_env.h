// Test support of the drawing and report library: one application object for
// the whole test program, on the offscreen platform.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <filesystem>
#include <string>
#include <system_error>

namespace dkgui_test {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!getenv("XDG_RUNTIME_DIR")) {
      char tmpl[] = "/tmp/dkgui-xdg-XXXXXX";  // mkdtemp makes it 0700
      if (mkdtemp(tmpl)) {
        setenv("XDG_RUNTIME_DIR", tmpl, 1);
        m_runtimeDir = tmpl;
      }
    }
    static int argc = 1;
    static char name[] = "dkgui_test";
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

inline std::string Fixture(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

// True when a pixel within `radius` of p has about the expected colour (the
// lines are antialiased).
inline bool HasColourNear(const QImage& img, QPointF p, const QColor& want, int radius = 2, int tolerance = 60) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      int x = static_cast<int>(p.x()) + dx, y = static_cast<int>(p.y()) + dy;
      if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
      QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) + std::abs(c.blue() - want.blue()) <=
          tolerance)
        return true;
    }
  return false;
}

// Image fragments of a document, tables included.
inline int CountImages(const QTextDocument& doc) {
  int n = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) n += it.fragment().length();
  return n;
}

}  // namespace dkgui_test
