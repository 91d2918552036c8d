// The anchor wall is checked as the masonry body of its outline with the anchors'
// prestress as a vertical load: sliding, overturning, base and sections all see it,
// the seismic mass does not. The wall stands on natural ground without a key, so no
// foundation of its own is checked and the section checks follow the base pressure.
#include "murus/jisuan_yuyingli.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "murus/jisuan_qiangti.h"
#include "murus/slope_sections.h"
#include "murus/tuyali.h"
#include "murus/wall_output.h"
#include "murus/walls.h"
#include "gravity_body.h"
#include "wall_calc.h"

namespace {
using namespace murus::calc;
using murus::gravity::GrowToe;
using murus::gravity::SlideDivisor;
using murus::gravity::SlidesAway;
using murus::gravity::ThrustLines;

constexpr const char* kKind = "垂直预应力锚杆式挡土墙";
constexpr const char* kSuffix = "_YYL";

// Railway allowables (MPa) by masonry kind and mortar grade.
constexpr float kShiQiYa[3][5] = {{0.8f, 1.05f, 1.3f, 1.55f, 1.8f},
                                  {1.8f, 1.9f, 2.0f, 2.2f, 2.4f},
                                  {3.1f, 3.25f, 3.4f, 3.55f, 3.7f}};
constexpr float kShiQiJian[5] = {0.09f, 0.125f, 0.16f, 0.195f, 0.23f};
constexpr float kHunNingTu[5][4] = {{2.8f, 0.56f, 0.28f, 0.28f},
                                    {4.6f, 0.71f, 0.36f, 0.36f},
                                    {6.1f, 0.86f, 0.43f, 0.43f},
                                    {7.6f, 0.99f, 0.5f, 0.5f},
                                    {9.0f, 1.1f, 0.55f, 0.55f}};

// An attached report takes the sliding check's lines alone: the shared checks and summaries this
// wall calls run with it set aside.
struct Detached {
  explicit Detached(CRTF*& r) : ref(r), kept(r) { r = nullptr; }
  ~Detached() { ref = kept; }
  Detached(const Detached&) = delete;
  Detached& operator=(const Detached&) = delete;
  CRTF*& ref;
  CRTF* kept;
};

// A drawing of the work folder, drawn on further and written whole again; 0 when it cannot be read
// or written.
int DrawOnto(const std::string& path, const std::function<void(CBase_SGT&)>& draw) {
  CBase_SGT c;
  if (!c.Read_FileDxf_To_Mem(path.c_str())) return 0;
  draw(c);
  return Murus_WriteDrawing(c, path);
}

}  // namespace

CDTQ_JiSuan_YuYingLi::CDTQ_JiSuan_YuYingLi() = default;

void CDTQ_JiSuan_YuYingLi::CheckLine(FILE* fp, bool ok, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(m_szLine, sizeof m_szLine, fmt, ap);
  va_end(ap);
  VarnothScript_Text(fp, m_szLine, ok ? 16711680ul : 255ul, 1.0f, 1);
}

void CDTQ_JiSuan_YuYingLi::SlideFailure(FILE* fp, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(m_szLine, sizeof m_szLine, fmt, ap);
  va_end(ap);
  if (!fp) return;  // nor into the report: a silent sizing pass tells it nothing
  VarnothScript_Text(fp, m_szLine, 255ul, 1.0f, 1);
  if (!m_pRTF) return;
  std::string words = m_szLine;
  words.erase(0, words.find_first_not_of(' '));
  while (!words.empty() && words.back() == '\n') words.pop_back();
  // Every mark is closed, or the rest of the report would take its colour; only a failure that
  // gives its values stands apart from what follows.
  const bool values = std::strchr(fmt, '%') != nullptr;
  m_pRTF->InsertText(values ? "\n    \x01" "06%s~\n\n" : "\n    \x01" "06%s~", words.c_str());
}

void CDTQ_JiSuan_YuYingLi::ReportLine(FILE* fp, const char* fmt, ...) {
  if (!fp) return;
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(m_szLine, sizeof m_szLine, fmt, ap);
  va_end(ap);
  fprintf_stored(fp, "%s", m_szLine);
  if (m_pRTF) m_pRTF->InsertText("%s", m_szLine);
}

int CDTQ_JiSuan_YuYingLi::Set_RongXuYingLi(CDTQ_YuYingLi* m) {
  m_fRongXu_Ya = m->m_fRongXu_Ya, m_fRongXu_Jian = m->m_fRongXu_Jian, m_fRongXu_La = m->m_fRongXu_La,
  m_fRongXu_4 = m->m_fRongXu_WanLa;
  // No key holds this wall, so nothing here reduces a key's strength for a weak mortar.
  if (m->m_nBiaoZhun == BZ_TIELU) {
    const int k = m->m_nQiTiZhongLei, g = std::clamp(m->m_nShaJiang, 0, 4);
    if (k >= 0 && k <= 2) {
      m_fRongXu_Ya = kShiQiYa[k][g] * 1000, m_fRongXu_Jian = m_fRongXu_La = m_fRongXu_4 = kShiQiJian[g] * 1000;
    } else if (k >= 3 && k <= 7) {
      const float* r = kHunNingTu[k - 3];
      m_fRongXu_Ya = r[0] * 1000, m_fRongXu_Jian = r[1] * 1000, m_fRongXu_La = r[2] * 1000, m_fRongXu_4 = r[3] * 1000;
    }
  }
  m_fRongXu_La = m_fRongXu_4;
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Get_JiSuanCanShu(CDTQ_YuYingLi* m, float& A, float& W, float& Xc, float& Yc, float& Aj,
                                           float& Wj, float& Xj, float& Yj, float& X2, float& Y2, float& X3,
                                           float& Y3) {
  float x[100], y[100];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 100);
  A = W = Xc = Yc = Aj = Wj = Xj = Yj = X2 = Y2 = X3 = Y3 = 0;
  if (n < 4) return 0;
  m->GetQiangJiHeCanShu(A, Xc, Yc);
  W = A * m->m_fQiTi_Gama;
  // The outline runs top of the face (0), top of the back (1), heel (2), toe (3); the back
  // ends at the heel.
  X2 = x[2], Y2 = y[2], X3 = x[3], Y3 = y[3];
  m_fB_BeiDi = x[2] - x[3], m_fX_BeiDi = x[2], m_fY_BeiDi = y[2];
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Get_Force_Shui(CDTQ_YuYingLi* m, ShuiLi& face, ShuiLi& back, ShuiLi& base, ShuiLi& top) {
  ShuiLi_Clear({face, back, base, top});
  float x[101], y[101];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 100);
  if (n < 4) return 1;
  x[n] = x[0], y[n] = y[0];
  // Heads from the one datum, the wall top.
  const float lf = murus::ShuiWei_Wai(*m), lb = murus::ShuiWei_Nei(*m), b = m->m_fB_Ding;
  const bool quake = m->IsDiZhen() && m_bDiZhen && m->m_nLieDu > 0;
  // Toe up the face to its top: the outline runs with the wall on its right, so the water pushes into it.
  Get_PxPyXpYp(n - 2, x + 3, y + 3, lf, 1, face[kPx], face[kPy], face[kXp], face[kYp]);
  if (quake) face[kPx] *= m->m_fDongShui_Mian;
  Tidy(face);

  float X[8], Y[8];
  int k = 0;
  auto add = [&](float px, float py) { X[k] = px, Y[k] = py, ++k; };
  const float d = m->m_fPoQiShenDu;
  if (m->m_bPoQiQiangBei) {
    add(x[1], y[1]);
    add(b + m->Get_X0Po(d), -d);
  } else {
    float xi, yi;
    // Fill over part of the top: the water behind also presses on the back's extension up to the fill surface.
    if (m->m_fPoQiShiJuLi > 0 && GetJiaoDian_LineSection_PoMianXian(m, 0, 0, -std::atan(m->m_fBeiPo), xi, yi))
      add(xi + b, yi);
    add(x[1], y[1]);
  }
  add(x[2], y[2]);
  Get_PxPyXpYp(k, X, Y, lb, 1, back[kPx], back[kPy], back[kXp], back[kYp]);
  if (m->m_bPoQiQiangBei && d > 0 && lf > 0) {
    // The back above the start of the fill stands in the water from the face side too.
    ShuiLi s = {};
    Get_PxPyXpYp(2, X, Y, lf, 1, s[kPx], s[kPy], s[kXp], s[kYp]);
    const float Px = back[kPx] + s[kPx], Py = back[kPy] + s[kPy];
    back[kYp] = (back[kPx] * back[kYp] + s[kPx] * s[kYp]) / Safe(Px);
    back[kXp] = (back[kPy] * back[kXp] + s[kPy] * s[kXp]) / Safe(Py);
    back[kPx] = Px, back[kPy] = Py;
  }
  if (quake) back[kPx] *= m->m_fDongShui_Bei;
  Tidy(back);

  // Under the base from the heel to the toe, the head varying between the two levels.
  float BX[2] = {x[2], x[3]}, BY[2] = {y[2], y[3]};
  Get_PxPyXpYp_JiChu(2, BX, BY, 0, lf, lb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  Tidy(base);

  // Water standing on the top: from the face side in front of the fill, from the back side under it.
  float Y1 = 0, x1 = 0, Y2 = 0, x2 = 0;
  if (lf > 0) {
    const float w1 = std::max(0.0f, b - m->m_fPoQiShiJuLi);
    Y1 = -lf * w1 * 10, x1 = w1 / 2;
  }
  if (lb > 0) {
    const float w2 = m->m_bPoQiQiangBei ? 0 : std::min(m->m_fPoQiShiJuLi, b);
    Y2 = -lb * w2 * 10, x2 = b - w2 / 2;
  }
  top[kPy] = Y1 + Y2;
  top[kXp] = (Y1 * x1 + Y2 * x2) / Safe(top[kPy]);
  Tidy(top);
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Get_Force_DiZhen(CDTQ_YuYingLi* m, float h, float& E, float& V, float& Xc, float& Yc) {
  E = V = Xc = Yc = 0;
  if (m->m_nLieDu == 0) return 1;
  auto c = std::make_unique<CDTQ_YuYingLi>(*m);
  if (h > 0) c->m_fH = h, c->m_nJiChuLeiXing = 0;
  float A, W, xw, yw, Aj, Wj, xj, yj, x2, y2, x3, y3;
  // The geometry query also sets the back-foot members of the case; they stay those of the whole wall.
  const float keep[3] = {m_fB_BeiDi, m_fX_BeiDi, m_fY_BeiDi};
  Get_JiSuanCanShu(c.get(), A, W, xw, yw, Aj, Wj, xj, yj, x2, y2, x3, y3);
  m_fB_BeiDi = keep[0], m_fX_BeiDi = keep[1], m_fY_BeiDi = keep[2];
  // The soil on the wall shakes with it; the anchors' prestress carries no mass.
  const float G = std::max(W + Wj + m_fG_DingTu, 0.00001f);
  Xc = (W * xw + Wj * xj + m_fG_DingTu * m_fX_DingTu) / G;
  Yc = (W * yw + Wj * yj + m_fG_DingTu * m_fY_DingTu) / G;
  const float Hw = m_pWork ? m_pWork->Get_H_Qiang() : m->Get_H_Qiang();
  float t[4];
  E = SeismicForce(*c, Hw, Hw, Yc, G, t, true);
  if (m->m_nDiZhenKaiGuan)
    tell_error1(1,
                "Gi = W+Wjc+Wtu = %.3f+%.3f+%.3f = %.3f, hi = %.3f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
                "%.3f×%.3f×%.3f×%.3f×%.3f×%.3f = %.3f",
                W, Wj, m_fG_DingTu, G, Hw + Yc, t[0], t[1], t[2], t[3], G, m->m_fDiZhenTiaoZheng, E);
  return 1;
}

int CDTQ_JiSuan_YuYingLi::LiXi_JiSuan(CDTQ_YuYingLi* m, FILE* fp) {
  float A, W, Xc, Yc, Aj, Wj, Xj, Yj, X2, Y2;
  Get_JiSuanCanShu(m, A, W, Xc, Yc, Aj, Wj, Xj, Yj, X2, Y2, m_fQiangDi_X2, m_fQiangDi_Y2);
  m_fQiangDi_Y1 = Y2, m_fQiangDi_X1 = X2;
  m_fB_JiDi = X2 - m_fQiangDi_X2;
  m_fJiChu_A = Aj, m_fJiChu_W = Wj, m_fJiChu_X = Xj, m_fJiChu_Y = Yj;
  // Checks by safety factors and allowable stresses take the forces as they are;
  // the design factors of a combination enter only the limit-state check.
  m_fQiangShen_W = W * m_bZH_QiangZhong, m_fQiangShen_X = Xc;
  Line(fp, "    墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", A, W);

  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  if (m->IsJinShui()) {
    Get_Force_Shui(m, m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing);
    WaterTable(fp, m_ShuiMian, m_ShuiBei, &m_ShuiDi, "墙 底 面", m->m_nBiaoZhun == BZ_SHUILI ? &m_ShuiDing : nullptr);
    // The checks take the top water with the water under the base.
    Murus_ShuiLi_Add(m_ShuiDi, m_ShuiDing), ShuiLi_Clear({m_ShuiDing});
    if (!m_bZH_ShuiYaLi)
      for (ShuiLi* w : {&m_ShuiMian, &m_ShuiBei}) (*w)[kPx] = (*w)[kPy] = 0;
    if (!m_bZH_FuLi)
      for (ShuiLi* w : {&m_ShuiDi, &m_ShuiDing}) (*w)[kPx] = (*w)[kPy] = 0;
  }

  // Soil resting on the top of the wall, in front of the back's upward extension.
  const float b = m->m_fB_Ding, n = m->m_fBeiPo;
  m_fG_ShuXiang = m_fX_ShuXiang = m_fY_ShuXiang = 0;
  m_fG_DingTu0 = m_fX_DingTu0 = m_fY_DingTu0 = 0;
  m_fG_TuXie = m_fX_TuXie = m_fY_TuXie = 0;
  m_fG_MaoGan = m_fX_MaoGan = m_fY_MaoGan = 0;
  float a, as, x1, y1, x2, y2;
  if (m->m_fPoQiShiJuLi > 0.001f &&
      Get_AreaCenter_2LineSection_And_PoMianXian(m, m_fH1, 0, 0, -1.5707964f, -std::atan(n), a, as, x1, y1, x2, y2)) {
    const float g = m->m_fTianTu_Gama, gf = m->m_fTianTu_GamaF;
    x1 += b, x2 += b;
    // Even a trace of soil is kept, at the mid-point when it weighs under a newton.
    const float G = (a - as) * g + as * gf;
    m_fG_ShuXiang = G;
    if (G >= 0.001f) {
      m_fX_ShuXiang = (x1 * a * g - x2 * as * (g - gf)) / G, m_fY_ShuXiang = (y1 * a * g - y2 * as * (g - gf)) / G;
      Line(fp, "    墙顶上的土重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fG_ShuXiang,
           m_fX_ShuXiang, m_fY_ShuXiang);
    } else {
      m_fX_ShuXiang = (x1 + x2) / 2, m_fY_ShuXiang = (y1 + y2) / 2;
      Line(fp, "    墙顶上的土重(包括超载) = 0(kN) \n");
    }
  }
  if (!m_bZH_DingHeZai) m_fG_ShuXiang = 0;
  m_fG_DingTu0 = m_fG_ShuXiang < 0.00001f ? 0 : m_fG_ShuXiang, m_fX_DingTu0 = m_fX_ShuXiang,
  m_fY_DingTu0 = m_fY_ShuXiang;

  // The soil wedge that moves with the wall: between the back and the second
  // rupture plane, or between the back and the imaginary vertical back.
  const int coulomb = m->m_nTuYaLiFangFa == 0;
  const bool wedge = coulomb ? m_bDiErPoLieMian != 0 : X2 > b;
  if (wedge && Get_AreaCenter_2LineSection_And_PoMianXian(m, m_fH1, X2 - b, Y2, -m_fAlfa, coulomb ? -m_fAlfa2_PoLie : 0.0f,
                                                          a, as, x1, y1, x2, y2)) {
    float x[100], y[100];
    const int k = std::clamp(m->GetQiangJiaoDian(x, y), 0, 100);
    float g, gf;
    FillGama(*m, k > 0 ? -*std::min_element(y, y + k) : 0.0f, g, gf);
    x1 += b, x2 += b;
    const float Gt = a * g, Gs = as * (g - gf);
    float Gw = 0, xw = 0, yw = 0;
    if (Gt > 0.001f) {
      Gw = Gt - Gs, xw = (x1 * Gt - x2 * Gs) / Safe(Gw), yw = (y1 * Gt - y2 * Gs) / Safe(Gw);
      Line(fp,
           coulomb ? "    墙背与第二破裂面之间土楔重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                   : "    墙背与假想墙背之间土楔重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
           Gw, xw, yw);
    }
    if (!m_bZH_PoMianHeZai) Gw = 0;  // the load between the top and the thrust's plane
    const float G = m_fG_ShuXiang + Gw;
    if (G > 0.00001f) {
      m_fX_ShuXiang = (m_fG_ShuXiang * m_fX_ShuXiang + Gw * xw) / G,
      m_fY_ShuXiang = (m_fG_ShuXiang * m_fY_ShuXiang + Gw * yw) / G;
    }
    m_fG_ShuXiang = G;
    m_fG_TuXie = Gw < 0.00001f ? 0 : Gw, m_fX_TuXie = xw, m_fY_TuXie = yw;
  }

  m_fG_DingTu = m_fG_ShuXiang, m_fX_DingTu = m_fX_ShuXiang, m_fY_DingTu = m_fY_ShuXiang;
  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (m->IsDiZhen() && m_bDiZhen) {
    Get_Force_DiZhen(m, -1, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    Line(fp, "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", m_fDiZhen_Px, -m_fDiZhen_Yp);
    if (!m_bZH_DiZhen) m_fDiZhen_Px = m_fDiZhen_Py = 0;
  }
  // The anchors' line stands in every book, a prestress of nothing included. They are those of
  // the wall analysed, at their distance inside the back's top corner of the wall as it is now sized.
  const float s = std::max(m->m_fMaoGanJianJu, 0.00001f);
  m_fG_MaoGan = m->m_fYuLaLi / s, m_fX_MaoGan = b - m->m_fDingWeiJuLi;
  m_fY_MaoGan = m_fY_ShuXiang;
  Line(fp, "    单位宽度内锚杆有效预拉力 = %.3f(kN) 力臂=%.3f(m)(相对于墙面坡上角点)\n", m_fG_MaoGan, m_fX_MaoGan);
  const float G = std::max(m_fG_ShuXiang + m_fG_MaoGan, 0.00001f);
  m_fX_ShuXiang = (m_fG_ShuXiang * m_fX_ShuXiang + m_fG_MaoGan * m_fX_MaoGan) / G, m_fG_ShuXiang = G;
  return 1;
}

float CDTQ_JiSuan_YuYingLi::Zx_QiangZhi() const {
  if (m_nTuYaLiFangFa != 0) return m_fB_BeiDi;
  const float t = m_bDiErPoLieMian ? std::tan(m_fAlfa2_PoLie) : (m_pWork ? m_pWork->m_fBeiPo : 0.0f);
  return m_fB_BeiDi - t * m_fZy;
}

void CDTQ_JiSuan_YuYingLi::WeightAndMoment(float& W, float& M) const {
  M = (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + Zx_QiangZhi() * m_fEy - m_fEx * Zy_QiangZhi() +
      (m_fX_ShuXiang - m_fQiangDi_X2) * m_fG_ShuXiang;
  W = m_fQiangShen_W + m_fEy + m_fG_ShuXiang;
}

int CDTQ_JiSuan_YuYingLi::HuaYi_YanSuan(CDTQ_YuYingLi* m) {
  const float mu = m->m_fJiDiMoCa;
  m_fHuaYi_DiJiTu_ZuHe[2][m_nCurGK] = m_fHuaYi_DiJiTu_ZuHe[0][m_nCurGK] = m_fHuaYi_DiJiTu_ZuHe[1][m_nCurGK] = 0, m_bOK_HuaYi_DiJiTu = 1;
  Line(m_pFile, "    基底摩擦系数   = %.3f\n", mu);
  const float SX = m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx] + m_ShuiDing[kPx];
  const float SY = m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy] + m_ShuiDing[kPy];
  const float V0 = m_fQiangShen_W + m_fG_ShuXiang, E = m_fDiZhen_Px;
  float R, T;
  const bool inclined = std::fabs(m->m_fJiDiPoLv) > 0.00001f;
  const AddedForces a = GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  if (!inclined) {
    R = (V0 + m_fEy) * mu - SY * mu, T = m_fEx + E - SX;
    SlideWithAdded(a, mu, T, R);
  } else {
    // On an inclined base the forces are taken normal and along the base plane.
    Line(m_pFile, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n");
    const float a0 = std::atan(m->m_fJiDiPoLv), c = std::cos(a0), s = std::sin(a0);
    Line(m_pFile, "    基底倾斜角度 = %.3f (度)\n", a0 * 180 / kPi);
    const float V = V0 - SY + a.Y, H = m_fEx + E - SX + a.X;
    const float Wn = V * c, Wt = V * s, En = m_fEy * c + H * s, Et = H * c - m_fEy * s;
    if (m->m_nBiaoZhun == BZ_TIELU || m->m_nBiaoZhun == BZ_GONGLU)
      ReportLine(m_pFile, "    Wn = %.3f(kN) En = %.3f(kN) Wt = %.3f(kN) Et = %.3f(kN)\n", Wn, En, Wt, Et);
    else
      ReportLine(m_pFile, "    Wn = %.3f(kN) En = %.3f(kN)  Wt = %.3f(kN) Et = %.3f(kN)\n", Wn, En, Wt, Et);
    // A passive force in front, split normal to and along the base.
    const float Epn = a.Epx * s + a.Epy * c, Ept = a.Epx * c - a.Epy * s;
    if (std::fabs(Epn) > 0.00001f || std::fabs(Ept) > 0.00001f)
      ReportLine(m_pFile, "    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
    R = std::max(0.0f, (Wn + En + Epn) * mu), T = Et - Wt;
    R = std::max(0.0f, R - Ept);
  }
  // The verdict line that follows starts on a line of its own.
  Line(m_pFile, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  m_fHuaYi_ZuHe[0][m_nCurGK] = T, m_fHuaYi_ZuHe[1][m_nCurGK] = R;
  // A force pointing away from the fill cannot make the wall slide, whatever R is.
  const bool away = SlidesAway(T);
  const float Kc = away ? 1e8f : R / SlideDivisor(T);
  m_fHuaYi_ZuHe[2][m_nCurGK] = Kc;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  bool ok = away || Kc > m_fKc;  // a factor equal to the required one does not pass
  if (away) SlideFailure(m_pFile, "    滑移力为负值，不计算抗滑移稳定安全系数！\n");
  else if (ok) CheckLine(m_pFile, true, "    滑移验算满足: Kc =  %.3f > %.3f\n", Kc, m_fKc);
  else SlideFailure(m_pFile, "    滑移验算不满足: Kc = %.3f <= %.3f\n", Kc, m_fKc);
  // Highway: the stability equation with the partial factors of the combination.
  {
    const float gq = m_fFX_TuYaLi, gw = m_fFX_ShuiYaLi, gb = m_fFX_FuLi, ge = m_fFX_DiZhen;
    const float Yd = (m_ShuiDi[kPy] + m_ShuiDing[kPy]) * gb + (m_ShuiMian[kPy] + m_ShuiBei[kPy]) * gw;
    const float Xd = (m_ShuiMian[kPx] + m_ShuiBei[kPx]) * gw + (m_ShuiDi[kPx] + m_ShuiDing[kPx]) * gb;
    float res, drv;
    if (!inclined) {
      res = (gq * m_fEy + 1.1f * V0) * mu - Yd * mu + a.Yd * mu, drv = gq * m_fEx + ge * E - Xd + a.Xd;
    } else {
      const float a0 = std::atan(m->m_fJiDiPoLv), c = std::cos(a0), s = std::sin(a0);
      const float Vd = 1.1f * V0 - Yd + a.Yd, Hd = gq * m_fEx - Xd + ge * E + a.Xd, Eyd = gq * m_fEy;
      res = (Vd * c + Eyd * c + Hd * s) * mu, drv = (Hd * c - Eyd * s) - Vd * s;
      if (c > 0.00001f) res /= c, drv /= c;
    }
    m_fHuaYi_FC_GK[m_nCurGK] = res - drv;
    if (IsOut_WDFangCheng(m)) {
      Line(m_pFile, "    滑动稳定方程验算：");
      const bool fc = res - drv > 0.00001f;
      CheckLine(m_pFile, fc,
                fc ? "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0\n" : "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0\n",
                res - drv);
      ok = ok && fc;
    }
  }
  // An inclined base may also let the wall slide with the soil wedge under it on the level
  // plane through the toe. Its force, resistance and factor are the core's values of the
  // soil-layer check.
  float &T2 = m_fHuaYi_DiJiTu_JiSuan[0], &R2 = m_fHuaYi_DiJiTu_JiSuan[1], &Kc2 = m_fHuaYi_DiJiTu_JiSuan[2];
  m_bOK_HuaYi_DiJiTu = 1, T2 = R2 = 0, Kc2 = 0;
  if (inclined) {
    const float hx = m_fQiangDi_X1, hy = m_fQiangDi_Y1, tx = m_fQiangDi_X2, ty = m_fQiangDi_Y2;
    const float Bx = std::fabs(hx - tx), h = std::fabs(ty - hy);
    const float mu2 = m->m_fDiJiMoCa2;
    float gs = m->m_fDiJi_Gama;
    if (m->IsJinShui() && (hy < murus::ShuiWei_Nei(*m) || ty < murus::ShuiWei_Wai(*m))) gs = m->m_fDiJi_GamaF;
    const float Ws = Bx * h / 2 * gs, V2 = V0 + m_fEy;
    T2 = m_fEx + E - SX, R2 = (V2 + Ws) * mu2 - SY * mu2;
    SlideWithAdded(a, mu2, T2, R2);
    Line(m_pFile, "\t  地基土摩擦系数 = %.3f\n", mu2);
    Line(m_pFile, "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n", T2, R2);
    const bool away2 = SlidesAway(T2);
    Kc2 = away2 ? 1e8f : R2 / SlideDivisor(T2);
    m_bOK_HuaYi_DiJiTu = away2 || Kc2 > m_fKc;
    if (away2) SlideFailure(m_pFile, "    滑移力为负值，不计算抗滑移稳定安全系数！\n");
    else if (m_bOK_HuaYi_DiJiTu) CheckLine(m_pFile, true, "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f\n", Kc2, m_fKc);
    else SlideFailure(m_pFile, "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f\n", Kc2, m_fKc);
  }
  const int k = m_nCurGK;
  m_fHuaYi_DiJiTu_ZuHe[2][k] = Kc2, m_fHuaYi_DiJiTu_ZuHe[0][k] = T2, m_fHuaYi_DiJiTu_ZuHe[1][k] = R2;
  return ok && m_bOK_HuaYi_DiJiTu;
}

int CDTQ_JiSuan_YuYingLi::QingFu_YanSuan(CDTQ_YuYingLi* m) {
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zx = Zx_QiangZhi(), Zy = Zy_QiangZhi();
  Line(m_pFile, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  Line(m_pFile, "    相对于墙趾点，Ey的力臂 Zx = %.3f (m)\n", Zx);
  Line(m_pFile, "    相对于墙趾点，Ex的力臂 Zy = %.3f (m)\n", Zy);
  // The wall turns about its toe.
  const float xr = m_fQiangDi_X2, yr = m_fQiangDi_Y2, a = m_fX_ShuXiang - m_fQiangDi_X2;
  Line(m_pFile, "    验算挡土墙绕墙趾的倾覆稳定性\n");
  float Mo = m_fEx * Zy;
  float Ms = Zw * m_fQiangShen_W + Zx * m_fEy + a * m_fG_ShuXiang;
  float wr, wo;
  WaterMoments({&m_ShuiMian, &m_ShuiBei, &m_ShuiDi, &m_ShuiDing}, xr, yr, wr, wo);
  const AddedForces added = GetAddedForces(*m, m_nCurGK, xr, yr);
  Ms += wr + added.Mr, Mo += wo + (m_fDiZhen_Yp - yr) * m_fDiZhen_Px + added.Mo;
  // The verdict follows on the moments' line.
  Line(m_pFile, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)", Mo, Ms);
  m_fQingFu_ZuHe[1][m_nCurGK] = Ms, m_fQingFu_ZuHe[0][m_nCurGK] = Mo;
  const float K0 = Ms / Safe(Mo);
  m_fQingFu_ZuHe[2][m_nCurGK] = K0;
  m_fQingFu_JiSuan[0] = Mo, m_fQingFu_JiSuan[1] = Ms, m_fQingFu_JiSuan[2] = K0;
  bool ok = K0 > m_fK0;
  CheckLine(m_pFile, ok, ok ? "    倾覆验算满足: K0 = %.3f > %.3f\n" : "    倾覆验算不满足: K0 = %.3f <= %.3f\n", K0,
            m_fK0);
  // Highway: the stability equation; the weights count at 0.8 of their value.
  const float gq = m_fFX_TuYaLi, gw = m_fFX_ShuiYaLi, gb = m_fFX_FuLi;
  float R = 0.8f * (Zw * m_fQiangShen_W + a * m_fG_ShuXiang) + gq * m_fEy * Zx;
  float O = gq * m_fEx * Zy;
  const float Vw = gw * ((m_ShuiBei[kXp] - xr) * m_ShuiBei[kPy] + (m_ShuiMian[kXp] - xr) * m_ShuiMian[kPy]) +
                   gb * ((m_ShuiDing[kXp] - xr) * m_ShuiDing[kPy] + (m_ShuiDi[kXp] - xr) * m_ShuiDi[kPy]);
  if (m->m_nQingFuKaiGuan) O += Vw;
  else R -= Vw;
  O -= gb * ((m_ShuiDing[kYp] - yr) * m_ShuiDing[kPx] + (m_ShuiDi[kYp] - yr) * m_ShuiDi[kPx]) +
       gw * ((m_ShuiBei[kYp] - yr) * m_ShuiBei[kPx] + (m_ShuiMian[kYp] - yr) * m_ShuiMian[kPx]);
  O += m_fFX_DiZhen * m_fDiZhen_Px * (m_fDiZhen_Yp - yr) + added.Mod;
  R += added.Mrd;
  m_fQingFu_FC_GK[m_nCurGK] = R - O;
  if (IsOut_WDFangCheng(m)) {
    Line(m_pFile, "    倾覆稳定方程验算：");
    const bool fc = R - O > 0.00001f;
    CheckLine(m_pFile, fc,
              fc ? "    倾覆稳定方程满足: 方程值 = %.3f(kN-m) > 0.0\n" : "    倾覆稳定方程不满足: 方程值 = %.3f(kN-m) <= 0.0\n",
              R - O);
    ok = ok && fc;
  }
  return ok;
}

int CDTQ_JiSuan_YuYingLi::DiJi_YanSuan(CDTQ_YuYingLi* m) {
  float W, M;
  WeightAndMoment(W, M);
  Line(m_pFile, "    基础为天然地基，验算墙底偏心距及压应力\n");
  const float xr = m_fQiangDi_X2, yr = m_fQiangDi_Y2;
  const ShuiLi* all[4] = {&m_ShuiDing, &m_ShuiDi, &m_ShuiBei, &m_ShuiMian};
  const float SX = (*all[0])[kPx] + (*all[1])[kPx] + (*all[2])[kPx] + (*all[3])[kPx];
  const float SY = (*all[0])[kPy] + (*all[1])[kPy] + (*all[2])[kPy] + (*all[3])[kPy];
  const AddedForces added = GetAddedForces(*m, m_nCurGK, xr, yr);
  float B = std::hypot(m_fQiangDi_X1 - m_fQiangDi_X2, m_fQiangDi_Y1 - m_fQiangDi_Y2);
  if (std::fabs(m->m_fJiDiPoLv) > 0.00001f) {
    if (m->m_nJiDiKuanDu != 0) {
      Line(m_pFile, "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n");
      B = m_fQiangDi_X1 - m_fQiangDi_X2, W += added.Ya - SY;
    } else {
      // Pressures over the inclined base width, from the forces normal to it.
      Line(m_pFile, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
      const float a0 = std::atan(m->m_fJiDiPoLv);
      const float V = m_fQiangShen_W + m_fG_ShuXiang - SY + added.Ya;
      const float H = m_fEx + m_fDiZhen_Px - SX + added.Xa;
      W = (V + m_fEy) * std::cos(a0) + H * std::sin(a0);
    }
  } else {
    W += added.Ya - SY;
  }
  M += WaterMoment({all[0], all[1], all[2], all[3]}, xr, yr) - (m_fDiZhen_Yp - yr) * m_fDiZhen_Px + added.Mr - added.Mo;
  m_fB_PianXin = B, m_fN_C = W, m_fM_C = M;
  Line(m_pFile, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", W, M);
  float sT, sH, sX, b1, b2;
  const int k = m_nCurGK;
  // Without a compressive force the resultant has no place on the base: the case keeps none.
  m_bDiJi_NoN[k] = 0;
  if (!Get_JiDi_sigma123(W, M, B, 0, sT, sH, sX, b1, b2)) {
    m_bDiJi_NoN[k] = 1;
    return 0;
  }
  const float e = 0.5f * B - M / W;
  Write_B_e(0, m_pFile, nullptr, B, e);
  Line(m_pFile, "    基础底面合力作用点距离基础趾点的距离 Zn = %.3f(m)\n", M / W);
  if (std::fabs(e) > B / 2) CheckLine(m_pFile, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  Line(m_pFile, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", sT, sH);
  const float hi = std::max(sT, sH), lo = std::min(sT, sH);
  if (lo > 0.00001f) Line(m_pFile, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", hi, lo, hi / lo);
  m_fPianXinJu[k] = e, m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH;
  m_fYingLi_PingJun[k] = W / B, m_fYingLi_Max[k] = std::max(sT, sH);
  const float R = m->m_fChengZaiLi;
  m_fRongXu_QiangZhi[k] = R * m_fTiGao_QiangZhi, m_fRongXu_QiangZhong[k] = R * m_fTiGao_QiangZhong,
  m_fRongXu_PingJun[k] = R * m_fTiGao_PingJun;
  const bool eok = std::fabs(e) <= m_fPianXin_JiDi * B;
  CheckLine(m_pFile, eok,
            eok ? "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)\n"
                : "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)\n",
            e, m_fPianXin_JiDi, B, m_fPianXin_JiDi * B);
  // The verdict is the mechanics' whether or not a book is written.
  const bool bearing = sT <= m_fRongXu_QiangZhi[k] && sH <= m_fRongXu_QiangZhong[k] && W / B <= m_fRongXu_PingJun[k];
  const bool ok = eok && bearing && PressuresStandOnTheBase(sT, sH, W / B);
  if (m_pFile) {
    const Detached quiet(m_pRTF);
    Out_BCF_Result(m, m_pFile, sT, sH, W / B);
  }
  m_fYingLi_HuanTian[k] = 0;
  return ok;
}

int CDTQ_JiSuan_YuYingLi::JieMian_YanSuan(CDTQ_YuYingLi* m, float d, float b, int slot) {
  // The part of the wall above the section, on a level cut.
  if (m->m_bTaiJie && b < m->m_fH - (m->m_fH1 + m->m_fH2) + 0.001f) m->m_bTaiJie = 0;
  m->m_fH = b, m->m_fJiDiPoLv = 0, m->m_bTuSun = 0;
  m->Check_XieTiaoXing();
  float x[100], y[100];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 100);
  if (n < 4) return 0;
  float As = 0, xs = 0, ys = 0;
  m->GetQiangJiHeCanShu(As, xs, ys);
  const float Ws = As * m->m_fQiTi_Gama * m_bZH_QiangZhong;
  const float B = x[2] - x[3], D = d - b, Zw = xs - x[3];
  const float Zx = (x[2] - x[3]) - (m_fZy - D) * m->m_fBeiPo, Zy = m_fZy - D;
  // Seismic force and water of the part above the section.
  float FE = 0, FV, FX, yE = 0;
  if (m->IsDiZhen() && m_bDiZhen) {
    Get_Force_DiZhen(m, b, FE, FV, FX, yE);
    Line(m_pFile, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", FE, -yE);
    if (!m_bZH_DiZhen) FE = 0;
  }
  ShuiLi wf = {}, wb = {}, wd = {}, wt = {};
  if (m->IsJinShui()) {
    Get_Force_Shui(m, wf, wb, wd, wt);
    WaterTable(m_pFile, wf, wb, nullptr, nullptr, nullptr);
    if (!m_bZH_ShuiYaLi) wf[kPx] = wf[kPy] = wb[kPx] = wb[kPy] = 0;
    if (!m_bZH_FuLi) wd[kPx] = wd[kPy] = wt[kPx] = wt[kPy] = 0;
  }
  Line(m_pFile, "    验算截面以上，墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", As, Ws);
  Line(m_pFile, "    相对于验算截面外边缘，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  Line(m_pFile, "    相对于验算截面外边缘，Ey的力臂 Zx = %.3f (m)\n", Zx);
  Line(m_pFile, "    相对于验算截面外边缘，Ex的力臂 Zy = %.3f (m)\n", Zy);
  Line(m_pFile, "\n[容许应力法]:\n");
  Line(m_pFile, "    法向应力检算:\n");
  // With the thrust on a plane in the soil, the section takes the part of it the
  // back itself carries, Ex·n, and only the soil above the top.
  const bool offBack = m_bDiErPoLieMian || (m_nTuYaLiFangFa != 0 && m->m_fBeiPo > 0);
  const float Ey = offBack ? m_fEx * m->m_fBeiPo : m_fEy;
  float Gs = offBack ? m_fG_DingTu0 : m_fG_ShuXiang, Xs = offBack ? m_fX_DingTu0 : m_fX_ShuXiang;
  // Off the back the anchors still press on the section.
  if (offBack && m_fG_MaoGan > 0) Xs = (Gs * Xs + m_fG_MaoGan * m_fX_MaoGan) / (Gs + m_fG_MaoGan), Gs += m_fG_MaoGan;
  const float Mw = WaterMoment({&wf, &wb}, x[3], y[3]) - (b + yE) * FE;
  // Only the added forces acting on the part above the section load it.
  const AddedForces a = GetAddedForces(*m, m_nCurGK, x[3], y[3], -b);
  const float M = Ws * Zw + Ey * Zx - Zy * m_fEx + (Xs - x[3]) * Gs + Mw + a.Mr - a.Mo;
  const float N = Ws + Ey + Gs - wf[kPy] - wb[kPy] + a.Ya;
  const float Zn = M / N, e = B / 2 - Zn;
  const int k = m_nCurGK;
  Line(m_pFile, "      作用于验算截面的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  Line(m_pFile, "      相对于验算截面外边缘，合力作用力臂 Zn = %.3f(m)\n", Zn);
  Write_B_e(1, m_pFile, nullptr, B, e);
  const float s1 = N / B * (1 + 6 * e / B), s2 = N / B * (1 - 6 * e / B);
  const float hi = std::max(s1, s2), lo = std::min(s1, s2);
  const bool eok = std::fabs(e) <= m_fPianXin_JieMian * B;
  CheckLine(m_pFile, eok,
            eok ? "      截面上偏心距验算满足: e1= %.3f <= %.3f*%.3f = %.3f(m)\n"
                : "      截面上偏心距验算不满足: e1= %.3f > %.3f*%.3f = %.3f(m)\n",
            e, m_fPianXin_JieMian, B, m_fPianXin_JieMian * B);
  Line(m_pFile, "      截面上压应力: 面坡=%.3f  背坡=%.3f(kPa)\n", s1, s2);
  const bool yok = hi <= m_fRongXu_Ya * m_fTiGao_Ya;
  CheckLine(m_pFile, yok,
            yok ? "      压应力验算满足: 计算值= %.3f <= %.3f(kPa)\n" : "      压应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
            hi, m_fRongXu_Ya * m_fTiGao_Ya);
  bool lok = true;
  if (lo <= 0) {
    lok = -lo <= m_fRongXu_La * m_fTiGao_La;
    CheckLine(m_pFile, lok,
              lok ? "      拉应力验算满足: 计算值= %.3f <= %.3f(kPa)\n" : "      拉应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
              -lo, m_fRongXu_La * m_fTiGao_La);
  }
  Line(m_pFile, "    切向应力检算:\n");
  // The added forces push on the section at their design value, on the safe side of the unfactored
  // thrust; friction beyond the push leaves the stress negative, and the check passes.
  const float tau = (m_fEx + FE - m->m_fQiTiMoCa * N + a.Xd) / B - (wf[kPx] + wb[kPx] + wd[kPx] + wt[kPx]) / B;
  const bool jok = tau <= m_fRongXu_Jian * m_fTiGao_Jian;
  CheckLine(m_pFile, jok,
            jok ? "      剪应力验算满足: 计算值= %.3f <= %.3f(kPa)\n" : "      剪应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
            tau, m_fRongXu_Jian * m_fTiGao_Jian);
  const int sl = std::clamp(slot, 0, 1);
  m_fSigma1_GK[k][sl] = hi, m_fLaYingLi_GK[k][sl] = lo <= 0 ? -lo : 0.0f, m_fTau_GK[k][sl] = tau, m_fJM_e_ZuHe[k][sl] = e;
  const bool allowable = eok && yok && lok && jok;
  // The section's own results stay with the calculation for whoever reads the section afterwards.
  m_fJM_H[sl] = b, m_fJM_B[sl] = B, m_fJM_e[sl] = e, m_fJM_Zn[sl] = Zn;
  m_fJM_Sigma1[sl] = s1, m_fJM_Sigma2[sl] = s2, m_fJM_Tau[sl] = tau;
  m_bJM_PianXin[sl] = eok, m_bJM_Ya[sl] = yok, m_bJM_La[sl] = lok, m_bJM_Jian[sl] = jok;
  // The other codes judge the section by its allowable stresses alone: a section beyond them fails.
  if (m->m_nBiaoZhun != BZ_GONGLU) {
    m_bJM_QiangDu[sl] = m_bJM_ZongWan[sl] = 1, m_bJM_OK[sl] = allowable;
    return allowable;
  }
  // Highway: the section must also carry the design axial force (strength and buckling).
  const float gw = m_fFX_ShuiYaLi, g2 = m_fFX_DingHeZai, g3 = m_fFX_PoMianHeZai;
  float Md =
      m_fFX_QiangZhong * Ws * Zw + m_fFX_TuYaLi * (Ey * Zx - Zy * m_fEx) + g2 * (m_fX_DingTu0 - x[3]) * m_fG_DingTu0;
  float Nd = m_fFX_QiangZhong * Ws + m_fFX_TuYaLi * Ey + g2 * m_fG_DingTu0;
  if (!offBack) Md += g3 * (m_fX_TuXie - x[3]) * m_fG_TuXie, Nd += g3 * m_fG_TuXie;
  Md += (m_fX_MaoGan - x[3]) * m_fG_MaoGan, Nd += m_fG_MaoGan;  // the anchors at their own value
  Md += gw * WaterMoment({&wf, &wb}, x[3], y[3]) - m_fFX_DiZhen * (b + yE) * FE;
  Nd -= gw * (wf[kPy] + wb[kPy]);
  Md += a.Mrd - a.Mod, Nd += a.Yd;
  Md *= m_fZuHeXiShu, Nd *= m_fZuHeXiShu;
  const float ed = B / 2 - Md / Nd, ak = Get_alfak(ed, B), beta = 2 * b / B;
  float den = 1 + m->m_fAlphaS * beta * (beta - 3) * (1 + 16 * (e / B) * (e / B));
  den = std::max(den, 0.00001f);
  const float psik = std::min(1 / den, 1.0f), g0 = m->m_fZhongYaoXing, Ng = g0 * Nd;
  Line(m_pFile, "[极限状态法]: \n");
  Line(m_pFile, "      \t重要性系数γ0 = %.3f\n", g0);
  Line(m_pFile, "      \t验算截面上的轴向力组合设计值Nd = %.3f(kN)\n", Nd);
  Line(m_pFile, "      \t轴心力偏心影响系数αk = %.3f\n", ak);
  Line(m_pFile, "      \t挡墙构件的计算截面每沿米面积A = %.3f(m2)\n", B);
  if (m->m_bSheJiZhi) {
    Line(m_pFile, "      \t材料抗压强度设计值fcd = %.3f(kPa)\n", m->m_fSheJi_Ya * 1000);
  } else {
    Line(m_pFile, "      \t材料抗压极限强度Ra = %.3f(kPa)\n", m->m_fJiXian_Ya * 1000);
    Line(m_pFile, "      \t圬工构件或材料的抗力分项系数γf = %.3f\n", m->m_fKangLiXiShu);
  }
  Line(m_pFile, "      \t偏心受压构件在弯曲平面内的纵向弯曲系数Ψk = %.3f\n", psik);
  if (ak < 0.00001f) CheckLine(m_pFile, false, "      \t不合理：轴心力偏心影响系数αk<0，所得结果将没有意义!\n");
  const float C1 = m->m_bSheJiZhi ? ak * B * m->m_fSheJi_Ya * 1000 : ak * B * m->m_fJiXian_Ya * 1000 / m->m_fKangLiXiShu;
  const float C2 = C1 * psik;
  const bool qok = Ng <= C1, wok = Ng <= C2;
  Line(m_pFile, "\n      \t计算强度时:\n");
  CheckLine(m_pFile, qok,
            qok ? "      \t强度验算满足: 计算值= %.3f <= %.3f(kN)\n" : "       \t强度验算不满足: 计算值= %.3f > %.3f(kN)\n", Ng, C1);
  Line(m_pFile, "      \t计算稳定时:\n");
  CheckLine(m_pFile, wok,
            wok ? "      \t稳定验算满足: 计算值= %.3f <= %.3f(kN)\n" : "      \t稳定验算不满足: 计算值= %.3f > %.3f(kN)\n", Ng, C2);
  m_fJM_QiangDu_ZuHe[k][sl] = Ng, m_fJM_QiangDuR_ZuHe[k][sl] = C1, m_fJM_ZongWan_ZuHe[k][sl] = C2;
  // Under the highway code the limit states judge the section; the allowable stresses are still
  // booked, and a section within them passes as well.
  m_bJM_QiangDu[sl] = qok, m_bJM_ZongWan[sl] = wok, m_bJM_OK[sl] = allowable || (qok && wok);
  return m_bJM_OK[sl];
}

int CDTQ_JiSuan_YuYingLi::Cal_TuYaLi(int c, float h, CDTQ_YuYingLi* m) {
  if (h >= 0) m->m_fH = h, m->m_fJiDiPoLv = 0;  // the wall cut at depth h on a level plane
  float x[100], y[100];
  if (std::clamp(m->GetQiangJiaoDian(x, y), 0, 100) < 4) return 0;
  const float X = x[2], Y = y[2], H = -Y;
  // The heading stands above the lines the case's load conversion writes under it. On an
  // imaginary back the thrust, and the vehicles spreading over it, reach up to the fill above
  // the heel.
  static const char* const kName[3] = {"库仑主动", "朗肯主动", "静止"};
  const int method = std::clamp(m->m_nTuYaLiFangFa, 0, 2);
  float hc = H;
  if (method != 0) m_TuYaLi_LangKen.m_fJXQB_X = X, hc += m_TuYaLi_LangKen.Get_JXQB_y(m), m_TuYaLi_LangKen.m_fH = H;
  Line(m_pFile, "  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", hc, kName[method]);
  // Loads that go by wall height take the height of the wall the thrust is formed on.
  Reset_h0_bDiZheng(c, m, hc, X - x[1], Y, m->Get_H_Qiang(), 0);
  m_TuYaLi.m_bQuXian1 = m_TuYaLi2.m_bQuXian2 = 1;  // the case's drawing shows the trial curve
  float Ea, Ex, Ey, Zy;
  if (!CDTQ_JiSuan::Cal_TuYaLi(m, H, std::atan(m->m_fBeiPo), X, Ea, Ex, Ey, Zy)) return 0;
  ThrustLines(*this, m_pFile, m, Zy);
  const float f = static_cast<float>(m_bZH_TuYaLi);
  m_fEa = Ea * f, m_fEx = Ex * f, m_fEy = Ey * f, m_fZy = Zy;
  m_fAlfa2_PoLie = m_bDiErPoLieMian ? m_TuYaLi2.m_fAlfa2 : 0;
  m_fH_TuYaLi = H;
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Draw_TuYaLi_Tu(CDTQ_YuYingLi* m, int row, const char* title) {
  const int k = m_nCurGK;
  const char* t = title ? title : "";
  if (k + 1 >= CJsBaseData::kMaxResults || !Murus_IsPlainStem(m->m_strBaseName)) return 0;
  const std::string name = std::string(m->m_strBaseName.GetString()) + kSuffix + "_TYL" + std::to_string(k + 1) + ".DXF";
  if (!VarnothScript_IsSafeDxfName(name.c_str())) return 0;
  if (row == 0) {
    // The whole wall's row begins the case's drawing; the case's caption follows every row of it
    // (CaptionCase), as the case is drawn before it is captioned.
    std::string shown = t;
    if (m_nTuYaLiFangFa == 0) shown += m_bDiErPoLieMian ? "(出现第二破裂面)" : "(只有第一破裂面)";
    CBase_SGT c;
    c.New_MemDxf();
    c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    c.Write_Tables();
    DrawThrustFigures(*this, c, m, m_fH_TuYaLi, 12000);  // the Rankine diagram where the lower rows put theirs
    DrawRowTitle(c, 0, shown.c_str());
    return Murus_WriteDrawing(c, std::string(G_strWorkPath.GetString()) + name);
  }
  // A further row of the case's drawing, under the whole wall's row.
  m->m_strResultDxf[k + 1] = name.c_str();
  return Murus_Draw_TuYaLi(*this, m, k + 1, nullptr, m_strGK[k], t, row, m_fH_TuYaLi);
}

int CDTQ_JiSuan_YuYingLi::CaptionCase() {
  const int k = m_nCurGK;
  if (!m_pWork || k + 1 >= CJsBaseData::kMaxResults || !Murus_IsPlainStem(m_pWork->m_strBaseName)) return 0;
  const std::string name = std::string(m_pWork->m_strBaseName.GetString()) + kSuffix + "_TYL" + std::to_string(k + 1) + ".DXF";
  if (!VarnothScript_IsSafeDxfName(name.c_str())) return 0;
  char caption[300];
  std::snprintf(caption, sizeof caption, "第 %d 种情况: %s", k + 1, m_strGK[k].GetString());
  return DrawOnto(std::string(G_strWorkPath.GetString()) + name, [&](CBase_SGT& c) { DrawCaseText(c, 7000, 600, "3", caption); });
}

int CDTQ_JiSuan_YuYingLi::YanSuan(int c, int stop) {
  m_bOK_HuaYi = m_bOK_QingFu = m_bOK_DiJi = m_bOK_JiChu = m_bOK_JieMian = 1;
  auto B = std::make_unique<CDTQ_YuYingLi>(*m_pWork);
  if (!Cal_TuYaLi(c, -1, B.get())) return 0;
  const int k = m_nCurGK;
  if (!stop) Draw_TuYaLi_Tu(B.get(), 0, "全墙的土压力");
  LiXi_JiSuan(B.get(), m_pFile);
  // The loads on the slope as the case set-up left them (converted vehicles, the lines the case
  // leaves off, none at all in a case without loads): the overall stability loads its slices with
  // these, not with the input's.
  struct SlopeLoads {
    int n;
    CHuanSuanTuZhu t[CPoMianXianDuan::kMaxTuZhu];
  };
  std::vector<SlopeLoads> caseLoads;
  caseLoads.reserve(CDTQ_Base::kMaxPoXian);
  for (const CPoMianXianDuan& seg : B->m_PoXian) {
    caseLoads.push_back({seg.m_nTuZhuNum, {}});
    std::copy(std::begin(seg.m_TuZhu), std::end(seg.m_TuZhu), caseLoads.back().t);
  }
  auto A = std::make_unique<CDTQ_YuYingLi>(*m_pWork);
  Line(m_pFile, "(一) 滑动稳定性验算\n");
  m_bOK_HuaYi = HuaYi_YanSuan(A.get());
  if (stop && !m_bOK_HuaYi) return 0;
  *A = *m_pWork;
  Line(m_pFile, "(二) 倾覆稳定性验算\n");
  m_bOK_QingFu = QingFu_YanSuan(A.get());
  if (stop && !m_bOK_QingFu) return 0;
  *A = *m_pWork;
  Line(m_pFile, "(三) 地基应力及偏心距验算\n");
  m_bOK_DiJi = DiJi_YanSuan(A.get());
  if (stop && !m_bOK_DiJi) return 0;
  *A = *m_pWork;
  Line(m_pFile, "(四) 墙底截面强度验算\n");
  m_bOK_JieMian = JieMian_YanSuan(A.get(), -m_fY_BeiDi, A->m_fH, 0);
  if (m_pWork->Get_TaiJieNum() > 0) {
    // Above the toe steps the section carries only the thrust over its own height.
    Line(m_pFile, "(五) 台顶截面强度验算\n");
    *B = *m_pWork;
    const float Hs = B->m_fH - B->m_fH1 - B->m_fH2;
    if (!Cal_TuYaLi(c, Hs, B.get())) return 0;
    B->m_bTaiJie = 0;
    if (!stop) Draw_TuYaLi_Tu(B.get(), 1, "扩展台阶以上的土压力");
    Line(m_pFile, "  [强度验算]\n");
    *A = *m_pWork;
    m_bOK_JieMian = JieMian_YanSuan(A.get(), Hs, Hs, 1) && m_bOK_JieMian;
  }
  if (stop && !m_bOK_JieMian) return 0;
  if (!stop) CaptionCase();
  if (!stop && m_pWork->m_bZTWD) {
    // The slip circle goes below the case's earth-pressure drawing. A stable circle does not
    // make a failed section pass: both must hold for the case.
    *A = *m_pWork;
    auto load = caseLoads.begin();
    for (CPoMianXianDuan& seg : A->m_PoXian) {
      seg.m_nTuZhuNum = load->n;
      std::copy(std::begin(load->t), std::end(load->t), seg.m_TuZhu);
      ++load;
    }
    const std::string stem = A->m_strBaseName.GetString();
    if (k + 1 < CJsBaseData::kMaxResults && Murus_IsPlainStem(A->m_strBaseName))
      A->m_strResultDxf[k + 1] = (stem + kSuffix + "_TYL" + std::to_string(k + 1) + ".DXF").c_str();
    const int heading = m_pWork->Get_TaiJieNum() > 0 ? 6 : 5;
    // The slip-circle drawing is named by the combination's number.
    const Detached quiet(m_pRTF);
    m_bOK_JieMian = Murus_ZTWD_YanSuan(*this, A.get(), m_pFile, k, heading, kSuffix, c) && m_bOK_JieMian;
  }
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Ini_JieMian() {
  CDTQ_YuYingLi* m = m_pWork;
  m->m_fB_Ding = 0.5f, m->m_fB1 = m->m_fH1 = m->m_fB2 = m->m_fH2 = 0;
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Reset_ChiCun_HuaYi() {
  m_pWork->m_fB_Ding += m_fBuChang * 0.01f;
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Reset_ChiCun_QingFu() {
  if (!GrowToe(m_pWork, m_fBuChang * 0.01f)) m_pWork->m_fB_Ding += m_fBuChang * 0.01f;
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Reset_ChiCun_DiJi() {
  if (!GrowToe(m_pWork, m_fBuChang * 0.01f)) m_pWork->m_fB_Ding += m_fBuChang * 0.01f;
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Reset_ChiCun_JieMian() {
  m_pWork->m_fB_Ding += m_fBuChang * 0.01f;
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Reset_ChiCun() {
  CDTQ_YuYingLi* m = m_pWork;
  char p[200];
  if (m->m_bTaiJie)
    std::snprintf(p, sizeof p, "顶宽=%.3f(台阶%.3f,%.3f) ", m->m_fB_Ding, m->m_fB1, m->m_fH1);
  else
    std::snprintf(p, sizeof p, "顶宽=%.3f ", m->m_fB_Ding);
  CString q = p;
  if (!m_bOK_HuaYi) q += "滑移,";
  if (!m_bOK_QingFu) q += "倾覆,";
  if (!m_bOK_DiJi) q += "地基,";
  if (!m_bOK_JieMian) q += "截面,";
  q += "验算不满足 !";
  tell_error(0, q.GetString());
  if (!m_bOK_HuaYi) Reset_ChiCun_HuaYi();
  if (!m_bOK_QingFu) Reset_ChiCun_QingFu();
  if (!m_bOK_DiJi) Reset_ChiCun_DiJi();
  if (!m_bOK_JieMian) Reset_ChiCun_JieMian();
  // A case whose checks could not run at all still needs a larger section.
  if (m_bOK_HuaYi && m_bOK_QingFu && m_bOK_DiJi && m_bOK_JieMian) Reset_ChiCun_HuaYi();
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Tell_ManZu() {
  CDTQ_YuYingLi* m = m_pWork;
  if (m->m_bTaiJie)
    tell_error1(0, "顶宽=%.3f(台阶%.3f,%.3f),验算满足 !", m->m_fB_Ding, m->m_fB1, m->m_fH1);
  else
    tell_error1(0, "顶宽=%.3f,验算满足 !", m->m_fB_Ding);
  return 1;
}

int CDTQ_JiSuan_YuYingLi::JiSuan_OneZuhe(int c, int final) {
  auto m = std::make_unique<CDTQ_YuYingLi>(*m_pWork);
  Set_FenXiangXiShu(m.get(), c);
  int s = 0, k2 = 1, k3 = 1;
  Get_JiSuanTiaoJian(m.get(), c, s, k2, k3);
  Set_RongXuXiShu(m.get(), s, k2, k3);
  m_pWork->m_nZuHeNum = m->m_nZuHeNum;
  for (int i = 0; i < std::clamp(m->m_nZuHeNum, 0, static_cast<int>(CDTQ_Base::kMaxZuHe)); ++i)
    m_pWork->m_ZuHe[i] = m->m_ZuHe[i];
  m_bDiZhen = s;
  if (m_pWork->m_nJiSuanMuBiao != 1 || final) {
    return YanSuan(c, 0);
  }
  if (c == 0) Ini_JieMian();
  float limit = 10.0f;
  m_fBuChang = 100;
  tell_error(0, CString('=', 41).GetString());
  int ok = 0;
  for (int j = 0; j < 3; ++j) {
    tell_error(0, CString('-', 25).GetString());
    ok = 0;
    for (int t = 0; t < 100; ++t) {
      if (m_pWork->m_fB_Ding > limit + 0.01f) break;
      m_fAlfa = std::atan(m_pWork->m_fBeiPo), m_fDelta = m_pWork->m_fQiangBei_Delta * kPi / 180;
      if ((ok = YanSuan(c, 1)) == 1) break;
      Reset_ChiCun();
    }
    if (!ok) break;
    Tell_ManZu();
    if (j == 2) break;
    limit = m_pWork->m_fB_Ding;
    m_pWork->m_fB_Ding = std::max(0.5f, m_pWork->m_fB_Ding - m_fBuChang * 0.01f);
    m_fBuChang /= 10;
  }
  // No passing size: the engineer is told, and the output pass books the sizes reached.
  if (!ok) {
    tell_error(201, "自动设计截面失败，请您手动设计 !");
    tell_error(0, "自动设计截面失败，请您手动设计 !");
  }
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Out_Result_Worst(FILE* fp) {
  if (!fp || !m_pWork) return 0;
  const CString eq('=', 49);
  Line(fp, "\n%s\n    各组合最不利结果\n%s\n\n", eq.GetString(), eq.GetString());
  Out_Result_Worst_HuaYi(fp);
  Out_Result_Worst_QingFu(fp);
  Out_Result_Worst_DiJi(fp);
  Out_Result_Worst_JieMian(fp);
  const Detached quiet(m_pRTF);
  if (m_pWork->m_bZTWD) Murus_Out_Worst_ZTWD(*this, fp, m_pWork, m_pWork->Get_TaiJieNum() > 0 ? 6 : 5);
  return 1;
}

int CDTQ_JiSuan_YuYingLi::Out_Result_Worst_HuaYi(FILE* fp) {
  // Only an inclined base has the sliding in the foundation soil.
  return murus::gravity::WorstSliding(*this, m_pWork, fp, true);
}

int CDTQ_JiSuan_YuYingLi::Out_Result_Worst_QingFu(FILE* fp) {
  return murus::gravity::WorstOverturning(*this, m_pWork, fp, "    倾覆稳定方程验算最不利为：组合%d(%s)");
}

int CDTQ_JiSuan_YuYingLi::Out_Result_Worst_DiJi(FILE* fp) {
  // The eccentricities were formed over the width the base check took (the inclined length on an
  // inclined base); their limit is a share of that same width, not of the horizontal one.
  const float B = m_fB_JiDi;
  m_fB_JiDi = m_fB_PianXin;
  const Detached quiet(m_pRTF);
  const int r = Out_Result_Worst_DiJi_A(m_pWork, fp, 0);
  m_fB_JiDi = B;
  return r;
}

int CDTQ_JiSuan_YuYingLi::Out_Result_Worst_JieMian(FILE* fp) {
  static const char* const kHead[2] = {"(四) 墙底截面强度验算\n", "(五) 台顶截面强度验算\n"};
  return murus::gravity::WorstSections(*this, m_pWork, fp, kHead);
}

int CDTQ_JiSuan_YuYingLi::Refuse(const char* reason) {
  m_strError.Format("%s：%s", kKind, reason);
  tell_error(1, m_strError.GetString());
  return 0;
}

int CDTQ_JiSuan_YuYingLi::JiSuan(CDTQ_YuYingLi* p) {
  // Checks and sizing work on the masonry body of a copy; the caller's model takes back only
  // what a finished run gives it.
  auto own = std::make_unique<CDTQ_YuYingLi>(*p);
  own->m_nJiChuLeiXing = 0, own->m_bTuSun = 0;  // natural ground, and no key holds this wall
  // The thrust starts from the whole wall on its own back, also for a run its input stops.
  m_pFile = nullptr, m_pSGT = nullptr;
  m_pYuYingLi = p;
  m_fH1 = own->m_fH, m_fDx0 = 0, m_fAlfa = std::atan(own->m_fBeiPo), m_fDelta = own->m_fQiangBei_Delta * kPi / 180;
  // A spacing of nothing would hold the wall down with an unbounded force.
  if (!(p->m_fMaoGanJianJu > 0)) return Refuse("锚杆间距必须大于0。");
  // A prestress below nothing would lift the wall off its base: no anchor can be tensioned so.
  if (!(p->m_fYuLaLi >= 0)) return Refuse("锚杆有效预拉力不能为负。");
  if (!Check_ShuRu(*own)) return 0;
  m_pWork = own.get();
  own->Check_XieTiaoXing();
  Set_RongXuYingLi(p);
  m_nGK = Get_GongKuang(own.get(), m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  m_nGK = std::min(m_nGK, static_cast<int>(kMaxGK));
  int all = 1;  // 0 when a case could not be calculated or the book not written
  CString book;
  // Only a plain stem names a file: nothing from the item file may reach outside the work folder.
  if (Murus_IsPlainStem(own->m_strBaseName)) book = own->m_strBaseName + kSuffix + ".TXT";
  // A run that does not end leaves the book and drawings of the last one that did.
  CWallKeptFiles kept;
  kept.KeepDrawings(*own, kSuffix, m_nGK, m_nCode);
  if (Murus_IsPlainStem(own->m_strBaseName))
    for (int i = 0; i < m_nGK; ++i)
      kept.Keep(own->m_strBaseName + kSuffix + "_TYL" + std::to_string(i + 1).c_str() + ".DXF");
  kept.Keep(own->m_strResultRtf[0]);
  if (!book.IsEmpty()) kept.Keep(book);
  // A sizing that finds no passing size is still checked and booked at the sizes reached, which
  // the item keeps; the engineer has been told the sizing failed.
  const int sizing = own->m_nJiSuanMuBiao == 1;
  if (sizing)
    for (int i = 0; i < m_nGK; ++i) m_nCurGK = i, JiSuan_OneZuhe(m_nCode[i], 0);
  if (!book.IsEmpty()) m_pFile = OpenBook(book);
  static const char* kHead[4] = {"通用", "铁路", "公路", "水利"};
  if (own->m_nBiaoZhun >= 0 && own->m_nBiaoZhun < 4) Line(m_pFile, "%s验算[执行标准：%s]\n", kKind, kHead[own->m_nBiaoZhun]);
  Line(m_pFile, "计算项目： %s\n", own->m_strTitle.GetString());
  // The book echoes the anchored wall as entered, with the sized dimensions; it stands on
  // natural ground as the calculation takes it, so the book shows the base the checks use and
  // no foundation the wall does not have.
  CDTQ_YuYingLi echoed(*p);
  echoed.m_nJiChuLeiXing = 0;
  if (m_pFile) echoed.Out_Date(m_pFile);
  Line(m_pFile, "%s\n原始条件:\n", CString('-', 72).GetString());
  if (sizing) {
    echoed.m_fB_Ding = own->m_fB_Ding, echoed.m_fB1 = own->m_fB1, echoed.m_fH1 = own->m_fH1;
    echoed.m_fB2 = own->m_fB2, echoed.m_fH2 = own->m_fH2;
  }
  Out_YuanShiTiaoJian(m_pFile, echoed, false);
  for (int i = 0; i < m_nGK; ++i) {
    Line(m_pFile, "%s\n", CString('=', 69).GetString());
    Line(m_pFile, "第 %d 种情况:  %s\n", i + 1, m_strGK[i].GetString());
    Out_ZuHeTiaoJian(m_pFile, *own, i);
    m_nCurGK = i;
    if (!JiSuan_OneZuhe(m_nCode[i], sizing)) all = 0;
  }
  Out_Result_Worst(m_pFile);
  if (!CloseBook(m_pFile, *own, book)) all = 0;
  if (all) {
    kept.Done();
    // The item takes the sizes reached, the natural base it was checked on, no sizes of toe steps
    // it does not have, and each combination with its allowable values.
    p->Check_XieTiaoXing();
    if (sizing) {
      p->m_fB_Ding = own->m_fB_Ding, p->m_fB1 = own->m_fB1, p->m_fH1 = own->m_fH1;
      p->m_fB2 = own->m_fB2, p->m_fH2 = own->m_fH2;
    }
    p->m_nJiChuLeiXing = 0;
    p->m_nZuHeNum = own->m_nZuHeNum;
    for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) p->m_ZuHe[i] = own->m_ZuHe[i];
  }
  m_pWork = nullptr;
  return all;
}
