// The two row grids of the settlement back-analysis window: the observations
// and the method with its inputs and results. Both format the back-analysis
// object's values themselves and check every typed value by the rules of the
// current method; a value that fails is not stored and nothing is sent.
#pragma once

#include "settlement/BackAnalysisData.h"
#include "tables/InputTables.h"

// The window's menu command "数据存盘到文件".
inline constexpr UINT kCmdSaveBackAnalysis = 32773;

// The method drop-down the back-analysis table owns.
class CMethodTabCombo : public CTabCombo {
 public:
  ~CMethodTabCombo() override;
};

// One observation per row: number, time (days), load (kPa, settlement-rate
// method only) and settlement, rate or pore pressure.
class CObservationTable : public CInputRowTable {
 public:
  CBackAnalysisData* m_pData = nullptr;

  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
  // The title picture of the current method.
  int TitleBitmap() const;
};

// Nine rows: method, number of observations, then the method's inputs and results.
class CBackAnalysisTable : public CInputRowTable {
 public:
  CBackAnalysisData* m_pData = nullptr;

  CBackAnalysisTable();
  ~CBackAnalysisTable() override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;

 private:
  void Refresh() { Notify(WM_TABLE_REFRESH, 0, 0); }
  void Redraw() { Notify(WM_TABLE_CHANGED, 0, 0); }
  CMethodTabCombo* m_pCombo = nullptr;
};
