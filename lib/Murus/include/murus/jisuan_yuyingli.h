// The vertical prestressed-anchor wall: a masonry wall held down by anchors at a
// spacing; their prestress per metre presses the wall onto its base at the anchor
// line. It is a calculation of its own on the calculation base: it keeps the base's
// virtual table as it is, and every operation of its own is a plain one.
#pragma once

#include <cstdio>

#include "mfc/cstring.h"
#include "murus/jisuan.h"

class CDTQ_YuYingLi;

class CDTQ_JiSuan_YuYingLi : public CDTQ_JiSuan {
 public:
  CDTQ_JiSuan_YuYingLi();
  // Every case into the book ("<stem>_YYL.TXT"); 0 at a refused input, the caller's model then
  // left as it was. A run that ends gives the model its natural base, the combinations with their
  // allowable values and, after sizing, the top width and the toe steps.
  int JiSuan(CDTQ_YuYingLi* m);
  // One combination (its number c); final: the output pass after a sizing.
  int JiSuan_OneZuhe(int c, int final);
  // Earth pressure, forces and the checks of combination c; design: stop at the first failing check.
  int YanSuan(int c, int design);
  int Set_RongXuYingLi(CDTQ_YuYingLi* m);
  int Out_Result_Worst(FILE* fp);

  // ---- forces of the current combination
  int Get_JiSuanCanShu(CDTQ_YuYingLi* m, float& A, float& W, float& Xc, float& Yc, float& Aj, float& Wj, float& Xj,
                       float& Yj, float& X2, float& Y2, float& X3, float& Y3);
  int LiXi_JiSuan(CDTQ_YuYingLi* m, FILE* fp);
  int Get_Force_Shui(CDTQ_YuYingLi* m, ShuiLi& face, ShuiLi& back, ShuiLi& base, ShuiLi& top);
  // h > 0: of the part above a level cut at depth h.
  int Get_Force_DiZhen(CDTQ_YuYingLi* m, float h, float& E, float& V, float& Xc, float& Yc);
  // Earth pressure of case c on m (a working copy, which takes the case's loads): h < 0 the whole
  // wall, h >= 0 the wall cut at depth h on a level plane (m is cut). Told in the book and adopted
  // as the case's thrust; 0 when the engine cannot form one.
  int Cal_TuYaLi(int c, float h, CDTQ_YuYingLi* m);
  using CDTQ_JiSuan::Cal_TuYaLi;
  // Row `row` (0 the whole wall, 1 above the toe steps) of the case's earth-pressure drawing, from
  // the last Cal_TuYaLi; 0 when nothing was drawn.
  int Draw_TuYaLi_Tu(CDTQ_YuYingLi* m, int row, const char* title);
  // The case's caption on its drawing, after all its rows and before its slip circle.
  int CaptionCase();

  // ---- checks
  int HuaYi_YanSuan(CDTQ_YuYingLi* m);
  int QingFu_YanSuan(CDTQ_YuYingLi* m);
  int DiJi_YanSuan(CDTQ_YuYingLi* m);
  int JieMian_YanSuan(CDTQ_YuYingLi* m, float d, float b, int s);

  // ---- automatic sizing (model switch m_nJiSuanMuBiao == 1)
  int Ini_JieMian();
  int Reset_ChiCun();
  int Reset_ChiCun_HuaYi();
  int Reset_ChiCun_QingFu();
  int Reset_ChiCun_DiJi();
  int Reset_ChiCun_JieMian();
  int Tell_ManZu();

  // ---- worst case of every check over the cases
  int Out_Result_Worst_HuaYi(FILE* fp);
  int Out_Result_Worst_QingFu(FILE* fp);
  int Out_Result_Worst_DiJi(FILE* fp);
  int Out_Result_Worst_JieMian(FILE* fp);

  // A verdict line of the book. A report the caller attaches (m_pRTF) takes only the sliding
  // check's failures and its forces across an inclined base, not the other verdicts.
  void CheckLine(FILE* fp, bool ok, const char* fmt, ...) __attribute__((format(printf, 4, 5)));

  CDTQ_YuYingLi* m_pYuYingLi = nullptr;  // not owned
  // Vertical loads on the wall body besides its weight (kN/m, points from the top corner of the
  // face): all of them with the anchors; without the anchors; the soil above the top alone; the
  // wedge behind the back; the anchors' prestress per metre.
  float m_fG_ShuXiang = 0, m_fX_ShuXiang = 0, m_fY_ShuXiang = 0;
  float m_fG_DingTu = 0, m_fX_DingTu = 0, m_fY_DingTu = 0;
  float m_fG_DingTu0 = 0, m_fX_DingTu0 = 0, m_fY_DingTu0 = 0;
  float m_fG_TuXie = 0, m_fX_TuXie = 0, m_fY_TuXie = 0;
  float m_fG_MaoGan = 0, m_fX_MaoGan = 0, m_fY_MaoGan = 0;
  float m_fBuChang = 100;

  // Results of the case being checked and of each case.
  float m_fN_C = 0, m_fM_C = 0;
  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
  // Sliding, sliding on the foundation soil and overturning of each case: the core's per-case rows.
  float m_fHuaYi_FC_GK[kMaxGK] = {}, m_fQingFu_FC_GK[kMaxGK] = {};
  float m_fSigma1_GK[kMaxGK][2] = {}, m_fLaYingLi_GK[kMaxGK][2] = {}, m_fTau_GK[kMaxGK][2] = {};

 private:
  int Refuse(const char* reason);
  // A red line of the sliding check, also set apart in an attached report in its red mark-up.
  void SlideFailure(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  // A plain book line that an attached report takes as well.
  void ReportLine(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  float Zy_QiangZhi() const { return m_fZy - (m_fQiangDi_Y2 - m_fQiangDi_Y1); }
  float Zx_QiangZhi() const;
  void WeightAndMoment(float& W, float& M) const;

  // The working wall the checks copy: the item as entered, on natural ground; not owned.
  CDTQ_YuYingLi* m_pWork = nullptr;
  // The foot of the back: the width from the toe, and its point.
  float m_fB_BeiDi = 0, m_fX_BeiDi = 0, m_fY_BeiDi = 0;
  // The base width the last base check took its eccentricity over.
  float m_fB_PianXin = 0;
  // The height of the wall the last Cal_TuYaLi formed its thrust on.
  float m_fH_TuYaLi = 0;
};
