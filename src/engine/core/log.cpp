/*
 * Filters each line by the threshold, then hands it to the installed sink or, with none, prints it
 * to stderr. Both settings are globals shared by the whole process.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace nal {
namespace {
LogSink g_sink;
LogLevel g_threshold = LogLevel::info;

const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::debug:
            return "debug";
        case LogLevel::info:
            return "info";
        case LogLevel::warning:
            return "warning";
        case LogLevel::error:
            return "error";
    }
    return "?";
}
}  // namespace

LogSink set_log_sink(LogSink sink) {
    LogSink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void set_log_threshold(LogLevel level) {
    g_threshold = level;
}

void log_line(LogLevel level, std::string_view text) {
    if (level < g_threshold) return;
    if (g_sink) {
        g_sink(level, text);
        return;
    }
    // A string_view need not end in a zero byte, so the precision bounds what is read.
    std::fprintf(stderr, "nal %s: %.*s\n", level_name(level), static_cast<int>(text.size()),
                 text.data());
}

}  // namespace nal
