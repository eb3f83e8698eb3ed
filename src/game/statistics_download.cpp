#include "game/statistics_download.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/time_format.h"
#include "construction/generate_level.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings_store.h"
#include "game/progress_store.h"
#include "presentation/locale.h"

namespace nal {

namespace {

std::string text_of(const Locale* language, const char* key) {
    return language ? language->GetText(key) : std::string(key);
}

void show(const ComponentHandle<Text>& text_field, std::string text) {
    if (Text* t = text_field.get()) t->set_text(std::move(text));
}

}  // namespace

std::optional<std::string> level_statistics_line(const GameServerData& data, std::int32_t level,
                                                 float own_best_time, const Locale* language) {
    if (level < 0 || static_cast<std::size_t>(level) >= data.data.size()) return std::nullopt;
    LevelServerData d = data.data[static_cast<std::size_t>(level)].data;
    d.total_passed = std::max(d.total_passed, 0);
    const std::int32_t players = std::max(data.total_players, 1);
    d.total_players = players;

    // The success rate in percent, in 32-bit floats. The sum is taken in
    // floats too, so that two large counts cannot overflow. Counts that make
    // the rate negative or not a number (negative tries from a broken
    // service) read as 0 % rather than reaching the integer conversion below.
    float r =
        std::min(100.0f, static_cast<float>(d.total_passed) * 100.0f /
                             (static_cast<float>(d.consecutive_try) + static_cast<float>(players)));
    if (!(r >= 0.0f)) r = 0.0f;
    const int whole = static_cast<int>(r);
    const int thousandths = static_cast<int>((r - static_cast<float>(whole)) * 1000.0f);
    char rate[32];
    std::snprintf(rate, sizeof rate, "%d.%03d", whole, thousandths);
    const std::string head = text_of(language, "predecessors") + " = [ok " + rate + "%";

    if (d.total_passed < 1) return std::nullopt;
    const double average = std::trunc(std::max(
        0.0, static_cast<double>(d.total_all_players_time / static_cast<float>(d.total_passed))));
    // The player's own best wins when it beats the service's, or the service has none.
    const float b = own_best_time;
    const float m = (b > 0.0f && (d.min_time > b || d.min_time == 0.0f)) ? b : d.min_time;
    const double minimum = std::trunc(std::max(0.0, static_cast<double>(m)));
    return head + ", avg " + GetTimeFormat(average, false) + ", min " +
           GetTimeFormat(minimum, false) + "]";
}

Task LoadLevelData(Component& owner, std::int32_t level, ComponentHandle<Text> text_field,
                   const Locale* language, std::optional<GameServerData>& game_data) {
    Services& services = owner.scene().services();
    if (!game_data) {
        // Download once per level root; no address means no service.
        const std::string base = services.http ? services.http->service_url() : std::string();
        std::string body;
        bool failed = base.empty() || services.http == nullptr;
        if (!failed) {
            HttpReplyHandle reply =
                services.http->get(base + "/get_game_stats", kDownloadTimeoutSeconds);
            co_await wait_for(reply);
            failed = reply->failed();
            if (!failed) body = reply->body();
        }
        if (failed) {
            show(text_field, text_of(language, "unavailable_predecessors"));
            co_await next_frame();
            co_return;
        }
        try {
            game_data = parse_game_server_data(body);
        } catch (const StatisticsReplyError& e) {
            log_debug(e.what());  // the loading text stays
            co_return;
        }
        owner.start_coroutine(LoadLevelData(owner, level, text_field, language, game_data));
        co_return;
    }

    // The line from the data at hand.
    const float own_best =
        services.settings ? services.settings->get_float(stored_key::level_best_time(level), -1.0f)
                          : -1.0f;
    std::optional<std::string> line = level_statistics_line(*game_data, level, own_best, language);
    if (!line) co_return;
    show(text_field, std::move(*line));
    co_await next_frame();
}

void install_statistics_download(GenerateLevel& builder) {
    builder.statistics_download = [](GenerateLevel& owner, std::int32_t level_id,
                                     ComponentHandle<Text> level_text, const Locale* language) {
        return LoadLevelData(owner, level_id, std::move(level_text), language, owner.game_data);
    };
}

}  // namespace nal
