// Lifting check of the precast panel: a beam on the two lifting points with
// overhangs, under its self-weight and (counterfort wall) the attached rib.
// Moments kN*m and shears kN per metre of panel width; positive from the loads
// on the part of the beam before the station.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "murus/prefab.h"

namespace {
// One tolerance serves lengths, moments and shears alike: positions closer than this count as the
// same station, and moments or shears this small count as zero.
constexpr float kEps = 0.00001f;

// Tenths of L plus the caller's own points, sorted because the diagram joins neighbours. The
// tenths are summed in float, so the callers also pass L. Of two points within kEps the earlier in
// raw stays, so a grid value wins over an equal extra. Extras are not limited to [0, L].
std::vector<float> Stations(float L, std::initializer_list<float> extra) {
  std::vector<float> raw;
  float x = 0;
  for (int i = 0; i <= 10; ++i, x += L / 10) raw.push_back(x);
  raw.insert(raw.end(), extra.begin(), extra.end());
  std::vector<float> out;
  for (float v : raw) {
    bool dup = false;
    for (float u : out) dup = dup || std::fabs(u - v) < kEps;
    if (!dup) out.push_back(v);
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct Side {
  float M, Q;
};

// Titles are Chinese and need the style with the Chinese big font.
void Title(CBase_SGT* c, float x, float y, const char* text) {
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->Draw_Text(x, y, 300, 0, text);
  c->Pop_ENV();
}

// Moment and shear left and right of x for a beam with supports s1, s2 and
// reactions J, K, given the load moment and shear of [0, x].
void LeftRight(float x, float s1, float s2, float J, float K, float Ml, float Ql, Side& left, Side& right) {
  left = right = {Ml, Ql};
  if (x < s1 - kEps) return;
  const Side afterJ = {Ml - J * (x - s1), Ql - J};
  if (std::fabs(x - s1) <= kEps) {
    right = afterJ;
    return;
  }
  left = right = afterJ;
  if (x < s2 - kEps) return;
  const Side afterK = {afterJ.M - K * (x - s2), afterJ.Q - K};
  if (std::fabs(x - s2) <= kEps) {
    right = afterK;
    return;
  }
  left = right = afterK;
}

// Starting from zero keeps the minima at or below zero and the maxima at or above it, so the
// callers can return the negated minima as magnitudes.
struct Extremes {
  float minM = 0, maxM = 0, minQ = 0, maxQ = 0;
  void Take(const Side& s) {
    minM = std::fmin(minM, s.M), maxM = std::fmax(maxM, s.M);
    minQ = std::fmin(minQ, s.Q), maxQ = std::fmax(maxQ, s.Q);
    if (minM >= kEps) minM = 0;
    if (maxM <= kEps) maxM = 0;
    if (minQ >= kEps) minQ = 0;
    if (maxQ <= kEps) maxQ = 0;
  }
};

struct Station {
  float x;
  Side left, right;
};

// Moment or shear diagram of the stations, its base line at yBase (m), over [-L/2, L/2].
void DrawDiagram(CBase_SGT* c, const std::vector<Station>& st, float L, float yBase, bool moment, const char* title) {
  constexpr float P = 1.2f;
  float peak = 0;
  for (const Station& s : st)
    peak = std::fmax(peak, std::fmax(std::fabs(moment ? s.left.M : s.left.Q), std::fabs(moment ? s.right.M : s.right.Q)));
  // The largest ordinate is drawn P high: a peak of 6 gives a scale of 0.2, so a value of 3 stands
  // 0.6 m off the base line. The other branch avoids dividing by zero when the diagram is flat.
  const float scale = peak < kEps ? P : P / peak;
  auto val = [&](const Side& sd) { return moment ? sd.M : sd.Q; };
  auto X = [&](float x) { return (x - L / 2) * 1000; };
  auto Y = [&](float v) { return (scale * v + yBase) * 1000; };
  c->Draw_Line(X(0), yBase * 1000, X(L), yBase * 1000, 1.0f);
  for (size_t i = 1; i < st.size(); ++i) {
    const Station &a = st[i - 1], &b = st[i];
    // The upright shows the jump at a support and has no length elsewhere; the next line then
    // joins the right side of one station to the left side of the following one.
    c->Draw_Line(X(b.x), Y(val(b.left)), X(b.x), Y(val(b.right)), 1.0f);
    c->Draw_Line(X(a.x), Y(val(a.right)), X(b.x), Y(val(b.left)), 1.0f);
    c->Draw_Text(X(b.x), Y(val(b.left)), 100, 0, CStringFormat("%.2f", val(b.left)));
    c->Draw_Text(X(b.x), Y(val(b.right)), 100, 0, CStringFormat("%.2f", val(b.right)));
  }
  Title(c, -450, (yBase - P - 0.6f) * 1000, title);
  c->Push_ENV();
  c->SetCurColor(8);
  c->Draw_Rect_LB(L * 1000, 2 * P * 1000, X(0), (yBase - P) * 1000, 0);
  c->Pop_ENV();
}

float PosOf(float a, float b) {
  const float v = std::fmax(a, b);
  return v > kEps ? v : 0;
}
// Returns a magnitude: for 3 and -2, PosOf gives 3 and NegOf gives 2.
float NegOf(float a, float b) {
  const float v = std::fmin(a, b);
  return v < -kEps ? -v : 0;
}
}  // namespace

// Returns 0 with the four results zeroed when the lifting points meet or cross, since the
// reactions divide by their distance. The rib load is a * c per metre at b, rises linearly to a *
// d at g - e and stays there to g.
int CDTQ_XuanBi_ZP::Cal_XuanTiaoBan(CBase_SGT* canvas, float a, float b, float c, float d, float e, float& Mpos, float& Mneg,
                                    float& Qpos, float& Qneg) {
  Mpos = Mneg = Qpos = Qneg = 0;
  const float g = m_fHs + m_fHk, a2 = m_fA2, q = m_fGamaHNT * m_fT;
  if (g - 2 * a2 < kEps) return 0;
  const float s1 = a2, s2 = g - a2, G = g - e - b, w = q * g;
  // Slots 0 to 2 are the first lifting point, the middle and the second lifting point; slot 3
  // moves to the station with the largest moment.
  m_fDZ_X[0] = a2, m_fDZ_X[1] = g / 2, m_fDZ_X[2] = g - a2, m_fDZ_X[3] = 0;
  for (float& v : m_fDZ_M) v = 0;
  for (float& v : m_fDZ_Q) v = 0;
  // Extra loads taken mirrored about the panel for the moments about its bottom.
  const float total = w + a * d * e + a * c * G + a * (d - c) * G / 2;
  // Moments about the end x = g, with K replaced by total - J. For g = 4, a2 = 0.5, q = 5 and no
  // rib, w = 20 and J = (40 - 10) / 3 = 10, half the weight.
  const float J = (w * g / 2 + a * d * e * e / 2 + a * c * G * (G / 2 + e) + a * (d - c) * G / 2 * (G / 3 + e) -
                   a2 * total) /
                  (g - 2 * a2);
  const float K = total - J;
  Extremes ex;
  float bestRight = 0;
  std::vector<Station> drawn;
  for (float x : Stations(g, {a2, g - a2, b, g - e, g})) {
    float Ml = q * x * x / 2, Ql = q * x;
    if (x >= b - kEps) {
      if (x < g - e - kEps) {
        const float u = x - b;
        // The rising part of the load at u is a * (d - c) * u / G, integrated once for shear and
        // twice for moment; the check on G guards the division when there is no sloping length.
        Ml += a * c * u * u / 2 + (G > kEps ? a * (d - c) * u * u * u / (6 * G) : 0);
        Ql += a * c * u + (G > kEps ? a * (d - c) * u * u / (2 * G) : 0);
      } else {
        // Past the slope its load acts as two resultants, the rectangle at G / 2 and the triangle
        // at 2 * G / 3 from b. At x = g - e this equals the branch above, so the curves have no
        // step.
        Ml += a * c * G * (x - (b + G / 2)) + a * (d - c) * G / 2 * (x - (b + 2 * G / 3));
        Ql += a * c * G + a * (d - c) * G / 2;
        const float u = x - g + e;
        Ml += a * d * u * u / 2;
        Ql += a * d * u;
      }
    }
    Side L, R;
    LeftRight(x, s1, s2, J, K, Ml, Ql, L, R);
    ex.Take(L);
    ex.Take(R);
    drawn.push_back({x, L, R});
    // Positive values go to slot i and magnitudes of negative ones to i + 4, so a support where
    // the shear changes sign fills both.
    auto store = [&](int i) {
      m_fDZ_M[i] = PosOf(L.M, R.M), m_fDZ_M[i + 4] = NegOf(L.M, R.M);
      m_fDZ_Q[i] = PosOf(L.Q, R.Q), m_fDZ_Q[i + 4] = NegOf(L.Q, R.Q);
    };
    // A later station must exceed the best by more than kEps, so of equal peaks the first along
    // the beam is kept.
    if (std::fabs(R.M) > std::fabs(bestRight) + kEps) {
      bestRight = R.M;
      m_fDZ_X[3] = x;
      store(3);
    }
    // The middle is found through the grid's fifth step, whose summed position may differ slightly
    // from g / 2, hence the tolerance.
    for (int i = 0; i < 3; ++i)
      if (std::fabs(x - m_fDZ_X[i]) <= kEps) store(i);
  }
  // Set with or without a canvas, as the lengthwise form reads it to place its drawing under this
  // one, whose lowest title lies at -7.2 m.
  m_fDiaoZhuangTu_Y = 9.0f;
  Mpos = ex.maxM, Mneg = -ex.minM, Qpos = ex.maxQ, Qneg = -ex.minQ;
  if (canvas) {
    const float t = m_fT;
    canvas->Draw_Rect_LB(g * 1000, t * 1000, -g / 2 * 1000, -t / 2 * 1000, 0);
    Title(canvas, -750, (d + t / 2) * 1000 + 150, "沿墙高方向");
    canvas->Push_ENV();
    canvas->SetCurColor(1);
    for (float xl : {-g / 2 + a2, g / 2 - a2}) canvas->Draw_Line(xl * 1000, -t / 2 * 1000, xl * 1000, t / 2 * 1000, 1.0f);
    canvas->Pop_ENV();
    if (m_nType == DTQ_FUBI_ZP) {
      const float rx[5] = {(b - g / 2) * 1000, (b - g / 2) * 1000, (g / 2 - e) * 1000, g / 2 * 1000, g / 2 * 1000};
      const float ry[5] = {t / 2 * 1000, (t / 2 + c) * 1000, (t / 2 + d) * 1000, (t / 2 + d) * 1000, t / 2 * 1000};
      canvas->Draw_Lines(5, rx, ry);
    }
    // Base lines at -1.8 and -5.4 m with frames 1.2 m to either side leave room from -3.0 to -4.2
    // m for the first title.
    DrawDiagram(canvas, drawn, g, -1.5f * 1.2f, true, "弯矩图");
    DrawDiagram(canvas, drawn, g, -4.5f * 1.2f, false, "剪力图");
  }
  return 1;
}

// Unlike the height form, this one leaves the m_fDZ arrays alone. Run the height form first when
// drawing, as it sets the offset used here.
int CDTQ_XuanBi_ZP::Cal_XuanTiaoBan(CBase_SGT* canvas, float a, float b, float c, float& Mpos, float& Mneg, float& Qpos,
                                    float& Qneg) {
  Mpos = Mneg = Qpos = Qneg = 0;
  const float L = m_fBx, a1 = m_fA1, q = m_fGamaHNT * m_fT;
  if (L - 2 * a1 < kEps) return 0;
  const float s1 = a1, s2 = L - a1, x0 = L / 2 - b / 2, x1 = L / 2 + b / 2;
  // The rib's load is centred on L / 2, so both lifting points carry half of the total.
  const float J = (q * L + b * a * c) / 2, K = J;
  Extremes ex;
  std::vector<Station> drawn;
  for (float x : Stations(L, {a1, L - a1, x0, x1, L})) {
    float Ml = q * x * x / 2, Ql = q * x;
    // Within the rib only the length already passed counts; beyond it the whole load acts at L /
    // 2. Both give a * c * b * b / 2 at x1, so it doesn't matter which branch takes that station.
    if (x >= x0 && x < x1) Ml += a * c * (x - x0) * (x - x0) / 2, Ql += a * c * (x - x0);
    else if (x >= x1) Ml += a * c * b * (x - L / 2), Ql += a * c * b;
    Side Lf, R;
    LeftRight(x, s1, s2, J, K, Ml, Ql, Lf, R);
    ex.Take(Lf);
    ex.Take(R);
    drawn.push_back({x, Lf, R});
  }
  Mpos = ex.maxM, Mneg = -ex.minM, Qpos = ex.maxQ, Qneg = -ex.minQ;
  if (canvas) {
    // Below the height-form diagrams.
    const float t = m_fT, dy = -(c + m_fDiaoZhuangTu_Y);
    canvas->Draw_Rect_LB(L * 1000, t * 1000, -L / 2 * 1000, (dy - t / 2) * 1000, 0);
    Title(canvas, -750, (dy + c + t / 2) * 1000 + 150, "沿面板纵向");
    canvas->Push_ENV();
    canvas->SetCurColor(1);
    for (float xl : {-(L / 2 - a1), L / 2 - a1})
      canvas->Draw_Line(xl * 1000, (dy - t / 2) * 1000, xl * 1000, (dy + t / 2) * 1000, 1.0f);
    canvas->Pop_ENV();
    if (m_nType == DTQ_FUBI_ZP) canvas->Draw_Rect_LB(b * 1000, c * 1000, -b / 2 * 1000, (dy + t / 2) * 1000, 0);
    DrawDiagram(canvas, drawn, L, dy - 1.5f * 1.2f, true, "弯矩图");
    DrawDiagram(canvas, drawn, L, dy - 4.5f * 1.2f, false, "剪力图");
  }
  return 1;
}
