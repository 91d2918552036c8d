#include "item/LiningLimits.h"

#include <cmath>
#include <string>

#include "item/LiningItem.h"
#include "sections/LiningSection.h"
#include "sections/LiningShapes.h"

namespace {

constexpr double kDeg = 3.14159265358979 / 180;

CString Field(const std::string& name, const std::string& unit) { return CString((name + "(" + unit + ")").c_str()); }

CInputLimit Open(const CString& field, double value, double low, double high) {
  CInputLimit r = Within(field, value, low, high);
  r.lowOpen = r.highOpen = true;
  return r;
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool Starts(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

// A shape held as labelled values: every size, angle and coefficient by its
// unit, then each thickness against the span or the radius it must leave room
// in (a wall thicker than the floor is wide closes the tunnel).
void RecordLimits(const lining::ShapeValues& s, CInputLimits& out) {
  struct Value {
    std::string name, unit;
    double v;
  };
  std::vector<Value> values;
  for (size_t i = 0; i < s.Labels().size() && i < s.ValueCount(); ++i) {
    const std::string& label = s.Labels()[i];
    const size_t bar = label.find('|');
    if (label.empty() || bar == std::string::npos) continue;
    values.push_back({label.substr(0, bar), label.substr(bar + 1), s.Value(i)});
  }
  auto find = [&](const std::string& name) -> const Value* {
    for (const Value& v : values)
      if (v.name == name) return &v;
    return nullptr;
  };
  for (const Value& v : values) {
    const CString field = Field(v.name, v.unit);
    if (v.unit == "m")
      out.push_back(Has(v.name, "厚度") ? Above(field, v.v, 0) : AtLeast(field, v.v, 0));
    else if (v.unit == "MN/m3")
      out.push_back(AtLeast(field, v.v, 0));
    else if (v.unit == "度")
      out.push_back(Open(field, v.v, 0, 180));
  }
  // The variant of the transition that leaves its floor width out has no span to keep.
  const bool spanShown = !(s.Type() == 12 && s.ValueCount() > 0 && s.Value(0) == 1);
  const Value* span = nullptr;
  for (const char* name : {"底板半宽", "底拱半宽", "底部半宽", "半跨"})
    if (!span) span = find(name);
  if (span && spanShown && span->v > 0)
    for (const Value& v : values)
      if (v.unit == "m" && (Starts(v.name, "侧墙厚度") || Starts(v.name, "侧墙(拱)厚度")))
        out.push_back(Below(Field(v.name, v.unit), v.v, 2 * span->v, CString(("两倍" + span->name).c_str())));
  for (const std::string arc : {"顶拱", "底拱", "侧拱"}) {
    double radius = 0;
    std::string radiusName = arc + "半径";
    if (const Value* r = find(radiusName)) {
      radius = r->v;
    } else if (const Value* angle = find(arc + "半中心角"); arc == "顶拱" && angle && span) {
      // A crown on the walls: its radius follows from the span it closes.
      const Value* fillet = find("圆角半径");
      if (angle->v > 0 && angle->v < 180) radius = (span->v + (fillet ? fillet->v : 0)) / std::sin(angle->v * kDeg);
      radiusName = "顶拱半径";
    }
    if (!(radius > 0)) continue;
    for (const Value& v : values)
      if (v.unit == "m" && Starts(v.name, arc) && Has(v.name, "厚度"))
        out.push_back(Below(Field(v.name, v.unit), v.v, 2 * radius, CString(("两倍" + radiusName).c_str())));
  }
}

}  // namespace

CInputLimits LiningLimits(const CLiningItem& item) {
  CInputLimits out;
  const lining::CLiningSection* sec = item.GetSection();
  if (auto* c = dynamic_cast<const lining::CLiningCircle*>(sec)) {
    out.push_back(Above("半径(m)", c->m_fRadius, 0));
    out.push_back(Above("衬砌厚度(m)", c->m_fThickness, 0));
    out.push_back(Below("衬砌厚度(m)", c->m_fThickness, 2.0 * c->m_fRadius, "两倍半径"));
    out.push_back(AtLeast("围岩弹抗系数(MN/m3)", c->m_fResistK, 0));
  } else if (auto* r = dynamic_cast<const lining::CLiningRectangle*>(sec)) {
    out.push_back(Above("底板半宽(m)", r->m_fHalfWidth, 0));
    out.push_back(Above("底板厚度(m)", r->m_fFloorThickness, 0));
    out.push_back(Above("侧墙高度(m)", r->m_fWallHeight, 0));
    out.push_back(Above("侧墙厚度(m)", r->m_fWallThickness, 0));
    out.push_back(Below("侧墙厚度(m)", r->m_fWallThickness, 2.0 * r->m_fHalfWidth, "两倍底板半宽"));
    out.push_back(Above("顶板厚度(m)", r->m_fRoofThickness, 0));
    // Floor and roof meet when their halves fill the wall height.
    out.push_back(Below("顶板厚度(m)", r->m_fRoofThickness, 2.0 * r->m_fWallHeight - r->m_fFloorThickness,
                        "两倍侧墙高度减底板厚度"));
    out.push_back(AtLeast("底板围岩弹抗系数(MN/m3)", r->m_fFloorResistK, 0));
    out.push_back(AtLeast("侧墙围岩弹抗系数(MN/m3)", r->m_fWallResistK, 0));
    out.push_back(AtLeast("顶板围岩弹抗系数(MN/m3)", r->m_fRoofResistK, 0));
  } else if (auto* a = dynamic_cast<const lining::CLiningArch*>(sec)) {
    const bool two = a->m_nSymmetric == 0;
    const double R = a->m_fRadius;
    out.push_back(Above("拱半径(m)", R, 0));
    out.push_back(Open(two ? "左侧拱角(度)" : "半拱角(度)", a->m_fAngleLeft, 0, 180));
    if (two) out.push_back(Open("右侧拱角(度)", a->m_fAngleRight, 0, 180));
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
    out.push_back(AtLeast(two ? "左侧围岩弹抗系数k(MN/m3)" : "围岩弹抗系数(MN/m3)", a->m_fLeftResistK, 0));
    if (two) out.push_back(AtLeast("右侧围岩弹抗系数(MN/m3)", a->m_fRightResistK, 0));
  } else if (const lining::ShapeValues values(sec); values) {
    RecordLimits(values, out);
  }
  if (sec) out.push_back(Above("衬砌的弹性模量(MPa)", sec->m_fE, 0));
  // A unit weight of 0 leaves the lining's self-weight out of the loads.
  out.push_back(AtLeast("衬砌容重(kN/m3)", item.m_Loads.m_fUnitWeight, 0));
  return out;
}
