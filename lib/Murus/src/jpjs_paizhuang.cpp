// The pile-row and plate-rib walls' column on its anchors: the frame engine and the
// anchored walls' internal forces stage by stage.
#include "murus/jpjs_paizhuang.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/messages.h"
#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "mfc/cstring.h"
#include "drawkit3d/rtf.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_lizhu_jd.h"

namespace {
constexpr double kTol = 0.00001;
// Nodes closer than this are one node of the beam (m).
constexpr double kSameNode = 0.001;

// Index of the deepest node not deeper than z (+tolerance); -1 when z lies below the last.
int NodeAt(const std::vector<double>& nodes, double z) {
  int i = -1;
  for (size_t j = 0; j < nodes.size() && nodes[j] <= z + kTol; ++j) i = static_cast<int>(j);
  return i;
}
}  // namespace

int LiZhu_JiSuan(CJP_LiZhuLiang& b) {
  const size_t n = b.z.size();
  if (n < 2 || b.support.size() != n || b.qTop.size() + 1 != n || b.qBottom.size() + 1 != n) return 0;
  b.k.resize(n), b.P.resize(n);
  CFemDataEasy2D d;
  for (size_t i = 0; i < n; ++i) {
    auto* p = new CJsNode;
    p->m_nID = static_cast<int>(i) + 1, p->m_fx = 0, p->m_fy = -b.z[i], p->m_fAngle = 0;
    switch (b.support[i]) {
      case LiZhuZhiCheng::Free: break;
      case LiZhuZhiCheng::Spring: p->m_eYS[0] = 1, p->m_fYSValue[0] = b.k[i]; break;
      case LiZhuZhiCheng::Fixed: p->m_eYS[0] = 2; break;
      case LiZhuZhiCheng::Clamped: p->m_eYS[0] = p->m_eYS[2] = 2; break;
    }
    // The column's own axis carries nothing; the foot holds it vertically.
    if (i + 1 == n) p->m_eYS[1] = 2;
    if (std::fabs(b.P[i]) > kTol) {
      auto* f = new CJsNodeLoad;
      f->m_nGongKuangHao = 1, f->m_fP[0] = b.P[i];
      p->m_cLoad.push_back(f);
    }
    d.m_cNode.push_back(p);
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    auto* l = new CJsLine;
    l->m_nID = static_cast<int>(i) + 1, l->m_nNodeID[0] = l->m_nID, l->m_nNodeID[1] = l->m_nID + 1, l->m_bArc = 0;
    d.m_cLine.push_back(l);
    auto* m = new CJsLineGouJian;
    m->m_nID = m->m_nJsLineID = l->m_nID;
    m->m_fE = b.E, m->m_fA = b.A, m->m_fIy = b.I, m->m_fIt = m->m_fIz = 0.2;
    const double L = b.z[i + 1] - b.z[i];
    if (std::fabs(b.qTop[i]) > kTol || std::fabs(b.qBottom[i]) > kTol) {
      auto* q = new CJsLineLoad;
      q->m_nID = l->m_nID, q->m_nGongKuangHao = 1, q->m_nType = 5;
      q->m_fP[1] = b.qTop[i], q->m_fP[2] = b.qBottom[i], q->m_fP[3] = 0, q->m_fP[4] = L;
      m->m_cLoad.push_back(q);
    }
    d.m_cLineGJ.push_back(m);
  }
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  fem.m_nLoadCaseNum = 1;
  if (fem.FillFemData() != 1 || fem.Calculate() != 1) return 0;
  double one[100] = {1.0};
  fem.Out_Disp(one);
  b.mShang.assign(n, 0), b.mXia.assign(n, 0), b.vShang.assign(n, 0), b.vXia.assign(n, 0);
  b.u.assign(n, 0), b.R.assign(n, 0);
  for (size_t i = 0; i + 1 < n; ++i) {
    // Each end is read just inside its segment, so that a node's two sides never take each
    // other's value.
    const double L = b.z[i + 1] - b.z[i], in = L > 2 * kTol ? kTol / L : 0;
    double top[3], bottom[3];
    d.m_cLineGJ[i]->GetMidNeiLi(top, in), d.m_cLineGJ[i]->GetMidNeiLi(bottom, 1 - in);
    b.mXia[i] = top[0], b.vXia[i] = top[1];
    b.mShang[i + 1] = bottom[0], b.vShang[i + 1] = bottom[1];
  }
  for (size_t i = 0; i < n; ++i) {
    const CFemNode* p = fem.FindNode(0, -b.z[i]);
    if (!p) return 0;
    b.u[i] = p->m_dDisp[0];
    double r[6] = {};
    if (b.support[i] != LiZhuZhiCheng::Free) fem.GetNodeZhiFanLi(p->m_nNumber, r);
    if (b.support[i] == LiZhuZhiCheng::Spring) r[0] = -b.k[i] * b.u[i];
    b.R[i] = r[0];
  }
  return 1;
}

int LiZhu_MaoGanZT(const CJPDTQ_MaoGan_Base* m, int stages, int s, int* on) {
  constexpr int kRows = CJPDTQ_MaoGan_Base::kMaxMaoGan;
  std::fill(on, on + kRows, 0);
  if (!m) return 0;
  const int rows = std::clamp(m->m_nMaoGanNum, 0, kRows);
  const bool all = stages <= 1 || s >= stages - 1;
  for (int r = 0; r < rows; ++r) on[r] = all;
  if (!all)
    for (int k = 0; k < s && k < CJPDTQ_MaoGan_Base::kMaxGongKuang; ++k)
      if (m->m_GongKuang[k].m_nType == 1) on[std::clamp(m->m_GongKuang[k].m_nMaoGanNo, 0, kRows - 1)] = 1;
  int n = 0;
  for (int r = 0; r < rows; ++r) n += on[r];
  return n;
}

int CJP_LiZhuJiSuan_TX::SetMaoGanZT(int s) {
  m_nMaoGanZT = LiZhu_MaoGanZT(m_pMaoGan, m_nStage, s, m_bMaoGanZT);
  return m_nMaoGanZT;
}

int CJP_LiZhuJiSuan_TX::JiSuan(int s) {
  CJPDTQ_MaoGan_Base* m = m_pMaoGan;
  if (!m || !m_pJiSuan || s < 0 || s >= kMaxStage) return 0;
  const CJP_LiZhu& c = m->m_LiZhu;
  const double H = c.m_fH1, Htot = c.m_fH1 + c.m_fHd, S = c.m_fJianJu;
  const int rows = std::clamp(m->m_nMaoGanNum, 0, kMaxRow);
  SetMaoGanZT(s);
  std::vector<CJP_KeyPoint> keys;
  m->FindKeyPoints(keys);
  std::vector<double> z;
  for (const CJP_KeyPoint& k : keys)
    if (k.m_fPos > -kTol && k.m_fPos < Htot + kTol) z.push_back(k.m_fPos);
  for (int i = 0; i < m_pJiSuan->m_nTYL && i < CJPDTQ_JiSuan_Base::kMaxTYL; ++i) {
    const double p = -m_pJiSuan->m_fTYL_Y[i];
    if (p > -kTol && p < Htot + kTol) z.push_back(p);
  }
  std::sort(z.begin(), z.end());
  // A chain of points each within kSameNode of the next is one node, at its first point.
  std::vector<double> nodes;
  for (size_t i = 0; i < z.size(); ++i)
    if (i == 0 || z[i] - z[i - 1] > kSameNode) nodes.push_back(z[i]);
  const size_t n = nodes.size();
  if (n < 2) return 0;
  CJP_LiZhuLiang& b = m_Stage[s];
  b = CJP_LiZhuLiang{};
  b.z = nodes;
  b.support.assign(n, LiZhuZhiCheng::Free), b.k.assign(n, 0), b.P.assign(n, 0);
  const double excavation = m->m_nGongKuangNum >= 1 ? m->m_GongKuang[s].m_fDepth : H;
  const int a = NodeAt(nodes, excavation);
  std::vector<int> rowNode(rows, -1);
  double zr = 0;
  for (int r = 0; r < rows; ++r) {
    zr += m->m_MaoGan[r].m_fJianJu;
    const int i = NodeAt(nodes, zr);
    if (i < 0 || i >= a || std::fabs(nodes[i] - zr) > kSameNode || !m_bMaoGanZT[r]) continue;
    rowNode[r] = i;
    if (m->IsTanXingMaoGan()) {
      b.support[i] = LiZhuZhiCheng::Spring, b.k[i] = m->m_MaoGan[r].m_fGangDu * 1000.0;
    } else {
      b.support[i] = LiZhuZhiCheng::Fixed;
    }
    b.P[i] = m->m_MaoGan[r].m_fYuJiaLi;
  }
  const bool soil = c.m_nMethod == 4;
  if (soil) FormSoilSprings(b, excavation);
  // The foot: free, hinged or fixed (or on its soil spring); on rigid or elastic anchors alone
  // a column without a second support must stand on its foot.
  LiZhuZhiCheng& foot = b.support[n - 1];
  if (!soil || c.m_nDiZhiCheng != 3)
    foot = c.m_nDiZhiCheng == 2 ? LiZhuZhiCheng::Clamped : c.m_nDiZhiCheng == 1 ? LiZhuZhiCheng::Fixed
                                                                               : LiZhuZhiCheng::Free;
  if (!soil && m_nMaoGanZT == 0) foot = LiZhuZhiCheng::Clamped;
  else if (!soil && m_nMaoGanZT == 1 && foot == LiZhuZhiCheng::Free) foot = LiZhuZhiCheng::Fixed;
  // Active pressure on the back pushes the column towards the pit (negative x), the passive
  // pressure in front below the excavation pushes it back.
  CJPDTQ_JiSuan_MaoGan* owner = m_pJiSuan;
  // With soil springs the ground below the embedment point resists through them, not as
  // pressure, and the water is counted down to it alone.
  const double passiveTo = soil ? H : Htot;
  // The stage's passive resultant is reported even where the combination leaves it out.
  const bool passive = owner && owner->Cal_BeiDong(static_cast<float>(excavation), static_cast<float>(passiveTo), m) &&
                       m_pJiSuan->m_bBeiDong;
  const double kp = passive ? m->m_fBeiDongZheJian : 0.0;
  // Per segment end: active and passive earth pressure (kPa) and the water on either side.
  struct Ends {
    double active[2], passive[2], back[2], face[2], seismic[2];
  };
  std::vector<Ends> load(n - 1);
  b.pa.assign(n, 0), b.pp.assign(n, 0), b.paXia.assign(n, 0), b.ppXia.assign(n, 0);
  for (size_t i = 0; i + 1 < n; ++i) {
    Ends& e = load[i];
    const float y[2] = {static_cast<float>(-nodes[i] - kTol), static_cast<float>(-nodes[i + 1] + kTol)};
    // Water is read just outside the segment, so a level at a node acts on the segment below it.
    const float w[2] = {static_cast<float>(-nodes[i] + kTol), static_cast<float>(-nodes[i + 1] - kTol)};
    const float zE = static_cast<float>(excavation), zC = static_cast<float>(passiveTo);
    for (int k = 0; k < 2; ++k) {
      e.active[k] = m_pJiSuan->Get_SigmaZ_TYL(y[k]), e.passive[k] = kp * m_pJiSuan->Get_SigmaZ_TYL_BD(y[k]);
      e.back[k] = owner ? owner->Get_pw(w[k], zE, zC, 1) : 0, e.face[k] = owner ? owner->Get_pw(w[k], zE, zC, 0) : 0;
      e.seismic[k] = owner ? owner->Get_SigmaZ_DZL(m, y[k]) : 0;
    }
    b.paXia[i] = e.active[0], b.pa[i + 1] = e.active[1];
    b.ppXia[i] = e.passive[0], b.pp[i + 1] = e.passive[1];
  }
  // The column's own inertia acts with the retained ground's push, towards the pit; it is
  // already per column.
  auto apply = [&](CJP_LiZhuLiang& beam, double kA, double kP, double kWB, double kWF, double kE) {
    beam.qTop.clear(), beam.qBottom.clear();
    for (const Ends& e : load) {
      beam.qTop.push_back(S * (kP * e.passive[0] - kA * e.active[0] + kWF * e.face[0] - kWB * e.back[0]) -
                          kE * e.seismic[0]);
      beam.qBottom.push_back(S * (kP * e.passive[1] - kA * e.active[1] + kWF * e.face[1] - kWB * e.back[1]) -
                             kE * e.seismic[1]);
    }
  };
  apply(b, 1, 1, 1, 1, 1);
  float A, Ix, Iy, J, Wx, Wy, E, fc, g;
  c.GetSectionPara(A, Ix, Iy, J, Wx, Wy);
  c.GetMtrlPara(E, fc, g);
  b.E = 1000.0 * E, b.A = A, b.I = Ix;
  if (!LiZhu_JiSuan(b)) return 0;
  // The soil reaction keeps the sign of the displacement (the subgrade law p = k·y in the beam's
  // axis): a column moving towards the pit shows a negative reaction, as its displacement does.
  b.soil.assign(n, 0);
  if (soil)
    for (size_t i = 0; i < n; ++i) b.soil[i] = b.coef[i] * b.u[i] * 1000.0;
  // Design values: the same beam under the combination's partial factors of each load.
  CJP_LiZhuLiang& d = m_Design[s];
  d = b;
  apply(d, m_pJiSuan->m_fFX_TuYaLi, m_pJiSuan->m_fXiShu_BeiDong, m_pJiSuan->m_fFX_ShuiYaLi,
        m_pJiSuan->m_fXiShu_MianShui, m_pJiSuan->m_fFX_DiZhen);
  if (!LiZhu_JiSuan(d)) return 0;
  // A rigid row's force is the jump of the shear across it, a spring's what it stretches plus its
  // pre-stress; a row the beam presses into the ground shows a negative force here, which the
  // design's maximum then ignores.
  for (int r = 0; r < rows; ++r)
    if (rowNode[r] >= 0) {
      const int i = rowNode[r];
      m_fGK_MaoGan_BZ[s][r] = m->IsTanXingMaoGan() ? b.R[i] + b.P[i] : b.vXia[i] - b.vShang[i];
    }
  return 1;
}

void CJP_LiZhuJiSuan_TX::FormSoilSprings(CJP_LiZhuLiang& b, double excavation) const {
  const CJP_LiZhu& c = m_pMaoGan->m_LiZhu;
  const size_t n = b.z.size();
  b.coef.assign(n, 0);
  const double H = c.m_fH1;
  const int f = NodeAt(b.z, H);
  if (f < 0 || f >= static_cast<int>(n) - 1) {
    tell_error(201, "Error in Form surport m_pStiff");
    return;
  }
  // The width the soil in front works over, never more than the columns' spacing.
  double b0 = c.m_nShape == 0 ? 0.9 * (1.5 * c.m_fD + 0.5) : 1.5 * c.m_fB + 0.5;
  b0 = std::min<double>(b0, c.m_fJianJu);
  std::vector<double> area(n, 0);
  for (size_t j = f; j + 1 < n; ++j) {
    const double L = b.z[j + 1] - b.z[j];
    area[j] += L * b0 / 2, area[j + 1] += L * b0 / 2;
  }
  // The coefficient grows from the excavation level when it is found automatically, else from
  // the embedment point on top of the given initial value.
  const double z0 = c.m_bAutoA ? b.z[f] - (H - excavation) : b.z[f];
  auto value = [&](int layer, double h) -> double {
    const CJP_TuCengLayer& l = m_pMaoGan->m_TuCeng_Down[layer];
    switch (l.m_nKangLiMethod) {
      case 0: return l.m_fM * h;
      case 1: return l.m_fCm * std::sqrt(std::max(h, 0.0));
      case 2: return l.m_fK;
      default: return 0;
    }
  };
  for (size_t j = f; j < n; ++j) {
    const double d = b.z[j] - H, h = b.z[j] - z0;
    const int up = m_pMaoGan->Get_TuCeng_ID_QianGu(static_cast<float>(d - kTol));
    const int down = m_pMaoGan->Get_TuCeng_ID_QianGu(static_cast<float>(d + kTol));
    double k = 0;
    if (up >= 0 && down >= 0) k = (value(up, h) + value(down, h)) / 2;
    else if (up >= 0 || down >= 0) k = value(std::max(up, down), h);
    if (!c.m_bAutoA) k += c.m_fA;
    b.coef[j] = k;
    b.support[j] = LiZhuZhiCheng::Spring, b.k[j] = k * area[j] * 1000.0;
  }
}

namespace {
template <class T>
std::vector<float> Floats(const T* a, size_t n, float k = 1) {
  std::vector<float> r(n);
  for (size_t i = 0; i < n; ++i) r[i] = k * static_cast<float>(a[i]);
  return r;
}
template <class T>
std::vector<float> Floats(const std::vector<T>& a, float k = 1) {
  return Floats(a.data(), a.size(), k);
}

// A stage's forces as the tables keep them: positions 0 at the top and negative below, moments
// positive stretching the face; values from above (1) and below (2) each point.
struct StageForces {
  std::vector<float> y, M1, M2, V1, V2;
};

StageForces FromBeam(const CJP_LiZhuLiang& b) {
  return {Floats(b.z, -1), Floats(b.mShang), Floats(b.mXia), Floats(b.vShang), Floats(b.vXia)};
}

// The fixed-point engine's depths and sense of bending are the opposite of the tables'.
StageForces FromJD(const CJP_LiZhuJiSuan_JD& jd, int s, bool design) {
  const size_t n = static_cast<size_t>(std::clamp(jd.m_nGK_Num[s], 0, CJP_LiZhuJiSuan_JD::kMaxPt));
  if (design)
    return {Floats(jd.m_fGK_Z[s], n, -1), Floats(jd.m_fGK_M_Shang_SJ[s], n, -1), Floats(jd.m_fGK_M_Xia_SJ[s], n, -1),
            Floats(jd.m_fGK_V_Shang_SJ[s], n, -1), Floats(jd.m_fGK_V_Xia_SJ[s], n, -1)};
  return {Floats(jd.m_fGK_Z[s], n, -1), Floats(jd.m_fGK_M_Shang_BZ[s], n, -1), Floats(jd.m_fGK_M_Xia_BZ[s], n, -1),
          Floats(jd.m_fGK_V_Shang_BZ[s], n, -1), Floats(jd.m_fGK_V_Xia_BZ[s], n, -1)};
}

// Folds a shown stage into a combination's table of n points, point by point.
void Fold(CJP_NeiLiDian* t, int count, const StageForces& f) {
  if (!t) return;
  const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), f.y.size());
  for (size_t i = 0; i < n; ++i) {
    // The ends of the column have one side only; inside, the mean moment and the larger shear.
    const float M = i == 0 ? f.M2[i] : i + 1 == f.y.size() ? f.M1[i] : (f.M1[i] + f.M2[i]) / 2;
    const float V = i == 0 ? f.V2[i] : i + 1 == f.y.size() ? f.V1[i] : std::fabs(f.V2[i]) > std::fabs(f.V1[i]) ? f.V2[i] : f.V1[i];
    CJP_NeiLiDian& p = t[i];
    p.fY = f.y[i];
    if (M > -0.00001f) p.fMMax = std::max(p.fMMax, M);
    else p.fMMin = std::min(p.fMMin, M);
    if (V > -0.00001f) p.fVMax = std::max(p.fVMax, V);
    else p.fVMin = std::min(p.fVMin, V);
  }
}

// The combination's tables of n points, all zero, in place of what the slot held.
void NewTables(CJPDTQ_JiSuan_MaoGan& j, int slot, int n) {
  delete[] j.m_pNeiLiBZ[slot], delete[] j.m_pNeiLiSJ[slot];
  j.m_pNeiLiBZ[slot] = new CJP_NeiLiDian[static_cast<size_t>(std::max(n, 0))]();
  j.m_pNeiLiSJ[slot] = new CJP_NeiLiDian[static_cast<size_t>(std::max(n, 0))]();
  j.m_nNeiLiDianZuHe[slot] = n;
}

void DrawStage(CJPDTQ_JiSuan_MaoGan& j, CJPDTQ_MaoGan_Base* m, int slot, int s, int stages) {
  if (!j.m_pSGT) return;
  const CString caption = stages == 1 ? CString("内力计算结果") : CStringFormat("第 %d步开挖时内力计算结果", s + 1);
  j.Draw_TuYaLi_Tu(m, slot, s, caption.GetString());
  j.Draw_NeiLi(m, slot, s, caption.GetString());
}

// The envelope over the shown stages, characteristic and design values side by side, and its
// diagram when the combination has more than one stage.
void Envelope(CJPDTQ_JiSuan_MaoGan& j, CJPDTQ_MaoGan_Base* m, int slot, int stages) {
  if (j.m_BaoLuo.size() <= static_cast<size_t>(slot)) j.m_BaoLuo.resize(static_cast<size_t>(slot) + 1);
  std::vector<JP_EnvelopeRow>& env = j.m_BaoLuo[static_cast<size_t>(slot)];
  const CJP_NeiLiDian *bz = j.m_pNeiLiBZ[slot], *sj = j.m_pNeiLiSJ[slot];
  env.assign(bz ? static_cast<size_t>(std::max(j.m_nNeiLiDianZuHe[slot], 0)) : 0, {});
  for (size_t i = 0; i < env.size(); ++i) {
    const CJP_NeiLiDian& k = bz[i];
    const CJP_NeiLiDian& d = sj ? sj[i] : k;
    env[i].h = k.fY;
    const float V[4] = {k.fVMax, d.fVMax, k.fVMin, d.fVMin}, M[4] = {k.fMMax, d.fMMax, k.fMMin, d.fMMin};
    std::copy(V, V + 4, env[i].V), std::copy(M, M + 4, env[i].M);
  }
  if (j.m_pSGT && stages > 1) j.Draw_NeiLi_BaoLuo(m, slot, "");
}

// A shown stage's paragraph: the rows' forces raise the item's slots of the combination, then
// the extremes, the anchor forces and the table of points (u, soil: displacement m and soil
// reaction kPa of the frame methods, null for the fixed points).
void WriteStage(CJPDTQ_JiSuan_MaoGan& j, const CJPDTQ_MaoGan_Base* m, CRTF* rtf, int s, const StageForces& f,
                const std::vector<double>& force, const std::vector<float>* u, const std::vector<float>* soil,
                const float (&passive)[4]) {
  const size_t n = f.y.size();
  const bool frame = u != nullptr, springs = soil != nullptr && m->m_LiZhu.m_nMethod == 4;
  // The anchor design takes a pressed row as carrying nothing, and a frame row at least its
  // pre-stress; each combination's slot keeps the largest over the stages.
  const int slot = std::clamp(j.m_nCurGK, 0, CJPDTQ_JiSuan_MaoGan::kMaxZuHe - 1);
  auto* item = dynamic_cast<CJPDTQ_MaoGan_Base*>(j.m_pJPDTQ);
  for (size_t k = 0; k < force.size(); ++k) {
    float F = std::max(0.0f, static_cast<float>(force[k]));
    const float P = m->m_MaoGan[k].m_fYuJiaLi;
    if (frame && std::fabs(P) > 0.00001f && F < P) F = P;
    if (item) item->m_MaoGan[k].m_fForce[slot] = std::max(item->m_MaoGan[k].m_fForce[slot], F);
  }
  if (!rtf || n == 0) return;
  const float depth = m->m_nGongKuangNum < 1 ? m->m_LiZhu.m_fH1 : m->m_GongKuang[s].m_fDepth;
  rtf->InsertText("  (%d) 当前计算工况的开挖深度：%.3f\n", s / 2 + 1, depth);
  const float Ep = passive[0], Epx = passive[1], Epy = passive[2], Zy = passive[3];
  if (j.m_bZH_DiZhen && Ep > 0.00001f) {
    rtf->InsertText("    按朗肯公式计算被动岩土压力：\n");
    rtf->InsertText("    Ep=%.3f(kN) Epx=%.3f(kN) Epy=%.3f(kN) 作用点高度Zy=%.3f(m)\n", Ep, Epx, Epy, Zy);
    const float k = m->m_fBeiDongZheJian;
    if (std::fabs(k - 1) > 0.00001f) {
      rtf->InsertText("    折减系数为%.3f，折减后被动岩土压力：\n", k);
      rtf->InsertText("    Ep=%.3f(kN) Epx=%.3f(kN) Epy=%.3f(kN)\n", k * Ep, k * Epx, k * Epy);
    }
    rtf->InsertText("    被动岩土压力分布见左侧结果图。\n\n");
  }
  float Mmax = f.M1[0], Mmin = f.M1[0], V = f.V1[0], U = frame ? (*u)[0] : 0;
  float yMax = f.y[0], yMin = f.y[0], yV = f.y[0], yU = f.y[0];
  for (size_t i = 0; i < n; ++i)
    for (int side = 0; side < 2; ++side) {
      const float M = side ? f.M2[i] : f.M1[i], v = side ? f.V2[i] : f.V1[i];
      if (M > Mmax) Mmax = M, yMax = f.y[i];
      if (M < Mmin) Mmin = M, yMin = f.y[i];
      if (std::fabs(v) > std::fabs(V)) V = v, yV = f.y[i];
      if (frame && std::fabs((*u)[i]) > std::fabs(U)) U = (*u)[i], yU = f.y[i];
    }
  if (springs) {
    static const char* const kMethods[] = {"m 法", "C 法", "K 法"};
    for (int i = 0; i < std::clamp(m->m_nTuCengNum_Down, 0, CJPDTQ_Base::kMaxJPTuCeng); ++i) {
      const int k = m->m_TuCeng_Down[i].m_nKangLiMethod;
      rtf->InsertText("    第%d嵌固段地层计算方法: %s\n", i + 1, k >= 0 && k <= 2 ? kMethods[k] : "");
    }
  }
  rtf->InsertText("    背侧——为挡土侧；面侧——为非挡土侧。\n");
  rtf->InsertText("    背侧最大弯矩(标准值) = %.3f(kN-m) 距离桩顶 %.3f(m)\n", std::fabs(Mmin), -yMin);
  rtf->InsertText("    面侧最大弯矩(标准值) = %.3f(kN-m) 距离桩顶 %.3f(m)\n", Mmax, -yMax);
  rtf->InsertText("    最 大  剪 力(标准值) = %.3f(kN)   距离桩顶 %.3f(m)\n", std::fabs(V), -yV);
  if (frame) rtf->InsertText("    最 大  位 移         = %.0f(mm)   距离桩顶 %.3f(m)\n", 1000 * U, -yU);
  if (!force.empty()) rtf->InsertText("\n    注意：锚杆设计时，当锚杆(索)受压，即水平拉力为负情况，水平拉力取为0。\n");
  float d = 0;
  for (size_t k = 0; k < force.size(); ++k) {
    d += m->m_MaoGan[k].m_fJianJu;
    rtf->InsertText("    第%d道锚杆(索)水平拉力 = %.3f(kN)  距离桩顶%.3f(m)\n", static_cast<int>(k) + 1, force[k], d);
  }
  rtf->InsertText("\n");
  if (springs) {
    rtf->InsertText("    点号    距顶距离   弯矩(标准值)   剪力(标准值)  位移     土反力\n");
    rtf->InsertText("              (m)         (kN-m)          (kN)      (mm)      (kPa)\n");
  } else if (frame) {
    rtf->InsertText("    点号    距顶距离   弯矩(标准值)   剪力(标准值)  位移\n");
    rtf->InsertText("              (m)         (kN-m)          (kN)      (mm)\n");
  } else {
    rtf->InsertText("    点号   距顶距离   弯矩(标准值)   剪力(标准值)\n");
    rtf->InsertText("             (m)         (kN-m)         (kN)\n");
  }
  for (size_t i = 0; i < n; ++i) {
    const bool first = i == 0, last = i + 1 == n;
    const float M = first ? f.M2[i] : last ? f.M1[i] : (f.M1[i] + f.M2[i]) / 2;
    const float v = first ? f.V2[i] : last ? f.V1[i] : std::fabs(f.V2[i]) > std::fabs(f.V1[i]) ? f.V2[i] : f.V1[i];
    // A printed moment is positive stretching the back.
    const int row = static_cast<int>(i) + 1;
    if (springs)
      rtf->InsertText("   %4d %10.3f   %10.3f     %10.3f %10.2f %8.3f\n", row, std::fabs(f.y[i]), -M, v,
                      1000 * (*u)[i], last ? 0.0f : (*soil)[i]);
    else if (frame)
      rtf->InsertText("   %4d %10.3f   %10.3f     %10.3f %10.2f\n", row, std::fabs(f.y[i]), -M, v, 1000 * (*u)[i]);
    else
      rtf->InsertText("   %4d %10.3f   %10.3f   %10.3f\n", row, std::fabs(f.y[i]), -M, v);
  }
  rtf->InsertText("\n");
}

int Rows(const CJPDTQ_MaoGan_Base* m) { return std::clamp(m->m_nMaoGanNum, 0, CJP_LiZhuJiSuan_TX::kMaxRow); }
int Stages(const CJPDTQ_MaoGan_Base* m) { return std::clamp(m->m_nGongKuangNum, 1, CJP_LiZhuJiSuan_TX::kMaxStage); }
bool Shown(const CJPDTQ_MaoGan_Base* m, int s) { return m->m_nGongKuangNum < 1 || m->m_GongKuang[s].m_nType == 0; }
}  // namespace

CJPDTQ_JiSuan_MaoGan::CJPDTQ_JiSuan_MaoGan() = default;

CJPDTQ_JiSuan_MaoGan::~CJPDTQ_JiSuan_MaoGan() {
  // A frame model or engine is left here only by a stage that failed.
  delete m_pLiZhuFem;
  delete m_pLiZhuJD;
  FreeTables();
}

void CJPDTQ_JiSuan_MaoGan::FreeTables() {
  delete[] m_pPeiJinBaoLuo;
  m_pPeiJinBaoLuo = nullptr;
  for (int k = 0; k < kMaxZuHe; ++k) {
    delete[] m_pNeiLiBZ[k], delete[] m_pNeiLiSJ[k];
    m_pNeiLiBZ[k] = m_pNeiLiSJ[k] = nullptr;
  }
}

int CJPDTQ_JiSuan_MaoGan::NeiLi_JiSuan(CJPDTQ_MaoGan_Base* m, CRTF* rtf) {
  if (!m) return 0;
  const int method = m->m_LiZhu.m_nMethod;
  if (method < 0 || method > 4) return Fail("立柱计算方法\"%d\"的计算尚未提供。", method);
  // The static methods work on the anchors as fixed points, the others on the column as a beam.
  if (method == 0 || method == 1) {
    NeiLi_JiSuan_JD(m, rtf);
    return 1;
  }
  return NeiLi_JiSuan_TX(m, rtf);
}

int CJPDTQ_JiSuan_MaoGan::NeiLi_JiSuan_TX(CJPDTQ_MaoGan_Base* m, CRTF* rtf) {
  if (!m) return 0;
  delete m_pLiZhuFem;
  m_pLiZhuFem = new CJP_LiZhuJiSuan_TX;
  CJP_LiZhuJiSuan_TX& tx = *m_pLiZhuFem;
  const int stages = Stages(m);
  tx.m_pJiSuan = this, tx.m_pMaoGan = m, tx.m_nStage = stages;
  const int slot = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  for (int s = 0; s < stages; ++s) {
    m_fKaiWaShenDu = m->m_nGongKuangNum >= 1 ? m->m_GongKuang[s].m_fDepth : m->m_LiZhu.m_fH1;
    if (!tx.JiSuan(s)) return Fail("第%d步开挖时立柱无法计算。", s + 1);
    m_nNeiLiDian = static_cast<int>(tx.m_Stage[s].z.size());
    if (s == 0) NewTables(*this, slot, m_nNeiLiDian);
    if (!Shown(m, s)) continue;
    Write_NeiLi(s, m, rtf);
    Get_NeiLi_SJ(s, m);
    DrawStage(*this, m, slot, s, stages);
  }
  // Without stages the column's own seismic force is drawn beside its diagrams.
  if (m_pSGT && !m->m_bKaoLvGongKuang)
    Draw_DiZhenLi_Tu(m_pSGT, m, slot, static_cast<float>(stages / 2) * 22000 + 12000, 0);
  Envelope(*this, m, slot, stages);
  delete m_pLiZhuFem;
  m_pLiZhuFem = nullptr;
  return 1;
}

int CJPDTQ_JiSuan_MaoGan::NeiLi_JiSuan_JD(CJPDTQ_MaoGan_Base* m, CRTF* rtf) {
  if (!m) return 1;
  delete m_pLiZhuJD;
  m_pLiZhuJD = new CJP_LiZhuJiSuan_JD;
  CJP_LiZhuJiSuan_JD& jd = *m_pLiZhuJD;
  jd.m_pJiSuan = this, jd.m_pMaoGan = m;
  jd.Ini_Data();
  jd.m_pRTF = rtf;
  const int stages = Stages(m);
  const int slot = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  for (int s = 0; s < stages; ++s) {
    m_fKaiWaShenDu = m->m_nGongKuangNum >= 1 ? m->m_GongKuang[s].m_fDepth : m->m_LiZhu.m_fH1 - m->m_fMaiShen;
    jd.JiSuan(s);
    m_nNeiLiDian = jd.m_nGK_Num[s];
    if (s == 0) NewTables(*this, slot, m_nNeiLiDian);
    if (!Shown(m, s)) continue;
    Write_NeiLi_JD(s, m, rtf);
    Get_NeiLi_SJ(s, m);
    DrawStage(*this, m, slot, s, stages);
  }
  Envelope(*this, m, slot, stages);
  delete m_pLiZhuJD;
  m_pLiZhuJD = nullptr;
  return 1;
}

void CJPDTQ_JiSuan_MaoGan::Get_NeiLi_SJ(int s, CJPDTQ_MaoGan_Base* m) {
  if (!m || s < 0 || s >= CJP_LiZhuJiSuan_TX::kMaxStage) return;
  const int slot = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  const int method = m->m_LiZhu.m_nMethod;
  if ((method == 0 || method == 1) && m_pLiZhuJD)
    Fold(m_pNeiLiSJ[slot], m_nNeiLiDianZuHe[slot], FromJD(*m_pLiZhuJD, s, true));
  else if (method != 0 && method != 1 && m_pLiZhuFem)
    Fold(m_pNeiLiSJ[slot], m_nNeiLiDianZuHe[slot], FromBeam(m_pLiZhuFem->m_Design[s]));
}

void CJPDTQ_JiSuan_MaoGan::Write_NeiLi(int s, CJPDTQ_MaoGan_Base* m, CRTF* rtf) {
  if (!m || !m_pLiZhuFem || s < 0 || s >= CJP_LiZhuJiSuan_TX::kMaxStage) return;
  const CJP_LiZhuJiSuan_TX& tx = *m_pLiZhuFem;
  const StageForces f = FromBeam(tx.m_Stage[s]);
  const int slot = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  Fold(m_pNeiLiBZ[slot], m_nNeiLiDianZuHe[slot], f);
  std::vector<double> force(static_cast<size_t>(Rows(m)));
  for (size_t r = 0; r < force.size(); ++r) force[r] = tx.m_fGK_MaoGan_BZ[s][r];
  const std::vector<float> u = Floats(tx.m_Stage[s].u), soil = Floats(tx.m_Stage[s].soil);
  // The beam methods report the base's passive resultant.
  const float passive[4] = {m_fEp, m_fEpx, m_fEpy, m_fZy_BD};
  WriteStage(*this, m, rtf, s, f, force, &u, &soil, passive);
}

void CJPDTQ_JiSuan_MaoGan::Write_NeiLi_JD(int s, CJPDTQ_MaoGan_Base* m, CRTF* rtf) {
  if (!m || !m_pLiZhuJD || s < 0 || s >= CJP_LiZhuJiSuan_JD::kMaxStage) return;
  const CJP_LiZhuJiSuan_JD& jd = *m_pLiZhuJD;
  const StageForces f = FromJD(jd, s, false);
  const int slot = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  Fold(m_pNeiLiBZ[slot], m_nNeiLiDianZuHe[slot], f);
  std::vector<double> force(static_cast<size_t>(Rows(m)));
  for (size_t r = 0; r < force.size(); ++r) force[r] = jd.m_fGK_MaoGan_BZ[s][r];
  // The fixed-point engine keeps its own passive resultant.
  const float passive[4] = {jd.m_fEp, jd.m_fEpx, jd.m_fEpy, jd.m_fZy_BD};
  WriteStage(*this, m, rtf, s, f, force, nullptr, nullptr, passive);
}
int CJPDTQ_JiSuan_MaoGan::TouYing_TuYaLiFenBu() {
  // The distribution carries the resultant Ea along its line of action; the column takes only
  // its horizontal part, sin(arctan(Ex/Ey)) = Ex/Ea.
  const float ey = std::fabs(m_fEy) < 0.00001f ? 0.00001f : m_fEy;
  const float k = std::sin(std::atan(m_fEx / ey));
  for (int i = 0; i < std::clamp(m_nTYL, 0, kMaxTYL); ++i) m_fTYL_Shang[i] *= k, m_fTYL_Xia[i] *= k;
  if (m_pJPDTQ && m_pJPDTQ->IsMaoGanDTQ()) OutWater_JiSuanNeiLi_JP();
  return 1;
}

float CJPDTQ_JiSuan_MaoGan::Get_SigmaZ_DZL(const CJPDTQ_MaoGan_Base* m, float y) const {
  if (!m || !m_bZH_DiZhen || m->m_nLieDu == 0 || m->m_bKaoLvGongKuang) return 0;
  const CJP_LiZhu& c = m->m_LiZhu;
  const CDiZhenPara& d = m->m_DiZhen;
  const float H = c.m_fH1, xi = d.Get_FenBuXiShu(H + y, H, 0, -1.0f);
  return d.m_fZhongYao * d.m_fCz * d.GetKh() * xi * c.m_fGama * c.GetArea() * m->m_fDiZhenTiaoZheng;
}


int CJPDTQ_JiSuan_MaoGan::ToFoot(CJPDTQ_Base* m, float& x, float& y) const {
  auto* a = dynamic_cast<CJPDTQ_MaoGan_Base*>(m);
  if (!a || (a->m_nType != 14 && a->m_nType != 15) || a->m_LiZhu.m_nMethod == 4) return 0;
  float xs[40], ys[40];
  a->GetQiangJiaoDian(xs, ys);
  x = xs[3], y = ys[3];
  return 1;
}

int CJPDTQ_JiSuan_MaoGan::Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta,
                                        float& fai, float& delta, float& q, float& c, float& deltaR, float& sita,
                                        float& xh, float& yh, float& r1, float& r2) {
  const int ok = CJPDTQ_JiSuan_Base::Pre_Cal_TuYaLi(m, h, H, gama, alfa, beta, fai, delta, q, c, deltaR, sita, xh,
                                                      yh, r1, r2);
  if (ToFoot(m, xh, yh)) {
    H = std::fabs(yh);
    m->GetZhiBiao(H, c, fai, gama, 0);
  }
  return ok;
}

int CJPDTQ_JiSuan_MaoGan::Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& B, float& eps, float& eps2,
                                        float& delta, float& xh, float& yh, float& xb, float& yb) {
  const int ok = CJPDTQ_JiSuan_Base::Pre_Cal_TuYaLi(m, h, H, B, eps, eps2, delta, xh, yh, xb, yb);
  if (ToFoot(m, xh, yh)) H = std::fabs(yh - yb);
  return ok;
}

int CJPDTQ_JiSuan_MaoGan::Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa,
                                            float& beta, float& fai, float& delta, float& q, float& c, float& xh,
                                            float& yh, float& xb, float& yb) {
  const int ok =
      CJPDTQ_JiSuan_Base::Pre_Cal_YanShiYaLi(m, h, H, gama, alfa, beta, fai, delta, q, c, xh, yh, xb, yb);
  if (ToFoot(m, xh, yh)) H = std::fabs(yh);
  m->UsingWQJGM(c, fai, H);
  return ok;
}

int CJPDTQ_JiSuan_MaoGan::Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float& sitaS, float& cS, float& faiS, float& G,
                                            float& L, float& a) {
  CJPDTQ_JiSuan_Base::Pre_Cal_YanShiYaLi(m, sitaS, cS, faiS, G, L, a);
  return 1;
}

int CJPDTQ_JiSuan_MaoGan::Cal_BeiDong(float zE, float zC, CJPDTQ_MaoGan_Base* m) {
  m_fEp = m_fEpx = m_fEpy = m_fZy_BD = 0, m_nTYL_BD = 0;
  if (!m || zC - zE < kTol) return 0;
  std::unique_ptr<CJPDTQ_Base> c(m->NewDrawingCopy());
  FormJSModal_BeiDong(c.get(), zE);
  c->ResetSoilSlope();
  CJPDTQ_TuYaLi_LangKen& e = m_LangKen_BeiDong;
  e.Ini_Result();
  e.m_fH = zC, e.m_fJXQB_X = 0, e.m_bBeiDong = 1;
  m_fEp = e.Js_TuYaLi1(c.get(), zC, 0, m_fZy_BD);
  m_fEpx = e.m_fEx, m_fEpy = e.m_fEy, m_fXa_BD = e.m_fJXQB_X;
  m_nTYL_BD = std::clamp(e.m_nKeyNum, 0, kMaxTYL);
  for (int i = 0; i < m_nTYL_BD; ++i)
    m_fTYL_BD_Y[i] = -e.m_fKeyY[i], m_fTYL_BD_Shang[i] = e.m_fP_Shang[i], m_fTYL_BD_Xia[i] = e.m_fP_Xia[i];
  return m_nTYL_BD > 1;
}

