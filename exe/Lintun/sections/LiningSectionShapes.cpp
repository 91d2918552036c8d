/*
 * Describes a number of tunnel lining cross-sections as chains of straight and curved members, and
 * reads, checks, reports and calculates each shape. A reader fills a copy of the shape from
 * comma-separated lines and replaces the shape only once the input has been accepted. Calculate
 * goes through RunShapeChain, which stores Chain() in m_Chain, runs CheckShape, forms the two end
 * conditions and calls RunChain. The matrix, load, node and result routines work on that stored
 * m_Chain, so it has to be filled before they are called. The shapes hold angles in degrees and
 * convert them to radians where geometry or members are formed.
 */
#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {
constexpr int kLineSize = 290;

// Spaces, tabs and commas before the end count as nothing, so what follows the number in "3.5,,  "
// is taken as an ended line. The pointer is a copy, and the caller's place in the line does not
// move. Both line-break characters are accepted, so text with carriage returns ends the same way.
bool AtLineEnd(const char* p) {
  while (*p == ' ' || *p == '\t' || *p == ',') ++p;
  return *p == '\0' || *p == '\n' || *p == '\r';
}

// Splits a data line into the fields of a layout; false when a value is
// missing, unreadable, or an integer field holds a fraction. With leading
// set, a line may end after its first few fields: the fields it does not
// supply are left as they are (at least one must be there).
bool ParseLine(const char* line, const std::string& layout, double* out, bool leading = false) {
  // The layout has one character per field: 'd' for an integer, anything else for a float, and out
  // needs room for layout.size() values. Entries parsed before a bad one are already in out when
  // false is returned, which is why ReadShapeLine passes a scratch vector and not the fields
  // themselves.
  const char* p = line;
  for (size_t k = 0; k < layout.size(); ++k) {
    if (leading && k > 0 && AtLineEnd(p)) return true;
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    // strtol reports a value outside the range of long through errno and does not clear it on
    // success, so an old error from some other call would otherwise refuse a good number.
    errno = 0;
    if (layout[k] == 'd') {
      // A fraction is not noticed at this point: for "2.5" strtol reads 2 and stops at the point.
      // The point then fails the comma test below, or the line-end test if this is the last field.
      const long v = std::strtol(p, &end, 10);
      if (end == p || errno) return false;
      out[k] = double(v);
    } else {
      const float v = std::strtof(p, &end);
      // strtof also accepts words such as inf and nan, and gives infinity for a number too large
      // for float; isfinite refuses these. errno is not tested for floats, so a number too small
      // for float is taken as the tiny or zero value strtof returns.
      if (end == p || !std::isfinite(v)) return false;
      out[k] = v;
    }
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
    if (k + 1 < layout.size()) {
      // With four fields, "5.2,30" ends here after the second value (k = 1) with true, and out[2]
      // and out[3] are not written. This comes before the comma test because a line that has ended
      // has no comma to find. A gap inside the line, as in "5.2,,30", is not an end: the next
      // number would have to start at a comma, and the line is refused.
      if (leading && AtLineEnd(p)) return true;
      // Two numbers parted by a space alone, such as "1.0 2.0", are refused; it takes a comma to
      // move on to the next field.
      if (*p != ',') return false;
      ++p;
    }
  }
  // Text after the last field refuses the line, apart from trailing blanks and commas, so a line
  // with one value too many does not pass for a shorter one.
  return AtLineEnd(p);
}
}  // namespace

// Reads one line into a mix of int and float fields; a LineField points at one or the other. On
// false no field has been written, because the values go through v first, but a line that did not
// parse has still been taken from the stream.
bool ReadShapeLine(FILE* fp, std::initializer_list<LineField> fields, bool keepUnsupplied) {
  char buf[kLineSize];
  if (!fgets_skip_comment(buf, kLineSize, fp)) return false;
  std::string layout;
  std::vector<double> v;
  for (const LineField& f : fields) {
    layout += f.d ? 'd' : 'f';
    // v starts with the present values of the fields. With keepUnsupplied a short line leaves the
    // later entries untouched, so the write-back below puts those values back unchanged; int and
    // float both pass through double without loss.
    v.push_back(f.d ? double(*f.d) : double(*f.f));
  }
  if (!ParseLine(buf, layout, v.data(), keepUnsupplied)) return false;
  size_t i = 0;
  // Walked in the same order as when v was filled, so entry i belongs to the i-th field. A line
  // that failed to parse does not get this far.
  for (const LineField& f : fields) {
    if (f.d)
      *f.d = int(v[i]);
    else
      *f.f = float(v[i]);
    ++i;
  }
  return true;
}

namespace {
// The refusal of the first size that is not above 0, then of the first
// coefficient below 0, each by its input label; "" when all hold.
std::string RefuseNamed(std::initializer_list<std::pair<float, const char*>> sizes,
                        std::initializer_list<std::pair<float, const char*>> coefficients) {
  // Written as !(v > 0) and not v <= 0 so that a NaN, which makes either comparison false, is
  // refused too. Sizes are gone through before coefficients: with a zero thickness and a negative
  // coefficient the user reads about the thickness. A coefficient of 0 passes, a size of 0 does
  // not.
  for (const auto& [v, name] : sizes)
    if (!(v > 0)) return *name ? std::string(name) + "必须大于0！" : "截面尺寸必须大于0！";
  for (const auto& [v, name] : coefficients)
    if (!(v >= 0)) return *name ? std::string(name) + "不能小于0！" : "弹抗系数不能小于0！";
  return {};
}
}  // namespace

namespace {
// The calculation every shape on one member chain runs: its chain closed at
// its supports or on its axis, the trials through the shape's own chain
// routines, then the conclusion and the shape's member results. The chain is
// the half (whole false) or the whole section's.
template <class Shape>
int RunShapeChain(Shape& s, FILE* report, const CLiningSection::ChainRoutines& routines, bool whole) {
  // Without a stream there is nowhere to report to, so this leaves before m_Chain and m_Result of
  // an earlier run are touched.
  if (!report) return kRunNoStream;
  // The chain is kept in the shape because the shape's own chain routines work on m_Chain and do
  // not get it as an argument. The old result is reset ahead of the checks below, so a refused run
  // leaves no earlier result behind.
  s.m_Chain = s.Chain(whole);
  s.m_Result = LiningRunResult{};
  // An empty chain means the shape cannot be run in the form asked for, as CLiningArchWallOpen
  // answers for the half of a two-sided section.
  if (s.m_Chain.empty()) {
    CLiningSection::WriteFailure(report, kRunNotProvided);
    return kRunNotProvided;
  }
  // The chain is emptied for both refusals, so none remains for a run that did not take place.
  // With fewer than one segment just the code is returned and nothing is written; a shape refused
  // by CheckShape also gets a failure text in the report.
  if (s.Segments() < 1 || !s.CheckShape().empty()) {
    s.m_Chain.clear();
    if (s.Segments() < 1) return kRunNoStream;
    CLiningSection::WriteFailure(report, kRunBadInput);
    return kRunBadInput;
  }
  // Bs takes the condition at the chain's start and Be the one at its end; both are filled in one
  // of the two blocks below before RunChain reads them.
  double Bs[18], Be[18];
  bool supported = false;
  // The requires test is settled at compile time, so a shape without FormSupportRows still
  // compiles and goes on to the conditions below. An open section's chain starts at the left
  // support. A whole chain ends at the right support; a half chain ends at the crown on the axis
  // of symmetry, where no support stands, and takes the elastic support matrix instead.
  if constexpr (requires(const Shape& x, double* b) { x.FormSupportRows(b, 1); }) {
    if (s.IsOpenSection()) {
      supported = true;
      s.FormSupportRows(Bs, 1);
      if (whole)
        s.FormSupportRows(Be, 0);
      else
        s.FormElasticSupportMatrix(0, Be, 50000.0f, 1, 1, 1, 1);
    }
  }
  // A closed section has no supports. Its chain starts in the middle of the floor, invert or lower
  // arc and ends where the section mirrors itself again, so both ends get the same matrix.
  if (!supported) {
    s.FormElasticSupportMatrix(0, Bs, 50000.0f, 1, 1, 1, 1);
    s.FormElasticSupportMatrix(0, Be, 50000.0f, 1, 1, 1, 1);
  }
  s.m_Result = s.RunChain(s.m_Chain, Bs, Be, 1, !s.IsOpenSection(), routines);
  // A negative outcome is a failed run. The chain is dropped, but m_Result stays as RunChain
  // returned it, so its outcome can still be read from the shape. Zero and above go on to the
  // report and are handed back to the caller.
  if (s.m_Result.outcome < 0) {
    s.m_Chain.clear();
    CLiningSection::WriteFailure(report, s.m_Result.outcome);
    return s.m_Result.outcome;
  }
  // The report order is conclusion, member results, notes. The member results go through
  // routines.writeResults with the states and segment count of the finished run, so whoever sets
  // up ChainRoutines has to fill that entry as well as the three for the trials.
  s.WriteConclusion(report, s.m_Result);
  routines.writeResults(s.m_Result.segments, s.m_Result.states.data(), report);
  // The horseshoe's book ends its members' results without the notes.
  if constexpr (!std::is_same_v<Shape, CLiningHorseshoe>) s.WriteResultNotes(report);
  s.DrawResultFigures(s.m_Result.segments, s.m_Result.states.data());
  return s.m_Result.outcome;
}
}  // namespace

// ---------------------------------------------------------------- type 3

namespace {
// Single precision, so geometry formed with it is rounded to float; a check that wants more digits
// has to widen the angle first, as CLiningHorseshoeFlat::CheckShape does.
constexpr float kDeg = kPi / 180.0f;

// Builds a member with one thickness from end to end. joint is the turn in radians from the member
// before it, for instance a right angle from a level floor into an upright wall. heading is a
// printf text with one %d for the number of equal segments. Fields not set here keep the defaults
// of LiningMember until the caller changes them.
LiningMember Straight(MemberKind kind, float L, float t, float k, double joint, const char* heading) {
  LiningMember m;
  m.kind = kind;
  m.length = L;
  m.t0 = m.t1 = t;
  m.k = k;
  m.joint = joint;
  m.heading = heading;
  return m;
}

// angle is in radians while the shapes hold degrees, so callers convert first. The first thickness
// is the one where the chain enters the arc and the second the one where it leaves, so an arc
// walked from crown to springing needs the two exchanged against its mirror image.
LiningMember Curved(MemberKind kind, float R, float angle, float t0, float t1, float k, double joint,
                    const char* heading) {
  LiningMember m;
  m.kind = kind;
  m.radius = R;
  m.angle = angle;
  m.t0 = t0;
  m.t1 = t1;
  m.k = k;
  m.joint = joint;
  m.heading = heading;
  return m;
}

}  // namespace



// The crown's chord runs between the wall axes, so R = half width / sin(half angle): 3 m at 30
// degrees gives 6 m, at 90 degrees 3 m. The sine must not be zero, which CheckShape ensures by
// keeping the angle strictly between 0 and 180 degrees; the radius of an unchecked shape may not
// be finite.
float CLiningArchWall::GetCrownRadius() const { return m_fFloorHalfWidth / std::sin(m_fCrownHalfAngle * kDeg); }

// The centre lies R·cos(half angle) under the wall tops. Half width 3, wall 4 and 30 degrees put
// it at 4 − 5.196 = −1.196, below the floor axis at level 0. Past 90 degrees the cosine is
// negative and the centre moves above the wall tops.
void CLiningArchWall::GetCrownCentre(float* x, float* y) const {
  // Both results or none: if either pointer is null, the other value is not written either.
  if (!x || !y) return;
  *x = 0;
  *y = m_fWallHeight - GetCrownRadius() * std::cos(m_fCrownHalfAngle * kDeg);
}

// The same section gives 4 + 6·(1 − 0.866) = 4.804, which is also the centre's −1.196 plus the
// radius 6.
float CLiningArchWall::GetCrownTop() const {
  return m_fWallHeight + GetCrownRadius() * (1 - std::cos(m_fCrownHalfAngle * kDeg));
}

void CLiningArchWall::GetExtent(CFRect& r) const {
  const float R = GetCrownRadius();
  r.SetRect(-m_fFloorHalfWidth, 0, m_fFloorHalfWidth, m_fWallHeight + R * (1 - std::cos(m_fCrownHalfAngle * kDeg)));
}

// The whole input goes into the copy c, the base part included, so a bad third line does not leave
// the shape with its first two lines changed. The stream, however, has moved past what was read.
// The lines must be complete here: one that stops early refuses the input.
int CLiningArchWall::ReadParams(FILE* fp) {
  CLiningArchWall c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  if (!ReadShapeLine(fp, {&c.m_fFloorHalfWidth, &c.m_fFloorThick, &c.m_fFloorK}) ||
      !ReadShapeLine(fp, {&c.m_fWallHeight, &c.m_fWallThick, &c.m_fWallK}) ||
      !ReadShapeLine(fp, {&c.m_fCrownHalfAngle, &c.m_fSpringThick, &c.m_fCrownThick, &c.m_fCrownK}))
    return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

// Lines and fields follow ReadParams in number and order; a change to one needs the same change in
// the other, or values land in the wrong fields. %f keeps six decimals, so a thickness of
// 0.0000004 goes out as 0.000000 and CheckShape refuses it when it is read back.
int CLiningArchWall::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%f,%f,%f\n", m_fFloorHalfWidth, m_fFloorThick, m_fFloorK);
  fprintf(fp, "%f,%f,%f\n", m_fWallHeight, m_fWallThick, m_fWallK);
  fprintf(fp, "%f,%f,%f,%f\n", m_fCrownHalfAngle, m_fSpringThick, m_fCrownThick, m_fCrownK);
  return 0;
}

// A labelled listing for people, not the data format: ReadParams cannot take it back. The crown
// radius is absent because it is not an input but follows from the floor half width and the crown
// angle.
int CLiningArchWall::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    底板半宽：          \t\t%10.3f(m)\n", double(m_fFloorHalfWidth));
  fprintf_stored(fp, "    底板厚度：          \t\t%10.3f(m)\n", double(m_fFloorThick));
  fprintf_stored(fp, "    侧墙高度：          \t\t%10.3f(m)\n", double(m_fWallHeight));
  fprintf_stored(fp, "    侧墙厚度：          \t\t%10.3f(m)\n", double(m_fWallThick));
  fprintf_stored(fp, "    顶拱半中心角：      \t\t%10.3f(度)\n", double(m_fCrownHalfAngle));
  fprintf_stored(fp, "    顶拱拱脚厚度：      \t\t%10.3f(m)\n", double(m_fSpringThick));
  fprintf_stored(fp, "    顶拱拱顶厚度：      \t\t%10.3f(m)\n", double(m_fCrownThick));
  fprintf_stored(fp, "    底板围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fFloorK));
  fprintf_stored(fp, "    侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fWallK));
  fprintf_stored(fp, "    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fCrownK));
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

// Returns the text of the first rule that is broken and an empty string for a shape that can be
// run; RunShapeChain goes by that emptiness alone. With two bad values the user sees the second
// once the first has been put right.
std::string CLiningArchWall::CheckShape() const {
  if (std::string r = RefuseNamed(
          {{m_fFloorHalfWidth, "底板半宽"},
           {m_fFloorThick, "底板厚度"},
           {m_fWallHeight, "侧墙高度"},
           {m_fWallThick, "侧墙厚度"},
           {m_fSpringThick, "顶拱拱脚厚度"},
           {m_fCrownThick, "顶拱拱顶厚度"}},
          {{m_fFloorK, "底板围岩弹抗系数"}, {m_fWallK, "侧墙围岩弹抗系数"}, {m_fCrownK, "顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  // An arch wider than its walls is still an arch; only a flat or a full
  // circle has no radius to span the walls.
  if (!(m_fCrownHalfAngle > 0 && m_fCrownHalfAngle < 180)) return "顶拱半中心角超出范围(0~180度)！";
  return {};
}

// Gives the left half from the middle of the floor over the wall to the crown; the section mirrors
// itself, so the argument is ignored. The wall turns up from the floor by a right angle. The arch
// leaves the wall with a kink of 90 degrees minus its half angle: none for a half circle, 30
// degrees for a half angle of 60.
std::vector<LiningMember> CLiningArchWall::Chain(bool) const {
  LiningMember floor =
      Straight(MemberKind::Floor, m_fFloorHalfWidth, m_fFloorThick, m_fFloorK, 0, "\n底板(从中心向左等分%d段):\n\n");
  LiningMember wall =
      Straight(MemberKind::Wall, m_fWallHeight, m_fWallThick, m_fWallK, kHalfPi, "\n侧墙(从底向上等分%d段):\n\n");
  const float theta = m_fCrownHalfAngle * kDeg;
  LiningMember arch = Curved(MemberKind::Arch, GetCrownRadius(), theta, m_fSpringThick, m_fCrownThick, m_fCrownK,
                             kHalfPi - theta, "\n顶拱(从拱脚向拱顶等分%d段):\n\n");
  arch.y0 = m_fWallHeight;
  return {floor, wall, arch};
}

// ---------------------------------------------------------------- type 9




void CLiningHorseshoe::ComputeGeometry(float& xInvert, float& yInvert, float& xSide, float& ySide, float& xCrown,
                                       float& yCrown, float& B, float& r, float& C, float& v, float& D, float& hc,
                                       float& R3) const {
  // Builds the section upward from the invert's lowest point at level 0. Invert radius 8 at 30
  // degrees gives B = 4 and r = 1.072; side radius 6 at 60 degrees adds C = 3 and v = 5.196, so D
  // = 7. The crown spans the full width: at 90 degrees R3 and hc are both 7, and the height r + v
  // + hc is 13.268.
  const float a1 = m_fInvertHalfAngle * kPi / 180, a2 = m_fSideAngle * kPi / 180, a3 = m_fCrownHalfAngle * kPi / 180;
  B = m_fInvertRadius * std::sin(a1);
  r = m_fInvertRadius * (1 - std::cos(a1));
  C = m_fSideRadius * (1 - std::cos(a2));
  v = m_fSideRadius * std::sin(a2);
  D = B + C;
  R3 = D / std::sin(a3);
  hc = R3 * (1 - std::cos(a3));
  xInvert = 0;
  yInvert = m_fInvertRadius;
  // The side arc's centre is level with its top, so the arc stands upright there. xSide belongs to
  // the left side: 6 − 7 = −1 in the example, and one radius further left is the widest point, −7
  // = −D.
  xSide = m_fSideRadius - D;
  ySide = r + v;
  xCrown = 0;
  yCrown = (r + v) - R3 * std::cos(a3);
}

namespace {
// Bundles the thirteen outputs of ComputeGeometry in the order of its parameters. They are all
// floats, so two arguments exchanged in GeometryOf would still compile and give a wrong section
// without a message.
struct HorseshoeGeometry {
  float xi, yi, xs, ys, xc, yc, B, r, C, v, D, hc, R3;
};
// The accessors below go through here and compute the whole geometry anew. Nothing is stored, so a
// changed input field shows in the next call, at the price of some repeated sines and cosines.
HorseshoeGeometry GeometryOf(const CLiningHorseshoe& h) {
  HorseshoeGeometry g;
  h.ComputeGeometry(g.xi, g.yi, g.xs, g.ys, g.xc, g.yc, g.B, g.r, g.C, g.v, g.D, g.hc, g.R3);
  return g;
}
}  // namespace

float CLiningHorseshoe::GetCrownRadius() const { return GeometryOf(*this).R3; }
float CLiningHorseshoe::HalfChord() const { return GeometryOf(*this).B; }
float CLiningHorseshoe::InvertRise() const { return GeometryOf(*this).r; }
float CLiningHorseshoe::SideRise() const { return GeometryOf(*this).v; }
float CLiningHorseshoe::HalfWidth() const { return GeometryOf(*this).D; }

void CLiningHorseshoe::GetExtent(CFRect& rect) const {
  const HorseshoeGeometry g = GeometryOf(*this);
  rect.SetRect(-g.D, 0, g.D, g.r + g.v + g.hc);
}

// The crown has no foot thickness in the list because it starts with the side arc's thickness, see
// Chain. The invert stays below a quarter circle, and the invert and side angles together may
// reach 180 degrees but not pass it; that sum is formed in double so that rounding to float does
// not decide the case.
std::string CLiningHorseshoe::CheckShape() const {
  if (std::string r = RefuseNamed({{m_fInvertRadius, "底拱半径"},
                                   {m_fInvertThickness, "底拱厚度"},
                                   {m_fSideRadius, "侧拱半径"},
                                   {m_fSideThickness, "侧拱厚度"},
                                   {m_fCrownThickness, "顶拱拱顶厚度"}},
                                  {{m_fInvertResistK, "底拱围岩弹抗系数"},
                                   {m_fSideResistK, "侧拱围岩弹抗系数"},
                                   {m_fCrownResistK, "顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  // The crown radius follows from sin α3: 0° and 180° leave it undefined.
  if (!(m_fInvertHalfAngle > 0 && m_fInvertHalfAngle < 90) || !(m_fSideAngle > 0 && m_fSideAngle < 180) ||
      !(m_fCrownHalfAngle > 0 && m_fCrownHalfAngle < 180) || !(double(m_fInvertHalfAngle) + m_fSideAngle <= 180))
    return "马蹄形的角度不合理，请修改参数再计算！";
  return {};
}

// Values a short line leaves out are those this shape held before the read, since c starts as its
// copy: "8" as the invert line changes the radius and keeps angle, thickness and coefficient.
// CheckShape then judges the mixture of new and kept values, so a kept angle can make a new one
// unacceptable.
int CLiningHorseshoe::ReadParams(FILE* fp) {
  CLiningHorseshoe c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  // A line written by hand with only its first values changes those only.
  if (!ReadShapeLine(fp, {&c.m_fInvertRadius, &c.m_fInvertHalfAngle, &c.m_fInvertThickness, &c.m_fInvertResistK},
                     true) ||
      !ReadShapeLine(fp, {&c.m_fSideRadius, &c.m_fSideAngle, &c.m_fSideThickness, &c.m_fSideResistK}, true) ||
      !ReadShapeLine(fp, {&c.m_fCrownHalfAngle, &c.m_fCrownThickness, &c.m_fCrownResistK}, true))
    return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

// The crown line has three fields against four for the others because it carries no radius. That
// radius follows from the half width and the crown angle, and a stored copy could contradict them.
int CLiningHorseshoe::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%f,%f,%f,%f\n", m_fInvertRadius, m_fInvertHalfAngle, m_fInvertThickness, m_fInvertResistK);
  fprintf(fp, "%f,%f,%f,%f\n", m_fSideRadius, m_fSideAngle, m_fSideThickness, m_fSideResistK);
  fprintf(fp, "%f,%f,%f\n", m_fCrownHalfAngle, m_fCrownThickness, m_fCrownResistK);
  return 0;
}

int CLiningHorseshoe::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    底拱半径：          \t\t%10.3f(m)\n", double(m_fInvertRadius));
  fprintf_stored(fp, "    底拱半中心角：      \t\t%10.3f(度)\n", double(m_fInvertHalfAngle));
  fprintf_stored(fp, "    底拱厚度：          \t\t%10.3f(m)\n", double(m_fInvertThickness));
  fprintf_stored(fp, "    侧拱半径：          \t\t%10.3f(m)\n", double(m_fSideRadius));
  fprintf_stored(fp, "    侧拱角度：          \t\t%10.3f(度)\n", double(m_fSideAngle));
  fprintf_stored(fp, "    侧拱厚度：          \t\t%10.3f(m)\n", double(m_fSideThickness));
  fprintf_stored(fp, "    顶拱半中心角：      \t\t%10.3f(度)\n", double(m_fCrownHalfAngle));
  fprintf_stored(fp, "    顶拱拱顶厚度：      \t\t%10.3f(m)\n", double(m_fCrownThickness));
  fprintf_stored(fp, "    底拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fInvertResistK));
  fprintf_stored(fp, "    侧拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fSideResistK));
  fprintf_stored(fp, "    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fCrownResistK));
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

// Left half from the middle of the invert to the crown. The invert ends rising at its own half
// angle and the side arc starts at 90 degrees minus its angle, so the kink between them is 90 −
// (invert + side): none for 30 and 60 degrees, 10 degrees for 20 and 60.
std::vector<LiningMember> CLiningHorseshoe::Chain(bool) const {
  const HorseshoeGeometry g = GeometryOf(*this);
  const float a1 = m_fInvertHalfAngle * kPi / 180, a2 = m_fSideAngle * kPi / 180, a3 = m_fCrownHalfAngle * kPi / 180;
  LiningMember invert = Curved(MemberKind::Invert, m_fInvertRadius, a1, m_fInvertThickness, m_fInvertThickness,
                               m_fInvertResistK, 0, "\n底拱(从中心向左等分%d段):\n\n");
  LiningMember side = Curved(MemberKind::LowerArc, m_fSideRadius, a2, m_fSideThickness, m_fSideThickness,
                             m_fSideResistK, kHalfPi - (m_fInvertHalfAngle + m_fSideAngle) * kPi / 180,
                             "\n侧拱(从下向上等分%d段):\n\n");
  side.y0 = g.r;
  // The side arc ends a quarter turn from the horizontal whatever its own angle is. This is the
  // same fact that puts its centre level with its top in ComputeGeometry.
  side.phiEnd = 1.5707964f;
  // The crown takes over the side arc's thickness at its foot and tapers to its own at the top, so
  // the two members meet without a step. Its kink is 90 degrees minus its half angle, since the
  // side arc arrives upright.
  LiningMember crown = Curved(MemberKind::Arch, GetCrownRadius(), a3, m_fSideThickness, m_fCrownThickness,
                              m_fCrownResistK, kHalfPi - a3, "\n顶拱(从拱脚向拱顶等分%d段):\n\n");
  crown.y0 = g.r + g.v;
  return {invert, side, crown};
}

// ---------------------------------------------------------------- type 8




float CLiningHorseshoeFlat::GetSpringingHeight() const { return m_fSideRadius * std::sin(m_fSideAngle * kDeg); }
// The floor is what the side arches leave of the crown's span. Crown radius 5 at 90 degrees gives
// a half width of 5; side radius 10 at 30 degrees takes 1.340 of it and leaves 3.660. If the side
// arches take more than there is, the result is negative, and CheckShape refuses the shape.
float CLiningHorseshoeFlat::GetFloorHalfWidth() const {
  return m_fCrownRadius * std::sin(m_fCrownHalfAngle * kDeg) - m_fSideRadius * (1 - std::cos(m_fSideAngle * kDeg));
}
// With the same numbers the side arch adds 10·0.5 = 5 and the crown 5·(1 − 0) = 5, so the section
// is 10 high above the floor axis.
float CLiningHorseshoeFlat::GetTotalHeight() const {
  return m_fSideRadius * std::sin(m_fSideAngle * kDeg) + m_fCrownRadius * (1 - std::cos(m_fCrownHalfAngle * kDeg));
}

// Nonzero side asks for the left side arch, zero for the crown. The side arch's centre is level
// with the springing, so the arch is upright at its top: with the numbers above x = 10 − 5 = 5 and
// y = 5, and one radius further left is the edge at −5. The crown's centre is one radius below the
// top of the section.
void CLiningHorseshoeFlat::GetArcCentre(float* x, float* y, int side) const {
  if (!x || !y) return;
  if (side) {
    *x = m_fSideRadius - m_fCrownRadius * std::sin(m_fCrownHalfAngle * kDeg);
    *y = m_fSideRadius * std::sin(m_fSideAngle * kDeg);
  } else {
    *x = 0;
    *y = m_fSideRadius * std::sin(m_fSideAngle * kDeg) + m_fCrownRadius * (1 - std::cos(m_fCrownHalfAngle * kDeg)) -
         m_fCrownRadius;
  }
}

// CheckShape holds both angles to 90 degrees at most, so neither arch bulges beyond the springing
// and W bounds the section on both sides.
void CLiningHorseshoeFlat::GetExtent(CFRect& r) const {
  const float W = m_fCrownRadius * std::sin(m_fCrownHalfAngle * kDeg);
  r.SetRect(-W, 0, W, GetTotalHeight());
}

std::string CLiningHorseshoeFlat::CheckShape() const {
  if (std::string r = RefuseNamed({{m_fFloorThickness, "底板厚度"},
                                   {m_fSideRadius, "侧拱半径"},
                                   {m_fCrownRadius, "顶拱半径"},
                                   {m_fSideFootThickness, "侧拱拱脚厚度"},
                                   {m_fCrownFootThickness, "顶拱拱脚厚度"},
                                   {m_fCrownThickness, "顶拱拱顶厚度"}},
                                  {{m_fFloorResistK, "底板围岩弹抗系数"},
                                   {m_fSideResistK, "侧拱围岩弹抗系数"},
                                   {m_fCrownResistK, "顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  // Here 90 degrees is allowed and is the limit for both arches. Both radii are given as input, so
  // unlike the shapes that derive a radius from a sine there is no division to protect.
  if (!(m_fSideAngle > 0 && m_fSideAngle <= 90) || !(m_fCrownHalfAngle > 0 && m_fCrownHalfAngle <= 90))
    return "侧拱或顶拱角度超出范围(0~90度)！";
  // The floor's half length is formed again with the angles and radii widened to double, because
  // the difference of two close floats could fall on the wrong side of the limit. With a crown
  // half width of 5, a side radius of 40 at 30 degrees would take 5.359 and is refused: a floor
  // without length cannot be cut into segments.
  const double W = double(m_fCrownRadius) * std::sin(double(m_fCrownHalfAngle) * kDeg),
               c = double(m_fSideRadius) * (1 - std::cos(double(m_fSideAngle) * kDeg));
  if (!(W - c >= 0.001)) return "底板长度太小，请修改参数再计算！";
  return {};
}

int CLiningHorseshoeFlat::ReadParams(FILE* fp) {
  CLiningHorseshoeFlat c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  // A line written by hand with only its first values changes those only.
  if (!ReadShapeLine(fp, {&c.m_fFloorThickness, &c.m_fFloorResistK}, true) ||
      !ReadShapeLine(fp, {&c.m_fSideRadius, &c.m_fSideAngle, &c.m_fSideResistK}, true) ||
      !ReadShapeLine(fp, {&c.m_fCrownRadius, &c.m_fCrownHalfAngle, &c.m_fCrownResistK}, true) ||
      !ReadShapeLine(fp, {&c.m_fSideFootThickness, &c.m_fCrownFootThickness, &c.m_fCrownThickness}, true))
    return -1;
  // The check waits until all four lines are in, because the floor length depends on the side
  // arch's line and the crown's line together. Checking after the side line would judge it against
  // the old crown.
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

// The arch thicknesses share a last line of their own, apart from the radii and angles. ReadParams
// expects this grouping, and a thickness moved up to its arch's line would be read as something
// else.
int CLiningHorseshoeFlat::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%f,%f\n", m_fFloorThickness, m_fFloorResistK);
  fprintf(fp, "%f,%f,%f\n", m_fSideRadius, m_fSideAngle, m_fSideResistK);
  fprintf(fp, "%f,%f,%f\n", m_fCrownRadius, m_fCrownHalfAngle, m_fCrownResistK);
  fprintf(fp, "%f,%f,%f\n", m_fSideFootThickness, m_fCrownFootThickness, m_fCrownThickness);
  return 0;
}

int CLiningHorseshoeFlat::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    底板厚度：          \t\t%10.3f(m)\n", double(m_fFloorThickness));
  fprintf_stored(fp, "    侧拱半径：          \t\t%10.3f(m)\n", double(m_fSideRadius));
  fprintf_stored(fp, "    侧拱角度：          \t\t%10.3f(度)\n", double(m_fSideAngle));
  fprintf_stored(fp, "    顶拱半径：          \t\t%10.3f(m)\n", double(m_fCrownRadius));
  fprintf_stored(fp, "    顶拱半中心角：      \t\t%10.3f(度)\n", double(m_fCrownHalfAngle));
  fprintf_stored(fp, "    侧拱拱脚厚度：      \t\t%10.3f(m)\n", double(m_fSideFootThickness));
  fprintf_stored(fp, "    顶拱拱脚厚度：      \t\t%10.3f(m)\n", double(m_fCrownFootThickness));
  fprintf_stored(fp, "    顶拱拱顶厚度：      \t\t%10.3f(m)\n", double(m_fCrownThickness));
  fprintf_stored(fp, "    底板围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fFloorResistK));
  fprintf_stored(fp, "    侧拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fSideResistK));
  fprintf_stored(fp, "    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fCrownResistK));
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

// Left half from the middle of the floor to the crown. The side arch leaves the level floor with a
// kink of 90 degrees minus its angle, so 60 degrees for an angle of 30, and ends upright. The
// crown then adds a kink of 90 degrees minus its half angle, which is none for a half circle.
std::vector<LiningMember> CLiningHorseshoeFlat::Chain(bool) const {
  const float a2 = m_fSideAngle * kDeg, a3 = m_fCrownHalfAngle * kDeg;
  const float Lf = GetFloorHalfWidth(), W = GetHalfWidth(1);
  LiningMember floor = Straight(MemberKind::Floor, Lf, m_fFloorThickness, m_fFloorResistK, 0,
                                "\n底板(从中心向左等分%d段):\n\n");
  // The floor's end stands the side arch's width in from the section's edge.
  floor.x0 = W - Lf;
  // m_fCrownFootThickness serves as the side arch's last thickness and the crown's first, so the
  // lining does not change thickness across the springing.
  LiningMember side = Curved(MemberKind::LowerArc, m_fSideRadius, a2, m_fSideFootThickness, m_fCrownFootThickness,
                             m_fSideResistK, kHalfPi - a2, "\n侧拱(从拱脚向拱顶等分%d段):\n\n");
  side.phiEnd = float(kHalfPi);
  LiningMember crown = Curved(MemberKind::Arch, m_fCrownRadius, a3, m_fCrownFootThickness, m_fCrownThickness,
                              m_fCrownResistK, kHalfPi - a3, "\n顶拱(从拱脚向拱顶等分%d段):\n\n");
  crown.y0 = GetSpringingHeight();
  return {floor, side, crown};
}

// ---------------------------------------------------------------- types 10, 11

namespace {
// The support names of the book's block, by support kind.
const char* const kSideArchSupports[] = {"铰支", "固定支座", "弹性支座"};
}  // namespace

CLiningHighWallArch::CLiningHighWallArch() { m_nCheckLevel = 0; }

// The first line opens with three integer fields, for which "1.0" is refused. A line "1,2" sets
// the structure flag and the left support and keeps the right support and both coefficients as
// they were.
int CLiningHighWallArch::ReadParams(FILE* fp) {
  CLiningHighWallArch c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  // A line may stop early: the fields it leaves out keep their values.
  if (!ReadShapeLine(fp, {&c.m_nSymmetric, &c.m_nLeftSupport, &c.m_nRightSupport, &c.m_fLeftSupportK, &c.m_fRightSupportK}, true) ||
      !ReadShapeLine(fp, {&c.m_fSideRadius, &c.m_fSideAngle, &c.m_fSideK, &c.m_fRightSideK}, true) ||
      !ReadShapeLine(fp, {&c.m_fCrownRadius, &c.m_fCrownHalfAngle, &c.m_fCrownK, &c.m_fRightCrownK}, true) ||
      !ReadShapeLine(fp, {&c.m_fFootThickness, &c.m_fSpringingThickness, &c.m_fCrownThickness}, true))
    return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

// Flag and support kinds go out with %d because the reader takes no fraction in an integer field:
// 1.000000 would not come back. The right-hand values are written even while the flag makes the
// arch symmetric, so they survive until it is switched back.
int CLiningHighWallArch::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%d,%d,%d,%f,%f\n", m_nSymmetric, m_nLeftSupport, m_nRightSupport, m_fLeftSupportK, m_fRightSupportK);
  fprintf(fp, "%f,%f,%f,%f\n", m_fSideRadius, m_fSideAngle, m_fSideK, m_fRightSideK);
  fprintf(fp, "%f,%f,%f,%f\n", m_fCrownRadius, m_fCrownHalfAngle, m_fCrownK, m_fRightCrownK);
  fprintf(fp, "%f,%f,%f\n", m_fFootThickness, m_fSpringingThickness, m_fCrownThickness);
  return 0;
}

int CLiningHighWallArch::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    侧拱半径：          \t\t%10.3f(m)\n", double(m_fSideRadius));
  fprintf_stored(fp, "    侧拱角度：          \t\t%10.3f(度)\n", double(m_fSideAngle));
  fprintf_stored(fp, "    顶拱半径：          \t\t%10.3f(m)\n", double(m_fCrownRadius));
  fprintf_stored(fp, "    顶拱半中心角：      \t\t%10.3f(度)\n", double(m_fCrownHalfAngle));
  fprintf_stored(fp, "    侧拱拱脚厚度        \t\t%10.3f(m)\n", double(m_fFootThickness));
  fprintf_stored(fp, "    顶拱拱脚厚度        \t\t%10.3f(m)\n", double(m_fSpringingThickness));
  fprintf_stored(fp, "    顶拱拱顶厚度        \t\t%10.3f(m)\n", double(m_fCrownThickness));
  // The listing can be asked for on a shape that has not passed CheckShape, so the kinds are
  // clamped before they index the names: a kind of 5 prints as kind 2. The stored kinds are not
  // changed.
  const int left = std::clamp(m_nLeftSupport, 0, 2), right = std::clamp(m_nRightSupport, 0, 2);
  // A symmetric arch is listed with its left values alone, because FormSupportRows uses them at
  // the right support and Chain on the right arches as well.
  if (m_nSymmetric != 0) {
    fprintf_stored(fp, "    支座类型：          \t\t%s\n", kSideArchSupports[left]);
    if (left == 2) fprintf_stored(fp, "    支座围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fLeftSupportK));
    fprintf_stored(fp, "    侧拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fSideK));
    fprintf_stored(fp, "    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fCrownK));
  } else {
    fprintf_stored(fp, "    左支座类型：        \t\t%s\n", kSideArchSupports[left]);
    if (left == 2) fprintf_stored(fp, "    左支座围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(m_fLeftSupportK));
    fprintf_stored(fp, "    右支座类型：        \t\t%s\n", kSideArchSupports[right]);
    if (right == 2) fprintf_stored(fp, "    右支座围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(m_fRightSupportK));
    fprintf_stored(fp, "    左侧拱围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(m_fSideK));
    fprintf_stored(fp, "    左顶拱围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(m_fCrownK));
    fprintf_stored(fp, "    右侧拱围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(m_fRightSideK));
    fprintf_stored(fp, "    右顶拱围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(m_fRightCrownK));
  }
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

// The support kinds index the boundary rows and their names, then a size
// that is not positive, a negative coefficient and an angle that does not
// make an arch are refused. A crown wider than a half circle bulges out past
// its springings and comes back to them, which still is an arch; at 180
// degrees its two ends meet. Any nonzero structure flag makes it symmetric.
std::string CLiningHighWallArch::CheckShape() const {
  // Kinds and coefficients of the right side are tested even for a symmetric arch, which does not
  // use them. A symmetric input with −1 as a right coefficient is therefore refused too.
  auto kind = [](int k) { return k >= 0 && k <= 2; };
  if (!kind(m_nLeftSupport) || !kind(m_nRightSupport)) return "支座类型超出范围!";
  if (std::string r = RefuseNamed({{m_fSideRadius, "侧拱半径"},
                                   {m_fCrownRadius, "顶拱半径"},
                                   {m_fFootThickness, "侧拱拱脚厚度"},
                                   {m_fSpringingThickness, "顶拱拱脚厚度"},
                                   {m_fCrownThickness, "顶拱拱顶厚度"}},
                                  {{m_fLeftSupportK, "支座弹抗系数"},
                                   {m_fRightSupportK, "右支座围岩弹抗系数"},
                                   {m_fSideK, "侧拱围岩弹抗系数"},
                                   {m_fRightSideK, "右侧拱围岩弹抗系数"},
                                   {m_fCrownK, "顶拱围岩弹抗系数"},
                                   {m_fRightCrownK, "右顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  if (!(m_fSideAngle > 0 && m_fSideAngle <= 90)) return "侧拱角度超出范围(0~90度)！";
  if (!(m_fCrownHalfAngle > 0 && m_fCrownHalfAngle < 180)) return "顶拱半中心角超出范围(0~180度)！";
  return {};
}



// The side arch stands upright at its foot and leans inward as it rises. Radius 10 at 30 degrees
// gives a height of 5 and an inward offset of 1.340; a crown of radius 5 at 60 degrees adds a half
// span of 4.330 and a rise of 2.5. The arch is then 7.5 high and its feet stand 5.670 from the
// axis.
float CLiningHighWallArch::GetSpringingHeight() const {
  return m_fSideRadius * std::sin(m_fSideAngle * kDeg);
}
float CLiningHighWallArch::GetSideOffset() const { return m_fSideRadius * (1 - std::cos(m_fSideAngle * kDeg)); }
float CLiningHighWallArch::GetCrownHalfSpan() const { return m_fCrownRadius * std::sin(m_fCrownHalfAngle * kDeg); }
float CLiningHighWallArch::GetCrownRise() const { return m_fCrownRadius * (1 - std::cos(m_fCrownHalfAngle * kDeg)); }
float CLiningHighWallArch::GetTotalHeight() const { return GetSpringingHeight() + GetCrownRise(); }

// Nonzero side gives the centre of the left side arch, zero that of the crown. With the numbers
// above the side centre is at x = 8.660 − 4.330 = 4.330 on the level of the feet, and one radius
// further left is the foot at −5.670. The crown's centre is at 7.5 − 5 = 2.5.
void CLiningHighWallArch::ComputeGeometry(float* x, float* y, int side) const {
  if (!x || !y) return;
  const float R1 = m_fSideRadius, a1 = m_fSideAngle * kDeg, R2 = m_fCrownRadius, a2 = m_fCrownHalfAngle * kDeg;
  if (side) {
    *x = R1 - R1 * (1 - std::cos(a1)) - R2 * std::sin(a2);
    *y = 0;
  } else {
    *x = 0;
    *y = R1 * std::sin(a1) + R2 * (1 - std::cos(a2)) - R2;
  }
}

void CLiningHighWallArch::GetExtent(CFRect& r) const {
  // The arch is widest at its supports.
  const float half = GetSideOffset() + GetCrownHalfSpan();
  r.SetRect(-half, 0, half, GetTotalHeight());
}


// Nonzero side stands for the chain's start at the left support, zero for its end at the right
// one. A symmetric arch repeats the left kind and coefficient at the right, so leftover right-hand
// input has no effect. The last argument tells SupportBoundary which end is meant; one foot
// thickness serves both.
int CLiningHighWallArch::FormSupportRows(double* B, int side) const {
  const bool sym = IsShapeSymmetric();
  if (side) return SupportBoundary(m_nLeftSupport, B, m_fLeftSupportK, m_fFootThickness, m_fE, 1);
  return SupportBoundary(sym ? m_nLeftSupport : m_nRightSupport, B, sym ? m_fLeftSupportK : m_fRightSupportK,
                         m_fFootThickness, m_fE, 0);
}

// The half is side arch and crown, from the left foot to the top. The whole goes on down the right
// side with crown and then side arch. This order has to hold, since the routines go from member to
// member and the last one must end at the right support for which the end rows are formed.
std::vector<LiningMember> CLiningHighWallArch::Chain(bool whole) const {
  const bool sym = IsShapeSymmetric();
  // The arcs' central angles are a·π/180 in that order, as their segment
  // lengths are formed.
  const float a1 = m_fSideAngle * kPi / 180.0f, a2 = m_fCrownHalfAngle * kPi / 180.0f;
  LiningMember side = Curved(MemberKind::UpperArc, m_fSideRadius, a1, m_fFootThickness, m_fSpringingThickness, m_fSideK,
                             0, "\n侧拱(从下向上等分%d段):\n\n");
  side.phiEnd = float(kHalfPi);
  // The kink is taken from the angles in degrees, so that side and crown
  // arches whose angles add up to 90° meet without any turn.
  const double joint = kPi / 2 - (m_fSideAngle + m_fCrownHalfAngle) * kPi / 180;
  // Side 30 and crown 60 degrees add up to 90 and give a joint of 0; 20 and 60 leave a kink of 10
  // degrees at the springing. Angles that add up to more than 90 give a negative joint.
  LiningMember crown = Curved(MemberKind::Arch, m_fCrownRadius, a2, m_fSpringingThickness, m_fCrownThickness, m_fCrownK,
                              joint, "\n顶拱(从拱脚向拱顶等分%d段):\n\n");
  // Both arcs step their loads by R·a·π/180/n, the angles taken in degrees.
  side.angleDeg = m_fSideAngle;
  crown.angleDeg = m_fCrownHalfAngle;
  crown.y0 = GetSpringingHeight();
  crown.x0 = GetSideOffset();
  // The half leaves before the headings are changed below, because left and right need telling
  // apart only when both are printed.
  if (!whole) return {side, crown};
  side.heading = "\n侧拱(左)(从下向上等分%d段):\n\n";
  crown.heading = "\n顶拱(左)(从拱脚向拱顶等分%d段):\n\n";
  // The copy brings over radius, angles and level, and the lines after it change what differs on
  // the right: the thicknesses are exchanged because this arc is walked from the top down. Left
  // and right crown are one arc at the top, so the joint there is 0 whatever the kink at the
  // springings.
  LiningMember rightCrown = crown;
  rightCrown.direction = 0;
  rightCrown.t0 = m_fCrownThickness;
  rightCrown.t1 = m_fSpringingThickness;
  rightCrown.k = sym ? m_fCrownK : m_fRightCrownK;
  // With an offset of 1.340 and a half span of 4.330, the left crown's x0 is 1.340, this one 5.670
  // and the right side arch's 10.000. Adding the offset once more gives the full width of 11.340.
  rightCrown.x0 = crown.x0 + GetCrownHalfSpan();
  rightCrown.joint = 0;
  rightCrown.heading = "\n顶拱(右)(从拱顶向拱脚等分%d段):\n\n";
  LiningMember rightSide = side;
  rightSide.direction = 0;
  rightSide.t0 = m_fSpringingThickness;
  rightSide.t1 = m_fFootThickness;
  rightSide.k = sym ? m_fSideK : m_fRightSideK;
  rightSide.x0 = crown.x0 + 2 * GetCrownHalfSpan();
  // Going down from crown to side arch meets the same kink as going up on the left, so the joint
  // moves to the side arch, which is now the later of the two members.
  rightSide.joint = joint;
  rightSide.heading = "\n侧拱(右)(从上向下等分%d段):\n\n";
  return {side, crown, rightCrown, rightSide};
}

// ---------------------------------------------------------------- type 10

CLiningHorseshoeOpen::CLiningHorseshoeOpen() { m_nCheckLevel = 0; }

// The lines have the same layout as those of CLiningHighWallArch, field for field, although the
// side arches lean the other way. Reading one shape's lines as the other's therefore succeeds
// without a message and gives a different section.
int CLiningHorseshoeOpen::ReadParams(FILE* fp) {
  CLiningHorseshoeOpen c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  // A line may stop early: the fields it leaves out keep their values.
  if (!ReadShapeLine(fp, {&c.symmetric, &c.leftSupportKind, &c.rightSupportKind, &c.leftSupportK, &c.rightSupportK}, true) ||
      !ReadShapeLine(fp, {&c.sideRadius, &c.sideAngle, &c.sideK, &c.sideKRight}, true) ||
      !ReadShapeLine(fp, {&c.crownRadius, &c.crownHalfAngle, &c.crownK, &c.crownKRight}, true) ||
      !ReadShapeLine(fp, {&c.sideFootThickness, &c.crownSpringThickness, &c.crownTopThickness}, true))
    return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

// The right-hand values are written whatever the flag says. A two-sided input that is switched to
// symmetric, saved and switched back still has its right side.
int CLiningHorseshoeOpen::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%d,%d,%d,%f,%f\n", symmetric, leftSupportKind, rightSupportKind, leftSupportK, rightSupportK);
  fprintf(fp, "%f,%f,%f,%f\n", sideRadius, sideAngle, sideK, sideKRight);
  fprintf(fp, "%f,%f,%f,%f\n", crownRadius, crownHalfAngle, crownK, crownKRight);
  fprintf(fp, "%f,%f,%f\n", sideFootThickness, crownSpringThickness, crownTopThickness);
  return 0;
}

int CLiningHorseshoeOpen::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    侧拱半径：          \t\t%10.3f(m)\n", double(sideRadius));
  fprintf_stored(fp, "    侧拱角度：          \t\t%10.3f(度)\n", double(sideAngle));
  fprintf_stored(fp, "    顶拱半径：          \t\t%10.3f(m)\n", double(crownRadius));
  fprintf_stored(fp, "    顶拱半中心角：      \t\t%10.3f(度)\n", double(crownHalfAngle));
  fprintf_stored(fp, "    侧拱拱脚厚度：      \t\t%10.3f(m)\n", double(sideFootThickness));
  fprintf_stored(fp, "    顶拱拱脚厚度：      \t\t%10.3f(m)\n", double(crownSpringThickness));
  fprintf_stored(fp, "    顶拱拱顶厚度：      \t\t%10.3f(m)\n", double(crownTopThickness));
  // The clamp is for the lookup of the names alone. Refusing a kind outside 0 to 2 remains the
  // task of CheckShape, which runs before a calculation.
  const int left = std::clamp(leftSupportKind, 0, 2), right = std::clamp(rightSupportKind, 0, 2);
  if (symmetric != 0) {
    fprintf_stored(fp, "    支座类型：          \t\t%s\n", kSideArchSupports[left]);
    if (left == 2) fprintf_stored(fp, "    支座围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(leftSupportK));
    fprintf_stored(fp, "    侧拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(sideK));
    fprintf_stored(fp, "    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(crownK));
  } else {
    fprintf_stored(fp, "    左支座类型：        \t\t%s\n", kSideArchSupports[left]);
    if (left == 2) fprintf_stored(fp, "    左支座围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(leftSupportK));
    fprintf_stored(fp, "    右支座类型：        \t\t%s\n", kSideArchSupports[right]);
    if (right == 2) fprintf_stored(fp, "    右支座围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(rightSupportK));
    fprintf_stored(fp, "    左侧拱围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(sideK));
    fprintf_stored(fp, "    左顶拱围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(crownK));
    fprintf_stored(fp, "    右侧拱围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(sideKRight));
    fprintf_stored(fp, "    右顶拱围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(crownKRight));
  }
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

// The support kinds index the boundary rows and their names, then a size
// that is not positive, a negative coefficient and an angle that does not
// make an arch are refused. A crown wider than a half circle bulges out past
// its springings and comes back to them, which still is an arch; at 180
// degrees its two ends meet. Any nonzero structure flag makes it symmetric.
std::string CLiningHorseshoeOpen::CheckShape() const {
  auto kind = [](int k) { return k >= 0 && k <= 2; };
  if (!kind(leftSupportKind) || !kind(rightSupportKind)) return "支座类型超出范围!";
  if (std::string r = RefuseNamed({{sideRadius, "侧拱半径"},
                                   {crownRadius, "顶拱半径"},
                                   {sideFootThickness, "侧拱拱脚厚度"},
                                   {crownSpringThickness, "顶拱拱脚厚度"},
                                   {crownTopThickness, "顶拱拱顶厚度"}},
                                  {{leftSupportK, "支座弹抗系数"},
                                   {rightSupportK, "右支座围岩弹抗系数"},
                                   {sideK, "侧拱围岩弹抗系数"},
                                   {sideKRight, "右侧拱围岩弹抗系数"},
                                   {crownK, "顶拱围岩弹抗系数"},
                                   {crownKRight, "右顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  // Written as "not in range", so a NaN is refused as well. The side arch may reach 90 degrees, a
  // full quarter circle. The crown may pass 90 but not reach 180, where its half span would be 0.
  if (!(sideAngle > 0 && sideAngle <= 90)) return "侧拱角度超出范围(0~90度)！";
  if (!(crownHalfAngle > 0 && crownHalfAngle < 180)) return "顶拱半中心角超出范围(0~180度)！";
  return {};
}

float CLiningHorseshoeOpen::GetSideArchRise() const { return sideRadius * std::sin(sideAngle * kDeg); }

void CLiningHorseshoeOpen::GetExtent(CFRect& r) const {
  // The axis is widest at the joints, where the side arches stand upright.
  const float half = crownRadius * std::sin(crownHalfAngle * kDeg);
  r.SetRect(-half, 0, half, GetCrownHeight());
}


// While the flag is nonzero, the right end takes the left support's kind and coefficient: with
// left kind 0, right kind 2 and the flag at 1, both ends are formed as kind 0.
int CLiningHorseshoeOpen::FormSupportRows(double* B, int side) const {
  if (side) return SupportBoundary(leftSupportKind, B, leftSupportK, sideFootThickness, m_fE, 1);
  const bool sym = symmetric != 0;
  return SupportBoundary(sym ? leftSupportKind : rightSupportKind, B, sym ? leftSupportK : rightSupportK,
                         sideFootThickness, m_fE, 0);
}

// The side arch ends upright, so the crown's kink depends on the crown's angle alone: none at 90
// degrees, 30 degrees at 60. In CLiningHighWallArch, where the side arch is upright at its foot
// instead, both angles enter.
std::vector<LiningMember> CLiningHorseshoeOpen::Chain(bool whole) const {
  const bool sym = symmetric != 0;
  const float a1 = sideAngle * kDeg, a2 = crownHalfAngle * kDeg;
  LiningMember side = Curved(MemberKind::LowerArc, sideRadius, a1, sideFootThickness, crownSpringThickness, sideK, 0,
                             "\n侧拱(从拱脚到拱顶等分%d段)\n");
  side.phiEnd = float(kHalfPi);
  // The joint and the segment lengths are formed from the angles in degrees:
  // π/2 − φ·π/180, and R·α·π/180/n along each arc.
  const double joint = kPi / 2 - crownHalfAngle * kPi / 180;
  LiningMember crown = Curved(MemberKind::Arch, crownRadius, a2, crownSpringThickness, crownTopThickness, crownK, joint,
                              "\n顶拱(从拱脚到拱顶等分%d段):\n\n");
  side.angleDeg = sideAngle;
  crown.angleDeg = crownHalfAngle;
  crown.y0 = GetSideArchRise();
  if (!whole) return {side, crown};
  side.heading = "\n侧拱(左)(从拱脚到拱顶等分%d段)\n";
  crown.heading = "\n顶拱(左)(从拱脚到拱顶等分%d段):\n\n";
  // From here the right half mirrors the left, with the right coefficients used only if the flag
  // is 0. The copies are taken after level, angles and thicknesses of the left members are set, so
  // whatever is set on a left member before this line reaches the right one too unless it is
  // changed below.
  LiningMember rightCrown = crown;
  rightCrown.direction = 0;
  rightCrown.t0 = crownTopThickness;
  rightCrown.t1 = crownSpringThickness;
  rightCrown.k = sym ? crownK : crownKRight;
  rightCrown.x0 = crownRadius * std::sin(a2);
  rightCrown.joint = 0;
  rightCrown.heading = "\n顶拱(右)(从拱顶到拱脚等分%d段):\n\n";
  LiningMember rightSide = side;
  rightSide.direction = 0;
  rightSide.t0 = crownSpringThickness;
  rightSide.t1 = sideFootThickness;
  rightSide.k = sym ? sideK : sideKRight;
  rightSide.joint = joint;
  rightSide.heading = "\n侧拱(右)(从拱顶到拱脚等分%d段):\n\n";
  return {side, crown, rightCrown, rightSide};
}



// Side radius 10 at 30 degrees and crown radius 6 at 60 degrees give 5 + 6·0.5 = 8 above the feet.
float CLiningHorseshoeOpen::GetCrownHeight() const {
  return GetSideArchRise() + crownRadius * (1 - std::cos(crownHalfAngle * kDeg));
}

// Nonzero which gives the centre of the left side arch, zero that of the crown. With those numbers
// the side centre is at 10 − 5.196 = 4.804 across and level with the joints at 5. The crown's is
// at 5 − 3 = 2, one radius below the top at 8.
void CLiningHorseshoeOpen::GetArcCentre(float* x, float* y, int which) const {
  if (!x || !y) return;
  if (which) {
    *x = sideRadius - crownRadius * std::sin(crownHalfAngle * kDeg);
    *y = GetSideArchRise();
  } else {
    *x = 0;
    *y = GetSideArchRise() - crownRadius * std::cos(crownHalfAngle * kDeg);
  }
}

// ---------------------------------------------------------------- type 6


int CLiningThreeCentreWall::Calculate(FILE* report) {
  // Tested before the switch below is changed, so a call without a stream or without segments
  // leaves the shape as it was. RunShapeChain repeats both tests for the shapes that call it
  // directly.
  if (!report || Segments() < 1) return kRunNoStream;
  // The crown grouting reaches down over the side crown arcs within its angle.
  m_nCrownGroutOnArcs = 1;
  // r_t is the geometry's; the routines that need it are handed it.
  const float rt = ComputeGeometry().rt;
  // rt is taken before CheckShape has run, so for an impossible section it may mean nothing;
  // RunShapeChain then leaves before the trials use it. The lambdas hold the shape by pointer and
  // look at m_Chain when they are called, so it is enough that RunShapeChain fills it after they
  // are made.
  ChainRoutines routines;
  routines.formMatrix = [this](int n, const double* S, double* T) { return FormChainMatrix(n, S, T); };
  routines.formLoad = [this, rt](int n, const double* S, const double* P, double* F) {
    return FormChainLoad(rt, n, S, P, F);
  };
  routines.nodeStates = [this, rt](int n, double* X, const double* S, const double* P, const int* nf,
                                   const int* sf) { return ComputeNodeStates(rt, n, X, S, P, nf, sf); };
  routines.writeResults = [this](int n, const double* X, FILE* fp) { return WriteMemberResults(n, X, fp); };
  return RunShapeChain(*this, report, routines, false);
}

namespace {
// The matrix and the load of the chain turn by no angle where a joint lies
// within 1e-5 above none; the node states turn by the joints as they stand.
// A negative joint (side arcs past the upright) is taken as it stands by all
// three, which keeps the crown on the axis of symmetry.
std::vector<LiningMember> WithSmallJointsFlat(std::vector<LiningMember> chain) {
  // The chain comes in by value, so m_Chain keeps its joints. A joint of 0.000005 becomes 0, while
  // −0.000005 and 0.00002 stay.
  for (LiningMember& m : chain)
    if (m.joint >= 0 && m.joint < 1e-5f) m.joint = 0;
  return chain;
}
// The side crown arc's segments run on the radius handed in.
std::vector<LiningMember> WithSideCrownRadius(std::vector<LiningMember> chain, float rt) {
  // Index 3 is the side crown in the order Chain builds: invert, side invert, wall, side crown,
  // crown. A chain too short to have one, such as the empty chain after a refused run, passes
  // unchanged.
  if (chain.size() > 3) chain[3].radius = rt;
  return chain;
}
}  // namespace

// Side arcs that pass the upright meet the wall turned back, by a negative
// joint. The chain is solved and its nodes are walked with that same turn:
// turning by none in one of them leaves the crown off the axis of symmetry.
int CLiningThreeCentreWall::FormChainMatrix(int n, const double* S, double* T) const {
  // The matrix uses the radius Chain stored, while the load and the node states use the one handed
  // in. Both come from ComputeGeometry, so they agree as long as the dimensions do not change
  // during a run.
  return ChainMatrixAlong(WithSmallJointsFlat(m_Chain), n, S, T);
}

int CLiningThreeCentreWall::FormChainLoad(float rt, int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(WithSideCrownRadius(WithSmallJointsFlat(m_Chain), rt), n, S, P, F);
}

// Small joints are not flattened here, unlike for the matrix and the load. The last two arguments
// belong to the signature the run calls and are not used.
int CLiningThreeCentreWall::ComputeNodeStates(float rt, int n, double* X, const double* S, const double* P, const int*,
                                              const int*) const {
  return NodeStatesAlong(WithSideCrownRadius(m_Chain, rt), n, X, S, P);
}

int CLiningThreeCentreWall::WriteMemberResults(int n, const double* X, FILE* fp) const {
  return MemberResultsAlong(m_Chain, n, X, fp);
}



CLiningThreeCentreWall::Geometry CLiningThreeCentreWall::ComputeGeometry() const {
  constexpr float eps = 1e-5f;
  Geometry g;
  // The side invert arc leaves the invert along its tangent and reaches the wall foot at (W, Hb).
  // The slope of a chord is the mean of its end tangents, so the arc turns by 2·(thetaB − ab).
  // Invert radius 10 at 30 degrees gives B = 5 and w = 1.340; with W = 7 and Hb = 3.340 both gaps
  // are 2, thetaB is 45, betaB 30, and rb = 2 / (0.866 − 0.5) = 5.464.
  const float Rb = m_fInvertRadius, ab = m_fInvertHalfAngle, W = m_fHalfWidth, Hb = m_fBottomRise;
  const float Rt = m_fCrownRadius, at = m_fCrownHalfAngle, Ht = m_fTopRise;
  g.B = std::sin(ab * kDeg) * Rb;
  g.w = (1 - std::cos(ab * kDeg)) * Rb;
  // The eps floors keep the width and the turn above 0 when the dimensions leave no room for the
  // arc. The numbers then describe no real section, and CheckShape refuses it before a run, so
  // these results are of use only for a shape that passes.
  const float Db = std::max(W - g.B, eps), Ab = Hb - g.w;
  g.thetaB = std::atan(Ab / Db) * 180 / kPi;
  g.betaB = std::max(2 * (g.thetaB - ab), eps);
  g.rb = Ab / (std::cos(ab * kDeg) - std::cos((ab + g.betaB) * kDeg));
  g.yw = Hb + m_fWallHeight;
  g.I = std::sin(at * kDeg) * Rt;
  g.G = Ht - (1 - std::cos(at * kDeg)) * Rt;
  const float Dt = std::max(W - g.I, eps);
  g.thetaT = std::atan(g.G / Dt) * 180 / kPi;
  g.betaT = std::max(2 * (g.thetaT - at), eps);
  g.rt = g.G / (std::cos(at * kDeg) - std::cos((at + g.betaT) * kDeg));
  g.ya = g.yw + Ht;
  // The method is const but still stores these three values in the shape. The side crown radius is
  // not among them and is just returned, which is why Calculate has to pass it on to the load and
  // node routines.
  m_fSideInvertAngle = g.betaB;
  m_fSideInvertRadius = g.rb;
  m_fSideCrownAngle = g.betaT;
  return g;
}

// out takes nine x, y pairs and then the side crown radius: the centres of invert, side invert,
// crown and side crown, then invert end, wall foot, wall top, crown springing and apex. Centres
// are those of the left side, while the points are positive half widths. In the example the side
// invert's centre is 5.464·0.5 − 5 = −2.268 across and 6.072 up.
void CLiningThreeCentreWall::ComputeGeometry(float out[19]) const {
  const Geometry g = ComputeGeometry();
  const float ab = m_fInvertHalfAngle * kDeg, tt = (m_fCrownHalfAngle + g.betaT) * kDeg, W = m_fHalfWidth;
  const float v[19] = {0,
                       m_fInvertRadius,
                       std::sin(ab) * g.rb - g.B,
                       g.w + std::cos(ab) * g.rb,
                       0,
                       g.ya - m_fCrownRadius,
                       std::sin(tt) * g.rt - W,
                       g.yw - std::cos(tt) * g.rt,
                       g.B,
                       g.w,
                       W,
                       m_fBottomRise,
                       W,
                       g.yw,
                       g.I,
                       g.yw + g.G,
                       0,
                       g.ya,
                       g.rt};
  std::copy(v, v + 19, out);
}

void CLiningThreeCentreWall::GetExtent(CFRect& r) const {
  r.SetRect(-m_fHalfWidth, 0, m_fHalfWidth, ComputeGeometry().ya);
}

std::string CLiningThreeCentreWall::CheckShape() const {
  // The shape's own conditions come first, in their order, in single precision.
  constexpr float eps = 1e-5f;
  const float Rb = m_fInvertRadius, ab = m_fInvertHalfAngle * kDeg, W = m_fHalfWidth, Hb = m_fBottomRise;
  const float Ht = m_fTopRise, Rt = m_fCrownRadius, at = m_fCrownHalfAngle * kDeg;
  // These are the same quantities ComputeGeometry forms, but without its eps floors, so a lack of
  // room shows as a value under eps and is not covered up.
  const float B = Rb * std::sin(ab), w = Rb * (1 - std::cos(ab));
  const float I = std::sin(at) * Rt, G = Ht - (1 - std::cos(at)) * Rt;
  if (W - B < eps) return "底部半宽太小，请修改数据再算！";
  if (Hb - w < eps) return "底部矢高太小，请修改数据再算！";
  // The side arc's chord must be steeper than the invert's tangent at its end, or the arc would
  // have to turn backwards. Multiplied out, the test needs no division: gaps of 2 and 2 at 30
  // degrees give 1.732 − 1 = 0.732 and pass, while a height of 1 over a width of 2 gives 0.866 − 1
  // = −0.134 and is refused.
  if ((Hb - w) * std::cos(ab) - (W - B) * std::sin(ab) < eps) return "底部参数不合理，请修改数据再算！";
  if (W - Rt * std::sin(at) < eps || Ht - Rt * (1 - std::cos(at)) < eps) return "顶部参数不合理，请修改数据再算！";
  if (G * std::cos(at) - (W - I) * std::sin(at) < eps) return "顶部参数不合理，计算出来的侧顶拱角度<0,\n请修改数据再算！";
  // An arc without a radius, a thickness or an angle of its own cannot be cut
  // into segments; the calculation would run on matrices never formed.
  if (std::string r = RefuseNamed({{m_fInvertRadius, "底拱半径"},
                                   {m_fHalfWidth, "底部半宽"},
                                   {m_fInvertThickness, "底拱厚度"},
                                   {m_fWallThickness, "侧墙厚度"},
                                   {m_fCrownRadius, "顶拱半径"},
                                   {m_fSpringThickness, "侧顶拱拱脚厚度"},
                                   {m_fCrownThickness, "顶拱厚度"}},
                                  {{m_fInvertResistK, "底拱围岩弹抗系数"},
                                   {m_fWallResistK, "侧墙围岩弹抗系数"},
                                   {m_fCrownResistK, "顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  // Zero angles get through the conditions above, where sine 0 and cosine 1 just leave the whole
  // gap to the side arc, so they are refused here: an invert without an angle has no length.
  if (!(m_fInvertHalfAngle > 0)) return "底部参数不合理，请修改数据再算！";
  if (!(m_fCrownHalfAngle > 0)) return "顶部参数不合理，请修改数据再算！";
  return {};
}

// Takes what the lines hold without calling CheckShape, unlike the other shapes' readers, which
// test their values first; an impossible section is refused when RunShapeChain checks it. The
// reserved fields are read and kept because the columns are told apart by position alone.
int CLiningThreeCentreWall::ReadParams(FILE* fp) {
  CLiningThreeCentreWall c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  // A line written by hand with only its first values changes those only.
  if (!ReadShapeLine(fp,
                     {&c.m_fInvertRadius, &c.m_fInvertHalfAngle, &c.m_fInvertResistK, &c.m_fHalfWidth, &c.m_fBottomRise,
                      &c.m_fReserved1, &c.m_fInvertThickness, &c.m_fReserved2, &c.m_fReserved3},
                     true) ||
      !ReadShapeLine(fp, {&c.m_fWallHeight, &c.m_fWallThickness, &c.m_fWallResistK}, true) ||
      !ReadShapeLine(fp,
                     {&c.m_fTopRise, &c.m_fReserved4, &c.m_fCrownRadius, &c.m_fCrownHalfAngle, &c.m_fCrownResistK,
                      &c.m_fSpringThickness, &c.m_fCrownThickness, &c.m_fReserved5},
                     true))
    return -1;
  *this = c;
  return 0;
}

int CLiningThreeCentreWall::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  // Nine, three and eight fields, matched to ReadParams by position. The reserved ones have to be
  // written although the geometry does not use them, or the fields after them would move up by
  // one.
  fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fInvertRadius, m_fInvertHalfAngle, m_fInvertResistK, m_fHalfWidth,
          m_fBottomRise, m_fReserved1, m_fInvertThickness, m_fReserved2, m_fReserved3);
  fprintf(fp, "%f,%f,%f\n", m_fWallHeight, m_fWallThickness, m_fWallResistK);
  fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%f\n", m_fTopRise, m_fReserved4, m_fCrownRadius, m_fCrownHalfAngle, m_fCrownResistK,
          m_fSpringThickness, m_fCrownThickness, m_fReserved5);
  return 0;
}

int CLiningThreeCentreWall::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    底部半宽：          \t\t%10.3f(m)\n", double(m_fHalfWidth));
  fprintf_stored(fp, "    底部矢高：          \t\t%10.3f(m)\n", double(m_fBottomRise));
  fprintf_stored(fp, "    底拱半径：          \t\t%10.3f(m)\n", double(m_fInvertRadius));
  fprintf_stored(fp, "    底拱半中心角：      \t\t%10.3f(度)\n", double(m_fInvertHalfAngle));
  fprintf_stored(fp, "    底拱厚度：          \t\t%10.3f(m)\n", double(m_fInvertThickness));
  fprintf_stored(fp, "    侧墙高度：          \t\t%10.3f(m)\n", double(m_fWallHeight));
  fprintf_stored(fp, "    侧墙厚度：          \t\t%10.3f(m)\n", double(m_fWallThickness));
  fprintf_stored(fp, "    顶部矢高：\t\t\t \t\t%10.3f(m)\n", double(m_fTopRise));
  fprintf_stored(fp, "    顶拱半径：          \t\t%10.3f(m)\n", double(m_fCrownRadius));
  fprintf_stored(fp, "    顶拱半中心角：      \t\t%10.3f(度)\n", double(m_fCrownHalfAngle));
  fprintf_stored(fp, "    侧顶拱拱脚厚度：    \t\t%10.3f(m)\n", double(m_fSpringThickness));
  fprintf_stored(fp, "    顶拱厚度：          \t\t%10.3f(m)\n", double(m_fCrownThickness));
  fprintf_stored(fp, "    底拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fInvertResistK));
  fprintf_stored(fp, "    侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fWallResistK));
  fprintf_stored(fp, "    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fCrownResistK));
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

std::vector<LiningMember> CLiningThreeCentreWall::Chain(bool) const {
  const Geometry g = ComputeGeometry();
  const float ab = m_fInvertHalfAngle, at = m_fCrownHalfAngle;
  // Both are the direction of the axis at the wall, measured from the horizontal. In the example
  // 30 + 30 = 60 degrees leaves a joint of 30 at the wall. With an invert of 30 degrees and a
  // chord slope of 65, the turn is 30 + 70 = 100 and the joint −10: the arc has passed the
  // upright.
  const float footTurn = (ab + g.betaB) * kDeg, topTurn = (at + g.betaT) * kDeg;
  const float tb = m_fInvertThickness;
  LiningMember invert = Curved(MemberKind::Invert, m_fInvertRadius, ab * kDeg, tb, tb, m_fInvertResistK, 0,
                               "\n底拱(从中心向左等分%d段):\n\n");
  LiningMember sideInvert = Curved(MemberKind::LowerArc, g.rb, g.betaB * kDeg, tb, tb, m_fInvertResistK, 0,
                                   "\n侧底拱(从右向左等分%d段):\n\n");
  sideInvert.y0 = g.w;
  sideInvert.phiEnd = footTurn;
  // The joints turn by single-precision angles, as the geometry is formed.
  LiningMember wall = Straight(MemberKind::Wall, m_fWallHeight, m_fWallThickness, m_fWallResistK,
                               float(kHalfPi) - footTurn, "\n侧墙(从底向上等分%d段):\n\n");
  wall.y0 = m_fBottomRise;
  // The taper from springing to crown thickness lies entirely in this arc. Its joint is again the
  // rest up to 90 degrees, here between the upright wall and the arc's start.
  LiningMember sideCrown = Curved(MemberKind::UpperArc, g.rt, g.betaT * kDeg, m_fSpringThickness, m_fCrownThickness,
                                  m_fCrownResistK, float(kHalfPi) - topTurn, "\n侧顶拱(从侧拱脚向右等分%d段):\n\n");
  sideCrown.y0 = g.yw;
  sideCrown.x0 = m_fHalfWidth;
  sideCrown.phiEnd = topTurn;
  // The crown goes on along the side crown's tangent, so it needs no joint, and it keeps one
  // thickness because the side crown has already come down to it.
  LiningMember crown = Curved(MemberKind::Arch, m_fCrownRadius, at * kDeg, m_fCrownThickness, m_fCrownThickness,
                              m_fCrownResistK, 0, "\n顶拱(从拱脚向拱顶等分%d段):\n\n");
  crown.y0 = g.yw + g.G;
  crown.x0 = m_fHalfWidth - g.I;
  return {invert, sideInvert, wall, sideCrown, crown};
}

// ---------------------------------------------------------------- type 7


int CLiningThreeCentreMetro::Calculate(FILE* report) {
  if (!report || Segments() < 1) return kRunNoStream;
  // From its first calculation on, the crown grouting reaches down over the
  // upper fillets within its angle.
  m_nCrownGroutOnArcs = 1;
  // The upper fillet's radius is not kept by the shape: the run hands the
  // one of its geometry to the routines that step along that fillet.
  const float r4 = UpperFilletRadius();
  // r4 was computed from the input as it stands, checked or not; RunShapeChain refuses an
  // impossible shape before the trials use it. The matrix routine takes no r4 and works with the
  // radii stored in m_Chain.
  ChainRoutines routines;
  routines.formMatrix = [this](int n, const double* S, double* T) { return FormChainMatrix(n, S, T); };
  routines.writeResults = [this](int n, const double* X, FILE* fp) { return WriteMemberResults(n, X, fp); };
  routines.formLoad = [this, r4](int n, const double* S, const double* P, double* F) {
    return FormChainLoad(r4, n, S, P, F);
  };
  routines.nodeStates = [this, r4](int n, double* X, const double* S, const double* P, const int* nf, const int* sf) {
    return ComputeNodeStates(r4, n, X, S, P, nf, sf);
  };
  return RunShapeChain(*this, report, routines, false);
}

namespace {
// The input fields in the order of the data file's lines (r2 is derived).

// Degrees to radians as the shape converts them, in single precision.
float Radians(float degrees) { return degrees * kPi / 180.0f; }
}  // namespace


void CLiningThreeCentreMetro::ComputeGeometry(float* invertX, float* invertY, float* lowerX, float* lowerY,
                                              float* crownX, float* crownY, float* upperX, float* upperY,
                                              float* springX, float* springY, float* footX, float* footY, float* topX,
                                              float* topY, float* crownSpringX, float* crownSpringY, float* apexX,
                                              float* apexY, float* upperRadius) const {
  // The lower fillet leaves the invert along its tangent and ends upright on the wall axis, so x1
  // + r2·(1 − sin a1) = B. Invert radius 6 at 30 degrees gives x1 = 3 and y1 = 0.804. With B = 5,
  // r2 is 2 / 0.5 = 4 and the wall starts at 0.804 + 3.464 = 4.268, level with the fillet's
  // centre.
  const float B = m_fHalfWidth, R1 = m_fInvertRadius, R3 = m_fCrownRadius;
  const float a1 = m_fInvertHalfAngle, a3 = m_fCrownHalfAngle;
  const float s1 = std::sin(Radians(a1)), c1 = std::cos(Radians(a1));
  const float x1 = R1 * s1, y1 = R1 * (1 - c1);
  // A fillet that cannot exist keeps a radius just below zero; the shape's
  // check refuses such a section before it is calculated.
  float r2 = (B - x1) / (1 - s1);
  if (r2 < -0.00001f) r2 = -0.00001f;
  // Stored in the shape although the method is const. LowerFilletRadius, Chain and SteppedChain
  // read it from there, so they depend on a geometry having been computed for the present
  // dimensions.
  m_fLowerFilletRadius = r2;
  // The fillets end where their angle meets 90°, evaluated as the angle
  // they turn through plus the arch's, not taken as exact.
  const float end1 = Radians((90.0f - a1) + a1), end3 = Radians((90.0f - a3) + a3);
  const float yf = y1 + r2 * c1 - r2 * std::cos(end1), yt = yf + m_fWallHeight;
  const float s3 = std::sin(Radians(a3)), c3 = std::cos(Radians(a3));
  const float x3 = R3 * s3;
  // The upper fillet is the same figure turned over. A wall of 3 above the foot at 4.268 ends at
  // 7.268; crown radius 6 at 30 degrees gives r4 = 4, the springing at 7.268 + 3.464 = 10.732 and
  // the apex at 11.536.
  float r4 = (B - x3) / (std::sin(end3) - s3);
  if (r4 < -0.00001f) r4 = -0.00001f;
  const float ys = yt + r4 * c3 - r4 * std::cos(end3), ya = ys + R3 * (1 - c3);
  // Nine x, y pairs and the upper fillet radius: centres of invert, lower fillet, crown and upper
  // fillet, then invert end, wall foot, wall top, crown springing and apex. This array and the
  // pointer array after it are joined by index alone, so an entry added to one needs its partner
  // at the same place in the other.
  const float out[19] = {0, R1, r2 * s1 - x1, y1 + r2 * c1, 0, ya - R3, r4 * std::sin(end3) - B,
                         yt - r4 * std::cos(end3), x1, y1, B, yf, B, yt, x3, ys, 0, ya, r4};
  float* const to[19] = {invertX, invertY, lowerX, lowerY, crownX, crownY, upperX, upperY, springX, springY,
                         footX, footY, topX, topY, crownSpringX, crownSpringY, apexX, apexY, upperRadius};
  // A null pointer skips its value, so a caller may ask for some of the results and leave the
  // rest.
  for (int i = 0; i < 19; ++i)
    if (to[i]) *to[i] = out[i];
}

CLiningThreeCentreMetro::Geometry CLiningThreeCentreMetro::AllGeometry() const {
  Geometry g;
  float* x = g.x;
  // The array is filled in parameter order, which fixes the indices used on x elsewhere: 9 is the
  // height of the invert's end, 11 the wall foot, 13 the wall top, 15 the crown springing, 17 the
  // apex and 18 the upper fillet radius. A parameter inserted in the middle would shift those
  // after it.
  ComputeGeometry(x, x + 1, x + 2, x + 3, x + 4, x + 5, x + 6, x + 7, x + 8, x + 9, x + 10, x + 11, x + 12, x + 13,
                  x + 14, x + 15, x + 16, x + 17, x + 18);
  return g;
}

// The geometry returned by the call is not needed. The call refreshes m_fLowerFilletRadius, which
// could otherwise still hold the radius of earlier dimensions.
float CLiningThreeCentreMetro::LowerFilletRadius() const {
  AllGeometry();
  return m_fLowerFilletRadius;
}
float CLiningThreeCentreMetro::UpperFilletRadius() const { return AllGeometry().x[18]; }
float CLiningThreeCentreMetro::WallFoot() const { return AllGeometry().x[11]; }
float CLiningThreeCentreMetro::Springing() const { return AllGeometry().x[15]; }
float CLiningThreeCentreMetro::Apex() const { return AllGeometry().x[17]; }

void CLiningThreeCentreMetro::GetExtent(CFRect& r) const { r.SetRect(-m_fHalfWidth, 0, m_fHalfWidth, Apex()); }

// Beyond what CheckFileValues asks, both fillets must have room. With B = 5 and an invert half
// chord of 3 there are 2 left and the shape passes; an invert of radius 10 at 30 degrees reaches 5
// by itself, leaves nothing for the fillet and is refused.
std::string CLiningThreeCentreMetro::CheckShape() const {
  if (std::string r = RefuseNamed({{m_fInvertRadius, "底拱半径"},
                                   {m_fHalfWidth, "底部半宽"},
                                   {m_fInvertThickness, "底拱厚度"},
                                   {m_fWallHeight, "侧墙高度"},
                                   {m_fWallThickness, "侧墙厚度"},
                                   {m_fCrownRadius, "顶拱半径"},
                                   {m_fCrownThickness, "顶拱厚度"}},
                                  {{m_fInvertResistK, "底拱围岩弹抗系数"},
                                   {m_fWallResistK, "侧墙围岩弹抗系数"},
                                   {m_fCrownResistK, "顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  const char* const invertTooWide = "底部半宽太小，请修改参数再计算！";
  const char* const crownTooWide = "顶拱参数不合理，请修改参数再计算！";
  // From 90° on a fillet has no radius (1 − sin α = 0) or turns backwards.
  if (!(m_fInvertHalfAngle > 0 && m_fInvertHalfAngle < 90)) return invertTooWide;
  // Each fillet needs room between its arch's half chord and the wall.
  const float B = m_fHalfWidth;
  if (B - m_fInvertRadius * std::sin(Radians(m_fInvertHalfAngle)) < 0.00001f) return invertTooWide;
  if (!(m_fCrownHalfAngle > 0 && m_fCrownHalfAngle < 90)) return crownTooWide;
  if (B - m_fCrownRadius * std::sin(Radians(m_fCrownHalfAngle)) < 0.00001f) return crownTooWide;
  return {};
}

int CLiningThreeCentreMetro::ReadParams(FILE* fp) {
  CLiningThreeCentreMetro c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  // A line written by hand with only its first values changes those only.
  if (!ReadShapeLine(
          fp, {&c.m_fInvertRadius, &c.m_fInvertHalfAngle, &c.m_fInvertResistK, &c.m_fHalfWidth, &c.m_fInvertThickness},
          true) ||
      !ReadShapeLine(fp, {&c.m_fWallHeight, &c.m_fWallThickness, &c.m_fWallResistK}, true) ||
      !ReadShapeLine(fp, {&c.m_fCrownRadius, &c.m_fCrownHalfAngle, &c.m_fCrownResistK, &c.m_fCrownThickness}, true))
    return -1;
  // On reading, the values are judged singly and the room for the fillets is not. An input whose
  // fillets do not fit is loaded and can be edited, and is refused by CheckShape when it is
  // calculated.
  if (RefuseRead(c.CheckFileValues())) return -1;
  *this = c;
  return 0;
}

int CLiningThreeCentreMetro::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%f,%f,%f,%f,%f\n", m_fInvertRadius, m_fInvertHalfAngle, m_fInvertResistK, m_fHalfWidth,
          m_fInvertThickness);
  fprintf(fp, "%f,%f,%f\n", m_fWallHeight, m_fWallThickness, m_fWallResistK);
  fprintf(fp, "%f,%f,%f,%f\n", m_fCrownRadius, m_fCrownHalfAngle, m_fCrownResistK, m_fCrownThickness);
  return 0;
}

int CLiningThreeCentreMetro::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    底部半宽：          \t\t%10.3f(m)\n", double(m_fHalfWidth));
  fprintf_stored(fp, "    底拱半径：          \t\t%10.3f(m)\n", double(m_fInvertRadius));
  fprintf_stored(fp, "    底拱半中心角：      \t\t%10.3f(度)\n", double(m_fInvertHalfAngle));
  fprintf_stored(fp, "    底拱厚度：          \t\t%10.3f(m)\n", double(m_fInvertThickness));
  fprintf_stored(fp, "    侧墙高度：          \t\t%10.3f(m)\n", double(m_fWallHeight));
  fprintf_stored(fp, "    侧墙厚度：          \t\t%10.3f(m)\n", double(m_fWallThickness));
  fprintf_stored(fp, "    顶拱半径：          \t\t%10.3f(m)\n", double(m_fCrownRadius));
  fprintf_stored(fp, "    顶拱厚度：          \t\t%10.3f(m)\n", double(m_fCrownThickness));
  fprintf_stored(fp, "    底拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fInvertResistK));
  fprintf_stored(fp, "    侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fWallResistK));
  fprintf_stored(fp, "    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fCrownResistK));
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

// Sizes, coefficients and angle limits are the same as in CheckShape, but the two angles have
// messages of their own and no dimension is compared with another. A size added to one list
// belongs in the other as well.
std::string CLiningThreeCentreMetro::CheckFileValues() const {
  if (std::string r = RefuseNamed({{m_fInvertRadius, "底拱半径"},
                                   {m_fHalfWidth, "底部半宽"},
                                   {m_fInvertThickness, "底拱厚度"},
                                   {m_fWallHeight, "侧墙高度"},
                                   {m_fWallThickness, "侧墙厚度"},
                                   {m_fCrownRadius, "顶拱半径"},
                                   {m_fCrownThickness, "顶拱厚度"}},
                                  {{m_fInvertResistK, "底拱围岩弹抗系数"},
                                   {m_fWallResistK, "侧墙围岩弹抗系数"},
                                   {m_fCrownResistK, "顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  if (!(m_fInvertHalfAngle > 0 && m_fInvertHalfAngle < 90)) return "底拱半中心角超出范围(0~90度)！";
  if (!(m_fCrownHalfAngle > 0 && m_fCrownHalfAngle < 90)) return "顶拱半中心角超出范围(0~90度)！";
  return {};
}

std::vector<LiningMember> CLiningThreeCentreMetro::Chain(bool) const {
  const Geometry g = AllGeometry();
  // AllGeometry has to come before m_fLowerFilletRadius is read, since that call is what stores
  // the radius for the present dimensions. The upper radius comes from the array instead, as the
  // shape does not keep it.
  const float r2 = m_fLowerFilletRadius, r4 = g.x[18], y1 = g.x[9], yf = g.x[11], yt = g.x[13], ys = g.x[15];
  const float a1 = Radians(m_fInvertHalfAngle), a3 = Radians(m_fCrownHalfAngle);
  const float t1 = m_fInvertThickness, t2 = m_fWallThickness, t3 = m_fCrownThickness;
  const float k1 = m_fInvertResistK, k2 = m_fWallResistK, k3 = m_fCrownResistK;
  LiningMember invert = Curved(MemberKind::Invert, m_fInvertRadius, a1, t1, t1, k1, 0, "\n底拱(从中心向左等分%d段):\n\n");
  // The lower fillet is drawn and reported tapering from the invert's
  // thickness to the wall's, but carries the invert's thickness throughout.
  // The fillets turn through 90° less their arch's angle, taken in degrees
  // before it is converted.
  LiningMember lower = Curved(MemberKind::LowerArc, r2, Radians(90.0f - m_fInvertHalfAngle), t1, t2, k1, 0,
                              "\n侧底圆角(从右向左等分%d段):\n\n");
  lower.transferT0 = lower.transferT1 = t1;
  lower.phiEnd = float(kHalfPi);
  lower.y0 = y1;
  // All joints in this chain are 0: a fillet meets its arch along the arch's own tangent and
  // stands upright at the wall, so the axis has no kink from invert to crown.
  LiningMember wall = Straight(MemberKind::Wall, m_fWallHeight, t2, k2, 0, "\n侧墙(从底向上等分%d段):\n\n");
  wall.y0 = yf;
  LiningMember upper = Curved(MemberKind::UpperArc, r4, Radians(90.0f - m_fCrownHalfAngle), t2, t3, k3, 0,
                              "\n侧顶圆角(从侧拱脚向右等分%d段):\n\n");
  upper.phiEnd = float(kHalfPi);
  upper.y0 = yt;
  upper.x0 = m_fHalfWidth;
  LiningMember crown = Curved(MemberKind::Arch, m_fCrownRadius, a3, t3, t3, k3, 0, "\n顶拱(从拱脚向拱顶等分%d段):\n\n");
  crown.y0 = ys;
  // With a half width of 5 and a crown half chord of 3 this gives 2, the width the upper fillet
  // takes up.
  crown.x0 = m_fHalfWidth - m_fCrownRadius * std::sin(a3);
  return {invert, lower, wall, upper, crown};
}

// ---------------------------------------------------------------- type 12

const char* const TransitionVariantNames[3] = {"标准", "立轴长圆", "横轴长圆"};





// The variant stands alone on the first line and the later lines have the same layout for all
// three variants. Fields the chosen variant does not use are still read and kept, and WriteParams
// writes them again.
int CLiningTransition::ReadParams(FILE* fp) {
  CLiningTransition c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  // A line written by hand with only its first values changes those only.
  if (!ReadShapeLine(fp, {&c.m_nVariant}, true) ||
      !ReadShapeLine(fp, {&c.m_fFloorHalfWidth, &c.m_fFloorThickness, &c.m_fFloorResistK}, true) ||
      !ReadShapeLine(fp, {&c.m_fWallHeight, &c.m_fWallThickness, &c.m_fWallResistK}, true) ||
      !ReadShapeLine(fp, {&c.m_fRoofThickness, &c.m_fRoofResistK}, true) ||
      !ReadShapeLine(fp, {&c.m_fFilletRadius, &c.m_fUpperFilletResistK, &c.m_fLowerFilletResistK}, true))
    return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

int CLiningTransition::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%d\n", m_nVariant);
  fprintf(fp, "%f,%f,%f\n", m_fFloorHalfWidth, m_fFloorThickness, m_fFloorResistK);
  fprintf(fp, "%f,%f,%f\n", m_fWallHeight, m_fWallThickness, m_fWallResistK);
  fprintf(fp, "%f,%f\n", m_fRoofThickness, m_fRoofResistK);
  fprintf(fp, "%f,%f,%f\n", m_fFilletRadius, m_fUpperFilletResistK, m_fLowerFilletResistK);
  return 0;
}

int CLiningTransition::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  // The vertical oval has no floor or roof slab, the horizontal one no wall.
  const int variant = std::clamp(m_nVariant, 0, 2);
  // slabs is false for variant 1 and walls for variant 2. The thicknesses are listed in any case,
  // because the corner arcs taper between floor, wall and roof thickness even where the slab or
  // the wall itself is absent.
  const bool slabs = variant != 1, walls = variant != 2;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    断面类型：          \t\t%s\n", TransitionVariantNames[variant]);
  if (slabs) fprintf_stored(fp, "    底板半宽：          \t\t%10.3f(m)\n", double(m_fFloorHalfWidth));
  fprintf_stored(fp, "    底板(拱)厚度：      \t\t%10.3f(m)\n", double(m_fFloorThickness));
  if (walls) fprintf_stored(fp, "    侧墙高度：          \t\t%10.3f(m)\n", double(m_fWallHeight));
  fprintf_stored(fp, "    侧墙(拱)厚度：      \t\t%10.3f(m)\n", double(m_fWallThickness));
  fprintf_stored(fp, "    顶板(拱)厚度：      \t\t%10.3f(m)\n", double(m_fRoofThickness));
  fprintf_stored(fp, "    圆角半径：          \t\t%10.3f(m)\n", double(m_fFilletRadius));
  if (slabs) fprintf_stored(fp, "    底板围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fFloorResistK));
  if (walls) fprintf_stored(fp, "    侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fWallResistK));
  if (slabs) fprintf_stored(fp, "    顶板围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fRoofResistK));
  fprintf_stored(fp, "    圆角(上)围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(m_fUpperFilletResistK));
  fprintf_stored(fp, "    圆角(下)围岩弹抗系数：\t\t%10.3f(MN/m3)\n", double(m_fLowerFilletResistK));
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

void CLiningTransition::GetExtent(CFRect& r) const {
  // Floor half width 2, wall 3 and radius 1 give a box 6 wide and 5 high for the standard section.
  // The vertical oval ignores the floor and is 2 by 5; the horizontal one ignores the wall and is
  // 6 by 2. A variant number outside the three is treated like the standard.
  const float b = m_fFloorHalfWidth, h = m_fWallHeight, rr = m_fFilletRadius;
  switch (m_nVariant) {
    case 1:
      r.SetRect(-rr, 0, rr, h + 2 * rr);
      return;
    case 2:
      r.SetRect(-(b + rr), 0, b + rr, 2 * rr);
      return;
    default:
      r.SetRect(-(b + rr), 0, b + rr, h + 2 * rr);
  }
}

std::string CLiningTransition::CheckShape() const {
  // The variant indexes the names and the chains.
  if (m_nVariant < 0 || m_nVariant > 2) return "渐变段类型超出范围!";
  if (std::string r = RefuseNamed({{m_fFloorThickness, "底板(拱)厚度"},
                                   {m_fWallThickness, "侧墙(拱)厚度"},
                                   {m_fRoofThickness, "顶板(拱)厚度"},
                                   {m_fFilletRadius, "圆角半径"}},
                                  {{m_fFloorResistK, "底板围岩弹抗系数"},
                                   {m_fWallResistK, "侧墙围岩弹抗系数"},
                                   {m_fRoofResistK, "顶板围岩弹抗系数"},
                                   {m_fUpperFilletResistK, "上圆角围岩弹抗系数"},
                                   {m_fLowerFilletResistK, "下圆角围岩弹抗系数"}});
      !r.empty())
    return r;
  // The two length limits apply just where the member exists: variant 1 may hold a floor half
  // width of 0 and variant 2 a wall height of 0. A floor or wall that is part of the chain must be
  // at least 0.001 long to be cut into segments.
  if (m_nVariant != 1 && !(m_fFloorHalfWidth >= 0.001)) return "底板半宽太小，请修改数据再算！";
  if (m_nVariant != 2 && !(m_fWallHeight >= 0.001)) return "侧墙高度太小，请修改数据再算！";
  return {};
}
std::vector<LiningMember> CLiningTransition::Chain(bool) const {
  // A standard section that is also symmetric top to bottom is run as its lower left quarter, from
  // the middle of the floor to the middle of the wall. The argument plays no part, so Chain(true)
  // gives the same members.
  if (!IsQuarterSymmetric()) return FullChain();
  std::vector<LiningMember> chain = FullChain();
  // Floor, lower corner and wall remain. Index 2 is the wall because IsQuarterSymmetric demands
  // variant 0; in the horizontal oval's chain it would be the upper corner. The wall is then
  // halved, so one of height 3 runs 1.5 up to the axis.
  chain.resize(3);
  LiningMember& half = chain[2];
  half.length /= 2;
  half.heading = "\n侧墙(从下向中间等分%d段):\n\n";
  return chain;
}

std::vector<LiningMember> CLiningTransition::FullChain() const {
  const float b = m_fFloorHalfWidth, tf = m_fFloorThickness, kf = m_fFloorResistK, h = m_fWallHeight,
              tw = m_fWallThickness, kw = m_fWallResistK, tr = m_fRoofThickness, kr = m_fRoofResistK,
              r = m_fFilletRadius;
  const float ku = m_fUpperFilletResistK, kl = m_fLowerFilletResistK;
  const float quarter = float(kHalfPi);
  // The vertical oval is two half circles joined by walls. Its corner arcs begin and end on the
  // vertical axis, so there is no floor or roof. The upper arc is of kind Arch, which is how
  // TransitionPairOf tells it from the lower Fillet.
  if (m_nVariant == 1) {
    LiningMember lower = Curved(MemberKind::Fillet, r, quarter, tf, tw, kl, 0, "\n圆角(下)(从下向上等分%d段):\n\n");
    LiningMember wall = Straight(MemberKind::Wall, h, tw, kw, 0, "\n侧墙(从下向上等分%d段):\n\n");
    wall.y0 = r;
    LiningMember upper = Curved(MemberKind::Arch, r, quarter, tw, tr, ku, 0, "\n圆角(上)从下向上等分%d段:\n\n");
    upper.y0 = r + h;
    return {lower, wall, upper};
  }
  LiningMember floor = Straight(MemberKind::Floor, b, tf, kf, 0, "\n底板(从中心向左等分%d段):\n\n");
  // The floor stops one corner radius short of the wall axis, where the corner arc takes over.
  floor.x0 = r;
  LiningMember lower = Curved(MemberKind::Fillet, r, quarter, tf, tw, kl, 0, "\n圆角(下)(从下向上等分%d段):\n\n");
  // The upper corner turns from the wall top (or the lower corner's end) up
  // to the roof end.
  LiningMember upper = Curved(MemberKind::Fillet, r, quarter, tw, tr, ku, 0, "\n圆角(上)从下向上等分%d段:\n\n");
  // Both corners are of kind Fillet here; bottom = 0 is what lets TransitionPairOf count this one
  // as the upper corner.
  upper.bottom = 0;
  LiningMember roof = Straight(MemberKind::Roof, b, tr, kr, 0, "顶板(从左向中心等分%d段):\n\n");
  roof.x0 = r;
  // Without a wall the upper corner starts where the lower one ends. With a radius of 1 that is
  // level 1, and the roof lies at 2. In the standard section with a wall of 3 the same two members
  // start at 4 and 5.
  if (m_nVariant == 2) {
    upper.y0 = r;
    roof.y0 = 2 * r;
    return {floor, lower, upper, roof};
  }
  LiningMember wall = Straight(MemberKind::Wall, h, tw, kw, 0, "\n侧墙(从下向上等分%d段):\n\n");
  wall.y0 = r;
  upper.y0 = r + h;
  roof.y0 = 2 * r + h;
  return {floor, lower, wall, upper, roof};
}

namespace {

// Gives a member a pair number by its role and not by its place in the chain: floor 0, lower
// corner 1, wall 2, upper corner 3, roof 4. The horizontal oval's members 0 to 3 thus get 0, 1, 3,
// 4 and the vertical oval's 0 to 2 get 1, 2, 3, so one role keeps one slot across the variants.
size_t TransitionPairOf(const LiningMember& m) {
  switch (m.kind) {
    case MemberKind::Floor:
      return 0;
    case MemberKind::Fillet:
      return m.bottom ? 1 : 3;
    case MemberKind::Wall:
      return 2;
    case MemberKind::Roof:
      return 4;
    default:
      return 3;  // the vertical oval's upper arc
  }
}

}  // namespace

// Looks in the chain of the last run. An index beyond it comes back unchanged, which is the case
// for any index while m_Chain is empty.
size_t CLiningTransition::ResultPairOf(size_t member) const {
  return member < m_Chain.size() ? TransitionPairOf(m_Chain[member]) : member;
}

void CLiningTransition::ClearMemberPairs() {
  // Uses a freshly built chain and not m_Chain, so it also works before a first run. Just the
  // pairs of members in the chain are cleared: for the vertical oval entries 2 to 7, while those
  // of floor and roof keep their values.
  for (const LiningMember& m : Chain(true)) {
    const size_t pair = TransitionPairOf(m);
    m_fMemberAs[2 * pair] = m_fMemberAs[2 * pair + 1] = 0.0f;
  }
}

int CLiningTransition::IsQuarterSymmetric() const {
  // Only the floor's, the lower fillets' and the wall's rock enter the quarter,
  // so the roof's coefficients are not compared.
  constexpr float same = 0.00001f;
  // Floor and wall are both compared with the roof, so the three thicknesses must agree: 0.30,
  // 0.30 and 0.35 is enough to fall back to the half section. The loads have to pass their own
  // symmetry test as well.
  return m_nVariant == 0 && GetLoads().IsSymmetric(0, 90.0f) &&
                 std::fabs(m_fFloorThickness - m_fRoofThickness) <= same &&
                 std::fabs(m_fWallThickness - m_fRoofThickness) <= same
             ? 1
             : 0;
}

int CLiningTransition::Calculate(FILE* report) {
  if (!report) return kRunNoStream;
  // Written ahead of the run, so the hint stands above the conclusion, and above the failure text
  // if the shape is refused. Chain asks the same test, so the hint and the chain that is run
  // agree.
  if (IsQuarterSymmetric()) fprintf_stored(report, "%s", kQuarterHint);
  return RunShapeChain(*this, report, RoutinesOf(*this), false);
}

// ---------------------------------------------------------------- type 2

CLiningArchWallOpen::CLiningArchWallOpen() { m_nCheckLevel = 0; }




// One radius serves both sides, formed from the left half span and the left angle. The right side
// has an angle but no span of its own; its span follows from this radius in GetHalfWidth.
float CLiningArchWallOpen::GetCrownRadius() const { return m_fHalfSpan / std::sin(m_fCrownHalfAngle * kDeg); }

// Either pointer may be null here and the other value is still written. The left foot's level has
// to be added because in a two-sided section that foot may stand above level 0.
void CLiningArchWallOpen::GetCrownCentre(float* x, float* y) const {
  if (x) *x = 0;
  if (y) *y = GetFootLevel(1) + m_fWallHeight - GetCrownRadius() * std::cos(m_fCrownHalfAngle * kDeg);
}

// Height from one side's foot to the top of the crown, nonzero side meaning the left. A half span
// of 3 at 30 degrees gives R = 6, so a left wall of 4 makes 4.804. A right wall of 2 with 60
// degrees makes 2 + 6·0.5 = 5.
float CLiningArchWallOpen::GetHeight(int side) const {
  const float R = GetCrownRadius();
  if (side || IsShapeSymmetric()) return m_fWallHeight + R * (1 - std::cos(m_fCrownHalfAngle * kDeg));
  return m_fRightWallHeight + R * (1 - std::cos(m_fRightCrownAngle * kDeg));
}

// In that section the right half is 6·0.866 = 5.196 wide against 3 on the left, so the crown's top
// does not lie midway between the walls.
float CLiningArchWallOpen::GetHalfWidth(int side) const {
  return side || IsShapeSymmetric() ? m_fHalfSpan : GetCrownRadius() * std::sin(m_fRightCrownAngle * kDeg);
}

float CLiningArchWallOpen::GetFootLevel(int side) const {
  if (IsShapeSymmetric()) return 0;
  const float hl = GetHeight(1), hr = GetHeight(0);
  return std::max(0.0f, side ? hr - hl : hl - hr);
}

void CLiningArchWallOpen::GetExtent(CFRect& r) const {
  r.SetRect(-GetHalfWidth(1), 0, GetHalfWidth(0), std::max(GetHeight(1), GetHeight(0)));
}

int CLiningArchWallOpen::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  static const char* const kSupports[] = {"铰支", "固定支座", "弹性支座"};
  auto value = [fp](const char* fmt, float v) { fprintf_stored(fp, fmt, double(v)); };
  // Writes a support's name and, for the elastic kind 2, its coefficient. Both labels are passed
  // in because the symmetric and the two-sided listing word them differently.
  auto support = [&](const char* kind, const char* k, int which, float coefficient) {
    fprintf_stored(fp, kind, kSupports[std::clamp(which, 0, 2)]);
    if (which == 2) value(k, coefficient);
  };
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  if (IsShapeSymmetric()) {
    value("    半跨宽：            \t\t%10.3f(m)\n", m_fHalfSpan);
    value("    侧墙高度：          \t\t%10.3f(m)\n", m_fWallHeight);
    value("    侧墙厚度：          \t\t%10.3f(m)\n", m_fWallThick);
    value("    顶拱半中心角：      \t\t%10.3f(度)\n", m_fCrownHalfAngle);
    value("    顶拱拱脚厚度：      \t\t%10.3f(m)\n", m_fSpringThick);
    value("    顶拱拱顶厚度：      \t\t%10.3f(m)\n", m_fCrownThick);
    support("    支座类型：          \t\t\t%s\n", "    支座弹抗系数：        \t\t%10.3f(MN/m3)\n", m_nSupport,
            m_fSupportK);
    value("    侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fWallK);
    value("    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fCrownK);
    value("    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
    return 0;
  }
  value("    左半跨宽：            \t\t%10.3f(m)\n", m_fHalfSpan);
  value("    左侧墙高度：          \t\t%10.3f(m)\n", m_fWallHeight);
  value("    左侧墙厚度：          \t\t%10.3f(m)\n", m_fWallThick);
  value("    左顶拱中心角：        \t\t%10.3f(度)\n", m_fCrownHalfAngle);
  value("    左顶拱拱脚厚度：      \t\t%10.3f(m)\n", m_fSpringThick);
  value("    顶拱拱顶厚度：        \t\t%10.3f(m)\n", m_fCrownThick);
  value("    右侧墙高度：          \t\t%10.3f(m)\n", m_fRightWallHeight);
  value("    右侧墙厚度：          \t\t%10.3f(m)\n", m_fRightWallThick);
  value("    右顶拱中心角：        \t\t%10.3f(度)\n", m_fRightCrownAngle);
  value("    右顶拱拱脚厚度：      \t\t%10.3f(m)\n", m_fRightSpringThick);
  support("    左支座类型：          \t\t\t%s\n", "    左支座弹抗系数：      \t\t%10.3f(MN/m3)\n", m_nSupport,
          m_fSupportK);
  support("    右支座类型：          \t\t\t%s\n", "    右支座弹抗系数：      \t\t%10.3f(MN/m3)\n", m_nRightSupport,
          m_fRightSupportK);
  value("    左侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fWallK);
  value("    左顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fCrownK);
  value("    右侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fRightWallK);
  value("    右顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", m_fRightCrownK);
  value("    衬砌的弹性模量：      \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

std::string CLiningArchWallOpen::CheckShape() const {
  // The flag and the support kinds index the names and the boundary rows.
  auto kind = [](int k) { return k >= 0 && k <= 2; };
  // Unlike the flag of CLiningHighWallArch, where any nonzero value means symmetric, this one must
  // be 0 or 1.
  if (m_bShapeSymmetric < 0 || m_bShapeSymmetric > 1 || !kind(m_nSupport) || !kind(m_nRightSupport))
    return "支座类型或结构对称标志超出范围!";
  if (std::string r = RefuseNamed({{m_fHalfSpan, "半跨"},
                                   {m_fWallHeight, "侧墙高度"},
                                   {m_fWallThick, "侧墙厚度"},
                                   {m_fRightWallHeight, "右侧墙高度"},
                                   {m_fRightWallThick, "右侧墙厚度"},
                                   {m_fSpringThick, "顶拱拱脚厚度"},
                                   {m_fCrownThick, "顶拱拱顶厚度"},
                                   {m_fRightSpringThick, "右顶拱拱脚厚度"}},
                                  {{m_fWallK, "侧墙围岩弹抗系数"},
                                   {m_fRightWallK, "右侧墙围岩弹抗系数"},
                                   {m_fCrownK, "顶拱围岩弹抗系数"},
                                   {m_fRightCrownK, "右顶拱围岩弹抗系数"},
                                   {m_fSupportK, "支座弹抗系数"},
                                   {m_fRightSupportK, "右支座弹抗系数"}});
      !r.empty())
    return r;
  // An arch wider than its walls is still an arch; only a flat or a full
  // circle has no radius to span the walls.
  if (!(m_fCrownHalfAngle > 0 && m_fCrownHalfAngle < 180) || !(m_fRightCrownAngle > 0 && m_fRightCrownAngle < 180))
    return "顶拱半中心角超出范围(0~180度)！";
  return {};
}

// Six complete lines are needed, since fields may not be left out here. The right side's lines are
// read and must hold acceptable values even when the flag makes the section symmetric.
int CLiningArchWallOpen::ReadParams(FILE* fp) {
  CLiningArchWallOpen c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  if (!ReadShapeLine(fp, {&c.m_bShapeSymmetric}) ||
      !ReadShapeLine(fp, {&c.m_fHalfSpan, &c.m_fWallHeight, &c.m_fWallThick, &c.m_fWallK}) ||
      !ReadShapeLine(fp, {&c.m_fRightWallHeight, &c.m_fRightWallThick, &c.m_fRightWallK}) ||
      !ReadShapeLine(fp, {&c.m_fCrownHalfAngle, &c.m_fSpringThick, &c.m_fCrownThick, &c.m_fCrownK}) ||
      !ReadShapeLine(fp, {&c.m_fRightCrownAngle, &c.m_fRightSpringThick, &c.m_fRightCrownK}) ||
      !ReadShapeLine(fp, {&c.m_nSupport, &c.m_nRightSupport, &c.m_fSupportK, &c.m_fRightSupportK}))
    return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

int CLiningArchWallOpen::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%d\n", m_bShapeSymmetric);
  fprintf(fp, "%f,%f,%f,%f\n", m_fHalfSpan, m_fWallHeight, m_fWallThick, m_fWallK);
  fprintf(fp, "%f,%f,%f\n", m_fRightWallHeight, m_fRightWallThick, m_fRightWallK);
  fprintf(fp, "%f,%f,%f,%f\n", m_fCrownHalfAngle, m_fSpringThick, m_fCrownThick, m_fCrownK);
  fprintf(fp, "%f,%f,%f\n", m_fRightCrownAngle, m_fRightSpringThick, m_fRightCrownK);
  fprintf(fp, "%d,%d,%f,%f\n", m_nSupport, m_nRightSupport, m_fSupportK, m_fRightSupportK);
  return 0;
}

int CLiningArchWallOpen::GetSupportMatrix(double* B, int start) const {
  // The chain starts on the left support. In a symmetric section its end takes the left kind,
  // coefficient and wall thickness too, and a two-sided section's end uses the right ones. The
  // last argument still says which end the rows are for.
  const bool left = start || IsShapeSymmetric();
  return left ? SupportBoundary(m_nSupport, B, m_fSupportK, m_fWallThick, m_fE, start ? 1 : 0)
              : SupportBoundary(m_nRightSupport, B, m_fRightSupportK, m_fRightWallThick, m_fE, 0);
}

std::vector<LiningMember> CLiningArchWallOpen::Chain(bool whole) const {
  const bool two = !IsShapeSymmetric();
  // A two-sided section has no half that mirrors into the other, so it answers with an empty
  // chain, which RunShapeChain reports as kRunNotProvided.
  if (two && !whole) return {};
  const float theta = m_fCrownHalfAngle * kDeg;
  // The section is open at the bottom, so the wall is the first member and needs no joint: nothing
  // comes before its foot.
  LiningMember wall =
      Straight(MemberKind::Wall, m_fWallHeight, m_fWallThick, m_fWallK, 0, "\n侧墙(从底向上等分%d段):\n\n");
  wall.y0 = GetFootLevel(1);
  LiningMember arch = Curved(MemberKind::Arch, GetCrownRadius(), theta, m_fSpringThick, m_fCrownThick, m_fCrownK,
                             kHalfPi - theta, "\n顶拱(从拱脚向拱顶等分%d段):\n\n");
  arch.y0 = wall.y0 + m_fWallHeight;
  if (!whole) return {wall, arch};
  wall.heading = "\n侧墙(左)(从底向上等分%d段):\n\n";
  arch.heading = "\n顶拱(左)(从拱脚向拱顶等分%d段):\n\n";
  // The right side: its own wall and arch on the common radius in the
  // two-sided form, the left side's values while symmetric.
  const float thetaR = two ? m_fRightCrownAngle * kDeg : theta;
  // The right half is walked from the top down, so this arch starts with the crown thickness and
  // ends with the springing thickness. It has no joint, because it continues the left arch on the
  // same circle.
  LiningMember rightArch =
      Curved(MemberKind::Arch, GetCrownRadius(), thetaR, m_fCrownThick, two ? m_fRightSpringThick : m_fSpringThick,
             two ? m_fRightCrownK : m_fCrownK, 0, "\n顶拱(右)(从拱顶向拱脚等分%d段):\n\n");
  rightArch.direction = 0;
  rightArch.x0 = m_fHalfSpan;
  // The kink between arch and wall comes at this member, the later of the two on the way down: 90
  // degrees minus the right angle, so 30 degrees for an angle of 60.
  LiningMember rightWall =
      Straight(MemberKind::Wall, two ? m_fRightWallHeight : m_fWallHeight, two ? m_fRightWallThick : m_fWallThick,
               two ? m_fRightWallK : m_fWallK, kHalfPi - thetaR, "\n侧墙(右)(从顶向下等分%d段):\n\n");
  rightWall.direction = 0;
  // With half spans of 3 and 5.196 the right wall's x0 is 8.196, the full distance between the
  // walls.
  rightWall.x0 = m_fHalfSpan + GetHalfWidth(0);
  rightWall.y0 = GetFootLevel(0);
  // Set last because it needs the right wall's foot level and length. In the example the right
  // arch springs at 0 + 2 = 2 and the left one at 0.196 + 4 = 4.196; both points lie on the circle
  // of radius 6 around a centre at level −1.
  rightArch.y0 = rightWall.y0 + rightWall.length;
  return {wall, arch, rightArch, rightWall};
}

// ---------------------------------------------------------------- type 4




float CLiningArchWallFillet::GetCrownRadius() const {
  // The crown spans the wall axes, which stand one fillet radius outside the floor's ends. A floor
  // half width of 2 and a fillet of 1 at 30 degrees give 3 / 0.5 = 6.
  return (m_fFloorHalfWidth + m_fFilletRadius) / std::sin(m_fCrownHalfAngle * kDeg);
}

// The wall starts on top of the fillet, so its own top is at fillet radius plus wall height. With
// a fillet of 1 and a wall of 3 that is 4, and the centre lies at 4 − 5.196 = −1.196.
void CLiningArchWallFillet::GetCrownCentre(float* x, float* y) const {
  if (!x || !y) return;
  *x = 0;
  *y = m_fWallHeight + m_fFilletRadius - GetCrownRadius() * std::cos(m_fCrownHalfAngle * kDeg);
}

float CLiningArchWallFillet::GetCrownTop() const {
  return (1 - std::cos(m_fCrownHalfAngle * kDeg)) * GetCrownRadius() + m_fWallHeight + m_fFilletRadius;
}

void CLiningArchWallFillet::GetExtent(CFRect& r) const {
  const float half = m_fFloorHalfWidth + m_fFilletRadius;
  r.SetRect(-half, 0, half, GetCrownTop());
}

// The fillet is a member in its own right in Chain, so a radius of 0 is refused. A plain corner
// between floor and wall belongs to CLiningArchWall, whose wall turns up with a right-angled
// joint.
std::string CLiningArchWallFillet::CheckShape() const {
  if (std::string r = RefuseNamed({{m_fFloorHalfWidth, "底板半宽"},
                                   {m_fFloorThick, "底板厚度"},
                                   {m_fFilletRadius, "圆角半径"},
                                   {m_fWallHeight, "侧墙高度"},
                                   {m_fWallThick, "侧墙厚度"},
                                   {m_fSpringThick, "顶拱拱脚厚度"},
                                   {m_fCrownThick, "顶拱拱顶厚度"}},
                                  {{m_fFloorK, "底板围岩弹抗系数"},
                                   {m_fFilletK, "圆角围岩弹抗系数"},
                                   {m_fWallK, "侧墙围岩弹抗系数"},
                                   {m_fCrownK, "顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  // Past a half circle the crown bulges beyond the wall axes and still closes
  // on their tops; at 0 or 180 degrees no finite arch spans the walls.
  if (!(m_fCrownHalfAngle > 0 && m_fCrownHalfAngle < 180)) return "顶拱半中心角超出范围(0~180度)！";
  return {};
}

int CLiningArchWallFillet::ReadParams(FILE* fp) {
  CLiningArchWallFillet c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  // A line written by hand with only its first values (a fillet radius
  // without its coefficient) changes those values only.
  if (!ReadShapeLine(fp, {&c.m_fFloorHalfWidth, &c.m_fFloorThick, &c.m_fFloorK}, true) ||
      !ReadShapeLine(fp, {&c.m_fFilletRadius, &c.m_fFilletK}, true) ||
      !ReadShapeLine(fp, {&c.m_fWallHeight, &c.m_fWallThick, &c.m_fWallK}, true) ||
      !ReadShapeLine(fp, {&c.m_fCrownHalfAngle, &c.m_fSpringThick, &c.m_fCrownThick, &c.m_fCrownK}, true))
    return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

int CLiningArchWallFillet::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%f,%f,%f\n", m_fFloorHalfWidth, m_fFloorThick, m_fFloorK);
  fprintf(fp, "%f,%f\n", m_fFilletRadius, m_fFilletK);
  fprintf(fp, "%f,%f,%f\n", m_fWallHeight, m_fWallThick, m_fWallK);
  fprintf(fp, "%f,%f,%f,%f\n", m_fCrownHalfAngle, m_fSpringThick, m_fCrownThick, m_fCrownK);
  return 0;
}

int CLiningArchWallFillet::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    底板半宽：          \t\t%10.3f(m)\n", double(m_fFloorHalfWidth));
  fprintf_stored(fp, "    底板厚度：          \t\t%10.3f(m)\n", double(m_fFloorThick));
  fprintf_stored(fp, "    圆角半径：          \t\t%10.3f(m)\n", double(m_fFilletRadius));
  fprintf_stored(fp, "    侧墙高度：          \t\t%10.3f(m)\n", double(m_fWallHeight));
  fprintf_stored(fp, "    侧墙厚度：          \t\t%10.3f(m)\n", double(m_fWallThick));
  fprintf_stored(fp, "    顶拱半中心角：      \t\t%10.3f(度)\n", double(m_fCrownHalfAngle));
  fprintf_stored(fp, "    顶拱拱脚厚度：      \t\t%10.3f(m)\n", double(m_fSpringThick));
  fprintf_stored(fp, "    顶拱拱顶厚度：      \t\t%10.3f(m)\n", double(m_fCrownThick));
  fprintf_stored(fp, "    底板围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fFloorK));
  fprintf_stored(fp, "    圆角围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fFilletK));
  fprintf_stored(fp, "    侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fWallK));
  fprintf_stored(fp, "    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fCrownK));
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

std::vector<LiningMember> CLiningArchWallFillet::Chain(bool) const {
  const float b = m_fFloorHalfWidth, r = m_fFilletRadius, H = m_fWallHeight;
  LiningMember floor = Straight(MemberKind::Floor, b, m_fFloorThick, m_fFloorK, 0, "\n底板(从中心向左等分%d段):\n\n");
  floor.x0 = r;  // the floor ends where the fillet begins, r from the wall axis
  // The fillet turns a full quarter from the level floor to the upright wall, so neither it nor
  // the wall needs a joint, and a kink is possible just at the crown. It tapers from floor to wall
  // thickness, which saves a step at either end.
  LiningMember fillet = Curved(MemberKind::Fillet, r, float(kHalfPi), m_fFloorThick, m_fWallThick, m_fFilletK, 0,
                               "\n圆角(从下向上等分%d段):\n\n");
  LiningMember wall = Straight(MemberKind::Wall, H, m_fWallThick, m_fWallK, 0, "\n侧墙(从下向上等分%d段):\n\n");
  wall.y0 = r;
  const float alpha = m_fCrownHalfAngle * kDeg;
  LiningMember arch = Curved(MemberKind::Arch, GetCrownRadius(), alpha, m_fSpringThick, m_fCrownThick, m_fCrownK,
                             kHalfPi - alpha, "\n顶拱(从拱脚向拱顶等分%d段):\n\n");
  arch.y0 = r + H;
  return {floor, fillet, wall, arch};
}

// ---------------------------------------------------------------- type 5




float CLiningArchWallInvert::GetArcRadius(int which) const {
  // Invert and crown span the same width, so both radii come from the invert's half width: 3 at 30
  // degrees gives 6, at 90 degrees 3. Nonzero which means the crown.
  const float phi = (which ? m_fCrownHalfAngle : m_fInvertHalfAngle) * kDeg;
  // An arc with next to no angle is taken as straight, not divided by a
  // vanishing sine.
  return phi >= 0.00001f ? m_fInvertHalfWidth / std::sin(phi) : 1e20f;
}

// Half width 3 at 30 degrees gives 0.134·6 = 0.804. For an angle so small that the radius is 1e20
// the single-precision cosine is exactly 1, so the rise is 0, as for a straight floor.
float CLiningArchWallInvert::InvertRise() const { return (1 - std::cos(m_fInvertHalfAngle * kDeg)) * GetArcRadius(0); }

// Zero which gives the invert's centre, one radius above its lowest point at level 0; nonzero
// gives the crown's, which is measured down from the wall tops at invert rise plus wall height.
void CLiningArchWallInvert::GetArcCentre(float* x, float* y, int which) const {
  if (!x || !y) return;
  *x = 0;
  *y = which ? InvertRise() + m_fWallHeight - GetArcRadius(1) * std::cos(m_fCrownHalfAngle * kDeg) : GetArcRadius(0);
}

// Invert rise, crown rise and wall added up: 0.804 + 3 + 4 = 7.804 for a crown of 90 degrees over
// a half width of 3.
float CLiningArchWallInvert::GetCrownTop() const {
  return (1 - std::cos(m_fInvertHalfAngle * kDeg)) * GetArcRadius(0) +
         (1 - std::cos(m_fCrownHalfAngle * kDeg)) * GetArcRadius(1) + m_fWallHeight;
}

void CLiningArchWallInvert::GetExtent(CFRect& r) const {
  r.SetRect(-m_fInvertHalfWidth, 0, m_fInvertHalfWidth, GetCrownTop());
}

std::string CLiningArchWallInvert::CheckShape() const {
  if (std::string r = RefuseNamed(
          {{m_fInvertHalfWidth, "底拱半宽"},
           {m_fInvertThick, "底拱厚度"},
           {m_fWallHeight, "侧墙高度"},
           {m_fWallThick, "侧墙厚度"},
           {m_fSpringThick, "顶拱拱脚厚度"},
           {m_fCrownThick, "顶拱拱顶厚度"}},
          {{m_fInvertK, "底拱围岩弹抗系数"}, {m_fWallK, "侧墙围岩弹抗系数"}, {m_fCrownK, "顶拱围岩弹抗系数"}});
      !r.empty())
    return r;
  // An arc of a straight angle or more has no radius over its chord; one
  // wider than a half circle is still an arch.
  if (!(m_fInvertHalfAngle > 0 && m_fInvertHalfAngle < 180) || !(m_fCrownHalfAngle > 0 && m_fCrownHalfAngle < 180))
    return "底拱或顶拱半中心角超出范围(0~180度)！";
  return {};
}

// No radius is read. The invert line holds a half width and an angle, the crown line an angle, and
// GetArcRadius derives both radii when asked, so they cannot disagree with the width.
int CLiningArchWallInvert::ReadParams(FILE* fp) {
  CLiningArchWallInvert c = *this;
  if (c.CLiningSection::ReadParams(fp) != 0) return -1;
  // A line written by hand with only its first values changes those only.
  if (!ReadShapeLine(fp, {&c.m_fInvertHalfWidth, &c.m_fInvertHalfAngle, &c.m_fInvertThick, &c.m_fInvertK}, true) ||
      !ReadShapeLine(fp, {&c.m_fWallHeight, &c.m_fWallThick, &c.m_fWallK}, true) ||
      !ReadShapeLine(fp, {&c.m_fCrownHalfAngle, &c.m_fSpringThick, &c.m_fCrownThick, &c.m_fCrownK}, true))
    return -1;
  if (RefuseRead(c.CheckShape())) return -1;
  *this = c;
  return 0;
}

int CLiningArchWallInvert::WriteParams(FILE* fp) const {
  if (CLiningSection::WriteParams(fp) != 0) return -1;
  fprintf(fp, "%f,%f,%f,%f\n", m_fInvertHalfWidth, m_fInvertHalfAngle, m_fInvertThick, m_fInvertK);
  fprintf(fp, "%f,%f,%f\n", m_fWallHeight, m_fWallThick, m_fWallK);
  fprintf(fp, "%f,%f,%f,%f\n", m_fCrownHalfAngle, m_fSpringThick, m_fCrownThick, m_fCrownK);
  return 0;
}

int CLiningArchWallInvert::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    底拱半宽：          \t\t%10.3f(m)\n", double(m_fInvertHalfWidth));
  fprintf_stored(fp, "    底拱半中心角：      \t\t%10.3f(度)\n", double(m_fInvertHalfAngle));
  fprintf_stored(fp, "    底拱厚度：          \t\t%10.3f(m)\n", double(m_fInvertThick));
  fprintf_stored(fp, "    侧墙高度：          \t\t%10.3f(m)\n", double(m_fWallHeight));
  fprintf_stored(fp, "    侧墙厚度：          \t\t%10.3f(m)\n", double(m_fWallThick));
  fprintf_stored(fp, "    顶拱半中心角：      \t\t%10.3f(度)\n", double(m_fCrownHalfAngle));
  fprintf_stored(fp, "    顶拱拱脚厚度：      \t\t%10.3f(m)\n", double(m_fSpringThick));
  fprintf_stored(fp, "    顶拱拱顶厚度：      \t\t%10.3f(m)\n", double(m_fCrownThick));
  fprintf_stored(fp, "    底拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fInvertK));
  fprintf_stored(fp, "    侧墙围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fWallK));
  fprintf_stored(fp, "    顶拱围岩弹抗系数：  \t\t%10.3f(MN/m3)\n", double(m_fCrownK));
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

std::vector<LiningMember> CLiningArchWallInvert::Chain(bool) const {
  const float beta = m_fInvertHalfAngle * kDeg, alpha = m_fCrownHalfAngle * kDeg;
  LiningMember invert = Curved(MemberKind::Invert, GetArcRadius(0), beta, m_fInvertThick, m_fInvertThick, m_fInvertK, 0,
                               "\n底拱(从中心向左等分%d段):\n\n");
  // The invert ends rising at its half angle, so the wall turns by the rest up to 90 degrees: 60
  // for an invert of 30. An invert past a half circle gives a negative joint, as it arrives
  // leaning inward.
  LiningMember wall = Straight(MemberKind::Wall, m_fWallHeight, m_fWallThick, m_fWallK, kHalfPi - beta,
                               "\n侧墙(从底向上等分%d段):\n\n");
  wall.y0 = InvertRise();
  LiningMember arch = Curved(MemberKind::Arch, GetArcRadius(1), alpha, m_fSpringThick, m_fCrownThick, m_fCrownK,
                             kHalfPi - alpha, "\n顶拱(从拱脚向拱顶等分%d段):\n\n");
  arch.y0 = InvertRise() + m_fWallHeight;
  return {invert, wall, arch};
}

// ---------------------------------------------------------------- chain routines
//
// Each shape runs its chain member after member, turning by each joint.

namespace {
// The run's binding of an arch-wall shape's own chain routines.
template <class Shape>
CLiningSection::ChainRoutines ArchWallRoutines(const Shape& s) {
  // The lambdas hold s by reference, so the shape has to outlive the routines. FormStateVectors
  // takes two arguments fewer than the run passes; this binding drops them, which is why the
  // arch-wall shapes with that method use it.
  CLiningSection::ChainRoutines r;
  r.formMatrix = [&s](int n, const double* S, double* T) { return s.FormChainMatrix(n, S, T); };
  r.formLoad = [&s](int n, const double* S, const double* P, double* F) { return s.FormChainLoad(n, S, P, F); };
  r.nodeStates = [&s](int n, double* X, const double* S, const double* P, const int*, const int*) {
    return s.FormStateVectors(n, X, S, P);
  };
  r.writeResults = [&s](int n, const double* X, FILE* fp) { return s.WriteMemberResults(n, X, fp); };
  return r;
}
}  // namespace

// The last argument asks for the half section, though Chain of this shape gives the same members
// either way.
int CLiningArchWall::Calculate(FILE* report) { return RunShapeChain(*this, report, ArchWallRoutines(*this), false); }

// Works on m_Chain as the last run left it. After a refused or failed run that chain is empty, so
// this method and its siblings make sense during a run or after one that succeeded.
int CLiningArchWall::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningArchWall::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

int CLiningArchWall::FormStateVectors(int n, double* X, const double* S, const double* P) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

int CLiningArchWall::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

// RunShapeChain tests for this class by type and writes its report without the closing notes; a
// subclass run under its own type would get them.
int CLiningHorseshoe::Calculate(FILE* report) { return RunShapeChain(*this, report, RoutinesOf(*this), false); }

int CLiningHorseshoe::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningHorseshoe::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

int CLiningHorseshoe::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*, const int*) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

int CLiningHorseshoe::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

int CLiningHorseshoeFlat::Calculate(FILE* report) { return RunShapeChain(*this, report, RoutinesOf(*this), false); }

int CLiningHorseshoeFlat::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningHorseshoeFlat::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

int CLiningHorseshoeFlat::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*, const int*) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

int CLiningHorseshoeFlat::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

int CLiningHighWallArch::Calculate(FILE* report) {
  // The side arches carry the other parts' grouting over their whole length,
  // whatever an earlier run left in the switch.
  m_nCrownGroutOnArcs = 0;
  // A section that is not symmetric has no half that could stand for the whole, so it is run from
  // support to support.
  if (!IsSymmetric()) return CalculateFull(report);
  return RunShapeChain(*this, report, RoutinesOf(*this), false);
}

// Sets the switch itself because it may be called directly and not just through Calculate.
int CLiningHighWallArch::CalculateFull(FILE* report) {
  m_nCrownGroutOnArcs = 0;
  return RunShapeChain(*this, report, RoutinesOf(*this), true);
}

int CLiningHighWallArch::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningHighWallArch::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

int CLiningHighWallArch::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*, const int*) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

int CLiningHighWallArch::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

int CLiningHorseshoeOpen::Calculate(FILE* report) {
  // The choice is the same as in CLiningHighWallArch, but m_nCrownGroutOnArcs is not touched, so
  // the run goes with the value the shape already holds.
  if (!IsSymmetric()) return CalculateFull(report);
  return RunShapeChain(*this, report, RoutinesOf(*this), false);
}

int CLiningHorseshoeOpen::CalculateFull(FILE* report) { return RunShapeChain(*this, report, RoutinesOf(*this), true); }

int CLiningHorseshoeOpen::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningHorseshoeOpen::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

int CLiningHorseshoeOpen::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*, const int*) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

int CLiningHorseshoeOpen::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

// Uses the radii Chain put into m_Chain; the load and the node states go through SteppedChain
// instead.
int CLiningThreeCentreMetro::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

// The lower fillet steps by the radius the last geometry stored, the upper
// one by the radius handed in.
std::vector<LiningMember> CLiningThreeCentreMetro::SteppedChain(float r4) const {
  // Works on a copy, so m_Chain keeps its own radii for the matrix and the results. In the
  // five-member chain index 1 is the lower fillet and 3 the upper one. An empty chain passes
  // through unchanged.
  std::vector<LiningMember> chain = m_Chain;
  if (chain.size() == 5) chain[1].radius = m_fLowerFilletRadius, chain[3].radius = r4;
  return chain;
}

int CLiningThreeCentreMetro::FormChainLoad(float r4, int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(SteppedChain(r4), n, S, P, F);
}

int CLiningThreeCentreMetro::ComputeNodeStates(float r4, int n, double* X, const double* S, const double* P,
                                               const int*, const int*) const {
  return NodeStatesAlong(SteppedChain(r4), n, X, S, P);
}

int CLiningThreeCentreMetro::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

// m_Chain may hold three members (the vertical oval or a quarter), four (the horizontal oval) or
// five (the standard half). The routine is the same for all of them, as it follows whatever the
// run stored.
int CLiningTransition::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningTransition::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

int CLiningTransition::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*, const int*) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

int CLiningTransition::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

int CLiningArchWallOpen::Calculate(FILE* report) {
  // For a two-sided section the whole chain is needed, because Chain has nothing to give for its
  // half.
  if (!IsSymmetric()) return CalculateFull(report);
  return RunShapeChain(*this, report, ArchWallRoutines(*this), false);
}

// A symmetric section can be run this way too: Chain(true) then repeats the left values on the
// right side.
int CLiningArchWallOpen::CalculateFull(FILE* report) {
  return RunShapeChain(*this, report, ArchWallRoutines(*this), true);
}

int CLiningArchWallOpen::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningArchWallOpen::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

// Named and shaped as ArchWallRoutines calls it, without the two unused index arguments that
// ComputeNodeStates of the other shapes takes.
int CLiningArchWallOpen::FormStateVectors(int n, double* X, const double* S, const double* P) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

int CLiningArchWallOpen::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

// The half from the middle of the floor to the crown is enough, since Chain describes a section
// that mirrors itself about the vertical axis.
int CLiningArchWallFillet::Calculate(FILE* report) { return RunShapeChain(*this, report, RoutinesOf(*this), false); }

int CLiningArchWallFillet::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningArchWallFillet::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

int CLiningArchWallFillet::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*, const int*) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

int CLiningArchWallFillet::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

int CLiningArchWallInvert::Calculate(FILE* report) { return RunShapeChain(*this, report, RoutinesOf(*this), false); }

int CLiningArchWallInvert::FormChainMatrix(int n, const double* S, double* T) const { return ChainMatrixAlong(m_Chain, n, S, T); }

int CLiningArchWallInvert::FormChainLoad(int n, const double* S, const double* P, double* F) const {
  return ChainLoadAlong(m_Chain, n, S, P, F);
}

int CLiningArchWallInvert::ComputeNodeStates(int n, double* X, const double* S, const double* P, const int*, const int*) const {
  return NodeStatesAlong(m_Chain, n, X, S, P);
}

// Writes from the same m_Chain the run used, so X has to hold the states for that chain and for n
// segments. This is why RunShapeChain clears the chain on failure and leaves it in place after a
// run that succeeded.
int CLiningArchWallInvert::WriteMemberResults(int n, const double* X, FILE* fp) const { return MemberResultsAlong(m_Chain, n, X, fp); }

}  // namespace lining
