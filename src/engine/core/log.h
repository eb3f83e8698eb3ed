#pragma once
// The program's log: one line per event, to stderr unless a sink is installed.
// Tests install a sink to read what was logged.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace nal {

enum class LogLevel { debug, info, warning, error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Installs a sink and returns the previous one; an empty sink restores stderr.
LogSink set_log_sink(LogSink sink);
// Lines below this level are dropped (default: info).
void set_log_threshold(LogLevel level);
void log_line(LogLevel level, std::string_view text);

namespace detail {
template <class... Args>
std::string concat(Args&&... args) {
    std::ostringstream out;
    (out << ... << std::forward<Args>(args));
    return out.str();
}
}  // namespace detail

template <class... Args>
void log_info(Args&&... args) {
    log_line(LogLevel::info, detail::concat(std::forward<Args>(args)...));
}
template <class... Args>
void log_warning(Args&&... args) {
    log_line(LogLevel::warning, detail::concat(std::forward<Args>(args)...));
}
template <class... Args>
void log_error(Args&&... args) {
    log_line(LogLevel::error, detail::concat(std::forward<Args>(args)...));
}
template <class... Args>
void log_debug(Args&&... args) {
    log_line(LogLevel::debug, detail::concat(std::forward<Args>(args)...));
}

}  // namespace nal
