// One-direction shear of the 2002 column: not built in this library yet. The
// drivers call it through its slot; until the 2002 rules are in place it says
// so instead of falling back to the 1989 rules or leaving a silent zero.
#include "calcore/Column2002.h"
#include "drawkit3d/messages.h"

void PJ_COLUMN_2002::Dan_LaYaJian(float, float, float, float, float, float* Asv, const char*) {
  tell_error(0, "该规范版本的柱单向抗剪计算尚未提供!");
  if (Asv) *Asv = 0;
}
