/*
 * Builds the French table with just its own language name.
 */
#include "presentation/locale.h"

namespace nal {

fr::fr() : Locale("fr") { AddText("current_language", "Français"); }

}  // namespace nal
