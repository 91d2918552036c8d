// Picking entities and points, the cursor, polyline vertices, keyword input
// and small conversions. Statuses are 0 for success; the others are the
// numbers callers test for: 3 (a cancelled point, an unreadable variable),
// 16 (nothing selected), 34 (wrong kind, or nothing kept), 138 (the cursor
// is not over the drawing view), 180 (picking cancelled), 200 (wrong layer).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

constexpr int kPickBadInput = 3;
constexpr int kPickNothing = 16;
constexpr int kPickWrongKind = 34;
constexpr int kPickNoView = 138;
constexpr int kPickCancelled = 180;
constexpr int kPickWrongLayer = 200;

// count > 0: that many single picks, each with its own part of the
// ";"-separated prompt, repeated until it hits an entity of the kind and
// layer (layer letter case aside); count <= 0: one selection, from which
// entities of another kind or layer are left out.
int PickEntity(std::vector<arx::ObjectId>& ids, const char* prompt, int count,
               std::optional<arx::EntityKind> kind = std::nullopt, const char* layer = nullptr);
// Switches the layers of the selected entities: 0 all off but those, 1 those
// off, 2 all frozen but those, 3 those frozen, 4 all locked but those, 5
// those locked. 16 without a selection, 34 when no layer was found.
int PickEntitysOperLayers(const char* prompt, int operation);
// Asks until a point is given; 3 on a cancel.
int PickPointOnScr(const char* prompt, arx::Point3& pt);
// count < 1: until the user cancels, which with at least one point is success.
int PickPointOnScr(const char* prompt, std::vector<arx::Point3>& pts, int count);

// The ids of a selection set's entities that are still in the drawing, in
// the set's order; the set stays the caller's. 3 for a set that is not
// open, 16 when none is left.
int GetObjectIdsWithAdsName(std::vector<arx::ObjectId>& ids, const arx::AdsName& ss);

int GetMouseAcGePoint(arx::Point3& pt);
int SetMouseAcGePoint(const arx::Point3& pt);

// A lightweight polyline's vertices; anything else is eNotThatKindOfClass.
int GetPLinePt2D(arx::ObjectId id, std::vector<arx::Point2>& pts);
int GetPLinePt2D(const arx::Entity* pline, std::vector<arx::Point2>& pts);
// Gives the polyline exactly these vertices: surplus ones go from the start,
// missing ones are put at the start as copies of the first.
int SetPLinePt2D(arx::ObjectId id, const std::vector<arx::Point2>& pts);
int SetPLinePt2D(arx::Entity* pline, const std::vector<arx::Point2>& pts);

// The index of the keyword typed (letter case aside); Enter takes the
// default (clamped to the last keyword; a negative one is returned as it
// is). A word that is no keyword is asked again. -1 without keywords; the
// editor's answer when the input is cancelled.
int GetKeyWordIndex(const char* prompt, const std::vector<std::string>& keywords, int defaultIndex, int unused,
                    std::string* chosen);

// Box of points; empty until a point is added.
struct Extents {
  arx::Point3 min, max;
  bool empty = true;
};
void AddExtents(Extents& ext, const std::vector<arx::Point3>& pts);
// The union of the entities' boxes (texts left out with noText set); ids
// that do not open are passed over. 0 always.
int GetExtents(Extents& ext, const std::vector<arx::ObjectId>& ids, int noText);

// Centres the view on the rectangle; with fit it shows the whole rectangle,
// without it the view keeps its height. The host's status.
int ZoomRect(const arx::Point2& p1, const arx::Point2& p2, int fit);
// From two corners (rect set) or a centre and a size; 1, or 0 with a line.
int SetViewWindow(float a, float b, float c, float d, int rect);

// Direction angle in [0, 2π) in single precision; π/2 for a zero vector.
float Q_GetAngle(float x1, float y1, float x2, float y2);
std::string IntArrayToString(int count, const int* values, const std::string& separator);

}  // namespace VrShareArxFun
