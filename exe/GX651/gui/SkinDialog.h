// A dialog whose background is a picture, stretched over the client area or
// tiled from its top-left corner.
//
// Choices:
// - The shell ships no bitmap resources: LoadBackground by resource id knows
//   only id 0 (no picture); a picture is given as an image instead.
// - The background is painted when the dialog paints; without a picture the
//   dialog's own background shows, as default erasing would leave it.
#pragma once

#include <QImage>

#include "mfc/gui/afxgui.h"

namespace gx651 {

class CDibBackground {
 public:
  // Drops the current picture. Id 0 leaves the background empty (1); the
  // shell has no bitmap resource of another id (0).
  int LoadBackground(UINT id);
  // Drops the current picture and takes this one (1); a null image leaves
  // the background empty.
  int LoadBackground(const QImage& picture);
  // 0 when no picture is loaded, else the picture painted into the rectangle and 1.
  int PaintStretched(CDC* dc, const CRect& target) const;
  int PaintTiled(CDC* dc, const CRect& target) const;

  int m_bStretch = 0;
  QImage m_bitmap;
  int m_nWidth = 0, m_nHeight = 0;
};

class CSkinDialog : public CDialog {
 public:
  explicit CSkinDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  // The background over the client area: TRUE when the picture was painted,
  // FALSE when the default erasing is left to do it.
  BOOL OnEraseBkgnd(CDC* dc);
  void OnPaint() override;

  CDibBackground m_Background;
};

}  // namespace gx651
