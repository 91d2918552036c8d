/*
 * Draws the model's components twice over: on screen through a device context, and into a DXF
 * drawing. The screen methods turn model coordinates into device points through CFCoor, pick pens
 * by status (0 normal, 1 selected, 2 hidden in most of the classes), and end in CGouJian::Draw,
 * which itself paints just nodes and lines. Region fills go through FillPolygonPattern, which
 * tints what is already there instead of covering it. Each DXF method opens an environment with
 * BeginDXF and must close it with Pop_ENV. Both halves read sizes, colours and switches from the
 * global settings and skip work that needs them when they are absent.
 */
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "drawkit3d/dxf_3d.h"
#include "model/JMData.h"
#include "model/JMHatch.h"

namespace {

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

// The red byte is the lowest, so the literals below read backwards: 0x00FFFF is yellow, 0x0000FF
// red and 0x00FF0000 blue.
QColor Colour(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The picture that stands for every pattern beyond the table: grey stripes.
QImage StripedTile() {
  QImage tile(50, 26, QImage::Format_RGB32);
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x) tile.setPixel(x, y, ((x + y) / 3) % 3 == 0 ? 0xFF909090 : 0xFFFFFFFF);
  return tile;
}

// The mask is XORed onto each row, so 0xFFFF swaps ink and white while 0 leaves the table as it
// stands. The striped tile for patterns outside the table ignores both colour and mask.
QImage PatternTile(int pattern, COLORREF colour, uint16_t mask) {
  if (pattern >= 13 || pattern < 0) return StripedTile();
  QImage tile(8, 8, QImage::Format_RGB32);
  const QRgb ink = Colour(colour).rgb();
  for (int y = 0; y < 8; ++y) {
    // Pattern 0 with mask 0xFFFF gives 0xFF ^ 0xFFFF = 0xFF00; the low byte is 0, so the whole row
    // is ink. With mask 0 the same row is all white.
    const uint16_t row = kPatterns[pattern][y] ^ mask;
    // A clear bit takes the context's text colour (the fill colour), a set bit its white background.
    for (int x = 0; x < 8; ++x) tile.setPixel(x, y, (row >> (7 - x)) & 1 ? 0xFFFFFFFF : ink);
  }
  return tile;
}

// Puts the earlier pen back when the scope ends. Declare it after the pen it selects, so that it
// is destroyed first and the pen is no longer in the context when it goes.
struct Selected {
  CDC* dc;
  CPen* pen;
  explicit Selected(CDC* d, CPen* p) : dc(d), pen(d->SelectObject(p)) {}
  ~Selected() { dc->SelectObject(pen); }
};

void PolylineOn(CDC* dc, const std::vector<CPoint>& pts, bool closed) {
  if (pts.empty()) return;
  dc->MoveTo(pts[0]);
  for (size_t i = 1; i < pts.size(); ++i) dc->LineTo(pts[i]);
  if (closed) dc->LineTo(pts[0]);
}

// A vector (x, y) turned by a degrees.
std::array<double, 2> Turn(double a, double x, double y) {
  const double cs = std::cos(a * kDeg), sn = std::sin(a * kDeg);
  return {x * cs - y * sn, x * sn + y * cs};
}

// Projects p onto the line and clamps the parameter to 0..1, so beyond an end the distance is to
// that end. A segment of no length takes t = 0 and measures to a, which avoids a division by zero.
double DistanceToSegment(const CJMJieDian& p, const CJMJieDian& a, const CJMJieDian& b) {
  const double dx = b.m_fX - a.m_fX, dy = b.m_fY - a.m_fY, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.m_fX - a.m_fX) * dx + (p.m_fY - a.m_fY) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.m_fX + t * dx - p.m_fX, a.m_fY + t * dy - p.m_fY);
}

// Text placed by its bottom centre, as the load values sit on their arrows' tails.
void TextBottomCentre(CDC* dc, CPoint at, const CString& text) {
  const CSize size = dc->GetTextExtent(text);
  dc->TextOut(at.x - size.cx / 2, at.y - size.cy, text);
}

CPoint Dp(const CFCoor& c, double x, double y) { return c.FPtoDP(CFPoint(float(x), float(y), 0.0f)); }

// Null links are dropped, so the result can be shorter than the node list and its indices need not
// match.
std::vector<CPoint> Device(const CFCoor& c, const CJMZheXian& z) {
  std::vector<CPoint> pts;
  for (const CJMJieDian* n : z.m_links)
    if (n) pts.push_back(Dp(c, n->m_fX, n->m_fY));
  return pts;
}

// The colour by status: normal, selected, anything else the frame colour.
int ColourOf(int status, int normal, int selected) { return status == 0 ? normal : status == 1 ? selected : 15; }

// The first vertex is not repeated for a closed line; the flag passed to Draw_Pline carries the
// closing.
void Polyline(CDXF_3D& dxf, const CJMZheXian& z, float width, bool closed) {
  std::vector<float> xs, ys;
  for (const CJMJieDian* n : z.m_links)
    if (n) xs.push_back(n->m_fX), ys.push_back(n->m_fY);
  dxf.SetCurStyle("HZ");
  dxf.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), width, closed ? 1 : 0);
}

}  // namespace

// Paints the hatch on a white layer the size of the visible box, then combines that layer with the
// picture. The result is 0 on each path, so it tells the caller nothing about whether something
// was drawn.
int FillPolygonPattern(CDC* dc, const CPoint* pts, int count, int pattern, COLORREF colour, uint16_t mask) {
  QPainter* p = dc ? dc->GetPainter() : nullptr;
  if (!p || !p->device() || count < 3) return 0;
  QPolygon polygon;
  for (int i = 0; i < count; ++i) polygon << QPoint(pts[i].x, pts[i].y);
  // Clipping to the device keeps the layer no larger than the screen or page, even when a
  // zoomed-in region reaches far outside it.
  const QRect box = polygon.boundingRect().intersected(QRect(0, 0, p->device()->width(), p->device()->height()));
  if (box.isEmpty()) return 0;
  QImage layer(box.size(), QImage::Format_RGB32);
  layer.fill(Qt::white);
  {
    // The inner block ends this painter before the layer is drawn onto the device.
    QPainter lp(&layer);
    // The pattern keeps to the device's pixel grid, so neighbouring regions' hatches line up.
    lp.translate(-box.topLeft());
    lp.setPen(Qt::NoPen);
    lp.setBrush(QBrush(PatternTile(pattern, colour, mask)));
    lp.drawPolygon(polygon, Qt::OddEvenFill);
  }
  p->save();
  // Either way white leaves the picture unchanged: ANDing with 0xFF keeps a channel, and so does
  // multiplying by full white. Multiply is the fallback for paint engines without raster
  // operations.
  const bool raster = p->paintEngine() && p->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  p->setCompositionMode(raster ? QPainter::RasterOp_SourceAndDestination : QPainter::CompositionMode_Multiply);
  p->drawImage(box.topLeft(), layer);
  p->restore();
  return 0;
}

// ---- screen ----------------------------------------------------------------------------------------

// Nodes as small rings and lines as thin grey strokes; a selected node is drawn larger.
int CGouJian::Draw(CDC* dc, const CFCoor& c) const {
  const CJMSetting* s = G_pJMSetting;
  const int status = get_m_byteStatus();
  // The kind is tested before the static_cast, since this base method runs for other components
  // too and has nothing to paint for them.
  if (get_Gjlx() == kJMNode && s && s->bNodes) {
    const auto& n = static_cast<const CJMJieDian&>(*this);
    CPen pen(PS_SOLID, status == 1 ? 2 : 1, status == 1 ? 0x00FFFF : 0x0000FF);
    Selected sel(dc, &pen);
    const int r = status == 1 ? 4 : 2;
    const CPoint p = Dp(c, n.m_fX, n.m_fY);
    // The empty brush keeps the inside of the ring open, so the drawing under the node stays
    // visible.
    dc->SelectObject(CBrush::Null());
    dc->Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
  } else if (get_Gjlx() == kJMLine && s && s->bLines) {
    const auto& l = static_cast<const CJMLianXian&>(*this);
    if (!l.m_pNode1 || !l.m_pNode2) return 0;
    CPen pen(PS_SOLID, 1, 0x404040);
    Selected sel(dc, &pen);
    dc->MoveTo(Dp(c, l.m_pNode1->m_fX, l.m_pNode1->m_fY));
    dc->LineTo(Dp(c, l.m_pNode2->m_fX, l.m_pNode2->m_fY));
  }
  return 0;
}

// The material index is clamped into the table, so an index of -1 draws with material 0.
int CJMQuYu::Draw(CDC* dc, const CFCoor& c) const {
  const int status = get_m_byteStatus();
  if (status != 2 && G_pJMData && G_pJMData->m_Setting.bFill) {
    const std::vector<CPoint> pts = Device(c, *this);
    const CJMCaiLiao& mat = G_pJMData->m_CaiLiao[std::clamp(m_nCaiLiao, 0, CJMData::kMaxCaiLiao - 1)];
    // A normal region gets the flipped pattern, where set bits become ink; a selected one gets the
    // negative. For pattern 0 that means solid colour when normal and plain white, hence no
    // visible fill, when selected.
    FillPolygonPattern(dc, pts.data(), int(pts.size()), mat.Pattern(), mat.Colour(), status == 0 ? 0xFFFF : 0);
  }
  return CGouJian::Draw(dc, c);
}

// Goes straight to CGouJian::Draw and not through CJMQuYu::Draw, so an outline is never filled
// here.
int CJMLunKuo::Draw(CDC* dc, const CFCoor& c) const {
  const int status = get_m_byteStatus();
  if (status != 2) {
    CPen pen(PS_SOLID, status == 1 ? 4 : 2, status == 1 ? 0x0000FFFF : 0x00C0C0C0);
    Selected s(dc, &pen);
    PolylineOn(dc, Device(c, *this), true);
  }
  return CGouJian::Draw(dc, c);
}

// An open line: the last node is not joined to the first, and a segment with a missing node is
// left out together with its sign.
int CJMJinRunXian::Draw(CDC* dc, const CFCoor& c) const {
  const int status = get_m_byteStatus();
  if (status != 2 && G_pJMSetting) {
    CPen pen(PS_SOLID, status == 1 ? 4 : 2, status == 1 ? 0x0000FFFF : 0x00FF0000);
    Selected s(dc, &pen);
    const double u = 3 * G_pJMSetting->fPhreaticWidth;
    for (size_t i = 0; i + 1 < m_links.size(); ++i) {
      const CJMJieDian *a = m_links[i], *b = m_links[i + 1];
      if (!a || !b) continue;
      dc->MoveTo(Dp(c, a->m_fX, a->m_fY));
      dc->LineTo(Dp(c, b->m_fX, b->m_fY));
      // The water-level sign: three bars below the segment's middle, shorter as they go down.
      const double mx = (a->m_fX + b->m_fX) / 2, my = (a->m_fY + b->m_fY) / 2;
      const double alpha = std::atan2(b->m_fY - a->m_fY, b->m_fX - a->m_fX) / kDeg;
      for (int k = 1; k <= 3; ++k) {
        // In the segment's own frame, a width setting of 1 gives u = 3 and bars with half lengths
        // 3, 1.5 and 1 at distances 1.5, 3 and 4.5. They lie on the right-hand side going from a
        // to b, so the node order decides the side.
        const auto p = Turn(alpha, -u / k, -k * u / 2), q = Turn(alpha, u / k, -k * u / 2);
        dc->MoveTo(Dp(c, mx + p[0], my + p[1]));
        dc->LineTo(Dp(c, mx + q[0], my + q[1]));
      }
    }
  }
  return CGouJian::Draw(dc, c);
}

// Each segment is drawn as a band: the tails joined by a line, with shafts, heads and values at
// its ends. Arrow lengths are scaled by the intensity against qmax, so the longest-arrow setting
// stands for qmax.
int CJMFenBuHeZai::Draw(CDC* dc, const CFCoor& c) const {
  const int status = get_m_byteStatus();
  if (status == 2 || !G_pJMSetting) return CGouJian::Draw(dc, c);
  const CJMFenBuHeZai& l = *this;
  const COLORREF colour = status == 1 ? 0x00C0C0FF : 0x000000FF;
  CPen pen(status == 1 ? PS_DASH : PS_SOLID, status == 1 ? 2 : 1, colour);
  Selected s(dc, &pen);
  // A selected load is masked onto the drawing, so what lies under it shows through.
  const int oldRop = dc->SetROP2(status == 1 ? R2_MASKPEN : dc->GetROP2());
  const double lmax = G_pJMSetting->fMaxArrow;
  CFont font;
  // Text height follows the zoom at half the longest arrow. It is held to at least 1 because a
  // height of 0 asks for the default font size.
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
    // An inner node within 0.1 of the line between its neighbours is not a corner, so it gets no
    // shaft, head or value. The first and last nodes never count as straight.
    auto straight = [&](size_t k) {
      return k > 0 && k + 1 < n && valid(k - 1) && valid(k + 1) &&
             DistanceToSegment(*l.m_links[k], *l.m_links[k - 1], *l.m_links[k + 1]) < 0.1;
    };
    const bool s0 = straight(i), s1 = straight(i + 1);
    // Turn(h, 0, len) points along h + 90, which is the force angle plus 180. A force at -90 gives
    // h = 0 and a tail straight above the node.
    const double h = l.GetDirectionAngle(int(i)) + 180 - 90;  // the tails lie opposite the force
    // With end intensities 10 and 20, qmax is 20 and the arrow at the first node is half of lmax
    // long.
    const double len0 = lmax * l.GetIntensity(int(i)) / qmax, len1 = lmax * l.GetIntensity(int(i + 1)) / qmax;
    // The value written is the one the arrow shows.
    const double q0 = qmax * len0 / lmax, q1 = qmax * len1 / lmax;
    auto at = [&](const CJMJieDian& p, double x, double y) {
      const auto v = Turn(h, x, y);
      return Dp(c, p.m_fX + v[0], p.m_fY + v[1]);
    };
    const CPoint t0 = at(p0, 0, len0), t1 = at(p1, 0, len1), d0 = Dp(c, p0.m_fX, p0.m_fY), d1 = Dp(c, p1.m_fX, p1.m_fY);
    // The order matters: the pen rests at t1 after joining the tails, so the next LineTo draws the
    // shaft at p1, while the shaft at p0 needs its own MoveTo.
    dc->MoveTo(t0);
    dc->LineTo(t1);
    if (!s1) dc->LineTo(d1);
    if (!s0) {
      dc->MoveTo(t0);
      dc->LineTo(d0);
    }
    CString text;
    // The comma expression fills the text first and then passes it on. Zero and negative
    // intensities get no written value.
    if (q0 > 0.00001 && !s0) TextBottomCentre(dc, t0, (text.Format("%.2fkN/m", q0), text));
    if (q1 > 0.00001 && !s1) TextBottomCentre(dc, t1, (text.Format("%.2fkN/m", q1), text));
    auto head = [&](const CJMJieDian& p, CPoint d, double len) {
      // Two strokes from the tip: for len 6 they end 1 to each side and 2 up the shaft. A negative
      // len flips the head along with its shaft.
      for (double side : {-1.0, 1.0}) {
        dc->MoveTo(d);
        dc->LineTo(at(p, side * len / 6, len / 3));
      }
    };
    if (!s0) head(p0, d0, len0);
    if (!s1) head(p1, d1, len1);
  }
  // The old font goes back before the local one is destroyed; text colour, background mode and
  // raster mode are restored so the next component starts unchanged.
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldText);
  dc->SelectObject(oldFont);
  dc->SetROP2(oldRop);
  return CGouJian::Draw(dc, c);
}

// Draws the free part thin and the bonded part thick; the type index is clamped into its table.
int CJMMaoGan::Draw(CDC* dc, const CFCoor& c) const {
  const int status = get_m_byteStatus();
  if (status == 2 || !G_pJMData) return CGouJian::Draw(dc, c);
  const CJMJinDai& type = G_pJMData->m_JinDai[std::clamp(m_nJinDai, 0, CJMData::kMaxJinDai - 1)];
  const double bonded = type.m_fMaoGuChang * 1000.0;
  const double dx = m_fX2 - m_fX1, dy = m_fY2 - m_fY1;
  // Taking the larger length caps the ratio at the whole anchor. From 0 to 10000 with 4000 bonded,
  // the thick part starts at 6000; from 0 to 3000, len becomes 4000 and it starts at 3000 - 4000 *
  // 3000 / 4000 = 0.
  const double len = std::max(std::hypot(dx, dy), bonded);
  // The bonded part is the anchor's far end; an anchor shorter than it is bonded whole.
  const double bx = m_fX2 - (len > 0 ? bonded * dx / len : 0), by = m_fY2 - (len > 0 ? bonded * dy / len : 0);
  const int style = status == 1 ? PS_DASH : PS_SOLID;
  {
    // Both pens are declared before the guard, so the original pen is back in the context before
    // either is destroyed.
    CPen thin(style, 2, type.m_nColour), thick(style, 5, type.m_nColour);
    Selected s(dc, &thin);
    const int oldRop = dc->SetROP2(status == 1 ? R2_MASKPEN : dc->GetROP2());
    dc->MoveTo(Dp(c, m_fX1, m_fY1));
    dc->LineTo(Dp(c, bx, by));
    // The pen position stays at the start of the bonded part, so the thick stroke continues from
    // there.
    dc->SelectObject(&thick);
    dc->LineTo(Dp(c, m_fX2, m_fY2));
    dc->SetROP2(oldRop);
  }
  return CGouJian::Draw(dc, c);
}

// ---- DXF -------------------------------------------------------------------------------------------

int CGouJian::UseLayerColor(CDXF_3D& dxf) const {
  // Replaces whatever current colour was set before the call, so the entity takes the colour of
  // its layer.
  dxf.SetCurColor("BYLAYER");
  return 1;
}

// Pushes the drawing state, so the caller owes one Pop_ENV on each path after this call; the
// checks that return early therefore come first. A component without a layer name goes to layer 0,
// the DXF default.
void CGouJian::BeginDXF(CDXF_3D& dxf) const {
  dxf.Push_ENV();
  dxf.SetCurLayer(m_strLayer.empty() ? "0" : m_strLayer.c_str());
}

// With a status other than 0 or 1 the node is still written, in whatever colour is current.
int CJMJieDian::DrawDXF(CDXF_3D& dxf) const {
  if (!G_pJMSetting) return 0;
  const CJMSetting& s = *G_pJMSetting;
  BeginDXF(dxf);
  const int status = get_m_byteStatus();
  if (status == 0) {
    dxf.SetCurColor(s.nNodeColour);
    UseLayerColor(dxf);
  } else if (status == 1) {
    dxf.SetCurColor(s.nNodeSelColour);
  }
  dxf.Draw_Circle(m_fX, m_fY, 0.0f, s.fNodeRadius);
  dxf.Pop_ENV();
  return 1;
}

int CJMLianXian::DrawDXF(CDXF_3D& dxf) const {
  if (!G_pJMSetting || !m_pNode1 || !m_pNode2) return 0;
  const CJMSetting& s = *G_pJMSetting;
  BeginDXF(dxf);
  const int status = get_m_byteStatus();
  if (status == 0) {
    dxf.SetCurColor(s.nLineColour);
    UseLayerColor(dxf);
  } else if (status == 1) {
    dxf.SetCurColor(s.nLineSelColour);
  }
  const float a[3] = {m_pNode1->m_fX, m_pNode1->m_fY, 0}, b[3] = {m_pNode2->m_fX, m_pNode2->m_fY, 0};
  dxf.Draw_Line(a, b, 1.0f);
  dxf.Pop_ENV();
  return 1;
}

// Unlike on screen, a region with status 2 is still written, in colour 15. No hatch is exported,
// just the closed border.
int CJMQuYu::DrawDXF(CDXF_3D& dxf) const {
  if (!G_pJMSetting) return 0;
  const CJMSetting& s = *G_pJMSetting;
  BeginDXF(dxf);
  dxf.SetCurColor(ColourOf(get_m_byteStatus(), s.nRegionColour, s.nRegionSelColour));
  Polyline(dxf, *this, s.fRegionWidth, true);
  dxf.Pop_ENV();
  return 1;
}

int CJMLunKuo::DrawDXF(CDXF_3D& dxf) const {
  if (!G_pJMSetting) return 0;
  const CJMSetting& s = *G_pJMSetting;
  BeginDXF(dxf);
  dxf.SetCurColor(ColourOf(get_m_byteStatus(), s.nOutlineColour, s.nOutlineSelColour));
  Polyline(dxf, *this, s.fOutlineWidth, true);
  dxf.Pop_ENV();
  return 1;
}

// Written open, matching the screen, where the last node is not joined to the first.
int CJMJinRunXian::DrawDXF(CDXF_3D& dxf) const {
  if (!G_pJMSetting) return 0;
  const CJMSetting& s = *G_pJMSetting;
  BeginDXF(dxf);
  dxf.SetCurColor(ColourOf(get_m_byteStatus(), s.nPhreaticColour, s.nPhreaticSelColour));
  Polyline(dxf, *this, s.fPhreaticWidth, false);
  dxf.Pop_ENV();
  return 1;
}
