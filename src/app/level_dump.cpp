/*
 * Turns one level into indented JSON. run_dump_level picks the level from the numbered catalogue
 * and hands it to dump_level_json, which parses it, copies its fields into an ordered object and
 * prints that. Exit code 2 stands for a number out of range, 1 for a level that does not parse or
 * cannot be written.
 */
#include "app/level_dump.h"

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "game/level_registry.h"
#include "levels/level_abstract.h"

namespace nal {

namespace {

nlohmann::ordered_json element_json(const Element& e) {
    // An ordered object keeps the keys in the order the loop meets them.
    nlohmann::ordered_json options = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *e.options) options[key] = value;
    return {
        {"type", e.type}, {"x", e.x}, {"y", e.y}, {"circuits", *e.circuits}, {"options", options}};
}

}  // namespace

int run_dump_level(std::int32_t level) {
    const LevelList levels = numbered_catalogue();
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        std::fprintf(stderr, "nal: --dump-level: there is no level %d (levels run from 0 to %zu)\n",
                     static_cast<int>(level), levels.size() - 1);
        return 2;
    }
    return dump_level_json(*levels[static_cast<std::size_t>(level)], std::cout, std::cerr);
}

int dump_level_json(LevelAbstract& l, std::ostream& out_stream, std::ostream& err) {
    try {
        // Parsing comes before the fields are read, and a format error returns before anything
        // reaches out_stream.
        l.parseLevel();
    } catch (const LevelFormatError& e) {
        err << "nal: --dump-level: " << e.what() << "\n";
        return 1;
    }
    // Fields in a fixed order so designers can diff two dumps.
    nlohmann::ordered_json out;
    out["name"] = l.name;
    out["voice"] = l.voice;
    out["music"] = l.music;
    out["level_no"] = l.level_no;
    out["part_no"] = l.part_no;
    out["reset_counter_on_retry"] = l.reset_counter_on_retry;
    out["reset_direction"] = l.reset_direction;
    out["cancel_mirror"] = l.cancel_mirror;
    out["x"] = l.x;
    out["y"] = l.y;
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const Element& e : l.elements) elements.push_back(element_json(e));
    out["elements"] = std::move(elements);
    out_stream << out.dump(2) << std::endl;
    // std::endl has flushed the text by now, so a failed write shows in the stream's state.
    if (!out_stream) {
        err << "nal: --dump-level: could not write the level\n";
        return 1;
    }
    return 0;
}

}  // namespace nal
