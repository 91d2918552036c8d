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

float CalcEmbedmentDepth(CJPDTQ_MaoGan_Base& w, int method) {
  w.JPTuCengLayer_to_DTQTuCeng_QGSD();
  // The depth is searched with excavation stages and Rankine pressure, the method standing in
  // the active-pressure flag; the wall gets these three back, its layers stay as converted.
  const int stages = w.m_bKaoLvGongKuang, pressure = w.m_nTuYaLiMethod, active = w.m_nTuYaLiFangFa;
  w.m_bKaoLvGongKuang = 1;
  w.m_nTuYaLiMethod = JP_LANGKEN;
  w.m_nTuYaLiFangFa = method;
  float depth = 0.1f;
  const int n = std::clamp(w.m_nZuHeNum, 0, CDTQ_Base::kMaxZuHe);
  for (int i = 0; i < n; ++i) {
    auto jd = std::make_unique<CJP_LiZhuJiSuan_JD>();
    jd->m_pMaoGan = &w;
    jd->Ini_Data();
    jd->SetCalState(1, i, method);
    const float d = jd->Cal_QianGuDeep();
    if (i == 0 || d >= depth) depth = d;
  }
  if (n > 0) depth = std::clamp(depth, 0.1f, 50.0f);
  w.m_bKaoLvGongKuang = stages, w.m_nTuYaLiMethod = pressure, w.m_nTuYaLiFangFa = active;
  return depth;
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
