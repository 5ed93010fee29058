// Build tool: turns the staged page folder into the table the executable carries.
// Writes a C++ file with the entries, the perfect-hash displacements and the
// script hashes, and one blob of Brotli-compressed bytes that an assembler
// file pulls in with .incbin.
//
//   embed_pages PAGE_DIR OUT_CPP OUT_BLOB OUT_ASM

#include <brotli/encode.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/base64.h"
#include "shell/pages/page_hash.h"

namespace fs = std::filesystem;
using ovl::pages::bucket_count;
using ovl::pages::hash_key;
using ovl::pages::slot_of;

namespace {

struct File {
  std::string key;
  std::string bytes;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  if (!in && !in.eof()) throw std::runtime_error("cannot read " + path.string());
  return out.str();
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Gives every <style> element the placeholder that the shell swaps for a nonce.
std::string mark_styles(const std::string& html) {
  std::string out;
  size_t from = 0;
  for (;;) {
    size_t at = html.find("<style", from);
    if (at == std::string::npos) break;
    const size_t after = at + 6;
    out.append(html, from, after - from);
    if (after < html.size() &&
        (html[after] == '>' || std::isspace(static_cast<unsigned char>(html[after])))) {
      out += " nonce=\"";
      out += ovl::pages::kStyleNoncePlaceholder;
      out += "\"";
    }
    from = after;
  }
  out.append(html, from, std::string::npos);
  return out;
}

std::string script_hash(std::string text) {
  std::string normalised;
  normalised.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      normalised += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      normalised += text[i];
    }
  }
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(normalised.data()), normalised.size(), digest);
  return "'sha256-" +
         ovl::base64::encode(std::string_view(reinterpret_cast<char*>(digest), sizeof digest)) +
         "'";
}

std::string brotli(const std::string& bytes) {
  size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
  std::string out(size ? size : 64, '\0');
  size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, 22, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(size);
  return out;
}

// Compress-hash-displace: find a seed and one (d1, d2) per bucket so every key
// lands in its own slot.
bool place(const std::vector<File>& files, uint64_t seed, std::vector<uint32_t>& displacements,
           std::vector<int>& slot_to_file) {
  const auto n = static_cast<uint32_t>(files.size());
  const uint32_t buckets = bucket_count(n);
  std::vector<std::vector<int>> members(buckets);
  for (int i = 0; i < static_cast<int>(n); ++i) {
    members[hash_key(seed, files[i].key).bucket % buckets].push_back(i);
  }
  std::vector<uint32_t> order(buckets);
  for (uint32_t b = 0; b < buckets; ++b) order[b] = b;
  std::sort(order.begin(), order.end(),
            [&](uint32_t a, uint32_t b) { return members[a].size() > members[b].size(); });
  displacements.assign(2 * buckets, 0);
  slot_to_file.assign(n, -1);
  for (uint32_t b : order) {
    bool placed = false;
    for (uint32_t d1 = 0; d1 < n && !placed; ++d1) {
      for (uint32_t d2 = 0; d2 < n && !placed; ++d2) {
        std::vector<uint32_t> slots;
        bool clash = false;
        for (int i : members[b]) {
          uint32_t s = slot_of(hash_key(seed, files[i].key), d1, d2, n);
          if (slot_to_file[s] != -1 || std::find(slots.begin(), slots.end(), s) != slots.end()) {
            clash = true;
            break;
          }
          slots.push_back(s);
        }
        if (clash) continue;
        for (size_t k = 0; k < slots.size(); ++k) slot_to_file[slots[k]] = members[b][k];
        displacements[2 * b] = d1;
        displacements[2 * b + 1] = d2;
        placed = true;
      }
    }
    if (!placed) return false;
  }
  return true;
}

std::string cpp_string(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: embed_pages PAGE_DIR OUT_CPP OUT_BLOB OUT_ASM\n";
    return 2;
  }
  try {
    const fs::path root = argv[1];
    std::vector<File> files;
    std::vector<std::string> hashes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      std::string key = "/" + fs::relative(entry.path(), root).generic_string();
      std::string bytes = read_file(entry.path());
      if (ends_with(key, ".js")) hashes.push_back(script_hash(bytes));
      if (ends_with(key, ".html")) bytes = mark_styles(bytes);
      files.push_back({std::move(key), std::move(bytes)});
    }
    std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.key < b.key; });
    std::sort(hashes.begin(), hashes.end());

    std::vector<uint32_t> displacements;
    std::vector<int> slot_to_file;
    std::mt19937_64 random(0x0a1b2c3d);  // fixed, so builds are repeatable
    uint64_t seed = 0;
    for (int attempt = 0;; ++attempt) {
      seed = random();
      if (files.empty() || place(files, seed, displacements, slot_to_file)) break;
      if (attempt > 1000) throw std::runtime_error("no perfect hash found");
    }

    std::ofstream blob(argv[3], std::ios::binary);
    std::ostringstream entries;
    uint64_t offset = 0;
    for (int file_index : slot_to_file) {
      const File& file = files[file_index];
      std::string packed = brotli(file.bytes);
      blob.write(packed.data(), static_cast<std::streamsize>(packed.size()));
      entries << "    {" << cpp_string(file.key) << ", " << offset << "u, " << packed.size()
              << "u},\n";
      offset += packed.size();
    }
    blob.close();
    if (!blob) throw std::runtime_error("cannot write the blob");

    std::ofstream cpp(argv[2]);
    cpp << "// Made by embed_pages from the page folder. Do not edit.\n"
        << "#include \"shell/pages/page_files.h\"\n\n"
        << "extern \"C\" const unsigned char ovl_page_blob[];\n\n"
        << "namespace ovl::pages {\nnamespace {\n\n"
        << "using namespace std::string_view_literals;\n\n"
        << "constexpr uint32_t kDisplacements[] = {";
    for (size_t i = 0; i < displacements.size(); ++i) cpp << (i ? ", " : "") << displacements[i];
    if (displacements.empty()) cpp << "0";
    cpp << "};\n\nconstexpr PageEntry kEntries[] = {\n" << entries.str();
    if (files.empty()) cpp << "    {\"\"sv, 0u, 0u},\n";
    cpp << "};\n\nconstexpr std::string_view kScriptHashes[] = {\n";
    for (const auto& h : hashes) cpp << "    " << cpp_string(h) << "sv,\n";
    if (hashes.empty()) cpp << "    \"\"sv,\n";
    cpp << "};\n\n}  // namespace\n\n"
        << "const PageTable& embedded_pages() {\n"
        << "  static const PageTable table{" << seed << "ull, kDisplacements,\n"
        << "      std::span<const PageEntry>(kEntries, " << files.size() << "), ovl_page_blob,\n"
        << "      std::span<const std::string_view>(kScriptHashes, " << hashes.size() << ")};\n"
        << "  return table;\n}\n\n}  // namespace ovl::pages\n";
    cpp.close();
    if (!cpp) throw std::runtime_error("cannot write the table");

    std::ofstream asm_file(argv[4]);
    asm_file << "    .section .rodata\n    .global ovl_page_blob\n    .balign 16\n"
             << "ovl_page_blob:\n    .incbin \"" << fs::absolute(argv[3]).string() << "\"\n"
             << "    .byte 0\n    .section .note.GNU-stack,\"\",@progbits\n";
    if (!asm_file) throw std::runtime_error("cannot write the assembler file");
  } catch (const std::exception& e) {
    std::cerr << "embed_pages: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
