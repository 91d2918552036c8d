// The back-analysis diagrams: the regression plot of the transformed
// observations with the fitted line, and the observed and predicted curve of
// the method. W and H are the example's drawing width and height.
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "settlement/BackAnalysisData.h"

namespace {

// Ranges start from these extremes, so values all beyond them keep the axis
// at 10000 (or -10000) on that side.
struct Range {
  float lo = 10000, hi = -10000;
  void Take(float v) {
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  // A range without extent (one value, or none) is shown as 0 … 10.
  void Settle() {
    if (!(hi - lo > 0.00005f)) {
      lo = 0;
      hi = 10;
    }
  }
  float Span() const { return hi - lo; }
};

// A framed axis cross with ticks, numbers and the two labels.
void DrawAxis(CBase_SGT* c, float x0, float y0, float xmin, float xmax, float ymin, float ymax, float w, float h,
              const char* xLabel, const char* yLabel) {
  c->Draw_Curve(x0, y0, 0, nullptr, nullptr, xmin, xmax, ymin, ymax, w, h, 5, 5, xLabel, yLabel, 1, 0, 0);
}

// An observation: a cross of two diagonals.
void Mark(CBase_SGT* c, float x, float y, float size) {
  c->Draw_Line(x - size, y - size, x + size, y + size);
  c->Draw_Line(x - size, y + size, x + size, y - size);
}

}  // namespace

void CBackAnalysisData::DrawRegressionPlot(CBase_SGT* c) {
  const float w = m_fDrawWidth, h = m_fDrawHeight;
  Range rx, ry;
  for (int i = 0; i < m_nRegCount; ++i) {
    rx.Take(m_fX[i]);
    ry.Take(m_fY[i]);
  }
  rx.Settle();
  ry.Settle();
  const char* yLabel = m_nMethod == kHyperbola        ? "t/(St-S0)"
                       : m_nMethod == kSettlementRate ? "ln(st)"
                       : m_nMethod == kHoshino        ? "t-t0/(S-S0)2"
                                                      : "ln(ut)";
  const char* xLabel = m_nMethod == kPorePressure ? "孔隙水压力观测时间 (天)" : "沉降观测时间 (天)";
  c->SetCurColor("4");
  DrawAxis(c, 0, 0.5f * h, rx.lo, rx.hi, ry.lo, ry.hi, w, 0.4f * h, xLabel, yLabel);
  const float kx = w / rx.Span(), ky = 0.4f * h / ry.Span(), mark = 0.707f * w / 100;
  c->SetCurColor("2");
  for (int i = 0; i < m_nRegCount; ++i) Mark(c, kx * (m_fX[i] - rx.lo), 0.5f * h + ky * (m_fY[i] - ry.lo), mark);
  if (!m_nLineFitted) return;
  c->SetCurColor("3");
  c->Draw_Line(0, 0.5f * h + ky * (m_fA * rx.lo + m_fB - ry.lo), kx * (rx.hi - rx.lo),
               0.5f * h + ky * (m_fA * rx.hi + m_fB - ry.lo));
}

void CBackAnalysisData::DrawSettlementPlot(CBase_SGT* c) {
  const float w = m_fDrawWidth, h = m_fDrawHeight;
  Range rt, rs;
  for (int i = 0; i < m_nCount; ++i) {
    rt.Take(m_fT[i]);
    rs.Take(m_fS[i]);
  }
  rt.Take(m_fTPred);
  if (m_nFitValid) rs.Take(m_fSPred);
  rt.Settle();
  rs.Settle();
  c->SetCurColor("3");
  DrawAxis(c, 0, 0, rt.lo, rt.hi, -rs.hi, -rs.lo, w, 0.4f * h, "", "沉降量 (cm)");
  const float kx = w / rt.Span(), ky = 0.4f * h / rs.Span(), mark = 0.707f * w / 100;
  c->SetCurColor("1");
  for (int i = 0; i < m_nCount; ++i) Mark(c, kx * (m_fT[i] - rt.lo), -ky * (m_fS[i] - rs.lo) + 0.4f * h, mark);
  if (!m_nFitValid) return;
  // The Hoshino curve starts at the second observation: at t0 it has no slope.
  const float start = m_nMethod == kHoshino && m_nCount > 1 ? m_fT[1] : rt.lo;
  c->SetCurColor(m_nMethod == kHoshino ? "4" : "2");
  c->MoveTo(kx * (start - rt.lo), -ky * (SettlementAt(start) - rs.lo) + 0.4f * h);
  for (int k = 0; k < 50; ++k) {
    const float t = start + k * (rt.hi - start) / 50;
    c->LineTo(kx * (t - rt.lo), -ky * (SettlementAt(t) - rs.lo) + 0.4f * h);
  }
}

void CBackAnalysisData::DrawRateSettlementPlot(CBase_SGT* c) {
  const float w = m_fDrawWidth, h = m_fDrawHeight;
  float cum[kMaxObservations];
  CumulativeSettlement(cum);
  Range rt, rs;
  for (int i = 0; i < m_nCount; ++i) {
    rt.Take(m_fT[i]);
    rs.Take(cum[i]);
  }
  rt.Take(m_fTPred);
  if (m_nFitValid) rs.Take(m_fSPred);
  rt.Settle();
  rs.Settle();
  c->SetCurColor("3");
  DrawAxis(c, 0, 0, rt.lo, rt.hi, -rs.hi, -rs.lo, w, 0.4f * h, "", "沉降量 (cm)");
  const float kx = w / rt.Span(), ky = 0.4f * h / rs.Span(), mark = 0.707f * w / 100;
  c->SetCurColor("1");
  for (int i = 0; i < m_nCount; ++i) Mark(c, kx * (m_fT[i] - rt.lo), -ky * (cum[i] - rs.lo) + 0.4f * h, mark);
  if (!m_nFitValid) return;
  c->SetCurColor("2");
  c->MoveTo(0, -ky * (SettlementAt(rt.lo) - rs.lo) + 0.4f * h);
  for (int k = 1; k <= 20; ++k) {
    const float t = rt.lo + k * rt.Span() / 20;
    c->LineTo(kx * (t - rt.lo), -ky * (SettlementAt(t) - rs.lo) + 0.4f * h);
  }
}

void CBackAnalysisData::DrawThreePointPlot(CBase_SGT* c) {
  const float w = m_fDrawWidth, h = m_fDrawHeight;
  const float t0 = m_fT[0];
  float tEnd = 1.5f * m_fT[2];
  if (tEnd < m_fTPred) tEnd = m_fTPred;
  if (!(tEnd > 0.00005f)) tEnd = 10;
  float sMax = 1.2f * m_fS[2];
  if (!(sMax > 0.00005f)) sMax = 10;
  c->SetCurColor("3");
  DrawAxis(c, 0, 0, t0, tEnd, -sMax, 0, w, h, "沉降观测时间 (天)", "沉降量 (cm)");
  const float kx = w / tEnd, ky = h / sMax, mark = 0.707f * w / 100;
  c->SetCurColor("2");
  for (int i = 0; i < 3 && i < m_nCount; ++i) Mark(c, kx * (m_fT[i] - t0), -ky * m_fS[i] + h, mark);
  if (!m_nFitValid) return;
  c->SetCurColor("4");
  c->MoveTo(0, -ky * SettlementAt(0) + h);
  for (int k = 0; k < 50; ++k) {
    const float t = tEnd * k / 50;
    c->LineTo(kx * t, -ky * SettlementAt(t) + h);
  }
}

void CBackAnalysisData::DrawPorePressurePlot(CBase_SGT* c) {
  const float w = m_fDrawWidth, h = m_fDrawHeight;
  Range rt, ru;
  for (int i = 0; i < m_nCount; ++i) {
    rt.Take(m_fT[i]);
    ru.Take(m_fS[i]);
  }
  rt.Settle();
  ru.Settle();
  c->SetCurColor("3");
  DrawAxis(c, 0, 0, rt.lo, rt.hi, ru.lo, ru.hi, w, 0.4f * h, "", "孔隙水压力 (kPa)");
  const float kx = w / rt.Span(), ky = 0.4f * h / ru.Span(), mark = 0.707f * w / 100;
  c->SetCurColor("1");
  for (int i = 0; i < m_nCount; ++i) Mark(c, kx * (m_fT[i] - rt.lo), ky * (m_fS[i] - ru.lo), mark);
  if (!m_nLineFitted) return;
  c->SetCurColor("4");
  c->MoveTo(0, ky * (SettlementAt(rt.lo) - ru.lo));
  for (int k = 0; k < 50; ++k) {
    const float t = rt.lo + k * rt.Span() / 50;
    c->LineTo(kx * (t - rt.lo), ky * (SettlementAt(t) - ru.lo));
  }
}

void CBackAnalysisData::DrawResultTexts(CBase_SGT* c) {
  const float h = m_fDrawHeight, size = 0.04f * h;
  c->SetCurStyle("HZ");
  if (m_nMethod != kThreePoint) {
    CString line;
    if (std::fabs(m_fR) > m_fRCrit)
      line.Format("相关系数=%.5f > %.5f,相关性好", m_fR, m_fRCrit);
    else
      line.Format("相关系数=%.5f < %.5f,相关性不好", m_fR, m_fRCrit);
    c->Draw_Text(0, -0.15f * h, size, 0, line);
  }
  if ((m_nMethod == kHyperbola || m_nMethod == kHoshino) && m_nFitValid) {
    CString line;
    line.Format("平均偏差: %.3f 最大偏差: %.3f 标准偏差: %.3f", m_fErrMean, m_fErrMax, m_fErrStd);
    c->Draw_Text(0, -0.2f * h, size, 0, line);
  }
}
