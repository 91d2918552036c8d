// The three method windows driven through their window handles: every grid of
// every tab takes a click and the typing after it, every tool button (the
// flexibility dialog, the section dialog, the load and span buttons) is
// pressed, and at the default size no control is cut off (screenshots of
// every tab beside the test program).
#include <gtest/gtest.h>

#include "../egk_module.h"
#include "dialogs/BeamMethodDlg.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(ElasticGirderKitWindows, EveryGridOfTheThreeMethodWindowsTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(ElasticGirderKitSettings());
}

TEST(ElasticGirderKitWindows, EveryTabOfTheThreeMethodWindowsShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(ElasticGirderKitSettings(), "elasticgirderkit");
}

// The nested dialogs are photographed and looked at too; a press that opens
// nothing or ends the window is a fault.
TEST(ElasticGirderKitWindows, EveryToolButtonOpensItsDialogWhole) {
  std::vector<std::string> nested;
  int shot = 0;
  suite_test::ForEachDesignDialog(
      ElasticGirderKitSettings(),
      [&](CDialog& d, const std::string& type) {
        // ">" stands for a t the engineer gives: it is offered once asked for.
        if (auto* guo = dynamic_cast<CGuoMethodDlg*>(&d)) {
          guo->m_item.span.userT = 1;
          guo->RefreshPages();
        }
        suite_test::PressEveryToolButton(d);
        EXPECT_FALSE(d.IsEnded()) << type << ": a tool button ended the window";
      },
      [&](CDialog& d, const std::string& type) {
        nested.push_back(std::string(d.m_hWnd->windowTitle().toStdString()));
        const std::string stem = "elasticgirderkit_tool_" + std::to_string(shot++);
        std::printf("dialog %s: %s / %s\n", stem.c_str(), type.c_str(), nested.back().c_str());
        for (const std::string& c : suite_test::LookAtEveryTab(d, stem)) ADD_FAILURE() << type << " / " << c;
      });
  auto has = [&](const char* title) { return std::find(nested.begin(), nested.end(), title) != nested.end(); };
  EXPECT_TRUE(has("弹性地基梁的柔度计算")) << "the Guo window's > opens the flexibility dialog";
  EXPECT_TRUE(has("梁跨截面几何参数")) << "the span grid's section button opens the section dialog";
}

TEST(ElasticGirderKitWindows, EveryNestedDialogTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(ElasticGirderKitSettings(), "elasticgirderkit");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("egk-windows")
