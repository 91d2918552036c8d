// Entities made in one call and the exchange with the draw-data model that
// other modules describe drawings in: draw data becomes entities, entities
// become draw data.
#pragma once

#include <string>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

// Plain geometry (3 to 10) carries no layer, linetype or colour; drawables (101 on) do.
enum VrDataCode : int {
  kPoint = 3,
  kLine = 6,
  kCircle = 8,
  kArc = 9,
  kPolyline = 10,
  kDrawPoint = 101,
  kDrawText = 102,
  kDrawLine = 103,
  kDrawArc = 104,
  kDrawCircle = 105,
  kDrawPolyline2d = 106
};

struct CVrPolyPoint2d {
  double x = 0, y = 0, bulge = 0, startWidth = -1, endWidth = -1;
};

struct CVrDrawData {
  int code = 0;
  std::string layer = "0";
  std::string linetype = "BYLAYER";
  int color = arx::kColorByLayer;
  arx::Point3 p0, p1;     // point, line ends, circle centre, text position; arc start and end
  double radius = 0;      // circle radius, text height
  double rotation = 0;    // text, degrees
  double widthFactor = 1;
  double bulge = 0;       // arc
  std::string text;
  std::string style = "STANDARD";  // text
  int horzMode = 0, vertMode = 0;  // text alignment; drawing uses them, reading an entity leaves them
  std::vector<CVrPolyPoint2d> points;  // polyline; read vertices are appended
  bool closed = false;
};

struct Extents;

namespace DrawData {
// While it lives, the operations below work on db (null: the current
// document's) rather than on the current document's drawing.
class BoundTo {
 public:
  explicit BoundTo(arx::Database* db);
  ~BoundTo();
  BoundTo(const BoundTo&) = delete;
  BoundTo& operator=(const BoundTo&) = delete;

 private:
  arx::Database* m_previous;
};

// The current space's new line, or the null id.
arx::ObjectId Line(const arx::Point3& start, const arx::Point3& end, int color);
// Twelve edges of the box into the space: per corner its bottom, top and
// vertical edge. eOk.
int LineExtents(const arx::Point3& min, const arx::Point3& max, int color, const char* space,
                std::vector<arx::ObjectId>* ids);
// An arc's bulge from its centre angles (radians); eInvalidInput for an arc without chord.
int ArcBulge(double radius, double a0, double a1, double& bulge);
// Checks the name only (eInvalidBlockName when empty, else eOk); no block
// is made and the entities and base point are not used.
int Block(const std::string& name, const std::vector<arx::ObjectId>& ids, const arx::Point3& base);
// Text, line, arc, circle and 2D polyline data through their typed calls,
// whose status it gives; anything else (a draw point too) draws nothing: eOk.
// A data code of 0 on reading takes the entity's drawable code.
int DrawDataEntity(const CVrDrawData& data, arx::ObjectId* id, const char* space = nullptr);
int GetEntityVrData(arx::ObjectId id, CVrDrawData& data);
// The same of an open entity; eInvalidInput without one.
int GetEntityVrData(const arx::Entity* ent, CVrDrawData& data);

// Null or "*Model_Space": the current space; another name: that block, made
// empty when missing. The new entity's id.
arx::ObjectId AddEntToSpace(arx::Entity e, const char* space);

// One-call entities into a space; each returns the id (null on failure). Layer and linetype names are used only when their record exists.
arx::ObjectId Line(const arx::Point3& start, const arx::Point3& end, int color, const char* space,
                   const char* layer, const char* linetype);
arx::ObjectId Circle(const arx::Point3& centre, double radius, int color, const char* space, const char* layer,
                     const char* linetype, const arx::Point3& normal = {0, 0, 1}, double thickness = 0);
// Rotation in radians; the alignment modes as CVrAcDraw::DrawTextA takes them.
arx::ObjectId Text(const arx::Point3& position, const char* text, double height, double rotation,
                   double widthFactor, const char* space, const char* style, int color, const char* layer,
                   const char* linetype, int horzMode = 0, int vertMode = 0);
// The drawing's current layer; the null id for fewer than two vertices.
arx::ObjectId PLine(const std::vector<arx::Point2>& points, int closed, int color, const char* space);
arx::ObjectId Point(const arx::Point3& position, int color, const char* space);
// Angles in radians.
arx::ObjectId Arc(const arx::Point3& centre, double radius, double startAngle, double endAngle, int color,
                  const char* space);
arx::ObjectId XLine(const arx::Point3& base, const arx::Point3& unitDir, int color, const char* space);
arx::ObjectId Ray(const arx::Point3& base, const arx::Point3& unitDir, int color, const char* space);
// eKeyNotFound for a block that is not defined; the block's attributes are
// not instantiated. Rotation in radians.
int BlockRef(const char* blockName, const arx::Point3& position, const arx::Point3& scale, double rotation,
             int color, const char* space, const char* layer, const char* linetype, arx::ObjectId* id);

// The layer, linetype and colour of the draw data, names only where the
// record exists; eInvalidInput without an entity.
int SetEntityDrawData(arx::Entity* e, const CVrDrawData& data);
// eInvalidInput for fewer than one vertex.
int DrawDataPolyline2d(const CVrDrawData& data, const char* space, arx::ObjectId* id);
// Each draws draw data of its own code only (eWrongObjectType for another)
// and an arc becomes a two-vertex polyline.
int DrawDataPoint(const CVrDrawData& data, const char* space, arx::ObjectId* id);
int DrawDataText(const CVrDrawData& data, const char* space, arx::ObjectId* id);
int DrawDataLine(const CVrDrawData& data, const char* space, arx::ObjectId* id);
int DrawDataCircle(const CVrDrawData& data, const char* space, arx::ObjectId* id);
int DrawDataArc(const CVrDrawData& data, const char* space, arx::ObjectId* id);
// Each in order; ids of those drawn into the current space. The last one's status.
int DrawDataEntitys(const std::vector<const CVrDrawData*>& list, const char* space,
                    std::vector<arx::ObjectId>* ids);
// The count consecutive objects at data (none for a null pointer or a count
// below 1: eOk).
int DrawDataEntitys(int count, const CVrDrawData* data, const char* space, std::vector<arx::ObjectId>* ids);

// A polyline with a bulge and widths per vertex (0 and the constant width
// past a list's end), the linetype and layer where their records exist, its
// plane's normal, thickness and elevation, into the space (a block that
// does not exist is made). eOk with the new id; a failure
// is reported on the command line and returned.
int PolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int color,
             const std::vector<double>* startWidths, const std::vector<double>* endWidths, int closed,
             const char* layer, const char* linetype, const char* space, arx::ObjectId* id,
             const arx::Point3& normal = {0, 0, 1}, double thickness = 0, double elevation = 0,
             const double* constantWidth = nullptr);

// Fits the viewport (null: the current one, "*Active") to the drawing's
// extents: their width and height, centred on their middle. eKeyNotFound
// for a viewport that does not exist; 40000 for a drawing without extents,
// which leaves the viewport as it was.
int SetViewportExtents(const char* viewport);

// The box of the current space's entities on the layer (every layer when
// null); 40000 when there is none, the box then empty.
int GetAllEntityExtents(Extents& ext, const char* layer);
}  // namespace DrawData

}  // namespace VrShareArxFun
