#include "framework/views.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/gui/rtf_document.h"
#include "framework/bbcntritem.h"
#include "framework/bbdoc.h"
#include "framework/mainframe.h"
#include "framework/module.h"
#include "framework/moduleapp.h"
#include "mfc/paths.h"

CCxView* G_pCxView = nullptr;
CBbView* G_pBbView = nullptr;

// ---- drawing view --------------------------------------------------------------

BEGIN_MESSAGE_MAP(CCxView, CDtView)
  ON_COMMAND(ID_DXF_SAVE, OnSaveDxf)
  ON_COMMAND(ID_CHAR_HEIGHT, OnCharHeight)
  ON_COMMAND(ID_DXF_READ, OnReadDxf)
  ON_COMMAND(ID_VIEW_CLEAR, OnClearView)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
END_MESSAGE_MAP()

CCxView::CCxView() { G_pCxView = this; }

CCxView::~CCxView() {
  delete m_pOverlay;
  delete m_pField;
  if (G_pCxView == this) G_pCxView = nullptr;
}

CBbDoc* CCxView::GetDoc() const { return dynamic_cast<CBbDoc*>(GetDocument()); }

void CCxView::ShowDxfFile(const char* path) {
  CBbDoc* doc = GetDoc();
  if (!doc) return;
  delete m_pOverlay;
  m_pOverlay = nullptr;
  delete m_pField;
  m_pField = nullptr;
  m_strFieldFile.Empty();
  doc->ReadDrawing(path);
  OnShowAll();
  Invalidate();
}

void CCxView::ShowDxfWithField(const char* dxfPath, const char* fieldPath) {
  ShowDxfFile(dxfPath);
  PaintField(fieldPath);
}

void CCxView::ShowDrawing(CBase_SGT* drawing, const char* fieldPath) {
  CBbDoc* doc = GetDoc();
  if (!doc) {
    delete drawing;
    return;
  }
  delete m_pOverlay;
  m_pOverlay = nullptr;
  delete m_pField;
  m_pField = nullptr;
  m_strFieldFile.Empty();
  doc->ClearDrawing();
  doc->m_pDrawing = drawing;
  OnShowAll();
  PaintField(fieldPath);
  Invalidate();
}

void CCxView::PaintField(const char* fieldPath) {
  if (!GetDoc() || !fieldPath || !*fieldPath) return;
  CChang field;
  // A program whose field files are its own format reads them itself.
  const auto& read = Module().readField;
  if (!(read ? read(fieldPath, field) : field.LoadData(fieldPath))) return;
  if (Module().paintField) {
    m_strFieldFile = fieldPath;
    Invalidate();
    return;
  }
  // Field coordinates are metres; the result drawings are drawn at 1000 units a metre.
  m_pField = NewMemDxf();
  m_pField->New_MemDxf();
  m_pField->Write_Tables();
  field.Fill(m_pField, 1000.0f);
  Invalidate();
}

void CCxView::ClearDrawing() {
  delete m_pOverlay;
  m_pOverlay = nullptr;
  delete m_pField;
  m_pField = nullptr;
  m_strFieldFile.Empty();
  if (CBbDoc* doc = GetDoc()) doc->ClearDrawing();
  Invalidate();
}

int CCxView::GetDrawExtent(float& xmin, float& ymin, float& xmax, float& ymax) {
  CBbDoc* doc = GetDoc();
  if (!doc || !doc->m_pDrawing) return 0;
  CFRect r;
  if (!doc->m_pDrawing->GetFRect(r)) return 0;
  xmin = r.left;
  ymin = r.top;
  xmax = r.right;
  ymax = r.bottom;
  return 1;
}

bool CCxView::s_bCentringMark = false;

void CCxView::CentreOn(float x, float y) {
  const CRect client = ClientRect();
  float cx = 0, cy = 0;
  m_Coor.DPtoFP(client.CenterPoint(), cx, cy);
  m_Coor.SetOrigin(m_Coor.m_fOriginX + (x - cx), m_Coor.m_fOriginY + (y - cy));
  s_bCentringMark = true;
  Invalidate();
}

void CCxView::OnDraw(CDC* dc) {
  if (!dc) return;
  dc->SetBkColor(Module().drawViewBackground);
  CBbDoc* doc = GetDoc();
  if (m_pField) DrawDxf(dc, m_pField);
  if (!m_strFieldFile.IsEmpty() && Module().paintField) {
    G_ConCoor = m_Coor;
    Module().paintField(dc, m_strFieldFile, ClientRect());
  }
  if (doc && doc->m_pDrawing) DrawDxf(dc, doc->m_pDrawing);
  if (s_bCentringMark && (Module().drawViewCentringMarkAlone || (doc && doc->m_pDrawing))) {
    s_bCentringMark = false;
    if (Module().drawViewCentringMark) {
      const CPoint c = ClientRect().CenterPoint();
      CPen pen(Module().drawViewCentringPen, 3, 0);
      CPen* old = dc->SelectObject(&pen);
      const int rop = dc->SetROP2(R2_NOT);
      dc->MoveTo(c.x - 30, c.y - 30);
      dc->LineTo(c.x + 30, c.y - 30);
      dc->LineTo(c.x + 30, c.y + 30);
      dc->LineTo(c.x - 30, c.y + 30);
      dc->LineTo(c.x - 30, c.y - 30);
      dc->SetROP2(rop);
      dc->SelectObject(old);
    }
  }
  if (m_pOverlay) {
    int old = dc->SetROP2(R2_XORPEN);
    DrawDxf(dc, m_pOverlay);
    dc->SetROP2(old);
  }
  m_pShowDxf = nullptr;  // the document's drawing is painted above
  CDtView::OnDraw(dc);
}

void CCxView::OnInitialUpdate() {
  CDtView::OnInitialUpdate();
  OnShowAll();
  Invalidate();
}

void CCxView::OnRButtonDown(UINT flags, CPoint point) { RButtonDown(flags, point); }

void CCxView::OnMouseMove(UINT flags, CPoint point) {
  bool hadOverlay = m_pOverlay != nullptr;
  delete m_pOverlay;
  m_pOverlay = nullptr;
  CBbDoc* doc = GetDoc();
  if (doc && doc->m_pDrawing) {
    float x = 0, y = 0;
    m_Coor.DPtoFP(point, x, y);
    float tol = static_cast<float>(m_Coor.DPtoFP(8) / 2);
    if (DxfText* mark = doc->m_pDrawing->FindTextAt(x, y, tol, "XS")) {
      CBase_SGT* canvas = NewMemDxf();
      if (doc->QueryItemDrawing(canvas, mark->m_fX / 1000, mark->m_fY / 1000, mark->m_fZ))
        m_pOverlay = canvas;
      else
        delete canvas;
    }
  }
  if (hadOverlay || m_pOverlay) Invalidate();
  CDtView::OnMouseMove(flags, point);
}

void CCxView::OnShowCoordinate(float x, float y, const CString& text) {
  if (Module().drawViewShowsPointer) CDtView::OnShowCoordinate(x, y, text);
}

int CCxView::CopyDrawingToClipboard() {
  CBbDoc* doc = GetDoc();
  if (!doc || !doc->m_pDrawing) return 0;
  QImage picture = ReportDxfPicture(*doc->m_pDrawing, nullptr, Module().drawingCopyEvenMargins, G_RatioText);
  // A drawing with nothing in it (one that could not be read) is still the
  // item's drawing: a paste then gives its blank picture, not one copied before.
  CFRect extent;
  if (picture.isNull() && !doc->m_pDrawing->GetFRect(extent)) picture = BlankDxfPicture();
  if (picture.isNull()) return 0;
  QGuiApplication::clipboard()->setImage(picture);
  return 1;
}

void CCxView::OnViewCommand(UINT id) {
  switch (id) {
    case ID_SHOW_ZOOMOUT: OnShowZoomOut(); break;
    case ID_SHOW_ZOOMIN: OnShowZoomIn(); break;
    case ID_SHOW_ALL: OnShowAll(); break;
    case ID_SHOW_MOVE: OnShowMove(); break;
    case ID_SHOW_RECT: OnShowRect(); break;
    case ID_SHOW_AGAIN: OnShowAgain(); break;
    case ID_SHOW_PRE: OnShowPre(); break;
    default: break;
  }
}

void CCxView::OnBeginPrinting(CDC* dc, CPrintInfo*) { BeginPrintScale(dc); }

void CCxView::OnEndPrinting(CDC*, CPrintInfo*) { EndPrintScale(); }

void CCxView::OnEndPrintPreview(CDC*, CPrintInfo*, CPoint, CView*) {
  if (CBaseMFrame* f = GetMainFrame()) f->ShowMainToolBar();
}

void CCxView::OnSaveDxf() {
  // The drawing goes under the name typed, as it is typed, unless the program
  // makes a bare name a drawing file others can open.
  CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "AutoCAD交换文件(*.DXF)|*.DXF||",
                  this);
  if (dlg.DoModal() != IDOK) return;
  CString path = dlg.GetPathName();
  if (!Module().drawingSaveExtension.IsEmpty()) ConfirmFileExt(path, Module().drawingSaveExtension);
  CBbDoc* doc = GetDoc();
  if (!doc || !doc->m_pDrawing) return;
  if (!doc->m_pDrawing->Write_MemDxf_To_File(path))
    AfxMessageBox(CString("文件不能写入 : ") + path, MB_OK | MB_ICONWARNING);
}

void CCxView::OnCharHeight() {
  CTextScaleDlg dlg(this);
  dlg.m_fRatio = G_RatioText;
  if (dlg.DoModal() != IDOK) return;
  G_RatioText = dlg.m_fRatio;
  Invalidate();
}

void CCxView::OnReadDxf() {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "AutoCAD交换文件(*.DXF)|*.DXF||",
                  this);
  if (dlg.DoModal() == IDOK) ShowDxfFile(dlg.GetPathName());
}

CTextScaleDlg::CTextScaleDlg(CWnd* parent) : CDialog(Module().textScaleDialogId, parent) {}

void CTextScaleDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "文字显示比例";
  l.At(0, 0).Static("文字显示比例").Edit(Module().textScaleEditId);
  l.NextRow();
  // One button; the close box cancels.
  l.Button(IDOK, "确认");
}

void CTextScaleDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, Module().textScaleEditId, m_fRatio);
  DDV_MinMaxFloat(dx, m_fRatio, 0.0001f, 100000.0f);
}

// ---- report view ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CBbView, CView)
  ON_COMMAND(ID_GOTO_LINE, OnGotoLine)
  ON_COMMAND(ID_SAVE_TEXT, OnSaveAsText)
  ON_COMMAND(ID_READ_RTF, OnReadRtf)
  ON_COMMAND(ID_VIEW_CLEAR, OnClearView)
  ON_COMMAND(ID_SAVE_RTF, OnSaveRtf)
  ON_COMMAND(ID_SAVE_RTF_AS, OnSaveRtfAs)
  ON_COMMAND_RANGE(ID_SHOW_ZOOMOUT, ID_SHOW_PRE, OnForwardZoom)
  ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
  ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
  ON_COMMAND(ID_EDIT_CUT, OnEditCut)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
  ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
  ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
  ON_COMMAND(ID_EDIT_PASTE_SPECIAL, OnEditPasteSpecial)
  ON_COMMAND(ID_EDIT_FIND, OnEditFind)
  ON_COMMAND(ID_EDIT_REPEAT, OnEditRepeat)
  ON_COMMAND(ID_EDIT_REPLACE, OnEditReplace)
  ON_COMMAND(ID_OLE_INSERT_NEW, OnInsertObject)
  ON_COMMAND(ID_OLE_EDIT_LINKS, OnEditLinks)
  ON_COMMAND(ID_OLE_EDIT_PROPERTIES, OnObjectProperties)
  ON_COMMAND(ID_FORMAT_FONT, OnFontAndColor)
END_MESSAGE_MAP()

void CBbView::OnEditUndo() { if (m_edit) m_edit->undo(); }
void CBbView::OnEditCut() { if (m_edit) m_edit->cut(); }
void CBbView::OnEditCopy() { if (m_edit) m_edit->copy(); }
void CBbView::OnEditPaste() {
  if (!m_edit) return;
  // A picture alone on the clipboard (a drawing copied from the drawing view)
  // becomes an object of the report; anything with text pastes as text.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data && data->hasImage() && !data->hasText() && !data->hasHtml()) {
    InsertPicture(qvariant_cast<QImage>(data->imageData()));
    return;
  }
  if (data && (data->hasText() || data->hasHtml())) {
    // The editor's own paste would add the picture beside the text as well.
    QTextCursor c = m_edit->textCursor();
    if (data->hasHtml())
      c.insertHtml(data->html());
    else
      c.insertText(data->text());
    m_edit->setTextCursor(c);
    return;
  }
  m_edit->paste();
}
void CBbView::OnEditClear() { if (m_edit) m_edit->textCursor().removeSelectedText(); }
void CBbView::OnEditSelectAll() { if (m_edit) m_edit->selectAll(); }

namespace {

// The report's text control: a left click or a key tells the caret's line once the
// control has handled it; caret moves made by the program (opening, expanding,
// going to a line) do not.
class CReportTextEdit : public QTextEdit {
 public:
  CReportTextEdit(QWidget* parent, std::function<void()> caretShown)
      : QTextEdit(parent), m_caretShown(std::move(caretShown)) {}

  // The text is laid out in the program's rectangle, whatever the window's
  // size: from its left and top edges, wrapped at its right edge. The text
  // scrolls inside the rectangle and nothing is drawn outside it: the bands
  // before its left and top edges stay empty however far the book is
  // scrolled, and a larger window shows the rest of itself empty.
  void KeepFormatRect() {
    const CRect r = Module().reportFormatRect;
    QTextDocument* doc = document();
    if (doc->documentMargin() != 0) doc->setDocumentMargin(0);
    const QMargins bands(static_cast<int>(r.left), static_cast<int>(r.top), 0, 0);
    if (viewportMargins() != bands) setViewportMargins(bands);
    const int page = static_cast<int>(r.Width());
    if (lineWrapMode() != QTextEdit::FixedPixelWidth) setLineWrapMode(QTextEdit::FixedPixelWidth);
    if (lineWrapColumnOrWidth() != page) setLineWrapColumnOrWidth(page);
    const QSize shown(page, static_cast<int>(r.Height()));
    if (viewport()->maximumSize() != shown) viewport()->setMaximumSize(shown);
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    KeepFormatRect();
    QTextEdit::resizeEvent(e);
  }

  // The whole window is the report's: a click or the wheel beside the text's
  // rectangle acts on the nearest place of the text.
  // What the text itself leaves unhandled (a right or middle button, the
  // wheel at the book's end) comes back here from it and goes on as before;
  // moved into the text again it would come back for ever. The pointer held
  // here since a press beside the text is moved in wherever it goes.
  bool event(QEvent* e) override {
    if (CameBack(*e)) return QTextEdit::event(e);
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint at = Nearest(m->position().toPoint());
        QMouseEvent moved(m->type(), at, m->globalPosition(), m->button(), m->buttons(), m->modifiers());
        // The pointer's last press keeps its time: a second click beside the
        // text soon after is still a double click there.
        moved.setTimestamp(m->timestamp());
        Forward(moved);
        return true;
      }
      case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(e);
        QWheelEvent moved(Nearest(w->position().toPoint()), w->globalPosition(), w->pixelDelta(), w->angleDelta(),
                          w->buttons(), w->modifiers(), w->phase(), w->inverted());
        Forward(moved);
        return true;
      }
      case QEvent::ContextMenu: {
        // Asked for beside the text, the menu still opens at the clicked point.
        auto* c = static_cast<QContextMenuEvent*>(e);
        if (c->reason() != QContextMenuEvent::Mouse || contextMenuPolicy() != Qt::CustomContextMenu)
          return QTextEdit::event(e);
        emit customContextMenuRequested(viewport()->mapFromGlobal(c->globalPos()));
        return true;
      }
      default:
        return QTextEdit::event(e);
    }
  }

  bool viewportEvent(QEvent* e) override {
    const bool handled = QTextEdit::viewportEvent(e);
    if (IsPointer(e->type()) && !e->isAccepted())
      m_unhandled = {e->type(), static_cast<QInputEvent*>(e)->timestamp()};
    return handled;
  }

  void mousePressEvent(QMouseEvent* e) override {
    QTextEdit::mousePressEvent(e);
    // The left button places the caret; a right press only opens the menu.
    if (e->button() == Qt::LeftButton) m_caretShown();
  }
  void keyPressEvent(QKeyEvent* e) override {
    QTextEdit::keyPressEvent(e);
    m_caretShown();
  }

 private:
  static bool IsPointer(QEvent::Type t) {
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
           t == QEvent::MouseMove || t == QEvent::Wheel;
  }
  // The event the text area has just left unhandled, handed on to its parent.
  bool CameBack(const QEvent& e) {
    if (!IsPointer(e.type())) return false;
    const auto [type, time] = std::exchange(m_unhandled, {QEvent::None, 0});
    return m_forwarding || (type == e.type() && time == static_cast<const QInputEvent&>(e).timestamp());
  }
  void Forward(QEvent& moved) {
    m_forwarding = true;
    QCoreApplication::sendEvent(viewport(), &moved);
    m_forwarding = false;
  }

  // The point of the text's area nearest to a point of the window, in the
  // area's own pixels; a pixel inside its edge, where the line shown first
  // and the line above it meet.
  QPoint Nearest(QPoint p) const {
    const QRect area = viewport()->geometry();
    const QRect inside = area.adjusted(1, 1, -1, -1);
    return QPoint(std::clamp(p.x(), inside.left(), std::max(inside.left(), inside.right())),
                  std::clamp(p.y(), inside.top(), std::max(inside.top(), inside.bottom()))) -
           area.topLeft();
  }

  std::function<void()> m_caretShown;
  bool m_forwarding = false;
  std::pair<QEvent::Type, quint64> m_unhandled{QEvent::None, 0};
};

}  // namespace

CBbView::CBbView() { G_pBbView = this; }

CBbView::~CBbView() {
  if (G_pBbView == this) G_pBbView = nullptr;
}

CBbDoc* CBbView::GetDoc() const { return dynamic_cast<CBbDoc*>(GetDocument()); }

int CBbView::OnCreate(LPCREATESTRUCT cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  if (!m_hWnd) return -1;
  auto* layout = new QVBoxLayout(m_hWnd);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* edit = new CReportTextEdit(m_hWnd, [this] { ShowLineIndicator(); });
  m_edit = edit;
  m_edit->setAcceptDrops(false);
  // Where the window is larger than the text's rectangle it stays the text's colour.
  m_edit->setBackgroundRole(QPalette::Base);
  m_edit->setAutoFillBackground(true);
  layout->addWidget(m_edit);
  // The view taking the focus (made active, F6) puts it in the text.
  m_hWnd->setFocusProxy(m_edit);
  if (CBbDoc* doc = GetDoc()) {
    doc->Report()->setDefaultFont(ReportDefaultFont());
    m_edit->setDocument(doc->Report());
  }
  edit->KeepFormatRect();
  const char* const faces[2] = {"Times New Roman", "Courier New"};
  for (int i = 0; i < 2; ++i) {
    QTextCharFormat& f = m_cfStored[i];
    f.setFontFamilies({QString::fromLatin1(faces[i])});
    f.setFontPointSize(10.0);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    f.setFontStrikeOut(false);
    f.setVerticalAlignment(QTextCharFormat::AlignNormal);
  }
  m_pfStored = m_edit->document()->begin().blockFormat();
  m_pfStored.clearProperty(QTextFormat::TabPositions);
  m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(m_edit, &QWidget::customContextMenuRequested, m_edit, [this](const QPoint& p) {
    CMenu menu;
    CMenuTable table = ItemDocumentMenu();
    if (table.size() < 4) return;
    menu.LoadMenu({table[3]});
    // The point is the text area's, as a scroll area reports it.
    QPoint g = m_edit->viewport()->mapToGlobal(p);
    if (CMenu* sub = menu.GetSubMenu(0)) sub->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, g.x(), g.y(), this);
  });
  ResetTextFormat(1);
  return 0;
}

void CBbView::ResetTextFormat(int flag) {
  if (!m_edit) return;
  QTextDocument* doc = m_edit->document();
  QTextCharFormat f = m_cfStored[flag == 1 ? 1 : 0];
  f.setFontFamilies(ReportDefaultFont().families());
  QFont font = ReportDefaultFont();
  font.setPointSizeF(f.fontPointSize());
  doc->setDefaultFont(font);
  const QTextBlockFormat& paragraph = m_pfStored;
  QTextCursor c(doc);
  c.beginEditBlock();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    c.setPosition(b.position());
    c.setBlockFormat(paragraph);
    c.setBlockCharFormat(f);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment piece = it.fragment();
      c.setPosition(piece.position());
      c.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
      // A picture keeps being a picture: only its text properties change.
      if (piece.charFormat().isImageFormat()) {
        c.mergeCharFormat(f);
      } else {
        c.setCharFormat(f);
      }
    }
  }
  c.endEditBlock();
  c.setPosition(0);
  m_edit->setTextCursor(c);
  m_edit->setCurrentCharFormat(f);
  doc->clearUndoRedoStacks();
  doc->setModified(false);
}

void CBbView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  if (m_edit && GetDoc() && m_edit->document() != GetDoc()->Report()) {
    m_edit->setDocument(GetDoc()->Report());
    static_cast<CReportTextEdit*>(m_edit)->KeepFormatRect();
  }
}

BOOL CBbView::OnCmdMsg(UINT id, int code, void* extra) {
  const UINT red = Module().reportRedTextCommand;
  if (red && id == red && code == CN_COMMAND) {
    if (!extra) MarkSelectionRed();  // a handler probe only asks
    return TRUE;
  }
  return CView::OnCmdMsg(id, code, extra);
}

void CBbView::MarkSelectionRed() {
  if (!m_edit) return;
  QTextCharFormat f;
  f.setForeground(QColor(255, 0, 0));
  f.setFontWeight(QFont::Normal);
  f.setFontItalic(false);
  f.setFontUnderline(false);
  f.setFontStrikeOut(false);
  QTextCursor c = m_edit->textCursor();
  if (c.hasSelection())
    c.mergeCharFormat(f);
  else
    m_edit->mergeCurrentCharFormat(f);  // what is typed next
}

int CBbView::OpenReportFile(const char* path) {
  CBbDoc* doc = GetDoc();
  if (!doc || !path || !*path) return 0;
  // The loader tells rich text from plain by the file's first bytes itself;
  // whichever it read, the document stores rich text from here on.
  if (!LoadReportFile(path, doc->Report())) return 0;
  doc->m_bRTF = 1;
  doc->Report()->setModified(false);
  doc->SetPathName(path, FALSE);
  if (m_edit) m_edit->moveCursor(QTextCursor::Start);
  return 1;
}

int CBbView::SaveReportFile(const char* path) {
  CBbDoc* doc = GetDoc();
  if (!doc || !path || !*path) return 0;
  doc->SetPathName(path, FALSE);
  if (!SaveReportRtf(*doc->Report(), path)) {
    AfxMessageBox(CString("文件不能写入 : ") + path, MB_OK | MB_ICONWARNING);
    return 0;
  }
  doc->Report()->setModified(false);
  return 1;
}

namespace {

// A program that has pictures of its own puts them in place of a book's
// "InsertBmp=" blocks, the last one also on the clipboard; one it cannot give
// leaves a note in its place.
ReportBitmapHook BitmapBlocks(CBbDoc& doc) {
  const auto& picture = Module().bitmapResource;
  if (!picture) return {};
  return [&doc, &picture](QTextCursor& block, int number) {
    const QImage image = picture(number);
    block.removeSelectedText();
    CBbCntrItem* item = image.isNull() ? nullptr : doc.CreateClientItem(image);
    if (item) {
      QGuiApplication::clipboard()->setImage(image);
      item->InsertAt(block);
    } else {
      block.insertText(QStringLiteral("Failed in insert the bitmap!"));
    }
  };
}

}  // namespace

int CBbView::ExpandScriptBlocks() {
  CBbDoc* doc = GetDoc();
  if (!doc) return 0;
  if (const CString through = Module().expandThroughFile; !through.IsEmpty() && !G_strWorkPath.IsEmpty()) {
    // A file that could not be written is not read back: it may be an older book's.
    const CString file = paths::AsFolder(G_strWorkPath) + through;
    if (SaveReportFile(file)) OpenReportFile(file);
  }
  ReportExpandStats stats;
  ShownDrawingHook shown;
  if (Module().curBlockPastesShownDrawing)
    shown = []() -> const DXF* {
      CCxView* v = CurrentDrawView();
      if (!v || !v->GetDoc()) return nullptr;
      v->CopyDrawingToClipboard();
      return v->GetDoc()->m_pDrawing;
    };
  int n = ExpandReportScripts(doc->Report(), G_strWorkPath, &stats, [](const CString& path, const DXF&) {
    // The drawing view shows each picture's drawing, the clipboard holds the last one.
    if (CCxView* v = CurrentDrawView()) {
      v->ShowDxfFile(path);
      v->CopyDrawingToClipboard();
    }
  }, shown, BitmapBlocks(*doc), Module().scriptBlockTextMax,
     Module().scriptBlockOverlongEnds, Module().drawingCopyEvenMargins, Module().bookPicturesAsCopied,
     !Module().drawingCopyEvenMargins);
  // The pictures are the program's making, not the engineer's edit: the book
  // is not offered for saving because of them.
  doc->Report()->setModified(false);
  if (m_edit) m_edit->moveCursor(QTextCursor::Start);
  return n;
}

void CBbView::ClearReport() {
  CBbDoc* doc = GetDoc();
  if (!doc) return;
  // Cleared as a selection is deleted, so that 恢复 brings a report cleared by
  // mistake back.
  QTextCursor all(doc->Report());
  all.select(QTextCursor::Document);
  all.removeSelectedText();
  doc->Report()->setModified(false);
  // The emptied pane is no book's any more: 保存RTF文件 must not write it over
  // the book it showed.
  if (doc->NamesBookFile()) {
    doc->SetPathName("", FALSE);
    doc->SetTypeTitle();
  }
}

int CBbView::SaveAsText(const char* path) {
  CBbDoc* doc = GetDoc();
  if (!doc) return 0;
  return SaveReportText(*doc->Report(), path);
}

namespace {
// The lines counted are the lines the text is laid out in: a paragraph's
// wrapped lines and the lines its breaks start (a styled text's own line end,
// a read line break).
int LinesOf(const QTextBlock& b) {
  const QTextLayout* layout = b.layout();
  return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

int LineAt(const QTextDocument& doc, int position) {
  doc.documentLayout()->documentSize();  // lays the whole text out
  const QTextBlock at = doc.findBlock(position);
  if (!at.isValid()) return 0;
  int line = 0;
  for (QTextBlock b = doc.begin(); b.isValid() && b != at; b = b.next()) line += LinesOf(b);
  const QTextLayout* layout = at.layout();
  if (!layout || layout->lineCount() == 0) return line;
  const QTextLine in = layout->lineForTextPosition(position - at.position());
  return line + (in.isValid() ? in.lineNumber() : layout->lineCount() - 1);
}

// The paragraph holding line `line` (0-based) and that line's place in it;
// past the end, the last line.
std::pair<QTextBlock, int> FindLine(const QTextDocument& doc, int line) {
  doc.documentLayout()->documentSize();
  QTextBlock b = doc.begin();
  for (; b.isValid(); b = b.next()) {
    const int lines = LinesOf(b);
    if (line < lines) return {b, line};
    line -= lines;
  }
  b = doc.lastBlock();
  return {b, LinesOf(b) - 1};
}
}  // namespace

int CBbView::CaretLine() const {
  return m_edit ? LineAt(*m_edit->document(), m_edit->textCursor().position()) + 1 : 0;
}

void CBbView::GotoLine(int n) {
  CBbDoc* doc = GetDoc();
  if (!doc || !m_edit) return;
  auto [block, inBlock] = FindLine(*doc->Report(), std::max(0, n - 1));
  // Only the view scrolls: the caret stays where it was.
  const QRectF r = doc->Report()->documentLayout()->blockBoundingRect(block);
  double top = r.top();
  if (QTextLayout* layout = block.layout(); layout && inBlock > 0 && inBlock < layout->lineCount())
    top += layout->lineAt(inBlock).y() - layout->lineAt(0).y();
  m_edit->verticalScrollBar()->setValue(static_cast<int>(top));
  ShowLineIndicator();
}

void CBbView::ShowLineIndicator() {
  CBaseMFrame* f = GetMainFrame();
  if (!f || !f->m_wndStatusBar.GetSafeHwnd()) return;
  CString s;
  s.Format("Line: %d", CaretLine());
  f->m_wndStatusBar.SetPaneText(1, s);
}

void CBbView::OnGotoLine() {
  CGotoLineDlg dlg(this);
  if (dlg.DoModal() == IDOK) GotoLine(dlg.m_nLine);
  ShowLineIndicator();
}

void CBbView::OnSaveAsText() {
  CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  "文本文件(*.TXT)|*.TXT|所有文件(*.*)|*.*||", this);
  if (dlg.DoModal() != IDOK) return;
  if (!SaveAsText(dlg.GetPathName()))
    AfxMessageBox(CString("文件不能写入 : ") + dlg.GetPathName(), MB_OK | MB_ICONWARNING);
}

void CBbView::OnReadRtf() {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                  "RTF文件(*.RTF)|*.RTF|文本文件(*.TXT)|*.TXT|所有文件(*.*)|*.*||", this);
  if (dlg.DoModal() != IDOK) return;
  if (!OpenReportFile(dlg.GetPathName()))
    AfxMessageBox(CString("文件打不开 : ") + dlg.GetPathName(), MB_OK | MB_ICONWARNING);
}

void CBbView::OnSaveRtf() {
  CBbDoc* doc = GetDoc();
  if (!doc) return;
  // A document named only by its type saves under that name in the work
  // folder, or asks for the file where the program wants it so.
  const CString path = doc->GetPathName();
  if (path.IsEmpty() || (!doc->NamesBookFile() && Module().reportSaveAsksForUnnamedBook))
    OnSaveRtfAs();
  else
    SaveReportFile(doc->NamesBookFile() ? path : paths::AsFolder(G_strWorkPath) + path);
}

void CBbView::OnSaveRtfAs() {
  CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "RTF文件(*.RTF)|*.RTF||", this);
  if (dlg.DoModal() == IDOK) SaveReportFile(dlg.GetPathName());
}

void CBbView::OnForwardZoom(UINT id) {
  if (CCxView* v = CurrentDrawView()) v->OnViewCommand(id);
}

void CBbView::OnFilePrint() {
  CBbDoc* doc = GetDoc();
  if (!doc) return;
  QPrinter printer;
  QPrintDialog dlg(&printer, m_hWnd);
  if (dlg.exec() != QDialog::Accepted) return;
  PrintDocument(*doc->Report(), printer);
}

void CBbView::OnFilePrintPreview() {
  CBbDoc* doc = GetDoc();
  if (!doc) return;
  QPrinter printer;
  QTextDocument* report = doc->Report();
  // The preview shows where the page margins lie; the paper its print button
  // prints does not get them.
  CPrintPreviewDlg dlg(
      [report](QPrinter* p) { PrintDocument(*report, *p, 25.4, CPrintPreviewDlg::IsPreviewPage(*p)); }, this,
      &printer);
  dlg.DoModal();
  if (CBaseMFrame* f = GetMainFrame()) f->ShowMainToolBar();
}

CGotoLineDlg::CGotoLineDlg(CWnd* parent) : CDialog(Module().gotoLineDialogId, parent) {}

void CGotoLineDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "指定行号";
  l.At(0, 0).Static("行号:", Module().gotoLineLabelId).Edit(Module().gotoLineEditId);
  l.NextRow();
  l.OkCancel(Module().gotoLineOkText, Module().gotoLineCancelText);
}

void CGotoLineDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, Module().gotoLineEditId, m_nLine); }
