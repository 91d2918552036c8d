#include <gtest/gtest.h>

#include <vector>

#include "mfc/msgbox.h"

TEST(MessageBox, ScriptedAnswersReplaceTheConsole) {
  std::vector<std::string> asked;
  auto old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    asked.push_back(text.GetString());
    return IDNO;
  });
  EXPECT_EQ(AfxMessageBox("删除项目?", MB_YESNO), IDNO);
  SetMessageBoxHandler(old);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "删除项目?");
}

TEST(MessageBox, ConsoleAnswersTheDefaultButton) {
  SetMessageBoxHandler(nullptr);
  struct Case { UINT type; int answer; };
  for (Case c : {Case{MB_OK, IDOK}, Case{MB_YESNO, IDYES}, Case{MB_YESNO | MB_DEFBUTTON2, IDNO},
                 Case{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL}, Case{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}})
    EXPECT_EQ(DefaultMessageBoxAnswer(c.type), c.answer) << c.type;
}

