/*
 * Creates the shape object for each section type and implements two closed shapes, the ring and
 * the box. A calculation refuses bad input, describes the lining as a chain of members in m_Chain,
 * runs that chain between two symmetry axes and, when the outcome is not negative, writes the
 * conclusion, tables, notes and figures from m_Result. The chain routines take their geometry from
 * m_Chain and not from arguments, so it has to be set before a run and must still match the states
 * when the tables are written. A failed run empties it again.
 */
#include "sections/LiningShapes.h"

#include <cmath>

#include "item/LiningItem.h"

namespace lining {

namespace {
// Absolute tolerance, applied to metres and MN/m3 alike. Near 500 neighbouring float values lie
// about 0.00003 apart, so two coefficients of that size pass only when they are equal.
constexpr float kSameTol = 0.00001f;

// The symmetry-axis rows (Q, U, W) that close both ends of a closed shape.
void AxisRows(const CLiningSection& s, double* B) { s.FormElasticSupportMatrix(0, B, 50000.0f, 1, 1, 1, 1); }

// Runs a closed shape's chain and writes its conclusion and tables; the
// outcome of the run.
int RunClosed(const CLiningSection& s, const std::vector<LiningMember>& chain, int initialFlag, FILE* report,
              LiningRunResult& result, const CLiningSection::ChainRoutines& routines) {
  // Three rows of six state values. The same rows serve as start and end condition, since both
  // ends of the chain lie on a symmetry axis.
  double B[18];
  AxisRows(s, B);
  result = s.RunChain(chain, B, B, initialFlag, true, routines);
  // Negative outcomes are failures and are reported here. For any other outcome nothing is
  // written: the caller still has to write the conclusion and tables.
  if (result.outcome < 0) {
    s.WriteFailure(report, result.outcome);
    return result.outcome;
  }
  return result.outcome;
}
}  // namespace

// The index is the section type, so the order of these assignments must not change: a swapped pair
// would give a type another type's shape. The caller owns the objects.
std::array<std::unique_ptr<CLiningSection>, 14> MakeSectionShapes() {
  std::array<std::unique_ptr<CLiningSection>, 14> s;
  s[0] = std::make_unique<CLiningCircle>();
  s[1] = std::make_unique<CLiningArch>();
  s[2] = std::make_unique<CLiningArchWallOpen>();
  s[3] = std::make_unique<CLiningArchWall>();
  s[4] = std::make_unique<CLiningArchWallFillet>();
  s[5] = std::make_unique<CLiningArchWallInvert>();
  s[6] = std::make_unique<CLiningThreeCentreWall>();
  s[7] = std::make_unique<CLiningThreeCentreMetro>();
  s[8] = std::make_unique<CLiningHorseshoeFlat>();
  s[9] = std::make_unique<CLiningHorseshoe>();
  s[10] = std::make_unique<CLiningHorseshoeOpen>();
  s[11] = std::make_unique<CLiningHighWallArch>();
  s[12] = std::make_unique<CLiningTransition>();
  s[13] = std::make_unique<CLiningRectangle>();
  return s;
}

// ---------------------------------------------------------------- circle

int CLiningCircle::ReadParams(FILE* fp) {
  // Everything is read into a copy, so a missing line or a refused value leaves this object as it
  // was. The file position has moved on all the same.
  CLiningCircle c = *this;
  // The qualified name calls the base class's reader. An unqualified call would enter this method
  // again without end.
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  if (!ReadSectionLine(fp, "%f,%f", &c.m_fRadius, &c.m_fThickness)) return -1;
  if (!ReadSectionLine(fp, "%f", &c.m_fResistK)) return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

// Writes lines in the order ReadParams expects them; a change to one needs the same change in the
// other.
int CLiningCircle::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%f,%f\n", m_fRadius, m_fThickness);
  fprintf(fp, "%f\n", m_fResistK);
  return 0;
}

std::string CLiningCircle::CheckShape() const {
  if (!(m_fRadius > 0)) return "半径必须大于0!";
  if (!(m_fThickness > 0) || !(m_fThickness < 2 * m_fRadius)) return "衬砌厚度必须大于0且小于直径!";
  if (!(m_fResistK >= 0)) return "围岩弹抗系数不能小于0!";
  return {};
}

int CLiningCircle::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    半径：              \t\t%10.3f(m)\n", m_fRadius);
  fprintf_stored(fp, "    衬砌厚度：          \t\t%10.3f(m)\n", m_fThickness);
  fprintf_stored(fp, "    围岩弹抗系数：      \t\t%10.3f(MN/m3)\n", m_fResistK);
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

// Only the loads decide: one radius, one thickness and one coefficient make the ring itself
// symmetric about both axes.
int CLiningCircle::IsQuarterSymmetric() const { return GetLoads().IsSymmetric(1, 90.0f) ? 1 : 0; }

std::vector<LiningMember> CLiningCircle::Chain(bool quarter) const {
  LiningMember inv;
  inv.kind = MemberKind::Invert;
  inv.radius = m_fRadius;
  inv.angle = float(kHalfPi);
  inv.t0 = inv.t1 = m_fThickness;
  inv.k = m_fResistK;
  inv.heading = "\n底拱(从拱底向左等分%d段):\n    (底拱是指从底部到水平直径最大处的一段圆弧。)\n\n";
  if (quarter) return {inv};
  // The copy takes over radius, angle, thickness and coefficient; only what differs is set below.
  // With a radius of 5 the crown starts at level 5, where the invert ends, and closes at level 10.
  LiningMember crown = inv;
  crown.kind = MemberKind::Arch;
  crown.y0 = m_fRadius;
  crown.x0 = 0;
  crown.direction = 1;
  // The two arcs share a tangent at the horizontal diameter, so there is no turn between them.
  crown.joint = 0;
  crown.heading = "\n顶拱(从拱脚向拱顶等分%d段):\n\n";
  return {inv, crown};
}

int CLiningCircle::Calculate(FILE* report) {
  if (!report) return kRunNoStream;
  // The quarter run makes its own checks of segment count and shape, so it can branch off before
  // the ones below.
  if (IsQuarterSymmetric()) return CalculateQuarter(report);
  if (Segments() < 1) return kRunNoStream;
  if (!CheckShape().empty()) {
    WriteFailure(report, kRunBadInput);
    return kRunBadInput;
  }
  // The ring starts bedded all round, as every other shape does: a ring that
  // started with no rock could not carry loads that do not balance (more on
  // the crown than under the invert, self weight) and its first trial would
  // have no solution.
  // The routines run on the chain of the variant calculated.
  m_Chain = Chain(false);
  const int outcome = RunClosed(*this, m_Chain, 1, report, m_Result, RoutinesOf(*this));
  if (outcome < 0) {
    m_Chain.clear();
    return outcome;
  }
  WriteConclusion(report, m_Result);
  WriteMemberResults(Segments(), m_Result.states.data(), report);
  WriteResultNotes(report);
  DrawResultFigures(Segments(), m_Result.states.data());
  return outcome;
}

int CLiningCircle::CalculateQuarter(FILE* report) {
  if (!report) return kRunNoStream;
  // Written ahead of the checks, so the hint also stands in a report whose calculation is then
  // refused.
  fprintf_stored(report, "%s", kQuarterHint);
  if (Segments() < 1) return kRunNoStream;
  if (!CheckShape().empty()) {
    WriteFailure(report, kRunBadInput);
    return kRunBadInput;
  }
  const int n = Segments();
  // Only the invert is run; its node states fill the crown arc as well.
  m_Chain = Chain(true);
  double B[18];
  AxisRows(*this, B);
  // The one-member chain set above is what tells ComputeNodeStates to fill the crown's nodes as
  // well.
  m_Result = RunChain(m_Chain, B, B, 1, true, RoutinesOf(*this), 2);
  if (m_Result.outcome < 0) {
    m_Chain.clear();
    WriteFailure(report, m_Result.outcome);
    return m_Result.outcome;
  }
  // The run's flags cover the invert, while the output needs them for both arcs, n + 1 nodes each.
  // The crown's are the invert's in reverse: with n = 4, flag 0 goes to 9 and flag 4 to 5. Nodes 4
  // and 5 are the same point, the end of one arc and the start of the other.
  std::vector<int> flags(size_t(2 * (n + 1)));
  std::copy(m_Result.flags.begin(), m_Result.flags.end(), flags.begin());
  for (int i = 0; i <= n; ++i) flags[size_t(2 * n + 1 - i)] = m_Result.flags[size_t(i)];
  m_Result.flags = flags;
  m_Result.members = 2;
  // The states now cover both arcs, so the two-member chain has to be back before
  // WriteMemberResults walks it.
  m_Chain = Chain(false);
  WriteConclusion(report, m_Result);
  WriteMemberResults(n, m_Result.states.data(), report);
  WriteResultNotes(report);
  DrawResultFigures(n, m_Result.states.data());
  return m_Result.outcome;
}

int CLiningCircle::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningCircle::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

// X holds six values per node. For a one-member chain it must have room for 2(n + 1) nodes,
// because the mirrored crown is written behind the invert.
int CLiningCircle::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*, const int*) const {
  // The shear at the bottom centre vanishes by symmetry: the solved start
  // state of every trial keeps it exact.
  X[kQ] = 0.0;
  // Has to come before the mirroring, which reads the invert's finished nodes 0 to n.
  NodeStatesAlong(m_Chain, n, X, S, P);
  if (m_Chain.size() == 1) {
    // The crown arc mirrors the invert about the horizontal diameter. Its
    // chain runs towards the crown where the invert's runs away from the
    // bottom, so shear, tangential displacement and rotation change sign.
    for (int i = 0; i <= n; ++i) {
      // Bottom node 0 is mirrored onto the crown top, 2n + 1, and node n onto its neighbour n + 1.
      // Targets start at n + 1, so no source is overwritten.
      const double* src = &X[size_t(i) * 6];
      double* dst = &X[size_t(2 * n + 1 - i) * 6];
      std::copy(src, src + 6, dst);
      dst[kQ] = -src[kQ];
      dst[kU] = -src[kU];
      dst[kW] = -src[kW];
    }
  }
  return 0;
}

int CLiningCircle::WriteMemberResults(int n, const double* X, FILE* fp) const {
  return MemberResultsAlong(m_Chain, n, X, fp);
}

// ---------------------------------------------------------------- rectangle

int CLiningRectangle::ReadParams(FILE* fp) {
  CLiningRectangle c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  if (!ReadSectionLine(fp, "%f,%f,%f", &c.m_fHalfWidth, &c.m_fFloorThickness, &c.m_fFloorResistK)) return -1;
  // The roof line that follows has no length: the roof spans the same half width as the floor.
  if (!ReadSectionLine(fp, "%f,%f,%f", &c.m_fWallHeight, &c.m_fWallThickness, &c.m_fWallResistK)) return -1;
  if (!ReadSectionLine(fp, "%f,%f", &c.m_fRoofThickness, &c.m_fRoofResistK)) return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

int CLiningRectangle::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%f,%f,%f\n", m_fHalfWidth, m_fFloorThickness, m_fFloorResistK);
  fprintf(fp, "%f,%f,%f\n", m_fWallHeight, m_fWallThickness, m_fWallResistK);
  fprintf(fp, "%f,%f\n", m_fRoofThickness, m_fRoofResistK);
  return 0;
}

// Lengths below 1 mm are refused, and the negated comparisons turn away NaN as well. A coefficient
// of exactly 0 is accepted.
std::string CLiningRectangle::CheckShape() const {
  if (!(m_fHalfWidth >= 0.001f)) return "底板半宽太小，请修改数据再算！";
  if (!(m_fWallHeight >= 0.001f)) return "侧墙高度太小，请修改数据再算！";
  if (!(m_fFloorThickness > 0) || !(m_fWallThickness > 0) || !(m_fRoofThickness > 0))
    return "衬砌厚度必须大于0，请修改数据再算！";
  if (!(m_fFloorResistK >= 0) || !(m_fWallResistK >= 0) || !(m_fRoofResistK >= 0)) return "围岩弹抗系数不能小于0！";
  return {};
}

int CLiningRectangle::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    底板半宽：          \t\t%10.3f(m)\n", m_fHalfWidth);
  fprintf_stored(fp, "    底板厚度：          \t\t%10.3f(m)\n", m_fFloorThickness);
  fprintf_stored(fp, "    侧墙高度：          \t\t%10.3f(m)\n", m_fWallHeight);
  fprintf_stored(fp, "    侧墙厚度：          \t\t%10.3f(m)\n", m_fWallThickness);
  fprintf_stored(fp, "    顶板厚度：          \t\t%10.3f(m)\n", m_fRoofThickness);
  fprintf_stored(fp, "    底板围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fFloorResistK);
  fprintf_stored(fp, "    侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fWallResistK);
  fprintf_stored(fp, "    顶板围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fRoofResistK);
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

int CLiningRectangle::IsQuarterSymmetric() const {
  // The quarter holds only for a square of one thickness whose roof behaves
  // as its floor does: the same rock behind both.
  return GetLoads().IsSymmetric(0, 90.0f) && std::fabs(m_fWallHeight - 2 * m_fHalfWidth) <= kSameTol &&
                 std::fabs(m_fFloorThickness - m_fRoofThickness) <= kSameTol &&
                 std::fabs(m_fWallThickness - m_fRoofThickness) <= kSameTol &&
                 std::fabs(m_fFloorResistK - m_fRoofResistK) <= kSameTol
             ? 1
             : 0;
}

std::vector<LiningMember> CLiningRectangle::Chain(bool quarter) const {
  LiningMember floor;
  floor.kind = MemberKind::Floor;
  floor.length = m_fHalfWidth;
  floor.t0 = floor.t1 = m_fFloorThickness;
  floor.k = m_fFloorResistK;
  floor.heading = "\n底板(从中心向左等分%d段):\n\n";
  LiningMember wall;
  wall.kind = MemberKind::Wall;
  // The quarter stops at the wall's mid-height, the horizontal symmetry axis: a 6 m wall enters
  // the chain with 3 m.
  wall.length = quarter ? m_fWallHeight / 2 : m_fWallHeight;
  wall.t0 = wall.t1 = m_fWallThickness;
  wall.k = m_fWallResistK;
  wall.direction = 1;
  // Floor and wall meet at a right angle, and so do wall and roof.
  wall.joint = kHalfPi;
  wall.heading = quarter ? "\n侧墙(从下向中间等分%d段):\n\n" : "\n侧墙(从下向上等分%d段):\n\n";
  if (quarter) return {floor, wall};
  LiningMember roof;
  roof.kind = MemberKind::Roof;
  roof.length = m_fHalfWidth;
  roof.t0 = roof.t1 = m_fRoofThickness;
  roof.k = m_fRoofResistK;
  roof.y0 = m_fWallHeight;
  roof.joint = kHalfPi;
  roof.heading = "\n顶板(从左向中心等分%d段):\n\n";
  return {floor, wall, roof};
}

int CLiningRectangle::Calculate(FILE* report) {
  if (!report) return kRunNoStream;
  const bool quarter = IsQuarterSymmetric();
  if (quarter) fprintf_stored(report, "%s", kQuarterHint);
  if (Segments() < 1) return kRunNoStream;
  if (!CheckShape().empty()) {
    WriteFailure(report, kRunBadInput);
    return kRunBadInput;
  }
  // One path serves both cases. After a quarter run m_Chain keeps its two members and the states
  // are not mirrored, so the tables cover the floor and the lower half of the wall only.
  m_Chain = Chain(quarter);
  const int outcome = RunClosed(*this, m_Chain, 1, report, m_Result, RoutinesOf(*this));
  if (outcome < 0) {
    m_Chain.clear();
    return outcome;
  }
  WriteConclusion(report, m_Result);
  WriteMemberResults(Segments(), m_Result.states.data(), report);
  WriteResultNotes(report);
  DrawResultFigures(Segments(), m_Result.states.data());
  return outcome;
}

int CLiningRectangle::FormChainMatrix(int n, const double* S, double* T) const {
  return ChainMatrixAlong(m_Chain, n, S, T);
}

int CLiningRectangle::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

// Passes on the helper's result as it is, with no start value reset and no mirrored nodes added,
// unlike the ring's version.
int CLiningRectangle::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*,
                                        const int*) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

int CLiningRectangle::WriteMemberResults(int n, const double* X, FILE* fp) const {
  return MemberResultsAlong(m_Chain, n, X, fp);
}

}  // namespace lining
