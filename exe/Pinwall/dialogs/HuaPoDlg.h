// The landslide thrust dialog: the landslide's sketch beside four tabbed pages
// of grids (parameters, ground line with its loads, slip surface, water line)
// and the item's commands (read and save a data file, calculate, the results,
// the template library).
//
// Choices:
// - Every grid edits the landslide in place, so Esc leaves the landslide with
//   those edits (the dispatch saves it); only the description waits for "返回".
// - "计算" refuses data the calculation cannot take, naming the field, before
//   anything is written. The run writes the sketch, the book and the curve into
//   a staging folder; they replace the item's previous results only when the
//   run came to its end. A failed run leaves the dialog open.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "dialogs/HuaPoTables.h"
#include "dialogs/ItemDlg.h"
#include "dialogs/PinwallPage.h"
#include "dialogs/RowTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class CDlgHuaPoJiSuan : public CPinwallItemDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 225, IDC_CALC = 1024, IDC_CARRY = 1110, IDC_CARRY_BOX = 1111, IDC_GIVEN = 1021, IDC_SEARCH = 1022, IDC_TARGET_BOX = 1026,
    IDC_GRID = 1100  // the grids' placeholders: IDC_GRID + 3 * page + slot
  };
  enum Page { kParameters, kGround, kSlip, kWater, kPages };
  static constexpr int kSlots = 3;
  // The explanatory pictures: the ground line has its own, every other page the general one.
  static constexpr int kPictureGeneral = 196, kPictureGround = 197;

  // `baseName`: the item's base name ("&VAV_0001"), from which its result names come.
  CDlgHuaPoJiSuan(CHuaPo& data, const std::string& baseName, CWnd* parent = nullptr);
  ~CDlgHuaPoJiSuan() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnCarryStrength();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnTableUpdate(WPARAM, LPARAM);

  void ShowPage(int page);
  // The picture of the chosen tab: the ground line's own, or the general one.
  void UpdatePicture();
  void UpdateAllPages();
  CTableWnd* PageTable(int page, int slot);
  static UINT GridId(int page, int slot) { return UINT(IDC_GRID + kSlots * page + slot); }

  CHuaPo& m_data;
  int m_nPicture = kPictureGeneral;
  CEnTabCtrl m_tab;
  // The pages, each with its grids, in tab order.
  CPageHuaPoCanShu m_pageCanShu;
  CPageHuaPoXian m_pagePoXian;
  CPageHuaMian m_pageHuaMian;
  CPageShuiWeiMian m_pageShuiWeiMian;
  const std::array<CPinwallPage*, kPages> m_pages{&m_pageCanShu, &m_pagePoXian, &m_pageHuaMian, &m_pageShuiWeiMian};
  std::unique_ptr<CBase_SGT> m_pPicture;  // the explanatory picture: it outlives its pane
  CDxfWnd m_pictureWnd;

 private:
  void ShowReadItem() override;
  void DrawSketch(CBase_SGT& canvas) override;
  // Runs the calculation into the item's results; false when it was refused or failed.
  bool Calculate();
};

// Runs the dialog on the landslide whose results go under baseName.
int RunHuaPoDialog(CHuaPo& data, const std::string& baseName, CWnd* owner);

// The landslide's calculation under its result names in the work folder: the
// sketch, the book with its pictures and the curve under the sketch. The reason
// it was refused or failed, or empty when the new results replaced the old.
CString CalculateLandslide(CHuaPo& m);
