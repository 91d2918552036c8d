/*
 * Checks the nailed wall as one rigid block for base pressure, sliding and overturning, under
 * either of two rules. x runs into the ground from the foot of the face and y runs up from the pit
 * bottom, and forces are per metre of wall. Common gathers the block's weight, earth pressure and
 * surcharge for both rules; the anchor forces enter the GB calculation alone. WaiBuSlipcalYanSuan
 * prints the parameters, picks the rule and hands over to its wrapper, which calculates, then
 * prints and copies out the WaiBuResult where asked.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/varscript.h"
#include "nalc/classic.h"
#include "nalc/options.h"

namespace nalc {
namespace {
constexpr float kTol = 0.00001f;
float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }
// A back within 0.00001° of vertical gives exactly 0, so the division by the tangent is not relied
// on there. Above 90° the result is negative and the back leans away from the face.
float CotAlfa(const CTDQData& w) {
  return std::fabs(w.m_fQiangAlfa - 90.0f) < kTol ? 0.0f : 1.0f / std::tan(DegToRad(w.m_fQiangAlfa));
}
// With a width of 6 and a back at 80°, the back stands at 6 − 5 × 0.176 = 5.12 at y = 5.
float BackX(const CTDQData& w, float y) { return w.m_fCalWidth - y * CotAlfa(w); }

// Distance from (px, 0) to the line of an anchor.
float ArmOf(const CMaoGan& m, float px) {
  // The anchor's line is taken as endless, so the foot of the perpendicular may lie outside the
  // anchor. The arm is unsigned, and the callers add it as resisting.
  const float x1 = m.m_fX, y1 = m.m_fY, x2 = m.Get_ex(), y2 = m.Get_ey();
  const float len = std::hypot(x2 - x1, y2 - y1);
  return len < kTol ? 0 : std::fabs((x2 - x1) * (y1 - 0) - (x1 - px) * (y2 - y1)) / len;
}

void Line(FILE* fp, bool ok, const char* text) {
  // Without a file the line is dropped. A failed check goes through VarnothScript_Text so that it
  // stands out from the plain lines.
  if (!fp) return;
  if (ok) std::fputs(text, fp);
  else VarnothScript_Text(fp, text, 255, 1);
}
}  // namespace

// Cuts the block into horizontal strips at every level where the face, the soil or the water
// changes, and sums area, weight and first moments. The strips are neighbouring pairs in ys, so
// the list has to be in ascending order.
float Get_HoldfastQiang_Weight(const CTDQData& w, float& xG, float& yG) {
  const float h = Hw(w), yw = h - w.m_fWaterDepthOut;
  std::vector<float> ys;
  for (int i = 0; i < w.m_nPoXianNum; ++i) CBaseData::Add_One_Item(ys, w.m_PoXian[i].m_fY);
  CBaseData::Add_One_Item(ys, h);
  const CTuCengData& p = w.m_TuCengData;
  float y = h;
  for (int i = 0; i < p.m_nNum; ++i) {
    y -= p.m_TuCeng[i].m_fHd;
    if (y < 0) break;
    CBaseData::Add_One_Item(ys, y);
  }
  // With the water level as a cut, no strip is partly wet, and one test on its lower edge decides
  // its unit weight.
  if (yw >= 0 && yw <= h) CBaseData::Add_One_Item(ys, yw);
  double W = 0, mx = 0, my = 0;
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    const float y1 = ys[i], y2 = ys[i + 1];
    if (y1 < 0 || y2 > h + kTol) continue;
    const float f1 = w.Get_YsX(y1, 1), f2 = w.Get_YsX(y2, 0), b1 = BackX(w, y1), b2 = BackX(w, y2);
    const float wb = b1 - f1, wt = b2 - f2, dy = y2 - y1;
    const double area = 0.5 * (wb + wt) * dy;
    // Where the face reaches or passes the back there is no block left, and the centroid formula
    // below would divide by a zero width.
    if (area <= 0) continue;
    // Centroid of the trapezoid strip.
    const double yc = y1 + dy * (wb + 2 * wt) / (3 * (wb + wt));
    // xc is the midpoint between face and back at the height of the centroid. A strip 4 wide
    // below, 2 wide above and 3 high has its centroid 3 × (4 + 4) / 18 = 1.33 above its lower
    // edge.
    const double s = (yc - y1) / dy;
    const double xc = 0.5 * ((f1 + (f2 - f1) * s) + (b1 + (b2 - b1) * s));
    const int j = std::max(p.Get_TuCeng_id((y1 + y2) / 2, 1), 0);
    // Below the water the strip counts with its buoyant weight, the saturated one less 10 kN/m³
    // for water.
    const float g = y1 >= yw ? p.m_TuCeng[j].m_fGama : p.m_TuCeng[j].m_fGamaSat - 10.0f;
    W += area * g, mx += area * g * xc, my += area * g * yc;
  }
  xG = W > 0 ? static_cast<float>(mx / W) : 0;
  yG = W > 0 ? static_cast<float>(my / W) : 0;
  return static_cast<float>(W);
}

// Wedge earth pressure on the back for a uniform soil, so the layers are first averaged over the
// wall's height. Cohesion and surcharge enter through eta and kq, both made dimensionless by g·h.
float Get_HoldfastQiang_Ea(const CTDQData& w) {
  const CTuCengData& p = w.m_TuCengData;
  const float h = Hw(w), yw = std::clamp(h - w.m_fWaterDepthOut, 0.0f, h);
  // Only the full-width surcharge (type 0) raises the earth pressure; the local loads count solely
  // as weight on the block.
  float q = 0;
  for (int i = 0; i < w.m_nLoadNum; ++i)
    if (w.m_Load[i].m_nType == 0) q += w.m_Load[i].m_fValue;
  // Natural weight above the water and buoyant weight below it, averaged by height: 6 m at 18 and
  // 4 m at 20 − 10 give (108 + 40) / 10 = 14.8.
  const float g = h > kTol ? ((h - yw) * p.Get_Even_Gama_TianRan(h, yw) + yw * (p.Get_Even_Gama_BaoHe(yw, 0) - 10.0f)) / h : 0;
  const float c = p.Get_Even_C(h, 0), f = DegToRad(p.Get_Even_Fai(h, 0));
  const float a = DegToRad(w.m_fQiangAlfa), b = DegToRad(w.m_fDiMianBeta), d = DegToRad(w.m_fDelta);
  const float th = a + b - f - d;
  const float sa = std::sin(a), st = std::sin(th);
  if (g * h <= kTol || std::fabs(sa) < kTol || std::fabs(st) < kTol) return 0;  // no wedge to balance
  const float kq = 1 + 2 * q * sa * std::cos(b) / (g * h * std::sin(a + b)), eta = 2 * c / (g * h);
  const float root = (kq * std::sin(a + b) * std::sin(f - b) + eta * sa * std::cos(f)) * (kq * std::sin(a - d) * std::sin(f + d) + eta * sa * std::cos(f));
  // A vertical back, level ground, φ = 30° and no cohesion, surcharge or wall friction give (1 +
  // 0.25 − 2 × 0.5) / 0.75 = 1/3. The root is held at 0 because its terms can turn negative, as
  // when the ground slopes more steeply than φ.
  const float ka = std::sin(a + b) / (sa * sa * st * st) *
                   (kq * (std::sin(a + b) * std::sin(a - d) + std::sin(f + d) * std::sin(f - b)) + 2 * eta * sa * std::cos(f) * std::cos(th) -
                    2 * std::sqrt(std::max(root, 0.0f)));
  return 0.5f * g * h * h * ka;
}

// Sums the part of each load that stands on the block's top, between the crest xc and the back xb,
// and returns the x of the resultant in xQ, or 0 when there is practically no load.
float Get_HoldfastQiang_Q_Load(const CTDQData& w, float& xQ) {
  const float h = Hw(w), xc = w.Get_YsX(h, 0), xb = BackX(w, h);
  double Q = 0, M = 0;
  for (int i = 0; i < w.m_nLoadNum; ++i) {
    const CLoad& l = w.m_Load[i];
    const float q = l.m_fValue, bw = l.m_fWidth;
    // A load that starts behind the back gets its start moved to xb, so its length on the block,
    // and with it its force, becomes 0.
    const float xn = std::min(xc + l.m_fDistance, xb), xf = xc + l.m_fDistance + bw;
    double Qi = 0, xi = 0;
    switch (l.m_nType) {
      case 0: Qi = q * (xb - xc), xi = (xc + xb) / 2; break;
      case 1: {
        const float end = std::min(xf, xb);
        Qi = q * std::max(end - xn, 0.0f), xi = (xn + end) / 2;
        break;
      }
      case 2:
        if (xb < xf) {
          // qe is the intensity left at the back. With q = 20 over 4 m and 2 m of it on the block,
          // qe = 10 and the trapezoid weighs 30, acting 2 × 40 / 90 = 0.89 m from its start.
          const float qe = bw < 0.000001f ? 0 : q * (xf - xb) / bw, L = xb - xn;
          Qi = (q + qe) / 2 * L;
          xi = (q + qe) > 0 ? xn + L * (q + 2 * qe) / (3 * (q + qe)) : xn;
        } else {
          Qi = q * bw / 2, xi = xn + bw / 3;
        }
        break;
      case 3:
        if (xb < xf) {
          const float L = xb - xn;
          // The rising triangle is cut to a smaller triangle: the same 20 over 4 m reaches 10 at
          // the back after 2 m and weighs 10.
          Qi = L * (bw < 0.000001f ? 0 : q * L / bw) / 2, xi = xn + 2 * L / 3;
        } else {
          Qi = q * bw / 2, xi = xn + 2 * bw / 3;
        }
        break;
      default: break;
    }
    Q += Qi, M += Qi * xi;
  }
  xQ = std::fabs(Q) > 0.001 ? static_cast<float>(M / Q) : 0;
  return static_cast<float>(Q);
}

// Pull-out force of each anchor from the bond lying beyond the block's back. The vector has one
// entry for each anchor, in the order of m_MaoGan, because the caller pairs them by index; with no
// anchors it is left as it came.
int Get_HoldfastQiangMaoGanForce(const CTDQData& w, std::vector<float>& force) {
  if (w.m_nMaoGanNum <= 0) return 0;
  force.assign(w.m_nMaoGanNum, 0.0f);
  const float h = Hw(w), bx1 = BackX(w, h), bx2 = w.m_fCalWidth;
  const CTuCengData& p = w.m_TuCengData;
  for (int i = 0; i < w.m_nMaoGanNum; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    const float ax = m.m_fX, ay = m.m_fY, ex = m.Get_ex(), ey = m.Get_ey();
    // Crossing of the anchor with the back from (bx1, h) to (bx2, 0).
    const float dx = ex - ax, dy = ey - ay, gx = bx2 - bx1, gy = -h;
    // t is the position along the anchor and u the position down the back, both from 0 to 1. An
    // anchor parallel to the back has no crossing and keeps its force of 0.
    const float den = dx * gy - dy * gx;
    if (std::fabs(den) < 0.0001f) continue;
    const float t = ((bx1 - ax) * gy - (h - ay) * gx) / den, u = ((bx1 - ax) * dy - (h - ay) * dx) / den;
    // An anchor that ends within the block, or passes above or below the back, holds nothing.
    if (t < 0 || t > 1 || u < -0.0001f || u > 1.0001f) continue;
    const float ix = ax + t * dx, iy = ay + t * dy;
    float sx = ix, sy = iy;
    // The bond is counted from whichever lies deeper in the ground, the crossing or the point of
    // Get_mx and Get_my.
    if (m.Get_mx() > ix) sx = m.Get_mx(), sy = m.Get_my();
    float len = std::hypot(ex - sx, ey - sy), y = sy;
    float s = std::sin(DegToRad(m.m_fAngle));
    // Keeps the division by the sine below finite; a level anchor then stays in its starting layer
    // for practically any length.
    if (std::fabs(s) < 0.0001f) s = 0.001f;
    const float perim = kPi * m.m_nHoleDia / 1000.0f;
    float T = 0;
    for (int j = std::max(p.Get_TuCeng_id(y, 0), 0); j < p.m_nNum && len > 0; ++j) {
      float top, bottom;
      p.Get_Y1_Y2(j, top, bottom);
      // Length inside this layer. At 30° and 2 m above the layer's bottom it is 2 / 0.5 = 4 m, so
      // 6 m of bond leave 2 m for the next layer. The last layer takes all that remains.
      const float lk = (y - bottom) / s, l = (j == p.m_nNum - 1 || lk > len) ? len : lk;
      T += perim * p.m_TuCeng[j].m_fQsMaoGan * l;
      len -= l, y = bottom;
    }
    // T is the force of one anchor; the horizontal spacing spreads it over a metre of wall.
    force[i] = T / m.m_fSpaceH;
  }
  return w.m_nMaoGanNum;
}

namespace {
void Common(const CTDQData& w, WaiBuResult& r) {
  r.W = Get_HoldfastQiang_Weight(w, r.xG, r.yG);
  r.Ea = Get_HoldfastQiang_Ea(w);
  // The ratio is measured down from the top, so 2/3 puts the earth pressure at a third of the
  // height.
  r.zE = (1 - w.m_fEaRatio) * Hw(w);
  r.Q = Get_HoldfastQiang_Q_Load(w, r.xQ);
}

// N is the vertical force and M its moment about the foot of the face, positive when it holds the
// block, so M / N is the distance of the resultant from there.
void Bearing(const CTDQData& w, WaiBuResult& r, double N, double M) {
  const double B = w.m_fCalWidth;
  if (M <= 0 || N <= 0) {
    // The resultant at or beyond the toe: the block overturns, no base pressure holds it.
    r.e = static_cast<float>(B / 2), r.pmax = 1e10f, r.pmin = 0;
  } else {
    // For B = 6, N = 600 and M = 1500 the resultant stands at 2.5, so e = 0.5 and the edges carry
    // 150 and 50. Beyond B/6 the base would need tension, so the pressure becomes a triangle three
    // times M / N long: M = 900 gives 266.7 over 4.5 m.
    r.e = static_cast<float>(B / 2 - M / N);
    if (r.e <= B / 6) {
      r.pmax = static_cast<float>(N / B * (1 + 6 * std::fabs(r.e) / B)), r.pmin = static_cast<float>(N / B * (1 - 6 * std::fabs(r.e) / B));
    } else {
      r.pmax = static_cast<float>(2 * N * N / (3 * M)), r.pmin = 0;
    }
  }
  r.pavg = (r.pmin + r.pmax) / 2;
  // A pressure equal to its limit counts as failed, unlike the safety factors, which pass on
  // equality.
  r.avgOk = r.pavg < w.m_fFak - 0.0001f;
  r.maxOk = r.pmax < 1.2f * w.m_fFak - 0.0001f;
}
}  // namespace

WaiBuResult WaiBuJiSuan_GB(const CTDQData& w) {
  WaiBuResult r;
  Common(w, r);
  const float h = Hw(w), B = w.m_fCalWidth;
  float zw = 0;
  if (h > w.m_fWaterDepthOut) {
    const float hh = h - w.m_fWaterDepthOut;
    // The water's triangle, half of 10 × hh², acts a third of hh above the base.
    r.Pw = 5 * hh * hh, zw = 0.333f * hh;
  }
  std::vector<float> F;
  Get_HoldfastQiangMaoGanForce(w, F);
  const float d = DegToRad(w.m_fDelta), a = DegToRad(w.m_fQiangAlfa), a0 = DegToRad(w.m_fJiDiAngle);
  const float Ex = r.Ea * std::cos(d), Ez = r.Ea * std::sin(d);
  const float xE = B - r.zE * CotAlfa(w);
  // Moments about the foot of the face: weight, surcharge and the downward part of the earth
  // pressure hold the block, while the horizontal push and the water turn it over.
  double M = r.W * r.xG + Ez * xE - Ex * r.zE + r.Q * r.xQ - r.Pw * zw, N = r.W + Ez + r.Q;
  double Rh = 0, Rv = 0, Mf = 0;
  for (size_t j = 0; j < F.size(); ++j) {
    const float aj = DegToRad(w.m_MaoGan[j].m_fAngle);
    M += F[j] * ArmOf(w.m_MaoGan[j], 0), N += F[j] * std::sin(aj);
    // The moment for the bearing check is taken about x = 0, but the one for overturning about
    // m_fLq, so each anchor needs two arms.
    Rh += F[j] * std::cos(aj), Rv += F[j] * std::sin(aj), Mf += F[j] * ArmOf(w.m_MaoGan[j], w.m_fLq);
  }
  Bearing(w, r, N, M);
  // For sliding, forces are split normal to and along the base, which is tilted by a0. Weight and
  // surcharge then work against the push through their sine parts.
  const double Gn = r.W * std::cos(a0), Gt = r.W * std::sin(a0), Qn = r.Q * std::cos(a0), Qt = r.Q * std::sin(a0);
  const double Ean = r.Ea * std::cos(a - a0 - d), Eat = r.Ea * std::sin(a - a0 - d);
  // When the anchors and the tilt outweigh the push, the floor gives a very large factor instead
  // of a negative one that would fail the check.
  const double D = std::max(Eat - Gt - Qt + r.Pw - Rh, 0.00001);
  r.Ks = static_cast<float>((Gn + Qn + Ean + Rv) * w.m_fMuBase / D);
  const double Exp = r.Ea * std::sin(a - d), Ezp = r.Ea * std::cos(a - d);
  const double Mr = (r.xG - w.m_fLq) * r.W + (xE - w.m_fLq) * Ezp + (r.xQ - w.m_fLq) * r.Q + Mf;
  double Mo = Exp * (r.zE - B * std::tan(a0)) + r.Pw * zw;
  if (Mo < 0.00001) Mo = 0.0001;
  r.Kt = static_cast<float>(Mr / Mo);
  r.slideOk = r.Ks > w.m_fKs - 0.0001f;
  // The bearing lines already fail a resultant beyond the toe; this line says how its
  // factor compares, so it never prints a factor above the required one as short of it.
  r.overturnOk = r.Kt > w.m_fKt - 0.0001f;
  r.ok = 1;
  return r;
}

// Takes weight, surcharge and earth pressure only; anchors and water pressure do not enter this
// rule.
WaiBuResult WaiBuJiSuan_YB(const CTDQData& w) {
  WaiBuResult r;
  Common(w, r);
  const float B = w.m_fCalWidth, d = DegToRad(w.m_fDelta);
  // Here the moment is about the middle of the base, with the opposite sign to the GB one:
  // positive presses on the front edge. The weight has no term, as it is taken to act at
  // mid-width.
  const double M = r.Ea * r.zE - (r.xQ - B / 2) * r.Q;
  const double p0 = (r.Q + r.W) / B, dp = M / (B * B / 6);
  r.pmax = static_cast<float>(p0 + dp), r.pmin = static_cast<float>(p0 - dp);
  r.e = static_cast<float>(M / std::max(r.Q + r.W, 0.001f));
  if (r.e >= B / 2) r.pmax = 1e10f;  // beyond the toe nothing bears the block
  r.pavg = (r.pmin + r.pmax) / 2;
  r.avgOk = r.pavg < w.m_fFak - 0.0001f;
  r.maxOk = r.pmax < 1.2f * w.m_fFak - 0.0001f;
  const double ex = std::max(r.Ea * std::cos(d), 0.00001f);
  r.Ks = static_cast<float>((r.W + r.Q + r.Ea * std::sin(d)) * w.m_fMuBase / ex);
  // The factor 1.5 comes from arms of (B − m_fLq) / 2 for the weights and a third of the height
  // for the push, so zE plays no part in it.
  r.Kt = static_cast<float>(1.5 * (B - w.m_fLq) * (r.W + r.Q + 2 * r.Ea * std::sin(d)) / std::max(Hw(w) * ex, 0.00001));
  r.slideOk = r.Ks > w.m_fKs - 0.0001f;
  // The bearing lines already fail a resultant beyond the toe; this line says how its
  // factor compares, so it never prints a factor above the required one as short of it.
  r.overturnOk = r.Kt > w.m_fKt - 0.0001f;
  r.ok = 1;
  return r;
}

namespace {
// The result block and the four checks of one rule (0 the foundation code, 1 YB 9258-97).
void OutWaiBu(const CTDQData& w, FILE* fp, int rule, const WaiBuResult& r) {
  // The earth pressure is a force a metre of wall: it is printed in kN/m, not kPa.
  std::fprintf(fp, "\n[ 外部稳定计算结果 ]\n\n");
  // Each rule writes the block in its own words and columns.
  static const char* const kBlock[2][6] = {
      {"重力:                         %10.1f(kN)\n", "重心坐标:                (%8.3f,%8.3f）\n", "超载:                         %10.1f(kN)\n",
       "超载作用点x坐标:              %10.3f(m)\n", "土压力:                       %10.1f(kN/m)\n", "土压力作用点y坐标:            %10.3f(m)\n"},
      {"重力:                       %10.1f(kN)\n", "重心坐标:              (%8.3f,%8.3f）\n", "超载:                       %10.1f(kN/m)\n",
       "超载作用点x坐标:              %10.3f(m)\n", "土压力:                      %10.1f(kN/m)\n", "土压力作用点y坐标:            %10.3f(m)\n"}};
  // The order and the number of values in the calls below must match the formats of both rows; the
  // second format takes two numbers.
  const char* const* f = kBlock[rule];
  std::fprintf(fp, f[0], r.W);
  std::fprintf(fp, f[1], r.xG, r.yG);
  std::fprintf(fp, f[2], r.Q);
  std::fprintf(fp, f[3], r.xQ);
  std::fprintf(fp, f[4], r.Ea);
  std::fprintf(fp, f[5], r.zE);
  if (rule == 1) std::fprintf(fp, "\n[ 地基承载力验算 ]\n\n");
  char buf[200];
  std::snprintf(buf, sizeof buf, r.avgOk ? "基底平均压力设计值           %10.1f(kPa) < %.1f\n" : "基底平均压力设计值            %10.1f(kPa) > %.1f\n", r.pavg, w.m_fFak);
  Line(fp, r.avgOk, buf);
  std::snprintf(buf, sizeof buf, r.maxOk ? "基底边缘最大压力设计值       %10.1f(kPa) < 1.2*%.1f\n" : "基底边缘最大压力设计值        %10.1f(kPa) > 1.2*%.1f\n", r.pmax, w.m_fFak);
  Line(fp, r.maxOk, buf);
  std::snprintf(buf, sizeof buf, r.slideOk ? "抗滑安全系数:                  %8.3f      > %.3f\n" : "抗滑安全系数:                  %8.3f      < %.3f\n", r.Ks, w.m_fKs);
  Line(fp, r.slideOk, buf);
  std::snprintf(buf, sizeof buf, r.overturnOk ? "抗倾覆安全系数:                %8.3f      > %.3f\n" : "抗倾覆安全系数:                 %8.3f      < %.3f\n", r.Kt, w.m_fKt);
  Line(fp, r.overturnOk, buf);
}
}  // namespace

// Either pointer may be null. The return value says that the calculation ran, not that the checks
// passed; those are in the result's flags.
int WaiBuSlipcalYanSuan_GBJ7_89(const CTDQData& w, FILE* fp, WaiBuResult* out) {
  const WaiBuResult r = WaiBuJiSuan_GB(w);
  if (fp) OutWaiBu(w, fp, 0, r);
  if (out) *out = r;
  return 1;
}

int WaiBuSlipcalYanSuan_YB9258_97(const CTDQData& w, FILE* fp, WaiBuResult* out) {
  const WaiBuResult r = WaiBuJiSuan_YB(w);
  if (fp) OutWaiBu(w, fp, 1, r);
  if (out) *out = r;
  return 1;
}

int WaiBuSlipcalYanSuan(const CTDQData& w, FILE* fp, WaiBuResult* out) {
  // Without a file nothing is calculated and out stays untouched.
  if (!fp) return -1;
  // Any setting other than 1 falls to the first rule, which also keeps the index into the rule
  // names at 0 or 1.
  const int rule = w.m_nWBFangFa == 1 ? 1 : 0;
  std::fprintf(fp, "\n[ 外部稳定计算参数 ]\n\n");
  std::fprintf(fp, "所依据的规程：  %s\n", G_strWBWDFangFa[rule].GetString());
  std::fprintf(fp, "土钉墙计算宽度:                          %8.3f(m)\n", w.m_fCalWidth);
  std::fprintf(fp, "墙后地面的倾角:                          %8.1f(度)\n", w.m_fDiMianBeta);
  std::fprintf(fp, "墙背倾角:                                %8.1f(度)\n", w.m_fQiangAlfa);
  std::fprintf(fp, "土与墙背的摩擦角:                        %8.1f(度)\n", w.m_fDelta);
  std::fprintf(fp, "土与墙底的摩擦系数:                      %8.3f\n", w.m_fMuBase);
  std::fprintf(fp, "墙趾距坡脚的距离:                        %8.3f(m)\n", w.m_fLq);
  std::fprintf(fp, "墙底地基承载力:                          %8.1f(kPa)\n", w.m_fFak);
  std::fprintf(fp, "抗水平滑动安全系数：                     %8.3f\n", w.m_fKs);
  std::fprintf(fp, "抗倾覆安全系数：                         %8.3f\n", w.m_fKt);
  // The checks of the rule the book names.
  return rule == 1 ? WaiBuSlipcalYanSuan_YB9258_97(w, fp, out) : WaiBuSlipcalYanSuan_GBJ7_89(w, fp, out);
}

}  // namespace nalc
