// The point-versus-polyline position tool.
#include "dialogs/PositionToolDlg.h"
#include "dialogs/NoteBox.h"
#include "dialogs/SlopeDrawing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>

#include <cmath>

#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "tables/SlopeCountTables.h"

namespace {
constexpr int kLineChars = 500;
const char kDefaultName[] = "default.papp";

bool EndsWithNoCase(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
  return true;
}
}  // namespace

namespace {
// Whether a pick waits in the drawing, one for each tool: every rebuild of a
// tool's grid reads it, so that no rebuild during a pick opens the grids to edits.
int g_bPointToolPicking = 0;
int g_bPairToolPicking = 0;
}  // namespace

namespace {
const char kPointConfig[] = "pappconfig.ini";
const char kPairConfig[] = "tplconfig.ini";
const char kPairDefault[] = "default.tpl";
const char kPointFilter[] = "*.papp|*.papp|";
const char kPairFilter[] = "*.tpl|*.tpl|";
// Each line is read back by the format it was written with.
const char kPointHeader[] = "%.3f, %.3f, %d, %.7f, %d\n";
const char kPairHeader[] = "%d, %d, %.7f, %d\n";
const char kPointLine[] = "%.3f, %.3f\n";

// count point lines into line, every one of them: a point dropped here would
// be missing from the file at the next save. 0 when the file ends first, so
// an announced count costs nothing beyond the lines that are there.
int ReadPoints(FILE* fp, int count, slope_position::PointList& line) {
  char text[kLineChars + 2];
  line.clear();
  for (int i = 0; i < count; ++i) {
    slope_position::CFPoint p;
    if (!fgets_skip_comment(text, kLineChars, fp) || vsscanf(text, kPointLine, &p.x, &p.y) != 2) return 0;
    line.push_back(p);
  }
  return 1;
}
}  // namespace

int CPointPolylineData::Load(const char* path) {
  FILE* fp = std::fopen(path, "rt");
  if (!fp) return 0;
  char line[kLineChars + 2];
  CPointPolylineData read = *this;
  int count = 0, ok = 0;
  if (fgets_skip_comment(line, kLineChars, fp) &&
      vsscanf(line, kPointHeader, &read.point.x, &read.point.y, &count, &read.tolerance, &read.snap) == 5 &&
      count >= 0) {
    read.point.z = 0;
    read.count = count;
    ok = ReadPoints(fp, count, read.line);
  }
  std::fclose(fp);
  if (!ok) return 0;
  read.snap = read.snap ? 1 : 0;
  *this = read;
  return 1;
}

int CPointPolylineData::Save(const char* path) const {
  CSaveFile out;
  FILE* fp = out.Open(path, "wt");
  if (!fp) return 0;
  // The header's count is the list's own: a file is never written whose count
  // disagrees with the points that follow it.
  std::fprintf(fp, kPointHeader, point.x, point.y, static_cast<int>(line.size()), tolerance, snap);
  for (const slope_position::CFPoint& p : line) std::fprintf(fp, kPointLine, p.x, p.y);
  return out.Commit() ? 1 : 0;
}


std::string ToolDataPath(const char* configName, const char* defaultName, const char* extension) {
  const std::string work = G_strWorkPath.GetString();
  const std::string fallback = work + defaultName;
  // The configuration the opening found, whatever the capitals of its name.
  FILE* fp = std::fopen(ResolveDataPath((work + configName).c_str()), "rt");
  if (!fp) return fallback;
  char line[kLineChars + 2] = {};
  const bool got = std::fgets(line, kLineChars, fp) != nullptr;
  std::fclose(fp);
  if (!got) return fallback;
  std::string name = line;
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  // A full path is taken only when it names a file of the work folder itself.
  if (name.rfind(work, 0) == 0) name = name.substr(work.size());
  if (!paths::IsBareName(name.c_str()) || !EndsWithNoCase(name, extension)) return fallback;
  return work + name;
}

std::string PositionToolConfigPath() { return std::string(G_strWorkPath.GetString()) + kPointConfig; }
std::string PositionToolDataPath() { return ToolDataPath(kPointConfig, kDefaultName, ".papp"); }

namespace {
// The file in the work folder a path names, whatever its capitals: the one read
// and written, while the path box and the configuration keep the name given.
std::string FileOnDisk(const std::string& path) { return ResolveDataPath(path.c_str()).GetString(); }
}  // namespace

void WriteToolConfig(const char* configName, const std::string& path) {
  CSaveFile out;
  // Into the configuration the opening read, whatever the capitals of its name.
  if (FILE* fp = out.Open(ResolveDataPath((std::string(G_strWorkPath.GetString()) + configName).c_str()), "wt")) {
    std::fputs(path.c_str(), fp);
    out.Commit();
  }
}

int CPolylinePairData::Load(const char* path) {
  FILE* fp = std::fopen(path, "rt");
  if (!fp) return 0;
  char line[kLineChars + 2];
  CPolylinePairData read = *this;
  int n2 = 0, n1 = 0;
  const int ok = fgets_skip_comment(line, kLineChars, fp) &&
                 vsscanf(line, kPairHeader, &n2, &n1, &read.tolerance, &read.snap) == 4 && n2 >= 0 && n1 >= 0 &&
                 ReadPoints(fp, n2, read.line2) && ReadPoints(fp, n1, read.line1);
  std::fclose(fp);
  if (!ok) return 0;
  read.count2 = n2, read.count1 = n1;
  read.snap = read.snap ? 1 : 0;
  *this = read;
  return 1;
}

int CPolylinePairData::Save(const char* path) const {
  CSaveFile out;
  FILE* fp = out.Open(path, "wt");
  if (!fp) return 0;
  std::fprintf(fp, kPairHeader, static_cast<int>(line2.size()), static_cast<int>(line1.size()), tolerance, snap);
  for (const auto* l : {&line2, &line1})
    for (const slope_position::CFPoint& p : *l) std::fprintf(fp, kPointLine, p.x, p.y);
  return out.Commit() ? 1 : 0;
}

namespace {
// The rows both tools' grids are made of.
// background: the cells' colour, or -1 for the table's own.
void CountRow(CEasyTableWnd& t, int& count, long background = -1) {
  static int pos[] = {0, 70, 140, -1};
  t.IniEasyTable(1, 0, pos, nullptr);
  CETCell* cells[] = {t.AddText(1, 1, "段数"), t.AddInt(1, 2, &count)};
  cells[1]->SetLimit(2, 100);
  if (background >= 0)
    for (CETCell* c : cells) c->SetBkColor(static_cast<COLORREF>(background));
}

// pickCode: the code of a button on each point's y cell that picks the point in the drawing (0: none).
void PointRows(CEasyTableWnd& t, slope_position::PointList& line, int pickCode = 0, long background = -1) {
  static int pos[] = {0, 70, 140, 210, -1};
  static const char* const titles[] = {"编号", "X坐标", "Y坐标"};
  const int n = static_cast<int>(line.size());
  t.IniEasyTable(n, 1, pos, titles);
  t.SetTitleHeight(35);
  for (int i = 0; i < n; ++i) {
    CETCell* cells[] = {t.AddText(i + 1, 1, "%d", i + 1), t.AddFloat(i + 1, 2, &line[i].x, "%.3f"),
                        t.AddFloat(i + 1, 3, &line[i].y, "%.3f")};
    if (pickCode) cells[2]->SetButton(1, pickCode);
    if (background >= 0)
      for (CETCell* c : cells) c->SetBkColor(static_cast<COLORREF>(background));
  }
}

void SettingsRow(CEasyTableWnd& t, int& snap, float& tolerance) {
  static int pos[] = {0, 70, 140, 210, -1};
  static const char* const snapTexts[] = {"捕捉已关闭", "捕捉已开启", nullptr};
  t.IniEasyTable(1, 0, pos, nullptr);
  t.AddText(1, 1, "设置");
  t.AddCheck(1, 2, &snap, snapTexts)->SetTiShi("修改坐标点时，是否开启捕捉点");
  t.AddFloat(1, 3, &tolerance, "%.7f")->SetTiShi("计算时的误差");
}
}  // namespace

int CPointPolylineTable::ReSetCellData() {
  if (!m_pData) return 0;
  CPointPolylineData& d = *m_pData;
  if (m_nKind == kPoint) {
    static int pos[] = {0, 70, 140, 210, -1};
    IniEasyTable(1, 0, pos, nullptr);
    AddText(1, 1, "坐标点");
    CETCell* x = AddFloat(1, 2, &d.point.x, "%.3f");
    x->SetTiShi("X坐标");
    x->SetButton(1, kPickX);
    CETCell* y = AddFloat(1, 3, &d.point.y, "%.3f");
    y->SetTiShi("Y坐标");
    y->SetButton(1, kPickY);
  } else if (m_nKind == kCount) {
    CountRow(*this, d.count);
  } else if (m_nKind == kPolyline) {
    PointRows(*this, d.line, kPickLine);
  } else {
    SettingsRow(*this, d.snap, d.tolerance);
  }
  AddReact(5, WM_INPUT_CHANGED, 0);
  AddReact(5, WM_INPUT_REDRAW, 0);
  SetTableState(g_bPointToolPicking ? 2 : 1);
  return 1;
}

// The tools' file menu; both tools share its commands and their numbers.
void SetToolMenu(CDialog& dlg) {
  CMenu menu;
  menu.LoadMenu({{"新建(&N)", kToolNew},
                 {"打开(&O)", kToolOpen},
                 {"保存(&S)", kToolSave},
                 {"另存为", kToolSaveAs},
                 {"导入DXF", kToolImport}});
  dlg.SetMenu(&menu);
}

namespace {
// Esc and the window's close box reach the dialog through this small button,
// which is never shown.
void PlaceHiddenCancel(CDialogLayout& l) {
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(0, 0, 6, 6));
}
}  // namespace

BEGIN_MESSAGE_MAP(CPointPolylineDlg, CDialog)
ON_BN_CLICKED(CPointPolylineDlg::IDC_CALC, OnCalculate)
ON_COMMAND(CPointPolylineDlg::IDC_NEW, OnNew)
ON_COMMAND(CPointPolylineDlg::IDC_OPEN, OnOpen)
ON_COMMAND(CPointPolylineDlg::IDC_SAVE, OnSave)
ON_COMMAND(CPointPolylineDlg::IDC_SAVE_AS, OnSaveAs)
ON_BN_CLICKED(CPointPolylineDlg::IDC_LOCATE, OnLocate)
ON_BN_CLICKED(CPointPolylineDlg::IDC_MARKERS, OnMarkers)
ON_COMMAND(CPointPolylineDlg::IDC_IMPORT, OnImportDxf)
ON_MESSAGE(WM_INPUT_CHANGED, OnInputChanged)
ON_MESSAGE(WM_INPUT_REDRAW, OnTableRow)
ON_MESSAGE(WM_TABLE_ROW, OnTableRow)
ON_MESSAGE(WM_DXFWND_MOUSE, OnPaneMouse)
ON_MESSAGE(WM_PICK_MODE, OnCellButton)
END_MESSAGE_MAP()

// The grids' pick buttons: the point's x or y alone, or the polyline point of the row.
LRESULT CPointPolylineDlg::OnCellButton(WPARAM cell, LPARAM code) {
  const int row = static_cast<int>(cell >> 16);
  if (code == kPickX) StartPick(kPickPoint, 0, 1);
  else if (code == kPickY) StartPick(kPickPoint, 0, 2);
  else if (code == kPickLine) StartPick(kPickLinePoint, row - 1, 0);
  return 0;
}

CPointPolylineDlg::CPointPolylineDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CPointPolylineDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "点与多段线位置关系判断";
  l.absolute = true;
  l.size = CSize(900, 460);
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(520, 12, 888, 400));
  l.Place(CtlKind::Button, IDC_LOCATE, "定位", CRect(240, 218, 330, 246));
  l.Place(CtlKind::Edit, IDC_PATH, "", CRect(12, 12, 508, 38), ES_READONLY);
  l.Place(CtlKind::Frame, IDC_POINT, "", CRect(12, 46, 232, 76));
  l.Place(CtlKind::Frame, IDC_COUNT, "", CRect(240, 46, 390, 76));
  l.Place(CtlKind::Static, IDC_STATIC, "多段线信息", CRect(12, 84, 232, 106));
  l.Place(CtlKind::Frame, IDC_LINE, "", CRect(12, 110, 232, 400));
  l.Place(CtlKind::Frame, IDC_SETTINGS, "", CRect(240, 110, 460, 140));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(680, 420, 780, 450));
  l.Place(CtlKind::Button, IDOK, "关闭", CRect(788, 420, 888, 450));
  l.Place(CtlKind::Button, IDC_MARKERS, "", CRect(12, 426, 28, 442));
  PlaceHiddenCancel(l);
}

BOOL CPointPolylineDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  g_bPointToolPicking = m_bPicking;  // a tool opens with no pick waiting
  SetToolMenu(*this);
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->ShowWindow(SW_HIDE);
  const std::string config = PositionToolConfigPath();
  // The path box is filled only when this opening creates the configuration;
  // a remembered file is named again by the next save.
  if (if_file_exist(config.c_str())) {
    m_strPath = PositionToolDataPath();
    m_strFile = FileOnDisk(m_strPath);
    if (!m_data.Load(m_strFile.c_str())) MessageBox("读取数据失败！", "提示", MB_OK);
  } else {
    SetCurrentPath(std::string(G_strWorkPath.GetString()) + kDefaultName);
  }
  m_Pane.m_crBackground = 0x000000;
  CreateDxfWnd(this, &m_Pane, IDC_DRAWING, SW_SHOW);
  for (CPointPolylineTable* t : {&m_Point, &m_Count, &m_Line, &m_Settings}) t->m_pData = &m_data;
  CreateEasyTable(this, &m_Point, IDC_POINT, 5);
  CreateEasyTable(this, &m_Count, IDC_COUNT, 5);
  CreateEasyTable(this, &m_Line, IDC_LINE, 5);
  CreateEasyTable(this, &m_Settings, IDC_SETTINGS, 5);
  RebuildPreview(false);  // the first paint fits the view to it
  Refresh();
  return TRUE;
}

void CPointPolylineDlg::Refresh() {
  Resize();
  if (CWnd* locate = GetDlgItem(IDC_LOCATE)) locate->EnableWindow(!m_bPicking);
  UnlockTest();
}

void CPointPolylineDlg::UnlockTest() {
  const slope_position::CFPoint& p = m_data.point;
  const int open = std::fabs(p.x - kUnlockX) <= 0.001f && std::fabs(p.y - kUnlockY) <= 0.001f && std::fabs(p.z) <= 0.001f;
  if (CWnd* b = GetDlgItem(IDC_MARKERS)) b->ShowWindow(open ? SW_SHOW : SW_HIDE);
  m_Pane.m_bMarkers = open;
}

void CPointPolylineDlg::OnMarkers() {
  m_Pane.m_aMarkers.clear();
  slope_position::PolylineTurningPoints(m_data.line, m_Pane.m_aMarkers, m_data.tolerance);
  m_Pane.m_bMarkers = 1;
  if (m_Pane.m_hWnd) m_Pane.Invalidate();
}

void CPointPolylineDlg::SetCurrentPath(const std::string& path) {
  m_strPath = m_strFile = path;
  WriteToolConfig(kPointConfig, path);
  if (m_hWnd) SetDlgItemText(IDC_PATH, m_strPath.c_str());
}

void CPointPolylineDlg::RebuildGrids() {
  for (CPointPolylineTable* t : {&m_Point, &m_Count, &m_Line, &m_Settings}) t->UpdateTable();
}

// The count cell refuses what cannot be typed; a file's own count, larger or
// smaller, stays with its points.
static int CountToKeep(int count) { return std::max(count, 0); }

void CPointPolylineDlg::Resize() {
  m_data.line.resize(static_cast<size_t>(CountToKeep(m_data.count)));
  RebuildGrids();
}

// The drawing follows the redraw the grid asks for next.
LRESULT CPointPolylineDlg::OnInputChanged(WPARAM, LPARAM) {
  Refresh();
  return 0;
}

void CPointPolylineDlg::RebuildPreview(bool zoom) {
  NewSlopeDrawing(m_Preview);
  std::vector<float> xs, ys;
  for (const slope_position::CFPoint& p : m_data.line) xs.push_back(p.x), ys.push_back(p.y);
  m_Preview.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), 0, 0);
  // The point is no part of the drawing: the pane marks it with a white cross.
  m_Pane.m_bMark = 1;
  m_Pane.m_markAt = m_data.point;
  m_Pane.SetDxf(&m_Preview);
  if (!m_Pane.m_hWnd) return;
  if (zoom) m_Pane.All();
  else m_Pane.Invalidate();
}

slope_position::CFPoint PaneWorldPoint(const CDxfWnd& pane) {
  const CDtCoor& c = pane.m_Coor;
  const CPoint p = pane.m_ptMouse;
  const float x = p.x / c.m_fScale + c.m_fOriginX;
  const float y = c.m_bReverseY ? c.m_fOriginY - p.y / c.m_fScale : c.m_fOriginY + p.y / c.m_fScale;
  return {x, y, 0};
}

void CPointPolylineDlg::StartPick(int target, int index, int selector) {
  m_bPicking = g_bPointToolPicking = 1;
  m_nPickTarget = target, m_nPickIndex = index, m_nPickSelector = selector;
  // Picking one coordinate alone would be undone by the snap.
  if (target == kPickPoint && selector != 0 && m_data.snap) {
    m_data.snap = 0;
    m_Settings.UpdateTable();
  }
  m_Pane.m_bMouseMsg = 1;
  Refresh();
  if (m_Pane.m_hWnd) m_Pane.SetFocus();
}

void CPointPolylineDlg::EndPick() {
  m_bPicking = g_bPointToolPicking = 0;
  m_Pane.m_bMouseMsg = 0;
  // The pane draws its marks at every paint: the pointer's must go with the pick.
  m_Pane.ClearMarks();
  Refresh();
}

void CPointPolylineDlg::TrackPointer() {
  CPositionPane& pane = m_Pane;
  const slope_position::CFPoint at = PaneWorldPoint(pane);
  pane.ClearMarks();
  slope_position::CFPoint shown = at;
  if (m_nPickTarget == kPickPoint) {
    slope_position::CFPoint snapped;
    if (m_data.snap && SnapToPolyline(m_data.line, at, 10 / pane.m_Coor.m_fScale, &snapped)) {
      shown = snapped;
      // The pointer jumps to the snap, so that the label stands where a click would place.
      pane.m_ptMouse = pane.m_Coor.FPtoDP(snapped.x, snapped.y);
    } else {
      // One coordinate alone: the other stays the point's own.
      if (m_nPickSelector == 2) shown.x = m_data.point.x;
      if (m_nPickSelector == 1) shown.y = m_data.point.y;
    }
    pane.m_bCross = 1;
    pane.m_ptCross = pane.m_Coor.FPtoDP(shown.x, shown.y);
  } else {
    pane.ShowBand(m_data.line, m_nPickIndex);
  }
  pane.m_strLabel.Format("%.3f, %.3f", shown.x, shown.y);
  pane.m_ptLabel = pane.m_ptMouse;
}

LRESULT CPointPolylineDlg::OnPaneMouse(WPARAM event, LPARAM) {
  struct MarkPoint {  // after whatever the message did, where the point now is
    CPointPolylineDlg& d;
    ~MarkPoint() {
      d.m_Pane.m_bMark = 1;
      d.m_Pane.m_markAt = d.m_data.point;
      if (d.m_Pane.m_hWnd) d.m_Pane.Invalidate();
    }
  } mark{*this};
  if (!m_bPicking) return 0;
  if (event == DXFWND_MOUSEMOVE) {
    TrackPointer();
    return 0;
  }
  m_Pane.ClearMarks();
  if (event == DXFWND_LBUTTONDOWN) {
    const slope_position::CFPoint at = PaneWorldPoint(m_Pane);
    if (m_nPickTarget == kPickPoint) {
      if (m_nPickSelector != 2) m_data.point.x = at.x;
      if (m_nPickSelector != 1) m_data.point.y = at.y;
      if (m_nPickSelector == 0) m_data.point.z = at.z;
      slope_position::CFPoint snapped;
      if (m_data.snap && SnapToPolyline(m_data.line, at, 10 / m_Pane.m_Coor.m_fScale, &snapped)) m_data.point = snapped;
    } else if (m_nPickIndex >= 0 && m_nPickIndex < static_cast<int>(m_data.line.size())) {
      m_data.line[size_t(m_nPickIndex)] = at;
      EndPick();
      // The drawing shown, an imported one too, stays but where a point of it moved.
      RebuildPreview(false);
      return 0;
    }
    EndPick();
  } else if (event == DXFWND_RBUTTONDOWN) {
    EndPick();
  }
  return 0;
}

void CPointPolylineDlg::OnImportDxf() {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "AutoCAD R12/LT2 DXF (*.dxf)|*.dxf|All Files (*.*)|*.*||", this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  // A file that is no drawing leaves the polyline and the pane as they were.
  if (DXF drawing; !drawing.Read_FileDxf_To_Mem(dlg.GetPathName())) {
    AfxMessageBox(CString("DXF文件读不出 : ") + dlg.GetPathName(), MB_OK | MB_ICONWARNING);
    return;
  }
  // The imported drawing itself is what the pane shows until the next edit
  // redraws the polyline alone.
  m_Preview.Open_MemDxf();
  m_Preview.Read_FileDxf_To_Mem(dlg.GetPathName());
  const std::vector<slope_position::PointList> lines = PolylinesOf(m_Preview, 1);
  m_data.line = lines.empty() ? slope_position::PointList{} : lines[0];
  m_data.count = static_cast<int>(m_data.line.size());
  Resize();
  m_Pane.SetDxf(&m_Preview);
  if (m_Pane.m_hWnd) m_Pane.All();
}

void CPositionPane::ShowBand(const slope_position::PointList& line, int index) {
  if (index < 0 || index >= static_cast<int>(line.size())) return;
  for (size_t i = 0; i < line.size(); ++i)
    m_aBand.push_back(int(i) == index ? m_ptMouse : m_Coor.FPtoDP(line[i].x, line[i].y));
}

void CPositionPane::ClearMarks() {
  m_aBand.clear();
  m_bCross = 0;
  m_strLabel.Empty();
}

void CPositionPane::OnDraw(CDC* dc) {
  CDxfWnd::OnDraw(dc);
  auto cross = [dc](CPoint at, COLORREF colour) {
    CPen pen(PS_SOLID, 2, colour);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(at.x - 3, at.y - 3);
    dc->LineTo(at.x + 3, at.y + 3);
    dc->MoveTo(at.x + 3, at.y - 3);
    dc->LineTo(at.x - 3, at.y + 3);
    dc->SelectObject(old);
  };
  auto band = [this, dc] {
    if (m_aBand.size() < 2) return;
    CPen pen(PS_SOLID, 1, 0x0000FF);
    CPen* old = dc->SelectObject(&pen);
    dc->Polyline(m_aBand.data(), static_cast<int>(m_aBand.size()));
    dc->SelectObject(old);
  };
  // The marks go on in the order the tools lay them over the drawing: the
  // pointer's, then the point's and the markers over all of them.
  if (m_bCross) cross(m_ptCross, 0x0000FF);
  if (!m_bBandOverLabel) band();
  DrawNoteBox(dc, m_strLabel, m_ptLabel, Client());
  if (m_bBandOverLabel) band();
  if (m_bMark) cross(m_Coor.FPtoDP(m_markAt.x, m_markAt.y), 0xFFFFFF);
  if (m_bMarkers)
    for (const slope_position::CFPoint& p : m_aMarkers) cross(m_Coor.FPtoDP(p.x, p.y), 0x00FF00);
}

int SnapToPolyline(const slope_position::PointList& line, const slope_position::CFPoint& p, float tol,
                   slope_position::CFPoint* snapped) {
  const int n = static_cast<int>(line.size());
  int i = 0;
  const float d = slope_position::PointToPolylineDistance(p, line, &i);
  if (n < 2 || d > tol || i < 1 || i > n - 1) return 0;
  const slope_position::CFPoint &a = line[size_t(i - 1)], &b = line[size_t(i)];
  // The foot counts as on the segment within a length of 0.00001 beyond its
  // ends, whatever the segment's length; past that the nearer end is taken.
  float fx = 0, fy = 0;
  if (JH_GetCuiZu_PointToLineSection(p.x, p.y, a.x, a.y, b.x, b.y, fx, fy, 0.00001f)) {
    *snapped = {fx, fy, 0};
  } else {
    *snapped = JH_GetDist(p.x, p.y, a.x, a.y) < JH_GetDist(p.x, p.y, b.x, b.y) ? a : b;
  }
  return 1;
}

int SnapToNearerPolyline(const slope_position::PointList& line2, const slope_position::PointList& line1,
                         const slope_position::CFPoint& p, float tol, slope_position::CFPoint* snapped) {
  int i2 = 0, i1 = 0;
  const float d2 = slope_position::PointToPolylineDistance(p, line2, &i2);
  const float d1 = slope_position::PointToPolylineDistance(p, line1, &i1);
  const int n2 = static_cast<int>(line2.size()), n1 = static_cast<int>(line1.size());
  if ((d2 > tol && d1 > tol) || i2 < 1 || i2 > n2 - 1 || i1 < 1 || i1 > n1 - 1) return 0;
  return SnapToPolyline(d2 > d1 ? line1 : line2, p, tol, snapped);
}

std::vector<slope_position::PointList> PolylinesOf(const DXF& drawing, size_t most) {
  std::vector<slope_position::PointList> out;
  for (const DxfEntity* e = drawing.m_pHead; e && out.size() < most; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<const DxfLine*>(e);
      out.push_back({{l->m_fX1, l->m_fY1, l->m_fZ1}, {l->m_fX2, l->m_fY2, l->m_fZ2}});
    } else if (e->m_nType == DXF_POLYLINE) {
      slope_position::PointList points;
      for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) points.push_back({v.x, v.y, v.z});
      out.push_back(points);
    }
  }
  return out;
}

void CPointPolylineDlg::OnCalculate() {
  float along = 0;
  const int r = slope_position::PointPolylinePosition(m_data.point, m_data.line, 1, m_data.tolerance);
  if (r > 0) along = slope_position::PointToPolylineDistance(m_data.point, m_data.line);
  CString text;
  if (r == 0) text = "点与多段线重合！";
  else if (r == 1) text.Format("点在线上(%.3f)", along);
  else if (r == 2) text.Format("点在线下(%.3f)", along);
  else text = "数检失败！";
  MessageBox(text, "提示", MB_OK);
}

void CPointPolylineDlg::OnSave() {
  m_data.Save(m_strFile.c_str());
  SetDlgItemText(IDC_PATH, m_strPath.c_str());
}




void CPointPolylineDlg::OnOK() {
  m_data.Save(m_strFile.c_str());
  if (m_bPicking) EndPick();
  EndDialog(IDOK);
}

// Esc abandons a pick in progress as well as saving; the tool stays open.
void CPointPolylineDlg::OnCancel() {
  m_data.Save(m_strFile.c_str());
  if (m_bPicking) EndPick();
}

// ---- the pair tool -------------------------------------------------------------------------

int CPolylinePairTable::ReSetCellData() {
  if (!m_pData) return 0;
  CPolylinePairData& d = *m_pData;
  // The line under test stands out in cyan.
  constexpr long kCyan = 0xFFFF00;
  if (m_nKind == kCount2) CountRow(*this, d.count2, kCyan);
  else if (m_nKind == kLine2) PointRows(*this, d.line2, kPickLine2, kCyan);
  else if (m_nKind == kCount1) CountRow(*this, d.count1);
  else if (m_nKind == kLine1) PointRows(*this, d.line1, kPickLine1);
  else SettingsRow(*this, d.snap, d.tolerance);
  AddReact(5, WM_INPUT_CHANGED, 0);
  AddReact(5, WM_INPUT_REDRAW, 0);
  SetTableState(g_bPairToolPicking ? 2 : 1);
  return 1;
}

BEGIN_MESSAGE_MAP(CPolylinePairDlg, CDialog)
ON_COMMAND(CPolylinePairDlg::IDC_IMPORT, OnImportDxf)
ON_MESSAGE(WM_DXFWND_MOUSE, OnPaneMouse)
ON_MESSAGE(WM_PICK_MODE, OnCellButton)
ON_BN_CLICKED(CPolylinePairDlg::IDC_CALC, OnCalculate)
ON_COMMAND(CPolylinePairDlg::IDC_NEW, OnNew)
ON_COMMAND(CPolylinePairDlg::IDC_OPEN, OnOpen)
ON_COMMAND(CPolylinePairDlg::IDC_SAVE, OnSave)
ON_COMMAND(CPolylinePairDlg::IDC_SAVE_AS, OnSaveAs)
ON_BN_CLICKED(CPolylinePairDlg::IDC_TESTPOINTS, OnTestPoints)
ON_MESSAGE(WM_INPUT_CHANGED, OnInputChanged)
ON_MESSAGE(WM_INPUT_REDRAW, OnTableRow)
ON_MESSAGE(WM_TABLE_ROW, OnTableRow)
END_MESSAGE_MAP()

void CPolylinePairDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "多段线与多段线位置判断";
  l.absolute = true;
  l.size = CSize(1060, 470);
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(696, 12, 1048, 420));
  l.Place(CtlKind::Edit, IDC_PATH, "", CRect(12, 12, 688, 38), ES_READONLY);
  l.Place(CtlKind::Static, IDC_STATIC, "多段线1信息", CRect(12, 46, 232, 68));
  l.Place(CtlKind::Frame, IDC_COUNT1, "", CRect(12, 72, 162, 100));
  l.Place(CtlKind::Frame, IDC_LINE1, "", CRect(12, 106, 232, 400));
  l.Place(CtlKind::Static, IDC_STATIC, "多段线2信息", CRect(240, 46, 460, 68));
  l.Place(CtlKind::Frame, IDC_COUNT2, "", CRect(240, 72, 390, 100));
  l.Place(CtlKind::Frame, IDC_LINE2, "", CRect(240, 106, 460, 400));
  l.Place(CtlKind::Frame, IDC_SETTINGS, "", CRect(468, 72, 688, 100));
  l.Place(CtlKind::Button, IDC_TESTPOINTS, "", CRect(12, 436, 28, 452));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(840, 430, 940, 460));
  l.Place(CtlKind::Button, IDOK, "关闭", CRect(948, 430, 1048, 460));
  PlaceHiddenCancel(l);
}

BOOL CPolylinePairDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  g_bPairToolPicking = m_bPicking;  // a tool opens with no pick waiting
  SetToolMenu(*this);
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->ShowWindow(SW_HIDE);
  const std::string work = G_strWorkPath.GetString();
  if (if_file_exist((work + kPairConfig).c_str())) {
    m_strPath = ToolDataPath(kPairConfig, kPairDefault, ".tpl");
    m_strFile = FileOnDisk(m_strPath);
    if (!m_data.Load(m_strFile.c_str())) MessageBox("读取数据失败！", "提示", MB_OK);
  } else {
    m_strPath = m_strFile = work + kPairDefault;
    WriteToolConfig(kPairConfig, m_strPath);
  }
  SetDlgItemText(IDC_PATH, m_strPath.c_str());
  CreateDxfWnd(this, &m_Pane, IDC_DRAWING, SW_SHOW);
  m_Pane.m_bBandOverLabel = 1;
  for (CPolylinePairTable* t : {&m_Count2, &m_Line2, &m_Count1, &m_Line1, &m_Settings}) t->m_pData = &m_data;
  CreateEasyTable(this, &m_Count2, IDC_COUNT2, 5);
  CreateEasyTable(this, &m_Line2, IDC_LINE2, 5);
  CreateEasyTable(this, &m_Count1, IDC_COUNT1, 5);
  CreateEasyTable(this, &m_Line1, IDC_LINE1, 5);
  CreateEasyTable(this, &m_Settings, IDC_SETTINGS, 5);
  RebuildPreview(false);  // the first paint fits the view to it
  Resize();
  return TRUE;
}

void CPolylinePairDlg::RebuildPreview(bool zoom) {
  NewSlopeDrawing(m_Preview);
  for (const auto& [line, colour] : {std::pair{&m_data.line2, 4}, std::pair{&m_data.line1, 7}}) {
    std::vector<float> xs, ys;
    for (const slope_position::CFPoint& p : *line) xs.push_back(p.x), ys.push_back(p.y);
    m_Preview.Push_ENV();
    m_Preview.SetCurColor(colour);
    m_Preview.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), 0, 0);
    m_Preview.Pop_ENV();
  }
  m_Pane.SetDxf(&m_Preview);
  if (!m_Pane.m_hWnd) return;
  if (zoom) m_Pane.All();
  else m_Pane.Invalidate();
}

void CPolylinePairDlg::StartPick(int line, int index) {
  m_bPicking = g_bPairToolPicking = 1, m_nPickLine = line, m_nPickIndex = index;
  m_Pane.m_bMouseMsg = 1;
  // The grids, built again, take no edit while the drawing is being picked in.
  Resize();
  if (m_Pane.m_hWnd) m_Pane.SetFocus();
}

void CPolylinePairDlg::EndPick() {
  m_bPicking = g_bPairToolPicking = 0;
  m_Pane.m_bMouseMsg = 0;
  m_Pane.ClearMarks();
  Resize();
  RebuildPreview(false);
}

// The drawing's first line or polyline becomes polyline 2, the second polyline 1.
void CPolylinePairDlg::OnImportDxf() {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "AutoCAD R12/LT2 DXF (*.dxf)|*.dxf|All Files (*.*)|*.*||", this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  DXF drawing;
  // A file that is no drawing leaves both polylines as they were.
  if (!drawing.Read_FileDxf_To_Mem(dlg.GetPathName())) {
    AfxMessageBox(CString("DXF文件读不出 : ") + dlg.GetPathName(), MB_OK | MB_ICONWARNING);
    return;
  }
  std::vector<slope_position::PointList> lines = PolylinesOf(drawing, 2);
  lines.resize(2);
  m_data.line2 = lines[0], m_data.line1 = lines[1];
  m_data.count2 = static_cast<int>(m_data.line2.size());
  m_data.count1 = static_cast<int>(m_data.line1.size());
  RebuildPreview(false);
  Resize();
  if (m_Pane.m_hWnd) m_Pane.All();
}

LRESULT CPolylinePairDlg::OnCellButton(WPARAM cell, LPARAM code) {
  const int row = static_cast<int>(cell >> 16);
  if (code == kPickLine2) StartPick(2, row - 1);
  else if (code == kPickLine1) StartPick(1, row - 1);
  return 0;
}

// A picked point snaps to the nearer polyline (the second on equal distances).
LRESULT CPolylinePairDlg::OnPaneMouse(WPARAM event, LPARAM) {
  if (!m_bPicking) return 0;
  slope_position::PointList& target = m_nPickLine == 2 ? m_data.line2 : m_data.line1;
  const float tol = 10 / m_Pane.m_Coor.m_fScale;
  slope_position::CFPoint at = PaneWorldPoint(m_Pane), snapped;
  const int snaps = m_data.snap && SnapToNearerPolyline(m_data.line2, m_data.line1, at, tol, &snapped);
  if (event == DXFWND_MOUSEMOVE) {
    // The place a click would take: the snap's cross and coordinates.
    m_Pane.ClearMarks();
    if (snaps) {
      at = snapped;
      m_Pane.m_bCross = 1;
      m_Pane.m_ptCross = m_Pane.m_Coor.FPtoDP(at.x, at.y);
      // The pointer jumps to the snap; the label and the rubber band follow it.
      m_Pane.m_ptMouse = m_Pane.m_ptCross;
    }
    m_Pane.ShowBand(target, m_nPickIndex);
    m_Pane.m_strLabel.Format("%.3f, %.3f", at.x, at.y);
    m_Pane.m_ptLabel = m_Pane.m_ptMouse;
    if (m_Pane.m_hWnd) m_Pane.Invalidate();
    return 0;
  }
  if (event != DXFWND_LBUTTONDOWN && event != DXFWND_RBUTTONDOWN) return 0;
  m_Pane.ClearMarks();
  if (event == DXFWND_LBUTTONDOWN && m_nPickIndex >= 0 && m_nPickIndex < static_cast<int>(target.size()))
    target[size_t(m_nPickIndex)] = snaps ? snapped : at;
  EndPick();
  return 0;
}

void CPolylinePairDlg::OnTestPoints() {
  slope_position::PointList points;
  slope_position::PolylineTestPoints(m_data.line2, m_data.line1, points, m_data.tolerance);
  m_Pane.m_aMarkers = points;
  m_Pane.m_bMarkers = !m_Pane.m_bMarkers;
  if (m_Pane.m_hWnd) m_Pane.Invalidate();
}

void CPolylinePairDlg::RebuildGrids() {
  for (CPolylinePairTable* t : {&m_Count2, &m_Line2, &m_Count1, &m_Line1, &m_Settings}) t->UpdateTable();
}

void CPolylinePairDlg::Resize() {
  m_data.line2.resize(static_cast<size_t>(CountToKeep(m_data.count2)));
  m_data.line1.resize(static_cast<size_t>(CountToKeep(m_data.count1)));
  RebuildGrids();
}

LRESULT CPolylinePairDlg::OnInputChanged(WPARAM, LPARAM) {
  Resize();
  return 0;
}

void CPolylinePairDlg::OnCalculate() {
  const int ok = slope_position::IsPolylineOnOrBelow(m_data.line2, m_data.line1, m_data.tolerance);
  MessageBox(ok ? "多段线2通过数据检查！" : "多段线2未通过数据检查！", "提示", MB_OK);
}




void CPolylinePairDlg::OnOK() {
  m_data.Save(m_strFile.c_str());
  if (m_bPicking) EndPick();
  EndDialog(IDOK);
}

void CPolylinePairDlg::OnCancel() {
  m_data.Save(m_strFile.c_str());
  if (m_bPicking) EndPick();
}

// ---- the tools' file commands -------------------------------------------------------------

namespace {
// A file chosen in the tool's file dialog; empty when cancelled.
std::string ChooseToolFile(CWnd* owner, bool open, const char* filter) {
  CFileDialog dlg(open, nullptr, nullptr, open ? OFN_HIDEREADONLY : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, owner);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  return dlg.DoModal() == IDOK ? std::string(dlg.GetPathName().GetString()) : std::string();
}

// The file a tool works on from now: named in its configuration and shown.
void TakeToolFile(CWnd* dlg, UINT pathId, const char* config, std::string& current, std::string& file,
                  const std::string& path) {
  current = file = path;
  WriteToolConfig(config, path);
  if (dlg->m_hWnd) dlg->SetDlgItemText(pathId, path.c_str());
}

// "另存为": the data go to the file chosen; the current file stays.
template <class Data>
void ToolSaveAs(CWnd* dlg, const char* filter, const Data& data) {
  const std::string path = ChooseToolFile(dlg, false, filter);
  if (!path.empty()) data.Save(path.c_str());
}

// "新建": the current data saved, a new file chosen, the shapes back at their defaults there.
template <class Data>
bool ToolNew(CWnd* dlg, UINT pathId, const char* config, const char* filter, Data& data, std::string& current,
             std::string& file, const std::function<void(Data&)>& reset) {
  data.Save(file.c_str());
  const std::string path = ChooseToolFile(dlg, false, filter);
  if (path.empty()) return false;
  TakeToolFile(dlg, pathId, config, current, file, path);
  reset(data);
  data.Save(file.c_str());
  return true;
}

// "打开": a file read whole becomes the current one; else told, and nothing changes.
template <class Data>
bool ToolOpen(CWnd* dlg, UINT pathId, const char* config, const char* filter, Data& data, std::string& current,
              std::string& file) {
  const std::string path = ChooseToolFile(dlg, true, filter);
  if (path.empty()) return false;
  if (!data.Load(path.c_str())) {
    MessageBox("读取数据失败！", "提示", MB_OK);
    return false;
  }
  TakeToolFile(dlg, pathId, config, current, file, path);
  return true;
}
}  // namespace

void CPointPolylineDlg::OnSaveAs() { ToolSaveAs(this, kPointFilter, m_data); }

void CPointPolylineDlg::OnNew() {
  const auto reset = [](CPointPolylineData& d) {
    const CPointPolylineData fresh;
    d.point = fresh.point;
    d.count = fresh.count;
    d.line = fresh.line;
  };
  if (!ToolNew<CPointPolylineData>(this, IDC_PATH, kPointConfig, kPointFilter, m_data, m_strPath, m_strFile, reset)) return;
  Refresh();
  RebuildPreview(true);
}

void CPointPolylineDlg::OnOpen() {
  if (!ToolOpen(this, IDC_PATH, kPointConfig, kPointFilter, m_data, m_strPath, m_strFile)) return;
  Refresh();
  RebuildPreview(true);
}

void CPolylinePairDlg::OnSaveAs() { ToolSaveAs(this, kPairFilter, m_data); }

void CPolylinePairDlg::OnNew() {
  const auto reset = [](CPolylinePairData& d) {
    const CPolylinePairData fresh;
    d.count2 = fresh.count2, d.line2 = fresh.line2;
    d.count1 = fresh.count1, d.line1 = fresh.line1;
  };
  if (!ToolNew<CPolylinePairData>(this, IDC_PATH, kPairConfig, kPairFilter, m_data, m_strPath, m_strFile, reset)) return;
  Resize();
  RebuildPreview(true);
}

void CPolylinePairDlg::OnOpen() {
  if (!ToolOpen(this, IDC_PATH, kPairConfig, kPairFilter, m_data, m_strPath, m_strFile)) return;
  Resize();
  RebuildPreview(true);
}
