// The semi-gravity wall: a concrete body on a reinforced toe plate. Forces of
// the combination, sliding, overturning, the base, the toe plate and the wall
// section at the top of the toe plate.
#pragma once

#include <cstdio>

#include "murus/jisuan_qiangti.h"

class CDTQ_BanZhongLi;

// Eccentricity factor of an axial force at e from the middle of a section of width B.
float Get_alfak(float e, float B);

class CDTQ_JiSuan_BanZhongLi : public CDTQ_JiSuan {
 public:
  // The wall under calculation, not owned: during a run the calculation's working model, then the
  // caller's model the run was given.
  CDTQ_BanZhongLi* m_pBanZhongLi = nullptr;
#include "murus/jisuan_qiangti.inc"
  // The thrust this wall carries as one body is the core's: it has one back.
  QuanTuYa Get_QuanTuYa() const { return {m_fEa, m_fEx, m_fEy, m_fZx, m_fZy}; }
  // A shear key holds the whole resultant.
  void Get_NM_TuSun(CDTQ_Base*, float& N, float& M) { Get_NM(N, M); }
  float m_fYaYingLi = 0, m_fJianYingLi = 0, m_fLaYingLi = 0, m_fGangJinYingLi = 0;  // kPa
  float m_fW_DingTu = 0, m_fX_DingTu = 0, m_fY_DingTu = 0;
  float m_fW_TuXie = 0, m_fX_TuXie = 0, m_fY_TuXie = 0;
  // Design step of the automatic design: a length grows by m_fBuChang × 0.01 m.
  float m_fBuChang = 100;

  // Every load combination of the wall *m into its book and drawings. 1 when the run ended; the
  // caller's model then holds foundation kind 0, the designed section and the combination records.
  // 0 with m_strError (the model left as it was given) when the input is refused, a combination
  // cannot be calculated, the design fails or the book cannot be written.
  int JiSuan(CDTQ_BanZhongLi* m);
  // Combination id, whose index m_nCurGK the caller has set: its factors and allowables, then one
  // check, or the automatic design when the model asks for it and pass is 0. 0 when the combination
  // cannot be calculated (m_strError) or the design fails.
  int JiSuan_OneZuhe(int id, int pass);
  // The checks of combination id in their order on copies of the model under calculation; with
  // design 1 the sequence stops at the first failing check. 1 when it ran to its end; 0 when it
  // stopped, with m_strError set only when the combination cannot be calculated.
  int YanSuan(int id, int design);
  // "各组合最不利结果" over all combinations; 0 without writing when fp is null.
  int Out_Result_Worst(FILE* fp);
  // The earth-pressure diagram of the current combination in row `row` of the calculation's
  // canvas, for the wall m whose pressure was just found; 0 (nothing drawn) without a canvas.
  int Draw_TuYaLi_Tu(CDTQ_BanZhongLi* m, int row, const char* title);
  // The automatic design's steps on the model under calculation, each returning 1: the start
  // section, the growth after a failed attempt (by the check flags of the attempt) with the
  // growth of each check's own dimension, and the passing section's message.
  int Ini_JieMian();
  int Reset_ChiCun();
  int Reset_ChiCun_HuaYi();
  int Reset_ChiCun_QingFu();
  int Reset_ChiCun_DiJi();
  int Reset_ChiCun_JiChu();
  int Reset_ChiCun_JieMian();
  int Tell_ManZu();

  int Set_RongXuYingLi(CDTQ_BanZhongLi* m);
  // The body's area, weight and centroid, the foundation's (none under this wall), the heel and the toe.
  int Get_JiSuanCanShu(CDTQ_BanZhongLi* m, float& A, float& W, float& xw, float& yw, float& Ajc, float& Wjc,
                       float& xjc, float& yjc, float& xh, float& yh, float& xt, float& yt);
  // Water on the face, the back, under the base and on the top: each force and its point.
  int Get_Force_Shui(CDTQ_BanZhongLi* m, float& Pxf, float& Pyf, float& Xf, float& Yf, float& Pxb, float& Pyb,
                     float& Xb, float& Yb, float& Pxu, float& Pyu, float& Xu, float& Yu, float& Pxd, float& Pyd,
                     float& Xd, float& Yd);
  // The seismic force of the wall above depth h (h <= 0: the whole wall) with the soil moving with
  // it, and its point; 0 without earthquake. m is left as it is.
  int Get_Force_DiZhen(CDTQ_BanZhongLi* m, float h, float& Es, float& Es_y, float& xs, float& ys);
  int LiXi_JiSuan(CDTQ_BanZhongLi* m, FILE* f);
  // Earth pressure of the whole wall (h < 0) or of the wall cut at depth h (the model is cut), its
  // lines into the calculation's book when one is open.
  int Cal_TuYaLi(int code, float h, CDTQ_BanZhongLi* m);
  // The base resultant of the shear-key design, on this wall's own model; the core's form for any
  // model stays the core's.
  virtual int Get_W_and_M(CDTQ_BanZhongLi* m, float& N, float& M);
  using CDTQ_JiSuan::Get_W_and_M;
  int HuaYi_YanSuan(CDTQ_BanZhongLi* m);
  int QingFu_YanSuan(CDTQ_BanZhongLi* m);
  int DiJi_YanSuan(CDTQ_BanZhongLi* m);
  int JiChu_YanSuan(CDTQ_BanZhongLi* m);
  // The section at depth h of a copy whose earth pressure was computed for height hTu.
  int JieMian_YanSuan(CDTQ_BanZhongLi* copy, float hTu, float h, int i);

  int m_bDiBan_JianYingLi = 1, m_bDiBan_ZhuLa = 1, m_bDiBan_TuSun = 1;  // the toe plate's shear, tension, key width

  float m_fZy_Heel = 0;  // height of Ex above the heel

  // ---- toe plate of the current combination
  float m_fSigmaRoot = 0, m_fQ = 0, m_fQ_Allow = 0, m_fQt_Allow = 0, m_fM_Root = 0, m_fAs_Root = 0;
  // Base width (m), eccentricity and lever of the resultant about the toe (m), and the pressures
  // at the toe and the heel (kPa): characteristic, then with the design forces.
  float m_fJC_B = 0, m_fJC_e = 0, m_fJC_Zn = 0, m_fJC_ed = 0, m_fJC_Znd = 0;
  float m_fJC_SigmaZhi = 0, m_fJC_SigmaZhong = 0, m_fJC_SigmaZhi_d = 0, m_fJC_SigmaZhong_d = 0;
  float m_fQ_GK[kMaxGK] = {}, m_fM_GK[kMaxGK] = {};  // the toe plate's root shear and moment

  // ---- sections (index i), current and per combination
  // The core holds each section's depth, width, e, Zn, edge and shear stresses and its verdicts.
  float m_fJM_As[kMaxJM] = {};
  float m_fJM_S[kMaxJM] = {}, m_fJM_R[kMaxJM] = {}, m_fJM_RPsi[kMaxJM] = {};
  int m_bZuHe_JM[kMaxGK][kMaxJM] = {};
  // Per combination and section, and the allowables of each combination, for the closing part.
  float m_fZuHe_JM_e[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_Ya[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_La[kMaxGK][kMaxJM] = {},
        m_fZuHe_JM_Jian[kMaxGK][kMaxJM] = {};
  float m_fZuHe_JM_S[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_R[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_RPsi[kMaxGK][kMaxJM] = {};
  float m_fZuHe_RY_Ya[kMaxGK] = {}, m_fZuHe_RY_La[kMaxGK] = {}, m_fZuHe_RY_Jian[kMaxGK] = {},
        m_fZuHe_PianXin_JM[kMaxGK] = {};
  // The closing part's writers of sliding, overturning and the base, in that order; each 0
  // without a book.
  int Out_Result_Worst_HuaYi(FILE* fp);
  int Out_Result_Worst_QingFu(FILE* fp);
  int Out_Result_Worst_DiJi(FILE* fp);
  // The governing toe plate and wall section of all combinations.
  int Out_Result_Worst_JiChu(FILE* fp);
  int Out_Result_Worst_JieMian(FILE* fp);

 private:
  // The preparation of combination id (its index m_nCurGK): factors and inclusion switches,
  // conditions, allowable factors, and the combination records taken into the model.
  void ZhunBei_OneZuhe(int id);
  // One attempt of the automatic design: every combination prepared and checked with design 1.
  // The check flags then hold the verdicts of all combinations together, each combination's up to
  // its first failing check. 1 when every combination passed, 0 when one failed, -1 when one
  // cannot be calculated (m_strError).
  int ShiSuan_AllZuhe();
};
