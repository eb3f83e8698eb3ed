/*
 * Turns the raw query of a report into a PlayerReport or a reason for refusing it. The query is
 * first split and decoded into one slot per known field, in whatever order the fields come, and a
 * missing, repeated or unknown field ends the work. The values are then checked one by one, with
 * levels_data going through its own small parser. The first failure returns at once, so a report
 * comes out only when every check has passed.
 */
#include "server/report_query.h"

#include <array>
#include <cmath>
#include <optional>

#include "wire/percent_encoding.h"
#include "wire/stat_number.h"

namespace nal::stats {

namespace {

// The fields in the order the game sends them.
constexpr std::array<std::string_view, 8> kFields = {
    "platform", "name", "id", "level", "total", "levels_data", "total_try", "total_start"};
// Indexes into kFields and into the decoded values, so the order here must stay the same as in
// kFields.
enum Field { kPlatform, kName, kId, kLevel, kTotal, kLevelsData, kTotalTry, kTotalStart };

std::string quoted(std::string_view field) {
    return "\"" + std::string(field) + "\"";
}

// A field name is repeated in a reason only when it looks like one, so a
// reason never carries arbitrary text from the request.
std::string name_for_reason(std::string_view name) {
    if (name.empty() || name.size() > 32) return "a field";
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return "a field";
    return quoted(name);
}

// UTF-8 without control characters: what the databases store as text.
bool is_clean_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return false;
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // The lead byte tells how many continuation bytes follow and holds the top bits of the
            // code point.
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last byte of this character, so it must lie inside the
        // text before the loop reads it.
        if (i + extra >= s.size()) return false;  // cut short
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which
            // is U+00E9.
            code = (code << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // kMin is the smallest code point that needs this many extra bytes. C0 AF decodes to 0x2F,
        // below 0x80, and is refused as an overlong form.
        if (code < kMin[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

// "<device id>_r<reset count>" with a non-empty device id.
bool is_player_id(std::string_view id) {
    // The last "_r" is the separator, so a device id may contain one itself: "a_r1_r2" is device
    // "a_r1" with count 2.
    const std::size_t r = id.rfind("_r");
    if (r == std::string_view::npos || r == 0 || r + 2 == id.size()) return false;
    for (std::size_t i = r + 2; i < id.size(); ++i)
        if (id[i] < '0' || id[i] > '9') return false;
    return true;
}

// A count in 0..max, as the game writes them.
std::optional<std::int64_t> count_in(std::string_view text, std::int64_t max) {
    const std::optional<std::int64_t> v = parse_stat_integer(text);
    if (!v || *v < 0 || *v > max) return std::nullopt;
    return v;
}

// A best time in ms as whole microseconds: -1 (never finished) or positive
// up to the limit; nothing for anything else.
std::optional<std::int64_t> best_time_us(std::string_view text, double max_ms) {
    const std::optional<double> ms = parse_stat_number(text);
    if (!ms) return std::nullopt;
    if (*ms == -1.0) return -1;
    // Written as a negation so that NaN, which fails every comparison, would be refused too.
    if (!(*ms > 0.0) || *ms > max_ms) return std::nullopt;
    // 12.3456 ms becomes 12345.6 and is rounded to 12346; 0.0004 ms rounds to 0 and is refused
    // below.
    const auto us = static_cast<std::int64_t>(std::llround(*ms * 1000.0));
    if (us < 1) return std::nullopt;  // under a microsecond is no real time
    return us;
}

// "[" + "[tries,best]" entries joined by "," + "]", nothing else (no spaces:
// the game writes none). Returns the reason on failure.
std::optional<std::string> parse_levels_data(std::string_view text, const ReportLimits& limits,
                                             std::vector<LevelResult>& out) {
    const std::string bad = quoted("levels_data") + " is not a list of [tries,best time] pairs";
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return bad;
    // For "[]" nothing is left, the loop does not run and the list is empty but valid.
    std::string_view rest = text.substr(1, text.size() - 2);
    while (!rest.empty()) {
        // Checked before the next entry is read, so an overlong list stops at the limit instead of
        // growing the vector.
        if (out.size() == static_cast<std::size_t>(limits.level_count))
            return quoted("levels_data") + " has more entries than the " +
                   std::to_string(limits.level_count) + " levels";
        if (rest.front() != '[') return bad;
        // In "[3,1500],[1,-1]" the first "]" is at 7, so pair is "3,1500" and ",[1,-1]" remains
        // after the entry is removed.
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) return bad;
        const std::string_view pair = rest.substr(1, close - 1);
        const std::size_t comma = pair.find(',');
        if (comma == std::string_view::npos) return bad;
        // The size before the push is the entry's index, which is also its level number.
        const std::string entry = quoted("levels_data") + " entry " + std::to_string(out.size());
        LevelResult r;
        const std::optional<std::int64_t> tries = count_in(pair.substr(0, comma), limits.max_tries);
        if (!tries)
            return entry + ": tries are not a count from 0 to " + std::to_string(limits.max_tries);
        const std::optional<std::int64_t> best =
            best_time_us(pair.substr(comma + 1), limits.max_best_time_ms);
        if (!best) return entry + ": best time is neither -1 nor a positive time in range";
        r.tries = *tries;
        r.best_us = *best;
        out.push_back(r);
        rest.remove_prefix(close + 1);
        if (!rest.empty()) {
            // A comma with nothing after it is refused here; otherwise the loop would simply end
            // and accept the list.
            if (rest.front() != ',' || rest.size() == 1) return bad;
            rest.remove_prefix(1);
        }
    }
    return std::nullopt;
}

}  // namespace

ReportOrReason parse_report_query(std::string_view query, const ReportLimits& limits) {
    if (query.empty()) return std::string("no query");
    if (query.size() > limits.max_query_bytes)
        return "query over " + std::to_string(limits.max_query_bytes) + " bytes";

    // An optional tells a missing field from an empty one: "name=" fills its slot with an empty
    // string.
    std::array<std::optional<std::string>, kFields.size()> values;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const std::size_t eq = part.find('=');
        if (eq == std::string_view::npos) return std::string("a query part without \"=\"");
        const std::string_view name = part.substr(0, eq);
        std::size_t f = 0;
        while (f < kFields.size() && kFields[f] != name) ++f;
        if (f == kFields.size()) return "unknown field " + name_for_reason(name);
        // The name has matched kFields by now, so quoting it repeats no free text from the
        // request.
        if (values[f]) return "repeated field " + quoted(name);
        std::optional<std::string> value = url_decode(part.substr(eq + 1));
        if (!value) return "bad percent-encoding in " + quoted(name);
        values[f] = std::move(value);
    }
    for (std::size_t f = 0; f < kFields.size(); ++f)
        if (!values[f]) return "missing field " + quoted(kFields[f]);

    PlayerReport report;
    // Every slot is known to be filled from here on, so the values can be dereferenced without
    // another test.
    const std::string& platform = *values[kPlatform];
    if (platform.empty() || platform.size() > limits.max_platform_bytes)
        return quoted("platform") + " is empty or over " +
               std::to_string(limits.max_platform_bytes) + " bytes";
    for (char c : platform)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-'))
            return quoted("platform") + " is not a platform name";
    report.platform = platform;

    // The name is checked and dropped: the aggregates need no user name.
    if (values[kName]->size() > limits.max_name_bytes)
        return quoted("name") + " over " + std::to_string(limits.max_name_bytes) + " bytes";

    const std::string& id = *values[kId];
    if (id.size() > limits.max_id_bytes)
        return quoted("id") + " over " + std::to_string(limits.max_id_bytes) + " bytes";
    if (!is_player_id(id) || !is_clean_utf8(id))
        return quoted("id") + " is not a device id followed by _r and the reset count";
    report.id = id;

    const std::optional<std::int64_t> level = parse_stat_integer(*values[kLevel]);
    if (!level || *level < -1 || *level >= limits.level_count)
        return quoted("level") + " is not a level number from -1 to " +
               std::to_string(limits.level_count - 1);
    report.level = static_cast<std::int32_t>(*level);

    const std::optional<double> total = parse_stat_number(*values[kTotal]);
    if (!total || *total < 0.0 || *total > limits.max_total_ms)
        return quoted("total") + " is not a time in ms from 0 to " +
               format_stat_number(limits.max_total_ms, 15);
    report.total_ms = *total;

    if (std::optional<std::string> reason =
            parse_levels_data(*values[kLevelsData], limits, report.levels))
        return *reason;
    // level is the highest index in the list, so level 2 needs three entries and level -1 needs
    // none.
    if (report.levels.size() != static_cast<std::size_t>(report.level + 1))
        return quoted("levels_data") + " has " + std::to_string(report.levels.size()) +
               " entries for level " + std::to_string(report.level);

    const std::optional<std::int64_t> total_try = count_in(*values[kTotalTry], limits.max_count);
    if (!total_try)
        return quoted("total_try") + " is not a count from 0 to " +
               std::to_string(limits.max_count);
    report.total_try = *total_try;
    const std::optional<std::int64_t> total_start =
        count_in(*values[kTotalStart], limits.max_count);
    if (!total_start)
        return quoted("total_start") + " is not a count from 0 to " +
               std::to_string(limits.max_count);
    report.total_start = *total_start;
    return report;
}

}  // namespace nal::stats
