// One tab page of a calculation dialog: a child dialog over the dialog's page
// area that makes its grids over the item the dialog gave it and passes the
// grids' notifications on to the dialog, so the dialog rebuilds and redraws as
// if the grids were its own. A page never owns the item.
#pragma once

#include <algorithm>
#include <vector>

#include "dialogs/HuaPoTables.h"
#include "dialogs/KhzTables.h"
#include "dialogs/RowTables.h"
#include "mfc/gui/afxgui.h"

class CPinwallPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  // `area`: the page's rectangle in the dialog's client coordinates.
  CPinwallPage(UINT id, const CRect& area) : CDialog(id), m_area(area) {}
  // A grid over `rect`, given in the dialog's coordinates like the page itself. A place
  // reaching past the page ends at the page's edge, so the grid's last column and its
  // scroll bar stay in sight.
  void Host(CTableWnd* table, UINT id, const CRect& rect) {
    m_grids.push_back({table, id,
                       CRect(rect.left, rect.top, std::min(rect.right, m_area.right), std::min(rect.bottom, m_area.bottom))});
  }
  // A grid over a place of the page's template, in its dialog units.
  void HostAt(CTableWnd* table, UINT id, int x, int y, int cx, int cy) {
    const CRect r = CDialogLayout::Dlu(x, y, cx, cy);
    Host(table, id, CRect(r.left + m_area.left, r.top + m_area.top, r.right + m_area.left, r.bottom + m_area.top));
  }
  // A line of text on the page over `rect`, in the dialog's coordinates.
  void Note(UINT id, const char* text, const CRect& rect) { m_notes.push_back({id, text, rect}); }
  BOOL CreateOver(CWnd* dialog);
  void BuildLayout(CDialogLayout& l) override;
  void PlaceholdersAsButtons(CDialogLayout& l) const;
  BOOL OnInitDialog() override;
  void OnOK() override {}  // Enter in a grid does not close the dialog
  void OnCancel() override {}
  // A grid's notice that the input's structure changed (a count, a type, the intensity):
  // each kind of page fills again what depends on it and tells the dialog what the dialog
  // must rebuild. A plain page passes it on as it came.
  virtual LRESULT OnTableChanged(WPARAM wp, LPARAM lp) { return Forward(wp, lp); }
  // A cell button; only the pages whose grids carry one that the dialog answers pass it on.
  virtual LRESULT OnTableButton(WPARAM wp, LPARAM lp) { return ForwardButton(wp, lp); }
  LRESULT Forward(WPARAM wp, LPARAM lp);
  LRESULT ForwardSketch(WPARAM wp, LPARAM lp);
  LRESULT ForwardButton(WPARAM wp, LPARAM lp);
  virtual void UpdateTables();
  // Each grid in its placeholder's place, in the order Host was called.
  virtual void CreateTables();
  // The page's grids take the page's model just before their windows are made.
  virtual void BindTables() {}

 protected:
  struct Grid {
    CTableWnd* table;
    UINT id;
    CRect rect;
  };
  CRect Local(const CRect& r) const { return CRect(r.left - m_area.left, r.top - m_area.top, r.right - m_area.left, r.bottom - m_area.top); }
  struct Line {
    UINT id;
    const char* text;
    CRect rect;
  };
  CRect m_area;
  std::vector<Grid> m_grids;
  std::vector<Line> m_notes;
};

// The pages whose grids are made as windows of their own over the rectangle of their
// hidden, disabled placeholder buttons, rather than put in the placeholder's place.
class CPlacedGridPage : public CPinwallPage {
 public:
  using CPinwallPage::CPinwallPage;
  void BuildLayout(CDialogLayout& l) override;
  void CreateTables() override;
};

// The slope line with the thrust: a count of segments changes the segment rows and
// the thrust below them, a count of soil columns the thrust alone; anything else
// (a level, an angle) changes what the dialog shows, so the dialog hears of it.
// The pile takes the thrust on the pile, the walls the thrust on a wall; only the one
// the item's wall type takes is made and refreshed.
class CPagePoXianTuiLi : public CPlacedGridPage {
 public:
  explicit CPagePoXianTuiLi(const CRect& area) : CPlacedGridPage(125, area) {
    HostAt(&m_tabPoXianCanShu, 1020, 2, 4, 148, 86);
    HostAt(&m_tabPoXian, 1016, 2, 95, 166, 52);
  }
  static constexpr WPARAM kToDialog = 123;
  static constexpr UINT kThrustId = 1012;
  LRESULT OnTableChanged(WPARAM wp, LPARAM) override;
  LRESULT OnTableButton(WPARAM, LPARAM) override { return 0; }
  // The thrust in use takes its place when the template is laid out, the model set.
  void BuildLayout(CDialogLayout& l) override;
  void BindTables() override;
  void UpdateTables() override;
  CTableWnd& ThrustInUse();
  CDTQ_Base* m_pData = nullptr;  // the dialog's; set before the page is made
  CPoXianShuiWeiTableWnd m_tabPoXianCanShu;
  CPoMianXianDuanTableWnd m_tabPoXian;
  CZhuangTuiLiTableWnd m_tabZhuangTuiLi;
  CShengYuXiaHuaLiTableWnd m_tabTuiLi;
};

// The pile body over its embedded soil layers: a change of the layer count or the
// method changes the layer rows and nothing outside the page.
class CPageZhuangShen : public CPlacedGridPage {
 public:
  explicit CPageZhuangShen(const CRect& area) : CPlacedGridPage(139, area) {
    HostAt(&m_tabZhuangShen, 1099, 7, 0, 185, 151);
    HostAt(&m_tabTuCeng, 1101, 7, 155, 185, 59);
  }
  LRESULT OnTableChanged(WPARAM wp, LPARAM) override;
  void BindTables() override { m_tabZhuangShen.m_pData = m_tabTuCeng.m_pData = m_pData; }
  CDTQ_Base* m_pData = nullptr;
  CZhuangShenTableWnd m_tabZhuangShen;
  CZhuangTuCengTableWnd m_tabTuCeng;
};

// The pile-plate wall's pile beside its plate types over its soil layers: the
// plate-type count changes the plate and layer rows, the layer count the layers;
// none of it leaves the page.
class CPageZhuangBanZhuangShen : public CPlacedGridPage {
 public:
  explicit CPageZhuangBanZhuangShen(const CRect& area) : CPlacedGridPage(221, area) {
    // Beside the plate types the pile's form is narrow.
    m_tabZhuangShen.m_nCaptionWidth = 180, m_tabZhuangShen.m_nValueWidth = 100;
    HostAt(&m_tabZhuangShen, 1099, 0, 0, 101, 170);
    HostAt(&m_tabBan, 1100, 102, 0, 78, 170);
    HostAt(&m_tabTuCeng, 1101, 0, 171, 180, 48);
  }
  LRESULT OnTableChanged(WPARAM wp, LPARAM) override;
  LRESULT OnTableButton(WPARAM, LPARAM) override { return 0; }
  void BindTables() override { m_tabZhuangShen.m_pData = m_tabBan.m_pData = m_tabTuCeng.m_pData = m_pData; }
  CDTQ_Base* m_pData = nullptr;
  CZhuangBanZhuangShenTableWnd m_tabZhuangShen;
  CBanLeiXingTableWnd m_tabBan;
  CQianRuTuCengTableWnd m_tabTuCeng;
};

// The anchor count over the anchor rows: every change shows the rows of the new
// count, and the anchors move in the sketch.
class CPageMaoGan : public CPinwallPage {
 public:
  explicit CPageMaoGan(const CRect& area) : CPinwallPage(144, area) {
    HostAt(&m_tabMaoGanShu, 1107, 4, 6, 182, 13);
    HostAt(&m_tabMaoGan, 1108, 4, 24, 182, 185);
  }
  void BindTables() override { m_tabMaoGanShu.m_pData = m_tabMaoGan.m_pData = m_pData; }
  CDTQ_Base* m_pData = nullptr;
  CMaoGanShuTableWnd m_tabMaoGanShu;
  CMaoGanTableWnd m_tabMaoGan;
  // The template carries an "OK" and a "Cancel" of its own, hidden and disabled: Enter
  // and Esc on the page find a button that does nothing.
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  LRESULT OnTableChanged(WPARAM, LPARAM) override;
  LRESULT OnTableButton(WPARAM, LPARAM) override { return 0; }
};

// The physical parameters over the type's second grid: the intensity lives here,
// so after the page shows the change the dialog lists its tabs again.
// Piles and the pile-plate wall take the parameters over their bars, the masonry walls
// over their masonry: the wall type chooses the places and the one second grid made.
class CPageWuLiCanShu : public CPinwallPage {
 public:
  explicit CPageWuLiCanShu(const CRect& area) : CPinwallPage(126, area) {}
  LRESULT OnTableChanged(WPARAM, LPARAM) override;
  void BuildLayout(CDialogLayout& l) override;
  void BindTables() override {
    m_tabWuLi.m_pData = m_pData;
    m_tabZhongLiCaiLiao.m_pData = m_tabYuYingLiCaiLiao.m_pData = m_pData;
    m_tabZhuangBanPeiJin.m_pData = m_tabZhuangPeiJin.m_pData = m_pData;
  }
  // The second grid of the item's wall type; null for a type that has none.
  CTableWnd* SecondTable();
  // The placeholders the wall type put the second and the physical grid on (0 before the layout).
  UINT m_nSecondId = 0, m_nFirstId = 0;
  CDTQ_Base* m_pData = nullptr;  // the dialog's; set before the page is made
  CTianTuDiJiTableWnd m_tabWuLi;
  // Every wall type's second grid is made with the page; only the item's own gets a window.
  CWuGongQiTiTableWnd m_tabZhongLiCaiLiao;
  CWuGongQiTiTableWnd m_tabYuYingLiCaiLiao;
  CZhuangBanPeiJinTableWnd m_tabZhuangBanPeiJin;
  CZhuangPeiJinTableWnd m_tabZhuangPeiJin;
};

// The landslide's calculation parameters: the target and the back analysis open
// or close strength cells on the slip page, which the dialog shows again.
class CPageHuaPoCanShu : public CPlacedGridPage {
 public:
  explicit CPageHuaPoCanShu(const CRect& area) : CPlacedGridPage(229, area) {
    HostAt(&m_tabCanShu, 1018, 7, 3, 166, 218);
  }
  LRESULT OnTableChanged(WPARAM, LPARAM) override;
  LRESULT OnTableButton(WPARAM, LPARAM) override { return 0; }
  void BindTables() override { m_tabCanShu.m_pData = m_pData; }
  CHuaPo* m_pData = nullptr;  // the dialog's; set before the page is made
  CHuaPoCanShuTableWnd m_tabCanShu;
};

// The landslide's ground line with its loads: the segment count changes the
// segment and load rows, a segment's load count the load rows.
class CPageHuaPoXian : public CPlacedGridPage {
 public:
  explicit CPageHuaPoXian(const CRect& area) : CPlacedGridPage(226, area) {
    HostAt(&m_tabPoXianCanShu, 1020, 0, 0, 164, 23);
    HostAt(&m_tabPoXian, 1016, 0, 23, 166, 127);
    HostAt(&m_tabFuJiaLi, 1012, 0, 151, 166, 72);
  }
  LRESULT OnTableChanged(WPARAM wp, LPARAM) override;
  LRESULT OnTableButton(WPARAM, LPARAM) override { return 0; }
  void BindTables() override { m_tabPoXianCanShu.m_pData = m_tabPoXian.m_pData = m_tabFuJiaLi.m_pData = m_pData; }
  CHuaPo* m_pData = nullptr;
  CPoMianXianCanShuTableWnd m_tabPoXianCanShu;
  CPoMianXianTableWnd m_tabPoXian;
  CPoMianHeZaiTableWnd m_tabFuJiaLi;
};

// The landslide's slip surface: its segment count changes the segment rows; nothing
// of it leaves the page.
class CPageHuaMian : public CPinwallPage {
 public:
  explicit CPageHuaMian(const CRect& area) : CPinwallPage(228, area) {
    HostAt(&m_tabHuaMianCanShu, 1020, 0, 0, 164, 23);
    HostAt(&m_tabHuaMian, 1016, 0, 26, 183, 180);
  }
  LRESULT OnTableChanged(WPARAM wp, LPARAM) override;
  LRESULT OnTableButton(WPARAM, LPARAM) override { return 0; }
  void BindTables() override { m_tabHuaMianCanShu.m_pData = m_tabHuaMian.m_pData = m_pData; }
  CHuaPo* m_pData = nullptr;
  CHuaMianXianCanShuTableWnd m_tabHuaMianCanShu;
  CHuaMianXianTableWnd m_tabHuaMian;
};

// The landslide's water line: its segment count changes the segment rows.
class CPageShuiWeiMian : public CPinwallPage {
 public:
  explicit CPageShuiWeiMian(const CRect& area) : CPinwallPage(227, area) {
    HostAt(&m_tabShuiMianCanShu, 1020, 2, 0, 164, 23);
    HostAt(&m_tabShuiMian, 1016, 2, 27, 166, 191);
  }
  LRESULT OnTableChanged(WPARAM wp, LPARAM) override;
  LRESULT OnTableButton(WPARAM, LPARAM) override { return 0; }
  void BindTables() override { m_tabShuiMianCanShu.m_pData = m_tabShuiMian.m_pData = m_pData; }
  CHuaPo* m_pData = nullptr;
  CShuiMianXianCanShuTableWnd m_tabShuiMianCanShu;
  CShuiMianXianTableWnd m_tabShuiMian;
};

// A wall's body on its own template: its one grid, the wall's own, changes the sketch only.
template <class BodyTable>
class CWallBodyPage : public CPlacedGridPage {
 public:
  // The grid over placeholder 1018 at (x, y), cx by cy dialog units.
  CWallBodyPage(UINT templateId, const CRect& area, int x, int y, int cx, int cy) : CPlacedGridPage(templateId, area) {
    HostAt(&m_tabQiangShen, 1018, x, y, cx, cy);
  }
  LRESULT OnTableChanged(WPARAM, LPARAM) override { return 0; }
  LRESULT OnTableButton(WPARAM, LPARAM) override { return 0; }
  void BindTables() override { m_tabQiangShen.m_pData = m_pData; }
  CDTQ_Base* m_pData = nullptr;
  BodyTable m_tabQiangShen;
};

// The gravity wall's body.
class CPageZhongLiQiangShen : public CWallBodyPage<CZhongLiQiangShenTableWnd> {
 public:
  explicit CPageZhongLiQiangShen(const CRect& area) : CWallBodyPage(127, area, 7, 7, 151, 211) {}
};

// The prestressed-anchor wall's body.
class CPageYuYingLiQiangShen : public CWallBodyPage<CYuYingLiQiangShenTableWnd> {
 public:
  explicit CPageYuYingLiQiangShen(const CRect& area) : CWallBodyPage(142, area, 7, 11, 151, 201) {}
};
