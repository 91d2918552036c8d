// The calculation base every wall-type calculation stands on: load cases and
// their factors, base pressures, sliding and overturning, the elastic
// surcharge pressure and the section numerals of the calculation book.
#pragma once

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "mfc/cstring.h"
#include "murus/tuyali.h"

class CDTQ_Base;
class CHuanSuanTuZhu;
class CRTF;
class CBase_SGT;
class DTQ_PJ;
class DTQ_PJ_I;
struct MurusCaseDrawing;

// The four values of a water group, in their order: horizontal force, vertical force, x and y of
// the point of action.
inline constexpr int kPx = 0, kPy = 1, kXp = 2, kYp = 3;

// Design state of the shear key of one load case.
class CTuSunDesign {
 public:
  int SetState(int state, float BT1, float BT, float HT, float B) {
    m_nState = state, m_fB = B, m_fBT1 = BT1, m_fBT = BT, m_fHT = HT;
    if (state == 0 || state == 1) m_fBT1 = m_fBT = m_fHT = 0;
    return 1;
  }
  float m_fB = 0, m_fBT1 = 0, m_fBT = 0, m_fHT = 0;
  int m_nState = 0;  // 1 failed, 2 designed with the heel-distance warning, 3 designed, 0 no key
};

// Chinese numeral of n ("十一", "一百〇一", "十一万"); the digits for n above 100000000.
std::string Get_ChineseNum(int n);

class CDTQ_JiSuan {
 public:
  static constexpr int kMaxGK = 20;
  // One wheel of a vehicle: offset from the first wheel line, width, load.
  struct QiCheHeZai {
    float offset, width, load;
  };
  CDTQ_JiSuan() {
    for (int i = 0; i < kMaxJM; ++i)
      m_bJM_PianXin[i] = m_bJM_Ya[i] = m_bJM_La[i] = m_bJM_Jian[i] = m_bJM_OK[i] = 1, m_bJM_QiangDu[i] =
          m_bJM_ZongWan[i] = 0;
  }

  // ---- the virtual operations, in their fixed order (the wall types call them through the
  // object, so an override takes effect everywhere)
  // A report-script block; 0 and nothing written without a file. newLines 0 writes no line breaks.
  virtual int VarnothScript(FILE* fp, const char* text, int newLines = 1);
  // A coloured line (colour 0x00BBGGRR, size a height factor) through VarnothScript.
  virtual int VarnothScript_Text(FILE* fp, const char* text, unsigned long colour, float size, int newLines = 1);
  virtual int Get_GongKuang(CDTQ_Base* m, int* codes, CString* names);
  virtual int Set_RongXuXiShu(CDTQ_Base* m, int bDiZhen, int bZhuLi, int bZuHe12);
  // Vehicle and train loads as soil columns (the case model is changed).
  virtual int Reset_h0_bDiZheng(int code, CDTQ_Base* m, float H, float x0, float y0, float wallH, int lower);
  virtual int Get_JiSuanTiaoJian(CDTQ_Base* m, int code, int& bDiZhen, int& bZhuLi, int& bZuHe12);
  virtual float Get_SigmaG(int cls, const QiCheHeZai* wheels, int n, float a, float b, float B0, float roadbed,
                           FILE* fp);
  virtual float Get_h0(CDTQ_Base* m, CHuanSuanTuZhu* t, float B0, float roadbed, float x, FILE* fp);
  virtual int Cal_h0_GongLu(int unused, CDTQ_Base* m, float H, float x0, float y0);
  // The same for the lower wall of a balance-weight wall, whose vehicles stand on the ground over
  // its rupture wedge: needs m_fH1, m_fAlfa2 and the upper wall's rupture results of the case.
  // 0 off the highway standard.
  virtual int Cal_h0_GongLu_XiaQiang(int unused, CDTQ_Base* m, float H, float x0, float y0);
  virtual int Get_PxPyXpYp(int n, float* X, float* Y, float level, float factor, float& Px, float& Py, float& Xp,
                           float& Yp);
  virtual int Get_PxPyXpYp_JiChu(int n, float* X, float* Y, int k, float level2, float level1, float factor,
                                 float& Px, float& Py, float& Xp, float& Yp);
  // Pressure on parts of the wall (type 0 along its direction, 1 horizontal, 2 vertical). The
  // trapezoid moment is a slot of its own, so the slab and stem helpers are handed the calculation.
  virtual float TiXingWanJu(float p1, float z1, float p2, float z2, float z0);
  virtual float HeLi_ZuoYongDian(int n, float* z, float* pA, float* pB, float zEnd, float& zc);
  virtual float TuYaLi_HeLi(int type, float zTop, float zBottom, float z1, float z2, CDTQ_Base* m);
  virtual float TuYaLi_WanJu(int type, float zTop, float zBottom, float z1, float z2, float z0, CDTQ_Base* m);
  virtual float FengBu_TuYaLi(int type, int& n, float* z, float* pA, float* pB, float zTop, float zBottom,
                              CDTQ_Base* m);
  virtual void Get_WanJu_JianLi_Shui(CDTQ_Base* m, float depth, float& M, float& V);
  virtual float Get_TuZhu_G(CDTQ_Base* m, float distance, float& xc, float& yc, int loads);
  // The finished texts of a reinforced-concrete section design into the book, chosen by the
  // standard (general and highway write lines; others none). Always 1.
  virtual int Out_PJ_Result(CRTF* rtf, DTQ_PJ_I* pj, int standard, int bShear, int bBending, int bCrack,
                            int bCapacity, float fIncline);
  virtual int Out_PJ_Result(CRTF* rtf, DTQ_PJ* pj, int standard, int bShear, int bBending, int bCrack,
                            int bCapacity, float fIncline);
  virtual int Set_FenXiangXiShu(CDTQ_Base* m, int code);
  virtual int Get_W_and_M(CDTQ_Base* m, float& W, float& M);
  // The search the model's stability target asks for, its drawing and its result lines; 0 when
  // the water levels make the check impossible.
  virtual int ZhengTi_Slipcal_JiSuan(CDTQ_Base* m, CBase_SGT* c, FILE* fp, float& xc, float& yc, float& R, float& K,
                                     int bDiZhen, int bShuiWei, int nExtra);
  // The check of the current case into the book, with its drawing in the work folder; m_bWD_OK.
  virtual int ZhengTi_Slipcal_YanSuan(CDTQ_Base* m, int unused, int section, const CString& dxfName);
  // The wall outline on the drawing of the slip circle.
  virtual int Draw_QiangTi(CDTQ_Base* m, CBase_SGT* c);
  virtual ~CDTQ_JiSuan() = default;

  // A line to the report text (GBK) and the same text to the book, where each is set.
  void Out(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // The same to the text file fp (which may be null) and the book.
  void Put(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  // A check line in its colour to the text file only (the book has its own form of it).
  void ColourLine(FILE* fp, bool ok, const char* fmt, ...) __attribute__((format(printf, 4, 5)));

  // ---- vehicle and train loads
  // The load-free first rupture angle of the (upper) wall of height H, the second plane's
  // when it forms; fai the friction angle the engine of the governing plane last used.
  float LoadFreeSita(CDTQ_Base* copy, float H, float& fai);
  // Vehicle classes below 12 of every segment into columns over the road inside the wedge,
  // which meets the ground in segment hitSeg (1-based) at (xi, yi).
  void ColumnsOnTheRoad(CDTQ_Base* m, float H, float x0, int hitSeg, float xi, float yi, bool rankine);
  // ---- soil columns between the real and the imaginary wall back
  static float Form_ZuHe_ZhongXin(float W1, float x1, float y1, float W2, float x2, float y2, float& x, float& y);
  float Get_TuZhu_G_InQB(CDTQ_Base* m, float xEnd, float angle, float& xc, float& yc, float xStart, int nSeg);
  float Get_TuZhu_G_InQB_KuLun(CDTQ_Base* m, float xEnd, float& xc, float& yc, float xStart, int nSeg);
  // The slope loads with their own values from xStart to the imaginary back of the last Rankine
  // slope-line calculation (xEnd and nSeg are not used: the back ends the range).
  float Get_TuZhu_G_InQB_SG(CDTQ_Base* m, float xEnd, float& xc, float& yc, float xStart, int nSeg);

  // ---- base
  // Pressures under a base of width B for N and the moment M about the toe;
  // 0 with a message for N <= 0 (no base pressure can be formed).
  int Get_JiDi_sigma123(float N, float M, float B, float x, float& sToe, float& sHeel, float& sX, float& bHeelSide,
                        float& bToeSide);

  // Sliding and overturning on a base: the vertical force W at xW from the toe,
  // the thrust components Ex (at zEx above the base) and Ey (at xEy), friction mu.
  static int Cal_KangHua_KangQing(float W, float xW, float Ex, float zEx, float Ey, float xEy, float mu, float& Kc,
                                  float& K0, float& N, float& M);
  // A wall cannot be checked without a load case: 0 with the message.
  int Check_GongKuangShu(int n);
  // Thrust on the back for the case model by the model's method; 0 with the
  // engine's message when the engine fails or gives a negative pressure, so the
  // case stops instead of checking the wall without earth pressure.
  int Cal_TuYaLi(CDTQ_Base* m, float H, float alfa0, float heelX, float& Ea, float& Ex, float& Ey, float& Zy);

  // ---- pressure on parts of the wall
  float Get_Sigma_TYL(int type, float z, CDTQ_Base* m);

  // ---- static water (levels in wall coordinates, y up from the wall top)
  // A water group: horizontal force, vertical force, x and y of its point (indices kPx..kYp).
  using ShuiLi = float[4];
  static void ShuiLi_Clear(std::initializer_list<float*> groups) {
    for (float* w : groups) std::fill_n(w, 4, 0.0f);
  }
  static void ShuiLi_Copy(float* to, const float* from) { std::copy_n(from, 4, to); }
  int Cal_WanJu_ShuiYaLi(float a, float b, float& Mr, float& Mo) const;

  // ---- net water pressure in the internal forces (levels y: 0 at the wall top, down negative)
  // Water behind less water in front at y on a structure of height H; 0 off a submerged site, in
  // a combination without water pressure and below the structure.
  float Get_pw(CDTQ_Base* m, float H, float y);
  // dir times the factored net water pressure added to the ordinates of n levels sign·Y down
  // to yLim; 0 off a submerged site.
  int AddWater_JiSuanNeiLi(CDTQ_Base* m, float yLim, float* Y, float* A, float* B, int n, int sign, int dir);
  // The same on the pressure table of the engine in use.
  int AddWater_JiSuanNeiLi_All(CDTQ_Base* m, float yLim, int sign, int dir);
  // The water paragraph of the internal-force calculation for a structure of height H.
  int OutWater_JiSuanNeiLi_All(CDTQ_Base* m, float H);
  int Draw_WaterPress(CDTQ_Base*, float*, float*, float*, int, int) { return 1; }

  // ---- shear key
  // Key under the base for N and M about the toe (without the key): 1 failed, 2
  // designed too near the heel, 3 designed; BT1, BT, HT 0 on failure.
  int DesignTuSun(CDTQ_Base* m, float& BT1, float& BT, float& HT, FILE* fp, float N, float M);
  static float TuSun_B_SheJi(float p, float HT, float ft, float fv);
  int YanSuan_TuSun_QiangDu(FILE* fp, float p, float HT, float BT, float ft, float fv);
  int Out_Worst_Result_TuSun();
  int HuaYi_Result() const;
  // 1 when the highway code's stability equations are written: highway standard, no shear key.
  static int IsOut_WDFangCheng(const CDTQ_Base* m);
  // Influence of the eccentricity e of the longitudinal force on a section of width B (both m);
  // the sign of e does not matter.
  static float Get_alfak(float e, float B);

  // ---- foundation checks and their report lines
  int Get_W_and_M_FuJia(CDTQ_Base* m, float& W, float& M);
  int Out_BCF_Result(CDTQ_Base* m, FILE* fp, float sToe, float sHeel, float sMean);
  // A base pressure below zero only comes from a resultant outside the base: the soil would have to
  // pull, so no bearing can pass on it, however far below the allowable it lies.
  static bool PressuresStandOnTheBase(float sToe, float sHeel, float sMean) {
    return sToe >= 0 && sHeel >= 0 && sMean >= 0;
  }
  int Out_Result_Worst_DiJi_A(CDTQ_Base* m, FILE* fp, int bHuanTian);
  int Write_B_e(int kind, FILE* fp, CRTF* rtf, float B, float e);
  // The resultant N, M (about the section's face-side edge) of a wall section `width` wide: 0 with
  // the message naming the width (`what`) when the width or N is not positive; else its lever Zn
  // and eccentricity e, written to the book after the totals line when one is given.
  int JM_HeLi(FILE* fp, const char* what, float width, float N, float M, const char* totals, const char* lever,
              float& Zn, float& e);
  static int Deal_E(float& e);
  // A check line in its colour: blue when satisfied, red when not.
  void CheckLine(FILE* fp, bool ok, const char* fmt, ...) __attribute__((format(printf, 4, 5)));

  // ---- elastic surcharge
  static float Cal_Sigama_hi(float x1, float z, float q, float b);
  static float Cal_Sigama_bi(float z, float x, float q, float b);
  int Cal_ChaoZaiTuYaLi(CDTQ_Base* m, float H);
  int Cal_ChaoZaiTuYaLi_V(CDTQ_Base* m, float length, float zLine, float xLine);
  // The engine diagram of the case added to the horizontal (mode 0) or vertical (mode 1) surcharge diagram.
  int Merge_TYL(int& n, float* levels, float* pShang, float* pXia, float angle, int mode);

  // ---- overall stability of the current case (the operations are among the virtual ones)
  // The worst case of the model's combinations.
  int Out_Result_Worst_Slipcal(CDTQ_Base* m, int section, FILE* fp);
  // The worst of n cases of m_fWD_K_ZuHe (the first of equal ones; 100000 without cases) under its
  // section heading, judged against the required factor; the least factor stays in m_fWD_K.
  int Out_Result_Worst_Slipcal(FILE* fp, int section, int n, const CString* names, float required);
  // The slope line of a model: bSave keeps its count and last segment in n, dx, dy, else puts
  // them back. 0 without a model.
  static int BackUps_Data_PoMianXian(CDTQ_Base* m, int& n, float& dx, float& dy, int bSave);
  // A level segment of length L after the slope line of a building-slope model, so that the
  // automatic search finds ground far behind the wall; 0 when not such a model or the line is full.
  static int SetPoXian_ShuiPing(CDTQ_Base* m, float L);
  // A case that ends after its sliding check: the model's key is to be sized, or the caller
  // asked for the key design alone.
  bool KeyOnly(const CDTQ_Base& m) const;
  // The input checks every wall runs before it calculates: slope lines no steeper than the fill's
  // friction angle where the slope-line loads need it, water levels the engines can place, and,
  // with the upper wall's height hUpper (a wall with a shelf), a slope line that starts on the
  // upper wall. 0 with the message (also in m_strError) when the wall cannot be calculated.
  int Check_ShuRu(CDTQ_Base& m, float hUpper = -1);
  // The partial factors of the option file that the internal-force design of a reinforced-concrete
  // wall uses, after its input echo: all six (cantilever, counterfort) or the earth pressure's
  // alone (anchored, anchor-plate and pile-plate walls). The highway code has its own.
  void Out_FenXiangXiShu(FILE* f, const CDTQ_Base& m, bool all);
  // The input echo after "原始条件:": the calculation sketch (named whether or not it has been
  // drawn into the work folder yet), every input group of the wall type M and, with guifan, the
  // codes the reinforcement follows.
  template <class M>
  void Out_YuanShiTiaoJian(FILE* f, M& m, bool guifan) {
    if (!f) return;
    Out_JianTu(f, m);
    m.Out_TiaoJian(f);
    if (guifan) {
      int n = 0;
      m.OutGuiFan(f, n);
    }
  }
  // The report-script block of the item's calculation sketch; none for a name that is no plain
  // work-folder name.
  void Out_JianTu(FILE* f, const CDTQ_Base& m);
  // The loads of combination k and their factors, under the highway code, whose combinations
  // the engineer composes.
  static void Out_ZuHeTiaoJian(FILE* f, CDTQ_Base& m, int k);

  // A section's overall verdict: the allowable-stress checks all passed, or the limit-state
  // strength and stability checks both passed.
  void Set_JM_OK(int i) {
    m_bJM_OK[i] = (m_bJM_PianXin[i] && m_bJM_Ya[i] && m_bJM_La[i] && m_bJM_Jian[i]) ||
                  (m_bJM_QiangDu[i] && m_bJM_ZongWan[i]);
  }

  // ---- members, in the order the wall types and the summaries rely on
  // Output channels and case state: the report text of the run, the line a check is formatted
  // in, the seismic case, the case's drawing and the run's rich-text book.
  FILE* m_pFile = nullptr;
  char m_szLine[500] = {};
  int m_bDiZhen = 0;
  CBase_SGT* m_pSGT = nullptr;
  CRTF* m_pRTF = nullptr;
  // Set by a caller that wants the book without the result drawings; set by a wall type's
  // one-combination step, so a caller can tell that a combination was run on its own.
  int m_bNoDraw = 0;
  int m_bOneZuhe = 0;
  // Forces of the current case (kN/m, m in the wall frame): wall body and foundation areas,
  // weights and centroids; the wall-base corners (1 heel side, 2 toe side) and width; the
  // seismic force on the wall and its point; the water groups.
  float m_fQiangShen_A = 0, m_fQiangShen_W = 0, m_fQiangShen_X = 0, m_fQiangShen_Y = 0;
  float m_fJiChu_A = 0, m_fJiChu_W = 0, m_fJiChu_X = 0, m_fJiChu_Y = 0;
  float m_fQiangDi_X1 = 0, m_fQiangDi_Y1 = 0, m_fQiangDi_X2 = 0, m_fQiangDi_Y2 = 0, m_fQiangDi_B = 0;
  float m_fDiZhen_Px = 0, m_fDiZhen_Py = 0, m_fDiZhen_Xp = 0, m_fDiZhen_Yp = 0;
  float m_ShuiMian[4] = {}, m_ShuiBei[4] = {}, m_ShuiDi[4] = {}, m_ShuiDing[4] = {};
  // Geometry handed to the engines: the wall (or upper wall) height H1, offset, back angle and
  // wall friction; the lower wall's second height, back angle and friction angle.
  float m_fH1 = 0, m_fDx0 = 0, m_fAlfa = 0, m_fDelta = 0, m_fH2 = 0, m_fAlfa2 = 0, m_fFai2 = 0;
  // Required factors, allowable values, partial factors and participation of the case.
  float m_fKc = 1.3f, m_fK0 = 1.5f, m_fPianXin_JiDi = 0.25f, m_fPianXin_JieMian = 0.25f;
  float m_fTiGao_Ya = 1, m_fTiGao_La = 1, m_fTiGao_Jian = 1;
  float m_fTiGao_PingJun = 1, m_fTiGao_QiangZhong = 1, m_fTiGao_QiangZhi = 1;
  // Allowable compressive, shear and tensile stress of the wall material and a fourth one (kPa).
  float m_fRongXu_Ya = 10, m_fRongXu_Jian = 10, m_fRongXu_La = 10, m_fRongXu_4 = 10;
  // Partial factors before the first case sets them: self-weight, fill pressure, water and
  // buoyancy 1.2, the others 1.
  float m_fFX_QiangZhong = 1.2f, m_fFX_QiangZhong2 = 1, m_fFX_TuYaLi = 1.2f, m_fFX_ShuiYaLi = 1.2f,
        m_fFX_FuLi = 1.2f, m_fFX_DiZhen = 1;
  float m_fZH_QiangZhong = 1, m_fZH_TuYaLi = 1;
  float m_fFX_TianTu = 1, m_fFX_CheLiang = 1;
  float m_fXiShu_ZP[3] = {1, 1, 1};
  float m_fZuHeXiShu = 1;
  float m_fFX_DingHeZai = 1, m_fFX_PoMianHeZai = 1;
  int m_bZH_QiangZhong = 1, m_bZH_ShuiYaLi = 1, m_bZH_TuYaLi = 1, m_bZH_FuLi = 1, m_bZH_DiZhen = 1,
      m_bZH_TianTu = 1, m_bZH_CheLiang = 1;
  int m_bZH_DingHeZai = 1, m_bZH_PoMianHeZai = 1;
  int m_nCurGK = 0;
  // Earth pressure of the current case: method, mortar below M5.0, the adopted thrust (kN/m)
  // with the height and x of its point, its design values, the real back's Coulomb result and
  // the second rupture plane's (its angle, the first plane with it, the search's third output).
  int m_nTuYaLiFangFa = 0;
  int m_bShaJiang_M5 = 0;
  float m_fEa = 0, m_fEx = 0, m_fEy = 0;
  float m_fZy = 0, m_fZx = 0;
  float m_fEa_SheJi = 0, m_fEx_SheJi = 0, m_fEy_SheJi = 0, m_fZy_SheJi = 0;
  float m_fEa1 = 0, m_fEx1 = 0, m_fEy1 = 0;
  float m_fSita1 = 0, m_fR1 = 0, m_fZy1 = 0;
  float m_fEa2 = 0, m_fEx2 = 0, m_fEy2 = 0;
  float m_fAlfa2_PoLie = 0, m_fSita2 = 0, m_fR2 = 0, m_fZy2 = 0;
  // ---- engines and the second-plane switch
  CMurusTuYaLi_DCT m_TuYaLi, m_TuYaLi2;
  int m_bDiErPoLieMian = 0;  // the thrust of the last case acts on a second rupture plane
  // Lower wall of a shelf wall: Js_TuYaLi3, then Get_FenBuLi_XiaQiang for its diagram.
  CMurusTuYaLi_DCT m_TuYaLi_XiaQiang;
  // The lower wall's thrust, its components, its height, rupture angle and the search's second output
  // (a shear-key design clears the horizontal one while it sizes the key).
  float m_fEa_XiaQiang = 0, m_fEx_XiaQiang = 0, m_fEy_XiaQiang = 0, m_fZy_XiaQiang = 0, m_fSita_XiaQiang = 0,
        m_fR_XiaQiang = 0;
  CMurusTuYaLi_LangKen m_TuYaLi_LangKen;
  // ---- check results, written by the wall types' checks and read by the summaries
  int m_bOK_HuaYi = 1, m_bOK_HuaYi_DiJiTu = 1, m_bOK_QingFu = 1, m_bOK_DiJi = 1, m_bOK_JiChu = 1, m_bOK_JieMian = 1;
  float m_fWD_K = 100000, m_fWD_X = 0, m_fWD_Y = 0, m_fWD_R = 0;
  int m_bWD_OK = 1;
  float m_fWD_K_Req = 1.25f;
  float m_fWD_K_ZuHe[kMaxGK] = {};
  int m_nHuaYiNum = 0;
  int m_bHuaYi_OK[kMaxGK] = {};
  CTuSunDesign m_TuSun[kMaxGK];
  CTuSunDesign m_TuSun_Worst;
  int m_bTuSunQiangDu_OK = 0;
  // Set by a caller that wants only the shear key designed: the book goes to "TuSunDesign.dat" in
  // the work folder, no drawing is made and each case ends after its sliding check.
  int m_bTuSunSheJi = 0;
  float m_fB_JiDi = 0;
  float m_fPianXinJu[kMaxGK] = {}, m_fYingLi_Max[kMaxGK] = {}, m_fYingLi_HuanTian[kMaxGK] = {};
  float m_fYingLi_QiangZhi[kMaxGK] = {}, m_fYingLi_QiangZhong[kMaxGK] = {};
  float m_fRongXu_QiangZhi[kMaxGK] = {}, m_fRongXu_QiangZhong[kMaxGK] = {};
  float m_fYingLi_PingJun[kMaxGK] = {}, m_fRongXu_PingJun[kMaxGK] = {};
  // A case whose base took no compressive force has no eccentricity or pressures in the arrays above
  // (whatever they hold is not its own): the worst-case summary passes it by.
  int m_bDiJi_NoN[kMaxGK] = {};
  int m_bChengZai_OK = 1;
  // Per checked section (0 the base section, 1 the step top): depth below the top, width,
  // eccentricity, lever from the outer edge, the two edge stresses and the shear stress (kPa).
  static constexpr int kMaxJM = 15;
  float m_fJM_H[kMaxJM] = {}, m_fJM_B[kMaxJM] = {}, m_fJM_e[kMaxJM] = {}, m_fJM_Zn[kMaxJM] = {};
  float m_fJM_Sigma1[kMaxJM] = {}, m_fJM_Sigma2[kMaxJM] = {}, m_fJM_Tau[kMaxJM] = {};
  float m_fJM_e_ZuHe[kMaxGK][kMaxJM] = {};
  // The flags start satisfied; the limit-state ones are the highway checks' and start unset.
  int m_bJM_PianXin[kMaxJM], m_bJM_Ya[kMaxJM], m_bJM_La[kMaxJM], m_bJM_Jian[kMaxJM], m_bJM_OK[kMaxJM];
  int m_bJM_QiangDu[kMaxJM], m_bJM_ZongWan[kMaxJM];
  float m_fJM_QiangDu_ZuHe[kMaxGK][kMaxJM] = {}, m_fJM_QiangDuR_ZuHe[kMaxGK][kMaxJM] = {},
        m_fJM_ZongWan_ZuHe[kMaxGK][kMaxJM] = {};
  // Storage of the sliding, soil-layer sliding and overturning checks (the current case's three
  // values each and their per-case copies), and of the foundation and footing checks per case.
  // The three are the driving and the resisting side and their ratio: T, R, Kc; T2, R2, Kc2 on the
  // level plane through the foundation soil; Mo, Mr, K0. A per-case copy is one row of 20 cases
  // for each of the three, so the wall types' summaries read the rows as they stand.
  float m_fHuaYi_JiSuan[3] = {}, m_fHuaYi_DiJiTu_JiSuan[3] = {}, m_fQingFu_JiSuan[3] = {};
  float m_fHuaYi_ZuHe[3][kMaxGK] = {}, m_fHuaYi_DiJiTu_ZuHe[3][kMaxGK] = {}, m_fQingFu_ZuHe[3][kMaxGK] = {};
  // A slab foundation's footing check: per case the junction shear Q (kN) and moment M (kN-m)
  // where the toe part meets the wall, and the last case's verdicts of the shear, the principal
  // tension and the key width.
  float m_fDiJi_ZuHe[kMaxGK] = {}, m_fJiChu_ZuHe[2][kMaxGK] = {};
  int m_bJiChu_Jian_OK = 1, m_bJiChu_La_OK = 1, m_bJiChu_Sun_OK = 1;

  // ---- the base's own working values
  // The water's push toward the fill and the passive ordinate of the last shear-key design.
  float m_fShui_Px = 0;
  float m_fTuSun_pp = 0;
  // The message of the last case that could not be calculated.
  CString m_strError;
  // The earth-pressure drawing of the case under calculation, held until the case ends and then
  // written whole; a copy of the calculation that draws a row of its own draws on the same one.
  std::shared_ptr<MurusCaseDrawing> m_pCaseDrawing;
};
