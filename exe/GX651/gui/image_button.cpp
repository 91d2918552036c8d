/*
 * Takes over the look and behaviour of an existing push button through an event filter, without
 * replacing the widget. The setters store pictures, colours and flags and ask for an update; the
 * paint event that follows comes back through the filter, and Paint draws the whole button from
 * that stored state. Enter, move, leave and focus events keep the hover flag, while the button's
 * own toggled and clicked signals drive the check state, the popup menu and the link.
 * SubclassDlgItem has to succeed before anything shows. Pictures, colours and flags set earlier
 * are kept for it, but a cursor shape or tooltip reaches only a button that is already attached.
 */
#include "ImageButton.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QUrl>

#include "mfc/strings.h"

namespace gx651 {

namespace {

// Takes the first size the icon offers, or 16 by 16 when it lists none. A null icon gives a null
// image, which the callers read as no picture.
QImage ImageOf(const QIcon& icon) {
  if (icon.isNull()) return QImage();
  const QList<QSize> sizes = icon.availableSizes();
  const QSize size = sizes.isEmpty() ? QSize(16, 16) : sizes.first();
  return icon.pixmap(size).toImage();
}

// The pixels of the transparent colour become see-through.
QImage Masked(const QImage& image, QColor transparent) {
  // ARGB32 holds one 32-bit value per pixel, which is what lets the scan lines be read as QRgb
  // below. The work is done on a copy, so the caller's image keeps its pixels.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  if (!transparent.isValid()) return out;
  // The alpha byte is left out of the comparison, so a key of (0, 62, 139) matches 0x003E8B
  // whatever the pixel's alpha. A match becomes 0, fully clear black, which GrayCopy later leaves
  // alone.
  const QRgb key = transparent.rgb() & 0xFFFFFF;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
  }
  return out;
}

Rgb ToRgb(QColor c) { return {c.red(), c.green(), c.blue()}; }

}  // namespace

CImageButton::CImageButton() {
  ResetColors(false);
  m_openLink = [](const CString& link) { return QDesktopServices::openUrl(QUrl(QString::fromUtf8(link.GetString()))); };
}

CImageButton::~CImageButton() {
  // The pointer is null when the button went first, because the destroyed handler in
  // SubclassDlgItem clears it.
  if (m_pButton) m_pButton->removeEventFilter(this);
}

// Fails without touching the present attachment when the parent is null, the id has no control or
// the control is not a QPushButton. On success the button's check state is set from m_bChecked, so
// a state held before attaching is kept.
bool CImageButton::SubclassDlgItem(UINT id, CWnd* parent, bool checkBox) {
  CWnd* w = parent ? parent->GetDlgItem(id) : nullptr;
  auto* button = w ? qobject_cast<QPushButton*>(w->GetSafeHwnd()) : nullptr;
  if (!button) return false;
  if (m_pButton) m_pButton->removeEventFilter(this);
  m_pButton = button;
  m_bCheckMode = checkBox;
  m_bDefault = button->isDefault();
  button->setAttribute(Qt::WA_Hover, true);
  // With tracking on, moves arrive with no mouse button held. A button that lost its hover look
  // through a focus change lights again at the next move, without the pointer having to leave and
  // come back.
  button->setMouseTracking(true);
  button->installEventFilter(this);
  // In check mode the state turns as the button's own check state does, which
  // comes before the click that the dialog answers reads it.
  button->setCheckable(m_bCheckMode);
  if (m_bCheckMode) {
    // Setting the stored state must not look like a user's toggle to whoever listens to the
    // button.
    QSignalBlocker block(button);
    button->setChecked(m_bChecked);
  }
  // The slot flips m_bChecked instead of taking the signal's value, so the flag and the button's
  // check state must agree before each toggle. Code that sets the state itself has to block the
  // signal, as SetCheck does.
  QObject::connect(button, &QPushButton::toggled, this, [this](bool) {
    if (!m_bCheckMode) return;
    m_bChecked = !m_bChecked;
    Repaint(true);
  });
  QObject::connect(button, &QPushButton::clicked, this, [this] { Clicked(); });
  QObject::connect(button, &QObject::destroyed, this, [this] { m_pButton = nullptr; });
  Repaint(true);
  return true;
}

// Both old pictures go first, so a null first icon returns 1 and leaves the button without a
// picture. A null second icon is accepted: ShownImage then uses the first one in both states.
int CImageButton::SetIconPair(const QIcon& hovered, const QIcon& other) {
  m_images = {};
  const QImage first = ImageOf(hovered);
  if (first.isNull()) {
    Repaint(true);
    return 1;
  }
  m_images[0] = first;
  m_images[1] = ImageOf(other);
  m_bIcon = true;
  Repaint(true);
  return 0;
}

int CImageButton::SetIconPair(const QIcon& hovered, int grayCopy) {
  if (grayCopy != kGrayCopy) return SetIconPair(hovered, QIcon());
  const int r = SetIconPair(hovered, QIcon());
  // The copy is made from the stored picture after the first call succeeded. Drawing waits for the
  // paint event, so the repaint already asked for by that call finds the copy in place.
  if (r == 0) m_images[1] = GrayCopy(m_images[0]);
  Repaint(true);
  return r;
}

// Each picture has its own transparent colour, and an invalid colour leaves its picture unmasked.
// Returns 1 for a null first picture, after the old pair has been dropped. Clearing m_bIcon
// matters to Paint, which treats disabled bitmaps and icons differently.
int CImageButton::SetBitmapPair(const QImage& hovered, QColor transparent, const QImage& other, QColor otherTransparent) {
  m_images = {};
  if (hovered.isNull()) {
    Repaint(true);
    return 1;
  }
  m_images[0] = Masked(hovered, transparent);
  m_bIcon = false;
  if (!other.isNull()) m_images[1] = Masked(other, otherTransparent);
  Repaint(true);
  return 0;
}

void CImageButton::SetFlat(bool flat, bool repaint) {
  m_bFlat = flat;
  Repaint(repaint);
}

int CImageButton::SetImageAlign(int align, bool repaint) {
  // The accepted values are those PlaceImage knows: 0 puts the picture left of the text, 1 above
  // it and 2 right of it. Any other returns 4 and keeps the present setting.
  if (align < 0 || align > 2) return 4;
  m_nImageAlign = align;
  Repaint(repaint);
  return 0;
}

void CImageButton::SetTextLayout(int layout, bool repaint) {
  // Layout 1 is a single line at the left and 0 is centred, wrapped text; other values are
  // ignored.
  if (layout != 0 && layout != 1) return;
  m_nTextLayout = layout;
  Repaint(repaint);
}

void CImageButton::SetCheck(int checked, bool repaint) {
  if (!m_bCheckMode) return;
  // The two set states of a check box; any other value clears it.
  m_bChecked = checked == 1 || checked == 2;
  if (m_pButton) {
    // Without the blocker setChecked would emit toggled, and the connected slot would flip
    // m_bChecked back from the value just given.
    QSignalBlocker block(m_pButton);
    m_pButton->setChecked(m_bChecked);
  }
  Repaint(repaint);
}

void CImageButton::ResetColors(bool repaint) {
  const QPalette pal = QApplication::palette();
  const QColor face = pal.color(QPalette::Button), text = pal.color(QPalette::ButtonText);
  // Backgrounds and text colours alternate in the table, so every state starts with the same face
  // and the same text colour.
  m_colours = {face, text, face, text, face, text};
  Repaint(repaint);
}

int CImageButton::SetColor(int index, QColor colour, bool repaint) {
  if (index < 0 || index >= kColours) return 3;
  m_colours[static_cast<size_t>(index)] = colour;
  Repaint(repaint);
  return 0;
}

int CImageButton::GetColor(int index, QColor& colour) const {
  if (index < 0 || index >= kColours) return 3;
  colour = m_colours[static_cast<size_t>(index)];
  return 0;
}

// The index is checked before the offset, so a call with both out of range returns 3, not 5. The
// result is stored, which makes repeated shifts add up from the last colour.
int CImageButton::ShiftColor(int index, int offset, bool repaint) {
  if (index < 0 || index >= kColours) return 3;
  if (offset < -255 || offset > 255) return 5;
  // The qualifier is needed: inside the class the plain name finds this method and hides the free
  // function that does the arithmetic.
  const Rgb c = gx651::ShiftColor(ToRgb(m_colours[static_cast<size_t>(index)]), offset);
  m_colours[static_cast<size_t>(index)] = QColor(c.r, c.g, c.b);
  Repaint(repaint);
  return 0;
}

void CImageButton::SetTransparent(bool repaint) {
  m_bTransparent = true;
  Repaint(repaint);
}

void CImageButton::SetCursorShape(Qt::CursorShape shape) {
  if (m_pButton) m_pButton->setCursor(shape);
}

void CImageButton::SetBorderOnHover(bool on, bool repaint) {
  m_bBorderOnHover = on;
  Repaint(repaint);
}

void CImageButton::SetFlatFocus(bool on, bool repaint) {
  m_bFlatFocus = on;
  Repaint(repaint);
}

void CImageButton::SetTipText(const char* text, bool activate) {
  if (!text) return;
  m_strTip = text;
  ActivateTip(activate);
}

// A string that loads as empty leaves the present tip and its active state as they were.
void CImageButton::SetTipFromResource(UINT id, bool activate) {
  CString text;
  AfxLoadString(id, text);
  if (!text.IsEmpty()) SetTipText(text, activate);
}

// Switching off only empties the widget's tooltip. The text stays in m_strTip, so switching on
// again needs no new text.
void CImageButton::ActivateTip(bool on) {
  m_bTipActive = on;
  if (m_pButton) m_pButton->setToolTip(on ? QString::fromUtf8(m_strTip.GetString()) : QString());
}

// A checked button counts as pressed for as long as it is checked. A menu button counts as pressed
// while its menu is open, although the mouse button was released before the click arrived.
bool CImageButton::Pressed() const {
  if (!m_pButton) return false;
  if (m_bCheckMode) return m_pButton->isDown() || m_bChecked;
  return m_pButton->isDown() || (m_pMenu && m_bMenuShown);
}

// The old menu is dropped in every case. A menu with no popup at position 0 is refused with 1, a
// null menu simply removes the old one and returns 0, and an owner is kept only together with a
// menu.
int CImageButton::SetPopupMenu(std::unique_ptr<CMenu> menu, CWnd* owner, bool repaint) {
  m_pMenu.reset();
  m_pMenuOwner = nullptr;
  if (menu && !menu->GetSubMenu(0)) {
    Repaint(repaint);
    return 1;
  }
  m_pMenu = std::move(menu);
  m_pMenuOwner = m_pMenu ? owner : nullptr;
  Repaint(repaint);
  return 0;
}

// Returns an index into m_images, or -1 when there is no first picture. Hovering does not count in
// check mode: an unchecked box with two pictures shows 1 under the pointer and 0 once it is held
// down or checked.
int CImageButton::ShownImage() const {
  if (m_images[0].isNull()) return -1;
  const bool lit = m_bCheckMode ? m_bChecked || (m_pButton && m_pButton->isDown()) : m_bHover || Pressed();
  return lit || m_images[1].isNull() ? 0 : 1;
}

// Returns the picture's place and narrows text to what remains. For a 60 by 20 button at the
// origin with a 16 by 16 picture and text, align 0 puts the picture at (3, 2) and starts the text
// at 19. Align 2 ends the text at 40 and puts the picture at 41.
QRect CImageButton::PlaceImage(const QRect& r, int w, int h, int align, bool withText, bool pressed, QRect& text) {
  text = r;
  QRect image(0, 0, w, h);
  const int cx = r.left() + (r.width() - w) / 2, cy = r.top() + (r.height() - h) / 2;
  switch (align) {
    case 1:
      image.moveLeft(cx);
      if (withText) {
        image.moveTop(r.top() + 3);
        text.setTop(text.top() + h);
      } else {
        image.moveTop(cy);
      }
      break;
    case 2:
      if (withText) {
        text.setLeft(r.left() + 3);
        text.setRight(text.right() - (w + 3));
        image.moveLeft(r.width() - w - 3);
        image.moveTop(cy);
      } else {
        image.moveLeft(cx);
        image.moveTop(r.top());
      }
      break;
    default:
      if (withText) {
        image.moveLeft(r.left() + 3);
        text.setLeft(text.left() + w + 3);
      } else {
        image.moveLeft(cx);
      }
      image.moveTop(cy);
      break;
  }
  // Only the picture moves here; Paint shifts the text on its own condition.
  if (pressed) image.translate(1, 1);
  return image;
}

QImage CImageButton::GrayCopy(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = line[x];
      // Pixels with no colour are skipped, which covers both real black and the cleared pixels
      // from Masked.
      if ((p & 0xFFFFFF) == 0) continue;
      const int g = GrayLevel({qRed(p), qGreen(p), qBlue(p)});
      line[x] = qRgba(g, g, g, qAlpha(p));
    }
  }
  return out;
}

void CImageButton::Repaint(bool repaint) {
  // The update is only scheduled, so several setters in a row lead to drawing with their final
  // values.
  if (repaint && m_pButton) m_pButton->update();
}

void CImageButton::CancelHover() {
  if (!m_bFlat || !m_bHover) return;
  m_bHover = false;
  Repaint(true);
}

void CImageButton::Clicked() {
  if (m_bCheckMode) return;  // toggled already
  // A menu takes precedence over a link. The shown flag is raised before the menu opens and
  // lowered after it returns, so the button is drawn pressed in between.
  if (m_pMenu) {
    CMenu* popup = m_pMenu->GetSubMenu(0);
    if (!popup || !m_pButton) return;
    m_bMenuShown = true;
    Repaint(true);
    const QPoint at = m_pButton->mapToGlobal(m_pButton->rect().bottomLeft());
    const UINT chosen = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x(), at.y(), m_pMenuOwner);
    m_bMenuShown = false;
    Repaint(true);
    // The menu returns the chosen id instead of sending it, and 0 when nothing was picked. Posting
    // lets this click handler finish before the owner acts on the command.
    if (chosen && m_pMenuOwner) m_pMenuOwner->PostMessage(WM_COMMAND, chosen, 0);
    return;
  }
  if (!m_strLink.IsEmpty() && m_openLink) m_openLink(m_strLink);
}

// Returning true keeps the event from the button. That is done for painting, which Paint replaces
// entirely, and for double clicks; the hover events are only observed and still reach the button.
bool CImageButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_pButton) return false;
  switch (event->type()) {
    case QEvent::Paint:
      // The dialog moves its default among its buttons (a call or the focus
      // passing to another push button) and each repaints: the look follows.
      m_bDefault = m_pButton->isDefault();
      Paint();
      return true;
    case QEvent::Enter:
    case QEvent::MouseMove: {
      // A drag that started elsewhere does not light the button.
      if (!m_bHover && (QApplication::mouseButtons() & Qt::LeftButton)) return false;
      // The flag changes once on entry, so further moves over a lit button cause no repaint.
      // Unless m_bTrackAlways is set, one of the application's windows must be active.
      if (m_bFlat && !m_bHover && (m_bTrackAlways || QApplication::activeWindow())) {
        m_bHover = true;
        Repaint(true);
      }
      return false;
    }
    case QEvent::Leave:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
      CancelHover();
      return false;
    case QEvent::EnabledChange:
      if (!m_pButton->isEnabled()) CancelHover();
      return false;
    case QEvent::MouseButtonDblClick: {
      // A double click is a second press.
      auto* m = static_cast<QMouseEvent*>(event);
      // The substitute goes through this filter again as a plain press, which falls to the default
      // case and reaches the button.
      QMouseEvent press(QEvent::MouseButtonPress, m->position(), m->scenePosition(), m->globalPosition(), m->button(),
                        m->buttons(), m->modifiers());
      QApplication::sendEvent(m_pButton, &press);
      return true;
    }
    default:
      return false;
  }
}

void CImageButton::Frame3d(QPainter& p, const QRect& f, const QColor& topLeft, const QColor& bottomRight) {
  p.setPen(topLeft);
  p.drawLine(f.topLeft(), f.topRight());
  p.drawLine(f.topLeft(), f.bottomLeft());
  // The second colour is drawn last and so owns the bottom left and top right corner pixels.
  p.setPen(bottomRight);
  p.drawLine(f.bottomLeft(), f.bottomRight());
  p.drawLine(f.topRight(), f.bottomRight());
}

void CImageButton::OnDrawBackground(CDC* dc, const CRect& rect) {
  if (!dc || !dc->GetPainter() || !m_pButton) return;
  const bool lit = m_bHover || Pressed();
  // Hovered or pressed wins over focus, and focus over the resting colour.
  const QColor c = lit ? m_colours[kBackHover] : m_pButton->hasFocus() ? m_colours[kBackFocus] : m_colours[kBackOut];
  dc->GetPainter()->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), c);
}

void CImageButton::OnDrawBorder(CDC* dc, const CRect& rect) {
  if (m_bPlain || !dc || !dc->GetPainter() || !m_pButton) return;
  const QPalette pal = m_pButton->palette();
  const QRect r(rect.left, rect.top, rect.Width(), rect.Height());
  // Swapping light and dark makes the same frame look sunken instead of raised.
  if (Pressed()) Frame3d(*dc->GetPainter(), r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
  else Frame3d(*dc->GetPainter(), r, pal.color(QPalette::Light), pal.color(QPalette::Dark));
}

void CImageButton::Paint() {
  QPushButton* b = m_pButton;
  QPainter p(b);
  const QPalette pal = b->palette();
  QRect r = b->rect();
  const bool pressed = Pressed(), focused = b->hasFocus(), disabled = !b->isEnabled();
  const bool lit = m_bHover || pressed;
  if (!m_bFlat && (focused || m_bDefault)) {
    p.setPen(Qt::black);
    // A one-pixel pen draws its outline one pixel beyond the rectangle's width and height, hence
    // the reduction. The remaining area then shrinks by that border on every side.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  CDC dc(&p);
  p.setBrush(Qt::NoBrush);  // the device context brings its own brush; frames here are outlines
  // QRect's right and bottom name the last pixel inside, CRect's the first one outside. A width of
  // 60 from 0 gives right 59 there and 60 here.
  const CRect item(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  if (!m_bTransparent) OnDrawBackground(&dc, item);
  if (pressed) {
    if (!m_bFlat) {
      p.setPen(pal.color(QPalette::Dark));
      p.drawRect(r.adjusted(0, 0, -1, -1));
    } else if (m_bBorderOnHover) {
      OnDrawBorder(&dc, item);
    }
  } else if (!m_bFlat) {
    Frame3d(p, r, pal.color(QPalette::Light), pal.color(QPalette::Shadow));
    Frame3d(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Midlight), pal.color(QPalette::Dark));
  } else if (m_bHover && m_bBorderOnHover) {
    OnDrawBorder(&dc, item);
  }
  const QString text = b->text();
  QRect textRect = r;
  const int shown = ShownImage();
  if (shown >= 0) {
    const QImage& image = m_images[static_cast<size_t>(shown)];
    // The picture is placed in the full button area, not in the part left inside the default
    // border, and textRect is set anew from it. A checked box does not move its picture, since it
    // would otherwise stay shifted while checked.
    const QRect at = PlaceImage(b->rect(), image.width(), image.height(), m_nImageAlign, !text.isEmpty(),
                                pressed && !m_bCheckMode, textRect);
    // Disabled icons always get the style's disabled look, bitmaps only with m_bGrayDisabled;
    // other disabled bitmaps are drawn unchanged.
    if (disabled && (m_bIcon || m_bGrayDisabled)) {
      QImage shown = image;
      if (!m_bIcon) {
        // The disabled look of a bitmap is taken from it laid on white.
        shown = QImage(image.size(), QImage::Format_ARGB32);
        shown.fill(Qt::white);
        QPainter onWhite(&shown);
        onWhite.drawImage(0, 0, image);
      }
      QStyleOption option;
      option.initFrom(b);
      p.drawPixmap(at.topLeft(), b->style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(shown), &option));
    } else {
      p.drawImage(at.topLeft(), image);
    }
  }
  if (!text.isEmpty()) {
    if (pressed && !m_bCheckMode && !m_bPlain) textRect.translate(1, 1);
    const int flags = m_nTextLayout == 1 ? int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine)
                                         : int(Qt::AlignCenter | Qt::TextWordWrap);
    p.setFont(b->font());
    if (disabled) {
      // The light copy one pixel down and right is drawn first and the dark text over it, which
      // gives the engraved look.
      p.setPen(pal.color(QPalette::Light));
      p.drawText(textRect.translated(1, 1), flags, text);
      p.setPen(pal.color(QPalette::Dark));
      p.drawText(textRect, flags, text);
    } else {
      p.setPen(lit ? m_colours[kTextHover] : m_colours[kTextOut]);
      p.drawText(textRect, flags, text);
    }
  }
  if (focused && (!m_bFlat || m_bFlatFocus)) {
    QStyleOptionFocusRect option;
    option.initFrom(b);
    option.rect = b->rect().adjusted(3, 3, -3, -3);
    b->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, b);
  }
}

}  // namespace gx651
