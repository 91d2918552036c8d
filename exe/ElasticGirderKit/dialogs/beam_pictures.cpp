/*
 * Turns a picture number into an image, and for grids that load pictures from disk, into a PNG
 * path. Picture tries the formula, the cached load drawings, the small load icons and the section
 * shapes in turn; a null image from one source passes the number to the next. Install hooks
 * PictureFiles into the table code: a lookup there calls Picture at most once for each number it
 * can save, and the files live in a temporary folder until the program's statics are destroyed.
 */
#include "dialogs/BeamPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>

#include "calc/guo_book.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxf_render.h"
#include "drawkit3d/gui/tablewnd.h"

namespace egk_pictures {

namespace {

constexpr int kLoadW = 64, kLoadH = 32;
constexpr int kSectionW = 160, kSectionH = 120;

// A downward arrow ending on the beam's top at x.
void Arrow(QPainter& p, double x, double top, double bottom) {
  p.drawLine(QPointF(x, top), QPointF(x, bottom));
  // The head is 5 pixels high with its tip on the beam; it is filled only because the caller has
  // set a solid brush.
  p.drawPolygon(QPolygonF({QPointF(x, bottom), QPointF(x - 2.5, bottom - 5), QPointF(x + 2.5, bottom - 5)}));
}

// Arrows from the line of heights `top(x)` down to the beam, across [x0, x1].
template <class Top>
void Band(QPainter& p, double x0, double x1, Top top, double bottom, int arrows) {
  // Samples the outline at 41 points, so a kinked or sloping `top` needs no special handling.
  // `arrows` counts the gaps, giving up to arrows + 1 arrows, and must be at least 1 because it
  // divides.
  QPolygonF outline;
  for (int i = 0; i <= 40; ++i) {
    const double x = x0 + (x1 - x0) * i / 40;
    outline << QPointF(x, top(x));
  }
  p.drawPolyline(outline);
  for (int i = 0; i <= arrows; ++i) {
    const double x = x0 + (x1 - x0) * i / arrows;
    // An arrow of 6 pixels or less would be hardly more than its head, so it is left out. This is
    // what keeps the zero-height ends of the triangle and trapezoid bare.
    if (bottom - top(x) > 6) Arrow(p, x, top(x), bottom);
  }
}

QImage LoadPicture(int id) {
  QImage img(kLoadW, kLoadH, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::black);
  const double beamTop = kLoadH - 8, left = 4, right = kLoadW - 4;
  p.fillRect(QRectF(left, beamTop, right - left, 3), Qt::black);
  const double high = 5;
  switch (id) {
    case 3007:
      Arrow(p, kLoadW / 2.0, high, beamTop);
      break;
    case 125: {
      // A couple: a circular arrow around the point.
      p.setBrush(Qt::NoBrush);
      const QRectF ring(kLoadW / 2.0 - 9, beamTop - 20, 18, 18);
      // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock: this one
      // runs from 30 to 330 degrees and leaves a gap on the right.
      p.drawArc(ring, 30 * 16, 300 * 16);
      p.setBrush(Qt::black);
      // The arc's 30 degree end on the radius of 9: 9 cos 30 = 7.8 across and 9 sin 30 = 4.5 up,
      // negative since y grows downwards.
      const QPointF tip(ring.center().x() + 7.8, ring.center().y() - 4.5);
      p.drawPolygon(QPolygonF({tip, tip + QPointF(-5, -2), tip + QPointF(-1, 4)}));
      p.drawEllipse(ring.center(), 1.5, 1.5);
      break;
    }
    case 127:
      Band(p, left, right, [&](double) { return high + 6; }, beamTop, 6);
      break;
    case 130: {
      const double mid = (left + right) / 2;
      Band(p, left, right, [&](double x) { return beamTop - (beamTop - high) * (1 - std::abs(x - mid) / (mid - left)); },
           beamTop, 6);
      break;
    }
    case 131: {
      // The ramps take a quarter of the beam each: 56 / 4 = 14 pixels. At 7 pixels from either end
      // the load is half height, 19 * 7 / 14 = 9.5.
      const double ramp = (right - left) / 4;
      Band(p, left, right,
           [&](double x) {
             const double d = std::min(x - left, right - x);
             return d >= ramp ? high : beamTop - (beamTop - high) * d / ramp;
           },
           beamTop, 8);
      break;
    }
    case 132: {
      const double x0 = left + 12, x1 = right - 8;
      // A band over part of the beam, rising to the right: its top goes from y = 17 at x0 to y = 9
      // at x1, so heights of 7 to 15 above the beam at 24 let all six arrows show.
      Band(p, x0, x1, [&](double x) { return high + 4 + 8 * (x1 - x) / (x1 - x0); }, beamTop, 5);
      break;
    }
    default:
      return QImage();
  }
  return img;
}

QImage SectionPicture(int id) {
  QImage img(kSectionW, kSectionH, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(200, 200, 200));
  const double cx = kSectionW / 2.0, top = 12, bottom = kSectionH - 12, h = bottom - top;
  QPainterPath path;
  switch (id) {
    case 284:  // rectangle
      path.addRect(QRectF(cx - 30, top, 60, h));
      break;
    case 3012: {  // I: two flanges and the web, haunches at the joins
      // bf and b are half widths measured from the centre line, so the flange is 110 wide and the
      // web 24. The outline runs clockwise from the top left corner.
      const double bf = 55, b = 12, hf = 14, dh = 8;
      path.moveTo(cx - bf, top);
      path.lineTo(cx + bf, top);
      path.lineTo(cx + bf, top + hf);
      path.lineTo(cx + b + dh, top + hf);
      path.lineTo(cx + b, top + hf + dh);
      path.lineTo(cx + b, bottom - hf - dh);
      path.lineTo(cx + b + dh, bottom - hf);
      path.lineTo(cx + bf, bottom - hf);
      path.lineTo(cx + bf, bottom);
      path.lineTo(cx - bf, bottom);
      path.lineTo(cx - bf, bottom - hf);
      path.lineTo(cx - b - dh, bottom - hf);
      path.lineTo(cx - b, bottom - hf - dh);
      path.lineTo(cx - b, top + hf + dh);
      path.lineTo(cx - b - dh, top + hf);
      path.lineTo(cx - bf, top + hf);
      path.closeSubpath();
      break;
    }
    case 3013: {  // inverted T: the flange below
      const double bf = 55, b = 12, hf = 16, dh = 8;
      path.moveTo(cx - b, top);
      path.lineTo(cx + b, top);
      path.lineTo(cx + b, bottom - hf - dh);
      path.lineTo(cx + b + dh, bottom - hf);
      path.lineTo(cx + bf, bottom - hf);
      path.lineTo(cx + bf, bottom);
      path.lineTo(cx - bf, bottom);
      path.lineTo(cx - bf, bottom - hf);
      path.lineTo(cx - b - dh, bottom - hf);
      path.lineTo(cx - b, bottom - hf - dh);
      path.closeSubpath();
      break;
    }
    case 3014:  // hollow box
      path.addRect(QRectF(cx - 40, top, 80, h));
      path.addRect(QRectF(cx - 26, top + 14, 52, h - 28));
      break;
    case 3015:  // circle
      path.addEllipse(QPointF(cx, kSectionH / 2.0), h / 2, h / 2);
      break;
    case 3016:  // ring
      path.addEllipse(QPointF(cx, kSectionH / 2.0), h / 2, h / 2);
      path.addEllipse(QPointF(cx, kSectionH / 2.0), h / 2 - 14, h / 2 - 14);
      break;
    default:
      return QImage();
  }
  // The box and the ring are two nested shapes in one path; odd-even filling leaves the inner one
  // empty, where winding filling would paint it solid.
  path.setFillRule(Qt::OddEvenFill);
  p.drawPath(path);
  return img;
}

// The flexibility formula t = 10 (E0/E)(l/h)³, the 0 lowered and the 3 raised.
QImage FormulaPicture() {
  QImage img(200, 48, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  QFont base;
  base.setPixelSize(18);
  QFont script = base;
  script.setPixelSize(12);
  struct Run {
    const char* text;
    int level;
  } runs[] = {{"t = 10 (E", 0}, {"0", -1}, {"/E)(l/h)", 0}, {"3", 1}};
  int x = 6;
  for (const Run& r : runs) {
    const QFont& f = r.level == 0 ? base : script;
    p.setFont(f);
    const QString t = QString::fromUtf8(r.text);
    // Text is placed by its baseline: 30 for normal runs, 35 for the lowered one, 21 for the
    // raised one.
    p.drawText(x, 30 + (r.level < 0 ? 5 : r.level > 0 ? -9 : 0), t);
    // Measured with the run's own font, so the next run starts where this one ends.
    x += QFontMetrics(f).horizontalAdvance(t);
  }
  return img;
}

// The pictures as files while the program runs, for the grids that load them by id.
struct PictureFiles {
  // Holds only pictures that were saved; `folder` stays empty until the first save is attempted,
  // which tells the destructor whether there is anything to remove.
  std::map<int, QString> files;
  QString folder;
  ~PictureFiles() {
    if (!folder.isEmpty()) QDir(folder).removeRecursively();
  }
  QString FileOf(int id) {
    if (auto it = files.find(id); it != files.end()) return it->second;
    const QImage img = Picture(id);
    // Checked before the folder is made, so an unknown number leaves nothing on disk and gives an
    // empty path.
    if (img.isNull()) return QString();
    if (folder.isEmpty()) {
      // The process id keeps programs running side by side from sharing a folder, which the first
      // to exit would delete.
      folder = QDir::temp().filePath(QString("egk-pictures-%1").arg(QCoreApplication::applicationPid()));
      QDir().mkpath(folder);
    }
    const QString file = QDir(folder).filePath(QString("%1.png").arg(id));
    // A failed save is not recorded, so the next request tries again.
    if (!img.save(file, "PNG")) return QString();
    files[id] = file;
    return file;
  }
};

PictureFiles& Files() {
  static PictureFiles files;
  return files;
}


// The interaction load page's pictures are the program's load drawings,
// rendered once at the size of the page's picture.
QImage InteractLoadPicture(int id) {
  // The inverse of InteractLoadPictureId: 3018 stands for choice 2, kind 1. A number added to one
  // must be added to the other.
  static const struct {
    int id, choice, kind;
  } kIds[] = {{3022, 0, 0}, {3011, 0, 1}, {3023, 1, 0}, {3024, 1, 1}, {2013, 2, 0},
              {3018, 2, 1}, {3019, 2, 2}, {3020, 2, 3}, {3021, 2, 4}, {3017, 2, 5}};
  for (const auto& k : kIds) {
    if (k.id != id) continue;
    CBase_SGT c;
    c.New_MemDxf();
    c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    c.Write_Tables();
    c.SetCurStyle("HZ");
    if (DrawInteractLoadPicture(c, k.choice, k.kind) != 0) return QImage();
    return DxfToImage(c, QSize(266, 202));
  }
  return QImage();
}

}  // namespace

// Returns 0 where there is no picture. Every choice from 2 up uses the span list, so choice 4 with
// kind 5 gives 3017, and kind 6 gives 0.
int InteractLoadPictureId(int choice, int kind) {
  if (choice < 0 || kind < 0) return 0;
  // An edge list's loads are forces or bands: any other kind is shown as the band.
  if (choice == 0) return kind == 0 ? 3022 : 3011;
  if (choice == 1) return kind == 0 ? 3023 : 3024;
  static const int kSpan[] = {2013, 3018, 3019, 3020, 3021, 3017};
  return kind <= 5 ? kSpan[kind] : 0;
}

namespace {
QImage CachedInteractLoadPicture(int id) {
  // Null images are kept too, so a number that is not a load drawing is searched for only once.
  static std::map<int, QImage> cache;
  if (auto it = cache.find(id); it != cache.end()) return it->second;
  return cache[id] = InteractLoadPicture(id);
}
}  // namespace

QImage Picture(int id) {
  if (id == 292) return FormulaPicture();
  if (QImage img = CachedInteractLoadPicture(id); !img.isNull()) return img;
  QImage load = LoadPicture(id);
  return load.isNull() ? SectionPicture(id) : load;
}

int SectionPictureId(int kind) {
  static const int kIds[] = {284, 3012, 3013, 3014, 3015, 3016};
  // Kinds count from 1, the array from 0: kind 4 gives 3014, the hollow box. Any kind outside 1 to
  // 6 falls back to the rectangle.
  return kind >= 1 && kind <= 6 ? kIds[kind - 1] : 284;
}

void Install() {
  // The static's initialiser runs once, so calling Install again changes nothing.
  static const bool installed = [] {
    SetTableBitmapLookup([](int id) { return CString(Files().FileOf(id).toUtf8().constData()); });
    return true;
  }();
  (void)installed;
}

}  // namespace egk_pictures
