/*
 * Paints the cross-section of a model onto a device context: the background grid, the components,
 * and on separate calls the rulers and the soil legend. Draw walks the container, DrawGouJian
 * picks the painter by kind, and points in world millimetres pass through Dp to become device
 * pixels. The status from m_status, or the component's own when that is unset, decides the look: 1
 * is selected and 2 leaves out the shape of regions, outlines, water lines, loads and anchors.
 * Regions are filled by FillPolygonPattern through Qt, the rest by pens and text on the context.
 * Pens, fonts and modes changed on the shared context are put back before a method returns.
 */
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "gui/JMDraw.h"

namespace {

// Multiplying by this turns degrees into radians, dividing turns radians into degrees.
constexpr double kDeg = M_PI / 180.0;

// Eight rows a pattern; the low byte holds the pixels, the leftmost in the highest bit.
constexpr uint16_t kPatterns[13][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x20, 0x20, 0x20, 0xFF, 0x02, 0x02, 0x02, 0xFF}, {0x00, 0x00, 0x01, 0x01, 0x01, 0x01, 0x3F, 0x00},
    {0x02, 0x7C, 0x80, 0x00, 0x02, 0x7C, 0x80, 0x00}, {0x11, 0x22, 0x44, 0x88, 0x88, 0x44, 0x22, 0x11},
    {0x00, 0x00, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C, 0x00}, {0x00, 0x18, 0x24, 0x42, 0x42, 0x24, 0x18, 0x00},
    {0x00, 0x00, 0x7C, 0x44, 0x44, 0x44, 0x7C, 0x00}, {0x10, 0x10, 0x28, 0x44, 0x83, 0x44, 0x28, 0x10},
    {0x22, 0x20, 0xF8, 0x20, 0x22, 0x02, 0x8F, 0x02}, {0x88, 0x54, 0x22, 0x45, 0x88, 0x15, 0x22, 0x51},
    {0xF8, 0x74, 0x22, 0x47, 0x8F, 0x17, 0x22, 0x71}};

// A COLORREF keeps red in its lowest byte, so 0x00FF0000 is blue; passing the number straight to
// Qt would swap red and blue.
QColor Colour(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The picture that stands for every pattern beyond the table: grey stripes.
QImage StripedTile() {
  QImage tile(50, 26, QImage::Format_RGB32);
  // Pixels on one falling diagonal share x + y, so the bands slant; three of each nine diagonals
  // are grey.
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x) tile.setPixel(x, y, ((x + y) / 3) % 3 == 0 ? 0xFF909090 : 0xFFFFFFFF);
  return tile;
}

// The mask flips the row's bits: a row of 0x01 with mask 0xFFFF gives the low byte 0xFE, so seven
// pixels turn white and the rightmost takes the ink. With mask 0 it is the other way round.
QImage PatternTile(int pattern, COLORREF colour, uint16_t mask) {
  // This test must come before the table is read; the stripes take neither the colour nor the
  // mask.
  if (pattern >= 13 || pattern < 0) return StripedTile();
  QImage tile(8, 8, QImage::Format_RGB32);
  const QRgb ink = Colour(colour).rgb();
  for (int y = 0; y < 8; ++y) {
    const uint16_t row = kPatterns[pattern][y] ^ mask;
    // A clear bit takes the context's text colour (the fill colour), a set bit its white background.
    for (int x = 0; x < 8; ++x) tile.setPixel(x, y, (row >> (7 - x)) & 1 ? 0xFFFFFFFF : ink);
  }
  return tile;
}

// Selects a pen for the length of a scope and puts the former one back. Declare it after the pen:
// locals go in reverse order, so the pen is out of the context before it is destroyed.
struct Selected {
  CDC* dc;
  CPen* pen;
  explicit Selected(CDC* d, CPen* p) : dc(d), pen(d->SelectObject(p)) {}
  ~Selected() { dc->SelectObject(pen); }
};

void PolylineOn(CDC* dc, const std::vector<CPoint>& pts, bool closed) {
  // The first point is read without a further check, so an empty list has to leave here.
  if (pts.empty()) return;
  dc->MoveTo(pts[0]);
  for (size_t i = 1; i < pts.size(); ++i) dc->LineTo(pts[i]);
  if (closed) dc->LineTo(pts[0]);
}

// A vector (x, y) turned by a degrees.
std::array<double, 2> Turn(double a, double x, double y) {
  // With y upwards a positive angle turns counterclockwise: (0, 1) turned by 90 gives (-1, 0).
  const double cs = std::cos(a * kDeg), sn = std::sin(a * kDeg);
  return {x * cs - y * sn, x * sn + y * cs};
}

double DistanceToSegment(const CJMJieDian& p, const CJMJieDian& a, const CJMJieDian& b) {
  const double dx = b.m_fX - a.m_fX, dy = b.m_fY - a.m_fY, len2 = dx * dx + dy * dy;
  // t is the foot of the perpendicular as a fraction of a to b, clamped to the segment below. When
  // both ends coincide it stays 0 and the result is the distance to a.
  double t = len2 > 0 ? ((p.m_fX - a.m_fX) * dx + (p.m_fY - a.m_fY) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.m_fX + t * dx - p.m_fX, a.m_fY + t * dy - p.m_fY);
}

// Text placed by its bottom centre, as the load values sit on their arrows' tails.
void TextBottomCentre(CDC* dc, CPoint at, const CString& text) {
  // The extent is measured in the font selected at the time, so the caller selects its font first.
  const CSize size = dc->GetTextExtent(text);
  dc->TextOut(at.x - size.cx / 2, at.y - size.cy, text);
}

}  // namespace

int FillPolygonPattern(CDC* dc, const CPoint* pts, int count, int pattern, COLORREF colour, uint16_t mask) {
  QPainter* p = dc ? dc->GetPainter() : nullptr;
  if (!p || !p->device() || count < 3) return 0;
  QPolygon polygon;
  for (int i = 0; i < count; ++i) polygon << QPoint(pts[i].x, pts[i].y);
  // Cutting the box to the device keeps the layer no larger than the picture, however far the view
  // is zoomed in.
  const QRect box = polygon.boundingRect().intersected(QRect(0, 0, p->device()->width(), p->device()->height()));
  if (box.isEmpty()) return 0;
  QImage layer(box.size(), QImage::Format_RGB32);
  // White leaves the target unchanged under both ways of combining below, so the layer's area
  // outside the polygon does not show.
  layer.fill(Qt::white);
  {
    // The inner block ends this painter before the layer is drawn as an image.
    QPainter lp(&layer);
    // The pattern keeps to the device's pixel grid, so neighbouring regions' hatches line up.
    lp.translate(-box.topLeft());
    lp.setPen(Qt::NoPen);
    lp.setBrush(QBrush(PatternTile(pattern, colour, mask)));
    lp.drawPolygon(polygon, Qt::OddEvenFill);
  }
  p->save();
  // Not every paint engine offers raster operations; where they are lacking, multiplying also
  // darkens the target and keeps what lies under the hatch visible.
  const bool raster = p->paintEngine() && p->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  p->setCompositionMode(raster ? QPainter::RasterOp_SourceAndDestination : QPainter::CompositionMode_Multiply);
  p->drawImage(box.topLeft(), layer);
  p->restore();
  return 0;
}

// Rounds a step up to a whole count of its decade's unit and returns the decimals a label needs:
// 0.23 becomes 0.3 with one decimal, 37 becomes 40 with none. Each band ends at nine units, so 95
// goes to the next one and becomes 100. Nought stays nought, which a loop stepping by it must rule
// out.
int RoundRulerStep(float& v) {
  struct Band {
    float upTo, per;
    int decimals;
  };
  static constexpr Band bands[] = {{0.009f, 1000, 3}, {0.09f, 100, 2}, {0.9f, 10, 1}, {9, 1, 0}, {90, 0.1f, 0},
                                   {900, 0.01f, 0}};
  for (const Band& b : bands)
    if (v <= b.upTo) {
      v = std::ceil(v * b.per) / b.per;
      return b.decimals;
    }
  // Beyond 900 the unit is a thousand: 1234 becomes 2000.
  v = std::ceil(v * 0.001f) * 1000;
  return 0;
}

// ---- components ----------------------------------------------------------------------------------

std::vector<CPoint> CJMDrawing::Device(const CJMZheXian& z) const {
  std::vector<CPoint> pts;
  // Null links are skipped, so the result can be shorter than the list of links.
  for (const CJMJieDian* n : z.m_links)
    if (n) pts.push_back(Dp(n->m_fX, n->m_fY));
  return pts;
}

void CJMDrawing::Draw(CDC* dc) const {
  // The grid goes first so that components cover it; among these, later items in the container lie
  // over earlier ones.
  DrawBeiJing(dc);
  for (const auto& g : m.GetContainer().Items())
    if (m.IsVisible(g.get())) DrawGouJian(dc, *g);
}

void CJMDrawing::DrawBeiJing(CDC* dc) const {
  const CBeiJing& b = m.m_BeiJing;
  if (!b.m_bShow) return;
  // The spacings are in metres, the origin in millimetres. Spacings of 1 and 2 from 0 give lines
  // at 0, 1000 and 3000: one more line than spacings, hence the <= in the loops.
  const std::vector<float> xs = b.GetJianJu(0), ys = b.GetJianJu(1);
  float x = b.m_fX0;
  for (size_t i = 0; i <= xs.size(); ++i) {
    float y = b.m_fY0;
    for (size_t k = 0; k <= ys.size(); ++k) {
      const CPoint p = Dp(x, y);
      dc->SetPixel(p.x, p.y, 0);
      if (k < ys.size()) y += ys[k] * 1000;
    }
    if (i < xs.size()) x += xs[i] * 1000;
  }
}

void CJMDrawing::DrawGouJian(CDC* dc, const CGouJian& g) const {
  // The casts below rest on the kind alone, so a kind must stay paired with its class.
  const int status = m_status ? m_status(g) : g.get_m_byteStatus();
  switch (g.get_Gjlx()) {
    case kJMRegion:
    case kJMSoil:
      if (status != 2) DrawRegion(dc, static_cast<const CJMQuYu&>(g), status);
      break;
    case kJMOutline:
      if (status != 2) DrawOutline(dc, static_cast<const CJMLunKuo&>(g), status);
      break;
    case kJMPhreatic:
      if (status != 2) DrawPhreatic(dc, static_cast<const CJMJinRunXian&>(g), status);
      break;
    case kJMLoad:
      if (status != 2) DrawLoad(dc, static_cast<const CJMFenBuHeZai&>(g), status);
      break;
    case kJMAnchor:
      if (status != 2) DrawAnchor(dc, static_cast<const CJMMaoGan&>(g), status);
      break;
    case kJMNode:
    case kJMLine: break;
    default: return;
  }
  DrawBase(dc, g);
}

// Nodes as small rings and lines as thin grey strokes; a selected node is drawn larger.
void CJMDrawing::DrawBase(CDC* dc, const CGouJian& g) const {
  const int status = m_status ? m_status(g) : g.get_m_byteStatus();
  if (g.get_Gjlx() == kJMNode && m.m_Setting.bNodes) {
    const auto& n = static_cast<const CJMJieDian&>(g);
    CPen pen(PS_SOLID, status == 1 ? 2 : 1, status == 1 ? 0x00FFFF : 0x0000FF);
    Selected s(dc, &pen);
    // The ring's radius is in pixels, so nodes keep their size at any zoom.
    const int r = status == 1 ? 4 : 2;
    const CPoint p = Dp(n.m_fX, n.m_fY);
    dc->SelectObject(CBrush::Null());
    dc->Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
  } else if (g.get_Gjlx() == kJMLine && m.m_Setting.bLines) {
    const auto& l = static_cast<const CJMLianXian&>(g);
    if (!l.m_pNode1 || !l.m_pNode2) return;
    CPen pen(PS_SOLID, 1, 0x404040);
    Selected s(dc, &pen);
    dc->MoveTo(Dp(l.m_pNode1->m_fX, l.m_pNode1->m_fY));
    dc->LineTo(Dp(l.m_pNode2->m_fX, l.m_pNode2->m_fY));
  }
}

void CJMDrawing::DrawRegion(CDC* dc, const CJMQuYu& r, int status) const {
  if (!m.m_Setting.bFill) return;
  const std::vector<CPoint> pts = Device(r);
  // The clamp keeps a material index outside the table from reading past it; such a region shows
  // the nearest end's material.
  const CJMCaiLiao& mat = m.m_CaiLiao[std::clamp(r.m_nCaiLiao, 0, CJMData::kMaxCaiLiao - 1)];
  // An unselected region is drawn with the pattern's bits flipped, a selected one with the bits as
  // tabled, so selection shows as the reversed hatch.
  FillPolygonPattern(dc, pts.data(), int(pts.size()), mat.Pattern(), mat.Colour(), status == 0 ? 0xFFFF : 0);
}

void CJMDrawing::DrawOutline(CDC* dc, const CJMLunKuo& o, int status) const {
  CPen pen(PS_SOLID, status == 1 ? 4 : 2, status == 1 ? 0x0000FFFF : 0x00C0C0C0);
  Selected s(dc, &pen);
  PolylineOn(dc, Device(o), true);
}

void CJMDrawing::DrawPhreatic(CDC* dc, const CJMJinRunXian& w, int status) const {
  CPen pen(PS_SOLID, status == 1 ? 4 : 2, status == 1 ? 0x0000FFFF : 0x00FF0000);
  Selected s(dc, &pen);
  // The sign is sized in world units and grows with the zoom. A width of 200 gives u = 600: under
  // a level segment running left to right the bars lie 300, 600 and 900 below, with half lengths
  // of 600, 300 and 200.
  const double u = 3 * m.m_Setting.fPhreaticWidth;
  // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
  for (size_t i = 0; i + 1 < w.m_links.size(); ++i) {
    const CJMJieDian *a = w.m_links[i], *b = w.m_links[i + 1];
    if (!a || !b) continue;
    dc->MoveTo(Dp(a->m_fX, a->m_fY));
    dc->LineTo(Dp(b->m_fX, b->m_fY));
    // The water-level sign: three bars below the segment's middle, shorter as they go down.
    const double mx = (a->m_fX + b->m_fX) / 2, my = (a->m_fY + b->m_fY) / 2;
    const double alpha = std::atan2(b->m_fY - a->m_fY, b->m_fX - a->m_fX) / kDeg;
    for (int k = 1; k <= 3; ++k) {
      const auto p = Turn(alpha, -u / k, -k * u / 2), q = Turn(alpha, u / k, -k * u / 2);
      dc->MoveTo(Dp(mx + p[0], my + p[1]));
      dc->LineTo(Dp(mx + q[0], my + q[1]));
    }
  }
}

void CJMDrawing::DrawLoad(CDC* dc, const CJMFenBuHeZai& l, int status) const {
  const COLORREF colour = status == 1 ? 0x00C0C0FF : 0x000000FF;
  CPen pen(status == 1 ? PS_DASH : PS_SOLID, status == 1 ? 2 : 1, colour);
  Selected s(dc, &pen);
  // A selected load is masked onto the drawing, so what lies under it shows through.
  const int oldRop = dc->SetROP2(status == 1 ? R2_MASKPEN : dc->GetROP2());
  const double lmax = m.m_Setting.fMaxArrow;
  CFont font;
  // The text height is half the longest arrow at the current scale. It is kept at 1 or more
  // because a height of 0 asks GDI for its default size.
  font.CreateFont(std::max(1, int(lmax * 0.5 * c.GetScale())), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                  "Arial");
  CFont* oldFont = dc->SelectObject(&font);
  const COLORREF oldText = dc->SetTextColor(colour);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const size_t n = l.m_links.size();
  // The larger of the two end intensities, sign and all: a negative intensity
  // beside a positive one turns its arrows round, onto the other side.
  const double qmax = l.m_fQ2 >= l.m_fQ1 ? l.m_fQ2 : l.m_fQ1;
  auto valid = [&](size_t i) { return i < n && l.m_links[i]; };
  // A largest intensity of nought would make every arrow length a division by nought.
  for (size_t i = 0; std::fabs(qmax) > 1e-6 && i + 1 < n; ++i) {
    if (!valid(i) || !valid(i + 1)) continue;
    const CJMJieDian &p0 = *l.m_links[i], &p1 = *l.m_links[i + 1];
    // An inner node within 0.1 mm of the line between its neighbours makes no bend, so its arrow
    // and value are left out. The first and last nodes never count as straight and keep theirs.
    auto straight = [&](size_t k) {
      return k > 0 && k + 1 < n && valid(k - 1) && valid(k + 1) &&
             DistanceToSegment(*l.m_links[k], *l.m_links[k - 1], *l.m_links[k + 1]) < 0.1;
    };
    const bool s0 = straight(i), s1 = straight(i + 1);
    // Turn by h carries (0, len) to the direction h + 90, which is the force's angle plus 180. For
    // a force at 270, straight down, h is 360 and the tail lies straight above the node.
    const double h = l.GetDirectionAngle(int(i)) + 180 - 90;  // the tails lie opposite the force
    // Lengths are in proportion to the largest intensity: with a maximum arrow of 2000 and qmax
    // 20, an intensity of 10 gives 1000.
    const double len0 = lmax * l.GetIntensity(int(i)) / qmax, len1 = lmax * l.GetIntensity(int(i + 1)) / qmax;
    // The value written is the one the arrow shows.
    const double q0 = qmax * len0 / lmax, q1 = qmax * len1 / lmax;
    auto at = [&](const CJMJieDian& p, double x, double y) {
      const auto v = Turn(h, x, y);
      return Dp(p.m_fX + v[0], p.m_fY + v[1]);
    };
    const CPoint t0 = at(p0, 0, len0), t1 = at(p1, 0, len1), d0 = Dp(p0.m_fX, p0.m_fY), d1 = Dp(p1.m_fX, p1.m_fY);
    dc->MoveTo(t0);
    dc->LineTo(t1);
    if (!s1) dc->LineTo(d1);
    if (!s0) {
      dc->MoveTo(t0);
      dc->LineTo(d0);
    }
    CString text;
    // The comma expression fills the text before it is passed on. Values of nought or below get no
    // label.
    if (q0 > 0.00001 && !s0) TextBottomCentre(dc, t0, (text.Format("%.2fkN/m", q0), text));
    if (q1 > 0.00001 && !s1) TextBottomCentre(dc, t1, (text.Format("%.2fkN/m", q1), text));
    // Both strokes start at the loaded point and run back towards the tail: a length of 1200 gives
    // 400 back and 200 to each side. A negative length turns the head round with its arrow.
    auto head = [&](const CJMJieDian& p, CPoint d, double len) {
      for (double side : {-1.0, 1.0}) {
        dc->MoveTo(d);
        dc->LineTo(at(p, side * len / 6, len / 3));
      }
    };
    if (!s0) head(p0, d0, len0);
    if (!s1) head(p1, d1, len1);
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldText);
  // The font was declared after the pen's guard and goes before it, so it has to be taken out of
  // the context by hand here.
  dc->SelectObject(oldFont);
  dc->SetROP2(oldRop);
}

void CJMDrawing::DrawAnchor(CDC* dc, const CJMMaoGan& a, int status) const {
  const CJMJinDai& type = m.m_JinDai[std::clamp(a.m_nJinDai, 0, CJMData::kMaxJinDai - 1)];
  // The bonded length is in metres, the anchor's ends in millimetres. An anchor from (0, 0) to
  // (6000, -8000) with 4 m bonded changes thickness at (3600, -4800).
  const double bonded = type.m_fMaoGuChang * 1000.0;
  const double dx = a.m_fX2 - a.m_fX1, dy = a.m_fY2 - a.m_fY1;
  // Taking at least the bonded length makes the split fall on the first end for a short anchor,
  // not beyond it.
  const double len = std::max(std::hypot(dx, dy), bonded);
  // The bonded part is the anchor's far end; an anchor shorter than it is bonded whole.
  const double bx = a.m_fX2 - (len > 0 ? bonded * dx / len : 0), by = a.m_fY2 - (len > 0 ? bonded * dy / len : 0);
  const int style = status == 1 ? PS_DASH : PS_SOLID;
  CPen thin(style, 2, type.m_nColour), thick(style, 5, type.m_nColour);
  Selected s(dc, &thin);
  const int oldRop = dc->SetROP2(status == 1 ? R2_MASKPEN : dc->GetROP2());
  dc->MoveTo(Dp(a.m_fX1, a.m_fY1));
  dc->LineTo(Dp(bx, by));
  dc->SelectObject(&thick);
  // Continues from the split, where the thin line left the current position. The guard still
  // restores the pen that was there before both.
  dc->LineTo(Dp(a.m_fX2, a.m_fY2));
  dc->SetROP2(oldRop);
}

// ---- rulers and legend -----------------------------------------------------------------------------

int CJMDrawing::DrawRuler(CDC* dc, const CRect& rc) const {
  if (!m.m_Setting.bRuler) return 0;
  constexpr int band = 25;
  const COLORREF oldText = dc->SetTextColor(0);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  // The bands are filled solid and hide what was drawn under them, so the rulers belong after the
  // components.
  dc->FillSolidRect(CRect(rc.left, rc.bottom - band, rc.right, rc.bottom), 0x00DCFFFF);
  dc->FillSolidRect(CRect(rc.left, rc.top, rc.left + band, rc.bottom), 0x00DCFFFF);
  CPen pen(PS_SOLID, 1, 0);
  Selected s(dc, &pen);
  const int left = rc.left + band, base = rc.bottom - band;
  dc->MoveTo(left, rc.top);
  dc->LineTo(left, base);
  dc->LineTo(rc.right, base);
  auto world = [&](int x, int y) {
    float wx = 0, wy = 0;
    c.DPtoFP(CPoint(x, y), wx, wy);
    return std::array<double, 2>{wx * 0.001, wy * 0.001};
  };
  const double a = world(left, base)[0], b = world(rc.right, base)[0];
  static const char* const formats[] = {"%.0f", "%.1f", "%.2f", "%.3f"};
  CString text;
  auto label = [&](double v, int decimals, bool first) {
    text.Format(formats[std::clamp(decimals, 0, 3)], v);
    if (first) text += "m";
    return text;
  };
  // An empty range would give a step of nought and loops that never advance, so only the bare
  // bands are drawn then.
  if (b > a) {
    CFont font;
    font.CreateFont(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    CFont* old = dc->SelectObject(&font);
    // A twentieth of the width, rounded up: 43 m gives 2.15 and so a mark each 3 m.
    float step = float((b - a) * 0.05);
    const int decimals = RoundRulerStep(step);
    auto column = [&](double x) { return Dp(1000 * x, 0).x; };
    bool first = true;
    // Starts at the first multiple of the step inside the range, so labels are round: from -4.2
    // with step 3 it is -3. The small allowance admits a mark at the very end despite rounding in
    // the sum.
    for (double x = std::ceil(a / step) * step; x <= b + 1e-9; x += step, first = false) {
      const int X = column(x);
      dc->MoveTo(X, base);
      dc->LineTo(X, base + 10);
      for (int k = 1; k <= 10; ++k) {
        const int mx = column(x + k * step / 10.0);
        dc->MoveTo(mx, base);
        dc->LineTo(mx, base + (k == 5 ? 8 : 5));
      }
      // The loop above subdivides only to the right of a mark; the stretch before the first one is
      // filled here, back to the edge of the band.
      for (int k = 1; first && k <= 10; ++k) {
        const int mx = column(x - k * step / 10.0);
        if (mx < left) break;
        dc->MoveTo(mx, base);
        dc->LineTo(mx, base + (k == 5 ? 8 : 5));
      }
      dc->TextOut(X - 5, base + 10, label(x, decimals, first));
    }
    dc->SelectObject(old);
    // The vertical marks follow the horizontal range, so both rulers read alike.
    const double cy = world(left, base)[1], dy = world(left, rc.top)[1];
    CFont upright;
    // The angle is in tenths of a degree: 900 stands the text upright, reading from bottom to top.
    upright.CreateFont(12, 0, 900, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    old = dc->SelectObject(&upright);
    float vstep = float((b - a) / 15);
    const int vdecimals = RoundRulerStep(vstep);
    auto row = [&](double y) { return Dp(0, 1000 * y).y; };
    first = true;
    for (double y = std::ceil(cy / vstep) * vstep; y <= dy + 1e-9; y += vstep, first = false) {
      const int Y = row(y);
      dc->MoveTo(left, Y);
      dc->LineTo(left - 10, Y);
      for (int k = 1; k <= 10; ++k) {
        const int my = row(y + k * vstep / 10.0);
        dc->MoveTo(left, my);
        dc->LineTo(left - (k == 5 ? 8 : 5), my);
      }
      for (int k = 1; first && k <= 10; ++k) {
        const int my = row(y - k * vstep / 10.0);
        // Device y grows downwards, so a larger value than base has run into the bottom ruler.
        if (my > base) break;
        dc->MoveTo(left, my);
        dc->LineTo(left - (k == 5 ? 8 : 5), my);
      }
      dc->TextOut(rc.left + 3, Y + 5, label(y, vdecimals, first));
    }
    dc->SelectObject(old);
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldText);
  return 1;
}

void CJMDrawing::DrawTuCengLegend(CDC* dc) const {
  const std::vector<CGouJian*> soils = m.CollectKind(kJMSoil);
  if (!m.m_Setting.bLegend || soils.empty()) return;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CFont font;
  font.CreateFont(16, 0, 0, 0, 500, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Times New Roman");
  CFont* oldFont = dc->SelectObject(&font);
  CPen pen(PS_SOLID, 2, 0);
  Selected s(dc, &pen);
  // With the rulers on, the legend moves right to clear the 25 pixel band.
  const int left = m.m_Setting.bRuler ? 40 : 10;
  int k = 1;
  for (CGouJian* g : soils) {
    const CJMCaiLiao& mat = m.m_CaiLiao[std::clamp(static_cast<CJMTuCeng*>(g)->m_nCaiLiao, 0, CJMData::kMaxCaiLiao - 1)];
    // Rows are 30 pixels apart, the third one at 90. The number shown counts the soils as
    // collected and is not the material's index.
    const int top = 30 + 30 * (k - 1);
    CBrush brush(mat.Colour());
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(left + 25, top, left + 45, top + 20);
    // The brush lives for one turn of the loop and must leave the context before that turn ends.
    dc->SelectObject(oldBrush);
    CString text;
    text.Format("%d. ", k);
    dc->TextOut(left + 5, top, text);
    text.Format("%s: γ = %.1f, γsat = %.1f, C = %.1f, φ = %.1f", mat.m_strName.c_str(), mat.Gamma(), mat.GammaSat(),
                mat.C(), mat.Phi());
    dc->TextOut(left + 55, top, text);
    ++k;
  }
  dc->SelectObject(oldFont);
  dc->SetBkMode(oldMode);
}
