// The reinforced column section of the construction drawing: outline,
// stirrups with their inner stirrups and ties, bar dots, and for the
// rectangle and I-section the dimensions, grid axes and call-outs.
#include <cmath>
#include <cstring>
#include <vector>

#include "calcore/ZhuJMResult.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/messages.h"

namespace {

// Draws one column section onto the pen, choosing the rectangle, I-section or circle by m_nJMType.
// Draw_JieMian hides or blanks some marks and labels for the length of the call, checks that the
// needed bars exist, then turns the insertion point into the section's own reference point (t, u).
// For the first two shapes it draws outline and stirrups, then bar dots, then call-outs; the
// circle does all of that in one method. The helpers share three drawing sizes: bar dot diameter
// d, stirrup width w and offset c. Draw_JieMian_Error is a separate entry that gives only an
// outline with basic dimensions.
constexpr int kNoMark = -10000;

// The outline is closed only if the caller repeats the first point at the end. The point count
// comes from xs, so ys must be at least as long. Zero bulges make each segment straight.
void Outline(CPenSGT* pen, const std::vector<float>& xs, const std::vector<float>& ys) {
  const std::vector<float> bulges(xs.size(), 0.0f);
  pen->Draw_PLine(4, static_cast<int>(xs.size()), xs.data(), ys.data(), bulges.data(), 1, nullptr, nullptr);
}

void Dim2(CPenSGT* pen, float x1, float y1, float x2, float y2, float px, float py) {
  pen->Draw_AlignedDim(2, x1, y1, x2, y2, px, py, "TC", nullptr, nullptr, nullptr);
}

// A dimension of `len` from (x, y) along 0° or 270°, its line through the start.
void DimLen(CPenSGT* pen, float x, float y, float len, float angle) {
  pen->Draw_AlignedDim(2, x, y, len, angle, "TC", nullptr, nullptr, nullptr);
}

// The I-section outline with bottom centre (t, u).
void IOutline(CPenSGT* pen, const CZhuJMData& d, float t, float u) {
  const float B = d.m_fB, H = d.m_fH;
  Outline(pen,
          {t - d.m_fBf / 2, t + d.m_fBf / 2, t + d.m_fBf / 2, t + B / 2, t + B / 2, t + d.m_fBf1 / 2, t + d.m_fBf1 / 2,
           t - d.m_fBf1 / 2, t - d.m_fBf1 / 2, t - B / 2, t - B / 2, t - d.m_fBf / 2, t - d.m_fBf / 2},
          {u, u, u + d.m_fHf, u + d.m_fHf + d.m_fDh, u + H - d.m_fHf1 - d.m_fDh1, u + H - d.m_fHf1, u + H, u + H,
           u + H - d.m_fHf1, u + H - d.m_fHf1 - d.m_fDh1, u + d.m_fHf + d.m_fDh, u + d.m_fHf, u});
}

// Marks the drawing of mode 2 leaves out, remembered and put back.
class MarkScope {
 public:
  // Values are saved whether or not they are cleared, so the destructor needs no case distinction.
  // The four edges are saved row by row, while the all-round bars of the circle have only their
  // first row saved.
  MarkScope(CZhuXuanJinRes& s, bool clear) {
    for (CZongJinOneEdge* e : {&s.m_ZJShang, &s.m_ZJXia, &s.m_ZJZuo, &s.m_ZJYou})
      for (CZongJinPai& p : e->m_Pai) Keep(p.m_nBianHao1), Keep(p.m_nBianHao2);
    Keep(s.m_GuJin1.m_nBianHao);
    for (CYiYuanJin* y : {&s.m_YYJShang, &s.m_YYJXia}) Keep(y->m_nBianHao1), Keep(y->m_nBianHao2);
    Keep(s.m_ZJAll.m_Pai[0].m_nBianHao1), Keep(s.m_ZJAll.m_Pai[0].m_nBianHao2);
    if (clear)
      for (auto& [p, v] : m_kept) *p = kNoMark;
  }
  // Runs on the early returns of Draw_JieMian as well, so a refused drawing also leaves the marks
  // as they were.
  ~MarkScope() {
    for (auto& [p, v] : m_kept) *p = v;
  }
  // A copy would hold the same addresses and write the old values back a second time, at a moment
  // nobody chose.
  MarkScope(const MarkScope&) = delete;
  MarkScope& operator=(const MarkScope&) = delete;

 private:
  // Stores the address of the mark itself, so the result object must outlive the scope and its
  // rows must not be moved or resized meanwhile.
  void Keep(int& m) { m_kept.emplace_back(&m, m); }
  std::vector<std::pair<int*, int>> m_kept;
};

// An axis label "0" means no label of its own: drawn blank, kept as it was.
class LabelScope {
 public:
  explicit LabelScope(char* label) : m_p(label) {
    // Copies the whole buffer, not just the text, so label must point to at least kLabelSize
    // chars. The replacement " " is as long as "0" and always fits.
    std::memcpy(m_keep, label, sizeof m_keep);
    if (std::strcmp(label, "0") == 0) std::strcpy(label, " ");
  }
  ~LabelScope() { std::memcpy(m_p, m_keep, sizeof m_keep); }
  LabelScope(const LabelScope&) = delete;
  LabelScope& operator=(const LabelScope&) = delete;

 private:
  char* m_p;
  char m_keep[CZhuJMData::kLabelSize];
};

// Looks at no more than the three rows that Draw_GangJin draws. An edge without rows passes, which
// is why callers test m_nPaiShu >= 1 separately where an edge is required.
bool RowsHoldBars(const CZongJinOneEdge& e) {
  for (int k = 0; k < e.m_nPaiShu && k < 3; ++k)
    if (e.m_Pai[k].m_nNum < 1) return false;
  return true;
}

}  // namespace

// Returns 0 when there is no pen, no data or a needed bar row is absent, and in those cases
// nothing is drawn. Marks and labels are changed in place while it runs, so another reader of the
// same data would see the temporary values.
int CZhuJMResult::Draw_JieMian(float X, float Y, CPenSGT* pen, float scale) {
  if (!pen || !m_pData) return 0;
  CZhuJMData& d = *m_pData;
  CZhuXuanJinRes& s = m_XuanJinRes;
  MarkScope marks(s, m_nDrawMode == 2);
  LabelScope ly(d.m_szZhouHaoY), lx(d.m_szZhouHaoX);
  bool ok = true;
  if (d.m_nJMType == 0) {
    // The direction decides which pair of faces must have rows: top and bottom for 1, otherwise
    // left and right. Rows that top and bottom do have must hold bars in either case.
    if (d.m_nFangXiang == 1)
      ok = s.m_ZJShang.m_nPaiShu >= 1 && s.m_ZJXia.m_nPaiShu >= 1;
    else
      ok = s.m_ZJZuo.m_nPaiShu >= 1 && s.m_ZJYou.m_nPaiShu >= 1;
    ok = ok && RowsHoldBars(s.m_ZJShang) && RowsHoldBars(s.m_ZJXia);
  } else if (d.m_nJMType == 1) {
    ok = s.m_ZJShang.m_nPaiShu >= 1 && s.m_ZJXia.m_nPaiShu >= 1 && RowsHoldBars(s.m_ZJShang) &&
         RowsHoldBars(s.m_ZJXia);
  } else if (d.m_nJMType == 2) {
    ok = !s.m_ZJAll.m_szPaiPJ[0].IsEmpty();
  }
  if (!ok) return 0;
  const float B = d.m_fB, AX = d.m_fZhouXianX, AY = d.m_fZhouXianY;
  if (d.m_nJMType == 0 || d.m_nJMType == 1) {
    // (X, Y) is where the axes cross; AX and AY run from the section's left and bottom edges to
    // them. So t is the centre line and u the bottom edge: with X = 0, B = 400 and AX = 100, t is
    // 100 and the left edge lies at -100. The I-section measures from its bottom flange.
    const float t = X + (d.m_nJMType == 0 ? B : d.m_fBf) / 2 - AX, u = Y - AY;
    d.m_nJMType == 0 ? Draw_JieMian_JX(t, u, pen, scale) : Draw_JieMian_GZX(t, u, pen, scale);
    Draw_GangJin(t, u, pen, scale);
    Draw_GangJin_BiaoZhu(t, u, pen, scale);
  } else if (d.m_nJMType == 2) {
    // Unlike the other shapes, the circle takes its centre as (t, u), hence the added radius in
    // both directions.
    Draw_JieMian_YX(X + B / 2 - AX, Y + B / 2 - AY, pen, scale, 1);
  }
  return 1;
}

int CZhuJMResult::Draw_JieMian_JX(float t, float u, CPenSGT* pen, float) const {
  const CZhuJMData& D = *m_pData;
  const CZhuXuanJinRes& s = m_XuanJinRes;
  const float B = D.m_fB, H = D.m_fH;
  const float d = m_fDrawZongJinD, w = m_fDrawGuJinW, c = m_fDrawGuJinOffset;
  Outline(pen, {t - B / 2, t + B / 2, t + B / 2, t - B / 2, t - B / 2}, {u, u, u + H, u + H, u});
  const bool tb = D.m_nFangXiang == 1;
  // Nx counts the legs standing side by side across the width, Ny those stacked over the depth.
  // m_GuJin1 belongs to the primary direction, so the two swap with m_nFangXiang.
  const int Nx = tb ? s.m_GuJin1.m_nZhiShu : s.m_GuJin2.m_nZhiShu;
  const int Ny = tb ? s.m_GuJin2.m_nZhiShu : s.m_GuJin1.m_nZhiShu;
  // The stirrup line runs at c - w/2 from the concrete face and bar centres at c + d/2, so the two
  // meet at c. With B = 300, c = 30 and w = 4 the stirrup is 244 wide, from t - 122 to t + 122.
  const float Bs = B - 2 * c + w, Hs = H - 2 * c + w;
  const float x0 = t - B / 2 + c - w / 2, y0 = u + c - w / 2;
  auto vTie = [&](float x) { pen->Draw_StrainSteel(x, u + c + d / 2, x, u + H - c - d / 2); };
  auto hTie = [&](float y) { pen->Draw_StrainSteel(t - B / 2 + c + d / 2, y, t + B / 2 - c - d / 2, y); };
  const float yc = u + H / 2;
  if (G_QkEnv.m_bPolygonStirrup != 0 && Nx != 2 && Ny != 2) {
    pen->Draw_RectBinder(x0, y0, Bs, Hs, 0, 1, 0);
    auto inRange = [](int n) { return n >= 3 && n <= 5; };
    // For counts outside 3 to 5 the form ends here with the outer stirrup alone.
    if (!inRange(Nx) || !inRange(Ny)) return 1;
    const float Bi = B - 2 * c - d, Hi = H - 2 * c - d;
    // Half the flat side of the polygon, chosen so its corners fall on evenly spaced bars. With
    // corner bars Bi = 360 apart and four legs, bars stand 120 apart and the inner two at ±60,
    // which is Bi / 6. With three legs the side shrinks to the width of the single middle bar.
    const float ax = Nx == 3 ? d / 2 : Nx == 4 ? Bi / 6 : Bi / 4;
    const float ay = Ny == 3 ? d / 2 : Ny == 4 ? Hi / 6 : Hi / 4;
    const float xe = B / 2 - c + w / 2, yb = u + c - w / 2, yt = u + H - c + w / 2;
    // Eight corners, anticlockwise from the left end of the bottom side. The insertions below rely
    // on this order: position 5 falls between the two top corners, position 7 between the two left
    // ones.
    std::vector<float> px = {t - ax, t + ax, t + xe, t + xe, t + ax, t - ax, t - xe, t - xe};
    std::vector<float> py = {yb, yb, yc - ay, yc + ay, yt, yt, yc + ay, yc - ay};
    int index = 5;
    if (Nx == 3 && (Ny == 3 || Ny == 4)) {
      // The extra point sits slightly outside the middle of the short side. index stays 5 and so
      // names this new point.
      px.insert(px.begin() + 5, t), py.insert(py.begin() + 5, yt + w / 10);
    } else if (Nx == 4 && Ny == 3) {
      px.insert(px.begin() + 7, t - xe - w / 10), py.insert(py.begin() + 7, yc);
      index = 7;
    } else if (Nx == 3 && Ny == 5) {
      index = 6;
    }
    pen->Draw_PolygonBinder(static_cast<int>(px.size()), px.data(), py.data(), index, 0);
    // The middle one of five bars lies between the polygon's corners, so it gets its own tie, one
    // in each direction that has five.
    if (Nx == 5 && (Ny == 4 || Ny == 3)) vTie(t);
    if ((Nx == 4 || Nx == 3) && Ny == 5) hTie(yc);
    if (Nx == 5 && Ny == 5) vTie(t), hTie(yc);
    return 1;
  }
  // Primary legs spread across the width (vertical elements) or the depth.
  const int primary = tb ? Nx : Ny, secondary = tb ? Ny : Nx;
  auto stirrup = [&](bool vertical, float start, float len) {
    if (vertical)
      pen->Draw_RectBinder(start, y0, len, Hs, 0, 1, 0);
    else
      pen->Draw_RectBinder(x0, start, Bs, len, 0, 1, 0);
  };
  auto centreTie = [&](bool vertical) { vertical ? vTie(t) : hTie(yc); };
  const bool pv = tb;
  const float pE = pv ? Bs : Hs, pS = pv ? x0 : y0;
  switch (primary) {
    case 2: pen->Draw_RectBinder(x0, y0, Bs, Hs, 0, 1, 0); break;
    case 3:
      centreTie(pv);
      pen->Draw_RectBinder(x0, y0, Bs, Hs, 0, 1, 0);
      break;
    case 4:
      // Two overlapping stirrups give four evenly spaced legs: for pE = 300 they span 0 to 200 and
      // 100 to 300. The five-leg case works alike with 0 to 225 and 75 to 300, and its tie at 150
      // fills the gap.
      stirrup(pv, pS, 2 * pE / 3);
      stirrup(pv, pS + pE / 3, 2 * pE / 3);
      break;
    case 5:
      centreTie(pv);
      stirrup(pv, pS, 3 * pE / 4);
      stirrup(pv, pS + pE / 4, 3 * pE / 4);
      break;
    default: break;  // no primary form for this count; the other direction still gets its own
  }
  // Secondary elements: ties (horizontal when the primary ones are vertical)
  // or stirrups over the middle of the other extent.
  const bool sv = !pv;
  const float E = sv ? Bs : Hs, S = sv ? x0 : y0;
  const float mid = sv ? t : yc;
  auto tieAt = [&](float at) { sv ? vTie(at) : hTie(at); };
  // The secondary direction adds only inner legs, since the primary stirrups already close its two
  // outer ones; a count of 2 therefore draws nothing here.
  if (D.m_bDanXiang != 0) {
    if (secondary == 3) tieAt(mid);
    if (secondary == 4) {
      // Moves the tie from the sixth point towards the middle by half a stirrup width and half a
      // bar, so it passes beside the bar. For E = 300, w = 4 and d = 20 the ties stand 38 from the
      // middle.
      const float o = E / 6 - w / 2 - d / 2;
      tieAt(mid - o), tieAt(mid + o);
    }
    if (secondary == 5) {
      const float o = E / 4 - w / 2 - d / 2;
      tieAt(mid), tieAt(mid - o), tieAt(mid + o);
    }
  } else {
    if (secondary == 3) tieAt(mid);
    // Covers the middle third, so its two legs complete four even ones; the five-leg case takes
    // the middle half plus a centre tie.
    if (secondary == 4) stirrup(sv, S + E / 3, E / 3);
    if (secondary == 5) tieAt(mid), stirrup(sv, S + E / 4, E / 2);
  }
  return 1;
}

int CZhuJMResult::Draw_JieMian_GZX(float t, float u, CPenSGT* pen, float) const {
  const CZhuJMData& D = *m_pData;
  const CZhuXuanJinRes& s = m_XuanJinRes;
  const float B = D.m_fB, H = D.m_fH;
  const float d = m_fDrawZongJinD, w = m_fDrawGuJinW, c = m_fDrawGuJinOffset;
  IOutline(pen, D, t, u);
  const bool oneLeg = s.m_GuJin1.m_nZhiShu == 1;
  // Position of the first bar in the edge's first row, or 0 when that row is empty, so the lookup
  // never indexes an empty array.
  auto firstPos = [](const CZongJinOneEdge& e) {
    return e.m_Pai[0].m_arrGangJin.GetSize() > 0 ? e.m_Pai[0].m_arrGangJin[0].m_fX : 0.0f;
  };
  // One flange: sign +1 the bottom one (from u up), -1 the top one (from u + H down).
  auto flange = [&](float bf, float hf, float dh, int sign, float p) {
    const float base = sign > 0 ? u : u + H;
    // Offsets count from the flange's outer face into the section, so one list of points serves
    // both flanges, mirrored by sign.
    auto Y = [&](float off) { return base + sign * off; };
    const float in = c - w / 2;
    std::vector<float> xs = {t + B / 2 - in, t + bf / 2 - in, t + bf / 2 - in, t - bf / 2 + in, t - bf / 2 + in,
                             t - B / 2 + in};
    std::vector<float> ys = {Y(hf + dh - in), Y(hf - in), Y(in), Y(in), Y(hf - in), Y(hf + dh - in)};
    if (oneLeg && std::fabs(bf - B) > 0.0001f) {
      // With a single web leg both ends meet on the centre line, carrying the haunch slope on
      // across half the web. For B = 100, bf = 300 and dh = 50 that adds 25. The test above keeps
      // bf - B from being zero.
      const float yy = ys[0] + sign * B * dh / (bf - B);
      xs[0] = xs[5] = t, ys[0] = ys[5] = yy;
    }
    // A thick flange without haunch gets a closed stirrup instead of the open bar. Its start is
    // always the lower edge, so the top flange counts from its underside.
    if (hf > 99.99f && dh < 0.0001f) {
      const float y0 = sign > 0 ? u + c - w / 2 : u + H - hf + c - w / 2;
      pen->Draw_RectBinder(t + p - d / 2 - w / 2, y0, bf - 2 * c + w, hf - 2 * c + w, 0, 1, 0);
      return;
    }
    // Without a haunch the two end points have no slope to follow, and only the four points around
    // the flange remain.
    if (dh < 0.0001f) {
      xs = {xs[1], xs[2], xs[3], xs[4]}, ys = {ys[1], ys[2], ys[3], ys[4]};
    }
    pen->Draw_PLineSteel(1, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, 0, 0, 0, 2);
  };
  flange(D.m_fBf, D.m_fHf, D.m_fDh, 1, firstPos(s.m_ZJXia));
  flange(D.m_fBf1, D.m_fHf1, D.m_fDh1, -1, firstPos(s.m_ZJShang));
  const float Bw = B - 2 * c + w, Hw = H - 2 * c + w;
  const int legs = s.m_GuJin1.m_nZhiShu;
  if (legs == 1 || legs == 3) pen->Draw_StrainSteel(t, u + c + d / 2, t, u + H - c - d / 2);
  if (legs == 2 || legs == 3) pen->Draw_RectBinder(t - Bw / 2, u + c - w / 2, Bw, Hw, 0, 1, 0);
  if (!s.m_ZJZuo.m_szPJ.IsEmpty()) {
    const int n = s.m_ZJZuo.m_Pai[0].m_nNum;
    const float a = D.m_fasShang;
    // Spreads n ties evenly over the web between the flanges, lengthened by a at both ends. With H
    // = 800, flanges of 150, a = 35 and n = 3 the step is 142.5, and the outer ties lie 107.5 from
    // the flanges.
    const float g = (H - D.m_fHf1 - D.m_fHf + 2 * a) / (n + 1);
    for (int i = 1; i <= n; ++i) {
      const float yi = u + D.m_fHf - a + i * g;
      pen->Draw_StrainSteel(t - B / 2 + c + d / 2, yi, t + B / 2 - c - d / 2, yi);
    }
  }
  return 1;
}

int CZhuJMResult::Draw_JieMian_YX(float t, float u, CPenSGT* pen, float scale, int withLabels) const {
  const CZhuJMData& D = *m_pData;
  const CZhuXuanJinRes& s = m_XuanJinRes;
  const float Dm = D.m_fB, R = Dm / 2;
  const float d = m_fDrawZongJinD, w = m_fDrawGuJinW, c = m_fDrawGuJinOffset;
  const float Rs = (Dm - 2 * c + w) / 2, Rb = (Dm - 2 * c - d) / 2, L = 14 * scale;
  const float T = pen->m_fSpacingLength;
  const CZongJinPai& row = s.m_ZJAll.m_Pai[0];
  CGangJin a, b;
  a.m_nKind = b.m_nKind = 0;
  a.FromString(row.m_szPJ1);
  b.FromString(row.m_szPJ2);
  const int N = a.m_nCount1 + b.m_nCount1;
  const CString textA = a.ToString(1), textB = b.ToString(1);
  // Stops before anything is drawn. Draw_JieMian does not pass this 0 on and still returns 1.
  if (N > 1000) {
    tell_error(0, "纵筋根数太多!");
    return 0;
  }
  CGangJin g;
  g.m_nKind = 2, g.m_nGrade = D.m_nGJJiBie;
  g.FromString_KnowReinID(s.m_GuJin1.m_szPJ.GetString());
  const CString stirrup = g.ToString(1);
  pen->Draw_Circle(4, t, u, R, true, nullptr, nullptr);
  pen->Draw_CircularBinder(t, u, Rs);
  // Guards the division by N; without bars the circle and stirrup are still drawn.
  if (N >= 1) {
    const std::vector<float> steps(static_cast<size_t>(N), 360.0f / N);
    pen->Draw_DotSteels_Circle(t, u, Rb, 0, N - 1, steps.data());
  }
  if (!withLabels) return 1;
  if (N >= 1) {
    // The horizontal offsets of all three call-outs add up to t + R + L, so their texts line up
    // beside the circle.
    pen->Draw_LeaderSteelDim(t + Rb, u, 0, 0, L + c + d / 2, 0, textA.GetString(), "TR", row.m_nBianHao1, 0, "");
    if (!row.m_szPJ2.IsEmpty()) {
      // The second group is called out at the next bar clockwise from the first. The vertical
      // offset cancels the bar's own height, ending at T / 2 below the bar circle for whatever N.
      const float th = 2 * 3.14159265f / N;
      pen->Draw_LeaderSteelDim(t + Rb * std::cos(th), u - Rb * std::sin(th), 0,
                               -(T / 2 + Rb - Rb * std::sin(th)), R - Rb * std::cos(th) + L, 0, textB.GetString(),
                               "TR", row.m_nBianHao2, 0, "");
    }
  }
  // Between 10 and 15 bars a bar sits near 30°: the stirrup is called out at 45°.
  const bool at45 = N > 9 && N <= 15;
  const float kx = at45 ? 1 / std::sqrt(2.0f) : std::sqrt(3.0f) / 2, ky = at45 ? 1 / std::sqrt(2.0f) : 0.5f;
  pen->Draw_LeaderSteelDim(t + Rs * kx, u + Rs * ky, R - Rs * kx, R - Rs * ky, L, 0, stirrup.GetString(), "TR",
                           s.m_GuJin1.m_nBianHao, 0, "");
  const float AX = D.m_fZhouXianX, AY = D.m_fZhouXianY;
  // An empty label drops the axis and its dimensions. A label "0" has become a blank by now and so
  // still gets both.
  if (D.m_szZhouHaoX[0]) {
    const float yd = u - R - 2 * T;
    // An axis inside the circle splits the diameter, with the total one row lower: for Dm = 600
    // and AX = 200, 200 and 400 above 600. An axis outside adds its distance next to the full
    // diameter.
    if (AX > 0.0001f && AX < Dm - 0.0001f) {
      DimLen(pen, t - R, yd, AX, 0);
      DimLen(pen, t - R + AX, yd, Dm - AX, 0);
      DimLen(pen, t - R, u - R - 3 * T, Dm, 0);
    } else if (AX < -0.0001f) {
      DimLen(pen, t - R + AX, yd, -AX, 0);
      DimLen(pen, t - R, yd, Dm, 0);
    } else if (AX > Dm + 0.0001f) {
      DimLen(pen, t - R, yd, Dm, 0);
      DimLen(pen, t + R, yd, AX - Dm, 0);
    }
    pen->Draw_AxisLine(t - R + AX, u - R - 4 * T, 0, 2 * R + 4.5f * T, D.m_szZhouHaoX, false, true, nullptr, nullptr);
  }
  const float xd = t - R - 2 * T;
  if (D.m_szZhouHaoY[0]) {
    if (AY > 0.0001f && AY < D.m_fH - 0.0001f) {
      // Vertical dimensions run downwards from their start, so this one goes from the top of the
      // circle to the axis and the next from the axis to the bottom.
      DimLen(pen, xd, u + R, 2 * R - AY, 270);
      DimLen(pen, xd, u - R + AY, AY, 270);
    } else if (AY < -0.0001f) {
      DimLen(pen, xd, u + R, Dm, 270);
      DimLen(pen, xd, u - R, -AY, 270);
    } else if (AY > Dm + 0.0001f) {
      DimLen(pen, xd, u - R + AY, AY - Dm, 270);
      DimLen(pen, xd, u + R, Dm, 270);
    }
    pen->Draw_AxisLine(t - R - 3 * T, u - R + AY, 2 * R + 3.5f * T, 0, D.m_szZhouHaoY, false, true, nullptr, nullptr);
  } else {
    DimLen(pen, xd, u + R, Dm, 270);
  }
  return 1;
}

int CZhuJMResult::Draw_GangJin(float t, float u, CPenSGT* pen, float) const {
  const CZhuJMData& D = *m_pData;
  const CZhuXuanJinRes& s = m_XuanJinRes;
  const float B = D.m_fB, H = D.m_fH;
  const float d = m_fDrawZongJinD, c = m_fDrawGuJinOffset, sp = m_fDrawPaiJu;
  // One row's dots; the end bars are the other faces' when `inner`.
  auto row = [&](const CZongJinPai& p, float x, float y, float angle, bool inner) {
    std::vector<float> at;
    const int n = static_cast<int>(p.m_arrGangJin.GetSize());
    for (int j = inner ? 1 : 0; j < (inner ? n - 1 : n); ++j)
      if (p.m_arrGangJin[j].m_nD > 0) at.push_back(p.m_arrGangJin[j].m_fX);
    if (at.empty()) return;
    std::vector<float> gaps;
    for (size_t j = 1; j < at.size(); ++j) gaps.push_back(at[j] - at[j - 1]);
    const float x0 = angle == 0 ? x + at[0] : x, y0 = angle == 0 ? y : y + at[0];
    pen->Draw_DotSteel(x0, y0, angle, static_cast<int>(gaps.size()), gaps.empty() ? nullptr : gaps.data());
  };
  if (s.m_ZJShang.m_fAs > 1.0f) {
    const bool inner = D.m_nFangXiang == 0;
    for (int k = 0; k < s.m_ZJXia.m_nPaiShu && k < 3; ++k)
      row(s.m_ZJXia.m_Pai[k], t, u + c + d / 2 + k * sp, 0, inner);
    for (int k = 0; k < s.m_ZJShang.m_nPaiShu && k < 3; ++k)
      row(s.m_ZJShang.m_Pai[k], t, u + H - c - d / 2 - k * sp, 0, inner);
  }
  if (s.m_ZJZuo.m_fAs > 1.0f) {
    const bool inner = D.m_nFangXiang == 1;
    for (int k = 0; k < s.m_ZJZuo.m_nPaiShu && k < 3; ++k)
      row(s.m_ZJZuo.m_Pai[k], t - B / 2 + c + d / 2 + k * sp, u + H / 2, 90, inner);
    for (int k = 0; k < s.m_ZJYou.m_nPaiShu && k < 3; ++k)
      row(s.m_ZJYou.m_Pai[k], t + B / 2 - c - d / 2 - k * sp, u + H / 2, 90, inner);
  }
  if (D.m_nJMType == 1) {
    if (D.m_fHf1 > 99.99f) {
      // One gap means two dots, placed symmetrically near the flange's inner face: a width of 500
      // with c = 30 and d = 20 puts them at ±210.
      const float gap = D.m_fBf1 - 2 * c - d;
      pen->Draw_DotSteel(t - (D.m_fBf1 / 2 - c - d / 2), u + H - D.m_fHf1 + c + d / 2, 0, 1, &gap);
    }
    if (D.m_fHf > 99.99f) {
      const float gap = D.m_fBf - 2 * c - d;
      pen->Draw_DotSteel(t - (D.m_fBf / 2 - c - d / 2), u + D.m_fHf - c - d / 2, 0, 1, &gap);
    }
  }
  return 1;
}

// Here (x, y) is the bottom centre of the shape, with no axis offset applied. Returns 1 even
// without a pen or data, unlike Draw_JieMian.
int CZhuJMResult::Draw_JieMian_Error(float x, float y, CPenSGT* pen, float, const CString&) const {
  if (!pen || !m_pData) return 1;
  const CZhuJMData& D = *m_pData;
  const float B = D.m_fB, H = D.m_fH, T = pen->m_fSpacingLength;
  // Where the depth dimension measures from; each shape moves it to suit its own left edge, and
  // the dimension line lies a further T to the left.
  float xh = x;
  if (D.m_nJMType == 0) {
    Outline(pen, {x - B / 2, x + B / 2, x + B / 2, x - B / 2, x - B / 2}, {y, y, y + H, y + H, y});
    Dim2(pen, x - B / 2, y - 2.2f * T, x + B / 2, y - 2.2f * T, x + B / 2, y - 3.2f * T);
    xh = x - B / 2 - T;
  } else if (D.m_nJMType == 1) {
    IOutline(pen, D, x, y);
    Dim2(pen, x - D.m_fBf / 2, y - 2.2f * T, x + D.m_fBf / 2, y - 2.2f * T, x + D.m_fBf / 2, y - 3.2f * T);
    xh = x - D.m_fBf / 2 - T;
  } else if (D.m_nJMType == 2) {
    pen->Draw_Circle(4, x, y + B / 2, B / 2, true, nullptr, nullptr);
    xh = x - B / 2;
  } else {
    // No outline for a shape the drawing does not know; its depth still
    // gets a dimension beside the point.
    xh = x - T;
  }
  Dim2(pen, xh, y, xh, y + H, xh - T, y);
  return 1;
}
