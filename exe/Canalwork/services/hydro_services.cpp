/*
 * Gives the sequent depth and the straight-line value in closed form, and holds two replaceable
 * callbacks in function-local statics. Each setter swaps its callback and hands back the previous
 * one, so a caller can restore it; with none installed the dialog answers IDOK and the printer
 * false.
 */
#include "services/HydroServices.h"

#include <cmath>
#include <utility>

#include "mfc/msgbox.h"

int CalcConjugateDepth(float q, float h1, float alpha, float b1, float b2, float* h2) {
  // Called in the loops over groups and trial depths, whose callers keep h1 and
  // b2 positive: no test of its own.
  const float r = 8.0f * alpha * q * q / (9.8f * h1 * h1 * h1) + 1.0f;
  // For q 10, h1 1 and alpha 1, r is 82.63 and t 9.090, so the depth before widening, u, is 4.045.
  const float t = static_cast<float>(std::sqrt(static_cast<double>(r)));
  const float u = (h1 / 2.0f) * (t - 1.0f);
  const float w = static_cast<float>(std::pow(static_cast<double>(b1 / b2), 0.25));
  *h2 = w * u;
  return 1;
}

int LinearInterp(float x1, float x2, float y1, float y2, float x, float* y) {
  const float dx = x2 - x1, dy = y2 - y1;
  *y = y1 + (x - x1) * dy / dx;
  return 1;
}

namespace {
BasinSlabDialog& Dialog() {
  static BasinSlabDialog dialog;
  return dialog;
}
DissipatorGroupPrinter& GroupPrinter() {
  static DissipatorGroupPrinter printer;
  return printer;
}
}  // namespace

DissipatorGroupPrinter SetDissipatorGroupPrinter(DissipatorGroupPrinter printer) {
  return std::exchange(GroupPrinter(), std::move(printer));
}

bool PrintDissipatorGroups(FILE* fp, CEnergyDissipatorData& item) {
  if (!GroupPrinter()) return false;
  GroupPrinter()(fp, item);
  return true;
}

BasinSlabDialog SetBasinSlabDialog(BasinSlabDialog dialog) { return std::exchange(Dialog(), std::move(dialog)); }

int ShowBasinSlabDialog(CEnergyDissipatorData& item) { return Dialog() ? Dialog()(item) : IDOK; }
