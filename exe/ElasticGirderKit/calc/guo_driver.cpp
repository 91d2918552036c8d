// The table-method item's calculation: it prepares the beam, runs the
// table engine, keeps its results in the item and writes its book and drawings.
#include "calc/guo_book.h"

int CBeamGuoItem::Calculate() {
  for (float* v : {&span.halfLength, &span.width, &span.height, &span.beamModulus, &span.foundationModulus})
    if (*v < 0.001f) *v = 0.001f;
  span.ClampLoadPositions();
  if (!CheckInput()) return -1;
  if (span.userT == 0) ComputeFlexibility(&adoptedT);
  const int status = static_cast<int>(ComputeCharacteristicLength(&characteristicLength));
  if (status != 0) return -1;
  CGuoTableCalc calc(this);
  if (calc.Calculate(adoptedT) != 1) return -1;
  // The drawings and the book are made whole before any file is written.
  WriteGuoResults(*this, calc);
  return 0;
}
