// One tab page of a wall dialog: a child dialog over the dialog's page area that
// hosts the page's grids and passes their table and sketch notices on to the dialog,
// so the dialog rebuilds and redraws as if the grids were its own. A cell button's
// notice stays on the page: only a page that offers the button answers it.
#pragma once

#include <vector>

#include "dialogs/NailerTables.h"
#include "mfc/gui/afxgui.h"

class CNailerPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  // `area`: the page's rectangle in the dialog's client coordinates.
  CNailerPage(UINT id, const CRect& area) : CDialog(id), m_area(area) {}
  // A grid over `rect`, given in the dialog's coordinates like the page itself.
  void Host(CNailerTable* table, UINT id, const CRect& rect) { m_grids.push_back({table, id, rect}); }
  // Creates the page over its area of `dialog`.
  BOOL CreateOver(CWnd* dialog);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}      // Enter in a grid does not close the dialog
  void OnCancel() override {}
  LRESULT Forward(WPARAM wp, LPARAM lp);
  LRESULT ForwardSketch(WPARAM wp, LPARAM lp);
  // The page's rectangle in the dialog's client coordinates.
  const CRect& Area() const { return m_area; }

 private:
  struct Grid {
    CNailerTable* table;
    UINT id;
    CRect rect;
  };
  CRect m_area;
  std::vector<Grid> m_grids;
};
