#pragma once
// The service's log: one line per event on standard error, prefixed with
// the UTC time. Lines never carry a query's values.
#include <sstream>
#include <string>

namespace nal::stats {

void write_log_line(const std::string& text);

template <typename... Parts>
void log_line(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    write_log_line(out.str());
}

}  // namespace nal::stats
