// Drawing data of the anchor-cable construction sheet: the anchor block and the
// sealed outer anchor head, the block's mesh bars as spacing texts, the bar data
// taken from the model, the spare cable length and three scales. Lengths mm
// unless said, angles degrees; L1 across the slope, L2 along the bearing face.
#pragma once

#include <cstdio>
#include <vector>

#include "mfc/cstring.h"

class CCapdesignData;
class CPenSGT;

// One row of the anchor-block schedule.
struct struct_MaoDunCL {
  int nXuHao = 0;
  char szXiangMu[100] = "", szGuiGe[100] = "", szDanWei[100] = "", szShuLiang[100] = "", szFuZhu[100] = "";
};
// One row of the anchor-cable schedule: lengths in m.
struct struct_MaoSuoCL {
  int nXuHao = 0;
  float fQingJiao = 0, fZiYouChang = 0, fMaoGuChang = 0, fFuYuChang = 0;
  char szGuiGe[100] = "", szCaiLiaoLiang[100] = "";
};

namespace pilex {
// Most mesh layers a block is laid out with; closer layers are not buildable.
inline constexpr int kSgtMaxMeshLayers = 50;
}  // namespace pilex

class CZM_SGT_MaoSuo {
 public:
  // The block: 0 for a null stream, else 1. Each spacing text has a line of
  // its own so that it reads back whole; a block with scales or spacings that
  // are not positive is refused with a message and changes nothing.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // Block, mesh and layers from the model's anchor block and first anchor.
  int IniData_FromZT();
  // Values of a spacing text: "v" or "n@v" entries between commas; an empty
  // entry ends the text.
  static int Form_JianjuArray(std::vector<int>& out, CString text);
  // Rows of the two schedules: the block's concrete, sealed head, mesh and
  // erection bars; one row per anchor of the model (steel 7860 kg/m³).
  std::vector<struct_MaoDunCL> Form_MaodunRows() const;
  std::vector<struct_MaoSuoCL> Form_MaosuoRows() const;
  // The schedules, titles at (x0, y0), sized on the pen's paper; the
  // anchor-cable one gives 0 and draws nothing for a model without anchors.
  int Draw_MaodunTable(CPenSGT* pen, float x0, float y0) const;
  int Draw_MaosuoTable(CPenSGT* pen, float x0, float y0) const;
  int Draw_GJOneLine_Maodun(CPenSGT* pen, float x0, float y0, const float* widths, const struct_MaoDunCL* row) const;
  int Draw_GJOneLine_Maosuo(CPenSGT* pen, float x0, float y0, const float* widths, const struct_MaoSuoCL* row) const;

  // 1 when every scale and spacing is positive; else the message naming the field and 0.
  int CheckData() const;

  CCapdesignData* m_pModel = nullptr;
  float m_fH1 = 400.0f;
  float m_fQingJiao = 15.0f;
  float m_fJiaoA = 45.0f;
  float m_fJiaoB = 45.0f;
  float m_fAlpha1 = 0.0f;
  float m_fAlpha2 = 45.0f;
  float m_fDianBanHou = 40.0f;
  float m_fMaoTouKuan = 100.0f;
  float m_fMaoTouHou = 50.0f;
  int m_nFengBiDengJi = 20;
  float m_fFengBiDingKuan = 200.0f;
  float m_fFengBiDiKuan = 400.0f;
  float m_fFengBiHou = 200.0f;
  float m_fFuYuChang = 1.0f;  // m
  CString m_strCengJu = "50,60,60";
  CString m_strJianjuL1 = "60,60,160,60,60";
  CString m_strJianjuL2 = "60,60,160,60,60";
  int m_nGangJinDengJi = 1;
  int m_nZhiJingL1 = 8;
  int m_nZhiJingL2 = 8;
  int m_nWangKuanL1 = 420;
  int m_nWangKuanL2 = 420;
  int m_nJiaLiJinChang = 140;
  int m_nJiaLiJinZhiJing = 8;
  float m_fBiLi = 20.0f;
  float m_fXiangTuBiLi = 10.0f;
  float m_fZhiJiaBiLi = 10.0f;
};
