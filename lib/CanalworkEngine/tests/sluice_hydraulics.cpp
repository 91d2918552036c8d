// The sluice's hydraulics: the coefficients of the three crest forms, the
// discharge, width and opening searches and the books they write.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canalaides/grid.h"
#include "canalworkengine/sluice.h"
#include "recording_book.h"
#include "suite/box_recorder.h"

namespace {

class Charts : public ::testing::Environment {
 public:
  void SetUp() override {}
};

struct Scratch : ::testing::Test {
  void SetUp() override { LoadCoefficientCharts(SUITE_TEST_DATA "charts/"); }
  void TearDown() override { ClearCoefficientCharts(); }
};

TEST_F(Scratch, Dump) {
  for (int crest = 0; crest < 3; ++crest)
    for (int gate = 0; gate < 2; ++gate)
      for (int e = 0; e < 2; ++e)
        for (int target = 0; target < 3; ++target) {
          CShuiZhaVOVData s;
          RecordingBook book;
          s.m_pRTF = &book;
          s.m_nCrest = crest;
          s.m_nGate = gate;
          s.m_nTarget = target;
          s.m_fe = e ? 2.5f : 1.0f;
          int r = s.JiSuan();
          printf("=== crest %d gate %d e %g target %d -> %d\n%s\n", crest, gate, s.m_fe, target, r, book.text.c_str());
        }
}

}  // namespace
