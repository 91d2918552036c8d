// A gate on a WES practical weir: the handbook's weir coefficient chart, the
// abutment and pier contraction curves and the submergence curves for weir
// flow, the orifice formulas for a gate seated on the crest, and the books.
#include <cmath>

#include "canalaides/grid.h"
#include "canalworkengine/sluice.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"

namespace {

// Must equal the constant of the same name in sluice_wdk.cpp, since JS_KongLiu uses that one and
// the opening trial here uses this one for the same orifice formula.
constexpr float kSqrt2g = 4.427189f;

// Abutment of a non-overflow earth-dam section, against H0/Hd from 0 by 0.1.
constexpr float kEarthAbutment[15] = {0,     0.03f,  0.05f, 0.073f, 0.09f, 0.11f,  0.125f, 0.138f,
                                      0.15f, 0.163f, 0.174f, 0.181f, 0.19f, 0.198f, 0.198f};
// Abutment of a concrete non-overflow section, against H0/r from 2 by 1.
constexpr float kConcreteAbutment[10] = {0.036f, 0.057f, 0.071f, 0.08f, 0.086f, 0.089f, 0.096f, 0.097f, 0.1f, 0.1f};
// Piers by shape, against H0/Hd from 0.2 by 0.2.
constexpr float kPier[5][7] = {{0.048f, 0.031f, 0.028f, 0.026f, 0.016f, 0.005f, 0},
                               {0.095f, 0.057f, 0.054f, 0.025f, 0.012f, -0.003f, -0.008f},
                               {0.084f, 0.046f, 0.024f, 0.009f, -0.001f, -0.010f, -0.012f},
                               {0.015f, 0.009f, 0.004f, 0, -0.001f, -0.003f, -0.004f},
                               {0.012f, -0.006f, -0.015f, -0.016f, -0.017f, -0.025f, -0.031f}};

// The orifice form of a radial gate takes H - e/2 for the head.
struct HeadSwap {
  float& head;
  float kept;
  // kept is read before the body overwrites head; the other way round the old value would be lost.
  HeadSwap(float& h, float value) : head(h), kept(h) { head = value; }
  ~HeadSwap() { head = kept; }
};

}  // namespace

// C is looked up by H0/Hd and P1/Hd. The ratios may run from 0 to 1.32 and from 0.33 to 1.33;
// outside them C is 1, the reason is stored and 0 comes back, and the callers here go on with that
// 1. Hd = 3 with P1 = 0.9 gives 0.3 and is refused.
int CShuiZhaVOVData::JS_XS_LiuLiang_WES_Yan(float& C) {
  const char* const key = "WES.RTF.C";
  const char* const caption = "WES堰流量系数";
  if (m_nQCoefMode == 0) {
    C = m_fQCoef;
  } else {
    const float x = m_fH0 / m_fDesignHead;
    const float p = m_fP1 / m_fDesignHead;
    const char* refused = nullptr;
    if (x < 0.0f)
      refused = "\x01" "06因为堰上水深于设计水头之比小于0，超出图表范围，程序默认系数为1。";
    else if (x > 1.32f)
      refused = "\x01" "06因为堰上水深于设计水头之比大于1.32，超出图表范围，程序默认系数为1。";
    else if (p < 0.33f)
      refused = "\x01" "06因为上游堰高与设计水头之比小于0.33，超出图表范围，程序默认系数为1。";
    else if (p > 1.33f)
      refused = "\x01" "06因为上游堰高与设计水头之比大于1.33，超出图表范围，程序默认系数为1。";
    if (refused) {
      C = 1.0f;
      m_store[4].SetVar(key, caption, "%s", refused);
      return 0;
    }
    float v = 0;
    if (LookupCoefficientChart("3-12-13", x, p, v) != 0) {
      C = 1.0f;
      return 0;
    }
    C = v;
  }
  m_store[4].SetVar(key, caption, "WES实用堰的流量系数为：C = %.5f。", C);
  return 1;
}

// The abutment kind picks both table and abscissa: kind 1 goes by H0/Hd, the rest by H0/r. Past
// the covered range a fixed edge value is used and 0 comes back. A typed value needs neither
// table.
int CShuiZhaVOVData::JS_XS_ShouSuo_WES_Yan_bian(float& Ka) {
  const char* const key = "WES.RTF.K.bian";
  const char* const caption = "边墩收缩系数";
  if (m_nContractionMode == 0) {
    Ka = m_fAbutmentContraction;
  } else if (m_nAbutmentKind == 1) {
    const float x = m_fH0 / m_fDesignHead;
    if (x > 1.4f) {
      Ka = 0.2f;
      m_store[4].SetVar(key, caption, "\x01" "06因为H`0~/H`d~ = %.3f > 1.4，超出曲线范围，程序取边界值0.2。", x);
      return 0;
    }
    // Start 0 and step 0.1 must fit the table: 15 entries reach 1.4, and x = 0.75 lies between the
    // entries 0.138 and 0.15.
    Ka = TableValue(kEarthAbutment, 15, 0.0f, 0.1f, x);
  } else {
    const float x = m_fH0 / m_fAbutmentRadius;
    if (x < 1.999f) {
      Ka = 0.036f;
      m_store[4].SetVar(key, caption, "\x01" "06因为H`0~/R = %.3f < 2，超出曲线范围，程序取边界值0.036。", x);
      return 0;
    }
    if (x > 11.001f) {
      Ka = 0.1f;
      m_store[4].SetVar(key, caption, "\x01" "06因为H`0~/R = %.3f > 11，超出曲线范围，程序取边界值0.1。", x);
      return 0;
    }
    Ka = TableValue(kConcreteAbutment, 10, 2.0f, 1.0f, x);
  }
  m_store[4].SetVar(key, caption, "WES实用堰的边墩收缩系数为：%.5f。", Ka);
  return 1;
}

// Outside 0.2 to 1.4 Kp becomes 0, so the piers take away no width. Some table values are
// negative, which adds to the effective width in JS_YanLiu_WES.
int CShuiZhaVOVData::JS_XS_ShouSuo_WES_Yan_zhong(float& Kp) {
  const char* const key = "WES.RTF.K.zhong";
  const char* const caption = "中墩收缩系数";
  if (m_nContractionMode == 0) {
    Kp = m_fPierContraction;
  } else {
    const float x = m_fH0 / m_fDesignHead;
    if (x < 0.199f || x > 1.401f) {
      Kp = 0.0f;
      m_store[4].SetVar(key, caption,
                        x < 0.199f ? "\x01" "06因为H`0~/H`d~ = %.3f < 0.2，超出曲线范围，程序默认系数为0。"
                                   : "\x01" "06因为H`0~/H`d~ = %.3f > 1.4，超出曲线范围，程序默认系数为0。",
                        x);
      return 0;
    }
    // Guards the index into kPier; Kp keeps the caller's value, which is 0 at the calls here.
    if (m_nPierKind < 0 || m_nPierKind > 4) return 0;
    Kp = TableValue(kPier[m_nPierKind], 7, 0.2f, 0.2f, x);
  }
  m_store[4].SetVar(key, caption, "WES实用堰的中墩收缩系数为：%.5f。", Kp);
  return 1;
}

// Reads one curve of a chart whose curves lie end to end in xs and ys. counts holds the number of
// points per curve, so with counts 5, 4 and 6 curve 2 starts at index 9. A return of -1 means x is
// off the curve and a message is stored; 0 means a negative curve number or an empty curve, with y
// untouched.
int CShuiZhaVOVData::Get_XSYM_Yan_WES(float x, int curve, const int* counts, const float* xs, const float* ys,
                                      float& y) {
  if (curve < 0) return 0;
  int start = 0;
  for (int c = 0; c < curve; ++c) start += counts[c];
  const int n = counts[curve];
  if (n < 1) return 0;
  xs += start;
  ys += start;
  const char* const caption = "计算淹没系数参数";
  if (xs[0] - 0.001f > x) {
    m_store[4].SetVar("WES.RTF.K.zh", caption,
                      "\x01" "06查表时参数：z/H`0~ = %.3f < %.3f。超出曲线范围，程序默认淹没系数为0。", x, xs[0]);
    return -1;
  }
  if (x > xs[n - 1] + 0.001f) {
    m_store[4].SetVar("WES.RTF.K.zh", caption,
                      "\x01" "06查表时参数：z/H`0~ = %.3f > %.3f。超出曲线范围，程序默认淹没系数为0。", x, xs[n - 1]);
    return -1;
  }
  for (int k = 0; k < n; ++k) {
    // A point hit within 0.0001 gives its own ordinate; values between points go to ChaZhi with
    // the span around them, which needs rising abscissae.
    if (std::fabs(x - xs[k]) < 0.0001f) {
      y = ys[k];
      break;
    }
    if (k + 1 < n && std::fabs(x - xs[k + 1]) < 0.0001f) {
      y = ys[k + 1];
      break;
    }
    if (k + 1 < n && xs[k] < x && x < xs[k + 1]) {
      ChaZhi(xs[k], xs[k + 1], ys[k], ys[k + 1], x, y);
      break;
    }
  }
  return 1;
}

// Finds the reduction K by two ratios: s picks the curves, r the point on them. Levels 5.0 and
// 4.0, a downstream bottom of 0 and H0 = 3.1 give r = 0.323 and s = 1.613. With s outside 1 to 5,
// r off a curve or no curves at hand, K is 0, no reduction.
int CShuiZhaVOVData::JS_XS_YanMo_WES_Yan(float& K) {
  const char* const caption = "计算淹没系数参数";
  // A line for K = 0 goes in first, so the book still has one to print when an early return below
  // stores none.
  m_store[4].SetVar("WES.RTF.K", "淹没系数", "WES淹淹没系数：K`淹~ = 0。");
  if (m_nSubmergenceMode == 0) {
    K = m_fSubmergenceCoef;
  } else {
    const float z = m_fUpLevel - m_fDownLevel;
    const float d = m_fDownLevel - m_fDownWeirBottom;
    const float r = z / m_fH0;
    m_store[4].SetVar("WES.RTF.K.zh", caption, "查表时参数：z/H`0~ = %.3f。", r);
    const float s = (z + d) / m_fH0;
    m_store[4].SetVar("WES.RTF.K.zph", caption, "查表时参数：(z+P`下~)/H`0~ = %.3f。", s);
    K = 0.0f;
    if (s < 0.999f) {
      m_store[4].SetVar("WES.RTF.K", "淹没系数", "\x01" "06因为(z+P`下~)/H`0~ = %.3f < 1.0。超出图表范围，程序默认K`淹~=0。", s);
      return 0;
    }
    if (s > 5.001f) {
      m_store[4].SetVar("WES.RTF.K", "淹没系数", "\x01" "06因为(z+P`下~)/H`0~ = %.3f > 5.0。超出图表范围，程序默认K`淹~=0。", s);
      return 0;
    }
    // Without its curves the chart reduces nothing: K淹 stays 0 and is booked so.
    static const CurveList kNoCurves;
    const CurveList* found = CoefficientCurves("3-12-19");
    const CurveList* curves = found ? found : &kNoCurves;
    float percent = 0;
    for (int i = 0; i < curves->count; ++i) {
      const float pi = curves->param[i];
      // After the last curve pn is 0. s is at least 0.999 here, so neither test with pn can then
      // hold, and curve i + 1 is not asked for past the end of the list.
      const float pn = i + 1 < curves->count ? curves->param[i + 1] : 0.0f;
      float a = 0, b = 0;
      if (std::fabs(s - pi) < 0.0001f) {
        if (Get_XSYM_Yan_WES(r, i, curves->points, curves->xs, curves->ys, a) == -1) return K = 0, 0;
        percent = a;
      } else if (std::fabs(s - pn) < 0.0001f) {
        if (Get_XSYM_Yan_WES(r, i + 1, curves->points, curves->xs, curves->ys, b) == -1) return K = 0, 0;
        // The loop runs on after this hit; the next round meets the same curve as pi and arrives
        // at the same value.
        percent = b;
      } else if (pi < s && s < pn) {
        if (Get_XSYM_Yan_WES(r, i, curves->points, curves->xs, curves->ys, a) == -1) return K = 0, 0;
        if (Get_XSYM_Yan_WES(r, i + 1, curves->points, curves->xs, curves->ys, b) == -1) return K = 0, 0;
        ChaZhi(pi, pn, a, b, s, percent);
      }
    }
    // The curves are in per cent: 7 becomes 0.07.
    K = percent / 100.0f;
  }
  m_store[4].SetVar("WES.RTF.K", "淹没系数", "WES淹淹没系数：K`淹~ = %.5f。", K);
  return 1;
}

// e/H = 0.25 gives 0.6375 for a radial gate and 0.6035 for a flat one; with m_nSharpEdge set and
// an angle of 60 degrees, the flat gate gains 0.161 x 0.5 and comes to 0.684.
int CShuiZhaVOVData::JS_XS_liuliang_WES_Kong(float& mu, float e) {
  const char* const key = "WES.Yan.RTF.mju";
  const char* const caption = "WES堰孔流平板闸门流量系数";
  if (m_nQCoefMode == 0) {
    mu = m_fQCoef;
    m_store[4].SetVar(key, caption, "WES堰孔流平板闸门流量系数交互值：μ = %.5f。", mu);
    return 1;
  }
  const float x = e / m_fH;
  if (m_nGateType == 1) {
    mu = 0.685f - 0.19f * x;
    m_store[4].SetVar(key, caption, "WES堰孔流弧形闸门流量系数采用武汉水力电力学院公式(3-11-8)：μ = %.5f。", mu);
    return 1;
  }
  mu = 0.65f - 0.186f * x;
  if (m_nSharpEdge == 1) mu += (0.25f - 0.357f * x) * std::cos(m_fEdgeAngle * 3.1415927f / 180.0f);
  m_store[4].SetVar(key, caption, "WES堰孔流平板闸门流量系数采用公式(3-11-5)：μ = %.5f。", mu);
  return 1;
}

// Contraction shortens the crest by side, which does not depend on the width, so mode 1 needs no
// trial. Three openings, Kp = 0.05, Ka = 0.1 and H0 = 3 give side = 1.2; a width of 15 leaves
// 13.8, and C = 2.1 with K = 0 yields 150.6. Mode 1 turns that back into 15. C has to carry the
// gravity term itself, as kSqrt2g is no factor here.
float CShuiZhaVOVData::JS_YanLiu_WES(float K, float Ka, float Kp, float C, int mode) {
  const float n = static_cast<float>(m_nOpenings);
  const float side = 2.0f * ((n - 1.0f) * Kp + Ka) * m_fH0;
  if (mode == 0) {
    const float L = m_fTotalWidth - side;
    return C * (1.0f - K) * L * std::pow(m_fH0, 1.5f);
  }
  if (mode == 1) return side + m_fQ / (C * (1.0f - K) * std::pow(m_fH0, 1.5f));
  return 0;
}

int CShuiZhaVOVData::JS_YanLiu_WES(float K, float Ka, float Kp, float C) {
  if (m_nTarget == 0) {
    const float Q = JS_YanLiu_WES(K, Ka, Kp, C, 0);
    RecordSigned(5, "WES.Yan.RTF.JsQ", "计算流量", "\x01" "02过堰流量为：Q = %.3f(m^3~/s)。",
                 "\x01" "06过堰流量为负值：Q = %.3f(m^3~/s)。请检查输入的参数是否正确。", Q);
  } else if (m_nTarget == 1) {
    const float B = JS_YanLiu_WES(K, Ka, Kp, C, 1);
    RecordSigned(5, "WES.Yan.RTF.JsB0", "计算闸孔总净宽", "\x01" "02闸孔总净宽为：B`0~ = %.3f(m)。",
                 "\x01" "06闸孔总净宽为负值：B`0~ = %.3f(m)。请检查输入的参数是否正确。", B);
  }
  return 1;
}

// ---- books ------------------------------------------------------------------

// Weir discharge and weir width share their coefficients; only the chart
// line and the last section differ.
int CShuiZhaVOVData::WesWeirBook(bool width) {
  if (!m_pRtf) return 1;
  // Kp and K keep their 0 when their sections are skipped: a single opening has no middle pier,
  // and without submergence there is no reduction.
  float C = 1, Ka = 1, Kp = 0, K = 0;
  Frame();
  Line("一、判断水流状态。");
  Stored(1, "Zha.RTF.ShuiLiuType");
  Line("    依据：《水工设计手册》第一卷 基础理论 第三章 第十二节");
  Line("\t\t 五、WES型实用堰。");
  Blank();
  Line("二、计算系数。");
  int item = 1;
  Line("%d、流量系数。", item++);
  if (!width) Line("   查表《水工设计手册》第一卷 基础理论 图3-12-13。");
  Line("   适用于WES Ⅰ型实用堰。\n   对于其他堰型需进行修正，修正方法参阅《水工设计手册》。");
  JS_XS_LiuLiang_WES_Yan(C);
  Stored(5, "WES.RTF.C");
  Blank();
  Line("%d、边墩收缩系数。", item++);
  Line(m_nAbutmentKind == 0 ? "   相邻的混凝土非溢流坝段作为边墩，查表《水工设计手册》第一卷 基础理论 图3-12-14建议的设计曲线。"
                            : "   相邻的不过水的土坝坝段作为边墩，查表《水工设计手册》第一卷 基础理论 图3-12-15建议的设计曲线。");
  JS_XS_ShouSuo_WES_Yan_bian(Ka);
  Stored(5, "WES.RTF.K.bian");
  Blank();
  if (m_nOpenings > 1) {
    Line("%d、中墩收缩系数。", item++);
    JS_XS_ShouSuo_WES_Yan_zhong(Kp);
    Stored(5, "WES.RTF.K.zhong");
    Line("   计算的中墩收缩系数，适用于邻孔开启的情况。");
    Blank();
  }
  if (m_nOutflowState == 1) {
    Line("%d、淹没系数。", item++);
    Line("   查表《水工设计手册》第一卷 基础理论 图3-12-19。");
    JS_XS_YanMo_WES_Yan(K);
    Stored(5, "WES.RTF.K.zph");
    Stored(5, "WES.RTF.K.zh");
    Stored(5, "WES.RTF.K");
    Blank();
  }
  // m_nTarget decides what is stored and width what is printed below, so width must be true for
  // target 1 and false for target 0.
  JS_YanLiu_WES(K, Ka, Kp, C);
  if (width) {
    Line("三、计算闸孔净宽。");
    Stored(5, "WES.Yan.RTF.JsB0", 4);
  } else {
    Line("三、计算流量。");
    Stored(5, "WES.Yan.RTF.JsQ");
  }
  return 1;
}

int CShuiZhaVOVData::CreateJSS_Q_Yan_WES() { return WesWeirBook(false); }
int CShuiZhaVOVData::CreateJSS_B_Yan_WES() { return WesWeirBook(true); }

// Borrows JS_KongLiu from the weir without sill, with sigma fixed at 1, so no submergence enters
// this result. The result is therefore found in slot 1, while mu is in slot 5.
int CShuiZhaVOVData::WesOrificeBook(bool width) {
  if (!m_pRtf) return 1;
  float mu = 1;
  Frame();
  Line("一、判断水流状态。");
  Stored(1, "Zha.RTF.ShuiLiuType");
  Line("    依据：《水工设计手册》第一卷 基础理论 第三章 第十一节");
  Line("\t\t 二、坝上闸孔出流。");
  Line("    适用于闸门落点恰在堰顶点时。");
  Blank();
  Line("二、计算流量系数。");
  JS_XS_liuliang_WES_Kong(mu, m_fE);
  Stored(5, "WES.Yan.RTF.mju");
  Blank();
  {
    const float head = m_nGateType == 1 ? m_fH - m_fE / 2.0f : m_fH0;
    // JS_KongLiu reads m_fH0, so the head is swapped in for this one call and put back at the end
    // of the block. A radial gate with H = 3 and e = 1 works with 2.5.
    HeadSwap swap(m_fH0, head);
    JS_KongLiu(1.0f, mu, m_fE);
  }
  if (width) {
    Line("三、计算闸孔宽度。");
    Stored(1, "Zha.Kong.RTF.JsB0", 4);
  } else {
    Line("三、计算流量。");
    Stored(1, "Zha.Kong.RTF.JsQ");
  }
  return 1;
}

int CShuiZhaVOVData::CreateJSS_Q_Kong_WES() { return WesOrificeBook(false); }
int CShuiZhaVOVData::CreateJSS_B_Kong_WES() { return WesOrificeBook(true); }

// Bisects the opening between 0 and H, classifying the flow anew for each e, which leaves
// m_nFlowKind and its stored line at the last trial.
int CShuiZhaVOVData::CreateJSS_He_WES() {
  if (!m_pRtf) return 1;
  Frame();
  Line("一、试算法求解闸门开启度。");
  Line("   闸门开启度  水流状态   计算流量     流量差");
  Line("       (m)                (m3/s)      (m3/s)");
  float low = 0;
  float high = m_fH;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    const float e = (low + high) / 2.0f;
    PanDuanLiuType(e);
    float Q = 0;
    const char* state = "孔流";
    if (m_nFlowKind == 1) {
      float mu = 1;
      JS_XS_liuliang_WES_Kong(mu, e);
      // Same head rule as in WesOrificeBook; the discharge is written out here, so m_fH0 stays as
      // it is.
      const float head = m_nGateType == 1 ? m_fH - e / 2.0f : m_fH0;
      Q = mu * e * m_fTotalWidth * kSqrt2g * std::sqrt(head);
    } else {
      state = "堰流";
      float C = 1, K = 0, Ka = 1, Kp = 0;
      JS_XS_LiuLiang_WES_Yan(C);
      JS_XS_YanMo_WES_Yan(K);
      JS_XS_ShouSuo_WES_Yan_bian(Ka);
      if (m_nOpenings > 1) JS_XS_ShouSuo_WES_Yan_zhong(Kp);
      Q = JS_YanLiu_WES(K, Ka, Kp, C, 0);
      // Weir flow does not depend on e, so a larger opening adds nothing: if it falls short of the
      // design discharge, the search ends at once with -1. If it is more than enough, the bracket
      // moves down towards orifice flow.
      if (Q < m_fQ) {
        Line("%10.3f%*s%12.3f%15.5f", e, StoredFieldWidth(10, state), state, Q, std::fabs(Q - m_fQ));
        Line("   \x01" "06当堰流时仍然不能满足所要求的流量。");
        return -1;
      }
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
