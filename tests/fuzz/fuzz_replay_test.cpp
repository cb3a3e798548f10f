// Every seed and every kept crash input of the fuzz targets, run once through
// the same readers and rules as the fuzzers, so that a fixed crash stays fixed
// in every build, with or without clang.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_inputs.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

struct Target {
  const char* name;
  std::string (*feed)(std::string_view);
};

const Target kTargets[] = {
    {"registry", fuzz::RegistryInput}, {"diary", fuzz::DiaryInput},     {"key_disk", fuzz::KeyDiskInput},
    {"text", fuzz::TextInput},         {"date", fuzz::DateInput},       {"transfer", fuzz::TransferInput},
    {"journal", fuzz::JournalInput},   {"archive", fuzz::ArchiveInput},
};

std::vector<std::filesystem::path> Inputs(const std::string& folder, const std::string& target) {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path dir = std::filesystem::path(QB_FUZZ_DIR) / folder / target;
  if (!std::filesystem::is_directory(dir)) return files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  return files;
}

std::string Contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, SeedsKeepEveryRule) {
  const std::vector<std::filesystem::path> seeds = Inputs("corpus", GetParam().name);
  ASSERT_FALSE(seeds.empty()) << "no seeds for " << GetParam().name;
  for (const auto& p : seeds) EXPECT_EQ(GetParam().feed(Contents(p)), "") << p;
}

TEST_P(FuzzReplay, KeptCrashInputsKeepEveryRule) {
  for (const auto& p : Inputs("regressions", GetParam().name))
    EXPECT_EQ(GetParam().feed(Contents(p)), "") << p;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets), ::qb::test::RowName());

}  // namespace
}  // namespace qb::test
