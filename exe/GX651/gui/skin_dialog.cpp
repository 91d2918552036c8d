/*
 * Fills a dialog's client area with a picture, stretched or tiled as m_bStretch says. The last
 * LoadBackground call decides the bitmap and the size the tiling steps by, and OnPaint reuses
 * OnEraseBkgnd, so both messages draw alike.
 */
#include "SkinDialog.h"

#include <QPainter>

namespace gx651 {

int CDibBackground::LoadBackground(UINT id) {
  // The picture held is dropped for every id; id 0 then answers 1, a nonzero id 0.
  m_bitmap = QImage();
  m_nWidth = m_nHeight = 0;
  return id == 0 ? 1 : 0;
}

int CDibBackground::LoadBackground(const QImage& picture) {
  m_bitmap = picture;
  m_nWidth = picture.width();
  m_nHeight = picture.height();
  return 1;
}

int CDibBackground::PaintStretched(CDC* dc, const CRect& target) const {
  if (m_bitmap.isNull() || !dc || !dc->GetPainter()) return 0;
  dc->GetPainter()->drawImage(QRect(target.left, target.top, target.Width(), target.Height()), m_bitmap);
  return 1;
}

int CDibBackground::PaintTiled(CDC* dc, const CRect& target) const {
  if (m_bitmap.isNull() || !dc || !dc->GetPainter()) return 0;
  QPainter* p = dc->GetPainter();
  p->save();
  // The last row and column are cut at the rectangle's edge.
  p->setClipRect(QRect(target.left, target.top, target.Width(), target.Height()));
  // A picture that is not null is at least one pixel each way, so both loops advance.
  for (int y = target.top; y < target.bottom; y += m_nHeight)
    for (int x = target.left; x < target.right; x += m_nWidth) p->drawImage(x, y, m_bitmap);
  p->restore();
  return 1;
}

BOOL CSkinDialog::OnEraseBkgnd(CDC* dc) {
  CRect rc;
  GetClientRect(&rc);
  const CRect client(0, 0, rc.Width(), rc.Height());
  const int painted = m_Background.m_bStretch ? m_Background.PaintStretched(dc, client)
                                              : m_Background.PaintTiled(dc, client);
  return painted == 1 ? TRUE : FALSE;
}

void CSkinDialog::OnPaint() {
  CPaintDC dc(this);
  OnEraseBkgnd(&dc);
}

}  // namespace gx651
