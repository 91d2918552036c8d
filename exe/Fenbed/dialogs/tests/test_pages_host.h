// Test support of the design-dialog pages: a host window that records what the
// pages send it, and a widening item made of two complex-dam items with the
// widening hooks the tables and pages read.
#pragma once

#include <memory>
#include <vector>

#include "dialog_test_host.h"
#include "dialogs/DesignPages.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "tables/WideningShape.h"

namespace pages_test {

using namespace dialogs_test;

struct Message {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

// The design dialog as the pages see it.
class HostWnd : public CWnd {
 public:
  std::vector<Message> got;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    if (message >= 0x1600 && message < 0x1700) {
      got.push_back({message, wp, lp});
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

// A widening item: the existing section is the item itself, the widened one a
// second item; form 0 rebuilds an existing embankment, 1 builds on sloping ground.
struct Widening {
  CComplexDamData item;
  CComplexDamData fresh;
  int active = 0;
  int form = 0;
  int kind = 0;
  Widening() {
    item.m_nItemType = kItemWidening;
    fresh.m_nItemType = kItemComplexDam;
  }
};

inline Widening*& CurrentWidening() {
  static Widening* w = nullptr;
  return w;
}

// Registers the hooks of w for the life of the scope.
class WideningScope {
 public:
  explicit WideningScope(Widening& w) {
    CurrentWidening() = &w;
    static const WideningTableHooks table = [] {
      WideningTableHooks h;
      h.activeEmbankment = [](CSoftSoilData*) { return CurrentWidening()->active; };
      h.constructionForm = [](CSoftSoilData*) { return CurrentWidening()->form; };
      h.newEmbankment = [](CSoftSoilData*) -> CSoftSoilData* { return &CurrentWidening()->fresh; };
      h.treatmentMode = [](CSoftSoilData*) { return 1; };
      return h;
    }();
    static const WideningShapeHooks shape = [] {
      WideningShapeHooks h;
      h.setActiveEmbankment = [](CSoftSoilData*, int i) { CurrentWidening()->active = i; };
      h.constructionForm = [](CSoftSoilData*) { return &CurrentWidening()->form; };
      h.embankmentKind = [](CSoftSoilData*) { return &CurrentWidening()->kind; };
      return h;
    }();
    m_oldTable = SetWideningTableHooks(&table);
    m_oldShape = SetWideningShapeHooks(&shape);
  }
  ~WideningScope() {
    SetWideningTableHooks(m_oldTable);
    SetWideningShapeHooks(m_oldShape);
    CurrentWidening() = nullptr;
  }

 private:
  const WideningTableHooks* m_oldTable;
  const WideningShapeHooks* m_oldShape;
};

class PageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create(nullptr, "设计", WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
    host.m_hWnd->show();
  }
  void TearDown() override { host.DestroyWindow(); }
  // Binds the page to item and creates it on the host.
  template <class Page>
  void Open(Page& page, CSoftSoilData* item) {
    page.m_pItem = item;
    ASSERT_TRUE(page.Create(&host));
    page.MoveWindow(0, 0, 820, 340);
    page.ShowWindow(SW_SHOW);
  }

 public:
  HostWnd& HostWindow() { return host; }
  HostWnd host;
};

// wParam of a cell-button message: the row in the high word, the column in the low word.
inline WPARAM CellWp(int row, int column) { return static_cast<WPARAM>(row) * 65536 + static_cast<WPARAM>(column); }

// A grid with a window that is shown inside its page.
inline bool Visible(CTableWnd& t) { return t.m_hWnd && !t.m_hWnd->isHidden(); }

}  // namespace pages_test
