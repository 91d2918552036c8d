#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyleOptionButton>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTextEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "host.h"
#include "mfc/gui/app.h"
#include "mfc/gui/dialog.h"
#include "mfc/encoding.h"

namespace {

void CheckInRadioGroup(CWnd* radio);
std::vector<CWnd*> GroupOf(CWnd* radio);
void FixRadioTabStops(const std::vector<CWnd*>& group);

// A radio of BS_RADIOBUTTON leaves its check to its dialog; any other radio is
// the dialog's auto radio.
bool IsPlainRadio(const CWnd* radio) { return (radio->GetStyle() & 0x000F) == BS_RADIOBUTTON; }

ModalHook& Hook() {
  static ModalHook h;
  return h;
}

void Notify(QWidget* w, int code) {
  if (CWnd* c = CWnd::FromHandle(w)) {
    CallGuard guard;
    c->NotifyParent(code);
  }
}

// A list box of one selection: once an entry is chosen the engineer can only
// choose another, as with the system's list box it stands for. Qt's list lets a
// Ctrl-click, Ctrl+Space or a click past the entries leave none chosen, and a
// dialog would then take "no entry" for the engineer's choice.
class OneChoiceList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override {
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (!event || selectionMode() != QAbstractItemView::SingleSelection) return flags;
    const bool dropsChoice = (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) ||
                             (!index.isValid() && (flags & QItemSelectionModel::Clear));
    return dropsChoice ? QItemSelectionModel::NoUpdate : flags;
  }
};

// A push button whose caption breaks into as many centred lines as its width needs.
class MultiLineButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &o, this);
    p.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(), QPalette::ButtonText);
  }
};

// Tells a button's parent of a double click, as buttons that notify do.
class DoubleClickNotifier : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    // It sees the double click before the button does, disabled or not; a
    // disabled button takes no pointer, so it tells nothing.
    if (e->type() == QEvent::MouseButtonDblClick)
      if (auto* w = qobject_cast<QWidget*>(o); w && w->isEnabled()) Notify(w, BN_DOUBLECLICKED);
    return false;
  }
};

// A control has the pointer's buttons pressed on it, wherever on it they fall
// (a check box beside its text, a push button's right button), and the moves
// over it: the window it lies in hears none of them. A label and a group box
// take none and have no such filter; nor does a disabled control, whose clicks
// and moves are the window's below it (a disabled Qt button would keep them).
class ControlKeepsClicks : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!IsPointerEvent(e)) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isEnabled()) {
      QWidget* below = w->isWindow() ? nullptr : w->parentWidget();
      if (!below || !qobject_cast<QAbstractButton*>(w)) return false;  // Qt hands it on itself
      const auto* m = static_cast<QMouseEvent*>(e);
      QMouseEvent passed(e->type(), w->mapToParent(m->position()), m->scenePosition(), m->globalPosition(), m->button(),
                         m->buttons(), m->modifiers(), m->pointingDevice());
      // Its time too: Qt tells the next press a double click by the time of the last.
      passed.setTimestamp(m->timestamp());
      QCoreApplication::sendEvent(below, &passed);
      return true;
    }
    // Installed first, so called last: the control's own handling runs here and the click ends with it.
    static_cast<QObject*>(w)->event(e);
    e->accept();
    return true;
  }
};

// A static the pointer passes through, as if it were not there: its moves,
// clicks and double clicks are the window's below it. One that holds windows of
// its own (a frame a drawing or a grid is laid into) lets them have theirs and
// hands what falls on its own ground to the window it lies in. A static that
// notifies (SS_NOTIFY) has the pointer itself and tells its parent of a click
// and of a double click; a group box never takes it.
class StaticPointer : public QObject {
 public:
  StaticPointer(QWidget* w, bool groupBox, DWORD style) : QObject(w), m_groupBox(groupBox), m_style(style) {
    w->setMouseTracking(true);  // so that a pointer over its ground reaches the window it lies in
    Update(w);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = static_cast<QWidget*>(o);
    if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved || e->type() == StyleChangedEvent()) {
      if (CWnd* c = CWnd::FromHandle(w)) m_style = c->GetStyle();
      Update(w);
      return false;
    }
    if (SeeThrough() || !IsPointerEvent(e) || !w->isEnabled()) return false;
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        Notify(w, e->type() == QEvent::MouseButtonPress ? STN_CLICKED : STN_DBLCLK);
    // The window it lies in hears none of its pointer.
    static_cast<QObject*>(w)->event(e);
    e->accept();
    return true;
  }

 private:
  bool SeeThrough() const { return m_groupBox || !(m_style & SS_NOTIFY); }
  void Update(QWidget* w) const {
    const QObjectList& kids = w->children();
    const bool holds = std::any_of(kids.begin(), kids.end(), [](const QObject* c) { return c->isWidgetType(); });
    w->setProperty(kSeeThroughProp, SeeThrough());
    w->setAttribute(Qt::WA_TransparentForMouseEvents, SeeThrough() && !holds);
  }
  bool m_groupBox;
  DWORD m_style;
};

// Enter on a push button clicks it, default or not: the dialog manager gives
// the key to the button with the focus before the dialog's default button.
class EnterClicksButton : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    auto* b = static_cast<QAbstractButton*>(o);
    if (b->isEnabled()) b->click();
    return true;
  }
};

// The arrow keys in a group of radios, as the dialog manager moves through one:
// Up and Left go back, Down and Right forward, round within the group and past
// the disabled and hidden radios. The keys never leave the group.
// A radio the keyboard (Tab, Shift+Tab or an arrow key) brings the focus to while
// it is not checked is chosen: an auto radio is checked as a mouse click checks
// it (the rest of its group cleared, BN_CLICKED to the dialog), a plain one tells
// its dialog (BN_CLICKED) and leaves the check to it. So what the dialog shows of
// the choice follows the focus, and Tab into a group none of whose radios is
// checked chooses its first.
class RadioArrowKeys : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
      auto* b = static_cast<QAbstractButton*>(o);
      CWnd* self = CWnd::FromHandle(b);
      if (self && (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason) && b->isEnabled() &&
          !b->isChecked()) {
        if (IsPlainRadio(self)) Notify(b, BN_CLICKED);
        else b->click();
      }
      return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = k->key();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    if (!back && key != Qt::Key_Down && key != Qt::Key_Right) return false;
    if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
    CWnd* self = CWnd::FromHandle(static_cast<QWidget*>(o));
    if (!self) return false;
    const std::vector<CWnd*> group = GroupOf(self);
    const size_t n = group.size();
    const size_t at = static_cast<size_t>(std::find(group.begin(), group.end(), self) - group.begin());
    if (at == n) return false;
    for (size_t step = 1; step <= n; ++step) {
      CWnd* next = group[(back ? at + n - step : at + step) % n];
      auto* b = static_cast<QAbstractButton*>(next->m_hWnd);
      if (!b->isEnabled() || b->isHidden()) continue;
      b->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      if (!IsPlainRadio(next) && !b->isChecked()) b->click();
      break;
    }
    return true;
  }
};

// The id Enter stands for in a dialog: its default push button, else IDOK.
UINT DefaultId(const CDialog& d) {
  for (CWnd* c : d.GetChildren())
    if (auto* p = qobject_cast<QPushButton*>(c->m_hWnd))
      if (p->isDefault()) return c->GetDlgCtrlID();
  return IDOK;
}

// The page a key is being offered to: the page's own OnOK / OnCancel take it,
// the dialog's default ones leave it where it is.
CDialog*& KeyPage() {
  static CDialog* page = nullptr;
  return page;
}

// A page (a dialog inside another) answers the Enter and Esc its controls leave
// before the window that owns it does, as the innermost dialog does: Enter goes
// to the page's default button, else to its IDOK command; Esc to its IDCANCEL.
// A page that keeps the dialog's own OnOK / OnCancel would end itself, which
// for a page is only to vanish from its window: there the key ends, and both
// the page and its window stay as they are.
class PageHost : public Host<QWidget> {
 public:
  using Host<QWidget>::Host;
  void keyPressEvent(QKeyEvent* e) override {
    const int key = e->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    auto* d = dynamic_cast<CDialog*>(CWnd::FromHandle(this));
    if ((!enter && key != Qt::Key_Escape) || !d) return Host<QWidget>::keyPressEvent(e);
    CallGuard guard;
    CDialog* outer = KeyPage();
    KeyPage() = d;
    d->ClickButton(enter ? DefaultId(*d) : static_cast<UINT>(IDCANCEL));
    KeyPage() = outer;
    e->accept();
  }
};

class DialogHost : public Host<QDialog> {
 public:
  using Host<QDialog>::Host;
  // Enter that no control took (a button with the focus takes it itself, so do
  // multi-line edits and grids) goes to the default button, hidden or not; a
  // dialog without that button still gets IDOK as a command (its OnOK). A
  // disabled default button takes nothing. Keys pressed in a page are the
  // page's (PageHost). Esc stays Qt's: reject(), the dialog's OnCancel.
  void keyPressEvent(QKeyEvent* e) override {
    const int key = e->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return Host<QDialog>::keyPressEvent(e);
    if (auto* d = dynamic_cast<CDialog*>(CWnd::FromHandle(this))) {
      CallGuard guard;
      d->ClickButton(DefaultId(*d));
    }
  }
  void accept() override {
    if (auto* d = dynamic_cast<CDialog*>(CWnd::FromHandle(this))) {
      CallGuard guard;
      d->OnOK();
    }
  }
  void reject() override {
    if (auto* d = dynamic_cast<CDialog*>(CWnd::FromHandle(this))) {
      CallGuard guard;
      d->OnCancel();
    }
  }
};

class TabBar : public QTabBar {
 public:
  // The bar draws its base line itself (see paintEvent).
  explicit TabBar(QWidget* parent) : QTabBar(parent) { setDrawBase(false); }
  int minWidth = 30;

 protected:
  // The control may span its pages' area as well (the pages are laid over
  // it): its base line is then drawn along the pages' top edge, under the row
  // of tabs, as on a bar of the row's own height, not at the control's foot.
  void paintEvent(QPaintEvent* e) override {
    {
      QStyleOptionTab overlapOf;
      overlapOf.shape = shape();
      const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &overlapOf, this);
      QStyleOptionTabBarBase base;
      base.initFrom(this);
      base.shape = shape();
      base.documentMode = documentMode();
      if (parentWidget() && overlap > 0) {
        switch (shape()) {
          case RoundedNorth:
          case TriangularNorth: base.rect = QRect(0, BaseBottom() - overlap, width(), overlap); break;
          case RoundedSouth:
          case TriangularSouth: base.rect = QRect(0, 0, width(), overlap); break;
          case RoundedEast:
          case TriangularEast: base.rect = QRect(0, 0, overlap, height()); break;
          case RoundedWest:
          case TriangularWest: base.rect = QRect(width() - overlap, 0, overlap, height()); break;
        }
      }
      for (int i = 0; i < count(); ++i) base.tabBarRect |= tabRect(i);
      base.selectedTabRect = tabRect(currentIndex());
      QStylePainter p(this);
      p.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
    }
    QTabBar::paintEvent(e);
  }
  QSize tabSizeHint(int index) const override {
    QSize s = QTabBar::tabSizeHint(index);
    s.setWidth(std::max(s.width(), minWidth));
    return s;
  }
  // The control spans its pages' area as well (the pages are laid over it), so
  // the scroll arrows, which the bar stretches over its whole height, are kept
  // to the row of tabs where they can be seen and clicked.
  void resizeEvent(QResizeEvent* e) override {
    QTabBar::resizeEvent(e);
    FitScrollButtons();
  }
  void tabLayoutChange() override {
    QTabBar::tabLayoutChange();
    FitScrollButtons();
  }

 private:
  // The top of the pages laid over the bar, or its own foot when it has none;
  // what stands in the row of tabs (the scroll arrows) is no page.
  int BaseBottom() const {
    const int row = count() > 0 ? tabRect(0).height() : 0;
    int bottom = height();
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->y() > 0 && w->y() >= row) bottom = std::min(bottom, w->y());
    return bottom;
  }
  void FitScrollButtons() {
    const int h = count() > 0 ? tabRect(0).height() : 0;
    if (h <= 0) return;
    for (QToolButton* b : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      const QRect g = b->geometry();
      if (g.height() != h || g.y() != 0) b->setGeometry(g.x(), 0, g.width(), h);
    }
  }
};

std::unique_ptr<CWnd> MakeControl(const CControlDesc& d, CWnd* owner, QWidget* host) {
  std::unique_ptr<CWnd> wnd;
  QWidget* w = nullptr;
  bool notifiesDoubleClick = false;
  QString text = QStr(d.text);
  switch (d.kind) {
    case CtlKind::Static: {
      auto* l = new QLabel(text, host);
      if (d.style & SS_CENTER) l->setAlignment(Qt::AlignCenter);
      else if (d.style & SS_RIGHT) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      w = l;
      wnd = std::make_unique<CStatic>();
      break;
    }
    case CtlKind::Edit: {
      if (d.style & ES_MULTILINE) {
        auto* e = new QPlainTextEdit(text, host);
        e->setReadOnly(d.style & ES_READONLY);
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [e]() { Notify(e, EN_CHANGE); });
        w = e;
      } else {
        auto* e = new QLineEdit(text, host);
        e->setReadOnly(d.style & ES_READONLY);
        if (d.style & ES_PASSWORD) e->setEchoMode(QLineEdit::Password);
        if (d.style & ES_RIGHT) e->setAlignment(Qt::AlignRight);
        else if (d.style & ES_CENTER) e->setAlignment(Qt::AlignCenter);
        QObject::connect(e, &QLineEdit::textChanged, e, [e]() { Notify(e, EN_CHANGE); });
        QObject::connect(e, &QLineEdit::editingFinished, e, [e]() { Notify(e, EN_KILLFOCUS); });
        w = e;
      }
      wnd = std::make_unique<CEdit>();
      break;
    }
    case CtlKind::RichEdit: {
      auto* e = new QTextEdit(host);
      e->setAcceptRichText(true);
      e->setPlainText(text);
      e->setReadOnly(d.style & ES_READONLY);
      QObject::connect(e, &QTextEdit::textChanged, e, [e]() { Notify(e, EN_CHANGE); });
      w = e;
      wnd = std::make_unique<CRichEditCtrl>();
      break;
    }
    case CtlKind::Button:
    case CtlKind::Check:
    case CtlKind::Radio: {
      QAbstractButton* b;
      if (d.kind == CtlKind::Button) {
        auto* p = (d.style & BS_MULTILINE) ? new MultiLineButton(text, host) : new QPushButton(text, host);
        p->setAutoDefault(false);
        if (d.id == IDOK) p->setDefault(true);
        p->installEventFilter(new EnterClicksButton(p));
        const bool ownerDrawn = (d.style & 0x000F) == BS_OWNERDRAW;
        if (ownerDrawn) {
          // Its owner draws it; nothing draws the caption here.
          p->setFlat(true);
          p->setAccessibleName(text);
          p->setText(QString());
        }
        notifiesDoubleClick = ownerDrawn || (d.style & BS_NOTIFY);
        b = p;
      } else if (d.kind == CtlKind::Check) {
        b = new QCheckBox(text, host);
      } else {
        b = new QRadioButton(text, host);
        b->setAutoExclusive(false);  // groups are kept by the layout's radio runs
        b->installEventFilter(new RadioArrowKeys(b));
        QObject::connect(b, &QAbstractButton::toggled, b, [b](bool) {
          if (CWnd* c = CWnd::FromHandle(b)) FixRadioTabStops(GroupOf(c));
        });
      }
      QObject::connect(b, &QAbstractButton::clicked, b, [b]() {
        if (qobject_cast<QRadioButton*>(b))
          if (CWnd* c = CWnd::FromHandle(b)) CheckInRadioGroup(c);
        Notify(b, BN_CLICKED);
      });
      w = b;
      wnd = std::make_unique<CButton>();
      break;
    }
    case CtlKind::GroupBox:
      w = new QGroupBox(text, host);
      wnd = std::make_unique<CButton>();
      break;
    case CtlKind::Combo:
    case CtlKind::ComboList: {
      auto* c = new QComboBox(host);
      c->setEditable(d.kind == CtlKind::Combo);
      for (const CString& s : d.items) c->addItem(QStr(s));
      c->setCurrentIndex(-1);
      QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c, [c](int) { Notify(c, CBN_SELCHANGE); });
      if (c->isEditable())
        QObject::connect(c, &QComboBox::editTextChanged, c, [c](const QString&) { Notify(c, CBN_EDITCHANGE); });
      w = c;
      wnd = std::make_unique<CComboBox>();
      break;
    }
    case CtlKind::ListBox: {
      auto* l = new OneChoiceList(host);
      if (d.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) l->setSelectionMode(QAbstractItemView::MultiSelection);
      for (const CString& s : d.items) l->addItem(QStr(s));
      QObject::connect(l, &QListWidget::itemSelectionChanged, l, [l]() { Notify(l, LBN_SELCHANGE); });
      QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l](QListWidgetItem*) { Notify(l, LBN_DBLCLK); });
      w = l;
      wnd = std::make_unique<CListBox>();
      break;
    }
    case CtlKind::Tab: {
      auto* t = new TabBar(host);
      t->setExpanding(false);
      QObject::connect(t, &QTabBar::currentChanged, t, [t](int) {
        if (CWnd* c = CWnd::FromHandle(t)) {
          CallGuard guard;
          c->NotifyParentEx(TCN_SELCHANGE);
        }
      });
      w = t;
      wnd = std::make_unique<CTabCtrl>();
      break;
    }
    case CtlKind::ListView: {
      auto* v = new QTreeWidget(host);
      v->setRootIsDecorated(false);
      v->setItemsExpandable(false);
      v->setUniformRowHeights(true);
      v->setAllColumnsShowFocus(true);
      v->setSelectionMode(QAbstractItemView::SingleSelection);
      v->setEditTriggers(QAbstractItemView::NoEditTriggers);
      v->setColumnCount(0);
      v->header()->setStretchLastSection(false);
      v->header()->setSectionsMovable(false);
      w = v;
      wnd = std::make_unique<CListCtrl>();
      break;
    }
    case CtlKind::Progress:
      w = new QProgressBar(host);
      static_cast<QProgressBar*>(w)->setRange(0, 100);
      static_cast<QProgressBar*>(w)->setValue(0);
      wnd = std::make_unique<CProgressCtrl>();
      break;
    case CtlKind::Frame: {
      w = new QWidget(host);
      auto* lay = new QVBoxLayout(w);
      lay->setContentsMargins(0, 0, 0, 0);
      wnd = std::make_unique<CStatic>();
      break;
    }
    case CtlKind::Custom:
      return nullptr;
  }
  if (d.kind == CtlKind::Static || d.kind == CtlKind::GroupBox || d.kind == CtlKind::Frame)
    w->installEventFilter(new StaticPointer(w, d.kind == CtlKind::GroupBox, d.style));
  else
    w->installEventFilter(new ControlKeepsClicks(w));
  // After the filter above, so that it sees the double click first.
  if (notifiesDoubleClick) w->installEventFilter(new DoubleClickNotifier(w));
  if (d.minWidth > 0) w->setMinimumWidth(d.minWidth);
  if (d.style & WS_DISABLED) w->setEnabled(false);
  CWndAccess::AttachHost(wnd.get(), w, false);
  CWndAccess::SetId(wnd.get(), d.id);
  CWndAccess::SetStyle(wnd.get(), d.style);
  CWndAccess::SetParent(wnd.get(), owner);
  return wnd;
}

// Makes the described controls in `host` as items of `owner`.
void BuildControls(CWnd* owner, QWidget* host, const CDialogLayout& layout) {
  QGridLayout* grid = nullptr;
  if (!layout.absolute) {
    grid = new QGridLayout(host);
    grid->setContentsMargins(layout.margin, layout.margin, layout.margin, layout.margin);
    grid->setSpacing(layout.spacing);
  }
  for (const CControlDesc& d : layout.controls) {
    QWidget* w = nullptr;
    if (d.kind == CtlKind::Custom) {
      if (!d.factory) continue;
      CWnd* made = d.factory(owner, host);
      if (!made || !made->m_hWnd) continue;
      w = made->m_hWnd;
      if (w->parentWidget() != host) w->setParent(host);
    } else {
      std::unique_ptr<CWnd> ctl = MakeControl(d, owner, host);
      if (!ctl) continue;
      w = ctl->m_hWnd;
      CWndAccess::Adopt(owner, std::move(ctl));
    }
    if (grid) {
      grid->addWidget(w, d.row, d.col, d.rowSpan, d.colSpan);
      if (d.stretch) grid->setColumnStretch(d.col, 1);
    } else {
      w->setGeometry(d.rect.left, d.rect.top, d.rect.Width(), d.rect.Height());
    }
  }
  for (CWnd* kid : owner->GetChildren())
    if (qobject_cast<QRadioButton*>(kid->m_hWnd)) {
      const std::vector<CWnd*> group = GroupOf(kid);
      if (group.front() == kid) FixRadioTabStops(group);
    }
  if (layout.size.cx > 0 && layout.size.cy > 0) host->resize(layout.size.cx, layout.size.cy);
}

// The run of radios that starts at kids[i].
std::vector<CWnd*> RadioRun(const std::vector<CWnd*>& kids, size_t i) {
  std::vector<CWnd*> group;
  for (size_t k = i; k < kids.size(); ++k) {
    if (!qobject_cast<QRadioButton*>(kids[k]->m_hWnd)) break;
    if (k > i && (kids[k]->GetStyle() & WS_GROUP)) break;
    group.push_back(kids[k]);
  }
  return group;
}

std::vector<CWnd*> RadioGroup(CWnd* dlg, int firstId) {
  const auto& kids = dlg->GetChildren();
  size_t i = 0;
  while (i < kids.size() && kids[i]->GetDlgCtrlID() != static_cast<UINT>(firstId)) ++i;
  return RadioRun(kids, i);
}

// The group a radio stands in: from the radio with WS_GROUP, or the first of a
// run of radios, to the next such radio or the first other control.
std::vector<CWnd*> GroupOf(CWnd* radio) {
  CWnd* parent = radio->GetParent();
  if (!parent) return {radio};
  const auto& kids = parent->GetChildren();
  size_t start = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    const bool isRadio = qobject_cast<QRadioButton*>(kids[i]->m_hWnd) != nullptr;
    const bool prevRadio = i > 0 && qobject_cast<QRadioButton*>(kids[i - 1]->m_hWnd) != nullptr;
    if (isRadio && (!prevRadio || (kids[i]->GetStyle() & WS_GROUP))) start = i;
    if (kids[i] == radio) return RadioRun(kids, start);
  }
  return {radio};
}

// Tab enters a group of radios at its checked one, at its first while none is
// checked, and leaves the group from any of them: the others take the focus
// only from a click or an arrow key.
void FixRadioTabStops(const std::vector<CWnd*>& group) {
  if (group.empty()) return;
  CWnd* stop = group.front();
  for (CWnd* r : group)
    if (static_cast<QAbstractButton*>(r->m_hWnd)->isChecked()) {
      stop = r;
      break;
    }
  for (CWnd* r : group) r->m_hWnd->setFocusPolicy(r == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool ParseLong(const CString& text, long& out) {
  CString s = text;
  s.Trim();
  if (s.IsEmpty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.GetString(), &end, 10);
  if (errno || !end || *end) return false;
  out = v;
  return true;
}

bool ParseDouble(const CString& text, double& out) {
  CString s = text;
  s.Trim();
  if (s.IsEmpty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.GetString(), &end);
  if (!end || *end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

template <class T>
void ExchangeInt(CDataExchange* dx, int id, T& value, T lo, T hi, const char* fmt) {
  if (dx->Failed()) return;
  CWnd* c = dx->PrepareEditCtrl(id);
  if (!c) return;
  if (dx->m_bSaveAndValidate) {
    long v = 0;
    if (!ParseLong(c->GetWindowText(), v) || v < static_cast<long>(lo) || v > static_cast<long>(hi)) {
      AfxMessageBox("请输入一个整数。", MB_OK | MB_ICONEXCLAMATION);
      dx->Fail();
      return;
    }
    T old = value;
    dx->OnFailRestore([&value, old]() { value = old; });
    value = static_cast<T>(v);
  } else {
    CString s;
    s.Format(fmt, value);
    c->SetWindowText(s);
  }
}

template <class T>
void ExchangeFloat(CDataExchange* dx, int id, T& value, const char* fmt) {
  if (dx->Failed()) return;
  CWnd* c = dx->PrepareEditCtrl(id);
  if (!c) return;
  if (dx->m_bSaveAndValidate) {
    double v = 0;
    // A number beyond the member's type would be stored as infinity, which no
    // file written from it reads back.
    if (!ParseDouble(c->GetWindowText(), v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
      AfxMessageBox("请输入一个数。", MB_OK | MB_ICONEXCLAMATION);
      dx->Fail();
      return;
    }
    T old = value;
    dx->OnFailRestore([&value, old]() { value = old; });
    value = static_cast<T>(v);
  } else {
    CString s;
    s.Format(fmt, static_cast<double>(value));
    c->SetWindowText(s);
  }
}

}  // namespace


// ---- layout --------------------------------------------------------------

CControlDesc& CDialogLayout::Add(CtlKind kind, UINT id, const char* text, DWORD style, int colSpan) {
  CControlDesc d;
  d.kind = kind;
  d.id = id;
  d.text = text ? text : "";
  d.style = style;
  d.row = m_row;
  d.col = m_col;
  d.colSpan = std::max(colSpan, 1);
  m_col += d.colSpan;
  controls.push_back(std::move(d));
  return controls.back();
}

CDialogLayout& CDialogLayout::OkCancel(const char* ok, const char* cancel) {
  if (m_col) NextRow();
  Button(IDOK, ok);
  Button(IDCANCEL, cancel);
  return NextRow();
}

CControlDesc& CDialogLayout::Place(CtlKind kind, UINT id, const char* text, const CRect& rect, DWORD style) {
  absolute = true;
  CControlDesc& d = Add(kind, id, text, style);
  d.rect = rect;
  return d;
}

CRect CDialogLayout::Dlu(int x, int y, int cx, int cy) {
  auto h = [](int v) { return static_cast<LONG>(std::lround(v * 7.0 / 4.0)); };
  auto v = [](int u) { return static_cast<LONG>(std::lround(u * 15.0 / 8.0)); };
  return CRect(h(x), v(y), h(x + cx), v(y + cy));
}

// ---- controls ------------------------------------------------------------

int CButton::GetCheck() const {
  if (auto* c = qobject_cast<QCheckBox*>(m_hWnd))
    return c->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE : c->isChecked() ? BST_CHECKED : BST_UNCHECKED;
  auto* b = qobject_cast<QAbstractButton*>(m_hWnd);
  return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
  if (auto* c = qobject_cast<QCheckBox*>(m_hWnd)) {
    c->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked);
  } else if (auto* b = qobject_cast<QAbstractButton*>(m_hWnd)) {
    b->setCheckable(true);
    b->setChecked(check != 0);
  }
}

namespace {

// A radio that was clicked is checked and the rest of its group cleared, as a
// dialog's auto radio buttons behave; a click on a checked radio keeps it checked.
void CheckInRadioGroup(CWnd* radio) {
  for (CWnd* r : GroupOf(radio))
    if (r != radio) static_cast<QAbstractButton*>(r->m_hWnd)->setChecked(false);
  static_cast<QAbstractButton*>(radio->m_hWnd)->setChecked(true);
}

}  // namespace

void CButton::Click() {
  auto* b = qobject_cast<QAbstractButton*>(m_hWnd);
  if (!b || !b->isEnabled()) return;
  // A radio is unchecked first so that the click checks it; the clicked handler
  // then clears the rest of its group.
  if (qobject_cast<QRadioButton*>(b)) b->setChecked(false);
  b->click();
}

void CEdit::SetSel(int start, int end, BOOL) {
  if (auto* e = qobject_cast<QLineEdit*>(m_hWnd)) {
    if (start == 0 && end == -1) e->selectAll();
    else if (start < 0) e->deselect();
    else e->setSelection(start, (end < 0 ? static_cast<int>(e->text().size()) : end) - start);
  }
}

void CEdit::GetSel(int& start, int& end) const {
  start = end = 0;
  if (auto* e = qobject_cast<QLineEdit*>(m_hWnd)) {
    start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    end = e->hasSelectedText() ? e->selectionEnd() : start;
  }
}

void CEdit::ReplaceSel(const char* text, BOOL) {
  if (auto* e = qobject_cast<QLineEdit*>(m_hWnd)) e->insert(QStr(text));
  else if (auto* p = qobject_cast<QPlainTextEdit*>(m_hWnd)) p->insertPlainText(QStr(text));
}

BOOL CEdit::SetReadOnly(BOOL ro) {
  if (auto* e = qobject_cast<QLineEdit*>(m_hWnd)) e->setReadOnly(ro);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(m_hWnd)) p->setReadOnly(ro);
  else return FALSE;
  return TRUE;
}

void CEdit::SetLimitText(int maxChars) {
  if (auto* e = qobject_cast<QLineEdit*>(m_hWnd)) e->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

int CEdit::GetLineCount() const {
  if (auto* p = qobject_cast<QPlainTextEdit*>(m_hWnd)) return p->document()->blockCount();
  return m_hWnd ? 1 : 0;
}

BOOL CRichEditCtrl::SetReadOnly(BOOL ro) {
  auto* e = qobject_cast<QTextEdit*>(m_hWnd);
  if (!e) return FALSE;
  e->setReadOnly(ro);
  return TRUE;
}

BOOL CRichEditCtrl::IsReadOnly() const {
  auto* e = qobject_cast<QTextEdit*>(m_hWnd);
  return e && e->isReadOnly();
}

QTextDocument* CRichEditCtrl::Document() const {
  auto* e = qobject_cast<QTextEdit*>(m_hWnd);
  return e ? e->document() : nullptr;
}

#define COMBO(c) auto* c = qobject_cast<QComboBox*>(m_hWnd)

int CComboBox::AddString(const char* text) {
  COMBO(c);
  if (!c) return CB_ERR;
  QSignalBlocker b(c);
  if (m_dwStyle & CBS_SORT) {
    QString t = QStr(text);
    int i = 0;
    while (i < c->count() && QString::compare(c->itemText(i), t, Qt::CaseInsensitive) <= 0) ++i;
    c->insertItem(i, t);
    return i;
  }
  c->addItem(QStr(text));
  return c->count() - 1;
}

int CComboBox::InsertString(int index, const char* text) {
  COMBO(c);
  if (!c || index > c->count()) return CB_ERR;
  QSignalBlocker b(c);
  if (index < 0) index = c->count();
  int cur = c->currentIndex();
  c->insertItem(index, QStr(text));
  if (cur < 0) c->setCurrentIndex(-1);
  return index;
}

int CComboBox::DeleteString(int index) {
  COMBO(c);
  if (!c || index < 0 || index >= c->count()) return CB_ERR;
  QSignalBlocker b(c);
  c->removeItem(index);
  return c->count();
}

void CComboBox::ResetContent() {
  COMBO(c);
  if (!c) return;
  QSignalBlocker b(c);
  c->clear();
}

int CComboBox::GetCount() const {
  COMBO(c);
  return c ? c->count() : 0;
}

int CComboBox::GetCurSel() const {
  COMBO(c);
  return c ? c->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
  COMBO(c);
  if (!c) return CB_ERR;
  QSignalBlocker b(c);
  if (index < 0 || index >= c->count()) {
    c->setCurrentIndex(-1);
    return CB_ERR;
  }
  c->setCurrentIndex(index);
  return index;
}

void CComboBox::GetLBText(int index, CString& text) const {
  COMBO(c);
  text = c && index >= 0 && index < c->count() ? CStr(c->itemText(index)) : CString();
}

int CComboBox::GetLBTextLen(int index) const {
  COMBO(c);
  if (!c || index < 0 || index >= c->count()) return CB_ERR;
  return GetLBText(index).GetLength();
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  COMBO(c);
  if (!c || index < 0 || index >= c->count()) return CB_ERR;
  c->setItemData(index, QVariant::fromValue<qulonglong>(data));
  return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
  COMBO(c);
  if (!c || index < 0 || index >= c->count()) return static_cast<DWORD_PTR>(CB_ERR);
  return static_cast<DWORD_PTR>(c->itemData(index).toULongLong());
}

int CComboBox::FindString(int startAfter, const char* prefix) const {
  COMBO(c);
  if (!c) return CB_ERR;
  QString p = QStr(prefix);
  int n = c->count();
  for (int k = 1; k <= n; ++k) {
    int i = (startAfter + k + n) % n;
    if (startAfter < 0) i = k - 1;
    if (c->itemText(i).startsWith(p, Qt::CaseInsensitive)) return i;
  }
  return CB_ERR;
}

int CComboBox::FindStringExact(int startAfter, const char* text) const {
  COMBO(c);
  if (!c) return CB_ERR;
  QString t = QStr(text);
  int n = c->count();
  for (int k = 1; k <= n; ++k) {
    int i = startAfter < 0 ? k - 1 : (startAfter + k) % n;
    if (QString::compare(c->itemText(i), t, Qt::CaseInsensitive) == 0) return i;
  }
  return CB_ERR;
}

int CComboBox::SelectString(int startAfter, const char* prefix) {
  int i = FindString(startAfter, prefix);
  if (i != CB_ERR) SetCurSel(i);
  return i;
}

void CComboBox::UserSelect(int index) {
  SetCurSel(index);
  CallGuard guard;
  NotifyParent(CBN_SELCHANGE);
}

#define VIEW(v) auto* v = qobject_cast<QTreeWidget*>(m_hWnd)

namespace {
Qt::Alignment ColumnAlignment(int format) {
  const int f = format & 0x0003;
  return (f == LVCFMT_CENTER ? Qt::AlignHCenter : f == LVCFMT_RIGHT ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}
constexpr int kFormatRole = Qt::UserRole + 1;
}  // namespace

int CListCtrl::InsertColumn(int col, const char* heading, int format, int width) {
  VIEW(v);
  if (!v || col < 0) return -1;
  const int n = v->columnCount();
  if (col > n) col = n;
  // Qt appends columns only: the texts from `col` on move one column right.
  QTreeWidgetItem* head = v->headerItem();
  v->setColumnCount(n + 1);
  auto shift = [&](QTreeWidgetItem* item) {
    for (int c = n; c > col; --c) {
      item->setText(c, item->text(c - 1));
      item->setTextAlignment(c, Qt::Alignment(item->textAlignment(c - 1)));
      item->setData(c, kFormatRole, item->data(c - 1, kFormatRole));
    }
  };
  shift(head);
  for (int r = 0; r < v->topLevelItemCount(); ++r) shift(v->topLevelItem(r));
  for (int c = n; c > col; --c) v->setColumnWidth(c, v->columnWidth(c - 1));
  head->setText(col, QStr(heading));
  head->setTextAlignment(col, ColumnAlignment(format));
  head->setData(col, kFormatRole, format);
  for (int r = 0; r < v->topLevelItemCount(); ++r) {
    v->topLevelItem(r)->setText(col, QString());
    v->topLevelItem(r)->setTextAlignment(col, ColumnAlignment(format));
  }
  v->setColumnWidth(col, width >= 0 ? width : v->fontMetrics().horizontalAdvance(QStr(heading)) + 12);
  return col;
}

BOOL CListCtrl::DeleteColumn(int col) {
  VIEW(v);
  if (!v || col < 0 || col >= v->columnCount()) return FALSE;
  const int n = v->columnCount();
  auto shift = [&](QTreeWidgetItem* item) {
    for (int c = col; c + 1 < n; ++c) {
      item->setText(c, item->text(c + 1));
      item->setTextAlignment(c, Qt::Alignment(item->textAlignment(c + 1)));
      item->setData(c, kFormatRole, item->data(c + 1, kFormatRole));
    }
  };
  shift(v->headerItem());
  for (int r = 0; r < v->topLevelItemCount(); ++r) shift(v->topLevelItem(r));
  for (int c = col; c + 1 < n; ++c) v->setColumnWidth(c, v->columnWidth(c + 1));
  v->setColumnCount(n - 1);
  return TRUE;
}

int CListCtrl::GetColumnCount() const {
  VIEW(v);
  return v ? v->columnCount() : 0;
}

CString CListCtrl::GetColumnHeading(int col) const {
  VIEW(v);
  return v && col >= 0 && col < v->columnCount() ? CStr(v->headerItem()->text(col)) : CString();
}

int CListCtrl::GetColumnWidth(int col) const {
  VIEW(v);
  return v && col >= 0 && col < v->columnCount() ? v->columnWidth(col) : 0;
}

int CListCtrl::GetColumnFormat(int col) const {
  VIEW(v);
  return v && col >= 0 && col < v->columnCount() ? v->headerItem()->data(col, kFormatRole).toInt() : LVCFMT_LEFT;
}

int CListCtrl::InsertItem(int index, const char* text) {
  VIEW(v);
  if (!v || index < 0) return -1;
  if (index > v->topLevelItemCount()) index = v->topLevelItemCount();
  auto* item = new QTreeWidgetItem();
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  for (int c = 0; c < v->columnCount(); ++c) item->setTextAlignment(c, ColumnAlignment(GetColumnFormat(c)));
  item->setText(0, QStr(text));
  QSignalBlocker b(v);
  v->insertTopLevelItem(index, item);
  return index;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const char* text) {
  VIEW(v);
  if (!v || item < 0 || item >= v->topLevelItemCount() || subItem < 0 || subItem >= v->columnCount()) return FALSE;
  v->topLevelItem(item)->setText(subItem, QStr(text));
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  VIEW(v);
  if (!v || item < 0 || item >= v->topLevelItemCount() || subItem < 0 || subItem >= v->columnCount()) return CString();
  return CStr(v->topLevelItem(item)->text(subItem));
}

int CListCtrl::GetItemCount() const {
  VIEW(v);
  return v ? v->topLevelItemCount() : 0;
}

BOOL CListCtrl::DeleteAllItems() {
  VIEW(v);
  if (!v) return FALSE;
  QSignalBlocker b(v);
  v->clear();
  return TRUE;
}

int CListCtrl::GetSelectionMark() const {
  VIEW(v);
  if (!v) return -1;
  const QList<QTreeWidgetItem*> sel = v->selectedItems();
  return sel.isEmpty() ? -1 : v->indexOfTopLevelItem(sel.first());
}

#define LIST(l) auto* l = qobject_cast<QListWidget*>(m_hWnd)

int CListBox::AddString(const char* text) {
  LIST(l);
  if (!l) return LB_ERR;
  QSignalBlocker b(l);
  if (m_dwStyle & LBS_SORT) {
    QString t = QStr(text);
    int i = 0;
    while (i < l->count() && QString::compare(l->item(i)->text(), t, Qt::CaseInsensitive) <= 0) ++i;
    l->insertItem(i, t);
    return i;
  }
  l->addItem(QStr(text));
  return l->count() - 1;
}

int CListBox::InsertString(int index, const char* text) {
  LIST(l);
  if (!l || index > l->count()) return LB_ERR;
  QSignalBlocker b(l);
  if (index < 0) index = l->count();
  l->insertItem(index, QStr(text));
  return index;
}

int CListBox::DeleteString(int index) {
  LIST(l);
  if (!l || index < 0 || index >= l->count()) return LB_ERR;
  QSignalBlocker b(l);
  delete l->takeItem(index);
  return l->count();
}

void CListBox::ResetContent() {
  LIST(l);
  if (!l) return;
  QSignalBlocker b(l);
  l->clear();
}

int CListBox::GetCount() const {
  LIST(l);
  return l ? l->count() : 0;
}

int CListBox::GetCurSel() const {
  LIST(l);
  if (!l) return LB_ERR;
  if (l->selectionMode() == QAbstractItemView::MultiSelection) return l->currentRow();
  QList<QListWidgetItem*> sel = l->selectedItems();
  return sel.isEmpty() ? LB_ERR : l->row(sel.first());
}

int CListBox::SetCurSel(int index) {
  LIST(l);
  if (!l) return LB_ERR;
  QSignalBlocker b(l);
  l->clearSelection();
  if (index < 0 || index >= l->count()) {
    l->setCurrentRow(-1, QItemSelectionModel::Clear);
    return index == -1 ? LB_ERR : LB_ERR;
  }
  l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  return index;
}

void CListBox::GetText(int index, CString& text) const {
  LIST(l);
  text = l && index >= 0 && index < l->count() ? CStr(l->item(index)->text()) : CString();
}

int CListBox::GetTextLen(int index) const {
  LIST(l);
  if (!l || index < 0 || index >= l->count()) return LB_ERR;
  return GetText(index).GetLength();
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  LIST(l);
  if (!l || index < 0 || index >= l->count()) return LB_ERR;
  l->item(index)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
  return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const {
  LIST(l);
  if (!l || index < 0 || index >= l->count()) return static_cast<DWORD_PTR>(LB_ERR);
  return static_cast<DWORD_PTR>(l->item(index)->data(Qt::UserRole).toULongLong());
}

int CListBox::GetSel(int index) const {
  LIST(l);
  if (!l || index < 0 || index >= l->count()) return LB_ERR;
  return l->item(index)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select) {
  LIST(l);
  if (!l || index >= l->count()) return LB_ERR;
  QSignalBlocker b(l);
  if (index < 0) {
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(select != 0);
  } else {
    l->item(index)->setSelected(select != 0);
  }
  return 0;
}

int CListBox::GetSelCount() const {
  LIST(l);
  return l ? static_cast<int>(l->selectedItems().size()) : LB_ERR;
}

int CListBox::GetSelItems(int maxItems, int* out) const {
  LIST(l);
  if (!l || !out) return LB_ERR;
  int n = 0;
  for (int i = 0; i < l->count() && n < maxItems; ++i)
    if (l->item(i)->isSelected()) out[n++] = i;
  return n;
}

int CListBox::FindString(int startAfter, const char* prefix) const {
  LIST(l);
  if (!l) return LB_ERR;
  QString p = QStr(prefix);
  int n = l->count();
  for (int k = 1; k <= n; ++k) {
    int i = startAfter < 0 ? k - 1 : (startAfter + k) % n;
    if (l->item(i)->text().startsWith(p, Qt::CaseInsensitive)) return i;
  }
  return LB_ERR;
}

int CListBox::SetTopIndex(int index) {
  LIST(l);
  if (!l || index < 0 || index >= l->count()) return LB_ERR;
  l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
  return 0;
}

void CListBox::UserSelect(int index) {
  LIST(l);
  if (!l) return;
  if (l->selectionMode() == QAbstractItemView::MultiSelection) SetSel(index, !GetSel(index));
  else SetCurSel(index);
  CallGuard guard;
  NotifyParent(LBN_SELCHANGE);
}

void CListBox::UserDoubleClick(int index) {
  SetCurSel(index);
  CallGuard guard;
  NotifyParent(LBN_DBLCLK);
}

#define TABS(t) auto* t = dynamic_cast<TabBar*>(m_hWnd)

int CTabCtrl::InsertItem(int index, const char* caption) {
  TABS(t);
  if (!t) return -1;
  QSignalBlocker b(t);
  return t->insertTab(index < 0 ? t->count() : index, QStr(caption));
}

int CTabCtrl::GetItemCount() const {
  TABS(t);
  return t ? t->count() : 0;
}

int CTabCtrl::GetCurSel() const {
  TABS(t);
  return t ? t->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int index) {
  TABS(t);
  if (!t) return -1;
  int old = t->currentIndex();
  if (index < 0 || index >= t->count()) return -1;
  QSignalBlocker b(t);
  t->setCurrentIndex(index);
  return old;
}

BOOL CTabCtrl::DeleteItem(int index) {
  TABS(t);
  if (!t || index < 0 || index >= t->count()) return FALSE;
  QSignalBlocker b(t);
  t->removeTab(index);
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  TABS(t);
  if (!t) return FALSE;
  QSignalBlocker b(t);
  while (t->count()) t->removeTab(0);
  return TRUE;
}

CString CTabCtrl::GetItemText(int index) const {
  TABS(t);
  return t && index >= 0 && index < t->count() ? CStr(t->tabText(index)) : CString();
}

BOOL CTabCtrl::GetItemRect(int index, CRect* rect) const {
  TABS(t);
  if (!t || !rect || index < 0 || index >= t->count()) return FALSE;
  QRect r = t->tabRect(index);
  *rect = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  return TRUE;
}

int CTabCtrl::SetMinTabWidth(int width) {
  TABS(t);
  if (!t) return 0;
  int old = t->minWidth;
  t->minWidth = width < 0 ? 30 : width;
  t->updateGeometry();
  return old;
}

void CTabCtrl::UserSelect(int index) {
  TABS(t);
  if (!t || index < 0 || index >= t->count()) return;
  CallGuard guard;
  if (NotifyParentEx(TCN_SELCHANGING)) return;  // a nonzero answer keeps the tab
  QSignalBlocker b(t);
  t->setCurrentIndex(index);
  NotifyParentEx(TCN_SELCHANGE);
}

void CProgressCtrl::SetRange32(int lower, int upper) {
  if (auto* p = qobject_cast<QProgressBar*>(m_hWnd)) p->setRange(lower, upper);
}

int CProgressCtrl::SetPos(int pos) {
  auto* p = qobject_cast<QProgressBar*>(m_hWnd);
  if (!p) return 0;
  int old = p->value();
  p->setValue(std::clamp(pos, p->minimum(), p->maximum()));
  return old;
}

int CProgressCtrl::GetPos() const {
  auto* p = qobject_cast<QProgressBar*>(m_hWnd);
  return p ? p->value() : 0;
}

int CProgressCtrl::SetStep(int step) {
  int old = m_step;
  m_step = step;
  return old;
}

int CProgressCtrl::StepIt() {
  auto* p = qobject_cast<QProgressBar*>(m_hWnd);
  if (!p) return 0;
  int old = p->value();
  int next = old + m_step;
  // The bar wraps to its start when a step passes the end, as the class library's does.
  if (next > p->maximum()) next = p->minimum() + (next - p->maximum());
  p->setValue(std::clamp(next, p->minimum(), p->maximum()));
  return old;
}

// ---- data exchange -------------------------------------------------------

CWnd* CDataExchange::PrepareCtrl(int id) {
  m_idLastControl = static_cast<UINT>(id);
  m_bEditLastControl = false;
  CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
  if (!c) {
    std::fprintf(stderr, "data exchange: no control %d\n", id);
    Fail();
  }
  return c;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
  CWnd* c = PrepareCtrl(id);
  m_bEditLastControl = true;
  return c;
}

void CDataExchange::Fail() {
  if (m_failed) return;
  m_failed = true;
  if (!m_bSaveAndValidate) return;
  if (CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(static_cast<int>(m_idLastControl)) : nullptr) {
    c->SetFocus();
    if (m_bEditLastControl)
      if (auto* e = dynamic_cast<CEdit*>(c)) e->SetSel(0, -1);
  }
}

void CDataExchange::RestoreAll() {
  for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it) (*it)();
  m_restore.clear();
}

void DDX_Text(CDataExchange* dx, int id, int& v) { ExchangeInt<int>(dx, id, v, INT32_MIN, INT32_MAX, "%d"); }
void DDX_Text(CDataExchange* dx, int id, UINT& v) { ExchangeInt<UINT>(dx, id, v, 0u, UINT32_MAX, "%u"); }
void DDX_Text(CDataExchange* dx, int id, long& v) { ExchangeInt<long>(dx, id, v, LONG_MIN, LONG_MAX, "%ld"); }
void DDX_Text(CDataExchange* dx, int id, float& v) { ExchangeFloat<float>(dx, id, v, "%.6g"); }
void DDX_Text(CDataExchange* dx, int id, double& v) { ExchangeFloat<double>(dx, id, v, "%.15g"); }

void DDX_Text(CDataExchange* dx, int id, CString& v) {
  if (dx->Failed()) return;
  CWnd* c = dx->PrepareEditCtrl(id);
  if (!c) return;
  if (dx->m_bSaveAndValidate) {
    CString old = v;
    dx->OnFailRestore([&v, old]() { v = old; });
    c->GetWindowText(v);
  } else {
    c->SetWindowText(v);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& v) {
  if (dx->Failed()) return;
  CWnd* c = dx->PrepareCtrl(id);
  if (!c) return;
  if (dx->m_bSaveAndValidate) {
    int old = v;
    dx->OnFailRestore([&v, old]() { v = old; });
    v = static_cast<int>(dx->m_pDlgWnd->IsDlgButtonChecked(id));
  } else {
    dx->m_pDlgWnd->CheckDlgButton(id, static_cast<UINT>(v));
  }
}

void DDX_Radio(CDataExchange* dx, int firstId, int& v) {
  if (dx->Failed()) return;
  if (!dx->PrepareCtrl(firstId)) return;
  std::vector<CWnd*> group = RadioGroup(dx->m_pDlgWnd, firstId);
  if (dx->m_bSaveAndValidate) {
    int old = v;
    dx->OnFailRestore([&v, old]() { v = old; });
    v = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (static_cast<QAbstractButton*>(group[i]->m_hWnd)->isChecked()) v = static_cast<int>(i);
  } else {
    for (size_t i = 0; i < group.size(); ++i)
      static_cast<QAbstractButton*>(group[i]->m_hWnd)->setChecked(static_cast<int>(i) == v);
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  if (dx->Failed()) return;
  auto* c = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
  if (!c) return;
  if (dx->m_bSaveAndValidate) {
    int old = index;
    dx->OnFailRestore([&index, old]() { index = old; });
    index = c->GetCurSel();
  } else {
    c->SetCurSel(index);
  }
}

void DDX_CBString(CDataExchange* dx, int id, CString& v) {
  if (dx->Failed()) return;
  auto* c = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
  if (!c) return;
  auto* q = qobject_cast<QComboBox*>(c->m_hWnd);
  if (dx->m_bSaveAndValidate) {
    CString old = v;
    dx->OnFailRestore([&v, old]() { v = old; });
    v = CStr(q->currentText());
  } else if (q->isEditable()) {
    QSignalBlocker b(q);
    q->setEditText(QStr(v));
  } else {
    // A list selects the first entry that starts with the text; no match keeps the selection.
    int i = c->FindString(-1, v);
    if (i != CB_ERR) c->SetCurSel(i);
  }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  if (dx->Failed()) return;
  auto* c = dynamic_cast<CListBox*>(dx->PrepareCtrl(id));
  if (!c) return;
  if (dx->m_bSaveAndValidate) {
    int old = index;
    dx->OnFailRestore([&index, old]() { index = old; });
    index = c->GetCurSel();
  } else {
    c->SetCurSel(index);
  }
}

void DDX_LBString(CDataExchange* dx, int id, CString& v) {
  if (dx->Failed()) return;
  auto* c = dynamic_cast<CListBox*>(dx->PrepareCtrl(id));
  if (!c) return;
  if (dx->m_bSaveAndValidate) {
    CString old = v;
    dx->OnFailRestore([&v, old]() { v = old; });
    int i = c->GetCurSel();
    v = i >= 0 ? c->GetText(i) : CString();
  } else {
    int i = c->FindString(-1, v);
    if (i != LB_ERR) c->SetCurSel(i);
  }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (dx->Failed() || control.m_hWnd) return;
  if (!control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd)) {
    dx->PrepareCtrl(id);
  }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal) {
  if (dx->Failed() || !dx->m_bSaveAndValidate) return;
  if (value < minVal || value > maxVal) {
    CString msg;
    msg.Format("请输入一个在 %d 和 %d 之间的整数。", minVal, maxVal);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal) {
  if (dx->Failed() || !dx->m_bSaveAndValidate) return;
  if (value < minVal || value > maxVal) {
    CString msg;
    msg.Format("请输入一个在 %u 和 %u 之间的整数。", minVal, maxVal);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

void DDV_MinMaxFloat(CDataExchange* dx, float const& value, float minVal, float maxVal) {
  DDV_MinMaxDouble(dx, value, minVal, maxVal);
}

void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minVal, double maxVal) {
  if (dx->Failed() || !dx->m_bSaveAndValidate) return;
  if (value < minVal || value > maxVal) {
    CString msg;
    msg.Format("请输入一个在 %g 和 %g 之间的数。", minVal, maxVal);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (dx->Failed() || !dx->m_bSaveAndValidate) return;
  if (static_cast<int>(enc::Utf8ToCodePoints(value.str()).size()) > maxChars) {
    CString msg;
    msg.Format("最多输入 %d 个字符。", maxChars);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

// ---- CDialog -------------------------------------------------------------

CDialog::~CDialog() { m_owned.clear(); }

BOOL CDialog::BuildWindow(CWnd* parent, bool modal) {
  CDialogLayout layout;
  BuildLayout(layout);
  QWidget* parentWidget = nullptr;
  CWnd* owner = parent ? parent : m_pParentWnd;
  if (!owner && AfxGetApp()) owner = AfxGetApp()->m_pMainWnd;
  if (owner && owner->m_hWnd) parentWidget = layout.child ? CWndAccess::Container(owner) : owner->m_hWnd->window();
  QWidget* host;
  if (layout.child && parentWidget) {
    host = new PageHost(kHostPaint | kHostInput, parentWidget);
    SetParentWnd(owner);
  } else {
    auto* d = new DialogHost(kHostPaint | kHostInput, parentWidget);
    d->setModal(modal);
    if (!layout.closeBox)
      d->setWindowFlags((d->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    host = d;
  }
  AttachHost(host, true);
  // A dialog hears the pointer pass over its own ground, pressed or not, as any
  // window does (a split bar armed by the pointer over it).
  host->setMouseTracking(true);
  if (!layout.caption.IsEmpty()) host->setWindowTitle(QStr(layout.caption));
  BuildControls(this, host, layout);
  if (layout.child) {
    if (layout.size.cx > 0) host->resize(layout.size.cx, layout.size.cy);
    else host->adjustSize();
  }
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd) return -1;
  m_bModal = true;
  m_ended = false;
  m_nModalResult = -1;
  BuildWindow(nullptr, true);
  OnInitDialog();
  if (!m_ended) {
    if (const ModalHook& hook = GetModalHook()) {
      ModalHook keep = hook;  // the hook may replace itself while it runs
      int r = keep(*this);
      if (!m_ended) {
        m_ended = true;
        m_nModalResult = r;
      }
    } else if (auto* d = qobject_cast<QDialog*>(m_hWnd)) {
      d->exec();
    }
  }
  int result = m_nModalResult;
  DestroyWindow();
  m_bModal = false;
  return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  if (m_hWnd) return FALSE;
  if (templateId) m_nIDHelp = templateId;
  if (parent) m_pParentWnd = parent;
  m_bModal = false;
  m_ended = false;
  BuildWindow(parent, false);
  OnInitDialog();
  if (m_hWnd && !qobject_cast<QDialog*>(m_hWnd)) m_hWnd->show();
  return m_hWnd != nullptr;
}

void CDialog::EndDialog(int result) {
  m_ended = true;
  m_nModalResult = result;
  if (!m_hWnd) return;
  if (m_bModal) {
    if (!GetModalHook())
      if (auto* d = qobject_cast<QDialog*>(m_hWnd)) d->done(result);
  } else {
    m_hWnd->hide();
  }
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (KeyPage() == this) return;  // a page keeps its Enter (PageHost)
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  if (KeyPage() == this) return;  // a page keeps its Esc (PageHost)
  EndDialog(IDCANCEL);
}

BOOL CDialog::UpdateData(BOOL save) {
  CDataExchange dx(this, save);
  DoDataExchange(&dx);
  if (dx.Failed()) {
    dx.RestoreAll();
    return FALSE;
  }
  return TRUE;
}

BOOL CDialog::ClickButton(UINT id) {
  auto* b = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id)));
  if (b && b->IsWindowEnabled()) {
    b->Click();
    return TRUE;
  }
  if (!b && (id == IDOK || id == IDCANCEL)) {
    // A dialog without the button still answers its keys (Enter, Esc).
    CallGuard guard;
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    return TRUE;
  }
  return FALSE;
}

void CDialog::GotoDlgCtrl(CWnd* ctl) {
  if (ctl) ctl->SetFocus();
}

void CDialog::SetDefID(UINT id) {
  for (CWnd* c : m_children)
    if (auto* p = qobject_cast<QPushButton*>(c->m_hWnd)) p->setDefault(c->GetDlgCtrlID() == id);
}

BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra) {
  if (CCmdTarget::OnCmdMsg(id, code, extra)) return TRUE;
  if (code == CN_COMMAND && (id == IDOK || id == IDCANCEL)) {
    if (extra == AfxCommandProbe()) return TRUE;
    if (extra) return FALSE;
    if (id == IDOK) OnOK();
    else OnCancel();
    return TRUE;
  }
  return FALSE;
}

BOOL CDialog::DestroyWindow() {
  BOOL r = CWnd::DestroyWindow();
  m_owned.clear();
  m_menuBar = nullptr;  // went with the window
  m_menuRoom = 0;
  return r;
}

namespace {

// Keeps a dialog's menu bar as wide as the dialog.
class MenuBarWidth : public QObject {
 public:
  MenuBarWidth(QMenuBar* bar, QWidget* host) : QObject(bar), m_bar(bar) { host->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize) m_bar->resize(static_cast<QWidget*>(o)->width(), m_bar->height());
    return false;
  }

 private:
  QMenuBar* m_bar;
};

}  // namespace

BOOL CDialog::SetMenu(CMenu* menu) {
  if (!m_hWnd) return FALSE;
  delete m_menuBar;
  m_menuBar = nullptr;
  int room = 0;
  if (menu) {
    auto* bar = new QMenuBar(m_hWnd);
    std::vector<std::pair<QAction*, UINT>> actions;
    for (const CMenuItem& it : menu->GetTable()) {
      if (it.IsPopup()) {
        FillQMenu(bar->addMenu(QStr(it.text)), it.items, actions);
      } else if (!it.IsSeparator()) {
        QAction* a = bar->addAction(QStr(it.text));
        a->setData(it.id);
        actions.emplace_back(a, it.id);
      }
    }
    QWidget* host = m_hWnd;
    for (const auto& [a, id] : actions) {
      const UINT cmd = id;
      // The dialog may be gone by the time a late signal arrives; the guard defers the
      // deletion of a dialog that a command closes until Qt is out of the menu's event.
      QObject::connect(a, &QAction::triggered, a, [host, cmd]() {
        if (CWnd* w = CWnd::FromHandle(host)) {
          CallGuard guard;
          w->SendMessage(WM_COMMAND, MAKEWPARAM(cmd, 0), 0);
        }
      });
    }
    new MenuBarWidth(bar, host);
    room = bar->sizeHint().height();
    bar->setGeometry(0, 0, host->width(), room);
    bar->show();
    m_menuBar = bar;
  }
  if (QLayout* lay = m_hWnd->layout()) {
    // A grid dialog: the layout keeps the bar above the controls itself.
    lay->setMenuBar(m_menuBar);
  } else if (const int shift = room - m_menuRoom) {
    for (QWidget* c : m_hWnd->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (c != m_menuBar && !c->isWindow()) c->move(c->x(), c->y() + shift);
    m_hWnd->resize(m_hWnd->width(), m_hWnd->height() + shift);
  }
  m_menuRoom = room;
  return TRUE;
}

QAction* CDialog::FindMenuAction(UINT id) const { return m_menuBar ? FindAction(m_menuBar->actions(), id) : nullptr; }

// ---- CDialogBar ----------------------------------------------------------

BOOL CDialogBar::Create(CWnd* parentFrame, const CDialogLayout& layout, UINT style, UINT id) {
  auto* frame = dynamic_cast<CFrameWnd*>(parentFrame);
  if (m_hWnd || !frame) return FALSE;
  auto* host = new Host<QWidget>(kHostPaint, CWndAccess::Container(frame));
  AttachHost(host, true);
  m_nID = id;
  m_dwStyle = style;
  m_dwBarStyle = style;
  SetParentWnd(frame);
  CDialogLayout l = layout;
  if (!l.absolute) l.margin = std::min(l.margin, 4);
  BuildControls(this, host, l);
  if (l.absolute && l.size.cy > 0) host->setFixedHeight(l.size.cy);
  // A placed bar has no layout to ask for room: its width is the bar's, so a
  // narrow frame cannot leave its last controls outside the bar.
  if (l.absolute && l.size.cx > 0) host->setMinimumWidth(l.size.cx);
  frame->AddControlBar(this, !(style & CBRS_BOTTOM));
  host->show();
  return TRUE;
}

BOOL CDialogBar::OnCommand(WPARAM wp, LPARAM lp) {
  CWnd* p = GetParent();
  return p ? p->OnCommand(wp, lp) : FALSE;
}

BOOL CDialogBar::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  CWnd* p = GetParent();
  return p ? p->OnNotify(wp, lp, result) : FALSE;
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* target, BOOL) {
  std::vector<CWnd*> kids = m_children;
  for (CWnd* c : kids) {
    UINT id = c->GetDlgCtrlID();
    if (id == 0 || id == IDC_STATIC) continue;
    CCmdUI ui;
    ui.m_nID = id;
    if (!ui.DoUpdate(target, FALSE)) continue;
    if (ui.m_enableChanged) c->EnableWindow(ui.m_enabled);
    if (ui.m_checkChanged)
      if (auto* b = dynamic_cast<CButton*>(c)) b->SetCheck(ui.m_check);
    if (ui.m_textChanged) c->SetWindowText(ui.m_text);
  }
}

// ---- hooks and message boxes --------------------------------------------

ModalHook SetModalHook(ModalHook hook) {
  ModalHook old = std::move(Hook());
  Hook() = std::move(hook);
  return old;
}

const ModalHook& GetModalHook() { return Hook(); }

namespace {

// A box as narrow as a one-line text would have its title cut by the window
// frame to a letter and "…"; the title names the program that speaks, so the
// box is kept wide enough to show it whole (up to most of the screen).
void WidenToItsTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QFontMetrics metrics(box.font());
  // The frame's buttons and margins beside the title.
  constexpr int kFrameAllowance = 160;
  int wide = metrics.horizontalAdvance(box.windowTitle()) + kFrameAllowance;
  if (const QScreen* screen = box.screen()) wide = std::min(wide, screen->availableGeometry().width() * 4 / 5);
  grid->addItem(new QSpacerItem(wide, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

void InstallGuiMessageBoxes() {
  SetMessageBoxHandler([](const CString& text, const CString& caption, UINT type) -> int {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption.IsEmpty() ? QStr(AfxGetAppName()) : QStr(caption));
    box.setText(QStr(text));
    switch (type & 0xF0) {
      case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
      case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
      case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
      case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
      default: break;
    }
    struct B { int id; const char* text; QMessageBox::ButtonRole role; };
    static const std::vector<B> kinds[] = {
        {{IDOK, "确定", QMessageBox::AcceptRole}},
        {{IDOK, "确定", QMessageBox::AcceptRole}, {IDCANCEL, "取消", QMessageBox::RejectRole}},
        {{IDABORT, "中止", QMessageBox::RejectRole}, {IDRETRY, "重试", QMessageBox::AcceptRole},
         {IDIGNORE, "忽略", QMessageBox::AcceptRole}},
        {{IDYES, "是", QMessageBox::YesRole}, {IDNO, "否", QMessageBox::NoRole},
         {IDCANCEL, "取消", QMessageBox::RejectRole}},
        {{IDYES, "是", QMessageBox::YesRole}, {IDNO, "否", QMessageBox::NoRole}},
        {{IDRETRY, "重试", QMessageBox::AcceptRole}, {IDCANCEL, "取消", QMessageBox::RejectRole}},
    };
    UINT kind = type & MB_TYPEMASK;
    if (kind > 5) kind = 0;
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    int def = DefaultMessageBoxAnswer(type);
    for (const B& b : kinds[kind]) {
      QPushButton* p = box.addButton(QString::fromUtf8(b.text), b.role);
      p->setObjectName(QStringLiteral("id%1").arg(b.id));
      buttons.emplace_back(p, b.id);
      if (b.id == def) box.setDefaultButton(p);
    }
    // Closing the box answers what its Esc key would: Cancel where there is one, else its only or "No" button.
    int escape = kind == 0 ? IDOK : kind == 4 ? IDNO : kind == 2 ? IDABORT : IDCANCEL;
    for (auto& [b, id] : buttons)
      if (id == escape) box.setEscapeButton(b);
    WidenToItsTitle(box);
    box.exec();
    for (auto& [b, id] : buttons)
      if (box.clickedButton() == b) return id;
    return escape;
  });
  SetBeepHandler([](UINT) { QApplication::beep(); });
}

// ---- common dialogs ------------------------------------------------------

CFileDialog::CFileDialog(BOOL openDialog, const char* defExt, const char* fileName, DWORD flags, const char* filter,
                         CWnd* parent)
    : CDialog(0, parent), m_bOpen(openDialog), m_defExt(defExt), m_filter(filter) {
  m_ofn.Flags = flags;
  if (fileName) m_path = paths::Normalize(fileName);
}

CString CFileDialog::QtFilter(const char* filter) {
  CString f = filter ? filter : "";
  std::vector<CString> parts;
  int start = 0;
  while (start < f.GetLength()) {
    int bar = f.Find('|', start);
    if (bar < 0) bar = f.GetLength();
    parts.push_back(f.Mid(start, bar - start));
    start = bar + 1;
  }
  QStringList out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].IsEmpty()) break;
    QStringList pats;
    for (const QString& p : QStr(parts[i + 1]).split(';', Qt::SkipEmptyParts)) {
      QString t = p.trimmed();
      pats << t;
      if (t.toUpper() != t) pats << t.toUpper();
    }
    out << QStringLiteral("%1 (%2)").arg(QStr(parts[i]), pats.join(' '));
  }
  return CStr(out.join(QStringLiteral(";;")));
}

INT_PTR CFileDialog::DoModal() {
  if (const ModalHook& hook = GetModalHook()) {
    ModalHook keep = hook;
    int r = keep(*this);
    if (r != IDOK) return IDCANCEL;
    return m_path.IsEmpty() ? IDCANCEL : IDOK;
  }
  QWidget* parent = m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->window()
                    : AfxGetMainWnd() && AfxGetMainWnd()->m_hWnd ? AfxGetMainWnd()->m_hWnd : nullptr;
  QFileDialog dlg(parent, QStr(m_ofn.lpstrTitle));
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dlg.setFileMode(m_bOpen ? ((m_ofn.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile)
                          : QFileDialog::AnyFile);
  if (!m_bOpen && !(m_ofn.Flags & OFN_OVERWRITEPROMPT)) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  CString qf = QtFilter(m_filter);
  if (!qf.IsEmpty()) {
    QStringList filters = QStr(qf).split(QStringLiteral(";;"));
    dlg.setNameFilters(filters);
    int idx = m_ofn.nFilterIndex - 1;
    if (idx >= 0 && idx < filters.size()) dlg.selectNameFilter(filters[idx]);
  }
  if (!m_defExt.IsEmpty()) dlg.setDefaultSuffix(QStr(m_defExt));
  if (!m_ofn.lpstrInitialDir.IsEmpty()) dlg.setDirectory(QStr(paths::Normalize(m_ofn.lpstrInitialDir)));
  if (!m_path.IsEmpty()) dlg.selectFile(QStr(m_path));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return IDCANCEL;
  m_path = CStr(dlg.selectedFiles().first());
  return IDOK;
}

CString CFileDialog::GetFileName() const {
  int slash = m_path.ReverseFind('/');
  return slash >= 0 ? m_path.Mid(slash + 1) : m_path;
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const {
  int slash = m_path.ReverseFind('/');
  return slash >= 0 ? m_path.Left(slash + 1) : CString();
}

CFolderDialog::CFolderDialog(const char* title, const char* initialFolder, CWnd* parent)
    : CDialog(0, parent), m_title(title) {
  if (initialFolder && *initialFolder) SetFolderPath(initialFolder);
}

INT_PTR CFolderDialog::DoModal() {
  if (const ModalHook& hook = GetModalHook()) {
    ModalHook keep = hook;
    int r = keep(*this);
    return r == IDOK && !m_folder.IsEmpty() ? IDOK : IDCANCEL;
  }
  QWidget* parent = m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->window() : nullptr;
  QString dir = QFileDialog::getExistingDirectory(parent, QStr(m_title), QStr(m_folder),
                                                  QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (dir.isEmpty()) return IDCANCEL;
  SetFolderPath(CStr(dir));
  return IDOK;
}
