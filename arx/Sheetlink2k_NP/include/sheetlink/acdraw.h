// Entities built one call at a time and handed to a drawing together. The
// helper owns what it made until AddEntsToDb gives it to the drawing. A copy
// takes the same drawing and state stack and entities of its own, equal to
// the original's, so each copy adds or drops only what it holds.
#pragma once

#include <string>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

class CVrAcDraw {
 public:
  // The drawing settings a caller saves before changing them and puts back
  // after: colour index, layer, linetype, text style and text height.
  struct CVrAcDrawState {
    int m_nColor = 0;
    arx::ObjectId m_layerId = 0;
    arx::ObjectId m_linetypeId = 0;
    arx::ObjectId m_textStyleId = 0;
    double m_dTextSize = 0.0;
  };
  static constexpr int kNoDatabase = 124;
  static constexpr int kStackEmpty = 151;

  // Null: the current drawing. Drawing into the host's world draw of a
  // custom object exists only inside the host.
  explicit CVrAcDraw(arx::Database* db = nullptr);
  CVrAcDraw(CVrAcDraw&&) = default;
  CVrAcDraw& operator=(CVrAcDraw&&) = default;
  CVrAcDraw(const CVrAcDraw&) = default;
  CVrAcDraw& operator=(const CVrAcDraw&) = default;

  const std::vector<arx::Entity>& GetEnts() const { return m_ents; }
  arx::Database* GetAcDb() const { return m_db; }
  int IsGiDraw() const { return 0; }

  // Null or "*Model_Space": the current space; another name: that block.
  // eOk with every entity handed over (their new ids when asked, in the
  // space or the block, which is made when missing); the list is empty after.
  int AddEntsToDb(const char* space, std::vector<arx::ObjectId>* ids);

  // Layers and linetypes that do not exist are not used: the entity keeps
  // the drawing's current layer and linetype.
  int DrawLine(const arx::Point3& start, const arx::Point3& end, int color, const char* layer,
               const char* linetype = nullptr);
  int DrawCircle(const arx::Point3& centre, double radius, int color, const char* layer,
                 const char* linetype = nullptr, const arx::Point3& normal = {0, 0, 1}, double thickness = 0);
  // A height or width factor of 0 or less takes the named style's own; the
  // text is as high as the height's absolute value. Without a style that
  // exists the text takes the drawing's current text style. Rotation in
  // radians. The alignment modes (horizontal 0 left, 1 centre, 2 right, 3
  // aligned, 4 middle, 5 fit; vertical 0 baseline, 1 bottom, 2 middle, 3
  // top) take the position as the alignment point too.
  int DrawTextA(const arx::Point3& position, const char* text, double height, double rotation, double widthFactor,
                const char* textStyle, int color, const char* layer, const char* linetype = nullptr,
                int horzMode = 0, int vertMode = 0);
  // eInvalidInput without points; a bulge past the given list is 0.
  int DrawPolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int color, int closed,
                   const char* layer);
  // The same with widths per vertex (past a list's end, or a negative one:
  // the constant width applies), its plane's normal, thickness and
  // elevation, and the constant width when given.
  int DrawPolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int color,
                   const std::vector<double>* startWidths, const std::vector<double>* endWidths, int closed,
                   const char* layer, const char* linetype, const arx::Point3& normal, double thickness,
                   double elevation, const double* constantWidth);
  // A dimension along the two extension-line points through the
  // dimension-line point; the dimension style when it exists, else the
  // drawing's standard one. An empty text shows the measured length.
  int DrawAlignedDimension(const arx::Point3& xLine1, const arx::Point3& xLine2, const arx::Point3& dimLinePoint,
                           const char* dimText, const char* dimStyle, int color, const char* layer,
                           const char* linetype);

  // The drawing's current settings onto the stack and back; popping an
  // empty stack is kStackEmpty and changes nothing. Popping gives the
  // status of the last setting put back (the text height); a record erased
  // meanwhile leaves that setting as it is.
  int PushDrawState();
  int PopDrawState();
  std::size_t StateDepth() const { return m_states.size(); }
  // An entity's colour, layer and linetype (text style and height left as
  // they are), or without one the drawing's five current settings.
  int GetCurDrawState(const arx::Entity* entity, CVrAcDrawState& state) const;
  // The same into the outputs that are given; a failure gives 0 and null ids.
  int GetCurDrawState(const arx::Entity* entity, int* color, arx::ObjectId* layerId,
                      arx::ObjectId* linetypeId) const;

 private:
  int DrawEntity(arx::Entity e, int color, const char* layer, const char* linetype = nullptr);
  arx::Database* m_db;
  std::vector<arx::Entity> m_ents;
  std::vector<CVrAcDrawState> m_states;
};

}  // namespace VrShareArxFun
