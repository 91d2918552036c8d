// Starting and waiting for the site-investigation converter.
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "items/SoilImport.h"
#include "drawkit3d/globals.h"
#include "mfc/paths.h"

namespace {

CString g_program;                       // empty: the default converter
int g_timeLimit = 600;                   // seconds
std::function<bool()> g_cancelled;      // polled while the converter runs

constexpr const char* kDefaultConverter = "CorixJK.Exe";

double MonotonicSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

void SleepMs(int ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

// Waits for the child without blocking the caller forever; 1 when it ended.
int WaitWithin(pid_t pid, double limitSeconds) {
  const double start = MonotonicSeconds();
  for (;;) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return 1;
    if (r < 0 && errno != EINTR) return 1;  // no such child any more
    if (g_cancelled && g_cancelled()) return 0;
    if (MonotonicSeconds() - start > limitSeconds) return 0;
    SleepMs(50);
  }
}

// Ends a converter that overran or was cancelled, with its process group, and reaps it.
void StopChild(pid_t pid) {
  kill(-pid, SIGTERM);
  kill(pid, SIGTERM);
  for (int i = 0; i < 20; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return;
    SleepMs(50);
  }
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void SetSurveyConverterProgram(const char* path) { g_program = path ? paths::Normalize(path) : CString(); }

CString SurveyConverterProgram() {
  if (!g_program.IsEmpty()) return g_program;
  return paths::FindNoCase(G_strExePath, kDefaultConverter);
}

void SetSurveyConverterTimeLimit(int seconds) { g_timeLimit = seconds < 1 ? 1 : seconds; }
int SurveyConverterTimeLimit() { return g_timeLimit; }
void SetSurveyConverterCancelCheck(std::function<bool()> cancelled) { g_cancelled = std::move(cancelled); }

int RunSurveyConverter(const char* exchangePath) {
  const std::string program = static_cast<const char*>(SurveyConverterProgram());
  const std::string exchange = exchangePath ? exchangePath : "";
  if (program.empty() || access(program.c_str(), X_OK) != 0) return 0;
  std::string folder = exchange;
  const size_t slash = folder.rfind('/');
  folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash + 1);

  // Everything the child needs is prepared before fork: after it, the child
  // only changes folder and executes.
  std::string arg0 = program;
  char* argv[] = {arg0.data(), const_cast<char*>(exchange.c_str()), nullptr};
  pid_t pid = fork();
  if (pid < 0) return 0;
  if (pid > 0) setpgid(pid, pid);  // either side may win the race
  if (pid == 0) {
    // Its own process group, so that stopping it also stops what it started.
    setpgid(0, 0);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execv(program.c_str(), argv);
    _exit(127);
  }
  if (!WaitWithin(pid, g_timeLimit)) {
    StopChild(pid);
    return 0;
  }
  return 1;
}
