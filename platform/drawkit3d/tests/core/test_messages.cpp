#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMessageLog();
    SetJsxxVisible(FALSE);
    JS_ERROR_CODE = 0;
  }
  void TearDown() override { SetJsMessageSink(nullptr); }
};

struct LevelCase {
  int level;
  const char* text;
  size_t lines;       // lines the call adds to the log
  bool visible;       // window visible afterwards
  int errorCode;      // JS_ERROR_CODE afterwards
};

const LevelCase kLevels[] = {
    {0, " ", 0, true, 0},            // show the window
    {0, "", 0, true, 0},             // the other callers' way of showing it
    {0, "计算开始", 1, false, 0},
    {101, "系数超出范围, 取 1.0", 1, false, 0},
    {201, "数据错误", 1, false, 0},
    {300, "输入错误", 1, false, 0},
    {301, "内存不足", 1, false, 301},
    {303, "超出范围", 1, false, 303},
    {307, "剖分失败", 1, false, 307},
    {308, "数组越界", 1, false, 308},
    {-2, "第一阶段", 1, false, 0},
    {-9999, " ", 1, false, 0},
    {-1111, "", 1, false, 0},
    {-6666, "255", 0, false, 0},
    {-8888, "FALSE", 0, false, 0},
};

class MessageLevels : public Messages, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MessageLevels, LinesVisibilityAndErrorCode) {
  const LevelCase& c = GetParam();
  tell_error(c.level, c.text);
  EXPECT_EQ(MessageLog().size(), c.lines);
  EXPECT_EQ(IsJsxxVisible() != FALSE, c.visible);
  EXPECT_EQ(JS_ERROR_CODE, c.errorCode);
  if (c.lines == 1) {
    EXPECT_EQ(MessageLog()[0].level, c.level);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MessageLevels, ::testing::ValuesIn(kLevels));

TEST_F(Messages, ColourSwitchIsStoredWithEachLine) {
  tell_error(0, "普通");
  tell_error(-6666, "255");
  tell_error1(0, "配筋率%.2f%%超限", 2.5);
  tell_error(-6666, "3289855");
  tell_error(0, "提示");
  tell_error(-6666, "0");
  tell_error(0, "普通");
  auto log = MessageLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].colour, 0u);
  EXPECT_EQ(log[1].colour, 255u);
  EXPECT_EQ(log[1].text, "配筋率2.50%超限");
  EXPECT_EQ(log[2].colour, 3289855u);
  EXPECT_EQ(log[3].colour, 0u);
}

TEST_F(Messages, SilencedStretchesNestAndStillSetTheErrorCode) {
  tell_error(-8888, "FALSE");
  tell_error(0, "试算 1");
  tell_error(-8889, "FALSE");  // a matrix dump inside a trial loop
  tell_error1(0, "%15.5e", 1.0);
  tell_error(-8889, "TRUE");
  tell_error(0, "试算 2");
  tell_error(301, "越界");
  tell_error(-8888, "TRUE");
  tell_error(-8888, "TRUE");  // an unmatched end does not open a later silence
  tell_error(0, "结束");
  auto log = MessageLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "越界");  // the reason the run stops is never silenced
  EXPECT_EQ(log[1].text, "结束");
  EXPECT_EQ(JS_ERROR_CODE, 301);
  EXPECT_FALSE(IsMessageSilenced());
}

TEST_F(Messages, ClearEmptiesTheLogAndTellsTheSink) {
  std::vector<JsMessageEvent> events;
  std::vector<std::string> texts;
  SetJsMessageSink([&](JsMessageEvent e, const JsMessage& m) {
    events.push_back(e);
    texts.push_back(m.text.str());
  });
  tell_error(0, " ");
  tell_error2(7, "%.3f,%.3f\n", 1.0, 2.0);
  tell_error(-8899, "");
  Show_JsProgress(140);
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_EQ(JsProgress(), 100);
  const std::vector<JsMessageEvent> want = {JsMessageEvent::Show, JsMessageEvent::Line, JsMessageEvent::Clear,
                                            JsMessageEvent::Progress};
  EXPECT_EQ(events, want);
  EXPECT_EQ(texts[1], "1.000,2.000");  // the trailing line break is not part of the line
}

TEST_F(Messages, QuestionRefusedSetsTheErrorCode) {
  auto old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDCANCEL; });
  tell_error1(1206, "锚杆%d起始端不在剖分区域内，\n如确定，锚杆将忽略", 3);
  EXPECT_EQ(JS_ERROR_CODE, 1206);
  JS_ERROR_CODE = 0;
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  tell_error1(1206, "锚杆%d末端不在剖分区域内，\n如确定，锚杆将忽略", 3);
  EXPECT_EQ(JS_ERROR_CODE, 0);
  SetMessageBoxHandler(old);
}

}  // namespace
