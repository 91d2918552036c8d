// The longitudinal bar search of a column face: the beam's edge search with
// the column's rules (bars around the whole section, corner bars shared by
// two faces, rings of a round section, a clear spacing of 50 mm).
#pragma once

#include "calcore/BeamXuanJin.h"
#include "calcore/ZhuJM.h"

class CColumnXuanJin : public CBeamXuanJin {
 public:
  CColumnXuanJin() = default;
  virtual ~CColumnXuanJin() = default;

  // Splits `area` into rows of at most `rowArea` (the first row's area in
  // rows[0]); 1, or -100 when the rows need more depth than `depth` leaves
  // (one row below 99.99 mm, two below 200.001 mm) or beyond 2.5 rows.
  static int GetPaiShu(float rows[3], int& n, float rowArea, float area, float depth);
  // Row zones along a flange of `length` (overhang, bar run, overhang) for
  // the bar layout; a round section leaves them. 1.
  int GetPaiWeiOffset(float offsets[3], float length) const;

  // Largest spacing of longitudinal bars along a face (mm).
  int Get_ZJ_MaxS() const { return m_ZhuData.m_nZhuType == 1 ? 200 : 300; }
  // Least bar count along a face of `len` mm carrying `legs` stirrup legs
  // at a largest bar spacing of `s` mm.
  static int Get_ZJ_GenShu(float len, int legs, int s);

  // Fills the output list with the candidate schemes of one face for the
  // required area (mm2) along `width` (0 for a round section) with `legs`
  // stirrup legs across it; `depth` is the room for further rows. 1 schemes
  // found, 0 none, -100 the bars do not fit (a fallback of three rows of
  // 50 mm bars may be in the list).
  int XuanZhuOneEdge(float area, float width, int legs, float depth);

  // Completes the candidates of the first pair of faces with the bars
  // between their corner bars along the other pair (`length` mm, `legs`
  // stirrup legs). which 0 fills the top and bottom lists (m_FangAn[0] and
  // [1]) from the candidates of the left and right faces (m_FangAn[2], [3]);
  // which 1 the other way round. cornerD holds the corner diameters of the
  // two candidate faces, indexed like the candidates; a candidate whose side
  // cannot be reinforced is dropped from every list. 1 while a candidate
  // remains, else 0.
  int XuanZhuSideEdge(float area, float length, int legs, CArray<int, int> cornerD[2], int which);

  // Adds the one-diameter schemes of diameter index d (within dmin..dmax)
  // for `area` with at least nmin bars across `width`; 0 when d is out of
  // range or there is no area, else 1. The stirrup legs are m_nMinNum.
  virtual int AddZhuFangAn1(float area, int d, int dmin, int dmax, int nmin, float width);

  // Adds the schemes that mix diameter indices d1 and d2; 0 out of range.
  virtual int AddZhuFangAn2(float area, int d1, int d2, int dmin, int dmax, int nmin, float width);

  CZhuJMData m_ZhuData;
  int m_nMaxGenShu = 9;

 protected:
  bool IsRound() const { return m_ZhuData.m_nJMType == 2; }
  bool IsRect() const { return m_ZhuData.m_nJMType == 0; }
  // Compression with both moments: the corner bars carry both directions.
  bool BiaxialCompression() const;
  bool OddLegs() const { return m_nMinNum == 1 || m_nMinNum == 3 || m_nMinNum == 5; }
};
