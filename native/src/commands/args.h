// Decoding a page command's named arguments, with the router's messages:
// "invalid args `KEY` for command `NAME`: ..." for a missing or mistyped value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/result.h"
#include "shell/shell.h"

namespace ovl {

class Args {
 public:
  Args(const shell::Payload& payload, std::string_view command)
      : payload_(payload), command_(command) {}

  Result<std::string> required_string(const char* key) const;
  // The same without a copy, for arguments that can be large (a document or a
  // backup in base64). The view lives as long as the command's arguments.
  Result<std::string_view> required_view(const char* key) const;
  // Missing or null is absent.
  Result<std::optional<std::string>> optional_string(const char* key) const;
  // The raw JSON value under a required key, for arguments with their own decoding.
  Result<const Json*> required_value(const char* key) const;
  // The same when the key may be missing: null then.
  Result<const Json*> optional_value(const char* key) const;
  // The whole JSON value sent (an empty object for a bytes payload), for the
  // shell's own services, which read it as leniently as the window does.
  const Json& json() const { return payload_.json; }

  // "invalid args `KEY` for command `NAME`: " followed by the description.
  std::string error(const char* key, std::string_view description) const;
  const std::string& command() const { return command_; }

 private:
  Result<const Json*> lookup(const char* key, bool required) const;

  const shell::Payload& payload_;
  std::string command_;
};

// The JSON reader's wording of a value of the wrong kind, e.g.
// "invalid type: integer `5`, expected a string".
std::string invalid_type(const Json& value, std::string_view expected);

}  // namespace ovl
