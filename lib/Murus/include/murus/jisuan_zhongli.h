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
  // The earth pressure of the calculation height H as the book shows it under its heading (Zy above its bottom).
  void Out_TuYaLi(FILE* fp, CDTQ_ZhongLi* m, float H, float Zy);
  // Earth pressure of case c on m (a working copy, which takes the case's loads): h < 0 the whole
  // wall down to its base (or through a slab or cap when the model reckons it from the foundation's
  // base), h >= 0 the wall cut at depth h on a level plane (m is cut). Told in the book and adopted
  // as the case's thrust; 0 when the engine cannot form one.
  int Cal_TuYaLi(int c, float h, CDTQ_ZhongLi* m);
  using CDTQ_JiSuan::Cal_TuYaLi;
  // Row k (0 the whole wall, 1 the wall body above the base, 2 above the toe steps) of the case's
  // earth-pressure drawing, from the last Cal_TuYaLi; 0 when nothing was drawn.
  int Draw_TuYaLi_Tu(CDTQ_ZhongLi* m, int k, const char* title);
  // 1 when every case ran (whatever the checks found, a sizing that found no passing size
  // included), 0 at an input error, the caller's model then left as it was. A run that ends
  // leaves in the model the inputs its options do not use cleared, each combination as
  // calculated and, after a sizing, the sizes reached. The code edition is not touched.
  virtual int JiSuan(CDTQ_ZhongLi* m);

  int JiSuan_OneZuhe(int c, int final);
  int Set_RongXuYingLi(CDTQ_ZhongLi* m);
  int Get_JiSuanCanShu(CDTQ_ZhongLi* m, float& A, float& W, float& Xc, float& Yc, float& Aj, float& Wj, float& Xj,
                       float& Yj, float& X4, float& Y4, float& X6, float& Y6);
  // Water on the face, the back, under the base and standing on the top of the
  // wall m (X toward the fill, Y upward, points from the top corner of the face).
  // Each group is its force X, Y and their point Xc, Yc.
  int Get_Force_Shui(CDTQ_ZhongLi* m, float& Xf, float& Yf, float& Xcf, float& Ycf, float& Xb, float& Yb, float& Xcb,
                     float& Ycb, float& Xd, float& Yd, float& Xcd, float& Ycd, float& Xt, float& Yt, float& Xct,
                     float& Yct);
  // Horizontal seismic force of the wall m with the soil resting on it (h > 0: of
  // the part above a level cut at depth h, without foundation); V is 0. Reads
  // m_pZhongLi and the soil on top of the last force analysis.
  int Get_Force_DiZhen(CDTQ_ZhongLi* m, float h, float& E, float& V, float& Xc, float& Yc);
  int HuaYi_YanSuan(CDTQ_ZhongLi* m);
  // Resisting force of a base with a shear key of given size: friction behind the
  // key front and the passive pressure in front of the key; 0 when no base pressure forms.
  // Nadd, Madd: the added forces' downward part (kN/m) and net resisting moment about the toe.
  int KeyResistance(CDTQ_ZhongLi* m, float Nadd, float Madd, float& R, bool& acts, float* eqR = nullptr);
  int QingFu_YanSuan(CDTQ_ZhongLi* m);
  int DiJi_YanSuan(CDTQ_ZhongLi* m);
  // Strength of the foundation under the wall; only a concrete slab has one to check.
  int JiChu_YanSuan(CDTQ_ZhongLi* m);
  int JieMian_YanSuan(CDTQ_ZhongLi* m, float d, float b, int s);

  // ---- automatic sizing (model switch m_nJiSuanMuBiao == 1)
  int Ini_JieMian();
  int Reset_ChiCun();
  int Reset_ChiCun_HuaYi();
  int Reset_ChiCun_QingFu();
  int Reset_ChiCun_DiJi();
  int Reset_ChiCun_JiChu();
  int Reset_ChiCun_JieMian();
  // Sizes the stepped foundation under the wall as it now stands: total height by the spread
  // angle m_fSita_TaiJie, one to three steps, the lowest at least 1.5 m and 1.25·Zn after a
  // failed width test, anchors kept at their depth within their own step. 0 (with the reason
  // in m_strError) when the angle and the chest slope leave no height to reach.
  int Cal_TaiJieChiCun();
  int Tell_ManZu();
  // Sizes the model in place over all its cases without a book; 0 at the first case that cannot be sized.
  int ZiDongSheJi(CDTQ_ZhongLi* m);

  // ---- worst case of every check over the cases
  int Out_Result_Worst(FILE* fp);
  int Out_Result_Worst_HuaYi(FILE* fp);
  int Out_Result_Worst_QingFu(FILE* fp);
  int Out_Result_Worst_DiJi(FILE* fp);
  int Out_Result_Worst_JiChu(FILE* fp);
  int Out_Result_Worst_JieMian(FILE* fp);

  // Height of the thrust above the toe (the engines measure it from the heel).
  float Zy_QiangZhi() const { return m_fZy - (m_fQiangDi_Y2 - m_fQiangDi_Y1); }
  // Horizontal lever of Ey about the toe: on the back, the second rupture plane or the imaginary back.
  float Zx_QiangZhi() const;
  // Refusal reason for a wall this calculation cannot check yet, empty when it can.
  static const char* NotYetCalculated(const CDTQ_ZhongLi& m);
  int Refuse(const char* reason);

  CDTQ_ZhongLi* m_pZhongLi = nullptr;  // not owned
  float m_fG_DingTu = 0, m_fX_DingTu = 0, m_fY_DingTu = 0;
  float m_fG_DingTu0 = 0, m_fX_DingTu0 = 0, m_fY_DingTu0 = 0;
  float m_fG_TuXie = 0, m_fX_TuXie = 0, m_fY_TuXie = 0;
  float m_fB_BeiDi = 0, m_fX_BeiDi = 0, m_fY_BeiDi = 0;
  float m_fBuChang = 100;
  // The depth the last Cal_TuYaLi reached and its thrust's height above that depth's bottom point.
  float m_fH_TuYaLi = 0, m_fZy_TuYaLi = 0;
  // The kind of wall in the book's heading and messages, and the stem suffix of its files.
  const char* m_szKind = "重力式挡土墙";
  const char* m_szSuffix = "_ZL";

  // The allowable stresses of the wall body (kPa) are the core's m_fRongXu_Ya, _Jian, _La and _4
  // (bending tension); the body's weight and centroid, the base corners (toe _X2, _Y2, heel _X1,
  // _Y1), the seismic force, the thrust and its second plane's angle, and the checks' verdicts of
  // the case are the core's as well.

  // Results of the case being checked: the base's vertical force and moment about its turning
  // point, the eccentricity, the resultant's distance from the toe and the toe and heel pressures
  // (the width is the core's m_fB_JiDi). The sections' last values are the core's m_fJM_* of their slot.
  float m_fN_C = 0, m_fM_C = 0;
  float m_fe_C = 0, m_fZn_C = 0, m_fSigmaZhi_C = 0, m_fSigmaZhong_C = 0;
  // Concrete slab under the wall (its area, weight and centroid in the wall frame are the core's
  // m_fJiChu_*): the offsets of its outer bottom corner from the wall toe, the point the wall turns about.
  float m_fDx_JiChu = 0, m_fDy_JiChu = 0;
  // Slab check of the case: design set of the base (its width, eccentricity, resultant's distance
  // from the slab toe and toe and heel pressures) and the bars of the junction; the junction's shear
  // and moment of each case and the check's verdicts are the core's footing storage.
  float m_fNd_JiChu = 0, m_fMd_JiChu = 0, m_fAs_JiChu = 0;
  float m_fBd_JiChu = 0, m_fed_JiChu = 0, m_fZnd_JiChu = 0, m_fSigmaZhi_JiChu_d = 0, m_fSigmaZhong_JiChu_d = 0;
  int m_bHuanTian_OK = 1;
  // Stepped foundation: the lowest step's width test of the last base check and its Zn (m);
  // the spread angle in the masonry the sizing reaches the steps by (degrees from the level).
  int m_bJieKuan_OK = 1;
  float m_fZn_JiDi = 0, m_fSita_TaiJie = 35.0f;

  // Per case.
  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
  // Sliding (T, R, Kc), sliding on the foundation soil and overturning (Mo, Ms, K0) of each case
  // are the core's per-case rows; the allowances each case is held to stay in its combination record.
  // Highway stability equations (resisting less driving side, design values); written and judged only
  // under the highway standard without shear key, kept for every case.
  float m_fHuaYi_FC_GK[kMaxGK] = {}, m_fQingFu_FC_GK[kMaxGK] = {};
  // Sections by case and slot: 0 the wall base, 1 the top of the toe steps. The eccentricity and,
  // under the highway code, γ0·Nd with the strength and stability capacities are the core's per-case
  // section tables.
  float m_fSigma1_GK[kMaxGK][2] = {}, m_fLaYingLi_GK[kMaxGK][2] = {}, m_fTau_GK[kMaxGK][2] = {};
};
