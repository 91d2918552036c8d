// The two grids of the soil-sample dialog: the samples of one soil layer with
// their indices, and the compression-test levels of the sample in work.
//
// Choices:
// - The level count is held within 2 to 16 (2 to 15 for the modulus and
//   coefficient methods); the level values beyond the 16 test levels are never shown.
#pragma once

#include "tables/InputTables.h"

// One row per sample of the layer.
class CSoilSampleTable : public CInputEasyTable {
 public:
  CFenbedTuCeng* m_pLayer = nullptr;  // the layer whose samples are shown; set by the dialog

  int ReSetCellData() override;
  CString GetHangLieTiShi(int hang, int lie) override;
  COLORREF GetHangLieTextColor(int hang, int lie) override;
  // Whether the current methods leave column lie unused (drawn grey).
  int IsGreyColumn(int lie);
};

// The compression-test levels of one sample: level, pressure, void ratio and,
// for the modulus and coefficient methods, the value between two levels.
class CSampleResultTable : public CInputRowTable {
 public:
  CSoftSoilData* m_pData = nullptr;
  CFenbedTuCengSample* m_pSample = nullptr;  // the sample shown; set by the dialog

  void InitialAllData() override;
  int UseCombo(int, int) override { return 0; }
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  // The results read their text themselves (an emptied cell is 0, letters are refused).
  int IsNumberCell(int, int) override { return 0; }
  CComboBox* GetComboPtr(int, int) override { return nullptr; }
  CString GetComboText(int, int, int) override { return CString(); }
  // The title picture of the settlement method.
  int TitleBitmap() const;

 private:
  int Levels() const;
  int Method() const;
};

// Secondary consolidation is computed for the item (the formula total-settlement
// method without vacuum preloading, pipe piles or widening).
int ComputesSecondarySettlement(CSoftSoilData* item);
