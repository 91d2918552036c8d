// The load figures of the section sketch: rock pressures as trapezoids with
// arrows and values, water levels with their marks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/frect.h"
#include "item/LiningLoads.h"

namespace {

constexpr float kNegligible = 0.001f;

// The value at fraction f of a half, constant when its ends hardly differ.
float Along(float a, float b, float f) { return std::fabs(a - b) < 0.00001f ? a : a + (b - a) * f; }

std::string Value(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", double(v));
  return text;
}

}  // namespace

void CLiningLoads::DrawHorizontalLoad(CBase_SGT& c, float leftX, float rightX, float y, float halfWidth, float left,
                                      float middle, float right, float s, float t, float k, int downward) {
  if (left < kNegligible && middle < kNegligible && right < kNegligible) return;
  const float mid = leftX + halfWidth;
  auto ord = [&](float v) { return downward ? y - v * k : y + v * k; };
  c.Draw_Line(mid * s, y * s, mid * s, ord(middle) * s);
  const bool leftHalf = left >= kNegligible || middle >= kNegligible;
  const bool rightHalf = right >= kNegligible || middle >= kNegligible;
  if (leftHalf) {
    const float xs[] = {mid * s, leftX * s, leftX * s, mid * s};
    const float ys[] = {y * s, y * s, ord(left) * s, ord(middle) * s};
    c.Draw_Lines(4, xs, ys);
  }
  if (rightHalf) {
    const float xs[] = {mid * s, rightX * s, rightX * s, mid * s};
    const float ys[] = {y * s, y * s, ord(right) * s, ord(middle) * s};
    c.Draw_Lines(4, xs, ys);
  }
  const float step = 3 * t / s;
  for (float x = leftX + step; x < rightX; x += step) {
    const bool onLeft = x <= mid;
    if (onLeft ? !leftHalf : !rightHalf) continue;
    const float span = onLeft ? halfWidth : rightX - mid;
    const float f = span > 0 ? (onLeft ? (x - leftX) / span : (x - mid) / span) : 0;
    const float v = onLeft ? Along(left, middle, f) : Along(middle, right, f);
    c.DrawLineArrow(x * s, ord(v) * s, x * s, y * s);
  }
  // Downward figures hang below their base line, so the left value sits
  // under it; upward ones stand on it.
  const float ts = t / s;
  c.Draw_Text((leftX - 5 * ts) * s, (downward ? y - ts : y) * s, t, 0, Value(left).c_str());
  const float upper = downward ? y + ts : ord(middle) + ts;
  c.Draw_Text((mid - 2 * ts) * s, upper * s, t, 0, Value(middle).c_str());
  c.Draw_Text((rightX + 2 * ts) * s, (downward ? y + ts : ord(middle) + ts) * s, t, 0, Value(right).c_str());
}

void CLiningLoads::DrawVerticalLoad(CBase_SGT& c, float x, float bottom, float top, float lower, float upper, float s,
                                    float t, float k, int leftSide) {
  if (lower < kNegligible && upper < kNegligible) return;
  const float dir = leftSide ? -1.0f : 1.0f;
  const float xs[] = {x * s, x * s, (x + dir * upper * k) * s, (x + dir * lower * k) * s, x * s};
  const float ys[] = {bottom * s, top * s, top * s, bottom * s, bottom * s};
  c.Draw_Lines(5, xs, ys);
  const float step = 3 * t / s, height = top - bottom;
  for (float y = top - step; y > bottom; y -= step) {
    const float v = Along(upper, lower, height > 0 ? (top - y) / height : 0);
    c.DrawLineArrow((x + dir * v * k) * s, y * s, x * s, y * s);
  }
  const float ts = t / s;
  c.Draw_Text((x + dir * 2 * ts) * s, (top + ts) * s, t, 0, Value(upper).c_str());
  c.Draw_Text((x + dir * 2 * ts) * s, (bottom - 2 * ts) * s, t, 0, Value(lower).c_str());
}

void CLiningLoads::DrawRockPressure(CBase_SGT& c, const CFRect& e, int openSection, float leftHeight,
                                    float rightHeight, float s, float t, float k) const {
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  // The extent's lower and upper levels (the record keeps y growing downwards
  // from its top field).
  const float lo = std::min(e.top, e.bottom), hi = std::max(e.top, e.bottom);
  const float ts = t / s, side = 12 * ts;
  const float halfWidth = -e.left;
  if (!openSection) {
    DrawVerticalLoad(c, e.left - side, hi - leftHeight, hi, m_fSideLower, m_fSideUpper, s, t, k, 1);
    DrawVerticalLoad(c, e.right + side, hi - leftHeight, hi, m_fSideLower, m_fSideUpper, s, t, k, 0);
    DrawHorizontalLoad(c, e.left, e.right, lo - 17 * ts, halfWidth, m_fBottomSide, m_fBottomMid, m_fBottomSide,
                       s, t, k, 1);
    DrawHorizontalLoad(c, e.left, e.right, hi + 10 * ts, halfWidth, m_fTopSide, m_fTopMid, m_fTopSide, s, t, k, 0);
  } else if (m_bSymmetric) {
    DrawVerticalLoad(c, e.left - side, hi - leftHeight, hi, m_fSideLower, m_fSideUpper, s, t, k, 1);
    // The right side is shorter or taller: its lower value is the left
    // distribution's at the right height.
    const float lower =
        leftHeight > 0 ? m_fSideUpper + (m_fSideLower - m_fSideUpper) * rightHeight / leftHeight : m_fSideLower;
    DrawVerticalLoad(c, e.right + side, hi - rightHeight, hi, lower, m_fSideUpper, s, t, k, 0);
    DrawHorizontalLoad(c, e.left, e.right, hi + 10 * ts, halfWidth, m_fTopSide, m_fTopMid, m_fTopSide, s, t, k, 0);
  } else {
    DrawVerticalLoad(c, e.left - side, hi - leftHeight, hi, m_fSideLower, m_fSideUpper, s, t, k, 1);
    DrawVerticalLoad(c, e.right + side, hi - rightHeight, hi, m_fRightLower, m_fRightUpper, s, t, k, 0);
    DrawHorizontalLoad(c, e.left, e.right, hi + 5 * ts, halfWidth, m_fTopSide, m_fTopMid, m_fTopRight, s, t, k, 0);
  }
  c.Pop_ENV();
}

void CLiningLoads::DrawWaterLevelMark(CBase_SGT& c, float x, float y, float t, const char* text) {
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("4");
  const float len = t * float(std::string(text).size());
  c.Draw_Text(x + 1.5f * t, y + 1.5f * t, 1.3f * t, 0, text);
  const float xs[] = {x, x - t, x + t, x};
  const float ys[] = {y, y + t, y + t, y};
  c.Draw_Lines(4, xs, ys);
  c.Draw_Line(x + t, y + t, x + t + len, y + t);
  c.Draw_Line(x - 1.5f * t, y, x + 1.5f * t + len, y);
  c.Draw_Line(x - t, y - 0.5f * t, x + t, y - 0.5f * t);
  c.Draw_Line(x - 0.5f * t, y - t, x + 0.5f * t, y - t);
  c.Pop_ENV();
}

void CLiningLoads::DrawWaterPressure(CBase_SGT& c, const CFRect& e, float o, float s, float t) const {
  c.Push_ENV();
  c.SetCurStyle("HZ");
  // The datum's mark at the section bottom is sized by the canvas scale: at the
  // plain scale it is a speck at the origin beside marks a dozen times larger.
  c.SetBiLiChi(10);
  const float lo = std::min(e.top, e.bottom), height = std::fabs(e.Height());
  // A head above the section is marked at its top with the part that stands
  // above it.
  auto mark = [&](float x, float head) {
    const float level = lo + o + head;
    char text[64];
    if (height >= level) {
      std::snprintf(text, sizeof text, "%.3f", double(head));
      DrawWaterLevelMark(c, x, level * s, t, text);
    } else {
      std::snprintf(text, sizeof text, "%.3f+%.3f", double(height), double(head - height));
      DrawWaterLevelMark(c, x, height * s, t, text);
    }
  };
  mark(4 * t, m_fInnerHead);
  mark(e.left * s - 20 * t, m_fOuterHead);
  c.SetCurColor("7");
  c.Draw_BiaoGao(0, -o, 0);
  c.Pop_ENV();
}
