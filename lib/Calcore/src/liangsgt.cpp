// The span, support and bar-schedule records of a beam construction drawing.
#include <cmath>
#include <cstring>

#include "bar_records.h"
#include "calcore/LiangSGT.h"
#include "drawkit3d/exactprint.h"
#include "liangjm_io.h"

using liangjm_io::Reader;

int LiangSGT_Kua::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf_exact(fp, "%f,%d,%f,%f,%f,%f,%f,%f\n", m_fJingKua, m_nShangJinState, m_fKuaChang, m_fH, m_fB, m_fValue4,
                m_fSpare1, m_fSpare2);
  fprintf_exact(fp, "%f,%f,%f,%d,%f,%f\n", m_fAsXiaJiSuan, m_fAsShangJiSuan, m_fAvJiSuan, m_nJiaMiJianJu,
                m_fExtraStart, m_fExtraWidth);
  m_ShangJinDesign.SaveData(fp);
  m_XiaJinDesign.SaveData(fp);
  m_GuJinDesign.SaveData(fp);
  m_YaoJinDesign.SaveData(fp);
  m_ShangJin.SaveData(fp);
  m_XiaJin.SaveData(fp);
  m_GuJin.SaveData(fp);
  m_YaoJin.SaveData(fp);
  return 1;
}

int LiangSGT_Kua::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader rd{fp, {}, {}};
  LiangSGT_Kua n = *this;
  const bool ok =
      rd.Next(8) && rd.Float(0, n.m_fJingKua) && rd.Int(1, n.m_nShangJinState) && rd.Float(2, n.m_fKuaChang) &&
      rd.Float(3, n.m_fH) && rd.Float(4, n.m_fB) && rd.Float(5, n.m_fValue4) && rd.Float(6, n.m_fSpare1) &&
      rd.Float(7, n.m_fSpare2) && rd.Next(6) && rd.Float(0, n.m_fAsXiaJiSuan) && rd.Float(1, n.m_fAsShangJiSuan) &&
      rd.Float(2, n.m_fAvJiSuan) && rd.Int(3, n.m_nJiaMiJianJu) && rd.Float(4, n.m_fExtraStart) &&
      rd.Float(5, n.m_fExtraWidth) && n.m_ShangJinDesign.LoadData(fp) &&
      n.m_XiaJinDesign.LoadData(fp) && n.m_GuJinDesign.LoadData(fp) &&
      n.m_YaoJinDesign.LoadData(fp) && n.m_ShangJin.LoadData(fp) &&
      n.m_XiaJin.LoadData(fp) && n.m_GuJin.LoadData(fp) && n.m_YaoJin.LoadData(fp);
  if (!ok) return 0;
  *this = n;
  return 1;
}

int LiangSGT_ZhiZuo::SaveData(FILE* fp) const {
  if (!fp) return 0;
  const size_t len = strnlen(m_szZhouHao, kLabelSize);
  if (len >= kLabelSize || std::memchr(m_szZhouHao, ',', len)) return 0;
  fprintf_exact(fp, "%d,%d,%s,%f,%f,%d,%d,%f\n", m_nLianXuState, m_nKind, m_szZhouHao, m_fLeft, m_fWidth,
                m_nTongMode, m_nLink, m_fAsJiSuan);
  m_ShangJinDesign.SaveData(fp);
  m_ShangJin.SaveData(fp);
  return 1;
}

int LiangSGT_ZhiZuo::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader rd{fp, {}, {}};
  LiangSGT_ZhiZuo n = *this;
  if (!rd.Next(8) || rd.f[2].size() >= static_cast<size_t>(kLabelSize)) return 0;
  const bool ok = rd.Int(0, n.m_nLianXuState) && rd.Int(1, n.m_nKind) && rd.Float(3, n.m_fLeft) &&
                  rd.Float(4, n.m_fWidth) && rd.Int(5, n.m_nTongMode) && rd.Int(6, n.m_nLink) &&
                  rd.Float(7, n.m_fAsJiSuan);
  if (!ok) return 0;
  std::snprintf(n.m_szZhouHao, kLabelSize, "%s", rd.f[2].c_str());
  if (!n.m_ShangJinDesign.LoadData(fp) || !n.m_ShangJin.LoadData(fp)) return 0;
  *this = n;
  return 1;
}

int LiangSGT_GangJin::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%f,%d,%d,%f,%f,%f,%f,%f,%f\n", m_nD, m_nNum, m_nBH, m_nBHMerged,
                m_nWeiZhi, m_nQu, m_nPai, m_nIndex, m_fStart, m_nJiBie, m_bGou, m_fLength, m_fStartLeg, m_fHorizontal,
                m_fRise, m_fEndLeg, m_fGou);
  return 1;
}

int LiangSGT_GangJin::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader rd{fp, {}, {}};
  LiangSGT_GangJin n;
  if (!rd.Next(17)) return 0;
  int* ints[] = {&n.m_nD, &n.m_nNum, &n.m_nBH, &n.m_nBHMerged, &n.m_nWeiZhi, &n.m_nQu, &n.m_nPai, &n.m_nIndex};
  for (size_t i = 0; i < 8; ++i)
    if (!rd.Int(i, *ints[i])) return 0;
  if (!rd.Float(8, n.m_fStart) || !rd.Int(9, n.m_nJiBie) || !rd.Int(10, n.m_bGou)) return 0;
  float* floats[] = {&n.m_fLength, &n.m_fStartLeg, &n.m_fHorizontal, &n.m_fRise, &n.m_fEndLeg, &n.m_fGou};
  for (size_t i = 0; i < 6; ++i)
    if (!rd.Float(11 + i, *floats[i])) return 0;
  *this = n;
  return 1;
}

int LiangSGT_GangJin::CalLength() {
  m_bGou = m_nJiBie == 1 ? 1 : 0;
  m_fGou = m_nJiBie == 1 ? 6.25f * m_nD : 0;
  m_fLength = std::sqrt(m_fHorizontal * m_fHorizontal + m_fRise * m_fRise) + std::fabs(m_fStartLeg) +
              std::fabs(m_fEndLeg) + 2 * m_fGou;
  return 1;
}

int LiangSGT_GangJin::IsSame(const LiangSGT_GangJin& o) const {
  // Exact comparison: entries made from the same bar geometry compute the
  // same values, and a schedule must not merge bars that differ at all.
  if (m_nD != o.m_nD || m_nJiBie != o.m_nJiBie || m_bGou != o.m_bGou || m_fLength != o.m_fLength) return 0;
  const bool legs = (m_fStartLeg == o.m_fStartLeg && m_fEndLeg == o.m_fEndLeg) ||
                    (m_fStartLeg == o.m_fEndLeg && m_fEndLeg == o.m_fStartLeg);
  if (!legs) return 0;
  return m_fHorizontal == o.m_fHorizontal && m_fRise == o.m_fRise && m_fGou == o.m_fGou ? 1 : 0;
}
