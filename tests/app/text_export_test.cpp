// nal --export-texts CODE, run as a real process: the JSON it prints is the
// table the game builds, pair for pair and in order.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "presentation/locale.h"
#include "support/nal_process.h"

namespace nal {
namespace {

using ExportRun = test::NalRun;

// The argument is pasted into the command line unquoted, so a code with a space must bring its own
// quotes.
ExportRun run_export(const std::string& code_argument) {
    return test::run_nal_process("--export-texts " + code_argument);
}

// Compares an exported list with a table, position by position. The list holds [key, value] arrays
// because an object would not preserve the order. Equal sizes are required first, so a missing or
// extra entry stops the comparison before any index goes out of range. A failed ASSERT leaves only
// this helper, and the caller carries on.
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
        const ExportRun run = run_export(code);
        ASSERT_EQ(run.exit_code, 0) << code << ": " << run.err;
        EXPECT_EQ(run.err, "") << code;
        // With exceptions off, bad JSON gives a discarded value, so the failure can name the
        // table.
        const nlohmann::json doc = nlohmann::json::parse(run.out, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << code << " printed no valid JSON";
        ASSERT_TRUE(doc.is_object());
        EXPECT_EQ(doc.size(), 3u) << "only code, texts and subtitles";
        // The expected table is built in the test's own process, so the texts are not repeated
        // here and can change freely.
        const auto table = make_locale(code);
        EXPECT_EQ(doc.at("code").get<std::string>(), code);
        expect_pairs(doc.at("texts"), table->text_order(), table->text,
                     std::string(code) + " texts");
        expect_pairs(doc.at("subtitles"), table->subtitle_order(), table->subtitles,
                     std::string(code) + " subtitles");
    }
}

TEST(TextExport, KeepsAccentsReadable) {
    const ExportRun run = run_export("fr");
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_NE(run.out.find("\"Français\""), std::string::npos);
    EXPECT_NE(run.out.find("incinérateur"), std::string::npos);
    // Line breaks inside subtitle lines stay escaped, one JSON string each.
    EXPECT_NE(run.out.find("\\n"), std::string::npos);
}

TEST(TextExport, RefusesAnUnknownTable) {
    // Codes must match exactly: wrong case, a near miss and a trailing space are all refused. The
    // inner quotes carry that space through the shell.
    for (const std::string code : {"de", "EN", "en_sub", "'fr '"}) {
        const ExportRun run = run_export(code);
        EXPECT_NE(run.exit_code, 0) << code;
        // Nothing may reach stdout, so a redirected export is never left with partial JSON.
        EXPECT_EQ(run.out, "") << code;
        EXPECT_NE(run.err.find("en, en_no_sub or fr"), std::string::npos)
            << code << ": " << run.err;
    }
}

}  // namespace
}  // namespace nal
