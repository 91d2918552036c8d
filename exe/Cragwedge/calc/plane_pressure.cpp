// Rock pressure on a retaining structure and the safety-factor curves of the
// simple planar item.
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "plane_item.h"

namespace {
// Angles are kept in degrees in the item; every trigonometric call in the pressure formulas needs
// this factor first.
constexpr double kDeg = 0.017453292;

// Shared exit for the design branches, which cannot distribute a force over zero anchors. The
// error code is cleared after the message, so the caller learns of the refusal from the -1 alone.
int RefuseNoAnchors() {
  tell_error(301, "错误：锚杆(索)数量为零，请选定锚杆(索)数量后再计算！");
  JS_ERROR_CODE = 0;
  return -1;
}

// A floor that keeps the pressure formulas finite; the item's value is left alone.
double Floored(float v) { return v < 1e-5f ? 1e-5 : double(v); }

// A null fp writes nothing, so a pressure can be computed silently. kq is a pointer because the
// two-step formula has no surcharge factor and passes null to drop that line.
void WritePressureLines(FILE* fp, double eta, const double* kq, double Ka, double Ea) {
  if (!fp) return;
  std::fprintf(fp, "η:                       %8.3f\n", eta);
  if (kq) std::fprintf(fp, "kq:                       %8.3f\n", *kq);
  std::fprintf(fp, "主动侧压力系数:           %8.3f\n", Ka);
  std::fprintf(fp, "岩石压力:                 %8.1f(kN)\n", Ea);
}
}  // namespace

// Wedge pressure on a wall inclined at m_fWallAlpha. The full pressure Ea goes to the book, but
// the return value is its horizontal component, which is what the callers add to the horizontal
// load. The plane must be steeper than the top surface, since sin(th - b) is a divisor.
double CRockPlaneItem::ActivePressure631(FILE* fp) {
  const double gamma = m_fGamma, H = m_fSlopeHeight;
  const double aw = m_fWallAlpha * kDeg, b = m_fTopAngle * kDeg, dw = m_fWallDelta * kDeg;
  const double th = (m_bThetaAdjusted ? m_fCheckedTheta : m_fTheta) * kDeg, phi = m_fPhi * kDeg;
  // Dimensionless cohesion term: c = 25, gamma = 25 and H = 10 give 50 / 250 = 0.2.
  const double eta = 2 * m_fC / (gamma * H);
  // Surcharge expressed as a magnification of the weight. With a level top the sines cancel: q =
  // 100, gamma = 25 and H = 10 give 1 + 200 / 250 = 1.8.
  const double kq = 1 + 2 * m_fQ * std::sin(aw) * std::cos(b) / (gamma * H * std::sin(aw + b));
  double Ka = std::sin(aw + b) / (std::sin(aw) * std::sin(aw) * std::sin(aw - dw + th - phi) * std::sin(th - b)) *
              (kq * std::sin(aw + th) * std::sin(th - phi) - eta * std::sin(aw) * std::cos(phi));
  // Enough cohesion turns the bracket negative, meaning the wedge stands by itself; the wall then
  // gets zero pressure, not a pull.
  if (Ka < 0) Ka = 0;
  const double Ea = 0.5 * gamma * H * H * Ka;
  WritePressureLines(fp, eta, &kq, Ka, Ea);
  // The angle is the tilt of Ea from the horizontal. For a vertical wall (90) with 3 degrees of
  // wall friction it is 3, so Ea = 1000 returns about 998.6.
  return Ea * std::cos((90 - m_fWallAlpha + m_fWallDelta) * kDeg);
}

// Same wedge with the seismic angle rho added to the driving term and its cosine in the divisor;
// rho = 0 brings back the static formula. The seismic switch is not read here, so the caller
// decides whether this version applies.
double CRockPlaneItem::ActivePressure631Seismic(FILE* fp) {
  const double gamma = Floored(m_fGamma), H = Floored(m_fSlopeHeight);
  const double aw = m_fWallAlpha * kDeg, b = m_fTopAngle * kDeg, dw = m_fWallDelta * kDeg;
  const double th = (m_bThetaAdjusted ? m_fCheckedTheta : m_fTheta) * kDeg, phi = m_fPhi * kDeg;
  const double rho = m_fSeisAngle * kDeg;
  const double eta = 2 * m_fC / (gamma * H);
  const double kq = 1 + 2 * m_fQ * std::sin(aw) * std::cos(b) / (gamma * H * std::sin(aw + b));
  double Ka = std::sin(aw + b) /
              (std::cos(rho) * std::sin(aw) * std::sin(aw) * std::sin(aw - dw + th - phi) * std::sin(th - b)) *
              (kq * std::sin(aw + th) * std::sin(th - phi + rho) - eta * std::sin(aw) * std::cos(phi) * std::cos(rho));
  if (Ka < 0) Ka = 0;
  const double Ea = 0.5 * gamma * H * H * Ka;
  WritePressureLines(fp, eta, &kq, Ka, Ea);
  return Ea * std::cos((90 - m_fWallAlpha + m_fWallDelta) * kDeg);
}

// Variant for a stepped face, built from the heights of the first and third segments; the second
// one's height is not read. With fewer than three segments h2 is zero and the step term vanishes.
double CRockPlaneItem::TwoStepActivePressure(FILE* fp) {
  const double gamma = Floored(m_fGamma), H = Floored(m_fSlopeHeight);
  const double th = (m_bThetaAdjusted ? m_fCheckedTheta : m_fTheta) * kDeg, phi = m_fPhi * kDeg;
  const double h2 = m_nSegCount >= 3 ? m_Segs[2][1] : 0.0;
  const double Ht = m_Segs[0][1] + (m_nSegCount >= 3 ? m_Segs[2][1] : 0.0);
  const double eta = 2 * m_fC / (gamma * H);
  // The step term takes off the weight missing above the bench. Heights of 10 and 5 give 2 * 25 /
  // 225 = 0.222, subtracted from cot(th). The floor under Ht * Ht keeps the division finite when
  // both heights are zero.
  double Ka = std::tan(th - phi) * (std::cos(th) / std::sin(th) - 2 * h2 * h2 / std::max(Ht * Ht, 1e-10)) -
              eta * std::cos(phi) / (std::cos(th - phi) * std::sin(th));
  if (Ka < 0) Ka = 0;
  const double Ea = 0.5 * gamma * H * H * Ka;
  WritePressureLines(fp, eta, nullptr, Ka, Ea);
  return Ea * std::cos((90 - m_fWallAlpha + m_fWallDelta) * kDeg);
}

// Scales the wedge pressure by m_fStaticFactor, adds the external loads, then either compares the
// result with the given anchors (target 0) or designs anchors for it. The book must be open,
// because these lines are written without a null test.
int CRockPlaneItem::CalcStaticPressure(FILE* fp) {
  // Ratio of horizontal to vertical stress at rest, used to turn the vertical load into a
  // horizontal one; 0.25 gives 0.333. Poisson's ratio must stay below 1.
  const double K0 = m_fPoisson / (1 - m_fPoisson);
  // The pressure is taken with the seismic angle whatever the seismic switch:
  // the angle carries the earthquake, so no inertia force is added below.
  const double E0 = ActivePressure631Seismic(fp);
  std::fprintf(fp, "静止岩石压力：          %10.1f(kN)\n", E0 * m_fStaticFactor);
  std::fprintf(fp, "水平外荷载：            %10.1f(kN)\n", m_fPx);
  std::fprintf(fp, "竖向外荷载：            %10.1f(kN)\n", m_fPy);
  if (m_bSeismic) {
    float x1, y1, x2, y2;
    // A negative geometry result means there is no block, and the end point is then not used. The
    // weight is for the book only and does not enter E.
    const float Wq = GetSlidingGeometry(x1, y1, x2, y2) < 0 ? 0.0f : WeightAboveSegment(0, 0, x1, y1, 'g');
    std::fprintf(fp, "地震作用计算岩石重量：  %10.1f(kN)\n", Wq);
    std::fprintf(fp, "水平地震作用：          %10.1f(kN)\n", 0.0);
  }
  // For example E0 = 300, factor 1.2, Px = 20, Py = 30 and K0 = 1/3 give 360 + 20 + 10 = 390.
  const double E = E0 * m_fStaticFactor + m_fPx + K0 * m_fPy;
  if (m_nPressureTarget == 0) {
    double Fh = 0;
    for (int j = 0; j < m_nAnchorCount; ++j) {
      const float F = AnchorForce(j);
      std::fprintf(fp, "锚杆(索)%d锚固力：       %10.1f(kN)\n", j + 1, F);
      float s = m_Anchors[j].fHSpacing;
      if (s < 1e-6f) {
        tell_error1(201, "锚杆(索)%d的水平间距<=0!", j + 1);
        // Only the local copy is replaced, to keep the division below finite; the item keeps its
        // input.
        s = 0.001f;
      }
      // One anchor's force is spread over its spacing to get a value per metre of slope: a level
      // anchor of 200 kN every 2.5 m counts as 80.
      Fh += std::cos(m_Anchors[j].fAngle * kDeg) * F / s;
    }
    std::fprintf(fp, "每沿米水平锚固力：       %10.1f(kN)\n", Fh);
    // A negative remainder means that the anchors hold more than the pressure.
    std::fprintf(fp, "剩余水平岩石压力：       %10.1f(kN)\n", E - Fh);
    return 0;
  }
  if (m_nAnchorCount <= 0) return RefuseNoAnchors();
  // An inclined tendon resists only with the cosine of its dip, so the axial force must be larger.
  // E = 390, design factor 1.5 and 15 degrees give 585 / 0.966, about 606.
  const float P = float(E * m_fDesignK / std::cos(m_fAnchorAngle * kDeg));
  std::fprintf(fp, "总水平岩石压力：        %10.1f(kN)\n", E);
  std::fprintf(fp, "设计安全系数：          %10.3f\n", m_fDesignK);
  std::fprintf(fp, "每沿米所需锚固力为：    %10.1f(kN)\n", P);
  // Only -2 from the design is passed on as a failure; other results count as done.
  return DesignAnchors(P, fp) == -2 ? -1 : 0;
}

// Final stage for the methods whose loads are all horizontal. In the check branch it reports total
// pressure and total anchorage per metre without forming their difference, and spacings under 1 mm
// are raised to 1 mm silently.
int CRockPlaneItem::HorizontalAnchorage(double E, FILE* fp) {
  if (Target() == 0) {
    double Fh = 0;
    for (int j = 0; j < m_nAnchorCount; ++j) {
      const float F = AnchorForce(j);
      std::fprintf(fp, "锚杆(索)%d锚固力：       %10.1f(kN)\n", j + 1, F);
      Fh += std::cos(m_Anchors[j].fAngle * kDeg) * F / std::max(m_Anchors[j].fHSpacing, 0.001f);
    }
    std::fprintf(fp, "总水平岩石压力：        %10.1f(kN)\n", E);
    std::fprintf(fp, "每沿米总水平锚固力：    %10.1f(kN)\n", Fh);
    return 0;
  }
  if (m_nAnchorCount <= 0) return RefuseNoAnchors();
  const float P = float(E * m_fDesignK / std::cos(m_fAnchorAngle * kDeg));
  std::fprintf(fp, "总水平岩石压力：        %10.1f(kN)\n", E);
  std::fprintf(fp, "设计安全系数：          %10.3f\n", m_fDesignK);
  std::fprintf(fp, "每沿米所需总锚固力：    %10.1f(kN)\n", P);
  return DesignAnchors(P, fp) == -2 ? -1 : 0;
}

int CRockPlaneItem::CalcActivePressure631(FILE* fp) {
  const double Eh = m_bSeismic ? ActivePressure631Seismic(fp) : ActivePressure631(fp);
  std::fprintf(fp, "岩石压力水平分力：      %10.1f(kN)\n", Eh);
  std::fprintf(fp, "水平外荷载：            %10.1f(kN)\n", m_fPx);
  std::fprintf(fp, "竖向外荷载：            %10.1f(kN)\n", m_fPy);
  const double E = Eh + m_fPx;
  return HorizontalAnchorage(E, fp);
}

// Balances forces along the sliding plane instead of horizontally, using the real block cut out by
// GetSlidingGeometry. Without a block, weight and base length are zero and the remaining loads are
// still processed.
int CRockPlaneItem::CalcActivePressure632(FILE* fp) {
  float x1, y1, x2, y2;
  const int kind = GetSlidingGeometry(x1, y1, x2, y2);
  const double theta = (m_bThetaAdjusted ? m_fCheckedTheta : m_fTheta) * kDeg, phi = m_fPhi * kDeg;
  const double L = kind < 0 ? 0.0 : GetVectorLength(x1, y1);
  const double W = kind < 0 ? 0.0 : WeightAboveSegment(0, 0, x1, y1, 'g');
  // With the quake the wedge's seismic angle gives the pressure, and the
  // block's inertia is added to the driving force besides.
  const double Ep = m_bSeismic ? ActivePressure631Seismic(fp)
                               : W * std::tan(theta - phi) - m_fC * L * std::cos(phi) / std::cos(theta - phi);
  // V pushes on the crack face and enters T below; U is written to the book only.
  float V, U;
  GetCrackWaterForces(V, U);
  std::fprintf(fp, "岩体重量：            %10.1f(kN)\n", W);
  std::fprintf(fp, "岩石压力：            %10.1f(kN)\n", Ep);
  std::fprintf(fp, "水平外荷载：          %10.1f(kN)\n", m_fPx);
  std::fprintf(fp, "竖向外荷载：          %10.1f(kN)\n", m_fPy);
  // The coefficient is zero when the seismic switch is off, so T needs no separate case.
  const double Q = SeismicCoefficient() * W;
  if (m_bSeismic) std::fprintf(fp, "水平地震作用：        %10.1f(kN)\n", Q);
  std::fprintf(fp, "侧面裂隙水压力：      %10.1f(kN)\n", V);
  std::fprintf(fp, "底面裂隙水压力：      %10.1f(kN)\n", U);
  // Horizontal forces count with cos(theta), the vertical load with sin(theta), and Ep is taken
  // whole. On a 60 degree plane Px = 100 adds 50 and Py = 100 adds 86.6.
  const double T = Ep + Q * std::cos(theta) + m_fPx * std::cos(theta) + m_fPy * std::sin(theta) + V * std::cos(theta);
  if (Target() == 0) {
    double R = 0;
    for (int j = 0; j < m_nAnchorCount; ++j) {
      const float F = AnchorForce(j);
      std::fprintf(fp, "锚杆(索)%d锚固力：     %10.1f(kN)\n", j + 1, F);
      // Anchor dip and plane dip add up to the angle between tendon and plane: 15 and 30 degrees
      // leave cos 45 = 0.707 of the force. Past 90 degrees the share becomes negative.
      R += std::cos(m_Anchors[j].fAngle * kDeg + theta) * F / std::max(m_Anchors[j].fHSpacing, 0.001f);
    }
    std::fprintf(fp, "总下滑力：            %10.1f(kN)\n", T);
    std::fprintf(fp, "总抗滑力：            %10.1f(kN)\n", R);
    std::fprintf(fp, "剩余下滑力：          %10.1f(kN)\n", T - R);
    return 0;
  }
  if (m_nAnchorCount <= 0) return RefuseNoAnchors();
  // Inverse of the projection used in the check, with the common design dip in place of each
  // anchor's own. The two dips must sum to less than 90 degrees for a positive force.
  const float P = float(T * m_fDesignK / std::cos(m_fAnchorAngle * kDeg + theta));
  std::fprintf(fp, "总下滑力：            %10.1f(kN)\n", T);
  std::fprintf(fp, "设计安全系数：        %10.3f\n", m_fDesignK);
  std::fprintf(fp, "每沿米所需锚固力：    %10.1f(kN)\n", P);
  return DesignAnchors(P, fp) == -2 ? -1 : 0;
}

int CRockPlaneItem::CalcTwoStepPressure(FILE* fp) {
  const double Eh = TwoStepActivePressure(fp);
  std::fprintf(fp, "岩石压力水平分力：      %10.1f(kN)\n", Eh);
  std::fprintf(fp, "水平外荷载：            %10.1f(kN)\n", m_fPx);
  std::fprintf(fp, "竖向外荷载：            %10.1f(kN)\n", m_fPy);
  const double E = Eh + m_fPx;
  return HorizontalAnchorage(E, fp);
}

// ------------------------------------------------------------------ curves

int CRockPlaneItem::DrawCurve(int n, const float* ks, const float* xs, float kTop, float xLow, float xHigh,
                              const char* label) {
  if (G_strWorkPath.IsEmpty()) return 0;  // no work folder: nothing is written
  auto canvas = std::make_unique<CBase_SGT>();
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->Write_Tables();
  // The argument of the curve is the safety factor: it runs along the
  // vertical axis, the varied quantity along the horizontal one.
  canvas->Draw_Curve(0, 0, n, ks, xs, 0, kTop, xLow, xHigh, 100, 100, 10, 10, "安全系数", label, 1, 0, 0);
  canvas->SetCurColor("3");
  // The second pass repeats the data and ranges of the first and differs in colour and flags; the
  // ranges must match or the two would not coincide.
  canvas->Draw_Curve(0, 0, n, ks, xs, 0, kTop, xLow, xHigh, 100, 100, 10, 10, "安全系数", label, 0, 1, 0);
  const CString path = G_strWorkPath + GetDxfFileName(1);
  return canvas->Write_MemDxf_To_File(path) ? 0 : -1;
}

// The letter is joined directly to the work path, so the path must end with its separator. Kind
// 'A' with number 3 yields A3.SKZ in that folder.
CString CRockPlaneItem::VariantPath(char kind, int number) const {
  // The numbers are the points of the curve, so that a variant is found from its point.
  CString p;
  p.Format(kind == 'A' ? "%sA%d.SKZ" : "%sH%d.SKZ", G_strWorkPath.GetString(), number);
  return p;
}

// Varies the water depth from an empty to a full crack in eleven steps. It changes this item
// itself, not a copy, so target and depth are saved first and put back after the loop; an early
// return between would leave the item altered.
int CRockPlaneItem::CalcCrackWaterCurve(FILE* fp) {
  float x1, y1, x2, y2;
  if (GetSlidingGeometry(x1, y1, x2, y2) != 2) return std::fprintf(fp, "错误：张裂隙不成立！"), -1;
  const float Dc = y2 - y1;
  if (Dc < 1e-6f) return std::fprintf(fp, "错误：张裂隙深度太浅！"), -1;
  const int target = m_nLeTarget;
  const float depth = m_fCrackWaterDepth;
  m_nLeTarget = 0;
  std::fprintf(fp, "裂隙水深(m)      安全系数\n");
  float ks[11], xs[11], kmax = 0;
  for (int q = 0; q <= 10; ++q) {
    m_fCrackWaterDepth = q / 10.0f * Dc;
    // The cap of 10 applies to the table as well as the drawing here; the other two curves print
    // the uncapped factor.
    const float K = std::min(GetSafetyFactor(nullptr), 10.0f);
    kmax = std::max(kmax, K);
    std::fprintf(fp, "%10.3f\t%10.3f\n", m_fCrackWaterDepth, K);
    // The depth is negated so that the axis runs from -Dc, the full crack, to 0, the dry one.
    ks[q] = K, xs[q] = -m_fCrackWaterDepth;
  }
  m_nLeTarget = target;
  m_fCrackWaterDepth = depth;
  return DrawCurve(11, ks, xs, kmax, -Dc, 0, "裂隙水埋深(m)");
}

// Works on a copy whose face is reduced to one straight segment of the full height, so the item is
// untouched. Layer sections only cause a notice; the curve is still calculated.
int CRockPlaneItem::CalcSlopeAngleCurve(FILE* fp) {
  auto variant = std::make_unique<CRockPlaneItem>(*this);
  variant->m_nLeTarget = 0;
  variant->m_nSegCount = 1;
  variant->m_Segs[0][1] = m_fSlopeHeight;
  if (m_nSectionCount > 0) {
    tell_error(301, "提示：本项计算只适合于等厚岩层的情况！");
    JS_ERROR_CODE = 0;
  }
  std::fprintf(fp, "    坡角(度)     安全系数\n");
  float ks[20], xs[20], kmax = 0;
  for (int i = 0; i < 20; ++i) {
    // Starts one step above the plane's dip, since a face at that dip would leave no block. For a
    // dip of 30 the points are 33, 36 and so on up to 90.
    const float a = m_fTheta + (i + 1) / 20.0f * (90.0f - m_fTheta);
    variant->m_Segs[0][0] = m_fSlopeHeight / std::tan(a * kRad);
    const float K = variant->GetSafetyFactor(nullptr);
    std::fprintf(fp, "%10.1f\t%10.3f\n", a, K);
    ks[i] = std::min(K, 10.0f), xs[i] = a;
    kmax = std::max(kmax, ks[i]);
    if (!G_strWorkPath.IsEmpty()) {
      CString path = VariantPath('A', i + 1);
      // SaveData takes a writable char pointer, hence the named string and its buffer.
      variant->SaveData(path.GetBuffer());
    }
  }
  return DrawCurve(20, ks, xs, kmax, 0, 90, "坡角(度)");
}

// Raises the slope in eleven points up to m_fMaxCurveHeight by extending the last segment at its
// own gradient. Each variant is computed from this item's unchanged values, so the steps do not
// accumulate.
int CRockPlaneItem::CalcSlopeHeightCurve(FILE* fp) {
  auto variant = std::make_unique<CRockPlaneItem>(*this);
  variant->m_nLeTarget = 0;
  const float xc0 = SumSegmentWidths();
  const int last = m_nSegCount - 1;
  // Horizontal run per metre of rise; the last segment must have a height.
  const float r = m_Segs[last][0] / m_Segs[last][1];
  const float D = m_fMaxCurveHeight - m_fSlopeHeight;
  const float xk = xc0 + m_fCrackDistance;
  std::fprintf(fp, "     坡高(m)      安全系数\n");
  float ks[11], xs[11], kmax = 0;
  for (int i = 0; i <= 10; ++i) {
    const float dh = i / 10.0f * D, sx = dh * r;
    variant->m_fSlopeHeight = m_fSlopeHeight + dh;
    variant->m_Segs[last][0] = m_Segs[last][0] + sx;
    variant->m_Segs[last][1] = m_Segs[last][1] + dh;
    // The distance is measured from the crest, which moves out by sx, so subtracting sx keeps the
    // crack at xk. With r = 0.5 and dh = 10, a distance of 8.8 becomes 3.8.
    variant->m_fCrackDistance = m_fCrackDistance - sx;
    const float rise = variant->GetSlopeYAtX(xk, 0) - GetSlopeYAtX(xk, 0);
    // The water level stays put while the ground above the crack rises, so the depth grows by that
    // rise, at most dh.
    variant->m_fCrackWaterDepth = m_fCrackWaterDepth + std::min(dh, rise);
    const float xcv = variant->SumSegmentWidths();
    for (int s = 0; s < m_nSectionCount; ++s) {
      const float x = m_Sections[s].fX;
      if (x <= xc0) continue;
      // Beyond the new crest the ground rises by the full dh; between old and new crest it rises
      // only as far as the extended face. The first layer absorbs the difference, leaving deeper
      // ones as they are.
      const float up = x > xcv ? dh : std::min(dh, variant->GetSlopeYAtX(x, 0) - GetSlopeYAtX(x, 0));
      variant->m_Sections[s].fThick[0] = m_Sections[s].fThick[0] + up;
    }
    // Only the first spacing takes the added height; the later anchors keep their distances from
    // one another.
    if (m_nAnchorCount > 0) variant->m_Anchors[0].fVSpacing = m_Anchors[0].fVSpacing + dh;
    const float K = variant->GetSafetyFactor(nullptr);
    std::fprintf(fp, "%10.1f\t%10.3f\n", m_fSlopeHeight + dh, K);
    ks[i] = std::min(K, 10.0f), xs[i] = m_fSlopeHeight + dh;
    kmax = std::max(kmax, ks[i]);
    if (!G_strWorkPath.IsEmpty()) {
      CString path = VariantPath('H', i + 1);
      variant->SaveData(path.GetBuffer());
    }
  }
  // The factor 1.2 leaves a margin above the highest point and to the right of the last one.
  return DrawCurve(11, ks, xs, 1.2f * kmax, 0, 1.2f * m_fMaxCurveHeight, "坡高(m)");
}
