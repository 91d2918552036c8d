// Wall-body dimensions of the building-slope gravity, balance-weight,
// cantilever and counterfort walls: heights and widths in metres, slope ratios
// written along the lines they describe.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "murus/jpdtq.h"

namespace {

constexpr float kLabelHeight = 200, kLabelWidthFactor = 0.75f;
// About 0.0000454, so a ratio of zero counts as not rising, just as a negative one does.
const float kRatioEps = std::exp(-10.0f);

// The body's corners (drawing units) and the two dimension sizes.
class BodyDims {
 public:
  BodyDims(CJPDTQ_Base* wall, CBase_SGT* c) : m_c(c) {
    // Zero filled first, so a corner the wall leaves unwritten sits at the origin instead of
    // holding garbage.
    float x[20] = {}, y[20] = {};
    wall->GetQiangJiaoDian(x, y);
    for (int i = 0; i < 20; ++i) X[i] = 1000 * x[i], Y[i] = 1000 * y[i];
  }
  // Draws in a saved state with the dimension sizes scaled by f.
  template <class F>
  void Group(float f, F draw) {
    // The factors multiply the current style in place, so the scaling has to stay between the push
    // and the pop; otherwise a second group at 0.25 would build on the first one's 0.75.
    m_c->Push_ENV();
    m_c->m_DimStyle.fTextSize *= f;
    m_c->m_DimStyle.fArrowSize *= f;
    m_c->m_DimStyle.fArrowWidth *= f;
    draw();
    m_c->Pop_ENV();
  }
  void Dim(float value, float x1, float y1, float x2, float y2, int a, int b) {
    CString t;
    // The text comes from value, in metres, and is not measured from the points, which are in
    // drawing units at 1000 per metre. Callers must keep the two in agreement.
    t.Format("%.2f", static_cast<double>(value));
    m_c->Draw_Dim_Points(x1, y1, x2, y2, t, a, b);
  }
  // A slope ratio along corner a -> b; with `either` the text runs b -> a for a
  // ratio not above exp(-10), so it always reads along the line's rise.
  void Ratio(const char* format, float ratio, int a, int b, bool either = true) {
    // The text loses its sign below, so the direction carries it: -0.25 prints as 0.25 but runs
    // from b to a. The negated test sends zero the same way.
    if (either && !(ratio > kRatioEps)) std::swap(a, b);
    CString t;
    t.Format(format, static_cast<double>(std::fabs(ratio)));
    // The floor keeps the division below finite when both corners coincide.
    const float len = std::max(std::hypot(X[b] - X[a], Y[b] - Y[a]), 0.00001f);
    const int pos = static_cast<int>(50 - 50 * m_c->GetTextWidth(t, kLabelHeight, kLabelWidthFactor) / len);
    m_c->Draw_Text_Along_Line(X[a], Y[a], X[b], Y[b], 100, pos, t, kLabelHeight, 100);
  }
  float X[20] = {}, Y[20] = {};

 private:
  CBase_SGT* m_c;
};

constexpr float kMainDims = 0.75f, kSmallDims = 0.25f;

// Face slope and toe steps of the gravity types; corners from `k` (0 gravity, 2 balance-weight).
void ToeSteps(BodyDims& d, const CJPDTQ_ZhongLi_Base& w, int steps, int k, bool balance) {
  // The balance-weight outline has its toe corners two places later, so k shifts each index below:
  // the face foot is corner 6 or 8.
  const int face = 6 + k;
  if (!w.m_bQiangZhiTaiJie || steps == 0) {
    d.Ratio("1:%.2f", w.m_fMianN, face, 0);
    return;
  }
  // A single step whose first width or height is at most 1 mm is the second step, so m_fB2 and
  // m_fH2 are written, at corners 8 to 10 plus k.
  if (steps == 1 && (1000 * w.m_fB1 <= 1 || 1000 * w.m_fH1 <= 1)) {
    // The balance-weight wall writes the upper step only where it is more than 1 mm wide and high.
    if (balance && !(1000 * w.m_fB2 > 1 && 1000 * w.m_fH2 > 1)) return;
    d.Ratio("1:%.2f", w.m_fMianN, 10 + k, 0);
    d.Dim(w.m_fH2, d.X[8 + k] - 1000, d.Y[8 + k], d.X[8 + k] - 1000, d.Y[9 + k], 1, 0);
    d.Dim(w.m_fB2, d.X[9 + k], d.Y[9 + k] + 1000, d.X[10 + k], d.Y[9 + k] + 1000, 1, 0);
    // The last argument lets only the balance-weight wall turn the text by sign; the gravity wall
    // keeps the fixed corner order.
    if (!w.m_bTaiJieTongPo) d.Ratio("1:%.2f", w.m_fTaiJieN, 8 + k, 9 + k, balance);
  } else if (steps == 1) {
    d.Ratio("1:%.2f", w.m_fMianN, 8 + k, 0);
    d.Dim(w.m_fH1, d.X[face] - 1000, d.Y[face], d.X[face] - 1000, d.Y[7 + k], 1, 0);
    d.Dim(w.m_fB1, d.X[7 + k], d.Y[7 + k] + 1000, d.X[8 + k], d.Y[7 + k] + 1000, 1, 0);
    if (!w.m_bTaiJieTongPo) d.Ratio("1:%.2f", w.m_fTaiJieN, face, 7 + k, balance);
  } else if (steps == 2 || !balance) {
    // The gravity wall treats any other step count as two steps, while the balance-weight wall
    // writes nothing unless it is exactly two.
    d.Ratio("1:%.2f", w.m_fMianN, 10 + k, 0);
    // Both widths share the level of corner 9 + k and both heights share one x, so each pair lines
    // up as a chain.
    d.Dim(w.m_fB1, d.X[7 + k], d.Y[9 + k] + 1000, d.X[8 + k], d.Y[9 + k] + 1000, 1, 0);
    d.Dim(w.m_fH1, d.X[face] - 1000, d.Y[face], d.X[face] - 1000, d.Y[7 + k], 1, 0);
    d.Dim(w.m_fB2, d.X[9 + k], d.Y[9 + k] + 1000, d.X[10 + k], d.Y[9 + k] + 1000, 1, 0);
    d.Dim(w.m_fH2, d.X[face] - 1000, d.Y[8 + k], d.X[face] - 1000, d.Y[9 + k], 1, 0);
    if (!w.m_bTaiJieTongPo) d.Ratio("1:%.2f", w.m_fTaiJieN, 8 + k, 9 + k, balance);
  }
}

// Shear key below the toe t: offset, width along yk, depth at xk from yTop.
void KeyDims(BodyDims& d, const CJPDTQ_Base& w, float xt, float yk, float xk, float yTop, int depthA, int depthB) {
  // With an offset of 0.3 and a width of 0.5 the dimension points fall at xt, xt + 300 and xt +
  // 800.
  const float o = 1000 * w.m_fTuSun_BT1, bt = 1000 * w.m_fTuSun_BT, dk = 1000 * w.m_fTuSun_HT;
  d.Dim(w.m_fTuSun_BT1, xt, yk, xt + o, yk, 1, 1);
  d.Dim(w.m_fTuSun_BT, xt + o, yk, xt + o + bt, yk, 1, 1);
  d.Dim(w.m_fTuSun_HT, xk, yTop, xk, yTop - dk, depthA, depthB);
}

bool KeyShown(const CJPDTQ_Base& w) { return (w.m_nJiChuLeiXing == 0 || w.m_nJiChuLeiXing == 3) && w.m_bTuSun == 1; }
// For types 0 and 3 the base ratio gives way to the shear key; type 1 shows it whatever the key
// flag says, and other types show neither.
bool BaseRatioShown(const CJPDTQ_Base& w) {
  return ((w.m_nJiChuLeiXing == 0 || w.m_nJiChuLeiXing == 3) && !w.m_bTuSun) || w.m_nJiChuLeiXing == 1;
}

}  // namespace

// The corners come from this wall itself; the pointer and the two floats are ignored. Without a
// canvas nothing is drawn and the result is 0, as in the other three walls.
int CJPDTQ_ZhongLi::Draw_ChiCun_QiangTi(CJPDTQ_Base*, CBase_SGT* c, float, float) {
  if (!c) return 0;
  BodyDims d(this, c);
  const float* X = d.X;
  const float* Y = d.Y;
  // Set 4000 out from the toe, this clears the step dimensions, which stand 1000 out.
  d.Group(kMainDims, [&] { d.Dim(m_fH, X[6] - 4000, Y[6], X[6] - 4000, 0, 1, 0); });
  d.Group(kSmallDims, [&] {
    d.Dim(m_fB, 0, 1200, X[0] + 1000 * m_fB, 1200, 1, 0);
    if (KeyShown(*this)) {
      // Puts the key widths 1000 below the key's bottom: a toe at -6000 with a key 0.5 deep gives
      // -7500.
      const float yk = Y[6] - 1000 * m_fTuSun_HT - 1000;
      KeyDims(d, *this, X[6], yk, X[6] + 1000 * m_fTuSun_BT1 + 1000 * m_fTuSun_BT + 1200, Y[5], 0, 0);
    }
    if (BaseRatioShown(*this)) d.Ratio("%.2f:1", m_fDiN2, 6, 4, false);
    d.Ratio("1:%.2f", m_fBeiN1, 1, 2);
    ToeSteps(d, *this, Get_TaiJieNum(), 0, false);
    // A slope that starts down the wall back has no start distance along the top.
    if (!m_bPoQiQiangBei) d.Dim(m_fPoQiShiJuLi, X[1] - 1000 * m_fPoQiShiJuLi, 500, X[1], 500, 1, 0);
  });
  return 1;
}

int CJPDTQ_HengZhong::Draw_ChiCun_QiangTi(CJPDTQ_Base*, CBase_SGT* c, float, float) {
  if (!c) return 0;
  BodyDims d(this, c);
  const float* X = d.X;
  const float* Y = d.Y;
  d.Group(kMainDims, [&] { d.Dim(m_fH, X[8] - 4000, Y[8], X[8] - 4000, 0, 1, 0); });
  d.Group(kSmallDims, [&] {
    d.Dim(m_fB, 0, 1000, 1000 * m_fB, 1000, 1, 0);
    d.Dim(m_fB_Tai, X[2], Y[2] + 1000, X[3], Y[2] + 1000, 1, 0);
    if (KeyShown(*this)) {
      // Same rule as for the gravity wall, but the toe is corner 8 here.
      const float yk = Y[8] - 1000 * m_fTuSun_HT - 1000;
      KeyDims(d, *this, X[8], yk, X[8] + 1000 * m_fTuSun_BT1 + 1000 * m_fTuSun_BT + 1400, Y[6], 0, 0);
    }
    if (BaseRatioShown(*this)) d.Ratio("%.2f:1", m_fDiN2, 8, 6, false);
    d.Dim(m_fH_up, X[6] + 1000, Y[1], X[6] + 1000, Y[2], 0, 0);
    d.Ratio("1:%.2f", m_fBeiN_up, 1, 2);
    d.Ratio("1:%.2f", m_fBeiN1, 3, 4);
    // The shift of 2 matches this outline, whose toe is corner 8 instead of 6.
    ToeSteps(d, *this, Get_TaiJieNum(), 2, true);
  });
  return 1;
}

int CJPDTQ_XuanBi::Draw_ChiCun_QiangTi(CJPDTQ_Base*, CBase_SGT* c, float, float) {
  if (!c) return 0;
  BodyDims d(this, c);
  const float* X = d.X;
  const float* Y = d.Y;
  d.Group(kMainDims, [&] { d.Dim(m_fH, X[6] - 4000, 0, X[6] - 4000, Y[6], 0, 1); });
  d.Group(kSmallDims, [&] {
    d.Dim(m_fB, 0, 1000, X[1], 1000, 1, 0);
    d.Ratio("1:%.2f", m_fMianN, 9, 0);
    d.Ratio("1:%.2f", m_fBeiN1, 1, 2, false);
    // A level base gets no ratio; the foundation type plays no part here.
    if (std::fabs(m_fDiN2) > 0.00001f) d.Ratio("%.2f:1", m_fDiN2, 6, 5, false);
    d.Dim(m_fDL, X[7], Y[8] + 800, X[8], Y[8] + 800, 1, 0);
    d.Dim(m_fDH, X[8] + 800, Y[8], X[8] + 800, Y[8] - 1000 * m_fDH, 1, 0);
    d.Dim(m_fDH0, X[6] - 800, Y[6], X[6] - 800, Y[7], 1, 0);
    d.Dim(m_fDL1, X[3], Y[8] + 800, X[4], Y[8] + 800, 1, 0);
    d.Dim(m_fDH1, X[3] - 800, Y[3] - 1000 * m_fDH1, X[3] - 800, Y[3], 1, 0);
    // This thickness is taken from the corners and turned back into metres: -5000 and -5600 give
    // 0.6.
    d.Dim((Y[4] - Y[5]) / 1000, X[4] + 800, Y[4], X[4] + 800, Y[5], 1, 0);
    // Value 1 adds the pair at corners 8 and 9, value 2 the pair at corners 2 and 3, and value 3
    // both.
    if (m_nJiaYe == 1 || m_nJiaYe == 3) {
      d.Dim(m_fYB1, X[8], Y[9] + 800, X[9], Y[9] + 800, 1, 0);
      d.Dim(m_fYH1, X[6] - 800, Y[8], X[6] - 800, Y[9], 1, 0);
    }
    if (m_nJiaYe == 2 || m_nJiaYe == 3) {
      d.Dim(m_fYB2, X[2], Y[2] + 800, X[3], Y[2] + 800, 1, 0);
      d.Dim(m_fYH2, X[4] + 800, Y[2], X[4] + 800, Y[3], 1, 0);
    }
    // Measured upward from the toe, and placed between the overall height at 4000 and the small
    // dimensions at 800.
    d.Dim(m_fMaiShen, X[6] - 2500, Y[6], X[6] - 2500, Y[6] + 1000 * m_fMaiShen, 1, 0);
    // The key depends on its flag alone, not on the foundation type as in KeyShown.
    if (m_bTuSun == 1) KeyDims(d, *this, X[6], Y[6] - 1000 * m_fTuSun_HT - 800, X[4] + 800, Y[6], 1, 0);
  });
  return 1;
}

int CJPDTQ_FuBi::Draw_ChiCun_QiangTi(CJPDTQ_Base*, CBase_SGT* c, float, float) {
  if (!c) return 0;
  BodyDims d(this, c);
  const float* X = d.X;
  const float* Y = d.Y;
  d.Group(kMainDims, [&] {
    // Written in the main group, so this ratio shares the state of the overall height instead of
    // the small dimensions.
    if (std::fabs(m_fDiN2) > 0.00001f) d.Ratio("%.2f:1", m_fDiN2, 5, 4, false);
    d.Dim(m_fH, X[5] - 4000, 0, X[5] - 4000, Y[5], 0, 1);
  });
  d.Group(kSmallDims, [&] {
    d.Dim(m_fB, 0, 1000, X[1], 1000, 1, 0);
    d.Dim(m_fDL, X[6], Y[6] + 1000, X[7], Y[6] + 1000, 1, 0);
    d.Dim(m_fDL1, X[2], Y[7] + 1000, X[3], Y[7] + 1000, 1, 0);
    d.Dim(m_fDH0, X[5] - 1000, Y[5], X[5] - 1000, Y[6], 1, 0);
    d.Dim(m_fDH, X[4] + 1200, Y[3], X[4] + 1200, Y[3] - 1000 * m_fDH, 0, 0);
    // Continues the thickness above down to corner 4: with Y[3] at -5000, m_fDH 0.5 and Y[4] at
    // -5800 it reads 0.30. It is drawn even when the rest is zero.
    d.Dim((Y[3] - 1000 * m_fDH - Y[4]) / 1000, X[4] + 1200, Y[3] - 1000 * m_fDH, X[4] + 1200, Y[4], 0, 0);
    if (m_bTuSun == 1) {
      const float xk = X[5] + 1000 * m_fTuSun_BT1 + 1000 * m_fTuSun_BT + 1200;
      KeyDims(d, *this, X[5], Y[5] - 1000 * m_fTuSun_HT - 800, xk, Y[5], 0, 0);
    }
    d.Dim(m_fMaiShen, X[6] - 2500, Y[5], X[6] - 2500, Y[5] + 1000 * m_fMaiShen, 1, 0);
  });
  return 1;
}
