// The shared drawing helpers of the bridge: plane geometry, matrices and
// angles, polylines and point arrays, entity operations, picking and
// document operations. Other modules hold an object of the class or call
// its operations by the class name, so it is one class of static
// operations with nothing of its own to keep.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

#include "objectarx/host.h"
#include "sheetlink/documents.h"
#include "sheetlink/messages.h"
#include "sheetlink/picking.h"

namespace VrShareArxFun {

class CArxBaseFun {
 public:
  using Pts = std::vector<arx::Point2>;

  CArxBaseFun() = default;
  CArxBaseFun(const CArxBaseFun&) = default;
  CArxBaseFun& operator=(const CArxBaseFun&) = default;
  virtual ~CArxBaseFun() = default;

  // Matrices, angles and extents.
  static double NormalizeAngle(double a);
  static double GetAngle(double x1, double y1, double x2, double y2);
  static double GetAngle(const arx::Point2& p1, const arx::Point2& p2);
  // Space points by their plan (x and y only). A template, so that points
  // written in braces keep meaning plane points.
  template <class P>
    requires std::same_as<P, arx::Point3>
  static double GetAngle(const P& p1, const P& p2) {
    return GetAngle(p1.x, p1.y, p2.x, p2.y);
  }
  // Counter-clockwise at the vertex from the ray to p1 to the ray to p3.
  static double GetAngle3Pt(const arx::Point2& p1, const arx::Point2& vertex, const arx::Point2& p3);
  // Between two lines whatever their directions, in [0, π/2].
  static double GetTwoLineAngle(const arx::Point2& p1, const arx::Point2& p2, const arx::Point2& p3,
                                const arx::Point2& p4);
  static int GetAngleQuadrant(double angle);
  // Scales about the scaling base, turns about the rotation base, then moves;
  // a null base stands for the point at the displacement.
  static arx::Matrix2d GetMatrix2d(const arx::Point2& displacement, double angle, const arx::Point2* rotationBase,
                                   double scale, const arx::Point2* scalingBase);
  static arx::Matrix2d GetMatrixScale(double sx, double sy, const arx::Point2& base);
  // The same in space; a null axis turns about z.
  static arx::Matrix3d GetMatrix3d(const arx::Point3& displacement, double angle, const arx::Point3* axis,
                                   const arx::Point3* rotationBase, double scale, const arx::Point3* scalingBase);
  static arx::Matrix3d GetMatrixScale(double sx, double sy, double sz, const arx::Point3& base);
  // The plane map the space matrix makes of the plane of the normal at the
  // elevation, in plane coordinates (the host's local conversion); the
  // image plane it also works out is not handed back.
  static arx::Matrix2d GetMatrix2dFrom3d(const arx::Matrix3d& m, arx::Point3 normal, double elevation);
  // Rows of the full 4x4 form, the move in the last column.
  static void TransMatrix(const arx::Matrix3d& m, double out[4][4]);
  // Kept for callers of the other direction; it changes nothing.
  static void TransMatrix(const double in[4][4], arx::Matrix3d m);
  // Boxes of point sets (plane points at z 0), and of a drawing (null: the
  // current one) as it stands now.
  static Extents GetExtents(const std::vector<arx::Point2>& pts);
  static Extents GetExtents(const std::vector<arx::Point3>& pts);
  static Extents GetExtents(arx::Database* db);
  // Coordinate 0 (x), 1 (y) or 2 (z, 0 for plane points); the index is clamped to 0…2.
  static double GetMax(const std::vector<arx::Point2>& pts, int index);
  static double GetMin(const std::vector<arx::Point2>& pts, int index);
  static double GetMax(const std::vector<arx::Point3>& pts, int index);
  static double GetMin(const std::vector<arx::Point3>& pts, int index);

  // Traces on the command line, one "\n" line per matrix row or point; the
  // lists give 1, the others what the printing gives.
  static int MsgCmdInfo(const arx::Matrix3d& m);
  static int MsgCmdInfo(const arx::Matrix2d& m);
  static int MsgCmdInfo(const arx::Point3& p);
  static int MsgCmdInfo(const arx::Point2& p);
  static int MsgCmdInfo(const std::vector<arx::Point3>& pts);
  static int MsgCmdInfo(const std::vector<arx::Point2>& pts);

  // Polylines and point arrays.

  // The ray is a half-line from pt; every crossing is returned.
  static int GetInsect(const arx::Point2& pt, double angle, const Pts& pline, Pts& out);
  // The direction of the segment that follows the point (a vertex takes the next segment's).
  static int GetPLinePtAng(const arx::Point2& pt, const Pts& pline, double& angle);
  // y of the line through the segment at x; 0 (y the start's) for a point or a vertical segment.
  static int GetLinePtY(const arx::Point2& start, const arx::Point2& end, double x, double& y);
  static int GetPLinePtY(const Pts& pline, double x, double& y);
  static double GetPt2PLineYDis(const Pts& pline, const arx::Point2& pt);
  // The part of the polyline between two distances along it.
  static int GetSubPLine(Pts& out, const Pts& pline, double startDist, double endDist);
  // The piece of a polyline entity between two distances along it, as a new
  // polyline; null unless both lie strictly inside it. Arc edges are not
  // followed here (the host's curve maths is not available): a polyline with
  // a bulge gives null.
  static std::unique_ptr<arx::Entity> GetSubPLine(const arx::Entity* pline, double startDist, double endDist);
  // The tightest rectangle about the polyline with the margin on its long
  // sides; corners 0 and 3 on the edge through the first point. The output
  // always has four corners; on 0 they are not set by the search.
  static int GetPLinesRect(const Pts& pline, double margin, Pts& out);
  // The overlap of two closed polygons (the last point may repeat the first)
  // as the corners of the intersection region; 1, or 0 for fewer than three
  // points or a pair the host's regions cannot intersect. No overlap: 1 and
  // no corners.
  static int GetIntersectPolygon(const Pts& a, const Pts& b, Pts& out);

  static int GetLineRatioPt(const arx::Point2& start, const arx::Point2& end, double ratio, arx::Point2& out);
  static int GetLineRatioPt(const arx::Point2& start, const arx::Point2& end, double ratio, double& x, double& y);
  static int GetLineDistPt(const arx::Point2& start, const arx::Point2& end, double dist, arx::Point2& out);
  // The coordinate form writes (0, 0) when the segment has no length.
  static int GetLineDistPt(const arx::Point2& start, const arx::Point2& end, double dist, double& x, double& y);
  static void GetLinePtEnd(arx::Point2& out, const arx::Point2& start, const double& length, const double& angle);
  static void GetLinePtEnd(double& x, double& y, const double& x0, const double& y0, const double& length,
                           const double& angle);
  static int IsPtInLine(const arx::Point2& pt, const arx::Point2& start, const arx::Point2& end, double tol);
  static int IsPtOnLine(const arx::Point2& pt, const arx::Point2& a, const arx::Point2& b, double tol);
  static void GetRectPt(Pts& out, const arx::Point2& base, const double& width, const double& height,
                        const double& angle);
  static int IsPtInRect(const arx::Point2& pt, const arx::Point2& base, const double& width, const double& height,
                        const double& angle);
  // Both corners of the box included, in either order; no tolerance.
  static int IsPtInExtent(const arx::Point2& pt, const Extents& ext);
  static int IsPtInExtent(const arx::Point3& pt, const Extents& ext);
  // A negative index counts as 0; past the end the value fills every new place.
  static void SetArrayElement(Pts& arr, arx::Point2 value, int index);
  // The same freeing of raw elements as the string utilities' list form.
  static void DeleteRemoveAll(std::vector<void*>& list);
  // Empty the array, keeping its room for the next filling.
  static void RemoveAll(Pts& arr);
  static void RemoveAll(std::vector<arx::Point3>& arr);
  static void RemoveAll(std::vector<void*>& arr);
  static void RemoveAll(std::vector<arx::ObjectId>& arr);

  // A line entity's ends as plane points, and back (z 0). The id forms open
  // the line (telling a failure once with "Error: ") and use the open forms.
  // The open forms give 0 for no entity or one that is not a line; writing
  // also for fewer than two points (further points are ignored).
  static int GetLinePt2D(arx::ObjectId id, Pts& out);
  static int GetLinePt2D(const arx::Entity* line, Pts& out);
  static int SetLinePt2D(arx::ObjectId id, const Pts& pts);
  static int SetLinePt2D(arx::Entity* line, const Pts& pts);

  // Entities, regions, selections and dragging.
  // The recording state before the call; a null database is the current one.
  static int Undo(arx::Database* db, int record);
  static int DelEnt(arx::ObjectId id);
  // The last entity's result, 0 for none.
  static int DelEnt(const std::vector<arx::ObjectId>& ids);
  // Block references are never redrawn; 1 even when the redraw or close fails.
  static int DrawEnt(arx::ObjectId id);
  static int DrawEnt(const std::vector<arx::ObjectId>& ids);
  // Ids that are no entities are passed over; 1 always.
  static int ShowEnts(const std::vector<arx::ObjectId>& ids, int show);
  // The region the polyline encloses (an open one taken as closed); null for
  // fewer than three vertices or no region. The polyline is not changed.
  static std::unique_ptr<arx::Region> Polyline2Region(const arx::Entity* pline);
  // In the world plane: moments and product of inertia about the world axes,
  // principal moments and axes about the centroid. 1, or 0 for no region.
  static int GetRegionProp(const arx::Region* region, double& perimeter, double& area, arx::Point2& centroid,
                           double momInertia[2], double& prodInertia, double prinMoments[2], arx::Point2 prinAxes[2],
                           double radiiGyration[2]);
  // 0 for a null path, 1 otherwise; no document is closed.
  static int CloseDirDoc(const char* path, int unused);

  // A new selection set of the entities of the ids that can be had, under ss
  // (a set ss still named is freed first). 1 when at least one entity went in;
  // an empty list makes no set. The caller frees the set.
  static int GetAdsName(const std::vector<arx::ObjectId>& ids, arx::AdsName& ss);

  // The screen rectangle of the drawing view's window; 0 without a view.
  static int GetDwgViewWinRect(arx::Rect& rect);
  // toAcad 0: the window is enabled, shown and gets the focus and activation;
  // otherwise the host's main window gets them and the window is hidden.
  // 0 for no window, and with toAcad when the host shows no main window (the
  // window then stays as it is).
  static int SwitchFocus(arx::Window* wnd, int toAcad);

  // Shows the entities following the cursor and returns 1 with the picked
  // point, 0 when no point was picked (the point is then left as it was);
  // with move non-zero the entities are moved by picked − base. The set form
  // drags a selection set, which stays the caller's; 0 for an empty one.
  static int DragMove(const char* prompt, const arx::AdsName& ss, const arx::Point3& base, arx::Point3& picked,
                      int move);
  static int DragMove(const char* prompt, const std::vector<arx::ObjectId>& ids, const arx::Point3& base,
                      arx::Point3& picked, int move);
  // Turns the entities about base while dragging. The angle is measured from
  // the +x axis, or (fromXAxis 0) from the direction of the cursor when the
  // drag starts; it lies in [0, 2π). With rotate non-zero the entities keep
  // the turn.
  static int DragRotate(const char* prompt, const arx::AdsName& ss, const arx::Point3& base, double& angle, int rotate,
                        int fromXAxis, arx::Point3* picked);
  static int DragRotate(const char* prompt, const std::vector<arx::ObjectId>& ids, const arx::Point3& base,
                        double& angle, int rotate, int fromXAxis, arx::Point3* picked);

  // Picking.
  // Picks one polyline and reads its vertices; 0 when the pick is empty or
  // hits something else.
  static int PickPLineGetPt2D(std::vector<arx::Point2>& pts, arx::ObjectId* id);

  // Documents.
  struct CDocOper {
    int m_nOper = 0;  // 0 new file, then open; 1 open; 2 as 0 for the current document
    char m_szDwgPath[520] = {};
    void (*m_pOperFun)(void*) = nullptr;  // runs with the opened document current and locked
    void* m_pOperData = nullptr;
    int m_bSaveClose = 1;  // zoom to extents, save and close after the call-back
    arx::Document* m_pDoc = nullptr;
    int m_bResult = 0;
    // 0 (and the path left as it was) when the path does not fit.
    int SetPath(const char* path);
  };

  // m_bResult after the operation; 0 for null.
  static int DocOperContext(CDocOper* oper);
  // The opened document, which stays open; the current one stays current.
  static arx::Document* ActiveDoc(const char* path);

 protected:
  // The worker run in the host's application context; data is the CDocOper.
  static void DocOperFun(void* data);
};

}  // namespace VrShareArxFun
