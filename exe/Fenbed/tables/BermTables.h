// The counter-pressure berm and the fly-ash fill: two small row grids with a
// caption and a value column, no title row. Both bind to the item itself.
#pragma once

#include "tables/InputTables.h"

// Height, one-side top width, side slope, unit weight, c and phi of the berm.
// A value the berm cannot have (negative, or phi above 90 degrees) is refused.
// A change on a subgrade item moves the berm-dependent abscissas by the change
// of the berm offset.
class CBermTable : public CInputRowTable {
 public:
  CSoftSoilData* m_pData = nullptr;

  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};

// Unit weight, c and phi of the fly-ash fill; a negative value is stored as 0.
class CFlyAshTable : public CInputRowTable {
 public:
  CSoftSoilData* m_pData = nullptr;

  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};
