#include "wellpoint/DewaterRun.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "wellpoint/DewaterCalc.h"

namespace fs = std::filesystem;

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
  // The new set is made in a folder of its own beside the results, so a
  // second program calculating in the same work folder never mixes with it.
  std::string pattern = workFolder + ".wlq_XXXXXX";
  if (!mkdtemp(pattern.data())) {
    tell_error1(301, "计算书文件打不开 : %s", ReportPath(item, workFolder).c_str());
    return RunStatus::ReportNotOpened;
  }
  const std::string stage = pattern + "/";
  auto dropStage = [&] {
    std::error_code ec;
    fs::remove_all(pattern, ec);
  };

  auto sketch = [&](int entry, bool plan) {
    CBase_SGT cv;
    CDewaterCalc::StartDrawing(cv);
    if (plan)
      item.DrawPlan(&cv, 0, 0, 1);
    else
      item.DrawSketch(&cv);
    WriteResultDrawing(item, cv, entry, stage);
  };
  sketch(0, false);
  sketch(1, true);

  const std::string book = stage + item.GetRtfFileName(0).GetString();
  FILE* fp = open_file_no_comment(book.c_str(), "wt");
  if (!fp) {
    dropStage();
    tell_error1(301, "计算书文件打不开 : %s", ReportPath(item, workFolder).c_str());
    return RunStatus::ReportNotOpened;
  }
  CDewaterCalc calc;
  calc.m_strOutDir = stage;
  const int finished = calc.Calculate(&item, fp);
  const bool written = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!written) {
    dropStage();
    tell_error1(301, "计算书文件打不开 : %s", ReportPath(item, workFolder).c_str());
    return RunStatus::ReportNotOpened;
  }

  // The set is complete: the old results go, the new ones take their names.
  std::error_code ec;
  for (int i = 0; i < item.GetResultNum(); ++i) {
    fs::remove(workFolder + item.GetDxfFileName(i).GetString(), ec);
    fs::remove(workFolder + item.GetRtfFileName(i).GetString(), ec);
  }
  for (const fs::directory_entry& e : fs::directory_iterator(pattern, ec))
    fs::rename(e.path(), fs::path(workFolder) / e.path().filename(), ec);
  dropStage();
  return finished ? RunStatus::Done : RunStatus::CheckFailed;
}

}  // namespace wellpoint
