// The ruled table of texts of the plate sheets and the plate bar tables: one
// row per plate type with its sizes, bar lengths, counts, masses and concrete.
#pragma once

#include <vector>

#include "mfc/cstring.h"

class CCapdesignData;
class CPenSGT;
class CZM_SGT_BanData;

class CPenSGT_DrawTab {
 public:
  virtual ~CPenSGT_DrawTab() = default;
  // The upper left corner at (x, y); 1, or 0 without a pen.
  int DrawTable(CPenSGT* pen, float x, float y) const;
  // Cell text (row, col); rows and columns beyond 100 are not kept.
  void SetCell(int row, int col, const CString& text);
  const CString& Cell(int row, int col) const;

  static constexpr int kMax = 100;
  int m_nTitleType = 0;  // 0 two header rows, 1 one, other none
  int m_nRowNum = 5;
  int m_nColNum = 10;
  float m_fColWidth[kMax];
  float m_fRowHeight = 2000;
  CString m_strTitle1[kMax];
  CString m_strTitle2[kMax];
  const char* m_pszCorner = "板类型号";
  float m_fTitle1Height = 2000;
  float m_fTitle2Height = 1000;

  CPenSGT_DrawTab();

 private:
  // Only the cells written are stored: a table holds a few rows of a few columns.
  std::vector<std::vector<CString>> m_strCell;
};

namespace pilex {
// Stirrups over s_len at spacing p: one more when the rest exceeds p/4.
int SgtBanStirrupCount(float sLen, int p);
// Plate length (m) the bar tables count by: between T-flanged piles the plates
// are measured flange to flange, without the overlap the views add.
double SgtBanTableLength(const CCapdesignData& model);
// The bar table of the model's plate types (arched or straight columns).
CPenSGT_DrawTab SgtBanTable(const CCapdesignData& model, const CZM_SGT_BanData& data);
// The same with the columns chosen by the caller.
CPenSGT_DrawTab SgtBanTable(const CCapdesignData& model, const CZM_SGT_BanData& data, bool arched);
}  // namespace pilex

// The bar tables the plate sheets draw at (0, 0): all plate types of the model
// in the straight (11) or arched (16) columns. 1, or 0 without a pen, model or data.
class CZM_SGT_Ban_Tab_ZhiBan {
 public:
  int DrawSGT(CPenSGT* pen) const;
  const CCapdesignData* m_pData = nullptr;
  const CZM_SGT_BanData* m_pBanData = nullptr;
};
class CZM_SGT_Ban_Tab_HuBan {
 public:
  int DrawSGT(CPenSGT* pen) const;
  const CCapdesignData* m_pData = nullptr;
  const CZM_SGT_BanData* m_pBanData = nullptr;
};
