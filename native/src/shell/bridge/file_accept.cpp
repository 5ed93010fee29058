/*
 * Splits an accept list at its commas, trims and lowers each token, and files it as an extension
 * or a MIME type, dropping what is neither. Types added later pass through the same trimming,
 * check and duplicate test, so both lists keep one form. The pattern builder then turns an
 * extension back into a glob that matches either letter case.
 */
#include "shell/bridge/file_accept.h"

#include <algorithm>

namespace ovl::shell {
namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lower(char c) {
  // ASCII letters only, whatever the locale; the bytes of other UTF-8 characters pass unchanged.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

void add_once(std::vector<std::string>& list, std::string value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(std::move(value));
}

// A name part of a MIME type: letters, digits and the few marks RFC 6838 allows.
bool is_type_name(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    // Capitals are refused, so callers lower the text first.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$&-^_.+").find(c) != std::string_view::npos;
  });
}

bool is_mime_type(std::string_view type) {
  const auto slash = type.find('/');
  if (slash == std::string_view::npos) return false;
  const std::string_view kind = type.substr(0, slash);
  const std::string_view sub = type.substr(slash + 1);
  return is_type_name(kind) && (sub == "*" || is_type_name(sub));
}

// An extension's characters go into a glob pattern as they are.
bool is_extension(std::string_view extension) {
  if (extension.empty()) return false;
  return std::none_of(extension.begin(), extension.end(), [](char c) {
    return is_space(c) || std::string_view("*?[]\\/").find(c) != std::string_view::npos;
  });
}

}  // namespace

void FileAccept::add_mime_type(std::string_view type) {
  std::string low = lowered(trimmed(type));
  if (is_mime_type(low)) add_once(mime_types, std::move(low));
}

FileAccept read_file_accept(std::string_view accept) {
  FileAccept out;
  while (true) {
    const auto comma = accept.find(',');
    const std::string low = lowered(trimmed(accept.substr(0, comma)));
    // A lone "." is no extension and fails the MIME test as well. ".tar.gz" is kept as "tar.gz".
    if (low.size() > 1 && low.front() == '.') {
      if (is_extension(std::string_view(low).substr(1))) add_once(out.extensions, low.substr(1));
    } else if (is_mime_type(low)) {
      add_once(out.mime_types, low);
    }
    if (comma == std::string_view::npos) break;
    // After a trailing comma one empty token is left, which neither test takes.
    accept.remove_prefix(comma + 1);
  }
  return out;
}

std::string any_case_pattern(std::string_view extension) {
  std::string pattern = "*.";
  for (const char c : extension) {
    const char low = lower(c);
    // Only letters need a pair: "7z" becomes "*.7[zZ]".
    if (low >= 'a' && low <= 'z') {
      pattern += '[';
      pattern += low;
      pattern += static_cast<char>(low - 'a' + 'A');
      pattern += ']';
    } else {
      pattern += c;
    }
  }
  return pattern;
}

}  // namespace ovl::shell
