// The counterfort wall: a face plate on a base slab, tied to the heel plate by
// counterforts. The wall as a body (sliding, overturning, base) and its
// reinforced-concrete members (toe, heel and face plates, counterforts).
#pragma once

#include <cstdio>

#include "murus/jisuan_qiangti.h"
#include "murus/pjres.h"

class CDTQ_FuBi;
class DTQ_PJ;

class CDTQ_JiSuan_FuBi : public CDTQ_JiSuan {
 public:
  static constexpr int kMaxJM = 15;
  // The whole calculation of the caller's wall m (not owned): the input checks, the book, every
  // combination and the closing part with the ".RES" record. 1 when it ran to its end; m then keeps
  // its foundation kind and design switch cleared and the combinations as calculated. 0 when the
  // input was refused or a result could not be written: m is left as it was given.
  int JiSuan(CDTQ_FuBi* m);
  // One combination of identifier id (its index is m_nCurGK): its factors and allowables, which the
  // model keeps for the closing part, then its checks. This wall is always checked as given, so the
  // pass flag changes nothing. 0 when a step refused the combination's input and the run stops.
  int JiSuan_OneZuhe(int id, int pass);
  // The checks of combination id in their order, each on its own copy of the wall the earth
  // pressure was found on. 1 when they ran to their end; 0 when they ended after the sliding (the
  // key to be sized), with design at the first failing check, or when a step refused the input.
  int YanSuan(int id, int design);
  // "各组合最不利结果": sliding, overturning, base, the four members and the slip circles of all
  // combinations; 0 without writing when fp is null.
  int Out_Result_Worst(FILE* fp);
  // The earth-pressure diagram of the current combination in row `row` of the calculation's
  // canvas, for the wall m whose pressure was just found; 0 (nothing drawn) without a canvas.
  int Draw_TuYaLi_Tu(CDTQ_FuBi* m, int row, const char* title);
  // The closing part's writers of sliding, overturning and the base, in that order; each 0
  // without a book.
  int Out_Result_Worst_HuaYi(FILE* fp);
  int Out_Result_Worst_QingFu(FILE* fp);
  int Out_Result_Worst_DiJi(FILE* fp);
  // The wall under calculation, the caller's; set by JiSuan.
  CDTQ_FuBi* m_pFuBi = nullptr;
#include "murus/jisuan_qiangti.inc"
  // The thrust this wall carries as one body is the core's: it has one back.
  QuanTuYa Get_QuanTuYa() const { return {m_fEa, m_fEx, m_fEy, m_fZx, m_fZy}; }

  int Set_RongXuYingLi(CDTQ_FuBi* m);
  // The wall body: area, weight and centroid; the foundation part (none); the heel and toe points.
  int Get_JiSuanCanShu(CDTQ_FuBi* m, float& A, float& W, float& xw, float& yw, float& Ajc, float& Wjc, float& xjc,
                       float& yjc, float& xh, float& yh, float& xt, float& yt);
  // The body into the force record, with the base width and the base's drop from toe to heel.
  void Set_QiangTi(CDTQ_FuBi* m);
  int LiXi_JiSuan(CDTQ_FuBi* m, FILE* f);
  // Water on the face, the back, under the base and on the top (levels below the wall top): each
  // row's horizontal and vertical force with the x of the vertical's and the y of the horizontal's
  // point of action.
  int Get_Force_Shui(CDTQ_FuBi* m, float& Pxf, float& Pyf, float& Xf, float& Yf, float& Pxb, float& Pyb, float& Xb,
                     float& Yb, float& Pxu, float& Pyu, float& Xu, float& Yu, float& Pxd, float& Pyd, float& Xd,
                     float& Yd);
  // The seismic force of the wall above depth h (h <= 0: the whole wall) with the heel soil of the
  // current combination; its vertical part is nil.
  int Get_Force_DiZhen(CDTQ_FuBi* m, float h, float& Es, float& Es_y, float& xs, float& ys);
  int Cal_TuYaLi(int code, float unused, CDTQ_FuBi* m, FILE* f);
  // The base resultant of the shear-key design, on this wall's own model; the core's form for any
  // model stays the core's.
  virtual int Get_W_and_M(CDTQ_FuBi* m, float& N, float& M);
  using CDTQ_JiSuan::Get_W_and_M;
  // The key takes this wall's body resultant with the water, the earthquake and the added forces.
  void Get_NM_TuSun(CDTQ_Base* m, float& N, float& M);
  // Moment about the toe and vertical force for the members, design (standard 0) or standard values.
  int Cal_WM_All(CDTQ_FuBi* m, float& M, float& N, int standard);
  int HuaYi_YanSuan(CDTQ_FuBi* m);
  int QingFu_YanSuan(CDTQ_FuBi* m);
  int DiJi_YanSuan(CDTQ_FuBi* m);
  // Base pressures (kPa) under the resultant M (kN-m about the toe), N (kN) on the width B (m) for the
  // plate checks; 0 when the resultant does not stand on the base. The toe plate's also gives the
  // pressure at its root and the compressed length w under it (m); z, z1 and z2 stay 0.
  int Cal_JiDiYingLi_QiangZhi(CDTQ_FuBi* m, float M, float N, float B, float& sToe, float& sHeel, float& sRoot,
                              float& z, float& w, FILE* f);
  int Cal_JiDiYingLi_QiangZhong(CDTQ_FuBi* m, float M, float N, float B, float& sToe, float& sHeel, float& z1,
                                float& z2, FILE* f);
  int QiangZhi_YanSuan(CDTQ_FuBi* m);
  int QiangZhong_YanSuan(CDTQ_FuBi* m);
  int MianBan_YanSuan(CDTQ_FuBi* m);
  int JieMian_YanSuan(CDTQ_FuBi* m, float h, int i);

  // The governing bars of all combinations, as the item's ".RES" keeps them.
  CDTQ_PJRes_FuBi m_PJRes;
  int m_nHunNingTu_DengJi = 3, m_nZongJin_DengJi = 3, m_nFuJin_DengJi = 2;
  // Soil carried on the heel (with the surcharge columns over it) and its centroid; soil on the toe
  // plate and its lever about the toe point.
  float m_fWtu = 0, m_fXtu = 0, m_fYtu = 0;
  float m_fWtu_QiangZhi = 0, m_fXtu_QiangZhi = 0;

  // ---- members: the current combination, then per combination
  int m_bManZu_QiangZhi = 0;
  float m_fM_QiangZhi_SheJi = 0, m_fM_QiangZhi_BiaoZhun = 0;
  int m_bManZu_QiangZhong = 0;
  int m_bManZu_MianBan = 0;
  float m_fM_QiangZhi[kMaxGK] = {}, m_fQ_QiangZhi[kMaxGK] = {}, m_fLieFeng_QiangZhi[kMaxGK] = {},
        m_fAs_QiangZhi[kMaxGK] = {}, m_fAv_QiangZhi[kMaxGK] = {};
  float m_fM_QiangZhong_KuaZhong[kMaxGK] = {}, m_fQ_QiangZhong[kMaxGK] = {},
        m_fLieFeng_QiangZhong_KuaZhong[kMaxGK] = {}, m_fM_QiangZhong_ZhiZuo[kMaxGK] = {},
        m_fLieFeng_QiangZhong_ZhiZuo[kMaxGK] = {}, m_fAs_QiangZhong_KuaZhong[kMaxGK] = {},
        m_fAs_QiangZhong_ZhiZuo[kMaxGK] = {}, m_fAv_QiangZhong[kMaxGK] = {};
  float m_fQ_MianBan[kMaxGK] = {}, m_fM_MianBan_KuaZhong[kMaxGK] = {}, m_fM_MianBan_ZhiZuo[kMaxGK] = {},
        m_fAs_MianBan_KuaZhong[kMaxGK] = {}, m_fAs_MianBan_ZhiZuo[kMaxGK] = {},
        m_fLieFeng_MianBan_KuaZhong[kMaxGK] = {}, m_fLieFeng_MianBan_ZhiZuo[kMaxGK] = {},
        m_fM_MianBan_Zheng[kMaxGK] = {}, m_fM_MianBan_Fu[kMaxGK] = {}, m_fAs_MianBan_Zheng[kMaxGK] = {},
        m_fAs_MianBan_Fu[kMaxGK] = {}, m_fLieFeng_MianBan_Zheng[kMaxGK] = {}, m_fLieFeng_MianBan_Fu[kMaxGK] = {},
        m_fAv_MianBan[kMaxGK] = {};
  float m_fM_LeiBan[kMaxGK][kMaxJM] = {}, m_fQ_LeiBan[kMaxGK][kMaxJM] = {}, m_fLieFeng_LeiBan[kMaxGK][kMaxJM] = {},
        m_fAs_LeiBan[kMaxGK][kMaxJM] = {}, m_fAv_LeiBan[kMaxGK][kMaxJM] = {};

  // ---- kept besides for the book, the worst-result writers and the drawing
  float m_fJiDi_LuoCha = 0;  // drop of the base from toe to heel
  float m_fZy_Heel = 0;
  float m_fSigma_QiangZhong[kMaxGK] = {};  // design net stress at the heel edge
  float m_fSigma_MianBan[kMaxGK] = {}, m_fQ1_MianBan[kMaxGK] = {};
  int m_bLeiBan[kMaxGK][kMaxJM] = {};
  // The governing bars of the toe, heel and face plates and of the rib sections over all combinations
  // of the wall under calculation; 0 without writing when fp is null.
  int Out_Result_Worst_QiangZhi(FILE* fp);
  int Out_Result_Worst_QiangZhong(FILE* fp);
  int Out_Result_Worst_MianBan(FILE* fp);
  int Out_Result_Worst_JieMian(FILE* fp);
  int m_bZuHe_OK[kMaxGK] = {};      // every check of the combination passed
  int m_bTingZhi = 0;               // a step refused the combination's input: the run stops there
  float m_fLei_H[kMaxJM] = {}, m_fLei_BT[kMaxJM] = {};
  int m_nLeiNum = 0;
  int Fill_PJRes(CDTQ_FuBi* m);
  // The record into the work folder as the item's ".RES"; 0 when it could not be written.
  int Save_PJRes(CDTQ_FuBi* m);

 private:
  // The sequence of JiSuan on m_pFuBi, which it changes as it goes.
  int JiSuan_All();
};
