// Drawing data of the locking collar and shaft lining of a hand-dug pile hole:
// bar diameters and spacings (N1..N8), covers, scales and the distribution of
// the bars over the faces. Lengths mm; the model's collar sizes are metres.
#pragma once

#include <cstdio>

class CCapdesignData;
class CPenSGT;

#include <vector>

// One row of the collar's quantity table; lengths mm, total m, weights kg.
struct SgtCollarRow {
  int mark;  // 1..8 for N1..N8
  int grade;
  float d, single, count, total, perMetre, weight;
};

namespace pilex {
// Bars of a face of length len at spacing s: count + 2 bars, the outer two at
// `end` from the face's ends, the others s apart. s must be positive.
struct SgtSpread {
  int count;
  float end;
};
SgtSpread SgtEvenSpread(float len, float s);
}  // namespace pilex

class CZM_SGT_SKHB {
 public:
  virtual ~CZM_SGT_SKHB() = default;

  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // Diameters and hoop spacings from the model's required areas per metre.
  int Cal_XuanJin();
  // The derived counts and end distances; 0 (after the message) when a
  // spacing is not positive, the derived values then unchanged.
  int Cal_GangJin();
  // 1 when every spacing, diameter and scale is positive; else the message and 0.
  int CheckData() const;

  bool IsRect() const;
  bool HasLining() const;
  // Closed bar of mark 1, 2, 3, 6 or 7: W and H of a rectangular hole, the
  // radius (in W, H = 0) of a round one; mm.
  void ClosedBar(int mark, float& W, float& H) const { ClosedBar(mark, IsRect(), W, H); }
  // The same for the hole shape given (rect: W × H, else the radius in W).
  void ClosedBar(int mark, bool rect, float& W, float& H) const;
  // Rows N1..N5 and, with a lining, N6..N8 (after Cal_GangJin).
  std::vector<SgtCollarRow> Form_TableRows() const;
  // Concrete of the collar (part 0) or the lining (part 1), m³.
  float Get_Volume(int part) const;
  // The bar details and the quantity table; Cal_GangJin is run first and a
  // refused distribution draws nothing (0). The details keep the pen's state.
  int Draw_GangJin(CPenSGT* pen, float x, float y);
  int Draw_GangJin_Yuan(CPenSGT* pen, float x, float y);
  int Draw_Table(CPenSGT* pen, float x, float y);
  int Draw_Table_Yuan(CPenSGT* pen, float x, float y) { return Draw_Table(pen, x, y); }
  // The collar sheet of the model's hole shape: section A-A, plan I-I, with a
  // lining plan II-II, the bar details, the quantity table and an A2 border,
  // all at one reference point. The bar grades are the model's; 1, or 0 when
  // the bars cannot be distributed (nothing drawn). The pen is left at the
  // section's scale with the one environment the section saved.
  int Draw_SKHB(CPenSGT* pen, float x, float y);
  int Draw_SGT(CPenSGT* pen, float x, float y);
  int Draw_SGT_Yuan(CPenSGT* pen, float x, float y);
  // Section A-A saves the pen's environment and leaves its own scale in force.
  int Draw_AA(CPenSGT* pen, float x, float y) { return DrawSection(pen, x, y, false); }
  int Draw_AA_Yuan(CPenSGT* pen, float x, float y) { return DrawSection(pen, x, y, true); }
  int Draw_11(CPenSGT* pen, float x, float y);
  int Draw_22(CPenSGT* pen, float x, float y);
  int Draw_11_Yuan(CPenSGT* pen, float x, float y);
  int Draw_22_Yuan(CPenSGT* pen, float x, float y);

  CCapdesignData* m_pData = nullptr;
  int m_nJiBie_SK = 1;
  int m_nJiBie_HB = 1;
  float m_fZJ_N2 = 14, m_fZJ_N3 = 14, m_fJJ_N23 = 300;
  float m_fZJ_N6 = 14, m_fZJ_N7 = 14, m_fJJ_N67 = 300;
  float m_fZJ_N45 = 10, m_fJJ_N45 = 250;
  float m_fZJ_N8 = 10, m_fJJ_N8 = 250;
  float m_fZJ_N1 = 14;
  float m_fBHC_SK = 50, m_fBHC_HB = 50;
  float m_fBiLi_AA = 25, m_fBiLi_11 = 25, m_fBiLi_22 = 25, m_fBiLi_GJ = 50;
  int m_nNum_SKHeng = 4;
  int m_nNum_SKShu_L = 4;
  float m_fYu_SKHeng = 250;
  float m_fDuan_SKShu_L = 250;
  int m_nNum_SKShu_B = 0;
  float m_fDuan_SKShu_B = 0;
  int m_nNum_HBHeng = 4;
  int m_nNum_HBShu_L = 4;
  float m_fDuan_HBHeng = 250;
  float m_fDuan_HBShu_L = 250;
  int m_nNum_HBShu_B = 0;
  float m_fDuan_HBShu_B = 0;

 private:
  int DrawSection(CPenSGT* pen, float x, float y, bool round);
  int Compose(CPenSGT* pen, float x, float y, bool round);
};
