#include "drawkit3d/gui/wmf_player.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "mfc/encoding.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr size_t kMaxObjects = 4096;

struct Reader {
  const unsigned char* p;
  size_t n;
  std::uint16_t U16(size_t at) const { return at + 2 <= n ? static_cast<std::uint16_t>(p[at] | (p[at + 1] << 8)) : 0; }
  std::int16_t S16(size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(size_t at) const { return U16(at) | (static_cast<std::uint32_t>(U16(at + 2)) << 16); }
};

struct Object {
  enum Kind { kNone, kPen, kBrush, kFont, kOther } kind = kNone;
  QColor colour;
  int style = 0;
  int width = 0;       // pen width, logical units
  int height = 0;      // font height, logical units (negative: character height)
  int escapement = 0;  // tenths of a degree
  int weight = 400;
  bool italic = false, underline = false;
  int charset = 0;
  QString face;
};

struct DcState {
  Object pen, brush, font;
  QColor textColour = Qt::black;
  QColor bkColour = Qt::white;
  int bkMode = 2;  // opaque
  int align = 0;
  double orgX = 0, orgY = 0, extX = 0, extY = 0;
  double curX = 0, curY = 0;
};

// Where the header ends and the records begin; 0 when the data is no metafile.
size_t RecordStart(const Reader& r, bool& placeable, int box[4]) {
  size_t at = 0;
  placeable = false;
  if (r.n >= 22 && r.U32(0) == kPlaceableKey) {
    placeable = true;
    box[0] = r.S16(6), box[1] = r.S16(8), box[2] = r.S16(10), box[3] = r.S16(12);
    at = 22;
  }
  if (r.n < at + 18) return 0;
  std::uint16_t type = r.U16(at), headerWords = r.U16(at + 2);
  if ((type != 1 && type != 2) || headerWords != 9) return 0;
  return at + 18;
}

bool FindWindow(const Reader& r, double& orgX, double& orgY, double& extX, double& extY) {
  bool placeable;
  int box[4] = {0, 0, 0, 0};
  size_t at = RecordStart(r, placeable, box);
  if (!at) return false;
  bool haveExt = false;
  orgX = orgY = 0;
  while (at + 6 <= r.n) {
    std::uint32_t size = r.U32(at);
    std::uint16_t func = r.U16(at + 4);
    if (size < 3 || size > (r.n - at) / 2) break;
    if (func == 0x0000) break;
    if (func == 0x020B && !haveExt) {  // SetWindowOrg (y, x)
      orgY = r.S16(at + 6);
      orgX = r.S16(at + 8);
    } else if (func == 0x020C && !haveExt) {  // SetWindowExt (y, x)
      extY = r.S16(at + 6);
      extX = r.S16(at + 8);
      haveExt = extX != 0 && extY != 0;
    }
    at += size * 2;
  }
  if (haveExt) return true;
  if (placeable && box[2] != box[0] && box[3] != box[1]) {
    orgX = box[0];
    orgY = box[1];
    extX = box[2] - box[0];
    extY = box[3] - box[1];
    return true;
  }
  return false;
}

QColor ColourRef(std::uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

class Player {
 public:
  Player(const Reader& r, QPainter& p, double width, double height) : m_r(r), m_p(p), m_w(width), m_h(height) {
    m_dc.pen.kind = Object::kPen;
    m_dc.pen.colour = Qt::black;
    m_dc.brush.kind = Object::kBrush;
    m_dc.brush.colour = Qt::white;
    m_dc.font.kind = Object::kFont;
    m_dc.font.height = 12;
  }

  void Play(size_t at, double orgX, double orgY, double extX, double extY) {
    m_dc.orgX = orgX, m_dc.orgY = orgY, m_dc.extX = extX, m_dc.extY = extY;
    while (at + 6 <= m_r.n) {
      std::uint32_t size = m_r.U32(at);
      std::uint16_t func = m_r.U16(at + 4);
      if (size < 3 || size > (m_r.n - at) / 2) break;
      if (func == 0x0000) break;
      m_rec = at + 6;
      m_words = size - 3;
      Record(func);
      at += size * 2;
    }
  }

 private:
  std::int16_t P(size_t i) const { return i < m_words ? m_r.S16(m_rec + 2 * i) : 0; }
  std::uint16_t PU(size_t i) const { return i < m_words ? m_r.U16(m_rec + 2 * i) : 0; }

  // Logical to image coordinates: the current window covers the image (a
  // negative extent runs that axis the other way).
  QPointF Dev(double x, double y) const {
    double ux = m_dc.extX != 0 ? (x - m_dc.orgX) / m_dc.extX : 0;
    double uy = m_dc.extY != 0 ? (y - m_dc.orgY) / m_dc.extY : 0;
    return QPointF(ux * m_w, uy * m_h);
  }
  double LenX(double v) const { return m_dc.extX != 0 ? std::fabs(v / m_dc.extX * m_w) : 0; }
  double LenY(double v) const { return m_dc.extY != 0 ? std::fabs(v / m_dc.extY * m_h) : 0; }

  void UsePen() {
    if (m_dc.pen.style == 5) {
      m_p.setPen(Qt::NoPen);
      return;
    }
    QPen pen(m_dc.pen.colour);
    double w = LenX(m_dc.pen.width);
    if (w < 1.0) {
      pen.setWidthF(1.0);
    } else {
      pen.setWidthF(w);
    }
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    if (m_dc.pen.style >= 0 && m_dc.pen.style <= 4) pen.setStyle(styles[m_dc.pen.style]);
    m_p.setPen(pen);
  }
  void UseBrush() {
    if (m_dc.brush.style == 1)
      m_p.setBrush(Qt::NoBrush);
    else
      m_p.setBrush(m_dc.brush.colour);
  }

  QPolygonF Points(size_t first, int count) const {
    QPolygonF poly;
    count = std::max(0, std::min<int>(count, static_cast<int>((m_words > first ? m_words - first : 0) / 2)));
    poly.reserve(count);
    for (int i = 0; i < count; ++i) poly << Dev(P(first + 2 * i), P(first + 2 * i + 1));
    return poly;
  }

  int Slot() {
    for (size_t i = 0; i < m_objects.size(); ++i)
      if (m_objects[i].kind == Object::kNone) return static_cast<int>(i);
    if (m_objects.size() >= kMaxObjects) return -1;
    m_objects.emplace_back();
    return static_cast<int>(m_objects.size() - 1);
  }
  void Create(const Object& o) {
    int s = Slot();
    if (s >= 0) m_objects[static_cast<size_t>(s)] = o;
  }

  QRectF Box(size_t first) const {  // params (bottom, right, top, left)
    QPointF a = Dev(P(first + 3), P(first + 2)), b = Dev(P(first + 1), P(first));
    return QRectF(a, b).normalized();
  }

  static double Angle(const QRectF& box, double x, double y) {
    return std::atan2(-(y - box.center().y()), x - box.center().x()) * 180.0 / kPi;
  }

  void ArcLike(std::uint16_t func) {
    // (yEnd, xEnd, yStart, xStart, bottom, right, top, left)
    QRectF box = Box(4);
    QPointF s = Dev(P(3), P(2)), e = Dev(P(1), P(0));
    // Counter-clockwise as seen on the picture.
    double a1 = Angle(box, s.x(), s.y()), a2 = Angle(box, e.x(), e.y());
    double span = a2 - a1;
    while (span <= 0) span += 360.0;
    while (span > 360.0) span -= 360.0;
    int qa = static_cast<int>(std::lround(a1 * 16)), qs = static_cast<int>(std::lround(span * 16));
    UsePen();
    if (func == 0x0817) {
      m_p.drawArc(box, qa, qs);
    } else {
      UseBrush();
      if (func == 0x081A)
        m_p.drawPie(box, qa, qs);
      else
        m_p.drawChord(box, qa, qs);
    }
  }

  QString DecodeText(const std::string& bytes) const {
    int cs = m_dc.font.charset;
    if (cs == 134 || cs == 136) return QString::fromStdString(enc::GbkToUtf8(bytes));
    return QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size()));
  }

  void DrawText(double x, double y, const std::string& bytes) {
    if (bytes.empty()) return;
    QString text = DecodeText(bytes);
    const Object& f = m_dc.font;
    double h = LenY(f.height == 0 ? 12 : f.height);
    if (h < 1.0) return;
    QFont font;
    QStringList families;
    if (!f.face.isEmpty()) families << f.face;
    families << QStringLiteral("DejaVu Sans") << QStringLiteral("Noto Sans CJK SC");
    font.setFamilies(families);
    // A negative height is the character height, a positive one the cell height.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.height < 0 ? h : h * 0.85))));
    font.setWeight(f.weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    QFontMetricsF fm(font);
    double width = fm.horizontalAdvance(text);
    double ox = 0, oy = 0;
    int ha = m_dc.align & 6, va = m_dc.align & 24;
    if (ha == 6) ox = -width / 2;
    else if (ha == 2) ox = -width;
    if (va == 0) oy = fm.ascent();
    else if (va == 8) oy = -fm.descent();
    QPointF at = Dev(x, y);
    m_p.save();
    m_p.translate(at);
    // Escapement turns counter-clockwise on the picture; a logical y that runs
    // up the page turns the other way in logical terms, which is what writers mean.
    bool flip = (m_dc.extY < 0) != (m_dc.extX < 0);
    double deg = f.escapement / 10.0;
    m_p.rotate(flip ? deg : -deg);
    m_p.setFont(font);
    if (m_dc.bkMode == 2) m_p.fillRect(QRectF(ox, oy - fm.ascent(), width, fm.height()), m_dc.bkColour);
    m_p.setPen(m_dc.textColour);
    m_p.drawText(QPointF(ox, oy), text);
    m_p.restore();
  }

  std::string Bytes(size_t firstWord, size_t count) const {
    std::string s;
    size_t limit = m_words > firstWord ? (m_words - firstWord) * 2 : 0;
    count = std::min(count, limit);
    for (size_t i = 0; i < count; ++i) s += static_cast<char>(m_r.p[m_rec + 2 * firstWord + i]);
    return s;
  }

  void Record(std::uint16_t func) {
    switch (func) {
      case 0x020B:  // SetWindowOrg
        m_dc.orgY = P(0), m_dc.orgX = P(1);
        break;
      case 0x020C:  // SetWindowExt
        if (P(0) != 0 && P(1) != 0) m_dc.extY = P(0), m_dc.extX = P(1);
        break;
      case 0x001E:  // SaveDC
        if (m_saved.size() < 64) m_saved.push_back(m_dc);
        break;
      case 0x0127:  // RestoreDC
        if (!m_saved.empty()) {
          m_dc = m_saved.back();
          m_saved.pop_back();
        }
        break;
      case 0x0209:  // SetTextColor
        m_dc.textColour = ColourRef(PU(0) | (static_cast<std::uint32_t>(PU(1)) << 16));
        break;
      case 0x0201:  // SetBkColor
        m_dc.bkColour = ColourRef(PU(0) | (static_cast<std::uint32_t>(PU(1)) << 16));
        break;
      case 0x0102:  // SetBkMode
        m_dc.bkMode = P(0);
        break;
      case 0x012E:  // SetTextAlign
        m_dc.align = PU(0);
        break;
      case 0x0214:  // MoveTo (y, x)
        m_dc.curY = P(0), m_dc.curX = P(1);
        break;
      case 0x0213: {  // LineTo (y, x)
        UsePen();
        m_p.drawLine(Dev(m_dc.curX, m_dc.curY), Dev(P(1), P(0)));
        m_dc.curY = P(0), m_dc.curX = P(1);
        break;
      }
      case 0x0325: {  // Polyline
        UsePen();
        m_p.drawPolyline(Points(1, P(0)));
        break;
      }
      case 0x0324: {  // Polygon
        UsePen();
        UseBrush();
        m_p.drawPolygon(Points(1, P(0)));
        break;
      }
      case 0x0538: {  // PolyPolygon: count, counts[], points
        int polys = std::max<int>(0, P(0));
        size_t first = 1 + static_cast<size_t>(polys);
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (int i = 0; i < polys && first < m_words; ++i) {
          int n = std::max<int>(0, P(1 + static_cast<size_t>(i)));
          QPolygonF poly = Points(first, n);
          if (!poly.isEmpty()) path.addPolygon(poly), path.closeSubpath();
          first += 2 * static_cast<size_t>(n);
        }
        UsePen();
        UseBrush();
        m_p.drawPath(path);
        break;
      }
      case 0x041B:  // Rectangle
        UsePen();
        UseBrush();
        m_p.drawRect(Box(0));
        break;
      case 0x0418:  // Ellipse
        UsePen();
        UseBrush();
        m_p.drawEllipse(Box(0));
        break;
      case 0x0817:  // Arc
      case 0x081A:  // Pie
      case 0x0830:  // Chord
        ArcLike(func);
        break;
      case 0x041F: {  // SetPixel (colour, y, x)
        QColor c = ColourRef(PU(0) | (static_cast<std::uint32_t>(PU(1)) << 16));
        m_p.fillRect(QRectF(Dev(P(3), P(2)), QSizeF(1, 1)), c);
        break;
      }
      case 0x0521: {  // TextOut: count, string, y, x
        size_t count = PU(0);
        size_t strWords = (count + 1) / 2;
        std::string s = Bytes(1, count);
        DrawText(P(1 + strWords + 1), P(1 + strWords), s);
        break;
      }
      case 0x0A32: {  // ExtTextOut: y, x, count, options, [rect], string
        size_t count = PU(2);
        std::uint16_t opts = PU(3);
        size_t first = 4 + ((opts & 0x0006) ? 4 : 0);
        DrawText(P(1), P(0), Bytes(first, count));
        break;
      }
      case 0x02FA: {  // CreatePenIndirect: style, width (x, y), colour
        Object o;
        o.kind = Object::kPen;
        o.style = PU(0) & 0x0F;
        o.width = P(1);
        o.colour = ColourRef(PU(3) | (static_cast<std::uint32_t>(PU(4)) << 16));
        Create(o);
        break;
      }
      case 0x02FC: {  // CreateBrushIndirect: style, colour, hatch
        Object o;
        o.kind = Object::kBrush;
        o.style = PU(0);
        o.colour = ColourRef(PU(1) | (static_cast<std::uint32_t>(PU(2)) << 16));
        Create(o);
        break;
      }
      case 0x02FB: {  // CreateFontIndirect: LOGFONT
        Object o;
        o.kind = Object::kFont;
        o.height = P(0);
        o.escapement = P(2);
        o.weight = P(4);
        o.italic = (PU(5) & 0xFF) != 0;
        o.underline = (PU(5) >> 8) != 0;
        o.charset = PU(6) >> 8;
        std::string face = Bytes(9, 32);
        face = face.substr(0, face.find('\0'));
        o.face = o.charset == 134 || o.charset == 136 ? QString::fromStdString(enc::GbkToUtf8(face))
                                                       : QString::fromLatin1(face.data(), static_cast<int>(face.size()));
        Create(o);
        break;
      }
      case 0x00F7:  // CreatePalette
      case 0x01F9:  // CreatePatternBrush
      case 0x0142:  // DIBCreatePatternBrush
      case 0x06FF: {  // CreateRegion
        Object o;
        o.kind = Object::kOther;
        Create(o);
        break;
      }
      case 0x012D: {  // SelectObject
        size_t i = PU(0);
        if (i >= m_objects.size()) break;
        const Object& o = m_objects[i];
        if (o.kind == Object::kPen) m_dc.pen = o;
        if (o.kind == Object::kBrush) m_dc.brush = o;
        if (o.kind == Object::kFont) m_dc.font = o;
        break;
      }
      case 0x01F0: {  // DeleteObject
        size_t i = PU(0);
        if (i < m_objects.size()) m_objects[i] = Object();
        break;
      }
      default:
        break;
    }
  }

  const Reader& m_r;
  QPainter& m_p;
  double m_w, m_h;
  size_t m_rec = 0, m_words = 0;
  DcState m_dc;
  std::vector<DcState> m_saved;
  std::vector<Object> m_objects;
};

}  // namespace

QSize WmfLogicalSize(const QByteArray& data) {
  Reader r{reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size())};
  double ox, oy, ex, ey;
  if (!FindWindow(r, ox, oy, ex, ey)) return QSize();
  return QSize(static_cast<int>(std::fabs(ex)), static_cast<int>(std::fabs(ey)));
}

QImage WmfToImage(const QByteArray& data, QSize size, const QColor& background) {
  Reader r{reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size())};
  double ox, oy, ex, ey;
  if (size.width() <= 0 || size.height() <= 0 || !FindWindow(r, ox, oy, ex, ey)) return QImage();
  bool placeable;
  int box[4];
  size_t start = RecordStart(r, placeable, box);
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(background);
  QPainter p(&img);
  // Lines stay crisp and in their full colour, as in the drawing views.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  Player player(r, p, size.width(), size.height());
  player.Play(start, ox, oy, ex, ey);
  p.end();
  return img;
}
