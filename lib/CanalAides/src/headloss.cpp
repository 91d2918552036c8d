/*
 * Computes friction losses in pipes and Chezy coefficients, discharge and flow zones in open
 * channels, and stores a printable line for the results. For a loss, IniData comes first, then
 * JiSuan_LambdaFrict chooses a formula by regime, then JiSuanFrictHL uses the factor it left. For
 * uniform flow, SetValue comes before JiSuanQ, which obtains C through JiSuanChezyCoefficient.
 * Implicit equations are solved by bisection, with their other inputs passed in file-wide
 * variables. Lengths are in metres, but roughness K is in millimetres and viscosity in 10^-6 m2/s,
 * so factors of 0.001 and 1e6 appear throughout.
 */
#include "canalaides/headloss.h"

#include <cmath>

#include "drawkit3d/numerics.h"

namespace {

const char* const kLambda = "FrictionalHeadLoss.Lambda";
const char* const kLambdaCaption = "沿程阻力系数";
// The Chezy equations are searched on [1, 150]: C reaches 150 only near
// Re 1.1e10, a flow no channel carries, and beyond it the root search says it
// found no solution rather than giving a number.
constexpr float kChezyLow = 1.0f;
constexpr float kChezyTop = 150.0f;

// The root functions take one argument; the bisection hands the other values
// over through these.
float g_fRe = 0;
float g_fR = 0;
float g_fK = 0;

// Zero at the wanted factor. At Re = 100000 and λ = 0.018, 2lg(13416) - 0.8 = 7.455 and 1/√λ =
// 7.454, so the root is close to 0.018.
float SmoothPipeLaw(float lambda) {
  const float s = std::sqrt(lambda);
  return 2.0f * std::log10(g_fRe * s) - 0.8f - 1.0f / s;
}

// Falls steadily as C grows, so there is at most one root: about 81.8 at Re = 1000000.
float ChezySmooth(float C) { return 18.0f * std::log10(2.87f * g_fRe / C) - C; }

// 12200 is 12.2 times 1000, for K in millimetres against R in metres. With K = 0 this is the
// smooth equation with its sign turned; for very large Re it approaches the rough formula of
// JsChezyKuLiGang.
float ChezyTransitional(float C) { return C + 18.0f * std::log10(C / (2.87f * g_fRe) + g_fK / (12200.0f * g_fR)); }

}  // namespace

int CHeadLoss::IniData(SHUILIULIUTAI regime, int method, int flag, float L, float R, float Re, float K, float n) {
  m_regime = regime;
  m_fL = L;
  m_fR = R;
  m_fRe = Re;
  m_fK = K;
  m_fn = n;
  m_nPavlovsky = flag;
  // The method number is kept for the given regime only; laminar flow has no choice of formula and
  // ignores it.
  switch (regime) {
    case LIUTAI_WENLIU_GUANGHUA: m_nSmoothMethod = method; break;
    case LIUTAI_WENLIU_GUODU: m_nTransMethod = method; break;
    case LIUTAI_WENLIU_CUCAO: m_nRoughMethod = method; break;
    default: break;
  }
  return 1;
}

int CHeadLoss::JiSuan_LambdaFrict() {
  switch (m_regime) {
    case LIUTAI_CENGLIU: return JiSuan_LambdaFrict_CengLiu();
    case LIUTAI_WENLIU_GUANGHUA: return JiSuan_LambdaFrict_WenLiuGuangHua();
    case LIUTAI_WENLIU_GUODU: return JiSuan_LambdaFrict_WenLiuGuoDu();
    case LIUTAI_WENLIU_CUCAO: return JiSuan_LambdaFrict_WenLiuCuCao();
  }
  return 1;
}

// B falls from 120 to 72 as the relative length x = L/(4R Re) grows. The laminar branch asks only
// for x up to about 0.029, the table's end.
float CHeadLoss::Get_B(float x) {
  static const float xs[5] = {0.0025f, 0.005f, 0.01f, 0.015f, 0.029f};
  static const float bs[5] = {120.0f, 105.0f, 89.0f, 80.0f, 72.0f};
  return liner_inter(xs, bs, 5, x);
}

int CHeadLoss::JiSuan_LambdaFrict_CengLiu() {
  // 4R stands for the pipe diameter. With R = 0.025 and Re = 1000, d is 100, so the limits are 2.9
  // m and 5 m.
  const float d = 4.0f * m_fR * m_fRe;
  const float l0 = 0.029f * d;
  // With those limits, L = 2 gives x = 0.02, B = 77.1 and λ = 0.0771. The 0.001 makes a length
  // within a millimetre of the limit count as beyond it.
  if (0.029f * d - 0.001f > m_fL) {
    const float B = Get_B(m_fL / (4.0f * m_fR * m_fRe));
    m_fLambda = B / m_fRe;
    m_store.SetVar(kLambda, kLambdaCaption,
                   "层流区沿程阻力系数：采用《水工设计手册》表3-4-1公式：l≤l`始 = 0.029R`e~4R = %.3f(m)，λ= B/R`e~ = %.5f。",
                   l0, m_fLambda);
  } else if (0.05f * d - 0.001f > m_fL) {
    // Between the limits the inlet still adds to the resistance: L = 4 gives 0.064 * (1 + 0.0625)
    // = 0.068.
    m_fLambda = 64.0f / m_fRe * (1.0f + 0.01f * m_fR * m_fRe / m_fL);
    m_store.SetVar(kLambda, kLambdaCaption,
                   "层流区沿程阻力系数：采用《水工设计手册》表3-4-1公式：l＞l`始 = 0.029R`e~4R = %.3f(m)，"
                   "λ= 64/R`e~(1+R`e~4R/(400L)) = %.5f。",
                   l0, m_fLambda);
  } else {
    // Beyond 0.05d the length no longer matters; Re = 1000 gives 0.064.
    m_fLambda = 64.0f / m_fRe;
    m_store.SetVar(kLambda, kLambdaCaption,
                   "层流区沿程阻力系数：采用《水工设计手册》表3-4-1公式：l＞0.05R`e~4R = %.3f(m)，λ= 64/R`e~ = %.5f。",
                   0.05f * d, m_fLambda);
  }
  return 1;
}

int CHeadLoss::JiSuan_LambdaFrict_WenLiuGuangHua() {
  if (m_nSmoothMethod != 0) {
    // The explicit formula needs no search: Re = 100000 gives 0.316 / 17.78 = 0.0178, close to the
    // 0.018 of the implicit law.
    m_fLambda = 0.316f * std::pow(m_fRe, -0.25f);
    m_store.SetVar(kLambda, kLambdaCaption,
                   "紊流光滑区沿程阻力系数：采用《水工设计手册》表3-4-1布拉修斯公式，λ = 0.316R`e~^-0.25~ = %.5f。",
                   m_fLambda);
  } else {
    g_fRe = m_fRe;
    // The law's root lies in [0.008, 0.1] from Re 300 to 1.1e7. Above that it
    // falls below 0.008 (0.0059 at Re 1e8), where a search of that range alone
    // gave a factor of 0 and no friction loss; the wider range holds the root
    // for any Re from 8 to 1e15.
    float lambda = 0.0f;
    if (!two_divide_equ(SmoothPipeLaw, 0.008f, 0.1f, lambda) &&
        !two_divide_equ(SmoothPipeLaw, 0.0005f, 1.0f, lambda)) {
      m_fLambda = 0.0f;
      // The text is split after \x01 because a hex escape takes in all hex digits that follow;
      // joined to "06" it would become another character. The other notes with this prefix need
      // the split too.
      m_store.SetVar(kLambda, kLambdaCaption,
                     "\x01" "06紊流光滑区沿程阻力系数：采用《水工设计手册》表3-4-1普朗特—尼古拉兹公式"
                     "(1/λ^0.5~ = 2lg(R`e~λ^0.5~)-0.8)，R`e~ = %.5f时方程无解，无法计算λ。",
                     m_fRe);
      // The caller has to check for this 0, since JiSuanFrictHL would turn the factor of 0 into a
      // loss of 0.
      return 0;
    }
    m_fLambda = lambda;
    m_store.SetVar(kLambda, kLambdaCaption,
                   "紊流光滑区沿程阻力系数：采用《水工设计手册》表3-4-1普朗特—尼古拉兹公式"
                   "(1/λ^0.5~ = 2lg(R`e~λ^0.5~)-0.8)，λ= %.5f。",
                   m_fLambda);
  }
  return 1;
}

int CHeadLoss::JiSuan_LambdaFrict_WenLiuGuoDu() {
  // This regime has a single formula, so the method given to IniData is put back to 0.
  m_nTransMethod = 0;
  // 0.00025 K/R is K/(4R) with K turned from millimetres to metres, and 68/Re adds the influence
  // of viscosity. Without that term it is the formula of rough method 1.
  m_fLambda = 0.11f * std::pow(0.00025f * m_fK / m_fR + 68.0f / m_fRe, 0.25f);
  m_store.SetVar(kLambda, kLambdaCaption,
                 "紊流过渡区沿程阻力系数：采用《水工设计手册》表3-4-1阿尔特舒尔公式，λ= 0.11(K/4R+68/R`e~)^0.25~ = %.5f。",
                 m_fLambda);
  return 1;
}

int CHeadLoss::JiSuan_LambdaFrict_WenLiuCuCao() {
  if (m_nRoughMethod == 0) {
    // 14.8R is 3.7 times the diameter 4R. For R = 0.25 and K = 0.5, h = lg(7400) = 3.869 and λ =
    // 1/(4 * 14.97) = 0.0167.
    const float h = std::log10(14.8f * m_fR / (0.001f * m_fK));
    // Written as a negated comparison so that NaN also lands here. λ is then set to 0.008 and the
    // function still returns 1, so only the stored note tells of it.
    if (!(h > 1e-6f)) {
      m_fLambda = 0.008f;
      m_store.SetVar(kLambda, kLambdaCaption,
                     "\x01" "06完全紊流区沿程阻力系数：采用《水工设计手册》表3-4-1普朗特－尼古拉兹公式"
                     "(λ=1/(4(lg(3.7*4R/K))^2~)，lg(3.7D/K) = 0，无法计算λ，默认取为0.008f。");
    } else {
      m_fLambda = 1.0f / (4.0f * h * h);
      m_store.SetVar(kLambda, kLambdaCaption,
                     "完全紊流区沿程阻力系数：采用《水工设计手册》表3-4-1普朗特－尼古拉兹公式，"
                     "λ = 1/(4(lg(3.7*4R/K))^2~ = %.5f。",
                     m_fLambda);
    }
  } else if (m_nRoughMethod == 1) {
    m_fLambda = 0.11f * std::pow(0.00025f * m_fK / m_fR, 0.25f);
    m_store.SetVar(kLambda, kLambdaCaption,
                   "完全紊流区沿程阻力系数：采用《水工设计手册》表3-4-1希夫林松公式，λ= 0.11(K/4R)^0.25~ = %.5f。",
                   m_fLambda);
  } else if (m_nRoughMethod == 2) {
    if (m_nPavlovsky == 0) {
      // Comes from λ = 8g/C² with 8g = 78.4 and C = R^(1/6)/n, so n enters squared and R with the
      // power -1/3. For n = 0.012 and R = 0.25, λ = 0.0179.
      m_fLambda = 78.4f * m_fn * m_fn * std::pow(1.0f / m_fR, 1.0f / 3.0f);
      m_store.SetVar(kLambda, kLambdaCaption, "完全紊流区沿程阻力系数：C = 1/n*R^(1/6)~，λ= 8g/C^2~ = %.5f。",
                     m_fLambda);
    } else {
      const float sn = std::sqrt(m_fn);
      // The exponent itself depends on n and R: n = 0.014 and R = 1 give y = 0.152, a little under
      // the fixed 1/6. It's doubled below because C is squared.
      const float y = 2.5f * sn - 0.13f - 0.75f * std::sqrt(m_fR) * (sn - 0.1f);
      m_fLambda = 78.4f * m_fn * m_fn * std::pow(1.0f / m_fR, 2.0f * y);
      m_store.SetVar(kLambda, kLambdaCaption,
                     "完全紊流区沿程阻力系数：C = 1/n*R^y~，y = 2.5n^0.5~-0.13-0.75R^0.5~(n^0.5~-0.1)，λ= 8g/C^2~ = %.5f。",
                     m_fLambda);
      // The range notes don't stop the calculation; λ keeps the value just computed.
      if (m_fR < 0.1f || m_fR > 3.0f)
        m_store.SetVar(kLambda, kLambdaCaption,
                       "\x01" "06完全紊流区沿程阻力系数：λ= %.5f。注意：计算用R超出0.1≤R≤3.0的适用范围。", m_fLambda);
      if (m_fn < 0.011f || m_fn > 0.04f)
        m_store.SetVar(kLambda, kLambdaCaption,
                       "\x01" "06完全紊流区沿程阻力系数：λ= %.5f。注意：计算用n超出0.011≤n≤0.04的适用范围。", m_fLambda);
    }
  }
  return 1;
}

int CHeadLoss::JiSuanFrictHL(float v) {
  // 0.0510204 is 1/(2g) with g = 9.8. For L = 100, λ = 0.02, R = 0.25 and v = 2, the loss is 0.408
  // m. λ has to be computed beforehand.
  m_fFrictHL = m_fL * m_fLambda / (4.0f * m_fR) * v * v * 0.0510204f;
  m_store.SetVar("FrictionalHeadLoss.Value", "沿程损失", "沿程损失：h`w沿~ = %.5f(m)。", m_fFrictHL);
  return 1;
}

// ---- open channels ----------------------------------------------------------

float COpenChannelFlow::JsReyond(float A, float P, float Q, float nu) { return (A / P) * (Q / A) * 4.0f / nu * 1e6f; }

int COpenChannelFlow::JsReyond() {
  const float R = m_fA / m_fP;
  const float v = m_fQ / m_fA;
  // Based on 4R like the pipe formulas: R = 1, v = 1 and ν = 1 give 4000000.
  m_fRe = 4.0f * R * v / m_fNu * 1e6f;
  m_storeReyond.SetVar("Reyond.Value", "雷诺数", "雷诺数：R`e~ = 4R*v/ν = 4*%.3f*%.3f/%.5f = %.5f", R, v, m_fNu, m_fRe);
  return 1;
}

int COpenChannelFlow::JiSuanChezyCoefficient() {
  // Both flags start at 1 for each calculation. The formulas return 1 in any case, so callers
  // learn of trouble from the flags: the two bisections clear m_bSolved, the formula with variable
  // exponent clears m_bInRange.
  m_bSolved = 1;
  m_bInRange = 1;
  // SetValue has already refused a P near zero, so this division needs no check of its own.
  m_fR = m_fA / m_fP;
  switch (m_nFormula) {
    case 0: return JsChezyGuangHua();
    case 1: return JsChezyGuoDu();
    case 2: return JsChezyManning();
    case 3: return JsChezyBaFuLuoFu();
    case 4: return JsChezyFoHeHaiMo();
    case 5: return JsChezyKuLiGang();
    default: return 1;
  }
}

int COpenChannelFlow::JsChezyGuangHua() {
  // The equation contains Re, which comes from m_fQ; a discharge therefore has to be set even when
  // it's the one sought.
  JsReyond();
  g_fRe = m_fRe;
  m_fC = 0.0f;
  if (!two_divide_equ(ChezySmooth, kChezyLow, kChezyTop, m_fC)) {
    m_bSolved = 0;
    m_storeChezy.SetVar("Chezy.OK", "谢才系数", "\x01" "06谢才系数：二分法解方程 C = 18log`10~(2.87R`e~/C) 无解。");
  } else {
    m_storeChezy.SetVar("Chezy.Value", "谢才系数", "谢才系数：二分法解方程 C = 18log`10~(2.87R`e~/C) 得 C = %.5f。", m_fC);
  }
  return 1;
}

int COpenChannelFlow::JsChezyGuoDu() {
  JsReyond();
  g_fRe = m_fRe;
  g_fR = m_fR;
  g_fK = m_fK;
  m_fC = 0.0f;
  if (!two_divide_equ(ChezyTransitional, kChezyLow, kChezyTop, m_fC)) {
    m_bSolved = 0;
    m_storeChezy.SetVar("Chezy.OK", "谢才系数",
                        "\x01" "06谢才系数：二分法解方程 C = -18log`10~(C/(2.87R`e~)+K/(12.2R)) 无解。");
  } else {
    m_storeChezy.SetVar("Chezy.Value", "谢才系数",
                        "谢才系数：二分法解方程 C = -18log`10~(C/(2.87R`e~)+K/(12.2R)) 得 C = %.5f。", m_fC);
  }
  return 1;
}

int COpenChannelFlow::JsChezyManning() {
  // For R = 2 and n = 0.025, C = 1.1225 / 0.025 = 44.9.
  m_fC = std::pow(m_fR, 1.0f / 6.0f) / m_fn;
  m_storeChezy.SetVar("Chezy.Value", "谢才系数", "谢才系数：C = 1/n*R^1/6~ = 1/%.3f*%.3f^1/6~ = %.5f。", m_fn, m_fR,
                      m_fC);
  return 1;
}

int COpenChannelFlow::JsChezyBaFuLuoFu() {
  // The margin of 1e-6 lets inputs of just 0.1 or 3.0 pass despite float rounding. Outside the
  // range C is still computed, and only the flag and a note tell of it.
  if (m_fR < 0.1f - 1e-6f || m_fR > 3.0f + 1e-6f) {
    m_bInRange = 0;
    m_storeChezy.SetVar("Chezy.OK", "谢才系数的适用范围",
                        "\x01" "06计算谢才系数采用公式：C = 1/n*R^y~。其中R=%.5f超出了0.1≤R≤3.0m的适用范围。", m_fR);
  }
  if (m_fn < 0.011f - 1e-6f || m_fn > 0.04f + 1e-6f) {
    m_bInRange = 0;
    m_storeChezy.SetVar("Chezy.OK", "谢才系数的适用范围",
                        "\x01" "06计算谢才系数采用公式：C = 1/n*R^y~。其中n=%.5f超出了0.011≤n≤0.04的适用范围。", m_fn);
  }
  const float sn = std::sqrt(m_fn);
  // For n = 0.025 and R = 2, y = 0.2653 - 0.0616 = 0.2036, so C is 46.1 against 44.9 with the
  // power 1/6.
  const float y = 2.5f * sn - 0.13f - 0.75f * std::sqrt(m_fR) * (sn - 0.1f);
  m_storeChezy.SetVar("Chezy.y", "谢才系数的y",
                      "y = 2.5sqrt(n)-0.13-0.75sqrt(R)(sqrt(n)-0.10) = 2.5sqrt(%.5f)-0.13-0.75sqrt(%.5f)(sqrt(%.5f)-0.10) "
                      "= %.5f。",
                      m_fn, m_fR, m_fn, y);
  m_fC = std::pow(m_fR, y) / m_fn;
  m_storeChezy.SetVar("Chezy.Value", "谢才系数", "谢才系数：C = 1/n*R^y~ = 1/%.5f*%.5f^%.5f~ = %.5f。", m_fn, m_fR, y,
                      m_fC);
  return 1;
}

int COpenChannelFlow::JsChezyFoHeHaiMo() {
  m_fC = std::pow(m_fR, 0.2f) / m_fn;
  m_storeChezy.SetVar("Chezy.Value", "谢才系数", "谢才系数：C = 1/n*R^1/5~ = 1/%.3f*%.3f^1/5~ = %.5f。", m_fn, m_fR,
                      m_fC);
  return 1;
}

int COpenChannelFlow::JsChezyKuLiGang() {
  // K is turned into metres first: R = 2 and K = 1 give 18 lg(24400) = 79.0.
  m_fC = 18.0f * std::log10(12.2f * m_fR / (0.001f * m_fK));
  m_storeChezy.SetVar("Chezy.Value", "谢才系数", "谢才系数：C = 18log`10~(12.2R/K) = 18log`10~(12.2*%.5f/%.3f) = %.5f。",
                      m_fR, m_fK, m_fC);
  return 1;
}

// ---- uniform flow -------------------------------------------------------------

int CUniformFlow::SetValue(int formula, float A, float P, float n, float K, float Q, float nu, float i) {
  // Both A and P are divisors later on. A refused call returns 0 and leaves the earlier values in
  // place.
  if (A < 1e-6f || P < 1e-6f) return 0;
  m_nFormula = formula;
  m_fA = A;
  m_fP = P;
  m_fn = n;
  m_fK = K;
  m_fQ = Q;
  m_fNu = nu;
  m_fi = i;
  return 1;
}

int CUniformFlow::JiSuanQ() {
  // For the formulas with Re, C rests on the m_fQ present at this point, and the result then
  // replaces it. A second call therefore starts from the Q of the first.
  JiSuanChezyCoefficient();
  if (m_bSolved) {
    // With A = 10, C = 44.9, R = 2 and i = 0.0002, the root is 0.02 and Q = 8.98. If C has no
    // solution, m_fQ keeps its former value.
    m_fQ = m_fA * m_fC * std::sqrt(m_fR * m_fi);
    m_storeQ.SetVar("DischargeQ.Value", "流量", "流量：Q = ACsqrt(Ri) = %.5f*%.5f*sqrt(%.5f*%.5f) = %.5f(m^3~/s)", m_fA,
                    m_fC, m_fR, m_fi, m_fQ);
  } else {
    m_storeQ.SetVar("DischargeQ.Value", "流量", "\x01" "06流量：Q = ACsqrt(Ri)。由于谢才系数无解，所以无法计算流量。");
  }
  return 1;
}

int CUniformFlow::JudgeFlowType(float Re, float K, float R) {
  // X compares the roughness with the flow near the wall, K being turned into metres. K = 0.5, Re
  // = 1000000 and R = 1 give X = 125, the transitional zone, so the result is 1.
  const float X = 0.001f * K * Re / (4.0f * R);
  if (X > 1e-6f && X < 10.000001f) {
    m_storeFlowType.SetVar("FlowType", "水流类型", "因为 ReK/(4R) = %.3f < 10，所以水流处于光滑区。", X);
    return 0;
  }
  if (X > 10.0f && X < 500.000001f) {
    m_storeFlowType.SetVar("FlowType", "水流类型", "因为 10< ReK/(4R) = %.3f < 500，所以水流处于过渡区。", X);
    return 1;
  }
  if (X > 500.0f) {
    m_storeFlowType.SetVar("FlowType", "水流类型", "因为 ReK/(4R) = %.3f > 500，所以水流处于粗糙区。", X);
    return 2;
  }
  // Without roughness or flow the boundary is hydraulically smooth.
  return 0;
}
