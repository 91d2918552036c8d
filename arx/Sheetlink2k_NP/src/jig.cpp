#include "sheetlink/jig.h"

#include <cmath>

#include "sheetlink/messages.h"

namespace VrShareArxFun {

namespace {
const char* const kDragVars[4] = {"DRAGMODE", "DRAGP1", "DRAGP2", "ORTHOMODE"};
const int kDragValues[4] = {1, 0, 0, 0};

bool SamePoint(const arx::Point3& a, const arx::Point3& b) {
  return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= 1e-10;
}

// Shared by every jig, as the user's last input is.
arx::Point3 g_lastPoint{0.01, 0.01, 0.01};
std::string g_lastString;
}  // namespace

double TransLengthPixelToWorld(double pixels) { return pixels * arx::Host::Get().Ed().UnitsPerPixel(); }

AsdkBaseJig::AsdkBaseJig() : m_db(arx::Host::Get().Current().Db()) {
  arx::Host::Get().Current().Lock(arx::LockMode::Write);
  m_oldUndo = m_db.UndoRecording();
  m_db.SetUndoRecording(false);
  auto& host = arx::Host::Get();
  for (int i = 0; i < 4; ++i) {
    m_oldVars[i] = host.GetVar(kDragVars[i]);
    host.SetVar(kDragVars[i], kDragValues[i]);
  }
}

AsdkBaseJig::~AsdkBaseJig() {
  if (m_bEraseOnExit) ClearAllEnt(1);
  auto& host = arx::Host::Get();
  for (int i = 0; i < 4; ++i) host.SetVar(kDragVars[i], m_oldVars[i]);
  m_db.SetUndoRecording(m_oldUndo);
  host.Current().Lock(arx::LockMode::NotLocked);
}

arx::ObjectId AsdkBaseJig::Record(arx::Entity e, Kind k, int color, int fixed) {
  e.color = color;
  // What the host gives a new entity: the drawing's current layer and linetype.
  e.layer = m_db.CurrentLayer();
  e.linetype = m_db.CurrentLinetype();
  const arx::ObjectId id = m_db.Append(std::move(e));
  if (id) (fixed ? m_fixed : m_dragged)[k].push_back(id);
  return id;
}

arx::ObjectId AsdkBaseJig::Add_Line(const arx::Point3& start, const arx::Point3& end, int color, int fixed) {
  arx::Entity e;
  e.kind = arx::EntityKind::Line;
  e.p0 = start;
  e.p1 = end;
  return Record(std::move(e), kLine, color, fixed);
}

arx::ObjectId AsdkBaseJig::Add_PLine(std::vector<arx::Point2> verts, int color, int fixed) {
  arx::Entity e;
  e.kind = arx::EntityKind::Polyline;
  e.verts = std::move(verts);
  return Record(std::move(e), kPLine, color, fixed);
}

arx::ObjectId AsdkBaseJig::Add_Circle(const arx::Point3& centre, double radius, int color, int fixed) {
  arx::Entity e;
  e.kind = arx::EntityKind::Circle;
  e.p0 = centre;
  e.radius = radius;
  return Record(std::move(e), kCircle, color, fixed);
}

arx::ObjectId AsdkBaseJig::Add_Text(const arx::Point3& position, double height, int color, int fixed) {
  arx::Entity e;
  e.kind = arx::EntityKind::Text;
  e.p0 = position;
  e.radius = height;
  e.widthFactor = 0.7;
  return Record(std::move(e), kText, color, fixed);
}

arx::ObjectId AsdkBaseJig::Add_Other(arx::ObjectId id, int fixed) {
  if (!id || !m_db.Open(id)) return 0;
  (fixed ? m_fixed : m_dragged)[kOther].push_back(id);
  return id;
}

arx::Entity* AsdkBaseJig::Get(Kind k, int index, int fixed) {
  if (index < 0) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  if (!fixed) return i < m_open[k].size() ? m_open[k][i] : nullptr;
  if (i >= m_fixed[k].size()) return nullptr;
  arx::Entity* e = m_db.Open(m_fixed[k][i]);
  if (!e) MessageError(static_cast<int>(arx::ErrorStatus::eWasErased), 1, 0, "Error: ");
  return e;
}

bool AsdkBaseJig::update() {
  for (auto& a : m_open) a.clear();
  bool all = true;
  for (int k = 0; k < kKinds; ++k)
    for (arx::ObjectId id : m_dragged[k]) {
      if (arx::Entity* e = m_db.Open(id)) {
        m_open[k].push_back(e);
      } else {
        MessageError(static_cast<int>(arx::ErrorStatus::eWasErased), 1, 0, "Error: ");
        all = false;
      }
    }
  if (all) UpdateJigEnt();
  for (auto& a : m_open) a.clear();
  return all;
}

void AsdkBaseJig::SetJigProperty() {
  setUserInputControls(226);
  setSpecialCursorType(0);
}

arx::EdJig::DragStatus AsdkBaseJig::sampler() {
  SetJigProperty();
  if (m_nInputType == 1 || m_nInputType == 2) {
    double v = m_ptCur.x;
    const DragStatus s = m_nInputType == 1 ? acquireDist(v, m_ptStart) : acquireAngle(v, m_ptStart);
    m_ptCur.x = v;
    if (m_bGetString) {
      m_szInput.clear();
      acquireString(m_szInput);
    }
    if (std::fabs(v - g_lastPoint.x) <= 1e-5 && s == kNormal) return kNoChange;
    g_lastPoint.x = v;
    return s;
  }
  if (m_nInputType == 3) {
    const DragStatus s = acquireString(m_szInput);
    if (m_szInput == g_lastString && s == kNormal) return kNoChange;
    g_lastString = m_szInput;
    return s;
  }
  if (m_nInputType == 100) {
    if (m_bGetString) acquireString(m_szInput);
    return kNormal;
  }
  const DragStatus s = acquirePoint(m_ptCur, m_ptStart);
  if (m_bGetString) {
    m_szInput.clear();
    acquireString(m_szInput);
  }
  if (SamePoint(m_ptCur, g_lastPoint)) return s != kNormal ? s : kNoChange;
  g_lastPoint = m_ptCur;
  return s;
}

arx::EdJig::DragStatus AsdkBaseJig::DragProc() { return m_bStandardDrag ? drag() : DragProc_NoFlicker(); }

void AsdkBaseJig::Redraw() {
  const int type = m_nInputType;
  m_nInputType = 100;
  DragProc();
  m_nInputType = type;
}

arx::EdJig::DragStatus AsdkBaseJig::DragProc_NoFlicker() {
  for (;;) {
    SetJigProperty();
    int type = 0, key = 0;
    arx::Point3 p;
    const int rc = arx::Host::Get().Ed().GrRead(type, p, key);
    if (type == 5 || type == 3) {
      m_ptCur.x = p.x;
      m_ptCur.y = p.y;
    }
    // The stand-in's mouse is where its last event put it, so the separate
    // mouse-position read of a real view adds nothing here.
    if (!update()) return kNull;
    if (rc == arx::RTCAN || type == 25) return kCancel;
    if (type == 3) return kNormal;
    if (type == 2 && (key == 13 || key == 32)) return kNormal;
  }
}

int AsdkBaseJig::ClearAllEnt(int eraseAll) {
  auto clear = [&](std::vector<arx::ObjectId>& ids) {
    std::vector<arx::ObjectId> failed;
    for (arx::ObjectId id : ids)
      if (m_db.Erase(id) != arx::ErrorStatus::eOk) failed.push_back(id);
    ids = failed;
  };
  for (auto* lists : {&m_dragged, &m_fixed}) {
    for (int k = kLine; k <= kText; ++k) clear((*lists)[k]);
    if (eraseAll) clear((*lists)[kOther]);
  }
  return 1;
}

namespace {
bool s_bTyping = false;
constexpr unsigned kKeyDown = 0x0100;
constexpr unsigned kMouseMove = 0x0200;

bool HookMouseMove(const arx::Message& m) {
  auto& ed = arx::Host::Get().Ed();
  if (m.id == kKeyDown) {
    s_bTyping = m.wparam != 13 && m.wparam != 27 && m.wparam != 32;
  } else if (m.id == kMouseMove) {
    arx::Point3 p;
    if (!ed.Cursor(p))
      s_bTyping = false;
    else if (!s_bTyping && !ed.ViewHasFocus())
      ed.SetViewFocus(true);
  }
  return false;
}
}  // namespace

int CMyHookMove::m_bHookMoveDone = 0;
int CMyHookMove::s_handle = 0;

void CMyHookMove::LoadHookMouseMove() {
  // Already registered: the typing under way is left as it is.
  if (m_bHookMoveDone == 1) return;
  s_bTyping = false;
  s_handle = arx::Host::Get().Loop().AddFilter(HookMouseMove);
  if (s_handle <= 0) {
    s_handle = 0;
    MessageInfo("Can't register HookMouseMove\n", 1, 0);
    return;
  }
  m_bHookMoveDone = 1;
}

void CMyHookMove::UnLoadHookMouseMove() {
  s_bTyping = false;
  if (m_bHookMoveDone != 1) return;
  arx::Host::Get().Loop().RemoveFilter(s_handle);
  s_handle = 0;
  m_bHookMoveDone = 0;
}

}  // namespace VrShareArxFun
