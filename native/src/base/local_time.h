// A moment (seconds since 1970) written as text: in the computer's own time
// zone for names a person reads, in UTC for the page.
#pragma once

#include <cstdint>
#include <string>

namespace ovl {

// YYYY-MM-DD, the local date of a moment in seconds since 1970.
std::string local_date(int64_t when);
// YYYY-MM-DD-HHMMSS, the local date and time, for a file name.
std::string local_stamp(int64_t when);
// The same of now.
std::string local_stamp();
// YYYY-MM-DDTHH:MM:SSZ, in UTC.
std::string iso_utc(int64_t when);

}  // namespace ovl
