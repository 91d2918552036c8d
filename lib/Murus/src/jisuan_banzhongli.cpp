// Semi-gravity wall, combination by combination. Every check works on its own
// copy of the model: the section check cuts its copy at the toe-plate top.
#include "murus/jisuan_banzhongli.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <memory>
#include <string>
#include <utility>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_qiangti.h"
#include "murus/slope_sections.h"
#include "murus/tuyali.h"
#include "murus/wall_output.h"
#include "murus/wall_soil.h"
#include "murus/walls.h"
#include "rebarc/HighwayBeam.h"
#include "wall_calc.h"

namespace {
constexpr float kPi = 3.1415927f;
const char* const kFangFa[3] = {"库仑主动", "朗肯主动", "静止"};

}  // namespace

float Get_alfak(float e, float B) {
  const float r = e / (std::fabs(B) < 1e-5f ? 1e-5f : B);
  return (1 - 256 * std::pow(r, 8.0f)) / (1 + 12 * r * r);
}

namespace {
// The engineer who switches the seismic trace on follows each force from its factors.
void TraceDiZhenLi(const CDTQ_Base& m, float W, float Wjc, float Wtu, const Murus_DiZhenXiang& t, float Es) {
  if (!m.m_nDiZhenKaiGuan) return;
  tell_error1(1,
              "Gi = W+Wjc+Wtu = %.3f+%.3f+%.3f = %.3f, hi = %.3f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
              "%.3f×%.3f×%.3f×%.3f×%.3f×%.3f = %.3f",
              W, Wjc, Wtu, t.G, t.hi, t.Ci, t.Cz, t.Kn, t.psi, t.G, m.m_fDiZhenTiaoZheng, Es);
}

// The wall's report document takes of its checks only what the sliding check gives it: the
// overturning, base, toe-plate and section checks and the closing part run with it set aside.
struct Detached {
  explicit Detached(CRTF*& r) : ref(r), kept(r) { r = nullptr; }
  ~Detached() { ref = kept; }
  Detached(const Detached&) = delete;
  Detached& operator=(const Detached&) = delete;
  CRTF*& ref;
  CRTF* kept;
};
}  // namespace

int CDTQ_JiSuan_BanZhongLi::Set_RongXuYingLi(CDTQ_BanZhongLi* m) {
  // The edition the bars are read by stays set after the calculation, as the other walls leave it.
  G_guifan = 2010;
  const int s = m->m_nBiaoZhun;
  if (s == BZ_TONGYONG || s == BZ_SHUILI || s == BZ_TIELU || s == BZ_GONGLU) {
    m_fYaYingLi = m->m_fHNT_Ya, m_fJianYingLi = m->m_fHNT_Jian, m_fLaYingLi = m->m_fHNT_La;
    m_fGangJinYingLi = m->m_fGangJin_La;
    Rein_Prop r;
    if (s == BZ_TIELU && get_rein_property(m->m_nGangJinJiBie, &r)) m_fGangJinYingLi = r.fy;
    if (s == BZ_GONGLU) {
      G_guifan = 2004;
      if (get_rein_property_GX(m->m_nGangJinJiBie, &r)) m_fGangJinYingLi = r.fy;
      m->m_fAlphaS = 0.002f;
    }
    m_fYaYingLi *= 1000, m_fJianYingLi *= 1000, m_fLaYingLi *= 1000, m_fGangJinYingLi *= 1000;
  }
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Get_JiSuanCanShu(CDTQ_BanZhongLi* m, float& A, float& W, float& xw, float& yw,
                                             float& Ajc, float& Wjc, float& xjc, float& yjc, float& xh, float& yh,
                                             float& xt, float& yt) {
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  m->GetQiangJiHeCanShu(A, xw, yw);
  W = A * m->m_fGama_HNT;
  // The toe plate is the wall's own foundation: nothing stands under it.
  Ajc = Wjc = xjc = yjc = 0;
  xh = x[2], yh = y[2], xt = x[3], yt = y[3];
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Cal_TuYaLi(int code, float h, CDTQ_BanZhongLi* m) {
  FILE* const f = m_pFile;
  if (h >= 0) m->m_fH = h, m->m_fDL = m->m_fDH = m->m_fDH0 = 0;
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  const float x2 = x[2], y2 = y[2], hc = -y2, b = m->m_fB_Ding;
  float ht = hc;
  if (m->m_nTuYaLiFangFa != 0) {
    m_TuYaLi_LangKen.m_fJXQB_X = x2;
    ht += m_TuYaLi_LangKen.Get_JXQB_y(m);
  }
  if (f)
    fprintf_stored(f, "  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", ht, kFangFa[std::clamp(m->m_nTuYaLiFangFa, 0, 2)]);
  Reset_h0_bDiZheng(code, m, hc, x2 - b, y2, m_pBanZhongLi ? m_pBanZhongLi->Get_H_Qiang() : m->Get_H_Qiang(), 0);
  float Zy;
  m_fAlfa2_PoLie = 0;
  if (m->m_nTuYaLiFangFa == 0) {
    // The case's drawing shows the trial curves of the searches.
    m_TuYaLi.m_bQuXian1 = 1;
    if (m_fAlfa > 0.034906585f) m_TuYaLi2.m_bQuXian2 = 1;
    if (!CDTQ_JiSuan::Cal_TuYaLi(m, hc, m_fAlfa, x2, m_fEa, m_fEx, m_fEy, Zy)) return 0;
    if (m_bDiErPoLieMian) m_fAlfa2_PoLie = m_TuYaLi2.m_fAlfa2;
    if (f) {
      fprintf_stored(f, "    按实际墙背计算得到:\n        第1破裂角： %.3f(度)\n", m_TuYaLi.m_fSita1 * 180 / kPi);
      // The thrust on the real back comes first; a second plane then gives the one the wall takes.
      if (m_bDiErPoLieMian) {
        const float Ex1 = m_TuYaLi.m_fEx1, Ey1 = m_TuYaLi.m_fEy1, Ea1 = std::hypot(Ex1, Ey1);
        const float Zy1 = m_TuYaLi.Get_FenBuLi(m, hc, 0, m_fAlfa, Ea1, m_fAlfa, m_TuYaLi.m_fSita1);
        fprintf_stored(f, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", Ea1, Ex1, Ey1, Zy1);
        fprintf_stored(f, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
        fprintf_stored(f, "        第2破裂角=%.3f(度) 第1破裂角=%.3f(度)\n", m_TuYaLi2.m_fAlfa2 * 180 / kPi,
                       m_TuYaLi2.m_fSita2 * 180 / kPi);
      } else {
        fprintf_stored(f, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa, m_fEx, m_fEy, Zy);
        if (m_fAlfa > 0.034906585f)
          fprintf_stored(f, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
      }
    }
  } else {
    m_TuYaLi_LangKen.Ini_Result();
    m_TuYaLi_LangKen.m_fH = std::fabs(y2);
    if (!CDTQ_JiSuan::Cal_TuYaLi(m, hc, 0, x2, m_fEa, m_fEx, m_fEy, Zy)) return 0;
    if (f) fprintf_stored(f, "    按假想墙背计算得到：\n");
  }
  if (f && (m->m_nTuYaLiFangFa != 0 || m_bDiErPoLieMian))
    fprintf_stored(f, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa, m_fEx, m_fEy, Zy);
  if (!m_bZH_TuYaLi) m_fEa = m_fEx = m_fEy = 0;
  m_fZy_Heel = Zy;
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Get_Force_Shui(CDTQ_BanZhongLi* m, float& Pxf, float& Pyf, float& Xf, float& Yf,
                                           float& Pxb, float& Pyb, float& Xb, float& Yb, float& Pxu, float& Pyu,
                                           float& Xu, float& Yu, float& Pxd, float& Pyd, float& Xd, float& Yd) {
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  const float hf = murus::ShuiWei_Wai(*m), hb = murus::ShuiWei_Nei(*m);
  ShuiLi face = {}, back = {}, base = {}, top = {};
  Shui_Row(x, y, {3, 4, 5, 0}, hf, face);
  const float b = m->m_fB_Ding;
  const bool below = m->m_bPoQiQiangBei != 0;
  const float s = below ? 0.0f : m->m_fPoQiShiJuLi;
  float bkx[3], bky[3];
  int nb = 0;
  float xi, yi;
  // Fill over part of the top: the water behind also presses on the back's extension up to the fill surface.
  if (!below && s > 0 && GetJiaoDian_LineSection_PoMianXian(m, 0, 0, -std::atan(m->m_fBeiPo), xi, yi))
    bkx[nb] = xi + b, bky[nb] = yi, ++nb;
  for (int i : {1, 2}) bkx[nb] = x[i], bky[nb] = y[i], ++nb;
  Get_PxPyXpYp(nb, bkx, bky, hb, 1.0f, back[kPx], back[kPy], back[kXp], back[kYp]);
  Murus_Shui_PoQi(*this, *m, b, {{x[1], y[1]}}, back);
  if (std::fabs(back[kPx]) < 1e-5f && std::fabs(back[kPy]) < 1e-5f) back[kXp] = back[kYp] = 0;
  Murus_DongShui(*this, *m, face, back);
  float bx[2] = {x[2], x[3]}, by[2] = {y[2], y[3]};
  Get_PxPyXpYp_JiChu(2, bx, by, 0, hf, hb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  if (std::fabs(base[kPx]) < 1e-5f && std::fabs(base[kPy]) < 1e-5f) base[kXp] = base[kYp] = 0;
  // On the top: the face-side water in front of the fill, the back-side water over it.
  const float wf = std::max(b - s, 0.0f), wb = std::min(s, b);
  Murus_ShuiDing(top, hf, wf, wf / 2, hb, wb, b - wb / 2);
  Pxf = face[kPx], Pyf = face[kPy], Xf = face[kXp], Yf = face[kYp];
  Pxb = back[kPx], Pyb = back[kPy], Xb = back[kXp], Yb = back[kYp];
  Pxu = base[kPx], Pyu = base[kPy], Xu = base[kXp], Yu = base[kYp];
  Pxd = top[kPx], Pyd = top[kPy], Xd = top[kXp], Yd = top[kYp];
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Get_Force_DiZhen(CDTQ_BanZhongLi* m, float h, float& Es, float& Es_y, float& xs,
                                             float& ys) {
  Es = Es_y = xs = ys = 0;
  if (m->m_nLieDu == 0) return 1;
  auto c = std::make_unique<CDTQ_BanZhongLi>(*m);
  if (h > 0) c->m_fH = h, c->m_nJiChuLeiXing = 0;
  float A, W, xw, yw, Ajc, Wjc, xjc, yjc, xh, yh, xt, yt;
  Get_JiSuanCanShu(c.get(), A, W, xw, yw, Ajc, Wjc, xjc, yjc, xh, yh, xt, yt);
  // A foundation would shake with the body it carries; the soil moving with the wall is the whole wall's.
  const float Wb = W + Wjc;
  const float xb = Wjc > 0 ? (W * xw + Wjc * xjc) / Wb : xw, yb = Wjc > 0 ? (W * yw + Wjc * yjc) / Wb : yw;
  // How strongly a part shakes depends on where its mass stands in the whole wall: its height is
  // taken above the base of the wall under calculation, not of the part.
  const float H = m_pBanZhongLi ? m_pBanZhongLi->m_fH : m->m_fH;
  Murus_DiZhenXiang t;
  Es = Murus_DiZhenLi(c.get(), Wb, xb, yb, m_fW_Tu, m_fX_Tu, m_fY_Tu, H, xs, ys, &t);
  TraceDiZhenLi(*c, W, Wjc, m_fW_Tu, t, Es);
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::LiXi_JiSuan(CDTQ_BanZhongLi* m, FILE* f) {
  Get_JiSuanCanShu(m, m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fJiChu_A, m_fJiChu_W,
                   m_fJiChu_X, m_fJiChu_Y, m_fQiangDi_X1, m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2);
  m_fQiangDi_B = m_fQiangDi_X1 - m_fQiangDi_X2;
  if (f) fprintf_stored(f, "    墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", m_fQiangShen_A, m_fQiangShen_W);
  if (!m_bZH_QiangZhong) m_fQiangShen_W = 0;
  Set_JiChu(m, 0, m_bZH_QiangZhong);
  Set_FuJiaLi(m);
  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  const float b = m->m_fB_Ding, nb = m->m_fBeiPo, H = m->m_fH;
  if (m->IsJinShui()) {
    Get_Force_Shui(m, m_ShuiMian[kPx], m_ShuiMian[kPy], m_ShuiMian[kXp], m_ShuiMian[kYp], m_ShuiBei[kPx],
                   m_ShuiBei[kPy], m_ShuiBei[kXp], m_ShuiBei[kYp], m_ShuiDi[kPx], m_ShuiDi[kPy], m_ShuiDi[kXp],
                   m_ShuiDi[kYp], m_ShuiDing[kPx], m_ShuiDing[kPy], m_ShuiDing[kXp], m_ShuiDing[kYp]);
    Out_Shui(f, m);
  }
  m_fW_Tu = m_fX_Tu = m_fY_Tu = m_fW_DingTu = m_fX_DingTu = m_fY_DingTu = 0;
  m_fW_TuXie = m_fX_TuXie = m_fY_TuXie = 0;
  m_fW_Tu2 = m_fZ_Tu2 = 0;
  // A dry wedge leaves the centroid of its submerged part unset.
  float At = 0, As = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const float g = m->m_fTianTu_Gama, gf = m->m_fTianTu_GamaF;
  if (m->m_fPoQiShiJuLi > 0.001f && !m->m_bPoQiQiangBei &&
      Get_AreaCenter_2LineSection_And_PoMianXian(m, 0, 0, 0, -1.5707964f, -std::atan(nb), At, As, x1, y1, x2, y2)) {
    const float Wd = (At - As) * g, Ws = As * gf;
    m_fW_Tu = Wd + Ws;
    x1 += b, x2 += b;
    if (m_fW_Tu >= 0.001f) m_fX_Tu = (x1 * Wd + x2 * Ws) / m_fW_Tu, m_fY_Tu = (Wd * y1 + Ws * y2) / m_fW_Tu;
    else m_fX_Tu = (x1 + x2) / 2, m_fY_Tu = (y1 + y2) / 2;
    if (f) {
      if (m_fW_Tu >= 0.001f)
        fprintf_stored(f, "    墙顶上的土重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fW_Tu,
                       m_fX_Tu, m_fY_Tu);
      else fprintf_stored(f, "    墙顶上的土重(包括超载) = 0(kN) \n");
    }
  }
  if (!m_bZH_TianTu) m_fW_Tu = m_fX_Tu = m_fY_Tu = 0;
  if (m_fW_Tu >= 1e-5f) m_fW_DingTu = m_fW_Tu, m_fX_DingTu = m_fX_Tu, m_fY_DingTu = m_fY_Tu;
  // The soil between the back and the plane the thrust acts on moves with the wall.
  const bool rankine = m->m_nTuYaLiFangFa != 0;
  if ((rankine && nb * H > 1e-5f) || (!rankine && m_bDiErPoLieMian)) {
    const float a2 = rankine ? 0 : -m_fAlfa2_PoLie;
    if (Get_AreaCenter_2LineSection_And_PoMianXian(m, 0, H * nb, -H, -m_fAlfa, a2, At, As, x1, y1, x2, y2)) {
      x1 += b, x2 += b;
      const float gm = Murus_MeanGama(m, H, false), gfm = Murus_MeanGama(m, H, true);
      const float Ww = At * gm - As * (gm - gfm);
      if (At * gm > 0.001f && std::fabs(Ww) > 1e-6f) {
        const float xw = (At * gm * x1 - As * (gm - gfm) * x2) / Ww, yw = (At * gm * y1 - As * (gm - gfm) * y2) / Ww;
        if (f)
          fprintf_stored(f, rankine ? "    墙背与假想墙背之间土楔重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                                    : "    墙背与第二破裂面之间土楔重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
                         Ww, xw, yw);
        if (m_bZH_TianTu) {
          const float sum = m_fW_Tu + Ww;
          if (sum > 1e-5f) m_fX_Tu = (m_fW_Tu * m_fX_Tu + Ww * xw) / sum, m_fY_Tu = (m_fW_Tu * m_fY_Tu + Ww * yw) / sum;
          m_fW_Tu = sum;
          if (Ww >= 1e-5f) m_fW_TuXie = Ww, m_fX_TuXie = xw, m_fY_TuXie = yw;
        }
      }
    }
  }
  // The wall and the soil moving with it shake as one body.
  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (m_bDiZhen && m->IsDiZhen()) {
    Get_Force_DiZhen(m, -1.0f, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    // Any foundation under the wall is named with it, a replaced fill being soil rather than a foundation.
    const int jc = m->m_nJiChuLeiXing;
    if (f)
      fprintf_stored(f, jc != 0 && jc != 3 ? "    全墙(包括基础)地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n"
                                           : "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n",
                     m_fDiZhen_Px, -m_fDiZhen_Yp);
    if (!m_bZH_DiZhen) m_fDiZhen_Px = m_fDiZhen_Py = 0;
  }
  // Levers about the toe.
  m_fZy = m_fZy_Heel;  // the heel and the toe lie on one level
  if (rankine) m_fZx = m_fQiangDi_B;
  else if (m_bDiErPoLieMian) m_fZx = m_fQiangDi_B - std::tan(m_fAlfa2_PoLie) * m_fZy_Heel;
  else m_fZx = m_fQiangDi_B - nb * m_fZy_Heel;
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Get_W_and_M(CDTQ_BanZhongLi*, float& N, float& M) {
  // The body, its soil and the thrust alone: the key's design adds water and added forces itself.
  N = m_fQiangShen_W + m_fEy + m_fW_Tu;
  M = (m_fX_Tu - m_fQiangDi_X2) * m_fW_Tu + m_fZx * m_fEy + (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W -
      m_fEx * m_fZy;
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::HuaYi_YanSuan(CDTQ_BanZhongLi* m) {
  if (m_pFile) fprintf_stored(m_pFile, "(一) 滑动稳定性验算\n");
  LiXi_JiSuan(m, nullptr);
  return HuaYi_JiChuLeiXing(m, m->m_fJiDiMoCa, Murus_JiDi_MoCa2(*m), 0, 0);
}

int CDTQ_JiSuan_BanZhongLi::QingFu_YanSuan(CDTQ_BanZhongLi* m) {
  if (m_pFile) fprintf_stored(m_pFile, "(二) 倾覆稳定性验算\n");
  LiXi_JiSuan(m, nullptr);
  const Detached quiet(m_pRTF);
  return QingFu_JiChuLeiXing(m);
}

int CDTQ_JiSuan_BanZhongLi::DiJi_YanSuan(CDTQ_BanZhongLi* m) {
  LiXi_JiSuan(m, nullptr);
  const Detached quiet(m_pRTF);
  return DiJi_JiChuLeiXing(m, 0, 0);
}

int CDTQ_JiSuan_BanZhongLi::JiChu_YanSuan(CDTQ_BanZhongLi* m) {
  const Detached quiet(m_pRTF);
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (f) fprintf_stored(f, "(四) 墙趾板强度计算\n");
  LiXi_JiSuan(m, nullptr);
  m_bDiBan_TuSun = 1;
  float N, M;
  Get_NM(N, M);
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2;
  float Md = Zw * m_fFX_QiangZhong * m_fQiangShen_W + m_fFX_TuYaLi * (m_fZx * m_fEy - m_fEx * m_fZy) +
             m_fFX_TianTu * m_fW_DingTu * (m_fX_DingTu - m_fQiangDi_X2) +
             m_fFX_TianTu * m_fW_TuXie * (m_fX_TuXie - m_fQiangDi_X2);
  float Nd = m_fFX_QiangZhong * m_fQiangShen_W + m_fFX_TuYaLi * m_fEy + m_fFX_TianTu * (m_fW_DingTu + m_fW_TuXie);
  Md -= m_fFX_DiZhen * m_fDiZhen_Px * DiZhen_Zs();
  for (int i = 0; i < 3; ++i) {
    const ShuiLi& w = i == 0 ? m_ShuiMian : i == 1 ? m_ShuiBei : m_ShuiDi;
    const float g = i == 2 ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    Md += g * (w[kPx] * (w[kYp] - m_fQiangDi_Y2) - w[kPy] * (w[kXp] - m_fQiangDi_X2)), Nd -= g * w[kPy];
  }
  // The added forces' design values about the toe.
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  Md += ad.Mrd - ad.Mod, Nd += ad.Yd;
  const float g0 = m->m_fZhongYaoXing * m_fZuHeXiShu;
  Md *= g0, Nd *= g0;
  const float B = m_fQiangDi_B, L = m->m_fDL, DH = m->m_fDH, c = m->m_fAs / 1000;
  if (!(N > 1e-5f) || !(Nd > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("基底宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算墙趾板，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn, Znd = Md / Nd, ed = B / 2 - Znd;
  m_fJC_B = B, m_fJC_e = e, m_fJC_Zn = Zn, m_fJC_ed = ed, m_fJC_Znd = Znd;
  if (f) {
    Write_B_e(0, f, nullptr, B, e);
    fprintf_stored(f, "    基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", Zn);
  }
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  // Pressures at the toe, the heel and the plate root.
  auto press = [&](float n, float ee, float zn, float& st, float& sh, float& sr) {
    if (std::fabs(ee) < B / 6) {
      st = n / B * (1 + 6 * ee / B), sh = n / B * (1 - 6 * ee / B), sr = st + (sh - st) * L / B;
    } else if (ee > 0) {
      st = 2 * n / (3 * NotTiny(zn)), sh = 0, sr = L >= 3 * zn ? 0 : st - st * L / (3 * NotTiny(zn));
    } else {
      const float lc = 3 * (B - zn);
      st = 0, sh = 2 * n / NotTiny(lc), sr = B - lc > L ? 0 : sh / NotTiny(lc) * (L - (B - lc));
    }
  };
  float st, sh, sr, std_, shd, srd;
  press(N, e, Zn, st, sh, sr);
  press(Nd, ed, Znd, std_, shd, srd);
  m_fJC_SigmaZhi = st, m_fJC_SigmaZhong = sh, m_fJC_SigmaZhi_d = std_, m_fJC_SigmaZhong_d = shd;
  if (f) fprintf_stored(f, "    基础底压应力: 墙趾=%.3f  墙踵=%.3f(kPa)\n", st, sh);
  const float Q = (st + sr) / 2 * L, Qa = DH * m_fJianYingLi * m_fTiGao_Jian,
              Qt = (DH - c) * 0.87f * m_fLaYingLi * m_fTiGao_La;
  // Without a toe plate there is nothing to check.
  const bool none = L < 1e-5f;
  const int okQ = none || Q <= Qa, okT = none || Q <= Qt;
  if (okQ) CheckLine(f, true, "      剪应力验算满足: Q = %.3f(kN) <=  %.3f(kN)", Q, Qa);
  else CheckLine(f, false, "      剪应力验算不满足: Q = %.3f(kN) >  %.3f(kN)", Q, Qa);
  if (okT) CheckLine(f, true, "      主拉应力验算满足:   Q = %.3f(kN) <=  %.3f(kN)", Q, Qt);
  else CheckLine(f, false, "      主拉应力验算不满足: Q = %.3f(kN) >   %.3f(kN)", Q, Qt);
  const bool gl = m->m_nBiaoZhun == BZ_GONGLU;
  const float s1 = gl ? std_ : st, s2 = gl ? srd : sr;
  const float Mr = L * L * s1 / 2 + L * L * (s2 - s1) / 6;
  const float As = Mr / NotTiny((DH - c) * 0.87f * m_fGangJinYingLi) * 1e6f;
  if (f) fprintf_stored(f, "      钢筋面积:   As = %.2f(mm2/m)\n", As);
  m_fSigmaRoot = sr, m_fQ = Q, m_fQ_Allow = Qa, m_fQt_Allow = Qt, m_fM_Root = Mr, m_fAs_Root = As;
  m_fQ_GK[k] = Q, m_fM_GK[k] = Mr;
  m_bDiBan_JianYingLi = okQ, m_bDiBan_ZhuLa = okT;
  if (m->m_bTuSun) {
    // The key carries the whole horizontal thrust in shear.
    const float bt = (m_fEx + m_fDiZhen_Px) / NotTiny(m_fJianYingLi * m_fTiGao_Jian);
    m_fTuSun_Req = bt;
    m_bDiBan_TuSun = bt <= m->m_fTuSun_BT;
    if (m_bDiBan_TuSun) CheckLine(f, true, "      凸榫宽度满足要求:   实际宽度=%.3f(m) >= %.3f(m)", m->m_fTuSun_BT, bt);
    else CheckLine(f, false, "      凸榫宽度不满足要求:  实际宽度=%.3f(m) < %.3f(m)", m->m_fTuSun_BT, bt);
  }
  return okQ && okT && m_bDiBan_TuSun;
}

int CDTQ_JiSuan_BanZhongLi::JieMian_YanSuan(CDTQ_BanZhongLi* c, float hTu, float h, int i) {
  const Detached quiet(m_pRTF);
  FILE* f = m_pFile;
  const int z = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  i = std::clamp(i, 0, kMaxJM - 1);
  c->m_fH = h, c->m_fDL = c->m_fDH = c->m_fDH0 = 0, c->m_bTuSun = 0;
  float x[20], y[20], A, xw, yw;
  c->GetQiangJiaoDian(x, y);
  c->GetQiangJiHeCanShu(A, xw, yw);
  const float Ws = m_bZH_QiangZhong ? A * c->m_fGama_HNT : 0;
  const float x3 = x[3], Bs = x[2] - x3, dz = hTu - h, nb = c->m_fBeiPo;
  const float Zy = m_fZy_Heel, Zw = xw - x3, Zx = Bs - nb * Zy;
  // The part of the wall above the section shakes with the fill it carries; how strongly depends
  // on where its mass stands in the whole wall, so its height is taken above the wall's base.
  float Es = 0, Esy = 0, xs = 0, ys = 0;
  if (m_bDiZhen && c->IsDiZhen()) {
    Get_Force_DiZhen(c, h, Es, Esy, xs, ys);
    if (f) fprintf_stored(f, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", Es, -ys);
    if (!m_bZH_DiZhen) Es = 0;
  }
  // Water on both faces of the part above the section.
  ShuiLi f1 = {}, b1 = {}, u1 = {}, t1 = {};
  const bool wet = c->IsJinShui();
  if (wet) {
    Get_Force_Shui(c, f1[kPx], f1[kPy], f1[kXp], f1[kYp], b1[kPx], b1[kPy], b1[kXp], b1[kYp], u1[kPx], u1[kPy],
                   u1[kXp], u1[kYp], t1[kPx], t1[kPy], t1[kXp], t1[kYp]);
    if (f) {
      fprintf_stored(f, "    地下水作用力及合力作用点坐标(相对于墙面坡上角点)\n");
      fprintf_stored(f, "                  X分力(kN)     Y分力(kN)     Xc(m)     Yc(m)\n");
      fprintf_stored(f, "      墙面坡侧:   %10.2f %10.2f %10.2f %10.2f \n", f1[kPx], f1[kPy], f1[kXp], f1[kYp]);
      fprintf_stored(f, "      墙背坡侧:   %10.2f %10.2f %10.2f %10.2f \n", b1[kPx], b1[kPy], b1[kXp], b1[kYp]);
    }
  }
  if (f) {
    fprintf_stored(f, "    验算截面以上，墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", A, Ws);
    fprintf_stored(f, "    相对于验算截面外边缘，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(f, "    相对于验算截面外边缘，Ey的力臂 Zx = %.3f (m)\n", Zx);
    fprintf_stored(f, "    相对于验算截面外边缘，Ex的力臂 Zy = %.3f (m)\n", Zy - dz);
    fprintf_stored(f, "\n[容许应力法]:\n    法向应力检算:\n");
  }
  float M, N, Md, Nd;
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gT = m_fFX_TianTu;
  if (m_bDiErPoLieMian || (c->m_nTuYaLiFangFa != 0 && nb > 0)) {
    // The section carries the thrust along the real back, the wedge behind it does not rest on the body.
    const float Ey = std::tan(m_fAlfa) * m_fEx;
    M = Ws * Zw + Ey * Zx - (Zy - dz) * m_fEx + (m_fX_DingTu - x3) * m_fW_DingTu;
    N = Ws + Ey + m_fW_DingTu;
    Md = Zw * gG * Ws + gQ * (Ey * Zx - (Zy - dz) * m_fEx) + gT * m_fW_DingTu * (m_fX_DingTu - x3);
    Nd = gG * Ws + gQ * Ey + gT * m_fW_DingTu;
  } else {
    M = Ws * Zw + Zx * m_fEy - (Zy - dz) * m_fEx + (m_fX_Tu - x3) * m_fW_Tu;
    N = Ws + m_fEy + m_fW_Tu;
    Md = Zw * gG * Ws + gQ * (Zx * m_fEy - (Zy - dz) * m_fEx) + gT * m_fW_DingTu * (m_fX_DingTu - x3) +
         gT * m_fW_TuXie * (m_fX_TuXie - x3);
    Nd = gG * Ws + gQ * m_fEy + gT * (m_fW_DingTu + m_fW_TuXie);
  }
  M -= (h + ys) * Es, Md -= m_fFX_DiZhen * Es * (h + ys);
  float wx = 0;
  if (wet) {
    // The section's normal stresses take the water on its two faces; the water standing on the top
    // is counted once, with the base's uplift. Every horizontal push relieves the shear.
    if (!m_bZH_ShuiYaLi) ShuiLi_Clear({f1, b1});
    if (!m_bZH_FuLi) ShuiLi_Clear({u1});
    for (const ShuiLi* w : {&f1, &b1}) {
      const float v = (*w)[kPx] * ((*w)[kYp] - y[3]) - (*w)[kPy] * ((*w)[kXp] - x3);
      M += v, Md += m_fFX_ShuiYaLi * v, N -= (*w)[kPy], Nd -= m_fFX_ShuiYaLi * (*w)[kPy], wx += (*w)[kPx];
    }
    wx += u1[kPx] + t1[kPx];
  }
  // The added forces at or above the section, about its face-side edge.
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*c, m_nCurGK, x3, y[3], y[3]);
  N += ad.Ya, M += ad.Mr - ad.Mo, Nd += ad.Yd, Md += ad.Mrd - ad.Mod;
  Md *= m_fZuHeXiShu, Nd *= m_fZuHeXiShu;
  float Zn = 0, e = 0;
  if (!JM_HeLi(f, "验算截面宽度B1", Bs, N, M, "      作用于验算截面的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n",
               "      相对于验算截面外边缘，合力作用力臂 Zn = %.3f(m)\n", Zn, e))
    return m_bJM_OK[i] = 0;
  const float Znd = Md / NotTiny(Nd), ed = Bs / 2 - Znd;
  m_fJM_H[i] = h, m_fJM_B[i] = Bs, m_fJM_e[i] = e, m_fJM_Zn[i] = Zn;
  const float kap = m_fPianXin_JieMian;
  m_bJM_PianXin[i] = std::fabs(e) <= kap * Bs;
  if (m_bJM_PianXin[i])
    CheckLine(f, true, "      截面上偏心距验算满足: e1= %.3f <= %.3f*%.3f = %.3f(m)", e, kap, Bs, kap * Bs);
  else CheckLine(f, false, "      截面上偏心距验算不满足: e1= %.3f > %.3f*%.3f = %.3f(m)", e, kap, Bs, kap * Bs);
  const float sF = N / Bs * (1 + 6 * e / Bs), sB = N / Bs * (1 - 6 * e / Bs);
  m_fJM_Sigma1[i] = sF, m_fJM_Sigma2[i] = sB;
  if (f) fprintf_stored(f, "      截面上压应力: 面坡=%.3f  背坡=%.3f(kPa)\n", sF, sB);
  const float sMax = std::max(sF, sB), sMin = std::min(sF, sB), ya = m_fYaYingLi * m_fTiGao_Ya;
  m_bJM_Ya[i] = sMax <= ya;
  if (m_bJM_Ya[i]) CheckLine(f, true, "      压应力验算满足: 计算值= %.3f <= %.3f(kPa)", sMax, ya);
  else CheckLine(f, false, "      压应力验算不满足: 计算值= %.3f > %.3f(kPa)", sMax, ya);
  m_bJM_La[i] = 1, m_fJM_As[i] = 0;
  if (sMin <= 0) {
    const float la = m_fLaYingLi * m_fTiGao_La;
    if (-sMin <= la) {
      CheckLine(f, true, "      拉应力验算满足: 计算值= %.3f <= %.3f(kPa)", -sMin, la);
    } else {
      // The reinforced section takes the tension in its bars.
      CheckLine(f, false, "      拉应力验算不满足: 计算值= %.3f > %.3f(kPa)", -sMin, la);
      const float xt = -sMin * Bs / (sMax - sMin), Tt = -sMin * 0.5f * xt;
      m_fJM_As[i] = Tt / NotTiny(std::cos(std::atan(nb)) * m_fGangJinYingLi) * 1e6f;
      if (f) fprintf_stored(f, "      每延长米总拉力= %.3f(kN)  需要配置钢筋 As = %.0f(mm2/m)\n", Tt, m_fJM_As[i]);
    }
  }
  if (f) fprintf_stored(f, "    切向应力检算:\n");
  // The added forces shear the section with their partial factors.
  const float tau = (m_fEx + Es - wx + ad.Xd) / Bs, jian = m_fJianYingLi * m_fTiGao_Jian;
  m_fJM_Tau[i] = tau;
  m_bJM_Jian[i] = tau <= jian;
  if (m_bJM_Jian[i]) CheckLine(f, true, "      剪应力验算满足: 计算值= %.3f <= %.3f(kPa)", tau, jian);
  else CheckLine(f, false, "      剪应力验算不满足: 计算值= %.3f > %.3f(kPa)", tau, jian);
  m_fZuHe_JM_e[z][i] = e, m_fZuHe_JM_Ya[z][i] = sMax, m_fZuHe_JM_La[z][i] = sMin <= 0 ? -sMin : 0;
  m_fZuHe_JM_Jian[z][i] = tau;
  m_fZuHe_RY_Ya[z] = ya, m_fZuHe_RY_La[z] = m_fLaYingLi * m_fTiGao_La, m_fZuHe_RY_Jian[z] = jian;
  m_fZuHe_PianXin_JM[z] = kap;
  m_bJM_QiangDu[i] = m_bJM_ZongWan[i] = 0;
  if (c->m_nBiaoZhun == BZ_GONGLU) {
    Murus_JiXian r;
    Murus_JieMian_JiXian(*this, f, *c, Nd, ed, e, Bs, h, r);
    m_bJM_QiangDu[i] = r.okQ, m_bJM_ZongWan[i] = r.okW;
    m_fJM_S[i] = r.S, m_fJM_R[i] = r.R, m_fJM_RPsi[i] = r.RPsi;
    m_fZuHe_JM_S[z][i] = r.S, m_fZuHe_JM_R[z][i] = r.R, m_fZuHe_JM_RPsi[z][i] = r.RPsi;
  }
  // A method not applied vouches for nothing: outside the highway rules the allowable stresses decide.
  Set_JM_OK(i);
  m_bZuHe_JM[z][i] = m_bJM_OK[i];
  return m_bJM_OK[i];
}

void CDTQ_JiSuan_BanZhongLi::ZhunBei_OneZuhe(int id) {
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  const auto c = std::make_unique<CDTQ_BanZhongLi>(*m);
  Set_FenXiangXiShu(c.get(), id);
  int bDiZhen = 0, bZhuLi = 1, bZuHe12 = 1;
  Get_JiSuanTiaoJian(c.get(), id, bDiZhen, bZhuLi, bZuHe12);
  Set_RongXuXiShu(c.get(), bDiZhen, bZhuLi, bZuHe12);
  // The closing part of the book reads the allowables of every combination calculated so far through the model.
  m->m_nZuHeNum = c->m_nZuHeNum;
  for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) m->m_ZuHe[i] = c->m_ZuHe[i];
  m_bDiZhen = bDiZhen;
}

int CDTQ_JiSuan_BanZhongLi::JiSuan_OneZuhe(int id, int pass) {
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  ZhunBei_OneZuhe(id);
  if (m->m_nJiSuanMuBiao != 1 || pass) return YanSuan(id, 0) || m_strError.IsEmpty();
  // One start section and every combination in each attempt: designed one after another, each from
  // the section the previous one left, a combination that needs less would end the design below what
  // an earlier one needed. The first combination's design takes them all; the later ones find their
  // section designed.
  if (m_nCurGK > 0) return 1;
  Ini_JieMian();
  float L = 10;
  m_fBuChang = 100;
  tell_error(0, std::string(41, '=').c_str());
  for (int r = 0; r < 3; ++r) {
    tell_error(0, std::string(25, '-').c_str());
    int ok = 0;
    for (int k = 0; k < 100 && m->m_fB_Ding <= L + 0.01f; ++k) {
      if ((ok = ShiSuan_AllZuhe()) < 0) return 0;
      if (ok) break;
      // Every attempt of the level is made and shown, even one that finds nothing left to grow.
      Reset_ChiCun();
    }
    if (!ok) {
      m_strError = "自动设计截面失败，请您手动设计 !";
      tell_error(201, m_strError.GetString());
      tell_error(0, m_strError.GetString());
      return 0;
    }
    Tell_ManZu();
    if (r == 2) break;
    L = m->m_fB_Ding;
    m->m_fB_Ding = std::max(0.5f, m->m_fB_Ding - m_fBuChang * 0.01f);
    m_fBuChang /= 10;
  }
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::ShiSuan_AllZuhe() {
  const int current = m_nCurGK;
  int all = 1, h = 1, q = 1, d = 1, j = 1, s = 1, jian = 1, la = 1, tusun = 1;
  for (int k = 0; k < m_nGK; ++k) {
    m_nCurGK = k;
    ZhunBei_OneZuhe(m_nCode[k]);
    const int ok = YanSuan(m_nCode[k], 1);
    if (!ok && !m_strError.IsEmpty()) {
      m_nCurGK = current;
      return -1;
    }
    all = all && ok;
    h &= m_bOK_HuaYi, q &= m_bOK_QingFu, d &= m_bOK_DiJi, j &= m_bOK_JiChu, s &= m_bOK_JieMian;
    // The toe plate's own verdicts count where its check ran.
    if (m_bOK_HuaYi && m_bOK_QingFu && m_bOK_DiJi && !KeyOnly(*m_pBanZhongLi))
      jian &= m_bDiBan_JianYingLi, la &= m_bDiBan_ZhuLa, tusun &= m_bDiBan_TuSun;
  }
  m_nCurGK = current;
  m_bOK_HuaYi = h, m_bOK_QingFu = q, m_bOK_DiJi = d, m_bOK_JiChu = j, m_bOK_JieMian = s;
  m_bDiBan_JianYingLi = jian, m_bDiBan_ZhuLa = la, m_bDiBan_TuSun = tusun;
  return all;
}

int CDTQ_JiSuan_BanZhongLi::YanSuan(int id, int design) {
  CDTQ_BanZhongLi* const base = m_pBanZhongLi;
  FILE* const book = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  m_bOK_HuaYi = m_bOK_QingFu = m_bOK_DiJi = m_bOK_JiChu = m_bOK_JieMian = 1;
  m_strError.Empty();
  const auto B = std::make_unique<CDTQ_BanZhongLi>(*base);
  if (!Cal_TuYaLi(id, -1, B.get())) return 0;
  // Design attempts draw nothing; the report pass draws even when its book could not be opened.
  if (!design)
    Murus_Draw_TuYaLi_Row(*this, B.get(), k + 1, book, m_strGK[k], 0,
                          [&] { return Draw_TuYaLi_Tu(B.get(), 0, "全墙的土压力"); });
  if (!LiXi_JiSuan(B.get(), book)) return 0;
  // Each check takes the combination's wall afresh, its slope loads as the earth pressure adjusted
  // them: a key the sliding check finds idle still weighs in the overturning and base checks and
  // must still be wide enough for the thrust.
  const CDTQ_BanZhongLi& prepared = *B;
  const auto A = std::make_unique<CDTQ_BanZhongLi>(prepared);
  // A design attempt asks no further check of a section an earlier check found too small: a later
  // one could refuse a start section that is the design's, not the engineer's.
  const auto stops = [design](int ok) { return design && !ok; };
  m_bOK_HuaYi = HuaYi_YanSuan(A.get());
  m_strError.Empty();
  if (stops(m_bOK_HuaYi)) return 0;
  // Sizing the key, the combination ends with the sliding check.
  if (KeyOnly(*base)) {
    if (!design) m_bAllOK = m_bAllOK && m_bOK_HuaYi;
    return 0;
  }
  *A = prepared;
  m_bOK_QingFu = QingFu_YanSuan(A.get());
  m_strError.Empty();
  if (stops(m_bOK_QingFu)) return 0;
  *A = prepared;
  m_bOK_DiJi = DiJi_YanSuan(A.get());
  if (!m_bOK_DiJi && !m_strError.IsEmpty()) return 0;
  if (stops(m_bOK_DiJi)) return 0;
  *A = prepared;
  const int okJ = m_bOK_JiChu = JiChu_YanSuan(A.get());
  if (!okJ && !m_strError.IsEmpty()) return 0;
  if (stops(okJ)) return 0;
  m_bOK_JiChu = m_bOK_JieMian = 1;
  if (base->Get_TaiJieNum() > 0) {
    // The wall above the toe plate carries the thrust of its own height.
    if (book) fprintf_stored(book, "(五) 悬挑墙趾以上截面强度验算\n");
    const auto c = std::make_unique<CDTQ_BanZhongLi>(prepared);
    const float h = c->m_fH - c->m_fDH, saveZy = m_fZy_Heel;
    if (!Cal_TuYaLi(id, h, c.get())) return 0;
    if (!design)
      Murus_Draw_TuYaLi_Row(*this, c.get(), k + 1, nullptr, m_strGK[k], 1,
                            [&] { return Draw_TuYaLi_Tu(c.get(), 1, "悬挑墙趾以上截面的土压力"); });
    if (book) fprintf_stored(book, "  [强度验算]\n");
    if (!JieMian_YanSuan(c.get(), h, h, 1) && !m_strError.IsEmpty()) return 0;
    m_fZy_Heel = saveZy;
    m_bOK_JieMian = m_bOK_JieMian && m_bJM_OK[1];
  }
  if (stops(m_bOK_JieMian)) return 0;
  int okW = 1;
  // The slip circle is checked in the full calculation only: the design does not size for it.
  // The circle's drawing carries the combination's identifier, as the item's other files expect.
  if (!design && base->m_bZTWD) {
    *A = prepared;
    okW = Murus_ZTWD_YanSuan(*this, A.get(), book, k, 5 + (base->Get_TaiJieNum() > 0 ? 1 : 0), "_BZL", id);
  }
  if (!design)
    m_bAllOK = m_bAllOK && m_bOK_HuaYi && m_bOK_QingFu && m_bOK_DiJi && okJ && m_bOK_JieMian && okW;
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Ini_JieMian() {
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  m->m_fB_Ding = 0.5f, m->m_fDL = 0, m->m_fDH = 0;
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Reset_ChiCun() {
  const CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  CString msg = CStringFormat("顶宽=%.3f(台阶%.3f,%.3f) ", m->m_fB_Ding, m->m_fDL, m->m_fDH);
  const int ok[5] = {m_bOK_HuaYi, m_bOK_QingFu, m_bOK_DiJi, m_bOK_JiChu, m_bOK_JieMian};
  static const char* const kName[5] = {"滑移,", "倾覆,", "地基,", "基础,", "截面,"};
  for (int i = 0; i < 5; ++i)
    if (!ok[i]) msg += kName[i];
  msg += "验算不满足 !";
  tell_error(0, msg.GetString());
  // Each failing check grows its own dimension; combinations failing at different checks grow several.
  if (!ok[0]) Reset_ChiCun_HuaYi();
  if (!ok[1]) Reset_ChiCun_QingFu();
  if (!ok[2]) Reset_ChiCun_DiJi();
  if (!ok[3]) Reset_ChiCun_JiChu();
  if (!ok[4]) Reset_ChiCun_JieMian();
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Reset_ChiCun_HuaYi() {
  m_pBanZhongLi->m_fB_Ding += m_fBuChang * 0.01f;
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Reset_ChiCun_QingFu() {
  // The toe step widens first, up to a tenth of the wall height, its height 1.5 times its width.
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  const float s = m_fBuChang * 0.01f, H = m->m_fH;
  if (m->m_fDL < H / 10 - 0.001f) {
    m->m_fDL = m->m_fDL < 0.2f ? 0.2f : m->m_fDL + s;
    m->m_fDL = std::min(m->m_fDL, H / 10);
    m->m_fDH = 1.5f * m->m_fDL;
  } else {
    m->m_fB_Ding += s;
  }
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Reset_ChiCun_DiJi() { return Reset_ChiCun_QingFu(); }

int CDTQ_JiSuan_BanZhongLi::Reset_ChiCun_JiChu() {
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  const float s = m_fBuChang * 0.01f;
  // A key too narrow for the thrust in shear grows square: its depth follows its width.
  if (!m_bDiBan_TuSun && m->m_bTuSun) m->m_fTuSun_BT += s, m->m_fTuSun_HT = m->m_fTuSun_BT;
  if (!m_bDiBan_JianYingLi || !m_bDiBan_ZhuLa) m->m_fDH += s, m->m_fDH0 += s;
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Reset_ChiCun_JieMian() {
  m_pBanZhongLi->m_fB_Ding += m_fBuChang * 0.01f;
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Tell_ManZu() {
  const CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  tell_error(0, CStringFormat("顶宽=%.3f(台阶%.3f,%.3f),验算满足 !", m->m_fB_Ding, m->m_fDL, m->m_fDH).GetString());
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Draw_TuYaLi_Tu(CDTQ_BanZhongLi* m, int row, const char* title) {
  if (!m_pSGT || !m) return 0;
  return Murus_Draw_TuYaLi_Tu(*this, *m_pSGT, m, row, title, m->Get_H_Qiang(), nullptr);
}

int CDTQ_JiSuan_BanZhongLi::Out_Result_Worst(FILE* fp) {
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  // With no combination calculated there is nothing to call the worst; the calculation has
  // already refused such an item, once.
  if (!fp || !m || m_nGK <= 0) return 0;
  // Sizing the key, the combinations ended with their sliding: no overturning, base, toe plate,
  // section or circle to call the worst.
  {
    // The closing part's verdicts stay in the book alone.
    const Detached quiet(m_pRTF);
    Murus_Out_Worst_Heading(fp);
    Out_Result_Worst_HuaYi(fp);
    if (!Murus_Out_Worst_SlidingOnly(*m, WenDingZuHe(m, 0, KeyOnly(*m)))) {
      Out_Result_Worst_QingFu(fp);
      Out_Result_Worst_DiJi(fp);
    }
    if (KeyOnly(*m)) return 1;
    Out_Result_Worst_JiChu(fp);
    Out_Result_Worst_JieMian(fp);
  }
  if (m->m_bZTWD) Murus_Out_Worst_ZTWD(*this, fp, m, m->Get_TaiJieNum() > 0 ? 7 : 6);
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Out_Result_Worst_HuaYi(FILE* fp) {
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  return m ? Murus_Out_Worst_HuaYi(*this, m, fp, WenDingZuHe(m, 0, KeyOnly(*m))) : 0;
}

int CDTQ_JiSuan_BanZhongLi::Out_Result_Worst_QingFu(FILE* fp) {
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  return m ? Murus_Out_Worst_QingFu(*this, m, fp, WenDingZuHe(m, 0, KeyOnly(*m))) : 0;
}

int CDTQ_JiSuan_BanZhongLi::Out_Result_Worst_DiJi(FILE* fp) {
  return Out_Worst_DiJi(m_pBanZhongLi, fp, false);
}

int CDTQ_JiSuan_BanZhongLi::Out_Result_Worst_JiChu(FILE* fp) {
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  if (!fp || !m || m_nGK <= 0) return 0;
  const int n = std::min(m_nGK, static_cast<int>(kMaxGK));
  int q = 0, w = 0;
  float Qmax = -100000, Mmax = -100000;
  for (int z = 0; z < n; ++z) {
    if (m_fQ_GK[z] > Qmax) Qmax = m_fQ_GK[z], q = z;
    if (m_fM_GK[z] > Mmax) Mmax = m_fM_GK[z], w = z;
  }
  fprintf_stored(fp, "(四) 墙趾板强度计算\n");
  fprintf_stored(fp, "\n    剪、拉应力验算最不利为：组合%d(%s)\n", q + 1, m_strGK[q].GetString());
  // The shear and tensile increase factors are those the governing combination's record keeps.
  const CDTQ_HeZaiZuHe& z = m->m_ZuHe[std::clamp(q, 0, CDTQ_Base::kMaxZuHe - 1)];
  const float h = m->m_fDH, h0 = h - m->m_fAs / 1000, Q = m_fQ_GK[q];
  const float Vt = h * m_fJianYingLi * z.m_fXiShuF[2], Vl = 0.87f * h0 * m_fLaYingLi * z.m_fXiShuF[1];
  if (Q > Vt) CheckLine(fp, false, "      剪应力验算不满足: Q = %.3f(kN) > h*[t] = %.3f(kN)\n", Q, Vt);
  else CheckLine(fp, true, "      剪应力验算满足: Q = %.3f(kN) <= h*[t] = %.3f(kN)\n", Q, Vt);
  if (Q > Vl) CheckLine(fp, false, "      主拉应力验算不满足: Q = %.3f(kN) >   %.3f(kN)\n", Q, Vl);
  else CheckLine(fp, true, "      主拉应力验算满足:   Q = %.3f(kN) <=  %.3f(kN)\n", Q, Vl);
  fprintf_stored(fp, "    钢筋面积最不利为：组合%d(%s)\n", w + 1, m_strGK[w].GetString());
  fprintf_stored(fp, "      钢筋面积:   As = %.2f(mm2/m)\n\n", m_fM_GK[w] / NotTiny(0.87f * h0 * m_fGangJinYingLi) * 1e6f);
  return 1;
}

int CDTQ_JiSuan_BanZhongLi::Out_Result_Worst_JieMian(FILE* fp) {
  CDTQ_BanZhongLi* const m = m_pBanZhongLi;
  if (!m) return 0;
  Murus_JieMianZuHe d;
  d.n = m_nGK, d.names = m_strGK, d.B = m_fJM_B;
  d.ya = m_fZuHe_RY_Ya, d.la = m_fZuHe_RY_La, d.jian = m_fZuHe_RY_Jian, d.rE = m_fZuHe_PianXin_JM;
  d.e = m_fZuHe_JM_e, d.sYa = m_fZuHe_JM_Ya, d.sLa = m_fZuHe_JM_La, d.tau = m_fZuHe_JM_Jian;
  if (m->m_nBiaoZhun == BZ_GONGLU) d.S = m_fZuHe_JM_S, d.R = m_fZuHe_JM_R, d.RPsi = m_fZuHe_JM_RPsi;
  d.shearHead = "\n    剪应力验算最不利为：组合%d(%s)\n";
  // The section above the cantilevered toe is the only one the wall checks.
  return Murus_Out_Worst_JieMian(*this, fp, d, {{1, "(五) 悬挑墙趾以上截面强度验算\n", false}});
}

int CDTQ_JiSuan_BanZhongLi::JiSuan(CDTQ_BanZhongLi* p) {
  m_strError.Empty();
  if (!p) return 0;
  // The steps change the calculation's own model; what the run leaves in it reaches the caller's
  // model only when the run ends, so a refused or failed run leaves the caller's model as given.
  const auto own = std::make_unique<CDTQ_BanZhongLi>(*p);
  CDTQ_BanZhongLi* const m = own.get();
  struct GiveBack {
    CDTQ_JiSuan_BanZhongLi& j;
    CDTQ_BanZhongLi* p;
    ~GiveBack() { j.m_pBanZhongLi = p, j.m_pFile = nullptr; }
  } giveBack{*this, p};
  // The toe plate is this wall's foundation: whatever foundation the item names is not its own.
  m->m_nJiChuLeiXing = 0;
  m_pFile = nullptr, m_pSGT = nullptr;
  m_pBanZhongLi = m;
  // The back and its friction are the wall's, not a combination's: the vehicle columns of every
  // combination are placed by the load-free wedge on this same back.
  m_fH1 = m->m_fH, m_fDx0 = 0, m_fAlfa = std::atan(m->m_fBeiPo), m_fDelta = m->m_fQiangBei_Delta * kPi / 180;
  // The automatic design starts from a section of its own: the top width and the toe step given
  // with it are never calculated, so they cannot make the wall unreasonable.
  const bool sized = m->m_nJiSuanMuBiao == 1;
  const char* field = nullptr;
  if (!(m->m_fH > 0.001f)) field = "墙身高必须大于0";
  else if (!sized && !(m->m_fB_Ding > 0.001f)) field = "墙顶宽必须大于0";
  else if (!sized && !(m->m_fDH <= m->m_fH)) field = "墙趾台阶尺寸DH不能大于墙身高";
  else if (!sized && !(m->m_fDL >= 0)) field = "墙趾台阶尺寸DL不能小于0";
  if (field) {
    // The engineer is told which value to change, and must acknowledge it before anything runs.
    m_strError = CStringFormat("半重力式挡土墙数据不合理：%s，请修改相关参数后重新计算!", field);
    tell_error(1, m_strError.GetString());
    AfxMessageBox(m_strError.GetString(), MB_OK);
    return 0;
  }
  if (!Check_ShuRu(*m)) return 0;
  Set_RongXuYingLi(m);
  // The book echoes the section as given, before a design changes it; a failed design writes no book.
  CWallBook report;
  FILE* const book = report.Open(m, "半重力式", m_bTuSunSheJi);
  Out_YuanShiTiaoJian(book, *m, true);
  m_nGK = Get_GongKuang(m, m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  m_nGK = std::min(m_nGK, static_cast<int>(kMaxGK));
  CWallKeptFiles kept;
  kept.KeepDrawings(*m, "_BZL", m_nGK, m_nCode);
  if (m_bTuSunSheJi) kept.Keep("TuSunDesign.dat");
  const int design = m->m_nJiSuanMuBiao == 1;
  if (design)
    for (int k = 0; k < m_nGK; ++k) {
      m_nCurGK = k;
      if (!JiSuan_OneZuhe(m_nCode[k], 0)) return 0;
    }
  m_pFile = book;
  m_bAllOK = 1;
  for (int k = 0; k < m_nGK; ++k) {
    Out_GK_Title(k, *m);
    m_nCurGK = k;
    if (!Murus_Draw_TuYaLi_End(*this, JiSuan_OneZuhe(m_nCode[k], design))) return 0;
  }
  Out_Result_Worst(book);
  if (report.File() && !report.Close()) {
    m_strError = "计算书无法写出。";
    return 0;
  }
  p->m_nJiChuLeiXing = m->m_nJiChuLeiXing;
  if (design) {
    p->m_fB_Ding = m->m_fB_Ding, p->m_fDL = m->m_fDL, p->m_fDH = m->m_fDH, p->m_fDH0 = m->m_fDH0;
    p->m_fTuSun_BT = m->m_fTuSun_BT, p->m_fTuSun_HT = m->m_fTuSun_HT;
  }
  p->m_nZuHeNum = m->m_nZuHeNum;
  for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) p->m_ZuHe[i] = m->m_ZuHe[i];
  kept.Done();
  return 1;
}

// ---------------------------------------------------------------- the wall body on its base
// The sliding, overturning and base checks of the semi-gravity wall, its own course.

void CDTQ_JiSuan_BanZhongLi::NegativeSliding(const CDTQ_Base* m, FILE* f) {
  murus::calc::SlideLine(*this, *m, f, false, true, "    滑移力为负值，不计算抗滑移稳定安全系数！");
}

int CDTQ_JiSuan_BanZhongLi::HuaYi_Result(CDTQ_Base* m, float T, float R, float ER, float ET) {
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

int CDTQ_JiSuan_BanZhongLi::QingFu_Common(CDTQ_Base* m) {
  const QuanTuYa Th = Get_QuanTuYa();
  FILE* f = m_pFile;
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zt = m_fX_Tu - m_fQiangDi_X2;
  // On a slab or on steps the wall turns about the block's toe, dx in front of and dy below its own.
  const int t = m->m_nJiChuLeiXing;
  const bool block = m_Jc.A > 0;
  const float dx = m_Jc.dx, dy = m_Jc.dy;
  if (f) {
    fprintf_stored(f, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(f, "    相对于墙趾点，Ey的力臂 Zx = %.3f (m)\n", Th.Zx);
    fprintf_stored(f, "    相对于墙趾点，Ex的力臂 Zy = %.3f (m)\n", Th.Zy);
    if (!block) {
      fprintf_stored(f, "    验算挡土墙绕墙趾的倾覆稳定性\n");
    } else {
      fprintf_stored(f, t == 1 ? "    基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n"
                               : "    基础为台阶式基础，验算挡土墙绕基础趾点的倾覆稳定性\n");
      fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
      fprintf_stored(f, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + m_Jc.xj);
    }
  }
  // The steps are held down by their anchors into the rock.
  const float Mmao = block && t == 2 ? Murus_TaiJie_Mmao(*m, f, m_fQiangDi_B, dx, dy) : 0.0f;
  const float Ms =
      (Zw + dx) * m_fQiangShen_W + (Zt + dx) * m_fW_Tu + (m_fZ_Tu2 + dx) * m_fW_Tu2 + (dx + m_Jc.xj) * m_Jc.W;
  float Mr = Ms + (Th.Zx + dx) * Th.Ey + Mmao, Mo = (Th.Zy + dy) * Th.Ex;
  float ER = 0.8f * Ms + m_fFX_TuYaLi * Th.Ey * (Th.Zx + dx) + Mmao, ET = m_fFX_TuYaLi * Mo;
  Mo += m_fDiZhen_Px * (DiZhen_Zs() + dy), ET += m_fFX_DiZhen * m_fDiZhen_Px * (DiZhen_Zs() + dy);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2 - dx, m_fQiangDi_Y2 - dy);
  Mr += a.Mr, Mo += a.Mo, ER += a.Mrd, ET += a.Mod;
  // Each water component on the side its moment turns the wall.
  for (int i = 0; i < 3; ++i) {
    const ShuiLi& w = i == 0 ? m_ShuiMian : i == 1 ? m_ShuiBei : m_ShuiDi;
    const float gx = i == 2 ? FX_DiShui_Px(m) : m_fFX_ShuiYaLi, gy = i == 2 ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    for (const auto& [v, g] : {std::pair{w[kPx] * (w[kYp] - m_fQiangDi_Y2 + dy), gx},
                               std::pair{-w[kPy] * (w[kXp] - m_fQiangDi_X2 + dx), gy}}) {
      if (v > 0) Mr += v, ER += g * v;
      else Mo -= v, ET -= g * v;
    }
  }
  return QingFu_Result(m, Mo, Mr, ER, ET);
}

float CDTQ_JiSuan_BanZhongLi::ShuiPx() const { return m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx]; }

float CDTQ_JiSuan_BanZhongLi::ShuiPy() const { return m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy]; }

float CDTQ_JiSuan_BanZhongLi::ShuiPx_PingHua(const CDTQ_Base* m) const {
  return ShuiPx();
}

float CDTQ_JiSuan_BanZhongLi::ShuiPx_PingHua_SheJi(const CDTQ_Base* m) const {
  const float faces = m_fFX_ShuiYaLi * (m_ShuiMian[kPx] + m_ShuiBei[kPx]);
  return faces + m_fFX_FuLi * m_ShuiDi[kPx];
}

float CDTQ_JiSuan_BanZhongLi::FX_DiShui_Px(const CDTQ_Base* m) const {
  return m_fFX_FuLi;
}

int CDTQ_JiSuan_BanZhongLi::DiJi_NM(CDTQ_Base* m, int behindFree, float B, float N, float M, int normal) {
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

int CDTQ_JiSuan_BanZhongLi::HuaYi_QingXie(CDTQ_Base* m, float mu, float mu2, float n, float Ws, bool muWritten) {
  const QuanTuYa Th = Get_QuanTuYa();
  if (std::fabs(n) <= 1e-5f) return HuaYi_Common(m, mu, muWritten);
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  // An inclined base: forces normal to and along it.
  if (f && !muWritten) fprintf_stored(f, "    基底摩擦系数   = %.3f\n", mu);
  const float a0 = std::atan(n), c = std::cos(a0), s = std::sin(a0);
  const float G = m_fQiangShen_W + m_fW_Tu + m_fW_Tu2 + m_Jc.W, gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi;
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
    const char* indent = "    ";
    fprintf_stored(f, m->m_nJiChuLeiXing == 3 ? "%s换填土摩擦系数 = %.3f\n" : "%s地基土摩擦系数 = %.3f\n", indent, mu2);
    fprintf_stored(f, "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T2, R2);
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
  // The combination's sliding verdict holds the soil plane's as well.
  m_bHuaYi_GK[k] = ok && ok2;
  return ok && ok2;
}

int CDTQ_JiSuan_BanZhongLi::DiJi_QingXie(CDTQ_Base* m, float n, float drop) {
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

// The summary of this wall shows no sliding plane through the soil under its base.
Murus_WenDingZuHe CDTQ_JiSuan_BanZhongLi::WenDingZuHe(CDTQ_Base*, float, bool slidingOnly) {
  Murus_WenDingZuHe d;
  d.n = m_nGK, d.names = m_strGK;
  d.T = m_fHuaYi_ZuHe[0], d.R = m_fHuaYi_ZuHe[1], d.Kc = m_fHuaYi_ZuHe[2], d.HuaYiFC = m_fHuaYiFC;
  d.Mo = m_fQingFu_ZuHe[0], d.Mr = m_fQingFu_ZuHe[1], d.K0 = m_fQingFu_ZuHe[2], d.QingFuFC = m_fQingFuFC;
  // Every wall on a replaced fill has the soil under it checked in each combination: a failure
  // there must not vanish from the closing part.
  d.eRatio = m_fE_XiShu, d.paHuanTian = m_fRongXu_HuanTian;
  d.slidingOnly = slidingOnly;
  return d;
}

int CDTQ_JiSuan_BanZhongLi::DiJi_JiChu(CDTQ_Base* m, float n) {
  FILE* f = m_pFile;
  const int t = m->m_nJiChuLeiXing;
  const bool plan = m->m_nJiDiKuanDu != 0 && std::fabs(n) > 1e-5f;
  float N, M;
  Get_NM(N, M);
  float T = ShuiPingLi();
  Murus_JiChu_NM(m_Jc, n, !plan, N, T, M);
  if (f) {
    fprintf_stored(f, t == 2 ? "    基础为台阶式基础，只验算基础底的偏心距\n" : "    基础类型为钢筋砼底板，验算底板下偏心距及压应力\n");
    fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
    if (t == 2) fprintf_stored(f, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", m_Jc.dx + m_Jc.xj);
    if (t == 1 && std::fabs(n) > 1e-5f)
      fprintf_stored(f, plan ? "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n" : "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
  }
  if (t != 2)
    return DiJi_NM(m, 0, plan ? m_fQiangDi_B + m_Jc.dx : m_Jc.B, N, M);
  const int ok = DiJi_PianXin(m, m_Jc.B, N, M);
  if (!m_strError.IsEmpty()) return 0;
  return Murus_TaiJie_KuanDu(*this, *m, f, m_fQiangDi_B, m_fZn[std::clamp(m_nCurGK, 0, kMaxGK - 1)]) && ok;
}

int CDTQ_JiSuan_BanZhongLi::JiChu_YanSuan(CDTQ_Base* m, float n) {
  float N, M;
  Get_NM(N, M);
  // The wall-top moment moves the resultant the bearing check takes, but the slab is designed for the
  // wall's own forces on it.
  if (m->m_nBiaoZhun != BZ_GONGLU || m->m_nJiChuLeiXing != 1)
    return Murus_JiChu_YanSuan(*this, *m, m_pFile, m_Jc, n, N, ShuiPingLi(), M, m_DiBan);
  // The highway code designs the slab's bars for the factored forces; its pressures, toe shear and
  // key stay with the characteristic ones.
  float Nd, Td, Md;
  Get_NTM_SheJi(m, Nd, Td, Md);
  Murus_JiChuTi d = m_Jc;
  d.W *= m_fFX_QiangZhong;
  return Murus_JiChu_YanSuan(*this, *m, m_pFile, m_Jc, n, N, ShuiPingLi(), M, d, Nd, Td, Md, m_DiBan);
}

int CDTQ_JiSuan_BanZhongLi::HuaYi_JiChuLeiXing(CDTQ_Base* m, float mu, float mu2, float n, float drop) {
  const int t = m->m_nJiChuLeiXing;
  if (t == 4) return HuaYi_MaoZhuang(m, mu);
  if (t == 2) return HuaYi_TaiJie(m);
  // A given key decides the sliding whatever the base slope.
  if (m->m_bTuSun) return HuaYi_TuSun(m, mu);
  float dx = m_fQiangDi_B, dy = drop;
  if (t == 1) {
    // A slab slides with the wall; under an inclined one the soil wedge lies below its bottom.
    if (m_pFile) {
      Put(m_pFile, "    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n");
      Put(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
    }
    Murus_JiChu_Wedge(*m, m_fQiangDi_B, n, dx, dy);
  }
  // Under water at either corner of the base the wedge weighs with its buoyant unit weight.
  float gs = Murus_JiDi_Gama(*m);
  if (m->IsJinShui() && (m_fQiangDi_Y2 - drop < murus::ShuiWei_Nei(*m) || m_fQiangDi_Y2 < murus::ShuiWei_Wai(*m)))
    gs = m->m_fDiJi_GamaF;
  return HuaYi_QingXie(m, mu, mu2, n, dx * 0.5f * dy * gs);
}

int CDTQ_JiSuan_BanZhongLi::DiJi_JiChuLeiXing(CDTQ_Base* m, float n, float drop) {
  const int t = m->m_nJiChuLeiXing;
  if (t == 4 || t == 1 || t == 2) {
    if (m_pFile) fprintf_stored(m_pFile, "(三) 地基应力及偏心距验算\n");
    return t == 4 ? DiJi_MaoZhuang(m) : DiJi_JiChu(m, n);
  }
  const bool fill = t == 3;
  if (m_pFile)
    fprintf_stored(m_pFile, fill                             ? "(三) 地基应力及偏心距验算\n    基础类型为换填土式，验算墙底偏心距及压应力\n"
                                 : "(三) 地基应力及偏心距验算\n    基础为天然地基，验算墙底偏心距及压应力\n");
  int ok = DiJi_QingXie(m, n, drop);
  if (fill && m_strError.IsEmpty()) {
    const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
    float p, pa;
    const int holds = Murus_HuanTianTu_YanSuan(*this, m, m_pFile, m_fN[k], m_fQiangDi_X2, m_fQiangDi_Y2,
                                               m_fQiangDi_X2 + m_fQiangDi_B, m_fQiangDi_Y2 - drop, p, pa);
    m_fRongXu_HuanTian[k] = pa;
    ok = ok && holds;
  }
  return ok;
}

int CDTQ_JiSuan_BanZhongLi::QingFu_MaoZhuang(CDTQ_Base* m) {
  const QuanTuYa Th = Get_QuanTuYa();
  const CDTQJc_MaoZhuang& p = m->m_JcMaoZhuang;
  // The wall turns about the cap's toe, dx in front of and dy below its own.
  const float dx = p.m_fJinBian, dy = p.m_fGao;
  float xj, A;
  const float Wj = Murus_MaoZhuang_W(*this, *m, m_fQiangDi_B, xj, &A),
              Mmao = Murus_MaoZhuang_Mmao(*m, m_pFile, m_fQiangDi_B, A, Wj, xj);
  const float Ms = (m_fQiangShen_X - m_fQiangDi_X2 + dx) * m_fQiangShen_W + (m_fX_Tu - m_fQiangDi_X2 + dx) * m_fW_Tu +
                   (m_fZ_Tu2 + dx) * m_fW_Tu2 + (dx + xj) * Wj;
  float Mr = Ms + (Th.Zx + dx) * Th.Ey + Mmao, Mo = (Th.Zy + dy) * Th.Ex + m_fDiZhen_Px * (DiZhen_Zs() + dy);
  float ER = 0.8f * Ms + m_fFX_TuYaLi * Th.Ey * (Th.Zx + dx) + Mmao,
        ET = m_fFX_TuYaLi * (Th.Zy + dy) * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px * (DiZhen_Zs() + dy);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2 - dx, m_fQiangDi_Y2 - dy);
  Mr += a.Mr, Mo += a.Mo, ER += a.Mrd, ET += a.Mod;
  for (int i = 0; i < 3; ++i) {
    const ShuiLi& w = i == 0 ? m_ShuiMian : i == 1 ? m_ShuiBei : m_ShuiDi;
    const float gx = i == 2 ? FX_DiShui_Px(m) : m_fFX_ShuiYaLi, gy = i == 2 ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    for (const auto& [v, g] : {std::pair{w[kPx] * (w[kYp] - m_fQiangDi_Y2 + dy), gx},
                               std::pair{-w[kPy] * (w[kXp] - m_fQiangDi_X2 + dx), gy}}) {
      if (v > 0) Mr += v, ER += g * v;
      else Mo -= v, ET -= g * v;
    }
  }
  return QingFu_Result(m, Mo, Mr, ER, ET);
}

int CDTQ_JiSuan_BanZhongLi::DiJi_PianXin(CDTQ_Base* m, float B, float N, float M) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (!(N > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("基础底面宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算地基应力，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn, lim = m_fPianXin_JiDi * B;
  if (f) {
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    Write_B_e(0, f, nullptr, B, e);
    fprintf_stored(f, "    基础底面合力作用点距离基础趾点的距离 Zn =  %.3f(m)\n", Zn);
  }
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  const int okE = std::fabs(e) <= lim;
  if (okE) CheckLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  else CheckLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  // Piles or rock carry the load: the soil's bearing is not checked.
  m_fN[k] = N, m_fM[k] = M, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  return okE;
}

#define QT_CLASS CDTQ_JiSuan_BanZhongLi
#include "jisuan_qiangti_courses.inc"
#include "jisuan_qiangti_tusun.inc"
#include "jisuan_qiangti_jichu.inc"
#undef QT_CLASS
