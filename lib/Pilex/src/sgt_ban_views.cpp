// Views of the plate sheets: elevations, cross-section, plans, axial views,
// dimension and bar drawings of straight and arched plates.
#include <algorithm>
#include <cmath>
#include <vector>

#include "codebook/pen.h"
#include "pilex/sgt_ban_sheet.h"
#include "sgt_io.h"

namespace {

constexpr float kPi = 3.1415927f;
// Degrees per radian: dividing an angle by it gives radians, as Cosd and Sind do, and multiplying
// gives degrees, as Arch does for its end angles.
constexpr float kDeg = 180 / kPi;
// Stirrups of a view beyond this count are a spacing slip, not a plate.
constexpr int kMaxStirrups = 100000;

float Cosd(float a) { return std::cos(a / kDeg); }
float Sind(float a) { return std::sin(a / kDeg); }

// Opens a view: the pen state saved, the view's scale set.
struct View {
  // Declared before pen, so the state is pushed before the constructor body changes the scale, and
  // it is popped on whichever return ends the view. The push goes through the pointer, so callers
  // test the pen for null first.
  pilex::SgtPenState state;
  CPenSGT* pen;
  View(CPenSGT* p, float scale) : state(p), pen(p) { pen->SetCurBiLi(scale); }
  float G(float n) const { return pen->GetAbsLength(n); }
  void Title(float x, float y, const char* t) const { pen->Draw_DrawingName(x, y, t, true, 'B'); }
};

// (x, y) is the lower left corner; the four sides run anticlockwise from it.
void Rect(CPenSGT* pen, float x, float y, float w, float h) {
  pen->Draw_Line(6, x, y, x + w, y, true);
  pen->Draw_Line(6, x + w, y, x + w, y + h, true);
  pen->Draw_Line(6, x + w, y + h, x, y + h, true);
  pen->Draw_Line(6, x, y + h, x, y, true);
}

// A bar of the elevations: from (x, y) by its length along the angle.
void Bar(CPenSGT* pen, float x, float y, float length, float angle) {
  // A plate no longer than its two end covers gives a length of zero or less, and then no bar is
  // drawn.
  if (length > 0) pen->Draw_PLineSteel(5, x, y, length, angle, 0, 0, 0, 0, 1, 0, 2);
}

// The stroke is centred on the crossing and spans 40 by 40 drawing units, whatever the view's
// scale.
void Tick(CPenSGT* pen, float x, float y) { pen->Draw_Line(6, x - 20, y + 20, x + 20, y - 20, true); }

// Aligned dimension of `len` from (x, y) along angle°; the text in centimetres.
void Dim(CPenSGT* pen, float x, float y, float len, float angle, const char* fmt = "%.0f", const char* key = "TC") {
  CString t;
  // Only the text is divided by 10; the dimension itself spans the full len. A len of 250 reads
  // 25.
  t.Format(fmt, len / 10);
  pen->Draw_AlignedDim(0, x, y, x + len * Cosd(angle), y + len * Sind(angle), x, y, key, t.GetString());
}

// Downward chain from y: the top cover, the bar spaces, the bottom cover.
void CoverChain(CPenSGT* pen, float x, float y, float ct, int m, float sm, float cb, const char* fmt = "%.0f") {
  // m bars leave m - 1 spaces between the covers. With sm from BarSpacing and more than one bar
  // the chain adds up to the plate width: 50 + 9 * 100 + 50 = 1000 for ten bars.
  Dim(pen, x, y, ct, 270, fmt);
  y -= ct;
  for (int k = 0; k < m - 1; ++k, y -= sm) Dim(pen, x, y, sm, 270, fmt);
  Dim(pen, x, y, cb, 270, fmt);
}

float BarSpacing(const CZM_Ban_ChiCun& c) {
  // One bar per face has no spacing: it lies at the bottom cover.
  return c.m_nZjGenShu > 1 ? (c.m_fBanKuan - c.m_fBhcShang - c.m_fBhcXia) / (c.m_nZjGenShu - 1) : 0.0f;
}

// Stirrup positions over a straight length from cg to L - cg at spacing p.
std::vector<float> StraightStirrups(float L, float cg, int p) {
  // N counts the stirrups laid at full spacing from cg, before the closing one at L - cg. With L =
  // 2000, cg = 50 and p = 200 the fill is 1900, N starts at 9 and 100 is left over, so N becomes
  // 10: stirrups at 50 to 1850, then 1950.
  std::vector<float> xs;
  if (p <= 0) return xs;
  const float fill = L - 2 * cg;
  int N = fill > 0 ? static_cast<int>(fill / p) : 0;
  // A remainder of at most a quarter spacing gets no stirrup of its own and widens the last gap.
  // With L = 1930, cg = 50 and p = 200 only 30 is left, so the last gap is 230. p / 4 is an
  // integer division: 150 gives 37.
  if (p / 4 < fill - N * p) ++N;
  N = std::min(N, kMaxStirrups);
  for (int j = 0; j < N; ++j) xs.push_back(cg + j * static_cast<float>(p));
  xs.push_back(L - cg);
  return xs;
}

// Stirrup positions of an arch projected on its chord: the angles step down
// from phi2 by p/R while they reach phi1, the last stirrup at L - cg.
std::vector<float> ArchStirrups(float L, float cg, int p, float R, float Rb, float phi1, float phi2, bool back) {
  // Angles are in radians. The step is p measured on radius R, while the positions are projected
  // from radius Rb, so the two radii may differ. Equal steps of arc look closer near the ends than
  // at the crown: with both radii 5000, p = 200 and phi2 = 1.97 the first gap is about 186.
  std::vector<float> xs;
  if (p > 0 && R > 0) {
    const double delta = p / static_cast<double>(R);
    for (int j = 0; j < kMaxStirrups; ++j) {
      const double phi = phi2 - j * delta;
      if (phi < phi1) break;
      // phi2 is the left end, where the cosine is smallest, so dx grows from 0 as phi falls. The
      // back view measures the same dx from the right end, which mirrors the layout.
      const float dx = static_cast<float>(Rb * (std::cos(phi) - std::cos(phi2)));
      xs.push_back(back ? L - cg - dx : cg + dx);
    }
  }
  // Added even when p or R is not positive, so the result is never empty; Elevation relies on that
  // when it subtracts one from the size.
  xs.push_back(back ? cg : L - cg);
  return xs;
}

// Front and back elevations: outline, main bars, stirrups, call-outs, chain.
int Elevation(CPenSGT* pen, const CZM_Ban_ChiCun& c, bool arched, bool back, const char* title) {
  if (!pen) return 0;
  View v(pen, c.m_fBiLi_BuZhi);
  const float a = v.G(20);
  // An arch is drawn as projected, so its length and its bar and stirrup end distances come from
  // other fields than those of a straight plate. Mixing the two sets would push bars off the
  // outline.
  const float L = arched ? c.m_fNeiXian : c.m_fBanChang, w = c.m_fBanKuan;
  const float ct = c.m_fBhcShang, cb = c.m_fBhcXia;
  const float cz = arched ? c.m_fZjTouYing : c.m_fZjDuan1, cg = arched ? c.m_fGjTouYing : c.m_fGjDuan;
  const int m = c.m_nZjGenShu, p = c.m_nGjJianJu;
  const float sm = BarSpacing(c);
  Rect(pen, 0, 0, L, w);
  // The first bar lies at the bottom cover and, with more than one, the last at w - ct, which is
  // the same division CoverChain dimensions.
  for (int k = 0; k < m; ++k) Bar(pen, cz, cb + k * sm, L - 2 * cz, 0);
  const std::vector<float> xs =
      arched ? ArchStirrups(L, cg, p, c.m_fBanJing, c.m_fGjBanJing, c.m_fGjJiao1, c.m_fGjJiao2, back)
             : StraightStirrups(L, cg, p);
  for (float x : xs) Bar(pen, x, cb, w - ct - cb, 90);
  // One and a half spacings past the first stirrup is midway between the second and third of a
  // straight plate, so the leader and its ticks stay clear of the stirrups there.
  const float xm = cg + 1.5f * p;
  pen->Draw_LeaderSteelDim(xm, cb, 0, w + a, a, 0, c.m_pszZjText, "TR", c.m_nZjBianHao, 0, "");
  for (int k = 0; k < m; ++k) Tick(pen, xm, cb + k * sm);
  // Half a space below the top bar, so the stirrup leader runs between two main bars.
  const float yg = w - ct - sm / 2;
  pen->Draw_LeaderSteelDim(cg, yg, L + a, 0, a, -90, c.m_pszGjText, "TR", c.m_nGjBianHao, 0, "");
  // The back view of an arch leaves its last stirrup, at the call-out's start, unticked.
  const size_t ticked = arched && back ? xs.size() - 1 : xs.size();
  for (size_t i = 0; i < ticked; ++i) Tick(pen, xs[i], yg);
  CoverChain(pen, -w / 3, w, ct, m, sm, cb);
  Dim(pen, -w / 2, w, w, 270);
  v.Title(L / 2, -a, title);
  return 1;
}

}  // namespace

int CZM_SGT_Ban_ZhengMian::DrawSGT_Zhi(CPenSGT* pen) const { return Elevation(pen, m_c, false, false, "正面图"); }
int CZM_SGT_Ban_ZhengMian::DrawSGT_Hu(CPenSGT* pen) const { return Elevation(pen, m_c, true, false, "正面图"); }
// The back flag reaches only the arched branches of Elevation; for a straight plate it is the
// title that differs from the front view.
int CZM_SGT_Ban_BeiMian::DrawSGT_Zhi(CPenSGT* pen) const { return Elevation(pen, m_c, false, true, "背面图"); }
int CZM_SGT_Ban_BeiMian::DrawSGT_Hu(CPenSGT* pen) const { return Elevation(pen, m_c, true, true, "背面图"); }

int CZM_SGT_Ban_HengDuanMian::DrawSGT(CPenSGT* pen) const {
  if (!pen) return 0;
  View v(pen, m_c.m_fBiLi_BuZhi);
  const float t = m_c.m_fBanHou, w = m_c.m_fBanKuan, ct = m_c.m_fBhcShang, cb = m_c.m_fBhcXia;
  const float ci = m_c.m_fBhcNei, co = m_c.m_fBhcWai, d = pen->m_fDotSteelSize, sm = BarSpacing(m_c);
  const int m = m_c.m_nZjGenShu;
  Rect(pen, 0, 0, t, w);
  pen->Draw_RectBinder(ci, cb, t - ci - co, w - ct - cb, 0, 0, 0);
  // The distance between the two dots of a row. Each dot is set in by half its size so that it
  // touches the stirrup from inside: with t = 400, covers of 50 and d = 20 the first is at 60 and
  // the second at 60 + 280 = 340.
  const float across[1] = {t - ci - co - d};
  for (int k = 0; k < m; ++k) {
    float y = cb + k * sm;
    // The bottom row moves up and the top row down by half a dot, so both lie inside the stirrup
    // instead of astride it.
    if (k == 0) y += d / 2;
    if (k == m - 1) y -= d / 2;
    pen->Draw_DotSteel(ci + d / 2, y, 0, 1, across);
  }
  const float h = v.G(10);
  CoverChain(pen, -h, w, ct, m, sm, cb);
  Dim(pen, -2 * h, w, w, 270);
  // Covers need the decimal: 35 mm reads 3.5, where the default format would round it to a whole
  // centimetre. The three pieces add up to t, which is dimensioned one row further out.
  Dim(pen, 0, -h, ci, 0, "%.1f", "TL");
  Dim(pen, ci, -h, t - ci - co, 0, "%.1f");
  Dim(pen, t - co, -h, co, 0, "%.1f", "TR");
  Dim(pen, 0, -2 * h, t, 0);
  v.Title(t / 2, -v.G(30), "横断面图");
  return 1;
}

int CZM_SGT_Ban_PingMian_Zhiban::DrawSGT(CPenSGT* pen) const {
  if (!pen) return 0;
  View v(pen, m_c.m_fBiLi_BuZhi);
  const float L = m_c.m_fBanChang, t = m_c.m_fBanHou, ci = m_c.m_fBhcNei, co = m_c.m_fBhcWai;
  const float cz1 = m_c.m_fZjDuan1, cz2 = m_c.m_fZjDuan2, cg = m_c.m_fGjDuan, e = t - ci - co;
  const int p = m_c.m_nGjJianJu;
  Rect(pen, 0, 0, L, t);
  // The outer cover is at the bottom of this view and the inner one at the top. Each bar stops
  // short by its own distance at either end, cz1 on the left and cz2 on the right.
  for (float y : {co, t - ci}) Bar(pen, cz1, y, L - cz1 - cz2, 0);
  const std::vector<float> xs = StraightStirrups(L, cg, p);
  for (float x : xs) Bar(pen, x, co, e, 90);
  CString two;
  // The leading 2 stands for the two bars just drawn. The grade is added to 129 to select a single
  // byte, so grade 2 gives 131, which is outside ASCII.
  two.Format("2%c%d", static_cast<char>(129 + m_c.m_nZjJiBie), m_c.m_nZjZhiJing);
  const float xm = cz1 + 1.5f * p;
  pen->Draw_LeaderSteelDim(xm, co, 0, 1.5f * t, 0.5f * t, 0, two.GetString(), "TR", m_c.m_nZjBianHao, 0, "");
  Tick(pen, xm, co), Tick(pen, xm, t - ci);
  // Mid-depth between the two bars, so the leader crosses every stirrup and its ticks miss the
  // main bars.
  const float yg = t - ci - e / 2;
  pen->Draw_LeaderSteelDim(cg, yg, L + p, 0, 0.5f * t, -90, m_c.m_pszGjText, "TR", m_c.m_nGjBianHao, 0, "");
  for (float x : xs) Tick(pen, x, yg);
  Dim(pen, -t, t, ci, 270, "%.1f", "TR");
  Dim(pen, -t, t - ci, e, 270, "%.1f");
  Dim(pen, -t, co, co, 270, "%.1f", "TL");
  Dim(pen, -2 * t, t, t, 270, "%.1f");
  const float h = v.G(10);
  Dim(pen, 0, -h, cz1, 0, "%.1f");
  // Measured from cg back to the plate end, hence the angle of 180.
  Dim(pen, cg, t + h, cg, 180, "%.1f");
  v.Title(L / 2, -v.G(20), "平面图");
  return 1;
}

namespace {

// The arc of a plate of chord L and rise f (mm): radius, half angle (rad) and
// the end angles θ1 < θ2 (degrees). A half circle has R = f and a right half
// angle; a rise past half the length puts the centre below the chord and the
// half angle past a right angle, which the quadrant-aware form keeps (the plain
// quotient would turn it negative and draw the arc over the top of the circle).
struct Arch {
  // These values remain when the rise is zero, negative or not a number; callers take R = 0 as the
  // sign that there is no arc and return 0.
  float R = 0, alpha = 0, th1 = 90, th2 = 90;
  Arch(float L, float f) {
    if (!(f > 0)) return;
    // For L = 6000 and f = 1000, R = (1000000 + 9000000) / 2000 = 5000. The half angle is
    // atan2(3000, 4000), about 36.87°, so the arc runs from 53.13° to 126.87°.
    R = (f * f + L * L / 4) / (2 * f);
    alpha = std::atan2(L / 2, R - f);
    th1 = 90 - alpha * kDeg, th2 = 90 + alpha * kDeg;
  }
};

}  // namespace

int CZM_SGT_Ban_PingMian_Huban::DrawSGT(CPenSGT* pen) const {
  if (!pen) return 0;
  const float L = m_c.m_fBanChang, t = m_c.m_fBanHou, f = m_c.m_fShiGao;
  const Arch A(L, f);
  if (!(A.R > 0)) return 0;  // without a rise there is no arc to draw
  View v(pen, m_c.m_fBiLi_BuZhi);
  // The centre is put so that the chord of the middle surface lies at y = 0 and its crown at y =
  // f; with R = 5000 and f = 1000 it is at -4000. Half the thickness goes to either side of R.
  const float R = A.R, al = A.alpha, cx = 0, cy = -(R - f), Ri = R - t / 2, Ro = R + t / 2;
  const float ci = m_c.m_fBhcNei, co = m_c.m_fBhcWai, cz1 = m_c.m_fZjDuan1, cz2 = m_c.m_fZjDuan2, cg = m_c.m_fGjDuan;
  // Takes degrees and writes the point into x and y; the stirrup lambda below takes radians.
  auto at = [&](float r, float deg, float& x, float& y) { x = cx + r * Cosd(deg), y = cy + r * Sind(deg); };
  pen->Draw_Arc(6, cx, cy, Ri, A.th1, A.th2, true);
  pen->Draw_Arc(6, cx, cy, Ro, A.th1, A.th2, true);
  for (float th : {A.th1, A.th2}) {
    float x1, y1, x2, y2;
    at(Ro, th, x1, y1), at(Ri, th, x2, y2);
    pen->Draw_Line(6, x1, y1, x2, y2, true);
  }
  {
    // Both bars end at the angles of the end concrete on the middle surface,
    // the span the call-out line below covers.
    pilex::SgtPenState bars(pen);
    pen->SetJTState(1);
    // As in the straight plan, ci is taken from the upper side, here the outer radius, and co from
    // the lower. th1 is the right end and th2 the left, so cz2 belongs to th1 and cz1 to th2. A
    // length becomes an angle through R: 50 on a radius of 5000 is 0.57°.
    for (float r : {Ro - ci, Ri + co})
      pen->Draw_Arc(19, cx, cy, r, A.th1 + cz2 / R * kDeg, A.th2 - cz1 / R * kDeg, true);
    pen->SetJTState(0);
  }
  const int p = m_c.m_nGjJianJu;
  auto stirrup = [&](float psi) {
    const float xo = cx + (Ro - ci) * std::cos(psi), yo = cy + (Ro - ci) * std::sin(psi);
    const float xi = cx + (Ri + co) * std::cos(psi), yi = cy + (Ri + co) * std::sin(psi);
    pen->Draw_PLineSteel(20, xo, yo, xi - xo, yi - yo, 0, 0, 0, 0, 0, 0, 0);
    // The tick sits on the middle surface, turned 45° from the stirrup's own radius, so it crosses
    // each stirrup at the same slant all along the arc.
    const float xm = cx + R * std::cos(psi), ym = cy + R * std::sin(psi), d = psi - kPi / 4;
    pen->Draw_Line(6, xm - 10 * std::cos(d), ym - 10 * std::sin(d), xm + 10 * std::cos(d), ym + 10 * std::sin(d), true);
  };
  if (p > 0) {
    // The quarter-spacing rule of StraightStirrups, worked in radians on the middle surface. With
    // R = 5000, half angle 0.6435, p = 200 and cg = 50, delta is 0.04 and the fill 1.267; 31 steps
    // leave 0.027, more than 0.01, so N is 32 and the closing stirrup makes 33.
    const float delta = p / R, fill = 2 * al - 2 * cg / R;
    int N = fill > 0 ? static_cast<int>(fill / delta) : 0;
    if (delta / 4 < fill - N * delta) ++N;
    N = std::min(N, kMaxStirrups);
    // Laid from the left end clockwise; the call after the loop closes the row at the right end,
    // whatever the last gap is.
    for (int j = 0; j < N; ++j) stirrup(al + kPi / 2 - cg / R - j * delta);
    stirrup(kPi / 2 - al + cg / R);
  }
  const float a1 = A.th1 + cz2 / R * kDeg, a2 = A.th2 - cz1 / R * kDeg;
  pen->Draw_Arc(6, cx, cy, R, a1, a2, true);
  const float h = v.G(10);
  float sx, sy;
  at(R, a1, sx, sy);
  pen->Draw_LeaderSteelDim(sx, sy, h, -(90 - al * kDeg), h, 0, m_c.m_pszGjText, "TR", m_c.m_nGjBianHao, 1, "");
  float p1x, p1y, p2x, p2y;
  at(Ro, A.th2, p1x, p1y), at(Ri, A.th2, p2x, p2y);
  // Points from the outer to the inner face along the left end of the plate. For a half angle of
  // 36.87° it is -53.13°.
  const float dir = -(90 - al * kDeg), ca = std::cos(al), sa = std::sin(al);
  // (-ca, -sa) leads along the tangent away from the left end, so the cover chain stands one
  // thickness clear of the plate and the total two and a half.
  const float bx = p1x - t * ca, by = p1y - t * sa;
  Dim(pen, bx, by, ci, dir, "%.1f", "TL");
  Dim(pen, bx + ci * Cosd(dir), by + ci * Sind(dir), t - ci - co, dir, "%.1f");
  Dim(pen, bx + (t - co) * Cosd(dir), by + (t - co) * Sind(dir), co, dir, "%.1f", "TR");
  Dim(pen, p1x - 2.5f * t * ca, p1y - 2.5f * t * sa, t, dir);
  // Here the angle is that of the tangent leading into the plate. The bar end distance is set off
  // half a thickness inside the inner face, the stirrup one as much outside the outer face.
  Dim(pen, p2x + t / 2 * sa, p2y - t / 2 * ca, cz1, al * kDeg, "%.1f");
  Dim(pen, p1x - t / 2 * sa, p1y + t / 2 * ca, cg, al * kDeg, "%.1f");
  v.Title(0, f - v.G(20), "弧板平面图");
  return 1;
}

namespace {

int Axial(CPenSGT* pen, const CZM_Ban_ChiCun& c, bool arched) {
  if (!pen) return 0;
  View v(pen, c.m_fBiLi_BuZhi);
  const float L = c.m_fBanChang, w = c.m_fBanKuan, ct = c.m_fBhcShang, cb = c.m_fBhcXia;
  const float cz = arched ? c.m_fZjTouYingZ : c.m_fZjDuan1, cg = arched ? c.m_fGjTouYingZ : c.m_fGjDuan;
  const int m = c.m_nZjGenShu;
  const float sm = BarSpacing(c);
  Rect(pen, 0, 0, L, w);
  // A straight plate with more than 200 bars gets its outline alone and still counts as drawn; an
  // arch has no such limit.
  if (!arched && m > 200) return 1;
  CoverChain(pen, -w / 3, w, ct, m, sm, cb);
  Dim(pen, -w / 2, w, w, 270);
  for (int k = 0; k < m; ++k) {
    // Saved and restored for each bar, so the colour set here does not carry over to the stirrup
    // dots and the call-out.
    pilex::SgtPenState bar(pen);
    pen->SetJTState(1);
    pen->SetCurColor("1");
    pen->Draw_Line(7, cz, cb + k * sm, L - cz, cb + k * sm, true);
    pen->SetJTState(0);
  }
  // The step and the projection both use the plate radius here, unlike the elevations, which
  // project from the stirrup's own.
  const std::vector<float> xs = arched ? ArchStirrups(L, cg, c.m_nGjJianJu, c.m_fBanJing, c.m_fBanJing,
                                                      c.m_fGjJiao1, c.m_fGjJiao2, false)
                                       : StraightStirrups(L, cg, c.m_nGjJianJu);
  for (float x : xs) {
    pen->Draw_DotSteel(x, cb, 0, 0, nullptr);
    pen->Draw_DotSteel(x, w - ct, 0, 0, nullptr);
  }
  std::vector<float> gaps;
  // The call-out takes the gaps between neighbours, one fewer than the stirrups. Starting at 1
  // also covers an empty list.
  for (size_t i = 1; i < xs.size(); ++i) gaps.push_back(xs[i] - xs[i - 1]);
  // With more than 100 gaps the view ends here: outline, chains, bars and dots are drawn, the
  // call-out and the title are not.
  if (gaps.size() > 100) return 1;
  const float q = arched ? v.G(10) : w / 4;
  pen->Draw_LeaderSteelDim(cg, cb, q, q, L, 0, static_cast<int>(gaps.size()), gaps.data(), c.m_pszGjText, "TR",
                           c.m_nGjBianHao, 1, 0, "");
  v.Title(L / 2, -v.G(20), "轴面图");
  return 1;
}

}  // namespace

int CZM_SGT_Ban_ZhouMian_Gong::DrawSGT_ZhiBan(CPenSGT* pen) const { return Axial(pen, m_c, false); }
int CZM_SGT_Ban_ZhouMian_Gong::DrawSGT(CPenSGT* pen) const { return Axial(pen, m_c, true); }

int CZM_SGT_Ban_ChiCun_ZhiBan::DrawSGT(CPenSGT* pen) const {
  if (!pen) return 0;
  View v(pen, m_c.m_fBiLi_ChiCun);
  const float L = m_c.m_fBanChang, t = m_c.m_fBanHou, h10 = v.G(10);
  Rect(pen, 0, 0, L, t);
  pen->Draw_Line(7, 0, t / 2, L, t / 2, true);
  // The dimensions carry letters instead of measured values.
  pen->Draw_AlignedDim(0, 0, -h10, L, -h10, 0, -h10, "TC", "l");
  pen->Draw_AlignedDim(0, L + h10, 0, L + h10, t, L + h10, 0, "TC", "b");
  v.Title(L / 2, -v.G(25), "尺寸图");
  return 1;
}

int CZM_SGT_Ban_ChiCun_HuBan::DrawSGT(CPenSGT* pen) const {
  if (!pen) return 0;
  const float L = m_c.m_fBanChang, t = m_c.m_fBanHou, f = m_c.m_fShiGao;
  const Arch A(L, f);
  if (!(A.R > 0)) return 0;
  View v(pen, m_c.m_fBiLi_ChiCun);
  const float R = A.R, al = A.alpha, Ri = R - t / 2, Ro = R + t / 2, k = L / 10;
  // A chord at least as long as the radius counts as deep. L = 6000 with f = 1000 has R = 5000 and
  // is deep; L = 4000 with f = 400 has R = 5200 and is not.
  const bool deep = !(L < R);
  // A deep arch has its centre at the origin, since lines and angles are drawn from it; a shallow
  // one has its chord at y = 0, its centre lying far below.
  const float cx = 0, cy = deep ? 0 : -(R - f);
  pen->Draw_Arc(6, cx, cy, Ri, A.th1, A.th2, true);
  pen->Draw_Arc(6, cx, cy, Ro, A.th1, A.th2, true);
  for (float th : {A.th1, A.th2}) {
    const float ox = cx + Ro * Cosd(th), oy = cy + Ro * Sind(th);
    if (deep) pen->Draw_Line(6, ox, oy, cx, cy, true);
    else pen->Draw_Line(6, ox, oy, cx + Ri * Cosd(th), cy + Ri * Sind(th), true);
  }
  pen->Draw_Arc(7, cx, cy, R, A.th1, A.th2, true);
  const float sa = std::sin(al), ca = std::cos(al);
  pen->Draw_AlignedDim(0, -R * sa, -k, -R * sa + L, -k, -R * sa, -k, "TC", "l");
  // Height of the chord in the chosen coordinates: R * ca above the centre for a deep arch, 0 for
  // a shallow one. Adding f reaches the crown of the middle surface in both cases.
  const float fy = deep ? R * ca : 0;
  pen->Draw_AlignedDim(0, R * sa + k, fy, R * sa + k, fy + f, R * sa + k, fy, "TC", "f");
  if (deep) {
    pen->Draw_Line(6, cx, cy, cx, cy + Ro, true);
    pen->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    pen->SetCurStyle("HZ");
    CString half;
    half.Format("%.1f度", al * kDeg);
    // The two halves meet at 90°, because th1 plus the half angle is 90, so both carry the same
    // text.
    pen->Draw_AngularDim(0, cx, cy, A.th1, al * kDeg, R / 2, k / 2, "TC", half.GetString());
    pen->Draw_AngularDim(0, cx, cy, 90, al * kDeg, R / 2, k / 2, "TC", half.GetString());
  }
  v.Title(0, -v.G(25), "尺寸图");
  return 1;
}

int CZM_SGT_Ban_GangJin_ZhiBan::DrawSGT(CPenSGT* pen) const {
  if (!pen) return 0;
  View v(pen, m_c.m_fBiLi_GangJin);
  const float L = m_c.m_fBanChang, w = m_c.m_fBanKuan, t = m_c.m_fBanHou, h5 = v.G(5);
  // The bar is shown by its straight length; its hooks are in the table's ZC.
  pen->Draw_PLineSteel(5, 0, 0, L, 0, 0, 0, -1, -1, 1, 0, 2);
  CString s;
  s.Format("%s l=ZC", m_c.m_pszZjText);
  pen->Draw_Text(0, L / 2, -h5, 0, s.GetString(), "BL");
  // Its top edge lies two h5 below the bar, leaving room for the bar's text between them.
  pen->Draw_RectBinder(L / 2, -2 * h5 - w, t, w, 0, 0, 0);
  s.Format("%s l=GC", m_c.m_pszGjText);
  pen->Draw_Text(0, L / 2 - t, -3 * h5 - w, 0, s.GetString(), "BL");
  v.Title(L / 2, -2 * h5 - w - v.G(20), "钢筋图");
  return 1;
}

int CZM_SGT_Ban_GangJin_HuBan::DrawSGT(CPenSGT* pen) const {
  if (!pen) return 0;
  const float L = m_c.m_fBanChang, w = m_c.m_fBanKuan, t = m_c.m_fBanHou, f = m_c.m_fShiGao;
  const Arch A(L, f);
  if (!(A.R > 0)) return 0;
  View v(pen, m_c.m_fBiLi_GangJin);
  const float R = A.R, al = A.alpha, h5 = v.G(5);
  const bool deep = !(L < R);
  const float cx = 0, cy = deep ? 0 : -(R - f), dz = static_cast<float>(m_c.m_nZjZhiJing);
  // Hook sizes as multiples of the bar diameter. For a bar of 20 the half circle has a radius of u
  // / 2 = 50 and the straight tail a length of 2 * u = 200.
  const float u = 5 * dz, vv = 4 * dz;
  {
    pilex::SgtPenState bars(pen);
    pen->SetJTState(1);
    // The bars are drawn a full thickness to either side of the middle radius, further apart than
    // the plate's faces at half a thickness.
    for (float r : {R - t, R + t}) {
      pen->Draw_Arc(19, cx, cy, r, A.th1, A.th2, true);
      // For each end: its angle, the start of the half circle and the direction of the tail. The
      // half circle bulges past the end of the bar and the tail runs back along it, so the signs
      // are mirrored between the two ends.
      const float hooks[2][3] = {{A.th1, A.th1 - 180, A.th1 + 90}, {A.th2, A.th2, A.th2 - 90}};
      for (const auto& hk : hooks) {
        const float th = hk[0];
        pen->Draw_Arc(19, cx + (r - vv / 2) * Cosd(th), cy + (r - vv / 2) * Sind(th), u / 2, hk[1], hk[1] + 180,
                      true);
        const float tx = cx + (r - vv) * Cosd(th), ty = cy + (r - vv) * Sind(th);
        pen->Draw_Line(19, tx, ty, tx + 2 * u * Cosd(hk[2]), ty + 2 * u * Sind(hk[2]), true);
      }
    }
    pen->SetJTState(0);
  }
  if (deep) {
    pilex::SgtPenState arrows(pen);
    pen->SetJTState(1);
    // Each radius line halves one side of the arc: for end angles of 53.13° and 126.87° they stand
    // at 71.57° and 108.43°.
    const float angles[2] = {A.th1 + al * kDeg / 2, A.th2 - al * kDeg / 2}, radii[2] = {R - t, R + t};
    const char* names[2] = {"Nr", "Wr"};
    for (int i = 0; i < 2; ++i) {
      const float tx = cx + radii[i] * Cosd(angles[i]), ty = cy + radii[i] * Sind(angles[i]);
      pen->Draw_Line(6, cx, cy, tx, ty, true);
      const float c = Cosd(A.th1 / 2), s = Sind(A.th1 / 2);
      pen->Draw_Line(6, tx, ty, tx - c * t / 10, ty - c * t / 10, true);
      pen->Draw_Line(6, tx, ty, tx + s * t / 10, ty - c * t / 10, true);
      pen->Draw_Text(0, (cx + tx) / 2, (cy + ty) / 2 + t / 10, angles[i], names[i], "BL");
    }
    pen->SetJTState(0);
  }
  CString s;
  s.Format("%s l=WZC", m_c.m_pszZjText);
  pen->Draw_Text(0, -w / 2, cy + R, 0, s.GetString(), "BL");
  s.Format("%s l=NZC", m_c.m_pszZjText);
  pen->Draw_Text(0, -w / 2, cy + R - 2 * t, 0, s.GetString(), "BL");
  // Lower edge of the stirrup, which is w high. Under a deep arch its top is h5 below the centre;
  // a shallow one moves it down by another three rises.
  const float Q = deep ? -h5 - w : -h5 - 3 * f - w;
  pen->Draw_RectBinder(0, Q, t, w, 0, 0, 0);
  s.Format("%s l=GC", m_c.m_pszGjText);
  pen->Draw_Text(0, -w / 2, Q - h5, 0, s.GetString(), "BL");
  v.Title(0, Q - v.G(20), "钢筋图");
  return 1;
}
