// The rectangles a zooming window is painted at, one after another: what the
// engineer sees of its opening and closing.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <vector>

#include "ShellCore.h"

namespace gx651_test {

class FrameSpy : public QObject {
 public:
  explicit FrameSpy(QWidget* w) : m_w(w) { w->installEventFilter(this); }
  ~FrameSpy() override {
    if (m_w) m_w->removeEventFilter(this);
  }
  // The rectangles painted since the last call, each once as it came.
  std::vector<gx651::WindowRect> Take() {
    std::vector<gx651::WindowRect> r;
    r.swap(m_frames);
    return r;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == m_w && e->type() == QEvent::Paint) {
      const QRect g = m_w->geometry();
      const gx651::WindowRect r{g.x(), g.y(), g.width(), g.height()};
      if (m_frames.empty() || !(m_frames.back() == r)) m_frames.push_back(r);
    }
    return false;
  }

 private:
  QWidget* m_w;
  std::vector<gx651::WindowRect> m_frames;
};

}  // namespace gx651_test
