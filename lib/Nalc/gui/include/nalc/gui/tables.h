// The parameter grids of the run wizards: every value cell is bound to a field of
// the wall, so an edit changes the wall at once; a parameter of an item not chosen
// shows "---".
#pragma once

#include "drawkit3d/gui/easytable.h"
#include "nalc/fuhe.h"

namespace nalc {

// Length limits, lengthening, construction-stage reductions, bar grade (classic).
class CTabSJCS_PuTong : public CEasyTableWnd {
 public:
  CTDQData* m_pData = nullptr;
  int ReSetCellData() override;
};

// The same lengths for the composite wall, its bar grade and the pipes' steel.
class CTabSJCS_FHTD : public CEasyTableWnd {
 public:
  CFuHeTDQData* m_pData = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The factors of the chosen items of a composite run.
class CTabSJCS_FHTD_ADD : public CEasyTableWnd {
 public:
  CFuHeTDQData* m_pData = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

}  // namespace nalc
