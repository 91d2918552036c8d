#include "drawkit3d/gui/dxf_render.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxInsertDepth = 8;  // inserts nested deeper are not drawn

// x' = a x + b y + e, y' = c x + d y + f (world to world: block placement).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  void Apply(double x, double y, double& X, double& Y) const {
    X = a * x + b * y + e;
    Y = c * x + d * y + f;
  }
  Affine Then(const Affine& in) const {  // this after in
    Affine r;
    r.a = a * in.a + b * in.c;
    r.b = a * in.b + b * in.d;
    r.c = c * in.a + d * in.c;
    r.d = c * in.b + d * in.d;
    r.e = a * in.e + b * in.f + e;
    r.f = c * in.e + d * in.f + f;
    return r;
  }
  double LinearScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

struct WPt {
  double x, y;
};

QColor FromHsv(double hueDeg, double sat, int value) {
  double v = value / 255.0;
  double c = v * sat, hp = hueDeg / 60.0;
  double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (hp < 1) r = c, g = x;
  else if (hp < 2) r = x, g = c;
  else if (hp < 3) g = c, b = x;
  else if (hp < 4) g = x, b = c;
  else if (hp < 5) r = x, b = c;
  else r = c, b = x;
  auto ch = [](double t) { return std::clamp(static_cast<int>(t * 255.0 + 1e-6), 0, 255); };
  return QColor(ch(r + m), ch(g + m), ch(b + m));
}

// Points of an arc from angle a1 through sweep (radians), at least 8 and one
// every 5° or every 2 device pixels of the arc, whichever is finer.
void ArcPoints(double cx, double cy, double r, double a1, double sweep, double devRadius, std::vector<WPt>& pts) {
  double byAngle = std::fabs(sweep) / (5.0 * kPi / 180.0);
  double byPixels = std::fabs(sweep) * devRadius / 2.0;
  int n = static_cast<int>(std::ceil(std::min(std::max(byAngle, byPixels), 2000.0)));
  n = std::max(n, 8);
  for (int i = 0; i <= n; ++i) {
    double a = a1 + sweep * i / n;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

class Renderer {
 public:
  Renderer(const DXF& dxf, QPainter& p, const DxfViewMapping& m, const DxfRenderOptions& o)
      : m_dxf(dxf), m_p(p), m_map(m), m_opt(o) {
    m_onLight = o.background.lightness() >= 128;
  }

  void Walk(const DxfEntity* head, const Affine& t, int blockColour, const CString& blockLType) {
    for (const DxfEntity* e = head; e; e = e->m_pNext) {
      const DxfLayer* layer = m_dxf.FindLayer(e->m_strLayer);
      if (layer && layer->color < 0) continue;
      int colour = e->m_nColor;
      if (colour == DXF_BYLAYER) colour = layer ? layer->color : 7;
      if (colour == DXF_BYBLOCK) colour = blockColour;
      CString ltype = e->m_strLType;
      if (ltype.IsEmpty() || ltype.CompareNoCase("BYLAYER") == 0) ltype = layer ? layer->ltype : CString();
      if (ltype.CompareNoCase("BYBLOCK") == 0) ltype = blockLType;
      m_dash = Dashes(ltype, t);
      Entity(e, t, colour, ltype);
    }
  }

 private:
  // The line type's pattern in device pixels (dash, gap, ...); empty for
  // continuous lines and for patterns too fine to show.
  QVector<qreal> Dashes(const CString& name, const Affine& t) const {
    QVector<qreal> out;
    if (name.IsEmpty() || name.CompareNoCase("CONTINUOUS") == 0) return out;
    const DxfLType* lt = nullptr;
    for (const DxfLType& l : m_dxf.m_aLType)
      if (l.name.CompareNoCase(name) == 0) lt = &l;
    if (!lt || lt->elements.empty()) return out;
    double k = m_map.ToDeviceLength(t.LinearScale());
    std::vector<double> el;
    double total = 0;
    for (float v : lt->elements) {
      el.push_back(v);
      total += std::fabs(v * k);
    }
    if (!(total >= 4.0) || !std::isfinite(total)) return out;
    // Qt wants dash first, then gap, in pairs; a pattern that starts with a
    // gap is turned round, and neighbours of one kind are joined.
    size_t start = 0;
    while (start < el.size() && el[start] < 0) ++start;
    if (start == el.size()) return out;  // all gaps: nothing sensible to draw
    bool wantDash = true;
    for (size_t i = 0; i < el.size(); ++i) {
      double v = el[(start + i) % el.size()];
      bool dash = v >= 0;
      double px = dash ? std::max(1.0, v * k) : std::max(1.0, -v * k);
      if (dash != wantDash && !out.isEmpty()) {
        out.back() += px;
        continue;
      }
      out << px;
      wantDash = !dash;
    }
    if (out.size() % 2) out << 1.0;
    return out;
  }

  QPointF Dev(const Affine& t, double x, double y) const {
    double X, Y;
    t.Apply(x, y, X, Y);
    return m_map.ToDevice(X, Y);
  }

  void Stroke(const QColor& c, const Affine& t, const std::vector<WPt>& pts, bool closed = false) {
    if (pts.empty()) return;
    QPolygonF poly;
    poly.reserve(static_cast<int>(pts.size()));
    for (const WPt& w : pts) poly << Dev(t, w.x, w.y);
    QPen pen(c);
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    if (!m_dash.isEmpty()) pen.setDashPattern(m_dash);
    m_p.setPen(pen);
    m_p.setBrush(Qt::NoBrush);
    // One-pixel lines stay crisp and in their full colour.
    m_p.setRenderHint(QPainter::Antialiasing, false);
    if (poly.size() == 1) {
      m_p.drawPoint(poly[0]);
    } else if (closed) {
      m_p.drawPolygon(poly);
    } else {
      m_p.drawPolyline(poly);
    }
  }

  void Fill(const QColor& c, const QPolygonF& poly) {
    m_p.setRenderHint(QPainter::Antialiasing, m_opt.antialias);
    m_p.setPen(QPen(c, 1.0));
    m_p.setBrush(c);
    m_p.drawPolygon(poly, Qt::WindingFill);
  }

  void Entity(const DxfEntity* e, const Affine& t, int aci, const CString& ltype) {
    const QColor c = m_opt.printColours ? QColor(Qt::black) : DxfAciColor(aci, m_onLight);
    switch (e->m_nType) {
      case DXF_LINE: {
        auto* l = static_cast<const DxfLine*>(e);
        Stroke(c, t, {{l->m_fX1, l->m_fY1}, {l->m_fX2, l->m_fY2}});
        break;
      }
      case DXF_POLYLINE:
        Polyline(static_cast<const DxfPolyline*>(e), t, c);
        break;
      case DXF_ARC:
      case DXF_CIRCLE: {
        double cx, cy, r, a1 = 0, sweep = 2 * kPi;
        if (e->m_nType == DXF_ARC) {
          auto* a = static_cast<const DxfArc*>(e);
          cx = a->m_fCX, cy = a->m_fCY, r = a->m_fR;
          double d = std::fmod(static_cast<double>(a->m_fA2) - a->m_fA1, 360.0);
          if (d <= 0) d += 360.0;
          a1 = a->m_fA1 * kPi / 180.0;
          sweep = d * kPi / 180.0;
        } else {
          auto* ci = static_cast<const DxfCircle*>(e);
          cx = ci->m_fCX, cy = ci->m_fCY, r = ci->m_fR;
        }
        if (!(r > 0) || !std::isfinite(r)) break;
        std::vector<WPt> pts;
        ArcPoints(cx, cy, r, a1, sweep, m_map.ToDeviceLength(r * t.LinearScale()), pts);
        Stroke(c, t, pts);
        break;
      }
      case DXF_POINT: {
        auto* p = static_cast<const DxfPoint*>(e);
        QPointF d = Dev(t, p->m_fX, p->m_fY);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(c);
        m_p.drawRect(QRectF(d.x() - 1.0, d.y() - 1.0, 2.0, 2.0));
        break;
      }
      case DXF_SOLID:
      case DXF_3DFACE: {
        auto* s = static_cast<const DxfSolid*>(e);
        if (e->m_nType == DXF_SOLID) {
          QPolygonF poly;
          for (int i : {0, 1, 3, 2}) poly << Dev(t, s->m_fX[i], s->m_fY[i]);
          Fill(c, poly);
        } else {
          Stroke(c, t, {{s->m_fX[0], s->m_fY[0]}, {s->m_fX[1], s->m_fY[1]}, {s->m_fX[2], s->m_fY[2]},
                        {s->m_fX[3], s->m_fY[3]}}, true);
        }
        break;
      }
      case DXF_TEXT:
        Text(static_cast<const DxfText*>(e), t, c);
        break;
      case DXF_INSERT: {
        auto* ins = static_cast<const DxfInsert*>(e);
        const DxfBlock* block = m_dxf.FindBlock(ins->m_strBlock);
        if (!block || !m_path.Enter(block)) break;
        double ang = ins->m_fAngle * kPi / 180.0;
        double cs = std::cos(ang), sn = std::sin(ang);
        Affine local;
        local.a = cs * ins->m_fSX;
        local.b = -sn * ins->m_fSY;
        local.c = sn * ins->m_fSX;
        local.d = cs * ins->m_fSY;
        local.e = ins->m_fX - (local.a * block->m_fBaseX + local.b * block->m_fBaseY);
        local.f = ins->m_fY - (local.c * block->m_fBaseX + local.d * block->m_fBaseY);
        Walk(block->m_pHead, t.Then(local), aci, ltype);
        m_path.Leave();
        break;
      }
      default:
        break;
    }
  }

  // One polyline segment sampled as world points with their widths.
  void Segment(const DxfVertex& a, const DxfVertex& b, double devScale, std::vector<WPt>& pts,
               std::vector<double>& widths) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double chord = std::sqrt(dx * dx + dy * dy);
    std::vector<WPt> seg;
    if (std::fabs(a.bulge) < 1e-6 || chord < 1e-12) {
      seg = {{a.x, a.y}, {b.x, b.y}};
    } else {
      double theta = 4.0 * std::atan(static_cast<double>(a.bulge));
      double h = (chord / 2.0) / std::tan(theta / 2.0);
      double cx = (a.x + b.x) / 2.0 - dy / chord * h;
      double cy = (a.y + b.y) / 2.0 + dx / chord * h;
      double r = std::sqrt((a.x - cx) * (a.x - cx) + (a.y - cy) * (a.y - cy));
      ArcPoints(cx, cy, r, std::atan2(a.y - cy, a.x - cx), theta, r * devScale, seg);
      seg.back() = {b.x, b.y};
    }
    size_t n = seg.size();
    for (size_t i = pts.empty() ? 0 : 1; i < n; ++i) {
      pts.push_back(seg[i]);
      double f = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
      widths.push_back(a.startWidth + (a.endWidth - a.startWidth) * f);
    }
  }

  void Polyline(const DxfPolyline* pl, const Affine& t, const QColor& c) {
    const auto& v = pl->m_aVertex;
    if (v.empty()) return;
    size_t n = v.size();
    size_t segs = pl->IsClosed() ? n : n - 1;
    double devScale = m_map.ToDeviceLength(t.LinearScale());
    if (segs == 0) {
      Stroke(c, t, {{v[0].x, v[0].y}});
      return;
    }
    for (size_t i = 0; i < segs; ++i) {
      const DxfVertex& a = v[i];
      const DxfVertex& b = v[(i + 1) % n];
      std::vector<WPt> pts;
      std::vector<double> w;
      Segment(a, b, devScale, pts, w);
      double widest = std::max(std::fabs(a.startWidth), std::fabs(a.endWidth)) * devScale;
      if (widest < 1.0) {
        Stroke(c, t, pts);
        continue;
      }
      // Outline: left offsets forward, right offsets back, in world space.
      QPolygonF left, right;
      for (size_t k = 0; k < pts.size(); ++k) {
        size_t k0 = k == 0 ? 0 : k - 1, k1 = k + 1 < pts.size() ? k + 1 : k;
        double tx = pts[k1].x - pts[k0].x, ty = pts[k1].y - pts[k0].y;
        double len = std::sqrt(tx * tx + ty * ty);
        if (len < 1e-12) tx = 1, ty = 0, len = 1;
        double nx = -ty / len * w[k] / 2, ny = tx / len * w[k] / 2;
        left << Dev(t, pts[k].x + nx, pts[k].y + ny);
        right.prepend(Dev(t, pts[k].x - nx, pts[k].y - ny));
      }
      Fill(c, left + right);
    }
  }

  void Text(const DxfText* x, const Affine& t, const QColor& c) {
    if (x->m_strText.IsEmpty()) return;
    double ang = x->m_fAngle * kPi / 180.0;
    double ux = std::cos(ang), uy = std::sin(ang);  // along the text
    double vx = -uy, vy = ux;                         // up
    double dirX = t.a * ux + t.b * uy, dirY = t.c * ux + t.d * uy;
    double upX = t.a * vx + t.b * vy, upY = t.c * vx + t.d * vy;
    double upLen = std::sqrt(upX * upX + upY * upY);
    double capPx = m_map.ToDeviceLength(x->m_fHeight * upLen) * m_opt.textRatio;
    if (!(capPx >= 1.0) || !std::isfinite(capPx)) return;
    capPx = std::min(capPx, 20000.0);

    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("SimSun")});
    font.setStyleStrategy(QFont::PreferAntialias);
    // The DXF height is the capital height; fonts are sized by their em.
    font.setPixelSize(100);
    double capRatio = QFontMetricsF(font).capHeight() / 100.0;
    if (!(capRatio > 0.3)) capRatio = 0.72;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(capPx / capRatio))));
    QString text = QString::fromUtf8(x->m_strText.GetString());
    QFontMetricsF fm(font);
    double width = fm.horizontalAdvance(text);

    double px = x->m_fX, py = x->m_fY;
    int h = x->m_nHAlign, va = x->m_nVAlign;
    if (h == 1 || h == 2 || h == 4 || va != 0) {
      px = x->m_fAlignX;
      py = x->m_fAlignY;
    }
    double wf = x->m_fWidthFactor > 0 ? x->m_fWidthFactor : 1.0;
    double worldAngle = std::atan2(dirY, dirX);
    QPointF at = Dev(t, px, py);
    // Offsets in the text's own frame (device units before rotation, y down).
    double ox = 0, oy = 0;
    if (h == 1 || h == 4) ox = -width * wf / 2;
    if (h == 2) ox = -width * wf;
    if (va == 1) oy = -fm.descent();
    if (va == 2 || h == 4) oy = capPx / 2;
    if (va == 3) oy = capPx;

    m_p.save();
    m_p.setRenderHint(QPainter::Antialiasing, m_opt.antialias);
    m_p.translate(at);
    m_p.rotate(-worldAngle * 180.0 / kPi);
    // A mirrored insert mirrors its texts too.
    double det = t.a * t.d - t.b * t.c;
    m_p.scale(wf, det < 0 ? -1.0 : 1.0);
    m_p.setFont(font);
    m_p.setPen(c);
    m_p.drawText(QPointF(ox / wf, oy), text);
    m_p.restore();
  }

  const DXF& m_dxf;
  DxfInsertPath m_path{kMaxInsertDepth};
  QPainter& m_p;
  DxfViewMapping m_map;
  DxfRenderOptions m_opt;
  bool m_onLight = false;
  QVector<qreal> m_dash;  // pattern of the entity being painted
};

}  // namespace

QColor DxfAciColor(int aci, bool onLight) {
  static const QColor base[10] = {QColor(0, 0, 0),       QColor(255, 0, 0),    QColor(255, 255, 0),
                                  QColor(0, 255, 0),     QColor(0, 255, 255),  QColor(0, 0, 255),
                                  QColor(255, 0, 255),   QColor(255, 255, 255), QColor(128, 128, 128),
                                  QColor(192, 192, 192)};
  if (aci < 0) aci = -aci;  // a layer switched off keeps its colour as a negative number
  if (aci == 7 || aci < 1 || aci > 255) return onLight ? QColor(0, 0, 0) : QColor(255, 255, 255);
  if (aci < 10) return base[aci];
  if (aci >= 250) {
    static const int greys[6] = {51, 80, 105, 130, 190, 255};
    int g = greys[aci - 250];
    return QColor(g, g, g);
  }
  // 24 hues of 15°, five shades each, every odd number the paler one.
  static const int values[5] = {255, 165, 127, 76, 38};
  double hue = ((aci - 10) / 10) * 15.0;
  int shade = (aci % 10) / 2;
  return FromHsv(hue, aci % 2 ? 0.5 : 1.0, values[shade]);
}

DxfViewMapping DxfViewMapping::Fit(const CFRect& world, const QRectF& target, double margin) {
  DxfViewMapping m;
  double w = static_cast<double>(world.right) - world.left;
  double h = static_cast<double>(world.bottom) - world.top;
  double tw = std::max(1.0, target.width() - 2 * margin);
  double th = std::max(1.0, target.height() - 2 * margin);
  if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0) w = h = 0;
  if (w > 0 && h > 0)
    m.scale = std::min(tw / w, th / h);
  else if (w > 0)
    m.scale = tw / w;
  else if (h > 0)
    m.scale = th / h;
  else
    m.scale = 1.0;
  double cx = (static_cast<double>(world.left) + world.right) / 2;
  double cy = (static_cast<double>(world.top) + world.bottom) / 2;
  m.worldLeft = cx;
  m.worldTop = cy;
  m.offsetX = target.center().x();
  m.offsetY = target.center().y();
  return m;
}

void RenderDxf(const DXF& dxf, QPainter& painter, const DxfViewMapping& mapping, const DxfRenderOptions& options) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, options.antialias);
  painter.setRenderHint(QPainter::TextAntialiasing, options.antialias);
  Renderer r(dxf, painter, mapping, options);
  r.Walk(dxf.m_pHead, Affine(), 7, CString());
  painter.restore();
}

void RenderDxf(const DXF& dxf, QPainter& painter, const CFRect& world, const QRectF& target,
               const DxfRenderOptions& options) {
  if (options.fillBackground) painter.fillRect(target, options.background);
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  RenderDxf(dxf, painter, DxfViewMapping::Fit(world, target, options.margin), options);
  painter.restore();
}

int DxfShowAllRect(const DXF& dxf, CFRect& r) {
  r = CFRect();
  if (!dxf.m_pHead) return 0;
  return dxf.GetFRect(r) ? 1 : 0;
}

QImage DxfToImage(const DXF& dxf, QSize size, const QColor& background, float textRatio, bool printColours) {
  if (size.width() <= 0 || size.height() <= 0) return QImage();
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(background);
  CFRect world;
  if (DxfShowAllRect(dxf, world)) {
    QPainter p(&img);
    DxfRenderOptions o;
    o.background = background;
    o.textRatio = textRatio;
    o.printColours = printColours;
    o.margin = std::max(1.0, 0.02 * std::min(size.width(), size.height()));
    RenderDxf(dxf, p, world, QRectF(0, 0, size.width(), size.height()), o);
  }
  return img;
}
