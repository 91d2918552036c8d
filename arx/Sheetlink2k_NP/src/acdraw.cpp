#include "sheetlink/acdraw.h"

#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace VrShareArxFun {

CVrAcDraw::CVrAcDraw(arx::Database* db) : m_db(db ? db : &arx::Host::Get().Current().Db()) {}

int CVrAcDraw::DrawEntity(arx::Entity e, int color, const char* layer) {
  e.color = color;
  e.layer = m_db->CurrentLayer();
  if (layer)
    if (const arx::SymbolRecord* r = m_db->FindRecord("LAYER", layer)) e.layer = r->name;
  m_ents.push_back(std::move(e));
  return 0;
}

int CVrAcDraw::DrawLine(const arx::Point3& start, const arx::Point3& end, int color, const char* layer) {
  arx::Entity e;
  e.kind = arx::EntityKind::Line;
  e.p0 = start;
  e.p1 = end;
  return DrawEntity(std::move(e), color, layer);
}

int CVrAcDraw::DrawCircle(const arx::Point3& centre, double radius, int color, const char* layer) {
  arx::Entity e;
  e.kind = arx::EntityKind::Circle;
  e.p0 = centre;
  e.radius = radius;
  return DrawEntity(std::move(e), color, layer);
}

int CVrAcDraw::DrawTextA(const arx::Point3& position, const char* text, double height, double rotation,
                         double widthFactor, const char* textStyle, int color, const char* layer) {
  arx::Entity e;
  e.kind = arx::EntityKind::Text;
  if (textStyle)
    if (const arx::SymbolRecord* style = m_db->FindRecord("STYLE", textStyle)) {
      e.style = style->name;
      auto value = [&](const char* key) {
        auto it = style->values.find(key);
        return it == style->values.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
      };
      if (height <= 0) height = value("height");
      if (widthFactor <= 0) widthFactor = value("widthFactor");
    }
  e.p0 = position;
  e.text = text ? text : "";
  e.radius = std::fabs(height);
  e.a0 = rotation;
  e.widthFactor = widthFactor;
  return DrawEntity(std::move(e), color, layer);
}

int CVrAcDraw::DrawPolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int color,
                            int closed, const char* layer) {
  if (points.empty()) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  arx::Entity e;
  e.kind = arx::EntityKind::Polyline;
  e.verts = points;
  for (std::size_t i = 0; i < points.size(); ++i) e.bulges.push_back(bulges && bulges->size() > i ? (*bulges)[i] : 0);
  e.closed = closed != 0;
  return DrawEntity(std::move(e), color, layer);
}

int CVrAcDraw::AddEntsToDb(const char* space, std::vector<arx::ObjectId>* ids) {
  const bool current = !space || strcasecmp(space, "*Model_Space") == 0;
  if (!current && !m_db->FindRecord("BLOCK_RECORD", space)) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
  for (arx::Entity& e : m_ents) {
    if (current) {
      const arx::ObjectId id = m_db->Append(std::move(e));
      if (ids) ids->push_back(id);
    } else {
      m_db->Block(space).push_back(std::move(e));
    }
  }
  m_ents.clear();
  return 0;
}

}  // namespace VrShareArxFun
