// The gravity-type building-slope walls (gravity, balance-weight, cantilever,
// counterfort): the run over the load combinations with its calculation book
// and one result drawing per combination, the force system of a combination,
// the sliding, overturning, bearing and section checks and the worst case
// over the combinations. The wall types supply their weights, water, soil on
// the wall and seismic force through the virtual operations.
//
// Coordinates of the wall model (origin at the top of the face, x toward the
// fill, y up); forces kN per metre of wall, moments kN·m/m.
#pragma once

#include <cmath>
#include <vector>

#include "murus/jpjs_base.h"

class CJPDTQ_ZhongLi;
class CJPDTQ_HengZhong;
class CJPDTQ_XuanBi;
class CJPDTQ_FuBi;
class CJPDTQ_ZhongLi_Base;

// Water and soil taken together on a submerged soil slope: the fill below the back-side water
// is weighed saturated, so its pressure on the back already carries that water.
bool Murus_SoilHoldsBackWater(const CJPDTQ_Base& m);

class CJPDTQ_JiSuan_ZhongLi : public CJPDTQ_JiSuan_Base {
 public:
  static constexpr int kGK = 20;
  CJPDTQ_JiSuan_ZhongLi();
  ~CJPDTQ_JiSuan_ZhongLi() override = default;

  // The whole run: 1 when every combination was calculated (whatever the checks found) and,
  // in key-design mode, when the key of the first combination was designed; 0 when the model
  // is refused or a combination cannot be calculated (the message says why).
  int JiSuan();
  int JiSuan_OneZuhe(int comb, int);
  int YanSuan(int comb, int);
  // The working copy of the item's model in the object of its type; null for another type.
  CJPDTQ_Base* GetCurDTQPtr(CJPDTQ_ZhongLi* zl, CJPDTQ_HengZhong* hz, CJPDTQ_XuanBi* xb, CJPDTQ_FuBi* fb);
  int Set_RongXuYingLi();
  // The force system of the current combination on copy m, written when rtf is given; n the
  // running item number.
  int LiXi_JiSuan(CJPDTQ_Base* m, int& n, CRTF* rtf);
  // Soil or rock pressure of the combination on copy m (down to h, or the whole wall for h < 0);
  // 0 when the engine could not form it.
  int Pressure(int comb, float h, CJPDTQ_Base* m);

  // ---- the type's quantities
  virtual void Set_JSCS();
  virtual void Set_XiShu() {}
  virtual int Get_Force_TuZhong(CJPDTQ_Base*, CRTF*, int&) { return 1; }
  virtual int Get_JiSuanCanShu(CJPDTQ_Base* m, float& A, float& W, float& xc, float& yc, float& Aj, float& Wj,
                               float& xj, float& yj, float& x4, float& y4, float& x6, float& y6);
  // The four water groups (face side, back side, base, wall top), each X force, Y force and the x, y
  // of its point.
  virtual int Get_Force_Shui(CJPDTQ_Base*, float&, float&, float&, float&, float&, float&, float&, float&, float&,
                             float&, float&, float&, float&, float&, float&, float&) {
    return 1;
  }
  virtual int Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y);
  // N vertical, M about the point dx in front of and dy below the toe (positive holding), H
  // horizontal, of the weights and the earth pressure; kind 1 without characteristic: design values.
  virtual int Get_W_and_M(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& H, int kind, int bz);
  using CDTQ_JiSuan::Get_W_and_M;
  virtual int Get_W_and_M_JieMian(CJPDTQ_Base*, float, float, float& N, float& M, float& H, int, int) {
    N = M = H = 0;
    return 1;
  }
  virtual int Get_M_QFKQF(CJPDTQ_Base* m, float dx, float dy, float& Mov, float& Mres);
  // Stem or counterfort section at depth d (index j) of a cantilever or counterfort wall.
  virtual int JieMian_YanSuan(CJPDTQ_Base* m, float d, int j);
  virtual int Out_Result_Worst_QiangZhong(CRTF* rtf);
  virtual int Out_Result_Worst_JieMian_up(CRTF*) { return 1; }
  virtual int JieMian_YanSuan_Shang(CJPDTQ_Base*, int) { return 1; }
  virtual int QiangZhong_YanSuan(CJPDTQ_Base* m);
  int QiangZhi_YanSuan(CJPDTQ_Base* m);
  // Face panel between the ribs of a counterfort wall, horizontally and vertically.
  int MianBan_YanSuan(CJPDTQ_Base* m);
  int Out_Result_Worst_MianBan(CRTF* rtf);
  int Out_Result_Worst_QiangZhi(CRTF* rtf);
  int Out_Result_Worst_JieMian_XBFB(CRTF* rtf);

  // ---- additions to the sums and the checks
  int Get_W_and_M_FuJia(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& H, int withSeismic, int bz);
  using CDTQ_JiSuan::Get_W_and_M_FuJia;
  int Get_M_QFKQF_FuJia(CJPDTQ_Base* m, float a, float b, float& Mov, float& Mres);
  int HuaYi_YanSuan(CJPDTQ_Base* m);
  int YanSuan_TuSun_QiangDu(CJPDTQ_Base* m, float sp);
  using CDTQ_JiSuan::YanSuan_TuSun_QiangDu;
  int QingFu_YanSuan(CJPDTQ_Base* m);
  int DiJi_YanSuan(CJPDTQ_Base* m);
  int Out_BCF_Result(CJPDTQ_Base* m, float sToe, float sHeel, float pAvg);
  // Strength of a reinforced-concrete base slab under a gravity or balance-weight body.
  int JiChu_YanSuan(CJPDTQ_Base* m);
  using CDTQ_JiSuan::Out_BCF_Result;
  // Strength of the horizontal section at depth b of a gravity or balance-weight body (a the
  // reference level of the sums); the verdict.
  int JieMian_YanSuan(CJPDTQ_Base* m, float a, float b, int s);
  // Compression and shear capacity of a plain-concrete or masonry body section of width B (a
  // strip of length A for shear) under N and V; S the demand γ0·N (γ0·V), R the capacity. The
  // balance-weight upper wall (upper set) sums its capacities in an order of its own: the area
  // before the strength, the masonry's axial term before its own strength.
  bool BodyCompression(CJPDTQ_ZhongLi_Base* g, float N, float ae, float B, float height, bool quake, float g0,
                       float& S, float& R, bool upper = false);
  bool BodyShear(CJPDTQ_ZhongLi_Base* g, float N, float V, float A, bool quake, float g0, float& S, float& R,
                 float* friction, bool upper = false);
  // Plain-concrete stability factor for the slenderness l0/b.
  static float SuTong_Phi(float lambda0);
  // Masonry influence factor of slenderness beta and relative eccentricity e/B.
  static float QiTi_Phi(float beta, float eB, float alpha);

  // ---- worst case over the combinations
  int Out_Result_Worst(CRTF* rtf);
  int Out_Result_Worst_HuaYi(CRTF* rtf);
  int Out_Result_Worst_QingFu(CRTF* rtf);
  int Out_Result_Worst_DiJi(CRTF* rtf);
  int Out_Result_Worst_JiChu(CRTF* rtf);
  int Out_Result_Worst_JieMian(CRTF* rtf, int& item);
  // The first combination of the largest key (earliest on equal keys). A key must beat start to
  // be named: when none does, the first combination is.
  static int Worst(int n, const float* key, bool smallest, float start = NAN);
  // Where the scans start: margins and areas must exceed kWorstStart, sliding margins stay below
  // kSlideStart, overturning margins below kTurnStart.
  static constexpr float kWorstStart = -100000, kSlideStart = 100000000, kTurnStart = 100000;

  // Wall type code this calculation handles (1, 2, 5, 6).
  int m_nQiangXing = 1;
  // Set when a key-design run stopped after designing the key of the first combination.
  int m_bTuSunSheJiJieShu = 0;

  // ---- force system of the current combination: the wall body, the foundation slab, the heel
  // (X1, Y1) and toe (X2, Y2) corners, the base width and the seismic force are the core's
  // members, so the key design and the core's checks read what the force system formed. The
  // slab's centroid (m_fJiChu_X, m_fJiChu_Y) stays where the slab's own outline puts it, from the
  // wall's toe: the checks add the slab's projection in front of the toe to reach its own toe.
  float m_fH = 0, m_fN1 = 0, m_fN2 = 0, m_fN3 = 0;
  // A shelf wall's upper back slope, and the foot of its lower back: offset from the toe, x, y.
  float m_fN0 = 0, m_fX78 = 0, m_fX7 = 0, m_fY7 = 0;
  // Soil on the heel slab (or resting on a gravity wall), its part loading the heel-slab design,
  // on the toe slab (lever arm from the toe, centroid height above the toe's base line), and a
  // weight that only adds seismic mass: the water held in the heel soil, with its centroid.
  float m_fWs1 = 0, m_fXs1 = 0, m_fYs1 = 0, m_fWs1b = 0, m_fXs1b = 0, m_fYs1b = 0, m_fWs2 = 0, m_fAs2 = 0,
        m_fHs2 = 0, m_fW_DZ = 0, m_fX_DZ = 0, m_fY_DZ = 0;
  float m_fRongXuYingLi[4] = {};

  // ---- result table per combination
  float m_fHY_T[kGK] = {}, m_fHY_R[kGK] = {}, m_fHY_K[kGK] = {};
  float m_fHY2_T[kGK] = {}, m_fHY2_R[kGK] = {}, m_fHY2_K[kGK] = {};
  int m_bHY2[kGK] = {};
  float m_fQF_Mov[kGK] = {}, m_fQF_Mres[kGK] = {}, m_fQF_K[kGK] = {};
  float m_fJD_e[kGK] = {}, m_fJD_Toe[kGK] = {}, m_fJD_Heel[kGK] = {}, m_fJD_Avg[kGK] = {}, m_fJD_Max[kGK] = {};
  float m_fB_JiDi2 = 0, m_fJD_Zn = 0;
  float m_fJC_As[kGK] = {}, m_fJC_V[kGK] = {}, m_fJC_Vu[kGK] = {}, m_fJC_Vk[kGK] = {}, m_fJC_Vuk[kGK] = {};
  // Body sections per combination and section index: compression and shear demand and capacity.
  // Their depth, width, e and lever arm are the core's section record.
  static constexpr int kJM = 15;
  float m_fJM_NY[kGK][kJM] = {}, m_fJM_NR[kGK][kJM] = {}, m_fJM_VY[kGK][kJM] = {}, m_fJM_VR[kGK][kJM] = {};
  int m_nZuHe = 0;
  // Results of a designed concrete section: design moment, bars, shear, capacity (or stirrups
  // Av of a counterfort), crack width.
  struct BanRes {
    float M = 0, As = 0, V = 0, Vu = 0, w = 0;
  };
  static constexpr int kJMXB = 15;
  BanRes m_Zhi[kGK][2], m_Zhong[kGK][2], m_JMXB[kGK][kJMXB];
  // Bars (mm²) of the bending design alone of the heel slab between counterfort ribs in the
  // combination last designed, at the rib and at mid-span, and whether each combination's heel
  // slab was designed.
  float m_fZhong_As_Zhi = 0, m_fZhong_As_Kua = 0;
  int m_bZhong_OK[kGK] = {};
  // Panel: support, span, face side and back side of the vertical strip.
  BanRes m_MB[kGK][4];
  // Root moment of the toe slab of the current combination: design value before the importance
  // factor, and characteristic value (the counterfort's heel slab takes part of it).
  float m_fZhiM1 = 0, m_fZhiM1k = 0;
  // Base pressures at the two ends of a slab and at two points x1, x2 from the toe.
  struct Pressures {
    float toe = 0, heel = 0, at1 = 0, at2 = 0;
  };
  // Design values with the earthquake (pd) and characteristic values without it (pk); 0 when the
  // base carries no compression.
  int BasePressures(CJPDTQ_Base* m, float x1, float x2, Pressures& pd, Pressures& pk);
  // A 1 m strip h thick for M, V and the crack moment Mk (γ0 applied outside an earthquake).
  // shearBar: the bar grade of the shear design, the model's stirrup grade when negative; bending,
  // when given, receives the bars of the bending design alone, before any crack-width increase.
  int DesignRect(CJPDTQ_Base* m, float h, float M, float V, float Mk, float angle, int quake, BanRes& r,
                 int shearBar = -1, float* bending = nullptr);
  // The lines that name a member's worst reinforcement and crack width; moment: the worst
  // reinforcement's combination is shown by its moment (kN·m/m) instead of its bars.
  struct WorstLabels {
    const char* asHead = "\t抗弯配筋面积最大值结果：%s\n";
    const char* asLine = "\t配筋面积：As = %.0f(mm^2~)\n";
    const char* crackHead = "\t裂缝计算最不利结果：%s\n";
    bool moment = false;
    float crackStart = kWorstStart;
  };
  // Worst-case lines of one member over the combinations (rows stride apart).
  int Out_Worst_Ban(const BanRes* rows, int stride, bool shearCapacity, bool shear, const WorstLabels& labels);
  int Out_Worst_Ban(const BanRes* rows, int stride, bool shearCapacity, bool shear = true);
  // A summary writes to the book it is handed, and the run's own book is back when it ends.
  struct WorstBook {
    CJPDTQ_JiSuan_ZhongLi& calc;
    CRTF* held;
    WorstBook(CJPDTQ_JiSuan_ZhongLi& c, CRTF* rtf) : calc(c), held(c.m_pRTF) { calc.m_pRTF = rtf; }
    ~WorstBook() { calc.m_pRTF = held; }
    WorstBook(const WorstBook&) = delete;
    WorstBook& operator=(const WorstBook&) = delete;
  };

 protected:
  // Where the soil on the slabs of a cantilever or counterfort outline lies: its point count, the
  // start of the heel-slab top beyond any haunch (the back runs from point 1 to it), the heel
  // corner, the toe-root thickness, the haunch switches and whether the wet part adds seismic mass.
  struct SlabView {
    int points = 10, slabTop = 3, heel = 5;
    float toeRoot = 0.5f;
    bool heelHaunch = false, toeHaunch = false, waterInSoil = false;
    // The counterfort wall's book names the surcharge column without "的".
    bool plainColumnText = false;
  };
  int SlabSoil(CJPDTQ_Base* m, const SlabView& v, CRTF* rtf, int& n);
  // Water on a slab wall: the face polyline, the back below point 1, the base from baseA to baseB.
  // fromSoilTop: with the soil surface below the wall top the back starts there, not at point 1.
  int SlabWater(CJPDTQ_Base* m, const std::vector<int>& facePts, const std::vector<int>& backPts, int baseA,
                int baseB, ShuiLi& face, ShuiLi& back, ShuiLi& base, ShuiLi& top, bool fromSoilTop = false);
  // A water group handed out as its four values.
  static void PutWater(const ShuiLi& g, float& X, float& Y, float& x, float& y) {
    X = g[kPx], Y = g[kPy], x = g[kXp], y = g[kYp];
  }
  // The result drawing of combination s (the canvas m_pSGT) into the work folder.
  int WriteDrawing(int s, const CString& name);
  CString DrawingName(int s) const;
  CString StabilityName(int comb) const;
  // Item title "(n) text" with the next item number.
  void Item(int& item, const char* title);
};

// The building-slope cantilever wall (type 5): stem on a toe and a heel slab with optional
// haunches; the soil on the heel slab and on the toe slab rests on the wall.
class CJPDTQ_JiSuan_XB : public CJPDTQ_JiSuan_ZhongLi {
 public:
  CJPDTQ_JiSuan_XB();
  int Get_Force_TuZhong(CJPDTQ_Base* m, CRTF* rtf, int& n) override;
  int Get_Force_Shui(CJPDTQ_Base* m, float& faceX, float& faceY, float& faceXc, float& faceYc, float& backX,
                     float& backY, float& backXc, float& backYc, float& baseX, float& baseY, float& baseXc,
                     float& baseYc, float& topX, float& topY, float& topXc, float& topYc) override;
  int Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y) override;
};

// The building-slope counterfort wall (type 6): face plate and slabs held by ribs; the heel slab
// spans between the ribs and the face plate is designed as a panel.
class CJPDTQ_JiSuan_FB : public CJPDTQ_JiSuan_ZhongLi {
 public:
  CJPDTQ_JiSuan_FB();
  int Get_Force_TuZhong(CJPDTQ_Base* m, CRTF* rtf, int& n) override;
  int Get_Force_Shui(CJPDTQ_Base* m, float& faceX, float& faceY, float& faceXc, float& faceYc, float& backX,
                     float& backY, float& backXc, float& backYc, float& baseX, float& baseY, float& baseXc,
                     float& baseYc, float& topX, float& topY, float& topXc, float& topYc) override;
  int Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y) override;
  int QiangZhong_YanSuan(CJPDTQ_Base* m) override;
  int Out_Result_Worst_QiangZhong(CRTF* rtf) override;
};

// The building-slope balance-weight wall (type 2): an upper wall down to a platform that
// carries fill, and a lower wall below it, each with its own pressure.
class CJPDTQ_JiSuan_HZ : public CJPDTQ_JiSuan_ZhongLi {
 public:
  CJPDTQ_JiSuan_HZ();
  int Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta, float& fai,
                     float& delta, float& q, float& c, float& deltaR, float& sita, float& xh, float& yh, float& r1,
                     float& r2) override;
  int Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& B, float& eps, float& eps2, float& delta, float& xh,
                     float& yh, float& xb, float& yb) override;
  int Cal_TuYaLi_KuLun_SouSuoFa(int comb, float h, CJPDTQ_Base* m) override;
  int Cal_TuYaLi_KuLun_GongShiFa(int comb, float h, CJPDTQ_Base* m) override;
  int Cal_TuYaLi_LangKen(int comb, float h, CJPDTQ_Base* m) override;
  int Cal_TuYaLi_JingZhi(int comb, float h, CJPDTQ_Base* m) override;
  int Merge_TuYaLi_LangKenJingZhi(int comb, float h, CJPDTQ_Base* m) override;
  int Merge_TuYaLi_KuLunJingZhi(int comb, float h, CJPDTQ_Base* m) override;
  int Get_Real_TYL(CJPDTQ_Base* m) override;
  int Get_TYL_FenBu_KuLun(CJPDTQ_Base* m) override;
  void Set_JSCS() override;
  int Get_Force_TuZhong(CJPDTQ_Base* m, CRTF* rtf, int& n) override;
  int Get_JiSuanCanShu(CJPDTQ_Base* m, float& A, float& W, float& xc, float& yc, float& Aj, float& Wj, float& xj,
                       float& yj, float& x4, float& y4, float& x6, float& y6) override;
  int Get_Force_Shui(CJPDTQ_Base* m, float& faceX, float& faceY, float& faceXc, float& faceYc, float& backX,
                     float& backY, float& backXc, float& backYc, float& baseX, float& baseY, float& baseXc,
                     float& baseYc, float& topX, float& topY, float& topXc, float& topYc) override;
  int Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y) override;
  int Get_W_and_M(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& H, int kind, int bz) override;
  int Get_W_and_M_JieMian(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& V, int kind,
                          int bz) override;
  int Get_M_QFKQF(CJPDTQ_Base* m, float dx, float dy, float& Mov, float& Mres) override;
  int JieMian_YanSuan_Shang(CJPDTQ_Base* m, int s) override;
  int Out_Result_Worst_JieMian_up(CRTF* rtf) override;
  // The row split into the upper and the lower wall (the title is the row's own).
  int Draw_TuYaLi_Tu(CJPDTQ_Base* m, int mode, const char* title) override;
  // The upper-wall figure (the whole wall for the other methods), the heel-side corner on x0, y0.
  int Draw_TuYaLi_HeLi(CJPDTQ_Base* m, CBase_SGT* c, float x0, float y0) override;
  // The lower-wall figure, drawn after the upper-wall figure of the same row.
  int Draw_TuYaLi_HeLi_Xia(CJPDTQ_Base* m, CBase_SGT* c, float x0, float y0);
  // ---- rock: the upper wall by the intact formula, the lower wall by the extended back
  int Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta, float& fai,
                         float& delta, float& q, float& c, float& xh, float& yh, float& xb, float& yb) override;
  int Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float& sitaS, float& cS, float& faiS, float& G, float& L,
                         float& a) override;
  int Cal_YSYL_ZD_Up(int comb, float h, CJPDTQ_Base* m);
  int Cal_YSYL_ZD_WanZheng(int comb, float h, CJPDTQ_Base* m) override;
  int Cal_YSYL_ZD_JGM(int comb, float h, CJPDTQ_Base* m) override;
  int Cal_YSYL_ZD_LaLieXi(int comb, float h, CJPDTQ_Base* m) override;
  int Cal_YanShiYaLi_JingZhi(int comb, float h, CJPDTQ_Base* m) override;
  int Merge_YanShiYaLi_ZhuDongJingZhi(int comb, float h, CJPDTQ_Base* m) override;

  // The final lower-wall resultant is the core's lower-wall record; the x of its point is here.
  float m_fXa_Xia = 0;
  // Platform ends (outer, inner).
  float m_fTaiWai_X = 0, m_fTaiWai_Y = 0, m_fTaiNei_X = 0, m_fTaiNei_Y = 0;
  // Vertical pressure on the real upper back (final, active, at rest).
  float m_fEy_Bei = 0, m_fEy_Bei_ZD = 0, m_fEy_Bei_JZ = 0;
  // Lower-wall resultants, active and at rest (Zy above the lower back's foot).
  float m_fEa_Xia_ZD = 0, m_fEx_Xia_ZD = 0, m_fEy_Xia_ZD = 0, m_fXa_Xia_ZD = 0, m_fZy_Xia_ZD = 0;
  float m_fEa_Xia_JZ = 0, m_fEx_Xia_JZ = 0, m_fEy_Xia_JZ = 0, m_fXa_Xia_JZ = 0, m_fZy_Xia_JZ = 0;
  // The inclined section through the platform's back corner, per combination and section index:
  // design shear, resistance; its verdict per section index.
  static constexpr int kXieJM = 15;
  float m_fXieJM_S[kGK][kXieJM] = {}, m_fXieJM_R[kGK][kXieJM] = {};
  int m_bXieJM[5] = {};

 private:
  CJPDTQ_HengZhong* HZ(CJPDTQ_Base* m) const;
  // The Rankine shape on the imaginary back: shape 0 the active soil pressure, 1 the soil at
  // rest, 2 the rock at rest.
  int LangKen(float h, CJPDTQ_Base* m, int shape);
  // The lower wall on an outward-dipping structural plane, with or without its tension crack.
  int PlaneWedge(int comb, float h, CJPDTQ_Base* m, bool crack);
  // The imaginary upper back, from the top of the upper back to the platform's outer end (rad).
  float AlfaI() const;
  void Heights(CJPDTQ_Base* m, float h, float& H, float& x7, float& y7, float& x3, float& y3);
  void RtfEa2(float Ea, float Ex, float Ey, float Zy);
  // The lower wall cut from the whole-wall pressure (Ea, Ex, Ey at Zy above the foot) on an
  // extended back of height Hp whose top part he lies above the platform; hs0 shifts Zy. On a
  // structural plane (plane set) no pressure acts below the plane's point at planeY.
  void CutLower(float Ea, float Ex, float Ey, float Zy, float Hp, float he, float hs0, float x7, float y3, float y7,
                bool plane = false, float planeY = 0);
};

// The building-slope gravity wall (type 1): solid body with toe steps and a lower
// enlargement at the heel; the soil resting on it is the fill on its top and the
// wedge behind its back.
class CJPDTQ_JiSuan_ZL : public CJPDTQ_JiSuan_ZhongLi {
 public:
  CJPDTQ_JiSuan_ZL();
  int Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta, float& fai,
                     float& delta, float& q, float& c, float& deltaR, float& sita, float& xh, float& yh, float& r1,
                     float& r2) override;
  int Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& B, float& eps, float& eps2, float& delta, float& xh,
                     float& yh, float& xb, float& yb) override;
  int Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta, float& fai,
                         float& delta, float& q, float& c, float& xh, float& yh, float& xb, float& yb) override;
  using CJPDTQ_JiSuan_Base::Pre_Cal_YanShiYaLi;
  int Get_Force_TuZhong(CJPDTQ_Base* m, CRTF* rtf, int& n) override;
  int Get_JiSuanCanShu(CJPDTQ_Base* m, float& A, float& W, float& xc, float& yc, float& Aj, float& Wj, float& xj,
                       float& yj, float& x4, float& y4, float& x6, float& y6) override;
  int Get_Force_Shui(CJPDTQ_Base* m, float& faceX, float& faceY, float& faceXc, float& faceYc, float& backX,
                     float& backY, float& backXc, float& backYc, float& baseX, float& baseY, float& baseXc,
                     float& baseYc, float& topX, float& topY, float& topXc, float& topYc) override;
  int Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y) override;
  int Get_W_and_M(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& H, int kind, int bz) override;
  int Get_W_and_M_JieMian(CJPDTQ_Base* m, float dx, float z, float& N, float& M, float& V, int kind,
                          int bz) override;
  int Get_M_QFKQF(CJPDTQ_Base* m, float dx, float dy, float& Mov, float& Mres) override;

  // Point 5 (back meets base) relative to the toe, and its coordinates.
  float m_fX56 = 0, m_fX5 = 0, m_fY5 = 0;
  float m_fWt = 0, m_fXt = 0, m_fYt = 0;  // fill on the wall top
  float m_fWx = 0, m_fXx = 0, m_fYx = 0;  // wedge behind the back

 private:
  // The heel point and height of the pressure calculation: point 5 of the (cut) outline.
  void PressureHeel(CJPDTQ_Base* m, float h, float& H, float& xh, float& yh);
  float EyArm() const;
};
