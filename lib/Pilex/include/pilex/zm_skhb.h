// The pile hole's locking collar and shaft lining: each a closed ring under a
// uniform external pressure, per metre of height, solved as a quarter ring by
// the finite-element library (two straight members of a rectangular hole, a
// quarter circle of a round one), with the concrete's shear check and the
// outer and inner bars of a 1000 mm strip.
#pragma once

#include <memory>

#include "mfc/cstring.h"

#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"

class CRTF;
class CBase_SGT;
class CZM_SuoKouHuBi;

class CZM_Fem_Gong {
 public:
  CZM_Fem_Gong();
  virtual ~CZM_Fem_Gong();
  // Solves the collar (part 0) or the lining (part 1) of the record; 0 without
  // a record or when the solver cannot take the model.
  int JiSuan(int part);
  // Kind 0 displacement, 1 axial force, 2 shear, 3 moment of member (0-based)
  // at the relative position t (kN, kN·m per metre).
  float GetResult(int kind, float t, int member) const;
  int GetResult() const { return 1; }
  // Combines load cases 1 and 2 for every later result query; 1.
  int GetFemJiSuanResult();
  int GenFemData_Fang();
  int GenFemData_Yuan();
  int FemJiSuan();

  double m_fXiShu[10] = {};  // combination factors of the ten load cases
  CZM_SuoKouHuBi* m_pData = nullptr;
  int m_nGouJian = 2;
  int m_nXingZhuang = 1;
  float m_fA = 1, m_fI = 1.0f / 12, m_fIt = 0, m_fP = 20;
  int m_nHNTDj = 35;
  float m_fHalf[2] = {4, 4};  // half sizes of the centre line, (t + B)/2 and (t + L)/2, or R twice

 private:
  int Form_JsData(int part);
  CJsLineGouJian* Member(int id, int line);
  std::unique_ptr<CFemDataEasy2D> m_pEasy;
  std::unique_ptr<CFemEasyV2D> m_pFem;
};

// A plate between two piles as one member per metre of height under a uniform
// load: straight and simply supported (model 0) or a semicircular arch hinged at
// both ends (model 1).
class CZM_Fem_Ban {
 public:
  CZM_Fem_Ban();
  virtual ~CZM_Fem_Ban();
  // Builds the member model; 1.
  int GenerateModle(int model);
  // Builds, solves and finds the largest shear; 0 when the solver cannot take the model.
  int Cal_Fem(int model);
  // Cal_Fem, whatever it gives: 1.
  int JiSuan(int model);
  // Kind 1 displacement, 2 shear (kN), 3 moment (kN·m) at the relative position t.
  float GetResult(int kind, double t) const;
  // The larger shear magnitude of the member's ends and middle, and the moment at
  // its far end; 1.
  int Find_Max(float& Vmax, float& Mend) const;

  float m_fL = 4.0f;   // span, m
  float m_fQ = 20.0f;  // uniform load, kN/m
  int m_nHNTDj = 35;
  float m_fA = 1.0f, m_fI = 1.0f / 12, m_fIt = 0;
  float m_fVmax = 0;  // result: the largest shear magnitude, kN
  double m_fXiShu[10] = {};  // combination factors of the ten load cases

 private:
  std::unique_ptr<CFemDataEasy2D> m_pEasy;
  std::unique_ptr<CFemEasyV2D> m_pFem;
};

class CZM_JiSuan_SKHB {
 public:
  virtual ~CZM_JiSuan_SKHB() = default;
  // The whole calculation into the book (may be null); the bar areas into the record. 1.
  int Cal_SKHB(CRTF* rtf, CBase_SGT* c);
  // A rectangular collar or lining: largest moment and shear, the corner moment and the
  // larger of the two mid-side moments; its figure into the book and beside the canvas.
  int Cal_M_SK(CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax, float& Msupport, float& Mspan);
  int Cal_M_HB(CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax, float& Msupport, float& Mspan);
  // A round collar or lining: no bending and no shear (both 0); its book gives the ring force N = p R.
  int Cal_Yuan_SK(CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax);
  int Cal_Yuan_HB(CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax);
  // Bars of a strip 1000 mm wide of the collar or the lining; 0 when single reinforcement
  // does not suffice.
  int Cal_As_SK(CRTF* rtf, float M, float V, float& As);
  int Cal_As_HB(CRTF* rtf, float M, float V, float& As);
  int Draw_Ju_M(CBase_SGT*) { return 1; }

  CZM_SuoKouHuBi* m_pData = nullptr;
  // The item's stem: each ring's figure goes to the work folder as stem + "_SKHB_1.dxf"
  // (collar) or "_SKHB_2.dxf" (lining), so that items and rings never share a file; without
  // a stem "&SKHB_1.dxf" and "&SKHB_2.dxf".
  CString m_strName;

 private:
  // The twins above differ in the ring part only: 0 collar, 1 lining.
  int Cal_M(int part, CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax, float& Msupport, float& Mspan);
  int Cal_Yuan(int part, CRTF* rtf, CBase_SGT* c);
  int Cal_As(int part, CRTF* rtf, float M, float V, float& As);
  // The figure of a ring: written, put into the book and beside the canvas.
  int Draw_Ring(int part, const CZM_Fem_Gong& g, CRTF* rtf, CBase_SGT* c);
};
