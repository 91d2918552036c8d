// Pile-plate wall, case by case: the pile above the excavation level is loaded by
// the pressure of one spacing and has no soil in front; below it the pile model's
// soil springs hold it.
#include "murus/jisuan_zhuangban.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "murus/tuyali.h"
#include "murus/walls.h"
#include "murus/wall_output.h"
#include "rebarc/BeamGX.h"
#include "rebarc/PileGlue.h"
#include "murmsh/HpzPj.h"
#include "wall_calc.h"

namespace {
using namespace murus::calc;

// The earth pressure the pile and the plates carry, by depth below the top: the Rankine engine's
// under Rankine and at rest, else the wedge's, or the wedge's merged with the elastic surcharge's
// where that was spread (already horizontal, and by depth). theta turns it normal to the pile.
struct Pressure {
  std::vector<float> depth, above, below;
  float theta = 0;
  int Num() const { return static_cast<int>(depth.size()); }
};
Pressure CarriedPressure(const CDTQ_JiSuan_ZhuangBan& j) {
  int k = 0;
  const float *zs, *pa, *pb;
  Pressure p;
  if (j.m_nTuYaLiFangFa != 0) {
    const CMurusTuYaLi_LangKen& r = j.m_TuYaLi_LangKen;
    k = r.m_nKeyNum, zs = r.m_fKeyY, pa = r.m_fP_Shang, pb = r.m_fP_Xia, p.theta = r.m_fBeita;
  } else if (j.m_TuYaLi.m_TYL_CZTXF[2].m_nNum > 0) {
    const TYL_FENBU& d = j.m_TuYaLi.m_TYL_CZTXF[2];
    k = d.m_nNum, zs = d.m_fZ, pa = d.m_fP_Shang, pb = d.m_fP_Xia, p.theta = 0;
  } else {
    const TYL_FENBU& d = j.m_TuYaLi.m_TYL_FenBu;
    k = d.m_nNum, zs = d.m_fZ, pa = d.m_fP_Shang, pb = d.m_fP_Xia, p.theta = j.m_fDelta;
  }
  k = std::clamp(k, 0, 100);
  // The wedge gives its points as levels below the top (negative), the Rankine engine and the
  // merged distribution as depths.
  for (int i = 0; i < k; ++i) p.depth.push_back(std::fabs(zs[i])), p.above.push_back(pa[i]), p.below.push_back(pb[i]);
  return p;
}

// What no pile can be calculated with; nullptr when the input can be calculated.
const char* NotYetCalculated(const CDTQ_ZhuangBan& m) {
  // Bars evenly round the pile (1) or in a tension and a compression arc (0); nothing else.
  if (m.m_nJieMianXingZhuang == 0 && m.m_nPeiJinXingShi != 0 && m.m_nPeiJinXingShi != 1)
    return "桩板式挡土墙：圆形桩的纵筋布置方式不正确。";
  // A spacing of nothing would put the whole wall's load on no pile at all.
  if (!(m.m_fZhuangJianJu > 0)) return "桩板式挡土墙：桩间距必须大于0。";
  if (!(m.m_fZhuangChang - m.m_fQianRuShenDu > 0) || !(m.m_fQianRuShenDu > 0))
    return "桩板式挡土墙：桩长必须大于嵌入深度，嵌入深度必须大于0。";
  return nullptr;
}
}  // namespace

int CDTQ_JiSuan_ZhuangBan::Cal_TuYaLi(int c, float, CDTQ_ZhuangBan* m) {
  const float L = m->m_fZhuangChang, H = L - m->m_fQianRuShenDu;
  static const char* kName[3] = {"库仑主动", "朗肯主动", "静止"};
  const int method = std::clamp(m->m_nTuYaLiFangFa, 0, 2);
  m_TuYaLi_LangKen.m_fJXQB_X = 0;
  const float shown = method > 0 ? H + m_TuYaLi_LangKen.Get_JXQB_y(m) : H;
  Out("  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", shown, kName[method]);
  Reset_h0_bDiZheng(c, m, H, 0, -H, L, 0);
  // The pile's back is vertical: no second rupture plane.
  m_fAlfa = 0, m_fDelta = m->m_fQiangBei_Delta * kPi / 180;
  // Surcharges taken by the elastic method push on the piles by their own spread through the
  // fill; the wedge then carries the fill alone.
  m_TuYaLi.Ini_TYL_CZTXF();
  const bool elastic = m->IsChaoZaiTanXingFa() && m->HaveChaoZai();
  float Ph = 0, zPh = 0;
  if (elastic) {
    Cal_ChaoZaiTuYaLi(m, H);
    Ph = m_TuYaLi.m_TYL_CZTXF[0].m_fBiLi, zPh = m_TuYaLi.m_TYL_CZTXF[0].m_fZy;
    Out("\t按弹性法计算超载附加水平土压力合力为%.3fkN，作用点距墙顶竖向距离为%.3fm。\n", Ph, zPh);
  }
  auto fill = std::make_unique<CDTQ_ZhuangBan>(*m);
  if (elastic)
    for (int i = 0; i < std::clamp(fill->m_nPoXianNum, 0, static_cast<int>(CDTQ_Base::kMaxPoXian)); ++i)
      fill->m_PoXian[i].m_nTuZhuNum = 0;
  float Ea, Ex, Ey, Zy;
  if (!CDTQ_JiSuan::Cal_TuYaLi(fill.get(), H, 0, 0, Ea, Ex, Ey, Zy)) return 0;
  if (elastic) {
    TYL_FENBU& d = m_TuYaLi.m_TYL_CZTXF[2];
    int n = 0;
    Merge_TYL(n, d.m_fZ, d.m_fP_Shang, d.m_fP_Xia, m_TuYaLi.m_fLiJiao1[0], 0);
    d.m_nNum = n;
  }
  m_bDiErPoLieMian = 0;
  if (method == 0) Out("        第1破裂角： %.3f(度)\n", m_TuYaLi.m_fSita1 * 180 / kPi);
  else Out("    按假想墙背计算得到：\n");
  Out("        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", Ea, Ex, Ey, Zy);
  // The water heads on either side of the exposed height, from the item as entered.
  OutWater_JiSuanNeiLi_All(m_pZhuangBan, H);
  const float f = static_cast<float>(m_bZH_TuYaLi);
  m_fEa = Ea * f, m_fEx = Ex * f, m_fEy = Ey * f, m_fZy = Zy;
  return 1;
}

CPilePoints::CPilePoints(const HPZ_ZM& h) {
  for (int i = 0; i < h.node_num; ++i) {
    const HPZ_NODE& nd = h.node[i];
    // The pile model pushes the retained side's load toward the excavation (negative x): its
    // moments are then positive where the retained side is stretched, its displacements and
    // the front soil's reactions negative.
    // Inside the pile two elements meet at the point and their end moments are averaged; an end of
    // the pile has one element, whose moment it takes whole (a fixed foot's clamping moment).
    const bool first = i == 0, last = i == h.node_num - 1;
    const float m = first ? nd.m_below[0] : last ? nd.m_above[0] : (nd.m_above[0] + nd.m_below[0]) / 2;
    const float v = std::fabs(nd.q_below[0]) > std::fabs(nd.q_above[0]) ? nd.q_below[0] : nd.q_above[0];
    // No soil stands in front of the exposed part.
    const float p = nd.depth <= h.pit_depth - 0.01f ? 0.0f : -nd.react[0];
    z.push_back(nd.depth), M.push_back(m), V.push_back(v), U.push_back(-nd.disp[0]), P.push_back(p);
    R.push_back(nd.limit_above);
    Ma.push_back(nd.m_above[0]), Mb.push_back(nd.m_below[0]), Va.push_back(nd.q_above[0]);
    Vb.push_back(nd.q_below[0]), Rb.push_back(nd.limit_below);
  }
}

int CDTQ_JiSuan_ZhuangBan::NeiLi_JiSuan(CDTQ_ZhuangBan* m) {
  Out("\n(一) 桩身内力计算\n");
  const float L = m->m_fZhuangChang, D = m->m_fQianRuShenDu, H = L - D;
  CPile_ShuJu& p = m_PileShuJu;
  p = CPile_ShuJu();
  // Every layer's pressure factors are 1: the earth pressure comes from the wall's own engines.
  p.m_bFactorSwitch = 1;
  p.m_nType = 0, p.m_nMaoNum = 0, p.m_nStoreyNum = 0, p.m_nSurNum = 0, p.m_bCapBeam = 0;
  p.m_FangPo.m_nNum = 0;
  p.m_nMethod = std::clamp(m->m_nJiSuanFangFa, 0, 2), p.m_nBottom = std::clamp(m->m_nZhuDiZhiCheng, 0, 2);
  p.m_bRect = m->m_nJieMianXingZhuang != 0, p.m_fRectB = m->m_fZhuangKuan, p.m_fRectH = m->m_fZhuangGao;
  p.ZHIJING = m->m_fZhuangJing, p.JIANJU = m->m_fZhuangJianJu;
  p.m_nGrade = 5 * m->m_nHNT_Zhuang + 15, p.m_nMainGrade = m->m_nZongJin_Zhuang, p.m_nStirGrade = m->m_nGuJin_Zhuang;
  p.m_nStirSpace = static_cast<int>(m->m_fGuJinJianJu), p.m_nCover = static_cast<int>(m->m_fAs_Zhuang) - 10;
  p.m_fQRCD = D, p.m_fDepth = H, p.m_fZDBG = 0;
  p.m_bUniform = m->m_nPeiJinXingShi, p.m_fTensionAngle = m->m_fLaQuFanWei, p.m_fAreaRatio = m->m_fYaLaBi;
  // The water is in the load table; the pile model's own water stays out of reach.
  p.m_fWaterOut = p.m_fWaterIn = -(L + 1000);
  // The model's embedded layers as entered: without one the pile model has no soil to stand in.
  const int n = std::clamp(m->m_nQianRuTuCengNum, 0, static_cast<int>(CDTQ_ZhuangBan::kMaxTuCengQR));
  p.m_nSoilNum = std::min(n, CLiMian_BaseShuJu::kMaxSoil);
  for (int t = 0; t < p.m_nSoilNum; ++t) {
    CSoil_Layer& s = p.m_Soil[t];
    s = CSoil_Layer();
    // The first layer starts at the pile top; the last reaches without end.
    s.m_fThick = t == p.m_nSoilNum - 1 ? 1000.0f : m->m_fTuCengHou[t] + (t == 0 ? H : 0.0f);
    s.m_fGama = m->m_fTuCengGama[t], s.m_fM = m->m_fXiShuM[t], s.m_fCValue = m->m_fXiShuC[t], s.m_fK = m->m_fXiShuK[t];
    s.m_nMethod = p.m_nMethod;
    const CDTQ_SoilLayer_HorCZL& h = m->m_Soil.m_Layer[std::min(t, CDTQ_Soil_HorCZL::kMax - 1)];
    s.m_nType = m->m_Soil.m_Layer[0].m_nLeiXing, s.m_fC = 0, s.m_fFai = h.m_fV1;
    // Rock: its horizontal coefficient, reduction factor and strength (entered in MPa).
    s.m_fKH = h.m_fV2, s.m_fEta = h.m_fV3, s.m_fRc = 1000.0f * h.m_fV4;
  }
  // The lateral capacity of the embedded part, by the formula the code chooses, under the
  // fill's weight at the excavation level; outside those codes it is not checked.
  m_HPZ.limit_method = -1, m_HPZ.resist_q = 0;
  if (m->IsYanSuanCZL()) {
    m_HPZ.limit_method = m->m_Soil.m_nOption2;
    soil_date_xy back;
    if (Create_soil_date_Back(&back)) m_HPZ.resist_q = back.get_soil_grav(-H, 0);
  }
  m_HPZ.slope_flag = m->m_Soil.m_nOption1, m_HPZ.slope_angle = m->m_Soil.m_fValue;
  if (!m_HPZ.SetData(&p)) {
    m_strError = "桩板式挡土墙：桩的弹性地基梁模型不能建立，本工况停止计算。";
    tell_error(1, m_strError.GetString());
    return 0;
  }
  // The load table: the earth pressure normal to the pile and the net water, with the
  // case's factors, toward the excavation (negative in the pile model).
  const Pressure e = CarriedPressure(*this);
  const int k = e.Num();
  const bool highway = m->m_nBiaoZhun == BZ_GONGLU;
  const float gE = highway && !m_bZH_TuYaLi ? 0.0f : m_fFX_TuYaLi, gW = highway && !m_bZH_ShuiYaLi ? 0.0f : m_fFX_ShuiYaLi;
  const float hw = highway ? m_fZuHeXiShu * m->m_fZhongYaoXing : 1.0f, c = std::cos(e.theta);
  m_HPZ.press_num = k;
  for (int i = 0; i < k; ++i) {
    const float d = e.depth[i];
    const float up = c * e.above[i] * gE + Get_pw(m, L, -d + 0.00001f) * gW;
    const float dn = c * e.below[i] * gE + Get_pw(m, L, -d - 0.00001f) * gW;
    m_HPZ.press_depth[i] = d, m_HPZ.press_above[i] = -up * hw, m_HPZ.press_below[i] = -dn * hw;
  }
  // The initial elastic coefficients of the embedded soil: A along it, A1 where the toe kicks back.
  m_HPZ.normal_k = m->m_fA, m_HPZ.reverse_k = m->m_fA1;
  m_HPZ.elem_len = 0.5f;
  if (!m_HPZ.calculate_DTQ()) {
    m_strError = "桩板式挡土墙：桩的内力计算失败，本工况停止计算。";
    tell_error(1, m_strError.GetString());
    return 0;
  }
  m_HPZ.Form_point_reactmax(0, 1);
  m_HPZ.Form_point_reactmax(0, 0);
  Draw_NeiLi(m, 1, "内力计算结果");
  Write_NeiLi(&m_PileShuJu);
  return 1;
}

int CDTQ_JiSuan_ZhuangBan::Create_soil_date_Back(soil_date_xy* soil) {
  if (!m_pZhuangBan || !soil) return 0;
  const CDTQ_ZhuangBan& m = *m_pZhuangBan;
  const float L = m.m_fZhuangChang, H = L - m.m_fQianRuShenDu;
  const int n = std::clamp(m.m_nTuCengNum, 1, static_cast<int>(CDTQ_Base::kMaxTuCeng));
  soil->top = 0;
  // Levels from the pile top; a wall without water has it below the pile's toe.
  const bool water = m.IsJinShui() != 0;
  soil->water = water ? m.m_fShuiWei_Nei - m.m_fQiangDingBiaoGao : -L - 10;
  soil->water2 = water ? m.m_fShuiWei_Wai - m.m_fQiangDingBiaoGao : -L - 10;
  if (!soil->Prepare_Memery(n)) return 0;
  float above = 0;
  for (int i = 0; i < n; ++i) {
    const CDTQ_TuCeng& t = m.m_TuCeng[i];
    soil_layer_date& l = soil->layers[i];
    l = soil_layer_date();
    // The last layer reaches the excavation level whatever its own thickness.
    float thick = i == n - 1 ? H - above : t.m_fHou;
    above += t.m_fHou;
    thick = std::max(thick, 0.001f);
    l.thick = thick, l.gama = t.m_fGama, l.gama_f = std::max(t.m_fGamaF, 0.0f);
  }
  return 1;
}

void CDTQ_JiSuan_ZhuangBan::Write_NeiLi(CLiMian_ZQSNTShuJu* pData) {
  const CPilePoints pts(m_HPZ);
  if (!pData || !m_pZhuangBan) return;
  const CLiMian_ZQSNTShuJu& p = *pData;
  CDTQ_ZhuangBan* m = m_pZhuangBan;
  const float L = m->m_fZhuangChang, D = m->m_fQianRuShenDu;
  static const char* kMethod[3] = {"m", "C", "K"};
  Out("    计算方法: %s 法\n", kMethod[std::clamp(p.m_nMethod, 0, 2)]);
  Out("\t背侧——为挡土侧；面侧——为非挡土侧。\n");
  // The pile model's own maxima of its one stage: each side's largest moment and the largest
  // shear as magnitudes with their depths, and the top's displacement in the model's sense
  // (toward the retained soil positive). The pile model's moment is positive where the
  // retained side is stretched.
  using S = CLiMian_ZQSNTShuJu;
  auto stage = [&](int what) { return p.m_fStage[what][0][0]; };
  Out("    背侧最大弯矩 = %.3f(kN-m) 距离桩顶 %.3f(m)\n", stage(S::kMPos), stage(S::kMPosDepth));
  Out("    面侧最大弯矩 = %.3f(kN-m) 距离桩顶 %.3f(m)\n", stage(S::kMNeg), stage(S::kMNegDepth));
  Out("    最 大  剪 力 = %.3f(kN)   距离桩顶 %.3f(m)\n", stage(S::kQ), stage(S::kQDepth));
  Out("    桩 顶  位 移 = %.0f(mm)   \n", stage(S::kDispTop));
  const bool capacity = m->IsYanSuanCZL() != 0;
  auto both = [&](const char* file, const char* book) {
    if (m_pFile) fprintf_stored(m_pFile, "%s", file);
    if (m_pRTF) m_pRTF->InsertText("%s", book);
  };
  both("      点号    距顶距离    弯矩        剪力        位移     土反力\n",
       capacity ? "      点号    距顶距离    弯矩        剪力        位移     土反力   横向承载力\n"
                : "      点号    距顶距离    弯矩        剪力        位移     土反力\n");
  both("                (m)      (kN-m)       (kN)        (mm)     (kPa)\n",
       capacity ? "                (m)      (kN-m)       (kN)        (mm)     (kPa)     (kPa)\n"
                : "                (m)      (kN-m)       (kN)        (mm)     (kPa)\n");
  const bool rock = m->m_Soil.m_Layer[0].m_nLeiXing == 1;
  bool all = true, thirdFound = false;
  float pThird = 0, rThird = 0;
  for (size_t i = 0; i < pts.z.size(); ++i) {
    const float M = std::fabs(pts.M[i]) < 0.001f ? 0.0f : pts.M[i], V = std::fabs(pts.V[i]) < 0.001f ? 0.0f : pts.V[i];
    char row[200], wide[240];
    std::snprintf(row, sizeof row, "     %4d %10.3f %10.3f %10.3f %10.0f %10.3f\n", static_cast<int>(i) + 1, pts.z[i], M, V,
                  pts.U[i], pts.P[i]);
    std::snprintf(wide, sizeof wide, "     %4d %10.3f %10.3f %10.3f %10.0f %10.3f %10.3f\n", static_cast<int>(i) + 1, pts.z[i],
                  M, V, pts.U[i], pts.P[i], pts.R[i]);
    both(row, capacity ? wide : row);
    if (std::fabs(pts.P[i]) - pts.R[i] > 0.00001f) all = false;
    // One third of the embedment below the excavation level, where a calculation point falls on it.
    if (!rock && !thirdFound && std::fabs(pts.z[i] - (L - 2 * D / 3)) < 0.0001f)
      thirdFound = true, pThird = pts.P[i], rThird = pts.R[i];
  }
  // The verdicts are the rich-text book's alone.
  if (!capacity || pts.z.empty() || !m_pRTF) return;
  const float pb = std::fabs(pts.P.back()), rb = pts.R.back();
  const bool third = std::fabs(pThird) - rThird < 0.00001f, bottom = pb - rb < 0.00001f;
  // The verdict in the book's colours: blue where it holds, red where it does not.
  auto verdict = [&](bool ok, const char* lead) {
    m_pRTF->InsertText("%s\x01%s%s~。\n", lead, ok ? "02" : "06", ok ? "横向承载力满足规范要求" : "横向承载力不满足规范要求");
  };
  m_pRTF->InsertText("\n");
  if (rock) {
    verdict(all, all ? "    嵌入段为岩层，桩的最大土反力≤岩层横向地基承载力，" : "    嵌入段为岩层，桩的最大土反力超过岩层横向地基承载力，");
    return;
  }
  m_pRTF->InsertText("    嵌入段为土层：\n");
  char lead[200];
  if (thirdFound) {
    std::snprintf(lead, sizeof lead,
                  third ? "    滑动面以下1/3嵌固长度处：土反力%.3f ≤ 承载力%.3f," : "    滑动面以下1/3嵌固长度处：土反力%.3f > 承载力%.3f,",
                  std::fabs(pThird), rThird);
    verdict(third, lead);
  }
  std::snprintf(lead, sizeof lead, bottom ? "    桩底处：土反力%.3f ≤ 承载力%.3f," : "    桩底处：土反力%.3f > 承载力%.3f,", pb, rb);
  verdict(bottom, lead);
}

int CDTQ_JiSuan_ZhuangBan::PeiJin_JiSuan(CDTQ_ZhuangBan* m) {
  const CPilePoints pts(m_HPZ);
  Out("\n(二) 桩身配筋计算\n\n");
  // Each point's bars on the face and on the back and its stirrups (mm²), for its row.
  std::vector<float> asFace(pts.z.size(), 0), asBack(pts.z.size(), 0), asStir(pts.z.size(), 0);
  const int C = 5 * m->m_nHNT_Zhuang + 15, as = static_cast<int>(m->m_fAs_Zhuang);
  if (m->m_nJieMianXingZhuang == 0) {
    // A round pile: the highway code's pile design under edition 2004, else the building code's
    // with its bars even round it or in two arcs.
    const bool uniform = m->m_nPeiJinXingShi == 1, highway = G_guifan == 2004;
    // The moment a point is designed for (N·mm), with its sign: near the top a moment too small to
    // matter is taken as 1 N·mm stretching the retained side, and nowhere is one smaller than
    // 0.001; a real negative moment near the top keeps its size, or its face would get no bars.
    auto signedMoment = [&](size_t i) {
      float m = pts.M[i] * 1e6f;
      if (pts.z[i] < 0.5f && std::fabs(m) < 1.0f) m = 1.0f;
      if (std::fabs(m) < 0.001f) m = 0.001f;
      return m;
    };
    auto moment = [&](size_t i) { return std::fabs(signedMoment(i)); };
    // The face takes the compressed bars where the retained side is stretched (m > 0).
    auto faces = [&](size_t i, float tension, float comp) {
      const bool back = signedMoment(i) > 0;
      asFace[i] = back ? comp : tension, asBack[i] = back ? tension : comp;
    };
    if (highway) {
      // The highway code's round pile: bars even round it, or a tension arc and a compression arc.
      HPZ_PJ pj;
      Ini_HPZ_PJ(&m_PileShuJu, &pj);
      if (uniform) {
        Out("      点号    距顶距离   全部纵筋      箍筋    截面相对受压区高度\n");
        Out("                (m)       (mm2)      (mm2)\n");
      } else {
        Out("      点号    距顶距离    面侧纵筋    背侧纵筋      箍筋  压区纵筋配筋范围  砼受压区范围\n");
        Line(m_pFile, "                (m)        (mm2)        (mm2)       (mm2)      (度)           (度)\n");
        if (m_pRTF) m_pRTF->InsertText("                (m)        (mm2)       (mm2)       (mm2)       (度)           (度)\n");
      }
      for (size_t i = 0; i < pts.z.size(); ++i) {
        CString message;
        Cal_HPZ_PJ(&m_PileShuJu, &pj, moment(i), 0, std::fabs(pts.V[i]) * 1e3f, message);
        const float Asv = std::fabs(pj.Asv);
        asStir[i] = Asv;
        if (uniform) {
          asFace[i] = asBack[i] = pj.As;
          Out("     %4d %10.3f %10.0f %10.0f     %10.4f   \n", static_cast<int>(i) + 1, pts.z[i], pj.As, Asv, pj.gl_xi);
        } else if (pj.zone_over) {
          asFace[i] = asBack[i] = 0;
          CheckLine(m_pFile, false, "     %4d %10.3f       ---        ---  %10.0f  %10.1f    %10.1f(砼受压区超限!)",
                    static_cast<int>(i) + 1, pts.z[i], Asv, pj.comp_arc * 360, pj.comp_zone * 360);
        } else {
          faces(i, pj.As1, pj.As2);
          Out("     %4d %10.3f %10.0f %10.0f %10.0f  %10.1f    %10.1f   \n", static_cast<int>(i) + 1, pts.z[i],
               asFace[i], asBack[i], Asv, pj.comp_arc * 360, pj.comp_zone * 360);
        }
        // The design's own notes on the section, one line each.
        std::string text = message.GetString();
        for (size_t at; text.size() >= 5 && (at = text.find('\n')) != std::string::npos; text.erase(0, at + 1))
          Out("                  %s\n", text.substr(0, at).c_str());
      }
      return 1;
    }
    PJ_PILE_2002 p2002;
    PJ_PILE_2010 p2010;
    PJ_PILE_FDC_2002 f2002;
    PJ_PILE_FDC_2010 f2010;
    const bool e2010 = G_guifan == 2010;
    PJ_PILE_2002* u2002 = uniform && !e2010 ? &p2002 : nullptr;
    PJ_PILE_2010* u2010 = uniform && e2010 ? &p2010 : nullptr;
    PJ_PILE_FDC_2002* n2002 = !uniform && !e2010 ? &f2002 : nullptr;
    PJ_PILE_FDC_2010* n2010 = !uniform && e2010 ? &f2010 : nullptr;
    PJ_COLUMN_OLD& pile = uniform ? (e2010 ? static_cast<PJ_COLUMN_OLD&>(p2010) : p2002)
                                  : (e2010 ? static_cast<PJ_COLUMN_OLD&>(f2010) : f2002);
    Ini_HPZ_PJ_New(&m_PileShuJu, u2002, u2010, n2002, n2010, 0);
    if (uniform) {
      Out("      点号    距顶距离\t全部纵筋      箍筋\n");
      Out("                (m)       (mm2)         (mm2)\n");
    } else {
      Out("      点号    距顶距离    面侧纵筋    背侧纵筋      箍筋\n");
      Out("                (m)       (mm2)        (mm2)        (mm2)\n");
    }
    for (size_t i = 0; i < pts.z.size(); ++i) {
      CString message;
      Cal_HPZ_PJ_New(&m_PileShuJu, u2002, u2010, n2002, n2010, moment(i), 0, std::fabs(pts.V[i]) * 1e3f, message, 0);
      if (uniform) {
        asFace[i] = asBack[i] = pile.As_all, asStir[i] = std::fabs(pile.Asv_x) * m_PileShuJu.m_nStirSpace;
      } else {
        faces(i, pile.As_x, e2010 ? f2010.m_fAsX1 : f2002.m_fAsX1);
        asStir[i] = std::fabs(pile.Asv_y) * m_PileShuJu.m_nStirSpace;
      }
      if (uniform)
        Out("     %4d %10.3f %10.0f %10.0f   \n", static_cast<int>(i) + 1, pts.z[i], asFace[i], asStir[i]);
      else
        Out("     %4d %10.3f %10.0f %10.0f %10.0f   \n", static_cast<int>(i) + 1, pts.z[i], asFace[i],
             asBack[i], asStir[i]);
      // A section the design cannot make says so under its row, as every other section does:
      // its bars alone would read as a pile that carries its forces.
      if (pile.if_CJCX()) pile.Out_CJCX(m_pFile);
    }
    return 1;
  }
  PJ_BEAM_GX beam;
  beam.Ini(C, m->m_nZongJin_Zhuang, m->m_nGuJin_Zhuang, 0, as, as, BEAM_ORDINARY);
  Line(m_pFile, "       点号    距顶距离    面侧纵筋    背侧纵筋    箍筋\n");
  Line(m_pFile, "                (m)        (mm2)       (mm2)      (mm2)\n");
  if (m_pRTF) {
    m_pRTF->InsertText("      点号    距顶距离    面侧纵筋    背侧纵筋    箍筋\n");
    m_pRTF->InsertText("\t \t  (m)        (mm2)      (mm2)       (mm2)\n");
  }
  for (size_t i = 0; i < pts.z.size(); ++i) {
    beam.set_value(std::fabs(pts.M[i]) * 1e6f, std::fabs(pts.V[i]) * 1e3f, 0, m->m_fZhuangKuan * 1000,
                   m->m_fZhuangGao * 1000, 1, 1.2f, 0);
    beam.Bent_SJ();
    // A positive moment puts the retained side in tension.
    const bool back = pts.M[i] > -0.0001f;
    asFace[i] = back ? beam.m_fAs1 : beam.m_fAs, asBack[i] = back ? beam.m_fAs : beam.m_fAs1;
    const bool bent = !beam.if_CJCX();
    beam.Sheer();
    asStir[i] = beam.m_fAv * m->m_fGuJinJianJu;
    const bool sheared = !beam.if_CJCX();
    Out("     %4d %10.3f %10.0f %10.0f %10.0f   \n", static_cast<int>(i) + 1, pts.z[i], asFace[i],
         asBack[i], asStir[i]);
    // The point's messages follow its row: the bending ones from the bending design again, then the shear ones.
    if (!bent || !sheared) {
      beam.set_value(std::fabs(pts.M[i]) * 1e6f, std::fabs(pts.V[i]) * 1e3f, 0, m->m_fZhuangKuan * 1000,
                     m->m_fZhuangGao * 1000, 1, 1.2f, 0);
      beam.Bent_SJ();
      if (beam.if_CJCX()) beam.Out_CJCX(m_pFile), Out_CJXX(&beam);
      beam.Sheer();
      if (beam.if_CJCX()) beam.Out_CJCX(m_pFile), Out_CJXX(&beam);
    }
  }
  return 1;
}

void CDTQ_JiSuan_ZhuangBan::Out_CJXX(PJ_BEAM_GX* pBeam) {
  if (!pBeam || !m_pRTF) return;
  for (int k = 0; k < 2; ++k)
    if (pBeam->m_bMsg[k]) m_pRTF->InsertText("\x01" "06%s~", pBeam->m_szMsg[k]);
}

int CDTQ_JiSuan_ZhuangBan::Ban_JiSuan(CDTQ_ZhuangBan* m) {
  Out("\n(三) 挡土板内力配筋计算\n\n");
  Out("      板类型    板厚   板下缘距顶  最大土压力 单块板弯矩  单块板全部纵筋\n");
  Out("        号      (mm)      距离(m)    (kPa)     (kN-m)       面积(mm2)\n");
  const float L = m->m_fZhuangChang, H = L - m->m_fQianRuShenDu, s = m->m_fZhuangJianJu;
  const Pressure e = CarriedPressure(*this);
  const bool highway = m->m_nBiaoZhun == BZ_GONGLU;
  const float gE = highway && !m_bZH_TuYaLi ? 0.0f : m_fFX_TuYaLi, gW = highway && !m_bZH_ShuiYaLi ? 0.0f : m_fFX_ShuiYaLi;
  const float hw = highway ? m_fZuHeXiShu * m->m_fZhongYaoXing : 1.0f, c = std::cos(e.theta);
  float z = 0;
  bool last = false;
  const int n = std::clamp(m->m_nBanLeiXingNum, 0, static_cast<int>(CDTQ_ZhuangBan::kMaxBan));
  for (int t = 0; t < n && !last; ++t) {
    const CDTQ_BanLeiXing& ban = m->m_Ban[t];
    const float b = ban.m_fBanKuan * 1000, th = ban.m_fBanHou * 1000;
    z += ban.m_nBanShu * b / 1000;
    // The plates end just above the excavation level.
    if (z > H - 0.0004f) last = true, z = H - 0.0004f;
    PJ_BEAM_GX beam;
    beam.Ini(5 * m->m_nHNT_Ban + 15, m->m_nZongJin_Ban, m->m_nZongJin_Ban, 0, static_cast<int>(m->m_fAs_Ban),
             static_cast<int>(m->m_fAs_Ban), BEAM_ORDINARY);
    // The pressure the pile carries, at the plates' lower edge from above and from below, with
    // the net water there.
    float up = liner_inter_2_left(e.Num(), e.depth.data(), e.above.data(), e.below.data(), z);
    float dn = liner_inter_2_right(e.Num(), e.depth.data(), e.above.data(), e.below.data(), z);
    up = c * gE * up, dn = c * gE * dn;
    up += Get_pw(m, L, -z + 0.00001f) * gW, dn += Get_pw(m, L, -z - 0.00001f) * gW;
    up *= hw, dn *= hw;
    const float p = up > dn ? up : dn, M = p * s * s / 8;
    beam.set_value(std::fabs(M) * 1e6f, 0, 0, 1000, th, 1, 1.2f, 0);
    beam.Bent_DJ();
    const float A = beam.m_fAs * b / 1000, Mb = M * b / 1000;
    Out("     %4d %10.0f %10.3f %10.3f %10.3f %10.0f   \n", t + 1, th, z, p, Mb, A);
    if (beam.if_CJCX()) {
      beam.Out_CJCX(m_pFile);
      Out_CJXX(&beam);
    }
  }
  return 1;
}

int CDTQ_JiSuan_ZhuangBan::Draw_NeiLi(CDTQ_ZhuangBan*, int nRow, const char* szTitle) {
  const CPilePoints pts(m_HPZ);
  if (!m_pSGT) return 0;
  CBase_SGT& c = *m_pSGT;
  const float y = -8000.0f * static_cast<float>(nRow);
  const int n = std::min(static_cast<int>(pts.z.size()), 1000);
  // Both ends of every element, so that a jump at a point shows, in the book's signs: the
  // moment positive where the retained side is stretched, like the shear, the displacement
  // and the front soil's reaction beside it. The soil reaction goes with the lateral capacity
  // of the soil on either side of each point.
  std::vector<float> z(pts.z.begin(), pts.z.begin() + n), P1(n), P2(n), Ra(n), Rb(n);
  for (int i = 0; i < n; ++i) {
    P2[i] = pts.P[i], P1[i] = std::fabs(pts.z[i] - m_HPZ.pit_depth) < 0.01f ? 0.0f : pts.P[i];
    Ra[i] = -pts.R[i], Rb[i] = -pts.Rb[i];
  }
  Draw_NeiLi_QuXian(&c, 0, y, n, z.data(), pts.Ma.data(), pts.Mb.data(), "弯矩(kN-m)");
  Draw_NeiLi_QuXian(&c, 5000, y, n, z.data(), pts.Va.data(), pts.Vb.data(), "剪力(kN)");
  Draw_NeiLi_QuXian(&c, 10000, y, n, z.data(), pts.U.data(), pts.U.data(), "位移(mm)");
  Draw_NeiLi_QuXian2(&c, 15000, y, n, z.data(), P1.data(), P2.data(), Ra.data(), Rb.data(), "土反力(kPa)");
  const char* title = szTitle ? szTitle : "";
  DrawRowTitle(c, y, title);
  return 1;
}

int CDTQ_JiSuan_ZhuangBan::Draw_NeiLi_QuXian2(CBase_SGT* pSGT, float x, float y, int n, float* z, float* p1, float* p2,
                                              float* r1, float* r2, const char* szLabel) {
  if (!pSGT) return 0;
  if (n <= 0) return 1;
  const float top = -z[0], bottom = -z[n - 1];
  for (int i = 0; i < n; ++i) z[i] = -z[i];
  // The value axis is symmetric about 0 whatever the signs, so that reaction and capacity compare.
  float lo = p1[0], hi = p1[0];
  for (const float* v : {p1, p2, r1, r2})
    for (int i = 0; i < n; ++i) lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
  const float R = std::max(std::fabs(lo), std::fabs(hi));
  const float low = -R - 0.2f * R, high = R + 0.2f * R;
  pSGT->Push_ENV();
  pSGT->SetCurColor(1);
  pSGT->Draw_Curve2(x, y, n, z, r1, r2, bottom, top, low, high, 5000, 3000, 10, 4, "", "", 0, 1, 1);
  pSGT->Pop_ENV();
  pSGT->Draw_Curve2(x, y, n, z, p1, p2, bottom, top, low, high, 5000, 3000, 10, 4, "高度(m)", szLabel ? szLabel : "", 1, 1,
                    1);
  return 1;
}

int CDTQ_JiSuan_ZhuangBan::Draw_TuYaLi_Tu(CDTQ_ZhuangBan* m, int nRow, const char* szTitle) {
  if (!m_pSGT || !m) return 0;
  CBase_SGT& c = *m_pSGT;
  const float y = -8000.0f * static_cast<float>(nRow);
  // The pile's back is vertical: one rupture plane; under Rankine the figure stands one pile
  // height beyond 10000.
  // The figures state the thrust the case carries: none where the combination leaves the earth
  // pressure out, whatever the engines found.
  const float wedge = m_TuYaLi.m_fEa1, rankine = m_TuYaLi_LangKen.m_fEa;
  m_TuYaLi.m_fEa1 = m_TuYaLi_LangKen.m_fEa = m_fEa;
  c.m_fOrgY += y;
  DrawThrustFigures(*this, c, m, m->m_fZhuangChang - m->m_fQianRuShenDu, 10000 + 1000 * m->m_fZhuangGao);
  c.m_fOrgY -= y;
  m_TuYaLi.m_fEa1 = wedge, m_TuYaLi_LangKen.m_fEa = rankine;
  std::snprintf(m_szLine, sizeof m_szLine, m_nTuYaLiFangFa == 0 ? "%s(只有第一破裂面)" : "%s", szTitle ? szTitle : "");
  DrawRowTitle(c, y, m_szLine);
  return 1;
}

int CDTQ_JiSuan_ZhuangBan::YanSuan(int c, int noStability) {
  auto B = std::make_unique<CDTQ_ZhuangBan>(*m_pZhuangBan);
  // The case's drawing, from a plain item name only: the thrust in row 0, the pile's forces in
  // row 1, the caption above them.
  const std::string stem = m_pZhuangBan->m_strBaseName.GetString();
  char file[300] = {};
  if (Murus_IsPlainStem(m_pZhuangBan->m_strBaseName))
    std::snprintf(file, sizeof file, "%s_ZB_JG%d.DXF", stem.c_str(), m_nCurGK + 1);
  std::unique_ptr<CBase_SGT> drawing;
  if (file[0] && VarnothScript_IsSafeDxfName(file)) {
    drawing = std::make_unique<CBase_SGT>();
    drawing->New_MemDxf();
    drawing->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    drawing->Write_Tables();
  }
  m_pSGT = drawing.get();
  struct Release {
    CBase_SGT*& p;
    ~Release() { p = nullptr; }
  } release{m_pSGT};
  if (!Cal_TuYaLi(c, -1, B.get())) return 0;
  Draw_TuYaLi_Tu(B.get(), 0, "全墙的土压力");
  // Each later step reads the item as entered: what the case set-up wrote into the copy the
  // pressure was calculated on stays there.
  auto A = std::make_unique<CDTQ_ZhuangBan>(*m_pZhuangBan);
  if (!NeiLi_JiSuan(A.get())) return 0;
  if (drawing) {
    char caption[300];
    std::snprintf(caption, sizeof caption, "第 %d 种情况: %s", m_nCurGK + 1, m_strGK[m_nCurGK].GetString());
    drawing->Push_ENV();
    drawing->SetCurStyle("HZ");
    const float w = static_cast<float>(enc::Utf8ToGbk(caption).size()) * 0.6f * 600;
    drawing->SetCurColor("3");
    drawing->Draw_Text(10000 - w / 2, 7000, 600, 0, caption);
    drawing->Pop_ENV();
    Murus_WriteDrawing(*drawing, std::string(G_strWorkPath.GetString()) + file);
  }
  m_pSGT = nullptr;
  drawing.reset();
  *A = *m_pZhuangBan;
  PeiJin_JiSuan(A.get());
  *A = *m_pZhuangBan;
  Ban_JiSuan(A.get());
  if (!noStability && m_pZhuangBan->m_bZTWD) {
    // The slip circle goes below the case's drawing; the piles and plates must hold as well.
    Out("\n");
    *A = *m_pZhuangBan;
    const int k = m_nCurGK;
    if (k + 1 < CJsBaseData::kMaxResults && Murus_IsPlainStem(A->m_strBaseName))
      A->m_strResultDxf[k + 1] =
          (std::string(A->m_strBaseName.GetString()) + "_ZB_JG" + std::to_string(k + 1) + ".DXF").c_str();
    // The wall's section flag is the slip circle's verdict: a caller reading the core's flags
    // learns from it whether the ground around the piles holds.
    m_bOK_JieMian = Murus_ZTWD_YanSuan(*this, A.get(), m_pFile, k, 4, "_ZB", c);
  }
  return 1;
}

int CDTQ_JiSuan_ZhuangBan::JiSuan_OneZuhe(int c, int) {
  auto m = std::make_unique<CDTQ_ZhuangBan>(*m_pZhuangBan);
  Set_FenXiangXiShu(m.get(), c);
  // The highway code factors each combination on its own, so its book says so per combination.
  if (m->m_nBiaoZhun == BZ_GONGLU) {
    std::snprintf(m_szLine, sizeof m_szLine, "注意：内力计算时，土压力分项(安全)系数 = %.3f\n", m_fFX_TuYaLi);
    VarnothScript_Text(m_pFile, m_szLine, 16711680, 1.0f, 1);
    if (m_pRTF) m_pRTF->InsertText("\x01" "02%s~", m_szLine);
  }
  int s = 0, a = 1, b = 1;
  Get_JiSuanTiaoJian(m.get(), c, s, a, b);
  Set_RongXuXiShu(m.get(), s, a, b);
  m_bDiZhen = s;
  return YanSuan(c, 0);
}

int CDTQ_JiSuan_ZhuangBan::JiSuan(CDTQ_ZhuangBan* p) {
  if (const char* refused = NotYetCalculated(*p)) {
    m_strError = refused;
    tell_error(1, refused);
    return 0;
  }
  auto own = std::make_unique<CDTQ_ZhuangBan>(*p);
  own->m_nJiSuanMuBiao = 0, own->m_nJiChuLeiXing = 0;
  // The pile's back is vertical and the fill rubs on it from the first case on: the highway's
  // vehicle columns are placed by the unloaded wedge on that back before any thrust is found.
  m_fH1 = own->m_fZhuangChang, m_fDx0 = 0, m_fAlfa = 0, m_fDelta = own->m_fQiangBei_Delta * kPi / 180;
  if (!Check_ShuRu(*own)) return 0;
  // The bars are designed by the edition of the standard, and whatever reads them after the
  // run finds it so.
  G_guifan = own->m_nBiaoZhun == BZ_GONGLU ? 2004 : 2010;
  m_pZhuangBan = own.get();
  m_pFile = nullptr, m_pSGT = nullptr;
  m_nGK = Get_GongKuang(own.get(), m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  m_nGK = std::min(m_nGK, static_cast<int>(kMaxGK));
  // The book is named from a plain item stem only; any other stem writes none.
  CString book;
  const std::string stem = own->m_strBaseName.GetString();
  if (!stem.empty() && stem.find_first_of("/\\:") == std::string::npos &&
      stem.find("..") == std::string::npos)
    book = own->m_strBaseName + "_ZB.TXT";
  // A run that does not reach its end leaves the book and the drawings of the last good run.
  CWallKeptFiles kept;
  kept.KeepDrawings(*own, "_ZB", m_nGK, m_nCode);
  for (int i = 0; i < m_nGK; ++i) kept.Keep(CStringFormat("%s_ZB_JG%d.DXF", stem.c_str(), i + 1));
  kept.Keep(own->m_strResultRtf[0]);
  if (!book.IsEmpty()) kept.Keep(book), m_pFile = OpenBook(book);
  static const char* kHead[4] = {"通用", "铁路", "公路", "水利"};
  if (own->m_nBiaoZhun >= 0 && own->m_nBiaoZhun < 4)
    Line(m_pFile, "桩板式挡土墙验算[执行标准：%s]\n", kHead[own->m_nBiaoZhun]);
  Line(m_pFile, "计算项目： %s\n", own->m_strTitle.GetString());
  own->Out_Date(m_pFile);
  Line(m_pFile, "%s\n原始条件:\n", CString('-', 72).GetString());
  Out_YuanShiTiaoJian(m_pFile, *own, true);
  Out_FenXiangXiShu(m_pFile, *own, false);
  int all = 1;
  for (int i = 0; i < m_nGK; ++i) {
    Line(m_pFile, "%s\n", CString('=', 69).GetString());
    Line(m_pFile, "第 %d 种情况:  %s\n", i + 1, m_strGK[i].GetString());
    m_nCurGK = i;
    if (!JiSuan_OneZuhe(m_nCode[i], 0)) all = 0;
  }
  if (!all) {
    // The book of a run that stopped is not turned into the item's book.
    if (m_pFile) std::fclose(m_pFile), m_pFile = nullptr;
  } else if (!CloseBook(m_pFile, *own, book)) {
    all = 0;
  }
  m_pZhuangBan = nullptr;
  if (all) kept.Done();
  return all;
}
