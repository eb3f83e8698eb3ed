#pragma once
// Map texts: the story written on the walls. The legend's `text` is a key of
// the language table (or a literal text, which comes back unchanged); the
// builder fills its placeholders, turns "|" into line breaks and paints it
// into the copy's "Canvas"/"Text" display. A `logger` text is a dark green
// log line without its panel, tilted by a few whole degrees.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/color.h"

namespace nal {

class GameObject;
class Locale;
class Scene;

inline constexpr Color kLoggerColor{0.0f, 0.3f, 0.0f, 1.0f};
// Tilt of a logger text, whole degrees, both ends included.
inline constexpr std::int32_t kLoggerTiltMin = -5;
inline constexpr std::int32_t kLoggerTiltMax = 4;

// What the placeholders stand for. Times are milliseconds.
struct MapTextValues {
    float total_time = 0.0f;      // "$total"
    float iteration_time = 0.0f;  // "$iteration_time"
    std::int32_t iterations = 0;  // "$retry", at least 4 digits
    std::string device_code;      // "device_code"
};

// The stored values (defaults 0 without a store) and the device identifier
// ("" without device services, as in bare test scenes). The identifier is
// only asked for when `need_device_code`, since its first use writes a file.
MapTextValues read_map_text_values(Scene& scene, bool need_device_code);

// Replaces, in this order, "$total", "$iteration_time", "$retry",
// "device_code", then every "|" with a line break.
std::string fill_map_text(std::string text, const MapTextValues& values);

// The text step of building a "text" element: its `text` and `logger`
// options (the reveal options are device options). Throws std::logic_error
// when the template lacks "Canvas"/"Text". A logger's random tilt leans the
// other way in a mirrored level, as the rest of the room does.
void paint_map_text(GameObject& copy, const std::map<std::string, std::string>& options,
                    const Locale* language, bool mirrored);

}  // namespace nal
