#include "framework/refusal.h"

#include "mfc/msgbox.h"

namespace {
// Enough for a reason and what led to it; a long list would bury the reason.
constexpr size_t kMostLines = 4;
}  // namespace

CRefusalWatch::CRefusalWatch() {
  m_previous = SetJsMessageSink([this](JsMessageEvent event, const JsMessage& message) {
    if (event == JsMessageEvent::Clear) m_lines.clear();
    if (event == JsMessageEvent::Line && message.level > 0 && !message.text.IsEmpty()) m_lines.push_back(message.text);
    if (m_previous) m_previous(event, message);
  });
}

CRefusalWatch::~CRefusalWatch() { SetJsMessageSink(m_previous); }

CString CRefusalWatch::Reasons() const {
  CString text;
  const size_t first = m_lines.size() > kMostLines ? m_lines.size() - kMostLines : 0;
  for (size_t i = first; i < m_lines.size(); ++i) {
    if (!text.IsEmpty()) text += "\n";
    text += m_lines[i];
  }
  return text;
}

int CRefusalWatch::Tell() const {
  const CString reasons = Reasons();
  if (reasons.IsEmpty()) return 0;
  AfxMessageBox(reasons, MB_OK | MB_ICONWARNING);
  return 1;
}

CBoxCount::CBoxCount() {
  m_previous = SetMessageBoxHandler([this](const CString& text, const CString& caption, UINT type) {
    ++m_count;
    return m_previous ? m_previous(text, caption, type) : DefaultMessageBoxAnswer(type);
  });
}

CBoxCount::~CBoxCount() { SetMessageBoxHandler(m_previous); }
