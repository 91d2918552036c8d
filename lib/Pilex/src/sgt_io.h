// Line reading and checks shared by the construction-drawing blocks.
#pragma once

#include <cstdio>

namespace pilex {
// Long enough for the longest text a block writes, so every block reads back whole.
inline constexpr int kSgtLine = 1024;
// The next non-heading line; false at the end of the file (or without a file).
bool SgtLine(FILE* fp, char* buf);
// The first word of a line (at most kSgtTextMax bytes) into text[kSgtTextMax + 1].
void SgtWord(const char* line, char* text);
bool SgtPositive(float v);
// The message of a block refused for values that must be positive.
void SgtRefuse(const char* what);
}  // namespace pilex

#include "mfc/cstring.h"

namespace pilex {
// The next non-heading line whole, however long, without its line break;
// false at the end of the file.
bool SgtTextLine(FILE* fp, CString& text);
}  // namespace pilex

class CPenSGT;

namespace pilex {
// Saves a pen's state for a view and gives it back on every way out.
class SgtPenState {
 public:
  explicit SgtPenState(CPenSGT* pen);
  ~SgtPenState();
  SgtPenState(const SgtPenState&) = delete;
  SgtPenState& operator=(const SgtPenState&) = delete;

 private:
  CPenSGT* m_pen;
};
// Bar weight per metre, kg/m, for the pile and wall tables (steel 7860 kg/m³).
inline float SgtUnitWeight(int d) { return d * d * 0.7853982f * 0.00786f; }
// Name of a bar grade (1-based) as the tables print it.
const char* SgtGradeName(int grade);
}  // namespace pilex

#include "codebook/gangjin.h"

namespace pilex {
// Count, grade, diameter and spacing of a bar text read in the given form; the
// grade stays the one given, whatever letter the text uses.
inline CGangJin SgtParseBar(const char* text, int grade, int form) {
  CGangJin g;
  g.m_nKind = form;
  g.m_nGrade = grade;
  g.FromString_KnowReinID(text);
  return g;
}
}  // namespace pilex

#include <functional>
#include <vector>

#include "drawkit3d/frect.h"

namespace pilex {
// A dimension chain from (x, y) along (ux, uy) with its line offset by (ox, oy):
// equal consecutive spacings are one dimension "count*spacing".
void SgtRunChain(CPenSGT* pen, float x, float y, float ux, float uy, float ox, float oy,
                 const std::vector<int>& spacings);
// Draws a view at its own scale into a pen of its own and copies it into the
// sheet, scaled so that its paper sizes hold on the sheet; place gets the
// view's extents as inserted (before the offset) and gives the offset. The
// view's extents so scaled.
CFRect SgtInsertView(CPenSGT* sheet, float sheetScale, float viewScale, const std::function<void(CPenSGT*)>& draw,
                     const std::function<void(const CFRect&, float&, float&)>& place);
// The A2 border with its title block, centred on what the sheet holds.
void SgtFitBorder(CPenSGT* sheet);
}  // namespace pilex

#include <vector>

namespace pilex {
// The values of one of the anchor block's spacing texts, as the block's own parser reads them.
struct SgtCableText {
  static std::vector<int> Values(const CString& text);
};
}  // namespace pilex
