// The all-players statistics line: reading the reply, the line's format and
// its rules, and the download sequence run by a real builder against a
// real server on 127.0.0.1, with every way the download can go wrong.
#include "game/statistics_download.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "common/statistics_records.h"
#include "construction/generate_level.h"
#include "content/hud_objects.h"
#include "content/templates.h"
#include "engine/core/scene.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics_world.h"
#include "engine/settings/settings_store.h"
#include "game/level_registry.h"
#include "game/level_root.h"
#include "game/progress_store.h"
#include "game/statistics_config.h"
#include "levels/level_abstract.h"
#include "presentation/locale.h"
#include "support/loopback_server.h"

namespace nal {
namespace {

// ---- Reading the reply -------------------------------------------------

TEST(GameServerDataParse, FieldsByNameMissingOnesKeepTheirDefaults) {
    const GameServerData empty = parse_game_server_data("{}");
    ASSERT_EQ(empty.data.size(), 1u);  // one default entry
    EXPECT_EQ(empty.total_players, 1);
    EXPECT_EQ(empty.data[0].level_id, 0);
    EXPECT_EQ(empty.data[0].data.total_passed, 1);
    EXPECT_EQ(empty.data[0].data.total_players, 1);
    EXPECT_EQ(empty.data[0].data.consecutive_try, 1);
    EXPECT_FLOAT_EQ(empty.data[0].data.min_time, -1.0f);
    EXPECT_FLOAT_EQ(empty.data[0].data.total_all_players_time, 0.0f);

    const GameServerData full = parse_game_server_data(R"({
        "total_players": 50, "unknown_field": [1, 2],
        "data": [
            {"level_id": 0, "data": {"total_passed": 10, "total_players": 7, "consecutive_try": 30,
                                     "min_time": 20000.5, "total_all_players_time": 150000}},
            {"level_id": 1},
            {"data": {"min_time": null, "total_passed": 4.0}}
        ]})");
    EXPECT_EQ(full.total_players, 50);
    ASSERT_EQ(full.data.size(), 3u);
    EXPECT_EQ(full.data[0].data.total_passed, 10);
    EXPECT_EQ(full.data[0].data.total_players, 7);
    EXPECT_EQ(full.data[0].data.consecutive_try, 30);
    EXPECT_FLOAT_EQ(full.data[0].data.min_time, 20000.5f);
    EXPECT_FLOAT_EQ(full.data[0].data.total_all_players_time, 150000.0f);
    EXPECT_EQ(full.data[1].level_id, 1);
    EXPECT_EQ(full.data[1].data.total_passed, 1);        // no "data": a default record
    EXPECT_EQ(full.data[2].data.total_passed, 4);        // a whole number written as a decimal
    EXPECT_FLOAT_EQ(full.data[2].data.min_time, -1.0f);  // null reads as missing

    EXPECT_TRUE(parse_game_server_data(R"({"data": []})").data.empty());
}

TEST(GameServerDataParse, MalformedRepliesAreRefused) {
    const char* replies[] = {
        "",
        "not json",
        "{\"data\": [",
        "[1, 2]",            // not an object
        R"({"data": 5})",    // not an array
        R"({"data": [3]})",  // an entry that is no object
        R"({"data": [{"data": 7}]})",
        R"({"data": [{"data": {"total_passed": "ten"}}]})",  // a count that is text
        R"({"total_players": 1e12})",                        // beyond 32 bits
        R"({"data": [{"data": {"consecutive_try": -3000000000}}]})",
        R"({"data": [{"data": {"min_time": 1e300}}]})",  // beyond a 32-bit float
        R"({"total_players": true})",
    };
    for (const char* reply : replies)
        EXPECT_THROW(parse_game_server_data(reply), StatisticsReplyError) << reply;
}

// ---- The line ------------------------------------------------------------

GameServerData one_level(std::int32_t passed, std::int32_t tries, std::int32_t players,
                         float min_time, float total_time) {
    GameServerData d;
    d.total_players = players;
    d.data[0].data = LevelServerData{passed, 1, tries, min_time, total_time};
    return d;
}

TEST(LevelStatisticsLine, RateAverageAndMinimum) {
    const en locale;
    struct Case {
        const char* what;
        GameServerData data;
        float own_best;
        const char* line;
    };
    const Case cases[] = {
        {"10 of 30 tries + 50 players", one_level(10, 30, 50, 20000.0f, 150000.0f), -1.0f,
         "Ancestors = [ok 12.500%, avg 15.000, min 20.000]"},
        // The minimum: the player's own best wins when it beats the service's
        // or the service has none.
        {"own best beats the service", one_level(10, 30, 50, 20000.0f, 150000.0f), 15000.0f,
         "Ancestors = [ok 12.500%, avg 15.000, min 15.000]"},
        {"own best slower", one_level(10, 30, 50, 20000.0f, 150000.0f), 25000.0f,
         "Ancestors = [ok 12.500%, avg 15.000, min 20.000]"},
        {"service has no minimum", one_level(10, 30, 50, 0.0f, 150000.0f), 15000.0f,
         "Ancestors = [ok 12.500%, avg 15.000, min 15.000]"},
        {"nobody has a minimum", one_level(10, 30, 50, 0.0f, 150000.0f), -1.0f,
         "Ancestors = [ok 12.500%, avg 15.000, min 000]"},
        {"own best of 0 is no best", one_level(10, 30, 50, 20000.0f, 150000.0f), 0.0f,
         "Ancestors = [ok 12.500%, avg 15.000, min 20.000]"},
        {"defaults", GameServerData{}, -1.0f, "Ancestors = [ok 50.000%, avg 000, min 000]"},
        // The rate: truncated to three decimals, capped at 100.
        {"a third", one_level(1, 2, 1, 5.0f, 5.0f), -1.0f,
         "Ancestors = [ok 33.333%, avg 005, min 005]"},
        {"two thirds", one_level(2, 1, 2, 5.0f, 10.0f), -1.0f,
         "Ancestors = [ok 66.666%, avg 005, min 005]"},
        {"small", one_level(1, 999, 1000, 5.0f, 5.0f), -1.0f,
         "Ancestors = [ok 0.050%, avg 005, min 005]"},
        {"capped", one_level(500, 1, 1, 5.0f, 2500.0f), -1.0f,
         "Ancestors = [ok 100.000%, avg 005, min 005]"},
        {"no players counts as one", one_level(1, 0, 0, 5.0f, 5.0f), -1.0f,
         "Ancestors = [ok 100.000%, avg 005, min 005]"},
        {"negative players count as one", one_level(1, 1, -9, 5.0f, 5.0f), -1.0f,
         "Ancestors = [ok 50.000%, avg 005, min 005]"},
        // The average truncates; a minimum below 0 shows as 0.
        {"average truncated", one_level(3, 3, 3, -1.0f, 1000.0f), -1.0f,
         "Ancestors = [ok 50.000%, avg 333, min 000]"},
        {"long times", one_level(1, 1, 1, 61005.0f, 3723004.0f), -1.0f,
         "Ancestors = [ok 50.000%, avg 1.2.3.004, min 1.1.005]"},
        // Broken counts never reach a bad conversion.
        {"tries cancel the players", one_level(1, -1, 1, 5.0f, 5.0f), -1.0f,
         "Ancestors = [ok 100.000%, avg 005, min 005]"},
        {"negative tries", one_level(1, -5, 1, 5.0f, 5.0f), -1.0f,
         "Ancestors = [ok 0.000%, avg 005, min 005]"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> line =
            level_statistics_line(c.data, 0, c.own_best, &locale);
        ASSERT_TRUE(line.has_value()) << c.what;
        EXPECT_EQ(*line, c.line) << c.what;
    }
}

TEST(LevelStatisticsLine, NoLineForMissingLevelsOrLevelsNobodyPassed) {
    const en locale;
    GameServerData two = one_level(3, 3, 3, 5.0f, 15.0f);
    two.data.push_back(two.data[0]);
    EXPECT_TRUE(level_statistics_line(two, 1, -1.0f, &locale).has_value());
    EXPECT_FALSE(level_statistics_line(two, 2, -1.0f, &locale).has_value());  // beyond the entries
    EXPECT_FALSE(level_statistics_line(two, -1, -1.0f, &locale).has_value());
    EXPECT_FALSE(
        level_statistics_line(one_level(0, 3, 3, 5.0f, 0.0f), 0, -1.0f, &locale).has_value());
    EXPECT_FALSE(
        level_statistics_line(one_level(-4, 3, 3, 5.0f, 0.0f), 0, -1.0f, &locale).has_value());
    GameServerData none;
    none.data.clear();
    EXPECT_FALSE(level_statistics_line(none, 0, -1.0f, &locale).has_value());
}

TEST(LevelStatisticsLine, UsesTheLanguageTable) {
    const fr locale;
    const auto line =
        level_statistics_line(one_level(10, 30, 50, 20000.0f, 150000.0f), 0, -1.0f, &locale);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, locale.GetText("predecessors") + " = [ok 12.500%, avg 15.000, min 20.000]");
}

// ---- The download --------------------------------------------------------

constexpr const char* kReply = R"({"total_players": 50, "data": [
    {"level_id": 0, "data": {"total_passed": 10, "consecutive_try": 30, "min_time": 20000, "total_all_players_time": 150000}},
    {"level_id": 1, "data": {"total_passed": 0}}]})";

// A scene with the builder of a level root, the "LevelText" display and the
// real HTTP client, polled once a frame as the engine does. The server's
// endpoint behaves by the prefix of the base address.
class StatisticsDownload : public ::testing::Test {
  protected:
    SettingsStore settings;
    std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
    test::LoopbackServer server;
    std::atomic<int> gets{0};
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    std::unique_ptr<Scene> scene;
    Text* level_text = nullptr;
    GenerateLevel* builder = nullptr;
    const en locale;
    const std::string loading = en().GetText("loading_predecessors");
    const std::string unavailable = en().GetText("unavailable_predecessors");

    void SetUp() override {
        server.server().Get(R"((/[a-z]*)?/get_game_stats)", [this](const httplib::Request& req,
                                                                   httplib::Response& res) {
            ++gets;
            const std::string prefix = req.matches[1];
            if (prefix == "/hang") {
                holding = true;
                for (int i = 0; i < 500 && !release.load(); ++i)  // at most 5 s
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                holding = false;
                res.set_content(kReply, "application/json");
            } else if (prefix == "/huge") {
                // Valid JSON, but far above the client's cap.
                res.set_content("{\"pad\": \"" + std::string(5 * 1024 * 1024, 'x') + "\"}",
                                "application/json");
            } else if (prefix == "/overflow") {
                // Well-formed JSON whose number no double holds.
                res.set_content(R"({"data": [], "total_players": 1e400})", "application/json");
            } else if (prefix == "/broken") {
                res.set_content("<html>busy</html>", "text/html");
            } else if (prefix == "/shape") {
                res.set_content(R"({"data": {"level_id": 0}})", "application/json");
            } else if (prefix == "/error") {
                res.status = 503;
            } else {
                res.set_content(kReply, "application/json");
            }
        });
        server.start();

        Services services;
        services.settings = &settings;
        services.http = http.get();
        scene = std::make_unique<Scene>("Game", services);
        GameObject& text = scene->create_object("LevelText");
        level_text = &text.add_component<Text>();
        level_text->set_text(loading);  // what the builder shows first
        new_level_root();
    }
    void TearDown() override {
        release = true;
        scene.reset();
        http.reset();  // closes kept-alive connections before the server stops
        server.stop();
    }
    // A fresh level root, as every level start makes.
    void new_level_root() {
        if (builder) scene->destroy(builder->game_object());
        builder = &scene->create_object("CircuitManager").add_component<GenerateLevel>();
        install_statistics_download(*builder);
    }
    void start_download(std::int32_t level) {
        builder->start_coroutine(builder->statistics_download(
            *builder, level, level_text->game_object().component_handle<Text>(), &locale));
    }
    void frame() {
        http->poll();
        scene->run_frame(0.02);
    }
    // Frames until the text is no longer the loading text (at most ~5 s).
    void frames_until_text_changes() {
        for (int i = 0; i < 1000 && level_text->text == loading; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Frames until every request has ended (at most ~5 s), then a few more.
    void frames_until_idle() {
        for (int i = 0; i < 1000 && http->in_flight() > 0; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int i = 0; i < 3; ++i) frame();
    }
};

TEST_F(StatisticsDownload, WritesTheLineOfTheLevel) {
    http->set_service_url(server.url());
    start_download(0);
    frames_until_text_changes();
    EXPECT_EQ(level_text->text, "Ancestors = [ok 12.500%, avg 15.000, min 20.000]");
    EXPECT_EQ(gets.load(), 1);
    ASSERT_TRUE(builder->game_data.has_value());
    EXPECT_EQ(builder->game_data->total_players, 50);
    frames_until_idle();
    EXPECT_EQ(scene->coroutine_count(), 0u);  // both sequences have ended
}

TEST_F(StatisticsDownload, ShowsThePlayersOwnBestWhenItIsBetter) {
    http->set_service_url(server.url());
    settings.set_float(stored_key::level_best_time(0), 15000.0f);
    start_download(0);
    frames_until_text_changes();
    EXPECT_EQ(level_text->text, "Ancestors = [ok 12.500%, avg 15.000, min 15.000]");
}

TEST_F(StatisticsDownload, DownloadsOncePerLevelRoot) {
    http->set_service_url(server.url());
    start_download(0);
    frames_until_idle();
    ASSERT_EQ(gets.load(), 1);
    // The same root asked again: the data it holds serves.
    level_text->set_text(loading);
    builder->game_data->data[0].data.total_passed = 20;
    start_download(0);
    frame();
    EXPECT_EQ(gets.load(), 1);
    EXPECT_EQ(level_text->text, "Ancestors = [ok 25.000%, avg 7.500, min 20.000]");
    // A new level root (a retry) starts empty and downloads again.
    new_level_root();
    frame();
    level_text->set_text(loading);
    start_download(0);
    frames_until_text_changes();
    EXPECT_EQ(gets.load(), 2);
    EXPECT_EQ(level_text->text, "Ancestors = [ok 12.500%, avg 15.000, min 20.000]");
}

// Downloads that fail show the unavailable text; replies that arrive but do
// not give a line leave the loading text.
TEST_F(StatisticsDownload, EveryWayItCanGoWrong) {
    struct Case {
        const char* what;
        std::string base;
        std::int32_t level;
        std::string text;
        bool has_data;
    };
    const Case cases[] = {
        {"no service address", "", 0, unavailable, false},
        {"connection refused", "http://127.0.0.1:1", 0, unavailable, false},
        {"error status", server.url("/error"), 0, unavailable, false},
        {"reply above the size cap", server.url("/huge"), 0, unavailable, false},
        {"not a web address the client takes", "file:///etc", 0, unavailable, false},
        {"reply not JSON", server.url("/broken"), 0, loading, false},
        {"a number beyond double range", server.url("/overflow"), 0, loading, false},
        {"reply of the wrong shape", server.url("/shape"), 0, loading, false},
        {"level beyond the entries", server.url(), 5, loading, true},
        {"level nobody passed", server.url(), 1, loading, true},
    };
    for (const Case& c : cases) {
        new_level_root();
        frame();
        level_text->set_text(loading);
        http->set_service_url(c.base);
        start_download(c.level);
        frames_until_idle();
        EXPECT_EQ(level_text->text, c.text) << c.what;
        EXPECT_EQ(builder->game_data.has_value(), c.has_data) << c.what;
        EXPECT_EQ(scene->coroutine_count(), 0u) << c.what;
    }
}

TEST_F(StatisticsDownload, AServerThatDoesNotAnswerNeverHoldsTheFrames) {
    http->set_service_url(server.url("/hang"));
    start_download(0);
    // Frames run on while the server sits on the request.
    int frames = 0;
    for (int i = 0; i < 400 && !holding.load(); ++i) {
        frame();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(holding.load());
    for (int i = 0; i < 100; ++i, ++frames) frame();
    EXPECT_TRUE(holding.load());                 // every one of those frames ran while it held on
    EXPECT_EQ(scene->time().frame + 1, frames);  // frames count from 0
    EXPECT_EQ(level_text->text, loading);
    EXPECT_EQ(http->in_flight(), 1u);
    // Once the answer comes, the line does too.
    release = true;
    frames_until_text_changes();
    EXPECT_EQ(level_text->text, "Ancestors = [ok 12.500%, avg 15.000, min 20.000]");
}

TEST_F(StatisticsDownload, ALevelRootRemovedMidDownloadTakesTheSequenceWithIt) {
    http->set_service_url(server.url("/hang"));
    start_download(0);
    for (int i = 0; i < 400 && !holding.load(); ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(holding.load());
    scene->destroy(builder->game_object());
    builder = nullptr;
    frame();
    EXPECT_EQ(scene->coroutine_count(), 0u);
    release = true;
    frames_until_idle();
    EXPECT_EQ(level_text->text, loading);  // nobody is left to write the line
}

TEST_F(StatisticsDownload, ATextDisplayThatIsGoneIsLeftAlone) {
    http->set_service_url(server.url());
    scene->destroy(level_text->game_object());
    frame();
    builder->start_coroutine(
        builder->statistics_download(*builder, 0, ComponentHandle<Text>(), &locale));
    frames_until_idle();
    EXPECT_TRUE(builder->game_data.has_value());
}

// The whole path: a level started on the game's own level-root template
// shows the loading text, then the line of its level from the service.
TEST(StatisticsOnLevelStart, EveryLevelStartFetchesAndShowsItsLine) {
    test::LoopbackServer server;
    std::atomic<int> gets{0};
    server.server().Get("/get_game_stats",
                        [&gets](const httplib::Request&, httplib::Response& res) {
                            ++gets;
                            res.set_content(kReply, "application/json");
                        });
    server.start();
    {
        SettingsStore settings;
        HttpClient http;
        http.set_service_url(server.url());
        Services services;
        services.settings = &settings;
        services.http = &http;
        Scene scene("Game", services, 1);
        scene.add_system<PhysicsWorld>();
        register_game_templates(scene.templates());
        GameObject& level_object = scene.create_object("Level");
        add_hud_texts(level_object);
        Text* level_text = scene.find("LevelText")->get_component<Text>();
        const auto table = make_locale("en");
        const LevelList levels = numbered_catalogue();
        LevelAbstract level = *levels.at(0);

        for (int attempt = 1; attempt <= 2; ++attempt) {
            GenerateLevel& builder =
                start_level(scene, level, false, 0.0f, 0, table.get(), &level_object);
            EXPECT_EQ(level_text->text, table->GetText("loading_predecessors"));
            for (int i = 0; i < 1000 && level_text->text == table->GetText("loading_predecessors");
                 ++i) {
                http.poll();
                scene.run_frame(0.02);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_EQ(level_text->text, "Ancestors = [ok 12.500%, avg 15.000, min 20.000]")
                << attempt;
            EXPECT_EQ(gets.load(), attempt);  // a retry's fresh root downloads again
            scene.destroy(builder.game_object());
            scene.run_frame(0.02);
        }
    }
    server.stop();
}

}  // namespace
}  // namespace nal
