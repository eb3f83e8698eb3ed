/*
 * Reads a replay script into four lists of events, one per kind, and plays them into a running
 * game by frame number. Parsing keeps each event's line number so that errors at play time can
 * still point into the script. The lists are sorted by frame once at the end of parsing, and the
 * lookups for a frame depend on that order. At play time act() handles dialog answers and button
 * clicks, while feed() queues keys, presses and the releases left over from its previous call.
 */
#include "app/replay_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "app/input_files.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/device/safe_file.h"
#include "engine/dialog/dialog.h"
#include "engine/input/input.h"
#include "engine/ui/ui_components.h"

namespace nal {

namespace {

// The words are views into line, so they are good only while the script text lives.
std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        // After trailing blanks i and j both stand at the end, and this test keeps an empty word
        // from being added.
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// The rest of the line after the first `skip` words, trimmed: names of menu
// lines may hold spaces.
std::string_view rest_after(std::string_view line, std::size_t skip) {
    // With skip 2, "5 click Play again " gives "Play again": two rounds pass "5" and "click", then
    // the blanks at both ends are dropped and the inner one stays.
    std::size_t i = 0;
    for (std::size_t w = 0; w < skip; ++w) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t j = line.size();
    while (j > i && (line[j - 1] == ' ' || line[j - 1] == '\t')) --j;
    return line.substr(i, j - i);
}

// The sort must be stable: events of one frame keep their file order.
template <class T>
void sort_by_frame(std::vector<T>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const T& a, const T& b) { return a.frame < b.frame; });
}

// Needs events sorted by frame. For frames 2, 5, 5, 9 and frame 5 the binary search stops at the
// second entry and the loop takes two. The pointers lead into events and do not survive its
// growth.
template <class T>
std::vector<const T*> events_in(const std::vector<T>& events, std::int64_t frame) {
    auto first = std::lower_bound(events.begin(), events.end(), frame,
                                  [](const T& e, std::int64_t f) { return e.frame < f; });
    std::vector<const T*> out;
    for (auto it = first; it != events.end() && it->frame == frame; ++it) out.push_back(&*it);
    return out;
}

bool clickable(const UiButton& button) {
    return button.is_running() && button.interactable;
}

// Walks the tree depth first, parents before children. Buttons that are hidden or disabled are
// collected as well, which lets act() tell such a button from one that does not exist.
void collect_buttons(const GameObject& object, const std::string& name,
                     std::vector<UiButton*>& by_name, std::vector<UiButton*>& by_text) {
    if (object.name() == name) {
        if (UiButton* b = object.get_component<UiButton>()) by_name.push_back(b);
    }
    if (const Text* text = object.get_component<Text>(); text && text->text == name) {
        if (GameObject* child = object.find_child("ButtonButton"))
            if (UiButton* b = child->get_component<UiButton>()) by_text.push_back(b);
    }
    for (const auto& child : object.children()) collect_buttons(*child, name, by_name, by_text);
}

// Succeeds only if the whole word is used up: "12x" stops at the x and is refused. std::from_chars
// ignores the locale and takes no leading plus sign, so "+5" is refused too.
template <class T>
bool parse_number(std::string_view word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

ReplayScriptError::ReplayScriptError(const std::string& source, int line,
                                     const std::string& message)
    : std::runtime_error(source + ":" + std::to_string(line) + ": " + message), line_(line) {}

std::vector<const ReplayPress*> ReplayScript::presses_in(std::int64_t frame) const {
    return events_in(presses, frame);
}

// Takes the text line by line and throws at the first bad line, so a script is returned whole or
// not at all. Lines may stand in any frame order.
ReplayScript parse_replay_script(std::string_view text, const std::string& source) {
    ReplayScript script;
    int number = 0;
    std::size_t start = 0;
    // With <= an empty text, or the piece after a final newline, is still read as one blank line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // The cut applies anywhere in the line, so a name after "click" cannot hold a "#".
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        // split_words breaks only at spaces and tabs, so the "\r" of a CRLF line would otherwise
        // stick to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> words = split_words(line);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        // Always throws. The code after each call relies on that, for example when it reads
        // words[1] or *key.
        auto fail = [&](const std::string& message) {
            throw ReplayScriptError(source, number, message);
        };

        ReplayPress press;
        press.line = number;
        if (!parse_number(words[0], press.frame) || press.frame < 0)
            fail("expected a frame number (0 or more) first, found '" + std::string(words[0]) +
                 "'");
        if (words.size() < 2) fail("expected an event after the frame number");
        const std::string_view kind = words[1];
        if (kind == "click") {
            const std::string_view name = rest_after(line, 2);
            if (name.empty()) fail("'click' takes the name of a button or the text of a menu line");
            script.clicks.push_back({press.frame, std::string(name), number});
            if (end == text.size()) break;
            continue;
        }
        if (kind == "dialog") {
            if (words.size() != 3 || (words[2] != "yes" && words[2] != "no"))
                fail("'dialog' takes one answer, yes or no");
            script.dialog.push_back({press.frame, words[2] == "yes", number});
            if (end == text.size()) break;
            continue;
        }
        if (kind == "key") {
            // A wrong number of words and an unknown key name both end as nullopt and share one
            // message.
            const std::optional<Key> key =
                words.size() == 3 ? key_from_name(words[2]) : std::nullopt;
            if (!key) fail("'key' takes one key name: " + std::string(key_names()));
            script.keys.push_back({press.frame, *key, number});
            if (end == text.size()) break;
            continue;
        }
        if (kind == "press")
            press.space = ReplayPress::Space::world;
        else if (kind == "press-screen")
            press.space = ReplayPress::Space::screen;
        else
            fail("unknown event '" + std::string(kind) +
                 "' (known: press, press-screen, click, dialog, key)");
        // The count must be settled before the loop below reads words[2] and words[3].
        if (words.size() != 4) fail("'" + std::string(kind) + "' takes two numbers, X and Y");
        float xy[2];
        for (int k = 0; k < 2; ++k) {
            // std::from_chars accepts "inf" and "nan" as floats, so finiteness needs its own test.
            if (!parse_number(words[2 + k], xy[k]) || !std::isfinite(xy[k]))
                fail("'" + std::string(words[2 + k]) + "' is not a number");
        }
        if (press.space == ReplayPress::Space::screen && (xy[0] < 0.0f || xy[1] < 0.0f))
            fail("screen pixels are counted from the top-left corner and cannot be negative");
        press.point = Vec2(xy[0], xy[1]);
        script.presses.push_back(press);
        if (end == text.size()) break;
    }
    // events_in searches by halves and add_press looks at the last press, so both need these lists
    // in frame order.
    sort_by_frame(script.presses);
    sort_by_frame(script.clicks);
    sort_by_frame(script.dialog);
    sort_by_frame(script.keys);
    return script;
}

ReplayScript load_replay_script(const std::filesystem::path& path) {
    // Capped and regular only: a device or a huge file must not take the
    // memory (the command line checks this first; this holds for any caller).
    std::string text;
    std::string error;
    const FileRead read = read_regular_file(path, kMaxReplayBytes, text, error);
    // Only a failed read fills the message from error; the other outcomes are worded by
    // describe().
    if (read != FileRead::ok)
        throw std::runtime_error("replay file '" + path.string() + "' " +
                                 (read == FileRead::failed ? error : describe(read)));
    return parse_replay_script(text, path.string());
}

// Screen points only have y flipped: on a surface 720 high, a script y of 100 becomes 620. The
// camera is needed for world points alone and may be null otherwise.
Vec2 replay_screen_point(const ReplayPress& press, Camera* camera, PixelSize surface,
                         const std::string& source) {
    if (press.space == ReplayPress::Space::screen) {
        // Script pixels count down from the top, as in a screenshot.
        return Vec2(press.point.x, static_cast<float>(surface.height) - press.point.y);
    }
    if (!camera)
        throw ReplayScriptError(
            source, press.line,
            "no main camera in frame " + std::to_string(press.frame) + " to place a world point");
    // Set before the conversion, so that the point is worked out for the surface the caller named.
    // The camera keeps this size afterwards.
    camera->pixel_size = surface;
    const Vec3 s = camera->world_to_screen(Vec3(press.point, 0.0f));
    return Vec2(s.x, s.y);
}

// Call it once per frame, in order: releases go out on the next call, whatever its frame number.
// They reuse the stored screen point, so a camera that moves in between does not shift them.
void ReplayFeeder::feed(std::int64_t frame, Input& input, Camera* camera, PixelSize surface) {
    for (const Vec2& at : pending_releases_) input.queue_release(at);
    // Emptied before this frame's presses are added, or they would be lost with the old ones.
    pending_releases_.clear();
    for (const ReplayKey* key : events_in(script_.keys, frame)) input.queue_key(key->key);
    for (const ReplayPress* press : script_.presses_in(frame)) {
        const Vec2 screen = replay_screen_point(*press, camera, surface, source_);
        input.queue_press(screen);
        pending_releases_.push_back(screen);
    }
}

// A clickable menu line beats a hidden object of the right name. Only when nothing is clickable
// does the first match come back, by name before by text, so the result may be a button that
// cannot be clicked.
UiButton* find_replay_button(const Scene& scene, const std::string& name) {
    std::vector<UiButton*> by_name, by_text;
    for (const auto& root : scene.roots()) collect_buttons(*root, name, by_name, by_text);
    for (const auto* list : {&by_name, &by_text}) {
        for (UiButton* b : *list)
            if (clickable(*b)) return b;
    }
    if (!by_name.empty()) return by_name.front();
    return by_text.empty() ? nullptr : by_text.front();
}

void ReplayFeeder::act(std::int64_t frame, Scene& scene, HeadlessDialog& dialog) {
    // Answers are set before the clicks, so a dialog opened by a click of this frame meets this
    // frame's answer.
    for (const ReplayDialogAnswer* answer : events_in(script_.dialog, frame))
        dialog.set_answer(answer->yes ? DialogAnswer::positive : DialogAnswer::negative);
    for (const ReplayClick* click : events_in(script_.clicks, frame)) {
        // Looked up anew for each click, after the earlier ones have run, so a click can use a
        // button that the one before it brought up.
        UiButton* button = find_replay_button(scene, click->name);
        if (!button)
            throw ReplayScriptError(
                source_, click->line,
                "no button '" + click->name + "' in frame " + std::to_string(frame));
        // A player cannot click what is not shown; a script that does has
        // lost step with the game, which is worth stopping for.
        if (!clickable(*button))
            throw ReplayScriptError(source_, click->line,
                                    "the button '" + click->name +
                                        "' is hidden or disabled in frame " +
                                        std::to_string(frame));
        button->click();
    }
}

void ReplayFeeder::add_press(const ReplayPress& press) {
    // A press in the same frame as the last one is accepted and goes after it.
    if (!script_.presses.empty() && press.frame < script_.presses.back().frame)
        throw std::logic_error("a press added to a replay must not come before its last press");
    script_.presses.push_back(press);
}

}  // namespace nal
