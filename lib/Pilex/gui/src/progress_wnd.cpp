/*
 * Shows the progress of a long calculation in a small window and lets the calculation layer drive
 * it through an interface. Begin builds the window, bar and label; the setters then forward to
 * whichever of those exist, so they are harmless before Begin or after a failed Create. InstallFor
 * registers a maker whose adapters each own one window and end it once.
 */
#include "pilex/gui/progress_wnd.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdarg>
#include <cstdio>

#include "drawkit3d/gui/text_progress.h"
#include "mfc/gui/dialog.h"

namespace {
constexpr int kWidth = 500, kHeight = 50, kBarHeight = 25;

QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }
}  // namespace

CVrProgressWnd::CVrProgressWnd() = default;

CVrProgressWnd::~CVrProgressWnd() {
  // Override cursors form a stack in Qt, so this pops only when Begin has pushed one.
  if (m_bCursor) QApplication::restoreOverrideCursor();
}

void CVrProgressWnd::Begin(int range, CWnd* parent) {
  if (!Create(nullptr, "CProgressWnd", WS_CHILD | WS_BORDER, CRect(0, 0, kWidth, kHeight), parent, 100)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  m_bCursor = true;
  m_nRange = range;
  QWidget* w = m_hWnd;
  w->setFixedSize(kWidth, kHeight);
  CenterWindow(parent);
  w->show();
  w->raise();

  auto bar = std::make_unique<CTextProgressCtrl>();
  if (bar->Create(WS_CHILD, CRect(0, 0, kWidth, kBarHeight), this, 101)) {
    bar->SetPos(0);
    bar->SetRange32(0, m_nRange);
    bar->SetBkColour(RGB(102, 102, 102));
    bar->SetTextColour(RGB(255, 255, 255));
    m_pBar = static_cast<CTextProgressCtrl*>(Adopt(std::move(bar)));
    m_pBar->ShowWindow(SW_SHOW);
  }

  m_pLabel = new QLabel(w);
  // The label starts one pixel under the bar: y = 26, height 50 - 25 - 1 = 24.
  m_pLabel->setGeometry(0, kBarHeight + 1, kWidth, kHeight - kBarHeight - 1);
  m_pLabel->setContentsMargins(5, 3, 0, 0);
  m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pLabel->setStyleSheet(
      "QLabel { background-color: rgb(255, 255, 230); border: 1px solid black; color: rgb(90, 90, 255); "
      "font-family: 'Times New Roman'; font-size: 16px; }");
  m_pLabel->show();
}

void CVrProgressWnd::SetPos(int pos) {
  if (m_pBar) m_pBar->SetPos(pos);
}

void CVrProgressWnd::StepIt() {
  if (m_pBar) m_pBar->StepIt();
}

int CVrProgressWnd::GetPos() const { return m_pBar ? m_pBar->GetPos() : 0; }

void CVrProgressWnd::SetText(const char* fmt, ...) {
  if (!fmt) return;
  char buf[256];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  m_strText = buf;
  if (m_pLabel) {
    m_pLabel->setText(Q(m_strText));
    // Paints at once, because a running calculation may not return to the event loop.
    m_pLabel->repaint();
  }
}

void CVrProgressWnd::End() {
  if (m_pBar) m_pBar->SetPos(m_nRange);
  delete this;
}

void CVrProgressWnd::InstallFor(CWnd* parent) {
  // The calculations own what they get; it ends the window when they end it or drop it.
  class Adapter : public pilex::IProgress {
   public:
    Adapter(int range, CWnd* parent) : m_wnd(new CVrProgressWnd) { m_wnd->Begin(range, parent); }
    ~Adapter() override { End(); }
    void SetPos(int pos) override {
      if (m_wnd) m_wnd->SetPos(pos);
    }
    void StepIt() override {
      if (m_wnd) m_wnd->StepIt();
    }
    void SetText(const char* text) override {
      // Passing the text through "%s" keeps any percent sign in it from being read as a format.
      if (m_wnd && text) m_wnd->SetText("%s", text);
    }
    void End() override {
      if (m_wnd) m_wnd->End();
      // End has deleted the window; the null makes later calls, including the destructor's End, do
      // nothing.
      m_wnd = nullptr;
    }

   private:
    CVrProgressWnd* m_wnd;
  };
  // The maker keeps the bare parent pointer, so the parent must outlive its registration.
  pilex::SetProgressMaker([parent](int range) { return std::make_unique<Adapter>(range, parent); });
}
