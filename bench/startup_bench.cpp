// Start-up and whole-run costs of the real program, run as a child process
// the way a player launches it:
//   - launch to the first frame drawn, headless (goal: under 300 ms);
//   - peak memory of a headless run through level 0's whole opening, from
//     the child's rusage (goal: under 100 MB);
//   - the per-frame network poll while the game's own statistics requests
//     hang on a server that never answers (goal: well under 1 ms).
// The program is found beside the bench folder (build/nal), or at $NAL_BINARY.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "engine/device/display.h"
#include "engine/render/software_target.h"
#include "engine/runtime/engine.h"
#include "game/statistics_config.h"

namespace nal {
namespace {

namespace fs = std::filesystem;

fs::path nal_binary() {
    if (const char* env = std::getenv("NAL_BINARY")) return env;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "nal";
}

fs::path scratch_folder(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("nal-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct ChildRun {
    int exit_code = -1;
    long peak_kb = 0;  // ru_maxrss: the child's peak resident set, KiB
};

// Runs nal with args, output thrown away, and waits for it.
ChildRun run_child(const std::vector<std::string>& args) {
    const std::string binary = nal_binary().string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    ChildRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peak_kb = usage.ru_maxrss;
    return run;
}

// Launch, build the game scene, run and draw one frame, write it out, exit.
void BM_LaunchToFirstFrameDrawn(benchmark::State& state) {
    const fs::path dir = scratch_folder("launch");
    const std::vector<std::string> args = {"--headless",
                                           "--frames",
                                           "1",
                                           "--data-dir",
                                           (dir / "data").string(),
                                           "--screenshot",
                                           (dir / "first.png").string()};
    for (auto _ : state) {
        const ChildRun run = run_child(args);
        if (run.exit_code != 0) {
            state.SkipWithError(("nal exited with " + std::to_string(run.exit_code)).c_str());
            break;
        }
        fs::remove_all(dir / "data");  // every launch is a first launch
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LaunchToFirstFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The same inside one process, without the process start and exit: the
// engine and its services, the game scene, and its first frame drawn.
void BM_FirstFrameDrawnInProcess(benchmark::State& state) {
    const fs::path dir = scratch_folder("in-process");
    for (auto _ : state) {
        EngineConfig config;
        config.data_folder = dir / "data";
        config.deterministic_clock = true;
        Engine engine(config);
        register_game_scenes(engine);
        engine.load_scene(kGameSceneName);
        SoftwareTarget target(engine.services().display->render_size());
        engine.set_frame_renderer(&target.renderer());
        engine.run_frame(1.0 / 60.0);
        engine.set_frame_renderer(nullptr);
        engine.shutdown();
        state.PauseTiming();
        fs::remove_all(dir / "data");
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_FirstFrameDrawnInProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

// Level 0's opening runs about 102 s of game time; 110 s at 60 frames a
// second takes it past its last line, with the player in the room.
void BM_PeakMemoryThroughLevelZeroOpening(benchmark::State& state) {
    const fs::path dir = scratch_folder("memory");
    const std::vector<std::string> args = {"--headless", "--frames", "6600", "--data-dir",
                                           (dir / "data").string()};
    long peak_kb = 0;
    for (auto _ : state) {
        const ChildRun run = run_child(args);
        if (run.exit_code != 0) {
            state.SkipWithError(("nal exited with " + std::to_string(run.exit_code)).c_str());
            break;
        }
        peak_kb = std::max(peak_kb, run.peak_kb);
        fs::remove_all(dir / "data");
    }
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
    fs::remove_all(dir);
}
BENCHMARK(BM_PeakMemoryThroughLevelZeroOpening)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// A socket on 127.0.0.1 that listens and never accepts: connections are
// completed by the kernel and the requests then wait for ever.
class SilentServer {
  public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 64);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// The game's first frames send its report and ask for the level's records;
// with the service hanging, both stay in flight while the poll is timed.
void BM_GamePollWhileTheServiceHangs(benchmark::State& state) {
    SilentServer server;
    const fs::path dir = scratch_folder("poll");
    EngineConfig config;
    config.data_folder = dir / "data";
    config.deterministic_clock = true;
    Engine engine(config);
    engine.http().set_service_url(server.url());
    register_game_scenes(engine);
    engine.load_scene(kGameSceneName);
    for (int f = 0; f < 30; ++f) engine.run_frame(1.0 / 60.0);
    for (auto _ : state) engine.http().poll();
    state.counters["in_flight"] = static_cast<double>(engine.http().in_flight());
    engine.shutdown();
    fs::remove_all(dir);
}
BENCHMARK(BM_GamePollWhileTheServiceHangs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nal

BENCHMARK_MAIN();
