// One calculation of an item through the framework's calculation, so the
// item's previous book and drawings stand until a run has found its result;
// a refused run is said in a box and its book is shown as the reason. A task
// that writes its book as printf text with report-script blocks has the book
// expanded to the RTF the windows and the query list show; a task that writes
// its RTF itself keeps it as written.
#pragma once

#include <functional>

#include "framework/inputlimits.h"

class CJsBaseData;
class CWnd;

enum class BookForm { kScriptText, kRtf };

// 1 when the task found its result and its set replaced the previous one; -1
// otherwise (not found, the book saying why; no work folder; a book that could
// not be written), the previous results left as they were. With the dialog, the
// values of its grids are checked against their cells' limits first.
// What the item's kind of structure can have (none for an unknown kind).
CInputLimits CanalItemLimits(const CJsBaseData& item);

// stoppedByPerson, when given, tells after the task whether the engineer
// stopped it (a question cancelled): that run ends without a box.
int RunItemCalculation(CJsBaseData& item, const std::function<int()>& task, BookForm form = BookForm::kScriptText,
                       CWnd* dialog = nullptr, std::function<bool()> stoppedByPerson = {});
