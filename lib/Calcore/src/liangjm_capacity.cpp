// Capacity of the chosen bars, the constructional bars of a section without
// forces, bar selection for given areas, and the civil-air-defence design.
#include <cmath>

#include "calcore/BeamCheck.h"
#include "calcore/LiangJM.h"
#include "codebook/pen.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kPi = 3.1415927f;

}  // namespace

int CLiangJMJiSuan::BeamJMChengZai(CLiangXuanJinRes xj, float& Mu, float& Vu, float& Tu) {
  const CLiangJMData& d = *m_pData;
  const int shape = d.m_nGouJian == 1 ? 0 : d.m_nJieMian;
  const bool sagging = d.m_fM > -0.0001f;
  LCZL_STRUCT rec;
  rec.nJieMian = shape == 0 ? 1 : (shape == 2 || shape == 4) ? 2 : 3;
  rec.b = static_cast<int>(d.m_fB);
  rec.h = static_cast<int>(d.m_fH);
  // Flange of each side by the shape and the sign of the moment; none is the web alone.
  float tfb = d.m_fB, tfh = 0, cfb = d.m_fB, cfh = 0;
  const bool bottom = shape == 1 || shape == 3, top = shape == 1 || shape == 2 || shape == 4;
  if (bottom) (sagging ? tfb : cfb) = d.m_fBfXia, (sagging ? tfh : cfh) = d.m_fHfXia;
  if (top) (sagging ? cfb : tfb) = d.m_fBfShang, (sagging ? cfh : tfh) = d.m_fHfShang;
  if (shape != 0) {
    rec.bfXia = static_cast<int>(tfb);
    rec.hfXia = static_cast<int>(tfh);
    rec.bfShang = static_cast<int>(cfb);
    rec.hfShang = static_cast<int>(cfh);
  }
  const CZongJinOneEdge& tension = sagging ? xj.m_ZongJinXia : xj.m_ZongJinShang;
  const CZongJinOneEdge& compression = sagging ? xj.m_ZongJinShang : xj.m_ZongJinXia;
  rec.nConcrete = d.m_nHNT;
  rec.as = static_cast<int>(tension.m_fas);
  rec.as1 = static_cast<int>(compression.m_fas);
  rec.nBarGrade = d.m_nZJJiBie;
  rec.nStirrupGrade = d.m_nGJJiBie;
  rec.nGuJinJianJu = xj.m_GuJin.m_nJianJu;
  rec.As = tension.m_fAs;
  rec.As1 = compression.m_fAs;
  // The check takes the area of one stirrup set with its spacing, not the
  // area per metre.
  rec.AsvSet = xj.m_GuJin.m_nJianJu > 0 ? xj.m_GuJin.m_nZhiShu * kPi * xj.m_GuJin.m_nGuD * xj.m_GuJin.m_nGuD / 4 : 0;
  rec.nSeismicGrade = d.m_nKangZhen;
  rec.bKangZhen = d.m_bDiZhen;
  rec.bSpan = d.m_bNoDuanBuXb;
  LCHZLJS& check = m_ChengZai;
  check.Ini(&rec);
  check.SetSpan(d.m_fL);
  if (rec.nJieMian == 1) {
    check.Bent_Jx();
    Mu = check.m_fM / 1e6f;
    check.Shear_Jx();
  } else {
    check.Bent_Gzx();
    Mu = check.m_fM / 1e6f;
    check.Shear_Gzx();
  }
  Vu = check.m_fV / 1000;
  Tu = 0;
  return 1;
}

int CLiangJMJiSuan::ChengZaiLi_JiSuan() {
  if (!m_pData || !m_pResult) return 1;
  float Tu = 0;
  BeamJMChengZai(m_pResult->m_XuanJin, m_pResult->m_fMu, m_pResult->m_fVu, Tu);
  tell_error1(0, "正截面受弯承载力Mu=%.2fkN.m", m_pResult->m_fMu);
  if (m_pData->m_nGouJian != 1) tell_error1(0, "斜截面受剪承载力Vu=%.2fkN", m_pResult->m_fVu);
  return 1;
}

int CLiangJMJiSuan::ChengZaiLi_YanSuan() {
  if (!m_pData || !m_pResult) return 1;
  const CLiangJMData& d = *m_pData;
  CLiangJMResult& r = *m_pResult;
  float Tu = 0;
  BeamJMChengZai(r.m_XuanJin, r.m_fMu, r.m_fVu, Tu);
  const float M = std::fabs(d.m_fM), V = std::fabs(d.m_fV);
  const bool slab = d.m_nGouJian == 1;
  if (G_guifan == 2008) {
    // The face in tension decides whether the section counts as reinforced.
    const float K = GetK2008();
    if (r.m_fMu >= K * M)
      tell_error1(0, "正截面受弯承载力Mu=%.2fkN.m > 设计弯矩KM=%.2fkN.m\n 满足!\n", r.m_fMu, K * M);
    else
      tell_error1(0, "正截面受弯承载力Mu=%.2fkN.m < 设计弯矩KM=%.2fkN.m\n 不满足!!!\n", r.m_fMu, K * M);
    if (!slab) {
      if (r.m_fVu >= K * V)
        tell_error1(0, "斜截面受剪承载力Vu=%.2fkN > 设计剪力KV=%.2fkN\n 满足!\n", r.m_fVu, K * V);
      else
        tell_error1(0, "斜截面受剪承载力Vu=%.2fkN < 设计剪力KV=%.2fkN\n 不满足!!!\n", r.m_fVu, K * V);
    }
  } else {
    if (r.m_fMu >= M)
      tell_error1(0, "正截面受弯承载力Mu=%.2fkN.m > 设计弯矩M=%.2fkN.m\n 满足!\n", r.m_fMu, M);
    else
      tell_error1(0, "正截面受弯承载力Mu=%.2fkN.m < 设计弯矩M=%.2fkN.m\n 不满足!!!\n", r.m_fMu, M);
    if (!slab) {
      if (r.m_fVu >= V)
        tell_error1(0, "斜截面受剪承载力Vu=%.2fkN > 设计剪力V=%.2fkN\n 满足!\n", r.m_fVu, V);
      else
        tell_error1(0, "斜截面受剪承载力Vu=%.2fkN < 设计剪力V=%.2fkN\n 不满足!!!\n", r.m_fVu, V);
    }
  }
  if (d.m_bLieFeng) {
    JiSuan_LieFeng();
    if (r.m_fWmax >= d.m_fWlim + 0.00001f)
      tell_error1(0, "裂缝宽度=%.3fmm > 裂缝限值%.3fmm\n 不满足!!!\n", r.m_fWmax, d.m_fWlim);
    else
      tell_error1(0, "裂缝宽度=%.3fmm < 裂缝限值%.3fmm\n 满足!\n", r.m_fWmax, d.m_fWlim);
  }
  return 1;
}

int CLiangJMJiSuan::SetDefPeiJin() {
  if (!m_pData || !m_pResult) return 0;
  CLiangJMData* caller = m_pData;
  // No forces and the widest limits, on a copy: the caller's forces and
  // limits stay as they were.
  CLiangJMData work(*caller);
  work.m_nGJWorkS = work.m_nGJMaxS;
  work.m_fM = work.m_fV = work.m_fT = work.m_fMk = 0;
  work.m_fZeta = 1.2f;
  work.m_fAsXiShu = 1.0f;
  work.m_bDanJin = 1;
  work.m_bLieFeng = 0;
  auto limits = [](int grade, int& dMin, int& dPre, int& dMax) {
    if (grade == 1) {
      dMin = dPre = 8;
      dMax = G_QkEnv.m_nMaxPlainD;
    } else {
      dMin = dPre = G_QkEnv.m_nMinRibbedD;
      dMax = 50;
    }
  };
  limits(work.m_nZJJiBie, work.m_nZJMinD, work.m_nZJPreD, work.m_nZJMaxD);
  limits(work.m_nGJJiBie, work.m_nGJMinD, work.m_nGJPreD, work.m_nGJMaxD);
  work.m_nGJMinS = 50;
  work.m_nGJWorkS = 500;
  work.m_nGJMaxS = 500;

  CLiangJMResult fresh;
  fresh.m_pData = caller;
  fresh.m_nDrawMode = m_pResult->m_nDrawMode;
  fresh.m_nDrawFlag = m_pResult->m_nDrawFlag;
  // A new design owes nothing to the one before, not even its stress or origin.
  m_pResult->AssignWhole(fresh);
  m_nMaxFangAn = 3;
  m_pData = &work;
  const int r = JiSuan_MianJi_XuanJin();
  m_pData = caller;
  m_pResult->m_pData = caller;
  if (r == 0) {
    m_pResult->m_XuanJin = CLiangXuanJinRes();
    m_pResult->m_arrFangAn.RemoveAll();
    m_pResult->m_nFangAnNum = 0;
  } else if (m_pResult->m_nXuanJinState == 1) {
    m_pResult->m_XuanJin.m_pData = caller;
    m_pResult->m_XuanJin.Get_A_as();
    m_pResult->m_XuanJin.Get_vs();
  }
  m_pResult->m_XuanJin.m_pData = caller;
  return r;
}

int CLiangJMJiSuan::JiSuan_XuanJin() {
  if (!m_pData || !m_pResult) return 0;
  m_pResult->m_bFromFile = 0;
  CLiangJMData* caller = m_pData;
  m_DataBak = *caller;
  CLiangJMData work(*caller);
  m_pData = &work;
  // The side-bar area stays: a design's torsion demand must be met by the
  // new bars, and a detailing area is known by its kind.
  int r = 0;
  // A slab strip's diameters follow the slab minimum here too, and its own
  // scheme search builds its spacing list again.
  SetZJList();
  SetGJList();
  if (!CheckXuanJinData()) {
    m_pData = caller;
    return 0;
  }
  if (CheckDataForXuanJin()) {
    r = BeamJMFangAn(*m_pResult);
    m_pResult->m_nXuanJinState = r;
  }
  CLiangXuanJinRes& chosen = m_pResult->m_XuanJin;
  if (r == 1 || r == -100) {
    // The chosen bars as their texts say: bars that cannot stand so are
    // refused, the input left as it was.
    chosen.m_pData = &work;
    const CString msg = chosen.ResetGangJinPos(0);
    if (!msg.IsEmpty()) {
      tell_error(0, msg.GetString());
      m_pData = caller;
      chosen.m_pData = caller;
      return 0;
    }
    if (m_pResult->m_nXuanJinState == 1) chosen.Get_vs();
  }
  m_pData = caller;
  // Bar distances are the only input the selection hands back.
  caller->m_fAsXia = work.m_fAsXia;
  caller->m_fAsShang = work.m_fAsShang;
  chosen.m_pData = caller;
  if (r == 1) {
    chosen.GetGangJinBianHao();
  }
  return r;
}

int CLiangJMJiSuan_RF::CalBeam(BEAM_TYPE type, CLiangJMResult& res) {
  CLiangJMData& d = *m_pData;
  const bool sagging = d.m_fM > -0.0001f;
  const float as = sagging ? d.m_fAsXia : d.m_fAsShang, as1 = sagging ? d.m_fAsShang : d.m_fAsXia;
  const int option = m_pDataRF ? m_pDataRF->m_nRFOption : 0;
  m_BeamRF = PJ_BEAM_RF_2002();
  m_BeamRF.Ini_Liang(d.m_nHNT, d.m_nZJJiBie, d.m_nGJJiBie, d.m_nKangZhen, static_cast<int>(as + 0.5f),
                     static_cast<int>(as1 + 0.5f), type, d.m_fH, d.m_fL, 0.8f, option);
  m_BeamRF.set_value(std::fabs(d.m_fM) * 1e6f, std::fabs(d.m_fV) * 1e3f, std::fabs(d.m_fT) * 1e6f, d.m_fB, d.m_fH,
                     d.m_bNoDuanBuXb, d.m_fZeta, d.m_bDiZhen);
  // The dynamic design always takes compression bars; the entry points
  // work on a copy of the input, so the caller keeps its own switch.
  d.m_bDanJin = 0;
  return DesignSetUp(m_BeamRF, res, false, 0, 0);
}

int CLiangJMJiSuan_RF::JiSuan_MianJi() {
  if (m_pDataRF) m_pData = m_pDataRF;
  return CLiangJMJiSuan::JiSuan_MianJi();
}

int CLiangJMJiSuan_RF::JiSuan_MianJi_XuanJin() {
  if (m_pDataRF) m_pData = m_pDataRF;
  return CLiangJMJiSuan::JiSuan_MianJi_XuanJin();
}

int CLiangJMJiSuan_RF::JiSuan_XuanJin() {
  if (m_pDataRF) m_pData = m_pDataRF;
  return CLiangJMJiSuan::JiSuan_XuanJin();
}
