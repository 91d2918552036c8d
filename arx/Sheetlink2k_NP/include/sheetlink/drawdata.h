// Entities made in one call and the exchange with the draw-data model that
// other modules describe drawings in: draw data becomes entities, entities
// become draw data.
#pragma once

#include <string>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

enum VrDataCode : int { kDrawPoint = 101, kDrawText = 102, kDrawLine = 103, kDrawArc = 104, kDrawCircle = 105 };

struct CVrDrawData {
  int code = 0;
  std::string layer = "0";
  int color = arx::kColorByLayer;
  arx::Point3 p0, p1;     // point, line ends, circle centre, text position; arc start and end
  double radius = 0;      // circle radius, text height
  double rotation = 0;    // text, degrees
  double widthFactor = 1;
  double bulge = 0;       // arc
  std::string text;
};

namespace DrawData {
// The current space's new line, or the null id.
arx::ObjectId Line(const arx::Point3& start, const arx::Point3& end, int color);
// Twelve edges of the box: per corner its bottom, top and vertical edge. eOk.
int LineExtents(const arx::Point3& min, const arx::Point3& max, int color, std::vector<arx::ObjectId>* ids);
// An arc's bulge from its centre angles (radians); eInvalidInput for an arc without chord.
int ArcBulge(double radius, double a0, double a1, double& bulge);
// A block of copies of the entities, placed relative to the base point.
int Block(const std::string& name, const std::vector<arx::ObjectId>& ids, const arx::Point3& base);
// eOk with the new entity's id; a draw point is drawn too.
int DrawDataEntity(const CVrDrawData& data, arx::ObjectId* id);
int GetEntityVrData(arx::ObjectId id, CVrDrawData& data);
}  // namespace DrawData

}  // namespace VrShareArxFun
