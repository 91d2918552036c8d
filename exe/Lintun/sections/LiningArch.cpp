/*
 * Models a circular arch lining resting on two supports: it reads, checks and writes the
 * parameters, gives the geometry, and computes internal forces and displacements. Chain turns the
 * parameters into one member (left half only) or two (left foot to crown, crown to right foot).
 * Calculate passes these with the boundary rows of both ends to RunChain, and Finish reports the
 * result. The matrix, load and node-state routines at the end walk m_Chain, so it has to be set
 * before they run and must describe the same members as the state array.
 */
#include <algorithm>
#include <cmath>

#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {
constexpr float kDeg = kPi / 180.0f;
// Indexed by support kind, so the order is fixed: 0 hinged, 1 fixed, 2 elastic. CheckShape admits
// only these three values.
const char* const kSupportNames[] = {"铰支", "固定支座", "弹性支座"};

// Height of the crown above a foot that stands alphaDeg from the vertical: radius 5 and 60° give
// 5·(1 − 0.5) = 2.5.
float Rise(float R, float alphaDeg) { return (1 - std::cos(alphaDeg * kDeg)) * R; }
}  // namespace

int CLiningArch::ReadParams(FILE* fp) {
  // Everything is read into a copy that replaces the object only after the last line parses and
  // CheckShape accepts it; a failed read leaves the current parameters as they were.
  CLiningArch c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  if (!ReadSectionLine(fp, "%f,%f,%f", &c.m_fRadius, &c.m_fAngleLeft, &c.m_fAngleRight)) return -1;
  if (!ReadSectionLine(fp, "%f,%f,%f", &c.m_fLeftFootThickness, &c.m_fRightFootThickness, &c.m_fCrownThickness))
    return -1;
  if (!ReadSectionLine(fp, "%d,%d,%d,%f,%f", &c.m_nSymmetric, &c.m_nLeftSupport, &c.m_nRightSupport,
                       &c.m_fLeftSupportK, &c.m_fRightSupportK))
    return -1;
  if (!ReadSectionLine(fp, "%f,%f", &c.m_fLeftResistK, &c.m_fRightResistK)) return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

// The lines and the order of their fields have to match ReadParams, since the file carries no
// field names.
int CLiningArch::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%f,%f,%f\n", m_fRadius, m_fAngleLeft, m_fAngleRight);
  fprintf(fp, "%f,%f,%f\n", m_fLeftFootThickness, m_fRightFootThickness, m_fCrownThickness);
  fprintf(fp, "%d,%d,%d,%f,%f\n", m_nSymmetric, m_nLeftSupport, m_nRightSupport, m_fLeftSupportK, m_fRightSupportK);
  fprintf(fp, "%f,%f\n", m_fLeftResistK, m_fRightResistK);
  return 0;
}

// Returns an empty string for a valid shape, otherwise the first message that applies. Right-hand
// values are checked even for a symmetric arch, so they must stay in range there too.
std::string CLiningArch::CheckShape() const {
  if (m_nSymmetric != 0 && m_nSymmetric != 1) return "结构对称标志只能为0或1!";
  if (m_nLeftSupport < 0 || m_nLeftSupport > 2 || m_nRightSupport < 0 || m_nRightSupport > 2)
    return "支座类型超出范围(铰支、固定支座、弹性支座)!";
  // Written as a negated comparison so that NaN is refused as well; the checks below do the same.
  if (!(m_fRadius >= 0.01f)) return "拱半径太小，请修改数据再算！";
  for (float a : {m_fAngleLeft, m_fAngleRight})
    if (!(a >= 1 && a <= 90)) return "拱角超出范围(1~90度)!";
  for (float t : {m_fLeftFootThickness, m_fRightFootThickness, m_fCrownThickness})
    if (!(t >= 0.001f)) return "衬砌厚度太小，请修改数据再算！";
  for (float k : {m_fLeftSupportK, m_fRightSupportK, m_fLeftResistK, m_fRightResistK})
    if (!(k >= 0)) return "弹抗系数不能小于0!";
  return {};
}

// The base line y = 0 runs through the lower foot and x = 0 through the crown, so the larger of
// the two rises is the full height.
void CLiningArch::GetExtent(CFRect& r) const {
  const float fL = Rise(m_fRadius, m_fAngleLeft), fR = Rise(m_fRadius, RightAngle());
  const float right = m_fRadius * std::sin(RightAngle() * kDeg);
  r.SetRect(-m_fRadius * std::sin(m_fAngleLeft * kDeg), 0, right, std::max(fL, fR));
}

// A nonzero side means left, zero means right, as in the other methods that take a side.
float CLiningArch::GetHeight(int side) const {
  return side || m_nSymmetric ? Rise(m_fRadius, m_fAngleLeft) : Rise(m_fRadius, m_fAngleRight);
}

float CLiningArch::GetHalfWidth(int side) const {
  if (m_nSymmetric) return CLiningSection::GetHalfWidth(side);
  return m_fRadius * std::sin((side ? m_fAngleLeft : m_fAngleRight) * kDeg);
}

void CLiningArch::GetArchCentre(float* x, float* y) const {
  // The side with the larger angle reaches lowest and sets y = 0. With radius 5 and angles 60° and
  // 45° the centre lies at −5·cos 60° = −2.5, and the crown at 2.5.
  const float angle = m_nSymmetric || m_fAngleLeft > m_fAngleRight ? m_fAngleLeft : m_fAngleRight;
  if (x) *x = 0;
  if (y) *y = -m_fRadius * std::cos(angle * kDeg);
}

int CLiningArch::FormSupportRows(double* B, int side) const {
  return side ? SupportBoundary(m_nLeftSupport, B, m_fLeftSupportK, m_fLeftFootThickness, m_fE, 1)
              : SupportBoundary(RightSupport(), B, RightSupportK(), RightFoot(), m_fE, 0);
}

// The order of the members is the order in which the state is carried along, so the left side must
// come first and end at the crown.
std::vector<LiningMember> CLiningArch::Chain(bool whole) const {
  const float fL = Rise(m_fRadius, m_fAngleLeft), fR = Rise(m_fRadius, RightAngle());
  LiningMember left;
  left.kind = MemberKind::Arch;
  left.radius = m_fRadius;
  left.angle = m_fAngleLeft * kDeg;
  left.t0 = m_fLeftFootThickness;
  left.t1 = m_fCrownThickness;
  left.k = m_fLeftResistK;
  left.direction = 1;
  left.heading = "\n----对称只计算左拱,从拱脚向拱顶等分%d段\n\n";
  if (!whole) return {left};
  // The foot of the shallower side stands above the base line by the difference in rise; the other
  // side gets 0. Radius 5 with 60° left and 45° right gives rises of 2.5 and 1.464, so left.y0 is
  // 0 and right.y0 is 1.036.
  left.y0 = fR >= fL ? fR - fL : 0;
  left.heading = "\n左拱(从拱脚向拱顶等分%d段):\n\n";
  // Kind and radius carry over from the left side. The thicknesses are set in the opposite sense,
  // crown first, because this member runs down to its foot.
  LiningMember right = left;
  right.angle = RightAngle() * kDeg;
  right.t0 = m_fCrownThickness;
  right.t1 = RightFoot();
  right.k = RightResistK();
  right.y0 = fL > fR ? fL - fR : 0;
  // Horizontal distance from the left foot to the crown, where this member begins.
  right.x0 = m_fRadius * std::sin(m_fAngleLeft * kDeg);
  right.direction = 0;
  right.heading = "\n右拱(从拱顶向拱脚等分%d段):\n\n";
  return {left, right};
}

int CLiningArch::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  // Only an elastic support has a coefficient worth printing; for the other kinds the line is left
  // out.
  auto elastic = [](int kind) { return kind == 2; };
  if (m_nSymmetric) {
    fprintf_stored(fp, "    拱半径：            \t\t%10.3f(m)\n", m_fRadius);
    fprintf_stored(fp, "    半拱角：            \t\t%10.3f(度)\n", m_fAngleLeft);
    fprintf_stored(fp, "    拱脚厚度：          \t\t%10.3f(m)\n", m_fLeftFootThickness);
    fprintf_stored(fp, "    拱顶厚度：          \t\t%10.3f(m)\n", m_fCrownThickness);
    fprintf_stored(fp, "    支座类型：          \t\t\t%s\n", kSupportNames[m_nLeftSupport]);
    if (elastic(m_nLeftSupport)) fprintf_stored(fp, "    支座弹性抗力系数：  \t\t%10.3f(MN/m3)\n", m_fLeftSupportK);
    fprintf_stored(fp, "    围岩弹性抗力系数：  \t\t%10.3f(MN/m3)\n", m_fLeftResistK);
  } else {
    fprintf_stored(fp, "    拱半径：            \t\t%10.3f(m)\n", m_fRadius);
    fprintf_stored(fp, "    左侧拱角：          \t\t%10.3f(度)\n", m_fAngleLeft);
    fprintf_stored(fp, "    拱顶厚度：          \t\t%10.3f(m)\n", m_fCrownThickness);
    fprintf_stored(fp, "    左侧拱脚厚度：      \t\t%10.3f(m)\n", m_fLeftFootThickness);
    fprintf_stored(fp, "    左侧支座类型：      \t\t\t%s\n", kSupportNames[m_nLeftSupport]);
    if (elastic(m_nLeftSupport)) fprintf_stored(fp, "    左侧支座弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fLeftSupportK);
    fprintf_stored(fp, "    左侧围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fLeftResistK);
    fprintf_stored(fp, "    右侧拱角：          \t\t%10.3f(度)\n", m_fAngleRight);
    fprintf_stored(fp, "    右侧拱脚厚度：      \t\t%10.3f(m)\n", m_fRightFootThickness);
    fprintf_stored(fp, "    右侧支座类型：      \t\t\t%s\n", kSupportNames[m_nRightSupport]);
    if (elastic(m_nRightSupport)) fprintf_stored(fp, "    右侧支座弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fRightSupportK);
    fprintf_stored(fp, "    右侧围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fRightResistK);
  }
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

// Takes the chain separately because m_Chain is emptied first: after a negative outcome no members
// remain to be read with unusable states. Callers pass a copy, as a reference to m_Chain itself
// would be cleared here too.
int CLiningArch::Finish(FILE* report, const std::vector<LiningMember>& chain, int outcome) {
  m_Chain.clear();
  if (outcome < 0) {
    WriteFailure(report, outcome);
    return outcome;
  }
  // Must be restored before the results are written, since WriteMemberResults walks m_Chain.
  m_Chain = chain;
  WriteConclusion(report, m_Result);
  WriteMemberResults(Segments(), m_Result.states.data(), report);
  WriteResultNotes(report);
  DrawResultFigures(Segments(), m_Result.states.data());
  return outcome;
}

int CLiningArch::Calculate(FILE* report) {
  if (!report) return kRunNoStream;
  if (!IsSymmetric()) return CalculateWhole(report);
  if (Segments() < 1) return kRunNoStream;
  if (!CheckShape().empty()) {
    WriteFailure(report, kRunBadInput);
    return kRunBadInput;
  }
  m_Chain = Chain(false);
  // Three boundary rows of six state components for each end.
  double Bs[18], Be[18];
  FormSupportRows(Bs, 1);
  // The half arch ends at the crown, which has no foot support, so its end rows are formed here
  // instead of by FormSupportRows.
  FormElasticSupportMatrix(0, Be, 50000.0f, 1, 1, 1, 1);
  m_Result = RunChain(m_Chain, Bs, Be, 1, false, RoutinesOf(*this));
  return Finish(report, std::vector<LiningMember>(m_Chain), m_Result.outcome);
}

int CLiningArch::CalculateWhole(FILE* report) {
  if (!report || Segments() < 1) return kRunNoStream;
  if (!CheckShape().empty()) {
    WriteFailure(report, kRunBadInput);
    return kRunBadInput;
  }
  m_Chain = Chain(true);
  double Bs[18], Be[18];
  FormSupportRows(Bs, 1);
  FormSupportRows(Be, 0);
  m_Result = RunChain(m_Chain, Bs, Be, 1, false, RoutinesOf(*this));
  return Finish(report, std::vector<LiningMember>(m_Chain), m_Result.outcome);
}

// The arch's sides join smoothly at the crown: its chain runs over the
// segments of one side, or of both, with no joint between them.
int CLiningArch::FormChainMatrix(int n, const double* S, double* T) const {
  // Starting from the identity, each segment matrix multiplies from the left, giving T =
  // S[last]···S[1]·S[0], which carries the state at the chain's start to its end.
  std::fill(T, T + 36, 0.0);
  for (int d = 0; d < 6; ++d) T[d * 7] = 1.0;
  const size_t segments = size_t(n) * m_Chain.size();
  for (size_t j = 0; j < segments; ++j) MatMul(T, &S[j * 36], T, 6, 6, 6);
  return 0;
}

// Accumulates the load's share of the end state: F becomes S·F plus segment length times P. For
// one member of two segments this gives S1·(ds·P0) + ds·P1.
int CLiningArch::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  std::fill(F, F + 6, 0.0);
  double tmp[6];
  for (size_t m = 0; m < m_Chain.size(); ++m) {
    const double ds = m_Chain[m].SegmentLength(n);
    for (int i = 0; i < n; ++i) {
      const size_t j = m * size_t(n) + size_t(i);
      MatMul(tmp, &S[j * 36], F, 6, 6, 1);
      for (int e = 0; e < 6; ++e) F[e] = tmp[e] + ds * P[j * 6 + size_t(e)];
    }
  }
  return 0;
}

// Expects the start state in the first six values of X and fills in the rest. Each member owns n +
// 1 nodes but only n segments, so the crown is stored twice: with n = 10 the right side starts at
// X[66], copied from X[60] to X[65].
int CLiningArch::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*, const int*) const {
  for (size_t m = 0; m < m_Chain.size(); ++m) {
    double* first = &X[m * size_t(n + 1) * 6];
    // The crown node of the left side starts the right one unturned.
    if (m > 0) std::copy(first - 6, first, first);
    const double ds = m_Chain[m].SegmentLength(n);
    for (int i = 0; i < n; ++i) {
      const size_t j = m * size_t(n) + size_t(i);
      MatMul(first + (i + 1) * 6, &S[j * 36], first + i * 6, 6, 6, 1);
      for (int e = 0; e < 6; ++e) first[(i + 1) * 6 + e] += ds * P[j * 6 + size_t(e)];
    }
  }
  const size_t nodes = m_Chain.size() * size_t(n + 1);
  // Components 3 to 5, the displacements and the rotation, are carried along multiplied by the
  // modulus in kPa (m_fE is in MPa). They are divided only after the whole chain is done, because
  // the segment matrices work on the scaled values.
  for (size_t p = 0; p < nodes; ++p)
    for (int e = 3; e < 6; ++e) X[p * 6 + size_t(e)] /= 1000.0 * m_fE;
  return 0;
}

int CLiningArch::WriteMemberResults(int n, const double* X, FILE* fp) const {
  return MemberResultsAlong(m_Chain, n, X, fp);
}

}  // namespace lining
