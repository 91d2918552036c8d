// Load places of a slope segment as the trial-wedge engines walk them: the
// crowd-load column follows the ten load places, and a working copy whose
// segment is full carries one more column there, counted as an eleventh load.
#pragma once

#include "murus/records.h"

namespace murus {
constexpr int kLoadPlaces = CPoMianXianDuan::kMaxTuZhu + 1;
inline int PlaceCount(const CPoMianXianDuan& s) {
  return s.m_nTuZhuNum < 0 ? 0 : (s.m_nTuZhuNum > kLoadPlaces ? kLoadPlaces : s.m_nTuZhuNum);
}
inline CHuanSuanTuZhu& Place(CPoMianXianDuan& s, int i) {
  return i < CPoMianXianDuan::kMaxTuZhu ? s.m_TuZhu[i] : s.m_RenQun;
}
inline const CHuanSuanTuZhu& Place(const CPoMianXianDuan& s, int i) {
  return i < CPoMianXianDuan::kMaxTuZhu ? s.m_TuZhu[i] : s.m_RenQun;
}
}  // namespace murus
