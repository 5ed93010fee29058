// The page a phone shows after scanning the pairing code: one document with
// its own style and script, and the content security policy it is served with.
#pragma once

#include <string>

namespace ovl::phone {

const std::string& phone_page();
// Only the page's own script and style (by their hashes) and requests to the
// link itself; nothing else is loaded or sent anywhere.
const std::string& phone_page_policy();

}  // namespace ovl::phone
