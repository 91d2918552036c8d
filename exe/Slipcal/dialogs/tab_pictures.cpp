// The pictures beside the calculation window's tabs: a slope in outline with
// what the tab's grids describe drawn on it, so the engineer sees which lines
// the numbers belong to.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

#include "dialogs/SlopeCalcDlg.h"

namespace {

// The slope of every picture, in a 100 x 70 frame with y down: toe on the left,
// the face rising to the crest on the right.
const QPointF kToe(8, 56), kFoot(34, 56), kCrest(66, 22), kTop(96, 22);

void DrawSlope(QPainter& p) {
  p.setPen(QPen(QColor(80, 60, 30), 1.6));
  p.drawPolyline(QPolygonF({kToe, kFoot, kCrest, kTop}));
}

void Dot(QPainter& p, QPointF at) {
  p.save();
  p.setBrush(Qt::red);
  p.setPen(Qt::NoPen);
  p.drawEllipse(at, 1.8, 1.8);
  p.restore();
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
  for (const double side : {2.6, -2.6})
    p.drawLine(to, to - QPointF(3.0 * std::cos(a + side * 0.2), 3.0 * std::sin(a + side * 0.2)));
}

// The slip circle of the pictures: through the foot and behind the crest.
void SlipArc(QPainter& p) {
  const QPointF centre(38, 2);
  const double r = 54.15;
  p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -int(16 * 94.2), int(16 * 72.5));
  p.save();
  p.setPen(QPen(Qt::darkGray, 0.8, Qt::DashLine));
  p.drawLine(centre, kFoot);
  p.drawLine(centre, QPointF(88.3, 22));
  p.restore();
  Dot(p, centre);
}

}  // namespace

QPixmap DrawTabPicture(int picture, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double scale = std::min(size.width() / 100.0, size.height() / 70.0);
  p.translate((size.width() - 100 * scale) / 2, (size.height() - 70 * scale) / 2);
  p.scale(scale, scale);
  const QPen slip(QColor(200, 30, 30), 1.3);
  switch (picture) {
    case 137:  // the slope face with its surcharges
      DrawSlope(p);
      p.setPen(QPen(QColor(30, 90, 200), 1.0));
      for (double x = 72; x <= 90; x += 6) Arrow(p, QPointF(x, 10), QPointF(x, 21));
      p.drawLine(QPointF(72, 10), QPointF(90, 10));
      break;
    case 136:  // uniform layers: level boundaries
    case 196:  // inclined layers: sloping boundaries
      p.setPen(QPen(Qt::gray, 0.9));
      for (int i = 1; i <= 3; ++i) {
        const double y = 22 + 11.0 * i;
        if (picture == 136) p.drawLine(QPointF(4, y + (i == 3 ? 12 : 0)), QPointF(96, y + (i == 3 ? 12 : 0)));
        else p.drawLine(QPointF(4, y + 14), QPointF(96, y - 6));
      }
      DrawSlope(p);
      break;
    case 197:  // complex layers: regions closed by their nodes
      DrawSlope(p);
      p.setPen(QPen(Qt::gray, 0.9));
      p.drawPolyline(QPolygonF({QPointF(8, 64), QPointF(40, 48), QPointF(70, 36), QPointF(96, 34)}));
      p.drawLine(QPointF(40, 48), QPointF(46, 68));
      for (const QPointF n : {QPointF(8, 64), QPointF(40, 48), QPointF(70, 36), QPointF(96, 34), QPointF(46, 68)})
        Dot(p, n);
      break;
    case 189:  // the water lines
      DrawSlope(p);
      p.setPen(QPen(QColor(30, 90, 200), 1.2));
      p.drawPolyline(QPolygonF({QPointF(4, 48), QPointF(40, 48), QPointF(70, 36), QPointF(96, 32)}));
      break;
    case 188:  // the reinforcement into the slope face
      DrawSlope(p);
      p.setPen(QPen(QColor(30, 130, 60), 1.2));
      for (double t = 0.25; t < 0.9; t += 0.25) {
        const QPointF on = kFoot + (kCrest - kFoot) * t;
        p.drawLine(on, on + QPointF(30, 6));
      }
      break;
    case 193:  // the given slip surface, segment by segment
      DrawSlope(p);
      p.setPen(slip);
      p.drawPolyline(QPolygonF({kFoot, QPointF(50, 62), QPointF(74, 48), QPointF(86, 22)}));
      for (const QPointF v : {kFoot, QPointF(50, 62), QPointF(74, 48), QPointF(86, 22)}) Dot(p, v);
      break;
    case 183:  // a slip circle
      DrawSlope(p);
      p.setPen(slip);
      SlipArc(p);
      break;
    case 206:  // a slip circle through three points
      DrawSlope(p);
      p.setPen(slip);
      SlipArc(p);
      for (const QPointF v : {kFoot, QPointF(69.1, 46.4), QPointF(88.3, 22)}) Dot(p, v);
      break;
    case 191:  // a plane through the face
      DrawSlope(p);
      p.setPen(slip);
      p.drawLine(kFoot, QPointF(90, 22));
      break;
    case 159:  // a polyline whose first segment keeps within an angle range
    case 192:  // a polyline slip surface
    default:
      DrawSlope(p);
      p.setPen(slip);
      p.drawPolyline(QPolygonF({kFoot, QPointF(54, 60), QPointF(76, 50), QPointF(88, 22)}));
      if (picture == 159) {
        p.setPen(QPen(QColor(30, 90, 200), 0.8, Qt::DashLine));
        p.drawLine(kFoot, QPointF(60, 56));
        p.drawLine(kFoot, kFoot + (QPointF(54, 60) - kFoot) * 1.3);
        p.drawArc(QRectF(kFoot.x() - 14, kFoot.y() - 14, 28, 28), -int(16 * 11.3), int(16 * 11.3));
      }
      break;
  }
  return pixmap;
}
