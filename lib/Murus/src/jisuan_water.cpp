// Net groundwater pressure on the stems of anchored, anchor-plate and pile-plate
// walls: its value at a level, its entry into the engine's pressure table and
// the water paragraph of the report. Every head is taken from the one water
// datum (level less the wall-top elevation), the same as the earth pressure.
#include <algorithm>
#include <cmath>

#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"

namespace {
float Head(float level, float y) {
  const float p = 10 * (level - y);
  return p < 0.00001f ? 0 : p;
}
float NotZero(float v) { return std::fabs(v) < 0.0001f ? 0.001f : v; }
}  // namespace

float CDTQ_JiSuan::Get_pw(CDTQ_Base* m, float H, float y) {
  if (!m || m->IsJPDTQ() || !m->IsJinShui() || !m_bZH_ShuiYaLi || y + H < 0.000001f) return 0;
  return Head(murus::ShuiWei_Nei(*m), y) - Head(murus::ShuiWei_Wai(*m), y);
}

int CDTQ_JiSuan::AddWater_JiSuanNeiLi(CDTQ_Base* m, float yLim, float* Y, float* A, float* B, int n, int sign,
                                      int dir) {
  if (!m || !m->IsJinShui()) return 0;
  if (n <= 0) return 1;
  const float fW = m_fFX_ShuiYaLi, fE = m_fFX_TuYaLi < 0.0001f ? 1 : m_fFX_TuYaLi;
  const float front = murus::ShuiWei_Wai(*m), back = murus::ShuiWei_Nei(*m);
  for (int i = 0; i < n; ++i) {
    const float y = sign * Y[i];
    float pF = 10 * (front - y), pB = 10 * (back - y);
    if (pF < 0.0001f) pF = 0;
    if (pB < 0.0001f) pB = 0;
    const float d = dir * (fW * pB - fW * pF) / fE;
    A[i] = NotZero(A[i] + d);
    // The table ends at the limit: the pressure just below it belongs to what lies beneath.
    if (std::fabs(y) - std::fabs(yLim) > -0.0001f) break;
    B[i] = NotZero(B[i] + d);
  }
  return 1;
}

int CDTQ_JiSuan::AddWater_JiSuanNeiLi_All(CDTQ_Base* m, float yLim, int sign, int dir) {
  if (!m || m->IsJPDTQ()) return 0;
  if (!m_bZH_ShuiYaLi) return 1;
  if (m_nTuYaLiFangFa != 0) {
    CMurusTuYaLi_LangKen& r = m_TuYaLi_LangKen;
    AddWater_JiSuanNeiLi(m, yLim, r.m_fKeyY, r.m_fP_Shang, r.m_fP_Xia,
                         std::min(r.m_nKeyNum, CMurusTuYaLi_LangKen::kMaxKey), sign, dir);
  } else {
    TYL_FENBU& f = m->IsChaoZaiTanXingFa() ? m_TuYaLi.m_TYL_CZTXF[2] : m_TuYaLi.m_TYL_FenBu;
    AddWater_JiSuanNeiLi(m, yLim, f.m_fZ, f.m_fP_Shang, f.m_fP_Xia, std::min(f.m_nNum, TYL_FENBU::kMax), sign, dir);
  }
  return 1;
}

int CDTQ_JiSuan::OutWater_JiSuanNeiLi_All(CDTQ_Base* m, float H) {
  if (!m || m->IsJPDTQ()) return 0;
  if (!m->IsJinShui() || !m_bZH_ShuiYaLi || (!m_pFile && !m_pRTF)) return 1;
  const char* ref = m->m_nType == 7 ? "嵌入点" : "结构底";
  float hF = H + murus::ShuiWei_Wai(*m), hB = H + murus::ShuiWei_Nei(*m);
  if (hF < 0.00001f) hF = 0;
  if (hB < 0.00001f) hB = 0;
  // The same five lines to the text file and to the book.
  Out("\n");
  Out("    [水压力计算] 地下水作用水头及压强(水头高相对于%s)：\n", ref);
  Out("\t\t\t 水头高(m)      水压(kPa)\n");
  Out("\t墙面坡侧:   %9.3f %10.2f  \n", hF, 10 * hF);
  Out("\t墙背坡侧:   %9.3f %10.2f  \n", hB, 10 * hB);
  return 1;
}
