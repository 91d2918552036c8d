#include "drawkit3d/quadtree.h"

#include <algorithm>
#include <cmath>

namespace {

// Leaves along one side: 2^levels, halved while a leaf would be shorter than least.
int Leaves(float side, int levels, float least) {
  int n = 1 << std::clamp(levels, 0, 12);
  while (n > 1 && least > 0 && side / static_cast<float>(n) < least) n /= 2;
  return n;
}

}  // namespace

void CVrQuadTree::Create(const CFRect& extent, int levels, float least) {
  m_extent = extent;
  m_nX = Leaves(extent.Width(), levels, least);
  m_nY = Leaves(extent.Height(), levels, least);
  m_nItemCount = 0;
  m_leaves.assign(static_cast<size_t>(m_nX) * static_cast<size_t>(m_nY), {});
}

int CVrQuadTree::Column(float x) const {
  // A flat extent is one leaf wide, whatever the leaf count says.
  const float w = std::max(m_extent.Width(), 0.00001f);
  return std::clamp(static_cast<int>((x - m_extent.left) / w * static_cast<float>(m_nX)), 0, m_nX - 1);
}

int CVrQuadTree::Row(float y) const {
  const float h = std::max(m_extent.Height(), 0.00001f);
  return std::clamp(static_cast<int>((y - m_extent.top) / h * static_cast<float>(m_nY)), 0, m_nY - 1);
}

void CVrQuadTree::Insert(int item, const CFRect& box, const std::function<bool(const CFRect& cell)>& reaches) {
  if (m_leaves.empty() || box.right < box.left || box.bottom < box.top) return;
  const double cw = double(std::max(m_extent.Width(), 0.00001f)) / m_nX;
  const double ch = double(std::max(m_extent.Height(), 0.00001f)) / m_nY;
  for (int j = Row(box.top); j <= Row(box.bottom); ++j)
    for (int i = Column(box.left); i <= Column(box.right); ++i) {
      if (reaches) {
        const CFRect cell(float(m_extent.left + i * cw), float(m_extent.top + j * ch), float(m_extent.left + (i + 1) * cw),
                          float(m_extent.top + (j + 1) * ch));
        if (!reaches(cell)) continue;
      }
      m_leaves[static_cast<size_t>(j) * static_cast<size_t>(m_nX) + static_cast<size_t>(i)].push_back(item);
    }
}

const std::vector<int>& CVrQuadTree::ItemsAt(float x, float y) const {
  static const std::vector<int> none;
  if (m_leaves.empty()) return none;
  return m_leaves[static_cast<size_t>(Row(y)) * static_cast<size_t>(m_nX) + static_cast<size_t>(Column(x))];
}

void CVrQuadTree::Find(const CFRect& box, std::vector<int>& out) const {
  if (m_leaves.empty() || box.right < box.left || box.bottom < box.top) return;
  for (int j = Row(box.top); j <= Row(box.bottom); ++j)
    for (int i = Column(box.left); i <= Column(box.right); ++i) {
      const auto& leaf = m_leaves[static_cast<size_t>(j) * static_cast<size_t>(m_nX) + static_cast<size_t>(i)];
      out.insert(out.end(), leaf.begin(), leaf.end());
    }
}
