// The two views of an item child frame: the drawing view (left) and the report
// view (right). The framework shows drawings and reports in "the current"
// views: those of the child frame that last had the focus.
#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>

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
  // The drawing with the colour bands of a field (a result entry's field file)
  // painted under it; the drawing alone when the field cannot be read.
  void ShowDxfWithField(const char* dxfPath, const char* fieldPath);
  // A drawing made in memory (the view's document takes it), over a field as above
  // when fieldPath names one.
  void ShowDrawing(CBase_SGT* drawing, const char* fieldPath = nullptr);
  void ClearDrawing();
  // Moves the view so that the world point (x, y) lies at the client centre,
  // keeping the scale, and repaints (marking the centre where the program
  // asks for it).
  void CentreOn(float x, float y);
  // Set by CentreOn, cleared by the next paint of a drawing: one mark per centring.
  static bool s_bCentringMark;
  // The drawing as a picture on the clipboard (longer side 80 mm); 0 without a drawing.
  int CopyDrawingToClipboard();
  // One of the toolbar's zoom commands (57013 to 57019) on this view, as the
  // report view hands them on while it has the focus; any other number does nothing.
  void OnViewCommand(UINT id);

  int GetDrawExtent(float& xmin, float& ymin, float& xmax, float& ymax) override;
  void OnDraw(CDC* dc) override;
  void OnInitialUpdate() override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnShowCoordinate(float x, float y, const CString& text) override;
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
  // The field's colour bands under the drawing (owned; null when none).
  CBase_SGT* m_pField = nullptr;
  // The field file the program paints itself under the drawing (empty when none).
  CString m_strFieldFile;

 private:
  void PaintField(const char* fieldPath);
};

// "文字显示比例": the display scale of drawing texts.
class CTextScaleDlg : public CDialog {
 public:
  // IDC_RATIO is the edit's number unless the program numbers it otherwise
  // (CModuleSettings::textScaleEditId).
  enum { IDD = 121, IDC_RATIO = 1007 };
  CTextScaleDlg(CWnd* parent = nullptr);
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
  ID_OLE_INSERT_NEW = 57856,
  ID_OLE_EDIT_LINKS = 57857,
  ID_OLE_EDIT_PROPERTIES = 57860,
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
  // Every character of the report in a stored format (flag 1 the fixed-pitch
  // one, else the proportional one), given the Chinese face 宋体; every
  // paragraph in the stored paragraph format; and the report starts afresh:
  // caret at the start, nothing to undo, not modified.
  void ResetTextFormat(int flag);
  // Writes the report as GBK text, every line. 1 when written.
  int SaveAsText(const char* path);
  // First visible line becomes n (1-based).
  void GotoLine(int n);
  // The caret's line (1-based), also shown on the status bar.
  int CaretLine() const;

  int OnCreate(LPCREATESTRUCT cs) override;
  void OnInitialUpdate() override;
  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  // The selection becomes red with no bold, italics, underline or strike-through.
  void MarkSelectionRed();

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

  // Report editing beyond the clipboard (bbview_edit.cpp).
  // Selects the next occurrence after the caret, wrapping once to the start; 1 when found.
  int FindText(const CString& what, int matchCase);
  // Replaces the selection when it is `what` and finds the next one; with `all`
  // every occurrence. The number replaced.
  int ReplaceText(const CString& what, const CString& with, int matchCase, int all);
  // Puts a picture at the caret as an object of the report; 1 when done.
  int InsertPicture(const QImage& picture, const CString& source = CString());
  // The picture at or just before the caret (its format position), -1 when none.
  int PictureAtCaret() const;
  // Gives the picture at the caret a display size in pixels; 1 when done.
  int SetPictureSize(int width, int height);
  // Font, point size and colour (0xRRGGBB) for the selection; 1 when applied.
  int ApplyFontAndColor(const CString& face, float points, unsigned rgb);

  void OnEditPasteSpecial();
  void OnEditFind();
  void OnEditRepeat();
  void OnEditReplace();
  void OnInsertObject();
  void OnEditLinks();
  void OnObjectProperties();
  void OnFontAndColor();

  CString m_strFind;      // the last search, for 寻找下一个
  CString m_strReplace;
  int m_bMatchCase = 0;

 private:
  QTextEdit* m_edit = nullptr;
  // Built when the view is created: 10 points, automatic colour, no effects.
  QTextCharFormat m_cfStored[2];
  // The control's paragraph format at creation, without tab stops.
  QTextBlockFormat m_pfStored;
};

// "指定行号"
class CGotoLineDlg : public CDialog {
 public:
  // The dialog's and its line edit's numbers where the program gives none
  // (CModuleSettings::gotoLineDialogId, gotoLineEditId).
  enum { IDD = 119, IDC_LINE = 1007 };
  CGotoLineDlg(CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  int m_nLine = 1;
};

// The views of the child frame that last had the focus (null when no child
// frame exists); whatever the program shows goes to them.
extern CCxView* G_pCxView;
extern CBbView* G_pBbView;
inline CCxView* CurrentDrawView() { return G_pCxView; }
inline CBbView* CurrentReportView() { return G_pBbView; }
