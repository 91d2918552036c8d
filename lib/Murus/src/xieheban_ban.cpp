// The relief shelf as a reinforced-concrete cantilever from the wall: the fill
// and the upper-wall pressure it carries, the moment and shear at the support
// of the cantilever, the section and its bars.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_xieheban.h"
#include "murus/wall_soil.h"
#include "murus/walls.h"
#include "rebarc/BeamGX.h"
#include "rebarc/WallCheck.h"
#include "murus/tuyali.h"

namespace {
constexpr float kPi = 3.1415927f;
// Concrete strengths by grade C15 … C80 (N/mm2): compressive fc and tensile ft.
constexpr float kFc[14] = {7.2f, 9.6f, 11.9f, 14.3f, 16.7f, 19.1f, 21.1f, 23.1f, 25.3f, 27.5f, 29.7f, 31.8f, 33.8f, 35.9f};
constexpr float kFt[14] = {0.91f, 1.1f, 1.27f, 1.43f, 1.57f, 1.71f, 1.8f, 1.89f, 1.96f, 2.04f, 2.09f, 2.14f, 2.18f, 2.22f};
}  // namespace

float CDTQ_JiSuan_XieHeBan::Get_HeZai(float a, float b, float c, float d) {
  if (c > b || d < a) return 0;
  return std::min(b, d) - std::max(a, c);
}

float CDTQ_JiSuan_XieHeBan::Get_HeZai_Start(float a, float b, float c, float d) {
  if (c > b || d < a) return 0;
  return std::max(a, c);
}

float CDTQ_JiSuan_XieHeBan::FillOnShelf(CDTQ_XieHeBan* m, float xFrom, int second, float& cx, float& cy,
                                         float gamaFrom) {
  cx = cy = 0;
  const MurusLine g = Murus_GroundLine(m, m->m_fB_Ding);
  CDTQ_XieHeBan probe(*m);
  MurusLine bottom = Murus_ShelfFillBottom(&probe, m->m_fB_Ding, g, m_fX2, m_fY2, m_fX3, m_fY3, second, m_fAlfa2_PoLie);
  std::vector<float> px, py;
  // The second plane rises from the shelf end toward the wall: where it passes the vertical at
  // xFrom below the ground it closes the fill itself. So it does at the shelf's root, where on a
  // battered upper back the plane may run on to the ground over the back: the soil it leaves
  // there stands on the back, not on the shelf.
  const float yg = Murus_GroundY(g, xFrom);
  const float sx = std::sin(m_fAlfa2_PoLie);
  const float yPlane = sx > 1e-6f ? m_fY3 + (m_fX3 - xFrom) / std::tan(m_fAlfa2_PoLie) : 1e9f;
  const bool closed = bottom.size() > 3 && bottom.front() == bottom.back();
  if (second && xFrom > m_fX2 - 1e-5f && xFrom < m_fX3 && yPlane < yg) {
    px = {xFrom, m_fX3, xFrom}, py = {m_fY3, m_fY3, yPlane};
  } else if (closed && xFrom > bottom.front().first + 1e-6f) {
    // Without a second plane the imaginary back from the shelf end to the ground line's start
    // bounds the fill, the soil above it being the wedge's: the vertical at xFrom cuts that
    // outline. Hanging the ground on the cut instead would close a crossed outline whose two
    // lobes cancel (half the shelf then carried nothing).
    for (size_t i = 0; i + 1 < bottom.size(); ++i) {
      const auto a = bottom[i], b = bottom[i + 1];
      if (a.first >= xFrom) px.push_back(a.first), py.push_back(a.second);
      if ((a.first < xFrom) != (b.first < xFrom)) {
        const float t = (xFrom - a.first) / (b.first - a.first);
        px.push_back(xFrom), py.push_back(a.second + t * (b.second - a.second));
      }
    }
    if (px.size() < 3) return 0;
  } else if (bottom.front().first >= xFrom && xFrom > -1e8f &&
             std::any_of(bottom.begin() + 1, bottom.end(), [&](const auto& p) { return p.first < xFrom; })) {
    // An upper back that leans toward the face runs left of the vertical at xFrom and back: the
    // fill on the shelf right of xFrom is the whole fill's outline cut by that vertical, the wall
    // above the back left out.
    std::vector<float> ax, ay;
    if (Murus_SoilOver(g, bottom, cx, cy, ax, ay) <= 0) return 0;
    for (size_t i = 0; i < ax.size(); ++i) {
      const size_t k = (i + 1) % ax.size();
      const bool in1 = ax[i] >= xFrom, in2 = ax[k] >= xFrom;
      if (in1) px.push_back(ax[i]), py.push_back(ay[i]);
      if (in1 != in2) {
        const float t = (xFrom - ax[i]) / (ax[k] - ax[i]);
        px.push_back(xFrom), py.push_back(ay[i] + t * (ay[k] - ay[i]));
      }
    }
    if (px.size() < 3) return 0;
  } else {
    // The part of the shelf's fill right of xFrom.
    MurusLine cut;
    for (size_t i = 0; i < bottom.size(); ++i) {
      if (bottom[i].first >= xFrom) {
        if (cut.empty() && i > 0 && bottom[i - 1].first < xFrom) {
          const auto a = bottom[i - 1], b = bottom[i];
          const float t = (xFrom - a.first) / std::max(b.first - a.first, 1e-6f);
          cut.push_back({xFrom, a.second + t * (b.second - a.second)});
        }
        cut.push_back(bottom[i]);
      } else if (!cut.empty()) {
        cut.push_back(bottom[i]);  // the second plane's end may lie left of the shelf end
      }
    }
    if (cut.size() < 2 || Murus_SoilOver(g, cut, cx, cy, px, py) <= 0) return 0;
  }
  const float level = m->IsJinShui() ? murus::ShuiWei_Nei(*m) : -1e6f;
  const float H1 = m->m_fH_Shang;
  float gm = Murus_MeanGama(m, H1, false), gf = Murus_MeanGama(m, H1, true);
  if (gamaFrom > 1e-5f && gamaFrom < H1 - 1e-5f && m->m_bFenCengTianTu && m->m_nTuCengNum >= 1) {
    // Only the layers between the ground and the shelf lie on it.
    const float d = H1 - gamaFrom;
    gm = (H1 * gm - gamaFrom * Murus_MeanGama(m, gamaFrom, false)) / d;
    gf = (H1 * gf - gamaFrom * Murus_MeanGama(m, gamaFrom, true)) / d;
  }
  return Murus_SoilWeight(px, py, gm, gf, level, cx, cy);
}

float CDTQ_JiSuan_XieHeBan::Get_Y(CDTQ_XieHeBan* m, float x) {
  const float H1 = m->m_fH_Shang;
  const MurusLine g = Murus_GroundLine(m, 0);
  for (size_t i = 0; i + 1 < g.size(); ++i) {
    float xi, yi;
    if (JH_GetInterPoint_LineSection(g[i].first, g[i].second, g[i + 1].first, g[i + 1].second, x, -H1, x, -H1 + 1000,
                                     xi, yi, 0.00001f))
      return yi;
  }
  return 0;
}

float CDTQ_JiSuan_XieHeBan::Get_TuZhong(CDTQ_XieHeBan* m, float l, int) {
  m_fW_Tu = m_fX_Tu = m_fY_Tu = 0;
  const float xd = m_fX3 - std::clamp(l, 0.0f, m->m_fXieHeBanChang);
  // Either way the fill is what moves with the wall: the soil right of the second plane, where one
  // forms, is the wedge's and reaches the shelf as the thrust on it, so it is not weighed again, on
  // the part of the shelf that loads the cantilever nor on the one that holds it back.
  // A fill that vanishes still weighs 1e-5 kN, its centroid at the origin.
  float cx, cy;
  const float W =
      std::max(FillOnShelf(m, xd, m_bDiErPoLieMian, cx, cy, m->m_bPoQiQiangBei ? m->m_fPoQiShenDu : 0), 0.00001f);
  m_fX_Tu = cx, m_fY_Tu = cy;
  m_fW_Tu = m_bZH_TianTu ? W : 0;
  return m_fW_Tu;
}

int CDTQ_JiSuan_XieHeBan::Get_Po_Second(CDTQ_XieHeBan* m, float& x1, float& y1) {
  x1 = y1 = 0;
  const MurusLine g = Murus_GroundLine(m, m->m_fB_Ding);
  const float ex = m_fX3 - 1000 * std::sin(m_fAlfa2_PoLie), ey = m_fY3 + 1000 * std::cos(m_fAlfa2_PoLie);
  for (size_t i = 0; i + 1 < g.size(); ++i) {
    float x, y;
    if (JH_GetInterPoint_LineSection(m_fX3, m_fY3, ex, ey, g[i].first, g[i].second, g[i + 1].first, g[i + 1].second, x,
                                     y, 0.00001f)) {
      x1 = x - m->m_fB_Ding, y1 = y;
      break;
    }
  }
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Get_Po_HeZai(CDTQ_XieHeBan* m, float xe, float& F, float& M) {
  F = M = 0;
  const float a = -static_cast<float>(m->m_nZhiDian) / 1000;
  const float xs = m->m_fBeiPo_Shang * m->m_fH_Shang - m->m_fBan_l1 + m->m_fBan_l2 + a;
  if (xs > xe) return 1;
  float x0 = m->m_bPoQiQiangBei ? m->Get_X0Po(m->m_fPoQiShenDu) : -m->m_fPoQiShiJuLi;
  const int n = std::clamp(m->m_nPoXianNum, 0, static_cast<int>(CDTQ_Base::kMaxPoXian));
  for (int i = 0; i < n; ++i) {
    const CPoMianXianDuan& s = m->m_PoXian[i];
    for (int k = 0; k < std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++k) {
      const CHuanSuanTuZhu& t = s.m_TuZhu[k];
      const float c = x0 + t.m_fJuLi, lo = Get_HeZai(xs, xe, c, c + t.m_fB0), so = Get_HeZai_Start(xs, xe, c, c + t.m_fB0);
      if (std::fabs(lo) > 0.0001f) {
        const float f = lo * t.m_fH0 * m->m_fTianTu_Gama;
        F += f, M += f * (lo / 2 + so - xs);
      }
    }
    x0 += s.m_fDx;
  }
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Get_V_Second(CDTQ_XieHeBan* m, float& x2, float& y2, float& F, float& d, float& M2) {
  const float H1 = m->m_fH_Shang, a = -static_cast<float>(m->m_nZhiDian) / 1000;
  // The support point, in outline coordinates: the foot of the shelf's underside shifted by a.
  const float xs = m_fX2 - m->m_fBan_l1 + m->m_fBan_l2 + a;
  x2 = y2 = 0;
  F = m_fEy, d = m_fXEy_Shang - xs;
  int meets = 0;
  if (m_bDiErPoLieMian && std::sin(m_fAlfa2_PoLie) > 1e-6f && xs < m_fX3) {
    const float yp = m_fY3 + (m_fX3 - xs) / std::tan(m_fAlfa2_PoLie);
    if (yp <= Get_Y(m, xs - m->m_fB_Ding) + 1e-5f) {
      meets = 1, x2 = xs - m->m_fB_Ding, y2 = yp;
      // Only the upper-wall pressure below the crossing bears on the cantilever.
      const float o = std::max(-yp, 0.0f);
      float E = 0, Z = 0, q1 = 0;
      const int n = std::clamp(m_nTYL_FenBu, 0, kMaxFenBu);
      // Taken from the kept table without changing it.
      if (n > 1 && Get_TYL_HeLi(n, m_fTYL_FenBu[0], m_fTYL_FenBu[1], m_fTYL_FenBu[2], o, H1, E, Z, q1))
        F = m_fEa > 1e-6f ? E * m_fEy / m_fEa : 0;
      else
        F = 0;
      const float l = m->m_fXieHeBanChang + m->m_fBan_l1 - m->m_fBan_l2 - a;
      d = l - std::tan(m_fAlfa2_PoLie) * (H1 - Z);
    }
  }
  M2 = F * d;
  return meets;
}

int CDTQ_JiSuan_XieHeBan::Cal_XieHeBan(CDTQ_XieHeBan* m, int) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  const float L = m->m_fXieHeBanChang, h1 = m->m_fBan_h1, h2 = m->m_fBan_h2, l1 = m->m_fBan_l1, l2 = m->m_fBan_l2;
  float x1, y1, x2, y2, F, d, M2;
  Get_Po_Second(m, x1, y1);
  Get_V_Second(m, x2, y2, F, d, M2);
  if (f) {
    fprintf_stored(f, "\t第二破裂面与坡线的交点(以墙右上点为基准点)x1=%.3f, y1=%.3f\n", x1, y1);
    fprintf_stored(f, "\t第二破裂面与悬臂计算点垂线的交点(以墙右上点为基准点)x2=%.3f, y2=%.3f\n", x2, y2);
  }
  // The cantilever from its support point to the shelf end.
  const float a = -static_cast<float>(m->m_nZhiDian) / 1000;
  float l = L + l1 - l2 - a, dw = l / 2;
  if (f) fprintf_stored(f, "  卸荷板悬臂长度 l = %.3f(m)\n", l);
  if (l > L) {
    dw = L / 2 + (l - L), l = L;
    if (f) fprintf_stored(f, " 悬臂长度l > 卸荷板长L= %.3f(m)，取 l = %.3f(m)\n", L, L);
  }
  const float W = Get_TuZhong(m, l, 1), Mw = W * dw;
  const float Mk = M2 + Mw, Vk = F + W;
  if (f) {
    fprintf_stored(f, "                         F(kN)        d(m)     M2(kN-m)\n");
    fprintf_stored(f, "    卸荷板上土压力    %10.3f %10.3f %10.3f\n", F, d, M2);
    fprintf_stored(f, "    卸荷板上土体重    %10.3f %10.3f %10.3f\n", W, dw, Mw);
    fprintf_stored(f, "    -----------------------------------------------------\n");
    fprintf_stored(f, "    总剪力标准值 Vk = %.3f(kN)\n    总弯矩标准值 Mk = %.3f(kN-m)\n", Vk, Mk);
  }
  // A support out on the shelf stands where its underside has risen toward the tip.
  float Hm = (h1 + h2) * 1000;
  if (a > 0.000001f) Hm = ((h1 + h2) - a / std::max(L + l1 - l2, 1e-5f) * h2) * 1000;
  const float ks = m->m_fFenXiangXiShu, M = ks * Mk, V = ks * Vk;
  if (f) {
    fprintf_stored(f, "\n  [配筋参数]\n\t配筋截面：B×H = %.0fmm×%.0fmm\n", 1000.0f, Hm);
    fprintf_stored(f, "\t板作用综合分项系数：ks = %.3f\n", ks);
    fprintf_stored(f, "\t剪力设计值：V = ksV = %.3f×%.3f = %.3f (kN)\n", ks, Vk, V);
    fprintf_stored(f, "\t弯矩设计值：M = ksM = %.3f×%.3f = %.3f (kN-m)\n", ks, Mk, M);
  }
  const int C = m->m_nHNTDengJi, idx = std::clamp(C / 5 - 3, 0, 13);
  float As = 0;
  if (m->m_nBiaoZhun == BZ_GONGLU) {
    if (f) fprintf_stored(f, "\n  [配筋结果]\n");
    DTQ_PJ pj;
    pj.m_fp = f;
    pj.Set_Data(2, idx, m->m_nZongJin, 1.0f, Hm / 1000, M, 0, m->m_fAs, 1.0f);
    pj.JiSuan_Wan();
    As = pj.m_fAsWan;
    // The shelf holds one bar grade for both its bars and its shear; it is checked as a slab.
    pj.Set_Data(2, idx, m->m_nZongJin, 1.0f, Hm / 1000, 0, V, m->m_fAs, 1.0f);
    pj.m_bBan = 1;
    pj.JiSuan_Jian();
  } else {
    const float b = 1000, h0 = Hm - m->m_fAs, fc = kFc[idx], ft = kFt[idx];
    const float betaC = C <= 50 ? 1.0f : C >= 80 ? 0.8f : (80 - C) * 0.2f / 30 + 0.8f;
    const float r = h0 / b, factor = r <= 4 ? 0.25f : r >= 6 ? 0.2f : (6 - r) * 0.05f / 2 + 0.2f;
    const float Vs = factor * betaC * fc * b * h0;
    auto block = [&](bool ok, const char* head, const std::string& formula, const char* yes, const char* no,
                     float R) {
      if (!f) return;
      fprintf_stored(f, "%s%s", head, formula.c_str());
      char line[200];
      std::snprintf(line, sizeof line, ok ? yes : no, R, R / 1000, V);
      if (ok) {
        fprintf_stored(f, "%s", line);
      } else {
        VarnothScript_Text(f, line, 255, 1.0f, 1);
      }
    };
    const bool okS = Vs / 1000 >= V;
    block(okS, "\n  [截面验算]\n",
          CStringFormat("\t%.3fβfcbh0 = %.3f×%.3f×%.3f×%.3f×%.3f\n", factor, factor, betaC, fc, b, h0).GetString(),
          "\t                    = %.3f(N) = %.3f(kN) >= V = %.3f(kN)\n\t截面验算满足要求。\n",
          "\t                    = %.3f(N) = %.3f(kN) < V = %.3f(kN)\n\t截面验算不满足要求。", Vs);
    const float betaH = std::pow(800 / std::clamp(h0, 800.0f, 2000.0f), 0.25f), Vc = 0.7f * betaH * ft * b * h0;
    const bool okC = Vc / 1000 >= V;
    block(okC, "\n  [截面抗剪验算]\n",
          CStringFormat("\t0.7βhftbh0 = 0.7×%.3f×%.3f×%.3f×%.3f(kN)\n", betaH, ft, b, h0).GetString(),
          "\t                = %.3f(N) = %.3f(kN) >= V = %.3f(kN)\n\t混凝土抗剪满足要求。\n",
          "\t                = %.3f(N) = %.3f(kN) < V = %.3f(kN)\n\t混凝土抗剪不满足要求。", Vc);
    PJ_BEAM_GX beam;
    beam.Ini(C, m->m_nZongJin, m->m_nZongJin, 0, static_cast<int>(m->m_fAs), static_cast<int>(m->m_fAs), BEAM_ORDINARY);
    beam.set_value(std::fabs(M) * 1e6f, std::fabs(V) * 1000, 0, 1000.0f, Hm, 1, 1.2f, 0);
    beam.Bent_DJ();
    // A section that single bars cannot reinforce is marked for the closing part.
    const bool single = !beam.if_CJCX();
    As = single ? beam.m_fAs : 1000001;
    if (f) {
      fprintf_stored(f, "\n  [配筋计算]\n");
      if (single) fprintf_stored(f, "    计算配筋面积：As = %.0f (mm-2)\n\n", As);
      else {
        fprintf_stored(f, "    计算配筋面积：");
        VarnothScript_Text(f, "     单筋不够! 应加大截面尺或提高混凝土强度等级。\n\n", 255, 1.0f, 1);
      }
    }
  }
  m_fZuHe_XieHeBan_M[k] = M, m_fZuHe_XieHeBan_V[k] = V, m_fZuHe_XieHeBan_As[k] = As;
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Out_Result_Worst_XieHeBan(FILE* fp, int n) {
  if (!fp) return 0;
  // The largest moment from nothing: without a positive moment the first combination is named with zeros.
  int w = 0;
  float best = 0;
  for (int z = 0; z < std::min(m_nGK, static_cast<int>(kMaxGK)); ++z)
    if (m_fZuHe_XieHeBan_M[z] > best) best = m_fZuHe_XieHeBan_M[z], w = z;
  const bool named = best > 0;
  fprintf_stored(fp, n == 9 ? "(九) 卸荷板计算\n" : "(十) 卸荷板计算\n");
  fprintf_stored(fp, "\n    卸荷板计算最不利为：组合%d(%s)\n", w + 1, m_strGK[w].GetString());
  fprintf_stored(fp, "        悬臂点处弯矩设计值M = %.3f(kN), 悬臂点处剪力设计值V = %.3f(kN)\n",
                 named ? m_fZuHe_XieHeBan_M[w] : 0, named ? m_fZuHe_XieHeBan_V[w] : 0);
  fprintf_stored(fp, "        悬臂截面配筋面积As = %.0f(mm2)\n\n", named ? m_fZuHe_XieHeBan_As[w] : 0);
  return 1;
}
