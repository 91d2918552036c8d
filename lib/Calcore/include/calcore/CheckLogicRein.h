// Keeps the diameter and spacing limits an engineer types into an input grid
// consistent: smallest <= third <= largest diameter, all inside the range of
// the bar grade under the edition in force and the overall bar settings
// (G_QkEnv), and spacings inside 50 .. 400 mm. Values that break the rules
// are replaced; nothing is reported. The checker points into the caller's
// data, which must outlive its use; an unbound value is left alone.
#pragma once

class CCheckLogicRein {
 public:
  int InitCheckD(int* grade, int* dMin, int* dMax, int* dMid);
  int InitCheckS(int* sMin, int* sMax);
  int InitHangLie(int row, int colMin, int colMax, int colMid);
  // The allowed diameter range of a grade code.
  int SetMinMaxD(int& lo, int& hi, int grade) const;
  // Repair after an edit of the cell (row, col).
  int ResetLogicReinD(int row, int col);
  int ResetLogicReinS(int row, int col);
  // Repair everything.
  int CheckLogicReinD();
  int CheckLogicReinS();

  int* m_pGangJinJiBie = nullptr;
  int* m_pDMin = nullptr;
  int* m_pDMax = nullptr;
  int* m_pDMid = nullptr;
  int* m_pSMin = nullptr;
  int* m_pSMax = nullptr;
  int m_nHang = -1;
  int m_nLieMin = -1;
  int m_nLieMax = -1;
  int m_nLieMid = -1;

 private:
  bool DiametersBound() const { return m_pGangJinJiBie && m_pDMin && m_pDMax; }
};
