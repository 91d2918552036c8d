/*
 * Turns the lines of a DXF drawing into the slope segments, nodes and soil regions of a
 * CPorflowData_YXY. ImportDxfSection feeds the lines to a CRegionBuilder, has it build loops and
 * shows them in a dialog, where the user enters a start point and a segment count.
 * ApplyDxfGeometry then checks both entries against the loops and fills the item. Point numbers in
 * loops count from 1, so each lookup in m_aPoints subtracts one.
 */
#include <algorithm>
#include <memory>

#include "dialogs/PorflowDialogs.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "framework/RegionBuilder.h"
#include "mfc/msgbox.h"

namespace porflow_gui {

namespace {

// The sign matters as well as the size: ApplyDxfGeometry takes a negative area as the mark of an
// outer outline. Fewer than three points give 0, which never counts as one.
float LoopArea(const CRegionBuilder& b, const RegionLoopRec& loop) {
  std::vector<float> xs, ys;
  for (int k = 0; k < loop.count; ++k) {
    const RegionPointRec& p = b.m_aPoints[loop.nodes[k] - 1];
    xs.push_back(p.x), ys.push_back(p.y);
  }
  return xs.size() < 3 ? 0.0f : area_poli(static_cast<int>(xs.size()), xs.data(), ys.data());
}

const char* const kAsk =
    "注意：\n\n\n    应用此功能可读入 DXF 文件形成坡线、节点、土层数据。\n按以下步骤操作即可：\n"
    "  1.在AutoCAD中将坡面线、土层线画出(注意要以米为单位画，\n    并采用AutoCAD的精确定位功能，保证线与线的连接点没有\n"
    "    误差，另外，必须使用line命令画图)。\n  2.在AutoCAD中运行DXFOUT命令，将此图存为DXF文件。\n"
    "  3.运行此命令读入DXF文件。\n  4.指定坡面线的起始节点号、坡面线段数。\n  \n\n\n是否现在就读入？\n";

}  // namespace

// Returns how many DXF_LINE entities went to the builder, 0 for a null path; other entity types
// are passed over.
int ReadDxfLines(const char* path, CRegionBuilder& builder) {
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf(nullptr));
  if (!dxf || !path) return 0;
  dxf->Read_FileDxf_To_Mem(path);
  int n = 0;
  for (DxfEntity* e = dxf->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      auto* l = static_cast<DxfLine*>(e);
      builder.AddLine(l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2);
      ++n;
    }
  return n;
}

// Writes its number beside each loop point, which is what the user types as the start. Coordinates
// are enlarged 1000 times, so 2.5 is drawn at 2500.
void DrawDxfRegions(const CRegionBuilder& b, CBase_SGT& dxf) {
  for (int r = 0; r < b.m_aLoops.GetSize(); ++r) {
    const RegionLoopRec& loop = b.m_aLoops[r];
    std::vector<float> xs, ys;
    for (int k = 0; k < loop.count; ++k) {
      const int c = loop.nodes[k];
      const RegionPointRec& p = b.m_aPoints[c - 1];
      dxf.Draw_Circle(p.x * 1000, p.y * 1000, 200);
      char text[16];
      std::snprintf(text, sizeof text, "%d", c);
      dxf.Draw_Text(p.x * 1000 + 100, p.y * 1000 + 100, 200, 0, text);
      xs.push_back(p.x * 1000), ys.push_back(p.y * 1000);
    }
    if (xs.empty()) continue;
    xs.push_back(xs.front()), ys.push_back(ys.front());
    dxf.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), 0.0f, 0);
  }
}

// Returns 1 with item and builder updated, or 0 with the reason in why and both left as they were.
int ApplyDxfGeometry(CPorflowData_YXY& item, CRegionBuilder& builder, int start, int segments, CString& why) {
  // The start must be a point of an outer outline holding the whole slope line.
  bool onOutline = false;
  for (int r = 0; r < builder.m_aLoops.GetSize(); ++r) {
    const RegionLoopRec& loop = builder.m_aLoops[r];
    if (LoopArea(builder, loop) >= 0) continue;
    for (int k = 0; k < loop.count; ++k) onOutline = onOutline || loop.nodes[k] == start;
    // N segments need N + 1 points, so an outline of 6 points allows at most 5 segments.
    if (onOutline && segments + 1 > loop.count) {
      why = "坡面线段数超过外边界的线段数 !";
      return 0;
    }
  }
  if (!onOutline || segments < 1) {
    why = segments < 1 ? "坡面线段数至少为1 !" : "坡面线起始点号不在外边界上 !";
    return 0;
  }
  CArray<int> slope;
  // Taking the slope out of a copy keeps builder intact if the limits below refuse the drawing.
  CRegionBuilder b = builder;
  b.TakeOuterLoop(start, segments + 1, slope);
  int numbered = 0;
  for (int i = 0; i < b.m_aPoints.GetSize(); ++i) numbered += b.m_aPoints[i].mark != kRegionPointUnnumbered;
  // Slope points are stored as segments instead, so 10 numbered points with 4 on the slope leave 6
  // nodes.
  const int nodes = numbered - static_cast<int>(slope.GetSize());
  if (slope.GetSize() < 2 || segments > kPorflowMaxSegments || nodes > kPorflowMaxNodes ||
      b.m_aLoops.GetSize() > kPorflowMaxRegions || b.m_aLoops.GetSize() < 1) {
    why.Format("此Dxf图形超出本软件的范围(坡面线段数%d、附加节点数%d、土层数%d) !", segments, nodes,
               static_cast<int>(b.m_aLoops.GetSize()));
    return 0;
  }
  const RegionPointRec& origin = b.m_aPoints[slope[0] - 1];
  // The first slope point becomes the origin of the node positions; segments hold differences and
  // need no shift.
  const float x0 = origin.x, y0 = origin.y;
  item.m_nSegment = static_cast<int>(slope.GetSize()) - 1;
  for (int i = 0; i < item.m_nSegment; ++i) {
    const RegionPointRec& a = b.m_aPoints[slope[i] - 1];
    const RegionPointRec& c = b.m_aPoints[slope[i + 1] - 1];
    // A segment running back to the left, say from x 5.0 to 4.5, gets width 0, while m_fDy keeps
    // its sign.
    item.m_Segment[i].m_fDx = std::max(c.x - a.x, 0.0f);
    item.m_Segment[i].m_fDy = c.y - a.y;
  }
  item.m_nNode = std::max(nodes, 0);
  for (int i = 0; i < b.m_aPoints.GetSize(); ++i) {
    const RegionPointRec& p = b.m_aPoints[i];
    // The mark picks the slot, whatever the order of m_aPoints: mark 3 goes to m_Node[2]. Points
    // with marks outside 1 to m_nNode are skipped.
    if (p.mark >= 1 && p.mark <= item.m_nNode) {
      item.m_Node[p.mark - 1].m_nNo = p.mark;
      item.m_Node[p.mark - 1].m_fx = p.x - x0;
      item.m_Node[p.mark - 1].m_fy = p.y - y0;
    }
  }
  item.m_nRegion = static_cast<int>(b.m_aLoops.GetSize());
  for (int r = 0; r < item.m_nRegion; ++r) {
    const RegionLoopRec& loop = b.m_aLoops[r];
    CYXYTuCeng& z = item.m_Region[r];
    z.m_nCorner = std::min(loop.count, kPorflowMaxCorners);
    // Corners hold marks, not positions in m_aPoints, and so match the m_nNo values written above.
    for (int k = 0; k < z.m_nCorner; ++k) z.m_nNode[k] = b.m_aPoints[loop.nodes[k] - 1].mark;
  }
  builder = b;
  return 1;
}

void CDxfSlopeDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "读入DXF文件形成坡线、节点、土层数据(鼠标右键放大操作)";
  l.absolute = true;
  const CRect area = CDialogLayout::Dlu(0, 0, 290, 234);
  l.size = CSize(area.Width(), area.Height());
  const CRect pane = CDialogLayout::Dlu(0, 0, 290, 207);
  l.Place(CtlKind::Frame, IDC_PANE, "", pane);
  // One row under the drawing: the two edits with their captions, then the buttons.
  const int top = pane.bottom + 8, bottom = area.bottom - 8;
  l.Place(CtlKind::Static, IDC_STATIC, "坡面线起始点号：", CRect(6, top + 4, 130, bottom));
  l.Place(CtlKind::Edit, IDC_START, "", CRect(130, top, 180, bottom));
  l.Place(CtlKind::Static, IDC_STATIC, "坡面线段数：", CRect(188, top + 4, 284, bottom));
  l.Place(CtlKind::Edit, IDC_SEGMENTS, "", CRect(284, top, 334, bottom));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(area.right - 156, top, area.right - 82, bottom));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(area.right - 76, top, area.right - 4, bottom));
}

// The entries are only transferred here; ApplyDxfGeometry tests their range after the dialog has
// closed.
void CDxfSlopeDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_START, m_nStart);
  DDX_Text(dx, IDC_SEGMENTS, m_nSegments);
}

BOOL CDxfSlopeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pane.m_nMode = 1;
  m_pane.SetDxf(m_pDrawing);
  CreateDxfWnd(this, &m_pane, IDC_PANE, SW_SHOW);
  if (m_pane.m_hWnd) m_pane.All();
  return TRUE;
}

// Returns 1 only when item has been filled; declining, cancelling and a refused drawing give 0.
int ImportDxfSection(CPorflowData_YXY& item, CWnd* owner) {
  if (AfxMessageBox(kAsk, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
  CFileDialog file(TRUE, nullptr, "*.DXF", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "AutoCAD交换文件(*.DXF)|*.DXF||",
                   owner);
  file.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (file.DoModal() != IDOK) return 0;
  CRegionBuilder builder;
  // Fewer than three straight lines cannot enclose a region.
  if (ReadDxfLines(file.GetPathName().GetString(), builder) < 3) {
    AfxMessageBox("此Dxf图形中没有围成区域的直线 !", MB_OK | MB_ICONWARNING);
    return 0;
  }
  builder.BuildRegions();
  auto shown = std::make_unique<CBase_SGT>();
  StartDialogCanvas(*shown);
  DrawDxfRegions(builder, *shown);
  // The dialog gets a bare pointer; shown is declared before it and so is destroyed after it.
  CDxfSlopeDlg dlg(shown.get(), owner);
  dlg.m_nPoints = static_cast<int>(builder.m_aPoints.GetSize());
  if (dlg.DoModal() != IDOK) return 0;
  CString why;
  if (!ApplyDxfGeometry(item, builder, dlg.m_nStart, dlg.m_nSegments, why)) {
    AfxMessageBox(why + "\n此Dxf图形不能读入。", MB_OK | MB_ICONWARNING);
    return 0;
  }
  return 1;
}

}  // namespace porflow_gui
