// The general and Sarma methods of the complex planar item, its drivers (safety
// factor, critical acceleration, k-kc curve) and its calculation book.
#include <algorithm>
#include <cmath>
#include <memory>

#include "complex_item.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"

namespace {
constexpr const char kNoRange[] = "错误：在给定安全系数搜索范围内，不能达到Kc接近于零！请改变搜索范围。";
constexpr const char kSingular[] = "错误：通用方法的平衡方程组奇异，无法求出临界加速度系数！";

// Reports the text as an error, sets JS_ERROR_CODE back to zero and returns -1. A driver can
// therefore end with "return Fail(...)", and its caller learns of the failure from the return
// value.
int Fail(const char* text) {
  tell_error(301, text);
  JS_ERROR_CODE = 0;
  return -1;
}

// The caller chooses red from the unrounded value, so -0.04 appears as a red -0.0. The format must
// take exactly one double; text beyond 63 characters is cut off.
void WriteValue(FILE* fp, double v, bool red, const char* fmt) {
  char text[64];
  std::snprintf(text, sizeof text, fmt, v);
  if (red) VarnothScript_Text(fp, text, 255, 1.0f);
  else std::fputs(text, fp);
}
}  // namespace

// ------------------------------------------------------------------ general method

void CRockComplexItem::AssembleGeneral(float k, double* A, double* b) {
  // Builds the dense, row-major system A x = b with 4n - 1 unknowns: kc, N and T for the first
  // unit, then N, T, E and X for each later one. Entries that stay zero are not written, so the
  // caller must pass a zeroed matrix. With n = 5 there are 19 unknowns, and the last unit owns
  // columns 15 to 18. A changed numbering must also be changed in ExtractForces.
  const int n = m_nUnitCount, m = 4 * n - 1;
  auto col = [](int i, int which) {  // which: 0 N, 1 T, 2 E, 3 X
    // Column 0 belongs to kc, so the first unit uses columns 1 and 2. It has no left side and
    // hence no E or X; -1 marks that case, and the i >= 1 guards below keep it from being used as
    // an index.
    if (i == 0) return which < 2 ? 1 + which : -1;
    return which < 2 ? 4 * i - 1 + which : 4 * i + 1 + (which - 2);
  };
  // The first unit has three equations, each later one four: vertical balance, horizontal balance,
  // base strength and left side strength. That gives 3 + 4(n - 1) = 4n - 1 rows, as many as there
  // are unknowns.
  auto row = [](int i, int eq) { return i == 0 ? eq : 4 * i - 1 + eq; };
  auto at = [&](int r, int c) -> double& { return A[size_t(r) * m + c]; };
  for (int i = 0; i < n; ++i) {
    const CRockUnit& u = m_Units[i];
    const double W = GetUnitWeight(i), U = GetBaseWaterForce(i), Fv = VerticalSeismicForce(i);
    const double al = UnitAngle(i) * kRad, L = UnitLength(i);
    float Rx, Ry;
    GetUnitAnchorForces(i, Rx, Ry);
    const double tanPhi = std::tan(u.fPhi * kRad);
    // The plane between units i - 1 and i keeps its angle and strength in unit i - 1. The outer
    // ends of the chain have no such plane and get angle zero.
    const double dL = i >= 1 ? m_Units[i - 1].fDelta * kRad : 0.0, dR = i < n - 1 ? u.fDelta * kRad : 0.0;
    const int rN = row(i, 0), rH = row(i, 1), rS = row(i, 2);
    at(rN, col(i, 0)) = std::cos(al);
    at(rN, col(i, 1)) = std::sin(al);
    // The horizontal seismic load is kc times the weight. It stands on the left of the equation
    // with the unknown kc, which is how the solution yields the critical acceleration directly.
    at(rH, 0) = -W;
    at(rH, col(i, 0)) = -std::sin(al);
    at(rH, col(i, 1)) = std::cos(al);
    if (i >= 1) {
      at(rN, col(i, 2)) = -std::sin(dL);
      at(rN, col(i, 3)) = std::cos(dL);
      at(rH, col(i, 2)) = std::cos(dL);
      at(rH, col(i, 3)) = std::sin(dL);
    }
    if (i < n - 1) {
      // The forces on the right side are the E and X of the next unit with opposite signs. Sharing
      // these columns is what couples the units, so the signs here must mirror those of the left
      // side above.
      at(rN, col(i + 1, 2)) = std::sin(dR);
      at(rN, col(i + 1, 3)) = -std::cos(dR);
      at(rH, col(i + 1, 2)) = -std::cos(dR);
      at(rH, col(i + 1, 3)) = -std::sin(dR);
    }
    // Vertical loads count as positive downwards, so the vertical anchor part adds to the weight.
    // In the next row the horizontal anchor part is taken off the horizontal load.
    b[rN] = W + Fv + u.fV + Ry;
    b[rH] = u.fH - Rx;
    // This is T = (c L + (N - U) tan phi) / k multiplied by k. The factor k then stands as a plain
    // coefficient and nothing is divided by it.
    at(rS, col(i, 0)) = -tanPhi;
    at(rS, col(i, 1)) = k;
    b[rS] = u.fC * L - U * tanPhi;
    if (i >= 1) {
      const CRockUnit& left = m_Units[i - 1];
      // The same strength law for the left side, with E, X and the side water force in place of N,
      // T and U. Cohesion and friction come from the unit on the left, which owns the plane.
      const double tanL = std::tan(left.fPhii * kRad);
      const int rX = row(i, 3);
      at(rX, col(i, 2)) = -tanL;
      at(rX, col(i, 3)) = k;
      b[rX] = left.fCi * GetInnerPlaneLength(i) - GetSideWaterForce(i) * tanL;
    }
  }
}

void CRockComplexItem::ExtractForces(const double* x, double* N, double* T, double* E, double* X) const {
  // Undoes the column numbering of AssembleGeneral. The first unit has no left side, so its E and
  // X are set to zero instead of being read from x. Each output array needs room for one value per
  // unit.
  N[0] = x[1], T[0] = x[2], E[0] = X[0] = 0;
  for (int i = 1; i < m_nUnitCount; ++i) N[i] = x[4 * i - 1], T[i] = x[4 * i], E[i] = x[4 * i + 1], X[i] = x[4 * i + 2];
}

// Takes plain arrays of n values each and derives the effective forces N - U and E - Pw itself. A
// negative N, E or effective force is printed red, which the note under the table explains to the
// reader. A null file writes nothing, and with no units the notes are left out.
void WriteUnitForceTable(FILE* fp, int n, const double* N, const double* T, const double* E, const double* X,
                         const double* U, const double* Pw) {
  if (!fp) return;
  std::fprintf(fp, "\n编号\t\tNi\t\tNi'\t\tUi\t\tTi\t\tEi\t\tEi'\t\tPwi\t\tXi\n");
  for (int i = 0; i < n; ++i) {
    std::fprintf(fp, "%3d \t", i + 1);
    WriteValue(fp, N[i], N[i] < 0, " %8.1f \t");
    WriteValue(fp, N[i] - U[i], N[i] - U[i] < 0, " %8.1f \t");
    WriteValue(fp, U[i], false, " %8.1f \t");
    WriteValue(fp, T[i], false, " %8.1f \t");
    WriteValue(fp, E[i], E[i] < 0, E[i] < 0 ? " %8.1f \t" : "% 8.1f \t");
    WriteValue(fp, E[i] - Pw[i], E[i] - Pw[i] < 0, " %8.1f \t");
    WriteValue(fp, Pw[i], false, " %8.1f \t");
    std::fprintf(fp, " %8.1f\n", X[i]);
  }
  if (n < 1) return;
  std::fprintf(fp, "注:\n");
  std::fprintf(fp, "   1. Ni  ---  单元i中结构面上的正压力，    单位kN；\n");
  std::fprintf(fp, "   2. Ni' ---  单元i中结构面上的有效正压力，单位kN；\n");
  std::fprintf(fp, "   3. Ui  ---  单元i中结构面上的裂隙水压力，单位kN；\n");
  std::fprintf(fp, "   4. Ti  ---  单元i中结构面上的剪切力，    单位kN；\n");
  std::fprintf(fp, "   5. Ei  ---  单元i左侧面正压力，          单位kN；\n");
  std::fprintf(fp, "   6. Ei' ---  单元i左侧面有效正压力，      单位kN；\n");
  std::fprintf(fp, "   7. Pwi ---  单元i左侧面上的裂隙水压力，  单位kN；\n");
  std::fprintf(fp, "   8. Xi  ---  单元i左侧面剪切力，          单位kN。\n");
  std::fprintf(fp, "\t（注意：当Ni、Ni'、Ei、Ei'中任意一项出现负值，字体为红色时，此时计算理论不合适！）\n");
}

// The last note ends without punctuation or a line break. The caller closes the list, or goes on
// with notes 9 and 10, as WriteIntermediate does for the general method.
void WriteUnitParameterNotes(FILE* fp) {
  std::fprintf(fp, "   1. α    --- 条块i底面与水平面的夹角，    单位(度)；\n");
  std::fprintf(fp, "   2. L  --- 条块i底面的实际长度，        单位(m)；\n");
  std::fprintf(fp, "   3. Ui --- 条块i中底面裂隙水压力，      单位(kN)；\n");
  std::fprintf(fp, "   4. δ    --- 条块i左侧面与竖直面的夹角，  单位(度)；\n");
  std::fprintf(fp, "   5. d  --- 条块i左侧面实际长度，        单位(m)；\n");
  std::fprintf(fp, "   6. Pwi--- 条块i左侧面的裂隙水压力，    单位(kN)；\n");
  std::fprintf(fp, "   7. Wi --- 条块i重量，                  单位(kN)；\n");
  std::fprintf(fp, "   8. hw --- 条块i左侧面裂隙水头，        单位(m)");
}

void CRockComplexItem::WriteForceTable(const double* N, const double* T, const double* E, const double* X,
                                       FILE* fp) const {
  // The water forces are computed afresh from the geometry, so the effective forces in the table
  // match the ones the solvers used, provided the item has not changed in between.
  std::vector<double> U(m_nUnitCount), Pw(m_nUnitCount);
  for (int i = 0; i < m_nUnitCount; ++i) U[i] = GetBaseWaterForce(i), Pw[i] = GetSideWaterForce(i);
  WriteUnitForceTable(fp, m_nUnitCount, N, T, E, X, U.data(), Pw.data());
}

// Solves the balance for one trial factor k and returns kc, the first unknown. With a file, a
// nonzero print writes the matrix with its right side and solution, and zero writes the force
// table. When the system is singular it returns 0 and writes nothing. Since 0 is also a possible
// kc, a caller that needs to tell them apart must pass ok.
float CRockComplexItem::GeneralKc(float k, int print, FILE* fp, bool* ok) {
  const int n = m_nUnitCount, m = 4 * n - 1;
  std::vector<double> A(size_t(m) * m, 0.0), b(m, 0.0);
  AssembleGeneral(k, A.data(), b.data());
  // The solver works on these copies and leaves the solution in x. A and b stay as assembled, so
  // the matrix dump below can show the original system beside its solution.
  std::vector<double> copy = A, x = b;
  // A singular system has no kc: the caller reports it instead of using a number.
  const bool solved = New_gaussj(copy.data(), m, x.data(), 1) == 0;
  if (ok) *ok = solved;
  if (!solved) return 0.0f;
  if (print) {
    if (fp) {
      std::fprintf(fp, "\n[ 矩阵 ]\n\n");
      for (int r = 0; r < m; ++r) {
        for (int c = 0; c < m; ++c) std::fprintf(fp, "%10.3f", A[size_t(r) * m + c]);
        std::fprintf(fp, "%10.3f\t%10.3f\n", b[r], x[r]);
      }
    }
  } else if (fp) {
    std::vector<double> N(n), T(n), E(n), X(n);
    ExtractForces(x.data(), N.data(), T.data(), E.data(), X.data());
    WriteForceTable(N.data(), T.data(), E.data(), X.data(), fp);
  }
  return float(x[0]);
}

// ------------------------------------------------------------------ Sarma method

double CRockComplexItem::BaseStrengthTerm(int i, float k) const {
  // The part of the base resistance that does not depend on N, divided by k: (c L - U tan phi) /
  // k. It is negative when the water term outweighs cohesion. The lower bound on k avoids a
  // division by zero.
  if (i < 0 || i >= m_nUnitCount) return 0.0;
  k = std::max(k, 1e-6f);
  const CRockUnit& u = m_Units[i];
  return (u.fC * UnitLength(i) - GetBaseWaterForce(i) * std::tan(u.fPhi * kRad)) / k;
}

void CRockComplexItem::SideStrengthTerms(int i, float k, double& Sl, double& Sr) const {
  // The same cohesion and water term for the two side planes. Plane i lies left of unit i, so Sl
  // reads unit i - 1 and Sr reads unit i with plane i + 1. The outer sides of the first and last
  // unit keep the value zero.
  Sl = Sr = 0;
  if (i < 0 || i >= m_nUnitCount) return;
  k = std::max(k, 1e-6f);
  if (i >= 1) {
    const CRockUnit& l = m_Units[i - 1];
    Sl = (l.fCi * GetInnerPlaneLength(i) - GetSideWaterForce(i) * std::tan(l.fPhii * kRad)) / k;
  }
  if (i < m_nUnitCount - 1) {
    const CRockUnit& r = m_Units[i];
    Sr = (r.fCi * GetInnerPlaneLength(i + 1) - GetSideWaterForce(i + 1) * std::tan(r.fPhii * kRad)) / k;
  }
}

void CRockComplexItem::SarmaUnitTerms(int i, float k, double& a, double& p, double& e, double& Q, double& R,
                                      double& S) const {
  // Computes the coefficients of the recursion E[i+1] = a[i] - kc p[i] + E[i] e[i]. The load that
  // grows with kc is gathered in p and the remaining loads and strengths in a, so SarmaKc can
  // solve for kc without iterating. S is handed out for the printed table; the recursion itself
  // does not read it.
  k = std::max(k, 1e-6f);
  const int n = m_nUnitCount;
  const CRockUnit& u = m_Units[i];
  const double phiL = i >= 1 ? m_Units[i - 1].fPhii : 0.0, phiR = i < n - 1 ? u.fPhii : 0.0;
  const double dL = (i >= 1 ? m_Units[i - 1].fDelta : 0.0) * kRad, dR = (i < n - 1 ? u.fDelta : 0.0) * kRad;
  // Friction is reduced by k on the tangent, not on the angle. With phi = 45 degrees and k = 2
  // this gives atan(0.5), about 26.6 degrees, rather than 22.5.
  const double pb = std::atan(std::tan(u.fPhi * kRad) / k);
  const double pLm = std::atan(std::tan(phiL * kRad) / k), pRm = std::atan(std::tan(phiR * kRad) / k);
  const double al = UnitAngle(i) * kRad;
  const double W = GetUnitWeight(i), Fv = VerticalSeismicForce(i);
  double Sl, Sr;
  SideStrengthTerms(i, k, Sl, Sr);
  R = BaseStrengthTerm(i, k);
  Q = std::cos(pRm) / std::cos(pb - al + pRm - dR);
  a = Q * ((W + Fv + u.fV) * std::sin(pb - al) - u.fH * std::cos(pb - al) + R * std::cos(pb) +
           Sr * std::sin(pb - al - dR) - Sl * std::sin(pb - al - dL));
  p = Q * W * std::cos(pb - al);
  e = Q * std::cos(pb - al + pLm - dL) / std::cos(pLm);
  S = Sl;
}

// Gives kc for a trial factor k in closed form, then works back to the forces on each unit. A
// nonzero print selects the coefficient table, zero the force table, and a null file writes
// neither.
float CRockComplexItem::SarmaKc(float k, int print, FILE* fp) {
  if (k < 1e-6f) {
    tell_error(201, "警告：给定安全系数求kc时k小于等于0！");
    k = 1e-6f;
  }
  const int n = m_nUnitCount;
  std::vector<double> a(n), p(n), e(n), Q(n), R(n), S(n);
  for (int i = 0; i < n; ++i) SarmaUnitTerms(i, k, a[i], p[i], e[i], Q[i], R[i], S[i]);
  double num = 0, den = 0;
  // The side force beyond the last unit must be zero, and unrolling the recursion under that
  // condition gives kc. For three units it is (a2 + a1 e2 + a0 e1 e2) / (p2 + p1 e2 + p0 e1 e2).
  // The last unit has an empty product, which is why prod starts at 1.
  for (int i = 0; i < n; ++i) {
    double prod = 1;
    for (int j = i + 1; j < n; ++j) prod *= e[j];
    num += a[i] * prod, den += p[i] * prod;
  }
  // A vanishing denominator is reported and replaced, so the division stays finite and the run
  // goes on with a warning instead of an error.
  if (std::fabs(den) < 1e-6) {
    tell_error(201, "警告：Sarma法计算kc时分母为0！");
    den = 1e-6;
  }
  const double kc = num / den;
  // Written only when kc itself is the result asked for. The safety factor search passes the book
  // here too, but prints its own result line.
  if (fp && m_nTarget == 1) std::fprintf(fp, "\n临界加速度系数为：%.3f\n\n", kc);
  // One slot more than there are units: E[n] and X[n] stay zero for the free right side of the
  // last unit, so the formula for N can read i + 1 without a special case.
  std::vector<double> E(n + 1, 0.0), X(n + 1, 0.0), N(n), T(n);
  for (int i = 1; i < n; ++i) {
    // The recursion runs from the free left end, and E[i] needs E[i - 1], so the order must be
    // kept. X[i] follows from E[i] by the strength law of the plane, divided by k.
    E[i] = a[i - 1] - kc * p[i - 1] + E[i - 1] * e[i - 1];
    const CRockUnit& l = m_Units[i - 1];
    X[i] = (l.fCi * GetInnerPlaneLength(i) + (E[i] - GetSideWaterForce(i)) * std::tan(l.fPhii * kRad)) / k;
  }
  for (int i = 0; i < n; ++i) {
    const CRockUnit& u = m_Units[i];
    const double al = UnitAngle(i) * kRad, tanPhi = std::tan(u.fPhi * kRad), U = GetBaseWaterForce(i), L = UnitLength(i);
    const double dL = (i >= 1 ? m_Units[i - 1].fDelta : 0.0) * kRad, dR = (i < n - 1 ? u.fDelta : 0.0) * kRad;
    // Vertical balance of the unit with T replaced by its strength law, so N is the one unknown
    // left. The T terms containing N moved into the divisor, the others into the numerator. T can
    // then be computed from N on the next line.
    N[i] = (GetUnitWeight(i) + VerticalSeismicForce(i) + u.fV + E[i] * std::sin(dL) - X[i] * std::cos(dL) -
            E[i + 1] * std::sin(dR) + X[i + 1] * std::cos(dR) - std::sin(al) * (u.fC * L - U * tanPhi) / k) /
           (std::cos(al) + std::sin(al) * tanPhi / k);
    T[i] = (u.fC * L + (N[i] - U) * tanPhi) / k;
  }
  if (fp) {
    if (print) {
      std::fprintf(fp, "编号\t\tai\t\tpi\t\tei\t\tQi\t\tRi\t\tSi\n");
      for (int i = 0; i < n; ++i)
        std::fprintf(fp, "%3d\t %8.3f\t %8.3f\t %8.3f\t %8.3f\t %8.3f\t %8.3f\n", i, a[i], p[i], e[i], Q[i], R[i], S[i]);
    } else {
      WriteForceTable(N.data(), T.data(), E.data(), X.data(), fp);
    }
  }
  return float(kc);
}

// ------------------------------------------------------------------ drivers

int CRockComplexItem::Report(FILE* book) {
  // The last layer is prepared before the check, and the check runs before anything is written, so
  // refused input leaves the book untouched. The book must be an open file, since the headings
  // here are printed without a null test.
  PrepareLastLayer();
  if (CheckInput() != 0) return -1;
  WriteInputEcho(book);
  std::fprintf(book, "\n%s[ 计算结果 ]\n%s\n", kDashLine, kDashLine);
  if (m_nMethod != 0 && m_nMethod != 1) return 0;
  const bool general = m_nMethod == 0;
  switch (m_nTarget) {
    case 0: return general ? SearchSafetyFactorGeneral(book) : SearchSafetyFactorSarma(book);
    case 1: return general ? CriticalAccelerationGeneral(book) : CriticalAccelerationSarma(book);
    case 2: return general ? KkcCurveGeneral(book) : KkcCurveSarma(book);
    default: return 0;
  }
}

namespace {
// Closes the file on each way out of a driver, early error returns included, and lowers
// JS_OpenFileNum with it. It must not be copied, as both copies would close the same file.
struct FileCloser {
  FILE* fp = nullptr;
  ~FileCloser() {
    if (fp) std::fclose(fp), --JS_OpenFileNum;
  }
};
// The intermediate results are a result entry of their own: a run that cannot
// write them fails rather than leave that entry to an earlier run. Without a
// work folder no file is asked for.
bool OpenIntermediate(const CString& workPath, const CString& name, FileCloser& mid) {
  // Success does not mean that a file is open: with no work folder or no name the pointer stays
  // null. Callers therefore test mid.fp before printing to it.
  if (workPath.IsEmpty() || name.IsEmpty()) return true;
  mid.fp = open_file_no_comment(workPath + name, "wt");
  if (mid.fp) return true;
  tell_error1(301, "错误：文件%s写入失败！", (workPath + name).GetString());
  JS_ERROR_CODE = 0;
  return false;
}
}  // namespace

// Finds by bisection the k at which kcOf returns the design seismic coefficient. The method comes
// in as a function, so the general and the Sarma method share this search. resultLine is a printf
// format that takes the factor as its one value.
int CRockComplexItem::SearchSafetyFactor(FILE* book, const KcFunction& kcOf, const char* resultLine) {
  FileCloser mid;
  if (!OpenIntermediate(G_strWorkPath, GetRtfFileName(2), mid)) return -1;
  WriteIntermediate(mid.fp);
  // The search looks for the k whose critical acceleration equals this coefficient, so the signs
  // of kc - target at the two ends tell whether a root lies between them.
  const float target = DesignSeismicCoefficient();
  float a = m_fFsFrom, b = m_fFsTo, k = (a + b) / 2;
  bool okA, okB;
  float ka = kcOf(a, 0, nullptr, &okA), kb = kcOf(b, 0, nullptr, &okB);
  if (!okA || !okB) return Fail(kSingular);
  if (mid.fp) {
    std::fprintf(mid.fp, "\n[ 计算过程 ]\n");
    std::fprintf(mid.fp, "k = %10.5f   kc = %10.5f\n", a, ka);
    std::fprintf(mid.fp, "k = %10.5f   kc = %10.5f\n", b, kb);
  }
  // Ends on one side of the design coefficient hold no root, however near they
  // lie to each other: such a range is not answered with its middle.
  const bool oneSide = (ka - target) * (kb - target) * 10000 > 0;
  // Halving goes on while the bracket is at least 0.001 wide and its ends lie on opposite sides of
  // the target. A range 2 wide needs 11 halvings, since 2 / 2048 is about 0.00098. The width is
  // taken as an absolute value, so a range given from high to low works too.
  while (std::fabs(a - b) >= 0.001f && (ka - target) * (kb - target) * 10000 < 0) {
    k = (a + b) / 2;
    bool ok;
    const float km = kcOf(k, 0, nullptr, &ok);
    if (!ok) return Fail(kSingular);
    if (mid.fp) std::fprintf(mid.fp, "k = %10.5f   kc = %10.5f\n", k, km);
    // The end on the same side as the midpoint moves, so the root stays between a and b. The kc
    // kept with that end must move with it, or the next sign test would use a stale value.
    if ((ka - target) * (km - target) * 10000 >= 0) a = k, ka = km;
    else b = k, kb = km;
    if (std::fabs(km - target) <= 1e-8f) break;
  }
  if (mid.fp) std::fprintf(mid.fp, "\n[ 计算结果 ]\n");
  bool ok;
  // Evaluates the final k once more with print set, which puts the matrix or the coefficient table
  // into the intermediate file. The call after the result line repeats it with print zero to put
  // the force table into the book.
  const float kcK = kcOf(k, 1, mid.fp, &ok);
  if (!ok) return Fail(kSingular);
  // A kc off the target is still accepted when the bracket has shrunk below the limit around a
  // sign change, because k is then known to within 0.001. Ends on one side of the target are
  // refused even when the range is that narrow.
  if (std::fabs(kcK - target) > 1e-6f && (std::fabs(a - b) > 0.001f || oneSide)) return Fail(kNoRange);
  std::fprintf(book, resultLine, k);
  kcOf(k, 0, book, nullptr);
  return 0;
}

int CRockComplexItem::SearchSafetyFactorGeneral(FILE* book) {
  return SearchSafetyFactor(book, GeneralKcOf(), "安全系数为：%.3f\n\n");
}

int CRockComplexItem::SearchSafetyFactorSarma(FILE* book) {
  return SearchSafetyFactor(book, SarmaKcOf(), "\n安全系数为：%.3f\n");
}

CRockComplexItem::KcFunction CRockComplexItem::GeneralKcOf() {
  // The lambda holds this as a plain pointer, so the returned function must not be used after the
  // item is gone. The same holds for the Sarma version below.
  return [this](float k, int print, FILE* fp, bool* ok) { return GeneralKc(k, print, fp, ok); };
}

CRockComplexItem::KcFunction CRockComplexItem::SarmaKcOf() {
  return [this](float k, int print, FILE* fp, bool* ok) {
    // The closed formula has no system that could be singular, so it reports success each time.
    // The null test is needed because the last call of the search passes no flag.
    if (ok) *ok = true;
    return SarmaKc(k, print, fp);
  };
}

int CRockComplexItem::CriticalAccelerationGeneral(FILE* book) {
  FileCloser mid;
  if (!OpenIntermediate(G_strWorkPath, GetRtfFileName(2), mid)) return -1;
  WriteIntermediate(mid.fp);
  bool ok;
  // The system is solved twice with the same factor: first to put the matrix into the intermediate
  // file, then to put the force table into the book. The first call has already ruled out a
  // singular system, so the second passes no flag.
  const float kc = GeneralKc(m_fGivenFs, 1, mid.fp, &ok);
  if (!ok) return Fail(kSingular);
  std::fprintf(book, "临界加速度系数为：%.3f\n\n", kc);
  GeneralKc(m_fGivenFs, 0, book);
  return 0;
}

int CRockComplexItem::CriticalAccelerationSarma(FILE* book) {
  FileCloser mid;
  if (!OpenIntermediate(G_strWorkPath, GetRtfFileName(2), mid)) return -1;
  WriteIntermediate(mid.fp);
  // The Sarma method writes the critical acceleration line ahead of its table.
  SarmaKc(m_fGivenFs, 0, book);
  return 0;
}

std::vector<float> CRockComplexItem::CurvePoints(float from, float to, float step) {
  // Returns from, the steps strictly below to, and then to itself, so both ends are on the curve
  // whatever the step. From 1 to 2 by 0.4 this gives 1, 1.4, 1.8 and 2. There are at least two
  // points, even when both ends are equal.
  std::vector<float> k{from};
  // Far from zero a small step no longer moves a float sum; the walk stops
  // there instead of running forever, and every range that ends is drawn whole.
  for (float v = from + step; v < to && v > k.back(); v += step) k.push_back(v);
  k.push_back(to);
  return k;
}

void CRockComplexItem::PrepareCurveValues(std::vector<float>& kc) {
  // Shapes the values for drawing, working backwards from the last kc above 0.001. Values behind
  // that point keep their sign; before it, those below 0.001 are negated and those above 1 are cut
  // to 1. So {-0.4, 0.3, -0.1} becomes {0.4, 0.3, -0.1}. If no value exceeds 0.001, nothing
  // changes.
  int j = int(kc.size()) - 1;
  while (j >= 0 && !(kc[j] > 0.001f)) --j;
  bool capped = false;
  for (int i = j; i >= 0; --i) {
    // Once one value has been cut, the points at smaller k are set to 1 whatever they hold: {0.2,
    // 1.6, 0.7, -0.1} becomes {1, 1, 0.7, -0.1}.
    if (capped) {
      kc[i] = 1.0f;
      continue;
    }
    if (kc[i] < 0.001f) kc[i] = -kc[i];
    if (kc[i] > 1.0f) kc[i] = 1.0f, capped = true;
  }
}

int CRockComplexItem::WriteKkcDrawing(const std::vector<float>& k, const std::vector<float>& kc, float kTo,
                                      const CString& path) {
  auto canvas = std::make_unique<CBase_SGT>();
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->Write_Tables();
  // The number of points is taken from k alone, so kc must hold at least as many values.
  const int n = int(k.size());
  canvas->Draw_Curve(0, 0, n, k.data(), kc.data(), 0, kTo, -1, 1, 100, 100, 10, 10, "k", "kc", 1, 0, 0);
  canvas->SetCurColor("3");
  canvas->Draw_Curve(0, 0, n, k.data(), kc.data(), 0, kTo, -1, 1, 100, 100, 10, 10, "k", "kc", 0, 1, 0);
  return canvas->Write_MemDxf_To_File(path) ? 0 : -1;
}

int CRockComplexItem::KkcCurve(const KcFunction& kcOf) {
  FileCloser mid;
  if (!OpenIntermediate(G_strWorkPath, GetRtfFileName(2), mid)) return -1;
  WriteIntermediate(mid.fp);
  if (mid.fp) std::fprintf(mid.fp, "\n[ 计算过程 ]\n\n");
  float step = m_fFsStep;
  // CheckInput already refuses such a step for the curve; this bound covers a call that does not
  // come through Report.
  if (step < 0.001f) {
    tell_error(201, "警告：计算步长小于0.001，改为0.001计算！");
    step = 0.001f;
  }
  std::vector<float> k = CurvePoints(m_fFsFrom, m_fFsTo, step), kc;
  for (float v : k) {
    bool ok;
    kc.push_back(kcOf(v, 0, nullptr, &ok));
    // One singular point gives up the whole curve, so no drawing is written with a made-up value
    // in it.
    if (!ok) return Fail(kSingular);
    if (mid.fp) std::fprintf(mid.fp, "k = %8.5f kc = %8.5f\n", v, kc.back());
  }
  // The loop above has already written the computed values to the intermediate file. Only the
  // drawing gets the adjusted ones, so the two can differ.
  PrepareCurveValues(kc);
  if (G_strWorkPath.IsEmpty()) return 0;
  return WriteKkcDrawing(k, kc, m_fFsTo, G_strWorkPath + GetDxfFileName(1));
}

// The curve writes nothing into the book beyond its heading.
int CRockComplexItem::KkcCurveGeneral(FILE*) { return KkcCurve(GeneralKcOf()); }

int CRockComplexItem::KkcCurveSarma(FILE*) { return KkcCurve(SarmaKcOf()); }

// Lists the geometry, water and weight of each unit as the solvers will see them. Anchor forces
// appear for the general method alone, since the Sarma formulas do not take them. It cannot be
// const, because GetUnitAnchorForces may correct a zero anchor spacing.
int CRockComplexItem::WriteIntermediate(FILE* fp) {
  if (!fp) return -1;
  std::fprintf(fp, "[ 中间计算结果 ]\n");
  const bool general = m_nMethod == 0;
  if (general && m_nAnchorCount > 0) {
    std::fprintf(fp, "\n[ 锚杆(索)计算结果 ]\n\n");
    std::fprintf(fp, "锚杆(索)编号     锚固力(kN)\n");
    for (int a = 0; a < m_nAnchorCount; ++a) std::fprintf(fp, "   %3d   %10.1f\n", a + 1, AnchorForce(a));
  }
  std::fprintf(fp, "\n[ 各结构体的中间参数 ]\n\n");
  std::fprintf(fp, general ? "单元编号     α        L        Ui      δ       d       Pwi      Wi     hw        Rx         Ry\n"
                           : "单元编号     α        L        Ui      δ       d       Pwi      Wi     hw\n");
  for (int i = 0; i < m_nUnitCount; ++i) {
    // The table describes the left side of each unit, whose angle is stored one unit earlier. The
    // first unit has none and shows zero.
    const float delta = i >= 1 ? m_Units[i - 1].fDelta : 0.0f;
    std::fprintf(fp, "%3d %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %10.3f %8.3f", i + 1, UnitAngle(i), UnitLength(i),
                 GetBaseWaterForce(i), delta, GetInnerPlaneLength(i), GetSideWaterForce(i), GetUnitWeight(i),
                 GetWaterHead(i));
    if (general) {
      float Rx, Ry;
      GetUnitAnchorForces(i, Rx, Ry);
      std::fprintf(fp, " %10.1f %10.1f", Rx, Ry);
    }
    std::fprintf(fp, "\n");
  }
  std::fprintf(fp, "注：\n");
  WriteUnitParameterNotes(fp);
  if (!general) {
    std::fprintf(fp, "。\n");
  } else {
    std::fprintf(fp, "；\n");
    std::fprintf(fp, "   9. Rx --- 条块i受到的水平锚杆力，      单位(kN)；\n");
    std::fprintf(fp, "  10. Ry --- 条块i受到的竖向锚杆力，      单位(kN)。\n");
  }
  return 0;
}

// ------------------------------------------------------------------ book

int CRockComplexItem::WriteInputEcho(FILE* fp) const {
  // Echoes the input into the book, printing the settings that matter for the chosen target and
  // method. It returns 1 when written and -1 without a file, unlike the drivers, where 0 means
  // success.
  if (!fp) return -1;
  static const char* const methods[] = {"通用方法", "Sarma法", "Sarma改进法"};
  static const char* const targets[] = {"计算安全系数", "计算临界加速度系数", "计算k-kc关系曲线"};
  std::fprintf(fp, "%s计算项目：%s\n%s\n[ 计算简图 ]\n", kDashLine, m_strName.GetString(), kDashLine);
  CString insert;
  insert.Format("InsertDxf=%s", GetDxfFileName(0).GetString());
  VarnothScript(fp, insert);
  std::fprintf(fp, "%s[ 计算条件 ]\n%s\n[ 基本参数 ]\n\n", kDashLine, kDashLine);
  // The range test keeps an unknown number from reading outside the table; such a value prints as
  // an empty name.
  std::fprintf(fp, "计算方法：\t\t\t %s\n", m_nMethod >= 0 && m_nMethod <= 2 ? methods[m_nMethod] : "");
  std::fprintf(fp, "计算目标：\t\t\t %s\n", m_nTarget >= 0 && m_nTarget <= 2 ? targets[m_nTarget] : "");
  std::fprintf(fp, "边坡高度：\t\t\t %8.3f(m)\n", m_fSlopeHeight);
  // The horizontal seismic data are shown for the safety factor alone. For the other two targets
  // the horizontal coefficient is the result, so only the vertical part is an input there.
  if (m_nTarget == 0 && m_bSeismic) {
    std::fprintf(fp, "地震加速度系数：         %10.3f\n", m_fSeisAccel);
    std::fprintf(fp, "地震作用综合系数：       %10.3f\n", m_fSeisFactor);
    std::fprintf(fp, "抗震重要性系数：         %10.3f\n", m_fSeisImportance);
    if (m_bVertSeismic) std::fprintf(fp, "竖向地震加速度系数：         %10.3f\n", m_fVertSeisCoef);
    else std::fprintf(fp, "不考虑竖向地震力的作用。\n");
  } else if (m_nTarget == 1 || m_nTarget == 2) {
    if (m_bVertSeismic) {
      std::fprintf(fp, "考虑竖向地震系数，即考虑水平地震力和竖向地震力的共同作用。\n");
      std::fprintf(fp, "竖向地震系数：         %10.3f\n", m_fVertSeisCoef);
    } else {
      std::fprintf(fp, "不考虑竖向地震力的作用。\n");
    }
  }
  if (!m_bWater) {
    std::fprintf(fp, "不考虑水的作用影响：\n");
  } else {
    std::fprintf(fp, "水的作用位置：\n");
    if (m_bInnerWater) {
      std::fprintf(fp, "内部结构面水，即只考虑内部结构面水的作用力影响，而不考虑结构面后水的作用影响。\n");
    } else {
      std::fprintf(fp, "结构面水，即只考结构面水的作用力影响，而不考虑内部结构面处水的作用影响。\n");
      std::fprintf(fp, "坡后的地下水埋深(m)：    %10.3f\n", m_fGroundWaterDepth);
    }
  }
  if (m_nTarget == 1) {
    std::fprintf(fp, "给定安全系数：\t\t\t %8.3f\n", m_fGivenFs);
  } else if (m_nTarget == 2) {
    std::fprintf(fp, "安全系数计算范围：\t\t(%8.3f~%8.3f)\n", m_fFsFrom, m_fFsTo);
    std::fprintf(fp, "安全系数计算步长：\t\t %8.3f\n", m_fFsStep);
  } else if (m_nTarget == 0 && !(m_nMethod == 2 && m_nIterScheme == 1)) {
    std::fprintf(fp, "安全系数计算范围：\t\t(%8.3f~%8.3f)\n", m_fFsFrom, m_fFsTo);
  }
  WriteSlopeLines(fp);
  WriteLayers(fp);
  WriteSections(fp);
  WriteUnitEcho(fp);
  // Anchors enter the balance of the general method only, so they are left out of the book for the
  // others.
  if (m_nMethod == 0) WriteAnchorParameters(fp, 0);
  return 1;
}

void CRockComplexItem::WriteUnitEcho(FILE* fp) const {
  if (!fp) return;
  std::fprintf(fp, "\n[ 结构体参数 ]\n");
  std::fprintf(fp, "结构单元数量：    %d\n", m_nUnitCount);
  std::fprintf(fp, "\n荷载参数\n");
  std::fprintf(fp, "编号\t水平荷载\t竖向荷载\n");
  std::fprintf(fp, "    \t  (kN)  \t   (kN)\n");
  for (int i = 0; i < m_nUnitCount; ++i) std::fprintf(fp, "%3d %10.1f  %10.1f\n", i + 1, m_Units[i].fH, m_Units[i].fV);
  std::fprintf(fp, "\n结构面参数\n");
  std::fprintf(fp, "编号\t水平投影\t竖向投影\t粘聚力\t\t摩擦角\t  水压力调整系数\n");
  std::fprintf(fp, "    \t  (m)   \t   (m)  \t (kPa) \t (度)\n");
  for (int i = 0; i < m_nUnitCount; ++i) {
    const CRockUnit& u = m_Units[i];
    std::fprintf(fp, "%3d\t%8.3f\t%8.3f\t%6.1f\t\t%6.1f", i + 1, u.fDx, u.fDy, u.fC, u.fPhi);
    // The pressure factor is shown only where it is used: water switched on and
    // acting on the sliding surface.
    if (m_bWater && !m_bInnerWater) std::fprintf(fp, "\t%6.1f\n", u.fWaterFactor);
    else std::fprintf(fp, "\t\t---\n");
  }
  std::fprintf(fp, "\n内部结构面参数\n");
  std::fprintf(fp, "编号\t δi+1\t  粘聚力\t   摩擦角\t 裂隙水埋深\n");
  std::fprintf(fp, "    \t  (度)\t   (kPa)\t(度) \t   (m)    \n");
  // There is one inner plane fewer than there are units. Row i describes the plane between units i
  // and i + 1, stored with the unit on its left.
  for (int i = 0; i + 1 < m_nUnitCount; ++i) {
    const CRockUnit& u = m_Units[i];
    if (m_bInnerWater) std::fprintf(fp, "%3d\t%6.1f\t%6.1f\t%8.1f\t%8.3f\n", i + 1, u.fDelta, u.fCi, u.fPhii, u.fFissureDepth);
    else std::fprintf(fp, "%3d\t%6.1f\t%6.1f\t%8.1f\t\t---\n", i + 1, u.fDelta, u.fCi, u.fPhii);
  }
}
