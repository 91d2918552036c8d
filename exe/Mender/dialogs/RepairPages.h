// The six pages of the repair item's input dialog. Each page is a frameless
// child dialog over the dialog's page area: it holds its input tables, answers
// their neighbour notices and passes their item notice on to the dialog.
//
// Choices:
// - The dialog gives a page the item before it creates the page; the page
//   gives it to each table before the table's window exists.
// - A table takes the rectangle and id of a placeholder of its page; the
//   placeholder frame holds the table and so stays shown with it.
// - A neighbour notice refreshes only the table it names. The tables of the
//   pages behind follow the item when their page comes to the front, so an
//   edit never redraws tables nobody sees.
// - The pages keep the program's wide arrangement, two columns of tables side
//   by side, so that every list shows all its headings without a bar.
// - Enter and Esc typed in a page close nothing: the pages' OK and Cancel do
//   nothing.
#pragma once

#include <vector>

#include "dialogs/RepairGrid.h"
#include "dialogs/RepairPileTables.h"
#include "mfc/gui/afxgui.h"

class CRepairPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  struct Table {
    CTableWnd* grid;
    CRepairItem** item;  // the table's own item pointer
    UINT id;             // of the placeholder, and then of the table
    CRect rect;          // of the placeholder, in the page
  };
  CRepairPage(UINT idd, const char* title) : CDialog(idd), m_pTitle(title) {}

  // Builds the page over area (client coordinates of dialog); FALSE when it could not.
  BOOL CreateOver(CWnd* dialog, const CRect& area);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  // Every table of the page again, in the order the page holds them.
  void RefreshAll();
  const std::vector<Table>& Tables() const { return m_tables; }
  const char* Title() const { return m_pTitle; }
  LRESULT OnNeighbourChanged(WPARAM param, LPARAM);
  LRESULT OnItemChanged(WPARAM, LPARAM);

  CRepairItem* m_pItem = nullptr;

 protected:
  template <class Grid>
  void Hold(Grid& grid, UINT id, const CRect& rect) {
    m_tables.push_back({&grid, &grid.m_pItem, id, rect});
  }
  // The page's answer to a table's neighbour notice.
  virtual void OnNeighbour(int param) { (void)param; }
  // Tells the dialog that the item has changed.
  void TellItemChanged();

  const char* m_pTitle;
  std::vector<Table> m_tables;
  CRect m_area;
};

// 控制: the targets and measures, and the basic parameters that follow them.
class CRepairControlPage : public CRepairPage {
 public:
  enum { IDD = 229, IDC_CONTROL = 1019, IDC_BASIC = 1018 };
  CRepairControlPage();
  CRepairControlTable m_gridControl;
  CRepairBasicTable m_gridBasic;

 protected:
  void OnNeighbour(int param) override;
};

// 滑面: the slip line and the water line, each a count table over its segments.
class CRepairSlipPage : public CRepairPage {
 public:
  enum { IDD = 228, IDC_SLIP_COUNT = 1106, IDC_SLIP = 1107, IDC_WATER_COUNT = 1021, IDC_WATER = 1017 };
  CRepairSlipPage();
  CRepairSlipCountTable m_gridSlipCount;
  CRepairSlipTable m_gridSlip;
  CRepairWaterCountTable m_gridWaterCount;
  CRepairWaterTable m_gridWater;

 protected:
  void OnNeighbour(int param) override;
};

// 坡面: the slope line and the additional forces on its segments.
class CRepairSlopePage : public CRepairPage {
 public:
  enum { IDD = 226, IDC_SLOPE_COUNT = 1020, IDC_SLOPE = 1016, IDC_FORCE = 1012 };
  CRepairSlopePage();
  CRepairSlopeCountTable m_gridSlopeCount;
  CRepairSlopeTable m_gridSlope;
  CRepairForceTable m_gridForce;

 protected:
  void OnNeighbour(int param) override;
};

// 抗滑桩: the piles, their embedded layers and row factors, and the pile kinds behind "桩身参数".
class CRepairPilePage : public CRepairPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 139, IDC_PILE = 1099, IDC_SOIL = 1101, IDC_ROW_FACTOR = 1100, IDC_PILE_KINDS = 1109 };
  CRepairPilePage();
  void BuildLayout(CDialogLayout& l) override;
  // "桩身参数": the pile of a check, or the candidate kinds of the pile design.
  void OnPileKinds();
  CRepairPileTable m_gridPile;
  CRepairSoilLayerTable m_gridSoil;
  CRepairRowFactorTable m_gridRowFactor;

 protected:
  void OnNeighbour(int param) override;
};

// 反压码: the counter-pressure berm.
class CRepairBermPage : public CRepairPage {
 public:
  enum { IDD = 231, IDC_BERM = 1018 };
  CRepairBermPage();
  CRepairBermTable m_gridBerm;
};

// 刷方: the top cut and its line.
class CRepairCutPage : public CRepairPage {
 public:
  enum { IDD = 232, IDC_CUT = 1018, IDC_CUT_LINE = 1106 };
  CRepairCutPage();
  CRepairCutTable m_gridCut;
  CRepairCutLineTable m_gridCutLine;

 protected:
  void OnNeighbour(int param) override;
};
