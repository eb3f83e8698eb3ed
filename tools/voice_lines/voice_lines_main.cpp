// Prints every subtitle line of a language table as "VOICE<TAB>SECONDS<TAB>TEXT",
// one line each, new lines in the text written as \n, for the voice
// generator (tools/sound/voice.sh). The voice key of a line stored under
// K, K_1, K_2 ... is K.
#include <cstdio>
#include <memory>
#include <string>

#include "presentation/locale.h"

namespace {

std::unique_ptr<nal::Locale> table_for(const std::string& code) {
    if (code == "en") return std::make_unique<nal::en>();
    if (code == "fr") return std::make_unique<nal::fr>();
    if (code == "en_no_sub") return std::make_unique<nal::en_no_sub>();
    return nullptr;
}

// K_12 -> K when K itself holds a line; keys without such a suffix are voices.
std::string voice_of(const nal::Locale& table, const std::string& key) {
    const auto cut = key.rfind('_');
    if (cut == std::string::npos) return key;
    const std::string digits = key.substr(cut + 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return key;
    const std::string base = key.substr(0, cut);
    return table.subtitles.count(base) ? base : key;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string code = argc > 1 ? argv[1] : "en";
    auto table = table_for(code);
    if (!table) {
        std::fprintf(stderr, "nal-voice-lines: unknown language table '%s'\n", code.c_str());
        return 2;
    }
    for (const std::string& key : table->subtitle_order()) {
        const std::string line = table->GetSubtitle(key);
        const auto bar = line.find('|');
        std::string seconds = bar == std::string::npos ? "0" : line.substr(0, bar);
        std::string text = bar == std::string::npos ? line : line.substr(bar + 1);
        std::string escaped;
        for (char c : text) {
            if (c == '\n')
                escaped += "\\n";
            else if (c == '\t')
                escaped += ' ';
            else
                escaped += c;
        }
        std::printf("%s\t%s\t%s\n", voice_of(*table, key).c_str(), seconds.c_str(),
                    escaped.c_str());
    }
    return 0;
}
