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
  // The wall or plate check; 0 when it cannot run (no model) or a plate kind
  // cannot be calculated, so that the caller keeps the previous results; a
  // structure found insufficient still answers 1. The caller runs it only after
  // a pile calculation that succeeded.
  int JiSuan_WallBan();

  CCapdesignData* m_pData = nullptr;
};
