// The report view's book: reading a calculation book into a document,
// expanding its report-script blocks, saving and printing.
//
// Choices:
// - Script blocks are found by their start and end marks in the document's
//   text, letter case ignored (the marks are then read as the shared block
//   reader spells them); the end mark is looked for after the start mark, so a
//   stray end mark before a block does not stop the expansion.
// - Every block is looked at once: a block that is not understood, one whose
//   inner text is longer than the caller's limit (999 characters unless told
//   otherwise), and an "InsertDxf=" naming
//   anything but a bare file name are left as text and the search goes on
//   after them (a too long block may instead end the expansion, where the
//   caller says so). A refused name is told through tell_error (level 101). At most
//   10000 blocks are looked at.
// - "InsertDxf=<name>": the name is looked up in the work folder without regard
//   to letter case; the drawing becomes a picture on white whose longer side is
//   80 mm (the drawing's extents widened by a twentieth on every side). A
//   drawing that cannot be read becomes a framed placeholder with its name.
// - "TextStyle=": colour (a Windows RGB value) and factor are read from the
//   21-character field; the text takes the colour, no bold, italic or
//   underline, and the height at the block times the factor, truncated to whole
//   twips. A factor that is not above 0 counts as 1; heights stop at
//   1638 pt.
// - Saving writes whole files to a temporary name and renames them.
#pragma once

#include <QImage>
#include <QTextDocument>
#include <functional>

#include "drawkit3d/dxf.h"
#include "mfc/cstring.h"

class QPrinter;
class QPainter;

// Reads a report file: RTF when its first five bytes are "{\rtf" (whatever
// the extension), else plain text (GBK or UTF-8) in the report font. 0 when
// the file cannot be read: the document is then left as it was. isRtf, when
// given, tells which reader was used.
int LoadReportFile(const CString& path, QTextDocument* doc, int* isRtf = nullptr);

class CRichEditCtrl;
// Shows a file in a rich edit of a dialog, read as LoadReportFile reads it. A
// bare name (no folder part) is taken in the work folder G_strWorkPath, where
// the programs write their notes. 0 when there is no control or the file
// cannot be read: the control then keeps what it showed.
int LoadTextToRichEdit(CRichEditCtrl* edit, const char* name);

struct ReportExpandStats {
  int pictures = 0;  // InsertDxf blocks replaced by pictures
  int styled = 0;    // TextStyle blocks replaced by styled text
  int skipped = 0;   // blocks left as text (not understood, too long or refused)
  int refused = 0;   // of those, InsertDxf names with a folder part
};

// Called for every drawing block put into the book, in order (the report view
// shows it in the drawing view); a file that could not be read comes with an
// empty drawing. The drawing is only valid during the call.
using ReportDrawingHook = std::function<void(const CString& path, const DXF& dxf)>;

// The drawing already on show, for drawing blocks whose name begins with
// "*Cur*"; null when none is shown.
using ShownDrawingHook = std::function<const DXF*()>;

// A program's own picture for an "InsertBmp=" block: the cursor selects the
// block and the one character before it (the line break a book writes in
// front), which the hook replaces by the picture numbered, or by its note.
using ReportBitmapHook = std::function<void(QTextCursor& block, int number)>;

// Replaces the report-script blocks of the document. Returns the number of
// blocks replaced. With shownDrawing, a block named "*Cur*..." takes the shown
// drawing (onDrawing is not called for it); without, the name is a file's.
// Without onBitmap a picture block stays as text. A block whose text (between
// the marks) is longer than maxBlockText characters stays as text: the
// programs read their blocks into buffers of different sizes. With
// overlongEndsExpansion such a block ends the expansion instead: it and every
// later block stay as text (a program whose reader stops at its buffer).
// With picturesAsCopied a drawing's picture is stored as the drawing view's
// copy of it (BuildDxfCopyMetafile) and shown at that copy's size; otherwise
// it is the book writer's metafile fitted into the picture's display size.
// A drawing's picture draws its texts at the drawing view's G_RatioText, as
// the view shows them.
// copiedSequentialMargins picks the framework view's copy (margins one after
// the other, window cut to whole units) over the even one.
constexpr int kReportBlockTextMax = 999;
int ExpandReportScripts(QTextDocument* doc, const CString& workFolder, ReportExpandStats* stats = nullptr,
                        const ReportDrawingHook& onDrawing = ReportDrawingHook(),
                        const ShownDrawingHook& shownDrawing = ShownDrawingHook(),
                        const ReportBitmapHook& onBitmap = ReportBitmapHook(),
                        int maxBlockText = kReportBlockTextMax, bool overlongEndsExpansion = false,
                        bool evenMargins = false, bool picturesAsCopied = false,
                        bool copiedSequentialMargins = false);

// A drawing as a report picture: white background, the extents widened by a
// twentieth on every side; size is the display size in pixels (96 per inch,
// longer side 80 mm, the other at least 4 pixels); the image itself is drawn
// at twice that size. A drawing with nothing to show gives a null image.
// The left and bottom margins are a twentieth of the drawing; the right and top
// ones a twentieth of the width or height already widened, unless evenMargins
// asks for a twentieth of the drawing on every side. Text heights are
// multiplied by textRatio: the drawing view's copies pass its G_RatioText.
QImage ReportDxfPicture(const DXF& dxf, QSizeF* size = nullptr, bool evenMargins = false, float textRatio = 1.0f);
// The picture of a drawing with nothing in it: blank, a square of 80 mm.
QImage BlankDxfPicture(QSizeF* size = nullptr);

// Writes the document as RTF (code page 936) / as GBK text with every line.
// 1 on success, 0 when the file cannot be written (an existing file is kept).
int SaveReportRtf(const QTextDocument& doc, const CString& path);
int SaveReportText(const QTextDocument& doc, const CString& path);

// Prints the document with the given margins on every side (1440 twips =
// 25.4 mm by default; they become the printer's page margins). Returns the
// number of pages printed, 0 when the printer cannot be started. The document
// itself is not changed (a copy is laid out for the page).
// With marginGuides (print preview) each page shows its margins as dotted
// lines in the text colour (DrawMarginGuides).
int PrintDocument(const QTextDocument& doc, QPrinter& printer, double marginMm = 25.4, bool marginGuides = false);

// The four margins of a page whose text area is body (painter coordinates,
// origin at the text area's top left) as dotted lines 10000 device units long
// from the text area's top and left edges: at its left, top, right and bottom.
void DrawMarginGuides(QPainter& painter, QSizeF body, const QColor& colour);
