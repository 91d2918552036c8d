// The loads of a lining section and the way one combination factors them.
//
// Rock pressures are kN per metre of lining, heads m, grouting pressures kPa,
// unit weights kN/m3. Load kinds index the combination's rows.
#pragma once

#include <cstdio>
#include <string>

#include "item/RockPressureEstimate.h"

enum LiningLoadKind {
  kLoadSelfWeight = 0,   // 衬砌自重
  kLoadTopRock = 1,      // 顶岩压力
  kLoadBottomRock = 2,   // 底岩压力
  kLoadSideRock = 3,     // 侧岩压力
  kLoadInnerWater = 4,   // 内水压力
  kLoadOuterWater = 5,   // 外水压力
  kLoadCrownGrout = 6,   // 顶部灌浆压力
  kLoadOtherGrout = 7,   // 其余灌浆压力
  kLoadSeismic = 8,      // 地震作用力
  kLoadKindCount = 10
};

const char* LiningLoadKindName(int kind);

class CBase_SGT;
struct CFRect;

struct CLiningLoads {
  int m_bSymmetric = 1;
  float m_fBottomSide = 0, m_fBottomMid = 0, m_fBottomRight = 0;
  float m_fSideUpper = 0, m_fSideLower = 0, m_fRightUpper = 0, m_fRightLower = 0;
  float m_fTopSide = 70, m_fTopMid = 70, m_fTopRight = 70;
  // The estimate's inputs and last results go with the loads they feed, but
  // never into the item file: a read leaves them, a fresh item resets them.
  CRockPressureEstimate m_RockEstimate;
  float m_fInnerHead = 6, m_fOuterHead = 0, m_fBeta = 0.4f;
  float m_fOtherGrout = 0, m_fCrownGrout = 20, m_fGroutAngle = 60, m_fRoofGroutStart = 0;
  int m_bSelfWeight = 1;
  float m_fUnitWeight = 24;

  // Whether the loads are symmetric about both axes of a doubly symmetric
  // section; archedCrown 1 compares the crown grouting range with angle
  // (degrees), 0 the roof-slab grouting start with zero.
  bool IsSymmetric(int archedCrown, float angle) const;

  // The five stored lines; reading refuses (−1) a line that lacks a value and
  // leaves the record as it was.
  int WriteLines(FILE* fp) const;
  int ReadLines(FILE* fp);
  // The load echo of the book, the lines that apply to the section's kind;
  // −1 for a null stream.
  int WriteReport(FILE* fp, int openSection, int archedCrown, int noOtherGrouting) const;

  // The sketch's load figures, in section coordinates (x from the centre
  // line, y from the bottom) times the drawing scale s, with text height t and
  // k drawing units per kN/m of load. The canvas is left as it was.
  void DrawRockPressure(CBase_SGT& c, const CFRect& extent, int openSection, float leftHeight, float rightHeight,
                        float s, float t, float k) const;
  // A trapezoid of vertical pressure over a horizontal base line, split at
  // its middle; nothing when every value is negligible.
  static void DrawHorizontalLoad(CBase_SGT& c, float leftX, float rightX, float y, float halfWidth, float left,
                                 float middle, float right, float s, float t, float k, int downward);
  // A trapezoid of lateral pressure beside a vertical base line.
  static void DrawVerticalLoad(CBase_SGT& c, float x, float bottom, float top, float lower, float upper, float s,
                               float t, float k, int leftSide);
  // The inner and outer water levels and the datum, o the datum's offset
  // below the extent bottom.
  void DrawWaterPressure(CBase_SGT& c, const CFRect& extent, float o, float s, float t) const;
  static void DrawWaterLevelMark(CBase_SGT& c, float x, float y, float t, const char* text);
};

struct CLiningCombinationLoad {
  // Copied with the item; neither stored nor shown (the table names a row by
  // its kind).
  std::string m_strName = "荷载";
  int m_nKind = 0;
  int m_bInclude = 1;
  float m_fGamma = 1.0f;
  float m_fPsiC = 1.0f;
};

struct CLiningCombination {
  CLiningCombination();
  std::string m_strName = "荷载组合";
  int m_nNature = 0, m_nInnerLevel = 0, m_nOuterLevel = 0, m_nSpare = 0;
  float m_fPsi = 1.0f;
  CLiningCombinationLoad m_Loads[kLoadKindCount];

  // The factor of one load kind in a run of the given kind (0 design values,
  // 1 characteristic values, 2 quasi-permanent); NaN for an unknown run kind.
  double Factor(int loadKind, int calcKind) const;

  int WriteLines(FILE* fp) const;
  int ReadLines(FILE* fp);
  // The table of the combination's loads (the seismic row only with seismic
  // action): 1, or −1 for a null stream.
  int WriteLoadTable(FILE* fp, int seismic) const;
};
