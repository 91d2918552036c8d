// Gravity wall, case by case. Each case works on its own copy of the model,
// since the case rules change combination records and soil columns.
#include "murus/gravity_case_loop.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/geometry.h"
#include "murus/walls.h"

int CDTQ_GravityCaseLoop::JiSuan(const CDTQ_ZhongLi& wall) {
  auto base = std::make_unique<CDTQ_ZhongLi>(wall);
  m_nGK = Get_GongKuang(base.get(), m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  float x[100], y[100];
  const int n = std::clamp(base->GetQiangJiaoDian(x, y), 0, 100);
  if (n < 3) return 0;
  // Base from the toe to the heel; the back from its top corner to the heel.
  const float tx = base->m_fZhiX, ty = base->m_fZhiY, hx = base->m_fZhongX, hy = base->m_fZhongY;
  const float B = std::hypot(hx - tx, hy - ty);
  m_fB_JiDi = B;
  const float H = -hy, alfa0 = std::atan((hx - x[1]) / H);
  float area = 0, cx = 0, cy = 0;
  area = std::fabs(area_poli(n, x, y));
  centroid_poli(n, x, y, cx, cy);
  const float ww = static_cast<CDTQ_Base*>(base.get())->Get_QiangTi_Gama(0);
  auto m = std::make_unique<CDTQ_ZhongLi>(*base);
  for (int k = 0; k < m_nGK; ++k) {
    m_nCurGK = k;
    *m = *base;
    Set_FenXiangXiShu(m.get(), m_nCode[k]);
    int bDiZhen = 0, bZhuLi = 1, bZuHe12 = 1;
    Get_JiSuanTiaoJian(m.get(), m_nCode[k], bDiZhen, bZhuLi, bZuHe12);
    Set_RongXuXiShu(m.get(), bDiZhen, bZhuLi, bZuHe12);
    m_fDx0 = 0, m_fAlfa = alfa0, m_fDelta = m->m_fQiangBei_Delta * 3.1415927f / 180;
    Reset_h0_bDiZheng(m_nCode[k], m.get(), H, hx - x[1], hy, H, 0);
    float Ea, Ex, Ey, Zy;
    if (!Cal_TuYaLi(m.get(), H, alfa0, hx, Ea, Ex, Ey, Zy)) return 0;
    Ex *= m_fFX_TuYaLi * m_bZH_TuYaLi, Ey *= m_fFX_TuYaLi * m_bZH_TuYaLi;
    // Heights and lever arms from the toe; the thrust acts on the back (or the imaginary back) at Zy above the heel.
    const float zEx = Zy + (hy - ty), xEy = m->m_nTuYaLiFangFa == 0 ? hx - Zy * std::tan(alfa0) - tx : hx - tx;
    float W = area * ww * m_fFX_QiangZhong * m_bZH_QiangZhong;
    float xW = cx - tx;
    float PxW = 0, zW = 0, U = 0, xU = 0;
    m_ShuiMian = m_ShuiBei = m_ShuiDi = m_ShuiDing = ShuiLi();
    if (m->IsJinShui()) {
      // Back, base and face run with the wall on their right, so the water pushes into the wall.
      float X[4] = {x[1], hx, tx, 0}, Y[4] = {0, hy, ty, 0};
      ShuiLi& w = m_ShuiDi;
      Get_PxPyXpYp_JiChu(4, X, Y, 1, murus::ShuiWei_Wai(*m), murus::ShuiWei_Nei(*m), 1, w.Px, w.Py, w.Xp, w.Yp);
      PxW = -w.Px * m_fFX_ShuiYaLi * m_bZH_ShuiYaLi, zW = w.Yp - ty;
      U = w.Py * m_fFX_FuLi * m_bZH_FuLi, xU = w.Xp - tx;
    }
    float Kc, K0, N, M;
    const float Wn = W - U, xWn = Wn != 0 ? (W * xW - U * xU) / Wn : 0;
    const float T = Ex + PxW;
    Cal_KangHua_KangQing(Wn, xWn, T, std::fabs(T) > 1e-6f ? (Ex * zEx + PxW * zW) / T : 0, Ey, xEy,
                         m->m_fJiDiMoCa, Kc, K0, N, M);
    m_fEa[k] = Ea, m_fEx[k] = Ex, m_fEy[k] = Ey, m_fZy[k] = Zy, m_fW[k] = W, m_fN[k] = N, m_fM[k] = M;
    m_fKc_GK[k] = Kc, m_fK0_GK[k] = K0;
    float sT, sH, sX, b1, b2;
    if (!Get_JiDi_sigma123(N, M, B, 0, sT, sH, sX, b1, b2)) return 0;
    m_fPianXinJu[k] = 0.5f * B - M / N, m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH;
    m_fYingLi_PingJun[k] = N / B, m_fYingLi_Max[k] = std::max(sT, sH);
    Out_BCF_Result(m.get(), m_pFile, sT, sH, N / B);
  }
  return 1;
}
