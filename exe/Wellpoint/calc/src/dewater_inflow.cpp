// Influence radius, equivalent pit radius, pit inflow, filter length.
#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "wellpoint/DewaterCalc.h"
#include "wellpoint/ReportLine.h"

namespace wellpoint {

namespace {
// Inverse hyperbolic sine, written out as a logarithm.
float arsh(float x) { return std::log(x + std::sqrt(x * x + 1)); }
float lg(float x) { return std::log10(x); }
}  // namespace

// Copies the input so that the calculation works on its own values, but also keeps the pointer,
// which DrawContours uses later. The item must therefore not be null and must outlive the drawing
// steps.
int CDewaterCalc::CopyFromItem(const CDewaterItem* item) {
  m_pItem = item;
  m_nGuiFan = item->m_nGuiFan;
  m_nShape = item->m_nShape;
  m_nFlow = item->m_nFlow;
  m_nWellKind = item->m_nWellKind;
  m_bQTotalByFormula = item->m_bQTotalByFormula;
  m_bQWellByFormula = item->m_bQWellByFormula;
  m_bHeaveCheck = item->m_bHeaveCheck;
  m_fQTotal = item->m_fQTotal;
  m_nPipes = item->m_nPipes;
  m_fPipeArea = item->m_fPipeArea;
  m_fPitLength = item->m_fPitLength;
  m_fGamma = item->m_fGamma;
  m_fGammaW = item->m_fGammaW;
  m_fD = item->m_fD;
  m_fTrans = item->m_fTrans;
  m_fTime = item->m_fTime;
  m_fKh = item->m_fKh;
  m_fSw = item->m_fSw;
  m_nWaterType = item->m_nWaterType;
  m_nWellType = item->m_nWellType;
  m_nBoundary = item->m_nBoundary;
  m_nThickAquifer = item->m_nThickAquifer;
  m_fSd = item->m_fSd;
  m_fRw = item->m_fRw;
  m_fL = item->m_fL;
  m_fH = item->m_fH;
  m_fK = item->m_fK;
  m_fM = item->m_fM;
  m_fB1 = item->m_fB1;
  m_fB2 = item->m_fB2;
  m_fQWell = item->m_fQWell;
  m_fPsi = item->m_fPsi;
  m_nRMode = item->m_nRMode;
  m_fR = item->m_fR;
  m_nDrawdownFormula = item->m_nDrawdownFormula;
  m_nSettleMethod = item->m_nSettleMethod;
  m_fRs = item->m_fRs;
  // The counts are copied as they are and just the loops are limited, so a later loop over these
  // arrays has to clamp its count again, as CalcRadius does.
  m_nLayers = item->m_nLayers;
  m_fDw = item->m_fDw;
  // A count beyond the arrays (a damaged file) copies what the arrays hold.
  for (int i = 0; i < std::clamp(m_nLayers, 0, CDewaterItem::kMaxLayers); ++i) {
    m_fThick[i] = item->m_Layers[i].fThick;
    m_fEs[i] = item->m_Layers[i].fEs;
    m_fCoef[i] = item->m_Layers[i].fCoef;
  }
  m_nPitPoints = item->m_nPitPoints;
  for (int i = 0; i < std::clamp(m_nPitPoints, 0, CDewaterItem::kMaxPitPoints); ++i) {
    m_fPitX[i] = item->m_PitPoints[i].x;
    m_fPitY[i] = item->m_PitPoints[i].y;
  }
  m_nWells = item->m_nWells;
  for (int i = 0; i < std::clamp(m_nWells, 0, CDewaterItem::kMaxWells); ++i) {
    m_fWellX[i] = item->m_Wells[i].x;
    m_fWellY[i] = item->m_Wells[i].y;
    m_fWellQ[i] = item->m_Wells[i].q;
  }
  m_nGridX = item->m_nGridX;
  m_nGridY = item->m_nGridY;
  m_fXMin = item->m_fXMin;
  m_fXMax = item->m_fXMax;
  m_fYMin = item->m_fYMin;
  m_fYMax = item->m_fYMax;
  m_fLineX1 = item->m_fLineX1;
  m_fLineY1 = item->m_fLineY1;
  m_fLineX2 = item->m_fLineX2;
  m_fLineY2 = item->m_fLineY2;
  m_nBuildingPoints = item->m_nBuildingPoints;
  for (int i = 0; i < std::clamp(m_nBuildingPoints, 0, CDewaterItem::kMaxBuildingPoints); ++i) {
    m_fBldX[i] = item->m_BuildingPoints[i].x;
    m_fBldY[i] = item->m_BuildingPoints[i].y;
  }
  m_fBaseDepth = item->m_fBaseDepth;
  m_fSectX1 = item->m_fSectX1;
  m_fSectY1 = item->m_fSectY1;
  m_fSectX2 = item->m_fSectX2;
  m_fSectY2 = item->m_fSectY2;
  return 1;
}

// Sets m_fRadius and m_fR0, which CalcInflow and CheckFilterLength read, so it has to run before
// them. The chosen code decides both the formula and the clause named in the report.
int CDewaterCalc::CalcRadius(FILE* report) {
  // Influence radius.
  if (m_nRMode == 1) {
    float s = m_fSd;
    // This code replaces the design drawdown by the well's, taken as at least 10 m: m_fSw = 6
    // still counts as 10.
    if (m_nGuiFan == kJGJ120_2012) s = std::max(m_fSw, 10.0f);
    // With s = 10, K = 4 and H = 9 the phreatic branch gives 2 * 10 * 6 = 120 m, the other one 10
    // * 10 * 2 = 200 m.
    if (m_nWaterType == kPhreatic)
      m_fRadius = 2 * s * std::sqrt(m_fK * m_fH);  // Kusakin
    else
      m_fRadius = 10 * s * std::sqrt(m_fK);  // Sichardt
    if (m_nGuiFan == kJGJ167_2009)
      Report(report, "\t根据《黄土基坑规程》(2009)D.0.7 确定降水影响半径 R = %.3f(m)\n", m_fRadius);
    else if (m_nGuiFan == kJGJ120_2012)
      Report(report, "\t根据《建筑基坑规程》(2012)7.3.11 确定降水影响半径 R = %.3f(m)\n", m_fRadius);
    else
      Report(report, "\t根据《建筑基坑规程》(99)F.0.7 确定降水影响半径 R = %.3f(m)\n", m_fRadius);
  } else {
    m_fRadius = m_fR;
    Report(report, "\t用户根据经验，确定降水影响半径R = %.3f(m)\n", m_fRadius);
  }

  // Equivalent radius of the pit.
  const int n = std::clamp(m_nPitPoints, 0, CDewaterItem::kMaxPitPoints);
  std::vector<float> xs(n), ys(n);
  for (int i = 0; i < n; ++i) {
    xs[i] = m_fPitX[i];
    ys[i] = m_fPitY[i];
  }
  // Dropping the sign makes the result independent of the direction in which the outline was
  // entered.
  const float A = std::fabs(area_poli(n, xs.data(), ys.data()));
  if (m_nGuiFan == kDB11_489_2007) {
    // The factor is close to 1 / sqrt(pi), so this nearly equals the circle of the same area: 600
    // m2 gives 13.84 m against 13.82 m.
    m_fR0 = 0.565f * std::sqrt(A);
    Report(report, "\t根据《北京基坑规程》(2007)7.3.3 确定基坑等效半径 r0 = %.3f(m)\n", m_fR0);
  } else if (m_nGuiFan == kJGJ120_2012) {
    m_fR0 = std::sqrt(A / kPi);
    Report(report, "\t根据《建筑基坑规程》(2012)附录E 确定基坑等效半径 r0 = %.3f(m)\n", m_fR0);
  } else {
    bool rectangle = false;
    if (n == 4) {
      auto len = [&](int a, int b) { return get_dist(xs[a], ys[a], xs[b], ys[b]); };
      // Equal opposite sides alone would also fit a slanted parallelogram; the equal diagonals
      // rule that out. Each pair may differ by less than 1 cm.
      rectangle = std::fabs(len(0, 1) - len(2, 3)) < 0.01f && std::fabs(len(1, 2) - len(3, 0)) < 0.01f &&
                  std::fabs(len(0, 2) - len(1, 3)) < 0.01f;
      // Uses the sum of two adjacent sides: 20 by 30 m gives 14.5 m. Other outlines fall through
      // to the circle of equal area.
      if (rectangle) m_fR0 = 0.29f * (len(0, 1) + len(1, 2));
    }
    if (!rectangle) m_fR0 = std::sqrt(A / kPi);
    if (m_nGuiFan == kJGJ167_2009)
      Report(report, "\t根据《黄土基坑规程》(2009)D.0.6 确定基坑等效半径 r0 = %.3f(m)\n", m_fR0);
    else
      Report(report, "\t根据《建筑基坑规程》(99)F.0.7 确定基坑等效半径 r0 = %.3f(m)\n", m_fR0);
  }
  return 1;
}

// Reports the error and returns 0, so that an inflow method can return it directly as its result.
float CDewaterCalc::NoModel() {
  tell_error(201, "规范无此模型");
  return 0;
}

// Here this affects the report alone: CalcInflow prints Q as the steady value, adds m_fQTotal as
// the one in use, and still returns Q.
bool CDewaterCalc::IsBeijingUnsteady() const {
  return m_nGuiFan == kDB11_489_2007 && m_nBoundary == 0 && m_nFlow == 1 &&
         m_nWaterType != kConfinedPhreatic && m_nWellType == 1;
}

// Selects the method by water type and well type, and that method then selects by boundary. A
// water type other than phreatic or confined goes to the mixed formulas. A combination without a
// formula ends in NoModel and yields 0.
float CDewaterCalc::CalcInflow(FILE* report) {
  const float R = m_fRadius, r0 = m_fR0;
  float Q = 0;
  const bool full = m_nWellType == 1;
  switch (m_nWaterType) {
    case kPhreatic: Q = full ? InflowPhreaticComplete(R, r0) : InflowPhreaticPartial(R, r0); break;
    case kConfined: Q = full ? InflowConfinedComplete(R, r0) : InflowConfinedPartial(R, r0); break;
    default: Q = full ? InflowMixedComplete(R, r0) : InflowMixedPartial(R, r0); break;
  }
  if (IsBeijingUnsteady()) {
    Report(report, "       按照《建筑基坑规程》(99)稳定流计算基坑涌水量 = %.3f(m3/d)\n", Q);
    Report(report, "\t基坑涌水量实际采用值 = %.3f(m3/d)\n", m_fQTotal);
  } else {
    Report(report, "\t基坑涌水量 = %.3f(m3/d)\n", Q);
  }
  return Q;
}

// Cosine term of a pit between two water bodies.
static float TwoBodiesTerm(float b1, float b2, float r0) {
  // Equal distances make the cosine 1: b1 = b2 = 50 and r0 = 10 give 200 / 31.4 = 6.37. For 75 and
  // 25 the cosine falls to 0.707. The callers divide by the logarithm of this term, so it must not
  // be 1.
  return 2 * (b1 + b2) / (kPi * r0) * std::cos(kPi * (b1 - b2) / (2 * (b1 + b2)));
}

float CDewaterCalc::InflowPhreaticComplete(float R, float r0) {
  const float k = m_fK, H = m_fH, S = m_fSd, b = m_fB1;
  switch (m_nBoundary) {
    case 0:
      // Shape 1 is tested before the code, so it uses the pit length and R under every code and
      // leaves r0 out.
      if (m_nShape == 1) {
        const float L = m_fPitLength, h2 = H - S / 2;
        return k * L * (H * H - h2 * h2) / R;
      }
      // (2H - S) S is H squared less the remaining height squared: H = 10 and S = 4 give 64 = 100
      // - 36. This line and the next differ mainly in the logarithm, as 1.366 is about pi / ln 10.
      if (m_nGuiFan == kJGJ120_2012) return kPi * k * (2 * H - S) * S / std::log((R + r0) / r0);  // E.0.1
      return 1.366f * k * (2 * H - S) * S / lg((R + r0) / r0);
    case 1: return 1.366f * k * (2 * H - S) * S / lg(2 * b / r0);
    case 2: return 1.366f * k * (2 * H - S) * S / lg(TwoBodiesTerm(m_fB1, m_fB2, r0));
    case 3: return 1.366f * k * (2 * H - S) * S / lg((R + r0) * (R + r0) / (r0 * (r0 + 2 * b)));
    default: return NoModel();
  }
}

float CDewaterCalc::InflowPhreaticPartial(float R, float r0) {
  const float k = m_fK, H = m_fH, S = m_fSd, l = m_fL, b = m_fB1;
  // h is the water height left after lowering, hm its mean with H, and hbar the height from the
  // filter's middle to the aquifer bottom. H = 12, S = 4 and l = 2 give 8, 10 and 7.
  const float h = H - S, hm = (H + h) / 2, hbar = H - S - l / 2;
  switch (m_nBoundary) {
    case 0:
      if (m_nGuiFan == kJGJ120_2012)  // E.0.2
        return kPi * k * (H * H - h * h) /
               (std::log((R + r0) / r0) + ((hm - l) / l) * std::log(1 + 0.2f * hm / r0));
      return 1.366f * k * (H * H - hm * hm) / (lg((R + r0) / r0) + ((hm - l) / l) * lg(1 + 0.2f * hm / r0));
    case 1:
      // A zero flag selects the formula that depends on hbar. Otherwise the depth to the bottom
      // drops out, and the distance b compared with the filter length l decides between the two
      // forms below.
      if (m_nThickAquifer == 0)
        return 1.366f * k * S *
               ((l + S) / lg(2 * b / r0) +
                l / (lg(0.66f * l / r0) + 0.25f * (l / hbar) * lg(b * b / (hbar * hbar - 0.14f * l * l))));
      if (b > l)
        return 1.366f * k * S * (l / (lg(0.66f * l / r0) - 0.22f * arsh(0.44f * l / b)) + (l + S) / lg(2 * b / r0));
      return 1.366f * k * S * (l / (lg(0.66f * l / r0) - 0.11f * l / b) + (l + S) / lg(2 * b / r0));
    case 3: {
      // The resistance term of the partial penetration belongs with the
      // logarithm of the lower part's flow, as in the confined–phreatic case.
      const float zeta = ResistanceTerm(1, r0, l, hbar);
      const float big = (R + r0) * (R + r0);
      // Adds two flows: a free-surface part above and a part through the thickness hbar below, the
      // latter slowed by zeta.
      return k * (kPi * S * (S + l) / std::log(big / (2 * b * r0)) +
                  2 * kPi * hbar * S / (std::log(big / (2 * b * hbar)) + zeta));
    }
    default: return NoModel();
  }
}

float CDewaterCalc::InflowConfinedComplete(float R, float r0) {
  const float k = m_fK, M = m_fM, S = m_fSd, b = m_fB1;
  switch (m_nBoundary) {
    case 0:
      if (m_nShape == 1) return 2 * k * m_fPitLength * M * S / R;
      if (m_nGuiFan == kJGJ120_2012) return 2 * kPi * k * M * S / std::log((R + r0) / r0);  // E.0.3
      // The inflow is proportional to S, unlike the phreatic case, because the full thickness M
      // keeps carrying water. 2.73 is about 2 pi / ln 10, which ties it to the natural logarithm
      // in the line above.
      return 2.73f * k * M * S / lg((R + r0) / r0);
    case 1: return 2.73f * k * M * S / lg(2 * b / r0);
    case 2: return 2.73f * k * M * S / lg(TwoBodiesTerm(m_fB1, m_fB2, r0));
    case 3: return 2.73f * k * M * S / lg((R + r0) * (R + r0) / (2 * b * r0));
    default: return NoModel();
  }
}

float CDewaterCalc::InflowConfinedPartial(float R, float r0) {
  const float k = m_fK, M = m_fM, S = m_fSd, l = m_fL, b = m_fB1;
  switch (m_nBoundary) {
    case 0:
      if (m_nGuiFan == kJGJ120_2012)  // E.0.4
        return 2 * kPi * k * M * S / (std::log((R + r0) / r0) + ((M - l) / l) * std::log(1 + 0.2f * M / r0));
      // The second term is the extra resistance of a short filter. It vanishes at l = M, which
      // leaves the formula for a complete well.
      return 2.73f * k * M * S / (lg((R + r0) / r0) + ((M - l) / l) * lg(1 + 0.2f * M / r0));
    case 1: {
      // The choice compares twice the filter length with the distance to the water: l = 10 and b =
      // 15 take the first form, l = 5 the second. The factor 0.16 below is about 1 / (2 pi).
      const float A = 2 * l > b ? std::log(1.32f * l / r0) - l / (2 * b)
                                : std::log(1.32f * l / r0) - arsh(0.88f * l / b) - 0.06f * l / b;
      return k * l * S / (0.16f * A);
    }
    case 3: {
      const float zeta = ResistanceTerm(0, r0, l, M);
      return 2.73f * k * M * S / (lg((R + r0) * (R + r0) / (2 * b * M)) + zeta);
    }
    default: return NoModel();
  }
}

float CDewaterCalc::InflowMixedComplete(float R, float r0) {
  const float k = m_fK, M = m_fM, S = m_fSd, H = m_fH, b = m_fB1;
  const float h = H - S;
  // Joins the confined and free-surface stretches of the flow. With H = 12, M = 8 and S = 6, h is
  // 6 and head is 128 - 36 = 92. When the water is lowered just to the aquifer top (S = 4), it
  // gives 64, the same as the confined 2 M S.
  const float head = (2 * H - M) * M - h * h;
  switch (m_nBoundary) {
    case 0:
      if (m_nGuiFan == kJGJ120_2012) return kPi * k * head / std::log((R + r0) / r0);  // E.0.5
      return 1.366f * k * head / lg((R + r0) / r0);
    case 3: return 2.73f * k * head / lg((R + r0) * (R + r0) / (2 * b * r0));
    default: return NoModel();
  }
}

float CDewaterCalc::InflowMixedPartial(float R, float r0) {
  const float k = m_fK, M = m_fM, S = m_fSd, H = m_fH, l = m_fL, b = m_fB1;
  // c is the depth of the filter's middle below the natural level, e the part of it below the
  // aquifer top, and hbar what remains down to the bottom. H = 12, M = 8, S = 6 and l = 2 give c =
  // 7, e = 3 and hbar = 5.
  const float c = S + l / 2, e = c - (H - M), hbar = H - c;
  const float upper = kPi * ((2 * c - e) * e - (l / 2) * (l / 2));
  switch (m_nBoundary) {
    case 1: {
      const float zeta = ResistanceTerm(2, r0, l, hbar);
      return k * (upper / lg(2 * b / r0) + 2 * kPi * hbar * S / (std::log(2 * b / hbar) + zeta));
    }
    case 3: {
      const float zeta = ResistanceTerm(2, r0, l, hbar);
      const float big = (R + r0) * (R + r0);
      return k * (upper / lg(big / (2 * b * r0)) + 2 * kPi * hbar * S / (std::log(big / (2 * b * hbar)) + zeta));
    }
    default: return NoModel();
  }
}

// Extra resistance of a well that does not reach the bottom, with A interpolated from the table.
// Any mode but 0 halves the filter length, since m is then measured from the filter's middle. For
// mode 1, r0 = 1, l = 4 and m = 10, v is 0.2, A is 5.5, f is 2.5 and the result is about 3.31.
float CDewaterCalc::ResistanceTerm(int mode, float r0, float l, float m) const {
  // The two tables belong together entry by entry, and their length is passed as the 8 below, so
  // an added point changes all three.
  static const float vs[] = {0.02f, 0.08f, 0.15f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  static const float As[] = {12.0f, 8.0f, 6.0f, 5.5f, 3.8f, 2.85f, 1.7f, 0.35f};
  const float v = mode != 0 ? l / (2 * m) : l / m;
  const float A = liner_inter(vs, As, 8, v);
  // In both modes f equals 1 / (2 v), so this choice must stay in step with the one for v.
  const float f = mode != 0 ? m / l : m / (2 * l);
  return (2 * std::log(4 * m / r0) - A) * f - 1.38f;
}

// Adds a tenth to the inflow and rounds up: Q = 1000 with 240 per well gives 4.58 and so 5 wells.
// An exact 4 stays 4, because 0.999 is added and not 1. A missing well discharge gives 1 and
// avoids the division.
int CDewaterCalc::WellCount(float Q) const {
  if (m_fQWell <= 0) return 1;
  return std::max(1, static_cast<int>(1.1f * Q / m_fQWell + 0.999f));
}

// Needs m_fRadius and m_fR0 from CalcRadius. The 2012 code has one formula for every model; the
// other codes cover just complete wells without a boundary in phreatic or confined water. A result
// of 0 can mean no formula or a negative radicand.
float CDewaterCalc::CheckFilterLength(float Q, FILE* report) {
  constexpr float k120Pi = 376.99112f;
  const float q = m_fQWell, rs = m_fRw, k = m_fK, H = m_fH, M = m_fM;
  const float R = m_fRadius, r0 = m_fR0;
  const bool base = m_nWellType == 1 && m_nBoundary == 0;
  float value = 0;
  if (m_nGuiFan == kJGJ120_2012) {
    value = q / (k120Pi * rs * std::cbrt(k));  // 7.3.16
  } else if (base && (m_nWaterType == kPhreatic || m_nWaterType == kConfined)) {
    const float n = static_cast<float>(WellCount(Q));
    // The bracket divided by n averages the logarithms for a ring of n wells at distance r0. For a
    // single well it reduces to lg((R + r0) / rs).
    const float X = lg(R + r0) - (lg(rs) + (n - 1) * lg(r0) + lg(n)) / n;
    if (m_nWaterType == kPhreatic) {
      const float radicand = H * H - 0.732f * (Q / k) * X;
      // A negative radicand means the inflow is more than this height of water can supply; 0
      // stands in for a root that does not exist.
      value = radicand < 0 ? 0 : std::sqrt(radicand);
    } else {
      value = H - 0.366f * Q / (k * M) * X;
    }
  } else {
    Report(report, "\t规范未提供此种模型的单井过滤器进水长度计算 !\n");
    return 0;
  }
  Report(report, "\t单井过滤器进水长度 = %.3f(m)\n", value);
  return value;
}

}  // namespace wellpoint
