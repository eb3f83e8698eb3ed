// Every committed seed and every input that once made a target crash, played
// through its target in the normal suite (with the sanitizers in the Asan
// build), so a fixed finding stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_targets.h"

namespace nal::fuzz {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FuzzInputs : public ::testing::TestWithParam<NamedTarget> {};

TEST_P(FuzzInputs, EverySeedAndPastFindingPlaysCleanly) {
    const NamedTarget target = GetParam();
    const fs::path root = fs::path(NAL_SOURCE_DIR) / "tests" / "fuzz";
    std::size_t played = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = root / kind / target.name;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            target.run(read_all(entry.path()));
            ++played;
        }
    }
    EXPECT_GT(played, 0u) << "every target has seeds in tests/fuzz/corpus/" << target.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nal::fuzz
