#include "sheetlink/drawdata.h"

#include <cmath>
#include <strings.h>

#include "sheetlink/acdraw.h"
#include "sheetlink/messages.h"
#include "sheetlink/picking.h"
#include "sheetlink/vracdb.h"

namespace VrShareArxFun::DrawData {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// The database a drawing helper bound to it is running an operation on;
// otherwise the current document's. The host runs these on its main thread.
arx::Database* g_target = nullptr;
arx::Database& Db() { return g_target ? *g_target : arx::Host::Get().Current().Db(); }
int Status(arx::ErrorStatus s) { return static_cast<int>(s); }
}  // namespace

BoundTo::BoundTo(arx::Database* db) : m_previous(g_target) { g_target = db; }
BoundTo::~BoundTo() { g_target = m_previous; }

arx::ObjectId Line(const arx::Point3& start, const arx::Point3& end, int color) {
  return Line(start, end, color, nullptr, nullptr, nullptr);
}

int LineExtents(const arx::Point3& min, const arx::Point3& max, int color, const char* space,
                std::vector<arx::ObjectId>* ids) {
  if (ids) ids->clear();
  const arx::Point3 bottom[4] = {{min.x, min.y, min.z}, {min.x, max.y, min.z}, {max.x, max.y, min.z},
                                 {max.x, min.y, min.z}};
  arx::Point3 top[4];
  for (int i = 0; i < 4; ++i) top[i] = {bottom[i].x, bottom[i].y, max.z};
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    for (auto id : {Line(bottom[i], bottom[j], color, space, nullptr, nullptr),
                    Line(top[i], top[j], color, space, nullptr, nullptr),
                    Line(bottom[i], top[i], color, space, nullptr, nullptr)})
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

int Block(const std::string& name, const std::vector<arx::ObjectId>&, const arx::Point3&) {
  // Only the name is checked: blocks are made by the callers that fill them
  // (the insert and copy operations), never here.
  if (name.empty()) return Status(arx::ErrorStatus::eInvalidBlockName);
  return Status(arx::ErrorStatus::eOk);
}

namespace {
bool CurrentSpace(const char* space) { return !space || strcasecmp(space, "*Model_Space") == 0; }

// Fixed-size fields of the draw-data model: longer names are cut to them.
std::string Field(const std::string& s, std::size_t size) { return s.size() < size ? s : s.substr(0, size - 1); }

void ApplyNames(arx::Entity& e, const char* layer, const char* linetype) {
  if (layer)
    if (const arx::SymbolRecord* r = Db().FindRecord("LAYER", layer)) e.layer = r->name;
  if (linetype) {
    if (strcasecmp(linetype, "BYLAYER") == 0 || strcasecmp(linetype, "BYBLOCK") == 0)
      e.linetype = linetype;
    else if (const arx::SymbolRecord* r = Db().FindRecord("LTYPE", linetype))
      e.linetype = r->name;
  }
}

arx::Entity NewEntity(arx::EntityKind kind, int color) {
  arx::Entity e;
  e.kind = kind;
  e.color = color;
  // What the host gives a new entity: the drawing's current layer and linetype.
  e.layer = Db().CurrentLayer();
  e.linetype = Db().CurrentLinetype();
  return e;
}

// The drawn entity into the space (a block that does not exist yet is made);
// its id, or the null id when drawing or appending failed.
arx::ObjectId Drawn(CVrAcDraw& draw, int status, const char* space) {
  if (status) return 0;
  if (!CurrentSpace(space)) Db().Block(space);
  std::vector<arx::ObjectId> ids;
  if (draw.AddEntsToDb(space, &ids) || ids.empty()) return 0;
  return ids.front();
}

int Appended(arx::Entity e, const char* space, arx::ObjectId* id) {
  const arx::ObjectId nid = AddEntToSpace(std::move(e), space);
  if (id) *id = nid;
  return Status(arx::ErrorStatus::eOk);
}
}  // namespace

arx::ObjectId AddEntToSpace(arx::Entity e, const char* space) {
  if (CurrentSpace(space)) return Db().Append(std::move(e));
  return Db().AppendToBlock(space, std::move(e));
}

arx::ObjectId Line(const arx::Point3& start, const arx::Point3& end, int color, const char* space, const char* layer,
                   const char* linetype) {
  CVrAcDraw draw(&Db());
  return Drawn(draw, draw.DrawLine(start, end, color, layer, linetype), space);
}

arx::ObjectId Circle(const arx::Point3& centre, double radius, int color, const char* space, const char* layer,
                     const char* linetype, const arx::Point3& normal, double thickness) {
  CVrAcDraw draw(&Db());
  return Drawn(draw, draw.DrawCircle(centre, radius, color, layer, linetype, normal, thickness), space);
}

arx::ObjectId Text(const arx::Point3& position, const char* text, double height, double rotation,
                   double widthFactor, const char* space, const char* style, int color, const char* layer,
                   const char* linetype, int horzMode, int vertMode) {
  CVrAcDraw draw(&Db());
  return Drawn(draw,
               draw.DrawTextA(position, text, height, rotation, widthFactor, style, color, layer, linetype, horzMode,
                              vertMode),
               space);
}

arx::ObjectId PLine(const std::vector<arx::Point2>& points, int closed, int color, const char* space) {
  // A lightweight polyline needs two vertices; fewer is a failed vertex set.
  if (points.size() < 2) return 0;
  arx::Entity e = NewEntity(arx::EntityKind::Polyline, color);
  e.verts = points;
  e.bulges.assign(points.size(), 0);
  e.closed = closed != 0;
  return AddEntToSpace(std::move(e), space);
}

arx::ObjectId Point(const arx::Point3& position, int color, const char* space) {
  arx::Entity e = NewEntity(arx::EntityKind::Point, color);
  e.p0 = position;
  return AddEntToSpace(std::move(e), space);
}

arx::ObjectId Arc(const arx::Point3& centre, double radius, double startAngle, double endAngle, int color,
                  const char* space) {
  arx::Entity e = NewEntity(arx::EntityKind::Arc, color);
  e.a1 = endAngle * kRadToDeg;
  e.a0 = startAngle * kRadToDeg;
  e.radius = radius;
  e.p0 = centre;
  return AddEntToSpace(std::move(e), space);
}

arx::ObjectId XLine(const arx::Point3& base, const arx::Point3& unitDir, int color, const char* space) {
  arx::Entity e = NewEntity(arx::EntityKind::XLine, color);
  e.p0 = base;
  e.p1 = unitDir;
  return AddEntToSpace(std::move(e), space);
}

arx::ObjectId Ray(const arx::Point3& base, const arx::Point3& unitDir, int color, const char* space) {
  arx::Entity e = NewEntity(arx::EntityKind::Ray, color);
  e.p0 = base;
  e.p1 = unitDir;
  return AddEntToSpace(std::move(e), space);
}

int BlockRef(const char* blockName, const arx::Point3& position, const arx::Point3& scale, double rotation,
             int color, const char* space, const char* layer, const char* linetype, arx::ObjectId* id) {
  const arx::SymbolRecord* block = blockName ? Db().FindRecord("BLOCK_RECORD", blockName) : nullptr;
  if (!block) return Status(arx::ErrorStatus::eKeyNotFound);
  arx::Entity e = NewEntity(arx::EntityKind::BlockRef, color);
  e.block = block->name;
  ApplyNames(e, layer, linetype);
  e.scale = scale;
  e.p0 = position;
  e.a0 = rotation * kRadToDeg;
  return Appended(std::move(e), space, id);
}

int SetEntityDrawData(arx::Entity* e, const CVrDrawData& data) {
  if (!e) return Status(arx::ErrorStatus::eInvalidInput);
  e->color = data.color;
  ApplyNames(*e, data.layer.c_str(), data.linetype.c_str());
  return Status(arx::ErrorStatus::eOk);
}

int DrawDataPolyline2d(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  if (data.points.empty()) return Status(arx::ErrorStatus::eInvalidInput);
  arx::Entity e = NewEntity(arx::EntityKind::Polyline, data.color);
  for (const CVrPolyPoint2d& p : data.points) {
    e.verts.push_back({p.x, p.y});
    e.bulges.push_back(p.bulge);
    e.startWidths.push_back(p.startWidth);
    e.endWidths.push_back(p.endWidth);
  }
  e.closed = data.closed;
  SetEntityDrawData(&e, data);
  return Appended(std::move(e), space, id);
}

namespace {
// The one-entity kinds the typed calls draw.
int DrawOfCode(const CVrDrawData& data, arx::ObjectId* id, const char* space) {
  arx::Entity e = NewEntity(arx::EntityKind::Point, data.color);
  e.p0 = data.p0;
  switch (data.code) {
    case kDrawPoint: break;
    case kDrawLine:
      e.kind = arx::EntityKind::Line;
      e.p1 = data.p1;
      break;
    case kDrawCircle:
      e.kind = arx::EntityKind::Circle;
      e.radius = data.radius;
      break;
    case kDrawText: {
      CVrAcDraw draw(&Db());
      draw.DrawTextA(data.p0, data.text.c_str(), data.radius, data.rotation * kDegToRad, data.widthFactor,
                     data.style.c_str(), data.color, data.layer.c_str(), data.linetype.c_str(), data.horzMode,
                     data.vertMode);
      e = draw.GetEnts().front();
      break;
    }
    case kDrawArc:
      e.kind = arx::EntityKind::Polyline;
      e.verts = {{data.p0.x, data.p0.y}, {data.p1.x, data.p1.y}};
      e.p0 = {};
      e.bulges = {data.bulge, data.bulge};
      e.startWidths = e.endWidths = {-1, -1};
      break;
    default: return Status(arx::ErrorStatus::eInvalidInput);
  }
  SetEntityDrawData(&e, data);
  return Appended(std::move(e), space, id);
}

// The typed calls take draw data of their own kind only: another kind would
// be drawn as something it does not describe.
int DrawDataOfKind(int code, const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  if (id) *id = 0;
  if (data.code != code) return Status(arx::ErrorStatus::eWrongObjectType);
  return DrawOfCode(data, id, space);
}
}  // namespace

int DrawDataEntity(const CVrDrawData& data, arx::ObjectId* id, const char* space) {
  switch (data.code) {
    case kDrawText: return DrawDataText(data, space, id);
    case kDrawLine: return DrawDataLine(data, space, id);
    case kDrawArc: return DrawDataArc(data, space, id);
    case kDrawCircle: return DrawDataCircle(data, space, id);
    case kDrawPolyline2d: return DrawDataPolyline2d(data, space, id);
    default:
      // A draw point, or a code not drawn here, is passed over with success
      // so that a mixed list draws the rest; DrawDataPoint draws a point.
      if (id) *id = 0;
      return Status(arx::ErrorStatus::eOk);
  }
}

int DrawDataPoint(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  return DrawDataOfKind(kDrawPoint, data, space, id);
}
int DrawDataText(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  return DrawDataOfKind(kDrawText, data, space, id);
}
int DrawDataLine(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  return DrawDataOfKind(kDrawLine, data, space, id);
}
int DrawDataCircle(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  return DrawDataOfKind(kDrawCircle, data, space, id);
}
int DrawDataArc(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  return DrawDataOfKind(kDrawArc, data, space, id);
}

int DrawDataEntitys(const std::vector<const CVrDrawData*>& list, const char* space,
                    std::vector<arx::ObjectId>* ids) {
  int status = Status(arx::ErrorStatus::eOk);
  for (const CVrDrawData* d : list) {
    arx::ObjectId id = 0;
    status = d ? DrawDataEntity(*d, &id, space) : Status(arx::ErrorStatus::eInvalidInput);
    if (status == 0 && ids && id) ids->push_back(id);
  }
  return status;
}

int GetEntityVrData(arx::ObjectId id, CVrDrawData& data) {
  const arx::Entity* e = Db().Open(id);
  if (!e) return Status(arx::ErrorStatus::eWasErased);
  return GetEntityVrData(e, data);
}

int GetEntityVrData(const arx::Entity* e, CVrDrawData& data) {
  if (!e) return Status(arx::ErrorStatus::eInvalidInput);
  const auto wrong = Status(arx::ErrorStatus::eWrongObjectType);
  // The plain code and the drawable code each class answers to.
  int plain = 0, drawable = 0;
  switch (e->kind) {
    case arx::EntityKind::Point: plain = kPoint, drawable = kDrawPoint; break;
    case arx::EntityKind::Line: plain = kLine, drawable = kDrawLine; break;
    case arx::EntityKind::Arc: plain = kArc, drawable = kDrawArc; break;
    case arx::EntityKind::Polyline: plain = kPolyline, drawable = kDrawPolyline2d; break;
    case arx::EntityKind::Circle: plain = kCircle, drawable = kDrawCircle; break;
    case arx::EntityKind::Text: plain = -1, drawable = kDrawText; break;
    default: return wrong;
  }
  const int code = data.code == 0 ? drawable : data.code;
  if (code != plain && code != drawable) return wrong;

  // Filled into a copy so that a failure leaves the caller's data as it was.
  CVrDrawData out = data;
  out.code = code;
  switch (e->kind) {
    case arx::EntityKind::Point: out.p0 = e->p0; break;
    case arx::EntityKind::Line:
      out.p0 = e->p0;
      out.p1 = e->p1;
      break;
    case arx::EntityKind::Circle:
      out.p0 = e->p0;
      out.radius = e->radius;
      break;
    case arx::EntityKind::Text: {
      const arx::SymbolRecord* style = Db().FindRecord("STYLE", e->style);
      if (!style) {
        const int s = Status(arx::ErrorStatus::eKeyNotFound);
        MessageError(s, 1, 0, "Error: ");
        return s;
      }
      out.p0 = e->p0;
      out.text = Field(e->text, 300);
      out.radius = e->radius;
      // The angle as the host hands it out (radians), then in the draw data's degrees.
      out.rotation = e->a0 * kDegToRad * kRadToDeg;
      out.widthFactor = e->widthFactor;
      out.style = Field(style->name, 100);
      break;
    }
    case arx::EntityKind::Arc: {
      const double a0 = e->a0 * kDegToRad, a1 = e->a1 * kDegToRad;
      out.p0 = {e->p0.x + e->radius * std::cos(a0), e->p0.y + e->radius * std::sin(a0), 0};
      out.p1 = {e->p0.x + e->radius * std::cos(a1), e->p0.y + e->radius * std::sin(a1), 0};
      if (const int s = ArcBulge(e->radius, a0, a1, out.bulge)) return s;
      break;
    }
    case arx::EntityKind::Polyline:
      for (std::size_t i = 0; i < e->verts.size(); ++i) {
        auto at = [&](const std::vector<double>& v, double dflt) { return i < v.size() ? v[i] : dflt; };
        out.points.push_back(
            {e->verts[i].x, e->verts[i].y, at(e->bulges, 0), at(e->startWidths, -1), at(e->endWidths, -1)});
      }
      out.closed = e->closed;
      break;
    default: return wrong;
  }
  if (code == drawable) {
    out.layer = Field(e->layer, 100);
    out.linetype = Field(e->linetype, 100);
    out.color = e->color;
  }
  data = std::move(out);
  return Status(arx::ErrorStatus::eOk);
}

int DrawDataEntitys(int count, const CVrDrawData* data, const char* space, std::vector<arx::ObjectId>* ids) {
  std::vector<const CVrDrawData*> list;
  if (data)
    for (int i = 0; i < count; ++i) list.push_back(data + i);
  return DrawDataEntitys(list, space, ids);
}

int PolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int color,
             const std::vector<double>* startWidths, const std::vector<double>* endWidths, int closed,
             const char* layer, const char* linetype, const char* space, arx::ObjectId* id,
             const arx::Point3& normal, double thickness, double elevation, const double* constantWidth) {
  if (id) *id = 0;
  CVrAcDraw draw(&Db());
  int s = draw.DrawPolyLine(points, bulges, color, startWidths, endWidths, closed, layer, linetype, normal,
                            thickness, elevation, constantWidth);
  if (!s) {
    if (!CurrentSpace(space)) Db().Block(space);
    std::vector<arx::ObjectId> ids;
    s = draw.AddEntsToDb(space, &ids);
    if (!s && id && !ids.empty()) *id = ids.front();
  }
  MessageError(s, 1, 0, "Error: ");
  return s;
}

int SetViewportExtents(const char* viewport) {
  const std::string name = viewport ? viewport : "*Active";
  arx::Point3 min, max;
  // A drawing without entities has no extents to show; the host's
  // "inverted" box would give the viewport a size of 10^20.
  if (!Db().Extents(min, max)) return VrAcad::eNoObject;
  arx::Database::Viewport v;
  if (const int s = Status(Db().GetViewport(name, v))) return s;
  v.width = std::fabs(max.x - min.x);
  v.height = std::fabs(max.y - min.y);
  v.centre = {(min.x + max.x) / 2, (min.y + max.y) / 2};
  v.target = {(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2};
  const int s = Status(Db().SetViewport(name, v));
  DebugCmdMsg("\n ***min: %f,%f,%f Max: %f,%f,%f", min.x, min.y, min.z, max.x, max.y, max.z);
  return s;
}

int GetAllEntityExtents(Extents& ext, const char* layer) {
  ext = Extents{};
  std::vector<arx::ObjectId> ids;
  CVrAcDb db(&Db());
  if (const int s = db.BlockTableGetEntityIds(ids, std::nullopt, layer)) return s;
  // GetExtents opens ids in the current document's drawing; here ids name
  // entities of one drawing only, and the bound one may be another.
  for (arx::ObjectId id : ids) {
    arx::Point3 lo, hi;
    if (const arx::Entity* e = Db().Open(id); e && e->Extents(lo, hi)) AddExtents(ext, {lo, hi});
  }
  return Status(arx::ErrorStatus::eOk);
}

}  // namespace VrShareArxFun::DrawData

namespace VrShareArxFun {

// The bound database's forms of the one-call entities and the draw-data
// exchange.
arx::ObjectId CVrAcDb::Line(const arx::Point3& start, const arx::Point3& end, int colorIndex, const char* space,
                            const char* layer, const char* linetype) {
  DrawData::BoundTo bound(m_db);
  return DrawData::Line(start, end, colorIndex, space, layer, linetype);
}
arx::ObjectId CVrAcDb::PLine(const std::vector<arx::Point2>& points, int closed, int colorIndex, const char* space) {
  DrawData::BoundTo bound(m_db);
  return DrawData::PLine(points, closed, colorIndex, space);
}
int CVrAcDb::PolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int colorIndex,
                      const std::vector<double>* startWidths, const std::vector<double>* endWidths, int closed,
                      const char* layer, const char* linetype, const char* space, arx::ObjectId* id,
                      const arx::Point3& normal, double thickness, double elevation, const double* constantWidth) {
  DrawData::BoundTo bound(m_db);
  return DrawData::PolyLine(points, bulges, colorIndex, startWidths, endWidths, closed, layer, linetype, space, id,
                            normal, thickness, elevation, constantWidth);
}
arx::ObjectId CVrAcDb::Circle(const arx::Point3& center, double radius, int colorIndex, const char* space,
                              const char* layer, const char* linetype, const arx::Point3& normal, double thickness) {
  DrawData::BoundTo bound(m_db);
  return DrawData::Circle(center, radius, colorIndex, space, layer, linetype, normal, thickness);
}
arx::ObjectId CVrAcDb::Text(const arx::Point3& position, const char* text, double height, double rotation,
                            double widthFactor, const char* space, const char* style, int colorIndex,
                            const char* layer, const char* linetype, int horzMode, int vertMode) {
  DrawData::BoundTo bound(m_db);
  return DrawData::Text(position, text, height, rotation, widthFactor, space, style, colorIndex, layer, linetype,
                        horzMode, vertMode);
}
arx::ObjectId CVrAcDb::Point(const arx::Point3& position, int colorIndex, const char* space) {
  DrawData::BoundTo bound(m_db);
  return DrawData::Point(position, colorIndex, space);
}
arx::ObjectId CVrAcDb::Arc(const arx::Point3& center, double radius, double startAngle, double endAngle,
                           int colorIndex, const char* space) {
  DrawData::BoundTo bound(m_db);
  return DrawData::Arc(center, radius, startAngle, endAngle, colorIndex, space);
}
arx::ObjectId CVrAcDb::XLine(const arx::Point3& basePoint, const arx::Point3& unitDir, int colorIndex,
                             const char* space) {
  DrawData::BoundTo bound(m_db);
  return DrawData::XLine(basePoint, unitDir, colorIndex, space);
}
arx::ObjectId CVrAcDb::Ray(const arx::Point3& basePoint, const arx::Point3& unitDir, int colorIndex,
                           const char* space) {
  DrawData::BoundTo bound(m_db);
  return DrawData::Ray(basePoint, unitDir, colorIndex, space);
}
int CVrAcDb::BlockRef(const char* blockName, const arx::Point3& position, const arx::Point3& scale, double rotation,
                      int colorIndex, const char* space, const char* layer, const char* linetype, arx::ObjectId* id) {
  DrawData::BoundTo bound(m_db);
  return DrawData::BlockRef(blockName, position, scale, rotation, colorIndex, space, layer, linetype, id);
}
int CVrAcDb::Block(const char* blockName, const std::vector<arx::ObjectId>& ids, const arx::Point3& basePoint, int) {
  DrawData::BoundTo bound(m_db);
  return DrawData::Block(blockName ? blockName : "", ids, basePoint);
}
int CVrAcDb::LineExtents(const Extents& ext, int colorIndex, const char* space, std::vector<arx::ObjectId>* ids) {
  DrawData::BoundTo bound(m_db);
  return DrawData::LineExtents(ext.min, ext.max, colorIndex, space, ids);
}
int CVrAcDb::GetAllEntityExtents(Extents& ext, const char* layer) {
  DrawData::BoundTo bound(m_db);
  return DrawData::GetAllEntityExtents(ext, layer);
}
int CVrAcDb::SetViewportExtents(const char* viewport) {
  DrawData::BoundTo bound(m_db);
  return DrawData::SetViewportExtents(viewport);
}
int CVrAcDb::DrawDataEntitys(int count, const CVrDrawData* data, const char* space, std::vector<arx::ObjectId>* ids) {
  DrawData::BoundTo bound(m_db);
  return DrawData::DrawDataEntitys(count, data, space, ids);
}
int CVrAcDb::DrawDataEntitys(const std::vector<const CVrDrawData*>& list, const char* space,
                             std::vector<arx::ObjectId>* ids) {
  DrawData::BoundTo bound(m_db);
  return DrawData::DrawDataEntitys(list, space, ids);
}
int CVrAcDb::DrawDataEntity(const CVrDrawData* data, const char* space, arx::ObjectId* id,
                            std::vector<arx::ObjectId>*, arx::ObjectId*) {
  if (!data) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  DrawData::BoundTo bound(m_db);
  return DrawData::DrawDataEntity(*data, id, space);
}
int CVrAcDb::DrawDataPoint(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  DrawData::BoundTo bound(m_db);
  return DrawData::DrawDataPoint(data, space, id);
}
int CVrAcDb::DrawDataText(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  DrawData::BoundTo bound(m_db);
  return DrawData::DrawDataText(data, space, id);
}
int CVrAcDb::DrawDataLine(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  DrawData::BoundTo bound(m_db);
  return DrawData::DrawDataLine(data, space, id);
}
int CVrAcDb::DrawDataCircle(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  DrawData::BoundTo bound(m_db);
  return DrawData::DrawDataCircle(data, space, id);
}
int CVrAcDb::DrawDataArc(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  DrawData::BoundTo bound(m_db);
  return DrawData::DrawDataArc(data, space, id);
}
int CVrAcDb::DrawDataPolyline2d(const CVrDrawData& data, const char* space, arx::ObjectId* id) {
  DrawData::BoundTo bound(m_db);
  return DrawData::DrawDataPolyline2d(data, space, id);
}
int CVrAcDb::SetEntityDrawData(arx::Entity* ent, const CVrDrawData& data) {
  DrawData::BoundTo bound(m_db);
  return DrawData::SetEntityDrawData(ent, data);
}
int CVrAcDb::GetEntityVrData(const arx::Entity* ent, CVrDrawData& data) {
  DrawData::BoundTo bound(m_db);
  return DrawData::GetEntityVrData(ent, data);
}
int CVrAcDb::AddEntToSpace(arx::Entity ent, const char* space, arx::ObjectId* id) {
  DrawData::BoundTo bound(m_db);
  const arx::ObjectId added = DrawData::AddEntToSpace(std::move(ent), space);
  if (id) *id = added;
  return static_cast<int>(added ? arx::ErrorStatus::eOk : arx::ErrorStatus::eInvalidInput);
}

}  // namespace VrShareArxFun
