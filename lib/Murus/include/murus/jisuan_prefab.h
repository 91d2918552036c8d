// The prefabricated cantilever and counterfort walls' calculation: the four load
// combinations of a precast wall (Ⅰ traffic or crowd, Ⅳ traffic with impact on the
// parapet, Ⅴ lifting, Ⅵ earthquake) and, for each, the thrust on the imaginary back
// through the heel, the forces on the wall, sliding, overturning and the base.
// The thrust and the outline's weight are worked on the cast-in-place cantilever with the same
// outline (a stem of constant thickness on a level slab); the soil and surcharge on the heel,
// the stability checks and the members are the precast walls' own.
#pragma once

#include <memory>

#include "mfc/cstring.h"
#include "murus/jisuan.h"
#include "murus/prefab.h"

class CDTQ_XuanBi;

class CDTQ_JiSuan_XuanBi_ZP : public CDTQ_JiSuan {
 public:
  static constexpr int kZuHe = 4;
  static constexpr int kMaxSec = 15;
  // What tells the twins apart.
  struct Twin {
    const char* tag;      // "_XBZP": book "<stem>_XBZP.TXT", drawings "<stem>_XBZP_TYL<n>.DXF"
    bool ribsInRankine;   // the rib joins the wall and displaces heel soil under Rankine pressure
    bool nationalTypesUser;  // under the national basis every converted load counts as user-entered
    bool wheelsProRata;      // a wheel partly inside the wedge's breadth counts by its share
    bool trackByType;        // the track width follows the vehicle type (else always 1.8 m)
    bool widthInRankine;     // standard-class loads take the wedge's breadth under Rankine pressure too
    bool rib;                // a precast element is a panel with one rib (else the panel alone)
    const char* ztwdTag;     // overall-stability drawing "<stem><tag><combination>.DXF"
    int ztwdSection;         // its section number in the book
    float crackFrom;         // lifting sections ask for a crack width above this moment (kN·m)
    bool columnOwnFactor = false;  // under Rankine the slabs' design takes the column at the traffic's factor
  };
  CDTQ_JiSuan_XuanBi_ZP();
  ~CDTQ_JiSuan_XuanBi_ZP() override;

  // Every enabled combination of m_pWall into the book, its verdicts in the book and in m_bOK_ZH;
  // 1 for a run whose book was written, whatever the checks found. The model keeps what the run
  // set in it (calculation mode and foundation cleared, derived dimensions, standard, site,
  // current combination and the converted loads' flags and types of the last combination), the
  // edition that combination's. A refused wall (m_strError says why) is not calculated and gives
  // 0; a 0 leaves the model and the edition as they were.
  int JiSuan();
  // The load items of a combination that take part, under its heading.
  void WriteLoadItems(const CDTQ_HeZaiZuHe& z);
  int Set_XiShu(int k);
  int JiSuan_OneZuhe(int k, int unused);
  int YanSuan(int k, int stop);
  // The combination's thrust on the imaginary back of its equivalent cantilever (m_pZuHe), the
  // surcharge converted first; 0 when the pressure cannot be found.
  int Cal_TuYaLi(int k, float unused);
  // Area, weight and centroid of the outline m, the heel point and the toe point; the four
  // outputs between them (a separate foundation) are 0. 0 for an outline without its corners.
  int Get_JiSuanCanShu(CDTQ_XuanBi* m, float& A, float& W, float& Xw, float& Yw, float& A2, float& W2, float& X2,
                       float& Y2, float& xHeel, float& yHeel, float& xToe, float& yToe);
  // Surcharge of the combination on the combination's copy of the outline: the crowd as a soil layer in
  // combination Ⅰ, entered soil columns in Ⅰ and Ⅳ with traffic, none in Ⅴ and Ⅵ.
  int Reset_h0_bDiZheng(int k, CDTQ_Base* m, float H, float x0, float y0, float wallH, int lower) override;
  // Traffic on the road as soil columns: the breadth the load-free wedge cuts from the
  // road, and (highway switch on) the height of the wheels standing on it spread over
  // the road and over their distribution length along the wall.
  int Cal_h0_GongLu(int highway, CDTQ_Base* m, float H, float x0, float y0) override;
  // The lower part of a broken back: these walls have none, so nothing outside the highway rules
  // or under Rankine's wedge is converted; otherwise the core's conversion on this object's engines.
  int Cal_h0_GongLu_XiaQiang(int code, CDTQ_Base* m, float H, float x0, float y0) override;
  float Get_h0(CDTQ_Base* m, CHuanSuanTuZhu* t, float B0, float roadbed, float z, FILE* fp) override;
  // Wheel load inside the breadth B0 of vehicles set side by side from the road edge, b the
  // first wheel line's distance from it, c the outer wheel centre's from the vehicle edge.
  float Get_SigmaG(int type, const QiCheHeZai* wheels, int n, float b, float c, float B0, float roadbed,
                   FILE* fp) override;
  // The loads that act with the wall m in the combination being checked: its weight (with the
  // key, and the rib under Rankine), the soil on the heel, the converted column over it and the
  // seismic force, booked in the combination's book; 0 when the rib stands outside the fill or
  // no combination is being checked.
  int LiXi_JiSuan(CDTQ_XuanBi_ZP* m, FILE* fp);
  // Thrust diagram a of the combination (0 characteristic; 1 a row below, Rankine's with the
  // design factors) on m_pSGT with its title, underlined; 0 without a canvas.
  int Draw_TuYaLi_Tu(int a, char* title);
  // Impact loads on the parapet in combination Ⅳ: their moment about the toe, their sum
  // and the height of their resultant above the toe; zeros in the other combinations.
  int Get_M_ChongJi(float& M, float& F, float& arm);
  // Seismic force of the whole wall with the heel soil (h <= 0) or of the part above depth h:
  // in the earthquake combination at every intensity the seismic set holds, zeros otherwise.
  int Get_Force_DiZhen(CDTQ_XuanBi* m, float h, float& Fh, float& Fv, float& Xc, float& Yc);
  // Toe and heel slabs as cantilevers from the panel, their sections weakened by the socket;
  // their verdicts. Slab_WM: moment about the toe and vertical force, frequent or design.
  int QiangZhi_YanSuan(CDTQ_XuanBi* m);
  int QiangZhong_YanSuan(CDTQ_XuanBi* m);
  // Shear and bending at the toe (heel) root from the moment about the toe and the vertical
  // force: mode 0 frequent values, silent; mode 1 design values with γ0, the base pressure booked.
  int QiangZhi_NeiLi(float M, float N, int mode, float& V, float& Mroot);
  int QiangZhong_NeiLi(float M, float N, int mode, float& V, float& Mroot);
  int m_nQiangZhiNeiLi = 1, m_nQiangZhongNeiLi = 1, m_nQiangZhiJian = 1, m_nQiangZhongJian = 1;
  int Slab_WM(float& M, float& N, int design);
  // Sliding (the keyed base by its key), overturning about the toe, and the base's eccentricity
  // and bearing, on the characteristic forces of the combination being checked; each its verdict.
  int HuaYi_YanSuan();
  int QingFu_YanSuan();
  int DiJi_YanSuan();
  // The precast walls stand on their cast base slab alone: no foundation below it to check.
  int JiChu_YanSuan() { return 1; }
  // The panel at depth h below the top as a cantilever from its socket: design moment and
  // shear with the combination's factors and γ0, bending, shear and crack width through the
  // section design; slot i's verdict.
  int JieMian_YanSuan(CDTQ_XuanBi* m, float h, int i);
  // Depth the panel needs in its socket to hold its root moment; its verdict against the
  // entered depth. The required depth of the combination is kept in m_fHk_Req.
  int QianRu_YanSuan(CDTQ_XuanBi* m);
  // Weight of one precast element (times factor) against a limit: 0 when it reaches the limit.
  int Get_YuZhi_Zong_Zhong(float& W, float limit, float factor) const;
  // The element hanging from its lifting points under its own weight: its weight against the
  // largest lifting weight and its sections along the height and along the panel; the verdict.
  // The model draws the diagrams on the canvas (none without one).
  int DiaoZhuang_YanSuan(CBase_SGT* canvas);
  // Refusal text for a wall this calculation cannot check yet, empty when it can.
  const char* NotYetCalculated(const CDTQ_XuanBi_ZP& m) const;
  // The cast-in-place cantilever with the same outline, fill and foundation.
  static std::unique_ptr<CDTQ_XuanBi> AsCantilever(const CDTQ_XuanBi_ZP& m);

  CDTQ_XuanBi_ZP* m_pWall = nullptr;  // the wall model: set by the caller, not owned
  // Book name in the work folder. Empty: "<stem><tag>.TXT" from a plain item stem, otherwise no book.
  CString m_strBook;
  int m_nZuHe = 0;
  float m_fERatio = 0.25f, m_fKBearing = 1;
  // As constructed the wall weight and the earth pressure carry the calculation core's 1.2, the
  // other factors 1; every combination sets its own before it uses them.
  float m_fGammaG1 = 1.2f, m_fGammaG2 = 1.2f, m_fGammaE = 1.2f, m_fGammaS = 1, m_fGammaQ = 1, m_fPsiQ = 1, m_fGammaI = 1,
        m_fGammaEQE = 1, m_fGammaEQ = 1, m_fPsi = 1;
  int m_nHunNingTu = 0, m_nZongJin = 0, m_nFuJin = 0;
  float m_fWRib = 0, m_fWRibSoil = 0;  // rib joined to the wall under Rankine pressure, and the soil it displaces
  // The converted soil column of the traffic or crowd over the heel, and the soil on the heel
  // without it. m_fWSoil and its centroid hold both together: the stability checks take them
  // alike, the slab designs each at its own factor.
  float m_fWSoil = 0, m_fXSoil = 0, m_fYSoil = 0;
  float m_fWCol = 0, m_fXCol = 0, m_fYCol = 0;
  float m_fWSoil2 = 0, m_fXSoil2 = 0, m_fYSoil2 = 0;
  float m_fW2 = 0, m_fX2 = 0, m_fY2 = 0;  // a further vertical load on the wall: none on a precast wall
  float m_fHk_Req[kZuHe] = {};
  float m_fAsQiangZhi = 0, m_fAsQiangZhong = 0;  // the last combination's toe and heel root reinforcement (mm²)
  float m_fWeight = 0;  // of one element, from the lifting check
  float m_fM_DiaoZhuang[2][2] = {};  // along the height and along the panel: soil side, face side (design)
  float m_fFh_ZH[kZuHe] = {}, m_fYFh_ZH[kZuHe] = {};  // the horizontal push the stability checks took
  int m_nQianRu = 1;
  int m_nZTWD = 1;               // overall stability of the combination, its own verdict
  float m_fZTWD_K[kZuHe] = {};   // least safety factor found  // rib joined to the wall (counterfort under Rankine pressure)
  // Per combination: calculated, and its verdict over the checks carried.
  int m_bRan[kZuHe] = {}, m_bOK_ZH[kZuHe] = {};
  int m_nQiangZhi = 0, m_nQiangZhong = 0;  // the toe and heel slabs' verdicts

  // Per combination: the stability checks' factors found and required, their forces, and the
  // thrust and the heel soil they took.
  float m_fKc_Zh[kMaxGK] = {}, m_fKc2_Zh[kMaxGK] = {}, m_fK0_Zh[kMaxGK] = {};
  float m_fKc_Req[kMaxGK] = {}, m_fK0_Req[kMaxGK] = {};
  float m_fEx_GK[kMaxGK] = {}, m_fEy_GK[kMaxGK] = {}, m_fZy_GK[kMaxGK] = {}, m_fWSoil_GK[kMaxGK] = {};
  float m_fHuaYiEq_Zh[kMaxGK] = {}, m_fQingFuEq_Zh[kMaxGK] = {};
  float m_fHuaYiS_Zh[kMaxGK] = {}, m_fHuaYiR_Zh[kMaxGK] = {}, m_fM0_Zh[kMaxGK] = {}, m_fMy_Zh[kMaxGK] = {};
  // Panel sections by combination and slot, five tables: design moment, bars, design shear,
  // crack width, stirrups; and the frequent moment. By slot, the section's verdict.
  int m_nSec = 0;
  float m_fSecDepth[kMaxSec] = {};
  float m_JieMianTab[5][kMaxGK][kMaxSec] = {};
  float m_fMk_Sec[kMaxGK][kMaxSec] = {};
  int m_nJieMianOK[kMaxSec] = {};
  // The toe's and the heel's root by row and combination: design moment, bars, design shear and
  // crack width (rows 0-3), stirrups (row 8); the frequent moment and the section height by slab.
  float m_QiangZhiTab[10][kMaxGK] = {};
  float m_QiangZhongTab[10][kMaxGK] = {};
  float m_fMk_Ban[kMaxGK][4] = {};
  float m_fH_Ban[4] = {};

 protected:
  int Slab_YanSuan(CDTQ_XuanBi* m, int heel);
  int Slab_NeiLi(CDTQ_XuanBi* m, int heel, float M, float N, int mode, float& V, float& Mroot);
  CDTQ_XuanBi* m_pSlabModel = nullptr;  // the combination's copy while a slab is designed
  // Sliding of a base with a key cut into the foundation: friction behind the key's front
  // and the passive pressure in front of it, on the base pressure of all vertical forces.
  int HuaYi_ChiCao();
  // The key below the base as part of the wall's weight; its weight (kN/m).
  float KeyWeight(float& xc, float& yc) const;
  // The thrust on the back from the top down to depth h of the combination's diagram: its
  // horizontal resultant (kN/m), and in M its moment about depth h (kN·m/m); with design the
  // combination's factors are on it. Under Rankine pressure the design diagram is the
  // engine's own with the factors on the soil, the surcharge and the seismic pressure.
  float ThrustAbove(CDTQ_XuanBi* m, float h, bool design, float& M);
  // The ordinate of the simplified diagram at depth z (kPa), characteristic or design.
  float OrdinateAt(CDTQ_XuanBi* m, float z, bool design);
  // Rankine's own diagram from the top down to depth, characteristic or with the design factors:
  // its ordinate just below the top and just above the foot (kPa), the height of its resultant
  // above the foot (m). The combination's engines are left as they were.
  void RankineEnds(CDTQ_XuanBi* m, float depth, bool design, float& top, float& foot, float& z);
  int RibOutsideFill();
  // The design factor of the converted column in the slab designs.
  float ColumnFactor() const;
  // After the combination's thrust: the Rankine engine run again with the design factors.
  int RankineDesignDiagram(CDTQ_XuanBi* c);
  CMurusTuYaLi_LangKen m_RankineK, m_RankineD;  // the combination's diagrams under Rankine
  CDTQ_XuanBi* m_pZuHe = nullptr;               // the combination's equivalent cantilever while it is checked
  float m_fDiagramH = 0;                         // the depth its diagrams reach
  // The member designs of the combination after the stability checks: the cantilever's
  // slabs and panel sections; the counterfort's slabs, panel and ribs. With stop, 0 at a failed
  // slab without the checks after it.
  int Members(CDTQ_XuanBi* c, int stop);
  // After the overall stability: the cantilever's socket, the counterfort's welds; with stop,
  // 0 without them after failed panel or rib sections.
  int Closing(CDTQ_XuanBi* c, int stop);
  explicit CDTQ_JiSuan_XuanBi_ZP(const Twin& twin);
  const Twin& m_Twin;
  std::unique_ptr<CDTQ_XuanBi> m_pCantilever;  // the equivalent of the combination's copy
  int m_nCheLiang = 1;                         // combination Ⅰ with traffic (else crowd)
};

// One fillet weld on one side of the connecting plate: required and actual length from the
// forces perpendicular (N) and parallel (V) to it.
struct CDTQ_JiSuan_FuBi_ZP_HanFeng {
  float N = 0, V = 0, BetaF = 1.0f, fw = 160.0f, hf = 0;  // kN; fw N/mm², hf mm as set
  float lw = 0, l = 0, he = 0;                              // m
  // Converts fw and hf to kN/m² and m in place, then sets he, lw and l.
  int Caculate();

 private:
  int StandardUnit();
};

class CDTQ_JiSuan_FuBi_ZP : public CDTQ_JiSuan_XuanBi_ZP {
 public:
  CDTQ_JiSuan_FuBi_ZP();
  // The face panel between the ribs: horizontal slab, vertical strip and the part above the
  // rib top; its verdict.
  int MianBan_YanSuan(CDTQ_XuanBi* m);
  // The rib with the panel as its flange at depth d below the top; slot i's verdict, 0 where
  // d has no rib section.
  int LeiBan_YanSuan(CDTQ_XuanBi* m, float d, int i);
  // Depth of the rib section perpendicular to the panel at d; kind 0 the panel alone, 1 a T.
  static int Get_JieMian_Width(const CDTQ_FuBi_ZP& w, float d, float& W, int& kind);
  // Shear and moment of one element at depth d: design (mode 0, with γ0) or frequent (mode 1).
  int Calc_LeiBan_Q_And_M(CDTQ_XuanBi* m, float d, float& Q, float& M, int mode);
  // The heel slab between the ribs along the wall (continuous or cantilever) under the net
  // vertical pressure at its end, and beyond the rib foot as a cantilever across; its verdict.
  int QiangZhong_YanSuan(CDTQ_XuanBi* m);
  // The welds of the connecting plate under the rib's forces at the panel's foot.
  int HanFeng_YanSuan(CDTQ_XuanBi* m);
  int Caculate_HanFeng(float& Lv, float& Lh, float T, float Q, float hf, float fw, float betaF);
  // Every counterfort section goes to the section design through these, the object given its
  // crack bar diameter and limit by the caller; cover in m. The book names the section's height
  // (and its width when not 1 m) and its forces; a section without shear is given no shear
  // check. As is the bending reinforcement (mm²); the section's verdict is returned.
  int PeiJin(DTQ_PJ& pj, float cover, float b, float h, float V, float M, float Vk, float Mk, float& As);
  // Base pressure of the slab designs, design (mode 0) or frequent (other modes): at the toe, at
  // the heel end, at the heel root and at the rib foot's outer end; 0 where the base has lifted off.
  int Calc_DiJi_Sigma(float& toe, float& heel, float& root, float& ribEnd, int mode);
  // The vertical pressure on the heel's end by the handbook's method, design (mode 0) or frequent,
  // on the last combination's forces (kPa).
  int Calc_FuBi_ZhongBan_Special_EndSigma(float& sigma, int mode);
  // A slab strip l long cantilevered under q: its root moment and shear.
  int Calc_ZhongBan_ZongXiang(float q, float l, float& M, float& V);
  int PeiJin(DTQ_PJ_I& pj, float cover, float b, float h, float bf, float hf, float V, float M, float Vk, float Mk,
             float& As);

  int m_nMianBan = 0, m_nLeiBan = 0, m_nHanFeng = 1;
  int m_nJianOK = 1;  // the shear result of the last section that had a shear check
  // The toe root moment the heel's end pressure takes, design (with γ0) and frequent; the heel's
  // reinforcement along the wall at the span (continuous model).
  float m_fMToeD = 0, m_fMToeK = 0, m_fAsQiangZhongKua = 0;
  float m_fPHeelBack = 0;  // vertical earth pressure at the heel's end in the last heel design (kPa)
  int m_nLeiBanJieMian[kMaxSec] = {};
  float m_fHanFengLv[kZuHe] = {}, m_fHanFengLh[kZuHe] = {};
  // Panel design forces by combination: 0 support, 1 span of the horizontal slab, 2 and 3 the
  // vertical strip's positive and negative moments, 4 above the rib; and the shears of 0 and 4.
  float m_fM_MianBan[kZuHe][5] = {}, m_fQ_MianBan[kZuHe][5] = {};
  // Heel by combination: 0 support (or cantilever root) and 1 span along the wall, 2 across
  // beyond the rib foot; the net pressure at its end (design, with γ0).
  float m_fM_ZhongBan[kZuHe][3] = {}, m_fQ_ZhongBan[kZuHe][3] = {}, m_fSigmaEnd[kZuHe] = {};
  float m_fM_LeiBan[kZuHe][kMaxSec] = {}, m_fQ_LeiBan[kZuHe][kMaxSec] = {};

 protected:
  friend class CDTQ_JiSuan_XuanBi_ZP;
  int Members(CDTQ_XuanBi* c, int stop);
  int Closing(CDTQ_XuanBi* c, int stop);
};
