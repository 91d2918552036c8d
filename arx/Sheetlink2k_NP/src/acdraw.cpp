/*
 * Builds drawing entities in memory and writes them to a database in one later step. The Draw
 * calls fill in an entity's geometry and pass it to DrawEntity, which settles its colour, layer
 * and linetype at that moment and queues it in m_ents; nothing reaches the drawing until
 * AddEntsToDb appends the queue to a space. Separately, m_states is a stack on which PushDrawState
 * saves the drawing's current settings and from which PopDrawState puts them back. A change of the
 * current layer or linetype therefore shows in entities drawn after it, not in those already
 * queued.
 */
#include "sheetlink/acdraw.h"

#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace VrShareArxFun {

// Without a database the current document's is looked up once, here; making another document
// current later does not change m_db.
CVrAcDraw::CVrAcDraw(arx::Database* db) : m_db(db ? db : &arx::Host::Get().Current().Db()) {}

// Queues the entity and answers 0 even for an unknown layer or linetype: the drawing's current
// one, set first, then simply stays. A name that is found is replaced by the record's own
// spelling.
int CVrAcDraw::DrawEntity(arx::Entity e, int color, const char* layer, const char* linetype) {
  e.color = color;
  e.layer = m_db->CurrentLayer();
  if (layer)
    if (const arx::SymbolRecord* r = m_db->FindRecord("LAYER", layer)) e.layer = r->name;
  e.linetype = m_db->CurrentLinetype();
  if (linetype) {
    // These two are accepted by name, before the lookup, because they need no linetype record;
    // other names must have one.
    if (strcasecmp(linetype, "BYLAYER") == 0 || strcasecmp(linetype, "BYBLOCK") == 0)
      e.linetype = linetype;
    else if (const arx::SymbolRecord* r = m_db->FindRecord("LTYPE", linetype))
      e.linetype = r->name;
  }
  m_ents.push_back(std::move(e));
  return 0;
}

int CVrAcDraw::DrawLine(const arx::Point3& start, const arx::Point3& end, int color, const char* layer,
                        const char* linetype) {
  arx::Entity e;
  e.kind = arx::EntityKind::Line;
  e.p0 = start;
  e.p1 = end;
  return DrawEntity(std::move(e), color, layer, linetype);
}

int CVrAcDraw::DrawCircle(const arx::Point3& centre, double radius, int color, const char* layer,
                          const char* linetype, const arx::Point3& normal, double thickness) {
  arx::Entity e;
  e.kind = arx::EntityKind::Circle;
  e.p0 = centre;
  e.radius = radius;
  e.normal = normal;
  e.thickness = thickness;
  return DrawEntity(std::move(e), color, layer, linetype);
}

// Height and width factor of zero or less mean "take the style's", but only when the named style
// exists. With a style whose height is 3, a height of -2.5 becomes 3; with no style found it
// becomes 2.5 through fabs.
int CVrAcDraw::DrawTextA(const arx::Point3& position, const char* text, double height, double rotation,
                         double widthFactor, const char* textStyle, int color, const char* layer,
                         const char* linetype, int horzMode, int vertMode) {
  arx::Entity e;
  e.kind = arx::EntityKind::Text;
  e.style = m_db->CurrentTextStyle();
  if (textStyle)
    if (const arx::SymbolRecord* style = m_db->FindRecord("STYLE", textStyle)) {
      e.style = style->name;
      // Record values are text, so they are parsed here; a key the style does not have counts as
      // 0.
      auto value = [&](const char* key) {
        auto it = style->values.find(key);
        return it == style->values.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
      };
      if (height <= 0) height = value("height");
      if (widthFactor <= 0) widthFactor = value("widthFactor");
    }
  e.p0 = position;
  e.text = text ? text : "";
  // For a text the radius field carries the height.
  e.radius = std::fabs(height);
  // The host keeps a text's angle in degrees, as its files do.
  e.a0 = rotation * 57.29577951308232;
  e.widthFactor = widthFactor;
  e.horzMode = horzMode;
  e.vertMode = vertMode;
  // Both points get the same position, whatever the two alignment modes are.
  e.p1 = position;
  return DrawEntity(std::move(e), color, layer, linetype);
}

int CVrAcDraw::DrawPolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int color,
                            int closed, const char* layer) {
  return DrawPolyLine(points, bulges, color, nullptr, nullptr, closed, layer, nullptr, {0, 0, 1}, 0, 0, nullptr);
}

// Only an empty point list is refused. The other lists may be null or shorter than the points:
// with 3 points and 2 bulges the third vertex gets bulge 0, and a missing width gets -1. Surplus
// values are ignored.
int CVrAcDraw::DrawPolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int color,
                            const std::vector<double>* startWidths, const std::vector<double>* endWidths,
                            int closed, const char* layer, const char* linetype, const arx::Point3& normal,
                            double thickness, double elevation, const double* constantWidth) {
  if (points.empty()) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  auto at = [](const std::vector<double>* list, std::size_t i, double fallback) {
    return list && list->size() > i ? (*list)[i] : fallback;
  };
  arx::Entity e;
  e.kind = arx::EntityKind::Polyline;
  e.verts = points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    e.bulges.push_back(at(bulges, i, 0));
    // -1 lets the polyline's constant width apply.
    e.startWidths.push_back(at(startWidths, i, -1));
    e.endWidths.push_back(at(endWidths, i, -1));
  }
  // With neither width list given the vertices carry no widths at all; with just one given, the
  // other stays filled with -1 so both match the vertex count.
  if (!startWidths && !endWidths) {
    e.startWidths.clear();
    e.endWidths.clear();
  }
  if (constantWidth) e.constantWidth = *constantWidth;
  // The elevation travels in p0.z, since the vertices are 2-D.
  e.p0.z = elevation;
  e.normal = normal;
  e.thickness = thickness;
  e.closed = closed != 0;
  return DrawEntity(std::move(e), color, layer, linetype);
}

int CVrAcDraw::DrawAlignedDimension(const arx::Point3& xLine1, const arx::Point3& xLine2,
                                    const arx::Point3& dimLinePoint, const char* dimText, const char* dimStyle,
                                    int color, const char* layer, const char* linetype) {
  arx::Entity e;
  e.kind = arx::EntityKind::AlignedDimension;
  e.p0 = xLine1;
  e.p1 = xLine2;
  e.p2 = dimLinePoint;
  e.text = dimText ? dimText : "";
  // The fallback when dimStyle is null or names no record.
  e.style = "STANDARD";
  if (dimStyle)
    if (const arx::SymbolRecord* r = m_db->FindRecord("DIMSTYLE", dimStyle)) e.style = r->name;
  return DrawEntity(std::move(e), color, layer, linetype);
}

namespace {
// Empty when the id belongs to no record, which PopDrawState uses to leave the current layer
// alone.
std::string NameOf(arx::Database& db, arx::ObjectId id) {
  std::string table, name;
  return db.RecordOf(id, table, name) ? name : std::string();
}
}  // namespace

// With an entity, just colour, layer and linetype are filled in; the state's text style and text
// size keep what they held. PushDrawState passes null to get all five.
int CVrAcDraw::GetCurDrawState(const arx::Entity* entity, CVrAcDrawState& state) const {
  if (!m_db) return kNoDatabase;
  if (entity) {
    state.m_nColor = entity->color;
    state.m_layerId = m_db->RecordId("LAYER", entity->layer);
    state.m_linetypeId = m_db->RecordId("LTYPE", entity->linetype);
    return 0;
  }
  state.m_nColor = m_db->CurrentColor();
  state.m_layerId = m_db->RecordId("LAYER", m_db->CurrentLayer());
  state.m_linetypeId = m_db->RecordId("LTYPE", m_db->CurrentLinetype());
  state.m_textStyleId = m_db->RecordId("STYLE", m_db->CurrentTextStyle());
  state.m_dTextSize = m_db->CurrentTextSize();
  return 0;
}

int CVrAcDraw::GetCurDrawState(const arx::Entity* entity, int* color, arx::ObjectId* layerId,
                               arx::ObjectId* linetypeId) const {
  CVrAcDrawState state;
  const int s = GetCurDrawState(entity, state);
  if (color) *color = state.m_nColor;
  if (layerId) *layerId = state.m_layerId;
  if (linetypeId) *linetypeId = state.m_linetypeId;
  return s;
}

int CVrAcDraw::PushDrawState() {
  CVrAcDrawState state;
  if (const int s = GetCurDrawState(nullptr, state)) return s;
  m_states.push_back(state);
  return 0;
}

// Last pushed, first restored. The entry leaves the stack before the settings are applied, so a
// setter that fails does not keep it there for a second try. The status is that of the text size
// alone.
int CVrAcDraw::PopDrawState() {
  if (m_states.empty()) return kStackEmpty;
  if (!m_db) return kNoDatabase;
  const CVrAcDrawState top = m_states.back();
  m_states.pop_back();
  m_db->SetCurrentColor(top.m_nColor);
  // The linetype "BYLAYER" has no record: a null id puts it back.
  const std::string layer = NameOf(*m_db, top.m_layerId), linetype = NameOf(*m_db, top.m_linetypeId);
  if (!layer.empty()) m_db->SetCurrentLayer(layer);
  m_db->SetCurrentLinetype(top.m_linetypeId ? linetype : "BYLAYER");
  if (top.m_textStyleId) m_db->SetCurrentTextStyle(NameOf(*m_db, top.m_textStyleId));
  return static_cast<int>(m_db->SetCurrentTextSize(top.m_dTextSize));
}

// Ids come back in drawing order, and the caller's list is emptied first, even when nothing is
// queued.
int CVrAcDraw::AddEntsToDb(const char* space, std::vector<arx::ObjectId>* ids) {
  if (ids) ids->clear();
  const bool current = !space || strcasecmp(space, "*Model_Space") == 0;
  // A named space that does not exist yet is made, as every append to a
  // space opens its record with creation.
  for (arx::Entity& e : m_ents) {
    // The entity is moved out, so the queue must be cleared afterwards; a second call then adds
    // nothing.
    const arx::ObjectId id = current ? m_db->Append(std::move(e)) : m_db->AppendToBlock(space, std::move(e));
    if (ids) ids->push_back(id);
  }
  m_ents.clear();
  return 0;
}

}  // namespace VrShareArxFun
