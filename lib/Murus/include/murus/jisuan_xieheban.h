// The relief-shelf wall: a gravity wall with a concrete shelf projecting from
// its back. The fill above the shelf rests on it and the pressure below the
// shelf starts again from nothing, so the wall is checked with the upper-wall
// thrust and four lower-wall parts.
#pragma once

#include <cstdio>
#include <vector>

#include "mfc/collections.h"
#include "murus/jisuan_qiangti.h"
#include "murus/records.h"

class CDTQ_XieHeBan;
class CDTQ_HengZhong;

class CDTQ_JiSuan_XieHeBan : public CDTQ_JiSuan {
 public:
  // Every load combination of the wall into its own book; 0 with m_strError when the input is
  // refused, the design fails, a combination cannot be calculated or the book cannot be written.
  // The caller's model takes the combination records and the designed section only from a run
  // that returns 1.
  int JiSuan(CDTQ_XieHeBan* wall);
  // The model under calculation (not owned): the caller's, or during JiSuan the run's own copy.
  CDTQ_XieHeBan* m_pDTQ = nullptr;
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
  float m_fMt = 0;  // moment at the wall top, positive turning the wall toward the toe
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
  // The water's moments, each on the side it turns the wall, and the wall-top moment, added to
  // the overturning sums of either foundation before the verdict.
  int QingFu_WaterAndTop(CDTQ_Base* m, float dx, float dy, float Mo, float Mr, float ER, float ET);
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
  // One combination (index m_nCurGK, identifier id): its factors, then its check, or with the
  // model's switch set and pass 0 the automatic design. 0 when the design fails or the combination
  // cannot be calculated.
  int JiSuan_OneZuhe(int id, int pass);
  // The checks of one combination in order; with design 1 it stops at the first failing check.
  // 1 when it ran to its end.
  int YanSuan(int id, int design);
  // The closing part of the book: 0 without writing when fp is null.
  int Out_Result_Worst(FILE* fp);
  // The earth-pressure diagram of the current combination in row `row` of the calculation's
  // canvas, for the wall m whose pressure was just found; 0 (nothing drawn) without a canvas.
  int Draw_TuYaLi_Tu(CDTQ_XieHeBan* m, int row, const char* title);
  // The closing part's writers of sliding, overturning and the base, in that order; each 0
  // without a book.
  int Out_Result_Worst_HuaYi(FILE* fp);
  int Out_Result_Worst_QingFu(FILE* fp);
  int Out_Result_Worst_DiJi(FILE* fp);

  int Get_JiSuanCanShu(CDTQ_XieHeBan* m);
  int LiXi_JiSuan(CDTQ_XieHeBan* m, FILE* f);
  // The earth pressure of combination nZuHe on the working copy pDTQ by the model's method, into
  // the calculation's book: fH < 0 the whole wall, fH >= 0 the wall cut fH below its top (its
  // height set to fH, its base made level). 0 with m_strError when a wedge cannot form.
  int Cal_TuYaLi(int nZuHe, float fH, CDTQ_XieHeBan* pDTQ);
  using CDTQ_JiSuan::Cal_TuYaLi;
  // Rankine or at-rest pressure on the vertical through the shelf end, relieved below the shelf, on
  // a wall whose heading is written and whose surcharges are converted (Cal_TuYaLi does both first):
  // the upper wall and the four parts with their table in the calculation's book. 0 with
  // m_strError when no distribution forms.
  int Cal_TYL_LangKen(CDTQ_XieHeBan* m);
  // Coulomb: the upper wedge on the imaginary back to the shelf end, the lower wedge of the
  // equivalent balance-weight wall, its diagram cut into the four parts with the shielded zone
  // under the shelf computed afresh from the soil below it.
  // whole: the whole wall, which with the switch that counts earth pressure from the foundation's
  // base reaches down through a slab or pile cap; otherwise the model's own height alone.
  int Cal_TYL_KuLun(int code, CDTQ_XieHeBan* m, FILE* f, bool whole = true);
  // The balance-weight wall the lower wedge is searched on, into *pHZ: the same soil, ground and
  // water, the shelf as its shelf, no first toe step. Returns 1.
  int Get_HengZhongDTQ(CDTQ_XieHeBan* pXHB, CDTQ_HengZhong* pHZ);
  // A layered fill of m replaced by one soil averaged by thickness down to the outline's lowest
  // corner, its at-rest coefficient with it (in the first layer). Returns 1.
  int GetAveParaTuCeng(CDTQ_Base* m);
  // The five key heights (y) appended to keys: shelf end underside, shelf root underside, the φ
  // line and the 45° + φ/2 line from the shelf end at the wall, the heel. 0 without an outline.
  static int GetKeyPt(CDTQ_XieHeBan* m, CArray<float, float>& keys);
  // Rankine or at rest, the pressure under the shelf along its four points (y values y, pressures
  // q): from nothing at the shelf end's underside down the φ line (a water level between adding a
  // point), on to the engine's pressure at the 45° + φ/2 line. Returns 1.
  int Js_TYL_XieHeDuan(CDTQ_XieHeBan* m, float y[4], float q[4], CArray<float, float>& keys);
  // The relieved lower wall appended to the kept table: the polyline from the root down, the
  // engine's pressure below the 45° + φ/2 line (all of it from the shelf end when the root lies
  // below that line). Returns 1.
  int Get_TYL_XiaQiang(CDTQ_XieHeBan* m, float y[4], float q[4], CArray<float, float>& keys);
  // ---- the relief shelf as a reinforced-concrete cantilever
  // Length of the overlap of [a, b] and [c, d], and its start; 0 when they do not overlap.
  static float Get_HeZai(float a, float b, float c, float d);
  static float Get_HeZai_Start(float a, float b, float c, float d);
  // Where the second rupture plane from the shelf end meets the vertical through the cantilever's
  // support point (x2, y2 from the top back corner, 0 when it does not meet it), and the earth
  // pressure the upper wall puts on the shelf: vertical force F (kN), its lever d from the support
  // (m) and moment M2 (kN-m). 1 when the plane meets the vertical.
  int Get_V_Second(CDTQ_XieHeBan* m, float& x2, float& y2, float& F, float& d, float& M2);
  // Where the second rupture plane from the shelf end meets the ground line (from the top back
  // corner; 0, 0 when it does not). Returns 1.
  int Get_Po_Second(CDTQ_XieHeBan* m, float& x1, float& y1);
  // Weight F of the ground line's soil columns over the cantilever from its support point to xe
  // (from the top back corner) and its moment M about the support point. Returns 1.
  int Get_Po_HeZai(CDTQ_XieHeBan* m, float xe, float& F, float& M);
  // Height of the ground line above the vertical at x (from the top back corner), found between
  // the shelf's level and 1000 m above it; 0 when the vertical does not meet the ground there.
  float Get_Y(CDTQ_XieHeBan* m, float x);
  // Weight of the fill resting on the outer part of length l of the shelf, left with its centroid
  // in m_fW_Tu, m_fX_Tu, m_fY_Tu (0 weight when the combination does not count the fill). Where a
  // second plane forms, both modes weigh only the soil below it: what lies above is the wedge's.
  float Get_TuZhong(CDTQ_XieHeBan* m, float l, int nMode);
  // The shelf's moment, shear and bars at the support of the cantilever for the combination.
  int Cal_XieHeBan(CDTQ_XieHeBan* m, int unused);
  // The governing shelf of all combinations as section n (9 or 10); 0 without a book.
  int Out_Result_Worst_XieHeBan(FILE* fp, int n);
  float m_fZuHe_XieHeBan_M[kMaxGK] = {}, m_fZuHe_XieHeBan_V[kMaxGK] = {}, m_fZuHe_XieHeBan_As[kMaxGK] = {};
  // ---- masonry sections (index 0 upper-wall foot, 3 wall base, 4 step top)
  // The section at the foot of the upper wall of a copy, which it cuts there.
  int JieMian_YanSuan_Shang(CDTQ_XieHeBan* c, int k);
  // The section at depth below the top of a copy, which it cuts there; the thrust members hold the
  // pressure of a wall whose toe lies yRef below the top.
  int JieMian_YanSuan(CDTQ_XieHeBan* c, float yRef, float depth, int k);
  // The wall section under the shelf root (index 1) and the inclined section of the wall at the
  // shelf's fixed end (index 2), each on a copy.
  int JieMian_YanSuan_XieHeBanDi(CDTQ_XieHeBan* c, int k);
  int JieMian_YanSuan_Xie(CDTQ_XieHeBan* c, int k);
  // "(四)" of the closing part, the foundation slab, and "(五)" to "(九)", the sections; each 0
  // without a book.
  int Out_Result_Worst_JiChu(FILE* fp);
  int Out_Result_Worst_JieMian(FILE* fp);
  // Every section of the combination into the book; ok their verdict. 0 when one cannot be checked.
  int JieMian_All(CDTQ_XieHeBan* m, int code, FILE* book, int& ok);
  int m_bJieMianOK = 0;  // every section of every combination passed
  // The slab's shear, principal tension and key width of the last check (1 = satisfied).
  int m_bDiBan_JianYingLi = 1, m_bDiBan_ZhuLa = 1, m_bDiBan_TuSun = 1;
  // The least shelf length (or upper back slope, by the design target) and toe step that pass
  // every combination; with the switch off only the check. 0 with the message when none does.
  int ZiDongSheJi(CDTQ_XieHeBan* m);
  // The design's steps on the model under calculation: the start section, the growth after a
  // failed attempt (each check's own dimension) and the message of a passing one. Each returns 1;
  // 0 when a stepped foundation cannot be sized under the wall.
  int Ini_JieMian();
  int Reset_ChiCun();
  int Reset_ChiCun_HuaYi();
  int Reset_ChiCun_QingFu();
  int Reset_ChiCun_DiJi();
  int Reset_ChiCun_JiChu();
  int Reset_ChiCun_JieMian();
  int Tell_ManZu();
  float m_fBuChang = 100;
  // Sizes the stepped foundation under the wall being calculated (m_pDTQ) from the ground's cross
  // slope; 0 with m_strError when the spread line never meets the chest slope.
  int Cal_TaiJieChiCun();
  // Whether every lowest step of the last attempt was wide enough, and the greatest distance of
  // the base resultant from the foundation's toe among those that were not.
  int m_bTaiJieKuanDu = 1;
  float m_fJiDi_Zn = 0;
  int m_bSheJiZhong = 0;  // an automatic design is running
  float m_fSheJi_V = 0, m_fSheJi_B1 = 0, m_fSheJi_H1 = 0;  // the designed variable and first toe step
  // The soil under a replaced fill: verdict and allowable spread pressure of each combination.
  // The core holds each section's depth, width, e, Zn, edge and shear stresses and its verdicts;
  // the oblique shear through the shelf is this wall's own.
  float m_fJM_XieJian[kMaxJM] = {};
  int m_bJM_XieJian[kMaxJM] = {};
  float m_fZuHe_JM_e[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_Ya[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_La[kMaxGK][kMaxJM] = {},
        m_fZuHe_JM_Jian[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_XieJian[kMaxGK][kMaxJM] = {};
  int m_bZuHe_JM[kMaxGK][kMaxJM] = {};
  // The limit-state method under the highway rules: γ0·Nd and the strength and stability resistances.
  float m_fZuHe_JM_S[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_R[kMaxGK][kMaxJM] = {}, m_fZuHe_JM_RPsi[kMaxGK][kMaxJM] = {};
  float m_fRY_Ya = 0, m_fRY_Jian = 0, m_fRY_La = 0;  // allowable stresses of the masonry, kPa
  float m_fZuHe_RY_Ya[kMaxGK] = {}, m_fZuHe_RY_La[kMaxGK] = {}, m_fZuHe_RY_Jian[kMaxGK] = {},
        m_fZuHe_PianXin_JM[kMaxGK] = {};
  int HuaYi_YanSuan(CDTQ_XieHeBan* m);
  int QingFu_YanSuan(CDTQ_XieHeBan* m);
  int DiJi_YanSuan(CDTQ_XieHeBan* m);

  // Corners of the outline of the current combination.
  float m_fX2 = 0, m_fY2 = 0, m_fX3 = 0, m_fY3 = 0, m_fX8 = 0, m_fY8 = 0, m_fX10 = 0, m_fY10 = 0;
  // Where the lower back line meets the base line, and its distance from the toe.
  float m_fX7 = 0, m_fY7 = 0, m_fB7 = 0;
  float m_fAq = 0, m_fAb = 0, m_fWq = 0, m_fWb = 0;
  // The upper wall's thrust is the core's m_fEa, m_fEx, m_fEy with m_fZy its height above the
  // shelf; here the x of its point of action and the part of it the upper back carries down.
  float m_fXEy_Shang = 0, m_fTuYa_Shang = 0;
  float m_fW_Tu_Out = 0;  // the fill on the shelf as the combination counts it (kN)
  // Lower-wall parts: 0 shelf end, 1 lower part, 2 under the shelf, 3 transition; levers about the toe.
  struct TuYa {
    float Ea = 0, Ex = 0, Ey = 0, Zx = 0, Zy = 0;
  };
  TuYa m_TuYa_Xia[4];
  // The lower wall's solution is the base's: the force polygon's result and reaction, then the sum of
  // the four parts with the height of its point of action above the toe. The upper wedge's second
  // plane and its angle are the base's too.

  // Coulomb: the shelf's underside is steeper than the soil's friction and shields nothing.
  int m_bShiXiao = 0;
  // The soil shielded by the shelf, from its root's underside down: its pieces between two depths
  // (thickness, the unit weight it presses with, the buoyant one, the friction angle in degrees),
  // their count; the friction angle (radians) of the fill at the root; the pressure over the pieces
  // into the part under the shelf (its depth below the zone's top standing in Zy) and the table,
  // with the components qx, qy of the pressure at the zone's bottom.
  // The resultant E of a distribution (n depths y with the values just above and below them)
  // between the depths y1 and y2, its depth Z and the pressure q1 at y1: clamped to the
  // distribution and, when y1 <= y2, with the points it took appended to the table; or, as HeLi,
  // on the depths as given, a key depth at y2 taken with its own values, nothing appended.
  int Get_TYL_Res(int n, const float* y, const float* above, const float* below, float y1, float y2, float& E,
                  float& Z, float& q1);
  static int Get_TYL_HeLi(int n, const float* y, const float* above, const float* below, float y1, float y2, float& E,
                          float& Z, float& q1);
  static constexpr int kMaxTuCeng = 20;
  CDTQ_TuCeng m_TuCeng[kMaxTuCeng];
  int Get_XieHeBan_TuCeng(float top, float bottom, CDTQ_XieHeBan* m);
  float Get_XieHeBan_fFai(CDTQ_XieHeBan* m);
  int Get_TYL_XieHeBan(float top, float& qx, float& qy, int n, CDTQ_XieHeBan* m);
  // The relieved distribution of the combination, the one its diagram shows: the count and the
  // rows of depths below the top, values just above and just below each depth.
  static constexpr int kMaxFenBu = 100;
  int m_nTYL_FenBu = 0;
  float m_fTYL_FenBu[3][kMaxFenBu] = {};
  // The whole wall's thrust, the upper wall's and the four parts' together, levers about the toe:
  // what the checks of the wall as one body take.
  QuanTuYa m_Quan;
  QuanTuYa Get_QuanTuYa() const { return m_Quan; }
  // The vertical force and moment about the toe of the body, the fill on the shelf and the thrust,
  // for the shear key; the key's design adds water, earthquake and added forces itself.
  ~CDTQ_JiSuan_XieHeBan() override = default;
  virtual int Get_W_and_M(CDTQ_XieHeBan* m, float& W, float& M);
  using CDTQ_JiSuan::Get_W_and_M;
  void Get_NM_TuSun(CDTQ_Base* m, float& N, float& M);
  int m_bWenDingOK = 0;

 private:
  // The factors and allowable values of combination id into the calculation, its records into the
  // model under calculation.
  void ZuHe_ZhunBei(int id);
  // One attempt of the design: every combination checked, each up to its first failing check; the
  // flags the AND of theirs. 1 when every combination passed.
  int SheJi_ChangShi();
  // The verdicts of a combination into the run's totals.
  void Tally(int okH, int okQ, int okD, int okJ, int okS, int okW);
  int m_bBuNengSuan = 0;  // the last YanSuan met a combination the engines cannot calculate
  // The run's report pass is on: only it draws the combinations' diagrams and stability drawings.
  int m_bHuiTu = 0;
  // What Cal_TuYaLi hands the Rankine and at-rest pressure: the combination its copy converts the
  // surcharges for, and how far below the wall's base the thrust is counted (the slab's or the
  // cap's depth when the whole wall counts it from the foundation's base, else 0).
  int m_nTYL_ZuHe = 0;
  float m_fTYL_JiChuT = 0;
  // Water on the face and back of a cut copy into N and M about the section's face-side edge, the
  // water on the faces by gw and on the top by gu; the horizontal sum as it acts (toward the fill).
  // With a table the two rows are written as found, before a combination without water drops them.
  float SectionWater(CDTQ_XieHeBan* c, float ySec, float xEdge, float& N, float& M, float gw = 1, float gu = 1,
                     FILE* table = nullptr);
  // Face water over the top standing on the back (outline x, y) down to where the fill starts, or
  // on the upper back alone for the upper wall's section.
  void FaceWaterOnBack(CDTQ_XieHeBan* m, const float* x, const float* y, ShuiLi& back, bool upperOnly = false);
  // The forces on a section: the characteristic N and M about its face-side edge, their design
  // sums Nd and Md with each partial factor once (before the combination's factor), and the
  // height h of the wall above it.
  struct JMForces {
    float N = 0, M = 0, Nd = 0, Md = 0, h = 0;
  };
  // The water and the added forces at or above a section at ySec into p (about xEdge): its
  // characteristic forces as they act, its design sums by their factors. The horizontal push they
  // add to the section's shear (toward the face), the added forces by their design values.
  // Fhd receives the added forces' horizontal design sum alone.
  float SectionLoads(CDTQ_XieHeBan* c, float ySec, float xEdge, JMForces& p, FILE* table = nullptr,
                     float* Fhd = nullptr);
  // The allowable-stress checks of section k into its arrays; the oblique plane of the upper wall
  // when oblique (its shear stress into the arrays too); under the highway rules the limit state
  // besides. The verdict. The plane is found with the push ExC in its first and ExD in its second
  // term and loaded by Ex.
  int JM_Common(CDTQ_XieHeBan* c, int k, float B1, float e1, const JMForces& p, float tau, float Ex, bool oblique,
                float ExC, float ExD, const char* obliqueHead = "    斜截面剪应力检算\n");
  // Weight and centroid of the fill over the shelf right of x = xFrom (outline coordinates), up to
  // the ground or, with second, to the second rupture plane; below the back water at its buoyant weight.
  // Layered fill weighs its layers' mean from the depth gamaFrom down to the shelf.
  float FillOnShelf(CDTQ_XieHeBan* m, float xFrom, int second, float& cx, float& cy, float gamaFrom = 0);
  // The thrust table of the book; the sums with their levers about the toe.
  void Out_TuYa(float H, float H1, int rect, FILE* f, bool heading = true);
  void Sum_TuYa(float H, float H1);
  void Clear_TuYa();  // the forces of a combination that does not count earth pressure
};
