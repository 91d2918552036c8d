// Section checks of retaining-wall members: tension bars for a bending moment,
// stirrups for a shear force, and the crack width under a service moment with
// the tension bars that keep it within an allowed width.
//
// Calling order on one object (later checks reuse what the bending check left):
//   Set_Data(kind, ..., M, 0, ...)  [set m_fAlfa]  JiSuan_Wan()
//   Set_Data(kind, ..., 0, V, ...)                 JiSuan_Jian()
//   Set_Data(kind, ..., Mk, 0, ...)                JiSuan_LieFeng()
// Section sizes in m, a_s and bar diameter in mm, forces kN and kN*m, areas mm2.
// Code kinds: 0 and 1 national building code (edition by G_guifan), 3 hydraulic
// (edition by G_guifan, the same routines), 2 and 4 highway 2004.
//
// Each check returns 1 when it ran and its result stands; 0 for an unknown
// code kind (nothing changes), a section that cannot carry the force, or a
// crack search that could not reach the allowed width.
//
// Other deliverables reach the members directly: keep their order and types.
#pragma once

#include <cstdio>

#include "drawkit3d/varstore.h"

// Steps of 10 mm2 the crack searches make at most.
constexpr int kWallCrackStepsNational = 1000;
constexpr int kWallCrackSteps2004 = 10000;

class DTQ_PJ {
 public:
  DTQ_PJ();
  DTQ_PJ(const DTQ_PJ&) = default;
  DTQ_PJ& operator=(const DTQ_PJ&) = default;
  ~DTQ_PJ() = default;

  FILE* m_fp;  // text report; null for none
  CVarStore m_vsWan;
  CVarStore m_vsJian;
  CVarStore m_vsLieFeng;
  int m_nGuiFan;
  int m_nHNT;     // concrete grade index: C = 5 index + 15
  int m_nGangJin;
  float m_fB, m_fH;  // m
  float m_fAlfa;     // inclination of the tension bars, rad
  float m_fAs;       // a_s, mm
  float m_fM, m_fV;  // kN*m, kN
  float m_fD;        // bar diameter, mm
  float m_fEs, m_fFyk, m_fRou;
  float m_fGama0;
  int m_bBan;
  int m_nKangZhen;
  float m_fAsWan;  // mm2
  float m_fAsXie;  // mm2, A_s / cos(alpha) or the crack-controlled bars
  float m_fAv;     // national: mm2/m; highway: mm2/mm
  float m_fW;      // mm
  float m_fWLimit; // mm; negative: no limit
  int m_nJianZhuangTai;

  int Set_Data(int kind, int concrete, int bar, float b, float h, float M, float V, float as, float factor);
  int JiSuan_Wan();
  int JiSuan_Jian();
  int JiSuan_LieFeng();

  int JiSuan_Wan_GuoBiao();
  int JiSuan_Wan_Aquavern();
  int JiSuan_Wan_GongLu();
  int JiSuan_Wan_GongLu2004();
  int JiSuan_Jian_GuoBiao();
  int JiSuan_Jian_Aquavern();
  int JiSuan_Jian_GongLu();
  int JiSuan_Jian_GongLu2004();
  int JiSuan_LieFeng_GuoBiao();
  int JiSuan_LieFeng_Aquavern();
  int JiSuan_LieFeng_GongLu();
  int JiSuan_LieFeng_GongLu2004();
};

class DTQ_PJ_I {
 public:
  DTQ_PJ_I();
  DTQ_PJ_I(const DTQ_PJ_I&) = default;
  DTQ_PJ_I& operator=(const DTQ_PJ_I&) = default;
  ~DTQ_PJ_I() = default;

  FILE* m_fp;
  CVarStore m_vsWan;
  CVarStore m_vsJian;
  CVarStore m_vsLieFeng;
  int m_nGuiFan;
  int m_nHNT;
  int m_nGangJin;
  float m_fB, m_fH;  // web width, total height, m
  float m_fAlfa;
  float m_fBf, m_fHf;  // compression flange, m
  float m_fAs;
  float m_fM, m_fV;
  float m_fD;
  float m_fEs, m_fFyk, m_fAsWan, m_fAsXie, m_fRou, m_fAv, m_fW;
  float m_fWLimit;
  float m_fGama0;
  int m_nKangZhen;

  int Set_Data(int kind, int concrete, int bar, float b, float h, float bf, float hf, float M, float V, float as,
               float factor);
  int JiSuan_Wan();
  int JiSuan_Jian();
  int JiSuan_LieFeng();

  int JiSuan_Wan_GuoBiao();
  int JiSuan_Wan_Aquavern();
  int JiSuan_Wan_GongLu();
  int JiSuan_Wan_GongLu2004();
  int JiSuan_Jian_GuoBiao();
  int JiSuan_Jian_Aquavern();
  int JiSuan_Jian_GongLu();
  int JiSuan_Jian_GongLu2004();
  int JiSuan_LieFeng_GuoBiao();
  int JiSuan_LieFeng_Aquavern();
  int JiSuan_LieFeng_GongLu();
  int JiSuan_LieFeng_GongLu2004();
};
