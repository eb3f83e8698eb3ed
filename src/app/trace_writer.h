#pragma once
// --trace FILE: one JSON object per frame and line, written after the frame
// ran, so that scripted runs can be checked against the game's state:
//
//   {"frame": F, "time": s, "current_level": n, "inGame": b, "fadingIn": b,
//    "fadingOut": b, "paused": b, "level_duration": ms,
//    "player": null | {"x", "y", "vx", "vy", "is_dead", "did_finish",
//                      "did_start", "collisions"},
//    "circuit_states": null | [twenty drive counts],
//    "texts": {name: text}, "visible": {name: b}}
//
// "time" is the headless clock: the sum of the (capped) frame times so far.
// "texts" holds every named object with a Text, first in tree order when a
// name repeats; "visible" the play loop's interface objects and the subtitles.
#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace nal {

class Scene;

// The trace line of the frame just run (without the newline).
nlohmann::ordered_json trace_frame(const Scene& scene, std::int64_t frame,
                                   double seconds_since_launch);

// An object counts as visible when it is active in the hierarchy and its
// drawing component (Text, Image, LineRenderer or UiButton) is enabled; the
// play loop hides things by switching those off. Missing objects are hidden.
bool trace_visible(const Scene& scene, const std::string& name);

class TraceWriter {
  public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit TraceWriter(const std::string& path);
    // Appends the line of the frame just run; frame_time is that frame's delta.
    void write(const Scene& scene, std::int64_t frame, double frame_time);
    // False once a write failed (a full disk, say); the caller reports it.
    bool good() const { return static_cast<bool>(out_); }

  private:
    std::ofstream out_;
    double seconds_ = 0.0;
};

}  // namespace nal
