// One libFuzzer program per reader: QB_FUZZ_ENTRY names the function of
// fuzz_inputs.h that this build feeds. A broken rule is a crash, so that
// libFuzzer keeps the input like any other.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken =
      qb::fuzz::QB_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "broken rule: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
