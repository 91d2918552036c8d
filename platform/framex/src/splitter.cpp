#include "framex/splitter.h"

#include "framex/layout_dialog.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <climits>

// Hands the bar widget's mouse events to the bar object.
class SplitterBarFilter : public QObject {
 public:
  explicit SplitterBarFilter(CSplitterBarBase* bar) : m_bar(bar) {}
  bool eventFilter(QObject* obj, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        // The bar sees the press before its widget does, enabled or not; a
        // disabled bar, or one in a disabled window, takes no pointer.
        if (m->button() != Qt::LeftButton || !m_bar->m_hWnd->isEnabled()) return false;
        m_bar->OnDragStart(Pos(m));
        return true;
      }
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!m_bar->m_dragging) return false;
        m_bar->OnDragMove(Pos(m));
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton || !m_bar->m_dragging) return false;
        m_bar->OnDragEnd(Pos(m));
        return true;
      }
      default:
        return QObject::eventFilter(obj, e);
    }
  }

 private:
  int Pos(QMouseEvent* m) const {
    const QPointF g = m->globalPosition();
    return static_cast<int>(m_bar->m_axis == 0 ? g.x() : g.y());
  }
  CSplitterBarBase* m_bar;
};

namespace {

// Start and length of a widget along the axis, in its parent's coordinates.
int Start(const QWidget* w, int axis) { return axis == 0 ? w->x() : w->y(); }
int Length(const QWidget* w, int axis) { return axis == 0 ? w->width() : w->height(); }

void SetSpan(QWidget* w, int axis, int start, int length) {
  length = std::max(0, length);
  if (axis == 0)
    w->setGeometry(start, w->y(), length, w->height());
  else
    w->setGeometry(w->x(), start, w->width(), length);
}

}  // namespace

CSplitterBarBase::CSplitterBarBase() = default;
CSplitterBarBase::CSplitterBarBase(int axis) : m_axis(axis) {}

CSplitterBarBase::~CSplitterBarBase() {
  if (m_hWnd && m_filter) m_hWnd->removeEventFilter(m_filter);
  delete m_filter;
}

BOOL CSplitterBarBase::BindWithControl(CWnd* parent, UINT id) {
  if (!parent || m_hWnd) return FALSE;
  if (!SubclassDlgItem(id, parent)) return FALSE;
  // The bar is dragged: it has the pointer, where a plain static lets it through.
  ModifyStyle(0, SS_NOTIFY);
  m_pOwner = parent;
  if (!m_filter) m_filter = new SplitterBarFilter(this);
  m_hWnd->installEventFilter(m_filter);
  m_hWnd->setCursor(m_axis == 0 ? Qt::SplitHCursor : Qt::SplitVCursor);
  m_hWnd->setMouseTracking(false);
  return TRUE;
}

void CSplitterBarBase::AttachPane(int side, UINT id) {
  auto& v = side == 0 ? m_side1 : m_side2;
  if (std::find(v.begin(), v.end(), id) == v.end()) v.push_back(id);
}

void CSplitterBarBase::DetachAllPanes() {
  m_side1.clear();
  m_side2.clear();
}

int CSplitterBarBase::Clamp(int delta) const {
  if (!m_hWnd || !m_pOwner) return 0;
  const int barStart = Start(m_hWnd, m_axis);
  const int barEnd = barStart + Length(m_hWnd, m_axis);
  int low = INT_MIN, high = INT_MAX;
  // The first side grows with delta: each of its panes must stay at least min1.
  int n1 = 0;
  for (UINT id : m_side1) {
    CWnd* w = m_pOwner->GetDlgItem(static_cast<int>(id));
    if (!w || !w->m_hWnd) continue;
    low = std::max(low, m_min1 - Length(w->m_hWnd, m_axis));
    ++n1;
  }
  if (n1 == 0) low = std::max(low, m_min1 - barStart);
  int n2 = 0;
  for (UINT id : m_side2) {
    CWnd* w = m_pOwner->GetDlgItem(static_cast<int>(id));
    if (!w || !w->m_hWnd) continue;
    high = std::min(high, Length(w->m_hWnd, m_axis) - m_min2);
    ++n2;
  }
  if (n2 == 0) {
    const QWidget* container = m_hWnd->parentWidget();
    if (container) high = std::min(high, Length(container, m_axis) - barEnd - m_min2);
  }
  if (low > high) return 0;
  return std::clamp(delta, low, high);
}

int CSplitterBarBase::MoveBar(int delta) {
  const int d = Clamp(delta);
  if (d == 0) return 0;
  SetSpan(m_hWnd, m_axis, Start(m_hWnd, m_axis) + d, Length(m_hWnd, m_axis));
  for (UINT id : m_side1) {
    CWnd* w = m_pOwner->GetDlgItem(static_cast<int>(id));
    if (w && w->m_hWnd) SetSpan(w->m_hWnd, m_axis, Start(w->m_hWnd, m_axis), Length(w->m_hWnd, m_axis) + d);
  }
  for (UINT id : m_side2) {
    CWnd* w = m_pOwner->GetDlgItem(static_cast<int>(id));
    if (w && w->m_hWnd) SetSpan(w->m_hWnd, m_axis, Start(w->m_hWnd, m_axis) + d, Length(w->m_hWnd, m_axis) - d);
  }
  // The bar moves only its panes: a layout dialog places what stands inside them again,
  // keeping the sizes the bar gave, before it hears of the move.
  if (auto* layout = dynamic_cast<ETSLayoutDialog*>(m_pOwner)) layout->UpdateLayout();
  m_pOwner->SendMessage(WM_SPLITTER_MOVED, static_cast<WPARAM>(static_cast<INT_PTR>(d)), static_cast<LPARAM>(m_nID));
  return d;
}

void CSplitterBarBase::RecalcLayout() {
  if (!m_hWnd || !m_pOwner) return;
  const int barStart = Start(m_hWnd, m_axis);
  const int barEnd = barStart + Length(m_hWnd, m_axis);
  for (UINT id : m_side1) {
    CWnd* w = m_pOwner->GetDlgItem(static_cast<int>(id));
    if (w && w->m_hWnd) SetSpan(w->m_hWnd, m_axis, Start(w->m_hWnd, m_axis), barStart - Start(w->m_hWnd, m_axis));
  }
  for (UINT id : m_side2) {
    CWnd* w = m_pOwner->GetDlgItem(static_cast<int>(id));
    if (!w || !w->m_hWnd) continue;
    const int end = Start(w->m_hWnd, m_axis) + Length(w->m_hWnd, m_axis);
    SetSpan(w->m_hWnd, m_axis, barEnd, end - barEnd);
  }
  // A side under its minimum (the dialog got smaller) gets room from the
  // other: clamping a move of 0 gives the move that restores it.
  const int fix = Clamp(0);
  if (fix != 0) MoveBar(fix);
}

void CSplitterBarBase::OnDragStart(int pos) {
  m_dragging = true;
  m_dragPos = pos;
}

void CSplitterBarBase::OnDragMove(int pos) {
  const int moved = MoveBar(pos - m_dragPos);
  m_dragPos += moved;
}

void CSplitterBarBase::OnDragEnd(int pos) {
  OnDragMove(pos);
  m_dragging = false;
}
