/*
 * Turns a request path into a page's text and content type. resolve tries several spellings of the
 * path through find_exact, and the entry it finds goes to decompressed, which unpacks the text on
 * first use and hands out shared pointers to it afterwards. The map of kept texts is the only
 * state that changes here, and one mutex guards it.
 */
#include "shell/pages/page_files.h"

#include <brotli/decode.h>

#include <mutex>
#include <unordered_map>

#include "shell/pages/page_hash.h"

namespace ovl::pages {
namespace {

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::optional<std::string> decompress(const PageTable& table, const PageEntry& entry) {
  std::string out;
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state) return std::nullopt;
  size_t available_in = entry.size;
  const uint8_t* next_in = table.blob + entry.offset;
  BrotliDecoderResult result;
  // The whole input is given at once, so the loop repeats only to empty the output. available_out
  // comes back as the unused part of the buffer: with 536 left, 65000 bytes are appended. Input
  // that ends too early also leaves the loop and is turned away by the success check.
  do {
    char buffer[65536];
    size_t available_out = sizeof buffer;
    uint8_t* next_out = reinterpret_cast<uint8_t*>(buffer);
    result = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out,
                                           &next_out, nullptr);
    out.append(buffer, sizeof buffer - available_out);
  } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
  BrotliDecoderDestroyInstance(state);
  if (result != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
  return out;
}

// Every file once, whoever asks first.
std::shared_ptr<const std::string> decompressed(const PageTable& table, const PageEntry& entry) {
  static std::mutex mutex;
  // Keyed by the entry's address, so a table's entries must stay in place as long as the program
  // serves them.
  static std::unordered_map<const PageEntry*, std::shared_ptr<const std::string>> kept;
  // Held while decompressing too, so two first requests for a file cannot both do the work.
  std::lock_guard lock(mutex);
  auto& body = kept[&entry];
  if (!body) {
    auto text = decompress(table, entry);
    // The slot stays null after a failure, and the next request tries again.
    if (!text) return nullptr;
    body = std::make_shared<const std::string>(std::move(*text));
  }
  return body;
}

}  // namespace

const PageEntry* find_exact(const PageTable& table, std::string_view path) {
  const auto n = static_cast<uint32_t>(table.entries.size());
  // An empty table would make both remainders below divide by zero.
  if (n == 0) return nullptr;
  const KeyHashes h = hash_key(table.seed, path);
  // With 12 keys there are 3 buckets; a bucket hash of 7 gives bucket 1, whose pair is at 2 and 3.
  const uint32_t bucket = h.bucket % bucket_count(n);
  const uint32_t slot =
      slot_of(h, table.displacements[2 * bucket], table.displacements[2 * bucket + 1], n);
  const PageEntry& entry = table.entries[slot];
  // Unknown paths land on some slot too, so only this comparison tells a hit from a miss.
  return entry.path == path ? &entry : nullptr;
}

std::optional<PageFile> resolve(const PageTable& table, std::string_view request_path) {
  std::string path(request_path.substr(0, request_path.find_first_of("?#")));
  const PageEntry* entry = find_exact(table, path);
  if (!entry) entry = find_exact(table, path + ".html");
  // A folder's own page; anything else is no page (a browser asks for
  // /favicon.ico, a mistyped address names nothing), and is not found.
  if (!entry) entry = find_exact(table, path + (path.ends_with('/') ? "" : "/") + "index.html");
  if (!entry) return std::nullopt;
  auto body = decompressed(table, *entry);
  if (!body) return std::nullopt;
  return PageFile{std::string(entry->path), std::move(body), content_type_for(entry->path)};
}

std::string content_type_for(std::string_view path) {
  static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".txt", "text/plain; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".ico", "image/x-icon"},
      {".pdf", "application/pdf"},
      {".wasm", "application/wasm"},
      {".ttf", "font/ttf"},
      {".woff2", "font/woff2"},
      {".bcmap", "application/octet-stream"},
  };
  // The dot belongs to the tail, so "/a.mjs" does not match ".js". Case counts.
  for (const auto& [tail, type] : kTypes) {
    if (ends_with(path, tail)) return std::string(type);
  }
  return "application/octet-stream";
}

}  // namespace ovl::pages
