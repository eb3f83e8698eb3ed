#include "common/statistics_records.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace nal {

namespace {

using nlohmann::json;

// The reply comes from outside: every field is checked for its kind and
// range before it is used, so a hostile or broken service can make the line
// stay as it is, never make the game misbehave.
[[noreturn]] void malformed(const std::string& where, const std::string& what) {
    throw StatisticsReplyError("statistics reply: " + where + " " + what);
}

const json* field(const json& object, const char* name, const std::string& where) {
    if (!object.is_object()) malformed(where, "is not an object");
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;  // missing: the default stays
    return &*it;
}

void read_int32(const json& object, const char* name, const std::string& where, std::int32_t& out) {
    const json* v = field(object, name, where);
    if (!v) return;
    if (!v->is_number()) malformed(where + "." + name, "is not a number");
    const double d = v->get<double>();
    // Counts may come as 3.0; anything outside 32 bits is not a count.
    if (!std::isfinite(d) || d < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        d > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        malformed(where + "." + name, "does not fit a 32-bit integer");
    if (v->is_number_integer())
        out = static_cast<std::int32_t>(v->get<std::int64_t>());
    else
        out = static_cast<std::int32_t>(d);  // truncates, as a count read from a decimal would
}

void read_float(const json& object, const char* name, const std::string& where, float& out) {
    const json* v = field(object, name, where);
    if (!v) return;
    if (!v->is_number()) malformed(where + "." + name, "is not a number");
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        malformed(where + "." + name, "does not fit a 32-bit float");
    out = static_cast<float>(d);
}

LevelServerData read_level(const json& j, const std::string& where) {
    LevelServerData d;
    read_int32(j, "total_passed", where, d.total_passed);
    read_int32(j, "total_players", where, d.total_players);
    read_int32(j, "consecutive_try", where, d.consecutive_try);
    read_float(j, "min_time", where, d.min_time);
    read_float(j, "total_all_players_time", where, d.total_all_players_time);
    return d;
}

LevelServerDataMiddle read_middle(const json& j, const std::string& where) {
    LevelServerDataMiddle m;
    if (const json* d = field(j, "data", where)) m.data = read_level(*d, where + ".data");
    read_int32(j, "level_id", where, m.level_id);
    return m;
}

}  // namespace

GameServerData parse_game_server_data(const std::string& body) {
    json root;
    try {
        root = json::parse(body);
    } catch (const json::exception& e) {
        // Any failure of the parser, a number beyond double range included
        // ("1e400" throws out_of_range, not parse_error), is a reply we
        // cannot read.
        throw StatisticsReplyError(std::string("statistics reply is not JSON: ") + e.what());
    }
    GameServerData out;
    const std::string where = "reply";
    if (const json* data = field(root, "data", where)) {
        if (!data->is_array()) malformed(where + ".data", "is not an array");
        out.data.clear();
        out.data.reserve(data->size());
        for (std::size_t i = 0; i < data->size(); ++i)
            out.data.push_back(read_middle((*data)[i], where + ".data[" + std::to_string(i) + "]"));
    }
    read_int32(root, "total_players", where, out.total_players);
    return out;
}

}  // namespace nal
