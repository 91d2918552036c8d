// The toolbar pictures, drawn here rather than shipped as bitmaps: each is a
// 16-unit sketch of what its command works on, the add and delete pairs told
// apart by a green plus or a red cross in the lower right corner.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "gui/JMView.h"

namespace {

// Shared by the toolbar sketches and the window icon, so ground, water and steel look alike in
// both.
const QColor kGround(176, 124, 72), kGroundDark(120, 80, 40), kWater(30, 110, 220), kSteel(90, 96, 110);

// The outline runs up the left side to the crest, down the face from (6, 4) to (11, 9) and out
// along the toe. Its pen and brush stay set on the painter, so whatever is drawn next must choose
// its own.
void Slope(QPainter& p, const QColor& fill) {
  const QPointF outline[] = {{1, 13}, {1, 4}, {6, 4}, {11, 9}, {15, 9}, {15, 13}};
  p.setPen(QPen(kGroundDark, 1));
  p.setBrush(fill);
  p.drawPolygon(outline, 6);
}

void Plus(QPainter& p) {
  // Without a pen the two green bars merge into one plump plus; an outline would show where they
  // overlap. Callers draw this mark last, so that it covers the sketch.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 150, 40));
  p.drawRect(QRectF(11, 9, 5, 7));
  p.drawRect(QRectF(10, 10, 6, 5));
  p.setPen(QPen(Qt::white, 1.4));
  p.drawLine(QPointF(13, 10.5), QPointF(13, 14.5));
  p.drawLine(QPointF(11, 12.5), QPointF(15, 12.5));
}

void Cross(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 30, 30));
  // The disc reaches 9.5 + 6.5 = 16, the right edge of the sketch.
  p.drawEllipse(QRectF(9.5, 9, 6.5, 6.5));
  p.setPen(QPen(Qt::white, 1.4));
  p.drawLine(QPointF(11, 10.5), QPointF(14.5, 14));
  p.drawLine(QPointF(14.5, 10.5), QPointF(11, 14));
}

void Phreatic(QPainter& p) {
  QPainterPath wave(QPointF(1, 7));
  // In the painter's coordinates y grows downward, so control points at y = 4 make a crest and
  // those at y = 10 a trough.
  wave.cubicTo(QPointF(3, 4), QPointF(5, 4), QPointF(7, 7));
  wave.cubicTo(QPointF(9, 10), QPointF(11, 10), QPointF(13, 7));
  p.setPen(QPen(kWater, 1.8));
  // Qt fills even an open path with the current brush, so the brush is taken off for a bare line.
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
  p.setPen(QPen(kWater, 1));
  p.drawLine(QPointF(4, 2), QPointF(8, 2));  // the water mark above the line
  p.drawLine(QPointF(5, 3.5), QPointF(7, 3.5));
}

void Load(QPainter& p) {
  p.setPen(QPen(QColor(200, 60, 20), 1.2));
  p.drawLine(QPointF(1, 2), QPointF(12, 2));
  // Each arrow falls from the bar at y = 2 to y = 8, its two barbs starting 2 units higher and 1.5
  // to either side.
  for (double x : {2.0, 5.5, 9.0}) {
    p.drawLine(QPointF(x, 2), QPointF(x, 8));
    p.drawLine(QPointF(x - 1.5, 6), QPointF(x, 8));
    p.drawLine(QPointF(x + 1.5, 6), QPointF(x, 8));
  }
  p.setPen(QPen(kGroundDark, 1.2));
  p.drawLine(QPointF(0, 9.5), QPointF(12, 9.5));
}

void Anchor(QPainter& p) {
  p.setPen(QPen(kSteel, 1.6));
  p.drawLine(QPointF(2, 3), QPointF(10, 9));
  p.setPen(QPen(kSteel, 2.4));
  p.drawLine(QPointF(0.5, 5), QPointF(3.5, 1));  // the head plate on the face
  p.setPen(QPen(QColor(150, 150, 150), 3.0, Qt::SolidLine, Qt::RoundCap));
  // The thick stroke lies on the rod: from (2, 3) to (10, 9) the rod drops 0.75 per unit, which is
  // 6.75 at x = 7.
  p.drawLine(QPointF(7, 6.8), QPointF(10, 9));  // the grouted end
}

void Regions(QPainter& p) {
  Slope(p, kGround);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 190, 120));
  // The upper layer is set half a unit inside the outline, so the dark border drawn by Slope stays
  // visible around it.
  const QPointF upper[] = {{1.5, 4.5}, {6, 4.5}, {10, 8.5}, {1.5, 8.5}};
  p.drawPolygon(upper, 4);
}

// Works in 16-unit coordinates; the caller has already scaled the painter. An id without a sketch
// draws nothing and leaves the picture transparent. Painter state carries over between strokes, so
// each case sets the pen and brush it needs.
void Draw(QPainter& p, UINT id) {
  switch (id) {
    case ID_JM_OPEN: {
      p.setPen(QPen(QColor(150, 110, 20), 1));
      p.setBrush(QColor(240, 200, 80));
      p.drawRect(QRectF(1, 4, 11, 9));
      const QPointF flap[] = {{3, 7}, {15, 7}, {12, 13}, {1, 13}};
      p.setBrush(QColor(250, 225, 130));
      // The flap is drawn after the back and covers it from y = 7 down, which makes the folder
      // look open.
      p.drawPolygon(flap, 4);
      break;
    }
    case ID_JM_SAVE:
      p.setPen(QPen(QColor(20, 40, 110), 1));
      p.setBrush(QColor(50, 80, 170));
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4, 1.5, 8, 5));
      p.setBrush(QColor(200, 200, 200));
      // The label ends at 9 + 5.5 = 14.5, flush with the lower edge of the body.
      p.drawRect(QRectF(4, 9, 8, 5.5));
      break;
    case ID_APP_ABOUT: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 100, 200));
      p.drawEllipse(QRectF(1, 1, 14, 14));
      p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 7), QPointF(8, 12));
      // The round cap of the pen turns this single point into a dot 2 units wide.
      p.drawPoint(QPointF(8, 4.2));
      break;
    }
    case ID_JM_CREATE_OUTLINE:
      Slope(p, kGround);
      Plus(p);
      break;
    case ID_JM_DELETE_OUTLINE:
      Slope(p, kGround);
      Cross(p);
      break;
    case ID_JM_DIVIDE:
      Slope(p, kGround);
      p.setPen(QPen(Qt::black, 1.2, Qt::DashLine));
      // The dashed cut runs from edge to edge, past the ground on both sides, so it reads as a cut
      // and not as a layer.
      p.drawLine(QPointF(0, 10), QPointF(16, 7));
      break;
    case ID_JM_MERGE:
      Regions(p);
      p.setPen(QPen(Qt::black, 1.2));
      p.drawLine(QPointF(8, 0.5), QPointF(8, 6));  // arrows closing the two regions together
      p.drawLine(QPointF(6.5, 4.5), QPointF(8, 6));
      p.drawLine(QPointF(9.5, 4.5), QPointF(8, 6));
      p.drawLine(QPointF(8, 15.5), QPointF(8, 11));
      p.drawLine(QPointF(6.5, 12.5), QPointF(8, 11));
      p.drawLine(QPointF(9.5, 12.5), QPointF(8, 11));
      break;
    case ID_JM_ADD_PHREATIC:
      Phreatic(p);
      Plus(p);
      break;
    case ID_JM_DELETE_PHREATIC:
      Phreatic(p);
      Cross(p);
      break;
    case ID_JM_ADD_LOAD:
      Load(p);
      Plus(p);
      break;
    case ID_JM_DELETE_LOAD:
      Load(p);
      Cross(p);
      break;
    case ID_JM_ADD_ANCHOR:
      Anchor(p);
      Plus(p);
      break;
    case ID_JM_DELETE_ANCHOR:
      Anchor(p);
      Cross(p);
      break;
    case ID_JM_MATERIALS: {
      const QColor layers[] = {QColor(220, 190, 120), kGround, QColor(140, 140, 130)};
      p.setPen(QPen(kGroundDark, 0.8));
      for (int i = 0; i < 3; ++i) {
        p.setBrush(layers[i]);
        // Three bands of 4.5 units start at 1.5, 6 and 10.5 and end at 15.
        p.drawRect(QRectF(1, 1.5 + i * 4.5, 14, 4.5));
      }
      break;
    }
    case ID_JM_REINFORCEMENTS:
      p.setPen(QPen(kSteel, 1.6, Qt::SolidLine, Qt::RoundCap));
      for (double y : {2.0, 6.0, 10.0}) p.drawLine(QPointF(2, y), QPointF(14, y + 3));
      p.setPen(QPen(kSteel, 1));
      p.drawLine(QPointF(2, 1), QPointF(2, 15));
      break;
    case ID_JM_RULER:
      p.setPen(QPen(QColor(120, 90, 20), 1));
      p.setBrush(QColor(245, 215, 110));
      p.drawRect(QRectF(0.5, 5, 15, 6));
      // Eight ticks stand at x = 1.5, 3.5 and so on to 15.5, the ruler's right edge. Even ones
      // reach down to 8.5, odd ones only to 7.
      for (int i = 0; i <= 7; ++i) p.drawLine(QPointF(1.5 + i * 2, 5), QPointF(1.5 + i * 2, i % 2 ? 7 : 8.5));
      break;
    case ID_JM_BACKGROUND:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(60, 60, 60));
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) p.drawEllipse(QPointF(2.5 + i * 3.7, 2.5 + j * 3.7), 0.9, 0.9);
      break;
    case ID_JM_MOVING_COORDINATES:
      p.setPen(QPen(QColor(40, 40, 40), 1));
      p.drawLine(QPointF(5, 0.5), QPointF(5, 9.5));
      p.drawLine(QPointF(0.5, 5), QPointF(9.5, 5));
      p.setPen(QPen(QColor(120, 120, 120), 0.8));
      p.setBrush(QColor(255, 250, 200));
      p.drawRect(QRectF(7, 9, 8.5, 6));  // the tip that follows the pointer
      p.setPen(QPen(QColor(40, 40, 40), 0.8));
      p.drawLine(QPointF(8.5, 11), QPointF(14, 11));
      p.drawLine(QPointF(8.5, 13), QPointF(12.5, 13));
      break;
    case ID_JM_RETURN: {
      QPainterPath back(QPointF(13, 13));
      back.cubicTo(QPointF(14, 6), QPointF(10, 4), QPointF(5, 4.5));
      p.setPen(QPen(QColor(20, 120, 60), 2, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(back);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 120, 60));
      // The head's base at x = 6 lies behind the curve's end at x = 5, so the arrow has no gap.
      const QPointF head[] = {{1, 4.5}, {6, 0.5}, {6, 8.5}};
      p.drawPolygon(head, 3);
      break;
    }
    default:
      break;
  }
}

}  // namespace

QIcon EditorButtonPicture(UINT id) {
  // Drawn at twice the bar's size so it stays sharp on a dense screen.
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared before anything is drawn on it.
  image.fill(Qt::transparent);
  {
    // The inner block ends the painter, and with it all drawing, before the image is turned into a
    // pixmap.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Sketch units become two pixels each: the centre (8, 8) falls on pixel (16, 16).
    p.scale(2, 2);
    Draw(p, id);
  }
  return QIcon(QPixmap::fromImage(image));
}

QImage EditorIconPicture() {
  // The toolbar's slope at twice its size, with a phreatic line and an anchor in it.
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(2, 2);
  Slope(p, kGround);
  p.setPen(QPen(kWater, 1.2));
  // The water line bends at (8.5, 10.5), below the face, and leaves the ground at the right side.
  p.drawLine(QPointF(1, 7), QPointF(8.5, 10.5));
  p.drawLine(QPointF(8.5, 10.5), QPointF(15, 11.5));
  p.setPen(QPen(kSteel, 1.2));
  // The anchor starts on the face, which passes through (8.5, 6.5), and slopes down into the
  // ground.
  p.drawLine(QPointF(8.5, 6.5), QPointF(3, 10));
  return image;
}
