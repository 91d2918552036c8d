/*
 * Turns a QTextDocument into RTF or into plain GBK text. For RTF, a writer walks the frame tree
 * recursively and appends paragraphs, tables and pictures to a body string, collecting the fonts
 * and colours it meets on the way. The header tables are built after that walk, because the body
 * refers to their entries by index. The plain-text path shares none of this state: it walks the
 * same frames, gathers UTF-8 lines and converts them to GBK in one go at the end.
 */
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/gui/rtf_document.h"
#include "mfc/encoding.h"

namespace {

// A twip is 1/1440 inch, so this takes 96 pixels to the inch: 1440 / 96 = 15.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kTextWidthTwips = 11906 - 2 * 1440;  // A4 less the 1440-twip margins

// Decides which charset a font table entry declares. One non-ASCII character in the name is
// enough; otherwise the name must begin with a listed family, so "Noto Sans CJK SC" matches and an
// empty name does not.
bool IsCjkFont(const QString& name) {
  for (QChar c : name)
    if (c.unicode() >= 0x80) return true;
  static const char* const known[] = {"SimSun", "NSimSun", "SimHei", "KaiTi", "FangSong", "Microsoft YaHei",
                                      "Noto Sans CJK", "Noto Serif CJK", "WenQuanYi", "AR PL"};
  for (const char* k : known)
    if (name.startsWith(QLatin1String(k), Qt::CaseInsensitive)) return true;
  return false;
}

std::string GbkEscaped(const QString& s) {
  std::string gbk = enc::Utf8ToGbk(s.toStdString());
  std::string out;
  char buf[8];
  for (unsigned char c : gbk) {
    if (c >= 0x80) {
      std::snprintf(buf, sizeof buf, "\\'%02x", c);
      out += buf;
    } else if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20) {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Text for the RTF stream: ASCII as it stands (control characters escaped),
// the rest as \uN with its GBK bytes as the fallback (\uc2).
std::string EscapeText(const QString& text) {
  std::string out;
  char buf[48];
  for (int i = 0; i < text.size(); ++i) {
    char16_t c = text[i].unicode();
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      // The trailing space ends the control word and is swallowed by the reader; without it,
      // following letters would join the word.
      out += "\\tab ";
    } else if (c == 0x2028) {
      out += "\\line ";
    } else if (c == 0x00A0) {
      out += "\\~";
    } else if (c == 0xFFFC || c == 0x2029 || c < 0x20 || c == 0x7F) {
      // objects and control characters are not text
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      std::snprintf(buf, sizeof buf, "\\u%d??\\u%d??", static_cast<int>(c) - 65536,
                    static_cast<int>(text[i + 1].unicode()) - 65536);
      out += buf;
      ++i;
    } else {
      std::string gbk = enc::Utf8ToGbk(QString(QChar(c)).toStdString());
      std::snprintf(buf, sizeof buf, "\\u%d", c > 32767 ? static_cast<int>(c) - 65536 : static_cast<int>(c));
      out += buf;
      if (gbk.size() == 2 && gbk != "??") {
        std::snprintf(buf, sizeof buf, "\\'%02x\\'%02x", static_cast<unsigned char>(gbk[0]),
                      static_cast<unsigned char>(gbk[1]));
        out += buf;
      } else {
        out += "??";
      }
    }
  }
  return out;
}

// The resource may be held as an image, a pixmap or encoded file bytes, and is tried in that
// order. A null QImage falls through to the later forms. The result is null when nothing usable is
// found, and Picture then writes nothing.
QImage ResourceImage(const QTextDocument& doc, const QString& name) {
  QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(name));
  if (v.canConvert<QImage>()) {
    QImage img = v.value<QImage>();
    if (!img.isNull()) return img;
  }
  if (v.canConvert<QPixmap>()) return v.value<QPixmap>().toImage();
  if (v.canConvert<QByteArray>()) return QImage::fromData(v.toByteArray());
  return QImage();
}

// Holds the state of one conversion. Body text and the font and colour lists grow together, so an
// instance serves a single Write call; a second call would append the document to the body again.
class RtfWriter {
 public:
  explicit RtfWriter(const QTextDocument& doc) : m_doc(doc) {
    // pointSizeF is not positive when the font was sized in pixels, hence the fallback of 10
    // points.
    m_defaultPt = doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 10.0;
    // Registers the default font first so that it gets index 0, which \deff0 in the header and \f0
    // in ParagraphStart rely on.
    FontIndex(ReportDefaultFont().families().value(0));
  }

  std::string Write() {
    // Must run before the header is put together: it fills m_fonts and m_colours as well as
    // m_body.
    WriteFrame(m_doc.rootFrame(), true);
    std::string out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052\\uc2\n{\\fonttbl";
    char buf[96];
    for (size_t i = 0; i < m_fonts.size(); ++i) {
      bool cjk = IsCjkFont(m_fonts[i]);
      std::snprintf(buf, sizeof buf, "{\\f%d\\fnil\\fcharset%d ", static_cast<int>(i), cjk ? 134 : 0);
      out += buf;
      out += GbkEscaped(m_fonts[i]);
      out += ";}";
    }
    // The lone semicolon is entry 0, the reader's automatic colour, so the collected colours start
    // at 1.
    out += "}\n{\\colortbl;";
    for (const QColor& c : m_colours) {
      std::snprintf(buf, sizeof buf, "\\red%d\\green%d\\blue%d;", c.red(), c.green(), c.blue());
      out += buf;
    }
    out += "}\n\\paperw11906\\paperh16838\\margl1440\\margr1440\\margt1440\\margb1440\n";
    out += m_body;
    out += "\n}\n";
    return out;
  }

 private:
  // Returns the font's position in the font table, adding it on first use. An empty name stands
  // for the report default font.
  int FontIndex(const QString& name) {
    QString n = name.isEmpty() ? ReportDefaultFont().families().value(0) : name;
    for (size_t i = 0; i < m_fonts.size(); ++i)
      if (m_fonts[i] == n) return static_cast<int>(i);
    m_fonts.push_back(n);
    return static_cast<int>(m_fonts.size() - 1);
  }

  // Returns the 1-based colour table index, adding the colour on first use: the first one gets 1.
  // Converting to RGB and forcing full opacity makes equal colours compare equal whatever colour
  // model or alpha they came with.
  int ColourIndex(const QColor& c) {
    QColor rgb = c.toRgb();
    rgb.setAlpha(255);
    for (size_t i = 0; i < m_colours.size(); ++i)
      if (m_colours[i] == rgb) return static_cast<int>(i) + 1;
    m_colours.push_back(rgb);
    return static_cast<int>(m_colours.size());
  }

  // \pard and \plain come first because they clear what the previous paragraph left behind;
  // everything after them is set anew, including the default font and size.
  std::string ParagraphStart(const QTextBlock& b, bool inTable) {
    QTextBlockFormat f = b.blockFormat();
    std::string s = "\\pard\\plain";
    if (inTable) s += "\\intbl";
    Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) s += "\\qc";
    else if (a & Qt::AlignRight) s += "\\qr";
    else if (a & Qt::AlignJustify) s += "\\qj";
    else s += "\\ql";
    char buf[96];
    auto tw = [](double px) { return static_cast<int>(std::lround(px * kTwipsPerPixel)); };
    double left = f.leftMargin() + f.indent() * m_doc.indentWidth();
    // The comma keeps the append under the same if. A 40 pixel margin gives \li600.
    if (left > 0) std::snprintf(buf, sizeof buf, "\\li%d", tw(left)), s += buf;
    if (f.rightMargin() > 0) std::snprintf(buf, sizeof buf, "\\ri%d", tw(f.rightMargin())), s += buf;
    // Tested against zero, unlike the margins, because a negative first-line indent is a valid
    // hanging indent.
    if (f.textIndent() != 0) std::snprintf(buf, sizeof buf, "\\fi%d", tw(f.textIndent())), s += buf;
    if (f.topMargin() > 0) std::snprintf(buf, sizeof buf, "\\sb%d", tw(f.topMargin())), s += buf;
    if (f.bottomMargin() > 0) std::snprintf(buf, sizeof buf, "\\sa%d", tw(f.bottomMargin())), s += buf;
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) s += "\\pagebb";
    std::snprintf(buf, sizeof buf, "\\f0\\fs%d ", static_cast<int>(std::lround(m_defaultPt * 2)));
    s += buf;
    return s;
  }

  // Opens a group that WriteRuns closes after the text, so the formatting ends with the run.
  // Looking up the font and colours here is also what adds them to the header tables.
  std::string RunFormat(const QTextCharFormat& f) {
    QString family = f.fontFamilies().toStringList().value(0);
    if (family.isEmpty()) family = f.font().family();
    double pt = f.fontPointSize() > 0 ? f.fontPointSize() : m_defaultPt;
    char buf[128];
    // \fs counts half-points, so 10.5 pt becomes \fs21.
    std::snprintf(buf, sizeof buf, "{\\f%d\\fs%d", FontIndex(family), std::clamp(static_cast<int>(std::lround(pt * 2)), 1, 3276));
    std::string s = buf;
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
      std::snprintf(buf, sizeof buf, "\\cf%d", ColourIndex(f.foreground().color()));
      s += buf;
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
      std::snprintf(buf, sizeof buf, "\\highlight%d", ColourIndex(f.background().color()));
      s += buf;
    }
    if (f.fontWeight() >= QFont::DemiBold) s += "\\b";
    if (f.fontItalic()) s += "\\i";
    if (f.fontUnderline()) s += "\\ul";
    if (f.fontStrikeOut()) s += "\\strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) s += "\\sub";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) s += "\\super";
    // Ends the last control word; otherwise a run starting with "5" after \fs20 would read as
    // \fs205.
    s += ' ';
    return s;
  }

  // The bytes as the picture groups hold them, 64 to a line.
  static void Hex(const QByteArray& bytes, std::string& s) {
    static const char digits[] = "0123456789abcdef";
    s.reserve(s.size() + static_cast<size_t>(bytes.size()) * 2 + static_cast<size_t>(bytes.size()) / 64 + 4);
    for (int i = 0; i < bytes.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(bytes[i]);
      s += digits[c >> 4];
      s += digits[c & 15];
      if (i % 64 == 63) s += '\n';
    }
  }

  // Builds a complete \pict group, or an empty string if the image cannot be loaded or encoded.
  // Stored metafile bytes take precedence over a PNG made from the image.
  std::string Picture(const QTextImageFormat& f) {
    QImage img = ResourceImage(m_doc, f.name());
    if (img.isNull()) return std::string();
    // A metafile read with the book goes back as it came: the image only shows it.
    const QByteArray wmf = m_doc.resource(QTextDocument::UserResource, DocumentMetafileUrl(f.name())).toByteArray();
    const QByteArray wmfHead =
        m_doc.resource(QTextDocument::UserResource, DocumentMetafileHeadUrl(f.name())).toByteArray();
    if (!wmf.isEmpty() && !wmfHead.isEmpty()) {
      // Without a size in the format, half the image's pixel size is used here: 200 pixels wide
      // gives 100, so \picwgoal1500.
      const double w = f.width() > 0 ? f.width() : img.width() / 2.0, h = f.height() > 0 ? f.height() : img.height() / 2.0;
      char goal[64];
      // The newline separates the number from the hex digits that follow, which would otherwise be
      // read as part of it.
      std::snprintf(goal, sizeof goal, "\\picwgoal%d\\pichgoal%d\n", static_cast<int>(std::lround(w * kTwipsPerPixel)),
                    static_cast<int>(std::lround(h * kTwipsPerPixel)));
      std::string s = "{\\pict" + wmfHead.toStdString() + goal;
      Hex(wmf, s);
      return s + '}';
    }
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "PNG")) return std::string();
    double w = f.width() > 0 ? f.width() : img.width();
    double h = f.height() > 0 ? f.height() : img.height();
    // With one dimension given, the other follows the image's proportions: a 400 x 200 image with
    // width 100 gets height 50, so goals of 1500 and 750 twips.
    if (f.width() > 0 && !(f.height() > 0)) h = w * img.height() / std::max(1, img.width());
    if (f.height() > 0 && !(f.width() > 0)) w = h * img.width() / std::max(1, img.height());
    char head[160];
    std::snprintf(head, sizeof head, "{\\pict\\pngblip\\picw%d\\pich%d\\picwgoal%d\\pichgoal%d\n", img.width(),
                  img.height(), static_cast<int>(std::lround(w * kTwipsPerPixel)),
                  static_cast<int>(std::lround(h * kTwipsPerPixel)));
    std::string s = head;
    Hex(png, s);
    s += '}';
    return s;
  }

  void WriteRuns(const QTextBlock& b) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      QTextCharFormat f = frag.charFormat();
      if (f.isImageFormat()) {
        std::string pict = Picture(f.toImageFormat());
        // Qt merges adjacent characters of identical format into one fragment, so a repeated image
        // is one fragment whose length is the number of copies.
        for (int i = 0; i < frag.length(); ++i) m_body += pict;
        continue;
      }
      std::string text = EscapeText(frag.text());
      if (text.empty()) continue;
      m_body += RunFormat(f);
      m_body += text;
      m_body += '}';
    }
  }

  // Works out column widths once, then writes every row as cell definitions followed by cell
  // contents, the order RTF expects.
  void WriteTable(QTextTable* t) {
    QTextTableFormat tf = t->format();
    int cols = t->columns();
    QVector<QTextLength> lens = tf.columnWidthConstraints();
    std::vector<int> widths(static_cast<size_t>(cols), 0);
    int fixed = 0, variable = 0;
    for (int c = 0; c < cols; ++c) {
      if (c < lens.size() && lens[c].type() == QTextLength::FixedLength)
        widths[static_cast<size_t>(c)] = static_cast<int>(lens[c].rawValue() * kTwipsPerPixel);
      else if (c < lens.size() && lens[c].type() == QTextLength::PercentageLength)
        widths[static_cast<size_t>(c)] = static_cast<int>(lens[c].rawValue() * kTextWidthTwips / 100.0);
      // Columns with no usable width share what is left of the text width, at least 300 twips
      // each. With three columns and one at 25%, that one takes 2256 and the others get (9026 -
      // 2256) / 2 = 3385.
      if (widths[static_cast<size_t>(c)] > 0)
        fixed += widths[static_cast<size_t>(c)];
      else
        ++variable;
    }
    int share = variable ? std::max(300, (kTextWidthTwips - fixed) / variable) : 0;
    for (int& w : widths)
      if (w <= 0) w = share;
    int left = static_cast<int>(tf.leftMargin() * kTwipsPerPixel);
    char buf[128];
    for (int r = 0; r < t->rows(); ++r) {
      std::snprintf(buf, sizeof buf, "\\trowd\\trgaph57\\trleft%d", left);
      m_body += buf;
      int x = left;
      // Columns where a cell of this row begins. The second pass follows this list, so the number
      // of \cell marks matches the number of \cellx definitions.
      std::vector<int> starts;
      for (int c = 0; c < cols;) {
        QTextTableCell cell = t->cellAt(r, c);
        int span = std::max(1, cell.isValid() ? cell.columnSpan() : 1);
        // \cellx is the position of the cell's right edge, not its width, so x accumulates. With
        // columns of 3000 twips, no left margin and a first cell spanning two, the row gets
        // \cellx6000 and \cellx9000.
        for (int k = 0; k < span && c + k < cols; ++k) x += widths[static_cast<size_t>(c + k)];
        m_body +=
            "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
            "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
        std::snprintf(buf, sizeof buf, "\\cellx%d", x);
        m_body += buf;
        starts.push_back(c);
        c += span;
      }
      m_body += '\n';
      for (int c : starts) {
        QTextTableCell cell = t->cellAt(r, c);
        bool first = true;
        // Cells covered by a cell of an earlier row stay empty.
        if (cell.isValid() && cell.row() == r) {
          for (auto it = cell.begin(); !it.atEnd(); ++it) {
            QTextBlock b = it.currentBlock();
            if (!b.isValid()) continue;
            if (!first) m_body += "\\par\n";
            m_body += ParagraphStart(b, true);
            WriteRuns(b);
            first = false;
          }
        }
        // A cell without paragraphs still needs \intbl in force before its \cell mark.
        if (first) m_body += "\\pard\\plain\\intbl ";
        m_body += "\\cell\n";
      }
      m_body += "\\row\n";
    }
    // Clears \intbl, so that the text after the table is not taken as part of it.
    m_body += "\\pard\\plain\n";
  }

  void WriteFrame(QTextFrame* frame, bool root) {
    // Paragraphs are separated by \par; the last paragraph of the document
    // has none, so that reading the file back gives the same paragraphs.
    std::vector<QTextFrame::iterator> items;
    // The iterators are gathered first because the loop has to look at the neighbours of a
    // paragraph on both sides.
    for (auto it = frame->begin(); !it.atEnd(); ++it) items.push_back(it);
    for (size_t i = 0; i < items.size(); ++i) {
      QTextFrame* child = items[i].currentFrame();
      if (child) {
        if (auto* table = qobject_cast<QTextTable*>(child))
          WriteTable(table);
        else
          WriteFrame(child, false);
        continue;
      }
      QTextBlock b = items[i].currentBlock();
      if (!b.isValid()) continue;
      bool last = i + 1 == items.size();
      bool beforeFrame = !last && items[i + 1].currentFrame();
      // The empty paragraph Qt keeps around a table is not text of its own.
      if (b.length() <= 1 && (beforeFrame || (i > 0 && items[i - 1].currentFrame() && !last))) continue;
      m_body += ParagraphStart(b, false);
      WriteRuns(b);
      // In a nested frame even the last paragraph gets \par, because content of the parent frame
      // may follow it.
      if (!last || !root) m_body += "\\par\n";
    }
  }

  // Held by reference, so the document must outlive the writer.
  const QTextDocument& m_doc;
  double m_defaultPt = 10.0;
  // Append only: a position here is the \f number already written into m_body, so reordering or
  // removing entries would change the fonts of finished text. The same holds for m_colours, with
  // its numbers one higher.
  std::vector<QString> m_fonts;
  std::vector<QColor> m_colours;
  std::string m_body;
};

// Appends one line as UTF-8 with a CRLF ending. Embedded object characters vanish and a line
// separator inside the paragraph becomes a line break of its own.
void AppendLine(std::string& out, const QString& line) {
  QString l = line;
  l.remove(QChar(0xFFFC));
  l.replace(QChar(0x00A0), QChar(' '));
  l.replace(QChar(0x2028), QStringLiteral("\r\n"));
  out += l.toStdString();
  out += "\r\n";
}

// Plain-text counterpart of WriteFrame: table rows become tab-separated lines, and other child
// frames are written in place by recursion.
void TextOfFrame(QTextFrame* frame, std::string& out, bool root) {
  std::vector<QTextFrame::iterator> items;
  for (auto it = frame->begin(); !it.atEnd(); ++it) items.push_back(it);
  for (size_t i = 0; i < items.size(); ++i) {
    if (QTextFrame* child = items[i].currentFrame()) {
      if (auto* t = qobject_cast<QTextTable*>(child)) {
        for (int r = 0; r < t->rows(); ++r) {
          QString row;
          for (int c = 0; c < t->columns(); ++c) {
            QTextTableCell cell = t->cellAt(r, c);
            // The tab is added before the coverage test, so positions covered by a merged cell
            // still count as columns: A spanning two columns, then B, gives A, two tabs, B.
            if (c > 0) row += QChar('\t');
            if (!cell.isValid() || cell.row() != r || cell.column() != c) continue;
            QTextCursor a = cell.firstCursorPosition(), b = cell.lastCursorPosition();
            a.setPosition(b.position(), QTextCursor::KeepAnchor);
            // selectedText marks paragraph breaks with U+2029; a space in its place keeps the row
            // on one line.
            row += a.selectedText().replace(QChar(0x2029), QChar(' '));
          }
          AppendLine(out, row);
        }
      } else {
        TextOfFrame(child, out, false);
      }
      continue;
    }
    QTextBlock b = items[i].currentBlock();
    if (!b.isValid()) continue;
    bool last = root && i + 1 == items.size();
    // A closing root paragraph that is empty or holds just objects adds no blank line at the end.
    if (last && b.text().remove(QChar(0xFFFC)).isEmpty()) continue;
    AppendLine(out, b.text());
  }
}

}  // namespace

QByteArray DocumentToRtf(const QTextDocument& doc) {
  RtfWriter w(doc);
  std::string s = w.Write();
  return QByteArray(s.data(), static_cast<int>(s.size()));
}

QByteArray DocumentToText(const QTextDocument& doc) {
  std::string utf8;
  TextOfFrame(doc.rootFrame(), utf8, true);
  // Converted as a whole once the text is complete, since AppendLine produces UTF-8.
  std::string gbk = enc::Utf8ToGbk(utf8);
  return QByteArray(gbk.data(), static_cast<int>(gbk.size()));
}
