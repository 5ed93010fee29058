// What a page's file input asks a file chooser for: its accept list (for
// example ".zip,.xml,.pdf,image/*") read into file extensions and MIME types,
// and the glob pattern that matches an extension in any letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovl::shell {

struct FileAccept {
  // Lower case, without the dot, each once, in the order given.
  std::vector<std::string> extensions;
  // Lower case, each once, in the order given; "image/*" stands for a whole kind.
  std::vector<std::string> mime_types;

  bool empty() const { return extensions.empty() && mime_types.empty(); }
  // Adds a MIME type the engine read from the same list, unless it is there.
  void add_mime_type(std::string_view type);
};

// Tokens are separated by commas and trimmed of white space. ".pdf" is an
// extension; "type/subtype" and "type/*" are MIME types; anything else (an
// extension holding a glob character or a slash, a bare word) is left out.
FileAccept read_file_accept(std::string_view accept);

// "*.[pP][dD][fF]" for "pdf": GTK 3's file filters match patterns in one
// letter case only, and files keep the case their camera or portal gave them.
std::string any_case_pattern(std::string_view extension);

}  // namespace ovl::shell
