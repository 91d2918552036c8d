// The thrust on a cantilever's imaginary back through the heel point, shared by the
// cast-in-place cantilever and the precast walls' equivalent cantilever, which take it alike
// but name the Rankine pressure their own way and measure the heel under the fill with or
// without a back haunch.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "murus/jisuan.h"
#include "murus/tuyali.h"
#include "murus/walls.h"
#include "wall_calc.h"

namespace murus::calc {

// The elastic surcharge diagrams of the case joined to the wedge's, at the thrust's own angle
// on whichever rupture plane it acts.
inline void JoinElasticDiagrams(CDTQ_JiSuan& j) {
  const float angle = j.m_bDiErPoLieMian ? j.m_TuYaLi2.m_fLiJiao2[0] : j.m_TuYaLi.m_fLiJiao1[0];
  for (int mode = 0; mode < 2; ++mode) {
    TYL_FENBU& d = j.m_TuYaLi.m_TYL_CZTXF[2 + mode];
    int n = 0;
    j.Merge_TYL(n, d.m_fZ, d.m_fP_Shang, d.m_fP_Xia, angle, mode);
    d.m_nNum = n;
  }
}

// Case `code` of calculation j on the cantilever m: writes the thrust into j's results and the
// report. rankine is the wall's name for the Rankine pressure, heel the heel's length under
// the fill that the elastic surcharge presses on. The calculation's own type is kept so that
// its operations are the ones it declares; the virtual ones dispatch to its overrides anyway.
// precastBook: the book of the precast walls, where the surcharge's conversion (and its lines)
// comes before the thrust's heading and the heading names the calculation height alone; the
// cast-in-place cantilever books the heading first, under Rankine with the fill above the top
// at the heel added.
template <class Calc>
int ImaginaryBackThrust(Calc& j, int code, CDTQ_XuanBi* m, const char* rankine, float heel,
                        bool precastBook = false) {
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  const float b = m->m_fB_Ding, Hc = -y[5];
  const float alfa = std::atan((x[5] - b) / Safe(Hc));
  const int method = std::clamp(m->m_nTuYaLiFangFa, 0, 2);
  // The unloaded fill's rupture plane that spreads the vehicles is found on the wall's own back,
  // in every case alike, whatever the previous one left for its drawing.
  auto convert = [&] {
    j.m_fH1 = m->m_fH, j.m_fDx0 = 0, j.m_fAlfa = std::atan(m->m_fBeiPo);
    j.m_fDelta = m->m_fQiangBei_Delta * kPi / 180;
    j.Reset_h0_bDiZheng(code, m, Hc, x[5] - b, y[5], m->Get_H_Qiang(), 0);
  };
  if (precastBook) convert();
  j.m_TuYaLi_LangKen.m_fJXQB_X = x[5];
  const float shown = method > 0 && !precastBook ? Hc + j.m_TuYaLi_LangKen.Get_JXQB_y(m) : Hc;
  const char* const kName[3] = {"库仑主动", rankine, "静止"};
  Line(j.m_pFile, "  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", shown, kName[method]);
  if (!precastBook) convert();
  // Surcharges taken by the elastic method press on the stem and on the heel by their own
  // spread through the fill; the wedge then carries the fill alone.
  j.m_TuYaLi.Ini_TYL_CZTXF();
  const bool elastic = m->IsChaoZaiTanXingFa() && m->HaveChaoZai();
  float Ph = 0, zPh = 0, Pv = 0, xPv = 0;
  if (elastic) {
    const float Hs = m->m_fH - m->m_fDH1;
    j.Cal_ChaoZaiTuYaLi(m, Hs);
    Ph = j.m_TuYaLi.m_TYL_CZTXF[0].m_fBiLi, zPh = j.m_TuYaLi.m_TYL_CZTXF[0].m_fZy;
    Line(j.m_pFile, "\t按弹性法计算超载产生的作用在立面板上的水平土压力合力为%.3fkN，作用点距墙顶竖向距离为%.3fm。\n", Ph,
         zPh);
    const float dx = x[2] - x[1] - (m->m_bPoQiQiangBei ? m->Get_X0Po(m->m_fPoQiShenDu) : 0.0f);
    j.Cal_ChaoZaiTuYaLi_V(m, heel, Hs, dx);
    Pv = j.m_TuYaLi.m_TYL_CZTXF[1].m_fBiLi, xPv = j.m_TuYaLi.m_TYL_CZTXF[1].m_fZy;
    Line(j.m_pFile, "\t按弹性法计算超载产生的作用在墙踵板上的竖向土压力合力为%.3fkN，作用点距墙踵点水平距离为%.3fm。\n", Pv,
         heel - xPv);
  }
  // The imaginary back is a plane in the fill: the fill's own friction acts on it.
  auto e = std::make_unique<CDTQ_XuanBi>(*m);
  if (m->m_fDL1 > 0.00001f) e->m_fQiangBei_Delta = e->m_fTianTu_Fai;
  if (elastic)
    for (int i = 0; i < std::clamp(e->m_nPoXianNum, 0, static_cast<int>(CDTQ_Base::kMaxPoXian)); ++i)
      e->m_PoXian[i].m_nTuZhuNum = 0;
  j.m_fAlfa = alfa, j.m_fDelta = e->m_fQiangBei_Delta * kPi / 180;
  float Ea, Ex, Ey, Zy;
  j.m_TuYaLi.m_bQuXian1 = j.m_TuYaLi2.m_bQuXian2 = 1;  // the case's drawing shows the trial curve
  if (!j.CDTQ_JiSuan::Cal_TuYaLi(e.get(), Hc, alfa, x[5], Ea, Ex, Ey, Zy)) return 0;
  // The second plane's angle is the one its test found, whether or not the plane exists.
  if (method == 0 && alfa > 0.034906585f) j.m_fAlfa2_PoLie = j.m_TuYaLi2.m_fAlfa2;
  const char* eaLine = "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n";
  if (method == 0) {
    // The one-plane solution first; a back leaning over the fill then asks for a second plane.
    Line(j.m_pFile, "    按假想墙背计算得到:\n");
    Line(j.m_pFile, "        第1破裂角： %.3f(度)\n", j.m_TuYaLi.m_fSita1 * 180 / 3.1415927f);
    Line(j.m_pFile, eaLine, j.m_TuYaLi.m_fEa1, j.m_TuYaLi.m_fEx1, j.m_TuYaLi.m_fEy1, j.m_fZy1);
    if (j.m_bDiErPoLieMian) {
      Line(j.m_pFile, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
      Line(j.m_pFile, "        第2破裂角=%.3f(度) 第1破裂角=%.3f(度)\n", j.m_TuYaLi2.m_fAlfa2 * 180 / 3.1415927f,
           j.m_TuYaLi2.m_fSita2 * 180 / 3.1415927f);
      Line(j.m_pFile, eaLine, Ea, Ex, Ey, Zy);
    } else if (alfa > 0.034906585f) {
      Line(j.m_pFile, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
    }
    const float t = j.m_bDiErPoLieMian ? std::tan(j.m_fAlfa2_PoLie) : (x[5] - b) / Safe(Hc);
    j.m_fZx = (x[5] - x[6]) - t * Zy;
  } else {
    Line(j.m_pFile, "    按假想墙背计算得到：\n");
    Line(j.m_pFile, eaLine, Ea, Ex, Ey, Zy);
    j.m_fZx = x[5] - x[6];
  }
  if (elastic) {
    JoinElasticDiagrams(j);
    const float Ex2 = Ex + Ph, Ey2 = Ey + Pv;
    Zy = Ex2 > 0.00001f ? (Ex * Zy + (Hc - zPh) * Ph) / Ex2 : Zy;
    if (Ey2 > 0.00001f) j.m_fZx = (Ey * j.m_fZx + (x[2] - x[6] + xPv) * Pv) / Ey2;
    Ex = Ex2, Ey = Ey2, Ea = std::hypot(Ex, Ey);
  }
  const float f = static_cast<float>(j.m_bZH_TuYaLi);
  j.m_fEa = Ea * f, j.m_fEx = Ex * f, j.m_fEy = Ey * f, j.m_fZy = Zy;
  return 1;
}

}  // namespace murus::calc
