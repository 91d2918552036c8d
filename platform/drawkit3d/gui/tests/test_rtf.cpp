// Calculation books in RTF read into documents and written back so that a
// word processor reads the same lines.
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/gui/rtf_document.h"
#include "drawkit3d/gui/wmf_player.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/wmf_file.h"
#include "gui_test_env.h"
#include "mfc/encoding.h"

using dkgui_test::CountImages;
using dkgui_test::Fixture;

namespace {

const char kSoffice[] = "/usr/bin/soffice";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

QTextTable* FirstTable(const QTextDocument& doc) {
  for (QTextFrame* f : doc.rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(f)) return t;
  return nullptr;
}

QString CellText(QTextTable* t, int r, int c) {
  QTextTableCell cell = t->cellAt(r, c);
  QTextCursor a = cell.firstCursorPosition();
  a.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return a.selectedText();
}

// The character format of the last character of the first occurrence of text.
QTextCharFormat FormatOf(QTextDocument& doc, const QString& text) {
  QTextCursor c = doc.find(text);
  if (c.isNull()) return QTextCharFormat();
  QTextCursor at(&doc);
  at.setPosition(c.selectionEnd());
  return at.charFormat();
}

QStringList BlockTexts(const QTextDocument& doc) {
  QStringList out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) out << b.text();
  return out;
}

QImage FirstImage(const QTextDocument& doc) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        return doc.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()))
            .value<QImage>();
  return QImage();
}

// Every image of the document, in text order.
std::vector<QImage> Images(const QTextDocument& doc) {
  std::vector<QImage> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        out.push_back(doc.resource(QTextDocument::ImageResource,
                                   QUrl(it.fragment().charFormat().toImageFormat().name()))
                          .value<QImage>());
  return out;
}

// An RTF picture group of a w x h red picture in the given kind, shown at
// shownW x shownH pixels.
QByteArray PictureGroup(const char* kind, int w, int h, int shownW, int shownH) {
  QImage src(w, h, QImage::Format_RGB32);
  src.fill(Qt::red);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  const bool dib = std::strcmp(kind, "dibitmap") == 0;
  src.save(&buf, dib ? "BMP" : std::strcmp(kind, "jpegblip") == 0 ? "JPG" : "PNG");
  if (dib) bytes.remove(0, 14);  // a packed DIB has no file header
  return QByteArray("{\\pict\\") + kind + "\\picw" + QByteArray::number(w) + "\\pich" + QByteArray::number(h) +
         "\\picwgoal" + QByteArray::number(shownW * 15) + "\\pichgoal" + QByteArray::number(shownH * 15) + " " +
         bytes.toHex() + "}";
}

bool IsRed(const QImage& img) {
  QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
  return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

class RtfDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/dkgui-rtf-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    m_dir = std::string(tmpl) + "/";
  }
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }

  // A book as the calculations write it.
  QByteArray WriteBook() {
    std::string path = m_dir + "book.rtf";
    CRTF rtf;
    EXPECT_EQ(rtf.Open(path.c_str()), 1);
    rtf.Push_ENV();
    rtf.SetCurTextStyle(1, 30, 9, 1, 0, 0);
    rtf.InsertText("软土地基计算书\n");
    rtf.Pop_ENV();
    rtf.SetCurTextStyle(0, 21, 0, 0, 0, 0);
    rtf.InsertText("一、地基土层参数如下表：\n");
    rtf.InsertText("配筋 As=1256mm^2~ ρ`min~=0.20%%\n");
    CRtfTable table;
    table.rows = {{"土层号", "厚度(m)", "重度"}, {"1", "2.500", "18.0"}, {"2", "3.000", "19.5"}};
    EXPECT_EQ(rtf.InsertTable(table, 2, 120, 1, 1, 1), 1);
    rtf.InsertText("二、计算简图\n");
    EXPECT_EQ(rtf.InsertDXF(Fixture("dk_redgreen.dxf").c_str(), 100, 80), 1);
    rtf.InsertText("\n结论：满足要求\n");
    EXPECT_EQ(rtf.Close(), 1);
    std::string bytes = ReadFile(path);
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
  }

  // LibreOffice's plain text of an RTF file; empty when the conversion fails.
  std::string ConvertToText(const std::string& rtfPath) {
    std::string profile = "file:///tmp/lo-dkgui-" + std::to_string(getpid());
    std::string cmd = std::string(kSoffice) + " --headless -env:UserInstallation=" + profile +
                      " --convert-to txt:Text --outdir '" + m_dir + "' '" + rtfPath + "' >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    std::system(("rm -rf /tmp/lo-dkgui-" + std::to_string(getpid())).c_str());
    if (rc != 0) return "";
    std::string text = enc::StoredToUtf8(ReadFile(rtfPath.substr(0, rtfPath.size() - 4) + ".txt"));
    for (size_t at; (at = text.find("\xE2\x80\x86")) != std::string::npos;) text.erase(at, 3);
    return text;
  }

  void ExpectBookContent(QTextDocument& doc) {
    QString text = doc.toPlainText();
    for (const char* line : {"软土地基计算书", "一、地基土层参数如下表：", "As=1256mm2 ρmin=0.20%", "二、计算简图",
                             "结论：满足要求"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n--- text:\n" << text.toStdString();
    QTextTable* t = FirstTable(doc);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_EQ(CellText(t, 0, 1), QString::fromUtf8("厚度(m)"));
    EXPECT_EQ(CellText(t, 2, 2), QStringLiteral("19.5"));
    EXPECT_EQ(CountImages(doc), 1);
    EXPECT_EQ(FormatOf(doc, QStringLiteral("mm2")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(FormatOf(doc, QStringLiteral("min")).verticalAlignment(), QTextCharFormat::AlignSubScript);
    QTextCharFormat head = FormatOf(doc, QString::fromUtf8("软土"));
    EXPECT_GE(head.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(head.fontPointSize(), 15.0);
    EXPECT_EQ(head.foreground().color(), QColor(0, 0, 128));
  }

  std::string m_dir;
};

TEST_F(RtfDocumentTest, BookOfTheReportWriterReadsBack) {
  QByteArray rtf = WriteBook();
  QTextDocument doc;
  EXPECT_EQ(RtfToDocument(rtf, &doc), 1);
  ExpectBookContent(doc);
  // The drawing's metafile was played: its red line and green circle are there.
  QImage img = FirstImage(doc);
  ASSERT_FALSE(img.isNull());
  int red = 0, green = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QColor c = img.pixelColor(x, y);
      red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
      green += c.green() > 120 && c.red() < 90 && c.blue() < 90;
    }
  EXPECT_GT(red, 30);
  EXPECT_GT(green, 30);
}

TEST_F(RtfDocumentTest, WrittenDocumentReadsBackAndLibreOfficeSeesTheLines) {
  QTextDocument doc;
  RtfToDocument(WriteBook(), &doc);
  QByteArray out = DocumentToRtf(doc);
  EXPECT_TRUE(out.startsWith("{\\rtf1\\ansi\\ansicpg936"));
  // The sketch goes back as the metafile the writer embedded, byte for byte,
  // at the size the page showed it: the document's image only shows it.
  const QByteArray in = WriteBook();
  const auto group = [](const QByteArray& rtf) {
    const qsizetype at = rtf.indexOf("{\\pict");
    return at < 0 ? QByteArray() : rtf.mid(at, rtf.indexOf('}', at) - at + 1);
  };
  const QByteArray written = group(in), saved = group(out);
  ASSERT_TRUE(written.contains("\\wmetafile8")) << written.left(80).constData();
  EXPECT_TRUE(saved.startsWith("{\\pict\\wmetafile8")) << saved.left(80).constData();
  EXPECT_FALSE(out.contains("\\pngblip"));
  EXPECT_GT(written.size(), 200);
  EXPECT_EQ(saved, written);
  EXPECT_EQ(DocumentToRtf(doc), out);  // the same every time
  EXPECT_TRUE(out.contains("\\trowd"));
  for (char c : out) ASSERT_GE(static_cast<unsigned char>(c), 0x0a);  // 7-bit text with escapes only
  for (char c : out) ASSERT_LT(static_cast<unsigned char>(c), 0x80);

  QTextDocument again;
  EXPECT_EQ(RtfToDocument(out, &again), 1);
  ExpectBookContent(again);
  std::string text = enc::GbkToUtf8(DocumentToText(again).toStdString());
  EXPECT_NE(text.find("\r\n土层号\t厚度(m)\t重度\r\n1\t2.500\t18.0\r\n"), std::string::npos) << text;
  const std::string last = "\r\n结论：满足要求\r\n";
  EXPECT_TRUE(text.size() > last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0) << text;

  if (access(kSoffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  std::string path = m_dir + "written.rtf";
  {
    std::ofstream f(path, std::ios::binary);
    f.write(out.constData(), out.size());
  }
  text = ConvertToText(path);
  ASSERT_FALSE(text.empty()) << "LibreOffice could not convert the document";
  for (const char* line : {"软土地基计算书", "一、地基土层参数如下表：", "配筋 As=1256mm2 ρmin=0.20%", "厚度(m)",
                           "19.5", "二、计算简图", "结论：满足要求"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n--- text:\n" << text;
}

TEST(RtfDocumentReader, EncodingsOfOtherWriters) {
  // GBK bytes in a charset-134 font, \u with its fallback skipped (\uc1),
  // Windows-1252 in a charset-0 font, Symbol letters, escapes and specials.
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
      "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\ftech\\fcharset2 Symbol;}}"
      "{\\colortbl;\\red255\\green0\\blue0;}"
      "{\\*\\generator Other 1.0;}{\\info{\\title t}}"
      "\\pard\\qc\\f0\\fs28 \\'d6\\'d0\\'ce\\'c4\\par"
      "\\pard\\uc1 \\u27700?\\u-30010?{\\f1 caf\\'e9 \\{x\\}}{\\f2 a}b\\tab c\\line d\\par"
      "{\\cf1\\b red}\\~end\\par"
      "{\\upr{ansi form}{\\*\\ud{\\u23435?}}}}";
  QTextDocument doc;
  EXPECT_EQ(RtfToDocument(rtf, &doc), 1);
  QStringList blocks = BlockTexts(doc);
  ASSERT_GE(blocks.size(), 3);
  EXPECT_EQ(blocks[0], QString::fromUtf8("中文"));
  EXPECT_EQ(blocks[1], QString::fromUtf8("水\u8ac6café {x}αb\tc\u2028d"));
  EXPECT_EQ(blocks[2], QString::fromUtf8("red\u00a0end"));
  ASSERT_GE(blocks.size(), 4);
  EXPECT_EQ(blocks[3], QString::fromUtf8("宋"));  // the Unicode form of the pair only
  EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QTextCharFormat red = FormatOf(doc, QStringLiteral("red"));
  EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
  EXPECT_GE(red.fontWeight(), QFont::Bold);
  EXPECT_EQ(FormatOf(doc, QString::fromUtf8("中")).fontFamilies().toStringList().value(0), QString::fromUtf8("宋体"));
}

TEST(RtfDocumentReader, DamagedInputGivesADocument) {
  QByteArray good =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard first\\par"
      "{\\pict\\pngblip\\picwgoal600\\pichgoal300 89504e470d0a1a0a0000}second\\par}";
  QByteArray deep = "{\\rtf1 start";
  for (int i = 0; i < 100000; ++i) deep += '{';
  deep += "lost";
  struct Case {
    const char* name;
    QByteArray data;
    const char* kept;
    int complete;  // what RtfToDocument answers
  } cases[] = {
      {"truncated mid-picture", good.left(good.indexOf("0d0a") + 3), "first", 0},
      {"truncated after a backslash", QByteArray("{\\rtf1 some text\\"), "some text", 0},
      {"truncated \\' escape", QByteArray("{\\rtf1 abc\\'c"), "abc", 0},
      {"unbalanced closing braces", QByteArray("{\\rtf1 one}}}} two"), "one", 0},
      {"unbalanced opening braces", QByteArray("{\\rtf1 {{{ inner"), "inner", 0},
      {"deep nesting", deep, "start", 0},
      {"huge \\bin", QByteArray("{\\rtf1 before{\\pict\\wmetafile8\\bin2147483647 xx}after}"), "before", 0},
      {"huge numbers", QByteArray("{\\rtf1\\uc99999999999\\fs-99999999999 \\u99999999999 text\\cellx99999999}"), "", 1},
      {"cells without rows", QByteArray("{\\rtf1\\intbl a\\cell b\\cell\\cell\\row\\row\\row c}"), "c", 1},
      {"bad metafile", QByteArray("{\\rtf1 x{\\pict\\wmetafile8\\picw100\\pich100 0100090000}y}"), "x", 1},
  };
  for (const Case& c : cases) {
    QTextDocument doc;
    EXPECT_EQ(RtfToDocument(c.data, &doc), c.complete) << c.name;
    EXPECT_TRUE(doc.toPlainText().contains(QString::fromUtf8(c.kept))) << c.name << ": " << doc.toPlainText().toStdString();
  }
  // A picture that cannot be decoded still stands in the text, as a framed box.
  QTextDocument doc;
  RtfToDocument("{\\rtf1 x{\\pict\\emfblip\\picwgoal1500\\pichgoal900 0102}y}", &doc);
  EXPECT_EQ(CountImages(doc), 1);
  QImage box = FirstImage(doc);
  ASSERT_FALSE(box.isNull());
  EXPECT_EQ(box.size(), QSize(100, 60));
  EXPECT_NE(box.pixelColor(0, 30), QColor(Qt::white));
}

// A metafile as other writers make them: a placeable header, a window whose
// y runs up the page, filled shapes, an arc and text.
TEST(WmfPlayer, PlaysShapesOfOtherWriters) {
  std::vector<std::uint16_t> w;
  auto rec = [&](std::uint16_t func, std::vector<std::uint16_t> params) {
    std::uint32_t size = 3 + static_cast<std::uint32_t>(params.size());
    w.push_back(static_cast<std::uint16_t>(size));
    w.push_back(static_cast<std::uint16_t>(size >> 16));
    w.push_back(func);
    w.insert(w.end(), params.begin(), params.end());
  };
  auto s = [](int v) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(v)); };
  rec(0x020B, {s(1000), 0});          // window origin (0, 1000)
  rec(0x020C, {s(-1000), s(1000)});   // extent 1000 × -1000: y up
  rec(0x02FA, {0, 0, 0, 0x00FF, 0});  // pen red       -> slot 0
  rec(0x02FC, {0, 0xFF00, 0, 0});     // brush green   -> slot 1
  rec(0x00F7, {0x300, 0});            // a palette takes slot 2
  rec(0x02FC, {0, 0, 0x00FF, 0});     // brush blue    -> slot 3
  rec(0x012D, {0});
  rec(0x012D, {1});
  rec(0x0418, {s(100), s(400), s(300), s(200)});  // ellipse (200..400, 100..300)
  rec(0x012D, {3});
  rec(0x041B, {s(700), s(900), s(900), s(700)});  // rectangle (700..900, 700..900)
  rec(0x0214, {s(500), s(100)});
  rec(0x0213, {s(500), s(900)});                  // red line along y = 500
  rec(0x0000, {});
  std::vector<std::uint16_t> all = {1, 9, 0x300, 0, 0, 4, 8, 0, 0};
  std::uint32_t total = 9 + static_cast<std::uint32_t>(w.size());
  all[3] = static_cast<std::uint16_t>(total), all[4] = static_cast<std::uint16_t>(total >> 16);
  all.insert(all.end(), w.begin(), w.end());
  QByteArray data;
  for (std::uint16_t v : all) data += static_cast<char>(v & 0xFF), data += static_cast<char>(v >> 8);
  ASSERT_EQ(WmfLogicalSize(data), QSize(1000, 1000));
  QImage img = WmfToImage(data, QSize(100, 100));
  ASSERT_EQ(img.size(), QSize(100, 100));
  // y up: logical (x, y) lands at image (x / 10, (1000 - y) / 10).
  EXPECT_TRUE(dkgui_test::HasColourNear(img, QPointF(30, 80), Qt::green, 0));
  EXPECT_TRUE(dkgui_test::HasColourNear(img, QPointF(80, 20), Qt::blue, 0));
  EXPECT_TRUE(dkgui_test::HasColourNear(img, QPointF(50, 50), Qt::red, 1));
  EXPECT_TRUE(dkgui_test::HasColourNear(img, QPointF(30, 20), Qt::white, 0));
  // Damaged: cut inside a record, or not a metafile at all.
  EXPECT_FALSE(WmfToImage(data.left(45), QSize(10, 10)).isNull());
  EXPECT_TRUE(WmfToImage(QByteArray("not a metafile"), QSize(10, 10)).isNull());
}

// A drawing saved as a metafile file carries the placeable header other viewers need (key,
// the picture's box, its units an inch for the size asked, a checksum that matches), loads
// as a picture and plays its lines where the drawing has them. A drawing with nothing to
// show, or a folder that is not there, writes nothing and leaves an old file as it was.
TEST(WmfFile, SavedDrawingIsAPlaceableMetafileThatPlaysBack) {
  char tmpl[] = "/tmp/dkgui-wmf-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = std::string(tmpl) + "/", path = dir + "picture.wmf";
  CBase_SGT c;
  c.New_MemDxf();
  c.SetCurColor(7);
  const float xs[] = {0, 1000, 1000, 0}, ys[] = {0, 0, 1000, 1000};
  c.Draw_Pline(4, xs, ys, 0, 1);
  c.SetCurColor(1);
  c.Draw_Line(0, 500, 1000, 500, 0);
  ASSERT_TRUE(SaveDxfWmfFile(c, 100, 50, path.c_str()));

  const std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 22u);
  auto word = [&](size_t i) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                      (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  EXPECT_EQ(word(0) | (word(1) << 16), 0x9AC6CDD7u);
  std::uint16_t sum = 0;
  for (size_t i = 0; i < 10; ++i) sum ^= word(i);
  EXPECT_EQ(word(10), sum);
  const QByteArray data = QByteArray::fromStdString(bytes);
  const QSize logical = WmfLogicalSize(data);
  EXPECT_EQ(QSize(word(5) - word(3), word(6) - word(4)), logical) << "the box is the picture's window";
  // A square drawing fitted into 100 × 50 mm is 50 mm wide.
  EXPECT_NEAR(word(7), logical.width() * 25.4 / 50, 2);

  CVrMetaFile picture;
  ASSERT_EQ(picture.LoadData(path.c_str()), 1);
  const QImage img = WmfToImage(picture.GetData(), logical / 50);
  ASSERT_FALSE(img.isNull());
  const double w = img.width(), h = img.height();
  EXPECT_TRUE(dkgui_test::HasColourNear(img, QPointF(w / 2, h / 2), Qt::red, 1));
  EXPECT_TRUE(dkgui_test::HasColourNear(img, QPointF(w / 2, h / 4), Qt::white, 0));
  EXPECT_TRUE(dkgui_test::HasColourNear(img, QPointF(w / 2, h * 0.03), Qt::black, 2)) << "the square's top";

  CBase_SGT empty;
  empty.New_MemDxf();
  EXPECT_FALSE(SaveDxfWmfFile(empty, 100, 50, path.c_str()));
  EXPECT_EQ(ReadFile(path), bytes) << "the old picture stays";
  EXPECT_FALSE(SaveDxfWmfFile(c, 100, 50, (dir + "no such folder/picture.wmf").c_str()));
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1) << "no temporary left beside the picture";
  std::filesystem::remove_all(dir);
}

TEST(ReportPlainText, GbkOrUtf8AndEveryLineWritten) {
  QTextDocument doc;
  std::string gbk = enc::Utf8ToGbk("第一行\r\n第二行\r\n最后一行");
  TextToDocument(QByteArray(gbk.data(), static_cast<int>(gbk.size())), &doc);
  EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("第一行\n第二行\n最后一行"));
  QTextDocument utf;
  TextToDocument(QByteArray("\xEF\xBB\xBF" "甲\n乙\n"), &utf);
  EXPECT_EQ(utf.toPlainText(), QString::fromUtf8("甲\n乙\n"));

  QByteArray text = DocumentToText(doc);
  EXPECT_EQ(enc::GbkToUtf8(text.toStdString()), "第一行\r\n第二行\r\n最后一行\r\n");
  EXPECT_EQ(enc::GbkToUtf8(DocumentToText(utf).toStdString()), "甲\r\n乙\r\n");
}

// A text file is shown as it stands: a zero written with its sign, in a table's columns or
// with an exponent, keeps the sign, and saving the report again gives back the file.
TEST(ReportPlainText, SignedZerosStandAsTheFileHasThem) {
  const std::string text = "Fs = -0.000\r\n  x   -0.00    -0\r\ndz=-0.000e+00,-.0\r\n";
  QTextDocument doc;
  EXPECT_EQ(RtfToDocument(QByteArray::fromStdString(text), &doc), 0) << "not rich text";
  EXPECT_EQ(doc.toPlainText().toStdString(), "Fs = -0.000\n  x   -0.00    -0\ndz=-0.000e+00,-.0\n");
  EXPECT_EQ(DocumentToText(doc).toStdString(), text);
}

// A book saved from the report pane carries its numbers as the calculation
// formatted them: a value that rounded to zero from below keeps its sign and
// its column, as the book the program wrote has it.
TEST(ReportPlainText, SavedAsRichTextASignedZeroKeepsItsSign) {
  const std::string text = "Fs = -0.000\r\n  x   -0.00    -0\r\n(-0.00, -1.64) 1:-0.00\r\n";
  QTextDocument doc;
  ASSERT_EQ(RtfToDocument(QByteArray::fromStdString(text), &doc), 0);
  const QByteArray rtf = DocumentToRtf(doc);
  QTextDocument back;
  ASSERT_EQ(RtfToDocument(rtf, &back), 1);
  EXPECT_EQ(back.toPlainText().toStdString(), "Fs = -0.000\n  x   -0.00    -0\n(-0.00, -1.64) 1:-0.00\n") << rtf.constData();
}

// Control characters in a text file (a NUL, a form feed, an escape a printer listing
// left) are part of what the engineer loaded: shown, printed and saved back as they are.
TEST(ReportPlainText, ControlCharactersStandAsTheFileHasThem) {
  std::string text = "a";
  for (char c = 0; c < 0x20; ++c)
    if (c != '\n' && c != '\r') text += c;
  text += "b\r\n\f\r\n\x1b[0m";
  text += '\0';
  text += "\r\n";
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  QTextDocument doc;
  EXPECT_EQ(RtfToDocument(bytes, &doc), 0) << "not rich text";
  ASSERT_EQ(doc.blockCount(), 4);
  EXPECT_EQ(doc.firstBlock().text().size(), 32) << "a, 30 control characters, b";
  EXPECT_EQ(doc.firstBlock().text().at(1), QChar(0));
  EXPECT_EQ(DocumentToText(doc), bytes);

  QImage page(400, 200, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  doc.drawContents(&painter);
}

}  // namespace

TEST(RtfPictures, AreKeptAtTheSizeThePageShows) {
  for (const char* kind : {"pngblip", "jpegblip", "dibitmap"}) {
    SCOPED_TRACE(kind);
    QByteArray rtf("{\\rtf1 ");
    const QByteArray large = PictureGroup(kind, 1600, 1200, 160, 120);
    for (int i = 0; i < 4; ++i) rtf += large;
    // A picture shown larger than it is stays at its own size.
    rtf += PictureGroup(kind, 40, 30, 400, 300) + "}";
    QTextDocument doc;
    EXPECT_EQ(RtfToDocument(rtf, &doc), 1);
    std::vector<QImage> images = Images(doc);
    ASSERT_EQ(images.size(), 5u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(images[i].size(), QSize(160, 120)) << i;
      EXPECT_TRUE(IsRed(images[i])) << i;
    }
    EXPECT_EQ(images[4].size(), QSize(40, 30));
  }
}

TEST(RtfPictures, PicturesBeyondTheDocumentsBoundArePlaceholders) {
  // 400 x 300 pictures hold 480 000 bytes each: two fit in 1 MiB, the rest do not.
  QByteArray rtf("{\\rtf1 ");
  const QByteArray picture = PictureGroup("pngblip", 400, 300, 400, 300);
  for (int i = 0; i < 4; ++i) rtf += picture;
  rtf += "}";
  QTextDocument doc;
  EXPECT_EQ(RtfToDocument(rtf, &doc, 1 << 20), 1);
  std::vector<QImage> images = Images(doc);
  ASSERT_EQ(images.size(), 4u) << "every picture keeps its place in the text";
  qint64 held = 0;
  for (const QImage& img : images) held += img.sizeInBytes();
  EXPECT_LE(held, 1 << 20);
  EXPECT_TRUE(IsRed(images[0]));
  EXPECT_TRUE(IsRed(images[1]));
  EXPECT_FALSE(IsRed(images[2]));
  EXPECT_FALSE(IsRed(images[3]));
}

namespace {

// One line record of a metafile, in its logical units.
struct WmfSegment {
  double x1, y1, x2, y2;
};

// The first metafile picture of an RTF book: its bytes, and the lines its
// MoveTo/LineTo and Polyline records draw, in the window the picture sets.
struct BookPicture {
  QByteArray data;
  double orgX = 0, orgY = 0, extX = 0, extY = 0;
  std::vector<WmfSegment> lines;
};

bool FirstBookPicture(const std::string& rtf, BookPicture& out) {
  const size_t at = rtf.find("\\wmetafile");
  if (at == std::string::npos) return false;
  size_t i = rtf.find_first_of(" \r\n", at);
  // The hexadecimal bytes run up to the group's end.
  for (; i < rtf.size() && rtf[i] != '}'; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(rtf[i]))) continue;
    if (i + 1 < rtf.size() && std::isxdigit(static_cast<unsigned char>(rtf[i + 1]))) {
      out.data += static_cast<char>(std::stoi(rtf.substr(i, 2), nullptr, 16));
      ++i;
    }
  }
  const auto* p = reinterpret_cast<const unsigned char*>(out.data.constData());
  const size_t n = static_cast<size_t>(out.data.size());
  auto u16 = [&](size_t k) { return k + 2 <= n ? static_cast<unsigned>(p[k] | (p[k + 1] << 8)) : 0u; };
  auto s16 = [&](size_t k) { return static_cast<double>(static_cast<std::int16_t>(u16(k))); };
  size_t r = 18;
  double curX = 0, curY = 0;
  while (r + 6 <= n) {
    const size_t words = u16(r) | (static_cast<size_t>(u16(r + 2)) << 16);
    const unsigned func = u16(r + 4);
    if (words < 3 || func == 0) break;
    const size_t q = r + 6;
    if (func == 0x020B) out.orgY = s16(q), out.orgX = s16(q + 2);
    if (func == 0x020C) out.extY = s16(q), out.extX = s16(q + 2);
    if (func == 0x0214) curY = s16(q), curX = s16(q + 2);
    if (func == 0x0213) {
      const double y = s16(q), x = s16(q + 2);
      out.lines.push_back({curX, curY, x, y});
      curX = x, curY = y;
    }
    if (func == 0x0325) {
      const size_t count = u16(q);
      for (size_t k = 1; k < count; ++k)
        out.lines.push_back({s16(q + 2 + 4 * (k - 1)), s16(q + 4 + 4 * (k - 1)), s16(q + 2 + 4 * k), s16(q + 4 + 4 * k)});
    }
    r += 2 * words;
  }
  return out.extX != 0 && out.extY != 0 && !out.lines.empty();
}

bool Inked(const QImage& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
  const QColor c = img.pixelColor(x, y);
  return std::min({c.red(), c.green(), c.blue()}) < 200;
}

// How many of the picture's upright and level lines of at least 12 pixels the
// screen shows whole (nine in ten of their pixels inked, a pixel either side
// allowed), with the picture's top left corner at `corner`; total gets their number.
int LinesShown(const QImage& screen, const BookPicture& pic, QPoint corner, QSize shown, int& total) {
  int whole = 0;
  total = 0;
  const double kx = shown.width() / pic.extX, ky = shown.height() / pic.extY;
  for (const WmfSegment& s : pic.lines) {
    const double x1 = corner.x() + (s.x1 - pic.orgX) * kx, y1 = corner.y() + (s.y1 - pic.orgY) * ky;
    const double x2 = corner.x() + (s.x2 - pic.orgX) * kx, y2 = corner.y() + (s.y2 - pic.orgY) * ky;
    const bool level = std::fabs(y2 - y1) < 0.01, upright = std::fabs(x2 - x1) < 0.01;
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(level || upright) || length < 12) continue;
    ++total;
    int samples = 0, inked = 0;
    for (double t = 2; t <= length - 2; t += 1, ++samples) {
      const int x = static_cast<int>(std::floor(x1 + (x2 - x1) * t / length));
      const int y = static_cast<int>(std::floor(y1 + (y2 - y1) * t / length));
      bool any = false;
      for (int d = -1; d <= 1 && !any; ++d) any = level ? Inked(screen, x, y + d) : Inked(screen, x + d, y);
      inked += any ? 1 : 0;
    }
    if (samples > 0 && inked * 10 >= samples * 9) ++whole;
  }
  return whole;
}

// How many of the same lines the screen shows in the colour the metafile gives
// them, played at the shown size: the darkest pixel across the line (a pixel
// either side) no more than a fifth lighter than the played one at nine in ten
// points. A one-pixel line averaged down from the twice-size picture keeps only
// half its strength: a grey line fades to near white.
int LinesInTheirColour(const QImage& screen, const BookPicture& pic, QPoint corner, QSize shown) {
  const QImage played = WmfToImage(pic.data, shown);
  auto darkest = [](const QImage& img, int x, int y, bool level) {
    int least = 255;
    for (int d = -1; d <= 1; ++d) {
      const int px = level ? x : x + d, py = level ? y + d : y;
      if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) continue;
      const QColor c = img.pixelColor(px, py);
      least = std::min({least, c.red(), c.green(), c.blue()});
    }
    return least;
  };
  int kept = 0;
  const double kx = shown.width() / pic.extX, ky = shown.height() / pic.extY;
  for (const WmfSegment& s : pic.lines) {
    const double x1 = (s.x1 - pic.orgX) * kx, y1 = (s.y1 - pic.orgY) * ky;
    const double x2 = (s.x2 - pic.orgX) * kx, y2 = (s.y2 - pic.orgY) * ky;
    const bool level = std::fabs(y2 - y1) < 0.01, upright = std::fabs(x2 - x1) < 0.01;
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(level || upright) || length < 12) continue;
    int samples = 0, same = 0;
    for (double t = 2; t <= length - 2; t += 1, ++samples) {
      const int x = static_cast<int>(std::floor(x1 + (x2 - x1) * t / length));
      const int y = static_cast<int>(std::floor(y1 + (y2 - y1) * t / length));
      const int want = darkest(played, x, y, level);
      same += darkest(screen, corner.x() + x, corner.y() + y, level) <= want + 51 ? 1 : 0;
    }
    if (samples > 0 && same * 10 >= samples * 9) ++kept;
  }
  return kept;
}

std::string ExampleBook(const char* relative) {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/" + relative)
      .lexically_normal()
      .string();
}

}  // namespace

// A shipped book's sketch in the book pane (a text edit as the programs' pane
// has it) shows every level and upright line its metafile draws, each whole:
// thin lines once fell between the rows of a half-size copy.
TEST(BookPane, ShowsEveryLineOfTheFirstPicture) {
  const char* const books[] = {"Damweight/&QDWT_0001_JG.RTF", "Porflow/&JQ_0001_JQ.RTF",
                               "Cragwedge/&KZ_0001_CRAGWEDGE_JT.RTF", "Mender/&MNDR_0001_MNDR.RTF",
                               "Canalwork/&WQH_0001_JG.RTF", "Lintun/&LQTN_0001_HTL_JT.RTF",
                               "Nailer/&TDQ_0002_TD_JT.RTF", "Grout/&GQTX_0001_GQTX_JT.RTF"};
  for (const char* book : books) {
    SCOPED_TRACE(book);
    const std::string rtf = ReadFile(ExampleBook(book));
    ASSERT_FALSE(rtf.empty());
    BookPicture pic;
    ASSERT_TRUE(FirstBookPicture(rtf, pic));
    QTextDocument doc;
    RtfToDocument(QByteArray::fromStdString(rtf), &doc);
    QTextEdit pane;
    pane.setLineWrapMode(QTextEdit::NoWrap);
    pane.setDocument(&doc);
    pane.resize(1400, 1000);
    pane.show();
    QApplication::processEvents();
    // The first picture, brought to the top of the pane.
    QTextCursor at(&doc);
    QSize shown;
    for (QTextBlock b = doc.begin(); b.isValid() && shown.isEmpty(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
          const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
          shown = QSize(static_cast<int>(std::lround(f.width())), static_cast<int>(std::lround(f.height())));
          at.setPosition(it.fragment().position());
          break;
        }
    ASSERT_FALSE(shown.isEmpty());
    const QRectF place = doc.documentLayout()->blockBoundingRect(at.block());
    pane.verticalScrollBar()->setValue(static_cast<int>(place.top()));
    QApplication::processEvents();
    const QImage screen = pane.viewport()->grab().toImage();
    const QRect caret = pane.cursorRect(at);
    // The picture sits on its line's top; a pixel or two either way is searched.
    int best = -1, total = 0, coloured = -1;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        int n = 0;
        best = std::max(best, LinesShown(screen, pic, caret.topLeft() + QPoint(dx, dy), shown, n));
        coloured = std::max(coloured, LinesInTheirColour(screen, pic, caret.topLeft() + QPoint(dx, dy), shown));
        total = n;
      }
    ASSERT_GT(total, 3) << "the sketch has level and upright lines";
    EXPECT_EQ(best, total) << "lines shown whole of the metafile's level and upright lines";
    EXPECT_EQ(coloured, total) << "lines shown in their colour of the metafile's level and upright lines";
  }
}
