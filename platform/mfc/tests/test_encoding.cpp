#include <gtest/gtest.h>

#include "mfc/encoding.h"

namespace {
// "软土" in GBK
const std::string kGbkRuanTu = "\xC8\xED\xCD\xC1";
}

TEST(Encoding, GbkRoundTrip) {
  const std::string utf8 = "软土地基 Fenbed_V40, γ=18";
  std::string gbk = enc::Utf8ToGbk(utf8);
  EXPECT_NE(gbk, utf8);
  EXPECT_EQ(gbk.substr(0, 4), kGbkRuanTu);
  EXPECT_EQ(enc::GbkToUtf8(gbk), utf8);
}

TEST(Encoding, StoredTextAcceptsBothEncodings) {
  EXPECT_EQ(enc::StoredToUtf8(kGbkRuanTu), "软土");
  EXPECT_EQ(enc::StoredToUtf8("软土"), "软土");
  EXPECT_EQ(enc::StoredToUtf8("plain,1.5"), "plain,1.5");
}

TEST(Encoding, UnmappableAndBrokenInputDoNotStop) {
  // An emoji has no GBK form; the rest of the text survives.
  EXPECT_EQ(enc::Utf8ToGbk("a\xF0\x9F\x98\x80z"), "a?z");
  // A lone GBK lead byte at the end of a field.
  std::string broken = kGbkRuanTu + "\xC8";
  std::string out = enc::GbkToUtf8(broken);
  EXPECT_EQ(out.substr(0, 6), "软土");
  EXPECT_TRUE(enc::IsValidUtf8(out));
}

TEST(Encoding, PrefixesNeverSplitACharacter) {
  struct Case { std::string text; size_t max; std::string utf8Prefix; };
  const Case cases[] = {
      {"软土", 4, "软"}, {"软土", 3, "软"}, {"软土", 2, ""}, {"ab软", 3, "ab"}, {"ab", 10, "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(enc::Utf8Prefix(c.text, c.max), c.utf8Prefix) << c.text << " " << c.max;
  EXPECT_EQ(enc::GbkPrefix(kGbkRuanTu, 3), kGbkRuanTu.substr(0, 2));
  EXPECT_EQ(enc::GbkPrefix("a" + kGbkRuanTu, 2), "a");
}

TEST(Encoding, CodePoints) {
  EXPECT_EQ(enc::Utf8ToCodePoints("a软"), std::u32string(U"a软"));
}

// UTF-8 Chinese is nearly always valid GBK as well, so a text that is UTF-8
// throughout is UTF-8; a GBK text (or one mixing both) is not UTF-8 and stays GBK.
TEST(Encoding, WholeTextsThatAreUtf8ThroughoutAreUtf8) {
  struct Case {
    const char* what;
    std::string bytes;
    enc::StoredEncoding want;
  };
  using E = enc::StoredEncoding;
  const std::string gbkBook = enc::Utf8ToGbk("设计项目: 土钉墙例题\n滑坡剩余下滑力计算\n");
  const Case cases[] = {
      {"ASCII", "Fenbed_V40,1.5\n", E::Gbk},
      {"GBK", kGbkRuanTu + "\n", E::Gbk},
      {"a GBK book", gbkBook, E::Gbk},
      {"UTF-8 that is also valid GBK", "\xE6\xB2\x89\xE9\x99\x8D\n", E::Utf8},
      {"short UTF-8 that is also valid GBK", "计算", E::Utf8},
      {"UTF-8 that is not GBK", "软土,沉降\n", E::Utf8},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\xE6\xB2\x89\xE9\x99\x8D", E::Utf8},
      {"UTF-8 lines in a GBK text", gbkBook + "计算\n", E::Gbk},
      {"neither", "\xFF\xFE" + kGbkRuanTu, E::Gbk},
      // "p值" in GBK forms a two-byte UTF-8 sequence (a Hebrew point).
      {"GBK that forms two-byte UTF-8", "beta\np\xD6\xB5\n", E::Gbk},
      {"UTF-8 signs and Greek letters", "\xCE\xB3=18 kN/m\xC2\xB3, \xCF\x86=30\xC2\xB0\n", E::Utf8},
  };
  for (const Case& c : cases) EXPECT_EQ(enc::DecideStoredEncoding(c.bytes), c.want) << c.what;
  EXPECT_TRUE(enc::IsValidGbk("计算")) << "the bytes that misled the older rule";
  EXPECT_EQ(enc::StoredToUtf8(gbkBook, enc::DecideStoredEncoding(gbkBook)), "设计项目: 土钉墙例题\n滑坡剩余下滑力计算\n");
  EXPECT_TRUE(enc::IsValidGbk(kGbkRuanTu));
  EXPECT_FALSE(enc::IsValidGbk(kGbkRuanTu + "\xC8"));
  EXPECT_EQ(enc::StoredToUtf8("\xE6\xB2\x89\xE9\x99\x8D", E::Gbk), "娌夐檷");
  EXPECT_EQ(enc::StoredToUtf8("沉降", E::Utf8), "沉降");
}

// A byte that is not GBK stands for itself alone: it becomes one replacement
// character and whatever follows it is read afresh.
TEST(Encoding, EachBrokenGbkByteIsOneMarkAndTheNextByteIsKept) {
  const std::string R = "\xEF\xBF\xBD";
  struct Case {
    const char* what;
    std::string gbk;
    std::string utf8;
  };
  const Case cases[] = {
      {"a valid pair", "A\xC8\xED" "B", "A软B"},
      {"0x80 is the euro sign", "A\x80" "B", "A€B"},
      {"a lone lead byte at the end", "A\xC8", "A" + R},
      {"a lone 0x81 at the end", "A\x81", "A" + R},
      {"a lone 0xFE at the end", "\xFE", R},
      {"a lone 0xFF at the end", "AB\xFF", "AB" + R},
      {"a lead byte before a digit", "A\xC8" "0B", "A" + R + "0B"},
      {"a lead byte before a space", "\xC8 x", R + " x"},
      {"0xFF before letters", "AB\xFF" "CD", "AB" + R + "CD"},
      {"0xFF before a whole character", "\xFF\xC8\xED", R + "软"},
      {"0xFF twice", "\xFF\xFF" "A", R + R + "A"},
      {"a lead byte before 0xFF", "\xC8\xFF" "A", R + R + "A"},
  };
  for (const Case& c : cases) EXPECT_EQ(enc::GbkToUtf8(c.gbk), c.utf8) << c.what;
  // A pair of GBK's shape that names no character is one mark, and an ASCII
  // byte after a lead byte is never taken into it.
  EXPECT_EQ(enc::GbkToUtf8("\xA1\x40" "B"), R + "@B");
  EXPECT_EQ(enc::GbkToUtf8("\xAA\xDA" "B"), R + "B");
}

// Written back, a mark becomes one '?' in its byte's place and its neighbours
// stay as they were; a second round trip changes nothing.
TEST(Encoding, BrokenBytesRoundTripWithTheirNeighbours) {
  const std::string once = enc::Utf8ToGbk(enc::GbkToUtf8("AB\xFF" "CD"));
  EXPECT_EQ(once, "AB?CD");
  EXPECT_EQ(enc::Utf8ToGbk(enc::GbkToUtf8(once)), once);
  EXPECT_EQ(enc::Utf8ToGbk(enc::GbkToUtf8("\xC8" "0" + kGbkRuanTu)), "?0" + kGbkRuanTu);
  // A field cut to its length takes a broken byte as one byte, never as half a pair.
  EXPECT_EQ(enc::GbkPrefix("AB\xFF" "CD", 3), "AB\xFF");
  EXPECT_EQ(enc::GbkPrefix("A\xC8" "0B", 2), "A\xC8");
  EXPECT_EQ(enc::GbkPrefix("A" + kGbkRuanTu, 2), "A");
}

// A drawing's text keeps what GBK cannot hold as its escape, never as '?'.
TEST(Encoding, DrawingTextsEscapeWhatGbkCannotHold) {
  struct Case {
    std::string utf8, gbk;
  } cases[] = {
      {"软土", kGbkRuanTu},
      {"kN/m\xC2\xB3", "kN/m\\U+00B3"},
      {"A\xEF\xBF\xBD" "B", "A\\U+FFFDB"},
      {"\xE0\xB8\x81\xE8\xBD\xAF", "\\U+0E01\xC8\xED"},
      {"a\xF0\x9F\x98\x80z", "a?z"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(enc::Utf8ToGbkEscaped(c.utf8), c.gbk) << c.utf8;
}
