// The five prediction methods of the back-analysis: regression points, the
// fitted line, its statistics and the predicted settlement.
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "settlement/BackAnalysisData.h"

namespace {

// 8/π², the first term of the consolidation series; the settlement-rate method
// takes it whatever α the engineer has entered.
constexpr float kFirstTerm = 0.8105694f;
// π²/4.
constexpr float kQuarterPiSquared = 2.4674013f;

// Critical values of the correlation coefficient, 0.05 level, two-sided.
constexpr float kCritF[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                            17, 18, 19, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
constexpr float kCritR[] = {0.99692f, 0.95f,   0.8783f, 0.8114f, 0.7545f, 0.7067f, 0.6664f, 0.6319f,
                            0.6021f,  0.576f,  0.5529f, 0.5324f, 0.5139f, 0.4973f, 0.4821f, 0.4683f,
                            0.4555f,  0.4438f, 0.4329f, 0.4227f, 0.3809f, 0.3494f, 0.3246f, 0.3044f,
                            0.2875f,  0.2732f, 0.25f,   0.2319f, 0.2172f, 0.205f,  0.1946f};
constexpr int kCritCount = sizeof kCritF / sizeof kCritF[0];

}  // namespace

float CriticalCorrelation(float f) {
  if (f < kCritF[0]) return 0;
  if (f >= kCritF[kCritCount - 1]) return kCritR[kCritCount - 1];
  for (int i = 0; i + 1 < kCritCount; ++i)
    if (f <= kCritF[i + 1])
      return kCritR[i] + (kCritR[i + 1] - kCritR[i]) * (f - kCritF[i]) / (kCritF[i + 1] - kCritF[i]);
  return kCritR[kCritCount - 1];
}

void CBackAnalysisData::PrepareRegression() {
  if (m_nCount > kMaxObservations) m_nCount = kMaxObservations;
  if (m_nCount < 0) m_nCount = 0;
  int n = 0;
  switch (m_nMethod) {
    case kHyperbola:
      for (int i = 1; i < m_nCount; ++i) {
        const float ds = m_fS[i] - m_fS[0];
        if (std::fabs(ds) > 1e-7f) {
          m_fX[n] = m_fT[i];
          m_fY[n] = m_fT[i] / ds;
          ++n;
        }
      }
      break;
    case kSettlementRate: {
      // Only the observations after the last load rise follow the exponential decay.
      int k = 0;
      for (int i = m_nCount - 1; i >= 1; --i)
        if (m_fP[i] - m_fP[i - 1] > 0.001f) {
          k = i;
          break;
        }
      for (int i = k + 1; i < m_nCount; ++i)
        if (m_fS[i] > 1e-6f && m_fT[i] - m_fT[i - 1] > 1e-6f) {
          m_fX[n] = m_fT[i];
          m_fY[n] = std::log(m_fS[i]);
          ++n;
        }
      break;
    }
    case kHoshino:
      for (int i = 0; i < m_nCount; ++i) {
        const float ds = m_fS[i] - m_fS0;
        if (std::fabs(ds) > 1e-7f) {
          const float x = m_fT[i] - m_fT0;
          m_fX[n] = x;
          m_fY[n] = x / (ds * ds);
          ++n;
        }
      }
      break;
    case kThreePoint: {
      m_nCount = 3;
      const float d1 = m_fS[1] - m_fS[0], d2 = m_fS[2] - m_fS[1];
      if (m_fT[1] - m_fT[0] > 1e-7f && d1 > 1e-7f && d2 > 1e-7f && std::fabs(d2 - d1) > 1e-7f) {
        m_fSFinal = (d1 * m_fS[2] - d2 * m_fS[1]) / (d1 - d2);
        m_fBeta = std::log(d1 / d2) / (m_fT[1] - m_fT[0]);
        if (std::fabs(m_fSFinal) < 1e-8f) {
          tell_error(1, "三点法中的最终沉降大于零！");
          m_nFitValid = 0;
          m_fSFinal = 1;
        }
        m_fAlpha = std::exp(m_fBeta * m_fT[0]) * (1 - m_fS[0] / m_fSFinal);
      } else {
        // Equal or falling increments have no exponential through them.
        m_nFitValid = 0;
      }
      break;
    }
    case kPorePressure:
      for (int i = 0; i < m_nCount; ++i)
        if (m_fS[i] > 1e-7f) {
          m_fX[n] = m_fT[i];
          m_fY[n] = std::log(m_fS[i]);
          ++n;
        }
      break;
    default:
      m_nFitValid = 0;
      break;
  }
  m_nRegCount = n;
  Correlation();
}

void CBackAnalysisData::Correlation() {
  m_fR = 0;
  m_fRCrit = 0;
  const int n = m_nRegCount;
  if (n < 3) return;
  float mx = 0, my = 0;
  for (int i = 0; i < n; ++i) {
    mx += m_fX[i];
    my += m_fY[i];
  }
  mx /= n;
  my /= n;
  float sxy = 0, sxx = 0, syy = 0;
  for (int i = 0; i < n; ++i) {
    const float dx = m_fX[i] - mx, dy = m_fY[i] - my;
    sxy += dx * dy;
    sxx += dx * dx;
    syy += dy * dy;
  }
  const float cov = sxy / n, sx = std::sqrt(sxx / n), sy = std::sqrt(syy / n);
  // Points that do not vary in x or in y show no correlation.
  if (sx * sy > 0) m_fR = cov / (sx * sy);
  m_fRCrit = CriticalCorrelation(static_cast<float>(n - 2));
}

void CBackAnalysisData::FitLine() {
  m_fA = 1;
  m_fB = 0;
  m_fErrMax = m_fErrMean = m_fErrStd = 0;
  m_nLineFitted = 0;
  const int n = m_nRegCount;
  if (n < 2) return;
  float mx = 0, my = 0;
  for (int i = 0; i < n; ++i) {
    mx += m_fX[i];
    my += m_fY[i];
  }
  mx /= n;
  my /= n;
  float sxy = 0, sxx = 0;
  for (int i = 0; i < n; ++i) {
    sxy += (m_fX[i] - mx) * (m_fY[i] - my);
    sxx += (m_fX[i] - mx) * (m_fX[i] - mx);
  }
  if (sxx >= 1e-7f) {
    m_fA = sxy / sxx;
    m_fB = my - m_fA * mx;
    m_nLineFitted = 1;
  } else {
    // All points at one x: no line, so no prediction.
    m_nFitValid = 0;
  }
}

void CBackAnalysisData::CumulativeSettlement(float* out) const {
  if (m_nCount < 1) return;
  out[0] = m_fS[0] * m_fT[0];
  for (int i = 1; i < m_nCount; ++i) out[i] = out[i - 1] + (m_fT[i] - m_fT[i - 1]) * m_fS[i];
}

float CBackAnalysisData::SettlementAt(float t) {
  switch (m_nMethod) {
    case kHyperbola: {
      const float d = m_fA * t + m_fB;
      return std::fabs(d) > 1e-7f ? t / d + m_fS[0] : 0;
    }
    case kSettlementRate: {
      float pmax = 0;
      for (int i = 0; i < m_nCount; ++i)
        if (m_fP[i] > pmax) pmax = m_fP[i];
      float q = 0;
      if (m_nCount > 0 && t < m_fT[m_nCount - 1]) {
        for (int j = 0; j < m_nCount - 1; ++j)
          if (t - m_fT[j] > -1e-7f && m_fT[j + 1] - t > 1e-7f) {
            const float dt = m_fT[j + 1] - m_fT[j];
            if (dt >= 1e-7f) q = m_fP[j] + (m_fP[j + 1] - m_fP[j]) * (t - m_fT[j]) / dt;
            break;
          }
      } else {
        q = pmax;
      }
      // Without any load the load term has no meaning; only the decay is left.
      const float load = pmax > 0 ? (m_fM - 1) * q / pmax : 0;
      return (load + 1 - m_fAlpha * std::exp(-m_fBeta * t)) * m_fSc;
    }
    case kHoshino: {
      const float x = t - m_fT0;
      if (std::fabs(m_fB) < 1e-7f) return m_fS0;
      if (x <= 1e-7f || x * m_fA / m_fB + 1 <= 1e-7f) return m_fS0;
      return std::sqrt(x / m_fB) / std::sqrt(x * m_fA / m_fB + 1) + m_fS0;
    }
    case kThreePoint:
      return (1 - m_fAlpha * std::exp(-m_fBeta * t)) * m_fSFinal;
    case kPorePressure:
      return std::exp(m_fA * t + m_fB);
    default:
      return 0;
  }
}

void CBackAnalysisData::EvaluateFit() {
  switch (m_nMethod) {
    case kHyperbola: {
      float emax = 0, sum = 0, sum2 = 0;
      for (int i = 0; i < m_nCount; ++i) {
        const float e = std::fabs(m_fS[i] - SettlementAt(m_fT[i]));
        if (e > emax) emax = e;
        sum += e;
        sum2 += e * e;
      }
      m_fErrMax = emax;
      m_fErrMean = m_nCount > 0 ? sum / m_nCount : 0;
      m_fErrStd = m_nCount > 1 ? std::sqrt(sum2 / (m_nCount - 1)) : 0;
      break;
    }
    case kSettlementRate: {
      m_fBeta = -m_fA;
      const int first = m_nCount - m_nRegCount;
      const float p = first >= 0 && first < m_nCount ? m_fP[first] : 0;
      if (std::fabs(p) < 1e-7f) {
        // No load when the decay began: nothing to scale the settlement by.
        m_nFitValid = 0;
        break;
      }
      float t0 = m_fT[0];
      if (t0 < 1e-7f) {
        // Only this calculation takes the small time; the observation stays as entered.
        tell_error(1, "初始时间不能为零！");
        t0 = 1e-7f;
      }
      float a = (std::exp(m_fBeta * t0) - 1) * (kFirstTerm / p) * (m_fP[0] / t0);
      for (int i = 1; i < m_nCount; ++i) {
        const float dt = m_fT[i] - m_fT[i - 1];
        if (std::fabs(dt) > 1e-6f)
          a += (std::exp(m_fBeta * m_fT[i]) - std::exp(m_fBeta * m_fT[i - 1])) * (kFirstTerm / p) *
               ((m_fP[i] - m_fP[i - 1]) / dt);
      }
      if (std::fabs(a) < 1e-6f) {
        tell_error(1, "沉降速率法中的A不能为零！");
        m_nFitValid = 0;
        break;
      }
      m_fSc = std::exp(m_fB) / a;
      m_fM = 0;
      if (m_fSc < 1e-6f) {
        tell_error(1, "沉降速率法中的Sc不能为零！");
        m_fSc = 0.00001f;
      }
      float c[kMaxObservations];
      c[0] = m_fS[0] * t0;
      for (int i = 1; i < m_nCount; ++i) c[i] = c[i - 1] + (m_fT[i] - m_fT[i - 1]) * m_fS[i];
      for (int i = m_nCount - 1; i >= first; --i) {
        if (m_fP[i] < 1e-7f) {
          tell_error(1, "沉降速率法中的荷载不能为零！");
          m_nFitValid = 0;
          continue;
        }
        m_fM += ((m_fAlpha * std::exp(-m_fBeta * m_fT[i]) + c[i] / m_fSc - 1) * p / m_fP[i] + 1) / m_nRegCount;
      }
      break;
    }
    case kHoshino: {
      if (m_fA < 0) {
        tell_error(201, "星野法中的回归系数K不小于零！");
        m_nFitValid = 0;
      }
      if (m_fB < 0) tell_error(201, "星野法中的回归系数B不小于零！");
      if (std::fabs(m_fB) < 1e-7f) {
        // A record that has stopped settling fits a line through the origin;
        // a small b is that line's own limit and keeps the curve on the record.
        tell_error(1, "星野法中的回归常数b不等于零！");
        m_fB = 0.00001f;
      } else if (m_fB < 0) {
        // The engineer has been told the intercept is wrong; the curve of the
        // substitute, with its errors, prediction and drawing, shows him how
        // far it stands from the readings.
        m_fB = 0.01f;
      }
      if (!m_nFitValid) break;
      float emax = 0, sum = 0, sum2 = 0;
      for (int i = 1; i < m_nCount; ++i) {
        const float e = std::fabs(m_fS[i] - SettlementAt(m_fT[i]));
        if (e > emax) emax = e;
        sum += e;
        sum2 += e * e;
      }
      m_fErrMax = emax;
      if (m_nCount > 1) {
        m_fErrMean = sum / (m_nCount - 1);
        m_fErrStd = std::sqrt(sum2 / (m_nCount - 1));
      }
      break;
    }
    case kPorePressure: {
      m_fBeta = -m_fA;
      float nn = m_fN * m_fN;
      if (std::fabs(nn - 1) < 1e-8f || std::fabs(nn) < 1e-8f) {
        tell_error(1, "计算Cv、Ch时square(n)不等于零！");
        nn = 1.001f;
      }
      if (m_fH < 1e-8f) {
        tell_error(1, "最大排水距离不小于零！");
        m_fH = 0.01f;
      }
      const float fn = std::log(m_fN) * nn / (nn - 1) - (3 * nn - 1) / (4 * nn);
      m_fCv = m_fBeta / (8 * m_fChCv / (fn * m_fDe * m_fDe) + kQuarterPiSquared / (m_fH * m_fH));
      m_fCh = m_fChCv * m_fCv;
      break;
    }
    default:
      break;
  }
}

void CBackAnalysisData::PredictAtTime() { m_fSPred = m_nFitValid ? SettlementAt(m_fTPred) : 0; }

// A curve without an asymptote (a record still settling at its trend) keeps
// its prediction and only has no final settlement, shown as 0. The Hoshino
// asymptote depends on the slope alone, so a doubtful intercept leaves it.
void CBackAnalysisData::FinalSettlement() {
  switch (m_nMethod) {
    case kHyperbola:
      m_fSFinal = 0;
      if (!m_nLineFitted) break;
      if (std::fabs(m_fA) >= 1e-6f)
        m_fSFinal = 1 / m_fA + m_fS[0];
      else
        tell_error(201, "双曲线法中的回归系数k不应等于零，最终沉降计算有误！");
      break;
    case kSettlementRate:
      m_fSFinal = m_nFitValid ? m_fM * m_fSc : 0;
      break;
    case kHoshino:
      m_fSFinal = 0;
      if (!m_nLineFitted) break;
      if (m_fA >= 1e-8f) {
        m_fSFinal = 1 / std::sqrt(m_fA) + m_fS0;
      } else if (m_fA >= 0) {
        // A negative slope has been told already and stays as fitted.
        tell_error(10, "双曲线法中的回归系数k不小于零！");
        m_fA = 1e-6f;
      }
      break;
    default:
      if (!m_nFitValid) m_fSFinal = 0;
      break;
  }
}

int CBackAnalysisData::CalculateAndDraw(CBase_SGT* canvas) {
  m_nFitValid = 1;
  m_nLineFitted = 0;
  PrepareRegression();
  if (m_nRegCount < 2 && m_nMethod != kThreePoint) {
    m_nFitValid = 0;
    m_fSFinal = m_fSPred = 0;
    return 0;
  }
  FitLine();
  if (m_nMethod == kThreePoint) m_nLineFitted = 0;
  EvaluateFit();
  PredictAtTime();
  FinalSettlement();
  if (canvas) {
    canvas->Push_ENV();
    switch (m_nMethod) {
      case kHyperbola:
      case kHoshino:
        DrawRegressionPlot(canvas);
        DrawSettlementPlot(canvas);
        break;
      case kSettlementRate:
        DrawRegressionPlot(canvas);
        DrawRateSettlementPlot(canvas);
        break;
      case kThreePoint:
        DrawThreePointPlot(canvas);
        break;
      case kPorePressure:
        DrawRegressionPlot(canvas);
        DrawPorePressurePlot(canvas);
        break;
      default:
        break;
    }
    DrawResultTexts(canvas);
    canvas->Pop_ENV();
  }
  return m_nFitValid;
}

int CBackAnalysisData::RemoveWorstPoint() {
  if (m_nMethod != kHyperbola && m_nMethod != kHoshino) {
    tell_error(201, "只有双曲线法和星野法可排除最大误差点 !");
    return 0;
  }
  // Without a valid fit there are no errors to judge by; with a perfect one
  // rounding noise would pass for outliers.
  if (!m_nFitValid || m_fErrStd < 1e-6f) return 0;
  const int count = m_nCount < kMaxObservations ? m_nCount : kMaxObservations;
  // Hoshino's errors leave out the first observation, so it is not judged.
  const int first = m_nMethod == kHyperbola ? 0 : 1;
  // Every observation is judged against the curve of the last calculation: the
  // hyperbola hangs from the first observation, and judged from its successor
  // once it has gone, every later one would be off by the step between them.
  float error[kMaxObservations];
  for (int i = first; i < count; ++i) error[i] = std::fabs(m_fS[i] - SettlementAt(m_fT[i]));
  const float limit = 3.0f * m_fErrStd;
  int kept = first;
  for (int i = first; i < count; ++i) {
    if (error[i] > limit) {
      // Numbered by the place in the list as it stood before this pass.
      tell_error1(0, "第 %d 点误差= %.3f > 3.0*%.5f 去掉", i + 1, error[i], m_fErrStd);
      continue;
    }
    m_fT[kept] = m_fT[i];
    m_fS[kept] = m_fS[i];
    ++kept;
  }
  const int removed = count - kept;
  m_nCount = kept;
  return removed;
}
