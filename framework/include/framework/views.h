// The two views of an item child frame: the drawing view (left) and the report
// view (right). The framework shows drawings and reports in "the current"
// views: those of the child frame that last had the focus.
#pragma once

#include "drawkit3d/gui/dtview.h"
#include "mfc/gui/afxgui.h"

class QTextEdit;
class QTextDocument;
class CBbDoc;
class CBase_SGT;

// ---- drawing view ------------------------------------------------------------

enum : UINT {
  ID_DXF_SAVE = 32819,
  ID_CHAR_HEIGHT = 32822,
  ID_DXF_READ = 32815,
  ID_VIEW_CLEAR = 32813,
};

class CCxView : public CDtView {
  DECLARE_MESSAGE_MAP()
 public:
  CCxView();
  ~CCxView() override;

  CBbDoc* GetDoc() const;
  void ShowDxfFile(const char* path);
  void ClearDrawing();
  // The drawing as a picture on the clipboard (longer side 80 mm); 0 without a drawing.
  int CopyDrawingToClipboard();

  int GetDrawExtent(float& xmin, float& ymin, float& xmax, float& ymax) override;
  void OnDraw(CDC* dc) override;
  void OnInitialUpdate() override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
  void OnEndPrintPreview(CDC* dc, CPrintInfo* info, CPoint point, CView* view) override;

  void OnSaveDxf();
  void OnCharHeight();
  void OnReadDxf();
  void OnClearView() { ClearDrawing(); }
  void OnEditCopy() { CopyDrawingToClipboard(); }

  // The preview of the query mark under the mouse (owned; null when none).
  CBase_SGT* m_pOverlay = nullptr;
};

// "文字显示比例": the display scale of drawing texts.
class CTextScaleDlg : public CDialog {
 public:
  enum { IDD = 121, IDC_RATIO = 1007 };
  CTextScaleDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  float m_fRatio = 1.0f;
};

// ---- report view ---------------------------------------------------------------

enum : UINT {
  ID_GOTO_LINE = 32820,
  ID_SAVE_TEXT = 32821,
  ID_READ_RTF = 32812,
  ID_SAVE_RTF = 32827,
  ID_SAVE_RTF_AS = 32828,
};

class CBbView : public CView {
  DECLARE_MESSAGE_MAP()
 public:
  CBbView();
  ~CBbView() override;

  CBbDoc* GetDoc() const;
  QTextEdit* Editor() const { return m_edit; }

  // Reads a report (RTF when it begins with "{\rtf", else text); a file that
  // cannot be read leaves the view as it was. 1 when read.
  int OpenReportFile(const char* path);
  // Writes the report as RTF; 1 when written.
  int SaveReportFile(const char* path);
  // Turns the report-script blocks into pictures and styled text; the number replaced.
  int ExpandScriptBlocks();
  void ClearReport();
  // Writes the report as GBK text, every line. 1 when written.
  int SaveAsText(const char* path);
  // First visible line becomes n (1-based).
  void GotoLine(int n);
  // The caret's line (1-based), also shown on the status bar.
  int CaretLine() const;

  int OnCreate(LPCREATESTRUCT cs) override;
  void OnInitialUpdate() override;

  void OnGotoLine();
  void OnSaveAsText();
  void OnReadRtf();
  void OnClearView() { ClearReport(); }
  void OnSaveRtf();
  void OnSaveRtfAs();
  void OnForwardZoom(UINT id);
  void OnFilePrint();
  void OnFilePrintPreview();
  void ShowLineIndicator();
  void OnEditUndo();
  void OnEditCut();
  void OnEditCopy();
  void OnEditPaste();
  void OnEditClear();
  void OnEditSelectAll();

 private:
  QTextEdit* m_edit = nullptr;
};

// "指定行号"
class CGotoLineDlg : public CDialog {
 public:
  enum { IDD = 119, IDC_LINE = 1007 };
  CGotoLineDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  int m_nLine = 1;
};

// The current views (null when no child frame exists).
CCxView* CurrentDrawView();
CBbView* CurrentReportView();
void SetCurrentViews(CCxView* draw, CBbView* report);
