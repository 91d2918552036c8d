// Shared by the framework's test programs: an offscreen QApplication and a
// private runtime folder, a small module ("Testmod") with a plain item class,
// and helpers to pump events and answer dialogs.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "framework/framework.h"
#include "suite/fresh_frames.h"
#include "suite/test_support.h"

// An item class with a value line and the base block.
class CPlainItem : public CJsBaseData {
 public:
  int m_nValue = 7;
  // Reads into a copy and assigns it back only when everything parsed, so a file with wrong
  // content leaves this item as it was. Both failures return 0, but only wrong content shows a
  // message; a file that can't be opened is silent.
  int LoadFile(const char* path) {
    FILE* fp = open_file_no_comment(path, "rb");
    if (!fp) return 0;
    CPlainItem scratch(*this);
    char line[300];
    // The order is the file's layout: mark, value line, base block. && stops at the first part
    // that fails, so the base block is never read from a wrong position.
    int ok = scratch.CheckBiaoShi(fp, "PLAIN_V10") && fgets_skip_comment(line, 290, fp) &&
             vsscanf(line, "%d", &scratch.m_nValue) == 1 && scratch.LoadData(fp);
    fclose(fp);
    // Lowered by hand beside the plain fclose, before the result is looked at, so that good and
    // bad files both pass here.
    --JS_OpenFileNum;
    if (!ok) {
      AfxMessageBox("文件内容错误 !");
      return 0;
    }
    *this = scratch;
    return 1;
  }
  // Writes the parts in the order LoadFile reads them; a change to one needs the same change in
  // the other.
  int SaveFile(const char* path) {
    FILE* fp = open_file_no_comment(path, "w");
    if (!fp) return 0;
    SetBiaoShi(fp, "PLAIN_V10");
    fprintf(fp, "%d\n", m_nValue);
    SaveData(fp);
    // fclose writes out what is still buffered, so a full disk may show only here.
    int ok = fclose(fp) == 0;
    --JS_OpenFileNum;
    return ok;
  }
  // Both results share one report: base "/t/a" gives "/t/a_T.DXF" and "/t/a_W.DXF", each paired
  // with "/t/a_T.RTF".
  int SetResultFiles(const char* base) {
    ClearResults();
    AddResult("计算书", CString(base) + "_T.DXF", CString(base) + "_T.RTF");
    AddResult("稳定图", CString(base) + "_W.DXF", CString(base) + "_T.RTF");
    return 1;
  }
};

// type is the 0-based row in TestSettings, so it must be 0 to 2.
inline std::shared_ptr<CItemTypeOpsOf<CPlainItem>>& PlainOps(int type) {
  static std::shared_ptr<CItemTypeOpsOf<CPlainItem>> ops[3] = {std::make_shared<CItemTypeOpsOf<CPlainItem>>(),
                                                               std::make_shared<CItemTypeOpsOf<CPlainItem>>(),
                                                               std::make_shared<CItemTypeOpsOf<CPlainItem>>()};
  return ops[type];
}

// Built once and returned by reference: a test that changes a setting changes it for the tests
// after it in the same run.
inline CModuleSettings& TestSettings() {
  static CModuleSettings s = [] {
    CModuleSettings m;
    m.programName = "Testmod";
    m.itemPrefix = "ZQ";
    m.mainWndClass = "VR_QK40_TESTMOD_MAINWND";
    m.frameTitle = "测试模块(%s)";
    m.productTitle = "Varnoth--";
    m.programTitle = "测试模块";
    m.version = "6.5";
    m.helpFile = "Testmod.chm";
    m.projectFile = "Testmod.PRJ";
    m.backupFile = "Testmod.BAK";
    m.projectHeader = "Varnoth Testmod Project v1.0";
    m.templateIndex = "Testmod.MB";
    m.templateHeader = "Varnoth Testmod MoBan v1.0";
    m.templateFile = "Testmod_%04d.DAT";
    m.defaultProjectName = "****工程测试";
    m.defaultProjectNumber = "990001";
    m.typeCount = 2;  // the third row exists but is never offered
    m.types = {{"第一类项目", 32814, 1, PlainOps(0)},
               {"第二类项目", 32816, 2, PlainOps(1)},
               {"不提供的项目", 32817, 3, PlainOps(2)}};
    return m;
  }();
  return s;
}

// Dialogs answered by template id; an unanswered dialog is cancelled.
inline std::map<UINT, std::function<int(CDialog&)>>& DialogAnswers() {
  // Answers stay until a test removes them, so one left behind also answers later tests.
  static std::map<UINT, std::function<int(CDialog&)>> answers;
  return answers;
}
inline std::vector<UINT>& DialogsSeen() {
  static std::vector<UINT> seen;
  return seen;
}
inline void InstallDialogAnswers() {
  SetModalHook([](CDialog& d) {
    // Noted before the lookup, so cancelled dialogs are listed too.
    DialogsSeen().push_back(d.GetTemplateId());
    auto it = DialogAnswers().find(d.GetTemplateId());
    if (it == DialogAnswers().end()) return static_cast<int>(IDCANCEL);
    return it->second(d);
  });
}

// The body runs before the time is checked, so Pump() with 0 still makes one pass.
inline void Pump(int ms = 0) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents alone leaves deleteLater objects waiting when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (t.elapsed() < ms);
}

// Made on the first call and the same afterwards; the closing slash lets callers append a name
// directly.
inline std::string FwTempFolder() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/framework-test-XXXXXX";
    const char* d = mkdtemp(tmpl);
    return std::string(d ? d : "/tmp") + "/";
  }();
  return dir;
}

int main(int argc, char** argv) {
  std::string run = FwTempFolder() + "run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (FwTempFolder() + "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (FwTempFolder() + "config").c_str(), 1);
  // Qt reads the platform when QApplication is constructed, so this comes first; a value already
  // set is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  SetModuleSettings(&TestSettings());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  InstallDialogAnswers();
  int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(FwTempFolder(), ec);
  return result;
}
