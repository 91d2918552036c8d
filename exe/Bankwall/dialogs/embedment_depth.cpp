// The embedment depth of an anchored wall's columns, asked for from the dimension grid.
#include "dialogs/WallDesignDlg.h"

#include <algorithm>
#include <memory>

#include "drawkit3d/gui/easytable.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_lizhu_jd.h"

namespace bankwall {

float EmbedmentFactor(const CJPDTQ_Base& w) {
  static const float kXi[3] = {1.5f, 1.4f, 1.3f};
  return kXi[std::clamp(w.m_nBianPoDengJi, 0, 2)];
}

float CalcEmbedmentDepth(const CJPDTQ_MaoGan_Base& w, int method) {
  // The search runs on a copy: the layer conversion and the Rankine set-up it needs are not
  // the item's data, and the item keeps every other value it had.
  std::unique_ptr<CJPDTQ_MaoGan_Base> c(static_cast<CJPDTQ_MaoGan_Base*>(w.NewDrawingCopy()));
  c->JPTuCengLayer_to_DTQTuCeng_QGSD();
  c->m_bKaoLvGongKuang = 1;
  c->m_nTuYaLiMethod = JP_LANGKEN;
  float depth = 0.1f;
  bool first = true;
  for (int i = 0; i < std::clamp(c->m_nZuHeNum, 0, CDTQ_Base::kMaxZuHe); ++i) {
    auto jd = std::make_unique<CJP_LiZhuJiSuan_JD>();
    jd->m_pMaoGan = c.get();
    jd->Ini_Data();
    jd->SetCalState(1, i, method);
    const float d = jd->Cal_QianGuDeep();
    if (first || d >= depth) depth = d;
    first = false;
  }
  return std::clamp(depth, 0.1f, 50.0f);
}

int AskEmbedmentDepth(CJPDTQ_MaoGan_Base& w) {
  CEasyInput form(120, 130);
  static const char* const kMethods[] = {"静力平衡法", "等值梁法"};
  int& method = w.m_LiZhu.m_nQianGuMethod;
  method = std::clamp(method, 0, 1);
  form.AddText(1, 1, "嵌固深度计算方法");
  form.AddInt(1, 2, &method, 2, kMethods);
  form.AddText(2, 1, "嵌固深度增大系数ξ");
  form.AddText(2, 2, "%.3f", EmbedmentFactor(w));
  if (form.DoInput("嵌固深度计算", 1, 1, 0) != 1) return 0;
  w.m_LiZhu.m_fHd = CalcEmbedmentDepth(w, method);
  return 1;
}

}  // namespace bankwall
