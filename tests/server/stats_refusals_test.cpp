// Every malformed report gets 400 with a one-line reason and stores
// nothing; other paths get 404, other methods 405.
#include <gtest/gtest.h>

#include "server/stats_service_fixture.h"
#include "wire/percent_encoding.h"

namespace nal::test {
namespace {

// The query with field `name`'s value replaced (raw, already encoded).
std::string with_field(std::string query, const std::string& name, const std::string& value) {
    // The field must be present, and the first match of its name with "=" is taken. "level" does
    // not hit "levels_data", where an "s" follows in place of the "=".
    const std::size_t at = query.find(name + "=");
    const std::size_t end = query.find('&', at);
    // In "a=1&name=ann&b=2" the name is found at 4 and the next "&" at 12, so the value starts at
    // 4 + 4 + 1 = 9 and is 12 - 4 - 4 - 1 = 3 bytes long. The last field has no "&" after it and
    // runs to the end of the query.
    query.replace(at + name.size() + 1,
                  (end == std::string::npos ? query.size() : end) - at - name.size() - 1, value);
    return query;
}

// with_field() inserts values as they are, so list text with its brackets, commas and spaces has
// to be encoded first. The service then refuses the list itself and not the encoding.
std::string levels(const std::string& text) {
    return url_encode(text);
}

TEST_P(StatsServiceTest, MalformedReportsGetAReasonAndStoreNothing) {
    auto server = start();
    ASSERT_TRUE(server->started());
    // The base of nearly every case below. Two entries make report() send level 1, so a list of
    // another length no longer fits the level.
    const std::string good = report("dev-a", 0, {{2, 1500.0f}, {1, -1.0f}});
    // One entry more than the 116 levels. Each entry is well formed, so only their number is
    // wrong.
    std::string entries_117 = "[";
    for (int i = 0; i < 117; ++i) entries_117 += std::string(i ? "," : "") + "[1,-1]";
    entries_117 += "]";

    struct Case {
        std::string query;
        const char* reason;  // the start of the answer's one line
    };
    // Most rows spoil one thing in the good query, so the reason can only come from that. The 117
    // entries also need level 115, the highest number, or the list would already clash with the
    // level. Several values sit just past a limit: 257 bytes for a name, level 116, and
    // 2147483648, one more than a signed 32-bit integer holds. The field name with an encoded line
    // break is not repeated in its reason, which keeps the answer to one line. The name of 7990
    // bytes is answered with the query's length, not the name's.
    const Case cases[] = {
        {"", "no query"},
        {good.substr(0, good.find("&total_start=")), "missing field \"total_start\""},
        {good + "&level=0", "repeated field \"level\""},
        {good + "&color=red", "unknown field \"color\""},
        {good + "&%0Aevil=1", "unknown field a field"},
        {good + "&flag", "a query part without \"=\""},
        {with_field(good, "name", "%G1"), "bad percent-encoding in \"name\""},
        {with_field(good, "name", std::string(257, 'n')), "\"name\" over 256 bytes"},
        {with_field(good, "id", std::string(127, 'i') + "_r0"), "\"id\" over 128 bytes"},
        {with_field(good, "id", "abc"), "\"id\" is not a device id"},
        {with_field(good, "id", "_r0"), "\"id\" is not a device id"},
        {with_field(good, "id", "a%00b_r0"), "\"id\" is not a device id"},
        {with_field(good, "id", "a%FFb_r0"), "\"id\" is not a device id"},
        {with_field(good, "platform", ""), "\"platform\" is empty"},
        {with_field(good, "platform", "a%20b"), "\"platform\" is not a platform name"},
        {with_field(good, "level", "one"), "\"level\" is not a level number"},
        {with_field(good, "level", "-2"), "\"level\" is not a level number"},
        {with_field(good, "level", "116"), "\"level\" is not a level number"},
        {with_field(good, "total", "-5"), "\"total\" is not a time"},
        {with_field(good, "total", "1e5"), "\"total\" is not a time"},
        {with_field(good, "total", "inf"), "\"total\" is not a time"},
        {with_field(good, "levels_data", levels("[1,2]")), "\"levels_data\" is not a list"},
        {with_field(good, "levels_data", levels("[[2, 1500],[1,-1]]")), "\"levels_data\" entry 0"},
        {with_field(good, "levels_data", levels("[[2,1500],[1,-1],]")), "\"levels_data\" is not"},
        {with_field(good, "levels_data", levels("[[2,1500][1,-1]]")), "\"levels_data\" is not"},
        {with_field(good, "levels_data", levels("[[2,1500]]")), "\"levels_data\" has 1 entries"},
        {with_field(with_field(good, "level", "115"), "levels_data", levels(entries_117)),
         "\"levels_data\" has more entries than the 116 levels"},
        {with_field(good, "levels_data", levels("[[-1,1500],[1,-1]]")),
         "\"levels_data\" entry 0: tries"},
        {with_field(good, "levels_data", levels("[[2,1500],[99999999,-1]]")),
         "\"levels_data\" entry 1: tries"},
        {with_field(good, "levels_data", levels("[[2,0],[1,-1]]")),
         "\"levels_data\" entry 0: best"},
        {with_field(good, "levels_data", levels("[[2,-2],[1,-1]]")),
         "\"levels_data\" entry 0: best"},
        {with_field(good, "levels_data", levels("[[2,nan],[1,-1]]")),
         "\"levels_data\" entry 0: best"},
        {with_field(good, "levels_data", levels("[[2,1e12],[1,-1]]")),
         "\"levels_data\" entry 0: best"},
        {with_field(good, "levels_data", levels("[[2,1000000000000],[1,-1]]")),
         "\"levels_data\" entry 0: best"},
        {with_field(good, "total_try", "-1"), "\"total_try\" is not a count"},
        {with_field(good, "total_start", "2147483648"), "\"total_start\" is not a count"},
        {with_field(good, "name", std::string(7990, 'n')), "query over 8000 bytes"},
    };
    // EXPECT lets the loop go on after a failure, so one run reports every row that is wrong.
    for (const Case& c : cases) {
        const Reply r = post_report(server->port(), c.query);
        EXPECT_EQ(r.status, 400) << c.reason;
        // rfind() from position 0 can match only there, so this tests that the answer starts with
        // the reason.
        EXPECT_EQ(r.body.rfind(c.reason, 0), 0u) << "answer: " << r.body;
        // The first line break must be the last byte: the line is ended, and nothing follows it.
        EXPECT_EQ(r.body.find('\n'), r.body.size() - 1) << "one line: " << r.body;
    }
    // Nothing of them is counted; a good report still is.
    ASSERT_EQ(post_report(server->port(), good).status, 200);
    const nlohmann::json stats = stats_with_players(server->port(), 1);
    // One player passed level 0 with 2 tries and a best of 1500 ms. With a single player the
    // minimum and the sum are the same.
    expect_level(stats, 0, {1, 2, 1500.0, 1500.0});
    // The log names the reasons, never the values sent.
    EXPECT_EQ(server->log().find("nnnnnnnn"), std::string::npos);
}

TEST_P(StatsServiceTest, OtherPathsAndMethodsAreRefused) {
    auto server = start({"--max-body-bytes", "64"});
    ASSERT_TRUE(server->started());
    httplib::Client c = client_for(server->port());
    // A valid report, so that the method or the body is the only ground for refusing it.
    const std::string good = "/set_player_stat?" + report("dev-a", 0, {{1, -1.0f}});
    struct Case {
        std::string method, path;
        int status;
        const char* allow;  // the Allow header of a 405
    };
    // Paths must match exactly: a trailing slash or a further segment gives 404 even where the
    // method would be wrong too. A known path with the wrong method gives 405 and lists the
    // methods it takes.
    const Case cases[] = {
        {"GET", "/nothing", 404, ""},
        {"GET", "/set_player_stat/x", 404, ""},
        {"POST", "/get_game_stats/", 404, ""},
        {"GET", good, 405, "POST"},
        {"PUT", good, 405, "POST"},
        {"POST", "/get_game_stats", 405, "GET, HEAD"},
        {"DELETE", "/healthz", 405, "GET, HEAD"},
        {"HEAD", "/get_game_stats", 200, ""},
        {"GET", "/healthz", 200, ""},
    };
    for (const Case& k : cases) {
        // The request is built by hand because the method comes from the table, while the client's
        // own calls each fix one.
        httplib::Request req;
        req.method = k.method;
        req.path = k.path;
        const Reply r = to_reply(c.send(req));
        EXPECT_EQ(r.status, k.status) << k.method << " " << k.path;
        const std::string allow = httplib::detail::get_header_value(r.headers, "Allow", 0, "");
        // A missing header reads as "", so rows other than the 405s also check that no methods are
        // listed.
        EXPECT_EQ(allow, std::string(k.allow)) << k.method << " " << k.path;
    }
    // A body past the limit is refused before it is read.
    const Reply big = to_reply(c.Post(good.c_str(), std::string(65, 'x'), "text/plain"));
    EXPECT_EQ(big.status, 400);
    EXPECT_EQ(big.body, "body over 64 bytes\n");
    // The same valid report went out by GET, by PUT and with a body too large; none of the three
    // may add a player.
    EXPECT_EQ(get_stats(server->port())["total_players"], 0);
}

}  // namespace
}  // namespace nal::test
