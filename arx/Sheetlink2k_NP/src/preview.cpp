/*
 * Drives a drawing preview: a graphics view over a database, steered by paint, size, mouse and
 * menu events. The first paint measures the drawing, builds the view and asks for top view and
 * wireframe; until a view exists, the mouse and mode handlers return early. Menu commands arrive
 * through OnCommand, whose handlers change mode bits in m_nMode and marks in m_menu. A button
 * press turns the mode bits into a drag flag, and mouse moves then apply the flagged motion.
 * Setting another database drops the view, so the next paint builds it again.
 */
#include "sheetlink/preview.h"

#include "sheetlink/coords.h"
#include "sheetlink/documents.h"
#include "sheetlink/vracdb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <strings.h>

namespace VrShareArxFun {

namespace {

// The linear part's inverse; false for a singular map.
bool Inverse(const arx::Matrix3d& a, arx::Matrix3d& r) {
  const auto& m = a.m;
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  if (det == 0) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The cyclic indices carry the cofactor signs, so no separate minus is needed: for i=0, j=1
      // the term is m[2][1]*m[0][2] - m[2][2]*m[0][1].
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      r.m[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
    }
  return true;
}

// Leaves out the translation column, because a displacement must not be shifted by where the map's
// origin lies.
arx::Point3 Linear(const arx::Matrix3d& a, const arx::Point3& v) {
  return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z, a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
          a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

arx::Point3 Sub(const arx::Point3& a, const arx::Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
arx::Point3 Add(const arx::Point3& a, const arx::Point3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
arx::Point3 Unit(const arx::Point3& a) {
  const double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  // A zero vector comes back unchanged, which avoids a division by zero.
  return l > 0 ? arx::Point3{a.x / l, a.y / l, a.z / l} : a;
}

// A point of the virtual trackball under a pixel.
arx::Point3 Sphere(double px, double py, int cx, int cy, double r) {
  // Pixel y grows downwards and trackball y upwards, hence cy - py. With centre 100,100 and r =
  // 80, pixel 140,100 gives a = 0.5, b = 0 and a height of about 0.866; a pixel outside the circle
  // is pulled onto its rim.
  const double a = (px - cx) / r, b = (cy - py) / r;
  if (a * a + b * b <= 1) return {a, b, std::sqrt(1 - a * a - b * b)};
  return Unit({a, b, 0});
}

// SetRenderMode clears the marks of this whole list before it sets one, which keeps the shading
// modes mutually exclusive in the menu.
constexpr unsigned kShading[] = {CVrAcDbPreviewCtrl::kWireFrame,           CVrAcDbPreviewCtrl::kHideLine,
                                 CVrAcDbPreviewCtrl::kFlatShaded,          CVrAcDbPreviewCtrl::kGouraudShaded,
                                 CVrAcDbPreviewCtrl::kFlatShadedWireFrame, CVrAcDbPreviewCtrl::kGouraudShadedWireFrame};

}  // namespace

// A slash in the path separates a submenu from its entry. Rows with id 0 carry no command, and a
// row with a nonzero id needs a handler in OnCommand's table.
const std::vector<CVrAcDbPreviewCtrl::MenuItem>& CVrAcDbPreviewCtrl::MenuItems() {
  static const std::vector<MenuItem> items = {
      {kExtentZoom, "范围缩放"},
      {kWinZoom, "窗口缩放"},
      {kPanning, "平移"},
      {kRandomZoom, "缩放"},
      {kOrbiting, "动态观察"},
      {kLockZoom, "缩放锁定"},
      {0, ""},
      {kParallel, "投影/平行"},
      {kPerspective, "投影/透视"},
      {kWireFrame, "着色模式/线框"},
      {kHideLine, "着色模式/消隐"},
      {kFlatShaded, "着色模式/平面着色"},
      {kGouraudShaded, "着色模式/体着色"},
      {0, "着色模式/"},
      {kFlatShadedWireFrame, "着色模式/带边框平面着色"},
      {kGouraudShadedWireFrame, "着色模式/带边框体着色"},
      {kTopView, "预置视图/俯视"},
      {kBottomView, "预置视图/仰视"},
      {kFrontView, "预置视图/主视"},
      {kBackView, "预置视图/后视"},
      {kLeftView, "预置视图/左视"},
      {kRightView, "预置视图/右视"},
      {kSWView, "预置视图/西南等轴测"},
      {kSEView, "预置视图/东南等轴测"},
      {kNEView, "预置视图/东北等轴测"},
      {kNWView, "预置视图/西北等轴测"},
      {0, ""},
      {kFileSaveAs, "另存文件"},
  };
  return items;
}

const char* CVrAcDbPreviewCtrl::Caption(unsigned id) {
  // Several rows share id 0, so it cannot identify a caption.
  if (id == 0) return nullptr;
  for (const MenuItem& m : MenuItems())
    if (m.id == id) return m.path;
  return nullptr;
}

// Returns 0 and leaves the outputs untouched when the active viewport record cannot be read.
// Direction and twist are fixed at straight down from +Z and 0, whatever the record holds.
int CVrAcDbPreviewCtrl::GetActiveViewPortInfo(double& height, double& width, arx::Point3& target,
                                              arx::Point3& viewDir, double& viewTwist, int useViewCenter) {
  arx::Database::Viewport v;
  if (arx::Host::Get().Current().Db().GetViewport("*ACTIVE", v) != arx::ErrorStatus::eOk) return 0;
  height = v.height;
  width = v.width;
  // The record's centre is the view centre the host would answer for VIEWCTR.
  arx::Point3 centre{v.centre.x, v.centre.y, 0};
  if (useViewCenter && GetCadSysVar("VIEWCTR", centre) != 0) centre = {v.centre.x, v.centre.y, 0};
  target = useViewCenter ? centre : v.target;
  viewDir = {0, 0, 1};
  viewTwist = 0;
  return 1;
}

CVrAcDbPreviewCtrl::CVrAcDbPreviewCtrl(int clientWidth, int clientHeight)
    : m_width(clientWidth), m_height(clientHeight) {
  // Walks the ids by value, so the commands from kWinZoom to kOrbiting must stay consecutive. An
  // id without an entry in m_menu is ignored by SetChecked.
  for (unsigned id = kWinZoom; id <= kOrbiting; ++id) m_menu[id] = false;
  m_menu[kPanning] = true;
  m_menu[kParallel] = true;
}

CVrAcDbPreviewCtrl::~CVrAcDbPreviewCtrl() {
  m_menu.clear();
  Clear();
}

// The view goes before the database. A borrowed database is neither deleted nor forgotten, and
// resetting m_bInit makes the next paint initialise again.
void CVrAcDbPreviewCtrl::Clear() {
  if (m_pView) {
    m_pView->EraseAll();
    m_pView.reset();
  }
  if (m_bOwnDb && m_pDb) {
    delete m_pDb;
    m_pDb = nullptr;
  }
  m_bInit = false;
}

void CVrAcDbPreviewCtrl::SetAcDb(arx::Database* db) {
  // Has to run before m_pDb and m_bOwnDb change, since it uses both to decide whether the old
  // database is deleted.
  Clear();
  m_pDb = db ? db : &arx::Host::Get().Current().Db();
  m_bOwnDb = false;
}

void CVrAcDbPreviewCtrl::SetAcDbFromFileName(const char* fileName) {
  Clear();
  // The host's own binary format has no reader here; DXF reads.
  m_pDb = new arx::Database();
  const std::string name = fileName ? fileName : "";
  const bool dxf = name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".dxf") == 0;
  // A failed read may have filled part of the database, so it is replaced by an empty one. "A.DXF"
  // is read, while "plan.dwg" yields an empty database; either way the control owns the result.
  if (!dxf || m_pDb->DxfIn(name) != arx::ErrorStatus::eOk) {
    delete m_pDb;
    m_pDb = new arx::Database();
  }
  m_bOwnDb = true;
}

int CVrAcDbPreviewCtrl::InitCtrl(arx::Database* db) {
  m_pDb = db;
  // Set before the checks, so it is true even when the call ends early with 0 and no view.
  m_bInit = true;
  if (!db) return 0;
  CVrAcDb acDb(db);
  arx::SymbolRecord* space = nullptr;
  if (acDb.OpenRecWithEntyName(nullptr, "BLOCK_RECORD", space, 0, nullptr) != 0 || !space) return 0;
  // SetViewMode and ZoomExtent later fit the view to the box measured here.
  acDb.GetAllEntityExtents(m_extents, nullptr);
  InitGS();
  db->Close(db->CurrentSpaceId());
  return 1;
}

void CVrAcDbPreviewCtrl::InitGS() {
  m_pView = std::make_unique<arx::GsView>();
  m_pView->SetViewport(0, 0, m_width, m_height);
  // The view starts from the host's active viewport; the first paint
  // replaces it by the top view before anything is drawn.
  double h = 0, w = 0, twist = 0;
  arx::Point3 target, dir;
  GetActiveViewPortInfo(h, w, target, dir, twist, 1);
  m_pView->SetView(Add(target, dir), target, {}, w, h, false);
}

void CVrAcDbPreviewCtrl::OnPaint() {
  if (!m_bInit) {
    // Order matters: the two handlers below need the view and the extents that this call prepares.
    InitCtrl(m_pDb);
    OnTopView();
    OnWireFrame();
    m_bInit = true;
  }
  if (m_pView) {
    m_pView->Invalidate();
    m_pView->Update();
  }
  m_zoomWindow.clear();
  if (m_bWinZooming) {
    const Rect& r = m_rcDrag;
    // Five points, the first repeated, close the outline of the rubber-band rectangle. Outside a
    // window zoom the list stays empty.
    m_zoomWindow = {{r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
  }
}

void CVrAcDbPreviewCtrl::OnSize(int width, int height) {
  // The size is kept even without a view, because InitGS reads it when it creates one.
  m_width = width;
  m_height = height;
  if (m_pView) m_pView->SetViewport(0, 0, width, height);
}

void CVrAcDbPreviewCtrl::SetViewMode(unsigned id) {
  if (!m_pView) return;
  struct Preset {
    unsigned id;
    arx::Point3 d, u;
  };
  // d points from the target to the eye and u is the up direction. Top and bottom take Y as up
  // because Z would be parallel to their line of sight.
  static const Preset presets[] = {
      {kTopView, {0, 0, 1}, {0, 1, 0}},    {kBottomView, {0, 0, -1}, {0, 1, 0}}, {kFrontView, {0, -1, 0}, {0, 0, 1}},
      {kBackView, {0, 1, 0}, {0, 0, 1}},   {kLeftView, {-1, 0, 0}, {0, 0, 1}},   {kRightView, {1, 0, 0}, {0, 0, 1}},
      {kSWView, {-1, -1, 1}, {0, 0, 1}},   {kSEView, {1, -1, 1}, {0, 0, 1}},     {kNEView, {1, 1, 1}, {0, 0, 1}},
      {kNWView, {-1, 1, 1}, {0, 0, 1}}};
  for (const auto& p : presets) {
    if (p.id != id) continue;
    const arx::Point3 &lo = m_extents.min, &hi = m_extents.max;
    const arx::Point3 c = Add(lo, {(hi.x - lo.x) / 2, (hi.y - lo.y) / 2, (hi.z - lo.z) / 2});
    // Width and height are provisional here. The call sets direction and up vector, which
    // ZoomExtent reads back from the view before it computes the fitted size.
    m_pView->SetView(Add(c, Unit(p.d)), c, p.u, 1.05 * (hi.x - lo.x), 1.05 * (hi.y - lo.y), false);
    ZoomExtent();
    m_pView->Invalidate();
    return;
  }
}

void CVrAcDbPreviewCtrl::ZoomExtent() {
  if (!m_pView) return;
  const arx::Point3 &m = m_extents.min, &M = m_extents.max;
  const arx::Point3 c = Add(m, {(M.x - m.x) / 2, (M.y - m.y) / 2, (M.z - m.z) / 2});
  const arx::Point3 u = m_pView->UpVector();
  const arx::Point3 d = Unit(Sub(m_pView->Position(), m_pView->Target()));
  // The box grown by the view direction, measured in view coordinates.
  arx::Point3 lo = m, hi = M;
  // d has length 1, so the box grows by at most one unit along each axis, on the side facing the
  // eye.
  lo = {std::min(lo.x, lo.x + d.x), std::min(lo.y, lo.y + d.y), std::min(lo.z, lo.z + d.z)};
  hi = {std::max(hi.x, hi.x + d.x), std::max(hi.y, hi.y + d.y), std::max(hi.z, hi.z + d.z)};
  const arx::Matrix3d v = m_pView->ViewingMatrix();
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (int k = 0; k < 8; ++k) {
    // The three bits of k choose the corner: k = 5 takes hi.x, lo.y and hi.z. All eight are needed
    // because in a tilted view any of them can be the outermost.
    const arx::Point3 corner{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
    const arx::Point3 q = v.Apply(corner);
    if (k == 0 || q.x < x0) x0 = q.x;
    if (k == 0 || q.x > x1) x1 = q.x;
    if (k == 0 || q.y < y0) y0 = q.y;
    if (k == 0 || q.y > y1) y1 = q.y;
  }
  // The factor leaves a margin of 5 percent in total: a box of 100 by 50 seen from the top gets a
  // field of 105 by 52.5. The eye sits one unit from the centre of the ungrown box.
  m_pView->SetView(Add(c, d), c, u, 1.05 * (x1 - x0), 1.05 * (y1 - y0), false);
  m_pView->Invalidate();
}

// Moves the camera by a pixel offset with y pointing up. The offset goes from device to world and
// from there to view coordinates; a map without an inverse means no move. Callers check m_pView
// first.
void CVrAcDbPreviewCtrl::DollyDevice(double dx, double dy) {
  arx::Matrix3d inv;
  if (!Inverse(m_pView->WorldToDeviceMatrix(), inv)) return;
  const arx::Point3 world = Linear(inv, {dx, dy, 0});
  m_pView->Dolly(Linear(m_pView->ViewingMatrix(), world));
}

int CVrAcDbPreviewCtrl::OnMouseWheel(int delta, Pixel p) {
  if (!m_pView) return 0;
  int x0, y0, x1, y1;
  m_pView->GetViewport(x0, y0, x1, y1);
  const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const double dx = p.x - cx, dy = cy - p.y;
  const double f = delta < 0 ? 0.5 : 1.5;
  // Moving the camera by this share of the cursor's offset keeps the point under the cursor in
  // place. At f = 1.5 and 90 pixels from the centre, s is 1/3: the move of 30 leaves 60, which the
  // zoom stretches back to 90.
  const double s = 1 - 1 / f;
  DollyDevice(s * dx, s * dy);
  m_pView->Zoom(f);
  m_pView->Invalidate();
  return 1;
}

void CVrAcDbPreviewCtrl::StartDrag(Pixel p) {
  m_bCaptured = true;
  // Left and top hold the start of the drag, right and bottom the last position seen; panning and
  // orbiting work from the latter, zooming and the window from the former.
  m_rcDrag = {p.x, p.y, p.x, p.y};
}

void CVrAcDbPreviewCtrl::OnLButtonDown(Pixel p) {
  if (!m_pView) return;
  // The order of the tests ranks the modes. Window zoom comes first because its bit is laid over
  // the mode in force; under the lock it is passed over and that mode applies.
  if ((m_nMode & kModeWinZoom) && !(m_nMode & kModeLock)) {
    m_bWinZooming = true;
  } else if (m_nMode & kModePan) {
    m_bPanning = true;
  } else if (m_nMode & kModeOrbit) {
    m_bOrbiting = true;
  } else if (m_nMode & kModeZoom) {
    if (m_nMode & kModeLock) return;
    // Holds the factor already applied in this drag, so it starts at 1.
    m_fZoom = 1.0f;
    m_bZooming = true;
  }
  StartDrag(p);
}

void CVrAcDbPreviewCtrl::OnMButtonDown(Pixel p) {
  if (!m_pView) return;
  // The middle button pans whatever mode the menu has set.
  m_bPanning = true;
  StartDrag(p);
}

void CVrAcDbPreviewCtrl::OnMButtonUp(Pixel) {
  if (!m_pView) return;
  m_bPanning = false;
  m_bCaptured = false;
}

void CVrAcDbPreviewCtrl::OnMouseMove(Pixel p) {
  if (!m_pView) return;
  int x0, y0, x1, y1;
  m_pView->GetViewport(x0, y0, x1, y1);
  if (m_bPanning) {
    // The camera moves against the mouse so that the drawing follows it. From 100,100 to 110,95
    // the offset is -10, -5.
    DollyDevice(m_rcDrag.right - p.x, p.y - m_rcDrag.bottom);
  } else if (m_bOrbiting) {
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    const int cx = x0 + w / 2, cy = y0 + h / 2;
    const double r = 0.4f * std::min(w, h);
    const arx::Point3 s0 = Sphere(m_rcDrag.right, m_rcDrag.bottom, cx, cy, r);
    const arx::Point3 s1 = Sphere(p.x, p.y, cx, cy, r);
    // The cross product of two unit vectors: its direction is the axis of rotation, its length the
    // sine of the angle. From the centre to half a radius to the right it is 0, 0.5, 0, a turn of
    // 30 degrees.
    const arx::Point3 axis{s0.y * s1.z - s0.z * s1.y, s0.z * s1.x - s0.x * s1.z, s0.x * s1.y - s0.y * s1.x};
    const double roll = std::atan2(axis.x, axis.y);
    double len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // Without movement the length is 0 and the division is skipped; the turn below is then 0 as
    // well.
    const double tilt = len == 0 ? 1.570796326795 : std::acos(axis.z / len) + 1.570796326795;
    // Rounding can push the length just above 1, where asin would return NaN.
    len = std::min(len, 1.0);
    // Roll and tilt line the axis up with one the view can orbit about. After the turn they are
    // undone in reverse order, so only the rotation about the axis remains.
    m_pView->Roll(roll);
    m_pView->Orbit(0, tilt);
    m_pView->Orbit(std::asin(len), 0);
    m_pView->Orbit(0, -tilt);
    m_pView->Roll(-roll);
  } else if (m_bZooming) {
    const double hv = y1 - y0;
    // Measured from the start of the drag, not from the last move. With a height of 500, 150
    // pixels down give 450 / 600 = 0.75 and 150 pixels up give 1.25.
    const double f = (1.2 * hv - (p.y - m_rcDrag.top)) / (1.2 * hv);
    // 1.2 viewport heights below the start the factor reaches 0 and would
    // turn the view inside out: the last valid factor stands.
    if (!(f > 0)) return;
    // Applies just the change since the last move: going from 0.9 to 0.75 zooms by about 0.833.
    m_pView->Zoom(f / m_fZoom);
    m_fZoom = static_cast<float>(f);
  } else if (m_bWinZooming) {
    // Nothing in the view moves during a window zoom; the code below stretches the rectangle, and
    // the repaint picks it up.
    if (m_nMode & kModeLock) return;
  } else {
    return;
  }
  m_rcDrag.right = p.x;
  m_rcDrag.bottom = p.y;
  m_pView->Invalidate();
}

void CVrAcDbPreviewCtrl::OnLButtonUp(Pixel p) {
  // The drag flags are cleared before the view is checked, so a release ends the drag even without
  // a view.
  m_bPanning = m_bOrbiting = m_bZooming = false;
  m_bCaptured = false;
  if (!m_pView) return;
  if (m_nMode & kModeLock) {
    m_bWinZooming = false;
    return;
  }
  if (!m_bWinZooming) return;
  m_bWinZooming = false;
  // A window without width or height would divide by zero below. The mode bit stays set, so
  // another window can be drawn.
  if (p.x == m_rcDrag.left || p.y == m_rcDrag.top) return;
  int x0, y0, x1, y1;
  m_pView->GetViewport(x0, y0, x1, y1);
  const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const int mx = (m_rcDrag.left + p.x) / 2, my = (m_rcDrag.top + p.y) / 2;
  // The move comes before the zoom because the offset is in pixels of the present scale.
  DollyDevice(mx - cx, cy - my);
  // The smaller ratio keeps the whole window visible: 200 by 100 in a viewport of 800 by 600 gives
  // min(4, 6) = 4. The absolute value allows dragging in any direction.
  const double f = std::min(std::fabs(static_cast<double>(x1 - x0) / (p.x - m_rcDrag.left)),
                            std::fabs(static_cast<double>(y1 - y0) / (p.y - m_rcDrag.top)));
  m_pView->Zoom(f);
  m_pView->Invalidate();
  m_rcDrag.right = p.x;
  m_rcDrag.bottom = p.y;
  // One window per command; the mode beneath it is in force again.
  m_nMode &= ~kModeWinZoom;
}

int CVrAcDbPreviewCtrl::OnRButtonUp(Pixel) { return m_menu.empty() ? 0 : 1; }

bool CVrAcDbPreviewCtrl::IsChecked(unsigned id) const {
  auto it = m_menu.find(id);
  return it != m_menu.end() && it->second;
}

// With how 0 the mark is set, with 1 it is cleared, and any other value flips it. The else keeps a
// mark just cleared from being set again.
void CVrAcDbPreviewCtrl::SetChecked(unsigned id, unsigned how) {
  auto it = m_menu.find(id);
  if (it == m_menu.end()) return;
  if (it->second && how != 0)
    it->second = false;
  else if (!it->second && how != 1)
    it->second = true;
}

void CVrAcDbPreviewCtrl::SetRenderMode(unsigned id) {
  if (!m_pView) return;
  for (unsigned s : kShading) SetChecked(s, 1);
  SetChecked(id, 0);
  // Relies on the shading ids being numbered in the order of the view's modes, kWireFrame giving
  // 2.
  m_pView->SetMode(static_cast<int>(id - kWireFrame) + 2);
  m_pView->Invalidate();
}

// Pan, zoom and orbit exclude one another. Each bit changes together with its menu mark, a pending
// window zoom is dropped, and the lock bit is left alone.
void CVrAcDbPreviewCtrl::OnPanning() {
  if (!m_pView) return;
  SetChecked(kPanning, 0);
  m_nMode |= kModePan;
  SetChecked(kRandomZoom, 1);
  m_nMode &= ~kModeZoom;
  SetChecked(kOrbiting, 1);
  m_nMode &= ~(kModeOrbit | kModeWinZoom);
}

void CVrAcDbPreviewCtrl::OnOrbiting() {
  if (!m_pView) return;
  SetChecked(kOrbiting, 0);
  m_nMode |= kModeOrbit;
  SetChecked(kRandomZoom, 1);
  m_nMode &= ~kModeZoom;
  SetChecked(kPanning, 1);
  m_nMode &= ~(kModePan | kModeWinZoom);
}

void CVrAcDbPreviewCtrl::OnRandomZoom() {
  if (!m_pView || (m_nMode & kModeLock)) return;
  SetChecked(kRandomZoom, 0);
  m_nMode |= kModeZoom;
  SetChecked(kOrbiting, 1);
  m_nMode &= ~kModeOrbit;
  SetChecked(kPanning, 1);
  m_nMode &= ~(kModePan | kModeWinZoom);
}

void CVrAcDbPreviewCtrl::OnLockZoom() {
  if (!m_pView) return;
  // Mark and bit are flipped separately, so they have to start out in agreement.
  SetChecked(kLockZoom, 2);
  m_nMode ^= kModeLock;
  // Zooming by dragging is not possible under the lock, so that mode gives way to panning.
  if (m_nMode & kModeZoom) {
    SetChecked(kRandomZoom, 1);
    m_nMode &= ~kModeZoom;
    SetChecked(kPanning, 0);
    m_nMode |= kModePan;
  }
  m_nMode &= ~kModeWinZoom;
}

void CVrAcDbPreviewCtrl::OnExtentZoom() { ZoomExtent(); }

void CVrAcDbPreviewCtrl::OnWinZoom() {
  // Adds the bit without clearing the current mode, which returns once the window is done.
  if (m_pView && !(m_nMode & kModeLock)) m_nMode |= kModeWinZoom;
}

void CVrAcDbPreviewCtrl::OnParallel() {
  if (!m_pView) return;
  SetChecked(kParallel, 0);
  SetChecked(kPerspective, 1);
}

void CVrAcDbPreviewCtrl::OnFileSaveAs() {
  std::string name;
  // The host's binary format cannot be written here; the copy is DXF.
  if (GetFileNavDialog("图形另存为", "", "dwg", nullptr, 3, &name) != 0 || !m_pDb) return;
  const bool ok = m_pDb->DxfOut(name) == arx::ErrorStatus::eOk;
  arx::Host::Get().Ed().MessageBox(ok ? "另存文件成功" : "另存文件失败", 0);
}

bool CVrAcDbPreviewCtrl::OnCommand(unsigned id) {
  // The menu's command map.
  static const std::pair<unsigned, void (CVrAcDbPreviewCtrl::*)()> handlers[] = {
      {kExtentZoom, &CVrAcDbPreviewCtrl::OnExtentZoom},
      {kWinZoom, &CVrAcDbPreviewCtrl::OnWinZoom},
      {kPanning, &CVrAcDbPreviewCtrl::OnPanning},
      {kRandomZoom, &CVrAcDbPreviewCtrl::OnRandomZoom},
      {kOrbiting, &CVrAcDbPreviewCtrl::OnOrbiting},
      {kLockZoom, &CVrAcDbPreviewCtrl::OnLockZoom},
      {kParallel, &CVrAcDbPreviewCtrl::OnParallel},
      {kPerspective, &CVrAcDbPreviewCtrl::OnPerspective},
      {kWireFrame, &CVrAcDbPreviewCtrl::OnWireFrame},
      {kHideLine, &CVrAcDbPreviewCtrl::OnHideLine},
      {kFlatShaded, &CVrAcDbPreviewCtrl::OnFlatShareded},
      {kGouraudShaded, &CVrAcDbPreviewCtrl::OnGouraudSharded},
      {kFlatShadedWireFrame, &CVrAcDbPreviewCtrl::OnFlatShardedWireFrame},
      {kGouraudShadedWireFrame, &CVrAcDbPreviewCtrl::OnGouraudShardedWireFrame},
      {kTopView, &CVrAcDbPreviewCtrl::OnTopView},
      {kBottomView, &CVrAcDbPreviewCtrl::OnBottomView},
      {kFrontView, &CVrAcDbPreviewCtrl::OnFrontView},
      {kBackView, &CVrAcDbPreviewCtrl::OnBackView},
      {kLeftView, &CVrAcDbPreviewCtrl::OnLeftView},
      {kRightView, &CVrAcDbPreviewCtrl::OnRightView},
      {kSWView, &CVrAcDbPreviewCtrl::OnSWView},
      {kSEView, &CVrAcDbPreviewCtrl::OnSEView},
      {kNEView, &CVrAcDbPreviewCtrl::OnNEView},
      {kNWView, &CVrAcDbPreviewCtrl::OnNWView},
      {kFileSaveAs, &CVrAcDbPreviewCtrl::OnFileSaveAs},
  };
  for (const auto& [cmd, handler] : handlers)
    if (cmd == id) {
      (this->*handler)();
      // True means that the id has a handler, even if the handler found nothing to do.
      return true;
    }
  return false;
}

}  // namespace VrShareArxFun
