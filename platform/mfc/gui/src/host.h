// Inside the window layer: the widgets that hand their events to a CWnd, and the
// link that tells a CWnd its widget is gone.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "mfc/gui/wnd.h"

inline QString QStr(const char* utf8) { return QString::fromUtf8(utf8 ? utf8 : ""); }
inline CString CStr(const QString& s) { return CString(s.toUtf8().toStdString()); }

// Calls from Qt into handler code are counted, so that a window destroyed while
// Qt is still inside one of its events is deleted later rather than under Qt's feet.
struct CallGuard {
  static int& Depth() { static int d = 0; return d; }
  CallGuard() { ++Depth(); }
  ~CallGuard() { --Depth(); }
  CallGuard(const CallGuard&) = delete;
  CallGuard& operator=(const CallGuard&) = delete;
};

class QMenu;
// Fills menu from a menu table; every command entry carries its id as data and is
// listed in out with it.
void FillQMenu(QMenu* menu, const std::vector<CMenuItem>& items, std::vector<std::pair<QAction*, UINT>>& out);

// The command entry of id among actions and their popups (first match), null when none.
QAction* FindAction(const QList<QAction*>& actions, UINT id);

class CWndLink : public QObject {
 public:
  CWndLink(QObject* parent, CWnd* owner) : QObject(parent), m_owner(owner) {}
  ~CWndLink() override;
  CWnd* m_owner;
};

enum HostFlags { kHostPaint = 1, kHostClose = 2, kHostInput = 4 };
// Marks the widgets of windows whose own handlers take the pointer.
inline constexpr const char* kInputHostProp = "mfc_input_host";
// Marks a static the pointer passes through to the window below it.
inline constexpr const char* kSeeThroughProp = "mfc_see_through";
// Sent to a window's widget when its style has changed.
QEvent::Type StyleChangedEvent();

// The pointer's buttons pressed, let go or double-clicked, and its moves.
inline bool IsPointerEvent(const QEvent* e) {
  const QEvent::Type t = e->type();
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
         t == QEvent::MouseMove;
}

struct CWndAccess {
  static bool HandleEvent(CWnd* w, QWidget* widget, QEvent* e, int flags);
  // Whether the pointer's buttons pressed, let go or double-clicked on widget, or
  // the pointer moved over it, stay there: an enabled window that takes input
  // takes them all.
  static bool KeepsPointer(const QWidget* widget, const QEvent* e, int flags);
  // Hands e to the window under the pointer when Qt gives it to widget only
  // because the press was there (the window holds no capture); true when e is
  // thereby done with.
  static bool PassToWindowUnderPointer(QWidget* widget, QEvent* e);
  static void Gone(CWnd* w) { w->WidgetGone(); }
  static QObject* Link(CWnd* w) { return w->m_link; }
  static void SetParent(CWnd* child, CWnd* parent) { child->SetParentWnd(parent); }
  static CWnd* Adopt(CWnd* parent, std::unique_ptr<CWnd> child) { return parent->Adopt(std::move(child)); }
  static void AttachHost(CWnd* w, QWidget* host, bool own) { w->AttachHost(host, own); }
  static void SetId(CWnd* w, UINT id) { w->m_nID = id; }
  static void SetStyle(CWnd* w, DWORD s) { w->m_dwStyle = s; }
  static QWidget* Container(const CWnd* w) { return w->ChildContainer(); }
  static QWidget*& Body(CFrameWnd* f) { return f->m_body; }
  static void ChildActivated(CMDIFrameWnd* f, CMDIChildWnd* c) { f->ChildActivated(c); }
  static CCreateContext*& Context(CFrameWnd* f) { return f->m_pContext; }
  static std::vector<std::unique_ptr<CWnd>>& Owned(CWnd* w) { return w->m_owned; }
};

template <class Base>
class Host : public Base {
 public:
  template <class... A>
  explicit Host(int flags, A&&... a) : Base(std::forward<A>(a)...), m_flags(flags) {
    if (flags & kHostInput) this->setProperty(kInputHostProp, true);
  }

 protected:
  bool event(QEvent* e) override {
    CWnd* w = CWnd::FromHandle(this);
    if (w && (m_flags & kHostInput) && CWndAccess::PassToWindowUnderPointer(this, e)) return true;
    if (w) {
      CallGuard guard;
      if (CWndAccess::HandleEvent(w, this, e, m_flags)) return true;
    }
    const bool done = Base::event(e);
    // The window under the pointer (or the one holding the mouse) has its
    // buttons and moves; what Qt's own handling leaves on would reach the
    // windows this one lies in.
    if (w && CWndAccess::KeepsPointer(this, e, m_flags)) {
      e->accept();
      return true;
    }
    return done;
  }
  int m_flags;
};

// The extra pointer that makes OnCmdMsg only report whether a command handler exists.
void* AfxCommandProbe();

class QFont;
class CFont;
QFont MakeQFont(const CFont& f);
