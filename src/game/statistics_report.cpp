/*
 * Turns the player's progress into one POST to the statistics service. Game::SendPostStats gathers
 * device names, counters and stored per-level results into a PlayerStatsReport; send_player_stats
 * has stats_query flatten it into a percent-encoded query, logs that and posts it. A missing
 * device, settings store or HTTP client is tolerated: defaults stand in, or only the log line is
 * written.
 */
#include "game/statistics_report.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/device/device_services.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings_store.h"
#include "game/game.h"
#include "game/progress_store.h"

namespace nal {

std::string stats_query(const PlayerStatsReport& r) {
    std::string levels = "[";
    // Entries carry no level number, their position tells it: level 0 with 3 tries and 1250 ms,
    // then level 1 without a result, read [[3,1250],[0,-1]].
    for (std::size_t i = 0; i < r.levels_data.size(); ++i) {
        if (i) levels += ",";
        levels += "[" + std::to_string(r.levels_data[i].tries) + "," +
                  format_stat_number(r.levels_data[i].best_time, 7) + "]";
    }
    levels += "]";

    const std::pair<const char*, std::string> fields[] = {
        {"platform", r.platform},
        {"name", r.name},
        {"id", r.device_id + "_r" + std::to_string(r.reset_count)},
        {"level", std::to_string(r.level)},
        {"total", format_stat_number(r.total, 15)},
        {"levels_data", levels},
        {"total_try", std::to_string(r.total_try)},
        {"total_start", std::to_string(r.total_start)},
    };
    std::string query;
    for (const auto& [name, value] : fields) {
        if (!query.empty()) query += "&";
        query += name;
        query += "=";
        query += url_encode(value);  // a name or id with "&" or "=" stays one value
    }
    return query;
}

HttpReplyHandle send_player_stats(HttpClient* http, const std::string& base_url,
                                  const PlayerStatsReport& report) {
    const std::string query = stats_query(report);
    log_info("statistics report: ", query);
    if (base_url.empty() || !http) return nullptr;
    // Fire and forget: the client keeps the transfer alive until it ends.
    return http->post_empty_form(base_url + "/set_player_stat?" + query, kReportTimeoutSeconds);
}

void Game::SendPostStats() {
    Services& services = scene().services();
    PlayerStatsReport report;
    if (services.device) {
        report.platform = services.device->platform_name();
        report.name = services.device->user_name();
        report.device_id = services.device->device_id();
    } else {
        // The name and device id stay empty here, so the query's id is just "_r" and the reset
        // count.
        report.platform = "unknown";
    }
    report.level = current_level;
    report.total = total_game_time;
    report.total_try = current_iteration;
    if (SettingsStore* settings = services.settings) {
        report.reset_count = settings->get_int(stored_key::reset_count, 0);
        report.total_start = settings->get_int(stored_key::total_start, 0);
        // The current level is included: level 2 gives three entries, a negative level none.
        for (std::int32_t i = 0; i <= current_level; ++i)
            report.levels_data.push_back(
                LevelStatsEntry{settings->get_int(stored_key::level_try(i), 0),
                                settings->get_float(stored_key::level_best_time(i), -1.0f)});
    } else {
        // Same entry count as with a store, each with 0 tries and -1; the test keeps a negative
        // level from becoming a huge unsigned size.
        report.levels_data.assign(
            current_level >= 0 ? static_cast<std::size_t>(current_level) + 1 : 0,
            LevelStatsEntry{});
    }
    send_player_stats(services.http, services.http ? services.http->service_url() : std::string(),
                      report);
}

}  // namespace nal
