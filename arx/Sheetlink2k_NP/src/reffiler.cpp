#include "sheetlink/reffiler.h"

namespace VrShareArxFun {

void CVrReferenceFiler::Reset() {
  m_hardPointer.clear();
  m_softPointer.clear();
  m_hardOwner.clear();
  m_softOwner.clear();
}

}  // namespace VrShareArxFun
