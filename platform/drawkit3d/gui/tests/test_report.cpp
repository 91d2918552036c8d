// The report view's book: reading, script blocks, saving and printing.
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <cstdlib>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/gui/rtf_document.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "gui_test_env.h"
#include "mfc/encoding.h"

using dkgui_test::CountImages;
using dkgui_test::Fixture;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

QTextCharFormat FormatOf(QTextDocument& doc, const QString& text) {
  QTextCursor c = doc.find(text);
  if (c.isNull()) return QTextCharFormat();
  QTextCursor at(&doc);
  at.setPosition(c.selectionEnd());
  return at.charFormat();
}

std::string Block(const std::string& inner) { return std::string(kVarnothScriptBegin) + inner + kVarnothScriptEnd; }

class ReportBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/dkgui-report-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    m_dir = std::string(tmpl) + "/";
    ClearMessageLog();
  }
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }
  std::string m_dir;
};

// The fixture (GBK text): three drawing blocks (one named in other letter
// case), a red double-height line, an unknown block before them and a drawing
// named with a folder part between them.
TEST_F(ReportBookTest, TextBookBlocksBecomePicturesAndStyledText) {
  QTextDocument doc;
  int isRtf = -1;
  ASSERT_EQ(LoadReportFile(Fixture("report_book.txt").c_str(), &doc, &isRtf), 1);
  EXPECT_EQ(isRtf, 0);
  EXPECT_EQ(FormatOf(doc, QString::fromUtf8("软土")).fontFamilies().toStringList().value(0), QString::fromUtf8("宋体"));

  ReportExpandStats st;
  int drawings = 0;
  int n = ExpandReportScripts(&doc, SUITE_TEST_DATA, &st, [&](const CString&, const DXF& dxf) {
    ++drawings;
    EXPECT_GT(dxf.GetEntityCount(), 0);
  });
  EXPECT_EQ(n, 4);
  EXPECT_EQ(st.pictures, 3);
  EXPECT_EQ(st.styled, 1);
  EXPECT_EQ(st.skipped, 2);
  EXPECT_EQ(st.refused, 1);
  EXPECT_EQ(drawings, 3);
  EXPECT_EQ(CountImages(doc), 3);

  QString text = doc.toPlainText();
  EXPECT_FALSE(text.contains(QLatin1String("InsertDxf=dk_redgreen"), Qt::CaseInsensitive));
  EXPECT_FALSE(text.contains(QLatin1String("TextStyle=")));
  EXPECT_TRUE(text.contains(QString::fromStdString(Block("Unknown=1"))));
  EXPECT_TRUE(text.contains(QString::fromStdString(Block("InsertDxf=../x.dxf"))));
  EXPECT_TRUE(text.contains(QString::fromUtf8("结论：沉降 s=0.35 m")));

  QTextCharFormat styled = FormatOf(doc, QString::fromUtf8("稳定验算不满足要求"));
  EXPECT_EQ(styled.foreground().color(), QColor(255, 0, 0));
  EXPECT_DOUBLE_EQ(styled.fontPointSize(), 20.0);
  EXPECT_DOUBLE_EQ(FormatOf(doc, QString::fromUtf8("结论")).fontPointSize(), 10.0);

  bool told = false;
  for (const JsMessage& m : MessageLog()) told |= m.text.Find("../x.dxf") >= 0;
  EXPECT_TRUE(told);

  // Saved as RTF and read again: the pictures and the red double height stay.
  // Each drawing goes into the book as a metafile, as a book written with its
  // drawings holds them, not as the pane's raster of it.
  std::string rtf = m_dir + "book.rtf";
  ASSERT_EQ(SaveReportRtf(doc, rtf.c_str()), 1);
  {
    const std::string saved = ReadFile(rtf);
    size_t metafiles = 0;
    for (size_t at = saved.find("\\wmetafile8"); at != std::string::npos; at = saved.find("\\wmetafile8", at + 1))
      ++metafiles;
    EXPECT_EQ(metafiles, 3u);
    EXPECT_EQ(saved.find("\\pngblip"), std::string::npos);
  }
  QTextDocument again;
  ASSERT_EQ(LoadReportFile(rtf.c_str(), &again, &isRtf), 1);
  EXPECT_EQ(isRtf, 1);
  EXPECT_EQ(CountImages(again), 3);
  QTextCharFormat red = FormatOf(again, QString::fromUtf8("稳定验算不满足要求"));
  EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
  EXPECT_DOUBLE_EQ(red.fontPointSize(), 20.0);

  // Saved as text: every line, the last one too.
  std::string txt = m_dir + "book.txt";
  ASSERT_EQ(SaveReportText(again, txt.c_str()), 1);
  std::string saved = enc::GbkToUtf8(ReadFile(txt));
  const std::string last = "\r\n结论：沉降 s=0.35 m\r\n";
  ASSERT_GT(saved.size(), last.size());
  EXPECT_EQ(saved.substr(saved.size() - last.size()), last);
  EXPECT_NE(saved.find("稳定验算不满足要求\r\n"), std::string::npos);
}

TEST_F(ReportBookTest, FirstBytesDecideTheReader) {
  std::string path = m_dir + "REPORT.TXT";
  WriteFile(path, "{\\rtf1\\ansi {\\b bold} text}");
  QTextDocument doc;
  int isRtf = -1;
  ASSERT_EQ(LoadReportFile(path.c_str(), &doc, &isRtf), 1);
  EXPECT_EQ(isRtf, 1);
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("bold text"));

  WriteFile(path, " {\\rtf1 not at the start}");
  ASSERT_EQ(LoadReportFile(path.c_str(), &doc, &isRtf), 1);
  EXPECT_EQ(isRtf, 0);
  EXPECT_EQ(doc.toPlainText(), QStringLiteral(" {\\rtf1 not at the start}"));

  EXPECT_EQ(LoadReportFile((m_dir + "missing.rtf").c_str(), &doc, &isRtf), 0);
  EXPECT_EQ(doc.toPlainText(), QStringLiteral(" {\\rtf1 not at the start}"));
}

TEST_F(ReportBookTest, BlocksAreLookedAtOnceAndAtMostTenThousand) {
  // Blocks not understood do not hold up the ones after them...
  std::string text = "a" + Block("Foo") + "b" + Block(VarnothScript_StyleInner("blue", 0xFF0000, 1.5).str()) + "c" +
                     Block("InsertDxf=sub/x.dxf") + Block("InsertDxf=C:\\x.dxf") + Block("InsertDxf=..") +
                     Block("InsertDxf=" + std::string(1000, 'x')) + Block("unclosed");
  text += kVarnothScriptBegin;
  QTextDocument doc;
  TextToDocument(QByteArray::fromStdString(text), &doc);
  ReportExpandStats st;
  EXPECT_EQ(ExpandReportScripts(&doc, m_dir.c_str(), &st), 3);
  EXPECT_EQ(st.styled, 1);
  EXPECT_EQ(st.pictures, 2) << "a drawing in a subfolder, and one named with a drive, read under the work folder";
  EXPECT_EQ(st.skipped, 4);
  EXPECT_EQ(st.refused, 1);  // the overlong name is skipped without a message
  QTextCharFormat blue = FormatOf(doc, QStringLiteral("blue"));
  EXPECT_EQ(blue.foreground().color(), QColor(0, 0, 255));
  EXPECT_DOUBLE_EQ(blue.fontPointSize(), 15.0);

  // An end marker with no start marker before it does not hide the block after it.
  TextToDocument(QByteArray::fromStdString("head" + std::string(kVarnothScriptEnd) + "mid" +
                                           Block(VarnothScript_StyleInner("after", 255, 2).str()) + "tail"),
                 &doc);
  EXPECT_EQ(ExpandReportScripts(&doc, m_dir.c_str(), &st), 1);
  EXPECT_DOUBLE_EQ(FormatOf(doc, QStringLiteral("after")).fontPointSize(), 20.0);
  EXPECT_TRUE(doc.toPlainText().startsWith(QLatin1String("head") + QLatin1String(kVarnothScriptEnd) + "mid"));

  // ...but the search ends after 10000 blocks.
  std::string many;
  for (int i = 0; i < 10000; ++i) many += Block("x") + "\n";  // as the writer puts them, one a line
  many += Block(VarnothScript_StyleInner("late", 255, 1).str());
  TextToDocument(QByteArray::fromStdString(many), &doc);
  EXPECT_EQ(ExpandReportScripts(&doc, m_dir.c_str(), &st), 0);
  EXPECT_EQ(st.skipped, 10000);
  EXPECT_TRUE(doc.toPlainText().contains(QLatin1String("TextStyle=")));
}

TEST_F(ReportBookTest, StyledTextHeightIsTheFactorTimesTheHeightAround) {
  const struct {
    float factor;
    double pt;
  } cases[] = {{99, 990}, {100, 1000}, {150, 1500}, {0.5f, 5}, {0.7f, 7}, {1.15f, 11.5},
                 {0, 10},  {-2, 10},   {1000, 1638}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    QTextDocument doc;
    TextToDocument(QByteArray::fromStdString("a" + Block(VarnothScript_StyleInner("big", 255, c.factor).str()) + "b"),
                   &doc);
    ASSERT_EQ(doc.defaultFont().pointSizeF(), 10.0);
    ASSERT_EQ(ExpandReportScripts(&doc, m_dir.c_str()), 1);
    EXPECT_DOUBLE_EQ(FormatOf(doc, QStringLiteral("big")).fontPointSize(), c.pt);
  }
}

TEST_F(ReportBookTest, DrawingPicturesHaveTheirSize) {
  DXF flat;
  flat.New_MemDxf();
  auto* l = new DxfLine;
  l->m_fX2 = 100;
  flat.AppendEntity(l);
  QSizeF size;
  QImage img = ReportDxfPicture(flat, &size);
  ASSERT_FALSE(img.isNull());
  EXPECT_NEAR(size.width(), 80 * 96 / 25.4, 0.01);
  EXPECT_DOUBLE_EQ(size.height(), 4.0);
  DXF empty;
  empty.New_MemDxf();
  EXPECT_TRUE(ReportDxfPicture(empty).isNull());
  // The clipboard's picture of an empty drawing: widened nothing, floored to the
  // least size both ways, so a square with the longer side's 80 mm.
  QSizeF blankSize;
  const QImage blank = BlankDxfPicture(&blankSize);
  EXPECT_NEAR(blankSize.width(), 80 * 96 / 25.4, 0.01);
  EXPECT_DOUBLE_EQ(blankSize.height(), blankSize.width());
  EXPECT_EQ(blank.size(), QSize(605, 605));

  // A drawing that cannot be read leaves a framed placeholder in the book,
  // also one whose name is a folder or nothing.
  for (const char* name : {"missing.dxf", "sub/", ""}) {
    SCOPED_TRACE(name);
    QTextDocument doc;
    TextToDocument(QByteArray::fromStdString(Block(std::string("InsertDxf=") + name)), &doc);
    ReportExpandStats st;
    EXPECT_EQ(ExpandReportScripts(&doc, m_dir.c_str(), &st), 1);
    EXPECT_EQ(CountImages(doc), 1);
  }
}

// A stored book's first picture: the numbers of its group's head and its
// metafile's window and line points, as a reader of the book sees them.
struct StoredPicture {
  std::map<std::string, int> head;  // picw, pich, picwgoal, pichgoal
  int orgX = -1, orgY = -1, extX = -1, extY = -1;
  std::vector<std::pair<int, int>> points;
  std::vector<int> fontHeights;                // of each font made
  std::vector<std::pair<int, int>> textPoints;  // where each text is put
};

StoredPicture FirstStoredPicture(const std::string& rtf) {
  StoredPicture pic;
  const size_t at = rtf.find("{\\pict");
  if (at == std::string::npos) return pic;
  const size_t body = rtf.find('\n', at), end = rtf.find('}', at);
  for (const char* word : {"picw", "pich", "picwgoal", "pichgoal"}) {
    const std::string key = std::string("\\") + word;
    for (size_t p = rtf.find(key, at); p < body; p = rtf.find(key, p + 1))
      if (std::isdigit(static_cast<unsigned char>(rtf[p + key.size()]))) pic.head[word] = std::atoi(&rtf[p + key.size()]);
  }
  std::vector<std::uint8_t> bytes;
  std::string hex;
  for (size_t p = body; p < end; ++p)
    if (std::isxdigit(static_cast<unsigned char>(rtf[p]))) hex += rtf[p];
  for (size_t p = 0; p + 1 < hex.size(); p += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(p, 2), nullptr, 16)));
  std::vector<std::int16_t> w;
  for (size_t p = 0; p + 1 < bytes.size(); p += 2) w.push_back(static_cast<std::int16_t>(bytes[p] | (bytes[p + 1] << 8)));
  for (size_t r = 9; r + 3 <= w.size();) {
    const auto size = static_cast<size_t>(static_cast<std::uint16_t>(w[r]));
    const auto func = static_cast<std::uint16_t>(w[r + 2]);
    if (size < 3 || func == 0) break;
    if (func == 0x020B) pic.orgY = w[r + 3], pic.orgX = w[r + 4];
    if (func == 0x020C) pic.extY = w[r + 3], pic.extX = w[r + 4];
    if (func == 0x0325)
      for (int i = 0; i < w[r + 3]; ++i) pic.points.emplace_back(w[r + 4 + 2 * i], w[r + 5 + 2 * i]);
    if (func == 0x02FB) pic.fontHeights.push_back(-w[r + 3]);
    if (func == 0x0521) {
      const int words = (w[r + 3] + 1) / 2;
      pic.textPoints.emplace_back(w[r + 5 + words], w[r + 4 + words]);
    }
    r += size;
  }
  return pic;
}

// One line from (0, 0) to (w, h) saved as a drawing: where the book puts its
// ends shows the margins and the window the picture was given.
int SaveLineDrawing(const std::string& path, float w, float h) {
  DXF frame;
  frame.New_MemDxf();
  auto* l = new DxfLine;
  l->m_fX2 = w;
  l->m_fY2 = h;
  frame.AppendEntity(l);
  return frame.Write_MemDxf_To_File(path.c_str());
}

// A stored copy's window starts at the origin, is extX by extY units at 8
// hundredths of a millimetre each, and holds the line from low to high.
void ExpectStoredCopy(const StoredPicture& pic, int extX, int extY, std::pair<int, int> low,
                      std::pair<int, int> high) {
  EXPECT_EQ(pic.orgX, 0);
  EXPECT_EQ(pic.orgY, 0);
  EXPECT_EQ(pic.extX, extX);
  EXPECT_EQ(pic.extY, extY);
  EXPECT_EQ(pic.head.at("picw"), 8 * extX);
  EXPECT_EQ(pic.head.at("pich"), 8 * extY);
  ASSERT_EQ(pic.points.size(), 2u);
  EXPECT_EQ(pic.points[0], low);
  EXPECT_EQ(pic.points[1], high);
}

// A book whose pictures are the drawing view's copies stores each as that
// copy: the drawing with a twentieth of its width and height as margin on
// every side, in a window whose longer side is 1000 units from the widened
// rectangle's left and top, and 8 hundredths of a millimetre a unit (80 mm);
// the page shows it at that size.
TEST_F(ReportBookTest, BookPicturesAsCopiedKeepTheCopysMarginsAndSize) {
  const struct {
    float w, h;
    int extX, extY;                 // the window
    std::pair<int, int> low, high;  // the drawing's (0, 0) and (w, h)
  } rows[] = {
      {1000, 500, 1000, 500, {45, 477}, {955, 23}},  // 50 of 1100 is 45.45 units
      {200, 1000, 200, 1000, {9, 955}, {191, 45}},
      {300, 300, 1000, 1000, {45, 955}, {955, 45}},
      {1000, 0, 1000, 0, {45, 0}, {955, 0}},  // no height: floored, a window of no height
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.w) + " x " + std::to_string(row.h));
    ASSERT_EQ(SaveLineDrawing(m_dir + "frame.dxf", row.w, row.h), 1);
    for (bool asCopied : {true, false}) {
      SCOPED_TRACE(asCopied);
      QTextDocument doc;
      TextToDocument(QByteArray::fromStdString(Block("InsertDxf=frame.dxf")), &doc);
      ASSERT_EQ(ExpandReportScripts(&doc, m_dir.c_str(), nullptr, ReportDrawingHook(), ShownDrawingHook(),
                                    ReportBitmapHook(), kReportBlockTextMax, false, true, asCopied),
                1);
      ASSERT_EQ(SaveReportRtf(doc, (m_dir + "book.rtf").c_str()), 1);
      const StoredPicture pic = FirstStoredPicture(ReadFile(m_dir + "book.rtf"));
      if (!asCopied) {
        // The book writer's own metafile: its padded window of 10000 units.
        EXPECT_EQ(std::max(pic.extX, pic.extY), 10400);
        continue;
      }
      // 80 mm is 4535 twips; the page shows a side of no height as 4 pixels.
      EXPECT_NEAR(std::max(pic.head.at("picwgoal"), pic.head.at("pichgoal")), 4535, 1);
      EXPECT_NEAR(std::min(pic.head.at("picwgoal"), pic.head.at("pichgoal")),
                  row.extY == 0 ? 60 : 4535 * std::min(row.extX, row.extY) / 1000, 1);
      ExpectStoredCopy(pic, row.extX, row.extY, row.low, row.high);
      if (HasFatalFailure()) return;
    }
  }
}

// The framework's drawing view copies a drawing with its left and bottom
// margins a twentieth of the drawing, its right and top ones a twentieth of
// the width and height so widened, and cuts the window extent to whole units;
// a book of a program built on it stores that copy.
TEST_F(ReportBookTest, BookPicturesAsTheFrameworkCopiesWidenOneSideAfterTheOther) {
  const struct {
    float w, h;
    int extX, extY;                 // the window
    std::pair<int, int> low, high;  // the drawing's (0, 0) and (w, h)
  } rows[] = {
      // 1000 x 500 widens to -50..1052.5 and -25..526.25; 1102.5 times the
      // scale 1000 / 1102.5 comes to just under 1000 in float, cut to 999.
      {1000, 500, 999, 499, {45, 477}, {952, 24}},
      {200, 1000, 200, 999, {9, 955}, {190, 48}},
      {300, 300, 1000, 1000, {45, 955}, {952, 48}},
      {1000, 0, 999, 0, {45, 0}, {952, 0}},  // no height: floored, cut to a window of no height
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.w) + " x " + std::to_string(row.h));
    ASSERT_EQ(SaveLineDrawing(m_dir + "frame.dxf", row.w, row.h), 1);
    QTextDocument doc;
    TextToDocument(QByteArray::fromStdString(Block("InsertDxf=frame.dxf")), &doc);
    ASSERT_EQ(ExpandReportScripts(&doc, m_dir.c_str(), nullptr, ReportDrawingHook(), ShownDrawingHook(),
                                  ReportBitmapHook(), kReportBlockTextMax, false, false, true, true),
              1);
    ASSERT_EQ(SaveReportRtf(doc, (m_dir + "book.rtf").c_str()), 1);
    const StoredPicture pic = FirstStoredPicture(ReadFile(m_dir + "book.rtf"));
    ExpectStoredCopy(pic, row.extX, row.extY, row.low, row.high);
    if (HasFatalFailure()) return;
  }
}

// A book's picture is the drawing view's copy, whose texts the view's text
// scale (G_RatioText, set by 设置字符高度) enlarges as the view shows them: the
// stored metafile's character height and the baseline of a text centred on its
// point follow the scale, and the pane's picture shows the larger text.
TEST_F(ReportBookTest, BookPicturesDrawTextsAtTheViewsTextScale) {
  DXF drawing;
  drawing.New_MemDxf();
  for (float x : {0.0f, 1000.0f}) {
    auto* side = new DxfLine;
    side->m_fX1 = side->m_fX2 = x;
    side->m_fY2 = 500;
    drawing.AppendEntity(side);
  }
  auto* text = new DxfText;
  text->m_strText = "K=1.25";
  text->m_fHeight = 50;
  text->m_nVAlign = 2;  // middle: the baseline half a height below the point
  text->m_fAlignX = 500;
  text->m_fAlignY = 250;
  drawing.AppendEntity(text);
  ASSERT_EQ(drawing.Write_MemDxf_To_File((m_dir + "label.dxf").c_str()), 1);
  // The scale is the process's: every way out of the test puts it back.
  struct KeepTextScale {
    float kept = G_RatioText;
    ~KeepTextScale() { G_RatioText = kept; }
  } keep;
  // Even margins: the window is 1100 x 550 drawing units at 1000 / 1100 a unit,
  // its top edge at y 525.
  const struct {
    float ratio;
    int height;  // 50 x scale x ratio
    int baseY;   // (525 - (250 - 25 x ratio)) x scale
  } rows[] = {{1.0f, 45, 273}, {2.5f, 114, 307}, {0.5f, 23, 261}};
  std::map<float, int> inkHeight;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ratio);
    G_RatioText = row.ratio;
    QTextDocument doc;
    TextToDocument(QByteArray::fromStdString(Block("InsertDxf=label.dxf")), &doc);
    ASSERT_EQ(ExpandReportScripts(&doc, m_dir.c_str(), nullptr, ReportDrawingHook(), ShownDrawingHook(),
                                  ReportBitmapHook(), kReportBlockTextMax, false, true, true),
              1);
    ASSERT_EQ(SaveReportRtf(doc, (m_dir + "book.rtf").c_str()), 1);
    const StoredPicture pic = FirstStoredPicture(ReadFile(m_dir + "book.rtf"));
    ASSERT_EQ(pic.fontHeights.size(), 1u);
    EXPECT_EQ(pic.fontHeights[0], row.height);
    ASSERT_EQ(pic.textPoints.size(), 1u);
    EXPECT_EQ(pic.textPoints[0], std::make_pair(500, row.baseY));
    QImage shown;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
          shown = doc.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()))
                      .value<QImage>();
    ASSERT_FALSE(shown.isNull());
    // The height of the text's ink, between the two sides.
    int top = shown.height(), bottom = -1;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = shown.width() / 6; x < shown.width() * 5 / 6; ++x)
        if (qGray(shown.pixel(x, y)) < 128) top = std::min(top, y), bottom = std::max(bottom, y);
    inkHeight[row.ratio] = bottom - top + 1;
  }
  ASSERT_GT(inkHeight[0.5f], 5);
  EXPECT_NEAR(static_cast<double>(inkHeight[2.5f]) / inkHeight[1.0f], 2.5, 0.3);
  EXPECT_NEAR(static_cast<double>(inkHeight[0.5f]) / inkHeight[1.0f], 0.5, 0.1);
}

// A styled line ("TextStyle=") is the text the writer wrote, its line end the
// paragraph mark that ends its line in the text book, not a line break inside
// the paragraph: saved, its line ends with \par, as every other line of the
// book, and the paragraph after the block stays as it was. A line break the
// block itself holds stays one.
TEST_F(ReportBookTest, StyledTextKeepsItsParagraphMarks) {
  const struct {
    const char* name;
    const char* text;                 // as the writer gave it
    std::vector<const char*> blocks;  // the paragraphs after expansion
    std::vector<const char*> stored;  // in the saved RTF
  } rows[] = {
      {"one line", "warn\n", {"安全系数 = 1.102", "warn", "", "next"}, {"{\\f0\\fs20\\cf1 warn}\\par"}},
      {"two lines", "a\nb\n", {"安全系数 = 1.102", "a", "b", "", "next"}, {"{\\f0\\fs20\\cf1 a}\\par", "{\\f0\\fs20\\cf1 b}\\par"}},
      {"no line end", "warn", {"安全系数 = 1.102", "warn", "next"}, {"{\\f0\\fs20\\cf1 warn}\\par"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The previous line, the block on a line of its own, the next line.
    const std::string book = "安全系数 = 1.102\n" + Block(VarnothScript_StyleInner(row.text, 255, 1.0f).str()) + "\nnext\n";
    QTextDocument doc;
    TextToDocument(QByteArray::fromStdString(enc::Utf8ToGbk(book)), &doc);
    ASSERT_EQ(ExpandReportScripts(&doc, m_dir.c_str()), 1);
    std::vector<std::string> blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks.push_back(b.text().toStdString());
    if (!blocks.empty() && blocks.back().empty()) blocks.pop_back();
    EXPECT_EQ(blocks, std::vector<std::string>(row.blocks.begin(), row.blocks.end()));
    for (const std::string& b : blocks) EXPECT_EQ(b.find("\u2028"), std::string::npos) << b;
    ASSERT_EQ(SaveReportRtf(doc, (m_dir + "book.rtf").c_str()), 1);
    const std::string saved = ReadFile(m_dir + "book.rtf");
    EXPECT_EQ(saved.find("\\line"), std::string::npos);
    for (const char* s : row.stored) EXPECT_NE(saved.find(s), std::string::npos) << s << "\n" << saved;
  }
  // A line break inside the block (an RTF book's \line) is kept as a line break.
  QTextDocument doc;
  TextToDocument("x", &doc);
  QTextCursor c(&doc);
  c.select(QTextCursor::Document);
  c.insertText(QString::fromLatin1(kVarnothScriptBegin) + QString::fromStdString(VarnothScript_StyleInner("a", 255, 1.0f).str()) +
               QChar::LineSeparator + QStringLiteral("b") + QString::fromLatin1(kVarnothScriptEnd) +
               QChar::ParagraphSeparator + QStringLiteral("next"));
  ASSERT_EQ(ExpandReportScripts(&doc, m_dir.c_str()), 1);
  EXPECT_EQ(doc.begin().text(), QStringLiteral("a") + QChar::LineSeparator + QStringLiteral("b"));
}

// The preview's margin guides: dotted lines on the four edges of the text
// area, reaching past the page; nothing inside the text area.
TEST(ReportMarginGuides, DottedLinesOnTheFourEdges) {
  QImage page(300, 400, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  p.translate(40, 50);  // the text area starts inside the margins
  DrawMarginGuides(p, QSizeF(200, 250), Qt::black);
  p.end();
  auto inked = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
  auto count = [&](bool vertical, int at, int from, int to) {
    int n = 0;
    for (int i = from; i < to; ++i) n += vertical ? inked(at, i) : inked(i, at);
    return n;
  };
  struct Edge {
    const char* name;
    bool vertical;
    int at, from, to;
  } edges[] = {{"left", true, 40, 50, 400},
               {"top", false, 50, 40, 300},
               {"right", true, 240, 50, 400},
               {"bottom", false, 300, 40, 300}};
  for (const Edge& e : edges) {
    const int n = count(e.vertical, e.at, e.from, e.to);
    EXPECT_GT(n, (e.to - e.from) / 5) << e.name;
    EXPECT_LT(n, e.to - e.from - 5) << e.name << ": dotted, not solid";
  }
  EXPECT_EQ(count(false, 200, 45, 235), 0) << "the text area stays clear";
  EXPECT_EQ(count(true, 20, 0, 400), 0) << "nothing in the left margin";
}

TEST_F(ReportBookTest, PrintsToPdfWithMargins) {
  QTextDocument doc;
  std::string text;
  for (int i = 0; i < 120; ++i) text += "第" + std::to_string(i + 1) + "行 计算结果\n";
  text += Block("InsertDxf=dk_redgreen.dxf");
  TextToDocument(QByteArray::fromStdString(text), &doc);
  ExpandReportScripts(&doc, SUITE_TEST_DATA);
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  std::string pdf = m_dir + "book.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf));
  printer.setPageSize(QPageSize(QPageSize::A4));
  int pages = PrintDocument(doc, printer);
  EXPECT_GE(pages, 3);
  EXPECT_LE(pages, 6);
  EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter).left(), 25.4);
  std::string bytes = ReadFile(pdf);
  ASSERT_GT(bytes.size(), 1000u);
  EXPECT_EQ(bytes.compare(0, 5, "%PDF-"), 0);
  EXPECT_EQ(doc.toPlainText().count(QString::fromUtf8("计算结果")), 120);
}

}  // namespace
