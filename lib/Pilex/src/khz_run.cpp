/*
 * Sends a wall known only by its base type to the matching calculation or sketch, by trying four
 * concrete types in turn. Each calculation object is a temporary, gone once JiSuan returns.
 */
#include "pilex/khz_run.h"

#include "pilex/khz_jisuan.h"
#include "pilex/khz_models.h"
#include "pilex/khz_sketch.h"
#include "pilex/khz_zhongli_jisuan.h"

namespace pilex {

// Copies all slots, not just those in use, so no support keeps an old value. It must run again
// after the anchors change.
void SyncSupports(CKHZ_PinwallZhuang& pile) {
  for (int i = 0; i < CKHZ_PinwallZhuang::kMaxMaoGan; ++i) {
    pile.m_ZhiCheng[i].m_fJianJu = pile.m_MaoGan[i].m_fShuJianJu;
    pile.m_ZhiCheng[i].m_fGangDu = pile.m_MaoGan[i].m_fShuiPingGangDu;
    pile.m_ZhiCheng[i].m_fYuJiaLi = pile.m_MaoGan[i].m_fYuJiaLi;
  }
}

int RunKhzCalculation(CDTQ_Wall& m) {
  if (auto* p = dynamic_cast<CKHZ_PinwallZhuang*>(&m)) return CKHZ_JiSuan_PinwallZhuang().JiSuan(p);
  if (auto* g = dynamic_cast<CKHZ_ZhongLi*>(&m)) return CKHZ_JiSuan_ZhongLi().JiSuan(g);
  if (auto* a = dynamic_cast<CKHZ_YuYingLi*>(&m)) return CKHZ_JiSuan_YuYingLi().JiSuan(a);
  if (auto* b = dynamic_cast<CKHZ_ZhuangBan*>(&m)) return CKHZ_JiSuan_ZhuangBan().JiSuan(b);
  // A wall of none of these types yields 0.
  return 0;
}

void DrawKhzSketch(CDTQ_Wall& m, CBase_SGT& canvas) {
  if (auto* p = dynamic_cast<CKHZ_PinwallZhuang*>(&m)) Draw_HoldfastQiang(p, &canvas);
  else if (auto* g = dynamic_cast<CKHZ_ZhongLi*>(&m)) Draw_HoldfastQiang(g, &canvas);
  else if (auto* a = dynamic_cast<CKHZ_YuYingLi*>(&m)) Draw_HoldfastQiang(a, &canvas);
  else if (auto* b = dynamic_cast<CKHZ_ZhuangBan*>(&m)) Draw_HoldfastQiang(b, &canvas);
}

}  // namespace pilex
