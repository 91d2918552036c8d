/*
 * Builds the lining item and keeps its section objects tied to it. The constructor and CopyFrom
 * both fill m_sections and then call BindSections, so that the sections' m_pItem points at this
 * item. UpdateOpenSection derives two flags from the chosen type through GetSection.
 */
#include "item/LiningItem.h"

#include "sections/LiningShapes.h"

// Load rows 0 to 7 lose the 1.05 or 1.2 set by CLiningCombination's constructor; rows 8 and 9 keep
// 1.2.
CLiningItem::CLiningItem() {
  m_strKindTitle = "隧洞衬砌计算";
  m_sections = lining::MakeSectionShapes();
  BindSections();
  // Loads of the design combination are taken at their characteristic values.
  for (int k = 0; k <= 7; ++k) m_Combination.m_Loads[k].m_fGamma = 1.0f;
}

CLiningItem::~CLiningItem() = default;

void CLiningItem::CopyFrom(const CLiningItem& o) {
  if (&o == this) return;
  m_nSectionType = o.m_nSectionType;
  m_nSegments = o.m_nSegments;
  m_bIntermediate = o.m_bIntermediate;
  m_Seismic = o.m_Seismic;
  m_Code = o.m_Code;
  m_Reinforcement = o.m_Reinforcement;
  // Assigning m_Loads overwrites the estimate's back-pointer with the other item's, so this item's
  // own is kept aside and put back.
  CLiningItem* const estimateItem = m_Loads.m_RockEstimate.m_pItem;
  m_Loads = o.m_Loads;
  m_Loads.m_RockEstimate.m_pItem = estimateItem;
  m_Combination = o.m_Combination;
  for (size_t i = 0; i < m_sections.size(); ++i) m_sections[i] = o.m_sections[i] ? o.m_sections[i]->Clone() : nullptr;
  BindSections();
}

void CLiningItem::BindSections() {
  for (auto& s : m_sections)
    if (s) s->m_pItem = this;
}

int CLiningItem::UpdateOpenSection() {
  const lining::CLiningSection* sec = GetSection(m_nSectionType);
  if (!sec) return 1;
  const int t = m_nSectionType;
  const bool open = t == 1 || t == 2 || t == 10 || t == 11;
  m_bOpenSection = open ? 1 : 0;
  m_bStructSymmetric = open ? (sec->IsShapeSymmetric() ? 1 : 0) : 1;
  return 1;
}

lining::CLiningSection* CLiningItem::GetSection(int type) const {
  return type >= 0 && type < kSectionTypes ? m_sections[size_t(type)].get() : nullptr;
}
