// Operations on drawing entities the bridge's commands and other modules
// share: undo recording, erasing, redrawing and hiding entities, and dragging
// a set of entities with a live move or turn. Results are 1 for success and 0
// for failure; failures are reported once on the command line.
#pragma once

#include <memory>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun::CArxBaseFun {

// The recording state before the call; a null database is the current one.
int Undo(arx::Database* db, int record);
int DelEnt(arx::ObjectId id);
// The last entity's result, 0 for none.
int DelEnt(const std::vector<arx::ObjectId>& ids);
// Block references are never redrawn; 1 even when the redraw or close fails.
int DrawEnt(arx::ObjectId id);
int DrawEnt(const std::vector<arx::ObjectId>& ids);
// Ids that are no entities are passed over; 1 always.
int ShowEnts(const std::vector<arx::ObjectId>& ids, int show);
// The region the polyline encloses (an open one taken as closed); null for
// fewer than three vertices or no region. The polyline is not changed.
std::unique_ptr<arx::Region> Polyline2Region(const arx::Entity* pline);
// In the world plane: moments and product of inertia about the world axes,
// principal moments and axes about the centroid. 1, or 0 for no region.
int GetRegionProp(const arx::Region* region, double& perimeter, double& area, arx::Point2& centroid,
                  double momInertia[2], double& prodInertia, double prinMoments[2], arx::Point2 prinAxes[2],
                  double radiiGyration[2]);
// 0 for a null path, 1 otherwise; no document is closed.
int CloseDirDoc(const char* path, int unused);

// A new selection set of the entities of the ids that can be had, under ss
// (a set ss still named is freed first). 1 when at least one entity went in;
// an empty list makes no set. The caller frees the set.
int GetAdsName(const std::vector<arx::ObjectId>& ids, arx::AdsName& ss);

// The screen rectangle of the drawing view's window; 0 without a view.
int GetDwgViewWinRect(arx::Rect& rect);
// toAcad 0: the window is enabled, shown and gets the focus and activation;
// otherwise the host's main window gets them and the window is hidden.
// 0 for no window, and with toAcad when the host shows no main window (the
// window then stays as it is).
int SwitchFocus(arx::Window* wnd, int toAcad);

// Shows the entities following the cursor and returns 1 with the picked
// point, 0 when no point was picked (the point is then left as it was);
// with move non-zero the entities are moved by picked − base. The set form
// drags a selection set, which stays the caller's; 0 for an empty one.
int DragMove(const char* prompt, const arx::AdsName& ss, const arx::Point3& base, arx::Point3& picked, int move);
int DragMove(const char* prompt, const std::vector<arx::ObjectId>& ids, const arx::Point3& base, arx::Point3& picked,
             int move);
// Turns the entities about base while dragging. The angle is measured from
// the +x axis, or (fromXAxis 0) from the direction of the cursor when the
// drag starts; it lies in [0, 2π). With rotate non-zero the entities keep
// the turn.
int DragRotate(const char* prompt, const arx::AdsName& ss, const arx::Point3& base, double& angle, int rotate,
               int fromXAxis, arx::Point3* picked);
int DragRotate(const char* prompt, const std::vector<arx::ObjectId>& ids, const arx::Point3& base, double& angle,
               int rotate, int fromXAxis, arx::Point3* picked);

}  // namespace VrShareArxFun::CArxBaseFun
