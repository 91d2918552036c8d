// Reinforcement chosen so that the crack width stays below a limit: bar
// diameters and spacings of a slab, the enlargement factor of the computed
// areas of a beam or column section, or the smallest steel area per bar
// diameter of any other member.
#pragma once

#include "calcore/CrossRecords.h"
#include "calcore/LieFen.h"
#include "calcore/LiangJM.h"
#include "calcore/ZhuJM.h"
#include "calcore/ZhuJMJiSuan.h"
#include "codebook/gangjin.h"
#include "mfc/collections.h"

// Results of LieFengPeiJin and its four searches: 1 the given reinforcement
// meets the limit; 2 reinforcement meeting it was found and applied; 0 the
// limit is not met and no search was made (or, for another member, the
// per-diameter results are in the lists); -1 the search failed; -2 the member
// kind does not fit.
class CJiSuan_LieFengPeiJin {
 public:
  CJiSuan_LieFengPeiJin();
  virtual ~CJiSuan_LieFengPeiJin();

  int LieFengPeiJin();
  int LieFengPeiJin_Liang();
  int LieFengPeiJin_Ban();
  int LieFengPeiJin_Zhu();
  int LieFengPeiJin_Other();

  int SetLieFengPeiJin_Other(float N, float M, int loadKind, const cross_lf& record, int barKind);
  int GetLieFengPeiJin_Other(int diameter, float& area, float& width);

  int m_bDesign;             // 0 only checks, nonzero also searches
  int m_nMemberKind;         // 0 beam, 1 slab, 2 column, 3 other
  float m_fTolerance;        // bisection width at which the beam and column searches stop
  CLiangJMData* m_pLiangData;
  CZhuJMData* m_pZhuData;
  float m_fH;
  float m_fB;
  float m_fC;
  int m_nConcrete;
  float m_fL0;
  float m_fAs;               // a_s
  float m_fAsC;              // a_s'
  int m_bCrane;
  int m_bRepeated;
  float m_fN;
  float m_fM;
  int m_nLoadKind;
  int m_nBarKind;
  char m_szTrial[52];        // the slab's starting bars
  float m_fWLim;
  float m_fAreq;             // the slab's area from the strength design, mm2/m
  int m_nDMin;
  int m_nDMax;
  int m_nSMin;
  int m_nSMax;
  float m_fAmax;             // negative: derived by the calculation
  float m_fW;                // computed crack width
  float m_fArea;             // area of the current designation
  char m_szResult[52];
  CLiangJMResult* m_pLiangResult;
  CZhuJMResult* m_pZhuResult;
  CJsLieFen m_LieFen;
  CGangJin m_GangJin;
  cross_lf m_Cross;
  int m_nBarGrade;
  CArray<int, int> m_aDiam;
  CArray<float, float> m_aArea;
  CArray<float, float> m_aW;

  // The diameter `step` places away from `diameter` in the grade's list; 0 when
  // there is none.
  int Change_GJDiam(int diameter, int barGrade, int step);
  // Bar spacing (mm, a multiple of 10) that gives area A with bars of diameter d.
  static int SpacingForArea(float A, int d);

 private:
  void prepare_slab();
  // Checks the designation as it stands; true when it meets the limit.
  bool check_slab();
  void set_bars(int d, int spacing);
  bool check_passes(float w) const;
  int search_factor(bool column);
};

// The section calculators the beam and column searches create. Other
// deliverables compile the class above themselves, so its virtual table stays
// the destructor alone: a program with its own section design installs its
// makers here instead (null restores the library's).
using LiangJiSuanMaker = CLiangJMJiSuan* (*)();
using ZhuJiSuanMaker = CZhuJMJiSuan* (*)();
void SetLieFengPeiJinMakers(LiangJiSuanMaker beam, ZhuJiSuanMaker column);
