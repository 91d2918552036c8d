// The seepage-interface import, the mirror command and the drawing import of
// the calculation windows.
#include "dialogs/SlopeTools.h"

#include <QAction>
#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/LoadCalculator.h"
#include "dialogs/NoteBox.h"
#include "dialogs/SlopeCalcDlg.h"
#include "tables/SlopeThreePointPreview.h"
#include "drawkit3d/globals.h"
#include "framework/RegionBuilder.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "slopemodel/SlipcalFuZa.h"
#include "tables/SlopeLoadTables.h"
#include "tables/SlopeRegionTables.h"
#include "tables/SlopeStripTables.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/gui/easytable.h"
#include "drawkit3d/gui/tablewnd.h"
#include "drawkit3d/textfile.h"
#include <cmath>

// ---- seepage interface -----------------------------------------------------------

void CDuRuXuanXiangDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "读入选项";
  // The four parts stand one under the other inside their group, "确认" below it.
  l.absolute = true;
  l.size = CSize(220, 216);
  l.Place(CtlKind::GroupBox, IDC_STATIC, "选择", CRect(12, 8, 208, 158));
  const struct {
    UINT id;
    const char* text;
  } parts[] = {{IDC_SLOPE, "坡线"}, {IDC_SOIL, "地层数据"}, {IDC_PHREATIC, "浸润线"}, {IDC_FIELD, "孔隙水压力场"}};
  for (int i = 0; i < 4; ++i) l.Place(CtlKind::Check, parts[i].id, parts[i].text, CRect(28, 32 + i * 30, 196, 56 + i * 30));
  l.Place(CtlKind::Button, IDOK, "确认", CRect(70, 172, 150, 202));
}

void CDuRuXuanXiangDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, IDC_SLOPE, m_which[0]);
  DDX_Check(dx, IDC_SOIL, m_which[1]);
  DDX_Check(dx, IDC_PHREATIC, m_which[2]);
  DDX_Check(dx, IDC_FIELD, m_which[3]);
}

BOOL CDuRuXuanXiangDlg::OnInitDialog() {
  // Layers and inclined lines cannot take the regions of a seepage model.
  if (m_nKind != 2) m_which[1] = 0;
  CDialog::OnInitDialog();
  if (m_nKind != 2)
    if (CWnd* soil = GetDlgItem(IDC_SOIL)) soil->EnableWindow(FALSE);
  return TRUE;
}

int ImportSeepageInterface(CSlipcalData& data, const char* path, const int which[4]) {
  return data.ReadSeepageInterfaceFile(path, which);
}

void ShowSeepageWaterLevelNote(const CSlipcalData& data) {
  CString note;
  note.Format("注意：\n    如果采用“堤防工程设计规范”或“碾压土\n石坝设计规范”计算，计算原理为替换容重法，\n"
              "需要输入坝坡外水位，此水位对计算结果影响很\n大，接口程序读出的坝坡外水位为：\n      %.3f(m)\n"
              "    如果读入的值不正确，请到“水面”输入页\n手工修改此水位，然后再计算 !",
              data.m_fPoWaiShuiWei);
  AfxMessageBox(note, MB_OK);
}

// ---- mirror -------------------------------------------------------------------------

namespace {
// The whole of a file as it stands, bytes and all.
bool ReadWholeFile(const CString& file, std::string& bytes) {
  std::ifstream in(std::string(file.GetString()), std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}
}  // namespace

int WriteMirroredModel(const CSlipcalData_FuZa& data, const CString& description, const CString& path) {
  CSlipcalData_FuZa target;
  target.m_strTitle = path;
  // The chosen file's path places the mirrored field beside it as "<path>.SLC".
  target.SetFileName_(path);
  const CString field = path + ".SLC";
  // The companion of the file replaced is no field of this slope: opened, the
  // new file would take it for its own. It is set aside until the new file
  // stands, so that a save that fails leaves both as they were.
  std::string replaced;
  const bool hadField = paths::FileExists(field) && ReadWholeFile(field, replaced);
  if (hadField) std::remove(field);
  const auto putBack = [&] {
    std::remove(field);
    if (!hadField) return;
    std::ofstream out(std::string(field.GetString()), std::ios::binary);
    out.write(replaced.data(), static_cast<std::streamsize>(replaced.size()));
  };
  if (!data.Assign(&target)) {
    putBack();
    return 0;
  }
  target.m_strTitle = description;
  std::string p = path.GetString();
  if (!target.SaveData(p.data())) {
    putBack();
    AfxMessageBox(CString("数据文件写不出 : ") + path, MB_OK | MB_ICONWARNING);
    return 0;
  }
  return 1;
}

// ---- drawing import ---------------------------------------------------------------------

namespace {
constexpr float kStubLength = 0.001f;  // m: a line this short is no line of the section
}  // namespace

CArcRegionBuilder::CArcRegionBuilder() { m_fTolerance = 0.01f; }

int CArcRegionBuilder::BuildRegions() {
  CollapseShortLines();
  Shift();
  NumberPoints();
  while (CutOnceAtPoint() || CutOnceAtCrossing()) {
  }
  RemoveDuplicates();
  TraceLoops();
  CleanRegions();
  return 1;
}

void CArcRegionBuilder::CleanRegions() {
  for (RegionLoopRec& loop : m_aLoops) {
    while (loop.count > 2) {
      const int n = loop.count;
      // The step a, b, a found first along the list; only then one across the
      // ring's closing, which a walk begun at a dangling end leaves.
      int j = 0;
      while (j + 2 < n && loop.nodes[j] != loop.nodes[j + 2]) ++j;
      if (j + 2 >= n) {
        j = n - 2;
        while (j < n && loop.nodes[j] != loop.nodes[(j + 2) % n]) ++j;
        if (j == n) break;
      }
      // b and the second a go; the rest keeps its order.
      const int b = (j + 1) % n, a = (j + 2) % n;
      int k = 0;
      for (int i = 0; i < n; ++i)
        if (i != b && i != a) loop.nodes[k++] = loop.nodes[i];
      loop.count = k;
    }
  }
  for (int i = m_aLoops.GetSize() - 1; i >= 0; --i)
    if (m_aLoops[i].count < 3) m_aLoops.RemoveAt(i);
}

void CArcRegionBuilder::CollapseShortLines() {
  auto length = [](const RegionLineRec& l) { return get_dist(l.x1, l.y1, l.x2, l.y2); };
  for (int i = 0; i < m_aLines.GetSize(); ++i) {
    const RegionLineRec s = m_aLines[i];
    if (length(s) >= kStubLength) continue;
    auto near = [&](float x, float y) {
      return get_dist(x, y, s.x1, s.y1) <= kStubLength || get_dist(x, y, s.x2, s.y2) <= kStubLength;
    };
    for (int j = 0; j < m_aLines.GetSize(); ++j) {
      if (j == i) continue;
      RegionLineRec& l = m_aLines[j];
      if (near(l.x1, l.y1)) l.x1 = s.x2, l.y1 = s.y2;
      if (near(l.x2, l.y2)) l.x2 = s.x2, l.y2 = s.y2;
    }
  }
  for (int i = m_aLines.GetSize() - 1; i >= 0; --i)
    if (length(m_aLines[i]) <= kStubLength) m_aLines.RemoveAt(i);
}

int ReadDxfLines(const char* path, CArcRegionBuilder& builder) {
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf(nullptr));
  if (!dxf || !dxf->Read_FileDxf_To_Mem(path)) return -1;
  int n = 0;
  for (DxfEntity* e = dxf->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      auto* l = static_cast<DxfLine*>(e);
      builder.AddLine(l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2);
      ++n;
    }
  builder.BuildRegions();
  return n;
}

int ApplyDxfModel(CRegionBuilder& b, int start, int segments, CSlipcalData_FuZa& data, CString& why) {
  // Fewer than one segment takes fewer than two slope points, and the old slope
  // stays; more than the model holds would overrun its segment table.
  if (segments > CSlipcalData::kMaxSegments) {
    why.Format("坡面线段数应在1~%d之间 !", CSlipcalData::kMaxSegments);
    return 0;
  }
  CArray<int> slope;
  b.TakeOuterLoop(start, segments + 1, slope);
  std::vector<int> inner;  // builder loops left: the soil regions
  for (int i = 0; i < b.m_aLoops.GetSize(); ++i) inner.push_back(i);
  int nodes = 0;
  for (int i = 0; i < b.m_aPoints.GetSize(); ++i) nodes = std::max(nodes, b.m_aPoints[i].mark);
  if (nodes > CSlipcalData_FuZa::kMaxJieDian) {
    why.Format("节点数%d超过%d !", nodes, CSlipcalData_FuZa::kMaxJieDian);
    return 0;
  }
  if (static_cast<int>(inner.size()) > CSlipcalData_FuZa::kMaxTuCeng) {
    why.Format("土层数%d超过%d !", static_cast<int>(inner.size()), CSlipcalData_FuZa::kMaxTuCeng);
    return 0;
  }
  auto point = [&](int p) -> const RegionPointRec& { return b.m_aPoints[p - 1]; };
  // Everything is placed relative to the first slope point, the toe of the model.
  float x0 = 0, y0 = 0;
  if (slope.GetSize() >= 1) x0 = point(slope[0]).x, y0 = point(slope[0]).y;
  if (slope.GetSize() >= 2) {
    data.m_nPoXianShu = slope.GetSize() - 1;
    for (int i = 0; i + 1 < slope.GetSize(); ++i) {
      const RegionPointRec &a = point(slope[i]), &c = point(slope[i + 1]);
      data.m_PoXian[i].m_fDx = std::max(0.0f, c.x - a.x);
      data.m_PoXian[i].m_fDy = c.y - a.y;
    }
  }
  // Every point numbered 1 upwards is a node the regions refer to, also when no
  // slope run was found and the old slope stays: counting them against the old
  // slope's points would cut off nodes the regions still use.
  data.m_nJieDianShu = nodes;
  for (int i = 0; i < b.m_aPoints.GetSize(); ++i)
    if (const int k = b.m_aPoints[i].mark; k >= 1) {
      data.m_JieDian[k - 1].m_nBianHao = k;
      data.m_JieDian[k - 1].m_fX = b.m_aPoints[i].x - x0;
      data.m_JieDian[k - 1].m_fY = b.m_aPoints[i].y - y0;
    }
  data.m_nTuCengShu = static_cast<int>(inner.size());
  int cut = 0;
  for (size_t j = 0; j < inner.size(); ++j) {
    const RegionLoopRec& loop = b.m_aLoops[inner[j]];
    CFZTuCeng& r = data.m_TuCeng[j];
    r.m_nDingDianShu = std::min(loop.count, CFZTuCeng::kMaxDingDian);
    if (loop.count > CFZTuCeng::kMaxDingDian) ++cut;
    for (int k = 0; k < r.m_nDingDianShu; ++k) r.m_nDingDian[k] = point(loop.nodes[k]).mark;
  }
  if (cut) why.Format("%d个土层的节点数超过%d，只取前%d个节点 !", cut, CFZTuCeng::kMaxDingDian, CFZTuCeng::kMaxDingDian);
  data.m_bPrepared = 0;
  return 1;
}

std::unique_ptr<CBase_SGT> DrawDxfModelRegions(const CRegionBuilder& builder) {
  auto c = std::make_unique<CBase_SGT>();
  c->New_MemDxf();
  c->Write_Tables();
  for (int i = 0; i < builder.m_aLoops.GetSize(); ++i) {
    const RegionLoopRec& loop = builder.m_aLoops[i];
    std::vector<float> xs, ys;
    for (int k = 0; k <= loop.count; ++k) {
      const int p = loop.nodes[k % loop.count];
      const RegionPointRec& pt = builder.m_aPoints[p - 1];
      xs.push_back(pt.x * 1000.0f);
      ys.push_back(pt.y * 1000.0f);
      if (k == loop.count) break;
      c->Draw_Circle(xs.back(), ys.back(), 200.0f);
      char text[16];
      std::snprintf(text, sizeof text, "%d", p);
      c->Draw_Text(xs.back() + 100.0f, ys.back() + 100.0f, 200.0f, 0.0f, text);
    }
    c->Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
  }
  return c;
}

CDxfModelDlg::CDxfModelDlg(CBase_SGT* drawing, int points, CWnd* parent)
    : CDialog(IDD, parent), m_pDrawing(drawing), m_nPoints(points) {}

void CDxfModelDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "读入DXF文件形成坡线、节点、土层数据(鼠标右键放大操作)";
  l.absolute = true;
  l.size = CSize(760, 600);
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(12, 12, 748, 520));
  l.Place(CtlKind::Static, IDC_STATIC, "坡面线起始点号：", CRect(12, 532, 140, 556));
  l.Place(CtlKind::Edit, IDC_START, "", CRect(144, 530, 220, 556));
  l.Place(CtlKind::Static, IDC_STATIC, "坡面线段数：", CRect(232, 532, 340, 556));
  l.Place(CtlKind::Edit, IDC_SEGMENTS, "", CRect(344, 530, 420, 556));
  l.Place(CtlKind::Static, IDC_POINTS, "", CRect(432, 532, 748, 556));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(540, 562, 640, 592));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(648, 562, 748, 592));
}

void CDxfModelDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_START, m_nStart);
  DDX_Text(dx, IDC_SEGMENTS, m_nSegments);
}

BOOL CDxfModelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_DrawWnd, IDC_DRAWING, SW_SHOW);
  m_DrawWnd.SetDxf(m_pDrawing);
  m_DrawWnd.All();
  CString found;
  found.Format("共找到%d个节点", m_nPoints);
  SetDlgItemText(IDC_POINTS, found);
  return TRUE;
}

// ---- the window's commands -------------------------------------------------------------

void CSlopeCalcDlg::OnSeepageImport() {
  CFileDialog file(TRUE, "vrjq", "*.vrjq", OFN_HIDEREADONLY, "Varnoth渗流与边坡接口文件(*.vrjq)|*.vrjq||", this);
  file.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (file.DoModal() != IDOK) return;
  CDuRuXuanXiangDlg options(this);
  options.m_nKind = m_nKind;
  if (options.DoModal() != IDOK) return;
  ImportSeepageInterface(m_data, file.GetPathName(), options.m_which);
  // The engineer checks the level read against the slope already drawn anew.
  RefreshAll(true);
  if (m_nKind == kFuZa) ShowSeepageWaterLevelNote(m_data);
}

void CSlopeCalcDlg::OnMirror() {
  auto* fuza = dynamic_cast<CSlipcalData_FuZa*>(&m_data);
  if (!fuza) return;
  CFileDialog file(FALSE, "WD3", "*.WD3", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "复杂土层稳定数据文件(*.WD3)|*.WD3||",
                   this);
  file.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (file.DoModal() != IDOK || !UpdateData(TRUE)) return;
  WriteMirroredModel(*fuza, m_strDescription, file.GetPathName());
}

void CSlopeCalcDlg::OnDxfModel() {
  auto* fuza = dynamic_cast<CSlipcalData_FuZa*>(&m_data);
  if (!fuza) return;
  const char* const note =
      "注意：\n\n\n    应用此功能可读入 DXF 文件形成坡线、节点、土层数据。\n按以下步骤操作即可：\n"
      "  1.在AutoCAD中将坡面线、土层线画出(注意要以米为单位画，\n    并采用AutoCAD的精确定位功能，保证线与线的连接点没有\n"
      "    误差，另外，必须使用line命令画图)。\n  2.在AutoCAD中运行DXFOUT命令，将此图存为DXF文件。\n"
      "  3.运行此命令读入DXF文件。\n  4.指定坡面线的起始节点号、坡面线段数。\n  \n\n\n是否现在就读入？\n";
  if (AfxMessageBox(note, MB_YESNO) != IDYES) return;
  CFileDialog file(TRUE, "DXF", nullptr, OFN_HIDEREADONLY, "AutoCAD交换文件(*.DXF)|*.DXF||", this);
  if (file.DoModal() != IDOK) return;
  CArcRegionBuilder builder;
  // A file that is no drawing would read as one without lines, and taking that
  // would clear the regions and nodes of the model.
  if (ReadDxfLines(file.GetPathName(), builder) < 0) {
    AfxMessageBox(CString("DXF文件读不出 : ") + file.GetPathName(), MB_OK | MB_ICONWARNING);
    return;
  }
  // The drawing is the command's: it goes when the command ends, whatever the answer.
  const std::unique_ptr<CBase_SGT> drawing = DrawDxfModelRegions(builder);
  CDxfModelDlg dlg(drawing.get(), static_cast<int>(builder.m_aPoints.GetSize()), this);
  if (dlg.DoModal() != IDOK) return;
  CString why;
  const int ok = ApplyDxfModel(builder, dlg.m_nStart, dlg.m_nSegments, *fuza, why);
  if (!why.IsEmpty()) AfxMessageBox(why, MB_OK | MB_ICONWARNING);
  if (!ok) return;
  // Only the geometry changed: the picture the basic page asked for stays.
  RefreshTables();
  RebuildPreview();
}

// ---- three points of the slip arc ----------------------------------------------------

namespace {
const char kPickPrompt[] = "在图形上依次选取三点坐标，以便确定滑弧。";
constexpr float kMetresPerUnit = 0.001f;  // the preview is drawn in millimetres
}  // namespace

bool CSlopeCalcDlg::Picking() const { return m_data.m_nSanDianZhuangTai[0] != 0; }

void CSlopeCalcDlg::StartPicking() {
  const bool picks = m_data.IsSanDianYuanHu();
  if (picks) {
    m_data.m_nSanDianZhuangTai[0] = 1;
    m_data.m_nSanDianZhuangTai[1] = 0;
    HoldForPicking();
  } else {
    // Nothing to pick: the page's grids and button are not left held.
    BasicPage()->HoldForPicking(false);
  }
  // The button's message refreshes as every change message does, even when
  // the target leaves nothing to pick: what was typed before it is drawn.
  ShowTab(m_nTab);
  RebuildPreview();
  if (picks) DrawPickedPoints(0, false);
}

void CSlopeCalcDlg::HoldForPicking() {
  m_PreviewWnd.m_bMouseMsg = 1;
  if (CWnd* calc = GetDlgItem(IDC_CALC)) calc->EnableWindow(FALSE);
  if (QAction* calc = MenuCommand(IDC_CALC)) calc->setEnabled(false);
  BasicPage()->HoldForPicking(true);
  SetStatus(kPickPrompt);
}

void CSlopeCalcDlg::DrawPickedPoints(int count, bool tentative) {
  m_PreviewWnd.ShowPicking(&m_data, count, tentative ? 1 : 0);
}

void CSlopeCalcDlg::EndPicking() {
  m_data.m_nSanDianZhuangTai[0] = 0;
  m_data.m_nSanDianZhuangTai[1] = 0;
  m_PreviewWnd.ShowPicking(nullptr, 0, 0);
  m_PreviewWnd.m_bMouseMsg = m_nKind == kFuZa ? 1 : 0;
  if (CWnd* calc = GetDlgItem(IDC_CALC)) calc->EnableWindow(TRUE);
  if (QAction* calc = MenuCommand(IDC_CALC)) calc->setEnabled(true);
  BasicPage()->HoldForPicking(false);
}

void CSlopeCalcDlg::PointerInMetres(float* x, float* y) const {
  const CDtCoor& c = m_PreviewWnd.m_Coor;
  const CPoint p = m_PreviewWnd.m_ptMouse;
  *x = (p.x / c.m_fScale + c.m_fOriginX) * kMetresPerUnit;
  *y = (c.m_bReverseY ? c.m_fOriginY - p.y / c.m_fScale : c.m_fOriginY + p.y / c.m_fScale) * kMetresPerUnit;
}

CPoint CSlopeCalcDlg::PixelOfMetres(float x, float y) const {
  const CDtCoor& c = m_PreviewWnd.m_Coor;
  const float ux = x / kMetresPerUnit, uy = y / kMetresPerUnit;
  const float py = c.m_bReverseY ? (c.m_fOriginY - uy) * c.m_fScale : (uy - c.m_fOriginY) * c.m_fScale;
  return CPoint(int(std::lround((ux - c.m_fOriginX) * c.m_fScale)), int(std::lround(py)));
}

LRESULT CSlopeCalcDlg::OnPreviewMouse(WPARAM event, LPARAM) {
  if (!Picking()) {
    OnModelEditMouse(static_cast<int>(event));
    return 0;
  }
  float x = 0, y = 0;
  PointerInMetres(&x, &y);
  int& count = m_data.m_nSanDianZhuangTai[1];
  if (count < 3) {
    if (event == DXFWND_MOUSEMOVE && (count == 1 || count == 2)) {
      m_data.m_fSanDianX[count] = x, m_data.m_fSanDianY[count] = y;
      DrawPickedPoints(count, true);
      return 0;
    }
    if (event == DXFWND_LBUTTONDOWN) {
      m_data.m_fSanDianX[count] = x, m_data.m_fSanDianY[count] = y;
      ++count;
    }
  }
  // A step back takes the last point back, also the third of three on one
  // line (they make no circle), and with it one of the points counted as set.
  if (event == DXFWND_RBUTTONDOWN) {
    if (count > 0) --count;
    if (m_data.m_nSanDianZhuangTai[2] > 0) --m_data.m_nSanDianZhuangTai[2];
  }
  DrawPickedPoints(count, false);
  if (count < 3) return 0;
  SetStatus("");
  float cx = 0, cy = 0, r = 0;
  if (!m_data.GetArcFromThreePoints(&cx, &cy, &r)) return 0;
  if (AfxMessageBox("确认选择的三点滑弧是您想要？", MB_YESNO) != IDYES) {
    count = 0;
    SetStatus(kPickPrompt);
    DrawPickedPoints(0, false);
    return 0;
  }
  // The parameter grid shows the confirmed circle, and a later change of the
  // circle target starts from it.
  m_data.m_fYuanXinX = cx, m_data.m_fYuanXinY = cy, m_data.m_fBanJing = r;
  m_data.m_nSanDianZhuangTai[2] = 3;
  if (CEasyTableWnd* params = Grid(0, 1)) params->UpdateTable();
  SendMessage(WM_INPUT_REDRAW, 0, 0);
  EndPicking();
  return 0;
}

// ---- graphic modelling -------------------------------------------------------------------

namespace {
// The editor started last; it outlives the window that started it.
QProcess*& Editor() {
  static QProcess* editor = nullptr;
  return editor;
}
}  // namespace

void CSlopeCalcDlg::OnGraphicModel() {
  auto* fuza = dynamic_cast<CSlipcalData_FuZa*>(&m_data);
  if (!fuza) return;
  QProcess*& editor = Editor();
  if (editor && editor->state() != QProcess::NotRunning) {
    AfxMessageBox("本程序已有一个子进程正在运行 !", MB_OK);
    return;
  }
  const CString model = G_strWorkPath + "toslipcal.wd3";
  // A model left from an earlier run is never offered: the export is found
  // whatever the letter case of its name, so it goes whatever the case too.
  while (if_file_exist(model) && std::remove(ResolveDataPath(model)) == 0) {
  }
  delete editor;
  editor = new QProcess;
  const CString program = paths::FindNoCase(G_strExePath, "Cuttingmend");
  editor->setProgram(QString::fromUtf8(program.GetString()));
  // The work path is one argument however many blanks it holds.
  editor->setArguments({QString::fromUtf8(G_strWorkPath.GetString())});
  editor->start();
  if (!editor->waitForStarted(10000)) {
    AfxMessageBox("不能运行文件 !", MB_OK);
    return;
  }
  // The window answers nothing while the editor runs: an edit made meanwhile,
  // or the window closed under the command, would meet the model read afterwards.
  if (editor->state() != QProcess::NotRunning && !editor->waitForFinished(-1)) return;
  if (!if_file_exist(model)) return;
  if (::MessageBox("是否将建模数据应用到当前工程?\n提示：为避免工作成果丢失，最好请先保存数据!", "边坡图形建模",
                   MB_YESNO) != IDYES)
    return;
  if (!if_file_exist(model)) {
    AfxMessageBox("不存在模型数据 !", MB_OK);
    return;
  }
  const CString base = m_data.m_strBaseName;
  std::unique_ptr<CSlipcalData> copy = m_data.Clone();
  if (!static_cast<CSlipcalData_FuZa&>(*copy).ReadModelerFile(model)) {
    AfxMessageBox("建模数据读取失败 !", MB_OK);
    return;
  }
  m_data.TakeOver(*copy);
  m_data.SetFileName(base);
  m_strDescription = m_data.m_strTitle;
  UpdateData(FALSE);
  m_data.UpdateOptionFlags();
  // The model is a new section: the preview shows all of it.
  RefreshAll(true);
  const CString field = m_data.PorePressureFieldPath();
  const CString companion = ResolveDataPath(model + ".SLC");
  if (!field.IsEmpty() && if_file_exist(companion)) CopyFileWhole(companion, field);
}

// ---- soil-column tolerance -------------------------------------------------------------------

void CTuZhuWuChaDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "土柱位置误差";
  l.absolute = true;
  l.size = CSize(420, 380);
  l.Place(CtlKind::Static, IDC_STATIC, "土柱位置误差(m)：", CRect(12, 14, 150, 38));
  l.Place(CtlKind::Edit, IDC_TOLERANCE, "", CRect(154, 12, 300, 38));
  l.Place(CtlKind::Edit, IDC_HELP, "", CRect(12, 46, 408, 330), ES_MULTILINE | ES_READONLY);
  l.Place(CtlKind::Button, IDOK, "确认", CRect(200, 340, 300, 370));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(308, 340, 408, 370));
}

void CTuZhuWuChaDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_TOLERANCE, m_fTolerance); }

BOOL CTuZhuWuChaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_HELP,
                 "  注意：\r\n      复杂土层稳定计算工作量非常巨大，耗时往往\r\n  很长，为了加快计算速度，设置此参数。\r\n"
                 "      此参数的物理意义为：当前后两次计算中两土\r\n  柱位置接近(小于用户指定的数值时)，软件将取前\r\n"
                 "  次土柱参数代替本次计算参数。\r\n      当此参数非0时，计算速度快，但结果将有误差；\r\n"
                 "  如设置为0， 计算结果精确，但速度慢。\r\n      可先用适当数值，定性分析出最不利圆心的大体\r\n"
                 "  位置，再将此参数设为0, 并采用“指定圆心范围方法”\r\n  得出精确结果。\r\n"
                 "      我们建议此参数的取值范围为0.001米~数米之\r\n  间。如果解题规模比较大(如几十米)，则可设置为\r\n"
                 "  0.5米到1米以上。\r\n");
  return TRUE;
}

void CTuZhuWuChaDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_fTolerance < 0) m_fTolerance = 0;
  EndDialog(IDOK);
}

// ---- nodes and regions on the preview ------------------------------------------------------

namespace {
constexpr float kSnapDistance = 1.0f;  // m: a node placed nearer the slope line lands on it
}  // namespace

LRESULT CSlopeCalcDlg::OnTableButton(WPARAM cell, LPARAM code) {
  auto* fuza = dynamic_cast<CSlipcalData_FuZa*>(&m_data);
  if (!fuza) return 0;
  const int row = static_cast<int>(cell >> 16);
  if (code == kPickPointButton) {
    m_nEditMode = 1;
    m_nEditTarget = row - (std::clamp(fuza->m_nPoXianShu, 0, CSlipcalData::kMaxSegments) + 1);
  } else if (code == kPickRegionButton) {
    m_nEditMode = 2;
    m_nEditTarget = row;
    m_pickChain.RemoveAll();
  } else {
    return 0;
  }
  m_bHoverShown = true;
  // The pane forwards its mouse whatever the mode (the hover needs it); its
  // own flag says a pick runs.
  m_PreviewWnd.m_bMouseMsg = 1;
  m_PreviewWnd.m_bEventFlag = 1;
  m_PreviewWnd.SetFocus();
  SendMessage(WM_INPUT_REDRAW, 0, 0);
  return 1;
}

void CSlopeCalcDlg::EndEditMode() {
  if (!m_nEditMode) return;
  m_nEditMode = 0;
  m_pickChain.RemoveAll();
  m_bHoverShown = false;
  m_PreviewWnd.m_bEventFlag = 0;
  m_PreviewWnd.ShowMarks(0, {}, CPoint());
  m_PreviewWnd.ShowInfo(CString(), m_PreviewWnd.m_ptMouse);
}

void CSlopeCalcDlg::TellPreviewEdit(bool changed) {
  SendMessage(WM_INPUT_REDRAW, 0, 0);
  if (!changed) return;
  // The pointer's pixel goes with it, x in the low word.
  const CPoint p = m_PreviewWnd.m_ptMouse;
  SendMessage(WM_INPUT_CHANGED, static_cast<WPARAM>(MAKELPARAM(p.x, p.y)), kFromPreview);
}

namespace {
constexpr float kHitDistance = 0.3f;     // m from a line's foot of the perpendicular
constexpr float kLineExtension = 100.0f;  // m of level line told beyond each end
}  // namespace

namespace {
// Below the water line the saturated weight and the strengths under water.
bool UnderWater(const CSlipcalData& d, float x, float y) { return d.m_bKaoLvShui && y < d.Get_ShuiWeiXian_Y(x, 1); }
}  // namespace

SlopeObjectUnderCursor SlopeObjectAt(CSlipcalData_FuZa& d, float x, float y) {
  SlopeObjectUnderCursor o;
  o.aboveWater = !UnderWater(d, x, y);
  // A line is under the pointer only where a perpendicular from it falls on the
  // line: beyond an end, or outside a corner, nothing is.
  auto onLine = [&](float x1, float y1, float x2, float y2) {
    float fx = 0, fy = 0;
    return JH_GetCuiZu_PointToLineSection(x, y, x1, y1, x2, y2, fx, fy, 0.00001f) &&
           get_dist(x, y, fx, fy) < kHitDistance;
  };
  // Strips start on the slope at their height (at a bench of that height its
  // inner end, where they are drawn) and run into it, inclined below the horizontal.
  for (int i = 0; i < std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai); ++i) {
    const CWDMaoGan& m = d.m_JinDai[i];
    const float x0 = d.Get_YsX(m.m_fGaoDu, 1), a = m.m_fQingJiao / 57.29578f;
    const float x1 = x0 + m.m_fZongChang * std::cos(a), y1 = m.m_fGaoDu - m.m_fZongChang * std::sin(a);
    if (onLine(x0, m.m_fGaoDu, x1, y1)) {
      o.strip = i, o.kind = 4;
      return o;
    }
  }
  // The water and slope lines are told 100 m beyond their ends, level.
  float xs[CSlipcalData::kMaxSegments + 3], ys[CSlipcalData::kMaxSegments + 3];
  auto extend = [&](int n) {
    xs[0] = xs[1] - kLineExtension;
    xs[n - 1] = xs[n - 2] + kLineExtension;
  };
  if (d.m_bKaoLvShui) {
    const int n = d.GetShuiXianPoints(xs, ys);
    extend(n);
    for (int i = 0; i + 1 < n; ++i)
      if (onLine(xs[i], ys[i], xs[i + 1], ys[i + 1])) {
        o.water = i - 1, o.kind = 3;  // -1: the extension before the line's start
        return o;
      }
  }
  const int n = d.GetPoMianPoints(xs, ys);
  extend(n);
  for (int i = 0; i + 1 < n; ++i)
    if (onLine(xs[i], ys[i], xs[i + 1], ys[i + 1])) {
      o.slope = i - 1, o.kind = 2;  // the list starts with the level extension before the toe
      return o;
    }
  if (!d.m_bPrepared) d.Prepare();
  o.region = d.FindTuCengAt(x, y);
  if (o.region >= 0 && o.region < std::clamp(d.m_nTuCengShu, 0, CSlipcalData_FuZa::kMaxTuCeng)) {
    o.kind = 1;
    o.vane = d.m_TuCeng[o.region].m_nQiangDuLeiXing != 0;
  }
  return o;
}

namespace {
const char* StripName(const CSlipcalData& d) { return d.m_nJinDaiLeiXing != 0 ? "锚杆" : "土工布"; }
// The region's second strength pair counts where the design code admits it.
bool SecondPair(const CSlipcalData& d, const CFZTuCeng& t) { return d.UseZuHeQiangDu() && t.IsZuHeQiangDu(); }
}  // namespace

int g_bJinDaiZiDongXiangDeng = 1;

int LayOutStrips(CSlipcalData& d) {
  const bool anchors = d.m_nJinDaiLeiXing != 0, design = d.m_nMuBiao == 2;
  CWDMaoGan first;
  int count = 3;
  float vertical = 3.0f;
  if (d.m_nJinDaiShu > 0) {
    first = d.m_JinDai[0];
    count = d.m_nJinDaiShu;
  } else {
    // Without a row the start values are the box's own, but the heights still
    // rise from the first record's, which a layout of no rows leaves standing.
    first.m_fGaoDu = d.m_JinDai[0].m_fGaoDu;
    first.m_fJianJu = 1.0f, first.m_fZongChang = 12.0f, first.m_fQingJiao = 15.0f;
    first.m_fMaoGuChang = 6.0f, first.m_fMaoGuZhiJing = 0.4f;
    first.m_fKangLaLi = 100.0f, first.m_fBaoLiu4 = 2100.0f;
    first.m_fNianJieQiangDu = 0.0f, first.m_fKangBaZuiXiao = 0.0f;
  }
  CWDMaoGan entered = first;
  CEasyInput box(120, 100);
  int row = 0;
  box.AddText(++row, 1, "%s", anchors ? "锚杆数" : "筋带数");
  CETCell* c = box.AddInt(row, 2, &count);
  c->SetLimit(0.0f, 100.0f);
  c->SetSelectList("0,1,2,3,4,5,6,7,8,9,10");
  c->SetTiShi("最多为100");
  auto add = [&](const char* label, float* value, float lo, const char* tip) {
    box.AddText(++row, 1, "%s", label);
    CETCell* cell = box.AddFloat(row, 2, value, "%.3f");
    cell->SetLimit(lo, 100000.0f);
    if (tip) cell->SetTiShi(tip);
  };
  add("水平间距(m)", &entered.m_fJianJu, 0.001f, "注意：此值影响边坡纵向单位长度内的锚杆\n或筋带力。此间距指中到中距离。\n");
  add("竖向间距(m)", &vertical, 0.0f, "注意：锚杆或筋带的定位高度按此间距递增。");
  if (!design) add("总长(m)", &entered.m_fZongChang, 0.0f, anchors ? nullptr : "注意：这部分不包括土工布端头构造长度。\n");
  add("倾角(度)", &entered.m_fQingJiao, 0.0f, nullptr);
  if (!design)
    add("锚固长度(m)", &entered.m_fMaoGuChang, 0.0f,
        anchors ? "注意：\n    需要此参数计算摩擦力。\n" : "注意：这部分不包括土工布端头构造长度;\n    需要此参数计算摩擦力。\n");
  add(anchors ? "锚固直径(m)" : "锚固周长(m)", &entered.m_fMaoGuZhiJing, 0.0f, "注意：\n    需要此参数计算摩擦力。\n");
  if (!box.DoInput("筋带布置", 1, 1, 0)) return 0;
  count = std::clamp(count, 0, CSlipcalData::kMaxJinDai);
  d.m_nJinDaiShu = count;
  // A row keeps what the box does not ask for (its normal-force factor among
  // them); only the values a strip of this kind shares with the first are
  // carried over.
  for (int i = 0; i < count; ++i) {
    CWDMaoGan& m = d.m_JinDai[i];
    m.m_fGaoDu = first.m_fGaoDu + i * vertical;
    m.m_fJianJu = entered.m_fJianJu, m.m_fZongChang = entered.m_fZongChang, m.m_fQingJiao = entered.m_fQingJiao;
    m.m_fMaoGuChang = entered.m_fMaoGuChang, m.m_fMaoGuZhiJing = entered.m_fMaoGuZhiJing;
    m.m_fKangLaLi = first.m_fKangLaLi, m.m_fBaoLiu4 = first.m_fBaoLiu4;
    if (!anchors) m.m_fNianJieQiangDu = first.m_fNianJieQiangDu, m.m_fKangBaZuiXiao = first.m_fKangBaZuiXiao;
    // The strip force is scaled by the factor the parameters show, also on a
    // row that did not exist when it was last entered.
    m.m_fLiTiaoZheng = d.m_fJinDaiLiTiaoZheng;
  }
  d.m_bPrepared = 0;
  return 1;
}

int ConvertArcToPolyline(CSlipcalData& d) {
  float xc = d.m_fYuanXinX, yc = d.m_fYuanXinY, r = d.m_fBanJing;
  int segments = 5;
  CEasyInput box(120, 100);
  box.AddText(1, 1, "圆心x坐标(m)");
  box.AddFloat(1, 2, &xc, "%.3f");
  box.AddText(2, 1, "圆心y坐标(m)");
  box.AddFloat(2, 2, &yc, "%.3f");
  box.AddText(3, 1, "圆弧半径(m)");
  box.AddFloat(3, 2, &r, "%.3f");
  box.AddText(4, 1, "分段数");
  CETCell* c = box.AddInt(4, 2, &segments);
  c->SetLimit(0.0f, 1000.0f);
  c->SetTiShi("  圆弧变为折线，从连续变为分段，需要输入相应的\n段数，段数越多越接近圆弧，但影响分析速度。\n");
  if (!box.DoInput("圆弧滑面转化为折线参数", 1, 1, 0)) return 0;
  if (!d.ArcToHuaMian(xc, yc, r, segments)) return 0;
  d.m_bPrepared = 0;
  return 1;
}

CString SlopeObjectInfo(CSlipcalData_FuZa& d, float x, float y, SlopeObjectUnderCursor* found) {
  CString text;
  const SlopeObjectUnderCursor o = SlopeObjectAt(d, x, y);
  if (found) *found = o;
  switch (o.kind) {
    case 4: {
      const int i = o.strip;
      const CWDMaoGan& m = d.m_JinDai[i];
      text.Format("%s%d\n定位高度 = %.3fm\n水平间距 = %.3fm\n倾    角 = %.3f度\n总    长 = %.3fm\n锚 固 长 = %.3fm\n%s = %.3fm\n"
                  "抗 拉 力 = %.3fkN\n",
                  StripName(d), i + 1, m.m_fGaoDu, m.m_fJianJu, m.m_fQingJiao, m.m_fZongChang, m.m_fMaoGuChang,
                  d.m_nJinDaiLeiXing != 0 ? "锚固直径" : "锚固周长", m.m_fMaoGuZhiJing, m.m_fKangLaLi);
      break;
    }
    case 3:
      text.Format("水面标高：%.3fm", d.Get_ShuiWeiXian_Y(x, 1));
      break;
    case 2:
      text.Format("坡面标高：%.3fm", d.Get_XsY(x, 1));
      break;
    case 1: {
      const int i = o.region;
      const CFZTuCeng& t = d.m_TuCeng[i];
      const bool wet = !o.aboveWater;
      const float g = wet ? t.m_fBaoHeZhongDu : t.m_fZhongDu;
      if (o.vane)
        text.Format("土层%d\nγ= %.3fkN/m3\nm = %.3f\nτ= %.3fkPa\n", i + 1, g, wet ? t.m_fZengZhang_Shui : t.m_fZengZhang,
                    wet ? t.m_fTao_Shui : t.m_fTao);
      else if (SecondPair(d, t))
        text.Format(wet ? "土层%d\nγ= %.3fkN/m3\nc = %.3fkPa\nφ = %.3f度\nc1 = %.3fkPa\nφ1= %.3f度\n"
                        : "土层%d\nγ = %.3fkN/m3\nc  = %.3fkPa\nφ = %.3f度\nc1 = %.3fkPa\nφ1= %.3f度\n",
                    i + 1, g, wet ? t.m_fC_Shui : t.m_fC, wet ? t.m_fFai_Shui : t.m_fFai, wet ? t.m_fC1_Shui : t.m_fC1,
                    wet ? t.m_fFai1_Shui : t.m_fFai1);
      else
        text.Format("土层%d\nγ= %.3fkN/m3\nc = %.3fkPa\nφ= %.3f度\n", i + 1, g, wet ? t.m_fC_Shui : t.m_fC,
                    wet ? t.m_fFai_Shui : t.m_fFai);
      break;
    }
    default:
      break;
  }
  return text;
}

int EditSlopeObjectAt(CSlipcalData_FuZa& d, float x, float y, bool* opened) {
  return EditSlopeObject(d, SlopeObjectAt(d, x, y), opened);
}

int EditSlopeObject(CSlipcalData_FuZa& d, const SlopeObjectUnderCursor& o, bool* opened) {
  if (opened) *opened = false;
  // The object was found before the box was asked for; the item may have
  // fewer regions or strips since.
  const int kind = o.kind;
  CEasyInput box(100, 100);
  int row = 0;
  auto add = [&](const char* label, float* value) {
    ++row;
    box.AddText(row, 1, "%s", label);
    return box.AddFloat(row, 2, value, "%.3f");
  };
  CString title;
  if (kind == 1 && o.region >= 0 && o.region < std::clamp(d.m_nTuCengShu, 0, CSlipcalData_FuZa::kMaxTuCeng)) {
    const int i = o.region;
    CFZTuCeng& t = d.m_TuCeng[i];
    const bool wet = !o.aboveWater;
    title.Format("土层%d", i + 1);
    add("γ(kN/m3)", wet ? &t.m_fBaoHeZhongDu : &t.m_fZhongDu)->SetLimit(kUnitWeightLow, kUnitWeightHigh);
    if (o.vane) {
      add("m", wet ? &t.m_fZengZhang_Shui : &t.m_fZengZhang);
      add("τ(kPa)", wet ? &t.m_fTao_Shui : &t.m_fTao);
    } else {
      add("c(kPa)", wet ? &t.m_fC_Shui : &t.m_fC);
      add("φ(度)", wet ? &t.m_fFai_Shui : &t.m_fFai);
      if (SecondPair(d, t)) {
        add("c1(kPa)", wet ? &t.m_fC1_Shui : &t.m_fC1);
        add("φ1(度)", wet ? &t.m_fFai1_Shui : &t.m_fFai1);
      }
    }
  } else if (kind == 3 && o.water == -1) {
    title = "水面线起点坐标";
    add("起点x坐标(m)", &d.m_fShuiXianX0);
    add("起点y坐标(m)", &d.m_fShuiXianY0);
  } else if (kind == 3 && o.water >= 0 && o.water < std::clamp(d.m_nShuiXianShu, 0, CSlipcalData::kMaxSegments)) {
    const int i = o.water;
    title.Format("水面线%d", i + 1);
    add("水平投影长度(m)", &d.m_ShuiXian[i].m_fDx);
    add("竖向投影长度(m)", &d.m_ShuiXian[i].m_fDy);
  } else if (kind == 2 && o.slope >= 0 && o.slope < std::clamp(d.m_nPoXianShu, 0, CSlipcalData::kMaxSegments)) {
    // no box over the level extensions
    const int i = o.slope;
    title.Format("坡线%d", i + 1);
    add("水平投影长度(m)", &d.m_PoXian[i].m_fDx);
    add("竖向投影长度(m)", &d.m_PoXian[i].m_fDy);
  } else if (kind == 4 && o.strip >= 0 && o.strip < std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai)) {
    const int i = o.strip;
    CWDMaoGan& m = d.m_JinDai[i];
    title.Format("%s%d", StripName(d), i + 1);
    add("定位高度(m)", &m.m_fGaoDu);
    add("水平间距(m)", &m.m_fJianJu);
    add("倾角(度)", &m.m_fQingJiao);
    add("总长(m)", &m.m_fZongChang);
    add("锚固长(m)", &m.m_fMaoGuChang);
    add("锚固段直径(m)", &m.m_fMaoGuZhiJing);
    add("抗拉力(kN)", &m.m_fKangLaLi);
  } else {
    return 0;
  }
  if (opened) *opened = true;
  const int ok = box.DoInput(title, 1, 1, 0);
  if (ok) d.m_bPrepared = 0;
  return ok;
}

void CSlopePreviewWnd::ShowInfo(const CString& text, CPoint at) {
  if (text == m_strInfo && at == m_ptInfo) return;
  m_strInfo = text;
  m_ptInfo = at;
  if (m_hWnd) Invalidate();
}

void CSlopePreviewWnd::ShowMarks(int mode, std::vector<CPoint> chain, CPoint at) {
  m_nMarkMode = mode;
  m_markChain = std::move(chain);
  m_ptMark = at;
  if (m_hWnd) Invalidate();
}

void CSlopePreviewWnd::ShowPicking(const CSlipcalData* data, int n, int tentative) {
  m_pPickData = data, m_nPickShown = n, m_bPickTentative = tentative;
  Invalidate();
}

void CSlopePreviewWnd::OnDraw(CDC* dc) {
  CDxfWnd::OnDraw(dc);
  if (m_pPickData && dc) DrawThreePointArc(*m_pPickData, m_nPickShown, m_bPickTentative, this, dc);
  if (QPainter* p = dc ? dc->GetPainter() : nullptr; p && m_nMarkMode) {
    p->save();
    p->setBrush(Qt::NoBrush);
    const QColor red(255, 0, 0);
    auto square = [&](CPoint c, int half) { p->drawRect(QRect(c.x - half, c.y - half, 2 * half, 2 * half)); };
    if (m_nMarkMode == 1) {
      p->setPen(QPen(red, 2));
      p->drawLine(m_ptMark.x - 6, m_ptMark.y - 6, m_ptMark.x + 6, m_ptMark.y + 6);
      p->drawLine(m_ptMark.x - 6, m_ptMark.y + 6, m_ptMark.x + 6, m_ptMark.y - 6);
    } else {
      p->setPen(QPen(red, 1, Qt::DotLine));
      for (size_t i = 0; i < m_markChain.size(); ++i) {
        square(m_markChain[i], 4);
        if (i > 0) p->drawLine(m_markChain[i - 1].x, m_markChain[i - 1].y, m_markChain[i].x, m_markChain[i].y);
      }
      if (!m_markChain.empty()) p->drawLine(m_markChain.back().x, m_markChain.back().y, m_ptMark.x, m_ptMark.y);
      square(m_ptMark, 6);
    }
    p->restore();
  }
  DrawNoteBox(dc, m_strInfo, m_ptInfo, Client());
}

void CSlopeCalcDlg::OnModelEditMouse(int event) {
  auto* d = dynamic_cast<CSlipcalData_FuZa*>(&m_data);
  if (!d) return;
  if (event == DXFWND_LBUTTONUP) return;
  if (event == DXFWND_LBUTTONDBLCLK) {
    m_bHoverShown = !m_bHoverShown;
    if (m_PreviewWnd.m_hWnd) m_PreviewWnd.Invalidate();
    event = DXFWND_MOUSEMOVE;
  }
  if (!m_nEditMode) {
    // Without a mode the preview tells what lies under the pointer while the
    // box is shown; a click then edits it (a stray click changes nothing).
    float x = 0, y = 0;
    PointerInMetres(&x, &y);
    if (event == DXFWND_MOUSEMOVE) {
      m_PreviewWnd.ShowInfo(m_bHoverShown ? SlopeObjectInfo(*d, x, y, &m_underCursor) : CString(),
                            m_PreviewWnd.m_ptMouse);
    }
    // The click edits what the box told, as the engineer read it.
    if (event == DXFWND_LBUTTONDOWN && m_bHoverShown) {
      bool opened = false;
      EditSlopeObject(*d, m_underCursor, &opened);
      if (opened) {
        m_bHoverShown = false;
        m_PreviewWnd.ShowInfo(CString(), m_PreviewWnd.m_ptMouse);
        const CPoint p = m_PreviewWnd.m_ptMouse;
        SendMessage(WM_INPUT_CHANGED, static_cast<WPARAM>(MAKELPARAM(p.x, p.y)), kFromPreview);
      }
    }
    return;
  }
  float x = 0, y = 0;
  PointerInMetres(&x, &y);
  const int segments = std::clamp(d->m_nPoXianShu, 0, CSlipcalData::kMaxSegments);
  if (m_nEditMode == 1 && d->m_bPoMianXiFu) {
    // The nearest piece of the slope line, with 100 m of level ground beyond each end.
    float best = 1e30f, bx = x, by = y;
    for (int i = -1; i <= segments; ++i) {
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (i < 0) {
        d->GetPoXianPoint(0, &x2, &y2);
        x1 = x2 - 100.0f, y1 = y2;
      } else if (i == segments) {
        d->GetPoXianPoint(-segments, &x1, &y1);
        x2 = x1 + 100.0f, y2 = y1;
      } else {
        d->GetPoXianPoint(-i, &x1, &y1);
        d->GetPoXianPoint(-(i + 1), &x2, &y2);
      }
      const float dist = JH_GetMinDist_PointToLineSection(x, y, x1, y1, x2, y2);
      if (dist >= best) continue;
      best = dist;
      float fx = 0, fy = 0;
      if (JH_GetCuiZu_PointToLineSection(x, y, x1, y1, x2, y2, fx, fy, 0.00001f)) bx = fx, by = fy;
      else if (get_dist(x, y, x1, y1) < get_dist(x, y, x2, y2)) bx = x1, by = y1;
      else bx = x2, by = y2;
    }
    if (best <= kSnapDistance) {
      x = std::fabs(bx) < 0.001f ? 0.0f : bx;
      y = std::fabs(by) < 0.001f ? 0.0f : by;
      // The pointer follows, so that the cross and the box stand where the node will.
      m_PreviewWnd.m_ptMouse = PixelOfMetres(x, y);
    }
  }
  // Mode 2: the node nearest the pointer (additional nodes 1, 2, ...; slope points 0, -1, ...).
  int nearest = 0;
  if (m_nEditMode == 2) {
    float best = 1e30f;
    for (int k = -segments; k <= std::clamp(d->m_nJieDianShu, 0, CSlipcalData_FuZa::kMaxJieDian); ++k) {
      float nx = 0, ny = 0;
      d->GetPoXianPoint(k, &nx, &ny);
      const float dist = get_dist(x, y, nx, ny);
      if (dist < best) best = dist, nearest = k, m_fNearestX = nx, m_fNearestY = ny;
    }
  }
  if (event == DXFWND_MOUSEMOVE) {
    CString info;
    if (m_nEditMode == 1) info.Format("指定%d号附加点位置\n(%.3f, %.3f)\n", m_nEditTarget, x, y);
    else info = "请选取围成土层的点\n";
    std::vector<CPoint> chain;
    for (int k : m_pickChain) {
      float nx = 0, ny = 0;
      d->GetPoXianPoint(k, &nx, &ny);
      chain.push_back(PixelOfMetres(nx, ny));
    }
    if (!m_bHoverShown) m_PreviewWnd.ShowMarks(0, {}, CPoint());
    else if (m_nEditMode == 1) m_PreviewWnd.ShowMarks(1, {}, m_PreviewWnd.m_ptMouse);
    else m_PreviewWnd.ShowMarks(2, std::move(chain), PixelOfMetres(m_fNearestX, m_fNearestY));
    m_PreviewWnd.ShowInfo(m_bHoverShown ? info : CString(), m_PreviewWnd.m_ptMouse);
    return;
  }
  if (event == DXFWND_LBUTTONDOWN) {
    if (m_nEditMode == 1) {
      if (m_nEditTarget >= 1 && m_nEditTarget <= d->m_nJieDianShu)
        d->m_JieDian[m_nEditTarget - 1].m_fX = x, d->m_JieDian[m_nEditTarget - 1].m_fY = y;
    } else {
      if (m_nEditTarget < 1 || m_nEditTarget > d->m_nTuCengShu) return;
      const int n = m_pickChain.GetSize();
      if (n > 2 && nearest == m_pickChain[0]) {
        CFZTuCeng& r = d->m_TuCeng[m_nEditTarget - 1];
        r.m_nDingDianShu = std::min(n, CFZTuCeng::kMaxDingDian);
        std::copy(m_pickChain.begin(), m_pickChain.begin() + r.m_nDingDianShu, r.m_nDingDian);
        EndEditMode();
      } else if (n == 0 || m_pickChain[n - 1] != nearest) {
        m_pickChain.Add(nearest);
      }
    }
    TellPreviewEdit(true);
  } else if (event == DXFWND_RBUTTONDOWN) {
    const bool regionPick = m_nEditMode == 2;
    if (regionPick && m_pickChain.GetSize() > 2 && m_nEditTarget >= 1 && m_nEditTarget <= d->m_nTuCengShu) {
      CFZTuCeng& r = d->m_TuCeng[m_nEditTarget - 1];
      r.m_nDingDianShu = std::min(m_pickChain.GetSize(), CFZTuCeng::kMaxDingDian);
      std::copy(m_pickChain.begin(), m_pickChain.begin() + r.m_nDingDianShu, r.m_nDingDian);
    }
    EndEditMode();
    // Ending a node's placing changes nothing the soil page shows.
    TellPreviewEdit(regionPick);
  }
}
