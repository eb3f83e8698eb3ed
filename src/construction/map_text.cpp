/*
 * Paints the text and logger options of a level element onto its copy. The raw text comes from the
 * language table, its placeholders are filled from the stored values and the device identifier,
 * and the result goes to the display below the copy. The logger step then restyles that display
 * and tilts the whole copy, whether or not a text was given.
 */
#include "construction/map_text.h"

#include <stdexcept>

#include "common/stored_keys.h"
#include "common/time_format.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/device/device_services.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_components.h"
#include "presentation/locale.h"

namespace nal {
namespace {

void replace_all(std::string& text, const std::string& from, const std::string& to) {
    // Searching on from behind the inserted text keeps a replacement that contains the pattern
    // from being replaced again without end. The pattern must not be empty, as it would match
    // forever.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string padded_count(std::int32_t n) {
    // Widened to 64 bits before negating, because the lowest 32-bit value has no positive
    // counterpart in 32 bits. The sign is not counted in the padding: 7 gives 0007 and -7 gives
    // -0007.
    std::string digits = std::to_string(n < 0 ? -static_cast<std::int64_t>(n) : n);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

Text& text_display(GameObject& copy) {
    GameObject* canvas = copy.find_child("Canvas");
    GameObject* text = canvas ? canvas->find_child("Text") : nullptr;
    Text* display = text ? text->get_component<Text>() : nullptr;
    if (!display) throw std::logic_error("the text template has no \"Canvas\"/\"Text\" display");
    return *display;
}

}  // namespace

MapTextValues read_map_text_values(Scene& scene, bool need_device_code) {
    MapTextValues v;
    if (const SettingsStore* s = scene.services().settings) {
        v.total_time = s->get_float(stored_key::total_time, 0.0f);
        v.iteration_time = s->get_float(stored_key::iteration_time, 0.0f);
        v.iterations = s->get_int(stored_key::iterations, 0);
    }
    if (need_device_code && scene.services().device)
        v.device_code = scene.services().device->device_id();
    return v;
}

// Each step scans the text as filled so far, so a "|" inside an inserted device code becomes a
// line break too.
std::string fill_map_text(std::string text, const MapTextValues& values) {
    replace_all(text, "$total", GetFormatedTime(values.total_time));
    replace_all(text, "$iteration_time", GetFormatedTime(values.iteration_time));
    replace_all(text, "$retry", padded_count(values.iterations));
    replace_all(text, "device_code", values.device_code);
    replace_all(text, "|", "\n");
    return text;
}

void paint_map_text(GameObject& copy, const std::map<std::string, std::string>& options,
                    const Locale* language, bool mirrored) {
    if (const auto it = options.find("text"); it != options.end()) {
        const std::string raw = language ? language->GetText(it->second) : it->second;
        // Checked after the translation, since the option may be only a key whose text holds the
        // placeholder.
        const bool needs_code = raw.find("device_code") != std::string::npos;
        text_display(copy).set_text(
            fill_map_text(raw, read_map_text_values(copy.scene(), needs_code)));
    }
    if (options.count("logger")) {
        Text& display = text_display(copy);
        display.color = kLoggerColor;
        if (GameObject* bg = display.game_object().find_child("Bg"))
            if (auto* image = bg->get_component<Image>()) image->set_enabled(false);
        // range excludes its upper end, so the + 1 is what lets 4 be drawn.
        const std::int32_t degrees =
            copy.scene().random().range(kLoggerTiltMin, kLoggerTiltMax + 1);
        // Sets the rotation outright, replacing one the builder took from the rotation option.
        copy.transform().set_rotation(
            rotation_z_degrees(static_cast<float>(mirrored ? -degrees : degrees)));
    }
}

}  // namespace nal
