// The input grids of the editor's tables and of one distributed load.
#pragma once

#include "drawkit3d/gui/easytable.h"
#include "model/JMData.h"

// The values of one load: its direction mode, the angle (modes 3 and 4) and
// both intensities. The grid edits the load it is given; the caller hands it
// a copy and keeps it on OK.
class CTabFenBuHeZai : public CEasyInput {
 public:
  explicit CTabFenBuHeZai(CJMFenBuHeZai* load) : CEasyInput(100, 170), m_pLoad(load) {}
  int ReSetCellData() override;
  CJMFenBuHeZai* m_pLoad;
};

// Dialog 136 "添加分布荷载" on a fresh load: the edited copy takes the load's
// place in the same undo step as its creation; 1 kept, 0 cancelled.
int EditNewLoad(CJMData& model, CJMFenBuHeZai* load);
