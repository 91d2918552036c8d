// A table of what a structure can have: which values it refuses, and that a
// refusal names the field, the value and the bound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/inputlimits.h"

namespace {

struct Case {
  const char* what;
  CInputLimit row;
  bool holds;
};

const Case kCases[] = {
    {"a positive unit weight", Above("土的重度", 19, 0), true},
    {"a negative unit weight", Above("土的重度", -19, 0), false},
    {"a unit weight of 0 where 0 is open", Above("土的重度", 0, 0), false},
    {"a thickness of 0 where 0 is closed", AtLeast("厚度", 0, 0), true},
    {"a drawdown equal to its aquifer", AtMost("降深", 12, 12, "含水层厚度"), true},
    {"a drawdown beyond its aquifer", AtMost("降深", 20, 12, "含水层厚度"), false},
    {"a spacing equal to the width where it is open", Above("桩间距", 1.0, 1.0, "桩宽"), false},
    {"an angle inside its range", Within("内摩擦角", 35, 0, 90), true},
    {"an angle beyond its range", Within("内摩擦角", 210, 0, 90), false},
    {"not a number", Within("粘聚力", std::nan(""), 0, 1000), false},
    {"a bound below an upper one that is open", Below("倾角", 59.9, 60), true},
    {"an upper open bound reached", Below("倾角", 60, 60), false},
};

TEST(InputLimits, EveryRowRefusesWhatItsBoundsExclude) {
  for (const Case& c : kCases) {
    EXPECT_EQ(InputWithinLimit(c.row), c.holds) << c.what;
    const std::string why = FirstImpossibleInput({c.row}).GetString();
    EXPECT_EQ(why.empty(), c.holds) << c.what;
    if (!c.holds) {
      EXPECT_NE(why.find(c.row.field.GetString()), std::string::npos) << c.what << ": " << why;
    }
  }
}

TEST(InputLimits, TheFirstBrokenRowIsToldWithItsValueAndBound) {
  const CInputLimits table = {Above("土的重度", 19, 0), AtMost("降深", 20, 12, "含水层厚度"),
                              Above("桩间距", 0.5, 1.0, "桩宽")};
  const std::string why = FirstImpossibleInput(table).GetString();
  EXPECT_NE(why.find("降深"), std::string::npos) << why;
  EXPECT_NE(why.find("20.000"), std::string::npos) << why;
  EXPECT_NE(why.find("含水层厚度 12.000"), std::string::npos) << why;
  EXPECT_EQ(why.find("桩间距"), std::string::npos) << why;
  EXPECT_TRUE(FirstImpossibleInput({}).IsEmpty());
}

}  // namespace
