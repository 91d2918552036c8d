#include <gtest/gtest.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/textfile.h"

namespace {

// Every case fills, in this order, an int, a float, a text and a double; the
// targets start as -1, -1, "unset", -1 so that untouched ones show.
struct ScanCase {
  const char* name;
  const char* line;
  const char* fmt;
  int stored;
  int i;
  float f;
  const char* s;
  double d;
};

const ScanCase kScans[] = {
    {"all_fields", "3,2.5,淤泥,0.125\n", "%d,%f,%s,%lf", 4, 3, 2.5f, "淤泥", 0.125},
    {"missing_trailing_field_leaves_target", "3,2.5,淤泥", "%d,%f,%s,%lf", 3, 3, 2.5f, "淤泥", -1},
    {"unreadable_value_stops_all_later", "3,abc,淤泥,1", "%d,%f,%s,%lf", 1, 3, -1, "unset", -1},
    {"precision_in_format_ignored", "3,2.5,x,7", "%d,%.3f,%s,%g", 4, 3, 2.5f, "x", 7},
    {"empty_text_field", "3,2.5,,7", "%d,%f,%s,%lf", 4, 3, 2.5f, "", 7},
    {"empty_text_at_line_end", "3,2.5,\n", "%d,%f,%s,%lf", 3, 3, 2.5f, "", -1},
    {"blanks_after_commas", "3, 2.5, 淤泥 质土, 7", "%d,%f,%s,%lf", 4, 3, 2.5f, "淤泥 质土", 7},
    {"blank_in_format_matches_blanks", "3, 2.5,x,   7", "%d, %f,%s, %lf", 4, 3, 2.5f, "x", 7},
    {"blank_in_format_matches_none", "3,2.5,x,7", "%d, %f,%s, %lf", 4, 3, 2.5f, "x", 7},
    {"skip_field", "标题,3,2.5,x,7", "%*,%d,%f,%s,%lf", 4, 3, 2.5f, "x", 7},
    {"skip_typed_fields", "3,9,2.5,y,x,7", "%d,%*d,%f,%*s,%s,%lf", 4, 3, 2.5f, "x", 7},
    {"wide_fixed_fields", "          7,    2.000", "%d,%f", 2, 7, 2.0f, "unset", -1},
    {"integer_field_with_fraction_stops", "2.5,1.0", "%d,%f", 1, 2, -1, "unset", -1},
    {"bounded_text_cut_at_character", "1,2,淤泥质黏土,5", "%d,%f,%7s,%lf", 4, 1, 2.0f, "淤泥", 5},
    {"empty_line", "", "%d,%f,%s,%lf", 0, -1, -1, "unset", -1},
    {"negative_and_exponent", "-12,-1.5e2,a,+2.5E-3", "%d,%f,%s,%lf", 4, -12, -150.0f, "a", 0.0025},
    {"blank_before_comma", "3 ,2.5 ,x,7", "%d,%f,%s,%lf", 4, 3, 2.5f, "x", 7},
};

class Vsscanf : public ::testing::TestWithParam<ScanCase> {};

TEST_P(Vsscanf, Table) {
  const ScanCase& c = GetParam();
  int i = -1;
  float f = -1;
  char s[32] = "unset";
  double d = -1;
  EXPECT_EQ(vsscanf(c.line, c.fmt, &i, &f, s, &d), c.stored);
  EXPECT_EQ(i, c.i);
  EXPECT_FLOAT_EQ(f, c.f);
  EXPECT_STREQ(s, c.s);
  EXPECT_DOUBLE_EQ(d, c.d);
}

INSTANTIATE_TEST_SUITE_P(Cases, Vsscanf, ::testing::ValuesIn(kScans),
                         [](const ::testing::TestParamInfo<ScanCase>& p) { return std::string(p.param.name); });

TEST(VsscanfFramework, QueryLineCutsTitleAndNames) {
  // The framework keeps at most 99 bytes of a title and 59 of a file name.
  std::string title;
  for (int k = 0; k < 40; ++k) title += "图";  // 120 bytes
  std::string name(70, 'a');
  std::string line = "##ChaXun," + title + "," + name + ".DXF,r.RTF\n";
  char t[100], dxf[60], rtf[60];
  ASSERT_EQ(vsscanf(line.c_str(), "%*,%99s,%59s,%59s", t, dxf, rtf), 3);
  EXPECT_EQ(std::string(t).size(), 99u);  // 33 whole characters
  EXPECT_EQ(std::string(dxf), name.substr(0, 59));
  EXPECT_STREQ(rtf, "r.RTF");
}

TEST(VsscanfFramework, CLibraryFormIsStillReachable) {
  // The C library's vsscanf keeps working beside the overload.
  auto viaList = [](const char* text, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = ::vsscanf(text, fmt, ap);
    va_end(ap);
    return n;
  };
  int a = 0, b = 0;
  EXPECT_EQ(viaList("4 5", "%d %d", &a, &b), 2);
  EXPECT_EQ(a + b, 9);
}

TEST(VsscanfFramework, NumbersIgnoreTheProcessLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale installed";
  float f = 0;
  int n = vsscanf("2.5", "%f", &f);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(n, 1);
  EXPECT_FLOAT_EQ(f, 2.5f);
}

TEST(SscanfNext, SuccessiveValuesThenZero) {
  const char* text = "1.5, 2,3.25,\n";
  std::vector<float> got;
  float v;
  sscanf_next_begin();
  while (sscanf_next(text, "%f", &v)) got.push_back(v);
  EXPECT_EQ(got, (std::vector<float>{1.5f, 2.0f, 3.25f}));

  // A format with its own comma, as the file writers use it.
  std::vector<int> ids;
  int id;
  sscanf_next_begin();
  while (sscanf_next("4,7,9", "%d,", &id)) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{4, 7, 9}));

  sscanf_next_begin();
  EXPECT_EQ(sscanf_next("", "%f", &v), 0);
  sscanf_next_begin();
  EXPECT_EQ(sscanf_next("1,x,3", "%f", &v), 1);
  EXPECT_EQ(sscanf_next("1,x,3", "%f", &v), 0);
}

TEST(ReadOneUnit, UnitsOfNodeLists) {
  struct Case {
    const char* text;
    std::vector<std::string> units;
  };
  const Case cases[] = {
      {"1,2,3", {"1", "2", "3"}},
      {"1,2,3,", {"1", "2", "3"}},
      {" 1, 2 ,3 ", {"1", "2", "3"}},
      {"1 2  3", {"1", "2", "3"}},
      {"1,,3", {"1", "", "3"}},
      {"2*1.000,2.000,", {"2*1.000", "2.000"}},
      {"3 * 0.5, -4", {"3 * 0.5", "-4"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    int pos = 0;
    const int len = static_cast<int>(std::string(c.text).size());
    for (int guard = 0; pos < len && guard < 100; ++guard) got.push_back(read_one_unit_from_string(c.text, pos).str());
    EXPECT_EQ(got, c.units) << c.text;
    EXPECT_EQ(pos, len) << c.text;
  }
}

}  // namespace
