// The calculation of a data set: the input check, the book and the stress grid.
#include <gtest/gtest.h>

#include "dam_data.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

namespace {
struct WorkRun {
  suite_test::TempDir dir{"damweight_calc"};
  CString held = G_strWorkPath;
  std::vector<std::string> boxes;
  MessageBoxHandler previous;
  WorkRun() {
    G_strWorkPath = dir.Folder().c_str();
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.GetString());
      return IDOK;
    });
  }
  ~WorkRun() {
    G_strWorkPath = held;
    SetMessageBoxHandler(previous);
  }
};
}  // namespace

TEST(DamCalculate, WritesTheBookAndTheStressGrid) {
  WorkRun run;
  CDamItem item;
  item.SetFileName("坝A");
  ASSERT_EQ(item.m_ElectricData.Calculate(), 1);
  EXPECT_TRUE(run.boxes.empty());
  const std::string book = suite_test::ReadFile(run.dir.File("坝A_JG.RTF"));
  ASSERT_FALSE(book.empty());
  EXPECT_NE(book.find("{\\rtf"), std::string::npos);
  EXPECT_NE(book.find("-18.000"), std::string::npos);  // the heel of the base in the stress tables
  EXPECT_FALSE(suite_test::ReadFile(run.dir.File("坝A_ylyt.txt")).empty());
  EXPECT_EQ(item.m_ElectricData.m_pReport, nullptr);
}

TEST(DamCalculate, InputThatFailsItsCheckIsShownAndWritesNothing) {
  WorkRun run;
  CDamItem item;
  item.SetFileName("坝B");
  suite_test::WriteFile(run.dir.File("坝B_JG.RTF"), "earlier book");
  item.m_ElectricData.m_fDamHeight = 75;  // the layers still sum to 70
  EXPECT_EQ(item.m_ElectricData.Calculate(), 0);
  ASSERT_EQ(run.boxes.size(), 1u);
  EXPECT_EQ(run.boxes[0], "坝体高度与坝体各分层厚度不一致!");
  EXPECT_EQ(suite_test::ReadFile(run.dir.File("坝B_JG.RTF")), "earlier book");
  EXPECT_TRUE(suite_test::ReadFile(run.dir.File("坝B_ylyt.txt")).empty());
}
