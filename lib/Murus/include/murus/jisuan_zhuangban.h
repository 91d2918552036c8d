// The pile-plate wall's calculation: the earth and water pressure on the exposed
// height behind one pile spacing, carried by the pile as a beam on elastic
// supports below the excavation level.
#pragma once

#include <cstdio>
#include <vector>

#include "mfc/cstring.h"
#include "murmsh/Hpz.h"
#include "murmsh/ShuJu.h"
#include "murus/jisuan.h"

class CDTQ_ZhuangBan;
class PJ_BEAM_GX;

// The points of a calculated pile model from its top down, in the book's signs: depth (m), moment
// (kN·m, positive with the retained side in tension), shear (kN), displacement (mm, positive
// toward the excavation), the soil's reaction in front (kPa, positive pushing back; none above
// the excavation level) and the lateral capacity just above each point (kPa); each point's moment
// and shear from the element above and from the element below, and the capacity just below it,
// for the force diagrams.
struct CPilePoints {
  explicit CPilePoints(const HPZ_ZM& h);
  std::vector<float> z, M, V, U, P, R, Ma, Mb, Va, Vb, Rb;
};

class CDTQ_JiSuan_ZhuangBan : public CDTQ_JiSuan {
 public:
  // Every case into the book; 1 when every case ran, whatever the checks found, 0 at an input
  // this calculation refuses. The caller's model is kept; the edition of the bars is
  // left as the standard set it.
  int JiSuan(CDTQ_ZhuangBan* m);
  int JiSuan_OneZuhe(int c, int unused);
  int YanSuan(int c, int noStability);
  int Cal_TuYaLi(int c, float unused, CDTQ_ZhuangBan* m);
  // The pile of the current case on its elastic supports; 0 when the pile model refuses it.
  int NeiLi_JiSuan(CDTQ_ZhuangBan* m);
  // The backfill behind the pile of the calculated item from its top down to the excavation
  // level, into soil (the caller's); 0 when its layers cannot be held.
  int Create_soil_date_Back(soil_date_xy* soil);
  // The summary, the point table and, where the code checks it, the lateral bearing
  // capacity of the embedded part with its verdicts.
  void Write_NeiLi(CLiMian_ZQSNTShuJu* pData);
  // The pile's bars and stirrups at every point, into the book.
  int PeiJin_JiSuan(CDTQ_ZhuangBan* m);
  // The plates of each type spanning between the piles under the pressure at their lower edge,
  // into the book.
  int Ban_JiSuan(CDTQ_ZhuangBan* m);
  // A beam design's first two over-limit messages, into the rich-text book only.
  void Out_CJXX(PJ_BEAM_GX* pBeam);
  // The thrust's figures in row nRow of the current drawing with the row's caption; 0 without a
  // drawing.
  int Draw_TuYaLi_Tu(CDTQ_ZhuangBan* m, int nRow, const char* szTitle);
  // The pile's moment, shear, displacement and soil reaction in row nRow of the current drawing;
  // 0 without a drawing.
  int Draw_NeiLi(CDTQ_ZhuangBan* m, int nRow, const char* szTitle);
  // The soil reaction (p1, p2) with the lateral capacity (r1, r2) over the depths z, which it
  // turns into levels in place; 0 without a drawing.
  static int Draw_NeiLi_QuXian2(CBase_SGT* pSGT, float x, float y, int n, float* z, float* p1, float* p2, float* r1,
                                float* r2, const char* szLabel);

  CPile_ShuJu m_PileShuJu;
  HPZ_ZM m_HPZ;
  CDTQ_ZhuangBan* m_pZhuangBan = nullptr;  // the run's own copy

  // The thrust of the case is the core's m_fEa, m_fEx, m_fEy, m_fZy; its pile's points are
  // m_HPZ's.
  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
};
