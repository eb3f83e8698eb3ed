// The service's guards against one client taking it over: a request rate
// per address and a cap on connections; and its command line.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "server/stats_service_fixture.h"
#include "support/nal_process.h"

namespace nal::test {
namespace {

// Drives the real nal-stats binary as a child process and checks what a client or a shell sees of
// it: HTTP statuses, bodies and headers, log lines and exit codes. Tests on the fixture first
// start a server on a free port, confirm that it came up, and only then use its port; leaving the
// scope kills the server. Starts within one test share a temporary folder and its database, while
// each gets its own log. The command line tests do without the fixture and look at the exit code
// and the printed text.
class StatsLimits : public ::testing::Test {
  protected:
    // The process comes back even when it did not start, since EXPECT_TRUE only records the
    // failure. Callers therefore ASSERT on started() before they use port(), which is 0 in that
    // case.
    std::unique_ptr<StatsServerProcess> start(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--db", (dir_.path() / "stats.db").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // The log is opened for appending and the port is read from its "listening on" line, so a
        // second start with the same file could pick up the port of the first. The counter gives
        // each start a new name.
        auto p = std::make_unique<StatsServerProcess>(
            args, dir_.path() / ("nal-stats-" + std::to_string(starts_++) + ".log"));
        EXPECT_TRUE(p->started()) << p->log();
        return p;
    }
    TempDir dir_;
    int starts_ = 0;
};

TEST_F(StatsLimits, AnAddressPastItsRateGets429WithRetryAfter) {
    // One token every 10 s, so the bucket cannot refill during the test.
    auto server = start({"--rate", "0.1", "--burst", "3"});
    ASSERT_TRUE(server->started());
    // Three GETs spend the burst of 3, and the POST after them is refused: reads and reports draw
    // on the same budget.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(get_path(server->port(), "/get_game_stats").status, 200);
    const Reply refused = post_report(server->port(), report("dev-a", 0, {{1, -1.0f}}));
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body, "too many requests from this address\n");
    const std::string retry =
        httplib::detail::get_header_value(refused.headers, "Retry-After", 0, "");
    // std::stoi throws on an empty string, so a missing header has to end the test here.
    ASSERT_FALSE(retry.empty());
    // At 0.1 tokens a second a whole token takes 10 s, so the wait lies between 1 and 10 whole
    // seconds.
    EXPECT_GE(std::stoi(retry), 1);
    EXPECT_LE(std::stoi(retry), 10);
}

// An idle TCP connection to 127.0.0.1:port (it holds a connection slot
// until closed).
int open_idle_connection(int port) {
    // The caller owns the descriptor and must close it. connect() returns once the kernel has
    // finished the handshake, which can be before the service has accepted the connection.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    return fd;
}

TEST_F(StatsLimits, ConnectionsPastTheCapGet503UntilOneCloses) {
    // The two idle connections fill the cap of 2 exactly, so the next one is the first to go over
    // it.
    auto server = start({"--threads", "2", "--max-connections", "2"});
    ASSERT_TRUE(server->started());
    const int idle[] = {open_idle_connection(server->port()), open_idle_connection(server->port())};
    // The accept loop takes the idle connections in order; a request behind
    // them is over the cap.
    Reply over;
    // A try without any answer leaves status 0 and is repeated like any other that is not 503. The
    // pauses add up to 1 s at most.
    for (int i = 0; i < 100 && over.status != 503; ++i) {
        over = get_path(server->port(), "/get_game_stats");
        if (over.status != 503) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(over.status, 503);
    EXPECT_EQ(over.body, "too many connections\n");
    // The service needs a moment to notice the closed sockets and free their slots, hence the
    // second polling loop.
    for (int fd : idle) ::close(fd);
    Reply served;
    for (int i = 0; i < 100 && served.status != 200; ++i) {
        served = get_path(server->port(), "/get_game_stats");
        if (served.status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(served.status, 200);
}

TEST_F(StatsLimits, ManyPlayersConnectingAtOnceAreAllAnswered) {
    // Far more than the library's own listen queue of 5.
    auto server = start({"--rate", "0", "--snapshot-interval", "0.05"});
    ASSERT_TRUE(server->started());
    constexpr int kPlayers = 128;
    // A starting gate: each thread counts itself in and yields until the count is 0, so the
    // requests go out nearly together and not at the pace of thread creation.
    std::atomic<int> waiting{kPlayers};
    std::atomic<int> answered{0};
    std::vector<std::thread> players;
    for (int p = 0; p < kPlayers; ++p)
        players.emplace_back([&, p] {
            --waiting;
            while (waiting > 0) std::this_thread::yield();
            const Reply r =
                post_report(server->port(), report("crowd-" + std::to_string(p), 0, {{1, -1.0f}}));
            if (r.status == 200) ++answered;
        });
    for (std::thread& t : players) t.join();
    EXPECT_EQ(answered, kPlayers);
    // Each player has its own device id, so 128 reports must make 128 players. The helper polls,
    // as the snapshot may lag behind the last answer.
    EXPECT_EQ(stats_with_players(server->port(), kPlayers)["total_players"], kPlayers);
}

// Behind a reverse proxy every request comes from the proxy: with it named
// trusted, each player's address (the last one it adds to X-Forwarded-For)
// has its own budget; from anyone else the header changes nothing.
TEST_F(StatsLimits, ATrustedProxyNamesTheAddressThatIsCounted) {
    auto get_as = [](int port, const std::string& forwarded_for) {
        httplib::Client c = client_for(port);
        return to_reply(c.Get("/get_game_stats", {{"X-Forwarded-For", forwarded_for}})).status;
    };
    {
        auto server = start({"--rate", "0.1", "--burst", "1", "--trusted-proxy", "127.0.0.1"});
        ASSERT_TRUE(server->started());
        EXPECT_EQ(get_as(server->port(), "10.0.0.1"), 200);
        EXPECT_EQ(get_as(server->port(), "10.0.0.1"), 429);
        EXPECT_EQ(get_as(server->port(), "10.0.0.1, 10.0.0.2"), 200);  // the proxy saw .2
        EXPECT_TRUE(server->log_shows("10.0.0.2 GET /get_game_stats 200")) << server->log();
    }
    auto untrusted = start({"--rate", "0.1", "--burst", "1"});
    ASSERT_TRUE(untrusted->started());
    EXPECT_EQ(get_as(untrusted->port(), "10.0.0.1"), 200);
    EXPECT_EQ(get_as(untrusted->port(), "10.0.0.2"), 429);
}

TEST_F(StatsLimits, ServesHttpsWithTheGivenCertificate) {
    const std::string cert = (dir_.path() / "cert.pem").string();
    const std::string key = (dir_.path() / "key.pem").string();
    // The client checks the certificate against the host it connects to, an IP address, so that
    // address must be among the alternative names. With -nodes the key has no passphrase to ask
    // for.
    const std::string make_cert =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key + "' -out '" + cert + "' >/dev/null 2>&1";
    if (std::system(make_cert.c_str()) != 0)
        GTEST_SKIP() << "the openssl command is missing (scripts/setup.sh installs it)";
    auto server = start({"--cert", cert, "--key", key});
    ASSERT_TRUE(server->started());
    // started() accepts an http line as well as an https one, so the scheme needs its own check.
    EXPECT_NE(server->log().find("listening on https://127.0.0.1:"), std::string::npos);
    httplib::SSLClient c("127.0.0.1", server->port());
    // The certificate is self-signed and so serves as its own authority.
    c.set_ca_cert_path(cert.c_str());
    c.enable_server_certificate_verification(true);
    auto r = c.Get("/healthz");
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, 200);

    // A key that does not belong to the certificate: no service at all.
    const std::string other_key = (dir_.path() / "other.pem").string();
    ASSERT_EQ(std::system(("openssl genrsa -out '" + other_key + "' 2048 >/dev/null 2>&1").c_str()),
              0);
    // Built directly because start() would record a failure for a server that does not come up.
    StatsServerProcess refused(
        {"--db", (dir_.path() / "x.db").string(), "--cert", cert, "--key", other_key},
        dir_.path() / "refused.log");
    EXPECT_FALSE(refused.started());
    EXPECT_EQ(refused.exit_code(), 1);
    EXPECT_NE(refused.log().find("cannot use the certificate"), std::string::npos) << refused.log();
}

TEST(StatsCommandLine, HelpVersionAndMistakes) {
    struct Case {
        std::string args;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"--help", 0, "usage: nal-stats [options]"},
        {"--version", 0, "nal-stats " NAL_VERSION},
        {"--frobnicate", 2, "unknown option --frobnicate (see --help)"},
        {"--listen", 2, "--listen needs a value"},
        {"--listen localhost", 2, "bad value for --listen"},
        {"--listen 127.0.0.1:99999", 2, "bad value for --listen"},
        {"--rate -1", 2, "bad value for --rate"},
        {"--cert only.pem", 2, "--cert and --key go together"},
    };
    for (const Case& c : cases) {
        // The arguments are left unquoted so that the shell splits "--listen localhost" into two.
        // popen() reads standard output only, so error messages are merged into it.
        const std::string command = std::string(NAL_STATS_BINARY) + " " + c.args + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
        // pclose() returns a wait status, not the exit code itself.
        const int status = ::pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args;
        EXPECT_NE(out.find(c.text), std::string::npos) << c.args << ": " << out;
    }
}

// SQLite creates a missing database file but not the folders above it. Code 1 sets this failure
// apart from the 2 of a command line mistake.
TEST(StatsCommandLine, ADatabaseThatCannotBeOpenedEndsWithCode1) {
    TempDir dir;
    StatsServerProcess p({"--db", (dir.path() / "missing" / "folder" / "stats.db").string()},
                         dir.path() / "log");
    EXPECT_FALSE(p.started());
    EXPECT_EQ(p.exit_code(), 1);
    EXPECT_NE(p.log().find("sqlite: "), std::string::npos) << p.log();
}

}  // namespace
}  // namespace nal::test
