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
  Murus_JiChuTi m_Jc;       // slab or steps under the base, its weight as the case counts it (zero without)
  Murus_DiBanZuHe m_DiBan;  // the slab, per combination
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
  float m_fRongXu_HuanTian[kMaxGK] = {};  // allowable pressure on the soil under a replaced fill
  // The soil plane under an inclined base: the core's soil-layer rows.
  int m_bTuCeng_HuaYi = 0;  // some combination checked that plane
  // "各组合最不利结果": the governing combination of sliding, overturning and the base; n the
  // slope of the wall's base (0 for a level one). slidingOnly: the combinations ended with their
  // sliding check, so sliding is all there is to show.
  int Out_Result_Worst(CDTQ_Base* m, FILE* fp, float n = 0, bool slidingOnly = false);
  // What those read of the combinations for the wall m on a base of slope n.
  Murus_WenDingZuHe WenDingZuHe(CDTQ_Base* m, float n = 0, bool slidingOnly = false);
  // The base part of the closing summary over the combinations calculated; with replacedFill the
  // soil under a replaced fill besides, on its allowance (the shelf walls' summary has it, the
  // semi-gravity and counterfort walls' leaves it to each combination's own check).
  int Out_Worst_DiJi(CDTQ_Base* m, FILE* fp, bool replacedFill);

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
  // The same on anchor piles: the anchors' shear in sliding, their pull-out and the cap's toe in
  // overturning, the eccentricity on the cap alone for the base.
  int HuaYi_MaoZhuang(CDTQ_Base* m, float mu);
  int QingFu_MaoZhuang(CDTQ_Base* m);
  int DiJi_MaoZhuang(CDTQ_Base* m);
  // The block under a base m_fQiangDi_B wide at the slope n (none off a slab or steps); factor: how the
  // case counts its weight.
  void Set_JiChu(CDTQ_Base* m, float n, float factor);
  // The seismic force of the body W at (xw, yw) with the soil Wtu at (xtu, ytu) moving with it, the
  // base Ht below the top: a slab under the base shakes with the wall it carries. 0 without earthquake.
  // terms, when given, receive the factors of the force and the weight of the slab in Wjc.
  float DiZhenLi_JiChu(CDTQ_Base* m, float W, float xw, float yw, float Wtu, float xtu, float ytu, float Ht, float& xs,
                       float& ys, Murus_DiZhenXiang* terms = nullptr, float* Wjc = nullptr) const;
  // Steps cut into rock: the wall is not checked for sliding on them.
  int HuaYi_TaiJie(CDTQ_Base* m);
  // The checks on whatever foundation the model gives (natural ground, a slab, steps, a replaced
  // fill, anchor piles) for a base m_fQiangDi_B wide at the slope n whose heel lies drop below the toe.
  // Sliding: a given key decides it; else the wall and a slab's weight slide on the base and, under
  // an inclined base, with the soil wedge below it on the level plane of friction mu2.
  int HuaYi_JiChuLeiXing(CDTQ_Base* m, float mu, float mu2, float n, float drop);
  int QingFu_JiChuLeiXing(CDTQ_Base* m);
  // "(三)" with its heading; under a replaced fill the soil below it besides.
  int DiJi_JiChuLeiXing(CDTQ_Base* m, float n, float drop);
  // The base on a slab or on steps, about the block's toe: pressures and bearing under a slab,
  // the eccentricity and the lowest step's width on steps.
  int DiJi_JiChu(CDTQ_Base* m, float n);
  // The eccentricity alone of a base B wide whose load goes to rock or piles (N, M about its toe).
  int DiJi_PianXin(CDTQ_Base* m, float B, float N, float M);
  // "(四)": the slab's strength; 1 on any other foundation. head: the heading, where the wall
  // type gives "(四)" to a member of its own.
  int JiChu_YanSuan(CDTQ_Base* m, float n);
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
