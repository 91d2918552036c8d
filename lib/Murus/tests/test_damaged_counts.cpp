// Wall files whose counts are damaged: a count beyond what the file can hold is
// refused at once, surplus records within the file are passed over in step, and
// random or foreign bytes are refused with the model held kept.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "murus/wallio.h"
#include "murus/walls.h"
#include "suite/random_files.h"
#include "wall_test_util.h"

using namespace wall_test;

namespace {

std::string SavedGravityWall(WorkFolder& wf, const std::function<void(CDTQ_Wall&)>& edit = {}) {
  auto m = AllKinds()[0].make();
  if (edit) edit(*m);
  std::string a = wf.File("saved.dat");
  EXPECT_EQ(m->SaveData(P(a)), 1);
  return suite_test::ReadFile(a);
}

// The text with the line that begins with `start` replaced by `line`.
std::string WithLine(std::string text, const std::string& start, const std::string& line) {
  const size_t at = text.find("\n" + start);
  EXPECT_NE(at, std::string::npos) << start;
  if (at == std::string::npos) return text;
  const size_t end = text.find('\n', at + 1);
  text.replace(at + 1, end - at - 1, line);
  return text;
}

// Loads `bytes` as a gravity wall over a model whose friction angle marks it.
int LoadOverHeld(WorkFolder& wf, const std::string& bytes, float* held = nullptr) {
  std::string path = wf.File("damaged.dat");
  suite_test::WriteFile(path, bytes);
  auto m = AllKinds()[0].make();
  m->m_fTianTu_Fai = 27.5f;
  const int ok = m->LoadData(P(path));
  if (held) *held = m->m_fTianTu_Fai;
  return ok;
}

}  // namespace

TEST(WallReaderSkip, StopsAtTheEndAndRefusesACountTheFileCannotHold) {
  suite_test::TempDir dir("murus_skip");
  const std::string path = dir.File("lines.txt");
  suite_test::WriteFile(path, "a\nb\nc\nd\n");
  struct Case {
    const char* name;
    long long skip;
    bool damaged;
    const char* next;  // the line read after the skip ("" none)
  } cases[] = {
      {"within the file", 2, false, "c"},
      {"to the last line", 3, false, "d"},
      {"one beyond the last line", 5, true, ""},
      {"beyond any file of this size", 2000000000LL, true, ""},
      {"beyond int", 1LL << 40, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FILE* fp = std::fopen(path.c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    murus::io::Reader r(fp);
    r.Skip(c.skip);
    EXPECT_EQ(r.Damaged(), c.damaged);
    r.Next();
    EXPECT_EQ(r.Line(), c.next);
    std::fclose(fp);
  }
}

TEST(WallReaderSkip, HoldsWeighsACountAgainstTheRestOfTheFile) {
  suite_test::TempDir dir("murus_skip");
  const std::string path = dir.File("lines.txt");
  suite_test::WriteFile(path, "1\n2\n3\n");
  FILE* fp = std::fopen(path.c_str(), "rb");
  ASSERT_NE(fp, nullptr);
  murus::io::Reader r(fp);
  r.Next();
  EXPECT_TRUE(r.Holds(0));
  EXPECT_TRUE(r.Holds(-5));
  EXPECT_TRUE(r.Holds(4));  // four bytes remain
  EXPECT_FALSE(r.Damaged());
  EXPECT_FALSE(r.Holds(5));
  EXPECT_TRUE(r.Damaged());
  std::fclose(fp);
}

TEST(WallFileCounts, ImpossibleCountsAreRefusedAndTheModelKept) {
  WorkFolder wf;
  // Slope segments marked by their projections, so that a line can be found.
  const std::string good = SavedGravityWall(wf, [](CDTQ_Wall& w) {
    w.m_PoXian[0].m_fDx = 3.25f, w.m_PoXian[0].m_fDy = 2.5f;
    w.m_fTianTu_Fai = 33.25f;
  });
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"columns of a segment", WithLine(good, "3.25000,2.50000,", "3.25000,2.50000,2000000000,2.000000")},
      {"load combinations", WithLine(good, "3\n", "2000000000")},
      {"slope segments",
       WithLine(good, "2,0.000000,", "2000000000,0.000000,0.000000,0.000000,-50.000000,-50.000000,10.000000,1,1,0,"
                                     "0.000000,0.000000,35.000000,0,0.500000,1.000000,0,1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.bytes, good);
    float held = 0;
    EXPECT_EQ(LoadOverHeld(wf, c.bytes, &held), 0);
    EXPECT_FLOAT_EQ(held, 27.5f);
  }
}

TEST(WallFileCounts, SurplusCombinationsArePassedOverInStep) {
  WorkFolder wf;
  std::string text = SavedGravityWall(wf, [](CDTQ_Wall& w) {
    w.m_nZuHeNum = CDTQ_Base::kMaxZuHe;
    w.m_fZhongYaoXing = 1.125f;
  });
  // One combination more than the wall holds, with a different item count, copied in
  // after the last one: the lines after it must still be read where they are.
  const std::string count = "\n" + std::to_string(CDTQ_Base::kMaxZuHe) + "\n";
  ASSERT_NE(text.find(count), std::string::npos);
  text.replace(text.find(count), count.size(), "\n" + std::to_string(CDTQ_Base::kMaxZuHe + 1) + "\n");
  const size_t after = text.find("\n1.125000,");
  ASSERT_NE(after, std::string::npos);
  text.insert(after + 1,
              "extra,1.000000,1,2,0,1.300000,1.500000,0.250000,1.000000,0,1\nk,a,1,1,1,1,1,0,1\nk,b,1,1,1,1,1,0,1\n");
  std::string path = wf.File("surplus.dat");
  suite_test::WriteFile(path, text);
  auto m = AllKinds()[0].make();
  ASSERT_EQ(m->LoadData(P(path)), 1);
  EXPECT_EQ(m->m_nZuHeNum, CDTQ_Base::kMaxZuHe);
  EXPECT_FLOAT_EQ(m->m_fZhongYaoXing, 1.125f);
}

TEST(WallFileCounts, ASurplusSegmentOfIntMaxColumnsIsRefused) {
  WorkFolder wf;
  std::string text = SavedGravityWall(wf, [](CDTQ_Wall& w) {
    w.m_nPoXianNum = CDTQ_Base::kMaxPoXian;
    w.m_fTianTu_Fai = 33.25f;
  });
  const std::string count = "\n" + std::to_string(CDTQ_Base::kMaxPoXian) + ",";
  ASSERT_NE(text.find(count), std::string::npos);
  text.replace(text.find(count), count.size(), "\n" + std::to_string(CDTQ_Base::kMaxPoXian + 1) + ",");
  // The surplus segment claims INT_MAX columns: with its crowd line that is one more than an int holds.
  text.insert(text.find("\n33.250000,") + 1, "1.00000,1.00000,2147483647,0.000000\n");
  EXPECT_EQ(LoadOverHeld(wf, text), 0);
}

TEST(WallFileCounts, EveryWallTypeRefusesRandomAndForeignBytes) {
  WorkFolder wf;
  for (const WallKind& k : AllKinds()) {
    SCOPED_TRACE(k.name);
    auto saved = k.make();
    std::string good = wf.File("good.dat");
    ASSERT_EQ(saved->SaveData(P(good)), 1);
    const std::string text = suite_test::ReadFile(good);
    const std::string head = text.substr(0, text.find('\n') + 1);
    std::vector<std::string> inputs = suite_test::RandomInputs(54u + static_cast<uint32_t>(k.type), 40, 600);
    const std::vector<std::string> headed = suite_test::AfterIdentifier(head, inputs);
    inputs.insert(inputs.end(), headed.begin(), headed.end());
    for (size_t i = 0; i < inputs.size(); ++i) {
      std::string path = wf.File("noise.dat");
      suite_test::WriteFile(path, inputs[i]);
      auto m = k.make();
      m->m_fTianTu_Fai = 27.5f;
      EXPECT_EQ(m->LoadData(P(path)), 0) << "input " << i;
      EXPECT_FLOAT_EQ(m->m_fTianTu_Fai, 27.5f) << "input " << i;
    }
  }
}
