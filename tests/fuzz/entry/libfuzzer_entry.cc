// libFuzzer's entry for one target, chosen at compile time (NAL_FUZZ_TARGET,
// an index into kTargets). Built only in the fuzzing configuration.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nal::fuzz::kTargets[NAL_FUZZ_TARGET].run(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
