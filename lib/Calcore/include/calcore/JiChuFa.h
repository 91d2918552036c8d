// Bearing capacity of the ground under a foundation corrected for width and
// depth: national code GB 50007-2002 formula 5.2.4, or the Beijing local code
// DBJ 11-501-2009; optionally adjusted for earthquakes by GB 50011-2010
// formula 4.2.3. kPa, kN/m3, m.
#pragma once

#include "mfc/cstring.h"

struct CJiChuFaData {
  float m_fB = 2.0f;       // base width b (m)
  float m_fFak = 120;      // fak (national) or fka (Beijing), kPa
  float m_fGama = 19;      // unit weight below the base (buoyant below water), kN/m3
  float m_fGamaM = 19;     // mean unit weight above the base (gamma_m, or gamma_0 Beijing)
  float m_fD = 1.5f;       // embedment depth d (m)
  float m_fAitaB = 1.0f;   // width correction factor eta_b
  float m_fAitaD = 1.0f;   // depth correction factor eta_d
  float m_fFa = 0;         // corrected bearing capacity, computed
  float m_fFaE = 0;        // seismic bearing capacity, computed
  float m_fKsaiA = 1.0f;   // seismic adjustment factor xi_a
  int m_bKangZhen = 0;     // seismic adjustment on
  CString m_strText;       // report, computed
  int m_nGuiFan = 0;       // 0 national, 1 Beijing
  int m_bShowGuiFan = 0;   // the code-choice row is shown
  CString m_strPrefix;     // put in front of every report line
  int m_bJiSuanShu = 0;    // the report is written
  int m_bFixBD = 1;        // width and depth are read-only in the dialog

  // fa, faE and (with the report on) the report from the inputs. b is taken
  // within 3 .. 6 m and d at least 0.5 m (national) or 1.5 m (Beijing); the
  // entered values stay.
  void Compute();
  // The formula of the code in force as the dialog shows it.
  const char* FormulaText() const;
};

// One row of the soil-kind table of GB 50007-2002 table 5.2.4.
struct CAitaRow {
  const char* kind;
  float aitaB, aitaD;
};
// The eleven rows in the code's order.
const CAitaRow* GetAitaTable(int& count);
