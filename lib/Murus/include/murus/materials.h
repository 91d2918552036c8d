// Design strengths and allowed stresses of the wall body's masonry and concrete.
//
// Indices (from 0): stone grade MU120, MU100, MU80, MU60, MU50, MU40, MU30, MU25;
// block or small-aggregate concrete C40, C35, C30, C25, C20, C15; mortar M20, M15,
// M10, M7.5, M5, M2.5, M1.5, "0". Building-code calculator: stone MU100 .. MU20,
// mortar M7.5, M5, M2.5, "0", concrete C80 .. C15. Strengths in MPa, allowed
// stresses in kPa. Indices outside a table give zero strengths.
#pragma once

#include "mfc/cstring.h"

class CDTQ_Base;

// Highway-code calculator: mode 0 design strengths (JTG D61-2005), mode 1 the
// allowable-stress and ultimate-strength tables.
class CMtrlPara {
 public:
  int In_Para();
  int Out_Result();
  int Get_SheJiCanShu(int bLookUp);

  CDTQ_Base* m_pDTQ = nullptr;
  int m_nKuaiCai = 5;
  int m_nShaJiangDj = 3;
  int m_nHNTDj = 2;
  int m_nCaiLiao = 0;
  int m_nLiaoShi = 0;
  int m_bShuiNiShaJiang = 1;
  float m_fRongXu_Ya = 0, m_fRongXu_Jian = 0, m_fRongXu_La = 0, m_fRongXu_WanLa = 0;
  float m_fQi_fcd = 0, m_fQi_ftmd = 0, m_fQi_fvd = 0;
  float m_fHNT_fcd = 0, m_fHNT_ftmd = 0, m_fHNT_fvd = 0;
  float m_fKangLiXiShu = 0, m_fJiXian_Ya = 0, m_fSheJi_Ya = 0, m_fAlphaS = 0;
  int m_nBiaoMoShi = 1;
  int m_bZheJian = 0;
};

// Building-code calculator: masonry code GB 50003-2011, concrete of GB 50010-2010.
class CMtrlBuild {
 public:
  int In_Para();
  int Out_Result();
  int Get_SheJiCanShu(int bLookUp);

  CDTQ_Base* m_pDTQ = nullptr;
  int m_nKuaiCai = 5;
  int m_nShaJiangDj = 3;
  int m_nHNTDj = 2;
  int m_nCaiLiao = 0;
  int m_nLiaoShi = 0;
  int m_bShuiNiShaJiang = 1;
  float m_fRongXu_Ya = 0, m_fRongXu_Jian = 0, m_fRongXu_La = 0, m_fRongXu_WanLa = 0;
  float m_fQi_fcd = 0, m_fQi_ftmd = 0, m_fQi_fvd = 0;
  float m_fHNT_fcd = 0, m_fHNT_ftmd = 0, m_fHNT_fvd = 0;
  float m_fKangLiXiShu = 0, m_fJiXian_Ya = 0, m_fSheJi_Ya = 0, m_fAlphaS = 0;
  int m_bZheJian = 0;
};

// Clamps a highway rebar grade number to 1..4.
void ReinDj_GL(int* grade);

// Grade-name lists of the reports and selection lists.
extern const char* G_GangJin_JiBie[4];
extern const char* G_GangJin_JiBie_GB2010_Value[8];
extern const char* G_GangJin_JiBie_GL2004_Value[4];
extern const char* G_GangJin_JiBie_GongLu[5];
extern const char* G_HunNingTu_JiBie[14];
extern const char* G_HunNingTu_JiBie_GongLu[7];
extern const char* G_strHeZi_ShiZheng[5];
extern const char* G_strShaJiangBiaoHao_2005[8];
