// The general steady calculation: phreatic line, exit height and discharge of
// a levee on an impermeable or permeable foundation, and the exit gradients.
#include <algorithm>
#include <cmath>

#include "LeveeItem.h"
#include "drawkit3d/messages.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A value the cross-section cannot have is named with the range it must lie
// in, in the words the input grid uses for the same field.
bool Within(float v, float lo, float hi, bool loIn, bool hiIn, const char* field) {
  // The two flags say whether a bound itself passes: a prism height with the range (0, 20] is
  // refused at 0 and accepted at 20. A NaN fails the comparisons and is refused too.
  if ((loIn ? v >= lo : v > lo) && (hiIn ? v <= hi : v < hi)) return true;
  tell_error1(10, "一般渗流计算中“%s”的值 %g 超出允许范围 %s%g, %g%s，请检查输入数据！", field, v, loIn ? "[" : "(",
              lo, hi, hiIn ? "]" : ")");
  return false;
}

}  // namespace

int CPorflowData_GongShi::CheckYiBan() const {
  // A choice outside its list has no case (and no seepage length) to run:
  // named, not calculated with what an earlier item left.
  const struct {
    int value, last;
    const char* field;
  } choices[] = {{m_nTuDiType, 2, "土堤型式"}, {m_nDiJiType, 1, "堤基型式"}, {m_nPaiShui, 2, "下游排水条件"}};
  for (const auto& c : choices)
    if (c.value < 0 || c.value > c.last) {
      tell_error1(10, "一般渗流计算中“%s”的值 %d 超出允许范围 [0, %d]，请检查输入数据！", c.field, c.value, c.last);
      return 0;
    }
  // Flow runs from the water side: a land-side level as high has no phreatic line.
  if (m_fXiaYou_H >= m_fShangYou_H) {
    tell_error(10, "一般渗流计算中下游水位不低于上游水位，计算没有意义！");
    return 0;
  }
  // The water stands against the levee: no level above its crest, no pad reaching
  // past the water's edge on the base, no tailwater over the prism that drains it.
  const float h = m_fTuDi_h, H1 = m_fShangYou_H;
  if (!Within(H1, 0.0f, h, true, true, "上游水位(H1)(m)")) return 0;
  if (m_nPaiShui == 1) {
    // With the default section B is (3 + 2)·20 + 6 = 106 and the water's edge lies at 3·18 = 54,
    // so the pad must be longer than 0 and shorter than 52.
    const float B = (m_fShangYou_m + m_fXiaYou_m) * h + m_fTuDi_b;
    if (!Within(m_fRuDian_L0, 0.0f, B - m_fShangYou_m * H1, false, false, "排水褥垫长度(L0)(m)")) return 0;
  } else if (m_nPaiShui == 2) {
    if (!Within(m_fLengTi_h, 0.0f, h, false, true, "排水棱体高度(m)")) return 0;
    // Over a permeable foundation the prism's formula takes a level at or
    // below the base as a dry land side; only the impermeable one needs it.
    const bool dry = m_nDiJiType == 1 && m_fXiaYou_H <= 0.00001f;
    if (!dry && !Within(m_fXiaYou_H, 0.0f, std::min(H1, m_fLengTi_h), true, true, "下游水位(H2)(m)")) return 0;
  }
  if (std::fabs(2.0f * m_fShangYou_m + 1.0f) < 1e-7f) {
    tell_error(10, "一般渗流计算中2.0f*m_fShangYou_m+1.0f为零！");
    return 0;
  }
  return 1;
}

// These members are what the working copy hands over: a new result that is not added here is
// calculated and then lost with the copy.
void CPorflowData_GongShi::CopyResultsTo(CPorflowData_GongShi& d) const {
  d.m_fTuDi_B = m_fTuDi_B;
  d.m_fL = m_fL;
  d.m_fDeltaL = m_fDeltaL;
  d.m_fDiJi_Te = m_fDiJi_Te;
  d.m_fJinRun_X0 = m_fJinRun_X0;
  d.m_fXiaYou_h0 = m_fXiaYou_h0;
  d.m_fQ = m_fQ;
  d.m_fQ2 = m_fQ2;
  d.m_fJinRun_A = m_fJinRun_A;
  d.m_fJinRun_B = m_fJinRun_B;
  d.m_fXinQiang_XA = m_fXinQiang_XA;
  d.m_fXinQiang_XB = m_fXinQiang_XB;
  d.m_fXinQiang_d = m_fXinQiang_d;
  d.m_fXinQiang_bd = m_fXinQiang_bd;
  d.m_fXieQiang_d = m_fXieQiang_d;
  d.m_fXieQiang_bd = m_fXieQiang_bd;
}

void CPorflowData_GongShi::TakeResultsOf(const CPorflowData_GongShi& w) {
  w.CopyResultsTo(*this);
  m_fLastGradient = w.m_fLastGradient;
  m_fTuBiLi = w.m_fTuBiLi;
  m_fTuXMin = w.m_fTuXMin;
  m_fTuXMax = w.m_fTuXMax;
}

// Picks the Calc_ method by foundation first and drainage second and runs it on a copy, so a
// refusal halfway through leaves this object's members as they were.
int CPorflowData_GongShi::JiSuan_YiBan() {
  if (!CheckYiBan()) return 0;
  CPorflowData_GongShi w(*this);
  // The impermeable cases do not set this discharge; without the reset the value of an earlier
  // permeable run would be handed back with them.
  w.m_fQ2 = 0.0f;
  int ok = 0;
  if (m_nDiJiType == 0) {
    switch (m_nPaiShui) {
      case 0: ok = w.Calc_E21(); break;
      case 1: ok = w.Calc_E22(); break;
      case 2: ok = w.Calc_E23(); break;
      default: break;
    }
  } else if (m_nDiJiType == 1) {
    switch (m_nPaiShui) {
      case 0: ok = w.Calc_E32_None(); break;
      case 1: ok = w.Calc_E32_Pad(); break;
      case 2: ok = w.Calc_E32_Prism(); break;
      default: break;
    }
  }
  if (!ok) return 0;
  // Divisions by zero inside the Calc_ methods show up here: a levee permeability of 0 makes
  // atLevel in Calc_E23 0/0, and the NaN in m_fJinRun_B is refused before anything is copied.
  const float results[] = {w.m_fL, w.m_fDeltaL, w.m_fXiaYou_h0, w.m_fQ, w.m_fQ2, w.m_fJinRun_X0, w.m_fJinRun_A,
                           w.m_fJinRun_B, w.m_fXinQiang_XA, w.m_fXinQiang_XB};
  for (float v : results)
    if (!std::isfinite(v)) {
      tell_error(10, "一般渗流计算结果无效（出现被零除），请检查输入数据！");
      return 0;
    }
  w.CopyResultsTo(*this);
  // What the formulas put in place of an unusable input is what this object
  // was calculated with; the item the engineer saves is kept by Calculate.
  m_fXinQiang_k = w.m_fXinQiang_k;
  m_fXieQiang_k = w.m_fXieQiang_k;
  m_fXiaYou_H = w.m_fXiaYou_H;
  return 1;
}

namespace {

// Abscissas of the core wall's faces in world x.
struct CoreFaces {
  double waterBottom, waterTop, landTop, landBottom;
};

// B1 is the core's width at the crest and B2 at the base, the difference split evenly between the
// faces. The defaults give a base of 3·20 + 1 = 61 and a spread of 0.5, hence 60.5, 61, 63 and
// 63.5.
CoreFaces Core(const CPorflowData_GongShi& d) {
  const double base = static_cast<double>(d.m_fShangYou_m) * d.m_fTuDi_h + d.m_fXinQiang_B0;
  const double spread = (static_cast<double>(d.m_fXinQiang_B2) - d.m_fXinQiang_B1) / 2.0;
  return {base - spread, base, base + d.m_fXinQiang_B1, base + d.m_fXinQiang_B1 + spread};
}

}  // namespace

// Undrained levee on an impermeable base: the exit height comes from bisection, then the
// discharge, then the line's end points. Abscissas count from the exit point back towards the
// water, on y² = (2q/k)·x + h0². Calc_E32_None starts from these results, so a change here reaches
// the permeable case too.
int CPorflowData_GongShi::Calc_E21() {
  GetL();
  GetDeltaL();
  const double H1 = m_fShangYou_H, H2 = m_fXiaYou_H, m1 = m_fShangYou_m, m2 = m_fXiaYou_m, h = m_fTuDi_h;
  const double k = m_fTuDi_k;
  const float L1 = m_fL + m_fDeltaL;
  bool found = false;
  m_fXiaYou_h0 = BisectRoot(H2 + 0.00001f, H1, 0, found);
  if (!found) {
    tell_error(10, "一般渗流计算中求下游出逸点高度h0时区间内无解！");
    return 0;
  }
  const double h0 = m_fXiaYou_h0;
  if (std::fabs(L1 - m2 * h0) < 1e-7f) {
    tell_error(10, "L1-m_fXiaYou_m*m_fXiaYou_h0为零！");
    return 0;
  }
  m_fQ = k * (H1 * H1 - h0 * h0) / (2.0f * (L1 - m2 * h0));
  const double q = m_fQ;
  m_fJinRun_X0 = m_fTuDi_B - m2 * h0;
  const double x0 = m_fJinRun_X0;
  m_fJinRun_A = 0.0f;
  // Distance from the exit point to the water's edge on the slope: with the default section and h0
  // = 4 it is 2·16 + 6 + 2·3 = 44, which is 98 − 54 in world x.
  if (m_nTuDiType == 0 || m_nTuDiType == 1) m_fJinRun_B = m2 * (h - h0) + m_fTuDi_b + (h - H1) * m1;
  if (m_nTuDiType == 1) {
    const CoreFaces c = Core(*this);
    // The core counts as a longer stretch of levee soil: with k = 0.15, core k = 0.01 and d = 2.5
    // it adds (15 − 1)·2.5 = 35 m. That length enters the crossing with the water face; the land
    // face comes before the core on this axis and takes the plain line.
    const double dc = m_fXinQiang_d;
    m_fXinQiang_XA = CrossParabola(x0 - c.waterBottom, 0.0f, x0 - c.waterTop, h, 2.0f * q / k,
                                   h0 * h0 + 2.0f * (q / k) * (k / m_fXinQiang_k - 1.0f) * dc);
    m_fXinQiang_XB = CrossParabola(x0 - c.landTop, h, x0 - c.landBottom, 0.0f, 2.0f * q / k, h0 * h0);
  } else if (m_nTuDiType == 2) {
    m_fJinRun_B = CrossParabola(x0 - m_fXieQiang_B2, 0.0f, x0 - m1 * h - m_fXieQiang_B1, h, 2.0f * q / k, h0 * h0);
  }
  return 1;
}

// Core crossings of the drained cases, x towards the land side, on y² = f − e'·x.
static void CoreCrossingsDrained(CPorflowData_GongShi& d, double e, double f) {
  const CoreFaces c = Core(d);
  const double x0 = d.m_fJinRun_X0, h = d.m_fTuDi_h, k = d.m_fTuDi_k;
  // XB belongs to the water face here and XA to the land face, the reverse of Calc_E21. The
  // callers pass a negative e, so −e·shift raises the line on the water side when the core is
  // tighter than the levee.
  const double shift = (k / d.m_fXinQiang_k - 1.0f) * d.m_fXinQiang_d;
  d.m_fXinQiang_XB = CPorflowData_GongShi::CrossParabola(c.waterBottom - x0, 0.0f, c.waterTop - x0, h, e,
                                                         f + (-e) * shift);
  d.m_fXinQiang_XA = CPorflowData_GongShi::CrossParabola(c.landBottom - x0, 0.0f, c.landTop - x0, h, e, f);
}

int CPorflowData_GongShi::Calc_E22() {
  GetL();
  GetDeltaL();
  const double H1 = m_fShangYou_H, m1 = m_fShangYou_m, h = m_fTuDi_h, k = m_fTuDi_k;
  const float L1 = m_fL + m_fDeltaL;
  // Closed form, no search: H1 = 18 and L1 = 80 give √(324 + 6400) − 80 = 2, and k = 0.15 then a
  // discharge of 0.3.
  m_fXiaYou_h0 = std::sqrt(H1 * H1 + L1 * L1) - L1;
  const double h0 = m_fXiaYou_h0;
  m_fQ = k * h0;
  const double q = m_fQ;
  m_fJinRun_X0 = m_fTuDi_B - m_fRuDian_L0;
  const double x0 = m_fJinRun_X0;
  if (m_nTuDiType == 0 || m_nTuDiType == 1) m_fJinRun_A = m1 * H1 - x0;
  if (m_nTuDiType == 1) CoreCrossingsDrained(*this, -2.0f * q / k, h0 * h0);
  if (m_nTuDiType == 2)
    m_fJinRun_A = CrossParabola(m_fXieQiang_B2 - x0, 0.0f, m1 * h + m_fXieQiang_B1 - x0, h, -2.0f * q / k, h0 * h0);
  // On y² = h0² − 2·(q/k)·x with q/k = h0, the line reaches the base h0/2 past the start of the
  // pad: 1 m for h0 = 2.
  m_fJinRun_B = h0 / 2.0f;
  return 1;
}

int CPorflowData_GongShi::Calc_E23() {
  GetL();
  GetDeltaL();
  const double H1 = m_fShangYou_H, H2 = m_fXiaYou_H, m1 = m_fShangYou_m, m2 = m_fXiaYou_m, h = m_fTuDi_h;
  const double k = m_fTuDi_k, p = m_fLengTi_h, m3 = m_fLengTi_m;
  const float L1 = m_fL + m_fDeltaL;
  const float a0 = GetA0(m3);
  // The form of Calc_E22 with the head H1 − H2 and the length L1·a0, lifted by H2; H2 = 0 and a0 =
  // 1 would give the same value.
  m_fXiaYou_h0 = std::sqrt((H1 - H2) * (H1 - H2) + L1 * L1 * a0 * a0) + H2 - L1 * a0;
  if (std::fabs(L1) < 1e-8f) {
    tell_error(10, "一般渗流计算中计算时L1=0");
    return 0;
  }
  const double h0 = m_fXiaYou_h0;
  m_fQ = k * (H1 * H1 - h0 * h0) / (2.0f * L1);
  const double q = m_fQ;
  // Foot of the prism's water-side face and origin of the line: 15·2 + 20·3 + 6 − 3·5 = 81 with
  // the defaults.
  m_fJinRun_X0 = (h - p) * m2 + h * m1 + m_fTuDi_b - m3 * p;
  const double x0 = m_fJinRun_X0;
  const double atLevel = (h0 * h0 - H2 * H2) * k / (2.0f * q);
  if (m_nTuDiType == 0) {
    m_fJinRun_A = m1 * H1 - x0;
    double end = atLevel;
    // A vertical prism face (m3 0) is met at the origin's abscissa, the
    // formula's own limit there.
    const double atFace = m3 != 0.0 ? m3 * m3 * (std::sqrt(h0 * h0 / (m3 * m3) + (q / k) * (q / k)) - q / k) : 0.0;
    // The line ends at whichever comes first, the land-side level or the prism face x = m3·y. With
    // h0 = 3, q/k = 4 and m3 = 1 the face is met at x = 1, but a level of 2 is reached at 5/8 =
    // 0.625, so 0.625 is kept.
    end = std::min(end, atFace);
    m_fJinRun_B = end;
  } else if (m_nTuDiType == 1) {
    m_fJinRun_A = m1 * H1 - x0;
    CoreCrossingsDrained(*this, -2.0f * q / k, h0 * h0);
    m_fJinRun_B = atLevel;
  } else if (m_nTuDiType == 2) {
    m_fJinRun_A = CrossParabola(m_fXieQiang_B2 - x0, 0.0f, m1 * h + m_fXieQiang_B1 - x0, h, -2.0f * q / k, h0 * h0);
    m_fJinRun_B = atLevel;
  }
  return 1;
}

// Calc_E21 comes first because it supplies the levee's own discharge, the lengths and an upper
// limit for h0. The foundation's share is then added, the exit height solved anew, and what
// followed from the old h0 overwritten.
int CPorflowData_GongShi::Calc_E32_None() {
  if (!Calc_E21()) return 0;
  const double H1 = m_fShangYou_H, H2 = m_fXiaYou_H, m1 = m_fShangYou_m, m2 = m_fXiaYou_m, h = m_fTuDi_h;
  const double k = m_fTuDi_k, k0 = m_fDiJi_k, T0 = m_fDiJi_T;
  float d = 0.88f * T0 + m1 * H1 + GetLq();
  if (std::fabs(d) < 1e-7f) {
    tell_error(10, "一般渗流计算中m_fmL + m_fShangYou_m*m_fShangYou_H + 0.88f*m_fDiJi_T为零！");
    d = 0.001f;
  }
  m_fQ = m_fQ + (H1 - H2) * k0 * T0 / d;
  bool found = false;
  // A foundation at least as permeable as the levee searches below the h0 of Calc_E21 with
  // equation 2; a tighter one searches up to H1 with equation 1. The defaults, 0.15 and 0.5, take
  // the first way.
  if (k <= k0)
    m_fXiaYou_h0 = BisectRoot(H2 + 0.00001f, m_fXiaYou_h0, 2, found);
  else
    m_fXiaYou_h0 = BisectRoot(H2 + 0.00001f, H1, 1, found);
  if (!found) {
    tell_error(10, "一般渗流计算中求下游出逸点高度h0时区间内无解！");
    return 0;
  }
  const double h0 = m_fXiaYou_h0;
  const float T = GetT();
  // Second discharge, from the new h0: foundation term plus levee term. It shapes the line and the
  // wall crossings below, while m_fQ keeps the sum formed earlier.
  m_fQ2 = (H1 - h0) * T * k0 / (m1 * H1 + m_fL - m2 * h0) +
          0.5f * k * (H1 * H1 - h0 * h0) / (m_fL + m_fDeltaL - m2 * h0);
  const double q2 = m_fQ2;
  m_fJinRun_X0 = m_fTuDi_B - m2 * h0;
  const double x0 = m_fJinRun_X0;
  m_fJinRun_A = 0.0f;
  if (m_nTuDiType == 0 || m_nTuDiType == 1) m_fJinRun_B = (h - H1) * m1 + (h - h0) * m2 + m_fTuDi_b;
  // The line is x = a·y² + b·y + c, with c such that y = h0 gives x = 0, the exit point.
  const float a = k / (2.0f * q2), b = k0 * T / q2, c = -(k * h0 * h0 + 2.0f * k0 * T * h0) / (2.0f * q2);
  if (m_nTuDiType == 1) {
    const CoreFaces f = Core(*this);
    const double shift = (k / m_fXinQiang_k - 1.0f) * m_fXinQiang_d;
    m_fXinQiang_XA = CrossQuadratic(x0 - f.waterBottom, 0.0f, x0 - f.waterTop, h, a, b, c - shift);
    m_fXinQiang_XB = CrossQuadratic(x0 - f.landTop, h, x0 - f.landBottom, 0.0f, a, b, c);
  } else if (m_nTuDiType == 2) {
    m_fJinRun_B = CrossQuadratic(x0 - m_fXieQiang_B2, 0.0f, x0 - m1 * h - m_fXieQiang_B1, h, a, b, c);
  }
  return 1;
}

// Core crossings and sloping-wall start of the drained permeable cases, on
// x = a·y² + b·y + c towards the land side.
static void DrainedPermeableWalls(CPorflowData_GongShi& d) {
  // To be called last: h0, m_fQ2 and m_fJinRun_X0 are read here as final values. A homogeneous
  // levee matches neither branch.
  const double k = d.m_fTuDi_k, k0 = d.m_fDiJi_k, h0 = d.m_fXiaYou_h0, q2 = d.m_fQ2, h = d.m_fTuDi_h;
  const double x0 = d.m_fJinRun_X0, m1 = d.m_fShangYou_m;
  const float T = d.GetT();
  if (d.m_nTuDiType == 1) {
    const float a = -k / (2.0f * q2), b = -k0 * T / q2, c = (k * h0 * h0 + 2.0f * k0 * T * h0) / (2.0f * q2);
    const CoreFaces f = Core(d);
    const double shift = (k / d.m_fXinQiang_k - 1.0f) * d.m_fXinQiang_d;
    d.m_fXinQiang_XB =
        CPorflowData_GongShi::CrossQuadratic(f.waterBottom - x0, 0.0f, f.waterTop - x0, h, a, b, c + shift);
    d.m_fXinQiang_XA = CPorflowData_GongShi::CrossQuadratic(f.landBottom - x0, 0.0f, f.landTop - x0, h, a, b, c);
  } else if (d.m_nTuDiType == 2) {
    d.m_fJinRun_A = -CPorflowData_GongShi::CrossQuadratic(
        x0 - d.m_fXieQiang_B2, 0.0f, x0 - m1 * h - d.m_fXieQiang_B1, h, k / (2.0f * q2), k0 * T / q2,
        -(k0 * T * h0 + 0.5f * k * h0 * h0) / q2);
  }
}

int CPorflowData_GongShi::Calc_E32_Pad() {
  if (!Calc_E22()) return 0;
  const double H1 = m_fShangYou_H, m1 = m_fShangYou_m, m2 = m_fXiaYou_m, h = m_fTuDi_h;
  const double k = m_fTuDi_k, k0 = m_fDiJi_k, T0 = m_fDiJi_T;
  m_fQ = k0 * H1 * T0 / (0.88f * T0 + m1 * H1 + GetLq()) + m_fQ;
  // Replaces the h0 of Calc_E22, so m_fQ2 and the line's end have to follow it. A discharge of 0.9
  // with permeabilities 0.5 and 0.15 gives 0.9/1.286 ≈ 0.70.
  m_fXiaYou_h0 = m_fQ / (k0 / 0.44f + k);
  const double h0 = m_fXiaYou_h0;
  const float T = GetT();
  m_fQ2 = (H1 - h0) * T * k0 / (m1 * H1 + m_fL) + 0.5f * k * (H1 * H1 - h0 * h0) / (m_fL + m_fDeltaL);
  m_fJinRun_B = (2.0f * k0 * T + k * h0) * h0 / (2.0f * m_fQ2);
  if (m_nTuDiType == 0 || m_nTuDiType == 1) m_fJinRun_A = -(h * m2 + (h - H1) * m1 + m_fTuDi_b - m_fRuDian_L0);
  DrainedPermeableWalls(*this);
  return 1;
}

int CPorflowData_GongShi::Calc_E32_Prism() {
  const double H1 = m_fShangYou_H, m1 = m_fShangYou_m;
  const double k = m_fTuDi_k, k0 = m_fDiJi_k, T0 = m_fDiJi_T, m3 = m_fLengTi_m;
  if (m_fXiaYou_H > 0.00001f) {
    if (!Calc_E23()) return 0;
    const double H2 = m_fXiaYou_H;
    m_fQ = m_fQ + (H1 - H2) * k0 * T0 / (0.88f * T0 + m1 * H1 + GetLq());
    double r1 = 0.0, r2 = 0.0;
    // SolveQuadratic returns 0 on success. A root is taken when it lies strictly between H2 and
    // H1; otherwise the h0 of Calc_E23 stays.
    if (!SolveQuadratic(k0 * m3 + 0.44 * k, -(k0 * m3 * H2 + 0.44 * m_fQ * m3), -0.44 * k * H2 * H2, r1, r2)) {
      if (r1 > H2 && r1 < H1) m_fXiaYou_h0 = static_cast<float>(r1);
      if (r2 > H2 && r2 < H1) m_fXiaYou_h0 = static_cast<float>(r2);
    }
  } else {
    // The formula takes a dry land side.
    m_fXiaYou_H = 0.0f;
    // Calc_E23 reads m_fXiaYou_H itself, so the level has to be zeroed before this call.
    if (!Calc_E23()) return 0;
    m_fQ = m_fQ + H1 * k0 * T0 / (0.88f * T0 + m1 * H1 + GetLq());
    // This is the quadratic of the other branch with H2 = 0, divided by h0.
    m_fXiaYou_h0 = 0.44f * m_fQ * m3 / (m3 * k0 + 0.44f * k);
  }
  const double H2 = m_fXiaYou_H, h0 = m_fXiaYou_h0;
  const float T = GetT();
  m_fQ2 = (H1 - h0) * T * k0 / (m1 * H1 + m_fL) + 0.5f * k * (H1 * H1 - h0 * h0) / (m_fL + m_fDeltaL);
  m_fJinRun_B = -(0.5f * k * (H2 * H2 - h0 * h0) / m_fQ2 + (H2 - h0) * T * k0 / m_fQ2);
  DrainedPermeableWalls(*this);
  return 1;
}

// ---- exit gradients -----------------------------------------------------------------

float CPorflowData_GongShi::GradE21_AB(float y) const {
  // Needs y above H2. At y = h0 the power is 1 and leaves 1/√(m2² + 1), 0.447 for m2 = 2, the
  // value of GradE21_ExitDry.
  const double h0 = m_fXiaYou_h0, H2 = m_fXiaYou_H, m2 = m_fXiaYou_m;
  return static_cast<float>(std::pow((h0 - H2) / (y - H2), H2 / (4.0 * h0)) / std::sqrt(m2 * m2 + 1.0));
}

float CPorflowData_GongShi::GradE21_BC(float y) const {
  const double h0 = m_fXiaYou_h0, H2 = m_fXiaYou_H, m2 = m_fXiaYou_m;
  // The slope angle as a fraction of π. A slope of 1 gives 0.25 and the exponent 1, so the
  // gradient rises linearly from 0 at the toe. H2 must be above 0 and differ from h0, as both
  // enter divisors.
  const double alpha = std::atan(1.0 / m2) / kPi;
  const double w = m2 + 0.5;
  return static_cast<float>(std::pow(y / H2, 1.0 / (2.0 * alpha) - 1.0) *
                            (1.0 / (2.0 * alpha * w * std::sqrt(m2 * m2 + 1.0))) /
                            (1.0 + 0.5 * m2 * H2 / (w * w * (h0 - H2))));
}

float CPorflowData_GongShi::GradE21_ExitDry() const {
  return static_cast<float>(1.0 / std::sqrt(static_cast<double>(m_fXiaYou_m) * m_fXiaYou_m + 1.0));
}

float CPorflowData_GongShi::GradE21_ToeDry() const { return 1.0f / m_fXiaYou_m; }

float CPorflowData_GongShi::GradE32_AB(float y) const {
  const double m2 = m_fXiaYou_m;
  return static_cast<float>(std::pow(m_fXiaYou_h0 / static_cast<double>(y), 0.25) / std::sqrt(m2 * m2 + 1.0));
}

namespace {

struct PermeableFace {
  // rA and rB are distances along the slope from the toe to the exit point and to the land-side
  // water level.
  double alpha, beta, rA, rB;
};

PermeableFace Face(const CPorflowData_GongShi& d) {
  const double m2 = d.m_fXiaYou_m;
  const double alpha = std::atan(1.0 / m2) / kPi;
  const double s = std::sqrt(m2 * m2 + 1.0);
  return {alpha, 1.0 / (alpha + 1.0), s * d.m_fXiaYou_h0, s * d.m_fXiaYou_H};
}

}  // namespace

float CPorflowData_GongShi::GradE32_BC(float r) const {
  // r must lie strictly between 0 and rB: at 0 the first power is zero, at rB the root is. h0
  // above H2 keeps rA above rB.
  const PermeableFace f = Face(*this);
  const double dh = static_cast<double>(m_fXiaYou_h0) - m_fXiaYou_H;
  return static_cast<float>(0.5 * f.beta * dh / std::pow(r, f.alpha * f.beta) /
                            std::sqrt((std::pow(f.rB, f.beta) - std::pow(r, f.beta)) *
                                      (std::pow(f.rA, f.beta) - std::pow(f.rB, f.beta))));
}

float CPorflowData_GongShi::GradE32_CD(float x) const {
  // Beyond the toe the two powers add instead of subtracting, so x may equal rB; x = 0 still
  // divides by zero.
  const PermeableFace f = Face(*this);
  const double dh = static_cast<double>(m_fXiaYou_h0) - m_fXiaYou_H;
  return static_cast<float>(0.5 * f.beta * dh / std::pow(x, f.alpha * f.beta) /
                            std::sqrt((std::pow(x, f.beta) + std::pow(f.rB, f.beta)) *
                                      (std::pow(f.rA, f.beta) - std::pow(f.rB, f.beta))));
}

float CPorflowData_GongShi::GradE32_SurfaceDry(float x) const {
  // With h0 = 4 and m2 = 2 the gradient is 0.5 at x = 2 and 0.25 at x = 8: four times the distance
  // halves it.
  return static_cast<float>(0.5 * std::sqrt(m_fXiaYou_h0 / (static_cast<double>(x) * m_fXiaYou_m)));
}
