// Texts as a reader of a drawing sees them: Chinese texts in a style that
// names a Chinese big font, numbers as formatted and without float noise, and
// the room for labels that keeps them off one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/shx.h"
#include "suite/dxf_audit.h"
#include "suite/dxf_texts.h"
#include "suite/test_support.h"

namespace {

using suite_test::TempDir;

const DxfText* TextOf(const DXF& d, const char* text) {
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText == text) return static_cast<const DxfText*>(e);
  return nullptr;
}

// The drawings' own Chinese style, as most writers add it.
void AddHz(CBase_SGT& c) { c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f); }

TEST(TextsAsRead, ChineseTextsGoInAStyleWithTheChineseBigFont) {
  struct Case {
    const char* what;
    bool withHz;        // the drawing has its own Chinese style
    const char* style;  // the pen's style when the text is written
    const char* text;
    const char* wantStyle;
    float wantWidth;
  };
  const Case cases[] = {
      {"an axis title in STANDARD", true, "STANDARD", "高度(m)", "HZ", 0.75f},
      {"a number in STANDARD", true, "STANDARD", "1.25", "STANDARD", 1.0f},
      {"a title in the Chinese style", true, "HZ", "计算简图", "HZ", 0.75f},
      {"a drawing with no Chinese style", false, "STANDARD", "距离(m)", "HZ", 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBase_SGT canvas;
    canvas.New_MemDxf();
    if (c.withHz) AddHz(canvas);
    canvas.SetCurStyle(c.style);
    canvas.Draw_Text(0, 0, 350, 0, c.text);
    canvas.Write_Text(0, 1000, 0, 350, 0, c.text, c.style, "0");
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      const auto* t = static_cast<const DxfText*>(e);
      EXPECT_EQ(t->m_strStyle, c.wantStyle);
      EXPECT_FLOAT_EQ(t->m_fWidthFactor, c.wantWidth);
    }
    EXPECT_FLOAT_EQ(canvas.TextWidth(c.text, 350), CShx::TextWidth(c.text, 350, c.wantWidth)) << "measured as written";
    EXPECT_EQ(canvas.m_strCurStyle, c.style) << "the pen keeps its style";
    TempDir dir("texts_as_read");
    const std::string path = dir.File("t.dxf");
    ASSERT_EQ(canvas.Write_MemDxf_To_File(path.c_str()), 1);
    const suite_test::DrawingTexts back = suite_test::ReadDrawingTexts(path);
    ASSERT_TRUE(back.read);
    EXPECT_TRUE(suite_test::ChineseTextsWithoutBigFont(back).empty());
    const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
    if (!audit.skipped) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
    }
  }
}

// A drawing and a book carry a number as the calculation formatted it: a value
// that rounded to zero from below keeps its sign, and a table its columns.
TEST(TextsAsRead, NumbersStandAsFormatted) {
  const char* const texts[] = {"-0.00", "(-0.00, -1.64)", "[-0,0]", "1:-0.00", "M=-0.0 kN.m", "  -0.000e+00"};
  CBase_SGT canvas;
  canvas.New_MemDxf();
  float y = 0;
  for (const char* t : texts) {
    canvas.Draw_Text(0, y, 350, 0, t);
    canvas.Write_Text(5000, y, 0, 350, 0, t, "STANDARD", "0");
    y += 500;
  }
  TempDir dir("printed_zero");
  const std::string path = dir.File("d.dxf");
  ASSERT_EQ(canvas.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DrawingTexts back = suite_test::ReadDrawingTexts(path);
  ASSERT_TRUE(back.read);
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    EXPECT_EQ(std::count_if(back.texts.begin(), back.texts.end(), [&](const DxfText& x) { return x.m_strText == t; }), 2)
        << "drawn and written, read back from the file";
  }
  EXPECT_TRUE(suite_test::NoisyNumbers(back).empty()) << suite_test::NoisyNumbers(back).front();

  CRTF book;
  ASSERT_TRUE(book.Open(dir.File("b.rtf").c_str()));
  book.InsertText("    1   -0.000    2.500\n");
  book.InsertText("Fs=-0.00, (-0.00, -1.64)\n");
  ASSERT_TRUE(book.Close());
  const std::string rtf = suite_test::ReadFile(dir.File("b.rtf"));
  EXPECT_NE(rtf.find("    1   -0.000    2.500"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("Fs=-0.00, (-0.00, -1.64)"), std::string::npos) << rtf;
}

// The ticks of a chart are fractions of its range; their float noise is no number.
TEST(TextsAsRead, ChartAxesPrintNoFloatNoise) {
  struct Case {
    float lo, hi;
    int divisions;
    const char* zeroTick;
  };
  // -0.6 + 1.5 * 2 / 5 is -2.4e-08 in floats; -12.3 + 49.2 / 4 is 2.4e-07.
  const Case cases[] = {{-0.6f, 0.9f, 5, "0"}, {-12.3f, 36.9f, 4, "0"}};
  for (const Case& c : cases) {
    CBase_SGT canvas;
    canvas.New_MemDxf();
    AddHz(canvas);
    const float xs[2] = {1, 2}, ys[2] = {c.lo, c.hi};
    canvas.Draw_Curve(0, 0, 2, xs, ys, 1, 2, c.lo, c.hi, 10000, 6000, 2, c.divisions, "距离(m)", "压力(kPa)", 1, 1, 0);
    TempDir dir("axis_noise");
    const std::string path = dir.File("c.dxf");
    ASSERT_EQ(canvas.Write_MemDxf_To_File(path.c_str()), 1);
    const suite_test::DrawingTexts back = suite_test::ReadDrawingTexts(path);
    EXPECT_TRUE(suite_test::NoisyNumbers(back).empty()) << suite_test::NoisyNumbers(back).front();
    EXPECT_NE(TextOf(canvas, c.zeroTick), nullptr) << c.lo;
    EXPECT_TRUE(suite_test::ChineseTextsWithoutBigFont(back).empty()) << "the axis titles";
  }
}

TEST(TextsAsRead, LabelRoomKeepsLabelsApart) {
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Draw_Text(0, 0, 100, 0, "井1");
  CLabelRoom room;
  room.BlockTexts(canvas);
  const CFRect onWell = CLabelRoom::TextBox(canvas, 50, 20, 100, "2.5");
  EXPECT_FALSE(room.Take(onWell)) << "over the well's name";
  const CFRect beside = CLabelRoom::TextBox(canvas, 0, 300, 100, "2.5");
  EXPECT_TRUE(room.Take(beside));
  EXPECT_FALSE(room.IsFree(CLabelRoom::TextBox(canvas, 10, 310, 100, "2.0"))) << "over the label just taken";
  EXPECT_TRUE(room.IsFree(CLabelRoom::TextBox(canvas, 0, 600, 100, "2.0")));
  // A box is as wide as the text is written.
  EXPECT_NEAR(onWell.right - onWell.left, canvas.TextWidth("2.5", 100) + 20, 1e-3);
}

}  // namespace
