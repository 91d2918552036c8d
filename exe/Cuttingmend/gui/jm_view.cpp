#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/geometry.h"
#include "mfc/gui/dialog.h"
#include "gui/JMGrids.h"
#include "gui/JMView.h"

BEGIN_MESSAGE_MAP(CJMView, CDtView)
ON_COMMAND_RANGE(ID_JM_CREATE_OUTLINE, ID_JM_RETURN, OnEditorCommand)
ON_COMMAND_RANGE(ID_JM_UNDO, ID_JM_REDO, OnEditorCommand)
ON_COMMAND(ID_JM_OPEN, OnFileOpen)
ON_COMMAND(ID_JM_SAVE, OnFileSave)
ON_UPDATE_COMMAND_UI_RANGE(ID_JM_CREATE_OUTLINE, ID_JM_RETURN, OnUpdateEditorCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_JM_UNDO, ID_JM_REDO, OnUpdateEditorCommand)
END_MESSAGE_MAP()

namespace {
constexpr int kCatchPixels = 6;
constexpr COLORREF kPicked = 0xFFFF00;  // cyan
constexpr COLORREF kOutline = 0x00FFFF;  // yellow
constexpr COLORREF kWater = 0xFF0000;
constexpr COLORREF kLoad = 0x0000FF;
constexpr COLORREF kAnchor = 0xFF00FF;
constexpr COLORREF kLine = 0x404040;

void Polyline(CDC* dc, const std::vector<CPoint>& pts, bool closed) {
  if (pts.empty()) return;
  dc->MoveTo(pts[0]);
  for (size_t i = 1; i < pts.size(); ++i) dc->LineTo(pts[i]);
  if (closed) dc->LineTo(pts[0]);
}
}  // namespace

CJMView::CJMView(CJMData* model, const CString& workPath) : m_pModel(model), m_strWorkPath(workPath) {
  m_crBackground = 0xFFFFFF;
}

CJMView::~CJMView() = default;

int CJMView::GetDrawExtent(float& xmin, float& ymin, float& xmax, float& ymax) {
  bool any = false;
  auto grow = [&](float x, float y) {
    if (!any) xmin = xmax = x, ymin = ymax = y;
    xmin = std::min(xmin, x), xmax = std::max(xmax, x);
    ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    any = true;
  };
  for (const auto& c : m_pModel->GetContainer().Items()) {
    if (c->get_Gjlx() == kJMNode) grow(static_cast<CJMJieDian*>(c.get())->m_fX, static_cast<CJMJieDian*>(c.get())->m_fY);
    if (c->get_Gjlx() == kJMAnchor) {
      auto* a = static_cast<CJMMaoGan*>(c.get());
      grow(a->m_fX1, a->m_fY1);
      grow(a->m_fX2, a->m_fY2);
    }
  }
  if (!any) {
    // An empty model shows its background grid.
    const CBeiJing& b = m_pModel->m_BeiJing;
    float w = 0, h = 0;
    for (float s : b.GetJianJu(0)) w += s;
    for (float s : b.GetJianJu(1)) h += s;
    grow(b.m_fX0, b.m_fY0);
    grow(b.m_fX0 + w * 1000, b.m_fY0 + h * 1000);
  }
  return 1;
}

void CJMView::OnDraw(CDC* dc) {
  const CJMData& d = *m_pModel;
  auto device = [&](const CJMZheXian& z) {
    std::vector<CPoint> pts;
    for (const CJMJieDian* n : z.m_links)
      if (n) pts.push_back(m_Coor.FPtoDP(n->m_fX, n->m_fY));
    return pts;
  };
  if (d.m_Setting.bRegions)
    for (CGouJian* g : d.CollectKind(kJMSoil)) {
      auto* t = static_cast<CJMTuCeng*>(g);
      const auto pts = device(*t);
      if (pts.size() < 3) continue;
      const CJMCaiLiao& m = d.m_CaiLiao[std::clamp(t->m_nCaiLiao, 0, CJMData::kMaxCaiLiao - 1)];
      CBrush brush(d.m_Setting.bFill ? m.Colour() : 0xFFFFFF);
      CPen pen(PS_SOLID, 1, kLine);
      CBrush* oldBrush = dc->SelectObject(&brush);
      CPen* oldPen = dc->SelectObject(&pen);
      dc->Polygon(pts.data(), static_cast<int>(pts.size()));
      dc->SelectObject(oldBrush);
      dc->SelectObject(oldPen);
    }
  if (d.m_Setting.bLines) {
    CPen pen(PS_SOLID, 1, kLine);
    CPen* old = dc->SelectObject(&pen);
    for (CGouJian* g : d.CollectKind(kJMLine)) {
      auto* l = static_cast<CJMLianXian*>(g);
      if (!l->m_pNode1 || !l->m_pNode2) continue;
      dc->MoveTo(m_Coor.FPtoDP(l->m_pNode1->m_fX, l->m_pNode1->m_fY));
      dc->LineTo(m_Coor.FPtoDP(l->m_pNode2->m_fX, l->m_pNode2->m_fY));
    }
    dc->SelectObject(old);
  }
  if (d.m_Setting.bOutlines)
    if (const CJMLunKuo* o = d.GetOutline()) {
      CPen pen(PS_SOLID, 3, kOutline);
      CPen* old = dc->SelectObject(&pen);
      Polyline(dc, device(*o), true);
      dc->SelectObject(old);
    }
  if (d.m_Setting.bPhreatic)
    for (CGouJian* g : d.CollectKind(kJMPhreatic)) {
      CPen pen(PS_SOLID, 2, kWater);
      CPen* old = dc->SelectObject(&pen);
      Polyline(dc, device(*static_cast<CJMJinRunXian*>(g)), false);
      dc->SelectObject(old);
    }
  if (d.m_Setting.bLoads)
    for (CGouJian* g : d.CollectKind(kJMLoad)) {
      auto* l = static_cast<CJMFenBuHeZai*>(g);
      CPen pen(PS_SOLID, 1, kLoad);
      CPen* old = dc->SelectObject(&pen);
      // Arrows at the nodes, their length by the intensity against the largest.
      float qmax = 0;
      for (size_t i = 0; i < l->m_links.size(); ++i) qmax = std::max(qmax, std::fabs(l->GetIntensity(int(i))));
      for (size_t i = 0; qmax > 1e-6f && i < l->m_links.size(); ++i) {
        const CJMJieDian* n = l->m_links[i];
        if (!n) continue;
        const float len = d.m_Setting.fMaxArrow * std::fabs(l->GetIntensity(int(i))) / qmax;
        const double a = (l->GetDirectionAngle(int(std::min(i, l->m_links.size() - 2))) + 180) * M_PI / 180;
        dc->MoveTo(m_Coor.FPtoDP(n->m_fX + float(len * std::cos(a)), n->m_fY + float(len * std::sin(a))));
        dc->LineTo(m_Coor.FPtoDP(n->m_fX, n->m_fY));
      }
      dc->SelectObject(old);
    }
  if (d.m_Setting.bAnchors)
    for (CGouJian* g : d.CollectKind(kJMAnchor)) {
      auto* a = static_cast<CJMMaoGan*>(g);
      CPen pen(PS_SOLID, 2, kAnchor);
      CPen* old = dc->SelectObject(&pen);
      dc->MoveTo(m_Coor.FPtoDP(a->m_fX1, a->m_fY1));
      dc->LineTo(m_Coor.FPtoDP(a->m_fX2, a->m_fY2));
      dc->SelectObject(old);
    }
  if (d.m_Setting.bNodes) {
    CPen pen(PS_SOLID, 1, 0x0000FF);
    CPen* old = dc->SelectObject(&pen);
    for (CGouJian* g : d.CollectKind(kJMNode)) {
      const CPoint p = m_Coor.FPtoDP(static_cast<CJMJieDian*>(g)->m_fX, static_cast<CJMJieDian*>(g)->m_fY);
      dc->Ellipse(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
    }
    dc->SelectObject(old);
  }
  if (!m_aPicked.empty()) {
    CPen pen(PS_SOLID, 1, kPicked);
    CPen* old = dc->SelectObject(&pen);
    std::vector<CPoint> pts;
    for (const Point& p : m_aPicked) pts.push_back(m_Coor.FPtoDP(p[0], p[1]));
    Polyline(dc, pts, false);
    dc->SelectObject(old);
  }
  CDtView::OnDraw(dc);
}

CJMView::Point CJMView::PickAt(CPoint device) const {
  float x = 0, y = 0;
  m_Coor.DPtoFP(device, x, y);
  const double reach = m_Coor.DPtoFP(kCatchPixels);
  double best = reach;
  Point caught = {x, y};
  for (CGouJian* g : m_pModel->CollectKind(kJMNode)) {
    auto* n = static_cast<CJMJieDian*>(g);
    const double dist = std::hypot(n->m_fX - x, n->m_fY - y);
    if (dist < best) best = dist, caught = {n->m_fX, n->m_fY};
  }
  for (const Point& p : m_aPicked) {
    const double dist = std::hypot(p[0] - x, p[1] - y);
    if (dist < best) best = dist, caught = p;
  }
  // The background grid's points catch too, so a section can be drawn to whole metres.
  const CBeiJing& grid = m_pModel->m_BeiJing;
  auto nearestLine = [](const std::vector<float>& steps, float origin, float v) {
    float at = origin, bestAt = origin;
    for (float s : steps) {
      at += s * 1000;
      if (std::fabs(at - v) < std::fabs(bestAt - v)) bestAt = at;
    }
    return bestAt;
  };
  const float gx = nearestLine(grid.GetJianJu(0), grid.m_fX0, x), gy = nearestLine(grid.GetJianJu(1), grid.m_fY0, y);
  if (const double dist = std::hypot(gx - x, gy - y); dist < best) best = dist, caught = {gx, gy};
  // Loads lie on the outline: their points are drawn onto its nearest edge.
  const CJMLunKuo* o = m_pModel->GetOutline();
  if (m_nTool == kLoadTool && o && best >= reach) {
    const size_t n = o->m_links.size();
    double edgeBest = reach;
    for (size_t i = 0; i < n; ++i) {
      const CJMJieDian *a = o->m_links[i], *b = o->m_links[(i + 1) % n];
      const double dx = b->m_fX - a->m_fX, dy = b->m_fY - a->m_fY, len2 = dx * dx + dy * dy;
      if (len2 <= 0) continue;
      const double t = std::clamp(((x - a->m_fX) * dx + (y - a->m_fY) * dy) / len2, 0.0, 1.0);
      const double px = a->m_fX + t * dx, py = a->m_fY + t * dy;
      const double dist = std::hypot(px - x, py - y);
      if (dist < edgeBest) edgeBest = dist, caught = {float(px), float(py)};
    }
  }
  return caught;
}

void CJMView::OnLButtonDown(UINT flags, CPoint point) {
  if (m_nTool == kNoTool) {
    CDtView::OnLButtonDown(flags, point);
    return;
  }
  m_aPicked.push_back(PickAt(point));
  // The two-point tools finish on their second point.
  if ((m_nTool == kLoadTool || m_nTool == kAnchorTool || m_nTool == kMeasureTool) && m_aPicked.size() == 2) Finish();
  Invalidate();
}

void CJMView::OnRButtonDown(UINT flags, CPoint point) {
  if (m_nTool == kNoTool) {
    CDtView::OnRButtonDown(flags, point);
    return;
  }
  Finish();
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

void CJMView::Cancel() {
  m_nTool = kNoTool;
  m_aPicked.clear();
  m_pModel->m_bPointEntry = 0;
  SetPromptText("");
}

void CJMView::Finish() {
  CJMEdit e(*m_pModel);
  const std::vector<Point> pts = m_aPicked;
  switch (m_nTool) {
    case kOutlineTool:
      // Fewer than three points keep the tool waiting for more.
      if (!e.CreateOutline(pts) && !m_pModel->GetOutline()) return;
      break;
    case kDivideTool:
      if (pts.size() < 2) return;
      e.DivideRegions(pts);
      break;
    case kPhreaticTool:
      if (pts.size() < 2) return;
      e.AddPhreaticLine(pts);
      break;
    case kLoadTool:
      if (pts.size() < 2) return;
      // The tool is done before the dialog runs, so its points are not drawn under it.
      m_nTool = kNoTool;
      m_aPicked.clear();
      EditNewLoad(*m_pModel, e.AddDistributedLoad(pts[0], pts[1]));
      break;
    case kAnchorTool:
      if (pts.size() < 2) return;
      e.AddAnchor(pts[0], pts[1]);
      break;
    case kMeasureTool: {
      if (pts.size() < 2) return;
      const double dx = (pts[1][0] - pts[0][0]) * 0.001, dy = (pts[1][1] - pts[0][1]) * 0.001;
      m_strMeasure.Format("两点间距离 = %.3f m   Δx = %.3f m   Δy = %.3f m", std::hypot(dx, dy), dx, dy);
      SetPromptText(m_strMeasure);
      break;
    }
    case kNoTool: break;
  }
  const Tool done = m_nTool;
  Cancel();
  if (done == kMeasureTool) SetPromptText(m_strMeasure);
}

CString CJMView::WorkFile(const char* name) const {
  CString path = m_strWorkPath;
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += "/";
  return path + name;
}

BOOL CJMView::IsCommandEnabled(UINT id) const {
  const CJMData& d = *m_pModel;
  switch (id) {
    case ID_JM_CREATE_OUTLINE: return !d.m_bHasOutline;
    case ID_JM_DELETE_OUTLINE:
    case ID_JM_DIVIDE:
    case ID_JM_ADD_PHREATIC:
    case ID_JM_DELETE_PHREATIC:
    case ID_JM_ADD_LOAD:
    case ID_JM_ADD_ANCHOR: return d.m_bHasOutline;
    case ID_JM_UNDO: return d.CanUndo() > 0;
    case ID_JM_REDO: return d.CanRedo() > 0;
    case ID_JM_EXPORT:
    case ID_JM_MATERIALS:
    case ID_JM_RETURN:
    case ID_JM_MEASURE:
    case ID_JM_RULER:
    case ID_JM_LEGEND:
    case ID_JM_BACKGROUND: return TRUE;
    default: return FALSE;
  }
}

void CJMView::OnUpdateEditorCommand(CCmdUI* ui) {
  ui->Enable(IsCommandEnabled(ui->m_nID));
  if (ui->m_nID == ID_JM_RULER) ui->SetCheck(m_pModel->m_Setting.bRuler);
  if (ui->m_nID == ID_JM_LEGEND) ui->SetCheck(m_pModel->m_Setting.bLegend);
  if (ui->m_nID == ID_JM_BACKGROUND) ui->SetCheck(m_pModel->m_BeiJing.m_bShow);
}

void CJMView::OnEditorCommand(UINT id) {
  if (!IsCommandEnabled(id)) return;
  CJMData& d = *m_pModel;
  auto tool = [&](Tool t, const char* prompt) {
    Cancel();
    d.m_Setting.bNodes = d.m_Setting.bLines = d.m_Setting.bRegions = 1;
    m_nTool = t;
    SetPromptText(prompt);
  };
  switch (id) {
    case ID_JM_CREATE_OUTLINE: tool(kOutlineTool, "依次点取边坡断面的顶点，右键结束"); break;
    case ID_JM_DIVIDE: tool(kDivideTool, "点取划分材料边界的折线，右键结束"); break;
    case ID_JM_ADD_PHREATIC: tool(kPhreaticTool, "依次点取浸润线上的点，右键结束"); break;
    case ID_JM_ADD_LOAD:
      tool(kLoadTool, "在边坡轮廓上点取荷载的起点和终点");
      d.m_bPointEntry = 1;
      break;
    case ID_JM_ADD_ANCHOR: tool(kAnchorTool, "点取锚杆的起点和锚固端"); break;
    case ID_JM_MEASURE: tool(kMeasureTool, "点取两点测量距离"); break;
    case ID_JM_DELETE_OUTLINE:
      Cancel();
      CJMEdit(d).DeleteAll();
      break;
    case ID_JM_DELETE_PHREATIC:
      Cancel();
      CJMEdit(d).DeletePhreaticLine();
      break;
    case ID_JM_UNDO:
      Cancel();
      d.Undo();
      break;
    case ID_JM_REDO:
      Cancel();
      d.Redo();
      break;
    case ID_JM_MATERIALS:
      if (!m_pMaterialDlg) {
        m_pMaterialDlg = std::make_unique<CDlgCaiLiao>(&d);
        m_pMaterialDlg->Create(CDlgCaiLiao::IDD, this);
      }
      m_pMaterialDlg->ShowWindow(SW_SHOW);
      break;
    case ID_JM_RULER: d.m_Setting.bRuler = !d.m_Setting.bRuler; break;
    case ID_JM_LEGEND: d.m_Setting.bLegend = !d.m_Setting.bLegend; break;
    case ID_JM_BACKGROUND: d.m_BeiJing.m_bShow = !d.m_BeiJing.m_bShow; break;
    case ID_JM_EXPORT: d.ExportSlipcalModel(WorkFile("cnzwd.wd3")); break;
    case ID_JM_RETURN: {
      // The slope program takes the file's presence as the sign of a hand-back,
      // so an old copy goes first and a failed export keeps the editor open.
      const CString path = WorkFile("toslipcal.wd3");
      std::remove(path);
      if (d.m_bHasOutline && !d.ExportSlipcalModel(path)) break;
      if (m_onReturn) m_onReturn();
      break;
    }
    default: break;
  }
  Invalidate();
}

namespace {
constexpr const char* kCtmdFilter = "岩土图形数据(*.ctmd)|*.ctmd||";
}

void CJMView::OnFileOpen() {
  CFileDialog dlg(TRUE, "ctmd", "*.ctmd", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kCtmdFilter, this);
  if (dlg.DoModal() != IDOK) return;
  Cancel();
  if (m_pModel->LoadctmdFile(dlg.GetPathName())) OnShowAll();
  Invalidate();
}

void CJMView::OnFileSave() {
  CFileDialog dlg(FALSE, "ctmd", "*.ctmd", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kCtmdFilter, this);
  if (dlg.DoModal() != IDOK) return;
  m_pModel->SavectmdFile(dlg.GetPathName());
}

// ---- main frame --------------------------------------------------------------------

CJMMainFrame::CJMMainFrame(CJMData* model, const CString& workPath) : m_pModel(model), m_strWorkPath(workPath) {
  SetTitle("Cuttingmend");
  SetMenuTable({
      {"文件", {{"打开\tCtrl+O", ID_JM_OPEN}, {"保存\tCtrl+S", ID_JM_SAVE}}},
      {"边界", {{"创建边坡断面", ID_JM_CREATE_OUTLINE}, {"删除边坡断面", ID_JM_DELETE_OUTLINE},
                {"划分材料边界", ID_JM_DIVIDE}}},
      {"编辑", {{"测量两点间距离\tCtrl+M", ID_JM_MEASURE}, {"撤消\tCtrl+Z", ID_JM_UNDO}, {"重复\tCtrl+Y", ID_JM_REDO}}},
      {"水位", {{"添加浸润线", ID_JM_ADD_PHREATIC}, {"删除浸润线", ID_JM_DELETE_PHREATIC}}},
      {"荷载", {{"添加分布荷载", ID_JM_ADD_LOAD}}},
      {"加筋", {{"添加锚杆", ID_JM_ADD_ANCHOR}}},
      {"材料", {{"岩土材料定义...", ID_JM_MATERIALS}}},
      {"设置", {{"显示标尺", ID_JM_RULER}, {"显示土层示例", ID_JM_LEGEND}, {"显示背景点", ID_JM_BACKGROUND}}},
      {"分析", {{"导出稳定数据", ID_JM_EXPORT}, {"返回稳定分析界面", ID_JM_RETURN}}},
  });
  SetAccelerators({{"Ctrl+O", ID_JM_OPEN}, {"Ctrl+S", ID_JM_SAVE}, {"Ctrl+Z", ID_JM_UNDO}, {"Ctrl+Y", ID_JM_REDO}, {"Ctrl+M", ID_JM_MEASURE}});
}

BOOL CJMMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
  m_pView = new CJMView(m_pModel, m_strWorkPath);
  if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST)) return FALSE;
  m_pView->m_onReturn = [this] { PostMessage(WM_CLOSE, 0, 0); };
  SetClientWindow(m_pView);
  SetActiveView(m_pView, FALSE);
  return TRUE;
}
