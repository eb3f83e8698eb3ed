// nal --export-texts CODE, run as a real process: the JSON it prints is the
// table the game builds, pair for pair and in order.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "presentation/locale.h"

namespace nal {
namespace {

struct ExportRun {
    int exit_code;
    std::string out;  // stdout only; stderr goes to err
    std::string err;
};

ExportRun run_export(const std::string& code_argument, const std::string& err_file) {
    const std::string command =
        std::string(NAL_BINARY) + " --export-texts " + code_argument + " 2>" + err_file;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 8192> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    std::string err;
    if (FILE* f = std::fopen(err_file.c_str(), "r")) {
        while (std::size_t n = std::fread(buf.data(), 1, buf.size(), f)) err.append(buf.data(), n);
        std::fclose(f);
    }
    std::remove(err_file.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
}

std::string err_path(const std::string& tag) {
    return (std::string(NAL_BUILD_DIR) + "/text_export_" + tag + "_" + std::to_string(::getpid()) + ".err");
}

void expect_pairs(const nlohmann::json& list, const std::vector<std::string>& order,
                  const std::map<std::string, std::string>& values, const std::string& what) {
    ASSERT_TRUE(list.is_array()) << what;
    ASSERT_EQ(list.size(), order.size()) << what;
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_TRUE(list[i].is_array() && list[i].size() == 2) << what << " entry " << i;
        EXPECT_EQ(list[i][0].get<std::string>(), order[i]) << what << " entry " << i;
        EXPECT_EQ(list[i][1].get<std::string>(), values.at(order[i])) << what << " " << order[i];
    }
}

TEST(TextExport, PrintsEachTableInTheOrderItWasFilled) {
    for (const char* code : {"en", "en_no_sub", "fr"}) {
        const ExportRun run = run_export(code, err_path(code));
        ASSERT_EQ(run.exit_code, 0) << code << ": " << run.err;
        EXPECT_EQ(run.err, "") << code;
        const nlohmann::json doc = nlohmann::json::parse(run.out, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << code << " printed no valid JSON";
        ASSERT_TRUE(doc.is_object());
        EXPECT_EQ(doc.size(), 3u) << "only code, texts and subtitles";
        const auto table = make_locale(code);
        EXPECT_EQ(doc.at("code").get<std::string>(), code);
        expect_pairs(doc.at("texts"), table->text_order(), table->text, std::string(code) + " texts");
        expect_pairs(doc.at("subtitles"), table->subtitle_order(), table->subtitles,
                     std::string(code) + " subtitles");
    }
}

TEST(TextExport, KeepsAccentsReadable) {
    const ExportRun run = run_export("fr", err_path("utf8"));
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_NE(run.out.find("\"Français\""), std::string::npos);
    EXPECT_NE(run.out.find("incinérateur"), std::string::npos);
    // Line breaks inside subtitle lines stay escaped, one JSON string each.
    EXPECT_NE(run.out.find("\\n"), std::string::npos);
}

TEST(TextExport, RefusesAnUnknownTable) {
    for (const std::string code : {"de", "EN", "en_sub", "'fr '"}) {
        const ExportRun run = run_export(code, err_path("unknown"));
        EXPECT_NE(run.exit_code, 0) << code;
        EXPECT_EQ(run.out, "") << code;
        EXPECT_NE(run.err.find("en, en_no_sub or fr"), std::string::npos) << code << ": " << run.err;
    }
}

}  // namespace
}  // namespace nal
