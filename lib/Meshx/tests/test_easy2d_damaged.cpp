// The easy 2D model file given empty, foreign, damaged or random text: it is
// refused, and the model held stays as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "easy2d_test_util.h"
#include "suite/random_files.h"

namespace {

// The result is what LoadData returns, which the tests expect to be 1 for a file taken and 0 for
// one refused.
int Load(CFemDataEasy2D& d, const std::string& text) {
  FILE* fp = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), fp);
  // The write leaves the position at the end of the file, so without this LoadData would find
  // nothing to read and even good text would look empty.
  std::rewind(fp);
  const int ok = d.LoadData(fp);
  std::fclose(fp);
  return ok;
}

// A small model holding one of each record and list.
void FillSmall(CFemDataEasy2D& d) {
  CJsNode* a = E2Node(d, 1, 0, 0);
  auto* nl = new CJsNodeLoad;
  nl->m_nID = 5, nl->m_fP[1] = -10;
  a->m_cLoad.push_back(nl);
  E2Node(d, 2, 4, 0);
  CJsLine* l = E2Line(d, 1, 1, 2, 0.5);
  // Two points, matching the count that the case "fixed points beyond the list" raises from 2 to
  // 3.
  l->m_cFixedDivPoint = {0.25, 0.5};
  E2Domain(d, 1, {1});
  CJsLineGouJian* b = E2Beam(d, 1, 1);
  E2LineLoad(b, 1, 0, -3);
  auto* m = new CJsMianGouJian;
  // Hole 2 names a domain this model does not have; the model is only saved and loaded here, not
  // meshed.
  m->m_nID = 1, m->m_nDomainID = 1, m->m_cHoleID = {2};
  d.m_cMianGJ.push_back(m);
}

// Changes the first match only. If the saved format changes and the pattern is gone, the EXPECT
// reports it, as the case would otherwise load undamaged text. ASSERT cannot be used in a function
// that returns a value.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

TEST(Easy2DDamaged, RefusedFilesLeaveTheModelHeld) {
  CFemDataEasy2D source;
  FillSmall(source);
  const std::string good = E2Text(source);
  const std::string head = good.substr(0, good.find('\n') + 1);
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"a word", "hello"},
      {"identifier only", head},
      {"without its identifier", good.substr(head.size())},
      {"two thousand million nodes", head + "0,60,130,0,0\n2000000000,0,0,0,0,\n"},
      {"node count beyond the records", Replace(good, "2, \t1, \t1, \t1, \t1, \n", "3, \t1, \t1, \t1, \t1, \n")},
      {"a node record cut short", Replace(good, "2,\t4,0,0,", "2,\t4")},
      {"a value that is no number", Replace(good, "4,0,0,", "4,x,0,")},
      {"fixed points beyond the list", Replace(good, "\t0,0,0,2\n", "\t0,0,0,3\n")},
      {"truncated", good.substr(0, good.size() * 2 / 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFemDataEasy2D held;
    E2Node(held, 9, 1, 1);
    // A setting besides the node list, so that a loader which stores settings before it meets the
    // damage is caught too.
    held.m_eEleType3 = 61;
    EXPECT_EQ(Load(held, c.text), 0);
    ASSERT_EQ(held.m_cNode.size(), 1u);
    EXPECT_EQ(held.m_cNode[0]->m_nID, 9);
    EXPECT_EQ(held.m_eEleType3, 61);
    EXPECT_TRUE(held.m_cLine.empty());
  }
  CFemDataEasy2D back;
  E2Node(back, 9, 1, 1);
  // The undamaged text must load, or the refusals above would prove nothing. Loading adds to the
  // model: 1 node held + 2 read = 3.
  ASSERT_EQ(Load(back, good), 1);
  ASSERT_EQ(back.m_cNode.size(), 3u);  // the file's two nodes after the one held
  EXPECT_EQ(back.m_cNode[0]->m_nID, 9);
  // Without this the next load would add to the three nodes and the saved text could not equal the
  // file.
  back.Clear();
  ASSERT_EQ(Load(back, good), 1);
  EXPECT_EQ(E2Text(back), good);
}

TEST(Easy2DDamaged, RandomAndIdentifierPlusRandomTextIsRefused) {
  CFemDataEasy2D source;
  FillSmall(source);
  const std::string good = E2Text(source);
  const std::string head = good.substr(0, good.find('\n') + 1);
  std::vector<std::string> inputs = suite_test::RandomInputs(541u, 100, 800);
  // Built before the inserts below, while inputs still holds just the plain random texts.
  const auto headed = suite_test::AfterIdentifier(head, inputs);
  const auto numbers = suite_test::AfterIdentifier(head, suite_test::RandomNumberLines(542u, 100, 12));
  inputs.insert(inputs.end(), headed.begin(), headed.end());
  inputs.insert(inputs.end(), numbers.begin(), numbers.end());
  int accepted = 0;
  for (size_t i = 0; i < inputs.size(); ++i) {
    CFemDataEasy2D held;
    E2Node(held, 9, 1, 1);
    if (Load(held, inputs[i])) {
      // Numbers that happen to form a model are a model: it must then save as it reads.
      ++accepted;
      // The comparison is between two saves, not with the input, whose spacing or number format
      // may differ from what the writer produces.
      const std::string once = E2Text(held);
      CFemDataEasy2D again;
      ASSERT_EQ(Load(again, once), 1) << "input " << i;
      EXPECT_EQ(E2Text(again), once) << "input " << i;
    } else {
      ASSERT_EQ(held.m_cNode.size(), 1u) << "input " << i;
      EXPECT_EQ(held.m_cNode[0]->m_nID, 9);
    }
  }
  // A loader that took nearly everything could still pass the round trip above; this bound makes
  // it fail.
  EXPECT_LE(accepted, 5);
}
