// The parameter grids of the run wizards: every value cell is bound to a field of
// the wall, so an edit changes the wall at once; a parameter of an item not chosen
// shows "---".
#pragma once

#include <vector>

#include "codebook/gui/guifantable.h"
#include "drawkit3d/gui/easytable.h"
#include "nalc/fuhe.h"

namespace nalc {

// Length limits, lengthening, construction-stage reductions, bar grade (classic).
class CTabSJCS_PuTong : public CGuiFanEasyTableWnd {
 public:
  CTDQData* m_pData = nullptr;
  int ReSetCellData() override;
};

// The same lengths for the composite wall, its bar grade and the pipes' steel.
class CTabSJCS_FHTD : public CGuiFanEasyTableWnd {
 public:
  CFuHeTDQData* m_pData = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The factors of the chosen items of a composite run.
class CTabSJCS_FHTD_ADD : public CGuiFanEasyTableWnd {
 public:
  CFuHeTDQData* m_pData = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The classic nails' bars: the two tensions, the areas and the bar, which may be
// retyped with a count of 1 to 9 bars.
class CTabXuanJin : public CEasyTableWnd {
 public:
  CTDQData* m_pData = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  std::vector<CString> m_bars;
};

class CFuHeTDQResult;

// The steel of every nail after the bar-area calculation: the two demands, the
// computed area and the chosen bar (editable) or pipe wall; short supply in red.
class CTabGangGuanMianJi : public CEasyTableWnd {
 public:
  CFuHeTDQData* m_pData = nullptr;
  CFuHeTDQResult* m_pResult = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int m_nMix = 0;                 // 0 bars only, 1 pipes only, 2 both
  std::vector<CString> m_bars;    // the designation text of each nail's bar

 private:
  std::vector<float> m_pipeArea;  // provided ring areas shown
};

}  // namespace nalc
