#include <gtest/gtest.h>

#include <string>

#include "settlement/NumberChar.h"

TEST(NumberChar, DigitsPointAndRepeat) {
  for (char c : std::string("0123456789.*")) EXPECT_EQ(IsNumberChar(c), 1) << c;
  for (char c : std::string("-+eE ,a\n")) EXPECT_EQ(IsNumberChar(c), 0) << c;
  EXPECT_EQ(IsNumberChar('\0'), 0);
}
