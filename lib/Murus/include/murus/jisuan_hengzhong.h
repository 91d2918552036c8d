// The per-combination checks of a balance-weight wall on the calculation base:
// forces of the wall and of the fill on its shelf, the earth pressure split at
// the shelf, sliding, overturning and the resultant on the base.
#pragma once

#include <cstdio>
#include <utility>
#include <vector>

#include "murus/jisuan.h"
#include "murus/wall_jichu.h"

struct Murus_WenDingZuHe;

class CDTQ_HengZhong;

// The upper wall of a shelf wall under Coulomb: the wedge on the imaginary back
// from the back top to the shelf edge (soil on soil), or on the second rupture
// plane where one forms; what the lower wedge needs of it.
struct ShelfUpperWedge {
  float Ea = 0, Ex = 0, Ey = 0, Zy = 0;  // governing thrust; Zy above the shelf
  float plane = 0;                       // angle from the vertical of the plane it acts on
  float R = 0, theta = 0, fai = 0;       // reaction on its rupture plane, that plane's angle, friction (deg)
  float sita1 = 0, sita2 = 0, sita21 = 0;
  int second = 0;
};
// eaFmt: the book line of a thrust (Ea, Ex, Ey, Zy). 0 with j.m_strError when no wedge forms.
int Murus_ShelfUpperWedge(CDTQ_JiSuan& j, CDTQ_Base* m, float H1, float b, float a1, FILE* f, const char* eaFmt,
                          ShelfUpperWedge& u);
// The outline under the fill carried by a shelf (apex, upper-back foot, shelf edge and, under
// Coulomb, where the governing plane leaves the ground); the ground closes it. probe: a copy of
// the wall (its ground line is cut where the plane meets it), topWidth its top width.
std::vector<std::pair<float, float>> Murus_ShelfFillBottom(CDTQ_Base* probe, float topWidth,
                                                           const std::vector<std::pair<float, float>>& g, float x2,
                                                           float y2, float x3, float y3, int second, float sita2);

class CDTQ_JiSuan_HengZhong : public CDTQ_JiSuan {
 public:
  // The wall under calculation: the caller's model, which the object does not own.
  CDTQ_HengZhong* m_pDTQ = nullptr;
  // Every load combination of the caller's wall into its book; the designed dimensions and the
  // combination records stay in the model. 0 with m_strError when the input is refused, the design
  // fails or a combination cannot be calculated: the model is then left as it was given.
  int JiSuan(CDTQ_HengZhong* m);
  // One combination (identifier id, the current combination index set by the caller): its factors
  // and allowables, then its check, or with the model's switch on and pass 0 the automatic design.
  // 0 when the design fails or the combination cannot be calculated.
  int JiSuan_OneZuhe(int id, int pass);
  // The checks of the current combination in their order; with design 1 it stops at the first one
  // that fails. 1 when it ran to its end, 0 when it stopped (or sizes the shear key alone).
  int YanSuan(int id, int design);
  // The least shelf width (or upper back slope, by the design target) and toe step that pass every
  // combination, without a book; with the switch off only the check. 0 with the message when none does.
  int ZiDongSheJi(CDTQ_HengZhong* m);
  // The design's start section, its resets after a failed attempt (each grows the dimension of its
  // check; 0 when the steps under the wall can no longer be sized) and its message of success, on
  // the model under calculation.
  int Ini_JieMian();
  int Reset_ChiCun();
  int Reset_ChiCun_HuaYi();
  int Reset_ChiCun_QingFu();
  int Reset_ChiCun_DiJi();
  int Reset_ChiCun_JiChu();
  int Reset_ChiCun_JieMian();
  int Tell_ManZu();
  // "各组合最不利结果": sliding, overturning, the base, the foundation and the sections; 0 without a stream.
  int Out_Result_Worst(FILE* fp);
  // The earth-pressure diagram of the current combination in row `row` of the calculation's
  // canvas, for the wall m whose pressure was just found; 0 (nothing drawn) without a canvas.
  int Draw_TuYaLi_Tu(CDTQ_HengZhong* m, int row, const char* title);
  // Its writers in that order, each 0 without a book.
  int Out_Result_Worst_HuaYi(FILE* fp);
  int Out_Result_Worst_QingFu(FILE* fp);
  int Out_Result_Worst_DiJi(FILE* fp);
  int Out_Result_Worst_JiChu(FILE* fp);
  int Out_Result_Worst_JieMian(FILE* fp);
  // What the writers of sliding, overturning and the base read of the combinations.
  Murus_WenDingZuHe WenDingZuHe() const;
  float m_fBuChang = 100;  // the design's step: a length grows by 0.01 of it (m), a slope by 0.001
  int m_bSheJiZhong = 0;   // an automatic design is running
  // The check flags of the last check are the core's m_bOK_* (1 satisfied; after a design attempt,
  // over all its combinations); here the slab's shear, principal tension and key width apart.
  int m_bDiBan_JianYingLi = 1, m_bDiBan_ZhuLa = 1, m_bDiBan_TuSun = 1;

  int Set_RongXuYingLi(CDTQ_HengZhong* m);
  // The body (area, weight, centroid), the foundation part under it (area, weight, centroid from
  // the toe; none for types 0 and 3), the heel, the toe, the upper back's foot and the shelf edge.
  int Get_JiSuanCanShu(CDTQ_HengZhong* m, float& A, float& W, float& xw, float& yw, float& Ajc, float& Wjc, float& xjc,
                       float& yjc, float& x6, float& y6, float& x8, float& y8, float& x2, float& y2, float& x3,
                       float& y3);
  int LiXi_JiSuan(CDTQ_HengZhong* m, FILE* f);
  // Water on the face, the back, under the base (or round the foundation part) and on the top of
  // a (cut) model; 0 off a submerged site.
  int Get_Force_Shui(CDTQ_HengZhong* m, float& Pxf, float& Pyf, float& Xf, float& Yf, float& Pxb, float& Pyb,
                     float& Xb, float& Yb, float& Pxu, float& Pyu, float& Xu, float& Yu, float& Pxd, float& Pyd,
                     float& Xd, float& Yd);
  // Seismic force of the whole wall (h <= 0) or of its part above a section h below the top, with
  // the fill the wall carries (kN/m; Ey always 0; point of action in wall coordinates).
  int Get_Force_DiZhen(CDTQ_HengZhong* m, float h, float& Ex, float& Ey, float& Xc, float& Yc);
  float ShuiPx() const;
  float ShuiPy() const;
  // The earth pressure of combination code nZuHe: of the whole wall for fH < 0 (through a slab or
  // pile cap with the switch that counts it from the foundation's base), else of the wall cut fH
  // below its top, which the working copy m becomes (that height, a level base).
  int Cal_TuYaLi(int nZuHe, float fH, CDTQ_HengZhong* m, FILE* f);
  using CDTQ_JiSuan::Cal_TuYaLi;
  // The combination's earth pressure. whole: on the whole wall, which, with the switch that counts
  // earth pressure from the foundation's base, reaches down through a slab or pile cap; otherwise
  // on the model's own height alone. The lower thrust's height is told above corner 7 either way.
  // code: the combination whose loads bear on the wedges, the current one when negative.
  int Cal_TuYaLi_HZ(CDTQ_HengZhong* m, FILE* f, bool whole = true, int code = -1);
  // Depth of the slab or pile cap the earth pressure of the whole wall reaches through (m); 0 when
  // it is counted from the wall's base.
  static float JiChuDiQiSuan_t(const CDTQ_Base& m);
  // Coulomb thrust of the combination: the upper wall on the imaginary back (with the second
  // rupture plane where it forms), the lower wall by the force polygon or the equivalent
  // surcharge; h the calculation height below the wall top. 0 with m_strError when no wedge forms.
  int Cal_TuYaLi_KuLun(CDTQ_HengZhong* m, float h, FILE* f, int code = -1);
  int HuaYi_YanSuan(CDTQ_HengZhong* m, FILE* f);
  int QingFu_YanSuan(CDTQ_HengZhong* m, FILE* f);
  int DiJi_YanSuan(CDTQ_HengZhong* m, FILE* f);
  // The strength of a reinforced-concrete slab under the wall ("(四)"); 1 on any other foundation.
  int JiChu_YanSuan(CDTQ_HengZhong* m, FILE* f);
  // The base resultant on this wall's own model; the core's form for any model stays the core's.
  virtual int Get_W_and_M(CDTQ_HengZhong* m, float& W, float& M);
  using CDTQ_JiSuan::Get_W_and_M;
  // Sections through the masonry: the foot of the upper wall (k 0) and a
  // lower-wall section at a depth (k 1 the wall base); each cuts its copy.
  int JieMian_YanSuan_Shang(CDTQ_HengZhong* copy, int k, FILE* f);
  int JieMian_YanSuan(CDTQ_HengZhong* copy, float yRef, float depth, int k, FILE* f);
  // Resultant E of a pressure diagram (depths y[], ordinates above/below each
  // depth) between the depths y1 and y2, Z its depth; q1 the ordinate at y1.
  static int Get_TYL_Res(int n, const float* y, const float* above, const float* below, float y1, float y2,
                         float& E, float& Z, float& q1);

  // ---- forces of the current combination (the body and its centroid, the base corners (heel point
  // 6, toe point 8), the base width and the seismic force with its point are the core's)
  float m_fX2 = 0, m_fY2 = 0, m_fX3 = 0, m_fY3 = 0, m_fX7 = 0, m_fY7 = 0, m_fB7 = 0;
  float m_fW_Tu = 0, m_fX_Tu = 0, m_fY_Tu = 0;
  // The upper wall's thrust and its height above the shelf are the core's m_fEa, m_fEx, m_fEy, m_fZy,
  // the lower wall's and its height above the base level the core's lower-wall members; here the x
  // of the upper thrust's point of action and the horizontal load the upper section takes.
  float m_fXEy_Shang = 0, m_fTuYa_Shang = 0;
  // The allowable stresses of the masonry are the core's m_fRongXu_Ya, _Jian, _La and _4 (bending tension).
  // Whether the upper wedge slides on a second plane (that plane then bounds the fill carried on the
  // shelf) is the core's flag of the case.
  Murus_JiChuTi m_Jc;  // slab or steps under the wall, its weight as the combination counts it

  // ---- results, per combination
  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
  // Sliding (T, R, Kc) and overturning (Mo, Mr, K0) of each combination are the core's per-case rows.
  // Resisting minus acting side of the highway stability equations (design values).
  float m_fHuaYiFC[kMaxGK] = {}, m_fQingFuFC[kMaxGK] = {};
  float m_fN[kMaxGK] = {}, m_fZn[kMaxGK] = {};
  int m_bHuaYi_GK[kMaxGK] = {};
  // Foundation soil sliding with the wall below an inclined base: the core's soil-layer rows.
  // The current combination's sliding on the base (its key and equation with it), on the foundation
  // soil below an inclined base, and its base eccentricity.
  int m_bHuaYi = 0, m_bHuaYi2 = 1, m_bPianXin = 0;
  Murus_DiBanZuHe m_DiBan;  // the slab under the wall, per combination
  // Allowables of each combination, for the closing part of the book.
  float m_fE_XiShu[kMaxGK] = {};  // the allowed base eccentricity as a fraction of the width
  float m_fRongXu_HuanTian[kMaxGK] = {};  // allowable pressure on the soil under a replaced fill
  float m_fZuHe_RY_Ya[kMaxGK] = {}, m_fZuHe_RY_La[kMaxGK] = {}, m_fZuHe_RY_Jian[kMaxGK] = {},
        m_fZuHe_PianXin_JM[kMaxGK] = {};
  // Sizes the stepped foundation under the wall being calculated (m_pDTQ) from the ground's cross
  // slope; 0 with m_strError when the spread line never meets the chest slope.
  int Cal_TaiJieChiCun();
  // Whether every lowest step of the last attempt was wide enough, and the greatest distance of
  // the base resultant from the foundation's toe among those that were not.
  int m_bTaiJieKuanDu = 1;
  float m_fJiDi_Zn = 0;
  int m_bAllOK = 0;  // every combination passed every check of the last calculation

  // ---- sections, by section index (0 upper wall, 1 wall base, 2 step top)
  // The core holds each section's depth, width, e, Zn, edge and shear stresses and its verdicts;
  // the oblique shear through the shelf is this wall's own.
  float m_fJM_XieJian[kMaxJM] = {};
  int m_bJM_XieJian[kMaxJM] = {};
  float m_fZuHe_JM_e[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_Ya[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_La[kMaxGK][kMaxJM] = {},
        m_fZuHe_JM_Jian[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_XieJian[kMaxGK][kMaxJM] = {};
  int m_bZuHe_JM[kMaxGK][kMaxJM] = {};
  // The highway limit state per combination and section: γ0·Nd, strength and buckling resistance (kN).
  float m_fZuHe_JM_S[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_R[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_RPsi[kMaxGK][kMaxJM] = {};

 private:
  // Factors, conditions and allowables of the current combination; its records into the model.
  int ZhunBei_ZuHe(int id);
  // The automatic design from the first combination of the pass (identifier id), for every
  // combination at once; the start section for the identifier 0.
  int SheJi(int id);
  // One design attempt: every combination checked as the design checks them; 1 when all pass.
  int ShiSuan();
  // A step of the combination could not be calculated: the check stops, and the run with it.
  int BuNengSuan() {
    m_bBuNengSuan = 1;
    return 0;
  }
  // The whole calculation on the caller's model after its dimension check; JiSuan restores the model
  // when it returns 0.
  int JiSuan_QuanQiang(CDTQ_HengZhong* m);
  int m_bHuiTu = 0;       // the book's pass draws the combinations' diagrams
  int m_bBuNengSuan = 0;  // a step of the combination could not be calculated (m_strError)
  int m_bSheJi_OK = 0;    // the design of the pass succeeded
  // Cal_TuYaLi_HZ with the back reaching t below corner 7; the lower thrust's height above its foot.
  int Cal_TuYaLi_HZ_h(CDTQ_HengZhong* m, FILE* f, float t, int code);
  // Water on the faces of a cut copy into N and M about the section's outer edge, the water on the
  // faces by gw and on the top by gu; the horizontal sum as it acts.
  // table: where the rows on the faces are written before they are summed.
  float SectionWater(CDTQ_HengZhong* c, float ySec, float xEdge, float& N, float& M, float gw = 1, float gu = 1,
                     FILE* table = nullptr);
  // The base on anchor piles: its eccentricity about the cap's toe alone.
  int DiJi_YanSuan_MaoZhuang(CDTQ_HengZhong* m, FILE* f);
  // The base of a slab or of steps: the resultant about the block's toe.
  int DiJi_YanSuan_JiChu(CDTQ_HengZhong* m, FILE* f);
  // Forces on the base about the wall's toe, the added forces with them: N down, T toward the
  // face, M holding the wall.
  void Base_NTM(CDTQ_HengZhong* m, float& N, float& T, float& M);
  void Base_NM(CDTQ_HengZhong* m, float& N, float& M);
  // The same as design values: each force of the combination by its partial factor, the added
  // forces in their design form (before the importance and combination factors).
  void Base_NTM_SheJi(CDTQ_HengZhong* m, float& Nd, float& Td, float& Md);
  int JM_Common(int k, float B1, float e1, float Ns, float tau, FILE* f);
  // The section's verdict: its allowable stresses, or under the highway rules its limit state of a
  // member h high (Nd, Md the design sums about the outer edge, before the combination factor).
  int JM_Verdict(CDTQ_HengZhong* c, int k, int allowable, float Nd, float Md, float h, FILE* f);
};
