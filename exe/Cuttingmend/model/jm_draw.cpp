/*
 * Paints the model into a device context: the grid points first, then the visible components, and
 * in separate calls the rulers on the left and bottom edges and the soil legend. World coordinates
 * in mm pass through CFCoor to device pixels; the rulers also go the other way, to learn what
 * range the view covers, and let RoundRulerStep choose a round spacing for it. The pens, brushes
 * and fonts selected here are put back before the objects behind them are destroyed.
 */
#include <array>
#include <algorithm>
#include <cmath>

#include "mfc/gui/afxgui.h"
#include "model/JMData.h"

namespace {

// Selects a pen for the length of a scope. The member pen holds the previous pen, which the
// destructor puts back.
struct Selected {
  CDC* dc;
  CPen* pen;
  explicit Selected(CDC* d, CPen* p) : dc(d), pen(d->SelectObject(p)) {}
  ~Selected() { dc->SelectObject(pen); }
};

CPoint Dp(const CFCoor& coor, double x, double y) { return coor.FPtoDP(CFPoint(float(x), float(y), 0.0f)); }

}  // namespace

int RoundRulerStep(float& v) {
  // A whole count of the band's unit, multiplied out: the unit as a factor, not
  // a divisor, so the float step falls where the marks are summed to.
  struct Band {
    float upTo, scale, unit;
    int decimals;
  };
  static constexpr Band bands[] = {{0.009f, 1000, 0.001f, 3}, {0.09f, 100, 0.01f, 2}, {0.9f, 10, 0.1f, 1},
                                   {9, 1, 1, 0},           {90, 0.1f, 10, 0},       {900, 0.01f, 100, 0}};
  // The limits rise, so the first band that fits is the finest one.
  for (const Band& b : bands)
    if (v <= b.upTo) {
      v = std::ceil(b.scale * v) * b.unit;
      return b.decimals;
    }
  // Beyond 900 the step is a whole number of thousands: 1234 becomes 2000.
  v = std::ceil(0.001f * v) * 1000;
  return 0;
}

// ---- components ----------------------------------------------------------------------------------

void CJMData::Draw(CDC* dc, const CFCoor& coor, int) const {
  // The grid goes first so that components are painted over it.
  DrawBeiJing(dc, coor);
  for (const auto& g : m_Contain.Items())
    if (IsVisible(g.get())) DrawGouJian(dc, coor, g.get());
}

void CJMData::DrawBeiJing(CDC* dc, const CFCoor& coor) const {
  const CBeiJing& b = m_BeiJing;
  if (!b.m_bShow) return;
  const std::vector<float> xs = b.GetJianJu(0), ys = b.GetJianJu(1);
  float x = b.m_fX0;
  // The loops run one past the last step, as n steps have n + 1 points: three steps give four
  // columns. An axis without steps still gives one.
  for (size_t i = 0; i <= xs.size(); ++i) {
    float y = b.m_fY0;
    for (size_t k = 0; k <= ys.size(); ++k) {
      const CPoint p = Dp(coor, x, y);
      dc->SetPixel(p.x, p.y, 0);
      if (k < ys.size()) y += ys[k] * 1000;
    }
    if (i < xs.size()) x += xs[i] * 1000;
  }
}

void CJMData::DrawGouJian(CDC* dc, const CFCoor& coor, const CGouJian* g) const {
  switch (g->get_Gjlx()) {
    case kJMNode:
    case kJMLine:
    case kJMRegion:
    case kJMOutline:
    case kJMSoil:
    case kJMPhreatic:
    case kJMLoad:
    case kJMAnchor: g->Draw(dc, coor); return;
    default: return;
  }
}

// ---- rulers and legend -----------------------------------------------------------------------------

int CJMData::DrawRuler(CDC* dc, const CFCoor& coor) const {
  if (!m_Setting.bRuler) return 0;
  const CRect rc = coor.GetDeviceRect();
  constexpr int band = 25;
  const COLORREF oldText = dc->SetTextColor(0);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  dc->FillSolidRect(CRect(rc.left, rc.bottom - band, rc.right, rc.bottom), 0x00DCFFFF);
  dc->FillSolidRect(CRect(rc.left, rc.top, rc.left + band, rc.bottom), 0x00DCFFFF);
  // The lines take whatever pen the context holds.
  const int left = rc.left + band, base = rc.bottom - band;
  dc->MoveTo(left, rc.top);
  dc->LineTo(left, base);
  dc->LineTo(rc.right, base);
  auto world = [&](int x, int y) {
    const CFPoint w = coor.DPtoFP(CPoint(x, y));
    // Rulers count in metres, the world in mm.
    return std::array<double, 2>{w.x * 0.001, w.y * 0.001};
  };
  const double a = world(left, base)[0], b = world(rc.right, base)[0];
  static const char* const formats[] = {"%.0f", "%.1f", "%.2f", "%.3f"};
  CString text;
  auto label = [&](double v, int decimals, bool first) {
    text.Format(formats[std::clamp(decimals, 0, 3)], v);
    if (first) text += "m";
    return text;
  };
  // Without a positive range the step would be 0, and the loops below would divide by it and not
  // advance.
  if (b > a) {
    CFont font;
    font.CreateFont(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    CFont* old = dc->SelectObject(&font);
    // A twentieth of the visible width, then rounded up: a view 37 m wide gives 1.85 and so a mark
    // every 2 m.
    float step = float((b - a) * 0.05);
    const int decimals = RoundRulerStep(step);
    auto column = [&](double x) { return Dp(coor, 1000 * x, 0).x; };
    bool first = true;
    // Starts at the first multiple of the step inside the view: from 3.2 with step 2 it is 4. The
    // 1e-9 keeps a last mark that summing has pushed slightly past b.
    for (double x = std::ceil(a / step) * step; x <= b + 1e-9; x += step, first = false) {
      const int X = column(x);
      dc->MoveTo(X, base);
      dc->LineTo(X, base + 10);
      // Ten small ticks lead on to the next mark, the fifth one longer.
      for (int k = 1; k <= 10; ++k) {
        const int mx = column(x + k * step / 10.0);
        dc->MoveTo(mx, base);
        dc->LineTo(mx, base + (k == 5 ? 8 : 5));
      }
      // The first mark also gets ticks backwards, to fill the stretch between the ruler's left end
      // and itself.
      for (int k = 1; first && k <= 10; ++k) {
        const int mx = column(x - k * step / 10.0);
        if (mx < left) break;
        dc->MoveTo(mx, base);
        dc->LineTo(mx, base + (k == 5 ? 8 : 5));
      }
      dc->TextOut(X - 5, base + 10, label(x, decimals, first));
    }
    // The font has to leave the context before old is used again for the second one.
    dc->SelectObject(old);
    // The vertical marks follow the horizontal range, so both rulers read alike.
    const double cy = world(left, base)[1], dy = world(left, rc.top)[1];
    CFont upright;
    // The 900 is in tenths of a degree, so the text runs upwards.
    upright.CreateFont(12, 0, 900, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    old = dc->SelectObject(&upright);
    float vstep = float((b - a) / 15);
    const int vdecimals = RoundRulerStep(vstep);
    auto row = [&](double y) { return Dp(coor, 0, 1000 * y).y; };
    first = true;
    // Runs from the bottom of the view to the top, so cy has to be the smaller value.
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

// Lists one row for each soil component in container order, so two that use the same material give
// two rows.
void CJMData::DrawTuCengLegend(CDC* dc, const CFCoor&) const {
  const std::vector<CGouJian*> soils = CollectKind(kJMSoil);
  if (!m_Setting.bLegend || soils.empty()) return;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CFont font;
  font.CreateFont(16, 0, 0, 0, 500, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Times New Roman");
  CFont* oldFont = dc->SelectObject(&font);
  CBrush* heldBrush = dc->SelectObject(CBrush::Null());
  CPen pen(PS_SOLID, 2, 0);
  // Declared after the pen and so destroyed before it, which takes the pen out of the context
  // while it still exists.
  Selected s(dc, &pen);
  // With the ruler shown, the legend moves right to clear its 25-pixel band.
  const int left = m_Setting.bRuler ? 40 : 10;
  int k = 1;
  for (CGouJian* g : soils) {
    // The soil's material number is forced into the table's range before it is used as an index.
    const CJMCaiLiao& mat = m_CaiLiao[std::clamp(static_cast<CJMTuCeng*>(g)->m_nCaiLiao, 0, CJMData::kMaxCaiLiao - 1)];
    // Rows stand 30 pixels apart: the first at 30, the second at 60.
    const int top = 30 + 30 * (k - 1);
    CBrush brush(mat.Colour());
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(left + 25, top, left + 45, top + 20);
    // The brush lasts for one pass of the loop, so the former one is selected again before the
    // pass ends.
    dc->SelectObject(oldBrush);
    CString text;
    text.Format("%d. ", k);
    dc->TextOut(left + 5, top, text);
    text.Format("%s: γ = %.1f, γsat = %.1f, C = %.1f, φ = %.1f", mat.m_strName.c_str(), mat.Gamma(), mat.GammaSat(),
                mat.C(), mat.Phi());
    dc->TextOut(left + 55, top, text);
    ++k;
  }
  dc->SelectObject(heldBrush);
  dc->SelectObject(oldFont);
  dc->SetBkMode(oldMode);
}
