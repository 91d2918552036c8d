/*
 * Drives a modal window that triangulates the outline held by a CTriangleModel and shows the
 * result as a DXF drawing. The model is held by reference, so the two tables, the drawing, the
 * file commands and the calculation work on the caller's own object. OnCalculate fills either
 * m_mesher or m_tool from the model's divided boundary, then appends the triangles to m_pDrawing.
 * That canvas comes from DrawModel, which must run before triangles can be shown. OnStep replays
 * the triangles of m_tool one by one through the shared counter s_nStep.
 */
#include <algorithm>
#include <chrono>
#include <utility>

#include "dialogs/PorflowDialogs.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace porflow_gui {

// Index of the triangle the next step click draws; being static, it is shared between dialog
// instances and outlives a closed window.
int CTriToolDlg::s_nStep = 0;

namespace {
// BuildLayout creates the buttons from this table and OnInitDialog hides them from the same one,
// so a row added here is handled in both places.
const std::pair<UINT, const char*> kHiddenCommands[] = {{CTriToolDlg::IDC_READ, "读数据"},
                                                        {CTriToolDlg::IDC_SAVE, "存数据"},
                                                        {CTriToolDlg::IDC_VIEW_DRAWING, "查简图"},
                                                        {CTriToolDlg::IDC_VIEW_REPORT, "查报表"},
                                                        {CTriToolDlg::IDC_TEMPLATE, "存模板"}};
}  // namespace

// Built on the first call and kept until the program ends; the zone tool below works on a model of
// its own instead.
CTriangleModel& G_TriangleModel() {
  static CTriangleModel model;
  return model;
}

BEGIN_MESSAGE_MAP(CTriToolDlg, CDialog)
ON_BN_CLICKED(CTriToolDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CTriToolDlg::IDC_STEP, OnStep)
ON_BN_CLICKED(CTriToolDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CTriToolDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CTriToolDlg::IDC_SAVE, OnSaveData)
ON_MESSAGE(WM_GRID_RELOAD, OnReload)
ON_MESSAGE(WM_GRID_REDRAW, OnRedraw)
END_MESSAGE_MAP()

CTriToolDlg::CTriToolDlg(CTriangleModel& model, CWnd* parent) : CDialog(IDD, parent), m_model(model) {
  // Both tables keep a pointer to the caller's model, which therefore has to outlive the dialog.
  m_params.m_pModel = &m_model;
  m_points.m_pModel = &m_model;
}

void CTriToolDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "三角形剖分";
  l.absolute = true;
  const CRect area = CDialogLayout::Dlu(0, 0, 347, 247);
  l.size = CSize(area.Width(), area.Height());
  l.Place(CtlKind::Frame, IDC_PANE, "", CDialogLayout::Dlu(1, 0, 209, 246));
  l.Place(CtlKind::Frame, IDC_PARAMS, "", CDialogLayout::Dlu(213, 2, 133, 75));
  l.Place(CtlKind::Frame, IDC_POINTS, "", CDialogLayout::Dlu(214, 82, 133, 147));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CDialogLayout::Dlu(215, 231, 38, 16));
  l.Place(CtlKind::Button, IDC_STEP, "分步", CDialogLayout::Dlu(262, 231, 38, 16));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CDialogLayout::Dlu(307, 231, 38, 16));
  // The file and report commands every input window has; here the menu
  // reaches the file ones, the buttons stay hidden.
  for (const auto& [id, text] : kHiddenCommands) l.Place(CtlKind::Button, id, text, CDialogLayout::Dlu(215, 231, 38, 16));
}

BOOL CTriToolDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const auto& hidden : kHiddenCommands)
    if (CWnd* button = GetDlgItem(hidden.first)) button->ShowWindow(SW_HIDE);
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", IDC_READ}, {"数据存盘到文件", IDC_SAVE}, {"计算", IDC_CALC}, {"返回", IDC_RETURN}}}});
  SetMenu(&menu);
  // The pane and tables are created before DrawModel, so that its final All() finds an existing
  // window.
  CreateDxfWnd(this, &m_pane, IDC_PANE, SW_SHOW);
  CreateEasyTable(this, &m_params, IDC_PARAMS, 5);
  CreateEasyTable(this, &m_points, IDC_POINTS, 5);
  DrawModel();
  return TRUE;
}

// Refreshes the corner table alone; the drawing follows on WM_GRID_REDRAW.
LRESULT CTriToolDlg::OnReload(WPARAM, LPARAM) {
  m_points.UpdateTable();
  return 0;
}

LRESULT CTriToolDlg::OnRedraw(WPARAM, LPARAM) {
  DrawModel();
  return 0;
}

void CTriToolDlg::DrawModel() {
  auto dxf = std::make_unique<CBase_SGT>();
  StartDialogCanvas(*dxf);
  m_model.Draw(*dxf);
  // The pane is switched to the new canvas before the assignment below destroys the old one, so it
  // is not left pointing at a freed drawing. m_pDrawing stays the owner.
  m_pane.SetDxf(dxf.get());
  m_pDrawing = std::move(dxf);
  if (m_pane.m_hWnd) m_pane.All();
}

namespace {

// Draws triangles first to last, both included and counted from 0. Point numbers are written only
// when first is 0, so stepping adds them with the first triangle. An empty mesh passes last = -1
// and gets no faces.
void DrawTrianglesOf(CBase_SGT& dxf, const CTriMesher& mesher, int first, int last) {
  if (first == 0) {
    dxf.SetCurColor("2");
    for (size_t i = 0; i < mesher.m_points.size(); ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", static_cast<int>(i) + 1);
      dxf.Draw_Text(mesher.m_points[i][0] * 1000, mesher.m_points[i][1] * 1000, 100, 0, text);
    }
  }
  dxf.SetCurColor("7");
  // One 3-D face a triangle, its fourth corner repeating the third: a reader
  // of the drawing counts the mesh's triangles as faces.
  for (int t = std::max(first, 0); t <= last && t < static_cast<int>(mesher.m_triangles.size()); ++t) {
    auto* f = new DxfSolid(DXF_3DFACE);
    f->m_nColor = dxf.m_nCurColor;
    f->m_strLayer = dxf.m_strCurLayer;
    f->m_strLType = dxf.m_strCurLType;
    for (int k = 0; k < 4; ++k) {
      const auto& p = mesher.m_points[mesher.m_triangles[t][std::min(k, 2)]];
      f->m_fX[k] = p[0] * 1000, f->m_fY[k] = p[1] * 1000;
    }
    dxf.AppendEntity(f);
  }
}

}  // namespace

void CTriToolDlg::DrawToolTriangles(int first, int last) {
  if (m_pDrawing) DrawTrianglesOf(*m_pDrawing, m_tool, first, last);
}

void CTriToolDlg::DrawMesherTriangles(int first, int last) {
  if (m_pDrawing) DrawTrianglesOf(*m_pDrawing, m_mesher, first, last);
}

void CTriToolDlg::OnCalculate() {
  s_nStep = 0;
  if (m_model.m_nAlgorithm == 0) {
    m_mesher.Clear();
    m_model.DivideBoundary(m_mesher);
    // The clock starts after the boundary is divided, so the time shown covers the meshing alone.
    const auto started = std::chrono::steady_clock::now();
    m_mesher.MeshWithTriangle(1.0f);
    m_mesher.m_nElapsed = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
    m_strSummary.Format("%d : %d", m_mesher.m_nElapsed, static_cast<int>(m_mesher.m_triangles.size()));
    tell_error(0, m_strSummary);
    DrawMesherTriangles(0, static_cast<int>(m_mesher.m_triangles.size()) - 1);
  } else {
    m_tool.Clear();
    // Run works with the settings held by the tool, so they are copied from the model after Clear
    // and before the boundary is divided.
    m_tool.m_fAreaWeight = m_model.m_fAreaWeight;
    m_tool.m_fDivision = m_model.m_fDivision;
    m_tool.m_nMaxBoundary = m_model.m_nMaxBoundary;
    m_tool.m_nMaxDepth = m_model.m_nDepth;
    m_model.DivideBoundary(m_tool, &m_tool.m_corners);
    m_tool.Run(m_model.m_nAlgorithm);
    // Reads as total = rest + triangulation : triangles; a total of 12 with 5 for triangulation
    // prints "12 = 7 + 5".
    m_strSummary.Format("%d = %d + %d : %d ", m_tool.m_nElapsed, m_tool.m_nElapsed - m_tool.m_nTriangulationTime,
                        m_tool.m_nTriangulationTime, static_cast<int>(m_tool.m_triangles.size()));
    tell_error(0, m_strSummary);
    DrawToolTriangles(0, static_cast<int>(m_tool.m_triangles.size()) - 1);
  }
  if (m_pane.m_hWnd) m_pane.All();
}

void CTriToolDlg::OnStep() {
  if (s_nStep == 0) DrawModel();
  // With 3 triangles the clicks draw 0, 1 and 2; the next finds the counter at 3 and starts again
  // at 0.
  if (s_nStep >= static_cast<int>(m_tool.m_triangles.size())) s_nStep = 0;
  if (!m_tool.m_triangles.empty()) {
    DrawToolTriangles(s_nStep, s_nStep);
    if (m_pane.m_hWnd) m_pane.All();
  }
  ++s_nStep;
}

void CTriToolDlg::OnReadData() {
  CFileDialog dlg(TRUE, nullptr, "*.TRI", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "三角剖分数据文件(*.TRI)|*.TRI||", this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  // A cancelled dialog or a failed load returns before the tables and the drawing are refreshed.
  if (!m_model.LoadData(dlg.GetPathName().GetString())) return;
  m_params.UpdateTable();
  m_points.UpdateTable();
  DrawModel();
}

void CTriToolDlg::OnSaveData() {
  CFileDialog dlg(FALSE, nullptr, "*.TRI", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "三角剖分数据文件(*.TRI)|*.TRI||",
                  this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  m_model.SaveData(dlg.GetPathName().GetString());
}

// Opens the tool on one zone's outline. The model is a local copy, so what is edited in the dialog
// ends with this call, and a zone index outside 0 to m_nRegion - 1 does nothing.
void RunTriToolOnZone(const CPorflowData_YXY& item, int zone, CWnd* owner) {
  if (zone < 0 || zone >= item.m_nRegion) return;
  const CYXYTuCeng& z = item.m_Region[zone];
  CTriangleModel model;
  // The tool holds 100 corners; a longer zone outline is cut there.
  model.m_nCorner = std::min(z.m_nCorner, kTriToolMaxCorners);
  for (int k = 0; k < model.m_nCorner; ++k) item.GetPoXianPoint(z.m_nNode[k], model.m_fx[k], model.m_fy[k]);
  CTriToolDlg dlg(model, owner);
  dlg.DoModal();
}

}  // namespace porflow_gui
