#include "presentation/locale.h"

namespace nal {

// The full English table is written with the story; until then the
// language name is enough for start-up.
en::en() : en("en") {}

en::en(std::string table_code) : Locale(std::move(table_code)) {
    AddText("current_language", "English with subtitles");
}

en_no_sub::en_no_sub() : Locale("en_no_sub") { AddText("current_language", "English"); }

}  // namespace nal
