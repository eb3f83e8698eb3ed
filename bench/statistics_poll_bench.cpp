// The per-frame cost of the network: HttpClient::poll with nothing in
// flight, and with requests to a server that takes the connection but never
// answers (the statistics service hanging). Goal: well under 1 ms a poll.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace nal {
namespace {

// A socket on 127.0.0.1 that listens and never accepts: the kernel
// completes the connections, and the requests then wait for ever.
class SilentServer {
  public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 64);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

void BM_PollNothingInFlight(benchmark::State& state) {
    HttpClient http;
    for (auto _ : state) http.poll();
}
BENCHMARK(BM_PollNothingInFlight);

void BM_PollWhileTheServiceHangs(benchmark::State& state) {
    SilentServer server;
    HttpClient http;
    std::vector<HttpReplyHandle> replies;
    for (int i = 0; i < state.range(0); ++i)
        replies.push_back(http.get(server.url("/get_game_stats"), 600.0));
    for (int i = 0; i < 20; ++i) http.poll();  // connected and sent
    for (auto _ : state) http.poll();
    state.counters["in_flight"] = static_cast<double>(http.in_flight());
}
BENCHMARK(BM_PollWhileTheServiceHangs)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nal

BENCHMARK_MAIN();
