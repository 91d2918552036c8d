#include <algorithm>
#include <cmath>
#include <cstdio>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "sheetlink/documents.h"
#include "sheetlink/drawdata.h"
#include "sheetlink/entity_ops.h"
#include "sheetlink/hooks.h"
#include "sheetlink/vracdb.h"
#include "sheetlink/picking.h"
#include "sheetlink/polyline.h"
#include "sheetlink/xdata.h"
#include "sheetlink/messages.h"
#include "sheetlink/module.h"
#include "sheetlink/paths.h"

namespace VrArxModules {

using VrShareArxFun::TransLengthPixelToWorld;

namespace {

constexpr const char* kBlockName = "NAME";
constexpr const char* kPickBlockPrompt = "Please pick bolck insert point :";

// The point of a polyline closest to p and its distance along the polyline from the start.
arx::Point3 ClosestOnPolyline(const arx::Entity& pl, const arx::Point3& p, double& along) {
  along = 0;
  if (pl.verts.empty()) return {};
  arx::Point2 best = pl.verts.front();
  double bestD = std::hypot(p.x - best.x, p.y - best.y), run = 0;
  const std::size_t n = pl.verts.size();
  const std::size_t segs = pl.closed ? n : n - 1;
  for (std::size_t i = 0; i < segs; ++i) {
    const arx::Point2 a = pl.verts[i], b = pl.verts[(i + 1) % n];
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const arx::Point2 q{a.x + t * dx, a.y + t * dy};
    const double d = std::hypot(p.x - q.x, p.y - q.y);
    if (d < bestD) {
      bestD = d;
      best = q;
      along = run + t * std::sqrt(len2);
    }
    run += std::sqrt(len2);
  }
  return {best.x, best.y, 0};
}

// Mode 4 carries the cursor from update to update, across jigs.
bool g_dragStarted = false;
arx::Point3 g_dragPrev;

}  // namespace

void CDemoJig::SetJigProperty() {
  AsdkBaseJig::SetJigProperty();
  if (m_nMode == 0 || m_nMode == 2 || m_nMode == 3) {
    setSpecialCursorType(7);
  } else if (m_nMode == 1) {
    setUserInputControls(2274);
  }
}

int CDemoJig::CreateJigEnt() {
  ClearAllEnt(1);
  const double px = TransLengthPixelToWorld(m_nPixelSize);
  switch (m_nMode) {
    case 0:
      Add_Circle({}, px / 2, 1, 0);
      Add_Text({}, px, 7, 0);
      return 1;
    case 2: return Add_PLine({}, 1, 0) != 0;
    case 3: {
      arx::Entity ref;
      ref.kind = arx::EntityKind::BlockRef;
      ref.block = kBlockName;
      arx::Database& db = arx::Host::Get().Current().Db();
      if (!db.FindBlock(kBlockName)) return 0;
      ref.layer = db.CurrentLayer();
      return Add_Other(db.Append(std::move(ref)), 0) != 0;
    }
    case 4:
      for (arx::ObjectId id : m_idsDrag) Add_Other(id, 0);
      return 1;
    default: return 1;
  }
}

int CDemoJig::UpdateJigEnt() {
  const double px = TransLengthPixelToWorld(m_nPixelSize);
  if (m_arrPts.size() <= static_cast<std::size_t>(m_nStep)) m_arrPts.resize(m_nStep + 1);
  switch (m_nMode) {
    case 0: {
      if (!m_pPLine) return 0;
      double along = 0;
      const arx::Point3 at = ClosestOnPolyline(*m_pPLine, m_ptCur, along);
      m_arrPts[0] = at;
      if (arx::Entity* c = Get_Circle(0, 0)) {
        c->p0 = at;
        c->radius = px / 2;
        c->color = 1;
      }
      if (arx::Entity* t = Get_Text(0, 0)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.3f", along);
        t->text = buf;
        t->radius = px;
        t->widthFactor = 0.7;
        t->p0 = at;
      }
      return 1;
    }
    case 1:
      m_arrPts[m_nStep] = m_ptCur;
      if (arx::Entity* c = Get_Circle(m_nStep, 0)) {
        c->p0 = m_ptCur;
        c->radius = px / 2;
        c->color = 1;
      }
      return 1;
    case 2: {
      m_arrPts[m_nStep] = m_ptCur;
      arx::Entity* pl = Get_PLine(0, 0);
      if (!pl || m_nStep == 0) return 1;
      const arx::Point3 a = m_arrPts[0], b = m_ptCur;
      pl->verts = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
      pl->closed = true;
      pl->color = 1;
      return 1;
    }
    case 3:
      m_arrPts[m_nStep] = m_ptCur;
      if (arx::Entity* r = Get_Other(0, 0)) r->p0 = m_ptCur;
      return 1;
    case 4: {
      if (!g_dragStarted) {
        g_dragStarted = true;
        g_dragPrev = m_ptCur;
      }
      if (!m_moved) {
        m_moved = true;
        m_firstCursor = g_dragPrev;
      }
      const arx::Matrix3d move =
          arx::Matrix3d::Translation(m_ptCur.x - g_dragPrev.x, m_ptCur.y - g_dragPrev.y, m_ptCur.z - g_dragPrev.z);
      for (int i = 0; arx::Entity* e = Get_Other(i, 0); ++i) e->TransformBy(move);
      g_dragPrev = m_ptCur;
      m_arrPts[m_nStep] = m_ptCur;
      return 1;
    }
    default: return 1;
  }
}

// A cancelled move leaves the user's entities where they were: they are not
// the jig's to erase.
void CDemoJig::MoveBack() {
  arx::Database& db = arx::Host::Get().Current().Db();
  const arx::Matrix3d back = arx::Matrix3d::Translation(m_firstCursor.x - g_dragPrev.x, m_firstCursor.y - g_dragPrev.y,
                                                        m_firstCursor.z - g_dragPrev.z);
  for (arx::ObjectId id : Ids(kOther, 0))
    if (arx::Entity* e = db.Open(id); e && m_moved) e->TransformBy(back);
  g_dragPrev = m_firstCursor;
  m_idsDrag.clear();
}

int CDemoJig::Run(int mode) {
  m_bStandardDrag = 1;
  m_nMode = mode;
  if (mode < 0 || mode > 4) return 0;
  static const char* const prompts[5][2] = {{"Please pick the point on the pline :", nullptr},
                                            {nullptr, nullptr},
                                            {"Please pick the first corner :", "Please pick the second corner :"},
                                            {kPickBlockPrompt, nullptr},
                                            {kPickBlockPrompt, nullptr}};
  static const int counts[5] = {1, 0, 2, 1, 1};
  if (mode != 1) m_bEraseOnExit = 0;
  if (mode == 0) m_bStandardDrag = 0;
  // A reference that could not be made leaves nothing to drag; the point is
  // still taken.
  if (mode != 1) CreateJigEnt();
  for (m_nStep = 0;;) {
    char prompt[64] = "";
    if (mode == 1) {
      Add_Circle({}, TransLengthPixelToWorld(m_nPixelSize) / 2, 1, 0);
      std::snprintf(prompt, sizeof prompt, "please pick the %d point : ", m_nStep + 1);
    } else if (m_nStep < 2 && prompts[mode][m_nStep]) {
      std::snprintf(prompt, sizeof prompt, "%s", prompts[mode][m_nStep]);
    }
    if (prompt[0]) VrShareArxFun::MessageInfo(prompt, 1, 0);
    if (DragProc() != kNormal) {
      if (mode == 4) {
        MoveBack();
        ClearAllEnt(0);
        m_bEraseOnExit = 0;
        return 0;
      }
      m_bEraseOnExit = 1;
      return 0;
    }
    if (++m_nStep == counts[mode] && counts[mode] > 0) return 1;
  }
}

void SheetlinkModule::CmdSheetlinkTest() { VrShareArxFun::DebugCmdMsg("...[命令样例]  CmdSheetlinkTest..."); }

void SheetlinkModule::CmdPickPtOnPline() {
  VrShareArxFun::MsgCmdInfo("\n Auto Pick Polyline On \"0\" Layer :");
  arx::Database& db = arx::Host::Get().Current().Db();
  for (arx::ObjectId id : db.SpaceIds()) {
    const arx::Entity* e = db.Open(id);
    if (e && e->kind == arx::EntityKind::Polyline && e->layer == "0") {
      CDemoJig jig;
      jig.m_pPLine = e;
      jig.Run(0);
      return;
    }
  }
}

void SheetlinkModule::CmdPickPoint() {
  CDemoJig jig;
  jig.Run(1);
}

void SheetlinkModule::CmdDrawRect() {
  CDemoJig jig;
  jig.Run(2);
}

void SheetlinkModule::CmdDrawBlockRef() {
  arx::Database& db = arx::Host::Get().Current().Db();
  std::vector<arx::Entity> block;
  const double d = TransLengthPixelToWorld(20);
  arx::Entity c;
  c.kind = arx::EntityKind::Circle;
  c.radius = d;
  c.color = 1;
  block.push_back(c);
  arx::Entity l;
  l.kind = arx::EntityKind::Line;
  l.color = 2;
  l.p0 = {-d / 2, 0, 0};
  l.p1 = {d / 2, 0, 0};
  block.push_back(l);
  l.p0 = {0, -d / 2, 0};
  l.p1 = {0, d / 2, 0};
  block.push_back(l);
  db.SetBlock(kBlockName, std::move(block));
  CDemoJig jig;
  jig.Run(3);
}

void SheetlinkModule::CmdLayerOperator() {
  VrShareArxFun::DebugCmdMsg("...[图层操作]  CmdLayerOperator...");
  const char* const name = "图层1";
  arx::Database& db = arx::Host::Get().Current().Db();
  const bool exists = db.FindRecord("LAYER", name) != nullptr;
  VrShareArxFun::MsgCmdInfo("\n*** 图层“%s” %s存在！ ", name, exists ? "" : "不");
  if (!exists) {
    const bool made = VrShareArxFun::CVrAcDb(&db).Layer(name, 0, "CONTINUOUS", nullptr, 1, 1) == 0;
    VrShareArxFun::MsgCmdInfo("\n*** 创建图层“%s” %s！ ", name, made ? "成功" : "失败");
  }
  if (arx::SymbolRecord* r = db.FindRecord("LAYER", name)) {
    r->values["color"] = "1";
    db.SetCurrentLayer(name);
    VrShareArxFun::MsgCmdInfo("\n*** 图层“%s” 颜色改变为 %d！", name, 1);
  }
}

int SheetlinkModule::DoHook(const arx::Message& m) {
  constexpr unsigned kNull = 0, kKeyDown = 0x100, kLDbl = 0x203, kMDbl = 0x209;
  bool watched = m.id == kNull || m.id == kLDbl || m.id == kMDbl;
  if (m.id == kKeyDown) {
    const auto k = m.wparam;
    watched = k == 35 || k == 36 || k == 37 || k == 39 || k == 65;
  }
  if (!watched) return 0;
  VrShareArxFun::MsgCmdInfo("\n ...HWND: %x Msg: %x WPARAM: %d LPARAM: %d ...", 0u, m.id, static_cast<int>(m.wparam),
                            static_cast<int>(m.lparam));
  return 1;
}

namespace {
int HookThunk(void*, const arx::Message* m) { return SheetlinkModule::DoHook(*m); }
}  // namespace

void SheetlinkModule::CmdHookAcad() {
  VrShareArxFun::DebugCmdMsg("...[钩子]  CmdHookAcad...");
  static const struct {
    int type;
    unsigned msg;
    const char* trace;
  } hooks[] = {{VrShareArxFun::VrAcad::eWatchWinMs, 0x0, "\n VrAcad::eWatchWinMs WM_NULL(%x)"},
               {VrShareArxFun::VrAcad::eWatchWinMs, 0x209, "\n VrAcad::eWatchWinMs WM_MBUTTONDBLCLK(%x)"},
               {VrShareArxFun::VrAcad::eFilterWinMsg, 0x203, "\n VrAcad::eFilterWinMsg WM_LBUTTONDBLCLK(%x)"}};
  for (const auto& h : hooks) {
    VrShareMfcFun::VrHookData data;
    data.type = h.type;
    data.msg.id = h.msg;
    data.fn = HookThunk;
    const int es = VrShareArxFun::HookMessage(&data, 0);
    if (es != 0) {
      VrShareArxFun::MessageError(es, 1, 0, "Error: ");
      return;
    }
    VrShareArxFun::DebugCmdMsg(h.trace, h.msg);
  }
}

arx::ErrorStatus SheetlinkModule::NewAcDbFileFun(arx::Database* db, void* data) {
  if (!db) return arx::ErrorStatus::eInvalidInput;
  const int n = data ? *static_cast<const int*>(data) : 10;
  for (int i = 0; i < n; ++i) {
    arx::Entity c;
    c.kind = arx::EntityKind::Circle;
    c.radius = i + 1;
    c.color = i;
    db->Append(c);
  }
  return arx::ErrorStatus::eOk;
}

void SheetlinkModule::CmdAddSupportPath() {
  VrShareArxFun::DebugCmdMsg("\n...[支持路径]  CmdAddSupportPath...");
  std::string path;
  if (arx::Host::Get().Ed().GetString(true, "\n*** 请输入增加支持路径：", path) != arx::RTNORM) return;
  if (path.size() > 500) path.resize(500);
  if (!path.empty()) VrShareArxFun::SetCurProfileSupportPath(path.c_str(), 1);
}

}  // namespace VrArxModules

namespace VrArxModules {

namespace {
// The entities and the base point a drag command works on; false when the
// user picked nothing or gave no base point.
bool PickForDrag(std::vector<arx::ObjectId>& ids, arx::Point3& base) {
  if (VrShareArxFun::PickEntity(ids, "Please pick the entitys to drag move : ", 0) || ids.empty()) return false;
  return VrShareArxFun::PickPointOnScr("Please pick the base point to move : ", base) == 0;
}
}  // namespace

void SheetlinkModule::CmdDragMove() {
  std::vector<arx::ObjectId> ids;
  arx::Point3 base, to;
  if (!PickForDrag(ids, base)) return;
  VrShareArxFun::CArxBaseFun::DragMove("Please pick the base point move to : ", ids, base, to, 1);
}

void SheetlinkModule::CmdDragRotate() {
  for (int fromXAxis : {1, 0}) {
    std::vector<arx::ObjectId> ids;
    arx::Point3 base;
    if (!PickForDrag(ids, base)) return;
    double angle = 0;
    if (VrShareArxFun::CArxBaseFun::DragRotate("Please pick the base point move to : ", ids, base, angle, 1,
                                               fromXAxis, nullptr))
      VrShareArxFun::DebugCmdMsg("\n%f", angle);
  }
}

void SheetlinkModule::CmdExtenst() {
  VrShareArxFun::DebugCmdMsg("...[实体范围]  CmdExtenst...");
  std::vector<arx::ObjectId> ids;
  if (VrShareArxFun::PickEntity(ids, "\n Please Pick Entity to Zoom Extents : ", 0)) return;
  VrShareArxFun::Extents ext;
  VrShareArxFun::GetExtents(ext, ids, 0);
  if (ext.empty) return;
  VrShareArxFun::DebugCmdMsg("\n*** Zoom Extents ...");
  VrShareArxFun::ZoomRect({ext.min.x, ext.min.y}, {ext.max.x, ext.max.y}, 1);
  VrShareArxFun::DebugCmdMsg("\n*** Draw Extents ...");
  VrShareArxFun::DrawData::LineExtents(ext.min, ext.max, 1, nullptr, nullptr);
}

void SheetlinkModule::CmdJHFunTest() {
  VrShareArxFun::MsgCmdInfo("Please pick a line to test : ");
  std::vector<arx::Point2> pts, rect;
  if (!VrShareArxFun::CArxBaseFun::PickPLineGetPt2D(pts, nullptr)) return;
  if (!VrShareArxFun::CArxBaseFun::GetPLinesRect(pts, 10, rect)) return;
  VrShareArxFun::DrawData::PLine(rect, 0, 1, nullptr);
}

void SheetlinkModule::CmdPickEntPLine() {
  std::vector<arx::ObjectId> ids;
  const int picked = VrShareArxFun::PickEntity(
      ids, "\n Please pick refrence pline : ;\n Please pick set data pline :", 2, arx::EntityKind::Polyline);
  if (picked) {
    VrShareArxFun::MessageError(picked, 1, 0, "Error: ");
    return;
  }
  std::vector<arx::Point2> pts;
  if (VrShareArxFun::GetPLinePt2D(ids[0], pts) || pts.empty()) return;
  const double up = pts.size() > 1 ? std::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y) / 2 : 10.0;
  for (auto& p : pts) p.y += up;
  VrShareArxFun::SetPLinePt2D(ids[1], pts);
}

}  // namespace VrArxModules

namespace VrArxModules {

std::string SheetlinkModule::s_strWorkFolder = "NewAcDbFile/";

void SheetlinkModule::CmdNewAcDbFile() {
  VrShareArxFun::DebugCmdMsg("\n...[图形文件操作]  CmdNewAcDbFile...");
  const std::string folder = !s_strWorkFolder.empty() && s_strWorkFolder.front() == '/'
                                 ? s_strWorkFolder
                                 : G_SheetlinkModule.GetModulePath() + s_strWorkFolder;
  int count = 3;
  for (;;) {
    std::string in;
    if (arx::Host::Get().Ed().GetString(false, "\n***请输入创建文件数量[3]:", in) != arx::RTNORM) return;
    if (in.empty()) break;
    char* end = nullptr;
    const long n = std::strtol(in.c_str(), &end, 10);
    if (end && *end == '\0' && n >= -100000 && n <= 100000) {
      count = static_cast<int>(n);
      break;
    }
  }
  if (count < 1) return;
  const int how = VrShareArxFun::GetKeyWordIndex(
      "\n***请输入文档操作类型(后台操作[Back]/上下文操作[Context]): ", {"B", "C"}, 0, 0, nullptr);
  if (how < 0 || how > 1) return;
  VrShareMfcFun::MakeDir(folder.c_str(), 1);
  for (int i = 1; i <= count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "FileDwg_Circle_%d.dxf", i);
    const std::string path = folder + name;
    VrShareArxFun::DebugCmdMsg("\n****创建文件 %d ： %s", i, path.c_str());
    int data = i;
    struct Job {
      const std::string* path;
      int* data;
      int how;
    } job{&path, &data, how};
    // Documents open only in the application context.
    arx::Host::Get().ExecuteInApplicationContext(
        [](void* p) {
          auto* j = static_cast<Job*>(p);
          VrShareArxFun::NewAcDbFileDoFun(j->path->c_str(), j->data, &SheetlinkModule::NewAcDbFileFun, j->how,
                                          "QSAVE CLOSE ");
        },
        &job);
  }
}

}  // namespace VrArxModules

namespace VrArxModules {

namespace {

void Box(const char* title) { VrShareArxFun::MessageInfo(title, 0, 0x40); }

// A whole number typed by the user; false when the user cancels.
bool AskInt(const char* prompt, int& v) {
  for (;;) {
    std::string in;
    if (arx::Host::Get().Ed().GetString(false, prompt, in) != arx::RTNORM) return false;
    char* end = nullptr;
    const long n = std::strtol(in.c_str(), &end, 10);
    if (!in.empty() && *end == '\0' && n >= INT32_MIN && n <= INT32_MAX) {
      v = static_cast<int>(n);
      return true;
    }
  }
}

bool AskReal(const char* prompt, double& v) {
  for (;;) {
    std::string in;
    if (arx::Host::Get().Ed().GetString(false, prompt, in) != arx::RTNORM) return false;
    char* end = nullptr;
    const double d = std::strtod(in.c_str(), &end);
    if (!in.empty() && *end == '\0' && std::isfinite(d)) {
      v = d;
      return true;
    }
  }
}

bool AskText(const char* prompt, std::string& v) {
  if (arx::Host::Get().Ed().GetString(true, prompt, v) != arx::RTNORM) return false;
  if (v.size() > 31) v.resize(31);
  return true;
}

struct Values {
  int intTag = 0, realTag = 0, textTag = 0;
  int i = 0;
  double d = 0;
  std::string s;
};

void ReadBack(const VrShareArxFun::CVrAcXData& x, Values& v) {
  x.GetInteger(v.intTag, v.i);
  x.GetReal(v.realTag, v.d);
  x.GetString(v.textTag, v.s);
}

// Frames each printout when the course is followed.
constexpr const char* kRule = "\n======================================================";

void Print(const VrShareArxFun::CVrAcXData& x, const Values& v) {
  VrShareArxFun::DebugCmdMsg(kRule);
  VrShareArxFun::MsgCmdInfo("\n\t   APPName     ==\t%s", x.GetAppName().c_str());
  if (x.IsExistTag(v.intTag)) VrShareArxFun::MsgCmdInfo("\n\t%d  Int         ==\t%d", v.intTag, v.i);
  if (x.IsExistTag(v.realTag)) VrShareArxFun::MsgCmdInfo("\n\t%d  Double      ==\t%f", v.realTag, v.d);
  if (x.IsExistTag(v.textTag)) VrShareArxFun::MsgCmdInfo("\n\t%d  String      ==\t%s", v.textTag, v.s.c_str());
  VrShareArxFun::DebugCmdMsg(kRule);
}

// The first round titles each call; the rounds after a change or a removal
// title only the store, with what was done to the list.
void StoreAndReload(VrShareArxFun::CVrAcXData& x, arx::ObjectId id, const char* storeTitle, bool titleEachCall) {
  Box(storeTitle);
  x.SetXData(id);
  if (titleEachCall) Box("清空扩展数据操作类对象的数据链表< fun: Clear(void) >");
  x.Clear();
  if (titleEachCall) Box("取出实体对象中的扩展数据链表< fun: GetXData(AcDbObjectId id) >");
  x.GetXData(id);
}

}  // namespace

void SheetlinkModule::CmdAcXData() {
  using VrShareArxFun::DebugCmdMsg;
  DebugCmdMsg("\n...[编组扩展数据]  CmdAcXData...");
  DebugCmdMsg("\n测试内容: 扩展数据操作的一些接口，用于对扩展数据的增，删，改，查等...");
  DebugCmdMsg("\n注释说明: Int型标签 Tag, 用于记录扩展数据链表中的数据，每一个数据对应一个唯一的Tag ");
  VrShareArxFun::CVrAcXData x("");
  Box("初始化一个扩展数据操作类对象，用于扩展数据操作");
  Box("请选择一个操作实体，用于扩展数据操作");
  std::vector<arx::ObjectId> ids;
  if (const int s = VrShareArxFun::PickEntity(ids, "\n*** 请选择一个操作实体，用于扩展数据操作 : ", 1)) {
    VrShareArxFun::MessageError(s, 1, 0, "Error: ");
    return;
  }
  const arx::ObjectId id = ids.front();

  Box("加入数据到数据链表< fun: SetXXX(long tag, XXX value) >");
  Values v;
  if (!AskInt("\n请输入一个要保存的Int型数据:", v.i) || !AskInt("\n请输入对应数据的Int型标签Tag:", v.intTag) ||
      !AskReal("\n请输入一个要保存的double型数据:", v.d) || !AskInt("\n请输入对应数据的Int型标签Tag:", v.realTag) ||
      !AskText("\n请输入一个要保存的字符串型数据: ", v.s) || !AskInt("\n请输入对应数据的Int型标签Tag:", v.textTag))
    return;
  x.SetInteger(v.intTag, v.i);
  x.SetReal(v.realTag, v.d);
  x.SetString(v.textTag, v.s.c_str());

  Box("设置扩展数据链表的应用程序名< fun: SetAppName(TCHAR appName) >");
  std::string app;
  if (!AskText("\n请输入扩展数据应用程序名: ", app)) return;
  x.SetAppName(app.c_str());

  StoreAndReload(x, id, "将扩展数据链表加入到实体对象中< fun: SetXData(AcDbObjectId id) >", true);
  Box("取出数据链表中的数据< fun: GetXXX(long tag, XXX value) >");
  ReadBack(x, v);
  Box("打印扩展数据");
  Print(x, v);

  Box("修改数据链表中的double型数据< fun: SetReal(long tag, double value) >");
  double d = 0;
  if (!AskReal("\n请输入要修改的double型数据的值:", d)) return;
  x.SetReal(v.realTag, d);
  StoreAndReload(x, id, "将修改后的扩展数据链表加入到实体对象中< fun: SetXData(AcDbObjectId id) >", false);
  ReadBack(x, v);
  Box("打印修改数据后的扩展数据");
  Print(x, v);

  Box("删除数据链表中数据< fun: Remove(long tag) >");
  int tag = 0;
  if (!AskInt("\n请输入要删除的数据对应的Tag:", tag)) return;
  if (!x.Remove(tag)) {
    Box("您要删除的数据不存在");
  } else {
    StoreAndReload(x, id, "将删除数据后的扩展数据链表加入到实体对象中< fun: SetXData(AcDbObjectId id) >", false);
    Box("取出数据链表中的数据< fun: GetXXX(int tag, XXX value) >");
    ReadBack(x, v);
    Box("打印删除数据后扩展数据");
    Print(x, v);
  }

  Box("测试所有数据操作接口(SetXXX 和 GetXXX)");
  x.Clear();
  Box("向扩展数据操作类对象的数据链表中加入所有类型数据");
  x.SetReal(1, 10.0);
  x.SetString(2, "Test");
  x.SetInteger(3, 20);
  x.SetScale(4, 30.1);
  x.SetDistance(5, 40.12);
  x.SetHandle(6, static_cast<std::uint64_t>(id));  // the stand-in's handle is the object's id
  x.SetLong(8, 397891951);
  x.SetPoint2d(9, arx::Point2{100, 200});
  x.SetPoint3d(10, {1001, 1002, 1003});
  x.SetPosition2d(11, {300, 400});
  x.SetPosition3d(12, {1004, 1005, 1006});
  x.SetAppName("TestAppName");
  x.SetDisplacement2d(13, {500, 600});
  x.SetDisplacement3d(14, {1007, 1008, 1009});
  x.SetDirection2d(15, {700, 800});
  x.SetDirection3d(16, {2000, 3000, 4000});
  x.SetXData(id);
  x.Clear();
  x.GetXData(id);
  Box("取出数据链表中的所有类型数据< fun: GetXXX(long tag, XXX value) >");
  Box("打印所有扩展数据");
  DebugCmdMsg("\n打印所有扩展数据:");
  DebugCmdMsg(kRule);
  double r = 0;
  std::string text;
  int i = 0;
  std::int32_t l = 0;
  std::uint64_t h = 0;
  arx::Point3 p;
  if (x.GetReal(1, r)) VrShareArxFun::MsgCmdInfo("\n\t%d  Double      ==\t%f", 1, r);
  if (x.GetString(2, text)) VrShareArxFun::MsgCmdInfo("\n\t%d  String      ==\t%s", 2, text.c_str());
  if (x.GetInteger(3, i)) VrShareArxFun::MsgCmdInfo("\n\t%d  Int         ==\t%d", 3, i);
  if (x.GetScale(4, r)) VrShareArxFun::MsgCmdInfo("\n\t%d  Scale       ==\t%f", 4, r);
  if (x.GetDistance(5, r)) VrShareArxFun::MsgCmdInfo("\n\t%d  Distance    ==\t%f", 5, r);
  if (x.GetHandle(6, h)) VrShareArxFun::MsgCmdInfo("\n\t%d  Handle      ==\t%llX", 6, static_cast<unsigned long long>(h));
  if (x.GetLong(8, l)) VrShareArxFun::MsgCmdInfo("\n\t%d  Long        ==\t%ld", 8, static_cast<long>(l));
  // The 2-D values are read as 2-D values and print x and y only.
  struct PointTag {
    int tag;
    const char* name;
    bool (VrShareArxFun::CVrAcXData::*get3)(std::int32_t, arx::Point3&) const;
    bool (VrShareArxFun::CVrAcXData::*get2)(std::int32_t, arx::Point2&) const;
  };
  using X = VrShareArxFun::CVrAcXData;
  static const PointTag points[] = {{9, "Point2d     ", nullptr, &X::GetPoint2d},
                                    {10, "Point3d     ", &X::GetPoint3d, nullptr},
                                    {11, "Position2d  ", nullptr, &X::GetPosition2d},
                                    {12, "Position3d  ", &X::GetPosition3d, nullptr},
                                    {13, "Displace2d  ", nullptr, &X::GetDisplacement2d},
                                    {14, "Displace3d  ", &X::GetDisplacement3d, nullptr},
                                    {15, "Direction2d ", nullptr, &X::GetDirection2d},
                                    {16, "Direction3d ", &X::GetDirection3d, nullptr}};
  for (const auto& pt : points) {
    arx::Point2 p2;
    if (pt.get2 && (x.*pt.get2)(pt.tag, p2))
      VrShareArxFun::MsgCmdInfo("\n\t%d  %s==\t(%f, %f)", pt.tag, pt.name, p2.x, p2.y);
    if (pt.get3 && (x.*pt.get3)(pt.tag, p))
      VrShareArxFun::MsgCmdInfo("\n\t%d  %s==\t(%f, %f, %f)", pt.tag, pt.name, p.x, p.y, p.z);
  }
  DebugCmdMsg(kRule);
}

}  // namespace VrArxModules
