// The longitudinal bars of one edge of a beam section: arrangement schemes
// (rows of one or two bar diameters) and the search that turns a required
// area into a short, ranked list of them. The column section design extends
// these records with its own placement rules.
#pragma once

#include "calcore/LiangJM.h"
#include "mfc/collections.h"

// One row of a scheme: one group of n1 bars of d1, or two groups.
struct CZongJin {
  int m_bTwoD = 0;
  int m_nD1 = 0;
  int m_nD2 = 0;
  int m_nNum1 = 0;
  int m_nNum2 = 0;
  float m_fAs = 0;
};

class CFangAn {
 public:
  CZongJin m_Pai1;     // row next to the face
  int m_bDuiCheng = 0;  // added rows take the parity of row 1's count
  int m_nPaiShu = 0;   // rows, 1 to 3
  int m_nGuZhi = 0;    // stirrup legs
  CZongJin m_Pai23[2];  // rows 2 and 3

  // Area of the rows the scheme has.
  float GetAsAll() const;
  // Bars of diameter d for `area`, rounded up when `up` is nonzero.
  static int GenShu(float area, int d, int up);
  // Fills row `index` (2 or 3) of a scheme of `rows` rows for `area`.
  int Deal23Pai(float area, int rows, int index);
};

class CBeamXuanJin {
 public:
  CBeamXuanJin() = default;

  // Edge searches: 1 schemes found, 0 none, -100 the bars do not go in three
  // rows (a fallback scheme of 50 mm bars is then in the list). `bottom` is 1
  // for the bottom edge.
  int XuanJinOneEdge(float area, float width, int legs, int bottom, int maxBars);
  int XuanJinOneEdgeExt(float area, float width, int legs, int bottom, int maxBars) {
    return XuanJinOneEdge(area, width, legs, bottom, maxBars);
  }

  // Rows needed for `area` at `rowCapacity` a row and row areas; 1, or -100
  // beyond two and a half rows.
  static int GetPai_As(float rowAreas[3], int& rows, float rowCapacity, float area);
  int Get23Pai(int rows, const float rowAreas[3], float area);
  int AddOneFangAn(const CFangAn& scheme, int maxBars);
  int AddOneFangAn1(float area, int index, int lowest, int highest, int bottom, int minNum, float width, int maxBars);
  int AddOneFangAn2(float area, int index1, int index2, int lowest, int highest, int bottom, int minNum, float width);
  // Orders by total area, keeps m_nMaxFangAn and puts the first economical
  // single-diameter scheme first; 0 for fewer than two schemes.
  int SortArray(CArray<CFangAn, const CFangAn&>& list, float area);
  int FindD(int d) const;
  static int GenShu(float area, int d, int up) { return CFangAn::GenShu(area, d, up); }
  float LiangKuan(float area, int d, float side, int bottom, int up) const;
  static float ZhiJin(float area, int n);
  // Smallest clear distance between bars of diameter d in a bottom or top row.
  static int JinJu(int d, int bottom);

  CLiangJMData m_Data;
  int m_nMaxFangAn = 10;
  CArray<int, int> m_arrD;
  float m_fBaoHu = 25;
  int m_nMaxInsert = 10;
  CArray<CFangAn, const CFangAn&>* m_pFangAn = nullptr;
  CArray<CFangAn, const CFangAn&> m_FangAn[4];
  int m_nMinNum = 1;
  int m_nShangD = 14;
  int m_nXiaD = 14;
  int m_bManyBars = 0;

 private:
  CArray<CFangAn, const CFangAn&>& List() { return m_pFangAn ? *m_pFangAn : m_FangAn[0]; }
  bool ThreeLegParity(int bottom) const;
};
