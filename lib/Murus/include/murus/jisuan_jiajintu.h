// The reinforced-earth wall: the strips of every layer (their stable length,
// stresses, tension and resistances) and the reinforced body as a gravity wall
// for sliding, overturning and the base.
#pragma once

#include <cstdio>

#include "murus/jisuan.h"
#include "murus/wall_jichu.h"

class CDTQ_JiaJinTu;

class CDTQ_JiSuan_JiaJinTu : public CDTQ_JiSuan {
 public:
  // Every load combination of the wall m (not owned), its book named by the model; 0 with
  // m_strError when the input is refused or a combination cannot be calculated, and m is then left
  // as it was given. A run that ends leaves in m the foundation kind 0, the combinations with their
  // allowable values and, with the width design, the widths the strips need.
  int JiSuan(CDTQ_JiaJinTu* m);
  // Combination id (the identifier of Get_GongKuang) of the model under calculation, at the index
  // m_nCurGK: the strips, then the body as a gravity wall. The pass flag changes nothing: this wall
  // designs its strips in the one pass. 0 when a step cannot be calculated.
  int JiSuan_OneZuhe(int id, int pass);

  int Set_RongXuXiShu_JJT(CDTQ_Base* m, int bDiZhen, int flag2, int flag3);
  // Parameters of strip layer i: width, length, stable length, vertical and
  // horizontal stress, tension, tensile and pull-out resistance; R1, R2 the
  // highway characteristic tension and unreduced pull-out resistance, else the
  // pull-out and the tensile factor. 0 for a layer the model does not have.
  int Get_JinDaiCanShu1(CDTQ_JiaJinTu* m, int i, float& b, float& L, float& Le, float& sv, float& sh, float& T,
                        float& Tc, float& Tp, float& R1, float& R2);
  int Get_JinDaiCanShu1_GongLu(CDTQ_JiaJinTu* m, int i, float& b, float& L, float& Le, float& sv, float& sh,
                               float& T, float& Tc, float& Tp, float& R1, float& R2);
  int Get_JinDaiCanShu1_TieLu(CDTQ_JiaJinTu* m, int i, float& b, float& L, float& Le, float& sv, float& sh,
                              float& T, float& Tc, float& Tp, float& R1, float& R2);
  // Lateral pressure of a strip load q from x1 to x2 at depth D (elastic half-space).
  static float Sigma_TiaoXing(float q, float x1, float x2, float D);

  // The same by the wedge method: the stable length behind the first rupture plane of the Coulomb
  // wedge on the facing and the pressure on the facing at the strip's depth.
  int Get_JinDaiCanShu2(CDTQ_JiaJinTu* m, int i, float& b, float& L, float& Le, float& sv, float& sh, float& T,
                        float& Tc, float& Tp, float& R1, float& R2);
  int YingLi_FenXiFa(CDTQ_JiaJinTu* m);
  // Internal stability by the wedge method; the Coulomb pressure on the facing must be calculated first.
  int XieTi_FenXiFa(CDTQ_JiaJinTu* m);
  // Highway vehicles as soil columns by the rule of the stage being checked (m_nFenXiFa): the
  // strips' stresses take the road up to the vertical through (x, y), the wedge on the facing
  // the road inside its load-free rupture plane from (x, y), the body's external checks the
  // whole road.
  int Cal_h0_GongLu(int unused, CDTQ_Base* m, float h, float x, float y) override;
  int Cal_h0_GongLu_YingLi(int unused, CDTQ_Base* m, float h, float x, float y);
  int Cal_h0_GongLu_XieTi(int unused, CDTQ_Base* m, float h, float x, float y);
  int Cal_h0_GongLu_WaiBu(int unused, CDTQ_Base* m, float h, float x, float y);
  // The reinforced body's area, weight and centroid, its heel (the outline's point before last),
  // its toe (the facing's foot) and the top back corner P1; the body's base width B goes to the
  // force record, raised to the longest strip.
  int Get_JiSuanCanShu(CDTQ_JiaJinTu* m, float& A, float& W, float& xw, float& yw, float& xh, float& yh, float& xt,
                       float& yt, float& x1, float& y1);
  // Water on the facing, on the body's back, under its base and on its top.
  int Get_Force_Shui(CDTQ_JiaJinTu* m, float& Pxf, float& Pyf, float& Xf, float& Yf, float& Pxb, float& Pyb,
                     float& Xb, float& Yb, float& Pxu, float& Pyu, float& Xu, float& Yu, float& Pxd, float& Pyd,
                     float& Xd, float& Yd);
  // Seismic force of the body above depth h (h <= 0: the whole body) with the soil on its top.
  int Get_Force_DiZhen(CDTQ_JiaJinTu* m, float h, float& Es, float& Es_y, float& xs, float& ys);
  int LiXi_JiSuan(CDTQ_JiaJinTu* m, FILE* f);
  // Earth pressure on the vertical through x = xb (0: the facing; B: the back of the reinforced
  // body), its lines into the report file of the calculation.
  using CDTQ_JiSuan::Cal_TuYaLi;
  int Cal_TuYaLi(int code, float xb, CDTQ_JiaJinTu* m);
  // Sums of the water rows (face, back, base), x toward the fill and y up.
  float ShuiPx() const;
  float ShuiPy() const;
  int HuaYi_YanSuan(CDTQ_JiaJinTu* m);
  int QingFu_YanSuan(CDTQ_JiaJinTu* m);
  int DiJi_YanSuan(CDTQ_JiaJinTu* m);
  // Slip circles through the reinforced body for combination n (0-based): section "(四) 整体稳定验算"
  // and the circle drawn into the model's stability drawing of the combination; 1 when the least
  // factor reaches the required one.
  int Slipcal_YanSuan(CDTQ_JiaJinTu* m, int n);

  // The model under calculation, set by JiSuan (not owned): the width design raises its strip
  // widths, the closing part reads its standard and method.
  CDTQ_JiaJinTu* m_pJiaJinTu = nullptr;
  // Forces of the current combination (the reinforced body: its area, weight, centroid and base
  // width are the core's m_fQiangShen_* and m_fQiangDi_B; its seismic force and point too).
  float m_fX_DingBei = 0, m_fY_DingBei = 0;
  float m_fW_Tu = 0, m_fX_Tu = 0, m_fY_Tu = 0;
  float m_fW_Tu0 = 0, m_fX_Tu0 = 0, m_fY_Tu0 = 0;  // the same soil without its surcharges
  // The strips per combination: the governing tensile and pull-out layers (highway), the whole
  // wall's pull-out factor or the least strip factor.
  float m_fTc_KangLa[kMaxGK] = {}, m_fTp_KangBa[kMaxGK] = {}, m_fT_KangLa[kMaxGK] = {}, m_fT_KangBa[kMaxGK] = {},
        m_fK_KangBa[kMaxGK] = {};
  int m_nFenXiFa = 0;  // 0 stress analysis, 1 wedge, 2 external stability
  int m_nCurZuHe = 0;
  float m_fKb = 2.0f, m_fLaTiGao = 1.0f;
  float m_fMaxLaCha = 0, m_fMaxBaCha = 0, m_fMinKb = 0;
  int m_bYingLi = 0;
  int m_bXieTi = 0;
  float m_fX_YanChang = 0, m_fY_YanChang = 0;  // where the vertical of the last pressure meets the ground

  int m_bAllOK = 0;  // every combination passed every check

  // ---- results, per combination
  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
  // Sliding (T, R, Kc) and overturning (Mo, Mr, K0) of each combination are the core's per-case rows.
  float m_fHuaYiFC[kMaxGK] = {}, m_fQingFuFC[kMaxGK] = {};
  float m_fN[kMaxGK] = {}, m_fZn[kMaxGK] = {};
  int m_bHuaYi_GK[kMaxGK] = {};  // the sliding verdict
  float m_fE_Req[kMaxGK] = {}, m_fKb_Req[kMaxGK] = {};
  float m_fE_XiShu[kMaxGK] = {};  // the allowed base eccentricity as a fraction of the width
  // "各组合最不利结果" of the model under calculation: the strips, sliding, overturning, the base
  // and the overall stability; 0 without writing when fp is null or nothing was calculated.
  int Out_Result_Worst(FILE* fp);
  // The earth-pressure diagram of the current combination in row `row` of the calculation's
  // canvas, for the wall m whose pressure was just found; 0 (nothing drawn) without a canvas.
  int Draw_TuYaLi_Tu(CDTQ_JiaJinTu* m, int row, const char* title, CDTQ_JiaJinTu* second);
  // Its strips' part (also the pass flag m_bYingLi); 0 without a model.
  int Out_Result_Worst_KangLa(FILE* fp);
  // Its sliding, overturning and base, each 0 without a book or a model.
  int Out_Result_Worst_HuaYi(FILE* fp);
  int Out_Result_Worst_QingFu(FILE* fp);
  int Out_Result_Worst_DiJi(FILE* fp);
  // Its overall-stability part: the combination of least factor, without a verdict.
  int Out_Result_Worst_Slipcal(FILE* fp);
  using CDTQ_JiSuan::Out_Result_Worst_Slipcal;
 private:
  int FenXiFa(CDTQ_JiaJinTu* m, bool wedge);
  // Spacing, tension, width design and resistances of strip layer i from its stresses (kPa).
  int StripForces(CDTQ_JiaJinTu* m, int i, float z, float Le, float sv, float& sh, float shk, float& b, float& T,
                  float& Tc, float& Tp, float& R1, float& R2);
};
