// The operating system's text for a file error, as the user sees it:
// "No such file or directory (os error 2)".
#pragma once

#include <string>
#include <system_error>

namespace ovl {

std::string os_error_text(int code);
std::string os_error_text(const std::error_code& ec);
// errno of the last failed call.
std::string last_os_error();

}  // namespace ovl
