/*
 * Sizes the steel of each soil nail and runs three stability checks of the pit: base heave,
 * seepage and uplift. For the steel, a nail's two force demands are turned into areas, the larger
 * area governs, and bars or a pipe wall are fitted and written back to the nail. The heave check
 * fills one shared result record step by step before its factor is worked out. Seepage and uplift
 * each fill a record of their own, and a dispatcher runs the checks that are switched on.
 */
#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "drawkit3d/messages.h"
#include "nalc/classic.h"
#include "nalc/fuhe_calc.h"
#include "nalc/fuhe_process.h"

namespace nalc {
namespace {
constexpr float kTol = 0.00001f;
float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }
}  // namespace

// ---- steel of the nails ----

int JiSuanNailerPeiJin_GangJin(CFuHeTDQData& w, int i, float N, float f, CFuHeAreaRes& out) {
  CNailer& n = w.m_Nailer[i];
  // A nail with practically no force still gets one nominal bar, and Areq is not written on this
  // path.
  if (N < 0.01f) {
    n.m_GangJin.Set(1, w.m_nNailerGrade, 10);
    out.Aprov = n.m_GangJin.GetAs();
    out.bar = n.m_GangJin.GetString();
    return 1;
  }
  // kN times 1000 over N/mm² gives mm²: 100 kN at 360 needs 277.8 before the factor. A strength of
  // zero would divide by zero, so a huge demand stands in.
  out.Areq = f > 0 ? 1000.0f * N / f * w.m_fAsFactor : 1e9f;
  if (!ChooseBars(out.Areq, w.m_nNailerGrade, 101, true, n.m_GangJin, out.Aprov)) return 0;
  out.bar = n.m_GangJin.GetString();
  return 1;
}

void JiSuanNailerPeiJin_GangGuan(CFuHeTDQData& w, int i, float N, float f, CFuHeAreaRes& out) {
  CGangGuan& g = w.m_GangGuan[i];
  const float A = f > 0 ? 1000.0f * N / f : 0;
  out.Areq = A;
  if (w.m_bSheJi) {
    float r = g.m_fD / 2;
    // When the demand exceeds the full circle of the pipe, a larger radius is used for this
    // calculation only, which keeps the root below real; the pipe's diameter stays as given.
    if (A / kPi > r * r) r = std::ceil(std::sqrt(A / kPi));
    const float treq = r - std::sqrt(std::max(r * r - A / kPi, 0.0f));
    if (treq > g.m_fD / 8) {
      g.m_fT = g.m_fD / 8;
    } else {
      // The wall goes up to a half-millimetre step. With D = 48 and A = 400, treq is 2.82 and the
      // wall 3.0; an exact 2.0 becomes 2.5.
      const float k = std::floor(treq);
      g.m_fT = treq - k < 0.5f ? k + 0.5f : k + 1.0f;
    }
  }
  // The record keeps the area the pipe must have, which the bar table shows and marks its
  // wall against; the result gives the ring the chosen wall provides, worked out on a copy
  // so that it does not take the record's place.
  const CGangGuan ring = g;
  out.Aprov = ring.CalArea();
  g.m_fA = A;
}

// Gives two demands: N1, the factored force against the design strength, and N2 against the
// characteristic strength. It reads the nail's m_fRes1 and m_fRes8, so both must be filled
// beforehand. An index out of range returns 0 and leaves the outputs untouched.
int FuHeNailDemand(const CFuHeTDQData& w, int i, float& N1, float& A1, float& N2, float& A2, float& fd, float& fk) {
  if (i < 0 || i >= w.m_nNailerNum) return 0;
  const bool design = w.m_bSheJi != 0;
  const bool local = design ? w.m_bKangLaSheJi : w.m_bKangLaYanSuan;
  const CGangGuan& g = w.m_GangGuan[i];
  if (g.IsPipe()) {
    fd = GetGangCaiQiangDu(g.m_fT, g.m_nGrade, 0, 1), fk = GetGangCaiQiangDu(g.m_fT, g.m_nGrade, 0, 0);
  } else if (design) {
    Rein_Prop p;
    get_rein_property(w.m_nNailerGrade, &p);
    fd = p.fy, fk = p.fyk;
  } else {
    const CGangJin_T& b = w.m_Nailer[i].m_GangJin;
    // The chosen bars' tension capacity is turned back into a stress over their area; the floor
    // keeps an empty bar set from dividing by zero.
    fd = b.GetTy(1) * 1000.0f / std::max(b.GetAs(), 1e-6f), fk = b.GetTy(0) * 1000.0f / std::max(b.GetAs(), 1e-6f);
  }
  const float nk = w.m_Nailer[i].m_fRes1;
  N1 = local ? w.m_fGama0 * w.m_fLoadFactor * nk : 0;
  A1 = fd > 0 ? 1000 * N1 / fd : 0;
  // m_fRes8 counts even with the local check off, so N2 need not fall to zero as N1 does.
  N2 = std::max(local ? 1.4f * nk : 0.0f, w.m_Nailer[i].m_fRes8);
  A2 = fk > 0 ? 1000 * N2 / fk : 0;
  return 1;
}

std::vector<CFuHeAreaRes> JiSuanNailerPeiJin(CFuHeTDQData& w) {
  std::vector<CFuHeAreaRes> res;
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    CFuHeAreaRes a;
    float N1, A1, N2, A2, fd, fk;
    FuHeNailDemand(w, i, N1, A1, N2, A2, fd, fk);
    a.Tyj = w.GetNailerKBL_YanShou(i, w.m_fDigDepth);
    // Areas decide, not forces: 137.5 kN at 360 needs 382 mm² and governs over 140 kN at 400,
    // which needs 350.
    const bool first = A1 > A2;
    a.Nj = first ? N1 : N2;
    a.fy = first ? fd : fk;
    a.kind = w.m_GangGuan[i].IsPipe() ? 1 : 0;
    if (a.kind) JiSuanNailerPeiJin_GangGuan(w, i, a.Nj, a.fy, a);
    else JiSuanNailerPeiJin_GangJin(w, i, a.Nj, a.fy, a);
    w.m_Nailer[i].m_fAs = a.Aprov;
    w.m_Nailer[i].m_fRes5 = a.Areq;
    a.area = a.Areq;
    res.push_back(a);
  }
  return res;
}

// ---- base heave ----

float CFuHeKLQRes::CalK(float hf) {
  const float f = fai * kPi / 180.0f;
  // For φ = 30° the tangent term is 3 and the exponential 6.13, so Nq is 18.4 and Nc 30.1.
  Nq = std::pow(std::tan(f / 2 + kPi / 4), 2.0f);
  if (f > 0) Nq *= std::exp(kPi * std::tan(f));
  // Towards φ = 0 (N_q − 1)/tan φ tends to π + 2, the undrained value.
  Nc = std::fabs(f) < 0.00001f ? kPi + 2.0f : (f < 0 ? 0.0f : (Nq - 1) / std::tan(f));
  const float q1 = 0.5f * gm1 * hf + gm2 * D, q2 = gm1 * hf + gm2 * D + q0;
  // Both strips and the two extra loads are averaged over the whole width, so sumSlope and sumLoad
  // must be set first. Without a positive pressure K becomes 999.
  const float mean = (b1 + b2) > kTol ? (q1 * b1 + q2 * b2 + sumSlope + sumLoad) / (b1 + b2) : 0;
  K = mean > kTol ? (gm2 * D * Nq + c * Nc) / mean : 999.0f;
  return K;
}

// Fills one unit weight per slope segment above the first, whose soil CalK counts through gm1.
// Flat segments get 0 and are not counted; entries past the last segment are not written, so the
// caller clears the array.
int CFuHeTDQData::CalGama(double* g) const {
  int n = 0;
  g[0] = 0;
  for (int s = 1; s < m_nPoXianNum && s < 10; ++s) {
    const CPoXian& px = m_PoXian[s];
    g[s] = 0;
    if (px.Get_Alfa() > 0.00001f) g[s] = m_TuCengData.Get_Even_Gama(px.m_fY + px.m_fDy, px.m_fY, 1), ++n;
  }
  return n;
}

// Heights are the wall's own: the pit bottom lies at Hw − H (0 but for a wall on piles).
void SetKLQCanShu(const CFuHeTDQData* pw, CFuHeKLQRes* r) {
  const CFuHeTDQData& w = *pw;
  const CTuCengData& p = w.m_TuCengData;
  const float H = w.m_fDigDepth;
  r->b2 = H, r->Kb = w.m_fKb, r->q0 = 0;
  for (int i = 0; i < w.m_nLoadNum; ++i)
    if (w.m_Load[i].m_nType == 0) r->q0 += w.m_Load[i].m_fValue;
  float x1, y1, xc2, yc2, xp2, yp2;
  w.GetJSWMZuoBiao(x1, y1, xc2, yc2);
  w.GetWXZZuoBiao(x1, y1, xp2, yp2);
  const float pit = Hw(w) - H;
  float D0 = 0;
  // The deeper of the two toes governs the embedment.
  if (w.m_bJSWM && w.m_bWXZ) D0 = std::max(pit - yc2, pit - yp2);
  else if (w.m_bJSWM) D0 = pit - yc2;
  else if (w.m_bWXZ) D0 = pit - yp2;
  r->D = std::max(D0, 0.0f) + w.m_fLd;
  r->b1 = w.m_PoXian[0].m_fDx;
  r->c = p.Get_Ci(pit - r->D, 0), r->fai = p.Get_Faii(pit - r->D, 0);
  r->h = w.m_PoXian[0].m_fDy;
  r->gm1 = p.Get_Even_Gama(pit + r->h, pit, 1);
  r->gm2 = 0;
  if (std::fabs(r->D) >= kTol) {
    float zw = 0, gNat = 0, gLow = 0;
    if (w.m_fWaterDepthIn > H) {
      zw = std::min(w.m_fWaterDepthIn - H, r->D);  // dry below the pit bottom
      gNat = p.Get_Even_Gama_TianRan(pit, pit - zw);
    }
    if (zw < r->D) gLow = p.Get_Even_Gama(pit - zw, pit - r->D, 1);
    // Average weighted by thickness: with D = 4, 1.5 m dry at 19 and 2.5 m at 9 give 12.75.
    r->gm2 = (zw * gNat + (r->D - zw) * gLow) / r->D;
  }
  double g[10] = {};
  w.CalGama(g);
  for (int s = 0; s < 10; ++s) r->gs[s] = static_cast<float>(g[s]);
}

// Sums the loads of limited width that reach the strip b1 + H, measured from the toe. Uniform
// loads of type 0 are already in q0 and add nothing here.
float CFuHeTDQ_JiSuan::CalChaoZai(double D) {
  const CFuHeTDQData& w = *m_pData;
  CFuHeKLQRes& r = m_pResult->m_KLQ;
  const double H = w.m_fDigDepth, P = w.GetPoWidth(), lim = r.b1 + H;
  double sum = 0;
  for (int n = 0; n < w.m_nLoadNum; ++n) {
    const CLoad& l = w.m_Load[n];
    const double u = P + l.m_fDistance;
    const bool deep = l.m_fDepth <= H + D || std::fabs(l.m_fDepth - (H + D)) < kTol;
    const bool near = u - lim < kTol;
    if (deep && near) {
      // Only the part inside the strip counts: with a limit of 8, a load from 7 to 10 gives 1 m.
      const double wd = u + l.m_fWidth > lim ? lim - u : l.m_fWidth;
      if (l.m_nType == 1) sum += l.m_fValue * wd;
      else if (l.m_nType == 2 || l.m_nType == 3) sum += l.m_fValue * wd / 2;
      continue;
    }
    if (l.m_fDepth > H + D)
      tell_error1(6, "提示：第%d个超载深度已超出了作用范围 d>(b2+t), 此超载超出计算范围！(d=%.3f)>(b2+t=%.3f)\n", n + 1, l.m_fDepth, H + D);
    if (u > lim || std::fabs(u - lim) < kTol)
      tell_error1(6, "提示：第%d个超载已超出了地面均布荷载的计算宽度 a≥(b+b2), 此超载超出计算范围！(a=%.3f)≥(b+b2=%.3f)\n", n + 1, u, lim);
  }
  r.sumLoad = static_cast<float>(sum);
  return r.sumLoad;
}

float CFuHeTDQ_JiSuan::CalLongQi_FangPo(float* g) {
  const CFuHeTDQData& w = *m_pData;
  const double b2 = w.m_fDigDepth;
  double sum = 0, u = 0;
  for (int s = 1; s < w.m_nPoXianNum && s < 10; ++s) {
    const CPoXian& px = w.m_PoXian[s];
    if (std::fabs(px.m_fDy) >= kTol && u < b2) {
      // Soil above the first segment presses on the rest of width b2. With b2 = 6, a 1 m berm,
      // then a rise of 3 over 2 at unit weight 18, gh is 54, rr is 5 and the sum is 54 + 162 =
      // 216.
      const double gh = g[s] * px.m_fDy, rr = b2 - u;
      if (std::fabs(px.m_fDx) < kTol) sum += gh * rr;
      else if (u + px.m_fDx < b2) sum += px.m_fDx * gh / 2 + gh * (rr - px.m_fDx);
      else sum += gh * rr / 2;
    }
    u += px.m_fDx;
  }
  m_pResult->m_KLQ.sumSlope = static_cast<float>(sum);
  return m_pResult->m_KLQ.sumSlope;
}

int CFuHeTDQ_JiSuan::YanSuanLongQi() {
  if (!m_pResult || !m_pData) return 1;
  CFuHeKLQRes& r = m_pResult->m_KLQ;
  // This must come first: the next two steps read b1, D and gs from the record, and CalK needs
  // their sums.
  SetKLQCanShu(m_pData, &r);
  CalChaoZai(r.D);
  CalLongQi_FangPo(r.gs);
  r.CalK(r.h);
  return 1;
}

// ---- seepage and uplift ----

float CFuHeKSLRes::CalK(CRTF* r) {
  ic = (ds - 1) / (e + 1);
  // The seepage path is the head plus twice the embedment plus the curtain width. Head 4, t = 5
  // and B = 0.6 give 0.274; with ic = 1 K is 3.65.
  i = hw / (hw + 2 * t + B);
  K = i >= 0.00001f ? ic / i : 100000.0f;
  if (r) Out_Rtf(r, "");
  return K;
}

void SetKSLCanShu(const CFuHeTDQData* pw, CFuHeKSLRes* r) {
  const CFuHeTDQData& w = *pw;
  r->ds = w.m_fDs, r->e = w.m_fE0, r->Kwl = w.m_fKwl;
  const float hi = w.m_fWaterDepthIn, ho = w.m_fWaterDepthOut;
  r->hw = std::fabs(hi - ho);
  r->B = w.m_fJSWMB;
  float x1, y1, x2, y2;
  w.GetJSWMZuoBiao(x1, y1, x2, y2);
  r->t = w.m_bJSWM ? std::max((Hw(w) - w.m_fDigDepth) - y2, 0.0f) : 0;
  r->a = w.m_fJSWMDist;
  const float dref = w.m_bJSWM ? w.m_fJSWMLength - w.m_fJSWMTop : w.m_fDigDepth;
  // Seepage needs no check when the deeper water level lies below the reference depth, or when the
  // outside level is not above the inside one. This only sets a flag; K is still worked out.
  r->needed = (std::max(hi, ho) > dref || ho > hi || std::fabs(ho - hi) < kTol) ? 0 : 1;
}

int CFuHeTDQ_JiSuan::YanSuanPorflow() {
  if (!m_pResult || !m_pData) return 1;
  SetKSLCanShu(m_pData, &m_pResult->m_KSL);
  m_pResult->m_KSL.CalK(nullptr);
  return 1;
}

int CFuHeTDQData::YanSuan_ChengYaShui(float hc, float Pw, float /*Kw2*/, float& W, float& K) const {
  const float pit = Hw(*this) - m_fDigDepth;
  // Weight of the soil layer of thickness hc under the pit bottom, set against the water pressure
  // Pw; with practically no pressure K becomes 1000000.
  W = m_TuCengData.Get_TuZhong(pit, pit - hc, 1, 0);
  K = std::fabs(Pw) >= 0.00001f ? W / Pw : 1000000.0f;
  return 1;
}

int CFuHeTDQ_JiSuan::YanSuanTuYong() {
  if (!m_pResult || !m_pData) return 1;
  const CFuHeTDQData& w = *m_pData;
  CFuHeKTYRes& t = m_pResult->m_KTY;
  float W = 0, K = 0;
  w.YanSuan_ChengYaShui(w.m_fHc, w.m_fPw, w.m_fKw2, W, K);
  t.hc = w.m_fHc, t.Pw = w.m_fPw, t.Kw2 = w.m_fKw2, t.Ky = K, t.W = W;
  return 1;
}

int CFuHeTDQ_JiSuan::YanSuan_FHTDQ_Item() {
  const CFuHeTDQData& w = *m_pData;
  // The switches are independent, and a check that is off leaves its record as it was.
  if (w.m_bCheck[0]) YanSuanLongQi();
  if (w.m_bCheck[1]) YanSuanPorflow();
  if (w.m_bCheck[2]) YanSuanTuYong();
  return 1;
}

}  // namespace nalc
