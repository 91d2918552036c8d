// The calculate command without its window: the old results removed, then the
// two sketches, the book and every result drawing of one item written into the
// folder. The window runs it in the framework's staging folder, so the previous
// set stays until the new one is complete.
#pragma once

#include <string>

#include "wellpoint/DewaterItem.h"

namespace wellpoint {

enum class RunStatus {
  Done,             // book and drawings written
  CheckFailed,      // the book ends after its head; the sketches are written
  NoModel,          // "规范无此模型 !": nothing written
  NoWorkFolder,     // nothing written
  ReportNotOpened,  // the book could not be created (said in the message window)
};

// workFolder ends in '/'.
RunStatus RunDewaterCalculation(const CDewaterItem& item, const std::string& workFolder);

// The report file of the item in the work folder.
std::string ReportPath(const CDewaterItem& item, const std::string& workFolder);

}  // namespace wellpoint
