// The pile-row and plate-rib walls: their column on its anchors, calculated
// as the anchored walls' column by either engine.
#pragma once

#include "murus/jpjs_gegou.h"
#include "murus/jpjs_lizhu_jd.h"
#include "murus/jpjs_lizhu_tx.h"

class CJPDTQ_JiSuan_PZ : public CJPDTQ_JiSuan_MaoGan {
 public:
  CJPDTQ_JiSuan_PZ() = default;
  ~CJPDTQ_JiSuan_PZ() override = default;
};

class CJPDTQ_JiSuan_BL : public CJPDTQ_JiSuan_MaoGan {
 public:
  CJPDTQ_JiSuan_BL() = default;
  ~CJPDTQ_JiSuan_BL() override = default;
};
