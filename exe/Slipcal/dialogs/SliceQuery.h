// A look at the slices of the surface a calculation found, before its results
// are written: the slope with the slices, the chosen slice's forces and its
// report, a table of all slices to save; and the display settings that ask
// for it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calc/SlipcalCalc.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/dialog.h"

class CSlipcalData;

// The slice records of one surface with their forces at the factor found (kN
// per metre run, m, kPa; angles in radians): the circle engine's records, or
// the polyline's own slice list.
struct SliceQuerySet {
  int mode = 1;         // 1 circle (centre and radius), 0 polyline (moment centre)
  float F = 0;          // factor
  float lambda = 0;     // polyline: the undetermined constant
  float cx = 0, cy = 0; // centre of the circle, or the moment centre (m)
  float r = 0;          // circle radius (m)
  int interslice = 0;   // polyline by Morgenstern-Price: the interslice assumption is reported
  int method = 0;       // the circle's or the polyline's method code
  int drawdown = 0;     // the slices carry their weight before a drawdown too (Wb)
  // Anchor design: the factor before it, the target and the factor after, and
  // each anchor's total and bond length as designed (m).
  int anchorDesign = 0;
  float kBefore = 0, kTarget = 0, kAfter = 0;
  std::vector<std::pair<float, float>> anchors;
  std::vector<slipcal::CHuaMianDuan> slices;
  slipcal::CHuaMian_ZheXian polyline;  // the polyline surface itself (mode 0), on the item's data
  // The engine that holds the circle's records at the factor found (mode 1)
  // and solved the polyline (mode 0); shared by the set's copies, or held
  // without being owned when it is the caller's book engine.
  std::shared_ptr<slipcal::CTiaoFenFaBase> engine;
  // Morgenstern-Price: the lambdas tried and both balances' factors at each.
  std::vector<float> lambdas, forceF, momentF;
};

// The set of a calculated surface at its factor F: the circle (circular
// shape) or the polyline of the safety factor target or an anchor design.
// A circle's book engine, when given with the circle's slice records, is shown
// as it stands: its records with the forces it put on them at F (the set holds
// it without owning it); otherwise the circle is weighed again on an engine of
// the set's own.
// 0 when the surface has no slices to show.
int BuildSliceQuery(CSlipcalData& d, float F, const slipcal::YuanHuJiLu& circle,
                    const slipcal::CHuaMian_ZheXian& polyline, SliceQuerySet* q,
                    slipcal::CTiaoFenFaBase* book = nullptr);
// The base length of slice i (m): along the arc for a circle, else the chord.
float SliceBaseLength(const SliceQuerySet& q, size_t i);
// The report of slice i (from 0), every number with the decimals (0..5).
std::string SliceReport(const SliceQuerySet& q, size_t i, int decimals);
// The table of all slices as a book, its rows built in grid (a grid of the
// caller's, or one of its own when none is given); 0 when it cannot be written.
int SaveSliceTable(const SliceQuerySet& q, int decimals, const char* path, CEasyTableWnd* grid = nullptr);
// The name of the slice report the dialog writes into the work folder and shows.
constexpr const char* kSliceReportFile = "tutiaotmp.rtf";

// The slice charts a surface offers (0 base normal force, 1 its stress, 2 base
// shear, 3 its stress, 4 and 5 the interslice normal and shear forces on the
// right side), in order: the ordinary method has no interslice forces, only
// the general method of a polyline has interslice shear.
std::vector<int> SliceCurveKinds(const SliceQuerySet& q);
const char* SliceCurveTitle(int kind);
// Chart `kind` of the slices against their numbers, as wide as it is high; 0,
// told, for fewer than two slices.
int DrawSliceCurve(const SliceQuerySet& q, int kind, CBase_SGT* c);
// The factors of the force and of the moment balance over the lambdas tried,
// with the solution ringed: only for a polyline by Morgenstern-Price (0,
// silently, for any other surface; 0, told, when no lambda was recorded).
int DrawLambdaChart(const SliceQuerySet& q, CBase_SGT* c);

// Window 158 "滑动稳定计算相关曲线": each chart drawn once into a file of the
// work folder ("tutiaoquxian<n>"), shown by the choice of the combo box; the
// files go with the window.
class CQuXianDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { IDD = 158, IDC_DRAWING = 1161, IDC_CHOICE = 1162 };
  explicit CQuXianDlg(const SliceQuerySet& set) : CDialog(IDD), m_set(set) {}
  ~CQuXianDlg() override;
  // Draws the charts into their files; the number made.
  int MakeCurves();
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void OnChoice();
  void OnSize(UINT type, int cx, int cy) override;
  void OnOK() override { ShowWindow(SW_HIDE); }
  void OnCancel() override { ShowWindow(SW_HIDE); }
  const SliceQuerySet& m_set;
  std::vector<CString> m_files, m_titles;
  CDxfWnd m_Wnd;
  CBase_SGT m_Drawing;
};

// Dialog 152 "土条查询". 结束 (OK) goes on to the results, 返回 abandons the
// calculation; as a viewer its one button reads 返回 and closes it. The set,
// with its surface and engine, is the caller's and outlives the dialog.
class CTuTiaoChaXunDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT {
    IDD = 152, IDC_SLOPE = 1121, IDC_SLICE = 1122, IDC_REPORT = 1123, IDC_SHOW_SKETCH = 1124,
    IDC_SHOW_CENTRE = 1126, IDC_CURVES = 1127, IDC_BACK = 1159, IDC_SAVE = 1163, IDC_DECIMALS = 1165,
    IDC_DECIMALS_LABEL = 1164
  };
  CTuTiaoChaXunDlg(CSlipcalData& data, const SliceQuerySet& set, CWnd* parent = nullptr)
      : CDialog(IDD, parent), m_data(data), m_set(set) {}
  // The slice report's file goes with the dialog.
  ~CTuTiaoChaXunDlg() override;
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void OnBack() { EndDialog(IDCANCEL); }
  void OnSave();
  void OnDecimals();
  void OnShowSketch();
  void OnShowCentre();
  void OnCurves();
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT OnSlopeMouse(WPARAM event, LPARAM);
  // Picks the slice under the pointer of the slope pane (drawing units, 1000
  // a metre); 1 when one was hit.
  int PickAt(float x, float y);
  // Both panes and the report.
  void Redraw();
  // The slope with every slice (the boxes change only this).
  void DrawSlope();
  // The chosen slice's force diagram, then its report.
  void DrawSlice();
  CString ReportText() const;
  // Writes the chosen slice's report to its file in the work folder and shows
  // the file in the report control; 0 when the file could not be written or
  // read back (the report is then shown as plain text).
  int WriteReport();

  CSlipcalData& m_data;
  const SliceQuerySet& m_set;
  int m_bFinish = 1;  // 0: a viewer
  int m_nSelected = 0;
  int m_nDecimals = 3;
  int m_bSketch = 1, m_bCentre = 0;
  CDxfWnd m_SlopeWnd, m_SliceWnd;
  CBase_SGT m_SlopeDrawing, m_SliceDrawing;
  // Never shown: the saved table's rows are laid out in it.
  CEasyInput m_Grid;
  CString m_strReportFile;  // the report's file once written, removed with the dialog
  std::unique_ptr<CQuXianDlg> m_pCurves;  // made on first use, kept while the dialog lives
};

// Dialog 156 "计算过程显示设置": text or graphic display and the search details,
// edited on copies and given back on 确定.
class CXianShiSheZhiDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { IDD = 156, IDC_TEXT = 1170, IDC_GRAPHIC = 1171, IDC_DETAILS = 1172 };
  CXianShiSheZhiDlg(int display, int details, CWnd* parent = nullptr)
      : CDialog(IDD, parent), m_nDisplay(display), m_bDetails(details) {}
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnMode();
  int m_nDisplay, m_bDetails;
};
// Runs dialog 156 on the item's settings; 1 when they were changed.
int EditDisplaySettings(CSlipcalData& d, CWnd* parent);
