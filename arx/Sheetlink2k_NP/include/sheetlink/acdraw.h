// Entities built one call at a time and handed to a drawing together. The
// helper owns what it made until AddEntsToDb gives it to the drawing; it can
// be moved, never copied, so no entity has two owners.
#pragma once

#include <string>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

class CVrAcDraw {
 public:
  // Null: the current drawing. Drawing into the host's world draw of a
  // custom object exists only inside the host.
  explicit CVrAcDraw(arx::Database* db = nullptr);
  CVrAcDraw(CVrAcDraw&&) = default;
  CVrAcDraw& operator=(CVrAcDraw&&) = default;
  CVrAcDraw(const CVrAcDraw&) = delete;
  CVrAcDraw& operator=(const CVrAcDraw&) = delete;

  const std::vector<arx::Entity>& GetEnts() const { return m_ents; }
  arx::Database* GetAcDb() const { return m_db; }
  int IsGiDraw() const { return 0; }

  // Null or "*Model_Space": the current space; another name: that block.
  // eOk with every entity handed over (ids of the current space's new
  // entities when asked); the first failure otherwise, the entities kept.
  int AddEntsToDb(const char* space, std::vector<arx::ObjectId>* ids);

  // Layers that do not exist are not used: the entity stays on the current layer.
  int DrawLine(const arx::Point3& start, const arx::Point3& end, int color, const char* layer);
  int DrawCircle(const arx::Point3& centre, double radius, int color, const char* layer);
  // A height or width factor of 0 or less takes the named style's own; the
  // text is as high as the height's absolute value.
  int DrawTextA(const arx::Point3& position, const char* text, double height, double rotation, double widthFactor,
                const char* textStyle, int color, const char* layer);
  // eInvalidInput without points; a bulge past the given list is 0.
  int DrawPolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int color, int closed,
                   const char* layer);

 private:
  int DrawEntity(arx::Entity e, int color, const char* layer);
  arx::Database* m_db;
  std::vector<arx::Entity> m_ents;
};

}  // namespace VrShareArxFun
