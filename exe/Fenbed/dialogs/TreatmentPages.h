// The treatment-selection pages: check boxes that switch the ground treatments
// and embankment measures of an item on and off, with the embankment geometry
// grid. CTreatmentPage (126) serves the subgrade dialogs, CDamTreatmentPage
// (228, tab "基本") the dam dialogs and the widening dialog.
//
// A box writes its flag into the item at once; switching a measure on switches
// off the measures that cannot be combined with it (TreatmentExclusions), then
// the host is told with WM_ITEMDATA_CHANGED code 5 (102 for the berm box of
// page 126) and shows or hides the measure pages.
//
// Choices:
// - The item keeps no flag of the prestressed hollow square piles; their box
//   (hidden on both pages) is kept in the page's own value, which the exclusion
//   rules set like the item's flags.
#pragma once

#include "dialogs/DesignPages.h"

// The boxes, in the order of the flags they edit.
enum TreatmentBox {
  kBoxShallow = 0,     // 1106
  kBoxCushion,         // 1107
  kBoxBerm,            // 1109
  kBoxReinforced,      // 1111
  kBoxSurcharge,       // 1113
  kBoxDrains,          // 1114
  kBoxGranular,        // 1115
  kBoxCementSoil,      // 1116
  kBoxVacuum,          // 1117
  kBoxRigid,           // 1118
  kBoxHollowSquare,    // 1119
  kTreatmentBoxCount
};
// The control id of a box.
UINT TreatmentBoxId(int box);

// The flags of an item the boxes edit (the hollow square piles: hollow).
struct TreatmentFlags {
  int value[kTreatmentBoxCount] = {};
};
TreatmentFlags ReadTreatmentFlags(const CSoftSoilData* item, int hollow);
void WriteTreatmentFlags(CSoftSoilData* item, const TreatmentFlags& f, int* hollow);
// The flags after box `box` has been given `value` (0 or 1), exclusions
// applied; reinforced on also clears the item's EPS and foamed-soil flags
// (WriteTreatmentFlags does not: the page clears them).
TreatmentFlags ApplyTreatmentBox(TreatmentFlags f, int box, int value);

class CTreatmentPageBase : public CSoftSoilPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_TABLE = 1018, IDC_GROUP = 1153 };
  explicit CTreatmentPageBase(UINT templateId) : CSoftSoilPage(templateId) {}

  int m_bBox[kTreatmentBoxCount] = {};  // the box values (data exchange)
  int m_bHollowSquare = 0;              // the hollow square piles (not in the item)

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  // The command of a box: the flag takes the box's value, the exclusions follow,
  // the host hears of it. Nothing when the flag already holds the value.
  void OnBox(int box);
  // The item the boxes edit.
  virtual CSoftSoilData* Item() const { return m_pItem; }
  virtual CTableWnd* Grid() = 0;

 protected:
  void ReadItem();
  virtual WPARAM CodeOf(int box) const { (void)box; return kPageCodeTreatment; }
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;

 private:
  void OnShallow() { OnBox(kBoxShallow); }
  void OnCushion() { OnBox(kBoxCushion); }
  void OnBerm() { OnBox(kBoxBerm); }
  void OnReinforced() { OnBox(kBoxReinforced); }
  void OnSurcharge() { OnBox(kBoxSurcharge); }
  void OnDrains() { OnBox(kBoxDrains); }
  void OnGranular() { OnBox(kBoxGranular); }
  void OnCementSoil() { OnBox(kBoxCementSoil); }
  void OnVacuum() { OnBox(kBoxVacuum); }
  void OnRigid() { OnBox(kBoxRigid); }
  void OnHollowSquare() { OnBox(kBoxHollowSquare); }
};

// Dialog 126 (subgrade dialogs) with the embankment geometry grid.
class CTreatmentPage : public CTreatmentPageBase {
 public:
  enum { IDD = 126 };
  CTreatmentPage();
  CEmbankmentTable m_Table;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  CTableWnd* Grid() override { return &m_Table; }

 protected:
  WPARAM CodeOf(int box) const override { return box == kBoxBerm ? kPageCodeBerm : kPageCodeTreatment; }
};

// Dialog 228 (dam dialogs and widening dialog) with the dam geometry grid and
// the water-level button 1140 of widening items.
class CDamTreatmentPage : public CTreatmentPageBase {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 228, IDC_FLYASH = 1108, IDC_WATER = 1140 };
  CDamTreatmentPage();
  CTreatmentTable m_Table;
  CSoftSoilData* m_pActiveItem = nullptr;  // optional; when set, OnInitDialog takes it as the item

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  CTableWnd* Grid() override { return &m_Table; }
  // Command 1140: the water-level dialog on a widening item.
  void OnWaterLevel();
  // Shows button 1140 when the item is a widening item whose embankment kind is above 1.
  void ShowWaterButton();
};
