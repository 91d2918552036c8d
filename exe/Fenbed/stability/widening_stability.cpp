// Stability of the widening item: the loads of the lightweight widened parts
// on each side (members of CWideningData), their sliding along the old slope,
// and the stage-stability section of the widening book.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "items/WideningData.h"
#include "settlement/SettlementCalc.h"
#include "settlement/StressDiagram.h"
#include "stability/SlipCircle.h"
#include "stability/WideningStability.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

constexpr float kSecondsPerMonth = 2592000.0f;
constexpr float kDegToRad = 0.017453292f;
constexpr COLORREF kBlue = 16711680;
constexpr COLORREF kRed = 255;

enum { kRightSide = 0, kLeftSide = 1 };

// Length of [s, e] inside [a, b].
float OverlapLength(float s, float e, float a, float b) {
  const float lo = std::max(s, a), hi = std::min(e, b);
  return hi > lo + kEps ? hi - lo : 0.0f;
}

// Fill elevation reached by an embankment whose stage values are elevations
// at month t: rising linearly through each stage, held in the pauses. t < 0:
// the final height.
float FillElevationAt(const CSoftSoilData& e, float t) {
  const int n = std::clamp(e.m_nStageCount, 0, kMaxStages);
  if (n == 0) return 0;
  if (t < 0) return e.m_fStageFill[n - 1];
  float h = 0;
  for (int i = 0; i < n; ++i) {
    const float t1 = e.m_fStageTime[i][0], t2 = e.m_fStageTime[i][1], top = e.m_fStageFill[i];
    if (t >= t2) {
      h = top;
      continue;
    }
    if (t > t1 && t2 - t1 > kEps) h += (top - h) * (t - t1) / (t2 - t1);
    break;
  }
  return h;
}

float FirstSegmentAngle(const DamSlopeSegment* segments, int count) {
  if (count <= 0) return 0;
  return SegmentAngleDegrees(segments[0].dx, segments[0].dy) * kDegToRad;
}

}  // namespace

// ---- side loads (CWideningData) -----------------------------------------------------

int CWideningData::GetSideProfile(int side, float* P, float* Q) {
  if (!P || !Q) return 0;
  CComplexDamData& N = m_NewEmbankment;
  const float x0 = m_fLeftOffset, lw = SlopeWidth(), cw = m_fTopWidth, rw = SlopeWidthRight();
  P[0] = x0;
  if (side == kRightSide) {
    P[1] = x0 + lw + cw + rw;
    P[2] = x0 + lw + cw;
    P[3] = x0 + lw;
    P[4] = m_fNewStartX + N.SlopeWidth() + N.m_fTopWidth + N.SlopeWidthRight();
    P[5] = P[4] - N.SlopeWidthRight();
  } else {
    P[1] = x0;
    P[2] = x0 + lw;
    P[3] = x0 + lw + cw;
    P[4] = m_fNewStartX;
    P[5] = P[4] + N.SlopeWidth();
  }
  Q[0] = Q[1] = Q[4] = 0;
  Q[2] = Q[3] = m_fEmbHeight;
  Q[5] = N.m_fEmbHeight;
  return 1;
}

int CWideningData::ClassifySide(int side, const float* P, const float*) {
  if (!P) return 0;
  // "Inside" means towards the old embankment: leftwards on the right side.
  const bool inside = side == kRightSide ? P[5] <= P[1] : P[5] >= P[1];
  if (std::fabs(P[1] - P[4]) >= 0.001f) return inside ? 1 : 0;
  return inside ? 3 : 2;
}

void CWideningData::ClipLoadPair(int side, LoadStripRec& a, LoadStripRec& b, float xc) {
  // A strip that ends before the toe keeps its own width on this side.
  a.width = std::clamp(xc - a.x, 0.0f, std::max(a.width, 0.0f));
  b.width = std::max(b.width - std::fabs(b.x - xc), 0.0f);
  if (side == kLeftSide) std::swap(a.width, b.width);
}

int CWideningData::SplitSideLoads(int side, const float* P, const float* Q, int code, CArray<LoadStripRec>& A,
                                  CArray<LoadStripRec>& B, float& y) {
  float xi = 0;
  y = 0;
  const int met = JH_GetInterPoint_LineSection(P[1], -999, P[1], 999, P[4], Q[4], P[5], Q[5], xi, y, kEps);
  if (!met) y = 0;
  if (A.GetSize() != B.GetSize()) return met;
  for (int i = A.GetSize() - 1; i >= 0; --i) {
    // A strip lying above the new slope at the old toe has nothing beyond the toe.
    if (code == 1 && met && A[i].y > y) B[i].width = 0;
    ClipLoadPair(side, A[i], B[i], P[1]);
    if (code == 3) B[i].width = 0;
  }
  return met;
}

int CWideningData::SideBlockAreas(int side, const float* P, const float* Q, int code, float& Aw, float& Ap) {
  Aw = Ap = 0;
  float xi = 0, y = 0;
  const int met = JH_GetInterPoint_LineSection(P[1], -999, P[1], 999, P[4], Q[4], P[5], Q[5], xi, y, kEps);
  (void)side;
  switch (code) {
    case 0:
      Aw = std::fabs(P[1] - P[2]) * Q[5] / 2;
      Ap = (std::fabs(P[1] - P[4]) + std::fabs(P[1] - P[5])) * Q[5] / 2;
      break;
    case 1:
      if (met) {
        const float xs[4] = {P[1], P[2], P[5], xi}, ys[4] = {Q[1], Q[2], Q[5], y};
        Aw = std::fabs(area_poli(4, xs, ys));
        Ap = std::fabs(P[4] - P[1]) * y / 2;
      }
      break;
    case 2:
      Aw = std::fabs(P[1] - P[2]) * Q[5] / 2;
      Ap = std::fabs(P[1] - P[5]) * Q[5] / 2;
      break;
    case 3:
      Aw = std::fabs(P[5] - P[2]) * Q[5] / 2;
      break;
    default: break;
  }
  return 1;
}

float CWideningData::StripLoadOverlap(float a, float b) {
  if (a > b) std::swap(a, b);
  CComplexDamData& N = m_NewEmbankment;
  const float x0 = m_fNewStartX + N.SlopeWidth();
  const int n = std::clamp(N.m_nSurchargeCount, 0, kMaxSurcharges);
  float sum = 0;
  for (int i = 0; i < n; ++i) {
    const SurchargeRec& s = N.m_aSurcharges[i];
    const float start = x0 + s.m_fOffset;
    sum += OverlapLength(start, start + s.m_fWidth, a, b) * s.m_fValue;
  }
  return sum;
}

float CWideningData::LightweightFillLoads(float& W, float& P, int kind, int side) {
  W = P = 0;
  float px[6] = {}, qy[6] = {};
  GetSideProfile(side, px, qy);
  const int code = ClassifySide(side, px, qy);
  CComplexDamData& N = m_NewEmbankment;
  // The surcharges over the part that rests on the old slope push it down the slope.
  const float overlap = code == 0 || code == 2 ? StripLoadOverlap(px[2], px[1]) : StripLoadOverlap(px[2], px[5]);

  if (kind == 0) {
    if (m_aLoads.GetSize() == 0 && m_aLoads2.GetSize() == 0) BuildEpsStack();
    CArray<LoadStripRec> A(side == kLeftSide ? m_aLoads2 : m_aLoads);
    CArray<LoadStripRec> B(A);
    float y = 0;
    SplitSideLoads(side, px, qy, code, A, B, y);
    W = N.EpsStackLoad(0, 0, &A, 0);
    P = N.EpsStackLoad(0, 0, &B, 0);
    if (W < kEps && P < kEps) {
      W = P = 0;
      return 0;
    }
    float w = 0, p = 1;
    if (code == 1) {
      p = qy[5] > kEps ? y / qy[5] : 0;
      w = 1 - p;
    } else if (code == 3) {
      w = 1;
      p = 0;
    }
    // The wrapping soil of this side is shared like the block it wraps.
    const CArray<LoadStripRec>& pavement = side == kLeftSide ? m_aPavementLeft : m_aPavementRight;
    const float T = pavement.GetSize() > 0 ? N.WrapSoilArea(&pavement) : 0.0f;
    const float g = N.EpsMaterialValue(kEpsWrapSoil, 1);
    W += g * T * w + overlap;
    P += g * T * p;
    return W;
  }
  if (kind != 1) return 0;

  float Aw = 0, Ap = 0;
  SideBlockAreas(side, px, qy, code, Aw, Ap);
  // The unit weight of the widened fill: the whole section's load less the
  // old embankment's, over the difference of their areas.
  const int oldOnly = m_bOldOnly, selector = m_nOutlineMode;
  float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  m_bOldOnly = 0;
  IntegrateStressDiagrams(this, a1, b1);
  m_bOldOnly = 1;
  m_nOutlineMode = 0;
  IntegrateStressDiagrams(this, a2, b2);
  m_bOldOnly = oldOnly;
  m_nOutlineMode = selector;
  float da = a1 - a2, db = b1 - b2;
  if (da < kEps) da = 0;
  if (db < kEps) db = kEps;
  const float gamma = da / db;
  W = gamma * Aw + overlap;
  P = gamma * Ap;
  return W;
}

int CWideningData::IsFoamedFillAt(float t, float x) {
  if (!m_NewEmbankment.m_bFoamSoil) return 0;
  const CSoftSoilData& e = m_bColumnFromNew ? static_cast<const CSoftSoilData&>(m_NewEmbankment) : *this;
  const float hf = FillElevationAt(e, -1), ha = FillElevationAt(e, t);
  if (ha > hf + 0.00002f) return 0;
  const float left = m_fLeftOffset, right = left + SlopeWidth() + m_fTopWidth + SlopeWidthRight();
  return x > right + 0.00002f || x < left - 0.00002f ? 1 : 0;
}

// ---- the sliding check ----------------------------------------------------------------

int CheckWideningSliding(CWideningData* item, int kind, FILE* fp, WideningSideResult* sides) {
  if (!item) return 0;
  const float K = kWideningSlidingFactor;
  const CComplexDamData& N = item->m_NewEmbankment;
  const float mu = N.m_fFriction, H = N.m_fLateralForce;
  const float alpha[2] = {FirstSegmentAngle(item->m_aLeftSlope, item->m_nLeftSlopeCount),
                          FirstSegmentAngle(item->m_aRightSlope, item->m_nRightSlopeCount)};
  const int sideOf[2] = {kLeftSide, kRightSide};
  const char* name[2] = {"左边", "右边"};
  int result = 1;
  for (int k = 0; k < 2; ++k) {
    WideningSideResult r;
    item->LightweightFillLoads(r.W, r.P, kind, sideOf[k]);
    if (r.W > kEps || r.P > kEps) {
      r.checked = 1;
      const float c = std::cos(alpha[k]), s = std::sin(alpha[k]);
      r.R = (r.W * c * c + r.P) * mu;
      r.S = r.W * s * c + H;
      r.passed = r.R > K * r.S + kEps ? 1 : 0;
      // Both sides must hold for the widening to hold.
      if (!r.passed) result = 0;
      if (fp) {
        const double ratio = r.S > kEps ? double(r.R) / r.S : 10001.0;
        CString line;
        line.Format("    %s拓宽部分Fs=%.3f/%.3f=%.3f %s %.3f, ", name[k], double(r.R), double(r.S), ratio,
                    r.passed ? "≥" : "<", double(K));
        fprintf_stored(fp, "%s", line.GetString());
        VarnothScript_Text(fp, r.passed ? "满足!\n" : "不满足!\n", r.passed ? kBlue : kRed, 1.0f);
      }
    }
    if (sides) sides[k] = r;
  }
  return result;
}

// ---- the stage-stability section ------------------------------------------------------

int WideningFirstStabilityEntry(const CWideningData* item) {
  if (!item) return 0;
  // Sketch, consolidation picture, the vacuum troughs present, the trough at
  // the start of the new embankment (widening form), the four troughs.
  return 6 + (item->m_bVacuum ? 1 : 0) + (item->m_NewEmbankment.m_bVacuum ? 1 : 0) +
         (item->m_nBuildForm == 0 ? 1 : 0);
}

namespace {

// One stability check of the new embankment cut at (h, s) at month t.
void RunWideningStage(CSettlementCalc* calc, CWideningData* base, float h, float s, float t, int surcharges, int preload,
                      int entry, const char* title, FILE* fp) {
  tell_error1(0, "%s", title);
  std::unique_ptr<CSoftSoilData> copy(base->MakeCalcCopy());
  auto* cut = dynamic_cast<CWideningData*>(copy.get());
  if (!cut) return;
  MakeItemAtTime_Widening(base, cut, h, s);
  cut->m_NewEmbankment.m_nSurchargeCount = surcharges;
  if (preload) cut->m_NewEmbankment.m_bPreloadActive = cut->m_bPreloadActive = 1;
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  calc->RunStageStability(entry, cut, t * kSecondsPerMonth, canvas.get(), fp, title);
}

}  // namespace

int WriteWideningStabilitySection(CSettlementCalc* calc, CWideningData* base, const float* stageSettlement,
                                  int count, FILE* fp) {
  auto* d = calc ? dynamic_cast<CWideningData*>(calc->m_pItem) : nullptr;
  if (!d) return 0;
  if (!base) base = d;
  // The cuts take their source's active part and selector.
  auto setPart = [d, base](int part) {
    d->m_nActivePart = base->m_nActivePart = part;
    d->m_nOutlineMode = base->m_nOutlineMode = 1;
  };
  const CComplexDamData& N = d->m_NewEmbankment;
  if (fp) {
    fprintf_stored(fp, "%s\n", std::string(76, '=').c_str());
    const bool single = d->m_nBuildForm == 1;
    if (d->m_nCalcTarget == 0)
      fprintf_stored(fp, single ? "(五) 稳定计算\n\n" : "(五) 新路堤施工过程稳定计算\n\n");
    else
      fprintf_stored(fp, single ? "稳定计算\n\n" : "新路堤施工过程稳定计算\n\n");
  }
  setPart(1);
  const int m = WideningFirstStabilityEntry(d);
  const int stages = std::clamp(N.m_nStageCount, 0, kMaxStages);
  const char* heightKind = d->m_bRaiseForSettlement ? "考虑沉降影响" : "不考虑沉降影响";
  auto settlement = [&](int a) { return stageSettlement && a >= 0 && a < count ? stageSettlement[a] : 0.0f; };
  auto preloadAfter = [&](int a) { return N.m_bSurchargePreload && N.m_nPreloadStage == a + 1 ? 1 : 0; };

  int a = 0;
  for (; a < stages; ++a) {
    if (g_bStopStability) break;
    const float h = N.m_fStageFill[a], s = settlement(a);
    const float t1 = N.m_fStageTime[a][0], t2 = N.m_fStageTime[a][1];
    if (fp) {
      CString line;
      line.Format("\n(%d)  第%d级加荷,从%.1f~%.1f月,路基设计高度%.3f(m), 路基计算高度(%s)%.3f(m)，加载结束时稳定结果\n",
                  a + 1, a + 1, double(t1), double(t2), double(h), heightKind, double(h + s));
      fprintf_stored(fp, "%s", line.GetString());
    }
    if (!N.m_nStageStability[a]) {
      if (fp) fprintf_stored(fp, "      用户不要求作稳定计算\n");
      continue;
    }
    CString title;
    title.Format("第 %d 级加荷稳定计算", a + 1);
    RunWideningStage(calc, base, h, s, t2, 0, preloadAfter(a), m + a, title, fp);
  }

  int result = 1;
  setPart(2);
  CComplexDamData& Nm = d->m_NewEmbankment;
  if (a == stages && stages > 0 && !g_bStopStability && CountActiveSurcharges(&Nm) > 0 && N.m_bStabAtSurcharge) {
    result = 2;
    const int last = stages - 1;
    const float h = N.m_fStageFill[last], s = settlement(last);
    const float ts = N.m_fStageTime[last][1] + N.m_fSurchargeInterval;
    if (fp) {
      CString line;
      line.Format("\n(%d)  第%.1f月施加超载,路基设计高度%.3f(m), 路基计算高度(%s)%.3f(m)，加载结束时稳定结果\n",
                  last + 2, double(ts), double(h), heightKind, double(h + s));
      fprintf_stored(fp, "%s", line.GetString());
    }
    RunWideningStage(calc, base, h, s, ts, N.m_nSurchargeCount, preloadAfter(last), m + last + 1,
                     "施加超载时刻稳定计算", fp);
  }
  setPart(1);
  return result;
}
