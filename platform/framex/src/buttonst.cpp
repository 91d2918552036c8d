#include "framex/buttonst.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <algorithm>
#include <map>

namespace {

std::map<int, QIcon>& Icons() {
  static std::map<int, QIcon> icons;
  return icons;
}

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace

void RegisterButtonIcon(int id, const QIcon& icon) {
  if (icon.isNull()) Icons().erase(id);
  else Icons()[id] = icon;
}

QIcon ButtonIcon(int id) {
  const auto it = Icons().find(id);
  return it == Icons().end() ? QIcon() : it->second;
}

// Lives with the button's window, so that a window outliving its CButtonST is
// never repainted through a dead object: it holds its own copy of the colours.
class CButtonSTLook : public QObject {
 public:
  explicit CButtonSTLook(QWidget* button) : QObject(button), m_button(button), m_plain(button->palette()) {}
  struct Colors {
    QColor bk, fg;  // invalid: the plain look
  };
  Colors in, out, focus;
  void Show() {
    if (!m_button) return;
    const Colors& c = m_button->underMouse() || m_inside ? in : m_button->hasFocus() ? focus : out;
    QPalette p = m_plain;
    if (c.bk.isValid()) p.setColor(QPalette::Button, c.bk);
    if (c.fg.isValid()) p.setColor(QPalette::ButtonText, c.fg);
    m_button->setPalette(p);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == m_button) {
      switch (e->type()) {
        case QEvent::Enter: m_inside = true; Show(); break;
        case QEvent::Leave: m_inside = false; Show(); break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: Show(); break;
        default: break;
      }
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  QPointer<QWidget> m_button;
  QPalette m_plain;
  bool m_inside = false;
};

CButtonST::CButtonST() {
  const QPalette p = qApp ? QApplication::palette() : QPalette();
  const COLORREF bk = FromQColor(p.color(QPalette::Button)), fg = FromQColor(p.color(QPalette::ButtonText));
  for (BYTE i = 0; i < BTNST_MAX_COLORS; ++i) m_colors[i] = i % 2 == 0 ? bk : fg;
}

CButtonST::~CButtonST() = default;

DWORD CButtonST::SetIcon(int iconId) {
  if (ButtonIcon(iconId).isNull()) return BTNST_INVALIDRESOURCE;
  m_nIcon = iconId;
  Apply();
  return BTNST_OK;
}

DWORD CButtonST::SetColor(BYTE index, COLORREF color, BOOL repaint) {
  if (index >= BTNST_MAX_COLORS) return BTNST_INVALIDINDEX;
  m_colors[index] = color;
  m_bSet[index] = true;
  Apply();
  if (repaint && m_hWnd) m_hWnd->update();
  return BTNST_OK;
}

DWORD CButtonST::GetColor(BYTE index, COLORREF* color) const {
  if (index >= BTNST_MAX_COLORS) return BTNST_INVALIDINDEX;
  if (color) *color = m_colors[index];
  return BTNST_OK;
}

DWORD CButtonST::OffsetColor(BYTE index, short offset, BOOL repaint) {
  if (index >= BTNST_MAX_COLORS) return BTNST_INVALIDINDEX;
  const COLORREF c = m_colors[index];
  auto moved = [offset](int v) { return std::clamp(v + offset, 0, 255); };
  return SetColor(index, RGB(moved(GetRValue(c)), moved(GetGValue(c)), moved(GetBValue(c))), repaint);
}

void CButtonST::Apply() {
  auto* b = qobject_cast<QAbstractButton*>(m_hWnd);
  if (!b) return;
  if (m_nIcon) b->setIcon(ButtonIcon(m_nIcon));
  if (!m_pLook || m_pLook->parent() != b) {
    m_pLook = new CButtonSTLook(b);
    b->installEventFilter(m_pLook);
  }
  auto pick = [this](BYTE i) { return m_bSet[i] ? ToQColor(m_colors[i]) : QColor(); };
  m_pLook->in = {pick(BTNST_COLOR_BK_IN), pick(BTNST_COLOR_FG_IN)};
  m_pLook->out = {pick(BTNST_COLOR_BK_OUT), pick(BTNST_COLOR_FG_OUT)};
  m_pLook->focus = {pick(BTNST_COLOR_BK_FOCUS), pick(BTNST_COLOR_FG_FOCUS)};
  m_pLook->Show();
}
