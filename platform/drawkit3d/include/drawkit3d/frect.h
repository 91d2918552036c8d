// A world rectangle: left = least x, top = least y, right = greatest x,
// bottom = greatest y (y grows upwards in world units, so "top" is the low edge).
#pragma once

#include <algorithm>

class CFRect {
 public:
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;

  CFRect() = default;
  CFRect(float xmin, float ymin, float xmax, float ymax) : left(xmin), top(ymin), right(xmax), bottom(ymax) {}

  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left && bottom <= top; }
  void SetRect(float xmin, float ymin, float xmax, float ymax) { left = xmin; top = ymin; right = xmax; bottom = ymax; }
  void Normalize() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  bool Contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  // Grows this rectangle to hold r as well.
  void UnionFRect(const CFRect& r) {
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::max(right, r.right);
    bottom = std::max(bottom, r.bottom);
  }
  // Grows this rectangle to hold the point.
  void AddPoint(float x, float y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
};
