#include "store/db.h"

#include "store/own_folders.h"

namespace ovl {

Result<std::filesystem::path> Db::documents() {
  if (folder.empty()) return fail("The records folder could not be found.");
  std::lock_guard lock(documents_mutex_);
  // Looked at every time: a link put in its place while the program runs is
  // refused as well.
  return *OVL_TRY(own_folder(folder, kDocumentsFolderName, IfMissing::kMake));
}

}  // namespace ovl
