// The design geometry of the embankment or dam on the treatment selection
// pages, and the reinforcement layers of the embankment.
#pragma once

#include "tables/InputTables.h"

// What the geometry table asks of a widening item beyond WideningTableHooks.
struct WideningGeometryHooks {
  // 2 or more when the widened embankment has working water levels.
  int (*waterLevelCase)(CSoftSoilData* widening) = nullptr;
  // The new embankment's slope-line start abscissa, kept in the widening item (m).
  float* (*newSlopeStart)(CSoftSoilData* widening) = nullptr;
};
// Registers the hooks (null: none); the previous ones are returned.
const WideningGeometryHooks* SetWideningGeometryHooks(const WideningGeometryHooks* hooks);

// Subgrade items: design height, crest width and side slope; a value below 0
// is stored as 0, text that is no number is refused. Sends 0x1601 (6), then 0x1610.
class CEmbankmentTable : public CInputRowTable {
 public:
  CSoftSoilData* m_pData = nullptr;

  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  // The sizes read their text themselves (an emptied cell is 0, letters are refused).
  int IsNumberCell(int, int) override { return 0; }
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};

// Dam and widening items: height, crest width, (widening) slope-line start,
// the slope segment counts and the working water levels after completion.
class CTreatmentTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;

 private:
  CString m_strPrefix;  // "堤坝", "路堤", "原路堤" or "拓宽后路堤"
};

// One row per reinforcement layer: height, design force and bond strength, and
// for complex items the transverse layout with its strip range or width.
class CEmbankmentLayerTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  // An end of a strip range not beyond its start becomes start + 1 m.
  void AfterDataChange(int hang, int lie) override;

 private:
  // Complex subgrade, complex dam and widening items list the layout columns.
  static bool IsComplexItem(const CSoftSoilData* d) {
    return d->IsComplexSubgrade() || d->IsComplexDam() || d->IsWidening();
  }
};
