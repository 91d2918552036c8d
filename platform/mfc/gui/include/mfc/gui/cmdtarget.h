// Command routing in the manner of the class library's message maps.
//
// A class that handles commands or messages declares DECLARE_MESSAGE_MAP() and
// lists its handlers between BEGIN_MESSAGE_MAP(cls, base) and END_MESSAGE_MAP().
// Each entry turns into a small captureless function that casts the target to the
// declaring class and calls the named member, so handlers are written as bare
// member names: ON_COMMAND(ID_FILE_OPEN, OnFileOpen).
//
// Choices:
// - Window events (create, size, paint, timer, close, focus, mouse, keys) are
//   virtual functions of CWnd that are always called; ON_WM_CREATE() and the other
//   ON_WM_xxx() macros are accepted and expand to nothing.
// - Button clicks travel as commands (BN_CLICKED is 0, like a plain command), so
//   ON_COMMAND(id) and ON_BN_CLICKED(id) are the same entry.
// - Classes are made by factories: RUNTIME_CLASS(cls) yields a CRuntimeClass whose
//   CreateObject() news a cls; no DECLARE_DYNCREATE is needed.
#pragma once

#include <cstdint>
#include <functional>

#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/types.h"

using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
struct PositionTag;
using POSITION = PositionTag*;

#ifndef LOWORD
#define LOWORD(l) ((WORD)(((std::uintptr_t)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((std::uintptr_t)(l)) >> 16) & 0xffff))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)(((WORD)(l)) | (((DWORD)(WORD)(h)) << 16)))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)(((WORD)(l)) | (((DWORD)(WORD)(h)) << 16)))
#endif

// Window messages that travel through SendMessage/PostMessage.
enum : UINT {
  WM_NULL = 0x0000,
  WM_CREATE = 0x0001,
  WM_DESTROY = 0x0002,
  WM_SIZE = 0x0005,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_SETTEXT = 0x000C,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_NOTIFY = 0x004E,
  WM_KEYDOWN = 0x0100,
  WM_COMMAND = 0x0111,
  WM_TIMER = 0x0113,
  WM_USER = 0x0400,
  WM_APP = 0x8000,
};

// Notification codes of controls (the high word of a WM_COMMAND's WPARAM).
enum : int {
  CN_COMMAND = 0,
  BN_CLICKED = 0,
  BN_DOUBLECLICKED = 5,
  CBN_SELCHANGE = 1,
  CBN_DBLCLK = 2,
  CBN_SETFOCUS = 3,
  CBN_KILLFOCUS = 4,
  CBN_EDITCHANGE = 5,
  CBN_DROPDOWN = 7,
  CBN_CLOSEUP = 8,
  CBN_SELENDOK = 9,
  LBN_SELCHANGE = 1,
  LBN_DBLCLK = 2,
  STN_CLICKED = 0,
  STN_DBLCLK = 1,
  EN_SETFOCUS = 0x0100,
  EN_KILLFOCUS = 0x0200,
  EN_CHANGE = 0x0300,
  CN_UPDATE_COMMAND_UI = -1,
  // WM_NOTIFY codes
  NM_CLICK = -2,
  NM_DBLCLK = -3,
  NM_RCLICK = -5,
  TCN_SELCHANGE = -551,
  TCN_SELCHANGING = -552,
  UDN_DELTAPOS = -722,
};

// Command identifiers that the framework's menus, toolbar and default handlers share.
enum : UINT {
  ID_SEPARATOR = 0,
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_CLOSE = 57602,
  ID_FILE_SAVE = 57603,
  ID_FILE_SAVE_AS = 57604,
  ID_FILE_PRINT_SETUP = 57606,
  ID_FILE_PRINT = 57607,
  ID_FILE_PRINT_PREVIEW = 57609,
  ID_EDIT_CLEAR = 57632,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_FIND = 57636,
  ID_EDIT_PASTE = 57637,
  ID_EDIT_PASTE_SPECIAL = 57639,
  ID_EDIT_REPEAT = 57640,
  ID_EDIT_REPLACE = 57641,
  ID_EDIT_SELECT_ALL = 57642,
  ID_EDIT_UNDO = 57643,
  ID_WINDOW_ARRANGE = 57649,
  ID_WINDOW_CASCADE = 57650,
  ID_WINDOW_TILE_HORZ = 57651,  // one above the other
  ID_WINDOW_TILE_VERT = 57652,  // side by side
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_HELP = 57670,
  ID_NEXT_PANE = 57680,
  ID_PREV_PANE = 57681,
  ID_FORMAT_FONT = 57696,
  ID_INDICATOR_CAPS = 59137,
  ID_INDICATOR_NUM = 59138,
  ID_INDICATOR_SCRL = 59139,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
  AFX_IDW_PANE_FIRST = 59648,
  AFX_IDW_DIALOGBAR = 59403,
  IDC_STATIC = 0xFFFF,
};

// Registered messages: the same name gives the same number (from 0xC000) for the run.
UINT RegisterWindowMessage(const char* name);

class CCmdTarget;
class CObject;

// Factories in place of run-time class information.
struct CRuntimeClass {
  const char* m_lpszClassName;
  CObject* (*m_pfnCreateObject)();
  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

template <class T>
const CRuntimeClass* RuntimeClassOf(const char* name) {
  static const CRuntimeClass rc{name, []() -> CObject* { return new T; }};
  return &rc;
}
#define RUNTIME_CLASS(cls) (::RuntimeClassOf<cls>(#cls))

// The state of a menu item, toolbar button or dialog-bar control asked for by an
// ON_UPDATE_COMMAND_UI handler. Handlers see the request; the frame applies it.
class CCmdUI {
 public:
  UINT m_nID = 0;
  void Enable(BOOL on = TRUE) { m_enabled = on != 0; m_enableChanged = true; }
  void SetCheck(int check = 1) { m_check = check; m_checkChanged = true; }
  void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
  void SetText(const char* text) { m_text = text; m_textChanged = true; }

  // Asks the target's route; when no handler answers and disableIfNoHandler is set,
  // the item is disabled unless some command handler exists for it.
  // TRUE when an update handler answered.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

  bool m_enabled = true;
  bool m_enableChanged = false;
  int m_check = 0;
  bool m_checkChanged = false;
  CString m_text;
  bool m_textChanged = false;
};

struct NMHDR {
  void* hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  int code = 0;
};

// One message-map entry: the message (WM_COMMAND for commands and control
// notifications, WM_NOTIFY, or a window/user/registered message), the notification
// code, the id range, and the call.
struct AFX_MSGMAP_ENTRY;
using AfxMsgCall = LRESULT (*)(CCmdTarget* target, const AFX_MSGMAP_ENTRY& e, UINT id, WPARAM wp, LPARAM lp,
                               void* extra);
struct AFX_MSGMAP_ENTRY {
  UINT message;
  int code;
  UINT id;
  UINT lastId;
  AfxMsgCall call;
  bool isUpdate;
};
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;  // ends with an entry whose call is null
};

class CCmdTarget : public CObject {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  ~CCmdTarget() override = default;

  // Command route: handles (id, code) with this object's map; derived classes
  // extend the route (view -> document, frame -> active view, ...). extra is a
  // CCmdUI* for CN_UPDATE_COMMAND_UI, an NMHDR*/LRESULT* pair for WM_NOTIFY.
  // TRUE when handled.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra);

  // Looks up a non-command message (ON_MESSAGE and friends) in this object's map.
  BOOL DispatchMapMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result);

  // True when this object's map (with its bases) has an entry for the command.
  BOOL HasCommandHandler(UINT id) const;

  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

 protected:
  BOOL DispatchOwnMap(UINT message, int code, UINT id, WPARAM wp, LPARAM lp, void* extra, LRESULT* result);
};

// WM_NOTIFY extra data handed to ON_NOTIFY handlers.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

#define DECLARE_MESSAGE_MAP()                       \
 protected:                                         \
  static const AFX_MSGMAP* GetThisMessageMap();     \
  const AFX_MSGMAP* GetMessageMap() const override; \
                                                    \
 private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                           \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }      \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                      \
    typedef theClass ThisClass;                                                          \
    typedef baseClass TheBaseClass;                                                      \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                    \
  {0, 0, 0, 0, nullptr, false}                                                               \
  }                                                                                          \
  ;                                                                                          \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                        \
  }

#define AFX_MSG_CALL(body)                                                                        \
  [](CCmdTarget * _t, const AFX_MSGMAP_ENTRY& _e, UINT _id, WPARAM _wp, LPARAM _lp, void* _x) -> LRESULT { \
    (void)_e; (void)_id; (void)_wp; (void)_lp; (void)_x;                                           \
    ThisClass* _self = static_cast<ThisClass*>(_t);                                                \
    body;                                                                                          \
  }

#define ON_COMMAND(id, fn) {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AFX_MSG_CALL(_self->fn(); return 1), false},
#define ON_COMMAND_RANGE(first, last, fn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(first), (UINT)(last), AFX_MSG_CALL(_self->fn(_id); return 1), false},
#define ON_UPDATE_COMMAND_UI(id, fn)                                 \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id),         \
   AFX_MSG_CALL(_self->fn(static_cast<CCmdUI*>(_x)); return 1), true},
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn)                  \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(first), (UINT)(last),    \
   AFX_MSG_CALL(_self->fn(static_cast<CCmdUI*>(_x)); return 1), true},
#define ON_CONTROL(code, id, fn) {WM_COMMAND, (int)(code), (UINT)(id), (UINT)(id), AFX_MSG_CALL(_self->fn(); return 1), false},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
#define ON_STN_DBLCLK(id, fn) ON_CONTROL(STN_DBLCLK, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_CONTROL_RANGE(code, first, last, fn) \
  {WM_COMMAND, (int)(code), (UINT)(first), (UINT)(last), AFX_MSG_CALL(_self->fn(_id); return 1), false},
#define ON_NOTIFY(code, id, fn)                                                                        \
  {WM_NOTIFY, (int)(code), (UINT)(id), (UINT)(id),                                                     \
   AFX_MSG_CALL(AFX_NOTIFY* _n = static_cast<AFX_NOTIFY*>(_x); _self->fn(_n->pNMHDR, _n->pResult); return 1), \
   false},
#define ON_MESSAGE(msg, fn) {(UINT)(msg), 0, 0, 0, AFX_MSG_CALL(return _self->fn(_wp, _lp)), false},
// A registered message: `msgVar` is a UINT variable holding what RegisterWindowMessage gave;
// maps are built on their first use, after static initialisation has set it.
#define ON_REGISTERED_MESSAGE(msgVar, fn) ON_MESSAGE(msgVar, fn)

#define ON_WM_CREATE()
#define ON_WM_DESTROY()
#define ON_WM_SIZE()
#define ON_WM_PAINT()
#define ON_WM_TIMER()
#define ON_WM_CLOSE()
#define ON_WM_SETFOCUS()
#define ON_WM_KILLFOCUS()
#define ON_WM_LBUTTONDOWN()
#define ON_WM_LBUTTONUP()
#define ON_WM_LBUTTONDBLCLK()
#define ON_WM_RBUTTONDOWN()
#define ON_WM_RBUTTONUP()
#define ON_WM_MOUSEMOVE()
#define ON_WM_MOUSEWHEEL()
#define ON_WM_KEYDOWN()
#define ON_WM_CHAR()
#define ON_WM_CONTEXTMENU()
#define ON_WM_ERASEBKGND()
