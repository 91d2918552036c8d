// Archives from damaged or hostile files: lengths and counts that the rest of
// the file cannot hold are refused before anything is allocated for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "mfc/file.h"
#include "suite/test_support.h"

// GCC pairs the inlined replacement delete with new and warns; they are a matched pair here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// The largest single allocation since the last reset.
static std::size_t g_largest_new = 0;

void* operator new(std::size_t n) {
  g_largest_new = std::max(g_largest_new, n);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct TempDir : suite_test::TempDir {
  TempDir() : suite_test::TempDir("mfc_archive") {}
};

// Loads one string from the bytes; the archive's error flag, the string and
// the largest allocation made while reading.
struct Loaded {
  bool error;
  CString text;
  std::size_t largest;
};

Loaded LoadString(const std::string& bytes) {
  TempDir d;
  const std::string p = d.File("s.arc");
  { std::ofstream(p, std::ios::binary) << bytes; }
  CFile f(p.c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  Loaded out{false, CString("kept"), 0};
  g_largest_new = 0;
  ar >> out.text;
  out.largest = g_largest_new;
  out.error = ar.IsError();
  return out;
}

}  // namespace

TEST(ArchiveDamage, StringLengthsBeyondTheFileAreRefusedBeforeAllocating) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"64 MiB announced, three bytes there", std::string("\xFF\xFF\xFF\x00\x00\x00\x04" "abc", 10)},
      {"just under 64 MiB announced", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x03" "abc", 10)},
      {"word length 60000, five bytes there", std::string("\xFF\x60\xEA" "abcde", 8)},
      {"byte length one past the end", std::string("\x04" "abc", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded l = LoadString(c.bytes);
    EXPECT_TRUE(l.error);
    EXPECT_LT(l.largest, 1u << 16);
    EXPECT_TRUE(l.text.IsEmpty());
  }
  // A length that the file does hold still reads.
  Loaded ok = LoadString(std::string("\x03" "abc", 4));
  EXPECT_FALSE(ok.error);
  EXPECT_EQ(ok.text, "abc");
}

TEST(ArchiveDamage, HoldsWeighsCountsAgainstTheBytesLeft) {
  TempDir d;
  const std::string p = d.File("c.arc");
  { std::ofstream(p, std::ios::binary) << std::string(40, 'x'); }
  CFile f(p.c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  BYTE skip[8];
  ar.Read(skip, 8);  // 32 bytes left
  EXPECT_TRUE(ar.Holds(2, 16));
  EXPECT_TRUE(ar.Holds(0, 1u << 30));
  EXPECT_FALSE(ar.IsError());
  EXPECT_FALSE(ar.Holds(0xFFFFFFFFull, 0x100000001ull)) << "a product that overflows is not taken as small";
  EXPECT_TRUE(ar.IsError());
}
