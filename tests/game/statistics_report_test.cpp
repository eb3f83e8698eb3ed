// The player's report: number formats, the exact query, and the POST that
// Game::SendPostStats sends to a real server on 127.0.0.1.
#include "game/statistics_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/device/device_services.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings_store.h"
#include "game/game.h"
#include "game/progress_store.h"
#include "game/statistics_config.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// Follows a player's report from the text of a single number, through the encoded query, to the
// request that a server on loopback receives. The first tests call format_stat_number and
// stats_query directly; SendPostStatsTest then puts settings, device services, an HttpClient and a
// Game component into a Scene and calls SendPostStats. The client is driven by hand: a test keeps
// calling http.poll() while the server's handler records what it got under a mutex and raises an
// atomic counter. The time-out tests need the handler to hold a request longer than the client
// waits.
TEST(StatNumberFormat, ShortestPlainDecimalAtTheGivenPrecision) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // Digits count from the first non-zero one, across the point: 0.000125 needs three of its 7
    // and 123456.789 nine of its 15, so neither is rounded. Zeros after the last needed digit are
    // dropped, so 1500.0 gives "1500".
    const Case cases[] = {
        {0.0, 7, "0"},
        {-1.0, 7, "-1"},
        {1500.0, 7, "1500"},
        {1500.25, 7, "1500.25"},
        {20000.0, 7, "20000"},
        {0.1f, 7, "0.1"},              // the float's binary tail is not shown
        {1234.5678f, 7, "1234.568"},   // seven significant digits
        {12345678.0f, 7, "12345680"},  // rounded, still without an exponent
        {0.000125, 7, "0.000125"},
        {1e-7, 7, "0.0000001"},
        {123456.789, 15, "123456.789"},
        {1234567.891, 15, "1234567.891"},
        {0.1 + 0.2, 15, "0.3"},  // 0.30000000000000004 at 17 digits
        {86400000.0, 15, "86400000"},
        {1e20, 15, "100000000000000000000"},
        {-2.5, 15, "-2.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_stat_number(c.value, c.digits), c.text) << c.value;
}

// The reset count has no field of its own in the query: the 2 comes out as the suffix _r2 on the
// id. A levels_data pair is the tries, then the best time, with -1 for no time yet.
PlayerStatsReport sample_report() {
    PlayerStatsReport r;
    r.platform = "unknown";
    r.name = "ann";
    r.device_id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    r.reset_count = 2;
    r.level = 1;
    r.total = 61005.5;
    r.levels_data = {{2, 1500.0f}, {0, -1.0f}};
    r.total_try = 3;
    r.total_start = 7;
    return r;
}

// The list decodes to [[2,1500],[0,-1]]: %5B and %5D are the brackets, %2C the comma. The whole
// string is compared, so an added, renamed or moved field fails here.
TEST(StatsQuery, FieldsInOrderWithEveryValueEncoded) {
    EXPECT_EQ(
        stats_query(sample_report()),
        "platform=unknown&name=ann&id=0f8fad5b-d9cb-469f-a165-70867728950e_r2&level=1&total=61005.5"
        "&levels_data=%5B%5B2%2C1500%5D%2C%5B0%2C-1%5D%5D&total_try=3&total_start=7");
}

TEST(StatsQuery, NamesWithSeparatorsStayOneValue) {
    PlayerStatsReport r = sample_report();
    r.name = "a&b=c d/é";
    r.device_id = "id&x=1";
    // In UTF-8 the é is two bytes, C3 and A9, each escaped by itself. A space must become %20, not
    // a plus sign.
    const std::string q = stats_query(r);
    EXPECT_NE(q.find("&name=a%26b%3Dc%20d%2F%C3%A9&"), std::string::npos) << q;
    EXPECT_NE(q.find("&id=id%26x%3D1_r2&"), std::string::npos) << q;
    // Exactly eight fields survive the split on "&".
    EXPECT_EQ(std::count(q.begin(), q.end(), '&'), 7);
    EXPECT_EQ(std::count(q.begin(), q.end(), '='), 8);
}

TEST(StatsQuery, LevelsDataCoversLevelsUpToTheCurrentOne) {
    struct Case {
        std::vector<LevelStatsEntry> levels;
        const char* encoded;
    };
    const Case cases[] = {
        {{}, "%5B%5D"},                        // current_level below 0
        {{{1, -1.0f}}, "%5B%5B1%2C-1%5D%5D"},  // one try, no best time
        {{{0, 12345.678f}}, "%5B%5B0%2C12345.68%5D%5D"},
    };
    for (const Case& c : cases) {
        PlayerStatsReport r = sample_report();
        r.levels_data = c.levels;
        const std::string q = stats_query(r);
        // The "&" on both sides pins the whole value, so a longer list cannot match by its
        // beginning.
        EXPECT_NE(q.find(std::string("&levels_data=") + c.encoded + "&"), std::string::npos) << q;
    }
}

// A report sent by the controller on a scene with real services.
class SendPostStatsTest : public ::testing::Test {
  protected:
    // The order of the members matters: device is built from dir and display, and http refers to
    // the object that http_owner already holds.
    test::TempDir dir;
    SettingsStore settings;
    HeadlessDisplay display;
    DeviceServices device{dir.path(), &display};
    std::unique_ptr<HttpClient> http_owner = std::make_unique<HttpClient>();
    HttpClient& http = *http_owner;
    test::LoopbackServer server;
    // Guards targets and params, which the handler fills on a server thread.
    std::mutex mutex;
    std::vector<std::string> targets;  // path and raw query of every POST
    std::vector<httplib::Params> params;
    std::atomic<int> posts{0};
    // Lets a held /slow/ request go; TearDown sets it so that stopping the server need not wait
    // out the 5 s.
    std::atomic<bool> release{false};
    std::vector<std::string> logged;
    LogSink previous_sink;

    std::unique_ptr<Scene> scene;
    Game* game = nullptr;

    void SetUp() override {
        // Any path prefix in front of the endpoint.
        server.server().Post(R"((/.*)?/set_player_stat)",
                             [this](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& read) {
                                 // With a ContentReader, httplib leaves the body for the handler
                                 // to read. The bytes are dropped, since the report travels in the
                                 // query.
                                 read([](const char*, size_t) { return true; });
                                 // A service address ending in /slow gives the path
                                 // /slow/set_player_stat, hence the test for how the path begins.
                                 if (req.path.find("/slow/") == 0) {
                                     // Holds the request until the test ends (at most 5 s).
                                     for (int i = 0; i < 500 && !release.load(); ++i)
                                         std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                 }
                                 // Locked only after the wait, so a held request does not block
                                 // the vectors. The counter goes up last: once a test sees posts
                                 // at 1, targets[0] and params[0] exist.
                                 std::lock_guard lock(mutex);
                                 targets.push_back(req.target);
                                 params.push_back(req.params);
                                 ++posts;
                                 res.set_content("ok", "text/plain");
                             });
        server.start();
        set_log_threshold(LogLevel::info);
        previous_sink =
            set_log_sink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });

        Services services;
        services.settings = &settings;
        services.device = &device;
        services.display = &display;
        services.http = &http;
        scene = std::make_unique<Scene>("Game", services);
        game = &scene->create_object("Level")
                    .add_component<Game>();  // never started: only its fields are read
    }
    void TearDown() override {
        // Hang-ups first: the client's kept-alive connection would hold the
        // server's stop for its keep-alive time.
        release = true;
        // The scene's services hold a plain pointer to the client, so the scene goes first. Once
        // http_owner is reset, the http reference must not be used.
        scene.reset();
        http_owner.reset();
        server.stop();
        // The sink captures this fixture and has to be taken out before the fixture is destroyed,
        // or a later log line would write into a dead object.
        set_log_sink(previous_sink);
        set_log_threshold(LogLevel::warning);
    }
    // Gives up after 400 rounds of 5 ms, about 2 s, without reporting it, so the caller has to
    // check posts itself.
    void poll_for_posts(int count) {
        for (int i = 0; i < 400 && posts.load() < count; ++i) {
            http.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(SendPostStatsTest, PostsTheCountersOfTheControllerAndTheStore) {
    http.set_service_url(server.url("/stats/"));  // a path prefix, and a slash that must not double
    settings.set_int(stored_key::reset_count, 1);
    settings.set_int(stored_key::total_start, 4);
    // Levels 0 to current_level are listed in order. Level 0 has both values, level 1 has nothing
    // stored and becomes [0,-1], and level 2 has a time but no tries, giving [0,20000.5].
    settings.set_int(stored_key::level_try(0), 2);
    settings.set_float(stored_key::level_best_time(0), 1500.0f);
    settings.set_float(stored_key::level_best_time(2), 20000.5f);
    game->current_level = 2;
    // The total keeps more digits than the best times do: at seven it would read 123456.8.
    game->total_game_time = 123456.789;
    // total_try is this 5, not the sum of the stored tries, which is 2.
    game->current_iteration = 5;
    game->SendPostStats();
    poll_for_posts(1);
    ASSERT_EQ(posts.load(), 1);

    // The name and the id come from the device at run time, so they are encoded here; the other
    // values are written out.
    const std::string expected_query = "platform=unknown&name=" + url_encode(device.user_name()) +
                                       "&id=" + url_encode(device.device_id() + "_r1") +
                                       "&level=2&total=123456.789&levels_data=%5B%5B2%2C1500%5D%2C%"
                                       "5B0%2C-1%5D%2C%5B0%2C20000.5%5D%5D"
                                       "&total_try=5&total_start=4";
    std::lock_guard lock(mutex);
    EXPECT_EQ(targets[0], "/stats/set_player_stat?" + expected_query);
    // The service decodes it back to the values.
    EXPECT_EQ(params[0].find("levels_data")->second, "[[2,1500],[0,-1],[0,20000.5]]");
    EXPECT_EQ(params[0].find("id")->second, device.device_id() + "_r1");
    // And the query is in the log.
    bool found = false;
    for (const std::string& line : logged)
        found = found || line.find(expected_query) != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(SendPostStatsTest, WithoutAnAddressNothingIsSentButTheQueryIsLogged) {
    http.set_service_url("");
    game->current_level = 0;
    game->SendPostStats();
    // Read before any poll, so 0 means that no request was started, not that one has already
    // ended.
    EXPECT_EQ(http.in_flight(), 0u);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("&levels_data=%5B%5B0%2C-1%5D%5D&"), std::string::npos)
        << logged.back();
}

TEST_F(SendPostStatsTest, ARefusedConnectionIsIgnored) {
    test::LoopbackServer closed;  // never started: nothing listens on port 1
    http.set_service_url("http://127.0.0.1:1");
    game->current_level = 0;
    game->SendPostStats();
    // A failed connection has to leave the in-flight count just as a finished one does; the loop
    // allows it about 2 s.
    for (int i = 0; i < 400 && http.in_flight() > 0; ++i) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(http.in_flight(), 0u);  // ended, and nobody waited for it
}

TEST_F(SendPostStatsTest, AServerThatNeverAnswersIsDroppedAtTheTimeOut) {
    http.set_service_url(server.url("/slow"));
    game->current_level = 0;
    game->SendPostStats();  // returns at once: the request runs on in the client
    EXPECT_EQ(http.in_flight(), 1u);
    // About 4 s of polling: past the two-second time-out, but short of the 5 s for which the
    // handler holds the request.
    for (int i = 0; i < 800 && http.in_flight() > 0; ++i) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(http.in_flight(), 0u);
    EXPECT_EQ(posts.load(), 0);  // the server still holds it: the client gave up first
}

TEST_F(SendPostStatsTest, TheReportTimesOutAfterTwoSeconds) {
    PlayerStatsReport report = sample_report();
    // The reply handle tells a time-out from other failures by its error text, where the test
    // above sees only that the request ended.
    HttpReplyHandle reply = send_player_stats(&http, server.url("/slow"), report);
    ASSERT_NE(reply, nullptr);
    for (int i = 0; i < 800 && !reply->done(); ++i) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(reply->failed());
    EXPECT_NE(reply->error().find("timed out"), std::string::npos) << reply->error();
    // An empty address yields a null handle, so a caller that uses the reply has to check it
    // first.
    EXPECT_EQ(send_player_stats(&http, "", report), nullptr);
}

}  // namespace
}  // namespace nal
