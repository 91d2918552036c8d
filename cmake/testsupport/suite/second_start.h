// The single-instance check of a module program: with the program's lock held,
// a second start on a work folder must end at once without writing anything.
// For the app tests of programs that link the mfc layer's windows.
#pragma once

#include <QApplication>
#include <QWidget>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "mfc/gui/afxgui.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

namespace suite_test {

struct SecondStart {
  bool started = false;  // the program file was there and the lock was taken
  bool exited = false;   // the second start ended by itself
  long elapsedMs = 0;
  bool wroteProject = false;
  // The window that stood for the running program was brought out of its icon.
  bool broughtForward = false;
};

// Starts `program` (in the build's bin folder) on a fresh work folder while the lock of
// `windowClass` is held; `projectFile` is the file a start that went on would write.
// With `running`, that window (minimised) answers the second start as a running
// program's main window does, so whether it was asked to come forward shows.
inline SecondStart RunSecondStart(const char* program, const char* windowClass, const char* projectFile,
                                  QWidget* running = nullptr) {
  SecondStart r;
  const CString exe = paths::ExeFolder() + "../bin/" + program;
  if (!paths::FileExists(exe)) return r;
  // The lock lives in a runtime folder of this check alone (the child inherits it), so the
  // program's other tests, which take the same lock while they run, never meet this one.
  TempDir runtime("second_start_runtime");
  // Put back when the check ends: a runtime folder left pointing at the removed one sends
  // the test's later starts to the user's shared folder, where a copy of the same test
  // running beside it holds the lock.
  struct RestoreRuntime {
    const bool had = std::getenv("XDG_RUNTIME_DIR") != nullptr;
    const std::string value = had ? std::getenv("XDG_RUNTIME_DIR") : "";
    ~RestoreRuntime() { had ? setenv("XDG_RUNTIME_DIR", value.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR"); }
  } restore;
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  if (!AfxAcquireInstance(windowClass)) return r;
  r.started = true;
  if (running) {
    running->show();
    running->showMinimized();
    QApplication::processEvents();
    AfxListenForActivation(windowClass, running);
  }
  TempDir work("second_start_work");
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
  };
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(exe, exe, work.Path().c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = -1;
  while (waitpid(pid, &status, WNOHANG) == 0 && elapsed() < 10000) {
    if (running) QApplication::processEvents(QEventLoop::AllEvents, 20);
    usleep(20000);
  }
  if (running) QApplication::processEvents(QEventLoop::AllEvents, 20);
  if (elapsed() >= 10000) kill(pid, SIGKILL), waitpid(pid, &status, 0);
  r.broughtForward = running && !running->isMinimized();
  AfxReleaseInstance(windowClass);
  r.elapsedMs = elapsed();
  // 127: the program could not be started at all.
  r.exited = WIFEXITED(status) && WEXITSTATUS(status) != 127 && r.elapsedMs < 10000;
  r.wroteProject = paths::FileExists((work.Folder() + projectFile).c_str());
  return r;
}

}  // namespace suite_test
