// A backup's content as it comes out of gunzip, read as it streams: in pieces
// of any size it gives what it gives read whole, it refuses with the one
// "doesn't open", and the state it keeps counts as it counted while streaming.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backup/byte_sink.h"
#include "backup/content_reader.h"
#include "backup/state_figures.h"
#include "fuzz_target.h"

namespace {

namespace fs = std::filesystem;
using ovl::backup::ContentReader;

// The staged documents' folder of this process, gone at its end.
struct Staging {
  Staging()
      : path(fs::temp_directory_path() / ("ovl-fuzz-content-" + std::to_string(::getpid()))) {}
  ~Staging() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

struct Outcome {
  std::string error;  // empty when read
  std::optional<ovl::Json> created;
  std::optional<std::string> state;
  bool is_object = false;
  std::vector<std::string> names;
  uint64_t records = 0;
  std::vector<std::pair<std::string, std::string>> documents;  // old id, bytes

  bool operator==(const Outcome&) const = default;
};

Outcome read_content(std::string_view input, std::size_t piece, const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  Outcome out;
  ContentReader reader(folder);
  for (std::size_t at = 0; at < input.size(); at += piece) {
    if (auto wrote = reader.write(input.substr(at, piece)); !wrote) {
      out.error = wrote.error();
      return out;
    }
  }
  auto content = reader.finish();
  if (!content) {
    out.error = content.error();
    return out;
  }
  out.created = content->created;
  out.state = content->state;
  out.is_object = content->figures.is_object;
  out.names.assign(content->figures.names.begin(), content->figures.names.end());
  out.records = content->figures.records;
  for (const auto& staged : content->documents) {
    std::ifstream in(staged.path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    OVL_FUZZ_EXPECT(bytes.size() == staged.size, "a staged document of another size");
    out.documents.emplace_back(staged.old_id, std::move(bytes));
  }
  return out;
}

}  // namespace

OVL_FUZZ_TARGET(backup_content) {
  using namespace ovl;
  static const Staging staging;
  const std::string input = fuzz::bytes_of(data, size);

  const Outcome whole = read_content(input, input.size() + 1, staging.path);
  for (std::size_t piece : {std::size_t(1), std::size_t(3), 1 + size % 29}) {
    OVL_FUZZ_EXPECT(read_content(input, piece, staging.path) == whole,
                    "content read in pieces differs from content read whole");
  }
  if (!whole.error.empty()) {
    OVL_FUZZ_EXPECT(whole.error == backup::kDoesNotOpen, "a refusal with other words");
    return 0;
  }
  if (whole.state) {
    auto again = backup::read_state_figures(*whole.state);
    OVL_FUZZ_EXPECT(again, "a kept state that does not read again");
    const std::vector<std::string> names(again->names.begin(), again->names.end());
    OVL_FUZZ_EXPECT(again->is_object == whole.is_object && names == whole.names &&
                        again->records == whole.records,
                    "a kept state counts otherwise than it did while streaming");
  }
  return 0;
}
