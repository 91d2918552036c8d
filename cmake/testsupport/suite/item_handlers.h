// The handlers a program's own frame keeps for its item types' commands: each command is the
// frame's own, reaches the handler of its type and runs the dispatch of that type.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/mainframe.h"
#include "framework/templates.h"
#include "suite/box_recorder.h"

namespace suite_test {

template <class Frame>
struct ItemHandler {
  const char* name;
  void (Frame::*handler)();
  int type;  // the index of the type in the program's settings
};

// With the types' design dialogs taken away, a dispatch tells which type it ran by the box that
// names the type's missing dialog; the dialogs are put back afterwards.
template <class Frame>
void ExpectItemHandlers(CModuleSettings& m, const std::vector<ItemHandler<Frame>>& handlers) {
  std::vector<std::function<int(CJsBaseData&, CWnd*)>> dialogs;
  for (auto& row : m.types) dialogs.push_back(row.ops ? std::exchange(row.ops->designDialog, nullptr) : nullptr);
  struct Restore {
    CModuleSettings& m;
    std::vector<std::function<int(CJsBaseData&, CWnd*)>>& dialogs;
    ~Restore() {
      for (size_t i = 0; i < dialogs.size(); ++i)
        if (m.types[i].ops) m.types[i].ops->designDialog = dialogs[i];
    }
  } restore{m, dialogs};
  auto frame = std::make_unique<Frame>();
  for (const auto& h : handlers) {
    SCOPED_TRACE(h.name);
    ASSERT_LT(h.type, static_cast<int>(m.types.size()));
    const UINT command = m.types[h.type].command;
    const std::string told = "“" + std::string(m.types[h.type].name.GetString()) + "”";
    EXPECT_TRUE(frame->HasCommandHandler(command)) << "the frame's own map holds command " << command;
    for (bool byCommand : {false, true}) {
      BoxRecorder boxes;
      if (byCommand)
        EXPECT_TRUE(frame->OnCmdMsg(command, CN_COMMAND, nullptr));
      else
        ((*frame).*(h.handler))();
      ASSERT_EQ(boxes.texts.size(), 1u) << (byCommand ? "by the command" : "by the handler");
      EXPECT_EQ(boxes.texts[0].rfind(told, 0), 0u) << boxes.texts[0];
    }
  }
}

// A new item's start data come through the program frame's own template member: the template
// choice of the item's type opens, and a cancelled choice gives 0.
template <class Frame>
void ExpectTemplateChoiceOfNewItems(CModuleSettings& m, int (Frame::*own)(int)) {
  auto frame = std::make_unique<Frame>();
  for (int t = 0; t < m.typeCount; ++t) {
    SCOPED_TRACE(t);
    std::vector<int> choices;
    ModalHook old = SetModalHook([&](CDialog& d) {
      if (auto* c = dynamic_cast<CTemplateChoiceDlg*>(&d)) choices.push_back(c->m_nType);
      return static_cast<int>(IDCANCEL);
    });
    struct Restore {
      ModalHook& old;
      ~Restore() { SetModalHook(old); }
    } restore{old};
    EXPECT_EQ(((*frame).*own)(t), 0);
    EXPECT_EQ(choices, std::vector<int>{t});
  }
}

}  // namespace suite_test
