// A fixed time of day, weekday, year and time zone for the length of a scope:
// what the programs write as their time stamp comes from it, and the system's
// clock and zone are put back when the scope ends.
#pragma once

#include <stdlib.h>

#include <ctime>
#include <string>

#include "mfc/clock.h"

namespace suite_test {

class FakeClock {
 public:
  FakeClock(const char* zone, int year, int month, int day, int hour, int minute) {
    if (const char* tz = std::getenv("TZ")) {
      m_zone = tz;
      m_hadZone = true;
    }
    setenv("TZ", zone, 1);
    tzset();
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    mfc::SetNowForTesting(std::mktime(&t));
  }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;
  ~FakeClock() {
    mfc::SetNowForTesting(0);
    if (m_hadZone) setenv("TZ", m_zone.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::string m_zone;
  bool m_hadZone = false;
};

}  // namespace suite_test
