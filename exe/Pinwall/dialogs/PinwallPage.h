// One tab page of a calculation dialog: a child dialog over the dialog's page
// area that hosts the page's grids and passes the
// grids' notifications on to the dialog, so the dialog rebuilds and redraws as
// if the grids were its own.
#pragma once

#include <vector>

#include "dialogs/HuaPoTables.h"
#include "mfc/gui/afxgui.h"

class CPinwallPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  // `area`: the page's rectangle in the dialog's client coordinates.
  CPinwallPage(UINT id, const CRect& area) : CDialog(id), m_area(area) {}
  // A grid over `rect`, given in the dialog's coordinates like the page itself.
  void Host(CTableWnd* table, UINT id, const CRect& rect) { m_grids.push_back({table, id, rect}); }
  // A line of text on the page over `rect`, in the dialog's coordinates.
  void Note(UINT id, const char* text, const CRect& rect) { m_notes.push_back({id, text, rect}); }
  BOOL CreateOver(CWnd* dialog);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}  // Enter in a grid does not close the dialog
  void OnCancel() override {}
  LRESULT Forward(WPARAM wp, LPARAM lp);
  LRESULT ForwardSketch(WPARAM wp, LPARAM lp);
  LRESULT ForwardButton(WPARAM wp, LPARAM lp);
  void UpdateTables();

 protected:
  struct Grid {
    CTableWnd* table;
    UINT id;
    CRect rect;
  };
  const std::vector<Grid>& Grids() const { return m_grids; }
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
