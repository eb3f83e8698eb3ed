// Where the statistics address comes from: the command line, else the
// config file in the data folder, else nowhere (no service).
#include "game/statistics_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace nal {
namespace {

// Resolves the statistics address for each mix of command line and config file, and expects an
// empty result, not an exception, whenever no usable address is found.
TEST(StatisticsConfig, CommandLineThenConfigFileThenNothing) {
    struct Case {
        const char* what;
        // nullopt means the option was not given; an empty string means it was given empty, which
        // still overrides the config file.
        std::optional<std::string> command_line;
        // nullopt writes no file, while an empty string creates a file of zero bytes.
        std::optional<std::string> config;  // content of config.json, if any
        std::string want;
    };
    const Case cases[] = {
        {"nothing anywhere", std::nullopt, std::nullopt, ""},
        {"config file", std::nullopt, R"({"stats_url": "https://stats.example/nal"})",
         "https://stats.example/nal"},
        {"command line wins", "http://127.0.0.1:8080",
         R"({"stats_url": "https://stats.example/nal"})", "http://127.0.0.1:8080"},
        {"empty command line turns it off", "", R"({"stats_url": "https://stats.example/nal"})",
         ""},
        {"config without the key", std::nullopt, R"({"other": 1})", ""},
        {"config with a null", std::nullopt, R"({"stats_url": null})", ""},
        {"config not JSON", std::nullopt, "stats_url=https://x", ""},
        {"config not an object", std::nullopt, R"(["https://x"])", ""},
        {"address not text", std::nullopt, R"({"stats_url": 42})", ""},
        {"empty config file", std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's config.json from reaching the next.
        test::TempDir dir;
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the file is read.
        if (c.config) std::ofstream(dir.path() / "config.json") << *c.config;
        EXPECT_EQ(resolve_statistics_base_url(c.command_line, dir.path()), c.want) << c.what;
    }
    EXPECT_EQ(resolve_statistics_base_url(std::nullopt, ""), "");
    EXPECT_EQ(resolve_statistics_base_url(std::nullopt, "/nonexistent/nal-folder"), "");
}

}  // namespace
}  // namespace nal
