/*
 * Builds error texts from a code, an error_code or the current errno.
 */
#include "base/os_error.h"

#include <cerrno>
#include <cstring>

namespace ovl {

std::string os_error_text(int code) {
  return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

std::string os_error_text(const std::error_code& ec) {
  // Values of these categories are read as errno numbers; others have their own messages.
  if (ec.category() == std::system_category() || ec.category() == std::generic_category()) {
    return os_error_text(ec.value());
  }
  return ec.message();
}

std::string last_os_error() {
  return os_error_text(errno);
}

}  // namespace ovl
