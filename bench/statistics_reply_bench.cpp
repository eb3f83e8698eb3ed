// Reading a statistics reply happens inside one frame of a level start. The
// client caps replies at HttpOptions::max_reply_bytes; a reply of that size
// (well-formed, the largest a service can make us read) must still be read
// within a 60 Hz frame: goal under 16.7 ms. A real reply is about 17 KB.
#include <benchmark/benchmark.h>

#include <string>

#include "common/statistics_records.h"
#include "engine/net/http_client.h"

namespace nal {
namespace {

// A reply of `levels` entries shaped as the service sends them.
std::string reply_of(std::size_t bytes) {
    std::string body = R"({"data": [)";
    for (int k = 0; body.size() < bytes - 200; ++k) {
        if (k) body += ", ";
        body += R"({"level_id": )" + std::to_string(k) +
                R"(, "data": {"total_passed": 1234, "total_players": 5678, )"
                R"("consecutive_try": 91011, "min_time": 12345.678, )"
                R"("total_all_players_time": 98765432.1}})";
    }
    return body + R"(], "total_players": 5678})";
}

void BM_ReadStatisticsReply(benchmark::State& state) {
    const std::size_t bytes = state.range(0) == 0 ? HttpOptions{}.max_reply_bytes
                                                  : static_cast<std::size_t>(state.range(0));
    const std::string body = reply_of(bytes);
    for (auto _ : state) benchmark::DoNotOptimize(parse_game_server_data(body));
    state.counters["bytes"] = static_cast<double>(body.size());
}
// 17 KB: a real 116-level reply; 0: a reply at the client's cap.
BENCHMARK(BM_ReadStatisticsReply)->Arg(17 * 1024)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nal

BENCHMARK_MAIN();
