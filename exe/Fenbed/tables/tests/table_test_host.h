// Test support of the input tables: one offscreen application, a page that
// records the table messages and refreshes its tables on 0x1601 as the pages
// do, and small helpers to find rows and type into cells.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tables/InputTables.h"

namespace tables_test {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!getenv("XDG_RUNTIME_DIR")) {
      char tmpl[] = "/tmp/fenbed-tables-XXXXXX";
      if (mkdtemp(tmpl)) {
        setenv("XDG_RUNTIME_DIR", tmpl, 1);
        m_dir = tmpl;
      }
    }
    static int argc = 1;
    static char name[] = "fenbed_tables_test";
    static char* argv[] = {name, nullptr};
    m_app = new QApplication(argc, argv);
  }
  void TearDown() override {
    delete m_app;
    std::error_code ec;
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
  }

 private:
  QApplication* m_app = nullptr;
  std::string m_dir;
};

inline ::testing::Environment* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

struct Message {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

// A page: records what its tables send and refreshes every table on 0x1601.
class PageWnd : public CWnd {
 public:
  std::vector<Message> got;
  std::vector<CTableWnd*> tables;
  std::function<void()> onRefresh;  // runs after the page refreshed its tables
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    if ((message >= 0x1600 && message < 0x1700) || message == WM_COMMAND) {
      got.push_back({message, wp, lp});
      if (message == WM_TABLE_REFRESH) {
        for (CTableWnd* t : tables) t->UpdateTable();
        if (onRefresh) onRefresh();
      }
      return 0;
    }
    return CWnd::WindowProc(message, wp, lp);
  }
  int Count(UINT message, long wp = -1) const {
    int n = 0;
    for (const Message& m : got) n += m.msg == message && (wp < 0 || m.wp == static_cast<WPARAM>(wp));
    return n;
  }
  void Clear() { got.clear(); }
};

// Counts the builds of a cell-list table.
template <class T>
class Counted : public T {
 public:
  int builds = 0;
  int ReSetCellData() override {
    ++builds;
    return T::ReSetCellData();
  }
};

// The first row whose caption (column 1) is text; 0 when there is none.
inline int RowOf(CTableWnd& t, const char* text) {
  for (int r = 1; r <= t.GetHangNum(); ++r)
    if (t.GetHangLieString(r, 1) == text) return r;
  return 0;
}

inline std::string Text(CTableWnd& t, int hang, int lie) { return t.GetHangLieString(hang, lie).GetString(); }

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0));
    page.m_hWnd->show();
  }
  void TearDown() override { page.DestroyWindow(); }
  // Creates the table window on the page; it joins the page's refresh.
  void Place(CTableWnd& t, int top = 10, int height = 300) {
    ASSERT_TRUE(t.Create(CRect(10, top, 650, top + height), &page, 1000 + static_cast<UINT>(page.tables.size())));
    page.tables.push_back(&t);
  }
  // Clicks a cell, types over the edit box and presses Enter, as the engineer does.
  void Type(CTableWnd& t, int hang, int lie, const char* text) {
    t.MoveEdit(hang, lie);
    auto* edit = qobject_cast<QLineEdit*>(t.GetEditWidget());
    ASSERT_NE(edit, nullptr) << "no edit box on " << hang << "," << lie;
    edit->selectAll();
    if (!*text) QTest::keyClick(edit, Qt::Key_Backspace);  // emptied
    QTest::keyClicks(edit, QString::fromUtf8(text));
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Types a value the cell must refuse: it keeps its text and one message says
  // why; answers that message ("" when none or more were shown).
  std::string TypeRefused(CTableWnd& t, int hang, int lie, const char* text) {
    const std::string before = t.GetHangLieString(hang, lie).GetString();
    std::vector<std::string> said;
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString& m, const CString&, UINT) {
      said.push_back(m.GetString());
      return static_cast<int>(IDOK);
    });
    Type(t, hang, lie, text);
    SetMessageBoxHandler(old);
    EXPECT_EQ(std::string(t.GetHangLieString(hang, lie).GetString()), before) << text << " was taken";
    EXPECT_EQ(said.size(), 1u) << text << ": a refusal says why, once";
    return said.size() == 1 ? said[0] : std::string();
  }
  PageWnd page;
};

}  // namespace tables_test
