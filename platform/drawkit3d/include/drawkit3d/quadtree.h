// A search tree over the boxes of numbered items (regions of a model, say): the
// items near a point or a box are found without walking them all.
//
// Choices:
// - The space is divided into four `levels` times, but a cell is not divided
//   once its side would fall below `least`; only the leaves hold items, so the
//   tree is kept as its leaf level, a grid of equal cells.
// - An item is listed by every leaf its box overlaps (edges included); a test
//   given with it may leave out the leaves it cannot reach (an outline that
//   neither crosses nor encloses the leaf).
// - A leaf lists its items in the order they were inserted.
#pragma once

#include <functional>
#include <vector>

#include "drawkit3d/frect.h"

class CVrQuadTree {
 public:
  // A tree over extent (left = least x, top = least y, right, bottom the greatest),
  // empty of items.
  void Create(const CFRect& extent, int levels, float least);
  // Adds item with its box; a box beyond the extent is held by the leaves at its edge.
  // reaches(cell), when given, says whether the item may hold a point of the cell.
  void Insert(int item, const CFRect& box, const std::function<bool(const CFRect& cell)>& reaches = nullptr);
  // The items of the leaf that holds the point (a point beyond the extent: of
  // the nearest leaf at the edge).
  const std::vector<int>& ItemsAt(float x, float y) const;
  // The items of every leaf that box overlaps, leaf after leaf, so an item may
  // come more than once.
  void Find(const CFRect& box, std::vector<int>& out) const;

  const CFRect& GetExtent() const { return m_extent; }
  // How many items the tree was built for, as its owner records it.
  void SetItemCount(int n) { m_nItemCount = n; }
  int GetItemCount() const { return m_nItemCount; }
  int GetLeavesX() const { return m_nX; }
  int GetLeavesY() const { return m_nY; }

 private:
  int Column(float x) const;
  int Row(float y) const;
  CFRect m_extent;
  int m_nX = 0, m_nY = 0;
  int m_nItemCount = 0;
  std::vector<std::vector<int>> m_leaves;
};
