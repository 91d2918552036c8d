// What every shape shares: the common parameter line of the data file and
// the bar areas the design pass leaves for the outline figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "book_file.h"
#include "item/LiningItem.h"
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

// The design pass leaves each member's largest inner and outer areas, as
// single-precision values, inner at 2j and outer at 2j + 1; the members past
// the chain hold none. The item keeps every output section's areas, in output
// order, as whole mm2.
TEST(LiningSectionBase, DesignPassKeepsEachMembersLargestAreas) {
  CLiningItem item;
  item.m_nSectionType = 3;
  item.m_Reinforcement.m_bSymmetric = 0;
  CLiningSection& sec = *item.GetSection(3);
  BookFile book;
  ASSERT_GE(sec.Calculate(book), 0);
  const int n = sec.m_Result.segments, members = sec.m_Result.members;
  ASSERT_EQ(members, 3);
  ASSERT_EQ(item.m_arrInner.size(), size_t(members * (n + 1)));
  ASSERT_EQ(item.m_arrOuter.size(), size_t(members * (n + 1)));
  for (int j = 0; j < CLiningSection::kMemberAsMembers; ++j) {
    SCOPED_TRACE(j);
    int in = 0, out = 0;
    for (int i = 0; j < members && i <= n; ++i) {
      in = std::max(in, item.m_arrInner[size_t(j * (n + 1) + i)]);
      out = std::max(out, item.m_arrOuter[size_t(j * (n + 1) + i)]);
    }
    EXPECT_EQ(int(sec.m_fMemberAs[2 * j]), in);
    EXPECT_EQ(int(sec.m_fMemberAs[2 * j + 1]), out);
  }
  EXPECT_GT(sec.m_fMemberAs[0] + sec.m_fMemberAs[1], 0);
  EXPECT_EQ(sec.m_fMaxAsIn, sec.m_fMemberAs[4]) << "the running maxima are the last member's";
}
