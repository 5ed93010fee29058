/*
 * Breaks a count of seconds into calendar fields and formats them with strftime, using the local
 * zone for names and UTC for iso_utc.
 */
#include "base/local_time.h"

#include <time.h>

#include <ctime>

namespace ovl {
namespace {

std::string local(int64_t when, const char* format) {
  const time_t moment = static_cast<time_t>(when);
  struct tm parts {};
  ::localtime_r(&moment, &parts);
  // The longer local format gives 17 characters for a four-digit year, so 48 bytes leave room.
  char text[48];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

}  // namespace

std::string iso_utc(int64_t when) {
  const time_t moment = static_cast<time_t>(when);
  struct tm parts {};
  ::gmtime_r(&moment, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

std::string local_date(int64_t when) {
  return local(when, "%Y-%m-%d");
}

std::string local_stamp(int64_t when) {
  return local(when, "%Y-%m-%d-%H%M%S");
}

std::string local_stamp() {
  return local_stamp(static_cast<int64_t>(::time(nullptr)));
}

}  // namespace ovl
