// Local compression under the anchorage of a prestressed anchor: the size of
// the bearing section and the bearing capacity with the bar mesh of the anchor
// block, at tensioning and in service (GB 50010 local bearing rules).
#pragma once

#include "pilex/capdesign_records.h"

class CRTF;

class CZM_JiSuan_MaoDun {
 public:
  // 1 when the section size and the reinforced capacity hold in both stages.
  // The verdicts do not depend on the report: without one nothing is written.
  int JiSuan_JuYa();
  int YanSuan_Flu();
  int YanSuan_Flu_PJ();

  float Get_btc() const;
  float Get_afa() const;
  float Get_btL() const;
  float Get_Aln() const;
  // stage 1: the early strength at tensioning; 0: the design strength of the grade (N/mm2).
  float Get_fc(int stage) const;
  float Get_btcor() const;
  float Get_fy() const;

  CZM_MaoDun* m_pMaoDun = nullptr;
  CRTF* m_pRtf = nullptr;
};

// Grouping settings of the bar cut-off along one side of the pile drawing.
class CZM_SGT_PeiJinOpt {
 public:
  int m_nMinGenShu = 2;          // bars kept over the whole length
  int m_nFenDuan = 4;            // equal steps of the envelope range
  float m_fXiaXian = 1000.0f;    // lower limit of that range
  int m_nMinZuGenShu = 3;        // least bars in one cut group
  float m_fMinJianJu = 500.0f;   // least distance between cut-off points (mm)
};
