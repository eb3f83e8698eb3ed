#include "app/text_export.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "presentation/locale.h"

namespace nal {

namespace {

// Writes [[key, value], ...] one pair per line, in the order the table added
// them, which is the order translators work through (menus, then the rooms,
// then the voices). nlohmann does the string escaping; UTF-8 stays as it is,
// so accents and ’ remain readable.
void write_pairs(std::ostream& out, const std::vector<std::string>& order,
                 const std::map<std::string, std::string>& values) {
    out << "[";
    for (std::size_t i = 0; i < order.size(); ++i) {
        const nlohmann::json pair = {order[i], values.at(order[i])};
        out << (i == 0 ? "\n    " : ",\n    ") << pair.dump();
    }
    out << (order.empty() ? "]" : "\n  ]");
}

}  // namespace

int run_export_texts(const std::string& code) {
    const std::unique_ptr<Locale> table = make_locale(code);
    if (!table) {
        std::fprintf(stderr,
                     "nal: --export-texts: unknown language table '%s' (use en, en_no_sub or fr)\n",
                     code.c_str());
        return 2;
    }
    std::ostream& out = std::cout;
    out << "{\n  \"code\": " << nlohmann::json(table->code).dump() << ",\n  \"texts\": ";
    write_pairs(out, table->text_order(), table->text);
    out << ",\n  \"subtitles\": ";
    write_pairs(out, table->subtitle_order(), table->subtitles);
    out << "\n}\n" << std::flush;
    if (!std::cout) {
        std::fprintf(stderr, "nal: --export-texts: could not write the table\n");
        return 1;
    }
    return 0;
}

}  // namespace nal
