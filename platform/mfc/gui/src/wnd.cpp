/*
 * Ties window objects to Qt widgets: widget events become handler calls such as OnSize or
 * OnLButtonDown, and calls on the window act on the widget. Two links join each pair: a widget
 * property that leads to the CWnd, and a CWndLink child of the widget that tells the CWnd when Qt
 * deletes it. Sent and posted messages, timers and child notifications meet in WindowProc, which
 * calls a handler, routes a command through OnCmdMsg or asks the message map. A window can end
 * from either side, by DestroyWindow or its destructor, or by the widget's own death, and each
 * path cuts the link so that neither side follows a stale pointer. Menus are built from tables as
 * Qt menus and send the chosen id back as WM_COMMAND.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWheelEvent>
#include <algorithm>

#include "host.h"
#include "mfc/gui/dc.h"
#include "mfc/msgbox.h"

namespace {

// Dynamic property holding the CWnd's address as an integer. It has to be cleared whenever a
// widget outlives its tie to the CWnd, or FromHandle would hand out a dangling pointer.
const char* const kWndProp = "mfc_wnd";

// Left button with Shift held gives MK_LBUTTON | MK_SHIFT. Buttons and modifiers without a line
// here are dropped.
UINT MouseFlags(Qt::MouseButtons b, Qt::KeyboardModifiers m) {
  UINT f = 0;
  if (b & Qt::LeftButton) f |= MK_LBUTTON;
  if (b & Qt::RightButton) f |= MK_RBUTTON;
  if (b & Qt::MiddleButton) f |= MK_MBUTTON;
  if (m & Qt::ShiftModifier) f |= MK_SHIFT;
  if (m & Qt::ControlModifier) f |= MK_CONTROL;
  return f;
}

// Letters, digits and function keys run in sequence in both numberings, so an offset is enough:
// Qt::Key_F5 lies 4 above Key_F1 and gives VK_F1 + 4. A key named nowhere here keeps the low 16
// bits of its Qt code.
UINT VirtualKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return static_cast<UINT>(key & 0xFFFF);
  }
}

// Key presses reach the windows' PreTranslateMessage before Qt delivers them. Qt
// hands a key that its receiver leaves on to the receiver's parents; those later
// deliveries of the same event are not translated again.
class KeyPreTranslator : public QObject {
 public:
  using QObject::QObject;
  // Returning true swallows the key before its widget sees it, and false lets Qt deliver it. The
  // filter sits on the application, so it sees the events of other objects too and lets those
  // through at once.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    // A key aimed at a disabled window goes nowhere, neither to it nor to the
    // windows around it.
    if (!w->isEnabled()) return true;
    // The address alone does not prove it is the same event, since a later one may reuse it; the
    // receiver must also be the parent of the last one. Moving m_receiver up each time lets the
    // test hold for the next parent as well.
    if (e == m_last && m_receiver && w == m_receiver->parentWidget()) {
      m_receiver = w;
      return false;
    }
    m_last = e;
    m_receiver = w;
    MSG msg;
    msg.hwnd = w;
    msg.message = WM_KEYDOWN;
    msg.wParam = VirtualKey(static_cast<QKeyEvent*>(e)->key());
    // The innermost window is asked first, then those around it, up to and including the top-level
    // one. Widgets without a CWnd are stepped over, and the first window to return true ends the
    // walk.
    for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
      if (CWnd* c = CWnd::FromHandle(p)) {
        CallGuard guard;
        if (c->PreTranslateMessage(&msg)) return true;
      }
    }
    return false;
  }

 private:
  const QEvent* m_last = nullptr;  // compared, never followed
  // Turns null when the widget is deleted, so the parent test above never touches a dead receiver.
  QPointer<QWidget> m_receiver;
};

void InstallKeyPreTranslator() {
  // The filter is a child of the application and dies with it. The QPointer then reads null, so a
  // later application object gets a filter of its own, while repeated calls under one application
  // install only one.
  static QPointer<KeyPreTranslator> installed;
  if (installed || !qApp) return;
  installed = new KeyPreTranslator(qApp);
  qApp->installEventFilter(installed);
}

// The casts cut toward zero: 10.7 becomes 10 and -0.5 becomes 0.
CPoint Pt(const QPointF& p) { return CPoint(static_cast<LONG>(p.x()), static_cast<LONG>(p.y())); }

}  // namespace

// Runs when Qt deletes the widget, as the link is its child. Code that ends the tie from the CWnd
// side sets m_owner to null first, so WidgetGone is not called there.
CWndLink::~CWndLink() {
  if (m_owner) CWndAccess::Gone(m_owner);
}

namespace {
// The local files a drag carries; empty when it carries anything else as well.
std::vector<CString> DroppedFiles(const QMimeData* mime) {
  std::vector<CString> files;
  if (!mime || !mime->hasUrls()) return files;
  for (const QUrl& url : mime->urls()) {
    if (!url.isLocalFile()) return {};
    files.push_back(CStr(url.toLocalFile()));
  }
  return files;
}
}  // namespace

// Has no effect before a widget is attached. HandleEvent reads the same switch and leaves drags to
// Qt while it is off.
void CWnd::DragAcceptFiles(BOOL accept) {
  if (m_hWnd) m_hWnd->setAcceptDrops(accept != FALSE);
}

// True means the event is finished; false sends it on to the widget's own Qt handling, even after
// a handler has run. Drag, paint, resize and close come first because they do not depend on
// kHostInput, and focus changes come before the enabled test so that a window being disabled still
// hears of losing the focus.
bool CWndAccess::HandleEvent(CWnd* w, QWidget* widget, QEvent* e, int flags) {
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      if (!widget->acceptDrops()) return false;
      auto* d = static_cast<QDropEvent*>(e);
      if (DroppedFiles(d->mimeData()).empty()) d->ignore();
      else d->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      if (!widget->acceptDrops()) return false;
      auto* d = static_cast<QDropEvent*>(e);
      const std::vector<CString> files = DroppedFiles(d->mimeData());
      // The event still counts as handled, so Qt's own drop code does not get a drag that was
      // refused here.
      if (files.empty()) {
        d->ignore();
        return true;
      }
      d->acceptProposedAction();
      w->OnDropFiles(files);
      return true;
    }
    case QEvent::Paint:
      if (flags & kHostPaint) {
        w->OnPaint();
        return true;
      }
      return false;
    // Returns false so that Qt's own resize work follows OnSize.
    case QEvent::Resize: {
      auto* r = static_cast<QResizeEvent*>(e);
      UINT type = widget->isMaximized() ? SIZE_MAXIMIZED : widget->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
      w->OnSize(type, r->size().width(), r->size().height());
      return false;
    }
    case QEvent::Close:
      if (flags & kHostClose) {
        // Keeps Qt from closing the widget itself: OnClose decides. The default one destroys the
        // window, and an override that does nothing leaves it open.
        e->ignore();
        w->OnClose();
        return true;
      }
      return false;
    default:
      break;
  }
  if (!(flags & kHostInput)) return false;
  switch (e->type()) {
    case QEvent::FocusIn:
      w->OnSetFocus(nullptr);
      return false;
    case QEvent::FocusOut:
      w->OnKillFocus(nullptr);
      return false;
    default:
      break;
  }
  // A disabled window, or one inside a disabled window, takes neither the
  // pointer nor the keys; Qt's own handling passes the pointer to its parent.
  if (!widget->isEnabled()) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(e);
      // On a press or double-click the flags include the button that caused the event. A release
      // recomputes them from buttons() alone, which no longer holds the released button: letting
      // go of the left one with Shift down gives just MK_SHIFT.
      UINT f = MouseFlags(m->buttons() | m->button(), m->modifiers());
      CPoint p = Pt(m->position());
      bool left = m->button() == Qt::LeftButton, right = m->button() == Qt::RightButton;
      if (e->type() == QEvent::MouseButtonPress) {
        if (left) w->OnLButtonDown(f, p);
        if (right) w->OnRButtonDown(f, p);
      } else if (e->type() == QEvent::MouseButtonRelease) {
        f = MouseFlags(m->buttons(), m->modifiers());
        if (left) w->OnLButtonUp(f, p);
        if (right) w->OnRButtonUp(f, p);
      } else if (left) {
        w->OnLButtonDblClk(f, p);
      }
      return false;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      w->OnMouseMove(MouseFlags(m->buttons(), m->modifiers()), Pt(m->position()));
      return false;
    }
    case QEvent::Wheel: {
      auto* m = static_cast<QWheelEvent*>(e);
      // The handler gets the vertical turn, 120 for one notch of a common wheel, and a point in
      // screen coordinates, unlike the other mouse handlers. When it returns 0 the event goes on
      // to Qt's handling.
      return w->OnMouseWheel(MouseFlags(m->buttons(), m->modifiers()), static_cast<short>(m->angleDelta().y()),
                             Pt(m->globalPosition())) != 0;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // The repeat count only tells a first press (1) from an auto-repeat (2); it is no running
      // total.
      w->OnKeyDown(VirtualKey(k->key()), k->isAutoRepeat() ? 2 : 1, 0);
      // OnChar follows OnKeyDown only for printable text, so Enter or Backspace arrive as
      // OnKeyDown alone. Just the first UTF-16 unit of the text is passed.
      if (!k->text().isEmpty() && k->text().at(0).isPrint()) w->OnChar(k->text().at(0).unicode(), 1, 0);
      return false;
    }
    case QEvent::ContextMenu: {
      auto* c = static_cast<QContextMenuEvent*>(e);
      w->OnContextMenu(w, CPoint(c->globalPos().x(), c->globalPos().y()));
      return false;
    }
    default:
      return false;
  }
}

bool CWndAccess::KeepsPointer(const QWidget* widget, const QEvent* e, int flags) {
  return IsPointerEvent(e) && (flags & kHostInput) && widget->isEnabled();
}

namespace {
// The window the pointer at global is over, looked for first in the window
// `inside` lies in: a disabled window, and a static the pointer passes through,
// give it to the window they lie in.
QWidget* WindowUnderPointer(const QWidget* inside, const QPoint& global) {
  // childAt finds the deepest child at the point, and the top-level widget stands in where no
  // child lies. Outside that window the whole application is searched, which gives null over other
  // programs' windows.
  QWidget* top = inside->window();
  const QPoint local = top->mapFromGlobal(global);
  QWidget* w = nullptr;
  if (top->rect().contains(local)) {
    w = top->childAt(local);
    if (!w) w = top;
  } else {
    w = QApplication::widgetAt(global);
  }
  while (w && !w->isWindow() && (!w->isEnabled() || w->property(kSeeThroughProp).toBool())) w = w->parentWidget();
  return w;
}
}  // namespace

// Qt keeps the moves and the release of a press with the window the press was
// on; a window that has not taken the mouse has only those over it. The rest
// belong to the window under the pointer: the release always (a control there
// that was not pressed makes nothing of it), a move with a button held only to
// a window whose handlers take it (a control not pressed takes no drag).
bool CWndAccess::PassToWindowUnderPointer(QWidget* widget, QEvent* e) {
  // Only events from the window system are redirected. The copy sent below is not spontaneous, so
  // it passes this test when it reaches the target's own Host::event and cannot be redirected
  // again.
  if (!e->spontaneous() || !IsPointerEvent(e)) return false;
  auto* m = static_cast<QMouseEvent*>(e);
  const bool release = e->type() == QEvent::MouseButtonRelease;
  // A press counts only if another button is already down. Right pressed while left is held:
  // buttons() is left and right, taking out right leaves left, so it counts. A lone left press
  // leaves nothing and stays with its widget.
  const bool held = e->type() == QEvent::MouseMove ? m->buttons() != Qt::NoButton
                    : release                      ? true
                                                   : (m->buttons() & ~m->button()) != Qt::NoButton;
  // A captured mouse or an open popup has its own claim on the pointer, so Qt's delivery stands.
  if (!held || QWidget::mouseGrabber() || QApplication::activePopupWidget()) return false;
  const QPointF global = m->globalPosition();
  // Held through a QPointer because the handler run by sendEvent may delete this widget.
  QPointer<QWidget> under = WindowUnderPointer(widget, global.toPoint());
  if (under == widget) return false;
  // From here on the event is done with for the first widget, even when nobody receives it: with
  // no window under the pointer it simply ends.
  e->accept();
  if (!under) return true;
  if (QWidget* modal = QApplication::activeModalWidget()) {
    QWidget* p = under;
    while (p && p != modal) p = p->parentWidget();
    if (!p) return true;  // a window the modal one keeps from the pointer
  }
  const bool host = under->property(kInputHostProp).toBool();
  if (!host && !release) return true;
  // The position is worked out anew from the global point for both the target and its top-level
  // window; the original local position belongs to the widget of the press.
  QMouseEvent passed(e->type(), under->mapFromGlobal(global), under->window()->mapFromGlobal(global), global,
                     m->button(), m->buttons(), m->modifiers(), m->pointingDevice());
  passed.setTimestamp(m->timestamp());
  // The window under the pointer has it, not the windows it lies in.
  const bool stopped = under->testAttribute(Qt::WA_NoMousePropagation);
  // Set only while the event is sent and then put back to its former value, provided the widget
  // survived its handler.
  under->setAttribute(Qt::WA_NoMousePropagation, true);
  QCoreApplication::sendEvent(under, &passed);
  if (under) under->setAttribute(Qt::WA_NoMousePropagation, stopped);
  return true;
}

QEvent::Type StyleChangedEvent() {
  // Each call to registerEventType gives out a new number, so the static keeps the first for
  // sender and receivers alike.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  const DWORD was = m_dwStyle;
  // Bits are removed before others are added, so a bit named in both ends up set: style 6 with
  // remove 2 and add 8 gives 4, then 12. The style is stored without a widget too, but the event
  // goes out only for a real change, and synchronously, so the widget has reacted before this
  // returns.
  m_dwStyle = (m_dwStyle & ~remove) | add;
  if (m_hWnd && was != m_dwStyle) {
    QEvent changed(StyleChangedEvent());
    QCoreApplication::sendEvent(m_hWnd, &changed);
  }
  return was != m_dwStyle;
}

// Knows the width and height of the primary screen; other indexes, and a missing screen, give 0.
int GetSystemMetrics(int index) {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return 0;
  QRect g = s->geometry();
  return index == SM_CXSCREEN ? g.width() : index == SM_CYSCREEN ? g.height() : 0;
}

// ---- CWnd ----------------------------------------------------------------

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // Children that live on must not reach back into this list when they end later, so their parent
  // pointer is cleared first.
  for (CWnd* c : m_children) c->m_pParent = nullptr;
  m_children.clear();
  if (m_pParent) {
    auto& v = m_pParent->m_children;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    m_pParent = nullptr;
  }
  if (m_link) {
    // Without this, deleting the link would call WidgetGone, and with it OnDestroy and
    // PostNcDestroy, on an object already being destroyed.
    static_cast<CWndLink*>(m_link)->m_owner = nullptr;
    QWidget* w = m_hWnd;
    w->setProperty(kWndProp, QVariant());
    delete m_link;
    m_link = nullptr;
    m_hWnd = nullptr;
    if (m_ownWidget) {
      if (CallGuard::Depth() > 0) {
        // deleteLater waits for the event loop, so hiding makes the window vanish at once.
        w->hide();
        w->deleteLater();
      } else {
        delete w;
      }
    }
  }
  // Cleared after the widget: deleting that takes the child widgets with it, and their links
  // report to child objects that must still exist.
  m_owned.clear();
}

// Null for a null widget and for one no CWnd is attached to. Only this very widget is looked at;
// callers that want the nearest window walk up the parents themselves.
CWnd* CWnd::FromHandle(QWidget* w) {
  if (!w) return nullptr;
  QVariant v = w->property(kWndProp);
  return v.isValid() ? reinterpret_cast<CWnd*>(v.value<quintptr>()) : nullptr;
}

// The window must have no widget yet, since m_link is overwritten without ending the old tie;
// Attach, Create and SubclassDlgItem test for that beforehand.
void CWnd::AttachHost(QWidget* host, bool own) {
  InstallKeyPreTranslator();
  m_hWnd = host;
  m_ownWidget = own;
  m_link = new CWndLink(host, this);
  host->setProperty(kWndProp, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
}

BOOL CWnd::Attach(QWidget* w, bool own) {
  if (!w || m_hWnd) return FALSE;
  AttachHost(w, own);
  return TRUE;
}

// Gives the widget up alive, without OnDestroy, and its deletion becomes the caller's concern. The
// timers are children of the link and end with it, so only their map entries are left to clear.
// The place in the parent's child list stays.
QWidget* CWnd::Detach() {
  QWidget* w = m_hWnd;
  if (!w) return nullptr;
  static_cast<CWndLink*>(m_link)->m_owner = nullptr;
  delete m_link;
  m_link = nullptr;
  m_timers.clear();
  w->setProperty(kWndProp, QVariant());
  m_hWnd = nullptr;
  m_ownWidget = false;
  return w;
}

// The link is already being destroyed here, so it is only forgotten, not deleted. The state is
// cleared before the handlers run, so OnDestroy finds no widget. PostNcDestroy comes last because
// an override may delete the object, after which no member may be touched.
void CWnd::WidgetGone() {
  m_link = nullptr;
  m_hWnd = nullptr;
  m_timers.clear();
  if (m_pParent) {
    auto& v = m_pParent->m_children;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    m_pParent = nullptr;
  }
  OnDestroy();
  PostNcDestroy();
}

// Keeps m_pParent and the parent's m_children in step and nothing more; the Qt parent is not
// touched. Naming the current parent again returns early, so a child is not listed twice.
void CWnd::SetParentWnd(CWnd* parent) {
  if (m_pParent == parent) return;
  if (m_pParent) {
    auto& v = m_pParent->m_children;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  m_pParent = parent;
  if (parent) parent->m_children.push_back(this);
}

CWnd* CWnd::SetParent(CWnd* newParent) {
  if (!m_hWnd) return nullptr;
  CWnd* previous = m_pParent;
  QWidget* into = newParent ? newParent->ChildContainer() : nullptr;
  const bool hidden = m_hWnd->isHidden();
  // Read before the parent changes, then applied again, so the same coordinates now count from the
  // new parent. A null newParent makes the widget a window of its own.
  const QPoint at = m_hWnd->pos();
  // Qt hides a widget that changes parent; it comes back as it was.
  m_hWnd->setParent(into);
  m_hWnd->move(at);
  if (!hidden) m_hWnd->show();
  SetParentWnd(newParent);
  return previous;
}

// The parent owns the child from here on. The returned pointer holds until the parent is destroyed
// or SubclassDlgItem replaces that child.
CWnd* CWnd::Adopt(std::unique_ptr<CWnd> child) {
  m_owned.push_back(std::move(child));
  return m_owned.back().get();
}

BOOL CWnd::Create(const char*, const char* windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id,
                  CCreateContext*) {
  if (m_hWnd) return FALSE;
  QWidget* container = parent ? parent->ChildContainer() : nullptr;
  auto* host = new Host<QWidget>(kHostPaint | kHostClose | kHostInput, container);
  host->setMouseTracking(true);
  host->setFocusPolicy(Qt::StrongFocus);
  host->setAttribute(Qt::WA_OpaquePaintEvent, false);
  // Attached before geometry and OnCreate, so that handlers these set off already find the CWnd
  // and its widget.
  AttachHost(host, true);
  m_nID = id;
  m_dwStyle = style;
  SetParentWnd(parent);
  if (windowName) host->setWindowTitle(QStr(windowName));
  // An empty rectangle hands placement to the parent's layout when there is one; otherwise the
  // rectangle counts. (10, 20, 110, 70) gives a widget at 10, 20 of 100 by 50.
  if (container && rect.IsRectEmpty() && container->layout()) {
    container->layout()->addWidget(host);
  } else if (!rect.IsRectEmpty()) {
    host->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  }
  CREATESTRUCT cs;
  cs.lpszName = windowName;
  cs.style = style;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.Width();
  cs.cy = rect.Height();
  cs.hwndParent = parent;
  // A result of -1 refuses the window, which is then torn down with the usual OnDestroy and
  // PostNcDestroy.
  if (OnCreate(&cs) == -1) {
    DestroyWindow();
    return FALSE;
  }
  // OnCreate may itself have destroyed the window, hence the second look at m_hWnd.
  if (m_hWnd && (style & WS_VISIBLE)) m_hWnd->show();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent || m_hWnd) return FALSE;
  CWnd* old = parent->GetDlgItem(static_cast<int>(id));
  if (!old || old == this) return old == this;
  DWORD style = old->m_dwStyle;
  // Detached before it is erased: the erase destroys the old object if the parent owns it, and its
  // destructor must then find no widget to delete. Style and widget are saved first, as old must
  // not be used afterwards.
  QWidget* w = old->Detach();
  old->SetParentWnd(nullptr);
  auto& owned = parent->m_owned;
  owned.erase(std::remove_if(owned.begin(), owned.end(), [old](const std::unique_ptr<CWnd>& p) { return p.get() == old; }),
              owned.end());
  // Attached as not owned, so this object's destructor leaves the control to its Qt parent.
  AttachHost(w, false);
  m_nID = id;
  m_dwStyle = style;
  SetParentWnd(parent);
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  QWidget* w = m_hWnd;
  bool own = true;
  // Cuts the tie first so that deleting the link does not run WidgetGone, which would call
  // OnDestroy and PostNcDestroy a second time.
  static_cast<CWndLink*>(m_link)->m_owner = nullptr;
  delete m_link;
  m_link = nullptr;
  m_timers.clear();
  w->setProperty(kWndProp, QVariant());
  m_hWnd = nullptr;
  m_ownWidget = false;
  if (m_pParent) {
    auto& v = m_pParent->m_children;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    m_pParent = nullptr;
  }
  // Runs with m_hWnd already null but the widget still there. The local w carries it to the
  // deletion below, and PostNcDestroy stays last since an override may delete this object.
  OnDestroy();
  if (own) {
    if (CallGuard::Depth() > 0) {
      w->hide();
      w->deleteLater();
    } else {
      delete w;
    }
  }
  PostNcDestroy();
  return TRUE;
}

BOOL CWnd::ShowWindow(int cmd) {
  if (!m_hWnd) return FALSE;
  // The result is the visibility before the call, not success. A window inside a hidden parent
  // counts as not visible.
  BOOL was = m_hWnd->isVisible();
  switch (cmd) {
    case SW_HIDE: m_hWnd->hide(); break;
    case SW_SHOWMAXIMIZED: m_hWnd->showMaximized(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: m_hWnd->showMinimized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: if (m_hWnd->isWindow()) m_hWnd->showNormal(); else m_hWnd->show(); break;
    default: m_hWnd->show(); break;
  }
  return was;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->isVisible(); }

void CWnd::MoveWindow(int x, int y, int w, int h, BOOL) {
  // Negative sizes become 0. The position counts from the parent widget, or from the screen for a
  // window of its own.
  if (m_hWnd) m_hWnd->setGeometry(x, y, std::max(w, 0), std::max(h, 0));
}

// Markers for SetWindowPos, which compares their addresses and uses nothing else of them.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;

BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
  if (!m_hWnd) return FALSE;
  // Only the two markers change the stacking; any other window passed as after leaves it as it is.
  // Showing comes after move and resize, so the window appears in its final place.
  if (!(flags & SWP_NOZORDER)) {
    if (after == &wndBottom) m_hWnd->lower();
    else if (after == &wndTop) m_hWnd->raise();
  }
  if (!(flags & SWP_NOMOVE)) m_hWnd->move(x, y);
  if (!(flags & SWP_NOSIZE)) m_hWnd->resize(std::max(cx, 0), std::max(cy, 0));
  if (flags & SWP_SHOWWINDOW) m_hWnd->show();
  if (flags & SWP_HIDEWINDOW) m_hWnd->hide();
  return TRUE;
}

void CWnd::GetClientRect(CRect* r) const {
  if (!r) return;
  // Measures the area the children lie in, and the whole widget only if there is no such
  // container.
  QWidget* c = ChildContainer();
  if (!c) c = m_hWnd;
  *r = c ? CRect(0, 0, c->width(), c->height()) : CRect();
}

void CWnd::GetWindowRect(CRect* r) const {
  if (!r) return;
  if (!m_hWnd) { *r = CRect(); return; }
  // Right and bottom lie one past the last pixel: a widget at 100, 50 of 300 by 200 gives (100,
  // 50, 400, 250). A title bar drawn by the system is not included.
  QPoint tl = m_hWnd->mapToGlobal(QPoint(0, 0));
  *r = CRect(tl.x(), tl.y(), tl.x() + m_hWnd->width(), tl.y() + m_hWnd->height());
}

void CWnd::ScreenToClient(CPoint* p) const {
  if (!p || !m_hWnd) return;
  QPoint q = m_hWnd->mapFromGlobal(QPoint(p->x, p->y));
  p->x = q.x(); p->y = q.y();
}
void CWnd::ClientToScreen(CPoint* p) const {
  if (!p || !m_hWnd) return;
  QPoint q = m_hWnd->mapToGlobal(QPoint(p->x, p->y));
  p->x = q.x(); p->y = q.y();
}
// r must point to a rectangle. Both corners are mapped alike, so its size stays; without a widget
// the points come back unchanged.
void CWnd::ScreenToClient(CRect* r) const {
  CPoint a(r->left, r->top), b(r->right, r->bottom);
  ScreenToClient(&a); ScreenToClient(&b);
  *r = CRect(a.x, a.y, b.x, b.y);
}
void CWnd::ClientToScreen(CRect* r) const {
  CPoint a(r->left, r->top), b(r->right, r->bottom);
  ClientToScreen(&a); ClientToScreen(&b);
  *r = CRect(a.x, a.y, b.x, b.y);
}

// Leaves the painting to the event loop, where several calls can merge into one paint;
// UpdateWindow paints before it returns.
void CWnd::Invalidate(BOOL) { if (m_hWnd) m_hWnd->update(); }
void CWnd::UpdateWindow() { if (m_hWnd) m_hWnd->repaint(); }

// A CWnd without a widget, shared by all callers. CenterWindow knows it by its address, and calls
// that need a widget do nothing on it.
CWnd* CWnd::GetDesktopWindow() {
  static CWnd desktop;
  return &desktop;
}

void CWnd::CenterWindow(CWnd* other) {
  if (!m_hWnd) return;
  // The area is worked on the screen: a window of its own is moved on the
  // screen, a child within its parent, whatever the area's widget is.
  auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
  QRect area;
  if (other == GetDesktopWindow()) {
    if (QGuiApplication::primaryScreen()) area = QGuiApplication::primaryScreen()->availableGeometry();
  } else if (other && other->m_hWnd) area = onScreen(other->m_hWnd);
  else if (m_hWnd->parentWidget()) area = onScreen(m_hWnd->parentWidget());
  else if (QGuiApplication::primaryScreen()) area = QGuiApplication::primaryScreen()->availableGeometry();
  QPoint centre = area.center();
  if (!m_hWnd->isWindow() && m_hWnd->parentWidget()) centre = m_hWnd->parentWidget()->mapFromGlobal(centre);
  // The frame with its title bar is centred, as move places the frame too. In an area of 1000 by
  // 800 at 0, 0 the centre is 499, 399, so a 200 by 100 frame goes to 400, 350.
  QRect g = m_hWnd->frameGeometry();
  g.moveCenter(centre);
  m_hWnd->move(g.topLeft());
}

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!m_hWnd) return FALSE;
  // Tells whether the window was disabled before, which also holds when only a parent was
  // disabled.
  BOOL wasDisabled = !m_hWnd->isEnabled();
  m_hWnd->setEnabled(enable != 0);
  return wasDisabled;
}
BOOL CWnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->isEnabled(); }
BOOL CWnd::IsIconic() const { return m_hWnd && m_hWnd->isMinimized(); }
BOOL CWnd::IsZoomed() const { return m_hWnd && m_hWnd->isMaximized(); }
// A window of its own is activated as it comes to the top, a child only raised among its siblings.
void CWnd::BringWindowToTop() {
  if (!m_hWnd) return;
  m_hWnd->raise();
  if (m_hWnd->isWindow()) m_hWnd->activateWindow();
}
BOOL CWnd::SetForegroundWindow() {
  if (!m_hWnd) return FALSE;
  m_hWnd->window()->raise();
  m_hWnd->window()->activateWindow();
  return TRUE;
}
CWnd* CWnd::SetFocus() {
  CWnd* old = GetFocus();
  if (m_hWnd) m_hWnd->setFocus();
  return old;
}
CWnd* CWnd::GetFocus() {
  // The focus may sit on an inner widget without a CWnd, such as the edit field of a combo box, so
  // the nearest window around it is the answer.
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (CWnd* c = FromHandle(w)) return c;
  return nullptr;
}
void CWnd::SetCapture() { if (m_hWnd) m_hWnd->grabMouse(); }
void CWnd::ReleaseCapture() {
  // Releases whichever widget holds the mouse, even if another window took it.
  if (QWidget* g = QWidget::mouseGrabber()) g->releaseMouse();
}
void CWnd::SetFont(CFont* font, BOOL) {
  if (m_hWnd && font) m_hWnd->setFont(MakeQFont(*font));
}

void CWnd::SetWindowText(const char* text) {
  if (!m_hWnd) return;
  QString t = QStr(text);
  // The text goes where the kind of widget keeps it, and GetWindowText reads it from the same
  // place. Widgets of other kinds use their window title.
  if (auto* b = qobject_cast<QAbstractButton*>(m_hWnd)) b->setText(t);
  else if (auto* e = qobject_cast<QLineEdit*>(m_hWnd)) e->setText(t);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(m_hWnd)) p->setPlainText(t);
  else if (auto* r = qobject_cast<QTextEdit*>(m_hWnd)) r->setPlainText(t);
  else if (auto* l = qobject_cast<QLabel*>(m_hWnd)) l->setText(t);
  else if (auto* g = qobject_cast<QGroupBox*>(m_hWnd)) g->setTitle(t);
  else if (auto* c = qobject_cast<QComboBox*>(m_hWnd)) {
    // A fixed list can only select an entry it has; for unknown text findText gives -1, which
    // clears the selection.
    if (c->isEditable()) c->setEditText(t);
    else c->setCurrentIndex(c->findText(t));
  } else {
    m_hWnd->setWindowTitle(t);
  }
}

void CWnd::GetWindowText(CString& text) const {
  text.Empty();
  if (!m_hWnd) return;
  QString t;
  if (auto* b = qobject_cast<QAbstractButton*>(m_hWnd)) t = b->text();
  else if (auto* e = qobject_cast<QLineEdit*>(m_hWnd)) t = e->text();
  else if (auto* p = qobject_cast<QPlainTextEdit*>(m_hWnd)) t = p->toPlainText();
  else if (auto* r = qobject_cast<QTextEdit*>(m_hWnd)) t = r->toPlainText();
  else if (auto* l = qobject_cast<QLabel*>(m_hWnd)) t = l->text();
  else if (auto* g = qobject_cast<QGroupBox*>(m_hWnd)) t = g->title();
  else if (auto* c = qobject_cast<QComboBox*>(m_hWnd)) t = c->currentText();
  else t = m_hWnd->windowTitle();
  text = CStr(t);
}

CWnd* CWnd::GetDlgItem(int id) const {
  // Direct children only, in the order they were added, so the first wins among equal ids.
  // Children whose widget is gone are skipped.
  for (CWnd* c : m_children)
    if (c->m_nID == static_cast<UINT>(id) && c->m_hWnd) return c;
  return nullptr;
}

void CWnd::SetDlgItemText(int id, const char* text) {
  if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  if (CWnd* c = GetDlgItem(id)) c->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  CString s;
  // The same bits read two ways: 0xFFFFFFFF is written as -1 when signed and as 4294967295
  // otherwise.
  if (isSigned) s.Format("%d", static_cast<int>(value));
  else s.Format("%u", value);
  SetDlgItemText(id, s);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  CString s;
  GetDlgItemText(id, s);
  s.Trim();
  char* end = nullptr;
  long long v = isSigned ? std::strtoll(s.GetString(), &end, 10) : static_cast<long long>(std::strtoull(s.GetString(), &end, 10));
  // The whole trimmed text has to be a number: " 42 " gives 42, while "12px" stops at p and gives
  // 0. Empty text needs its own test, because there the parse also ends at the terminator. As 0 is
  // a valid value too, translated is what tells a failure apart.
  bool ok = !s.IsEmpty() && end && *end == '\0';
  if (translated) *translated = ok;
  return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
  CWnd* c = GetDlgItem(id);
  if (!c) return;
  if (auto* cb = qobject_cast<QCheckBox*>(c->m_hWnd)) {
    cb->setCheckState(check == 2 ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked);
  } else if (auto* b = qobject_cast<QAbstractButton*>(c->m_hWnd)) {
    bool excl = b->autoExclusive();
    // Qt will not uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // the change and then restored.
    if (!check) b->setAutoExclusive(false);
    b->setChecked(check != 0);
    b->setAutoExclusive(excl);
  }
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  CWnd* c = GetDlgItem(id);
  if (!c) return 0;
  if (auto* cb = qobject_cast<QCheckBox*>(c->m_hWnd))
    return cb->checkState() == Qt::PartiallyChecked ? 2 : cb->checkState() == Qt::Checked ? 1 : 0;
  if (auto* b = qobject_cast<QAbstractButton*>(c->m_hWnd)) return b->isChecked() ? 1 : 0;
  return 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  // Both ends are included and gaps in the ids are skipped. A checkId outside the range leaves the
  // whole group unchecked.
  for (int id = firstId; id <= lastId; ++id)
    if (GetDlgItem(id)) CheckDlgButton(id, id == checkId ? 1 : 0);
}

CFrameWnd* CWnd::GetParentFrame() const {
  // Starts at the parent, so a frame asked for its own frame gets the one around it, or null.
  for (CWnd* p = m_pParent; p; p = p->m_pParent)
    if (auto* f = dynamic_cast<CFrameWnd*>(p)) return f;
  return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
  // Follows the CWnd parents, not the Qt ones, and gives the window itself when it has none.
  const CWnd* w = this;
  while (w->m_pParent) w = w->m_pParent;
  return const_cast<CWnd*>(w);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wp, LPARAM lp) { return WindowProc(message, wp, lp); }

BOOL CWnd::PostMessage(UINT message, WPARAM wp, LPARAM lp) {
  if (!m_link) return FALSE;
  // The link is the context of the queued call: if it is deleted before delivery, Qt drops the
  // call, so the captured this is not used after the tie has ended. Whatever lp points to must
  // live until then.
  QMetaObject::invokeMethod(
      m_link,
      [this, message, wp, lp]() {
        CallGuard guard;
        WindowProc(message, wp, lp);
      },
      Qt::QueuedConnection);
  return TRUE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wp, LPARAM lp, BOOL deep) {
  // Works on a copy, because a handler may add children and so move the list's storage during the
  // loop.
  std::vector<CWnd*> kids = m_children;
  for (CWnd* c : kids) {
    c->SendMessage(message, wp, lp);
    if (deep) c->SendMessageToDescendants(message, wp, lp, TRUE);
  }
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void*) {
  if (!m_link) return 0;
  auto it = m_timers.find(id);
  QTimer* t = it != m_timers.end() ? static_cast<QTimer*>(it->second) : nullptr;
  // A known id restarts its timer with the new interval and is not connected twice. The timer is a
  // child of the link, so it stops when the window loses its widget.
  if (!t) {
    t = new QTimer(m_link);
    QObject::connect(t, &QTimer::timeout, m_link, [this, id]() {
      CallGuard guard;
      WindowProc(WM_TIMER, id, 0);
    });
    m_timers[id] = t;
  }
  t->start(static_cast<int>(elapseMs));
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  auto it = m_timers.find(id);
  if (it == m_timers.end()) return FALSE;
  delete it->second;
  m_timers.erase(it);
  return TRUE;
}

// Gives -1 for an unknown id and for a timer that is not running.
int CWnd::GetTimerInterval(UINT_PTR id) const {
  auto it = m_timers.find(id);
  if (it == m_timers.end()) return -1;
  auto* t = static_cast<QTimer*>(it->second);
  return t->isActive() ? t->interval() : -1;
}

// The leading :: picks the free function; without it the member would call itself.
int CWnd::MessageBox(const char* text, const char* caption, UINT type) { return ::MessageBox(text, caption, type); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
  LRESULT r = 0;
  // Messages from WM_USER up ask the message map first. Lower ones ask it only after the switch,
  // and as each case there returns, the map is not consulted for the messages listed.
  if (message >= WM_USER && DispatchMapMessage(message, wp, lp, r)) return r;
  switch (message) {
    case WM_COMMAND: return OnCommand(wp, lp);
    case WM_NOTIFY: {
      r = 0;
      OnNotify(wp, lp, &r);
      return r;
    }
    case WM_TIMER: OnTimer(wp); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_SIZE: OnSize(static_cast<UINT>(wp), LOWORD(lp), HIWORD(lp)); return 0;
    case WM_SETFOCUS: OnSetFocus(nullptr); return 0;
    case WM_KILLFOCUS: OnKillFocus(nullptr); return 0;
    case WM_SETTEXT: SetWindowText(reinterpret_cast<const char*>(lp)); return TRUE;
    default: break;
  }
  if (message < WM_USER && DispatchMapMessage(message, wp, lp, r)) return r;
  return DefWindowProc(message, wp, lp);
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

BOOL CWnd::OnCommand(WPARAM wp, LPARAM) {
  // The high word is widened as a signed number, so 0xFFFF arrives as code -1. A menu command has
  // 0 there.
  return OnCmdMsg(LOWORD(wp), static_cast<short>(HIWORD(wp)), nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lp, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lp);
  if (!nm) return FALSE;
  AFX_NOTIFY n{result, nm};
  // Puts WM_NOTIFY above the low 16 bits of the code, which keeps notifications apart from plain
  // command codes: with WM_NOTIFY as 0x4E, code -2 becomes 0x004EFFFE.
  int code = (nm->code & 0xFFFF) | (static_cast<int>(WM_NOTIFY) << 16);
  return OnCmdMsg(static_cast<UINT>(nm->idFrom), code, &n);
}

void CWnd::OnPaint() {}

void CWnd::OnClose() { DestroyWindow(); }

void CWnd::NotifyParent(int code) {
  // The id shares wParam with the code and so keeps only its low 16 bits.
  if (m_pParent) m_pParent->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, code), reinterpret_cast<LPARAM>(this));
}

LRESULT CWnd::NotifyParentEx(int code) {
  if (!m_pParent) return 0;
  // Lives on the stack, which is enough because SendMessage returns only after the handler; a
  // handler must not keep the pointer.
  NMHDR nm;
  nm.hwndFrom = m_hWnd;
  nm.idFrom = m_nID;
  nm.code = code;
  return m_pParent->SendMessage(WM_NOTIFY, m_nID, reinterpret_cast<LPARAM>(&nm));
}

// ---- CMenu ---------------------------------------------------------------

void FillQMenu(QMenu* menu, const std::vector<CMenuItem>& items, std::vector<std::pair<QAction*, UINT>>& out) {
  for (const CMenuItem& it : items) {
    if (it.IsSeparator()) {
      menu->addSeparator();
    } else if (it.IsPopup()) {
      // Entries of nested popups land in the same flat list, so a caller can update them without
      // walking the menus. The list is appended to, not cleared.
      FillQMenu(menu->addMenu(QStr(it.text)), it.items, out);
    } else {
      QAction* a = menu->addAction(QStr(it.text));
      a->setData(it.id);
      out.emplace_back(a, it.id);
    }
  }
}

CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(const CMenuTable& table) {
  m_table = table;
  // Destroys the submenus handed out so far, so pointers from GetSubMenu end here.
  m_subs.clear();
  return TRUE;
}

CMenu* CMenu::GetSubMenu(int pos) {
  if (pos < 0 || pos >= static_cast<int>(m_table.size()) || !m_table[pos].IsPopup()) return nullptr;
  auto sub = std::make_unique<CMenu>();
  // A copy of the entries, made anew on each call, so changes to it do not reach this menu. It
  // belongs to this menu, and the pointer stays good while m_subs grows because only the
  // unique_ptr moves.
  sub->m_table = m_table[pos].items;
  m_subs.push_back(std::move(sub));
  return m_subs.back().get();
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* target) {
  QMenu menu;
  std::vector<std::pair<QAction*, UINT>> actions;
  FillQMenu(&menu, m_table, actions);
  if (target) {
    for (auto& [a, id] : actions) {
      CCmdUI ui;
      ui.m_nID = id;
      // GetParentFrame starts at the parent, so a target that is itself a frame is tested first.
      // With no frame at all the target answers for its own commands.
      CFrameWnd* f = dynamic_cast<CFrameWnd*>(target);
      if (!f) f = target->GetParentFrame();
      ui.DoUpdate(f ? static_cast<CCmdTarget*>(f) : target, TRUE);
      a->setEnabled(ui.m_enabled);
      if (ui.m_checkChanged) { a->setCheckable(true); a->setChecked(ui.m_check != 0); }
      if (ui.m_textChanged) a->setText(QStr(ui.m_text));
    }
  }
  // Blocks until an entry is chosen or the menu is dismissed; the latter gives null and so id 0,
  // which is never sent. With TPM_RETURNCMD the id is only returned. Otherwise the command goes to
  // target itself, even where a frame answered the updates.
  QAction* chosen = menu.exec(QPoint(x, y));
  UINT id = chosen ? chosen->data().toUInt() : 0;
  if (id && !(flags & TPM_RETURNCMD) && target) target->SendMessage(WM_COMMAND, id, 0);
  return id;
}
