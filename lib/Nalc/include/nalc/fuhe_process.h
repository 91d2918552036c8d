// The design and check run of a composite soil-nail wall, its result set and the
// sections of its calculation book.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/jsresultbase.h"
#include "drawkit3d/rtf.h"
#include "nalc/fuhe_calc.h"

namespace nalc {

// Whether the run reached a work condition's overall stability: a detailed run may stop
// before the last condition, and a condition it left has no result to draw or report.
struct CFuHeGKRes {
  bool stabDone = false;
};

// Earth pressure of one slope step, as its trapezoid has it: ka, Ea (kN/m), pm (kPa),
// the step's height H (m), γ (kN/m3) and φ (rad). A step below 0.00001 m high is a berm.
struct CFuHeTYLRes {
  float ka = 0, ea = 0, pm = 0, h = 0, gama = 0, fai = 0;
};
// Pull-out of one nail or anchor in one work condition; the layer arrays are indexed by
// the soil layer, from the first crossed beyond the rupture surface for count layers.
struct CFuHeJBKLRes {
  static constexpr int kLayers = 50;
  float length = 0, maxLength = 0;
  int worst = 1, first = 0, count = 2;
  float qsk[kLayers] = {}, diameter[kLayers] = {}, lmi[kLayers] = {}, Ri[kLayers] = {};  // kPa, mm, m, kN
  // R: the resistance (a design's: the resistance the nail must give); Rs the steel's;
  // Ra the anchor's anchorage times ψ, or a checked nail's acceptance force; Tjk the tension.
  float R = 0, Rs = 0, Ra = 0, Tjk = 0, alpha = 0;
  float pm = 0, pq = 0, pa = 0, p = 0, sx = 0, sy = 0, zeta = 1.0f;
};
// Overall stability of one work condition: the circle, the resistance ratios Ks0..Ks4
// (soil, nails, anchors, curtain, piles), the forces (kN/m), both factors, and the nails
// with their designed lengths (the count kept as a float, as the record has it).
struct CFuHeZTWDRes {
  static constexpr int kNails = 50;
  float cx = 0, cy = 0, r = 0;
  float Ks[5] = {};
  float Ptu = 0, Ttu = 0, Ttd = 0, Tmg = 0, Twm = 0, Twz = 0;
  float K1 = 0, K2 = 0;
  float nails = 2.0f;
  float lengths[kNails] = {};
};
// Everything one work condition leaves: its depth and mean soil, its slope steps, the
// pull-out of the nails and anchors installed at it and its overall stability.
struct CFuHeGongKuangRes {
  static constexpr int kSteps = 10, kNails = 50, kAnchors = 50;
  // Handed the wall by the book section that writes this condition.
  mutable const CFuHeTDQData* m_pData = nullptr;
  float digDepth = 0, fai = 0, gama = 0;
  int slopeNum = 0;
  CFuHeTYLRes slopes[kSteps];
  int nailNum = 0;
  CFuHeJBKLRes nails[kNails];
  int anchorNum = 0;
  CFuHeJBKLRes anchors[kAnchors];
  CFuHeZTWDRes stab;
};

// The records of every work condition, [n - 1]. Close to 9 MB: they live on the heap and
// are copied record by record, never through a temporary of the whole.
class CFuHeGongKuangSet {
 public:
  static constexpr int kMax = 100;
  CFuHeGongKuangSet() : m_p(new CFuHeGongKuangRes[kMax]) {}
  CFuHeGongKuangSet(const CFuHeGongKuangSet& o) : CFuHeGongKuangSet() { *this = o; }
  CFuHeGongKuangSet& operator=(const CFuHeGongKuangSet& o) {
    if (this != &o)
      for (int i = 0; i < kMax; ++i) m_p[i] = o.m_p[i];
    return *this;
  }
  CFuHeGongKuangRes& operator[](int i) { return m_p[i]; }
  const CFuHeGongKuangRes& operator[](int i) const { return m_p[i]; }

 private:
  std::unique_ptr<CFuHeGongKuangRes[]> m_p;
};

class CFuHeTDQResult : public CJsResultBase {
 public:
  CFuHeTDQResult() = default;
  CFuHeTDQResult(const CFuHeTDQResult&) = default;
  CFuHeTDQResult& operator=(const CFuHeTDQResult&) = default;
  ~CFuHeTDQResult() = default;
  static constexpr int kMaxNails = 50;
  CFuHeGongKuangSet m_GongKuang;
  int m_nGK = 0, m_nGKStab = 0, m_nNailer = 0;
  std::vector<CFuHeGKRes> m_GK;  // [k - 1], as many as the larger count
  CFuHeAreaRes m_Area[kMaxNails];  // [nail - 1], the first m_nNailer in use
  CFuHeKLQRes m_KLQ;
  CFuHeKSLRes m_KSL;
  CFuHeKTYRes m_KTY;
  const CFuHeTDQData* m_pData = nullptr;
  int bModified() override { return 0; }
  // Results are not kept: the file holds only its identifier line. 0 when it cannot be written.
  int SaveData(const char* path) const;
  // 1 when the file is a result file of this kind (its identifier line); nothing else is read.
  int LoadData(const char* path);
  int SaveData(char* path) override { return SaveData(static_cast<const char*>(path)); }
  int LoadData(char* path) override { return LoadData(static_cast<const char*>(path)); }
  // The body of the file: nothing is kept after the identifier, so these only vouch for the stream.
  int SaveData(FILE* fp) const { return fp ? 1 : 0; }
  int LoadData(FILE* fp) { return fp ? 1 : 0; }

  // The bearing-capacity process of every stage: the slope steps' pressures and each nail's bond.
  int Out_Rtf_CZL_GC(CRTF* r, int design, const CString& prefix) const;
  int Out_Rtf_CZL_JG(CRTF* r, int design, const CString& prefix) const;
  int Out_Rtf_ZTWD_One(CRTF* r, int design, int k, const CString& prefix) const;
  // The stability of every stage, each under its heading chapter.section.stage with its picture.
  int Out_Rtf_ZTWD_New(CRTF* r, int design, int chapter, int section, const CString& prefix) const;
  // The same results as one table with the intermediate forces.
  int Out_Rtf_ZTWD(CRTF* r, int design, const CString& prefix) const;
  // The stability picture of every solved stage, one file each in the work folder.
  int Out_Rtf_ResultTu() const;
  // Name of stage i's (0-based) picture, after the item's file name (none yet: the bare suffix).
  CString StageDrawingName(int i) const;
  int Out_Rtf_Area(CRTF* r, int design, const CString& prefix) const;
  int Out_Rtf_RYS(CRTF* r, int design, const CString& prefix) const;
  int Out_Rtf_KLQ(CRTF* r, const CString& prefix) const;
  int Out_Rtf_KSL(CRTF* r, const CString& prefix) const;
  int Out_Rtf_KTY(CRTF* r, const CString& prefix) const;
};

// The wizard of a run: confirms the items (and may change them) or cancels (false).
class FuHeWizard {
 public:
  virtual ~FuHeWizard() = default;
  virtual bool Design(CFuHeTDQData&) { return true; }
  virtual bool Check(CFuHeTDQData&) { return true; }
  // The progress of an automatic run: the step's text, its bar and the overall bar (0..100).
  virtual void Progress(const char* /*step*/, int /*stepBar*/, int /*overall*/) {}
  // A detailed design shows the chosen steel for the engineer to change.
  virtual void SelectBars(CFuHeTDQData&, CFuHeTDQResult*) {}
  // A detailed run walks the engineer through the work conditions of a step before
  // the step is run in full; a check may change the lengths on the way.
  virtual void LocalSteps(CFuHeTDQData&, bool /*design*/) {}
  // Returns the last work condition the engineer reached; a check reports the stability of
  // those conditions only (the engineer may leave before the last). What a design's steps
  // designed stays in the wall, which the run then reports. Without dialogs every condition
  // is designed in turn; -1 when a design was refused.
  virtual int StabilitySteps(CFuHeTDQData& w, bool design);
  // Where the detailed stability design starts: the engineer's choice of initial lengths,
  // written into the nails' working lengths; false when the design is skipped.
  virtual bool InitialLengths(CFuHeTDQData&) { return true; }
};

class CFuHeTDQ_JiSuan {
 public:
  CFuHeTDQ_JiSuan(CFuHeTDQData* data, CRTF* report, CFuHeTDQResult* result, FuHeWizard* wizard = nullptr)
      : m_pData(data), m_pRtf(report), m_pResult(result), m_pWizard(wizard) {}
  // 0 without data or result set, on invalid data or a cancelled wizard; else 1.
  int JiSuan();
  int SheJi();
  int YanSuan();
  // The check's two modes after the wizard: every selected item in turn with the progress
  // shown, or walked through the step dialogs first.
  int YanSuan_Auto();
  int YanSuan_Detail();
  // The local pull-out of the given nails, condition by condition, into the result set.
  int JBKangLaYanSuan();
  // Writes the book's result sections into the report writer (when there is one).
  int WriteBook();
  // The item checks the wizard selected, heave, seepage and uplift in this order, each into
  // its record of the result set; a run without a result set keeps nothing.
  int YanSuan_FHTDQ_Item();
  int YanSuanLongQi();
  // The local surcharges and the slope steps as equivalent loads on the heave plane D deep.
  float CalChaoZai(double D);
  float CalLongQi_FangPo(float* g);
  int YanSuanPorflow();
  int YanSuanTuYong();
  int YanSuanWeiYi() { return 1; }  // the composite wall reports no displacement

 private:
  // The local pull-out of condition k, from the records of the object it was reckoned on.
  void CopyLocal(const CFuHeTDQData& reckoned, int k);
  void CopySlopeSteps(const CFuHeTDQData& reckoned, int k);
  // The stability record of condition k as the result set keeps it (a design also keeps the lengths).
  void CopyStability(int k, bool design);
  // The stability check of conditions 1 … n into the result set and its drawing; `after`
  // follows each condition.
  int StabilityCheck(int n, const std::function<void(int)>& after);
  // The section areas of the given nails with their acceptance pull-out forces.
  void AreaCheck();
  CFuHeTDQData* m_pData;
  CRTF* m_pRtf;
  CFuHeTDQResult* m_pResult;
  FuHeWizard* m_pWizard;
};

// The stability picture of stage n (1-based): the stage, the reinforcement installed by
// then, its slip circle with its centre and radius. Drawing units are mm of the wall.
void DrawFuHeStabilityStage(CBase_SGT& d, const CFuHeTDQResult& r, int n);
// The local pull-out pictures of every stage on a grid of cells, each with its
// rupture line, the labelled nails and anchors and (by the wall's option) the slope
// steps' earth-pressure diagrams.
void Draw_JBKL(CBase_SGT& d, const CFuHeTDQResult& r);
int Draw_JBKL(const CFuHeTDQResult& r, const char* path);
// The calculation sketch of the composite wall: the soil-nail wall with its face layer,
// curtain, micro-piles (with their dimensions and plan mark) and walings.
void Draw_FuHeJianTu(CBase_SGT& d, CFuHeTDQData& w);
int Draw_FuHeJianTu(CFuHeTDQData& w, const char* path);
// The face layer 0.1 m thick along the slope, returned over the ground behind the crest;
// 0 without canvas.
int Draw_MianCeng(CBase_SGT* d, const CTDQData& w);
// The face layer t thick (m) on the slope segments, down to the pit floor and back over
// the crest; 0 without a canvas or a thickness.
int Draw_MianCeng(CBase_SGT* d, const CTDQData& w, double t);
// Inclination (degrees) of the slope segment holding anchor i's head; the lowest
// segment for a head below the toe.
float GetPo_Angle(const CTDQData& w, int i);
// Three piles of the row in plan at (x, y) downwards, radius r, `spacing` (m) apart, in
// `colour`, their spacing dimensioned at the annotation scale; 0 without a canvas.
int Draw_BiaoChi_WXZ(CBase_SGT* d, const CFuHeTDQData& w, float x, float y, float r, float spacing, int colour, float annotationScale);
// The cut-off curtain and the micro-pile row on the sketch; 0 without a canvas.
int Draw_JSWM_WXZ(CBase_SGT* d, const CFuHeTDQData& w);
// The anchors' walings on a face layer t thick (m); 0 without a canvas.
int Draw_WeiLin(CBase_SGT* d, const CTDQData& w, float t);
// The segment moved by `dist` along its left normal (towards the pit for a face running
// up); false, the outputs untouched, for a segment of no length.
bool OffsetSegment(double x1, double y1, double x2, double y2, double dist, double& ox1, double& oy1, double& ox2, double& oy2);
// Four lines (x, y) → (x − w, y) → (x − w, y − h) → (x, y − h) → (x, y) of line width e;
// 0 without canvas.
int Draw_Rect(CBase_SGT* d, float x, float y, float w, float h, float e);
// A dashed line from P1 to P2 of polylines `width` wide, at least two dashes, the last
// ending at P2. Returns 0.
int dxf_dash_pline(CBase_SGT* d, float x1, float y1, float x2, float y2, float dash, float gap, float width);
// The empty frame of an earth-pressure diagram with its lower-left corner at (x, y): 0.6
// of the pit depth wide and the depth high, dashed quarter lines and the axis captions;
// 0 without canvas.
int Draw_TuYaLi_Base(CBase_SGT* d, const CTDQData& w, float x, float y);

}  // namespace nalc
