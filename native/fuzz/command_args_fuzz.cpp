// A command body from the page, as the router hands it to a command: read as
// JSON, then its arguments looked up and the saved rows
// decoded. Every failure is one message that names the argument.
#include "base/json_reader.h"
#include "commands/args.h"
#include "commands/commands.h"
#include "fuzz_target.h"

namespace {

using ovl::Args;
using ovl::Result;

template <typename T>
void expect_named_failure(const Args& args, const char* key, const Result<T>& result) {
  if (result) return;
  OVL_FUZZ_EXPECT(result.error().starts_with(args.error(key, "")),
                  "a failure that does not name its argument and command");
  OVL_FUZZ_EXPECT(result.error().size() > args.error(key, "").size(),
                  "a failure that does not say what is wrong");
}

// Looks up every kind of argument the commands take; returns the rows value.
const ovl::Json* read_arguments(const Args& args) {
  expect_named_failure(args, "name", args.required_string("name"));
  expect_named_failure(args, "id", args.required_string("id"));
  expect_named_failure(args, "data", args.required_view("data"));
  expect_named_failure(args, "path", args.optional_string("path"));
  auto rows = args.required_value("rows");
  expect_named_failure(args, "rows", rows);
  return rows ? *rows : nullptr;
}

}  // namespace

OVL_FUZZ_TARGET(command_args) {
  using namespace ovl;
  auto body = read_json(fuzz::padded_bytes_of(data, size));
  if (!body) {
    OVL_FUZZ_EXPECT(!body.error().empty(), "a body refused without a message");
    return 0;
  }
  shell::Payload payload;
  payload.json = std::move(*body);
  if (const Json* rows = read_arguments(Args(payload, "save_state"))) {
    auto decoded = commands::decode_rows(*rows);
    if (decoded) {
      OVL_FUZZ_EXPECT(rows->is_array() && decoded->size() == rows->size(),
                      "decoded rows are not one per element");
    } else {
      OVL_FUZZ_EXPECT(!decoded.error().empty(), "rows refused without a message");
    }
  }
  return 0;
}
