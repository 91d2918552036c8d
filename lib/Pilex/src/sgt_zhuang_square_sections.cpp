// The square pile's cross-section, its stirrup detail and the enlarged
// main-bar layout with numbered bars.
#include <algorithm>
#include <cmath>
#include <vector>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_blocks.h"
#include "sgt_io.h"

namespace {

// Text kinds above 7 take the pen's current text height.
constexpr int kOwnHeight = 8;

std::vector<int> Spacings(const CArray<int, int>& a) {
  std::vector<int> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(a[i]);
  return v;
}

int Sum(const std::vector<int>& v) {
  int s = 0;
  for (int x : v) s += x;
  return s;
}

// Rounds to a whole number for dimension texts, so 1199.6 reads 1200.
CString Whole(float v) {
  CString t;
  t.Format("%.f", v);
  return t;
}

// A dimension with nothing to measure is left out.
void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float dx, float dy, const char* key,
         const char* text = nullptr) {
  // The limit is half a unit, not zero, so float remainders that would read as 0 are dropped too.
  if (std::hypot(x2 - x1, y2 - y1) < 0.5f) return;
  pen->Draw_AlignedDim(0, x1, y1, x2, y2, dx, dy, key, text);
}

void Rect(CPenSGT* pen, float x1, float y1, float x2, float y2) {
  pen->Draw_Line(6, x1, y1, x2, y1, true);
  pen->Draw_Line(6, x2, y1, x2, y2, true);
  pen->Draw_Line(6, x2, y2, x1, y2, true);
  pen->Draw_Line(6, x1, y2, x1, y1, true);
}

}  // namespace

namespace pilex {

// Draws one dimension for each run of equal neighbouring spacings, starting at (x, y) along (ux,
// uy). The direction must have length 1, or the drawn lengths no longer match the texts. (ox, oy)
// shifts the dimension line off the measured points. An empty list draws nothing.
void SgtRunChain(CPenSGT* pen, float x, float y, float ux, float uy, float ox, float oy,
                 const std::vector<int>& spacings) {
  float at = 0;
  for (size_t i = 0; i < spacings.size();) {
    size_t j = i;
    while (j < spacings.size() && spacings[j] == spacings[i]) ++j;
    const int count = static_cast<int>(j - i);
    // Spacings 200, 200, 150 give "2*200" over 400, then "150" starting at 400. Equal spacings
    // that are not neighbours stay separate.
    const float len = static_cast<float>(count) * spacings[i];
    CString text;
    if (count == 1) text.Format("%d", spacings[i]);
    else text.Format("%d*%d", count, spacings[i]);
    const float x1 = x + ux * at, y1 = y + uy * at;
    Dim(pen, x1, y1, x1 + ux * len, y1 + uy * len, x1 + ox, y1 + oy, "TC", text.GetString());
    at += len;
    i = j;
  }
}

}  // namespace pilex

// Walks one side's rows from the stirrup inwards and hands positions to the callbacks: tie gets
// the line of each row after the first, bar gets a circle's centre and its bar number. Side 1
// grows upwards from yRow1, the other side downwards. The diameter d must match the mode of the
// last Get_Lc_GuJin call, or the circles miss the stirrup line.
template <class Tie, class Bar>
void CZM_SGT_Zhuang::PlaceBars(int side, float x, float yRow1, float d, Tie tie, Bar bar) const {
  const CRFSteelScheme& s = side == 1 ? m_schemeBei : m_schemeMian;
  const float sigma = side == 1 ? 1.0f : -1.0f;
  const int rows = std::clamp(s.m_nRow, 0, 3);
  const std::vector<CWiresSteel>& row1 = s.m_listRow[0];
  auto pair = [](const CWiresSteel& w) { return w.m_nSteel[0] > 0 && w.m_nSteel[1] > 0; };
  // An inner row's single end bar goes under the outer bar of a paired end
  // bundle, where the stirrup's corner holds it.
  const bool f1 = !row1.empty() && pair(row1.front());
  // Both flags come from the first row but steer the end bundles of every row.
  const bool f2 = !row1.empty() && pair(row1.back());
  const CArray<int, int>& dis = s.m_arrDisWire;
  float yr = yRow1;
  for (int r = 0; r < rows; ++r) {
    if (r > 0) tie(yr);
    const std::vector<CWiresSteel>& row = s.m_listRow[r];
    // a is the axis of the current bundle. All rows start at the edge distance worked out for the
    // first row, so bundles line up across rows.
    float a = x + m_nBianJu_Zuo[side == 1 ? 0 : 1];
    for (size_t k = 0; k < row.size(); ++k) {
      const CWiresSteel& w = row[k];
      const bool first = k == 0, last = k + 1 == row.size();
      const bool p1 = w.m_nSteel[0] > 0, p2 = w.m_nSteel[1] > 0;
      if (p1) {
        float cx = a;
        // A pair straddles the axis: with a = 66 and d = 30 the centres lie at 51 and 81. A single
        // bar stays on the axis unless the end rule moves it.
        if ((f1 && first) || p2) cx = a - d / 2;
        else if (f2 && last) cx = a + d / 2;
        bar(cx, yr + sigma * d / 2, w.m_nSteel[0]);
      }
      if (p2) bar(((f2 && last) || p1) ? a + d / 2 : a, yr + sigma * d / 2, w.m_nSteel[1]);
      // The bundle's second field as 2 stacks the third bar straight over the
      // pair; otherwise the three bars make a triangle.
      if (w.m_nSteel[2] > 0) bar(a, yr + sigma * (w.m_nNum == 2 ? 1.5f : 1.367f) * d, w.m_nSteel[2]);
      // The spacing list is fitted to the first row, so a longer inner row repeats the last
      // spacing instead of reading past the end.
      if (dis.GetSize() > 0) a += dis[std::min(static_cast<int>(k), dis.GetSize() - 1)];
    }
    // Three rows have two distances between them, so the third row does not advance.
    if (r < 2) yr += sigma * s.m_nDisRow[r];
  }
}

// Draws the outline, then both sides' main bars and the side bars inside it. It does not set the
// stirrup insets itself but uses those of the last Get_Lc_GuJin call. The circles are 30 wide, so
// those must be the insets of mode 0, which PrePare_SGTData leaves behind.
int CZM_SGT_Zhuang::Draw_HJM_SGT(CPenSGT* pen, float x, float y) {
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_XT);
  const float b = RecordB(), h = RecordH();
  if (Flanged()) {
    const float db = m_pData->m_Zhuang.m_fDb * 1000, hf = m_pData->m_Zhuang.m_fHf * 1000;
    // Nine points give eight edges, the last point repeating the first to close the outline. The
    // flange sits at the top and overhangs by db on each side.
    const float xs[9] = {x, x + b, x + b, x + b + db, x + b + db, x - db, x - db, x, x};
    const float ys[9] = {y, y, y + h - hf, y + h - hf, y + h, y + h, y + h - hf, y + h - hf, y};
    for (int i = 0; i < 8; ++i) pen->Draw_Line(6, xs[i], ys[i], xs[i + 1], ys[i + 1], true);
  } else {
    Rect(pen, x, y, x + b, y + h);
  }
  // The marks name the elevations of the sheet: back A-A, face D-D, side B-B.
  pen->Draw_SectionLine(x, y, x + b, y, "A", 0, 1);
  pen->Draw_SectionLine(x, y + h, x + b, y + h, "D", 0, 1);
  pen->Draw_SectionLine(x + b, y, x + b, y + h, "B", 0, 1);
  Draw_ZJ_DanCe_Fang(pen, x, y, 1);
  Draw_ZJ_DanCe_Fang(pen, x, y, 0);
  Draw_CeMian_GangJin(pen, x, y);
  pen->SetJTState(1);
  pen->SetCurColor("1");
  pen->SetJTState(0);
  pen->Draw_DrawingName(x + m_fB / 2, y - pen->GetAbsLength(25), "C-C 截面", true, 'B');
  return 1;
}

// Draws one side's bars and dimensions, side 1 from the bottom edge upwards and the other from the
// top edge downwards. The signs in sigma mirror everything, so a change to one side applies to
// both.
int CZM_SGT_Zhuang::Draw_ZJ_DanCe_Fang(CPenSGT* pen, float x, float y, int side) {
  const float u = pen->GetAbsLength(5);
  const float b = m_fB, h = m_fH, c = m_fBHC;
  const float cL = static_cast<float>(m_nLc_Zuo), cR = static_cast<float>(m_nLc_You);
  const float sigma = side == 1 ? 1.0f : -1.0f;
  const CRFSteelScheme& s = side == 1 ? m_schemeBei : m_schemeMian;
  pen->SetJTState(1);
  pen->SetCurColor("2");
  // The stirrup surrounds both sides' bars, so only side 1 draws it.
  if (side == 1) Rect(pen, x + cL, y + c, x + b - cR, y + h - c);
  PlaceBars(
      side, x, side == 1 ? y + c : y + h - c, 30.0f,
      [&](float yr) { pen->Draw_Line(6, x + cL, yr, x + b - cR, yr, true, nullptr, "2"); },
      [&](float cx, float cy, int) { pen->Draw_Circle(6, cx, cy, 15, true); });
  pen->SetJTState(0);

  const float yd = side == 1 ? y - 2 * u : y + h + 2 * u;
  const float eL = static_cast<float>(m_nBianJu_Zuo[side == 1 ? 0 : 1]);
  const std::vector<int> spacings = Spacings(s.m_arrDisWire);
  // Left edge, spacing runs and right edge form one chain that adds up to the full width.
  Dim(pen, x, yd, x + eL, yd, x, yd - sigma * u, "TC");
  pilex::SgtRunChain(pen, x + eL, yd, 1, 0, 0, -sigma * u, spacings);
  const float end = x + eL + Sum(spacings);
  Dim(pen, end, yd, x + b, yd, end, yd - sigma * u, "TC");

  const int rows = std::clamp(s.m_nRow, 0, 3);
  if (side == 0) {
    int o = 0;
    Get_Pai_Dis(o, 1, 0, 0);
    // The end dimensions run to the middle of the first row's bars: cover 50 and single bars give
    // 50 + 15 = 65.
    const float e = m_fBHC + o, Bp = RecordB();
    Dim(pen, x + Bp + 2 * u, y, x + Bp + 2 * u, y + h, x + Bp + 3 * u, y, "TC", Whole(RecordH()).GetString());
    Dim(pen, x, yd + 2 * u, x + b, yd + 2 * u, x, yd + 3 * u, "TC", Whole(Bp).GetString());
    // Both covers are the face side's: the section is drawn symmetric about its middle.
    Dim(pen, x - 2 * u, y, x - 2 * u, y + e, x - 3 * u, y, rows >= 2 ? "TL" : "TC", Whole(e).GetString());
    Dim(pen, x - 2 * u, y + h, x - 2 * u, y + h - e, x - 3 * u, y + h, "TC", Whole(e).GetString());
  }
  int o = 0;
  Get_Pai_Dis(o, 1, 0, side);
  // Row distances are measured from the middle of the first row's bars, where the dimension e ends
  // on the face side.
  float ys = side == 1 ? y + c + o : y + h - c - o;
  for (int r = 0; r + 1 < rows; ++r) {
    const float sp = static_cast<float>(s.m_nDisRow[r]);
    // The last spacing writes its text beside it when too short to hold it.
    const char* key = r + 2 == rows && sp / m_fBiLi_XT <= 2.5f ? "TR" : "TC";
    Dim(pen, x - 2 * u, ys, x - 2 * u, ys + sigma * sp, x - 3 * u, ys, key, Whole(sp).GetString());
    ys += sigma * sp;
  }
  return 1;
}

// Draws the stiffening bars in pairs at the stirrup's left and right legs, going down from the
// innermost face row. Returning early on an empty list is required, since sp[0] is read below.
int CZM_SGT_Zhuang::Draw_CeMian_GangJin(CPenSGT* pen, float x, float y) {
  const std::vector<int> sp = Spacings(m_sideJiaLi.m_arrDis);
  const int n = static_cast<int>(sp.size());
  if (n == 0) return 0;
  const float u = pen->GetAbsLength(5);
  const float b = m_fB, h = m_fH, c = m_fBHC;
  // 15 is the radius of the drawn circles, so they touch the stirrup line from inside.
  const float xl = m_nLc_Zuo + 15.0f, xr = b - m_nLc_You - 15.0f;
  int o = 0;
  Get_Pai_Dis(o, 1, 0, 0);
  // Adds the face side's row distances, so the first spacing counts from its innermost row: three
  // rows 60 apart give 15 + 120 = 135.
  for (int r = 0; r + 1 < std::clamp(m_schemeMian.m_nRow, 0, 3); ++r) o += m_schemeMian.m_nDisRow[r];
  const float yi = y + h - c - o;
  pen->SetJTState(1);
  pen->SetCurColor("2");
  float yb = yi;
  for (int v : sp) {
    yb -= v;
    pen->Draw_Circle(6, x + xl, yb, 15, true);
    pen->Draw_Circle(6, x + xr, yb, 15, true);
  }
  pen->SetCurColor("1");
  const float ya = yi - sp[0];
  // The leader starts at the first bar, so only the n - 1 spacings after it are passed on.
  const std::vector<float> rest(sp.begin() + 1, sp.end());
  float T = 0;
  for (float v : rest) T += v;
  pen->Draw_LeaderSteelDim(x + xl, ya, u, -0.5f * u, T, -90, n - 1, rest.data(), "", "TC", -1, 1, 0, "");
  pen->Draw_LeaderSteelDim(x + xr, ya, -u, -0.5f * u, T, -90, n - 1, rest.data(), "", "TC", -1, 1, 0, "");
  const float x1 = x + xl + u, x2 = x + xr - u;
  // Joins the two leaders at the level of the lowest bars, where one label serves both columns.
  pen->Draw_Line(6, x1, ya - T, x2, ya - T, true);
  const size_t k = m_arrSteel.size();
  // The stiffening bar's entry follows the main bars, and it exists only after PrePare_SGTData ran
  // with the table. Before that the bars are drawn without a label.
  if (k < m_arrSteelAll.size()) {
    const COneSteel& e = m_arrSteelAll[k];
    CString label;
    label.Format("%dN%d %c%d", 2 * n, static_cast<int>(k) + 1, static_cast<char>(129 + e.m_nGrade), e.m_nDia);
    pen->Draw_Text(5, (x1 + x2) / 2, ya - T, 0, label.GetString(), "BC");
  }
  pen->SetJTState(0);
  pilex::SgtRunChain(pen, x + b + u, yi, 0, -1, u, 0, sp);
  return 1;
}

// Draws the stirrup at its real size and the tie bar below it. The insets are recomputed for real
// diameters and stay that way afterwards, so a cross-section drawn next needs Get_Lc_GuJin(0)
// first.
int CZM_SGT_Zhuang::Draw_HJM_GuJin(CPenSGT* pen, float x, float y) {
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_XT);
  Get_Lc_GuJin(2);
  const float u = pen->GetAbsLength(5);
  const float x0 = x + m_nLc_Zuo, y0 = y + m_fBHC;
  const float ds = static_cast<float>(m_sdGuJin.m_nDia);
  // Width and height are taken on the stirrup's centre line, the inner size plus one diameter, as
  // in the length that PrePare_SGTData schedules.
  const float W = (m_fB - m_nLc_Zuo - m_nLc_You) + ds, H = (m_fH - 2 * m_fBHC) + ds;
  pen->SetJTState(1);
  pen->SetCurColor("2");
  pen->SetJTState(0);
  pen->Draw_RectBinder(x0 + W, y0 + H, W, H, 180, 0, 0);
  Dim(pen, x0, y0 - u, x0 + W, y0 - u, x0, y0 - 2 * u, "TC", Whole(W).GetString());
  Dim(pen, x0 + W + u, y0, x0 + W + u, y0 + H, x0 + W + 2 * u, y0, "TC", Whole(H).GetString());
  const size_t n = m_arrSteel.size();
  // "count N number grade diameter" and the length as the form writes it.
  auto label = [&](size_t i, const char* form, float lx, float ly) {
    // The entry must exist, so callers test the index first. A missing count is written as 0.
    const COneSteel& e = m_arrSteelAll[i];
    const int count = i < m_arrGenShu.size() ? m_arrGenShu[i] : 0;
    CString t;
    t.Format(form, count, e.m_nNo, static_cast<char>(129 + e.m_nGrade), e.m_nDia);
    pen->Draw_Text(5, lx, ly, 0, t.GetString(), "BL");
  };
  CString form;
  if (n + 1 < m_arrSteelAll.size()) {
    // The form is built in two passes: the doubled percent signs survive this one, which puts in
    // only the length. A length of 3416 gives "%dN%d%c%d L:3416", and label fills the other four
    // fields.
    form.Format("%%dN%%d%%c%%d L:%d", m_arrSteelAll[n + 1].m_nExtra1);
    label(n + 1, form.GetString(), x0 + W / 2 - 2 * u, y0 + H / 2);
  }
  // Tie bars hold inner rows, so one side with a second row is enough to need them.
  const bool tie = m_schemeBei.m_nRow >= 2 || m_schemeMian.m_nRow >= 2;
  if (tie) {
    CGangJin g;
    g.m_nKind = 1;
    g.FromString(m_szLaJie);
    const float t = static_cast<float>(g.m_nDiameter1);
    const float xs[2] = {x0, x0 + W}, ys[2] = {y0 - 5 * u, y0 - 5 * u};
    pen->Draw_PLineBinder(t, 2, xs, ys, nullptr, 10 * t, 10 * t, 0);
    // The tie reaches around the stirrup: W = 938, stirrup 10 and tie 8 give 938 + 10 + 16 = 964.
    // The hooks add 14.15 diameters, 113.2 here, so 1077 is scheduled.
    const float Lt = W + ds + 2 * t;
    Dim(pen, x0, y0 - 6 * u, x0 + W, y0 - 6 * u, x0 + W, y0 - 7 * u, "TC", Whole(Lt).GetString());
    // Both hooks' lengths are scheduled with the bar.
    const float len = Lt + 7.9f * t + 6.25f * t;
    if (n + 2 < m_arrSteelAll.size()) {
      m_arrSteelAll[n + 2] = COneSteel{static_cast<int>(n) + 3, g.m_nGrade, g.m_nDiameter1, static_cast<int>(len), 0};
      if (n + 2 < m_arrGenShu.size()) m_arrGenShu[n + 2] = m_nLaJieNum;
      form.Format("%%dN%%d%%c%%d L: %.f", len);
      label(n + 2, form.GetString(), x0 + W / 2 - 2 * u, y0 - 5 * u + 0.2f * u);
    }
  }
  pen->SetJTState(1);
  pen->SetCurColor("1");
  pen->SetJTState(0);
  pen->Draw_DrawingName(x + m_fB / 2, y0 - pen->GetAbsLength(20) - (tie ? 5 * u : 0), "C-C 截面箍筋图", true, 'B');
  return 1;
}

// Draws the main bars enlarged, with numbered circles of 50. When the scale is larger than the
// cross-section's, the height is cut short by a pair of break lines while the width stays whole.
int CZM_SGT_Zhuang::Draw_ZJBZ_SGT(CPenSGT* pen, float x, float y) {
  pilex::SgtPenState state(pen);
  const float s2 = m_fBiLi_ZJ, s1 = m_fBiLi_XT;
  pen->SetCurBiLi(s2);
  Get_Lc_GuJin(1);
  const float b = RecordB(), h = RecordH();
  const bool broken = s2 < s1;
  float depth = h, hh = h;
  if (broken) {
    // Gives the enlarged view the same height on paper as the cross-section: 800 at scales 50 and
    // 25 is drawn as 400.
    hh = s2 / s1 * h;
    float m = 2 * (m_fBHC + 50) + 100;
    // One row-spacing entry per row of each side: the room kept beyond the
    // innermost row keeps the break lines clear of the bars.
    for (const CRFSteelScheme* s : {&m_schemeBei, &m_schemeMian})
      for (int r = 0; r < std::clamp(s->m_nRow, 0, 3); ++r) m += s->m_nDisRow[r];
    // The bars may need more than that. Cover 50 and two 60 entries on each side give 300 + 240 =
    // 540, which then replaces 400.
    depth = std::max(hh, m);
  }
  // The lower part ends at half and the upper begins 50 higher: a depth of 540 puts the break
  // lines at 220 and 270.
  const float half = (depth - 100) / 2;
  // Draws only the part below the break and the two break lines. Each outline adds its own upper
  // part.
  auto brokenSides = [&](float xl, float xr) {
    pen->Draw_Line(6, x, y, x + b, y, true);
    pen->Draw_Line(6, xl, y, xl, y + half, true);
    pen->Draw_Line(6, xr, y, xr, y + half, true);
    pen->Draw_BreakLine(x, y + half, x + b, y + half);
    pen->Draw_BreakLine(x, y + half + 50, x + b, y + half + 50);
  };
  if (!Flanged()) {
    if (!broken) {
      Rect(pen, x, y, x + b, y + h);
    } else {
      brokenSides(x, x + b);
      pen->Draw_Line(6, x, y + depth, x + b, y + depth, true);
      pen->Draw_Line(6, x, y + depth, x, y + half + 50, true);
      pen->Draw_Line(6, x + b, y + depth, x + b, y + half + 50, true);
    }
  } else {
    const float db = m_pData->m_Zhuang.m_fDb * 1000, hf = m_pData->m_Zhuang.m_fHf * 1000;
    if (!broken) {
      const float xs[9] = {x, x + b, x + b, x + b + db, x + b + db, x - db, x - db, x, x};
      const float ys[9] = {y, y, y + h - hf, y + h - hf, y + h, y + h, y + h - hf, y + h - hf, y};
      for (int i = 0; i < 8; ++i) pen->Draw_Line(6, xs[i], ys[i], xs[i + 1], ys[i + 1], true);
    } else {
      brokenSides(x, x + b);
      const float yt = y + depth, yf = yt - hf;
      pen->Draw_Line(6, x - db, yt, x + b + db, yt, true);
      pen->Draw_Line(6, x - db, yt, x - db, yf, true);
      pen->Draw_Line(6, x + b + db, yt, x + b + db, yf, true);
      // A flange deeper than the drawn upper part leaves no web to show.
      if (hh / 2 > hf) {
        pen->Draw_Line(6, x - db, yf, x, yf, true);
        pen->Draw_Line(6, x + b + db, yf, x + b, yf, true);
        pen->Draw_Line(6, x, yf, x, y + half + 50, true);
        pen->Draw_Line(6, x + b, yf, x + b, y + half + 50, true);
      }
    }
  }
  // Both sides get the shortened depth, so the face side's bars hang from the drawn top edge and
  // not from the real one.
  Draw_ZJBZ_DanCe_Fang(pen, depth, x, y, 1, broken);
  Draw_ZJBZ_DanCe_Fang(pen, depth, x, y, 0, broken);
  pen->SetJTState(1);
  pen->SetCurColor("1");
  pen->SetJTState(0);
  pen->Draw_DrawingName(x + m_fB / 2, y - pen->GetAbsLength(25), "桩竖向主筋布置图", true, 'B');
  return 1;
}

int CZM_SGT_Zhuang::Draw_ZJBZ_DanCe_Fang(CPenSGT* pen, float depth, float x, float y, int side, int broken) {
  const float s2 = m_fBiLi_ZJ;
  const float Bp = RecordB(), c = m_fBHC;
  const float cL = static_cast<float>(m_nLc_Zuo), W = Bp - m_nLc_Zuo - m_nLc_You;
  const float u = pen->GetAbsLength(5);
  const float sigma = side == 1 ? 1.0f : -1.0f;
  // Must stay the same formula as in Draw_ZJBZ_SGT, or the stirrup's legs no longer stop at the
  // break lines.
  const float half = (depth - 100) / 2;
  const CRFSteelScheme& s = side == 1 ? m_schemeBei : m_schemeMian;
  pen->SetJTState(1);
  pen->SetCurColor("2");
  if (side == 1) {
    const float x1 = x + cL, x2 = x + cL + W, y1 = y + c, y2 = y + depth - c;
    if (!broken) {
      Rect(pen, x1, y1, x2, y2);
    } else {
      pen->Draw_Line(6, x1, y1, x2, y1, true);
      pen->Draw_Line(6, x1, y1, x1, y + half, true);
      pen->Draw_Line(6, x2, y1, x2, y + half, true);
      pen->Draw_Line(6, x1, y2, x2, y2, true);
      pen->Draw_Line(6, x1, y2, x1, y + half + 50, true);
      pen->Draw_Line(6, x2, y2, x2, y + half + 50, true);
    }
  }
  pen->SetJTState(0);
  // The diameter 50 belongs to the insets of Get_Lc_GuJin(1), which Draw_ZJBZ_SGT sets before
  // calling here.
  PlaceBars(
      side, x, side == 1 ? y + c : y + depth - c, 50.0f,
      [&](float yr) {
        pen->SetJTState(1);
        pen->SetCurColor("2");
        pen->Draw_Line(6, x + cL, yr, x + cL + W, yr, true);
        pen->SetJTState(0);
      },
      [&](float cx, float cy, int no) {
        CString t;
        t.Format("%d", no);
        Draw_CirText(pen, cx, cy, 50, t.GetString(), 50);
      });

  const float yd = side == 1 ? y - u : y + depth + u;
  const float eL = static_cast<float>(m_nBianJu_Zuo[side == 1 ? 0 : 1]);
  const std::vector<int> spacings = Spacings(s.m_arrDisWire);
  // An edge distance shorter than 2 on paper moves its text outwards, left here and right at the
  // other end.
  Dim(pen, x, yd, x + eL, yd, x, yd - sigma * u, eL / s2 < 2 ? "TL" : "TC");
  pilex::SgtRunChain(pen, x + eL, yd, 1, 0, 0, -sigma * u, spacings);
  const float end = x + eL + Sum(spacings), r = Bp - eL - Sum(spacings);
  Dim(pen, end, yd, x + Bp, yd, end, yd - sigma * u, r / s2 < 2 ? "TR" : "TC");
  if (side == 0) {
    // The text gives the real height, because the drawn line is only depth long when the view is
    // broken.
    Dim(pen, x - u, y, x - u, y + depth, x - 2 * u, y, "TC", Whole(RecordH()).GetString());
    Dim(pen, x, yd + u, x + Bp, yd + u, x, yd + 2 * u, "TC", Whole(Bp).GetString());
  }
  return 1;
}

// Draws a number centred in a circle of diameter size around (x, y). It returns 0 when the pen
// made no text, though the circle is drawn by then.
int CZM_SGT_Zhuang::Draw_CirText(CPenSGT* pen, float x, float y, float size, const char* text, float height) {
  pilex::SgtPenState state(pen);
  pen->SetCurLayer("VR_TEXT");
  pen->SetCurColor("2");
  pen->SetCurLType("BYLAYER");
  pen->SetCurStyle("VR_GJWZ");
  // The pen takes the height on paper, so the drawing height is divided by the scale: 50 at scale
  // 25 becomes 2.
  pen->SetCurTextHight(height / pen->GetCurBiLi());
  // Circle and number are one element, picked and moved together.
  pen->SetExtDataTuSu(6);
  pen->BeginAddExtDataTuSu();
  pen->Draw_Circle(6, x, y, size / 2, true);
  const DxfText* t = pen->Draw_RectText(kOwnHeight, x - size / 2, y - size / 2, size, size, 0, text, 0, "MC");
  pen->EndAddExtDataTuSu();
  return t ? 1 : 0;
}
