// The stereographic projection dialog: the constructions of lines and planes,
// the stability judgement of the wedge of two planes and the statistics of
// structural planes, edited in two grids on the data object of the caller and
// drawn on the net; "计算" writes the projection drawing and the calculation book.
#pragma once

#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "framex/splitter.h"
#include "mfc/gui/afxgui.h"
#include "stereo/CPTYTables.h"
#include "stereodatakit/jsty.h"

// The net's window: the drawing, and over it the box that reads out the net
// coordinates under the pointer.
class CReadoutDxfWnd : public CDxfWnd {
 public:
  void OnDraw(CDC* dc) override;
  const CString* m_pText = nullptr;  // the read-out, empty for none
};

class CDlgCPTY : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 1000, IDC_CALCULATE = 1024, IDC_PICTURE = 1154, IDC_HOST_TABLE = 1105, IDC_PARAM_TABLE = 1103,
    IDC_PLANE_TABLE = 1104, IDC_DESCRIPTION = 1029, IDC_READ_PLANES = 1155, IDC_READ_ATTITUDES = 1001, IDC_WEDGE = 1158, IDC_SPLITTER = 1160
  };
  enum {
    ID_READ_FILE = 32771, ID_SAVE_FILE = 32773, ID_VIEW_DRAWINGS = 32775, ID_VIEW_BOOK = 32777, ID_ADD_TEMPLATE = 32781,
    ID_COPY = 32772, ID_RETURN = 32783
  };

  explicit CDlgCPTY(CWedge_TYEXT* data, CWnd* parent = nullptr);
  ~CDlgCPTY() override;

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnCalculate();
  void OnReadFile();
  void OnSaveFile();
  void OnReadPlanes();
  void OnCopyToClipboard();
  void OnReturn();
  void OnNothing() {}
  LRESULT OnDataChanged(WPARAM w, LPARAM l);
  LRESULT OnTableEdited(WPARAM, LPARAM);
  // Mouse events of the projection window (event code, pointer in its client pixels).
  LRESULT OnDrawingMouse(WPARAM event, LPARAM point);
  // The bar between the net and the wedge was dragged.
  LRESULT OnSplitterMoved(WPARAM distance, LPARAM);
  // Puts a drawing window in place of a frame of the picture and records where it stands.
  void PlaceDrawingWindow(CDxfWnd* wnd, UINT frame, int show, CRect& rect);
  // The wedge of planes A and B for the window below the net; an empty drawing
  // when asked, or when the planes form no wedge.
  void BuildWedgeDrawing(bool leaveEmpty);
  // The net coordinates of a drawing point for the read-out box, which the
  // window paints beside the pointer on its repaint.
  void ShowPointReadout(float x, float y);
  // The block the lines of a text take in the font selected into dc: the widest
  // line across, one line height a line down.
  static CSize MeasureText(CDC* dc, const CString& text);
  // The structural planes of a text file the engineer chooses; TRUE when they were read.
  BOOL ImportPlaneFile();
  // The net coordinates under the pointer, as the read-out shows them; empty
  // when no read-out is shown (net off, outside the circle, statistics).
  CString m_strReadout;

  // The menu "辅助功能" as the mode offers it (the dialog's menu bar shows it).
  const CMenuTable& Menu() const { return m_menu; }
  DXF* Projection() const { return m_pProjection.get(); }
  // The wedge of planes A and B as the window beside the net shows it (kind 7); null otherwise.
  DXF* WedgeDrawing() const { return m_pWedgeShown.get(); }

  CString m_strDescription;
  CCPTYParamTable m_paramTable;
  CCPTYPlaneTable m_planeTable;
  CReadoutDxfWnd m_projectionWnd;
  CDxfWnd m_wedgeWnd;
  CySplitterWnd m_splitter;
  int m_nWedgeTop = 426;  // where the wedge window begins, in the dialog
  const CRect& ProjectionRect() const { return m_rcProjection; }
  const CRect& WedgeRect() const { return m_rcWedge; }
  // Whether the wedge window and the bar stand below the net: kind 7, and
  // stand-alone only with the solid-scale diagram asked for.
  bool ShowsWedgeWindow() const;
  // Stand-alone, the wedge needs its two planes and the top that closes it.
  bool WedgeClosed() const;

 private:
  void BuildProjectionDrawing();
  void UpdateControls();
  void RefreshTables();
  std::unique_ptr<CBase_SGT> m_pProjection;
  // The pole densities of the last statistics calculation; a redraw drops them.
  std::unique_ptr<CChang> m_pContour;
  std::unique_ptr<CDXF_3D> m_pWedge;
  std::unique_ptr<CBase_SGT> m_pWedgeShown;
  void PlaceWindows();
  std::unique_ptr<CWedge_JSTY_Base> m_pCalc;
  CRect m_rcPicture{350, 8, 992, 630};  // the net's and the wedge's room together
  CRect m_rcProjection, m_rcWedge;
  CWedge_TYEXT* m_pData;
  CMenuTable m_menu;
};
