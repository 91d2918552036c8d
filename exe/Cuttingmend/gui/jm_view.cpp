/*
 * Runs the slope editor's drawing view, its tools, the coordinate tip and the main frame. A
 * command passes IsCommandEnabled, then OnEditorCommand acts at once or starts a tool through
 * StartTool, which cancels the running one first. Mouse presses gather either picked points or
 * selected ids in the view; Finish hands the points to the tool's OnNormal and Confirm hands the
 * selection to its OnOk, and a result of 1 clears them for the next round. Views of one model
 * share its data and repaint together, but each keeps its own tool, points and selection. The
 * frame builds menus and bars, and its return command exports the model before closing.
 */
#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPainter>
#include <QToolBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/gui/dialog.h"
#include "gui/JMGrids.h"
#include "gui/JMView.h"

// An id inside a range that IsCommandEnabled does not list is shown disabled and does nothing, so
// a new command needs an entry there as well as a case in OnEditorCommand.
BEGIN_MESSAGE_MAP(CJMView, CDtView)
ON_COMMAND_RANGE(ID_JM_CREATE_OUTLINE, ID_JM_DELETE_ANCHOR, OnEditorCommand)
ON_COMMAND_RANGE(ID_JM_UNDO, ID_JM_REDO, OnEditorCommand)
ON_COMMAND(ID_JM_OPEN, OnFileOpen)
ON_COMMAND(ID_JM_SAVE, OnFileSave)
// The document holds nothing of its own; a save under another name is the model's save.
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSave)
ON_UPDATE_COMMAND_UI_RANGE(ID_JM_CREATE_OUTLINE, ID_JM_DELETE_ANCHOR, OnUpdateEditorCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_JM_UNDO, ID_JM_REDO, OnUpdateEditorCommand)
END_MESSAGE_MAP()

namespace {
// Half the side of the catching square, in screen pixels. It is converted to drawing units at each
// use, so the reach on screen stays the same at every zoom.
constexpr int kCatchPixels = 6;
// A press that moves this far before it is let go draws a selection rectangle.
constexpr int kDragPixels = 3;
constexpr COLORREF kPicked = 0xFFFF00;  // cyan

// Selection filters: bit k-1 stands for kind k.
constexpr unsigned Bit(int kind) { return 1u << (kind - 1); }

}  // namespace

namespace {
// Every view of the run: the views of one model repaint together.
std::vector<CJMView*>& Views() {
  // The list is built on first use, so it does not depend on the order in which globals are set
  // up.
  static std::vector<CJMView*> views;
  return views;
}
}  // namespace

CJMDataHolder* G_pJMDataHolder = nullptr;

// Holders nest like a stack: the newest is the current one and remembers the one before it, which
// comes back when it goes. A holder owns its model while views keep a plain pointer to it, so the
// views have to go first.
CJMDataHolder::CJMDataHolder() : m_pData(new CJMData), m_pPrevious(G_pJMDataHolder) { G_pJMDataHolder = this; }

CJMDataHolder::~CJMDataHolder() {
  if (G_pJMDataHolder == this) G_pJMDataHolder = m_pPrevious;
  delete m_pData;
}

CJMView* G_pJMView = nullptr;
CFCoor* G_pJMCoor = nullptr;

// A holder must exist before any view is made, because the view takes the current holder's model.
// The newest view also becomes the current one.
CJMView::CJMView() : m_pModel(G_pJMDataHolder->m_pData), m_strWorkPath(G_strWorkPath) {
  m_crBackground = 0xFFFFFF;
  Views().push_back(this);
  m_JMCoor.SetTurn(0.0f);
  m_JMCoor.SetTilt(fgeom::kPlanTilt);
  G_pJMView = this, G_pJMCoor = &m_JMCoor;
  m_tip.CreateTip();
}

CJMView::~CJMView() {
  // The view leaves the list first, so back() below can only give another, living view.
  std::erase(Views(), this);
  if (G_pJMView != this) return;
  G_pJMView = Views().empty() ? nullptr : Views().back();
  G_pJMCoor = G_pJMView ? &G_pJMView->m_JMCoor : nullptr;
}

// The base class version is named outright in the loop; a plain call would come back here for each
// view without end.
void CJMView::Invalidate(BOOL erase) {
  for (CJMView* v : Views())
    if (v->m_pModel == m_pModel && v->m_hWnd) v->CDtView::Invalidate(erase);
}

std::vector<CJMView*> CJMView::ViewsOf(const CJMData* model) {
  std::vector<CJMView*> of;
  for (CJMView* v : Views())
    if (v->m_pModel == model) of.push_back(v);
  return of;
}

int CJMView::GetDrawExtent(float& xmin, float& ymin, float& xmax, float& ymax) {
  const CFRect extent = m_pModel->GetExtent();
  xmin = extent.left, ymin = extent.top, xmax = extent.right, ymax = extent.bottom;
  return 1;
}

// The selection is kept as ids and looked up on each call. An id whose component has gone, after
// an undo for instance, simply drops out.
std::vector<CGouJian*> CJMView::Selection() const {
  std::vector<CGouJian*> out;
  for (uint32_t id : m_aSelected)
    if (CGouJian* g = m_pModel->GetContainer().FindGouJian(id)) out.push_back(g);
  return out;
}

int CJMView::StatusOf(const CGouJian& g) const {
  // This view's selection comes before the status stored on the component, which OnDraw changes
  // only for a moment.
  if (std::find(m_aSelected.begin(), m_aSelected.end(), g.GetID()) != m_aSelected.end()) return 1;
  return g.get_m_byteStatus();
}

// Brings the model's mapping up to date with the view's scale and window on each call. The
// reference returned is to that one shared member, so the next call changes it.
const CFCoor& CJMView::Mapping() const {
  DtCoorToFCoor(m_Coor, m_JMCoor);
  m_JMCoor.SetDeviceRect(ClientRect());
  return m_JMCoor;
}

// The order matters for what covers what: components, ruler and legend, the line being entered,
// the base class's drawing, and the cursor mark last, since it inverts whatever lies beneath it.
void CJMView::OnDraw(CDC* dc) {
  m_pModel->NumberAll();
  const CFCoor& coor = Mapping();
  {
    // Each view keeps a selection of its own, so two views of one model can
    // select apart: its selection is in the status bytes only while it draws.
    std::vector<std::pair<CGouJian*, uint8_t>> own;
    for (CGouJian* g : Selection()) {
      own.emplace_back(g, static_cast<uint8_t>(g->get_m_byteStatus()));
      g->set_m_byteStatus(1);
    }
    m_pModel->Draw(dc, coor, -1);
    // The old status bytes go back at once, or the next view to draw would show this view's
    // selection.
    for (auto [g, status] : own) g->set_m_byteStatus(status);
  }
  m_pModel->DrawRuler(dc, coor);
  m_pModel->DrawTuCengLegend(dc, coor);
  if (!m_aPicked.empty()) {
    CPen pen(PS_SOLID, 1, kPicked);
    CPen* old = dc->SelectObject(&pen);
    std::vector<CPoint> pts;
    for (const Point& p : m_aPicked) pts.push_back(m_Coor.FPtoDP(p[0], p[1]));
    // A single picked point only sets the pen's start; the line shows from the second point on.
    dc->MoveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) dc->LineTo(pts[i]);
    dc->SelectObject(old);
  }
  CDtView::OnDraw(dc);
  DrawCursor(dc);
}

void CJMView::DrawCursor(CDC* dc) const {
  if (!m_bOffset || !m_bPointerIn) return;
  // Through the model's mapping (plan angles), so that off the view's edge the mark
  // rounds as the components it points at do.
  const Point at = GetCurrentPoint();
  const CPoint c = Mapping().FPtoDP(CFPoint(at[0], at[1], 0.0f));
  // XOR keeps the mark visible on any ground: cyan on the white background gives red, as 255 ^ 0 =
  // 255 and 255 ^ 255 = 0.
  const int oldRop = dc->SetROP2(R2_XORPEN);
  CPen pen(PS_SOLID, 2, RGB(0, 255, 255));
  CPen* old = dc->SelectObject(&pen);
  // Point entry shows a cross 16 pixels wide, any other use a square of 12.
  if (m_pModel->m_bPointEntry) {
    dc->MoveTo(c.x - 8, c.y + 8);
    dc->LineTo(c.x + 8, c.y - 8);
    dc->MoveTo(c.x - 8, c.y - 8);
    dc->LineTo(c.x + 8, c.y + 8);
  } else {
    // One figure, so that its corners are not drawn twice and cancelled.
    const CPoint square[5] = {{c.x - 6, c.y - 6}, {c.x + 6, c.y - 6}, {c.x + 6, c.y + 6}, {c.x - 6, c.y + 6}, {c.x - 6, c.y - 6}};
    dc->Polyline(square, 5);
  }
  dc->SelectObject(old);
  dc->SetROP2(oldRop);
}

// This is a switch and not a setter: a second call takes the mark away again. That is why callers
// skip it when a tool is restarted half way through its points.
void CJMView::PrepareLoadEntry() {
  if (m_bOffset) AddOffsetToLocate();
  m_bOffset = !m_bOffset;
  ShowLocate();
  ShowOffset();
  SwitchCursor();
  // The pointer stays where it is; the mark follows it at once, or goes.
  if (m_hWnd) CDtView::Invalidate(FALSE);
  ShowLocate();
}

namespace {
// The points a component offers to catching under the flags.
void CatchPointsOf(const CGouJian& g, unsigned flags, std::vector<CJMView::Point>& out) {
  const bool own = flags & CJMView::kCatchNodes, middle = flags & CJMView::kCatchLines;
  switch (g.get_Gjlx()) {
    case kJMNode:
      if (own) out.push_back({static_cast<const CJMJieDian&>(g).m_fX, static_cast<const CJMJieDian&>(g).m_fY});
      break;
    case kJMLine: {
      const auto& l = static_cast<const CJMLianXian&>(g);
      // A line may lack an end node; it then has no middle to offer.
      if (middle && l.m_pNode1 && l.m_pNode2)
        out.push_back({(l.m_pNode1->m_fX + l.m_pNode2->m_fX) / 2, (l.m_pNode1->m_fY + l.m_pNode2->m_fY) / 2});
      break;
    }
    case kJMAnchor: {
      // An anchor's free end is no node of the section, yet one draws from it.
      const auto& a = static_cast<const CJMMaoGan&>(g);
      if (own) out.push_back({a.m_fX1, a.m_fY1}), out.push_back({a.m_fX2, a.m_fY2});
      if (middle) out.push_back({(a.m_fX1 + a.m_fX2) / 2, (a.m_fY1 + a.m_fY2) / 2});
      break;
    }
    default: break;  // chains and regions are made of nodes, which offer themselves
  }
}
}  // namespace

// Replaces the point by the nearest candidate at whatever distance, since the search starts from
// 1e10. With no candidate the point is left as it came and 0 is returned. When there is an
// outline, its edges compete last and SnapToEdge decides the result.
int CJMView::GetCatchPointAll(unsigned flags, Point& point) const {
  double d = 1e10;
  const CJMLunKuo* outline = m_pModel->GetOutline();
  // CaughtOnOutline is true only when an outline exists, so the pointer needs no test of its own
  // here.
  if (CaughtOnOutline()) return outline->SnapToEdge(point[0], point[1], d, true);
  const float x = point[0], y = point[1];
  Point at = point;
  int caught = 0;
  auto offer = [&](float cx, float cy) {
    // The strict comparison lets the first of two equally near candidates win.
    if (const double dist = std::hypot(cx - x, cy - y); dist < d) d = dist, at = {cx, cy}, caught = 1;
  };
  std::vector<Point> candidates;
  for (const auto& item : GetContain()->Items()) CatchPointsOf(*item, flags, candidates);
  for (const Point& p : candidates) offer(p[0], p[1]);
  if (flags & kCatchGrid) {
    // The drawing plane drops z, so the grid's z spacings only repeat these points.
    const CBeiJing& grid = *GetBeiJin();
    // Turns spacings in metres into line positions in millimetres, one more than there are
    // spacings: origin 0 with steps 1 and 2 gives 0, 1000 and 3000.
    auto lines = [](float origin, const std::vector<float>& steps) {
      std::vector<float> at{origin};
      for (float s : steps) at.push_back(at.back() + s * 1000);
      return at;
    };
    const std::vector<float> ys = lines(grid.m_fY0, grid.GetJianJu(1));
    for (float gx : lines(grid.m_fX0, grid.GetJianJu(0)))
      for (float gy : ys) offer(gx, gy);
  }
  // A line drawn point by point may close on or come back to its own points; a
  // two-point entry offers none, so that its second point never falls onto its first.
  const bool polyline = m_nTool == kOutlineTool || m_nTool == kDivideTool || m_nTool == kPhreaticTool;
  if (polyline)
    for (const Point& p : m_aPicked) offer(p[0], p[1]);
  point = at;
  // The best distance so far goes along, so an edge is weighed against the point already caught.
  if (outline) return outline->SnapToEdge(point[0], point[1], d, false);
  return caught;
}

bool CJMView::CaughtOnOutline() const {
  if (!m_pModel->m_bPointEntry || !m_pModel->GetOutline()) return false;
  // An anchor's head belongs on the outline, but with one point picked the next is its far end,
  // which lies in the ground and must be free.
  return !(m_nTool == kAnchorTool && m_aPicked.size() == 1);
}

CJMView::Point CJMView::PickAt(CPoint device) const {
  float x = 0, y = 0;
  m_Coor.DPtoFP(device, x, y);
  Point caught = {x, y};
  // The entered offset is added before catching, so the catch looks around the shifted place and
  // not around the pointer.
  if (m_bOffset) caught[0] += m_fOffset[0], caught[1] += m_fOffset[1];
  // A load's points belong on the ground wherever clicked; any other click takes
  // only what is caught under the pointer.
  if (CaughtOnOutline()) {
    GetCatchPointAll(m_nCatchFlags, caught);
    return caught;
  }
  // Pixels become drawing units: at 50 units to a pixel the square reaches 6 * 50 = 300 units to
  // each side.
  const float r = static_cast<float>(m_Coor.DPtoFP(kCatchPixels));
  GetCatchPointOne(CFRect(caught[0] - r, caught[1] - r, caught[0] + r, caught[1] + r), m_nCatchFlags, caught);
  return caught;
}

// Returns the first hit in the container's order, not the nearest one. Components that are hidden
// or outside the filter are passed over.
CGouJian* CJMView::ComponentAt(CPoint device, unsigned filter) const {
  float x = 0, y = 0;
  m_Coor.DPtoFP(device, x, y);
  const float r = static_cast<float>(m_Coor.DPtoFP(kCatchPixels));
  const CFRegion query(CFRect(x - r, y - r, x + r, y + r));
  for (const auto& item : m_pModel->GetContainer().Items()) {
    CGouJian* g = item.get();
    const int kind = g->get_Gjlx();
    // The kind is checked before Bit, whose shift by kind - 1 is defined only for 0 to 31. A
    // filter of -1 has every bit set and 0 has none.
    if (kind < 1 || kind > 32 || !(filter & Bit(kind)) || !IsVisible(g)) continue;
    if (g->HitTest(query, 0)) return g;
  }
  return nullptr;
}

std::vector<CGouJian*> CJMView::ComponentsIn(CPoint from, CPoint to, unsigned filter) const {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  m_Coor.DPtoFP(from, x0, y0);
  m_Coor.DPtoFP(to, x1, y1);
  CFRect query(x0, y0, x1, y1);
  // The drag may start at any corner, so the rectangle is put in order before the test.
  query.Normalize();
  // The direction picks the hit test's mode: a drag to the right tests with 1; one to the left, or
  // straight up or down, with 0.
  const int mode = to.x > from.x ? 1 : 0;
  std::vector<CGouJian*> hits;
  for (const auto& item : m_pModel->GetContainer().Items()) {
    CGouJian* g = item.get();
    const int kind = g->get_Gjlx();
    if (kind < 1 || kind > 32 || !(filter & Bit(kind)) || !IsVisible(g)) continue;
    if (g->HitTest(query, mode)) hits.push_back(g);
  }
  return hits;
}

namespace {
}  // namespace

// ---- the tools ---------------------------------------------------------------------

CJMWork::CJMWork(CJMData& model, CJMView& view, Tool tool, int drawType, int command, Option option, int filter,
                 const char* prompt)
    : CJMEdit(model),
      m_pModel(&model),
      m_pContain(&model.GetContainer()),
      m_pView(&view),
      m_nTool(tool),
      m_nDrawType(drawType),
      m_nCommand(command),
      m_nOption(option),
      m_nFilter(filter),
      m_szPrompt(prompt) {}

int CJMWork::OnBegin() {
  m_pView->SetPromptText(m_szPrompt);
  return 1;
}

// The defaults report that nothing was done. A result of 0 makes Finish keep the points and
// Confirm keep the selection; 1 makes them clear both for the next use of the tool.
int CJMWork::OnNormal(std::vector<Point>&) { return 0; }
int CJMWork::OnOk(const std::vector<CGouJian*>&) { return 0; }

CJMCreateOutlineWork::CJMCreateOutlineWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kOutlineTool, 11, ID_JM_CREATE_OUTLINE, kSecondOption, -1,
              "请点击组成边坡断面的点,右键确认，按Esc键取消操作。") {}

int CJMCreateOutlineWork::OnNormal(std::vector<Point>& points) {
  // Fewer than two corners keep the tool waiting for more.
  return CreateOutline(points) || m_pModel->GetOutline() ? 1 : 0;
}

CJMDeleteOutlineWork::CJMDeleteOutlineWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kNoTool, 0, ID_JM_DELETE_OUTLINE, kSecondOption, static_cast<int>(Bit(kJMOutline)),
              "请选择需要删除的边坡断面, 右键确认，按Esc键取消操作。") {}

int CJMDeleteOutlineWork::OnOk(const std::vector<CGouJian*>& selection) { return DeleteAllIfSelected(selection); }

CJMMoveNodeWork::CJMMoveNodeWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kMoveNodeTool, 0, ID_JM_MOVE_NODES, kFirstOption,
              static_cast<int>(Bit(kJMNode)), "请选择要移动的节点,右键确认，按Esc键取消操作。") {}

// Ends the first of two stages. It returns 0 although all went well, because 1 would make Confirm
// clear the selection that OnNormal still needs.
int CJMMoveNodeWork::OnOk(const std::vector<CGouJian*>& selection) {
  if (selection.empty()) return 0;
  m_pView->m_bVectorStage = true;
  m_pView->m_aPicked.clear();
  m_pView->SetPromptText("鼠标左键点两点，确定移动的矢量");
  return 0;
}

int CJMMoveNodeWork::OnNormal(std::vector<Point>& pts) {
  if (!m_pView->m_bVectorStage || pts.size() < 2) return 0;
  std::vector<CJMJieDian*> nodes;
  for (CGouJian* g : m_pView->Selection())
    if (g->get_Gjlx() == kJMNode) nodes.push_back(static_cast<CJMJieDian*>(g));
  // The vector is the second point less the first: from (1000, 2000) to (1500, 1800) the nodes
  // move by (500, -200). It is read before the clearing below, because pts refers to the view's
  // own m_aPicked when Finish calls.
  MoveNodes(pts[1][0] - pts[0][0], pts[1][1] - pts[0][1], nodes);
  // Back to choosing nodes for the next move.
  m_pView->m_aPicked.clear();
  m_pView->m_aSelected.clear();
  m_pView->m_bVectorStage = false;
  m_pView->SetPromptText(m_szPrompt);
  // The points are already cleared here, so Finish has nothing left to do.
  return 0;
}

CJMDivideRegionWork::CJMDivideRegionWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kDivideTool, 11, ID_JM_DIVIDE, kSecondOption, 0,
              "请点击组成面的点,右键确认，按Esc键取消操作。") {}

int CJMDivideRegionWork::OnNormal(std::vector<Point>& pts) {
  if (pts.size() < 2) return 0;
  DivideRegions(pts);
  return 1;
}

CJMMergeRegionWork::CJMMergeRegionWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kMergeTool, 0, ID_JM_MERGE, kSecondOption, static_cast<int>(Bit(kJMSoil)),
              "请选择需要删除的面, 右键确认，按Esc键取消操作。") {}

int CJMMergeRegionWork::OnOk(const std::vector<CGouJian*>& selection) {
  // Merging takes at least two regions; with fewer, the selection stays and more can be added.
  if (selection.size() < 2) return 0;
  MergeRegions(selection);
  return 1;
}

CJMSetMaterialWork::CJMSetMaterialWork(CJMData& model, CJMView& view, int material)
    : CJMWork(model, view, CJMView::kSetMaterialTool, 0, -1, kSecondOption, static_cast<int>(Bit(kJMSoil)),
              "请选择设置土层参数的区域, 右键确认，按Esc键取消操作。"),
      m_nMaterial(material) {}

int CJMSetMaterialWork::OnOk(const std::vector<CGouJian*>& selection) {
  if (selection.empty()) return 0;
  SetRegionMaterial(selection, m_nMaterial);
  // The selection is cleared but the tool and its material stay, so further regions can be given
  // the same material.
  return 1;
}

CJMAddPhreaticWork::CJMAddPhreaticWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kPhreaticTool, 11, ID_JM_ADD_PHREATIC, kSecondOption, -1,
              "请点击组成浸润线的点,右键确认，按Esc键取消操作。") {}

int CJMAddPhreaticWork::OnNormal(std::vector<Point>& pts) {
  if (pts.size() < 2) return 0;
  AddPhreaticLine(pts);
  return 1;
}

CJMDeletePhreaticWork::CJMDeletePhreaticWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kNoTool, 0, ID_JM_DELETE_PHREATIC, kSecondOption,
              static_cast<int>(Bit(kJMPhreatic)), "请选择需要删除的浸润线, 右键确认，按Esc键取消操作。") {}

int CJMDeletePhreaticWork::OnOk(const std::vector<CGouJian*>& selection) { return DeleteSelectedPhreatic(selection); }

CJMAddLoadWork::CJMAddLoadWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kLoadTool, 3, ID_JM_ADD_LOAD, kSecondOption, -1,
              "请点击分布荷载的起始点和终止点,右键确认，按Esc键取消操作。") {}

int CJMAddLoadWork::OnNormal(std::vector<Point>& pts) {
  if (pts.size() != 2) return 0;
  // A copy is needed: pts refers to the view's m_aPicked, which the next step empties.
  const std::vector<Point> ends = pts;
  // The points go before the dialog runs, so they are not drawn under it.
  m_pView->m_aPicked.clear();
  // The load enters the model before its values are asked for. If none could be made, EditNewLoad
  // gets null and opens no dialog.
  EditNewLoad(*m_pModel, AddDistributedLoad(ends));
  return 1;
}

CJMDeleteLoadWork::CJMDeleteLoadWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kDeleteLoadTool, 0, ID_JM_DELETE_LOAD, kSecondOption,
              static_cast<int>(Bit(kJMLoad)), "请选择需要删除的分布荷载, 右键确认，按Esc键取消操作。") {}

int CJMDeleteLoadWork::OnOk(const std::vector<CGouJian*>& selection) {
  if (selection.empty()) return 0;
  DeleteSelected(selection);
  return 1;
}

// Construction already acts on the view and the model, so it has to come after StartTool's Cancel,
// which resets m_bPointEntry to 0.
CJMAddAnchorWork::CJMAddAnchorWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kAnchorTool, 3, ID_JM_ADD_ANCHOR, kFirstOption, -1, "请指定锚杆的两个端点。") {
  // The anchor's head is entered as a load's ends are: with the mark, on the outline.
  if (!view.m_bStepping) view.PrepareLoadEntry();
  model.m_bPointEntry = 1;
}

// Runs after each picked point. Once the head is set the mark goes, as the second point is picked
// freely.
void CJMAddAnchorWork::OnTemp() {
  if (m_pView->m_aPicked.size() != 1) return;
  m_pView->m_bOffset = 0;
  m_pView->SwitchCursor();
}

int CJMAddAnchorWork::OnNormal(std::vector<Point>& pts) {
  if (pts.size() != 2) return 0;
  AddAnchor(pts);
  m_pView->m_aPicked.clear();
  // The drawing kit takes F9 after an anchor as after any two-point entry.
  m_pView->OnKeyDown(0x78, 1, 0);
  return 1;
}

CJMDeleteAnchorWork::CJMDeleteAnchorWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kDeleteAnchorTool, 0, ID_JM_DELETE_ANCHOR, kSecondOption,
              static_cast<int>(Bit(kJMAnchor)), "请选择需要删除的锚杆, 右键确认，按Esc键取消操作。") {}

int CJMDeleteAnchorWork::OnOk(const std::vector<CGouJian*>& selection) {
  if (selection.empty()) return 0;
  DeleteSelected(selection);
  return 1;
}

CJMMeasureWork::CJMMeasureWork(CJMData& model, CJMView& view)
    : CJMWork(model, view, CJMView::kMeasureTool, 3, -1, kFirstOption, 0, "请指定要计算距离的两个点。") {}

int CJMMeasureWork::OnNormal(std::vector<Point>& pts) {
  if (pts.size() != 2) return 0;
  // Drawing units are millimetres and the report is in metres. Points (0, 0) and (3000, 4000) give
  // a distance of 5.000, with Δx 3.000 and Δy 4.000; both differences keep their sign.
  const double x1 = pts[0][0] * 0.001, y1 = pts[0][1] * 0.001, x2 = pts[1][0] * 0.001, y2 = pts[1][1] * 0.001;
  const double dx = x2 - x1, dy = y2 - y1;
  tell_error1(6, "测量结果：\n点1:  (%.3f, %.3f)\n点2:  (%.3f, %.3f)\n距离  =  \t%.3f (m)\nΔx  =  \t%.3f (m)\nΔy  =  \t%.3f (m)\n",
              x1, y1, x2, y2, std::hypot(dx, dy), dx, dy);
  return 1;
}

namespace {
std::shared_ptr<CJMWork> NewWork(CJMView::Tool t, CJMData& d, CJMView& v) {
  switch (t) {
    case CJMView::kOutlineTool: return std::make_shared<CJMCreateOutlineWork>(d, v);
    case CJMView::kDivideTool: return std::make_shared<CJMDivideRegionWork>(d, v);
    case CJMView::kPhreaticTool: return std::make_shared<CJMAddPhreaticWork>(d, v);
    case CJMView::kLoadTool: return std::make_shared<CJMAddLoadWork>(d, v);
    case CJMView::kAnchorTool: return std::make_shared<CJMAddAnchorWork>(d, v);
    case CJMView::kMeasureTool: return std::make_shared<CJMMeasureWork>(d, v);
    case CJMView::kMoveNodeTool: return std::make_shared<CJMMoveNodeWork>(d, v);
    case CJMView::kMergeTool: return std::make_shared<CJMMergeRegionWork>(d, v);
    case CJMView::kSetMaterialTool: return std::make_shared<CJMSetMaterialWork>(d, v);
    case CJMView::kDeleteLoadTool: return std::make_shared<CJMDeleteLoadWork>(d, v);
    case CJMView::kDeleteAnchorTool: return std::make_shared<CJMDeleteAnchorWork>(d, v);
    // No work is made for kNoTool or an unlisted tool, and StartTool then falls back to kNoTool.
    default: return nullptr;
  }
}
}  // namespace

void CJMView::StartTool(Tool t, const char* prompt) {
  // Recorded before Cancel wipes the tool and its points, since the anchor tool's constructor
  // reads it to decide about the mark.
  m_bStepping = m_nTool != kNoTool && !m_aPicked.empty();
  Cancel();
  m_pWork = NewWork(t, *m_pModel, *this);
  m_nTool = m_pWork ? t : kNoTool;
  // A prompt passed in replaces the tool's own, which OnBegin would set.
  if (prompt) SetPromptText(prompt);
  else if (m_pWork) m_pWork->OnBegin();
}

void CJMView::StartSetMaterial(int material) {
  m_pModel->m_Setting.bNodes = m_pModel->m_Setting.bLines = m_pModel->m_Setting.bRegions = 1;
  // Picking regions starts on rebuilt components, as every tool does.
  m_pModel->ReGenAll();
  StartTool(kSetMaterialTool, nullptr);
  m_nMaterial = material;
  // NewWork cannot pass the material on, so it is put into the new tool afterwards.
  if (auto* w = dynamic_cast<CJMSetMaterialWork*>(m_pWork.get())) w->m_nMaterial = material;
  Invalidate();
}

// A press goes one of three ways: to the base class without a tool, to the selection for a
// selecting tool, or into the list of picked points. A selecting tool in its vector stage takes
// points too.
void CJMView::OnLButtonDown(UINT flags, CPoint point) {
  if (m_nTool == kNoTool) {
    CDtView::OnLButtonDown(flags, point);
    return;
  }
  if (m_pWork && m_pWork->Selects() && !m_bVectorStage) {
    // A click picks the component under it, or gives it up when it was picked already.
    m_bSelectPress = true;
    m_ptPress = point;
    // The window may be let go beyond the view's edge: the view keeps the
    // mouse until then, as its other drags do.
    if (m_hWnd) SetCapture();
    // Remembers the component this press toggled, so that OnLButtonUp can take it back if the
    // press turns into a drag. 0 stands for none.
    m_nPressToggled = 0;
    if (CGouJian* g = ComponentAt(point, static_cast<unsigned>(m_pWork->m_nFilter))) {
      auto at = std::find(m_aSelected.begin(), m_aSelected.end(), g->GetID());
      if (at == m_aSelected.end()) m_aSelected.push_back(g->GetID());
      else m_aSelected.erase(at);
      m_nPressToggled = g->GetID();
    }
    Invalidate();
    return;
  }
  m_aPicked.push_back(PickAt(point));
  // Called after the point is stored, so the tool sees the new count.
  if (m_pWork) m_pWork->OnTemp();
  // The two-point tools finish on their second point.
  if ((m_nTool == kLoadTool || m_nTool == kAnchorTool || m_nTool == kMeasureTool || m_bVectorStage) &&
      m_aPicked.size() == 2)
    Finish();
  Invalidate();
}

void CJMView::OnLButtonUp(UINT flags, CPoint point) {
  const bool pressed = m_bSelectPress;
  // The flag falls before any early return, so a release without a press of its own never counts
  // as a selection.
  m_bSelectPress = false;
  if (pressed && m_hWnd) ReleaseCapture();
  if (!pressed || !m_pWork || !m_pWork->Selects() || m_bVectorStage ||
      (std::abs(point.x - m_ptPress.x) < kDragPixels && std::abs(point.y - m_ptPress.y) < kDragPixels)) {
    CDtView::OnLButtonUp(flags, point);
    return;
  }
  // The press became a rectangle: its click counts for nothing.
  if (m_nPressToggled) {
    // Toggling the same id once more restores the state from before the press, whether it was
    // added or removed.
    auto at = std::find(m_aSelected.begin(), m_aSelected.end(), m_nPressToggled);
    if (at == m_aSelected.end()) m_aSelected.push_back(m_nPressToggled);
    else m_aSelected.erase(at);
  }
  // The rectangle only adds: components already selected stay so and get no second entry.
  for (CGouJian* g : ComponentsIn(m_ptPress, point, static_cast<unsigned>(m_pWork->m_nFilter)))
    if (std::find(m_aSelected.begin(), m_aSelected.end(), g->GetID()) == m_aSelected.end())
      m_aSelected.push_back(g->GetID());
  Invalidate();
}

void CJMView::OnRButtonDown(UINT flags, CPoint point) {
  if (m_nTool == kNoTool) {
    CDtView::OnRButtonDown(flags, point);
    return;
  }
  // The right button ends a round: it confirms a selection or finishes a point list. In the vector
  // stage it does nothing, because the second left click ends that.
  if (m_pWork && m_pWork->Selects() && !m_bVectorStage) Confirm();
  else if (!m_bVectorStage) Finish();
  Invalidate();
}

void CJMView::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (ch == VK_ESCAPE && m_nTool != kNoTool) {
    Cancel();
    Invalidate();
    return;
  }
  CDtView::OnKeyDown(ch, repeat, flags);
}

void CJMView::OnMouseMove(UINT flags, CPoint point) {
  CDtView::OnMouseMove(flags, point);
  m_bPointerIn = true;
  // The mark is painted in OnDraw and so needs a repaint to follow the pointer. The base class
  // call limits that to this view.
  if (m_bOffset && m_hWnd) CDtView::Invalidate(FALSE);
  if (!m_bMovingCoordinates) return;
  if (!m_tip.CreateTip()) return;
  CString first;
  const Point at = GetCurrentPoint();
  first.Format("%.3f, %.3f", at[0] * 0.001, at[1] * 0.001);
  m_tip.SetTexts(first, TipDistances(at[0], at[1]));
  CPoint screen = point;
  ClientToScreen(&screen);
  m_tip.ShowAt(screen);
}

// Measures from the last picked point and gives an empty text before there is one.
CString CJMView::TipDistances(float x, float y) const {
  CString text;
  if (m_aPicked.empty()) return text;
  const Point& last = m_aPicked.back();
  const double dx = (x - last[0]) * 0.001, dy = (y - last[1]) * 0.001, d = std::hypot(dx, dy);
  const bool twoPoint = m_nTool == kLoadTool || m_nTool == kAnchorTool || m_nTool == kMeasureTool || m_bVectorStage;
  const bool polyline = m_nTool == kOutlineTool || m_nTool == kDivideTool || m_nTool == kPhreaticTool;
  if (twoPoint && m_aPicked.size() == 1)
    text.Format("Δx  =  %.3f\nΔy  =  %.3f\nd    =  %.3f", dx, dy, d);
  else if (polyline)
    text.Format("正在绘制第%d段线段\n  Δx  =  %.3f\n  Δy  =  %.3f\n  d    =  %.3f", int(m_aPicked.size()), dx, dy, d);
  return text;
}

// ---- coordinate tip ----------------------------------------------------------------

// Like a tooltip: over every window, never taking the focus from the view,
// and out of the task bar.
BOOL CJMTipWnd::CreateTip() {
  // May be called on each mouse move: an existing window is kept and reported as success.
  if (m_hWnd) return TRUE;
  m_bitmap = EditorBitmap(m_nBitmap);
  if (m_bitmap.isNull()) return FALSE;
  if (!Create(nullptr, nullptr, 0, CRect(0, 0, m_nWidth, m_nHeight), nullptr, 0)) return FALSE;
  // Qt hides a window when its flags change, so the flags are set before the window is shown.
  m_hWnd->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  m_hWnd->setAttribute(Qt::WA_ShowWithoutActivating);
  m_hWnd->setFocusPolicy(Qt::NoFocus);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    m_hWnd->move(screen->geometry().center() - QPoint(m_nWidth / 2, m_nHeight / 2));
  ShowWindow(SW_SHOW);
  SetTimer(1, m_nTimer);
  return TRUE;
}

// An unknown id gives a null image, which CreateTip takes as failure.
QImage EditorBitmap(UINT id) {
  if (id == 128) return EditorIconPicture();
  if (id != 155) return QImage();
  // The tip's ground: pale yellow, lighter at the top, a little darker at the bottom.
  QImage picture(100, 20, QImage::Format_RGB32);
  // Only blue changes: it falls from 235 in the top row to 216 in row 19.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(255, 255, 235 - y));
  return picture;
}

void CJMTipWnd::SetTexts(const CString& first, const CString& second) {
  m_strFirst = first;
  m_strSecond = second;
  // One pixel is enough, as the image only provides a device context to measure with. The font
  // must be the one OnPaint uses, or the text will not fit the window.
  QImage probe(1, 1, QImage::Format_RGB32);
  CDC dc(&probe);
  CFont font;
  font.CreateFont(15, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  dc.SelectObject(&font);
  const CSize one = dc.GetTextExtent(first);
  m_nWidth = one.cx + 9;
  m_nHeight = one.cy + 7;
  if (!second.IsEmpty()) {
    int widest = 0, lines = 0, lineHeight = int(one.cy);
    std::string all(second.GetString());
    // Walks the lines between breaks. For "a\nb" the starts are 0 and 2, and the next, 4, is past
    // the size of 3 and ends the loop after two lines. A trailing break counts as one more, empty
    // line.
    for (size_t at = 0; at <= all.size();) {
      const size_t end = std::min(all.find('\n', at), all.size());
      const CSize size = dc.GetTextExtent(all.substr(at, end - at).c_str());
      at = end + 1;
      widest = std::max(widest, int(size.cx));
      lineHeight = std::max(lineHeight, int(size.cy));
      ++lines;
    }
    m_nWidth = std::max(m_nWidth, widest + 9);
    // With text 15 pixels high the first line needs 22, and three more lines add 3 * 15 + 7 = 52,
    // which makes 74.
    m_nHeight += lines * lineHeight + 7;
  }
}

void CJMTipWnd::ShowAt(CPoint anchor) {
  m_nX = anchor.x, m_nY = anchor.y;
  // The shift of 16 pixels keeps the tip from lying under the pointer.
  MoveWindow(m_nX + 16, m_nY + 16, m_nWidth, m_nHeight);
  if (!IsWindowVisible()) ShowWindow(SW_SHOW);
  Invalidate();
}

void CJMTipWnd::OnPaint() {
  CPaintDC dc(this);
  // The ground picture is stretched to the tip's current size.
  if (QPainter* p = dc.GetPainter()) p->drawImage(QRect(0, 0, m_nWidth, m_nHeight), m_bitmap);
  CFont font;
  font.CreateFont(15, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  CRect first(4, 3, m_nWidth - 5, 18);
  dc.DrawText(m_strFirst, &first, DT_LEFT | DT_SINGLELINE);
  CPen pen(PS_SOLID, 1, 0xA0A0A0);
  CPen* oldPen = dc.SelectObject(&pen);
  int bottom = 18;
  if (!m_strSecond.IsEmpty()) {
    dc.MoveTo(0, 21);
    dc.LineTo(m_nWidth, 21);
    dc.SetTextColor(0x5A5A5A);
    CRect second(4, 25, m_nWidth - 5, m_nHeight - 4);
    dc.DrawText(m_strSecond, &second, DT_LEFT);
    bottom = m_nHeight - 4;
  }
  dc.MoveTo(0, bottom + 3);
  dc.LineTo(m_nWidth - 1, bottom + 3);
  dc.LineTo(m_nWidth - 1, 0);
  dc.SelectObject(oldPen);
  dc.SelectObject(old);
}

// A click or a key on the tip puts it away until ShowAt brings it back with the next pointer move
// over the view.
void CJMTipWnd::OnLButtonDown(UINT, CPoint) { ShowWindow(SW_HIDE); }
void CJMTipWnd::OnRButtonDown(UINT, CPoint) { ShowWindow(SW_HIDE); }
void CJMTipWnd::OnKeyDown(UINT, UINT, UINT) { ShowWindow(SW_HIDE); }

void CJMView::OnShowCoordinate(float x, float y, const CString& text) {
  CDtView::OnShowCoordinate(x, y, text);
  ShowLocate();
}

void CJMView::ShowLocate() {
  const Point at = GetCurrentPoint();
  m_strLocation.Format(" (%.3f, %.3f) m", at[0] * m_nUnit * 0.001, at[1] * m_nUnit * 0.001);
  // A view outside the main frame still updates m_strLocation; only the status pane is skipped.
  auto* child = dynamic_cast<CMDIChildWnd*>(GetParentFrame());
  if (auto* frame = child ? dynamic_cast<CMainFrame*>(child->GetMDIFrame()) : nullptr)
    frame->m_wndStatusBar.SetPaneText(2, m_strLocation);
}

// Brings the view back to having no tool. The work is told before it is released, and the cursor
// mark's switch m_bOffset is left as it is.
void CJMView::Cancel() {
  if (m_pWork) m_pWork->OnCancel();
  m_pWork.reset();
  m_nTool = kNoTool;
  m_aPicked.clear();
  m_aSelected.clear();
  m_bVectorStage = false;
  m_pModel->m_bPointEntry = 0;
  SetPromptText("");
}

// The selection of a selecting tool is confirmed; the tool stays for the next one.
void CJMView::Confirm() {
  // The local pointer keeps the work alive while OnOk runs, even if something it sets off replaces
  // m_pWork.
  const std::shared_ptr<CJMWork> work = m_pWork;
  if (!work || !work->OnOk(Selection())) return;
  m_aSelected.clear();
  m_pModel->UpdateOutlineFlag();
}

void CJMView::Finish() {
  // Held for the same reason: the load tool runs a dialog inside OnNormal, and its messages can
  // reach the view.
  const std::shared_ptr<CJMWork> work = m_pWork;
  if (!work || !work->OnNormal(m_aPicked)) return;
  // A point tool stays for the next drawing until Esc or another command ends it.
  m_aPicked.clear();
}

CString CJMView::WorkFile(const char* name) const {
  // An empty work path leaves the bare file name; otherwise exactly one "/" is ensured, so "/work"
  // gives "/work/cnzwd.wd3".
  CString path = m_strWorkPath;
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += "/";
  return path + name;
}

// Serves both the look of menus and buttons and the check in OnEditorCommand, so a shortcut key
// cannot run what the menu shows as disabled.
BOOL CJMView::IsCommandEnabled(UINT id) const {
  const CJMData& d = *m_pModel;
  switch (id) {
    // A model takes one outline at a time, and most of the other drawing commands wait for it.
    case ID_JM_CREATE_OUTLINE: return !d.m_bHasOutline;
    case ID_JM_DELETE_OUTLINE:
    case ID_JM_DIVIDE:
    case ID_JM_MERGE:
    case ID_JM_ADD_PHREATIC:
    case ID_JM_DELETE_PHREATIC:
    case ID_JM_ADD_LOAD:
    case ID_JM_ADD_ANCHOR: return d.m_bHasOutline;
    case ID_JM_DELETE_LOAD: return d.m_bHasOutline && d.HasLoads();
    case ID_JM_DELETE_ANCHOR: return d.m_bHasOutline && d.HasAnchors();
    case ID_JM_UNDO: return d.CanUndo() > 0;
    case ID_JM_REDO: return d.CanRedo() > 0;
    // The reinforcement types keep their construction values: their table is shown nowhere.
    case ID_JM_REINFORCEMENTS: return FALSE;
    case ID_JM_EXPORT:
    case ID_JM_MATERIALS:
    case ID_JM_MEASURE:
    case ID_JM_MOVE_NODES:
    case ID_JM_RULER:
    case ID_JM_LEGEND:
    case ID_JM_MOVING_COORDINATES:
    case ID_JM_CATCH_GRID:
    case ID_JM_CATCH_NODES:
    case ID_JM_CATCH_LINES:
    case ID_JM_BACKGROUND: return TRUE;
    default: return FALSE;
  }
}

void CJMView::OnUpdateEditorCommand(CCmdUI* ui) {
  ui->Enable(IsCommandEnabled(ui->m_nID));
  if (ui->m_nID == ID_JM_RULER) ui->SetCheck(m_pModel->m_Setting.bRuler);
  if (ui->m_nID == ID_JM_LEGEND) ui->SetCheck(m_pModel->m_Setting.bLegend);
  if (ui->m_nID == ID_JM_BACKGROUND) ui->SetCheck(m_pModel->m_BeiJing.m_bShow);
  if (ui->m_nID == ID_JM_MOVING_COORDINATES) ui->SetCheck(m_bMovingCoordinates);
  if (ui->m_nID == ID_JM_CATCH_GRID) ui->SetCheck((m_nCatchFlags & kCatchGrid) != 0);
  if (ui->m_nID == ID_JM_CATCH_NODES) ui->SetCheck((m_nCatchFlags & kCatchNodes) != 0);
  if (ui->m_nID == ID_JM_CATCH_LINES) ui->SetCheck((m_nCatchFlags & kCatchLines) != 0);
}

void CJMView::OnEditorCommand(UINT id) {
  if (!IsCommandEnabled(id)) return;
  CJMData& d = *m_pModel;
  // A tool starts on components that have rebuilt what they derive, and on a fresh picture.
  auto regenerated = [&](Tool t) {
    d.ReGenAll();
    Invalidate();
    StartTool(t, nullptr);
  };
  // Drawing tools show the nodes, lines and regions they work on.
  auto tool = [&](Tool t) {
    // Written into the model's settings, so the other views of the same model show them too.
    d.m_Setting.bNodes = d.m_Setting.bLines = d.m_Setting.bRegions = 1;
    regenerated(t);
  };
  switch (id) {
    case ID_JM_CREATE_OUTLINE: tool(kOutlineTool); break;
    case ID_JM_DIVIDE: tool(kDivideTool); break;
    case ID_JM_MERGE: tool(kMergeTool); break;
    case ID_JM_MOVE_NODES: tool(kMoveNodeTool); break;
    case ID_JM_ADD_PHREATIC: tool(kPhreaticTool); break;
    case ID_JM_ADD_LOAD: {
      // A tool half way through its points keeps the switch as it is.
      const bool stepping = m_nTool != kNoTool && !m_aPicked.empty();
      // Starting the tool runs Cancel, which empties the points and resets m_bPointEntry. So
      // stepping is read before this call and the flag is set after it.
      tool(kLoadTool);
      if (!stepping) PrepareLoadEntry();
      d.m_bPointEntry = 1;
      break;
    }
    case ID_JM_DELETE_LOAD: regenerated(kDeleteLoadTool); break;
    case ID_JM_ADD_ANCHOR: tool(kAnchorTool); break;
    case ID_JM_DELETE_ANCHOR:
      m_bOffset = 0;
      SwitchCursor();
      regenerated(kDeleteAnchorTool);
      break;
    case ID_JM_MEASURE: StartTool(kMeasureTool, nullptr); break;
    // Both delete at once, without a selection: their tools are made only to do it.
    case ID_JM_DELETE_OUTLINE:
      // The running tool goes first, as its points and selection belong to the components about to
      // be removed.
      Cancel();
      CJMDeleteOutlineWork(d, *this).DeleteAll();
      break;
    case ID_JM_DELETE_PHREATIC:
      Cancel();
      CJMDeletePhreaticWork(d, *this).DeletePhreaticLine();
      break;
    // A running tool goes on after an undo or a redo; an undo gives up what it had selected.
    case ID_JM_UNDO:
      m_aSelected.clear();
      d.Undo();
      break;
    case ID_JM_REDO: d.Redo(); break;
    case ID_JM_MATERIALS:
      // Made on first use and then kept by the view, which its callbacks capture. Closing it only
      // hides it.
      if (!m_pMaterialDlg) {
        m_pMaterialDlg = std::make_unique<CDlgCaiLiao>(&d);
        m_pMaterialDlg->m_onPickRegions = [this](int material) { StartSetMaterial(material); };
        // Without this the tool for setting materials would go on after its dialog has gone.
        m_pMaterialDlg->m_onHide = [this] {
          Cancel();
          Invalidate();
        };
        m_pMaterialDlg->Create(CDlgCaiLiao::IDD, this);
      }
      m_pMaterialDlg->ShowWindow(SW_SHOW);
      m_pMaterialDlg->BringWindowToTop();
      break;
    case ID_JM_REINFORCEMENTS:
      if (!m_pReinforcementDlg) {
        m_pReinforcementDlg = std::make_unique<CDlgJinDai>(&d);
        m_pReinforcementDlg->Create(CDlgJinDai::IDD, this);
      }
      m_pReinforcementDlg->ShowWindow(SW_SHOW);
      break;
    case ID_JM_RULER: d.m_Setting.bRuler = !d.m_Setting.bRuler; break;
    case ID_JM_LEGEND: d.m_Setting.bLegend = !d.m_Setting.bLegend; break;
    case ID_JM_BACKGROUND: d.m_BeiJing.m_bShow = !d.m_BeiJing.m_bShow; break;
    // XOR flips this one switch and leaves the other catching flags alone.
    case ID_JM_CATCH_GRID: m_nCatchFlags ^= kCatchGrid; break;
    case ID_JM_CATCH_NODES: m_nCatchFlags ^= kCatchNodes; break;
    case ID_JM_CATCH_LINES: m_nCatchFlags ^= kCatchLines; break;
    case ID_JM_MOVING_COORDINATES:
      m_bMovingCoordinates = !m_bMovingCoordinates;
      // Pointer moves no longer update the tip once this is off, so a visible one is hidden here.
      if (!m_bMovingCoordinates && m_tip.m_hWnd) m_tip.ShowWindow(SW_HIDE);
      break;
    case ID_JM_EXPORT: d.ExportSlipcalModel(WorkFile("cnzwd.wd3")); break;
    default: break;
  }
  Invalidate();
}

namespace {
constexpr const char* kCtmdFilter = "岩土图形数据(*.ctmd)|*.ctmd||";
}

// The model files are the project's: the dialogs start in the work folder,
// not wherever the process happened to be started.
void CJMView::OnFileOpen() {
  CFileDialog dlg(TRUE, "ctmd", "*.ctmd", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kCtmdFilter, this);
  dlg.m_ofn.lpstrInitialDir = m_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  // The tool ends before the load replaces the components its points and selection refer to. A
  // cancelled dialog leaves it running.
  Cancel();
  m_pModel->LoadctmdFile(dlg.GetPathName());
  Invalidate();
}

void CJMView::OnFileSave() {
  CFileDialog dlg(FALSE, "ctmd", "*.ctmd", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kCtmdFilter, this);
  dlg.m_ofn.lpstrInitialDir = m_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  m_pModel->SavectmdFile(dlg.GetPathName());
}

// ---- main frame --------------------------------------------------------------------

void CJMAboutDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "关于 Cuttingmend";
  l.absolute = true;
  l.size = CSize(320, 130);
  l.Place(CtlKind::Custom, kIconControl, "", CRect(16, 16, 48, 48)).factory = [](CWnd*, QWidget* host) -> CWnd* {
    auto* label = new QLabel(host);
    label->setPixmap(QPixmap::fromImage(EditorBitmap(128)));
    auto* wnd = new CWnd;
    wnd->Attach(label, false);
    // The wrapper object lives exactly as long as the label: when Qt destroys the label, the
    // wrapper is deleted with it.
    QObject::connect(label, &QObject::destroyed, [wnd] { delete wnd; });
    return wnd;
  };
  l.Place(CtlKind::Static, IDC_STATIC, "Cuttingmend 1.0 版", CRect(60, 16, 300, 40));
  l.Place(CtlKind::Static, IDC_STATIC, "边坡断面图形编辑", CRect(60, 44, 300, 68));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(210, 86, 300, 116));
}

BEGIN_MESSAGE_MAP(cuttingmend::CMainFrame, CMDIFrameWnd)
ON_COMMAND(ID_APP_ABOUT, OnAbout)
ON_COMMAND(ID_JM_RETURN, OnReturn)
END_MESSAGE_MAP()

void CJMFrame::OnSize(UINT type, int cx, int cy) {
  CMDIChildWnd::OnSize(type, cx, cy);
  // The drawing always fills the main window.
  if (m_hWnd && !m_hWnd->isMaximized()) MDIMaximize();
}

namespace {

// An empty pair of braces stands for a separator. The key after "\t" is only text; the keys
// themselves are bound in the main frame's constructor.
CMenuTable EditorMenu() {
  return {
      // Another view comes from the main window's Ctrl+N, or from its own menu once no child is open.
      {"文件", {{"打开\tCtrl+O", ID_JM_OPEN}, {"保存\tCtrl+S", ID_JM_SAVE},
                {"另存为...", ID_FILE_SAVE_AS}, {}, {"打印...\tCtrl+P", ID_FILE_PRINT},
                {"打印预览", ID_FILE_PRINT_PREVIEW}, {"打印设置...", ID_FILE_PRINT_SETUP}, {}, {"退出", ID_APP_EXIT}}},
      {"边界", {{"创建边坡断面", ID_JM_CREATE_OUTLINE}, {"删除边坡断面", ID_JM_DELETE_OUTLINE},
                {"划分材料边界", ID_JM_DIVIDE}, {"合并材料边界", ID_JM_MERGE}}},
      {"编辑", {{"移动节点", ID_JM_MOVE_NODES}, {"测量两点间距离\tCtrl+M", ID_JM_MEASURE},
                {"撤消\tCtrl+Z", ID_JM_UNDO}, {"重复\tCtrl+Y", ID_JM_REDO}}},
      {"水位", {{"添加浸润线", ID_JM_ADD_PHREATIC}, {"删除浸润线", ID_JM_DELETE_PHREATIC}}},
      {"荷载", {{"添加分布荷载", ID_JM_ADD_LOAD}, {"删除分布荷载", ID_JM_DELETE_LOAD}}},
      {"加筋", {{"添加锚杆", ID_JM_ADD_ANCHOR}, {"删除锚杆", ID_JM_DELETE_ANCHOR}}},
      {"材料", {{"岩土材料定义...", ID_JM_MATERIALS}, {"筋带材料定义...", ID_JM_REINFORCEMENTS}}},
      {"设置", {{"显示标尺", ID_JM_RULER}, {"显示土层示例", ID_JM_LEGEND}, {"显示背景点", ID_JM_BACKGROUND},
                {"捕捉背景点", ID_JM_CATCH_GRID}, {"捕捉节点", ID_JM_CATCH_NODES}, {"捕捉连线", ID_JM_CATCH_LINES},
                {"显示移动坐标", ID_JM_MOVING_COORDINATES}}},
      {"分析", {{"导出稳定数据", ID_JM_EXPORT}, {"返回稳定分析界面", ID_JM_RETURN}}},
      {"帮助", {{"关于 Cuttingmend...", ID_APP_ABOUT}}},
  };
}

}  // namespace

CMultiDocTemplate* AddEditorTemplate(CWinApp& app) {
  auto* tmpl = new CMultiDocTemplate(131, RUNTIME_CLASS(CJMDoc), RUNTIME_CLASS(CJMFrame), RUNTIME_CLASS(CJMView));
  tmpl->SetMenuTable(EditorMenu());
  app.AddDocTemplate(tmpl);
  return tmpl;
}

// Gives null when no child is open or the active view is of another class.
CJMView* CMainFrame::GetView() const { return dynamic_cast<CJMView*>(GetActiveView()); }

void CMainFrame::OnAbout() {
  CJMAboutDlg about;
  about.DoModal();
}

// The slope program takes the file's presence as the sign of a hand-back, so an
// old copy goes first and a failed export keeps the editor open.
void CMainFrame::OnReturn() {
  CJMData& d = *G_pJMDataHolder->m_pData;
  CString path = G_strWorkPath;
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += "/";
  path += "toslipcal.wd3";
  std::remove(path);
  // Without an outline nothing is exported, and the editor closes with no file left behind.
  if (d.m_bHasOutline && !d.ExportSlipcalModel(path)) return;
  // Posted and not called, so the window closes only after this handler has returned.
  PostMessage(WM_CLOSE, 0, 0);
}

// Menu 128, shown while no child is open: the class library's file, edit, view
// and help entries and the export; what needs a view stays disabled there.
CMainFrame::CMainFrame() {
  SetTitle("Cuttingmend");
  SetMenuTable({
      {"文件", {{"新建\tCtrl+N", ID_FILE_NEW}, {"打开...\tCtrl+O", ID_FILE_OPEN}, {}, {"打印设置...", ID_FILE_PRINT_SETUP},
                {}, {"退出", ID_APP_EXIT}}},
      {"编辑", {{"撤消\tCtrl+Z", ID_EDIT_UNDO}, {}, {"剪切\tCtrl+X", ID_EDIT_CUT}, {"复制\tCtrl+C", ID_EDIT_COPY},
                {"粘贴\tCtrl+V", ID_EDIT_PASTE}}},
      {"查看", {{"工具栏", ID_VIEW_TOOLBAR}, {"状态栏", ID_VIEW_STATUS_BAR}}},
      {"分析", {{"导出稳定数据", ID_JM_EXPORT}}},
      {"帮助", {{"关于 Cuttingmend...", ID_APP_ABOUT}}},
  });
  // The keys send the editor's own ids for open, save, undo and redo, which the view handles, so
  // they need an open view to act.
  SetAccelerators({{"Ctrl+N", ID_FILE_NEW}, {"Ctrl+O", ID_JM_OPEN}, {"Ctrl+S", ID_JM_SAVE}, {"Ctrl+P", ID_FILE_PRINT}, {"Ctrl+Z", ID_JM_UNDO}, {"Ctrl+Y", ID_JM_REDO}, {"Ctrl+M", ID_JM_MEASURE}});
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
  // A result of -1 from here or from the failures below stops the creation of the window.
  if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
  m_hWnd->setWindowIcon(QIcon(QPixmap::fromImage(EditorBitmap(128))));
  struct Button {
    UINT id;
    const char* tip;
  };
  static const Button fileButtons[] = {{ID_JM_OPEN, "打开"}, {ID_JM_SAVE, "保存"}, {ID_APP_ABOUT, "关于"}};
  static const Button editButtons[] = {
      {ID_JM_CREATE_OUTLINE, "创建边坡断面"}, {ID_JM_DELETE_OUTLINE, "删除边坡断面"},
      {ID_JM_DIVIDE, "划分材料边界"},         {ID_JM_MERGE, "合并材料边界"},
      {ID_JM_ADD_PHREATIC, "添加浸润线"},     {ID_JM_DELETE_PHREATIC, "删除浸润线"},
      {ID_JM_ADD_LOAD, "添加分布荷载"},       {ID_JM_DELETE_LOAD, "删除分布荷载"},
      {ID_JM_ADD_ANCHOR, "添加锚杆"},         {ID_JM_DELETE_ANCHOR, "删除锚杆"},
      {ID_JM_MATERIALS, "岩土材料"},          {ID_JM_REINFORCEMENTS, "筋带材料"},
      {ID_JM_RULER, "标尺"},                  {ID_JM_BACKGROUND, "背景点"},
      {ID_JM_MOVING_COORDINATES, "移动坐标"}, {ID_JM_RETURN, "返回稳定分析界面"}};
  // Makes one bar from a button table. The buttons must be set before their texts, tips and
  // pictures, which are attached by id, and n must equal the table's length.
  auto build = [](CToolBar& bar, CWnd* parent, UINT barId, const Button* buttons, int n) {
    std::vector<UINT> ids;
    for (int i = 0; i < n; ++i) ids.push_back(buttons[i].id);
    if (!bar.CreateEx(parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), barId) ||
        !bar.SetButtons(ids.data(), n))
      return false;
    bar.SetSizes(CSize(23, 22), CSize(16, 16));
    for (int i = 0; i < n; ++i) {
      // The words name the button to the tip and to screen readers; the bar shows the picture.
      bar.SetButtonText(buttons[i].id, buttons[i].tip);
      bar.SetButtonTip(buttons[i].id, buttons[i].tip);
      if (QAction* a = bar.GetButtonAction(buttons[i].id)) a->setIcon(EditorButtonPicture(buttons[i].id));
    }
    return true;
  };
  // The file bar is the one the toolbar switch of the view menu shows and hides.
  if (!build(m_wndFileBar, this, ID_VIEW_TOOLBAR, fileButtons, 3) || !build(m_wndEditBar, this, 144, editButtons, 16))
    return -1;
  // Both dock on any side; at the top the edit bar stands to the right of the file bar.
  m_wndFileBar.EnableDocking(CBRS_ALIGN_ANY);
  m_wndEditBar.EnableDocking(CBRS_ALIGN_ANY);
  // The frame and both bars have to allow docking before the bars are docked.
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndFileBar, AFX_IDW_DOCKBAR_TOP);
  DockControlBar(&m_wndEditBar, AFX_IDW_DOCKBAR_TOP);
  // The message pane, then one of 60 pixels and the pointer's place.
  static const UINT panes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
  if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(panes, 3)) return -1;
  m_wndStatusBar.SetPaneInfo(1, 0, SBPS_NORMAL, 60);
  // Pane 2 is where ShowLocate writes the pointer's position.
  m_wndStatusBar.SetPaneInfo(2, 0, SBPS_NORMAL, 180);
  return 0;
}
