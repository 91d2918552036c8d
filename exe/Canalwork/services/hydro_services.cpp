#include "services/HydroServices.h"

#include <cmath>
#include <utility>

#include "mfc/msgbox.h"

int CalcConjugateDepth(float q, float h1, float alpha, float b1, float b2, float& h2) {
  h2 = std::pow(b1 / b2, 0.25f) * h1 / 2.0f * (std::sqrt(1.0f + 8.0f * alpha * q * q / (9.8f * h1 * h1 * h1)) - 1.0f);
  return 1;
}

int LinearInterp(float x1, float x2, float y1, float y2, float x, float& y) {
  y = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
  return 1;
}

namespace {
BasinSlabDialog& Dialog() {
  static BasinSlabDialog dialog;
  return dialog;
}
}  // namespace

BasinSlabDialog SetBasinSlabDialog(BasinSlabDialog dialog) { return std::exchange(Dialog(), std::move(dialog)); }

int ShowBasinSlabDialog(CEnergyDissipatorData& item) { return Dialog() ? Dialog()(item) : IDOK; }
