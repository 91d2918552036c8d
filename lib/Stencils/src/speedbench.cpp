/*
 * Takes wall-clock marks and shows them as a label followed by local time, through the channel
 * chosen by m_nMode. Each public timing call goes through TakeMark, which replaces m_tmNow, so Run
 * measures from the latest mark whichever call made it.
 */
#include "stencils/speedbench.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "drawkit3d/messages.h"

namespace {

// One clock is shared by all benches. While it is empty, TakeMark reads the system time.
CSpeedBench::Clock& TestClock() {
  static CSpeedBench::Clock clock;
  return clock;
}

CSpeedBench::Mark SystemMark() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  CSpeedBench::Mark m{ms / 1000, static_cast<int>(ms % 1000)};
  // tzset must come before the read of ::timezone, since localtime_r need not set it.
  tzset();
  const std::time_t t = static_cast<std::time_t>(m.time);
  std::tm local{};
  localtime_r(&t, &local);
  // ::timezone is in seconds west of UTC, so a zone eight hours east gives -480 minutes.
  m.timezone = static_cast<int>(::timezone / 60);
  m.dstflag = local.tm_isdst > 0 ? 1 : 0;
  return m;
}

double Seconds(const CSpeedBench::Mark& m) { return static_cast<double>(m.time) + m.millitm / 1000.0; }

}  // namespace

void CSpeedBench::SetClockForTesting(Clock clock) { TestClock() = std::move(clock); }

std::string CSpeedBench::TakeMark(const char* label) {
  // The mark is taken even in mode 0, so timing goes on while nothing is shown.
  m_tmNow = TestClock() ? TestClock()() : SystemMark();
  const std::time_t t = static_cast<std::time_t>(m_tmNow.time);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  std::snprintf(buf, sizeof buf, " %d时%d分%d.%.3d秒\t", local.tm_hour, local.tm_min, local.tm_sec, m_tmNow.millitm);
  return std::string(label ? label : "") + buf;
}

int CSpeedBench::full_time_show(const char* label) {
  const std::string text = TakeMark(label);
  if (m_nMode != 0) ShowMessage(text.c_str());
  return 1;
}

// Labels are kept whole: a long label is not cut into a fixed buffer.
int CSpeedBench::Start(const char* label) { return full_time_show(label); }
int CSpeedBench::End(const char* label) { return full_time_show(label); }

double CSpeedBench::Run(const char* label) {
  // The old mark must be saved before TakeMark overwrites it. Without one, the new mark is used
  // for both ends and the elapsed time shown is 0.
  const Mark before = m_tmNow;
  const bool hadMark = HasMark();
  std::string text = TakeMark(label);
  m_tmPrev = hadMark ? before : m_tmNow;
  if (m_nMode != 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " 用时　%7.3f秒\n", Seconds(m_tmNow) - Seconds(m_tmPrev));
    text += buf;
    ShowMessage(text.c_str());
  }
  return 1.0;
}

int CSpeedBench::ShowMessage(const char* text) const {
  switch (m_nMode) {
    // The text is passed as an argument, not as the format, so a % in a label is printed as it
    // stands.
    case 1: tell_error1(6, "%s", text); break;
    case 2: tell_error2(6, "%s", text); break;
    default: break;  // 0 and -1 (the trace of a debug build): nothing here
  }
  return 1;
}
