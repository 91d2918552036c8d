// Coulomb thrust on a balance-weight wall. The shelf breaks the back, so the
// upper wall is loaded through the imaginary back from the back top to the
// shelf edge (soil on soil, friction φ) and the lower wedge is pushed by the
// upper one across its rupture plane.
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/records.h"
#include "murus/tuyali.h"
#include "murus/walls.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kDeg = 180 / kPi;

int NoWedge(CDTQ_JiSuan& j) {
  j.m_strError = "土压力计算失败：破裂面与坡面线不相交，无法形成破裂楔体，本工况停止计算。";
  tell_error(1, j.m_strError.GetString());
  return 0;
}

constexpr const char* kEaLine = "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n";
}  // namespace


int Murus_ShelfUpperWedge(CDTQ_JiSuan& j, CDTQ_Base* m, float H1, float b, float a1, FILE* f, const char* eaFmt,
                          ShelfUpperWedge& u) {
  u = ShelfUpperWedge();
  const float fai = m->m_fTianTu_Fai * kPi / 180;
  const float aI = H1 > 0.001f ? std::atan((std::tan(a1) * H1 + b) / H1) : kPi / 2;
  if (f) fprintf_stored(f, "    计算上墙土压力\n");
  float s1, R1;
  const long formed = j.m_TuYaLi.m_nChengGong;
  j.m_TuYaLi.m_bQuXian1 = 1;
  const float Ea1 = j.m_TuYaLi.Js_TuYaLi1(m, H1, b, a1, aI, fai, s1, R1);
  if (j.m_TuYaLi.m_nChengGong == formed || !std::isfinite(Ea1) || Ea1 < 0) return NoWedge(j);
  const float Zy1 = j.m_TuYaLi.Get_FenBuLi(m, H1, b, a1, Ea1, aI, s1);
  if (f) {
    fprintf_stored(f, "      按假想墙背计算得到:\n        第1破裂角： %.3f(度)\n", s1 * kDeg);
    fprintf_stored(f, eaFmt, Ea1, j.m_TuYaLi.m_fEx1, j.m_TuYaLi.m_fEy1, Zy1);
  }
  u.Ea = Ea1, u.Ex = j.m_TuYaLi.m_fEx1, u.Ey = j.m_TuYaLi.m_fEy1, u.Zy = Zy1;
  j.m_fEa1 = Ea1, j.m_fEx1 = u.Ex, j.m_fEy1 = u.Ey, j.m_fZy1 = Zy1;
  u.plane = aI, u.R = R1, u.theta = s1, u.fai = j.m_TuYaLi.m_fFai_JiSuan, u.sita1 = s1;
  float t2 = 0, s21 = 0, R2 = 0;
  if (aI > 0.034906585f) {
    // A back leaning far over the fill lets the wedge slide on a plane in the soil instead.
    j.m_TuYaLi2.m_bQuXian2 = 1;
    const float Ea2 = j.m_TuYaLi2.Js_TuYaLi2(m, H1, b, a1, t2, s21, R2);
    j.m_fEa2 = Ea2, j.m_fEx2 = j.m_TuYaLi2.m_fEx2, j.m_fEy2 = j.m_TuYaLi2.m_fEy2;
    // The second search's point of action is kept with its thrust, whether or not its plane governs.
    const bool wedge2 = std::isfinite(Ea2) && Ea2 > 0;
    const float Zy2 = wedge2 ? j.m_TuYaLi2.Get_FenBuLi(m, H1, b, a1, Ea2, t2, s21) : 0.0f;
    if (wedge2) j.m_fZy2 = Zy2;
    j.m_fAlfa2_PoLie = t2;
    if (aI - 0.00001f > t2 && wedge2) {
      u.second = 1;
      u.Ea = Ea2, u.Ex = j.m_TuYaLi2.m_fEx2, u.Ey = j.m_TuYaLi2.m_fEy2, u.Zy = Zy2;
      u.plane = t2, u.R = R2, u.theta = s21, u.fai = j.m_TuYaLi2.m_fFai_JiSuan;
      u.sita2 = t2, u.sita21 = s21;
      if (f) {
        fprintf_stored(f, "      因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
        fprintf_stored(f, "        第2破裂角=%.3f(度) 第1破裂角=%.3f(度)\n", t2 * kDeg, s21 * kDeg);
        fprintf_stored(f, eaFmt, u.Ea, u.Ex, u.Ey, u.Zy);
      }
    } else if (f) {
      fprintf_stored(f, "      因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
    }
  }
  // The lower wall's road-load search starts from the governing upper plane.
  j.m_fSita1 = s1, j.m_fR1 = R1, j.m_fSita2 = s21, j.m_fR2 = R2, j.m_bDiErPoLieMian = u.second;
  return 1;
}

std::vector<std::pair<float, float>> Murus_ShelfFillBottom(CDTQ_Base* probe, float topWidth,
                                                           const std::vector<std::pair<float, float>>& g, float x2,
                                                           float y2, float x3, float y3, int second, float sita2) {
  // Rankine: up to the vertical through the shelf edge (the ground closes the outline there).
  // Coulomb: the soil above the imaginary back belongs to the wedge, so only what lies behind
  // it moves with the wall, or behind the second rupture plane when that plane forms.
  std::vector<std::pair<float, float>> out{g.front(), {x2, y2}, {x3, y3}};
  if (probe->m_nTuYaLiFangFa != 0) return out;
  if (!second) {
    out.push_back(g.front());
    return out;
  }
  float xq = 0, yq = 0;
  if (probe->YanChangQiangBei(x3 - topWidth, y3, -sita2, xq, yq)) out.emplace_back(xq + topWidth, yq);
  return out;
}

int CDTQ_JiSuan_HengZhong::Cal_TuYaLi_KuLun(CDTQ_HengZhong* m, float h, FILE* f, int code) {
  if (code < 0) code = m_nCode[m_nCurGK];
  const float H1 = m->m_fH_Shang, b = m->m_fTaiKuan;
  const float a1 = std::atan(m->m_fBeiPo_Shang), a2 = std::atan(m->m_fBeiPo_Xia);
  auto noWedge = [this]() { return NoWedge(*this); };
  auto eaLine = [f](float Ea, float Ex, float Ey, float Zy) {
    if (f) fprintf_stored(f, kEaLine, Ea, Ex, Ey, Zy);
  };
  ShelfUpperWedge u;
  if (!Murus_ShelfUpperWedge(*this, m, H1, b, a1, f, kEaLine, u)) return 0;
  m_fAlfa2_PoLie = u.sita2;  // the helper gives the base the first angle, the one with the second plane and the flag
  const float Ea = u.Ea, Ex = u.Ex, Ey = u.Ey, Zy = u.Zy, plane = u.plane, R = u.R, theta = u.theta, faiU = u.fai;
  m_fEa = Ea, m_fEx = Ex, m_fEy = Ey, m_fZy = Zy;
  m_fXEy_Shang = m_fX3 - std::tan(plane) * Zy;
  m_fEa_XiaQiang = m_fEx_XiaQiang = m_fEy_XiaQiang = m_fZy_XiaQiang = m_fSita_XiaQiang = m_fR_XiaQiang = 0;

  if (f) fprintf_stored(f, "    计算下墙土压力\n");
  if (!(H1 + 0.001f < h)) return 1;
  Reset_h0_bDiZheng(code, m, h, m_fX7 - m->m_fB_Ding, m_fY7, m->Get_H_Qiang(), 1);
  float sX = 0, RX = 0;
  if (m->m_nXiaQiangFangFa == 0) {
    // The upper wedge bears on the lower one with its rupture-plane reaction, whichever sign the
    // search reported it with.
    const long formed = m_TuYaLi_XiaQiang.m_nChengGong;
    m_TuYaLi_XiaQiang.m_bQuXian3 = 1;
    m_fEa_XiaQiang = m_TuYaLi_XiaQiang.Js_TuYaLi3(m, h, H1, b, a1, a2, std::fabs(R), theta, sX, RX, faiU);
    if (m_TuYaLi_XiaQiang.m_nChengGong == formed || !std::isfinite(m_fEa_XiaQiang) || m_fEa_XiaQiang < 0) return noWedge();
    m_fEx_XiaQiang = m_TuYaLi_XiaQiang.m_fEx3, m_fEy_XiaQiang = m_TuYaLi_XiaQiang.m_fEy3;
    m_fZy_XiaQiang = m_TuYaLi_XiaQiang.Get_FenBuLi_XiaQiang(m, h, H1, b, a1, a2, m_fEa_XiaQiang, theta, sX);
    if (f) fprintf_stored(f, "      按力多边形法计算得到:\n");
  } else {
    // The soil above the shelf up to where the upper rupture line leaves the ground acts on the
    // lower wall as a soil column of that height, carried on every slope segment.
    auto copy = std::make_unique<CDTQ_HengZhong>(*m);
    float x3, y3, xq = 0, yq = 0;
    copy->Get_Dian(3, x3, y3);
    if (!copy->YanChangQiangBei(x3 - copy->m_fB_Ding, y3, theta, xq, yq)) return noWedge();
    float hs = yq - y3;
    if (copy->IsJinShui()) {
      // Water above the column's top leaves all of it at its buoyant weight, no lighter.
      const float w = std::min(copy->m_fShuiWei_Nei - copy->m_fQiangDingBiaoGao, yq);
      // The lower wall is searched with its top at the shelf: the water keeps its height above
      // the shelf, or the wedge below it would be taken dry.
      copy->m_fShuiWei_Nei -= y3;
      if (w > y3) hs = ((yq - w) * copy->m_fTianTu_Gama + (w - y3) * copy->m_fTianTu_GamaF) / copy->m_fTianTu_Gama;
    }
    const int n = std::clamp(copy->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
    for (int i = 0; i < n; ++i) {
      CPoMianXianDuan& seg = copy->m_PoXian[i];
      if (seg.m_nTuZhuNum < 0) seg.m_nTuZhuNum = 0;
      if (seg.m_nTuZhuNum >= CPoMianXianDuan::kMaxTuZhu) {
        // Dropping a load would understate the thrust.
        m_strError = "衡重式挡土墙：坡面线段的换算土柱已满10个，无法按等效超载法计算下墙土压力。";
        tell_error(1, m_strError.GetString());
        return 0;
      }
      const float L = i == n - 1 ? 1000.0f : std::hypot(seg.m_fDx, seg.m_fDy);
      const float beta = std::atan2(seg.m_fDy, seg.m_fDx);
      CHuanSuanTuZhu& c = seg.m_TuZhu[seg.m_nTuZhuNum++];
      c = CHuanSuanTuZhu();
      c.m_nLeiXing = 0, c.m_fJuLi = 0, c.m_fB0 = L + 0.001f;
      c.m_fH0 = hs * std::cos(beta + theta) / std::cos(theta);
    }
    const long formed = m_TuYaLi_XiaQiang.m_nChengGong;
    m_TuYaLi_XiaQiang.m_bQuXian1 = 1;
    const float d = copy->m_fQiangBei_Delta * kPi / 180;
    m_fEa_XiaQiang = m_TuYaLi_XiaQiang.Js_TuYaLi1(copy.get(), h - H1, 0, a2, a2, d, sX, RX);
    if (m_TuYaLi_XiaQiang.m_nChengGong == formed || !std::isfinite(m_fEa_XiaQiang) || m_fEa_XiaQiang < 0) return noWedge();
    m_fEx_XiaQiang = m_TuYaLi_XiaQiang.m_fEx1, m_fEy_XiaQiang = m_TuYaLi_XiaQiang.m_fEy1;
    m_fZy_XiaQiang = m_TuYaLi_XiaQiang.Get_FenBuLi(copy.get(), h - H1, 0, a2, m_fEa_XiaQiang, a2, sX);
    if (f) fprintf_stored(f, "      按公路路基手册中等效超载法计算得到:\n");
  }
  m_fSita_XiaQiang = sX, m_fR_XiaQiang = RX;
  if (f) fprintf_stored(f, "        破裂角： %.3f(度)\n", sX * kDeg);
  eaLine(m_fEa_XiaQiang, m_fEx_XiaQiang, m_fEy_XiaQiang, m_fZy_XiaQiang);
  return 1;
}
