/*
 * Loads report files into a QTextDocument, replaces the script blocks found there with pictures or
 * styled text, and saves or prints the result. Loading picks the RTF or the plain-text reader by
 * the first bytes of the file. Expansion edits the document in place, moving a search position
 * past each block it has dealt with. A picture is stored as a resource under the name its image
 * format carries, with its metafile under names derived from that one, so the text and the
 * resources belong together. Load and save calls return 1 or 0, while expansion and printing
 * return a count.
 */
#include "drawkit3d/gui/report_book.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/gui/dxf_render.h"
#include "drawkit3d/gui/rtf_document.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/wmf_file.h"
#include "drawkit3d/varscript.h"
#include "mfc/file.h"
#include "mfc/gui/dialog.h"
#include "mfc/paths.h"

namespace {

// Bounds the passes of the expansion loop, skipped blocks included, so a document full of markers
// still ends.
constexpr int kMaxBlocks = 10000;
constexpr double kPixelsPerMm = 96.0 / 25.4;

// An empty file is a success with empty bytes. When the file cannot be opened, out keeps what it
// had; after a read error it may hold part of the file.
bool ReadWhole(const CString& path, QByteArray& out) {
  FILE* fp = std::fopen(path, "rb");
  if (!fp) return false;
  char buf[65536];
  size_t n;
  out.clear();
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) out.append(buf, static_cast<int>(n));
  // fread returns 0 both at the end and on an error, so only ferror tells a whole file from a cut
  // one.
  bool ok = !std::ferror(fp);
  std::fclose(fp);
  return ok;
}

// Commit is reached only after every byte was taken; a short write returns 0 before it.
int WriteWhole(const CString& path, const QByteArray& bytes) {
  CSaveFile file;
  FILE* fp = file.Open(path, "wb");
  if (!fp) return 0;
  bool ok = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), fp) == static_cast<size_t>(bytes.size());
  if (!ok) return 0;
  return file.Commit() ? 1 : 0;
}

// Drawn at twice the display size, like the real pictures: a box of 302.4 x 151.2 pixels becomes
// an image of 604 x 302 with a caption 25 pixels high.
QImage Placeholder(QSizeF size, const QString& caption) {
  QImage img(QSize(static_cast<int>(size.width() * 2), static_cast<int>(size.height() * 2)),
             QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(QPen(QColor(128, 128, 128), 2));
  p.drawRect(QRect(1, 1, img.width() - 3, img.height() - 3));
  QFont f;
  f.setPixelSize(std::max(10, img.height() / 12));
  p.setFont(f);
  p.drawText(img.rect(), Qt::AlignCenter, caption);
  return img;
}

// Inserts an image at the cursor with its display size. With asCopied the
// book holds the drawing view's copy of the drawing, shown at that copy's size
// (copySequential: the framework's view's copy, see BuildDxfCopyWmf).
void InsertPicture(QTextCursor& cur, const QImage& img, QSizeF size, const DXF* drawing = nullptr,
                   bool asCopied = false, bool copySequential = false) {
  // A drawing goes into the book as a metafile (the view's copy or the
  // writer's own), as a book written with its pictures holds it; the image
  // only shows it in the pane.
  std::string wmf;
  // Stays empty unless a metafile was built, and so decides below whether any metafile resources
  // are stored.
  QByteArray head;
  // The copy sets its own display size. Its extents are hundredths of a millimetre, so 8000 gives
  // 80 mm or about 302 pixels. If the copy cannot be built, the caller's size stands and only the
  // image goes in.
  if (drawing && asCopied) {
    int xExt = 0, yExt = 0;
    if (BuildDxfCopyMetafile(*drawing, wmf, xExt, yExt, copySequential)) {
      head = "\\wmetafile8\\picw" + QByteArray::number(xExt) + "\\pich" + QByteArray::number(yExt);
      // A drawing of no height still shows as a line of the pane's least height.
      size = QSizeF(std::max(4.0, xExt / 100.0 * kPixelsPerMm), std::max(4.0, yExt / 100.0 * kPixelsPerMm));
    }
  } else {
    float wMm = 0, hMm = 0;
    // The writer works in millimetres and reports the size it used; a width of 80 mm is written to
    // the head as \picw8000.
    if (drawing && BuildDxfMetafile(*drawing, static_cast<float>(size.width() / kPixelsPerMm),
                                    static_cast<float>(size.height() / kPixelsPerMm), wmf, wMm, hMm))
      head = "\\wmetafile8\\picw" + QByteArray::number(static_cast<int>(wMm * 100)) + "\\pich" +
             QByteArray::number(static_cast<int>(hMm * 100));
  }
  QTextImageFormat f;
  f.setName(AddDocumentImage(cur.document(), img));
  f.setWidth(size.width());
  f.setHeight(size.height());
  if (!head.isEmpty()) {
    QTextDocument* doc = cur.document();
    // The byte array copies wmf, which ends with this function. The keys derive from the image
    // name, which is all the paint handler has to find the metafile by.
    doc->addResource(QTextDocument::UserResource, DocumentMetafileUrl(f.name()),
                     QVariant(QByteArray(wmf.data(), static_cast<qsizetype>(wmf.size()))));
    doc->addResource(QTextDocument::UserResource, DocumentMetafileHeadUrl(f.name()), QVariant(head));
  }
  cur.insertImage(f);
}

}  // namespace

// Returns 1 once the file was read, whatever the RTF reader says about its completeness. The
// signature has to stand at the very first byte, and isRtf is left alone when reading fails.
int LoadReportFile(const CString& path, QTextDocument* doc, int* isRtf) {
  QByteArray bytes;
  if (!doc || !ReadWhole(path, bytes)) return 0;
  bool rtf = bytes.startsWith("{\\rtf");
  if (isRtf) *isRtf = rtf ? 1 : 0;
  if (rtf)
    RtfToDocument(bytes, doc);
  else
    TextToDocument(bytes, doc);
  return 1;
}

int LoadTextToRichEdit(CRichEditCtrl* edit, const char* name) {
  if (!edit || !name || !*name) return 0;
  // A bare name is looked up in the work folder without regard to case; a name with a path is used
  // as given.
  const CString path = paths::IsBareName(name) ? paths::FindNoCase(G_strWorkPath, name) : CString(name);
  return LoadReportFile(path, edit->Document());
}

namespace {

// The picture over the drawing's extent r; with no drawing, a blank one of an
// extent of the least width and height, a square.
QImage PictureOver(const DXF* dxf, const CFRect& r, QSizeF* size, bool evenMargins = false,
                   float textRatio = 1.0f) {
  double x1 = r.left, x2 = r.right, y1 = r.top, y2 = r.bottom;
  if (evenMargins) {
    const double mx = (x2 - x1) / 20, my = (y2 - y1) / 20;
    x1 -= mx;
    x2 += mx;
    y1 -= my;
    y2 += my;
  } else {
    // The right margin is taken after the left edge has moved, so it is a little larger: a width
    // of 100 gets 5 on the left and 105 / 20 = 5.25 on the right. The order of these lines is part
    // of the result; evenMargins gives 5 on both sides.
    x1 -= (x2 - x1) / 20;
    x2 += (x2 - x1) / 20;
    y1 -= (y2 - y1) / 20;
    y2 += (y2 - y1) / 20;
  }
  // The floor keeps the divisions below away from zero for a drawing that is a single line or
  // point.
  double w = std::max(x2 - x1, 0.00001), h = std::max(y2 - y1, 0.00001);
  double longer = 80.0 * kPixelsPerMm;
  // The longer side is 80 mm and the other follows the proportions, but never under 4 pixels. An
  // extent of 220 x 55 gives 302.4 x 75.6, drawn into an image of 605 x 152.
  double dw = w > h ? longer : std::max(4.0, longer * w / h);
  double dh = w > h ? std::max(4.0, longer * h / w) : longer;
  QSize px(static_cast<int>(std::ceil(dw * 2)), static_cast<int>(std::ceil(dh * 2)));
  QImage img(px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  if (size) *size = QSizeF(dw, dh);
  if (!dxf) return img;
  QPainter p(&img);
  DxfRenderOptions o;
  o.background = Qt::white;
  // The image is already white and the rectangle already holds its margins, so the renderer must
  // add neither.
  o.fillBackground = false;
  o.margin = 0;
  o.textRatio = textRatio;
  // The world rectangle is centred, so a drawing of no height sits in the middle.
  RenderDxf(*dxf, p, CFRect(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                           static_cast<float>(y2)),
            QRectF(0, 0, px.width(), px.height()), o);
  p.end();
  return img;
}

}  // namespace

// A drawing without an extent gives a null image and leaves size untouched, so callers test isNull
// before using either.
QImage ReportDxfPicture(const DXF& dxf, QSizeF* size, bool evenMargins, float textRatio) {
  CFRect r;
  if (!DxfShowAllRect(dxf, r)) return QImage();
  return PictureOver(&dxf, r, size, evenMargins, textRatio);
}

QImage BlankDxfPicture(QSizeF* size) {
  return PictureOver(nullptr, CFRect(), size);
}

// Returns the number of blocks replaced; skipped ones are counted only in the stats, which are
// reset at the start. Every exit from a pass has to leave pos behind the block, or the next search
// would find the same block again.
int ExpandReportScripts(QTextDocument* doc, const CString& workFolder, ReportExpandStats* stats,
                        const ReportDrawingHook& onDrawing, const ShownDrawingHook& shownDrawing,
                        const ReportBitmapHook& onBitmap, int maxBlockText, bool overlongEndsExpansion,
                        bool evenMargins, bool picturesAsCopied, bool copiedSequentialMargins) {
  if (!doc) return 0;
  ReportExpandStats local;
  ReportExpandStats& st = stats ? *stats : local;
  st = ReportExpandStats();
  const QString begin = QString::fromLatin1(kVarnothScriptBegin);
  const QString end = QString::fromLatin1(kVarnothScriptEnd);
  CString folder = paths::AsFolder(paths::Normalize(workFolder));
  int pos = 0, replaced = 0;
  for (int n = 0; n < kMaxBlocks; ++n) {
    QTextCursor b = doc->find(begin, pos);
    if (b.isNull()) break;
    // The end marker is sought after the begin marker, so a stray end marker before it is not
    // paired. A begin marker without an end stops the expansion.
    QTextCursor e = doc->find(end, b.selectionEnd());
    if (e.isNull()) break;
    // Two selections over one block: block includes the markers and is what gets replaced,
    // innerCur holds only what stands between them.
    QTextCursor block(doc);
    block.setPosition(b.selectionStart());
    block.setPosition(e.selectionEnd(), QTextCursor::KeepAnchor);
    QTextCursor innerCur(doc);
    innerCur.setPosition(b.selectionEnd());
    innerCur.setPosition(e.selectionStart(), QTextCursor::KeepAnchor);
    QString inner = innerCur.selectedText();
    // selectedText gives paragraph ends as U+2029 and line breaks as U+2028, while the parser gets
    // plain newlines. U+FFFC stands for an embedded object such as a picture and is no part of the
    // script.
    inner.replace(QChar(0x2029), QChar('\n')).replace(QChar(0x2028), QChar('\n'));
    inner.remove(QChar(0xFFFC));
    // Set before the checks so that a skipped block is passed over. The branches that edit the
    // document set it again, because the replacement has another length.
    pos = e.selectionEnd();
    if (inner.size() > maxBlockText) {
      if (overlongEndsExpansion) break;
      ++st.skipped;
      continue;
    }
    std::string text = std::string(kVarnothScriptBegin) + inner.toStdString() + kVarnothScriptEnd;
    std::vector<ReportScriptRun> runs;
    VarnothScript_Parse(text.c_str(), runs);
    // With several script runs in one block the last one decides. The pointer refers into runs,
    // which lives until the end of this pass.
    const ReportScriptRun* run = nullptr;
    for (const ReportScriptRun& r : runs)
      if (r.kind != ReportScriptRun::kText) run = &r;
    if (!run || run->kind == ReportScriptRun::kUnknown) {
      static const QString bitmap = QStringLiteral("InsertBmp=");
      if (const int at = inner.indexOf(bitmap); onBitmap && at >= 0) {
        // The selection is widened by the one character before the begin marker, unless the block
        // starts the document. The hook receives that selection, and the search goes on from where
        // it leaves the cursor.
        block.setPosition(std::max(0, b.selectionStart() - 1));
        block.setPosition(e.selectionEnd(), QTextCursor::KeepAnchor);
        onBitmap(block, std::atoi(inner.mid(at + bitmap.size()).toLatin1().constData()));
        pos = block.position();
        ++replaced;
        continue;
      }
      ++st.skipped;
      // Refused blocks count as skipped too. The 10 below is the length of the prefix tested here.
      if (inner.startsWith(QLatin1String("InsertDxf="))) {
        ++st.refused;
        CString name = inner.mid(10).trimmed().toStdString();
        tell_error1(101, "报告中的图形文件名含有路径，不予插入：%s", name.GetString());
      }
      continue;
    }
    QTextCharFormat at;
    {
      // A cursor reports the format of the character before it, so one step past the start gives
      // the format of the marker's first character. It must be read before the block is removed.
      QTextCursor c(doc);
      c.setPosition(b.selectionStart() + 1);
      at = c.charFormat();
    }
    if (run->kind == ReportScriptRun::kDxf) {
      const bool onShow = shownDrawing && std::strncmp(run->text.GetString(), "*Cur*", 5) == 0;
      CString path = onShow ? CString() : paths::FindNoCase(folder, run->text);
      DXF dxf;
      QSizeF size;
      QImage img;
      if (onShow) {
        if (const DXF* shown = shownDrawing()) img = ReportDxfPicture(*shown, &size, evenMargins, G_RatioText);
      } else if (dxf.Read_FileDxf_To_Mem(path)) {
        img = ReportDxfPicture(dxf, &size, evenMargins, G_RatioText);
      }
      // Covers a file that could not be read, no drawing on show and a drawing without an extent
      // alike: the book gets a captioned box of 80 x 40 mm in its place.
      if (img.isNull()) {
        size = QSizeF(80 * kPixelsPerMm, 40 * kPixelsPerMm);
        img = Placeholder(size, QString::fromUtf8(run->text.GetString()));
      }
      // Called for every drawing named by file, also when reading it failed, and before the
      // document changes.
      if (onDrawing && !onShow) onDrawing(path, dxf);
      block.removeSelectedText();
      const DXF* drawing = nullptr;
      if (onShow) drawing = shownDrawing();
      else if (!path.IsEmpty() && dxf.m_pHead) drawing = &dxf;
      InsertPicture(block, img, size, drawing, picturesAsCopied, copiedSequentialMargins);
      pos = block.position();
      ++st.pictures;
    } else {
      // Only a factor that gives no height at all (zero, negative, unreadable) counts as 1.
      float factor = run->factor > 0 ? run->factor : 1.0f;
      // The default font reports no positive point size when it is set in pixels, hence the second
      // fallback to 10 pt.
      double pt = at.fontPointSize() > 0 ? at.fontPointSize() : doc->defaultFont().pointSizeF();
      if (!(pt > 0)) pt = 10.0;
      // Heights stop at the largest a rich-text character can have (1638 pt).
      // The product is taken in float as the factor is read, so 0.7 of 10 pt is 7 pt, not 6.95.
      constexpr float kMaxTwips = 1638 * 20;
      // Whole twips, twentieths of a point: 10 pt is 200, and 200 times the float 0.7 rounds to
      // 140, which is 7 pt.
      const auto around = static_cast<float>(std::lround(pt * 20.0));
      // The cap comes before the conversion to int, so a huge or infinite factor ends at 32760
      // twips instead of overflowing.
      int twips = static_cast<int>(std::min(around * factor, kMaxTwips));
      QTextCharFormat f = at;
      f.setFontPointSize(std::max(1, twips) / 20.0);
      f.setFontWeight(QFont::Normal);
      f.setFontItalic(false);
      f.setFontUnderline(false);
      f.setFontStrikeOut(false);
      COLORREF c = run->colour;
      f.setForeground(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
      // The text as the block holds it, its paragraph marks (the one that ends
      // the written line too) kept as paragraph marks and its line breaks as
      // line breaks.
      QString own = innerCur.selectedText();
      own.remove(QChar(0xFFFC));
      // Takes as many characters from the end as the parser's text has, so that the settings in
      // front of it stay out. It has to be done before the block is removed, which empties
      // innerCur as well.
      const QString styled = own.right(QString::fromUtf8(run->text.GetString()).size());
      block.removeSelectedText();
      block.insertText(styled, f);
      pos = block.position();
      ++st.styled;
    }
    ++replaced;
  }
  return replaced;
}

int SaveReportRtf(const QTextDocument& doc, const CString& path) { return WriteWhole(path, DocumentToRtf(doc)); }

int SaveReportText(const QTextDocument& doc, const CString& path) { return WriteWhole(path, DocumentToText(doc)); }

// Expects the painter's origin at the top left corner of the body. The lines run on past the body
// on purpose of length alone, and the pen of width 0 stays one device pixel wide at any scale.
void DrawMarginGuides(QPainter& painter, QSizeF body, const QColor& colour) {
  constexpr double kLength = 10000;
  painter.save();
  painter.setPen(QPen(colour, 0, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QPointF(0, 0), QPointF(0, kLength));
  painter.drawLine(QPointF(0, 0), QPointF(kLength, 0));
  painter.drawLine(QPointF(body.width(), 0), QPointF(body.width(), kLength));
  painter.drawLine(QPointF(0, body.height()), QPointF(kLength, body.height()));
  painter.restore();
}

int PrintDocument(const QTextDocument& doc, QPrinter& printer, double marginMm, bool marginGuides) {
  // Written as a negated test so that NaN falls back to one inch along with negative margins.
  if (!(marginMm >= 0)) marginMm = 25.4;
  printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
  std::unique_ptr<QTextDocument> copy(doc.clone());
  // The copy has the content; the pictures live in the original's resources.
  for (QTextBlock b = copy->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      QUrl url(f.toImageFormat().name());
      copy->addResource(QTextDocument::ImageResource, url, doc.resource(QTextDocument::ImageResource, url));
    }
  QPainter p;
  if (!p.begin(&printer)) return 0;
  // The layout has to measure with the printer's resolution before the page size is set in printer
  // pixels, or the page count would not fit the page.
  copy->documentLayout()->setPaintDevice(&printer);
  QRectF body = printer.pageLayout().paintRectPixels(printer.resolution());
  QSizeF page(body.width(), body.height());
  QTextFrameFormat ff = copy->rootFrame()->frameFormat();
  // The page margins already lie outside the body, so the root frame must not add its own.
  ff.setMargin(0);
  copy->rootFrame()->setFrameFormat(ff);
  copy->setPageSize(page);
  int pages = std::max(1, copy->pageCount());
  for (int i = 0; i < pages; ++i) {
    if (i > 0 && !printer.newPage()) break;
    p.save();
    // The document is one tall strip. With a page height of 1000, the second page shifts it up by
    // 1000 and draws the part from 1000 to 2000.
    p.translate(0, -i * page.height());
    copy->drawContents(&p, QRectF(0, i * page.height(), page.width(), page.height()));
    p.restore();
    // Drawn after the restore, so that the origin is the corner of this page again and not of the
    // strip.
    if (marginGuides) DrawMarginGuides(p, page, Qt::black);
  }
  p.end();
  return pages;
}
