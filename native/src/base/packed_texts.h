// Texts laid one after another in one buffer, each named by a key, with room
// kept before the first for what a reader of them writes in front (a reply's
// head): a reply of many megabytes is copied once on its way out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ovl {

struct PackedTexts {
  struct Entry {
    std::string key;
    std::size_t bytes = 0;
  };

  std::string buffer;  // `room` bytes, then each entry's text in order
  std::size_t room = 0;
  std::vector<Entry> entries;

  // Every text, in order, as a view into the buffer.
  std::vector<std::string_view> texts() const {
    std::vector<std::string_view> views;
    views.reserve(entries.size());
    std::size_t at = room;
    for (const auto& entry : entries) {
      views.push_back(std::string_view(buffer).substr(at, entry.bytes));
      at += entry.bytes;
    }
    return views;
  }
};

}  // namespace ovl
