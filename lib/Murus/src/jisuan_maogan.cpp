// Column-and-tie walls, combination by combination: the earth pressure on the
// whole wall, the column on the tie rows, the plates between columns and the
// ties. Every combination works on its own copy of the model.
#include "murus/jisuan_maogan.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "murus/dtq_base.h"
#include "murus/slope_sections.h"
#include "murus/wall_output.h"
#include "murus/walls.h"
#include "rebarc/BeamGX.h"

namespace {
constexpr float kPi = 3.1415927f;
const char* const kFangFa[3] = {"库仑主动", "朗肯主动", "静止"};

float Ratio(float R, float T) { return R / (std::fabs(T) > 0.00001f ? T : 0.00001f); }
}  // namespace

int CDTQ_JiSuan_LeiZhu::Cal_TuYaLi_LZ(int code, CDTQ_Base* m, const LeiZhuCanShu& c, FILE* f) {
  const float H = c.H, xh = -H * c.n;
  float hTitle = H;
  if (m->m_nTuYaLiFangFa != 0) {
    m_TuYaLi_LangKen.m_fJXQB_X = xh;
    hTitle = H + m_TuYaLi_LangKen.Get_JXQB_y(m);
  }
  if (f)
    fprintf_stored(f, "  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", hTitle,
                   kFangFa[std::clamp(m->m_nTuYaLiFangFa, 0, 2)]);
  Reset_h0_bDiZheng(code, m, H, xh, -H, m->Get_H_Qiang(), 0);
  float Ea, Ex, Ey, Zy;
  if (m->m_nTuYaLiFangFa == 0) {
    m_bDiErPoLieMian = 0;
    const float alfa = std::atan(-c.n), delta = m->m_fQiangBei_Delta * kPi / 180;
    const long before = m_TuYaLi.m_nChengGong;
    float sita1 = 0, R1 = 0;
    m_TuYaLi.m_bQuXian1 = 1;  // the case's drawing shows the trial curve
    Ea = m_TuYaLi.Js_TuYaLi1(m, H, 0, alfa, alfa, delta, sita1, R1);
    if (m_TuYaLi.m_nChengGong == before || !std::isfinite(Ea) || Ea < 0) {
      // A wedge that never formed has no thrust to design the columns for.
      m_strError = "土压力计算失败：破裂面与坡面线不相交，无法形成破裂楔体，本工况停止计算。";
      tell_error(1, m_strError.GetString());
      return 0;
    }
    Ex = m_TuYaLi.m_fEx1, Ey = m_TuYaLi.m_fEy1;
    Zy = m_TuYaLi.Get_FenBuLi(m, H, 0, alfa, Ea, alfa, sita1);
    m_fEa1 = Ea, m_fEx1 = Ex, m_fEy1 = Ey, m_fZy1 = Zy, m_fSita1 = sita1, m_fR1 = R1;
    const char* kEa = "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n";
    if (f) {
      fprintf_stored(f, "        第1破裂角： %.3f(度)\n", sita1 * 180 / kPi);
      fprintf_stored(f, kEa, m_fEa1, m_fEx1, m_fEy1, m_fZy1);
    }
    // A back leaning over the fill by more than 2 degrees may let the wedge slide on a plane in the soil.
    if (alfa > 0.034906585f) {
      float a2 = 0, s1 = 0, R2 = 0;
      m_TuYaLi2.m_bQuXian2 = 1;
      const float E2 = m_TuYaLi2.Js_TuYaLi2(m, H, 0, alfa, a2, s1, R2);
      m_fEa2 = E2, m_fEx2 = m_TuYaLi2.m_fEx2, m_fEy2 = m_TuYaLi2.m_fEy2;
      m_fZy2 = m_TuYaLi2.Get_FenBuLi(m, H, 0, alfa, E2, a2, s1);
      m_fAlfa2_PoLie = a2, m_fSita2 = s1, m_fR2 = R2;
      m_bDiErPoLieMian = alfa - 0.00001f > a2;
      if (m_bDiErPoLieMian && (!std::isfinite(E2) || E2 < 0)) {
        m_strError = "土压力计算失败：第二破裂面的土压力无法求得，本工况停止计算。";
        tell_error(1, m_strError.GetString());
        return 0;
      }
      if (f && m_bDiErPoLieMian) {
        fprintf_stored(f, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
        fprintf_stored(f, "        第2破裂角=%.3f(度) 第1破裂角=%.3f(度)\n", a2 * 180 / kPi, s1 * 180 / kPi);
        fprintf_stored(f, kEa, m_fEa2, m_fEx2, m_fEy2, m_fZy2);
      } else if (f) {
        fprintf_stored(f, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
      }
      if (m_bDiErPoLieMian) Ea = m_fEa2, Ex = m_fEx2, Ey = m_fEy2, Zy = m_fZy2;
    }
    // The columns and plates read the real back's diagram from the engine, shaped or scaled here
    // in the engine itself so that the case drawing shows the pressure they are designed for.
    TYL_FENBU& d = m_TuYaLi.m_TYL_FenBu;
    const float k = m->m_fShuiPingZengDa;
    if (m->m_nTuYaLiFenBu == 1) {
      // A triangle down to r·H and a rectangle below it, of the same area as k·Ea.
      const float r = m->m_fFenDuanBiLi, q = Ea / ((1 - 0.5f * r) * H) * k;
      d.m_nNum = 3;
      d.m_fZ[0] = 0, d.m_fP_Shang[0] = d.m_fP_Xia[0] = 0;
      d.m_fZ[1] = r * H, d.m_fP_Shang[1] = d.m_fP_Xia[1] = q;
      d.m_fZ[2] = H, d.m_fP_Shang[2] = d.m_fP_Xia[2] = q;
    } else if (c.scaleK) {
      for (int i = 0; i < std::clamp(d.m_nNum, 0, TYL_FENBU::kMax); ++i) d.m_fP_Shang[i] *= k, d.m_fP_Xia[i] *= k;
    }
    m_fPsi = delta;
  } else {
    m_TuYaLi_LangKen.Ini_Result();
    m_TuYaLi_LangKen.m_fH = std::fabs(-H);
    if (!Cal_TuYaLi(m, H, 0, xh, Ea, Ex, Ey, Zy)) return 0;
    if (f) {
      fprintf_stored(f, "    按假想墙背计算得到：\n");
      fprintf_stored(f, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", Ea, Ex, Ey, Zy);
    }
    m_fPsi = m_TuYaLi_LangKen.m_fBeita + std::atan(c.n);
  }
  if (f) OutWater_JiSuanNeiLi_All(m, H);
  if (!m_bZH_TuYaLi) Ea = Ex = Ey = 0;
  m_fEa = Ea, m_fEx = Ex, m_fEy = Ey, m_fZy = Zy;
  return 1;
}

CDTQ_JiSuan_LeiZhu::FenBu CDTQ_JiSuan_LeiZhu::Get_FenBu() const {
  if (m_nTuYaLiFangFa != 0) {
    const CMurusTuYaLi_LangKen& e = m_TuYaLi_LangKen;
    return {std::clamp(e.m_nKeyNum, 0, CMurusTuYaLi_LangKen::kMaxKey), e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia};
  }
  const TYL_FENBU& d = m_TuYaLi.m_TYL_FenBu;
  return {std::clamp(d.m_nNum, 0, TYL_FENBU::kMax), d.m_fZ, d.m_fP_Shang, d.m_fP_Xia};
}

float CDTQ_JiSuan_LeiZhu::Get_p(float z) const {
  const FenBu fb = Get_FenBu();
  if (fb.n < 1) return 0;
  // The drawing may have turned the depths into levels in place.
  std::vector<float> zz(fb.n);
  for (int i = 0; i < fb.n; ++i) zz[i] = std::fabs(fb.z[i]);
  return std::max(liner_inter_2_left(fb.n, zz.data(), fb.a, fb.b, z),
                  liner_inter_2_right(fb.n, zz.data(), fb.a, fb.b, z));
}

int CDTQ_JiSuan_LeiZhu::AddLoad(int span, int type, float v1, float v2, float a, float b) {
  LXL_SPAN& s = m_BoxLXL.Span[span];
  if (s.nLoadNum >= kLxlMaxLoads) {
    // Replacing a load would lose part of the pressure on the column without a word.
    m_strError.Format("立柱第%d跨上的荷载超过%d个，无法计算，请减少土压力分段或附加力。", span + 1, kLxlMaxLoads);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  LXL_LOAD& l = s.Load[s.nLoadNum];
  l.nNo = s.nLoadNum + 1, l.nCase = 1, l.nType = type, l.fV1 = v1, l.fV2 = v2, l.fA = a, l.fB = b;
  ++s.nLoadNum;
  return 1;
}

int CDTQ_JiSuan_LeiZhu::NeiLi_JiSuan_LZ(CDTQ_Base* m, const LeiZhuCanShu& c, FILE* f) {
  std::fill(std::begin(m_fZhiZuoFanLi), std::end(m_fZhiZuoFanLi), 0.0f);
  if (f) {
    fprintf_stored(f, "\n(一) 立柱内力配筋计算\n");
    if (c.hasA) fprintf_stored(f, "       土压力增大系数取 %.3f\n", c.a);
  }
  const bool gl = m->m_nBiaoZhun == BZ_GONGLU;
  const float cn = std::cos(std::atan(c.n));
  Box_LXL_STRUCT& B = m_BoxLXL;
  B = Box_LXL_STRUCT();
  B.nLeftSupport = c.nRow > 0 && std::fabs(c.depth[0]) < 0.001f ? 1 : 0;
  B.nRightSupport = std::clamp(c.foot, 0, 2);
  // Span ends along the battered column, from the top.
  std::vector<float> top, bottom;
  float prev = 0;
  for (int i = 0; i <= c.nRow; ++i) {
    const float d = i < c.nRow ? c.depth[i] : c.H;
    const float L = d - prev;
    prev = d;
    if (L < 0.001f) continue;
    LXL_SPAN& s = B.Span[top.size()];
    s.nNo = static_cast<int>(top.size()) + 1, s.fLength = L / cn;
    s.nWidth = static_cast<int>(c.b * 1000 + 0.1f), s.nHeight = static_cast<int>(c.d * 1000 + 0.1f);
    s.nLoadNum = 0, s.nFlag = 1;
    const float c0 = top.empty() ? 0 : bottom.back();
    top.push_back(c0), bottom.push_back(c0 + s.fLength);
  }
  B.nSpanNum = static_cast<int>(top.size());
  B.nCurSpan = 1;
  B.nSeismicGrade = 0, B.nSeismicAdjust = 0, B.nConcrete = 5 * c.hntZhu + 15, B.nAs = static_cast<int>(c.asZhu);
  B.nBarGrade = c.zjZhu, B.nStirrupGrade = c.gjZhu, B.nStirrupSpacing = static_cast<int>(c.gjJianJu);
  B.fBackFactor = 1, B.fMidFaceFactor = 1, B.nExtra = 0, B.fExtra1 = 1, B.fExtra2 = 1;

  // Line loads per column at the diagram points, along the column.
  const FenBu fb = Get_FenBu();
  const int n = fb.n;
  std::vector<float> D(n), U(n), Lo(n);
  const float gE = m_fFX_TuYaLi;
  for (int g = 0; g < n; ++g) {
    D[g] = std::fabs(fb.z[g]);
    float u = std::cos(m_fPsi) * c.s * fb.a[g] * gE * c.a, l = std::cos(m_fPsi) * c.s * fb.b[g] * gE * c.a;
    const float pU = Get_pw(m, c.H, -D[g] + 0.00001f), pL = Get_pw(m, c.H, -D[g] - 0.00001f);
    if (std::fabs(std::atan(c.n)) > 0.00001f) D[g] /= cn, u *= cn, l *= cn;
    float gW = m_fFX_ShuiYaLi;
    if (gl && !m_bZH_TuYaLi) u = l = 0;
    if (gl && !m_bZH_ShuiYaLi) gW = 0;
    u += pU * gW * c.s, l += pL * gW * c.s;
    if (gl) u *= m_fZuHeXiShu * m->m_fZhongYaoXing, l *= m_fZuHeXiShu * m->m_fZhongYaoXing;
    U[g] = u, Lo[g] = l;
  }
  // A linear load from depth y1 (value qa) to y2 (qb), cut at the spans' ends.
  auto segment = [&](float y1, float y2, float qa, float qb) {
    const float k = (qb - qa) / (y2 > y1 ? y2 - y1 : 0.00001f);
    for (int i = 0; i < B.nSpanNum; ++i) {
      float cc = top[i], e = bottom[i];
      for (float* v : {&cc, &e}) {
        if (std::fabs(*v - y1) < 0.0001f) *v = y1;
        if (std::fabs(*v - y2) < 0.0001f) *v = y2;
      }
      e = std::max(e, cc);
      const float s = std::max(cc, y1), t = std::min(e, y2);
      if (t - s <= 0) continue;
      if (!AddLoad(i, 6, qa + (s - y1) * k, qa + (t - y1) * k, s - cc, t - s)) return false;
    }
    return true;
  };
  for (int p = 0; p + 1 < n; ++p)
    if (!segment(D[p], D[p + 1], Lo[p], U[p + 1])) return 0;
  // The added forces push on the column at their vertical depths, per column spacing; under
  // the highway code with their combination's factors.
  const int z = std::clamp(m_nCurGK, 0, CDTQ_WaiLi::kZuHe - 1);
  const float whole = gl ? m_fZuHeXiShu * m->m_fZhongYaoXing : 1;
  for (int w = 0; w < std::clamp(m->m_nWaiLiNum, 0, CDTQ_Base::kMaxWaiLi); ++w) {
    const CDTQ_WaiLi& a = m->m_WaiLi[w];
    const float F = std::cos(a.m_fJiao * kPi / 180) * -a.m_fP * c.s * (gl ? whole * a.m_fFenXiang[z] : 1);
    const float d = -a.m_fY;
    for (int i = 0; i < B.nSpanNum; ++i)
      if (top[i] - 0.00001f < d && d < bottom[i] + 0.00001f) {
        if (!AddLoad(i, 1, F, 0, d - top[i], 0)) return 0;
        break;
      }
  }
  for (int w = 0; w < std::clamp(m->m_nWaiLiFenBuNum, 0, CDTQ_Base::kMaxWaiLi); ++w) {
    const CDTQ_WaiLi_FenBu& a = m->m_WaiLiFenBu[w];
    const float k = std::cos(a.m_fJiao * kPi / 180) * c.s * (gl ? whole * a.m_fFenXiang[z] : 1);
    if (!segment(-a.m_fY1, -a.m_fY2, -a.m_fQ1 * k, -a.m_fQ2 * k)) return 0;
  }
  if (!BOX_JS_LXL(&B, m_fZhiZuoFanLi, f, m_pSGT)) {
    // The beam refused: no reaction of it may become a tie force.
    std::fill(std::begin(m_fZhiZuoFanLi), std::end(m_fZhiZuoFanLi), 0.0f);
    m_strError = "立柱连续梁计算失败，无法计算拉杆(锚杆)受力。";
    tell_error(1, m_strError.GetString());
    return 0;
  }
  return 1;
}

void CDTQ_JiSuan_LeiZhu::Get_LaLi(const LeiZhuCanShu& c, float* T) const {
  int k = 0;
  float prev = 0;
  for (int r = 0; r <= c.nRow && r < kMaxRow; ++r) {
    const float d = r < c.nRow ? c.depth[r] : c.H;
    if (d - prev >= 0.001f) T[r] = m_fZhiZuoFanLi[++k];
    else T[r] = r == 0 ? m_fZhiZuoFanLi[0] : 0;
    prev = d;
  }
}

int CDTQ_JiSuan_LeiZhu::Ban_JiSuan_LZ(CDTQ_Base* m, const LeiZhuCanShu& c, FILE* f) {
  if (f) {
    fprintf_stored(f, "\n(二) 挡土板内力配筋计算\n\n");
    if (c.hasA) fprintf_stored(f, "       土压力增大系数取 %.3f\n", c.a);
    fprintf_stored(f, "      板类型    板厚   板下缘距顶  最大土压力 单块板弯矩  单块板全部纵筋\n");
    fprintf_stored(f, "        号      (mm)      距离(m)    (kPa)     (kN-m)       面积(mm2)\n");
  }
  const bool gl = m->m_nBiaoZhun == BZ_GONGLU;
  std::fill(std::begin(m_fBan_M), std::end(m_fBan_M), 0.0f);
  std::fill(std::begin(m_fBan_As), std::end(m_fBan_As), 0.0f);
  float z = 0;
  for (int j = 0; j < std::min(c.nBan, 8); ++j) {
    const CDTQ_BanLeiXing& t = c.ban[j];
    z += t.m_nBanShu * t.m_fBanKuan;
    const bool last = z > c.H - 0.0004f;
    if (last) z = c.H - 0.0004f;
    float p = std::cos(m_fPsi) * Get_p(z) * m_fFX_TuYaLi * c.a;
    const float pw = std::max(Get_pw(m, c.H, -z + 0.00001f), Get_pw(m, c.H, -z - 0.00001f));
    float gW = m_fFX_ShuiYaLi;
    if (gl && !m_bZH_TuYaLi) p = 0;
    if (gl && !m_bZH_ShuiYaLi) gW = 0;
    p += pw * gW;
    if (gl) p *= m_fZuHeXiShu * m->m_fZhongYaoXing;
    const float M = p * c.s * c.s / 8;
    PJ_BEAM_GX beam;
    beam.Ini(5 * c.hntBan + 15, c.zjBan, c.zjBan, 0, static_cast<int>(c.asBan), static_cast<int>(c.asBan),
             BEAM_ORDINARY);
    beam.set_value(std::fabs(M) * 1e6f, 0, 0, 1000.0f, t.m_fBanHou * 1000, 1, 1.2f, 0);
    beam.Bent_DJ();
    m_fBan_M[j] = M, m_fBan_As[j] = beam.m_fAs;
    if (f) {
      fprintf_stored(f, "     %4d %10.0f %10.3f %10.3f %10.3f %10.0f   \n", j + 1, t.m_fBanHou * 1000, z, p,
                     M * t.m_fBanKuan, beam.m_fAs * t.m_fBanKuan);
      if (beam.if_CJCX()) beam.Out_CJCX(f);
    }
    if (last) break;
  }
  return 1;
}

// ---------------------------------------------------------------- shared checks of the input

namespace {
// Tie rows inside the wall, top down; the message names the first one out of order.
int CheckRows(const LeiZhuCanShu& c, int maxRows, CString& err) {
  if (!(c.H > 0.001f) || !(c.s > 0.001f) || !(c.b > 0.001f) || !(c.d > 0.001f)) {
    err = "墙高、立柱尺寸或立柱间距不大于0，无法计算，请检查输入数据。";
    return 0;
  }
  if (c.nRow < 1 || c.nRow > maxRows) {
    err.Format("拉杆(锚杆)道数%d不在1～%d之间，无法计算。", c.nRow, maxRows);
    return 0;
  }
  for (int i = 0; i < c.nRow; ++i)
    if (c.depth[i] < -0.0001f || c.depth[i] > c.H + 0.0001f || (i > 0 && c.depth[i] < c.depth[i - 1] - 0.0001f)) {
      err.Format("第%d道拉杆(锚杆)距墙顶距离%.3f(m)不在墙高范围内或小于上一道，无法计算。", i + 1, c.depth[i]);
      return 0;
    }
  if (c.fenBu == 1 && !(c.r >= 0 && c.r <= 1)) {
    // Outside 0..1 the triangle would end below the foot or the rectangle's ordinate grow without bound.
    err.Format("土压力分段比例%.3f不在0～1之间，无法计算。", c.r);
    return 0;
  }
  if (c.nBan < 1 || c.nBan > 5) {
    err.Format("挡土板类型数%d不在1～5之间，无法计算。", c.nBan);
    return 0;
  }
  for (int j = 0; j < c.nBan; ++j)
    if (!(c.ban[j].m_fBanHou > 0.001f) || !(c.ban[j].m_fBanKuan > 0.001f)) {
      err.Format("第%d类挡土板的板厚或板高不大于0，无法计算。", j + 1);
      return 0;
    }
  return 1;
}

// The calculation of either wall on the caller's model m, stored in the class's pointer `wall`.
template <class Model, class Calc>
int LeiZhu_JiSuan(Calc& j, Model* m, Model* Calc::*wall, int maxRows, const char* kind, const char* tag) {
  // The combinations draw on drawings of their own, not on one a caller left in the object.
  j.m_pFile = nullptr, j.m_pSGT = nullptr;
  if (!m) return 0;
  // A refused or failed run leaves the caller's model as it was given.
  const auto given = std::make_unique<Model>(*m);
  auto refuse = [&] {
    *m = *given;
    j.m_pFile = nullptr;
    return 0;
  };
  // The columns stand on their own footing and the wall has no design mode: a foundation or a
  // design switch left in the item from another wall type is not this wall's.
  m->m_nJiChuLeiXing = 0, m->m_nJiSuanMuBiao = 0;
  j.*wall = m;
  // The highway vehicles are spread over the load-free wedge of a wall as high as the columns, its
  // back taken upright with the wall's friction.
  j.m_fH1 = m->m_fH, j.m_fDx0 = 0, j.m_fAlfa = 0, j.m_fDelta = m->m_fQiangBei_Delta * kPi / 180;
  CString err;
  if (!CheckRows(Calc::CanShu(*m), maxRows, err)) {
    j.m_strError = err;
    tell_error(1, j.m_strError.GetString());
    return refuse();
  }
  if (!j.Check_ShuRu(*m)) return refuse();
  // The columns' and plates' bars come from the tables of the standard's edition, whatever an
  // earlier calculation of the session left set.
  G_guifan = m->m_nBiaoZhun == BZ_GONGLU ? 2004 : 2010;
  j.m_nGK = j.Get_GongKuang(m, j.m_nCode, j.m_strGK);
  if (!j.Check_GongKuangShu(j.m_nGK)) return refuse();
  CWallKeptFiles kept;
  kept.KeepDrawings(*m, tag, j.m_nGK, j.m_nCode);
  CWallBook book;
  FILE* f = book.Open(m, kind);
  j.Out_YuanShiTiaoJian(f, *m, true);
  j.Out_FenXiangXiShu(f, *m, false);
  j.m_pFile = f;
  for (int k = 0; k < j.m_nGK; ++k) {
    if (f) {
      fprintf_stored(f, "%s\n", std::string(69, '=').c_str());
      fprintf_stored(f, "第 %d 种情况:  %s\n", k + 1, j.m_strGK[k].GetString());
    }
    j.m_nCurGK = k;
    if (!Murus_Draw_TuYaLi_End(j, j.JiSuan_OneZuhe(j.m_nCode[k], 0))) return refuse();
  }
  j.m_pFile = nullptr;
  if (book.File() && !book.Close()) {
    j.m_strError = "计算书无法写出。";
    return refuse();
  }
  kept.Done();
  return 1;
}

// The preparation of combination id on a working copy of the model, then its check.
template <class Model, class Calc>
int LeiZhu_OneZuhe(Calc& j, const Model* model, int id) {
  if (!model) return 0;
  const auto p = std::make_unique<Model>(*model);
  j.Set_FenXiangXiShu(p.get(), id);
  // The highway combinations carry their own earth-pressure factor into the columns' forces.
  if (j.m_pFile && p->m_nBiaoZhun == BZ_GONGLU)
    j.VarnothScript_Text(j.m_pFile,
                         CStringFormat("注意：内力计算时，库仑土压力分项(安全)系数 = %.3f\n", j.m_fFX_TuYaLi).GetString(),
                         16711680ul, 1.0f, 1);
  int bDiZhen = 0, bZhuLi = 1, bZuHe12 = 1;
  // An earthquake reaches the columns through the earth pressure of the combination.
  j.Get_JiSuanTiaoJian(p.get(), id, bDiZhen, bZhuLi, bZuHe12);
  // Outside the highway code the columns, plates and ties take the options' factors for
  // reinforced-concrete members, the ones the book's note states.
  j.Set_RongXuXiShu(p.get(), bDiZhen, bZhuLi, bZuHe12);
  j.m_bDiZhen = bDiZhen;
  return j.YanSuan(id, 0);
}

// The steps of combination id (index j.m_nCurGK), each on a fresh copy of the model.
template <class Model, class Calc>
int LeiZhu_YanSuan(Calc& j, const Model* model, int id, int (Calc::*tie)(Model*), const char* tag) {
  if (!model) return 0;
  const int k = std::clamp(j.m_nCurGK, 0, CDTQ_JiSuan::kMaxGK - 1);
  const LeiZhuCanShu c = Calc::CanShu(*model);
  FILE* f = j.m_pFile;
  const auto B = std::make_unique<Model>(*model);
  if (!j.Cal_TuYaLi(id, -1.0f, B.get())) return 0;
  // The case's diagram shows the net groundwater pressure on the column over the earth pressure;
  // the engine's table gets its own ordinates back once it is drawn.
  j.AddWater_JiSuanNeiLi_All(B.get(), c.H, -1, 1);
  const int drawn = Murus_Draw_TuYaLi_Row(j, B.get(), k + 1, f, j.m_strGK[k], 0,
                                         [&] { return j.Draw_TuYaLi_Tu(B.get(), 0, "全墙的土压力"); });
  j.AddWater_JiSuanNeiLi_All(B.get(), c.H, -1, -1);
  const auto A = std::make_unique<Model>(*model);
  // The column's diagrams go on the combination's drawing, left of its earth-pressure figures.
  const std::string path = std::string(G_strWorkPath.GetString()) + model->m_strResultDxf[k + 1].GetString();
  CBase_SGT* canvas = drawn ? Murus_Draw_TuYaLi_Canvas(j, path) : nullptr;
  if (canvas) canvas->SetCurStyle("HZ"), j.m_pSGT = canvas;
  const int columns = j.NeiLi_JiSuan(A.get());
  j.m_pSGT = nullptr;
  if (!columns) return 0;
  *A = *model;
  j.Ban_JiSuan(A.get());
  *A = *model;
  if (!(j.*tie)(A.get())) return 0;
  if (f) fprintf_stored(f, "\n");
  if (model->m_bZTWD) {
    // The slip circle carries the combination's own loads on the slope: the trains, vehicles and
    // earthquake that the earth-pressure step kept for it, not every load the item lists.
    *A = *B;
    // A run that drew no diagram of this combination (a shear-key design) leaves the drawing of an
    // earlier run as it was.
    Murus_ZTWD_YanSuan(j, A.get(), f, k, 4, tag, id, drawn != 0);
  }
  return 1;
}
}  // namespace

// ---------------------------------------------------------------- anchor-plate wall

LeiZhuCanShu CDTQ_JiSuan_MaoDingBan::CanShu(const CDTQ_MaoDingBan& m) {
  LeiZhuCanShu c;
  c.H = m.m_fH, c.n = m.m_fBeiPo, c.b = m.m_fLeiZhuKuan, c.d = m.m_fLeiZhuGao, c.s = m.m_fLeiZhuJianJu;
  c.nRow = m.m_nMaoGanNum, c.depth = m.m_fMaoGanJuDing, c.foot = m.m_nZhuDiZhiCheng;
  c.hntZhu = m.m_nHNT_LiZhu, c.zjZhu = m.m_nZongJin_LiZhu, c.gjZhu = m.m_nGuJin_LiZhu, c.asZhu = m.m_fAs_LiZhu;
  c.gjJianJu = m.m_fGuJinJianJu, c.nBan = m.m_nBanLeiXingNum, c.ban = m.m_Ban;
  c.hntBan = m.m_nHNT_Ban, c.zjBan = m.m_nZongJin_Ban, c.asBan = m.m_fAs_Ban;
  c.a = m.m_fNeiLiXiShu, c.scaleK = 1, c.hasA = 1;
  c.fenBu = m.m_nTuYaLiFangFa == 0 ? m.m_nTuYaLiFenBu : 0, c.r = m.m_fFenDuanBiLi;
  return c;
}

int CDTQ_JiSuan_MaoDingBan::Cal_TuYaLi(int code, float, CDTQ_MaoDingBan* m) {
  return Cal_TuYaLi_LZ(code, m, CanShu(*m), m_pFile);
}
int CDTQ_JiSuan_MaoDingBan::NeiLi_JiSuan(CDTQ_MaoDingBan* m) { return NeiLi_JiSuan_LZ(m, CanShu(*m), m_pFile); }
int CDTQ_JiSuan_MaoDingBan::Ban_JiSuan(CDTQ_MaoDingBan* m) { return Ban_JiSuan_LZ(m, CanShu(*m), m_pFile); }

int CDTQ_JiSuan_MaoDingBan::Get_K1K2(float phi, float& K1, float& K2) {
  static const float kF1[15] = {20, 22, 23.5f, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 45};
  static const float kK1[15] = {1.5f, 1.75f, 2.0f, 2.1f, 2.25f, 2.4f, 2.5f, 2.7f, 2.9f, 3.1f, 3.3f, 3.5f, 3.65f,
                                3.85f, 4.0f};
  static const float kF2[10] = {30, 31, 34, 35, 36.5f, 38.5f, 40, 40.8f, 42.8f, 45};
  static const float kK2[10] = {18, 20, 30, 34, 40, 60, 70, 80, 100, 150};
  K1 = K2 = 0;
  // Below 30 degrees the deep-burial table has no value, and its end value would overstate the
  // resistance of a weaker fill; above 45 both tables keep their end values, which understate it.
  if (phi < 30 - 1e-4f) return 0;
  K1 = liner_inter(kF1, kK1, 15, phi), K2 = liner_inter(kF2, kK2, 10, phi);
  return 1;
}

int CDTQ_JiSuan_MaoDingBan::MaoDingBan_JiSuan(CDTQ_MaoDingBan* m) {
  FILE* f = m_pFile;
  const LeiZhuCanShu c = CanShu(*m);
  const int n = std::min(c.nRow, static_cast<int>(CDTQ_MaoDingBan::kMaxLaGan));
  float K1, K2;
  if (!Get_K1K2(m->m_fTianTu_Fai, K1, K2)) {
    m_strError.Format("填土内摩擦角%.3f(度)小于锚定板抗拔系数表(深埋)的下限30度，无法计算锚定板抗拔力。",
                      m->m_fTianTu_Fai);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  if (f) fprintf_stored(f, "\n(三) 拉筋、锚定板计算\n\n");
  float T[kMaxRow] = {};
  Get_LaLi(c, T);
  const float g = m->m_fTianTu_Gama, D = m->m_fGangJinZhiJing;
  for (int i = 0; i < n; ++i) {
    const float d = m->m_fMaoGanJuDing[i], L = m->m_fMaoGanChang[i], w = m->m_fMaoDingBanKuan[i],
                h = m->m_fMaoDingBanGao[i];
    m_fT[i] = T[i];
    m_fFs[i] = kPi * std::pow((D - 2) / 1000, 2.0f) / 4 * m->m_fFy;
    float gx, gy, yg = 0;
    if (GetJiaoDian_LineSection_PoMianXian(m, L, -d, 0, gx, gy)) yg = gy;
    const float Hb = yg + d + h / 2, Hc = Hb - h / 2;
    m_fHb[i] = Hb;
    m_fFq[i] = 0.5f * g * Hc * Hc * K1 * w;
    m_fFd[i] = K2 * g * Hb * w * h;
  }
  if (f) {
    fprintf_stored(f, "     [拉筋抗拉、锚定板抗拔设计]\n");
    fprintf_stored(f, "     \t\t\t    深埋       深埋     浅埋       浅埋\n");
    fprintf_stored(f, "     拉杆  所受拉力    锚定板抗   抗拔安全   锚定板抗   抗拔安全   钢筋抗   抗拉安全\n");
    fprintf_stored(f, "     道号    (kN)      拔力(kN)     系数     拔力(kN)     系数     拉力(kN)  系数 \n");
  }
  int all = 1;
  for (int i = 0; i < n; ++i) {
    const float t = std::max(m_fT[i], 0.0f);
    // The plate holds by the smaller of its two burial resistances.
    const float Kp = Ratio(std::min(m_fFd[i], m_fFq[i]), t), Ks = Ratio(m_fFs[i], t);
    m_bRow[i] = Kp >= kKb_MaoDingBan && Ks >= 1.0f;
    all = all && m_bRow[i];
    if (f)
      fprintf_stored(f, "      %d  %9.3f  %9.3f %9.3f  %9.3f %9.3f %9.3f %9.3f\n", i + 1, t, m_fFd[i],
                     Ratio(m_fFd[i], t), m_fFq[i], Ratio(m_fFq[i], t), m_fFs[i], Ks);
  }
  if (f) {
    fprintf_stored(f, "\n     [锚定板受力设计]\n");
    fprintf_stored(f, "     拉杆  所受拉力   上缘荷载   下缘荷载   水平弯矩   竖向弯矩   水平剪力   竖向剪力\n");
    fprintf_stored(f, "     道号    (kN)     强度(kPa)  强度(kPa)    (kN-m)     (kN-m)     (kN)       (kN)\n");
  }
  for (int i = 0; i < n; ++i) {
    const float w = m->m_fMaoDingBanKuan[i], h = m->m_fMaoDingBanGao[i], Tt = m_fT[i], Hb = m_fHb[i], Ht = Hb - h;
    const float den = std::max((Ht + Hb) * w * h, 1e-5f);
    const float sT = 2 * Ht * Tt / den, sB = 2 * Hb * Tt / den, p = Tt / std::max(w * h, 1e-5f), b = h / 2;
    m_fSigT[i] = sT, m_fSigB[i] = sB;
    m_fMh[i] = 0.5f * p * (w / 2) * (w / 2) * h, m_fVh[i] = p * (w / 2) * h;
    m_fMv[i] = w * (0.5f * p * b * b + (sB - p) * b * b / 3), m_fVv[i] = w * (p * b + (sB - p) * b / 2);
    if (f)
      fprintf_stored(f, "      %d  %9.3f  %9.3f %9.3f  %9.3f %9.3f %9.3f %9.3f\n", i + 1, Tt, sT, sB, m_fMh[i],
                     m_fMv[i], m_fVh[i], m_fVv[i]);
  }
  // A row that fails its factor is a result for the book, not a failure of the calculation.
  m_bLaGan = all;
  return 1;
}

int CDTQ_JiSuan_MaoDingBan::JiSuan(CDTQ_MaoDingBan* m) {
  m_strError.Empty();
  return LeiZhu_JiSuan(*this, m, &CDTQ_JiSuan_MaoDingBan::m_pMaoDingBan, CDTQ_MaoDingBan::kMaxLaGan, "锚定板式", "_MDB");
}

int CDTQ_JiSuan_MaoDingBan::Draw_TuYaLi_Tu(CDTQ_MaoDingBan* m, int row, const char* title) {
  if (!m_pSGT || !m) return 0;
  return Murus_Draw_TuYaLi_Tu(*this, *m_pSGT, m, row, title, m->Get_H_Qiang(), nullptr);
}

int CDTQ_JiSuan_MaoDingBan::JiSuan_OneZuhe(int id, int) { return LeiZhu_OneZuhe(*this, m_pMaoDingBan, id); }

int CDTQ_JiSuan_MaoDingBan::YanSuan(int id, int) {
  return LeiZhu_YanSuan(*this, m_pMaoDingBan, id, &CDTQ_JiSuan_MaoDingBan::MaoDingBan_JiSuan, "_MDB");
}

// ---------------------------------------------------------------- anchored wall

LeiZhuCanShu CDTQ_JiSuan_MaoGan::CanShu(const CDTQ_MaoGan& m) {
  LeiZhuCanShu c;
  c.H = m.m_fH, c.n = m.m_fBeiPo, c.b = m.m_fLeiZhuKuan, c.d = m.m_fLeiZhuGao, c.s = m.m_fLeiZhuJianJu;
  c.nRow = m.m_nMaoGanNum, c.depth = m.m_fMaoGanJuDing, c.foot = m.m_nZhuDiZhiCheng;
  c.hntZhu = m.m_nHNT_LiZhu, c.zjZhu = m.m_nZongJin_LiZhu, c.gjZhu = m.m_nGuJin_LiZhu, c.asZhu = m.m_fAs_LiZhu;
  c.gjJianJu = m.m_fGuJinJianJu, c.nBan = m.m_nBanLeiXingNum, c.ban = m.m_Ban;
  c.hntBan = m.m_nHNT_Ban, c.zjBan = m.m_nZongJin_Ban, c.asBan = m.m_fAs_Ban;
  c.a = 1, c.scaleK = 0, c.hasA = 0;
  c.fenBu = m.m_nTuYaLiFangFa == 0 ? m.m_nTuYaLiFenBu : 0, c.r = m.m_fFenDuanBiLi;
  return c;
}

int CDTQ_JiSuan_MaoGan::Cal_TuYaLi(int code, float, CDTQ_MaoGan* m) {
  return Cal_TuYaLi_LZ(code, m, CanShu(*m), m_pFile);
}
int CDTQ_JiSuan_MaoGan::NeiLi_JiSuan(CDTQ_MaoGan* m) { return NeiLi_JiSuan_LZ(m, CanShu(*m), m_pFile); }
int CDTQ_JiSuan_MaoGan::Ban_JiSuan(CDTQ_MaoGan* m) { return Ban_JiSuan_LZ(m, CanShu(*m), m_pFile); }

int CDTQ_JiSuan_MaoGan::MaoGan_JiSuan(CDTQ_MaoGan* m) {
  FILE* f = m_pFile;
  const LeiZhuCanShu c = CanShu(*m);
  const int n = std::min(c.nRow, static_cast<int>(CDTQ_MaoGan::kMaxMaoGan));
  float T[kMaxRow] = {};
  Get_LaLi(c, T);
  if (f) fprintf_stored(f, "\n(三) 锚杆计算\n\n");
  const bool gl = m->m_nBiaoZhun == BZ_GONGLU;
  const float D = m->m_fGangJinZhiJing, Dh = m->m_fMaoKongZhiJing;
  int all = 1;
  if (f) {
    if (gl) {
      fprintf_stored(f, "抗拔承载力验算\n");
      fprintf_stored(f, "     锚杆  所受拉力设   注浆体与杆体粘结  地层与砂浆体粘结   min(Pd2,Pd3)    抗拔满足系数 \n");
      fprintf_stored(f, "     道号   计值(kN)    力设计值Pd2(kN)   力设计值Pd3(kN)      (kN)            \n");
    } else {
      fprintf_stored(f, "     锚杆  所受拉力   钢筋与砂浆  岩石与砂浆   钢筋抗    抗拔力  抗拔安全\n");
      fprintf_stored(f, "     道号    (kN)     粘结力(kN)  粘结力(kN)   拉力(kN)   (kN)    系数 \n");
    }
  }
  float Pt[kMaxRow] = {};
  for (int i = 0; i < n; ++i) {
    const float a = m->m_fMaoGanJiao[i] * kPi / 180, La = m->m_fMaoGuDuan[i];
    const float N = T[i] / std::max(std::cos(a), 1e-5f);
    m_fN[i] = N;
    if (gl) {
      float Pd[2], Pd2, Pd3;
      m->GetPd(i, Pd, Pd2, Pd3, nullptr, nullptr);
      Pt[i] = Pd[1];
      m_fFb[i] = Pd2, m_fFr[i] = Pd3, m_fFs[i] = Pd[1], m_fFmin[i] = std::min(Pd2, Pd3);
      // Design values already carry their factors: the ratio itself must reach one.
      m_fKReq[i] = 1.0f;
      m_fK[i] = N >= 0.00001f ? m_fFmin[i] / N : 1e8f;
      m_bRow[i] = m_fK[i] >= 1.0f && (N < 0.00001f || Pt[i] / N >= 1.0f);
      if (f) {
        fprintf_stored(f, "      %d    %9.3f    %9.3f         %9.3f       %9.3f    ", i + 1, N, Pd2, Pd3, m_fFmin[i]);
        if (N >= 0.00001f)
          VarnothScript_Text(f, CStringFormat("%9.3f\n", m_fK[i]).GetString(), m_fK[i] < 1.0f ? 255 : 0, 1.0f, 0);
        else VarnothScript_Text(f, "      ---\n", 0, 1.0f, 0);
      }
    } else {
      m_fFs[i] = kPi * std::pow((D - 2) / 1000, 2.0f) / 4 * m->m_fFy;
      m_fFb[i] = kPi * (D / 1000) * La * m->m_fC_GangJinShaJiang;
      m_fFr[i] = kPi * (Dh / 1000) * La * m->m_fC_ShaJiangYanShi;
      float Fmin = m_fFs[i];
      // The bar carries its design strength; a bond from standard values needs the model's factor on top.
      float req = 1.0f;
      if (Fmin > m_fFb[i]) Fmin = m_fFb[i], req = m->m_fK2;
      if (Fmin > m_fFr[i]) Fmin = m_fFr[i], req = m->m_fK2;
      m_fFmin[i] = Fmin, m_fKReq[i] = req;
      m_fK[i] = Ratio(Fmin, std::max(N, 0.0f));
      m_bRow[i] = m_fK[i] >= req;
      if (f)
        fprintf_stored(f, "      %d  %9.3f  %9.3f %9.3f %9.3f %9.3f %9.3f\n", i + 1, N, m_fFb[i], m_fFr[i], m_fFs[i],
                       Fmin, m_fK[i]);
    }
    all = all && m_bRow[i];
  }
  if (gl && f) {
    fprintf_stored(f, "受拉承载力验算\n");
    fprintf_stored(f, "     锚杆  所受拉力设    钢筋拉应力    抗拉满足系数 \n");
    fprintf_stored(f, "     道号   计值(kN)     设计值(kN)                   \n");
    for (int i = 0; i < n; ++i) {
      fprintf_stored(f, "      %d  %9.3f     %9.3f    ", i + 1, m_fN[i], Pt[i]);
      if (m_fN[i] >= 0.00001f) {
        const float r = Pt[i] / m_fN[i];
        VarnothScript_Text(f, CStringFormat("%9.3f\n", r).GetString(), r < 1.0f ? 255 : 0, 1.0f, 0);
      } else {
        VarnothScript_Text(f, "      ---\n", 0, 1.0f, 0);
      }
    }
  }
  // A row that fails its factor is a result for the book, not a failure of the calculation.
  m_bLaGan = all;
  return 1;
}

int CDTQ_JiSuan_MaoGan::JiSuan(CDTQ_MaoGan* m) {
  m_strError.Empty();
  m_pFile = nullptr;
  if (!m) return 0;
  // An anchor at a right angle to the horizontal or beyond cannot hold the column back: its axial
  // force T / cos α has no finite value.
  for (int i = 0; i < std::clamp(m->m_nMaoGanNum, 0, static_cast<int>(CDTQ_MaoGan::kMaxMaoGan)); ++i)
    if (!(std::fabs(m->m_fMaoGanJiao[i]) < 90)) {
      m_strError.Format("第%d道锚杆入射角%.3f(度)不在-90～90度之间，无法计算。", i + 1, m->m_fMaoGanJiao[i]);
      tell_error(1, m_strError.GetString());
      return 0;
    }
  return LeiZhu_JiSuan(*this, m, &CDTQ_JiSuan_MaoGan::m_pMaoGan, CDTQ_MaoGan::kMaxMaoGan, "锚杆式", "_MG");
}

int CDTQ_JiSuan_MaoGan::Draw_TuYaLi_Tu(CDTQ_MaoGan* m, int row, const char* title) {
  if (!m_pSGT || !m) return 0;
  return Murus_Draw_TuYaLi_Tu(*this, *m_pSGT, m, row, title, m->Get_H_Qiang(), nullptr);
}

int CDTQ_JiSuan_MaoGan::JiSuan_OneZuhe(int id, int) { return LeiZhu_OneZuhe(*this, m_pMaoGan, id); }

int CDTQ_JiSuan_MaoGan::YanSuan(int id, int) {
  return LeiZhu_YanSuan(*this, m_pMaoGan, id, &CDTQ_JiSuan_MaoGan::MaoGan_JiSuan, "_MG");
}
