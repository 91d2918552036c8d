// Counterfort wall, combination by combination: the wall as a body on its
// base, then its plates and counterforts through the section checks.
#include "murus/jisuan_fubi.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_qiangti.h"
#include "murus/slope_sections.h"
#include "murus/tuyali.h"
#include "murus/wall_output.h"
#include "murus/wall_soil.h"
#include "murus/walls.h"
#include "rebarc/WallCheck.h"
#include "imaginary_back.h"
#include "wall_calc.h"

namespace {
constexpr float kPi = 3.1415927f;
const char* const kFangFa[3] = {"库仑主动", "朗肯主动", "静止"};

struct Outline {
  float x[20], y[20];
  explicit Outline(CDTQ_FuBi* m) { m->GetQiangJiaoDian(x, y); }
};

float PolyArea(int n, const float* x, const float* y, float& cx, float& cy) {
  float xs[8], ys[8];
  std::copy(x, x + n, xs), std::copy(y, y + n, ys);
  const float a = std::fabs(area_poli(n, xs, ys));
  cx = cy = 0;
  if (a > 1e-8f) centroid_poli(n, xs, ys, cx, cy);
  return a;
}

// A 1 m strip of a plate through the section checks one step at a time, so that the book gives
// each value before the library's lines that check it.
struct Strip {
  DTQ_PJ pj;
  int kind, c, zong, fu;
  float as;
  Strip(FILE* f, const CDTQ_FuBi& m, int concrete, int longitudinal, int web)
      : kind(std::clamp(m.m_nBiaoZhun, 0, 4)), c(concrete), zong(longitudinal), fu(web), as(m.m_fAs) {
    pj.m_fp = f, pj.m_fD = m.m_fLieFengZhiJing, pj.m_fWLimit = m.m_bLieFeng ? m.m_fLieFengXianZhi : -1;
  }
  // The bars the design moment needs.
  float Bend(float h, float Md, float alfa) {
    pj.Set_Data(kind, c, zong, 1.0f, h, Md, 0, as, 1.0f);
    pj.m_fAlfa = alfa;
    pj.JiSuan_Wan();
    return pj.m_fAsWan;
  }
  // The shear verdict and the web bars.
  int Shear(float h, float Vd, float& Av) {
    pj.Set_Data(kind, c, fu, 1.0f, h, 0, Vd, as, 1.0f);
    const int ok = pj.JiSuan_Jian();
    Av = pj.m_fAv;
    return ok;
  }
  // The crack width under the standard moment; the bars raised until it meets the limit.
  float Crack(float h, float Ms, float& As) {
    pj.Set_Data(kind, c, zong, 1.0f, h, Ms, 0, as, 1.0f);
    pj.JiSuan_LieFeng();
    As = std::max(As, pj.m_fAsXie);
    return pj.m_fW;
  }
};
}  // namespace

int CDTQ_JiSuan_FuBi::Get_Force_Shui(CDTQ_FuBi* m, float& Pxf, float& Pyf, float& Xf, float& Yf, float& Pxb,
                                     float& Pyb, float& Xb, float& Yb, float& Pxu, float& Pyu, float& Xu, float& Yu,
                                     float& Pxd, float& Pyd, float& Xd, float& Yd) {
  const Outline o(m);
  const float hf = murus::ShuiWei_Wai(*m), hb = murus::ShuiWei_Nei(*m);
  ShuiLi face = {}, back = {};
  Shui_Row(o.x, o.y, {5, 6, 7, 0}, hf, face);
  Shui_Row(o.x, o.y, {1, 2, 3, 4}, hb, back);
  const float b = m->m_fB;
  Murus_Shui_PoQi(*this, *m, b, {{o.x[1], o.y[1]}}, back);
  if (std::fabs(back[kPx]) < 1e-5f && std::fabs(back[kPy]) < 1e-5f) back[kXp] = back[kYp] = 0;
  Murus_DongShui(*this, *m, face, back);
  // The uplift and the water on the top are worked out by the routines every wall shares, in the
  // record's own rows.
  float bx[2] = {o.x[4], o.x[5]}, by[2] = {o.y[4], o.y[5]};
  Shui_Di(bx, by, hf, hb, m->m_fFuLiXiShu);
  Murus_ShuiDing(*this, hf, b, b / 2, 0, 0, 0);
  const ShuiLi &u = m_ShuiDi, &d = m_ShuiDing;
  Pxf = face[kPx], Pyf = face[kPy], Xf = face[kXp], Yf = face[kYp];
  Pxb = back[kPx], Pyb = back[kPy], Xb = back[kXp], Yb = back[kYp];
  Pxu = u[kPx], Pyu = u[kPy], Xu = u[kXp], Yu = u[kYp];
  Pxd = d[kPx], Pyd = d[kPy], Xd = d[kXp], Yd = d[kYp];
  return 1;
}

int CDTQ_JiSuan_FuBi::Get_Force_DiZhen(CDTQ_FuBi* m, float h, float& Es, float& Es_y, float& xs, float& ys) {
  Es = Es_y = xs = ys = 0;
  if (m->m_nLieDu == 0) return 1;
  CDTQ_FuBi c(*m);
  if (h > 0) c.m_fH = h, c.m_fDL = c.m_fDL1 = c.m_fDH = 0, c.m_nJiChuLeiXing = 0;
  float A, W, xw, yw, Ajc, Wjc, xjc, yjc, xh, yh, xt, yt;
  Get_JiSuanCanShu(&c, A, W, xw, yw, Ajc, Wjc, xjc, yjc, xh, yh, xt, yt);
  Murus_DiZhenXiang t;
  // The mass stands where it does in the whole wall: its height is measured from the wall's base.
  Es = Murus_DiZhenLi(&c, W, xw, yw, m_fWtu, m_fXtu, m_fYtu, m->m_fH, xs, ys, &t);
  // The engineer who switches the seismic trace on follows each force from its factors.
  if (m->m_nDiZhenKaiGuan && t.G > 0)
    tell_error1(1,
                "Gi = W+Wjc+Wtu = %.3f+%.3f+%.3f = %.3f, hi = %.3f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
                "%.3f×%.3f×%.3f×%.3f×%.3f×%.3f = %.3f",
                W, Wjc, m_fWtu, t.G, t.hi, t.Ci, t.Cz, t.Kn, t.psi, t.G, m->m_fDiZhenTiaoZheng, Es);
  return 1;
}

int CDTQ_JiSuan_FuBi::Set_RongXuYingLi(CDTQ_FuBi* m) {
  m_nHunNingTu_DengJi = m->m_nHNTDengJi, m_nZongJin_DengJi = m->m_nZongJin, m_nFuJin_DengJi = m->m_nKangJian;
  return 1;
}

int CDTQ_JiSuan_FuBi::Get_JiSuanCanShu(CDTQ_FuBi* m, float& A, float& W, float& xw, float& yw, float& Ajc,
                                       float& Wjc, float& xjc, float& yjc, float& xh, float& yh, float& xt,
                                       float& yt) {
  const Outline o(m);
  m->GetQiangJiHeCanShu(A, xw, yw);
  W = A * m->m_fGama_HNT;
  // The toe and heel plates are this wall's foundation: nothing stands under them.
  Ajc = Wjc = xjc = yjc = 0;
  xh = o.x[4], yh = o.y[4], xt = o.x[5], yt = o.y[5];
  return 1;
}

void CDTQ_JiSuan_FuBi::Set_QiangTi(CDTQ_FuBi* m) {
  Get_JiSuanCanShu(m, m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fJiChu_A, m_fJiChu_W,
                   m_fJiChu_X, m_fJiChu_Y, m_fQiangDi_X1, m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2);
  m_fQiangDi_B = m_fQiangDi_X1 - m_fQiangDi_X2;
  m_fJiDi_LuoCha = m_fQiangDi_Y2 - m_fQiangDi_Y1;
}

int CDTQ_JiSuan_FuBi::Cal_TuYaLi(int code, float, CDTQ_FuBi* m, FILE* f) {
  const Outline o(m);
  const float b = m->m_fB, x4 = o.x[4], y4 = o.y[4], hc = -y4;
  float ht = hc;
  if (m->m_nTuYaLiFangFa != 0) {
    m_TuYaLi_LangKen.m_fJXQB_X = x4;
    ht += m_TuYaLi_LangKen.Get_JXQB_y(m);
  }
  if (f)
    fprintf_stored(f, "  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", ht, kFangFa[std::clamp(m->m_nTuYaLiFangFa, 0, 2)]);
  // The vehicle columns are placed by the load-free wedge on the imaginary back from the heel end,
  // soil on soil, the same wedge the thrust is found on.
  m_fDx0 = 0, m_fAlfa = std::atan((x4 - b) / hc), m_fDelta = m->m_fTianTu_Fai * kPi / 180;
  Reset_h0_bDiZheng(code, m, hc, x4 - b, y4, m->Get_H_Qiang(), 0);
  float Zy;
  m_fAlfa2_PoLie = 0;
  Set_QiangTi(m);
  // Surcharges taken by the elastic method press on the face plate and on the heel plate by their
  // own spread through the fill; the wedge then carries the fill alone.
  m_TuYaLi.Ini_TYL_CZTXF();
  const bool elastic = m->IsChaoZaiTanXingFa() && m->HaveChaoZai();
  float Ph = 0, zPh = 0, Pv = 0, xPv = 0;
  std::unique_ptr<CDTQ_FuBi> bare;
  if (elastic) {
    const float Hs = m->m_fH - m->m_fDH, L = m->m_fDL1;
    Cal_ChaoZaiTuYaLi(m, Hs);
    Ph = m_TuYaLi.m_TYL_CZTXF[0].m_fBiLi, zPh = m_TuYaLi.m_TYL_CZTXF[0].m_fZy;
    if (f)
      fprintf_stored(f, "\t按弹性法计算超载产生的作用在立面板上的水平土压力合力为%.3fkN，作用点距墙顶竖直距离为%.3fm。\n", Ph,
                     zPh);
    Cal_ChaoZaiTuYaLi_V(m, L, Hs, 0);
    Pv = m_TuYaLi.m_TYL_CZTXF[1].m_fBiLi, xPv = m_TuYaLi.m_TYL_CZTXF[1].m_fZy;
    if (f)
      fprintf_stored(f, "\t按弹性法计算超载产生的作用在墙踵板上的竖向土压力合力为%.3fkN，作用点距墙踵的水平距离为%.3fm。\n", Pv,
                     L - xPv);
    bare = std::make_unique<CDTQ_FuBi>(*m);
    for (int i = 0; i < std::clamp(bare->m_nPoXianNum, 0, static_cast<int>(CDTQ_Base::kMaxPoXian)); ++i)
      bare->m_PoXian[i].m_nTuZhuNum = 0;
  }
  if (m->m_nTuYaLiFangFa == 0) {
    // The imaginary back from the heel end to the top of the face plate, soil on soil.
    const float alfa = m_fAlfa;
    m->m_fQiangBei_Delta = m->m_fTianTu_Fai;
    CDTQ_FuBi* e = m;
    if (bare) bare->m_fQiangBei_Delta = m->m_fTianTu_Fai, e = bare.get();
    if (!CDTQ_JiSuan::Cal_TuYaLi(e, hc, alfa, x4, m_fEa, m_fEx, m_fEy, Zy)) return 0;
    if (m_bDiErPoLieMian) m_fAlfa2_PoLie = m_TuYaLi2.m_fAlfa2;
    if (f) {
      const char* kEa = "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n";
      fprintf_stored(f, "    按假想墙背计算得到:\n        第1破裂角： %.3f(度)\n", m_TuYaLi.m_fSita1 * 180 / kPi);
      // The thrust on the imaginary back comes first; a second plane then gives the one the wall takes.
      if (m_bDiErPoLieMian) {
        const float Ex1 = m_TuYaLi.m_fEx1, Ey1 = m_TuYaLi.m_fEy1, Ea1 = std::hypot(Ex1, Ey1);
        fprintf_stored(f, kEa, Ea1, Ex1, Ey1, m_TuYaLi.Get_FenBuLi(e, hc, 0, alfa, Ea1, alfa, m_TuYaLi.m_fSita1));
        fprintf_stored(f, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
        fprintf_stored(f, "        第2破裂角=%.3f(度) 第1破裂角=%.3f(度)\n", m_fAlfa2_PoLie * 180 / kPi,
                       m_TuYaLi2.m_fSita2 * 180 / kPi);
        fprintf_stored(f, kEa, m_fEa, m_fEx, m_fEy, Zy);
      } else {
        fprintf_stored(f, kEa, m_fEa, m_fEx, m_fEy, Zy);
        if (alfa > 0.034906585f)
          fprintf_stored(f, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
      }
    }
    const float t = m_bDiErPoLieMian ? std::tan(m_fAlfa2_PoLie) : (x4 - b) / NotTiny(m_fJiDi_LuoCha + m->m_fH);
    m_fZx = m_fQiangDi_B - t * Zy;
    if (elastic) {
      // The elastic pressures join the wedge's diagrams and its resultant.
      murus::calc::JoinElasticDiagrams(*this);
      const float Ex2 = m_fEx + Ph, Ey2 = m_fEy + Pv;
      if (Ex2 > 0.00001f) Zy = (m_fEx * Zy + (hc - zPh) * Ph) / Ex2;
      if (Ey2 > 0.00001f) m_fZx = (m_fEy * m_fZx + (b + xPv - o.x[5]) * Pv) / Ey2;
      m_fEx = Ex2, m_fEy = Ey2, m_fEa = std::hypot(Ex2, Ey2);
    }
  } else {
    // The engine's height reaches the heel end, below the wall's height on a sloping base: the
    // figure of the pressure spans it.
    m_TuYaLi_LangKen.Ini_Result();
    m_TuYaLi_LangKen.m_fH = std::fabs(y4);
    if (!CDTQ_JiSuan::Cal_TuYaLi(m, hc, 0, x4, m_fEa, m_fEx, m_fEy, Zy)) return 0;
    m_fZx = m_fQiangDi_B;
    if (f) fprintf_stored(f, "    按假想墙背计算得到：\n");
  }
  if (f && m->m_nTuYaLiFangFa != 0)
    fprintf_stored(f, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa, m_fEx, m_fEy, Zy);
  if (!m_bZH_TuYaLi) m_fEa = m_fEx = m_fEy = 0;
  m_fZy_Heel = Zy;
  return 1;
}

int CDTQ_JiSuan_FuBi::LiXi_JiSuan(CDTQ_FuBi* m, FILE* f) {
  Set_QiangTi(m);
  if (f) fprintf_stored(f, "    墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", m_fQiangShen_A, m_fQiangShen_W);
  if (!m_bZH_QiangZhong) m_fQiangShen_W = 0;
  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  if (m->IsJinShui()) {
    Get_Force_Shui(m, m_ShuiMian[kPx], m_ShuiMian[kPy], m_ShuiMian[kXp], m_ShuiMian[kYp], m_ShuiBei[kPx],
                   m_ShuiBei[kPy], m_ShuiBei[kXp], m_ShuiBei[kYp], m_ShuiDi[kPx], m_ShuiDi[kPy], m_ShuiDi[kXp],
                   m_ShuiDi[kYp], m_ShuiDing[kPx], m_ShuiDing[kPy], m_ShuiDing[kXp], m_ShuiDing[kYp]);
    Out_Shui(f, m);
  }
  const Outline o(m);
  const float b = m->m_fB;
  const bool rankine = m->m_nTuYaLiFangFa != 0;
  // Soil on the heel: from the face plate's back to the plane the thrust acts on.
  float Tx = o.x[1], Ty = o.y[1];
  if (m->m_bPoQiQiangBei) Ty = -m->m_fPoQiShenDu;
  float Ix = o.x[3], Iy = o.y[3];
  if (!rankine) {
    // The second plane rises from the heel end toward the face plate, as the imaginary back does.
    const float a = m_bDiErPoLieMian ? m_fAlfa2_PoLie + kPi / 2 : 0;
    const float ex = m_bDiErPoLieMian ? o.x[4] + 100 * std::cos(a) : Tx, ey = m_bDiErPoLieMian ? o.y[4] + 100 * std::sin(a) : Ty;
    float ix, iy;
    if (JH_GetInterPoint_LineSection_LineSection(o.x[4], o.y[4], ex, ey, o.x[2], o.y[2], o.x[3], o.y[3], ix, iy, 1e-5f))
      Ix = ix, Iy = iy;
  }
  std::vector<float> px{Tx, o.x[2], Ix}, py{Ty, o.y[2], Iy};
  if (rankine || m_bDiErPoLieMian) {
    float sx, sy;
    if (GetJiaoDian_LineSection_PoMianXian(m, Ix - b, Iy, rankine ? 0 : -m_fAlfa2_PoLie, sx, sy))
      px.push_back(sx + b), py.push_back(sy);
  }
  float cx, cy;
  const float A = Ty < o.y[2] ? 0 : PolyArea(static_cast<int>(px.size()), px.data(), py.data(), cx, cy);
  // Layered fill weighs by its layers' mean down to the base.
  const float g = Murus_MeanGama(m, -o.y[4], false), gf = Murus_MeanGama(m, -o.y[4], true);
  m_fWtu = A * g, m_fXtu = cx, m_fYtu = cy;
  // Ground below the heel plate: nothing rides on it, and its place is the heel plate's top.
  if (Ty < o.y[2]) m_fXtu = (Tx + o.x[2]) / 2, m_fYtu = o.y[2];
  // The soil below the back water weighs its buoyant weight.
  if (A > 0 && m->IsJinShui()) m_fWtu = Murus_SoilWeight(px, py, g, gf, murus::ShuiWei_Nei(*m), m_fXtu, m_fYtu);
  if (f) {
    if (Ty < o.y[2]) fprintf_stored(f, "    整个墙踵上的土重(不包括超载) = %.3f(kN)\n", 0.0);
    else if (m_fWtu > 0.001f)
      fprintf_stored(f, "    整个墙踵上的土重(不包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fWtu, m_fXtu,
                     m_fYtu);
  }
  // The surcharge columns standing over that soil, up to the plane the thrust acts on; surcharges
  // taken by the elastic method reach the heel plate through the thrust instead.
  const bool found = px.size() > 3;
  const float x0 = rankine ? o.x[4] - b : (found ? px[3] - b : 0.0f);
  float gx = 0, gy = 0;
  const float G = m->IsChaoZaiTanXingFa() && m->HaveChaoZai()
                      ? 0.0f
                      : Get_TuZhu_G_InQB(m, x0, m_TuYaLi_LangKen.Get_Beita_TianLiao(m, 0), gx, gy, 0, found ? 1 : 0);
  if (G > 0) {
    gx += b;
    if (f)
      fprintf_stored(f,
                     rankine ? "    整个墙踵上墙背与假想墙背之间超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                             : "    整个墙踵上墙背与第二破裂面之间超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
                     G, gx, gy);
    m_fXtu = (G * gx + m_fWtu * m_fXtu) / (G + m_fWtu), m_fYtu = (G * gy + m_fWtu * m_fYtu) / (G + m_fWtu);
    m_fWtu += G;
  }
  // Soil on the toe plate below the ground in front.
  m_fWtu_QiangZhi = m_fXtu_QiangZhi = 0;
  const float D = m->m_fMaiShen, DL = m->m_fDL;
  if (D > m->m_fDH0 && DL > 1e-5f) {
    float tx[4] = {0, DL, DL, 0}, ty[4] = {0, 0, std::max(D - m->m_fDH, 0.0f), std::max(D - m->m_fDH0, 0.0f)};
    float gx, gy;
    const float a = PolyArea(4, tx, ty, gx, gy);
    m_fWtu_QiangZhi = a * m->m_fDiJi_Gama, m_fXtu_QiangZhi = gx;
    if (f && m_fWtu_QiangZhi > 0.001f) fprintf_stored(f, "    墙趾板上的土重 = %.3f(kN) 相对于趾点力臂=%.3f(m)\n", m_fWtu_QiangZhi, m_fXtu_QiangZhi);
  }
  if (!m_bZH_TianTu) m_fWtu = m_fXtu = m_fYtu = m_fWtu_QiangZhi = m_fXtu_QiangZhi = 0;
  // The sliding, overturning, foundation and key checks this wall shares with the other walls
  // read the soil from the engine's own fields.
  m_fW_Tu = m_fWtu, m_fX_Tu = m_fXtu, m_fY_Tu = m_fYtu, m_fW_Tu2 = m_fWtu_QiangZhi, m_fZ_Tu2 = m_fXtu_QiangZhi;
  m_fZy = m_fZy_Heel - m_fJiDi_LuoCha;
  // The wall and the soil on its heel shake as one body.
  m_fDiZhen_Px = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (m_bDiZhen && m->IsDiZhen()) {
    float Esy, xs, ys;
    Get_Force_DiZhen(m, -1.0f, m_fDiZhen_Px, Esy, xs, ys);
    m_fDiZhen_Xp = xs, m_fDiZhen_Yp = ys;
    if (f) fprintf_stored(f, "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", m_fDiZhen_Px, -ys);
    if (!m_bZH_DiZhen) m_fDiZhen_Px = 0;
  }
  // The added forces join the base resultant.
  Set_FuJiaLi(m);
  return 1;
}

int CDTQ_JiSuan_FuBi::Get_W_and_M(CDTQ_FuBi*, float& N, float& M) {
  // The body, the thrust and the soil on the heel and toe alone. Ex turns the wall about the toe
  // from its height above the toe, which an inclined base sets the base's drop below the heel.
  N = m_fQiangShen_W + m_fEy + m_fWtu + m_fWtu_QiangZhi;
  M = m_fWtu_QiangZhi * m_fXtu_QiangZhi + (m_fXtu - m_fQiangDi_X2) * m_fWtu + m_fZx * m_fEy +
      (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W - m_fEx * m_fZy;
  return 1;
}

void CDTQ_JiSuan_FuBi::Get_NM_TuSun(CDTQ_Base* m, float& N, float& M) {
  auto* w = dynamic_cast<CDTQ_FuBi*>(m);
  if (!w) return Get_NM(N, M);
  Get_W_and_M(w, N, M);
  Add_NM_FuJia(N, M);
}

int CDTQ_JiSuan_FuBi::Cal_WM_All(CDTQ_FuBi* m, float& M, float& N, int standard) {
  if (!m) return 0;
  const bool d = standard == 0;
  const float gT = d ? m_fFX_TianTu : 1, gQ = d ? m_fFX_TuYaLi : 1, gG = d ? m_fFX_QiangZhong : 1;
  M = gT * m_fWtu_QiangZhi * m_fXtu_QiangZhi + gT * (m_fXtu - m_fQiangDi_X2) * m_fWtu + gQ * m_fZx * m_fEy +
      gG * (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W - gQ * m_fZy * m_fEx;
  N = gT * (m_fWtu_QiangZhi + m_fWtu) + gQ * m_fEy + gG * m_fQiangShen_W;
  M -= (d ? m_fFX_DiZhen : 1) * DiZhen_Zs() * m_fDiZhen_Px;
  for (int i = 0; i < 3; ++i) {
    const ShuiLi& w = i == 0 ? m_ShuiMian : i == 1 ? m_ShuiBei : m_ShuiDi;
    const float g = d ? (i == 2 ? m_fFX_FuLi : m_fFX_ShuiYaLi) : 1;
    M += g * (w[kPx] * (w[kYp] - m_fQiangDi_Y2) - w[kPy] * (w[kXp] - m_fQiangDi_X2)), N -= g * w[kPy];
  }
  // Every added force, with its combination's partial factor in the design values.
  float X = 0, Y = 0, Mo = 0, Mr = 0;
  if (d)
    m->GetFuJiaLi_HuaYi_SheJi(m_nCurGK, X, Y, -1.0e7f),
        m->GetFuJiaLi_QingFu_SheJi(m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2, Mo, Mr, -1.0e7f);
  else
    m->GetFuJiaLi_HuaYi(m_nCurGK, X, Y, -1.0e7f),
        m->GetFuJiaLi_QingFu(m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2, Mo, Mr, -1.0e7f);
  N += Y, M += Mr - Mo;
  return 1;
}

int CDTQ_JiSuan_FuBi::HuaYi_YanSuan(CDTQ_FuBi* m) {
  if (m_pFile) fprintf_stored(m_pFile, "(一) 滑动稳定性验算\n");
  LiXi_JiSuan(m, nullptr);
  // The wedge of foundation soil down to the heel level may slide with the wall.
  const float mu2 = m->m_fXiShu_HuaYi;
  // A key the base pressure does not reach is out of the sliding only: the wall still stands on it
  // in the checks that follow.
  const int key = m->m_bTuSun;
  const int ok = HuaYi_JiChuLeiXing(m, m->m_fJiDiMoCa, mu2, m->m_fJiDiPoLv, m_fJiDi_LuoCha);
  m->m_bTuSun = key;
  return ok;
}

int CDTQ_JiSuan_FuBi::QingFu_YanSuan(CDTQ_FuBi* m) {
  if (m_pFile) fprintf_stored(m_pFile, "(二) 倾覆稳定性验算\n");
  LiXi_JiSuan(m, nullptr);
  return QingFu_JiChuLeiXing(m);
}

int CDTQ_JiSuan_FuBi::QingFu_JiChuLeiXing(CDTQ_Base* m) { return QingFu_Common(m); }

int CDTQ_JiSuan_FuBi::DiJi_YanSuan(CDTQ_FuBi* m) {
  LiXi_JiSuan(m, nullptr);
  return DiJi_JiChuLeiXing(m, m->m_fJiDiPoLv, m_fJiDi_LuoCha);
}

int CDTQ_JiSuan_FuBi::Cal_JiDiYingLi_QiangZhi(CDTQ_FuBi* m, float M, float N, float B, float& sToe, float& sHeel,
                                              float& sRoot, float& z, float& w, FILE* f) {
  sToe = sHeel = sRoot = z = w = 0;
  if (!m) return 0;
  const float Zn = M / NotTiny(N), e = B / 2 - Zn;
  if (f) {
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    Write_B_e(0, f, nullptr, m_fQiangDi_B, e);
    fprintf_stored(f, "    基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", Zn);
  }
  if (std::fabs(e) > B / 2) {
    CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
    return 0;
  }
  float heelSide;
  if (!Get_JiDi_sigma123(N, M, B, m->m_fDL, sToe, sHeel, sRoot, heelSide, w)) return 0;
  if (f) fprintf_stored(f, "    基础底压应力: 趾点=%.3f  踵点=%.3f(kPa)\n", sToe, sHeel);
  return 1;
}

int CDTQ_JiSuan_FuBi::Cal_JiDiYingLi_QiangZhong(CDTQ_FuBi* m, float M, float N, float B, float& sToe, float& sHeel,
                                                float& z1, float& z2, FILE* f) {
  sToe = sHeel = z1 = z2 = 0;
  if (!m) return 0;
  const float Zn = M / NotTiny(N), e = B / 2 - Zn;
  if (f) {
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    Write_B_e(0, f, nullptr, m_fQiangDi_B, e);
    fprintf_stored(f, "    基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", Zn);
  }
  if (std::fabs(e) > B / 2) {
    CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
    return 0;
  }
  // A wall the water lifts presses on no base: refused as the toe plate's pressures refuse it.
  if (!(N > 0) || !(B > 0)) {
    m_strError.Format("基底竖向力N=%.3f(kN)不大于0，无法计算基底应力，请检查输入数据。", N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  if (std::fabs(e) < B / 6) sToe = N / B * (1 + 6 * e / B), sHeel = N / B * (1 - 6 * e / B);
  else if (e > 0) sToe = 2 * N / (3 * NotTiny(Zn)), sHeel = 0;
  else sToe = 0, sHeel = 2 * N / (3 * NotTiny(B - Zn));
  return 1;
}

int CDTQ_JiSuan_FuBi::QiangZhi_YanSuan(CDTQ_FuBi* m) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (f) fprintf_stored(f, "\n(四) 墙趾板强度计算\n");
  LiXi_JiSuan(m, nullptr);
  float Md, Nd, Ms, Ns;
  Cal_WM_All(m, Md, Nd, 0), Cal_WM_All(m, Ms, Ns, 1);
  float st, sh, sr, z, w, std_, shd, srd, wd;
  if (f) fprintf_stored(f, "标准值: \n");
  if (!Cal_JiDiYingLi_QiangZhi(m, Ms, Ns, m_fQiangDi_B, st, sh, sr, z, w, f)) return m_bManZu_QiangZhi = 0;
  if (f) fprintf_stored(f, "设计值: \n");
  if (!Cal_JiDiYingLi_QiangZhi(m, Md, Nd, m_fQiangDi_B, std_, shd, srd, z, wd, f)) return m_bManZu_QiangZhi = 0;
  float dh[3] = {};
  m->GetDH_QingXie(dh);
  const float DL = m->m_fDL, DH0 = m->m_fDH0, Hr = m->m_fDH + dh[0], gc = m->m_fGama_HNT, gs = m->m_fDiJi_Gama;
  const float hr = std::max(m->m_fMaiShen - Hr, 0.0f), he = std::max(m->m_fMaiShen - DH0, 0.0f);
  const bool gl = m->m_nBiaoZhun == BZ_GONGLU;
  const float gG2 = m_fFX_QiangZhong2, gSoil = gl ? m_fFX_TianTu : gG2, g0 = m_fZuHeXiShu * m->m_fZhongYaoXing;
  if (f) fprintf_stored(f, "    [趾板根部]\n      截面高度:       H'  = %.3f(m)\n", Hr);
  // Moment at the root of the cantilever plate: base pressure up, plate and soil weight down.
  auto moment = [&](float sRoot, float sToe, float wz, float gW, float gS) {
    const float a0 = wz < DL ? DL - wz : 0;
    float M = TiXingWanJu(sRoot, a0, sToe, DL, 0);
    if (m_bZH_QiangZhong) M -= gW * TiXingWanJu(Hr * gc, a0, DH0 * gc, DL, 0);
    if (m_bZH_TianTu) M -= gS * TiXingWanJu(hr * gs, a0, he * gs, DL, 0);
    return M;
  };
  const float Mroot = g0 * moment(srd, std_, wd, gG2, gSoil);
  m_fM_QiangZhi_SheJi = Mroot;
  if (f) fprintf_stored(f, "      截面弯矩:       M  = %.3f(kN-m)\n", Mroot);
  Strip s(f, *m, m_nHunNingTu_DengJi, m_nZongJin_DengJi, m_nFuJin_DengJi);
  // The bars follow the inclined base: its slope ratio is the inclination the library takes.
  float As = s.Bend(Hr, Mroot, m->m_fJiDiPoLv), Av = 0;
  float V = (std_ + srd) / 2 * DL;
  if (m_bZH_QiangZhong) V -= (DH0 + Hr) / 2 * DL * gc * gG2;
  if (m_bZH_TianTu) V -= (he + hr) / 2 * DL * gs * gSoil;
  const float Vd = g0 * std::fabs(V);
  if (f) fprintf_stored(f, "      截面剪力:       Q   = %.3f(kN)\n", Vd);
  const int ok = s.Shear(Hr, Vd, Av);
  const float MsRoot = moment(sr, st, w, 1, 1);
  m_fM_QiangZhi_BiaoZhun = MsRoot;
  if (f) fprintf_stored(f, "      截面弯矩:       M(标准值)  = %.3f(kN-m)\n", MsRoot);
  const float cw = s.Crack(Hr, MsRoot, As);
  m_fM_QiangZhi[k] = Mroot, m_fQ_QiangZhi[k] = Vd, m_fLieFeng_QiangZhi[k] = cw, m_fAs_QiangZhi[k] = As,
  m_fAv_QiangZhi[k] = Av;
  return m_bManZu_QiangZhi = ok;
}

int CDTQ_JiSuan_FuBi::QiangZhong_YanSuan(CDTQ_FuBi* m) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (f) fprintf_stored(f, "\n(五) 墙踵板强度计算\n");
  LiXi_JiSuan(m, nullptr);
  float Md, Nd, Ms, Ns, st, shs, shd, z1, z2;
  Cal_WM_All(m, Md, Nd, 0), Cal_WM_All(m, Ms, Ns, 1);
  if (f) fprintf_stored(f, "标准值: \n");
  if (!Cal_JiDiYingLi_QiangZhong(m, Ms, Ns, m_fQiangDi_B, st, shs, z1, z2, f)) return m_bManZu_QiangZhong = 0;
  if (f) fprintf_stored(f, "设计值: \n");
  if (!Cal_JiDiYingLi_QiangZhong(m, Md, Nd, m_fQiangDi_B, st, shd, z1, z2, f)) return m_bManZu_QiangZhong = 0;
  float dh[3] = {};
  m->GetDH_QingXie(dh);
  const float Hh = m->m_fDH + dh[1], h2 = m->m_fDH + dh[2], DL1 = std::max(m->m_fDL1, 1e-5f);
  const float L0 = m->m_fFuLeiJianJu - m->m_fFuLeiHou, gc = m->m_fGama_HNT;
  const float g0 = m_fZuHeXiShu * m->m_fZhongYaoXing, D2 = std::max(DL1 * DL1, 1e-5f);
  float qv = 0;
  if (m_bZH_TuYaLi) {
    if (m->m_nBiaoZhun == BZ_GONGLU) {
      qv = m_fEy / DL1;
    } else {
      int n = 0;
      float z[TYL_FENBU::kMax], pA[TYL_FENBU::kMax], pB[TYL_FENBU::kMax];
      FengBu_TuYaLi(2, n, z, pA, pB, 0, DL1, m);
      qv = n > 0 ? pA[n - 1] : 0;
    }
  }
  const float inW = m_bZH_QiangZhong ? 1.0f : 0.0f, inT = m_bZH_TianTu ? 1.0f : 0.0f;
  // Net downward stress at the heel edge: plate, vertical pressure and soil less the base pressure, plus the
  // share of the toe moment the heel plate balances.
  const float sd = -shd + inW * h2 * gc * m_fFX_QiangZhong + qv * m_fFX_TuYaLi + inT * m_fWtu / DL1 * m_fFX_TianTu +
                   2.4f * m_fM_QiangZhi_SheJi / D2;
  const float ss = -shs + inW * h2 * gc + qv + inT * m_fWtu / DL1 + 2.4f * m_fM_QiangZhi_BiaoZhun / D2;
  if (f) {
    fprintf_stored(f, "      截面高度:       H'  = %.3f(m)\n      踵板边缘的法向应力  = %.3f(kPa)\n", Hh, sd);
    fprintf_stored(f, "      踵板边缘的法向应力标准值  = %.3f(kPa)\n", ss);
  }
  m_fSigma_QiangZhong[k] = sd;
  Strip s(f, *m, m_nHunNingTu_DengJi, m_nZongJin_DengJi, m_nFuJin_DengJi);
  float Av = 0;
  const float Mz = g0 * sd * L0 * L0 / 12, Vd = g0 * std::fabs(sd * L0 / 2), Mk = g0 * sd * L0 * L0 / 20;
  if (f) fprintf_stored(f, "      支座弯矩:       M  = %.3f(kN-m/m)\n", Mz);
  float As = s.Bend(Hh, Mz, 0);
  if (f) fprintf_stored(f, "      支座弯矩:       M(标准值)  = %.3f(kN-m/m)\n", ss * L0 * L0 / 12);
  m_fLieFeng_QiangZhong_ZhiZuo[k] = s.Crack(Hh, ss * L0 * L0 / 12, As);
  m_fM_QiangZhong_ZhiZuo[k] = Mz, m_fAs_QiangZhong_ZhiZuo[k] = As;
  if (f) fprintf_stored(f, "      踵板与肋结合处剪力:       Q   = %.3f(kN/m)\n", Vd);
  const int ok = s.Shear(Hh, Vd, Av);
  m_fQ_QiangZhong[k] = Vd, m_fAv_QiangZhong[k] = Av;
  if (f) fprintf_stored(f, "      跨中弯矩:       M  = %.3f(kN-m/m)\n", Mk);
  As = s.Bend(Hh, Mk, 0);
  if (f) fprintf_stored(f, "      跨中弯矩:       M(标准值)  = %.3f(kN-m/m)\n", ss * L0 * L0 / 20);
  m_fLieFeng_QiangZhong_KuaZhong[k] = s.Crack(Hh, ss * L0 * L0 / 20, As);
  m_fM_QiangZhong_KuaZhong[k] = Mk, m_fAs_QiangZhong_KuaZhong[k] = As;
  return m_bManZu_QiangZhong = ok;
}

int CDTQ_JiSuan_FuBi::MianBan_YanSuan(CDTQ_FuBi* m) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (f) fprintf_stored(f, "\n(六) 墙面板强度计算\n");
  const float H1 = m->m_fH - m->m_fDH, L0 = m->m_fFuLeiJianJu - m->m_fFuLeiHou, b = m->m_fB;
  const float g0 = m_fZuHeXiShu * m->m_fZhongYaoXing, gQ = m_fFX_TuYaLi;
  float q0 = 0, q1 = 0;
  if (m_bZH_TuYaLi) q0 = Get_Sigma_TYL(1, 0, m), q1 = Get_Sigma_TYL(1, H1, m);
  // The back water, reduced to the plate's height, as a triangle.
  const float H = m->m_fH, qw = 2 * (H1 / H) * (H1 / H) * (-m_ShuiBei[kPx]) / std::max(H1, 1e-5f);
  // A uniform pressure of the same area over the plate between the counterforts.
  const float q1s = q1 + qw;
  const float q0d = q0 * gQ, q1d = q1 * gQ + qw * m_fFX_ShuiYaLi, sd = q0d + (q1d - q0d) / 2, ss = q0 + (q1s - q0) / 2;
  if (f) {
    fprintf_stored(f, "      截面高度:       H'  = %.3f(m)\n", b);
    fprintf_stored(f, "      替代土压力图形中，面板的设计法向应力  = %.3f(kPa)\n", sd);
    fprintf_stored(f, "      替代土压力图形中，面板的设计法向应力(标准值)  = %.3f(kPa)\n", ss);
    fprintf_stored(f, "    [水平向强度验算]\n      净跨长为%.3f(m)\n", L0);
  }
  m_fSigma_MianBan[k] = sd, m_fQ1_MianBan[k] = q1d;
  Strip s(f, *m, m_nHunNingTu_DengJi, m_nZongJin_DengJi, m_nFuJin_DengJi);
  float Av = 0;
  // Each moment: its design value and bars, then its standard value and the crack check.
  auto moment = [&](const char* name, float Md, float Ms, float& As) {
    if (f) fprintf_stored(f, "      %s:       M  = %.3f(kN-m/m)\n", name, Md);
    As = s.Bend(b, Md, 0);
    if (f) fprintf_stored(f, "      %s:       M(标准值)  = %.3f(kN-m/m)\n", name, Ms);
    return s.Crack(b, Ms, As);
  };
  const float Mz = g0 * sd * L0 * L0 / 12, Vd = g0 * std::fabs(sd * L0 / 2);
  m_fLieFeng_MianBan_ZhiZuo[k] = moment("支座弯矩", Mz, ss * L0 * L0 / 12, m_fAs_MianBan_ZhiZuo[k]);
  m_fM_MianBan_ZhiZuo[k] = Mz;
  if (f) fprintf_stored(f, "      支座处剪力:           Q   = %.3f(kN/m)\n", Vd);
  const int ok = s.Shear(b, Vd, Av);
  m_fQ_MianBan[k] = Vd, m_fAv_MianBan[k] = Av;
  const float Mk = g0 * sd * L0 * L0 / 20;
  m_fLieFeng_MianBan_KuaZhong[k] = moment("跨中弯矩", Mk, ss * L0 * L0 / 20, m_fAs_MianBan_KuaZhong[k]);
  m_fM_MianBan_KuaZhong[k] = Mk;
  if (f) fprintf_stored(f, "    [竖向强度验算]\n");
  const float Mp = g0 * q1d * 0.03f * H1 * L0 / 4, Mn = g0 * q1d * 0.03f * H1 * L0;
  m_fLieFeng_MianBan_Zheng[k] = moment("最大正弯矩", Mp, q1s * 0.03f * H1 * L0 / 4, m_fAs_MianBan_Zheng[k]);
  m_fLieFeng_MianBan_Fu[k] = moment("最大负弯矩", Mn, q1s * 0.03f * H1 * L0, m_fAs_MianBan_Fu[k]);
  m_fM_MianBan_Zheng[k] = Mp, m_fM_MianBan_Fu[k] = Mn;
  return m_bManZu_MianBan = ok;
}

int CDTQ_JiSuan_FuBi::JieMian_YanSuan(CDTQ_FuBi* m, float h, int i) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  i = std::clamp(i, 0, kMaxJM - 1);
  float Hs, BT;
  m->Get_H_T(h, Hs, BT);
  m_fLei_H[i] = Hs, m_fLei_BT[i] = BT, m_nLeiNum = std::max(m_nLeiNum, i + 1);
  const float L = m->m_fFuLeiJianJu, d = m->m_bPoQiQiangBei ? m->m_fPoQiShenDu : 0;
  float Ep = 0, ME = 0;
  if (m_bZH_TuYaLi && h > d) {
    Ep = std::fabs(TuYaLi_HeLi(1, d, m->m_fH, d, h, m) * L);
    ME = std::fabs(TuYaLi_WanJu(1, d, m->m_fH, d, h, h, m) * L);
  }
  // The part above the section shakes by itself: the heel soil does not load the counterfort. The
  // heel soil stays cleared until the next force analysis finds it again.
  float Es = 0, xs = 0, ys = 0;
  if (m_bDiZhen && m->IsDiZhen()) {
    m_fWtu = 0;
    float Esy;
    Get_Force_DiZhen(m, h, Es, Esy, xs, ys);
    if (f) fprintf_stored(f, "      验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", Es, -ys);
    if (!m_bZH_DiZhen) Es = 0;
  }
  const float Meq = (h + ys) * Es * L, Veq = Es * L;
  float Mw = 0, Vw = 0;
  if (m_bZH_ShuiYaLi) Get_WanJu_JianLi_Shui(m, h, Mw, Vw);
  Mw *= L, Vw *= L;
  // The added forces at or above the section, about its point on the face.
  float Xd = 0, Yd = 0, Mo = 0, Mr = 0, Mod = 0, Mrd = 0;
  m->GetFuJiaLi_HuaYi_SheJi(m_nCurGK, Xd, Yd, -h);
  m->GetFuJiaLi_QingFu(m_nCurGK, 0, -h, Mo, Mr, -h);
  m->GetFuJiaLi_QingFu_SheJi(m_nCurGK, 0, -h, Mod, Mrd, -h);
  const float g0 = m_fZuHeXiShu * m->m_fZhongYaoXing;
  const float gw = m_fFX_ShuiYaLi;
  const float Vd = g0 * (Ep * m_fFX_TuYaLi + Veq * m_fFX_DiZhen + Vw * gw + Xd);
  const float Md = g0 * (ME * m_fFX_TuYaLi + Meq * m_fFX_DiZhen + Mw * gw - Mrd + Mod);
  const float Ms = ME + Meq + Mw - Mr + Mo;
  if (f) {
    fprintf_stored(f, "      截面宽度  B  = %.3f(m)\n      截面高度  H  = %.3f(m)\n", m->m_fFuLeiHou, Hs);
    fprintf_stored(f, "      翼缘宽度  BT = %.3f(m)\n      翼缘高度  HT = %.3f(m)\n", BT, m->m_fB);
    fprintf_stored(f, "      截面剪力  Q  = %.3f(kN)\n      截面弯矩  M  = %.3f(kN-m)\n", Vd, Md);
  }
  DTQ_PJ_I pj;
  pj.m_fp = f, pj.m_fD = m->m_fLieFengZhiJing, pj.m_fWLimit = m->m_bLieFeng ? m->m_fLieFengXianZhi : -1;
  const int kind = std::clamp(m->m_nBiaoZhun, 0, 4), c = m_nHunNingTu_DengJi;
  pj.Set_Data(kind, c, m_nZongJin_DengJi, m->m_fFuLeiHou, Hs, BT, m->m_fB, Md, 0, m->m_fAs, 1.0f);
  pj.m_fAlfa = m->Get_Sita_GangJin(h);
  pj.JiSuan_Wan();
  float As = pj.m_fAsWan;
  pj.Set_Data(kind, c, m_nFuJin_DengJi, m->m_fFuLeiHou, Hs, BT, m->m_fB, 0, Vd, m->m_fAs, 1.0f);
  const int ok = pj.JiSuan_Jian();
  const float Av = pj.m_fAv;
  if (f) fprintf_stored(f, "      截面弯矩  M(标准值)  = %.3f(kN-m)\n", Ms);
  pj.Set_Data(kind, c, m_nZongJin_DengJi, m->m_fFuLeiHou, Hs, BT, m->m_fB, Ms, 0, m->m_fAs, 1.0f);
  pj.JiSuan_LieFeng();
  As = std::max(As, pj.m_fAsXie);
  m_fM_LeiBan[k][i] = Md, m_fQ_LeiBan[k][i] = Vd, m_fAs_LeiBan[k][i] = As, m_fAv_LeiBan[k][i] = Av;
  m_fLieFeng_LeiBan[k][i] = pj.m_fW, m_bLeiBan[k][i] = ok;
  // The base's section verdicts are what a reader of any wall type looks at: the counterfort's
  // shear verdict is its section's.
  m_bJM_Jian[i] = m_bJM_OK[i] = ok;
  return ok;
}

int CDTQ_JiSuan_FuBi::JiSuan(CDTQ_FuBi* m) {
  m_strError.Empty();
  if (!m) return 0;
  m_pFuBi = m;
  // The run changes the wall as its steps go; the caller keeps only what the run leaves for it,
  // and only from a run that ended.
  auto kept = std::make_unique<CDTQ_FuBi>(*m);
  const int ok = JiSuan_All();
  if (ok) {
    kept->m_nJiChuLeiXing = m->m_nJiChuLeiXing, kept->m_nJiSuanMuBiao = m->m_nJiSuanMuBiao;
    kept->m_nZuHeNum = m->m_nZuHeNum;
    std::copy(m->m_ZuHe, m->m_ZuHe + CDTQ_Base::kMaxZuHe, kept->m_ZuHe);
  }
  *m = *kept;
  return ok;
}

int CDTQ_JiSuan_FuBi::JiSuan_All() {
  CDTQ_FuBi* m = m_pFuBi;
  // Each combination draws on drawings of its own, never on one a caller left in the object.
  m_pFile = nullptr, m_pSGT = nullptr;
  // The toe and heel plates are this wall's foundation, and its section is checked as given: a
  // foundation or a design switch the item names is not this wall's.
  m->m_nJiChuLeiXing = 0, m->m_nJiSuanMuBiao = 0;
  // The wall as the earth-pressure routines first see it: the whole height on an upright back with
  // the wall's friction. The pressure step then puts its imaginary back in their place.
  m_fH1 = m->m_fH, m_fDx0 = 0, m_fAlfa = 0, m_fDelta = m->m_fQiangBei_Delta * kPi / 180;
  const char* refused = nullptr;
  if (!(m->m_fH > m->m_fDH + 0.001f) || !(m->m_fB > 0.001f) || !(m->m_fFuLeiJianJu > m->m_fFuLeiHou) ||
      m->m_fDL1 < 0 || m->m_fDL < 0)
    refused = "扶壁式挡土墙数据不合理，请修改相关参数后重新计算!";
  if (refused) {
    m_strError = refused;
    tell_error(1, refused);
    return 0;
  }
  if (!Check_ShuRu(*m)) return 0;
  // The members' concrete and bars come from the tables of the standard's edition, whatever an
  // earlier calculation of the session left set.
  G_guifan = m->m_nBiaoZhun == BZ_GONGLU ? 2004 : 2010;
  m_nGK = Get_GongKuang(m, m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  CWallKeptFiles kept;
  kept.KeepDrawings(*m, "_FB", m_nGK, m_nCode);
  kept.Keep(m->m_strBaseName + ".RES");
  if (m_bTuSunSheJi) kept.Keep("TuSunDesign.dat");
  CWallBook book;
  if (book.Open(m, "扶壁式", m_bTuSunSheJi)) {
    Out_YuanShiTiaoJian(book.File(), *m, true);
    Out_FenXiangXiShu(book.File(), *m, true);
  }
  m_pFile = book.File();
  Set_RongXuYingLi(m);
  m_bTingZhi = 0;
  for (int k = 0; k < m_nGK; ++k) {
    m_nCurGK = k;
    Out_GK_Title(k, *m);
    if (!Murus_Draw_TuYaLi_End(*this, JiSuan_OneZuhe(m_nCode[k], 0))) {
      m_pFile = nullptr;
      return 0;
    }
  }
  m_bAllOK = std::all_of(m_bZuHe_OK, m_bZuHe_OK + m_nGK, [](int ok) { return ok != 0; });
  Out_Result_Worst(m_pFile);
  m_pFile = nullptr;
  // Sizing the key designs no member: the bars of an earlier calculation stay. Otherwise the record
  // and its file are this run's also when no book could be written, as the drawings are: an earlier
  // record left beside them would give the construction drawing the bars of another wall.
  const bool members = !KeyOnly(*m);
  if (members) Fill_PJRes(m);
  if (members && Murus_IsPlainStem(m->m_strBaseName) && !Save_PJRes(m)) {
    m_strError = "配筋结果文件无法写出。";
    tell_error(1, m_strError.GetString());
    return 0;
  }
  if (book.File() && !book.Close()) {
    m_strError = "计算书无法写出。";
    return 0;
  }
  kept.Done();
  return 1;
}

int CDTQ_JiSuan_FuBi::JiSuan_OneZuhe(int id, int /*pass*/) {
  CDTQ_FuBi* m = m_pFuBi;
  if (!m) return 0;
  auto c = std::make_unique<CDTQ_FuBi>(*m);
  Set_FenXiangXiShu(c.get(), id);
  int bDiZhen = 0, bZhuLi = 1, bZuHe12 = 1;
  Get_JiSuanTiaoJian(c.get(), id, bDiZhen, bZhuLi, bZuHe12);
  Set_RongXuXiShu(c.get(), bDiZhen, bZhuLi, bZuHe12);
  // The closing part reads each combination's allowables through the model.
  m->m_nZuHeNum = c->m_nZuHeNum;
  std::copy(c->m_ZuHe, c->m_ZuHe + CDTQ_Base::kMaxZuHe, m->m_ZuHe);
  m_bDiZhen = bDiZhen;
  m_bTingZhi = 0;
  YanSuan(id, 0);
  return m_bTingZhi ? 0 : 1;
}

int CDTQ_JiSuan_FuBi::YanSuan(int id, int design) {
  CDTQ_FuBi* m = m_pFuBi;
  if (!m) return 0;
  FILE* book = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  m_bOK_HuaYi = m_bOK_QingFu = m_bOK_DiJi = m_bOK_JiChu = m_bOK_JieMian = 1;
  m_bManZu_QiangZhi = m_bManZu_QiangZhong = 1;
  m_bZuHe_OK[k] = 0;
  // A pressure or a base that cannot be formed is the input's fault: the run stops.
  auto refuse = [this] {
    m_bTingZhi = 1;
    return 0;
  };
  // The earth pressure prepares the wall for the combination (its loads as the combination has
  // them); every check then takes that wall afresh.
  auto B = std::make_unique<CDTQ_FuBi>(*m);
  if (!Cal_TuYaLi(id, -1, B.get(), book)) return refuse();
  Murus_Draw_TuYaLi_Row(*this, B.get(), k + 1, book, m_strGK[k], 0,
                        [&] { return Draw_TuYaLi_Tu(B.get(), 0, "全墙的土压力"); });
  if (!LiXi_JiSuan(B.get(), book)) return refuse();
  auto A = std::make_unique<CDTQ_FuBi>(*B);
  auto fresh = [&] {
    *A = *B;
    return A.get();
  };
  m_bOK_HuaYi = HuaYi_YanSuan(fresh());
  if (design && !m_bOK_HuaYi) return 0;
  // Sizing the key, the combination ends with the sliding check.
  if (KeyOnly(*m)) {
    m_bZuHe_OK[k] = m_bOK_HuaYi;
    return 0;
  }
  m_bOK_QingFu = QingFu_YanSuan(fresh());
  if (design && !m_bOK_QingFu) return 0;
  m_strError.Empty();
  m_bOK_DiJi = DiJi_YanSuan(fresh());
  if (!m_bOK_DiJi && !m_strError.IsEmpty()) return refuse();
  if (design && !m_bOK_DiJi) return 0;
  int okM = QiangZhi_YanSuan(fresh());
  okM = QiangZhong_YanSuan(fresh()) && okM;
  okM = MianBan_YanSuan(fresh()) && okM;
  m_bOK_JieMian = 1;
  float depth[kMaxJM];
  const int ns = std::clamp(m->GetSection(depth), 0, static_cast<int>(kMaxJM));
  if (book) fprintf_stored(book, "\n(七) 肋板截面强度验算\n");
  for (int i = 0; i < ns; ++i) {
    if (book) fprintf_stored(book, "  [距离墙顶 %.3f(m)处]\n", depth[i]);
    JieMian_YanSuan(fresh(), depth[i], i);
    m_bOK_JieMian = m_bOK_JieMian && m_bJM_OK[i];
  }
  okM = okM && m_bOK_JieMian;
  if (design && !m_bOK_JieMian) return 0;
  // A design attempt tries the section; the slip circle belongs to the full check of the result.
  const int okW = m->m_bZTWD && !design ? Murus_ZTWD_YanSuan(*this, fresh(), book, k, 8, "_FB", id) : 1;
  m_bZuHe_OK[k] = m_bOK_HuaYi && m_bOK_QingFu && m_bOK_DiJi && okM && okW;
  return 1;
}

int CDTQ_JiSuan_FuBi::Draw_TuYaLi_Tu(CDTQ_FuBi* m, int row, const char* title) {
  if (!m_pSGT || !m) return 0;
  return Murus_Draw_TuYaLi_Tu(*this, *m_pSGT, m, row, title, m->Get_H_Qiang(), nullptr);
}

int CDTQ_JiSuan_FuBi::Out_Result_Worst_HuaYi(FILE* fp) {
  CDTQ_FuBi* const m = m_pFuBi;
  return m ? Murus_Out_Worst_HuaYi(*this, m, fp, WenDingZuHe(m, m->m_fJiDiPoLv, KeyOnly(*m))) : 0;
}

int CDTQ_JiSuan_FuBi::Out_Result_Worst_QingFu(FILE* fp) {
  CDTQ_FuBi* const m = m_pFuBi;
  return m ? Murus_Out_Worst_QingFu(*this, m, fp, WenDingZuHe(m, m->m_fJiDiPoLv, KeyOnly(*m))) : 0;
}

int CDTQ_JiSuan_FuBi::Out_Result_Worst_DiJi(FILE* fp) {
  return Out_Worst_DiJi(m_pFuBi, fp);
}

int CDTQ_JiSuan_FuBi::Out_Result_Worst(FILE* fp) {
  CDTQ_FuBi* m = m_pFuBi;
  // With no combination calculated there is nothing to call the worst; the calculation has
  // already refused such an item, once.
  if (!fp || !m || m_nGK <= 0) return 0;
  // Asked for the key alone, the combinations ended with their sliding: nothing else to call the worst.
  Murus_Out_Worst_Heading(fp);
  Out_Result_Worst_HuaYi(fp);
  if (!Murus_Out_Worst_SlidingOnly(*m, WenDingZuHe(m, m->m_fJiDiPoLv, KeyOnly(*m)))) {
    Out_Result_Worst_QingFu(fp);
    Out_Result_Worst_DiJi(fp);
  }
  // Sizing the key designs no member and values no circle: there is nothing to call the worst.
  if (KeyOnly(*m)) return 1;
  Out_Result_Worst_QiangZhi(fp);
  Out_Result_Worst_QiangZhong(fp);
  Out_Result_Worst_MianBan(fp);
  Out_Result_Worst_JieMian(fp);
  if (m->m_bZTWD) Murus_Out_Worst_ZTWD(*this, fp, m, 6);
  return 1;
}

namespace {
// The largest value over the combinations.
float Largest(const float* v, int n) {
  float r = 0;
  for (int k = 0; k < n; ++k) r = std::max(r, v[k]);
  return r;
}
}  // namespace

int CDTQ_JiSuan_FuBi::Fill_PJRes(CDTQ_FuBi* m) {
  CDTQ_PJRes_FuBi& r = m_PJRes;
  const int n = std::clamp(m_nGK, 0, kMaxGK);
  float dh[3] = {};
  m->GetDH_QingXie(dh);
  r.m_nPJ_BiaoZhun = m->m_nBiaoZhun, r.m_nPJ_ZongJin = m->m_nZongJin, r.m_nPJ_GuJin = m->m_nKangJian;
  r.m_nPJ_HNT = 5 * m->m_nHNTDengJi + 15, r.m_fPJ_As = m->m_fAs, r.m_fPJ_FenDuan = m->m_fFenDuanChang;
  // A negative governing moment puts its bars on the other face.
  int kt = 0;
  for (int k = 1; k < n; ++k)
    if (m_fAs_QiangZhi[k] > m_fAs_QiangZhi[kt]) kt = k;
  const float At = Largest(m_fAs_QiangZhi, n);
  const bool pos = n == 0 || m_fM_QiangZhi[kt] >= 0;
  r.m_fZhi[0] = 1, r.m_fZhi[1] = m->m_fDH + dh[0], r.m_fZhi[2] = pos ? At : 0, r.m_fZhi[3] = pos ? 0 : At;
  const float Hh = m->m_fDH + dh[1];
  r.m_fZhongJian[0] = 1, r.m_fZhongJian[1] = Hh, r.m_fZhongJian[2] = Largest(m_fAv_QiangZhong, n);
  // The first area is the face the governing moment pulls: a negative one swaps the two.
  auto governing = [n](const float* v) {
    int w = 0;
    for (int k = 1; k < n; ++k)
      if (v[k] > v[w]) w = k;
    return w;
  };
  const float Ak = Largest(m_fAs_QiangZhong_KuaZhong, n), Az = Largest(m_fAs_QiangZhong_ZhiZuo, n);
  const bool spanPos = n == 0 || m_fM_QiangZhong_KuaZhong[governing(m_fAs_QiangZhong_KuaZhong)] >= 0;
  r.m_fZhongWan[0] = 1, r.m_fZhongWan[1] = Hh, r.m_fZhongWan[2] = spanPos ? Ak : Az, r.m_fZhongWan[3] = spanPos ? Az : Ak;
  const float Mk = Largest(m_fAs_MianBan_KuaZhong, n), Mz = Largest(m_fAs_MianBan_ZhiZuo, n);
  r.m_fMianBanShuiPing[0] = 1, r.m_fMianBanShuiPing[1] = m->m_fB;
  r.m_fMianBanShuiPing[2] = Mk >= 0 ? Mz : Mk, r.m_fMianBanShuiPing[3] = Mk >= 0 ? Mk : Mz;
  const float Vp = Largest(m_fAs_MianBan_Zheng, n), Vn = Largest(m_fAs_MianBan_Fu, n);
  r.m_fMianBanShuZhi[0] = 1, r.m_fMianBanShuZhi[1] = m->m_fB;
  r.m_fMianBanShuZhi[2] = Vp > 0 ? Vn : Vp, r.m_fMianBanShuZhi[3] = Vp > 0 ? Vp : Vn;
  // The rib rows are the sections the closing part lists, each with the depth and flange the wall
  // has there, whatever the checks of this object counted before.
  float depth[kMaxJM];
  r.m_nLeiBanNum = std::clamp(m->GetSection(depth), 0, static_cast<int>(kMaxJM));
  for (int i = 0; i < r.m_nLeiBanNum; ++i) {
    float As = 0, Av = 0;
    int g = 0;
    for (int k = 0; k < n; ++k) {
      if (m_fAs_LeiBan[k][i] > m_fAs_LeiBan[g][i]) g = k;
      As = std::max(As, m_fAs_LeiBan[k][i]), Av = std::max(Av, m_fAv_LeiBan[k][i]);
    }
    const bool pos = n == 0 || m_fM_LeiBan[g][i] >= 0;
    float H = 0, BT = 0;
    m->Get_H_T(depth[i], H, BT);
    r.m_fLei_B[i] = m->m_fFuLeiHou, r.m_fLei_H[i] = H, r.m_fLei_BT[i] = BT;
    r.m_fLei_HT[i] = m->m_fB, r.m_fLei_As1[i] = pos ? As : 0, r.m_fLei_As2[i] = pos ? 0 : As, r.m_fLei_Av[i] = Av;
  }
  return 1;
}

int CDTQ_JiSuan_FuBi::Save_PJRes(CDTQ_FuBi* m) {
  if (!Murus_IsPlainStem(m->m_strBaseName)) return 0;
  const std::string path = std::string(G_strWorkPath.GetString()) + m->m_strBaseName.GetString() + ".RES";
  const std::string tmp = path + ".tmp";
  FILE* fp = std::fopen(tmp.c_str(), "wb");
  if (!fp) return 0;
  const int ok = m_PJRes.Save_Data(fp);
  if (std::fclose(fp) != 0 || !ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return 0;
  }
  return 1;
}

// ---------------------------------------------------------------- the wall body on its base
// The sliding, overturning and base checks of the counterfort wall, its own course.

void CDTQ_JiSuan_FuBi::NegativeSliding(const CDTQ_Base* m, FILE* f) {
  murus::calc::SlideLine(*this, *m, f, false, true, "    滑移力为负值，不计算抗滑移稳定安全系数！");
}

int CDTQ_JiSuan_FuBi::HuaYi_Result(CDTQ_Base* m, float T, float R, float ER, float ET) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (f) fprintf_stored(f, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  float Kc = R / NotTiny(T);
  int ok;
  if (Kc < 0) {
    Kc = 1e8f, ok = 1;
    NegativeSliding(m, f);
  } else if (Kc > m_fKc) {
    ok = 1;
    murus::calc::SlideLine(*this, *m, f, true, false, "    滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  } else {
    ok = 0;
    murus::calc::SlideLine(*this, *m, f, false, true, "    滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
  }
  // A wall on a shear key is held by the key's own check: the equations are for walls without one.
  if (IsOut_WDFangCheng(m)) {
    if (f) fprintf_stored(f, "    滑动稳定方程验算：");
    if (ER - ET > 1e-5f) {
      murus::calc::SlideLine(*this, *m, f, true, false, "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0", ER - ET);
    } else {
      ok = 0;
      murus::calc::SlideLine(*this, *m, f, false, false, "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0", ER - ET);
    }
  }
  m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiFC[k] = ER - ET;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_bHuaYi_GK[k] = ok;
  return ok;
}

int CDTQ_JiSuan_FuBi::QingFu_Common(CDTQ_Base* m) {
  const QuanTuYa Th = Get_QuanTuYa();
  FILE* f = m_pFile;
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zt = m_fX_Tu - m_fQiangDi_X2;
  if (f) {
    fprintf_stored(f, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    // The soil on the heel and toe plates: their levers join the wall's.
    if (m_fW_Tu > 1e-5f) fprintf_stored(f, "    相对于墙趾点，墙踵上土重的力臂 Zw1 = %.3f (m)\n", Zt);
    if (m_fW_Tu2 > 1e-5f) fprintf_stored(f, "    相对于墙趾点，墙趾上土重的力臂 Zw2 = %.3f (m)\n", m_fZ_Tu2);
    fprintf_stored(f, "    相对于墙趾点，Ey的力臂 Zx = %.3f (m)\n", Th.Zx);
    fprintf_stored(f, "    相对于墙趾点，Ex的力臂 Zy = %.3f (m)\n", Th.Zy);
    fprintf_stored(f, "    验算挡土墙绕墙趾的倾覆稳定性\n");
  }
  const float Ms = Zw * m_fQiangShen_W + Zt * m_fW_Tu + m_fZ_Tu2 * m_fW_Tu2;
  float Mr = Ms + Th.Zx * Th.Ey, Mo = Th.Zy * Th.Ex;
  float ER = 0.8f * Ms + m_fFX_TuYaLi * Th.Ey * Th.Zx, ET = m_fFX_TuYaLi * Mo;
  Mo += m_fDiZhen_Px * DiZhen_Zs(), ET += m_fFX_DiZhen * m_fDiZhen_Px * DiZhen_Zs();
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  Mr += a.Mr, Mo += a.Mo, ER += a.Mrd, ET += a.Mod;
  // Each water component on the side its moment turns the wall.
  for (int i = 0; i < 3; ++i) {
    const ShuiLi& w = i == 0 ? m_ShuiMian : i == 1 ? m_ShuiBei : m_ShuiDi;
    const float gx = i == 2 ? FX_DiShui_Px(m) : m_fFX_ShuiYaLi, gy = i == 2 ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    for (const auto& [v, g] : {std::pair{w[kPx] * (w[kYp] - m_fQiangDi_Y2), gx},
                               std::pair{-w[kPy] * (w[kXp] - m_fQiangDi_X2), gy}}) {
      if (v > 0) Mr += v, ER += g * v;
      else Mo -= v, ET -= g * v;
    }
  }
  return QingFu_Result(m, Mo, Mr, ER, ET);
}

float CDTQ_JiSuan_FuBi::ShuiPx() const { return m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx]; }

float CDTQ_JiSuan_FuBi::ShuiPy() const { return m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy]; }

float CDTQ_JiSuan_FuBi::ShuiPx_PingHua(const CDTQ_Base* m) const {
  return m_ShuiMian[kPx] + m_ShuiBei[kPx];
}

float CDTQ_JiSuan_FuBi::ShuiPx_PingHua_SheJi(const CDTQ_Base* m) const {
  return m_fFX_ShuiYaLi * (m_ShuiMian[kPx] + m_ShuiBei[kPx]);
}

float CDTQ_JiSuan_FuBi::FX_DiShui_Px(const CDTQ_Base* m) const {
  return m_fFX_ShuiYaLi;
}

int CDTQ_JiSuan_FuBi::DiJi_NM(CDTQ_Base* m, int behindFree, float B, float N, float M, int normal) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (!(N > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("基底宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算地基应力，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn;
  if (f) {
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    if (normal == kNormalNoted) fprintf_stored(f, "    基底倾斜时上述数据指基础底的总法向力");
    Write_B_e(0, f, nullptr, B, e);
    fprintf_stored(f, "    基础底面合力作用点距离基础趾点的距离 Zn = %.3f(m)\n", Zn);
  }
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  float sT, sH;
  if (std::fabs(e) < B / 6) sT = N / B * (1 + 6 * e / B), sH = N / B * (1 - 6 * e / B);
  else if (e > 0) sT = 2 * N / (3 * NotTiny(Zn)), sH = 0;
  else sT = 0, sH = 2 * N / (3 * NotTiny(B - Zn));
  if (f) {
    fprintf_stored(f, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", sT, sH);
    const float lo = std::min(sT, sH), hi = std::max(sT, sH);
    if (lo > 1e-5f) fprintf_stored(f, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", hi, lo, hi / lo);
  }
  const float lim = m_fPianXin_JiDi * B;
  const int okE = behindFree ? !(e > lim) : std::fabs(e) <= lim;
  if (okE) CheckLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  else CheckLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  const int okC = ChengZai_YanSuan(m, sT, sH, N / B);
  m_fN[k] = N, m_fM[k] = M, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH, m_fYingLi_PingJun[k] = N / B;
  m_fYingLi_Max[k] = std::max(sT, sH);
  return okE && okC;
}

int CDTQ_JiSuan_FuBi::HuaYi_Common(CDTQ_Base* m, float mu, bool muWritten) {
  const QuanTuYa Th = Get_QuanTuYa();
  FILE* f = m_pFile;
  if (f && !muWritten) fprintf_stored(f, "    基底摩擦系数   = %.3f\n", mu);
  const float G = m_fQiangShen_W + m_fW_Tu + m_fW_Tu2;
  // The friction is that of the whole normal force: an added load holds down a wall the water
  // lifts before any resistance is left; only the sum is kept from going below nothing.
  float R = (G + Th.Ey - ShuiPy()) * mu, T = Th.Ex + m_fDiZhen_Px - ShuiPx_PingHua(m);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  murus::calc::SlideWithAdded(a, mu, T, R);
  const float gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi;
  const float ER =
      (m_fFX_TuYaLi * Th.Ey + 1.1f * G - gw * (m_ShuiMian[kPy] + m_ShuiBei[kPy]) - gu * m_ShuiDi[kPy] + a.Yd) * mu;
  const float ET = m_fFX_TuYaLi * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px - ShuiPx_PingHua_SheJi(m) + a.Xd;
  return HuaYi_Result(m, T, R, ER, ET);
}

int CDTQ_JiSuan_FuBi::Out_Worst_DiJi(CDTQ_Base* m, FILE* fp) {
  const int n = std::clamp(m_nGK, 0, static_cast<int>(kMaxGK));
  if (!fp || !m || n <= 0) return 0;
  return Murus_Out_Worst_DiJi(*this, m, fp, n, m_strGK, m_fE_XiShu, nullptr);
}

int CDTQ_JiSuan_FuBi::HuaYi_QingXie(CDTQ_Base* m, float mu, float mu2, float n, float Ws, bool muWritten) {
  const QuanTuYa Th = Get_QuanTuYa();
  if (std::fabs(n) <= 1e-5f) return HuaYi_Common(m, mu, muWritten);
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  // An inclined base: forces normal to and along it.
  if (f && !muWritten) fprintf_stored(f, "    基底摩擦系数   = %.3f\n", mu);
  const float a0 = std::atan(n), c = std::cos(a0), s = std::sin(a0);
  const float G = m_fQiangShen_W + m_fW_Tu + m_fW_Tu2, gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi;
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  const float N = G - ShuiPy() + ad.Y, Nd = 1.1f * G - gw * (m_ShuiMian[kPy] + m_ShuiBei[kPy]) - gu * m_ShuiDi[kPy] + ad.Yd;
  const float Hx = Th.Ex + m_fDiZhen_Px - ShuiPx() + ad.X;
  const float Hd = m_fFX_TuYaLi * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px - gw * (m_ShuiMian[kPx] + m_ShuiBei[kPx]) -
                   FX_DiShui_Px(m) * m_ShuiDi[kPx] + ad.Xd;
  const float Wn = c * N, Wt = s * N, En = c * Th.Ey + s * Hx, Et = c * Hx - s * Th.Ey;
  const bool sepEp = m->m_nBiaoZhun == BZ_TIELU || m->m_nBiaoZhun == BZ_GONGLU;
  if (f) {
    fprintf_stored(f, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n    基底倾斜角度 = %.3f (度)\n", a0 * 180 / murus::calc::kPi);
    const char* line = sepEp ? "    Wn = %.3f(kN) En = %.3f(kN) Wt = %.3f(kN) Et = %.3f(kN)\n"
                             : "    Wn = %.3f(kN) En = %.3f(kN)  Wt = %.3f(kN) Et = %.3f(kN)\n";
    fprintf_stored(f, line, Wn, En, Wt, Et);
  }
  // A passive force in front, normal to and along the base.
  const float Epn = ad.Epx * s + ad.Epy * c, Ept = ad.Epx * c - ad.Epy * s;
  if (f && (std::fabs(Epn) > 1e-5f || std::fabs(Ept) > 1e-5f)) {
    fprintf_stored(f, "    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
  }
  const float R = std::max(0.0f, std::max(0.0f, (Wn + En + Epn) * mu) - Ept), T = Et - Wt;
  const float yE = m_fFX_TuYaLi * Th.Ey;
  float Rd = (c * Nd + c * yE + s * Hd) * mu, Td = (c * Hd - s * yE) - s * Nd;
  if (c > 1e-5f) Rd /= c, Td /= c;
  // The same verdict as a level base, with the inclined base's forces and design equation.
  const int ok = HuaYi_Result(m, T, R, Rd, Td);
  // The base may also slide with the wedge of foundation soil down to the heel level.
  // The added forces' vertical parts count before the resistance is floored.
  float T2 = Th.Ex + m_fDiZhen_Px - ShuiPx(), R2 = (G + Th.Ey + Ws - ShuiPy()) * mu2;
  murus::calc::SlideWithAdded(ad, mu2, T2, R2);
  if (f) {
    fprintf_stored(f, "    地基土摩擦系数 = %.3f\n", mu2);
    // The forces' line is closed before the verdict's.
    fprintf_stored(f, "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n", T2, R2);
  }
  float Kc2 = R2 / NotTiny(T2);
  int ok2 = 1;
  if (Kc2 < 0) {
    Kc2 = 1e8f;
    NegativeSliding(m, f);
  } else if (Kc2 > m_fKc) {
    CheckLine(f, true, "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f", Kc2, m_fKc);
  } else {
    ok2 = 0;
    CheckLine(f, false, "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f", Kc2, m_fKc);
  }
  m_fHuaYi_DiJiTu_ZuHe[0][k] = T2, m_fHuaYi_DiJiTu_ZuHe[1][k] = R2, m_fHuaYi_DiJiTu_ZuHe[2][k] = Kc2, m_bTuCeng_HuaYi = 1;
  m_fHuaYi_DiJiTu_JiSuan[0] = T2, m_fHuaYi_DiJiTu_JiSuan[1] = R2, m_fHuaYi_DiJiTu_JiSuan[2] = Kc2;
  // The combination keeps the base's own sliding verdict; the soil plane's has its factor beside
  // it and fails the check through the return value.
  return ok && ok2;
}

int CDTQ_JiSuan_FuBi::DiJi_QingXie(CDTQ_Base* m, float n, float drop) {
  const QuanTuYa Th = Get_QuanTuYa();
  float N, M;
  Get_NM(N, M);
  // The base bears along its own length; a key makes the wall stand on it as on a level base, and
  // the projection switch checks its plan width under the vertical force.
  float Bf = std::hypot(m_fQiangDi_B, drop);
  const bool inclined = std::fabs(n) > 1e-5f && !m->m_bTuSun, plan = inclined && m->m_nJiDiKuanDu != 0;
  if (plan) {
    Bf = m_fQiangDi_B;
    if (m_pFile) fprintf_stored(m_pFile, "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n");
  } else if (inclined) {
    const float a0 = std::atan(n);
    N = std::cos(a0) * (m_fQiangShen_W + m_fW_Tu + m_fW_Tu2 - ShuiPy() + m_fFj_Y) + std::cos(a0) * Th.Ey +
        std::sin(a0) * ShuiPingLi();
    if (m_pFile) fprintf_stored(m_pFile, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
  }
  return DiJi_NM(m, 0, Bf, N, M, inclined && !plan ? kNormalNoted : kVertical);
}

Murus_WenDingZuHe CDTQ_JiSuan_FuBi::WenDingZuHe(CDTQ_Base* m, float n, bool slidingOnly) {
  Murus_WenDingZuHe d;
  d.n = m_nGK, d.names = m_strGK;
  d.T = m_fHuaYi_ZuHe[0], d.R = m_fHuaYi_ZuHe[1], d.Kc = m_fHuaYi_ZuHe[2], d.HuaYiFC = m_fHuaYiFC;
  d.Mo = m_fQingFu_ZuHe[0], d.Mr = m_fQingFu_ZuHe[1], d.K0 = m_fQingFu_ZuHe[2], d.QingFuFC = m_fQingFuFC;
  d.eRatio = m_fE_XiShu;
  // The level plane through the foundation soil under an inclined base slides where no key holds
  // the wall, whatever the foundation.
  const bool soilPlane = !m->m_bTuSun && std::fabs(n) > 0.00001f;
  if (soilPlane && m_bTuCeng_HuaYi) d.T2 = m_fHuaYi_DiJiTu_ZuHe[0], d.R2 = m_fHuaYi_DiJiTu_ZuHe[1], d.Kc2 = m_fHuaYi_DiJiTu_ZuHe[2];
  // The counterfort's book ends the resistance line and the equation header with their own lines.
  d.lineEnds = true;
  d.slidingOnly = slidingOnly;
  return d;
}

int CDTQ_JiSuan_FuBi::HuaYi_JiChuLeiXing(CDTQ_Base* m, float mu, float mu2, float n, float drop) {
  // A given key decides the sliding whatever the base slope.
  if (m->m_bTuSun) return HuaYi_TuSun(m, mu);
  // Under water at either corner of the base the wedge weighs with its buoyant unit weight.
  float gs = Murus_JiDi_Gama(*m);
  if (m->IsJinShui() && (m_fQiangDi_Y2 - drop < murus::ShuiWei_Nei(*m) || m_fQiangDi_Y2 < murus::ShuiWei_Wai(*m)))
    gs = m->m_fDiJi_GamaF;
  return HuaYi_QingXie(m, mu, mu2, n, m_fQiangDi_B * 0.5f * drop * gs, false);
}

int CDTQ_JiSuan_FuBi::DiJi_JiChuLeiXing(CDTQ_Base* m, float n, float drop) {
  if (m_pFile) fprintf_stored(m_pFile, "(三) 地基应力及偏心距验算\n    基础为天然地基，验算墙底偏心距及压应力\n");
  return DiJi_QingXie(m, n, drop);
}

#define QT_CLASS CDTQ_JiSuan_FuBi
#include "jisuan_qiangti_courses.inc"
#include "jisuan_qiangti_tusun.inc"
#undef QT_CLASS
