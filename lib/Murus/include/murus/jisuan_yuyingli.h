// The vertical prestressed-anchor wall: a masonry wall of the gravity wall's
// outline held down by anchors at a spacing; their prestress per metre presses
// the wall onto its base at the anchor line.
#pragma once

#include "murus/jisuan_zhongli.h"

class CDTQ_YuYingLi;

class CDTQ_JiSuan_YuYingLi : public CDTQ_JiSuan_ZhongLi {
 public:
  CDTQ_JiSuan_YuYingLi();
  // Every case into the book ("<stem>_YYL.TXT"); 0 at a refused input, the caller's model then
  // left as it was. A run that ends gives the model its natural base, the combinations with their
  // allowable values and, after sizing, the top width and the toe steps.
  int JiSuan(CDTQ_YuYingLi* m);
  using CDTQ_JiSuan_ZhongLi::JiSuan;
  // The gravity wall of the same outline, loads and options.
  static CDTQ_ZhongLi AsGravityWall(const CDTQ_YuYingLi& m);
};
