// I-section columns by the 2010 national concrete code: a web b over the full
// height h, a compression flange b'f x h'f (m_fBfYa, m_fHfYa) on the face the
// moment compresses and a far flange bf x hf (m_fBfLa, m_fHfLa) on the other.
// Only bending over h is designed (m_fMx = Mx); the sign of the moment is
// dropped, so the caller gives the flanges the way the moment acts.
//
// The classes derive from the 2010 column object (not from the 2002 I
// classes): the moments already hold the second-order effect, the
// compression bars work at fy' (m_fFy2), and the ratio check follows the
// structural system and column kind stored before Ini.
//
// Other libraries compile these declarations and derive from them: the
// virtual operations keep the slots of PJ_COLUMN_2010 (the I classes replace
// Dan_ZhouLaYa, Dan_PianLaYa and PianLaYa) and the members keep their order.
//
// Calling order: m_nJieGouTiXi2010 / m_nZhuWeiZhi2010 / m_bKuangJiaZhu2010 ->
// Ini -> m_fRouVXiShu2010 -> set_value (one load case) -> ZhouYaBi /
// ZhouLaYa / PianLaYa / LaYaJian_x / LaYaJian_y.
//
// A design the section cannot carry (no depth of the compression zone fits,
// or the balanced depth does not clear 2a_s) is not passed off as a minimum
// design: PianLaYa sets flag 2 with the reason and the book says so.
#pragma once

#include "calcore/Column2010.h"

class PJ_COLUMN_I_2010 : public PJ_COLUMN_2010 {
 public:
  PJ_COLUMN_I_2010();
  PJ_COLUMN_I_2010(const PJ_COLUMN_I_2010&) = default;
  PJ_COLUMN_I_2010& operator=(const PJ_COLUMN_I_2010&) = default;

  // Total bar area of the axial design on the I area, with the stability
  // factor read by l0/i; compression bars at fy' (b, h are ignored).
  void Dan_ZhouLaYa(float b, float h, float l0, float N, float* As) override;
  // Symmetric bars: the area of each flange. *As is left as passed in when
  // the section admits no solution (see SectionFailed).
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* As) override;
  // The axial driver with its minimum and maximum on the I area.
  void ZhouLaYa() override;
  // Eccentric and axial design over h, then the one-flange, whole-section
  // and maximum ratios on the I area; the result is As_x (each flange).
  void PianLaYa() override;
  ~PJ_COLUMN_I_2010() override;

  // Forces, web b, height h, far flange bf x hf, compression flange b'f x h'f,
  // effective length, kind, seismic switch.
  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float bf, float hf, float bfc,
                 float hfc, float l0, COLUMN_TYPE type, int bSeismic);
  // Axial compression ratio on the I area against the limit of the
  // structural system (seismic code table 6.3.6), with its exemptions.
  void ZhouYaBi();

  // Area, second moment about the mid-height line, and about the web axis.
  float AreaI() const;
  float InertiaX() const;
  float InertiaY() const;

  float m_fBfLa;  // bf, width of the far flange
  float m_fHfLa;  // hf, thickness of the far flange
  float m_fBfYa;  // b'f, width of the compression flange
  float m_fHfYa;  // h'f, thickness of the compression flange

  // Set by the eccentric cores when the section admitted no solution, with
  // the reason; cleared at the start of every core call. The drivers turn it
  // into flag 2.
  int SectionFailed() const { return m_nFailed; }
  void ClearFailure() { m_nFailed = 0; }
  void Fail(const char* why);
  const char* FailureText() const { return m_szFailed; }

 private:
  int m_nFailed = 0;
  char m_szFailed[kColumnMsgLen] = {};
};

// Unequal bars: As on the far face (As_x), A's on the compression face
// (m_fAsX1). A member with N > 0 takes the tension minimums (0.45 ft/fy on
// the far face), N <= 0 the compression ones; the whole-section minimum never
// leaves a face below its own.
class PJ_COLUMN_I_FDC_2010 : public PJ_COLUMN_I_2010 {
 public:
  PJ_COLUMN_I_FDC_2010();
  PJ_COLUMN_I_FDC_2010(const PJ_COLUMN_I_FDC_2010&) = default;
  PJ_COLUMN_I_FDC_2010& operator=(const PJ_COLUMN_I_FDC_2010&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_I_FDC_2010() override;

  using PJ_COLUMN_I_2010::Dan_PianLaYa;
  // One bending over h: far-face area *pAs and compression-face area *pAs1,
  // both >= 0 and always written. l0 is not used.
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* pAs, float* pAs1);

  float m_fAsX1;  // A's, the compression face of the design over h
};
