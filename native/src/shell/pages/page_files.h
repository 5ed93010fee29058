// The page files carried inside the executable: Brotli-compressed, found by a
// perfect hash of the path.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ovl::pages {

struct PageEntry {
  std::string_view path;  // "/index.html"
  uint32_t offset;        // into the blob
  uint32_t size;          // compressed size
};

struct PageTable {
  uint64_t seed;
  std::span<const uint32_t> displacements;  // pairs, flattened
  std::span<const PageEntry> entries;
  const unsigned char* blob;
  std::span<const std::string_view> script_hashes;  // "'sha256-...'", sorted
};

// The table the build made from the page folder.
const PageTable& embedded_pages();

// The entry at exactly this path, or none.
const PageEntry* find_exact(const PageTable& table, std::string_view path);

struct PageFile {
  std::string path;                         // the key that was found
  std::shared_ptr<const std::string> body;  // decompressed
  std::string content_type;
};

// Finds a request's file: the path without its query, then with ".html", then
// with "/index.html", and at last "/index.html" itself. A file is decompressed
// once and kept (all of them are a few megabytes): the browser shell answers
// on one thread, which must not spend it on the same work at every request.
std::optional<PageFile> resolve(const PageTable& table, std::string_view request_path);

std::string content_type_for(std::string_view path);

}  // namespace ovl::pages
