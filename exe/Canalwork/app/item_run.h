// One calculation of an item whose task writes its book as printf text with
// report-script blocks: the run goes through the framework's result staging, so
// the item's previous book and drawings stand until this one has finished, and
// the book is expanded to the RTF the windows and the query list show.
#pragma once

#include <functional>

class CJsBaseData;

// The task's answer (1 found, -1 not, the book saying why), or -1 with nothing
// written when there is no work folder or the book could not be written.
int RunItemCalculation(CJsBaseData& item, const std::function<int()>& task);
