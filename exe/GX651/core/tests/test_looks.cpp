// The colour, link and zoom rules of the shell's buttons and boxes.
#include <gtest/gtest.h>

#include "ShellCore.h"

using gx651::Rgb;
using gx651::WindowRect;

TEST(ButtonLooks, ColourShiftStopsAtTheFirstChannelToReachItsEnd) {
  struct Case {
    Rgb in;
    int offset;
    Rgb out;
  } cases[] = {
      {{240, 240, 240}, 30, {255, 255, 255}}, {{20, 100, 200}, -30, {0, 80, 180}},
      {{10, 20, 250}, 30, {15, 25, 255}},     {{100, 150, 200}, 0, {100, 150, 200}},
      {{100, 150, 200}, 300, {100, 150, 200}},  // outside -255..255: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(gx651::ShiftColor(c.in, c.offset), c.out) << c.offset;
  EXPECT_EQ(gx651::GrayLevel({100, 150, 200}), 140);
  EXPECT_EQ(gx651::GrayLevel({0, 1, 0}), 0) << "truncated, not rounded";
}

TEST(ButtonLooks, LinkKeepsAtMost259BytesAndWholeCharacters) {
  EXPECT_EQ(std::string(gx651::KeepLink(std::string(300, 'a').c_str()).GetString()), std::string(259, 'a'));
  // 258 ASCII bytes and a three-byte character that would cross the limit.
  const std::string cut = std::string(258, 'a') + "表";
  EXPECT_EQ(std::string(gx651::KeepLink(cut.c_str()).GetString()), std::string(258, 'a'));
  EXPECT_EQ(std::string(gx651::KeepLink(nullptr).GetString()), "");
}

int Seven() { return 7; }

TEST(ZoomBox, CollapsedRectanglesByEffect) {
  const WindowRect r{100, 50, 200, 80};  // l 100, t 50, r 300, b 130
  struct Case {
    int effect;
    WindowRect out;
  } cases[] = {
      {1, {200, 90, 1, 1}},   {2, {100, 50, 1, 1}},   {3, {300, 50, 1, 1}}, {4, {100, 130, 1, 1}},
      {5, {300, 130, 1, 1}},  {6, {100, 50, 1, 80}},  {7, {100, 50, 200, 1}}, {8, {299, 50, 1, 80}},
      {9, {100, 129, 200, 1}}, {10, {107, 57, 1, 1}}, {0, {15, 35, 1, 1}},   {11, {15, 35, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(gx651::CollapsedRect(c.effect, r, 15, 35, Seven), c.out) << c.effect;
  // A window of no width is its own rectangle, with no division by its size.
  const WindowRect empty{10, 10, 0, 40};
  EXPECT_EQ(gx651::CollapsedRect(10, empty, 0, 0, Seven), empty);
}

TEST(ZoomBox, FramesRunFromTheStartAndNeverDrawTheTarget) {
  const WindowRect a{15, 35, 1, 1}, b{115, 235, 201, 101};
  EXPECT_EQ(gx651::ZoomFrame(a, b, 0, 25), a);
  // Halfway: left 65, top 135, right 16 + 0.5 * 300 = 166, bottom 36 + 0.5 * 300 = 186.
  EXPECT_EQ(gx651::ZoomFrame(a, b, 12, 24), (WindowRect{65, 135, 101, 51}));
  const WindowRect last = gx651::ZoomFrame(a, b, 24, 25);
  EXPECT_NE(last, b);
  EXPECT_LT(last.x, b.x);
}
