// The wedge's calculation entry, its book head and the three targets.
#include <cmath>

#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "stereodatakit/vector_calc.h"
#include "wedge_item.h"
#include "wedge_support.h"

namespace {
using namespace wedge;
using VC = CVectorCalculation;

// A root of the closed forms that the load or anchor has driven below zero:
// the formula has no real answer there, so the wedge's answer is refused
// rather than printed as "nan".
bool Root(float radicand, float& out) {
  // Written as a negated >= so that a NaN radicand, for which the comparison is false, is refused
  // along with the negative ones.
  if (!(radicand >= 0)) return false;
  out = std::sqrt(radicand);
  return true;
}

// Indexed by m_nTarget, so the order must match the switch in Calculate.
const char* const kTargets[] = {"安全系数", "给定安全系数，求最小锚杆(索)拉力", "给定荷载值，求最小安全系数"};
const char* const kStars = "**********************************************************************\n";
const char* const kDashes = "----------------------------------------------------------------------\n";
}  // namespace

// Tests the input and then runs the full vector analysis with a null book, so a wedge the analysis
// refuses is turned down before a report is begun. Calculate itself repeats just the target test,
// so this check belongs before it.
int CRockWedgeItem::CheckCrackDistance() const {
  if (m_nTarget < 0 || m_nTarget > 2) return Refuse("错误：计算目标只能是0、1或2！");
  // L matters only with the crack switched on: a limit of 35 refuses the default L of 40, while
  // without a crack the same L passes.
  if (m_bCrack && GetCrackLimit() < m_fL) return Refuse("错误：张裂缝距离不合适！请更改L值后再算。");
  // A friction angle of 90° or more has no tangent a plane can take.
  if (!(m_PlaneA.fPhi >= 0 && m_PlaneA.fPhi < 90)) return Refuse("错误：平面A的内摩擦角应大于等于0度并小于90度！");
  if (!(m_PlaneB.fPhi >= 0 && m_PlaneB.fPhi < 90)) return Refuse("错误：平面B的内摩擦角应大于等于0度并小于90度！");
  WedgeTerms w;
  return CalcWedgeTerms(w, nullptr);
}

int CRockWedgeItem::Calculate(FILE* fp) const {
  if (!fp) return -1;
  if (m_nTarget < 0 || m_nTarget > 2) return Refuse("错误：计算目标只能是0、1或2！");
  WriteReportHead(fp);
  int r = 0;
  switch (m_nTarget) {
    case 0: r = CalcSafetyFactor(fp); break;
    case 1: r = CalcMinAnchorForce(fp); break;
    default: r = CalcMinSafetyFactorForLoad(fp); break;
  }
  // The targets' positive results are verdicts written into the book (the
  // wedge loses contact, the load is too large, no regular least force); only
  // a refused analysis or a root without a real value fails the calculation.
  return r < 0 ? r : 0;
}

int CRockWedgeItem::WriteReportHead(FILE* fp) const {
  if (!fp) return -1;
  std::fprintf(fp, "%s", kStars);
  std::fprintf(fp, "计算项目：%s\n", m_strName.GetString());
  std::fprintf(fp, "%s", kStars);
  std::fprintf(fp, "%s", kDashes);
  std::fprintf(fp, "[ 计算简图 ]\n");
  std::fprintf(fp, "%s", kDashes);
  // The book takes its sketch from the DXF of result 0, the first entry that SetFileName adds.
  VarnothScript(fp, (CString("InsertDxf=") + GetDxfFileName(0)).GetString());
  std::fprintf(fp, "\n--------------------------------------------------------------------\n");
  std::fprintf(fp, "[ 计算条件 ]\n");
  std::fprintf(fp, "%s", kDashes);
  // The range is tested again because this public method can be called without Calculate, and
  // kTargets has just three entries.
  std::fprintf(fp, "计算目标：             %s\n", m_nTarget >= 0 && m_nTarget <= 2 ? kTargets[m_nTarget] : "");
  std::fprintf(fp, m_bCrack ? "是否考虑张裂隙：       是\n" : "是否考虑张裂隙：       否\n");
  if (m_bCrackWater) {
    std::fprintf(fp, "是否考虑裂隙水：       是\n");
    std::fprintf(fp, "水压调整系数  ：       %.3f\n", m_fWaterFactor);
  } else {
    std::fprintf(fp, "是否考虑裂隙水：       否\n");
  }
  std::fprintf(fp, m_bOverhang ? "边坡是否倒悬：         是\n" : "边坡是否倒悬：         否\n");
  if (m_nTarget == 1) std::fprintf(fp, "计算用安全系数：   %10.3f\n", m_fRequiredFS);
  std::fprintf(fp, "岩体的容重：         %10.3f(kN/m3)\n", m_fGamma);
  std::fprintf(fp, "H：                  %10.3f(m)\n", m_fH);
  std::fprintf(fp, "L：                  %10.3f(m)\n", m_fL);
  if (m_bQuake) {
    std::fprintf(fp, "地震加速度系数：     %10.3f\n", m_fKh);
    std::fprintf(fp, "地震作用综合系数：   %10.3f\n", m_fCz);
    std::fprintf(fp, "抗震重要性系数：     %10.3f\n", m_fCi);
  } else {
    std::fprintf(fp, "不考虑地震作用!\n");
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "平面          倾角    倾向    粘聚力   内摩擦角  荷载值\n");
  std::fprintf(fp, "              (°)    (°)     (kPa)    (°)     (MN)\n");
  std::fprintf(fp, "平面A        %5.1f   %6.1f  %7.1f  %7.1f    ---      \n", m_PlaneA.fDip, m_PlaneA.fDipDir, m_PlaneA.fC,
               m_PlaneA.fPhi);
  std::fprintf(fp, "平面B        %5.1f   %6.1f  %7.1f  %7.1f    ---      \n", m_PlaneB.fDip, m_PlaneB.fDipDir, m_PlaneB.fC,
               m_PlaneB.fPhi);
  std::fprintf(fp, "边坡顶面     %5.1f   %6.1f     ---      ---     ---\n", m_Top.fDip, m_Top.fDipDir);
  std::fprintf(fp, "边坡坡面     %5.1f   %6.1f     ---      ---     ---\n", m_Face.fDip, m_Face.fDipDir);
  if (m_bCrack) std::fprintf(fp, "裂隙面       %5.1f   %6.1f     ---      ---     ---     \n", m_CrackPlane.fDip, m_CrackPlane.fDipDir);
  // The anchor row is left out where the anchor is the unknown. For target 2 the load row shows a
  // size but no direction, since that calculation finds the worst direction itself.
  if (m_nTarget != 1)
    std::fprintf(fp, "锚杆(索)力   %5.1f   %6.1f     ---      --- %8.2f  \n", m_Anchor.fDip, m_Anchor.fDipDir, MN(m_fT));
  if (m_nTarget == 2)
    std::fprintf(fp, "外荷载         ---      ---     ---      --- %8.2f  \n", MN(m_fE));
  else
    std::fprintf(fp, "外荷载       %5.1f   %6.1f     ---      --- %8.2f  \n", m_Load.fDip, m_Load.fDipDir, MN(m_fE));
  if (m_bQuake) std::fprintf(fp, "地震力       %5.1f   %6.1f     ---      ---      ---      \n", m_Quake.fDip, m_Quake.fDipDir);
  std::fprintf(fp, "\n--------------------------------------------------------------------\n");
  std::fprintf(fp, "[ 计算结果 ]\n");
  std::fprintf(fp, "%s", kDashes);
  return 1;
}

// ------------------------------------------------------------------ target 0

int CRockWedgeItem::CalcSafetyFactor(FILE* fp) const {
  // The targets share this start: the terms first, then Contact with the forces that are known.
  // The signs of the two-plane reactions Na and Nb then choose which set of results applies; a
  // negative one means that plane has let go.
  WedgeTerms w;
  if (CalcWedgeTerms(w, fp) != 0) return -1;
  const float Eq = GetSeismicForce();
  const WedgeContact c = Contact(w, m_fT, m_fE, Eq);
  std::fprintf(fp, "\n十、平面A和平面B的有效法向反力\n");
  std::fprintf(fp, "平面A的法向压力：    %10.1f(MN)\n", MN(c.Na));
  std::fprintf(fp, "平面B的法向压力：    %10.1f(MN)\n", MN(c.Nb));
  // Neither plane carries the wedge, so no factor is printed. The 1 is a verdict, which Calculate
  // turns into 0.
  if (c.Na < 0 && c.Nb < 0) {
    std::fprintf(fp, "楔形体与两个面都失去接触,停止计算!\n");
    return 1;
  }
  // Cases are chosen from the kN values, not the printed ones: -40 kN prints as -0.0 MN yet still
  // counts as lost contact. A reaction of exactly 0 beside a positive one falls into the two-plane
  // branch.
  if (c.Na > 0 && c.Nb < 0) {
    std::fprintf(fp, "楔形体与B面失去接触！\n");
    std::fprintf(fp, "A面上法向反力Na：    %10.1f(MN)\n", MN(c.NaA));
    std::fprintf(fp, "Na在x轴向分力Sx：    %10.1f(MN)\n", MN(c.Sx));
    std::fprintf(fp, "Na在y轴向分力Sy：    %10.1f(MN)\n", MN(c.Sy));
    std::fprintf(fp, "Na在z轴向分力Sz：    %10.1f(MN)\n", MN(c.Sz));
    std::fprintf(fp, "下滑力Sa：           %10.1f(MN)\n", MN(c.Sa));
    std::fprintf(fp, "抗滑力Qa：           %10.1f(MN)\n", MN(c.Qa));
    std::fprintf(fp, "安全系数F：          %10.3f\n", SafetyFactor(c.Qa, c.Sa));
  } else if (c.Na < 0 && c.Nb > 0) {
    std::fprintf(fp, "楔形体与A面失去接触！\n");
    std::fprintf(fp, "B面上法向反力Nb：    %10.1f(MN)\n", MN(c.NbB));
    std::fprintf(fp, "Nb在x轴向分力Sx：    %10.1f(MN)\n", MN(c.Tx));
    std::fprintf(fp, "Nb在y轴向分力Sy：    %10.1f(MN)\n", MN(c.Ty));
    std::fprintf(fp, "Nb在z轴向分力Sz：    %10.1f(MN)\n", MN(c.Tz));
    std::fprintf(fp, "下滑力Sb：           %10.1f(MN)\n", MN(c.Sb));
    std::fprintf(fp, "抗滑力Qb：           %10.1f(MN)\n", MN(c.Qb));
    std::fprintf(fp, "安全系数F：          %10.3f\n", SafetyFactor(c.Qb, c.Sb));
  } else {
    std::fprintf(fp, "楔形体与A、B两面接触！\n");
    std::fprintf(fp, "下滑力S：            %10.1f(MN)\n", MN(c.S));
    std::fprintf(fp, "抗滑力Q：            %10.1f(MN)\n", MN(c.Q));
    std::fprintf(fp, "安全系数F：          %10.3f\n", SafetyFactor(c.Q, c.S));
  }
  return 0;
}

// ------------------------------------------------------------------ target 1

int CRockWedgeItem::CalcMinAnchorForce(FILE* fp) const {
  WedgeTerms w;
  if (CalcWedgeTerms(w, fp) != 0) return -1;
  const float Eq = GetSeismicForce();
  const float F = m_fRequiredFS;
  const float tA = TanDeg(m_PlaneA.fPhi), tB = TanDeg(m_PlaneB.fPhi);
  // Contact is solved with T = 0 even if m_fT holds a force, because T is what this target looks
  // for. The external load and the quake stay in.
  const WedgeContact c = Contact(w, 0.0f, m_fE, Eq);
  const float N1 = c.Na, N2 = c.Nb;
  std::fprintf(fp, "\n十、计算结果\n");
  std::fprintf(fp, "T=0时A面法向反力N1'：%10.1f(MN)\n", MN(N1));
  std::fprintf(fp, "T=0时B面法向反力N2'：%10.1f(MN)\n", MN(N2));

  // t1 is for sliding on plane A, t2 on plane B, t3 on both; T is in kN, the angles in degrees. t1
  // and t2 are filled only when the opposite plane has a negative reaction.
  struct Candidate {
    float T = 0, psi = 0, alpha = 0;
  } t1, t2, t3;
  // The candidate of sliding on one plane. Plane B's listing prints its
  // driving force after the zero test, as the book has always shown it.
  auto single = [&](const char* const* text, float N, float Sx, float Sy, float Sz, float S, float Q, float tanPhi,
                    bool forcesLate, Candidate& out) {
    // text holds 13 entries in a fixed order: heading, six force formats, three warnings, three
    // result formats. Each format takes one float, so both tables must keep this order.
    std::fprintf(fp, "%s", text[0]);
    std::fprintf(fp, text[1], MN(N));
    std::fprintf(fp, text[2], MN(Sx));
    std::fprintf(fp, text[3], MN(Sy));
    std::fprintf(fp, text[4], MN(Sz));
    if (!forcesLate) {
      std::fprintf(fp, text[5], MN(S));
      std::fprintf(fp, text[6], MN(Q));
    }
    // With S = 1000 kN, Q = 900 kN, F = 1.5 and 20° of friction, den = sqrt(2.25 + 0.1325) =
    // 1.5435 and T = 600 / 1.5435 = 388.7 kN. T comes out negative when Q is already larger than S
    // * F.
    float den = std::sqrt(F * F + tanPhi * tanPhi);
    Guard(den, text[7]);
    out.T = (S * F - Q) / den;
    // S and Sy are guarded only after T is formed, so T uses the true S. Both are by-value copies,
    // and the WedgeContact they came from keeps its numbers.
    Guard(S, text[8]);
    Guard(Sy, text[9]);
    out.psi = Deg(std::atan(tanPhi / F) - std::asin(Clamp1(Sz / S)));
    out.alpha = Trend(Sx, Sy);
    if (forcesLate) {
      std::fprintf(fp, text[5], MN(S));
      std::fprintf(fp, text[6], MN(Q));
    }
    std::fprintf(fp, text[10], MN(out.T));
    std::fprintf(fp, text[11], out.psi);
    std::fprintf(fp, text[12], out.alpha);
  };
  // A negative reaction on B leaves plane A to carry the wedge, so the A-only results go in; the
  // N1 test below is the mirror case. With both negative, both candidates are worked out.
  if (N2 < 0) {
    static const char* const kA[] = {"\n锚杆(索)锚固力为零时，N2' < 0\n", "A面上法向反力Na'：   %10.1f(MN)\n",
                                     "Na'在x轴向分力Sx：   %10.1f(MN)\n", "Na'在y轴向分力Sy：   %10.1f(MN)\n",
                                     "Na'在z轴向分力Sz：   %10.1f(MN)\n", "下滑力Sa'：          %10.1f(MN)\n",
                                     "抗滑力Qa'：          %10.1f(MN)\n", "警告：计算T1时分母为零！",
                                     "警告：计算T1时Sa为零！", "警告：计算T1时Sy为零！",
                                     "锚杆(索)锚固力T1：   %10.1f(MN)\n", "锚固力倾向ψt1：     %10.1f(°)\n",
                                     "锚固力倾角αt1：     %10.1f(°)\n\n"};
    single(kA, c.NaA, c.Sx, c.Sy, c.Sz, c.Sa, c.Qa, tA, false, t1);
  }
  if (N1 < 0) {
    static const char* const kB[] = {"\n锚杆(索)锚固力为零时，N1' < 0\n", "B面上法向反力Nb'：   %10.1f(MN)\n",
                                     "Nb'在x轴向分力Sx：   %10.1f(MN)\n", "Nb'在y轴向分力Sy：   %10.1f(MN)\n",
                                     "Nb'在z轴向分力Sz：   %10.1f(MN)\n", "下滑力Sb'：          %10.1f(MN)\n",
                                     "抗滑力Qb'：          %10.1f(MN)\n", "警告：计算T2时分母为零！",
                                     "警告：计算T2时Sb为零！", "警告：计算T2时Sy为零！",
                                     "锚杆(索)锚固力T2：   %10.1f(MN)\n", "锚固力倾向ψt2：     %10.1f(°)\n",
                                     "锚固力倾角αt2：     %10.1f(°)\n\n"};
    single(kB, c.NbB, c.Tx, c.Ty, c.Tz, c.Sb, c.Qb, tB, true, t2);
  }

  const float S0 = w.nu * (w.W * w.i.z - m_fE * w.we - Eq * w.wq - w.V * w.w5);
  // A negative N1 or N2 enters with its sign: contact on both planes is only assumed here and is
  // tested further down, once T3 is known.
  const float Q0 = N1 * tA + N2 * tB + m_PlaneA.fC * w.A1 + m_PlaneB.fC * w.A2;
  std::fprintf(fp, "\n假设施加T后楔形体与两面接触！\n");
  std::fprintf(fp, "T=0时下滑力S'：      %10.1f(MN)\n", MN(S0));
  std::fprintf(fp, "T=0时抗滑力Q'：      %10.1f(MN)\n", MN(Q0));
  float X = 0;
  // F * F + w.B takes the place that F * F + tanPhi * tanPhi has in the one-plane form. A negative
  // value refuses the whole target, even if T1 or T2 is already in the book.
  if (!Root(F * F + w.B, X)) return Refuse("错误：F*F + B < 0，不能求出锚固力！");
  std::fprintf(fp, "Χ：                 %10.3f\n", X);
  Guard(X, "警告：X = 0！");
  t3.T = (S0 * F - Q0) / X;
  std::fprintf(fp, "锚杆(索)锚固力T3：   %10.1f(MN)\n", MN(t3.T));
  SVector d3 = (w.i * (w.nu * F) - w.k * (w.rho * tA) - w.l * (w.mu * tB)) / X;
  std::fprintf(fp, "锚固力矢量X分量tx：  %10.3f\n", d3.x);
  std::fprintf(fp, "锚固力矢量Y分量ty：  %10.3f\n", d3.y);
  std::fprintf(fp, "锚固力矢量Z分量tz：  %10.3f\n", d3.z);
  Guard(d3.y, "警告：ty = 0！");
  // z points up, so its sign is turned to make a plunge below the horizontal positive: z = -0.5
  // gives 30°.
  t3.psi = Deg(std::asin(Clamp1(-d3.z)));
  // Trend divides by y, hence the guard above. Its result lies between -90° and 270°: (1, -1)
  // gives 135°, (-1, 1) gives -45°.
  t3.alpha = Trend(d3.x, d3.y);
  std::fprintf(fp, "锚固力方向倾角ψt3： %10.1f(°)\n", t3.psi);
  std::fprintf(fp, "锚固力方向倾向αt3： %10.1f(°)\n", t3.alpha);
  const float s = VC::MultipleNumeric(w.a, d3), v = VC::MultipleNumeric(w.b, d3);
  std::fprintf(fp, "S：                  %10.3f\n", s);
  std::fprintf(fp, "V：                  %10.3f\n", v);
  // The reactions change in proportion to T, so the values for T = 0 need only this added part and
  // not a second call to Contact.
  const float N1t = N1 + t3.T * w.rho * (w.r * v - s);
  const float N2t = N2 + t3.T * w.mu * (w.r * s - v);
  std::fprintf(fp, "A面上法向反力N1：    %10.1f(MN)\n", MN(N1t));
  std::fprintf(fp, "B面上法向反力N2：    %10.1f(MN)\n\n", MN(N2t));
  // T3 rests on both planes staying pressed. If one does not, the target ends here without a
  // minimum, even when T1 or T2 was found.
  if (N1t < 0 || N2t < 0) {
    if (N1t < 0) std::fprintf(fp, "N1 < 0\n");
    if (N2t < 0) std::fprintf(fp, "N2 < 0\n");
    std::fprintf(fp, "未能计算出正常结果,停止计算！");
    // The book is the answer: it tells the engineer why no least force is given.
    return 0;
  }
  std::fprintf(fp, "将安全系数提高到%.3f所需的最小锚固力Tmin为:\n", F);
  const Candidate* pick = nullptr;
  // N1 and N2 are still the reactions for T = 0, whose signs also decided which candidates were
  // filled, so no branch compares an untouched zero force. Equal forces go to the one-plane
  // candidate.
  if (N1 > 0 && N2 > 0) pick = &t3;
  else if (N1 > 0 && N2 < 0) pick = t1.T <= t3.T ? &t1 : &t3;
  else if (N1 < 0 && N2 > 0) pick = t2.T <= t3.T ? &t2 : &t3;
  else if (N1 < 0 && N2 < 0) {
    if (t1.T <= t2.T) pick = t1.T <= t3.T ? &t1 : &t3;
    else pick = t2.T <= t3.T ? &t2 : &t3;
  }
  // A normal reaction exactly zero names no contact case and so no least force.
  if (!pick) return 0;
  std::fprintf(fp, "Tmin：               %10.1f(MN)\n", MN(pick->T));
  std::fprintf(fp, "倾角：               %10.1f(°)\n", pick->psi);
  std::fprintf(fp, "倾向：               %10.1f(°)\n", pick->alpha);
  return 0;
}

// ------------------------------------------------------------------ target 2

int CRockWedgeItem::CalcMinSafetyFactorForLoad(FILE* fp) const {
  WedgeTerms w;
  if (CalcWedgeTerms(w, fp) != 0) return -1;
  const float Eq = GetSeismicForce();
  const float E = m_fE, T = m_fT;
  const float tA = TanDeg(m_PlaneA.fPhi), tB = TanDeg(m_PlaneB.fPhi);
  // The load is left out at first: its size is given, but its worst direction is still to be
  // found. The anchor acts with its given force.
  const WedgeContact c = Contact(w, T, 0.0f, Eq);
  const float N1 = c.Na, N2 = c.Nb;
  std::fprintf(fp, "\n 十、结果\n");
  std::fprintf(fp, "E=0时A面法向反力N1'：%10.1f(MN)\n", MN(N1));
  std::fprintf(fp, "E=0时B面法向反力N2'：%10.1f(MN)\n", MN(N2));
  if (N1 < 0 && N2 < 0) {
    std::fprintf(fp, "施加E之前已有F=0,停止计算!");
    return 1;
  }
  // fmax catches a radicand that rounding has taken just below zero when the cross term cancels
  // the two squares.
  float D = std::sqrt(std::fmax(0.0f, N1 * N1 + N2 * N2 + 2 * Sgn(w.m * w.n) * N1 * N2 * w.r));
  std::fprintf(fp, "D：                  %10.1f(MN)\n", MN(D));
  if (D < kZero) {
    tell_error(1, "警告：D = 0!");
    D = kZero;
  }
  const float sm = Sgn(w.m), sn = Sgn(w.n);
  const float psiE = Deg(std::asin(Clamp1(-(sm * N1 * w.a.z + sn * N2 * w.b.z) / D)));
  const float alphaE = Trend(sm * N1 * w.a.x + sn * N2 * w.b.x, sm * N1 * w.a.y + sn * N2 * w.b.y);
  std::fprintf(fp, "ψe：                %10.2f(°)\n", psiE);
  std::fprintf(fp, "αe：                %10.2f(°)\n", alphaE);
  // D is the load at which contact is about to go: with D = 5000 kN, a load of 5001 kN ends here
  // with factor 0, while exactly 5000 goes on.
  if (E > D) {
    std::fprintf(fp, "E > D, 施加E后,楔形体和两个面上都失去了接触,F=0,停止计算!\n");
    return 1;
  }

  // One plane: the factor under the load and the direction of that load.
  auto onePlane = [&](const char* const* text, float N, float Sx, float Sy, float Sz, float S, float Q, float tanPhi) {
    // text has 13 entries as in CalcMinAnchorForce, but in another order: entry 7 is the factor
    // without the load, 9 the factor with it, and 8 and 10 are warnings.
    std::fprintf(fp, "%s", text[0]);
    std::fprintf(fp, text[1], MN(N));
    std::fprintf(fp, text[2], MN(Sx));
    std::fprintf(fp, text[3], MN(Sy));
    std::fprintf(fp, text[4], MN(Sz));
    std::fprintf(fp, text[5], MN(S));
    std::fprintf(fp, text[6], MN(Q));
    const float F0 = SafetyFactor(Q, S);
    std::fprintf(fp, text[7], F0);
    if (F0 < 1) {
      std::fprintf(fp, "施加E=0,已有安全系数F<1,停止计算!");
      return 1;
    }
    // With S = 1000, Q = 1500, E = 200 and 20° of friction, den = 960000, root = 1541.8 and F =
    // (1500000 - 308362) / 960000 = 1.24, down from 1.5. With E = 0 the formula gives back Q / S.
    float den = S * S - E * E;
    Guard(den, "警告：分母为零！");
    float root = 0;
    // The radicand turns negative once E is so far above S that (E * E - S * S) * tanPhi * tanPhi
    // exceeds Q * Q.
    if (!Root(Q * Q + (S * S - E * E) * tanPhi * tanPhi, root))
      return Refuse("错误：施加E后的安全系数无实数解，停止计算！");
    float F = (S * Q - E * root) / den;
    Guard(S, text[8]);
    Guard(Sy, "警告：Sy = 0!");
    std::fprintf(fp, text[9], F);
    // Guarded after printing, so the book keeps the true F while the division by F below stays
    // possible.
    Guard(F, text[10]);
    // The terms stand in the opposite order to the anchor's in CalcMinAnchorForce, and the trend
    // is turned half round: for equal S and F the worst load points against the best anchor.
    const float psi = Deg(std::asin(Clamp1(Sz / S)) - std::atan(tanPhi / F));
    // The worst load pushes against the sliding force S.
    const float alpha = Trend(-Sx, -Sy);
    std::fprintf(fp, text[11], psi);
    std::fprintf(fp, text[12], alpha);
    return 1;
  };
  if (N1 > 0 && N2 < 0) {
    static const char* const kA[] = {"E=0时楔形体与B面失去接触！\n", "A面上法向反力Na'：   %10.1f(MN)\n",
                                     "Na'在x轴向分力Sx：   %10.1f(MN)\n", "Na'在y轴向分力Sy：   %10.1f(MN)\n",
                                     "Na'在z轴向分力Sz：   %10.1f(MN)\n", "下滑力Sa'：          %10.1f(MN)\n",
                                     "抗滑力Qa'：          %10.1f(MN)\n", "安全系数F1'：        %10.3f\n",
                                     "警告：Sa = 0!", "施加E后的安全系数F1：%10.3f\n", "警告：F1 = 0!",
                                     "E的倾角ψe1：        %10.2f(°)\n", "E的倾向αe1：        %10.2f(°)\n"};
    return onePlane(kA, c.NaA, c.Sx, c.Sy, c.Sz, c.Sa, c.Qa, tA);
  }
  if (N1 < 0 && N2 > 0) {
    static const char* const kB[] = {"E=0时楔形体与A面失去接触！\n", "B面上法向反力Nb'：   %10.1f(MN)\n",
                                     "Nb'在x轴向分力Sx：   %10.1f(MN)\n", "Nb'在y轴向分力Sy：   %10.1f(MN)\n",
                                     "Nb'在z轴向分力Sz：   %10.1f(MN)\n", "下滑力Sb'：          %10.1f(MN)\n",
                                     "抗滑力Qb'：          %10.1f(MN)\n", "安全系数F2'：        %10.3f\n",
                                     "警告：Sb = 0!", "施加E后的安全系数F2：%10.3f\n", "警告：F2 = 0!",
                                     "E的倾角ψe2：        %10.2f(°)\n", "E的倾向αe2：        %10.2f(°)\n"};
    return onePlane(kB, c.NbB, c.Tx, c.Ty, c.Tz, c.Sb, c.Qb, tB);
  }

  // Reached when both reactions are positive or one is exactly 0. The E term is absent because the
  // load is still zero here.
  const float S0 = w.nu * (w.W * w.i.z - T * w.w - Eq * w.wq - w.V * w.w5);
  const float Q0 = N1 * tA + N2 * tB + m_PlaneA.fC * w.A1 + m_PlaneB.fC * w.A2;
  const float F0 = SafetyFactor(Q0, S0);
  std::fprintf(fp, "E=0时楔形体与A、B两面接触！\n");
  std::fprintf(fp, "下滑力S：            %10.1f(MN)\n", MN(S0));
  std::fprintf(fp, "抗滑力Q：            %10.1f(MN)\n", MN(Q0));
  std::fprintf(fp, "安全系数F3''：       %10.3f\n", F0);
  if (F0 < 1) {
    std::fprintf(fp, "施加E=0,已有安全系数F<1,停止计算!");
    return 1;
  }
  float den = S0 * S0 - E * E;
  Guard(den, "警告：分母为零！");
  float root = 0;
  // The same root as in onePlane, with w.B where tanPhi * tanPhi stood.
  if (!Root(Q0 * Q0 + (S0 * S0 - E * E) * w.B, root)) return Refuse("错误：施加E后的安全系数无实数解，停止计算！");
  const float F3 = (S0 * Q0 - E * root) / den;
  float X = 0;
  if (!Root(F3 * F3 + w.B, X)) return Refuse("错误：施加E后的安全系数无实数解，停止计算！");
  std::fprintf(fp, "施加E后的安全系数F3：%10.3f\n", F3);
  std::fprintf(fp, "X：                  %10.3f\n", X);
  Guard(X, "警告：X = 0！");
  // This is the anchor direction d3 with F3 in place of F and the sign reversed, so it can be
  // formed only once F3 is known.
  SVector e3 = -(w.i * (F3 * w.nu) - w.k * (w.rho * tA) - w.l * (w.mu * tB)) / X;
  std::fprintf(fp, "E方向矢量X分量ex：   %10.3f\n", e3.x);
  std::fprintf(fp, "E方向矢量Y分量ey：   %10.3f\n", e3.y);
  std::fprintf(fp, "E方向矢量Z分量ez：   %10.3f\n", e3.z);
  Guard(e3.y, "警告：ey = 0!");
  const float psi = Deg(std::asin(Clamp1(-e3.z)));
  const float alpha = Trend(e3.x, e3.y);
  std::fprintf(fp, "E的倾角ψe3：        %10.2f(°)\n", psi);
  std::fprintf(fp, "E的倾向αe3：        %10.2f(°)\n", alpha);
  const float se = VC::MultipleNumeric(w.a, e3), ve = VC::MultipleNumeric(w.b, e3);
  std::fprintf(fp, "Se：                 %10.3f\n", se);
  std::fprintf(fp, "Ve：                 %10.3f\n", ve);
  const float N1e = N1 + E * w.rho * (w.r * ve - se);
  const float N2e = N2 + E * w.mu * (w.r * se - ve);
  std::fprintf(fp, "\n施加E后\n");
  std::fprintf(fp, "A面上法向反力N1：    %10.1f(MN)\n", MN(N1e));
  std::fprintf(fp, "B面上法向反力N2：    %10.1f(MN)\n", MN(N2e));
  // The outcome is only reported: F3 stays in the book and the target still returns 0 when a
  // reaction has become negative under the load.
  std::fprintf(fp, N1e >= 0 && N2e >= 0 ? "校核N1 > 0  N2 > 0满足！\n" : "校核N1 > 0  N2 > 0不满足！\n");
  return 0;
}
