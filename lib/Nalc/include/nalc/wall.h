// The soil profile, the wall's base data and the soil-nail wall item.
// Elevations y in m above the final pit bottom (the toe); the ground behind the
// wall is at the wall height.
#pragma once

#include <cstdio>
#include <vector>

#include "drawkit3d/jsbasedata.h"
#include "nalc/records.h"

class CBase_SGT;
class CRTF;

namespace nalc {

class CTiaoFenFa_Nailer;

class CTuCengData {
 public:
  static constexpr int kMaxLayers = 50;
  CTuCengData() = default;
  explicit CTuCengData(float ground) : m_fDMBG(ground) {}

  void SetDMBG(float y) { m_fDMBG = y; }
  void SetDXSBG(float inside, float outside) { m_fDXSBG_In = inside, m_fDXSBG_Out = outside; }
  void SetKaiWaBG(float y) { m_fKaiWaBG = y; }
  // Layer at y: at a boundary `upper` picks the layer above. -1 without layers.
  int Get_TuCeng_id(float y, int upper) const;
  int Get_Y1_Y2(int i, float& top, float& bottom) const;
  float Get_Ci(float y, int upper) const;
  float Get_Faii(float y, int upper) const;
  // Weight of a unit soil column (kPa); below water the saturated weight, less
  // water when `total` is 0; `outside` picks the water level behind the wall.
  float Get_TuZhong(float yTop, float yBottom, int total, int outside) const;
  float Get_CiLi(float yTop, float yBottom) const;  // kN/m
  float Get_Even_C(float yTop, float yBottom) const;
  float Get_Even_Fai(float yTop, float yBottom) const;
  float Get_Even_Gama_TianRan(float yTop, float yBottom) const;
  float Get_Even_Gama_BaoHe(float yTop, float yBottom) const;
  float Get_Even_Gama(float yTop, float yBottom, int total) const;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp);
  int Out_TiaoJian(FILE* fp) const;

  int m_nNum = 1;
  float m_fDXSBG_In = 0, m_fDXSBG_Out = 0, m_fDMBG = 0, m_fKaiWaBG = 0;
  CTuCeng m_TuCeng[kMaxLayers];

 private:
  template <class F>
  float Integrate(float yTop, float yBottom, F value) const;  // Σ value(layer) × piece length
  float EvenOf(float yTop, float yBottom, float CTuCeng::*field) const;
};

class CBaseData : public CJsBaseData {
 public:
  CBaseData();
  // The wall's own lines are the calculation item's to read and write; at this level
  // the path forms do nothing and answer 1.
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  // 0 when the wall may be calculated, else the code of the first failing check
  // (its findings are reported); a profile short of 1.5 H is deepened.
  virtual int ValidateData();
  int ValidatePoXianData();   // 0, or 1..6: the last finding on the slope line
  int ValidateTuCengData();   // 1; warns of a short profile and deepens it to 1.5 H
  int ValidateChaoZaiData();  // 0, or -1 for a surcharge above the ground
  int ValidateNailerData();   // 0, or -1 for rows below the pit bottom
  int ValidateMaoGanData();   // 0
  int ValidateSizes();        // 0, or -1 for a zero size the calculations divide by

  float GetNailerQiangDepth() const { return m_bWithPile ? m_fPileTopDepth : m_fDigDepth; }
  void UpdatePoXianData();
  void Calculate_PoDianZuoBiao();
  void Calculate_NailerZuoBiao();
  float Get_YsX(float y, int outer) const;
  float Get_XsY(float x, int upper) const;
  float GetPoWidth() const;
  int GetPoXianID(float y, int next) const;
  float GetNailerQiangBeta(int row) const;
  float GetNailerQiangBeta(float y) const;
  // The earth-pressure reduction of a face inclined at beta, by the industry code's rule.
  float GetYita(float beta, float fai) const { return CNailer::GetYita(0, beta, fai); }
  int ValidateKaiWaStep();
  // Brings the profile's elevations in line with the geometry (after an edit or a load).
  void UpdateInvariants();

  float GetGongKuangDigDepth(int i) const;
  int GetNumNailer(float depth) const;
  int GetNumMaoGan(float depth) const;
  int GetGongKuangNailer(int i) const;
  int GetGongKuangMaoGan(int i) const;
  int GetNumGongKuang(int finalFlag) const;
  static int Add_One_Item(std::vector<float>& list, float value);
  // The wall has no model files of its own to carry along; 1.
  int CopyModelFiles(const char* source, const char* target);

  // The picture every soil-nail drawing starts from, at the sketch scale this call
  // sets (m_fScale, drawing units per metre): the slope line, the pile row, the
  // reinforced soil, the nails with their lengths, the pipes and the anchors.
  virtual int Draw_JianTu(CBase_SGT* d);
  void SetBiaoZhuCanShu(CBase_SGT* d) const;
  // Both water tables between the given x (metres), each with its symbol.
  int Draw_GroundWater(CBase_SGT* d, float xLeft, float xRight) const;
  // The water symbol with its tip at (x, y), in drawing units.
  int Draw_ShuiWei(CBase_SGT* d, float x, float y, float c, float depth) const;
  // The surcharges as bands of arrows, those on the surface stacked above the ground.
  int Draw_Load_JianTu(CBase_SGT* d, float xRight, float, float) const;

  float m_fDigDepth = 10.0f, m_fWaterDepthIn = 20.0f, m_fWaterDepthOut = 20.0f;
  int m_bWithPile = 0;
  float m_fPileTopDepth = 10.0f, m_fPileBottomDepth = 18.0f;
  int m_nPoXianNum = 1;
  CPoXian m_PoXian[10];
  CTuCengData m_TuCengData;
  int m_nLoadNum = 1;
  CLoad m_Load[10];
  int m_nNailerNum = 9;
  CNailer m_Nailer[50];
  float m_fMaxNailerLength = 20.0f, m_fMinNailerLength = 0, m_fMinMaoGuLength = 0;
  int m_nNailerGrade = 1;
  int m_nHuaGuanTopNum = 0;
  CHuaGuan m_HuaGuanTop[50];
  int m_nHuaGuanInNum = 0;
  CHuaGuan m_HuaGuanIn[50];
  int m_nMaoGanNum = 0, m_bMaoGanPeiJin = 0;
  CMaoGan m_MaoGan[50];
  int m_bJiaGu = 0;
  float m_fJiaGuWidth = 3.0f;
  CTuCeng m_JiaGuTu;
  int m_nStepNum = 10;
  float m_fStep[50] = {};
  float m_fDrawScale = 1000.0f, m_fTextSize = 30.0f;
  // Drawing units a metre of the pictures: set by the sketch and by the result pictures'
  // base as they draw (a read-only wall included), read by whatever is drawn after them.
  mutable float m_fScale = 1.0f;
  float m_fGama0 = 1.0f;
};

// Displacement parameters of the finite-element model.
class CYXYData : public CBaseData {
 public:
  CYXYData();
  // Every displacement parameter back to its default, the changed mark set.
  void Reset0();
  // The section of the data file, at the open file's position; 0 for no file. The
  // counts of anchors, pipes and surcharges come from the wall records read before.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  using CBaseData::LoadData;
  using CBaseData::SaveData;
  ~CYXYData() override = default;

  // The model's extent over the excavation depth: depth below the ground at the wall,
  // width in front of the toe, width behind the crest; the target triangle size (m);
  // the drawing's displacement scale; the pile's section area (m²) and moment of
  // inertia (m⁴) per metre of wall and its concrete grade.
  float m_fDepthRatio = 2.0f, m_fLeftRatio = 1.2f, m_fRightRatio = 1.2f, m_fMeshSize = 2.0f, m_fDispScale = 1.0f;
  float m_fPileArea = 0.1f, m_fPileInertia = 0.02f;
  int m_nPileGrade = 1;
  float Get_Depth_Limit() const { return m_fDepthRatio * m_fDigDepth; }  // m below the ground at the wall
  float Get_Left_Limit() const { return m_fLeftRatio * m_fDigDepth; }    // m in front of the toe
  float Get_Right_Limit() const { return m_fRightRatio * m_fDigDepth; }  // m behind the crest
  // Per row of anchors and pipes: section area (cm²) and modulus (MPa).
  float m_fMaoGanArea[50], m_fMaoGanE[50], m_fHuaGuanOutArea[50], m_fHuaGuanOutE[50], m_fHuaGuanInArea[50], m_fHuaGuanInE[50];
  int m_nLoadStage[10] = {};
  // A parameter other than the display scale changed since the last calculation: a
  // result shown no longer belongs to the data. Not saved; a copy carries it.
  int m_bChanged = 1;
};

// One condition's stability record: K (the composite wall's K1), centre, radius, K2, the
// five resistance ratios and the six forces (driving, soil, nails/η1, anchors/η2,
// curtain/η3, piles/η4); the classic wall fills the first four.
struct SWDYSJieGuo {
  float v[16] = {};
};

// The bond of an anchor soil by soil: each segment's length (m), bond strength (kPa) and
// resistance (kN), at most 50.
struct MaoGanBond {
  int count = 0;
  float length[50] = {}, qs[50] = {}, force[50] = {};
};

class CTDQData : public CYXYData {
 public:
  static constexpr int kMaxStageResults = 100, kMaxStageNails = 50;
  CTDQData();
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  int Is_HNT_GangJin() override { return 1; }
  int ValidateData() override;
  // The operations a derived wall takes over, declared in the order of their places in
  // the table after the base's own (files, item name, input check, sketch): the composite
  // wall and the drivers are built against these places, so a new one goes after NewMe.
  // The wall cut to work condition `condition` (1-based), looking like a finished wall of
  // that height: the face starts at the stage bottom, only the nails and anchors installed
  // so far, the pile, the reinforced toe and the pit-side pipes only at the last stage; the
  // copy keeps where it stands in the full wall, and the search settings move with it. The
  // last condition is an unchanged copy. A new object of this wall's class, the caller's.
  virtual CTDQData* CreateGongKuangTDQData(int condition) const;
  // The local pull-out tables of the book: the title and header of the check and of the
  // design, and one nail's row (nail0 from 0); the check's row is marked when a factor falls
  // short of the code's. Each writes nothing without a file and answers 1.
  virtual int JSS_JubuKangLaYanSuan(FILE* fp) const;
  virtual int JSS_JubuKangLaYanSuan_Res(int nail0, float length, float tjk, float pullRes, float tensRes, float kPull, float kTens, FILE* fp) const;
  virtual int JSS_JubuKangLaSheJi(FILE* fp) const;
  virtual int JSS_JubuKangLaSheJi_Res(int nail0, float length, float maxLength, int maxCondition, float tjk, float design, FILE* fp) const;
  // Tensile resistance of the bar set of nail nail0 (0-based), kN.
  virtual float GetNailerKangLaChengZaiLi(int nail0) const;
  // The factors of the local pull-out by the wall's code: the one the bond is divided by,
  // the construction stages' one on the needed length, the importance and the load factor.
  virtual float GetFXXS_KangBaCZL() const;
  virtual float GetAQXS_KangBa() const;
  virtual float GetZYXXS_KangBa() const;
  virtual float GetFXXS_KangBaHZ() const;
  // The check's two factors, pull-out and bar, of a nail carrying `load` (kN); 999 for both
  // under a load below 0.01 kN. Always 1.
  virtual int CalAQXS_KangBaLa(float pullRes, float tensRes, float load, float& kPull, float& kTens) const;
  // The internal-stability result of work condition n from the wall's records (a design's
  // or a check's by the design mode) in a cell at (ox, oy); -1 and nothing drawn without a
  // canvas, else 1.
  virtual int Draw_NeiBuSlipcalSheJiJieGuo(int n, CBase_SGT* canvas, float ox, float oy) const;
  // Active earth pressure at elevation y when the pit is dug to `depth` (kPa), by the
  // wall's code; at a discontinuity from above (s 1) or below (s 0); `clamp` cuts a
  // negative soil pressure to 0 (a water term is added after the cut). The composite wall
  // carries its soil's weight in its rows' segment diagrams and answers without it.
  virtual float Get_eajk(float y, float depth, int s, int clamp) const;
  virtual float Get_qajk_Tu(float y, float depth, int s) const;  // soil column, kPa
  // The tributary band of nail `nail` (1-based) at a condition, as elevations; -1 for a
  // nail not installed by then, else 1.
  virtual int Get_NailerHeZaiRange(int nail, int condition, float& top, float& bottom) const;
  // The internal-stability target of work condition n (from 1); the composite wall
  // reckons its own.
  virtual float Get_k_NeiBuSlipcalSheJi(int n) const;
  // The wall's own services to a slip circle, in the coordinates of the object (a stage's
  // copy has its own origin). Element k counts the nails, then the pit-floor and the
  // slope-top pipes, then the anchors; (x1, y1) is where the circle cuts it, (x2, y2) its
  // far end; forces per metre of wall (kN/m). The composite wall reckons its elements
  // with its own factors and counts its piles and curtain among them.
  virtual float Get_JinDai_Ti(int k, float x1, float y1, float x2, float y2) const;
  virtual float Get_JinDai_Ti_Nailer(int i, float x1, float y1, float x2, float y2) const;
  // The force nail j (1-based), L m long, carries across the circle (x0, y0, R) of work
  // condition n (kN per nail); 0 when it does not cross. A wall that reckons its nails
  // otherwise answers for them in the stability design and check.
  virtual float GetNailerChengZaiLi(int j, int n, float L, float x0, float y0, float R) const;
  // Pull-out resistance of nail `nail` (1-based) beyond the rupture line of the depth (kN);
  // a depth below the wall is read at the wall's foot. Not const: a derived wall may keep
  // the nail's bond layer by layer in its records.
  virtual float GetNailerChengZaiLi(int nail, float depth);
  // Length nail `nail` (1-based) needs to carry `force` (kN) beyond the rupture line of the
  // depth: its free length and the bond length soil by soil, the bond never below the least
  // bond length and the whole never below the least nail length (m). Not const, as above.
  virtual float GetNailerMaoGuLength(int nail, float depth, float force);
  // The local pull-out design and check of one work condition: its row prefix in the book
  // (and in the report, when given), then each installed nail's row, kept in the result
  // tables; the design also keeps per nail the longest length a condition asked for so
  // far, that condition and the largest design tension. Always 1.
  virtual int JuBuKangLaSheJi(int condition, FILE* fp, CBase_SGT* canvas, CRTF* rtf);
  // Every work condition: the table's title and header, each condition in its cell of the
  // canvas; the design's longest lengths become the trial lengths of the stability design
  // when it starts from them. The per-nail values must have been reset by the caller.
  virtual int JuBuKangLaSheJi(FILE* fp, CBase_SGT* canvas, CRTF* rtf);
  // The check of one work condition and of every one, as the design's.
  virtual int JuBuKangLaYanSuan(int condition, FILE* fp, CBase_SGT* canvas, CRTF* rtf);
  virtual int JuBuKangLaYanSuan(FILE* fp, CBase_SGT* canvas, CRTF* rtf);
  // Internal stability, work condition n from 1. The composite wall reckons its own factors
  // and keeps its own records, so it overrides these; a null report or canvas writes or
  // draws nothing.
  // Designs work condition n: its installed nails grow until the condition's least factor
  // reaches its target; the wall keeps the circle in its design record and, per nail, the
  // reached length and its pull-out force. Always 1.
  virtual int NeiBuSlipcalSheJi(int n, FILE* fp, CBase_SGT* canvas);
  // Every work condition, its table in the report and its sketch in a cell of the canvas;
  // the design lengths then take the stability lengths (and the given lengths them, when
  // the design adopts its lengths).
  virtual int NeiBuSlipcalSheJi(FILE* fp, CBase_SGT* canvas);
  // The through points of `copy`, the wall cut to work condition n, into the engine's list.
  virtual int AddNeiBuSlipcalHuaHuPoint(CTDQData* copy, int n, CTiaoFenFa_Nailer* engine);
  // The design table of the first `count` conditions from the records; -1 without a file
  // or for a negative count.
  virtual int OutNeiBuSlipcalSheJiResult(int count, FILE* fp) const;
  // As the design of n, on the critical circle of the condition without its reinforcement.
  virtual int NeiBuSlipcalSheJi_KOVA(int n, FILE* fp, CBase_SGT* canvas);
  // Checks work condition n by the wall's stability target, its picture on the canvas; the
  // wall keeps the circle in its check record and each nail's force on it.
  virtual int NeiBuSlipcalYanSuan(int n, CBase_SGT* canvas, FILE* fp);
  virtual int NeiBuSlipcalYanSuan(FILE* fp, CBase_SGT* canvas);
  // The automatic search of n with the lengths as they stand; one report line, nothing kept.
  virtual int NeiBuSlipcalSheJiYanSuan(int n, FILE* fp) const;
  virtual int NeiBuSlipcalYanSuan_KOVA(int n, CBase_SGT* canvas, FILE* fp);
  virtual int OutNeiBuSlipcalYanSuanResult(int count, FILE* fp) const;
  // The bar sets of all nails from their local and stability design tensions; 0 when a
  // nail needs more than 100 bars (the nails after it keep their sets). The file is not
  // written.
  virtual int JiSuanNailerPeiJin(FILE* fp);
  virtual const char* GetClassNameA() const { return "CTDQData"; }
  // A new object of this wall's class copied from `source`; null when memory runs out.
  // The caller owns it.
  virtual CTDQData* NewMe(const CTDQData* source) const;

  int DeleteResultFiles();
  // Horizontal movement of the wall at elevation y by the empirical layer sum (mm).
  float GetWeiYi(float y) const;
  // The body of the file alone, at the open file's position; the composite wall's files
  // hold it too. `anyMethod`: the composite wall stores its own code selector in the
  // method field. The base block of the item file is CJsBaseData's own.
  int LoadData(FILE* fp, bool anyMethod = false);
  int SaveData(FILE* fp);

  // The earth pressure's parts by the codes that reckon them apart.
  float Get_eajk_JGJ120_99(float y, float depth, int s, int clamp) const;
  float Get_eajk_GuangZhouGuiFan(float y, float depth, int s, int clamp) const;
  float Get_qajk_Ld(float y, int s) const;                       // surcharges, kPa
  float Get_qajk_Po(float y, int s) const;                       // the slope above, kPa
  // The slope above by JGJ 120-2012, with the strength of the soil below the point (kPa).
  float Get_qajk_Po_JGJ210_2012(float y, int s) const;
  // The Shenzhen code: a local load spreads until it falls to a fifth of the soil's own
  // stress, the slope above along φ and 45° + φ/2; the water term is never reduced.
  float Get_eai_ShenZhen(float y, float depth, int s, int clamp) const;
  float Get_qajk_Ld_ShenZhen(float y, int s) const;  // kPa
  float Get_qajk_Po_ShenZhen(float y, int s) const;  // kPa
  float Get_pm() const;                                // plateau of the trapezoid, kPa
  float Get_p1(float y) const;
  float Get_p(float y, int s) const;
  float Get_q0_WangBuYunFa() const;
  float Get_q_WangBuYunFa(float y, int s) const;
  float Get_Aita_wa() const;
  // Heights where the diagram changes, ascending; and the diagram there: depths below
  // the top with the values from above and below (at most 300 entries).
  int Get_TYL_Points(std::vector<float>& heights) const;
  // The heights that the slope (by the national code, by the Shenzhen code) and the
  // surcharges add to the list; each returns 1.
  int Get_TYL_Points_PoXian(std::vector<float>& heights) const;
  int Get_TYL_Points_PoXian_ShenZhen(std::vector<float>& heights) const;
  int Get_TYL_Points_Load(std::vector<float>& heights) const;
  int Get_TYL_Points_Result(std::vector<float>& depth, std::vector<float>& above, std::vector<float>& below) const;

  // The rupture line of the local pull-out by the wall's code; a depth is an excavation
  // depth below the wall top. The angle in degrees from the horizontal; the line (or, under
  // the two-leg rule, the leg that applies at the elevation yRef); where a nail's or an
  // anchor's line (1-based) crosses it.
  float GetPoLieJiao(float depth) const;
  void GetPoLieXian(float depth, float yRef, float& x1, float& y1, float& x2, float& y2) const;
  void GetNailerPoLieXianIntersection(int nail, float depth, float& x, float& y) const;
  void GetMaoGanPoLieXianIntersection(int anchor, float depth, float& x, float& y) const;
  // The same for the nail taken `length` m long (a design's trial length).
  float GetNailerChengZaiLi_Length(int nail, float depth, float length) const;
  // Pull-out resistance of anchor `anchor` (1-based) along its bond beyond the rupture line
  // of the depth (`useRupture`) and never before its bonded part (kN); `record` takes the
  // segments. 0 for an anchor that is not there or has no bond left.
  // The segments are kept in the anchor's row of the check table as well.
  float GetMaoGanChengZaiLi(int anchor, float depth, int useRupture, MaoGanBond* record = nullptr);
  // The pipes' and the anchors' services to a slip circle, as the nails' above.
  float Get_JinDai_Ti_HuaGuan(int j, float x1, float y1, float x2, float y2) const;
  float Get_JinDai_Ti_MaoGan(int j, float x1, float y1, float x2, float y2) const;
  // Weight of the soil column standing on (x, yb) a unit of plan area (kPa); side 1 the
  // soil's at the face, 0 the pit's.
  float Get_ZiZhong(float x, float yb, int side) const;
  // The slice from (x1, y1) to (x2, y2): weight, a zero, and the surcharge on it (kN/m).
  int Get_Wi(float x1, float y1, float x2, float y2, float& W, float& zero, float& Q) const;
  // Adds the surcharge standing on the slice to Q (kN/m); the first output is left alone.
  int Get_ChaoZai(float x1, float y1, float x2, float y2, float& unused, float& Q) const;
  float Get_Shui_FuLi(float x1, float y1, float x2, float y2) const;  // kN/m
  // W, U, four zeros and Q; U is 0 under total stresses.
  int Get_Wi_FuJiaLi(float x1, float y1, float x2, float y2, float out[7]) const;
  float Get_ShuXiang_CiLi(float x, float yb) const;  // kN/m
  // Candidate slice boundaries where the circle crosses the layer bottoms, the water
  // levels and the reinforced block; appended unsorted. The water levels give -1 (after
  // the face point) for a negative water depth.
  int Get_DiCengXianJiaoDianX(std::vector<float>& xs, float xc, float yc, float R, float, float) const;
  int Get_ShuiMianXianJiaoDianX(std::vector<float>& xs, float xc, float yc, float R, float a1, float a2) const;
  int Get_JiaGuTuJiaoDianX(std::vector<float>& xs, float xc, float yc, float R, float a1, float a2) const;
  // Where the circle enters and leaves the ground of work condition n; the number found.
  int GetYuanPoXianIntersection(int n, float xc, float yc, float R, float& x1, float& y1, float& x2, float& y2) const;

  // The local pull-out pictures of work condition n in a cell at (ox, oy) of the canvas:
  // the check's (each nail's pull-out factor, length and resistance) and the design's (the
  // length each nail needs there and its design tension). -1 and nothing drawn without a
  // canvas, else 1.
  int Draw_JuBuKangLaYanSuan(int n, CBase_SGT* canvas, float ox, float oy) const;
  int Draw_JuBuKangLaSheJi(int n, CBase_SGT* canvas, float ox, float oy) const;
  // The first n work conditions' results, each labelled in its cell of a grid; n beyond the
  // conditions is cut to them, and nothing is drawn for a negative n. 1.
  int DrawNeiBuSlipcalResult(int n, CBase_SGT* canvas) const;
  // A slip circle (centre, radius in metres) against the ground of work condition n, at
  // the wall's drawing scale and shifted by (ox, oy); -1 and nothing drawn without a
  // canvas, else 1.
  int Draw_YuanHu(int n, CBase_SGT* canvas, float cx, float cy, float r, float ox, float oy) const;
  // The calculation sketch with the given circle cut into the slices of work condition n,
  // over the condition's excavation level; nothing without a canvas. 1.
  int Draw_TuTiao(int n, CBase_SGT* canvas);

  // One nail a step longer by the lengthening mode: 1 when a nail grew, 0 when none could
  // (every nail within 0.1 m of the maximum, or a mode without a rule).
  int IncrementNailerLen();
  // The shortest nail, of equal ones the lower, while the maximum lies more than 0.1 m beyond it.
  int IncrementNailerLen_DengChang();
  // The lowest nail still more than 0.1 m short of the maximum.
  int IncrementNailerLen_BuDengChang();

  int m_nFuHeFlag = 0;
  int m_nMethod = 1;
  float m_fKLZheJian = 1.0f, m_fNBZheJian = 1.0f;
  float m_fLoadFactor = 1.25f, m_fGamaS = 1.3f, m_fGamaK = 1.3f;
  float m_fFs = 1.3f, m_fFsd = 1.2f;
  int m_bFenSuan = 0;
  float m_fGamaRS = 1.4f, m_fK = 1.6f;
  float m_fKZhengTi_SZ = 1.3f, m_fKKangBa_SZ = 1.5f;
  float m_fKNeiBu_W = 1.1f, m_fKKangLa_W = 1.3f, m_fWorkFactor_W = 1.0f;
  float m_fKTuXie_B = 1.5f, m_fKChengZai_B = 1.3f, m_fKZhengTi_B = 1.2f;
  float m_fPoJiaoZheJian = 1.0f, m_fAsFactor = 1.0f;
  int m_bJiaJin = 1, m_nInitLengthMode = 1;
  float m_fZheJian = 0.5f, m_fZheJian13 = 1.0f, m_fLengthStep = 0.5f;
  int m_bUseKLLength = 1, m_nZengChangMode = 0;
  float m_fCutDepth = 0, m_fCutStep = 1.0f;
  int m_nZongYingLi = 1, m_nYuanHuFa = 0, m_nTType = 0, m_nJsType = 0;
  float m_fCenterX = -5.0f, m_fCenterY = 12.0f, m_fRadius = 15.0f;
  float m_fSearchX1 = -5.0f, m_fSearchY1 = 4.0f, m_fSearchX2 = 5.0f, m_fSearchY2 = 10.0f;
  float m_fRMin = 1.0f, m_fRMax = 25.0f, m_fSliceWidth = 0.4f, m_fCenterStep = 1.0f, m_fRadiusStep = 0.5f;
  int m_nWBFangFa = 0;
  float m_fCalWidth = 10.0f, m_fFak = 400.0f, m_fJiDiAngle = 0, m_fQiangAlfa = 90.0f, m_fDiMianBeta = 0;
  float m_fDelta = 10.0f, m_fMuBase = 0.3f, m_fLq = 0, m_fEaRatio = 0.66f;
  float m_fKs = 1.3f, m_fKt = 1.6f, m_fWBSpare = 1.2f;
  int m_nMianCengHd = 100, m_nBuZhi = 1, m_nConcrete = 3, m_nAs = 15, m_nJiaQiangLength = 400;
  CGuJin_TD m_GuJinH{8, 0, 150}, m_GuJinV{8, 0, 150};
  float m_fMianCengLoadFactor = 1.2f;
  int m_nTuFu = 2, m_nScale = 100, m_nDetailScale = 10;
  int m_bQiangDiSeep = 0, m_bSheJi = 1, m_bWriteBackLength = 1, m_bDetailSheJi = 1, m_bDetailYanSuan = 1;
  int m_bKangLaSheJi = 1, m_bZhengTiSheJi = 1, m_bAreaCal = 1, m_bMianCeng = 1, m_bKangLaYanSuan = 1;
  int m_bZhengTiYanSuan = 1, m_bWaiBuYanSuan = 1, m_bSGT = 1;
  // What the sketch adds (not kept in the file): 3 a check's given circles or search box,
  // 4 the nailed block of the external stability.
  int m_nJianTu = 1;
  // Anchors take part in the local pull-out (their rows and drawings) only with this
  // set; the classic wall never sets it and does not store it, the composite wall does.
  int m_bMaoGanKangLa = 0;
  // Where a work condition's copy stands in the full wall (m): its toe's x and y there; the
  // copy's circles and slices are moved back by them. 0 for the wall itself.
  float m_fGKOffsetX = 0, m_fGKOffsetY = 0;
  // The stability design and check of each work condition [n - 1], and per nail the
  // length it had and its pull-out force on that condition's circle.
  SWDYSJieGuo m_SheJiJieGuo[kMaxStageResults], m_YanSuanJieGuo[kMaxStageResults];
  float m_fSheJiLength[kMaxStageResults][kMaxStageNails] = {}, m_fSheJiForce[kMaxStageResults][kMaxStageNails] = {};
  float m_fYanSuanLength[kMaxStageResults][kMaxStageNails] = {}, m_fYanSuanForce[kMaxStageResults][kMaxStageNails] = {};
  // The local pull-out of the work condition reckoned last, one record per nail (design,
  // check) and per anchor; the composite wall's process collects them after each condition.
  // A nail's design record: N_k, N_d, L, α, p_m, p_q, p_po, p, s_x, s_z, (unused), ζ, then
  // its bond (first layer, count, 50 lengths, 50 q_sk, 50 forces). Its check record and an
  // anchor's: N_k, R, T, K_R, K_T, R_acc (an anchor's whole anchorage times ψ), α, the three
  // pressures, p, s_x, s_z, ζ, then its bond as above (an anchor's from its last pull-out
  // reckoned).
  static constexpr int kLocalBars = 50, kLocalDesignValues = 164, kLocalCheckValues = 166;
  float m_fJBKLSheJi[kLocalBars][kLocalDesignValues] = {}, m_fJBKLYanSuan[kLocalBars][kLocalCheckValues] = {};
  float m_fMaoGanJBKL[kLocalBars][kLocalCheckValues] = {};
};

// Names of the calculation methods, code 0..6.
const char* MethodName(int method);

}  // namespace nalc
