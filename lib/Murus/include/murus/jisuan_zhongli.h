// The gravity wall's calculation: every load case of the wall with its earth
// pressure, force analysis, sliding, overturning, base-pressure and masonry
// section checks, written to the calculation book. Other wall calculations
// derive from it and replace the force analysis, so the virtual operations
// keep their order.
#pragma once

#include <cstdio>

#include "mfc/cstring.h"
#include "murus/jisuan.h"

class CDTQ_ZhongLi;
class CRTF;

class CDTQ_JiSuan_ZhongLi : public CDTQ_JiSuan {
 public:
  virtual int LiXi_JiSuan(CDTQ_ZhongLi* m, FILE* fp, CRTF* rtf);
  virtual int Get_W_and_M(CDTQ_ZhongLi* m, float& W, float& M);
  using CDTQ_JiSuan::Get_W_and_M;
  virtual int YanSuan(int c, int stop);
  // 1 when every case ran (whatever the checks found), 0 at an input error;
  // the caller's model and the process-wide edition are left as they were.
  virtual int JiSuan(CDTQ_ZhongLi* m);

  int JiSuan_OneZuhe(int c, int final);
  int Set_RongXuYingLi(CDTQ_ZhongLi* m);
  int Get_JiSuanCanShu(CDTQ_ZhongLi* m, float& A, float& W, float& Xc, float& Yc, float& Aj, float& Wj, float& Xj,
                       float& Yj, float& X4, float& Y4, float& X6, float& Y6);
  int HuaYi_YanSuan(CDTQ_ZhongLi* m);
  int QingFu_YanSuan(CDTQ_ZhongLi* m);
  int DiJi_YanSuan(CDTQ_ZhongLi* m);
  int JieMian_YanSuan(CDTQ_ZhongLi* m, float d, float b, int s);
  static float Get_alfak(float e, float B);

  // ---- automatic sizing (model switch m_nJiSuanMuBiao == 1)
  int Ini_JieMian();
  int Reset_ChiCun();
  int Reset_ChiCun_HuaYi();
  int Reset_ChiCun_QingFu();
  int Reset_ChiCun_DiJi();
  int Reset_ChiCun_JieMian();
  int Tell_ManZu();
  // Sizes the model in place over all its cases without a book; 0 at the first case that cannot be sized.
  int ZiDongSheJi(CDTQ_ZhongLi* m);

  // ---- worst case of every check over the cases
  int Out_Result_Worst(FILE* fp);

  // Height of the thrust above the toe (the engines measure it from the heel).
  float Zy_QiangZhi() const { return m_fZy_C - (m_fY6 - m_fY4); }

  CDTQ_ZhongLi* m_pZhongLi = nullptr;  // not owned
  float m_fG_DingTu = 0, m_fX_DingTu = 0, m_fY_DingTu = 0;
  float m_fG_DingTu0 = 0, m_fX_DingTu0 = 0, m_fY_DingTu0 = 0;
  float m_fG_TuXie = 0, m_fX_TuXie = 0, m_fY_TuXie = 0;
  float m_fB_BeiDi = 0, m_fX_BeiDi = 0, m_fY_BeiDi = 0;
  float m_fBuChang = 100;

  // Book name in the work folder. Empty: "<stem>_ZL.TXT" from the item's result
  // stem when it has a plain one, otherwise no book.
  CString m_strBook;

  // Allowable stresses of the wall body (kPa): compression, shear, tension, bending tension.
  float m_fYa = 0, m_fJian = 0, m_fLa = 0, m_fWanLa = 0;

  // Results of the case being checked.
  float m_fW_Qiang = 0, m_fXc_Qiang = 0, m_fX6 = 0, m_fY6 = 0, m_fY4 = 0;
  float m_fEa_C = 0, m_fEx_C = 0, m_fEy_C = 0, m_fZy_C = 0;
  float m_fN_C = 0, m_fM_C = 0;
  int m_bHuaDong_OK = 1, m_bQingFu_OK = 1, m_bDiJi_OK = 1, m_bJiChu_OK = 1, m_bJieMian_OK = 1;

  // Per case.
  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
  float m_fKc_GK[kMaxGK] = {}, m_fK0_GK[kMaxGK] = {};
  float m_fEx_GK[kMaxGK] = {}, m_fEy_GK[kMaxGK] = {}, m_fZy_GK[kMaxGK] = {};
  // Sections by case and slot: 0 the wall base, 1 the top of the toe steps.
  float m_fSigma1_GK[kMaxGK][2] = {}, m_fSigma2_GK[kMaxGK][2] = {}, m_fTau_GK[kMaxGK][2] = {},
        m_fE_JieMian_GK[kMaxGK][2] = {};
  int m_bOK_GK[kMaxGK] = {};
  float m_fNd_GK[kMaxGK][2] = {}, m_fQiangDu_GK[kMaxGK][2] = {}, m_fWenDing_GK[kMaxGK][2] = {};  // highway
  float m_fKc_Req[kMaxGK] = {}, m_fK0_Req[kMaxGK] = {};
};
