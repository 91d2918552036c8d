#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "dialogs/DamToolDlgs.h"

namespace dam_pictures {

namespace {

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const double len = std::max(1e-9, std::hypot(to.x() - from.x(), to.y() - from.y()));
  const QPointF d = (to - from) / len;
  const QPointF n(-d.y(), d.x());
  p.drawLine(to, to - 7 * d + 3 * n);
  p.drawLine(to, to - 7 * d - 3 * n);
}

// A water level: the line and the downward triangle over it.
void WaterLevel(QPainter& p, double x0, double x1, double y) {
  p.drawLine(QPointF(x0, y), QPointF(x1, y));
  const double cx = (x0 + x1) / 2;
  const QPointF tri[3] = {QPointF(cx, y), QPointF(cx - 5, y - 8), QPointF(cx + 5, y - 8)};
  p.drawPolygon(tri, 3);
  p.drawLine(QPointF(cx - 6, y + 4), QPointF(cx + 6, y + 4));
  p.drawLine(QPointF(cx - 3, y + 8), QPointF(cx + 3, y + 8));
}

// The profile with its crest block and both water levels; one layer between
// two horizontal lines, its height h and the slope triangles of its faces.
void Section(QPainter& p, double w, double h) {
  const QPen structure(Qt::black, 2), thin(Qt::black, 1), water(QColor(0, 0, 200), 1), mark(QColor(200, 0, 0), 1);
  const double crestL = w * 0.34, crestR = w * 0.46, top = h * 0.06, crestBase = h * 0.20;
  const double layerTop = h * 0.42, layerBottom = h * 0.78, base = h * 0.94;
  const double m1 = 0.15, m2 = 0.6;
  auto upX = [&](double y) { return y <= crestBase ? crestL : crestL - m1 * (y - crestBase); };
  auto downX = [&](double y) { return y <= crestBase ? crestR : crestR + m2 * (y - crestBase); };
  p.setPen(structure);
  QPolygonF dam;
  dam << QPointF(crestL, top) << QPointF(crestR, top) << QPointF(crestR, crestBase) << QPointF(downX(base), base)
      << QPointF(upX(base), base) << QPointF(crestL, crestBase);
  p.drawPolygon(dam);
  p.setPen(water);
  WaterLevel(p, w * 0.04, crestL - 4, h * 0.16);
  WaterLevel(p, downX(h * 0.84) + 4, w * 0.98, h * 0.84);
  // The layer's bounding lines run past both faces.
  p.setPen(thin);
  for (double y : {layerTop, layerBottom}) p.drawLine(QPointF(upX(y) - 30, y), QPointF(downX(y) + 12, y));
  p.setPen(mark);
  const double dimX = upX(layerBottom) - 20;
  Arrow(p, QPointF(dimX, (layerTop + layerBottom) / 2), QPointF(dimX, layerTop));
  Arrow(p, QPointF(dimX, (layerTop + layerBottom) / 2), QPointF(dimX, layerBottom));
  p.drawText(QPointF(dimX - 14, (layerTop + layerBottom) / 2 + 5), "h");
  // Slope triangles: one unit of height over the horizontal offset of the face.
  const double unit = (layerBottom - layerTop) * 0.45, yt = layerTop + (layerBottom - layerTop) * 0.2;
  const QPointF a(upX(yt), yt), b(upX(yt + unit), yt + unit);
  p.drawLine(a, QPointF(a.x(), b.y()));
  p.drawLine(QPointF(a.x(), b.y()), b);
  p.drawText(QPointF(a.x() + 3, (a.y() + b.y()) / 2 + 4), "1");
  p.drawText(QPointF((a.x() + b.x()) / 2 - 8, b.y() + 14), "m1");
  const QPointF c(downX(yt), yt), e(downX(yt + unit), yt + unit);
  p.drawLine(c, QPointF(c.x(), e.y()));
  p.drawLine(QPointF(c.x(), e.y()), e);
  p.drawText(QPointF(c.x() - 10, (c.y() + e.y()) / 2 + 4), "1");
  p.drawText(QPointF((c.x() + e.x()) / 2 - 8, e.y() + 14), "-m2");
}

// The top of the dam: x measured from the upstream end of the crest, y from
// the crest surface; a concentrated force on the upstream face and a
// distributed one on the downstream face, both at α to the horizontal.
void ExtraLoads(QPainter& p, double w, double h) {
  const QPen structure(Qt::black, 2), thin(Qt::black, 1), load(QColor(0, 128, 0), 1), dim(QColor(0, 0, 160), 1);
  const double legendTop = h * 0.78;
  const double crestL = w * 0.28, crestR = w * 0.46, crestY = h * 0.24, bottom = legendTop - 8;
  const double m2 = 0.9;
  auto downX = [&](double y) { return crestR + m2 * (y - crestY); };
  p.setPen(structure);
  QPolygonF dam;
  dam << QPointF(crestL, bottom) << QPointF(crestL, crestY) << QPointF(crestR, crestY) << QPointF(downX(bottom), bottom);
  p.drawPolyline(dam);
  p.setPen(thin);
  p.drawText(QPointF(crestL + 4, crestY - 5), "坝顶面");
  // Concentrated force P1 at (x1, y1) on the upstream face.
  p.setPen(load);
  const QPointF at(crestL, h * 0.46);
  Arrow(p, at - QPointF(40, 20), at);
  p.drawText(at - QPointF(crestL - 4, 26), "集中力P1");
  p.drawText(at - QPointF(30, 2), "α");
  // Distributed force from P1 at (x1, y1) to P2 at (x2, y2) on the downstream face.
  const double y1 = h * 0.34, y2 = h * 0.62;
  const QPointF s(downX(y1), y1), t(downX(y2), y2);
  const QPointF lift(18, -10);
  for (int i = 0; i <= 4; ++i) {
    const double f = i / 4.0;
    const QPointF on = s + (t - s) * f;
    Arrow(p, on + lift * (1.0 + 1.2 * f) * 1.6, on);
  }
  p.drawLine(s + lift * 1.6, t + lift * 2.2 * 1.6);
  p.drawText(s + lift * 1.6 + QPointF(4, -2), "P1");
  p.drawText(t + lift * 2.2 * 1.6 + QPointF(4, 4), "P2");
  p.drawText(QPointF(t.x() + 8, (s.y() + t.y()) / 2 + 24), "分布力");
  // x from the upstream end of the crest, y down from the crest surface.
  p.setPen(dim);
  const double dimY = crestY - 22;
  p.drawLine(QPointF(crestL, dimY - 4), QPointF(crestL, crestY));
  for (const auto& [x, name, row] : {std::tuple{s.x(), "x1", 0}, std::tuple{t.x(), "x2", 1}}) {
    const double y = dimY - 12 * row;
    Arrow(p, QPointF((crestL + x) / 2, y), QPointF(x, y));
    Arrow(p, QPointF((crestL + x) / 2, y), QPointF(crestL, y));
    p.drawText(QPointF((crestL + x) / 2 - 6, y - 2), name);
  }
  const double dimX = w * 0.94;
  p.drawLine(QPointF(crestR, crestY), QPointF(dimX + 4, crestY));
  for (const auto& [y, name, col] : {std::tuple{y1, "y1", 0}, std::tuple{y2, "y2", 1}}) {
    const double x = dimX - 14 * col;
    Arrow(p, QPointF(x, (crestY + y) / 2), QPointF(x, crestY));
    Arrow(p, QPointF(x, (crestY + y) / 2), QPointF(x, y));
    p.drawText(QPointF(x - 18, (crestY + y) / 2 + 4), name);
  }
  p.setPen(Qt::black);
  p.drawText(QPointF(w * 0.05, legendTop + 14), "力的单位:kN");
  p.drawText(QPointF(w * 0.05, legendTop + 30), "距离单位:m");
  p.drawText(QPointF(w * 0.05, legendTop + 46), "角度单位:度");
}

}  // namespace

QImage Draw(int picture, int width, int height) {
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font;
  font.setPixelSize(12);
  p.setFont(font);
  if (picture == kSectionPicture) Section(p, width, height);
  else if (picture == kExtraLoadPicture) ExtraLoads(p, width, height);
  return image;
}

}  // namespace dam_pictures

CDamPictureDlg::CDamPictureDlg(UINT templateId, const char* caption, int picture, CSize size, CRect pictureRect,
                               UINT okId, CRect okRect, CWnd* parent)
    : CDialog(templateId, parent),
      m_caption(caption),
      m_nPicture(picture),
      m_size(size),
      m_pictureRect(pictureRect),
      m_okRect(okRect),
      m_nOkId(okId) {}

CSectionHelpDlg::CSectionHelpDlg(CWnd* parent)
    : CDamPictureDlg(IDD, "断面参数说明", dam_pictures::kSectionPicture, CSize(278, 284), CRect(12, 11, 266, 238), IDC_OK,
                     CRect(98, 246, 180, 274), parent) {}

CExtraLoadHelpDlg::CExtraLoadHelpDlg(CWnd* parent)
    : CDamPictureDlg(IDD, "附加荷载参数说明", dam_pictures::kExtraLoadPicture, CSize(390, 275), CRect(12, 11, 378, 230),
                     IDC_OK, CRect(152, 238, 234, 266), parent) {}

void CDamPictureDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_caption.c_str();
  l.absolute = true;
  l.size = m_size;
  l.Place(CtlKind::Frame, IDC_PICTURE, "", m_pictureRect);
  l.Place(CtlKind::Button, m_nOkId, "确定", m_okRect);
}

BOOL CDamPictureDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CWnd* frame = GetDlgItem(IDC_PICTURE);
  if (frame && frame->m_hWnd) {
    m_pPicture = new QLabel(frame->m_hWnd);
    const int w = m_pictureRect.Width(), h = m_pictureRect.Height();
    m_pPicture->setPixmap(QPixmap::fromImage(dam_pictures::Draw(m_nPicture, w, h)));
    m_pPicture->setGeometry(0, 0, w, h);
    m_pPicture->show();
  }
  SetDefID(m_nOkId);
  return TRUE;
}

BOOL CDamPictureDlg::OnCommand(WPARAM wp, LPARAM lp) {
  if (LOWORD(wp) == m_nOkId) {
    OnOK();
    return TRUE;
  }
  return CDialog::OnCommand(wp, lp);
}
