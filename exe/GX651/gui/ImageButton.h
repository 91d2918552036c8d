// The shell's own push button: it draws itself over a dialog's button (face,
// border, an image pair and the text by the state), tracks the mouse for its
// hover look, and on a click toggles like a check box, drops down its popup
// menu or opens its link.
//
// Choices:
// - The button stays the dialog's button (its id, text, focus and clicks are
//   the dialog's); this object only paints it and answers its mouse, so a
//   dialog binds it to any of its buttons at initialisation.
// - Images are Qt's: an icon pair or a bitmap pair whose transparent colour
//   becomes see-through; the gray copy of an icon keeps black and its alpha.
// - A link is opened with the desktop's opener (replaceable for tests).
// - Without a window of the application active, hover is tracked only when
//   asked to track always (the default).
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QRect>
#include <array>
#include <functional>
#include <memory>

#include "ShellCore.h"
#include "mfc/gui/afxgui.h"

class QPainter;
class QPushButton;

namespace gx651 {

class CImageButton : public QObject {
 public:
  // The second image of a pair is a gray copy of the first.
  static constexpr int kGrayCopy = -2;
  // Colour indices: 0/1 face and text hovered or pressed, 2/3 otherwise, 4/5 focused.
  enum { kBackHover = 0, kTextHover, kBackOut, kTextOut, kBackFocus, kTextFocus, kColours };

  CImageButton();
  ~CImageButton() override;
  CImageButton(const CImageButton&) = delete;
  CImageButton& operator=(const CImageButton&) = delete;

  // Takes over the dialog's button; a check-box style gives check mode, a
  // default push button makes it the default. False when it is no button.
  bool SubclassDlgItem(UINT id, CWnd* parent, bool checkBox = false);
  QPushButton* Button() const { return m_pButton; }

  // Result codes: 0 done, 1 no image, 3 colour index above 5, 4 alignment above 2, 5 offset outside -255..255.
  int SetIconPair(const QIcon& hovered, const QIcon& other = QIcon());
  int SetIconPair(const QIcon& hovered, int grayCopy);
  int SetBitmapPair(const QImage& hovered, QColor transparent, const QImage& other = QImage(),
                    QColor otherTransparent = QColor());
  void SetFlat(bool flat, bool repaint = true);
  int SetImageAlign(int align, bool repaint = true);
  void SetTextLayout(int layout, bool repaint = true);
  void SetCheck(int checked, bool repaint = true);
  int GetCheck() const { return m_bChecked; }
  void ResetColors(bool repaint = true);
  int SetColor(int index, QColor colour, bool repaint = true);
  int GetColor(int index, QColor& colour) const;
  int ShiftColor(int index, int offset, bool repaint = true);
  void SetTrackAlways(bool on) { m_bTrackAlways = on; }
  void SetCursorShape(Qt::CursorShape shape);
  void SetBorderOnHover(bool on, bool repaint = true);
  void SetFlatFocus(bool on, bool repaint = true);
  void SetTipText(const char* text, bool activate = true);
  // The tip from the program's string table; an id without text leaves the tip as it was.
  void SetTipFromResource(UINT id, bool activate = true);
  void ActivateTip(bool on);
  bool IsDefault() const { return m_bDefault; }
  // The dialog's background shows through the face (the skin under a flat button).
  void SetTransparent(bool repaint = true);
  void SetLink(const char* link) { m_strLink = KeepLink(link); }
  // The menu whose first popup drops down under the button on a click; the
  // command chosen is posted to owner. A null menu removes it; 1 when the menu has no popup.
  int SetPopupMenu(std::unique_ptr<CMenu> menu, CWnd* owner, bool repaint = true);
  bool IsMenuShown() const { return m_bMenuShown; }
  const CString& GetLink() const { return m_strLink; }
  bool IsHovered() const { return m_bHover; }
  bool IsCheckMode() const { return m_bCheckMode; }

  // Which image of the pair the button shows now: 0, 1, or -1 for none.
  int ShownImage() const;
  // Where an image of w × h goes in the button rectangle r, and what is left
  // for the text, by the alignment (pressed outside check mode: moved by 1, 1).
  static QRect PlaceImage(const QRect& r, int w, int h, int align, bool withText, bool pressed, QRect& text);
  // The gray copy of an image: every pixel that is not black becomes its gray level.
  static QImage GrayCopy(const QImage& image);

  int m_bPlain = 0;         // no border and no text shift when pressed
  int m_bGrayDisabled = 1;  // images drawn gray while disabled
  // Opens a link; the desktop's opener by default.
  std::function<bool(const CString&)> m_openLink;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The face under the image and the text: colour 0 hovered or pressed, 4 focused, 2 otherwise.
  virtual void OnDrawBackground(CDC* dc, const CRect& rect);
  // The flat look's border: none for a plain button, else sunken while pressed, raised otherwise.
  virtual void OnDrawBorder(CDC* dc, const CRect& rect);

 private:
  void Paint();
  static void Frame3d(QPainter& p, const QRect& f, const QColor& topLeft, const QColor& bottomRight);
  void Repaint(bool repaint);
  void CancelHover();
  void Clicked();
  bool Pressed() const;

  QPushButton* m_pButton = nullptr;
  bool m_bFlat = true, m_bHover = false, m_bDefault = false, m_bCheckMode = false, m_bChecked = false;
  bool m_bBorderOnHover = true, m_bFlatFocus = false, m_bTrackAlways = true, m_bTipActive = false, m_bTransparent = false;
  int m_nImageAlign = 0, m_nTextLayout = 0;
  std::array<QColor, kColours> m_colours;
  std::array<QImage, 2> m_images;  // 0 hovered or pressed, 1 otherwise
  CString m_strLink, m_strTip;
  std::unique_ptr<CMenu> m_pMenu;
  CWnd* m_pMenuOwner = nullptr;
  bool m_bMenuShown = false;
  bool m_bIcon = false;  // the pair is icons (always gray while disabled), not bitmaps
};

}  // namespace gx651
