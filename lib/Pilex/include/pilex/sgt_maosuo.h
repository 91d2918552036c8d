// Drawing data of the anchor-cable construction sheet: the anchor block and the
// sealed outer anchor head, the block's mesh bars as spacing texts, the bar data
// taken from the model, the spare cable length and three scales. Lengths mm
// unless said, angles degrees; L1 across the slope, L2 along the bearing face.
#pragma once

#include <cstdio>
#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"

class CCapdesignData;
class CPenSGT;
namespace pilex {
struct SgtCableText;
}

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


class CZM_SGT_MaoSuo {
 public:
  // The block of five lines: 0 for a null stream, else 1. The three spacing
  // texts share the third line with two numbers and the grade and are told
  // apart there by the mesh widths of the fourth; a block with scales or
  // spacings that are not positive is refused with a message and changes nothing.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // Block, mesh and layers from the model's anchor block and first anchor.
  int IniData_FromZT();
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

  // The anchor-cable sheet: the views, schedules and figures laid out on an A2
  // sheet at 1:100 with its border; 0 and nothing drawn without a model or an anchor.
  int Draw_MaoSuo_SGT(CPenSGT* pen, float x0, float y0);
  // The views, each into a pen of its own at its own scale, every pushed state popped.
  // Design view onto the bearing face (centred on the origin), scale m_fBiLi.
  int Draw_TY_Maodun(CPenSGT* pen, float x0, float y0) const;
  // One mesh layer, its lower-left bar crossing at the origin, scale m_fXiangTuBiLi.
  int Draw_PJ_MaoDun(CPenSGT* pen, float x0, float y0) const;
  // Bearing plate with its steel sleeve (lower-left plate corner at the origin).
  int Draw_DianBan(CPenSGT* pen, float x0, float y0) const;
  // Centring support and spacer of the first anchor, sized by its drilled hole.
  int Draw_ZhiJia(CPenSGT* pen, float x0, float y0) const;
  int Draw_GeLiJia(CPenSGT* pen, float x0, float y0) const;
  // Elevation cut along the anchor axis; takes the inclination of the first
  // anchor. 0 without a model, 1 (nothing drawn) without an anchor.
  int Draw_LM_Maodun(CPenSGT* pen, float x0, float y0);
  // The mesh layers in the detail's frame: x along the anchor axis from the
  // bearing face, y along the face.
  int Draw_LMPJ_Maodun(CPenSGT* pen, float x0, float y0) const;
  // Radius dimension from the centre (x, y) at angle°; with mode 1 and
  // moveFlag a radius longer than its lead starts lead/2 short of the circle.
  static int Draw_Dim_Radius(CPenSGT* pen, float x, float y, float r, float angle, float factor, float lead,
                             int decimals, int unused, int moveFlag, int mode);
  static int Draw_Get_XcYc(float& x, float& y, float& r, float lead, float angle, int flag);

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

 protected:
  // Values of a spacing text: "v" or "n@v" entries between commas; an empty
  // entry ends the text.
  static int Form_JianjuArray(CArray<int, int>& out, CString text);
  // The views, schedules and block reader outside the class read the texts through it.
  friend struct pilex::SgtCableText;
};
