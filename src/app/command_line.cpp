/*
 * Turns the argument list into a filled CommandLine or an error message, in one pass over two
 * tables of lambdas: one for options that stand alone, one for options that store and judge a
 * value. The lambdas write straight into the result, so when an option with a value is repeated
 * the last one wins, and a failed parse still returns the fields stored so far. Checks on
 * combinations wait until the whole list is consumed, so the order of the options does not matter
 * to them. Help, version and the printing tools return before most of those checks.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "game/level_registry.h"
#include "presentation/volume_levels.h"

namespace nal {

namespace {

// from_chars skips no blanks and takes no plus sign, and ptr == end demands that the whole text
// was used: "12" succeeds, while "12x", "+12" and a number too large for T fail. A minus sign
// fails too when T is unsigned, as for the seed. After "12x" out already holds 12, so callers must
// go by the returned value.
template <class T>
bool parse_integer(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// out is written even when the text is refused. The end test turns down "1.5s", and isfinite turns
// down "inf", "nan" and an overflow such as "1e999". The sign is left to the callers: --frame-time
// needs more than zero, --at accepts zero.
bool parse_seconds(const std::string& text, double& out) {
    // strtod follows the C locale, which nal never changes: "." is the separator.
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// What is wrong with the room options together, or "".
std::string room_option_problem(const CommandLine& o) {
    // The first rule broken is the one reported: "--watch --at 3" complains about the absent
    // --room, not about the absent --room-picture.
    if (o.watch && o.room.empty()) return "--watch needs --room FILE";
    if (!o.room.empty() && o.level) return "--room and --level name two different rooms";
    if (o.picture_at && o.room_picture.empty()) return "--at only works with --room-picture";
    if (!o.room_picture.empty()) {
        if (!o.headless) return "--room-picture only works with --headless";
        if (o.room.empty() && !o.level) return "--room-picture needs --level N or --room FILE";
        if (!o.replay.empty() || !o.screenshot.empty() || !o.trace.empty())
            return "--room-picture draws the room alone: no --replay, --screenshot or --trace";
    }
    if (o.chapter_sheet && !o.headless) return "--chapter-sheet only works with --headless";
    return "";
}

}  // namespace

// This text is written by hand, apart from the tables in parse_command_line, so an option added
// there must be added here as well.
std::string usage_text() {
    return "Usage: nal [options]\n"
           "\n"
           "Plays NAL in a window. Every touch or click pushes the cube away from it.\n"
           "\n"
           "Options:\n"
           "  --help                 show this text and exit\n"
           "  --version              show the version and exit\n"
           "  --fullscreen           start in full screen\n"
           "  --windowed             start in a window (the default)\n"
           "  --data-dir DIR         keep progress in DIR instead of $XDG_DATA_HOME/nal\n"
           "  --assets-dir DIR       the game's sounds are in DIR (default: found beside nal)\n"
           "  --stats-url URL        base address of the statistics service (empty: off)\n"
           "  --level N              start at level N instead of the furthest level reached\n"
           "  --mute                 no sound\n"
           "  --volume P             music, voice and effects at P percent (0 to 100), or\n"
           "                         music=P,voice=P,effects=P for some of them; stored\n"
           "\n"
           "Runs for tests and replays (in the window, or headless with --headless):\n"
           "  --headless             run without a window (needs --frames)\n"
           "  --frames N             number of frames to run, then quit\n"
           "  --frame-time S         seconds per frame of a headless run or a replay\n"
           "                         (default 0.0166667; the window otherwise measures)\n"
           "  --seed S               seed of the random source (default 0)\n"
           "  --screenshot FILE      write a PNG of a frame (headless; F12 in the window)\n"
           "  --screenshot-frame K   the frame to capture (default: the last)\n"
           "  --screen WxH           the headless screen's size (default 1280x720), to see\n"
           "                         a room as a tablet (1024x768) or a phone shows it\n"
           "  --replay FILE          read presses, clicks and dialog answers from FILE\n"
           "  --trace FILE           write the game's state after every frame to FILE,\n"
           "                         one JSON object a line\n"
           "\n"
           "Tools:\n"
           "  --dump-level N         print level N as JSON and exit\n"
           "  --export-texts CODE    print the language table CODE (en, en_no_sub, fr) as JSON\n"
           "\n"
           "Rooms:\n"
           "  --room FILE            play the room file FILE (nothing is stored)\n"
           "  --watch                with --room: rebuild the room at the next attempt\n"
           "                         whenever FILE changes\n"
           "  --mirror               build every level (or the room) the other way round\n"
           "  --export-room N        print level N as a room file and exit\n"
           "  --dump-room FILE       print the room file FILE as --dump-level does and exit\n"
           "  --room-picture FILE    with --headless and --level N or --room: draw the whole\n"
           "                         room into the PNG FILE, devices labelled, and exit\n"
           "  --at S                 with --room-picture: as the level clock has it at S s\n"
           "                         (default: once everything is built)\n"
           "  --chapter-sheet C FILE with --headless: every room of chapter C in one PNG\n";
}

CommandLineResult parse_command_line(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;
    // Returns a copy of the whole result with the message set, so "return fail(...)" ends the
    // parse at once. A non-empty error is the only sign of failure; the options beside it may be
    // half filled.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    using Flag = std::function<void()>;
    using Valued = std::function<bool(const std::string&)>;
    const std::map<std::string, Flag> flags = {
        {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},
        {"--version", [&] { o.version = true; }},
        {"--headless", [&] { o.headless = true; }},
        {"--fullscreen", [&] { o.fullscreen = true; }},
        {"--windowed", [&] { o.fullscreen = false; }},
        {"--mute", [&] { o.mute = true; }},
        {"--watch", [&] { o.watch = true; }},
        {"--mirror", [&] { o.mirror = true; }},
    };
    // Each handler returns whether its value is acceptable, and false becomes the "bad value"
    // error in the loop below. Some store the value before judging it, so a refused value can
    // remain in the options returned with the error.
    const std::map<std::string, Valued> valued = {
        {"--data-dir",
         [&](const std::string& v) {
             o.data_dir = v;
             return !v.empty();
         }},
        {"--assets-dir",
         [&](const std::string& v) {
             o.assets_dir = v;
             return !v.empty();
         }},
        {"--volume",
         [&](const std::string& v) {
             o.volume = v;
             // A trial run on default levels, whose outcome is dropped: only the raw text is kept,
             // and load_game applies it to the engine's settings later.
             return apply_volume_option(VolumeLevels{}, v).has_value();
         }},
        {"--stats-url",
         [&](const std::string& v) {
             // Empty text is accepted because it turns the service off. The optional keeps
             // "--stats-url=" distinct from the option not being given.
             o.stats_url = v;
             return true;
         }},
        {"--level",
         [&](const std::string& v) {
             std::int32_t n;
             if (!parse_integer(v, n)) return false;
             o.level = n;  // checked against the catalogue below
             return true;
         }},
        {"--frames",
         [&](const std::string& v) { return parse_integer(v, o.frames) && o.frames >= 0; }},
        {"--frame-time",
         [&](const std::string& v) {
             return parse_seconds(v, o.frame_time) && o.frame_time > 0.0;
         }},
        {"--seed", [&](const std::string& v) { return parse_integer(v, o.seed); }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshot = v;
             return !v.empty();
         }},
        {"--screen",
         [&](const std::string& v) {
             // Within what any screen has: a texture as large as the screen
             // is drawn into.
             constexpr int kSmallest = 64;
             constexpr int kLargest = 8192;
             int w = 0;
             int h = 0;
             char x = 0;
             char extra = 0;
             // The fourth conversion exists only to catch leftovers: "1024x768" converts three
             // items, "1024x768p" four and "1024" one, so any count but three is refused.
             if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x')
                 return false;
             if (w < kSmallest || h < kSmallest || w > kLargest || h > kLargest) return false;
             o.screen = std::make_pair(w, h);
             return true;
         }},
        {"--screenshot-frame",
         [&](const std::string& v) {
             // The default of -1, meaning the last frame, cannot be typed. The upper bound depends
             // on --frames, which may come later in the list, so HeadlessRun checks it when it
             // prepares the screenshot.
             return parse_integer(v, o.screenshot_frame) && o.screenshot_frame >= 0;
         }},
        {"--replay",
         [&](const std::string& v) {
             o.replay = v;
             return !v.empty();
         }},
        {"--trace",
         [&](const std::string& v) {
             o.trace = v;
             return !v.empty();
         }},
        {"--dump-level",
         [&](const std::string& v) {
             std::int32_t n;
             if (!parse_integer(v, n) || n < 0) return false;
             o.dump_level = n;
             return true;
         }},
        {"--export-texts",
         [&](const std::string& v) {
             o.export_texts = v;
             return !v.empty();
         }},
        {"--room",
         [&](const std::string& v) {
             o.room = v;
             return !v.empty();
         }},
        {"--export-room",
         [&](const std::string& v) {
             std::int32_t n;
             if (!parse_integer(v, n) || n < 0) return false;
             o.export_room = n;
             return true;
         }},
        {"--dump-room",
         [&](const std::string& v) {
             o.dump_room = v;
             return !v.empty();
         }},
        {"--room-picture",
         [&](const std::string& v) {
             o.room_picture = v;
             return !v.empty();
         }},
        {"--at",
         [&](const std::string& v) {
             double at = 0.0;
             if (!parse_seconds(v, at) || at < 0.0) return false;
             o.picture_at = at;
             return true;
         }},
        {"--chapter-sheet",
         [&](const std::string& v) {
             std::int32_t n;
             if (!parse_integer(v, n) || n < 0) return false;
             o.chapter_sheet = n;
             return true;
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inline_value;
        // Only the first "=" splits, so "--volume=music=30,voice=50" becomes "--volume" with the
        // value "music=30,voice=50". An empty value after "=" still counts as given and goes to
        // the handler, instead of the next argument being taken.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inline_value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (auto f = flags.find(arg); f != flags.end()) {
            if (inline_value) return fail("option " + arg + " takes no value");
            f->second();
            continue;
        }
        if (auto v = valued.find(arg); v != valued.end()) {
            std::string value;
            if (inline_value) {
                value = *inline_value;
            } else if (i + 1 < args.size()) {
                // Advancing i keeps the loop from reading the value as an option of its own. The
                // next argument is taken whatever it looks like: "--room --watch" names a file
                // "--watch".
                value = args[++i];
            } else {
                return fail("option " + arg + " needs a value");
            }
            if (!v->second(value)) return fail("bad value '" + value + "' for " + arg);
            // --chapter-sheet C FILE: the picture's file follows the chapter.
            if (arg == "--chapter-sheet") {
                // Works for both spellings: in "--chapter-sheet 2 out.png" i has already moved to
                // "2", in "--chapter-sheet=2 out.png" it is still on the option, and either way
                // the next argument is the file.
                if (i + 1 >= args.size()) return fail("--chapter-sheet needs a chapter and a file");
                o.chapter_sheet_file = args[++i];
            }
            continue;
        }
        // Quotes args[i], not arg, so that the message shows any "=value" as it was typed. Bare
        // words land here too, since the command line has no positional arguments.
        return fail("unknown option '" + args[i] + "'");
    }
    if (o.level) {
        // A level that does not exist would start an empty room and be
        // stored as the progress reached, emptying every later launch too.
        const std::size_t count = numbered_catalogue().size();
        // With 20 levels, 19 passes while 20 and -1 are refused. This comes before the early
        // return below, so a bad --level is an error even beside --help.
        if (*o.level < 0 || static_cast<std::size_t>(*o.level) >= count)
            return fail("--level: there is no level " + std::to_string(*o.level) +
                        " (levels run from 0 to " + std::to_string(count - 1) + ")");
    }
    // These runs play no frames, so the rules below do not apply to them: "--headless --dump-level
    // 3" is accepted without --frames.
    if (o.help || o.version || o.dump_level || !o.export_texts.empty() || o.export_room ||
        !o.dump_room.empty())
        return result;
    if (const std::string problem = room_option_problem(o); !problem.empty()) return fail(problem);
    // Both draw a picture and exit, so they must leave before --frames is demanded.
    // room_option_problem has already made sure that --headless is there.
    if (!o.room_picture.empty() || o.chapter_sheet) return result;
    // The --frames handler refuses negative numbers, so a value below zero can only be the
    // default, meaning the option was not given. "--frames 0" passes.
    if (o.headless && o.frames < 0) return fail("--headless needs --frames N");
    // The window saves its own screenshots (F12); --frames, --replay and
    // --trace work in the window as well.
    if (!o.headless && !o.screenshot.empty())
        return fail("--screenshot only works with --headless");
    if (!o.headless && o.screen) return fail("--screen only works with --headless");
    return result;
}

}  // namespace nal
