// A gate on a broad-crested weir without sill: the sluice code's appendix A
// for weir flow and flat gates, the radial-gate formula of the handbook, and
// the books of the five targets.
#include <cmath>

#include "canalaides/grid.h"
#include "canalworkengine/sluice.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"

namespace {

constexpr float kSqrt2g = 4.427189f;
constexpr float kG = 9.8f;
constexpr float kM = 0.385f;  // the code's discharge coefficient of weir flow

// The flat gate's submergence against (hs - hc'')/(H - hc''); the abscissae
// are not equally spaced.
constexpr int kSigmaPoints = 16;
constexpr float kSigmaX[kSigmaPoints] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f,
                                         0.8f, 0.9f, 0.92f, 0.94f, 0.96f, 0.98f, 0.99f, 0.995f};
constexpr float kSigmaY[kSigmaPoints] = {1.00f, 0.86f, 0.78f, 0.71f, 0.66f, 0.59f, 0.52f, 0.45f,
                                         0.36f, 0.23f, 0.19f, 0.16f, 0.12f, 0.07f, 0.04f, 0.02f};

// r is the opening's share of the width: r = 1 gives 1, no contraction, and r = 0.2 gives 1 -
// 0.171 x 0.8 x 0.669 = 0.909.
float Contraction(float r) { return 1.0f - 0.171f * (1.0f - r) * std::pow(r, 0.25f); }

}  // namespace

// b is passed in rather than read from m_fB because the width trial calls this with assumed
// widths. With several openings the result is the mean of n - 1 middle openings and one side
// opening. For n = 3, b = 8, piers of 1 and an abutment of 1.5, the ratios 0.889 and 0.8 give
// 0.982 and 0.968, and eps = 0.977.
int CShuiZhaVOVData::JS_XS_ShouSuo_KDY_WDK_Yan(float& eps, float b) {
  if (m_nContractionMode == 0) {
    eps = m_fContraction;
    return 1;
  }
  if (m_nOpenings <= 1) {
    float r = b / m_fUpstreamWidth;
    // A very wide channel is held at the ratio 0.2, where a single opening's eps is at its lowest,
    // 0.909.
    if (r < 0.2f) r = 0.2f;
    eps = Contraction(r);
    return 1;
  }
  const float rz = b / (b + m_fPierThickness);
  const float rb = b / (b + m_fPierThickness / 2.0f + m_fAbutmentThickness);
  const float n = static_cast<float>(m_nOpenings);
  eps = ((n - 1.0f) * Contraction(rz) + Contraction(rb)) / n;
  return 1;
}

int CShuiZhaVOVData::JS_XS_YanMo_KDY_WDK_Yan(float& sigma, float H0) {
  const float x = m_fHs / H0;
  if (m_nSubmergenceMode == 0) {
    sigma = m_fSubmergenceCoef;
    m_store[2].SetVar("WDK_Yan.RTF.YanMoXS", "淹没系数", "无底坎宽顶堰淹没系数：σ = %.3f。", sigma);
  } else if (x >= 0.721f) {
    sigma = 2.31f * x * std::pow(1.0f - x, 0.4f);
    m_store[2].SetVar("WDK_Yan.RTF.YanMoXS", "淹没系数", "无底坎宽顶堰淹没系数：σ = %.3f。", sigma);
  } else {
    sigma = 1.0f;
    m_store[2].SetVar("WDK_Yan.RTF.YanMoXS", "淹没系数", "无底坎宽顶堰淹没系数：因为h`s~/H`0~ = %.3f ≤ 0.72，所以取为1。",
                      x);
  }
  return 1;
}

// Uses the heads IniData left: Hs/H0 = 0.9 gives 0.877 + 0.25 x 0.25 = 0.9395.
int CShuiZhaVOVData::JS_XS_LiuLiang_KDY_WDK_Yan_Gao(float& mu0) {
  if (m_nQCoefMode == 0) {
    mu0 = m_fQCoef;
    return 1;
  }
  const float d = m_fHs / m_fH0 - 0.65f;
  mu0 = 0.877f + d * d;
  return 1;
}

// eps follows from R/e and e/H. With R = 0, e = 1 and H = 4, lambda is 0.4 and eps = 1/(1 +
// sqrt(0.4 x 0.9375)) = 0.620. Above R/e = 0.25 the result is 1, a warning is stored and 0 comes
// back; the callers here ignore the return value and go on with 1.
int CShuiZhaVOVData::JS_XS_ShouSuo_KDY_WDK_Kong(float& eps, float e) {
  if (m_nContractionMode == 0) {
    eps = m_fContraction;
  } else {
    const float re = m_fBreastWallRadius / e;
    if (re > 0.25f) {
      eps = 1.0f;
      m_store[2].SetVar("WDK.Kong.RTF.e", "孔流垂直收缩系数",
                        "\x01" "06胸墙底圆弧半径与闸门开启高度之比：%.3f > 0.25，超出适用范围，默认孔流垂直收缩系数为1。", re);
      return 0;
    }
    const float lambda = 0.4f / std::pow(2.718f, 16.0f * re);
    const float eh = e / m_fH;
    eps = 1.0f / (1.0f + std::sqrt(lambda * (1.0f - eh * eh)));
  }
  m_store[2].SetVar("WDK.Kong.RTF.e", "孔流垂直收缩系数", "垂直收缩系数为：%.5f。", eps);
  return 1;
}

// eps must have been computed for the same e. With eps = 0.62, e/H = 0.25 and a velocity
// coefficient of 0.95, mu = 0.95 x 0.62 x sqrt(0.845) = 0.541.
int CShuiZhaVOVData::JS_XS_LiuLiang_KDY_WDK_Kong_ping(float eps, float& mu, float e) {
  mu = m_nQCoefMode == 0 ? m_fQCoef : m_fOrificeVelocityCoef * eps * std::sqrt(1.0f - eps * e / m_fH);
  return 1;
}

// Conjugate depth of the hydraulic jump in a rectangular channel, from the discharge per metre of
// width. Q = 30, B = 10 and hc = 0.5 give q = 3 and 0.25 x (sqrt(59.8) - 1) = 1.68. hc and B are
// divisors and must not be zero.
float CShuiZhaVOVData::JS_hc2(float hc, float Q, float B) {
  const float q = Q / B;
  return hc / 2.0f * (std::sqrt(1.0f + 8.0f * q * q / (kG * hc * hc * hc)) - 1.0f);
}

// x sets the tail water against the jump depth. Tail water below hc2, with H above it, makes x
// negative and counts as free outflow, sigma 1.
int CShuiZhaVOVData::JS_XS_YanMo_KDY_WDK_Kong_ping(float& sigma, float hc2) {
  if (m_nSubmergenceMode == 0) {
    sigma = m_fSubmergenceCoef;
    return 1;
  }
  const float x = (m_fHs - hc2) / (m_fH - hc2);
  if (x < 0.001f) {
    sigma = 1.0f;
  } else if (x > 0.995f) {
    sigma = 0.02f;
  } else {
    for (int i = 0; i + 1 < kSigmaPoints; ++i) {
      // Neighbouring spans share their end points, and the first match wins. x = 0.55 falls in 0.5
      // to 0.6 and hands ChaZhi the ordinates 0.59 and 0.52.
      if (kSigmaX[i] <= x && x <= kSigmaX[i + 1]) {
        ChaZhi(kSigmaX[i], kSigmaX[i + 1], kSigmaY[i], kSigmaY[i + 1], x, sigma);
        break;
      }
    }
  }
  return 1;
}

// With e/H above 0.65 or a lip angle outside 25 to 90 degrees, mu is set to 1, a warning is stored
// in place of the result line and 0 comes back. The callers here go on with that 1, so the printed
// result then rests on it.
int CShuiZhaVOVData::JS_XS_LiuLiang_KDY_WDK_Kong_hu(float& mu, float e) {
  const char* const key = "WDK.Kong.RTF.mju";
  const char* const caption = "孔流流量系数";
  if (m_nQCoefMode == 0) {
    mu = m_fQCoef;
  } else {
    const float x = e / m_fH;
    if (x > 0.65f) {
      mu = 1.0f;
      m_store[2].SetVar(key, caption,
                        "\x01" "06弧形闸门下的孔流流量系数：e/T = %.3f > 0.65，超出公式的适用范围，默认取为1，可能导致结果不正确。",
                        x);
      return 0;
    }
    if (m_fLipAngle < 25.0f) {
      mu = 1.0f;
      m_store[2].SetVar(key, caption,
                        "\x01" "06弧形闸门下的孔流流量系数：α = %.3f < 25°，超出公式的适用范围，默认取为1，可能导致结果不正确。",
                        m_fLipAngle);
      return 0;
    }
    if (m_fLipAngle > 90.0f) {
      mu = 1.0f;
      m_store[2].SetVar(key, caption,
                        "\x01" "06弧形闸门下的孔流流量系数：α = %.3f > 90°，超出公式的适用范围，默认取为1，可能导致结果不正确。",
                        m_fLipAngle);
      return 0;
    }
    // For 60 degrees and e/H = 0.25 this is 0.700 - 0.290 x 0.25 = 0.627.
    mu = (0.97f - 0.0045029493f * m_fLipAngle) - (0.56f - 0.0045029493f * m_fLipAngle) * e / m_fH;
  }
  m_store[2].SetVar(key, caption, "弧形闸门孔流流量系数为：%.5f。\n", mu);
  return 1;
}

// Looks sigma up by relative opening e/H and relative level difference Z/H. A return of -1 marks a
// level difference out of range, 0 an opening out of range or a chart without a value; sigma is 1
// in these cases, and the callers here read sigma alone.
int CShuiZhaVOVData::JS_XS_YanMo_KDY_WDK_Kong_hu(float& sigma, float e) {
  const char* const key = "WDK.Kong.RTF.yanmo";
  const char* const caption = "弧形闸门孔流淹没系数";
  if (m_nSubmergenceMode == 0) {
    sigma = m_fSubmergenceCoef;
    m_store[2].SetVar(key, caption, "弧形闸门孔流淹没系数为：%.5f。", sigma);
    return 1;
  }
  const float a = e / m_fH;
  const float c = m_fZ / m_fH;
  sigma = 1.0f;
  if (a < 0.05f) {
    m_store[2].SetVar(key, "孔流淹没系数", "\x01" "06孔流淹没系数：e/T = %.3f < 0.05。超出表格范围，默认为1。", a);
    return 0;
  }
  if (a > 0.6f) {
    m_store[2].SetVar(key, caption, "\x01" "06孔流淹没系数：e/T = %.3f > 0.60。超出表格范围，默认为1。", a);
    return 0;
  }
  if (c < 0.0f) {
    m_store[2].SetVar(key, caption, "\x01" "06孔流淹没系数：z/T = %.3f < 0。超出表格范围，默认为1。", c);
    return -1;
  }
  if (c > 0.7f) {
    m_store[2].SetVar(key, caption, "\x01" "06孔流淹没系数：z/T = %.3f > 0.7。超出表格范围，默认为1。", c);
    return -1;
  }
  float v = 0;
  if (LookupCoefficientChart("3-11-13", c, a, v) != 0) {
    m_store[2].SetVar(key, caption, "\x01" "06孔流淹没系数：点超出曲线范围，默认为1。");
    return 0;
  }
  sigma = v;
  m_store[2].SetVar(key, caption, "弧形闸门孔流淹没系数为：%.5f。", sigma);
  return 1;
}

// Mode 0 takes the total width and returns the discharge, mode 1 takes a discharge and returns the
// total width; another mode yields 0. With sigma = 1, eps = 0.95, m = 0.385 and H0 = 3, a width of
// 15 gives 126.2, and 126.2 gives 15 back.
float CShuiZhaVOVData::JS_YanLiu(float sigma, float eps, float m, float value, int mode) {
  // Each form multiplies in the order its formula writes it: single-precision
  // products taken in another order can end in another last digit.
  if (mode == 0) return sigma * eps * m * value * kSqrt2g * std::pow(m_fH0, 1.5f);
  if (mode == 1) return value / (sigma * eps * m * kSqrt2g * std::pow(m_fH0, 1.5f));
  return 0;
}

// m_nTarget picks what is computed and the key it is stored under; target 2 stores nothing. The
// calling book must print the key that fits the target.
int CShuiZhaVOVData::JS_YanLiu(float sigma, float eps, float m) {
  if (m_nTarget == 0) {
    const float Q = JS_YanLiu(sigma, eps, m, m_fTotalWidth, 0);
    RecordSigned(2, "KDY_Yan.RTF.JsQ", "计算流量", "\x01" "02过堰流量为：Q = %.3f(m^3~/s)。",
                 "\x01" "06过堰流量为负值：Q = %.3f(m^3~/s)。请检查输入的参数是否正确。", Q);
  } else if (m_nTarget == 1) {
    const float B = JS_YanLiu(sigma, eps, m, m_fQ, 1);
    RecordSigned(2, "KDY.Yan.RTF.JsB", "计算闸孔宽度", "\x01" "02闸孔宽度为：B`0~ = %.3f(m)。",
                 "\x01" "06闸孔宽度为负值：B`0~ = %.3f(m)。请检查输入的参数是否正确。", B);
  }
  return 1;
}

// The driving head is H0 - Hs, so H0 must lie above Hs. mu0 = 0.94, Hs = 2.8, H0 = 3.1 and a width
// of 15 give 95.7 in mode 0.
float CShuiZhaVOVData::JS_YanLiu_Gao(float mu0, int mode) {
  if (mode == 0) return mu0 * m_fHs * m_fTotalWidth * kSqrt2g * std::sqrt(m_fH0 - m_fHs);
  if (mode == 1) return m_fQ / (mu0 * m_fHs * kSqrt2g * std::sqrt(m_fH0 - m_fHs));
  return 0;
}

int CShuiZhaVOVData::JS_YanLiu_Gao(float mu0) {
  if (m_nTarget == 0) {
    const float Q = JS_YanLiu_Gao(mu0, 0);
    RecordSigned(3, "WDK_Yan_Gao.RTF.JsQ", "计算流量", "\x01" "02过堰流量为：Q = %.3f(m^3~/s)。",
                 "\x01" "06过堰流量为负值：Q = %.3f(m^3~/s)。请检查输入的参数是否正确。", Q);
  } else if (m_nTarget == 1) {
    const float B = JS_YanLiu_Gao(mu0, 1);
    RecordSigned(3, "WDK_Yan_Gao.RTF.JsB0", "计算总净宽", "\x01" "02闸门总净宽为：B`0~ = %.3f(m)。",
                 "\x01" "06闸门总净宽为：B`0~ = %.3f(m)。请检查输入的参数是否正确。", B);
  }
  return 1;
}

// Same two modes as JS_YanLiu, but with the opening e and sqrt(H0). The head is read from m_fH0,
// so a caller that needs another head has to change that member for the call. sigma = 1, mu =
// 0.54, e = 1, H0 = 4 and a width of 15 give 71.7.
float CShuiZhaVOVData::JS_KongLiu_wdk(float sigma, float mu, float e, float value, int mode) {
  if (mode == 0) return sigma * mu * e * value * kSqrt2g * std::sqrt(m_fH0);
  if (mode == 1) return value / (sigma * mu * e * kSqrt2g * std::sqrt(m_fH0));
  return 0;
}

int CShuiZhaVOVData::JS_KongLiu(float sigma, float mu, float e) {
  if (m_nTarget == 0) {
    const float Q = JS_KongLiu_wdk(sigma, mu, e, m_fTotalWidth, 0);
    RecordSigned(1, "Zha.Kong.RTF.JsQ", "计算流量", "\x01" "02过堰流量为：Q = %.3f(m^3~/s)。",
                 "\x01" "06过堰流量为负值：Q = %.3f(m^3~/s)。请检查输入的参数是否正确。", Q);
  } else if (m_nTarget == 1) {
    const float B = JS_KongLiu_wdk(sigma, mu, e, m_fQ, 1);
    RecordSigned(1, "Zha.Kong.RTF.JsB0", "计算闸孔总净宽", "\x01" "02闸孔总净宽为：B`0~ = %.3f(m)。",
                 "\x01" "06闸孔总净宽为负值：B`0~ = %.3f(m)。请检查输入的参数是否正确。", B);
  }
  return 1;
}

// ---- books ------------------------------------------------------------------

int CShuiZhaVOVData::CreateJSS_Q_Yan_KDY_Wudikan() {
  // Without an output document nothing is calculated and the call counts as done; the other books
  // start the same way.
  if (!m_pRtf) return 1;
  Frame();
  Line("一、判断水流状态。");
  // Stored counts the slots from 1: slot 1 prints what PanDuanLiuType put into m_store[0], slot 3
  // what went into m_store[2].
  Stored(1, "Zha.RTF.ShuiLiuType");
  Line("    根据《水闸设计规范》SL265-2001附录A计算。");
  Blank();
  Line("二、判断是否高淹没度出流。");
  Stored(3, "WDK_Yan.RTF.YanMoDu");
  Blank();
  return m_nSubmergenceKind == 1 ? CreateJSS_Q_Yan_KDY_Wudikan_Gao() : CreateJSS_Q_Yan_KDY_Wudikan_Di();
}

int CShuiZhaVOVData::CreateJSS_Q_Yan_KDY_Wudikan_Gao() {
  if (!m_pRtf) return 1;
  float mu0 = 1;
  Line("三、计算淹没堰流的综合流量系数。");
  JS_XS_LiuLiang_KDY_WDK_Yan_Gao(mu0);
  Line("    按照《水闸设计规范》SL265-2001附录A公式(A.0.2-2)计算。");
  Line("    综合流量系数为：%.3f。", mu0);
  Blank();
  Line("四、计算流量");
  JS_YanLiu_Gao(mu0);
  Stored(3, "WDK_Yan_Gao.RTF.JsQ");
  return 1;
}

int CShuiZhaVOVData::CreateJSS_Q_Yan_KDY_Wudikan_Di() {
  if (!m_pRtf) return 1;
  float eps = 1, sigma = 1;
  Line("三、计算系数。");
  Line("1、流量系数");
  Line("   按照《水闸设计规范》SL265-2001，取0.385。");
  Blank();
  Line("2、侧收缩系数");
  JS_XS_ShouSuo_KDY_WDK_Yan(eps, m_fB);
  Line("   按照《水闸设计规范》SL265-2001附录A公式计算。");
  Line("   侧收缩系数为：%.5f", eps);
  Blank();
  Line("3、淹没系数");
  JS_XS_YanMo_KDY_WDK_Yan(sigma, m_fH0);
  Line("   按照《水闸设计规范》SL265-2001附录A公式计算。");
  Stored(3, "WDK_Yan.RTF.YanMoXS");
  Blank();
  Line("四、计算流量。");
  // The discharge coefficient is kM here whatever m_nQCoefMode holds.
  JS_YanLiu(sigma, eps, kM);
  Stored(2, "KDY_Yan.RTF.JsQ");
  return 1;
}

int CShuiZhaVOVData::CreateJSS_Q_Kong_KDY_Wudikan() {
  if (!m_pRtf) return 1;
  Frame();
  Line("一、判断水流状态");
  Stored(1, "Zha.RTF.ShuiLiuType");
  if (m_nGateType == 1) {
    Line("    依据：《水工设计手册》第一卷 基础理论 第三章 第十一节。");
    Line("\t\t 表3-11-10中武汉水利电力学院公式。");
    Blank();
    return CreateJSS_Q_Kong_KDY_Wudikan_HuXing();
  }
  Line("    按照《水闸设计规范》SL265-2001附录A计算。");
  Blank();
  return CreateJSS_Q_Kong_KDY_Wudikan_PingBan();
}

int CShuiZhaVOVData::WdkRadialBook(bool width) {
  if (!m_pRtf) return 1;
  float mu = 1, sigma = 1;
  Line("二、计算系数。");
  Line("1、流量系数。");
  JS_XS_LiuLiang_KDY_WDK_Kong_hu(mu, m_fE);
  Stored(3, "WDK.Kong.RTF.mju");
  // Other outflow states skip this section and keep sigma = 1.
  if (m_nOutflowState == 1) {
    Blank();
    Line("2、淹没系数。");
    JS_XS_YanMo_KDY_WDK_Kong_hu(sigma, m_fE);
    Stored(3, "WDK.Kong.RTF.yanmo");
  }
  Blank();
  Line(width ? "三、计算闸孔净宽。" : "三、计算流量。");
  // What gets stored depends on m_nTarget, what gets printed on width; the two must agree, width
  // being true for target 1.
  JS_KongLiu(sigma, mu, m_fE);
  if (width)
    Stored(1, "Zha.Kong.RTF.JsB0", 4);
  else
    Stored(1, "Zha.Kong.RTF.JsQ");
  return 1;
}

int CShuiZhaVOVData::CreateJSS_Q_Kong_KDY_Wudikan_HuXing() { return WdkRadialBook(false); }

// hc2 depends on the discharge, and the discharge on hc2 through sigma, so an assumed Qa is
// bisected until it lies within 1 % of the computed Qc. With sigma staying at 1 and Qc = 71.72,
// the bracket is 1.43 to 71.72 and Qa runs 36.6, 54.2, 62.9 and on, reaching 71.2 and acceptance
// in a seventh trial. Q, Qc, hc2 and sigma hold the last trial even when 0 is returned.
int CShuiZhaVOVData::KongPingTrial(float mu, float e, float hc, float B, bool rows, float& Q, float& Qc,
                                   float& hc2, float& sigma) {
  float low = JS_KongLiu_wdk(0.02f, mu, e, B, 0);
  float high = JS_KongLiu_wdk(1.0f, mu, e, B, 0);
  // With a tail water between the jumps of the drowned and the free outflow
  // both balance; the bisection settles on the drowned one, the smaller
  // discharge, which is the safe side for a capacity.
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    const float Qa = (low + high) / 2.0f;
    hc2 = JS_hc2(hc, Qa, B);
    JS_XS_YanMo_KDY_WDK_Kong_ping(sigma, hc2);
    Qc = sigma * mu * e * B * kSqrt2g * std::sqrt(m_fH0);
    const float d = Qa - Qc;
    if (rows) Line("%12.5f%10.3f%10.3f%12.3f%12.3f", Qa, hc2, sigma, Qc, d);
    // An assumption above what it computes is too large and becomes the upper end.
    if (Qa > Qc)
      high = Qa;
    else
      low = Qa;
    Q = Qa;
    if (std::fabs(d) <= 0.01f * Qc) return 1;
    // A bracket that has shrunk to nothing cannot settle any further.
    if (std::fabs(high - low) <= 1e-6f * std::fabs(high)) return 0;
  }
  return 0;
}

int CShuiZhaVOVData::CreateJSS_Q_Kong_KDY_Wudikan_PingBan() {
  if (!m_pRtf) return 1;
  float eps = 1, mu = 1;
  Line("二、计算系数。");
  Line("1、孔流垂直收缩系数。");
  JS_XS_ShouSuo_KDY_WDK_Kong(eps, m_fE);
  Stored(3, "WDK.Kong.RTF.e");
  Blank();
  Line("2、流量系数。");
  JS_XS_LiuLiang_KDY_WDK_Kong_ping(eps, mu, m_fE);
  Line("   孔流流量系数为：%.5f。", mu);
  Blank();
  Line("3、淹没系数。");
  Line("   (1)、计算跃前水深。");
  const float hc = eps * m_fE;
  Line("        跃前水深：%.3f(m)。", hc);
  Line("   (2)、计算跃后水深。");
  Line("        由于跃后水深和流量有关，试算法求解。");
  Blank();
  Line("三、试算法求解流量。");
  Line("    假定流量   跃后水深  淹没系数    计算流量    流量差");
  Line("     (m3/s)         (m)                (m3/s)     (m3/s)");
  float Q = 0, Qc = 0, hc2 = 0, sigma = 1;
  // A failed trial ends the book with -1 and no discharge line.
  if (!KongPingTrial(mu, m_fE, hc, m_fTotalWidth, true, Q, Qc, hc2, sigma)) {
    Line("   \x01" "06试算未能收敛，无法求得流量，请调整原始数据，重新计算。");
    return -1;
  }
  // The settled assumption is the discharge: it lies within 1 % of what it
  // computes, the trial's own measure of a solution.
  Line("    \x01" "02经计算过堰流量为：%.3f(m^3~/s)。", Q);
  return 1;
}

int CShuiZhaVOVData::CreateJSS_B_Yan_KDY_Wudikan() {
  if (!m_pRtf) return 1;
  int item = 1;
  Frame();
  Line("%d、判断水流状态。", item++);
  Stored(1, "Zha.RTF.ShuiLiuType");
  Line("    根据《水闸设计规范》SL265-2001附录A计算。");
  Blank();
  Line("%d、判断是否高淹没度出流。", item++);
  Stored(3, "WDK_Yan.RTF.YanMoDu");
  Blank();
  // With high submergence mu0 does not depend on the width, so the width follows directly, without
  // a trial.
  if (m_nSubmergenceKind == 1) {
    float mu0 = 1;
    Line("%d、综合流量系数。", item++);
    JS_XS_LiuLiang_KDY_WDK_Yan_Gao(mu0);
    Line("   淹没堰流的综合流量系数为：%.5f", mu0);
    Blank();
    Line("%d、计算闸孔宽度：", item++);
    JS_YanLiu_Gao(mu0);
    Stored(3, "WDK_Yan_Gao.RTF.JsB0");
    return 1;
  }
  float sigma = 1;
  Line("%d、淹没系数。", item++);
  JS_XS_YanMo_KDY_WDK_Yan(sigma, m_fH0);
  Stored(3, "WDK_Yan.RTF.YanMoXS");
  Blank();
  Line("%d、流量系数。", item++);
  Line("   根据《水闸设计规范》取流量系数为：0.385。");
  Blank();
  Line("%d、求解闸孔宽度：", item++);
  // A typed contraction is independent of the width too; a computed one changes with it and needs
  // the trial below.
  if (m_nContractionMode == 0) {
    JS_YanLiu(sigma, m_fContraction, kM);
    Stored(2, "KDY.Yan.RTF.JsB");
    return 1;
  }
  Line("    闸孔宽度   侧收缩系数     计算流量      流量差");
  Line("      (m)                   (m3/s)       (m3/s)");
  // The code asks this width to one per mille of the discharge.
  return WeirWidthTrial(sigma, kM, false, 0.001f, "%10.3f%12.5f%13.3f%15.5f");
}

// Bisects the width of one opening, because the contraction depends on it. If the discharge needs
// 15 m in total without contraction, three openings give a bracket of 5 to 50 and a first trial of
// 27.5. row must take four floating-point values: width, eps, discharge and difference.
int CShuiZhaVOVData::WeirWidthTrial(float sigma, float m, bool sill, float tol, const char* row) {
  const float n = static_cast<float>(m_nOpenings);
  // Full contraction (0.1) needs the widest opening, none (1) the narrowest.
  float narrow = JS_YanLiu(sigma, 1.0f, m, m_fQ, 1) / n;
  float wide = JS_YanLiu(sigma, 0.1f, m, m_fQ, 1) / n;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    const float b = (narrow + wide) / 2.0f;
    float eps = 1;
    if (sill)
      JS_XS_ShouSuo_KDY_YDK_Yan(eps, b);
    else
      JS_XS_ShouSuo_KDY_WDK_Yan(eps, b);
    const float Q = JS_YanLiu(sigma, eps, m, n * b, 0);
    const float d = std::fabs(Q - m_fQ);
    Line(row, b, eps, Q, d);
    if (Q > m_fQ)
      wide = b;
    else
      narrow = b;
    if (d <= tol * m_fQ) {
      Line("   \x01" "02经过试算，满足设计流量的闸孔总净宽为：%.3f(m)。", n * b);
      return 1;
    }
    // Tested after acceptance, so the last width is still judged before a bracket under 1 mm ends
    // the search.
    if (std::fabs(wide - narrow) < 0.001f) break;
  }
  Line("   \x01" "06没有满足流量要求的闸孔宽度。");
  return -1;
}

int CShuiZhaVOVData::CreateJSS_B_Kong_KDY_Wudikan() {
  if (!m_pRtf) return 1;
  Frame();
  Line("一、判断水流状态。");
  Stored(1, "Zha.RTF.ShuiLiuType");
  if (m_nGateType == 1) {
    Line("    依据：《水工设计手册》第一卷 基础理论 第三章 第十一节。");
    Line("\t\t 表3-11-10中武汉水利电力学院公式。");
    Blank();
    return CreateJSS_B_Kong_KDY_Wudikan_HuXing();
  }
  Line("    根据《水闸设计规范》SL265-2001附录A计算。");
  Blank();
  return CreateJSS_B_Kong_KDY_Wudikan_PingBan();
}

int CShuiZhaVOVData::CreateJSS_B_Kong_KDY_Wudikan_HuXing() { return WdkRadialBook(true); }

// Two trials are nested: the outer one bisects the total width, and KongPingTrial looks for the
// discharge at that width. sigma = 1 gives the narrow end and 0.02 the wide one, fifty times as
// much: 15 m at the narrow end means 750 m at the other and a first trial of 382.5 m.
int CShuiZhaVOVData::CreateJSS_B_Kong_KDY_Wudikan_PingBan() {
  if (!m_pRtf) return 1;
  float eps = 1, mu = 1;
  Line("二、计算系数。");
  Line("1、孔流垂直收缩系数。");
  JS_XS_ShouSuo_KDY_WDK_Kong(eps, m_fE);
  Stored(3, "WDK.Kong.RTF.e");
  Blank();
  Line("2、流量系数。");
  JS_XS_LiuLiang_KDY_WDK_Kong_ping(eps, mu, m_fE);
  Line("   孔流流量系数为：%.5f。", mu);
  Blank();
  Line("3、淹没系数。");
  Line("(1)、跃前水深。");
  const float hc = eps * m_fE;
  Line("     跃前水深为：%.5f。", hc);
  Line("(2)、跃后水深。");
  Line("     跃后水深为和闸门宽度有关。试算求解。");
  Line("     跃前、跃后水深的计算公式采用矩形断面明渠共轭水深的计算公式。");
  Blank();
  Line("三、求解闸孔总净宽。");
  float low = JS_KongLiu_wdk(1.0f, mu, m_fE, m_fQ, 1);
  float high = JS_KongLiu_wdk(0.02f, mu, m_fE, m_fQ, 1);
  Line("    闸孔宽度   跃后水深   淹没系数     计算流量      流量差");
  Line("      (m)        (m)                   (m3/s)       (m3/s)");
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    const float B = (low + high) / 2.0f;
    float Qa = 0, Q = 0, hc2 = 0, sigma = 1;
    // rows is false, so the book gets one line per width. Qa receives the last assumption and Q
    // the discharge computed from it; Q is what is compared with the design value.
    const int settled = KongPingTrial(mu, m_fE, hc, B, false, Qa, Q, hc2, sigma);
    const float d = std::fabs(Q - m_fQ);
    Line("%10.3f%11.3f%12.5f%12.3f%15.5f", B, hc2, sigma, Q, d);
    if (Q > m_fQ)
      high = B;
    else
      low = B;
    // An unsettled inner trial may steer the bracket but is not accepted as an answer.
    if (settled && d <= 0.01f * m_fQ) {
      Line("   \x01" "02经过试算，满足设计流量的闸孔总净宽为：%.3f(m)。", B);
      return 1;
    }
    if (std::fabs(high - low) < 0.001f) break;
  }
  Line("   \x01" "06没有满足流量要求的闸孔宽度。");
  return -1;
}

// Bisects the opening between 0 and the upstream head above the crest. Each trial classifies the
// flow anew and so changes m_nFlowKind and its stored line, while the submergence kind stays as it
// was, since it does not depend on e. With H = 3 the first trial is 1.5; too small a discharge
// leads to 2.25.
int CShuiZhaVOVData::CreateJSS_He_KDY_Wudikan() {
  if (!m_pRtf) return 1;
  Frame();
  Line("一、试算法求解闸门开启度。");
  Line("   闸门开启度  水流状态   计算流量     流量差");
  Line("       (m)                (m3/s)      (m3/s)");
  float low = 0;
  float high = m_fUpLevel - m_fCrestLevel;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    const float e = (low + high) / 2.0f;
    PanDuanLiuType(e);
    float Q = 0;
    const char* state = "孔流";
    if (m_nFlowKind == 1) {
      float mu = 1, sigma = 1;
      if (m_nGateType == 1) {
        JS_XS_LiuLiang_KDY_WDK_Kong_hu(mu, e);
        JS_XS_YanMo_KDY_WDK_Kong_hu(sigma, e);
      } else {
        float eps = 1;
        JS_XS_ShouSuo_KDY_WDK_Kong(eps, e);
        JS_XS_LiuLiang_KDY_WDK_Kong_ping(eps, mu, e);
        // The design discharge serves for the jump depth, so no inner trial is needed.
        JS_XS_YanMo_KDY_WDK_Kong_ping(sigma, JS_hc2(eps * e, m_fQ, m_fTotalWidth));
      }
      Q = sigma * mu * e * m_fTotalWidth * kSqrt2g * std::sqrt(m_fH0);
    } else if (m_nSubmergenceKind == 0) {
      // In weir flow Q does not depend on e: too large a discharge moves the trial down towards
      // orifice flow, too small a one moves it up to the end of the bracket.
      state = "一般堰流";
      float eps = 1, sigma = 1;
      JS_XS_ShouSuo_KDY_WDK_Yan(eps, m_fB);
      JS_XS_YanMo_KDY_WDK_Yan(sigma, m_fH0);
      Q = sigma * eps * kM * m_fTotalWidth * kSqrt2g * std::pow(m_fH0, 1.5f);
    } else {
      state = "高淹没度堰流";
      float mu0 = 1;
      JS_XS_LiuLiang_KDY_WDK_Yan_Gao(mu0);
      Q = mu0 * m_fHs * m_fTotalWidth * kSqrt2g * std::sqrt(m_fH0 - m_fHs);
    }
    const float d = std::fabs(Q - m_fQ);
    Line("%10.3f%*s%12.3f%15.5f", e, StoredFieldWidth(10, state), state, Q, d);
    if (Q > m_fQ)
      high = e;
    else
      low = e;
    if (d <= 0.01f * m_fQ) {
      Line("   \x01" "02经过计算，满足流量要求的闸门开启度为：%.3f(m)。", e);
      return 1;
    }
    if (std::fabs(high - low) < 0.001f) break;
  }
  Line("   \x01" "06没有满足流量要求的闸孔开启度。");
  return -1;
}
