// A place typed or chosen for a backup: an accepted target is a full path to a
// file named *.ovlbackup, and adding the extension touches only the file name.
#include "backup/backup_file.h"
#include "fuzz_target.h"

namespace {

// Where the last component starts: after the last "/" that something other
// than "/" follows; 0 when there is none.
std::size_t last_component_start(std::string_view path) {
  for (std::size_t i = path.size(); i > 1; --i) {
    if (path[i - 2] == '/' && path[i - 1] != '/') return i - 1;
  }
  return 0;
}

void expect_backup_file_name(std::string_view target) {
  OVL_FUZZ_EXPECT(!target.empty() && target.front() == '/', "an accepted target is not absolute");
  OVL_FUZZ_EXPECT(target.find('\0') == std::string_view::npos, "an accepted target holds a NUL");
  const std::string_view name = target.substr(last_component_start(target));
  const std::size_t dot = name.rfind('.');
  OVL_FUZZ_EXPECT(name.find('/') == std::string_view::npos && dot != std::string_view::npos &&
                      dot > 0 && ovl::is_backup_extension(name.substr(dot + 1)),
                  "an accepted target is not named *.ovlbackup");
}

}  // namespace

OVL_FUZZ_TARGET(backup_path) {
  using namespace ovl;
  const std::string input = fuzz::bytes_of(data, size);

  if (auto target = backup_target(input)) {
    expect_backup_file_name(*target);
  } else {
    OVL_FUZZ_EXPECT(!target.error().empty(), "a place refused without a message");
  }

  const std::string named = with_backup_extension(input);
  const std::size_t start = last_component_start(input);
  OVL_FUZZ_EXPECT(named == input || (named.compare(0, start, input, 0, start) == 0 &&
                                     named.find('/', start) == std::string::npos),
                  "adding the extension changed more than the last component");
  return 0;
}
