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
  // ---- forces of the current combination, levers about the toe
  // The body and its centroid are the core's m_fQiangShen_*, the toe point m_fQiangDi_X2, _Y2
  // and the base width m_fQiangDi_B.
  float m_fW_Tu = 0, m_fX_Tu = 0, m_fY_Tu = 0;     // soil that moves with the wall
  float m_fW_Tu2 = 0, m_fZ_Tu2 = 0;                // soil on the toe and its lever about the toe
  // The thrust the wall carries as one body: its Zy is the height of Ex above the toe level and
  // Zx the lever of Ey about the toe. The core's m_fEa, m_fEx, m_fEy, m_fZx, m_fZy hold it for a
  // wall with one back; a wall whose back has several parts keeps there the solution its type
  // names and answers here with the sum.
  struct QuanTuYa {
    float Ea = 0, Ex = 0, Ey = 0, Zx = 0, Zy = 0;
  };
  // The seismic force of the combination and its point are the core's; the point's height above
  // the toe is the lever of its moment.
  float DiZhen_Zs() const { return m_fDiZhen_Yp - m_fQiangDi_Y2; }
  // The added forces together: toward the face, down (kN) and their holding moment about the toe (kN-m).
  float m_fFj_X = 0, m_fFj_Y = 0, m_fFj_M = 0;
  void Set_FuJiaLi(CDTQ_Base* m);
  // The horizontal forces on the wall toward the face: thrust, seismic force, water, added forces.
  float ShuiPingLi() const { return Get_QuanTuYa().Ex + m_fDiZhen_Px - ShuiPx() + m_fFj_X; }

  // ---- results, per combination
  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
  // Sliding (T, R, Kc) and overturning (Mo, Mr, K0) of each combination are the core's per-case rows.
  float m_fHuaYiFC[kMaxGK] = {}, m_fQingFuFC[kMaxGK] = {};
  float m_fN[kMaxGK] = {}, m_fM[kMaxGK] = {}, m_fZn[kMaxGK] = {};
  int m_bHuaYi_GK[kMaxGK] = {};  // sliding and the key's strength both held
  int m_bAllOK = 0;  // every combination passed every check of the last calculation
  float m_fE_XiShu[kMaxGK] = {};  // the allowed base eccentricity as a fraction of the width
  // The soil plane under an inclined base: the core's soil-layer rows.
  int m_bTuCeng_HuaYi = 0;  // some combination checked that plane
  // "各组合最不利结果": the governing combination of sliding, overturning and the base; n the
  // slope of the wall's base (0 for a level one). slidingOnly: the combinations ended with their
  // sliding check, so sliding is all there is to show.
  int Out_Result_Worst(CDTQ_Base* m, FILE* fp, float n = 0, bool slidingOnly = false);
  // What those read of the combinations for the wall m on a base of slope n.
  Murus_WenDingZuHe WenDingZuHe(CDTQ_Base* m, float n = 0, bool slidingOnly = false);
  // The base part of the closing summary over the combinations calculated.
  int Out_Worst_DiJi(CDTQ_Base* m, FILE* fp);

  // Sliding on a level base with friction mu (the highway stability equation besides).
  int HuaYi_Common(CDTQ_Base* m, float mu, bool muWritten = false);
  // Sliding on a base inclined at n (rising toward the toe), with the wedge of foundation soil
  // of weight Ws under it sliding with friction mu2; the level form when n is 0.
  int HuaYi_QingXie(CDTQ_Base* m, float mu, float mu2, float n, float Ws, bool muWritten = false);
  // Sliding with the model's given shear key under the base (the plain form without one, or when
  // the base pressure does not reach the key); the key's strength joins the verdict.
  int HuaYi_TuSun(CDTQ_Base* m, float mu);
  float m_fTuSun_Req = 0;  // key width the thrust needs
  int QingFu_Common(CDTQ_Base* m);
  // The verdicts of sliding (T, R; the highway equation's ER, ET) and overturning (Mo, Mr) into
  // the book and the combination's record.
  int HuaYi_Result(CDTQ_Base* m, float T, float R, float ER, float ET);
  void NegativeSliding(const CDTQ_Base* m, FILE* f);
  int QingFu_Result(CDTQ_Base* m, float Mo, float Mr, float ER, float ET);
  // The checks of the wall on its own toe and heel plates (the run clears any other foundation
  // the item names) for a base m_fQiangDi_B wide at the slope n whose heel lies drop below the toe.
  // Sliding: a given key decides it; else the wall slides on the base and, under an inclined base,
  // with the soil wedge below it on the level plane of friction mu2.
  int HuaYi_JiChuLeiXing(CDTQ_Base* m, float mu, float mu2, float n, float drop);
  int QingFu_JiChuLeiXing(CDTQ_Base* m);
  // "(三)" with its heading, on natural ground.
  int DiJi_JiChuLeiXing(CDTQ_Base* m, float n, float drop);
  // Base pressures, eccentricity and bearing. behindFree: a resultant behind the middle
  // is not limited by the eccentricity rule.
  int DiJi_Common(CDTQ_Base* m, int behindFree);
  // The same for a base of width B under the normal force N and the moment M about the toe.
  // normal: whether the book notes under the vertical force's line that on an inclined base it is
  // the force normal to the base.
  enum { kVertical = 0, kNormalNoted = 2 };
  int DiJi_NM(CDTQ_Base* m, int behindFree, float B, float N, float M, int normal = kVertical);
  // The same on a base inclined at n whose heel lies drop below the toe.
  int DiJi_QingXie(CDTQ_Base* m, float n, float drop);
  // Vertical force and moment about the toe of the forces gathered.
  void Get_NM(float& N, float& M) const;
  // What a shear key is checked and sized for is each wall type's own:
  // void Get_NM_TuSun(CDTQ_Base* m, float& N, float& M).
  // The combination's seismic force at its height, the water and the added forces, onto a body's
  // vertical force and moment about the toe.
  void Add_NM_FuJia(float& N, float& M) const;
  // Their design sums under the highway code, each partial factor once: the vertical force, the
  // horizontal force toward the face and the moment about the toe.
  void Get_NTM_SheJi(CDTQ_Base* m, float& N, float& T, float& M) const;
  // One water row on the outline points idx below the level; the uplift on the base from the heel
  // (x[0], y[0]) to the toe under the heads hb and hf; the rows into the book.
  void Shui_Row(const float* x, const float* y, std::initializer_list<int> idx, float level, ShuiLi& w);
  void Shui_Di(float* x, float* y, float hf, float hb, float factor);
  void Out_Shui(FILE* f, const CDTQ_Base* m);
  // Sums of the water rows (face, back, base), x toward the fill and y up.
  float ShuiPx() const;
  float ShuiPy() const;
  // The horizontal water that drives the wall along a level (or keyed) base toward the face, as
  // found and with its partial factors. The counterfort wall slides there as on a level base and
  // leaves out the uplift's horizontal part, which on an inclined base holds it back toward the
  // fill; where its forces are resolved along the base or turn it, that part takes the water
  // factor of the face and back water.
  float ShuiPx_PingHua(const CDTQ_Base* m) const;
  float ShuiPx_PingHua_SheJi(const CDTQ_Base* m) const;
  float FX_DiShui_Px(const CDTQ_Base* m) const;
  // The bearing verdict of the pressures, whether or not a book is written.
  int ChengZai_YanSuan(CDTQ_Base* m, float sToe, float sHeel, float sMean);
  // Heading of combination k in the book.
  void Out_GK_Title(int k, CDTQ_Base& m) const;

  static float NotTiny(float v) { return std::fabs(v) < 1e-5f ? 1e-5f : v; }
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
