// Writing an item's calculation book to a file: the file is written whole
// under a temporary name and put in place on closing, so a calculation that
// stops on a check, or a book that cannot be written, leaves the previous
// book as it was.
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/ComplexDamData.h"
#include "mfc/file.h"
#include "items/WideningData.h"
#include "settlement/SettlementCalc.h"
#include "settlement/WideningSettlement.h"

int WriteCalculationBook(CSettlementCalc* calc, CSoftSoilData* item, const char* bookName) {
  if (!calc || !item || !bookName || !*bookName) return 0;
  if (item->m_nItemType < kItemSimpleSubgrade || item->m_nItemType > kItemWidening) {
    tell_error1(301, "此类项目没有计算书: %d", item->m_nItemType);
    return 0;
  }
  // A widening item is calculated by its own pair of classes only.
  auto* widening = dynamic_cast<CWideningData*>(item);
  auto* wideningCalc = dynamic_cast<CWideningSettlementBase*>(calc);
  if (item->m_nItemType == kItemWidening && (!widening || !wideningCalc)) {
    tell_error1(301, "此类项目没有计算书: %d", item->m_nItemType);
    return 0;
  }
  const CString path = ResolveDataPath(bookName);
  CSaveFile book;
  FILE* fp = book.Open(path, "wt");
  if (!fp) {
    tell_error1(200, "计算书文件打不开: %s", path.GetString());
    return 0;
  }
  int ok = 0;
  switch (item->m_nItemType) {
    case kItemSimpleSubgrade:
      ok = calc->WriteHeader(item, fp);
      break;
    case kItemComplexSubgrade:
      ok = calc->WriteHeader_ComplexSubgrade(static_cast<CComplexSubgradeData*>(item), fp);
      break;
    case kItemSimpleDam:
      ok = calc->WriteHeader_SimpleDam(static_cast<CSimpleDamData*>(item), fp);
      break;
    case kItemComplexDam:
      ok = calc->WriteHeader_ComplexDam(static_cast<CComplexDamData*>(item), fp);
      break;
    default:
      ok = wideningCalc->Calculate(widening, fp);
      break;
  }
  // A calculation stopped by a check has written nothing; the previous book stays.
  if (!ok) return 0;
  if (!book.Commit()) {
    tell_error1(200, "计算书文件写不出: %s", path.GetString());
    return 0;
  }
  return 1;
}
