#include "sheetlink/entity_ops.h"

#include <cmath>

#include "open_object.h"
#include "sheetlink/geometry.h"
#include "sheetlink/picking.h"

namespace VrShareArxFun {

namespace {

arx::Database& Db() { return arx::Host::Get().Current().Db(); }

// One drag at a time: the sampler reads what its drag set up.
struct DragState {
  arx::Point3 base;
  arx::Point3 ref;
  int mode = 0;  // 0 move, 1 turn from +x, 2 turn from the reference point
};
DragState s_drag;

arx::Point2 P2(const arx::Point3& p) { return {p.x, p.y}; }

arx::Matrix3d DragSampleFun(const arx::Point3& p) {
  arx::Matrix3d m;
  if (s_drag.mode == 1 || s_drag.mode == 2) {
    double a = CArxBaseFun::GetAngle(P2(s_drag.base), P2(p));
    if (s_drag.mode == 2) a -= CArxBaseFun::GetAngle(P2(s_drag.base), P2(s_drag.ref));
    const double c = std::cos(a), s = std::sin(a);
    m.m[0][0] = c;
    m.m[0][1] = -s;
    m.m[1][0] = s;
    m.m[1][1] = c;
    m.t[0] = s_drag.base.x - (c * s_drag.base.x - s * s_drag.base.y);
    m.t[1] = s_drag.base.y - (s * s_drag.base.x + c * s_drag.base.y);
  } else {
    m = arx::Matrix3d::Translation(p.x - s_drag.base.x, p.y - s_drag.base.y, p.z - s_drag.base.z);
  }
  return m;
}

}  // namespace

int CArxBaseFun::Undo(arx::Database* db, int record) {
  arx::Database& d = db ? *db : Db();
  const int was = d.UndoRecording() ? 1 : 0;
  d.SetUndoRecording(record != 0);
  return was;
}

int CArxBaseFun::DelEnt(arx::ObjectId id) {
  arx::Entity* e = nullptr;
  if (detail::OpenEntity(id, e)) return 0;
  const int erased = Db().Erase(id) == arx::ErrorStatus::eOk ? 1 : 0;
  // The erase decides; a close that fails after it is told by the close.
  detail::CloseObject(id);
  return erased;
}

int CArxBaseFun::DelEnt(const std::vector<arx::ObjectId>& ids) {
  int r = 0;
  for (arx::ObjectId id : ids) r = DelEnt(id);
  return r;
}

int CArxBaseFun::DrawEnt(arx::ObjectId id) {
  arx::Entity* e = nullptr;
  if (detail::OpenEntity(id, e)) return 0;
  if (e->kind != arx::EntityKind::BlockRef) arx::Host::Get().Ed().Draw(id);
  detail::CloseObject(id);
  return 1;
}

int CArxBaseFun::DrawEnt(const std::vector<arx::ObjectId>& ids) {
  int r = 0;
  for (arx::ObjectId id : ids) r = DrawEnt(id);
  return r;
}

int CArxBaseFun::ShowEnts(const std::vector<arx::ObjectId>& ids, int show) {
  for (arx::ObjectId id : ids) {
    arx::Entity* e = Db().Open(id);
    if (!e) continue;
    e->visible = show != 0;
    Db().Close(id);
  }
  return 1;
}

int CArxBaseFun::CloseDirDoc(const char* path, int) { return path ? 1 : 0; }

std::unique_ptr<arx::Region> CArxBaseFun::Polyline2Region(const arx::Entity* pline) {
  if (!pline || pline->kind != arx::EntityKind::Polyline || pline->verts.size() < 3) return nullptr;
  arx::Entity copy = *pline;
  if (!(copy.verts.front() == copy.verts.back())) copy.closed = true;
  std::vector<arx::Region> regions;
  arx::Region::CreateFromCurves({&copy}, regions);
  if (regions.empty()) return nullptr;
  return std::make_unique<arx::Region>(std::move(regions.front()));
}

int CArxBaseFun::GetRegionProp(const arx::Region* region, double& perimeter, double& area, arx::Point2& centroid,
                  double momInertia[2], double& prodInertia, double prinMoments[2], arx::Point2 prinAxes[2],
                  double radiiGyration[2]) {
  if (!region) return 0;
  arx::Region::AreaProps p;
  if (region->GetAreaProp(p) != arx::ErrorStatus::eOk) return 0;
  perimeter = p.perimeter;
  area = p.area;
  centroid = p.centroid;
  prodInertia = p.prodInertia;
  for (int i = 0; i < 2; ++i) {
    momInertia[i] = p.momInertia[i];
    prinMoments[i] = p.prinMoments[i];
    prinAxes[i] = p.prinAxes[i];
    radiiGyration[i] = p.radiiGyration[i];
  }
  return 1;
}

int CArxBaseFun::GetAdsName(const std::vector<arx::ObjectId>& ids, arx::AdsName& ss) {
  arx::Host& host = arx::Host::Get();
  // A name still holding a set would leave that set open for good.
  if (ss.a) host.SSFree(ss);
  ss = {};
  if (ids.empty()) return 0;
  host.SSAdd(0, nullptr, ss);
  int added = 0;
  for (arx::ObjectId id : ids) {
    arx::AdsName same = ss;
    if (id && host.SSAdd(id, &ss, same) == arx::RTNORM) added = 1;
  }
  return added;
}

namespace {
bool HasEntities(const arx::AdsName& ss) {
  long n = 0;
  return arx::Host::Get().SSLength(ss, n) == arx::RTNORM && n > 0;
}

int Drag(const char* prompt, arx::Point3& p) {
  return arx::Host::Get().Ed().DragGen(prompt ? prompt : "", [](const arx::Point3& q) { DragSampleFun(q); }, p);
}

// The id form of a drag: a selection set for the drag's while, freed
// whatever the drag does.
template <typename F>
int WithSelection(const std::vector<arx::ObjectId>& ids, F drag) {
  arx::AdsName ss;
  const int added = CArxBaseFun::GetAdsName(ids, ss);
  const int result = added ? drag(ss) : 0;
  if (ss.a) arx::Host::Get().SSFree(ss);
  return result;
}
}  // namespace

int CArxBaseFun::DragMove(const char* prompt, const arx::AdsName& ss, const arx::Point3& base, arx::Point3& picked, int move) {
  if (!HasEntities(ss)) return 0;
  s_drag.base = base;
  s_drag.mode = 0;
  arx::Point3 p;
  if (Drag(prompt, p) != arx::RTNORM) return 0;
  picked = p;
  if (move && arx::Host::Get().XformSS(ss, DragSampleFun(p)) != arx::RTNORM) return 0;
  return 1;
}

int CArxBaseFun::DragMove(const char* prompt, const std::vector<arx::ObjectId>& ids, const arx::Point3& base, arx::Point3& picked,
             int move) {
  return WithSelection(ids, [&](const arx::AdsName& ss) { return DragMove(prompt, ss, base, picked, move); });
}

int CArxBaseFun::DragRotate(const char* prompt, const arx::AdsName& ss, const arx::Point3& base, double& angle, int rotate,
               int fromXAxis, arx::Point3* picked) {
  if (!HasEntities(ss)) return 0;
  s_drag.base = base;
  if (fromXAxis) {
    s_drag.mode = 1;
    s_drag.ref = {base.x + 100, base.y, base.z};
  } else {
    // Off the drawing view the reading leaves the point alone, so the
    // previous drag's reference stands.
    s_drag.mode = 2;
    GetMouseAcGePoint(s_drag.ref);
  }
  arx::Point3 p;
  if (Drag(prompt, p) != arx::RTNORM) return 0;
  if (picked) *picked = p;
  angle = NormalizeAngle(GetAngle(P2(base), P2(p)) - GetAngle(P2(base), P2(s_drag.ref)));
  if (rotate && arx::Host::Get().XformSS(ss, DragSampleFun(p)) != arx::RTNORM) return 0;
  return 1;
}

int CArxBaseFun::DragRotate(const char* prompt, const std::vector<arx::ObjectId>& ids, const arx::Point3& base, double& angle,
               int rotate, int fromXAxis, arx::Point3* picked) {
  return WithSelection(
      ids, [&](const arx::AdsName& ss) { return DragRotate(prompt, ss, base, angle, rotate, fromXAxis, picked); });
}

int CArxBaseFun::GetDwgViewWinRect(arx::Rect& rect) {
  const arx::Window* view = arx::Host::Get().DrawingView();
  if (!view) return 0;
  rect = {view->left, view->top, view->left + view->width, view->top + view->height};
  return 1;
}

int CArxBaseFun::SwitchFocus(arx::Window* wnd, int toAcad) {
  if (!wnd) return 0;
  arx::Host& host = arx::Host::Get();
  if (!toAcad) {
    wnd->enabled = true;
    host.SetFocus(wnd);
    host.SetActiveWindow(wnd);
    wnd->shown = true;
    return 1;
  }
  arx::Window* main = host.MainWindow();
  // Hiding the window with nowhere for the focus to go would leave the
  // user without either.
  if (!main) return 0;
  main->enabled = true;
  host.SetFocus(main);
  host.SetActiveWindow(main);
  wnd->shown = false;
  return 1;
}

}  // namespace VrShareArxFun
