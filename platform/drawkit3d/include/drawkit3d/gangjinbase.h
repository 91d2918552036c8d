// Base of a rebar designation: the values every designation carries, and the
// parsing and formatting operations a design-code library fills in.
//
// Values by position (callers say "value n", counting from 1):
//   1 flag (1 leaves the designation out of an equivalent diameter)
//   2 bar grade code
//   3 bar count of the first group       4 diameter of the first group, mm
//   5 spacing, mm                        6 bar count of the second group
//   7 diameter of the second group, mm   8 kind: 0 counted bars, 1 or 2 bars at a spacing
#pragma once

#include "mfc/cstring.h"

class CGangJinBase {
 public:
  CGangJinBase() = default;
  CGangJinBase(const CGangJinBase&) = default;
  CGangJinBase& operator=(const CGangJinBase&) = default;

  // Slots in this order; the base accepts every positive diameter and reads no text.
  virtual int FindZhiJin(int diameter) const { return diameter > 0 ? 1 : 0; }
  virtual int FromString_KnowReinID(const char*) { return -1; }
  virtual CString ToString(int) const { return CString(); }
  virtual int FromString(const char*) { return -1; }
  virtual ~CGangJinBase() = default;

  // Value n (1-based, 1..8); 0 outside.
  int Value(int n) const {
    const int* v = slot(n);
    return v ? *v : 0;
  }
  // Sets value n; does nothing outside 1..8.
  void SetValue(int n, int value) {
    if (int* v = slot(n)) *v = value;
  }

  int m_nFlag = 0;
  int m_nGrade = 2;
  int m_nCount1 = 0;
  int m_nDiameter1 = 0;
  int m_nSpacing = 0;
  int m_nCount2 = 0;
  int m_nDiameter2 = 0;
  int m_nKind = 0;

 private:
  const int* slot(int n) const { return const_cast<CGangJinBase*>(this)->slot(n); }
  int* slot(int n) {
    switch (n) {
      case 1: return &m_nFlag;
      case 2: return &m_nGrade;
      case 3: return &m_nCount1;
      case 4: return &m_nDiameter1;
      case 5: return &m_nSpacing;
      case 6: return &m_nCount2;
      case 7: return &m_nDiameter2;
      case 8: return &m_nKind;
      default: return nullptr;
    }
  }
};
