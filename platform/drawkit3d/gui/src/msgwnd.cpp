#include "drawkit3d/gui/msgwnd.h"

#include <QFont>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "mfc/gui/app.h"

namespace {

CJsMessageWnd* g_msgWnd = nullptr;

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

constexpr COLORREF kDarkYellow = RGB(160, 120, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

}  // namespace

COLORREF CJsMessageWnd::LineColour(int level, COLORREF set) {
  if (set != 0) return set;
  if ((level >= 100 && level < 200) || level == 205) return kDarkYellow;
  if (level >= 200) return kRed;
  return 0;
}

CJsMessageWnd::CJsMessageWnd() = default;

CJsMessageWnd::~CJsMessageWnd() {
  DestroyWindow();
  if (g_msgWnd == this) g_msgWnd = nullptr;
}

BOOL CJsMessageWnd::Create(CWnd* parent, const CRect& rect, UINT id) {
  if (!CWnd::Create(nullptr, "计算信息", parent ? DWORD(WS_CHILD | WS_VISIBLE) : DWORD(WS_OVERLAPPEDWINDOW), rect,
                    parent, id))
    return FALSE;
  if (!parent) {
    m_hWnd->setWindowFlags(Qt::Tool);
    m_hWnd->setWindowTitle(QString::fromUtf8("计算信息"));
    if (!rect.IsRectEmpty()) m_hWnd->resize(rect.Width(), rect.Height());
  }
  auto* lay = new QVBoxLayout(m_hWnd);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setSpacing(2);
  auto* list = new QListWidget(m_hWnd);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setUniformItemSizes(true);
  lay->addWidget(list, 1);
  auto* bar = new QProgressBar(m_hWnd);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setMaximumHeight(14);
  bar->setTextVisible(false);
  lay->addWidget(bar);
  m_list = list;
  m_progress = bar;

  for (const JsMessage& m : MessageLog()) AddLine(m);
  m_previous = SetJsMessageSink([this](JsMessageEvent e, const JsMessage& m) { Handle(e, m); });
  m_installed = true;
  return TRUE;
}

BOOL CJsMessageWnd::DestroyWindow() {
  if (m_installed) {
    SetJsMessageSink(m_previous);
    m_previous = nullptr;
    m_installed = false;
  }
  m_list = nullptr;
  m_progress = nullptr;
  return CWnd::DestroyWindow();
}

void CJsMessageWnd::Handle(JsMessageEvent event, const JsMessage& m) {
  switch (event) {
    case JsMessageEvent::Line:
      AddLine(m);
      break;
    case JsMessageEvent::Clear:
      ClearLines();
      break;
    case JsMessageEvent::Show:
      ShowMessages();
      break;
    case JsMessageEvent::Progress:
      if (m_progress) static_cast<QProgressBar*>(m_progress)->setValue(m.level);
      break;
  }
}

void CJsMessageWnd::AddLine(const JsMessage& m) {
  const COLORREF c = LineColour(m.level, m.colour);
  m_lines.push_back(Line{m.level, m.text, c});
  if (!m_list) return;
  auto* list = static_cast<QListWidget*>(m_list);
  auto* item = new QListWidgetItem(QString::fromUtf8(m.text.GetString()));
  item->setForeground(ToQColor(c));
  if (m.level == -2) {
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
  }
  list->addItem(item);
  list->scrollToBottom();
  // News while shown comes to the front with its window.
  if (m_hWnd && m_hWnd->isVisible()) KeepInFront();
}

void CJsMessageWnd::ClearLines() {
  m_lines.clear();
  if (m_list) static_cast<QListWidget*>(m_list)->clear();
  if (m_progress) static_cast<QProgressBar*>(m_progress)->setValue(0);
}

// The window is the main window's tool window: the window manager keeps it
// above its owner, so the news it shows is not lost behind the program when
// the main window comes back to the front after a calculation's dialog.
void CJsMessageWnd::KeepInFront() {
  if (!m_hWnd || !m_hWnd->isWindow()) return;
  CWnd* main = AfxGetMainWnd();
  QWidget* owner = main && main->m_hWnd ? main->m_hWnd->window() : nullptr;
  if (owner && owner != m_hWnd) {
    m_hWnd->winId();
    owner->winId();
    if (QWindow* w = m_hWnd->windowHandle(); w && w->transientParent() != owner->windowHandle())
      w->setTransientParent(owner->windowHandle());
  }
  if (m_hWnd->isVisible()) m_hWnd->raise();
}

void CJsMessageWnd::ShowMessages() {
  SetJsxxVisible(TRUE);
  if (!m_hWnd) return;
  KeepInFront();
  m_hWnd->show();
  m_hWnd->raise();
}

void CJsMessageWnd::OnClose() {
  // Closing only hides: the lines stay for the next showing.
  if (m_hWnd) m_hWnd->hide();
  SetJsxxVisible(FALSE);
}

void CJsMessageWnd::OnSize(UINT, int, int) {}

int CJsMessageWnd::GetLineCount() const { return static_cast<int>(m_lines.size()); }

CString CJsMessageWnd::GetLineText(int index) const {
  return index >= 0 && index < GetLineCount() ? m_lines[index].text : CString();
}

COLORREF CJsMessageWnd::GetLineColour(int index) const {
  return index >= 0 && index < GetLineCount() ? m_lines[index].colour : 0;
}

int CJsMessageWnd::GetLineLevel(int index) const {
  return index >= 0 && index < GetLineCount() ? m_lines[index].level : 0;
}

int CJsMessageWnd::GetProgress() const {
  return m_progress ? static_cast<QProgressBar*>(m_progress)->value() : 0;
}

CJsMessageWnd* GetJsMessageWnd(bool create) {
  if (!g_msgWnd && create) {
    auto* w = new CJsMessageWnd;
    if (!w->Create(nullptr)) {
      delete w;
      return nullptr;
    }
    w->ShowWindow(SW_HIDE);
    g_msgWnd = w;
  }
  return g_msgWnd;
}
