// Soil-nail and exchange files: damaged, truncated or random files are refused
// with the wall held kept, and save, read, save gives the same bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "murmsh/DydFile.h"
#include "murmsh/ShuJu.h"
#include "mfc/msgbox.h"
#include "nalc/fuhe.h"
#include "nalc/exports.h"
#include "nalc/wall.h"
#include "suite/random_files.h"
#include "suite/test_support.h"

using namespace nalc;

namespace {

std::string Saved(CTDQData& w, const std::string& path) {
  EXPECT_EQ(w.SaveData(const_cast<char*>(path.c_str())), 1);
  return suite_test::ReadFile(path);
}

int Load(CTDQData& w, const std::string& path) { return w.LoadData(const_cast<char*>(path.c_str())); }

// A wall the reader is handed over: its dig depth and nail count mark it.
CTDQData HeldWall() {
  CTDQData w;
  w.m_fDigDepth = 7.25f;
  w.m_nNailerNum = 3;
  w.UpdateInvariants();
  return w;
}

void ExpectHeld(const CTDQData& w) {
  EXPECT_EQ(w.m_fDigDepth, 7.25f);
  EXPECT_EQ(w.m_nNailerNum, 3);
}

// The text with its n-th line (from 0) replaced.
std::string WithLine(const std::string& text, int n, const std::string& line) {
  size_t at = 0;
  for (int i = 0; i < n; ++i) at = text.find('\n', at) + 1;
  return text.substr(0, at) + line + text.substr(text.find('\n', at));
}

}  // namespace

TEST(NailFileDamaged, UnreadableFilesAreRefusedAndTheWallKept) {
  suite_test::TempDir dir("nalc_damaged");
  CTDQData source;
  const std::string good = Saved(source, dir.File("good.TD"));
  const std::string head = good.substr(0, good.find('\n') + 1);
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"identifier only", head},
      {"the first record only", good.substr(0, good.find('\n', head.size()) + 1)},
      {"cut inside the nail rows", good.substr(0, good.size() / 3)},
      {"a count that is no number", WithLine(good, 2, "x")},
      {"a value that is no number", WithLine(good, 1, "1,1.000000,abc,0.000000,0.000000,1,0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("bad.TD");
    suite_test::WriteFile(path, c.text);
    CTDQData w = HeldWall();
    EXPECT_EQ(Load(w, path), 0);
    ExpectHeld(w);
  }
}

// The classic and the composite wall share the body, which closes with the
// item's name and results after the displacement block; without them the wall
// took the file's values and kept the last file's name. Files before the block
// order was marked give the older block first and may lack it.
template <class Wall>
void ExpectClosingBlockChecked(const char* folder) {
  suite_test::TempDir dir(folder);
  Wall source;
  source.m_fDigDepth = 6.5f;
  source.m_strName = "filed";
  const std::string whole = Saved(source, dir.File("whole.TD"));
  const size_t block = whole.find("##JsBaseData");
  ASSERT_NE(block, std::string::npos);
  const size_t head = whole.find('\n', block) + 1;
  const size_t title = whole.find('\n', whole.find("##Title", block)) + 1;
  const std::string before = whole.substr(0, block), after = whole.substr(title);
  // The older order: the switches end with 0, and here no block at all.
  std::string older = before + after;
  // The displacement heading is the body's first comment line, after the switches.
  const size_t fe = older.find("\n##") + 1;
  ASSERT_GT(fe, 0u);
  ASSERT_EQ(older.substr(fe - 3, 3), ",1\n");
  older[fe - 2] = '0';
  struct Case {
    const char* what;
    std::string text;
    int loaded;
  } cases[] = {
      {"whole file", whole, 1},
      {"older file without the block", older, 1},
      {"block missing", before + after, 0},
      {"block head damaged", before + "##JsBaseData,x\n" + whole.substr(head), 0},
      {"name and title lost", before + whole.substr(block, head - block) + after, 0},
      {"a result line missing", before + "##JsBaseData,1,1\n##Name filed\n##Title t\n" + after, 0},
  };
  auto previous = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.File("case.TD");
    suite_test::WriteFile(path, c.text);
    Wall w;
    w.m_fDigDepth = 7.25f;
    w.m_strName = "held";
    EXPECT_EQ(Load(w, path), c.loaded);
    EXPECT_EQ(w.m_fDigDepth, c.loaded ? 6.5f : 7.25f);
    if (c.text != older) {
      EXPECT_EQ(std::string(w.m_strName.GetString()), c.loaded ? "filed" : "held");
    }
  }
  SetMessageBoxHandler(previous);
}

TEST(NailFileDamaged, AClosingBlockMissingOrCutIsRefused) {
  ExpectClosingBlockChecked<CTDQData>("nalc_block");
  ExpectClosingBlockChecked<CFuHeTDQData>("nalc_block_fuhe");
}

TEST(NailFileDamaged, RandomAndIdentifierPlusRandomFilesAreRefused) {
  suite_test::TempDir dir("nalc_damaged");
  std::vector<std::string> inputs = suite_test::RandomInputs(5401u, 60, 800);
  const auto headed = suite_test::AfterIdentifier("NAILER_V10\n", inputs);
  const auto numbers = suite_test::AfterIdentifier("NAILER_V10\n", suite_test::RandomNumberLines(5402u, 60, 40));
  inputs.insert(inputs.end(), headed.begin(), headed.end());
  inputs.insert(inputs.end(), numbers.begin(), numbers.end());
  for (size_t i = 0; i < inputs.size(); ++i) {
    const std::string path = dir.File("noise.TD");
    suite_test::WriteFile(path, inputs[i]);
    CTDQData w = HeldWall();
    EXPECT_EQ(Load(w, path), 0) << "input " << i;
    ExpectHeld(w);
  }
}

// Slips of the pen among the excavation steps are normalised when read; a
// second read must not normalise what the first one left.
TEST(NailFileRoundTrip, StepsSaveReadAndSaveToTheSameBytes) {
  suite_test::TempDir dir("nalc_damaged");
  CTDQData w;
  const float steps[] = {0.1f, 0.1f, 2, 0.05f, 3, 3.995f, 1};
  w.m_nStepNum = 7;
  std::copy(std::begin(steps), std::end(steps), w.m_fStep);
  const std::string first = Saved(w, dir.File("a.TD"));
  CTDQData once;
  ASSERT_EQ(Load(once, dir.File("a.TD")), 1);
  const std::string second = Saved(once, dir.File("b.TD"));
  CTDQData twice;
  ASSERT_EQ(Load(twice, dir.File("b.TD")), 1);
  EXPECT_EQ(twice.m_nStepNum, once.m_nStepNum);
  EXPECT_EQ(Saved(twice, dir.File("c.TD")), second);
  EXPECT_NE(first, second) << "the slips were taken out on the first read";
}

// An exchange file with a face angle given as the other programs give it, read
// and written again and again: the angle must come back as it was written.
TEST(ExchangeRoundTrip, TheFaceAngleStaysPutCycleAfterCycle) {
  suite_test::TempDir dir("nalc_damaged");
  CTDQData w;
  ASSERT_EQ(Write_kova(w, dir.File("wall.DYD").c_str()), 1);
  const std::string written = suite_test::ReadFile(dir.File("wall.DYD"));
  CLiMian_BaseShuJu* raw = nullptr;
  ASSERT_EQ(Read_DYD_File(&raw, dir.File("wall.DYD").c_str()), 1);
  char angle[64];
  std::snprintf(angle, sizeof angle, "  %f\n", static_cast<CTDQ_ShuJu*>(raw)->m_fAngle);
  delete raw;
  const size_t at = written.find(angle);
  ASSERT_NE(at, std::string::npos);
  for (const char* given : {"80.000000", "45.000000", "63.434949", "72.500000", "30.000000"}) {
    SCOPED_TRACE(given);
    std::string text = written;
    text.replace(at, std::strlen(angle), std::string("  ") + given + "\n");
    suite_test::WriteFile(dir.File("0.DYD"), text);
    std::vector<std::string> files;
    for (int cycle = 1; cycle <= 3; ++cycle) {
      CTDQData back;
      ASSERT_EQ(Read_kova(back, dir.File(std::to_string(cycle - 1) + ".DYD").c_str()), 1);
      const std::string path = dir.File(std::to_string(cycle) + ".DYD");
      ASSERT_EQ(Write_kova(back, path.c_str()), 1);
      files.push_back(suite_test::ReadFile(path));
    }
    // The first export may move the angle to the nearest one a float run of the
    // face can give (30 comes back as 29.999998); after that it stays.
    EXPECT_EQ(files[1], files[0]);
    EXPECT_EQ(files[2], files[0]);
    CLiMian_BaseShuJu* read = nullptr;
    ASSERT_EQ(Read_DYD_File(&read, dir.File("1.DYD").c_str()), 1);
    EXPECT_NEAR(static_cast<CTDQ_ShuJu*>(read)->m_fAngle, std::atof(given), 3e-6);
    delete read;
  }
}
