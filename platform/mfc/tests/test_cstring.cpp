#include <gtest/gtest.h>

#include "mfc/cstring.h"
#include "mfc/strings.h"

TEST(CString, FindMidAndTrim) {
  CString s("  ##ChaXun,标题,a.dxf  ");
  s.Trim();
  EXPECT_EQ(s.Find("##"), 0);
  EXPECT_EQ(s.Find(','), 8);
  EXPECT_EQ(s.Mid(9, 6), CString("标题"));
  EXPECT_EQ(s.Right(5), CString("a.dxf"));
  EXPECT_EQ(s.ReverseFind(','), 15);
  EXPECT_EQ(s.Find(',', 100), -1);
  EXPECT_EQ(s.Mid(100), CString(""));
}

TEST(CString, EditingOperations) {
  CString s("a,b,,c");
  EXPECT_EQ(s.Replace(",", ";;"), 3);
  EXPECT_EQ(s, "a;;b;;;;c");
  EXPECT_EQ(s.Remove(';'), 6);
  EXPECT_EQ(s, "abc");
  s.Insert(1, "XY");
  EXPECT_EQ(s, "aXYbc");
  s.Delete(0, 2);
  EXPECT_EQ(s, "Ybc");
  s.MakeLower();
  EXPECT_EQ(s.CompareNoCase("YBC"), 0);
  EXPECT_LT(s.Compare("z"), 0);
}

TEST(CString, FormatLongerThanStackBuffer) {
  CString s;
  std::string big(2000, 'x');
  s.Format("%s|%d|%.3f", big.c_str(), 42, 1.5);
  EXPECT_EQ(s.GetLength(), 2000 + 9);
  EXPECT_EQ(s.Right(9), CString("|42|1.500"));
}

TEST(CString, BufferRoundTrip) {
  CString s;
  char* p = s.GetBuffer(16);
  std::snprintf(p, 16, "%s", "abc");
  s.ReleaseBuffer();
  EXPECT_EQ(s.GetLength(), 3);
}

TEST(CString, Tokenize) {
  CString s("1, 2,,3");
  int pos = 0;
  std::vector<std::string> toks;
  for (CString t = s.Tokenize(", ", pos); pos >= 0; t = s.Tokenize(", ", pos)) toks.push_back(t.GetString());
  EXPECT_EQ(toks, (std::vector<std::string>{"1", "2", "3"}));
}

// A string loaded by id is the one the program put there last; an id it
// never filled loads as nothing and says so.
TEST(StringTable, LoadsWhatWasPutUnderTheIdAndNothingElse) {
  CString text = "left over";
  EXPECT_FALSE(AfxLoadString(61001, text));
  EXPECT_STREQ(text.GetString(), "");
  AfxSetStringResource(61001, "岩土工程计算系统");
  AfxSetStringResource(61002, "");
  ASSERT_TRUE(AfxLoadString(61001, text));
  EXPECT_STREQ(text.GetString(), "岩土工程计算系统");
  EXPECT_TRUE(AfxLoadString(61002, text)) << "an empty string is still the id's";
  EXPECT_STREQ(text.GetString(), "");
  AfxSetStringResource(61001, "换过");
  ASSERT_TRUE(AfxLoadString(61001, text));
  EXPECT_STREQ(text.GetString(), "换过");
}
