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
  // "3D20" or "2D20+1D18".
  CString GetString() const;
};

// Drawn sizes of the bars at a drawing scale: A a bar dot, B the stirrup
// offset, C the distance of the outer bar line from the face, D twice A.
void GetDrawGangJin(float& A, float& B, float& C, float& D, float scale);
// The scale a section is drawn at: its input's, 20 where none is set.
inline float DrawScaleOf(const CLiangJMData& d) { return d.m_fDrawScale > 0 ? d.m_fDrawScale : 20; }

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

  // Positions and diameters of every bar across the section for `legs`
  // stirrup legs and the three zone widths (a rectangle's stirrup segments,
  // a flanged edge's overhangs and web) into m_GangJin: 1 placed, 0 not
  // placeable (positions left as they were), -100 placed with row 1's first
  // group not at the corners. m_Data gives the shape, the widths and the
  // drawing scale whose drawn bar sizes the positions keep clear of.
  int GJPaiWei(int legs, const float widths[3]);
  // Even placement of each row over [-half, half].
  static int GJPaiWeiAverage(const int counts[3], float positions[3][200], float half);
  // Zone counts of row `row` (the corner bars not counted): the column
  // rules and the beam's own; 0 when the row cannot be divided.
  int Get3Num(int row, int counts[3], const float widths[3]) const;
  int Get3Num_olo(int row, int counts[3], const float widths[3]) const;
  // Positions of row `row` by its zone counts; 1, 0 or -100 as GJPaiWei.
  int GJPaiWei_3(int row, const float widths[3], const int counts[3], float positions[200], int diameters[200]) const;
  int GJPaiWei_3_olo(int row, const float widths[3], const int counts[3], float positions[200], int diameters[200]) const;
  // Five legs in a rectangle; 0 for a count the legs cannot take.
  int GJPaiWei5Zhi(int row, float positions[200]) const;
  // Inner bars of a further row moved under row 1's bars.
  static int GJPaiWeiTiaoZheng(const float* first, int n, float* row, int m);
  // Diameters by position for a row of n1 bars of d1 and n2 of d2 (`two`:
  // two diameters); empty, or the message of a split the table has not.
  CString DoPaiWeiD(int* diameters, int n1, int n2, int d1, int d2, int two) const;

  int m_bDaJinXian = 0;  // the larger diameter is the one the position table places
  float m_fDotD = 0;     // drawn sizes A to D of GetDrawGangJin (set by GJPaiWei)
  float m_fPenOff = 0;
  float m_fBian = 0;
  float m_fDotD2 = 0;
  CDianGanJin m_GangJin[3][200];  // rows 1 to 3, bars from left to right
  // The section the scheme is placed in: its shape, widths, rule set and
  // drawing scale. The owner sets it before placing.
  CLiangJMData m_Data;

 private:
  const CZongJin& Row(int r) const { return r == 0 ? m_Pai1 : m_Pai23[r - 1]; }
  int MiddleSteps(int k1, float w1, bool flangedFourLegs, bool oneSide, float* steps,
                  bool beamRules) const;
};

class CBeamXuanJin {
 public:
  CBeamXuanJin() = default;

  // Edge searches with the bars at the stirrup legs and in the zones of a
  // flanged edge (sections taken over from a column): the zones from the
  // edge's width, or given. 1 schemes found, -100 none can be placed.
  int XuanJinDivEdgeI(float area, float width, int legs, int bottom);
  int XuanJinDivEdge(float area, const float zones[3], int legs, int bottom);
  // Zone schemes with corner bars of the diameter at index j; 1 or 0.
  int XuanJinDiv(int j, int lowest, int preferred, int highest, const float zones[3], const float rowAreas[3],
                 int bottom);
  // Zones of a flanged edge for bars of d; 0 when a zone cannot take a bar.
  int Get3B(float zones[3], int d, float width, int bottom) const;
  // Leg-to-leg zones over a four-leg rectangle's tension row; 0 for a count
  // the legs do not match.
  int Get3B(float zones[3], const CFangAn& scheme) const;
  // Bars of d2 a zone takes beside a bar of d1 (-1: not even that one).
  static int GetMaxNum(int d1, int d2, float zone, int bottom);
  // The largest row-1 area the zones hold with the search's legs (m_nMinNum).
  float GetMaxAsOnePai(const float zones[3], int bottom) const;

  // Placement zones of a flanged edge of `width` (overhangs and web).
  int Get3BPaiWei(float zones[3], float width) const;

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
  int Get23Pai(int rows, float rowAreas[3], float area);
  int AddOneFangAn(const CFangAn& scheme, int maxBars);
  virtual int AddOneFangAn1(float area, int index, int lowest, int highest, int bottom, int minNum, float width,
                            int maxBars);
  virtual int AddOneFangAn2(float area, int index1, int index2, int lowest, int highest, int bottom, int minNum,
                            float width);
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
  CArray<int, int> m_arrGJD;  // stirrup diameters and spacings the selection works with
  CArray<int, int> m_arrGJS;
  float m_fBaoHu = 25;
  int m_nMaxInsert = 10;
  CArray<CFangAn, const CFangAn&>* m_pFangAn = nullptr;
  CArray<CFangAn, const CFangAn&> m_FangAn[4];
  int m_nMinNum = 1;
  int m_nRes1 = 1;
  int m_nRes2 = 0;
  int m_nShangD = 14;
  int m_nXiaD = 14;
  int m_bManyBars = 0;

 private:
  CArray<CFangAn, const CFangAn&>& List() { return m_pFangAn ? *m_pFangAn : m_FangAn[0]; }
  bool ThreeLegParity(int bottom) const;
};
