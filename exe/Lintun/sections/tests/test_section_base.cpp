// What every shape shares: the common parameter line of the data file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sections/LiningShapes.h"

using namespace lining;

namespace {

// The circle's block with its common line replaced by the given one.
int ReadWithCommonLine(CLiningCircle& into, const std::string& common) {
  CLiningCircle source;
  FILE* fp = tmpfile();
  source.WriteParams(fp);
  std::rewind(fp);
  std::string block;
  char buf[300];
  std::fgets(buf, sizeof buf, fp);  // the common line
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  fclose(fp);
  FILE* in = tmpfile();
  std::fputs((common + "\n" + block).c_str(), in);
  std::rewind(in);
  const int rc = into.ReadParams(in);
  fclose(in);
  return rc;
}

}  // namespace

// The iteration limit is lifted to one trial and has no ceiling of its own.
TEST(LiningSectionBase, IterationLimitOfTheCommonLine) {
  const struct {
    const char* iter;
    int expected;
  } cases[] = {{"0", 1}, {"-3", 1}, {"1", 1}, {"25", 25}, {"1000000", 1000000}, {"2000000", 2000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iter);
    CLiningCircle s;
    const std::string line = std::string("0.5,0.5,0.5,1,200,1,23000,") + c.iter + ",1,1,0.01,1";
    ASSERT_EQ(ReadWithCommonLine(s, line), 0);
    EXPECT_EQ(s.m_nIterMax, c.expected);
  }
}
