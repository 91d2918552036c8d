// The default wall of each type, named as an item: its text book, the RTF book its result
// list names, one drawing per case and, for the cantilever, the result record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "murus/jisuan_xuanbi.h"
#include "murus/jisuan_yuyingli.h"
#include "murus/jisuan_zhongli.h"
#include "murus/jisuan_zhuangban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
// Reads in binary the five bytes that an RTF signature takes. A missing or shorter file leaves NUL
// padding in the string, so the comparison fails instead of reading out of range.
std::string Head(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string s(5, '\0');
  in.read(s.data(), 5);
  return s;
}
}  // namespace

TEST(DefaultWalls, EveryTypeWritesItsBooksAndADrawingPerCase) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi zl;
  CDTQ_XuanBi xb;
  CDTQ_YuYingLi yyl;
  CDTQ_ZhuangBan zb;
  // Each name is the stem of that wall's output files; the stems must differ because all four
  // walls are checked in one work folder.
  zl.SetFileName("zl"), xb.SetFileName("xb"), yyl.SetFileName("yyl"), zb.SetFileName("zb");
  CDTQ_JiSuan_ZhongLi jzl;
  CDTQ_JiSuan_XuanBi jxb;
  CDTQ_JiSuan_YuYingLi jyyl;
  CDTQ_JiSuan_ZhuangBan jzb;
  struct Case {
    const char* stem;
    const char* tag;
    const char* drawing;
    std::function<void()> run;
    // Held as pointers because the table is filled before any calculation runs; the count and the
    // error text are read only after run().
    const int* cases;
    const CString* error;
  };
  const Case all[] = {
      {"zl", "_ZL", "_ZL_TYL", [&] { wall_test::Calculate(jzl, &zl); }, &jzl.m_nGK, &jzl.m_strError},
      {"xb", "_XB", "_XB_TYL", [&] { wall_test::Calculate(jxb, &xb); }, &jxb.m_nGK, &jxb.m_strError},
      {"yyl", "_YYL", "_YYL_TYL", [&] { wall_test::Calculate(jyyl, &yyl); }, &jyyl.m_nGK, &jyyl.m_strError},
      {"zb", "_ZB", "_ZB_JG", [&] { wall_test::Calculate(jzb, &zb); }, &jzb.m_nGK, &jzb.m_strError},
  };
  for (const Case& c : all) {
    c.run();
    // Without at least one case the drawing loop below would pass without checking a file.
    ASSERT_GE(*c.cases, 1) << c.stem << " " << c.error->GetString();
    const std::string stem = std::string(c.stem) + c.tag;
    EXPECT_TRUE(std::filesystem::exists(work.File(stem + ".TXT"))) << c.stem;
    EXPECT_EQ(Head(work.File(stem + ".RTF")), "{\\rtf") << c.stem;
    for (int k = 1; k <= *c.cases; ++k)
      EXPECT_TRUE(std::filesystem::exists(work.File(std::string(c.stem) + c.drawing + std::to_string(k) + ".DXF")))
          << c.stem << " " << k;
    // Drawings are numbered from 1, so with 2 cases numbers 1 and 2 must exist and 3 must not.
    EXPECT_FALSE(
        std::filesystem::exists(work.File(std::string(c.stem) + c.drawing + std::to_string(*c.cases + 1) + ".DXF")))
        << c.stem;
  }
  EXPECT_TRUE(std::filesystem::exists(work.File("xb.RES")));
}
