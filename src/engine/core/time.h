#pragma once
// Frame timing handed to game code. Game code never reads the system clock:
// the wall clock comes from a WallClock, which headless runs drive from the
// frame times so that runs repeat exactly.
#include <chrono>
#include <cstdint>
#include <memory>

namespace nal {

// Physics and other per-step work run at this fixed step, in seconds.
inline constexpr double kFixedStep = 0.02;
// A stalled frame (dragged window, debugger) never advances the game by more
// than this, in seconds.
inline constexpr double kMaxFrameTime = 1.0 / 3.0;

class WallClock {
  public:
    virtual ~WallClock() = default;
    // Seconds since an arbitrary fixed origin.
    virtual double now_seconds() const = 0;
};

// The real clock (steady, monotonic).
class SystemWallClock final : public WallClock {
  public:
    double now_seconds() const override;

  private:
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

// A clock that only moves when told to: headless runs advance it by each
// frame's time.
class ManualWallClock final : public WallClock {
  public:
    double now_seconds() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0.0;
};

struct FrameTime {
    double delta = 0.0;  // seconds of this frame, after the cap
    double fixed_delta = kFixedStep;
    double time = 0.0;       // sum of all frame deltas so far, seconds
    std::int64_t frame = 0;  // index of the frame being run, from 0
    const WallClock* wall = nullptr;

    double wall_seconds() const { return wall ? wall->now_seconds() : time; }
};

}  // namespace nal
