#include "wellpoint/DewaterRun.h"

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "wellpoint/DewaterCalc.h"

namespace wellpoint {

std::string ReportPath(const CDewaterItem& item, const std::string& workFolder) {
  return workFolder + item.GetRtfFileName(0).GetString();
}

RunStatus RunDewaterCalculation(const CDewaterItem& item, const std::string& workFolder) {
  if (item.GetModelBitmap() == kNoModelBitmap) {
    tell_error(201, "规范无此模型 !");
    return RunStatus::NoModel;
  }
  if (workFolder.empty()) return RunStatus::NoWorkFolder;
  // No old result is removed here: the caller's staging set replaces the
  // previous results only once a run has come to its end.
  auto sketch = [&](int entry, bool plan) {
    CBase_SGT cv;
    CDewaterCalc::StartDrawing(cv);
    if (plan)
      item.DrawPlan(&cv, 0, 0, 1);
    else
      item.DrawSketch(&cv);
    WriteResultDrawing(item, cv, entry, workFolder);
  };
  sketch(0, false);
  sketch(1, true);

  // A book that cannot be written is said, never skipped without a word.
  const std::string book = ReportPath(item, workFolder);
  FILE* fp = open_file_no_comment(book.c_str(), "wt");
  if (!fp) {
    tell_error1(301, "计算书文件打不开 : %s", book.c_str());
    return RunStatus::ReportNotOpened;
  }
  CDewaterCalc calc;
  calc.m_strOutDir = workFolder;
  const int finished = calc.Calculate(&item, fp);
  const bool written = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!written) {
    tell_error1(301, "计算书文件写不出 : %s", book.c_str());
    return RunStatus::ReportNotOpened;
  }
  return finished ? RunStatus::Done : RunStatus::CheckFailed;
}

}  // namespace wellpoint
