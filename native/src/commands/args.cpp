/*
 * Reads a command's named arguments out of its JSON payload, turning a missing key or a wrong type
 * into a message that names both key and command. Each getter goes through one lookup and then
 * applies its own rule for type and null.
 */
#include "commands/args.h"

namespace ovl {

std::string invalid_type(const Json& value, std::string_view expected) {
  std::string found;
  switch (value.type()) {
    case Json::value_t::null:
      found = "null";
      break;
    case Json::value_t::boolean:
      found = "boolean `" + value.dump() + "`";
      break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      found = "integer `" + value.dump() + "`";
      break;
    case Json::value_t::number_float:
      found = "floating point `" + value.dump() + "`";
      break;
    case Json::value_t::string:
      // No backticks here, since dump() already puts the string in double quotes.
      found = "string " + value.dump();
      break;
    case Json::value_t::array:
      found = "sequence";
      break;
    case Json::value_t::object:
      found = "map";
      break;
    default:
      found = "value";
      break;
  }
  // The number 5 where text was wanted gives "invalid type: integer `5`, expected a string".
  return "invalid type: " + found + ", expected " + std::string(expected);
}

std::string Args::error(const char* key, std::string_view description) const {
  return "invalid args `" + std::string(key) + "` for command `" + command_ +
         "`: " + std::string(description);
}

Result<const Json*> Args::lookup(const char* key, bool required) const {
  const Json& object = payload_.json;
  if (object.is_object()) {
    // The pointer leads into the payload's own JSON, not a copy, so it must not outlive it.
    if (auto it = object.find(key); it != object.end()) return &*it;
  }
  // Absence is a success holding a null pointer, so callers must test the pointer as well as the
  // Result. A payload that is not an object counts as having no keys.
  if (!required) return static_cast<const Json*>(nullptr);
  return fail(error(key, "command " + command_ + " missing required key " + key));
}

Result<std::string_view> Args::required_view(const char* key) const {
  const Json& value = *OVL_TRY(lookup(key, true));
  if (!value.is_string()) return fail(error(key, invalid_type(value, "a string")));
  return std::string_view(value.get_ref<const std::string&>());
}

Result<std::string> Args::required_string(const char* key) const {
  return std::string(OVL_TRY(required_view(key)));
}

Result<std::optional<std::string>> Args::optional_string(const char* key) const {
  const Json* value = OVL_TRY(lookup(key, false));
  // An explicit JSON null reads the same as a missing key.
  if (!value || value->is_null()) return std::optional<std::string>();
  if (!value->is_string()) return fail(error(key, invalid_type(*value, "a string")));
  return std::optional<std::string>(value->get<std::string>());
}

Result<const Json*> Args::required_value(const char* key) const {
  return lookup(key, true);
}

Result<const Json*> Args::optional_value(const char* key) const {
  // Here the two stay distinct: a missing key gives a null pointer, an explicit null a pointer to
  // a JSON null.
  return lookup(key, false);
}

}  // namespace ovl
