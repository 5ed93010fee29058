#include "store/db.h"

#include <system_error>

#include "base/os_error.h"

namespace ovl {

Result<std::filesystem::path> Db::documents() {
  if (folder.empty()) return fail("The records folder could not be found.");
  const auto path = folder / kDocumentsFolderName;
  std::lock_guard lock(documents_mutex_);
  if (!documents_made_) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return fail(os_error_text(ec));
    documents_made_ = true;
  }
  return path;
}

}  // namespace ovl
