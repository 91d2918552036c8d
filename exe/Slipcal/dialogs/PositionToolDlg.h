// The point-versus-polyline position tool of the complex-layer window: a point
// and a polyline in grids, the position test, and the tool's own data file.
//
// Choices:
// - The configuration file names the current data file. A name read from it is
//   taken only when it is a plain ".papp" name inside the work folder; anything
//   else (a folder part, another extension) falls back to "default.papp", so a
//   received project can never make the tool write elsewhere.
// - A data file may hold any count and keeps all its points; a file that ends
//   before its points is refused whole ("读取数据失败！"). A drawing's polyline
//   is imported with all its points too.
// - Files are written whole to a temporary name and renamed.
#pragma once

#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/afxgui.h"
#include "position/PolylinePosition.h"

struct CPointPolylineData {
  slope_position::CFPoint point{5, 2, 0};
  // The count cell edits this; the polyline is brought to it after every edit.
  int count = 2;
  slope_position::PointList line{{0, 0, 0}, {10, 1, 0}};
  float tolerance = 0.00001f;
  int snap = 0;
  // 1 when the file was read whole; the data are then replaced.
  int Load(const char* path);
  int Save(const char* path) const;
};

// Two polylines: whether polyline 2 lies nowhere above polyline 1.
struct CPolylinePairData {
  int count2 = 2;
  slope_position::PointList line2{{0, -1, 0}, {10, 0, 0}};
  int count1 = 2;
  slope_position::PointList line1{{0, 0, 0}, {10, 1, 0}};
  float tolerance = 0.00001f;
  int snap = 0;
  int Load(const char* path);
  int Save(const char* path) const;
};

// The tools' configuration files name their current data file. The data file a
// configuration names, when it is a plain name with the extension in the work
// folder; else the default file there.
std::string ToolDataPath(const char* configName, const char* defaultName, const char* extension);
std::string PositionToolConfigPath();
std::string PositionToolDataPath();
// Writes the configuration naming path (whole, then renamed).
void WriteToolConfig(const char* configName, const std::string& path);

// The tools' drawing pane: the drawing, then the marks of a pick in progress.
class CPositionPane : public CDxfWnd {
 public:
  void OnDraw(CDC* dc) override;
  void ClearMarks();
  // The rubber band: the line in pixels with point `index` at the pointer.
  void ShowBand(const slope_position::PointList& line, int index);
  std::vector<CPoint> m_aBand;          // the polyline with the picked point at the pointer (pixels)
  int m_bCross = 0, m_bMark = 0;
  CPoint m_ptCross;                     // red: the pointer or its snap
  // White: the point, in world coordinates. Its pixel is found at each paint:
  // the pane reports no mouse events outside a pick, so the mark cannot wait
  // for one to follow the view.
  slope_position::CFPoint m_markAt;
  CString m_strLabel;                   // the coordinates at the pointer
  CPoint m_ptLabel;
  // The pair tool draws its rubber band after the label, over it; the point
  // tool the label over its band.
  int m_bBandOverLabel = 0;
  // Green crosses at these world points while m_bMarkers is set; they stay
  // over every repaint, pick or not.
  slope_position::PointList m_aMarkers;
  int m_bMarkers = 0;
};

// Where a picked point snaps to the polyline: the foot of the perpendicular on
// the nearest segment, or that segment's nearer end when the foot falls
// outside it; 0 when the polyline is farther than tol.
int SnapToPolyline(const slope_position::PointList& line, const slope_position::CFPoint& p, float tol,
                   slope_position::CFPoint* snapped);
// The pair tool's snap: onto the nearer of the two polylines (the second on
// equal distances), as SnapToPolyline; none unless both have a segment.
int SnapToNearerPolyline(const slope_position::PointList& line2, const slope_position::PointList& line1,
                         const slope_position::CFPoint& p, float tol, slope_position::CFPoint* snapped);
// The world point under a pane's pointer.
slope_position::CFPoint PaneWorldPoint(const CDxfWnd& pane);
// The polylines of a drawing: the points of its first `most` line or polyline
// entities, in order (a line gives its two ends); other entities are skipped.
std::vector<slope_position::PointList> PolylinesOf(const DXF& drawing, size_t most);

// The commands of the tools' file menu.
enum : UINT { kToolImport = 4, kToolSave = 5, kToolOpen = 6, kToolSaveAs = 7, kToolNew = 8 };
class CDialog;
void SetToolMenu(CDialog& dlg);

// The codes of the grids' pick buttons.
enum : int { kPickLine = 89757, kPickX = 89758, kPickY = 89759, kPickLine2 = 89760, kPickLine1 = 89761 };

class CPointPolylineTable : public CEasyTableWnd {
 public:
  enum Kind { kPoint = 0, kCount = 1, kPolyline = 2, kSettings = 3 };
  explicit CPointPolylineTable(int kind) : m_nKind(kind) {}
  int ReSetCellData() override;
  CPointPolylineData* m_pData = nullptr;
  int m_nKind;
};

class CPointPolylineDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 163, IDC_PATH = 1188, IDC_CALC = 3, IDC_NEW = kToolNew, IDC_OPEN = kToolOpen, IDC_SAVE = kToolSave,
    IDC_SAVE_AS = kToolSaveAs,
    IDC_POINT = 1182, IDC_COUNT = 1181, IDC_LINE = 1183, IDC_SETTINGS = 1185, IDC_DRAWING = 1128,
    IDC_LOCATE = 1184, IDC_IMPORT = kToolImport, IDC_MARKERS = 1186
  };
  enum PickTarget { kPickPoint = 0, kPickLinePoint = 1 };
  // The point that shows button 1186: a place no section is drawn at.
  static constexpr float kUnlockX = -87.654f, kUnlockY = 23.456f;
  explicit CPointPolylineDlg(CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;      // "关闭": saves and closes
  void OnCancel() override;  // Esc and the close box: saves, stays open
  void OnCalculate();
  void OnNew();
  void OnOpen();
  void OnSave();
  void OnSaveAs();
  LRESULT OnInputChanged(WPARAM, LPARAM);
  // A grid asks for a redraw after an edit, and another row became current: the
  // drawing is built again from the data.
  LRESULT OnTableRow(WPARAM, LPARAM) {
    RebuildPreview(false);
    return 0;
  }
  // The polyline takes the count typed into its grid.
  void Resize();
  void SetCurrentPath(const std::string& path);
  // "定位": the point is picked in the drawing (both coordinates).
  void OnLocate() { StartPick(kPickPoint, 0, 0); }
  // Button 1186, there only while the point stands at the unlock point: green
  // crosses at the polyline's turning points.
  void OnMarkers();
  // Shows button 1186, and the markers with it, exactly while the point is the unlock point.
  void UnlockTest();
  // After opening, a pick's start and end, an edit, a new or opened file: the
  // polyline at its count, "定位" only when no pick waits, and the unlock test.
  void Refresh();
  // A pick of the point (selector 0 both, 1 x only, 2 y only) or of polyline point `index`.
  void StartPick(int target, int index, int selector);
  void EndPick();
  LRESULT OnPaneMouse(WPARAM event, LPARAM);
  LRESULT OnCellButton(WPARAM cell, LPARAM code);
  // The drawing's first line or polyline becomes the polyline.
  void OnImportDxf();
  void RebuildPreview(bool zoom);

  CPointPolylineData m_data;
  // The current data file as named (shown, remembered), and the file of that
  // name on disk, whatever its capitals, which is read and written.
  std::string m_strPath, m_strFile;
  CPointPolylineTable m_Point{CPointPolylineTable::kPoint};
  CPointPolylineTable m_Count{CPointPolylineTable::kCount};
  CPointPolylineTable m_Line{CPointPolylineTable::kPolyline};
  CPointPolylineTable m_Settings{CPointPolylineTable::kSettings};
  CPositionPane m_Pane;
  CBase_SGT m_Preview;
  int m_bPicking = 0, m_nPickTarget = kPickPoint, m_nPickIndex = 0, m_nPickSelector = 0;

 private:
  // While a pick is pending: the cross, the rubber band and the coordinates at the pointer.
  void TrackPointer();

 private:
  void RebuildGrids();
};

class CPolylinePairTable : public CEasyTableWnd {
 public:
  enum Kind { kCount2 = 0, kLine2 = 1, kCount1 = 2, kLine1 = 3, kSettings = 4 };
  explicit CPolylinePairTable(int kind) : m_nKind(kind) {}
  int ReSetCellData() override;
  CPolylinePairData* m_pData = nullptr;
  int m_nKind;
};

class CPolylinePairDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 167, IDC_PATH = 1188, IDC_CALC = 3, IDC_NEW = kToolNew, IDC_OPEN = kToolOpen, IDC_SAVE = kToolSave,
    IDC_SAVE_AS = kToolSaveAs,
    IDC_COUNT2 = 1191, IDC_LINE2 = 1190, IDC_COUNT1 = 1192, IDC_LINE1 = 1189, IDC_SETTINGS = 1185, IDC_DRAWING = 1128,
    IDC_IMPORT = kToolImport, IDC_TESTPOINTS = 1186
  };
  explicit CPolylinePairDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnCalculate();
  void OnNew();
  void OnOpen();
  void OnSave() { m_data.Save(m_strFile.c_str()); }
  void OnSaveAs();
  LRESULT OnInputChanged(WPARAM, LPARAM);
  // A grid asks for a redraw after an edit, and another row became current: the
  // drawing is built again from the data.
  LRESULT OnTableRow(WPARAM, LPARAM) {
    RebuildPreview(false);
    return 0;
  }
  void Resize();
  void OnImportDxf();
  // Picks point `index` of polyline 2 (line 2) or 1 (line 1) in the drawing.
  void StartPick(int line, int index);
  void EndPick();
  // Button 1186: the points the check tests (polyline 2 against 1), shown or hidden in turn.
  void OnTestPoints();
  LRESULT OnPaneMouse(WPARAM event, LPARAM);
  LRESULT OnCellButton(WPARAM cell, LPARAM code);
  void RebuildPreview(bool zoom);

  CPolylinePairData m_data;
  // The current data file as named (shown, remembered), and the file of that
  // name on disk, whatever its capitals, which is read and written.
  std::string m_strPath, m_strFile;
  CPolylinePairTable m_Count2{CPolylinePairTable::kCount2}, m_Line2{CPolylinePairTable::kLine2};
  CPolylinePairTable m_Count1{CPolylinePairTable::kCount1}, m_Line1{CPolylinePairTable::kLine1};
  CPolylinePairTable m_Settings{CPolylinePairTable::kSettings};
  CPositionPane m_Pane;
  CBase_SGT m_Preview;
  int m_bPicking = 0, m_nPickLine = 2, m_nPickIndex = 0;

 private:
  void RebuildGrids();
};
