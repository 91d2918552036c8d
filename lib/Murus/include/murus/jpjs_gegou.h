// The lattice anchored wall's frame: the grid of beams on the slope face held
// by an anchor at every crossing, as a grillage of the finite-element engine
// (loads normal to the face, positive towards the face side), its solution
// and the normal force of every anchor row.
#pragma once

#include <vector>

#include "murus/jpjs_base.h"

#include "murmsh/ShuJu.h"
#include "murus/jp_maogan_tu.h"

class CFemDataEasy2D;
class CFemEasyH2D;
class CJPDTQ_BanLei;
class CJPDTQ_GeGou;
class CJPDTQ_MaoGan_Base;
class CJPDTQ_PaiZhuang;
class CJP_LiZhuJiSuan_JD;
class CJP_LiZhuJiSuan_TX;
struct CJP_KeyPoint;

// One point of a column's internal-force table: position (m, 0 at the top, negative below),
// the largest shear and moment not below zero and the smallest below it (kN, kN·m; moments
// positive stretching the face); in a design table also the required face-side and back-side
// bars (mm²; a round section with bars all round keeps them as back-side bars) and stirrups
// (mm²/m).
struct CJP_NeiLiDian {
  float fY = 0, fVMax = 0, fVMin = 0, fMMax = 0, fMMin = 0;
  float fAsMian = 0, fAsBei = 0, fAsv = 0;
};

// The anchored walls' calculation: the column on its anchors over the excavation stages (by
// either engine), its reinforcement and envelope, and the run the lattice shares.
class CJPDTQ_JiSuan_MaoGan : public CJPDTQ_JiSuan_Base {
 public:
  static constexpr int kMaxZuHe = 8;
  CJPDTQ_JiSuan_MaoGan();
  ~CJPDTQ_JiSuan_MaoGan() override;
  CJPDTQ_JiSuan_MaoGan(const CJPDTQ_JiSuan_MaoGan&) = delete;
  CJPDTQ_JiSuan_MaoGan& operator=(const CJPDTQ_JiSuan_MaoGan&) = delete;

  // Without soil springs below the embedment point the pile-row and plate-rib pressure acts down
  // to the column foot; a structural plane behind the column still limits the rock pressure.
  int Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta, float& fai,
                     float& delta, float& q, float& c, float& deltaR, float& sita, float& xh, float& yh, float& r1,
                     float& r2) override;
  int Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& B, float& eps, float& eps2, float& delta, float& xh,
                     float& yh, float& xb, float& yb) override;
  int Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta, float& fai,
                         float& delta, float& q, float& c, float& xh, float& yh, float& xb, float& yb) override;
  int Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float& sitaS, float& cS, float& faiS, float& G, float& L,
                         float& a) override;

  // The virtuals the anchored walls add; the lattice replaces most of them.
  virtual void Set_JSCS();
  // Full pass only, after the internal forces: bars and stirrups at every point of the
  // combination's design table, its table into the book; 0 with the message when the
  // combination has no internal forces.
  virtual int PeiJin_JiSuan(CJPDTQ_MaoGan_Base* m);
  // The plates of the working model m under this combination's pressure; their bars into the item.
  virtual int Ban_JiSuan(CJPDTQ_MaoGan_Base* m);
  // Internal forces of the combination on copy m by the engine of its column method, its
  // anchor-row forces raised in the item's slots.
  virtual int NeiLi_JiSuan(CJPDTQ_MaoGan_Base* m, CRTF* rtf);
  // Every stage of the combination by the frame methods (rigid or elastic anchors, soil springs).
  virtual int NeiLi_JiSuan_TX(CJPDTQ_MaoGan_Base* m, CRTF* rtf);
  // Every stage of the combination with the anchors as fixed points.
  virtual int NeiLi_JiSuan_JD(CJPDTQ_MaoGan_Base* m, CRTF* rtf);
  // Envelope of the required areas over the combinations run, on the union of their points
  // (areas interpolated between a combination's own points, 0 outside its column).
  virtual int JiSuan_PeiJin_BaoLuo(CJPDTQ_MaoGan_Base* m);
  // The envelope chapter and the final areas, which go into the item's column record; frees
  // the combinations' tables.
  virtual int Out_Result_PeiJin_BaoLuo(CRTF* rtf);
  // The distribution as the column takes it (its horizontal part), then the water paragraph.
  virtual int TouYing_TuYaLiFenBu();

  // The run: with m_bMaoGanSheJi the anchor-design pass (pressure and internal forces of every
  // combination, the largest row forces into the model, the model's anchor design; nothing
  // written or drawn), else the full pass with its book and one drawing per combination.
  int JiSuan(CBase_SGT* canvas);
  // One combination by its id; the second value is not used. 1 when it ran through.
  int JiSuan_OneZuhe(int comb, int);
  int YanSuan(int comb, int);
  // The item's model copied by assignment into the working model of its own type (the other two
  // may be null), a rock slope's copy prepared as rock mass; null when none fits.
  CJPDTQ_MaoGan_Base* GetCurDTQPtr(CJPDTQ_PaiZhuang* pz, CJPDTQ_BanLei* bl, CJPDTQ_GeGou* gg);
  int LiXi_JiSuan(CJPDTQ_Base*, int&, CRTF*) { return 1; }
  // The overall-stability drawing of combination comb, a bare name in the work folder.
  CString StabilityName(int comb) const;
  // Folds the design forces of stage s of the engine in work into the combination's design table.
  void Get_NeiLi_SJ(int s, CJPDTQ_MaoGan_Base* m);
  // The column's key points (depths): the working model's and one at every point of the pressure
  // distribution, sorted, points within 0.001 m of the next merged into the first of their chain.
  int FindKeyPoints(std::vector<CJP_KeyPoint>& keys);
  // The merges of neighbours within 0.001 m, pass after pass until none is left; their number.
  int Remove_Duplicate_Point(std::vector<CJP_KeyPoint>& keys);
  // A shown stage's paragraph of the book: extremes, anchor forces and the table of points,
  // by the frame model (with displacements, and soil reactions under soil springs) or by the
  // fixed-point engine; the stage's characteristic forces fold into the combination's table
  // and the rows' forces raise the item's slots of the combination.
  void Write_NeiLi(int s, CJPDTQ_MaoGan_Base* m, CRTF* rtf);
  void Write_NeiLi_JD(int s, CJPDTQ_MaoGan_Base* m, CRTF* rtf);
  // The largest plate bars of the item so far into As (1000001 marks a kind without bars).
  int GetAs_ZuHeOne_FinalPeiJin_Ban(float& As);
  int Out_Result_FinalPeiJin_Ban(CRTF* rtf);
  // The plates' result of one combination as its section k of the book.
  int Out_Result_ZuHeOne_FinalPeiJin_Ban(CRTF* rtf, int k);
  // Water pressure (kPa) at y (m, negative below the top) on the back (side 1) or the face (0);
  // a and b the depth limits of one- and two-sided water.
  float Get_pw(float y, float a, float b, int side) const;
  // The same for a model m with the back and face water switched on or off, for a calculation
  // that runs without an owning wall calculation.
  static float WaterAt(const CJPDTQ_Base* m, float y, float a, float b, int side, int backOn, int faceOn);
  // Horizontal seismic force on the column (kN per metre of its height) at y (m, 0 at the top,
  // negative below); 0 outside a seismic combination or when excavation stages are considered.
  float Get_SigmaZ_DZL(const CJPDTQ_MaoGan_Base* m, float y) const;
  // Heads and pressures of the water at the structure's reference point (its bottom, or the
  // column's embedment point); 0 when a water item is on but the site is dry.
  int OutWater_JiSuanNeiLi_JP();

  CPile_ShuJu m_PileShuJu;                       // the round column's section for the pile design
  CJP_LiZhuJiSuan_TX* m_pLiZhuFem = nullptr;     // frame model of the combination in work (owned)
  CJP_LiZhuJiSuan_JD* m_pLiZhuJD = nullptr;      // fixed-point engine of the combination in work (owned)
  // Per combination slot: the characteristic and the design envelope over the shown stages,
  // m_nNeiLiDianZuHe points each (owned arrays); the design table keeps the bars designed for it.
  CJP_NeiLiDian* m_pNeiLiBZ[kMaxZuHe] = {};
  CJP_NeiLiDian* m_pNeiLiSJ[kMaxZuHe] = {};
  CJP_NeiLiDian* m_pPeiJinBaoLuo = nullptr;      // bars over all combinations, m_nBaoLuoDian points (owned)
  int m_nNeiLiDian = 20;                         // points of the stage calculated last
  int m_nBaoLuoDian = 20;
  int m_nNeiLiDianZuHe[kMaxZuHe] = {20, 20, 20, 20, 20, 20, 20, 20};
  float m_fKaiWaShenDu = 10.0f;                  // excavation depth of the stage in work (m)
  int m_bMaoGanSheJi = 1;
  float m_fBanAs = 0;
  int m_nZuHe = 0;
  // Per combination slot: the envelope rows the result drawing shows (heights; shears and
  // moments: characteristic largest, design largest, characteristic smallest, design smallest).
  std::vector<std::vector<JP_EnvelopeRow>> m_BaoLuo;

  // ---- result diagrams on the result canvas, read from the engine of the stages in work
  using CJPDTQ_JiSuan_Base::Draw_TuYaLi_Tu;
  // Pressure diagram of stage k in its stage column; 0 without the canvas or the stage.
  int Draw_TuYaLi_Tu(CJPDTQ_MaoGan_Base* wall, int combination, int k, const char* title);
  // Moment, shear (and for the frame methods displacement and soil reaction) of stage k with
  // the caption.
  int Draw_NeiLi(CJPDTQ_MaoGan_Base* wall, int combination, int k, const char* title);
  int Draw_DiZhenLi_Tu(CBase_SGT* c, CJPDTQ_MaoGan_Base* wall, int combination, float x, float y);
  // The envelope rows of combination slot `combination`.
  int Draw_NeiLi_BaoLuo(CJPDTQ_MaoGan_Base* wall, int combination, const char* title);
  // One diagram of two series over n heights, range symmetric about zero plus a tenth.
  static int Draw_NeiLi_QuXian(CBase_SGT* c, float x, float y, int n, const float* h, const float* a, const float* b,
                               const char* title);
  // Two pairs of series; the second pair in colour 1.
  static int Draw_NeiLi_QuXian2(CBase_SGT* c, float x, float y, int n, const float* h, const float* a, const float* b,
                                const float* cc, const float* d, const char* title);

 private:
  // 1 when the pressure is to reach the column foot; x, y the foot's back corner.
  int ToFoot(CJPDTQ_Base* m, float& x, float& y) const;
  // The combination's tables and the envelope freed.
  void FreeTables();
};

class CJPDTQ_JiSuan_GG : public CJPDTQ_JiSuan_MaoGan {
 public:
  // Result quantities of a member point, characteristic (q) and design (kSJ + q).
  enum { kM = 0, kV = 1, kT = 2, kLieFeng = 3, kWeiYi = 4, kSJ = 15 };
  // Quantity q at point P (0 start, 1 middle, 2 end) of the characteristic or design set.
  static constexpr int Group(int P, int q, bool design = false) { return (design ? kSJ : 0) + 5 * P + q; }
  // The bars of point P: back and face longitudinal, shear-design stirrups, torsion longitudinal,
  // torsion stirrups, stirrups to report (floats), the shear and shear-and-torsion checks (ints).
  enum { kBei = 0, kMian = 1, kAsv = 2, kAstl = 3, kAst1 = 4, kAsvBao = 5, kJianBuZu = 6, kNiuBuZu = 7 };
  static constexpr int GroupPJ(int P, int q) { return 30 + 8 * P + q; }
  // The bars to provide at point P: back side, face side, stirrups (floats), insufficient (int).
  enum { kHeBei = 0, kHeMian = 1, kHeGuJin = 2, kHeBuZu = 3 };
  static constexpr int GroupHe(int P, int q) { return 4 * P + q; }
  // A member's record in an envelope table: 14 floats, the two checks stored as ints.
  enum { kBaoLuoSize = 14 };
  static constexpr int kGroups = 54, kHeGroups = 12, kSlots = 1000;
  // Load cases of the frame: self-weight, earth pressure, prestress, none, back and face water.
  static constexpr int kCases = 6;
  CJPDTQ_JiSuan_GG() = default;
  CJPDTQ_JiSuan_GG(const CJPDTQ_JiSuan_GG&) = delete;
  CJPDTQ_JiSuan_GG& operator=(const CJPDTQ_JiSuan_GG&) = delete;
  ~CJPDTQ_JiSuan_GG() override;

  void Set_JSCS() override;
  // The wall-back distribution laid onto the inclined face: positions along it, pressures normal to it.
  int TouYing_TuYaLiFenBu() override;
  int NeiLi_JiSuan(CJPDTQ_MaoGan_Base* m, CRTF* rtf) override;
  // Frame built, solved and its anchor-row forces found; 0 at the first step that fails.
  int JiSuan_GeGou(int slot);
  virtual int Gen_FemData();
  virtual int Gen_InitData();
  virtual int AddJsNode();
  virtual int AddJsLine();
  virtual int AddJsLineGouJian();
  virtual int AddJsNodeLoad();
  virtual int AddJsLineLoad();
  int AddJsLineLoad(int lc);
  // Solves the frame and combines the cases by factors (characteristic: all 1).
  virtual int FemJiSuan();
  int Combine(const double* factors);
  // Normal force of each anchor row (kN, positive pulling the face back) into m_dMaoGanLi[slot].
  int JiSuan_MaoGanLi(int slot);
  // Member forces and displacements at the three points, characteristic and design.
  virtual int Get_FemResult();
  virtual int Get_FemResult_SJ();
  int Get_NeiLi_GG(int slot);
  int Get_WeiYi_GG(int slot);
  // Largest (smallest) of the values of the members and the members (numbers from 1) reaching it
  // exactly; the list holds kMaxListed numbers.
  int Get_MaxNeiLi(double& max, int* list, int& count, const double* values) const;
  int Get_MinNeiLi(double& min, int* list, int& count, const double* values) const;
  int Get_MaxNeiLi_GG(double& out, double a, double b, double c) const;
  int Get_MinNeiLi_GG(double& out, double a, double b, double c) const;
  // The design factors of the frame's load cases for the current combination.
  void DesignFactors(double* f) const;

  // ---- reinforcement of the members and the plates between them
  int PeiJin_JiSuan(CJPDTQ_MaoGan_Base* m) override;
  int Ban_JiSuan(CJPDTQ_MaoGan_Base* m) override;
  // Rectangular and trapezoidal section of member seg under M (kN·m), V (kN), T (kN·m).
  // asvt: the stirrups of the shear-and-torsion design, 0 when no torsion design was made.
  int PeiJin_JiSuan_JuXing(float& back, float& face, float& asv, float& astl, float& ast1, float& asvt,
                           int& shearFlag, int& twistFlag, int seg, float M, float V, float T, int mid);
  int PeiJin_JiSuan_TiXing(float& back, float& face, float& asv, float& astl, float& ast1, float& asvt,
                           int& shearFlag, int& twistFlag, int seg, float M, float V, float T, int mid);
  int PeiJin_JiSuan_BaoLuo_GG();
  // The arrays of one group and slot (null until filled), one entry a member.
  double* JieGuo(int group, int slot = 1) const { return static_cast<double*>(m_pJieGuo[group][slot]); }
  float* JieGuoF(int group, int slot = 1) const { return static_cast<float*>(m_pJieGuo[group][slot]); }
  int* JieGuoI(int group, int slot = 1) const { return static_cast<int*>(m_pJieGuo[group][slot]); }
  float* PeiJinHeF(int group, int slot = 1) const { return static_cast<float*>(m_pPeiJinHe[group][slot]); }
  int* PeiJinHeI(int group, int slot = 1) const { return static_cast<int*>(m_pPeiJinHe[group][slot]); }
  // Place 12 or 13 of an envelope record.
  static int BaoLuoFlag(const float* record, int place);
  static void SetBaoLuoFlag(float* record, int place, int flag);
  // Replaces the array of a group and slot by n zeroed entries of its type.
  void NewJieGuo(int group, int slot, int n);
  void NewPeiJinHe(int group, int slot, int n);
  // Frees every result array of a slot.
  void FreeSlot(int slot);

  // ---- book
  int Out_Retult(int slot, CRTF* book);
  int Out_Result_NeiLi_M(int slot, CRTF* book);
  int Out_Result_NeiLi_V(int slot, CRTF* book);
  int Out_Result_NeiLi_T(int slot, CRTF* book);
  int Out_Result_WeiYi(int slot, CRTF* book);
  int Out_Result_LieFeng(int slot, CRTF* book);
  int Out_Retult_PeiJin(int slot, CRTF* book);
  int Out_Result_PeiJin_BaoLuo(CRTF* book) override;

  // ---- result drawing of the combination (s canvas units a metre, t the title height,
  // (x0, y0) the diagram's top-left corner in metres); 0 without a canvas
  int Draw_JieGuoTu_GG();
  int Draw_JianTu_GG(CBase_SGT* c, float s, float t, float x0, float y0);
  int Draw_TuYaLi_Tu(CBase_SGT* c, float s, float t, float x0, float y0);
  using CJPDTQ_JiSuan_Base::Draw_TuYaLi_Tu;
  int Draw_ZhongLi_GG(CBase_SGT* c, float s, float t, float x0, float y0);
  int Draw_FenPei_TYL_GG(CBase_SGT* c, float s, float t, float x0, float y0);
  int Draw_FenPei_HZ_GG(int lc, CBase_SGT* c, float s, float t, float x0, float y0);
  int Draw_YuJiaLi_GG(CBase_SGT* c, float s, float t, float x0, float y0);
  int Draw_ZhiFanLi_GG(CBase_SGT* c, float s, float t, float x0, float y0);
  int Draw_WeiYi_GG(CBase_SGT* c, float s, float t, float x0, float y0, int comb);
  int Draw_NeiLi_GG(CBase_SGT* c, float s, float t, float x0, float y0, int kind, int comb);

  float JiSuan_Node_X(int col, int row) const;
  float JiSuan_Node_Y(int col, int row) const;
  int IS_Virtual(int seg, int R, int C, float top, float bottom, float left, float right) const;
  // 1 when the segment lies off the four edge lines of the grid.
  int IS_Load(int seg, int R, int C) const;
  // The member number of a segment of a grid whose cantilevers and overhangs are all members.
  int JiSuan_LineNum_OutResult(int seg, int R, int C) const;
  int Get_BH(float& b, float& h, int seg) const;
  int Get_Num_Liang_X() const;

  CJPDTQ_GeGou* Lattice() const;
  int m_nR = 0, m_nC = 0;
  float m_fMinLen = 0.015f;
  double m_dMaoGanLi[40][20] = {};
  CFemEasyH2D* m_pFem = nullptr;          // owned
  CFemDataEasy2D* m_pFemData = nullptr;  // owned
  double m_dFactor[100] = {};

  // Results by group and slot, one entry a member in the frame's member order (owned; the
  // groups of the Group, GroupPJ and GroupHe numbering).
  void* m_pJieGuo[kGroups][kSlots] = {};
  void* m_pPeiJinHe[kHeGroups][kSlots] = {};
  // The envelope of each point over the combinations of the run, kBaoLuoSize floats a member.
  float* m_pBaoLuo[3] = {};
  double m_dMaxM = 0, m_dMinM = 0, m_dMaxV = 0, m_dMinV = 0, m_dMaxT = 0, m_dMinT = 0;
  double m_dMaxWeiYi = 0, m_dMaxLieFeng = 0;
  // Extremes of moment, torsion and shear at start, middle and end, and the members reaching them.
  double m_dMaxPos[9] = {}, m_dMinPos[9] = {};
  static constexpr int kMaxListed = 1000;
  int m_nMaxNum[9] = {}, m_nMinNum[9] = {};
  int m_nMaxLiang[9][kMaxListed] = {}, m_nMinLiang[9][kMaxListed] = {};

 private:
  // Members of the frame data in list order (empty without data).
  int MemberCount() const;
  // The member is a vertical beam.
  bool IsShu(int seg) const { return seg > (m_nR + 3) * (m_nC + 2); }
  // Title of a diagram centred under it.
  void DrawTitle(CBase_SGT* c, float s, float t, float x0, float y0, const char* text) const;
  int Geometry();
  void ReadMembers(bool design);
  void Places(CRTF* b, int slot, int q, double v, bool absolute, double tol) const;
  float m_fTop = 0, m_fBottom = 0, m_fLeft = 0, m_fRight = 0, m_fS = 0, m_fTheta = 0;
  float m_fD[21] = {};
  int m_nBaoLuoNum = 0;  // members of the envelope tables
};
