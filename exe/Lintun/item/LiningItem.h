// The tunnel-lining calculation item: loads, combination, control values and
// one object per section shape.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "item/LiningLoads.h"

namespace lining {
class CLiningSection;
}

class CLiningItem {
 public:
  CLiningItem();
  ~CLiningItem();
  CLiningItem(const CLiningItem&) = delete;
  CLiningItem& operator=(const CLiningItem&) = delete;

  static constexpr int kSectionTypes = 14;
  // The section object of a type, or null for a type outside 0..13.
  lining::CLiningSection* GetSection(int type) const;
  lining::CLiningSection* CurrentSection() const { return GetSection(m_nSectionType); }

  int m_nSectionType = 3;
  int m_nSegments = 10;
  int m_bIntermediate = 0;
  FILE* m_pMidFile = nullptr;  // the intermediate-results stream while calculating
  CLiningLoads m_Loads;
  CLiningCombination m_Comb;

 private:
  std::array<std::unique_ptr<lining::CLiningSection>, kSectionTypes> m_sections;
};
