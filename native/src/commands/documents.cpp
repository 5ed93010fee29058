// The stored documents' commands: a document saved from base64, read back as
// base64, or deleted.
#include "store/documents.h"
#include "base/base64.h"
#include "commands/commands.h"

namespace ovl::commands {

Result<Work> save_document(Call& call) {
  auto name = OVL_TRY(call.args().required_string("name"));
  // Kept as a view into the arguments, which live until the work is done, so a large document is
  // not copied before decoding.
  const auto data = OVL_TRY(call.args().required_view("data"));
  return Work([&call, name = std::move(name), data]() -> Reply {
    // Decoded before the database is asked for, so malformed base64 fails without reaching the
    // store.
    auto bytes = base64::decode(data);
    if (!bytes) return fail("The file could not be read.");
    auto db = OVL_TRY(call.db());
    return Json(OVL_TRY(store_new_document(*db, name, *bytes)));
  });
}

Result<Work> read_document(Call& call) {
  auto id = OVL_TRY(call.args().required_string("id"));
  return Work([&call, id = std::move(id)]() -> Reply {
    auto db = OVL_TRY(call.db());
    // Base64 again, as JSON text cannot carry arbitrary bytes.
    return Json(base64::encode(OVL_TRY(read_stored_document(*db, id))));
  });
}

Result<Work> delete_document(Call& call) {
  auto id = OVL_TRY(call.args().required_string("id"));
  return Work([&call, id = std::move(id)]() -> Reply {
    auto db = OVL_TRY(call.db());
    OVL_CHECK(delete_stored_document(*db, id));
    // Null only says that the deletion succeeded; a failure has already returned its error above.
    return Json(nullptr);
  });
}

}  // namespace ovl::commands
