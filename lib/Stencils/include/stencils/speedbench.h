// A wall-clock stopwatch that writes its readings to the calculation
// messages (mode 1 through tell_error1, 2 through tell_error2, both with
// category 6; 0 and any other mode: nowhere; -1: the diagnostic trace,
// empty in a release build).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CSpeedBench {
 public:
  struct Mark {
    std::int64_t time = 0;  // seconds since 1970
    int millitm = 0;        // milliseconds 0 .. 999
    int timezone = 0;       // minutes west of UTC, standard time
    int dstflag = 0;        // nonzero while daylight saving time is in force
  };
  using Clock = std::function<Mark()>;

  explicit CSpeedBench(int mode = 1) : m_nMode(mode) {}
  CSpeedBench(const CSpeedBench&) = default;
  CSpeedBench& operator=(const CSpeedBench&) = default;
  virtual ~CSpeedBench() = default;

  // A new mark, and (unless mode 0) "label hh时mm分ss.mmm秒\t"; 1.
  int full_time_show(const char* label);
  int Start(const char* label);
  int End(const char* label);
  // The latest mark becomes the previous one, a new mark is taken, and the
  // clock reading is followed by " 用时　%7.3f秒\n" with the seconds between
  // them. Before any mark the previous one is the new one (0 seconds). 1.0.
  double Run(const char* label);
  // Routes a finished text by the mode; 1.
  int ShowMessage(const char* text) const;

  int GetMode() const { return m_nMode; }
  const Mark& GetMark() const { return m_tmNow; }
  // Replaces the clock of every stopwatch (a test's fake time); an empty
  // function gives the system clock back.
  static void SetClockForTesting(Clock clock);

 private:
  // No clock gives the epoch itself, so an all-zero mark is the
  // constructor's: none taken yet.
  bool HasMark() const { return m_tmNow.time != 0 || m_tmNow.millitm != 0; }
  // Takes a mark and gives the clock text of it (without routing it).
  std::string TakeMark(const char* label);

  Mark m_tmNow;
  Mark m_tmPrev;
  int m_nMode = 1;
};
