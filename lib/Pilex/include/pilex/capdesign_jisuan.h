// The entry of a pile-anchor calculation: the pile first, then, when it
// succeeded, the wall or the plates between the piles. Each run writes one
// book and one drawing under the item's result names in the work folder.
#pragma once

class CCapdesignData;

class CCapdesignJiSuan {
 public:
  CCapdesignJiSuan() = default;
  virtual ~CCapdesignJiSuan() = default;

  // 1 when the pile calculation succeeded, else 0 (its book says why).
  int JiSuan_Pile();
  // The wall or plate check; 0 when it cannot run (no pile result, no model) or
  // a plate kind cannot be calculated; a structure found insufficient still answers 1.
  int JiSuan_WallBan();

  CCapdesignData* m_pData = nullptr;

 private:
  // The last pile calculation of this driver succeeded.
  bool m_bPileDone = false;
};
