// Every comparison of a written book with a shipped one masks the whole time
// stamp: a book written on another weekday, at another hour, in another year
// and time zone must compare equal, and nothing else may be masked.
#include <gtest/gtest.h>

#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "mfc/clock.h"
#include "mfc/encoding.h"
#include "murus/dtq_base.h"
#include "suite/fake_clock.h"
#include "suite/test_support.h"

namespace {

using suite_test::WithoutTimeStamps;

struct Masked {
  const char* text;
  const char* expected;
};

const Masked kForms[] = {
    {"计算时间： 2026-12-19 14:24:34 星期六\n", "计算时间： <date> <time> <weekday>\n"},
    {"计算时间： 2027-03-02 23:59:30 星期2\n", "计算时间： <date> <time> <weekday>\n"},
    {"计算时间：2026/1/4 08:00:00 星期日", "计算时间：<date> <time> <weekday>"},
    {"2026年1月1日 08:00:00", "<date> <time>"},
    {"26年12月9日", "<date>"},
    {"星期天", "<weekday>"},
    // RTF escapes as the report writer writes them, with and without the GBK fallback.
    {R"(\'ba 2026-12-19 14:24:34 \u26143\'d0\'c7\u26399\'c6\'da\u20845\'c1\'f9}\par)", R"(\'ba <date> <time> <weekday>}\par)"},
    {R"(\u26143?\u26399?\u19968?)", "<weekday>"},
    {R"(2026\u24180\'c4\'ea12\u26376\'d4\'c219\u26085\'c8\'d5)", "<date>"},
    // What is not a time stamp stays.
    {"坡率 1:1.5，桩号 K12+300，H = 12.500 m，2026", "坡率 1:1.5，桩号 K12+300，H = 12.500 m，2026"},
    {"星期 一个", "星期 一个"},
    {"12-3-4 剖面", "12-3-4 剖面"},
    {"N = -957.2, 10.000(m)", "N = -957.2, 10.000(m)"},
};

TEST(TimeStamps, EveryFormTheProgramsWriteIsMaskedAndNothingElse) {
  for (const Masked& m : kForms) EXPECT_EQ(WithoutTimeStamps(m.text), m.expected) << m.text;
  // GBK bytes, as the text books are stored.
  EXPECT_EQ(WithoutTimeStamps(enc::Utf8ToGbk("计算时间：2026-12-19 14:24:34 星期六")),
            enc::Utf8ToGbk("计算时间：") + "<date> <time> <weekday>");
}

// A book header written by the wall programs' writer, in rich text and as a
// stored text file.
std::string BookHeader(bool rich) {
  suite_test::TempDir dir("timestamps");
  CDTQ_Base wall;
  if (rich) {
    CRTF rtf;
    if (!rtf.Open(dir.File("book.rtf").c_str())) return "";
    wall.Out_Date(&rtf);
    return rtf.GetRtfText();
  }
  const std::string path = dir.File("book.txt");
  FILE* fp = open_file(path.c_str(), "wt");
  if (!fp) return "";
  wall.Out_Date(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  return suite_test::ReadFile(path);
}

TEST(TimeStamps, BooksOfAnotherDayYearAndZoneCompareEqualOnceMasked) {
  for (const bool rich : {true, false}) {
    SCOPED_TRACE(rich ? "rich text" : "stored text");
    std::string saturday, tuesday;
    {
      suite_test::FakeClock clock("Asia/Shanghai", 2026, 12, 19, 14, 24);
      saturday = BookHeader(rich);
      EXPECT_EQ(mfc::LocalNow().tm_wday, 6);
    }
    {
      suite_test::FakeClock clock("Pacific/Kiritimati", 2031, 3, 4, 23, 59);
      tuesday = BookHeader(rich);
      EXPECT_EQ(mfc::LocalNow().tm_wday, 2);
    }
    ASSERT_FALSE(saturday.empty());
    EXPECT_NE(saturday, tuesday) << "the clock reached the writer";
    EXPECT_EQ(WithoutTimeStamps(saturday), WithoutTimeStamps(tuesday));
  }
}

}  // namespace
