// Result diagrams of the anchored building-slope wall calculation: per
// excavation stage the rock and soil pressure and the column's internal forces,
// the seismic force on the column and the envelopes. The calculation fills the
// result view and owns the result canvas; these drawings read only the view.
#pragma once

#include <functional>
#include <vector>

class CBase_SGT;
class CJPDTQ_MaoGan_Base;

// What one staged load case left: nodes from the top down, heights in m
// (negative downward; for the static methods depths, positive downward).
struct JP_StageResult {
  std::vector<float> h;
  std::vector<float> p1, p2, q1, q2;  // pressures (kPa)
  std::vector<float> M1, M2, V1, V2;  // element-end moments (kN·m) and shears (kN) at each node
  std::vector<float> u1, u2;          // element-end displacements (m), elastic methods
  std::vector<float> r;               // soil reaction (kPa), elastic support method
};

// One envelope entry: a height, four shears and four moments.
struct JP_EnvelopeRow {
  float h = 0;
  float V[4] = {}, M[4] = {};
};

class CJP_MaoGanResultTu {
 public:
  CBase_SGT* m_pSGT = nullptr;              // result canvas; null: no drawings
  std::vector<JP_StageResult> m_Stage;      // by staged load case
  std::vector<std::vector<JP_EnvelopeRow>> m_BaoLuo;  // by load combination
  int m_bDiZhen = 0;                        // the current combination includes the seismic action
  std::function<float(float)> m_SigmaZ;     // horizontal seismic force at a height (m) on the column (kPa)

  // Pressure diagram of staged case k in its stage column; 0 without the canvas or the case.
  int Draw_TuYaLi_Tu(CJPDTQ_MaoGan_Base* wall, int combination, int k, const char* title);
  // Moment, shear (and for the elastic methods displacement and soil reaction) of case k with the caption.
  int Draw_NeiLi(CJPDTQ_MaoGan_Base* wall, int combination, int k, const char* title);
  int Draw_DiZhenLi_Tu(CBase_SGT* c, CJPDTQ_MaoGan_Base* wall, int combination, float x, float y);
  int Draw_NeiLi_BaoLuo(CJPDTQ_MaoGan_Base* wall, int combination, const char* title);
  // One diagram of two series over n heights, range symmetric about zero plus a tenth.
  static int Draw_NeiLi_QuXian(CBase_SGT* c, float x, float y, int n, const float* h, const float* a, const float* b,
                               const char* title);
  // Two pairs of series; the second pair in colour 1.
  static int Draw_NeiLi_QuXian2(CBase_SGT* c, float x, float y, int n, const float* h, const float* a, const float* b,
                                const float* cc, const float* d, const char* title);
  // Symmetric value range of the series (at least -1..1 when `unit`), widened by a tenth.
  static void Range(std::initializer_list<const std::vector<float>*> series, bool unit, float& lo, float& hi);
};
