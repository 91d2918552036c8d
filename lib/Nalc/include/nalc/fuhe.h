// The composite soil-nail wall: a soil-nail wall combined with a water cut-off
// curtain, micro-piles and prestressed anchors; its data and file.
#pragma once

#include <memory>

#include "mfc/collections.h"
#include "nalc/wall.h"

namespace nalc {

// The steel pipe of a nail: steel grade (0 Q235, 1 Q345, 2 Q390, 3 Q420), outer
// diameter and wall thickness (mm), and the flag that makes the nail a pipe (1).
struct CGangGuan {
  CGangGuan() = default;
  CGangGuan(int grade, float D, float t, int flag) : m_nGrade(grade), m_fD(D), m_fT(t), m_nFlag(flag) {}
  int m_nGrade = 0;
  float m_fD = 40.0f, m_fT = 3.0f;
  // The ring area of the last CalArea, or after the area step the area the nail's force
  // needs; the file does not keep it, so a loaded pipe holds the constructor's value until
  // its area is next worked out.
  mutable float m_fA = 7775.0f;
  int m_nFlag = 0;
  bool IsPipe() const { return m_nFlag == 1; }
  float CalArea() const;                        // ring area, mm2
  float GetKangLaChengZaiLi(int design) const;  // kN: design strength (1) or yield strength (0)
  // One line of the data file; 0 without a file.
  int Save(FILE* fp) const;
  int Load(FILE* fp);
  // The stored fields only: the area is worked out, not kept.
  bool operator==(const CGangGuan& o) const {
    return m_nGrade == o.m_nGrade && m_fD == o.m_fD && m_fT == o.m_fT && m_nFlag == o.m_nFlag;
  }
};

// Thickness group 0..3 of a steel grade; -1 (with a message) for an unknown grade.
int GetGangCaiHouDuZu(float t, int grade);
// Design (or shear) strength of the thickness group, or the yield strength, N/mm2.
float GetGangCaiQiangDu(float t, int grade, int shear, int byGroup);

class CTiaoFenFa_Nailer;

class CFuHeTDQData : public CTDQData {
 public:
  CFuHeTDQData();
  CFuHeTDQData(const CFuHeTDQData&) = default;
  CFuHeTDQData& operator=(const CFuHeTDQData&) = default;
  // The copy a work condition is calculated on: the whole soil-nail part and the curtain,
  // pile and stability inputs; the base-check inputs and the working factor go back to
  // their defaults, as nothing a work condition calculates reads them from the copy.
  explicit CFuHeTDQData(const CFuHeTDQData* src);
  // Null when memory runs out; a classic source gives the composite defaults. The caller's.
  CFuHeTDQData* NewMe(const CTDQData* src) const override;
  // The wall cut to work condition i (1-based), the curtain and piles moved with its face;
  // the copy keeps its shift back to the finished wall. The last condition is the wall.
  CFuHeTDQData* CreateGongKuangTDQData(int i) const override;
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  // The classic soil-nail file of the same wall, without the composite records.
  int SaveData_TD(char* path) { return CTDQData::SaveData(path); }
  const char* GetClassNameA() const override { return "CFuHeTDQData"; }
  // The sketch, the local pull-out drawing and the stability drawing, with one book.
  int SetFileName(CString name) override;
  // The composite records that follow the soil-nail body.
  int SaveData(FILE* fp);
  // 0 when a record is missing or damaged (a classic file has none).
  int LoadData(FILE* fp);
  // The composite selector 0 and the curtain and micro-piles reaching below the pit bottom; 0 valid.
  int ValidateData() override;
  // The surcharges and the slope above by the national code with the soil column left
  // out (the rows' segment diagrams carry the soil's weight); the water never reduced.
  float Get_eajk(float y, float depth, int s, int clamp) const override;
  // The pull-out force a site test of nail i (0-based) must reach (kN): ψ times the bond
  // over the whole nail from its head, the design length in a design and the given length
  // in a check. depth, the excavation depth, is held to the wall's height and changes nothing.
  float GetNailerKBL_YanShou(int i, float depth);
  // Height and mean unit weight and friction angle (degrees) of slope segment i of the wall
  // as it stands (a work condition's copy for one stage); always 1.
  int Get_TYLTiaoJian_OnePo(int i, float& h, float& gama, float& fai) const;
  // A surcharge spread at 45° onto the slope below it at one level (no level-by-level
  // transfer), read at height y (kPa); xHit takes where its 45° line meets the slope.
  float Get_Sigma_Load(const CLoad* L, float y, float& xHit) const;
  float Get_Sigma_Load(int load, float y, float& xHit) const;
  // The surcharges and the slope at one level, those whose 45° line meets the slope no
  // farther out than xLimit (kPa of pressure).
  float Get_TYL_pq(float xLimit, float y) const;
  // On a work condition's own data: a surcharge spread at 45° down the slope level by
  // level, read at height y on the face of the row at yRow (kPa of vertical stress); the
  // surcharges' pressure there and that of the slope above the row's segment (kPa).
  float Get_Sigma_Load_DuoPo(const CLoad* L, float yRow, float y) const;
  float Get_TYL_pq_DuoPo(float yRow, float y) const;
  float Get_TYL_pq_Po(float yRow, float y) const;
  // The slope segments above the toe as surcharges: a triangle over each inclined
  // segment's width (kind 5) and a band beyond it (kind 4); the number of records.
  int PoXianToLoad(CArray<CLoad, CLoad&>& loads) const;
  // The simplified whole-wall diagram: one trapezoid over the lowest slope segment.
  int Cal_TuYaLi();
  float Cut_TuYaLi_ZiZhong(float y) const;
  // Curtain and micro-pile centre lines, top (x1, y1) to bottom (x2, y2); all 0 when absent.
  void GetJSWMZuoBiao(float& x1, float& y1, float& x2, float& y2) const;
  void GetWXZZuoBiao(float& x1, float& y1, float& x2, float& y2) const;
  float GetWXZ_As(int fromDiameter) const;  // m2
  // The nail pull-out factors are fixed by the composite code, whatever the classic selector says.
  float GetFXXS_KangBaCZL() const override { return 1.0f; }
  float GetAQXS_KangBa() const override { return 1.4f; }
  float GetZYXXS_KangBa() const override { return m_fGama0; }
  float GetFXXS_KangBaHZ() const override { return m_fLoadFactor; }
  // Design tensile capacity of nail i (0-based, kN): a pipe nail by its pipe, a bar nail by
  // its bar's design strength, whatever the classic selector says.
  float GetNailerKangLaChengZaiLi(int i) const override;
  // Unit weights of the slope steps above the face (γ[s] for s ≥ 1, 0 for a flat step);
  // the number of inclined steps.
  int CalGama(double* g) const;
  // Confined-water uplift: W the soil column over the aquifer (kPa), K = W / P_w (K_w2 only
  // stands in the book).
  int YanSuan_ChengYaShui(float hc, float Pw, float Kw2, float& W, float& K) const;
  // The forces of the engine's last evaluation into a stability record: the soil's driving
  // and resisting forces, each kind's resistance before its reduction factor, and their
  // ratios to the driving force. K1, the circle and K2 are left to the caller.
  void SetNeiBuSlipcalResult(SWDYSJieGuo* rec, CTiaoFenFa_Nailer* engine) const;
  // The force nail j (1-based), L m long, carries across the slip circle (x0, y0, R) of
  // work condition n (kN per nail): its reduced force per metre from where it crosses the
  // slip surface to its end, over its spacing; 0 when it does not cross. In design mode
  // the bar is still to be chosen and its steel does not limit the force.
  float GetNailerChengZaiLi(int j, int n, float L, float x0, float y0, float R) const override;
  // Pull-out resistance of nail j (1-based) with its given length beyond the rupture line
  // of excavation depth x, at most the wall's height (kN); the nail's check record keeps
  // its bond layer by layer.
  float GetNailerChengZaiLi(int j, float x) override;
  // Length nail j (1-based) needs to carry R (kN) beyond the rupture line of excavation
  // depth x, at most the wall's height (m); the nail's design record keeps its bond layer
  // by layer.
  float GetNailerMaoGuLength(int j, float x, float R) override;
  // Local pull-out design or check of work condition k by the composite code, into the
  // wall's records (nothing is written or drawn); 0 when the condition's wall cannot be made.
  int JuBuKangLaSheJi(int k, FILE* fp, CBase_SGT* canvas, CRTF* rtf) override;
  int JuBuKangLaYanSuan(int k, FILE* fp, CBase_SGT* canvas, CRTF* rtf) override;
  // Every condition in turn, as the classic wall runs them.
  int JuBuKangLaSheJi(FILE* fp, CBase_SGT* canvas, CRTF* rtf) override { return CTDQData::JuBuKangLaSheJi(fp, canvas, rtf); }
  int JuBuKangLaYanSuan(FILE* fp, CBase_SGT* canvas, CRTF* rtf) override { return CTDQData::JuBuKangLaYanSuan(fp, canvas, rtf); }
  // The force element e carries across a slip surface (kN/m): the nails by η1, the pipes
  // whole, the anchors by η2, then the micro-pile row (η4) and the curtain (η3) with their
  // shear whatever the point. A nail outside a design is held to its steel's yield force.
  float Get_JinDai_Ti(int e, float x1, float y1, float x2, float y2) const override;
  float Get_JinDai_Ti_Nailer(int i, float x1, float y1, float x2, float y2) const override;
  // What the design of work condition n leaves in the wall from the copy it lengthened:
  // the circle (x, y, R) and both factors in the design record, and for each of the m
  // installed nails its working length, its largest pull-out force and the condition's
  // design length and force. With a report file, the condition's line and its nails.
  void AfterNeiBuSlipcalSheJi(const CFuHeTDQData& copy, int m, int n, float x, float y, float R, float K1, float K2, FILE* fp);
  // What the check of work condition n leaves: each nail's largest pull-out force, the
  // condition's check lengths and forces, and the circle (shifted by dx, dy) and both
  // factors in the check record. With a report file, the circle block and its slices.
  void AfterNeiBuSlipcalYanSuan(const CFuHeTDQData& copy, int m, int n, float dx, float dy, float x0, float y0, float R, float K1, float K2,
                                FILE* fp);
  // The overall stability's target for work condition n: 1.0 before the first condition,
  // else the wall's factor whatever the code, the importance or the stage.
  float Get_k_NeiBuSlipcalSheJi(int n) const override;
  // Designs work condition n: its nails grow on a copy until K1 reaches the target and K2
  // 1.0, by the automatic search of each pass, or on the circle of the condition without
  // its nails, pipes and anchors (_KOVA); the wall keeps what AfterNeiBuSlipcalSheJi takes.
  // 0 (refused, nothing kept) for a step or slice width that would not end; else 1.
  int NeiBuSlipcalSheJi(int n, FILE* fp, CBase_SGT* canvas) override;
  int NeiBuSlipcalSheJi_KOVA(int n, FILE* fp, CBase_SGT* canvas) override;
  // The whole-wall runs and the through points are the classic wall's; the conditions they
  // run are this wall's own.
  int NeiBuSlipcalSheJi(FILE* fp, CBase_SGT* canvas) override { return CTDQData::NeiBuSlipcalSheJi(fp, canvas); }
  int AddNeiBuSlipcalHuaHuPoint(CTDQData* copy, int n, CTiaoFenFa_Nailer* engine) override {
    return CTDQData::AddNeiBuSlipcalHuaHuPoint(copy, n, engine);
  }
  int NeiBuSlipcalYanSuan(FILE* fp, CBase_SGT* canvas) override { return CTDQData::NeiBuSlipcalYanSuan(fp, canvas); }
  // Checks work condition n by the wall's stability target (or on the circle of the
  // condition without its nails, pipes and anchors, _KOVA); with a canvas the condition's
  // picture is drawn on it. The wall keeps what AfterNeiBuSlipcalYanSuan takes; 0 as above.
  int NeiBuSlipcalYanSuan(int n, CBase_SGT* canvas, FILE* fp) override;
  int NeiBuSlipcalYanSuan_KOVA(int n, CBase_SGT* canvas, FILE* fp) override;
  // The critical circle of the designed wall by the automatic search, one line of condition,
  // both factors and the circle; nothing is kept. 1.
  int NeiBuSlipcalSheJiYanSuan(int n, FILE* fp) const override;
  // K2 of the circle on the engine built on `copy`: the copy's reduction factors are 1.0,
  // 0.5, 0 and 0 for the evaluation and are given back afterwards.
  float Get_K_535(CFuHeTDQData* copy, CTiaoFenFa_Nailer* engine, float x0, float y0, float R);
  // The design and the check tables of the first `count` work conditions, from the records
  // the runs kept; -1 without a file or for a negative count.
  int OutNeiBuSlipcalSheJiResult(int count, FILE* fp) const override;
  int OutNeiBuSlipcalYanSuanResult(int count, FILE* fp) const override;
  // K1 = R / N and K2 = Rd / N / γ0 / γF; 999 for both when the action is below 0.01 kN.
  int CalAQXS_KangBaLa(float R, float Rd, float N, float& K1, float& K2) const override;

  int m_nZhiHuXingShi = 0, m_nAnQuanDengJi = 0;
  int m_bJSWM = 0;
  float m_fJSWMLength = 15.0f, m_fJSWMB = 0.65f, m_fJSWMTau = 250.0f;
  int m_bWXZ = 0;
  float m_fWXZLength = 15.0f, m_fWXZD = 120.0f, m_fWXZSpace = 1.0f, m_fWXZTau = 1.0f, m_fWXZArea = 11309.733f;
  CGangGuan m_GangGuan[50];
  float m_fEta[4] = {1.0f, 0.5f, 0.3f, 0.1f};
  int m_bCheck[4] = {0, 0, 0, 0};
  float m_fKb = 1.5f, m_fKwl = 1.35f, m_fDs = 10.0f, m_fE0 = 0.8f, m_fKw2 = 1.1f, m_fSpare22 = 20.0f;
  float m_fHc = 2.0f, m_fPw = 30.0f;
  int m_nSpare25 = 0;
  float m_fLd = 0, m_fKZhengTi = 1.3f, m_fSpare28 = 0.9f, m_fPsi = 1.0f;
  float m_fJSWMDist = 0, m_fWXZDist = 0, m_fJSWMTop = 0, m_fWXZTop = 0;
  int m_bDetailCZL = 0, m_nKLDrawOption = 1;
  // What the pull-out reckoned of each slope step of each work condition's dug face:
  // Ka, Ea (kN/m), φ (rad), pm (kPa), h (m), γ (kN/m3), for the result set to take.
  static constexpr int kSlopeStepConditions = 100, kSlopeSteps = 10;
  float m_fPoXianTYL[kSlopeStepConditions][kSlopeSteps][6] = {};
  // The simplified whole-wall pressure diagram: depths below the top, two columns nothing
  // reads, the values from above and from below.
  int m_nTYLNum = 4;
  float m_fTYLDepth[100] = {}, m_fTYLSpare1[100] = {}, m_fTYLSpare2[100] = {}, m_fTYLAbove[100] = {}, m_fTYLBelow[100] = {};
};

}  // namespace nalc
