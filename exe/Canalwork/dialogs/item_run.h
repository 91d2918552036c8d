// One calculation of an item through the framework's result staging, so the
// item's previous book and drawings stand until this one has finished. A task
// that writes its book as printf text with report-script blocks has the book
// expanded to the RTF the windows and the query list show; a task that writes
// its RTF itself keeps it as written.
#pragma once

#include <functional>

class CJsBaseData;

enum class BookForm { kScriptText, kRtf };

// The task's answer (1 found, -1 not, the book saying why), or -1 with nothing
// written when there is no work folder or the book could not be written.
int RunItemCalculation(CJsBaseData& item, const std::function<int()>& task, BookForm form = BookForm::kScriptText);
