/*
 * Turns a lining item into a list of input limits, each pairing a value with the caption of its
 * grid row and a bound. LiningLimits branches on the section's class: circle, rectangle and arch
 * have their limits written out there, while the other shapes go through NamedValues, which
 * flattens the section into named values with units, and NamedLimits, which derives bounds from
 * those units and names. The names therefore work as keys: renaming one changes which bounds it
 * gets, and display wording belongs in the caption. The elastic modulus and the unit weight are
 * added last.
 */
#include "item/LiningLimits.h"

#include <cmath>
#include <string>
#include <vector>

#include "item/LiningItem.h"
#include "sections/LiningSection.h"
#include "sections/LiningShapes.h"

namespace {

// The sections hold angles in degrees, while std::sin takes radians.
constexpr double kDeg = 3.14159265358979 / 180;

// Builds a caption in the form the written-out limits use: 侧墙高度 with unit m gives 侧墙高度(m).
CString Field(const std::string& name, const std::string& unit) { return CString((name + "(" + unit + ")").c_str()); }

// Marks both ends of the range from Within as open, so an angle of exactly 0 or 180 is not counted
// as allowed.
CInputLimit Open(const CString& field, double value, double low, double high) {
  CInputLimit r = Within(field, value, low, high);
  r.lowOpen = r.highOpen = true;
  return r;
}

// Has looks for the part anywhere, Starts at the head alone. A string shorter than the head
// compares unequal, so no length check is needed first.
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool Starts(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

// A shape's value: the name the checks below know it by, its unit, and the
// caption of its grid row where that differs (the two-sided forms call the
// left side's values "左…"): a refusal names the row the engineer must mend.
struct Value {
  // NamedLimits matches the name by exact text and by prefix, and the unit selects the basic
  // check, so both must be spelt exactly as the rules there spell them.
  std::string name, unit;
  double v;
  std::string caption = {};
  const std::string& Shown() const { return caption.empty() ? name : caption; }
};
using Values = std::vector<Value>;

// The open horseshoe and the high-wall arch show the same rows; the two-sided
// form adds the right support's and the right arches' coefficients.
void SideArchValues(int symmetric, double supportK, double sideRadius, double sideAngle, double sideK,
                    double crownRadius, double crownHalfAngle, double crownK, double sideFoot, double crownSpring,
                    double crownTop, double rightSupportK, double rightSideK, double rightCrownK, Values& out) {
  const std::string m = "m", deg = "度", k = "MN/m3";
  const bool two = !symmetric;
  auto left = [two](const char* symmetricCaption, const char* twoSided) {
    return std::string(two ? twoSided : symmetricCaption);
  };
  // The keys stay the same in both forms, so NamedLimits finds 侧拱半径 and 顶拱半径 either way; just the
  // captions change. The assignment replaces whatever out held.
  out = {{"支座弹抗系数", k, supportK, left("支座弹抗系数", "左支座弹抗系数")},
         {"侧拱半径", m, sideRadius},
         {"侧拱角度", deg, sideAngle},
         {"侧拱围岩弹抗系数", k, sideK, left("侧拱围岩弹抗系数", "左侧拱围岩弹抗系数")},
         {"顶拱半径", m, crownRadius},
         {"顶拱半中心角", deg, crownHalfAngle},
         {"顶拱围岩弹抗系数", k, crownK, left("顶拱围岩弹抗系数", "左顶拱围岩弹抗系数")},
         {"侧拱拱脚厚度", m, sideFoot},
         {"顶拱拱脚厚度", m, crownSpring},
         {"顶拱拱顶厚度", m, crownTop}};
  // These names begin with 右, so they miss the prefix tests for the arcs and get nothing beyond
  // the check for a coefficient.
  if (two)
    out.insert(out.end(), {{"右支座弹抗系数", k, rightSupportK},
                           {"右侧拱围岩弹抗系数", k, rightSideK},
                           {"右顶拱围岩弹抗系数", k, rightCrownK}});
}

// The sizes, angles and coefficients of the shapes checked by their names and
// units, in the order of their data lines; false for a shape with limits of its own.
bool NamedValues(const lining::CLiningSection* sec, Values& out, bool& spanShown) {
  // The casts below are tried from the top and the first that fits wins, so a class derived from
  // one tested here has to be tested ahead of it.
  spanShown = true;
  const std::string m = "m", deg = "度", k = "MN/m3";
  if (auto* w = dynamic_cast<const lining::CLiningArchWall*>(sec)) {
    out = {{"底板半宽", m, w->m_fFloorHalfWidth},   {"底板厚度", m, w->m_fFloorThick},
           {"底板围岩弹抗系数", k, w->m_fFloorK},   {"侧墙高度", m, w->m_fWallHeight},
           {"侧墙厚度", m, w->m_fWallThick},        {"侧墙围岩弹抗系数", k, w->m_fWallK},
           {"顶拱半中心角", deg, w->m_fCrownHalfAngle}, {"顶拱拱脚厚度", m, w->m_fSpringThick},
           {"顶拱拱顶厚度", m, w->m_fCrownThick},   {"顶拱围岩弹抗系数", k, w->m_fCrownK}};
  } else if (auto* w = dynamic_cast<const lining::CLiningArchWallFillet*>(sec)) {
    // NamedLimits adds 圆角半径 to the floor half width when it works out the crown radius, so both
    // have to stay in this list under these names.
    out = {{"底板半宽", m, w->m_fFloorHalfWidth},   {"底板厚度", m, w->m_fFloorThick},
           {"底板围岩弹抗系数", k, w->m_fFloorK},   {"圆角半径", m, w->m_fFilletRadius},
           {"圆角围岩弹抗系数", k, w->m_fFilletK},  {"侧墙高度", m, w->m_fWallHeight},
           {"侧墙厚度", m, w->m_fWallThick},        {"侧墙围岩弹抗系数", k, w->m_fWallK},
           {"顶拱半中心角", deg, w->m_fCrownHalfAngle}, {"顶拱拱脚厚度", m, w->m_fSpringThick},
           {"顶拱拱顶厚度", m, w->m_fCrownThick},   {"顶拱围岩弹抗系数", k, w->m_fCrownK}};
  } else if (auto* w = dynamic_cast<const lining::CLiningArchWallInvert*>(sec)) {
    // No invert radius is listed, so the invert thickness is held above 0 without a bound from a
    // radius. The crown radius is derived from 底拱半宽.
    out = {{"底拱半宽", m, w->m_fInvertHalfWidth},  {"底拱半中心角", deg, w->m_fInvertHalfAngle},
           {"底拱厚度", m, w->m_fInvertThick},      {"底拱围岩弹抗系数", k, w->m_fInvertK},
           {"侧墙高度", m, w->m_fWallHeight},       {"侧墙厚度", m, w->m_fWallThick},
           {"侧墙围岩弹抗系数", k, w->m_fWallK},    {"顶拱半中心角", deg, w->m_fCrownHalfAngle},
           {"顶拱拱脚厚度", m, w->m_fSpringThick},  {"顶拱拱顶厚度", m, w->m_fCrownThick},
           {"顶拱围岩弹抗系数", k, w->m_fCrownK}};
  } else if (auto* h = dynamic_cast<const lining::CLiningHorseshoe*>(sec)) {
    out = {{"底拱半径", m, h->m_fInvertRadius},      {"底拱半中心角", deg, h->m_fInvertHalfAngle},
           {"底拱厚度", m, h->m_fInvertThickness},   {"底拱围岩弹抗系数", k, h->m_fInvertResistK},
           {"侧拱半径", m, h->m_fSideRadius},        {"侧拱角度", deg, h->m_fSideAngle},
           {"侧拱厚度", m, h->m_fSideThickness},     {"侧拱围岩弹抗系数", k, h->m_fSideResistK},
           {"顶拱半中心角", deg, h->m_fCrownHalfAngle}, {"顶拱拱顶厚度", m, h->m_fCrownThickness},
           {"顶拱围岩弹抗系数", k, h->m_fCrownResistK}};
  } else if (auto* h = dynamic_cast<const lining::CLiningHorseshoeFlat*>(sec)) {
    out = {{"底板围岩弹抗系数", k, h->m_fFloorResistK}, {"底板厚度", m, h->m_fFloorThickness},
           {"侧拱半径", m, h->m_fSideRadius},          {"侧拱角度", deg, h->m_fSideAngle},
           {"侧拱围岩弹抗系数", k, h->m_fSideResistK}, {"顶拱半径", m, h->m_fCrownRadius},
           {"顶拱半中心角", deg, h->m_fCrownHalfAngle}, {"顶拱围岩弹抗系数", k, h->m_fCrownResistK},
           {"侧拱拱脚厚度", m, h->m_fSideFootThickness}, {"顶拱拱脚厚度", m, h->m_fCrownFootThickness},
           {"顶拱拱顶厚度", m, h->m_fCrownThickness}};
  } else if (auto* w = dynamic_cast<const lining::CLiningThreeCentreWall*>(sec)) {
    // 侧顶拱拱脚厚度 starts with none of the three arc names, so the radius rule passes it by; 顶拱厚度 is
    // held against 顶拱半径.
    out = {{"底拱半径", m, w->m_fInvertRadius},      {"底拱半中心角", deg, w->m_fInvertHalfAngle},
           {"底拱围岩弹抗系数", k, w->m_fInvertResistK}, {"底部半宽", m, w->m_fHalfWidth},
           {"底部矢高", m, w->m_fBottomRise},        {"底拱厚度", m, w->m_fInvertThickness},
           {"侧墙高度", m, w->m_fWallHeight},        {"侧墙厚度", m, w->m_fWallThickness},
           {"侧墙围岩弹抗系数", k, w->m_fWallResistK}, {"顶部矢高", m, w->m_fTopRise},
           {"顶拱半径", m, w->m_fCrownRadius},       {"顶拱半中心角", deg, w->m_fCrownHalfAngle},
           {"顶拱围岩弹抗系数", k, w->m_fCrownResistK}, {"侧顶拱拱脚厚度", m, w->m_fSpringThickness},
           {"顶拱厚度", m, w->m_fCrownThickness}};
  } else if (auto* w = dynamic_cast<const lining::CLiningThreeCentreMetro*>(sec)) {
    out = {{"底拱半径", m, w->m_fInvertRadius},      {"底拱半中心角", deg, w->m_fInvertHalfAngle},
           {"底拱围岩弹抗系数", k, w->m_fInvertResistK}, {"底部半宽", m, w->m_fHalfWidth},
           {"底拱厚度", m, w->m_fInvertThickness},   {"侧墙高度", m, w->m_fWallHeight},
           {"侧墙厚度", m, w->m_fWallThickness},     {"侧墙围岩弹抗系数", k, w->m_fWallResistK},
           {"顶拱半径", m, w->m_fCrownRadius},       {"顶拱半中心角", deg, w->m_fCrownHalfAngle},
           {"顶拱围岩弹抗系数", k, w->m_fCrownResistK}, {"顶拱厚度", m, w->m_fCrownThickness}};
  } else if (auto* w = dynamic_cast<const lining::CLiningArchWallOpen*>(sec)) {
    const bool two = !w->m_bShapeSymmetric;
    auto left = [two](const char* symmetric, const char* twoSided) { return std::string(two ? twoSided : symmetric); };
    // The keys name the left side without saying so, which lets one set of rules serve both forms.
    // A refusal uses the caption, so in the two-sided form the left wall's upper bound reads
    // 两倍左半跨宽.
    out = {{"半跨", m, w->m_fHalfSpan, left("半跨宽", "左半跨宽")},
           {"侧墙高度", m, w->m_fWallHeight, left("侧墙高度", "左侧墙高度")},
           {"侧墙厚度", m, w->m_fWallThick, left("侧墙厚度", "左侧墙厚度")},
           {"侧墙围岩弹抗系数", k, w->m_fWallK, left("侧面围岩弹抗系数", "左侧墙围岩弹抗系数")},
           {"顶拱半中心角", deg, w->m_fCrownHalfAngle, left("顶拱半中心角", "左顶拱中心角")},
           {"顶拱拱脚厚度", m, w->m_fSpringThick, left("顶拱拱脚厚度", "左顶拱拱脚厚度")},
           {"顶拱拱顶厚度", m, w->m_fCrownThick},
           {"顶拱围岩弹抗系数", k, w->m_fCrownK, left("顶面围岩弹抗系数", "左顶拱围岩弹抗系数")},
           {"支座弹抗系数", k, w->m_fSupportK, left("支座弹抗系数", "左支座弹抗系数")}};
    // The right side's own values count only while the sides differ; their
    // names keep them out of the left side's span and radius checks.
    if (two)
      out.insert(out.end(), {{"右顶拱中心角", deg, w->m_fRightCrownAngle},
                             {"右侧墙高度", m, w->m_fRightWallHeight},
                             {"右侧墙厚度", m, w->m_fRightWallThick},
                             {"右顶拱拱脚厚度", m, w->m_fRightSpringThick},
                             {"右支座弹抗系数", k, w->m_fRightSupportK},
                             {"右侧墙围岩弹抗系数", k, w->m_fRightWallK},
                             {"右顶拱围岩弹抗系数", k, w->m_fRightCrownK}});
  } else if (auto* t = dynamic_cast<const lining::CLiningTransition*>(sec)) {
    // The variant that leaves its floor width out has no span to keep.
    spanShown = t->m_nVariant != 1;
    // A value the variant's grid leaves out is not the engineer's to mend: it
    // is not checked, so no refusal names a row that is not shown.
    const bool noFloor = t->m_nVariant == 1, noWall = t->m_nVariant == 2;
    // This branch appends where the others assign, so it counts on out arriving empty, as
    // LiningLimits passes it. Variant 1 drops the floor width and the floor and roof coefficients,
    // variant 2 the wall height and the wall coefficient.
    if (!noFloor) out.push_back({"底板半宽", m, t->m_fFloorHalfWidth});
    out.push_back({"底板(拱)厚度", m, t->m_fFloorThickness, "底板厚度"});
    if (!noFloor) out.push_back({"底板围岩弹抗系数", k, t->m_fFloorResistK});
    if (!noWall) out.push_back({"侧墙高度", m, t->m_fWallHeight});
    // The span rule in NamedLimits tests for this key with (拱) as well as for plain 侧墙厚度.
    out.push_back({"侧墙(拱)厚度", m, t->m_fWallThickness, "侧墙厚度"});
    if (!noWall) out.push_back({"侧墙围岩弹抗系数", k, t->m_fWallResistK});
    out.push_back({"顶板(拱)厚度", m, t->m_fRoofThickness, "顶板厚度"});
    if (!noFloor) out.push_back({"顶板围岩弹抗系数", k, t->m_fRoofResistK});
    out.push_back({"圆角半径", m, t->m_fFilletRadius});
    out.push_back({"上圆角围岩弹抗系数", k, t->m_fUpperFilletResistK, "圆角(上)围岩弹抗系数"});
    out.push_back({"下圆角围岩弹抗系数", k, t->m_fLowerFilletResistK, "圆角(下)围岩弹抗系数"});
  } else if (auto* o = dynamic_cast<const lining::CLiningHorseshoeOpen*>(sec)) {
    // The parameters before out are all plain numbers, so a swapped pair would still compile and
    // put a value under the wrong row.
    SideArchValues(o->symmetric, o->leftSupportK, o->sideRadius, o->sideAngle, o->sideK, o->crownRadius,
                   o->crownHalfAngle, o->crownK, o->sideFootThickness, o->crownSpringThickness, o->crownTopThickness,
                   o->rightSupportK, o->sideKRight, o->crownKRight, out);
  } else if (auto* w = dynamic_cast<const lining::CLiningHighWallArch*>(sec)) {
    SideArchValues(w->m_nSymmetric, w->m_fLeftSupportK, w->m_fSideRadius, w->m_fSideAngle, w->m_fSideK,
                   w->m_fCrownRadius, w->m_fCrownHalfAngle, w->m_fCrownK, w->m_fFootThickness,
                   w->m_fSpringingThickness, w->m_fCrownThickness, w->m_fRightSupportK, w->m_fRightSideK,
                   w->m_fRightCrownK, out);
  } else {
    // out is left as it came, so the caller adds no limits for the shape's own sizes.
    return false;
  }
  return true;
}

// Every size, angle and coefficient by its unit, then each thickness against
// the span or the radius it must leave room in (a wall thicker than the floor
// is wide closes the tunnel).
void NamedLimits(const Values& values, bool spanShown, CInputLimits& out) {
  // Searches by key, not by caption, and gives null for a value the shape does not list; the rules
  // below use that to skip themselves. The pointer leads into values, which stays unchanged here.
  auto find = [&](const std::string& name) -> const Value* {
    for (const Value& v : values)
      if (v.name == name) return &v;
    return nullptr;
  };
  for (const Value& v : values) {
    const CString field = Field(v.Shown(), v.unit);
    // A thickness must be above 0, while other lengths and the coefficients may be 0. A unit other
    // than these three would add no check.
    if (v.unit == "m")
      out.push_back(Has(v.name, "厚度") ? Above(field, v.v, 0) : AtLeast(field, v.v, 0));
    else if (v.unit == "MN/m3")
      out.push_back(AtLeast(field, v.v, 0));
    else if (v.unit == "度")
      out.push_back(Open(field, v.v, 0, 180));
  }
  // The first of these names that is found serves as the half span; the pointer stays null for a
  // shape that lists none of them.
  const Value* span = nullptr;
  for (const char* name : {"底板半宽", "底拱半宽", "底部半宽", "半跨"})
    if (!span) span = find(name);
  // With a half width of 0 the bound would be 0 and no positive thickness could meet it, so the
  // rule waits for a positive one. With 2.5 m the wall has to stay below 5 m.
  if (span && spanShown && span->v > 0)
    for (const Value& v : values)
      if (v.unit == "m" && (Starts(v.name, "侧墙厚度") || Starts(v.name, "侧墙(拱)厚度")))
        out.push_back(Below(Field(v.Shown(), v.unit), v.v, 2 * span->v, CString(("两倍" + span->Shown()).c_str())));
  // A radius the shape lists is used as it is. Where none is listed or can be derived it stays 0
  // and the arc is skipped.
  for (const std::string arc : {"顶拱", "底拱", "侧拱"}) {
    double radius = 0;
    std::string radiusName = arc + "半径";
    if (const Value* r = find(radiusName)) {
      radius = r->v;
    } else if (const Value* angle = find(arc + "半中心角"); arc == "顶拱" && angle && span) {
      // A crown on the walls: its radius follows from the span it closes.
      const Value* fillet = find("圆角半径");
      // The half span is the radius times the sine of the half angle, so the radius is the
      // quotient. With a half width of 3 m, no fillet and 30 degrees it is 3 / 0.5 = 6 m, and the
      // crown thicknesses have to stay below 12 m. The test on the angle keeps the sine above 0.
      if (angle->v > 0 && angle->v < 180) radius = (span->v + (fillet ? fillet->v : 0)) / std::sin(angle->v * kDeg);
      radiusName = "顶拱半径";
    }
    // Written as a negation so that a radius that is not a number is skipped as well.
    if (!(radius > 0)) continue;
    // DrawArcMember draws half the thickness inside the radius line, so at twice the radius the
    // inner face would shrink to the centre.
    for (const Value& v : values)
      if (v.unit == "m" && Starts(v.name, arc) && Has(v.name, "厚度"))
        out.push_back(Below(Field(v.Shown(), v.unit), v.v, 2 * radius, CString(("两倍" + radiusName).c_str())));
  }
  // A two-sided arch-wall's right side: its wall against the half width its
  // arch leaves, its springing against the one radius both arches share.
  const Value* leftAngle = find("顶拱半中心角");
  // The two-sided arch wall alone lists this name; for other shapes the pointer is null and the
  // block below does nothing.
  const Value* rightAngle = find("右顶拱中心角");
  if (span && span->v > 0 && leftAngle && rightAngle && leftAngle->v > 0 && leftAngle->v < 180 &&
      rightAngle->v > 0 && rightAngle->v < 180) {
    // With a half span of 3 m, a left angle of 90 and a right angle of 30 degrees the radius is 3
    // m and the right half width 1.5 m: the right wall has to stay below 3 m and its springing
    // below 6 m.
    const double radius = span->v / std::sin(leftAngle->v * kDeg);
    if (const Value* t = find("右侧墙厚度"))
      out.push_back(Below(Field(t->Shown(), t->unit), t->v, 2 * radius * std::sin(rightAngle->v * kDeg), "两倍右半跨宽"));
    if (const Value* t = find("右顶拱拱脚厚度"))
      out.push_back(Below(Field(t->Shown(), t->unit), t->v, 2 * radius, "两倍顶拱半径"));
  }
}

}  // namespace

// Without a section the list holds just the unit weight's limit. The values are read at the time
// of the call, so the list has to be built again after an edit.
CInputLimits LiningLimits(const CLiningItem& item) {
  CInputLimits out;
  const lining::CLiningSection* sec = item.GetSection();
  if (auto* c = dynamic_cast<const lining::CLiningCircle*>(sec)) {
    out.push_back(Above("半径(m)", c->m_fRadius, 0));
    out.push_back(Above("衬砌厚度(m)", c->m_fThickness, 0));
    // One row may have several entries: with a radius of 3 m the thickness has one limit above 0
    // and another below 6 m.
    out.push_back(Below("衬砌厚度(m)", c->m_fThickness, 2.0 * c->m_fRadius, "两倍半径"));
    out.push_back(AtLeast("围岩弹抗系数(MN/m3)", c->m_fResistK, 0));
  } else if (auto* r = dynamic_cast<const lining::CLiningRectangle*>(sec)) {
    out.push_back(Above("底板半宽(m)", r->m_fHalfWidth, 0));
    out.push_back(Above("底板厚度(m)", r->m_fFloorThickness, 0));
    out.push_back(Above("侧墙高度(m)", r->m_fWallHeight, 0));
    out.push_back(Above("侧墙厚度(m)", r->m_fWallThickness, 0));
    out.push_back(Below("侧墙厚度(m)", r->m_fWallThickness, 2.0 * r->m_fHalfWidth, "两倍底板半宽"));
    // The roof has an upper limit too: with a wall height of 4 m and a floor of 1 m it has to stay
    // below 7 m, since 0.5 m of floor and 3.5 m of roof then fill the 4 m.
    out.push_back(Above("顶板厚度(m)", r->m_fRoofThickness, 0));
    // Floor and roof meet when their halves fill the wall height.
    out.push_back(Below("顶板厚度(m)", r->m_fRoofThickness, 2.0 * r->m_fWallHeight - r->m_fFloorThickness,
                        "两倍侧墙高度减底板厚度"));
    out.push_back(AtLeast("底板围岩弹抗系数(MN/m3)", r->m_fFloorResistK, 0));
    out.push_back(AtLeast("侧墙围岩弹抗系数(MN/m3)", r->m_fWallResistK, 0));
    out.push_back(AtLeast("顶板围岩弹抗系数(MN/m3)", r->m_fRoofResistK, 0));
  } else if (auto* a = dynamic_cast<const lining::CLiningArch*>(sec)) {
    // Zero means that the two sides differ; then the right side's values are checked too and the
    // left rows take captions that say so.
    const bool two = a->m_nSymmetric == 0;
    const double R = a->m_fRadius;
    out.push_back(Above("拱半径(m)", R, 0));
    out.push_back(Open(two ? "左侧拱角(度)" : "半拱角(度)", a->m_fAngleLeft, 0, 180));
    if (two) out.push_back(Open("右侧拱角(度)", a->m_fAngleRight, 0, 180));
    // The right foot's thickness is put in the table in either form but skipped while the sides
    // match, so a value left there adds no limit for a row not in use.
    const struct {
      const char* field;
      float t;
      bool shown;
    } thick[] = {{"拱顶厚度(m)", a->m_fCrownThickness, true},
                 {two ? "左侧拱脚厚度(m)" : "拱脚厚度(m)", a->m_fLeftFootThickness, true},
                 {"右侧拱脚厚度(m)", a->m_fRightFootThickness, two}};
    for (const auto& t : thick) {
      if (!t.shown) continue;
      out.push_back(Above(t.field, t.t, 0));
      out.push_back(Below(t.field, t.t, 2 * R, "两倍拱半径"));
    }
    // A support's coefficient counts only while the support is elastic; its
    // cell is off otherwise.
    if (a->m_nLeftSupport == 2)
      out.push_back(AtLeast(two ? "左支座弹抗系数k(MN/m3)" : "支座弹抗系数(MN/m3)", a->m_fLeftSupportK, 0));
    if (two && a->m_nRightSupport == 2) out.push_back(AtLeast("右支座弹抗系数k(MN/m3)", a->m_fRightSupportK, 0));
    out.push_back(AtLeast(two ? "左侧围岩弹抗系数k(MN/m3)" : "围岩弹抗系数(MN/m3)", a->m_fLeftResistK, 0));
    if (two) out.push_back(AtLeast("右侧围岩弹抗系数(MN/m3)", a->m_fRightResistK, 0));
  } else if (sec) {
    Values values;
    bool spanShown = true;
    // A shape NamedValues does not know adds nothing here, and the modulus and unit weight below
    // are still checked.
    if (NamedValues(sec, values, spanShown)) NamedLimits(values, spanShown, out);
  }
  if (sec) out.push_back(Above("衬砌的弹性模量(MPa)", sec->m_fE, 0));
  // A unit weight of 0 leaves the lining's self-weight out of the loads.
  out.push_back(AtLeast("衬砌容重(kN/m3)", item.m_Loads.m_fUnitWeight, 0));
  return out;
}
