// Names of documents the page stores, and ids it asks for: an id made from any
// name is one the store accepts, and an accepted id stays inside its folder.
#include <limits>

#include "base/unicode_text.h"
#include "fuzz_target.h"
#include "store/documents.h"

namespace {

// The id as the store's folder would see it: one plain name inside it.
void expect_plain_file_name(std::string_view id) {
  OVL_FUZZ_EXPECT(id.size() <= ovl::kMaxDocumentIdBytes, "an accepted id is too long");
  OVL_FUZZ_EXPECT(!id.empty() && id.front() != '.', "an accepted id is hidden or a folder");
  OVL_FUZZ_EXPECT(id.find('/') == std::string_view::npos, "an accepted id holds a folder");
  OVL_FUZZ_EXPECT(id.find('\0') == std::string_view::npos, "an accepted id holds a NUL");
}

}  // namespace

OVL_FUZZ_TARGET(document_names) {
  using namespace ovl;
  const std::string input = fuzz::bytes_of(data, size);

  if (is_valid_document_id(input)) expect_plain_file_name(input);

  // A cleaned name is one id character per code point, whatever dots it starts with.
  const std::string cleaned = clean_document_name(input);
  if (text::is_valid_utf8(input)) {
    OVL_FUZZ_EXPECT(cleaned.size() == text::count_code_points(input),
                    "cleaning changed the number of characters");
  }
  for (char c : cleaned) {
    OVL_FUZZ_EXPECT(is_valid_document_id(std::string{'x', c}),
                    "a cleaned name holds a character ids cannot have");
  }

  const std::string stored = stored_document_name(input);
  // The shortest id a name can give, and the longest: the most seconds and
  // random digits there can be.
  const std::string ids[] = {
      make_document_id(0, 0, stored),
      make_document_id(std::numeric_limits<uint64_t>::max(), std::numeric_limits<uint32_t>::max(),
                       stored),
  };
  OVL_FUZZ_EXPECT(ids[1].size() <= kMaxDocumentIdBytes, "a stored name is too long for an id");
  for (const std::string& id : ids) {
    OVL_FUZZ_EXPECT(is_valid_document_id(id), "an id made from a name is refused");
    expect_plain_file_name(id);
    OVL_FUZZ_EXPECT(temporary_document_name(id) != id, "a temporary name is the id itself");
  }
  return 0;
}
