#include "sheetlink/drawdata.h"

#include <cmath>

namespace VrShareArxFun::DrawData {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

arx::Database& Db() { return arx::Host::Get().Current().Db(); }
int Status(arx::ErrorStatus s) { return static_cast<int>(s); }
}  // namespace

arx::ObjectId Line(const arx::Point3& start, const arx::Point3& end, int color) {
  arx::Entity e;
  e.kind = arx::EntityKind::Line;
  e.p0 = start;
  e.p1 = end;
  e.color = color;
  e.layer = Db().CurrentLayer();
  return Db().Append(std::move(e));
}

int LineExtents(const arx::Point3& min, const arx::Point3& max, int color, std::vector<arx::ObjectId>* ids) {
  if (ids) ids->clear();
  const arx::Point3 bottom[4] = {{min.x, min.y, min.z}, {min.x, max.y, min.z}, {max.x, max.y, min.z},
                                 {max.x, min.y, min.z}};
  arx::Point3 top[4];
  for (int i = 0; i < 4; ++i) top[i] = {bottom[i].x, bottom[i].y, max.z};
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    for (auto id : {Line(bottom[i], bottom[j], color), Line(top[i], top[j], color), Line(bottom[i], top[i], color)})
      if (id && ids) ids->push_back(id);
  }
  return Status(arx::ErrorStatus::eOk);
}

int ArcBulge(double r, double a0, double a1, double& bulge) {
  const double c = std::hypot(r * (std::cos(a1) - std::cos(a0)), r * (std::sin(a1) - std::sin(a0)));
  double sweep = a1 - a0;
  if (sweep < 0) sweep += std::ceil(std::fabs(a1 - a0) / kTwoPi) * kTwoPi;
  sweep = std::fmod(sweep, kTwoPi);
  // A full or empty arc has no chord to carry a bulge.
  if (!(c > 1e-12) || !(r > 0)) return Status(arx::ErrorStatus::eInvalidInput);
  // A half circle's chord can come out a hair longer than the diameter.
  const double d = static_cast<float>(std::sqrt(std::max(r * r - c * c / 4, 0.0)));
  const double h = sweep < 3.141592653589793 ? r - d : r + d;
  bulge = 2 * h / c;
  return Status(arx::ErrorStatus::eOk);
}

int Block(const std::string& name, const std::vector<arx::ObjectId>& ids, const arx::Point3& base) {
  if (name.empty()) return Status(arx::ErrorStatus::eInvalidBlockName);
  std::vector<arx::Entity> copies;
  for (auto id : ids) {
    const arx::Entity* e = Db().Open(id);
    if (!e) return Status(arx::ErrorStatus::eWasErased);
    copies.push_back(*e);
    copies.back().TransformBy(arx::Matrix3d::Translation(-base.x, -base.y, -base.z));
  }
  Db().Block(name) = std::move(copies);
  return Status(arx::ErrorStatus::eOk);
}

int DrawDataEntity(const CVrDrawData& data, arx::ObjectId* id) {
  arx::Entity e;
  e.layer = data.layer;
  e.color = data.color;
  e.p0 = data.p0;
  switch (data.code) {
    case kDrawPoint: e.kind = arx::EntityKind::Point; break;
    case kDrawLine:
      e.kind = arx::EntityKind::Line;
      e.p1 = data.p1;
      break;
    case kDrawCircle:
      e.kind = arx::EntityKind::Circle;
      e.radius = data.radius;
      break;
    case kDrawText:
      e.kind = arx::EntityKind::Text;
      e.text = data.text;
      e.radius = data.radius;
      e.a0 = data.rotation * kDegToRad;
      e.widthFactor = data.widthFactor;
      break;
    case kDrawArc:
      e.kind = arx::EntityKind::Polyline;
      e.verts = {{data.p0.x, data.p0.y}, {data.p1.x, data.p1.y}};
      e.p0 = {};
      e.bulges = {data.bulge, data.bulge};
      break;
    default: return Status(arx::ErrorStatus::eInvalidInput);
  }
  const arx::ObjectId nid = Db().Append(std::move(e));
  if (id) *id = nid;
  return Status(arx::ErrorStatus::eOk);
}

int GetEntityVrData(arx::ObjectId id, CVrDrawData& data) {
  const arx::Entity* e = Db().Open(id);
  if (!e) return Status(arx::ErrorStatus::eWasErased);
  data.layer = e->layer;
  data.color = e->color;
  data.p0 = e->p0;
  switch (e->kind) {
    case arx::EntityKind::Point: data.code = kDrawPoint; break;
    case arx::EntityKind::Line:
      data.code = kDrawLine;
      data.p1 = e->p1;
      break;
    case arx::EntityKind::Circle:
      data.code = kDrawCircle;
      data.radius = e->radius;
      break;
    case arx::EntityKind::Text:
      data.code = kDrawText;
      data.text = e->text;
      data.radius = e->radius;
      data.rotation = e->a0 * kRadToDeg;
      data.widthFactor = e->widthFactor;
      break;
    case arx::EntityKind::Arc: {
      data.code = kDrawArc;
      const double a0 = e->a0 * kDegToRad, a1 = e->a1 * kDegToRad;
      data.p0 = {e->p0.x + e->radius * std::cos(a0), e->p0.y + e->radius * std::sin(a0), 0};
      data.p1 = {e->p0.x + e->radius * std::cos(a1), e->p0.y + e->radius * std::sin(a1), 0};
      return ArcBulge(e->radius, a0, a1, data.bulge);
    }
    default: return Status(arx::ErrorStatus::eWrongObjectType);
  }
  return Status(arx::ErrorStatus::eOk);
}

}  // namespace VrShareArxFun::DrawData
