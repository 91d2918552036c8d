// Material lines of the masonry walls: the common values, the type's own values
// and two versions, then the strength line of the older or the current form.
#pragma once

#include <string>

#include "murus/dtq_base.h"
#include "murus/wallio.h"

namespace murus {

// Twelve leading fields shared by writer and reader, so both keep one order: five floats, five
// ints, two floats.
constexpr const char* kQiTiHead = "%f,%f,%f,%f,%f,%d,%d,%d,%d,%d,%f,%f,";

// ownFmt needs one conversion for each value in own and no comma at either end, since the commas
// around it are added here.
template <class... V>
void WriteQiTi(CDTQ_Base& m, io::Writer& w, const char* ownFmt, V... own) {
  const std::string fmt = std::string(kQiTiHead) + ownFmt + ",%d,%d\n";
  // The closing pair 1,1 announces the seven-value strength line that follows; ReadQiTi chooses
  // its branch by it.
  w.Line(fmt.c_str(), m.m_fQiTi_Gama, m.m_fRongXu_Ya, m.m_fRongXu_Jian, m.m_fRongXu_La, m.m_fRongXu_WanLa,
         m.m_nQiTiZhongLei, m.m_nShaJiang, m.m_nCaiLiao_GL, m.m_nShaJiang_GL, m.m_nKuaiCai_GL, m.m_fDiJiMoCa2,
         m.m_fQiTiMoCa, own..., 1, 1);
  w.Line("%f,%f,%f,%f,%d,%d,%d\n", m.m_fKangLiXiShu, m.m_fJiXian_Ya, m.m_fAlphaS, m.m_fSheJi_Ya, m.m_nHNT_GL,
         m.m_nLiaoShi_GL, m.m_bSheJiZhi);
}

template <class... P>
void ReadQiTi(CDTQ_Base& m, io::Reader& r, const char* ownFmt, P*... own) {
  const std::string fmt = std::string(kQiTiHead) + ownFmt + ",%d,%d";
  // Both stay 0 when the line ends before them; then neither branch runs and no strength line is
  // consumed.
  int A = 0, B = 0;
  r.Scan(fmt.c_str(), &m.m_fQiTi_Gama, &m.m_fRongXu_Ya, &m.m_fRongXu_Jian, &m.m_fRongXu_La, &m.m_fRongXu_WanLa,
         &m.m_nQiTiZhongLei, &m.m_nShaJiang, &m.m_nCaiLiao_GL, &m.m_nShaJiang_GL, &m.m_nKuaiCai_GL, &m.m_fDiJiMoCa2,
         &m.m_fQiTiMoCa, own..., &A, &B);
  if (A == 1 && B == 0) {
    // Older grade lists: mortar M10..M1.5 and stone MU50..MU25 only.
    r.Scan("%f,%f,%f", &m.m_fKangLiXiShu, &m.m_fJiXian_Ya, &m.m_fAlphaS);
    // Positions in the older lists become positions in the current ones: mortar 0 turns into 2,
    // stone 3 into 7. The stored number is clamped first because it indexes the table.
    static const int kMortar[5] = {2, 3, 4, 5, 6};
    static const int kStone[4] = {4, 5, 6, 7};
    m.m_nShaJiang_GL = kMortar[io::Clamp(m.m_nShaJiang_GL, 0, 4)];
    m.m_nKuaiCai_GL = kStone[io::Clamp(m.m_nKuaiCai_GL, 0, 3)];
    m.m_bSheJiZhi = 0;
  } else if (B == 1) {
    r.Scan("%f,%f,%f,%f,%d,%d,%d", &m.m_fKangLiXiShu, &m.m_fJiXian_Ya, &m.m_fAlphaS, &m.m_fSheJi_Ya, &m.m_nHNT_GL,
           &m.m_nLiaoShi_GL, &m.m_bSheJiZhi);
  }
  // These limits must follow the remapping, which expects the numbers as stored.
  m.m_nQiTiZhongLei = io::Clamp(m.m_nQiTiZhongLei, 0, 7);
  m.m_nShaJiang = io::Clamp(m.m_nShaJiang, 0, 4);
  m.m_nCaiLiao_GL = io::Clamp(m.m_nCaiLiao_GL, 0, 5);
  m.m_nShaJiang_GL = io::Clamp(m.m_nShaJiang_GL, 0, 7);
  m.m_nKuaiCai_GL = io::Clamp(m.m_nKuaiCai_GL, 0, 7);
  m.m_nHNT_GL = io::Clamp(m.m_nHNT_GL, 0, 5);
}

}  // namespace murus
