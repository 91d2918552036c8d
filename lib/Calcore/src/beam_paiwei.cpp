// Where the bars of an arrangement scheme lie across the section: evenly,
// at and between the stirrup legs, or over a flanged edge's zones, and which
// diameter each position takes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcore/BeamXuanJin.h"
#include "codebook/pen.h"
#include "drawkit3d/messages.h"

namespace {

// Must equal the second dimension of the position and diameter arrays in the signatures below,
// which are written with 200.
constexpr int kMaxBars = 200;

int Total(const CZongJin& r) { return r.m_nNum1 + r.m_nNum2; }

// A row is placed in a sequence of positions from left to right.
struct RowWriter {
  // Borrowed arrays with room for kMaxBars entries; the writer neither owns nor clears them.
  float* pos;
  int* dia;
  int n = 0;
  void Add(float x, int d) {
    // Bars beyond the array are dropped, yet n goes on counting, so it may exceed kMaxBars and is
    // not then a count of stored entries.
    if (n < kMaxBars) pos[n] = x, dia[n] = d;
    ++n;
  }
};

}  // namespace

// Reads the drawing sizes from a pen set to the scale, so SetCurBiLi has to come before the reads.
// C is half the scale plus the binder size, D twice the dot size; at scale 25, C is 12.5 + B.
void GetDrawGangJin(float& A, float& B, float& C, float& D, float scale) {
  CPenSGT pen(&G_QkEnv);
  pen.SetCurBiLi(scale, false);
  A = pen.m_fDotSteelSize;
  B = pen.m_fBinderSize;
  C = scale / 2 + B;
  D = 2 * A;
}

// Spreads each row evenly from -half to half. Rows with no bars are left untouched, a single bar
// goes to 0, and counts above 200 are cut.
int CFangAn::GJPaiWeiAverage(const int counts[3], float positions[3][200], float half) {
  for (int r = 0; r < 3; ++r) {
    const int n = std::min(counts[r], kMaxBars);
    float* p = positions[r];
    if (n <= 0) continue;
    if (n == 1) {
      p[0] = 0;
      continue;
    }
    // Computes the left half only. With 4 bars and half = 150 the step is 100, giving -150 and
    // -50; the last loop mirrors them to 50 and 150. Mirroring keeps the row exactly symmetric
    // despite rounding, and an odd count gets an exact 0 in the middle.
    for (int j = 1; j <= n / 2; ++j) p[j - 1] = -(half - (j - 1) * 2 * half / (n - 1));
    if (n % 2) p[n / 2] = 0;
    for (int j = (n + 1) / 2; j < n; ++j) p[j] = -p[n - 1 - j];
  }
  return 1;
}

// Moves the inner bars of a further row (q, m bars) onto positions of row 1 (p, n bars) so that
// they stand in line. Pairs without a rule keep their positions, and the result is 1 in any case.
int CFangAn::GJPaiWeiTiaoZheng(const float* p, int n, float* q, int m) {
  // Row-1 positions (1-based as the table counts them) the inner bars take.
  struct Rule {
    int m, n;
    int take[6];
  };
  static const Rule kRules[] = {
      {4, 5, {1, 3}},          {4, 6, {2, 3}},          {4, 8, {2, 5}},          {4, 9, {3, 5}},
      {5, 6, {1, 2, 4}},       {5, 7, {2, 3, 4}},       {5, 8, {2, 3, 5}},       {6, 7, {1, 2, 4, 5}},
      {6, 8, {2, 3, 4, 5}},    {6, 9, {2, 3, 5, 6}},    {7, 8, {1, 2, 3, 4, 5}}, {7, 9, {2, 3, 4, 5, 6}},
      {8, 9, {1, 2, 3, 5, 6, 7}},
  };
  // An even first row has no bar in the middle, so a single inner bar takes the one just left of
  // it: with n = 4 that is p[1]. The middle bar of a three-bar row is treated alike below.
  if (m == 1 && n % 2 == 0 && n > 0) {
    q[0] = p[n / 2 - 1];
    return 1;
  }
  if (m == 3 && n % 2 == 0 && n > 0) {
    q[1] = p[n / 2 - 1];
    return 1;
  }
  // The take values are used as indexes from zero. For m = 4 and n = 6 they are 2 and 3, the two
  // middle bars of six. The end bars q[0] and q[m - 1] stay where they are.
  for (const Rule& r : kRules)
    if (r.m == m && r.n == n)
      for (int i = 0; i < m - 2; ++i) q[i + 1] = p[r.take[i]];
  return 1;
}

// Fills the diameters from left to right and returns an empty string on success, otherwise the
// message. Callers test only whether it is empty.
CString CFangAn::DoPaiWeiD(int* diameters, int n1, int n2, int d1, int d2, int two) const {
  const int n = n1 + n2;
  if (n == 0) {
    diameters[0] = 0;
    return "";
  }
  if (!two) {
    for (int i = 0; i < n && i < kMaxBars; ++i) diameters[i] = d1;
    return "";
  }
  int c = d1, e = n1, d = d2;
  // c is the diameter for the corners and e its count. With m_bDaJinXian set the larger diameter
  // takes that role, whichever group it came from.
  if (m_bDaJinXian && d1 < d2) c = d2, e = n2, d = d1;
  // Patterns by the total and the count of c: the c bars at the corners
  // and spread symmetrically, so that the row stays balanced.
  struct Pattern {
    int n, e;
    const char* p;
  };
  // Each string has n letters, e of them c, and reads the same from both ends. Even totals can
  // therefore offer even values of e only, while odd totals cover every split from 1 to n - 1.
  static const Pattern kPatterns[] = {
      {3, 2, "cdc"},       {3, 1, "dcd"},       {4, 2, "cddc"},      {5, 1, "ddcdd"},     {5, 2, "cdddc"},
      {5, 3, "cdcdc"},     {5, 4, "ccdcc"},     {6, 2, "cddddc"},    {6, 4, "cdccdc"},    {7, 1, "dddcddd"},
      {7, 2, "cdddddc"},   {7, 3, "cddcddc"},   {7, 4, "cdcdcdc"},   {7, 5, "cdcccdc"},   {7, 6, "cccdccc"},
      {8, 2, "cddddddc"},  {8, 4, "cddccddc"},  {8, 6, "cdccccdc"},  {9, 1, "ddddcdddd"}, {9, 2, "cdddddddc"},
      {9, 3, "cdddcdddc"}, {9, 4, "cddcdcddc"}, {9, 5, "cddcccddc"}, {9, 6, "cdccdccdc"}, {9, 7, "cdcccccdc"},
      {9, 8, "ccccdcccc"},
  };
  if (n == 1) {
    diameters[0] = c;
    return "";
  }
  // Two bars of different diameter cannot be symmetric: both entries are filled, but the message
  // is still returned.
  if (n == 2) {
    diameters[0] = c;
    diameters[1] = d;
    return c != d ? "钢筋根数无双数" : "";
  }
  // The table ends at nine bars, so a longer row of two diameters is refused; a row of one
  // diameter has left earlier.
  if (n > 9) return "钢筋根数错误";
  for (const Pattern& p : kPatterns)
    if (p.n == n && p.e == e) {
      // With 4 bars of 25 and 2 of 20, the pattern for 6 and 4 is cdccdc and gives 25, 20, 25, 25,
      // 20, 25.
      for (int i = 0; i < n; ++i) diameters[i] = p.p[i] == 'c' ? c : d;
      return "";
    }
  // Even totals have no symmetric pattern for the other splits.
  return n % 2 == 0 ? "钢筋根数无双数" : "";
}

// Splits a row into the bars left of, between and right of the fixed corner bars, which are not
// counted: four on rectangular and two-sided sections, three on one-sided ones. Returns 0 if the
// row cannot serve the stirrup legs.
int CFangAn::Get3Num(int row, int counts[3], const float widths[3]) const {
  if (row < 0 || row > 2) {
    tell_error(0, "排数错误");
    return 0;
  }
  counts[0] = counts[1] = counts[2] = 0;
  const int a = Total(Row(row));
  const float w0 = widths[0], w1 = widths[1], w2 = widths[2];
  if (m_Data.m_nJieMian == 0) {
    static const int kSmall[6][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 1, 2}};
    // Rows of fewer than four bars get counts by the general rule too; the
    // placement puts a short inner row at its own positions and never walks
    // these counts, and a first row that short has no corners to stand on.
    if (a >= 4 && a <= 9) {
      // Indexed by the bars left after the four corners: a = 8 gives 1, 2, 1, which adds up to 4.
      // The widths play no part for this section.
      for (int i = 0; i < 3; ++i) counts[i] = kSmall[a - 4][i];
    } else {
      // The sides take equal shares and the middle the rest: a = 10 gives k = 2 and 2, 2, 2; a =
      // 11 gives 2, 3, 2.
      const int k = a / 3 - 1;
      counts[0] = counts[2] = k;
      counts[1] = a - 2 * k - 4;
    }
    return 1;
  }
  // A short inner row stands at positions of its own: its zone counts are
  // never walked, so counts below zero do not make it unplaceable.
  const bool shortInner = row > 0 && a <= (w0 != 0 ? 3 : 2);
  if (w0 != 0) {
    const float W = w0 + w1 + w2;
    if (W == 0) return 1;
    // The side shares are cut to whole numbers and the middle gets the remainder, so the sum is
    // kept. With widths 100, 200, 100 and a = 10 each side has 1.5 + 0.25, cut to 1, and the
    // middle gets 4.
    int left = static_cast<int>(w0 / W * (a - 4) + w0 / W), right = static_cast<int>(w2 / W * (a - 4) + w2 / W);
    int middle = a - left - right - 4;
    if (row == 0 && m_nGuZhi == 3 && middle == 0) return 0;
    // Four legs need two bars in the middle zone of the first row; one is taken from each side to
    // keep the balance, and without one to spare the row fails.
    if (row == 0 && m_nGuZhi == 4 && middle < 2) {
      if (left < 1 || right < 1) return 0;
      --left, --right, middle += 2;
    }
    if (middle < 0 && !shortInner) return 0;
    counts[0] = left, counts[1] = middle, counts[2] = right;
    return 1;
  }
  const float W = w1 + w2;
  if (W == 0) return 1;
  int right = static_cast<int>(w2 / W * (a - 3) + w2 / W);
  int middle = a - right - 3;
  // Three legs want an odd middle count, so that a bar stands at the centre. With widths 0, 200,
  // 200 and a = 8, right is 3 and middle 2, which becomes 4 and 1.
  if (row == 0 && m_nGuZhi == 3) {
    if (middle == 0) {
      if (right < 1) return 0;
      --right, ++middle;
    } else if (middle % 2 == 0) {
      --middle, ++right;
    }
  }
  if (row == 0 && m_nGuZhi == 4 && middle < 2) {
    const int need = 2 - middle;
    if (right < need) return 0;
    right -= need, middle = 2;
  }
  if (middle < 0 && !shortInner) return 0;
  counts[1] = middle, counts[2] = right;
  return 1;
}

// The counting used when m_bFromZhu is not set. It differs from Get3Num in the eight-bar
// rectangular row (2, 0, 2 instead of 1, 2, 1) and in how flange shares are rounded.
int CFangAn::Get3Num_olo(int row, int counts[3], const float widths[3]) const {
  if (row < 0 || row > 2) {
    tell_error(0, "排数错误");
    return 0;
  }
  counts[0] = counts[1] = counts[2] = 0;
  const int a = Total(Row(row));
  const float w0 = widths[0], w1 = widths[1], w2 = widths[2];
  if (m_Data.m_nJieMian == 0) {
    if (a == 8) {
      counts[0] = counts[2] = 2;
      return 1;
    }
    return Get3Num(row, counts, widths);
  }
  const bool shortInner = row > 0 && a <= (w0 != 0 ? 3 : 2);
  if (w0 != 0) {
    const float W = w0 + w1 + w2;
    if (W == 0 || w1 == 0) return 1;
    // The rounding term grows with the flange relative to the web, up to one bar. With widths 300,
    // 200, 300 and a = 8 a side gets 1.5 + 0.75, cut to 2, where Get3Num gives 1. The division is
    // why w1 = 0 has already returned.
    int left = static_cast<int>(w0 / W * (a - 4) + std::min(1.0f, w0 / (2 * w1)));
    int right = static_cast<int>(w2 / W * (a - 4) + std::min(1.0f, w2 / (2 * w1)));
    int middle = a - left - right - 4;
    // Both sides may have been rounded up too far. Widths 400, 200, 400 with a = 5 give 1, -1, 1,
    // which is put right to 0, 1, 0.
    if (middle < 0) {
      --left, --right, middle += 2;
      if ((middle < 0 || left < 0 || right < 0) && !shortInner) return 0;
    }
    if (row == 0 && m_nGuZhi == 3 && middle == 0) return 0;
    if (row == 0 && m_nGuZhi == 4 && middle < 2) {
      if (left < 1 || right < 1) return 0;
      --left, --right, middle += 2;
    }
    counts[0] = left, counts[1] = middle, counts[2] = right;
    return 1;
  }
  const float W = w1 + w2;
  if (W == 0 || w1 == 0) return 1;
  int right = static_cast<int>(w2 / W * (a - 3) + std::min(1.0f, w2 / (4 * w1)));
  int middle = a - right - 3;
  if (middle < 0) {
    --right, ++middle;
    if ((middle < 0 || right < 0) && !shortInner) return 0;
  }
  if (row == 0 && m_nGuZhi == 3) {
    if (middle == 0) {
      if (right < 1) return 0;
      --right, ++middle;
    } else if (middle % 2 == 0) {
      --middle, ++right;
    }
  }
  if (row == 0 && m_nGuZhi == 4 && middle < 2) {
    const int need = 2 - middle;
    if (right < need) return 0;
    right -= need, middle = 2;
  }
  counts[1] = middle, counts[2] = right;
  return 1;
}

int CFangAn::MiddleSteps(int k1, float w1, bool flangedFourLegs, bool oneSide, 
                         float* steps, bool beamRules) const {
  // Steps are distances from one bar to the next, starting at the web's left edge. Equal gaps are
  // filled in first, so any count without a rule of its own keeps them.
  for (int i = 0; i < k1; ++i) steps[i] = w1 / (k1 + 1);
  if (!flangedFourLegs) return 1;
  if (beamRules) {
    if (k1 < 2) return 1;
    const float A = m_fDotD, B = m_fPenOff, C = m_fBian;
    // F is the pitch of the legs, g the gap left after a dot and a binder. With a width of 350, A
    // = B = 10 and C = 30, F is 100 and g 80; four bars then stand 80, 100, 180 and 200 from the
    // edge, in pairs at the pitch.
    const float F = (m_Data.m_fB - 2 * C + B) / 3, g = F - A - B, ab = A + B;
    const float k2[] = {F, g}, k3[] = {F, g / 2, g / 2}, k4[] = {g, ab, g, ab}, k5[] = {g, ab, g / 2, g / 2, ab},
                k6[] = {g / 2, g / 2, ab, g, ab, g / 2};
    const float* use = k1 == 2 ? k2 : k1 == 3 ? k3 : k1 == 4 ? k4 : k1 == 5 ? k5 : (k1 == 6 && oneSide) ? k6 : nullptr;
    if (use) std::copy(use, use + k1, steps);
    return 1;
  }
  if (k1 <= 2) return 1;
  const float a = w1 / 6, x = w1 / 9;
  // Each of these sets puts bars at one third and two thirds of the web: s3 at 1/3, 1/2, 2/3; s4
  // at 1/6, 1/3, 2/3, 5/6; s6 at ninths 1, 2, 3, 6, 7, 8.
  const float s3[] = {2 * a, a, a}, s4[] = {a, a, 2 * a, a}, s6[] = {x, x, x, 3 * x, x, x};
  if (k1 == 3)
    std::copy(s3, s3 + 3, steps);
  else if (k1 == 4)
    std::copy(s4, s4 + 4, steps);
  else if (k1 == 5)
    std::fill(steps, steps + 5, a);
  else if (oneSide && k1 == 6)
    std::copy(s6, s6 + 6, steps);
  else if (oneSide || k1 > 99)
    tell_error(0, "纵筋根数超");
  return 1;
}

namespace {

// The zone placement both rule sets share; `packed` packs the side bars
// towards the web (the beam's own rules).
int ZonePlacement(const CZongJin& row, const CZongJin& first, int r, const float w[3],
                  const int k[3], float* pos, int* dia, const float* middleSteps, bool packed, float A, float B) {
  // Corner bars take the first diameter; zone bars take the second if the row has any, otherwise
  // the first as well.
  const int dC = row.m_nD1, dI = row.m_nD2 > 0 && row.m_nNum2 > 0 ? row.m_nD2 : row.m_nD1;
  const bool twoSides = w[0] != 0;
  const int corners = twoSides ? 4 : 3;
  if (Total(first) < corners) return 0;
  int result = 1;
  // -100 says that the bars were placed but the first diameter does not exactly fill the corners,
  // so the diameters given here need to be assigned again by DoPaiWeiD. It relies on m_bTwoD
  // having been set before.
  if (first.m_nNum1 != corners && first.m_bTwoD) result = -100;
  const int a = Total(row);
  RowWriter out{pos, dia};
  const float w0 = w[0], w1 = w[1], w2 = w[2];
  if (twoSides) {
    // Short further rows stand at fixed bars and do not use the zone counts, which may be negative
    // for them.
    if (r > 0 && a <= 3) {
      if (a == 1) out.Add(-w1 / 2, dC);
      if (a == 2) out.Add(-(w1 / 2 + w0), dC), out.Add(w1 / 2 + w0, dC);
      if (a == 3) out.Add(-(w1 / 2 + w0), dC), out.Add(-w1 / 2, dC), out.Add(w1 / 2 + w0, dC);
      return result;
    }
    float x = -(w1 / 2 + w0);
    out.Add(x, dC);
    // Positions count from the web's centre. Packed bars stop A + B short of the web edge: w0 =
    // 220, A = B = 10 and two bars give steps of 100, leaving 20. The 50 stands in for a division
    // by zero and is not used, as the loop is then empty.
    const float leftStep = packed ? (k[0] ? (w0 - A - B) / k[0] : 50) : w0 / (k[0] + 1);
    for (int i = 0; i < k[0]; ++i) out.Add(x += leftStep, dI);
    x = -w1 / 2;
    out.Add(x, dC);
    for (int i = 0; i < k[1]; ++i) out.Add(x += middleSteps[i], dI);
    out.Add(w1 / 2, dC);
    if (packed) {
      const float step = k[2] ? (w2 - A - B) / k[2] : 50;
      // Mirror image of the left side: the first bar stands A + B from the web edge and the gap at
      // the outer corner is a full step.
      for (int i = 0; i < k[2]; ++i) out.Add(w1 / 2 + A + B + i * step, dI);
    } else {
      for (int i = 0; i < k[2]; ++i) out.Add(w1 / 2 + (i + 1) * w2 / (k[2] + 1), dI);
    }
    out.Add(w1 / 2 + w2, dC);
    return result;
  }
  if (r > 0 && a <= 2) {
    if (a >= 1) out.Add(-w1 / 2, dC);
    if (a == 2) out.Add(w1 / 2 + w2, dC);
    return result;
  }
  float x = -w1 / 2;
  out.Add(x, dC);
  for (int i = 0; i < k[1]; ++i) out.Add(x += middleSteps[i], dI);
  out.Add(w1 / 2, dC);
  for (int i = 0; i < k[2]; ++i) out.Add(w1 / 2 + (i + 1) * w2 / (k[2] + 1), dI);
  out.Add(w1 / 2 + w2, dC);
  return result;
}

}  // namespace

int CFangAn::GJPaiWei_3(int row, const float widths[3], const int counts[3], float positions[200], int diameters[200]) const {
  float steps[kMaxBars];
  MiddleSteps(std::min(counts[1], kMaxBars), widths[1], m_nGuZhi == 4 && m_Data.m_nJieMian != 0, widths[0] == 0,
              steps, false);
  const int r = ZonePlacement(Row(row), m_Pai1, row, widths, counts, positions, diameters, steps, false,
                              m_fDotD, m_fPenOff);
  // On a rectangular section -100 is turned into plain success, since GJPaiWei assigns diameters
  // there anyway.
  return m_Data.m_nJieMian != 0 || r != -100 ? r : 1;
}

int CFangAn::GJPaiWei_3_olo(int row, const float widths[3], const int counts[3], float positions[200],
                            int diameters[200]) const {
  float steps[kMaxBars];
  MiddleSteps(std::min(counts[1], kMaxBars), widths[1], m_nGuZhi == 4 && m_Data.m_nJieMian != 0, widths[0] == 0,
              steps, true);
  const int r = ZonePlacement(Row(row), m_Pai1, row, widths, counts, positions, diameters, steps, true,
                              m_fDotD, m_fPenOff);
  return m_Data.m_nJieMian != 0 || r != -100 ? r : 1;
}

int CFangAn::GJPaiWei5Zhi(int row, float positions[200]) const {
  if (row < 0 || row > 2) return 0;
  const float A = m_fDotD, B = m_fPenOff, C = m_fBian;
  // With a width of 450, A = B = 10 and C = 30, F is 100 and x0 is -190. The second bar x1 is at
  // -140 if m_bFromZhu is set and at -110 otherwise.
  const float F = (m_Data.m_fB - 2 * C + B) / 4, x0 = A / 2 + B / 2 - 2 * F;
  const float x1 = m_Data.m_bFromZhu ? x0 + F / 2 : x0 + F - A - B;
  const float inner = x0 + F - A - B;
  const int n = Total(Row(row));
  std::vector<float> left;  // the left half; the rest mirrors it
  bool middle = false;
  auto even = [&] {
    const int counts[3] = {n, 0, 0};
    float p[3][200];
    GJPaiWeiAverage(counts, p, (m_Data.m_fB - 2 * C - A) / 2);
    std::copy(p[0], p[0] + n, positions);
  };
  if (row == 0) {
    // Below ten bars the first row must be odd and at least five, so that the five legs each find
    // a bar with one at the centre.
    if (n < 5 || (n % 2 == 0 && n < 10) || n >= 200) return 0;
    if (n >= 10) {
      even();
      return 1;
    }
    if (n == 5) left = {x0, x0 + F}, middle = true;
    if (n == 7) left = {x0, x1, x0 + F}, middle = true;
    if (n == 9) left = {x0, x1, x0 + F, (x0 + F) / 2}, middle = true;
  } else {
    if (n >= 200) return 1;
    if (n >= 10) {
      even();
      return 1;
    }
    // Further rows hold no legs to a bar, so even counts are allowed and simply have no centre
    // bar.
    switch (n) {
      case 0: return 1;
      case 1: middle = true; break;
      case 2: left = {x0}; break;
      case 3: left = {x0}, middle = true; break;
      case 4: left = {x0, x0 + F}; break;
      case 5: left = {x0, x0 + F}, middle = true; break;
      case 6: left = {x0, inner, x0 + F}; break;
      case 7: left = {x0, inner, x0 + F}, middle = true; break;
      case 8: left = {x0, inner, x0 + F, (x0 + F) / 2}; break;
      default: left = {x0, inner, x0 + F, (x0 + F) / 2}, middle = true; break;
    }
  }
  int j = 0;
  for (float x : left) positions[j++] = x;
  if (middle) positions[j++] = 0;
  // Walks the left half backwards with the sign changed, which keeps the positions rising from
  // left to right as the diameters expect.
  for (auto it = left.rbegin(); it != left.rend(); ++it) positions[j++] = -*it;
  return 1;
}

// Places the rows, lines up further rows with the first, assigns diameters and stores the result.
// A return of 0 leaves m_GangJin as it was, though the sizes, m_nGuZhi and the row flags have
// changed by then.
int CFangAn::GJPaiWei(int legs, const float widths[3]) {
  // The bars must sit where the drawing puts its dots and stirrup at the
  // section's own scale, or the drawn bars and the spacing check disagree.
  GetDrawGangJin(m_fDotD, m_fPenOff, m_fBian, m_fDotD2, DrawScaleOf(m_Data));
  m_nGuZhi = legs;
  const int shape = m_Data.m_nGouJian == 1 ? 0 : m_Data.m_nJieMian;
  const bool flanged = shape != 0;
  const float half = flanged ? (widths[0] + widths[1] + widths[2]) / 2 : (m_Data.m_fB - 2 * m_fBian - m_fDotD) / 2;
  const int rows = std::clamp(m_nPaiShu, 0, 3);
  int t[3] = {0, 0, 0};
  CZongJin* row[3] = {&m_Pai1, &m_Pai23[0], &m_Pai23[1]};
  for (int r = 0; r < rows; ++r) {
    t[r] = std::min(Total(*row[r]), kMaxBars);
    // Must be set before any placement, as ZonePlacement and DoPaiWeiD both depend on it. A second
    // diameter without bars does not count as two.
    row[r]->m_bTwoD = row[r]->m_nD1 != row[r]->m_nD2 && row[r]->m_nD1 && row[r]->m_nD2 && row[r]->m_nNum2 ? 1 : 0;
  }
  float pos[3][200] = {};
  int dia[3][200] = {};
  bool placed[3] = {false, false, false};
  int remembered = 1;
  auto average = [&] {
    GJPaiWeiAverage(t, pos, half);
    placed[0] = placed[1] = placed[2] = true;
  };
  auto zones = [&](bool columnRules) {
    for (int r = 0; r < rows; ++r) {
      int k[3] = {0, 0, 0};
      const int ok = columnRules ? Get3Num(r, k, widths) : Get3Num_olo(r, k, widths);
      if (!ok) {
        if (r != rows - 1) return false;
        k[0] = k[1] = k[2] = 0;
      }
      const int res = columnRules ? GJPaiWei_3(r, widths, k, pos[r], dia[r])
                                  : GJPaiWei_3_olo(r, widths, k, pos[r], dia[r]);
      if (columnRules && flanged) {
        if (res == 0) return false;
        if (res == -100) remembered = -100;
      }
      placed[r] = res != 0;
    }
    return true;
  };
  auto fiveLegs = [&] {
    for (int r = 0; r < rows; ++r) {
      if (!GJPaiWei5Zhi(r, pos[r])) return false;
      placed[r] = true;
    }
    return true;
  };
  const bool symmetricI = m_bDuiCheng == 1 && legs == 1 && shape == 1;
  if (!flanged && legs < 4) {
    average();
  } else if (m_Data.m_bFromZhu) {
    if (symmetricI) {
      average();
      // Diameters are assigned here because the common step near the end passes over flanged
      // sections with m_bFromZhu set, and even spreading has given positions only.
      for (int r = 0; r < rows; ++r)
        if (!DoPaiWeiD(dia[r], row[r]->m_nNum1, row[r]->m_nNum2, row[r]->m_nD1, row[r]->m_nD2, row[r]->m_bTwoD)
                 .IsEmpty())
          return 0;
    } else if ((legs == 4 && !flanged) || flanged) {
      if (!zones(true)) return 0;
    } else if (legs == 5 && !flanged) {
      if (!fiveLegs()) return 0;
    }
  } else {
    if (symmetricI)
      average();
    else if ((legs == 4 || flanged) && !zones(false))
      return 0;
    if (legs == 5 && !flanged && !fiveLegs()) return 0;
  }
  // Rows no rule places (more legs than the rules know) are spread evenly
  // rather than left where nothing put them.
  for (int r = 0; r < rows; ++r)
    if (!placed[r]) {
      const int one[3] = {t[r], 0, 0};
      float p[3][200];
      GJPaiWeiAverage(one, p, half);
      std::copy(p[0], p[0] + t[r], pos[r]);
    }
  // Comes after all placing, since it overwrites positions. A three-bar row above an odd first row
  // gets its middle bar at 0.
  if (rows > 1 && t[0] > 3)
    for (int r = 1; r < rows; ++r) {
      GJPaiWeiTiaoZheng(pos[0], t[0], pos[r], t[r]);
      if (t[r] == 3 && t[0] % 2 == 1) pos[r][1] = 0;
    }
  // Flanged sections with m_bFromZhu set keep the corner and zone diameters of ZonePlacement
  // unless -100 was returned; the others get the symmetric patterns.
  if (!flanged || !m_Data.m_bFromZhu || remembered == -100)
    for (int r = 0; r < rows; ++r)
      if (!DoPaiWeiD(dia[r], row[r]->m_nNum1, row[r]->m_nNum2, row[r]->m_nD1, row[r]->m_nD2, row[r]->m_bTwoD)
               .IsEmpty())
        return 0;
  for (int r = 0; r < 3; ++r)
    for (int j = 0; j < kMaxBars; ++j) {
      // Writes the complete table, so entries of a previous, larger arrangement are cleared to 0.
      const bool bar = r < rows && j < t[r];
      m_GangJin[r][j].m_nD = bar ? dia[r][j] : 0;
      m_GangJin[r][j].m_fX = bar ? pos[r][j] : 0;
    }
  return remembered;
}
