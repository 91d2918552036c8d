// The anchor wall is checked as the gravity wall of its outline with the anchors'
// prestress as a vertical load: sliding, overturning, base and sections all see it,
// the seismic mass does not.
#include "murus/jisuan_yuyingli.h"

#include "murus/walls.h"

CDTQ_JiSuan_YuYingLi::CDTQ_JiSuan_YuYingLi() {
  m_szKind = "垂直预应力锚杆式挡土墙";
  m_szSuffix = "_YYL";
  m_bJiChuSection = false;  // the wall stands on the ground its anchors hold
  m_bAnchorWall = true;
}

CDTQ_ZhongLi CDTQ_JiSuan_YuYingLi::AsGravityWall(const CDTQ_YuYingLi& m) {
  CDTQ_ZhongLi g;
  static_cast<CDTQ_Wall&>(g) = static_cast<const CDTQ_Wall&>(m);
  g.m_nType = DTQ_ZHONGLI;
  g.m_fH = m.m_fH, g.m_fB_Ding = m.m_fB_Ding, g.m_fMianPo = m.m_fMianPo, g.m_fBeiPo = m.m_fBeiPo;
  g.m_fJiDiPoLv = m.m_fJiDiPoLv, g.m_bTaiJie = m.m_bTaiJie, g.m_fB1 = m.m_fB1, g.m_fH1 = m.m_fH1;
  g.m_fB2 = m.m_fB2, g.m_fH2 = m.m_fH2, g.m_fB3 = g.m_fH3 = 0;
  g.m_bTaiJieMianPoTong = m.m_bTaiJieMianPoTong, g.m_fTaiJieMianPo = m.m_fTaiJieMianPo;
  g.m_nJiChuLeiXing = 0, g.m_bTuSun = 0;  // the anchor wall stands on natural ground without a key
  return g;
}

int CDTQ_JiSuan_YuYingLi::JiSuan(CDTQ_YuYingLi* m) {
  // A spacing of nothing would hold the wall down with an unbounded force.
  if (!(m->m_fMaoGanJianJu > 0)) return Refuse("锚杆间距必须大于0。");
  CDTQ_ZhongLi g = AsGravityWall(*m);
  m_fG_MaoGan = m->m_fYuLaLi / m->m_fMaoGanJianJu, m_fX_MaoGan = m->m_fB_Ding - m->m_fDingWeiJuLi;
  // The book echoes the anchored wall as entered, on a copy that takes the sized dimensions;
  // it stands on natural ground as the calculation takes it, so the book shows the base the
  // checks use and no foundation the wall does not have.
  CDTQ_YuYingLi echoed(*m);
  echoed.m_nJiChuLeiXing = 0;
  m_pEcho = &echoed;
  const int r = CDTQ_JiSuan_ZhongLi::JiSuan(&g);
  m_pEcho = nullptr;
  if (r && m->m_nJiSuanMuBiao == 1) {
    m->m_fB_Ding = g.m_fB_Ding, m->m_fB1 = g.m_fB1, m->m_fH1 = g.m_fH1, m->m_fB2 = g.m_fB2, m->m_fH2 = g.m_fH2;
  }
  if (r) {
    // The item takes the natural base it was checked on and each combination with its allowable values.
    m->m_nJiChuLeiXing = 0;
    m->m_nZuHeNum = g.m_nZuHeNum;
    for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) m->m_ZuHe[i] = g.m_ZuHe[i];
  }
  m_pZhongLi = nullptr;
  return r;
}
