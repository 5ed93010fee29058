// The update check's command: asks the maker's server, on a worker.
#include "commands/commands.h"
#include "update/update_check.h"

namespace ovl::commands {

Result<Work> check_update(Call&) {
  return Work([] { return fetch_update_info(update_source()); });
}

}  // namespace ovl::commands
