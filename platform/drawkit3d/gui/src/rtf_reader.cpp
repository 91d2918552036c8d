/*
 * Reads RTF or plain text into a QTextDocument and draws the document's pictures sharply at screen
 * size. The RTF reader goes through the bytes once and keeps a stack of groups, each with its
 * formatting and the destination its bytes go to. Text bytes gather in a pending buffer that must
 * be flushed before any format or group changes; flushed text passes through the block and table
 * preparation and only then reaches the cursor. Pictures gather as raw bytes and are decoded when
 * their group closes, within a memory bound shared by the whole document. Images and metafiles
 * become document resources under a serial name, by which the paint handler finds them again.
 */
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QTextObjectInterface>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "drawkit3d/gui/rtf_document.h"
#include "drawkit3d/gui/wmf_player.h"
#include "mfc/encoding.h"

namespace {

// Counts the base entry of the group stack too. Deeper groups are skipped over without being
// stored.
constexpr int kMaxDepth = 200;
// Limits the raw data of one picture; the decoded pictures have a bound of their own.
constexpr size_t kMaxPictureBytes = 64u << 20;

constexpr double kTwipsPerPixel = 15.0;  // 1440 twips per inch at 96 pixels per inch

// Windows-1252 bytes 0x80..0x9F.
const char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Symbol font letters to Greek.
char16_t SymbolChar(unsigned char c) {
  // The two strings pair up by index: 'b' is at 1 and gives β. The letters j and v are missing
  // here and handled on their own.
  static const char* latin = "abgdezhqiklmnxoprstufcyw";
  static const char16_t greek[] = u"αβγδεζηθικλμνξοπρστυφχψω";
  if (c >= 'a' && c <= 'z') {
    if (c == 'j') return u'φ';
    if (c == 'v') return u'ϖ';
    const char* at = std::strchr(latin, c);
    if (at) return greek[at - latin];
  }
  if (c >= 'A' && c <= 'Z') {
    const char* at = std::strchr(latin, c - 'A' + 'a');
    if (c == 'J') return u'ϑ';
    // Greek capitals lie 0x20 below the small letters: δ is U+03B4 and Δ is U+0394.
    if (at) return static_cast<char16_t>(greek[at - latin] - 0x20);
  }
  return c;
}

// The value 2 is this reader's mark for the Symbol font. Every page other than 936 and 2 is read
// as Windows-1252, where only 0x80 to 0x9F differ from Unicode: byte 0x93 takes entry 19, the
// opening double quote U+201C.
QString DecodeBytes(const std::string& bytes, int codePage) {
  if (codePage == 936) return QString::fromStdString(enc::GbkToUtf8(bytes));
  QString out;
  out.reserve(static_cast<int>(bytes.size()));
  for (unsigned char c : bytes) {
    if (codePage == 2)
      out += QChar(SymbolChar(c));
    else if (c >= 0x80 && c < 0xA0)
      out += QChar(kCp1252High[c - 0x80]);
    else
      out += QChar(c);
  }
  return out;
}

// Gives a value DecodeBytes understands. A charset not listed, and the -1 of a font that named
// none, fall back on the code page of the file.
int CodePageOfCharset(int charset, int ansiCp) {
  switch (charset) {
    case 0:
      return 1252;
    case 2:
      return 2;
    case 134:
    case 136:
      return 936;
    default:
      return ansiCp;
  }
}

// A framed grey box standing for a picture that cannot be shown, at most
// `largest` pixels wide and high (the page scales it to the picture's size).
QImage PlaceholderImage(QSize size, const QString& caption, int largest = 480) {
  // Shrinks in proportion, so 960 x 480 becomes 480 x 240. The least size applied next can change
  // the proportions of a very flat box.
  if (size.width() > largest || size.height() > largest) size.scale(largest, largest, Qt::KeepAspectRatio);
  size = size.expandedTo(QSize(24, 16));
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
  p.drawLine(0, 0, size.width() - 1, size.height() - 1);
  p.drawLine(0, size.height() - 1, size.width() - 1, 0);
  if (!caption.isEmpty()) {
    QFont f;
    f.setPixelSize(std::max(8, std::min(14, size.height() / 4)));
    p.setFont(f);
    p.drawText(QRect(0, 0, size.width(), size.height()), Qt::AlignCenter, caption);
  }
  return img;
}

// The image of a PNG, JPEG or BMP stream decoded at no more than the shown
// size (w x h pixels; the source's own size when not given), so a large
// picture costs what it shows, not what it holds. source gets the picture's
// own size when its header tells it.
QImage DecodeAtShownSize(const QByteArray& data, const char* format, double w, double h, qint64 room,
                         QSize& source) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  // Comes from the header, before any pixels are decoded. Callers can therefore name the size in a
  // placeholder even when the picture itself is turned down.
  source = reader.size();
  if (!source.isValid() || source.isEmpty()) return QImage();
  QSize target = source;
  // Each side is limited by itself and none is enlarged: 1000 x 100 shown at 200 x 200 decodes as
  // 200 x 100, and the display size in the text does the stretching.
  if (w >= 1 && h >= 1) target = target.boundedTo(QSize(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h))));
  target = target.boundedTo(QSize(4000, 4000));
  // Counts four bytes per pixel, so 200 x 100 needs 80000. The test stands before the read because
  // the memory is taken there.
  if (static_cast<qint64>(target.width()) * target.height() * 4 > room) return QImage();
  if (target != source) reader.setScaledSize(target);
  return reader.read();
}

QUrl MetafileUrl(const QString& imageName) { return DocumentMetafileUrl(imageName); }

// Draws a document's pictures at the size they are shown at. The pictures are
// kept at twice that size, for print and for the books that are written again;
// a copy shrunk by picking every other pixel row would drop the thin level and
// upright lines of a sketch and dot its solid ones, and even an area-averaged
// copy leaves a one-pixel line at half its strength, a light one near white.
// So a metafile is played again at the screen's pixels, as the drawing views
// show it; other pictures are scaled down smoothly.
class SmoothPictureHandler : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit SmoothPictureHandler(QObject* parent) : QObject(parent) {}

  // The size in the format wins, so text flows the same whatever resolution the image has. A
  // missing image still takes 16 x 16 pixels.
  QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
    const QTextImageFormat f = format.toImageFormat();
    if (f.width() > 0 && f.height() > 0) return QSizeF(f.width(), f.height());
    const QImage img = Image(doc, f);
    return img.isNull() ? QSizeF(16, 16) : QSizeF(img.size());
  }

  void drawObject(QPainter* p, const QRectF& rect, QTextDocument* doc, int, const QTextFormat& format) override {
    const QImage img = Image(doc, format.toImageFormat());
    if (img.isNull()) return;
    // The length of the transformed x unit, which a rotation does not change. A width of 300 at
    // half zoom on a screen of ratio 2 comes to 300 device pixels.
    const double scale = std::max(1e-3, std::hypot(p->transform().m11(), p->transform().m12()));
    const double ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    const QSize device(std::max(1, static_cast<int>(std::lround(rect.width() * scale * ratio))),
                       std::max(1, static_cast<int>(std::lround(rect.height() * scale * ratio))));
    // Only shrinking on both sides needs the special copy; otherwise the painter scales the image
    // itself.
    if (device.width() >= img.width() || device.height() >= img.height()) {
      p->drawImage(rect, img);
      return;
    }
    // A copy at the device's pixels, kept for the next paints.
    const QString key = QStringLiteral("%1/%2x%3").arg(img.cacheKey()).arg(device.width()).arg(device.height());
    auto it = m_cache.find(key);
    if (it == m_cache.end()) {
      // The cache is emptied as a whole rather than entry by entry, which holds it to 65 copies.
      if (m_cache.size() > 64) m_cache.clear();
      const QUrl source = MetafileUrl(format.toImageFormat().name());
      const QByteArray wmf = doc->resource(QTextDocument::UserResource, source).toByteArray();
      QImage played = wmf.isEmpty() ? QImage() : WmfToImage(wmf, device);
      // Used for pictures without a metafile and for a metafile that would not play.
      if (played.isNull()) played = img.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      it = m_cache.insert(key, played);
    }
    p->drawImage(rect, *it);
  }

 private:
  static QImage Image(QTextDocument* doc, const QTextImageFormat& f) {
    return doc ? doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>() : QImage();
  }
  QHash<QString, QImage> m_cache;
};

// Reads one document in one pass and serves for a single Run. The group stack decides what each
// byte means: the top entry holds the formatting in force and the destination, and closing a group
// brings back what held before it.
class RtfReader {
 public:
  // Keeps a pointer into data rather than a copy, so the caller's byte array has to outlive the
  // reader.
  RtfReader(const QByteArray& data, QTextDocument* doc, qint64 pictureBytes)
      : m_s(reinterpret_cast<const unsigned char*>(data.constData())), m_n(static_cast<size_t>(data.size())),
        m_doc(doc), m_cur(doc), m_pictureBound(pictureBytes) {}

  // Empties the document first and fills it as far as the data goes. True means that a root group
  // was seen, every group was closed and nothing was damaged; on false the document still holds
  // what could be read.
  bool Run() {
    m_doc->clear();
    m_doc->setDefaultFont(ReportDefaultFont());
    m_cur = QTextCursor(m_doc);
    m_state.push_back(Group());
    m_state.back().dest = kSkip;  // nothing counts before the first group opens
    while (m_i < m_n) {
      unsigned char c = m_s[m_i];
      // Inside a group nested too deeply only the braces matter, until the one that closes it.
      if (m_overflow > 0) {
        SkipDeep(c);
        continue;
      }
      if (c == '{') {
        ++m_i;
        OpenGroup();
      } else if (c == '}') {
        ++m_i;
        CloseGroup();
      } else if (c == '\\') {
        ++m_i;
        ControlWord();
      } else if (c == '\r' || c == '\n') {
        // Line ends in the RTF source only wrap the file; paragraphs come from control words.
        ++m_i;
      } else {
        ++m_i;
        Byte(c);
      }
    }
    Flush();
    // Groups still open at the end: a truncated file. Pictures keep what arrived.
    bool complete = m_sawRoot && m_state.size() == 1 && !m_damaged;
    while (m_state.size() > 1) CloseGroup();
    // The result was taken before the leftover groups were closed, since closing them brings the
    // stack back to one entry in any case.
    return complete;
  }

 private:
  // Where the bytes of a group go. kSkip drops them, and kUpr drops them too until the Unicode
  // form inside is reached.
  enum Dest { kText, kSkip, kFontTable, kColourTable, kPicture, kUpr };
  // A font of -1 means the default font of the file. The size is in half points, so 24 is 12 pt.
  // Colours are indexes into the colour table with 0 for none, and only the sign of vpos counts:
  // below zero subscript, above zero superscript.
  struct Chars {
    int font = -1;
    int fs = 24;
    bool b = false, i = false, ul = false, strike = false;
    int cf = 0, hl = 0;
    int vpos = 0;
  };
  // Indents and spacing are kept in twips as the file gives them and turned into pixels by
  // BlockFormat.
  struct Para {
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0;
    int align = 0;  // 0 left, 1 centre, 2 right, 3 justified
    bool intbl = false;
  };
  struct Group {
    Chars ch;
    Para para;
    int uc = 1;
    Dest dest = kText;
    bool star = false;  // the group began with \*
    bool first = true;  // no control word seen yet in this group
  };
  struct Font {
    QString name;
    int charset = -1;
    std::string raw;
  };
  // nibble holds the first hex digit of a pair until the second arrives, -1 when none is waiting.
  // The goal sizes are twips and the scales percent; the unit of picw and pich depends on the
  // kind.
  struct Picture {
    std::string kind;
    std::string bytes;
    int nibble = -1;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    int mapMode = 8;  // of a metafile
  };

  // The stack is never empty, because Run pushes a base entry that CloseGroup refuses to remove.
  // The reference goes stale once the stack changes, so opening and closing work on copies.
  Group& G() { return m_state.back(); }

  // Counts braces only. The byte after a backslash is passed over, so that an escaped brace does
  // not upset the count.
  void SkipDeep(unsigned char c) {
    ++m_i;
    if (c == '\\') {
      if (m_i < m_n) ++m_i;
    } else if (c == '{') {
      ++m_overflow;
    } else if (c == '}') {
      --m_overflow;
    }
  }

  void OpenGroup() {
    // Pending bytes belong to the outer group and must be written in its format before a new entry
    // lies on top.
    Flush();
    if (m_state.size() >= kMaxDepth) {
      // The group is not pushed, so the 1 stands for its own closing brace; when SkipDeep meets
      // that, normal reading resumes at the depth from before.
      m_overflow = 1;
      m_damaged = true;
      return;
    }
    Group g = G();
    g.star = false;
    g.first = true;
    // The base entry skips everything, so the root group has to be switched to text here instead
    // of inheriting that.
    if (m_state.size() == 1) {
      g.dest = kText;
      if (m_sawRoot) m_damaged = true;  // a second document after the first: read on, but say so
      m_sawRoot = true;
    }
    m_state.push_back(g);
    m_skip = 0;
  }

  void CloseGroup() {
    Flush();
    m_skip = 0;
    if (m_state.size() <= 1) {
      m_damaged = true;  // a closing brace with nothing open
      return;
    }
    Group g = G();
    m_state.pop_back();
    // Groups nested inside a picture inherit its destination, so only the outermost one ends it.
    // This runs after the pop, so the picture is placed with the formatting and destination of the
    // surrounding text.
    if (g.dest == kPicture && G().dest != kPicture) EndPicture();
    // Stores a last font entry that had no closing semicolon; after a semicolon there is nothing
    // left to store.
    if (g.dest == kFontTable && G().dest != kFontTable) EndFontEntry();
  }

  // --- text ---------------------------------------------------------------
  int CodePage() const {
    const Group& g = m_state.back();
    auto it = m_fonts.find(g.ch.font >= 0 ? g.ch.font : m_deff);
    int charset = it != m_fonts.end() ? it->second.charset : -1;
    return CodePageOfCharset(charset, m_ansiCp);
  }

  // One fallback character is used up per byte before the destination is even looked at.
  void Byte(unsigned char c) {
    if (m_skip > 0) {
      --m_skip;
      return;
    }
    Group& g = G();
    switch (g.dest) {
      case kText:
        if (c == '\t') {
          // Earlier text has to go in first, or the tab would overtake it.
          Flush();
          Emit(QStringLiteral("\t"));
        } else {
          // Bytes are collected rather than decoded singly, because a GBK character takes two:
          // \'c4\'e3 gives 你 only when both are decoded together.
          m_pending += static_cast<char>(c);
        }
        break;
      case kFontTable:
        if (c == ';')
          EndFontEntry();
        else
          m_fontName += static_cast<char>(c);
        break;
      case kColourTable:
        if (c == ';') {
          // An entry without components still takes its index. In ";\red255\green0\blue0;" entry 0
          // is an invalid colour, meaning automatic, and entry 1 is red.
          m_colours.push_back(m_colourSet ? QColor(m_red, m_green, m_blue) : QColor());
          m_red = m_green = m_blue = 0;
          m_colourSet = false;
        }
        break;
      case kPicture:
        HexDigit(c);
        break;
      default:
        break;
    }
  }

  // Decodes the pending bytes with the font and character format in force now. Whatever changes
  // either of them, or inserts something else, has to call this first.
  void Flush() {
    if (m_pending.empty()) return;
    std::string bytes;
    bytes.swap(m_pending);
    Emit(DecodeBytes(bytes, CodePage()));
  }

  QTextCharFormat CharFormat() const {
    const Chars& ch = m_state.back().ch;
    QTextCharFormat f;
    auto it = m_fonts.find(ch.font >= 0 ? ch.font : m_deff);
    QStringList families;
    // The file's font comes first and the default families follow, so characters it lacks, or a
    // font that is not installed, still find a face.
    if (it != m_fonts.end() && !it->second.name.isEmpty()) families << it->second.name;
    families << ReportDefaultFont().families();
    families.removeDuplicates();
    f.setFontFamilies(families);
    // Half points to points: 21 gives 10.5. The clamp keeps the result between 1 and 1638 pt.
    f.setFontPointSize(std::clamp(ch.fs, 2, 3276) / 2.0);
    if (ch.b) f.setFontWeight(QFont::Bold);
    if (ch.i) f.setFontItalic(true);
    if (ch.ul) f.setFontUnderline(true);
    if (ch.strike) f.setFontStrikeOut(true);
    // An index outside the table and an automatic colour both leave the text in the default
    // colour.
    if (ch.cf > 0 && ch.cf < static_cast<int>(m_colours.size()) && m_colours[static_cast<size_t>(ch.cf)].isValid())
      f.setForeground(m_colours[static_cast<size_t>(ch.cf)]);
    if (ch.hl > 0 && ch.hl < static_cast<int>(m_colours.size()) && m_colours[static_cast<size_t>(ch.hl)].isValid())
      f.setBackground(m_colours[static_cast<size_t>(ch.hl)]);
    if (ch.vpos < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (ch.vpos > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    return f;
  }

  QTextBlockFormat BlockFormat() const {
    const Para& p = m_state.back().para;
    QTextBlockFormat f;
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    f.setAlignment(aligns[std::clamp(p.align, 0, 3)]);
    // 720 twips, half an inch, become 48 pixels. Negative margins are raised to 0, but the
    // first-line indent may be negative, which gives a hanging indent.
    f.setLeftMargin(std::max(0, p.li) / kTwipsPerPixel);
    f.setRightMargin(std::max(0, p.ri) / kTwipsPerPixel);
    f.setTextIndent(p.fi / kTwipsPerPixel);
    f.setTopMargin(std::max(0, p.sb) / kTwipsPerPixel);
    f.setBottomMargin(std::max(0, p.sa) / kTwipsPerPixel);
    if (m_pageBreak) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
  }

  // Puts the cursor where the next content of the current paragraph goes:
  // into the table cell or out of the table.
  void Context(bool inTable) {
    if (inTable && !m_table) {
      // The table is made when its first content arrives, with columns from the cell edges read so
      // far. A table without any edges gets one column.
      int cols = std::max<int>(1, static_cast<int>(m_cellx.size()));
      QTextTableFormat tf;
      tf.setBorder(1);
      tf.setCellPadding(2);
      tf.setCellSpacing(0);
      tf.setBorderCollapse(true);
      if (!m_cellx.empty()) {
        QVector<QTextLength> widths;
        int prev = m_rowLeft;
        for (int x : m_cellx) {
          // Edges are absolute, so each width is the distance to the one before: edges at 1440 and
          // 4320 with the row at 0 give 96 and 192 pixels.
          widths << QTextLength(QTextLength::FixedLength, std::max(1, x - prev) / kTwipsPerPixel);
          prev = x;
        }
        tf.setColumnWidthConstraints(widths);
      }
      if (m_rowLeft > 0) tf.setLeftMargin(m_rowLeft / kTwipsPerPixel);
      tf.setAlignment(Qt::AlignLeft);
      m_table = m_cur.insertTable(1, cols, tf);
      m_row = 0;
      m_col = 0;
      m_rowPending = false;
      m_needMove = true;
    } else if (!inTable && m_table) {
      LeaveTable();
    }
    if (!m_table) return;
    if (m_rowPending && m_table->rows() >= 20000) m_rowPending = false;  // rows past this go into the last one
    // A finished row is followed by a new one only when more table content comes, so the table
    // does not end in an empty row.
    if (m_rowPending) {
      m_table->appendRows(1);
      m_row = m_table->rows() - 1;
      m_col = 0;
      m_rowPending = false;
      m_needMove = true;
    }
    if (m_needMove) {
      // A row with more cells than the table has columns widens the table.
      if (m_col >= m_table->columns()) m_table->appendColumns(m_col - m_table->columns() + 1);
      // Entering a cell starts a new block, whose format has yet to be set.
      m_cur = m_table->cellAt(m_row, m_col).firstCursorPosition();
      m_blockFormatted = false;
      m_needMove = false;
    }
  }

  void LeaveTable() {
    if (!m_table) return;
    // One past the table's last position is the paragraph that Qt keeps behind every table.
    m_cur.setPosition(m_table->lastPosition() + 1);
    m_table = nullptr;
    m_rowPending = false;
    m_blockFormatted = false;
  }

  // Has to run before anything is inserted. The block is formatted once, at the paragraph's first
  // content, with the paragraph settings in force at that moment.
  void PrepareBlock() {
    Context(G().para.intbl);
    if (!m_blockFormatted) {
      QTextBlockFormat bf = BlockFormat();
      // Inside a cell the column sets the position, so the left margin and the indent of the
      // paragraph are dropped.
      if (m_table) bf.setLeftMargin(0), bf.setTextIndent(0);
      m_cur.setBlockFormat(bf);
      m_blockFormatted = true;
      // The break is used up by the one block that received it.
      m_pageBreak = false;
    }
  }

  void Emit(const QString& text) {
    // The single gate for text: whatever is decoded outside a text destination ends here.
    if (text.isEmpty() || G().dest != kText) return;
    PrepareBlock();
    m_cur.insertText(text, CharFormat());
    m_any = true;
  }

  void Paragraph() {
    Flush();
    // An empty paragraph needs this too, or it would keep the format of the one before it. The new
    // block starts with a copied format, which its own first content replaces.
    PrepareBlock();
    m_cur.insertBlock(m_cur.blockFormat(), CharFormat());
    m_blockFormatted = false;
    m_any = true;
  }

  void EndCell() {
    Flush();
    // An empty cell opens the table or the row just as one with text does, so the columns stay in
    // step.
    Context(true);
    if (!m_table) return;
    // Stops at column 63, in line with the 64 edges that \cellx may record.
    if (m_col < 63) ++m_col;
    // The move waits for the next content. Moving at once would widen the table after the last
    // cell of every row.
    m_needMove = true;
  }

  // A row of fewer cells than columns leaves the rest of the row empty.
  void EndRow() {
    Flush();
    if (!m_table) return;
    m_rowPending = true;
    // Cancels the move left by the row's last cell: after two cells m_col is 2, and a table of two
    // columns must not grow for it.
    m_needMove = false;
  }

  // --- tables of the header ------------------------------------------------
  void EndFontEntry() {
    // Nothing was collected since the last entry, as when the font table closes right after a
    // semicolon.
    if (m_fontEntry < 0 && m_fontName.empty()) return;
    Font& f = m_fonts[m_fontEntry];
    f.charset = m_fontCharset;
    std::string name = m_fontName;
    while (!name.empty() && (name.back() == ' ' || name.back() == ';')) name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    int cp = CodePageOfCharset(m_fontCharset, m_ansiCp);
    // A Symbol font's name is itself written in plain letters; decoded as Symbol it would turn
    // into Greek.
    f.name = DecodeBytes(name, cp == 2 ? 1252 : cp);
    m_fontName.clear();
    m_fontCharset = -1;
    m_fontEntry = -1;
  }

  // --- pictures -------------------------------------------------------------
  void HexDigit(unsigned char c) {
    // Two digits make a byte, so '4' and '1' give 0x41. Any other character, such as a space
    // between the digits, is passed over, and data past the limit is dropped.
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else return;
    if (m_pict.bytes.size() >= kMaxPictureBytes) return;
    if (m_pict.nibble < 0) {
      m_pict.nibble = v;
    } else {
      m_pict.bytes += static_cast<char>((m_pict.nibble << 4) | v);
      m_pict.nibble = -1;
    }
  }

  void EndPicture() {
    Picture pic = std::move(m_pict);
    // Leaves a clean record behind, so nothing of this picture shows up in the next one.
    m_pict = Picture();
    QByteArray data(pic.bytes.data(), static_cast<int>(pic.bytes.size()));
    // Size on the page in pixels: the goal size, else picw/pich.
    double w = 0, h = 0;
    // The goal size is the wanted size on the page in twips: 1440 gives 96 pixels.
    if (pic.goalw > 0 && pic.goalh > 0) {
      w = pic.goalw / kTwipsPerPixel;
      h = pic.goalh / kTwipsPerPixel;
    } else if (pic.picw > 0 && pic.pich > 0) {
      if (pic.kind.rfind("wmetafile", 0) == 0) {  // hundredths of a millimetre
        // A metafile 2540 hundredths of a millimetre wide is one inch, 96 pixels. For the other
        // kinds picw and pich are pixels already.
        w = pic.picw / 2540.0 * 96.0;
        h = pic.pich / 2540.0 * 96.0;
      } else {
        w = pic.picw;
        h = pic.pich;
      }
    }
    // A scale of 50 turns 96 pixels into 48. The clamp keeps a zero or negative percentage from
    // making the size vanish.
    w *= std::clamp(pic.scalex, 1, 1000) / 100.0;
    h *= std::clamp(pic.scaley, 1, 1000) / 100.0;
    w = std::min(w, 4000.0);
    h = std::min(h, 4000.0);
    QImage img;
    QSize source;  // the picture's own pixel size, when known
    bool metafile = false;  // img is the metafile played
    // What the earlier pictures of this document have left of the bound. It is compared with the
    // decoded size, not with the bytes in the file.
    const qint64 room = m_pictureBound - m_pictureBytes;
    if (pic.kind == "pngblip" || pic.kind == "jpegblip") {
      // With no format given, the reader recognises the picture by its content, so a wrong kind in
      // the file does no harm.
      img = DecodeAtShownSize(data, nullptr, w, h, room, source);
    } else if (pic.kind == "dibitmap") {
      // A packed DIB: prefix the file header so that the BMP reader takes it.
      if (data.size() >= 40) {
        // The 14-byte file header is built here. The DIB's own header supplies its size at offset
        // 0, the bits per pixel at 14 and the number of palette colours at 32, all little-endian.
        QByteArray bmp("BM", 2);
        auto put32 = [&](quint32 v) {
          for (int k = 0; k < 4; ++k) bmp += static_cast<char>((v >> (8 * k)) & 0xFF);
        };
        const auto* d = reinterpret_cast<const unsigned char*>(data.constData());
        quint32 headerSize = d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<quint32>(d[3]) << 24);
        quint16 bits = static_cast<quint16>(d[14] | (d[15] << 8));
        quint32 used = d[32] | (d[33] << 8) | (d[34] << 16) | (static_cast<quint32>(d[35]) << 24);
        // Up to 8 bits per pixel a palette of 4-byte entries follows the header, and a count of 0
        // means a full one. For 8 bits that is 256 * 4 = 1024 bytes, so with a 40-byte header the
        // pixels begin at 14 + 40 + 1024 = 1078.
        quint32 palette = bits <= 8 ? (used ? used : (1u << bits)) * 4 : 0;
        put32(static_cast<quint32>(14 + data.size()));
        put32(0);
        put32(14 + std::min<quint32>(headerSize, 4096) + palette);
        bmp += data;
        img = DecodeAtShownSize(bmp, "BMP", w, h, room, source);
      }
    } else if (pic.kind.rfind("wmetafile", 0) == 0) {
      QSize logical = WmfLogicalSize(data);
      if (logical.isValid() && logical.width() > 0 && logical.height() > 0) {
        if (!(w > 0 && h > 0)) {
          // The file gave no size, so the longer side is set to 300 pixels and the metafile's own
          // proportions are kept.
          double k = 300.0 / std::max(logical.width(), logical.height());
          w = logical.width() * k;
          h = logical.height() * k;
        }
        // Drawn at twice the page size so that printing stays sharp.
        double k = std::min(2.0, 2400.0 / std::max(w, h));
        // The factor falls below 2 once the longer side would pass 2400 pixels: a picture 1600
        // wide is drawn at 1.5 times its size.
        source = QSize(std::max(1, static_cast<int>(w * k)), std::max(1, static_cast<int>(h * k)));
        if (static_cast<qint64>(source.width()) * source.height() * 4 <= room) img = WmfToImage(data, source);
        metafile = !img.isNull();
      }
    }
    // Reached by kinds that have no decoder here, by damaged data and by pictures too large for
    // the room left. The box keeps the picture's place and size in the text.
    if (img.isNull()) {
      if (!(w >= 8 && h >= 8)) w = 120, h = 80;
      QString caption = QString::fromUtf8(pic.kind.empty() ? "?" : pic.kind.c_str());
      if (source.isValid() && !source.isEmpty())
        caption += QStringLiteral(" %1 × %2").arg(source.width()).arg(source.height());
      // Past the bound even the boxes are small.
      const int largest = m_pictureBytes + 480 * 480 * 4 > m_pictureBound ? 64 : 480;
      img = PlaceholderImage(QSize(static_cast<int>(w), static_cast<int>(h)), caption, largest);
    }
    // Placeholders are charged to the bound like decoded pictures.
    m_pictureBytes += img.sizeInBytes();
    if (!(w > 0 && h > 0)) w = img.width(), h = img.height();
    Flush();
    // A picture inside a skipped group, such as the second form under \nonshppict, is read but not
    // placed.
    if (G().dest != kText) return;
    PrepareBlock();
    QTextImageFormat f;
    f.setName(AddDocumentImage(m_doc, img));
    if (metafile) {
      // The original bytes stay with the image, for repainting at screen size. The head records
      // the mapping mode and extents that went with them, for example
      // \wmetafile8\picw8000\pich4000.
      m_doc->addResource(QTextDocument::UserResource, MetafileUrl(f.name()), QVariant(data));
      const QByteArray head = QByteArray("\\wmetafile") + QByteArray::number(pic.mapMode) + "\\picw" +
                              QByteArray::number(pic.picw) + "\\pich" + QByteArray::number(pic.pich);
      m_doc->addResource(QTextDocument::UserResource, DocumentMetafileHeadUrl(f.name()), QVariant(head));
    }
    f.setWidth(w);
    f.setHeight(h);
    m_cur.insertImage(f);
    m_any = true;
  }

  void Binary(long n) {
    // \binN: N raw bytes follow, held to what the data has.
    if (n <= 0) return;
    // Raw bytes may contain braces and backslashes, so they have to be stepped over by count. The
    // position moves by the full count even when the picture has room for only part of them.
    size_t count = std::min<size_t>(static_cast<size_t>(n), m_n - m_i);
    if (static_cast<size_t>(n) > m_n - m_i) m_damaged = true;
    if (G().dest == kPicture) {
      size_t room = kMaxPictureBytes > m_pict.bytes.size() ? kMaxPictureBytes - m_pict.bytes.size() : 0;
      m_pict.bytes.append(reinterpret_cast<const char*>(m_s + m_i), std::min(count, room));
    }
    m_i += count;
  }

  // --- control words ------------------------------------------------------
  void ControlWord() {
    if (m_i >= m_n) {
      m_damaged = true;
      return;
    }
    unsigned char c = m_s[m_i];
    // A backslash before anything but a letter is a control symbol of one character, without a
    // parameter or a closing space.
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
      ++m_i;
      Symbol(c);
      return;
    }
    std::string word;
    // Letters past the 32nd are read but not kept, so the name ends where it does in the file and
    // the parameter is still found.
    while (m_i < m_n && word.size() < 32 && ((m_s[m_i] >= 'a' && m_s[m_i] <= 'z') || (m_s[m_i] >= 'A' && m_s[m_i] <= 'Z')))
      word += static_cast<char>(m_s[m_i++]);
    while (m_i < m_n && ((m_s[m_i] >= 'a' && m_s[m_i] <= 'z') || (m_s[m_i] >= 'A' && m_s[m_i] <= 'Z'))) ++m_i;
    bool hasParam = false, neg = false;
    long long v = 0;
    // A minus is a sign only with a digit behind it; otherwise it is left to be read as text.
    if (m_i < m_n && m_s[m_i] == '-' && m_i + 1 < m_n && m_s[m_i + 1] >= '0' && m_s[m_i + 1] <= '9') {
      neg = true;
      ++m_i;
    }
    int digits = 0;
    while (m_i < m_n && m_s[m_i] >= '0' && m_s[m_i] <= '9') {
      // Ten digits fit a long long with ease. Further digits are consumed without counting, so
      // they do not appear as text.
      if (digits < 10) v = v * 10 + (m_s[m_i] - '0');
      ++digits;
      ++m_i;
      hasParam = true;
    }
    // One space ends the control word and belongs to it; a second one is text. "\li-720 x" gives
    // li with -720 and then the text x.
    if (m_i < m_n && m_s[m_i] == ' ') ++m_i;
    v = std::clamp<long long>(neg ? -v : v, -2147483647LL, 2147483647LL);
    Word(word, hasParam, static_cast<int>(v));
  }

  void Symbol(unsigned char c) {
    switch (c) {
      case '\'': {
        int v = 0, got = 0;
        while (got < 2 && m_i < m_n) {
          unsigned char h = m_s[m_i];
          int d = (h >= '0' && h <= '9') ? h - '0' : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                  : (h >= 'A' && h <= 'F') ? h - 'A' + 10 : -1;
          if (d < 0) break;
          v = v * 16 + d;
          ++got;
          ++m_i;
        }
        // No hex digit followed, so the escape yields nothing and uses up no fallback character.
        if (got == 0) return;
        if (m_skip > 0) {
          --m_skip;
          return;
        }
        if (G().dest == kText)
          m_pending += static_cast<char>(v);
        else if (G().dest == kFontTable)
          m_fontName += static_cast<char>(v);
        return;
      }
      case '*':
        // Leaves the group's first flag set, so the control word that follows is still seen as the
        // one naming the destination.
        G().star = true;
        return;
      case '\\':
      case '{':
      case '}':
        // An escaped character passes through Byte like ordinary text, so that fallback skipping
        // and the destination apply to it.
        Byte(c);
        return;
      case '~':
        Special(QChar(0x00A0));
        return;
      case '_':
        Special(QChar(0x2011));
        return;
      case '-':
      case ':':
      case '|':
        return;
      case '\r':
      case '\n':
        // A backslash at the end of a source line means the same as \par.
        if (G().dest == kText) Paragraph();
        return;
      default:
        return;
    }
  }

  void Special(QChar ch) {
    if (m_skip > 0) {
      --m_skip;
      return;
    }
    // The character is already Unicode and does not go through the code page, so the bytes before
    // it must be written first.
    Flush();
    Emit(QString(ch));
  }

  void Destination(Dest d) {
    Flush();
    G().dest = d;
  }

  // Acts on one control word. The order of the tests matters: fallback skipping first, then
  // starred groups, then the destinations with words of their own, and last the formatting of
  // text.
  void Word(const std::string& w, bool hasParam, int v) {
    Group& g = G();
    bool first = g.first;
    g.first = false;
    if (m_skip > 0 && w != "u") {
      --m_skip;
      return;
    }
    // A starred group is a destination this reader may not know: skipped
    // unless it is one of the few read below.
    if (first && g.star) {
      if (w == "shppict") return;  // the picture inside is the one to show
      if (w == "ud") {              // the Unicode form of an \upr group
        g.dest = kText;
        return;
      }
      Destination(kSkip);
      return;
    }
    if (g.dest == kSkip) return;
    if (g.dest == kFontTable) {
      if (w == "f") {
        // The next font number also ends the entry before it, in case its semicolon is missing.
        EndFontEntry();
        m_fontEntry = v;
      } else if (w == "fcharset") {
        m_fontCharset = v;
      }
      return;
    }
    if (g.dest == kColourTable) {
      if (w == "red") m_red = std::clamp(v, 0, 255), m_colourSet = true;
      else if (w == "green") m_green = std::clamp(v, 0, 255), m_colourSet = true;
      else if (w == "blue") m_blue = std::clamp(v, 0, 255), m_colourSet = true;
      return;
    }
    if (g.dest == kPicture) {
      // Kinds without a decoder are recorded as well, so that the placeholder can name them.
      if (w == "pngblip" || w == "jpegblip" || w == "emfblip" || w == "macpict" || w == "dibitmap" ||
          w == "wbitmap" || w == "pmmetafile")
        m_pict.kind = w;
      else if (w == "wmetafile") m_pict.kind = "wmetafile", m_pict.mapMode = v > 0 ? v : 8;
      else if (w == "picw") m_pict.picw = v;
      else if (w == "pich") m_pict.pich = v;
      else if (w == "picwgoal") m_pict.goalw = v;
      else if (w == "pichgoal") m_pict.goalh = v;
      else if (w == "picscalex") m_pict.scalex = v;
      else if (w == "picscaley") m_pict.scaley = v;
      else if (w == "bin") Binary(v);
      return;
    }
    if (g.dest == kUpr) {
      if (w == "ud") g.dest = kText;
      return;
    }
    // Destinations
    if (w == "fonttbl") {
      Destination(kFontTable);
      m_fontEntry = -1;
      m_fontName.clear();
      m_fontCharset = -1;
      return;
    }
    if (w == "colortbl") {
      Destination(kColourTable);
      m_colours.clear();
      m_red = m_green = m_blue = 0;
      m_colourSet = false;
      return;
    }
    if (w == "pict") {
      Flush();
      // Starts empty, whatever an unfinished picture may have left.
      m_pict = Picture();
      g.dest = kPicture;
      return;
    }
    if (w == "upr") {
      Destination(kUpr);
      return;
    }
    // These words open groups whose content is no body text, and the whole group is dropped.
    // Leaving out fldinst hides a field's instruction while its result is still read, and leaving
    // out nonshppict keeps a picture from appearing twice.
    static const char* const kSkipped[] = {
        "stylesheet", "info", "header", "footer", "headerl", "headerr", "headerf", "footerl", "footerr", "footerf",
        "footnote", "annotation", "filetbl", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator",
        "xmlnstbl", "latentstyles", "themedata", "colorschememapping", "datastore", "nonshppict", "objdata", "fldinst",
        "pgdsctbl", "pn", "private", "bkmkstart", "bkmkend", "comment", "title", "author", "operator", "company",
        "txe", "atnid", "atnauthor", "mmathPr", "wgrffmtfilter", "protusertbl", "userprops", "docvar", "pntext"};
    for (const char* s : kSkipped)
      if (w == s) {
        Destination(kSkip);
        return;
      }
    // Every word below may change the format, so the text so far has to be written in the old one.
    Flush();
    Chars& ch = g.ch;
    Para& p = g.para;
    // A switch without a number turns on and one with 0 turns off: \b starts bold and \b0 ends it.
    bool on = !hasParam || v != 0;
    if (w == "rtf") {
    } else if (w == "ansi") {
      m_ansiCp = 1252;
    } else if (w == "ansicpg") {
      m_ansiCp = v == 936 ? 936 : 1252;
    } else if (w == "deff") {
      m_deff = v;
    } else if (w == "uc") {
      g.uc = std::clamp(v, 0, 16);
    } else if (w == "u") {
      // The parameter is a signed 16-bit number, so codes from 0x8000 up arrive negative: -10179 +
      // 65536 = 55357, which is 0xD83D.
      int code = v < 0 ? v + 65536 : v;
      m_skip = 0;
      if (code >= 0xD800 && code <= 0xDBFF) {
        m_highSurrogate = static_cast<char16_t>(code);
      } else {
        QString s;
        if (code >= 0xDC00 && code <= 0xDFFF) {
          if (m_highSurrogate) s += QChar(m_highSurrogate), s += QChar(static_cast<char16_t>(code));
        } else {
          s += QChar(static_cast<char16_t>(code & 0xFFFF));
        }
        m_highSurrogate = 0;
        Emit(s);
      }
      m_skip = g.uc;
    } else if (w == "plain") {
      // Back to the default font at 12 pt without effects; the paragraph settings are left to
      // \pard.
      ch = Chars();
    } else if (w == "f") {
      ch.font = v;
    } else if (w == "fs") {
      ch.fs = hasParam && v > 0 ? v : 24;
    } else if (w == "b") {
      ch.b = on;
    } else if (w == "i") {
      ch.i = on;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw") {
      ch.ul = on;
    } else if (w == "ulnone") {
      ch.ul = false;
    } else if (w == "strike" || w == "striked") {
      ch.strike = on;
    } else if (w == "cf") {
      ch.cf = v;
    } else if (w == "highlight" || w == "cb" || w == "chcbpat") {
      ch.hl = v;
    } else if (w == "sub" || w == "dn") {
      ch.vpos = on ? -1 : 0;
    } else if (w == "super" || w == "up") {
      ch.vpos = on ? 1 : 0;
    } else if (w == "nosupersub") {
      ch.vpos = 0;
    } else if (w == "pard") {
      p = Para();
    } else if (w == "li") {
      p.li = v;
    } else if (w == "ri") {
      p.ri = v;
    } else if (w == "fi") {
      p.fi = v;
    } else if (w == "sb") {
      p.sb = v;
    } else if (w == "sa") {
      p.sa = v;
    } else if (w == "ql") {
      p.align = 0;
    } else if (w == "qc") {
      p.align = 1;
    } else if (w == "qr") {
      p.align = 2;
    } else if (w == "qj") {
      p.align = 3;
    } else if (w == "intbl") {
      p.intbl = true;
    } else if (w == "par") {
      Paragraph();
    } else if (w == "sect") {
      Paragraph();
    } else if (w == "page") {
      Paragraph();
      // Must follow Paragraph, which would otherwise spend the break on the paragraph that is
      // ending. The flag waits for the first content of the next one.
      m_pageBreak = true;
    } else if (w == "line") {
      // A line separator breaks the line within the paragraph, so no new block and no paragraph
      // spacing arise.
      Emit(QString(QChar::LineSeparator));
    } else if (w == "tab") {
      Emit(QStringLiteral("\t"));
    } else if (w == "cell") {
      EndCell();
    } else if (w == "nestcell") {
      // Nested tables are not built; their cells stand in the outer cell, parted by tabs.
      Emit(QStringLiteral("\t"));
    } else if (w == "row") {
      EndRow();
    } else if (w == "trowd") {
      // A new row definition replaces the old edges. They take effect only when a table is
      // created, so later rows keep the columns of the first.
      m_cellx.clear();
      m_rowLeft = 0;
    } else if (w == "trleft") {
      m_rowLeft = std::max(0, v);
    } else if (w == "cellx") {
      if (m_cellx.size() < 64) m_cellx.push_back(v);
    } else if (w == "emdash") {
      Emit(QString(QChar(0x2014)));
    } else if (w == "endash") {
      Emit(QString(QChar(0x2013)));
    } else if (w == "bullet") {
      Emit(QString(QChar(0x2022)));
    } else if (w == "lquote") {
      Emit(QString(QChar(0x2018)));
    } else if (w == "rquote") {
      Emit(QString(QChar(0x2019)));
    } else if (w == "ldblquote") {
      Emit(QString(QChar(0x201C)));
    } else if (w == "rdblquote") {
      Emit(QString(QChar(0x201D)));
    } else if (w == "emspace" || w == "enspace" || w == "qmspace") {
      Emit(QStringLiteral(" "));
    }
  }

  const unsigned char* m_s;
  size_t m_n;
  size_t m_i = 0;
  QTextDocument* m_doc;
  // Where the next content goes. Context moves it into and out of table cells.
  QTextCursor m_cur;
  std::vector<Group> m_state;
  // Open groups beyond the depth limit; above zero, Run hands each byte to SkipDeep.
  int m_overflow = 0;
  bool m_damaged = false;
  bool m_sawRoot = false;
  bool m_any = false;
  // Whether the current paragraph already has its format; cleared whenever the cursor comes to
  // another block.
  bool m_blockFormatted = false;
  bool m_pageBreak = false;
  int m_skip = 0;
  char16_t m_highSurrogate = 0;
  // Text bytes not yet decoded; they are still in the code page of the current font.
  std::string m_pending;
  int m_ansiCp = 1252;
  int m_deff = 0;
  std::map<int, Font> m_fonts;
  int m_fontEntry = -1;
  int m_fontCharset = -1;
  std::string m_fontName;
  std::vector<QColor> m_colours;
  int m_red = 0, m_green = 0, m_blue = 0;
  bool m_colourSet = false;
  Picture m_pict;
  qint64 m_pictureBound;
  qint64 m_pictureBytes = 0;  // decoded pictures held by the document so far
  // Owned by the document; null while the cursor stands outside a table.
  QTextTable* m_table = nullptr;
  int m_row = 0, m_col = 0;
  // Both put work off until content arrives: appending a row, and moving the cursor to the cell at
  // m_row and m_col.
  bool m_rowPending = false, m_needMove = false;
  std::vector<int> m_cellx;
  int m_rowLeft = 0;
};

// The document's pictures are drawn through the smooth handler.
void UseSmoothPictures(QTextDocument* doc) {
  QAbstractTextDocumentLayout* layout = doc ? doc->documentLayout() : nullptr;
  // The mark sits on the layout and not on the document, so a document that gets a new layout has
  // the handler registered again.
  if (!layout || layout->property("dkSmoothPictures").toBool()) return;
  // The layout is the handler's parent and deletes it.
  layout->registerHandler(QTextFormat::ImageObject, new SmoothPictureHandler(layout));
  layout->setProperty("dkSmoothPictures", true);
}

// Blanks and line ends before the signature are allowed.
bool LooksLikeRtf(const QByteArray& data) {
  int i = 0;
  while (i < data.size() && (data[i] == ' ' || data[i] == '\r' || data[i] == '\n' || data[i] == '\t')) ++i;
  return data.mid(i, 5) == "{\\rtf";
}

}  // namespace

// The families are tried in order, so text keeps a face with Chinese characters where the first
// fonts are not installed.
QFont ReportDefaultFont() {
  QFont f;
  f.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                 QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Serif")});
  f.setPointSizeF(10.0);
  return f;
}

// Image "dkimg:3" has its metafile under "dkimg:3/wmf" and the control words for it under
// "dkimg:3/wmfhead". Writers and readers of these resources have to use the same two functions.
QUrl DocumentMetafileUrl(const QString& imageName) { return QUrl(imageName + QStringLiteral("/wmf")); }
QUrl DocumentMetafileHeadUrl(const QString& imageName) { return QUrl(imageName + QStringLiteral("/wmfhead")); }

// Needs a document. The serial is kept as a property of the document itself, so names do not
// repeat across separate calls, and inserting the image under the returned name is left to the
// caller.
QString AddDocumentImage(QTextDocument* doc, const QImage& image) {
  UseSmoothPictures(doc);
  int serial = doc->property("dkImageSerial").toInt() + 1;
  doc->setProperty("dkImageSerial", serial);
  QString name = QStringLiteral("dkimg:%1").arg(serial);
  doc->addResource(QTextDocument::ImageResource, QUrl(name), QVariant(image));
  return name;
}

// Returns 1 only for RTF read whole. A 0 does not mean an empty document: data that is not RTF was
// loaded as text, and damaged RTF was loaded as far as it went.
int RtfToDocument(const QByteArray& rtf, QTextDocument* doc, qint64 pictureBytes) {
  if (!doc) return 0;
  if (!LooksLikeRtf(rtf)) {
    TextToDocument(rtf, doc);
    return 0;
  }
  RtfReader reader(rtf, doc, pictureBytes);
  return reader.Run() ? 1 : 0;
}

int TextToDocument(const QByteArray& bytes, QTextDocument* doc) {
  if (!doc) return 0;
  std::string_view raw(bytes.constData(), static_cast<size_t>(bytes.size()));
  // Decided while a byte order mark is still there to be seen; the mark is then removed so that it
  // does not become a character of the text.
  const enc::StoredEncoding encoding = enc::DecideStoredEncoding(raw);
  if (raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
  // A text file is the engineer's own or another program's: its numbers are shown as they
  // stand, a signed zero included, so that saving it again gives back what was read.
  QString text = QString::fromStdString(enc::StoredToUtf8(raw, encoding));
  // The pairs have to go first, or each CR LF would turn into two line ends.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  doc->clear();
  doc->setDefaultFont(ReportDefaultFont());
  QTextCursor cur(doc);
  QTextCharFormat cf;
  cf.setFontFamilies(ReportDefaultFont().families());
  cf.setFontPointSize(10.0);
  // Gives the first paragraph its character format even when the file is empty or starts with an
  // empty line.
  cur.setCharFormat(cf);
  // One paragraph per line, the line's characters as the file has them.
  const QStringList lines = text.split(QChar('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    // The document already has one block for the first line. A text ending in a line end gets a
    // last empty paragraph, so "a" and a newline make two.
    if (i > 0) cur.insertBlock(QTextBlockFormat(), cf);
    if (!lines[i].isEmpty()) cur.insertText(lines[i], cf);
  }
  return 1;
}

#include "rtf_reader.moc"
