// The bar set of an anchor row: a count of reinforcing bars or prestressing
// strands of one diameter and one steel grade, with its rebar text. Bars are
// written and parsed as design-code designations; strands as "3s15.2".
#pragma once

#include <cstdio>

#include "mfc/cstring.h"

class CJP_GangJin_T {
 public:
  CJP_GangJin_T();
  CJP_GangJin_T(int n, float d, int g);
  CJP_GangJin_T(const CJP_GangJin_T&) = default;
  CJP_GangJin_T& operator=(const CJP_GangJin_T&) = default;

  // Count when n > 0, diameter when FindZhiJin accepts it, grade when it lies in
  // the edition's range; the text is not rebuilt. 1.
  int Set(int n, int g, float d);
  void SetDegree(int g) { m_nDegree = g; }
  void SetString() { m_strText = GetString(0); }
  int GetNumber() const { return m_nNumber; }
  float GetDiameter() const { return m_fDiameter; }
  int GetDegree() const { return m_nDegree; }

  CString GetString(int unused = 0) const;
  // 1, or −1 for a bar text the design code cannot read (the set then unchanged).
  int ResolveString(CString text);
  int FindZhiJin(float d) const;
  // Steel area (mm2); strandType 1 three-wire strands, otherwise seven-wire.
  float GetAs(int strandType) const;
  // Tensile capacity (kN) by the characteristic (nonzero) or design strength.
  float GetTy(int characteristic) const;
  // Perimeter of the set (m) times x.
  float GetTy3(float x) const;
  float GetE() const;
  int Save(FILE* fp) const;
  int Load(FILE* fp);

  // Area of one strand (mm2) by its diameter under the current code edition.
  static float StrandArea(int strandType, float d);

  int m_nType = 0;  // 0 bars, 1 strands
  CString m_strText;
  int m_nNumber = 1;
  float m_fDiameter = 20.0f;
  int m_nDegree = 2;
};
