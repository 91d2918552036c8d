// The windows a search shows while it runs, with the graphic display: the
// circle search's progress (every circle so far, the current and the most
// dangerous one, and the way to stop), and the polyline search that runs one
// surface per timer tick under the user's eyes.
#pragma once

#include <memory>
#include <string>

#include "calc/SlipcalCalc.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/dialog.h"

class CTrialReport;

// Window 154 "圆弧滑裂面搜索中。。。": the engine redraws it after each centre.
// Esc, its cancel and a double click in the drawing raise the stop flag; the
// calculation destroys it when it ends.
class CYuanHuSouSuoDlg : public CDialog, public slipcal::CSearchDisplay {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT {
    IDD = 154, IDC_DRAWING = 1128, IDC_PROGRESS = 1139, IDC_K = 1140, IDC_XC = 1141, IDC_YC = 1142, IDC_R = 1143,
    IDC_MIN_K = 1144, IDC_MIN_XC = 1145, IDC_MIN_YC = 1146, IDC_MIN_R = 1147
  };
  explicit CYuanHuSouSuoDlg(slipcal::CTiaoFenFaBase* engine, CWnd* parent = nullptr)
      : CDialog(IDD, parent), m_pEngine(engine) {}
  ~CYuanHuSouSuoDlg() override;
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override;
  // Closing only takes the window away; the search runs on without it.
  void OnClose() override { DestroyWindow(); }
  LRESULT OnPaneMouse(WPARAM event, LPARAM);
  void UpdateSlipPreviewDxf() override;
  void Repaint() override {
    if (m_hWnd) UpdateWindow();
  }
  CBase_SGT& Drawing() { return *m_pDrawing; }

  slipcal::CTiaoFenFaBase* m_pEngine;
  float m_fK = 0, m_fX = 0, m_fY = 0, m_fR = 0;              // the circle walked last
  float m_fMinK = 0, m_fMinX = 0, m_fMinY = 0, m_fMinR = 0;  // the most dangerous one
  CDxfWnd m_Wnd;
  // Made anew at every refresh, so that nothing one refresh left of the pen
  // carries into the next.
  std::unique_ptr<CBase_SGT> m_pDrawing = std::make_unique<CBase_SGT>();
};

// Dialog 153 "滑面搜索": random polylines one per tick until the item's number
// of valid surfaces is found, then (when the item asks for it) the local moves
// of the best. 结束 (and Esc) ends with IDCANCEL and the most dangerous surface,
// 返回 with IDOK and no result.
class CHuaMianSouSuoDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT {
    IDD = 153, IDC_DRAWING = 1128, IDC_PAUSE = 1129, IDC_QUERY = 1130, IDC_PROGRESS = 1131, IDC_APPLY = 1132,
    IDC_SHOW_ALL = 1133, IDC_SHOW_ALL_K = 1134, IDC_CURRENT_K = 1135, IDC_MIN_K = 1136, IDC_RESTART = 1137,
    IDC_BACK = 1149, IDC_INFO = 1152, IDC_SHOW_INFO = 1153
  };
  enum : UINT_PTR { kTimer = 1 };
  explicit CHuaMianSouSuoDlg(CWnd* parent = nullptr);
  ~CHuaMianSouSuoDlg() override;
  // The calculation's polyline surface, the caller's: the window needs it to
  // open, reaches the item through it, draws its slices and sets the start of
  // the local moves into it.
  void SetHuaMian(slipcal::CHuaMian_ZheXian* h) { m_pHuaMian = h; }
  // The local moves alone, from this surface (the item's given one, solved).
  void SetStart(const slipcal::HuaMianJiLu& start);
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void OnOK() override { EndDialog(IDCANCEL); }
  void OnTimer(UINT_PTR id) override;
  void OnBack() { EndDialog(IDOK); }
  void OnPause();
  void OnQuery();
  void OnApply();
  void OnRestart();
  void OnShowAll();
  void OnShowAllK();
  void OnShowInfo();
  LRESULT OnPaneMouse(WPARAM event, LPARAM);
  // Selects the first surface whose label box holds (x, y) (drawing units, with
  // the tolerance); 1 when one was hit.
  int PickAt(float x, float y, float tolerance);
  // The most dangerous surface found, as the calculation reports it.
  slipcal::PolylineSearchResult Result() const;
  void Redraw();

  slipcal::CHuaMianSouSuo_SuiJi m_Search;
  slipcal::CHuaMian_ZheXian* m_pHuaMian = nullptr;  // not owned
  slipcal::HuaMianJiLu m_Current, m_Reference;
  int m_bHasStart = 0;
  int m_nFound = 0, m_nTarget = 300, m_nLocal = 0, m_nMaxLocal = 100, m_nPhase = 0;
  int m_bPaused = 0, m_bFinished = 0;
  float m_fCurrentK = 1.0f;
  int m_bShowAll = 1, m_bShowAllK = 1, m_bShowInfo = 0;
  int m_bInfoPane = 1;  // the information pane is part of the dialog (it is laid out so)
  CDxfWnd m_Wnd;
  // Made anew at every redraw, so that nothing one drawing left of the pen carries into the next.
  std::unique_ptr<CBase_SGT> m_pDrawing;

 private:
  void RandomTick();
  // The present tick's trials, written to their book file in the work folder,
  // into the information pane above the earlier ones; the file does not stay.
  void ShowTrials(CTrialReport& book, const CString& path);
  void LocalTick();
  void EndLocal();
  void SetFactorText(UINT id, float k);
  void Enable(UINT id, BOOL on);
  void ToggleInfo(int show);
  // The item, through the calculation's surface.
  CSlipcalData& Data() const { return *m_pHuaMian->m_pData2; }
  int Searching() const { return Data().m_nZheXianMuBiao != 0; }
  int LocalAsked() const { return Data().m_ZheXianSouSuo.m_bJuBuSouSuo; }
};

// The search's report of one tick, written in the work folder and read back at once.
constexpr const char* kSearchReportFile = "sousuotmp.rtf";

// Installs the two windows for the calculations of the window `parent` while
// it lives (the calculation opens them with the graphic display).
class CSearchWindowsInstalled {
 public:
  explicit CSearchWindowsInstalled(CWnd* parent);
  ~CSearchWindowsInstalled();
  CSearchWindowsInstalled(const CSearchWindowsInstalled&) = delete;
  CSearchWindowsInstalled& operator=(const CSearchWindowsInstalled&) = delete;
};
