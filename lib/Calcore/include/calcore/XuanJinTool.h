// The bar-selection tool's searches: layouts of standard bar diameters whose
// area lies in a tolerance window around a required area and that obey the
// spacing rules, for one row of longitudinal beam bars, for stirrups and for
// slab bars, and the areas of given bar combinations. Areas in mm2 (mm2/m
// for stirrups and slab bars), lengths in mm.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Standard bar diameters of the design tools, ascending.
inline constexpr int kToolDiameters[15] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
// A diameter brought onto the standard list: <= 5 gives 6, >= 51 gives 50,
// another value the next standard diameter not below it.
int ToStandardDiameter(int d);

struct CXuanJinRes {
  char m_szText[52] = {};
  float m_fArea = 0;   // area of the candidate
  float m_fError = 0;  // (area - A) / A
  void Clear() { *this = CXuanJinRes(); }
  void SetText(const char* text);
};

class CXuanJinToolData {
 public:
  int m_nKind = 4;  // pages shown: 0 longitudinal, 1 stirrups, 2 slab bars, 3 combinations, 4 all
  int m_nPage = 0;  // kind of the page that last searched
  float m_fArea = 800;
  int m_nD1 = 14;
  int m_nD2 = 18;
  int m_nDMode = 1;  // 0 only d1 and d2; 1 every standard diameter between them
  int m_nWidth = 350;
  int m_nMinGap = 30;
  int m_nCover = 25;
  int m_bOddOdd = 0;
  float m_fUpTol = 20;   // percent
  float m_fDownTol = 0;  // percent, may be negative
  CArray<CXuanJinRes, const CXuanJinRes&> m_arrRes;
  CXuanJinRes m_resSel;
  CArray<int, int> m_arrD;
  int m_nLegs = 2;
  int m_nMaxSpacing = 300;
  int m_nZuHeKinds = 2;
  int m_nZuHeCount[5] = {2, 2, 2, 2, 2};
  int m_nZuHeD[5] = {14, 18, 14, 14, 14};
  int m_nBanKinds = 1;
  int m_nBanSpacing = 200;
  int m_nBanD[2] = {8, 10};

  CXuanJinToolData() = default;
  CXuanJinToolData(const CXuanJinToolData&) = default;
  // Copies every field, the candidates and the diameter set; 1.
  int operator=(const CXuanJinToolData& o);

  // Each empties the candidate list first; 1 (XuanBanJin: 0 when only d1
  // and d2 are asked for and none fits).
  int XuanZongJin();
  int XuanGuJin();
  int XuanBanJin();
  int ZongJinOneD(int d, float Amin, float Amax);
  int ZongJinTwoD(int dS, int dL, float Amin, float Amax);
  int GuJinOneD(int d, float Amin, float Amax);
  int BanJinTwoD(int dS, int dL, float Amin, float Amax);

  // The combination page's two texts.
  CString ZuHeText() const;
  CString ZuHeBanText() const;

  // The list line of a candidate ("在给定的条件下找不到合适的配筋!" stands for an empty list).
  static CString ListLine(const CXuanJinRes& r);

 private:
  void BuildDiameters();
  void Window(float& Amin, float& Amax) const;
  void Append(const char* text, float area);
  int m_nSearchLegs = 0;  // legs of the running stirrup-like search
};

inline constexpr const char* kNoCandidate = "在给定的条件下找不到合适的配筋!";

class CBase_SGT;
// The explanatory picture of a page, drawn (lines and circles, no text) onto an
// empty canvas: kind 0 a beam section with a row of bars and the widths D, a1
// and c marked; 2 a slab strip with a row of bars; 1 a rectangular stirrup with
// `legs` legs. 1 drawn; 0 (nothing drawn) for another kind or a leg count
// outside 1 .. 5.
int DrawXuanJinSketch(CBase_SGT& canvas, int kind, int legs);
