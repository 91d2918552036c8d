/*
 * Computes bending moments and reinforcement areas of a rectangular slab for up to three load
 * cases. JiSuan checks the input and runs Cal_JuXingBan per enabled case, which fills m_JsModel
 * through the elastic Cal_BanTan or the yield-line Cal_BanSu and then copies it to the result with
 * JsToRes. The solvers report failure through the global JS_ERROR_CODE, which Cal_JuXingBan turns
 * into m_bCalcOK and clears. Local and point loads come from coefficient tables for two-way panels
 * and from strip formulas for one-way panels. An area of -1 marks a section whose tension bars do
 * not suffice.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "calcore/BemPlt.h"
#include "calcore/BeamFrontEnd.h"
#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "calcore/SxPlt.h"
#include "calcore/TabPlt3.h"
#include "codebook/gangjin.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "slab_partload_tables.h"

using namespace slabtables;

// Reads v[0] before looking at n, so the array must hold at least one value.
float MaxOfFloats(int n, const float* v) {
  float m = v[0];
  for (int i = 1; i < n; ++i)
    if (v[i] > m) m = v[i];
  return m;
}

// Coinciding abscissas return y0, which the table lookups rely on when both neighbouring indices
// are the same. x is not clamped, so a value outside x0..x1 extrapolates. Descending abscissas
// work too: x0=3, x1=2, x=2.5 gives the midpoint.
float InterpTwoPoint(float x0, float x1, float x, float y0, float y1) {
  if (std::fabs(x1 - x0) < 0.0001f) return y0;
  return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

// Returns 0 and leaves mx and my untouched when a span is practically zero. The patch is trimmed
// to the panel first, because the tables and the strip formula expect a load no larger than the
// spans.
int CPartLoadMoment::LocalLoad(float lx, float ly, float ax, float by, float q, float& mx, float& my) {
  if (lx < 0.0001f || ly < 0.0001f) return 0;
  if (ax > lx) ax = lx;
  if (by > ly) by = ly;
  const float r = lx / ly;
  // The small margins keep panels of exactly 2:1 or 1:2 in the two-way tables despite float
  // rounding.
  if (r >= 2.0001f || r <= 0.4999f) return LocalLoadOneWay(lx, ly, ax, by, q, mx, my);
  // The tables need the shorter span first. Spans, patch sides and output references are swapped
  // together, so the moments still land in the caller's own directions.
  if (lx > ly) return LocalLoadTwoWay(ly, lx, by, ax, q, my, mx);
  return LocalLoadTwoWay(lx, ly, ax, by, q, mx, my);
}

// Needs l1 <= l2. The coefficients depend on l2/l1, a1/l1 and a2/l2, each tabulated in steps of
// 0.2, hence the factor 5.
int CPartLoadMoment::LocalLoadTwoWay(float l1, float l2, float a1, float a2, float q, float& m1, float& m2) {
  const float t = (l2 / l1 - 1) * 5, u = a1 / l1 * 5, w = a2 / l2 * 5;
  auto clampIndex = [](int i) { return i < 0 ? 0 : (i > 5 ? 5 : i); };
  // Adding 0.99 before truncating rounds up, except that a fraction below about 0.01 stays on the
  // lower column. For l2/l1 = 1.3, t is 1.5, so columns 1 and 2 are mixed half and half.
  const int c0 = clampIndex(int(t)), c1 = clampIndex(int(t + 0.99f));
  const int e0 = clampIndex(int(u)), e1 = clampIndex(int(u + 0.99f));
  // Rows run backwards: row 0 is a patch as long as l2 and row 5 one without length. For a2/l2 =
  // 0.5, w is 2.5, giving rows 3 and 2 and the position rw = 2.5 between them.
  const int r0 = clampIndex(5 - int(w)), r1 = clampIndex(5 - int(w + 0.99f));
  const float rw = 5 - w;
  // Interpolates in three directions, innermost over the span ratio, then over a2/l2, and last
  // over a1/l1.
  auto coefficient = [&](const float (&table)[6][6][6]) {
    auto alongC = [&](int e, int r) { return InterpTwoPoint(float(c0), float(c1), t, table[e][r][c0], table[e][r][c1]); };
    auto alongR = [&](int e) { return InterpTwoPoint(float(r0), float(r1), rw, alongC(e, r0), alongC(e, r1)); };
    return InterpTwoPoint(float(e0), float(e1), u, alongR(e0), alongR(e1));
  };
  float P;
  // The meaning of q follows the patch's shape: an area load for a real patch, a load per length
  // when one side is zero, and the total force when both are.
  if (a1 < 0.0001f && a2 > 0.0001f) P = q * a2;
  else if (a2 < 0.0001f && a1 > 0.0001f) P = q * a1;
  else if (a1 < 0.0001f && a2 < 0.0001f) P = q;
  else P = q * a1 * a2;
  m1 = coefficient(G_fLocalLoadMxCoef) * P;
  m2 = coefficient(G_fLocalLoadMyCoef) * P;
  return 1;
}

// Treats the panel as a simply supported strip 1 m wide across the shorter span, with the load
// running the full length of the other span. A patch lacking either side is refused with a
// message, and the moments stay as passed in.
int CPartLoadMoment::LocalLoadOneWay(float lx, float ly, float ax, float by, float q, float& mx, float& my) {
  if (ax <= 0.0001f || by <= 0.0001f) {
    tell_error(301, "按单向板计算时;\n此种局部荷载情况不能计算!");
    return 1;
  }
  if (ly >= lx) {
    // Half the load as reaction times half the span, less the half patch's own moment. With q=10
    // and ax=lx=2 this is 10*2*(1-0.5)/2 = 5, the same as q*lx*lx/8.
    mx = q * ax * (lx / 2 - ax / 4) / 2;
    my = 0;
    tell_error1(0, "跨中局部均载计算弯矩时,按q=%.2f(kPa),作用范围\nax=%.2f(m),by=b=%.2f(m)的单向板计算.", q, ax, ly);
  } else {
    my = q * by * (ly / 2 - by / 4) / 2;
    mx = 0;
    tell_error1(0, "跨中局部均载计算弯矩时,按q=%.2f(kPa),作用范围\nax=a=%.2f(m),by=%.2f(m)的单向板计算.", q, lx, by);
  }
  return 1;
}

// Chooses and swaps as LocalLoad does, but also returns support moments, which change places along
// with the span moments.
int CPartLoadMoment::PointLoad(float lx, float ly, float F, float& mx, float& my, float& mSupX, float& mSupY) {
  if (lx < 0.0001f || ly < 0.0001f) return 0;
  const float r = lx / ly;
  if (r >= 2.0001f || r <= 0.4999f) return PointLoadOneWay(lx, ly, F, mx, my, mSupX, mSupY);
  if (lx > ly) return PointLoadTwoWay(ly, lx, F, my, mx, mSupY, mSupX);
  return PointLoadTwoWay(lx, ly, F, mx, my, mSupX, mSupY);
}

int CPartLoadMoment::PointLoadTwoWay(float l1, float l2, float F, float& m1, float& m2, float& s1, float& s2) {
  // The ratio l2/l1 is tabulated in steps of 0.1 from 1 to 2: a ratio of 1.25 gives t = 2.5,
  // halfway between columns 2 and 3.
  const float t = (l2 / l1 - 1) * 10;
  auto clampIndex = [](int i) { return i < 0 ? 0 : (i > 10 ? 10 : i); };
  const int c0 = clampIndex(int(t)), c1 = clampIndex(int(t + 0.99f));
  float v[4];
  for (int k = 0; k < 4; ++k) v[k] = InterpTwoPoint(float(c0), float(c1), t, G_fPointLoadCoef[k][c0], G_fPointLoadCoef[k][c1]);
  m1 = F * v[0];
  m2 = F * v[1];
  s1 = F * v[2];
  s2 = F * v[3];
  return 1;
}

// Uses the fixed-end strip under a central force, where span and support moments are equal in size
// and opposite in sign: F=8 on a 2 m span gives 2 and -2. The long direction gets zero.
int CPartLoadMoment::PointLoadOneWay(float lx, float ly, float F, float& mx, float& my, float& mSupX, float& mSupY) {
  tell_error1(0, "跨中集中荷载计算弯矩时,\n按F=%.2f(kN)作用于1米宽的单向板计算.", F);
  if (ly >= lx) {
    mx = F * lx / 8;
    mSupX = -mx;
    my = mSupY = 0;
  } else {
    my = F * ly / 8;
    mSupY = -my;
    mx = mSupX = 0;
  }
  return 1;
}

// Turns a bar spacing into a number of bars per metre. Grade 2, diameter 10 and spacing 150 give
// 1000/150 + 0.99 = 7.66, so "7D10"; spacing 200 gives exactly 5. A grade outside 1 to 4 takes the
// letter "d".
CString BarTextToCountText(const char* text, int grade) {
  CGangJin bar;
  bar.FromString(text ? text : "");
  static const char* const kLetters[4] = {"d", "D", "E", "F"};
  const char* letter = grade >= 1 && grade <= 4 ? kLetters[grade - 1] : "d";
  // A spacing of 0 would give no count at all; such a text stays as it is.
  if (bar.m_nSpacing <= 0) return CString(text ? text : "");
  const int count = int(1000.0f / bar.m_nSpacing + 0.99f);
  return CStringFormat("%d%s%d", count, letter, bar.m_nDiameter1);
}

// Rewrites the text in place in the form CGangJin prints. size is the whole buffer including the
// terminator, and a longer result is cut to fit.
void NormalizeGangJinString(char* text, int size) {
  if (!text || size <= 0) return;
  CGangJin bar;
  bar.FromString(text);
  const CString standard = bar.ToString(0);
  std::snprintf(text, size_t(size), "%s", standard.GetString());
}

namespace {
// Every slab section as a beam 1000 mm wide with tension bars only.
class SlabSection {
 public:
  SlabSection(int thick, int hydroGrade) : m_nThick(thick), m_nHydro(hydroGrade) {}
  // Must run before Design. as belongs to the face in tension and as1 to the opposite face, so
  // callers swap the two when they go from span to support sections.
  void Ini(int concrete, int barGrade, int as, int as1) {
    m_beam.m_bKangZhen = 0;
    m_beam.Ini(concrete, barGrade, 1, 0, as, as1, BEAM_SLAB, 1, 1);
  }
  // Required area, or -1 when tension bars alone cannot carry the moment.
  float Design(float M, int position) {
    // The factor 1e6 turns kN·m into N·mm. The sign of M is dropped, so the caller decides which
    // face is in tension by its call to Ini.
    m_beam.set_value(std::fabs(M) * 1e6f, 0, 0, 1000, float(m_nThick), position, 1.2f, 0, m_nHydro, 1.0f);
    m_beam.Bent_DJ();
    if (m_beam.if_CJCX() == 1 && m_beam.m_bMsg[0] == 1) return -1.0f;
    return m_beam.m_fAs;
  }
  // Reads what the beam holds from its latest design, so call it after Design.
  float RhoMin() { return float(std::atof(m_beam.m_vsWan["Wan.rou_min"].GetString())); }
  float MaxArea() { return m_beam.m_fRouMax * 1000 * m_beam.m_fh0; }

 private:
  PJ_BEAM m_beam;
  int m_nThick;
  int m_nHydro;
};
}  // namespace

// Adds nothing unless the method is elastic. A local load takes precedence when a point load is
// set as well, and the arguments keep their values when neither applies.
int CJuXingBanJiSuan::Cal_BanTan_Add(float& mx, float& my, float& mSupX, float& mSupY) {
  CJuXingBanData& d = *m_pData;
  if (d.m_nCalMethod != 0) return 0;
  const bool local = d.m_bHasLocalLoad == 1 && d.m_fLocalLoad > 0;
  const bool point = d.m_bHasPointLoad == 1 && d.m_fPointLoad > 0;
  if (!local && !point) return 0;
  if (local) CPartLoadMoment::LocalLoad(d.m_fLx, d.m_fLy, d.m_fLocalLoadAx, d.m_fLocalLoadAy, d.m_fLocalLoad, mx, my);
  else CPartLoadMoment::PointLoad(d.m_fLx, d.m_fLy, d.m_fPointLoad, mx, my, mSupX, mSupY);
  const float r = d.m_fLx / d.m_fLy;
  // These bounds mirror the two-way choice in LocalLoad and PointLoad, so strip moments are not
  // coupled. Both old values are saved because each new one needs the other's: 4 and 2 with a
  // Poisson ratio of 0.2 become 4.4 and 2.8.
  if (r > 0.4999f && r < 2.0001f) {
    const float x = mx, y = my;
    mx = x + d.m_fPoisson * y;
    my = y + d.m_fPoisson * x;
  }
  return 1;
}

int CJuXingBanJiSuan::Cal_BanTan() {
  CJuXingBanData& d = *m_pData;
  CBoxBanData& m = d.m_JsModel;
  // The solvers take plain arrays, so they work on copies and the model's own supports stay as
  // they are.
  int e[4], p[4];
  std::memcpy(e, m.m_nEdgeSupport, sizeof e);
  std::memcpy(p, m.m_nCornerColumn, sizeof p);
  BEM_PLT plt;
  if (m_bOneWayRatio3) plt.m_fOneWayRatio = 1.0f / 3.0f;
  Plate_force S;
  float out4[4], out1;
  plt.Cal_Plate_Force_Use_Table(m.m_fLx, m.m_fLy, e, p, m.m_fUniformLoad, m.m_fPoisson, &S, out4, &out1, -1.0f);
  // Refilled so that the next solver starts from the model's supports, whatever the call left in
  // e.
  std::memcpy(e, m.m_nEdgeSupport, sizeof e);
  if (JS_ERROR_CODE) return 0;
  // Kept aside before other loads are added, since the live load pattern below is measured against
  // the uniform load alone.
  const Plate_force uniform = S;
  if (std::fabs(m.m_fTriangleLoad) > 0.00001f) {
    Plate_force T;
    TAB_PLT3().Cal_Plate_Force_Use_Table(m.m_fLx, m.m_fLy, e, p, m.m_fTriangleLoad, m.m_fPoisson, &T, out4, &out1,
                                         -1.0f);
    if (JS_ERROR_CODE) return 0;
    S = S + T;
  }
  float mx = 0, my = 0, mSupX = 0, mSupY = 0;
  Cal_BanTan_Add(mx, my, mSupX, mSupY);
  S.m_fMx += mx;
  S.m_fMy += my;
  // Edges are numbered bottom, right, top, left, so Y moments go to 0 and 2 and X moments to 1 and
  // 3.
  S.m_fEdgeMoment[0] += mSupY;
  S.m_fEdgeMoment[2] += mSupY;
  S.m_fEdgeMoment[1] += mSupX;
  S.m_fEdgeMoment[3] += mSupX;
  // User moments replace the computed ones, added loads included. Their rows run X span, Y span,
  // left, right, bottom, top; column 0 is used here.
  if (d.m_bUseUserMoment) {
    S.m_fMx = d.m_fUserMoment[0][0];
    S.m_fMy = d.m_fUserMoment[1][0];
    S.m_fEdgeMoment[3] = d.m_fUserMoment[2][0];
    S.m_fEdgeMoment[1] = d.m_fUserMoment[3][0];
    S.m_fEdgeMoment[0] = d.m_fUserMoment[4][0];
    S.m_fEdgeMoment[2] = d.m_fUserMoment[5][0];
  }
  if (d.m_bLiveLoadPattern) {
    // Half the live load on alternate panels: the panel's own edges under
    // the dead load and half the live load, hinged edges under the other
    // half. Taken with the factors of the current case and added to what
    // the other loads give, instead of replacing the mid-span moments.
    float dead = d.m_fGammaG, live = d.m_fGammaQ;
    if (d.m_nLoadCase == -1) dead = live = 1.0f;
    else if (d.m_nLoadCase == -2) dead = 1.0f, live = d.m_fPsiQ;
    // Thickness is in mm: a unit weight of 25 at 120 mm gives 3 per square metre.
    const float sw = d.m_bSelfWeight ? d.m_fUnitWeight * d.m_fThick / 1000 : 0.0f;
    // q1 and q2 together make up the full factored load. With factors 1.3 and 1.5, dead load 4
    // without self-weight and live load 2, q1 is 6.7 and q2 is 1.5.
    const float q1 = dead * (d.m_fDeadLoad + sw) + 0.5f * live * d.m_fLiveLoad;
    const float q2 = 0.5f * live * d.m_fLiveLoad;
    Plate_force P1, P2;
    plt.Cal_Plate_Force_Use_Table(m.m_fLx, m.m_fLy, e, p, q1, m.m_fPoisson, &P1, out4, &out1, -1.0f);
    int hinged[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 0};
    plt.Cal_Plate_Force_Use_Table(m.m_fLx, m.m_fLy, hinged, none, q2, m.m_fPoisson, &P2, out4, &out1, -1.0f);
    std::memcpy(e, m.m_nEdgeSupport, sizeof e);
    if (d.m_bUseUserMoment) {
      // The user's mid-span moments stand for the whole uniform case, not
      // for the moments the increment is measured from: the arrangement's
      // own moments replace them.
      S.m_fMx = P1.m_fMx + P2.m_fMx;
      S.m_fMy = P1.m_fMy + P2.m_fMy;
    } else {
      // Only the difference from the uniform case is added, so triangle, local and point load
      // moments already in S are kept.
      S.m_fMx += P1.m_fMx + P2.m_fMx - uniform.m_fMx;
      S.m_fMy += P1.m_fMy + P2.m_fMy - uniform.m_fMy;
    }
    if (m_pResult) {
      m_pResult->m_fMxPattern = S.m_fMx;
      m_pResult->m_fMyPattern = S.m_fMy;
    }
  }
  SlabSection section(m.m_nThick, d.m_nHydroGrade);
  section.Ini(m.m_nConcreteGrade, m.m_nBottomSteelGrade, int(d.m_fAsBottom), int(d.m_fAsTop));
  const float asX = section.Design(S.m_fMx, 0);
  const float asY = section.Design(S.m_fMy, 0);
  // At the supports the top bars are in tension, so the steel grade and the two bar distances
  // change over.
  section.Ini(m.m_nConcreteGrade, m.m_nSupportSteelGrade, int(d.m_fAsTop), int(d.m_fAsBottom));
  float asEdge[4], asFree[4][3];
  for (int k = 0; k < 4; ++k) asEdge[k] = section.Design(S.m_fEdgeMoment[k], 0);
  for (int k = 0; k < 4; ++k) {
    asFree[k][0] = section.Design(S.m_fFreeStartMoment[k], 0);
    asFree[k][1] = section.Design(S.m_fFreeMidMoment[k], 0);
    asFree[k][2] = section.Design(S.m_fFreeEndMoment[k], 0);
  }
  m.m_fMx = S.m_fMx;
  m.m_fMy = S.m_fMy;
  // In these pairs index 0 is the top face and index 1 the bottom face, so span areas go to 1 and
  // support areas to 0.
  m.m_fAsMid[0][0] = 0, m.m_fAsMid[0][1] = asX;
  m.m_fAsMid[1][0] = 0, m.m_fAsMid[1][1] = asY;
  for (int k = 0; k < 4; ++k) {
    m.m_fMSupport[k] = S.m_fEdgeMoment[k];
    m.m_fAsSupport[k][0] = asEdge[k];
    m.m_fAsSupport[k][1] = 0;
    m.m_fMFreeEdge[k][0] = S.m_fFreeStartMoment[k];
    m.m_fMFreeEdge[k][1] = S.m_fFreeMidMoment[k];
    m.m_fMFreeEdge[k][2] = S.m_fFreeEndMoment[k];
    m.m_fAsFreeEdgeTop[k][0] = asFree[k][0];
    m.m_fAsFreeEdgeTop[k][1] = 0;
    m.m_fAsFreeEdgeTop[k][2] = asFree[k][2];
    m.m_fAsFreeEdgeBottom[k][0] = 0;
    m.m_fAsFreeEdgeBottom[k][1] = asFree[k][1];
    m.m_fAsFreeEdgeBottom[k][2] = 0;
  }
  if (m_pResult) m_pResult->m_fRhoMin = section.RhoMin();
  return 1;
}

int CJuXingBanJiSuan::Cal_BanSu() {
  CJuXingBanData& d = *m_pData;
  CBoxBanData& m = d.m_JsModel;
  // The yield-line solution covers a uniform load only; a slab with other
  // loads designed from it alone would lack their bars.
  const bool otherLoads = std::fabs(m.m_fTriangleLoad) > 0.00001f || (d.m_bHasLocalLoad && d.m_fLocalLoad > 0) ||
                          (d.m_bHasPointLoad && d.m_fPointLoad > 0);
  if (otherLoads) {
    tell_error(301, "塑性计算只适用于均布荷载，有三角形荷载、局部荷载或集中荷载时请用弹性计算!");
    // Raising the flag makes Cal_JuXingBan mark the calculation as failed, just as a solver error
    // would.
    JS_ERROR_CODE = 1;
    return 0;
  }
  int e[4], p[4];
  std::memcpy(e, m.m_nEdgeSupport, sizeof e);
  std::memcpy(p, m.m_nCornerColumn, sizeof p);
  Plate_force S;
  float out4[4], out1;
  SX_PLT().Cal_Plate_Force_Use_Formula(m.m_fLx, m.m_fLy, e, p, m.m_fUniformLoad, m.m_fBeta, &S, out4, &out1);
  if (JS_ERROR_CODE) return 0;
  // Each face is designed with its own bars: the mid-span sections with the
  // bottom bars, the supports with the top bars.
  SlabSection section(m.m_nThick, d.m_nHydroGrade);
  section.Ini(m.m_nConcreteGrade, m.m_nBottomSteelGrade, int(d.m_fAsBottom), int(d.m_fAsTop));
  // A design with zero moment sets up the section, so that the largest area can be read before the
  // real moments are tried.
  section.Design(0, 1);
  const float maxBottom = section.MaxArea();
  float asX = section.Design(S.m_fMx, 1);
  float asY = section.Design(S.m_fMy, 1);
  section.Ini(m.m_nConcreteGrade, m.m_nSupportSteelGrade, int(d.m_fAsTop), int(d.m_fAsBottom));
  section.Design(0, 0);
  const float maxTop = section.MaxArea();
  float asEdge[4];
  for (int k = 0; k < 4; ++k) asEdge[k] = section.Design(S.m_fEdgeMoment[k], 0);
  // Areas beyond the section's maximum get the same -1 as a failed design; an area already at -1
  // passes through unchanged.
  for (float& a : asEdge)
    if (a > maxTop) a = -1;
  if (asX > maxBottom) asX = -1;
  if (asY > maxBottom) asY = -1;
  if (m_pResult) m_pResult->m_fRhoMin = section.RhoMin();
  m.m_fMx = S.m_fMx;
  m.m_fMy = S.m_fMy;
  m.m_fAsMid[0][0] = 0, m.m_fAsMid[0][1] = asX;
  m.m_fAsMid[1][0] = 0, m.m_fAsMid[1][1] = asY;
  for (int k = 0; k < 4; ++k) {
    m.m_fMSupport[k] = S.m_fEdgeMoment[k];
    m.m_fAsSupport[k][0] = asEdge[k];
    m.m_fAsSupport[k][1] = 0;
  }
  return 1;
}

// Free edges take their start and end areas from the top bars and the middle one from the bottom
// bars, matching where Cal_BanTan stores them.
int CJuXingBanJiSuan::JsToRes() {
  if (!m_pData || !m_pResult) return 0;
  const CBoxBanData& m = m_pData->m_JsModel;
  CJuXingBanResult& r = *m_pResult;
  r.m_fAsX[0] = m.m_fAsMid[0][0], r.m_fAsX[1] = m.m_fAsMid[0][1];
  r.m_fAsY[0] = m.m_fAsMid[1][0], r.m_fAsY[1] = m.m_fAsMid[1][1];
  r.m_fMx = m.m_fMx;
  r.m_fMy = m.m_fMy;
  for (int k = 0; k < 4; ++k) {
    r.m_fAsSupport[k][0] = m.m_fAsSupport[k][0];
    r.m_fAsSupport[k][1] = m.m_fAsSupport[k][1];
    r.m_fMSupport[k] = m.m_fMSupport[k];
    r.m_fMFreeStart[k] = m.m_fMFreeEdge[k][0];
    r.m_fMFreeMid[k] = m.m_fMFreeEdge[k][1];
    r.m_fMFreeEnd[k] = m.m_fMFreeEdge[k][2];
    r.m_fAsFreeStart[k] = m.m_fAsFreeEdgeTop[k][0];
    r.m_fAsFreeMid[k] = m.m_fAsFreeEdgeBottom[k][1];
    r.m_fAsFreeEnd[k] = m.m_fAsFreeEdgeTop[k][2];
  }
  return 1;
}

// Returns 1 for an unsupported side that, at one end at least, meets another unsupported side at a
// corner without a column. Corner i lies between sides i-1 and i: for side 0 these are corner 0
// with side 3 and corner 1 with side 1.
int CJuXingBanJiSuan::IsXuanTiaoFreeSide(int i) {
  if (i < 0 || i > 3 || !m_pData) return 0;
  const int* E = m_pData->m_JsModel.m_nEdgeSupport;
  const int* C = m_pData->m_JsModel.m_nCornerColumn;
  if (E[i] != 0) return 0;
  const int prev = (i + 3) % 4, next = (i + 1) % 4;
  return (C[i] == 0 && E[prev] == 0) || (C[next] == 0 && E[next] == 0) ? 1 : 0;
}

// Reports each failed check instead of stopping at the first. Conditions written as !(x > 0) also
// reject NaN, which x <= 0 would let through.
int CJuXingBanJiSuan::CheckData() {
  if (!m_pData || !m_pResult) return 0;
  const CJuXingBanData& d = *m_pData;
  struct Check {
    bool bad;
    const char* text;
  };
  // Each of these would divide by zero or give a section without depth.
  const Check checks[] = {
      {!(d.m_fAxisLx > 0) || !(d.m_fAxisLy > 0), "板的跨度必须大于0!"},
      {!(d.m_fThick > d.m_fCoverBottom + 5) || !(d.m_fThick > d.m_fCoverTop + 5), "板厚必须大于保护层厚度加5mm!"},
      {d.m_nDeflectionLimit <= 0, "挠度限值L0/C中的C必须大于0!"},
      {!(d.m_fGammaG > 0), "恒载分项系数必须大于0!"},
      {!(d.m_fBeta >= 0), "支座与跨中弯矩之比β不能小于0!"},
      {!(d.m_fPoisson >= 0 && d.m_fPoisson < 0.5f), "泊松比必须在0到0.5之间!"},
      {!(d.m_fRoundModulus > 0), "钢筋长度模数必须大于0!"},
      {d.m_nSpacingMin <= 0 || d.m_nSpacingMax <= 0, "钢筋间距必须大于0!"},
  };
  int ok = 1;
  for (const Check& c : checks)
    if (c.bad) {
      tell_error(201, c.text);
      ok = 0;
    }
  return ok;
}

int CJuXingBanJiSuan::Cal_JuXingBan(FILE*) {
  CJuXingBanData& d = *m_pData;
  CJuXingBanResult& r = *m_pResult;
  // The bar centre is taken 5 mm inside the cover, the same allowance CheckData demands of the
  // thickness.
  d.m_fAsBottom = d.m_fCoverBottom + 5;
  d.m_fAsTop = d.m_fCoverTop + 5;
  r.ResetRes();
  d.DataToJs();
  CBoxBanData& m = d.m_JsModel;
  if (d.m_nCalMethod == 1) {
    if (d.m_bCheckService == 1) {
      // The elastic run must come first, because Cal_BanSu overwrites the same moments in the
      // model. Its standard-case values are saved in the result for the service checks.
      Cal_BanTan();
      if (d.m_nLoadCase == -1) {
        r.m_fMxElastic = m.m_fMx;
        r.m_fMyElastic = m.m_fMy;
        for (int k = 0; k < 4; ++k) r.m_fMSupportElastic[k] = m.m_fMSupport[k];
      }
    }
    if (!JS_ERROR_CODE) {
      Cal_BanSu();
      // A hinged edge's zero stays 0, not -0, in the texts.
      for (float& s : m.m_fMSupport) s = 0.0f - s;
    }
  } else {
    Cal_BanTan();
  }
  // The flag is global, so it is cleared here; otherwise the next load case would fail as well.
  if (JS_ERROR_CODE) {
    JS_ERROR_CODE = 0;
    r.m_bCalcOK = 0;
    return 0;
  }
  r.m_bCalcOK = 1;
  JsToRes();
  if (m_bSelectBars) SelectBars();
  return 1;
}

int CJuXingBanJiSuan::JiSuan() {
  if (!m_pData || !m_pResult) return 0;
  // A document the checks refuse is not calculated at all, and the results
  // of the last calculation stay as they were.
  if (!CheckData()) return 0;
  // Checks of an earlier calculation must not stand beside this one's bars.
  ResetServiceResults();
  CJuXingBanData& d = *m_pData;
  CJuXingBanResult& r = *m_pResult;
  if (d.m_bUseAxisSpan) {
    float lx, ly;
    d.GetComputeLength(lx, ly);
    // GetComputeLength works in mm, while the moment calculation takes spans in metres.
    d.m_fLx = lx / 1000;
    d.m_fLy = ly / 1000;
  }
  d.StaticLoad();
  // Fixes the order of the six sections: left support, X span, right support, bottom support, Y
  // span, top support.
  auto sections = [&](float* out) {
    out[0] = r.m_fMSupport[3];
    out[1] = r.m_fMx;
    out[2] = r.m_fMSupport[1];
    out[3] = r.m_fMSupport[0];
    out[4] = r.m_fMy;
    out[5] = r.m_fMSupport[2];
  };
  // The cases share one result object, so moments are copied out after each run. The design case
  // comes last, leaving its areas and selected bars in place for the steps below.
  if (m_bCaseQuasi) {
    d.SetLoadCase(-2);
    Cal_JuXingBan(nullptr);
    sections(r.m_fMQuasi);
  }
  if (m_bCaseStandard) {
    d.SetLoadCase(-1);
    Cal_JuXingBan(nullptr);
    // Saved now because the design case refills the model.
    for (int k = 0; k < 4; ++k) m_fFreeEdgeMidMoment[k] = d.m_JsModel.m_fMFreeEdge[k][1];
    sections(r.m_fMStandard);
    if (d.m_bUseUserMoment) {
      // Maps the user's row order to the section order: row 2, the left support, goes to section
      // 0, and row 1, the Y span, to section 4. Column 1 holds the standard values.
      const int at[6] = {1, 4, 0, 2, 3, 5};
      for (int row = 0; row < 6; ++row) r.m_fMStandard[at[row]] = d.m_fUserMoment[row][1];
    }
  }
  if (m_bCaseDesign) {
    d.SetLoadCase(0);
    Cal_JuXingBan(nullptr);
    sections(r.m_fMDesign);
  }
  const float selected[6] = {r.m_fAsSelSupport[3], r.m_fAsSelX, r.m_fAsSelSupport[1],
                             r.m_fAsSelSupport[0], r.m_fAsSelY, r.m_fAsSelSupport[2]};
  std::memcpy(r.m_fAsSelSection, selected, sizeof selected);
  // Deflection and crack checks need selected bars, so they are skipped if the calculation, the
  // reinforcement limit or the bar selection failed.
  if (d.m_bCheckService == 1 && r.m_bCalcOK && r.m_bNoOverRein && r.m_bBarsOK) {
    FlexCaculate();
    CrackCaculate();
    StoreServiceVerdicts();
  }
  // Leaves the data in the design case even if that case was not run.
  d.SetLoadCase(0);
  m_Result = r;
  return 1;
}
