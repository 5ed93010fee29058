// Every saved input of every fuzz target, replayed on each test run: an input
// that once broke a target keeps it fixed without clang or libFuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace ovl::fuzz {
namespace {

namespace fs = std::filesystem;

std::map<std::string, Target>& targets() {
  static std::map<std::string, Target> registered;
  return registered;
}

fs::path corpus_of(const std::string& name) {
  return fs::path(OVL_FUZZ_CORPUS) / name;
}

std::vector<std::string> target_names() {
  std::vector<std::string> names;
  for (const auto& entry : targets()) names.push_back(entry.first);
  return names;
}

class CorpusReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusReplay, EverySavedInputPasses) {
  const Target target = targets().at(GetParam());
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(corpus_of(GetParam()))) {
    inputs.push_back(entry.path());
  }
  ASSERT_FALSE(inputs.empty()) << "no saved inputs in " << corpus_of(GetParam());
  std::sort(inputs.begin(), inputs.end());
  for (const auto& path : inputs) {
    // A broken invariant aborts; the last name written is the input that did it.
    std::fprintf(stderr, "replaying %s\n", path.c_str());
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, ::testing::ValuesIn(target_names()),
                         [](const auto& info) { return info.param; });

TEST(CorpusFolders, EachHasItsTarget) {
  for (const auto& entry : fs::directory_iterator(OVL_FUZZ_CORPUS)) {
    EXPECT_TRUE(targets().count(entry.path().filename())) << entry.path();
  }
}

}  // namespace

bool register_target(const char* name, Target target) {
  return targets().emplace(name, target).second;
}

}  // namespace ovl::fuzz
