#include "item/LiningItem.h"

#include "sections/LiningShapes.h"

CLiningItem::CLiningItem() {
  m_sections = lining::MakeSectionShapes();
  for (auto& s : m_sections)
    if (s) s->m_pItem = this;
}

CLiningItem::~CLiningItem() = default;

lining::CLiningSection* CLiningItem::GetSection(int type) const {
  return type >= 0 && type < kSectionTypes ? m_sections[size_t(type)].get() : nullptr;
}
