// The calculation base of the building-slope retaining walls: the factors and
// allowable values of a load combination, the seismic set-up, the lateral
// pressure on the wall back (soil by Coulomb, Rankine, at rest and their
// corrected forms; passive pressure in front) and the queries every wall type
// asks of the final distribution.
//
// Coordinates as the wall model's: origin at the top of the face, x toward the
// fill, y up; distributions keep y (0 at the wall top, negative downwards) and
// the pressure just above (_Shang) and just below (_Xia) every point, in kPa.
// Forces kN per metre of wall, lengths m.
#pragma once

#include "mfc/cstring.h"
#include "murus/gongshifa.h"
#include "murus/jisuan.h"
#include "murus/tuyali_jp.h"

class CBase_SGT;
class CJPDTQ_Base;

class CJPDTQ_JiSuan_Base : public CDTQ_JiSuan {
 public:
  static constexpr int kMaxTYL = 100;
  CJPDTQ_JiSuan_Base();
  ~CJPDTQ_JiSuan_Base() override = default;

  // ---- wall-back pressure queries of the core (kind 1 horizontal, 2 vertical, else the pressure)
  float TuYaLi_HeLi(int kind, float top, float bottom, float from, float to, CDTQ_Base* m) override;
  float TuYaLi_WanJu(int kind, float top, float bottom, float from, float to, float about, CDTQ_Base* m) override;
  float FengBu_TuYaLi(int kind, int& n, float* depth, float* pShang, float* pXia, float top, float bottom,
                      CDTQ_Base* m) override;
  int Draw_QiangTi(CDTQ_Base* m, CBase_SGT* c) override;

  // ---- pressure family (soil); the wall types with their own geometry replace the inputs
  // Full inputs of the formula method: H, gamma, alpha, beta, phi, delta, q, c, deltaR, theta
  // (degrees), the heel point and two values no caller reads.
  virtual int Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta, float& fai,
                             float& delta, float& q, float& c, float& deltaR, float& sita, float& xh, float& yh,
                             float& r1, float& r2);
  // Geometry: H, platform width, back inclination twice (rad), delta (rad), heel, top of the back.
  virtual int Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& B, float& eps, float& eps2, float& delta,
                             float& xh, float& yh, float& xb, float& yb);
  virtual int Cal_TuYaLi_KuLun_SouSuoFa(int comb, float h, CJPDTQ_Base* m);
  virtual int Cal_TuYaLi_KuLun_GongShiFa(int comb, float h, CJPDTQ_Base* m);
  virtual int Cal_TuYaLi_LangKen(int comb, float h, CJPDTQ_Base* m);
  virtual int Cal_TuYaLi_JingZhi(int comb, float h, CJPDTQ_Base* m);
  // The at-rest pressure on the imaginary back by engine e (soil or rock), into the at-rest
  // results and the book under caption.
  int JingZhi_JiaXiangQiangBei(CJPDTQ_TuYaLi_LangKen& e, float h, CJPDTQ_Base* m, const char* caption);
  virtual int Merge_TuYaLi_ZhuDongJingZhi(int, float, CJPDTQ_Base*) { return 1; }
  virtual int Merge_TuYaLi_LangKenJingZhi(int comb, float h, CJPDTQ_Base* m);
  virtual int Merge_TuYaLi_KuLunJingZhi(int comb, float h, CJPDTQ_Base* m);
  virtual int Get_Real_TYL(CJPDTQ_Base* m);
  virtual int Get_Real_TYL_FenBu(CJPDTQ_Base* m);
  virtual int Get_TYL_FenBu_KuLun(CJPDTQ_Base* m);
  virtual int Get_TYL_FenBu_JingZhi();
  // Resultant R, depth z of its point of action and the value at `from` of a distribution of
  // depths (increasing downwards) between from and to.
  virtual int Get_TYL_Res(int n, const float* depth, const float* pShang, const float* pXia, float from, float to,
                          float& R, float& z, float& pFrom);
  // ---- rock pressure (a rock slope's working copy carries the rock as its fill)
  // Full inputs: H, γr, α (from the horizontal), β, φ, δ, q, c (degrees), the heel and the top of
  // the back; with the structural plane behind the wall its c, φ and start depth.
  virtual int Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta,
                                 float& fai, float& delta, float& q, float& c, float& xh, float& yh, float& xb,
                                 float& yb);
  // The wedge on the structural plane cut by the tension crack: dip, c, φ, weight G, plane
  // length L and start depth a.
  virtual int Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float& sitaS, float& cS, float& faiS, float& G, float& L, float& a);
  virtual int Cal_YanShiYaLi(int comb, float h, CJPDTQ_Base* m);
  virtual int Cal_YanShiYaLi_ZhuDong(int comb, float h, CJPDTQ_Base* m);
  virtual int Cal_YSYL_ZD_LaLieXi(int comb, float h, CJPDTQ_Base* m);
  virtual int Cal_YSYL_ZD_WanZheng(int comb, float h, CJPDTQ_Base* m);
  virtual int Cal_YSYL_ZD_JGM(int comb, float h, CJPDTQ_Base* m);
  virtual int Cal_YanShiYaLi_JingZhi(int comb, float h, CJPDTQ_Base* m);
  virtual int Merge_YanShiYaLi_ZhuDongJingZhi(int comb, float h, CJPDTQ_Base* m);
  virtual float Get_Sigma_TYL(int kind, float depth, CDTQ_Base* m);
  // One earth-pressure row of the result drawing (row `mode`, 0 the whole wall) from the
  // pressure this object calculated last; 0 without a canvas.
  virtual int Draw_TuYaLi_Tu(CJPDTQ_Base* m, int mode, const char* title);
  virtual int Draw_YanShiYaLi_Tu(CJPDTQ_Base*, int, const char*) { return 1; }
  // The resultant figure of that pressure on canvas c, the heel level on y0; 0 without a canvas.
  virtual int Draw_TuYaLi_HeLi(CJPDTQ_Base* m, CBase_SGT* c, float x0, float y0);
  // Pressure over the height (z negative depths, m) at x0 + 6000; the arrays are not changed.
  int Draw_TuYaLi_QuXian2(CBase_SGT* c, float x0, float y0, int n, const float* z, const float* p1, const float* p2);

  // ---- combination set-up
  // The combinations of a building-slope model (idx and names hold 20); their number.
  // A building-slope model's combinations are its own records: the core's form, which reads the
  // standards' tables, is hidden so no caller reaches it with a building-slope model.
  virtual int Get_GongKuang(CJPDTQ_Base* m, int* idx, CString* names);
  // Method code, factors and switches of combination comb of model m (a building-slope model).
  virtual int Set_FenXiangXiShu(CJPDTQ_Base* m, int comb);

  // ---- planar overall stability of a rock slope
  // Area (mm²) of the rock mass above the structural plane under the wall and the plane's length
  // (mm); px, py (mm) the plane's exit, its upper end and the crack top. 0 with the message when
  // the mass cannot be formed.
  virtual int Get_A_L_ZTWD_Cragwedge(CJPDTQ_Base* m, float& A, float& L, float* px, float* py);
  virtual int ZTWD_YanSuan_Cragwedge(CJPDTQ_Base* m);
  // Worst combination of the planar check over the item's combinations, into rtf.
  virtual int Out_Result_Worst_ZTWD(CRTF* rtf);

  // The governing active rock pressure, and that pressure scaled: a balance-weight wall's is the
  // whole wall's on its extended back, held in the core's lower-wall record until the final
  // record puts the cut lower wall there.
  int copy_Ea_all_TYL(CJPDTQ_Base* m, float& Ea, float& Ex, float& Ey, float& Zy);
  void Scale_Ea_all_TYL(CJPDTQ_Base* m, float F);

  // Allowable values of the combination into the core and into the item model's record:
  // A sliding, B overturning, C section and D base eccentricity, F[0] compression and F[2]
  // shear seismic adjustment, F[3] bearing adjustment, F[6] overall stability.
  int Set_RongXuXiShu(CJPDTQ_Base* m, int comb);
  using CDTQ_JiSuan::Set_RongXuXiShu;
  // Method code of a model: the soil method, or the rock choice mapped to {0, 2, 3, 5}.
  static int MethodCode(const CJPDTQ_Base* m);
  void SetDiZhen(CDTQ_Base* m, CJPDTQ_TuYaLi_GongShiFa_Para* para);
  // 1 when a point at depth (m below the wall top) takes the above-water seismic angle.
  int IsUpWater(CDTQ_Base* m, float depth);
  int Reset_PXHeZai_DiZhen(int comb, CJPDTQ_Base* m);

  // ---- whole soil pressure of a combination, Coulomb by search or formula, passive pressure
  int Cal_TuYaLi(int comb, float h, CJPDTQ_Base* m);
  using CDTQ_JiSuan::Cal_TuYaLi;
  int Cal_TuYaLi_KuLun(int comb, float h, CJPDTQ_Base* m);
  int Cal_TuYaLi_BeiDong(int comb, float depth, float height, CJPDTQ_Base* m);
  int FormJSModal_BeiDong(CJPDTQ_Base* copy, float depth);
  // The passive side as a level ground `depth` below the top, pit water of `owner` as its load.
  static int FormPassiveModel(CJPDTQ_Base* copy, float depth, const CJPDTQ_Base* owner);

  // Pressure at y (0 at the top, negative below) of the wall-back and of the passive distribution.
  float Get_SigmaZ_TYL(float y) const;
  float Get_SigmaZ_TYL_BD(float y) const;

  // ---- member reinforcement (sizes m, a_s m, M kN·m, Q kN; concrete is the class index
  // (grade − 15)/5); As the tension bars after the crack check (mm²)
  int PeiJin(DTQ_PJ& sec, float as, float B, float H, float Q, float M, float, float Mc, int concrete, int barMain,
             int barShear, int outKind, float& As, float angle);
  int PeiJin(DTQ_PJ_I& sec, float as, float B, float H, float BT, float HT, float Q, float M, float, float Mc,
             int concrete, int barMain, int barShear, int outKind, float& As, float angle);
  // Crack width w (mm) of a rectangle s1 wide and s2 high (mm) with bars As (mm²) of diameter d
  // at as (mm) under the service moment Mk (N·mm); r1 the bar stress, r2 1 when it exceeds the
  // bars' strength. Unknown grades are reported and replaced; 0 for an edition the crack rules
  // do not know (reported, no width).
  int LieFengJS(float As, float d, float as, float s1, float s2, float, float, float Mk, int concrete, int bar,
                float& w, float& r1, int& r2);
  // The cover that enters the crack width: as − d/2 held to 20…65 mm.
  static float LieFengCover(float as, float d);
  // Shear capacity 0.7·βh·ft·b·h0 of a concrete section without stirrups (kN; b, h, as in m).
  static float Vc(int grade, float b, float h, float as);

  // "Ea=…" line of the pressure sections.
  void RtfEa(float Ea, float Ex, float Ey, float Zy);
  // The trial wedges run the last slope segment on without end: steeper than the fill's friction
  // angle φ over the wall height H, that ground cannot stand and any thrust found is only the
  // search's bound. 0 with the message (the combination stops), else 1.
  int Check_TianTuPoJiao(CJPDTQ_Base* m, float H);
  // Refusal of a calculation: the message through tell_error, kept in m_strError; returns 0.
  int Fail(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  // ---- members
  int m_bOutCanShu = 0;
  CJPDTQ_Base* m_pJPDTQ = nullptr;  // not owned
  float m_fZuHeCanShu = 1;
  float m_fXiShu_BeiDong = 1, m_fXiShu_MianShui = 1;
  int m_bBeiDong = 1, m_bMianShui = 1;
  float m_fXiShu11 = 0, m_fXiShu12 = 0, m_fXiShu13 = 0;
  int m_bXiang11 = 0, m_bXiang12 = 0, m_bXiang13 = 0;
  int m_nZuHeBiaoZhi = 0;
  CJPDTQ_TuYaLi_GongShiFa m_GongShiFa;
  CJPDTQ_TuYaLi_LangKen m_LangKen, m_LangKen_JingZhi, m_LangKen_YanJingZhi;
  CJPDTQ_YanShiYaLi m_YanShiYaLi;
  CJPDTQ_TuYaLi_LangKen m_LangKen_BeiDong;
  float m_fEa_ZD = 0, m_fEx_ZD = 0, m_fEy_ZD = 0, m_fXa_ZD = 0, m_fZy_ZD = 0;
  float m_fEa_JZ = 0, m_fEx_JZ = 0, m_fEy_JZ = 0, m_fXa_JZ = 0, m_fZy_JZ = 0;
  int m_nTYL = kMaxTYL;
  float m_fTYL_Y[kMaxTYL] = {}, m_fTYL_Shang[kMaxTYL] = {}, m_fTYL_Xia[kMaxTYL] = {};
  int m_nTYL2 = kMaxTYL;
  float m_fTYL2_Y[kMaxTYL] = {}, m_fTYL2_Shang[kMaxTYL] = {}, m_fTYL2_Xia[kMaxTYL] = {};
  float m_fEp = 0, m_fEpx = 0, m_fEpy = 0, m_fXa_BD = 0, m_fZy_BD = 0;
  int m_nTYL_BD = kMaxTYL;
  float m_fTYL_BD_Y[kMaxTYL] = {}, m_fTYL_BD_Shang[kMaxTYL] = {}, m_fTYL_BD_Xia[kMaxTYL] = {};

  // The final resultant of the combination is the core's m_fEa, m_fEx, m_fEy with m_fZy above the
  // heel and m_fZx the x of its point of action; the core keeps the Coulomb planes, their rupture
  // angles and the flag as well.
  // Direction of the last resultant that acted (rad from the horizontal), kept when a
  // combination switches the pressure off so the components of the distribution stay defined.
  float m_fSita_HeLi = 0;
  // The first rupture plane the last pressure row drew (rad); the balance-weight row's lower-wall
  // figure draws the upper wall's plane from it.
  float m_fDiYiPoLieJiao = 0;

 protected:
  // The distribution taken from n engine points (depths, or y when isY) scaled by k.
  void TakeDistribution(int n, const float* z, const float* pa, const float* pb, bool isY, float k);
};
