// The two-line bar-data record: taken whole when both lines hold their whole
// numbers, refused otherwise with the bar data kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rebarc/Scheme.h"
#include "suite/random_files.h"

namespace {

// Feeds texts to CSteelData::LoadData through a temporary file and checks that a record is taken
// whole or not at all. Each load starts from a bar with known values, so a refused record must
// leave those values in place. Fixed cases cover the form of the two lines, and random input
// covers the rest, where an accepted record must also survive being saved and read again.
int Load(CSteelData& d, const std::string& text) {
  FILE* f = std::tmpfile();
  // Written by length, so that zero bytes in random input reach the file too.
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  const int ok = d.LoadData(f);
  std::fclose(f);
  return ok;
}

CSteelData Held() {
  CSteelData d;
  d.m_nIndex = 3, d.m_nGrade = 2, d.m_nDia = 28, d.m_nDis = 70, d.m_nMinDis = 60, d.m_nMaxDis = 180, d.m_nLegs = 2;
  return d;
}

// Samples fields of both lines: index and diameter come from the first, the legs from the second.
void ExpectHeld(const CSteelData& d, const std::string& what) {
  EXPECT_EQ(d.m_nIndex, 3) << what;
  EXPECT_EQ(d.m_nDia, 28) << what;
  EXPECT_EQ(d.m_nLegs, 2) << what;
}

}  // namespace

TEST(SteelRecord, WholeRecordsAreTakenAndAnythingElseRefused) {
  // The order is index, grade, diameter, then spacing, minimum, maximum, legs. Blanks, CRLF, a
  // leading ## line and a missing last newline are accepted.
  struct Case {
    const char* text;
    bool taken;
  } cases[] = {
      {"1,2,25\n60,50,200,4\n", true},
      {"1, 2, 25\r\n60, 50, 200, 4\r\n", true},
      {"##bars\n1,2,25\n60,50,200,4", true},
      {"", false},
      {"hello\nworld\n", false},
      {"1,2,25\n", false},
      {"1,2\n60,50,200,4\n", false},
      {"1,2,25,9\n60,50,200,4\n", false},
      {"1,2,25x\n60,50,200,4\n", false},
      {"1,2,25\n60,50,200\n", false},
      {"1,2,2.5\n60,50,200,4\n", false},
      {"1,2,99999999999\n60,50,200,4\n", false},
  };
  for (const Case& c : cases) {
    CSteelData d = Held();
    EXPECT_EQ(Load(d, c.text), c.taken ? 1 : 0) << c.text;
    if (c.taken) {
      EXPECT_EQ(d.m_nIndex, 1) << c.text;
      EXPECT_EQ(d.m_nDia, 25) << c.text;
      EXPECT_EQ(d.m_nLegs, 4) << c.text;
    } else {
      ExpectHeld(d, c.text);
    }
  }
}

TEST(SteelRecord, RandomBytesAndRandomNumbersAreRefused) {
  std::vector<std::string> inputs = suite_test::RandomInputs(5405u, 100, 200);
  const auto numbers = suite_test::RandomNumberLines(5406u, 100, 3);
  inputs.insert(inputs.end(), numbers.begin(), numbers.end());
  for (size_t i = 0; i < inputs.size(); ++i) {
    CSteelData d = Held();
    // Random digits may happen to form a valid record, so acceptance is no failure here.
    if (Load(d, inputs[i])) {
      // Two lines of seven whole numbers are a record; it must save as it reads.
      FILE* f = std::tmpfile();
      d.SaveData(f);
      std::rewind(f);
      CSteelData again;
      EXPECT_EQ(again.LoadData(f), 1) << "input " << i;
      std::fclose(f);
      EXPECT_EQ(again.m_nMaxDis, d.m_nMaxDis) << "input " << i;
    } else {
      ExpectHeld(d, "input " + std::to_string(i));
    }
  }
}
