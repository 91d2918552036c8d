// The reinforcement of the table-method beam: every section designed for
// bending (both moments at the section) and shear with the rectangular
// beam design of the code edition the item names.
#pragma once

#include <memory>

#include "calc/guo_item.h"

class PJ_BEAM;

struct GuoSectionRebar {
  float upper = 0, lower = 0, Av = 0;  // mm^2; Av over the stirrup spacing
  bool over = false;                   // the bending exceeds the code's limits
  bool rhoOver = false;                // single bars: too much steel
  bool shearFail = false;              // the section fails the shear section check
};

class CGuoRebarDesign {
 public:
  // Resets the item's results and sets up the design object of its code.
  explicit CGuoRebarDesign(CBeamGuoItem& item);
  ~CGuoRebarDesign();
  // One section of design forces (kN m, kN); the item's maxima follow.
  GuoSectionRebar Design(float ML, float QL, float MR, float QR);

 private:
  CBeamGuoItem& m_item;
  std::unique_ptr<PJ_BEAM> m_pBeam;
};
