// The reinforced-concrete cantilever wall's calculation: for every load case the
// earth pressure on the imaginary back through the heel, the forces on the wall
// (weight, water, soil over the heel and the toe, seismic force), sliding,
// overturning and base pressure, and the design of the stem's sections.
#pragma once

#include <cstdio>

#include "mfc/cstring.h"
#include "murus/jisuan.h"
#include "murus/pjres.h"

class CDTQ_XuanBi;

class CDTQ_JiSuan_XuanBi : public CDTQ_JiSuan {
 public:
  static constexpr int kMaxSec = 15;
  virtual int Get_W_and_M(CDTQ_XuanBi* m, float& W, float& M);
  using CDTQ_JiSuan::Get_W_and_M;

  // Every case of the wall into the book; 0 at an input this calculation refuses or cannot
  // finish, the caller's model and the work folder's results then as they were. A run that ends
  // leaves the model without automatic design or foundation and with the run's combinations, and
  // the edition of the bars set by the standard.
  int JiSuan(CDTQ_XuanBi* m);
  int JiSuan_OneZuhe(int c, int unused);
  int YanSuan(int c, int stop);
  int Set_RongXuYingLi(CDTQ_XuanBi* m);
  int Get_JiSuanCanShu(CDTQ_XuanBi* m, float& A, float& W, float& Xw, float& Yw, float& A2, float& W2, float& X2,
                       float& Y2, float& xHeel, float& yHeel, float& xToe, float& yToe);
  int Cal_TuYaLi(int c, float unused, CDTQ_XuanBi* m);
  int LiXi_JiSuan(CDTQ_XuanBi* m, FILE* fp);
  // Water on the face, the back, under the base and on the top (X toward the fill, Y up).
  int Get_Force_Shui(CDTQ_XuanBi* m, ShuiLi& face, ShuiLi& back, ShuiLi& base, ShuiLi& top);
  // Seismic force of the whole wall with the soil over the heel (h <= 0), or of the stem above depth h.
  int Get_Force_DiZhen(CDTQ_XuanBi* m, float h, float& Fh, float& Fv, float& Xc, float& Yc);
  int HuaYi_YanSuan(CDTQ_XuanBi* m);
  int QingFu_YanSuan(CDTQ_XuanBi* m);
  int DiJi_YanSuan(CDTQ_XuanBi* m);
  // Moment about the toe point and vertical force of every action, characteristic
  // (flag not 0) or with the case's design factors; 0 without a model.
  int Cal_WM_All(CDTQ_XuanBi* m, float& M, float& N, int characteristic);
  // The toe and heel slabs as cantilevers from the stem under the base pressure,
  // their weight, the soil on them and (heel) the thrust's vertical part; their verdicts.
  int QiangZhi_YanSuan(CDTQ_XuanBi* m);
  // Base pressures under the slabs for the vertical force N and its moment M about the toe point
  // (kN, kN·m per metre): at the toe and heel ends, under the slab's root and at the stem (kPa); the
  // toe's with the compressed lengths from the toe end to those two points, the heel's width B
  // becomes the compressed width. 0 only without a model.
  int Cal_JiDiYingLi_QiangZhi(CDTQ_XuanBi* m, float M, float N, float& B, float& sToe, float& sHeel, float& sRoot,
                              float& sHaunch, float& Lr, float& Ly, FILE* fp);
  int Cal_JiDiYingLi_QiangZhong(CDTQ_XuanBi* m, float M, float N, float& B, float& sToe, float& sHeel,
                                float& sRoot, float& sHaunch, FILE* fp);
  int QiangZhong_YanSuan(CDTQ_XuanBi* m);
  // The stem section at depth y below the top, into slot i; its verdict.
  int JieMian_YanSuan(CDTQ_XuanBi* m, float y, int i);
  // The worst case of every check into the book, and the governing bars into the item's
  // "<stem>.RES" (work folder, plain stems only); 0 without a book.
  int Out_Result_Worst(FILE* fp);
  // The summary's sections, each on the book (none: nothing written, the record filled all the same).
  int Out_Result_Worst_HuaYi(FILE* fp);
  int Out_Result_Worst_QingFu(FILE* fp);
  int Out_Result_Worst_DiJi(FILE* fp);
  int Out_Result_Worst_QiangZhi(FILE* fp);
  int Out_Result_Worst_QiangZhong(FILE* fp);
  int Out_Result_Worst_JieMian(FILE* fp);
  // The case's earth-pressure figures (trial curve, pressure on the back, wedge and force polygon,
  // or the Rankine pressure on the wall) with their caption on the canvas m_pSGT, row k 8000
  // units lower per row; 0 without a canvas.
  int Draw_TuYaLi_Tu(CDTQ_XuanBi* m, int k, char* title);

  CDTQ_XuanBi* m_pXuanBi = nullptr;  // the run's own copy while it runs, then the caller's model
  int m_nConcrete = 0, m_nBarMain = 0, m_nBarShear = 0;

  // Forces of the case being checked: the wall body, its base corners (heel: outline point 5,
  // toe: point 6), the seismic force, the thrust and its lever, the second plane's angle and the
  // verdicts are the core's; these are the soil and slab values only this wall has.
  float m_fWSoil = 0, m_fXSoil = 0, m_fYSoil = 0;  // soil over the heel
  float m_fWSoilToe = 0, m_fZSoilToe = 0;          // soil over the toe slab, lever from the toe end
  float m_Wtu_Tmp = 0;                              // water held in the submerged soil over the heel
  // Set when a case's earth pressure could not be found: the run cannot end with results.
  int m_bCaseFailed = 0;
  // The slabs' verdicts and their shear designs (below) hold nothing until a slab is designed.
  int m_nQiangZhi = 0, m_nQiangZhong = 0;
  float m_fSigmaToe = 0, m_fSigmaHeel = 0;  // the last base or slab pressures at the toe and heel ends (kPa)

  // Per case.
  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
  // The sliding, soil-layer sliding and overturning forces and factors of each case are the core's
  // per-case rows; the values of the stability equations are the wall's own.
  float m_fHuaYiEq_Zh[kMaxGK] = {}, m_fQingFuEq_Zh[kMaxGK] = {};
  // The case held in sliding with the key that holds it unbroken.
  int m_nHuaYiTuSun_Zh[kMaxGK] = {};

  // The last case's checks: the sliding, soil-layer sliding and overturning forces and factors are
  // the core's current-case values; here the two sides of the sliding and the overturning equations,
  // and the base's moment about the toe point, vertical force, width, eccentricity and resultant's
  // distance from the toe point.
  float m_fHuaYiEqS = 0, m_fHuaYiEqR = 0;
  float m_fQingFuEqO = 0, m_fQingFuEqS = 0;
  float m_fDiJiM = 0, m_fDiJiN = 0, m_fDiJiB = 0, m_fDiJiE = 0, m_fDiJiZn = 0;
  // The last base check's eccentricity verdict, and its width check of a stepped foundation's
  // lowest step (this wall stands on its own base, so that check always holds).
  int m_nDiJiEcc = 1, m_nDiJiStep = 1;

  // Stem sections by case and slot, five tables: design moment, bars (after the crack control),
  // design shear, crack width, stirrups. By slot, the shear design's result and the section's
  // verdict.
  float m_JieMianTab[5][kMaxGK][kMaxSec] = {};
  int m_nJieMianJianSec[kMaxSec] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int m_nJieMianOK[kMaxSec] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // The slabs' results in one table by row and case, the toe's ten rows then the heel's ten
  // (m_QiangZhongTab): the slab root's design moment (heel: positive with tension on top), bars
  // after the crack control, design shear and crack width, the same four at the haunch root, then
  // the stirrups of the root and of the haunch root. Each slab's shear design at its root and
  // haunch root.
  union {
    float m_QiangZhiTab[20][kMaxGK] = {};
    struct {
      float m_fToeRows[10][kMaxGK];  // the toe's rows once more, only to place the heel's
      float m_QiangZhongTab[10][kMaxGK];
    };
  };
  int m_nQiangZhiJian[2] = {}, m_nQiangZhongJian[2] = {};
  float m_fWSoilHeel = 0, m_fXSoilHeel = 0, m_fYSoilHeel = 0;  // the soil over the heel beyond the back haunch
  CDTQ_PJRes_XuanBi m_PJRes;
};
