// The pile-row and plate-rib walls' column on its anchors: the frame engine and the
// anchored walls' internal forces stage by stage.
#include "murus/jpjs_paizhuang.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "codebook/material.h"
#include "drawkit3d/messages.h"
#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "meshx/ele_beam2d.h"
#include "mfc/cstring.h"
#include "drawkit3d/rtf.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_lizhu_jd.h"
#include "float_lists.h"

namespace {
constexpr double kTol = 0.00001;
// Nodes closer than this are one node of the beam, and an anchor row lies at a node (m).
constexpr double kSameNode = 0.001;

// The array of a stage in place of what it held: n entries, all zero; null when out of memory.
bool Renew(double*& a, int n) {
  delete[] a;
  a = new (std::nothrow) double[static_cast<size_t>(std::max(n, 1))]();
  return a != nullptr;
}
}  // namespace

CJP_LiZhuJiSuan_TX::CJP_LiZhuJiSuan_TX() = default;

CJP_LiZhuJiSuan_TX::~CJP_LiZhuJiSuan_TX() {
  delete[] m_pStiff;
  for (double** arrays :
       {m_pGK_Y, m_pGK_WeiYi_Shang, m_pGK_M_Shang_BZ, m_pGK_V_Shang_BZ, m_pGK_WeiYi_Xia, m_pGK_M_Xia_BZ, m_pGK_V_Xia_BZ,
        m_pGK_TuFanLi, m_pGK_M_Shang_SJ, m_pGK_V_Shang_SJ, m_pGK_M_Xia_SJ, m_pGK_V_Xia_SJ, m_pGK_ZD_Shang, m_pGK_ZD_Xia,
        m_pGK_BD_Shang, m_pGK_BD_Xia, m_pGK_Jing_Shang, m_pGK_Jing_Xia})
    for (int s = 0; s < kMaxStage; ++s) delete[] arrays[s];
  // The library's model goes before its input model.
  Clear();
  m_pEasyData = nullptr;
}

int CJP_LiZhuJiSuan_TX::Compare_Node(const CFemNode* a, const CFemNode* b) {
  constexpr double t = 0.001;
  if (std::fabs(b->m_dX - a->m_dX) < t && std::fabs(b->m_dY - a->m_dY) < t) return 0;
  if (a->m_dX > b->m_dX + t || (std::fabs(a->m_dX - b->m_dX) < t / 10 && a->m_dY > b->m_dY + t)) return -1;
  return 1;
}

int CJP_LiZhuJiSuan_TX::Compare_Element(const CFemElement* a, const CFemElement* b) {
  const int na = a->GetNodeNumberCount(), nb = b->GetNodeNumberCount();
  if (na != nb) return na > nb ? 1 : -1;
  for (int i = 0; i < na; ++i)
    if (a->GetNodeNumber(i) != b->GetNodeNumber(i)) return a->GetNodeNumber(i) > b->GetNodeNumber(i) ? 1 : -1;
  return 0;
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
  const int stages = m_pMaoGan ? std::clamp(m_pMaoGan->m_nGongKuangNum, 1, kMaxStage) : 1;
  m_nMaoGanZT = LiZhu_MaoGanZT(m_pMaoGan, stages, s, m_bMaoGanZT);
  return m_nMaoGanZT;
}

double CJP_LiZhuJiSuan_TX::Excavation(int s) const {
  const CJPDTQ_MaoGan_Base* m = m_pMaoGan;
  return m->m_nGongKuangNum >= 1 ? m->m_GongKuang[std::clamp(s, 0, kMaxStage - 1)].m_fDepth : m->m_LiZhu.m_fH1;
}

int CJP_LiZhuJiSuan_TX::Get_Node_Index(double x) const {
  for (int i = 0; i < m_nNode; ++i)
    if (m_pStiff[i].fDepth > x + kTol) return i - 1;
  return -1;
}

int CJP_LiZhuJiSuan_TX::ExcavationNode(int s) const {
  // A stage dug to the column foot or below has every node above its level.
  const double e = Excavation(s);
  return e + kTol >= m_pStiff[m_nNode - 1].fDepth ? m_nNode - 1 : Get_Node_Index(e);
}

int CJP_LiZhuJiSuan_TX::Find_MaoGan_Index(double x) const {
  const CJPDTQ_MaoGan_Base* m = m_pMaoGan;
  double d = 0;
  for (int r = 0; r < std::clamp(m->m_nMaoGanNum, 0, kMaxRow); ++r) {
    d += m->m_MaoGan[r].m_fJianJu;
    if (std::fabs(d - x) < kSameNode) return r;
  }
  return -1;
}

const CJP_MaoGanItem* CJP_LiZhuJiSuan_TX::Find_MaoGan(double x) const {
  const int r = Find_MaoGan_Index(x);
  return r < 0 ? nullptr : &m_pMaoGan->m_MaoGan[r];
}

int CJP_LiZhuJiSuan_TX::JiSuan(int s) {
  if (!m_pMaoGan || !m_pJiSuan || s < 0 || s >= kMaxStage) return 0;
  m_pEasyData = nullptr;
  Clear();
  Init();
  // Nodes in the order of the column from its top down, elements by their nodes.
  delete m_pNodeTree, m_pNodeTree = new NodeSet(CFemNodeXYLess{&Compare_Node});
  delete m_pEleTree, m_pEleTree = new EleSet(CFemEleNodesLess{&Compare_Element});
  m_nGongKuang = s;
  if (!FormFemData(s)) return 0;
  SetMaoGanZT(s);
  m_nLoadCaseNum = kCases;
  // A model the library could not build is not solved.
  if (FillFemData() != 1) return 0;
  if (Calculate() != 1) return 0;
  Get_Result(s);
  return 1;
}

int CJP_LiZhuJiSuan_TX::FormFemData(int s) {
  std::vector<CJP_KeyPoint> keys;
  m_pJiSuan->FindKeyPoints(keys);
  std::vector<double> nodes;
  for (const CJP_KeyPoint& k : keys) nodes.push_back(k.m_fPos);
  if (nodes.size() < 2) return 0;
  m_nNode = static_cast<int>(nodes.size());
  delete[] m_pStiff;
  m_pStiff = new (std::nothrow) CJP_LiZhuStiff[nodes.size()];
  if (!m_pStiff) return 0;
  for (int i = 0; i < m_nNode; ++i) m_pStiff[i].fDepth = nodes[static_cast<size_t>(i)];
  m_FemData.Clear();
  m_FemData.Init();
  if (!AddNodes() || !AddLines() || !AddLineGouJian() || !AddLineLoads(s)) return 0;
  m_pEasyData = &m_FemData;
  return 1;
}

void CJP_LiZhuJiSuan_TX::Form_SoilSpring() {
  const CJP_LiZhu& c = m_pMaoGan->m_LiZhu;
  const int n = m_nNode;
  const double H = c.m_fH1;
  const int f = Get_Node_Index(H);
  // Without ground below the embedment point no spring gets any area.
  if (f < 0 || f >= n - 1) tell_error(201, "Error in Form surport m_pStiff");
  if (f < 0) return;
  for (int i = 0; i < n; ++i) m_pStiff[i].fStiff = m_pStiff[i].fArea = m_pStiff[i].fCoef = 0;
  // The width the soil in front works over, never more than the columns' spacing.
  double b0 = c.m_nShape == 0 ? 0.9 * (1.5 * c.m_fD + 0.5) : 1.5 * c.m_fB + 0.5;
  b0 = std::min<double>(b0, c.m_fJianJu);
  m_fB0 = b0;
  for (int j = f; j + 1 < n; ++j) {
    const double L = m_pStiff[j + 1].fDepth - m_pStiff[j].fDepth;
    m_pStiff[j].fArea += L * b0 / 2, m_pStiff[j + 1].fArea += L * b0 / 2;
  }
  // The coefficient grows from the excavation level when it is found automatically, else from
  // the embedment point on top of the given initial value.
  const double z0 = c.m_bAutoA ? m_pStiff[f].fDepth - (H - Excavation(m_nGongKuang)) : m_pStiff[f].fDepth;
  for (int j = f; j < n; ++j) {
    const double d = m_pStiff[j].fDepth - H;
    const int up = m_pMaoGan->Get_TuCeng_ID_QianGu(static_cast<float>(d - kTol));
    const int down = m_pMaoGan->Get_TuCeng_ID_QianGu(static_cast<float>(d + kTol));
    const CJP_TuCengLayer* L = m_pMaoGan->m_TuCeng_Down;
    if (up >= 0 && down >= 0) Cal_SoilCoef(j, z0, &L[up], &L[down]);
    else if (up >= 0 || down >= 0) Cal_SoilCoef(j, z0, &L[std::max(up, down)], nullptr);
    if (!c.m_bAutoA) m_pStiff[j].fCoef += c.m_fA;
    m_pStiff[j].fStiff = m_pStiff[j].fCoef * m_pStiff[j].fArea * 1000.0;
  }
}

int CJP_LiZhuJiSuan_TX::Cal_SoilCoef(int j, double z0, const CJP_TuCengLayer* a, const CJP_TuCengLayer* b) {
  const double h = m_pStiff[j].fDepth - z0;
  auto value = [h](const CJP_TuCengLayer& l) -> double {
    switch (l.m_nKangLiMethod) {
      case 0: return l.m_fM * h;
      case 1: return l.m_fCm * std::sqrt(std::max(h, 0.0));
      case 2: return l.m_fK;
      default: return 0;
    }
  };
  if (!a) return 0;
  m_pStiff[j].fCoef = b ? (value(*a) + value(*b)) / 2 : value(*a);
  return 1;
}

int CJP_LiZhuJiSuan_TX::AddNodes() {
  const CJPDTQ_MaoGan_Base* m = m_pMaoGan;
  const CJP_LiZhu& c = m->m_LiZhu;
  const bool soil = c.m_nMethod == 4;
  if (soil) Form_SoilSpring();
  SetMaoGanZT(m_nGongKuang);
  const int n = m_nNode, a = ExcavationNode(m_nGongKuang), b = Get_Node_Index(c.m_fH1);
  for (int i = 0; i < n; ++i) {
    auto* p = new (std::nothrow) CJsNode;
    if (!p) return 0;
    p->m_nID = i + 1, p->m_fx = 0, p->m_fy = -m_pStiff[i].fDepth, p->m_fAngle = 0;
    const int r = i < a ? Find_MaoGan_Index(m_pStiff[i].fDepth) : -1;
    if (r >= 0 && m_bMaoGanZT[r]) {
      const CJP_MaoGanItem& row = m->m_MaoGan[r];
      if (m->IsTanXingMaoGan()) p->m_eYS[0] = 1, p->m_fYSValue[0] = row.m_fGangDu * 1000.0;
      else p->m_eYS[0] = 2;
      if (std::fabs(row.m_fYuJiaLi) > kTol) {
        auto* f = new (std::nothrow) CJsNodeLoad;
        if (!f) return (delete p), 0;
        f->m_nGongKuangHao = kYuJiaLi, f->m_fP[0] = row.m_fYuJiaLi;
        p->m_cLoad.push_back(f);
      }
    }
    if (soil && b >= 0 && i >= b) p->m_eYS[0] = 1, p->m_fYSValue[0] = m_pStiff[i].fStiff;
    if (i + 1 == n) {
      // The foot: free, hinged or fixed (or on its soil spring); on rigid or elastic anchors
      // alone a column without a second support must stand on its foot. The foot always
      // carries the column's own axis.
      int foot = soil && c.m_nDiZhiCheng == 3 ? 3 : c.m_nDiZhiCheng == 2 ? 2 : c.m_nDiZhiCheng == 1 ? 1 : 0;
      if (!soil && m_nMaoGanZT == 0) foot = 2;
      else if (!soil && m_nMaoGanZT == 1 && foot == 0) foot = 1;
      p->m_eYS[1] = 2;
      if (foot == 1 || foot == 2) p->m_eYS[0] = 2;
      if (foot == 2) p->m_eYS[2] = 2;
      if (foot == 0 && !soil) p->m_eYS[0] = 0;
      if (foot == 0 && soil) p->m_eYS[0] = 0, p->m_fYSValue[0] = 0;
    }
    m_FemData.m_cNode.push_back(p);
  }
  return 1;
}

int CJP_LiZhuJiSuan_TX::AddLines() {
  for (int i = 0; i + 1 < m_nNode; ++i) {
    auto* l = new (std::nothrow) CJsLine;
    if (!l) return 0;
    l->m_nID = i + 1, l->m_nNodeID[0] = i + 1, l->m_nNodeID[1] = i + 2, l->m_bArc = 0;
    m_FemData.m_cLine.push_back(l);
  }
  return m_nNode - 1;
}

int CJP_LiZhuJiSuan_TX::AddLineGouJian() {
  const CJP_LiZhu& c = m_pMaoGan->m_LiZhu;
  float A, Ix, Iy, J, Wx, Wy, E, fc, g;
  c.GetSectionPara(A, Ix, Iy, J, Wx, Wy);
  c.GetMtrlPara(E, fc, g);
  Con_Prop concrete;
  get_rc_property(c.m_PeiJinCS.m_nHntDengJi, &concrete);
  for (int i = 0; i + 1 < m_nNode; ++i) {
    auto* e = new (std::nothrow) CJsLineGouJian;
    if (!e) return 0;
    e->m_nID = e->m_nJsLineID = i + 1, e->m_bVirtual = 0, e->m_bJiao[0] = e->m_bJiao[1] = 0;
    e->m_fE = 1000.0 * E, e->m_fMju = concrete.Gc, e->m_fIy = Ix, e->m_fA = A, e->m_fIt = e->m_fIz = 0.2;
    m_FemData.m_cLineGJ.push_back(e);
  }
  return m_nNode - 1;
}

int CJP_LiZhuJiSuan_TX::AddLineLoads(int s) {
  CJPDTQ_MaoGan_Base* m = m_pMaoGan;
  CJPDTQ_JiSuan_MaoGan& o = *m_pJiSuan;
  const CJP_LiZhu& c = m->m_LiZhu;
  const int n = m_nNode;
  for (double** a : {m_pGK_ZD_Shang, m_pGK_ZD_Xia, m_pGK_BD_Shang, m_pGK_BD_Xia, m_pGK_Jing_Shang, m_pGK_Jing_Xia})
    if (!Renew(a[s], n)) return 0;
  const double S = c.m_fJianJu, H = c.m_fH1, Htot = c.m_fH1 + c.m_fHd;
  const bool soil = c.m_nMethod == 4;
  // With soil springs the ground below the embedment point resists through them, not as
  // pressure, and the water is counted down to it alone.
  const double zE = Excavation(s), zC = soil ? H : Htot;
  // The stage's passive resultant is reported even where the combination leaves it out.
  o.Cal_TuYaLi_BeiDong(0, static_cast<float>(zE), static_cast<float>(zC), m);
  const double k = o.m_bBeiDong ? m->m_fBeiDongZheJian : 0.0;
  auto load = [&](CJsLineGouJian* e, int lc, double top, double bottom, double L) {
    auto* q = new (std::nothrow) CJsLineLoad;
    if (!q) return false;
    q->m_nID = e->m_nID, q->m_nGongKuangHao = lc, q->m_nType = 5;
    q->m_fP[1] = top, q->m_fP[2] = bottom, q->m_fP[3] = 0, q->m_fP[4] = L;
    e->m_cLoad.push_back(q);
    return true;
  };
  for (int i = 0; i + 1 < n; ++i) {
    CJsLineGouJian* e = m_FemData.m_cLineGJ[static_cast<size_t>(i)];
    const double zi = m_pStiff[i].fDepth, zj = m_pStiff[i + 1].fDepth, L = zj - zi;
    // Earth and seismic values are read just inside the segment, water just outside it, so a
    // level at a node acts on the segment below it.
    const float y[2] = {static_cast<float>(-zi - kTol), static_cast<float>(-zj + kTol)};
    const float w[2] = {static_cast<float>(-zi + kTol), static_cast<float>(-zj - kTol)};
    // The column's own inertia acts with the retained ground's push, towards the pit; it is
    // already per column.
    if (o.m_bZH_DiZhen && m->m_nLieDu > 0 &&
        !load(e, kDiZhen, -o.Get_SigmaZ_DZL(m, y[0]), -o.Get_SigmaZ_DZL(m, y[1]), L))
      return 0;
    if (std::fabs(L) <= kTol) continue;
    const double a1 = o.Get_SigmaZ_TYL(y[0]), a2 = o.Get_SigmaZ_TYL(y[1]);
    const double p1 = k * o.Get_SigmaZ_TYL_BD(y[0]), p2 = k * o.Get_SigmaZ_TYL_BD(y[1]);
    const float fE = static_cast<float>(zE), fC = static_cast<float>(zC);
    if (!load(e, kZhuDong, -S * a1, -S * a2, L) || !load(e, kBeiDong, S * p1, S * p2, L) ||
        !load(e, kShuiBei, -S * o.Get_pw(w[0], fE, fC, 1), -S * o.Get_pw(w[1], fE, fC, 1), L) ||
        !load(e, kShuiMian, S * o.Get_pw(w[0], fE, fC, 0), S * o.Get_pw(w[1], fE, fC, 0), L))
      return 0;
    m_pGK_ZD_Xia[s][i] = a1, m_pGK_ZD_Shang[s][i + 1] = a2;
    m_pGK_BD_Xia[s][i] = p1, m_pGK_BD_Shang[s][i + 1] = p2;
    m_pGK_Jing_Xia[s][i] = p1 - a1, m_pGK_Jing_Shang[s][i + 1] = p2 - a2;
  }
  m_pGK_ZD_Shang[s][0] = m_pGK_BD_Shang[s][0] = m_pGK_Jing_Shang[s][0] = 0;
  m_pGK_ZD_Xia[s][n - 1] = m_pGK_BD_Xia[s][n - 1] = m_pGK_Jing_Xia[s][n - 1] = 0;
  return n - 1;
}

void CJP_LiZhuJiSuan_TX::ReadElements(double* M1, double* V1, double* M2, double* V2, double* U1, double* U2) {
  for (int e = 0; e + 1 < m_nNode; ++e) {
    const CJsLineGouJian* g = m_FemData.m_cLineGJ[static_cast<size_t>(e)];
    auto* beam = g->m_cFemEle.empty() ? nullptr : dynamic_cast<CEleBeamV2D*>(g->m_cFemEle[0]);
    if (!beam) continue;
    // Each end is read just inside its element, so that a node's two sides never take each
    // other's value.
    const double L = std::fabs(m_pStiff[e + 1].fDepth - m_pStiff[e].fDepth);
    const double in = L > 2 * kTol ? kTol : 0, out = L > 2 * kTol ? L - kTol : L;
    double top[3] = {}, bottom[3] = {}, ut[2] = {}, ub[2] = {};
    beam->GetMidNeiLi(top, in), beam->GetMidNeiLi(bottom, out);
    M2[e] = top[0], V2[e] = top[1], M1[e + 1] = bottom[0], V1[e + 1] = bottom[1];
    if (U1 && U2) {
      beam->GetMidWeiYi(ut, in), beam->GetMidWeiYi(ub, out);
      U2[e] = ut[0], U1[e + 1] = ub[0];
    }
  }
}

int CJP_LiZhuJiSuan_TX::Get_Result(int s) {
  const CJPDTQ_MaoGan_Base* m = m_pMaoGan;
  const CJP_LiZhu& c = m->m_LiZhu;
  const int n = m_nNode;
  double ones[100] = {1, 1, 1, 1, 1, 1};
  Out_Disp(ones);
  for (double** a : {m_pGK_Y, m_pGK_WeiYi_Shang, m_pGK_M_Shang_BZ, m_pGK_V_Shang_BZ, m_pGK_WeiYi_Xia, m_pGK_M_Xia_BZ,
                     m_pGK_V_Xia_BZ, m_pGK_TuFanLi})
    if (!Renew(a[s], n)) return 0;
  m_nGK_Num[s] = n;
  for (int i = 0; i < n; ++i) m_pGK_Y[s][i] = -m_pStiff[i].fDepth;
  ReadElements(m_pGK_M_Shang_BZ[s], m_pGK_V_Shang_BZ[s], m_pGK_M_Xia_BZ[s], m_pGK_V_Xia_BZ[s], m_pGK_WeiYi_Shang[s],
               m_pGK_WeiYi_Xia[s]);
  const double* uS = m_pGK_WeiYi_Shang[s];
  const double* uX = m_pGK_WeiYi_Xia[s];
  // A node's displacement is the mean of its two sides; an end of the column has the one side
  // its element gives, the other side's 0 being no displacement at all.
  auto u = [&](int i) { return i == 0 ? uX[i] : i == n - 1 ? uS[i] : (uS[i] + uX[i]) / 2; };
  // The soil reaction keeps the sign of the displacement (the subgrade law p = k·y in the beam's
  // axis): a column moving towards the pit shows a negative reaction, as its displacement does.
  if (c.m_nMethod == 4) {
    const int i0 = Get_Node_Index(c.m_fH1);
    for (int i = std::max(i0, 0); i < n; ++i) m_pGK_TuFanLi[s][i] = m_pStiff[i].fCoef * u(i) * 1000.0;
  }
  // A rigid row's force is the jump of the shear across it, a spring's what it stretches plus its
  // pre-stress; a row the beam presses into the ground shows a negative force here, which the
  // design's maximum then ignores.
  const int a = ExcavationNode(s);
  for (int i = 0; i < a; ++i) {
    const int r = Find_MaoGan_Index(m_pStiff[i].fDepth);
    if (r < 0 || !m_bMaoGanZT[r]) continue;
    const CJP_MaoGanItem& row = m->m_MaoGan[r];
    m_fGK_MaoGan_BZ[s][r] = m->IsTanXingMaoGan()
                                ? -(row.m_fGangDu * 1000.0) * u(i) + row.m_fYuJiaLi
                                : m_pGK_V_Xia_BZ[s][i] - m_pGK_V_Shang_BZ[s][i];
  }
  // Design values: the same solution under the combination's partial factors of each load.
  const CJPDTQ_JiSuan_MaoGan& o = *m_pJiSuan;
  double f[100] = {o.m_fFX_TuYaLi, o.m_fXiShu_BeiDong, o.m_fFX_DiZhen, 1.0, o.m_fFX_ShuiYaLi, o.m_fXiShu_MianShui};
  Out_Disp(f);
  for (double** a : {m_pGK_M_Shang_SJ, m_pGK_V_Shang_SJ, m_pGK_M_Xia_SJ, m_pGK_V_Xia_SJ})
    if (!Renew(a[s], n)) return 0;
  ReadElements(m_pGK_M_Shang_SJ[s], m_pGK_V_Shang_SJ[s], m_pGK_M_Xia_SJ[s], m_pGK_V_Xia_SJ[s], nullptr, nullptr);
  return 1;
}

namespace {
using murus::Floats;

// A stage's forces as the tables keep them: positions 0 at the top and negative below, moments
// positive stretching the face; values from above (1) and below (2) each point.
struct StageForces {
  std::vector<float> y, M1, M2, V1, V2;
};

// The frame model's stage s, characteristic or design values.
StageForces FromTX(const CJP_LiZhuJiSuan_TX& tx, int s, bool design) {
  const size_t n = tx.m_pGK_Y[s] ? static_cast<size_t>(std::max(tx.m_nGK_Num[s], 0)) : 0;
  auto get = [n](const double* a) { return a ? Floats(a, n) : std::vector<float>(n); };
  if (design)
    return {get(tx.m_pGK_Y[s]), get(tx.m_pGK_M_Shang_SJ[s]), get(tx.m_pGK_M_Xia_SJ[s]), get(tx.m_pGK_V_Shang_SJ[s]),
            get(tx.m_pGK_V_Xia_SJ[s])};
  return {get(tx.m_pGK_Y[s]), get(tx.m_pGK_M_Shang_BZ[s]), get(tx.m_pGK_M_Xia_BZ[s]), get(tx.m_pGK_V_Shang_BZ[s]),
          get(tx.m_pGK_V_Xia_BZ[s])};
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
// the extremes, the anchor forces and the table of points (u1, u2, soil: displacements m from
// above and from below and the soil reaction kPa of the frame methods, null for the fixed points).
void WriteStage(CJPDTQ_JiSuan_MaoGan& j, const CJPDTQ_MaoGan_Base* m, CRTF* rtf, const StageForces& f,
                const std::vector<double>& force, const std::vector<float>* u1, const std::vector<float>* u2,
                const std::vector<float>* soil) {
  const size_t n = f.y.size();
  const bool frame = u1 != nullptr && u2 != nullptr, springs = soil != nullptr && m->m_LiZhu.m_nMethod == 4;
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
  float Mmax = f.M1[0], Mmin = f.M1[0], V = f.V1[0], U = frame ? (*u1)[0] : 0;
  float yMax = f.y[0], yMin = f.y[0], yV = f.y[0], yU = f.y[0];
  for (size_t i = 0; i < n; ++i)
    for (int side = 0; side < 2; ++side) {
      const float M = side ? f.M2[i] : f.M1[i], v = side ? f.V2[i] : f.V1[i];
      if (M > Mmax) Mmax = M, yMax = f.y[i];
      if (M < Mmin) Mmin = M, yMin = f.y[i];
      if (std::fabs(v) > std::fabs(V)) V = v, yV = f.y[i];
      const float u = frame ? (side ? (*u2)[i] : (*u1)[i]) : 0;
      if (frame && std::fabs(u) > std::fabs(U)) U = u, yU = f.y[i];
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
    const float u = !frame ? 0 : first ? (*u2)[i] : last ? (*u1)[i] : ((*u1)[i] + (*u2)[i]) / 2;
    // A printed moment is positive stretching the back.
    const int row = static_cast<int>(i) + 1;
    if (springs)
      rtf->InsertText("   %4d %10.3f   %10.3f     %10.3f %10.2f %8.3f\n", row, std::fabs(f.y[i]), -M, v, 1000 * u,
                      last ? 0.0f : (*soil)[i]);
    else if (frame)
      rtf->InsertText("   %4d %10.3f   %10.3f     %10.3f %10.2f\n", row, std::fabs(f.y[i]), -M, v, 1000 * u);
    else
      rtf->InsertText("   %4d %10.3f   %10.3f   %10.3f\n", row, std::fabs(f.y[i]), -M, v);
  }
}

// A shown stage's heading: its number among the excavations and its depth, and in a seismic
// combination the passive resultant the stage's engine found (Ep, Epx, Epy, Zy).
void StageHead(const CJPDTQ_JiSuan_MaoGan& j, const CJPDTQ_MaoGan_Base* m, CRTF* rtf, int s,
               const float (&passive)[4]) {
  if (!rtf) return;
  // The depth the stage was calculated at: a model without stages is dug by each engine to its
  // own final level, which no stage record holds.
  rtf->InsertText("  (%d) 当前计算工况的开挖深度：%.3f\n", s / 2 + 1, j.m_fKaiWaShenDu);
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
}

int Rows(const CJPDTQ_MaoGan_Base* m) { return std::clamp(m->m_nMaoGanNum, 0, CJP_LiZhuJiSuan_TX::kMaxRow); }
int Stages(const CJPDTQ_MaoGan_Base* m) { return std::clamp(m->m_nGongKuangNum, 1, CJP_LiZhuJiSuan_TX::kMaxStage); }
bool Shown(const CJPDTQ_MaoGan_Base* m, int s) { return m->m_nGongKuangNum < 1 || m->m_GongKuang[s].m_nType == 0; }
}  // namespace

CJPDTQ_JiSuan_MaoGan::CJPDTQ_JiSuan_MaoGan() = default;

CJPDTQ_JiSuan_MaoGan::~CJPDTQ_JiSuan_MaoGan() {
  // A frame model is left here only by a stage that failed; the fixed-point engine never is.
  delete m_pLiZhuFem;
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

int CJPDTQ_JiSuan_MaoGan::FindKeyPoints(std::vector<CJP_KeyPoint>& keys) {
  keys.clear();
  // The working model of the stages in work, else the item's.
  CJPDTQ_MaoGan_Base* m = m_pLiZhuFem && m_pLiZhuFem->m_pMaoGan ? m_pLiZhuFem->m_pMaoGan
                                                                : dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!m) return 1;
  m->FindKeyPoints(keys);
  for (int i = 0; i < std::clamp(m_nTYL, 0, kMaxTYL); ++i) {
    CJP_KeyPoint p;
    p.m_fPos = -m_fTYL_Y[i], p.m_bFlag[2] = 1;
    keys.push_back(p);
  }
  // Only points on the column are points of it: a water level above the top is none.
  const double H = m->m_LiZhu.m_fH1 + m->m_LiZhu.m_fHd;
  std::erase_if(keys, [H](const CJP_KeyPoint& k) { return !(k.m_fPos > -kTol && k.m_fPos < H + kTol); });
  std::stable_sort(keys.begin(), keys.end());
  Remove_Duplicate_Point(keys);
  return 1;
}

int CJPDTQ_JiSuan_MaoGan::Remove_Duplicate_Point(std::vector<CJP_KeyPoint>& keys) {
  int merged = 0;
  for (int pass = 1; pass > 0 && !keys.empty();) {
    pass = 0;
    std::vector<CJP_KeyPoint> kept{keys.front()};
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
      if (keys[i + 1].m_fPos - keys[i].m_fPos > kSameNode) {
        kept.push_back(keys[i + 1]);
        continue;
      }
      CJP_KeyPoint& k = kept.back();
      for (int f = 0; f < 7; ++f) k.m_bFlag[f] |= keys[i + 1].m_bFlag[f];
      // The four words a point carries are two doubles; a merged point keeps the larger of each.
      double mine[2], theirs[2];
      std::memcpy(mine, k.m_nExtra, sizeof mine), std::memcpy(theirs, keys[i + 1].m_nExtra, sizeof theirs);
      for (int v = 0; v < 2; ++v) mine[v] = std::max(mine[v], theirs[v]);
      std::memcpy(k.m_nExtra, mine, sizeof mine);
      ++pass;
    }
    keys = std::move(kept);
    merged += pass;
  }
  return merged;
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
  tx.m_pJiSuan = this, tx.m_pMaoGan = m;
  const int slot = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  for (int s = 0; s < stages; ++s) {
    m_fKaiWaShenDu = m->m_nGongKuangNum >= 1 ? m->m_GongKuang[s].m_fDepth : m->m_LiZhu.m_fH1;
    if (!tx.JiSuan(s)) return Fail("第%d步开挖时立柱无法计算。", s + 1);
    m_nNeiLiDian = tx.m_nGK_Num[s];
    if (s == 0) NewTables(*this, slot, m_nNeiLiDian);
    if (!Shown(m, s)) continue;
    // The beam methods report the base's passive resultant.
    const float passive[4] = {m_fEp, m_fEpx, m_fEpy, m_fZy_BD};
    StageHead(*this, m, rtf, s, passive);
    Write_NeiLi(s, m, rtf);
    Get_NeiLi_SJ(s, m);
    if (rtf) rtf->InsertText("\n");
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
    // The fixed-point engine keeps its own passive resultant.
    const float passive[4] = {jd.m_fEp, jd.m_fEpx, jd.m_fEpy, jd.m_fZy_BD};
    StageHead(*this, m, rtf, s, passive);
    Write_NeiLi_JD(s, m, rtf);
    Get_NeiLi_SJ(s, m);
    if (rtf) rtf->InsertText("\n");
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
    Fold(m_pNeiLiSJ[slot], m_nNeiLiDianZuHe[slot], FromTX(*m_pLiZhuFem, s, true));
}

void CJPDTQ_JiSuan_MaoGan::Write_NeiLi(int s, CJPDTQ_MaoGan_Base* m, CRTF* rtf) {
  if (!m || !m_pLiZhuFem || s < 0 || s >= CJP_LiZhuJiSuan_TX::kMaxStage) return;
  const CJP_LiZhuJiSuan_TX& tx = *m_pLiZhuFem;
  const StageForces f = FromTX(tx, s, false);
  const int slot = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  Fold(m_pNeiLiBZ[slot], m_nNeiLiDianZuHe[slot], f);
  std::vector<double> force(static_cast<size_t>(Rows(m)));
  for (size_t r = 0; r < force.size(); ++r) force[r] = tx.m_fGK_MaoGan_BZ[s][r];
  const size_t n = f.y.size();
  const std::vector<float> u1 = Floats(tx.m_pGK_WeiYi_Shang[s], n), u2 = Floats(tx.m_pGK_WeiYi_Xia[s], n);
  const std::vector<float> soil = Floats(tx.m_pGK_TuFanLi[s], n);
  WriteStage(*this, m, rtf, f, force, &u1, &u2, &soil);
}

void CJPDTQ_JiSuan_MaoGan::Write_NeiLi_JD(int s, CJPDTQ_MaoGan_Base* m, CRTF* rtf) {
  if (!m || !m_pLiZhuJD || s < 0 || s >= CJP_LiZhuJiSuan_JD::kMaxStage) return;
  const CJP_LiZhuJiSuan_JD& jd = *m_pLiZhuJD;
  const StageForces f = FromJD(jd, s, false);
  const int slot = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  Fold(m_pNeiLiBZ[slot], m_nNeiLiDianZuHe[slot], f);
  std::vector<double> force(static_cast<size_t>(Rows(m)));
  for (size_t r = 0; r < force.size(); ++r) force[r] = jd.m_fGK_MaoGan_BZ[s][r];
  WriteStage(*this, m, rtf, f, force, nullptr, nullptr, nullptr);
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

