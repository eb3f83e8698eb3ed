// The HTTP client against a real server on the loopback interface.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/scene.h"
#include "engine/net/http_client.h"
#include "engine/runtime/engine.h"
#include "support/loopback_server.h"

namespace nal {
namespace {

// Polls like the frame loop does, for at most about five seconds.
void poll_until_done(HttpClient& client, const HttpReplyHandle& reply) {
    // The limit is 1000 rounds of 5 ms. A reply that never finishes ends the loop anyway, and the
    // caller's own checks then fail instead of the test hanging.
    for (int i = 0; i < 1000 && !reply->done(); ++i) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class HttpClientTest : public ::testing::Test {
  protected:
    // All routes are registered before start(), so no request can meet a half-filled table.
    // googletest builds a new fixture for each test, which gives each one its own server and empty
    // records.
    void SetUp() override {
        auto& s = server_.server();
        s.Get("/get_game_stats", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"total_players": 3})", "application/json");
        });
        // The content-reader form hands us the body as it came. (httplib then
        // answers 400 because its own parser wants at least one form part;
        // the real service reads only the query.)
        s.Post("/set_player_stat", [this](const httplib::Request& req, httplib::Response& res,
                                          const httplib::ContentReader& read) {
            // Runs on a server thread. The strings are plain members, so posts_ is raised only
            // after they are written; a test that first loads the count as 1 then sees their final
            // values.
            last_query_name_ = req.get_param_value("name");
            last_content_type_ = req.get_header_value("Content-Type");
            last_length_ = req.get_header_value("Content-Length");
            // The body may arrive in several pieces, so each is appended; returning true asks for
            // the next one.
            read([&](const char* data, size_t n) {
                last_body_.append(data, n);
                return true;
            });
            posts_++;
            res.set_content("ok", "text/plain");
        });
        s.Get("/missing",
              [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // The target is a route that would succeed, so a client that followed the redirect would
        // be caught by the failure test.
        s.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/get_game_stats");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Far longer than the 0.3 s limit the failure test sets for this route.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        s.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        server_.start();
    }

    test::LoopbackServer server_;
    std::string last_query_name_, last_content_type_, last_length_, last_body_;
    std::atomic<int> posts_{0};
};

TEST_F(HttpClientTest, GetDeliversTheBodyOfASuccessfulReply) {
    HttpClient client;
    auto reply = client.get(server_.url("/get_game_stats"), 5.0);
    // No poll has run yet, and the reply must still be pending however quick the loopback server
    // is.
    EXPECT_FALSE(reply->done());
    poll_until_done(client, reply);
    ASSERT_TRUE(reply->succeeded()) << reply->error();
    EXPECT_EQ(reply->status(), 200);
    EXPECT_EQ(reply->body(), R"({"total_players": 3})");
    EXPECT_EQ(client.in_flight(), 0u);
}

TEST_F(HttpClientTest, PostSendsTheQueryAndAnEmptyMultipartForm) {
    HttpClient client;
    // Sent raw, this would split into name = "a" and a second parameter b = "c d". Encoded as
    // a%26b%3Dc%20d it reaches the server as one value.
    const std::string name = "a&b=c d";
    auto reply =
        client.post_empty_form(server_.url("/set_player_stat?name=" + url_encode(name)), 2.0);
    poll_until_done(client, reply);
    // Asks for done() and not succeeded(), since the route ends in a 400 as explained in SetUp.
    ASSERT_TRUE(reply->done());
    EXPECT_EQ(posts_.load(), 1);
    EXPECT_EQ(last_query_name_, name);  // arrives as one value
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with".
    EXPECT_EQ(last_content_type_.rfind("multipart/form-data; boundary=", 0), 0u)
        << last_content_type_;
    // No parts: the body is only the closing boundary, "--" boundary "--" CRLF.
    const std::string boundary = last_content_type_.substr(last_content_type_.find('=') + 1);
    // The 6 is two hyphens before, two after, and CR LF: a boundary of 30 characters gives a
    // length of 36.
    EXPECT_EQ(last_length_, std::to_string(boundary.size() + 6));
}

TEST_F(HttpClientTest, FailuresEndTheRequestWithAReason) {
    struct Case {
        const char* what;
        std::string url;
        double timeout;
    };
    HttpOptions small;
    // The cap is 1024 bytes against the 65536 that /huge sends.
    small.max_reply_bytes = 1024;
    HttpClient client(small);
    test::LoopbackServer closed;  // never started: its port refuses
    const Case cases[] = {
        {"error status", server_.url("/missing"), 5.0},
        {"redirect is not followed", server_.url("/moved"), 5.0},
        {"time-out", server_.url("/slow"), 0.3},
        {"reply above the size cap", server_.url("/huge"), 5.0},
        {"scheme other than http(s)", "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/x",
         5.0},
        {"nothing listening", "http://127.0.0.1:1/", 5.0},
    };
    // One client serves every case in turn, so a failed request must leave it able to take the
    // next one.
    for (const Case& c : cases) {
        auto reply = client.get(c.url, c.timeout);
        poll_until_done(client, reply);
        EXPECT_TRUE(reply->failed()) << c.what;
        EXPECT_FALSE(reply->error().empty()) << c.what;
        // The body has to be empty even where the server did send bytes, as with the oversized
        // reply, so callers cannot mistake a fragment for an answer.
        EXPECT_TRUE(reply->body().empty()) << c.what;
    }
}

TEST_F(HttpClientTest, ATimedSequenceWaitsForTheReplyAcrossFrames) {
    HttpClient client;
    struct Fetcher : Component {
        HttpClient* http = nullptr;
        std::string url, got;
        // Stays negative until the coroutine has passed its wait, which is what the frame loop
        // below watches for.
        std::int64_t frame_done = -1;
        Task fetch() {
            auto reply = http->get(url, 5.0);
            co_await wait_for(reply);
            got = reply->succeeded() ? reply->body() : "failed";
            frame_done = time().frame;
        }
    };
    Scene scene("test");
    Fetcher& f = scene.create_object("o").add_component<Fetcher>();
    // Both fields are set before the coroutine starts, because the first statement of fetch()
    // reads them. The client is declared before the scene and so outlives the component that
    // points to it.
    f.http = &client;
    f.url = server_.url("/get_game_stats");
    f.start_coroutine(f.fetch());
    for (int i = 0; i < 1000 && f.frame_done < 0; ++i) {
        // poll() lets the client finish the reply, and run_frame() then gives the waiting
        // coroutine its chance to resume. Without either call the wait would not end.
        client.poll();
        scene.run_frame(0.02);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(f.got, R"({"total_players": 3})");
    EXPECT_GE(f.frame_done, 0);
}

TEST(HttpClientServiceUrl, TheBaseAddressDropsTrailingSlashes) {
    HttpClient http;
    EXPECT_EQ(http.service_url(), "");
    http.set_service_url("https://stats.example/nal//");
    EXPECT_EQ(http.service_url(), "https://stats.example/nal");
    http.set_service_url("http://127.0.0.1:9");
    EXPECT_EQ(http.service_url(), "http://127.0.0.1:9");
    // An engine hands its configured address to its client.
    EngineConfig config;
    // The trailing slash is there on purpose: it must be gone from the client's address too, so
    // the configured value gets the same trimming.
    config.service_url = "http://127.0.0.1:9/";
    Engine engine(config);
    EXPECT_EQ(engine.http().service_url(), "http://127.0.0.1:9");
}

TEST(UrlEncode, UnreservedStayEverythingElseIsEncodedByteByByte) {
    EXPECT_EQ(url_encode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(url_encode("a&b=c d"), "a%26b%3Dc%20d");
    EXPECT_EQ(url_encode("[[2,1500],[0,-1]]"), "%5B%5B2%2C1500%5D%2C%5B0%2C-1%5D%5D");
    // The character is two bytes in UTF-8, C3 and A9, and each gets its own escape.
    EXPECT_EQ(url_encode("é"), "%C3%A9");
    EXPECT_EQ(url_encode(""), "");
}

}  // namespace
}  // namespace nal
