// A gate on a broad-crested weir with a sill: Berezinsky's weir formula, the
// handbook's flat-gate contraction table and radial-gate charts, and the books
// of the five targets.
#include <cmath>

#include "canalaides/grid.h"
#include "canalworkengine/sluice.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"

namespace {

// Square root of 2 times 9.8, so lengths go in as metres and discharges come out in m³/s.
constexpr float kSqrt2g = 4.427189f;

// Weir submergence against hs/H0 from 0.80 in steps of 0.01.
constexpr float kWeirSigma[19] = {1.00f, 0.995f, 0.99f, 0.98f, 0.97f, 0.96f, 0.95f, 0.93f, 0.90f, 0.87f,
                                  0.84f, 0.82f,  0.78f, 0.74f, 0.70f, 0.65f, 0.59f, 0.50f, 0.40f};
// Flat-gate vertical contraction against e/H from 0 in steps of 0.05.
constexpr float kGateContraction[14] = {0.611f,  0.6128f, 0.6149f, 0.617f,  0.6193f, 0.622f, 0.6251f,
                                        0.6288f, 0.6333f, 0.6385f, 0.6445f, 0.652f,  0.661f, 0.6725f};
// Radial-gate correction for the sill height against L/P1 from 2 in steps of 1.
constexpr float kSillCorrection[9] = {1.082f, 1.064f, 1.051f, 1.042f, 1.035f, 1.032f, 1.029f, 1.027f, 1.026f};

// The literal is split after "\x01" because a hex escape takes in every hex digit that follows.
// Written as one piece, the digits 06 would become part of the escape. The other marked messages
// here are split for the same reason.
const char* const kNoOpening = "\x01" "06无法计算闸门开启高度，请调整原始数据，重新计算。";

}  // namespace

// Mode 0 hands back the entered coefficient. Otherwise the inlet edge picks one of two curves in
// P1/H. Each falls to its floor of 0.32 or 0.36 at a ratio of 3, so the switch to the constant
// leaves no jump. With P1/H = 1 and edge 0, m = 0.32 + 0.01 * 2 / 1.21, about 0.3365. m_fH must
// not be zero.
int CShuiZhaVOVData::JS_XS_LiuLiang_KDY_YDK_Yan(float& m) {
  if (m_nQCoefMode == 0) {
    m = m_fQCoef;
    return 1;
  }
  const float x = m_fP1 / m_fH;
  if (m_nInletEdge == 0)
    m = x > 3.0f ? 0.32f : 0.32f + 0.01f * (3.0f - x) / (0.46f + 0.75f * x);
  else
    m = x > 3.0f ? 0.36f : 0.36f + 0.01f * (3.0f - x) / (1.2f + 1.5f * x);
  return 1;
}

int CShuiZhaVOVData::JS_XS_ShouSuo_KDY_YDK_Yan(float& eps, float b) {
  if (m_nContractionMode == 0) {
    eps = m_fContraction;
    return 1;
  }
  float x = m_fP1 / m_fH;
  // The contraction fades as the width ratio r nears 1: the factor 1 - r reaches zero there and
  // the coefficient becomes 1.
  auto contraction = [&](float r, float p) { return 1.0f - m_fPierShapeK / std::cbrt(0.2f + p) * std::pow(r, 0.25f) * (1.0f - r); };
  if (m_nOpenings <= 1) {
    float r = b / m_fUpstreamWidth;
    // A single opening is held to r of at least 0.2 and P1/H of at most 3 before the formula is
    // applied.
    if (r < 0.2f) r = 0.2f;
    if (x > 3.0f) x = 3.0f;
    eps = contraction(r, x);
    return 1;
  }
  const float rz = b / (b + m_fPierThickness);
  const float rb = b / (b + m_fAbutmentThickness + m_fBankDistance);
  const float n = static_cast<float>(m_nOpenings);
  // Weighted mean over the openings: two are taken with the abutment ratio rb and the other n - 2
  // with the pier ratio rz. With three openings the weights are 1 and 2 over 3; with two, the pier
  // term drops out.
  eps = ((n - 2.0f) * contraction(rz, x) + 2.0f * contraction(rb, x)) / n;
  return 1;
}

int CShuiZhaVOVData::JS_XS_YanMo_KDY_YDK_Yan(float& sigma) {
  if (m_nSubmergenceMode == 0) {
    sigma = m_fSubmergenceCoef;
    return 1;
  }
  const float x = m_fHs / m_fH0;
  // The table is read only between 0.801 and 0.98, where its nineteenth entry sits. Below that the
  // weir counts as free, above it the last value, 0.40, is held. A ratio of 0.90 falls on entry 10
  // counted from zero, which is 0.84.
  if (x < 0.801f)
    sigma = 1.0f;
  else if (x > 0.98f)
    sigma = 0.40f;
  else
    sigma = TableValue(kWeirSigma, 19, 0.80f, 0.01f, x);
  return 1;
}

// Returns 1 with a usable coefficient, or 0 when e/H is past the table's end at 13 * 0.05 = 0.65.
// In that case eps is 1 and the stored text says so. The opening searches treat 0 as an opening to
// skip, while the book goes on with the 1. For e = 1 and H = 4 the ratio 0.25 falls on entry 5,
// 0.622.
int CShuiZhaVOVData::JS_XS_ShouSuo_KDY_YDK_Kong(float& eps, float e) {
  const char* const key = "YDK.Kong.RTF.e";
  const char* const caption = "有底坎宽顶堰收缩系数";
  if (m_nContractionMode == 0) {
    eps = m_fContraction;
  } else {
    const float x = e / m_fH;
    if (x > 0.65f) {
      eps = 1.0f;
      m_store[3].SetVar(key, caption, "\x01" "06有底坎宽顶堰收缩系数：e/T = %.3f > 0.65，超出表格范围，默认为1。", x);
      return 0;
    }
    eps = TableValue(kGateContraction, 14, 0.0f, 0.05f, x);
  }
  m_store[3].SetVar(key, caption, "有底坎宽顶堰孔流垂直收缩系数为：%.5f。\n", eps);
  return 1;
}

int CShuiZhaVOVData::JS_XS_LiuLiang_KDY_YDK_Kong_ping(float& mu, float eps) {
  mu = m_nQCoefMode == 0 ? m_fQCoef : eps * m_fOrificeVelocityCoef;
  m_store[3].SetVar("YDK.Kong.RTF.mju", "有底坎宽顶堰平板闸门孔流流量系数", "有底坎宽顶堰平板闸门孔流流量系数：μ = εφ = %.5f。",
                    mu);
  return 1;
}

// The result tells the searches what to do next. 1 means mu is usable; 0 means a chart miss, after
// which another opening may be tried; a negative value means T0/R or c/R is out of range, and
// since neither depends on e, no other opening can help. On each failure mu is set to 1 and the
// reason is stored under the same key as a good result.
int CShuiZhaVOVData::JS_XS_LiuLiang_KDY_YDK_Kong_hu(float& mu, float e) {
  const char* const key = "YDK.Kong.RTF.mju";
  auto fail = [&](const char* caption, const char* fmt, float v, int result) {
    mu = 1.0f;
    m_store[3].SetVar(key, caption, fmt, v);
    return result;
  };
  if (m_nQCoefMode == 0) {
    mu = m_fQCoef;
  } else if (m_nOutflowState == 1) {
    const char* const caption = "淹没出流流量系数";
    const float y = m_fHs / e;
    // The limits here and below lie slightly outside the chart's printed range, so a ratio that
    // misses the edge only by rounding is still looked up.
    if (y < 0.999f)
      return fail(caption, "\x01" "06有底坎宽顶堰孔流弧形闸门淹没出流流量系数μ：y`淹~/e = %.5f < 1，超出图表范围，默认为1。", y, 0);
    if (y > 26.0001f)
      return fail(caption, "\x01" "06有底坎宽顶堰孔流弧形闸门淹没出流流量系数μ：y`淹~/e = %.5f > 26，超出图表范围，默认为1。", y, 0);
    if (m_fP2 < 1.529f)
      return fail(caption, "\x01" "06有底坎宽顶堰孔流弧形闸门淹没出流流量系数μ：P`下~ = %.5f < 1.53，超出图表范围，默认为1。", m_fP2,
                  0);
    if (m_fP2 > 9.451f)
      return fail(caption, "\x01" "06有底坎宽顶堰孔流弧形闸门淹没出流流量系数μ：P`下~ = %.5f > 9.45，超出图表范围，默认为1。", m_fP2,
                  0);
    float v = 0;
    if (LookupCoefficientChart("3-11-26", y, m_fP2, v) != 0) {
      mu = 1.0f;
      m_store[3].SetVar(key, caption, "\x01" "06有底坎宽顶堰孔流弧形闸门淹没出流流量系数μ：点不在曲线上查不到值，默认为1。");
      return 0;
    }
    mu = v;
  } else {
    const char* const caption = "自由出流流量系数";
    const float er = e / m_fGateRadius;
    const float tr = m_fH0 / m_fGateRadius;
    const float cr = m_fTrunnionHeight / m_fGateRadius;
    if (er < 0.049f)
      return fail(caption, "\x01" "06有底坎宽顶堰孔流弧形闸门自由出流流量系数μ：e/R = %.5f < 0.05，超出图表范围，默认为1。", er, 0);
    if (er > 0.501f)
      return fail(caption, "\x01" "06有底坎宽顶堰孔流弧形闸门自由出流流量系数μ：e/R = %.5f > 0.5，超出图表范围，默认为1。", er, 0);
    if (tr > 1.201f)
      return fail(caption, "\x01" "06有底坎宽顶堰孔流弧形闸门自由出流流量系数μ：T`0~/R = %.5f > 1.2，超出图表范围，默认为1。", tr, -2);
    const char* chart = nullptr;
    // There is one chart for each of three trunnion ratios and nothing is interpolated between
    // them. A height of 2.5 with a radius of 5 gives 0.5 and chart 3-11-22; a ratio of 0.3 matches
    // none and returns -1.
    if (std::fabs(cr - 0.1f) <= 0.001f)
      chart = "3-11-21";
    else if (std::fabs(cr - 0.5f) <= 0.001f)
      chart = "3-11-22";
    else if (std::fabs(cr - 0.9f) <= 0.001f)
      chart = "3-11-23";
    if (!chart)
      return fail(caption, "\x01" "06有底坎宽顶堰孔流弧形闸门自由出流流量系数μ：c/R = %.5f，没有相应表格，默认为1。", cr, -1);
    float v = 0;
    if (LookupCoefficientChart(chart, tr, er, v) != 0) {
      mu = 1.0f;
      m_store[3].SetVar(key, caption, "\x01" "06有底坎宽顶堰孔流弧形闸门自由出流流量系数μ：查不到值，默认为1。");
      return 0;
    }
    mu = v;
  }
  m_store[3].SetVar(key, "流量系数", "有底坎宽顶堰孔流弧形闸门流量系数：μ = %.5f。", mu);
  return 1;
}

// Cp depends on L/P1 alone, not on the gate opening, so the searches end on a 0 from here instead
// of trying another opening. The nine entries cover ratios 2 to 10; a ratio of 5 falls on entry 3,
// 1.042.
int CShuiZhaVOVData::JS_XS_Xiuzheng_KDY_YDK_kong_hu(float& cp) {
  const char* const key = "YDK.Kong.RTF.Cp";
  const char* const caption = "有底坎宽顶堰弧形闸门自由出流考虑坎高的修正因数Cp";
  if (m_nCorrectionMode == 0) {
    cp = m_fCorrection;
  } else {
    const float x = m_fGateDropDistance / m_fP1;
    if (x < 2.0f || x > 10.0f) {
      cp = 1.0f;
      m_store[3].SetVar(key, caption,
                        x < 2.0f ? "\x01" "06有底坎宽顶堰弧形闸门自由出流考虑坎高的修正因数C`p~：L/P = %.3f < 2。超出图表范围，默认为1。"
                                 : "\x01" "06有底坎宽顶堰弧形闸门自由出流考虑坎高的修正因数C`p~：L/P = %.3f > 10。超出图表范围，默认为1。",
                        x);
      return 0;
    }
    cp = TableValue(kSillCorrection, 9, 2.0f, 1.0f, x);
  }
  m_store[3].SetVar(key, caption, "有底坎宽顶堰弧形闸门自由出流考虑坎高的修正因数C`p~：C`p~ = %.5f。", cp);
  return 1;
}

// Mode 0 gives the discharge for the total width, mode 1 turns the same formula round to give the
// width for the design discharge m_fQ, and any other mode gives 0. With a = 1, eps = 0, mu = 0.6,
// y = 1, H0 = 4 and a width of 10, Q is about 53.13; putting that in as m_fQ under mode 1 gives 10
// back. H0 must not be less than eps * y, or the root is not a number.
float CShuiZhaVOVData::JS_Kong_YDK(float a, float eps, float mu, float y, int mode) {
  if (mode == 0) return a * mu * y * m_fTotalWidth * kSqrt2g * std::sqrt(m_fH0 - eps * y);
  if (mode == 1) return m_fQ / (a * mu * y * kSqrt2g * std::sqrt(m_fH0 - eps * y));
  return 0;
}

// Recording form used by the books: m_nTarget, not an argument, decides whether a discharge or a
// width is worked out and under which key it is recorded. Other targets record nothing. The
// searches call the five-argument form instead, so their trials leave no result behind.
int CShuiZhaVOVData::JS_Kong_YDK(float a, float eps, float mu, float y) {
  if (m_nTarget == 0) {
    const float Q = JS_Kong_YDK(a, eps, mu, y, 0);
    RecordSigned(4, "YDK.Kong.RTF.JsQ", "计算流量", "\x01" "02过堰流量为：Q = %.3f(m^3~/s)。",
                 "\x01" "06过堰流量为负值：Q = %.3f(m^3~/s)。请检查输入的参数是否正确。", Q);
  } else if (m_nTarget == 1) {
    const float B = JS_Kong_YDK(a, eps, mu, y, 1);
    RecordSigned(4, "YDK.Kong.RTF.JsB0", "计算闸孔总净宽", "\x01" "02闸孔总净宽为：B`0~ = %.3f(m)。",
                 "\x01" "06闸孔总净宽为负值：B`0~ = %.3f(m)。请检查输入的参数是否正确。", B);
  }
  return 1;
}

// The radial gate's drowned form takes the drop plus the approach head for
// the head; the item's own H0 comes back afterwards.
namespace {
struct HeadSwap {
  float& head;
  float kept;
  // The old head is saved in the initialiser list, before the body overwrites it. The destructor
  // then puts it back at the end of the enclosing block, whichever way that block is left.
  HeadSwap(float& h, float value) : head(h), kept(h) { head = value; }
  ~HeadSwap() { head = kept; }
};
}  // namespace

// ---- books ------------------------------------------------------------------

int CShuiZhaVOVData::CreateJSS_Q_Yan_KDY_Youdikan() {
  if (!m_pRtf) return 1;
  // The factors start at 1, which leaves a product unchanged; sigma keeps that value when the flow
  // is not drowned.
  float m = 1, eps = 1, sigma = 1;
  Frame();
  Line("一、判断水流状态。");
  Stored(1, "Zha.RTF.ShuiLiuType");
  Line("    依据：《水工设计手册》第一卷 基础理论 第三章 第十二节");
  Line("\t\t 八、宽顶堰 别列津斯基公式。");
  Blank();
  Line("二、计算系数。");
  Line("1、流量系数。");
  JS_XS_LiuLiang_KDY_YDK_Yan(m);
  Line("   流量系数为：%.5f。", m);
  Blank();
  Line("2、侧收缩系数。");
  JS_XS_ShouSuo_KDY_YDK_Yan(eps, m_fB);
  Line("   侧收缩系数为：%.5f。", eps);
  Blank();
  Line("3、判断淹没。");
  const float x = m_fHs / m_fH0;
  if (x > 0.8f) {
    Line("   因为h`s~/H`0~ = %.3f / %.3f = %.3f > 0.8，所以是淹没出流。", m_fHs, m_fH0, x);
    JS_XS_YanMo_KDY_YDK_Yan(sigma);
    Line("   淹没系数为：%.5f。", sigma);
  } else {
    Line("   因为h`s~/H`0~ = %.3f / %.3f = %.3f < 0.8，所以是非淹没出流。", m_fHs, m_fH0, x);
  }
  Blank();
  Line("三、计算流量。");
  JS_YanLiu(sigma, eps, m);
  Stored(2, "KDY_Yan.RTF.JsQ");
  return 1;
}

int CShuiZhaVOVData::CreateJSS_Q_Kong_KDY_Youdikan() {
  if (!m_pRtf) return 1;
  Frame();
  Line("一、判断水流状态。");
  Stored(1, "Zha.RTF.ShuiLiuType");
  // The frame and section one are already written at this point, and the book called next starts
  // at section two. Calling that book directly would leave out the opening part.
  if (m_nGateType == 1) {
    Line("    依据：《水工设计手册》第一卷 基础理论 第三章 第十一节。");
    Line("\t\t 四、水平槽中弧形闸门下的出流。");
    Blank();
    return CreateJSS_Q_Kong_KDY_Youdikan_Hu();
  }
  Line("    依据：《水工设计手册》第一卷 基础理论 第三章 第十一节。");
  Line("    适用于收缩断面发生在坎顶上的情况。");
  Blank();
  return CreateJSS_Q_Kong_KDY_Youdikan_PingBan();
}

// The width flag chooses only the headings and which stored result is printed. The calculation
// itself follows m_nTarget, so true must go with target 1 and false with target 0, or the key
// printed is not the one just recorded.
int CShuiZhaVOVData::YdkRadialBook(bool width) {
  if (!m_pRtf) return 1;
  float mu = 1, cp = 1;
  Line("二、计算系数。");
  Line(width ? "1、流量系数。" : "   1、流量系数。");
  // The return code is not used: after a chart miss the stored text reports the default and the
  // calculation goes on with mu = 1.
  JS_XS_LiuLiang_KDY_YDK_Kong_hu(mu, m_fE);
  Stored(4, "YDK.Kong.RTF.mju");
  if (m_nOutflowState == 0) {
    Blank();
    Line(width ? "2、考虑坎高影响的修正系数。" : "   2、考虑坎高影响的修正系数。");
    JS_XS_Xiuzheng_KDY_YDK_kong_hu(cp);
    Stored(4, "YDK.Kong.RTF.Cp");
  }
  Blank();
  Line(width ? "三、计算闸孔总净宽。" : "三、计算流量。");
  if (m_nOutflowState == 1) {
    // In drowned flow the tailwater depth m_fHs takes the place of the opening and eps is 0, so
    // the root holds the swapped head alone. A drop of 0.5 with an approach head of 0.1 gives the
    // root of 0.6.
    HeadSwap swap(m_fH0, m_fZ + m_fApproachHead);
    JS_Kong_YDK(1.0f, 0.0f, mu, m_fHs);
  } else {
    JS_Kong_YDK(cp, 0.0f, mu, m_fE);
  }
  if (width)
    Stored(4, "YDK.Kong.RTF.JsB0", 4);
  else
    Stored(4, "YDK.Kong.RTF.JsQ");
  return 1;
}

int CShuiZhaVOVData::CreateJSS_Q_Kong_KDY_Youdikan_Hu() { return YdkRadialBook(false); }

int CShuiZhaVOVData::YdkFlatBook(bool width) {
  if (!m_pRtf) return 1;
  float eps = 1, mu = 1, sigma = 1;
  Line("二、计算系数。");
  Line("1、孔流垂直收缩系数。");
  Line("    《水工设计手册》 第一卷 基础理论 表3-11-5。");
  // This has to come before the discharge coefficient, which is built from eps. The same eps is
  // used again below to lower the head by eps * e.
  JS_XS_ShouSuo_KDY_YDK_Kong(eps, m_fE);
  Stored(4, "YDK.Kong.RTF.e");
  Blank();
  Line("2、流量系数。");
  JS_XS_LiuLiang_KDY_YDK_Kong_ping(mu, eps);
  Stored(4, "YDK.Kong.RTF.mju");
  Blank();
  Line("3、淹没系数。");
  JS_XS_YanMo_KDY_WDK_Kong_hu(sigma, m_fE);
  // The drowning coefficient comes from a WDK method, so its text is fetched with that key and
  // from store 3, unlike the YDK entries in store 4.
  Stored(3, "WDK.Kong.RTF.yanmo");
  Blank();
  Line(width ? "三、计算闸孔总净宽。" : "三、计算流量。");
  JS_Kong_YDK(sigma, eps, mu, m_fE);
  if (width)
    Stored(4, "YDK.Kong.RTF.JsB0", 4);
  else
    Stored(4, "YDK.Kong.RTF.JsQ");
  return 1;
}

int CShuiZhaVOVData::CreateJSS_Q_Kong_KDY_Youdikan_PingBan() { return YdkFlatBook(false); }

int CShuiZhaVOVData::CreateJSS_B_Yan_KDY_Youdikan() {
  if (!m_pRtf) return 1;
  float m = 1, sigma = 1;
  Frame();
  Line("一、判断水流状态。");
  Stored(1, "Zha.RTF.ShuiLiuType");
  Line("    依据：《水工设计手册》第一卷 基础理论 第三章 第十二节");
  Line("\t\t 八、宽顶堰 别列津斯基公式。");
  Blank();
  Line("二、计算系数。");
  Line("1、流量系数。");
  JS_XS_LiuLiang_KDY_YDK_Yan(m);
  Line("   流量系数为：%.5f。", m);
  Blank();
  if (m_fHs / m_fH0 > 0.8f) {
    Line("2、淹没系数。");
    JS_XS_YanMo_KDY_YDK_Yan(sigma);
    Line("   淹没系数为：%.5f。", sigma);
    Blank();
  }
  Line("3、侧收缩系数。");
  Line("   侧收缩系数和闸孔数、闸孔宽度有关。");
  Blank();
  Line("三、求解闸孔净宽。");
  // With a given contraction coefficient the width follows directly. Otherwise the coefficient
  // itself depends on the opening width being sought, so the width has to be found by trial.
  if (m_nContractionMode == 0) {
    JS_YanLiu(sigma, m_fContraction, m);
    Stored(2, "KDY.Yan.RTF.JsB");
    return 1;
  }
  Line("    试算过程如下：");
  Line("    闸孔宽度  侧收缩系数     计算流量      流量差");
  Line("      (m)                   (m3/s)       (m3/s)");
  return WeirWidthTrial(sigma, m, true, 0.01f, "%10.3f%11.5f%15.3f%14.5f");
}

int CShuiZhaVOVData::CreateJSS_B_Kong_KDY_Youdikan() {
  if (!m_pRtf) return 1;
  Frame();
  Line("一、判断水流状态。");
  Stored(1, "Zha.RTF.ShuiLiuType");
  Line("    依据：《水工设计手册》第一卷 基础理论 第三章 第十一节。");
  if (m_nGateType == 1) {
    Line("\t\t 四、水平槽中弧形闸门下的出流。");
    Blank();
    return CreateJSS_B_Kong_KDY_Youdikan_hu();
  }
  Line("    适用于收缩断面发生在坎顶上的情况。");
  Blank();
  return CreateJSS_B_Kong_KDY_Youdikan_ping();
}

int CShuiZhaVOVData::CreateJSS_B_Kong_KDY_Youdikan_hu() { return YdkRadialBook(true); }

int CShuiZhaVOVData::CreateJSS_B_Kong_KDY_Youdikan_ping() { return YdkFlatBook(true); }

int CShuiZhaVOVData::CreateJSS_He_KDY_Youdikan_sousuo() {
  if (!m_pRtf) return 1;
  Frame();
  Line("一、试算法求解闸门开启度。");
  Line("   闸门开启度  水流状态   计算流量     流量差");
  Line("       (m)                (m3/s)      (m3/s)");
  float e = 0;
  // Scans upwards from a closed gate in steps of 1 mm, so a head of 2 m means up to about 2000
  // trials. Skipped openings advance counter and e too, because continue still runs the loop's
  // increments.
  for (int counter = 0;; ++counter, e += 0.001f) {
    // Called anew for each opening, ahead of the branches that read the flow kind and the outflow
    // state.
    PanDuanLiuType(e);
    float Q = 0;
    const char* state = "孔流";
    bool skipped = false;
    if (m_nFlowKind == 1 && m_nGateType == 1) {
      float mu = 1;
      const int r = JS_XS_LiuLiang_KDY_YDK_Kong_hu(mu, e);
      if (r < 0) {
        Stored(4, "YDK.Kong.RTF.mju");
        Line("   %s", kNoOpening);
        return -1;
      }
      if (r == 0) {
        skipped = true;
      } else if (m_nOutflowState == 1) {
        HeadSwap swap(m_fH0, m_fZ + m_fApproachHead);
        Q = JS_Kong_YDK(1.0f, 0.0f, mu, m_fHs, 0);
      } else {
        float cp = 1;
        if (JS_XS_Xiuzheng_KDY_YDK_kong_hu(cp) == 0) {
          Stored(4, "YDK.Kong.RTF.Cp");
          Line("   %s", kNoOpening);
          return -1;
        }
        Q = cp * mu * e * m_fTotalWidth * kSqrt2g * std::sqrt(m_fH0);
      }
    } else if (m_nFlowKind == 1) {
      float eps = 1, mu = 1, sigma = 1;
      if (JS_XS_ShouSuo_KDY_YDK_Kong(eps, e) == 0) {
        skipped = true;
      } else {
        mu = eps * m_fOrificeVelocityCoef;
        const int r = JS_XS_YanMo_KDY_WDK_Kong_hu(sigma, e);
        if (r < 0) {
          Stored(3, "WDK.Kong.RTF.yanmo");
          Line("   %s", kNoOpening);
          return -1;
        }
        if (r == 0)
          skipped = true;
        else
          Q = sigma * mu * e * m_fTotalWidth * kSqrt2g * std::sqrt(m_fH0 - eps * e);
      }
    } else {
      state = "堰流";
      float m = 1, eps = 1, sigma = 1;
      JS_XS_LiuLiang_KDY_YDK_Yan(m);
      JS_XS_ShouSuo_KDY_YDK_Yan(eps, m_fB);
      JS_XS_YanMo_KDY_YDK_Yan(sigma);
      Q = JS_YanLiu(sigma, eps, m, m_fTotalWidth, 0);
      // None of the weir calls takes e, so once the weir flow exceeds the design discharge,
      // opening the gate further cannot bring it down and the search ends.
      if (Q > m_fQ) {
        Line("   \x01" "06没有满足设计流量的闸门开启高度。");
        return -1;
      }
    }
    if (skipped) {
      // Openings the charts skip still count against the head, so a search in
      // which every opening is skipped ends instead of stepping on for ever.
      if (e > m_fH) break;
      continue;
    }
    const float d = std::fabs(Q - m_fQ);
    // Only every fiftieth trial is printed, one row per 0.05 m of opening; the accepted opening
    // gets its own row below.
    if (counter % 50 == 0) Line("%10.3f%*s%12.3f%15.5f", e, StoredFieldWidth(10, state), state, Q, d);
    if (e > m_fH) break;
    // A discharge within 1 % of the design settles the search from either
    // side: one just above it is as good an answer as one just below.
    if (d <= 0.01f * m_fQ) {
      Line("%10.3f%*s%12.3f%15.5f", e, StoredFieldWidth(10, state), state, Q, d);
      Line("   \x01" "02经过计算，满足流量要求的闸门开启度为：%.3f(m)。", e);
      return 1;
    }
    // The scan expects the discharge to grow with the opening, so once it is more than 1 % above
    // the design, larger openings are not tried. For a design of 50, values from 49.5 to 50.5 have
    // already been accepted.
    if (Q > m_fQ) break;
  }
  Line("   \x01" "06没有满足流量要求的闸孔开启度。");
  return -1;
}

// Halves the range between 0.005 m and the head, on the assumption that the discharge rises with
// the opening. It gives up when the range is under 1 mm or kMaxTrials is reached. With a head of 2
// the first trial is 1.0025; if that passes too much water, the next is 0.50375.
int CShuiZhaVOVData::CreateJSS_He_KDY_Youdikan_erfen() {
  if (!m_pRtf) return 1;
  Frame();
  Line("一、试算法求解闸门开启度。");
  Line("   闸门开启度  水流状态   计算流量     流量差");
  Line("       (m)                (m3/s)      (m3/s)");
  float low = 0.005f;
  float high = m_fH;
  float lastQ = 0;
  float e = (low + high) / 2.0f;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    if (std::fabs(high - low) < 0.001f) break;
    PanDuanLiuType(e);
    float Q = 0;
    const char* state = "孔流";
    bool skipped = false;
    if (m_nFlowKind == 1 && m_nGateType == 1) {
      float mu = 1;
      const int r = JS_XS_LiuLiang_KDY_YDK_Kong_hu(mu, e);
      if (r < 0) {
        Stored(4, "YDK.Kong.RTF.mju");
        Line("   \x01" "06无法计算闸门宽度，请调整原始数据，重新计算。");
        return 1;
      }
      if (r == 0) {
        if (m_nOutflowState == 1) {
          // Moves only the trial opening and leaves low and high as they are, so the range test
          // cannot end a run of such misses; the trial limit does.
          e += lastQ > m_fQ ? -0.005f : 0.005f;
          continue;
        }
        skipped = true;
      } else if (m_nOutflowState == 1) {
        HeadSwap swap(m_fH0, m_fZ + m_fApproachHead);
        Q = JS_Kong_YDK(1.0f, 0.0f, mu, m_fHs, 0);
      } else {
        float cp = 1;
        if (JS_XS_Xiuzheng_KDY_YDK_kong_hu(cp) == 0) {
          Stored(4, "YDK.Kong.RTF.Cp");
          Line("   \x01" "06无法计算闸门宽度，请调整原始数据，重新计算。");
          return 1;
        }
        Q = cp * mu * e * m_fTotalWidth * kSqrt2g * std::sqrt(m_fH0);
      }
    } else if (m_nFlowKind == 1) {
      float eps = 1, sigma = 1;
      if (JS_XS_ShouSuo_KDY_YDK_Kong(eps, e) == 0) {
        skipped = true;
      } else {
        if (JS_XS_YanMo_KDY_WDK_Kong_hu(sigma, e) < 0) {
          Stored(3, "WDK.Kong.RTF.yanmo");
          Line("   \x01" "06无法计算闸门宽度，请调整原始数据，重新计算。");
          return 1;
        }
        const float mu = eps * m_fOrificeVelocityCoef;
        Q = sigma * mu * e * m_fTotalWidth * kSqrt2g * std::sqrt(m_fH0 - eps * e);
      }
    } else {
      state = "堰流";
      float m = 1, eps = 1, sigma = 1;
      JS_XS_LiuLiang_KDY_YDK_Yan(m);
      JS_XS_ShouSuo_KDY_YDK_Yan(eps, m_fB);
      JS_XS_YanMo_KDY_YDK_Yan(sigma);
      Q = JS_YanLiu(sigma, eps, m, m_fTotalWidth, 0);
    }
    if (skipped) {
      // A skipped opening gives no discharge, so the last computed one decides which bound moves
      // in by 5 mm. Before there is one, lastQ is 0 and, for a positive design discharge, the
      // upper bound comes down: 2 becomes 1.995 and the next trial is 1.0.
      if (lastQ > m_fQ)
        low += 0.005f;
      else
        high -= 0.005f;
      e = (low + high) / 2.0f;
      continue;
    }
    // Set only after a discharge was really computed, since the handling of misses above relies on
    // it.
    lastQ = Q;
    const float d = std::fabs(Q - m_fQ);
    Line("%10.3f%*s%12.3f%15.5f", e, StoredFieldWidth(10, state), state, Q, d);
    if (d <= 0.01f * m_fQ) {
      Line("   \x01" "02经过计算，满足流量要求的闸门开启度为：%.3f(m)。", e);
      return 1;
    }
    if (Q > m_fQ)
      high = e;
    else
      low = e;
    e = (low + high) / 2.0f;
  }
  Line("   \x01" "06没有满足流量要求的闸孔开启度。");
  return -1;
}
